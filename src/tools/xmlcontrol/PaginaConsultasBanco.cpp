/*
 * Builds the consultation page in code and moves the user through it. An inner page control holds
 * the menu, the drill-down and the clients, and a second one inside the drill-down holds its
 * levels: CNPJ, year, month. A double click reads the key from the current row of one grid, opens
 * the next level's query and turns the page; a return button releases its own grid and goes one
 * level up. Pages are addressed by index, so the order in which the constructor adds them must
 * match the numbers in the handlers. The queries come from dmarquivos, and a grid is released
 * before it gets another.
 */
#include "tools/xmlcontrol/PaginaConsultasBanco.h"

#include "common/ProtegeJanela.h"
#include "common/Rotinasgerais.h"
#include "fb/Query.h"
#include "tools/xmlcontrol/TFrExibeNfe.h"
#include "tools/xmlcontrol/TFrInicialMiraduto.h"
#include "tools/xmlcontrol/Tdmarquivos.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace miraduto {

namespace {

// pai has to be the widget that l lays out: the buttons of the group box are made with grupo and
// lg, not with the menu page.
QPushButton* Botao(QWidget* pai, QLayout* l, const char* nome, const QString& texto) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    b->setAutoDefault(false);
    l->addWidget(b);
    return b;
}

// Returned so that the caller can fill it later: Label14 and Label15 start empty and get the
// company's name in DBGrid4DblClick.
QLabel* Titulo(QWidget* pai, QLayout* l, const QString& texto) {
    auto* t = new QLabel(texto, pai);
    QFont f = t->font();
    f.setBold(true);
    t->setFont(f);
    l->addWidget(t);
    return t;
}

// The page's index is its place in the order of these calls: on the outer control menu 0,
// drill-down 1, clients 2. A page inserted between them shifts the indexes the handlers use.
QWidget* Aba(ui::PageControl* paginas, const char* nome) {
    auto* w = new QWidget;
    w->setObjectName(QLatin1String(nome));
    paginas->addPage(w, QLatin1String(nome));
    return w;
}

// The caption goes above the grid, and the stretch of 1 gives the grid the height left over on the
// page.
ui::DBGrid* Grade(QWidget* pai, QVBoxLayout* l, const char* nome, const QString& rotulo) {
    auto* g = new ui::DBGrid(pai);
    g->setObjectName(QLatin1String(nome));
    auto* r = new QLabel(rotulo, pai);
    r->setBuddy(g);
    l->addWidget(r);
    l->addWidget(g, 1);
    return g;
}

// The current row's column, empty when the grid has no row.
QString Atual(ui::DBGrid* g, const char* coluna) {
    // The value is trimmed, so a column holding only blanks counts as empty, and the double-click
    // handlers then do nothing.
    fb::Query* q = g->DataSet();
    if (!q || !q->Active() || q->IsEmpty() || q->Eof()) return {};
    return std::as_const(*q).FieldByName(QLatin1String(coluna)).AsString().trimmed();
}

// A template because each lambda has a type of its own. f is copied into the connection, so it may
// be a temporary, and the connection ends when o is destroyed.
template <class F>
void AoClicar(QPushButton* b, QObject* o, F f) {
    QObject::connect(b, &QPushButton::clicked, o, [f] { janela::Protege(f); });
}

}  // namespace

PaginaConsultasBanco::PaginaConsultasBanco(TFrInicialMiraduto& janela) : QObject(&janela), w_(janela) {
    QWidget* pagina = janela.TabSheet7;
    // The cast is unchecked: TabSheet7 must already have a QVBoxLayout when the page is built.
    // Position 0 puts the title above what the layout already holds.
    auto* lp = static_cast<QVBoxLayout*>(pagina->layout());
    lp->insertWidget(0, new QLabel(QStringLiteral("CONSULTAS AO BANCO DE DADOS"), pagina));
    ui::PageControl* abas = janela.PageControlTab7;

    // The menu.
    QWidget* menu = Aba(abas, "TabSheet7_1");
    auto* lm = new QVBoxLayout(menu);
    BitBtn9 = Botao(menu, lm, "BitBtn9", QStringLiteral("&Retornar"));
    Button17 = Botao(menu, lm, "Button17", QStringLiteral("CONSULTA XMLs Presentes no banco de dados"));
    Button18 = Botao(menu, lm, "Button18", QStringLiteral("Clientes Cadastrados"));
    auto* grupo = new QGroupBox(QStringLiteral(" CONSULTAS AGRUPADAS "), menu);
    auto* lg = new QVBoxLayout(grupo);
    Button19 = Botao(grupo, lg, "Button19", QStringLiteral("Emitentes/destitnatários"));
    Button20 = Botao(grupo, lg, "Button20", QStringLiteral("Destinatários/emitentes"));
    Button21 = Botao(grupo, lg, "Button21", QStringLiteral("Destinatários"));
    Button22 = Botao(grupo, lg, "Button22", QStringLiteral("Emitentes"));
    lm->addWidget(grupo);
    lm->addStretch();

    // The drill-down: its levels are the pages of PageControlTab7_2.
    QWidget* niveis = Aba(abas, "TabSheet7_2");
    auto* ln = new QVBoxLayout(niveis);
    // Adding the existing control to this layout also makes it a child of the tab, so the levels
    // are shown only while the drill-down tab is.
    ln->addWidget(janela.PageControlTab7_2);
    ui::PageControl* n = janela.PageControlTab7_2;
    QWidget* n1 = Aba(n, "TabSheet7_2_1");
    auto* l1 = new QVBoxLayout(n1);
    Titulo(n1, l1, QStringLiteral("agrupada por CNPJ"));
    BitBtn10 = Botao(n1, l1, "BitBtn10", QStringLiteral("&Retornar"));
    DBGrid4 = Grade(n1, l1, "DBGrid4", QStringLiteral("DUPLO CLICK PARA EXIBIR OS TOTAIS ANUAIS DO CNPJ SELECIONADO"));
    QWidget* n2 = Aba(n, "TabSheet7_2_2");
    auto* l2 = new QVBoxLayout(n2);
    Titulo(n2, l2, QStringLiteral("agrupada por ANO"));
    Label14 = Titulo(n2, l2, QString());
    Label14->setObjectName(QStringLiteral("Label14"));
    BitBtn11 = Botao(n2, l2, "BitBtn11", QStringLiteral("&Retornar"));
    DBGrid5 = Grade(n2, l2, "DBGrid5", QStringLiteral("DUPLO CLICK PARA EXIBIR OS TOTAIS ANUAIS DO CNPJ / ANO SELECIONADO"));
    QWidget* n3 = Aba(n, "TabSheet7_2_3");
    auto* l3 = new QVBoxLayout(n3);
    Titulo(n3, l3, QStringLiteral("agrupada por MES"));
    Label15 = Titulo(n3, l3, QString());
    Label15->setObjectName(QStringLiteral("Label15"));
    BitBtn12 = Botao(n3, l3, "BitBtn12", QStringLiteral("&Retornar"));
    DBGrid6 = Grade(n3, l3, "DBGrid6", QStringLiteral("totais do mês"));

    // The clients.
    QWidget* clientes = Aba(abas, "TabSheet7_3");
    auto* lc = new QVBoxLayout(clientes);
    Titulo(clientes, lc, QStringLiteral("CLIENTES CADASTRADOS"));
    BitBtn14 = Botao(clientes, lc, "BitBtn14", QStringLiteral("&Retornar"));
    DBGrid8 = Grade(clientes, lc, "DBGrid8", QStringLiteral("clientes cadastrados"));

    AoClicar(BitBtn9, this, [this] { w_.PageControl1->setActivePageIndex(1); });
    AoClicar(Button17, this, [this] { Button17Click(); });
    AoClicar(Button18, this, [this] { Button18Click(); });
    // FrConsultas is tested at the click and not while building, so that window may be created
    // after this page.
    AoClicar(Button19, this, [] { if (FrConsultas) FrConsultas->ExibeEmitDest(); });
    AoClicar(Button20, this, [] { if (FrConsultas) FrConsultas->ExibeDestEmit(); });
    AoClicar(Button21, this, [] { if (FrConsultas) FrConsultas->ExibeDest(); });
    AoClicar(Button22, this, [] { if (FrConsultas) FrConsultas->ExibeEmit(); });
    AoClicar(BitBtn10, this, [this] {
        dmarquivos->LiberaGrade(DBGrid4);
        w_.PageControlTab7->setActivePageIndex(0);
    });
    // Only the year grid is released. The CNPJ grid keeps its query, so the user comes back to the
    // list as it was left.
    AoClicar(BitBtn11, this, [this] {
        dmarquivos->LiberaGrade(DBGrid5);
        w_.PageControlTab7_2->setActivePageIndex(0);
    });
    AoClicar(BitBtn12, this, [this] {
        dmarquivos->LiberaGrade(DBGrid6);
        w_.PageControlTab7_2->setActivePageIndex(1);
    });
    AoClicar(BitBtn14, this, [this] {
        dmarquivos->LiberaGrade(DBGrid8);
        w_.PageControlTab7->setActivePageIndex(0);
    });
    connect(DBGrid4, &QAbstractItemView::doubleClicked, this, [this] { janela::Protege([this] { DBGrid4DblClick(); }); });
    connect(DBGrid5, &QAbstractItemView::doubleClicked, this, [this] { janela::Protege([this] { DBGrid5DblClick(); }); });
    // The column arrives counted from 0 and is passed on from 1, because 0 is what Button18Click
    // passes when no title was clicked. The first title thus gives 1.
    connect(DBGrid8, &ui::DBGrid::titleClicked, this,
            [this](int coluna) { janela::Protege([this, coluna] { AbreClientesCadastrados(coluna + 1); }); });

    // The links are read, changed in one entry and set again as a whole, which keeps the entries
    // of the other pages.
    TFrInicialMiraduto::Ligacoes l = janela.ligacoes();
    l.Consultas = [this] { Button16Click(); };
    janela.Liga(l);
}

// Resets both inner controls, so the page opens at the menu and not at the level where it was last
// left.
void PaginaConsultasBanco::Button16Click() {
    w_.PageControl1->setActivePageIndex(6);
    w_.PageControlTab7->setActivePageIndex(0);
    w_.PageControlTab7_2->setActivePageIndex(0);
}

// Runs the grouping anew at each call and returns the drill-down to its first level, whichever
// level was showing before.
void PaginaConsultasBanco::Button17Click() {
    dmarquivos->LiberaGrade(DBGrid4);
    DBGrid4->setDataSource(dmarquivos->AgrupadoXmls());
    w_.PageControlTab7->setActivePageIndex(1);
    w_.PageControlTab7_2->setActivePageIndex(0);
}

void PaginaConsultasBanco::Button18Click() {
    AbreClientesCadastrados(0);
    w_.PageControlTab7->setActivePageIndex(2);
}

// The width limit is applied after the data source is set, and again at each reopening, since a
// click on a title replaces the grid's query.
void PaginaConsultasBanco::AbreClientesCadastrados(int coluna) {
    dmarquivos->LiberaGrade(DBGrid8);
    DBGrid8->setDataSource(dmarquivos->CsClientesCadastrados(coluna));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid8, 250);
}

void PaginaConsultasBanco::DBGrid4DblClick() {
    // A grid without a row does nothing.
    const QString cnpj = Atual(DBGrid4, "CNPJ");
    if (cnpj.isEmpty()) return;
    dmarquivos->LiberaGrade(DBGrid5);
    DBGrid5->setDataSource(dmarquivos->AgrupadoXmlsCnpj(cnpj));
    // Looked up once and shown on both lower levels, so opening the months needs no second search.
    // A CNPJ without a registered company gets a fixed text in place of a blank title.
    QString nome = dmarquivos->NomeEmpresaDoCnpj(cnpj);
    if (nome.isEmpty()) nome = QStringLiteral("(CNPJ sem estabelecimento cadastrado)");
    Label14->setText(text::TextoParaJanela(nome));
    Label15->setText(text::TextoParaJanela(nome));
    w_.PageControlTab7_2->setActivePageIndex(1);
}

// Both values come from the year grid's own row, so the query behind DBGrid5 must return CNPJ as
// well as ANO. If either is blank the page stays where it is. The month grid opened here is the
// last level and has no double click.
void PaginaConsultasBanco::DBGrid5DblClick() {
    const QString cnpj = Atual(DBGrid5, "CNPJ");
    const QString ano = Atual(DBGrid5, "ANO");
    if (cnpj.isEmpty() || ano.isEmpty()) return;
    dmarquivos->LiberaGrade(DBGrid6);
    DBGrid6->setDataSource(dmarquivos->AgrupadoXmlsCnpjAno(cnpj, ano));
    w_.PageControlTab7_2->setActivePageIndex(2);
}

}  // namespace miraduto
