// The Vorn report window: its pages are built from code, the seven result
// pages from one table of (page, grid, heading, hint, buttons, default export
// name, the page "&Retornar" goes back to), so every result page releases,
// fills, narrows and exports its grid the same way.

#include "imports/vorn/TFrImportaRelatVorn.h"
#include "common/RotuloCaminho.h"
#include "common/PerguntaSeAbre.h"

#include "common/CadastroPagina.h"
#include "common/Rotinasgerais.h"
#include "common/TFrMensBrevanton2.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/Query.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QCloseEvent>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QThread>
#include <QVBoxLayout>

#include <memory>

TFrImportaRelatVorn* FrImportaRelatVorn = nullptr;

namespace {

const QString kFiltroTxt = QStringLiteral("arquivos txt (*.txt);;todos os arquivos (*.*)");
// Used only in the wording of the import question; the run itself is given no table name from
// here, so changing this text does not redirect the import.
const QString kTabela = QStringLiteral("AX001_ITEMS_MOV");

// A QPushButton inside a QDialog is auto-default unless told otherwise, and Enter in an edit box
// would then click one of them. The object name is read as Latin-1, so the names passed here stay
// plain ASCII.
QPushButton* Botao(QWidget* pai, const char* nome, const QString& texto) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    b->setAutoDefault(false);
    return b;
}

QLabel* Rotulo(QWidget* pai, const QString& texto, bool negrito = false) {
    auto* l = new QLabel(texto, pai);
    if (negrito) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

// The width of 500 suits a whole file path; the two boxes of a substitution pair lower it to 300
// after creation so that they fit side by side.
QLineEdit* Edit(QWidget* pai, const char* nome) {
    auto* e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setMinimumWidth(500);
    return e;
}

// The same file under two names: both names as canonical paths (an existing
// file with its links resolved, a missing one as its absolute clean path).
QString Canonico(const QString& nome) {
    const QFileInfo f(nome.trimmed());
    const QString c = f.canonicalFilePath();
    // canonicalFilePath gives an empty text for a file that does not exist, which is usual for a
    // destination. With the current folder C:/x, a missing "a/../b.txt" then becomes "C:/x/b.txt"
    // and can still be compared.
    return c.isEmpty() ? QDir::cleanPath(f.absoluteFilePath()) : c;
}

// One row describes one result page. Title and hint are read as UTF-8 because they carry accents,
// the rest as Latin-1. No pointer may be null: a page without a hint has an empty string, whose
// first character is tested.
struct DefResultado {
    const char *pagina, *grade, *titulo, *dica, *retornar, *exporta, *arquivo;
    int volta;  // the result page "&Retornar" goes back to, -1 the tools page
};

// The position of a row is its identity: the constructor's pointer tables, the query methods
// (resultados_[0] to resultados_[6]) and the last field all count by it. Row 2 holds 1, so its
// "&Retornar" shows the monthly totals of row 1. A row put in the middle shifts all of these.
const DefResultado kResultados[] = {
    {"TabSheet3", "DBGrid1", "MOVIMENTO DE ÍTENS DO Vorn", "", "BitBtn3", "Button9", "Vorn_MovimItens.csv", -1},
    {"TabSheet4", "DBGrid2", "TOTAIS MENSAIS MOVIMENTO DE ÍTENS DO Vorn",
     "Duplo clique na linha abaixo para ver o movimento do correspondente mes/ano", "BitBtn4", "Button10",
     "Vorn_MovimItensTotMensais.csv", -1},
    {"TabSheet5", "DBGrid3", "MOVIMENTO DE ÍTENS EM DETERMINADO MES/ANO", "", "BitBtn5", "Button11",
     "Vorn_MovimItensNoMesAno.csv", 1},
    {"TabSheet7", "DBGrid4", "TOTAIS POR PRODUTOS - MOVIMENTO DE ÍTENS DO Vorn",
     "Duplo clique na linha abaixo para ver o movimento correspondente ", "BitBtn8", "Button22",
     "Vorn_TotaisProdutos.csv", -1},
    {"TabSheet8", "DBGrid5", "MOVIMENTO DE DETERMINADO PRODUTO - MOVIMENTO DE ÍTENS DO Vorn",
     "Duplo clique na linha abaixo para ver o movimento do correspondente mes/ano", "BitBtn9", "Button23",
     "Vorn_ItensDoProduto.csv", 3},
    {"TabSheet9", "DBGrid6", "TOTAIS POR NUN.DOC - MOVIMENTO DE ÍTENS DO Vorn",
     "Duplo clique na linha abaixo para ver o movimento correspondente", "BitBtn10", "Button24",
     "Vorn_TotaisDocumentos.csv", -1},
    {"TabSheet10", "DBGrid7", "TOTAIS POR NUN.DOC - MOVIMENTO DE ÍTENS DO Vorn",
     "Duplo clique na linha abaixo para ver o movimento do correspondente mes/ano", "BitBtn11", "Button25",
     "Vorn_ItensDoDocumento.csv", 5},
};

// The text of a column of the grid's current row.
QString CampoAtual(ui::DBGrid* grade, const char* campo) {
    fb::Query* q = grade->DataSet();
    // An unbound grid, a closed query and a result with no current row all give an empty text, so
    // callers need no test of their own before reading a column.
    if (!q || !q->Active() || q->Eof()) return QString();
    return q->FieldByName(QLatin1String(campo)).AsString();
}

}  // namespace

// The built form of one kResultados row. The widgets belong to their Qt parents; the struct itself
// is a plain heap object that the window's destructor deletes.
struct TFrImportaRelatVorn::PaginaResultado {
    QWidget* pagina = nullptr;
    QLabel* titulo = nullptr;
    ui::DBGrid* grade = nullptr;
    QPushButton* retornar = nullptr;
    QPushButton* exporta = nullptr;
    QString arquivo;
    int volta = -1;
};

// The module may be null, in which case dm() falls back to the global one. The pages are built
// first and the named members filled afterwards, because the connections and the status bar code
// below rely on them.
TFrImportaRelatVorn::TFrImportaRelatVorn(QWidget* parent, Tdmarquivosapl* modulo)
    : QDialog(parent), modulo_(modulo) {
    setObjectName(QStringLiteral("FrImportaRelatVorn"));
    resize(1000, 700);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    PageControl1 = new ui::PageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(PageControl1, 1);

    ConstroiInicio();
    ConstroiFerramentas();
    // Rows are built in table order, so that an index into resultados_ equals the row number. The
    // substitution page is slipped in after row 2 (TabSheet5), which puts TabSheet6 between
    // TabSheet5 and TabSheet7.
    for (int i = 0; i < int(std::size(kResultados)); ++i) {
        ConstroiResultado(i);
        if (i == 2) ConstroiSubstituicao();
    }
    // Second names for widgets that resultados_ already holds; both point to the same objects, so
    // neither set may be replaced alone.
    TabSheet3 = resultados_[0]->pagina;
    TabSheet4 = resultados_[1]->pagina;
    TabSheet5 = resultados_[2]->pagina;
    TabSheet7 = resultados_[3]->pagina;
    TabSheet8 = resultados_[4]->pagina;
    TabSheet9 = resultados_[5]->pagina;
    TabSheet10 = resultados_[6]->pagina;
    LabelItens = resultados_[0]->titulo;
    // Addresses of the members, in the order of the kResultados rows, so that one loop can fill
    // all three sets. A new result page needs an entry in each array.
    ui::DBGrid** grades[] = {&DBGrid1, &DBGrid2, &DBGrid3, &DBGrid4, &DBGrid5, &DBGrid6, &DBGrid7};
    QPushButton** retornos[] = {&BitBtn3, &BitBtn4, &BitBtn5, &BitBtn8, &BitBtn9, &BitBtn10, &BitBtn11};
    QPushButton** exportas[] = {&Button9, &Button10, &Button11, &Button22, &Button23, &Button24, &Button25};
    for (int i = 0; i < resultados_.size(); ++i) {
        *grades[i] = resultados_[i]->grade;
        *retornos[i] = resultados_[i]->retornar;
        *exportas[i] = resultados_[i]->exporta;
    }
    // Connected only here because the DBGrid members have no grid to name until the loop above has
    // run. A title click reorders the item list; a double click on a totals grid opens the items
    // behind its current row.
    connect(DBGrid1, &ui::DBGrid::titleClicked, this, [this](int c) { DBGrid1TitleClick(c); });
    connect(DBGrid2, &QAbstractItemView::doubleClicked, this, [this] { DBGrid2DblClick(); });
    connect(DBGrid4, &QAbstractItemView::doubleClicked, this, [this] { DBGrid4DblClick(); });
    connect(DBGrid6, &QAbstractItemView::doubleClicked, this, [this] { DBGrid6DblClick(); });

    // QDialog, unlike QMainWindow, has no status bar of its own, so one is made and placed at the
    // bottom of the layout.
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    // The database's file: elided in the middle, whole in the tooltip.
    Painel0 = new RotuloCaminho(StatusBar1);
    Painel0->setObjectName(QStringLiteral("Painel0"));
    Painel0->setFixedWidth(200);
    Painel1 = new RotuloCaminho(StatusBar1);
    Painel1->setObjectName(QStringLiteral("Painel1"));
    StatusBar1->addWidget(Painel0);
    StatusBar1->addWidget(Painel1, 1);
    layout->addWidget(StatusBar1);

    Rotinasgerais::EscondeAbas(PageControl1);
    ListBox1->clear();
    ListBox2->clear();
}

// The body runs before QWidget deletes the children, so the grids still exist when the module
// releases them. Each grid must be released before its struct goes, since the struct holds the
// pointer to it.
TFrImportaRelatVorn::~TFrImportaRelatVorn() {
    for (PaginaResultado* p : resultados_) {
        // dm() dereferences whatever it finds. With no module passed in and the global one already
        // gone, as may happen when the program ends, the release is skipped.
        if (modulo_ || dmarquivosapl) dm().LiberaGrade(p->grade);
        delete p;
    }
}

// The module given to the constructor wins over the global one. There is no null test: one of the
// two has to exist whenever a page, a dialog or a query is used.
Tdmarquivosapl& TFrImportaRelatVorn::dm() const { return modulo_ ? *modulo_ : *dmarquivosapl; }

// ================================================================== the pages

void TFrImportaRelatVorn::ConstroiInicio() {
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    PageControl1->addPage(TabSheet1, QStringLiteral("TabSheet1"));
    auto* l = new QVBoxLayout(TabSheet1);
    BitBtn1 = Botao(TabSheet1, "BitBtn1", QStringLiteral("&Retornar"));
    Button4 = Botao(TabSheet1, "Button4", QStringLiteral("Importa Relatório Vorn de ítens"));
    l->addWidget(Button4, 0, Qt::AlignLeft);
    l->addStretch(1);
    l->addWidget(BitBtn1, 0, Qt::AlignLeft);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
}

// Origin and destination in Edit1 and Edit2 serve the cleaning and aligning passes, while the
// import reads Edit2 alone. The usual path is therefore clean, substitute where needed, align,
// then import, with the names changed between the steps.
void TFrImportaRelatVorn::ConstroiFerramentas() {
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addPage(TabSheet2, QStringLiteral("TabSheet2"));
    auto* l = new QVBoxLayout(TabSheet2);
    auto* nomes = new QGridLayout;
    Edit1 = Edit(TabSheet2, "Edit1");
    Edit2 = Edit(TabSheet2, "Edit2");
    Button6 = Botao(TabSheet2, "Button6", QStringLiteral("<<<"));
    Button7 = Botao(TabSheet2, "Button7", QStringLiteral("<<<"));
    nomes->addWidget(Rotulo(TabSheet2, QStringLiteral("ORIGEM:"), true), 0, 0);
    nomes->addWidget(Edit1, 0, 1);
    nomes->addWidget(Button6, 0, 2);
    nomes->addWidget(Rotulo(TabSheet2, QStringLiteral("DESTINO:"), true), 1, 0);
    nomes->addWidget(Edit2, 1, 1);
    nomes->addWidget(Button7, 1, 2);
    l->addLayout(nomes);

    auto* rotinas = new QGroupBox(QStringLiteral(" NOVAS ROTINAS "), TabSheet2);
    auto* lr = new QVBoxLayout(rotinas);
    Button1 = Botao(rotinas, "Button1", QStringLiteral("Eliminar linhas imprestáveis do txt"));
    Button12 = Botao(rotinas, "Button12", QStringLiteral("Alterar de Descrição  Excesso Espaços"));
    Button2 = Botao(rotinas, "Button2", QStringLiteral("Alinhar Tabs txt linha e folha"));
    Button3 = Botao(rotinas, "Button3", QStringLiteral("importa texto destino"));
    Label3 = new QLabel(QStringLiteral("0"), rotinas);
    Label3->setObjectName(QStringLiteral("Label3"));
    // The progress text and the cancel button show only while ImportaTxtItens runs; it makes both
    // visible at its start and hides them at its end.
    Label3->setVisible(false);
    ButtonCancela = Botao(rotinas, "ButtonCancela", QStringLiteral("Cancela"));
    ButtonCancela->setVisible(false);
    for (QPushButton* b : {Button1, Button12, Button2}) lr->addWidget(b, 0, Qt::AlignLeft);
    auto* li = new QHBoxLayout;
    li->addWidget(Button3);
    li->addWidget(Label3);
    li->addWidget(ButtonCancela);
    li->addStretch(1);
    lr->addLayout(li);

    auto* consultas = new QGroupBox(QStringLiteral(" CONSULTAS TABELAS Vorn "), TabSheet2);
    auto* lc = new QVBoxLayout(consultas);
    Button5 = Botao(consultas, "Button5", QStringLiteral("Consulta de Ítens"));
    Button8 = Botao(consultas, "Button8", QStringLiteral("Itens - Totais Mensais"));
    Button20 = Botao(consultas, "Button20", QStringLiteral("Itens - Totais Por Produtos"));
    Button21 = Botao(consultas, "Button21", QStringLiteral("Itens - Totais Por Numero Docto"));
    for (QPushButton* b : {Button5, Button8, Button20, Button21}) lc->addWidget(b, 0, Qt::AlignLeft);
    auto* grupos = new QHBoxLayout;
    grupos->addWidget(rotinas);
    grupos->addWidget(consultas);
    grupos->addStretch(1);
    l->addLayout(grupos);
    l->addStretch(1);
    BitBtn2 = Botao(TabSheet2, "BitBtn2", QStringLiteral("&Retornar"));
    l->addWidget(BitBtn2, 0, Qt::AlignLeft);

    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    connect(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button12, &QPushButton::clicked, this, [this] { Button12Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(ButtonCancela, &QPushButton::clicked, this, [this] { ButtonCancelaClick(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(Button8, &QPushButton::clicked, this, [this] { Button8Click(); });
    connect(Button20, &QPushButton::clicked, this, [this] { Button20Click(); });
    connect(Button21, &QPushButton::clicked, this, [this] { Button21Click(); });
}

// This page works on its own pair of file names (Edit3, Edit4) and on two parallel lists: row i of
// ListBox1 is the text to find and row i of ListBox2 its substitute. Whatever adds or removes a
// row must do so in both.
void TFrImportaRelatVorn::ConstroiSubstituicao() {
    TabSheet6 = new QWidget;
    TabSheet6->setObjectName(QStringLiteral("TabSheet6"));
    PageControl1->addPage(TabSheet6, QStringLiteral("TabSheet6"));
    auto* l = new QVBoxLayout(TabSheet6);
    l->addWidget(Rotulo(TabSheet6, QStringLiteral("ALTERAR DESCRIÇÃO COM EXCESSO DE ESPAÇOS"), true));
    const QStringList explicacao = {
        QStringLiteral("Esta operação é necessária quando existem descrições no arquivo texto de origem da importação de "
                       "dados com espaços superiores a 4 "),
        QStringLiteral("caracteres"),
        QString(),
        QStringLiteral("O Excesso de espaços prejudica o padrão de extração da porção DESCRIÇÃO da linjha do arquivo texto "
                       "da importação, porquanto este "),
        QStringLiteral("programa entende que a existência de mais de 4 espaços na descrição indica o fim da porção "
                       "DESCRIÇÃO, passando a considerar os "),
        QStringLiteral("demais caracteres como parte da próxima porção da linha do arquivo texto em preparação"),
    };
    auto* memo = Rotulo(TabSheet6, explicacao.join(QLatin1Char('\n')));
    memo->setObjectName(QStringLiteral("Memo1"));
    // Its lines wrap where the window is narrower than they are.
    memo->setWordWrap(true);
    l->addWidget(memo);
    auto* nomes = new QGridLayout;
    Edit3 = Edit(TabSheet6, "Edit3");
    Edit4 = Edit(TabSheet6, "Edit4");
    Button13 = Botao(TabSheet6, "Button13", QStringLiteral("<<<"));
    Button15 = Botao(TabSheet6, "Button15", QStringLiteral("<<<"));
    nomes->addWidget(Rotulo(TabSheet6, QStringLiteral("Arquivo Texto Origem")), 0, 0);
    nomes->addWidget(Edit3, 0, 1);
    nomes->addWidget(Button13, 0, 2);
    nomes->addWidget(Rotulo(TabSheet6, QStringLiteral("Arquivo Texto Destino")), 1, 0);
    nomes->addWidget(Edit4, 1, 1);
    nomes->addWidget(Button15, 1, 2);
    l->addLayout(nomes);
    // The pair being typed and its "Ajunta", which puts it in the lists.
    PainelPar = new QWidget(TabSheet6);
    PainelPar->setObjectName(QStringLiteral("PainelPar"));
    auto* textos = new QGridLayout(PainelPar);
    textos->setContentsMargins(0, 0, 0, 0);
    Edit5 = Edit(PainelPar, "Edit5");
    Edit6 = Edit(PainelPar, "Edit6");
    Edit5->setMinimumWidth(300);
    Edit6->setMinimumWidth(300);
    BitBtn7 = Botao(PainelPar, "BitBtn7", QStringLiteral("Ajunta"));
    textos->addWidget(Rotulo(PainelPar, QStringLiteral("Texto a ser alterado:")), 0, 0);
    textos->addWidget(Rotulo(PainelPar, QStringLiteral("Texto Substituto")), 0, 1);
    textos->addWidget(Edit5, 1, 0);
    textos->addWidget(Edit6, 1, 1);
    textos->addWidget(BitBtn7, 1, 2);
    l->addWidget(PainelPar);
    // A pair typed and not put in stays with the window between its
    // openings, as the lists do: the program's close asks for it first,
    // "Ajunta" putting it in the lists (which are then asked for).
    (new registros::PainelDigitado(PainelPar, BitBtn7, nullptr, QStringLiteral("texto a ser alterado e substituto")))
        ->FicaEscondido();
    l->addWidget(Rotulo(TabSheet6, QStringLiteral("Duplo clique na linha abaixo para editá-la")));
    // The lists of pairs and their operations: what "Salva" writes.
    PainelListas = new QWidget(TabSheet6);
    PainelListas->setObjectName(QStringLiteral("PainelListas"));
    auto* listas = new QHBoxLayout(PainelListas);
    listas->setContentsMargins(0, 0, 0, 0);
    ListBox1 = new QListWidget(PainelListas);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox2 = new QListWidget(PainelListas);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    listas->addWidget(ListBox1);
    listas->addWidget(ListBox2);
    auto* operacoes = new QGroupBox(QStringLiteral(" Operações sobre listas abaixo"), PainelListas);
    auto* lo = new QVBoxLayout(operacoes);
    // Button19 takes out the pair of the current row, while Button16 empties both lists.
    Button19 = Botao(operacoes, "Button19", QStringLiteral("Excluir"));
    Button16 = Botao(operacoes, "Button16", QStringLiteral("Apaga"));
    Button17 = Botao(operacoes, "Button17", QStringLiteral("Salva"));
    Button18 = Botao(operacoes, "Button18", QStringLiteral("Recupera"));
    for (QPushButton* b : {Button19, Button16, Button17, Button18}) lo->addWidget(b);
    lo->addStretch(1);
    listas->addWidget(operacoes);
    l->addWidget(PainelListas, 1);
    // The pairs stay in the window (made once, hidden between its openings)
    // until the program ends: changed since they were last read or saved,
    // the program's close asks for them, "Salva" writing them. The names
    // are no part of what it writes: not asked for.
    auto* guarda = new registros::PainelDigitado(PainelListas, Button17, nullptr,
                                                 QStringLiteral("listas de substituição"));
    guarda->ContaListas({ListBox1, ListBox2});
    guarda->FicaEscondido();
    auto* fim = new QHBoxLayout;
    Button14 = Botao(TabSheet6, "Button14", QStringLiteral("Executar a Substituição"));
    BitBtn6 = Botao(TabSheet6, "BitBtn6", QStringLiteral("&Retornar"));
    fim->addWidget(BitBtn6);
    fim->addWidget(Button14);
    fim->addStretch(1);
    l->addLayout(fim);

    // The text and place of this button matter to the Esc key too: FormKeyPress looks for a button
    // reading "&Retornar" on the active page and clicks it.
    connect(BitBtn6, &QPushButton::clicked, this, [this] { PageControl1->setActivePage(TabSheet2); });
    connect(Button13, &QPushButton::clicked, this, [this] { Button13Click(); });
    connect(Button15, &QPushButton::clicked, this, [this] { Button15Click(); });
    connect(BitBtn7, &QPushButton::clicked, this, [this] { BitBtn7Click(); });
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { ListBox1DblClick(); });
    connect(Button19, &QPushButton::clicked, this, [this] { Button19Click(); });
    connect(Button16, &QPushButton::clicked, this, [this] { Button16Click(); });
    connect(Button17, &QPushButton::clicked, this, [this] { Button17Click(); });
    connect(Button18, &QPushButton::clicked, this, [this] { Button18Click(); });
    connect(Button14, &QPushButton::clicked, this, [this] { Button14Click(); });
}

// Appends the page to resultados_, so it must be called once per row and in rising order;
// otherwise the list index and the table row part ways.
TFrImportaRelatVorn::PaginaResultado& TFrImportaRelatVorn::ConstroiResultado(int indice) {
    const DefResultado& d = kResultados[indice];
    auto* p = new PaginaResultado;
    p->pagina = new QWidget;
    p->pagina->setObjectName(QLatin1String(d.pagina));
    PageControl1->addPage(p->pagina, QLatin1String(d.pagina));
    auto* l = new QVBoxLayout(p->pagina);
    p->titulo = Rotulo(p->pagina, QString::fromUtf8(d.titulo), true);
    l->addWidget(p->titulo);
    if (*d.dica) l->addWidget(Rotulo(p->pagina, QString::fromUtf8(d.dica)));
    p->grade = new ui::DBGrid(p->pagina);
    p->grade->setObjectName(QLatin1String(d.grade));
    l->addWidget(p->grade, 1);
    auto* botoes = new QHBoxLayout;
    // The caption has to stay exactly "&Retornar", ampersand included, because FormKeyPress
    // compares it literally to find the page's way back.
    p->retornar = Botao(p->pagina, d.retornar, QStringLiteral("&Retornar"));
    p->exporta = Botao(p->pagina, d.exporta, QStringLiteral("Exporta Planilha"));
    botoes->addWidget(p->retornar);
    botoes->addWidget(p->exporta);
    botoes->addStretch(1);
    l->addLayout(botoes);
    p->arquivo = QLatin1String(d.arquivo);
    p->volta = d.volta;
    resultados_ << p;
    // The lambda keeps the struct's address, not a copy. That holds because the struct lives on
    // the heap until the destructor, whereas the list around it may move its own storage as it
    // grows.
    connect(p->retornar, &QPushButton::clicked, this, [this, p] { Retorna(*p); });
    connect(p->exporta, &QPushButton::clicked, this, [this, p] { Exporta(*p); });
    return *p;
}

// ============================================================ opening, keys

void TFrImportaRelatVorn::Execute() {
    // Runs at every opening: the start page comes back and Edit1 and Edit2 are reloaded from the
    // settings, so names typed but not used by a pass are replaced. The substitution page's names
    // and lists are left as they were.
    PreparaForm();
    setWindowState(windowState() | Qt::WindowMaximized);
    exec();
}

void TFrImportaRelatVorn::PreparaForm() {
    setWindowTitle(Rotinasgerais::TextoVersao());
    PageControl1->setActivePage(TabSheet1);
    LimpaStatusBar();
    Edit1->setText(vorn::LeIniArqOrigem());
    Edit2->setText(vorn::LeIniArqDestino());
    Painel0->setText(text::TextoParaJanela(dm().NomeArquivoBancoApl()));
    Painel1->setText(text::TextoParaJanela(dm().PastaDadosApl()));
}

void TFrImportaRelatVorn::LimpaStatusBar() {
    Painel0->clear();
    Painel1->clear();
}

void TFrImportaRelatVorn::FormKeyPress(QChar tecla) {
    // 27 is the Esc character; any other key is ignored. During an import Esc does nothing, since
    // stopping the run is left to the cancel button and to closing the window.
    if (tecla != QChar(27) || Importando()) return;
    // Each page's "&Retornar" is its cancel button: Esc goes back one page,
    // and on the start page closes the window.
    QWidget* ativa = PageControl1->ActivePage();
    // findChildren searches nested widgets as well, so the button is found inside group boxes too.
    // Clicking it reuses the page's own handler: a result page releases its grid, and the start
    // page's button ends the dialog.
    for (QPushButton* b : ativa->findChildren<QPushButton*>())
        if (b->text() == QLatin1String("&Retornar")) {
            b->click();
            return;
        }
    // Reached only when the active page has no such button.
    reject();
}

// Esc must not reach QDialog, whose own handling rejects the dialog from whatever page is showing.
void TFrImportaRelatVorn::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        FormKeyPress(QChar(27));
        return;
    }
    QDialog::keyPressEvent(e);
}

// The run's object lives on the stack of ImportaTxtItens, which is waiting in a nested event loop.
// Letting the window go at that moment would leave that method working on a closed dialog, so the
// close is refused and the run asked to stop.
void TFrImportaRelatVorn::closeEvent(QCloseEvent* e) {
    if (Importando()) {
        // The window closes once the run has stopped.
        importacao_->Interrompe = true;
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

void TFrImportaRelatVorn::BitBtn1Click() { reject(); }
void TFrImportaRelatVorn::Button4Click() { PageControl1->setActivePage(TabSheet2); }
void TFrImportaRelatVorn::BitBtn2Click() { PageControl1->setActivePage(TabSheet1); }

// ================================================================ the names

bool TFrImportaRelatVorn::Verifica(QLineEdit* origem, QLineEdit* destino, QString& guardaOrigem,
                                   QString& guardaDestino) {
    // The trimmed copies serve the checks only: a name made of blanks counts as empty, and blanks
    // around a name do not make it a different file.
    const QString o = Rotinasgerais::Trim(origem->text());
    const QString d = Rotinasgerais::Trim(destino->text());
    // A pass writes its destination while still reading its origin, so the two must not be one
    // file under two spellings, such as C:/a/x.txt and C:/a/../a/x.txt. Two empty boxes are equal
    // and stop here; a single empty one falls through to the next test.
    if (o == d || (!o.isEmpty() && !d.isEmpty() && Canonico(o) == Canonico(d))) {
        ui::ShowMessage(QStringLiteral("arquivo origem e arquivo destino \n\nnão podem terem o mesmo nome"));
        return false;
    }
    if (o.isEmpty() || d.isEmpty()) {
        ui::ShowMessage(QStringLiteral("arquivo origem e/ou arquivo destino\n não podem estarem vazios"));
        return false;
    }
    // Handed over only after both checks, so a refused pair leaves the names of the last accepted
    // one in place.
    guardaOrigem = origem->text();
    guardaDestino = destino->text();
    return true;
}

bool TFrImportaRelatVorn::VerificaArquivos() { return Verifica(Edit1, Edit2, ArqOrigem, ArqDestino); }

bool TFrImportaRelatVorn::VerificaArquivosSubst() {
    return Verifica(Edit3, Edit4, ArqOrigemSubst, ArqDestinoSubst);
}

// Called after VerificaArquivos has accepted the names, so a refused pair never reaches the
// settings. PreparaForm reads them back at the next opening; the names of the substitution page
// are not kept this way.
void TFrImportaRelatVorn::SalvaIniArquivos() {
    vorn::GravaIniArqOrigem(Edit1->text());
    vorn::GravaIniArqDestino(Edit2->text());
}

// The dialog belongs to the data module and is shared, so filter, name and folder are set anew
// each time; otherwise it would open with what its last user left, such as the folder and name of
// the substitution list.
void TFrImportaRelatVorn::EscolheArquivo(QLineEdit* caixa, QLineEdit* vazio, bool comPasta) {
    ui::FileDialog& d = dm().OpenDialog1;
    d.Filter = kFiltroTxt;
    d.FileName.clear();
    d.InitialDir.clear();
    // Starts in the folder of the name already in the box: C:/dados/rel.txt opens C:/dados. With
    // an empty box the folder stays blank.
    if (comPasta && !caixa->text().trimmed().isEmpty()) d.InitialDir = QFileInfo(caixa->text().trimmed()).absolutePath();
    if (!d.Execute()) return;
    caixa->setText(d.FileName);
    // The other box, when empty, gets the same name as a start for editing. Verifica refuses the
    // pair until one of the two is changed, so the copy cannot make a pass write over its origin.
    if (vazio && vazio->text().trimmed().isEmpty()) vazio->setText(d.FileName);
}

void TFrImportaRelatVorn::Button6Click() { EscolheArquivo(Edit1, Edit2, true); }
void TFrImportaRelatVorn::Button7Click() { EscolheArquivo(Edit2, Edit1, true); }
void TFrImportaRelatVorn::Button13Click() { EscolheArquivo(Edit3, Edit4, true); }
// Choosing the substitution destination touches no other box and gives the dialog no starting
// folder.
void TFrImportaRelatVorn::Button15Click() { EscolheArquivo(Edit4, nullptr, false); }

// ================================================================ the passes

void TFrImportaRelatVorn::Button1Click() {
    if (!VerificaArquivos()) return;
    SalvaIniArquivos();
    // The result is not tested here because the pass shows its own message when a file cannot be
    // opened.
    vorn::EliminaLinhasImprestaveis(ArqOrigem, ArqDestino);
}

// Only opens the substitution page; nothing is replaced until Button14. The work belongs before
// the alignment, since TrechoDescricao ends a description at a run of four blanks and the rest
// would fall into the next columns.
void TFrImportaRelatVorn::Button12Click() {
    if (!Rotinasgerais::Pergunta(QStringLiteral("Alterar Descrição com Excesso Espaços que prejudicam a forma de extrair "
                                                "a descrição das linha da origem")))
        return;
    // Taken from the tools page only when empty, so names chosen earlier on the substitution page
    // survive another visit.
    if (Edit3->text().isEmpty()) Edit3->setText(Edit1->text());
    if (Edit4->text().isEmpty()) Edit4->setText(Edit2->text());
    PageControl1->setActivePage(TabSheet6);
}

// The names are checked before the question because the question shows ArqDestino, which
// VerificaArquivos fills.
void TFrImportaRelatVorn::Button2Click() {
    if (!VerificaArquivos()) return;
    if (!Rotinasgerais::Pergunta(QStringLiteral("prepara arquivo texto ") + ArqDestino +
                                 QStringLiteral(" para ser importado posteriormente")))
        return;
    SalvaIniArquivos();
    vorn::AlinhaTabsLinhaFolha(ArqOrigem, ArqDestino);
}

void TFrImportaRelatVorn::Button14Click() {
    if (!VerificaArquivosSubst()) return;
    // List order decides the result, as a line gets one replacement at most. With the pairs AB to
    // X and then A to Y, the line AAB holds AB and becomes AX; the second pair is not tried on it.
    vorn::SubstituiTextos(ArqOrigemSubst, ArqDestinoSubst, Pares());
}

// ================================================================ the import

void TFrImportaRelatVorn::Button3Click() { ImportaTxtItens(); }

// Runs the import in a worker thread while this method waits in a local event loop, so the window
// keeps painting and the cancel button works. It returns only when the run, and a possible second
// one, has ended.
void TFrImportaRelatVorn::ImportaTxtItens() {
    // The import reads the destination box, since that is where the aligning pass left its lines;
    // the origin box plays no part.
    const QString arquivo = Edit2->text();
    if (!Rotinasgerais::Pergunta(QStringLiteral("importa o arquivo txt \n[") + arquivo + QStringLiteral("]\npara a tabela ") +
                                 kTabela +
                                 QStringLiteral(",\nsendo que o txt está devidamente editado e preparado para tal operação")))
        return;
    Label3->setText(QStringLiteral("0"));
    Label3->setVisible(true);
    ButtonCancela->setVisible(true);
    // The local event loop still delivers clicks. Without this a second run could be started
    // inside the first, a pass could rewrite the file being read, or the user could leave the
    // page.
    for (QPushButton* b : {Button1, Button2, Button3, Button12, BitBtn2}) b->setEnabled(false);

    // A file already imported is replaced only when the user says so, as
    // the SINTEGRA import does; the second run checks the file again.
    for (bool substitui : {false, true}) {
        // A new object for each turn, so the second run starts with an empty summary. It receives
        // the connection's parameters rather than the module's open connection, which stays with
        // the window's thread.
        vorn::ImportacaoItensVorn importacao(dm().db()->params(), arquivo.trimmed());
        importacao.Substitui = substitui;
        // While set, this pointer is how ButtonCancelaClick and closeEvent reach the run to stop
        // it.
        importacao_ = &importacao;
        // Label3 is the receiver on purpose: it lives in the window's thread, so a signal emitted
        // by the worker is queued and the text is set there, as Qt requires for widgets.
        connect(&importacao, &vorn::ImportacaoItensVorn::Progresso, Label3, &QLabel::setText);
        // An optional hook, called while the run is set up but its thread not yet started, so that
        // whatever it connects or changes applies from the first line.
        if (AoIniciarImportacao) AoIniciarImportacao(importacao);
        // QThread::create only prepares the thread. The lambda refers to the local run object,
        // which is declared earlier and therefore outlives the thread object.
        std::unique_ptr<QThread> fio(QThread::create([&importacao] { importacao.Executa(); }));
        QEventLoop espera;
        // Connected before the start so that the end cannot be missed. The loop lives in this
        // thread, so quit arrives as a queued event: even a run that ends before exec is entered
        // still stops the loop once it spins.
        connect(fio.get(), &QThread::finished, &espera, &QEventLoop::quit);
        fio->start();
        espera.exec();
        // finished is emitted shortly before the thread has really ended, and destroying a QThread
        // that is still running aborts the program; wait closes that gap.
        fio->wait();
        // Cleared before the run object leaves its scope at the end of the turn, or a late click
        // on cancel would write into a dead object.
        importacao_ = nullptr;
        ResumoImportacao = importacao.Resumo;
        // First turn: no repeated lines, or a "no" to the question, ends the loop, while a "yes"
        // lets it go round with Substitui set. Second turn: the first term is already true, so the
        // loop ends without asking again.
        if (substitui || !ResumoImportacao.Repetida() ||
            !Rotinasgerais::Pergunta(QStringLiteral("este arquivo já foi importado: %1 linhas dele já estão na tabela "
                                                    "(mesmos ID, FOLHA, DATA, NUMDOC e ITEM).\n\nsubstitui os dados "
                                                    "importados antes")
                                         .arg(ResumoImportacao.repetidas)))
            break;
    }

    Label3->setVisible(false);
    ButtonCancela->setVisible(false);
    for (QPushButton* b : {Button1, Button2, Button3, Button12, BitBtn2}) b->setEnabled(true);
    const QString texto = ResumoImportacao.Texto(arquivo);
    // With no refused lines a plain message is enough; otherwise the summary is shown together
    // with the list of them.
    if (ResumoImportacao.recusadas.isEmpty()) ui::ShowMessage(texto);
    else TFrMensBrevanton2::Relata(texto, ResumoImportacao.recusadas);
}

void TFrImportaRelatVorn::ButtonCancelaClick() {
    // Only a request: the run ends by itself, and ImportaTxtItens then restores the buttons and
    // reports. Without a run the pointer is null and nothing happens.
    if (importacao_) importacao_->Interrompe = true;
}

// ============================================================ result pages

void TFrImportaRelatVorn::Mostra(PaginaResultado& p, const std::function<ui::DataSource*()>& consulta) {
    // The grid is released before the new query runs, which is why the query comes as a function
    // and not as a ready data source. Callers that depend on another grid's current row read it
    // before calling.
    dm().LiberaGrade(p.grade);
    ui::DataSource* ds = consulta();
    p.grade->setDataSource(ds);
    // Has to follow setDataSource, since the columns whose widths are limited come with the data.
    Rotinasgerais::LimitaLarguraColsDBGrid(p.grade, 300);
    PageControl1->setActivePage(p.pagina);
}

// Releases only the grid being left. Going back from row 4 (last field 3) shows the product totals
// with their query still bound; a negative value leads to the tools page.
void TFrImportaRelatVorn::Retorna(PaginaResultado& p) {
    dm().LiberaGrade(p.grade);
    PageControl1->setActivePage(p.volta < 0 ? TabSheet2 : resultados_[p.volta]->pagina);
}

void TFrImportaRelatVorn::Exporta(PaginaResultado& p) {
    fb::Query* q = p.grade->DataSet();
    // Nothing to export from a page whose query is missing or closed, so the click is ignored
    // without a message.
    if (!q || !q->Active()) return;
    ui::FileDialog& d = dm().SaveDialog1;
    d.Filter = QStringLiteral("arquivos csv (*.csv);;todos os arquivos (*.*)");
    d.InitialDir = Rotinasgerais::PastaExportaExcel();
    d.FileName = p.arquivo;
    if (!d.Execute()) return;
    // The export reads through the same query the grid shows and so moves its current row; the
    // bookmark brings the user back to the row they were on, if it is still valid.
    const fb::Query::Bookmark b = q->GetBookmark();
    Rotinasgerais::ExportaCsv(d.FileName, *q, false);
    if (q->BookmarkValid(b)) q->GotoBookmark(b);
}

void TFrImportaRelatVorn::ConsultaItens(const QString& ordem) {
    // Capturing by reference is enough here and in the methods below: Mostra calls the function
    // before it returns, while the arguments still exist. The two empty texts are the year and
    // month that ItensDoMesAno fills in.
    Mostra(*resultados_[0], [&] { return dm().CsMovVornItens(QString(), QString(), ordem); });
}

void TFrImportaRelatVorn::TotaisMensais(const QString& ordem) {
    Mostra(*resultados_[1], [&] { return dm().VornItensTotMensais(ordem); });
}

void TFrImportaRelatVorn::ItensDoMesAno(const QString& ordem) {
    // Year and month are copied out of the totals row first, so the detail query no longer depends
    // on where DBGrid2 stands.
    const QString ano = CampoAtual(DBGrid2, "ANO");
    const QString mes = CampoAtual(DBGrid2, "MES");
    Mostra(*resultados_[2], [&] { return dm().CsMovVornItens(ano, mes, ordem); });
}

void TFrImportaRelatVorn::TotaisPorProdutos(const QString& ordem) {
    Mostra(*resultados_[3], [&] { return dm().VornItensTotPorProds(ordem); });
}

void TFrImportaRelatVorn::ItensDoProduto(const QString& ordem) {
    // The product is identified by its description text, the only key taken from the totals row.
    const QString descricao = CampoAtual(DBGrid4, "DESCRICAO");
    Mostra(*resultados_[4], [&] { return dm().CsMovVornItensPorProduto(descricao, QString(), QString(), ordem); });
}

void TFrImportaRelatVorn::TotaisPorDocumento(const QString& ordem) {
    Mostra(*resultados_[5], [&] { return dm().VornItensTotPorNunDoc(ordem); });
}

void TFrImportaRelatVorn::ItensDoDocumento(const QString& ordem) {
    // Same path as for a product, keyed by the document number of the current totals row.
    const QString numDoc = CampoAtual(DBGrid6, "NUMDOC");
    Mostra(*resultados_[6], [&] { return dm().CsMovVornItensPorDocumento(numDoc, QString(), QString(), ordem); });
}

// Reloads the item list in the order of the clicked column while keeping the selected column and,
// where possible, the row. Both are noted before ConsultaItens, which releases the grid and binds
// it again.
void TFrImportaRelatVorn::ReordenaItens(const QString& coluna) {
    const int selecionada = DBGrid1->SelectedIndex();
    fb::Query* q = DBGrid1->DataSet();
    // -1 stands for no bookmark, when the grid has no open query; the b >= 0 test after the reload
    // keeps it from being used.
    const fb::Query::Bookmark b = q && q->Active() ? q->GetBookmark() : -1;
    ConsultaItens(coluna);
    // Fetched again because the pointer taken before the reload belongs to the earlier binding;
    // the bookmark is tested against this data set before use.
    q = DBGrid1->DataSet();
    if (q && b >= 0 && q->BookmarkValid(b)) q->GotoBookmark(b);
    DBGrid1->setSelectedIndex(selecionada);
}

void TFrImportaRelatVorn::Button5Click() {
    LabelItens->setText(QStringLiteral("MOVIMENTO DE ÍTENS DO Vorn"));
    ConsultaItens(QString());
}
void TFrImportaRelatVorn::Button8Click() { TotaisMensais(QString()); }
void TFrImportaRelatVorn::Button20Click() { TotaisPorProdutos(QString()); }
void TFrImportaRelatVorn::Button21Click() { TotaisPorDocumento(QString()); }
// The grid reports a column number, but the query is ordered by field name.
void TFrImportaRelatVorn::DBGrid1TitleClick(int coluna) { ReordenaItens(DBGrid1->Column(coluna).FieldName()); }
void TFrImportaRelatVorn::DBGrid2DblClick() { ItensDoMesAno(QString()); }
void TFrImportaRelatVorn::DBGrid4DblClick() { ItensDoProduto(QString()); }
void TFrImportaRelatVorn::DBGrid6DblClick() { ItensDoDocumento(QString()); }

// ======================================================= substitution pairs

QList<vorn::ParSubstituicao> TFrImportaRelatVorn::Pares() const {
    // Rows are matched by index and the shorter list sets the end: three texts with two
    // substitutes give two pairs. The row order is kept, since SubstituiTextos gives precedence by
    // it.
    QList<vorn::ParSubstituicao> r;
    for (int i = 0; i < ListBox1->count() && i < ListBox2->count(); ++i)
        r.append({ListBox1->item(i)->text(), ListBox2->item(i)->text()});
    return r;
}

void TFrImportaRelatVorn::BitBtn7Click() {
    // Taken without trimming, because blanks count: these texts are there to replace runs of
    // blanks inside descriptions.
    const QString texto = Edit5->text();
    const QString substituto = Edit6->text();
    if (texto.isEmpty()) {
        ui::ShowMessage(QStringLiteral("indique texto a ser substituído"));
        return;
    }
    // An empty substitute is refused, so a pair typed here cannot simply delete text.
    if (substituto.isEmpty()) {
        ui::ShowMessage(QStringLiteral("indique texto SUBSTITUTO"));
        return;
    }
    // The comparison ignores case, so "Item" is refused when "ITEM" is already listed. It runs
    // before either list is touched, which keeps the rows paired.
    for (int i = 0; i < ListBox1->count(); ++i)
        if (ListBox1->item(i)->text().compare(texto, Qt::CaseInsensitive) == 0) {
            ui::ShowMessage(QStringLiteral("texto [") + texto + QStringLiteral(" já foi registrado para alteração"));
            return;
        }
    // Both lists grow in the same step; an item added to only one would shift every later pair.
    ListBox1->addItem(text::TextoParaJanela(texto));
    ListBox2->addItem(text::TextoParaJanela(substituto));
    Edit5->clear();
    Edit6->clear();
    // Put in: nothing of the pair is left to lose.
    registros::MarcaPreenchido(Edit5);
}

// Copies the pair to the edit boxes and leaves it in the lists. As BitBtn7Click refuses a text
// already listed, a new substitute for the same text can be put in only after Button19 has taken
// the old row out.
void TFrImportaRelatVorn::ListBox1DblClick() {
    const int i = ListBox1->currentRow();
    if (i < 0) return;
    Edit5->setText(ListBox1->item(i)->text());
    Edit6->setText(i < ListBox2->count() ? ListBox2->item(i)->text() : QString());
    // The pair as the lists hold it is no typing.
    registros::MarcaPreenchido(Edit5);
}

void TFrImportaRelatVorn::Button19Click() {
    // The current row of ListBox1 decides; what is selected in ListBox2 has no influence.
    const int i = ListBox1->currentRow();
    if (i < 0) return;
    if (!Rotinasgerais::Pergunta(QStringLiteral("exclui o texto ") + ListBox1->item(i)->text())) return;
    // takeItem hands the item over to the caller, so it must be deleted here. The same row is then
    // taken from the second list to keep the pairs aligned.
    delete ListBox1->takeItem(i);
    if (i < ListBox2->count()) delete ListBox2->takeItem(i);
    ListasApagadas();
}

void TFrImportaRelatVorn::Button16Click() {
    if (!Rotinasgerais::Pergunta(QStringLiteral("apaga listas abaixo"))) return;
    ListBox1->clear();
    ListBox2->clear();
    ListasApagadas();
}

void TFrImportaRelatVorn::ListasApagadas() {
    // Lists the user emptied hold nothing to lose.
    if (ListBox1->count() == 0 && ListBox2->count() == 0) registros::MarcaPreenchido(ListBox1);
}

// Sets up one of the module's shared dialogs without opening it; the caller fetches the same
// dialog again and executes it. Both directions propose the same folder and file name.
void TFrImportaRelatVorn::PreparaDialogoLista(bool salvar) {
    ui::FileDialog& d = salvar ? dm().SaveDialog1 : dm().OpenDialog1;
    d.Filter = kFiltroTxt;
    d.InitialDir = Rotinasgerais::PastaTmp();
    d.FileName = QStringLiteral("SubstituirTexto.txt");
}

void TFrImportaRelatVorn::Button17Click() {
    PreparaDialogoLista(true);
    if (!Rotinasgerais::Pergunta(QStringLiteral("SALVA listas abaixo"))) return;
    const QList<vorn::ParSubstituicao> pares = Pares();
    // With no complete pair the method ends before the dialog, so an empty list file is never
    // written over an existing one.
    if (pares.isEmpty()) return;
    ui::FileDialog& d = dm().SaveDialog1;
    if (!d.Execute()) return;
    QString nome = d.FileName;
    // A name typed without an extension gets one: "lista" becomes "lista.txt", while "lista.dat"
    // stays as it is.
    if (QFileInfo(nome).suffix().isEmpty()) nome += QStringLiteral(".txt");
    // Raises Rotinasgerais::Erro when the file cannot be written. The marking below is then not
    // reached and the pairs still count as unsaved.
    vorn::GravaListaSubstituicao(nome, pares);
    registros::MarcaPreenchido(ListBox1);
    Rotinasgerais::PerguntaSeAbre(QStringLiteral("ARQUIVO [") + nome + QStringLiteral("]SALVO.\nQuer vê-lo"), nome);
}

void TFrImportaRelatVorn::Button18Click() {
    PreparaDialogoLista(false);
    // A "yes" replaces the present pairs by those of the file; a "no" keeps them, and the pairs
    // read are added after them.
    if (Rotinasgerais::Pergunta(QStringLiteral("apaga listas abaixo"))) {
        ListBox1->clear();
        ListBox2->clear();
        ListasApagadas();
    }
    // Pairs not saved before stay to be asked for with those read.
    const registros::PainelDigitado* guarda = registros::PainelDigitado::De(PainelListas);
    // Noted after the question and before anything is added. Lists just emptied were marked by
    // ListasApagadas and give false; unsaved pairs that were kept give true, and the marking at
    // the end is then skipped so that they are still asked for.
    const bool naoSalvas = guarda && guarda->TemDigitacao();
    ui::FileDialog& d = dm().OpenDialog1;
    if (!d.Execute()) return;
    vorn::ListaSubstituicao lida;
    try {
        // The file is read whole into a local before the lists are touched, so a refused line or
        // an unreadable file shows its message and adds no pair.
        lida = vorn::LeListaSubstituicao(d.FileName);
    } catch (const Rotinasgerais::Erro& e) {
        ui::ShowMessage(e.message());
        return;
    }
    for (const vorn::ParSubstituicao& p : std::as_const(lida.pares)) {
        // Added in file order behind any pairs kept, and that order decides which one wins when a
        // line holds several of the texts.
        ListBox1->addItem(text::TextoParaJanela(p.first));
        ListBox2->addItem(text::TextoParaJanela(p.second));
    }
    if (!naoSalvas) registros::MarcaPreenchido(ListBox1);
    // A notice, not a failure: it is shown once the pairs are already in the lists.
    if (!lida.aviso.isEmpty()) ui::ShowMessage(lida.aviso);
}
