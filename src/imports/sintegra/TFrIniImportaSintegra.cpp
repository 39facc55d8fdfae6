/*
 * Builds and drives the modal window that imports SINTEGRA text files, one at a time or by whole
 * folders, and then lists and exports what was stored. The constructor lays out nested page
 * controls; Execute checks VarDbImpSinte, opens the database and shows the menu page, and the
 * click handlers move from page to page. Data comes through dmdbsint(): a handler releases a grid,
 * asks for a new data source and binds it. Both import runs share the importando_ state, which
 * locks the buttons and keeps the window from closing. The paginas_ and paginas60_ tables tie each
 * record tab to its grid and to the call that fills it.
 */
#include "imports/sintegra/TFrIniImportaSintegra.h"

#include "common/JanelaSobDemanda.h"
#include "common/RotuloCaminho.h"
#include "common/Rotinasgerais.h"
#include "common/RotuloCabecalho.h"
#include "common/RotinasgeraisArquivos.h"
#include "common/TFrAguarde.h"
#include "common/TFrDlgDiretorio.h"
#include "fb/Error.h"
#include "fb/Query.h"
#include "imports/sintegra/LeituraSintegra.h"
#include "imports/sintegra/TIniLibSintegra.h"
#include "imports/sintegra/TVarDbImpSinte.h"
#include "imports/sintegra/Tdmdbsint.h"
#include "queries/builder/TFrMontaSql.h"
#include "common/Geralbrevanton_4.h"
#include "records/TInfServico.h"
#include "text/Cp1252.h"
#include "text/TextoNaJanela.h"
#include "ui/CloseRequest.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/EscritorArquivo.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

TFrIniImportaSintegra* FrIniImportaSintegra = nullptr;

namespace {

// Each string holds two filters split by ";;", the Qt file dialog form, so the user can switch
// from the expected extension to all files.
const QString kFiltroTxt = QStringLiteral("arquivos txt (*.txt);;todos os arquivos (*.*)");
const QString kFiltroHtml = QStringLiteral("arquivos html (*.html *.php);;todos os arquivos (*.*)");
const QString kFiltroCsv = QStringLiteral("arquivos csv (*.csv);;todos os arquivos (*.*)");
// Joined to the application's folder in two places, Execute for dmdbsint().PastaLog and
// Button7Click for the folder run's list, so both point at the same log folder. Change it here and
// the two stay together.
const QString kLogPastas = QStringLiteral("LOG_IMPORTA_SINTEGRA");

// Returns the program's shared settings object when there is one. The static local is constructed
// on the first call even if the shared one exists, and it lives until the program ends, so the
// returned reference stays valid.
TIniLibSintegra& Ini() {
    // The settings file is found again at every call: a local instance reads
    // the same file when the program made none (a test).
    static TIniLibSintegra local;
    return IniLibSintegra ? *IniLibSintegra : local;
}

QPushButton* Botao(QWidget* pai, const QString& nome, const QString& texto) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    // Push buttons inside a QDialog are auto-default unless told otherwise, and Enter typed in a
    // field such as Edit1 would then press one of them, perhaps starting an import.
    b->setAutoDefault(false);
    return b;
}

QLabel* Rotulo(QWidget* pai, const QString& nome, const QString& texto) {
    auto* l = new QLabel(texto, pai);
    l->setObjectName(nome);
    return l;
}

// Made without a parent: the caller adds the page to a PageControl with addPage, and that is where
// it becomes part of the window. A page created here and not added would belong to nobody.
QWidget* Pagina(const QString& nome) {
    auto* p = new QWidget;
    p->setObjectName(nome);
    return p;
}

ui::PageControl* Paginas(QWidget* pai, const QString& nome) {
    auto* pc = new ui::PageControl(pai);
    pc->setObjectName(nome);
    return pc;
}

ui::DBGrid* Grade(QWidget* pai, const QString& nome) {
    auto* g = new ui::DBGrid(pai);
    g->setObjectName(nome);
    return g;
}

// Reads one column of the query's current row, not of a row passed in. With no query, a closed one
// or one at its end it gives an empty string, the same answer as a blank column, so callers that
// must tell the two apart ask TemLinha first. Trimming keeps column padding out of values used as
// keys.
QString Campo(ui::DBGrid* grade, const char* nome) {
    fb::Query* q = grade->DataSet();
    if (!q || !q->Active() || q->Eof()) return QString();
    return q->FieldByName(QString::fromLatin1(nome)).AsString().trimmed();
}

// Guards the double-click handlers: an empty grid can still be double-clicked, and without this
// test they would open a detail list for an empty key.
bool TemLinha(ui::DBGrid* grade) {
    fb::Query* q = grade->DataSet();
    return q && q->Active() && !q->Eof();
}

}  // namespace

// ======================================================================= build

TFrIniImportaSintegra::TFrIniImportaSintegra(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrIniImportaSintegra"));
    setWindowTitle(QStringLiteral("IMPORTA SINTEGRA - VERSÃO 2"));
    resize(1000, 700);
    auto* raiz = new QVBoxLayout(this);
    // The audit's heading: elided, whole in the tooltip, where the window is narrower.
    Label44 = new RotuloCabecalho(this);
    Label44->setObjectName(QStringLiteral("Label44"));
    QFont f = Label44->font();
    f.setBold(true);
    Label44->setFont(f);
    raiz->addWidget(Label44);
    PageControl1 = Paginas(this, QStringLiteral("PageControl1"));
    raiz->addWidget(PageControl1, 1);

    // PageControl1 must exist before these calls, since each adds its own page to it. They also
    // create the inner page controls handed to EscondeAbas below, so that block cannot move above
    // them.
    MontaMenu();
    MontaArquivo();
    MontaConsultas();
    MontaPastas();

    // These five page controls are moved from code, by the buttons. PageControlTab3_3 and
    // PageControlReg60 are left out on purpose of this list, because the user picks a record type
    // by its tab.
    Rotinasgerais::EscondeAbas(PageControl1);
    Rotinasgerais::EscondeAbas(PageControlTab2);
    Rotinasgerais::EscondeAbas(PageControlTab3);
    Rotinasgerais::EscondeAbas(PageControlTab3_2);
    Rotinasgerais::EscondeAbas(PageControlTab3_4);
    PageControl1->setActivePage(TabSheet1);
}

// Nothing to free by hand: the widgets are children of this dialog, directly or through their
// pages, and Qt deletes children with their parent.
TFrIniImportaSintegra::~TFrIniImportaSintegra() = default;

void TFrIniImportaSintegra::MontaMenu() {
    TabSheet1 = Pagina(QStringLiteral("TabSheet1"));
    auto* l = new QVBoxLayout(TabSheet1);
    BitBtn11 = Botao(TabSheet1, QStringLiteral("BitBtn11"), QStringLiteral("IMPORTAR DETERMINADO ARQUIVO"));
    BitBtn16 = Botao(TabSheet1, QStringLiteral("BitBtn16"), QStringLiteral("IMPORTAR TODOS OS ARQUIVOS DAS PASTAS"));
    BitBtn17 = Botao(TabSheet1, QStringLiteral("BitBtn17"), QStringLiteral("CONSULTAS"));
    BitBtn19 = Botao(TabSheet1, QStringLiteral("BitBtn19"), QStringLiteral("&Retornar"));
    l->addStretch(1);
    for (QPushButton* b : {BitBtn11, BitBtn16, BitBtn17}) {
        b->setMinimumSize(360, 40);
        l->addWidget(b, 0, Qt::AlignHCenter);
    }
    l->addStretch(1);
    l->addWidget(BitBtn19, 0, Qt::AlignRight);
    PageControl1->addPage(TabSheet1, QStringLiteral("TabSheet1"));
    // Passing this as the context object ties the connection to the dialog's life, so the lambda
    // is not called once the dialog is gone. The other Monta methods connect their buttons in the
    // same way.
    connect(BitBtn11, &QPushButton::clicked, this, [this] { BitBtn11Click(); });
    connect(BitBtn16, &QPushButton::clicked, this, [this] { BitBtn16Click(); });
    connect(BitBtn17, &QPushButton::clicked, this, [this] { BitBtn17Click(); });
    connect(BitBtn19, &QPushButton::clicked, this, [this] { BitBtn19Click(); });
}

// Two inner pages: TabSheet2_1 chooses and imports one file, TabSheet2_2 shows its text. The
// buttons of the first work on the path in Edit1, whether it was typed or picked with Button1.
void TFrIniImportaSintegra::MontaArquivo() {
    TabSheet2 = Pagina(QStringLiteral("TabSheet2"));
    auto* l2 = new QVBoxLayout(TabSheet2);
    PageControlTab2 = Paginas(TabSheet2, QStringLiteral("PageControlTab2"));
    l2->addWidget(PageControlTab2);

    TabSheet2_1 = Pagina(QStringLiteral("TabSheet2_1"));
    {
        auto* l = new QVBoxLayout(TabSheet2_1);
        auto* linha = new QHBoxLayout;
        Edit1 = new QLineEdit(TabSheet2_1);
        Edit1->setObjectName(QStringLiteral("Edit1"));
        Button1 = Botao(TabSheet2_1, QStringLiteral("Button1"), QStringLiteral("<<---"));
        linha->addWidget(Edit1, 1);
        linha->addWidget(Button1);
        l->addLayout(linha);
        auto* botoes = new QHBoxLayout;
        Button2 = Botao(TabSheet2_1, QStringLiteral("Button2"), QStringLiteral("IMPORTA arquivo"));
        Button3 = Botao(TabSheet2_1, QStringLiteral("Button3"), QStringLiteral("VER O TEXTO"));
        ButtonCancela2 = Botao(TabSheet2_1, QStringLiteral("ButtonCancela2"), QStringLiteral("Cancela"));
        // Enabled by Importando(true) and disabled again by Importando(false), so it can be
        // pressed during a run and at no other time.
        ButtonCancela2->setEnabled(false);
        botoes->addWidget(Button2);
        botoes->addWidget(Button3);
        botoes->addWidget(ButtonCancela2);
        botoes->addStretch(1);
        l->addLayout(botoes);
        ProgressBar2 = new QProgressBar(TabSheet2_1);
        ProgressBar2->setObjectName(QStringLiteral("ProgressBar2"));
        // Stays hidden until Button2Click shows it for the length of one import.
        ProgressBar2->setVisible(false);
        l->addWidget(ProgressBar2);
        l->addStretch(1);
        BitBtn18 = Botao(TabSheet2_1, QStringLiteral("BitBtn18"), QStringLiteral("&Retornar"));
        l->addWidget(BitBtn18, 0, Qt::AlignRight);
    }
    PageControlTab2->addPage(TabSheet2_1, QStringLiteral("TabSheet2_1"));

    TabSheet2_2 = Pagina(QStringLiteral("TabSheet2_2"));
    {
        auto* l = new QVBoxLayout(TabSheet2_2);
        // The file shown: elided in the middle, whole in the tooltip.
        Label43 = new RotuloCaminho(TabSheet2_2);
        Label43->setObjectName(QStringLiteral("Label43"));
        l->addWidget(Label43);
        Memo1 = new QPlainTextEdit(TabSheet2_2);
        Memo1->setObjectName(QStringLiteral("Memo1"));
        Memo1->setReadOnly(true);
        // SINTEGRA records are fixed-width lines. Without wrapping, and with a fixed-pitch font,
        // one record stays on one line and the same field falls in the same column all the way
        // down.
        Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
        Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        QFont mono(QStringLiteral("Monospace"));
        // The hint lets Qt choose another typewriter-style font where no family called Monospace
        // is installed.
        mono.setStyleHint(QFont::TypeWriter);
        Memo1->setFont(mono);
        l->addWidget(Memo1, 1);
        BitBtn1 = Botao(TabSheet2_2, QStringLiteral("BitBtn1"), QStringLiteral("&Retornar"));
        l->addWidget(BitBtn1, 0, Qt::AlignRight);
    }
    PageControlTab2->addPage(TabSheet2_2, QStringLiteral("TabSheet2_2"));
    PageControl1->addPage(TabSheet2, QStringLiteral("TabSheet2"));

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(ButtonCancela2, &QPushButton::clicked, this, [this] { ButtonCancelaClick(); });
    connect(BitBtn18, &QPushButton::clicked, this, [this] { BitBtn18Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

// Builds five inner pages: the menu of consultations, the company and month lists, the record
// tabs, the stock and the entry notes. The record tabs and the stock are filled by MontaRegistros
// and MontaEstoque, which receive a page already created and connect their own buttons.
void TFrIniImportaSintegra::MontaConsultas() {
    TabSheet3 = Pagina(QStringLiteral("TabSheet3"));
    auto* l3 = new QVBoxLayout(TabSheet3);
    Panel3 = Rotulo(TabSheet3, QStringLiteral("Panel3"), QStringLiteral("CONSULTAS"));
    Panel3->setAlignment(Qt::AlignCenter);
    Panel3->setFrameShape(QFrame::Panel);
    l3->addWidget(Panel3);
    PageControlTab3 = Paginas(TabSheet3, QStringLiteral("PageControlTab3"));
    l3->addWidget(PageControlTab3, 1);

    TabSheet3_1 = Pagina(QStringLiteral("TabSheet3_1"));
    {
        auto* l = new QVBoxLayout(TabSheet3_1);
        Button5 = Botao(TabSheet3_1, QStringLiteral("Button5"), QStringLiteral("MONTA SQL"));
        Button8 = Botao(TabSheet3_1, QStringLiteral("Button8"), QStringLiteral("SELECIONA EMPRESA / EXERCÍCIO"));
        Button15 = Botao(TabSheet3_1, QStringLiteral("Button15"), QStringLiteral("APURA ESTOQUE"));
        Button17 = Botao(TabSheet3_1, QStringLiteral("Button17"), QStringLiteral("NOTAS DE ENTRADAS"));
        BitBtn2 = Botao(TabSheet3_1, QStringLiteral("BitBtn2"), QStringLiteral("&Retornar"));
        l->addStretch(1);
        for (QPushButton* b : {Button5, Button8, Button15, Button17}) {
            b->setMinimumSize(360, 36);
            l->addWidget(b, 0, Qt::AlignHCenter);
        }
        l->addStretch(1);
        l->addWidget(BitBtn2, 0, Qt::AlignRight);
    }
    PageControlTab3->addPage(TabSheet3_1, QStringLiteral("TabSheet3_1"));

    TabSheet3_2 = Pagina(QStringLiteral("TabSheet3_2"));
    {
        auto* l = new QVBoxLayout(TabSheet3_2);
        // The company list and the month list sit in a page control of their own, so going from
        // months back to companies leaves the outer page as it is and the company grid still open.
        PageControlTab3_2 = Paginas(TabSheet3_2, QStringLiteral("PageControlTab3_2"));
        l->addWidget(PageControlTab3_2);
        TabSheet3_2_1 = Pagina(QStringLiteral("TabSheet3_2_1"));
        auto* l1 = new QVBoxLayout(TabSheet3_2_1);
        l1->addWidget(Rotulo(TabSheet3_2_1, QStringLiteral("Label5"), QStringLiteral("DUPLO CLQUE ABAIXO PARA VER MESES")));
        DBGrid1 = Grade(TabSheet3_2_1, QStringLiteral("DBGrid1"));
        l1->addWidget(DBGrid1, 1);
        BitBtn3 = Botao(TabSheet3_2_1, QStringLiteral("BitBtn3"), QStringLiteral("&Retornar"));
        l1->addWidget(BitBtn3, 0, Qt::AlignRight);
        PageControlTab3_2->addPage(TabSheet3_2_1, QStringLiteral("TabSheet3_2_1"));
        TabSheet3_2_2 = Pagina(QStringLiteral("TabSheet3_2_2"));
        auto* l2 = new QVBoxLayout(TabSheet3_2_2);
        DBGrid2 = Grade(TabSheet3_2_2, QStringLiteral("DBGrid2"));
        l2->addWidget(DBGrid2, 1);
        BitBtn4 = Botao(TabSheet3_2_2, QStringLiteral("BitBtn4"), QStringLiteral("&Retornar"));
        l2->addWidget(BitBtn4, 0, Qt::AlignRight);
        PageControlTab3_2->addPage(TabSheet3_2_2, QStringLiteral("TabSheet3_2_2"));
    }
    PageControlTab3->addPage(TabSheet3_2, QStringLiteral("TabSheet3_2"));

    TabSheet3_3 = Pagina(QStringLiteral("TabSheet3_3"));
    MontaRegistros(TabSheet3_3);
    PageControlTab3->addPage(TabSheet3_3, QStringLiteral("TabSheet3_3"));

    TabSheet3_4 = Pagina(QStringLiteral("TabSheet3_4"));
    MontaEstoque(TabSheet3_4);
    PageControlTab3->addPage(TabSheet3_4, QStringLiteral("TabSheet3_4"));

    TabSheet3_5 = Pagina(QStringLiteral("TabSheet3_5"));
    {
        auto* l = new QVBoxLayout(TabSheet3_5);
        l->addWidget(Rotulo(TabSheet3_5, QStringLiteral("Label45"), QStringLiteral("NOTAS DE ENTRADAS")));
        DBGrid12 = Grade(TabSheet3_5, QStringLiteral("DBGrid12"));
        l->addWidget(DBGrid12, 1);
        BitBtn21 = Botao(TabSheet3_5, QStringLiteral("BitBtn21"), QStringLiteral("&Retornar"));
        l->addWidget(BitBtn21, 0, Qt::AlignRight);
    }
    PageControlTab3->addPage(TabSheet3_5, QStringLiteral("TabSheet3_5"));
    PageControl1->addPage(TabSheet3, QStringLiteral("TabSheet3"));

    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(Button8, &QPushButton::clicked, this, [this] { Button8Click(); });
    connect(Button15, &QPushButton::clicked, this, [this] { Button15Click(); });
    connect(Button17, &QPushButton::clicked, this, [this] { Button17Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    // The clicked index is dropped: the handler reads the query's current row through Campo. The
    // grid's selected row and the query's position therefore have to agree when the double click
    // arrives.
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { DBGrid1DblClick(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(DBGrid2, &QAbstractItemView::doubleClicked, this, [this] { DBGrid2DblClick(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    connect(BitBtn21, &QPushButton::clicked, this, [this] { BitBtn21Click(); });
}

// Builds the page for one table row: title, grid, count line. The row must have a grid, since it
// is used without a test; that is why MontaRegistros handles entry 9, whose grid is null, by
// itself.
QWidget* TFrIniImportaSintegra::CriaPaginaRegistro(const PaginaRegistro& p, QWidget* pai) {
    auto* pagina = new QWidget(pai);
    pagina->setObjectName(QStringLiteral("TabSheetReg_") + QString::number(p.indice));
    auto* l = new QVBoxLayout(pagina);
    auto* painel = Rotulo(pagina, QStringLiteral("PanelReg_") + QString::number(p.indice), p.painel);
    painel->setAlignment(Qt::AlignCenter);
    painel->setFrameShape(QFrame::Panel);
    l->addWidget(painel);
    // The grid was created as a child of the outer page, before the tables were filled. It moves
    // here so that it belongs to the tab that shows it.
    p.grade->setParent(pagina);
    l->addWidget(p.grade, 1);
    // Kept as the window has them: nothing fills the record count.
    auto* total = new QHBoxLayout;
    total->addWidget(new QLabel(QStringLiteral("Total de Registros"), pagina));
    auto* campo = new QLineEdit(pagina);
    campo->setObjectName(QStringLiteral("EditTotalReg_") + QString::number(p.indice));
    campo->setReadOnly(true);
    campo->setMaximumWidth(120);
    total->addWidget(campo);
    total->addStretch(1);
    l->addLayout(total);
    return pagina;
}

// The order inside matters: grids first, then the tables that store their pointers, then the tabs
// made from the tables, and last the signal connections.
void TFrIniImportaSintegra::MontaRegistros(QWidget* pagina) {
    auto* l = new QVBoxLayout(pagina);
    auto* topo = new QHBoxLayout;
    BitBtn5 = Botao(pagina, QStringLiteral("BitBtn5"), QStringLiteral("&Retornar"));
    Button18 = Botao(pagina, QStringLiteral("Button18"), QStringLiteral("Exporta Planilha"));
    topo->addWidget(Button18);
    topo->addStretch(1);
    topo->addWidget(BitBtn5);
    l->addLayout(topo);
    PageControlTab3_3 = Paginas(pagina, QStringLiteral("PageControlTab3_3"));
    l->addWidget(PageControlTab3_3, 1);

    // Short form for the 23 grids below, all created under the outer page for now;
    // CriaPaginaRegistro moves each one to its tab.
    auto g = [pagina](const char* nome) { return Grade(pagina, QString::fromLatin1(nome)); };
    DBGridTipo10 = g("DBGridTipo10");
    DBGridTipo11 = g("DBGridTipo11");
    DBGridTipo50 = g("DBGridTipo50");
    DBGridTipo51 = g("DBGridTipo51");
    DBGridTipo53 = g("DBGridTipo53");
    DBGridTipo54 = g("DBGridTipo54");
    DBGridTipo55 = g("DBGridTipo55");
    DBGridTipo56 = g("DBGridTipo56");
    DBGridTipo57 = g("DBGridTipo57");
    DBGridTipo60m = g("DBGridTipo60m");
    DBGridTipo60a = g("DBGridTipo60a");
    DBGridTipo60r = g("DBGridTipo60r");
    DBGrid27 = g("DBGrid27");
    DBGridTipo61 = g("DBGridTipo61");
    DBGridTipo70 = g("DBGridTipo70");
    DBGridTipo71 = g("DBGridTipo71");
    DBGridTipo74 = g("DBGridTipo74");
    DBGridTipo75 = g("DBGridTipo75");
    DBGridTipo76 = g("DBGridTipo76");
    DBGridTipo77 = g("DBGridTipo77");
    DBGridTipo85 = g("DBGridTipo85");
    DBGridTipo86 = g("DBGridTipo86");
    DBGridTipo90 = g("DBGridTipo90");

    // The record pages in page order. Types the import keeps as raw lines
    // list the file's lines of that type.
    paginas_ = {
        {0, "reg 10", DBGridTipo10, "Identificação Estabelecimento", &Tdmdbsint::AbreCsTipo10, nullptr},
        {1, "reg 11", DBGridTipo11, "Complemento Identificação Estabelecimento", &Tdmdbsint::AbreCsTipo11, nullptr},
        {2, "reg 50", DBGridTipo50, "Notas Fiscais, Valores de ICMS", &Tdmdbsint::AbreCsTipo50, nullptr},
        {3, "reg 51", DBGridTipo51, "Notas Fiscais - Valores de IPI", &Tdmdbsint::AbreCsTipo51, nullptr},
        {4, "reg 53", DBGridTipo53, "Notas Fiscais - Valores de Substituição Tributária", &Tdmdbsint::AbreCsTipo53, nullptr},
        {5, "reg  54", DBGridTipo54, "Ìtens das Notas Fiscais", &Tdmdbsint::AbreCsTipo54, nullptr},
        {6, "reg 55", DBGridTipo55, "Guias Nacional de Recolhimento  (GNRE)", &Tdmdbsint::AbreCsTipo55, nullptr},
        {7, "reg 56", DBGridTipo56, "OPERAÇÕES COM VEÍCULOS AUTOMOTORES NOVOS", nullptr, "56"},
        {8, "reg 57", DBGridTipo57, "NÚMERO DE LOTE DE FABRICAÇÃO DE PRODUTO", nullptr, "57"},
        {9, "regs 60", nullptr, "Valores de Cupons Fiscais de Saídas", nullptr, nullptr},
        {10, "reg 61", DBGridTipo61, "RESUMO MENSAL POR ITEM CONSTANTES DE NFVC (NÃO ECF)", &Tdmdbsint::AbreCsTipo61, nullptr},
        {11, "reg 70", DBGridTipo70, "DOCTOS DE SERVIÇOS DE TRANSPORTES- TODOS OS MODOS", nullptr, "70"},
        {12, "reg 71", DBGridTipo71, "INFORMAÇÕES DA CARGA TRANSPORTADA (detalhes dos registros 70)", nullptr, "71"},
        {13, "reg 74", DBGridTipo74, "Registro de Inventário", &Tdmdbsint::AbreCsTipo74, nullptr},
        {14, "reg 75", DBGridTipo75, "Cadastro de Produtos e Servicos", &Tdmdbsint::AbreCsTipo75, nullptr},
        {15, "reg 76", DBGridTipo76, "NOTAS FISCAIS DE SERVIÇOS DE COMUNICAÇÕES", nullptr, "76"},
        {16, "reg 77", DBGridTipo77,
         "DETALHES DAS NOTAS FISCAIS DE SERVIÇOS DE COMUNICAÇÕES (tipos de serviços de comunicações)", nullptr, "77"},
        {17, "reg 85", DBGridTipo85, "INFORMAÇÕES DE EXPORTAÇÕES", nullptr, "85"},
        {18, "reg 86", DBGridTipo86, "INFORMAÇÕES COMPLEMENTARES DE EXPORTAÇÕES", nullptr, "86"},
        {19, "reg 90", DBGridTipo90, "TOTALIZADORES DO ARQUIVO", &Tdmdbsint::AbreCsTipo90, nullptr},
    };
    // Rows of both tables hold the tab index, its caption, the grid, the title, the Tdmdbsint
    // method that opens the list, and a raw record type. A row has either the method or the raw
    // type, and ExibeRegistrosArquivo chooses by which one is set. Entry 9 above has neither, and
    // no grid, because it stands for the group of tabs listed here.
    paginas60_ = {
        {0, "        reg 60 - Mestre        ", DBGridTipo60m, "Identificador de Máquina ECF e PDV do Estabelecimento",
         &Tdmdbsint::AbreCsTipo60M, nullptr},
        {1, "      reg 60 - Analitico      ", DBGridTipo60a, "Totais Por Tipo de Tributação de Cada ECF ou PDV",
         &Tdmdbsint::AbreCsTipo60A, nullptr},
        {2, "  Reg 60 - Resumo Mensal  ", DBGridTipo60r,
         "Totais por Estabelecimento/Mes de produtos movimentados pelas ECF´s do Estabelecimento",
         &Tdmdbsint::AbreCsTipo60R, nullptr},
        {3, "TabSheet30", DBGrid27, "", nullptr, "60"},
    };

    // Tabs are added in table order, and the index in each row is later compared with
    // ActivePageIndex. Row order and index must therefore stay equal: a row inserted in the middle
    // means renumbering those after it, and also the 9 tested here and in ObtemGridRegistro and
    // the 20 in AtualizaExportaPlanilha.
    for (const PaginaRegistro& p : paginas_) {
        if (p.indice != 9) {
            PageControlTab3_3->addPage(CriaPaginaRegistro(p, PageControlTab3_3), QLatin1Char(' ') + p.legenda + QLatin1Char(' '));
            continue;
        }
        // The tab for type 60 holds a second page control instead of a grid, with one inner tab
        // for each row of paginas60_.
        auto* sessenta = new QWidget(PageControlTab3_3);
        sessenta->setObjectName(QStringLiteral("TabSheetReg_9"));
        auto* l60 = new QVBoxLayout(sessenta);
        auto* painel = Rotulo(sessenta, QStringLiteral("PanelReg_9"), p.painel);
        painel->setAlignment(Qt::AlignCenter);
        painel->setFrameShape(QFrame::Panel);
        l60->addWidget(painel);
        PageControlReg60 = Paginas(sessenta, QStringLiteral("PageControlReg60"));
        l60->addWidget(PageControlReg60, 1);
        for (const PaginaRegistro& q : paginas60_) {
            QWidget* w = CriaPaginaRegistro(q, PageControlReg60);
            // CriaPaginaRegistro named this page TabSheetReg_0 to TabSheetReg_3, names the first
            // outer tabs already have. Renaming it keeps lookups by object name from finding the
            // wrong page.
            w->setObjectName(QStringLiteral("TabSheetReg60_") + QString::number(q.indice));
            PageControlReg60->addPage(w, q.legenda);
        }
        PageControlTab3_3->addPage(sessenta, QLatin1Char(' ') + p.legenda + QLatin1Char(' '));
    }

    // "CONSULTAS TESTE": the consultations nothing computes yet, with their
    // result pages; the buttons are disabled so none of them seems to run.
    auto* teste = new QWidget(PageControlTab3_3);
    // Named 20 because the table fills tabs 0 to 19 and this one is added right after them.
    teste->setObjectName(QStringLiteral("TabSheetReg_20"));
    {
        auto* lt = new QHBoxLayout(teste);
        auto* botoes = new QVBoxLayout;
        const char* legendas[] = {"Compara totais regs 60M x 60A", "Registros 75 duplicados", "Não cadastrados reg75",
                                  "Simula Recibo Sintegra", "Registros Tipo60A por alíquota"};
        int n = 0;
        for (const char* legenda : legendas) {
            // The counter goes up before it is used, so the names run from ButtonTeste1 to
            // ButtonTeste5. The captions hold accented letters, hence the UTF-8 conversion.
            QPushButton* b = Botao(teste, QStringLiteral("ButtonTeste") + QString::number(++n), QString::fromUtf8(legenda));
            b->setEnabled(false);
            b->setToolTip(QStringLiteral("consulta ainda não disponível"));
            botoes->addWidget(b);
            BotoesConsultasTeste.push_back(b);
        }
        botoes->addStretch(1);
        lt->addLayout(botoes);
        auto* resultados = Paginas(teste, QStringLiteral("PageControlTeste"));
        // Adds a result page with its caption label and gives back the page and its layout, so
        // that each block below appends just what is particular to it.
        auto resultado = [&](const char* nome, const char* rotulo) {
            QWidget* r = Pagina(QString::fromLatin1(nome));
            auto* lr = new QVBoxLayout(r);
            lr->addWidget(new QLabel(QString::fromUtf8(rotulo), r));
            resultados->addPage(r, QString::fromUtf8(rotulo));
            return std::make_pair(r, lr);
        };
        {
            auto [r, lr] = resultado("TabSheetTeste1", "Compara totais regs 60M x 60A");
            lr->addWidget(new QCheckBox(QStringLiteral("Com diferenças"), r));
            lr->addStretch(1);
            lr->addWidget(Botao(r, QStringLiteral("BitBtnTeste1"), QStringLiteral("&Retornar")), 0, Qt::AlignRight);
        }
        {
            auto [r, lr] = resultado("TabSheetTeste2", "Registros 75 duplicados");
            lr->addWidget(new QCheckBox(QStringLiteral("Somente Duplicados"), r));
            lr->addStretch(1);
            lr->addWidget(Botao(r, QStringLiteral("BitBtnTeste2"), QStringLiteral("&Retornar")), 0, Qt::AlignRight);
        }
        {
            auto [r, lr] = resultado("TabSheetTeste3", "Não cadastrados reg75");
            for (const char* filtro : {"todos", "Sem reg 75", "COM 75 mas sem outros"})
                lr->addWidget(new QRadioButton(QString::fromUtf8(filtro), r));
            lr->addStretch(1);
            lr->addWidget(Botao(r, QStringLiteral("BitBtnTeste3"), QStringLiteral("&Retornar")), 0, Qt::AlignRight);
        }
        {
            auto [r, lr] = resultado("TabSheetTeste4", "Simula Recibo Sintegra");
            for (const char* titulo : {" REGISTRO 50 ", " REGISTRO 54 ", " REGISTRO 60A "}) {
                lr->addWidget(new QLabel(QString::fromLatin1(titulo), r));
                lr->addWidget(new QTableWidget(r), 1);
            }
            lr->addWidget(Botao(r, QStringLiteral("BitBtnTeste4"), QStringLiteral("&Retornar")), 0, Qt::AlignRight);
        }
        {
            auto [r, lr] = resultado("TabSheetTeste5", "Registros Tipo60A por alíquota");
            lr->addStretch(1);
            lr->addWidget(Botao(r, QStringLiteral("BitBtnTeste5"), QStringLiteral("&Retornar")), 0, Qt::AlignRight);
        }
        lt->addWidget(resultados, 1);
    }
    PageControlTab3_3->addPage(teste, QStringLiteral(" CONSULTAS TESTE "));

    connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
    connect(Button18, &QPushButton::clicked, this, [this] { Button18Click(); });
    // Connected after the last tab has been added, because a tab widget also emits currentChanged
    // while it is being filled.
    connect(PageControlTab3_3, &QTabWidget::currentChanged, this, [this] { AtualizaExportaPlanilha(); });
}

// Builds a list and a detail page: DBGrid10 shows the stock by product, and a double click on a
// row opens that product's movements in DBGrid11. The export buttons are on the first page and
// work on its grid.
void TFrIniImportaSintegra::MontaEstoque(QWidget* pagina) {
    auto* l = new QVBoxLayout(pagina);
    PageControlTab3_4 = Paginas(pagina, QStringLiteral("PageControlTab3_4"));
    l->addWidget(PageControlTab3_4);
    TabSheet3_4_1 = Pagina(QStringLiteral("TabSheet3_4_1"));
    {
        auto* l1 = new QVBoxLayout(TabSheet3_4_1);
        l1->addWidget(Rotulo(TabSheet3_4_1, QStringLiteral("Label6"), QStringLiteral("APURA ESTOQUE")));
        DBGrid10 = Grade(TabSheet3_4_1, QStringLiteral("DBGrid10"));
        l1->addWidget(DBGrid10, 1);
        auto* botoes = new QHBoxLayout;
        Button4 = Botao(TabSheet3_4_1, QStringLiteral("Button4"), QStringLiteral("Exporta HTML"));
        Button16 = Botao(TabSheet3_4_1, QStringLiteral("Button16"), QStringLiteral("Exporta TXT"));
        BitBtn6 = Botao(TabSheet3_4_1, QStringLiteral("BitBtn6"), QStringLiteral("&Retornar"));
        botoes->addWidget(Button4);
        botoes->addWidget(Button16);
        botoes->addStretch(1);
        botoes->addWidget(BitBtn6);
        l1->addLayout(botoes);
    }
    PageControlTab3_4->addPage(TabSheet3_4_1, QStringLiteral("TabSheet3_4_1"));
    TabSheet3_4_2 = Pagina(QStringLiteral("TabSheet3_4_2"));
    {
        auto* l2 = new QVBoxLayout(TabSheet3_4_2);
        l2->addWidget(Rotulo(TabSheet3_4_2, QStringLiteral("Label7"), QStringLiteral("APURA ESTOQUE")));
        DBGrid11 = Grade(TabSheet3_4_2, QStringLiteral("DBGrid11"));
        l2->addWidget(DBGrid11, 1);
        BitBtn7 = Botao(TabSheet3_4_2, QStringLiteral("BitBtn7"), QStringLiteral("&Retornar"));
        l2->addWidget(BitBtn7, 0, Qt::AlignRight);
    }
    PageControlTab3_4->addPage(TabSheet3_4_2, QStringLiteral("TabSheet3_4_2"));

    connect(DBGrid10, &QAbstractItemView::doubleClicked, this, [this] { DBGrid10DblClick(); });
    connect(BitBtn6, &QPushButton::clicked, this, [this] { BitBtn6Click(); });
    connect(BitBtn7, &QPushButton::clicked, this, [this] { BitBtn7Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button16, &QPushButton::clicked, this, [this] { Button16Click(); });
}

// Builds the folder import page. ListBox1 holds the folders waiting to be imported and is the
// input of Button7Click; ListBox2 receives the outcome of each file and is what ends up in the
// log.
void TFrIniImportaSintegra::MontaPastas() {
    TabSheet4 = Pagina(QStringLiteral("TabSheet4"));
    auto* l4 = new QVBoxLayout(TabSheet4);
    GroupBox1 = new QGroupBox(QStringLiteral(" Arquivo sintegra a importar"), TabSheet4);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    l4->addWidget(GroupBox1, 1);
    auto* l = new QGridLayout(GroupBox1);
    ProgressBar1 = new QProgressBar(GroupBox1);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    l->addWidget(ProgressBar1, 0, 0, 1, 2);
    Label1 = Rotulo(GroupBox1, QStringLiteral("Label1"), QStringLiteral("Quantidade de arquivos"));
    // The file being imported: elided in the middle, whole in the tooltip.
    Label2 = new RotuloCaminho(GroupBox1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setText(QStringLiteral("Nome do Arquivos Atual"));
    Label3 = Rotulo(GroupBox1, QStringLiteral("Label3"), QStringLiteral("Total de registros lidos"));
    Label4 = Rotulo(GroupBox1, QStringLiteral("Label4"), QStringLiteral("Registros arquivos atual"));
    l->addWidget(Label1, 1, 0, 1, 2);
    l->addWidget(Label2, 2, 0, 1, 2);
    l->addWidget(Label3, 3, 0);
    l->addWidget(Label4, 3, 1);
    auto* botoes = new QHBoxLayout;
    Button6 = Botao(GroupBox1, QStringLiteral("Button6"), QStringLiteral("DEFINE DIRETORIOS DE ORIGEM"));
    Button7 = Botao(GroupBox1, QStringLiteral("Button7"), QStringLiteral("Importa pastas"));
    ButtonCancela = Botao(GroupBox1, QStringLiteral("ButtonCancela"), QStringLiteral("Cancela"));
    // Follows the same rule as ButtonCancela2: Importando is what turns it on and off.
    ButtonCancela->setEnabled(false);
    Button9 = Botao(GroupBox1, QStringLiteral("Button9"), QStringLiteral("Apaga Dados Atuais"));
    BitBtn20 = Botao(GroupBox1, QStringLiteral("BitBtn20"), QStringLiteral("&Retornar"));
    for (QPushButton* b : {Button6, Button7, ButtonCancela, Button9}) botoes->addWidget(b);
    botoes->addStretch(1);
    botoes->addWidget(BitBtn20);
    l->addLayout(botoes, 4, 0, 1, 2);
    ListBox1 = new QListWidget(GroupBox1);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox2 = new QListWidget(GroupBox1);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    l->addWidget(ListBox1, 5, 0, 1, 2);
    l->addWidget(ListBox2, 6, 0, 1, 2);
    // Spare height is split one part to the folders and two parts to the results, the longer list
    // of the two in a usual run.
    l->setRowStretch(5, 1);
    l->setRowStretch(6, 2);
    PageControl1->addPage(TabSheet4, QStringLiteral("TabSheet4"));

    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    connect(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
    connect(ButtonCancela, &QPushButton::clicked, this, [this] { ButtonCancelaClick(); });
    connect(Button9, &QPushButton::clicked, this, [this] { Button9Click(); });
    connect(BitBtn20, &QPushButton::clicked, this, [this] { BitBtn20Click(); });
}

// ====================================================================== entry

int TFrIniImportaSintegra::Execute() {
    // The connection data must be in VarDbImpSinte before the window is shown. Stopping here,
    // before the database is opened, gives the caller a clear message in place of a later failure
    // to connect.
    if (!VarDbImpSinte.Pronta())
        throw fb::Error(QStringLiteral("ERRO ROTINA Tdmdbsint::AbreBancoDados: \n\nVariáveis VarDbImpSinte não foram preenchidas"));
    Label44->setText(text::TextoParaJanela(QStringLiteral("    ") + VarDbImpSinte.TextoServico));
    dmdbsint().AbreBancoDados();
    // Set at each entry, after the database is opened and before any import can start, so that the
    // import has its log folder from the first file on.
    dmdbsint().PastaLog = MontaCaminho(Rotinasgerais::DiretorioAplicacao(), kLogPastas);
    setWindowTitle(QStringLiteral("IMPORTA SINTEGRA - VERSÃO 2"));
    PageControl1->setActivePage(TabSheet1);
    // The field's present text goes along as the fallback, so with no stored path the field keeps
    // what it had from an earlier showing of the same window.
    Edit1->setText(Ini().LeIni(QStringLiteral("ARQUIVOS"), QStringLiteral("ARQ_SINTEGRA"), Edit1->text()));
    // When this callable is set it takes the place of the real modal loop, and its result is
    // returned as the dialog's. The window is then neither maximized nor run with exec().
    if (MostraModal) return MostraModal();
    // The flag is added to the present state, not put in its place, so other window state flags
    // survive.
    setWindowState(windowState() | Qt::WindowMaximized);
    return exec();
}

// Escape goes through reject(), like the &Retornar button of the menu, so the guard against
// closing during an import covers it too. The event is accepted so that it is not passed on to a
// parent.
void TFrIniImportaSintegra::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        reject();
        return;
    }
    QDialog::keyPressEvent(e);
}

// QDialog also calls reject() when the window's own close button is used, so this one test covers
// Escape, that button and BitBtn19.
void TFrIniImportaSintegra::reject() {
    // An import in progress is stopped with "Cancela", never by closing.
    if (importando_) return;
    QDialog::reject();
}

// Switches the window into and out of the running state. The calls must come in pairs: a second
// call with true would empty desativados_, find the buttons already disabled, and leave nothing to
// enable again at the end.
void TFrIniImportaSintegra::Importando(bool sim) {
    importando_ = sim;
    if (sim) {
        desativados_.clear();
        // Remembers just the buttons that were enabled at this moment. The "CONSULTAS TESTE"
        // buttons, disabled for good, are passed over here, so the end of a run does not turn them
        // on. Both cancel buttons are left out because their state is the reverse of the others.
        for (QPushButton* b : findChildren<QPushButton*>())
            if (b != ButtonCancela && b != ButtonCancela2 && b->isEnabled()) {
                b->setEnabled(false);
                desativados_ << b;
            }
    } else {
        for (QPushButton* b : desativados_) b->setEnabled(true);
        desativados_.clear();
    }
    ButtonCancela->setEnabled(sim);
    ButtonCancela2->setEnabled(sim);
    // One "Cancela" at a time: the wait window's, in front, while it offers
    // one; both stop the run.
    disconnect(cancelaDaEspera_);
    // The previous run may have ended while the wait window had them hidden. They are shown again
    // after the old connection is cut, so a late signal from that window cannot hide them once
    // more.
    for (QPushButton* b : {ButtonCancela, ButtonCancela2}) b->setVisible(true);
    // The wait window may not exist; then no connection is made and the two buttons here remain
    // the way to cancel. The connection is kept in a member so that the next call can drop it, or
    // else one more would pile up with each run.
    if (sim && FrAguarde)
        cancelaDaEspera_ = connect(FrAguarde, &TFrAguarde::CancelaOferecida, this, [this](bool oferecida) {
            for (QPushButton* b : {ButtonCancela, ButtonCancela2}) b->setVisible(!oferecida);
        });
}

// ====================================================================== menu

void TFrIniImportaSintegra::BitBtn11Click() {
    // Sets the inner page as well as the outer one, because the inner control may still be on the
    // text view from an earlier visit.
    PageControl1->setActivePage(TabSheet2);
    PageControlTab2->setActivePage(TabSheet2_1);
}

void TFrIniImportaSintegra::BitBtn16Click() { PageControl1->setActivePage(TabSheet4); }

void TFrIniImportaSintegra::BitBtn17Click() {
    PageControl1->setActivePage(TabSheet3);
    PageControlTab3->setActivePage(TabSheet3_1);
}

void TFrIniImportaSintegra::BitBtn19Click() { reject(); }

// ================================================================ one file

void TFrIniImportaSintegra::BitBtn18Click() { PageControl1->setActivePage(TabSheet1); }

void TFrIniImportaSintegra::BitBtn1Click() {
    // Empties the box on the way out, so the text of a file is not held in memory while it is out
    // of sight.
    Memo1->clear();
    PageControl1->setActivePage(TabSheet2);
    PageControlTab2->setActivePage(TabSheet2_1);
}

void TFrIniImportaSintegra::Button1Click() {
    const QString atual = Edit1->text();
    QString pasta;
    if (!atual.isEmpty()) {
        // The picker opens in the folder of the path now in the field, if that folder exists.
        // Otherwise pasta stays empty and the dialog decides where to start.
        const QString dela = QFileInfo(atual).absolutePath();
        if (Rotinasgerais::ExisteDiretorio(dela)) pasta = dela;
    }
    const QString escolhido = ui::dialogs().OpenFile(QStringLiteral("arquivo sintegra"), pasta, kFiltroTxt);
    // An empty answer means the choice was cancelled, and the path already in the field is kept.
    if (!escolhido.isEmpty()) Edit1->setText(escolhido);
}

// Builds the message for a single import: a headline, a blank line, the situation, and then the
// counts and warnings of a file that went in or the reason for one that did not.
QString TFrIniImportaSintegra::TextoResultado(const ResultadoSintegra& r) {
    // Only a file that went in is reported as done.
    QStringList l{r.situacao == SituacaoSintegra::Importado ? QStringLiteral("operação concluída")
                                                            : QStringLiteral("operação não concluída: nada foi importado"),
                  QString(), r.TextoSituacao()};
    if (r.situacao == SituacaoSintegra::Importado) {
        for (auto it = r.linhasPorTabela.cbegin(); it != r.linhasPorTabela.cend(); ++it)
            l << QStringLiteral("%1: %2 linhas").arg(it.key()).arg(it.value());
        l << QStringLiteral("linhas guardadas sem tabela própria: %1").arg(r.linhasBrutas)
          << QStringLiteral("linhas em branco: %1").arg(r.linhasEmBranco);
        l << r.avisos;
    } else {
        l << r.motivo;
    }
    return l.join(QLatin1Char('\n'));
}

// Gives the outcome of one file as one line for the list and the log. With 10 and 5 lines in two
// tables it says "linhas gravadas: 15"; for a file that was not imported the same counts are
// printed as 0.
QString TFrIniImportaSintegra::LinhaResultado(const QString& caminho, const ResultadoSintegra& r) {
    int gravadas = 0;
    for (int n : r.linhasPorTabela) gravadas += n;
    // The counters may have moved before the import gave up, so they are not a sign of stored
    // rows. The situation decides.
    if (r.situacao != SituacaoSintegra::Importado) gravadas = 0;
    QString linha = QDir::toNativeSeparators(caminho) + QStringLiteral(" | ") + r.TextoSituacao() +
                    QStringLiteral(" | linhas gravadas: %1 | linhas brutas: %2")
                        .arg(gravadas)
                        .arg(r.situacao == SituacaoSintegra::Importado ? r.linhasBrutas : 0);
    // simplified() turns line breaks and runs of blanks into single spaces, so a reason of several
    // lines still takes one row.
    if (!r.motivo.isEmpty()) linha += QStringLiteral(" | ") + r.motivo.simplified();
    return linha;
}

void TFrIniImportaSintegra::Button2Click() {
    const QString arquivo = Edit1->text();
    if (arquivo.isEmpty()) {
        ui::ShowMessage(QStringLiteral("indique o nome do arquivo sintegra no campo acima"));
        return;
    }
    if (!Rotinasgerais::Pergunta(QStringLiteral("IMPORTAR SINTEGRA NO ARQUIVO <") + arquivo + QStringLiteral(">"))) return;
    // Done after the user agrees and before the window is locked: if opening fails, the exception
    // leaves with the bar hidden and the buttons still usable.
    dmdbsint().AbreBancoDados();
    ProgressBar2->setVisible(true);
    Importando(true);
    ResultadoSintegra r;
    // Every way out hides the bar and gives the buttons back; the outcome is
    // told once the run has ended, whatever it was.
    try {
        r = dmdbsint().ImportaTxtSintegra(arquivo, ProgressBar2);
    } catch (...) {
        // The same two steps as on the normal way out. Without them an exception would leave the
        // buttons disabled and importando_ set, and reject() would then refuse to close the
        // window.
        Importando(false);
        ProgressBar2->setVisible(false);
        throw;
    }
    Importando(false);
    ProgressBar2->setVisible(false);
    // Shown after the unlocking, so the window behind the message is already back in its normal
    // state.
    ui::ShowMessage(TextoResultado(r));
}

void TFrIniImportaSintegra::Button3Click() {
    const QString arquivo = Edit1->text();
    if (!Rotinasgerais::ExisteArquivo(arquivo))
        throw Rotinasgerais::Erro(QStringLiteral("ERRO ROTINA: FrIniImportaSintegra::Button3Click:\n\narquivo [") + arquivo +
                                  QStringLiteral(" não encontrado"));
    // The path is stored once the file is known to exist, so a mistyped name does not replace the
    // last good one. Execute reads the same key to fill the field at the next entry.
    Ini().GravaIni(QStringLiteral("ARQUIVOS"), QStringLiteral("ARQ_SINTEGRA"), arquivo);
    Memo1->clear();
    // The existence test above is not enough: a file may be there and still refuse to open, for
    // lack of permission for instance, and that case gets its own message.
    LinhasSintegra linhas(arquivo);
    if (!linhas.Aberto())
        throw Rotinasgerais::Erro(QStringLiteral("ERRO ROTINA: FrIniImportaSintegra::Button3Click:\n\narquivo [") + arquivo +
                                  QStringLiteral("] não pode ser lido"));
    // The file is read a line at a time; the box holds what a window lays
    // out of it (its first lines and its last, each within the window's
    // width), and the lines between them are only counted.
    text::JuntaLinhasParaJanela vistas;
    QString linha;
    while (linhas.Proxima(linha)) vistas.Poe(linha);
    Memo1->setPlainText(vistas.Texto());  // janela: the lines kept by text::JuntaLinhasParaJanela
    Label43->setText(text::TextoParaJanela(arquivo));
    // Reached when the whole file has been read. Any exception before this point leaves the user
    // on the page with the path.
    PageControl1->setActivePage(TabSheet2);
    PageControlTab2->setActivePage(TabSheet2_2);
}

void TFrIniImportaSintegra::ButtonCancelaClick() {
    // Two requests, for two levels: the flag stops the folder loop before its next file, and the
    // call asks the import now running to stop. In a single-file run the flag has no effect, since
    // Button7Click clears it before it starts its loop.
    cancelaPastas_ = true;
    dmdbsint().CancelaImportacao();
}

// ============================================================ consultations

void TFrIniImportaSintegra::Liga(ui::DBGrid* grade, ui::DataSource* fonte) { grade->setDataSource(fonte); }

void TFrIniImportaSintegra::Button5Click() {
    // Filled every time: a record left ready by another launcher would open
    // that other database.
    Tdmdbsint& m = dmdbsint();
    ExecutaMontaSql(m.DiretorioBanco(), m.NomeArquivoBanco(), m.ServidorBanco(), m.UsuarioBanco(), m.SenhaBanco(),
                    VarDbImpSinte.TextoServico);
}

// The order used for the lists of this window: release what the grid holds, open the new source,
// bind it, and then show the page. Releasing first means the grid does not keep pointing at the
// earlier query while the new one is opened.
void TFrIniImportaSintegra::Button8Click() {
    dmdbsint().LiberaGrade(DBGrid1);
    Liga(DBGrid1, dmdbsint().AbreEmpresasExercicios(QString()));
    PageControl1->setActivePage(TabSheet3);
    PageControlTab3->setActivePage(TabSheet3_2);
    PageControlTab3_2->setActivePage(TabSheet3_2_1);
}

void TFrIniImportaSintegra::BitBtn2Click() { PageControl1->setActivePage(TabSheet1); }

void TFrIniImportaSintegra::DBGrid1DblClick() {
    if (!TemLinha(DBGrid1)) return;
    // Taken from the first grid before the second one is touched. DBGrid1 keeps its query open, so
    // going back shows the companies without another search.
    const QString cnpj = Campo(DBGrid1, "CNPJ");
    dmdbsint().LiberaGrade(DBGrid2);
    // The version with two arguments lists the months of this one CNPJ; Button8Click calls the
    // one-argument version for the list of companies.
    Liga(DBGrid2, dmdbsint().AbreEmpresasExercicios(cnpj, QString()));
    PageControlTab3_2->setActivePage(TabSheet3_2_2);
}

void TFrIniImportaSintegra::BitBtn3Click() {
    dmdbsint().LiberaGrade(DBGrid1);
    PageControlTab3->setActivePage(TabSheet3_1);
}

void TFrIniImportaSintegra::DBGrid2DblClick() {
    if (!TemLinha(DBGrid2)) return;
    // The month list has one row per imported file: the row's own key opens
    // that file, whatever day it starts on.
    ExibeRegistrosArquivo(Campo(DBGrid2, "CODIGO"), 1);
}

// Closes the month list and leaves the company list as it was. BitBtn3Click closes that one in its
// turn.
void TFrIniImportaSintegra::BitBtn4Click() {
    dmdbsint().LiberaGrade(DBGrid2);
    PageControlTab3_2->setActivePage(TabSheet3_2_1);
}

// Gathers the 23 record grids: 19 from paginas_, where entry 9 has none and is skipped, and 4 from
// paginas60_, whose rows all have one.
std::vector<ui::DBGrid*> TFrIniImportaSintegra::GradesRegistros() const {
    std::vector<ui::DBGrid*> g;
    for (const PaginaRegistro& p : paginas_)
        if (p.grade) g.push_back(p.grade);
    for (const PaginaRegistro& p : paginas60_) g.push_back(p.grade);
    return g;
}

void TFrIniImportaSintegra::LiberaGradesRegistros() {
    for (ui::DBGrid* g : GradesRegistros()) dmdbsint().LiberaGrade(g);
}

// Opens all the record lists of one imported file together, so that changing tabs afterwards needs
// no query. The key names the file; origem is kept for BitBtn5Click, which uses it to choose the
// page to go back to.
void TFrIniImportaSintegra::ExibeRegistrosArquivo(const QString& chave, int origem) {
    OrigemRegistros = origem;
    // The whole set is released before the first list is opened, so no tab can go on showing
    // records of the file seen before.
    LiberaGradesRegistros();
    Tdmdbsint& m = dmdbsint();
    // A joined copy of both tables, so that one loop serves them. It copies pointers, not grids.
    std::vector<PaginaRegistro> todas = paginas_;
    todas.insert(todas.end(), paginas60_.begin(), paginas60_.end());
    for (const PaginaRegistro& p : todas) {
        // Skips the group entry for type 60. It is also the one row with neither method nor raw
        // type, so past this test the choice below has something to work with.
        if (!p.grade) continue;
        // The "reg 50" row calls AbreCsTipo50 through its member pointer. The "reg 70" row has no
        // method, so AbreCsNaoPrevistos is called with the type "70".
        ui::DataSource* fonte = p.lista ? (m.*p.lista)(chave, QString())
                                        : m.AbreCsNaoPrevistos(chave, QString::fromLatin1(p.tipoBruto), QString());
        Liga(p.grade, fonte);
    }
    PageControl1->setActivePage(TabSheet3);
    PageControlTab3->setActivePage(TabSheet3_3);
    PageControlTab3_3->setActivePageIndex(0);
    PageControlReg60->setActivePageIndex(0);
    // Called by hand because a tab widget sends no currentChanged when index 0 was already the
    // current one, and the export button would then keep its old state.
    AtualizaExportaPlanilha();
}

// Origin 1 is the value passed by DBGrid2DblClick. The inner page control was not moved in the
// meantime, so TabSheet3_2 reappears on the month list, still open.
void TFrIniImportaSintegra::BitBtn5Click() {
    LiberaGradesRegistros();
    if (OrigemRegistros == 1) PageControlTab3->setActivePage(TabSheet3_2);
}

// Finds the grid of the visible type 60 tab by comparing the tab index with the table. It throws
// when nothing matches and does not return null, so callers use the result without a test.
ui::DBGrid* TFrIniImportaSintegra::ObtemGridReg60() {
    const int i = PageControlReg60->ActivePageIndex();
    for (const PaginaRegistro& p : paginas60_)
        if (p.indice == i) return p.grade;
    throw Rotinasgerais::Erro(
        QStringLiteral("erro rotina TFrIniImportaSintegra::ObtemGridReg60:\nPageControlReg60->ActivePageIndex não previsto (") +
        QString::number(i) + QLatin1Char(')'));
}

ui::DBGrid* TFrIniImportaSintegra::ObtemGridRegistro() {
    const int i = PageControlTab3_3->ActivePageIndex();
    // Tab 9 has no grid of its own, so the answer comes from the inner tab showing within it.
    if (i == 9) return ObtemGridReg60();
    for (const PaginaRegistro& p : paginas_)
        if (p.indice == i && p.grade) return p.grade;
    throw Rotinasgerais::Erro(
        QStringLiteral("erro rotina TFrIniImportaSintegra::ObtemGridReg60:\nPageControlReg60->ActivePageIndex não previsto (") +
        QString::number(i) + QLatin1Char(')'));
}

// Does nothing during an import: Importando has disabled Button18 with the others, and a change of
// tab must not bring it back before the run ends.
void TFrIniImportaSintegra::AtualizaExportaPlanilha() {
    // "CONSULTAS TESTE" has no grid to export.
    if (!importando_) Button18->setEnabled(PageControlTab3_3->ActivePageIndex() != 20);
}

// Exports the grid of the visible record tab. Tab captions carry blanks at both ends for looks, so
// " reg 50 " is trimmed and the suggested name becomes "ExportaRegSintegra_reg 50.csv". For type
// 60 the name says "regs 60" whichever inner tab is exported.
void TFrIniImportaSintegra::Button18Click() {
    const QString legenda = PageControlTab3_3->tabText(PageControlTab3_3->ActivePageIndex()).trimmed();
    if (!Rotinasgerais::Pergunta(QStringLiteral("exporta ") + legenda)) return;
    // Looked up before the file dialog, so that a tab without a grid raises its error before the
    // user has chosen a name.
    ui::DBGrid* grade = ObtemGridRegistro();
    const QString arquivo = ui::dialogs().SaveFile(QStringLiteral("exporta planilha"), Rotinasgerais::PastaExportaExcel(),
                                                   QStringLiteral("ExportaRegSintegra_") + legenda + QStringLiteral(".csv"),
                                                   kFiltroCsv);
    if (arquivo.isEmpty()) return;
    // A grid with no open query writes no file. The query itself is handed over, not the cells on
    // screen.
    if (fb::Query* q = grade->DataSet(); q && q->Active()) Rotinasgerais::ExportaCsv(arquivo, *q, true);
}

// ================================================================== stock

void TFrIniImportaSintegra::Button15Click() {
    dmdbsint().LiberaGrade(DBGrid10);
    Liga(DBGrid10, dmdbsint().CsEstMovimProds(QString()));
    // Must follow Liga, because the columns to be limited come with the source just bound.
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid10, 250);
    PageControl1->setActivePage(TabSheet3);
    PageControlTab3->setActivePage(TabSheet3_4);
    PageControlTab3_4->setActivePage(TabSheet3_4_1);
}

// Opens the movements of the product on the current row. DBGrid10 keeps its query, so BitBtn7Click
// has just the detail to release before showing the product list again.
void TFrIniImportaSintegra::DBGrid10DblClick() {
    if (!TemLinha(DBGrid10)) return;
    const QString produto = Campo(DBGrid10, "CODPRODSERV");
    dmdbsint().LiberaGrade(DBGrid11);
    Liga(DBGrid11, dmdbsint().CsEstMovimDetermProd(produto, QString()));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid11, 250);
    PageControlTab3_4->setActivePage(TabSheet3_4_2);
}

void TFrIniImportaSintegra::BitBtn6Click() {
    dmdbsint().LiberaGrade(DBGrid10);
    PageControl1->setActivePage(TabSheet3);
    PageControlTab3->setActivePage(TabSheet3_1);
}

void TFrIniImportaSintegra::BitBtn7Click() {
    dmdbsint().LiberaGrade(DBGrid11);
    PageControlTab3_4->setActivePage(TabSheet3_4_1);
}

// Exports the product list of DBGrid10, the grid on the same page as this button, not the
// movements in DBGrid11. Declining the question or cancelling the dialog ends it with nothing
// written.
void TFrIniImportaSintegra::Button4Click() {
    if (!Rotinasgerais::Pergunta(QStringLiteral("exporta os dados abaixo para arquivo no formato HTML"))) return;
    const QString arquivo =
        ui::dialogs().SaveFile(QStringLiteral("exporta HTML"), Rotinasgerais::PastaExportaHtml(), QString(), kFiltroHtml);
    if (arquivo.isEmpty()) return;
    if (fb::Query* q = DBGrid10->DataSet(); q && q->Active())
        Rotinasgerais::ExportaHtml(arquivo, *q, QStringLiteral("MOVIMENTO ESTOQUE APURADO PELO SINTEGRA"),
                                   VarDbImpSinte.TextoServico);
}

void TFrIniImportaSintegra::Button16Click() {
    if (!Rotinasgerais::Pergunta(QStringLiteral("exporta os dados para TXT"))) return;
    const QString arquivo =
        ui::dialogs().SaveFile(QStringLiteral("exporta TXT"), Rotinasgerais::PastaExportaTxt(), QString(), kFiltroTxt);
    if (arquivo.isEmpty()) return;
    if (fb::Query* q = DBGrid10->DataSet(); q && q->Active()) Rotinasgerais::ExportaDataSetTxt(arquivo, *q, true);
}

// ============================================================ entry notes

void TFrIniImportaSintegra::DatasExercicio(QString& inicio, QString& fim) {
    // The service's own dates are used when both are filled in. With one of them blank neither is
    // used, so the period does not mix a real date with an assumed one.
    if (!servico.Exerc.DATAINICIO.trimmed().isEmpty() && !servico.Exerc.DATAFIM.trimmed().isEmpty()) {
        inicio = servico.Exerc.DataInicio();
        fim = servico.Exerc.DataFim();
        return;
    }
    // Falls back on the calendar year as day/month/year text: for an exercise of "2023" the period
    // runs from 01/01/2023 to 31/12/2023.
    const QString ano = VarDbImpSinte.Exercicio.trimmed();
    inicio = QStringLiteral("01/01/") + ano;
    fim = QStringLiteral("31/12/") + ano;
}

// The period is worked out at each click, so the list follows the exercise in force at that
// moment.
void TFrIniImportaSintegra::Button17Click() {
    dmdbsint().LiberaGrade(DBGrid12);
    QString inicio, fim;
    DatasExercicio(inicio, fim);
    Liga(DBGrid12, dmdbsint().CsNotasEntradas(QString(), inicio, fim, QString()));
    PageControl1->setActivePage(TabSheet3);
    PageControlTab3->setActivePage(TabSheet3_5);
}

void TFrIniImportaSintegra::BitBtn21Click() {
    dmdbsint().LiberaGrade(DBGrid12);
    PageControlTab3->setActivePage(TabSheet3_1);
}

// ================================================================ folders

void TFrIniImportaSintegra::BitBtn20Click() { PageControl1->setActivePage(TabSheet1); }

// Adds folders to ListBox1 without importing anything. Each use adds to what is already there, so
// folders from different places can be gathered for one run of Button7Click.
void TFrIniImportaSintegra::Button6Click() {
    const QString inicio =
        Ini().LeIni(QStringLiteral("DIRETORIOS"), QStringLiteral("DIR_IMPORTA_ECF"), Rotinasgerais::DiretorioAplicacao());
    TFrDlgDirSintegra& dlg = JanelaSobDemanda(FrDlgDirSintegra);
    if (!dlg.Execute(inicio)) return;
    const QString pasta = QDir::toNativeSeparators(dlg.Diretorio());
    // A folder the settings' code page cannot name is not remembered; the
    // listing goes on.
    if (text::PrimeiroForaDaCodificacao(pasta, text::Codificacao::Cp1252).isEmpty())
        Ini().GravaIni(QStringLiteral("DIRETORIOS"), QStringLiteral("DIR_IMPORTA_ECF"), pasta);
    // Collected in a list first and checked one by one afterwards, so a repeated folder is
    // reported and skipped while the others still go in.
    QStringList pastas;
    Rotinasgerais::ListaSubdiretorios(pasta, pastas, 0);
    for (const QString& p : pastas) {
        // A path listed twice would have its files imported twice, since Button7Click walks the
        // list as it stands. The comparison is on the exact text of the path.
        if (!ListBox1->findItems(p, Qt::MatchExactly).isEmpty()) {
            ui::ShowMessage(QStringLiteral("Diretorio já foi incluído:\n\n") + p);
            continue;
        }
        ListBox1->addItem(p);  // janela: a folder's path, read back to import it whole
    }
}

// Imports the files of every listed folder in turn. A file that is refused comes back as a result
// and the run goes on; an exception ends the whole run. Cancelling is looked at between files
// here, and inside a file by the import itself.
void TFrIniImportaSintegra::Button7Click() {
    if (ListBox1->count() == 0) {
        ui::ShowMessage(QStringLiteral("antes, selecione o diretório (pasta)"));
        return;
    }
    Label1->setVisible(true);
    // The end of an earlier run hides these labels, so they have to be shown again.
    for (QLabel* l : {Label2, Label3, Label4}) l->setVisible(true);
    ListBox2->clear();
    QStringList pastas;
    // The paths are copied out of the widget, and the loop below works on the copy.
    for (int i = 0; i < ListBox1->count(); ++i) pastas << ListBox1->item(i)->text();
    int total = 0;
    // Counted before the start so that progress can be shown against a total: with 12 files, the
    // third one reads "12 / 3". Each folder is listed again when its turn comes.
    for (const QString& p : pastas) total += Rotinasgerais::ContaArquivos(QStringLiteral("*.*"), p);
    Label1->setText(QString::number(total));

    Tdmdbsint& m = dmdbsint();
    // Must be cleared before the loop: a cancel from an earlier run, or from the single-file page,
    // would otherwise end this one before its first file.
    cancelaPastas_ = false;
    linhasLidas_ = 0;
    Importando(true);
    // The callback belongs to the shared dmdbsint() object, so the one found there is kept and put
    // back on both ways out. Left in place, the lambda would go on writing to this window's labels
    // during other imports.
    const auto anterior = m.AoProgredir;
    // atual counts within the present file and linhasLidas_ holds the files already finished.
    // After 500 lines in earlier files and 120 in this one, the labels read 620 and 120.
    m.AoProgredir = [this](int atual, int) {
        Label3->setText(QStringLiteral("Total de registros lidos: ") + QString::number(linhasLidas_ + atual));
        Label4->setText(QStringLiteral("Registros arquivos atual: ") + QString::number(atual));
    };
    // Adds a row and paints it at once. The loop does not return to the event loop between files,
    // so without repaint the row might not appear until later.
    const auto lista = [this](const QString& linha) {
        ListBox2->addItem(text::TextoParaJanela(linha));
        ListBox2->scrollToBottom();
        ListBox2->repaint();
    };
    int k = 0;
    int importados = 0;
    try {
        for (const QString& pasta : pastas) {
            // Asked for each folder as well as for each file, so a close request also stops the
            // run at a folder with no files in it.
            if (ui::CloseRequested()) cancelaPastas_ = true;
            if (cancelaPastas_) break;
            lista(pasta);
            QStringList arquivos;
            Rotinasgerais::ListaArquivos(QStringLiteral("*.*"), pasta, arquivos);
            // Name order, whatever order the file system keeps.
            std::sort(arquivos.begin(), arquivos.end(),
                      [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
            for (const QString& nome : arquivos) {
                // The program's close stops the folders as "Cancela" does.
                if (ui::CloseRequested()) cancelaPastas_ = true;
                if (cancelaPastas_) break;
                // Raised after the cancel test, so k counts the files actually begun. The closing
                // message relies on that.
                ++k;
                Label1->setText(QString::number(total) + QStringLiteral(" / ") + QString::number(k));
                const QString caminho = pasta + QDir::separator() + nome;
                Label2->setText(text::TextoParaJanela(caminho));
                // Painted now, because the import that follows may take long and the name should
                // be on screen while it runs.
                Label2->repaint();
                const ResultadoSintegra r = m.ImportaTxtSintegraDaPasta(caminho, ProgressBar1);
                // Added after the file has ended, whatever its outcome. Adding it earlier would
                // make the progress callback count the same lines twice.
                linhasLidas_ += r.linhas;
                if (r.situacao == SituacaoSintegra::Importado) ++importados;
                lista(LinhaResultado(caminho, r));
                // Under the file's line, what of it was stored with "?".
                for (const QString& t : r.trocas.Avisos()) lista(QStringLiteral("  ") + t);
            }
        }
    } catch (...) {
        // Puts the callback and the buttons back and lets the exception go on. The log and the
        // closing message below are skipped in this case; the rows already in ListBox2 stay
        // visible.
        m.AoProgredir = anterior;
        Importando(false);
        throw;
    }
    m.AoProgredir = anterior;
    // The window is unlocked before the log is written, so a failure to write it cannot leave the
    // buttons disabled.
    Importando(false);
    // Added before the list is copied, so the cancellation is recorded in the log as well as on
    // screen.
    if (cancelaPastas_) lista(QStringLiteral("importação cancelada pelo usuário"));
    QStringList log;
    // The log is taken from the list box, so it holds the lines in the form prepared for display,
    // in the order shown.
    for (int i = 0; i < ListBox2->count(); ++i) log << ListBox2->item(i)->text();
    const QString pastaLog = MontaCaminho(Rotinasgerais::DiretorioAplicacao(), kLogPastas);
    // Creates the folder along with any missing parent; if it is already there, nothing changes.
    QDir().mkpath(pastaLog);
    // The name carries the time down to the millisecond, so runs close together get files of their
    // own, and sorting by name puts them in order of time. The member keeps the path of the latest
    // one.
    UltimoLogPastas = MontaCaminho(
        pastaLog, QStringLiteral("importa_pastas_") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss_zzz")) +
                      QStringLiteral(".txt"));
    // A list naming characters the code page lacks is written in UTF-8,
    // with its mark, so that they show.
    if (text::Cp1252::canEncode(log.join(QLatin1Char('\n'))))
        Rotinasgerais::GravaLinhasTexto(UltimoLogPastas, log);
    else
        Rotinasgerais::GravaLinhasTextoUtf8(UltimoLogPastas, log);
    // The end says what went in; the list shows why each other file did not.
    const int lidos = k;
    // Compared with the files begun, not with the total found. A run cancelled after 3 files that
    // all went in says "ok, 3", next to the cancellation row in the list; 3 out of 5 gives the
    // middle message, and a run without any file falls in the first case with 0.
    if (importados == 0)
        ui::ShowMessage(QStringLiteral("nenhum arquivo foi importado (%1 arquivo(s) lido(s)): veja na lista o motivo de cada um")
                            .arg(lidos));
    else if (importados < lidos)
        ui::ShowMessage(QStringLiteral("%1 de %2 arquivo(s) importado(s): veja na lista o motivo de cada um dos outros")
                            .arg(importados)
                            .arg(lidos));
    else
        ui::ShowMessage(QStringLiteral("ok, %1 arquivo(s) importado(s)").arg(importados));
    // The per-file labels mean nothing once the run is over. Label1 stays, with the last count.
    for (QLabel* l : {Label2, Label3, Label4}) l->setVisible(false);
}

// Asks twice because it erases the data of all the imports made so far, not of one file. A "no" to
// either question leaves before anything is touched, and the final message is reached when the
// deletion has returned without an exception.
void TFrIniImportaSintegra::Button9Click() {
    if (!Rotinasgerais::Pergunta(QStringLiteral("apagar todos os dados das importações de sintegra realizados até agora"))) return;
    if (!Rotinasgerais::Pergunta(QStringLiteral("tem certeza disso"))) return;
    dmdbsint().ApagaDadosTabelasSint();
    ui::ShowMessage(QStringLiteral("ok, operação concluída"));
}
