// The audit query window's frame: the pages as one table, the shared
// mechanics of filling a grid (release, query, bind, cap, page), the home
// page and the table-browsing page. The pickers and the list pages live in
// the files beside this one.
//
// The entries that need the audit database open it only when it is not
// open, and close only what they opened: the workbench that calls them keeps
// its connection and its open queries.

#include "audit/TFrConsultas.h"

#include "common/RotuloCaminho.h"
#include "common/JanelaSobDemanda.h"
#include "common/ProtegeJanela.h"
#include "common/Rotinasgerais.h"
#include "common/TFrInicialControles.h"
#include "db/audit/Tdmdbemp.h"
#include "db/query/Tdmarquivos.h"
#include "imports/nfe/Tdmxmlfb2.h"
#include "records/TInfServico.h"
#include "registers/Triagemcadastrosapl.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/ItensNaJanela.h"
#include "text/TextoNaJanela.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

TFrConsultas* FrConsultas = nullptr;

TFrConsultas& FrConsultasJanela() { return JanelaSobDemanda(FrConsultas); }

namespace {

// The literals in this file carry accented letters, so they are decoded as UTF-8 explicitly before
// they reach a widget or a message.
QString S(const char* t) { return QString::fromUtf8(t); }

// Turns the global pointer into a reference and throws when the module was never created, so the
// methods that call it need no null check of their own.
Tdmarquivos& Modulo() {
    if (!dmarquivos) throw Rotinasgerais::Erro(S("módulo de consultas da auditoria não criado"));
    return *dmarquivos;
}

using J = TFrConsultas;
using M = Tdmarquivos;
using T = TFrConsultas::Titulo;

// The audit database for the time of one entry: opened when it was closed,
// and then closed again (with every grid of the window released first, so
// that no pooled query outlives its connection).
class BancoDaEntrada {
public:
    explicit BancoDaEntrada(TFrConsultas& janela) : janela_(janela) {
        // A connection that is already open belongs to whoever opened it. The early return leaves
        // abriu_ false, so the destructor then touches neither the grids nor the connection, and
        // Pronto() stays true.
        Tdmdbemp& emp = Dmdbemp();
        if (emp.db.Connected()) return;
        // Set before the attempt, so that when AbreBancoAuditoria returns false the destructor
        // still runs its release and close. The caller learns of the failure from Pronto() and
        // must leave without showing the window.
        abriu_ = true;
        pronto_ = emp.AbreBancoAuditoria();
    }
    ~BancoDaEntrada() {
        if (!abriu_) return;
        // A destructor is noexcept by default, so an exception escaping here would end the
        // program. Standard exceptions from the release or the close are shown as a message
        // instead.
        try {
            // Some pages have no grid (the home page, for one) and give a null pointer here, hence
            // the test before the release.
            for (int p = 0; p < TFrConsultas::NumeroPaginas; ++p)
                if (ui::DBGrid* g = janela_.Grade(TFrConsultas::Pagina(p))) consulta::QueryPool::LiberaGrade(g);
            // These four drill-down grids sit on nested pages and are not the main grid of any
            // page, so the loop above does not reach them. A new drill-down grid has to be added
            // to this list.
            for (ui::DBGrid* g : {janela_.GradeDetalheAgrupado, janela_.GradeProdutosDoGrupo,
                                  janela_.GradeContribuintesOs, janela_.GradeDetalhesOs})
                consulta::QueryPool::LiberaGrade(g);
            // Comes last on purpose: closing the connection before the grids are released would
            // leave their queries open on a dead connection.
            Dmdbemp().FechaBancoDeDados();
        } catch (const std::exception& e) {
            ui::dialogs().Message(consulta::TextoDoErro(e), S("Erro"), ui::Dialogs::Icon::Error);
        }
    }
    // A copy would run the destructor a second time and close the connection while the first
    // object still counts on it.
    BancoDaEntrada(const BancoDaEntrada&) = delete;
    BancoDaEntrada& operator=(const BancoDaEntrada&) = delete;
    bool Pronto() const { return pronto_; }

private:
    TFrConsultas& janela_;
    // True when this object did the opening, and so owes the closing.
    bool abriu_ = false;
    bool pronto_ = true;
};

// The CFOP picker's filter, built afresh from its field list and text.
TInfFiltro FiltroCfop(const TFrConsultas& j) {
    // The widgets are read on every call, so a title click on the CFOP page also applies text
    // typed but not yet confirmed with Enter. An empty text gives an empty filter, which lists
    // everything.
    TInfFiltro f;
    const QString texto = j.EditFiltroCfop->text();
    if (!texto.isEmpty()) f.FiltroUnico(j.ComboCampoCfop->currentText(), S("LIKE"), texto);
    return f;
}

}  // namespace

// The rows must stand in the order of the Pagina values, because Definicao picks a row by position
// and the constructor fills its vectors of pages, headings, grids and return buttons in the same
// order. A new page goes into the enumeration and into this table at the same place.
const std::vector<TFrConsultas::DefPagina>& TFrConsultas::Paginas() {
    // Each row holds the page, its object name, its title, the function that opens its query, the
    // column width cap and what a title click does. The Cfop row, for example, caps columns at 400
    // and reorders on a click. A cap of 0 means no cap, and an empty function means that Preenche
    // refuses the page.
    static const std::vector<DefPagina> p{
        {Inicio, "TabSheetInicio", "", {}, 0, T::Nao},
        {Tabelas, "TabSheetTabelas", "Tabelas do Banco de dados", {}, 0, T::Nao},
        {Contadores, "TabSheetContadores", "Consulta contadores",
         [](J&, M& m, const QString&) { return m.AuditCsContribContador(QString()); }, 200, T::Nao},
        {Cfop, "TabSheetCfop", "CONSULTA CFOP",
         [](J& j, M& m, const QString& o) { return m.Aud_AbreCadCfop(o, FiltroCfop(j)); }, 400, T::Reordena},
        {Uf, "TabSheetUf", "CONSULTA UNIDADES DA FEDERAÇÃO (UF)",
         [](J&, M& m, const QString&) { return m.Aa_CsUfs(S("SIGLA")); }, 300, T::Nao},
        {Produto, "TabSheetProduto", "Consulta Cadastro de produtos",
         [](J& j, M& m, const QString& o) { return m.Aud_CsCadProds(o, j.FiltroProduto); }, 200, T::Reordena},
        {Mva, "TabSheetMva", "consulta MVA",
         [](J& j, M& m, const QString& o) {
             // The window's filter counts only while mvaFiltrado_ is set. Otherwise a blank one is
             // passed, which is how a title click can show all the rows without erasing FiltroMva.
             return m.CsMva(o, j.mvaFiltrado_ ? j.FiltroMva : TInfFiltro());
         },
         300, T::Reordena},
        {ItensEntradaProdTrib, "TabSheetItensEntrada", "ÍTENS DE ENTRADAS - TODOS DE TODAS AS NOTAS CADASTRADAS",
         [](J&, M& m, const QString& o) { return m.AudCsItemEntTodos(o); }, 300, T::Mantem},
        {ItensEntTodos, "TabSheetItensEntTodos", "ÍTENS DE ENTRADAS - TODOS",
         [](J&, M& m, const QString& o) { return m.Aud_ItensEntTodos(o); }, 200, T::Reordena},
        {ItensEntAgrupados, "TabSheetItensEntAgrupados", "ÍTENS DE ENTRADAS - AGRUPADOS",
         [](J&, M& m, const QString& o) { return m.Aud_ItensEntAgrupados(o); }, 300, T::Reordena},
        {ItensEntMva, "TabSheetItensEntMva", "Itens de entrada com mva",
         [](J&, M& m, const QString&) { return m.AudItensEntComMva(QString()); }, 300, T::Nao},
        {NotasEntrada, "TabSheetNotasEntrada", "NOTAS FISCAIS DE ENTRADA - AUDITORIA",
         [](J&, M& m, const QString& o) { return m.AudNotasFiscaisEntradas(o, TInfFiltro()); }, 200, T::Reordena},
        {Vinculos, "TabSheetVinculos", "Cadastro de produtos com respectivos vínculos a produtos de fornecedores",
         [](J& j, M& m, const QString& o) {
             // This page serves two lists. The second takes the establishment, the year and the
             // check box but no order, which is why TituloClicado ignores titles while
             // vinculosNaoAtribuidos_ is set.
             if (!j.vinculosNaoAtribuidos_) return m.Aud_CsProdutosVinculos(o);
             return m.Aud_VincProdNaoAtribuido(servico.Estab.CNPJ, servico.Exerc.StringAno(),
                                                j.CheckSomenteSemVinculos->isChecked());
         },
         300, T::Reordena},
        {GruposProdutos, "TabSheetGruposProdutos", "Consulta Cadastro de grupos de produtos",
         [](J&, M& m, const QString& o) { return m.Aud_CsGruposProds(o); }, 200, T::Nao},
        {Os, "TabSheetOs", "Consulta Ordens de Serviços", [](J&, M& m, const QString&) { return m.Os_Cad_1(QString()); },
         200, T::Nao},
        {TestaAntecipacao, "TabSheetTestaAntecipacao", "TESTA ANTECIPAÇÕES",
         [](J& j, M& m, const QString& o) { return m.AudTestaRegsAntecip(j.TipoTesteAntecipacao(), o); }, 300,
         T::Reordena},
        {Dependencias, "TabSheetDependencias", "registro de dependências",
         [](J&, M& m, const QString&) { return m.Aud_Dependencia(); }, 0, T::Nao},
        {ListasAntecipacao, "TabSheetListasAntecipacao", "EMITENTES / DESTINATÁRIOS COM INSCRIÇÃO NA OSTRENA",
         [](J& j, M& m, const QString& o) {
             // Only the debit statement accepts an order. The other list drops it, and
             // TituloClicado returns early for that list so that a click does not requery for
             // nothing.
             return j.demonstDebitos_ ? m.CsDemDeb_AiNf_De(o) : m.AudEmitDestComIEST_Qz(QString());
         },
         300, T::Reordena},
        {NotasXml, "TabSheetNotasXml", "CONSULTA XML IMPORTADOS - NOTAS DE ENTRADAS",
         [](J& j, M&, const QString& o) {
             Tdmxmlfb2& x = Dmxmlfb2();
             const QString cnpj = servico.Estab.CNPJ, ano = servico.Exerc.StringAno();
             // One page shows three lists, chosen by notasXml_. The two note lists are limited to
             // the establishment and exercise year; the comparison receives the CNPJ alone, with
             // neither year nor order.
             switch (j.notasXml_) {
             case J::QualNotasXml::Entradas: return x.CsNotasEntradas(cnpj, ano, o);
             case J::QualNotasXml::Saidas: return x.CsNotasSaidas(cnpj, ano, o);
             default: return x.CsComparativoComprasVendas(cnpj);
             }
         },
         300, T::Nao},
        {AnoAntecipacao, "TabSheetAnoAntecipacao", "DAES DE PAGAMENTO DE ANTECIPAÇÃO TOTAL",
         [](J& j, M& m, const QString& o) { return j.ConsultaDoAno(m, o); }, 0, T::Reordena},
        {CreditoPresumido, "TabSheetCreditoPresumido",
         "Produtos da antecipação total, cujos emitentes estão sem regime tributário definido",
         [](J&, M& m, const QString& o) { return m.AudItensAntTribTotRegTrib(o); }, 300, T::Nao},
        {Caixa, "TabSheetCaixa", "", {}, 0, T::Nao},
        {SimplesNacional, "TabSheetSimplesNacional", "CALCULA SIMPLES NACIONAL", {}, 0, T::Nao},
    };
    return p;
}

// Uses at(), so a value outside the table throws std::out_of_range instead of reading past the
// end.
const TFrConsultas::DefPagina& TFrConsultas::Definicao(Pagina p) { return Paginas().at(size_t(p)); }

// Builds every page in one pass over Paginas(): first the parts common to all, then the extras
// chosen by page. Pages with a query share one layout of heading, filters, grid and buttons, while
// the others are left to their own Constroi methods or stay blank.
TFrConsultas::TFrConsultas(QWidget* parent) : QDialog(parent) {
    setObjectName(S("FrConsultas"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowTitleHint);
    auto* raiz = new QVBoxLayout(this);
    Label1 = new QLabel(S("CONSULTAS DIVERSAS"), this);
    Label1->setObjectName(S("Label1"));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignHCenter);
    QFont negrito = Label1->font();
    negrito.setBold(true);
    Label1->setFont(negrito);
    Label1->setAutoFillBackground(true);
    QPalette paleta = Label1->palette();
    paleta.setColor(QPalette::WindowText, Qt::white);
    paleta.setColor(QPalette::Window, QColor(0, 0, 128));
    Label1->setPalette(paleta);
    raiz->addWidget(Label1);
    PageControl1 = new ui::PageControl(this);
    PageControl1->setObjectName(S("PageControl1"));
    raiz->addWidget(PageControl1, 1);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(S("StatusBar1"));
    // The server, then the database's path, elided in the middle.
    StatusBar1->addWidget(new QLabel(StatusBar1), 1);
    StatusBar1->addWidget(new RotuloCaminho(StatusBar1), 1);
    raiz->addWidget(StatusBar1);

    for (const DefPagina& def : Paginas()) {
        auto* pagina = new QWidget;
        pagina->setObjectName(S(def.nome));
        // The page joins the control before its contents are built. The findChild calls further
        // down start from this window, so they find a widget only once its page is inside the
        // window's tree.
        PageControl1->addPage(pagina, S(def.nome));
        // Pages with drill-downs hold their list on the first nested page.
        QWidget* dono = pagina;
        ui::PageControl* aninhadas = nullptr;
        // From here dono is the widget that receives the list and pagina the outer page. For these
        // three pages they differ: the list goes to nested page 0, the index Preenche goes back
        // to. For the rest they are the same widget.
        if (def.pagina == ItensEntAgrupados || def.pagina == GruposProdutos || def.pagina == Os) {
            auto* l = new QVBoxLayout(pagina);
            aninhadas = new ui::PageControl(pagina);
            aninhadas->setObjectName(S(def.nome) + S("_Paginas"));
            l->addWidget(aninhadas);
            dono = new QWidget;
            dono->setObjectName(S(def.nome) + S("_1"));
            aninhadas->addPage(dono, S(def.titulo));
        }
        auto* l = new QVBoxLayout(dono);
        auto* cabecalho = inicial::Titulo(dono, S(def.titulo));
        // "TabSheet" has 8 letters, so mid(8) leaves the page's own part: "TabSheetCfop" gives
        // "Cfop" and the heading becomes "LabelTituloCfop". The names of the filters, grid and
        // return button are derived the same way, so a page name must keep that prefix.
        cabecalho->setObjectName(S("LabelTitulo") + S(def.nome).mid(8));
        l->addWidget(cabecalho);
        // One heading and one page are stored per row, without exception, so that an index into
        // these vectors is also the index of the page.
        cabecalhos_.push_back(cabecalho);
        paginas_.push_back(pagina);
        ui::DBGrid* grade = nullptr;
        QPushButton* retorna = nullptr;
        if (def.pagina == Inicio) {
            ConstroiInicio(dono);
        } else if (def.pagina == Tabelas) {
            ConstroiTabelas(dono);
        } else if (def.consulta) {
            // Holds the filter, check box or totals of the pages that have them. Labels are added
            // to the vertical layout before this row is, so they appear above it.
            auto* topo = new QHBoxLayout;
            if (def.pagina == Cfop || def.pagina == Mva) {
                auto* grupo = new QGroupBox(S(" FILTRO "), dono);
                grupo->setObjectName(S("GroupBoxFiltro") + S(def.nome).mid(8));
                auto* lg = new QHBoxLayout(grupo);
                auto* combo = new QComboBox(grupo);
                auto* edit = new QLineEdit(grupo);
                combo->setObjectName(S("ComboCampo") + S(def.nome).mid(8));
                edit->setObjectName(S("EditFiltro") + S(def.nome).mid(8));
                lg->addWidget(new QLabel(S("campo"), grupo));
                lg->addWidget(combo);
                lg->addWidget(new QLabel(S("conteúdo"), grupo));
                lg->addWidget(edit, 1);
                topo->addWidget(grupo, 1);
                if (def.pagina == Cfop) {
                    ComboCampoCfop = combo;
                    EditFiltroCfop = edit;
                    // Enter in the text field is what applies the filter; choosing another field
                    // in the combo does not requery by itself.
                    connect(edit, &QLineEdit::returnPressed, this, [this] { janela::Protege([this] { FiltraCfop(); }); });
                } else {
                    ComboCampoMva = combo;
                    EditFiltroMva = edit;
                    connect(edit, &QLineEdit::returnPressed, this, [this] { janela::Protege([this] { FiltraMva(); }); });
                }
            }
            if (def.pagina == Mva) {
                LabelDataMva = inicial::Rotulo(dono, S("LabelDataMva"));
                l->addWidget(LabelDataMva);
            }
            if (def.pagina == NotasEntrada) {
                LabelNotasEntrada2 = inicial::Rotulo(dono, S("LabelNotasEntrada2"), S("MONTA CAPTION"));
                l->addWidget(LabelNotasEntrada2);
            }
            if (def.pagina == Vinculos) {
                CheckSomenteSemVinculos = new QCheckBox(S("Somente sem vínculos"), dono);
                CheckSomenteSemVinculos->setObjectName(S("CheckSomenteSemVinculos"));
                CheckSomenteSemVinculos->setChecked(true);
                topo->addWidget(CheckSomenteSemVinculos);
                // Uses clicked rather than toggled: clicked comes from the user, so code that
                // calls setChecked, as just above, does not start a query.
                connect(CheckSomenteSemVinculos, &QCheckBox::clicked, this,
                        [this] { janela::Protege([this] { SomenteSemVinculosClick(); }); });
            }
            if (def.pagina == TestaAntecipacao) ConstroiTestaAntecipacao(dono);
            if (def.pagina == NotasXml) {
                LabelNotasXml2 = inicial::Rotulo(dono, S("LabelNotasXml2"), S("MONTA CAPTION"));
                l->addWidget(LabelNotasXml2);
                auto* totais = new QGroupBox(S(" TOTAIS "), dono);
                totais->setObjectName(S("GroupBoxTotaisXml"));
                auto* lt = new QHBoxLayout(totais);
                const char* rotulos[] = {"ENTRADAS", "SAÍDAS", "SALDO"};
                // The index ties box to caption: i = 0 is EditTotalXml1 with "ENTRADAS", i = 1 is
                // EditTotalXml2 with "SAÍDAS" and i = 2 is EditTotalXml3 with "SALDO". Code that
                // fills TotaisXml has to keep this order.
                for (int i = 0; i < 3; ++i) {
                    TotaisXml[i] = new QLineEdit(totais);
                    TotaisXml[i]->setObjectName(S("EditTotalXml%1").arg(i + 1));
                    TotaisXml[i]->setReadOnly(true);
                    lt->addWidget(new QLabel(S(rotulos[i]), totais));
                    lt->addWidget(TotaisXml[i]);
                }
                topo->addWidget(totais);
                GrupoTotaisXml = totais;
            }
            if (def.pagina == Os) {
                auto* dica = inicial::Rotulo(dono, S("LabelDicaOs"),
                                             S("Duplo clique na ordem de serviço para ver contribuintes"));
                l->addWidget(dica);
            }
            topo->addStretch(1);
            l->addLayout(topo);
            grade = new ui::DBGrid(dono);
            grade->setObjectName(S("DBGrid") + S(def.nome).mid(8));
            l->addWidget(grade, 1);
            if (def.pagina == Dependencias) ConstroiDependencias(dono);
            auto* botoes = new QHBoxLayout;
            // Creates a button, stores it through the reference in the member given and wires its
            // click to a method. The slot copies acao by value, because the parameter is gone by
            // the time the user clicks.
            auto botao = [&](QPushButton*& b, const char* nome, const char* texto, void (TFrConsultas::*acao)()) {
                b = inicial::Botao(dono, S(nome), S(texto));
                botoes->addWidget(b);
                connect(b, &QPushButton::clicked, this, [this, acao] { janela::Protege([this, acao] { (this->*acao)(); }); });
            };
            if (def.pagina == ItensEntradaProdTrib) {
                botao(BtExportaTxt, "BtExportaTxt", "Exporta TXT", &TFrConsultas::ExportaItensTxt);
                botao(BtExportaPlanilha, "BtExportaPlanilha", "Exporta Planilha", &TFrConsultas::ExportaItensCsv);
                botao(BtImprime, "BtImprime", "Imprime", &TFrConsultas::ImprimeItensClick);
                botao(BtCadastroProdutos, "BtCadastroProdutos", "Cadastro de Produtos",
                      &TFrConsultas::CadastroProdutosClick);
                auto* assinatura = new QGroupBox(S(" Tipo de Assinatura "), dono);
                assinatura->setObjectName(S("GroupBoxAssinaturaItens"));
                auto* la = new QHBoxLayout(assinatura);
                EditAssinaturaItens = new QLineEdit(S("0"), assinatura);
                EditAssinaturaItens->setObjectName(S("EditAssinaturaItens"));
                BtProcuraAssinaturaItens = inicial::Botao(assinatura, S("BtProcuraAssinaturaItens"), S("<<- Procura"));
                la->addWidget(EditAssinaturaItens);
                la->addWidget(BtProcuraAssinaturaItens);
                botoes->addWidget(assinatura);
                // Both signature boxes use the same picker and differ only in the field handed to
                // it, so the chosen number lands beside the button that was pressed.
                connect(BtProcuraAssinaturaItens, &QPushButton::clicked, this,
                        [this] { janela::Protege([this] { ProcuraTipoAssinatura(EditAssinaturaItens); }); });
            }
            if (def.pagina == ItensEntTodos)
                botao(BtExportaHtmlTodos, "BtExportaHtmlTodos", "Exporta html", &TFrConsultas::ExportaItensTodosHtml);
            if (def.pagina == ItensEntMva)
                botao(BtExportaMva, "BtExportaMva", "Exporta Planilha", &TFrConsultas::ExportaItensMvaCsv);
            if (def.pagina == ListasAntecipacao) {
                botao(BtExportaEmitDest, "BtExportaEmitDest", "Exporta TXT", &TFrConsultas::ExportaEmitDestTxt);
                botao(BtImprimeDemonst, "BtImprimeDemonst", "Imprime", &TFrConsultas::ImprimeDemonstDebitosClick);
                auto* assinatura = new QGroupBox(S(" Tipo de Assinatura "), dono);
                assinatura->setObjectName(S("GroupBoxAssinaturaDemonst"));
                auto* la = new QHBoxLayout(assinatura);
                EditAssinaturaDemonst = new QLineEdit(S("0"), assinatura);
                EditAssinaturaDemonst->setObjectName(S("EditAssinaturaDemonst"));
                auto* procura = inicial::Botao(assinatura, S("BtProcuraAssinaturaDemonst"), S("<<- Procura"));
                la->addWidget(EditAssinaturaDemonst);
                la->addWidget(procura);
                botoes->addWidget(assinatura);
                GrupoAssinaturaDemonst = assinatura;
                connect(procura, &QPushButton::clicked, this,
                        [this] { janela::Protege([this] { ProcuraTipoAssinatura(EditAssinaturaDemonst); }); });
            }
            if (def.pagina == AnoAntecipacao) ConstroiAnoAntecipacao(dono, topo, botoes);
            if (def.pagina == CreditoPresumido) ConstroiCreditoPresumido(dono, topo, botoes);
            if (def.pagina == GruposProdutos)
                botao(BtProdutosDoGrupo, "BtProdutosDoGrupo", "Produtos deste sub subgrupo",
                      &TFrConsultas::ProdutosDoGrupoClick);
            // Copied into a local so that the slots below can hold the page by value after this
            // pass of the loop has ended.
            const Pagina p = def.pagina;
            retorna = inicial::Botao(dono, S("BtRetorna") + S(def.nome).mid(8),
                                     p == Contadores || p == Os ? S("&Retorna") : S("&Retornar"));
            botoes->addWidget(retorna);
            botoes->addStretch(1);
            l->addLayout(botoes);
            // Two pages have a return of their own; the accountants' one goes back to the home
            // page, for example. The others share RetornaClick, which releases the page's grids
            // and normally closes the window.
            connect(retorna, &QPushButton::clicked, this, [this, p] {
                janela::Protege([this, p] {
                    if (p == Contadores)
                        RetornaContadoresClick();
                    else if (p == Dependencias)
                        RetornaDependenciasClick();
                    else
                        RetornaClick(p);
                });
            });
            // Connected for every page with a query, even those whose titles do nothing.
            // TituloClicado decides from the table and the current list whether to react.
            connect(grade, &ui::DBGrid::titleClicked, this,
                    [this, p](int coluna) { janela::Protege([this, p, coluna] { TituloClicado(p, coluna); }); });
            connect(grade, &QAbstractItemView::doubleClicked, this,
                    [this, p] { janela::Protege([this, p] { DuploClique(p); }); });
        } else if (def.pagina == SimplesNacional) {
            ConstroiSimplesNacional(dono);
            retorna = BtRetornaSimples;
        } else {
            // The cash printouts need no page of their own.
            l->addStretch(1);
        }
        // The table page's grid is a local of ConstroiTabelas, so it is fetched by object name.
        // Pages without a grid store a null pointer, which keeps the positions in step with
        // Paginas().
        grades_.push_back(def.pagina == Tabelas ? findChild<ui::DBGrid*>(S("DBGridTabelas")) : grade);
        retornas_.push_back(def.pagina == Inicio ? BtRetornaInicio
                            : def.pagina == Tabelas ? findChild<QPushButton*>(S("BtRetornaTabelas"))
                                                    : retorna);
        // The drill-down builders run after the list page was added to the nested control, so the
        // list keeps index 0. They receive the outer page, not dono.
        if (def.pagina == ItensEntAgrupados) ConstroiAgrupados(pagina);
        if (def.pagina == GruposProdutos) ConstroiGrupos(pagina);
        if (def.pagina == Os) ConstroiOs(pagina);
        if (aninhadas) Rotinasgerais::EscondeAbas(aninhadas);
    }
    Rotinasgerais::EscondeAbas(PageControl1);
    // Mostra shows the window through this member instead of calling exec() itself, so assigning
    // another function changes how the window is run without touching the entry methods.
    MostraModal = [this] { return exec(); };
}

TFrConsultas::~TFrConsultas() = default;

void TFrConsultas::ConstroiInicio(QWidget* pagina) {
    // Relies on the constructor having given the page a QVBoxLayout already. With another kind of
    // layout the cast would yield null and the first addWidget would fail.
    auto* l = qobject_cast<QVBoxLayout*>(pagina->layout());
    BtTodasTabelas = inicial::Botao(pagina, S("BtTodasTabelas"), S("Consulta Todas as Tabelas Importadas"));
    BtContadores = inicial::Botao(pagina, S("BtContadores"), S("Contribuinte - contador"));
    BtConsultaOs = inicial::Botao(pagina, S("BtConsultaOs"), S("Consulta OS"));
    BtRetornaInicio = inicial::Botao(pagina, S("BtRetornaInicio"), S("&Retorna"));
    for (QPushButton* b : {BtTodasTabelas, BtContadores, BtConsultaOs, BtRetornaInicio}) l->addWidget(b);
    l->addStretch(1);
    connect(BtTodasTabelas, &QPushButton::clicked, this, [this] { janela::Protege([this] { TodasTabelasClick(); }); });
    connect(BtContadores, &QPushButton::clicked, this, [this] { janela::Protege([this] { ContadoresClick(); }); });
    connect(BtConsultaOs, &QPushButton::clicked, this, [this] { janela::Protege([this] { ConsultaOsClick(); }); });
    connect(BtRetornaInicio, &QPushButton::clicked, this, &QDialog::reject);
}

void TFrConsultas::ConstroiTabelas(QWidget* pagina) {
    auto* l = qobject_cast<QVBoxLayout*>(pagina->layout());
    auto* corpo = new QHBoxLayout;
    ListaTabelas = new QListWidget(pagina);
    ListaTabelas->setObjectName(S("ListBoxTabelas"));
    auto* grade = new ui::DBGrid(pagina);
    // The constructor looks up this name and "BtRetornaTabelas" to fill its vectors. Renaming
    // either one here alone would leave a null entry for the table page.
    grade->setObjectName(S("DBGridTabelas"));
    corpo->addWidget(ListaTabelas);
    corpo->addWidget(grade, 3);
    l->addLayout(corpo, 1);
    auto* botoes = new QHBoxLayout;
    BtExportaHtml = inicial::Botao(pagina, S("BtExportaHtml"), S("Exporta Html"));
    auto* retorna = inicial::Botao(pagina, S("BtRetornaTabelas"), S("&Retorna"));
    botoes->addWidget(BtExportaHtml);
    botoes->addWidget(retorna);
    botoes->addStretch(1);
    l->addLayout(botoes);
    connect(ListaTabelas, &QListWidget::itemDoubleClicked, this, [this] { janela::Protege([this] { TabelaClick(); }); });
    connect(grade, &ui::DBGrid::titleClicked, this,
            [this](int coluna) { janela::Protege([this, coluna] { TituloClicado(Tabelas, coluna); }); });
    connect(BtExportaHtml, &QPushButton::clicked, this, [this] { janela::Protege([this] { ExportaTabelaHtml(); }); });
    connect(retorna, &QPushButton::clicked, this, [this] { janela::Protege([this] { RetornaTabelasClick(); }); });
}

// The window object is kept between uses, so the version, the service and the database names are
// written on every show rather than once in the constructor.
void TFrConsultas::showEvent(QShowEvent* event) {
    setWindowTitle(Rotinasgerais::TextoVersao());
    Label1->setText(text::TextoParaJanela(servico.TextoServico()));
    if (dmarquivos) {
        // The panels are recognised by position among the bar's direct children: the server's
        // label was created first, the path's second. Another label created before them would
        // shift the texts; with fewer than two nothing is written.
        const auto paineis = StatusBar1->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
        if (paineis.size() >= 2) {
            paineis[0]->setText(text::TextoParaJanela(dmarquivos->NomeServidor()));
            paineis[1]->setText(text::TextoParaJanela(dmarquivos->NomeBancoDeDados()));
        }
    }
    QDialog::showEvent(event);
}

int TFrConsultas::Mostra() {
    // Adds the maximized flag to the current state and leaves the other flags alone.
    setWindowState(windowState() | Qt::WindowMaximized);
    // Clears the outcome of the previous use, so that an earlier accept() cannot be taken for a
    // choice made this time. A picker's caller gets Accepted from a double click on a row and
    // Rejected from the return button.
    setResult(QDialog::Rejected);
    return MostraModal();
}

// ---------------------------------------------------------------- mechanics

void TFrConsultas::Preenche(Pagina p, const QString& ordem) {
    const DefPagina& def = Definicao(p);
    // Reached for pages whose table row has no function, such as Inicio or Tabelas. Those are
    // filled by methods of their own.
    if (!def.consulta) throw Rotinasgerais::Erro(S("página sem consulta: ") + S(def.nome));
    Tdmarquivos& m = Modulo();
    ui::DBGrid* grade = Grade(p);
    // The old query is released before the new one is asked for. If the new one throws, the grid
    // stays released and the active page does not change, since the page is switched last.
    m.LiberaGrade(grade);
    grade->setDataSource(def.consulta(*this, m, ordem));
    // Comes after the binding, since the columns to be capped are those of the new query.
    if (def.largura > 0) Rotinasgerais::LimitaLarguraColsDBGrid(grade, def.largura);
    PageControl1->setActivePage(TabSheet(p));
    // A drill-down may have left the nested control on another page. Going back to index 0 makes
    // the refilled list visible.
    if (p == ItensEntAgrupados) PageControlAgrupados->setActivePageIndex(0);
    if (p == GruposProdutos) PageControlGrupos->setActivePageIndex(0);
    if (p == Os) PageControlOs->setActivePageIndex(0);
}

QString TFrConsultas::OrdemDoTitulo(Pagina p, int coluna) {
    ui::DBGrid* grade = Grade(p);
    // An index outside the columns, or a page without a grid, gives an empty string. TituloClicado
    // takes that as "do nothing" rather than as an unordered query.
    if (!grade || coluna < 0 || coluna >= grade->ColumnCount()) return QString();
    const QString campo = grade->Column(coluna).FieldName();
    // The product picker's subgroup column is the group table's code.
    if (p == Produto && campo == S("COD_EM_SUBSUBGR")) return S("B.CODIGO");
    return campo;
}

void TFrConsultas::TituloClicado(Pagina p, int coluna) {
    if (p == Tabelas) {
        QListWidgetItem* item = ListaTabelas->currentItem();
        if (!item) {
            // The hint appears only for the lists of imported tables. In the list of all tables a
            // click without a selection is ignored in silence.
            if (tabelasImportadas_) ui::ShowMessage(S("selecione uma linha da lista abaixo à esqueda"));
            return;
        }
        const QString campo = OrdemDoTitulo(p, coluna);
        if (campo.isEmpty()) return;
        Tdmarquivos& m = Modulo();
        ui::DBGrid* grade = Grade(Tabelas);
        m.LiberaGrade(grade);
        TabelaAtual = item->text();
        grade->setDataSource(m.AbreTabela(TabelaAtual, campo));
        // The imported tables are capped at 200, while those opened from the list of all tables
        // keep their full widths. TabelaClick follows the same rule.
        if (tabelasImportadas_) Rotinasgerais::LimitaLarguraColsDBGrid(grade, 200);
        return;
    }
    const DefPagina& def = Definicao(p);
    // Titles are inert on pages marked Nao in the table. The two tests that follow cover pages
    // marked Reordena whose current list takes no order.
    if (def.clique == T::Nao) return;
    if (p == Vinculos && vinculosNaoAtribuidos_) return;
    if (p == ListasAntecipacao && !demonstDebitos_) return;
    const QString ordem = OrdemDoTitulo(p, coluna);
    if (ordem.isEmpty()) return;
    if (p == AnoAntecipacao) {
        // This page is filled by its own method, so the order goes there and not through Preenche.
        PreencheAno(ordem);
        return;
    }
    // A title click drops the MVA picker's filter from the rows; the text
    // and the window's filter stay for the next Enter.
    if (p == Mva) mvaFiltrado_ = false;
    if (def.clique == T::Reordena) {
        Preenche(p, ordem);
        return;
    }
    // Back on the same record (all its values alike) and the same column.
    ui::DBGrid* grade = Grade(p);
    // The column and the row's values are saved before Preenche, because it releases the query
    // they are read from.
    const int colunaSelecionada = grade->SelectedIndex();
    QVariantList valores;
    fb::Query* q = grade->dataSource() ? grade->DataSet() : nullptr;
    const bool temLinha = q && q->Active() && !q->IsEmpty();
    if (temLinha)
        for (int i = 0; i < q->FieldCount(); ++i) valores << q->Fields(i).AsVariant();
    Preenche(p, ordem);
    fb::Query* novo = grade->DataSet();
    if (temLinha && novo && novo->Active()) {
        // Walks the reordered rows until one matches in every field and leaves the cursor there.
        // Among identical rows the first wins. The search is linear, so a row that moved to the
        // end costs a pass over the whole list.
        for (novo->First(); !novo->Eof(); novo->Next()) {
            bool igual = true;
            // Stops at the shorter of the two field counts, so a different number of columns
            // cannot read past the saved values.
            for (int i = 0; igual && i < novo->FieldCount() && i < valores.size(); ++i)
                igual = novo->Fields(i).AsVariant() == valores.at(i);
            if (igual) break;
        }
        // No row matched, for instance because the data changed in between, so the cursor goes to
        // the first row instead of staying past the end.
        if (novo->Eof()) novo->First();
    }
    grade->setSelectedIndex(colunaSelecionada);
}

void TFrConsultas::DuploClique(Pagina p) {
    switch (p) {
    case Cfop:
    case Uf:
    case Produto:
    case Mva:
        // The four pickers end with Accepted and, unlike RetornaClick, do not release the grid
        // here, so the chosen row is still the current one when Mostra returns.
        accept();
        break;
    case ItensEntAgrupados: DetalheAgrupadoClick(); break;
    case Os: ContribuintesDaOsClick(); break;
    default: break;
    }
}

void TFrConsultas::RetornaClick(Pagina p) {
    Tdmarquivos& m = Modulo();
    m.LiberaGrade(Grade(p));
    // The drill-down grid is released together with its list, so that leaving the page does not
    // keep a detail query open.
    if (p == ItensEntAgrupados) m.LiberaGrade(GradeDetalheAgrupado);
    if (p == GruposProdutos) m.LiberaGrade(GradeProdutosDoGrupo);
    if (p == Os) {
        m.LiberaGrade(GradeContribuintesOs);
        m.LiberaGrade(GradeDetalhesOs);
        // Reached from the home page: back to it.
        if (osDoInicio_) {
            // Cleared before going home: the flag describes one visit, and the order list can also
            // be opened directly, in which case returning must close the window.
            osDoInicio_ = false;
            PageControl1->setActivePage(TabSheet(Inicio));
            return;
        }
    }
    reject();
}

void TFrConsultas::ProcuraTipoAssinatura(QLineEdit* campo) {
    const TInfUsuarioAssinatura a = SelecionaAssinaturaApl();
    // The field keeps its earlier number when the picker ends without a valid choice.
    if (a.Ok()) campo->setText(QString::number(a.CODRELATORIO));
}

// ---------------------------------------------------------------- home page

void TFrConsultas::Execute(int qual) {
    // Zero is the one accepted value. The check stands before the database is opened, so a wrong
    // call has nothing to undo.
    if (qual != 0)
        throw Rotinasgerais::Erro(S("erro em TFrConsultas::Execute --> parametro qual não previsto (") +
                                  QString::number(qual) + S(")"));
    // Declared in this scope so that it outlives Mostra, which is modal: the connection stays open
    // while the user works and is closed, if it was opened here, when the method returns.
    BancoDaEntrada banco(*this);
    if (!banco.Pronto()) return;
    // The window may have been closed last time with the order list on screen, which would leave
    // the flag set. It is reset before each new visit.
    osDoInicio_ = false;
    PageControl1->setActivePage(TabSheet(Inicio));
    Mostra();
}

void TFrConsultas::TodasTabelasClick() {
    // Marks the list as reached from the home page. It turns off the selection hint and the width
    // cap, and makes the return button go home instead of closing the window.
    tabelasImportadas_ = false;
    QStringList nomes;
    Dmdbemp().ListaTabelas(nomes);
    ListaTabelas->clear();
    ListaTabelas->addItems(text::ItensParaJanela(nomes));
    // Nothing is selected at first, so a title click or an export does nothing until the user
    // picks a table.
    ListaTabelas->setCurrentRow(-1);
    // ListaImportadas may have replaced the heading and hidden the export button in an earlier use
    // of the same window, so both are put back here.
    Cabecalho(Tabelas)->setText(text::TextoParaJanela(S(Definicao(Tabelas).titulo)));
    BtExportaHtml->setVisible(true);
    PageControl1->setActivePage(TabSheet(Tabelas));
}

void TFrConsultas::ContadoresClick() { Preenche(Contadores); }

void TFrConsultas::RetornaContadoresClick() {
    Modulo().LiberaGrade(Grade(Contadores));
    PageControl1->setActivePage(TabSheet(Inicio));
}

void TFrConsultas::ConsultaOsClick() {
    Preenche(Os);
    // Set after Preenche, so a query that throws leaves the flag as it was and the user on the
    // home page.
    osDoInicio_ = true;
}

// ---------------------------------------------------------------- tables

void TFrConsultas::ListaImportadas(const QString& prefixo, const char* titulo) {
    // Shared by the three entries below, which differ in prefix and heading. The guard lasts until
    // the modal window closes, as in Execute.
    BancoDaEntrada banco(*this);
    if (!banco.Pronto()) return;
    QStringList nomes;
    Dmdbemp().ListaTabelas(nomes);
    ListaTabelas->clear();
    // The comparison is case-sensitive and looks at the start of the name: with the prefix "ZX",
    // "ZX_A" is listed while "ZUF_A" and "zx_a" are not.
    for (const QString& n : std::as_const(nomes))
        if (n.startsWith(prefixo)) ListaTabelas->addItem(text::TextoParaJanela(n));
    ListaTabelas->setCurrentRow(-1);
    tabelasImportadas_ = true;
    // Drops whatever table an earlier use left in the grid, and the next line forgets its name, so
    // the page opens empty beside the new list.
    Modulo().LiberaGrade(Grade(Tabelas));
    TabelaAtual.clear();
    Cabecalho(Tabelas)->setText(text::TextoParaJanela(S(titulo)));
    BtExportaHtml->setVisible(false);
    PageControl1->setActivePage(TabSheet(Tabelas));
    Mostra();
}

void TFrConsultas::ListaTabelasXml() { ListaImportadas(S("ZX"), "TABELAS XML´s IMPORTADAS"); }
void TFrConsultas::ListaTabelasZuf() { ListaImportadas(S("ZUF"), "TABELAS ZUF´s IMPORTADAS"); }
void TFrConsultas::ListaTabelasOs() { ListaImportadas(S("OS_"), "TABELAS OS´s IMPORTADAS"); }

void TFrConsultas::TabelaClick() {
    QListWidgetItem* item = ListaTabelas->currentItem();
    if (!item) {
        if (tabelasImportadas_) ui::ShowMessage(S("selecione uma linha da lista abaixo à esqueda"));
        return;
    }
    Tdmarquivos& m = Modulo();
    ui::DBGrid* grade = Grade(Tabelas);
    m.LiberaGrade(grade);
    // Kept for the export, whose caption names the table by this text. An empty order follows, so
    // the rows come without a chosen column until a title is clicked.
    TabelaAtual = item->text();
    grade->setDataSource(m.AbreTabela(TabelaAtual, QString()));
    if (tabelasImportadas_) Rotinasgerais::LimitaLarguraColsDBGrid(grade, 200);
}

void TFrConsultas::ExportaTabelaHtml() {
    ui::DBGrid* grade = Grade(Tabelas);
    fb::Query* q = grade->dataSource() ? grade->DataSet() : nullptr;
    // Export needs a selected table and an open query behind the grid; otherwise the button does
    // nothing, and the file dialog is not shown.
    if (!ListaTabelas->currentItem() || !q || !q->Active()) return;
    const QString arquivo =
        ui::dialogs().SaveFile(S("Exporta Html"), QString(), QString(), S("arquivos html|*.html;*.php|todos os arquivos|*.*"));
    if (arquivo.isEmpty()) return;
    // The rows come from the grid's own query, so the file follows the order last chosen by a
    // title click. The caption adds the table's name with the date and time of the export.
    Rotinasgerais::ExportaHtml(arquivo, *q, S("Tabela exportada"),
                               S("registros da tabela ") + TabelaAtual + S("<br>exportada em ") +
                                   Rotinasgerais::DataAtualTexto() + S(" às ") + Rotinasgerais::HoraAtualTexto() +
                                   S(" hs"));
}

void TFrConsultas::RetornaTabelasClick() {
    Modulo().LiberaGrade(Grade(Tabelas));
    // The imported lists are opened directly by their entries and have no home page behind them,
    // so returning closes the window. The list of all tables goes back to the home page.
    if (tabelasImportadas_) {
        reject();
        return;
    }
    PageControl1->setActivePage(TabSheet(Inicio));
}
