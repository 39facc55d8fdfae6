/*
 * Runs one modal dialog that serves as a picker for many lists: a table gives each page number its
 * query, column limit, way of confirming and reaction to title clicks, and the constructor builds
 * the pages from it. A public entry stores its filter, then Escolhe fills the page through
 * Preenche, shows the window, reads the chosen row into a record, text or number, and releases the
 * grids. The button and double-click handlers only decide whether the dialog ends accepted or
 * rejected. The queries come from the global dmarquivosapl module, which has to exist before a
 * page is filled.
 */
#include "queries/TFrConsultaApl.h"

#include "common/RotuloCaminho.h"
#include "common/JanelaSobDemanda.h"
#include "common/ProtegeJanela.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "common/TFrInicialControles.h"
#include "reports/Triagemrelatorios2.h"
#include "records/Geralbrevanton.h"
#include "db/query/Tdmarquivosapl.h"
#include "records/RegistrosReferencia.h"
#include "records/TInfCadContrib.h"
#include "records/TInfMva.h"
#include "records/TInfNcm.h"
#include "records/TInfServico.h"
#include "records/TInfUsuario.h"
#include "records/TInfVistorias.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

// A single global window serves the whole program, so its filters, edit boxes and active sub-pages
// outlast a call. That is why entries set their filter before they open a page and why Preenche
// goes back to the first sub-page of pages 1 and 8.
TFrConsultaApl* FrConsultaApl = nullptr;

TFrConsultaApl& FrConsultaAplJanela() { return JanelaSobDemanda(FrConsultaApl); }

namespace {

// Turns a missing module into an Erro instead of a null dereference. The cleanup in Escolhe does
// not use it but tests the pointer itself, because an exception thrown from a destructor during
// unwinding would end the program.
Tdmarquivosapl& Consultas() {
    if (!dmarquivosapl) throw Rotinasgerais::Erro(QStringLiteral("módulo de consultas da aplicação não criado"));
    return *dmarquivosapl;
}

using C = TFrConsultaApl::Confirma;
using O = TFrConsultaApl::Reordena;
using Janela = TFrConsultaApl;
using M = Tdmarquivosapl;

// The query's current row, when the list has one.
fb::Query* LinhaAtual(ui::DBGrid* grade) {
    ui::DataSource* ds = grade->dataSource();
    fb::Query* q = ds ? ds->DataSet() : nullptr;
    // No source, no query, a closed query and an empty result all become nullptr, so callers need
    // just one test before they read a field or accept. Code that must also handle an empty list,
    // such as the export and the print, takes the DataSet directly instead.
    if (!q || !q->Active() || q->IsEmpty()) return nullptr;
    return q;
}

// The file name the export of a page proposes; nullptr: no export.
const char* NomeExportacao(int pagina) {
    // This switch also decides which pages get an export button, since the constructor asks it for
    // each page. Adding a case is enough to create button and file name, but the page must have a
    // grid: ExportaClick calls through Grade(pagina), which has nothing to offer on pages 4 and
    // 29.
    switch (pagina) {
    case 1: return "OrdensDeServico.CSV";
    case 14: return "EmpresasEstabAplic.csv";
    case 15: return "AI_NF_TE_das_AcoesFiscais.csv";
    case 17: return "ContribSemAcaoFiscal.csv";
    case 18: return "EmpresasDasOss.csv";
    default: return nullptr;
    }
}

}  // namespace

// Each entry holds, in order, the page number, the title, the function that opens the query, the
// column width limit, the way a row is confirmed and what a title click does. Page 3, for example,
// lists the taxpayers of codOs, limits columns to 300, confirms by double click and ignores title
// clicks. The functions receive the window so that they read its filter members at the moment the
// query is opened, not when the table is built.
const std::vector<TFrConsultaApl::Pagina>& TFrConsultaApl::Paginas() {
    static const std::vector<Pagina> p{
        {1, "CONSULTA ORDENS DE SERVIÇOS IMPORTADAS", [](Janela&, M& m, const QString& o) { return m.CsOsImportOs(o); },
         0, C::PerguntaOs, O::Inicio},
        {2, "CADASTRO DE OS-AUDITORES 1", [](Janela&, M& m, const QString& o) { return m.CsOsImportServidores(o); }, 0,
         C::DuploClique, O::Nao},
        {3, "SELECIONA EMPRESA DA OS ",
         [](Janela& j, M& m, const QString& o) { return m.AaContribDaOs(j.codOs, o); }, 300, C::DuploClique, O::Nao},
        {5, "CADASTRO DE PROCESSOS DE VISTORIA  PADRÃO",
         [](Janela&, M& m, const QString& o) { return m.VistProcessosCadPadrao(o); }, 200, C::Processo, O::Nao},
        {7, "SELECIONA DOCUMENTOS PARA INTIMAÇÕES / TERMOS",
         [](Janela&, M& m, const QString& o) { return m.AaCsCadDoctosIntima(o); }, 400, C::Marcadas, O::Nao},
        {8, "", [](Janela&, M& m, const QString& o) { return m.CsOsImportOs(o); }, 400, C::Nenhuma, O::Nao},
        {9, "CADASTRO DE EMPRESAS AUDITORIA antigo",
         [](Janela&, M& m, const QString& o) { return m.CsAuditEmpresas(o); }, 400, C::DuploClique, O::Nao},
        {11, "EMPRESAS DAS OS´s", [](Janela&, M& m, const QString& o) { return m.OsContribuintesOs_2(o); }, 400,
         C::Botoes, O::Inicio},
        {12, "CONSULTA TODAS EMPRESAS/ESTAB/EXERC",
         [](Janela&, M& m, const QString& o) { return m.CsExercicioTodos(o); }, 250, C::DuploClique, O::Inicio},
        {14, "SELECIONA EMPRESAS/ESTAB", [](Janela&, M& m, const QString& o) { return m.CsEmpresaEstab(o); }, 400,
         C::Marcadas, O::Nao},
        {15, "CONSULTA DE AI / NF / TE DAS AÇÕES FISCAIS",
         [](Janela&, M& m, const QString& o) { return m.AudAcoesFiscaisNfAi(QString(), o); }, 400, C::Marcadas,
         O::Inicio},
        {17, "AÇÕES FISCAIS SEM AI/NF/TE",
         [](Janela& j, M& m, const QString& o) {
             // The argument is the inverse of the check box: ticked passes false, unticked passes
             // true. The null test covers the time before the box is built, and then true is
             // passed as well.
             return m.CsAcoesFiscaisQteAiNf(!(j.CheckSomenteSemAcoes && j.CheckSomenteSemAcoes->isChecked()), o);
         },
         300, C::DuploClique, O::Posicao},
        {18, "CONTRIBUINTES DE TODAS AS OS's", [](Janela&, M& m, const QString& o) { return m.OsContribuintesOs_2(o); },
         300, C::Nenhuma, O::Posicao},
        {19, "CONSULTA SUB-ITENS MVAs TODOS", [](Janela&, M& m, const QString& o) { return m.CsMvaSubItensTodos(o); },
         200, C::Nenhuma, O::Nao},
        {20, "CONSULTA ÍTENS MVAs TODOS", [](Janela&, M& m, const QString& o) { return m.CsMvaItensTodos(o); }, 200,
         C::DuploClique, O::Nao},
        {21, "", [](Janela&, M& m, const QString& o) { return m.CsAnexosPaf(o); }, 200, C::Nenhuma, O::Nao},
        {22, "CONSULTA NCM DOS ITENS MVAs TODOS",
         [](Janela& j, M& m, const QString& o) { return m.LikeNcms_MvaItensTodos(j.prefixoNcmItensMva, o); }, 200,
         C::DuploClique, O::Nao},
        {23, "CONTRIBUINTES DA OS - Tab Contribuintes 1",
         [](Janela&, M& m, const QString& o) { return m.OsContribuintesOs_2(o); }, 300, C::DuploClique, O::Nao},
        {24, "CONSULTA ÍTENS MVAs DA VIGÊNCIA",
         [](Janela& j, M& m, const QString& o) { return m.CsItensMvaDaVigencia(j.codVigenciaItensMva, QString(), o); },
         200, C::DuploClique, O::Posicao},
        {25, "CONSULTA NCM´s CADASTRADOS TODOS",
         [](Janela&, M& m, const QString& o) { return m.CsSubItensNcms(QString(), o); }, 200, C::DuploClique, O::Nao},
        {26, "CONSULTA NCM´s REUNE TODOS",
         [](Janela& j, M& m, const QString& o) { return m.CsViewReuneNcms(j.prefixoReuneNcm, o); }, 200,
         C::DuploClique, O::Posicao},
        {27, "CONSULTA CEST´s TODAS AS VIGÊNCIAS", [](Janela&, M& m, const QString& o) { return m.CadCestTodos(o); },
         200, C::DuploClique, O::Nao},
        {30, "CONSULTA GRUPOS DE MVA TODAS AS VIGÊNCIAS",
         [](Janela&, M& m, const QString& o) { return m.CsGruposMva(QString(), o); }, 500, C::DuploClique, O::Nao},
    };
    return p;
}

// The pointer leads into the static table, so it stays valid for the rest of the program. Callers
// must expect nullptr, since some numbers, such as 4, 28 and 29, have a tab sheet but no entry
// here.
const TFrConsultaApl::Pagina* TFrConsultaApl::DefinicaoPagina(int numero) {
    for (const Pagina& p : Paginas())
        if (p.numero == numero) return &p;
    return nullptr;
}

// Builds all pages once, in ascending order, so that a page number can be turned into its widgets
// later. No query is opened here; the grids stay without data until Preenche runs for their page.
TFrConsultaApl::TFrConsultaApl(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrConsultaApl"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowTitleHint);
    auto* raiz = new QVBoxLayout(this);
    LabelCabecalho = new QLabel(QStringLiteral("CONSULTAS NÍVEL DA APLICAÇÃO"), this);
    LabelCabecalho->setObjectName(QStringLiteral("Label1"));
    LabelCabecalho->setAlignment(Qt::AlignHCenter);
    QFont negrito = LabelCabecalho->font();
    negrito.setBold(true);
    LabelCabecalho->setFont(negrito);
    raiz->addWidget(LabelCabecalho);
    PageControl1 = new ui::PageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    raiz->addWidget(PageControl1, 1);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    // The server, then the database's path, elided in the middle.
    StatusBar1->addWidget(new QLabel(StatusBar1), 1);
    StatusBar1->addWidget(new RotuloCaminho(StatusBar1), 1);
    raiz->addWidget(StatusBar1);

    // Each pass first picks dono, the widget that will hold title, list and buttons, and then
    // builds these the same way for every page. On pages 1, 4, 8 and 28 dono is a sub-page,
    // because the tab sheet itself already carries the layout of the inner page control and a
    // QWidget takes only one layout.
    for (int n = 1; n <= NumeroPaginas; ++n) {
        auto* pagina = new QWidget;
        pagina->setObjectName(QStringLiteral("TabSheet%1").arg(n));
        PageControl1->addPage(pagina, QString::number(n));
        const Pagina* def = DefinicaoPagina(n);
        // Page 1 holds its list on the first of its sub-pages.
        QWidget* dono = pagina;
        if (n == 1) {
            auto* l = new QVBoxLayout(pagina);
            PageControl2 = new ui::PageControl(pagina);
            PageControl2->setObjectName(QStringLiteral("PageControl2"));
            l->addWidget(PageControl2);
            // The position in this array is the index other methods use: 0 is the list, 1 the
            // details filled by VerDetalhesOsClick, 2 the page opened by AbreIntimacaoOsClick.
            // Moving a name means changing every setActivePageIndex call on PageControl2, and the
            // Pages calls below.
            const char* sub[] = {"TabSheetOsLista", "TabSheetOsDetalhes", "TabSheetOsIntima", "TabSheetOsTalpo"};
            for (const char* s : sub) {
                auto* w = new QWidget;
                w->setObjectName(QString::fromLatin1(s));
                PageControl2->addPage(w, QString::fromLatin1(s));
            }
            dono = PageControl2->Pages(0);
            ConstroiDetalhesOs(PageControl2->Pages(1));
            ConstroiIntimacaoOs(PageControl2->Pages(2));
        }
        // Page 8: the orders, then the taxpayers of one.
        if (n == 8) {
            auto* l8 = new QVBoxLayout(pagina);
            PageControl8 = new ui::PageControl(pagina);
            PageControl8->setObjectName(QStringLiteral("PageControl8"));
            l8->addWidget(PageControl8);
            for (const char* s : {"TabSheet8_1", "TabSheet8_2"}) {
                auto* w = new QWidget;
                w->setObjectName(QString::fromLatin1(s));
                PageControl8->addPage(w, QString::fromLatin1(s));
            }
            // The orders stay on index 0 and the taxpayers on index 1, which ContribuintesDaOs and
            // RetornaContribuintesOsClick rely on when they switch between the two.
            dono = PageControl8->Pages(0);
            ConstroiContribuintesOs(PageControl8->Pages(1));
        }
        // Page 28: the entry groups beside the association table, then the
        // MVAs of one group.
        if (n == 28) {
            auto* l28 = new QVBoxLayout(pagina);
            PageControl28 = new ui::PageControl(pagina);
            PageControl28->setObjectName(QStringLiteral("PageControl28"));
            l28->addWidget(PageControl28);
            auto* w = new QWidget;
            w->setObjectName(QStringLiteral("TabSheet28_1"));
            PageControl28->addPage(w, QStringLiteral("AGRUPADO DE ENTRADAS"));
            dono = w;
        }
        // Page 4: the ZUF menu, then one result sub-page per query.
        if (n == 4) {
            auto* l4 = new QVBoxLayout(pagina);
            PageControl4 = new ui::PageControl(pagina);
            PageControl4->setObjectName(QStringLiteral("PageControl4"));
            l4->addWidget(PageControl4);
            auto* menu = new QWidget;
            menu->setObjectName(QStringLiteral("TabSheet4_Menu"));
            PageControl4->addPage(menu, QStringLiteral("MENU"));
            dono = menu;
        }
        auto* l = new QVBoxLayout(dono);
        // Only used where the table has no entry for the page; otherwise the title from the table
        // wins. A page that has neither gets an empty label, which Mostra can still fill through
        // its legenda argument when the page has a list.
        const char* tituloProprio = n == 4    ? "CONSULTAS ZUF"
                                    : n == 29 ? "AUTOS E DENUNCIAS PELO ZUF"
                                    : n == 28 ? "TRATA DAS MVAs DOS NCMs DAS ENTRADAS"
                                              : "";
        auto* titulo = inicial::Titulo(dono, QString::fromUtf8(def ? def->titulo : tituloProprio));
        titulo->setObjectName(QStringLiteral("LabelTitulo%1").arg(n));
        l->addWidget(titulo);
        if (n == 7) {
            auto* dica = new QLabel(QStringLiteral("<CTRL+CLIQUE> NAS LINHAS ABAIXOS PARA SELECIONAR"), dono);
            dica->setObjectName(QStringLiteral("LabelDica7"));
            l->addWidget(dica);
        }
        auto* botoesTopo = new QHBoxLayout;
        if (n == 1) {
            BtVerDetalhes = inicial::Botao(dono, QStringLiteral("BtVerDetalhes"), QStringLiteral("Ver detalhes da OS"));
            BtTalpo = inicial::Botao(dono, QStringLiteral("BtTalpo"), QStringLiteral("Seleciona Empresas da OS para Talpo"));
            // What the companies chosen there would feed is not settled.
            BtTalpo->setEnabled(false);
            botoesTopo->addWidget(BtVerDetalhes);
            botoesTopo->addWidget(BtTalpo);
            connect(BtVerDetalhes, &QPushButton::clicked, this, [this] { janela::Protege([this] { VerDetalhesOsClick(); }); });
        }
        if (n == 11) {
            BtEmpresa = inicial::Botao(dono, QStringLiteral("BtEmpresa"), QStringLiteral("Empresa"));
            BtOrdServ = inicial::Botao(dono, QStringLiteral("BtOrdServ"), QStringLiteral("Ord. Serv."));
            botoesTopo->addWidget(BtEmpresa);
            botoesTopo->addWidget(BtOrdServ);
        }
        if (n == 17) {
            CheckSomenteSemAcoes = new QCheckBox(QStringLiteral("Somente Sem Ações"), dono);
            CheckSomenteSemAcoes->setObjectName(QStringLiteral("CheckSomenteSemAcoes"));
            // The box starts ticked, so the first opening of page 17 passes false to its query.
            // This call does not re-run anything, as the handler is connected later and to
            // clicked, which Qt emits for user clicks but not for setChecked.
            CheckSomenteSemAcoes->setChecked(true);
            botoesTopo->addWidget(CheckSomenteSemAcoes);
        }
        if (n == 26) {
            auto* grupo = new QGroupBox(QStringLiteral(" Atribui NCM "), dono);
            grupo->setObjectName(QStringLiteral("GroupBoxAtribuiNcm"));
            auto* lg = new QHBoxLayout(grupo);
            EditAtribuiNcm = new QLineEdit(grupo);
            EditAtribuiNcm->setObjectName(QStringLiteral("EditAtribuiNcm"));
            BtAtribuiNcm = inicial::Botao(grupo, QStringLiteral("BtAtribuiNcm"), QStringLiteral("ATRIBUI"));
            lg->addWidget(EditAtribuiNcm);
            lg->addWidget(BtAtribuiNcm);
            botoesTopo->addWidget(grupo);
            connect(BtAtribuiNcm, &QPushButton::clicked, this,
                    [this] { janela::Protege([this] { AtribuiNcmClick(); }); });
        }
        botoesTopo->addStretch(1);
        l->addLayout(botoesTopo);
        // Pages 4 and 29 hold page controls of their own in place of a list;
        // page 28 has its list beside the association table.
        ui::DBGrid* grade = nullptr;
        if (n == 4) {
            ConstroiZuf(l);
        } else if (n == 29) {
            ConstroiAutos(l, dono);
        } else if (n == 28) {
            grade = new ui::DBGrid(dono);
            grade->setObjectName(QStringLiteral("DBGrid28"));
            ConstroiMvasEntradas(l, dono, grade);
        } else {
            grade = new ui::DBGrid(dono);
            grade->setObjectName(QStringLiteral("DBGrid%1").arg(n));
            // Rows can be marked only on the pages that confirm by marks: 7, 14 and 15. Their
            // results are built from SelectedRows, so a page changed to C::Marcadas in the table
            // gets the marking here but still needs its own select button below.
            if (def && def->confirma == C::Marcadas) grade->setMultiSelect(true);
            l->addWidget(grade, 1);
        }
        auto* botoes = new QHBoxLayout;
        if (n == 7 || n == 14 || n == 15) {
            auto* b = inicial::Botao(dono, QStringLiteral("BtSeleciona%1").arg(n),
                                     n == 7 ? QStringLiteral("&Seleciona") : QStringLiteral("Seleciona"));
            if (n == 7) b->setDefault(true);
            botoes->addWidget(b);
            (n == 7 ? btSeleciona7_ : n == 14 ? btSeleciona14_ : btSeleciona15_) = b;
            connect(b, &QPushButton::clicked, this, [this, n] { janela::Protege([this, n] { SelecionaMarcadas(n); }); });
        }
        // The name is used here only as a yes or no; ExportaClick asks for it again when the
        // button is pressed. Page 27 is not in that list and gets its separate button further
        // down.
        if (const char* nome = NomeExportacao(n)) {
            auto* b = inicial::Botao(dono, QStringLiteral("BtExporta%1").arg(n),
                                     n == 14 || n == 15 ? QStringLiteral("eXPORTA cvs") : QStringLiteral("Exporta Planilha"));
            botoes->addWidget(b);
            exportas_[n] = b;
            connect(b, &QPushButton::clicked, this, [this, n] { janela::Protege([this, n] { ExportaClick(n); }); });
        }
        if (n == 27) {
            // What the CEST spreadsheet should hold is still open.
            BtExportaCest = inicial::Botao(dono, QStringLiteral("BtExporta27"), QStringLiteral("Exporta Planilha"));
            botoes->addWidget(BtExportaCest);
            connect(BtExportaCest, &QPushButton::clicked, this,
                    [] { janela::Protege([] { Geralbrevanton::RotinaEmElaboracao(); }); });
        }
        if (n == 1 || n == 18) {
            auto* b = inicial::Botao(dono, QStringLiteral("BtImprime%1").arg(n), QStringLiteral("Imprime"));
            botoes->addWidget(b);
            imprimes_[n] = b;
            connect(b, &QPushButton::clicked, this, [this, n] { janela::Protege([this, n] { ImprimeClick(n); }); });
        }
        auto* retorna = inicial::Botao(dono, QStringLiteral("BtRetorna%1").arg(n),
                                       n == 7 ? QStringLiteral("&Desiste") : QStringLiteral("&Retorna"));
        botoes->addWidget(retorna);
        botoes->addStretch(1);
        l->addLayout(botoes);
        connect(retorna, &QPushButton::clicked, this, [this, n] { janela::Protege([this, n] { RetornaClick(n); }); });
        // Pages 4 and 29 leave grade null and must not be connected. Page 28 is connected although
        // it has no table entry; TituloClicado and DuploClique both look up the definition first
        // and return when there is none.
        if (grade) {
            connect(grade, &ui::DBGrid::titleClicked, this,
                    [this, n](int coluna) { janela::Protege([this, n, coluna] { TituloClicado(n, coluna); }); });
            connect(grade, &QAbstractItemView::doubleClicked, this,
                    [this, n] { janela::Protege([this, n] { DuploClique(n); }); });
        }
        // The four vectors grow together, one element per page, so element n - 1 belongs to page
        // n. The null grid of pages 4 and 29 is pushed too, since leaving it out would shift the
        // grid of every later page.
        paginas_.push_back(pagina);
        grades_.push_back(grade);
        titulos_.push_back(titulo);
        retornas_.push_back(retorna);
    }
    // These three widgets are created inside the loop, on pages 11 and 17, so they can be
    // connected only after it has ended.
    connect(BtEmpresa, &QPushButton::clicked, this, [this] { janela::Protege([this] { BtEmpresaClick(); }); });
    connect(BtOrdServ, &QPushButton::clicked, this, [this] { janela::Protege([this] { BtOrdServClick(); }); });
    connect(CheckSomenteSemAcoes, &QCheckBox::clicked, this,
            [this] { janela::Protege([this] { CheckSomenteSemAcoesClick(); }); });

    // PageControl2, PageControl8 and PageControl4 are also created by the loop, so these calls
    // have to stay below it. On pages 1 and 8 the code itself moves between the sub-pages with
    // setActivePageIndex.
    Rotinasgerais::EscondeAbas(PageControl1);
    Rotinasgerais::EscondeAbas(PageControl2);
    Rotinasgerais::EscondeAbas(PageControl8);
    Rotinasgerais::EscondeAbas(PageControl4);
    // Mostra runs the window through this member instead of calling exec directly, so the modal
    // step can be replaced without touching the entries. A replacement has to return a QDialog
    // result code, because Mostra compares it with Accepted.
    MostraModal = [this] { return exec(); };
}

// Follows the same choice by page number with which the constructor stores the three buttons. Any
// page other than 7, 14 and 15 gives nullptr, including page 8, whose select button is kept in
// BtSelecionaContribuintesOs.
QPushButton* TFrConsultaApl::BotaoSeleciona(int pagina) const {
    return pagina == 7 ? btSeleciona7_ : pagina == 14 ? btSeleciona14_ : pagina == 15 ? btSeleciona15_ : nullptr;
}

// The panels are refreshed on every showing, because the module may have been created after this
// window. Without the module they keep their last text. The title set here holds until the window
// next becomes active, when changeEvent replaces it.
void TFrConsultaApl::showEvent(QShowEvent* event) {
    setWindowTitle(servico.TextoServico());
    if (dmarquivosapl) {
        auto paineis = StatusBar1->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
        if (paineis.size() >= 2) {
            paineis[0]->setText(text::TextoParaJanela(dmarquivosapl->ServidorBancoApl()));
            paineis[1]->setText(text::TextoParaJanela(dmarquivosapl->NomeBancoApl()));
        }
    }
    QDialog::showEvent(event);
}

void TFrConsultaApl::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) setWindowTitle(Rotinasgerais::TextoVersao());
    QDialog::changeEvent(event);
}

// ---------------------------------------------------------------- mechanics

void TFrConsultaApl::Preenche(int pagina, const QString& ordem) {
    const Pagina* def = DefinicaoPagina(pagina);
    if (!def) throw Rotinasgerais::Erro(QStringLiteral("página sem lista: ") + QString::number(pagina));
    Tdmarquivosapl& m = Consultas();
    ui::DBGrid* grade = Grade(pagina);
    // The grid is released before the new source is assigned, as the same grid is filled again on
    // every call. The module is fetched first, so when it is missing the Erro leaves the old list
    // in the grid untouched.
    m.LiberaGrade(grade);
    grade->setDataSource(def->lista(*this, m, ordem));
    // The limit comes after the data source because it works on the grid's columns. A width of 0,
    // as on pages 1 and 2, means that the columns are left as they are.
    if (def->largura > 0) Rotinasgerais::LimitaLarguraColsDBGrid(grade, def->largura);
    PageControl1->setActivePage(TabSheet(pagina));
    // An earlier use may have ended on the details of page 1 or the taxpayers of page 8. Without
    // this reset the window would open on that sub-page, with the fresh list hidden behind it.
    if (pagina == 1) PageControl2->setActivePageIndex(0);
    if (pagina == 8) PageControl8->setActivePageIndex(0);
    // Showing the taxpayers of page 8 moves the default button to that page. It is given back
    // here, so that Enter on page 7 presses the select button again after such a visit.
    if (pagina == 7) btSeleciona7_->setDefault(true);
}

// Reopens the list ordered by the field under the clicked title. On page 1 a click on the NUMERO
// column calls CsOsImportOs with "NUMERO". O::Inicio just refills the page, while O::Posicao goes
// back to the row number where the user was.
void TFrConsultaApl::TituloClicado(int pagina, int coluna) {
    const Pagina* def = DefinicaoPagina(pagina);
    if (!def || def->reordena == O::Nao) return;
    ui::DBGrid* grade = Grade(pagina);
    // The check box of page 17 also calls this method, with 0 when no column is selected. A grid
    // without columns then ends here, since 0 is not below a ColumnCount of 0.
    if (coluna < 0 || coluna >= grade->ColumnCount()) return;
    // Page 17's order is the query's own: a title click only re-runs it.
    const QString campo = pagina == 17 ? QString() : grade->Column(coluna).FieldName();
    if (def->reordena == O::Inicio) {
        Preenche(pagina, campo);
        return;
    }
    ReabreMantendoPosicao(pagina, campo);
}

void TFrConsultaApl::ReabreMantendoPosicao(int pagina, const QString& ordem) {
    // Keeps the row number (not the record) and the selected column.
    ui::DBGrid* grade = Grade(pagina);
    const int colunaSelecionada = grade->SelectedIndex();
    fb::Query* q = LinhaAtual(grade);
    // The number is copied out now because q belongs to the list that Preenche is about to
    // release; afterwards the row has to be looked up again. 0 stands for no current row, and then
    // the new list is not moved.
    const int linha = q ? q->RecNo() : 0;
    Preenche(pagina, ordem);
    fb::Query* novo = LinhaAtual(grade);
    // The new result can be shorter than the old one, for instance after the check box of page 17
    // was ticked. With row 12 remembered and 8 rows returned, the cursor goes to row 8; with 30
    // rows it goes to row 12.
    if (novo && linha > 0) novo->setRecNo(qMin(linha, novo->RecordCount()));
    grade->setSelectedIndex(colunaSelecionada);
}

// Handles a double click according to the page's way of confirming. Pages 8 and 11 are dealt with
// before the switch: one opens the taxpayers of the order instead of closing the window, the other
// only tells the user to choose a button. Pages confirmed by marks fall to the default case, so a
// double click does not close them.
void TFrConsultaApl::DuploClique(int pagina) {
    const Pagina* def = DefinicaoPagina(pagina);
    if (!def) return;
    if (pagina == 11) {
        ui::dialogs().Message(QStringLiteral("clique em um dos botões acima: \n\t[EMPRESA] para selecionar empresa\n\t"
                                             "[ORD. SERV.] para selecionar Ordem de Serviço"));
        return;
    }
    if (pagina == 8) {
        ContribuintesDaOs();
        return;
    }
    fb::Query* q = LinhaAtual(Grade(pagina));
    switch (def->confirma) {
    case C::DuploClique:
        // Without a row the click is ignored and the window stays open. Accepting anyway would
        // make Escolhe return its empty value, which a caller cannot tell from a cancelled choice.
        if (q) accept();
        break;
    case C::PerguntaOs:
        if (q && Rotinasgerais::Pergunta(QStringLiteral("seleciona a OS ") + q->FieldByName(QStringLiteral("NUMERO")).AsString()))
            accept();
        break;
    case C::Processo:
        // A current row is not enough on page 5: its CODIGO must also be filled. A row without it
        // gets the same message as an empty list, and the window stays open.
        if (q && !q->FieldByName(QStringLiteral("CODIGO")).IsNull())
            accept();
        else
            ui::dialogs().Message(QStringLiteral("nenhum registro selecionado"));
        break;
    default:
        break;
    }
}

// Pages 14 and 15 only accept here, because their entries read the marks inside Escolhe while the
// list is still open. Page 7 is run by Mostra without Escolhe, so it has to collect its codes and
// release its grid itself.
void TFrConsultaApl::SelecionaMarcadas(int pagina) {
    if (pagina != 7) {
        accept();
        return;
    }
    ui::DBGrid* grade = Grade(7);
    // The codes must be taken before LiberaGrade, since they come from the marked rows of the open
    // list. With nothing marked the string stays null and the window still closes, so the caller
    // sees the same result as for a cancelled choice.
    codigosDoctos = grade->SelectedRows().isEmpty() ? QString() : Rotinasfirebird::FiltroLinhasGrid(grade, QStringLiteral("CODIGO"));
    Consultas().LiberaGrade(grade);
    accept();
}

void TFrConsultaApl::BtEmpresaClick() {
    fb::Query* q = LinhaAtual(Grade(11));
    if (q && Rotinasgerais::Pergunta(QStringLiteral("seleciona inscricao ") +
                                     q->FieldByName(QStringLiteral("INSCRICAO")).AsString()))
        accept();
}

void TFrConsultaApl::BtOrdServClick() {
    fb::Query* q = LinhaAtual(Grade(11));
    if (q && Rotinasgerais::Pergunta(QStringLiteral("seleciona OS ") + q->FieldByName(QStringLiteral("OS")).AsString()))
        accept();
}

void TFrConsultaApl::CheckSomenteSemAcoesClick() {
    // The position is kept as by a title click on the current column.
    ui::DBGrid* grade = Grade(17);
    // Changing the filter reuses the title click, which reopens page 17 with the new state of the
    // box and returns to the same row number. SelectedIndex may be negative when no column is
    // selected, and qMax turns that into column 0 so that the list is still reopened.
    TituloClicado(17, qMax(0, grade->SelectedIndex()));
}

void TFrConsultaApl::RetornaClick(int pagina) {
    // Page 7 has no Escolhe behind it, so leaving without a choice must release its list here.
    // Apart from page 8, the other lists are left to the cleanup in Escolhe.
    if (pagina == 7 || pagina == 8) Consultas().LiberaGrade(Grade(pagina));
    reject();
}

// Fills the page, shows the window and returns true only for an accepted result. The list is still
// open on return, so the caller can read the chosen row but is also the one who has to release the
// grid.
bool TFrConsultaApl::Mostra(int pagina, const QString& legenda) {
    Preenche(pagina);
    // The test is for a null string, not an empty one: an empty but non-null legenda clears the
    // title. The window is reused, so a title replaced here remains for later showings of the page
    // that pass no legenda.
    if (!legenda.isNull()) Titulo(pagina)->setText(text::TextoParaJanela(legenda));
    if (pagina <= 5) setWindowTitle(Rotinasgerais::TextoVersao());
    setWindowState(windowState() | Qt::WindowMaximized);
    // The same dialog object is shown again and again, so the Accepted of an earlier choice is
    // cleared before the new one begins.
    setResult(QDialog::Rejected);
    return MostraModal() == QDialog::Accepted;
}

template <class R, class Le>
R TFrConsultaApl::Escolhe(int pagina, R vazio, Le le) {
    // Releases the page's grids when the block below ends, whether the user accepted, cancelled or
    // an exception came out of Mostra or le. It is a destructor for that reason; a plain call
    // after Mostra would be skipped by an exception.
    struct Libera {
        TFrConsultaApl* j;
        int p;
        ~Libera() {
            if (!dmarquivosapl) return;
            dmarquivosapl->LiberaGrade(j->Grade(p));
            // Page 1 can be left while its detail grids hold lists of their own, and page 8 while
            // its taxpayers are shown. A new sub-page grid on either page has to be added here, or
            // its query stays open after the window closes.
            if (p == 1) {
                for (ui::DBGrid* g : j->GradesDetalheOs) dmarquivosapl->LiberaGrade(g);
                dmarquivosapl->LiberaGrade(j->GradeIntimacaoOs);
            }
            if (p == 8) dmarquivosapl->LiberaGrade(j->GradeContribuintesOs);
        }
    };
    // Starts as the empty value, so cancelling and accepting without a current row give the same
    // answer, such as 0 or a null string. le has to return plain values copied out of the row,
    // because the query is released before r reaches the caller.
    R r = vazio;
    bool ok = false;
    {
        Libera libera{this, pagina};
        ok = Mostra(pagina);
        if (ok) {
            // A confirmation needs a current row.
            if (fb::Query* q = LinhaAtual(Grade(pagina))) r = le(*q);
        }
    }
    return r;
}

// ---------------------------------------------------------------- entries

TInfOsImp TFrConsultaApl::SelecionaOsImportada() {
    return Escolhe(1, TInfOsImp(), [](const fb::Query& q) {
        TInfOsImp r;
        r.CarregaDados(q);
        return r;
    });
}

TInfServidor TFrConsultaApl::SelecionaAuditorOs() {
    return Escolhe(2, TInfServidor(), [](const fb::Query& q) {
        TInfServidor r;
        r.CarregaDadosFuncao(q);
        return r;
    });
}

TInfCadContrib TFrConsultaApl::SelecionaContribuinteOs(const QString& os) {
    // Must be set before Escolhe, as the query function of page 3 reads codOs when Preenche opens
    // the list. The other entries with a filter argument follow the same order.
    codOs = os;
    return Escolhe(3, TInfCadContrib(), [](const fb::Query& q) {
        TInfCadContrib r;
        r.CarregaDados(q);
        return r;
    });
}

TInfVistCadPadrao TFrConsultaApl::SelecionaProcessoVistoria() {
    return Escolhe(5, TInfVistCadPadrao(), [](const fb::Query& q) {
        TInfVistCadPadrao r;
        r.CarregaDados(q);
        return r;
    });
}

TInfNcm TFrConsultaApl::SelecionaNcm() {
    return Escolhe(25, TInfNcm(), [](const fb::Query& q) {
        // The list row holds only part of the record, so its CODIGO is used to fetch the complete
        // one from the module. CodNcm is then replaced by the COD_NCM_SUBITEM of the row, so the
        // caller gets the code that was shown in the list.
        const int codigo = q.FieldByName(QStringLiteral("CODIGO")).AsInteger();
        TInfNcm r = Consultas().ObtemNcmCompletoSubItem(QString::number(codigo));
        r.CodNcm = q.FieldByName(QStringLiteral("COD_NCM_SUBITEM")).AsString();
        return r;
    });
}

TInfRegReuneNcm TFrConsultaApl::SelecionaReuneNcm(const QString& prefixo) {
    prefixoReuneNcm = prefixo;
    // The window keeps its text between calls. Clearing the box prevents a code typed during an
    // earlier visit from being assigned by mistake to a row of this list.
    EditAtribuiNcm->clear();
    return Escolhe(26, TInfRegReuneNcm(), [](const fb::Query& q) {
        TInfRegReuneNcm r;
        r.CarregaDados(q);
        return r;
    });
}

TCadCest TFrConsultaApl::SelecionaItemCest() {
    return Escolhe(27, TCadCest(), [](const fb::Query& q) {
        TCadCest r;
        r.CarregaDados(q);
        return r;
    });
}

TInfMvaGrupo TFrConsultaApl::SelecionaGrupoMva() {
    return Escolhe(30, TInfMvaGrupo(), [](const fb::Query& q) {
        TInfMvaGrupo r;
        r.CarregaDados(q);
        return r;
    });
}

QString TFrConsultaApl::SelecionaDoctoIntimacao() {
    // A window left by the Retorna button does not touch codigosDoctos, so the codes of an earlier
    // call are dropped first. The result is null both when the user gives up and when no row was
    // marked.
    codigosDoctos.clear();
    // "&Seleciona" keeps the codes and releases the list itself.
    return Mostra(7) ? codigosDoctos : QString();
}

namespace {

// Makes the reader function for entries that need a single text field of the chosen row. The
// lambda keeps only the pointer, so campo must be a string literal or something else that outlives
// the call to Escolhe.
auto Texto(const char* campo) {
    return [campo](const fb::Query& q) { return q.FieldByName(QString::fromLatin1(campo)).AsString(); };
}

auto Inteiro(const char* campo) {
    return [campo](const fb::Query& q) { return q.FieldByName(QString::fromLatin1(campo)).AsInteger(); };
}

}  // namespace

QString TFrConsultaApl::SelecionaEmpresaAuditada() { return Escolhe(9, QString(), Texto("CODIGO")); }
QString TFrConsultaApl::SelecionaContribOs() { return Escolhe(11, QString(), Texto("INSCRICAO")); }
QString TFrConsultaApl::ConsultaTodosExercicios() { return Escolhe(12, QString(), Texto("INSCRICAO")); }

QString TFrConsultaApl::SelecionaCodigosEstab() {
    // The row passed in is ignored because the result comes from all marked rows of the grid. It
    // works only because Escolhe calls this before the grid is released. Accepting with no mark
    // gives a null string, even though a current row exists.
    return Escolhe(14, QString(), [this](const fb::Query&) {
        ui::DBGrid* g = Grade(14);
        return g->SelectedRows().isEmpty() ? QString() : Rotinasfirebird::FiltroLinhasGrid(g, QStringLiteral("CODIGO"));
    });
}

QString TFrConsultaApl::SelecionaCodigosAiNf() {
    return Escolhe(15, QString(), [this](const fb::Query&) {
        ui::DBGrid* g = Grade(15);
        return g->SelectedRows().isEmpty() ? QString() : Rotinasfirebird::FiltroLinhasGrid(g, QStringLiteral("CODIGO"));
    });
}

int TFrConsultaApl::SelecionaItemMva() { return Escolhe(20, 0, Inteiro("COD_EM_ITEM")); }

int TFrConsultaApl::SelecionaItemMvaPorNcm(const QString& prefixo) {
    prefixoNcmItensMva = prefixo;
    return Escolhe(22, 0, Inteiro("CODIGO"));
}

int TFrConsultaApl::SelecionaItemMvaVigencia(const QString& codVigencia) {
    codVigenciaItensMva = codVigencia;
    return Escolhe(24, 0, Inteiro("CODIGO_ITEM"));
}

void TFrConsultaApl::ConsultaOsImportadas() {
    // This page is for looking only: a double click opens the taxpayers and nothing is returned.
    // Escolhe is still used, for the release of both grids of page 8 when the window closes.
    Escolhe(8, 0, [](const fb::Query&) { return 0; });
}

QString TFrConsultaApl::SelecionaAcaoFiscal() { return Escolhe(17, QString(), Texto("COD_ACAOFISCAL")); }
QString TFrConsultaApl::SelecionaNumeroOs() { return Escolhe(18, QString(), Texto("NUMERO")); }
int TFrConsultaApl::SelecionaSubitemMva() {
    Escolhe(19, 0, [](const fb::Query&) { return 0; });
    return 0;
}
int TFrConsultaApl::SelecionaAnexoPaf() {
    Escolhe(21, 0, [](const fb::Query&) { return 0; });
    return 0;
}
QString TFrConsultaApl::SelecionaOsContribuinte() { return Escolhe(23, QString(), Texto("NUMERO")); }

void TFrConsultaApl::ExportaClick(int pagina) {
    const char* nome = NomeExportacao(pagina);
    ui::DataSource* ds = Grade(pagina)->dataSource();
    // Takes the query itself rather than LinhaAtual, so a list without rows can be exported too.
    // Only a page that has not been filled stops here, before any dialog appears.
    fb::Query* q = ds ? ds->DataSet() : nullptr;
    if (!nome || !q) return;
    Tdmarquivosapl& m = Consultas();
    // SaveDialog1 belongs to the module and not to this window, so folder and name are set before
    // every use instead of relying on what the last user left. After Execute, FileName is the path
    // the user confirmed, no longer the proposal.
    m.SaveDialog1.InitialDir = Rotinasgerais::PastaExportaExcel();
    m.SaveDialog1.FileName = QString::fromLatin1(nome);
    if (!m.SaveDialog1.Execute()) return;
    // Page 1 writes its values as they stand, the others in double quotes.
    if (pagina == 1)
        Rotinasgerais::ExportaCsvSemAspas(m.SaveDialog1.FileName, *q, false);
    else
        Rotinasgerais::ExportaCsv(m.SaveDialog1.FileName, *q, false);
}

void TFrConsultaApl::ConstroiDetalhesOs(QWidget* pagina) {
    auto* l = new QVBoxLayout(pagina);
    l->addWidget(inicial::Titulo(pagina, QStringLiteral("CONSULTA ORDENS DE SERVIÇOS - detalhes da ordem de serviço selecionada")));
    auto* caixas = new QGridLayout;
    const char* rotulos[] = {"Codigo Importação:", "Data:", "Número:", "Início Período:", "Fim Período:", "Campo 1:", "Campo 2:"};
    // Four pairs of label and box fit on a row, each pair taking two columns. Box 5, for example,
    // goes to row 1 with its label in column 2 and itself in column 3. The order of the labels
    // must match the campos array in VerDetalhesOsClick, which fills the boxes by index.
    for (int i = 0; i < 7; ++i) {
        auto* e = new QLineEdit(pagina);
        e->setObjectName(QStringLiteral("EditDetalheOs%1").arg(i + 1));
        e->setReadOnly(true);
        caixas->addWidget(new QLabel(QString::fromUtf8(rotulos[i]), pagina), i / 4, (i % 4) * 2);
        caixas->addWidget(e, i / 4, (i % 4) * 2 + 1);
        CaixasDetalheOs[i] = e;
    }
    l->addLayout(caixas);
    PageControlDetalhesOs = new ui::PageControl(pagina);
    PageControlDetalhesOs->setObjectName(QStringLiteral("PageControlDetalhesOs"));
    auto* empresas = new QWidget;
    PageControlDetalhesOs->addPage(empresas, QStringLiteral("EMPRESAS"));
    auto* le = new QVBoxLayout(empresas);
    PageControlEmpresasOs = new ui::PageControl(empresas);
    PageControlEmpresasOs->setObjectName(QStringLiteral("PageControlEmpresasOs"));
    le->addWidget(PageControlEmpresasOs);
    BtIntimaDetalhes = inicial::Botao(empresas, QStringLiteral("BtIntimaDetalhes"), QStringLiteral("Intima"));
    le->addWidget(BtIntimaDetalhes, 0, Qt::AlignLeft);
    connect(BtIntimaDetalhes, &QPushButton::clicked, this,
            [this] { janela::Protege([this] { AbreIntimacaoOsClick(); }); });
    auto grade = [](const QString& nome) {
        auto* g = new ui::DBGrid;
        g->setObjectName(nome);
        return g;
    };
    GradesDetalheOs[0] = grade(QStringLiteral("DBGridOsEmpresas1"));
    GradesDetalheOs[1] = grade(QStringLiteral("DBGridOsEmpresas2"));
    GradesDetalheOs[2] = grade(QStringLiteral("DBGridOsRoteiros"));
    GradesDetalheOs[3] = grade(QStringLiteral("DBGridOsAuditores"));
    PageControlEmpresasOs->addPage(GradesDetalheOs[0], QStringLiteral("EMPRESAS 1"));
    PageControlEmpresasOs->addPage(GradesDetalheOs[1], QStringLiteral("EMPRESAS 2"));
    PageControlDetalhesOs->addPage(GradesDetalheOs[2], QStringLiteral("ROTEIROS SUGERIDOS"));
    PageControlDetalhesOs->addPage(GradesDetalheOs[3], QStringLiteral("AUDITORES"));
    l->addWidget(PageControlDetalhesOs, 1);
    BtRetornaDetalhesOs = inicial::Botao(pagina, QStringLiteral("BtRetornaDetalhesOs"), QStringLiteral("&Retorna"));
    l->addWidget(BtRetornaDetalhesOs, 0, Qt::AlignLeft);
    connect(BtRetornaDetalhesOs, &QPushButton::clicked, this,
            [this] { janela::Protege([this] { RetornaDetalhesOsClick(); }); });
}

// Copies the current order into the boxes and opens the four lists that belong to it. The list on
// the first sub-page stays open and keeps its row, so coming back needs only a change of sub-page.
void TFrConsultaApl::VerDetalhesOsClick() {
    fb::Query* q = LinhaAtual(Grade(1));
    if (!q) return;
    const char* campos[] = {"CODIGOIMP", "DATA", "NUMERO", "PERIODO_INI", "PERIODO_FIM", "CAMPO1", "CAMPO2"};
    for (int i = 0; i < 7; ++i)
        CaixasDetalheOs[i]->setText(text::TextoParaJanela(q->FieldByName(QString::fromLatin1(campos[i])).AsString()));
    const QString lote = q->FieldByName(QStringLiteral("CODIGOIMP")).AsString();
    // Box 2 is NUMERO in the campos array, so this has to come after the loop that fills the
    // boxes. Together with the import code it identifies the order for all four queries.
    const QString numero = CaixasDetalheOs[2]->text();
    Tdmarquivosapl& m = Consultas();
    using Lista = ui::DataSource* (Tdmarquivosapl::*)(const QString&, const QString&, const QString&);
    const Lista listas[] = {&Tdmarquivosapl::CsOsImportOsEmpresas, &Tdmarquivosapl::CsOsImportOsEmpresas_1,
                            &Tdmarquivosapl::CsOsImportRoteirosSugeridos, &Tdmarquivosapl::CsOsImportAuditoresOs};
    // The position in listas decides the grid: index 2 puts CsOsImportRoteirosSugeridos into
    // DBGridOsRoteiros, index 3 the auditors into DBGridOsAuditores. The pointer type Lista fits
    // only queries taking import code, number and order, in that sequence.
    for (int i = 0; i < 4; ++i) {
        m.LiberaGrade(GradesDetalheOs[i]);
        GradesDetalheOs[i]->setDataSource((m.*listas[i])(lote, numero, QString()));
        Rotinasgerais::LimitaLarguraColsDBGrid(GradesDetalheOs[i], 250);
    }
    PageControl2->setActivePageIndex(1);
    PageControlDetalhesOs->setActivePageIndex(0);
    PageControlEmpresasOs->setActivePageIndex(0);
}

void TFrConsultaApl::RetornaDetalhesOsClick() {
    // Only the detail grids are released. The grid of page 1 must keep its data, because the user
    // returns to it and may still confirm an order there.
    for (ui::DBGrid* g : GradesDetalheOs) Consultas().LiberaGrade(g);
    PageControl2->setActivePageIndex(0);
}

void TFrConsultaApl::ImprimeClick(int pagina) {
    ui::DataSource* ds = Grade(pagina)->dataSource();
    fb::Query* q = ds ? ds->DataSet() : nullptr;
    if (!q) return;
    // Only these two pages have a print button. The report receives the open query of the grid, so
    // it prints the list with the filter and order in use at that moment.
    if (pagina == 1)
        ImprimeRelatOrdensServico(q);
    else if (pagina == 18)
        ImprimeRelatOsContribuintes(q);
}

void TFrConsultaApl::ConstroiIntimacaoOs(QWidget* pagina) {
    auto* l = new QVBoxLayout(pagina);
    l->addWidget(inicial::Titulo(pagina, QStringLiteral("INTIMAÇÃO DAS EMPRESAS DA ORDEM DE SERVIÇO")));
    GradeIntimacaoOs = new ui::DBGrid(pagina);
    GradeIntimacaoOs->setObjectName(QStringLiteral("DBGridOsIntima"));
    l->addWidget(GradeIntimacaoOs, 1);
    auto* botoes = new QHBoxLayout;
    BtIntimaOs = inicial::Botao(pagina, QStringLiteral("BtIntimaOs"), QStringLiteral("Intima"));
    BtRetornaIntimacaoOs = inicial::Botao(pagina, QStringLiteral("BtRetornaIntimacaoOs"), QStringLiteral("&Retorna"));
    botoes->addWidget(BtIntimaOs);
    botoes->addWidget(BtRetornaIntimacaoOs);
    botoes->addStretch(1);
    l->addLayout(botoes);
    connect(BtIntimaOs, &QPushButton::clicked, this, [this] { janela::Protege([this] { IntimaOsClick(); }); });
    connect(BtRetornaIntimacaoOs, &QPushButton::clicked, this,
            [this] { janela::Protege([this] { RetornaIntimacaoOsClick(); }); });
}

void TFrConsultaApl::AbreIntimacaoOsClick() {
    Consultas().LiberaGrade(GradeIntimacaoOs);
    PageControl2->setActivePageIndex(2);
}

void TFrConsultaApl::IntimaOsClick() {
    ui::dialogs().Message(
        QStringLiteral("resolver problema de um forma chama o outro e o outro chama de volta o um"));
}

void TFrConsultaApl::RetornaIntimacaoOsClick() {
    Consultas().LiberaGrade(GradeIntimacaoOs);
    // Goes back to the details, index 1, and not to the list, since this sub-page is opened from
    // there and the detail grids are still filled.
    PageControl2->setActivePageIndex(1);
}

void TFrConsultaApl::ConstroiContribuintesOs(QWidget* pagina) {
    auto* l = new QVBoxLayout(pagina);
    l->addWidget(inicial::Titulo(pagina, QStringLiteral("CONTRIBUINTES DA ORDEM DE SERVIÇO")));
    auto* grupo = new QGroupBox(QStringLiteral(" DADOS DA OS "), pagina);
    grupo->setObjectName(QStringLiteral("GroupBoxDadosOs"));
    auto* lg = new QHBoxLayout(grupo);
    const char* rotulos[] = {"CÓDIGO IMPORT.:", "NÚMERO:", "DATA:", "PERÍODO:"};
    for (int i = 0; i < 4; ++i) {
        lg->addWidget(new QLabel(QString::fromUtf8(rotulos[i]), grupo));
        DadosOs8[i] = inicial::Rotulo(grupo, QStringLiteral("LabelDadosOs%1").arg(i + 1));
        lg->addWidget(DadosOs8[i]);
    }
    lg->addStretch(1);
    l->addWidget(grupo);
    GradeContribuintesOs = new ui::DBGrid(pagina);
    GradeContribuintesOs->setObjectName(QStringLiteral("DBGridContribuintesOs"));
    GradeContribuintesOs->setMultiSelect(true);
    l->addWidget(GradeContribuintesOs, 1);
    auto* botoes = new QHBoxLayout;
    BtSelecionaContribuintesOs =
        inicial::Botao(pagina, QStringLiteral("BtSelecionaContribuintesOs"), QStringLiteral("&Seleciona"));
    BtRetornaContribuintesOs =
        inicial::Botao(pagina, QStringLiteral("BtRetornaContribuintesOs"), QStringLiteral("&Retorna"));
    botoes->addWidget(BtSelecionaContribuintesOs);
    botoes->addWidget(BtRetornaContribuintesOs);
    botoes->addStretch(1);
    l->addLayout(botoes);
    connect(BtSelecionaContribuintesOs, &QPushButton::clicked, this,
            [this] { janela::Protege([this] { SelecionaContribuintesOsClick(); }); });
    connect(BtRetornaContribuintesOs, &QPushButton::clicked, this,
            [this] { janela::Protege([this] { RetornaContribuintesOsClick(); }); });
}

// Reached by a double click on page 8, or not at all when the list is empty. It shows the order's
// data above the grid, loads its taxpayers and moves to the second sub-page, while the list of
// orders stays open behind it.
void TFrConsultaApl::ContribuintesDaOs() {
    fb::Query* q = LinhaAtual(Grade(8));
    if (!q) return;
    auto campo = [q](const char* c) { return q->FieldByName(QString::fromLatin1(c)).AsString(); };
    const QString lote = campo("CODIGOIMP"), numero = campo("NUMERO");
    DadosOs8[0]->setText(text::TextoParaJanela(lote));
    DadosOs8[1]->setText(text::TextoParaJanela(numero));
    DadosOs8[2]->setText(text::TextoParaJanela(campo("DATA")));
    DadosOs8[3]->setText(text::TextoParaJanela(campo("PERIODO_INI") + QStringLiteral(" a ") + campo("PERIODO_FIM")));
    Tdmarquivosapl& m = Consultas();
    m.LiberaGrade(GradeContribuintesOs);
    // The number comes first here and the import code second, the reverse of the queries in
    // VerDetalhesOsClick. Both are QStrings, so the compiler does not notice when they are
    // swapped.
    GradeContribuintesOs->setDataSource(m.OsContribuintesDaOs(numero, lote, QString()));
    Rotinasgerais::LimitaLarguraColsDBGrid(GradeContribuintesOs, 400);
    PageControl8->setActivePageIndex(1);
    // The window has one default button at a time: the shown page's.
    BtSelecionaContribuintesOs->setDefault(true);
}

void TFrConsultaApl::SelecionaContribuintesOsClick() {
    fb::Query* q = LinhaAtual(GradeContribuintesOs);
    if (!q) return;
    // Every row from the first, marked or not, one box after the other.
    for (q->First(); !q->Eof(); q->Next()) {
        TInfCadContrib c;
        c.Limpa();
        c.CarregaDados(*q);
        c.MostraDados();
    }
}

void TFrConsultaApl::RetornaContribuintesOsClick() {
    Consultas().LiberaGrade(GradeContribuintesOs);
    PageControl8->setActivePageIndex(0);
}

// Writes the typed code into the table from which the current row of page 26 comes. That list
// joins rows of several tables, so each row names its source in COD_TABELA and its key there in
// CODIGO_NA_TAB.
void TFrConsultaApl::AtribuiNcmClick() {
    fb::Query* q = LinhaAtual(Grade(26));
    if (!q) return;
    const int codTabela = q->FieldByName(QStringLiteral("COD_TABELA")).AsInteger();
    const QString codigo = q->FieldByName(QStringLiteral("CODIGO_NA_TAB")).AsString();
    using namespace Geralbrevanton;
    // The order follows COD_TABELA, which counts from 1 while the array counts from 0: value 3
    // gives tabelas[2], AA0123NCM_SUBPOSICOES. The range test below must come before the access
    // and has to be widened together with this array.
    const QString* tabelas[] = {&AA0121NCM_CAPITULOS, &AA0122NCM_POSICOES, &AA0123NCM_SUBPOSICOES, &AA0124NCM_ITENS,
                                &AA0125NCM_SUBITENS};
    if (codTabela < 1 || codTabela > 5)
        throw Rotinasgerais::Erro(
            QStringLiteral("ERRO ROTINA TFrConsultaApl::Button24Click: VALOR CODIGO TABELA NÃO PREVISTO (") +
            QString::number(codTabela) + QLatin1Char(')'));
    // For a row with COD_TABELA 3 and CODIGO_NA_TAB 57 this sets COD_NCM on the record with CODIGO
    // 57 of AA0123NCM_SUBPOSICOES. The typed text and the key pass through the Trata functions
    // before they join the command.
    const QStringList comando{QStringLiteral("UPDATE ") + *tabelas[codTabela - 1] + QStringLiteral(" SET COD_NCM = ") +
                              Rotinasgerais::TrataStringFirebird(EditAtribuiNcm->text()) +
                              QStringLiteral(" WHERE CODIGO = ") + Rotinasgerais::TrataNumeroFirebird(codigo)};
    // The user is shown the very command that will be sent, and a refusal leaves the table and the
    // list unchanged.
    if (!Rotinasgerais::Pergunta(comando.join(QLatin1Char('\n')))) return;
    Consultas().EnviaComandoDb(comando);
    // The list is read again so that the new code appears. An empty order is passed, so an order
    // chosen by a title click is not kept, and the cursor returns to the same row number.
    ReabreMantendoPosicao(26, QString());
}
