// The inconsistency finder: its frame, the menus and the check pages from
// two tables, the pattern every page follows (open, filter, detail, leave),
// and the corrections of the payment and receipt divergences and of the
// duplicated entry notes.

#include "audit/TFrCorrigeErros.h"

#include "common/Rotinasfirebird.h"
#include "records/Geralbrevanton.h"
#include "common/RotuloCaminho.h"
#include "common/Rotinasgerais.h"
#include "common/QueryPool.h"
#include "common/RotinasConsulta.h"
#include "db/query/Tdmarquivos.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "records/TInfServico.h"
#include "common/CadastroPagina.h"
#include "registers/TFrCadastros2.h"
#include "common/JanelaSobDemanda.h"
#include "editors/TFrEditaNotaEnt.h"
#include "imports/nfe/TFrExibeNfeFbTxt2.h"
#include "text/BrFormat.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QCheckBox>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSplitter>
#include <QStatusBar>
#include <QVBoxLayout>

// Builds a dialog whose sheets are driven by one table: a row gives a page its title, filter box,
// list queries, detail query and the menu it goes back to. Menu buttons lead to AbrePagina, which
// releases the page's grids, runs its queries and shows the sheet; a double click goes on to
// AbreDetalhe. The corrections take rows from the page's grid, write them inside one unit of the
// audit module and open the page again, so the grid shows the new state. Menus, pages and
// corrections must be built in that order, and the audit module is looked up when a button is
// pressed, not at construction.
TFrCorrigeErros* FrCorrigeErros = nullptr;

namespace {

// Throws instead of letting a null module be dereferenced. The window can therefore be built
// before any audit module exists; the check happens at the moment a page or a correction needs the
// database.
Tdmarquivos& Modulo() {
    if (!dmarquivos) throw registros::ErroCadastro(QStringLiteral("módulo de consultas da auditoria inexistente"));
    return *dmarquivos;
}

// The captions hold accented letters as UTF-8 bytes, so they must be converted as UTF-8; reading
// them as Latin-1 would show two wrong characters for one accented letter.
QString S(const char* t) { return QString::fromUtf8(t); }

// Inside a QDialog a push button is auto-default unless told otherwise, and Enter in an edit box
// would then press one. Turning it off here keeps Enter in the form or name fields from starting a
// correction or leaving the page.
QPushButton* Botao(QWidget* pai, const QString& nome, const QString& rotulo) {
    auto* b = new QPushButton(rotulo, pai);
    b->setObjectName(nome);
    b->setAutoDefault(false);
    return b;
}

// Takes the query as const, so the read-only FieldByName is the one used, and gives the field as
// text. The name is read as Latin-1, which is enough for plain ASCII column names.
QString Campo(const fb::Query& q, const char* nome) { return q.FieldByName(QLatin1String(nome)).AsString(); }


}  // namespace

using Consulta = std::function<ui::DataSource*(Tdmarquivos&, bool filtro, const QString& ordem)>;
using Detalhe = std::function<ui::DataSource*(Tdmarquivos&, const fb::Query& linha)>;

// One row of the page table, filled by position, so the order of the fields is part of every row
// in MontaPaginas. The last three have defaults and may be omitted; a row that needs a later one
// must spell out those before it, as page 10 does with "{}, 0, true" to reach multipla.
struct TFrCorrigeErros::LinhaPagina {
    int numero;
    const char* titulo;
    const char* filtro;  // the check box's caption; nullptr: none
    // The query at position i fills the grid at position i of the page. There may be fewer queries
    // than grids, but not more, because AbrePagina indexes the grids by this list.
    QList<Consulta> listas;
    int largura;  // 0: the grid keeps its widths
    int menu;     // the menu page it returns to
    // An empty function means the page has no detail: MontaPaginas then builds no inner page
    // control, no detail grid and no double click for it.
    Detalhe detalhe = {};
    // Zero leaves the detail grid's column widths alone, like largura for the lists.
    int larguraDetalhe = 0;
    bool multipla = false;  // several rows can be selected
};

// MontaMenus must come first, since its sheet has to be index 0 of PageControl1, and
// MontaCorrecoes last, since it looks pages up by number and inserts its buttons at fixed places
// in layouts MontaPaginas has filled.
TFrCorrigeErros::TFrCorrigeErros(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrCorrigeErros"));
    // The flags are listed one by one so that the title bar gets a system menu and a close button
    // and nothing else.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    auto* raiz = new QVBoxLayout(this);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    QFont f = Label1->font();
    f.setBold(true);
    Label1->setFont(f);
    raiz->addWidget(Label1);
    PageControl1 = new ui::PageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    raiz->addWidget(PageControl1, 1);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusPainel0 = new QLabel(StatusBar1);
    StatusPainel0->setObjectName(QStringLiteral("StatusPainel0"));
    StatusPainel0->setFixedWidth(200);
    StatusPainel1 = new RotuloCaminho(StatusBar1);
    StatusPainel1->setObjectName(QStringLiteral("StatusPainel1"));
    StatusBar1->addWidget(StatusPainel0);
    StatusBar1->addWidget(StatusPainel1, 1);
    raiz->addWidget(StatusBar1);
    MontaMenus();
    MontaPaginas();
    MontaCorrecoes();
    Rotinasgerais::EscondeAbas(PageControl1);
    // Runs after the three builders because it searches the finished widget tree; the inner page
    // controls of pages with a detail exist only by then. With the tabs hidden, navigation goes
    // through the buttons and Esc.
    for (ui::PageControl* c : findChildren<ui::PageControl*>()) Rotinasgerais::EscondeAbas(c);
    // Execute shows the window through this function rather than calling exec() itself, so another
    // function can be put in its place and the rest of Execute still runs.
    MostraModal = [this] { return exec(); };
}

// The grids let go of their queries here, while they still exist: the child widgets are destroyed
// later, by the base class. The page table was created with new in MontaPaginas and belongs to
// this object.
TFrCorrigeErros::~TFrCorrigeErros() {
    for (Pagina& p : paginas_) {
        for (ui::DBGrid* g : std::as_const(p.grades)) consulta::QueryPool::LiberaGrade(g);
        if (p.detalhe) consulta::QueryPool::LiberaGrade(p.detalhe);
    }
    delete linhas_;
}

// ------------------------------------------------------------- the menus

void TFrCorrigeErros::MontaMenus() {
    // This sheet becomes index 0 of PageControl1. MostraMenu relies on that index, and PaginaAtual
    // reports it as page 1.
    auto* menu = new QWidget;
    menu->setObjectName(QStringLiteral("TabSheet1"));
    new QVBoxLayout(menu);
    PageControl1->addPage(menu, QStringLiteral("TabSheet1"));
    PageControlMenu = new ui::PageControl(menu);
    PageControlMenu->setObjectName(QStringLiteral("PageControlMenu"));
    menu->layout()->addWidget(PageControlMenu);

    // Main menu and the six sub-menus; each sub-menu's title repeats the
    // caption of its button.
    const QStringList titulos{QString(),
                              S("Ref. NOTAS DE ENTRADAS"),
                              S("Ref. ÍTENS DAS NOTAS DE ENTRADAS"),
                              S("Ref. CADASTRO DE PRODUTOS"),
                              S("Ref. CADASTRO DE FORNECEDORES"),
                              S("Ref. CADASTRO DE EMITENTES/DESTINATÁRIOS"),
                              S("OUTROS")};
    // Menu i becomes index i both in PageControlMenu and in menus_, so a menu number can be used
    // directly as an index in either. Menu 0 gets no title and no way back here; its own exit
    // button is added further down.
    for (int i = 0; i < titulos.size(); ++i) {
        auto* m = new QWidget;
        m->setObjectName(QStringLiteral("TabSheetMenu%1").arg(i));
        auto* l = new QVBoxLayout(m);
        if (i > 0) {
            auto* t = new QLabel(titulos[i], m);
            t->setObjectName(QStringLiteral("LabelMenu%1").arg(i));
            l->addWidget(t);
            QPushButton* r = Botao(m, QStringLiteral("BitBtnMenu%1").arg(i), QStringLiteral("&Retornar"));
            connect(r, &QPushButton::clicked, this, [this] { MostraMenu(0); });
            l->addWidget(r);
        }
        PageControlMenu->addPage(m, m->objectName());
        menus_ << m;
    }

    // Says how an entry's button is wired: to a sub-menu, to a page, to a direct action, or to
    // nothing, in which case it is disabled.
    enum class Alvo { Menu, Pagina, Acao, Nenhum };
    // numero is read according to alvo: a sub-menu for Menu, a page for Pagina, and unused for
    // Acao, where the rows carry 0.
    struct Entrada {
        int menu;
        const char* nome;
        const char* rotulo;
        Alvo alvo;
        int numero;                       // the sub-menu or the page
        // A plain function pointer, so the lambdas in the table cannot capture anything; the
        // window reaches them as the argument instead.
        void (*acao)(TFrCorrigeErros&) = nullptr;
    };
    const Entrada entradas[] = {
        {0, "ButtonNotasEnt", "Ref. NOTAS DE ENTRADAS", Alvo::Menu, 1},
        {0, "ButtonItensEnt", "Ref. ÍTENS DAS NOTAS DE ENTRADAS", Alvo::Menu, 2},
        {0, "ButtonProdutos", "Ref. CADASTRO DE PRODUTOS", Alvo::Menu, 3},
        {0, "ButtonFornecedores", "Ref. CADASTRO DE FORNECEDORES", Alvo::Menu, 4},
        {0, "ButtonEmitentes", "Ref. CADASTRO DE EMITENTES/DESTINATÁRIOS", Alvo::Menu, 5},
        {0, "ButtonOutros", "OUTROS", Alvo::Menu, 6},
        {0, "ButtonNotasDuplicadas", "Notas de Entradas Duplicadas", Alvo::Pagina, 19},
        {0, "ButtonApagaNotas", "Apaga Notas de Entradas", Alvo::Acao, 0,
         [](TFrCorrigeErros&) { Modulo().ApagaNotasEntradas(); }},
        {1, "ButtonPagina2", "Notas de entradas sem distâncias percurso", Alvo::Pagina, 2},
        {1, "ButtonPagina11", "Notas Fiscais sem DATA DE ENTRADA confirmada", Alvo::Pagina, 11},
        {1, "ButtonPagina14", "NOTAS DE ENTRADAS com DIVERGÊNCIAS pagamento", Alvo::Pagina, 14},
        {1, "ButtonPagina7", "Notas de Entradas sem Código de Distância", Alvo::Pagina, 7},
        {1, "ButtonPagina16", "Notas com DATA_ENT_CONF divergente de DATA_ENT_ESTIM", Alvo::Pagina, 16},
        {1, "ButtonDefineAntec", "Atualiza campo DEFINE_ANTEC", Alvo::Acao, 0,
         [](TFrCorrigeErros&) { ui::ShowMessage(QStringLiteral("rotina em análise")); }},
        {1, "ButtonPagina17", "Notas de entradas em duplicidade", Alvo::Pagina, 17},
        {2, "ButtonPagina12", "Itens de entrada sem crédito admitido", Alvo::Pagina, 12},
        {2, "ButtonPagina13", "Itens de entrada sem cfop convertido", Alvo::Pagina, 13},
        {2, "ButtonPagina8", "Ìtens de entradas sem código de tributação do produto", Alvo::Pagina, 8},
        {2, "ButtonPagina18", "Ìtens de entradas sem DATAENT_CONFIRM", Alvo::Pagina, 18},
        {2, "ButtonDataBaseAntec", "Ìtens de entradas sem DATABASE_ANTECIPAÇÃO", Alvo::Acao, 0,
         [](TFrCorrigeErros& j) { j.AtribuiDataBaseAntec(); }},
        {3, "ButtonPagina6", "Produtos com entradas de outras UFs sem dados de tributação", Alvo::Pagina, 6},
        {4, "ButtonPagina4", "Fornecedores usando diversos produtos com mesmo código", Alvo::Pagina, 4},
        {4, "ButtonPagina5", "Fornecedores usando mesmo produto com diversos códigos", Alvo::Pagina, 5},
        {5, "ButtonPagina10", "EMITENTE / DESTINATÁRIO sem nome", Alvo::Pagina, 10},
        {5, "ButtonSituacaoTrib", "EMITENTE / DESTINATÁRIO Situação Tributária", Alvo::Acao, 0,
         [](TFrCorrigeErros&) {
             ui::ShowMessage(S("TODO EMITENTE/DESTINATÁRIO tem que ter uma situação tributária definida para que a "
                               "procedure de antecipação tributária funcione"));
             Geralbrevanton::RotinaEmElaboracao();
         }},
        {6, "ButtonPagina3", "Cadastro de MVA´s - Subitens sem ítens", Alvo::Pagina, 3},
        {6, "ButtonPagina9", "Registros de arquivos XMLs importados com duplicação", Alvo::Pagina, 9},
        {6, "ButtonPagina15", "NOTAS DE SAÍDAS com DIVERGÊNCIAS recebimento", Alvo::Pagina, 15},
    };
    // The main menu splits its buttons into two boxes: the ones that open sub-menus and the ones
    // that act or open a page directly.
    QGroupBox* tipos = new QGroupBox(S(" TIPOS DE INCONSISTÊNCIAS "), menus_[0]);
    QGroupBox* corrige = new QGroupBox(S(" Corrige Erros Notas de Entradas "), menus_[0]);
    new QVBoxLayout(tipos);
    new QVBoxLayout(corrige);
    menus_[0]->layout()->addWidget(tipos);
    menus_[0]->layout()->addWidget(corrige);
    // The main menu's way out of the window, as the sub-menus have their way back.
    QPushButton* sai = Botao(menus_[0], QStringLiteral("BitBtnMenu0"), QStringLiteral("&Retornar"));
    connect(sai, &QPushButton::clicked, this, &QDialog::reject);
    menus_[0]->layout()->addWidget(sai);
    for (const Entrada& e : entradas) {
        // Picks the parent of the button. "ButtonOutros" has menu 0 and target Menu, so it goes
        // into tipos; "ButtonNotasDuplicadas" has menu 0 and target Pagina, so it goes into
        // corrige; "ButtonPagina2" has menu 1 and goes straight onto that sub-menu, whatever its
        // target.
        QWidget* dono = e.menu > 0 ? menus_[e.menu] : (e.alvo == Alvo::Menu ? tipos : corrige);
        QPushButton* b = Botao(dono, QLatin1String(e.nome), S(e.rotulo));
        dono->layout()->addWidget(b);
        botoesMenu_.insert(b->objectName(), b);
        switch (e.alvo) {
        case Alvo::Menu:
            // The number is copied into the lambda because the table of entries is a local array
            // that is gone once the window is built.
            connect(b, &QPushButton::clicked, this, [this, n = e.numero] { MostraMenu(n); });
            break;
        case Alvo::Pagina:
            connect(b, &QPushButton::clicked, this,
                    [this, n = e.numero] {
                        registros::ExecutaTratando([this, n] {
                            // Opening from the menu drops an order chosen earlier by a click on a
                            // column title. Using the filter box calls AbrePagina without this
                            // step, so there the chosen order is kept.
                            pagina(n).ordem.clear();
                            AbrePagina(n);
                        });
                    });
            break;
        case Alvo::Acao:
            connect(b, &QPushButton::clicked, this,
                    [this, a = e.acao] { registros::ExecutaTratando([this, a] { a(*this); }); });
            break;
        case Alvo::Nenhum:
            b->setEnabled(false);
            break;
        }
    }
    // Done after the buttons are in place, so the free space ends up below them. The cast is
    // needed because layout() returns a plain QLayout, which has no addStretch.
    for (QWidget* m : std::as_const(menus_)) qobject_cast<QVBoxLayout*>(m->layout())->addStretch();
}

// An unknown name gives a null pointer, so the caller has to test the result.
QPushButton* TFrCorrigeErros::BotaoMenu(const QString& nome) const { return botoesMenu_.value(nome); }

// ------------------------------------------------------------- the pages

void TFrCorrigeErros::MontaPaginas() {
    using D = Tdmarquivos;
    // The detail functions keep a copy of this helper, since they are stored in the page table and
    // called long after this method has returned.
    const auto linha = [](const fb::Query& q, const char* c) { return Campo(q, c); };
    // The functions in the table run when a page or a detail is opened, not here. A list gets the
    // filter state and the order; a page without a box receives false, page 6 passes a fixed true
    // whatever it receives, and page 15 is the one that uses the order. The rows need not be
    // sorted by number, since the sheets are created separately below.
    linhas_ = new QList<LinhaPagina>{
        {2, "Notas de entradas sem distâncias cadastradas", "Somente os sem distância",
         {[](D& d, bool f, const QString&) { return d.Aud_EntSemDistancias(f, QString()); }}, 0, 1},
        {3, "subítens sem ítens", nullptr,
         {[](D& d, bool, const QString&) { return d.VerCmvSubitensSemItens(QString()); },
          [](D& d, bool, const QString&) { return d.VerCmvItensSemSubgrupos(QString()); },
          [](D& d, bool, const QString&) { return d.VerCmvSubgruposSemGrupos(QString()); }},
         200, 6},
        // Pages 4 and 5: a click on the left list fills the right grid
        // (page 5's stays empty until then), a double click opens the
        // item rows of the pair.
        {4, "Fornecedores com diversos produtos usando o mesmo código", nullptr,
         {[](D& d, bool, const QString&) { return d.Xml_EmitDivProdsMesmoCodigo1(); },
          [](D& d, bool, const QString&) { return d.Xml_EmitDivProdsMesmoCodigo2(); }},
         200, 4,
         [linha](D& d, const fb::Query& q) {
             // The supplier's CNPJ and the product code form the pair; the same two columns feed
             // the right grid when the row is clicked, so both views describe the same pair.
             return d.Xml_EmitDivProdsMesmoCodigoDet(linha(q, "EMIT_CNPJ"), linha(q, "CPROD"));
         },
         200},
        {5, "Fornecedores usando o mesmo produtos com diversos códigos", nullptr,
         {[](D& d, bool, const QString&) { return d.Xml_EmitMesmoProdDivCodigo1(); }}, 300, 4,
         [linha](D& d, const fb::Query& q) {
             // Here the pair is the CNPJ and the product description, because the product stays
             // the same while its codes differ.
             return d.Xml_EmitMesmoProdDivCodigoDet(linha(q, "EMIT_CNPJ"), linha(q, "XPROD"));
         },
         300},
        {6, "PRODUTOS SEM TRIBUTAÇÃO ATRIBUÍDA", nullptr, {[](D& d, bool, const QString&) { return d.Aud_ProdsSemTribut(true, QString()); }},
         0, 3},
        {7, "Notas de entradas sem código de distância para cálculo da provável data de entrada",
         "Somente inconsistêntes", {[](D& d, bool f, const QString&) { return d.AudCsNotasEntAgrupSemCodDist(f); }}, 250, 1,
         [linha](D& d, const fb::Query& q) {
             // A row of the list stands for a place, so the detail is found by state and
             // municipality together; the municipality name alone could occur in two states.
             return d.AudNotasEntOrigemUfMunic(linha(q, "ORIG_UF"), linha(q, "ORIG_MUNIC"), QString());
         },
         300},
        {8, "Ìtens de entradas sem código de tributação do produto", "Somente inconsistentes",
         {[](D& d, bool f, const QString&) { return d.ItensEntSemCodProdTrib(f, QString()); }}, 0, 2},
        {9, "Registros duplicados de arquivos XMLs importados - registros com a mesma chave", nullptr,
         {[](D& d, bool, const QString&) { return d.XmlImportadosChaveDuplicada(); }}, 400, 6,
         [linha](D& d, const fb::Query& q) { return d.XmlImportadosPeloNomeArq(linha(q, "NOMEARQ")); }, 400},
        {10, "EMITENTES / DESTINATÁRIOS sem nome", nullptr,
         {[](D& d, bool, const QString&) {
             // The condition is NOME IS NULL, so the rows given a name by AtribuiNomeEmitentes
             // drop out when the page is opened again.
             return d.AbreComandoSqlGenerico(
                 {QStringLiteral("SELECT * FROM ") + Geralbrevanton::AUD_04_EMIT_DESTIN + QStringLiteral(" WHERE NOME IS NULL")});
         }},
         0, 5, {}, 0, true},
        {11, "Notas Fiscais sem DATA DE ENTRADA confirmada", "Somente Campos Vazios",
         {[](D& d, bool, const QString&) { return d.AudNotasEntSemDataEntConfim(QString()); }}, 200, 1},
        {12, "Itens de entrada sem crédito admitido", "Somente os vazios",
         {[](D& d, bool f, const QString&) { return d.AudItensEntSemCredAdmitido(f, QString()); }}, 200, 2},
        {13, "Itens de entrada sem cfop convertido", nullptr,
         {[](D& d, bool, const QString&) { return d.AudItensEntSemCfopConvertido(QString()); }}, 200, 2},
        {14, "NOTAS DE ENTRADAS com DIVERGÊNCIAS no pagamentos", "Somente pendentes",
         {[](D& d, bool f, const QString&) { return d.AudNotasEntSemPgtos(f); }}, 300, 1, {}, 0, true},
        {15, "NOTAS DE SAÍDAS com DIVERGÊNCIAS no recebimento", "somente pendentes",
         {[](D& d, bool f, const QString& o) { return d.AudNotasSaiSemRctos(f, o); }}, 300, 6, {}, 0, true},
        {16, "Notas com DATA_ENT_CONF divergente de DATA_ENT_ESTIM", "Somente os divergentes",
         {[](D& d, bool f, const QString&) { return d.DtaConfirmDivergDtaEstim(f, QString()); }}, 200, 1},
        {17, "NOTAS DE ENTRADAS em duplicidade", "Somente as duplicidades",
         {[](D& d, bool f, const QString&) { return d.AudNotasEntDuplic(f, QString()); }}, 200, 1,
         [linha](D& d, const fb::Query& q) {
             // These five values identify a group of equal notes. AbreDetalhe uses the same five
             // to find a note that has no duplicate, so the two places must stay in step.
             return d.AudCsNotasEnt(linha(q, "REMETENTE"), linha(q, "MODELO"), linha(q, "SERIE"), linha(q, "NUMERO"),
                                    linha(q, "DATAEMISSAO"));
         },
         200},
        {18, "Ìtens de entradas sem DATAENT_CONFIRM", "Somente com Erros",
         {[](D& d, bool f, const QString&) { return d.AbreItensSemDataEntConfirm(QString(), f); }}, 200, 2},
        {19, "Notas de Entradas Duplicadas", nullptr, {[](D& d, bool, const QString&) { return d.NotasEntDuplicadas(); }}, 0, 0},
    };
    // Every page in its place among the 19.
    for (int n = 2; n <= 19; ++n) {
        // The sheets are created in number order, so sheet n sits at index n - 1 after the menu
        // sheet: sheet 2 at index 1, sheet 19 at index 18. PaginaAtual turns the index back into a
        // number by adding 1, so a gap or another order here would make Esc and the final release
        // act on the wrong page.
        auto* folha = new QWidget;
        folha->setObjectName(QStringLiteral("TabSheet%1").arg(n));
        new QVBoxLayout(folha);
        PageControl1->addPage(folha, folha->objectName());
    }
    for (const LinhaPagina& l : std::as_const(*linhas_)) {
        // A local that is copied into the map at the end of the loop. The lambdas below therefore
        // capture the page number and look the page up again when they run, instead of keeping a
        // reference to this object.
        Pagina p;
        p.numero = l.numero;
        p.menu = l.menu;
        p.folha = PageControl1->pageByName(QStringLiteral("TabSheet%1").arg(l.numero));
        auto* raiz = qobject_cast<QVBoxLayout*>(p.folha->layout());
        QWidget* lista = p.folha;
        QVBoxLayout* layoutLista = raiz;
        // With a detail, the sheet holds an inner page control: index 0 is the list and index 1
        // the detail. From here on the list is built into lista and layoutLista, which are the
        // inner sheet in this case and the outer sheet otherwise.
        if (l.detalhe) {
            p.subpaginas = new ui::PageControl(p.folha);
            p.subpaginas->setObjectName(QStringLiteral("PageControlTab%1").arg(l.numero));
            raiz->addWidget(p.subpaginas);
            lista = new QWidget;
            lista->setObjectName(QStringLiteral("TabSheet%1_1").arg(l.numero));
            layoutLista = new QVBoxLayout(lista);
            p.subpaginas->addPage(lista, lista->objectName());
        }
        p.titulo = new QLabel(S(l.titulo), lista);
        p.titulo->setObjectName(QStringLiteral("LabelPagina%1").arg(l.numero));
        layoutLista->addWidget(p.titulo);
        auto* barra = new QHBoxLayout;
        p.retornar = Botao(lista, QStringLiteral("BitBtnRetornar%1").arg(l.numero), QStringLiteral("&Retornar"));
        barra->addWidget(p.retornar);
        if (l.filtro) {
            p.filtro = new QCheckBox(S(l.filtro), lista);
            p.filtro->setObjectName(QStringLiteral("CheckBox%1").arg(l.numero));
            // Starts ticked, so the first opening of a filtered page asks for the pending or
            // inconsistent rows alone.
            p.filtro->setChecked(true);
            barra->addWidget(p.filtro);
            // Page 2 reads its box only when opened from the menu; page 11's
            // box belongs to its correction.
            if (l.numero != 2 && l.numero != 11)
                connect(p.filtro, &QCheckBox::clicked, this,
                        [this, n = l.numero] { registros::ExecutaTratando([this, n] { AbrePagina(n); }); });
        }
        barra->addStretch();
        // The title is now item 0 of the list's layout and this bar item 1. MontaCorrecoes inserts
        // its buttons at position 2 and counts on both, so that they land between the bar and the
        // grids.
        layoutLista->addLayout(barra);
        // Pages 4 and 5 show their two grids side by side with a splitter.
        const bool lado = l.numero == 4 || l.numero == 5;
        auto* grades = new QHBoxLayout;
        QSplitter* divisor = nullptr;
        if (lado) {
            divisor = new QSplitter(Qt::Horizontal, lista);
            divisor->setObjectName(QStringLiteral("Splitter%1").arg(l.numero));
            grades->addWidget(divisor, 1);
        }
        // Normally one grid per list, but the side-by-side pages have two grids however many lists
        // they have: page 5 has one list and its second grid is filled by a click.
        const int quantas = lado ? 2 : static_cast<int>(l.listas.size());
        // Page 3's three lists each have a title of their own.
        static const char* const kTitulosPagina3[] = {"subítens sem ítens", "Ítens sem subgrupos", "Subgrupos sem grupos"};
        // The label is hidden, not omitted, so the positions in the layout remain the same as on
        // the other pages.
        if (l.numero == 3) p.titulo->hide();
        for (int i = 0; i < quantas; ++i) {
            QVBoxLayout* coluna = nullptr;
            if (l.numero == 3 && i < 3) {
                coluna = new QVBoxLayout;
                auto* t = new QLabel(S(kTitulosPagina3[i]), lista);
                t->setObjectName(QStringLiteral("LabelLista3_%1").arg(i + 1));
                coluna->addWidget(t);
                grades->addLayout(coluna, 1);
            }
            auto* g = new ui::DBGrid(lista);
            // A single grid is named after its page, as in "DBGrid2"; with several, the position
            // is appended from 1, as in "DBGrid3_1" to "DBGrid3_3".
            g->setObjectName(quantas == 1 ? QStringLiteral("DBGrid%1").arg(l.numero)
                                          : QStringLiteral("DBGrid%1_%2").arg(l.numero).arg(i + 1));
            // Needed by the corrections that work on selected rows: on pages 14 and 15 a selection
            // narrows the correction, and on page 10 it is required.
            if (l.multipla) g->setMultiSelect(true);
            if (divisor) divisor->addWidget(g);
            else if (coluna) coluna->addWidget(g, 1);
            else grades->addWidget(g, 1);
            // The position in this list is what ties a grid to its query in listas, and on page 3
            // also to its table in ExcluiOrfaos.
            p.grades << g;
        }
        layoutLista->addLayout(grades, 1);
        connect(p.retornar, &QPushButton::clicked, this,
                [this, n = l.numero] { registros::ExecutaTratando([this, n] { RetornaPagina(n); }); });
        if (l.detalhe) {
            auto* det = new QWidget;
            det->setObjectName(QStringLiteral("TabSheet%1_2").arg(l.numero));
            auto* ld = new QVBoxLayout(det);
            p.subpaginas->addPage(det, det->objectName());
            p.retornarDetalhe = Botao(det, QStringLiteral("BitBtnRetornarDetalhe%1").arg(l.numero), QStringLiteral("&Retornar"));
            ld->addWidget(p.retornarDetalhe);
            p.detalhe = new ui::DBGrid(det);
            p.detalhe->setObjectName(QStringLiteral("DBGridDetalhe%1").arg(l.numero));
            // ExcluiNotasDuplicadas deletes the notes selected in this grid, and several copies
            // may have to go at once.
            if (l.numero == 17) p.detalhe->setMultiSelect(true);
            ld->addWidget(p.detalhe, 1);
            // The first grid alone opens the detail, so on page 4 or 5 a double click in the right
            // grid has no such effect.
            connect(p.grades[0], &QAbstractItemView::doubleClicked, this, [this, n = l.numero] {
                registros::ExecutaTratando([this, n] { AbreDetalhe(pagina(n)); });
            });
            // Going back from the detail releases the detail grid and leaves the list open, so the
            // user finds the list and its current row as they were.
            connect(p.retornarDetalhe, &QPushButton::clicked, this, [this, n = l.numero] {
                Pagina& pg = pagina(n);
                consulta::QueryPool::LiberaGrade(pg.detalhe);
                pg.subpaginas->setActivePageIndex(0);
            });
        }
        // Must stay last in the loop: the map receives a copy, and a pointer set on p after this
        // would not reach it.
        paginas_.insert(l.numero, p);
    }
}

// For callers that need the page to exist; an unknown number is an error here. MontaCorrecoes
// holds the references it returns while it works, which is sound because it adds no pages to the
// map.
TFrCorrigeErros::Pagina& TFrCorrigeErros::pagina(int numero) {
    auto it = paginas_.find(numero);
    if (it == paginas_.end()) throw registros::ErroCadastro(QStringLiteral("página %1 inexistente").arg(numero));
    return it.value();
}

// The tolerant counterpart of pagina: it returns null for a number without a page, such as 1,
// which is the menu sheet.
const TFrCorrigeErros::Pagina* TFrCorrigeErros::PaginaDe(int numero) const {
    auto it = paginas_.constFind(numero);
    return it == paginas_.cend() ? nullptr : &it.value();
}

// Releases the lists and, where there is one, the detail, because a page can be left while its
// detail still holds rows.
void TFrCorrigeErros::Libera(Pagina& p) {
    for (ui::DBGrid* g : std::as_const(p.grades)) consulta::QueryPool::LiberaGrade(g);
    if (p.detalhe) consulta::QueryPool::LiberaGrade(p.detalhe);
}

// Used for the first opening, for a change of filter or order and for the reload after a
// correction. It ends on the list, even if the detail was showing before.
void TFrCorrigeErros::AbrePagina(int numero) {
    Pagina& p = pagina(numero);
    // The pages are built from this same table, so a number that passed pagina() above is found in
    // the loop and l is not null afterwards.
    const LinhaPagina* l = nullptr;
    for (const LinhaPagina& x : std::as_const(*linhas_))
        if (x.numero == numero) l = &x;
    // Page 11 estimates entry dates towards the establishment's address:
    // without its UF or municipality the page is not opened.
    if (numero == 11) {
        if (servico.Estab.Uf().trimmed().isEmpty()) {
            ui::ShowMessage(QStringLiteral("endereço no cadastro do empresa está sem UF"));
            return;
        }
        if (servico.Estab.Municipio().trimmed().isEmpty()) {
            ui::ShowMessage(QStringLiteral("endereço no cadastro do empresa está sem MUNICÍPIO"));
            return;
        }
    }
    // Placed after the address checks, so a refused page 11 keeps what its grid had. The old
    // queries are let go before new ones are asked for.
    Libera(p);
    Tdmarquivos& dm = Modulo();
    // A page without a check box counts as unfiltered.
    const bool filtro = p.filtro && p.filtro->isChecked();
    // A grid beyond the page's lists (page 5's right one) stays empty.
    for (int i = 0; i < l->listas.size(); ++i) {
        // The grids are filled before the sheet is shown. If a query throws, the sheet on screen
        // does not change.
        p.grades[i]->setDataSource(l->listas[i](dm, filtro, p.ordem));
        if (l->largura > 0) Rotinasgerais::LimitaLarguraColsDBGrid(p.grades[i], l->largura);
    }
    if (numero == 19) p.titulo->setText(QStringLiteral("Notas de Entradas Duplicadas"));
    PageControl1->setActivePage(p.folha);
    if (p.subpaginas) p.subpaginas->setActivePageIndex(0);
}

// Each page knows its menu from the table: page 2 returns to sub-menu 1, while page 19, opened
// from the main menu, returns to 0.
void TFrCorrigeErros::RetornaPagina(int numero) {
    Pagina& p = pagina(numero);
    Libera(p);
    MostraMenu(p.menu);
}

// Loads the detail for the current row of the first grid, which is why it needs the list open and
// positioned.
void TFrCorrigeErros::AbreDetalhe(Pagina& p) {
    fb::Query* q = p.grades[0]->dataSource() ? p.grades[0]->DataSet() : nullptr;
    // On an empty list a double click does nothing.
    if (!q || !q->Active() || q->IsEmpty() || (q->Eof() && q->Bof())) return;
    const LinhaPagina* l = nullptr;
    for (const LinhaPagina& x : std::as_const(*linhas_))
        if (x.numero == p.numero) l = &x;
    // With its box cleared, page 17 may also list notes that occur once. A row with QTE 1 has no
    // copies to compare, so after a question the note editor is opened instead; a row with QTE 2
    // or more goes on to the detail.
    if (p.numero == 17 && std::as_const(*q).FieldByName(QStringLiteral("QTE")).AsInteger() < 2) {
        if (!Rotinasgerais::Pergunta(QStringLiteral("ESTA NOTA NÃO TEM DUPLICIDADE. Quer ver os detalhes desta nota")))
            return;
        const fb::Query& c = *q;
        const qint64 codigo = Modulo().LocalizaNota_1(Campo(c, "REMETENTE"), Campo(c, "MODELO"), Campo(c, "SERIE"),
                                                      Campo(c, "NUMERO"), Campo(c, "DATAEMISSAO"));
        // A code of 0 means no note was found for the five values, and then nothing is opened.
        if (codigo != 0) ExecutaEditaNotaEnt(static_cast<int>(codigo));
        return;
    }
    // A detail may still be loaded from an earlier row, so its query is released before the next
    // one takes the grid.
    consulta::QueryPool::LiberaGrade(p.detalhe);
    p.detalhe->setDataSource(l->detalhe(Modulo(), *q));
    if (l->larguraDetalhe > 0) Rotinasgerais::LimitaLarguraColsDBGrid(p.detalhe, l->larguraDetalhe);
    // The switch comes after the query has succeeded, so a failing detail leaves the list in view.
    p.subpaginas->setActivePageIndex(1);
}

// Both levels are set because the menu may be reached from a page (outer control) or from another
// menu (inner control). It releases nothing; RetornaPagina does that first.
void TFrCorrigeErros::MostraMenu(int menu) {
    PageControl1->setActivePageIndex(0);
    PageControlMenu->setActivePageIndex(menu);
}

// Index 0 is the menu sheet and gives 1; the sheet of page 16 sits at index 15 and gives 16.
int TFrCorrigeErros::PaginaAtual() const { return PageControl1->ActivePageIndex() + 1; }
int TFrCorrigeErros::MenuAtual() const { return PageControlMenu->ActivePageIndex(); }

// False on the menu and on pages without a detail, since those have no inner page control to ask.
bool TFrCorrigeErros::DetalheAtual() const {
    const Pagina* p = PaginaDe(PaginaAtual());
    return p && p->subpaginas && p->subpaginas->ActivePageIndex() == 1;
}

// ------------------------------------------------------------- the frame

void TFrCorrigeErros::Execute() {
    // Only an open audit: never whatever database the module last named.
    if (!dmarquivos || !dmarquivos->db() || !dmarquivos->db()->Connected()) {
        // Nothing is shown beyond this message, so a correction cannot be started from this window
        // without a connected audit.
        ui::dialogs().Message(
            QStringLiteral("nenhuma auditoria aberta: abra a auditoria antes de corrigir inconsistências"));
        return;
    }
    setWindowTitle(Rotinasgerais::TextoVersao());
    // The dialog object can be executed more than once, and it may have been closed on a page;
    // this brings it back to the main menu.
    MostraMenu(0);
    setResult(0);
    // Adds the maximized flag to the present state instead of replacing it.
    setWindowState(windowState() | Qt::WindowMaximized);
    if (MostraModal) MostraModal();
    // Closing the window gives the lists of the page shown back.
    if (PaginaAtual() > 1)
        if (const auto it = paginas_.find(PaginaAtual()); it != paginas_.end()) Libera(it.value());
}

void TFrCorrigeErros::showEvent(QShowEvent* e) {
    // Filled on show and not in the constructor, so the service, the server and the database named
    // are the ones in use at that moment.
    Label1->setText(text::TextoParaJanela(servico.TextoServico()));
    if (dmarquivos) {
        StatusPainel0->setText(text::TextoParaJanela(dmarquivos->NomeServidor()));
        StatusPainel1->setText(text::TextoParaJanela(dmarquivos->NomeBancoDeDados()));
    }
    QDialog::showEvent(e);
}

// Esc presses the "&Retornar" of the page shown; on the main menu it closes.
void TFrCorrigeErros::keyPressEvent(QKeyEvent* e) {
    // Esc must not reach QDialog, whose own handling would close the window from whatever page is
    // shown.
    if (e->key() != Qt::Key_Escape) {
        QDialog::keyPressEvent(e);
        return;
    }
    if (PaginaAtual() == 1) {
        // 2 is also the result reject() gives, so both ways out look the same to the caller.
        if (MenuAtual() == 0) done(2);
        else MostraMenu(0);
        return;
    }
    const Pagina* p = PaginaDe(PaginaAtual());
    if (!p) return;
    // Presses the real button, so Esc follows the same path as the mouse, including the release of
    // the grids and the error handling. The detail is tested first: one Esc returns to the list,
    // the next one to the menu.
    if (DetalheAtual()) p->retornarDetalhe->click();
    else p->retornar->click();
}

// The title bar's close button, the main menu's "&Retornar" and Esc on the main menu all finish
// with result 2 instead of QDialog's usual 0.
void TFrCorrigeErros::reject() { done(2); }

// ----------------------------------------------------------- corrections

void TFrCorrigeErros::MontaCorrecoes() {
    // Pages 14 and 15: the form to adopt, its picker and "Corrige".
    const auto grupo = [this](int numero, const QString& rotulo, QLineEdit*& edit, QPushButton*& escolhe,
                              const char* nomeEdit, const char* nomeEscolhe) {
        // Fills the edit and the picker button through the references it receives, so the members
        // are valid once grupo has run; the connections below depend on that. Pages 14 and 15 have
        // no detail, so their title and bar lie directly in the sheet's layout and position 2 is
        // just above the grid.
        Pagina& p = pagina(numero);
        auto* g = new QGroupBox(QStringLiteral(" CORRIGE "), p.folha);
        auto* l = new QHBoxLayout(g);
        auto* r = new QLabel(rotulo, g);
        edit = new QLineEdit(QStringLiteral("1"), g);
        edit->setObjectName(QLatin1String(nomeEdit));
        edit->setMaximumWidth(80);
        r->setBuddy(edit);
        escolhe = Botao(g, QLatin1String(nomeEscolhe), QStringLiteral("<<<"));
        p.corrige = Botao(g, QStringLiteral("ButtonCorrige%1").arg(numero), QStringLiteral("Corrige"));
        // The casts give the list one common element type; without them the compiler cannot deduce
        // it from a label, an edit and two buttons.
        for (QWidget* w : {static_cast<QWidget*>(r), static_cast<QWidget*>(edit), static_cast<QWidget*>(escolhe),
                           static_cast<QWidget*>(p.corrige)})
            l->addWidget(w);
        l->addStretch();
        qobject_cast<QVBoxLayout*>(p.folha->layout())->insertWidget(2, g);
    };
    grupo(14, QStringLiteral("CÓDIGO FORMA PAGTO A ADOTAR"), EditFormaPgto, ButtonFormaPgto, "EditFormaPgto",
          "ButtonFormaPgto");
    grupo(15, QStringLiteral("CÓDIGO FORMA RECTO A ADOTAR"), EditFormaRcto, ButtonFormaRcto, "EditFormaRcto",
          "ButtonFormaRcto");
    connect(pagina(14).corrige, &QPushButton::clicked, this,
            [this] { registros::ExecutaTratando([this] { CorrigePagamentos(); }); });
    connect(pagina(15).corrige, &QPushButton::clicked, this,
            [this] { registros::ExecutaTratando([this] { CorrigeRecebimentos(); }); });
    connect(ButtonFormaPgto, &QPushButton::clicked, this,
            [this] { registros::ExecutaTratando([this] { EscolheFormaPgto(); }); });
    connect(ButtonFormaRcto, &QPushButton::clicked, this,
            [this] { registros::ExecutaTratando([this] { EscolheFormaRcto(); }); });

    // Page 15's list is ordered by the column whose title was clicked.
    Pagina& p15 = pagina(15);
    // The order lasts through clicks on the filter box and is cleared when the page is opened from
    // the menu or after a correction.
    connect(p15.grades[0], &ui::DBGrid::titleClicked, this, [this](int coluna) {
        registros::ExecutaTratando([this, coluna] {
            Pagina& p = pagina(15);
            // The field name must be taken before AbrePagina, which releases the query this grid's
            // columns come from.
            p.ordem = p.grades[0]->Column(coluna).FieldName();
            AbrePagina(15);
        });
    });

    // Page 9's detail: "Ver XML" shows the note of the current row.
    Pagina& p9 = pagina(9);
    QPushButton* verXml = Botao(p9.detalhe->parentWidget(), QStringLiteral("ButtonVerXml9"), QStringLiteral("Ver XML"));
    // The detail layout holds "&Retornar" at 0 and the grid at 1, so inserting at 1 places the
    // button between them.
    qobject_cast<QVBoxLayout*>(p9.detalhe->parentWidget()->layout())->insertWidget(1, verXml);
    connect(verXml, &QPushButton::clicked, this, [this] {
        registros::ExecutaTratando([this] {
            ui::DBGrid* g = pagina(9).detalhe;
            fb::Query* q = g->dataSource() ? g->DataSet() : nullptr;
            // On an empty grid it does nothing.
            if (!q || !q->Active() || q->IsEmpty() || (q->Eof() && q->Bof())) return;
            JanelaSobDemanda(FrExibeNfeFbTxt2).ExecutePeloCodigo(Campo(*q, "CODIGONFE"));
        });
    });

    // Page 7: "Corrige" gives every note of a place its distance code,
    // without a question, and reads the list again; "Corrige 2" on the
    // detail opens the divergent entry dates.
    Pagina& p7 = pagina(7);
    p7.corrige = Botao(p7.folha, QStringLiteral("ButtonCorrige7"), QStringLiteral("Corrige"));
    // Page 7 has a detail, so its list lies in an inner sheet. The layout is reached through the
    // grid's parent, because the outer layout holds just the inner page control.
    qobject_cast<QVBoxLayout*>(p7.grades[0]->parentWidget()->layout())->insertWidget(2, p7.corrige);
    connect(p7.corrige, &QPushButton::clicked, this, [this] {
        registros::ExecutaTratando([this] {
            Tdmarquivos& dm = Modulo();
            // The codes are assigned on the unit's own transaction, and the page is read again
            // once the unit has returned, so the list reflects what was written.
            dm.Unidade([&dm] { dm.AtribuiCodDistNotasEnt(dm.tr()); });
            AbrePagina(7);
        });
    });
    QPushButton* corrige2 = Botao(p7.detalhe->parentWidget(), QStringLiteral("ButtonCorrige7_2"), QStringLiteral("Corrige 2"));
    qobject_cast<QVBoxLayout*>(p7.detalhe->parentWidget()->layout())->insertWidget(1, corrige2);
    connect(corrige2, &QPushButton::clicked, this, [this] {
        registros::ExecutaTratando([this] {
            Pagina& p = pagina(7);
            // AbrePagina(16) releases page 16's grids and not those of page 7, so both the detail
            // and the list have to be released before moving on. The way back from page 16 is its
            // menu, which is the same sub-menu as page 7's.
            consulta::QueryPool::LiberaGrade(p.detalhe);
            for (ui::DBGrid* g : std::as_const(p.grades)) consulta::QueryPool::LiberaGrade(g);
            AbrePagina(16);
        });
    });

    // Pages 8 and 18: "Corrige" without a question.
    // Page 3: one "Corrige" per orphan list.
    Pagina& p3 = pagina(3);
    auto* barra3 = new QHBoxLayout;
    // i is the position of the list, and ExcluiOrfaos uses it to choose the grid, the table and
    // the question. The equal stretch gives the three buttons the same share of the width as the
    // three columns below them.
    for (int i = 0; i < 3; ++i) {
        QPushButton* b = Botao(p3.folha, QStringLiteral("ButtonCorrige3_%1").arg(i + 1), QStringLiteral("Corrige"));
        barra3->addWidget(b, 1);
        connect(b, &QPushButton::clicked, this, [this, i] { registros::ExecutaTratando([this, i] { ExcluiOrfaos(i); }); });
    }
    qobject_cast<QVBoxLayout*>(p3.folha->layout())->insertLayout(2, barra3);

    // Pages 12 and 13 ask first.
    for (int n : {6, 8, 11, 12, 13, 16, 18}) {
        Pagina& p = pagina(n);
        p.corrige = Botao(p.folha, QStringLiteral("ButtonCorrige%1").arg(n), QStringLiteral("Corrige"));
        // On these three pages the button shares a box with the filter. Adding the check box to
        // the group's layout moves it there from the top bar; page 13 has none, hence the test.
        if (n >= 11 && n <= 13) {
            // Pages 11 to 13 correct from a group, with the check box the
            // correction or the list reads.
            auto* g = new QGroupBox(QStringLiteral(" CORRIGE "), p.folha);
            g->setObjectName(QStringLiteral("GroupBoxCorrige%1").arg(n));
            auto* l = new QHBoxLayout(g);
            if (p.filtro) l->addWidget(p.filtro);
            l->addWidget(p.corrige);
            l->addStretch();
            qobject_cast<QVBoxLayout*>(p.folha->layout())->insertWidget(2, g);
        } else {
            qobject_cast<QVBoxLayout*>(p.folha->layout())->insertWidget(2, p.corrige);
        }
        // One handler serves the seven pages and chooses by number. The final else stands for page
        // 18, so a number added to the loop needs a branch of its own or it would run
        // CorrigeDataItens.
        connect(p.corrige, &QPushButton::clicked, this, [this, n] {
            registros::ExecutaTratando([this, n] {
                if (n == 6) CriaTributacaoProdutos();
                else if (n == 8) CorrigeCodProdTrib();
                else if (n == 11) ConfirmaDatasEstimadas();
                else if (n == 12) AdmiteCreditos();
                else if (n == 13) CorrigeCfopItens();
                else if (n == 16) ConfirmaDatasDivergentes();
                else CorrigeDataItens();
            });
        });
    }

    // Page 10: the name to give the selected emitters and "Atribui".
    Pagina& p10 = pagina(10);
    // The page has no detail, so position 2 of the sheet's own layout is just above the grid.
    auto* g10 = new QGroupBox(QStringLiteral(" CORRIGE "), p10.folha);
    auto* l10 = new QHBoxLayout(g10);
    auto* r10 = new QLabel(QStringLiteral("atribuir o nome: "), g10);
    EditNomeEmitente = new QLineEdit(g10);
    EditNomeEmitente->setObjectName(QStringLiteral("EditNome10"));
    r10->setBuddy(EditNomeEmitente);
    p10.corrige = Botao(g10, QStringLiteral("ButtonAtribui10"), QStringLiteral("Atribui"));
    l10->addWidget(r10);
    l10->addWidget(EditNomeEmitente, 1);
    l10->addWidget(p10.corrige);
    qobject_cast<QVBoxLayout*>(p10.folha->layout())->insertWidget(2, g10);
    connect(p10.corrige, &QPushButton::clicked, this,
            [this] { registros::ExecutaTratando([this] { AtribuiNomeEmitentes(); }); });

    // Pages 4 and 5: the titles of the details, and a click on the left
    // list puts the pair's groups into the right grid.
    const auto ladoALado = [this](int numero, const char* titulo,
                                  ui::DataSource* (*grupos)(Tdmarquivos&, const fb::Query&)) {
        // The title goes to position 0 of the detail layout, above "&Retornar". grupos is a plain
        // function pointer, so the click handler can keep a copy after this method has ended.
        Pagina& p = pagina(numero);
        auto* t = new QLabel(S(titulo), p.detalhe->parentWidget());
        t->setObjectName(QStringLiteral("LabelDetalhe%1").arg(numero));
        qobject_cast<QVBoxLayout*>(p.detalhe->parentWidget()->layout())->insertWidget(0, t);
        connect(p.grades[0], &QAbstractItemView::clicked, this, [this, numero, grupos] {
            registros::ExecutaTratando([this, numero, grupos] {
                Pagina& pg = pagina(numero);
                fb::Query* q = pg.grades[0]->dataSource() ? pg.grades[0]->DataSet() : nullptr;
                // On an empty list a click does nothing.
                if (!q || !q->Active() || q->IsEmpty() || (q->Eof() && q->Bof())) return;
                // On page 4 the right grid first shows the second list of the page table; the
                // first click replaces it with the groups of the chosen pair. On page 5 the grid
                // is empty until then.
                consulta::QueryPool::LiberaGrade(pg.grades[1]);
                pg.grades[1]->setDataSource(grupos(Modulo(), *q));
                Rotinasgerais::LimitaLarguraColsDBGrid(pg.grades[1], 300);
            });
        });
    };
    ladoALado(4, "detalhes de Fornecedor com diversos produtos usando o mesmo código",
              [](Tdmarquivos& d, const fb::Query& q) {
                  return d.Xml_EmitDivProdsMesmoCodigo3(Campo(q, "EMIT_CNPJ"), Campo(q, "CPROD"));
              });
    ladoALado(5, "Detalhes de Fornecedores usando o mesmo produtos com diversos códigos",
              [](Tdmarquivos& d, const fb::Query& q) {
                  return d.Xml_EmitMesmoProdDivCodigo3(Campo(q, "EMIT_CNPJ"), Campo(q, "XPROD"));
              });

    // Page 17's detail: "Corrige" deletes the selected notes.
    Pagina& p17 = pagina(17);
    // This button belongs to the detail sheet and not to the list, because what is deleted is the
    // single notes of a group.
    p17.corrige = Botao(p17.detalhe->parentWidget(), QStringLiteral("ButtonCorrige17"), QStringLiteral("Corrige"));
    qobject_cast<QVBoxLayout*>(p17.detalhe->parentWidget()->layout())->insertWidget(1, p17.corrige);
    connect(p17.corrige, &QPushButton::clicked, this,
            [this] { registros::ExecutaTratando([this] { ExcluiNotasDuplicadas(); }); });
}

// A cancelled choice gives a form that is not Ok, and the code already in the box is kept.
void TFrCorrigeErros::EscolheFormaPgto() {
    const TInfFormaPgto forma = JanelaSobDemanda(FrCadastros2).SelecionaFormaPgto();
    if (forma.Ok()) EditFormaPgto->setText(forma.CODIGO);
}

void TFrCorrigeErros::EscolheFormaRcto() {
    const TInfFormaRcto forma = JanelaSobDemanda(FrCadastros2).SelecionaFormaRcto();
    if (forma.Ok()) EditFormaRcto->setText(forma.CODIGO);
}

// Returns the trimmed code or throws, so callers go no further with a bad one. " 3 " gives "3"; an
// empty box, "1a" or ten digits are refused before the database is asked. At most nine digits also
// means the number fits a 32-bit integer. A well-formed code must still exist in the register that
// matches the kind of form.
QString TFrCorrigeErros::FormaValida(QLineEdit* edit, bool pagamento) const {
    static const QRegularExpression inteiro(QStringLiteral("^[0-9]{1,9}$"));
    const QString codigo = edit->text().trimmed();
    const QString tipo = pagamento ? QStringLiteral("pagamento") : QStringLiteral("recebimento");
    if (!inteiro.match(codigo).hasMatch())
        throw registros::ErroCadastro(QStringLiteral("código da forma de ") + tipo + QStringLiteral(" inválido: '") +
                                      edit->text() + QStringLiteral("'"));
    const bool cadastrada = pagamento ? Modulo().Aud_ObtemFormaPagto(codigo).Ok() : Modulo().Aud_ObtemFormaRecto(codigo).Ok();
    if (!cadastrada)
        throw registros::ErroCadastro(QStringLiteral("forma de ") + tipo + QStringLiteral(" ") + codigo +
                                      QStringLiteral(" não cadastrada"));
    return codigo;
}

// Gives bookmarks rather than records, so callers can return to each row later. A grid without an
// open query gives an empty list, and then the loops over it do not touch the query.
QList<int> TFrCorrigeErros::LinhasCorrigidas(ui::DBGrid* grade, bool todas) const {
    QList<int> r;
    fb::Query* q = grade->dataSource() ? grade->DataSet() : nullptr;
    if (!q || !q->Active()) return r;
    if (!todas) {
        for (fb::Query::Bookmark b : grade->SelectedRows()) r << b;
        // The selection need not be in row order; sorting makes the rows be handled from top to
        // bottom.
        std::sort(r.begin(), r.end());
        return r;
    }
    // Walking through the list moves the cursor the grid shows, so the position is kept and
    // restored. The validity test covers a list that had no current row.
    const fb::Query::Bookmark antes = q->GetBookmark();
    for (q->First(); !q->Eof(); q->Next()) r << q->GetBookmark();
    if (q->BookmarkValid(antes)) q->GotoBookmark(antes);
    return r;
}

// The amount no installment or payment covers, VLRTOTNOTA - TOT_PARCEL -
// TOT_PGTOS (the list's -DIFERENCA), exactly; a row whose amount is not
// above zero is left out.
void TFrCorrigeErros::CorrigeDivergencias(int numero, bool todas) {
    const bool pagamento = numero == 14;
    Pagina& p = pagina(numero);
    // Throws before any row is read or written. The callers also check the form before asking, so
    // there the user sees the error ahead of the question.
    const QString forma = FormaValida(pagamento ? EditFormaPgto : EditFormaRcto, pagamento);
    const QString tabela = pagamento ? QStringLiteral("AUD_ENT003_PGTOS") : QStringLiteral("AUD_SAI003_RCTOS");
    ui::DBGrid* grade = p.grades[0];
    const QList<int> linhas = LinhasCorrigidas(grade, todas);
    fb::Query* q = grade->dataSource() ? grade->DataSet() : nullptr;
    Tdmarquivos& dm = Modulo();
    QStringList gravadas, deixadas;
    // Holds the note being handled, so that the error raised below can name the one that failed.
    QString atual;
    try {
        dm.Unidade([&] {
            // One prepared statement for every row, on the unit's transaction;
            // each new key is the next value of the table's key generator,
            // the one its key procedure advances.
            fb::Query insere(*dm.db(), dm.tr());
            // The form is one for the whole run, while note and amount change per row. The key is
            // drawn from the generator by the INSERT itself, so two sessions inserting together do
            // not get the same number.
            insere.SQL() << QStringLiteral("INSERT INTO ") + tabela
                         << QStringLiteral("( CODIGO, CODIGONOTA, CODIGOFORMA, VALOR, OBS )")
                         << QStringLiteral("VALUES ( GEN_ID( GEN_") + tabela +
                                QStringLiteral(", 1 ), :CODIGONOTA, :CODIGOFORMA, :VALOR, 'corrigido' )");
            for (int b : linhas) {
                q->GotoBookmark(b);
                const fb::Query& c = *q;
                atual = Campo(c, "CODIGONOTA");
                // With a total of 1000.00, 600.00 in installments and 250.00 paid, DIFERENCA is
                // -150.00 and 150.00 is inserted. With 400.00 paid it is 0, and with 500.00 it is
                // 100.00; both go to deixadas without an insert.
                const fb::Decimal diferenca = c.FieldByName(QStringLiteral("DIFERENCA")).AsDecimal();
                if (diferenca.value >= 0) {
                    deixadas << atual;
                    continue;
                }
                insere.ParamByName(QStringLiteral("CODIGONOTA")).setAsInteger(c.FieldByName(QStringLiteral("CODIGONOTA")).AsInt64());
                insere.ParamByName(QStringLiteral("CODIGOFORMA")).setAsInteger(forma.toLongLong());
                // Reverses the sign of the integer behind the decimal and keeps its scale, so no
                // floating-point rounding can alter the amount.
                insere.ParamByName(QStringLiteral("VALOR")).setAsDecimal(-diferenca.value, diferenca.scale);
                insere.ExecSQL();
                gravadas << atual;
            }
        });
    } catch (const std::exception& e) {
        // The exception has to leave the unit before it is caught here, since one failing note is
        // to cancel the inserts of the earlier ones too, as the message tells the user.
        throw registros::ErroCadastro(QStringLiteral("nota ") + atual + QStringLiteral(": ") + registros::TextoFalha(e) +
                                      QStringLiteral("\nnada foi gravado em ") + tabela);
    }
    // The chosen column order is dropped, so after a correction page 15 comes back in its default
    // order.
    p.ordem.clear();
    AbrePagina(numero);
    QString texto = QStringLiteral("CONCLUÍDO\n") + tabela + QStringLiteral(": ") + QString::number(gravadas.size()) +
                    QStringLiteral(" gravado(s)");
    if (!gravadas.isEmpty()) texto += QStringLiteral(" (notas ") + gravadas.join(QStringLiteral(", ")) + QStringLiteral(")");
    if (!deixadas.isEmpty())
        texto += QStringLiteral("\nsem valor a corrigir (pagamentos e parcelas cobrem o total): notas ") +
                 deixadas.join(QStringLiteral(", "));
    ui::ShowMessage(texto);
}

void TFrCorrigeErros::CorrigePagamentos() {
    ui::DBGrid* grade = pagina(14).grades[0];
    const QString chaves = Rotinasfirebird::FiltroLinhasGrid(grade, QStringLiteral("CODIGONOTA"));
    // The form is checked before any question.
    FormaValida(EditFormaPgto, true);
    // No selected rows means the whole list is meant, and the question says so; with a selection
    // the question shows the note codes.
    if (chaves.isEmpty()) {
        if (!Rotinasgerais::Pergunta(QStringLiteral("corrige a pendência de todos os registros abaixo"))) return;
        CorrigeDivergencias(14, true);
        return;
    }
    if (!Rotinasgerais::Pergunta(QStringLiteral("corrige forma de pagamento de (") + chaves + QStringLiteral(")"))) return;
    CorrigeDivergencias(14, false);
}

void TFrCorrigeErros::CorrigeRecebimentos() {
    ui::DBGrid* grade = pagina(15).grades[0];
    const QString chaves = Rotinasfirebird::FiltroLinhasGrid(grade, QStringLiteral("CODIGONOTA"));
    FormaValida(EditFormaRcto, false);
    if (chaves.isEmpty()) {
        if (!Rotinasgerais::Pergunta(QStringLiteral("corrige forma de recebimentos de todas as linhas abaixo"))) return;
        CorrigeDivergencias(15, true);
        return;
    }
    // Refusing the correction of the selected rows does not end the method: the second question
    // then offers the whole list. This differs from page 14, where one refusal ends it.
    if (Rotinasgerais::Pergunta(QStringLiteral("corrige a pendência das linhas abaixo selecionadas"))) {
        CorrigeDivergencias(15, false);
        return;
    }
    // "CONCLUÍDO" follows only a correction that ran.
    if (Rotinasgerais::Pergunta(QStringLiteral("corrige pendências DE TODAS AS LINHAS ABAIXO"))) CorrigeDivergencias(15, true);
}

void TFrCorrigeErros::ExcluiNotasDuplicadas() {
    Pagina& p = pagina(17);
    // The codes come from the detail grid, so the notes deleted are those marked inside one group.
    const QString chaves = Rotinasfirebird::FiltroLinhasGrid(p.detalhe, QStringLiteral("CODIGO"));
    if (chaves.isEmpty()) {
        ui::ShowMessage(QStringLiteral("Nenhum registro selecionado"));
        return;
    }
    if (!Rotinasgerais::Pergunta(QStringLiteral("Exclui as notas códigos ") + chaves)) return;
    QStringList notas;
    // The helper's comma-separated text serves both the question and the loop; the pieces are
    // trimmed below because blanks around a code would not belong to it.
    Rotinasgerais::SeparaTexto(notas, chaves, QLatin1Char(','));
    Tdmarquivos& dm = Modulo();
    QString atual;
    try {
        dm.Unidade([&] {
            for (const QString& n : std::as_const(notas)) {
                atual = n.trimmed();
                // Each deletion runs on the same unit transaction, so a failure on the third note
                // also brings back the first two.
                dm.ExcluiNotaFiscalEnt(atual, dm.tr());
            }
        });
    } catch (const std::exception& e) {
        throw registros::ErroCadastro(QStringLiteral("nota ") + atual + QStringLiteral(": ") + registros::TextoFalha(e) +
                                      QStringLiteral("\nnenhuma nota foi excluída"));
    }
    // Both lists are read again: the groups, and the notes of the group.
    fb::Query* grupos = p.grades[0]->DataSet();
    // The row number of the group is noted before AbrePagina releases this query; 0 means there is
    // no place to return to.
    const int linha = grupos && grupos->Active() ? grupos->RecNo() : 0;
    AbrePagina(17);
    ui::DBGrid* g = p.grades[0];
    if (fb::Query* q = g->dataSource() ? g->DataSet() : nullptr; q && !q->IsEmpty() && linha > 0) {
        // A group that is no longer duplicated may leave the list and shorten it. If row 5 of 5
        // was current and 4 rows remain, min(5, 4) gives row 4, the new last one.
        q->setRecNo(std::min(linha, q->RecordCount()));
        AbreDetalhe(p);
    }
    ui::ShowMessage(QStringLiteral("AUD_ENT000_NOTAS: excluídas as notas ") + chaves +
                    QStringLiteral(" com seus itens, pagamentos e parcelas"));
}

// Shared by the corrections that set one column from data already in the list. For each row, valor
// fills the new value, returns whether to write it, and says through its third argument whether to
// report the key. The two answers are independent: page 8 writes and reports, page 18 reports
// without writing, and page 11 may do neither. The result is the reported keys, and an exception
// replaces it when anything fails.
QStringList TFrCorrigeErros::AtualizaListadas(int numero, const QString& tabela, const QString& coluna, const char* chave,
                                              const std::function<bool(const fb::Query&, fb::Param&, bool&)>& valor,
                                              int dependencia) {
    ui::DBGrid* grade = pagina(numero).grades[0];
    fb::Query* q = grade->dataSource() ? grade->DataSet() : nullptr;
    Tdmarquivos& dm = Modulo();
    QStringList contadas;
    QString atual;
    try {
        dm.Unidade([&] {
            // Cleared inside the body, so the keys reported belong to one run of it.
            contadas.clear();
            // With no open list the unit ends here, and the dependency is not marked either.
            if (!q || !q->Active()) return;
            // Prepared once, every row of the list in one pass.
            fb::Query atualiza(*dm.db(), dm.tr());
            atualiza.SQL() << QStringLiteral("UPDATE ") + tabela << QStringLiteral("SET ") + coluna + QStringLiteral(" = :VALOR")
                           << QStringLiteral("WHERE CODIGO = :CODIGO");
            atualiza.Prepare();
            // The two parameters are looked up once and reused for each row; valor writes straight
            // into the first.
            fb::Param& novo = atualiza.ParamByName(QStringLiteral("VALOR"));
            fb::Param& codigo = atualiza.ParamByName(QStringLiteral("CODIGO"));
            const fb::Query& c = *q;
            // The key column has a different name from list to list, so its position is found
            // once, and a list without it is refused before any update.
            const int campo = c.FieldIndex(QLatin1String(chave));
            if (campo < 0) throw registros::ErroCadastro(QStringLiteral("lista sem a coluna ") + QLatin1String(chave));
            for (q->First(); !q->Eof(); q->Next()) {
                const fb::Field k = c.Fields(campo);
                atual = k.AsString();
                // Reset for each row, since valor may return early without setting it.
                bool conta = false;
                const bool grava = valor(c, novo, conta);
                if (conta) contadas << atual;
                if (!grava) continue;
                codigo.setAsInteger(k.AsInt64());
                atualiza.ExecSQL();
            }
            // Marked inside the unit, so the mark and the updates are kept or undone together. A
            // dependency of 0 or less marks nothing.
            if (dependencia > 0) dm.RegistraDependenciaOk(dependencia, dm.tr());
        });
    } catch (const std::exception& e) {
        throw registros::ErroCadastro(QStringLiteral("registro ") + atual + QStringLiteral(": ") + registros::TextoFalha(e) +
                                      QStringLiteral("\nnada foi gravado em ") + tabela);
    }
    AbrePagina(numero);
    return contadas;
}

void TFrCorrigeErros::CorrigeCodProdTrib() {
    // COD_PROD_TRIB takes no NULL: an item with no taxation row in force
    // gets 0, as the note transfer gives it.
    const QStringList semLinha = AtualizaListadas(
        8, QStringLiteral("AUD_ENT001_ITENS"), QStringLiteral("COD_PROD_TRIB"), "CODIGO_ITEM",
        [](const fb::Query& c, fb::Param& v, bool& conta) {
            const fb::Field& f = c.FieldByName(QStringLiteral("CODIGO_EM_CADPRODTRIB"));
            // A NULL gives code 0 and puts the item in the report; a value such as 57 is written
            // as it is. Returning true in both cases means no listed item is skipped.
            conta = f.IsNull();
            v.setAsInteger(conta ? 0 : f.AsInt64());
            return true;
        },
        3);
    QString texto = QStringLiteral("operação concluída");
    if (!semLinha.isEmpty())
        texto += QStringLiteral("\nsem tributação vigente na data de entrada (código 0): ") + QString::number(semLinha.size()) +
                 QStringLiteral(" item(ns): ") + semLinha.join(QStringLiteral(", "));
    ui::ShowMessage(texto);
}

void TFrCorrigeErros::CorrigeDataItens() {
    // An item of a note without a confirmed date keeps its own.
    const QStringList semData = AtualizaListadas(
        18, QStringLiteral("AUD_ENT001_ITENS"), QStringLiteral("DATAENT_CONFIRM"), "CODIGO",
        [](const fb::Query& c, fb::Param& v, bool& conta) {
            const fb::Field& f = c.FieldByName(QStringLiteral("DATAENT_CONFIRM_NOTA"));
            // The date is copied from the note to its item. Without a date on the note, false
            // keeps the item untouched and its key goes into the message.
            conta = f.IsNull();
            if (conta) return false;
            v.setAsDate(f.AsDate());
            return true;
        });
    if (!semData.isEmpty())
        ui::ShowMessage(QStringLiteral("nota sem data de entrada confirmada, data do item mantida: ") +
                        QString::number(semData.size()) + QStringLiteral(" item(ns): ") + semData.join(QStringLiteral(", ")));
}

void TFrCorrigeErros::AdmiteCreditos() {
    if (!Rotinasgerais::Pergunta(QStringLiteral("admite os créditos constantes das notas fiscais"))) return;
    Tdmarquivos& dm = Modulo();
    try {
        dm.Unidade([&dm] {
            // Two statements, because the amount and the rate are tested separately: an item that
            // already has an admitted amount but no rate gets the rate and keeps its amount. They
            // act on the whole table, not on the rows the page lists.
            dm.ComandoNaUnidade({QStringLiteral("UPDATE AUD_ENT001_ITENS"), QStringLiteral("SET VLRCRED_ADMITIDO = CREDICMS_VLR"),
                                 QStringLiteral("WHERE VLRCRED_ADMITIDO IS NULL")});
            dm.ComandoNaUnidade({QStringLiteral("UPDATE AUD_ENT001_ITENS"), QStringLiteral("SET ALIQCRED_ADMITIDA = CREDICMS_PERC"),
                                 QStringLiteral("WHERE ALIQCRED_ADMITIDA IS NULL")});
        });
    } catch (const std::exception& e) {
        throw registros::ErroCadastro(registros::TextoFalha(e) + QStringLiteral("\nnada foi gravado em AUD_ENT001_ITENS"));
    }
    AbrePagina(12);
}

void TFrCorrigeErros::CorrigeCfopItens() {
    if (!Rotinasgerais::Pergunta(
            QStringLiteral("refaz conversão de CFOP de ORIGEM em CFOP da empresa para os registros sem CFOP")))
        return;
    // The pairs as the conversion register holds them now.
    Modulo().CarregaListaConverteCfop();
    // An origin without a pair is left without CFOP.
    const QStringList semPar = AtualizaListadas(
        13, QStringLiteral("AUD_ENT001_ITENS"), QStringLiteral("CFOP"), "V_CODIGO",
        [](const fb::Query& c, fb::Param& v, bool& conta) {
            // An empty result means the origin has no conversion. The blanks are trimmed from the
            // origin code so that they cannot prevent a match.
            const QString cfop = Geralbrevanton::CfopConvertido(Campo(c, "V_CFOP_ORIGEM").trimmed());
            conta = cfop.isEmpty();
            if (conta) return false;
            v.setAsString(cfop);
            return true;
        });
    if (!semPar.isEmpty())
        ui::ShowMessage(QStringLiteral("CFOP de origem sem conversão cadastrada, CFOP não gravado: ") +
                        QString::number(semPar.size()) + QStringLiteral(" item(ns): ") + semPar.join(QStringLiteral(", ")));
}

void TFrCorrigeErros::ConfirmaDatasEstimadas() {
    if (!Rotinasgerais::Pergunta(QStringLiteral("passa as datas estimadas para datas confirmadas"))) return;
    // Here the check box decides what is written, not what is listed.
    const bool somenteVazios = pagina(11).filtro->isChecked();
    const QStringList semEstimativa = AtualizaListadas(
        11, QStringLiteral("AUD_ENT000_NOTAS"), QStringLiteral("DATAENT_CONFIRM"), "V_CODIGO",
        [somenteVazios](const fb::Query& c, fb::Param& v, bool& conta) {
            // With the box ticked, a note that already has a confirmed date is passed over without
            // being reported. With it cleared, the estimate replaces the confirmed date.
            if (somenteVazios && !c.FieldByName(QStringLiteral("V_DATAENT_CONFIRM")).IsNull()) return false;
            const fb::Field& f = c.FieldByName(QStringLiteral("C_DATAENT_ESTIM"));
            conta = f.IsNull();
            if (conta) return false;
            v.setAsDate(f.AsDate());
            return true;
        });
    if (!semEstimativa.isEmpty())
        ui::ShowMessage(QStringLiteral("nota sem data de entrada estimada, data confirmada não gravada: ") +
                        QString::number(semEstimativa.size()) + QStringLiteral(" nota(s): ") +
                        semEstimativa.join(QStringLiteral(", ")));
}

void TFrCorrigeErros::CriaTributacaoProdutos() {
    // The exercise's first day becomes the start of validity of the new rows. The text must be a
    // real date in dd/MM/yyyy: "01/01/2016" is accepted, while "31/02/2016" or an empty text stops
    // the method before anything is written.
    const QDate inicio = QDate::fromString(servico.Exerc.DATAINICIO.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!inicio.isValid())
        throw registros::ErroCadastro(QStringLiteral("início do exercício inválido: '") + servico.Exerc.DATAINICIO +
                                      QStringLiteral("'"));
    ui::DBGrid* grade = pagina(6).grades[0];
    const QList<int> linhas = LinhasCorrigidas(grade, true);
    fb::Query* q = grade->dataSource() ? grade->DataSet() : nullptr;
    Tdmarquivos& dm = Modulo();
    int criadas = 0;
    QString atual;
    try {
        dm.Unidade([&] {
            criadas = 0;
            // The key from the table's generator, the one its key procedure
            // advances, taken only for a product that still has no row.
            fb::Query insere(*dm.db(), dm.tr());
            // RDB$DATABASE has exactly one row, so the SELECT yields one row to insert, or none
            // when the product already has taxation. The product number is bound under two names,
            // once for the insert and once for the test.
            insere.SQL() << QStringLiteral("INSERT INTO AUD_11_CADPRODTRIB ( CODIGO, CODPRODSERV, DATA_INI_VIG )")
                         << QStringLiteral("SELECT GEN_ID( GEN_AUD_11_CADPRODTRIB, 1 ), :PRODUTO, :INICIO FROM RDB$DATABASE")
                         << QStringLiteral("WHERE NOT EXISTS ( SELECT 1 FROM AUD_11_CADPRODTRIB WHERE CODPRODSERV = :PRODUTO2 )");
            for (int b : linhas) {
                q->GotoBookmark(b);
                const fb::Query& c = *q;
                atual = Campo(c, "CODIGO");
                const int64_t produto = c.FieldByName(QStringLiteral("CODIGO")).AsInt64();
                insere.ParamByName(QStringLiteral("PRODUTO")).setAsInteger(produto);
                insere.ParamByName(QStringLiteral("PRODUTO2")).setAsInteger(produto);
                insere.ParamByName(QStringLiteral("INICIO")).setAsDate(inicio);
                insere.ExecSQL();
                // Adds 1 for a row created and 0 for a product that already had one, so ten listed
                // products of which two had a row give 8 in the message.
                criadas += insere.RowsAffected();
            }
        });
    } catch (const std::exception& e) {
        throw registros::ErroCadastro(QStringLiteral("produto ") + atual + QStringLiteral(": ") + registros::TextoFalha(e) +
                                      QStringLiteral("\nnada foi gravado em AUD_11_CADPRODTRIB"));
    }
    AbrePagina(6);
    ui::ShowMessage(QStringLiteral("operação concluída\nAUD_11_CADPRODTRIB: ") + QString::number(criadas) +
                    QStringLiteral(" gravado(s)"));
}

void TFrCorrigeErros::ExcluiOrfaos(int lista) {
    // The order follows the three lists of page 3 in MontaPaginas, and that of the questions below
    // as well; changing one without the others would delete from the wrong table.
    static const char* const tabelas[] = {"AUD_103MVA_SUBITENS", "AUD_103MVA_ITENS", "AUD_102MVA_SUBGR"};
    static const char* const perguntas[] = {"exlui subitens sem ítens correspondentes", "exlui itens sem subgrupos correspondentes",
                                            "exlui subgrupos sem grupos correspondentes"};
    if (lista < 0 || lista > 2) return;
    if (!Rotinasgerais::Pergunta(S(perguntas[lista]))) return;
    const QString tabela = QLatin1String(tabelas[lista]);
    Pagina& p = pagina(3);
    ui::DBGrid* grade = p.grades[lista];
    // Takes every row of the list, whatever is selected.
    const QList<int> linhas = LinhasCorrigidas(grade, true);
    fb::Query* q = grade->dataSource() ? grade->DataSet() : nullptr;
    Tdmarquivos& dm = Modulo();
    QString atual;
    try {
        dm.Unidade([&] {
            fb::Query exclui(*dm.db(), dm.tr());
            exclui.SQL() << QStringLiteral("DELETE FROM ") + tabela << QStringLiteral("WHERE CODIGO = :CODIGO");
            // The orphan's own key: its columns come before its missing
            // parent's, which has a CODIGO of its own.
            int coluna = -1;
            // The search stops at the first CODIGO. If the list has the columns CODIGO, DESCRICAO
            // and CODIGO, position 0 is used, whereas a lookup by name would leave it to the query
            // which of the two is meant.
            for (int i = 0; i < q->FieldCount() && coluna < 0; ++i)
                if (std::as_const(*q).Fields(i).FieldName().compare(QStringLiteral("CODIGO"), Qt::CaseInsensitive) == 0)
                    coluna = i;
            if (coluna < 0) throw registros::ErroCadastro(QStringLiteral("lista sem a coluna CODIGO"));
            for (int b : linhas) {
                q->GotoBookmark(b);
                const fb::Field codigo = std::as_const(*q).Fields(coluna);
                atual = codigo.AsString();
                exclui.ParamByName(QStringLiteral("CODIGO")).setAsInteger(codigo.AsInt64());
                exclui.ExecSQL();
            }
        });
    } catch (const std::exception& e) {
        throw registros::ErroCadastro(QStringLiteral("registro ") + atual + QStringLiteral(": ") + registros::TextoFalha(e) +
                                      QStringLiteral("\nnada foi excluído de ") + tabela);
    }
    // Only this list is read again.
    const LinhaPagina* l = nullptr;
    for (const LinhaPagina& x : std::as_const(*linhas_))
        if (x.numero == 3) l = &x;
    // The grid is released and refilled directly instead of through AbrePagina, which would run
    // the three queries again and lose the position in the other two lists.
    consulta::QueryPool::LiberaGrade(grade);
    grade->setDataSource(l->listas[lista](dm, false, QString()));
    Rotinasgerais::LimitaLarguraColsDBGrid(grade, l->largura);
}

void TFrCorrigeErros::ConfirmaDatasDivergentes() {
    if (!Rotinasgerais::Pergunta(QStringLiteral("confirmar a data de entrada estimada"))) return;
    ui::DBGrid* grade = pagina(16).grades[0];
    fb::Query* q = grade->dataSource() ? grade->DataSet() : nullptr;
    // With no open list there is nothing to confirm, so neither the update nor the closing message
    // happens.
    if (!q || !q->Active()) return;
    // The module writes the listed notes and marks dependency 1 in one
    // transaction of its own; a note without an estimate keeps its date.
    Modulo().Corrige_DtaConfirm_DtaEstim2(*q);
    AbrePagina(16);
    ui::ShowMessage(QStringLiteral("ok, operação realizada"));
}

// Started from a menu button and not from a page, so there is no list to read again. The message
// comes after the unit and is not shown if the unit throws.
void TFrCorrigeErros::AtribuiDataBaseAntec() {
    Tdmarquivos& dm = Modulo();
    dm.Unidade([&dm] { dm.AtribuiDataBaseAntec(dm.tr()); });
    ui::ShowMessage(QStringLiteral("canoi \"DATABASE_ANTEC\" atualizado pelo campo \"DATAENT\""));
}

void TFrCorrigeErros::AtribuiNomeEmitentes() {
    ui::DBGrid* grade = pagina(10).grades[0];
    // Written as typed; the trimmed form below serves only to test for emptiness.
    const QString nome = EditNomeEmitente->text();
    QStringList chaves;
    // The keys are gathered when the grid has an open source; otherwise the list stays empty and
    // ends in the same message as an empty selection.
    if (grade->dataSource() && grade->DataSet()) Rotinasfirebird::MontaFiltroLinhasGrid(grade, QStringLiteral("CODIGO"), chaves);
    // A name of blanks only would be written as no name: refused as empty.
    if (nome.trimmed().isEmpty()) {
        ui::ShowMessage(QStringLiteral("preencha o campo com o nome a ser atribuido aos registros abaixo selecionados"));
        return;
    }
    if (chaves.isEmpty()) {
        ui::ShowMessage(QStringLiteral("Nenhum registro selecionado"));
        return;
    }
    if (!Rotinasgerais::Pergunta(QStringLiteral("atribui o nome ") + nome + QStringLiteral(" aos registros abaixo selecionados")))
        return;
    // The name bound, the keys in blocks: any number of selected rows in
    // one unit.
    const QString comando = QStringLiteral("UPDATE ") + Geralbrevanton::AUD_04_EMIT_DESTIN +
                            QStringLiteral("\nSET NOME = :NOME\nWHERE CODIGO IN ( ") + Rotinasfirebird::MarcaChaves +
                            QStringLiteral(" )");
    Tdmarquivos& dm = Modulo();
    try {
        dm.Unidade([&] {
            // The marker in the command gives way to a block of keys, since Firebird limits how
            // many values an IN list may hold. The function passed in binds the name, which keeps
            // an apostrophe in it from breaking the statement.
            Rotinasfirebird::AplicaListaChavesEmBlocos(dm.ibsql(), comando, chaves, [&nome](fb::Query& q) {
                q.ParamByName(QStringLiteral("NOME")).setAsString(nome);
            });
        });
    } catch (const std::exception& e) {
        throw registros::ErroCadastro(registros::TextoFalha(e) + QStringLiteral("\nnada foi gravado em ") +
                                      Geralbrevanton::AUD_04_EMIT_DESTIN);
    }
    // Reached only after the unit has succeeded; the renamed rows no longer match the list's NULL
    // test and disappear from it.
    AbrePagina(10);
}
