// The requisitions window's pages, lists and navigation. Every list is one
// entry of a table (grid, column-width limit, page, query, what a title
// click does), so loading, reloading on the same row and re-sorting work
// the same way on every page.

#include "imports/req/TFrRequisicoes.h"

#include "common/RotuloCaminho.h"
#include "common/ProtegeJanela.h"
#include "common/Rotinasgerais.h"
#include "queries/TFrConsultaApl.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/Query.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

// Builds the window's nested pages and runs their lists through one path: Carrega checks the
// parent row, frees the grid, opens the query with AbreLista, binds it and brings the page to the
// front. A Lista value is the key that ties together a grid, a query, a width limit and a title
// action, so kListas and the array in Grade must keep the same order. By establishment, the
// current row of DBGrid3 chooses the establishments and that of DBGrid4 chooses their rows. The
// back buttons free the lists of the step they leave. Button, title and double-click handlers run
// inside janela::Protege.
TFrRequisicoes* FrRequisicoes = nullptr;

namespace {

QPushButton* Botao(QWidget* pai, const char* nome, const QString& texto) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    // Push buttons in a QDialog are auto-default, so Enter could press one of them; this turns
    // that off and leaves Enter to FormKeyPress and to the fields wired by LigaEnter.
    b->setAutoDefault(false);
    return b;
}

QLineEdit* Edicao(QWidget* pai, const char* nome) {
    auto* e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    // A line edit grows to fill its row; the cap keeps the fields short beside their buttons.
    e->setMaximumWidth(260);
    return e;
}

ui::DBGrid* Grade(QWidget* pai, const char* nome) {
    auto* g = new ui::DBGrid(pai);
    g->setObjectName(QLatin1String(nome));
    return g;
}

QLabel* Titulo(QWidget* pai, const QString& texto) {
    auto* l = new QLabel(texto, pai);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    l->setFont(f);
    return l;
}

// The page is made without a parent and handed to the page control. Grids are then made as its
// children, which is how Carrega finds the page of a list from its grid.
QWidget* Pagina(ui::PageControl* paginas, const char* nome, const QString& legenda) {
    auto* p = new QWidget;
    p->setObjectName(QLatin1String(nome));
    paginas->addPage(p, legenda);
    return p;
}

ui::PageControl* Paginas(QWidget* pai, const char* nome) {
    auto* p = new ui::PageControl(pai);
    p->setObjectName(QLatin1String(nome));
    return p;
}

// A group box holding the widgets in one row.
QGroupBox* Grupo(QWidget* pai, const QString& titulo, std::initializer_list<QWidget*> filhos) {
    auto* g = new QGroupBox(titulo, pai);
    auto* l = new QHBoxLayout(g);
    for (QWidget* w : filhos) {
        // The widgets were made as children of the page and move into the box here; their order in
        // the list is their order from left to right.
        w->setParent(g);
        l->addWidget(w);
    }
    return g;
}

}  // namespace

namespace {
// What a click on a column title of a list does.
enum class AcaoTitulo { Nenhum, Lembra, MantemLinha, DoInicio };

// Column-width limits and title clicks, in the order of TFrRequisicoes::Lista.
const struct {
    // Indexed directly by the Lista value, so an entry out of place gives a list another one's
    // limit and title action. An entry left out at the end would still compile and be filled with
    // zeros: width 0 and Nenhum.
    int largura;
    // Lembra and MantemLinha reload on the same row position, the first keeping the order in
    // OrdemTodas and the second in ordens_; DoInicio loads afresh without restoring the row.
    AcaoTitulo titulo;
} kListas[TFrRequisicoes::NumeroListas] = {
    {250, AcaoTitulo::Lembra},       // all requisitions
    {250, AcaoTitulo::Nenhum},       // exercises without rows
    {200, AcaoTitulo::MantemLinha},  // companies
    {250, AcaoTitulo::Nenhum},       // establishments of the company
    {250, AcaoTitulo::Nenhum},       // exercises of the establishment
    {250, AcaoTitulo::Nenhum},       // entry rows of the establishment
    {250, AcaoTitulo::Nenhum},       // exit rows of the establishment
    {200, AcaoTitulo::MantemLinha},  // entry rows without number
    {200, AcaoTitulo::MantemLinha},  // exit rows without number
    {200, AcaoTitulo::DoInicio},     // entry rows without password
    {200, AcaoTitulo::DoInicio},     // exit rows without password
    {400, AcaoTitulo::Nenhum},       // every exercise
    {250, AcaoTitulo::Nenhum},       // the examination's list
};

// The text of a column of the grid's current row; empty without one.
QString Campo(ui::DBGrid* grade, const char* campo) {
    fb::Query* q = grade->DataSet();
    // No query, a closed one, a position past the end and an empty result all give the same empty
    // string, which Carrega reads as "no current row".
    if (!q || !q->Active() || q->Eof() || q->RecordCount() == 0) return QString();
    return q->FieldByName(QLatin1String(campo)).AsString();
}
}  // namespace

// modulo may be null, in which case dm() uses the application's global module. Nothing in the
// constructor calls dm(), so the window can be built before that module exists; PreparaForm is the
// first step that needs it.
TFrRequisicoes::TFrRequisicoes(QWidget* parent, Tdmarquivosapl* modulo) : QDialog(parent), modulo_(modulo) {
    setObjectName(QStringLiteral("FrRequisicoes"));
    resize(1100, 720);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    PageControl1 = Paginas(this, "PageControl1");
    layout->addWidget(PageControl1, 1);

    // The pages must all be built before the code below: hiding tabs needs PageControl2 from
    // ConstroiPorEstab, and the loop that connects the column titles needs the grid of every list.
    ConstroiInicio();
    ConstroiTodas();
    ConstroiNaoCriadas();
    ConstroiPorEstab();
    ConstroiExame();
    ConstroiSemNumero();
    ConstroiSemSenha();
    ConstroiExercicios();

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    Painel0 = new QLabel(StatusBar1);
    Painel0->setObjectName(QStringLiteral("Painel0"));
    Painel0->setFixedWidth(200);
    Painel1 = new RotuloCaminho(StatusBar1);
    Painel1->setObjectName(QStringLiteral("Painel1"));
    StatusBar1->addWidget(Painel0);
    StatusBar1->addWidget(Painel1, 1);
    layout->addWidget(StatusBar1);

    // With the tabs of these two controls hidden, the user moves between their pages only through
    // buttons and double clicks, so the lists are loaded on the way in and freed on the way out.
    Rotinasgerais::EscondeAbas(PageControl1);
    Rotinasgerais::EscondeAbas(PageControl2);
    PageControl1->setActivePage(TabSheet1);

    for (int i = 0; i < NumeroListas; ++i) {
        // A copy made in each turn, which the lambda captures by value; a reference to the loop
        // counter would be dangling by the time a title is clicked.
        const auto lista = Lista(i);
        connect(Grade(lista), &ui::DBGrid::titleClicked, this,
                [this, lista](int c) { janela::Protege([&] { TituloClicado(lista, c); }); });
    }
    // The signal's index is not used: the handler works on the grid's current row, which Carrega
    // reads through Campo.
    connect(DBGrid3, &QAbstractItemView::doubleClicked, this, [this] { janela::Protege([this] { DBGrid3DblClick(); }); });
    connect(DBGrid4, &QAbstractItemView::doubleClicked, this, [this] { janela::Protege([this] { DBGrid4DblClick(); }); });
}

TFrRequisicoes::~TFrRequisicoes() {
    // Without either module no grid can be freed, and dm() would dereference a null pointer.
    if (!modulo_ && !dmarquivosapl) return;
    // The lists are freed here, while the grids still exist; Qt deletes the child widgets only
    // after this body has ended.
    for (int i = 0; i < NumeroListas; ++i) dm().LiberaGrade(Grade(Lista(i)));
}

// Requires at least one of the two modules. The choice is made at each call, so a global module
// created after the window is still found.
Tdmarquivosapl& TFrRequisicoes::dm() const { return modulo_ ? *modulo_ : *dmarquivosapl; }

// The handler pointer is captured by value because the parameter is gone when the click comes.
// With this window as the context object, Qt drops the connection when the window is destroyed.
void TFrRequisicoes::Liga(QPushButton* b, void (TFrRequisicoes::*handler)()) {
    connect(b, &QPushButton::clicked, this, [this, handler] { janela::Protege([&] { (this->*handler)(); }); });
}

// Reacts to the Enter key inside the field, not to the field getting the focus. Edit9 and Edit11
// are not wired this way: Enter on their page reaches FormKeyPress, which clicks the button beside
// them, and a second connection would run the action twice.
void TFrRequisicoes::LigaEnter(QLineEdit* e, void (TFrRequisicoes::*handler)()) {
    connect(e, &QLineEdit::returnPressed, this, [this, handler] { janela::Protege([&] { (this->*handler)(); }); });
}

// ================================================================== the pages

void TFrRequisicoes::ConstroiInicio() {
    TabSheet1 = Pagina(PageControl1, "TabSheet1", QStringLiteral("Início"));
    auto* l = new QVBoxLayout(TabSheet1);
    l->addWidget(Titulo(TabSheet1, QStringLiteral("REQUISIÇÕES E DOCUMENTOS DE ORIGENS")));
    BitBtn2 = Botao(TabSheet1, "BitBtn2", QStringLiteral("Requisições (todas)"));
    BitBtn10 = Botao(TabSheet1, "BitBtn10", QStringLiteral("Consulta Todos os Exercicios"));
    BitBtn4 = Botao(TabSheet1, "BitBtn4", QStringLiteral("Registros Requisições não Criadas"));
    BitBtn8 = Botao(TabSheet1, "BitBtn8", QStringLiteral("Edita Requisições por Estabelecimento"));
    Button13 = Botao(TabSheet1, "Button13", QStringLiteral("Regs Requisições sem Numero da Requisição"));
    Button14 = Botao(TabSheet1, "Button14", QStringLiteral("Regs Requisições sem Senha da Requisição"));
    Button11 = Botao(TabSheet1, "Button11", QStringLiteral("Move Arquivos Requisições"));
    // These seven buttons each open a list. The two in the box below instead change rows through
    // the module and report a count.
    for (QPushButton* b : {BitBtn2, BitBtn10, BitBtn4, BitBtn8, Button13, Button14, Button11}) {
        b->setMinimumWidth(320);
        l->addWidget(b, 0, Qt::AlignLeft);
    }
    BitBtn16 = Botao(TabSheet1, "BitBtn16", QStringLiteral("Cria Registros Requisições"));
    BitBtn17 = Botao(TabSheet1, "BitBtn17", QStringLiteral("Re-Cria Registros Requisições"));
    auto* criacao = new QGroupBox(QStringLiteral("Criação de Registros Requisições"), TabSheet1);
    auto* lc = new QVBoxLayout(criacao);
    for (QPushButton* b : {BitBtn16, BitBtn17}) {
        // Both buttons were made on the page, so they move into the box that groups them.
        b->setParent(criacao);
        lc->addWidget(b);
    }
    l->addWidget(criacao, 0, Qt::AlignLeft);
    l->addStretch(1);
    BitBtn1 = Botao(TabSheet1, "BitBtn1", QStringLiteral("&RETORNA"));
    l->addWidget(BitBtn1, 0, Qt::AlignLeft);
    Liga(BitBtn1, &TFrRequisicoes::BitBtn1Click);
    Liga(BitBtn2, &TFrRequisicoes::BitBtn2Click);
    Liga(BitBtn10, &TFrRequisicoes::BitBtn10Click);
    Liga(BitBtn4, &TFrRequisicoes::BitBtn4Click);
    Liga(BitBtn8, &TFrRequisicoes::BitBtn8Click);
    Liga(Button13, &TFrRequisicoes::Button13Click);
    Liga(Button14, &TFrRequisicoes::Button14Click);
    Liga(Button11, &TFrRequisicoes::Button11Click);
    Liga(BitBtn16, &TFrRequisicoes::BitBtn16Click);
    Liga(BitBtn17, &TFrRequisicoes::BitBtn17Click);
}

void TFrRequisicoes::ConstroiTodas() {
    TabSheet2 = Pagina(PageControl1, "TabSheet2", QStringLiteral("Todas"));
    auto* l = new QVBoxLayout(TabSheet2);
    l->addWidget(Titulo(TabSheet2, QStringLiteral("REQUISIÇÕES TODAS")));
    // The leading :: is needed: inside the class the member Grade(Lista) hides the builder
    // function of the same name.
    DBGrid1 = ::Grade(TabSheet2, "DBGrid1");
    l->addWidget(DBGrid1, 1);
    Edit7 = Edicao(TabSheet2, "Edit7");
    Button21 = Botao(TabSheet2, "Button21", QStringLiteral("&Insere"));
    BitBtn9 = Botao(TabSheet2, "BitBtn9", QStringLiteral("Apagar"));
    Edit10 = Edicao(TabSheet2, "Edit10");
    Button20 = Botao(TabSheet2, "Button20", QStringLiteral("insere"));
    Button17 = Botao(TabSheet2, "Button17", QStringLiteral("Apaga Requis."));
    Button19 = Botao(TabSheet2, "Button19", QStringLiteral("Sem Requisição"));
    auto* grupos = new QHBoxLayout;
    // Grupo gives the controls a new parent, so they must already exist here; the grid stays a
    // direct child of the page.
    grupos->addWidget(Grupo(TabSheet2, QStringLiteral("Atribuir NUMERO de Requisição"), {Edit10, Button20, Button17, Button19}));
    grupos->addWidget(Grupo(TabSheet2, QStringLiteral("Atribuir SENHA"), {Edit7, Button21, BitBtn9}));
    grupos->addStretch(1);
    l->addLayout(grupos);
    BitBtn3 = Botao(TabSheet2, "BitBtn3", QStringLiteral("&Retorna"));
    Button1 = Botao(TabSheet2, "Button1", QStringLiteral("Exporta Excel"));
    Button10 = Botao(TabSheet2, "Button10", QStringLiteral("Move Requisições"));
    Button15 = Botao(TabSheet2, "Button15", QStringLiteral("ESTABs. OS"));
    auto* fim = new QHBoxLayout;
    for (QPushButton* b : {BitBtn3, Button1, Button10, Button15}) fim->addWidget(b);
    fim->addStretch(1);
    l->addLayout(fim);
    Liga(BitBtn3, &TFrRequisicoes::BitBtn3Click);
    Liga(Button21, &TFrRequisicoes::Button21Click);
    // Enter in this field and in Edit10 runs the field's own handler; FormKeyPress does nothing
    // for Enter on this page.
    LigaEnter(Edit7, &TFrRequisicoes::Edit7Enter);
    Liga(BitBtn9, &TFrRequisicoes::BitBtn9Click);
    Liga(Button20, &TFrRequisicoes::Button20Click);
    LigaEnter(Edit10, &TFrRequisicoes::Edit10Enter);
    Liga(Button17, &TFrRequisicoes::Button17Click);
    Liga(Button19, &TFrRequisicoes::Button19Click);
    Liga(Button1, &TFrRequisicoes::Button1Click);
    Liga(Button10, &TFrRequisicoes::Button10Click);
    Liga(Button15, &TFrRequisicoes::Button15Click);
}

void TFrRequisicoes::ConstroiNaoCriadas() {
    TabSheet3 = Pagina(PageControl1, "TabSheet3", QStringLiteral("Não criadas"));
    auto* l = new QVBoxLayout(TabSheet3);
    l->addWidget(Titulo(TabSheet3, QStringLiteral("Registros Requisições não Criadas")));
    DBGrid2 = ::Grade(TabSheet3, "DBGrid2");
    l->addWidget(DBGrid2, 1);
    BitBtn5 = Botao(TabSheet3, "BitBtn5", QStringLiteral("&Retorna"));
    Button3 = Botao(TabSheet3, "Button3", QStringLiteral("Cria Registros Requisições"));
    Button2 = Botao(TabSheet3, "Button2", QStringLiteral("Exporta Excel"));
    auto* fim = new QHBoxLayout;
    for (QPushButton* b : {BitBtn5, Button3, Button2}) fim->addWidget(b);
    fim->addStretch(1);
    l->addLayout(fim);
    Liga(BitBtn5, &TFrRequisicoes::BitBtn5Click);
    Liga(Button3, &TFrRequisicoes::Button3Click);
    Liga(Button2, &TFrRequisicoes::Button2Click);
}

// Builds three steps inside PageControl2: company, establishment, and the establishment's
// requisitions. The third step holds another page control with three lists, so a grid there lies
// three page controls deep, and MostraPagina has to set each level.
void TFrRequisicoes::ConstroiPorEstab() {
    TabSheet4 = Pagina(PageControl1, "TabSheet4", QStringLiteral("Por estabelecimento"));
    auto* l = new QVBoxLayout(TabSheet4);
    // This page holds only the nested page control, so it adds no margin around the margins of the
    // inner pages.
    l->setContentsMargins(0, 0, 0, 0);
    PageControl2 = Paginas(TabSheet4, "PageControl2");
    l->addWidget(PageControl2);

    TabSheet5 = Pagina(PageControl2, "TabSheet5", QStringLiteral("Empresa"));
    auto* l5 = new QVBoxLayout(TabSheet5);
    l5->addWidget(Titulo(TabSheet5, QStringLiteral("SELECIONE A EMPRESA")));
    DBGrid3 = ::Grade(TabSheet5, "DBGrid3");
    l5->addWidget(DBGrid3, 1);
    BitBtn6 = Botao(TabSheet5, "BitBtn6", QStringLiteral("&Retorna"));
    l5->addWidget(BitBtn6, 0, Qt::AlignLeft);

    TabSheet6 = Pagina(PageControl2, "TabSheet6", QStringLiteral("Estabelecimento"));
    auto* l6 = new QVBoxLayout(TabSheet6);
    l6->addWidget(Titulo(TabSheet6, QStringLiteral("SELECIONE O ESTABELECIMENTO DA EMPRESA")));
    DBGrid4 = ::Grade(TabSheet6, "DBGrid4");
    l6->addWidget(DBGrid4, 1);
    BitBtn12 = Botao(TabSheet6, "BitBtn12", QStringLiteral("&Retorna"));
    l6->addWidget(BitBtn12, 0, Qt::AlignLeft);

    TabSheet7 = Pagina(PageControl2, "TabSheet7", QStringLiteral("Requisições"));
    auto* l7 = new QVBoxLayout(TabSheet7);
    l7->addWidget(Titulo(TabSheet7, QStringLiteral("REQUISIÇÕES DO ESTABELECIMENTO")));
    // Its tabs are not hidden: DBGrid4DblClick loads the three lists together, and the user then
    // switches between them with no further query.
    PageControl3 = Paginas(TabSheet7, "PageControl3");
    l7->addWidget(PageControl3, 1);
    // Stands outside PageControl3, so one button leaves the step from whichever of the three lists
    // is showing, and BitBtn7Click frees all three.
    BitBtn7 = Botao(TabSheet7, "BitBtn7", QStringLiteral("&Retorna"));
    l7->addWidget(BitBtn7, 0, Qt::AlignLeft);

    TabSheet8 = Pagina(PageControl3, "TabSheet8", QStringLiteral("EXERCÍCIOS"));
    auto* l8 = new QVBoxLayout(TabSheet8);
    DBGrid5 = ::Grade(TabSheet8, "DBGrid5");
    l8->addWidget(DBGrid5);

    TabSheet9 = Pagina(PageControl3, "TabSheet9", QStringLiteral("REQUISIÇÕES ENTRADAS"));
    auto* l9 = new QVBoxLayout(TabSheet9);
    DBGrid6 = ::Grade(TabSheet9, "DBGrid6");
    l9->addWidget(DBGrid6, 1);
    Edit5 = Edicao(TabSheet9, "Edit5");
    Button68 = Botao(TabSheet9, "Button68", QStringLiteral("Atribui"));
    Edit4 = Edicao(TabSheet9, "Edit4");
    Button59 = Botao(TabSheet9, "Button59", QStringLiteral("insere"));
    Button62 = Botao(TabSheet9, "Button62", QStringLiteral("Apaga Requis."));
    Button67 = Botao(TabSheet9, "Button67", QStringLiteral("Sem Requisição"));
    Edit6 = Edicao(TabSheet9, "Edit6");
    Button60 = Botao(TabSheet9, "Button60", QStringLiteral("ins"));
    Button61 = Botao(TabSheet9, "Button61", QStringLiteral("Apaga Senha"));
    auto* g9 = new QHBoxLayout;
    g9->addWidget(Grupo(TabSheet9, QStringLiteral("Atribui Lote"), {Edit5, Button68}));
    g9->addWidget(Grupo(TabSheet9, QStringLiteral("Atribuir Requisição"), {Edit4, Button59, Button62, Button67}));
    g9->addWidget(Grupo(TabSheet9, QStringLiteral("Atribuir SENHA"), {Edit6, Button60, Button61}));
    g9->addStretch(1);
    l9->addLayout(g9);

    TabSheet10 = Pagina(PageControl3, "TabSheet10", QStringLiteral("REQUISIÇÕES SAÍDAS"));
    auto* l10 = new QVBoxLayout(TabSheet10);
    DBGrid7 = ::Grade(TabSheet10, "DBGrid7");
    l10->addWidget(DBGrid7, 1);
    // The exits page repeats the entries page control by control: Edit1, Edit2 and Edit3 take the
    // places of Edit5, Edit4 and Edit6. A change to the layout or wiring of one side normally
    // needs its twin on the other.
    Edit1 = Edicao(TabSheet10, "Edit1");
    Button4 = Botao(TabSheet10, "Button4", QStringLiteral("Atribui"));
    Edit2 = Edicao(TabSheet10, "Edit2");
    Button5 = Botao(TabSheet10, "Button5", QStringLiteral("insere"));
    Button6 = Botao(TabSheet10, "Button6", QStringLiteral("Apaga Requis."));
    Button7 = Botao(TabSheet10, "Button7", QStringLiteral("Sem Requisição"));
    Edit3 = Edicao(TabSheet10, "Edit3");
    Button8 = Botao(TabSheet10, "Button8", QStringLiteral("ins"));
    Button9 = Botao(TabSheet10, "Button9", QStringLiteral("Apaga Senha"));
    auto* g10 = new QHBoxLayout;
    g10->addWidget(Grupo(TabSheet10, QStringLiteral("Atribui Lote"), {Edit1, Button4}));
    g10->addWidget(Grupo(TabSheet10, QStringLiteral("Atribuir Requisição"), {Edit2, Button5, Button6, Button7}));
    g10->addWidget(Grupo(TabSheet10, QStringLiteral("Atribuir SENHA"), {Edit3, Button8, Button9}));
    g10->addStretch(1);
    l10->addLayout(g10);

    Liga(BitBtn6, &TFrRequisicoes::BitBtn6Click);
    Liga(BitBtn12, &TFrRequisicoes::BitBtn12Click);
    Liga(BitBtn7, &TFrRequisicoes::BitBtn7Click);
    Liga(Button68, &TFrRequisicoes::Button68Click);
    Liga(Button59, &TFrRequisicoes::Button59Click);
    // The number and password fields accept Enter as well as their buttons. The batch fields Edit5
    // and Edit1 are connected through their buttons alone.
    LigaEnter(Edit4, &TFrRequisicoes::Edit4Enter);
    Liga(Button62, &TFrRequisicoes::Button62Click);
    Liga(Button67, &TFrRequisicoes::Button67Click);
    Liga(Button60, &TFrRequisicoes::Button60Click);
    LigaEnter(Edit6, &TFrRequisicoes::Edit6Enter);
    Liga(Button61, &TFrRequisicoes::Button61Click);
    Liga(Button4, &TFrRequisicoes::Button4Click);
    Liga(Button5, &TFrRequisicoes::Button5Click);
    LigaEnter(Edit2, &TFrRequisicoes::Edit2Enter);
    Liga(Button6, &TFrRequisicoes::Button6Click);
    Liga(Button7, &TFrRequisicoes::Button7Click);
    Liga(Button8, &TFrRequisicoes::Button8Click);
    LigaEnter(Edit3, &TFrRequisicoes::Edit3Enter);
    Liga(Button9, &TFrRequisicoes::Button9Click);
}

// Builds two side-by-side pages: the list with the "Move" button, and the page of the three
// checks. Each has its own back button, and they differ: BitBtn11 leaves for the start page and
// frees the list, while BitBtn13 only returns to the list.
void TFrRequisicoes::ConstroiExame() {
    TabSheet11 = Pagina(PageControl1, "TabSheet11", QStringLiteral("Exame"));
    auto* l = new QVBoxLayout(TabSheet11);
    l->addWidget(Titulo(TabSheet11, QStringLiteral("MOVE REQUISIÇÕES SUBMETIDAS A EXTRAÇÃO")));
    PageControl4 = Paginas(TabSheet11, "PageControl4");
    l->addWidget(PageControl4, 1);

    TabSheet12 = Pagina(PageControl4, "TabSheet12", QStringLiteral("CONSULTA VERIFICAÇÃO"));
    auto* l12 = new QVBoxLayout(TabSheet12);
    DBGrid8 = ::Grade(TabSheet12, "DBGrid8");
    l12->addWidget(DBGrid8, 1);
    Edit8 = Edicao(TabSheet12, "Edit8");
    // Only a starting value; the field stays editable, so the text can be changed before "Move" is
    // pressed.
    Edit8->setText(QStringLiteral("2020"));
    Button12 = Botao(TabSheet12, "Button12", QStringLiteral("Move"));
    BitBtn11 = Botao(TabSheet12, "BitBtn11", QStringLiteral("&Retorna"));
    auto* f12 = new QHBoxLayout;
    f12->addWidget(BitBtn11);
    f12->addWidget(Grupo(TabSheet12, QStringLiteral("SUFIXO DO NONE"), {Edit8}));
    f12->addWidget(Button12);
    f12->addStretch(1);
    l12->addLayout(f12);

    TabSheet13 = Pagina(PageControl4, "TabSheet13", QStringLiteral("EXAMINA EFEITOS"));
    auto* l13 = new QVBoxLayout(TabSheet13);
    PageControl5 = Paginas(TabSheet13, "PageControl5");
    l13->addWidget(PageControl5, 1);
    TabSheet14 = Pagina(PageControl5, "TabSheet14", QStringLiteral("VERIFICAÇÃO 1"));
    auto* l14 = new QVBoxLayout(TabSheet14);
    StringGrid1 = new QTableWidget(TabSheet14);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    // The table only shows results; its cells cannot be edited, just as Memo1 below is read-only.
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->verticalHeader()->setVisible(false);
    l14->addWidget(StringGrid1);
    TabSheet15 = Pagina(PageControl5, "TabSheet15", QStringLiteral("VERIFICAÇÃO 2"));
    auto* l15 = new QVBoxLayout(TabSheet15);
    auto* divisor = new QSplitter(Qt::Horizontal, TabSheet15);
    divisor->setObjectName(QStringLiteral("Splitter1"));
    // Qt puts a widget made with a splitter as its parent into that splitter, so no addWidget is
    // needed; the order of creation sets left and right.
    ListBox1 = new QListWidget(divisor);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox2 = new QListWidget(divisor);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    l15->addWidget(divisor);
    TabSheet16 = Pagina(PageControl5, "TabSheet16", QStringLiteral("VERIFICAÇÃO 3"));
    auto* l16 = new QVBoxLayout(TabSheet16);
    Memo1 = new QPlainTextEdit(TabSheet16);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    l16->addWidget(Memo1);
    BitBtn13 = Botao(TabSheet13, "BitBtn13", QStringLiteral("&Retorna"));
    l13->addWidget(BitBtn13, 0, Qt::AlignLeft);

    Liga(BitBtn11, &TFrRequisicoes::BitBtn11Click);
    Liga(Button12, &TFrRequisicoes::Button12Click);
    Liga(BitBtn13, &TFrRequisicoes::BitBtn13Click);
}

void TFrRequisicoes::ConstroiSemNumero() {
    TabSheet17 = Pagina(PageControl1, "TabSheet17", QStringLiteral("Sem número"));
    auto* l = new QVBoxLayout(TabSheet17);
    l->addWidget(Titulo(TabSheet17, QStringLiteral("REGISTRO DE REQUISIÇÕES SEM INFORMAÇÃO DE NÚMERO DE REQUISIÇÕES")));
    PageControl6 = Paginas(TabSheet17, "PageControl6");
    l->addWidget(PageControl6, 1);
    TabSheet18 = Pagina(PageControl6, "TabSheet18", QStringLiteral("DAS ENTRADAS"));
    auto* l18 = new QVBoxLayout(TabSheet18);
    DBGrid9 = ::Grade(TabSheet18, "DBGrid9");
    l18->addWidget(DBGrid9, 1);
    Edit9 = Edicao(TabSheet18, "Edit9");
    // This button and Button22 on the exits page are also clicked by FormKeyPress on Enter, so if
    // either is replaced, that method must change with it.
    Button16 = Botao(TabSheet18, "Button16", QStringLiteral("insere"));
    Button18 = Botao(TabSheet18, "Button18", QStringLiteral("Sem Requisição"));
    auto* f18 = new QHBoxLayout;
    // The element type is spelled out because the braces mix a QLineEdit* with QPushButton*, from
    // which the compiler cannot deduce one type for the loop.
    for (QWidget* w : std::initializer_list<QWidget*>{Edit9, Button16, Button18}) f18->addWidget(w);
    f18->addStretch(1);
    l18->addLayout(f18);
    TabSheet19 = Pagina(PageControl6, "TabSheet19", QStringLiteral("DAS SAÍDAS"));
    auto* l19 = new QVBoxLayout(TabSheet19);
    DBGrid10 = ::Grade(TabSheet19, "DBGrid10");
    l19->addWidget(DBGrid10, 1);
    Edit11 = Edicao(TabSheet19, "Edit11");
    Button22 = Botao(TabSheet19, "Button22", QStringLiteral("insere"));
    Button23 = Botao(TabSheet19, "Button23", QStringLiteral("Sem Requisição"));
    auto* f19 = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{Edit11, Button22, Button23}) f19->addWidget(w);
    f19->addStretch(1);
    l19->addLayout(f19);
    BitBtn14 = Botao(TabSheet17, "BitBtn14", QStringLiteral("&Retorna"));
    l->addWidget(BitBtn14, 0, Qt::AlignLeft);
    Liga(BitBtn14, &TFrRequisicoes::BitBtn14Click);
    Liga(Button16, &TFrRequisicoes::Button16Click);
    Liga(Button18, &TFrRequisicoes::Button18Click);
    Liga(Button22, &TFrRequisicoes::Button22Click);
    Liga(Button23, &TFrRequisicoes::Button23Click);
}

// Has the same shape as the pages of rows without number, but Enter does nothing here: the fields
// are not passed to LigaEnter, and FormKeyPress handles only TabSheet17.
void TFrRequisicoes::ConstroiSemSenha() {
    TabSheet20 = Pagina(PageControl1, "TabSheet20", QStringLiteral("Sem senha"));
    auto* l = new QVBoxLayout(TabSheet20);
    l->addWidget(Titulo(TabSheet20, QStringLiteral("REGISTRO DE REQUISIÇÕES SEM SENHA DA REQUISIÇÃO")));
    PageControl7 = Paginas(TabSheet20, "PageControl7");
    l->addWidget(PageControl7, 1);
    TabSheet21 = Pagina(PageControl7, "TabSheet21", QStringLiteral("DAS ENTRADAS"));
    auto* l21 = new QVBoxLayout(TabSheet21);
    DBGrid11 = ::Grade(TabSheet21, "DBGrid11");
    l21->addWidget(DBGrid11, 1);
    Edit12 = Edicao(TabSheet21, "Edit12");
    Button24 = Botao(TabSheet21, "Button24", QStringLiteral("Insere"));
    auto* f21 = new QHBoxLayout;
    f21->addWidget(Edit12);
    f21->addWidget(Button24);
    f21->addStretch(1);
    l21->addLayout(f21);
    TabSheet22 = Pagina(PageControl7, "TabSheet22", QStringLiteral("DAS SAÍDAS"));
    auto* l22 = new QVBoxLayout(TabSheet22);
    DBGrid12 = ::Grade(TabSheet22, "DBGrid12");
    l22->addWidget(DBGrid12, 1);
    Edit13 = Edicao(TabSheet22, "Edit13");
    Button25 = Botao(TabSheet22, "Button25", QStringLiteral("Insere"));
    auto* f22 = new QHBoxLayout;
    f22->addWidget(Edit13);
    f22->addWidget(Button25);
    f22->addStretch(1);
    l22->addLayout(f22);
    BitBtn15 = Botao(TabSheet20, "BitBtn15", QStringLiteral("&Retorna"));
    l->addWidget(BitBtn15, 0, Qt::AlignLeft);
    Liga(BitBtn15, &TFrRequisicoes::BitBtn15Click);
    // Each half has its own field, button and handler, so the entries and the exits are filled in
    // separately.
    Liga(Button24, &TFrRequisicoes::Button24Click);
    Liga(Button25, &TFrRequisicoes::Button25Click);
}

void TFrRequisicoes::ConstroiExercicios() {
    TabSheet23 = Pagina(PageControl1, "TabSheet23", QStringLiteral("Exercícios"));
    auto* l = new QVBoxLayout(TabSheet23);
    l->addWidget(Titulo(TabSheet23, QStringLiteral("Consulta Exercícios Todas Empresas")));
    DBGrid13 = ::Grade(TabSheet23, "DBGrid13");
    l->addWidget(DBGrid13, 1);
    BitBtn18 = Botao(TabSheet23, "BitBtn18", QStringLiteral("&Retorna"));
    l->addWidget(BitBtn18, 0, Qt::AlignLeft);
    // The only button on this page; it frees the list before going back to the start page.
    Liga(BitBtn18, &TFrRequisicoes::BitBtn18Click);
}

// ============================================================ opening, keys

void TFrRequisicoes::Execute() {
    // Comes before the window is shown, so each opening starts on the start page with current
    // titles, whatever page was left showing before.
    PreparaForm();
    // Adds the maximized flag to the present state instead of replacing it, so other state flags
    // survive.
    setWindowState(windowState() | Qt::WindowMaximized);
    exec();
}

// Needs a module, unlike the constructor: the server and database names in the status bar come
// from dm().
void TFrRequisicoes::PreparaForm() {
    setWindowTitle(Rotinasgerais::TextoVersao());
    Painel0->setText(text::TextoParaJanela(dm().ServidorBancoApl()));
    Painel1->setText(text::TextoParaJanela(dm().NomeBancoApl()));
    PageControl1->setActivePage(TabSheet1);
}

void TFrRequisicoes::FormKeyPress(QChar tecla) {
    // Character 27 is Esc, which closes the window from any page; 13, tested below, is Enter.
    if (tecla == QChar(27)) {
        reject();
        return;
    }
    if (tecla != QChar(13)) return;
    // Only the sub-pages of the rows without number have a default button.
    if (PageControl1->ActivePage() != TabSheet17) return;
    // Uses click() instead of calling the handler, so the action goes through the same connection
    // and Protege as a mouse click, and a disabled button does nothing.
    if (PageControl6->ActivePage() == TabSheet18) Button16->click();
    else if (PageControl6->ActivePage() == TabSheet19) Button22->click();
}

void TFrRequisicoes::keyPressEvent(QKeyEvent* e) {
    // The window handles Esc and Enter itself: no button presses itself on
    // Enter because it has the focus.
    if (e->key() == Qt::Key_Escape) {
        FormKeyPress(QChar(27));
        return;
    }
    // The main Enter key and the one on the numeric keypad have different Qt codes; both become
    // character 13.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        FormKeyPress(QChar(13));
        return;
    }
    // Other keys keep the normal behaviour of a dialog.
    QDialog::keyPressEvent(e);
}

// ================================================================== the lists

ui::DBGrid* TFrRequisicoes::Grade(Lista lista) const {
    // Follows the order of the Lista values, not of the grid numbers: DBGrid8, the examination's
    // grid, stands last, after DBGrid13. The index is not checked, so lista must be below
    // NumeroListas, and the pointers are valid only once the pages are built.
    ui::DBGrid* const grades[NumeroListas] = {DBGrid1, DBGrid2,  DBGrid3,  DBGrid4,  DBGrid5,  DBGrid6, DBGrid7,
                                              DBGrid9, DBGrid10, DBGrid11, DBGrid12, DBGrid13, DBGrid8};
    return grades[lista];
}

// Only chooses and opens the query. The parent keys come from the current rows of DBGrid3 and
// DBGrid4, and Carrega has refused an empty key before it gets here.
ui::DataSource* TFrRequisicoes::AbreLista(Lista lista, const QString& ordem) {
    Tdmarquivosapl& m = dm();
    switch (lista) {
        case ListaTodas:
        case ListaExame:
            // The list of all requisitions and the examination's list open through the same call,
            // so a change to it shows on both pages.
            return m.TabRequisicoesRegistradas(ordem, QString());
        case ListaNaoCriadas:
            return m.RegistrosRequisNaoCriadas(ordem);
        case ListaEmpresas:
            return m.CsAuditEmpresas(ordem);
        case ListaEstabs: {
            return m.CsAuditEstabEmpresa(Campo(DBGrid3, "CODIGO"), ordem);
        }
        case ListaExerciciosEstab:
        case ListaEntEstab:
        case ListaSaiEstab: {
            const QString estab = Campo(DBGrid4, "CODIGO");
            // The exercises are opened by establishment alone and ignore ordem; the entry and exit
            // lists take both values.
            if (lista == ListaExerciciosEstab) return m.AbreCsExercicios(estab);
            return lista == ListaEntEstab ? m.TabRequisicoesEnt(ordem, estab) : m.TabRequisicoesSai(ordem, estab);
        }
        case ListaEntSemNum:
            return m.TabRequisicoesEntSemNumReq(ordem);
        case ListaSaiSemNum:
            return m.TabRequisicoesSaiSemNumReq(ordem);
        case ListaEntSemSenha:
            return m.TabRequisicoesEntSemSenha(ordem);
        case ListaSaiSemSenha:
            return m.TabRequisicoesSaiSemSenha(ordem);
        case ListaExerciciosTodos:
            return m.CsExercicioTodos(ordem);
        // Not a list but their count; it is named so that the switch covers the whole enumeration,
        // and it ends in a null data source.
        case NumeroListas:
            break;
    }
    return nullptr;
}

// Climbs from the page to the window. For TabSheet10 it sets that page in PageControl3, then
// TabSheet7 in PageControl2, then TabSheet4 in PageControl1; setting only the innermost one would
// leave the page hidden behind another.
void TFrRequisicoes::MostraPagina(QWidget* pagina) {
    // Every page control on the way up shows the page that holds it.
    for (QWidget* w = pagina; w && w != this; w = w->parentWidget()) {
        QWidget* pai = w->parentWidget();
        // A page sits in the stack inside its page control.
        for (QWidget* p = pai; p && p != this; p = p->parentWidget())
            if (auto* paginas = qobject_cast<ui::PageControl*>(p)) {
                // The climb also passes through widgets that are not pages, such as the stack
                // inside a page control; indexOf is negative for those and they are skipped.
                if (paginas->indexOf(w) >= 0) paginas->setActivePage(w);
                // Only the nearest page control can hold w as a page; the outer ones are dealt
                // with when the climb reaches their own pages.
                break;
            }
    }
}

// Opens a list from its first steps to the visible page. The order matters: the check, then
// freeing the grid, then the query, and the page last, so a query that throws leaves the user on
// the page where they were.
void TFrRequisicoes::Carrega(Lista lista, const QString& ordem) {
    ui::DBGrid* grade = Grade(lista);
    // The list's own check (a current company or establishment) comes
    // before the grid gives its list back: a refused step leaves the page as
    // it was.
    if (lista == ListaEstabs && Campo(DBGrid3, "CODIGO").isEmpty())
        throw Rotinasgerais::Erro(QStringLiteral("nenhum registro selecionado"));
    // These three lists depend on the current establishment; with none, AbreLista would run their
    // queries with an empty code.
    if ((lista == ListaExerciciosEstab || lista == ListaEntEstab || lista == ListaSaiEstab) &&
        Campo(DBGrid4, "CODIGO").isEmpty())
        throw Rotinasgerais::Erro(QStringLiteral("nenhum registro selecionado"));
    dm().LiberaGrade(grade);
    grade->setDataSource(AbreLista(lista, ordem));
    // Comes after the binding, so the limit is applied to the columns of the new list.
    Rotinasgerais::LimitaLarguraColsDBGrid(grade, kListas[lista].largura);
    // Reached only when the query has opened; Recarrega uses the stored order to open the same
    // list again.
    ordens_[lista] = ordem;
    QWidget* pagina = grade->parentWidget();
    MostraPagina(pagina);
}

// Runs the query again and puts the cursor back, so that a list shows changed data without losing
// the user's place.
void TFrRequisicoes::Recarrega(Lista lista) {
    ui::DBGrid* grade = Grade(lista);
    fb::Query* q = grade->DataSet();
    // Keeps the row's position, not its key: after a new sort the same position may hold another
    // record. Zero means there is no row to go back to.
    const int linha = q && q->Active() ? q->RecNo() : 0;
    const int coluna = grade->SelectedIndex();
    // The list of all requisitions takes its order from OrdemTodas, which a title click sets; the
    // others reuse the order of their last load.
    Carrega(lista, lista == ListaTodas ? OrdemTodas : ordens_[lista]);
    // Carrega has bound a new data source, so the query pointer taken before it must not be used
    // any more.
    q = grade->DataSet();
    if (q && q->Active() && linha > 0) {
        const int n = q->RecordCount();
        // The list may have become shorter. From row 12 of 12, with 11 rows after the reload,
        // min(12, 11) puts the cursor on row 11; an empty list is left alone.
        if (n > 0) q->setRecNo(std::min(linha, n));
    }
    grade->setSelectedIndex(coluna);
}

// Stops on the last row instead of moving past it: at row 5 of 5 nothing happens. Past the end,
// Campo would return an empty string, as if no row were selected.
void TFrRequisicoes::ProximaLinha(Lista lista) {
    fb::Query* q = Grade(lista)->DataSet();
    if (q && q->Active() && q->RecNo() < q->RecordCount()) q->Next();
}

void TFrRequisicoes::TituloClicado(Lista lista, int coluna) {
    ui::DBGrid* grade = Grade(lista);
    // Guards the Column call below against an index outside the present columns, as when the grid
    // has none.
    if (coluna < 0 || coluna >= grade->ColumnCount()) return;
    // The field name behind the column, not its visible caption, is what the queries receive as
    // their order.
    const QString campo = grade->Column(coluna).FieldName();
    switch (kListas[lista].titulo) {
        case AcaoTitulo::Nenhum:
            return;
        case AcaoTitulo::Lembra:
            // Must be set before Recarrega, which reads OrdemTodas for this list.
            OrdemTodas = campo;
            Recarrega(lista);
            return;
        case AcaoTitulo::MantemLinha:
            // Must be set before Recarrega, which takes the order of this list from ordens_.
            ordens_[lista] = campo;
            Recarrega(lista);
            return;
        case AcaoTitulo::DoInicio:
            // Goes straight to Carrega, so the row and column are not restored; Carrega still
            // stores the order, and a later Recarrega keeps it.
            Carrega(lista, campo);
            return;
    }
}

// ============================================================ start page

void TFrRequisicoes::BitBtn1Click() { reject(); }
void TFrRequisicoes::BitBtn2Click() { Carrega(ListaTodas); }
void TFrRequisicoes::BitBtn10Click() { Carrega(ListaExerciciosTodos); }
void TFrRequisicoes::BitBtn4Click() { Carrega(ListaNaoCriadas); }
void TFrRequisicoes::BitBtn8Click() {
    Carrega(ListaEmpresas);
    PageControl2->setActivePage(TabSheet5);
}
// Each Carrega brings its own page to the front, so the last one decides what the user sees: the
// exits load first and the entries, TabSheet18, end up showing. Swapping the two lines would open
// on the exits.
void TFrRequisicoes::Button13Click() {
    Carrega(ListaSaiSemNum);
    Carrega(ListaEntSemNum);
}
// Loads the entries last for the same reason as Button13Click, so TabSheet21 is the page in front.
void TFrRequisicoes::Button14Click() {
    Carrega(ListaSaiSemSenha);
    Carrega(ListaEntSemSenha);
}
// One call is enough to reach the nested page: MostraPagina sets TabSheet12 in PageControl4 and
// then TabSheet11 in PageControl1.
void TFrRequisicoes::Button11Click() { Carrega(ListaExame); }

void TFrRequisicoes::BitBtn16Click() {
    // If the module throws, the message with the count is skipped and the exception goes to the
    // Protege around the click.
    const int n = dm().CriaRegistrosRequisicoes();
    ui::ShowMessage(Rotinasgerais::Str(n) + QStringLiteral(" registros de requisições criadas"));
}

void TFrRequisicoes::BitBtn17Click() {
    // Uses the same message as BitBtn16Click, but the count comes from the call that remakes the
    // rows.
    const int n = dm().RefazRegistrosRequisicoes();
    ui::ShowMessage(Rotinasgerais::Str(n) + QStringLiteral(" registros de requisições criadas"));
}

// ====================================================== pages going back

void TFrRequisicoes::BitBtn3Click() {
    // The back buttons free the grid before changing the page, so the query does not stay bound to
    // a page that is no longer shown; coming in again loads it afresh.
    dm().LiberaGrade(DBGrid1);
    PageControl1->setActivePage(TabSheet1);
}
void TFrRequisicoes::BitBtn5Click() {
    dm().LiberaGrade(DBGrid2);
    PageControl1->setActivePage(TabSheet1);
}
void TFrRequisicoes::BitBtn6Click() {
    dm().LiberaGrade(DBGrid3);
    PageControl1->setActivePage(TabSheet1);
}
void TFrRequisicoes::BitBtn12Click() {
    // Frees only the establishments. The company list stays loaded, so the user can pick another
    // company at once.
    dm().LiberaGrade(DBGrid4);
    PageControl2->setActivePage(TabSheet5);
}
void TFrRequisicoes::BitBtn7Click() {
    // Frees the three lists that DBGrid4DblClick loaded together and keeps the establishments,
    // whose current row chooses the next set.
    for (ui::DBGrid* g : {DBGrid6, DBGrid7, DBGrid5}) dm().LiberaGrade(g);
    PageControl2->setActivePage(TabSheet6);
}
void TFrRequisicoes::BitBtn14Click() {
    // Button13Click loads both halves, so both are freed here, whichever of them is showing.
    for (ui::DBGrid* g : {DBGrid9, DBGrid10}) dm().LiberaGrade(g);
    PageControl1->setActivePage(TabSheet1);
}
void TFrRequisicoes::BitBtn15Click() {
    for (ui::DBGrid* g : {DBGrid11, DBGrid12}) dm().LiberaGrade(g);
    PageControl1->setActivePage(TabSheet1);
}
void TFrRequisicoes::BitBtn18Click() {
    dm().LiberaGrade(DBGrid13);
    PageControl1->setActivePage(TabSheet1);
}
void TFrRequisicoes::BitBtn11Click() {
    dm().LiberaGrade(DBGrid8);
    PageControl1->setActivePage(TabSheet1);
}
// Moves back inside the examination without freeing DBGrid8; BitBtn11Click does that on leaving
// for the start page.
void TFrRequisicoes::BitBtn13Click() { PageControl4->setActivePage(TabSheet12); }

// ==================================================== by establishment

void TFrRequisicoes::DBGrid3DblClick() {
    // Throws when there is no current company, and the page change below is then not reached.
    Carrega(ListaEstabs);
    PageControl2->setActivePage(TabSheet6);
}

void TFrRequisicoes::DBGrid4DblClick() {
    // With no current establishment this first call throws before anything has changed, so none of
    // the three lists is touched.
    Carrega(ListaEntEstab);
    Carrega(ListaSaiEstab);
    Carrega(ListaExerciciosEstab);
    PageControl2->setActivePage(TabSheet7);
    // The user lands on the exercises, while the entry and exit lists wait already loaded behind
    // their tabs.
    PageControl3->setActivePage(TabSheet8);
}

// ================================================ the list of all requisitions

void TFrRequisicoes::Button10Click() { Carrega(ListaExame); }

// Hands over to the application's query window; no list of this window is reloaded afterwards.
void TFrRequisicoes::Button15Click() { FrConsultaAplJanela().SelecionaNumeroOs(); }
