/*
 * Builds the window that imports ZUF text files into the application database, browses what was
 * imported and takes the raw file apart line by line. MontaJanela creates the pages and wires the
 * buttons, and most button actions go through Protege, which turns an exception into a message
 * box. The query pages get their data sources from the shared module behind Consultas and show
 * them through Preenche, which releases the grid's previous source first. An import runs on a
 * worker thread while importacao_ points to it, and that pointer is what cancelling, Escape and
 * reject look at. The examine pages pass whole file lines from list to list, ending in the Memo3
 * text. The row methods at the end go through Grava to the writer of their record code.
 */
#include "imports/zuf/TFrImportaZufApl.h"
#include "common/RotuloCaminho.h"
#include "common/PerguntaSeAbre.h"
#include "common/EsperaTrabalho.h"

#include "imports/zuf/SinkLinhasZuf.h"

#include "common/JanelaSobDemanda.h"
#include "common/Rotinasgerais.h"
#include "queries/TFrConsultaApl.h"
#include "db/application/Tdmdbapl.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/Catalog.h"
#include "imports/zuf/LinhasZuf.h"
#include "imports/zuf/TabelasOrigemZuf.h"
#include "text/Cp1252.h"
#include "fb/Query.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/FileDialog.h"
#include "ui/PageControl.h"
#include "text/ItensNaJanela.h"
#include "text/TextoNaJanela.h"
#include "ui/CaixaEditavel.h"
#include "text/EscritorArquivo.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSplitter>
#include <QTextStream>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>

#include <memory>

// Holds the one shared window. It starts null and FrImportaZufAplJanela hands it to
// JanelaSobDemanda, so go through that function rather than reading the pointer, which may still
// be null.
TFrImportaZufApl* FrImportaZufApl = nullptr;

TFrImportaZufApl& FrImportaZufAplJanela() { return JanelaSobDemanda(FrImportaZufApl); }

namespace {

// Turns a query module that does not exist yet into an error with a readable text. Callers run
// inside Protege or let the error reach it, so none of them tests the pointer. LiberaGrades is the
// exception and tests dmarquivosapl itself, because closing the window must not throw.
Tdmarquivosapl& Consultas() {
    if (!dmarquivosapl) throw Rotinasgerais::Erro(QStringLiteral("módulo de consultas da aplicação não criado"));
    return *dmarquivosapl;
}

// The parent owns the button, so nobody deletes it. The object name is read as Latin-1 and is
// meant for plain ASCII identifiers, while the caption arrives as a QString and may carry accents.
QPushButton* Botao(QWidget* pai, const char* nome, const QString& texto) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

// Runs an action of a button; a failure goes to the standard error box.
template <class F>
void Protege(F f) {
    // An exception must not travel out of a slot into Qt's event loop, so slots wrap their work in
    // this. Whatever f had done before the throw stays done; that is why the page change usually
    // comes last in an action, so a failed query leaves the user on the page they were on.
    try {
        f();
    } catch (const std::exception& e) {
        ui::ShowMessage(QString::fromUtf8(e.what()));
    }
}

}  // namespace

TFrImportaZufApl::TFrImportaZufApl(QWidget* parent) : JanelaCadastros(parent) {
    setObjectName(QStringLiteral("FrImportaZufApl"));
    // MostraModal, ParametrosBanco and Banco are callable members, so the window reaches exec()
    // and the database through them and either can be replaced from outside without touching the
    // methods that use them.
    MostraModal = [this] { return exec(); };
    ParametrosBanco = [] { return Dmdbapl().db.params(); };
    // The return type has to be spelled out: without it the lambda would deduce a value and try to
    // copy the Database instead of handing out the one that is open.
    Banco = []() -> fb::Database& { return Dmdbapl().db; };
    MontaJanela();
    // The line taken apart is the user's to edit, and its "Salvar" writes
    // it: leaving it edited asks first. The lists' saves write what the
    // file holds, and the search box beside them is no text of theirs.
    registros::PoeNaPergunta(TabSheet4_3);
}

void TFrImportaZufApl::MontaJanela() {
    auto* raiz = new QVBoxLayout(this);
    auto* titulo = new QLabel(QStringLiteral("Importa informações do cadastro geradas pelo ZUF para o DB da APL"), this);
    titulo->setObjectName(QStringLiteral("LabelTitulo"));
    titulo->setAlignment(Qt::AlignCenter);
    raiz->addWidget(titulo);
    PageControl1 = new ui::PageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    raiz->addWidget(PageControl1, 1);

    // Page 1: the run and its listing.
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    auto* l1 = new QVBoxLayout(TabSheet1);
    auto* botoes = new QHBoxLayout;
    Button1 = Botao(TabSheet1, "Button1", QStringLiteral("&Importa Informações ZUF"));
    BitBtn1 = Botao(TabSheet1, "BitBtn1", QStringLiteral("Campos ultimo registro gravado"));
    Button11 = Botao(TabSheet1, "Button11", QStringLiteral("Autos e Denuncias no ZUF importado"));
    BtCancela = Botao(TabSheet1, "BtCancela", QStringLiteral("Cancela"));
    // Stays hidden except while an import runs; ImportaZufApl shows it just before the thread is
    // waited for and hides it afterwards.
    BtCancela->setVisible(false);
    BitBtn40 = Botao(TabSheet1, "BitBtn40", QStringLiteral("Examina Registros não Importados"));
    BitBtn3 = Botao(TabSheet1, "BitBtn3", QStringLiteral("CONSULTAS DADOS IMPORTAOS"));
    Button3 = Botao(TabSheet1, "Button3", QStringLiteral("mostra registro de cabeçalho"));
    BitBtn28 = Botao(TabSheet1, "BitBtn28", QStringLiteral("Examina Texto Arquivo ZUF"));
    BitBtn21 = Botao(TabSheet1, "BitBtn21", QStringLiteral("&Retorna"));
    // Two rows, so that the page fits a screen 1024 wide.
    for (QPushButton* b : {Button1, BitBtn3, Button3, BitBtn1}) botoes->addWidget(b);
    botoes->addStretch(1);
    l1->addLayout(botoes);
    auto* botoes2 = new QHBoxLayout;
    for (QPushButton* b : {BitBtn28, Button11, BitBtn40, BtCancela, BitBtn21}) botoes2->addWidget(b);
    botoes2->addStretch(1);
    l1->addLayout(botoes2);
    auto* estado = new QHBoxLayout;
    // The file's path: elided in the middle, whole in the tooltip.
    Label1 = new RotuloCaminho(TabSheet1);
    Label1->setObjectName(QStringLiteral("Label1"));
    LabelLinhas = new QLabel(TabSheet1);
    LabelLinhas->setObjectName(QStringLiteral("LabelLinhas"));
    estado->addWidget(Label1, 1);
    estado->addWidget(LabelLinhas);
    l1->addLayout(estado);
    auto* listagem = new QHBoxLayout;
    ListBox1 = new QListWidget(TabSheet1);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    Memo1 = new QPlainTextEdit(TabSheet1);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    listagem->addWidget(ListBox1, 2);
    listagem->addWidget(Memo1, 1);
    l1->addLayout(listagem, 1);
    PageControl1->addPage(TabSheet1, QStringLiteral("Importa"));

    // Page 2: a grid that nothing fills, as the window always had it.
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    auto* l2 = new QVBoxLayout(TabSheet2);
    StringGrid1 = new QTableWidget(5, 5, TabSheet2);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    BitBtn2 = Botao(TabSheet2, "BitBtn2", QStringLiteral("&Retorna"));
    l2->addWidget(StringGrid1, 1);
    l2->addWidget(BitBtn2, 0, Qt::AlignLeft);
    PageControl1->addPage(TabSheet2, QStringLiteral("Campos"));

    // Called between pages 2 and 5 so that the pages are added to PageControl1 in their order.
    // Both methods also connect buttons created above (BitBtn3 in the first, Button3 and BitBtn28
    // in the second), so they cannot run before page 1 is built.
    MontaConsultas();
    MontaExame();

    // Page 5: the lines the imports kept raw.
    TabSheet5 = new QWidget;
    TabSheet5->setObjectName(QStringLiteral("TabSheet5"));
    auto* l5 = new QVBoxLayout(TabSheet5);
    auto* titulo5 = new QLabel(QStringLiteral("REGISTROS NÃO IMPORTADOS"), TabSheet5);
    titulo5->setObjectName(QStringLiteral("Label5"));
    DBGrid17 = new ui::DBGrid(TabSheet5);
    DBGrid17->setObjectName(QStringLiteral("DBGrid17"));
    BitBtn41 = Botao(TabSheet5, "BitBtn41", QStringLiteral("&Retorna"));
    l5->addWidget(titulo5);
    l5->addWidget(DBGrid17, 1);
    l5->addWidget(BitBtn41, 0, Qt::AlignLeft);
    PageControl1->addPage(TabSheet5, QStringLiteral("Não importados"));

    // The pages are reached through buttons. These calls come after MontaConsultas, which creates
    // PageControl2, 3 and 4, and MontaExame, which creates PageControl5; earlier the pointers
    // would not be set yet.
    Rotinasgerais::EscondeAbas(PageControl1);
    Rotinasgerais::EscondeAbas(PageControl2);
    Rotinasgerais::EscondeAbas(PageControl3);
    Rotinasgerais::EscondeAbas(PageControl4);
    Rotinasgerais::EscondeAbas(PageControl5);

    connect(Button1, &QPushButton::clicked, this, [this] { Protege([this] { Button1Click(); }); });
    connect(BtCancela, &QPushButton::clicked, this, [this] { CancelaClick(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { PageControl1->setActivePage(TabSheet2); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { PageControl1->setActivePage(TabSheet1); });
    connect(Button11, &QPushButton::clicked, this,
            [this] { Protege([] { FrConsultaAplJanela().ConsultaAutosDenuncias(); }); });
    // Goes through the overridden reject(), so this button does nothing while an import is
    // running.
    connect(BitBtn21, &QPushButton::clicked, this, [this] { reject(); });
    connect(BitBtn40, &QPushButton::clicked, this, [this] { Protege([this] { MostraNaoImportados(QString()); }); });
    connect(BitBtn41, &QPushButton::clicked, this, [this] {
        // The release has its own Protege, so the page goes back to the import page even when
        // releasing the grid fails. The other return buttons, wired by volta, keep both steps
        // under one Protege and stay on the page in that case.
        Protege([this] { Consultas().LiberaGrade(DBGrid17); });
        PageControl1->setActivePage(TabSheet1);
    });
}

namespace {

QLabel* Titulo(QWidget* pai, const QString& texto) {
    auto* l = new QLabel(texto, pai);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

ui::DBGrid* Grade(QWidget* pai, const char* nome) {
    auto* g = new ui::DBGrid(pai);
    g->setObjectName(QString::fromLatin1(nome));
    return g;
}

// A page of a title, a grid and its return button.
QWidget* PaginaDeGrade(ui::PageControl* pc, const char* nome, const QString& titulo, ui::DBGrid*& grade,
                       const char* nomeGrade, QPushButton*& retorna, const char* nomeRetorna) {
    // Builds the layout in a fixed order: title at index 0, grid at 1, return button at 2.
    // MontaConsultas relies on these indexes, and on the layout being a QVBoxLayout, when it
    // inserts labels into the AIDF pages. The grid and the button are handed back through the
    // reference parameters, which are the window's own members.
    auto* p = new QWidget;
    p->setObjectName(QString::fromLatin1(nome));
    auto* l = new QVBoxLayout(p);
    l->addWidget(Titulo(p, titulo));
    grade = Grade(p, nomeGrade);
    l->addWidget(grade, 1);
    retorna = Botao(p, nomeRetorna, QStringLiteral("&Retorna"));
    l->addWidget(retorna, 0, Qt::AlignLeft);
    pc->addPage(p, titulo);
    return p;
}

// Gives the field behind a clicked title, to be used as the sort order. A grid without a data
// source, or a column outside 0 to ColumnCount() - 1, gives an empty string, and the title
// handlers then do nothing.
QString CampoDaColuna(ui::DBGrid* grade, int coluna) {
    if (!grade->dataSource() || coluna < 0 || coluna >= grade->ColumnCount()) return QString();
    return grade->Column(coluna).FieldName();
}

// Reads a field of the row the grid's dataset stands on. No source, a closed query and an empty
// result all give an empty string, so callers use emptiness as "no row chosen". A row whose field
// is itself empty looks the same to them.
QString CampoDoCursor(ui::DBGrid* grade, const char* campo) {
    fb::Query* q = grade->dataSource() ? grade->dataSource()->DataSet() : nullptr;
    if (!q || !q->Active() || q->IsEmpty()) return QString();
    return q->FieldByName(QString::fromLatin1(campo)).AsString();
}

}  // namespace

// Builds page 3 and its nested page controls, then wires them. Widgets come first and connections
// last, because the return buttons capture the grid and page pointers by value at the moment they
// are connected.
void TFrImportaZufApl::MontaConsultas() {
    TabSheet3 = new QWidget;
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    auto* l3 = new QVBoxLayout(TabSheet3);
    PageControl2 = new ui::PageControl(TabSheet3);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    l3->addWidget(PageControl2, 1);
    PageControl1->addPage(TabSheet3, QStringLiteral("Consultas"));

    // 3.1: the menu.
    TabSheet3_1 = new QWidget;
    TabSheet3_1->setObjectName(QStringLiteral("TabSheet3_1"));
    auto* menu = new QVBoxLayout(TabSheet3_1);
    BitBtn22 = Botao(TabSheet3_1, "BitBtn22", QStringLiteral("Consulta Importações Realizadas"));
    BitBtn6 = Botao(TabSheet3_1, "BitBtn6", QStringLiteral("Consulta Todas as Tabelas Importadas"));
    BitBtn7 = Botao(TabSheet3_1, "BitBtn7", QStringLiteral("Consulta Arrecadação porte inspetoria subseg"));
    BitBtn9 = Botao(TabSheet3_1, "BitBtn9", QStringLiteral("GRUPO RECEITA CONTRIBUINTES"));
    BitBtn10 = Botao(TabSheet3_1, "BitBtn10", QStringLiteral("RECEITA CONTRIBUINTE"));
    BitBtn11 = Botao(TabSheet3_1, "BitBtn11", QStringLiteral("ARRECADAÇÃO CONTRIBUINTE PGM"));
    BitBtn12 = Botao(TabSheet3_1, "BitBtn12", QStringLiteral("TABEÇA DAE HISTORICO"));
    BitBtn14 = Botao(TabSheet3_1, "BitBtn14", QStringLiteral("Consulta Daes Contribuintes"));
    BitBtn19 = Botao(TabSheet3_1, "BitBtn19", QStringLiteral("ECFs do contribuinte"));
    BitBtn25 = Botao(TabSheet3_1, "BitBtn25", QStringLiteral("Consulta AIDFs do contribuintes"));
    BitBtn34 = Botao(TabSheet3_1, "BitBtn34", QStringLiteral("Contadores - Contribuintes"));
    BitBtn35 = Botao(TabSheet3_1, "BitBtn35", QStringLiteral("Responsáveis - Contribuintes"));
    BitBtn4 = Botao(TabSheet3_1, "BitBtn4", QStringLiteral("&Retorna"));
    for (QPushButton* b : {BitBtn22, BitBtn6, BitBtn7, BitBtn9, BitBtn10, BitBtn11, BitBtn12, BitBtn14, BitBtn19,
                           BitBtn25, BitBtn34, BitBtn35, BitBtn4})
        menu->addWidget(b, 0, Qt::AlignLeft);
    menu->addStretch(1);
    PageControl2->addPage(TabSheet3_1, QStringLiteral("Menu"));

    // 3.2: the tables.
    TabSheet3_2 = new QWidget;
    TabSheet3_2->setObjectName(QStringLiteral("TabSheet3_2"));
    auto* l32 = new QVBoxLayout(TabSheet3_2);
    LabelTabela = Titulo(TabSheet3_2, QStringLiteral("Consulta Tabelas ZUF Importadas"));
    LabelTabela->setObjectName(QStringLiteral("LabelTabela"));
    l32->addWidget(LabelTabela);
    auto* meio = new QHBoxLayout;
    ListBox2 = new QListWidget(TabSheet3_2);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    meio->addWidget(ListBox2, 1);
    auto* direita = new QVBoxLayout;
    DBGrid1 = Grade(TabSheet3_2, "DBGrid1");
    Button12 = Botao(TabSheet3_2, "Button12", QStringLiteral("Exporta Planilha"));
    direita->addWidget(DBGrid1, 1);
    direita->addWidget(Button12, 0, Qt::AlignLeft);
    meio->addLayout(direita, 3);
    l32->addLayout(meio, 1);
    BitBtn5 = Botao(TabSheet3_2, "BitBtn5", QStringLiteral("&Retorna"));
    l32->addWidget(BitBtn5, 0, Qt::AlignLeft);
    PageControl2->addPage(TabSheet3_2, QStringLiteral("Tabelas"));

    TabSheet3_3 = PaginaDeGrade(PageControl2, "TabSheet3_3", QStringLiteral("Consulta Arrecadação porte inspetoria subseg"),
                                DBGrid2, "DBGrid2", BitBtn8, "BitBtn8");
    TabSheet3_4 = PaginaDeGrade(PageControl2, "TabSheet3_4", QStringLiteral("GRUPO RECEITA CONTRIBUINTES"), DBGrid3,
                                "DBGrid3", BitBtn13, "BitBtn13");
    TabSheet3_5 = PaginaDeGrade(PageControl2, "TabSheet3_5", QStringLiteral("RECEITA CONTRIBUINTE"), DBGrid4, "DBGrid4",
                                BitBtn15, "BitBtn15");
    TabSheet3_6 = PaginaDeGrade(PageControl2, "TabSheet3_6", QStringLiteral("ECFs DO CONTRIBUINTES"), DBGrid8, "DBGrid8",
                                BitBtn20, "BitBtn20");

    // 3.7: the batches, and one batch's rows table by table.
    TabSheet3_7 = new QWidget;
    TabSheet3_7->setObjectName(QStringLiteral("TabSheet3_7"));
    auto* l37 = new QVBoxLayout(TabSheet3_7);
    PageControl3 = new ui::PageControl(TabSheet3_7);
    PageControl3->setObjectName(QStringLiteral("PageControl3"));
    l37->addWidget(PageControl3, 1);
    PageControl2->addPage(TabSheet3_7, QStringLiteral("Importações"));
    TabSheet3_7_1 = PaginaDeGrade(PageControl3, "TabSheet3_7_1", QStringLiteral("Consulta Importadações ZUF"), DBGrid9,
                                  "DBGrid9", BitBtn23, "BitBtn23");
    TabSheet3_7_2 = new QWidget;
    TabSheet3_7_2->setObjectName(QStringLiteral("TabSheet3_7_2"));
    auto* l372 = new QVBoxLayout(TabSheet3_7_2);
    l372->addWidget(Titulo(TabSheet3_7_2, QStringLiteral("Consulta DETERMINADA IMPORTAÇÃO ZUF")));
    auto* dados = new QGroupBox(QStringLiteral(" DADOS DA IMPORTAÇÃO "), TabSheet3_7_2);
    auto* gd = new QGridLayout(dados);
    // Holds the addresses of the label members, so the loop below can both create each label and
    // store it. The three arrays run in parallel: index 2, for instance, pairs LabelData with
    // "DATA:" and its object name.
    QLabel** valores[] = {&LabelCodigo, &LabelDescricao, &LabelData, &LabelHora};
    const char* rotulos[] = {"CÓDIGO:", "DESCRIÇÃO:", "DATA:", "HORA:"};
    const char* nomes[] = {"LabelCodigo", "LabelDescricao", "LabelData", "LabelHora"};
    for (int i = 0; i < 4; ++i) {
        // The captions contain accents and are decoded as UTF-8, unlike the ASCII object names,
        // which go through fromLatin1.
        gd->addWidget(new QLabel(QString::fromUtf8(rotulos[i]), dados), i, 0);
        *valores[i] = new QLabel(dados);
        (*valores[i])->setObjectName(QString::fromLatin1(nomes[i]));
        gd->addWidget(*valores[i], i, 1);
    }
    Button2 = Botao(dados, "Button2", QStringLiteral("Exclui esta importação"));
    gd->addWidget(Button2, 0, 2);
    l372->addWidget(dados);
    auto* meio37 = new QHBoxLayout;
    ListBox3 = new QListWidget(TabSheet3_7_2);
    ListBox3->setObjectName(QStringLiteral("ListBox3"));
    DBGrid10 = Grade(TabSheet3_7_2, "DBGrid10");
    meio37->addWidget(ListBox3, 1);
    meio37->addWidget(DBGrid10, 3);
    l372->addLayout(meio37, 1);
    BitBtn24 = Botao(TabSheet3_7_2, "BitBtn24", QStringLiteral("&Retorna"));
    l372->addWidget(BitBtn24, 0, Qt::AlignLeft);
    PageControl3->addPage(TabSheet3_7_2, QStringLiteral("Importação"));

    // 3.8: the AIDFs, and one AIDF's documents.
    TabSheet3_8 = new QWidget;
    TabSheet3_8->setObjectName(QStringLiteral("TabSheet3_8"));
    auto* l38 = new QVBoxLayout(TabSheet3_8);
    PageControl4 = new ui::PageControl(TabSheet3_8);
    PageControl4->setObjectName(QStringLiteral("PageControl4"));
    l38->addWidget(PageControl4, 1);
    PageControl2->addPage(TabSheet3_8, QStringLiteral("AIDFs"));
    const QString tituloAidf = QStringLiteral("CONSULTA AIDFs do CONTRIBUINTE");
    TabSheet3_8_1 = PaginaDeGrade(PageControl4, "TabSheet3_8_1", tituloAidf, DBGrid11, "DBGrid11", BitBtn26, "BitBtn26");
    LabelDicaAidf = new QLabel(TabSheet3_8_1);
    LabelDicaAidf->setObjectName(QStringLiteral("LabelDicaAidf"));
    // PaginaDeGrade has put its title at 0, the grid at 1 and the button at 2. Inserting at 1 and
    // then at 2 gives title, this heading, the hint label, grid, button. Swapping the two calls or
    // changing PaginaDeGrade's order would move the labels. The same is done for the second AIDF
    // page.
    static_cast<QVBoxLayout*>(TabSheet3_8_1->layout())->insertWidget(1, Titulo(TabSheet3_8_1, tituloAidf));
    static_cast<QVBoxLayout*>(TabSheet3_8_1->layout())->insertWidget(2, LabelDicaAidf);
    TabSheet3_8_2 = PaginaDeGrade(PageControl4, "TabSheet3_8_2", tituloAidf, DBGrid12, "DBGrid12", BitBtn27, "BitBtn27");
    LabelAidf = new QLabel(TabSheet3_8_2);
    LabelAidf->setObjectName(QStringLiteral("LabelAidf"));
    static_cast<QVBoxLayout*>(TabSheet3_8_2->layout())->insertWidget(1, Titulo(TabSheet3_8_2, tituloAidf));
    static_cast<QVBoxLayout*>(TabSheet3_8_2->layout())->insertWidget(2, LabelAidf);

    TabSheet3_9 = PaginaDeGrade(PageControl2, "TabSheet3_9", QStringLiteral("CONTADORES <--> CONTRIBUINTES"), DBGrid13,
                                "DBGrid13", BitBtn36, "BitBtn36");
    TabSheet3_10 = PaginaDeGrade(PageControl2, "TabSheet3_10", QStringLiteral("RESPONSÁVEIS <--> CONTRIBUINTES"),
                                 DBGrid15, "DBGrid15", BitBtn38, "BitBtn38");

    // Wraps the action in Protege and keeps its own copy of it, since this lambda and its
    // parameters are gone by the time the button is clicked. With the window as context object,
    // the connection ends when the window is destroyed.
    auto liga = [this](QPushButton* b, std::function<void()> f) {
        connect(b, &QPushButton::clicked, this, [f] { Protege(f); });
    };
    // A return button gives back its page's grid (if any) and shows another page.
    auto volta = [this, liga](QPushButton* b, ui::DBGrid* g, ui::PageControl* pc, QWidget* destino) {
        liga(b, [g, pc, destino] {
            if (g) Consultas().LiberaGrade(g);
            pc->setActivePage(destino);
        });
    };
    liga(BitBtn3, [this] { BitBtn3Click(); });
    volta(BitBtn4, nullptr, PageControl1, TabSheet1);
    volta(BitBtn5, DBGrid1, PageControl2, TabSheet3_1);
    volta(BitBtn8, DBGrid2, PageControl2, TabSheet3_1);
    volta(BitBtn13, DBGrid3, PageControl2, TabSheet3_1);
    volta(BitBtn15, DBGrid4, PageControl2, TabSheet3_1);
    volta(BitBtn20, DBGrid8, PageControl2, TabSheet3_1);
    volta(BitBtn23, DBGrid9, PageControl2, TabSheet3_1);
    // Returns to the batch list and releases just DBGrid10. DBGrid9 keeps its dataset, which the
    // list page is still showing.
    volta(BitBtn24, DBGrid10, PageControl3, TabSheet3_7_1);
    volta(BitBtn26, DBGrid11, PageControl2, TabSheet3_1);
    // Goes back one level, to the AIDF list, whose DBGrid11 was left open when the documents were
    // shown.
    volta(BitBtn27, DBGrid12, PageControl4, TabSheet3_8_1);
    volta(BitBtn36, DBGrid13, PageControl2, TabSheet3_1);
    volta(BitBtn38, DBGrid15, PageControl2, TabSheet3_1);

    liga(BitBtn22, [this] { MostraImportacoes(QString()); });
    liga(BitBtn6, [this] {
        // The list is filled anew at each visit, so tables created or dropped in the meantime are
        // reflected.
        PreencheListaTabelasZuf(ListBox2);
        PageControl2->setActivePage(TabSheet3_2);
    });
    connect(ListBox2, &QListWidget::itemDoubleClicked, this, [this] { Protege([this] { ListBox2DblClick(); }); });
    liga(Button12, [this] { Button12Click(); });
    liga(BitBtn7, [this] {
        Preenche(DBGrid2, Consultas().Zuf_CsArrecPorteInspetSubseg(QString(), QString()), 150);
        PageControl2->setActivePage(TabSheet3_3);
    });
    liga(BitBtn9, [this] {
        Preenche(DBGrid3, Consultas().Zuf_GrupoRecContrib(QString(), QString(), QStringLiteral("INSCRICAO,CODGRUPO")),
                 150);
        PageControl2->setActivePage(TabSheet3_4);
    });
    liga(BitBtn10, [this] {
        Preenche(DBGrid4, Consultas().Zuf_ReceitaContrib(QString(), QStringLiteral("0"), QString()), 150);
        PageControl2->setActivePage(TabSheet3_5);
    });
    for (QPushButton* b : {BitBtn11, BitBtn12, BitBtn14})
        liga(b, [] { ui::ShowMessage(QStringLiteral("rotina a adaptar")); });
    liga(BitBtn19, [this] {
        Preenche(DBGrid8, Consultas().Zuf_EcfContrib(QString(), QString()), 250);
        PageControl2->setActivePage(TabSheet3_6);
    });
    liga(BitBtn25, [this] {
        Preenche(DBGrid11, Consultas().Zuf_CsAidf(QString(), QString()), 300);
        LabelDicaAidf->setText(QStringLiteral("para AIDF de determinado contribuinte, vide menu AUDITORIA, "
                                              "[CONSULTA]/[ZUFs IMPORTADOS]/[Consulta doctos fiscais contribuinte atual"));
        // The inner page is set before the outer one, so the AIDF list comes up even if the
        // documents page was the last one shown there.
        PageControl4->setActivePage(TabSheet3_8_1);
        PageControl2->setActivePage(TabSheet3_8);
    });
    connect(DBGrid11, &QAbstractItemView::doubleClicked, this, [this] { Protege([this] { DBGrid11DblClick(); }); });
    liga(BitBtn34, [this] { MostraContadoresContrib(QString()); });
    liga(BitBtn35, [this] { MostraResponsaveisContrib(QString()); });
    connect(DBGrid9, &ui::DBGrid::titleClicked, this, [this](int c) {
        Protege([this, c] {
            // The field name is copied into campo before MostraImportacoes runs, because that call
            // releases the very grid the name is read from.
            const QString campo = CampoDaColuna(DBGrid9, c);
            if (!campo.isEmpty()) MostraImportacoes(campo);
        });
    });
    connect(DBGrid9, &QAbstractItemView::doubleClicked, this, [this] { Protege([this] { DBGrid9DblClick(); }); });
    connect(ListBox3, &QListWidget::itemDoubleClicked, this,
            [this] { Protege([this] { MostraTabelaDaImportacao(QString()); }); });
    connect(DBGrid10, &ui::DBGrid::titleClicked, this, [this](int c) {
        Protege([this, c] {
            const QString campo = CampoDaColuna(DBGrid10, c);
            if (!campo.isEmpty()) MostraTabelaDaImportacao(campo);
        });
    });
    liga(Button2, [this] { Button2Click(); });
}

// The caller's query has already run when this body starts, since it is an argument. If it throws,
// this method is not entered and the grid keeps what it showed. Once entered, the old source is
// released before the new one is set. A null source leaves the grid released and without new data.
void TFrImportaZufApl::Preenche(ui::DBGrid* grade, ui::DataSource* ds, int largura) {
    Consultas().LiberaGrade(grade);
    if (!ds) return;
    grade->setDataSource(ds);
    // Comes after the source is set, because the limit applies to the columns that source brings.
    // Callers choose it per grid, for instance 150 for the collection grids and 300 for the
    // batches.
    Rotinasgerais::LimitaLarguraColsDBGrid(grade, largura);
}

// Prepares the inner page and the table list before showing page 3, so the user lands on the menu
// and not on the subpage left open last time.
void TFrImportaZufApl::BitBtn3Click() {
    PreencheListaTabelasZuf(ListBox2);
    PageControl2->setActivePage(TabSheet3_1);
    PageControl1->setActivePage(TabSheet3);
}

void TFrImportaZufApl::PreencheListaTabelasZuf(QListWidget* lista) {
    // The tables in the order the catalogue gives them.
    lista->clear();
    for (const QString& t : fb::catalog::TableNames(Banco()))
        if (t.startsWith(QLatin1String("ZUF")) || t.startsWith(QLatin1Char('I')))
            lista->addItem(text::TextoParaJanela(t));
}

void TFrImportaZufApl::ListBox2DblClick() {
    // With nothing chosen there is nothing to show.
    QListWidgetItem* item = ListBox2->currentItem();
    if (!item) return;
    const QString tabela = item->text();
    LabelTabela->setText(text::TextoParaJanela(QStringLiteral("tabela ") + tabela));
    // The item's text doubles as the table name given to the query, so what
    // PreencheListaTabelasZuf puts in the list must remain a usable table name.
    Preenche(DBGrid1, Consultas().AbreTabela(tabela, QString()), 200);
}

// Exports the query behind DBGrid1, while the file name comes from the item selected in the list.
// The two match as long as the selected table is the one last opened by double click. Without a
// selection or an open source nothing happens.
void TFrImportaZufApl::Button12Click() {
    QListWidgetItem* item = ListBox2->currentItem();
    fb::Query* q = DBGrid1->dataSource() ? DBGrid1->dataSource()->DataSet() : nullptr;
    if (!item || !q) return;
    const QString tabela = item->text();
    Tdmarquivosapl& dm = Consultas();
    // The save dialog belongs to the query module and is shared with the other save actions. The
    // start folder left by an earlier use is cleared, because the proposed FileName already
    // carries the full path of the export folder.
    dm.SaveDialog1.InitialDir.clear();
    dm.SaveDialog1.FileName = Rotinasgerais::PastaExportaExcel() + QDir::separator() + tabela + QStringLiteral(".csv");
    if (!Rotinasgerais::Pergunta(QStringLiteral("exporta ") + tabela + QStringLiteral(".csv"))) return;
    if (!dm.SaveDialog1.Execute()) return;
    Rotinasgerais::ExportaCsv(dm.SaveDialog1.FileName, *q, false);
}

// Also the way back after a deletion and after a click on a column title: it reopens the batch
// query with the given order and makes sure the list, not one batch's detail, is the page shown.
void TFrImportaZufApl::MostraImportacoes(const QString& ordem) {
    Preenche(DBGrid9, Consultas().ZufTabelaImportacao(ordem), 300);
    PageControl3->setActivePage(TabSheet3_7_1);
    PageControl2->setActivePage(TabSheet3_7);
}

void TFrImportaZufApl::DBGrid9DblClick() {
    // An empty CODIGO means there is no batch under the cursor, and the detail page could not be
    // tied to one.
    if (CampoDoCursor(DBGrid9, "CODIGO").isEmpty()) return;
    PreencheListaTabelasZuf(ListBox2);
    PreencheListaTabelasZuf(ListBox3);
    LabelCodigo->setText(text::TextoParaJanela(CampoDoCursor(DBGrid9, "CODIGO")));
    LabelDescricao->setText(text::TextoParaJanela(CampoDoCursor(DBGrid9, "DESCRICAO")));
    LabelData->setText(text::TextoParaJanela(CampoDoCursor(DBGrid9, "DATA")));
    LabelHora->setText(text::TextoParaJanela(CampoDoCursor(DBGrid9, "HORA")));
    // Drops the rows of the batch looked at before, which would otherwise stand under the new
    // batch's heading until a table is chosen.
    Consultas().LiberaGrade(DBGrid10);
    PageControl3->setActivePage(TabSheet3_7_2);
}

void TFrImportaZufApl::MostraTabelaDaImportacao(const QString& ordem) {
    QListWidgetItem* item = ListBox3->currentItem();
    if (!item) {
        ui::ShowMessage(QStringLiteral("nenhum nome de tabela presente nesta lista"));
        return;
    }
    // The batch code is read from DBGrid9's cursor on each call and not from LabelCodigo, so
    // DBGrid9 must keep its dataset open, on the same row, for as long as the detail page is in
    // use.
    Preenche(DBGrid10, Consultas().ZufTabelaImportacao(item->text(), CampoDoCursor(DBGrid9, "CODIGO"), ordem), 300);
}

void TFrImportaZufApl::MostraContadoresContrib(const QString& ordem) {
    Preenche(DBGrid13, Consultas().AbreZUF_ContadContrib(ordem), 200);
    PageControl2->setActivePage(TabSheet3_9);
}

void TFrImportaZufApl::MostraResponsaveisContrib(const QString& ordem) {
    Preenche(DBGrid15, Consultas().AbreZUF_RespContrib(ordem), 200);
    PageControl2->setActivePage(TabSheet3_10);
}

void TFrImportaZufApl::DBGrid11DblClick() {
    // The AIDF number is both the test for a chosen row and the key of the documents query.
    // DBGrid11 stays open behind the second page, so the return button finds the list as it was.
    const QString aidf = CampoDoCursor(DBGrid11, "NUMERO_AIDF");
    if (aidf.isEmpty()) return;
    LabelAidf->setText(text::TextoParaJanela(aidf + QStringLiteral(" - ") + CampoDoCursor(DBGrid11, "INSCRICAO")));
    Preenche(DBGrid12, Consultas().Zuf_CsAidfDocDaAidf(aidf, QString()), 300);
    PageControl4->setActivePage(TabSheet3_8_2);
}

void TFrImportaZufApl::Button2Click() {
    if (!Rotinasgerais::Pergunta(QStringLiteral("exclui esta importação"))) return;
    if (!Rotinasgerais::Pergunta(QStringLiteral("Vou perguntar novamente: Exclui esta importação de ZUF"))) return;
    bool ok = false;
    // Read while DBGrid9 still has its dataset, since both grids are released below. With no row
    // the field is empty, toLongLong reports failure and the method ends without deleting; the
    // number 0 would not be a reliable sign of that.
    const qint64 lote = CampoDoCursor(DBGrid9, "CODIGO").toLongLong(&ok);
    if (!ok) return;
    // The batch's grids let go of their rows before they are deleted.
    Consultas().LiberaGrade(DBGrid10);
    Consultas().LiberaGrade(DBGrid9);
    // Everything of the batch goes in one transaction, or nothing does.
    ExcluiLoteZuf(Banco(), lote);
    // DBGrid9 was released above, so the list is opened again. It also moves the user off the
    // detail page of a batch that is gone.
    MostraImportacoes(QString());
    ui::ShowMessage(QStringLiteral("Feito. Impostação excluída"));
}

// Builds page 4, where a ZUF file is read without importing it. Its three lists feed one another:
// begin lines in ListBox4, those matching the search in ListBox5, and in ListBox6 the lines of the
// block picked in ListBox5. A line from ListBox6 ends up in Memo3.
void TFrImportaZufApl::MontaExame() {
    TabSheet4 = new QWidget;
    TabSheet4->setObjectName(QStringLiteral("TabSheet4"));
    auto* l4 = new QVBoxLayout(TabSheet4);
    l4->addWidget(Titulo(TabSheet4, QStringLiteral("EXAMINA ARQUIVO ZUF")));
    PageControl5 = new ui::PageControl(TabSheet4);
    PageControl5->setObjectName(QStringLiteral("PageControl5"));
    l4->addWidget(PageControl5, 1);
    PageControl1->addPage(TabSheet4, QStringLiteral("Examina"));

    TabSheet4_1 = new QWidget;
    TabSheet4_1->setObjectName(QStringLiteral("TabSheet4_1"));
    auto* l41 = new QVBoxLayout(TabSheet4_1);
    Button4 = Botao(TabSheet4_1, "Button4", QStringLiteral("mostra registros Inicio Bloco"));
    BitBtn30 = Botao(TabSheet4_1, "BitBtn30", QStringLiteral("&Retorna"));
    l41->addWidget(Button4, 0, Qt::AlignLeft);
    l41->addWidget(BitBtn30, 0, Qt::AlignLeft);
    l41->addStretch(1);
    PageControl5->addPage(TabSheet4_1, QStringLiteral("Menu"));

    TabSheet4_2 = new QWidget;
    TabSheet4_2->setObjectName(QStringLiteral("TabSheet4_2"));
    auto* l42 = new QVBoxLayout(TabSheet4_2);
    l42->addWidget(Titulo(TabSheet4_2, QStringLiteral("mostra registros Inicio Bloco")));
    auto* topo = new QHBoxLayout;
    // The file opened: elided in the middle, whole in the tooltip.
    LabelArquivoZuf = new RotuloCaminho(TabSheet4_2);
    LabelArquivoZuf->setText(QStringLiteral("Arquivo ZUF aberto"));
    LabelArquivoZuf->setObjectName(QStringLiteral("LabelArquivoZuf"));
    BitBtn29 = Botao(TabSheet4_2, "BitBtn29", QStringLiteral("&Retorna"));
    Button5 = Botao(TabSheet4_2, "Button5", QStringLiteral("Abre ZUF"));
    topo->addWidget(LabelArquivoZuf, 1);
    topo->addWidget(BitBtn29);
    topo->addWidget(Button5);
    l42->addLayout(topo);
    auto* divisor = new QSplitter(TabSheet4_2);
    // Makes one column of the splitter and stores the new list and button in the members passed by
    // reference. It returns the layout, with the list at 0 and the button at 1, so that the caller
    // can add to it.
    auto coluna = [divisor](QListWidget*& lista, const char* nome, QPushButton*& salvar, const char* nomeSalvar) {
        auto* c = new QWidget(divisor);
        auto* l = new QVBoxLayout(c);
        lista = new QListWidget(c);
        lista->setObjectName(QString::fromLatin1(nome));
        salvar = Botao(c, nomeSalvar, QStringLiteral("Salvar"));
        l->addWidget(lista, 1);
        l->addWidget(salvar, 0, Qt::AlignLeft);
        divisor->addWidget(c);
        return l;
    };
    QVBoxLayout* c1 = coluna(ListBox4, "ListBox4", Button7, "Button7");
    auto* localiza = new QGroupBox(QStringLiteral(" Localiza "), TabSheet4_2);
    auto* ll = new QHBoxLayout(localiza);
    Edit1 = new QLineEdit(localiza);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Button6 = Botao(localiza, "Button6", QStringLiteral("Localizar"));
    ll->addWidget(Edit1, 1);
    ll->addWidget(Button6);
    // Index 1 puts the search box between the list and its save button.
    c1->insertWidget(1, localiza);
    coluna(ListBox5, "ListBox5", Button8, "Button8");
    coluna(ListBox6, "ListBox6", Button9, "Button9");
    l42->addWidget(divisor, 1);
    PageControl5->addPage(TabSheet4_2, QStringLiteral("Inicio Bloco"));

    TabSheet4_3 = new QWidget;
    TabSheet4_3->setObjectName(QStringLiteral("TabSheet4_3"));
    auto* l43 = new QVBoxLayout(TabSheet4_3);
    l43->addWidget(Titulo(TabSheet4_3, QStringLiteral("Desmonta linha ZUF")));
    LabelInicioBloco = new QLabel(TabSheet4_3);
    LabelInicioBloco->setObjectName(QStringLiteral("LabelInicioBloco"));
    l43->addWidget(LabelInicioBloco);
    auto* nav = new QHBoxLayout;
    BitBtn31 = Botao(TabSheet4_3, "BitBtn31", QStringLiteral("&Retorna"));
    auto* navega = new QGroupBox(QStringLiteral(" Navega nas linhas "), TabSheet4_3);
    auto* ln = new QHBoxLayout(navega);
    BitBtn32 = Botao(navega, "BitBtn32", QStringLiteral("Sobe"));
    BitBtn33 = Botao(navega, "BitBtn33", QStringLiteral("Desce"));
    ln->addWidget(BitBtn32);
    ln->addWidget(BitBtn33);
    Button10 = Botao(TabSheet4_3, "Button10", QStringLiteral("Salvar"));
    nav->addWidget(BitBtn31);
    nav->addWidget(navega);
    nav->addWidget(Button10);
    nav->addStretch(1);
    l43->addLayout(nav);
    Memo3 = new QPlainTextEdit(TabSheet4_3);
    Memo3->setObjectName(QStringLiteral("Memo3"));
    l43->addWidget(Memo3, 1);
    PageControl5->addPage(TabSheet4_3, QStringLiteral("Desmonta"));

    auto liga = [this](QPushButton* b, std::function<void()> f) {
        connect(b, &QPushButton::clicked, this, [f] { Protege(f); });
    };
    liga(Button3, [this] { Button3Click(); });
    liga(BitBtn28, [this] {
        PageControl5->setActivePage(TabSheet4_1);
        PageControl1->setActivePage(TabSheet4);
    });
    liga(Button4, [this] { PageControl5->setActivePage(TabSheet4_2); });
    liga(BitBtn30, [this] { PageControl1->setActivePage(TabSheet1); });
    liga(BitBtn29, [this] { PageControl5->setActivePage(TabSheet4_1); });
    liga(BitBtn31, [this] { PageControl5->setActivePage(TabSheet4_2); });
    liga(Button5, [this] { Button5Click(); });
    liga(Button6, [this] { Button6Click(); });
    connect(ListBox5, &QListWidget::itemDoubleClicked, this, [this] { Protege([this] { ListBox5DblClick(); }); });
    connect(ListBox6, &QListWidget::itemDoubleClicked, this, [this] { Protege([this] { ListBox6DblClick(); }); });
    liga(BitBtn32, [this] { BitBtn32Click(); });
    liga(BitBtn33, [this] { BitBtn33Click(); });
    // The three save buttons share SalvaLista and differ in the list and the proposed file name.
    // The file from ListBox6 also contains its number rows and the "002012 -> " prefixes, because
    // the items are written as they stand in the list.
    liga(Button7, [this] { SalvaLista(ListBox4, QStringLiteral("TipoRegistroZUF.txt")); });
    liga(Button8, [this] { SalvaLista(ListBox5, QStringLiteral("TipoRegistroZUF_2.txt")); });
    liga(Button9, [this] { SalvaLista(ListBox6, QStringLiteral("TipoRegistroZUF_3.txt")); });
    liga(Button10, [this] { Button10Click(); });
}

// Returns the line itself when it opens a block and an empty string otherwise. A block opens with
// a quoted code of four or five characters ending in 1, such as "2011" or "21141".
QString TFrImportaZufApl::LinhaInicioBloco(const QString& linha) {
    // Positions 1 to 4 must be free of quotes, which rules out codes shorter than four characters:
    // for "201", the closing quote falls on position 4.
    if (linha.mid(1, 4).contains(QLatin1Char('"'))) return QString();
    // Looks for 1", in positions 2 to 7. For "2011", it sits at 4 to 6 and for "21141", at 5 to 7,
    // so both match. "2012", has no 1 before its closing quote and is left out.
    return linha.mid(2, 6).contains(QLatin1String("1\",")) ? linha : QString();
}

QString TFrImportaZufApl::LinhaComCodigo(const QString& linha) {
    if (linha.mid(1, 4).contains(QLatin1Char('"'))) return QString();
    // The window is one character shorter than in LinhaInicioBloco. With positions 1 to 4 free of
    // quotes, the pair ", can only stand at 5 and 6, so the line is accepted when its quoted code
    // has exactly four characters, whatever the last one is.
    return linha.mid(2, 5).contains(QLatin1String("\",")) ? linha : QString();
}

QString TFrImportaZufApl::CodigoDaLinha(const QString& linha) {
    if (LinhaComCodigo(linha).isEmpty()) return QString();
    // Searches from position 1 to pass over the opening quote. In "2012","A" the closing quote is
    // found at 4 within that slice, so left(5) yields the opening quote and 2012, and RetiraAspas
    // removes the quote.
    const int aspas = linha.mid(1, 6).indexOf(QLatin1Char('"'));
    if (aspas < 0) return QString();
    return Rotinasgerais::RetiraAspas(linha.left(aspas + 1));
}

void TFrImportaZufApl::ListaCamposCabecalho(const QString& linha) {
    ListBox1->addItems(text::ItensParaJanela(SeparaCamposZuf(linha)));
    // The caller reads the file in a loop on the window's own thread, so without a direct repaint
    // the new rows would not be drawn until the loop ends.
    repaint();
}

namespace {

// The file's lines, decoded as the import decodes them, without line ends;
// false when it cannot be read.
bool CarregaLinhas(const QString& arquivo, QStringList& linhas) {
    LeitorLinhasZuf leitor(arquivo);
    // Cleared before the open test, so a file that cannot be read leaves an empty list and not the
    // lines of the previous file.
    linhas.clear();
    if (!leitor.Aberto()) return false;
    QString linha;
    while (leitor.Proxima(linha)) {
        if (linha.endsWith(QLatin1Char('\n'))) linha.chop(1);
        linhas << linha;
    }
    return true;
}

void GravaLinhas(const QString& arquivo, const QStringList& linhas) {
    QString texto;
    // The last line gets a line end too, so a saved file ends in CRLF and an empty list gives an
    // empty file.
    for (const QString& l : linhas) texto += l + QStringLiteral("\r\n");
    QString erro;
    // Written in the Windows-1252 code page. A failed write becomes an exception carrying the
    // writer's message, which Protege shows, so callers go on to their next step only after a
    // successful write.
    if (!text::GravaArquivo(arquivo, texto, text::Codificacao::Cp1252, &erro)) throw Rotinasgerais::Erro(erro);
}

// An item of a list whose text is a line of the file: it lays out the line
// as a window lays it out, and keeps the whole line apart (a line of
// megabytes laid out cut is still saved, found and taken apart whole).
constexpr int kLinhaInteira = Qt::UserRole + 1;

void PoeLinha(QListWidget* l, const QString& linha) {
    auto* item = new QListWidgetItem(text::TextoParaJanela(linha));
    // The whole line is stored a second time only if the shown text differs from it, which saves a
    // copy for ordinary lines. LinhaDoItem depends on this rule: a missing role means the text is
    // the line.
    if (item->text() != linha) item->setData(kLinhaInteira, linha);
    l->addItem(item);  // janela: laid out by text::TextoParaJanela just above
}

// Use this instead of item->text() wherever the line is saved, searched or parsed, since the text
// may be a shortened or altered display form. Items added as plain numbers have no role and give
// their text. The item must not be null.
QString LinhaDoItem(const QListWidgetItem* item) {
    const QVariant inteira = item->data(kLinhaInteira);
    return inteira.isValid() ? inteira.toString() : item->text();
}

QStringList Itens(const QListWidget* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i) r << LinhaDoItem(l->item(i));
    return r;
}

}  // namespace

// Lists the header fields and the table titles of a file without importing anything. Header lines,
// with code 1000, go field by field into ListBox1; table titles go there as joined fields with the
// "not processed" mark, and their first two fields into Memo1.
void TFrImportaZufApl::Button3Click() {
    Tdmarquivosapl& dm = Consultas();
    ui::FileDialog& dlg = dm.OpenDialog1;
    dlg.Filter = QStringLiteral("ARQUIVOS TXT (*.txt);;arquivos OS (*.OS);;todos os arquivos (*.*)");
    dlg.FileName.clear();
    if (!dlg.Execute()) return;
    LeitorLinhasZuf leitor(dlg.FileName);
    if (!leitor.Aberto()) return;
    ListBox1->clear();
    Memo1->clear();
    QString linha;
    try {
        while (leitor.Proxima(linha)) {
            const QStringList campos = SeparaCamposZuf(linha);
            // Must stay ahead of campos[0], which would be out of range for a line that yields no
            // fields.
            if (campos.isEmpty()) continue;
            if (campos[0] == QLatin1String("1000")) {
                ListaCamposCabecalho(linha);
                continue;
            }
            // The word has to lie within the first 15 characters, which fits a title right after
            // the code: "2011","TABELA takes 14 characters and "21141","TABELA exactly 15. A line
            // merely mentioning a table further on does not count, and closing lines with FIM DA
            // are left out wherever those words stand.
            if (linha.left(15).toUpper().contains(QLatin1String("TABELA")) &&
                !linha.toUpper().contains(QLatin1String("FIM DA"))) {
                // Memo1 below needs the second field. The error passes through the catch of this
                // method, which adds the line number.
                if (campos.size() < 2) throw Rotinasgerais::Erro(QStringLiteral("a linha não traz o campo 1"));
                ListBox1->addItem(text::TextoParaJanela(JuntaCamposZuf(campos) + MarcaNaoProcessadaZuf()));
                Memo1->appendPlainText(text::TextoParaJanela(Rotinasgerais::RetiraAspas(campos[0]) + QLatin1Char(',') +
                                       Rotinasgerais::RetiraAspas(campos[1])));
            }
        }
    } catch (const std::exception& e) {
        // Wraps the message with the number of the line the reader had reached, so the user can
        // find it in the file. The rows listed before the failure stay in ListBox1 and Memo1.
        throw Rotinasgerais::Erro(QStringLiteral("erro rotina TFrImportaZufApl::Button3Click: linha \n") +
                                  QString::number(leitor.NumeroLinha()) + QLatin1Char('\n') +
                                  QString::fromUtf8(e.what()));
    }
}

void TFrImportaZufApl::Button5Click() {
    Tdmarquivosapl& dm = Consultas();
    ui::FileDialog& dlg = dm.OpenDialog1;
    // Where the imports come from.
    dlg.InitialDir = dm.LeIni(QStringLiteral("DIRETORIOS"), QStringLiteral("IMPORTA_ZUF"), QString());
    dlg.Filter = QStringLiteral("arquivos txt (*.txt);;todos os arquivos (*.*)");
    dlg.FileName.clear();
    if (!dlg.Execute()) return;
    // The label is more than display: ListBox5DblClick takes its text as the path when it reads
    // the file again.
    LabelArquivoZuf->setText(text::TextoParaJanela(dlg.FileName));
    ListBox4->clear();
    ListBox5->clear();
    CarregaLinhas(dlg.FileName, LinhasArquivo);
    // All lines are kept in LinhasArquivo, but just the ones that open a block are listed.
    for (const QString& l : LinhasArquivo)
        if (!LinhaInicioBloco(l).isEmpty()) PoeLinha(ListBox4, l);
}

void TFrImportaZufApl::Button6Click() {
    ListBox5->clear();
    // Both sides are put in upper case, so the search ignores case. It runs over the whole lines
    // kept with the items, and finds text that the list shows cut off. An empty search box simply
    // leaves ListBox5 empty.
    const QString alvo = Edit1->text().toUpper();
    if (alvo.isEmpty()) return;
    for (const QString& l : Itens(ListBox4))
        if (l.toUpper().contains(alvo)) PoeLinha(ListBox5, l);
}

// Collects the lines belonging to the chosen block. The begin code gives the other two codes: 2011
// leads to 2012 for the data lines and 2019 for the end line.
void TFrImportaZufApl::ListBox5DblClick() {
    QListWidgetItem* item = ListBox5->currentItem();
    if (!item) return;
    QStringList pecas;
    Rotinasgerais::SeparaTexto(pecas, LinhaDoItem(item), QLatin1Char(','));
    if (pecas.isEmpty()) return;
    bool ok = false;
    // Parsed before ListBox6 is cleared, so a begin line whose first piece is no number raises the
    // error and leaves the earlier result in place.
    const int inicio = Rotinasgerais::RetiraAspas(pecas[0]).toInt(&ok);
    if (!ok) throw Rotinasgerais::Erro(QStringLiteral("'") + pecas[0] + QStringLiteral("' não é um número"));
    ListBox6->clear();
    const int dados = inicio + 1, fim = inicio + 8;
    // The list starts with three plain number rows, 2011, 2012 and 2019 in the example, and is
    // closed by the end code again after the loop. A block without matching lines therefore still
    // shows four rows.
    for (int c : {inicio, dados, fim}) ListBox6->addItem(QString::number(c));
    // Reads the file again from the path in the label and replaces LinhasArquivo, so changes made
    // to the file since it was opened are picked up.
    CarregaLinhas(LabelArquivoZuf->text(), LinhasArquivo);
    // Starts at 1: the first line of the file is not examined.
    for (int i = 1; i < LinhasArquivo.size(); ++i) {
        const QString codigo = CodigoDaLinha(LinhasArquivo[i]);
        if (codigo.isEmpty()) continue;
        const int c = codigo.toInt(&ok);
        if (ok && (c == inicio || c == dados || c == fim))
            PoeLinha(ListBox6, QStringLiteral("%1").arg(c, 6, 10, QLatin1Char('0')) + QStringLiteral(" -> ") + LinhasArquivo[i]);
    }
    ListBox6->addItem(QString::number(fim));
}

void TFrImportaZufApl::ListBox6DblClick() {
    if (QListWidgetItem* item = ListBox6->currentItem()) DesmontaLinha(LinhaDoItem(item));
}

void TFrImportaZufApl::BitBtn32Click() {
    // Nothing to move to: nothing happens.
    const int i = ListBox6->currentRow();
    // The question about unsaved edits comes before the row changes; if the user stays, list and
    // text still belong together.
    if (i < 0 || !LinhaPodeSair()) return;
    // On the first row the index stays 0 and the same line is taken apart again, which puts its
    // original text back.
    ListBox6->setCurrentRow(std::max(0, i - 1));
    DesmontaLinha(LinhaDoItem(ListBox6->currentItem()));
}

void TFrImportaZufApl::BitBtn33Click() {
    // With an empty list the index below would be -1 and there would be no current item to read,
    // so the count is tested first.
    if (ListBox6->count() == 0 || !LinhaPodeSair()) return;
    // With no row selected currentRow() is -1 and the step leads to row 0. On the last of five
    // rows min(4, 5) keeps it at 4.
    ListBox6->setCurrentRow(std::min(ListBox6->count() - 1, ListBox6->currentRow() + 1));
    DesmontaLinha(LinhaDoItem(ListBox6->currentItem()));
}

// True when no guard is attached to the page or when the guard lets the text go. Both move buttons
// call it before touching the selection or Memo3.
bool TFrImportaZufApl::LinhaPodeSair() {
    // The next line takes the place of the one edited: it is asked for first.
    registros::PainelDigitado* guarda = registros::PainelDigitado::De(TabSheet4_3);
    return !guarda || guarda->PodeSair();
}

void TFrImportaZufApl::DesmontaLinha(const QString& item) {
    if (item.isEmpty()) {
        ui::ShowMessage(QStringLiteral("linha vazia [") + item + QStringLiteral("]"));
        return;
    }
    // Without a found line there is no begin line to name.
    QListWidgetItem* bloco = ListBox5->currentItem();
    if (!bloco) return;
    LabelInicioBloco->setText(text::TextoParaJanela(LinhaDoItem(bloco)));
    // Removes the ten-character prefix written by ListBox5DblClick. For 002012 -> "2012","A" the
    // rest is "2012","A"; the plain number rows are shorter than ten characters and leave nothing.
    const QString resto = item.mid(10);
    QStringList pecas;
    Rotinasgerais::SeparaTexto(pecas, resto, QLatin1Char(','));
    // The text holds the item as listed, a blank line, the line without its prefix, another blank
    // line, and then its comma-separated pieces one below the other.
    ui::PoeTextoEditavel(Memo3, (QStringList{item, QString(), resto, QString()} + pecas).join(QLatin1Char('\n')));
    PageControl5->setActivePage(TabSheet4_3);
    // Has to follow the filling of Memo3, so that the text placed by the program counts as the
    // starting point and not as something the user typed.
    registros::MarcaPreenchido(Memo3);
}

void TFrImportaZufApl::SalvaLista(QListWidget* lista, const QString& nome) {
    Tdmarquivosapl& dm = Consultas();
    ui::FileDialog& dlg = dm.SaveDialog1;
    dlg.InitialDir = Rotinasgerais::PastaExportaTxt();
    dlg.Filter = QStringLiteral("arquivos txt (*.txt);;todos os arquivos (*.*)");
    // Filter, folder and name are set on every call, because the dialog is shared and may hold
    // those of another save.
    dlg.FileName = nome;
    if (!dlg.Execute()) return;
    GravaLinhas(dlg.FileName, Itens(lista));
    Rotinasgerais::PerguntaSeAbre(QStringLiteral("conteudo salvo. Quer Vvê-lo"), dlg.FileName);
}

void TFrImportaZufApl::Button10Click() {
    // A text shown cut must not be written, since the file would silently lose the rest; the user
    // is told and nothing is saved.
    if (!ui::TextoInteiro(Memo3)) {
        ui::ShowMessage(ui::RecusaTextoCortado(QStringLiteral("gravado")));
        return;
    }
    ui::FileDialog& dlg = Consultas().SaveDialog1;
    if (!dlg.Execute()) return;
    // The memo separates lines with a bare line feed; splitting there lets GravaLinhas write them
    // with CRLF like the lists.
    GravaLinhas(dlg.FileName, Memo3->toPlainText().split(QLatin1Char('\n')));
    // Reached only when the write did not throw. The saved text becomes the new starting point, so
    // leaving the page does not ask about it again.
    registros::MarcaPreenchido(Memo3);
}

void TFrImportaZufApl::MostraNaoImportados(const QString& ordem) {
    Tdmarquivosapl& dm = Consultas();
    // The grid is released before the new query is opened, the other way round from the calls
    // through Preenche. If the query gives no source, the grid stays without one and the page does
    // not change.
    dm.LiberaGrade(DBGrid17);
    // Every batch's lines, by batch and key unless an order is given.
    ui::DataSource* ds = dm.CsZuf_RegsNaoImportados(QString(), ordem);
    if (!ds) return;
    DBGrid17->setDataSource(ds);
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid17, 700);
    PageControl1->setActivePage(TabSheet5);
}

// Covers the grids that this window binds to the module's queries; a new one has to be added here
// or it will keep its query after the window closes. The module may not exist, and then there is
// nothing to give back.
void TFrImportaZufApl::LiberaGrades() {
    if (!dmarquivosapl) return;
    for (ui::DBGrid* g : {DBGrid1, DBGrid2, DBGrid3, DBGrid4, DBGrid8, DBGrid9, DBGrid10, DBGrid11, DBGrid12, DBGrid13,
                          DBGrid15, DBGrid17})
        dmarquivosapl->LiberaGrade(g);
}

void TFrImportaZufApl::done(int r) {
    JanelaCadastros::done(r);
    // A text kept at the question keeps the window open, and its grids.
    if (!isVisible()) LiberaGrades();
}

void TFrImportaZufApl::Execute() {
    // The application database is opened for the window and closed after
    // it, unless someone else had it open already.
    const bool abriu = !Dmdbapl().db.Connected();
    if (abriu) Dmdbapl().AbreBancoDeDados();
    setWindowTitle(Rotinasgerais::TextoVersao());
    // Every opening starts at the import page, whatever page was showing when the window was last
    // closed.
    PageControl1->setActivePage(TabSheet1);
    setWindowState(windowState() | Qt::WindowMaximized);
    MostraModal();
    // Closes just what this call opened. The connection is tested again because it may have been
    // closed while the window was up.
    if (abriu && Dmdbapl().db.Connected()) Dmdbapl().FechaBancoDeDados();
}

void TFrImportaZufApl::keyPressEvent(QKeyEvent* e) {
    // Handled here so that Escape can have two meanings: the first press during an import asks it
    // to stop, and one with no import running closes the window through reject().
    if (e->key() == Qt::Key_Escape) {
        // A running import is cancelled first; the window stays.
        if (importacao_) {
            CancelaClick();
            return;
        }
        reject();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TFrImportaZufApl::reject() {
    // The import object lives on the stack of ImportaZufApl, which is still waiting for its
    // thread, so the window must not close under it.
    if (importacao_) return;
    JanelaCadastros::reject();
}

// Just raises a flag on the running import and returns at once. Buttons and pointer are put back
// in ImportaZufApl after the thread has ended. Without a running import it does nothing, so it can
// be called at any time.
void TFrImportaZufApl::CancelaClick() {
    if (importacao_) importacao_->Interrompe = true;
}

// Chooses and checks the file, runs the import on a worker thread and reports the result.
// importacao_ is set for just as long as the worker may be running, and reject(), CancelaClick()
// and the Escape key all depend on that.
void TFrImportaZufApl::ImportaZufApl() {
    Tdmarquivosapl& dm = Consultas();
    ui::FileDialog& dlg = dm.OpenDialog1;
    dlg.InitialDir = dm.LeIni(QStringLiteral("DIRETORIOS"), QStringLiteral("IMPORTA_ZUF"), QString());
    dlg.Filter = QStringLiteral("ARQUIVOS TXT (*.txt);;arquivos OS (*.OS);;todos os arquivos (*.*)");
    dlg.FileName.clear();
    if (!dlg.Execute()) return;
    const QString nome = dlg.FileName;

    // The lookup is passed in as a function, so the check itself needs no knowledge of the query
    // module. A file that cannot be opened or was already imported ends the action here; a file
    // without identification gives a warning and the import goes on.
    const VerificacaoZuf v =
        VerificaZufJaImportado(nome, [&dm](const QString& id) { return dm.Zuf_IdArqZufJaImportado(id); });
    if (v.naoAberto) {
        ui::ShowMessage(MensagemZufNaoAberto(nome));
        return;
    }
    if (v.JaImportado()) {
        ui::ShowMessage(MensagemZufJaImportado(nome, v.importadas));
        ui::ShowMessage(QStringLiteral("operação cancelada"));
        return;
    }
    if (v.SemIdentificacao()) ui::ShowMessage(AvisoZufSemIdentificacao(nome));

    Label1->setText(text::TextoParaJanela(QDir::toNativeSeparators(QFileInfo(nome).absoluteFilePath())));
    // Saved before the import starts, so the folder is remembered even if the import fails. The
    // trailing separator is added because absolutePath() gives the folder without one.
    dm.GravaIni(QStringLiteral("DIRETORIOS"), QStringLiteral("IMPORTA_ZUF"),
                QDir::toNativeSeparators(QFileInfo(nome).absolutePath()) + QDir::separator());
    ListBox1->clear();
    Memo1->clear();
    LabelLinhas->clear();

    // Receives the connection parameters and not the window's open Database, so that object is not
    // handed to the worker thread. The lambdas below capture this local by reference, which holds
    // because the method does not go on until the thread is done.
    ImportacaoZuf importacao(ParametrosBanco(), nome);
    importacao_ = &importacao;
    if (AoLerLinha) importacao.AoLerLinha = [this, &importacao](int n) { AoLerLinha(importacao, n); };
    // The signal comes from the worker while the receiver lives in the window's thread, so Qt
    // queues the call and the lists are touched in the window's thread only.
    connect(&importacao, &ImportacaoZuf::LinhasListadas, this,
            [this](const QStringList& lista, const QStringList& memo, int lidas) {
                ListBox1->addItems(text::ItensParaJanela(lista));
                for (const QString& m : memo) Memo1->appendPlainText(text::TextoParaJanela(m));
                LabelLinhas->setText(QString::number(lidas));
            });
    Button1->setEnabled(false);
    BtCancela->setVisible(true);
    // QThread::create returns a thread that is not started and belongs to the caller, hence the
    // unique_ptr. It is declared after importacao and so destroyed before the object it works on.
    std::unique_ptr<QThread> fio(QThread::create([&importacao] { importacao.Executa(); }));
    // The callback lets the wait pass a cancel request on through the same path as the button.
    EsperaTrabalho(*fio, [this] { CancelaClick(); });
    // The last report was queued before the thread ended.
    QCoreApplication::sendPostedEvents(this);
    importacao_ = nullptr;
    BtCancela->setVisible(false);
    Button1->setEnabled(true);
    Resumo = importacao.Resumo;
    // CodigoImp changes only for an import that was stored; a cancelled or failed one leaves the
    // previous batch code. Grava passes this code along with the rows.
    if (Resumo.gravada) CodigoImp = QString::number(Resumo.lote);

    // The summary is shown whether or not the import was stored, with the place of its file or the
    // reason that file was not written. The closing "operação concluída" depends on the batch
    // having been stored.
    QString texto = TextoResumoImportacaoZuf(Resumo);
    if (!Resumo.arquivoResumo.isEmpty()) texto += QStringLiteral("\nresumo gravado em ") + Resumo.arquivoResumo;
    if (!Resumo.falhaResumo.isEmpty()) texto += QStringLiteral("\nresumo não gravado: ") + Resumo.falhaResumo;
    ui::ShowMessage(texto);
    if (Resumo.gravada) ui::ShowMessage(QStringLiteral("operação concluída"));
}

TFrImportaZufApl::~TFrImportaZufApl() = default;

// Common path of the row methods below: finds the writer for the record code and lets
// GravaLinhaZuf send the fields to the sink. The code must be one GravadorZufDoCodigo knows,
// because the writer is dereferenced. Failure to have a destination is reported in the result and
// not thrown.
GravacaoZuf TFrImportaZufApl::Grava(const char* codigo, const QStringList& campos) {
    const GravadorZuf* g = GravadorZufDoCodigo(QString::fromLatin1(codigo));
    GravacaoZuf r;
    r.gravador = g;
    // A writer that stores something needs destino_. One that stores nothing may go on without it
    // and gets the memory sink below, which vanishes with this call.
    if (g && g->GravaAlgo() && !destino_) {
        r.mensagem = QStringLiteral("nenhum destino para as linhas da importação");
        // The same text serves for the screen and for the error record, and names the method taken
        // from the writer's table entry, not the C++ method that was called.
        r.textoMostrado = r.textoErro = QStringLiteral("erro rotina TFrImportaZufApl::") + QLatin1String(g->metodo) +
                                        QStringLiteral("\n\n") + r.mensagem;
        return r;
    }
    SinkMemoriaZuf nenhum;
    return GravaLinhaZuf(*g, campos, CodigoImp, destino_ ? *destino_ : static_cast<SinkLinhasZuf&>(nenhum));
}

// From here to the end, each method binds one kind of row to its record code, and the code alone
// selects the writer. They are the data codes, one above the begin code of their block: 2012
// belongs to the block opened by 2011, the same step ListBox5DblClick uses.
GravacaoZuf TFrImportaZufApl::AtribuiContribInscrito(const QStringList& campos) { return Grava("2012", campos); }
GravacaoZuf TFrImportaZufApl::AtribuiContador(const QStringList& campos) { return Grava("2022", campos); }
GravacaoZuf TFrImportaZufApl::AtribuiContadorEmp(const QStringList& campos) { return Grava("2032", campos); }
GravacaoZuf TFrImportaZufApl::AtribuiResponsavel(const QStringList& campos) { return Grava("2042", campos); }
GravacaoZuf TFrImportaZufApl::AtribuiRespOutrasEmp(const QStringList& campos) { return Grava("2052", campos); }
GravacaoZuf TFrImportaZufApl::AtribuiEstabEspecial(const QStringList& campos) { return Grava("2062", campos); }
GravacaoZuf TFrImportaZufApl::AtribuiEditalContrib(const QStringList& campos) { return Grava("2072", campos); }
GravacaoZuf TFrImportaZufApl::AtribuiAudipDocto(const QStringList& campos) { return Grava("2082", campos); }
GravacaoZuf TFrImportaZufApl::AtribuiAidf(const QStringList& campos) { return Grava("2122", campos); }
GravacaoZuf TFrImportaZufApl::AtribuiAidfDocto(const QStringList& campos) { return Grava("2132", campos); }
GravacaoZuf TFrImportaZufApl::AtribuiAidfHist(const QStringList& campos) { return Grava("2142", campos); }
GravacaoZuf TFrImportaZufApl::AtribuiAidfDoctoHist(const QStringList& campos) { return Grava("2152", campos); }
GravacaoZuf TFrImportaZufApl::AtribuiCpt(const QStringList& campos) { return Grava("2162", campos); }
GravacaoZuf TFrImportaZufApl::EcfContribCredenciado(const QStringList& campos) { return Grava("2172", campos); }
GravacaoZuf TFrImportaZufApl::EcfEquip(const QStringList& campos) { return Grava("2182", campos); }
GravacaoZuf TFrImportaZufApl::EcfEquipContrib(const QStringList& campos) { return Grava("2192", campos); }
GravacaoZuf TFrImportaZufApl::EcfAtestInterv(const QStringList& campos) { return Grava("2202", campos); }
GravacaoZuf TFrImportaZufApl::AtribuiAtendEquipEcf(const QStringList& campos) { return Grava("2212", campos); }
GravacaoZuf TFrImportaZufApl::AtribuiClasseEquipEcf(const QStringList& campos) { return Grava("2222", campos); }
GravacaoZuf TFrImportaZufApl::AtribuiMarcaEquipEcf(const QStringList& campos) { return Grava("2232", campos); }
GravacaoZuf TFrImportaZufApl::AtribuiVersaoTipoEquipEcf(const QStringList& campos) { return Grava("2242", campos); }
GravacaoZuf TFrImportaZufApl::AtribuiModeloEquipEcf(const QStringList& campos) { return Grava("2252", campos); }
GravacaoZuf TFrImportaZufApl::ArrecPorteInspetSubseg(const QStringList& campos) { return Grava("2262", campos); }
GravacaoZuf TFrImportaZufApl::AtribuiAutoInfracao(const QStringList& campos) { return Grava("2272", campos); }
GravacaoZuf TFrImportaZufApl::AiDeParcelamento(const QStringList& campos) { return Grava("2312", campos); }
GravacaoZuf TFrImportaZufApl::AtribuiServidor(const QStringList& campos) { return Grava("2322", campos); }
GravacaoZuf TFrImportaZufApl::AiDeOcorrParcelam(const QStringList& campos) { return Grava("2422", campos); }
GravacaoZuf TFrImportaZufApl::MotivoSuspExigib(const QStringList& campos) { return Grava("2432", campos); }
GravacaoZuf TFrImportaZufApl::Parcelamentos(const QStringList& campos) { return Grava("2472", campos); }
GravacaoZuf TFrImportaZufApl::ParcelamParcelasPgtos(const QStringList& campos) { return Grava("2482", campos); }
GravacaoZuf TFrImportaZufApl::ParcelamParcelas(const QStringList& campos) { return Grava("2492", campos); }
GravacaoZuf TFrImportaZufApl::RecursoAutoDistrib(const QStringList& campos) { return Grava("2532", campos); }
GravacaoZuf TFrImportaZufApl::ZufCadSituacaoAuto(const QStringList& campos) { return Grava("2542", campos); }
GravacaoZuf TFrImportaZufApl::ContribGrupoReceita(const QStringList& campos) { return Grava("2682", campos); }
GravacaoZuf TFrImportaZufApl::ContribReceita(const QStringList& campos) { return Grava("2692", campos); }
GravacaoZuf TFrImportaZufApl::ArrecContribPgm(const QStringList& campos) { return Grava("2702", campos); }
GravacaoZuf TFrImportaZufApl::DaeHistorico(const QStringList& campos) { return Grava("2712", campos); }
GravacaoZuf TFrImportaZufApl::AtribuiDae(const QStringList& campos) { return Grava("2722", campos); }
// The codes are passed as text, so five digits work like four. The block here opens with 21141, a
// length LinhaInicioBloco also accepts.
GravacaoZuf TFrImportaZufApl::AtribuiIcmsNormal(const QStringList& campos) { return Grava("21142", campos); }
GravacaoZuf TFrImportaZufApl::AtribuiIcmsAntecip(const QStringList& campos) { return Grava("21152", campos); }
