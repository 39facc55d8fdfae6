/*
 * Builds and runs a modal window that displays one stored invoice (NF-e), found by its key or by
 * its code, on a note page and an item page. A table of routines, each naming a store table, its
 * filter columns and a page, drives both the building of the grids and the opening of their
 * queries. Mostra settles Chave and CodigoNfe, CarregaNota fills the note page from them, and a
 * double click on a product row fills the item page through ExibeDetalhesItem. The viewer's own
 * queries are kept by routine name in proprias_, the grids in grades_. LiberaGrades ends a showing
 * and must run before those queries are destroyed, since the grids are bound to them.
 */
#include "imports/nfe/TFrExibeNfeFbTxt2.h"

#include "common/JanelaSobDemanda.h"
#include "common/ProtegeJanela.h"
#include "common/Rotinasgerais.h"
#include "common/TFrInicialControles.h"
#include "common/QueryPool.h"
#include "fb/Query.h"
#include "imports/nfe/Tdmxmlfb2.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// Holds the on-demand instance; the destructor sets it back to null when that instance dies.
TFrExibeNfeFbTxt2* FrExibeNfeFbTxt2 = nullptr;

// JanelaSobDemanda is given the global pointer itself, so after the window has been destroyed the
// next call meets a null pointer and not a dead window.
TFrExibeNfeFbTxt2& ExibeNfeFbTxt2() { return JanelaSobDemanda(FrExibeNfeFbTxt2); }

using consulta::ErroConsulta;
using consulta::TextoDoErro;
using inicial::Botao;

// A query of the viewer's own with the data source its grid binds.
struct TFrExibeNfeFbTxt2::Propria {
    // Declared before fonte on purpose: members are destroyed in reverse order, so the data source
    // goes before the query it was built on.
    std::unique_ptr<fb::Query> query;
    std::unique_ptr<ui::DataSource> fonte;
};

namespace {

using F = TFrExibeNfeFbTxt2::Fonte;

// The columns of the note header, in the order of the labels.
constexpr std::array<const char*, 17> kCamposCab{
    "DEMI",       "MOD",          "SERIE",          "NNF",        "TPNF",      "NATOP",
    "EMIT_XNOME", "EMIT_CNPJ",    "EMIT_CPF",       "ENDEREMIT_UF", "ENDEREMIT_XMUN", "DEST_XNOME",
    "DEST_CNPJ",  "DEST_CPF",     "ENDERDEST_UF",   "ENDERDEST_XMUN", "VERSAO_VIEW"};

// The note view's pages in the order they are shown; the routines' grids
// are placed in them.
const char* const kPaginasNota[] = {
    "DADOS DA NFE/DADOS DO XML", "DADOS DA NFE/PORÇÃO IDE", "DADOS DA NFE/TELA DADOS DO XML",
    "PESSOAS/EMIT", "PESSOAS/DEST", "PESSOAS/AVULSAS", "PESSOAS/RETIRADAS", "PESSOAS/ENTREGAS",
    "ITENS DA NOTA/PRODUTOS", "OUTRAS/TOTAIS/TOTAIS ICMS", "OUTRAS/TRANSPORTE/TRANSPORTADORA",
    "OUTRAS/TRANSPORTE/RETENÇÕES ICMS", "OUTRAS/TRANSPORTE/REBOQUES", "OUTRAS/TRANSPORTE/VOLUMES",
    "OUTRAS/TRANSPORTE/LACRES", "OUTRAS/COBRANÇA/FATURAS", "OUTRAS/COBRANÇA/DUPLICATAS", "OUTRAS/NF. REF/NFREF",
    "OUTRAS/NF. REF/NFREF_NFE", "OUTRAS/NF. REF/NFREF_NF", "OUTRAS/NF. REF/NFREF_NFP", "OUTRAS/NF. REF/NFREF_CTE",
    "OUTRAS/NF. REF/NFREF_ECF", "OUTRAS/OUTROS/INF_AD_FISCO", "OUTRAS/OUTROS/INF_CPL", "OUTRAS/OUTROS/OBSCONT",
    "OUTRAS/OUTROS/OBS FISCO", "OUTRAS/D.I.", "QUALQUER TABELA", "IMPORTAÇÃO"};

// Pagina appends a missing page at the end, so this list fixes the tab order before the routines
// place their grids. Without it DECLAR.IMPORT. (DI) would come first, because Abre_X112_PROD_DI is
// the first item routine. Pages not named here, such as ICMS 10, are added when their routine is
// reached and follow ICMS 00.
const char* const kPaginasItem[] = {
    "IMPOSTOS/ICMS/ICMS NORMAL/ICMS 00", "IMPOSTOS/ICMS/ICMS SIMPLES NACIONAL/ICMS SN 101",
    "IMPOSTOS/ICMS/ICMS REUNIDO", "IMPOSTOS/IPI", "IMPOSTOS/IIMP. IMPORTAÇÃO (II)", "IMPOSTOS/ISSQN",
    "INF.ADC.PRODS", "DECLAR.IMPORT. (DI)", "COMBUSTÍVEL", "PROD.VEIC", "ARMA", "MEDICAM"};

}  // namespace

// The family, in the order the grids are filled. The item's number is the
// IDDET of its item row, the number the store writes into the tax groups,
// the declarations and the additional information of that item; the
// vehicle, medicine, weapon and fuel tables of the store carry no note
// code, so the item's number alone names their rows.
const std::vector<TFrExibeNfeFbTxt2::Rotina>& TFrExibeNfeFbTxt2::Rotinas() {
    // A note routine filters by CODIGONFE alone. The empty second condition has a null column,
    // which ends the list for the loops that walk it. A limit of 0 leaves the column widths as
    // they are.
    auto nota = [](const char* nome, const char* tabela, const char* pagina, int limite = 0) {
        return Rotina{nome, tabela, {{{"CODIGONFE", F::Nota}, {}}}, pagina, limite, false};
    };
    // An item routine has one or two conditions; for one, c2 is passed as {} and its null column
    // ends the list. The final true sends its grid to the item page.
    auto item = [](const char* nome, const char* tabela, Condicao c1, Condicao c2, const char* pagina, int limite = 0) {
        return Rotina{nome, tabela, {{c1, c2}}, pagina, limite, true};
    };
    const Condicao nfe{"CODIGONFE", F::Nota};
    // IDDET and CODIGOPROD both receive the item's number, while CODIGOITEM receives the product
    // row's own CODIGO. For a row with CODIGO 9001 and IDDET 3, the first two columns are compared
    // with 3 and the last with 9001.
    const Condicao iddet{"IDDET", F::NumeroItem};
    const Condicao prod{"CODIGOPROD", F::NumeroItem};
    const Condicao chaveItem{"CODIGOITEM", F::ChaveItem};
    // Built once and never changed, so the references and pointers taken into it by the loops and
    // by AbreRotina stay valid. The order matters: Abre_X112_PROD_DI must stand before
    // Abre_X113_PROD_DI_ADI, and Abre_X117_PROD_COMB before Abre_X118_PROD_COMB_CIDE, because the
    // later one takes its filter code from the grid the earlier one has just filled. Names must be
    // unique, since they are the keys of the grids and of the queries.
    static const std::vector<Rotina> r{
        // The identification row of one note code (no grid of its own).
        nota("Abre_X001_IDE", "X001_IDE", nullptr),
        // The note view.
        nota("Abre_X002_NFREF", "X002_NFREF", "OUTRAS/NF. REF/NFREF"),
        nota("Abre_X003_NFREF_NFE", "X003_NFREF_NFE", "OUTRAS/NF. REF/NFREF_NFE"),
        nota("Abre_X004_NFREF_NF", "X004_NFREF_NF", "OUTRAS/NF. REF/NFREF_NF"),
        nota("Abre_X005_NFREF_NFP", "X005_NFREF_NFP", "OUTRAS/NF. REF/NFREF_NFP"),
        nota("Abre_X006_NFREF_CTE", "X006_NFREF_CTE", "OUTRAS/NF. REF/NFREF_CTE"),
        nota("Abre_X007_NFREF_ECF", "X007_NFREF_ECF", "OUTRAS/NF. REF/NFREF_ECF"),
        nota("Abre_X010_EMIT", "X010_EMIT", "PESSOAS/EMIT", 250),
        nota("Abre_X014_DEST", "X014_DEST", "PESSOAS/DEST", 250),
        nota("Abre_X018_AVULSA", "X018_AVULSA", "PESSOAS/AVULSAS", 250),
        nota("Abre_X020_RETIRADA", "X020_RETIRADA", "PESSOAS/RETIRADAS", 250),
        nota("Abre_X022_ENTREGA", "X022_ENTREGA", "PESSOAS/ENTREGAS", 250),
        nota("Abre_X111_PROD", "X111_PROD", "ITENS DA NOTA/PRODUTOS", 250),
        nota("Abre_X320_FATURAS", "X320_FATURAS", "OUTRAS/COBRANÇA/FATURAS"),
        nota("Abre_X321_DUPLICATAS", "X321_DUPLICATAS", "OUTRAS/COBRANÇA/DUPLICATAS"),
        nota("Abre_X312_TRANSP", "X312_TRANSP", "OUTRAS/TRANSPORTE/TRANSPORTADORA"),
        nota("Abre_X313_TRANSP_RETICMS", "X313_TRANSP_RETICMS", "OUTRAS/TRANSPORTE/RETENÇÕES ICMS"),
        nota("Abre_X314_TRANSP_REBOQUE", "X314_TRANSP_REBOQUE", "OUTRAS/TRANSPORTE/REBOQUES"),
        nota("Abre_X315_TRANSP_VOL", "X315_TRANSP_VOL", "OUTRAS/TRANSPORTE/VOLUMES"),
        nota("Abre_X316_TRANSP_VOL_LACRES", "X316_TRANSP_VOL_LACRES", "OUTRAS/TRANSPORTE/LACRES"),
        nota("Abre_X301_ICMSTOT", "X301_ICMSTOT", "OUTRAS/TOTAIS/TOTAIS ICMS"),
        nota("Abre_X330_INFADFISCO", "X330_INFADFISCO", "OUTRAS/OUTROS/INF_AD_FISCO"),
        nota("Abre_X331_INFCPL", "X331_INFCPL", "OUTRAS/OUTROS/INF_CPL"),
        nota("Abre_X332_OBSCONT", "X332_OBSCONT", "OUTRAS/OUTROS/OBSCONT"),
        nota("Abre_X333_OBSFISCO", "X333_OBSFISCO", "OUTRAS/OUTROS/OBS FISCO"),
        nota("Nota_X112_PROD_DI", "X112_PROD_DI", "OUTRAS/D.I."),
        nota("Nota_X113_PROD_DI_ADI", "X113_PROD_DI_ADI", "OUTRAS/D.I."),
        // The item page.
        item("Abre_X112_PROD_DI", "X112_PROD_DI", nfe, prod, "DECLAR.IMPORT. (DI)", 250),
        item("Abre_X113_PROD_DI_ADI", "X113_PROD_DI_ADI", {"CODIGODI", F::Declaracao}, {}, "DECLAR.IMPORT. (DI)", 250),
        item("Abre_X114_PROD_VEICPROD", "X114_PROD_VEICPROD", prod, {}, "PROD.VEIC", 250),
        item("Abre_X115_PROD_MED", "X115_PROD_MED", prod, {}, "MEDICAM", 250),
        item("Abre_X116_PROD_ARMA", "X116_PROD_ARMA", prod, {}, "ARMA", 250),
        item("Abre_X117_PROD_COMB", "X117_PROD_COMB", prod, {}, "COMBUSTÍVEL", 250),
        item("Abre_X118_PROD_COMB_CIDE", "X118_PROD_COMB_CIDE", {"CODIGOCOMB", F::Combustivel}, {}, "COMBUSTÍVEL", 250),
        item("Abre_X119_INFADPROD", "X119_INFADPROD", nfe, prod, "INF.ADC.PRODS", 250),
        item("Abre_X151_ICMS00", "X151_ICMS00", nfe, iddet, "IMPOSTOS/ICMS/ICMS NORMAL/ICMS 00"),
        item("Abre_X152_ICMS10", "X152_ICMS10", nfe, iddet, "IMPOSTOS/ICMS/ICMS NORMAL/ICMS 10"),
        item("Abre_X153_ICMS20", "X153_ICMS20", nfe, iddet, "IMPOSTOS/ICMS/ICMS NORMAL/ICMS 20"),
        item("Abre_X154_ICMS30", "X154_ICMS30", nfe, iddet, "IMPOSTOS/ICMS/ICMS NORMAL/ICMS 30"),
        item("Abre_X155_ICMS40", "X155_ICMS40", nfe, iddet, "IMPOSTOS/ICMS/ICMS NORMAL/ICMS 40"),
        item("Abre_X156_ICMS51", "X156_ICMS51", nfe, iddet, "IMPOSTOS/ICMS/ICMS NORMAL/ICMS 51"),
        item("Abre_X157_ICMS60", "X157_ICMS60", nfe, iddet, "IMPOSTOS/ICMS/ICMS NORMAL/ICMS 60"),
        item("Abre_X158_ICMS70", "X158_ICMS70", nfe, iddet, "IMPOSTOS/ICMS/ICMS NORMAL/ICMS 70"),
        item("Abre_X159_ICMS90", "X159_ICMS90", nfe, iddet, "IMPOSTOS/ICMS/ICMS NORMAL/ICMS 90"),
        item("Abre_X160_ICMSPART", "X160_ICMSPART", nfe, iddet, "IMPOSTOS/ICMS/ICMS NORMAL/ICMS PART."),
        item("Abre_X161_ICMSST", "X161_ICMSST", nfe, iddet, "IMPOSTOS/ICMS/ICMS NORMAL/ICMS ST"),
        item("Abre_X171_ICMSSN101", "X171_ICMSSN101", nfe, iddet, "IMPOSTOS/ICMS/ICMS SIMPLES NACIONAL/ICMS SN 101"),
        item("Abre_X172_ICMSSN102", "X172_ICMSSN102", nfe, iddet, "IMPOSTOS/ICMS/ICMS SIMPLES NACIONAL/ICMS SN 102"),
        item("Abre_X173_ICMSSN201", "X173_ICMSSN201", nfe, iddet, "IMPOSTOS/ICMS/ICMS SIMPLES NACIONAL/ICMS SN 201"),
        item("Abre_X174_ICMSSN202", "X174_ICMSSN202", nfe, iddet, "IMPOSTOS/ICMS/ICMS SIMPLES NACIONAL/ICMS SN 202"),
        item("Abre_X175_ICMSSN500", "X175_ICMSSN500", nfe, iddet, "IMPOSTOS/ICMS/ICMS SIMPLES NACIONAL/ICMS SN 500"),
        item("Abre_X176_ICMSSN900", "X176_ICMSSN900", nfe, iddet, "IMPOSTOS/ICMS/ICMS SIMPLES NACIONAL/ICMS SN 900"),
        item("Abre_X150_DET_ICMS", "X150_DET_ICMS", chaveItem, {}, "IMPOSTOS/ICMS/ICMS REUNIDO", 150),
        item("Abre_X180_IPI", "X180_IPI", nfe, chaveItem, "IMPOSTOS/IPI"),
        item("Abre_X190_II", "X190_II", nfe, prod, "IMPOSTOS/IIMP. IMPORTAÇÃO (II)"),
        item("Abre_X201_ISSQN", "X201_ISSQN", nfe, prod, "IMPOSTOS/ISSQN"),
    };
    return r;
}

// ============================================================== construction

TFrExibeNfeFbTxt2::TFrExibeNfeFbTxt2(Tdmxmlfb2* modulo, QWidget* parent) : QDialog(parent), modulo_(modulo) {
    setObjectName(QStringLiteral("FrExibeNfeFbTxt2"));
    // CustomizeWindowHint turns off the default title bar hints, so the buttons wanted have to be
    // listed; no minimise button is asked for.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMaximizeButtonHint);
    auto* raiz = new QVBoxLayout(this);
    auto* caixa = new QGroupBox(QStringLiteral(" DADOS DA NOTA "), this);
    caixa->setObjectName(QStringLiteral("GroupBox1"));
    auto* lc = new QVBoxLayout(caixa);
    DBGridCab = new ui::DBGrid(caixa);
    DBGridCab->setObjectName(QStringLiteral("DBGridCab"));
    DBGridCab->setMaximumHeight(80);
    lc->addWidget(DBGridCab);
    raiz->addWidget(caixa);

    PageControl1 = new ui::PageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    raiz->addWidget(PageControl1, 1);
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    PageControl1->addPage(TabSheet1, QStringLiteral("NOTA"));
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addPage(TabSheet2, QStringLiteral("ÍTEM"));
    // Both sheets must exist by now, as the two builders put their layouts on them. The builders
    // also fill grades_, which the later loading and releasing steps look up.
    ConstroiVisaoNota();
    ConstroiItem();
    // The code itself moves between the two sheets: ExibeDetalhesItem switches to TabSheet2 and
    // LiberaGradesItem switches back.
    Rotinasgerais::EscondeAbas(PageControl1);
    PageControl1->setActivePage(TabSheet1);

    // Mostra runs the dialog through this callable. The maximised flag is added to the current
    // window state, so other state flags survive, and exec() returns only when the dialog is
    // closed, which keeps the queries open for as long as the grids are on view.
    MostraModal = [this] {
        setWindowState(windowState() | Qt::WindowMaximized);
        return exec();
    };
}

TFrExibeNfeFbTxt2::~TFrExibeNfeFbTxt2() {
    // An exception leaving a destructor would end the program, so failures while releasing are
    // swallowed. The grids can still be used here, because Qt deletes child widgets later, in the
    // base class destructor.
    try {
        LiberaGrades();
    } catch (...) {
    }
    // Another instance may be the registered one; its pointer must then be left alone.
    if (FrExibeNfeFbTxt2 == this) FrExibeNfeFbTxt2 = nullptr;
}

// A module passed to the constructor wins; otherwise the shared Dmxmlfb2() is asked for at each
// call and not remembered in modulo_.
Tdmxmlfb2& TFrExibeNfeFbTxt2::Modulo() const { return modulo_ ? *modulo_ : Dmxmlfb2(); }

// Walks a path of tab captions and returns the page at its end, creating whatever is missing on
// the way, so it serves both to build and to look up. For "OUTRAS/TRANSPORTE/LACRES" it finds or
// adds OUTRAS in raiz, then TRANSPORTE in the page control inside OUTRAS, then LACRES one level
// down. Captions must match exactly, accents included, or a second page appears; a caption cannot
// contain a slash.
QWidget* TFrExibeNfeFbTxt2::Pagina(ui::PageControl* raiz, const QString& caminho) {
    const QStringList partes = caminho.split(QLatin1Char('/'));
    ui::PageControl* pc = raiz;
    QWidget* pagina = nullptr;
    for (int i = 0; i < partes.size(); ++i) {
        pagina = nullptr;
        for (int p = 0; p < pc->PageCount(); ++p)
            if (pc->tabText(p) == partes.at(i)) pagina = pc->Pages(p);
        if (!pagina) {
            pagina = new QWidget;
            pagina->setObjectName(QStringLiteral("Pagina_") + partes.mid(0, i + 1).join(QLatin1Char('_')));
            // Callers rely on this layout: NovaGrade adds to it, and other code casts it to
            // QVBoxLayout.
            new QVBoxLayout(pagina);
            pc->addPage(pagina, partes.at(i));
        }
        // Stops before a page control is added, so the last page of the path stays free for grids
        // and labels.
        if (i + 1 == partes.size()) break;
        // A page with sub-pages holds one page control.
        auto* sub = pagina->findChild<ui::PageControl*>(QString(), Qt::FindDirectChildrenOnly);
        // Created at the first path that goes below this page, with the page as its parent, so
        // that later paths with the same beginning find it among the direct children.
        if (!sub) {
            sub = new ui::PageControl(pagina);
            sub->setObjectName(pagina->objectName() + QStringLiteral("_Paginas"));
            pagina->layout()->addWidget(sub);
        }
        pc = sub;
    }
    return pagina;
}

namespace {

// Stacks a captioned grid below whatever the page already holds. Two routines naming the same page
// therefore share it, as Nota_X112_PROD_DI and Nota_X113_PROD_DI_ADI do on OUTRAS/D.I. The page
// must already have a layout.
ui::DBGrid* NovaGrade(QWidget* pagina, const QString& nome, const QString& legenda) {
    auto* rotulo = new QLabel(legenda, pagina);
    auto* g = new ui::DBGrid(pagina);
    g->setObjectName(nome);
    rotulo->setBuddy(g);
    pagina->layout()->addWidget(rotulo);
    pagina->layout()->addWidget(g);
    return g;
}

}  // namespace

void TFrExibeNfeFbTxt2::ConstroiVisaoNota() {
    auto* l = new QVBoxLayout(TabSheet1);
    BitBtn2 = Botao(TabSheet1, QStringLiteral("BitBtn2"), QStringLiteral("&Retorna"));
    Button13 = Botao(TabSheet1, QStringLiteral("Button13"), QStringLiteral("ver arquivo XML"));
    auto* topo = new QHBoxLayout;
    topo->addWidget(BitBtn2);
    topo->addWidget(Button13);
    topo->addStretch(1);
    l->addLayout(topo);
    PaginasNota = new ui::PageControl(TabSheet1);
    PaginasNota->setObjectName(QStringLiteral("PaginasNota"));
    l->addWidget(PaginasNota, 1);
    // All pages are made first to fix the tab order; the Pagina calls below then only look them
    // up. Left to the routines, OUTRAS would come before PESSOAS, because the NFREF tables lead
    // the family.
    for (const char* p : kPaginasNota) Pagina(PaginasNota, QString::fromUtf8(p));

    DBGridXml = NovaGrade(Pagina(PaginasNota, QStringLiteral("DADOS DA NFE/DADOS DO XML")), QStringLiteral("DBGridXml"),
                          QStringLiteral("X000_ARQXML"));
    DBGridIde = NovaGrade(Pagina(PaginasNota, QString::fromUtf8("DADOS DA NFE/PORÇÃO IDE")), QStringLiteral("DBGridIde"),
                          QStringLiteral("X001_IDE"));
    // Seventeen name and value labels under "TELA DADOS DO XML".
    QWidget* tela = Pagina(PaginasNota, QStringLiteral("DADOS DA NFE/TELA DADOS DO XML"));
    tela->layout()->addWidget(inicial::Titulo(tela, QStringLiteral("TELA DADOS DO XML")));
    auto* grade = new QGridLayout;
    // Index i ties together the column name, its caption and its value label; AbreCabecalho uses
    // the same index to fill the values. The label arrays must therefore have room for all entries
    // of kCamposCab.
    for (int i = 0; i < int(kCamposCab.size()); ++i) {
        NomesCab[size_t(i)] = inicial::Rotulo(tela, QStringLiteral("LabelNome%1").arg(i + 1), QLatin1String(kCamposCab[size_t(i)]));
        ValoresCab[size_t(i)] = inicial::Rotulo(tela, QStringLiteral("LabelValor%1").arg(i + 1));
        // Lets the user mark a value, such as a CNPJ, and copy it.
        ValoresCab[size_t(i)]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        NomesCab[size_t(i)]->setBuddy(ValoresCab[size_t(i)]);
        grade->addWidget(NomesCab[size_t(i)], i, 0);
        grade->addWidget(ValoresCab[size_t(i)], i, 1);
    }
    grade->setColumnStretch(1, 1);
    static_cast<QVBoxLayout*>(tela->layout())->addLayout(grade);
    static_cast<QVBoxLayout*>(tela->layout())->addStretch(1);

    for (const Rotina& r : Rotinas()) {
        // Item routines belong to ConstroiItem. Abre_X001_IDE has no page and gets no grid here;
        // its rows are shown in DBGridIde when a note has no key.
        if (r.item || !r.pagina) continue;
        const QString nome = QString::fromLatin1(r.nome);
        QWidget* pagina = Pagina(PaginasNota, QString::fromUtf8(r.pagina));
        const QString legenda = nome == QLatin1String("Nota_X113_PROD_DI_ADI") ? QStringLiteral("A.D.I")
                                                                              : QString::fromLatin1(r.tabela);
        // The product grid gets the object name DBGrid11, but its key in grades_ remains the
        // routine name, which is what Grade expects.
        ui::DBGrid* g = NovaGrade(pagina, nome == QLatin1String("Abre_X111_PROD") ? QStringLiteral("DBGrid11") : nome, legenda);
        // X112_PROD_DI and X113_PROD_DI_ADI are shown on the note page and on the item page. Their
        // Nota_ and Abre_ names keep the two grids and queries apart, so opening an item does not
        // replace the note's rows.
        grades_[nome] = g;
    }
    // at() throws if Abre_X111_PROD is ever dropped from the family or loses its page, so the
    // constructor fails there and no null grid is connected.
    DBGrid11 = grades_.at(QStringLiteral("Abre_X111_PROD"));
    // Handlers that open queries can throw, and Qt does not support exceptions passing out of a
    // slot, so they are called through janela::Protege.
    connect(DBGrid11, &QAbstractItemView::doubleClicked, this, [this] { janela::Protege([this] { DBGrid11DblClick(); }); });

    // Any table of the store.
    QWidget* qualquer = Pagina(PaginasNota, QStringLiteral("QUALQUER TABELA"));
    auto* lq = new QHBoxLayout;
    auto* esquerda = new QVBoxLayout;
    ListBox1 = new QListWidget(qualquer);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setMaximumWidth(260);
    auto* rotuloLista = new QLabel(QStringLiteral("Tabelas (duplo clique: linhas da nota)"), qualquer);
    rotuloLista->setBuddy(ListBox1);
    esquerda->addWidget(rotuloLista);
    esquerda->addWidget(ListBox1, 1);
    auto* examina = new QGroupBox(QStringLiteral(" examina banco de dados "), qualquer);
    examina->setObjectName(QStringLiteral("GroupBox2"));
    auto* le = new QHBoxLayout(examina);
    auto* rotuloTabela = new QLabel(QStringLiteral("Tabela:"), examina);
    ComboBox1 = new QComboBox(examina);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setMinimumWidth(200);
    rotuloTabela->setBuddy(ComboBox1);
    BitBtn5 = Botao(examina, QStringLiteral("BitBtn5"), QStringLiteral("Abrir"));
    le->addWidget(rotuloTabela);
    le->addWidget(ComboBox1, 1);
    le->addWidget(BitBtn5);
    esquerda->addWidget(examina);
    lq->addLayout(esquerda);
    auto* direita = new QVBoxLayout;
    DBGridTabela = new ui::DBGrid(qualquer);
    DBGridTabela->setObjectName(QStringLiteral("DBGridTabela"));
    auto* rotuloResultado = new QLabel(QStringLiteral("Linhas da tabela"), qualquer);
    rotuloResultado->setBuddy(DBGridTabela);
    direita->addWidget(rotuloResultado);
    direita->addWidget(DBGridTabela, 1);
    lq->addLayout(direita, 1);
    static_cast<QVBoxLayout*>(qualquer->layout())->addLayout(lq, 1);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { janela::Protege([this] { ListBox1DblClick(); }); });
    connect(BitBtn5, &QPushButton::clicked, this, [this] { janela::Protege([this] { BitBtn5Click(); }); });

    DBGridImportacao = NovaGrade(Pagina(PaginasNota, QString::fromUtf8("IMPORTAÇÃO")), QStringLiteral("DBGridImportacao"),
                                 QStringLiteral("X000_0_IMPXML"));

    // This one only calls reject(), which ends exec() and lets Mostra go on to release the grids.
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(Button13, &QPushButton::clicked, this, [this] { janela::Protege([this] { Button13Click(); }); });
}

void TFrExibeNfeFbTxt2::ConstroiItem() {
    auto* l = new QVBoxLayout(TabSheet2);
    auto* topo = new QHBoxLayout;
    QLabel* titulo = inicial::Titulo(TabSheet2, QStringLiteral("DETALHES DA NOTA - ITEM DE DETALHES "));
    BitBtn1 = Botao(TabSheet2, QStringLiteral("BitBtn1"), QStringLiteral("&Retorna"));
    Button1 = Botao(TabSheet2, QStringLiteral("Button1"), QStringLiteral("ver arquivo XML"));
    topo->addWidget(titulo);
    topo->addWidget(BitBtn1);
    topo->addWidget(Button1);
    topo->addStretch(1);
    l->addLayout(topo);
    DBGridItem = new ui::DBGrid(TabSheet2);
    DBGridItem->setObjectName(QStringLiteral("DBGridItem"));
    DBGridItem->setMaximumHeight(80);
    titulo->setBuddy(DBGridItem);
    l->addWidget(DBGridItem);
    PaginasItem = new ui::PageControl(TabSheet2);
    PaginasItem->setObjectName(QStringLiteral("PaginasItem"));
    l->addWidget(PaginasItem, 1);
    // Fixes the tab order before the routines below add the remaining ICMS pages.
    for (const char* p : kPaginasItem) Pagina(PaginasItem, QString::fromUtf8(p));
    for (const Rotina& r : Rotinas()) {
        if (!r.item) continue;
        const QString nome = QString::fromLatin1(r.nome);
        // A routine whose rows depend on another shares its page: the additions are stacked under
        // the declarations, and X118_PROD_COMB_CIDE under X117_PROD_COMB.
        grades_[nome] = NovaGrade(Pagina(PaginasItem, QString::fromUtf8(r.pagina)), nome, QString::fromLatin1(r.tabela));
    }
    connect(BitBtn1, &QPushButton::clicked, this, [this] { janela::Protege([this] { BitBtn1Click(); }); });
    connect(Button1, &QPushButton::clicked, this, [this] { janela::Protege([this] { Button1Click(); }); });
}

// Looks up by routine name and gives null for an unknown one, and also for Abre_X001_IDE, which
// has no grid in grades_.
ui::DBGrid* TFrExibeNfeFbTxt2::Grade(const QString& rotina) const {
    const auto it = grades_.find(rotina);
    return it == grades_.end() ? nullptr : it->second;
}

// ================================================================== family

ui::DataSource* TFrExibeNfeFbTxt2::AbreRotina(const QString& rotina, const QStringList& codigos) {
    // Opens the table of a routine, pairing codigos with its conditions by position.
    // Abre_X151_ICMS00 with codes a and b becomes SELECT * FROM X151_ICMS00 WHERE CODIGONFE = a
    // AND IDDET = b, each code first passing through InteiroSql. The returned data source stays
    // owned by proprias_ and must not be used after LiberaGrades.
    const Rotina* r = nullptr;
    for (const Rotina& x : Rotinas())
        if (rotina == QLatin1String(x.nome)) r = &x;
    // Thrown outside the try block, so the message does not get the routine prefix twice.
    if (!r) throw ErroConsulta(QStringLiteral("ERRO ROTINA TFrExibeNfeFbTxt2::") + rotina + QStringLiteral("\nrotina desconhecida"));
    try {
        // There is one query per routine, reused while the showing lasts. Opening the same routine
        // again replaces the rows behind the data source returned earlier, so a routine cannot
        // show two selections at once.
        std::unique_ptr<Propria>& p = proprias_[rotina];
        if (!p) {
            Tdmxmlfb2& m = Modulo();
            p = std::make_unique<Propria>();
            p->query = std::make_unique<fb::Query>(m.db, &m.tr);
            p->query->setObjectName(rotina);
            p->fonte = std::make_unique<ui::DataSource>(p->query.get());
        }
        fb::Query& q = *p->query;
        // The query may still be open on the previous note or item; it is closed before its SQL is
        // replaced.
        q.Close();
        QStringList linhas{QStringLiteral("SELECT "), QStringLiteral("* "),
                           QStringLiteral("FROM ") + QLatin1String(r->tabela)};
        // Stops at the first condition without a column. value() gives an empty string when
        // codigos is too short, so a missing code does not fail here but reaches InteiroSql empty.
        // Table and column names enter the SQL as they stand and must come from the Rotinas table.
        for (size_t i = 0; i < r->condicoes.size() && r->condicoes[i].coluna; ++i)
            linhas << (i == 0 ? QStringLiteral("WHERE ") : QStringLiteral("AND ")) + QLatin1String(r->condicoes[i].coluna) +
                          QStringLiteral(" = ") + consulta::InteiroSql(codigos.value(int(i)));
        q.SQL().clear();
        q.SQL() << linhas;
        q.Open();
        return p->fonte.get();
    } catch (const std::exception& e) {
        // Puts the routine's name before the cause, so that a message coming from one of some
        // fifty similar queries tells which table failed.
        throw ErroConsulta(QStringLiteral("ERRO ROTINA TFrExibeNfeFbTxt2::") + rotina + QLatin1Char('\n') + TextoDoErro(e));
    }
}

// The width limit comes after the binding so that it works on the columns of the new data. With a
// limit of 250 it is applied; with 0, as for X320_FATURAS, the widths are left alone.
void TFrExibeNfeFbTxt2::Liga(ui::DBGrid* grade, ui::DataSource* ds, int limite) {
    grade->setDataSource(ds);
    if (limite > 0) Rotinasgerais::LimitaLarguraColsDBGrid(grade, limite);
}

QString TFrExibeNfeFbTxt2::CodigoDaGrade(ui::DBGrid* grade, const char* campo) const {
    // Reads a field from the current row of the grid's query. A null grid, a grid without data
    // source, a closed query and a query at its end all give an empty string, which callers take
    // as "no row".
    fb::Query* q = grade && grade->dataSource() ? grade->DataSet() : nullptr;
    if (!q || !q->Active() || q->Eof()) return QString();
    return q->FieldByName(QLatin1String(campo)).AsString();
}

// ================================================================= showing

void TFrExibeNfeFbTxt2::Execute(const QString& chave) { Mostra(Forma::PelaChave, chave); }

// Errors reach the caller as they were thrown; Mostra adds its prefix only when showing by key.
void TFrExibeNfeFbTxt2::ExecutePeloCodigo(const QString& codigoNfe) { Mostra(Forma::PeloCodigo, codigoNfe); }

void TFrExibeNfeFbTxt2::ExecuteImportacaoNota(const QString&, const QString& codigoNfe, const QString&) {
    // Adds the prefix here because Mostra leaves errors of the PeloCodigo form untouched, so it
    // appears once.
    try {
        Mostra(Forma::PeloCodigo, codigoNfe);
    } catch (const std::exception& e) {
        throw ErroConsulta(QStringLiteral("ERRO ROTINA TFrExibeNfeFbTxt2::Execute( AnsiString ):\n ") + TextoDoErro(e));
    }
}

void TFrExibeNfeFbTxt2::Mostra(Forma forma, const QString& valor) {
    // One showing from start to end: open the database, settle which note is meant, load it, run
    // the dialog and release. The code after it only decides whether an error gets a prefix.
    auto mostra = [&] {
        try {
            if (!Modulo().AbreBancoSeFechado()) throw ErroConsulta(Modulo().MensagemFalha);
            // The same window can be shown again, so what the previous note left is dropped first.
            // CarregaNota depends on this, because it treats an empty CodigoNfe as "take the first
            // copy of the key".
            Chave.clear();
            CodigoImportacao.clear();
            CodigoNfe.clear();
            if (forma == Forma::PelaChave) {
                Chave = valor;
            } else {
                // The note of the code itself, whether it has a key or not.
                fb::Query* q = AbreRotina(QStringLiteral("Abre_X001_IDE"), {valor})->DataSet();
                // If the code has no row, both strings stay empty and CarregaNota binds nothing to
                // DBGridIde.
                if (!q->Eof()) {
                    CodigoNfe = q->FieldByName(QStringLiteral("CODIGONFE")).AsString();
                    // An ID made only of blanks becomes empty here, and the note is then treated
                    // as one without a key.
                    Chave = q->FieldByName(QStringLiteral("ID")).AsString().trimmed();
                }
                // The row was needed only for its two values. For a note without a key,
                // CarregaNota opens this same routine again to fill DBGridIde.
                q->Close();
            }
            setWindowTitle(Rotinasgerais::TextoVersao());
            CarregaNota();
            MostraModal();
        } catch (...) {
            // A failure halfway through loading leaves some grids bound, so they are released
            // before the error goes on unchanged.
            LiberaGrades();
            throw;
        }
        LiberaGrades();
    };
    if (forma == Forma::PeloCodigo) {
        mostra();
        return;
    }
    try {
        mostra();
    } catch (const std::exception& e) {
        throw ErroConsulta(QStringLiteral("ERRO ROTINA TFrExibeNfeFbTxt2::Execute( AnsiString ):\n ") + TextoDoErro(e));
    }
}

// Fills the note page. The identification rows come first because they can settle CodigoNfe, which
// the header, the XML row and the routines of the family all filter by.
void TFrExibeNfeFbTxt2::CarregaNota() {
    Tdmxmlfb2& m = Modulo();
    PageControl1->setActivePage(TabSheet1);
    // The identification rows: every copy of the key, the shown note's row
    // current. A note without key shows its own row.
    consulta::QueryPool::LiberaGrade(DBGridIde);
    if (!Chave.isEmpty()) {
        Liga(DBGridIde, m.CsIdePelaChave(Chave), 300);
        fb::Query* q = DBGridIde->DataSet();
        // Suppose a key has copies with codes 40 and 57, in that order. Shown by key, CodigoNfe is
        // still empty and becomes 40; shown by code 57, it is already set and the cursor moves to
        // the row of 57.
        if (CodigoNfe.isEmpty()) {
            q->First();
            if (!q->Eof()) CodigoNfe = q->FieldByName(QStringLiteral("CODIGONFE")).AsString();
        } else {
            q->Locate(QStringLiteral("CODIGONFE"), CodigoNfe.toLongLong());
        }
    } else if (!CodigoNfe.isEmpty()) {
        Liga(DBGridIde, AbreRotina(QStringLiteral("Abre_X001_IDE"), {CodigoNfe}), 300);
    }
    // Must follow the positioning above: it reads the current row, and another copy of the key may
    // belong to a different import.
    CodigoImportacao = CodigoDaGrade(DBGridIde, "CODIMPORTACAO");

    AbreCabecalho(CodigoNfe);

    consulta::QueryPool::LiberaGrade(DBGridImportacao);
    Liga(DBGridImportacao, m.AbreRegistroPeloCodigo(CodigoImportacao), 300);
    consulta::QueryPool::LiberaGrade(DBGridXml);
    Liga(DBGridXml, m.AbreX000_ARQXML(CodigoNfe), 600);

    // Same filter as in ConstroiVisaoNota, so a grid exists for each routine that passes it. One
    // code is enough, as note routines have a single condition.
    for (const Rotina& r : Rotinas()) {
        if (r.item || !r.pagina) continue;
        ui::DBGrid* g = Grade(QLatin1String(r.nome));
        consulta::QueryPool::LiberaGrade(g);
        Liga(g, AbreRotina(QLatin1String(r.nome), {CodigoNfe}), r.limite);
    }

    // The store's tables named like X001_IDE or X000_0_IMPXML.
    QStringList tabelas;
    m.ObtemNomesTabelas(tabelas);
    // Emptied first, or a second showing would list the tables twice. A name is taken when it
    // starts with X and its fifth character is an underscore: X001_IDE passes, XNOTA does not. The
    // length test comes first so that at(4) exists.
    ListBox1->clear();
    ComboBox1->clear();
    for (const QString& t : tabelas)
        if (t.size() >= 5 && t.at(0) == QLatin1Char('X') && t.at(4) == QLatin1Char('_')) {
            ListBox1->addItem(text::TextoParaJanela(t));
            ComboBox1->addItem(text::TextoParaJanela(t));
        }

    QWidget* dados = Pagina(PaginasNota, QStringLiteral("DADOS DA NFE"));
    PaginasNota->setActivePage(dados);
    Pagina(PaginasNota, QStringLiteral("DADOS DA NFE/DADOS DO XML"));
    // Returns to the first sub-page, since the previous showing may have ended on another one.
    if (auto* sub = dados->findChild<ui::PageControl*>(QString(), Qt::FindDirectChildrenOnly)) sub->setActivePageIndex(0);
}

// The grid and the value labels are filled from the same query, so they show the same note.
void TFrExibeNfeFbTxt2::AbreCabecalho(const QString& codigoNfe) {
    consulta::QueryPool::LiberaGrade(DBGridCab);
    Liga(DBGridCab, Modulo().AbreCabNota(codigoNfe), 200);
    fb::Query* q = DBGridCab->DataSet();
    q->First();
    // When there is no header row the labels are set to empty text; otherwise they would keep the
    // values of the note shown before.
    for (size_t i = 0; i < kCamposCab.size(); ++i)
        ValoresCab[i]->setText(
            text::TextoParaJanela(q->Eof() ? QString() : q->FieldByName(QLatin1String(kCamposCab[i])).AsString()));
}

// Fills the item page for the product row that is current in DBGrid11. The codes are read once at
// the start and then handed out to the routines according to the source each condition names.
void TFrExibeNfeFbTxt2::ExibeDetalhesItem() {
    Tdmxmlfb2& m = Modulo();
    const QString nota = CodigoDaGrade(DBGrid11, "CODIGONFE");
    const QString chaveItem = CodigoDaGrade(DBGrid11, "CODIGO");
    const QString numero = CodigoDaGrade(DBGrid11, "IDDET");
    const QString nItem = CodigoDaGrade(DBGrid11, "NITEM");
    consulta::QueryPool::LiberaGrade(DBGridItem);
    Liga(DBGridItem, m.CsItensDaNota(nota, chaveItem, nItem), 200);
    for (const Rotina& r : Rotinas()) {
        if (!r.item) continue;
        const QString nome = QLatin1String(r.nome);
        ui::DBGrid* g = Grade(nome);
        // Codes are added in the order of the conditions, because AbreRotina matches them by
        // position. Abre_X180_IPI gets the note code and then the row's CODIGO; Abre_X151_ICMS00
        // gets the note code and then IDDET.
        QStringList codigos;
        bool semLinhaSuperior = false;
        for (const Condicao& c : r.condicoes) {
            if (!c.coluna) break;
            switch (c.fonte) {
                case Fonte::Nota: codigos << nota; break;
                case Fonte::ChaveItem: codigos << chaveItem; break;
                case Fonte::NumeroItem: codigos << numero; break;
                // The additions of the item's first declaration and the
                // contribution of its first fuel row.
                case Fonte::Declaracao:
                    // Works only because the declarations were opened earlier in this same loop,
                    // so their grid already stands on the first row of this item.
                    codigos << CodigoDaGrade(Grade(QStringLiteral("Abre_X112_PROD_DI")), "CODIGO");
                    semLinhaSuperior = codigos.last().isEmpty();
                    break;
                case Fonte::Combustivel:
                    codigos << CodigoDaGrade(Grade(QStringLiteral("Abre_X117_PROD_COMB")), "CODIGO");
                    // Without a fuel row there is no code to filter by, so the dependent query is
                    // not opened.
                    semLinhaSuperior = codigos.last().isEmpty();
                    break;
            }
        }
        // Released before the skip below, so that a grid left without an upper row does not go on
        // showing the previous item's data.
        consulta::QueryPool::LiberaGrade(g);
        if (semLinhaSuperior) continue;
        Liga(g, AbreRotina(nome, codigos), r.limite);
    }
    // Switched only after all queries have opened; if one throws, the user stays on the note page.
    PageControl1->setActivePage(TabSheet2);
    PaginasItem->setActivePage(Pagina(PaginasItem, QStringLiteral("IMPOSTOS")));
}

// Serves both the return button and the full release. The grids of the note page stay bound here,
// and the item queries remain in proprias_, where the next item opened reuses them.
void TFrExibeNfeFbTxt2::LiberaGradesItem() {
    consulta::QueryPool::LiberaGrade(DBGridItem);
    for (const Rotina& r : Rotinas())
        if (r.item) consulta::QueryPool::LiberaGrade(Grade(QLatin1String(r.nome)));
    PageControl1->setActivePage(TabSheet1);
}

// Runs at the end of each showing and again in the destructor, so it must also work when nothing
// is open.
void TFrExibeNfeFbTxt2::LiberaGrades() {
    ComboBox1->clear();
    LiberaGradesItem();
    for (ui::DBGrid* g : {DBGridCab, DBGridIde, DBGridImportacao, DBGridXml, DBGridTabela})
        consulta::QueryPool::LiberaGrade(g);
    for (const Rotina& r : Rotinas())
        if (!r.item && r.pagina) consulta::QueryPool::LiberaGrade(Grade(QLatin1String(r.nome)));
    // The viewer's own queries live for one showing.
    for (auto& [nome, p] : proprias_) {
        // The grids were released above, so the queries can now be closed and then destroyed
        // together with their data sources.
        if (p->query) p->query->Close();
    }
    // The next showing builds its queries anew, on the database and transaction that Modulo()
    // gives at that time.
    proprias_.clear();
}

void TFrExibeNfeFbTxt2::VerArquivoXml(const QString& chave) {
    // A note without key is found by its code.
    if (chave.isEmpty() && !CodigoNfe.isEmpty())
        Modulo().ExibeArquivoXmlDaNota(CodigoNfe);
    else
        Modulo().ExibeArquivoXmlPelaChave(chave);
}

// ================================================================ handlers

void TFrExibeNfeFbTxt2::BitBtn2Click() { reject(); }
// Both XML buttons open the file of the whole note; the one on the item page makes no use of the
// item.
void TFrExibeNfeFbTxt2::Button13Click() { VerArquivoXml(Chave); }
void TFrExibeNfeFbTxt2::DBGrid11DblClick() { ExibeDetalhesItem(); }
void TFrExibeNfeFbTxt2::BitBtn1Click() { LiberaGradesItem(); }
void TFrExibeNfeFbTxt2::Button1Click() { VerArquivoXml(Chave); }

void TFrExibeNfeFbTxt2::ListBox1DblClick() {
    QListWidgetItem* selecionado = ListBox1->currentItem();
    // A list can have a current item that is not selected, for instance after a deselection, so
    // both are checked.
    if (!selecionado || !selecionado->isSelected()) {
        ui::ShowMessage(QString::fromUtf8("nenhum ítem selecionado"));
        return;
    }
    consulta::QueryPool::LiberaGrade(DBGridTabela);
    // Passes the code from the current row of DBGridIde, not CodigoNfe, so the rows asked for
    // follow the copy that is current there.
    DBGridTabela->setDataSource(Modulo().AbreTabelaXml(selecionado->text(), CodigoDaGrade(DBGridIde, "CODIGONFE")));
}

void TFrExibeNfeFbTxt2::BitBtn5Click() {
    if (ComboBox1->currentText().isEmpty()) {
        ui::ShowMessage(QString::fromUtf8("nenhum ítem selecionado"));
        return;
    }
    // DBGridTabela is shared with the double click on the list, so whatever either of them opened
    // before is released first.
    consulta::QueryPool::LiberaGrade(DBGridTabela);
    // Unlike the double click on the list, no note code is passed along with the table name.
    DBGridTabela->setDataSource(Modulo().AbreTabelaXml(ComboBox1->currentText(), QString()));
}
