// The anticipation report lists of the workbench and the bundle that prints
// a selection of them for all years. The bundle keeps one rule: a line goes
// to the printed list only once its report has printed, and every query a
// report borrowed from the pool goes back to it, printed or not.

#include "audit/TFrAuditoriasRelatAntec.h"
#include "audit/TFrAuditoriasPlanilhas.h"

#include "common/JanelaSobDemanda.h"
#include "common/Rotinasgerais.h"
#include "common/TFrInicialControles.h"
#include "reports/Triagemrelatantparcial.h"
#include "reports/Triagemrelatanttotal.h"
#include "reports/Triagemrelatorios.h"
#include "reports/Triagemrelatorios2.h"
#include "audit/PaginasBancada.h"
#include "calc/anticipation/TFrAntecipacoes.h"
#include "audit/TFrConsultas.h"
#include "calc/anticipation/TFrConsultas2.h"
#include "calc/anticipation/TFrTelaOpcoesResAntec.h"
#include "db/query/TListaResAntTotal.h"
#include "db/query/Tdmarquivos.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/Query.h"
#include "records/TInfFiltro.h"
#include "records/TInfServico.h"
#include "reports/RelatoriosComum.h"
#include "reports/TFrRelatorios3.h"
#include "db/application/TListRelatorios.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/ItensNaJanela.h"
#include "text/TextoNaJanela.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

using bancada::Botao;
using Rotinasgerais::Erro;
using R = TFrAuditorias::RelatoriosAntec;

// A query of the bundle (all years) and its print; true once printed.
bool Lote(ui::DataSource* ds, const std::function<void(fb::Query*)>& imprime) {
    // d is a local object, so it ends on each way out of the function: no query, a finished print,
    // or an exception from imprime. That is what returns the query to the pool. An exception also
    // goes on to the caller, so true is returned only after a print that finished.
    const consulta::ParEmprestado d(ds);
    if (!d.q()) return false;
    imprime(d.q());
    return true;
}

TFrRelatorios3& Relatorios3() { return JanelaSobDemanda(FrRelatorios3); }
// Read at each call. The report table is built only once, so its entries call this when they run
// and get the establishment in use then, not the one from the first call.
QString Estab() { return servico.Estab.CODIGO; }

}  // namespace

// Ties each report code to two actions: one opens or prints it for a chosen year, the other prints
// it for all years. The codes are the numbers of the report catalogue, which PreencheCategoria
// stores on the list lines. The bundle action returns true only when the report was printed, and
// Button256Click relies on that. A new report needs a catalogue line and an entry here with the
// same code.
const std::vector<R::Relatorio>& R::Tabela() {
    // A divider of the kind: from a consultation list for its year in the
    // orientation of RadioGroup9, from the bundle for every year in that of
    // RadioGroup7.
    auto divisoria = [](int codigo, int tipo) {
        // tipo is captured by value because the table outlives this call. The code and the kind
        // differ: 20 goes with kind 3, 30 with 1 and 40 with 2.
        return Relatorio{codigo, "TFrAuditorias::DivRelsAnexoAntecip",
                         [tipo](R& r, const QString& ano) { r.DivRelsAnexoAntecip(tipo, ano, r.OrientacaoConsulta()); },
                         [tipo](R& r) {
                             // A divider borrows no query and asks no options. It either prints or
                             // throws, so the result is simply true.
                             r.DivRelsAnexoAntecip(tipo, QString(), r.OrientacaoLote());
                             return true;
                         }};
    };
    static const std::vector<Relatorio> tabela = {
        divisoria(20, 3),
        {21, "TFrConsultas::ConsultaEntradasOutrasUfs",
         [](R&, const QString& ano) { FrConsultasJanela().ConsultaEntradasOutrasUfs(ano); },
         [](R&) {
             return Lote(dmarquivos->Aud_EntDeOutrasUfs(Estab(), QString(), true, QString()),
                         [](fb::Query* q) { ImprimeNotasOutrasUfs(q, QString()); });
         }},
        divisoria(30, 1),
        {31, "TFrAntecipacoes::MostraResumoAntTotal",
         [](R&, const QString& ano) { JanelaAntecipacoes().MostraResumoAntTotal(ano); },
         [](R& r) {
             // Options are asked before any query is opened. The establishment's data and the
             // empty year replace whatever the dialog returned in those fields, and a cancelled
             // dialog gives false, so the report isn't listed as printed.
             TBaseOpcRelAnt o = r.PedeOpcoesTotal();
             o.Inscricao = servico.Estab.INSCRICAOESTADUAL;
             o.CodEstab = Estab();
             o.Ano.clear();
             if (!o.Confirmado) return false;
             TOpcRelAntTotal opcoes;
             // Copies only the shared base part of the options into the type the query takes; the
             // fields that TOpcRelAntTotal adds keep their initial values.
             static_cast<TBaseOpcRelAnt&>(opcoes) = o;
             // Capturing o by reference is sound because Lote runs the print before it returns.
             return Lote(dmarquivos->AntecTotalResumo_2(opcoes),
                         [&o](fb::Query* q) { Relatorios3().ImprimeResumoAnualAntTotal(q, o); });
         }},
        // The per-item sheets come back to this page (origin 2).
        {32, "TFrAuditorias::MostraCalculosItensAntTotal",
         [](R& r, const QString& ano) { r.janela_->Planilhas->MostraPlanilhaAntecTotal(ano, QString(), 2); },
         [](R&) {
             return Lote(dmarquivos->AuditCsAntecipTribTotal(QString(), QString(), QString()),
                         [](fb::Query* q) { ImprimeCalculosItensAntTotal(q, QString()); });
         }},
        {33, "TFrConsultas2::MostraTotaisNotaAntTotal",
         [](R&, const QString& ano) { JanelaConsultas2().MostraTotaisNotaAntTotal(ano); },
         [](R&) {
             return Lote(dmarquivos->AudAntTotalTotNota(Estab(), QString(), QStringLiteral("0"), QString()),
                         [](fb::Query* q) { ImprimeTotaisPorNotaAntTotal(q, QString()); });
         }},
        {34, "TFrConsultas::ConsultaDaesAntTotal",
         [](R&, const QString& ano) { FrConsultasJanela().ConsultaDaesAntTotal(ano); },
         [](R&) {
             return Lote(dmarquivos->DaesAntecTotalMes(QString(), QString(), QString()),
                         [](fb::Query* q) { ImprimeDaesAcatadosAntTotal(q, QString()); });
         }},
        {35, "TFrConsultas::ConsultaItensComRetencao",
         [](R&, const QString& ano) { FrConsultasJanela().ConsultaItensComRetencao(ano); },
         [](R&) {
             return Lote(dmarquivos->AudItensComRetNaNota(false, QString(), TInfFiltro(), QString()),
                         [](fb::Query* q) { ImprimeRetidosOrigemAntTotal(q, QString()); });
         }},
        {36, "TFrConsultas2::MostraAutosNotifAntTotal",
         [](R&, const QString& ano) { JanelaConsultas2().MostraAutosNotifAntTotal(ano, QString()); },
         [](R&) {
             return Lote(dmarquivos->CsATot_AutosNotifAnoMes(QString(), QString(), QString()),
                         [](fb::Query* q) { ImprimeAutosNotifAntTotal(q, QString()); });
         }},
        {37, "TFrConsultas2::MostraDenunExpAntTotal",
         [](R&, const QString& ano) { JanelaConsultas2().MostraDenunExpAntTotal(ano, QString()); },
         [](R&) {
             return Lote(dmarquivos->CsATot_DenunExpAnoMes(QString(), QString(), QString()),
                         [](fb::Query* q) { ImprimeDenunciasEspAntTotal(q, QString()); });
         }},
        {38, "TFrConsultas::ConsultaMvasAplicadasAntTotal",
         [](R&, const QString& ano) { FrConsultasJanela().ConsultaMvasAplicadasAntTotal(ano); },
         [](R&) {
             // This print routine takes the text first and the query second, the reverse of its
             // neighbours.
             return Lote(dmarquivos->Aud_MvaAplicadasAntecTotal(QString(), QString()),
                         [](fb::Query* q) { ImprimeMvasAplicadasAntTotal(QString(), q); });
         }},
        {39, "TFrConsultas2::MostraOutrosAbatAntTotal",
         [](R&, const QString& ano) { JanelaConsultas2().MostraOutrosAbatAntTotal(ano); },
         [](R&) {
             return Lote(dmarquivos->CadATOutrosAbat(QString(), QString()),
                         [](fb::Query* q) { Relatorios3().ImprimeOutrosAbatAntTotal(q, QString()); });
         }},
        divisoria(40, 2),
        {41, "TFrRelatorios3::ImprimeResumoAnualAntParcial",
         [](R& r, const QString& ano) { r.ResumoAnualParcial(ano); }, [](R& r) { return r.ResumoAnualParcial(QString()); }},
        {42, "TFrAuditorias::MostraCalculosItensAntParcial2",
         [](R& r, const QString& ano) { r.janela_->Planilhas->MostraPlanilhaAntecParcial2(ano, QString(), 2); },
         [](R&) {
             return Lote(dmarquivos->AuditCsAntecipTribParcial_2(QString(), QString(), QString()),
                         [](fb::Query* q) { ImprimeCalculosItensAntParcial(q, QString()); });
         }},
        {43, "TFrConsultas2::MostraTotaisNotaAntParcial",
         [](R&, const QString& ano) { JanelaConsultas2().MostraTotaisNotaAntParcial(ano); },
         [](R&) {
             return Lote(dmarquivos->AudAntParcTotNota(Estab(), QString(), QStringLiteral("1"), QString()),
                         [](fb::Query* q) { ImprimeTotaisPorNotaAntParcial(q, QString()); });
         }},
        {44, "TFrConsultas::ConsultaDaesAntParcial",
         [](R&, const QString& ano) { FrConsultasJanela().ConsultaDaesAntParcial(ano); },
         [](R&) {
             return Lote(dmarquivos->DaesAntecParcialMes(QString(), QString(), QString()),
                         [](fb::Query* q) { ImprimeDaesAcatadosAntParcial(q, QString()); });
         }},
        {45, "TFrConsultas2::MostraAutosNotifAntParcial",
         [](R&, const QString& ano) { JanelaConsultas2().MostraAutosNotifAntParcial(ano, QString()); },
         [](R&) {
             return Lote(dmarquivos->CsAParc_AutosNotifAnoMes(QString(), QString(), QString()),
                         [](fb::Query* q) { ImprimeAutosNotifAntParcial(q, QString()); });
         }},
        {46, "TFrConsultas2::MostraDenunExpAntParcial",
         [](R&, const QString& ano) { JanelaConsultas2().MostraDenunExpAntParcial(ano, QString()); },
         [](R&) {
             return Lote(dmarquivos->CsAParc_DenunExpAnoMes(QString(), QString(), QString()),
                         [](fb::Query* q) { ImprimeDenunciasEspAntParcial(q, QString()); });
         }},
        {47, "TFrConsultas2::MostraOutrosAbatAntParcial",
         [](R&, const QString& ano) { JanelaConsultas2().MostraOutrosAbatAntParcial(ano); },
         [](R&) {
             return Lote(dmarquivos->CadApOutrosAbat(QString(), QString()),
                         [](fb::Query* q) { Relatorios3().ImprimeOutrosAbatAntParcial(q, QString()); });
         }},
    };
    return tabela;
}

// Searches the table by code and returns null for a code that isn't there, such as 48. The pointer
// goes into the static table, so it stays valid after the call and must not be deleted.
const R::Relatorio* R::Procura(int codigo) {
    for (const Relatorio& r : Tabela())
        if (r.codigo == codigo) return &r;
    return nullptr;
}

// A null line or one without a stored code gives 0. No table entry has code 0, so Procura answers
// null for it.
int R::CodigoDaLinha(const QListWidgetItem* linha) { return linha ? linha->data(Qt::UserRole).toInt() : 0; }

// ---- construction ---------------------------------------------------------------

R::RelatoriosAntec(TFrAuditorias* janela) : QObject(janela), janela_(janela) {
    // Found by object name, so the window must have created PageControlTab22 before this object is
    // built. The pages below are added to it at fixed positions.
    PageControlTab22 = janela_->findChild<ui::PageControl*>(QStringLiteral("PageControlTab22"));
    TabSheet22_1 = bancada::Pagina(PageControlTab22, QStringLiteral("TabSheet22_1"), 0);
    TabSheet22_2 = bancada::Pagina(PageControlTab22, QStringLiteral("TabSheet22_2"), 1);
    TabSheet22_3 = bancada::Pagina(PageControlTab22, QStringLiteral("TabSheet22_3"), 2);
    TabSheet22_4 = bancada::Pagina(PageControlTab22, QStringLiteral("TabSheet22_4"), 3);
    TabSheet22_5 = bancada::Pagina(PageControlTab22, QStringLiteral("TabSheet22_5"), 4);
    // The option dialogs are reached through function members, so each window is asked for at the
    // time of use, not during construction.
    PedeOpcoesTotal = [] { return JanelaSobDemanda(FrTelaOpcoesResAntec).OpcoesAntecTotal(); };
    PedeOpcoesParcial = [] { return JanelaSobDemanda(FrTelaOpcoesResAntec).OpcoesAntecParcial(); };
    PedeOpcoesLista = [] { return JanelaSobDemanda(FrTelaOpcoesResAntec).OpcoesAntecLista(); };
    // Created before the buttons exist, because Button277Click and Button278Click use the object
    // without testing the pointer.
    ResAntTotalTeste = std::make_unique<TListaResAntTotal>();
    // The builders use the pages made above, so they must come after them.
    ConstroiConsulta();
    ConstroiLote();
    ConstroiTestes();
    ConstroiTotaisAnuais();
}

// Defined here, where TListaResAntTotal is a complete type, which its smart pointer needs in order
// to delete it.
R::~RelatoriosAntec() = default;

namespace {

// With multipla, several lines can be marked, as the bundle needs. Otherwise the list keeps Qt's
// single selection, which suits ConsultaLista because it works on one current line.
QListWidget* Lista(QWidget* pai, const char* nome, bool multipla) {
    auto* l = new QListWidget(pai);
    l->setObjectName(QString::fromLatin1(nome));
    if (multipla) l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    return l;
}

// " Orientação do Papel " with "Retrato" and "Paisagem" (the default).
QGroupBox* Orientacao(QWidget* pai, const char* nome, QRadioButton*& retrato, QRadioButton*& paisagem) {
    // The two buttons come back through the reference parameters, and OrientacaoConsulta and
    // OrientacaoLote later read the portrait one. With nome "RadioGroup9" the buttons are named
    // "RadioGroup9Retrato" and "RadioGroup9Paisagem".
    auto* g = new QGroupBox(QStringLiteral(" Orientação do Papel "), pai);
    g->setObjectName(QString::fromLatin1(nome));
    auto* l = new QVBoxLayout(g);
    retrato = new QRadioButton(QStringLiteral("Retrato"), g);
    paisagem = new QRadioButton(QStringLiteral("Paisagem"), g);
    retrato->setObjectName(QString::fromLatin1(nome) + QStringLiteral("Retrato"));
    paisagem->setObjectName(QString::fromLatin1(nome) + QStringLiteral("Paisagem"));
    // The group makes the two choices exclude each other.
    auto* grupo = new QButtonGroup(g);
    grupo->addButton(retrato);
    grupo->addButton(paisagem);
    paisagem->setChecked(true);
    l->addWidget(retrato);
    l->addWidget(paisagem);
    return g;
}

// Wraps an existing widget in a titled box and makes the box its parent, so the widget is deleted
// along with the box. A heading label is made only when cabecalho isn't empty.
QGroupBox* Grupo(QWidget* pai, const QString& titulo, QWidget* conteudo, const QString& cabecalho = QString()) {
    auto* g = new QGroupBox(titulo, pai);
    auto* l = new QVBoxLayout(g);
    if (!cabecalho.isEmpty()) {
        auto* c = new QLabel(cabecalho, g);
        c->setBuddy(conteudo);
        l->addWidget(c);
    }
    conteudo->setParent(g);
    l->addWidget(conteudo, 1);
    return g;
}

}  // namespace

// Builds the consultation page: three report lists, one for each category, and a list of years
// beside them. The lists stay empty until MostraTelaRelatoriosAntecip fills them.
void R::ConstroiConsulta() {
    TFrAuditorias* w = janela_;
    QWidget* p = TabSheet22_1;
    auto* l = static_cast<QVBoxLayout*>(p->layout());
    l->addWidget(new QLabel(QStringLiteral("CONSULTAS E RELATÓRIOS DE ANTECIPAÇÃO"), p));
    const QString duplo = QStringLiteral("Duplo clique na linha para ver");
    auto* listas = new QHBoxLayout;
    ListBox1 = Lista(p, "ListBox1", false);
    ListBox2 = Lista(p, "ListBox2", false);
    ListBox3 = Lista(p, "ListBox3", false);
    ListBox4 = Lista(p, "ListBox4", false);
    auto* coluna = new QVBoxLayout;
    coluna->addWidget(Grupo(p, QStringLiteral(" RELATÓRIO AMBAS "), ListBox1, duplo));
    coluna->addWidget(Grupo(p, QStringLiteral(" RELATÓRIOS ANT. TOTAL "), ListBox2, duplo), 1);
    coluna->addWidget(Grupo(p, QStringLiteral(" RELATÓRIOS ANT. PARCIAL "), ListBox3, duplo), 1);
    listas->addLayout(coluna, 3);
    auto* lado = new QVBoxLayout;
    lado->addWidget(Grupo(p, QStringLiteral(" SELECIONAR O ANO "), ListBox4), 1);
    auto* dados = new QGroupBox(QStringLiteral(" DADOS DIVISÓRIAS "), p);
    auto* ld = new QVBoxLayout(dados);
    ld->addWidget(Orientacao(dados, "RadioGroup9", RadioGroup9Retrato, RadioGroup9Paisagem));
    lado->addWidget(dados);
    CheckBox40 = new QCheckBox(QStringLiteral("Sem títulos nos relatórios"), p);
    CheckBox40->setObjectName(QStringLiteral("CheckBox40"));
    lado->addWidget(CheckBox40);
    Button276 = Botao(p, lado, "Button276", QStringLiteral("Totais Anuais"));
    BitBtn143 = Botao(p, lado, "BitBtn143", QStringLiteral("&Retornar"));
    lado->addStretch(1);
    listas->addLayout(lado, 1);
    l->addLayout(listas, 1);

    // The action is copied into the connection, since the lambda passed in is gone when this
    // function ends. It runs inside Protege, like the title clicks of the taxation page. The
    // clicked item isn't passed on: ConsultaLista reads the list's current line itself.
    auto duploClique = [w](QListWidget* lista, std::function<void()> acao) {
        connect(lista, &QListWidget::itemDoubleClicked, w, [w, acao] { w->Protege(acao); });
    };
    duploClique(ListBox1, [this] { ListBox1DblClick(); });
    duploClique(ListBox2, [this] { ListBox2DblClick(); });
    duploClique(ListBox3, [this] { ListBox3DblClick(); });
    w->AoClicar(CheckBox40, [this] { CheckBox40Click(); });
    w->AoClicar(Button276, [this] { MostraTotaisAnuais(2); });
    w->AoClicar(BitBtn143, [w] { w->MostraPaginaPrincipal(); });
    w->DefineRetornar(BitBtn143);
}

// Builds the bundle page: the reports to print on the left, the printed ones in the middle, and at
// the side the divider orientation and the buttons that open the test pages.
void R::ConstroiLote() {
    TFrAuditorias* w = janela_;
    QWidget* p = TabSheet22_2;
    auto* l = static_cast<QVBoxLayout*>(p->layout());
    l->addWidget(new QLabel(QStringLiteral("DIVISÓRIA DE RELATÓRIOS DE ANTECIPAÇÃO"), p));
    auto* linha = new QHBoxLayout;
    auto* imprimir = new QGroupBox(QStringLiteral(" RELATÓRIO A IMPRIMIR "), p);
    auto* li = new QVBoxLayout(imprimir);
    Button256 = Botao(imprimir, li, "Button256", QStringLiteral("IMPRIMIR Relatorios Abaixo Selecionados"));
    // Several lines can be marked, and Button256Click prints them in one run.
    ListBox5 = Lista(imprimir, "ListBox5", true);
    li->addWidget(ListBox5, 1);
    linha->addWidget(imprimir, 2);
    auto* impressos = new QGroupBox(QStringLiteral(" RELATÓRIO IMPRESSOS "), p);
    auto* lp = new QVBoxLayout(impressos);
    ListBox7 = Lista(impressos, "ListBox7", true);
    lp->addWidget(ListBox7, 1);
    auto* bl = new QHBoxLayout;
    Button257 = Botao(impressos, bl, "Button257", QStringLiteral("Limpar"));
    Button258 = Botao(impressos, bl, "Button258", QStringLiteral("Salvar"));
    // "Salvar" has no action.
    inicial::Indisponivel(Button258);
    lp->addLayout(bl);
    linha->addWidget(impressos, 2);
    auto* lado = new QVBoxLayout;
    auto* dados = new QGroupBox(QStringLiteral(" DADOS DIVISÓRIAS "), p);
    auto* ld = new QVBoxLayout(dados);
    ld->addWidget(Orientacao(dados, "RadioGroup7", RadioGroup7Retrato, RadioGroup7Paisagem));
    lado->addWidget(dados);
    Button283 = Botao(p, lado, "Button283", QStringLiteral("Totais Anuais"));
    Button279 = Botao(p, lado, "Button279", QStringLiteral("Testa Resumo ANT TOT"));
    Button285 = Botao(p, lado, "Button285", QStringLiteral("Testa consulta ant.parcial 1"));
    Button286 = Botao(p, lado, "Button286", QStringLiteral("Testa consulta ant.parcial 1"));
    BitBtn144 = Botao(p, lado, "BitBtn144", QStringLiteral("&Retornar"));
    lado->addStretch(1);
    linha->addLayout(lado, 1);
    l->addLayout(linha, 1);

    w->AoClicar(Button256, [this] { Button256Click(); });
    w->AoClicar(Button257, [this] { Button257Click(); });
    w->AoClicar(Button283, [this] { MostraTotaisAnuais(3); });
    // The establishment is read at the click, not when the page is built, so a later change of
    // establishment takes effect.
    w->AoClicar(Button279, [this] { TestaResumoAntTotal(servico.Estab.INSCRICAOESTADUAL, servico.Estab.CODIGO); });
    w->AoClicar(Button285, [this] { Button285Click(); });
    w->AoClicar(Button286, [this] { Button286Click(); });
    w->AoClicar(BitBtn144, [w] { w->MostraPaginaPrincipal(); });
    w->DefineRetornar(BitBtn144);
}

// Builds two separate test areas: a pair of pages for the monthly summary, with the query on one
// and the computed grid on the other, and a single grid shared by both partial anticipation
// queries.
void R::ConstroiTestes() {
    TFrAuditorias* w = janela_;
    {
        auto* l = static_cast<QVBoxLayout*>(TabSheet22_4->layout());
        l->addWidget(new QLabel(QStringLiteral("resumos mensais antecipação total - teste"), TabSheet22_4));
        PageControlTab22_4 = new ui::PageControl(TabSheet22_4);
        PageControlTab22_4->setObjectName(QStringLiteral("PageControlTab22_4"));
        // With the tabs hidden, only the buttons lead from one page to the other: Button277 goes
        // forward and BitBtn146 goes back.
        PageControlTab22_4->setTabsVisible(false);
        l->addWidget(PageControlTab22_4, 1);
        TabSheet22_4_1 = bancada::Pagina(PageControlTab22_4, QStringLiteral("TabSheet22_4_1"), 0);
        TabSheet22_4_2 = bancada::Pagina(PageControlTab22_4, QStringLiteral("TabSheet22_4_2"), 1);

        auto* l1 = static_cast<QVBoxLayout*>(TabSheet22_4_1->layout());
        l1->addWidget(new QLabel(QStringLiteral("consulta resumos mensais antecipação total - teste"), TabSheet22_4_1));
        DBGrid115 = new ui::DBGrid(TabSheet22_4_1);
        DBGrid115->setObjectName(QStringLiteral("DBGrid115"));
        l1->addWidget(DBGrid115, 1);
        auto* b1 = new QHBoxLayout;
        Button277 = Botao(TabSheet22_4_1, b1, "Button277", QStringLiteral("calcula"));
        BitBtn145 = Botao(TabSheet22_4_1, b1, "BitBtn145", QStringLiteral("&Retornar"));
        b1->addStretch(1);
        l1->addLayout(b1);

        auto* l2 = static_cast<QVBoxLayout*>(TabSheet22_4_2->layout());
        l2->addWidget(new QLabel(QStringLiteral("grade variáveis resumos mensais antecipação total - teste"), TabSheet22_4_2));
        StringGrid6 = new QTableWidget(TabSheet22_4_2);
        StringGrid6->setObjectName(QStringLiteral("StringGrid6"));
        l2->addWidget(StringGrid6, 1);
        auto* b2 = new QHBoxLayout;
        Button278 = Botao(TabSheet22_4_2, b2, "Button278", QStringLiteral("Imprime"));
        BitBtn146 = Botao(TabSheet22_4_2, b2, "BitBtn146", QStringLiteral("&Retornar"));
        b2->addStretch(1);
        l2->addLayout(b2);
    }
    {
        auto* l = static_cast<QVBoxLayout*>(TabSheet22_5->layout());
        l->addWidget(new QLabel(QStringLiteral("consulta antecipação parcial - teste"), TabSheet22_5));
        DBGrid116 = new ui::DBGrid(TabSheet22_5);
        DBGrid116->setObjectName(QStringLiteral("DBGrid116"));
        l->addWidget(DBGrid116, 1);
        auto* b = new QHBoxLayout;
        BitBtn147 = Botao(TabSheet22_5, b, "BitBtn147", QStringLiteral("&Retornar"));
        b->addStretch(1);
        l->addLayout(b);
    }
    w->AoClicar(Button277, [this] { Button277Click(); });
    w->AoClicar(Button278, [this] { Button278Click(); });
    w->AoClicar(BitBtn145, [this] { BitBtn145Click(); });
    w->AoClicar(BitBtn146, [this] { BitBtn146Click(); });
    w->AoClicar(BitBtn147, [this] { BitBtn147Click(); });
    w->DefineRetornar(BitBtn145);
    w->DefineRetornar(BitBtn146);
    w->DefineRetornar(BitBtn147);
}

// ---- consultation lists -------------------------------------------------------------

void R::MostraSubPagina(QWidget* pagina) {
    janela_->PageControl1->setActivePage(janela_->TabSheet22);
    PageControlTab22->setActivePage(pagina);
}

// True only when all four lists have lines. If one is empty, such as the years when no period was
// found, the caller fills all four again at the next opening.
bool R::ListasRelatAntecPreenchidas() const {
    return ListBox1->count() > 0 && ListBox2->count() > 0 && ListBox3->count() > 0 && ListBox4->count() > 0;
}

// Appends the category's lines to the list without clearing it. The callers clear it first, which
// lets the bundle put three categories one after another in ListBox5.
void R::PreencheCategoria(QListWidget* lista, const QString& categoria) {
    // The catalogue is built at the first use and kept for later calls.
    if (!ListaRelatorios.Ok) MontaCatalogoRelatorios();
    // The catalogue's lines of the category, each with its code beside it.
    QStringList titulos;
    ListaRelatorios.TitulosDaCategoria(categoria, titulos);
    // i counts the titles of this category while k runs over the whole catalogue. For categories
    // A, B, A and a request for A, k = 0 takes title 0, k = 1 is skipped and k = 2 takes title 1.
    // The pairing needs TitulosDaCategoria to give the titles in catalogue order; a missing title
    // gives an empty text, since value() doesn't fail past the end.
    int i = 0;
    for (int k = 0; k < ListaRelatorios.Count(); ++k) {
        const TInfRelatorio& r = ListaRelatorios.Item(k);
        if (r.Categoria != categoria) continue;
        auto* linha = new QListWidgetItem(text::TextoParaJanela(titulos.value(i++)), lista);
        // This code, not the line's position, links the line to its report, so lines can change
        // order freely.
        linha->setData(Qt::UserRole, r.Numero);
        // ListBox5 prints every report; the consultation lists disable the
        // lines whose window is still to come.
        const Relatorio* rel = Procura(r.Numero);
        // In ListBox5 a line without a table entry stays selectable, and Button256Click reports
        // its code when it comes to be printed.
        if (lista != ListBox5 && (!rel || !rel->consultar)) {
            linha->setFlags(linha->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
            linha->setToolTip(text::TextoParaJanela(inicial::TextoIndisponivel()));
        }
    }
}

void R::PreencheRelatAntecAmbas() {
    ListBox1->clear();
    PreencheCategoria(ListBox1, ChaveCategoriaRelatorio(CategoriaAntComum));
}

void R::PreencheRelatAntecTotal() {
    ListBox2->clear();
    PreencheCategoria(ListBox2, ChaveCategoriaRelatorio(CategoriaAntTot));
}

void R::PreencheRelatAntecParcial() {
    ListBox3->clear();
    PreencheCategoria(ListBox3, ChaveCategoriaRelatorio(CategoriaAntParc));
}

// Fills the lists only when one of them is empty. Later openings keep the lines, the chosen year
// and the current report, and don't read the years again.
void R::MostraTelaRelatoriosAntecip() {
    if (!ListasRelatAntecPreenchidas()) {
        PreencheRelatAntecAmbas();
        PreencheRelatAntecTotal();
        PreencheRelatAntecParcial();
        QStringList anos;
        dmarquivos->PreenchePeriodoAnos(anos);
        ListBox4->clear();
        ListBox4->addItems(text::ItensParaJanela(anos));
    }
    MostraSubPagina(TabSheet22_1);
}

// 1 stands for portrait and 2 for landscape, which is also the answer when neither button is
// checked.
int R::OrientacaoConsulta() const { return RadioGroup9Retrato->isChecked() ? 1 : 2; }
int R::OrientacaoLote() const { return RadioGroup7Retrato->isChecked() ? 1 : 2; }

// Runs the report on the current line of one of the three lists for the chosen year. The checks go
// in order: year, line, table entry, consultation action. The first that fails ends the call, with
// a message or, for an unknown code, with an error.
void R::ConsultaLista(QListWidget* lista, const char* handler) {
    // Clears the current line of the other two lists, so that only the list just used shows a
    // choice.
    for (QListWidget* outra : {ListBox1, ListBox2, ListBox3})
        if (outra != lista) outra->setCurrentRow(-1);
    // Row 0 counts as no choice, just like -1; a year is accepted from row 1 on. Past this test
    // currentItem() can't be null.
    if (ListBox4->currentRow() < 1) {
        ui::ShowMessage(QStringLiteral("Antes, selecione o ano"));
        return;
    }
    const QString ano = ListBox4->currentItem()->text();
    QListWidgetItem* linha = lista->currentItem();
    if (!linha || lista->currentRow() < 0) {
        ui::ShowMessage(QStringLiteral("nenhuma linha selecionada"));
        return;
    }
    // Looks up the code stored on the line, so the outcome doesn't depend on the row number. The
    // row appears only in the error text for ListBox3.
    const Relatorio* r = Procura(CodigoDaLinha(linha));
    if (!r) {
        QString texto = QStringLiteral("ERRO ROTINA TFrAuditorias::") + QLatin1String(handler) +
                        QStringLiteral(": linha da lista não prevista");
        if (lista == ListBox3) texto += QStringLiteral(" (") + QString::number(lista->currentRow()) + QLatin1Char(')');
        throw Erro(texto);
    }
    // An entry may come without a consultation action, and calling an empty std::function would
    // throw, so this case ends in a message.
    if (!r->consultar) {
        ui::ShowMessage(linha->text() + QStringLiteral(": ") + inicial::TextoIndisponivel());
        return;
    }
    r->consultar(*this, ano);
}

// The name passed along serves only the error text, where it tells which list the unknown line
// came from.
void R::ListBox1DblClick() { ConsultaLista(ListBox1, "ListBox1DblClick"); }
void R::ListBox2DblClick() { ConsultaLista(ListBox2, "ListBox2DblClick"); }
void R::ListBox3DblClick() { ConsultaLista(ListBox3, "ListBox3DblClick"); }

void R::CheckBox40Click() { SemTitulosRelatorios = CheckBox40->isChecked(); }

void R::DivRelsAnexoAntecip(int TipoDivis, const QString& exercicio, int orientacao) {
    QString palavra;
    switch (TipoDivis) {
    case 3: palavra = QStringLiteral("AMBAS"); break;
    case 1: palavra = QStringLiteral("TOTAL"); break;
    case 2: palavra = QStringLiteral("PARCIAL"); break;
    default:
        // Thrown before any lookup or printing, so an unknown kind produces no sheet.
        throw Erro(QStringLiteral("ERRO ROTINA TFrAuditorias::DivRelsAnexoAntecip( int  ): Conteúdo do parâmetro "
                                  "TipoDivis não previsto (") +
                   QString::number(TipoDivis) + QLatin1Char(')'));
    }
    TInfDivAnexoRels d;
    // The establishment's record is looked up by its CNPJ at each call.
    d.Estab = dmarquivosapl->ObtemEmpEstab_2_ViaCnpj(servico.Estab.CNPJ);
    d.Titulo = QStringLiteral("ANTECIPAÇÃO ") + palavra;
    d.Exercicio = exercicio.isEmpty() ? QStringLiteral("EXERCÍCIO: todos  ") : QStringLiteral("EXERCÍCIO: ") + exercicio;
    d.Orientacao = orientacao;
    d.TipoDivis = TipoDivis;
    d.Ok = true;
    ImprimeDivisoriaAnexo(d);
}

// Serves both the consultation list and the bundle, so a double click on this report prints it too
// instead of opening a window. An empty ano means all years. The result is false when the options
// aren't confirmed or there is no query; the bundle uses it and the consultation ignores it.
bool R::ResumoAnualParcial(const QString& ano) {
    TBaseOpcRelAnt o = PedeOpcoesParcial();
    o.Inscricao = servico.Estab.INSCRICAOESTADUAL;
    o.CodEstab = Estab();
    o.Ano = ano;
    // These two are set after the dialog, so they hold whatever the dialog returned for them.
    o.MantemNegativos = 1;
    o.FormaCalculo = QStringLiteral("1");
    if (!o.Confirmado) return false;
    return Lote(dmarquivos->AntecParcResumo_3(o),
                [&o](fb::Query* q) { Relatorios3().ImprimeResumoAnualAntParcial(q, o); });
}

// ---- bundle ------------------------------------------------------------------------

void R::RelatoriosUnificadosTodososAnos1Click() {
    // The list is rebuilt at each opening, which also drops the marks in it. ListBox7 isn't
    // touched, so the record of printed reports lasts until "Limpar".
    ListBox5->clear();
    // The order here is the printing order: the common reports first, then the total and the
    // partial ones.
    for (int c : {CategoriaAntComum, CategoriaAntTot, CategoriaAntParc}) PreencheCategoria(ListBox5, ChaveCategoriaRelatorio(c));
    MostraSubPagina(TabSheet22_2);
}

// Prints the marked lines from top to bottom, asking before each one. Marks aren't removed after
// printing, so a second click starts again with the same lines.
void R::Button256Click() {
    const QString ano;  // every year, for every report of the run
    for (int i = 0; i < ListBox5->count(); ++i) {
        QListWidgetItem* linha = ListBox5->item(i);
        if (!linha->isSelected()) continue;
        // A no ends the whole run, not just this report. Reports already printed stay in ListBox7.
        if (!Rotinasgerais::Pergunta(QStringLiteral("imprime relatório \n") + linha->text() + QStringLiteral("\nANO ") + ano))
            return;
        const int codigo = CodigoDaLinha(linha);
        const Relatorio* r = Procura(codigo);
        // An unknown code skips only its own line and the run goes on. The same holds for a report
        // that returns false: with 31, 33 and 34 marked and the options of 31 cancelled, 31 stays
        // off the printed list and 33 is asked next.
        if (!r || !r->imprimir) {
            ui::ShowMessage(QStringLiteral("codigo de relatorio (") + QString::number(codigo) + QStringLiteral(" não previsto"));
            continue;
        }
        // A failure ends the run here, before the line is listed.
        if (r->imprimir(*this)) ListBox7->addItem(text::TextoParaJanela(linha->text()));
    }
}

void R::Button257Click() { ListBox7->clear(); }

// ---- test pages ----------------------------------------------------------------------

void R::TestaResumoAntTotal(const QString& inscricao, const QString& codEstab) {
    dmarquivos->LiberaGrade(DBGrid115);
    DBGrid115->setDataSource(dmarquivos->AntecTotalResumo(inscricao, codEstab, QString(), true));
    // The inner page is set as well, because the page of computed values may still be the active
    // one from an earlier test.
    MostraSubPagina(TabSheet22_4);
    PageControlTab22_4->setActivePage(TabSheet22_4_1);
}

void R::Button277Click() {
    // The options come back as a whole list object, which replaces the kept one. This has to
    // happen before the rows are loaded, or the assignment would overwrite them.
    TListaResAntTotal opcoes = PedeOpcoesLista();
    *ResAntTotalTeste = opcoes;
    // The grid has no source before the first test and after BitBtn145Click releases it. Then, or
    // when the query is closed, no rows are loaded and the grid shows just what the options object
    // holds.
    fb::Query* q = DBGrid115->dataSource() ? DBGrid115->dataSource()->DataSet() : nullptr;
    if (q && q->Active()) ResAntTotalTeste->CarregaDoDataSet(*q);
    ResAntTotalTeste->ExibeNaGrade(StringGrid6);
    PageControlTab22_4->setActivePage(TabSheet22_4_2);
}

// Prints the object left by Button277Click without running the query again, so the paper matches
// the grid on the page.
void R::Button278Click() { ImprimeResumoMensalAntTotal(*ResAntTotalTeste, QString()); }

// Shares DBGrid116 and its page with Button286Click; the two differ only in the query. Whichever
// runs last releases the other's query and takes its place.
void R::Button285Click() {
    dmarquivos->LiberaGrade(DBGrid116);
    DBGrid116->setDataSource(dmarquivos->AuditCsAntecipTribParcial_1(QString(), QString(), QString()));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid116, 400);
    MostraSubPagina(TabSheet22_5);
}

void R::Button286Click() {
    dmarquivos->LiberaGrade(DBGrid116);
    DBGrid116->setDataSource(dmarquivos->AuditCsAntecipTribParcial_2(QString(), QString(), QString()));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid116, 400);
    MostraSubPagina(TabSheet22_5);
}

// Goes back to the bundle page, where the buttons that open the tests are, and releases the query
// on the way.
void R::BitBtn145Click() {
    dmarquivos->LiberaGrade(DBGrid115);
    MostraSubPagina(TabSheet22_2);
}

// Only changes page. The query in DBGrid115 stays open, so "calcula" can be used again with other
// options.
void R::BitBtn146Click() { PageControlTab22_4->setActivePage(TabSheet22_4_1); }

// Releases the shared grid whichever of the two queries filled it, then returns to the bundle
// page.
void R::BitBtn147Click() {
    dmarquivos->LiberaGrade(DBGrid116);
    MostraSubPagina(TabSheet22_2);
}
