#include "audit/TFrAuditorias.h"
#include "audit/TFrAuditoriasAidf.h"
#include "audit/TFrAuditoriasApuracao.h"
#include "audit/TFrAuditoriasAssociaNcm.h"
#include "audit/TFrAuditoriasEfd.h"
#include "audit/TFrAuditoriasSintegra.h"
#include "audit/TFrAuditoriasEcfTdm.h"
#include "audit/TFrAuditoriasIcmsRetido.h"
#include "audit/TFrAuditoriasProdTrib.h"
#include "audit/TFrAuditoriasTef.h"
#include "audit/TFrAuditoriasTotaisMensais.h"
#include "audit/TFrAuditoriasIndicacao.h"
#include "audit/TFrAuditoriasRelatAntec.h"
#include "audit/TFrAuditoriasPlanilhas.h"

#include "records/Geralbrevanton.h"
#include "common/JanelaSobDemanda.h"
#include "common/RotuloCaminho.h"
#include "common/Rotinasgerais.h"
#include "db/query/TFrDlgMesAnoFis2.h"
#include "calc/anticipation/TFrConfigEmp.h"
#include "db/query/TListaResAntParc.h"
#include "db/query/TListaResAntTotal.h"
#include "db/audit/Tdmdbemp.h"
#include "common/QueryPool.h"
#include "db/query/Tdmarquivos.h"
#include "db/query/Tdmarquivosapl.h"
#include "imports/nfe/TFrIniDllXmlNfe2.h"
#include "imports/nfe/Tdmxmlfb2.h"
#include "records/TInfServico.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/ItensNaJanela.h"
#include "text/TextoNaJanela.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QStackedWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

TFrAuditorias* FrAuditorias = nullptr;

void AbreAuditoriasConfig() { JanelaSobDemanda(FrAuditorias).EntraAuditoria(); }

namespace {

// The message that ends "ENTRA em Auditorias" when the company settings are
// left without both revenue codes.
const QString kEntradaCancelada = QStringLiteral(
    "auditoria não aberta: os Códigos de Receitas da Antecipação Total e da Antecipação Parcial da empresa "
    "precisam estar preenchidos");

QColor CorDoPrograma(int cor) { return QColor(cor & 0xFF, (cor >> 8) & 0xFF, (cor >> 16) & 0xFF); }

QLabel* RotuloPara(QWidget* pai, const QString& texto, QWidget* controle) {
    auto* l = new QLabel(texto, pai);
    l->setBuddy(controle);
    return l;
}

ui::PageControl* NovoControle(QWidget* pai, const QString& nome) {
    auto* p = new ui::PageControl(pai);
    p->setObjectName(nome);
    if (pai) {
        auto* l = pai->layout() ? static_cast<QBoxLayout*>(pai->layout()) : new QVBoxLayout(pai);
        l->addWidget(p, 1);
    }
    return p;
}

QWidget* NovaPagina(ui::PageControl* controle, const QString& nome) {
    auto* w = new QWidget;
    w->setObjectName(nome);
    new QVBoxLayout(w);
    controle->addPage(w, nome);
    return w;
}

}  // namespace

// ============================================================ construction

TFrAuditorias::TFrAuditorias(QWidget* parent) : registros::JanelaCadastros(parent) {
    setObjectName(QStringLiteral("FrAuditorias"));
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowState(Qt::WindowMaximized);
    resize(1200, 800);
    ResAntParc = std::make_unique<TListaResAntParc>();
    ResAntTotal = std::make_unique<TListaResAntTotal>();

    auto* principal = new QVBoxLayout(this);
    principal->setContentsMargins(4, 0, 4, 0);
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    MainMenu1->setNativeMenuBar(false);
    principal->setMenuBar(MainMenu1);

    Label139 = new QLabel(this);
    Label139->setObjectName(QStringLiteral("Label139"));
    QFont ft = Label139->font();
    ft.setBold(true);
    ft.setPointSize(ft.pointSize() + 2);
    Label139->setFont(ft);
    Label139->setAlignment(Qt::AlignCenter);
    Label139->setWordWrap(true);
    principal->addWidget(Label139);

    PageControl1 = new ui::PageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    principal->addWidget(PageControl1, 1);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusPainel0 = new QLabel(StatusBar1);
    StatusPainel0->setObjectName(QStringLiteral("StatusPainel0"));
    StatusPainel0->setFixedWidth(150);
    StatusPainel1 = new RotuloCaminho(StatusBar1);
    StatusPainel1->setObjectName(QStringLiteral("StatusPainel1"));
    StatusPainel1->setMinimumWidth(650);
    StatusBar1->addWidget(StatusPainel0);
    StatusBar1->addWidget(StatusPainel1, 1);
    principal->addWidget(StatusBar1);

    ConstroiPaginas();
    ConstroiMenus();

    // The tabs of the page controls are never shown; the nested controls not
    // in this list keep theirs.
    for (ui::PageControl* p : PaginasSemAbas) Rotinasgerais::EscondeAbas(p);
    PageControlTab13_1->setActivePageIndex(0);
    ComboBox3->clear();
    Edit152->setText(QStringLiteral("0"));
    Edit153->setText(QStringLiteral("0"));
    QStringList opcoes;
    Geralbrevanton::PreencheOpcoesDecisaoAntec(opcoes);
    ComboBox12->clear();
    ComboBox12->addItems(text::ItensParaJanela(opcoes));
    OrdemIndicaAntec.clear();
    // Every edit panel of the pages asks before its typing is dropped.
    registros::PoeNaPergunta(this);

    MostraModal = [this] { return exec(); };
    ExecutaImportacaoXml = [] {
        TFrIniDllXmlNfe2 janela;
        janela.Execute();
    };
}

TFrAuditorias::~TFrAuditorias() {
    if (FrAuditorias == this) FrAuditorias = nullptr;
}

void TFrAuditorias::ConstroiPaginas() {
    const struct {
        QWidget** pagina;
        const char* nome;
        const char* titulo;
    } paginas[] = {
        {&TabSheet1, "TabSheet1", "XML importados"},
        {&TabSheet2, "TabSheet2", "Totais mensais"},
        {&TabSheet3, "TabSheet3", "Intimação"},
        {&TabSheet4, "TabSheet4", "Ordens de serviço"},
        {&TabSheet5, "TabSheet5", "Arquivo XML"},
        {&TabSheet6, "TabSheet6", "Início"},
        {&TabSheet7, "TabSheet7", "configurações diversas"},
        {&TabSheet8, "TabSheet8", "Produtos dos fornecedores"},
        {&TabSheet9, "TabSheet9", "Consultas do contribuinte"},
        {&TabSheet10, "TabSheet10", "ECF"},
        {&TabSheet11, "TabSheet11", "Outras operações"},
        {&TabSheet12, "TabSheet12", "TEF"},
        {&TabSheet13, "TabSheet13", "Antecipações"},
        {&TabSheet14, "TabSheet14", "SINTEGRA"},
        {&TabSheet15, "TabSheet15", "ECF-TDM"},
        {&TabSheet16, "TabSheet16", "Antecipação por ítem"},
        {&TabSheet17, "TabSheet17", "Apuração do ICMS"},
        {&TabSheet18, "TabSheet18", "Caixa"},
        {&TabSheet19, "TabSheet19", "NCM do anexo 1"},
        {&TabSheet20, "TabSheet20", "EFD"},
        {&TabSheet22, "TabSheet22", "CONSULTAS E RELATÓRIOS DE ANTECIPAÇÃO"},
    };
    for (const auto& p : paginas) {
        *p.pagina = new QWidget;
        (*p.pagina)->setObjectName(QString::fromLatin1(p.nome));
        new QVBoxLayout(*p.pagina);
        PageControl1->addPage(*p.pagina, QString::fromUtf8(p.titulo));
    }

    // The nested page controls, each on its page: PageControlTab12_2 sits on
    // the page TabSheet12_2 of PageControlTab12, and so on.
    auto controle = [this](const QString& nome) -> ui::PageControl* {
        return findChild<ui::PageControl*>(nome);
    };
    auto pagina = [](ui::PageControl* c, const QString& nome) -> QWidget* {
        QWidget* w = c->pageByName(nome);
        return w ? w : NovaPagina(c, nome);
    };
    const char* const aninhados[] = {"PageControlTab2",    "PageControlTab3",    "PageControlTab4",
                                     "PageControlTab6",    "PageControlTab7",    "PageControlTab9",
                                     "PageControlTab10",   "PageControlTab11",   "PageControlTab12",
                                     "PageControlTab12_2", "PageControlTab12_3", "PageControlTab12_7",
                                     "PageControlTab13",   "PageControlTab13_1", "PageControlTab13_11",
                                     "PageControlTab14",   "PageControlTab14_3", "PageControlTab15",
                                     "PageControlTab15_2", "PageControlTab17",   "PageControlTab18",
                                     "PageControlTab18_4", "PageControlTab18_5", "PageControlTab19",
                                     "PageControl18_5_4",  "PageControlTab22"};
    PaginasSemAbas.push_back(PageControl1);
    for (const char* n : aninhados) {
        const QString nome = QString::fromLatin1(n);
        // "PageControlTab12_2" -> page "TabSheet12_2" of "PageControlTab12";
        // "PageControl18_5_4" -> page "TabSheet18_5_4" of "PageControlTab18_5".
        const QString sufixo = nome.mid(nome.startsWith(QLatin1String("PageControlTab")) ? 14 : 11);
        const QString nomePagina = QStringLiteral("TabSheet") + sufixo;
        QWidget* onde = nullptr;
        const int corte = sufixo.lastIndexOf(QLatin1Char('_'));
        if (corte < 0) {
            onde = PageControl1->pageByName(nomePagina);
        } else {
            ui::PageControl* pai = controle(QStringLiteral("PageControlTab") + sufixo.left(corte));
            onde = pagina(pai, nomePagina);
        }
        ui::PageControl* c = NovoControle(onde, nome);
        // Every control starts with its first page: TabSheet<n>_1, except
        // the home page's, whose first page is the operations panel.
        if (nome != QLatin1String("PageControlTab6")) pagina(c, nomePagina + QStringLiteral("_1"));
        PaginasSemAbas.push_back(c);
    }
    PageControlTab6 = controle(QStringLiteral("PageControlTab6"));
    PageControlTab12 = controle(QStringLiteral("PageControlTab12"));
    PageControlTab13 = controle(QStringLiteral("PageControlTab13"));
    PageControlTab13_1 = controle(QStringLiteral("PageControlTab13_1"));
    TabSheet13_1 = PageControlTab13->pageByName(QStringLiteral("TabSheet13_1"));

    // Imported XML notes.
    {
        auto* l = static_cast<QVBoxLayout*>(TabSheet1->layout());
        DBGrid75 = new ui::DBGrid(TabSheet1);
        DBGrid75->setObjectName(QStringLiteral("DBGrid75"));
        l->addWidget(DBGrid75, 1);
        BitBtn1 = new QPushButton(QStringLiteral("&Retornar"), TabSheet1);
        BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
        l->addWidget(BitBtn1, 0, Qt::AlignLeft);
        connect(BitBtn1, &QPushButton::clicked, this, [this] { Protege([this] { BitBtn1Click(); }); });
        DefineRetornar(BitBtn1);
    }

    ConstroiPaginasContribuinte();

    // The indication grid and its filter's column list (first page of
    // TabSheet13_1).
    {
        QWidget* p = PageControlTab13_1->Pages(0);
        auto* l = static_cast<QVBoxLayout*>(p->layout());
        ComboBox3 = new QComboBox(p);
        ComboBox3->setObjectName(QStringLiteral("ComboBox3"));
        auto* linha = new QHBoxLayout;
        linha->addWidget(RotuloPara(p, QStringLiteral("coluna do filtro"), ComboBox3));
        linha->addWidget(ComboBox3);
        linha->addStretch(1);
        l->addLayout(linha);
        DBGrid34 = new ui::DBGrid(p);
        DBGrid34->setObjectName(QStringLiteral("DBGrid34"));
        DBGrid34->setContextMenuPolicy(Qt::CustomContextMenu);
        l->addWidget(DBGrid34, 1);
    }
    // Year choices and signature profiles of the two per-note sheets, the
    // retention situation, the apportionment period.
    {
        auto campo = [](ui::PageControl* c, const QString& nomePagina, const QString& rotulo, QWidget* w) {
            QWidget* p = c->pageByName(nomePagina);
            if (!p) p = NovaPagina(c, nomePagina);
            w->setParent(p);
            auto* f = new QFormLayout;
            f->addRow(RotuloPara(p, rotulo, w), w);
            static_cast<QVBoxLayout*>(p->layout())->addLayout(f);
        };
        auto combo = [](const char* nome) {
            auto* c = new QComboBox;
            c->setObjectName(QString::fromLatin1(nome));
            return c;
        };
        auto edit = [](const char* nome) {
            auto* e = new QLineEdit;
            e->setObjectName(QString::fromLatin1(nome));
            return e;
        };
        ComboBox5 = combo("ComboBox5");
        ComboBox6 = combo("ComboBox6");
        ComboBox9 = combo("ComboBox9");
        ComboBox12 = combo("ComboBox12");
        Edit152 = edit("Edit152");
        Edit153 = edit("Edit153");
        campo(PageControlTab13, QStringLiteral("TabSheet13_2"), QStringLiteral("Ano"), ComboBox5);
        campo(PageControlTab13, QStringLiteral("TabSheet13_2"), QStringLiteral(" Perfil Assinatura "), Edit152);
        campo(PageControlTab13, QStringLiteral("TabSheet13_3"), QStringLiteral("Ano"), ComboBox6);
        campo(PageControlTab13, QStringLiteral("TabSheet13_3"), QStringLiteral(" Perfil Assinatura "), Edit153);
        campo(PageControlTab13, QStringLiteral("TabSheet13_12"), QStringLiteral("SITUAÇÃO DA RETENÇÃO"), ComboBox12);
        campo(controle(QStringLiteral("PageControlTab17")), QStringLiteral("TabSheet17_1"), QStringLiteral("Período"),
              ComboBox9);
    }
    // The intimation deadline group and the caption of the monthly totals.
    {
        QWidget* p = controle(QStringLiteral("PageControlTab3"))->Pages(0);
        auto* g = new QGroupBox(QStringLiteral(" Prazo da Intimação"), p);
        auto* l = new QHBoxLayout(g);
        Label2 = new QLabel(QStringLiteral("unidade"), g);
        Label2->setObjectName(QStringLiteral("Label2"));
        Label1 = new QLabel(QStringLiteral("quantidade"), g);
        Label1->setObjectName(QStringLiteral("Label1"));
        for (QLabel* r : {Label2, Label1}) {
            r->setAutoFillBackground(true);
            l->addWidget(r);
        }
        static_cast<QVBoxLayout*>(p->layout())->addWidget(g);
        QWidget* t = controle(QStringLiteral("PageControlTab2"))->Pages(0);
        Label105 = new QLabel(t);
        Label105->setObjectName(QStringLiteral("Label105"));
        static_cast<QVBoxLayout*>(t->layout())->addWidget(Label105);
    }

    ConstroiPaginaCaixa();
    Apuracao = new ApuracaoIcms(this);
    AssociacaoNcm = new AssociaNcm(this);
    RetidoFornecedor = new IcmsRetido(this);
    TributacaoVigente = new ProdTrib(this);
    TotaisCompras = new TotaisMensais(this, true);
    TotaisVendas = new TotaisMensais(this, false);
    ArquivoEfd = new Efd(this);
    PaginaSintegra = new Sintegra(this);
    PaginaEcfTdm = new EcfTdm(this);
    Aidfs = new Aidf(this);
    PaginaTef = new Tef(this);
    Indicacao = new IndicacaoAntec(this);
    RelatAntec = new RelatoriosAntec(this);
    Planilhas = new PlanilhasAntec(this);
    ConstroiPaginaPrincipal();
}

void TFrAuditorias::ConstroiPaginaPrincipal() {
    TabSheet6_5 = NovaPagina(PageControlTab6, QStringLiteral("TabSheet6_5"));
    auto* l = static_cast<QVBoxLayout*>(TabSheet6_5->layout());
    StringGrid2 = new QTableWidget(TabSheet6_5);
    StringGrid2->setObjectName(QStringLiteral("StringGrid2"));
    StringGrid2->setColumnCount(2);
    StringGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid2->horizontalHeader()->hide();
    StringGrid2->verticalHeader()->hide();
    StringGrid2->horizontalHeader()->setStretchLastSection(true);
    StringGrid2->setColumnWidth(0, 220);
    StringGrid2->setFixedHeight(281);
    l->addWidget(StringGrid2);

    // The panel's buttons, in the groups of the table; the launcher file
    // gives each its caption, handler and whether it runs.
    auto* painel = new QWidget(TabSheet6_5);
    painel->setObjectName(QStringLiteral("PainelBotoes"));
    auto* grade = new QGridLayout(painel);
    QHash<QString, QGroupBox*> grupos;
    QHash<QString, QGridLayout*> gradesGrupo;
    int livres = 0;
    int noGrupo = 0;
    for (const Lancador& b : BotoesPainel()) {
        auto* botao = new QPushButton(b.legenda, painel);
        botao->setObjectName(b.nome);
        botao->setMinimumHeight(28);
        botao->setEnabled(b.habilitado);
        if (!b.habilitado) botao->setToolTip(QStringLiteral("indisponível nesta versão"));
        const QString handler = b.handler;
        if (b.habilitado)
            connect(botao, &QPushButton::clicked, this, [this, handler] { Protege([this, handler] { ExecutaHandler(handler); }); });
        if (botao->objectName() == QLatin1String("BitBtn7")) BitBtn7 = botao;
        // "outra DB EMP" is not shown, and takes no place in the panel.
        if (botao->objectName() == QLatin1String("Button270")) {
            botao->setVisible(false);
            continue;
        }
        if (b.caminho.isEmpty()) {
            grade->addWidget(botao, livres / 3, livres % 3);
            ++livres;
            continue;
        }
        const QString chave = b.caminho.join(QLatin1Char('>'));
        if (!grupos.contains(chave)) {
            QWidget* dentro = painel;
            QGridLayout* onde = grade;
            const QString externo = b.caminho.first();
            if (b.caminho.size() > 1) {
                if (!grupos.contains(externo)) {
                    auto* g = new QGroupBox(externo, painel);
                    auto* gl = new QGridLayout(g);
                    grupos.insert(externo, g);
                    gradesGrupo.insert(externo, gl);
                    grade->addWidget(g, 20, 0, 1, 3);
                }
                dentro = grupos.value(externo);
                onde = gradesGrupo.value(externo);
            }
            auto* g = new QGroupBox(b.caminho.last(), dentro);
            auto* gl = new QGridLayout(g);
            grupos.insert(chave, g);
            gradesGrupo.insert(chave, gl);
            onde->addWidget(g, 0, onde->count());
        }
        QGridLayout* gl = gradesGrupo.value(chave);
        noGrupo = gl->count();
        gl->addWidget(botao, noGrupo, 0);
    }
    // On a small screen the panel scrolls instead of squeezing its groups.
    auto* rolagem = new QScrollArea(TabSheet6_5);
    rolagem->setObjectName(QStringLiteral("ScrollBoxPainel"));
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setWidget(painel);
    l->addWidget(rolagem, 1);
    DefineRetornar(BitBtn7);
}

// ============================================================ entries

void TFrAuditorias::CapturaLeiauteIndicacao() {
    Tdmarquivos& dm = *dmarquivos;
    const TInfFiltro filtro;
    dm.LiberaGrade(DBGrid34);
    DBGrid34->setDataSource(dm.NovaGradeIndicaAntec(99, false, AnoIndicaAntec, MesIndicaAntec, filtro, QString()));
    if (dmarquivosapl) dmarquivosapl->GuardaColunasGrid(DBGrid34);
    dm.LiberaGrade(DBGrid34);
}

void TFrAuditorias::PreparaExibicao() {
    Label139->setText(text::TextoParaJanela(servico.TextoServico()));
    Tdmdbemp& emp = Dmdbemp();
    StatusPainel0->setText(text::TextoParaJanela(emp.Servidor()));
    StatusPainel1->setText(text::TextoParaJanela(emp.NomeCompletoBancoDeDados()));
}

void TFrAuditorias::MostraAuditoria() {
    setWindowTitle(Rotinasgerais::TextoVersao());
    CapturaLeiauteIndicacao();
    PreparaExibicao();
    Planilhas->PreencheAnos();
    ReiniciaFiltro();
    MostraPaginaPrincipal();
    try {
        MostraModal();
    } catch (...) {
        FechaTabelasAuditoria();
        throw;
    }
    FechaTabelasAuditoria();
}

bool TFrAuditorias::EntraAuditoria() {
    setWindowTitle(Rotinasgerais::NomeExecutavel() + QStringLiteral(" - ") + Rotinasgerais::TextoVersao());
    // The settings window until both codes are there; a cancel ends the
    // entry (the user could not leave otherwise).
    while (!TFrConfigEmp::TemReceitasDefinidas()) {
        if (JanelaSobDemanda(FrConfigEmp).Executa() != QDialog::Accepted) {
            ui::dialogs().Message(kEntradaCancelada);
            return false;
        }
    }
    CapturaLeiauteIndicacao();
    Planilhas->PreencheAnos();
    dmarquivos->PreencheComboAnos(ComboBox9, false);
    ComboBox9->insertItem(0, QStringLiteral("Selecione o ano"));
    ComboBox9->setCurrentIndex(0);
    PreparaExibicao();
    PageControl1->setActivePage(TabSheet1);
    ReiniciaFiltro();
    try {
        MostraModal();
    } catch (...) {
        FechaTabelasAuditoria();
        throw;
    }
    FechaTabelasAuditoria();
    return true;
}

// ============================================================ window operations

void TFrAuditorias::MostraPaginaPrincipal() {
    PageControl1->setActivePage(TabSheet6);
    PageControlTab6->setActivePageIndex(0);
    servico.MostraDadosEmGrade(StringGrid2);
}

void TFrAuditorias::MostraPaginaTef() {
    PageControl1->setActivePage(TabSheet12);
    PageControlTab12->setActivePageIndex(0);
}

void TFrAuditorias::ReiniciaFiltro() { FiltroIndicaAntec.Reinicia(); }

void TFrAuditorias::FechaTabelasAuditoria() {
    if (!dmarquivos) return;
    for (fb::Table* t : {dmarquivos->TbAudEmp(), dmarquivos->TbAudPer(), dmarquivos->TbAudEstab()})
        if (t) Rotinasgerais::GravaTabela(*t, false);
}

QString TFrAuditorias::EscolheAno() {
    TFrDlgMesAnoFis2& dlg = JanelaSobDemanda(FrDlgMesAnoFis2);
    if (!dlg.ExecutaAnos()) return QString();
    return QString::number(dlg.AnoEscolhido());
}

bool TFrAuditorias::ConfereEntradasConfirmadas() {
    Tdmarquivos& dm = *dmarquivos;
    if (dm.NaoHaNotasEntradas()) {
        ui::dialogs().Message(QStringLiteral("Sem nota de entradas cadastradas ou transportadas dos XMLs importados\n"
                                             "    Lance as notas de entradas ou\n"
                                             "    Transporte as NF-e importadas(XMLs)"));
        return false;
    }
    if (dm.ExisteAudNotasEntSemDataEntConfim()) {
        ui::dialogs().Message(QStringLiteral("existem NOTAS DE ENTRADAS sem Data de Entrada CONFIRMADA. Corrige isso "
                                             "primeiro no menu <CORRIGE INCONSISTÊNCIAS>/<NOTAS DE ENTRADAS...>"));
        return false;
    }
    if (dm.ExisteItensSemDataEntConfirm() > 0) {
        ui::dialogs().Message(QStringLiteral("Existem ÍTENS de entradas sem data de entrada confirmada. Corrige isso antes "
                                             "de prosseguir  no menu <CORRIGE INCONSISTÊNCIAS>/<itens DE ENTRADAS...>"));
        return false;
    }
    return true;
}

void TFrAuditorias::FormShow() {
    if (!TFrConfigEmp::TemReceitasDefinidas()) {
        ui::dialogs().Message(QStringLiteral("parametros \"Códigos de Receitas da Antecipação Parcial ou da "
                                             "Antecipação Total estão vazios. Clique para digitar tais informações "));
        JanelaSobDemanda(FrConfigEmp).Executa();
    }
    const std::pair<QLabel*, int> cores[] = {{Label2, Geralbrevanton::CorTelaAntTotal},
                                             {Label1, Geralbrevanton::CorTelaAntParcial}};
    for (const auto& c : cores) {
        QPalette p = c.first->palette();
        p.setColor(QPalette::Window, CorDoPrograma(c.second));
        c.first->setPalette(p);
    }
    Tdmdbemp& emp = Dmdbemp();
    StatusPainel0->setText(text::TextoParaJanela(emp.Servidor()));
    StatusPainel1->setText(text::TextoParaJanela(emp.NomeCompletoBancoDeDados()));
}

void TFrAuditorias::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) return;
    Protege([this] { FormShow(); });
}

void TFrAuditorias::DefineRetornar(QPushButton* botao) {
    if (botao && std::find(retornar_.begin(), retornar_.end(), botao) == retornar_.end()) retornar_.push_back(botao);
}

void TFrAuditorias::TeclaEsc() {
    // The "&Retornar" of the innermost page in front: a visible one whose
    // page is not the home page wins over the home page's.
    QPushButton* escolhido = nullptr;
    for (QPushButton* b : retornar_)
        if (b && b->isVisibleTo(this) && b->isEnabled() && (!escolhido || escolhido == BitBtn7)) escolhido = b;
    // A page in front without a return of its own still leads home.
    if (PageControl1->ActivePage() != TabSheet6 && (!escolhido || escolhido == BitBtn7)) {
        Protege([this] {
            if (registros::PaginasPodemSair(PageControl1->ActivePage())) PageControl1->setActivePage(TabSheet6);
        });
        return;
    }
    if (escolhido) escolhido->click();
}

void TFrAuditorias::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        TeclaEsc();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFrAuditorias::BitBtn7Click() { reject(); }

void TFrAuditorias::BitBtn1Click() {
    Dmxmlfb2().LiberaGrade(DBGrid75);
    PageControl1->setActivePage(TabSheet6);
}

void TFrAuditorias::AoClicar(QAbstractButton* botao, std::function<void()> acao) {
    connect(botao, &QAbstractButton::clicked, this, [this, botao, acao = std::move(acao)] {
        Protege([this, botao, &acao] {
            // A page's "&Retornar" leaves it only once the typing of its
            // panels is let go.
            if (std::find(retornar_.begin(), retornar_.end(), botao) != retornar_.end() &&
                !registros::PaginasPodemSair(PaginaDoBotao(botao)))
                return;
            acao();
        });
    });
}

QWidget* TFrAuditorias::PaginaDoBotao(QWidget* botao) {
    // The innermost page of a page control that holds the button.
    for (QWidget* w = botao; w; w = w->parentWidget())
        if (qobject_cast<QStackedWidget*>(w->parentWidget())) return w;
    return botao->parentWidget();
}

void TFrAuditorias::AoDuploClique(QAbstractItemView* grade, std::function<void()> acao) {
    connect(grade, &QAbstractItemView::doubleClicked, this, [this, acao = std::move(acao)] { Protege(acao); });
}

void TFrAuditorias::Protege(const std::function<void()>& acao) {
    try {
        acao();
    } catch (const std::exception& e) {
        ui::dialogs().Message(consulta::TextoDoErro(e), QStringLiteral("Erro"), ui::Dialogs::Icon::Error);
    }
}
