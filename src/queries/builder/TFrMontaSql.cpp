/*
 * Leads the user through composing a SELECT: tables are picked and ordered, joined, given columns,
 * sort, conditions and aliases, and the text is then edited, run, saved or exported. Consulta is
 * the model behind the pages, and the forward buttons move data between it and the lists on
 * screen. Execute needs VarDbMontaSql filled beforehand; it opens the database, shows the window
 * and closes the database when the window ends. Grids borrow queries from a fixed pool on one
 * connection and one transaction, and give them back by closing them. Button handlers run under
 * Protege, which turns an exception into a message box.
 */
#include "queries/builder/TFrMontaSql.h"

#include "common/CadastroPagina.h"
#include "common/RotuloCabecalho.h"
#include "common/RotuloCaminho.h"
#include "fb/Catalog.h"

#include "common/JanelaSobDemanda.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "common/TFrInicialControles.h"
#include "common/TFrMensOutros.h"
#include "fb/Error.h"
#include "queries/builder/TIbTabMontaSql.h"
#include "queries/builder/TextoArquivo.h"
#include "common/TVarDb.h"
#include "text/Cp1252.h"
#include "text/ItensNaJanela.h"
#include "text/TextoNaJanela.h"
#include "ui/CaixaEditavel.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include "text/EscritorArquivo.h"

TFrMontaSql* FrMontaSql = nullptr;

namespace {

using inicial::Botao;

// fb::Error and Rotinasgerais::Erro carry their text as a QString, so message() gives it without
// conversion; another exception has only what(), whose bytes are read as UTF-8.
QString TextoErro(const std::exception& e) {
    if (auto f = dynamic_cast<const fb::Error*>(&e)) return f->message();
    if (auto r = dynamic_cast<const Rotinasgerais::Erro*>(&e)) return r->message();
    return QString::fromUtf8(e.what());
}

// A handler's failure goes to the standard error box; the window stays on
// its page.
void Protege(const std::function<void()>& acao) {
    // Qt does not support an exception leaving a slot, so the handler ends here. Code that a
    // handler calls may therefore throw freely: the steps after the throw are skipped and the user
    // sees the text.
    try {
        acao();
    } catch (const std::exception& e) {
        ui::dialogs().Message(TextoErro(e), QStringLiteral("Erro"), ui::Dialogs::Icon::Error);
    }
}

// Connects a button to a handler that runs under Protege. The callable is copied into the
// connection, and dono is the context object, so the connection ends when dono is destroyed and
// the handler cannot run on a window that is gone.
template <class F>
void Liga(QPushButton* b, QObject* dono, F f) {
    QObject::connect(b, &QPushButton::clicked, dono, [f] { Protege(f); });
}

// Pages are added at the end, so the order of the calls is the order of the tabs; callers that
// pass an empty title do so for pages whose tab is not meant to be read.
QWidget* Pagina(ui::PageControl* paginas, const QString& nome, const QString& titulo) {
    auto* p = new QWidget;
    p->setObjectName(nome);
    paginas->addPage(p, titulo);
    return p;
}

// Gives pai its layout as well as the page control. A widget holds a single layout, so pai must
// come here without one and must not be given another afterwards.
ui::PageControl* Paginas(QWidget* pai, const QString& nome) {
    auto* p = new ui::PageControl(pai);
    p->setObjectName(nome);
    auto* l = new QVBoxLayout(pai);
    l->addWidget(p);
    return p;
}

QListWidget* Lista(QWidget* pai, const QString& nome) {
    auto* l = new QListWidget(pai);
    l->setObjectName(nome);
    return l;
}

QComboBox* Combo(QWidget* pai, const QString& nome) {
    auto* c = new QComboBox(pai);
    c->setObjectName(nome);
    return c;
}

// A titled group of radio buttons whose checked button's id is its index.
QButtonGroup* GrupoRadio(QWidget* pai, const QString& nome, const QString& titulo, const QStringList& itens,
                         QGroupBox** caixa) {
    // The box and the button group share the same object name but are of different types; the
    // group is a child of the box and so is destroyed with it.
    auto* g = new QGroupBox(titulo, pai);
    g->setObjectName(nome);
    auto* l = new QVBoxLayout(g);
    auto* b = new QButtonGroup(g);
    b->setObjectName(nome);
    for (int i = 0; i < itens.size(); ++i) {
        auto* r = new QRadioButton(itens[i], g);
        // The index becomes the id that checkedId() returns later. With Left, Right and Null the
        // ids are 0, 1 and 2, so reordering the captions changes the numbers handed to the join
        // code.
        b->addButton(r, i);
        l->addWidget(r);
    }
    // The first button starts checked, so checkedId() does not return -1 in a group left
    // untouched. itens must hold at least one caption, or there is no button 0 to check.
    b->button(0)->setChecked(true);
    *caixa = g;
    return b;
}

// Reads back what the list shows, row by row; several handlers use these texts as the data itself,
// comparing them with names or passing them on to Consulta.
QStringList Itens(const QListWidget* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
    return r;
}

// Replaces the whole content, so the current row and the selection are lost as well; a caller that
// wants a row chosen afterwards has to select it again.
void PoeItens(QListWidget* l, const QStringList& itens) {
    l->clear();
    l->addItems(text::ItensParaJanela(itens));
}

void PoeItens(QComboBox* c, const QStringList& itens) {
    c->clear();
    c->addItems(text::ItensParaJanela(itens));
}

// A list widget can keep a current row whose selection was cleared, so both are required. Nothing
// chosen gives an empty string, which the callers test before acting.
QString Selecionado(const QListWidget* l) {
    const int i = l->currentRow();
    return i >= 0 && i < l->count() && l->item(i)->isSelected() ? l->item(i)->text() : QString();
}

// Same test as Selecionado, but it gives the row, with -1 for nothing chosen. Handlers need the
// row where the same text may stand twice, as duplicated tables do in ListBox6.
int LinhaSelecionada(const QListWidget* l) {
    const int i = l->currentRow();
    return i >= 0 && i < l->count() && l->item(i)->isSelected() ? i : -1;
}

// The condition line chosen in a join listing (line 0 is the JOIN line
// itself), or 0 after saying why there is none: no condition at all (the
// listing is emptied), or no line after the first chosen.
int LinhaCondicaoJoin(QListWidget* l, const QString& semLinha) {
    // A listing with conditions has at least two lines, the JOIN line and one condition, so a
    // count of 0 or 1 means there is nothing to replace or delete.
    if (l->count() <= 1) {
        ui::ShowMessage(QStringLiteral("nenhuma condição existe"));
        l->clear();
        return 0;
    }
    const int linha = LinhaSelecionada(l);
    // Both -1 (nothing chosen) and 0 (the JOIN line) are turned down here, which lets the callers
    // subtract 1 from the result and get a valid condition index.
    if (linha < 1) {
        ui::ShowMessage(semLinha);
        return 0;
    }
    return linha;
}

// Makes the row current and selected together, because LinhaSelecionada asks for both; after a
// move, the next press of an arrow button then acts on the same item.
void Seleciona(QListWidget* l, int i) {
    l->setCurrentRow(i);
    // item(i) is null for a row outside the list, so a bad index selects nothing.
    if (QListWidgetItem* it = l->item(i)) it->setSelected(true);
}

// Leaves the query closed and without a filter. PegaQueryGenericoVazio lends out any closed query
// of the pool, and a filter left behind would hide rows from whoever borrows it next.
void DesligaFiltro(fb::Query* q) {
    q->Close();
    q->setFiltered(false);
    q->setFilter(nullptr);
}

}  // namespace

// Tr is built on db, and the statements and the queries are all built on both, so what one of them
// does is seen by the others and is committed with them.
TFrMontaSql::TFrMontaSql(QWidget* parent) : registros::JanelaCadastros(parent), Tr(db), proc(db, &Tr), ibsql(db, &Tr),
      QrGenerico(db, &Tr), QrGenerico2(db, &Tr), QrGenerico3(db, &Tr) {
    setObjectName(QStringLiteral("FrMontaSql"));
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setWindowState(Qt::WindowMaximized);
    ibsql.setObjectName(QStringLiteral("ibsql"));
    // Pool entry i is a query and the data source over it, named from 1: index 0 holds qr1 and
    // ds1. The unique_ptr owns the query and the window owns the data source.
    for (int i = 0; i < TamanhoPool; ++i) {
        qr[size_t(i)] = std::make_unique<fb::Query>(db, &Tr);
        qr[size_t(i)]->setObjectName(QStringLiteral("qr%1").arg(i + 1));
        ds[size_t(i)] = new ui::DataSource(qr[size_t(i)].get(), this);
        ds[size_t(i)]->setObjectName(QStringLiteral("ds%1").arg(i + 1));
    }
    // Creates the page controls and pages, so it has to run before the lines below that hide tabs
    // or choose a page.
    constroi();
    // These page controls lose their tab strips: the user moves by the buttons, whose handlers
    // prepare the next page before showing it. A visible tab would let a page be reached with its
    // lists still unfilled.
    for (ui::PageControl* p : {PageControl4, PageControlTab4, PageControlTab6, PageControlTab6_4, PageControlTab31})
        Rotinasgerais::EscondeAbas(p);
    // Starts hidden, and Execute hides it again each time it ends, so that a tab shown during one
    // run does not stay visible for the next.
    PageControlGen->setTabVisible(PageControlGen->indexOf(TabSheet21), false);
    PageControlGen->setActivePageIndex(0);
    VoltaPrepTextoCpp = 0;
    // The pages whose text is saved to a file ask before it is dropped.
    registros::PoeNaPergunta(this);
}

// Closing commits and may throw, and an exception leaving a destructor would end the program, so
// it is swallowed here.
TFrMontaSql::~TFrMontaSql() {
    try {
        FechaBancoDeDados();
    } catch (...) {
    }
    // The schema builder's own statements live on this connection.
    if (IbTabMontaSql.UsaDb(&db)) {
        // IbTabMontaSql outlives this window and was given the addresses of db and Tr by
        // AbreBancoDeDados. They are taken back only if it still uses this db; another user may
        // have attached it elsewhere in the meantime.
        IbTabMontaSql.AtribuiDb(nullptr);
        IbTabMontaSql.AtribuiTr(nullptr);
    }
}

// ================================================================ layout

void TFrMontaSql::constroi() {
    // Builds from the outside in: heading, page control and status bar first, then the empty
    // pages, and last the content of each page.
    auto* l = new QVBoxLayout(this);
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(41);
    auto* lp = new QHBoxLayout(Panel1);
    // The audit's heading: elided, whole in the tooltip, where the window is narrower.
    Label8 = new RotuloCabecalho(Panel1);
    Label8->setObjectName(QStringLiteral("Label8"));
    QFont f = Label8->font();
    f.setBold(true);
    Label8->setFont(f);
    lp->addWidget(Label8);
    l->addWidget(Panel1);

    PageControl4 = new ui::PageControl(this);
    PageControl4->setObjectName(QStringLiteral("PageControl4"));
    l->addWidget(PageControl4, 1);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusPainel0 = new QLabel(StatusBar1);
    StatusPainel0->setObjectName(QStringLiteral("StatusPainel0"));
    // The server has a fixed width and the database path takes the rest of the bar, so a long path
    // cannot push the server out of view.
    StatusPainel0->setFixedWidth(150);
    StatusPainel1 = new RotuloCaminho(StatusBar1);
    StatusPainel1->setObjectName(QStringLiteral("StatusPainel1"));
    StatusPainel1->setMinimumWidth(50);
    StatusBar1->addWidget(StatusPainel0);
    StatusBar1->addWidget(StatusPainel1, 1);
    l->addWidget(StatusBar1);

    // The handlers reach these pages by pointer and not by position, so a page can be added or
    // moved here without touching the navigation.
    TabSheet14 = Pagina(PageControl4, QStringLiteral("TabSheet14"), QStringLiteral(" Insere Tabelas "));
    TabSheet15 = Pagina(PageControl4, QStringLiteral("TabSheet15"), QStringLiteral(" Associa Tabelas "));
    TabSheet16 = Pagina(PageControl4, QStringLiteral("TabSheet16"), QStringLiteral("  Insere Campos   "));
    TabSheet19 = Pagina(PageControl4, QStringLiteral("TabSheet19"), QStringLiteral("  Condição Where  "));
    TabSheet4 = Pagina(PageControl4, QStringLiteral("TabSheet4"), QStringLiteral("   Atributos dos Campos   "));
    TabSheet17 = Pagina(PageControl4, QStringLiteral("TabSheet17"), QStringLiteral(" Examina Comando "));
    TabSheet18 = Pagina(PageControl4, QStringLiteral("TabSheet18"), QStringLiteral("    Abre Consulta     "));
    TabSheet10 = Pagina(PageControl4, QStringLiteral("TabSheet10"), QStringLiteral(" Prepara Php"));
    TabSheet40 = Pagina(PageControl4, QStringLiteral("TabSheet40"), QStringLiteral("Examina SQL"));
    // These pages have no title: their tabs are hidden and each one is opened by a button or a
    // double click, not as a step of the sequence.
    TabSheetGen = Pagina(PageControl4, QStringLiteral("TabSheetGen"), QString());
    TabSheet5 = Pagina(PageControl4, QStringLiteral("TabSheet5"), QString());
    TabSheet6 = Pagina(PageControl4, QStringLiteral("TabSheet6"), QString());
    TabSheet8 = Pagina(PageControl4, QStringLiteral("TabSheet8"), QString());
    TabSheet9 = Pagina(PageControl4, QStringLiteral("TabSheet9"), QString());
    TabSheet28 = Pagina(PageControl4, QStringLiteral("TabSheet28"), QString());
    TabSheet31 = Pagina(PageControl4, QStringLiteral("TabSheet31"), QString());

    // The calls below put widgets on the pages just created and connect handlers that name other
    // pages, so they come after all the pages exist.
    constroiInsereTabelas();
    constroiAssociaTabelas();
    constroiPaginasSeguintes();
}

// First step: the tables of the database on the left, the columns of the current one in the middle
// and the chosen tables, in order, on the right.
void TFrMontaSql::constroiInsereTabelas() {
    QWidget* p = TabSheet14;
    auto* g = new QGridLayout(p);
    CheckListBox1 = Lista(p, QStringLiteral("CheckListBox1"));
    CheckBox1 = new QCheckBox(QStringLiteral("Tabelas do Sistema"), p);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    ListBox5 = Lista(p, QStringLiteral("ListBox5"));
    ListBox6 = Lista(p, QStringLiteral("ListBox6"));
    BitBtn11 = Botao(p, QStringLiteral("BitBtn11"), QStringLiteral("▲"));
    BitBtn12 = Botao(p, QStringLiteral("BitBtn12"), QStringLiteral("▼"));
    Button19 = Botao(p, QStringLiteral("Button19"), QStringLiteral("<-- duplica tabela"));
    Button20 = Botao(p, QStringLiteral("Button20"), QStringLiteral("<<-- Exclui Tabela"));
    Button22 = Botao(p, QStringLiteral("Button22"), QStringLiteral("UNE CAMPOS"));
    BbProximo1 = Botao(p, QStringLiteral("BbProximo1"), QStringLiteral("-->>"));
    BitBtn1 = Botao(p, QStringLiteral("BitBtn1"), QStringLiteral("&Retorna"));
    Button2 = Botao(p, QStringLiteral("Button2"), QStringLiteral("SQL GENERICO"));
    Button6 = Botao(p, QStringLiteral("Button6"), QStringLiteral("Tabelas RDB$"));
    Button8 = Botao(p, QStringLiteral("Button8"), QStringLiteral("Executa Bloco Cmd"));
    Button80 = Botao(p, QStringLiteral("Button80"), QStringLiteral("Localiza Campo no BD"));

    g->addWidget(new QLabel(QStringLiteral("Tabelas Disponíveis"), p), 0, 0);
    // The three lists span rows 1 to 6, which leaves column 3 of those rows for the stacked
    // buttons, row 7 for the check box and row 8 for the bottom bar.
    g->addWidget(CheckListBox1, 1, 0, 6, 1);
    g->addWidget(CheckBox1, 7, 0);
    g->addWidget(new QLabel(QStringLiteral("Campos da Tabela "), p), 0, 1);
    g->addWidget(ListBox5, 1, 1, 6, 1);
    g->addWidget(new QLabel(QStringLiteral("Ordem das Tabelas Selecionadas "), p), 0, 2);
    g->addWidget(ListBox6, 1, 2, 6, 1);
    // The buttons go down column 3 from row 1, one row each; the five of them end at row 5, within
    // the height of the lists.
    int linha = 1;
    for (QPushButton* b : {BitBtn11, BitBtn12, Button19, Button20, Button22}) g->addWidget(b, linha++, 3);
    auto* barra = new QHBoxLayout;
    for (QPushButton* b : {Button2, Button6, Button8, Button80}) barra->addWidget(b);
    barra->addStretch(1);
    barra->addWidget(BitBtn1);
    barra->addWidget(BbProximo1);
    g->addLayout(barra, 8, 0, 1, 4);

    Liga(Button2, this, [this] { Button2Click(); });

    // A click on the text shows the columns of a table without choosing it; choosing is the work
    // of the tick, handled by itemChanged below.
    connect(CheckListBox1, &QListWidget::itemClicked, this, [this] { Protege([this] { CheckListBox1Click(); }); });
    // itemChanged also fires when code changes an item, such as its flags or its tick.
    // preenchendo_ is true during those changes, so that only the user's own tick reaches the
    // handler.
    connect(CheckListBox1, &QListWidget::itemChanged, this, [this](QListWidgetItem* it) {
        if (!preenchendo_) Protege([this, it] { CheckListBox1ClickCheck(it); });
    });
    // clicked is sent for the user's action only; setting the box from code would not reload the
    // table list.
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { Protege([this] { CheckBox1Click(); }); });
    Liga(BitBtn11, this, [this] { BitBtn11Click(); });
    Liga(BitBtn12, this, [this] { BitBtn12Click(); });
    Liga(Button19, this, [this] { Button19Click(); });
    Liga(Button20, this, [this] { Button20Click(); });
    Liga(BbProximo1, this, [this] { BbProximo1Click(); });
    Liga(BitBtn1, this, [this] { BitBtn1Click(); });
    Liga(Button80, this, [this] { PageControl4->setActivePage(TabSheet28); });
    Liga(Button8, this, [this] { PageControl4->setActivePage(TabSheet8); });
    Liga(Button22, this, [this] { Button22Click(); });
    connect(CheckListBox1, &QListWidget::itemDoubleClicked, this,
            [this] { Protege([this] { CheckListBox1DblClick(); }); });
}

// Second step: the main table, the subordinate ones, and for the one selected its join type and
// conditions.
void TFrMontaSql::constroiAssociaTabelas() {
    QWidget* p = TabSheet15;
    auto* g = new QGridLayout(p);
    Edit3 = new QLineEdit(p);
    Edit3->setObjectName(QStringLiteral("Edit3"));
    // Read-only because the main table is not typed here: it is the first row of ListBox6 on the
    // previous page, and changing it means reordering that list.
    Edit3->setReadOnly(true);
    ListBox8 = Lista(p, QStringLiteral("ListBox8"));
    ListBox10 = Lista(p, QStringLiteral("ListBox10"));
    g->addWidget(new QLabel(QStringLiteral(" Tabela Principal "), p), 0, 0);
    g->addWidget(Edit3, 1, 0);
    g->addWidget(new QLabel(QStringLiteral(" Tabelas Subordinadas "), p), 2, 0);
    g->addWidget(ListBox8, 3, 0);
    g->addWidget(new QLabel(QStringLiteral(" Todas as Tabelas da Consulta "), p), 4, 0);
    g->addWidget(ListBox10, 5, 0);

    auto* juncao = new QGroupBox(QStringLiteral(" Cláusulas Join "), p);
    auto* lj = new QHBoxLayout(juncao);
    // The ids go to DefineTipoJoin and into the LEFT and OUTER fields of the condition as plain
    // numbers: 0, 1 or 2 in the order of the captions.
    RadioGroup2 = GrupoRadio(juncao, QStringLiteral("RadioGroup2"), QStringLiteral(" LEFT "),
                             {QStringLiteral("Left"), QStringLiteral("Right"), QStringLiteral("Null")}, &GrupoLeft);
    RadioGroup3 = GrupoRadio(juncao, QStringLiteral("RadioGroup3"), QStringLiteral(" OUTER "),
                             {QStringLiteral("Outer"), QStringLiteral("Inner"), QStringLiteral("Null")}, &GrupoOuter);
    lj->addWidget(GrupoLeft);
    lj->addWidget(GrupoOuter);
    g->addWidget(juncao, 0, 1, 2, 1);

    auto* cond = new QGroupBox(QStringLiteral(" Condições Join "), p);
    auto* lc = new QGridLayout(cond);
    ComboBox6 = Combo(cond, QStringLiteral("ComboBox6"));
    ComboBox7 = Combo(cond, QStringLiteral("ComboBox7"));
    ComboBox8 = Combo(cond, QStringLiteral("ComboBox8"));
    // PreencheItemJoin tells the operators apart by length: up to two characters, such as "<=",
    // compare with a second column, while longer ones, such as "IS NULL", take none. An operator
    // added here has to fit that rule.
    ComboBox8->addItems({QStringLiteral("="), QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<"),
                         QStringLiteral("<="), QStringLiteral("<>"), QStringLiteral("IS NULL"),
                         QStringLiteral("IS NOT NULL")});
    ComboBox8->setCurrentIndex(0);
    ComboBox9 = Combo(cond, QStringLiteral("ComboBox9"));
    ComboBox10 = Combo(cond, QStringLiteral("ComboBox10"));
    // Id 0 is "and"; PreencheItemJoin stores the choice as OpAnd = (id == 0), so the order of the
    // two captions matters.
    RadioGroup4 = GrupoRadio(cond, QStringLiteral("RadioGroup4"), QStringLiteral(" AND "),
                             {QStringLiteral("and"), QStringLiteral("or")}, &GrupoAnd);
    BbNovoJoin = Botao(cond, QStringLiteral("BbNovoJoin"), QStringLiteral("Adiciona"));
    BbAlteraJoin = Botao(cond, QStringLiteral("BbAlteraJoin"), QStringLiteral("Substitui"));
    BbExcluiJoin = Botao(cond, QStringLiteral("BbExcluiJoin"), QStringLiteral("Exclui"));
    ListBox9 = Lista(cond, QStringLiteral("ListBox9"));
    lc->addWidget(ComboBox6, 0, 0);
    lc->addWidget(ComboBox7, 0, 1);
    lc->addWidget(ComboBox8, 0, 2);
    lc->addWidget(ComboBox9, 0, 3);
    lc->addWidget(ComboBox10, 0, 4);
    lc->addWidget(GrupoAnd, 1, 0);
    lc->addWidget(BbNovoJoin, 1, 1);
    lc->addWidget(BbAlteraJoin, 1, 2);
    lc->addWidget(BbExcluiJoin, 1, 3);
    lc->addWidget(ListBox9, 2, 0, 1, 5);
    g->addWidget(cond, 2, 1, 4, 1);

    BbAnterior2 = Botao(p, QStringLiteral("BbAnterior2"), QStringLiteral("<<--"));
    BbProximo2 = Botao(p, QStringLiteral("BbProximo2"), QStringLiteral("-->>"));
    auto* barra = new QHBoxLayout;
    barra->addStretch(1);
    barra->addWidget(BbAnterior2);
    barra->addWidget(BbProximo2);
    g->addLayout(barra, 6, 0, 1, 2);

    connect(ListBox8, &QListWidget::itemClicked, this, [this] { Protege([this] { ListBox8Click(); }); });
    // activated reports only a choice made by the user. Code that sets the index of ComboBox6 or
    // ComboBox9 must call the matching Change method itself, or the column list stays that of the
    // former table.
    connect(ComboBox6, &QComboBox::activated, this, [this] { Protege([this] { ComboBox6Change(); }); });
    connect(ComboBox9, &QComboBox::activated, this, [this] { Protege([this] { ComboBox9Change(); }); });
    Liga(BbNovoJoin, this, [this] { BbNovoJoinClick(); });
    Liga(BbAlteraJoin, this, [this] { BbAlteraJoinClick(); });
    Liga(BbExcluiJoin, this, [this] { BbExcluiJoinClick(); });
    Liga(BbAnterior2, this, [this] { BbAnterior2Click(); });
    Liga(BbProximo2, this, [this] { BbProximo2Click(); });
}

// Fills the remaining pages. PageControlGen is created here, so the pages added to it, and the
// methods that fill them, have to follow its creation.
void TFrMontaSql::constroiPaginasSeguintes() {
    constroiInsereCampos();
    constroiCondicaoWhere();
    constroiAtributos();
    constroiExamina();
    constroiLocalizaEBlocos();

    constroiPhp();

    PageControlGen = Paginas(TabSheetGen, QStringLiteral("PageControlGen"));
    // One row for each of the three generic pages. The last two fields hold the addresses of the
    // members, so the loop can create the widgets and store them where the rest of the class
    // expects them.
    const struct {
        QString titulo, lista, caixa;
        QListWidget** l;
        QCheckBox** c;
    } genericos[] = {
        {QStringLiteral("        GENERICO 1        "), QStringLiteral("ListBox1"), QStringLiteral("CheckBox8"), &ListBox1,
         &CheckBox8},
        {QStringLiteral("        GENERICO 2        "), QStringLiteral("ListBox3"), QStringLiteral("CheckBox7"), &ListBox3,
         &CheckBox7},
        {QStringLiteral("          GENERICO 3           "), QStringLiteral("ListBox14"), QStringLiteral("CheckBox14"),
         &ListBox14, &CheckBox14},
    };
    // Counts the pages from 1, because constroiEditorGenerico is called with 1, 2 and 3 in the
    // order of the table above; swapping rows would give an editor another page's list.
    int n = 0;
    for (const auto& g : genericos) {
        QWidget* pg = Pagina(PageControlGen, QString(), g.titulo);
        *g.c = new QCheckBox(QStringLiteral("Abrir Com System Tables"), pg);
        (*g.c)->setObjectName(g.caixa);
        *g.l = Lista(pg, g.lista);
        // Comes after the list and the check box of the page are stored in their members, so the
        // editor is built with both already in place.
        constroiEditorGenerico(++n, pg);
    }
    TabSheetExportaCpp = Pagina(PageControlGen, QStringLiteral("TabSheetExportaCpp"),
                                QStringLiteral("       EXPORTA CPP        "));
    constroiExportaCpp();
    constroiGenerators(Pagina(PageControlGen, QString(), QStringLiteral("    GENERATORS      ")));
    // Created without a title and kept as a member, because the constructor and Execute look up
    // its index by pointer when they hide its tab.
    TabSheet21 = Pagina(PageControlGen, QStringLiteral("TabSheet21"), QString());
    constroiApaga();
    TabSheetExportaNomes = Pagina(PageControlGen, QStringLiteral("TabSheetExportaNomes"), QStringLiteral("Exporta Nomes"));
    constroiExportaNomes();

    constroiNavegador();

    constroiPrepTextoCpp();
}

// ================================================================= entry

void TFrMontaSql::Execute() {
    // Checked before anything on screen changes and before a connection is tried, so that a
    // forgotten launch record gives a plain message instead of a connection error.
    if (!VarDbMontaSql.Pronta())
        throw Rotinasgerais::Erro(
            QStringLiteral("ERRO ROTINA TFrMontaSql::Execute: \n\nVariáveis VarDbMontaSql não foram preenchidas"));
    setWindowTitle(QStringLiteral("MONTA CONSULTAS SQL"));
    Label8->setText(text::TextoParaJanela(VarDbMontaSql.Titulo()));
    PageControl4->setActivePage(TabSheet14);
    // For a local server the bar shows the address from EnderecoLocal instead of the configured
    // name; the connection itself still uses VarDbMontaSql.servidor.
    StatusPainel0->setText(text::TextoParaJanela(Rotinasfirebird::ServidorLocal(VarDbMontaSql.servidor) ? Rotinasfirebird::EnderecoLocal() : VarDbMontaSql.servidor));
    StatusPainel1->setText(text::TextoParaJanela(VarDbMontaSql.PathCompleto()));
    // The window object may have served an earlier run, so the tables, columns, aliases and model
    // of that run are dropped before the new database is opened.
    LimpaConsulta();
    AbreBancoDeDados();
    try {
        // Needs the open connection, since the names come from the catalogue of the database. It
        // sits inside the try, so a failure here closes the database again.
        preencheTabelasDisponiveis();
        TabGenericoExporta = 0;
        // When MostraModal is set it runs in place of exec(); in both cases the database stays
        // open until the call returns.
        if (MostraModal)
            MostraModal();
        else
            exec();
    } catch (...) {
        // A second failure while closing is swallowed, so that the throw at the end of this block
        // passes on the first error, the one that explains what happened.
        try {
            FechaBancoDeDados();
        } catch (...) {
        }
        PageControlGen->setTabVisible(PageControlGen->indexOf(TabSheet21), false);
        throw;
    }
    // Outside the try on purpose of order: a failure to commit or close after a normal end goes to
    // the caller, instead of entering the handler and closing a second time.
    FechaBancoDeDados();
    PageControlGen->setTabVisible(PageControlGen->indexOf(TabSheet21), false);
}

void TFrMontaSql::keyPressEvent(QKeyEvent* event) {
    // Ends the dialog through reject(), the same way as the button on the first page; when the
    // window was shown with exec(), Execute then goes on to commit and close.
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

// ======================================================== shared routines

void TFrMontaSql::AbreBancoDeDados() {
    // Lends this window's db and Tr to IbTabMontaSql, which opens the connection with the data of
    // VarDbMontaSql. If a step fails, what was opened is closed and the error is thrown again with
    // the path of the database.
    try {
        if (!VarDbMontaSql.Pronta())
            throw Rotinasgerais::Erro(QStringLiteral("Variáveis VarDbMontaSql não foram preenchidas"));
        IbTabMontaSql.AtribuiDb(&db);
        IbTabMontaSql.AtribuiTr(&Tr);
        IbTabMontaSql.AtribuiHost(VarDbMontaSql.servidor);
        IbTabMontaSql.AtribuiUsuarioNome(VarDbMontaSql.usuario);
        IbTabMontaSql.AtribuiUsuarioSenha(VarDbMontaSql.senha);
        IbTabMontaSql.AtribuiDirBancoDeDados(VarDbMontaSql.diretorio);
        IbTabMontaSql.AtribuiNomeBancoDeDados(VarDbMontaSql.arquivo);
        IbTabMontaSql.AbreBancoDeDados();
        // The queries of the window run in Tr, so it must be active before the first one; the test
        // avoids starting a transaction that the opening already started.
        if (!Tr.InTransaction()) Tr.StartTransaction();
    } catch (const std::exception& e) {
        // The text is taken before the clean-up, and a failure in closing is ignored, so the
        // message reports why the opening failed and not a later effect of it.
        const QString causa = TextoErro(e);
        try {
            FechaBancoDeDados();
        } catch (...) {
        }
        throw Rotinasgerais::Erro(QStringLiteral("ERRO ROTINA TFrMontaSql::AbreBancoDeDados\n\nbanco de dados [") +
                                  VarDbMontaSql.PathCompleto() + QStringLiteral("] não pode ser aberto\n\n") + causa);
    }
}

// Runs one statement and makes it permanent at once. An error is thrown again with the statement
// at its end, so the message box shows which command failed.
void TFrMontaSql::EnviaComandoDb(const QString& sql) {
    try {
        ibsql.Close();
        ibsql.SQL().clear();
        ibsql.SQL() << sql;
        ibsql.ExecSQL();
        // A retaining commit saves the change but keeps the transaction and its open cursors, so
        // the grids that are showing rows on the same transaction are not cut off.
        CommitRetaining();
        ibsql.Close();
    } catch (const std::exception& e) {
        throw Rotinasgerais::Erro(QStringLiteral("erro rotina TFrMontaSql::EnviaComandoDb: ") + TextoErro(e) +
                                  QStringLiteral("\ncomando: ") + sql);
    }
}

// The lines are joined into a single statement, so this is no script runner: several commands in
// the list would go to the server as one text.
void TFrMontaSql::EnviaComandoDb(const QStringList& linhas) {
    try {
        ibsql.Close();
        ibsql.SQL().clear();
        ibsql.SQL() << linhas.join(QLatin1Char('\n'));
        ibsql.ExecSQL();
        CommitRetaining();
        ibsql.Close();
    } catch (const std::exception& e) {
        const QString texto = QStringLiteral("ERRO ROTINA TFrMontaSql::EnviaComandoDb: ") + TextoErro(e);
        // The window with the numbered causes cannot fit in an error box, so the lines are shown
        // here together with the error; the exception that follows still tells the caller that the
        // command did not run.
        JanelaSobDemanda(FrMensMontaSql).Execute(texto, linhas);
        throw Rotinasgerais::Erro(texto);
    }
}

void TFrMontaSql::ListaTabelas(QStringList& lista) { nomesTabelas(lista, CheckBox1->isChecked()); }

// Replaces the list with the names from the catalogue; sistema says whether the system tables are
// asked for too, and each page passes its own check box.
void TFrMontaSql::nomesTabelas(QStringList& lista, bool sistema) { lista = fb::catalog::TableNames(db, sistema); }

// Without an active transaction there is nothing to keep, and the call does nothing; this lets the
// release methods below call it at any time.
void TFrMontaSql::CommitRetaining() {
    if (Tr.InTransaction()) Tr.CommitRetaining();
}

// Can be called more than once: with the connection already closed it returns at once, which
// matters because Execute and the destructor both call it. Pending work is committed and not
// rolled back, also when Execute is leaving through an error.
void TFrMontaSql::FechaBancoDeDados() {
    if (!db.Connected()) return;
    CommitRetaining();
    // The retaining commit above leaves the transaction active, so a full commit has to end it
    // before the connection is closed.
    if (Tr.InTransaction()) Tr.Commit();
    db.Close();
}

int TFrMontaSql::ProximoCodigo(const QString& tabela) { return Rotinasfirebird::ProximoCodigo(proc, tabela); }

// Lends the first query of the pool that is not open. Being open is the only mark of use, so the
// caller must open the query before asking for another, or the same one is handed out again. Null
// means that every query is in use.
ui::DataSource* TFrMontaSql::PegaQueryGenericoVazio() {
    for (int i = 0; i < TamanhoPool; ++i)
        if (!qr[size_t(i)]->Active()) return ds[size_t(i)];
    return nullptr;
}

// Gives the grid's query back to the pool: the query is closed, the grid loses its source, and the
// transaction is committed. A grid with no source is left as it is, so handlers call this before
// each new use.
void TFrMontaSql::LiberaGrade(ui::DBGrid* grade) {
    if (!grade || !grade->dataSource()) return;
    // Closing comes before the source is detached, because the grid's source is the only way from
    // here to the query; detached first, the query would stay open and its pool entry taken.
    if (fb::Query* q = grade->dataSource()->DataSet()) DesligaFiltro(q);
    grade->setDataSource(nullptr);
    CommitRetaining();
}

// Closes the query but leaves any grid that is attached to the source still attached, unlike
// LiberaGrade; it serves a caller that means to use the source again.
void TFrMontaSql::FechaQueryGenerico(ui::DataSource* fonte) {
    if (!fonte) return;
    if (fb::Query* q = fonte->DataSet()) DesligaFiltro(q);
    CommitRetaining();
}

void TFrMontaSql::FechaQueryGenerico(fb::Query* dataset) {
    if (!dataset) return;
    DesligaFiltro(dataset);
    CommitRetaining();
}

// Empties both the lists and the model, which must agree: the selected columns and the aliases
// typed for them refer to tables that are no longer chosen.
void TFrMontaSql::LimpaConsulta() {
    ListBox6->clear();
    ListBox7->clear();
    apelidosDados_.clear();
    Consulta.Limpa();
}

// ======================================================= tables (page 14)

void TFrMontaSql::preencheTabelasDisponiveis() {
    // Rebuilds the list with every tick off. ListBox6 is not touched, so tables chosen before the
    // reload keep their place in the order.
    QStringList nomes;
    ListaTabelas(nomes);
    // Each item joins the list in its constructor, so setting its flags and tick right after would
    // send itemChanged; without this mark the tick handler would run for every table.
    preenchendo_ = true;
    CheckListBox1->clear();
    for (const QString& n : nomes) {
        auto* it = new QListWidgetItem(text::TextoParaJanela(n), CheckListBox1);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(Qt::Unchecked);
    }
    preenchendo_ = false;
}

// Reads the columns into a temporary TInfTabela and keeps only their names. An empty table name
// returns before the list is cleared, so the caller passes an empty list, as the callers here do.
void TFrMontaSql::ListaCamposTabela(const QString& tabela, QStringList& lista) {
    if (tabela.isEmpty()) return;
    lista.clear();
    TInfTabela t;
    t.AdicionaCamposTabela(tabela, db, &Tr);
    for (const TCampo& c : t.Campos) lista << c.NomeCampo;
}

// Follows the current row and not the tick, so a table can be looked at without entering the
// query.
void TFrMontaSql::CheckListBox1Click() {
    QListWidgetItem* it = CheckListBox1->currentItem();
    if (!it) return;
    QStringList campos;
    ListaCamposTabela(it->text(), campos);
    PoeItens(ListBox5, campos);
}

// Keeps ListBox6 in step with the ticks: a tick shows the columns of the table and adds it at the
// end, an untick clears the columns and takes the table out.
void TFrMontaSql::CheckListBox1ClickCheck(QListWidgetItem* item) {
    if (!item) return;
    const QString nome = item->text();
    if (item->checkState() == Qt::Checked) {
        QStringList campos;
        ListaCamposTabela(nome, campos);
        PoeItens(ListBox5, campos);
        // The name may already be there with its tick off, after the list was rebuilt by the
        // system tables box; ticking it again must not add a second line.
        if (!Itens(ListBox6).contains(nome)) ListBox6->addItem(text::TextoParaJanela(nome));
    } else {
        ListBox5->clear();
        const int i = Itens(ListBox6).indexOf(nome);
        // takeItem removes the row and hands over the item, which then has to be deleted here.
        // Only the first line with the name goes; copies made by Button19Click stay until
        // Button20Click removes them all.
        if (i >= 0) delete ListBox6->takeItem(i);
    }
}

void TFrMontaSql::CheckBox1Click() { preencheTabelasDisponiveis(); }

// Moves a table up by one. The order has meaning: the first row becomes the main table of the
// query, and BbProximo1Click gives out the alias letters by position.
void TFrMontaSql::BitBtn11Click() {
    const int i = LinhaSelecionada(ListBox6);
    if (i < 0) {
        ui::ShowMessage(QStringLiteral("antes, selecione um item na lista abaixo"));
        return;
    }
    // The first row has no place above it, and inserting at -1 must not be tried.
    if (i == 0) return;
    ListBox6->insertItem(i - 1, ListBox6->takeItem(i));
    Seleciona(ListBox6, i - 1);
    ListBox6->setFocus();
}

void TFrMontaSql::BitBtn12Click() {
    const int i = LinhaSelecionada(ListBox6);
    if (i < 0) {
        ui::ShowMessage(QStringLiteral("antes, selecione um item na lista abaixo"));
        return;
    }
    if (i == ListBox6->count() - 1) return;
    // The item is out of the list before it goes in again, so i + 1 is counted without it: with A,
    // B, C and row 0, taking A leaves B, C, and inserting at 1 gives B, A, C.
    ListBox6->insertItem(i + 1, ListBox6->takeItem(i));
    Seleciona(ListBox6, i + 1);
    ListBox6->setFocus();
}

// Lets a table enter the query twice, as a self join needs. The copy has the same name and is told
// apart by its position: rows PEDIDO, ITEM, ITEM later receive the letters A, B and C.
void TFrMontaSql::Button19Click() {
    const int i = LinhaSelecionada(ListBox6);
    if (i < 0) return;
    if (i == 0) {
        ui::ShowMessage(QStringLiteral("a tabela principal não pode ser duplicada"));
        return;
    }
    const QString nome = ListBox6->item(i)->text();
    if (Rotinasgerais::Pergunta(QStringLiteral("Duplica tabela ") + nome + QStringLiteral(" na consulta")))
        ListBox6->addItem(text::TextoParaJanela(nome));
}

// Removes the table entirely: its tick and every line with its name, copies included, whichever of
// the lines was selected.
void TFrMontaSql::Button20Click() {
    const QString nome = Selecionado(ListBox6);
    if (nome.isEmpty()) return;
    if (!Rotinasgerais::Pergunta(QStringLiteral("Exclui tabela ") + nome + QStringLiteral(" da consulta"))) return;
    // Unticked by code: the tick handler must not delete a line as well.
    preenchendo_ = true;
    for (int i = 0; i < CheckListBox1->count(); ++i) {
        QListWidgetItem* it = CheckListBox1->item(i);
        if (it->text() == nome && it->checkState() == Qt::Checked) it->setCheckState(Qt::Unchecked);
    }
    preenchendo_ = false;
    // Goes from the last row to the first, because deleting a row moves up those after it; going
    // forward would skip the line next to each one removed.
    for (int i = ListBox6->count() - 1; i >= 0; --i)
        if (ListBox6->item(i)->text() == nome) delete ListBox6->takeItem(i);
}

// Rebuilds the model from ListBox6. It starts empty each time, so going back to the first page and
// forward again drops the joins, conditions and sort columns defined before.
void TFrMontaSql::BbProximo1Click() {
    Consulta.Limpa();
    if (ListBox6->count() == 0) {
        ui::ShowMessage(QStringLiteral("nenhuma tabela selecionada"));
        return;
    }
    // An empty answer accepts the number of tables; otherwise it is the text to show. The question
    // comes before the loop, so a refused list is not read from the catalogue.
    const QString recusa = TInfConsulta::RecusaTabelas(ListBox6->count());
    if (!recusa.isEmpty()) {
        ui::ShowMessage(recusa);
        return;
    }
    ListBox8->clear();
    ListBox10->clear();
    for (int i = 0; i < ListBox6->count(); ++i) {
        TInfTabela t;
        t.NomeTabela = ListBox6->item(i)->text();
        // 65 is the code of the letter A, so the alias follows the position: row 0 gets A, row 2
        // gets C. This is what keeps two copies of one table apart in the statement.
        t.Apelido = QString(QChar(65 + i));
        t.AdicionaCamposTabela(t.NomeTabela, db, &Tr);
        t.Ok = true;
        Consulta.AdicionaTabela(t);
    }
    QStringList subordinadas, todas;
    // The subordinate list leaves the main table out and the full one includes it, so row r of
    // ListBox8 stands for table r + 1 of Consulta, a shift that IndiceTabelaJoin relies on.
    Consulta.ListaTabelasJoin(subordinadas);
    Consulta.ListaTabelas(todas, true);
    PoeItens(ListBox8, subordinadas);
    PoeItens(ListBox10, todas);
    PoeItens(ComboBox6, todas);
    PoeItens(ComboBox9, todas);
    // The model has just been rebuilt without joins, so conditions still listed from an earlier
    // pass would point at nothing.
    ListBox9->clear();
    Edit3->setText(Consulta.NomeTabelaPrincipal());
    PageControl4->setActivePage(TabSheet15);
}

void TFrMontaSql::BitBtn1Click() { reject(); }

// ======================================================== joins (page 15)

void TFrMontaSql::ListaApelidos(QStringList& lista) const {
    // Gives lines such as "B = ITEM", the key for reading the alias letters in column names and
    // conditions.
    lista.clear();
    for (const TInfTabela& t : Consulta.Tabelas) lista << t.Apelido + QStringLiteral(" = ") + t.NomeTabela;
}

void TFrMontaSql::MostraApelidos() const {
    QStringList l;
    ListaApelidos(l);
    ui::ShowMessage(l.join(QLatin1Char('\n')));
}

// Turns the row chosen in ListBox8 into the table's index in Consulta: row 0 gives 1, row 1 gives
// 2. Index 0 is the main table, which is not joined to another, so 0 is free to mean that nothing
// is chosen.
int TFrMontaSql::IndiceTabelaJoin() const {
    const int i = LinhaSelecionada(ListBox8);
    return i < 0 ? 0 : i + 1;
}

// Shows the join of table k again from the model: the JOIN line first, then one line for each
// condition. The add, replace and delete handlers call it after each change, so line n stays
// condition n - 1.
void TFrMontaSql::listaJoin(int k) {
    QStringList l;
    Consulta.ListaJoinTabela(k, l);
    PoeItens(ListBox9, l);
}

void TFrMontaSql::ListBox8Click() {
    const int k = IndiceTabelaJoin();
    if (k == 0) return;
    const TInfTabela& t = Consulta.ObtemTabela(k);
    // The table's join shows at once, so that Substitui and Exclui can act.
    listaJoin(k);
    // The editor is first set to a likely condition, this table compared by "=" with the main one;
    // a stored condition then overwrites it. ComboBox6 lists all tables in model order, so index k
    // is this table.
    ComboBox6->setCurrentIndex(k);
    // setCurrentIndex does not send activated, so the columns of the table have to be loaded by
    // this call before one of them is looked up.
    ComboBox6Change();
    ComboBox8->setCurrentIndex(0);
    ComboBox9->setCurrentIndex(ComboBox9->findText(Consulta.NomeTabelaPrincipal(), Qt::MatchExactly));
    ComboBox9Change();
    // Only the first condition is put in the editor; the others can be seen in ListBox9.
    if (t.Join.Quantidade() > 0) {
        const TItemJoin& c = t.Join.ObtemItem(0);
        ComboBox6->setCurrentIndex(ComboBox6->findText(c.NomeTab1, Qt::MatchExactly));
        ComboBox6Change();
        // The column is looked up after ComboBox6Change has loaded those of its table; in the
        // other order the search would run over the former table's columns, and the reload would
        // reset the choice.
        ComboBox7->setCurrentIndex(ComboBox7->findText(c.NomeCpo1, Qt::MatchExactly));
        ComboBox8->setCurrentIndex(ComboBox8->findText(c.OpCompara, Qt::MatchExactly));
        // A condition such as IS NULL has no second side, and the right-hand boxes then keep the
        // suggestion made above.
        if (!c.NomeTab2.isEmpty()) {
            ComboBox9->setCurrentIndex(ComboBox9->findText(c.NomeTab2, Qt::MatchExactly));
            ComboBox9Change();
            ComboBox10->setCurrentIndex(ComboBox10->findText(c.NomeCpo2, Qt::MatchExactly));
        }
    }
}

// Loads the columns of the chosen table and selects the first one. A table without columns leaves
// the box at -1, where its text is empty.
void TFrMontaSql::ComboBox6Change() {
    QStringList campos;
    ListaCamposTabela(ComboBox6->currentText(), campos);
    PoeItens(ComboBox7, campos);
    ComboBox7->setCurrentIndex(campos.isEmpty() ? -1 : 0);
}

void TFrMontaSql::ComboBox9Change() {
    QStringList campos;
    ListaCamposTabela(ComboBox9->currentText(), campos);
    PoeItens(ComboBox10, campos);
    ComboBox10->setCurrentIndex(campos.isEmpty() ? -1 : 0);
}

// Fills item from the editor. Ok stays false until the last line, so a caller that finds it false
// knows that the user was already told why and has nothing to add.
void TFrMontaSql::PreencheItemJoin(TItemJoin& item) {
    item.Limpa();
    item.Ok = false;
    if (IndiceTabelaJoin() == 0) {
        ui::ShowMessage(QStringLiteral("Seleciona uma tabela ao lado"));
        return;
    }
    item.NomeTab1 = ComboBox6->currentText();
    item.NomeCpo1 = ComboBox7->currentText();
    item.OpCompara = ComboBox8->currentText();
    // Only operators of one or two characters have a right-hand side. For IS NULL and IS NOT NULL
    // the second table and column are emptied, even though the boxes still show a choice.
    if (item.OpCompara.size() < 3) {
        item.NomeTab2 = ComboBox9->currentText();
        item.NomeCpo2 = ComboBox10->currentText();
    } else {
        item.NomeTab2.clear();
        item.NomeCpo2.clear();
    }
    item.OpAnd = RadioGroup4->checkedId() == 0;
    item.LEFT = RadioGroup2->checkedId();
    item.OUTER = RadioGroup3->checkedId();
    // The letters are looked up while the item is built and stored in it; an empty second table
    // gets an empty alias.
    item.Apelido1 = Consulta.LetraApelidoTabela(item.NomeTab1);
    item.Apelido2 = item.NomeTab2.isEmpty() ? QString() : Consulta.LetraApelidoTabela(item.NomeTab2);
    item.Ok = true;
}

void TFrMontaSql::BbNovoJoinClick() {
    const int k = IndiceTabelaJoin();
    // DefineTipoJoin is called only while the table has no join type, so adding a second condition
    // does not define it anew.
    if (!Consulta.TemTipoJoin(k)) Consulta.DefineTipoJoin(k, RadioGroup2->checkedId(), RadioGroup3->checkedId());
    TItemJoin item;
    PreencheItemJoin(item);
    if (!item.Ok) return;
    Consulta.AdicionaItemJoin(k, item);
    listaJoin(k);
}

// Replaces the condition chosen in ListBox9 with what the editor holds, after showing both texts
// to the user.
void TFrMontaSql::BbAlteraJoinClick() {
    const int linha = LinhaCondicaoJoin(ListBox9, QStringLiteral("seleciona qualquer linha após a primeira linha"));
    if (linha < 1) return;
    const int k = IndiceTabelaJoin();
    const int i = linha - 1;
    TItemJoin novo;
    PreencheItemJoin(novo);
    if (!novo.Ok) return;
    if (!Rotinasgerais::Pergunta(QStringLiteral("substitui ") + ListBox9->item(linha)->text() +
                                 QStringLiteral("\n\npor\n\n") + novo.MontaCondicao(false, true, true)))
        return;
    Consulta.SubstituiItemJoin(k, i, novo);
    listaJoin(k);
}

// Deletes one condition of the selected table; the listing is then read again from the model,
// because the conditions after it have moved down by one index.
void TFrMontaSql::BbExcluiJoinClick() {
    const int linha = LinhaCondicaoJoin(ListBox9, QStringLiteral("seleciona somente linhas após a primeira linha"));
    if (linha < 1) return;
    const int k = IndiceTabelaJoin();
    const int i = linha - 1;
    if (!Rotinasgerais::Pergunta(QStringLiteral("exclui ") + ListBox9->item(linha)->text())) return;
    Consulta.ExcluiItemJoin(k, i);
    listaJoin(k);
}

// Shared by the three generic pages; each wrapper below passes its own list and its own check box,
// so the pages can differ in showing system tables.
void TFrMontaSql::listaTabelasGenerico(QListWidget* lista, const QCheckBox* sistema) {
    QStringList nomes;
    nomesTabelas(nomes, sistema->isChecked());
    PoeItens(lista, nomes);
}

void TFrMontaSql::ListaTabelasGenerico1() { listaTabelasGenerico(ListBox1, CheckBox8); }
void TFrMontaSql::ListaTabelasGenerico2() { listaTabelasGenerico(ListBox3, CheckBox7); }
void TFrMontaSql::ListaTabelasGenerico3() { listaTabelasGenerico(ListBox14, CheckBox14); }

// Changes only the page. The joins stay in the model until the forward button of the first page is
// pressed again, which starts by clearing them.
void TFrMontaSql::BbAnterior2Click() { PageControl4->setActivePage(TabSheet14); }

void ExecutaMontaSql(const QString& diretorio, const QString& arquivo, const QString& servidor,
                     const QString& usuario, const QString& senha, const QString& titulo) {
    // Cleared every time: a record left ready by another launcher must not
    // send this launcher's user to that other database.
    VarDbMontaSql.Limpa();
    VarDbMontaSql.diretorio = diretorio;
    VarDbMontaSql.arquivo = arquivo;
    // An empty server means this machine. The name is filled in here because the record must be
    // complete before Execute, which throws when Pronta() is false.
    VarDbMontaSql.servidor = servidor.isEmpty() ? QStringLiteral("LOCALHOST") : servidor;
    VarDbMontaSql.usuario = usuario;
    VarDbMontaSql.senha = senha;
    VarDbMontaSql.titulo = titulo;
    JanelaSobDemanda(FrMontaSql).Execute();
}

// ============================================ columns, conditions, aliases

namespace {

// With quebra false a long line runs past the edge, so each line seen is one line of the text;
// statements are shown that way.
QPlainTextEdit* Memo(QWidget* pai, const QString& nome, bool quebra) {
    auto* m = new QPlainTextEdit(pai);
    m->setObjectName(nome);
    m->setLineWrapMode(quebra ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    return m;
}

QLineEdit* Caixa(QWidget* pai, const QString& nome) {
    auto* e = new QLineEdit(pai);
    e->setObjectName(nome);
    return e;
}

QCheckBox* Marca(QWidget* pai, const QString& nome, const QString& texto, bool marcada) {
    auto* c = new QCheckBox(texto, pai);
    c->setObjectName(nome);
    c->setChecked(marcada);
    return c;
}

ui::DBGrid* Grade(QWidget* pai, const QString& nome) {
    auto* g = new ui::DBGrid(pai);
    g->setObjectName(nome);
    return g;
}

// A box showing a file only in part gives the file's lines while it holds
// what it showed; one edited since holds no statement to save or run.
QStringList LinhasMemo(const QPlainTextEdit* m) { return Rotinasfirebird::LinhasDoQuadro(m); }

// A bar of buttons at the foot of a page, those after the stretch on the
// right.
QHBoxLayout* Barra(std::initializer_list<QPushButton*> esquerda, std::initializer_list<QPushButton*> direita) {
    auto* b = new QHBoxLayout;
    for (QPushButton* x : esquerda) b->addWidget(x);
    b->addStretch(1);
    for (QPushButton* x : direita) b->addWidget(x);
    return b;
}

// Shown when PegaQueryGenericoVazio returns null, that is, when every query of the pool is open.
const QString kSemComponente = QStringLiteral("NENHUM COMPONENTE DE CONSULTA GENERICO DESOCUPADO(2)");
const QString kNenhumRegistro = QStringLiteral("nenhum registro encontrado na DataSet");

}  // namespace

// Third step: the columns to choose by tick, the chosen ones in the order they will appear, and
// the sort columns with the alias box.
void TFrMontaSql::constroiInsereCampos() {
    QWidget* p = TabSheet16;
    auto* g = new QGridLayout(p);
    CheckListBox2 = Lista(p, QStringLiteral("CheckListBox2"));
    ListBox7 = Lista(p, QStringLiteral("ListBox7"));
    Button10 = Botao(p, QStringLiteral("Button10"), QStringLiteral("Todos"));
    Button12 = Botao(p, QStringLiteral("Button12"), QStringLiteral("Nenhum"));
    Button11 = Botao(p, QStringLiteral("Button11"), QStringLiteral("Inverte"));
    BitBtn13 = Botao(p, QStringLiteral("BitBtn13"), QStringLiteral("▲"));
    BitBtn14 = Botao(p, QStringLiteral("BitBtn14"), QStringLiteral("▼"));
    g->addWidget(new QLabel(QStringLiteral("Campos disponíveis"), p), 0, 0);
    g->addWidget(CheckListBox2, 1, 0, 4, 1);
    auto* marcas = new QHBoxLayout;
    for (QPushButton* b : {Button10, Button12, Button11}) marcas->addWidget(b);
    g->addLayout(marcas, 5, 0);
    g->addWidget(new QLabel(QStringLiteral("Campos Selecionados"), p), 0, 1);
    g->addWidget(ListBox7, 1, 1, 4, 1);
    auto* setas = new QHBoxLayout;
    setas->addWidget(BitBtn13);
    setas->addWidget(BitBtn14);
    g->addLayout(setas, 5, 1);

    auto* ordem = new QGroupBox(QStringLiteral("Cláusula Order By"), p);
    auto* lo = new QVBoxLayout(ordem);
    ListBox11 = Lista(ordem, QStringLiteral("ListBox11"));
    auto* inclui = new QGroupBox(QStringLiteral(" Incluir Campo Ordem "), ordem);
    auto* li = new QHBoxLayout(inclui);
    RadioButton9 = new QRadioButton(QStringLiteral(" Crescente"), inclui);
    RadioButton9->setObjectName(QStringLiteral("RadioButton9"));
    RadioButton9->setChecked(true);
    RadioButton10 = new QRadioButton(QStringLiteral("Descrescente"), inclui);
    RadioButton10->setObjectName(QStringLiteral("RadioButton10"));
    BitBtn9 = Botao(inclui, QStringLiteral("BitBtn9"), QStringLiteral("Incluir"));
    li->addWidget(RadioButton9);
    li->addWidget(RadioButton10);
    li->addWidget(BitBtn9);
    BitBtn10 = Botao(ordem, QStringLiteral("BitBtn10"), QStringLiteral("Excluir"));
    auto* apelido = new QGroupBox(QStringLiteral(" Define Apelido para o Campo "), ordem);
    Edit1 = Caixa(apelido, QStringLiteral("Edit1"));
    (new QVBoxLayout(apelido))->addWidget(Edit1);
    lo->addWidget(ListBox11, 1);
    lo->addWidget(inclui);
    lo->addWidget(BitBtn10);
    lo->addWidget(apelido);
    g->addWidget(ordem, 0, 2, 6, 1);

    ComboBox16 = Combo(p, QStringLiteral("ComboBox16"));
    Button31 = Botao(p, QStringLiteral("Button31"), QStringLiteral("Apelidos"));
    BbAnterior3 = Botao(p, QStringLiteral("BbAnterior3"), QStringLiteral("<<--"));
    BbProximo3 = Botao(p, QStringLiteral("BbProximo3"), QStringLiteral("-->>"));
    auto* barra = Barra({}, {Button31, BbAnterior3, BbProximo3});
    // With no buttons on the left, Barra starts with its stretch at index 0. Inserting at 0 and
    // then at 1 puts the label and the box before that stretch, at the left edge.
    barra->insertWidget(0, new QLabel(QStringLiteral("Apelidos"), p));
    barra->insertWidget(1, ComboBox16);
    g->addLayout(barra, 6, 0, 1, 3);

    // Same guard as for the table list: filling the list or ticking all its lines at once must not
    // run the handler line by line.
    connect(CheckListBox2, &QListWidget::itemChanged, this, [this](QListWidgetItem* it) {
        if (!preenchendo_) Protege([this, it] { CheckListBox2ClickCheck(it); });
    });
    connect(ListBox7, &QListWidget::itemDoubleClicked, this, [this] { Protege([this] { ListBox7DblClick(); }); });
    // The alias is taken on Enter; text typed in the box and left there has no effect on the
    // column.
    connect(Edit1, &QLineEdit::returnPressed, this, [this] { Protege([this] { Edit1KeyPress(); }); });
    Liga(Button10, this, [this] { Button10Click(); });
    Liga(Button12, this, [this] { Button12Click(); });
    Liga(Button11, this, [this] { Button11Click(); });
    Liga(BitBtn13, this, [this] { BitBtn13Click(); });
    Liga(BitBtn14, this, [this] { BitBtn14Click(); });
    Liga(BitBtn9, this, [this] { BitBtn9Click(); });
    Liga(BitBtn10, this, [this] { BitBtn10Click(); });
    Liga(Button31, this, [this] { MostraApelidos(); });
    Liga(BbAnterior3, this, [this] { BbAnterior3Click(); });
    Liga(BbProximo3, this, [this] { BbProximo3Click(); });
}

// Fourth step: conditions are written in the edit boxes and kept in Consulta.CondWhere; ListBox12
// only mirrors that list.
void TFrMontaSql::constroiCondicaoWhere() {
    QWidget* p = TabSheet19;
    auto* g = new QGridLayout(p);
    ListBox13 = Lista(p, QStringLiteral("ListBox13"));
    g->addWidget(new QLabel(QStringLiteral("Campos disponíveis"), p), 0, 0);
    g->addWidget(ListBox13, 1, 0, 3, 1);

    auto* edita = new QGroupBox(QStringLiteral(" Edita Condição Where"), p);
    auto* le = new QGridLayout(edita);
    Edit4 = Caixa(edita, QStringLiteral("Edit4"));
    ComboBox12 = Combo(edita, QStringLiteral("ComboBox12"));
    ComboBox12->addItems({QStringLiteral("="), QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<"),
                          QStringLiteral("<="), QStringLiteral("<>"), QStringLiteral("IS NULL"),
                          QStringLiteral("IS NOT NULL"), QStringLiteral("LIKE"), QStringLiteral("BETWEEN")});
    // Starts with no operator, so the user has to pick one; the join editor, in contrast, begins
    // at "=".
    ComboBox12->setCurrentIndex(-1);
    Edit5 = Caixa(edita, QStringLiteral("Edit5"));
    CheckBox2 = Marca(edita, QStringLiteral("CheckBox2"), QStringLiteral("AND"), false);
    BitBtn15 = Botao(edita, QStringLiteral("BitBtn15"), QStringLiteral("Adiciona"));
    BitBtn16 = Botao(edita, QStringLiteral("BitBtn16"), QStringLiteral("Substitui"));
    BitBtn17 = Botao(edita, QStringLiteral("BitBtn17"), QStringLiteral("Exclui"));
    le->addWidget(Edit4, 0, 0);
    le->addWidget(ComboBox12, 0, 1);
    le->addWidget(Edit5, 0, 2);
    le->addWidget(CheckBox2, 1, 0);
    le->addWidget(BitBtn15, 1, 1);
    le->addWidget(BitBtn16, 1, 2);
    le->addWidget(BitBtn17, 1, 3);
    g->addWidget(edita, 0, 1);

    auto* condicoes = new QGroupBox(QStringLiteral("Condições Where "), p);
    ListBox12 = Lista(condicoes, QStringLiteral("ListBox12"));
    (new QVBoxLayout(condicoes))->addWidget(ListBox12);
    g->addWidget(condicoes, 1, 1, 3, 1);

    // Read when the statement is built, both for the command page and for the Delphi export, so
    // changing it later has no effect on text already built.
    CheckBox6 = Marca(p, QStringLiteral("CheckBox6"), QStringLiteral("Usar Apelidos"), true);
    Button32 = Botao(p, QStringLiteral("Button32"), QStringLiteral("Apelidos"));
    BbAnterior4 = Botao(p, QStringLiteral("BbAnterior4"), QStringLiteral("<<--"));
    BbProximo4 = Botao(p, QStringLiteral("BbProximo4"), QStringLiteral("-->>"));
    auto* barra = Barra({}, {Button32, BbAnterior4, BbProximo4});
    barra->insertWidget(0, CheckBox6);
    g->addLayout(barra, 4, 0, 1, 2);

    connect(ListBox13, &QListWidget::itemDoubleClicked, this, [this] { Protege([this] { ListBox13DblClick(); }); });
    Liga(BitBtn15, this, [this] { BitBtn15Click(); });
    Liga(BitBtn16, this, [this] { BitBtn16Click(); });
    Liga(BitBtn17, this, [this] { BitBtn17Click(); });
    Liga(Button32, this, [this] { MostraApelidos(); });
    Liga(BbAnterior4, this, [this] { BbAnterior4Click(); });
    Liga(BbProximo4, this, [this] { BbProximo4Click(); });
}

// Fifth step: a table with one row per chosen column, its name and its alias, filled by
// BbProximo4Click and read back by BitBtn29Click.
void TFrMontaSql::constroiAtributos() {
    PageControlTab4 = Paginas(TabSheet4, QStringLiteral("PageControlTab4"));
    QWidget* p = Pagina(PageControlTab4, QStringLiteral("TabSheet4_1"), QString());
    Pagina(PageControlTab4, QStringLiteral("TabSheet4_2"), QString());
    auto* l = new QVBoxLayout(p);
    ValueListEditor1 = new QTableWidget(0, 2, p);
    ValueListEditor1->setObjectName(QStringLiteral("ValueListEditor1"));
    ValueListEditor1->setHorizontalHeaderLabels({QStringLiteral("Key"), QStringLiteral("Value")});
    ValueListEditor1->setColumnWidth(0, 420);
    ValueListEditor1->setColumnWidth(1, 375);
    l->addWidget(ValueListEditor1, 1);
    BitBtn26 = Botao(p, QStringLiteral("BitBtn26"), QStringLiteral("<<--"));
    BitBtn29 = Botao(p, QStringLiteral("BitBtn29"), QStringLiteral("-->>"));
    Button33 = Botao(p, QStringLiteral("Button33"), QStringLiteral("Apelidos"));
    l->addLayout(Barra({}, {Button33, BitBtn26, BitBtn29}));
    Liga(BitBtn26, this, [this] { BitBtn26Click(); });
    Liga(BitBtn29, this, [this] { BitBtn29Click(); });
    Liga(Button33, this, [this] { MostraApelidos(); });
}

// Builds three pages that work on the finished statement: its editable text, the grid with its
// rows, and the code exported from it.
void TFrMontaSql::constroiExamina() {
    {
        QWidget* p = TabSheet17;
        auto* l = new QVBoxLayout(p);
        l->addWidget(new QLabel(QStringLiteral("Examina Comando SQL"), p));
        Memo4 = Memo(p, QStringLiteral("Memo4"), false);
        l->addWidget(Memo4, 1);
        BitBtn6 = Botao(p, QStringLiteral("BitBtn6"), QStringLiteral("&Salvar"));
        BitBtn7 = Botao(p, QStringLiteral("BitBtn7"), QStringLiteral("&ler"));
        BitBtn8 = Botao(p, QStringLiteral("BitBtn8"), QStringLiteral("Executar"));
        BbAnterior5 = Botao(p, QStringLiteral("BbAnterior5"), QStringLiteral("<<--"));
        BitBtn22 = Botao(p, QStringLiteral("BitBtn22"), QStringLiteral("Exporta Delphi"));
        BitBtn27 = Botao(p, QStringLiteral("BitBtn27"), QStringLiteral("Exporta PHP"));
        BitBtn20 = Botao(p, QStringLiteral("BitBtn20"), QStringLiteral("Exporta CPP"));
        Button34 = Botao(p, QStringLiteral("Button34"), QStringLiteral("Apelidos"));
        l->addLayout(Barra({BitBtn6, BitBtn7, BitBtn22, BitBtn27, BitBtn20, Button34}, {BbAnterior5, BitBtn8}));
        Liga(BitBtn27, this, [this] { BitBtn27Click(); });
        Liga(BitBtn20, this, [this] { BitBtn20Click(); });
        Liga(BitBtn6, this, [this] { BitBtn6Click(); });
        Liga(BitBtn7, this, [this] { BitBtn7Click(); });
        Liga(BitBtn8, this, [this] { BitBtn8Click(); });
        Liga(BbAnterior5, this, [this] { BbAnterior5Click(); });
        Liga(BitBtn22, this, [this] { BitBtn22Click(); });
        Liga(Button34, this, [this] { MostraApelidos(); });
    }
    {
        QWidget* p = TabSheet18;
        auto* l = new QVBoxLayout(p);
        DBGrid3 = Grade(p, QStringLiteral("DBGrid3"));
        l->addWidget(DBGrid3, 1);
        BbAnterior6 = Botao(p, QStringLiteral("BbAnterior6"), QStringLiteral("<<--"));
        BitBtn18 = Botao(p, QStringLiteral("BitBtn18"), QStringLiteral("Exporta dados em Txt"));
        BitBtn19 = Botao(p, QStringLiteral("BitBtn19"), QStringLiteral("Exporta dados em HTML"));
        l->addLayout(Barra({BitBtn18, BitBtn19}, {BbAnterior6}));
        Liga(BbAnterior6, this, [this] { BbAnterior6Click(); });
        Liga(BitBtn18, this, [this] { BitBtn18Click(); });
        Liga(BitBtn19, this, [this] { BitBtn19Click(); });
    }
    {
        QWidget* p = TabSheet40;
        auto* l = new QVBoxLayout(p);
        l->addWidget(new QLabel(QStringLiteral("Examina Comando SQL"), p));
        Memo18 = Memo(p, QStringLiteral("Memo18"), false);
        l->addWidget(Memo18, 1);
        BitBtn48 = Botao(p, QStringLiteral("BitBtn48"), QStringLiteral("&Salvar"));
        BitBtn49 = Botao(p, QStringLiteral("BitBtn49"), QStringLiteral("<<--"));
        l->addLayout(Barra({BitBtn48}, {BitBtn49}));
        Liga(BitBtn48, this, [this] { BitBtn48Click(); });
        Liga(BitBtn49, this, [this] { PageControl4->setActivePage(TabSheet17); });
    }
}

// Builds the pages reached from the first one outside the sequence: the column locator, the
// command block, the view of one table and the union of tables.
void TFrMontaSql::constroiLocalizaEBlocos() {
    {
        QWidget* p = TabSheet28;
        auto* g = new QGridLayout(p);
        g->addWidget(new QLabel(QStringLiteral("Localiza campo do Banco de Dados"), p), 0, 0, 1, 2);
        auto* comando = new QGroupBox(QStringLiteral(" COMANDO SQL "), p);
        Memo13 = Memo(comando, QStringLiteral("Memo13"), false);
        (new QVBoxLayout(comando))->addWidget(Memo13);
        g->addWidget(comando, 1, 0, 3, 1);
        auto* campo = new QGroupBox(QStringLiteral(" Localiza Campo "), p);
        Edit11 = Caixa(campo, QStringLiteral("Edit11"));
        (new QVBoxLayout(campo))->addWidget(Edit11);
        auto* tabela = new QGroupBox(QStringLiteral(" Localiza Tabela "), p);
        Edit12 = Caixa(tabela, QStringLiteral("Edit12"));
        (new QVBoxLayout(tabela))->addWidget(Edit12);
        CheckBox19 = Marca(p, QStringLiteral("CheckBox19"), QStringLiteral("Inclui Tabelas FDB"), true);
        Button81 = Botao(p, QStringLiteral("Button81"), QStringLiteral("Monta Comando SQL"));
        Button82 = Botao(p, QStringLiteral("Button82"), QStringLiteral("Executa comando SQL ao lado"));
        auto* lado = new QVBoxLayout;
        // The list type is written out because its members are of different widget classes, from
        // which the compiler could not deduce a common one.
        for (QWidget* w : std::initializer_list<QWidget*>{campo, tabela, CheckBox19, Button81, Button82})
            lado->addWidget(w);
        lado->addStretch(1);
        g->addLayout(lado, 1, 1, 3, 1);
        auto* dados = new QGroupBox(QStringLiteral(" DADOS RESULTADOS "), p);
        DBGrid15 = Grade(dados, QStringLiteral("DBGrid15"));
        (new QVBoxLayout(dados))->addWidget(DBGrid15);
        g->addWidget(dados, 4, 0, 1, 2);
        BitBtn70 = Botao(p, QStringLiteral("BitBtn70"), QStringLiteral("&Retorna"));
        g->addLayout(Barra({}, {BitBtn70}), 5, 0, 1, 2);
        Liga(Button81, this, [this] { Button81Click(); });
        Liga(Button82, this, [this] { Button82Click(); });
        Liga(BitBtn70, this, [this] { PageControl4->setActivePage(TabSheet14); });
    }
    {
        QWidget* p = TabSheet8;
        auto* l = new QVBoxLayout(p);
        Memo5 = Memo(p, QStringLiteral("Memo5"), false);
        l->addWidget(Memo5, 1);
        CheckBox4 = Marca(p, QStringLiteral("CheckBox4"), QStringLiteral("WordWrap"), false);
        Button9 = Botao(p, QStringLiteral("Button9"), QStringLiteral("Le"));
        Button13 = Botao(p, QStringLiteral("Button13"), QStringLiteral("Salva"));
        Button14 = Botao(p, QStringLiteral("Button14"), QStringLiteral("Executa"));
        Button15 = Botao(p, QStringLiteral("Button15"), QStringLiteral("Limpa"));
        BitBtn56 = Botao(p, QStringLiteral("BitBtn56"), QStringLiteral("&Retorna"));
        auto* barra = Barra({Button9, Button13, Button14, Button15}, {BitBtn56});
        barra->insertWidget(0, CheckBox4);
        l->addLayout(barra);
        // Wrapping changes only how the lines are shown; the text that is saved or executed stays
        // the same.
        connect(CheckBox4, &QCheckBox::toggled, this, [this](bool on) {
            Memo5->setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        });
        Liga(Button9, this, [this] { Button9Click(); });
        Liga(Button13, this, [this] { Button13Click(); });
        Liga(Button14, this, [this] { Button14Click(); });
        Liga(Button15, this, [this] { Memo5->clear(); });
        Liga(BitBtn56, this, [this] { PageControl4->setActivePage(TabSheet14); });
    }
    {
        QWidget* p = TabSheet5;
        auto* l = new QVBoxLayout(p);
        l->addWidget(new QLabel(QStringLiteral("EXIBE TABELA SELECIONADA"), p));
        // Besides being a title, the label keeps the name of the table on display, from which
        // Button70Click makes the file name.
        Label4 = new QLabel(QStringLiteral("NOME TABELA"), p);
        Label4->setObjectName(QStringLiteral("Label4"));
        l->addWidget(Label4);
        DBGrid1 = Grade(p, QStringLiteral("DBGrid1"));
        l->addWidget(DBGrid1, 1);
        Button70 = Botao(p, QStringLiteral("Button70"), QStringLiteral("Exporta Planilha"));
        BitBtn30 = Botao(p, QStringLiteral("BitBtn30"), QStringLiteral("&Retorna"));
        l->addLayout(Barra({Button70}, {BitBtn30}));
        Liga(Button70, this, [this] { Button70Click(); });
        Liga(BitBtn30, this, [this] { BitBtn30Click(); });
    }
    {
        QWidget* p = TabSheet9;
        auto* l = new QVBoxLayout(p);
        l->addWidget(new QLabel(QStringLiteral("UNE TABELAS"), p));
        Memo7 = Memo(p, QStringLiteral("Memo7"), false);
        l->addWidget(Memo7, 1);
        BitBtn63 = Botao(p, QStringLiteral("BitBtn63"), QStringLiteral("&Retorna"));
        l->addLayout(Barra({}, {BitBtn63}));
        Liga(BitBtn63, this, [this] { PageControl4->setActivePage(TabSheet14); });
    }
}

// ---------------------------------------------------------- page 16

void TFrMontaSql::BbProximo2Click() {
    // Builds the next page from the model: every column of every chosen table, unticked, the alias
    // key and the sort columns already defined.
    QStringList linhas;
    Consulta.ListaCamposTabelas(linhas);
    // Creating and unticking the items would otherwise call the tick handler, which removes
    // unticked lines from ListBox7.
    preenchendo_ = true;
    CheckListBox2->clear();
    for (const QString& n : linhas) {
        auto* it = new QListWidgetItem(text::TextoParaJanela(n), CheckListBox2);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(Qt::Unchecked);
    }
    preenchendo_ = false;
    QStringList apelidos;
    ListaApelidos(apelidos);
    PoeItens(ComboBox16, apelidos);
    QStringList ordem;
    Consulta.ListaOrderBy(ordem, true);
    PoeItens(ListBox11, ordem);
    PageControl4->setActivePage(TabSheet16);
}

// Takes the alias written after "=" in a column line. For "A.NOME=CLIENTE" the part after the
// first dot is "NOME=CLIENTE" and the result is "CLIENTE"; for "A.NOME" it is empty. Without a dot
// indexOf gives -1, and the search runs over the whole line.
QString TFrMontaSql::ApelidoDoCampo(const QString& linha) {
    const int ponto = linha.indexOf(QLatin1Char('.'));
    const QString resto = linha.mid(ponto + 1);
    const int igual = resto.indexOf(QLatin1Char('='));
    return igual < 0 ? QString() : resto.mid(igual + 1);
}

// The text of the line is the link between the two lists, so it has to be the same in both; a line
// already chosen is not added again, and unticking one that is absent does nothing.
void TFrMontaSql::CheckListBox2ClickCheck(QListWidgetItem* item) {
    if (!item) return;
    const QString linha = item->text();
    const int i = Itens(ListBox7).indexOf(linha);
    if (item->checkState() == Qt::Checked) {
        if (i < 0) ListBox7->addItem(text::TextoParaJanela(linha));
    } else if (i >= 0) {
        delete ListBox7->takeItem(i);
    }
}

// 0 ticks every line, 1 unticks every line, 2 turns every tick over; the
// chosen columns are then the lines ticked, in list order.
void TFrMontaSql::marcaTodos(int modo) {
    // The chosen list is built again from nothing, so an order arranged with the arrows is
    // replaced by that of the available columns.
    ListBox7->clear();
    preenchendo_ = true;
    for (int i = 0; i < CheckListBox2->count(); ++i) {
        QListWidgetItem* it = CheckListBox2->item(i);
        // Mode 2 depends on the tick before the change: with three lines and only the first
        // ticked, the second and third end up ticked and listed.
        const bool marcada = modo == 0 ? true : modo == 1 ? false : it->checkState() != Qt::Checked;
        it->setCheckState(marcada ? Qt::Checked : Qt::Unchecked);
        if (marcada) ListBox7->addItem(text::TextoParaJanela(it->text()));
    }
    preenchendo_ = false;
}

void TFrMontaSql::Button10Click() { marcaTodos(0); }
void TFrMontaSql::Button12Click() { marcaTodos(1); }
void TFrMontaSql::Button11Click() { marcaTodos(2); }

// The order of ListBox7 is the order of the columns in the SELECT, since BbProximo3Click reads the
// list from top to bottom.
void TFrMontaSql::BitBtn13Click() {
    const int i = LinhaSelecionada(ListBox7);
    // Covers both a list with nothing chosen (-1) and the first row, which cannot go higher.
    if (i <= 0) return;
    ListBox7->insertItem(i - 1, ListBox7->takeItem(i));
    Seleciona(ListBox7, i - 1);
}

void TFrMontaSql::BitBtn14Click() {
    const int i = LinhaSelecionada(ListBox7);
    if (i < 0 || i == ListBox7->count() - 1) return;
    ListBox7->insertItem(i + 1, ListBox7->takeItem(i));
    Seleciona(ListBox7, i + 1);
}

// Puts the column line in the alias box as a starting text; the alias is given only when Enter is
// pressed there.
void TFrMontaSql::ListBox7DblClick() {
    const QString linha = Selecionado(ListBox7);
    if (!linha.isEmpty()) Edit1->setText(linha);
}

// Assigns the typed alias to the column selected in ListBox7 at this moment, which need not be the
// one that was double-clicked; the question names both so that the user can see it.
void TFrMontaSql::Edit1KeyPress() {
    const QString campo = Selecionado(ListBox7);
    if (campo.isEmpty()) return;
    if (!Rotinasgerais::Pergunta(QStringLiteral("Atribui Apelido ") + Edit1->text() + QStringLiteral(" ao campo ") +
                                 campo))
        return;
    // Kept apart from the list, keyed by the text of the line, so that it survives reordering and
    // can be given again; a later alias for the same column replaces the earlier one.
    apelidosDados_[campo] = Edit1->text();
}

void TFrMontaSql::BitBtn9Click() {
    const QString campo = Selecionado(ListBox7);
    if (campo.isEmpty()) {
        ui::ShowMessage(QStringLiteral("Antes, selecione um dos campos incluidos na consulta (ao lado) )"));
        return;
    }
    if (RadioButton10->isChecked())
        ui::ShowMessage(QStringLiteral("ordem descrescente ainda depende de criação de objeto order by"));
    else
        Consulta.AdicionaOrderBy(campo);
    // The list is read again from the model instead of being edited in place, so it shows what
    // Consulta really holds.
    QStringList ordem;
    Consulta.ListaOrderBy(ordem, true);
    PoeItens(ListBox11, ordem);
}

void TFrMontaSql::BitBtn10Click() {
    const QString item = Selecionado(ListBox11);
    if (item.isEmpty()) {
        ui::ShowMessage(QStringLiteral("Antes, selecione um item abaixo"));
        return;
    }
    if (!Rotinasgerais::Pergunta(QStringLiteral("Exclui campo ") + item + QStringLiteral(" da cláusula ORDER BY")))
        return;
    // The sort column is identified by the text of its line, so the list must show exactly what
    // ListaOrderBy gives.
    Consulta.ExcluiOrderBy(item);
    QStringList ordem;
    Consulta.ListaOrderBy(ordem, true);
    PoeItens(ListBox11, ordem);
}

void TFrMontaSql::BbAnterior3Click() { PageControl4->setActivePage(TabSheet15); }

// Moves this page into the model and prepares the next. At least one column is required, because a
// SELECT without columns cannot be built.
void TFrMontaSql::BbProximo3Click() {
    if (ListBox7->count() == 0) {
        ui::ShowMessage(QStringLiteral("selecione no mínimo um campo para aparecer na consulta"));
        return;
    }
    // The sort clause is emptied and refilled from the list, so that pressing the button twice
    // does not add the same columns again; the columns of the SELECT are treated alike.
    Consulta.LimpaOrderBy();
    for (const QString& o : Itens(ListBox11)) Consulta.AdicionaOrderBy(o);
    Consulta.CamposSelect.Limpa();
    TItemSelect item;
    for (const QString& linha : Itens(ListBox7)) {
        // One item serves the whole loop, so it is cleaned each time, or a field set for one
        // column could pass to the next.
        item.Limpa();
        item.Campo = linha;
        // An alias given through the box of this page stays with its column.
        item.Apelido = apelidosDados_.value(linha, ApelidoDoCampo(linha));
        Consulta.CamposSelect.AdicionaCopia(item);
    }
    QStringList condicoes;
    Consulta.CondWhere.ListaItens(condicoes);
    PoeItens(ListBox12, condicoes);
    // All the columns are offered for conditions, not just the ticked ones: a WHERE may test a
    // column that the SELECT does not return.
    QStringList campos;
    for (int i = 0; i < CheckListBox2->count(); ++i) campos << CheckListBox2->item(i)->text();
    PoeItens(ListBox13, campos);
    PageControl4->setActivePage(TabSheet19);
}

// ---------------------------------------------------------- page 19

void TFrMontaSql::ListBox13DblClick() {
    // Puts the whole line in the left operand box, where it can still be edited before it is
    // added.
    const QString linha = Selecionado(ListBox13);
    if (!linha.isEmpty()) Edit4->setText(linha);
}

// Used for the confirmation question only; the condition that is stored is built by
// CondicaoEditada from the same boxes.
QString TFrMontaSql::TextoCondicaoWhere() const {
    const QString op = ComboBox12->currentText();
    QString t = Edit4->text() + QLatin1Char(' ') + op;
    if (op.size() < 3) t += QLatin1Char(' ') + Edit5->text();
    return t;
}

namespace {
// Builds the record for both adding and replacing, so the two buttons read the boxes in the same
// way.
TItemWhere CondicaoEditada(const QLineEdit* operando, const QComboBox* operador, const QLineEdit* valor,
                           const QCheckBox* e) {
    TItemWhere w;
    w.Limpa();
    w.NomeCampo = operando->text();
    w.OpCompara = operador->currentText();
    w.Valor = valor->text();
    w.OpAnd = e->isChecked();
    w.ValorTexto = false;
    w.Ok = true;
    return w;
}
}  // namespace

// The model is changed first and the list is then filled from it; that keeps row i of ListBox12
// equal to condition i, which replacing and deleting depend on.
void TFrMontaSql::BitBtn15Click() {
    Consulta.CondWhere.AdicionaItem(CondicaoEditada(Edit4, ComboBox12, Edit5, CheckBox2));
    QStringList l;
    Consulta.CondWhere.ListaItens(l);
    PoeItens(ListBox12, l);
}

void TFrMontaSql::BitBtn16Click() {
    const int i = LinhaSelecionada(ListBox12);
    if (i < 0) return;
    if (!Rotinasgerais::Pergunta(QStringLiteral("substitui ") + ListBox12->item(i)->text() +
                                 QStringLiteral("\n\npor\n\n") + TextoCondicaoWhere()))
        return;
    // The selected row is used directly as the index of the condition; unlike the join listing,
    // this one has no heading line to subtract.
    Consulta.CondWhere.SubstituiItem(i, CondicaoEditada(Edit4, ComboBox12, Edit5, CheckBox2));
    QStringList l;
    Consulta.CondWhere.ListaItens(l);
    PoeItens(ListBox12, l);
}

// Deletes at once, without asking, and lists the conditions again, since those after the deleted
// one have changed index.
void TFrMontaSql::BitBtn17Click() {
    const int i = LinhaSelecionada(ListBox12);
    if (i < 0) return;
    Consulta.CondWhere.ExcluiItem(i);
    QStringList l;
    Consulta.CondWhere.ListaItens(l);
    PoeItens(ListBox12, l);
}

void TFrMontaSql::BbAnterior4Click() { PageControl4->setActivePage(TabSheet16); }

// Shows the aliases as a two-column table; each line comes from the model as name, "=" and alias.
void TFrMontaSql::BbProximo4Click() {
    QStringList linhas;
    Consulta.CamposSelect.GravaApelidos(linhas);
    // Dropping to zero rows first discards the old cells, so that an alias typed in an earlier
    // pass does not remain beside another column.
    ValueListEditor1->setRowCount(0);
    ValueListEditor1->setRowCount(int(linhas.size()));
    for (int i = 0; i < linhas.size(); ++i) {
        // Cuts at the first "=": "A.NOME=CLIENTE" gives "A.NOME" in the first cell and "CLIENTE"
        // in the second.
        const int igual = linhas[i].indexOf(QLatin1Char('='));
        auto* nome = new QTableWidgetItem(text::TextoParaJanela(linhas[i].left(igual)));
        // The name cannot be edited, because BitBtn29Click sends it back as the key that says
        // which column the alias belongs to.
        nome->setFlags(nome->flags() & ~Qt::ItemIsEditable);
        ValueListEditor1->setItem(i, 0, nome);
        ValueListEditor1->setItem(i, 1, new QTableWidgetItem(text::TextoParaJanela(linhas[i].mid(igual + 1))));
    }
    PageControlTab4->setActivePageIndex(0);
    PageControl4->setActivePage(TabSheet4);
}

// ----------------------------------------------------------- page 4

void TFrMontaSql::BitBtn26Click() { PageControl4->setActivePage(TabSheet19); }

// Takes the aliases back into the model and builds the statement. The text replaces whatever is in
// Memo4, so changes made there by hand are lost when the user goes back and comes forward again.
void TFrMontaSql::BitBtn29Click() {
    QStringList linhas;
    for (int i = 0; i < ValueListEditor1->rowCount(); ++i) {
        const QTableWidgetItem* n = ValueListEditor1->item(i, 0);
        const QTableWidgetItem* v = ValueListEditor1->item(i, 1);
        // Rebuilds the same form that GravaApelidos gave. A cell can be null when it was never
        // filled, and then counts as empty text: a column without alias gives "A.NOME=".
        linhas << (n ? n->text() : QString()) + QLatin1Char('=') + (v ? v->text() : QString());
    }
    Consulta.CamposSelect.AtribuiApelidos(linhas);
    QStringList sql;
    Consulta.MontaSql(sql, true, CheckBox6->isChecked());
    ui::PoeTextoEditavel(Memo4, sql.join(QLatin1Char('\n')));
    PageControl4->setActivePage(TabSheet17);
}

// ------------------------------------------------------- pages 17, 18, 40

void TFrMontaSql::salvaMemo(QPlainTextEdit* memo) {
    // The lines are taken before a file name is asked, so a box that cannot give its lines fails
    // before the user has chosen anything.
    const QStringList linhas = LinhasMemo(memo);
    if (!SaveDialog1.Execute()) return;
    Rotinasgerais::GravaLinhasTexto(SaveDialog1.FileName, linhas);
    // Done only after the write: if it throws, the text still counts as unsaved and the window
    // goes on asking before dropping it.
    registros::MarcaPreenchido(memo);
}

void TFrMontaSql::leMemo(QPlainTextEdit* memo) {
    if (!OpenDialog1.Execute()) return;
    Rotinasfirebird::LeArquivoComandosNoQuadro(OpenDialog1.FileName, memo);
}

void TFrMontaSql::BitBtn6Click() { salvaMemo(Memo4); }
void TFrMontaSql::BitBtn7Click() { leMemo(Memo4); }
void TFrMontaSql::BitBtn48Click() { salvaMemo(Memo18); }

// Opens the text of Memo4 in a query of the pool and remembers the source, so that running again
// closes the former result instead of taking another query each time.
ui::DataSource* TFrMontaSql::AbreConsultaMontada() {
    if (DsConsultaMontada) FechaQueryGenerico(DsConsultaMontada);
    ui::DataSource* fonte = PegaQueryGenericoVazio();
    if (!fonte) throw Rotinasgerais::Erro(kSemComponente);
    // Stored before the query is opened, so that the next run finds it here even if this one
    // fails.
    DsConsultaMontada = fonte;
    fb::Query* q = fonte->DataSet();
    q->Close();
    q->SQL().clear();
    q->setSql(LinhasMemo(Memo4).join(QLatin1Char('\n')));
    try {
        // The user's own text, as typed: that is what this page is for. The
        // data layer refuses, before running it, a statement without rows.
        q->Open();
    } catch (const std::exception& e) {
        // An error in the user's statement is shown and not thrown. The source is still returned,
        // with its query closed, so the result page opens empty and consultaMontada() gives null.
        q->Close();
        ui::ShowMessage(QStringLiteral("Erro: ") + TextoErro(e));
    }
    return DsConsultaMontada;
}

// The grid is released first, so its former query goes back to the pool and the grid is not
// attached while the new statement is being opened.
void TFrMontaSql::BitBtn8Click() {
    LiberaGrade(DBGrid3);
    ui::DataSource* fonte = AbreConsultaMontada();
    DBGrid3->setDataSource(fonte);
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid3, 200);
    PageControl4->setActivePage(TabSheet18);
}

void TFrMontaSql::BbAnterior5Click() {
    PageControlTab4->setActivePageIndex(0);
    PageControl4->setActivePage(TabSheet4);
}

// Leaving the result page closes the query; going back with it open would hold a pool entry for
// rows that nobody sees.
void TFrMontaSql::BbAnterior6Click() {
    LiberaGrade(DBGrid3);
    PageControl4->setActivePage(TabSheet17);
}

// Gives the query behind the grid only while it is open; null covers both a grid without source
// and a statement that failed to open.
fb::Query* TFrMontaSql::consultaMontada() const {
    fb::Query* q = DBGrid3->dataSource() ? DBGrid3->dataSource()->DataSet() : nullptr;
    return q && q->Active() ? q : nullptr;
}

void TFrMontaSql::BitBtn18Click() {
    // The dialog object is shared with the other save buttons, so its filter is put back right
    // after use, before the cancel test, whichever way the user leaves it.
    const QString filtro = SaveDialog1.Filter;
    SaveDialog1.Filter = QStringLiteral("arquivos txt (*.txt);;todos os arquivos (*.*)");
    SaveDialog1.InitialDir = Rotinasgerais::PastaTmp();
    SaveDialog1.FileName = SaveDialog1.InitialDir + QDir::separator() + QStringLiteral("aaa.txt");
    const bool escolhido = SaveDialog1.Execute();
    SaveDialog1.Filter = filtro;
    if (!escolhido) return;
    const QString arquivo = SaveDialog1.FileName;
    fb::Query* q = consultaMontada();
    if (!q) {
        ui::ShowMessage(kNenhumRegistro);
        return;
    }
    // Values go as the grid shows them, with no quoting.
    QStringList linhas, itens;
    fb::ForEachRow(*q, [&](const fb::Query& r) {
        // The heading is written with the first row, so the file reads "COD;NOME" and then
        // "1;ANA". A result without rows leaves the list empty, and the file has no heading
        // either.
        if (linhas.isEmpty()) {
            itens.clear();
            for (int i = 0; i < r.FieldCount(); ++i) itens << r.FieldDefs(i).name;
            linhas << itens.join(QLatin1Char(';'));
        }
        itens.clear();
        for (int i = 0; i < r.FieldCount(); ++i) itens << r.Fields(i).AsString();
        linhas << itens.join(QLatin1Char(';'));
    });
    // Only the write error is caught here, to say it and skip the success message; other failures
    // go on to Protege.
    try {
        Rotinasgerais::GravaLinhasTexto(arquivo, linhas);
    } catch (const Rotinasgerais::Erro& e) {
        ui::ShowMessage(e.message());
        return;
    }
    ui::ShowMessage(QStringLiteral("ok, arquivo exportado para ") + arquivo);
}

void TFrMontaSql::BitBtn19Click() {
    SaveDialog1.Filter = QStringLiteral("arquivos html (*.html *.htm);;todos os arquivos (*.*)");
    // A folder already set in the dialog is kept, and the temporary one is used only when there is
    // none.
    if (SaveDialog1.InitialDir.isEmpty()) SaveDialog1.InitialDir = Rotinasgerais::PastaTmp();
    SaveDialog1.FileName = QStringLiteral("ExpMontaSql.html");
    if (!SaveDialog1.Execute()) return;
    fb::Query* q = consultaMontada();
    if (!q) {
        ui::ShowMessage(kNenhumRegistro);
        return;
    }
    Rotinasgerais::ExportaHtml(SaveDialog1.FileName, *q, QStringLiteral("EXPORTADO DE DADOS MONTA SQL"),
                               QStringLiteral("EXPORTADO DE DADOS MONTA SQL"));
}

// Writes Delphi code that would fill and open a query with the current statement, one Add for each
// line, and shows it on its own page; nothing is run.
void TFrMontaSql::BitBtn22Click() {
    Memo18->clear();
    QStringList sql;
    Consulta.MontaSql(sql, false, CheckBox6->isChecked());
    QStringList l;
    l << QStringLiteral("    qr.Close;") << QStringLiteral("    qr.SQL.Clear();");
    for (const QString& linha : sql) l << QStringLiteral("    qr.SQL.Add( \"") + linha + QStringLiteral("\" );");
    // The sort clause is written apart from the statement, so that the exported routine can choose
    // at run time between the one defined here and the one received in ordem.
    l << QStringLiteral("    if( ordem.IsEmpty() ) then")
      << QStringLiteral("        qr.SQL.Add( '") + Consulta.TextoOrderBy() + QStringLiteral("' );")
      << QStringLiteral("    else") << QStringLiteral("        qr.SQL.Add( 'ORDER BY '+ordem );")
      << QStringLiteral("    qr.Open;");
    ui::PoeTextoEditavel(Memo18, l.join(QLatin1Char('\n')));
    PageControl4->setActivePage(TabSheet40);
}

// ------------------------------------------- field locator and scratch

ui::DataSource* TFrMontaSql::ExecutaConsulta(const QStringList& linhas) {
    // Runs a list of lines in a free query and returns its open source. In contrast to
    // AbreConsultaMontada, a failure is thrown after being shown with the lines, so a returned
    // source is open.
    ui::DataSource* fonte = PegaQueryGenericoVazio();
    if (!fonte) throw Rotinasgerais::Erro(kSemComponente);
    fb::Query* q = fonte->DataSet();
    try {
        q->Close();
        q->SQL().clear();
        for (const QString& l : linhas) q->SQL() << l;
        q->Open();
    } catch (const std::exception& e) {
        // Leaves the query closed after the failure, so that its pool entry can be lent again.
        q->Close();
        const QString texto =
            QStringLiteral("erro rotina FrMontaSql::ExecutaConsulta( TStrings *CmdSql ): ") + TextoErro(e);
        JanelaSobDemanda(FrMensMontaSql).Execute(texto, linhas);
        throw Rotinasgerais::Erro(texto);
    }
    return fonte;
}

// Writes the statement that searches the Firebird catalogue for columns, and only shows it: the
// user may change it before Button82Click runs it.
void TFrMontaSql::Button81Click() {
    try {
        // RDB$RELATION_FIELDS has one row per column of each table; RDB$FIELDS adds its type and
        // size. RDB$TYPES is joined twice, once for the name of the type and once for that of the
        // subtype. The joins are outer, so a column without a named type is still listed.
        QStringList l{QStringLiteral("SELECT"),
                      QStringLiteral("A.RDB$RELATION_NAME,"),
                      QStringLiteral("A.RDB$FIELD_NAME,"),
                      QStringLiteral("C.RDB$TYPE_NAME,"),
                      QStringLiteral("B.RDB$FIELD_LENGTH,"),
                      QStringLiteral("B.RDB$FIELD_PRECISION,"),
                      QStringLiteral("B.RDB$FIELD_SCALE,"),
                      QStringLiteral("A.RDB$FIELD_SOURCE,"),
                      QStringLiteral("C.RDB$TYPE,"),
                      QStringLiteral("A.RDB$FIELD_POSITION,"),
                      QStringLiteral("A.RDB$UPDATE_FLAG,"),
                      QStringLiteral("A.RDB$FIELD_ID,"),
                      QStringLiteral("A.RDB$SYSTEM_FLAG,"),
                      QStringLiteral("A.RDB$NULL_FLAG,"),
                      QStringLiteral("B.RDB$FIELD_TYPE,"),
                      QStringLiteral("B.RDB$FIELD_SUB_TYPE,"),
                      QStringLiteral("B.RDB$CHARACTER_LENGTH,"),
                      QStringLiteral("B.RDB$CHARACTER_SET_ID,"),
                      QStringLiteral("C.RDB$SYSTEM_FLAG,"),
                      QStringLiteral("D.RDB$FIELD_NAME,"),
                      QStringLiteral("D.RDB$TYPE,"),
                      QStringLiteral("D.RDB$TYPE_NAME,"),
                      QStringLiteral("D.RDB$SYSTEM_FLAG"),
                      QStringLiteral("FROM RDB$RELATION_FIELDS A"),
                      QStringLiteral("LEFT OUTER JOIN RDB$FIELDS B"),
                      QStringLiteral("ON( B.RDB$FIELD_NAME = A.RDB$FIELD_SOURCE )"),
                      QStringLiteral("LEFT OUTER JOIN RDB$TYPES C"),
                      QStringLiteral("ON( C.RDB$TYPE = B.RDB$FIELD_TYPE AND C.RDB$FIELD_NAME = 'RDB$FIELD_TYPE' )"),
                      QStringLiteral("LEFT OUTER JOIN RDB$TYPES D"),
                      QStringLiteral(
                          "ON( D.RDB$TYPE = B.RDB$FIELD_SUB_TYPE AND D.RDB$FIELD_NAME = 'RDB$FIELD_SUB_TYPE' )")};
        // Each filled box adds one condition, and an empty one adds none. Typed text and column
        // name are both compared in upper case: "cod" becomes the pattern %COD%, which finds
        // COD_CLIENTE as well.
        QStringList condicoes;
        // The typed texts go inside the LIKE pattern as literals.
        if (!Edit11->text().isEmpty())
            condicoes << QStringLiteral("UPPER( A.RDB$FIELD_NAME ) LIKE ") +
                             Rotinasgerais::TrataStringFirebird(QLatin1Char('%') + Edit11->text().toUpper() +
                                                                QLatin1Char('%')) +
                             QLatin1Char(' ');
        if (!Edit12->text().isEmpty())
            condicoes << QStringLiteral("UPPER( A.RDB$RELATION_NAME ) LIKE ") +
                             Rotinasgerais::TrataStringFirebird(QLatin1Char('%') + Edit12->text().toUpper() +
                                                                QLatin1Char('%')) +
                             QLatin1Char(' ');
        if (!CheckBox19->isChecked()) condicoes << QStringLiteral("A.RDB$SYSTEM_FLAG = 1");
        // The first condition opens the WHERE and the others follow with AND; with no condition
        // the loop adds nothing and the statement stays valid.
        for (int i = 0; i < condicoes.size(); ++i)
            l << (i == 0 ? QStringLiteral("WHERE ") : QStringLiteral(" AND ")) + condicoes[i];
        ui::PoeTextoEditavel(Memo13, l.join(QLatin1Char('\n')));
    } catch (const std::exception& e) {
        JanelaSobDemanda(FrMensMontaSql)
            .Execute(QStringLiteral("erro modulo TFrMontaSql::Button81Click: ") + TextoErro(e), LinhasMemo(Memo13));
    }
}

// The grid is released before the search, so its query can be lent again at once; if the statement
// fails, the exception leaves the grid empty and the page unchanged.
void TFrMontaSql::Button82Click() {
    LiberaGrade(DBGrid15);
    ui::DataSource* fonte = ExecutaConsulta(LinhasMemo(Memo13));
    DBGrid15->setDataSource(fonte);
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid15, 170);
}

void TFrMontaSql::Button9Click() { leMemo(Memo5); }
void TFrMontaSql::Button13Click() { salvaMemo(Memo5); }

void TFrMontaSql::Button14Click() {
    try {
        // The user's own script: the one rule of the program for it; a run
        // killed or failed after a change of structure is said at the next
        // run of the same lines.
        const QStringList linhas = LinhasMemo(Memo5);
        // A negative result ends the handler without the success message, while an exception is
        // thrown again with the name of the operation in front.
        if (Rotinasfirebird::ExecutaScriptRetomavel(
                ibsql, Rotinasfirebird::IdentificaScript(QStringLiteral("bloco de comandos"), linhas), linhas) < 0)
            return;
    } catch (const std::exception& e) {
        throw Rotinasgerais::Erro(QStringLiteral("ERRO ROTINA TFrMontaSql::Button14Click\nExecuta bloco de comantos\n") +
                                  TextoErro(e));
    }
    ui::ShowMessage(QStringLiteral("operação concluida com sucesso"));
}

// Shows all the rows of the current table on a page of its own, using a query of the pool that
// BitBtn30Click gives back.
void TFrMontaSql::CheckListBox1DblClick() {
    QListWidgetItem* it = CheckListBox1->currentItem();
    if (!it) {
        ui::ShowMessage(QStringLiteral("nenhuma tabela selecionada"));
        return;
    }
    const QString nome = it->text();
    Label4->setText(text::TextoParaJanela(nome));
    // The query of the table seen before is released first; otherwise each double click would take
    // one more query until the pool had none left.
    LiberaGrade(DBGrid1);
    ui::DataSource* fonte = PegaQueryGenericoVazio();
    if (!fonte) throw Rotinasgerais::Erro(kSemComponente);
    fb::Query* q = fonte->DataSet();
    q->Close();
    // Firebird turns an unquoted name into upper case, so a name that is not all upper case goes
    // in double quotes: CLIENTES is written as it is, Clientes as "Clientes".
    q->SQL().clear();
    // The name is one of the database's own, from its catalogue.
    q->setSql(QStringLiteral("select * from ") +
              (Rotinasgerais::TextoMaiusculo(nome) ? nome : QLatin1Char('"') + nome + QLatin1Char('"')));
    q->Open();
    // The grid and the page change only after the query has opened; an error leaves the user on
    // the table list with the message.
    DBGrid1->setDataSource(fonte);
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid1, 200);
    PageControl4->setActivePage(TabSheet5);
}

void TFrMontaSql::Button70Click() {
    SaveDialog1.InitialDir = Rotinasgerais::PastaExportaExcel();
    // A table name may hold characters that a file name cannot, so the suggestion goes through
    // NomeArquivoDeTexto; for CLIENTES it starts from Exporta_CLIENTES.csv.
    SaveDialog1.FileName = text::NomeArquivoDeTexto(QStringLiteral("Exporta_") + Label4->text() + QStringLiteral(".csv"));
    if (!SaveDialog1.Execute()) return;
    fb::Query* q = DBGrid1->dataSource() ? DBGrid1->dataSource()->DataSet() : nullptr;
    // The query can be missing or closed, and there is then nothing to export; the test comes
    // after the dialog, so no file is written in that case.
    if (!q || !q->Active()) {
        ui::ShowMessage(kNenhumRegistro);
        return;
    }
    Rotinasgerais::ExportaCsv(SaveDialog1.FileName, *q, false);
}

// Closes the query before leaving, which frees its pool entry and commits the transaction with
// retention.
void TFrMontaSql::BitBtn30Click() {
    LiberaGrade(DBGrid1);
    PageControl4->setActivePage(TabSheet14);
}

// Writes a statement that stacks the chosen tables with UNION ALL although their columns differ.
// The text is only shown, not run. Tables with the columns A, B and B, C give the common list A,
// B, C; the first SELECT then reads A, B, NULL C and the second NULL A, B, C.
void TFrMontaSql::Button22Click() {
    const QStringList tabelas = Itens(ListBox6);
    if (tabelas.isEmpty()) return;
    std::vector<QStringList> campos;
    QStringList uniao;
    for (const QString& t : tabelas) {
        QStringList c;
        ListaCamposTabela(t, c);
        // Sorted within each table; the common list takes the tables in order and adds only names
        // not seen yet, so it is not sorted as a whole.
        std::sort(c.begin(), c.end());
        for (const QString& n : c)
            if (!uniao.contains(n)) uniao << n;
        campos.push_back(c);
    }
    QStringList l;
    l << QStringLiteral("SELECT");
    // The comma goes after every column but the last, here and in the SELECTs below, since SQL
    // accepts none before FROM.
    for (int i = 0; i < uniao.size(); ++i) l << uniao[i] + (i + 1 < uniao.size() ? QStringLiteral(",") : QString());
    l << QString() << QStringLiteral("FROM ") << QStringLiteral("(") << QString()
      << QStringLiteral("/*------------ INICIO DA UNIÃO ----------------- */") << QString();
    // Every SELECT goes through the common list in the same order, because a union matches columns
    // by position. NULL followed by a name is a null column with that name as alias, which fills
    // the place of a column the table lacks.
    for (size_t k = 0; k < campos.size(); ++k) {
        l << QStringLiteral("SELECT");
        for (int i = 0; i < uniao.size(); ++i)
            l << (campos[k].contains(uniao[i]) ? QStringLiteral("    ") : QStringLiteral("    NULL ")) + uniao[i] +
                     (i + 1 < uniao.size() ? QStringLiteral(",") : QString());
        l << QStringLiteral("FROM ") + tabelas[int(k)];
        // UNION ALL stands only between two SELECTs and keeps equal rows, so no record disappears
        // because another table has the same values.
        if (k + 1 < campos.size()) l << QString() << QStringLiteral("UNION ALL") << QString();
    }
    l << QString() << QStringLiteral(")") << QStringLiteral("/*------------ FIM DA UNIÃO ----------------- */");
    ui::PoeTextoEditavel(Memo7, l.join(QLatin1Char('\n')));
    PageControl4->setActivePage(TabSheet9);
}
