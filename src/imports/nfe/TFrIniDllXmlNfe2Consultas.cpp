// The query menu, the table of plain query pages, the note-opening double
// clicks, the monthly totals, the find-a-note page, the exports and the data
// export page. The batch pages and the pages by CNPJ/CPF have files of their
// own.

#include "imports/nfe/TFrIniDllXmlNfe2Consultas.h"

#include "records/Geralbrevanton.h"
#include "common/ProtegeJanela.h"
#include "common/Rotinasgerais.h"
#include "common/TFrInicialControles.h"
#include "common/TFrLocalizaColDBGrid.h"
#include "common/QueryPool.h"
#include "fb/Query.h"
#include "imports/nfe/TFrExibeNfeFbTxt2.h"
#include "imports/nfe/TFrXmlSelEmp2.h"
#include "imports/nfe/Tdmxmlfb2.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"

#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <tuple>

using consulta::QueryPool;

namespace {

// Builds the query pages and the data export pages inside the page control it is given, and runs
// the queries behind them. A click reaches a handler, which gives back the query its grid held,
// attaches a new data source from the data module and shows the page. Pages, grids and buttons are
// looked up by object name, so the names in the tables, the builders and the handlers must agree.
// Construction creates both top pages first, then their contents, and adds the table's return
// buttons last, once the pages they stand on exist. The export handlers write out whatever query
// their grid holds at that moment.
const QString kFiltroHtml = QStringLiteral("arquivos html (*.html *.php);;todos os arquivos (*.*)");
const QString kFiltroTxt = QStringLiteral("arquivos TXT (*.txt);;todos os arquivos (*.*)");

// The plain query pages of the menu, in menu order.
const std::vector<TFrIniDllXmlNfe2Consultas::Consulta>& Consultas() {
    using C = TFrIniDllXmlNfe2Consultas::Consulta;
    // Static because the menu keeps pointers to these entries inside its button actions; the table
    // must outlive the buttons and must not change once the menu is built. A limit of 0 leaves the
    // column widths alone, and a slash in the page path separates an outer page from the one
    // inside it.
    static const std::vector<C> c{
        {"Button29", "Notas fiscais - dados 1", "TabSheet6_7", "DBGrid10", 200,
         [](Tdmxmlfb2& m) { return m.CsNotasTodas(QString()); }},
        {"Button30", "Produtos", "TabSheet6_8", "DBGrid16", 200, [](Tdmxmlfb2& m) { return m.CsProdsTodos(QString()); }},
        {"Button9", "ICMS produtos", "TabSheet6_8", "DBGrid16", 250,
         [](Tdmxmlfb2& m) { return m.CsProdsIcmsTodos(QString()); }},
        {"Button41", "Comparativo de Compras e Vendas VALORES", "TabSheet6_9", "DBGrid20", 0,
         // The comparison of values has no query of its own: its grid
         // stays empty.
         nullptr},
        {"Button44", "XMLs com ID nulos", "TabSheet6_10", "DBGrid21", 0,
         [](Tdmxmlfb2& m) { return m.AbreXmlImpComIdNulo(); }},
        {"Button55", "Notas fiscais - dados 2", "TabSheet6_12", "DBGrid25", 200,
         [](Tdmxmlfb2& m) { return m.CsNotasTodas2(QString()); }},
        {"Button60", "Declarações de Importação", "TabSheet6_13", "DBGrid26", 200,
         [](Tdmxmlfb2& m) { return m.XmlCsProdDi(QString()); }},
        {"Button66", "Produtos nas Entradas/saídas", "TabSheet6_14", "DBGrid27", 250,
         [](Tdmxmlfb2& m) { return m.XmlCsProds(QString(), QString()); }},
        {"Button67", "Produtos nas Entradas/saídas Agrrupados", "TabSheet6_15/TabSheet6_15_1", "DBGrid28", 500,
         [](Tdmxmlfb2& m) { return m.XmlCsProdsAgrup(QString()); }},
        {"Button74", "XMLs Importados em Duplicidade", "TabSheet6_16/TabSheet6_16_1", "DBGrid31", 350,
         [](Tdmxmlfb2& m) { return m.XML_CsXmlEmDuplicado(QString()); }},
        {"Button81", "Consulta Todas Notas XMLs Importadas", "TabSheet6_2/TabSheet6_2_8", "DBGrid35", 250,
         [](Tdmxmlfb2& m) { return m.CsNotasDaImportacao(QString(), QString()); }},
    };
    // The Button81 entry is looked up by name in MostraTodasNotas and Button74 in
    // MostraChavesDuplicadas, so renaming either here makes those methods do nothing.
    return c;
}

// "&Retornar" of the plain pages: the grids given back and the page shown.
struct Retorno {
    const char* botao;
    const char* pagina;
    // Every grid named here must exist when the button is clicked, because the action hands the
    // result of Grade straight to the pool. Page TabSheet6_11 is the one that lists two, as its
    // search fills both.
    std::vector<const char*> grades;
    // A path for Mostra. Second-level pages go back to their first level, as TabSheet6_15_2 does
    // to TabSheet6_15/TabSheet6_15_1, and the others to the first page of their control.
    const char* destino;
};

const std::vector<Retorno>& Retornos() {
    // The second-level entries release just their own grid. BitBtn38 gives back DBGrid29 and
    // leaves DBGrid28 open, so the user finds the grouped list as it was.
    static const std::vector<Retorno> r{
        {"BitBtn14", "TabSheet6_7", {"DBGrid10"}, "TabSheet6_1"},
        {"BitBtn15", "TabSheet6_8", {"DBGrid16"}, "TabSheet6_1"},
        {"BitBtn29", "TabSheet6_9", {"DBGrid20"}, "TabSheet6_1"},
        {"BitBtn30", "TabSheet6_10", {"DBGrid21"}, "TabSheet6_1"},
        {"BitBtn31", "TabSheet6_11", {"DBGrid22", "DBGrid23"}, "TabSheet6_1"},
        {"BitBtn34", "TabSheet6_12", {"DBGrid25"}, "TabSheet6_1"},
        {"BitBtn35", "TabSheet6_13", {"DBGrid26"}, "TabSheet6_1"},
        {"BitBtn36", "TabSheet6_14", {"DBGrid27"}, "TabSheet6_1"},
        {"BitBtn37", "TabSheet6_15_1", {"DBGrid28"}, "TabSheet6_1"},
        {"BitBtn38", "TabSheet6_15_2", {"DBGrid29"}, "TabSheet6_15/TabSheet6_15_1"},
        {"BitBtn40", "TabSheet6_16_1", {"DBGrid31"}, "TabSheet6_1"},
        {"BitBtn41", "TabSheet6_16_2", {"DBGrid32"}, "TabSheet6_16/TabSheet6_16_1"},
        {"BitBtn42", "TabSheet6_17_1", {"DBGrid33"}, "TabSheet6_1"},
        {"BitBtn43", "TabSheet6_17_2", {"DBGrid34"}, "TabSheet6_17/TabSheet6_17_1"},
        {"BitBtn44", "TabSheet6_2_8", {"DBGrid35"}, "TabSheet6_1"},
        {"BitBtn33", "TabSheet6_2_6", {"DBGrid24"}, "TabSheet6_2/TabSheet6_2_1"},
        {"BitBtn18", "TabSheet9_2", {"DBGrid17"}, "TabSheet9/TabSheet9_1"},
        {"BitBtn19", "TabSheet9_3", {"DBGrid18"}, "TabSheet9/TabSheet9_1"},
        {"BitBtn28", "TabSheet9_4", {"DBGrid19"}, "TabSheet9/TabSheet9_1"},
    };
    return r;
}

}  // namespace

// ============================================================== construction

namespace {

// A page that gives its grids' pooled queries back when it goes, before its
// grids go with it.
class PaginaDeGrades : public QWidget {
public:
    // The body of this destructor runs before QWidget deletes the children, so the grids are still
    // whole when their queries go back. The search is recursive and also finds grids on nested
    // pages, at whatever depth.
    ~PaginaDeGrades() override {
        for (ui::DBGrid* g : findChildren<ui::DBGrid*>()) QueryPool::LiberaGrade(g);
    }
};

}  // namespace

// The page control is kept as a pointer and must already exist, since Constroi adds pages to it at
// once. A null module is allowed and makes Modulo use the shared one.
TFrIniDllXmlNfe2Consultas::TFrIniDllXmlNfe2Consultas(ui::PageControl* paginas, std::function<void()> mostraPrincipal,
                                                     Tdmxmlfb2* modulo, QObject* parent)
    : QObject(parent), PageControl1(paginas), modulo_(modulo), mostraPrincipal_(std::move(mostraPrincipal)) {
    // Both are functions rather than references, so the viewer and the selection form are asked
    // for when a handler needs them and not while the pages are being built.
    Visualizador = [] () -> TFrExibeNfeFbTxt2& { return ExibeNfeFbTxt2(); };
    Seletor = [] () -> TFrXmlSelEmp2& { return XmlSelEmp2(); };
    Constroi();
}

TFrIniDllXmlNfe2Consultas::~TFrIniDllXmlNfe2Consultas() = default;

// Resolved on each call, so the shared module is not touched during construction unless a builder
// asks for it. Handlers go through here and never read modulo_ directly.
Tdmxmlfb2& TFrIniDllXmlNfe2Consultas::Modulo() const { return modulo_ ? *modulo_ : Dmxmlfb2(); }

// Searches all levels below TabSheet6 first and TabSheet9 after, so a name used in both would give
// the one under TabSheet6. An unknown name gives null, which most callers do not test: a new
// handler must name a grid that was built.
ui::DBGrid* TFrIniDllXmlNfe2Consultas::Grade(const QString& nome) const {
    ui::DBGrid* g = TabSheet6->findChild<ui::DBGrid*>(nome);
    return g ? g : TabSheet9->findChild<ui::DBGrid*>(nome);
}

// The two top pages are tested by name first because findChild looks at descendants only and would
// not find the widget it starts from. Mostra depends on this, since its paths begin with one of
// them.
QWidget* TFrIniDllXmlNfe2Consultas::Pagina(const QString& nome) const {
    if (nome == QLatin1String("TabSheet6")) return TabSheet6;
    if (nome == QLatin1String("TabSheet9")) return TabSheet9;
    QWidget* p = TabSheet6->findChild<QWidget*>(nome);
    return p ? p : TabSheet9->findChild<QWidget*>(nome);
}

QPushButton* TFrIniDllXmlNfe2Consultas::Botao(const QString& nome) const {
    QPushButton* b = TabSheet6->findChild<QPushButton*>(nome);
    return b ? b : TabSheet9->findChild<QPushButton*>(nome);
}

// The vertical layout set here is a rule for the other helpers: NovaGrade, Rodape and NovoControle
// cast the page's layout to QVBoxLayout without a test. With no heading, the object name serves as
// the tab text and no title is added.
QWidget* TFrIniDllXmlNfe2Consultas::NovaPagina(ui::PageControl* pai, const QString& nome, const QString& legenda) {
    auto* p = new QWidget;
    p->setObjectName(nome);
    auto* l = new QVBoxLayout(p);
    if (!legenda.isEmpty()) l->addWidget(inicial::Titulo(p, legenda));
    pai->addPage(p, legenda.isEmpty() ? nome : legenda);
    return p;
}

// The page must come from NovaPagina or have a vertical layout of its own. The decimals are
// registered by field name before any query is attached, so a grid can be reused for other queries
// without setting them again.
ui::DBGrid* TFrIniDllXmlNfe2Consultas::NovaGrade(QWidget* pagina, const QString& nome, const QString& legenda) {
    auto* g = new ui::DBGrid(pagina);
    g->setObjectName(nome);
    // The amounts of the notes, their items and duplicates show with two
    // decimals, whichever grid lists them.
    for (const char* campo : {"TOTAL", "TOT_VBC", "TOT_VICMS", "TOT_VBCST", "TOT_VST", "TOT_VPROD", "TOT_VFRETE",
                              "TOT_VSEG", "TOT_VDESC", "TOT_VII", "TOT_VIPI", "TOT_VPIS", "TOT_VCOFINS", "TOT_VOUTRO",
                              "TOT_VNF", "VBC", "VICMS", "VBCST", "VST", "VPROD", "VFRETE", "VSEG", "VDESC", "VII",
                              "VIPI", "VPIS", "VCOFINS", "VOUTRO", "VNF", "VDUP", "ICMSTOT_VNF"})
        g->queryModel()->setFieldDecimals(QLatin1String(campo), 2);
    auto* rotulo = new QLabel(legenda, pagina);
    rotulo->setBuddy(g);
    pagina->layout()->addWidget(rotulo);
    // The stretch of 1 gives the grid the spare height, while the label above and the button rows
    // below keep their natural size.
    static_cast<QVBoxLayout*>(pagina->layout())->addWidget(g, 1);
    return g;
}

// Passing nullptr as the action gives an empty function, and the button is then marked unavailable
// instead of connected. Connected actions run inside janela::Protege, so handlers need no wrapper
// of their own. With this object as context, the connection ends when it is destroyed.
QPushButton* TFrIniDllXmlNfe2Consultas::NovoBotao(QWidget* pagina, const QString& nome, const QString& legenda,
                                                  const std::function<void()>& acao) {
    QPushButton* b = inicial::Botao(pagina, nome, legenda);
    if (acao)
        connect(b, &QPushButton::clicked, this, [acao] { janela::Protege(acao); });
    else
        inicial::Indisponivel(b);
    return b;
}

// Each call adds one more row at the bottom, with the buttons pushed to the left by the stretch. A
// page that gets an export row from its builder and a return row from Constroi therefore shows
// them in that order.
void TFrIniDllXmlNfe2Consultas::Rodape(QWidget* pagina, std::initializer_list<QPushButton*> botoes) {
    auto* l = new QHBoxLayout;
    for (QPushButton* b : botoes) l->addWidget(b);
    l->addStretch(1);
    static_cast<QVBoxLayout*>(pagina->layout())->addLayout(l);
}

ui::PageControl* TFrIniDllXmlNfe2Consultas::NovoControle(QWidget* pagina, const QString& nome, bool abasVisiveis) {
    auto* pc = new ui::PageControl(pagina);
    pc->setObjectName(nome);
    static_cast<QVBoxLayout*>(pagina->layout())->addWidget(pc, 1);
    // With the tabs hidden the user cannot change page by hand, so moving around is left to Mostra
    // and the buttons.
    if (!abasVisiveis) Rotinasgerais::EscondeAbas(pc);
    return pc;
}

// The order matters. Both top pages must exist before any lookup, because Grade, Pagina and Botao
// call findChild on TabSheet6 and, when that finds nothing, on TabSheet9.
void TFrIniDllXmlNfe2Consultas::Constroi() {
    TabSheet6 = new PaginaDeGrades;
    TabSheet6->setObjectName(QStringLiteral("TabSheet6"));
    new QVBoxLayout(TabSheet6);
    PageControl1->addPage(TabSheet6, QStringLiteral("Consultas"));
    PageControlTab6 = NovoControle(TabSheet6, QStringLiteral("PageControlTab6"), false);
    TabSheet9 = new PaginaDeGrades;
    TabSheet9->setObjectName(QStringLiteral("TabSheet9"));
    auto* l9 = new QVBoxLayout(TabSheet9);
    l9->addWidget(inicial::Titulo(TabSheet9, QStringLiteral("EXPORTA DADOS DOS XMLs IMPORTADOS")));
    PageControl1->addPage(TabSheet9, QStringLiteral("Exporta"));
    PageControlTab9 = NovoControle(TabSheet9, QStringLiteral("PageControlTab9"), false);
    ConstroiMenu();
    ConstroiLotes();
    ConstroiCnpj();
    ConstroiConsultas();
    ConstroiExporta();
    // Runs after all the builders because the table names pages from several of them. Pagina would
    // give null for a page not yet built, and NovoBotao and Rodape both use the page at once.
    for (const Retorno& r : Retornos()) {
        // Points into the static table, so the pointer copied into the click action stays valid
        // after this loop and this method end.
        const Retorno* p = &r;
        QWidget* pagina = Pagina(QLatin1String(r.pagina));
        QPushButton* b = NovoBotao(pagina, QLatin1String(r.botao), QStringLiteral("&Retornar"), [this, p] {
            // The queries go back before the page changes, so a page that is left this way holds
            // none. Opening it again from the menu runs its query anew.
            for (const char* g : p->grades) QueryPool::LiberaGrade(Grade(QLatin1String(g)));
            Mostra(QLatin1String(p->destino));
        });
        Rodape(pagina, {b});
    }
}

void TFrIniDllXmlNfe2Consultas::ConstroiMenu() {
    QWidget* menu = NovaPagina(PageControlTab6, QStringLiteral("TabSheet6_1"), QString());
    auto* caixa = new QGroupBox(QStringLiteral(" consultas "), menu);
    caixa->setObjectName(QStringLiteral("GroupBox6_1"));
    auto* grade = new QGridLayout(caixa);
    struct Item {
        const char* nome;
        const char* legenda;
        std::function<void()> acao;
    };
    // Entries with a handler of their own come first; the ones that only open a row of the
    // Consultas table are appended below. Button48 just shows its page, since the search there
    // waits for the user's input.
    std::vector<Item> itens{
        {"Button11", "Consulta Importações Realizadas", [this] { Button11Click(); }},
        {"Button81", "Consulta Todas Notas XMLs Importadas", [this] { Button81Click(); }},
        {"Button13", "Totais Mensais por cnpj/cpf", [this] { Button13Click(); }},
        {"Button20", "Total de Ítens por nota", [this] { Button20Click(); }},
        {"Button22", "Consulta duplicatas de uma empresa", [this] { Button22Click(); }},
        {"Button25", "Comparativo de Compras e Vendas", [this] { Button25Click(); }},
        {"Button48", "Localiza NFe", [this] { Mostra(QStringLiteral("TabSheet6_11")); }},
        {"Button76", "Totais Mensais Notas", [this] { Button76Click(); }},
    };
    for (const Consulta& c : Consultas()) {
        // Button81 already stands in the list above, in second place. Without this test the menu
        // would hold two buttons with the same object name, and Botao would find just one of them.
        if (QLatin1String(c.botao) == QLatin1String("Button81")) continue;
        // The address of a static table entry is captured, not the loop variable's name, so the
        // action can use it at any later click.
        const Consulta* p = &c;
        itens.push_back({c.botao, c.legenda, [this, p] { AbreConsulta(*p); }});
    }
    // A button of the menu without action.
    itens.push_back({"Button84", "Consulta", nullptr});
    for (size_t i = 0; i < itens.size(); ++i) {
        QPushButton* b = NovoBotao(caixa, QLatin1String(itens[i].nome), QString::fromUtf8(itens[i].legenda), itens[i].acao);
        // Two columns filled row by row: item 5 goes to row 2, column 1. The list holds 8 own
        // entries, 10 from the table and Button84, 19 in all, so the last one, item 18, sits alone
        // in row 9, column 0.
        grade->addWidget(b, int(i / 2), int(i % 2));
    }
    static_cast<QVBoxLayout*>(menu->layout())->addWidget(caixa);
    static_cast<QVBoxLayout*>(menu->layout())->addStretch(1);
    Rodape(menu, {NovoBotao(menu, QStringLiteral("BitBtn16"), QStringLiteral("&Retornar"), [this] { BitBtn16Click(); })});
}

// ================================================================ navigation

void TFrIniDllXmlNfe2Consultas::Mostra(const QString& caminho) {
    // The path goes from the outer page to the inner one. For TabSheet6_15/TabSheet6_15_1 the
    // first part is not a top page, so TabSheet6 is put in front and three pages are activated in
    // turn. A path starting with TabSheet9_2 gets TabSheet9 instead.
    QStringList partes = caminho.split(QLatin1Char('/'));
    // A page of the query or export pages is reached through its own.
    if (partes.first() != QLatin1String("TabSheet6") && partes.first() != QLatin1String("TabSheet9"))
        partes.prepend(partes.first().startsWith(QLatin1String("TabSheet9")) ? QStringLiteral("TabSheet9")
                                                                           : QStringLiteral("TabSheet6"));
    // Each page is activated in the nearest page control above it, found by climbing the parents,
    // as other widgets may lie between the two. A level left out of the path is not activated, so
    // naming TabSheet6_15_1 alone would leave the outer control where it was. A name that matches
    // no page is skipped.
    for (const QString& nome : partes) {
        QWidget* p = Pagina(nome);
        for (QWidget* w = p ? p->parentWidget() : nullptr; w; w = w->parentWidget())
            if (auto* pc = qobject_cast<ui::PageControl*>(w)) {
                pc->setActivePage(p);
                break;
            }
    }
}

// Does for handlers what the table's return buttons do: releases the grids first, then shows the
// page. The same rule holds that every grid named must exist.
void TFrIniDllXmlNfe2Consultas::Retorna(std::initializer_list<const char*> grades, const QString& caminho) {
    for (const char* g : grades) QueryPool::LiberaGrade(Grade(QLatin1String(g)));
    Mostra(caminho);
}

// The query is opened through a callback so that it runs after the grid's old one was given back;
// passing a ready data source would open the new query while the old was still held. The width
// limit comes last because it needs the columns of the new query.
void TFrIniDllXmlNfe2Consultas::Liga(ui::DBGrid* grade, const std::function<ui::DataSource*()>& abre, int limite) {
    QueryPool::LiberaGrade(grade);
    grade->setDataSource(abre());
    if (limite > 0) Rotinasgerais::LimitaLarguraColsDBGrid(grade, limite);
}

// Reads the field from the grid's current record. A missing grid, no data source, a closed query
// or one at its end all give an empty string, so callers can ask before anything was opened. The
// field name itself is not checked here.
QString TFrIniDllXmlNfe2Consultas::Campo(const char* grade, const char* campo) const {
    ui::DBGrid* g = Grade(QLatin1String(grade));
    fb::Query* q = g && g->dataSource() ? g->DataSet() : nullptr;
    if (!q || !q->Active() || q->Eof()) return QString();
    return q->FieldByName(QLatin1String(campo)).AsString();
}

void TFrIniDllXmlNfe2Consultas::AbreConsulta(const Consulta& c) {
    ui::DBGrid* g = Grade(QLatin1String(c.grade));
    // Released here as well as in Liga, because an entry without a query skips Liga and its grid
    // must still end up empty.
    QueryPool::LiberaGrade(g);
    // The module is fetched inside the callback, and the lambda can capture by reference since
    // Liga calls it before returning.
    if (c.abre) Liga(g, [&] { return c.abre(Modulo()); }, c.limite);
    Mostra(QLatin1String(c.pagina));
}

void TFrIniDllXmlNfe2Consultas::Button10Click() { Mostra(QStringLiteral("TabSheet6/TabSheet6_1")); }
void TFrIniDllXmlNfe2Consultas::Button34Click() { Mostra(QStringLiteral("TabSheet9/TabSheet9_1")); }
// The callback comes from the constructor and may be empty, in which case the click does nothing.
// BitBtn17 on the export page uses this same method.
void TFrIniDllXmlNfe2Consultas::BitBtn16Click() {
    if (mostraPrincipal_) mostraPrincipal_();
}

void TFrIniDllXmlNfe2Consultas::Button27Click() { ui::ShowMessage(Modulo().PathCompletoBanco()); }

// The module fills the list it is handed, and the names are joined with line breaks to fit one
// message.
void TFrIniDllXmlNfe2Consultas::Button58Click() {
    QStringList tabelas;
    Modulo().ListaTabelasXml(tabelas);
    ui::ShowMessage(tabelas.join(QLatin1Char('\n')));
}

// ===================================================== plain query pages

void TFrIniDllXmlNfe2Consultas::ConstroiConsultas() {
    struct Def {
        const char* nome;
        // Holds "15" or "16" for those controls; any other text that is not null lands in the
        // control of TabSheet6_17, as the choice in the loop below has no further test.
        const char* pai;  // nullptr: PageControlTab6
        const char* cabecalho;
        const char* grade;
        const char* legendaGrade;
    };
    // The sub-page controls of the pages with two levels.
    QWidget* p15 = NovaPagina(PageControlTab6, QStringLiteral("TabSheet6_15"), QString());
    ui::PageControl* c15 = NovoControle(p15, QStringLiteral("PageControlTab6_15"), false);
    QWidget* p16 = NovaPagina(PageControlTab6, QStringLiteral("TabSheet6_16"), QString());
    ui::PageControl* c16 = NovoControle(p16, QStringLiteral("PageControlTab6_16"), false);
    QWidget* p17 = NovaPagina(PageControlTab6, QStringLiteral("TabSheet6_17"), QString());
    // This is the one second-level control with visible tabs: the user can switch between the
    // months and the notes of a month without going through a double click or a return button.
    ui::PageControl* c17 = NovoControle(p17, QStringLiteral("PageControlTab6_17"), true);
    const char* const todas = "NOTAS FISCAIS XML IMPORTADAS - TODAS";
    const Def paginas[] = {
        {"TabSheet6_7", nullptr, todas, "DBGrid10", "Duplo clique na linha para ver a nota"},
        {"TabSheet6_8", nullptr, "NOTAS FISCAIS XML IMPORTADAS - TODAS - ICMS", "DBGrid16", "Ítens"},
        {"TabSheet6_9", nullptr, todas, "DBGrid20", "Valores"},
        {"TabSheet6_10", nullptr, todas, "DBGrid21", "Arquivos sem chave"},
        {"TabSheet6_12", nullptr, "NOTAS FISCAIS XML IMPORTADAS - TODAS 2", "DBGrid25", "Notas"},
        {"TabSheet6_13", nullptr, "DECLARAÇÕES DE IMPORTAÇÃO NOS ARQUIVOS XML´s", "DBGrid26", "Declarações"},
        {"TabSheet6_14", nullptr, "Produtos nas Entradas/saídas", "DBGrid27", "Duplo clique na linha para ver a nota"},
        {"TabSheet6_15_1", "15", "Produtos nas Entradas/saídas Agrupados por Produtos", "DBGrid28",
         "Duplo clique na linha para ver os ítens do produto"},
        {"TabSheet6_15_2", "15", "Produtos nas Entradas/saídas Agrupados Detalhes um Produto", "DBGrid29",
         "Duplo clique na linha para ver a nota"},
        {"TabSheet6_16_1", "16", "Chaves XMLs Duplicadas - arquivos importados em duplicidade", "DBGrid31",
         "Duplo clique na linha para ver as notas da chave"},
        {"TabSheet6_16_2", "16", "Dados dos arquivos XMLs importados em duplicidade", "DBGrid32", "Notas da chave"},
        {"TabSheet6_17_1", "17", "TOTAIS MENSAIS", "DBGrid33", "Duplo clique na linha para ver as notas do mês"},
        {"TabSheet6_17_2", "17", "NOTAS FISCAIS DO MES SELECIONADO", "DBGrid34", "Notas do mês"},
    };
    // Creates each page with its single grid. Everything further down that asks for Grade or
    // Pagina of these names relies on this loop having run.
    for (const Def& p : paginas) {
        ui::PageControl* pai = !p.pai ? PageControlTab6 : QLatin1String(p.pai) == QLatin1String("15") ? c15
                                                        : QLatin1String(p.pai) == QLatin1String("16") ? c16 : c17;
        QWidget* w = NovaPagina(pai, QLatin1String(p.nome), QString::fromUtf8(p.cabecalho));
        NovaGrade(w, QLatin1String(p.grade), QString::fromUtf8(p.legendaGrade));
    }
    // Tabs of the monthly totals the user may click.
    c17->setTabText(0, QStringLiteral("TOTAIS MENSAIS"));
    // The index follows the order of the entries in the array above, TabSheet6_17_1 before
    // TabSheet6_17_2. Swapping those, or adding one between them, would put the texts on the wrong
    // tabs. They replace the longer page headings that NovaPagina used as tab texts.
    c17->setTabText(1, QStringLiteral("NOTAS DO MES"));

    // Connects a double click to a handler of this class. The clicked index is dropped, because
    // the handlers read the current record through Campo. The grid must already exist, which is
    // why DBGrid22 is connected at the end of this method, after its page is built.
    auto liga = [this](const char* grade, void (TFrIniDllXmlNfe2Consultas::*acao)()) {
        connect(Grade(QLatin1String(grade)), &QAbstractItemView::doubleClicked, this,
                [this, acao] { janela::Protege([this, acao] { (this->*acao)(); }); });
    };
    liga("DBGrid10", &TFrIniDllXmlNfe2Consultas::DBGrid10DblClick);
    liga("DBGrid27", &TFrIniDllXmlNfe2Consultas::DBGrid27DblClick);
    liga("DBGrid28", &TFrIniDllXmlNfe2Consultas::DBGrid28DblClick);
    liga("DBGrid29", &TFrIniDllXmlNfe2Consultas::DBGrid29DblClick);
    liga("DBGrid31", &TFrIniDllXmlNfe2Consultas::DBGrid31DblClick);
    liga("DBGrid33", &TFrIniDllXmlNfe2Consultas::DBGrid33DblClick);

    // Exports of the pages; the buttons left without action are disabled.
    QWidget* p7 = Pagina(QStringLiteral("TabSheet6_7"));
    ProgressBar2 = new QProgressBar(p7);
    ProgressBar2->setObjectName(QStringLiteral("ProgressBar2"));
    p7->layout()->addWidget(ProgressBar2);
    Rodape(p7, {NovoBotao(p7, QStringLiteral("Button31"), QStringLiteral("EXPORTA HTML"), [this] { Button31Click(); })});
    QWidget* p8 = Pagina(QStringLiteral("TabSheet6_8"));
    ProgressBar1 = new QProgressBar(p8);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    // Stays hidden until Button33Click shows it, unlike ProgressBar2, which is visible from the
    // start.
    ProgressBar1->setVisible(false);
    p8->layout()->addWidget(ProgressBar1);
    Rodape(p8, {NovoBotao(p8, QStringLiteral("Button54"), QStringLiteral("Ver Nota Importada"), [this] { Button54Click(); }),
                NovoBotao(p8, QStringLiteral("Button32"), QStringLiteral("EXPORTA HTML"), [this] { Button32Click(); }),
                NovoBotao(p8, QStringLiteral("Button33"), QStringLiteral("EXPORTA TXT"), [this] { Button33Click(); })});
    // "Exclui Registros" belongs to the file maintenance, which connects and
    // enables it.
    QWidget* p10 = Pagina(QStringLiteral("TabSheet6_10"));
    Rodape(p10, {NovoBotao(p10, QStringLiteral("Button47"), QStringLiteral("Exclui Registros"), nullptr)});
    int n = 0;
    for (const char* nome : {"TabSheet6_9", "TabSheet6_10", "TabSheet6_12", "TabSheet6_13", "TabSheet6_14",
                             "TabSheet6_15_1", "TabSheet6_15_2"}) {
        QWidget* w = Pagina(QLatin1String(nome));
        // A braced list is evaluated from left to right, so the number is raised by the first
        // button and reused by the second. TabSheet6_9 gets ExportaHtml1 and ExportaTxt1, and
        // TabSheet6_15_2, the seventh page, gets ExportaHtml7 and ExportaTxt7.
        Rodape(w, {NovoBotao(w, QStringLiteral("ExportaHtml%1").arg(++n), QStringLiteral("EXPORTA HTML"), nullptr),
                   NovoBotao(w, QStringLiteral("ExportaTxt%1").arg(n), QStringLiteral("EXPORTA TXT"), nullptr)});
    }
    QWidget* w162 = Pagina(QStringLiteral("TabSheet6_16_2"));
    Rodape(w162, {NovoBotao(w162, QStringLiteral("Button75"), QStringLiteral("Localiza Coluna"), [this] { Button75Click(); })});

    // Monthly totals: the five sums of the months and of one month.
    auto totais = [this](QWidget* pagina, const char* caixa, std::initializer_list<QLabel**> rotulos, QLabel** contagem) {
        auto* g = new QGroupBox(QStringLiteral(" TOTAIS "), pagina);
        g->setObjectName(QLatin1String(caixa));
        auto* l = new QGridLayout(g);
        // Same five fields in the same order as in SomaMensal. The sums are written to the labels
        // by position, so a change in one list without the other would put a sum under the wrong
        // caption.
        const char* const nomes[] = {"TOT_VBC", "TOT_VICMS", "TOT_VBCST", "TOT_VST", "TOT_VNF"};
        int i = 0;
        // Takes the addresses of the label members and fills them here, so the sums can be written
        // later without a lookup. Object names follow the position: Label56 to Label60 in
        // GroupBox17_1 and Label62 to Label66 in the other box. A list of more than five would
        // read past the captions.
        for (QLabel** r : rotulos) {
            auto* legenda = new QLabel(QString::fromLatin1(nomes[i]), g);
            *r = new QLabel(QStringLiteral("VALOR TOTAL"), g);
            (*r)->setObjectName(QStringLiteral("Label%1").arg(QLatin1String(caixa) == QLatin1String("GroupBox17_1") ? 56 + i : 62 + i));
            legenda->setBuddy(*r);
            l->addWidget(legenda, 0, i);
            l->addWidget(*r, 1, i);
            ++i;
        }
        if (contagem) {
            auto* legenda = new QLabel(QStringLiteral("QTE"), g);
            *contagem = new QLabel(g);
            (*contagem)->setObjectName(QStringLiteral("Label67"));
            legenda->setBuddy(*contagem);
            // After five labels i is 5, so the count takes the sixth column. The months page
            // passes null and has no such column.
            l->addWidget(legenda, 0, i);
            l->addWidget(*contagem, 1, i);
        }
        pagina->layout()->addWidget(g);
    };
    QWidget* p171 = Pagina(QStringLiteral("TabSheet6_17_1"));
    totais(p171, "GroupBox17_1", {&Label56, &Label57, &Label58, &Label59, &Label60}, nullptr);
    Rodape(p171, {NovoBotao(p171, QStringLiteral("Button77"), QStringLiteral("Exporta Planilha"), [this] { Button77Click(); })});
    QWidget* p172 = Pagina(QStringLiteral("TabSheet6_17_2"));
    totais(p172, "GroupBox17_2", {&Label62, &Label63, &Label64, &Label65, &Label66}, &Label67);
    Rodape(p172, {NovoBotao(p172, QStringLiteral("Button78"), QStringLiteral("Exporta Planilha"), nullptr)});

    // Find a note by emitter CNPJ and number.
    QWidget* p11 = NovaPagina(PageControlTab6, QStringLiteral("TabSheet6_11"), QString());
    auto* caixa = new QGroupBox(QString::fromUtf8(" DADOS PARA LOCALIZAÇÃO "), p11);
    caixa->setObjectName(QStringLiteral("GroupBox6_11"));
    auto* lc = new QHBoxLayout(caixa);
    auto* rCnpj = new QLabel(QStringLiteral("CNPJ"), caixa);
    Edit11 = new QLineEdit(caixa);
    Edit11->setObjectName(QStringLiteral("Edit11"));
    rCnpj->setBuddy(Edit11);
    auto* rNumero = new QLabel(QString::fromUtf8("NÚMERO"), caixa);
    Edit15 = new QLineEdit(caixa);
    Edit15->setObjectName(QStringLiteral("Edit15"));
    rNumero->setBuddy(Edit15);
    // The digit check in eventFilter compares the sender with these two members, so another field
    // would need both this call and a test there.
    for (QLineEdit* e : {Edit11, Edit15}) e->installEventFilter(this);
    lc->addWidget(rCnpj);
    lc->addWidget(Edit11);
    lc->addWidget(rNumero);
    lc->addWidget(Edit15);
    lc->addWidget(NovoBotao(caixa, QStringLiteral("Button49"), QStringLiteral("LOCALIZA"), [this] { Button49Click(); }));
    lc->addWidget(NovoBotao(caixa, QStringLiteral("Button50"), QStringLiteral("Ver o XML"), [this] { Button50Click(); }));
    p11->layout()->addWidget(caixa);
    NovaGrade(p11, QStringLiteral("DBGrid22"), QStringLiteral("Nota (duplo clique para vê-la)"));
    NovaGrade(p11, QStringLiteral("DBGrid23"), QStringLiteral("ISSQN, retenções e informações adicionais"));
    // Has to follow NovaGrade for DBGrid22, as the connection looks the grid up at once.
    liga("DBGrid22", &TFrIniDllXmlNfe2Consultas::DBGrid22DblClick);
}

// ======================================================= opening the viewer

void TFrIniDllXmlNfe2Consultas::VerNota(const QString& codigoNfe) { Visualizador().ExecutePeloCodigo(codigoNfe); }

// These open the viewer by CODIGONFE of the current row, while DBGrid22DblClick uses the note's ID
// and another viewer method. With no current row Campo gives an empty code, which is passed on
// unchanged.
void TFrIniDllXmlNfe2Consultas::DBGrid10DblClick() { VerNota(Campo("DBGrid10", "CODIGONFE")); }
void TFrIniDllXmlNfe2Consultas::DBGrid27DblClick() { VerNota(Campo("DBGrid27", "CODIGONFE")); }
void TFrIniDllXmlNfe2Consultas::DBGrid29DblClick() { VerNota(Campo("DBGrid29", "CODIGONFE")); }
void TFrIniDllXmlNfe2Consultas::Button54Click() { VerNota(Campo("DBGrid16", "CODIGONFE")); }

void TFrIniDllXmlNfe2Consultas::DBGrid22DblClick() {
    // Nothing while no note was found.
    if (!Grade(QStringLiteral("DBGrid22"))->dataSource()) return;
    Visualizador().Execute(Campo("DBGrid22", "ID"));
}

// ============================================== second-level query pages

void TFrIniDllXmlNfe2Consultas::DBGrid28DblClick() {
    const QString descricao = Campo("DBGrid28", "XPROD");
    // The details go to a grid of their own, so the grouped list in DBGrid28 keeps its query and
    // its place while the details are shown. The description was read before this call and is what
    // narrows the second query.
    Liga(Grade(QStringLiteral("DBGrid29")), [&] { return Modulo().XmlCsProds(descricao, QString()); }, 250);
    Mostra(QStringLiteral("TabSheet6_15/TabSheet6_15_2"));
}

// Finds the table entry by its button name, so callers get exactly what the menu button does: same
// grid, same query, same width limit and same page.
void TFrIniDllXmlNfe2Consultas::MostraChavesDuplicadas() {
    for (const Consulta& c : Consultas())
        if (QLatin1String(c.botao) == QLatin1String("Button74")) AbreConsulta(c);
}

void TFrIniDllXmlNfe2Consultas::Button81Click() { MostraTodasNotas(); }

void TFrIniDllXmlNfe2Consultas::MostraTodasNotas() {
    for (const Consulta& c : Consultas())
        if (QLatin1String(c.botao) == QLatin1String("Button81")) AbreConsulta(c);
}

// Takes the key as a parameter, so it also works without a selected row in DBGrid31. It replaces
// whatever DBGrid32 held and leaves the list of keys open.
void TFrIniDllXmlNfe2Consultas::MostraNotasDaChave(const QString& chave) {
    Liga(Grade(QStringLiteral("DBGrid32")), [&] { return Modulo().CsNotasComIdDuplicado(chave, QString()); }, 350);
    Mostra(QStringLiteral("TabSheet6/TabSheet6_16/TabSheet6_16_2"));
}

void TFrIniDllXmlNfe2Consultas::DBGrid31DblClick() { MostraNotasDaChave(Campo("DBGrid31", "ID")); }

void TFrIniDllXmlNfe2Consultas::Button75Click() {
    ui::DBGrid* g = Grade(QStringLiteral("DBGrid32"));
    // Uses the shared search form when there is one; otherwise a form made here serves this one
    // call. The owning pointer is declared outside the if so that the form lives until Execute has
    // returned.
    TFrLocalizaColDBGrid* localiza = FrLocalizaColDBGrid;
    std::unique_ptr<TFrLocalizaColDBGrid> propria;
    if (!localiza) {
        propria = std::make_unique<TFrLocalizaColDBGrid>();
        localiza = propria.get();
    }
    const int coluna = localiza->Execute(g);
    // A negative column means none was chosen, and the grid keeps its selection and the focus
    // stays where it is.
    if (coluna < 0) return;
    g->setSelectedIndex(coluna);
    g->setFocus();
}

// ============================================================ monthly totals

int TFrIniDllXmlNfe2Consultas::SomaMensal(ui::DBGrid* grade, std::initializer_list<QLabel*> rotulos) {
    // The order here must match the captions built in ConstroiConsultas and the labels the callers
    // pass, since nothing but the position ties a sum to its label.
    const char* const campos[] = {"TOT_VBC", "TOT_VICMS", "TOT_VBCST", "TOT_VST", "TOT_VNF"};
    double somas[5] = {0, 0, 0, 0, 0};
    int linhas = 0;
    fb::Query* q = grade->DataSet();
    // Walks the whole query from the first record, so the grid must already be linked when this is
    // called. Two rows with TOT_VNF of 100 and 250.50 leave 350.50 in somas[4] and return 2. An
    // empty query gives zeros and returns 0.
    for (q->First(); !q->Eof(); q->Next()) {
        ++linhas;
        for (int i = 0; i < 5; ++i) somas[i] += q->FieldByName(QLatin1String(campos[i])).AsFloat();
    }
    int i = 0;
    // Takes one sum per label, so at most five labels may be passed; a sixth would read beyond the
    // array.
    for (QLabel* r : rotulos) r->setText(Rotinasgerais::FormataValor(somas[i++]));
    return linhas;
}

void TFrIniDllXmlNfe2Consultas::Button76Click() {
    ui::DBGrid* g = Grade(QStringLiteral("DBGrid33"));
    // Must come before SomaMensal, which reads the query through the grid. The sums then cover the
    // same rows the user sees.
    Liga(g, [this] { return Modulo().CsTotaisMensaisNotas(QString()); }, 200);
    SomaMensal(g, {Label56, Label57, Label58, Label59, Label60});
    Mostra(QStringLiteral("TabSheet6/TabSheet6_17/TabSheet6_17_1"));
}

void TFrIniDllXmlNfe2Consultas::DBGrid33DblClick() {
    // The group without emission date lists the notes without one.
    const QString ano = Campo("DBGrid33", "ANO");
    const QString mes = Campo("DBGrid33", "MES");
    ui::DBGrid* g = Grade(QStringLiteral("DBGrid34"));
    // Year and month go in as text, just as Campo read them from the row. The months list keeps
    // its own grid and query, so its tab can still be used.
    Liga(g, [&] { return Modulo().CsNotasDoMes(ano, mes, QString()); }, 200);
    // SomaMensal does two things here: it writes the five sums of the month and returns the number
    // of notes, which goes to Label67.
    Label67->setText(Rotinasgerais::Str(SomaMensal(g, {Label62, Label63, Label64, Label65, Label66})));
    Mostra(QStringLiteral("TabSheet6/TabSheet6_17/TabSheet6_17_2"));
}

void TFrIniDllXmlNfe2Consultas::Button77Click() { Geralbrevanton::RotinaEmElaboracao(); }

// ============================================================ find a note

bool TFrIniDllXmlNfe2Consultas::eventFilter(QObject* objeto, QEvent* evento) {
    // Only key presses in the two search fields are examined; other events and other objects go on
    // to the base class.
    if ((objeto == Edit11 || objeto == Edit15) && evento->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(evento);
        const QString texto = k->text();
        // Digits and the editing keys pass; a typed character that is no
        // digit is refused.
        const bool caractere = !texto.isEmpty() && texto.at(0).isPrint() &&
                               !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        // Typing 7 passes and typing a shows the message. Backspace gives a control character and
        // the arrow keys give no text, so neither counts as a typed character. Returning true ends
        // the event, so the refused character never reaches the field.
        if (caractere && !texto.at(0).isDigit()) {
            ui::dialogs().Message(QString::fromUtf8("digite apenas números"), QStringLiteral("Erro"), ui::Dialogs::Icon::Error);
            return true;
        }
    }
    return QObject::eventFilter(objeto, evento);
}

void TFrIniDllXmlNfe2Consultas::Button49Click() {
    const QString cnpj = Edit11->text();
    const QString numero = Edit15->text();
    const int codigo = Modulo().LocalizaNotaEntXmlPeloNumero(cnpj, numero);
    // A code of 0 stands for no match. The method then leaves before touching the grids, so they
    // keep what they showed before the search.
    if (codigo == 0) {
        ui::ShowMessage(QStringLiteral("nota numero ") + numero + QStringLiteral(" do cnpj ") + cnpj +
                        QString::fromUtf8(" não encontrada"));
        return;
    }
    // The code is turned into text once and used for both queries, so the two grids always
    // describe the same note. Return button BitBtn31 releases both together.
    const QString seq = QString::number(codigo);
    Liga(Grade(QStringLiteral("DBGrid22")), [&] { return Modulo().CsNota(seq); }, 0);
    Liga(Grade(QStringLiteral("DBGrid23")), [&] { return Modulo().CsNotasIssqn(QString(), seq); }, 0);
}

void TFrIniDllXmlNfe2Consultas::Button50Click() {
    // DBGrid22 has no data source until a search succeeds, or after the return button released it,
    // and then there is no note whose file could be opened.
    if (!Grade(QStringLiteral("DBGrid22"))->dataSource()) return;
    const QString caminho = Modulo().NomeArqXmlPelaSeqNota(Campo("DBGrid22", "SEQNOTA"));
    // The path comes from the module's records, and the file may have been moved or deleted since
    // the import, so its presence is tested and the message shows the path that was tried.
    if (Rotinasgerais::ExisteArquivo(caminho))
        Rotinasgerais::AbreArquivo(caminho);
    else
        ui::ShowMessage(QStringLiteral("arquivo [") + caminho + QString::fromUtf8("] não encontrado"));
}

// =================================================================== exports

QString TFrIniDllXmlNfe2Consultas::Salva(const QString& filtro, const QString& pasta, const QString& nome) {
    // This is the module's own dialog, shared by the exports, so what one call sets stays for the
    // next. An empty filter or name leaves the previous value in place rather than clearing it.
    ui::FileDialog& d = Modulo().SaveDialog1;
    if (!filtro.isEmpty()) d.Filter = filtro;
    d.InitialDir = pasta;
    // The suggestion is a full path inside the folder, not a bare file name.
    if (!nome.isEmpty()) d.FileName = QDir(pasta).filePath(nome);
    // An empty result means the user cancelled. The export handlers test for it before they touch
    // the query, so cancelling writes no file.
    return d.Execute() ? d.FileName : QString();
}

// The grid must have its query open, as the data set is dereferenced without a test. AbreConsulta
// opens it before showing this page, and the return button releases it on leaving.
void TFrIniDllXmlNfe2Consultas::Button31Click() {
    const QString arquivo = Salva(kFiltroHtml, Rotinasgerais::PastaExportaHtml(), QStringLiteral("NotasXmlsImportadas.html"));
    if (arquivo.isEmpty()) return;
    Rotinasgerais::EscreveHtmlDataSet(arquivo, *Grade(QStringLiteral("DBGrid10"))->DataSet(), QString(), QString(),
                                      ProgressBar2);
}

void TFrIniDllXmlNfe2Consultas::Button32Click() {
    const QString arquivo = Salva(kFiltroHtml, Rotinasgerais::PastaExportaHtml(), QStringLiteral("ProdsXmlsImportadas.html"));
    if (arquivo.isEmpty()) return;
    Rotinasgerais::EscreveHtmlDataSet(arquivo, *Grade(QStringLiteral("DBGrid16"))->DataSet(), QString(), QString(),
                                      ProgressBar1);
}

// No name is suggested, so the dialog starts with the one it last held. The export runs without a
// progress bar.
void TFrIniDllXmlNfe2Consultas::Button28Click() {
    const QString arquivo = Salva(kFiltroHtml, Rotinasgerais::PastaExportaHtml(), QString());
    if (arquivo.isEmpty()) return;
    Rotinasgerais::ExportaHtml(arquivo, *Grade(QStringLiteral("DBGrid11"))->DataSet(), QString(), QString());
}

void TFrIniDllXmlNfe2Consultas::Button33Click() {
    ProgressBar1->setVisible(true);
    const QString arquivo = Salva(kFiltroTxt, Rotinasgerais::PastaExportaHtml(), QStringLiteral("ProdsXmlsImportadas.txt"));
    if (arquivo.isEmpty()) return;
    Rotinasgerais::ExportaDataSetTxtProgresso(arquivo, *Grade(QStringLiteral("DBGrid16"))->DataSet(), ProgressBar1);
}

// The import code of the current row becomes part of the suggested name: code 12 gives
// XML_TodosXmlsImportados_12.txt. With no current row the code is empty and the name ends in an
// underscore before the extension. The passed filter is empty, so the dialog's current one stays.
void TFrIniDllXmlNfe2Consultas::Button82Click() {
    const QString arquivo = Salva(QString(), Rotinasgerais::PastaExportaTxt(),
                                  QStringLiteral("XML_TodosXmlsImportados_") + Campo("DBGrid35", "CODIMPORTACAO") +
                                      QStringLiteral(".txt"));
    if (arquivo.isEmpty()) return;
    Rotinasgerais::ExportaDataSetTxt(arquivo, *Grade(QStringLiteral("DBGrid35"))->DataSet(), false);
}

// Same grid and naming as Button82Click, but written as CSV and offered in the spreadsheet folder.
void TFrIniDllXmlNfe2Consultas::Button83Click() {
    const QString arquivo = Salva(QString(), Rotinasgerais::PastaExportaExcel(),
                                  QStringLiteral("XML_TodosXmlsImportados_") + Campo("DBGrid35", "CODIMPORTACAO") +
                                      QStringLiteral(".csv"));
    if (arquivo.isEmpty()) return;
    Rotinasgerais::ExportaCsv(arquivo, *Grade(QStringLiteral("DBGrid35"))->DataSet(), false);
}

// Here the code comes from CODIGOIMP of DBGrid24, not from CODIMPORTACAO as in the exports of
// DBGrid35; the two queries name the field differently.
void TFrIniDllXmlNfe2Consultas::Button79Click() {
    const QString arquivo = Salva(QString(), Rotinasgerais::PastaExportaExcel(),
                                  QStringLiteral("XML_NomesArquivosImportados_") + Campo("DBGrid24", "CODIGOIMP") +
                                      QStringLiteral(".csv"));
    if (arquivo.isEmpty()) return;
    Rotinasgerais::ExportaCsv(arquivo, *Grade(QStringLiteral("DBGrid24"))->DataSet(), false);
}

// ========================================================= data export page

void TFrIniDllXmlNfe2Consultas::ConstroiExporta() {
    QWidget* p1 = NovaPagina(PageControlTab9, QStringLiteral("TabSheet9_1"), QString());
    for (auto [nome, legenda, acao] :
         std::initializer_list<std::tuple<const char*, const char*, void (TFrIniDllXmlNfe2Consultas::*)()>>{
             {"Button35", "Exporta Notas txt", &TFrIniDllXmlNfe2Consultas::Button35Click},
             {"Button36", "Exporta Ítens txt", &TFrIniDllXmlNfe2Consultas::Button36Click},
             {"Button39", "Exporta Notas - outros campos txt", &TFrIniDllXmlNfe2Consultas::Button39Click},
             {"Button59", "Exporta Todas as Tabelas", &TFrIniDllXmlNfe2Consultas::Button59Click}}) {
        // Copied to a plain variable because a structured binding cannot be captured by a lambda
        // before C++20.
        const auto metodo = acao;
        p1->layout()->addWidget(
            NovoBotao(p1, QLatin1String(nome), QString::fromUtf8(legenda), [this, metodo] { (this->*metodo)(); }));
    }
    static_cast<QVBoxLayout*>(p1->layout())->addStretch(1);
    Rodape(p1, {NovoBotao(p1, QStringLiteral("BitBtn17"), QStringLiteral("&Retornar"), [this] { BitBtn16Click(); })});
    struct Sub {
        const char* pagina;
        const char* cabecalho;
        const char* grade;
        const char* botao;
        void (TFrIniDllXmlNfe2Consultas::*acao)();
    };
    const Sub subs[] = {
        {"TabSheet9_2", "NOTAS FISCAIS A EXPORTAR", "DBGrid17", "Button37", &TFrIniDllXmlNfe2Consultas::Button37Click},
        {"TabSheet9_3", "NOTAS FISCAIS A EXPORTAR", "DBGrid18", "Button38", &TFrIniDllXmlNfe2Consultas::Button38Click},
        {"TabSheet9_4", "NOTAS FISCAIS - OUTROS DADOS A EXPORTAR", "DBGrid19", "Button40",
         &TFrIniDllXmlNfe2Consultas::Button40Click},
    };
    // The pages start with empty grids. Button35, Button36 and Button39 on the first page fill
    // them and show them, and the button made here then exports what the grid holds.
    for (const Sub& s : subs) {
        QWidget* p = NovaPagina(PageControlTab9, QLatin1String(s.pagina), QString::fromUtf8(s.cabecalho));
        NovaGrade(p, QLatin1String(s.grade), QStringLiteral("Linhas a exportar"));
        // The array ends with this method, so the action captures a copy of the method pointer and
        // not a reference to the entry.
        const auto metodo = s.acao;
        Rodape(p, {NovoBotao(p, QLatin1String(s.botao), QStringLiteral("exporta txt"), [this, metodo] { (this->*metodo)(); })});
    }
}

// Calls the same module method as the Button29 entry of the menu, with DEMI in place of an empty
// string. It has a grid of its own, so the query page and the export page can be open without
// taking each other's query.
void TFrIniDllXmlNfe2Consultas::Button35Click() {
    Liga(Grade(QStringLiteral("DBGrid17")), [this] { return Modulo().CsNotasTodas(QStringLiteral("DEMI")); }, 250);
    Mostra(QStringLiteral("TabSheet9_2"));
}

void TFrIniDllXmlNfe2Consultas::Button36Click() {
    Liga(Grade(QStringLiteral("DBGrid18")), [this] { return Modulo().CsProdsTodos(QString()); }, 250);
    Mostra(QStringLiteral("TabSheet9_3"));
}

// All three parameters are empty, so no particular note is asked for.
void TFrIniDllXmlNfe2Consultas::Button39Click() {
    Liga(Grade(QStringLiteral("DBGrid19")), [this] { return Modulo().CsProdsDaSeqNota(QString(), QString(), QString()); },
         250);
    Mostra(QStringLiteral("TabSheet9_4"));
}

namespace {

// Asks for the file, writes the grid's query to it and returns the path, or an empty string when
// the user cancelled. Salva arrives as a callback bound by the caller, since this is a free
// function and has no object of its own for it. The grid must be linked beforehand.
QString ExportaTxtDaGrade(TFrIniDllXmlNfe2Consultas& c, const char* grade, const QString& nome,
                          const std::function<QString(const QString&, const QString&, const QString&)>& salva) {
    const QString arquivo = salva(kFiltroTxt, Rotinasgerais::PastaExportaTxt(), nome);
    if (arquivo.isEmpty()) return arquivo;
    Rotinasgerais::ExportaDataSetTxt(arquivo, *c.Grade(QLatin1String(grade))->DataSet(), false);
    return arquivo;
}

}  // namespace

void TFrIniDllXmlNfe2Consultas::Button37Click() {
    const QString arquivo = ExportaTxtDaGrade(*this, "DBGrid17", QStringLiteral("ExportaXmlNotas.txt"),
                                              [this](const QString& f, const QString& p, const QString& n) { return Salva(f, p, n); });
    // Reported only when a path came back, so a cancelled dialog ends without a message.
    if (!arquivo.isEmpty()) ui::ShowMessage(QStringLiteral("exportado para ") + arquivo);
}

// The returned path is not used, so this export ends without a message, unlike the ones of
// Button37 and Button40.
void TFrIniDllXmlNfe2Consultas::Button38Click() {
    ExportaTxtDaGrade(*this, "DBGrid18", QStringLiteral("ExportaProdsXml.txt"),
                      [this](const QString& f, const QString& p, const QString& n) { return Salva(f, p, n); });
}

void TFrIniDllXmlNfe2Consultas::Button40Click() {
    const QString arquivo = ExportaTxtDaGrade(*this, "DBGrid19", QStringLiteral("ExportaXmlNotasOutrosDados.txt"),
                                              [this](const QString& f, const QString& p, const QString& n) { return Salva(f, p, n); });
    if (!arquivo.isEmpty()) ui::ShowMessage(QStringLiteral("exportado para ") + arquivo);
}

// Does not ask for a file: the module gets the path ExportaTodosXmls under the application's
// directory. It needs no grid either, so it works without opening one of the export pages first.
void TFrIniDllXmlNfe2Consultas::Button59Click() {
    Modulo().ExportaTxtTabelasXmls(QDir(Rotinasgerais::DiretorioAplicacao()).filePath(QStringLiteral("ExportaTodosXmls")));
}
