/*
 * Builds the main window and drives the user from the start page through office and user to the
 * menu, and from there to audits, registers, labels and company databases. The tabs of the main
 * page controls are hidden, so handlers change pages through mostraPagina and mostraPaginaBancos.
 * Button21Click has to come first: it opens the application database and loads the parameters into
 * servico, which the later pages read together with OrgaoAtual and UsuarioAtual. Handlers that can
 * fail run inside protege, which turns an exception into a message. Closing writes the parameters
 * back only if they were loaded.
 */
#include "app/TFrInicial.h"
#include "common/RotuloCaminho.h"
#include "common/CadastroPagina.h"
#include "reports/RelatoriosComum.h"

#include "records/Geralbrevanton.h"
#include "common/IniAplicacao.h"
#include "common/JanelaSobDemanda.h"
#include "common/Rotinasgerais.h"
#include "common/RotinasgeraisArquivos.h"
#include "text/EscritorArquivo.h"
#include "queries/TFrConsultaApl.h"
#include "common/TFrAguarde.h"
#include "common/TFrInicialControles.h"
#include "app/TFrInicialCorrigeErrosApl.h"
#include "db/application/Triagemdmdbapl.h"
#include "inspections/Triagemoutros.h"
#include "audit/TFrAjustaDbBancos.h"
#include "audit/TFrAuditorias.h"
#include "audit/TFrAuditoriasIndicacao.h"
#include "db/audit/Tdmdbemp.h"
#include "db/query/Tdmarquivos.h"
#include "audit/TFrSelServico.h"
#include "calc/anticipation/TFrConfigApl.h"
#include "db/application/Tdmdbapl.h"
#include "common/QueryPool.h"
#include "db/query/Tdmarquivosapl.h"
#include "imports/os/TFrImportaOs.h"
#include "inspections/TFrAaIntima.h"
#include "inspections/TFrAcoesFiscais.h"
#include "inspections/TFrIntima.h"
#include "queries/builder/TFrMontaSql.h"
#include "imports/vorn/TFrImportaRelatVorn.h"
#include "imports/req/TFrRequisicoes.h"
#include "imports/zuf/TFrImportaZufApl.h"
#include "records/Geralbrevanton_2.h"
#include "common/Geralbrevanton_4.h"
#include "records/TInfServico.h"
#include "common/TVarDb.h"
#include "records/Tdmdbemp_2.h"
#include "ui/DBGrid.h"
#include "registers/TFrCadastrosApl.h"
#include "registers/TFrCadastrosApl2.h"
#include "registers/Triagemcadastrosapl.h"
#include "registers/TFrCadNcm.h"
#include "reports/TFrRelatorios3.h"
#include "db/application/TListRelatorios.h"
#include "text/Cp1252.h"
#include "text/LeitorLinhas.h"
#include "text/ItensNaJanela.h"
#include "text/TextoNaJanela.h"
#include "ui/CaixaEditavel.h"
#include "ui/Dialogs.h"
#include "ini/IniFile.h"
#include "ui/PageControl.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

// The destructor sets this back to null only when it still points at the window being destroyed,
// so a second window does not lose its pointer when the first one goes.
TFrInicial* FrInicial = nullptr;

QString DriveBancoDados;
// Holds until LeConfiguracoesIni reads VERSAO_DB on the first show; a settings file without that
// key gives the same value again.
QString VersaoDb = QStringLiteral("2");

using Rotinasgerais::DiretorioAplicacao;
using inicial::Botao;
using inicial::Indisponivel;
using inicial::Rotulo;
using inicial::Titulo;

namespace {

// Section of the settings file with the program's own options; LeConfiguracoesIni and
// GravaConfiguracoesIni have to use the same section and key names, or a saved option would not be
// read back.
const QString kParametros = QStringLiteral("PARAMETROS");
// Section with the known hosts, one per key, plus IXHOST, which names the host chosen last.
const QString kServidor = QStringLiteral("SERVIDOR");
// Stands in for a missing IXHOST and becomes the only list entry when the section names no host.
const QString kLocalhost = QStringLiteral("LOCALHOST");
const QString kVersaoEsperada = QStringLiteral("1.0.1");

// One place turns an exception into the text shown to the user, so protege, FormClose and the
// audit handlers word the same failure alike.
QString MensagemDe(const std::exception& e) { return consulta::TextoDoErro(e); }

// The title of the page header: the text drawn in blue over a red shadow
// shifted three pixels.
class TituloSistema : public QWidget {
public:
    // The font is built once and kept, because the minimum height is measured with it here and
    // paintEvent draws with it later; two different fonts could cut the text off. The title is
    // painted and not held by a label, so the accessible name is what a screen reader gets.
    explicit TituloSistema(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("PanelTitulo"));
        fonte_ = QFont(QStringLiteral("Arial Narrow"));
        fonte_.setPixelSize(48);
        fonte_.setBold(true);
        fonte_.setItalic(true);
        setMinimumHeight(QFontMetrics(fonte_).height() + 8);
        setAccessibleName(texto());
    }
    static QString texto() { return QStringLiteral("Sistema Brevanton2 v3"); }

protected:
    // Order matters: the red copy goes first and the blue one over it, otherwise the shadow would
    // cover the title. Both use the same rectangle, the red one moved 3 pixels right and 3 down,
    // with 8 pixels kept free at the left edge.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setFont(fonte_);
        const QRect r = rect().adjusted(8, 0, 0, 0);
        p.setPen(Qt::red);
        p.drawText(r.translated(3, 3), Qt::AlignLeft | Qt::AlignVCenter, texto());
        p.setPen(Qt::blue);
        p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, texto());
    }

private:
    QFont fonte_;
};

// Gives a bare read-only table without headers. Rows and columns are left to whoever fills it:
// MostraNaGrade for the office and user grids, MostraEmGrade for the grid of the current audit.
QTableWidget* GradeNomeValor(QWidget* parent, const QString& nome) {
    auto* g = new QTableWidget(parent);
    g->setObjectName(nome);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    return g;
}

// A group of "caption value" rows; the value labels come back in order.
QGroupBox* GrupoValores(QWidget* parent, const QString& titulo, const QStringList& rotulos,
                        const QStringList& nomes, QList<QLabel*>& valores) {
    // Labels are appended to valores, which is not cleared here, so a caller that indexes from 0
    // has to pass an empty list. The order of rotulos decides the order of the result: the third
    // caption's label is valores[2].
    auto* g = new QGroupBox(titulo, parent);
    auto* f = new QFormLayout(g);
    for (int i = 0; i < rotulos.size(); ++i) {
        // A name list shorter than the captions gives an empty object name here instead of reading
        // past the end.
        QLabel* v = Rotulo(g, nomes.value(i));
        v->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // A long name wraps instead of widening the window.
        v->setWordWrap(true);
        QFont fb = v->font();
        fb.setBold(true);
        v->setFont(fb);
        auto* r = new QLabel(rotulos.at(i), g);
        r->setBuddy(v);
        f->addRow(r, v);
        valores << v;
    }
    return g;
}

}  // namespace

// ============================================================ construction

TFrInicial::TFrInicial(QWidget* parent) : QMainWindow(parent) {
    // Object names are set throughout the construction so that widgets can be found by name;
    // PaginaAtual also reports a page by its object name.
    setObjectName(QStringLiteral("FrInicial"));
    setWindowTitle(QStringLiteral("Brevanton2"));

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("PanelCentral"));
    auto* lc = new QVBoxLayout(central);
    lc->setContentsMargins(0, 0, 0, 0);
    // Page controls are nested: PageControl1 switches between TabSheet8 and TabSheet7, and each of
    // these holds a page control of its own, PageControlTab8 and PageControlTab7. Showing an inner
    // page therefore takes two steps, which mostraPagina and mostraPaginaBancos do together.
    PageControl1 = new ui::PageControl(central);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    lc->addWidget(PageControl1);
    setCentralWidget(central);

    TabSheet8 = new QWidget;
    TabSheet8->setObjectName(QStringLiteral("TabSheet8"));
    PageControl1->addPage(TabSheet8, QStringLiteral("Aplicação"));
    auto* l8 = new QVBoxLayout(TabSheet8);
    auto* cabecalho = new QWidget(TabSheet8);
    cabecalho->setObjectName(QStringLiteral("PanelCabecalho"));
    auto* lcab = new QHBoxLayout(cabecalho);
    lcab->addWidget(new TituloSistema(cabecalho), 1);
    Label9 = Rotulo(cabecalho, QStringLiteral("Label9"));
    Label9->setCursor(Qt::PointingHandCursor);
    // A label has no clicked signal, so the window watches its events; eventFilter turns the mouse
    // release into Label9Click.
    Label9->installEventFilter(this);
    QPalette pal = Label9->palette();
    pal.setColor(QPalette::WindowText, Qt::blue);
    Label9->setPalette(pal);
    lcab->addWidget(Label9, 0, Qt::AlignBottom);
    l8->addWidget(cabecalho);

    PageControlTab8 = new ui::PageControl(TabSheet8);
    PageControlTab8->setObjectName(QStringLiteral("PageControlTab8"));
    l8->addWidget(PageControlTab8, 1);

    // All pages are built before anything below touches them: the clearing of Edit4 to Edit6 needs
    // the label page, and atualizaSeletores needs Button45, Button46 and Button95, which come from
    // three different pages.
    constroiPaginaInicial();
    constroiPaginaOrgao();
    constroiPaginaUsuario();
    constroiPaginaMenu();
    constroiPaginaAuditoria();
    constroiPaginaConfiguracoes();
    constroiPaginaOutrasTabelas();
    constroiPaginaEtiqueta();
    constroiPaginasBancosEmpresas();

    auto* bar = new QStatusBar(this);
    bar->setObjectName(QStringLiteral("StatusBar1"));
    setStatusBar(bar);
    // The first panel keeps a fixed width of 250 pixels and the second takes the rest of the bar,
    // because the second shows a path: the program folder at the start and the application
    // database's path after Button21Click.
    painel0_ = new QLabel(bar);
    painel0_->setObjectName(QStringLiteral("StatusBar1Panel0"));
    painel0_->setFixedWidth(250);
    painel1_ = new RotuloCaminho(bar);
    painel1_->setObjectName(QStringLiteral("StatusBar1Panel1"));
    painel1_->setMinimumWidth(250);
    bar->addWidget(painel0_);
    bar->addWidget(painel1_, 1);

    // Pages change only through the buttons.
    Rotinasgerais::EscondeAbas(PageControl1);
    // The tabs are hidden once the pages are in. PageControlTab7 is treated the same way at the
    // end of constroiPaginasBancosEmpresas.
    Rotinasgerais::EscondeAbas(PageControlTab8);
    PageControl1->setActivePageIndex(0);

    if (!IniAplicacao) {
        // Settings already opened elsewhere are used as they are. Only a file created here sets
        // donoIni_, and the destructor deletes the object on that flag alone, so one that belongs
        // to somebody else survives this window.
        IniAplicacao = new ini::IniFile(NomeArquivoIniAplicacao());
        donoIni_ = true;
    }
    // The anticipation colours chosen in the application settings.
    const TConfigApl cores = LeIniConfigApl(*IniAplicacao);
    // The colours go into shared variables because other windows use them; the settings file has
    // to be open by this point, hence the place after the block above.
    Geralbrevanton::CorTelaAntTotal = cores.CorTelaAntTotal;
    Geralbrevanton::CorTelaAntParcial = cores.CorTelaAntParcial;
    Edit4->clear();
    Edit5->clear();
    Edit6->clear();
    if (!Geralbrevanton::ListaConverteCfop) Geralbrevanton::ListaConverteCfop = new QStringList;
    // The path is fixed once here, so FormShow reads and Button41Click writes the same file even
    // if the program folder were to resolve differently later.
    arquivoNotas_ = MontaCaminho(DiretorioAplicacao(), QStringLiteral("afazer.txt"));
    InicializaPastas();

    EncerraAplicacao = [] {
        // The quit is queued, not immediate: verificaVersao asks for it in the middle of
        // Button21Click, and that handler first runs to its end before the event loop sees the
        // request. With no application object nothing happens.
        if (auto* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
    };
    // The office and user registers of the application, as pickers.
    selecionaOrgao_ = [] {
        return JanelaSobDemanda(FrCadastrosApl).SelecionaOrgao();
    };
    // Both pickers are plain functions, so DefineSeletores can put others in their place. The
    // register window is reached only inside the lambda, when the user clicks, and not while this
    // window is being built.
    selecionaUsuario_ = [] {
        return JanelaSobDemanda(FrCadastrosApl).SelecionaUsuario();
    };
    // Has to follow the two assignments above; before them the pickers would be empty and the
    // three buttons would be disabled.
    atualizaSeletores();
    // The maximized flag is added to the current state, so other state flags stay set.
    setWindowState(windowState() | Qt::WindowMaximized);
}

TFrInicial::~TFrInicial() {
    // Only what lies outside the widget tree is released here; the child widgets go with the base
    // class. Each shared pointer is set to null after its delete, so that a later window creates
    // the object again instead of using a dead one.
    if (FrInicial == this) FrInicial = nullptr;
    if (donoIni_) {
        delete IniAplicacao;
        IniAplicacao = nullptr;
    }
    delete Geralbrevanton::ListaConverteCfop;
    Geralbrevanton::ListaConverteCfop = nullptr;
}

void TFrInicial::constroiPaginaInicial() {
    TabSheet8_1 = new QWidget;
    TabSheet8_1->setObjectName(QStringLiteral("TabSheet8_1"));
    PageControlTab8->addPage(TabSheet8_1, QStringLiteral("Início"));
    auto* l = new QVBoxLayout(TabSheet8_1);
    Label31 = Rotulo(TabSheet8_1, QStringLiteral("Label31"));
    l->addWidget(Label31);

    auto* botoes = new QHBoxLayout;
    // This button starts the whole session. FormShow and the ways back to the start page give it
    // the focus, so the keyboard alone can enter.
    Button21 = Botao(TabSheet8_1, QStringLiteral("Button21"), QStringLiteral("ENTRAR"));
    Button21->setMinimumSize(200, 60);
    QFont fe = Button21->font();
    fe.setBold(true);
    // The size is relative to the button's own font, so it follows the system's setting: a 9 point
    // font becomes 15.
    fe.setPointSize(fe.pointSize() + 6);
    Button21->setFont(fe);
    ButtonConfigurar = Botao(TabSheet8_1, QStringLiteral("ButtonConfigurar"), QStringLiteral("Configurar"));
    ButtonSair = Botao(TabSheet8_1, QStringLiteral("ButtonSair"), QStringLiteral("Sai&r"));
    botoes->addWidget(Button21);
    botoes->addWidget(ButtonConfigurar);
    botoes->addWidget(ButtonSair);
    botoes->addStretch(1);
    l->addLayout(botoes);

    // The notes pad and its save, a panel of their own: notes typed and not
    // saved are asked for at every way out of the program, "salvar NOTAS"
    // writing them.
    PainelNotas = new QWidget(TabSheet8_1);
    PainelNotas->setObjectName(QStringLiteral("PainelNotas"));
    auto* ln = new QVBoxLayout(PainelNotas);
    ln->setContentsMargins(0, 0, 0, 0);
    const QString tituloNotas = QStringLiteral("Bloco de anotações para o programador");
    auto* rotuloNotas = new QLabel(tituloNotas, PainelNotas);
    Memo2 = new QPlainTextEdit(PainelNotas);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    rotuloNotas->setBuddy(Memo2);
    ln->addWidget(rotuloNotas);
    ln->addWidget(Memo2, 1);
    Button41 = Botao(PainelNotas, QStringLiteral("Button41"), QStringLiteral("salvar NOTAS"));
    ln->addWidget(Button41, 0, Qt::AlignLeft);
    l->addWidget(PainelNotas, 1);
    // The pad keeps its notes while another page is in front: asked for
    // from any page, and let go without being emptied.
    (new registros::PainelDigitado(PainelNotas, Button41, nullptr, tituloNotas))->FicaEscondido();

    // Slots go through protege because Qt does not support an exception leaving a slot and
    // crossing its event loop. A new handler that can throw should be connected the same way.
    connect(Button21, &QPushButton::clicked, this, [this] { protege([this] { Button21Click(); }); });
    connect(ButtonConfigurar, &QPushButton::clicked, this, [this] { protege([this] { ConfigurarClick(); }); });
    // Leaves through close() so that closeEvent runs its question about unsaved typing and
    // FormClose writes the parameters; quitting the application directly from here would bypass
    // that order.
    connect(ButtonSair, &QPushButton::clicked, this, [this] { close(); });
    connect(Button41, &QPushButton::clicked, this, [this] { protege([this] { Button41Click(); }); });
}

// First page after the start: Button45 picks an office, Button47 accepts it and goes on to the
// user page, and BitBtn14 closes the database and goes back to the start.
void TFrInicial::constroiPaginaOrgao() {
    TabSheet8_2 = new QWidget;
    TabSheet8_2->setObjectName(QStringLiteral("TabSheet8_2"));
    PageControlTab8->addPage(TabSheet8_2, QStringLiteral("Órgão"));
    auto* l = new QVBoxLayout(TabSheet8_2);
    QLabel* t = Titulo(TabSheet8_2, QStringLiteral("ÓRGÃO OU REPARTIÇÃO DE TRABALHO"));
    l->addWidget(t);
    StringGrid4 = GradeNomeValor(TabSheet8_2, QStringLiteral("StringGrid4"));
    // The title acts as the grid's label, which gives a grid without headers a name for assistive
    // tools.
    t->setBuddy(StringGrid4);
    l->addWidget(StringGrid4, 1);
    auto* b = new QHBoxLayout;
    Button45 = Botao(TabSheet8_2, QStringLiteral("Button45"), QStringLiteral("DEFINIR Órgão"));
    Button47 = Botao(TabSheet8_2, QStringLiteral("Button47"), QStringLiteral("CONTINUAR"));
    BitBtn14 = Botao(TabSheet8_2, QStringLiteral("BitBtn14"), QStringLiteral("&Retornar"));
    b->addWidget(Button45);
    b->addWidget(Button47);
    b->addWidget(BitBtn14);
    b->addStretch(1);
    l->addLayout(b);
    connect(Button45, &QPushButton::clicked, this, [this] { protege([this] { Button45Click(); }); });
    connect(Button47, &QPushButton::clicked, this, [this] { protege([this] { Button47Click(); }); });
    connect(BitBtn14, &QPushButton::clicked, this, [this] { protege([this] { BitBtn14Click(); }); });
}

// Built like the office page, but its return button only goes back one page and leaves the
// database open.
void TFrInicial::constroiPaginaUsuario() {
    TabSheet8_3 = new QWidget;
    TabSheet8_3->setObjectName(QStringLiteral("TabSheet8_3"));
    PageControlTab8->addPage(TabSheet8_3, QStringLiteral("Usuário"));
    auto* l = new QVBoxLayout(TabSheet8_3);
    QLabel* t = Titulo(TabSheet8_3, QStringLiteral("USUÁRIO DO SISTEMA"));
    l->addWidget(t);
    StringGrid5 = GradeNomeValor(TabSheet8_3, QStringLiteral("StringGrid5"));
    t->setBuddy(StringGrid5);
    l->addWidget(StringGrid5, 1);
    auto* b = new QHBoxLayout;
    Button46 = Botao(TabSheet8_3, QStringLiteral("Button46"), QStringLiteral("DEFINIR USUÁRIO"));
    Button48 = Botao(TabSheet8_3, QStringLiteral("Button48"), QStringLiteral("CONTINUAR"));
    BitBtn12 = Botao(TabSheet8_3, QStringLiteral("BitBtn12"), QStringLiteral("&Retornar"));
    b->addWidget(Button46);
    b->addWidget(Button48);
    b->addWidget(BitBtn12);
    b->addStretch(1);
    l->addLayout(b);
    connect(Button46, &QPushButton::clicked, this, [this] { protege([this] { Button46Click(); }); });
    connect(Button48, &QPushButton::clicked, this, [this] { protege([this] { Button48Click(); }); });
    connect(BitBtn12, &QPushButton::clicked, this, [this] { protege([this] { BitBtn12Click(); }); });
}

void TFrInicial::constroiPaginaMenu() {
    TabSheet8_4 = new QWidget;
    TabSheet8_4->setObjectName(QStringLiteral("TabSheet8_4"));
    PageControlTab8->addPage(TabSheet8_4, QStringLiteral("Menu"));
    auto* l = new QVBoxLayout(TabSheet8_4);

    auto* topo = new QHBoxLayout;
    Label7 = Rotulo(TabSheet8_4, QStringLiteral("Label7"));
    Label8 = Rotulo(TabSheet8_4, QStringLiteral("Label8"));
    // Both headings can carry long office names, so they wrap; without that a long name would set
    // the minimum width of the window.
    for (QLabel* x : {Label7, Label8}) {
        QFont f = x->font();
        f.setBold(true);
        f.setPointSize(f.pointSize() + 2);
        x->setFont(f);
        x->setWordWrap(true);
    }
    topo->addWidget(Label7, 1);
    topo->addSpacing(30);
    topo->addWidget(Label8, 1);
    l->addLayout(topo);

    auto* dados = new QHBoxLayout;
    QList<QLabel*> u;
    dados->addWidget(GrupoValores(TabSheet8_4, QStringLiteral(" dados do usuário selecionado "),
                                  {QStringLiteral("CÓDIGO:"), QStringLiteral("NOME:"), QStringLiteral("FUNÇÃO:")},
                                  {QStringLiteral("Label15"), QStringLiteral("Label16"), QStringLiteral("Label17")}, u));
    // The indexes follow the caption order passed above: code, name, function. Moving a caption
    // there means moving the index here. Button48Click fills these labels when the user is
    // accepted.
    Label15 = u[0];
    Label16 = u[1];
    Label17 = u[2];
    QList<QLabel*> o;
    dados->addWidget(GrupoValores(
        TabSheet8_4, QStringLiteral(" dados da repartição selecionada "),
        {QStringLiteral("QUZ:"), QStringLiteral("QUZ ABREV.:"), QStringLiteral("MURZA:"), QStringLiteral("MURZA ABREV.:"),
         QStringLiteral("RESUMIDO:")},
        {QStringLiteral("Label11"), QStringLiteral("Label12"), QStringLiteral("Label18"), QStringLiteral("Label19"),
         QStringLiteral("Label20")},
        o));
    // Same rule as for the user's labels: the position in the caption list decides which label is
    // which, and Button47Click fills them by these names.
    Label11 = o[0];
    Label12 = o[1];
    Label18 = o[2];
    Label19 = o[3];
    Label20 = o[4];
    l->addLayout(dados);

    auto* grade = new QGridLayout;
    ButtonVistorias = Botao(TabSheet8_4, QStringLiteral("ButtonVistorias"), QStringLiteral("VISTORIAS"));
    ButtonOrdensServico = Botao(TabSheet8_4, QStringLiteral("ButtonOrdensServico"),
                                QStringLiteral("ORDENS DE SERVIÇOS / Termos Inicio Fiscal."));
    ButtonGerencia = Botao(TabSheet8_4, QStringLiteral("ButtonGerencia"), QStringLiteral("GERENCIA APLICAÇÃO"));
    ButtonAuditorias = Botao(TabSheet8_4, QStringLiteral("ButtonAuditorias"), QStringLiteral("AUDITORIAS"));
    QFont fa = ButtonAuditorias->font();
    fa.setBold(true);
    ButtonAuditorias->setFont(fa);
    ButtonIntimacoes = Botao(TabSheet8_4, QStringLiteral("ButtonIntimacoes"),
                             QStringLiteral("INTIMAÇÕES, TERMOS e CAPAS PROC."));
    ButtonIntimacoes2 = Botao(TabSheet8_4, QStringLiteral("ButtonIntimacoes2"), QStringLiteral("INTIMAÇÕES 2"));
    ButtonOutrasTabelas = Botao(TabSheet8_4, QStringLiteral("ButtonOutrasTabelas"),
                                QStringLiteral("Outras tabelas gerais da aplicação"));
    Button18 = Botao(TabSheet8_4, QStringLiteral("Button18"), QStringLiteral("AJUSTA BANCO DE DADOS APLICAÇÃO."));
    ButtonManifestacao = Botao(TabSheet8_4, QStringLiteral("ButtonManifestacao"),
                               QStringLiteral("MANIFESTAÇÃO - CONTESTAÇÕES"));
    ButtonDespacho = Botao(TabSheet8_4, QStringLiteral("ButtonDespacho"), QStringLiteral("Despacho em processos"));
    ButtonAcoesFiscais = Botao(TabSheet8_4, QStringLiteral("ButtonAcoesFiscais"), QStringLiteral("AÇÕES FISCAIS"));
    ButtonConfigApl = Botao(TabSheet8_4, QStringLiteral("ButtonConfigApl"), QStringLiteral("Configurações da Aplicação"));
    Button71 = Botao(TabSheet8_4, QStringLiteral("Button71"), QStringLiteral("Calculos Antecipações - Método Unificado"));
    ButtonMontaSql = Botao(TabSheet8_4, QStringLiteral("ButtonMontaSql"), QStringLiteral("MONTA SQL"));
    Button68 = Botao(TabSheet8_4, QStringLiteral("Button68"), QStringLiteral("Etiqueta de CD/DVD - CAPA DE MÍDIA"));
    BitBtn11 = Botao(TabSheet8_4, QStringLiteral("BitBtn11"), QStringLiteral("&Retornar"));
    const QList<QPushButton*> lancadores = {ButtonVistorias, ButtonOrdensServico, ButtonGerencia,   ButtonAuditorias,
                                            ButtonIntimacoes, ButtonIntimacoes2,   ButtonOutrasTabelas, Button18,
                                            ButtonManifestacao,
                                            ButtonDespacho,   ButtonAcoesFiscais,  ButtonConfigApl, Button71,
                                            ButtonMontaSql,   Button68};
    // Two launchers per row, in list order: index 7, Button18, lands in row 3, column 1, and index
    // 14, Button68, alone in row 7, column 0. A launcher that is created but left out of the list
    // would not be placed in the grid.
    for (int i = 0; i < lancadores.size(); ++i) grade->addWidget(lancadores[i], i / 2, i % 2);
    l->addLayout(grade);
    l->addStretch(1);
    l->addWidget(BitBtn11, 0, Qt::AlignLeft);

    // The launchers that open other windows name them only inside the lambda, so the window is
    // asked for at the click and an error while opening it still reaches protege.
    connect(ButtonVistorias, &QPushButton::clicked, this, [this] { protege([] { AbreVistorias2(); }); });
    connect(ButtonAcoesFiscais, &QPushButton::clicked, this,
            [this] { protege([] { JanelaSobDemanda(FrAcoesFiscais).Mostra(); }); });
    connect(ButtonIntimacoes, &QPushButton::clicked, this,
            [this] { protege([] { JanelaSobDemanda(FrAaIntima).Execute(1); }); });
    connect(ButtonIntimacoes2, &QPushButton::clicked, this,
            [this] { protege([] { JanelaSobDemanda(FrIntima).Execute(); }); });
    connect(ButtonOrdensServico, &QPushButton::clicked, this,
            [this] { protege([] { JanelaSobDemanda(FrImportaOs).Execute(1); }); });
    // Path, file, server, user and password are asked for at the click, so the query builder gets
    // the values in force then and not those from the time this page was built.
    connect(ButtonMontaSql, &QPushButton::clicked, this, [this] {
        protege([] {
            ExecutaMontaSql(PastaBancoDeDadosApl(), NomeArquivoBancoDeDadosApl(), ServidorDbApl(), UsuarioDbApl(),
                            SenhaDbApl(), Rotinasgerais::TextoVersao());
        });
    });
    connect(ButtonConfigApl, &QPushButton::clicked, this,
            [this] { protege([] { JanelaSobDemanda(FrConfigApl).Executa(); }); });
    connect(ButtonGerencia, &QPushButton::clicked, this,
            [this] { protege([] { JanelaSobDemanda(FrAjustaDbApl).Execute(); }); });

    connect(ButtonAuditorias, &QPushButton::clicked, this, [this] { protege([this] { AuditoriasClick(); }); });
    // Only changes the page, and puts the focus on the return button there, so Enter or Space
    // leads straight back.
    connect(ButtonOutrasTabelas, &QPushButton::clicked, this,
            [this] { mostraPagina(TabSheet8_7, BitBtnRetornarOutras); });
    connect(ButtonManifestacao, &QPushButton::clicked, this, [this] { protege([this] { ManifestacaoClick(); }); });
    connect(ButtonDespacho, &QPushButton::clicked, this,
            [this] { protege([] { Geralbrevanton::RotinaEmElaboracao(); }); });
    connect(Button18, &QPushButton::clicked, this, [this] {
        protege([] {
            // The corrections window is not created on demand like the others. When it is missing,
            // the exception becomes a message through protege instead of a call on a null pointer.
            if (!FrCorrigeErrosApl) throw Rotinasgerais::Erro(QStringLiteral("janela de correções não criada"));
            FrCorrigeErrosApl->Execute();
        });
    });
    connect(Button68, &QPushButton::clicked, this, [this] { protege([this] { Button68Click(); }); });
    connect(Button71, &QPushButton::clicked, this, [this] { protege([this] { Button71Click(); }); });
    connect(BitBtn11, &QPushButton::clicked, this, [this] { protege([this] { BitBtn11Click(); }); });
}

void TFrInicial::constroiPaginaAuditoria() {
    TabSheet8_5 = new QWidget;
    TabSheet8_5->setObjectName(QStringLiteral("TabSheet8_5"));
    PageControlTab8->addPage(TabSheet8_5, QStringLiteral("Auditoria"));
    auto* l = new QVBoxLayout(TabSheet8_5);
    auto* grupos = new QGridLayout;
    // One list per group, since GrupoValores appends: with a shared list the establishment's
    // labels would start at index 3 instead of 0.
    QList<QLabel*> e, s, x;
    grupos->addWidget(GrupoValores(TabSheet8_5, QStringLiteral(" DADOS DA EMPRESA SELECIONADA "),
                                   {QStringLiteral("CÓDIGO:"), QStringLiteral("NOME:"), QStringLiteral("FANTASIA:")},
                                   {QStringLiteral("LabelEmpCodigo"), QStringLiteral("LabelEmpNome"),
                                    QStringLiteral("LabelEmpFantasia")},
                                   e),
                      0, 0);
    // Takes row 1 across both columns, because it has the longest values; company and exercise
    // share row 0.
    grupos->addWidget(GrupoValores(
        TabSheet8_5, QStringLiteral(" DADOS DO ESTABELECIMENTO SELECIONADO"),
        {QStringLiteral("CÓDIGO:"), QStringLiteral("DESCRIÇÃO:"), QStringLiteral("ENDEREÇO:"), QStringLiteral("CNPJ:"),
         QStringLiteral("INSCRIÇÃO ESTADUAL:")},
        {QStringLiteral("LabelEstCodigo"), QStringLiteral("LabelEstDescricao"), QStringLiteral("LabelEstEndereco"),
         QStringLiteral("LabelEstCnpj"), QStringLiteral("LabelEstInscricao")},
        s),
                      1, 0, 1, 2);
    // Added last but placed in row 0, column 1, beside the company; the grid position decides the
    // place on screen, not the order of these calls.
    grupos->addWidget(GrupoValores(
        TabSheet8_5, QStringLiteral(" DADOS DO EXERCÍCIO SELECIONADO"),
        {QStringLiteral("CÓDIGO:"), QStringLiteral("DESCRIÇÃO:"), QStringLiteral("DATA INICIAL:"),
         QStringLiteral("DATA FINAL:")},
        {QStringLiteral("LabelExeCodigo"), QStringLiteral("LabelExeDescricao"), QStringLiteral("LabelExeInicio"),
         QStringLiteral("LabelExeFim")},
        x),
                      0, 1);
    // Company, establishment and exercise labels are taken by caption position. MostraServicoAtual
    // fills these twelve and LimpaServicoAtual empties them, so a new label has to be added to
    // both.
    LabelEmpCodigo = e[0];
    LabelEmpNome = e[1];
    LabelEmpFantasia = e[2];
    LabelEstCodigo = s[0];
    LabelEstDescricao = s[1];
    LabelEstEndereco = s[2];
    LabelEstCnpj = s[3];
    LabelEstInscricao = s[4];
    LabelExeCodigo = x[0];
    LabelExeDescricao = x[1];
    LabelExeInicio = x[2];
    LabelExeFim = x[3];
    l->addLayout(grupos);

    auto* outras = new QGroupBox(QStringLiteral(" OUTRAS INFORMAÇÕES "), TabSheet8_5);
    auto* lo = new QVBoxLayout(outras);
    // Shown only while an audit is defined: Button21Click hides it when nothing could be restored,
    // and Button26Click and Button40Click show it again after a choice.
    StringGrid1 = GradeNomeValor(outras, QStringLiteral("StringGrid1"));
    lo->addWidget(StringGrid1);
    l->addWidget(outras, 1);

    auto* b = new QGridLayout;
    Button26 = Botao(TabSheet8_5, QStringLiteral("Button26"), QStringLiteral("DEFINIR empresa / estabelecimento / exercício"));
    Button40 = Botao(TabSheet8_5, QStringLiteral("Button40"), QStringLiteral("DEFINIR via OS"));
    Button27 = Botao(TabSheet8_5, QStringLiteral("Button27"), QStringLiteral("AUDITAR"));
    // Read once, when Button27 starts an audit; changing it while the workbench is open has no
    // effect on SemTitulosRelatorios until the next start.
    CheckBox4 = new QCheckBox(QStringLiteral("Sem títulos nos relatórios"), TabSheet8_5);
    CheckBox4->setObjectName(QStringLiteral("CheckBox4"));
    Button67 = Botao(TabSheet8_5, QStringLiteral("Button67"), QStringLiteral("Passa Resumos"));
    ButtonGerenciaEmp = Botao(TabSheet8_5, QStringLiteral("ButtonGerenciaEmp"), QStringLiteral("GERENCIA BANCO DE DADOS"));
    BitBtn10 = Botao(TabSheet8_5, QStringLiteral("BitBtn10"), QStringLiteral("&Retornar"));
    ButtonEntraAuditorias =
        Botao(TabSheet8_5, QStringLiteral("ButtonEntraAuditorias"), QStringLiteral("ENTRA em Auditorias"));
    b->addWidget(ButtonEntraAuditorias, 2, 1);
    b->addWidget(Button26, 0, 0);
    b->addWidget(Button40, 0, 1);
    b->addWidget(Button27, 0, 2);
    b->addWidget(CheckBox4, 1, 0);
    b->addWidget(Button67, 1, 1);
    b->addWidget(BitBtn10, 1, 2);
    b->addWidget(ButtonGerenciaEmp, 2, 2);
    // Spare width is shared 3:2:2, so of 70 extra pixels the first column, with the longest
    // caption, gets 30 and the others 20 each.
    b->setColumnStretch(0, 3);
    b->setColumnStretch(1, 2);
    b->setColumnStretch(2, 2);
    l->addLayout(b);
    connect(Button27, &QPushButton::clicked, this, [this] { protege([this] { Button27Click(); }); });
    connect(ButtonEntraAuditorias, &QPushButton::clicked, this,
            [this] { protege([this] { ButtonEntraAuditoriasClick(); }); });
    connect(Button26, &QPushButton::clicked, this, [this] { protege([this] { Button26Click(); }); });
    connect(Button40, &QPushButton::clicked, this, [this] { protege([this] { Button40Click(); }); });
    connect(Button67, &QPushButton::clicked, this, [this] { protege([this] { Button67Click(); }); });
    connect(ButtonGerenciaEmp, &QPushButton::clicked, this,
            [this] { protege([] { JanelaSobDemanda(FrAjustaDbEmp).Execute(); }); });
    // Going back keeps the audit defined and the application database open, so the page can be
    // entered again without a new choice.
    connect(BitBtn10, &QPushButton::clicked, this, [this] { mostraPagina(TabSheet8_4, ButtonAuditorias); });
}

void TFrInicial::constroiPaginaConfiguracoes() {
    TabSheet8_6 = new QWidget;
    TabSheet8_6->setObjectName(QStringLiteral("TabSheet8_6"));
    PageControlTab8->addPage(TabSheet8_6, QStringLiteral("Configurações"));
    auto* l = new QVBoxLayout(TabSheet8_6);
    l->addWidget(Titulo(TabSheet8_6, QStringLiteral("Configurações")));
    auto* f = new QFormLayout;
    Edit2 = new QLineEdit(TabSheet8_6);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    // The drive is shown but not typed. ObtemConfiguracoes still reads it back from this field, so
    // saving stores what MostraConfiguracoes put here, in upper case.
    Edit2->setReadOnly(true);
    Edit2->setMaximumWidth(120);
    f->addRow(QStringLiteral("Drive padrão do Banco de Dados"), Edit2);
    CheckBox2 = new QCheckBox(QStringLiteral("Banco de Dados no Diretorio Dados da Aplicação"), TabSheet8_6);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    f->addRow(CheckBox2);
    CheckBox3 = new QCheckBox(QStringLiteral("Permitir atribuir alíquotas, mva e redução de BC a todos os produtos"),
                              TabSheet8_6);
    CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
    f->addRow(CheckBox3);
    ComboBox3 = new QComboBox(TabSheet8_6);
    ComboBox3->setObjectName(QStringLiteral("ComboBox3"));
    // MostraConfiguracoes falls back on index 1, the second entry, so the order of these items
    // matters as well as their text.
    ComboBox3->addItems({QStringLiteral("1"), QStringLiteral("2")});
    ComboBox3->setMaximumWidth(120);
    f->addRow(QStringLiteral("Versao do Banco de Dados"), ComboBox3);
    l->addLayout(f);
    auto* b = new QHBoxLayout;
    BitBtn8 = Botao(TabSheet8_6, QStringLiteral("BitBtn8"), QStringLiteral("&Salva"));
    BitBtn8->setDefault(true);
    BitBtn9 = Botao(TabSheet8_6, QStringLiteral("BitBtn9"), QStringLiteral("&Desiste"));
    b->addWidget(BitBtn8);
    b->addWidget(BitBtn9);
    b->addStretch(1);
    l->addLayout(b);
    l->addStretch(1);
    connect(BitBtn8, &QPushButton::clicked, this, [this] { protege([this] { BitBtn8Click(); }); });
    connect(BitBtn9, &QPushButton::clicked, this, [this] { protege([this] { BitBtn9Click(); }); });
}

namespace {
// The other-tables launchers that open a register of the register window;
// what the entry returns is not used.
std::function<void()> AbreCadastroApl(const QString& texto) {
    // Maps a caption to its action by exact text, so a caption changed in
    // constroiPaginaOutrasTabelas has to be changed here too. For a caption it does not know it
    // returns an empty function, which tests as false and sends the caller on to its next branch.
    if (texto == QStringLiteral("CAD. DE MUNICÍPIOS")) return [] { JanelaSobDemanda(FrCadastrosApl).SelecionaMunicipio(); };
    if (texto == QStringLiteral("Cadastro de tabelas do SIMPLES NACIONAL"))
        return [] { JanelaSobDemanda(FrCadastrosApl).MostraTabelasSimplesNacional(); };
    if (texto == QStringLiteral("NCM ANEXO 1 - NCM ANTECIPAR")) return [] { JanelaSobDemanda(FrCadastrosApl).MostraNcmsAntecipar(); };
    if (texto == QStringLiteral("CADASTRO DE DOCUMENTOS EXIGÍVEIS")) return [] { MostraDocumentosExigiveisApl(); };
    if (texto == QStringLiteral("CADASTRO DE SÓCIOS")) return [] { SelecionaSocio(); };
    return {};
}
}  // namespace

void TFrInicial::constroiPaginaOutrasTabelas() {
    TabSheet8_7 = new QWidget;
    TabSheet8_7->setObjectName(QStringLiteral("TabSheet8_7"));
    PageControlTab8->addPage(TabSheet8_7, QStringLiteral("Outras tabelas"));
    auto* l = new QVBoxLayout(TabSheet8_7);
    l->addWidget(Titulo(TabSheet8_7, QStringLiteral("OUTRAS TABELAS E CADASTROS DA APLICAÇÃO")));
    // The captions are also the keys that connect each button to its action: the loops below
    // compare them letter by letter. Changing a word or an accent here without changing the
    // comparison leaves the button without its action.
    const QStringList textos = {
        QStringLiteral("CAD. DE MUNICÍPIOS"),
        QStringLiteral("Cadastro de tabelas do SIMPLES NACIONAL"),
        QStringLiteral("Cadastro de CFOPs"),
        QStringLiteral("NCM ANEXO 1 - NCM ANTECIPAR"),
        QStringLiteral("CADASTRO DE DOCUMENTOS EXIGÍVEIS"),
        QStringLiteral("ZUF"),
        QStringLiteral("CADASTRO DE SÓCIOS"),
        QStringLiteral("NOVO CADASTRO DE Empresas"),
        QStringLiteral("Cadastro de MVA´s Da Aplicação"),
        QStringLiteral("Estruturas de NCM´s"),
        QStringLiteral("CADASTRO DE ANEXOS AO PAF"),
        QStringLiteral("Tab. Unica de NCM´s"),
        QStringLiteral("Requisições de XMLs e Doctos Origens"),
        QStringLiteral("Consulta Todos os Exercicios"),
        QStringLiteral("Cadastro de Usuários e Definições de Relatórios"),
        QStringLiteral("Importa DADOS do Vorn"),
        QStringLiteral("Codigos Infrações SEFAZ"),
        QStringLiteral("Monta Importa NCM SubPosi"),
        QStringLiteral("Monta Importa NCM Ítens"),
        QStringLiteral("Monta Imp NCM SUB-ÍTENSs"),
        QStringLiteral("Códigos de DARF's"),
    };
    auto* grade = new QGridLayout;
    for (int i = 0; i < textos.size(); ++i) {
        // Names are numbered from 1 by position, so inserting a caption in the middle renames the
        // buttons after it. The first caption gives ButtonOutras1, the last ButtonOutras21.
        QPushButton* b = Botao(TabSheet8_7, QStringLiteral("ButtonOutras%1").arg(i + 1), textos.at(i));
        if (textos.at(i).startsWith(QStringLiteral("Cadastro de Usuários"))) {
            // This one button gets a fixed name and a member, because atualizaSeletores enables it
            // only while a user picker exists. Its click is connected after the loops, and both
            // uses need the pointer set here.
            b->setObjectName(QStringLiteral("Button95"));
            Button95 = b;
        } else if (textos.at(i) == QStringLiteral("Consulta Todos os Exercicios")) {
            connect(b, &QPushButton::clicked, this,
                    [this] { protege([] { FrConsultaAplJanela().ConsultaTodosExercicios(); }); });
        } else if (textos.at(i) == QStringLiteral("ZUF")) {
            connect(b, &QPushButton::clicked, this, [this] { protege([] { FrImportaZufAplJanela().Execute(); }); });
        } else if (textos.at(i) == QStringLiteral("Estruturas de NCM´s")) {
            connect(b, &QPushButton::clicked, this, [this] {
                protege([] {
                    // The selection can end without an NCM found; the structure is shown only for
                    // one that was located.
                    const TInfNcm ncm = JanelaSobDemanda(FrCadNcm).Execute();
                    if (ncm.Localizado()) ncm.ExibeEstrutura();
                });
            });
        } else if (textos.at(i) == QStringLiteral("Tab. Unica de NCM´s")) {
            connect(b, &QPushButton::clicked, this, [this] {
                protege([] {
                    const QString codigo = JanelaSobDemanda(FrCadNcm).SelecionaNcm();
                    if (!codigo.isEmpty()) ui::ShowMessage(codigo);
                });
            });
        } else if (textos.at(i) == QStringLiteral("Monta Importa NCM SubPosi")) {
            connect(b, &QPushButton::clicked, this, [this] { protege([] { JanelaSobDemanda(FrCadNcm).MostraSubPosicoes6(); }); });
        } else if (textos.at(i) == QStringLiteral("Monta Importa NCM Ítens")) {
            connect(b, &QPushButton::clicked, this, [this] { protege([] { JanelaSobDemanda(FrCadNcm).MostraItens(); }); });
        } else if (textos.at(i) == QStringLiteral("Monta Imp NCM SUB-ÍTENSs")) {
            connect(b, &QPushButton::clicked, this, [this] { protege([] { JanelaSobDemanda(FrCadNcm).MostraSubItens(); }); });
        } else if (textos.at(i) == QStringLiteral("Importa DADOS do Vorn")) {
            connect(b, &QPushButton::clicked, this,
                    [this] { protege([] { JanelaSobDemanda(FrImportaRelatVorn).Execute(); }); });
        } else if (const std::function<void()> abre = AbreCadastroApl(textos.at(i))) {
            // The function is copied into the lambda: abre lives only as long as this branch,
            // while the click comes long after the loop has ended.
            connect(b, &QPushButton::clicked, this, [this, abre] { protege(abre); });
        } else {
            // Their registers and windows are still to come.
            Indisponivel(b);
        }
        LancadoresOutrasTabelas << b;
        // Same two-column layout as on the menu: index 20, the last caption, lands in row 10,
        // column 0.
        grade->addWidget(b, i / 2, i % 2);
    }
    // The registers of the second application register window.
    const QList<QPair<QString, std::function<void()>>> registros2 = {
        {QStringLiteral("Cadastro de CFOPs"), [] { SelecionaCfopApl(); }},
        {QStringLiteral("Codigos Infrações SEFAZ"), [] { FrCadastrosApl2Janela().MostraInfracoes(); }},
        {QStringLiteral("Códigos de DARF's"), [] { FrCadastrosApl2Janela().MostraCodigosDarf(); }},
        {QStringLiteral("NOVO CADASTRO DE Empresas"),
         [] {
             // The selection may come back not ready, and then no data window follows.
             const TInfNovoCadContrib contribuinte = FrCadastrosApl2Janela().SelecionaContribuinte();
             if (contribuinte.Pronto()) contribuinte.MostraDados();
         }},
        {QStringLiteral("CADASTRO DE ANEXOS AO PAF"), [] { FrCadastrosApl2Janela().MostraAnexosPaf(); }},
        {QStringLiteral("Cadastro de MVA´s Da Aplicação"), [] { FrCadastrosApl2Janela().SelecionaMva(); }},
    };
    // Second pass over the buttons: one such as "Cadastro de CFOPs" matches no branch of the first
    // loop and was marked unavailable there. A match here enables it, clears the tooltip that gave
    // the reason and connects the action.
    for (QPushButton* b : std::as_const(LancadoresOutrasTabelas))
        for (const auto& registro : registros2)
            if (b->text() == registro.first) {
                b->setEnabled(true);
                b->setToolTip(QString());
                // The init-capture takes a copy of the function, because registros2 is destroyed
                // when this method returns.
                connect(b, &QPushButton::clicked, this, [this, abre = registro.second] { protege(abre); });
            }
    // The requisitions window.
    for (QPushButton* b : std::as_const(LancadoresOutrasTabelas))
        if (b->text() == QStringLiteral("Requisições de XMLs e Doctos Origens")) {
            // Same enabling as above for a single caption; without clearing the tooltip, a working
            // button would still carry the old hint.
            b->setEnabled(true);
            b->setToolTip(QString());
            connect(b, &QPushButton::clicked, this, [this] { protege([] { JanelaSobDemanda(FrRequisicoes).Execute(); }); });
        }
    l->addLayout(grade);
    l->addStretch(1);
    BitBtnRetornarOutras = Botao(TabSheet8_7, QStringLiteral("BitBtnRetornarOutras"), QStringLiteral("&Retornar"));
    l->addWidget(BitBtnRetornarOutras, 0, Qt::AlignLeft);
    // Connected once, after the loop has set Button95; connecting earlier would use a pointer not
    // yet assigned.
    connect(Button95, &QPushButton::clicked, this, [this] { protege([this] { Button95Click(); }); });
    connect(BitBtnRetornarOutras, &QPushButton::clicked, this, [this] { mostraPagina(TabSheet8_4, ButtonAuditorias); });
}

void TFrInicial::constroiPaginaEtiqueta() {
    TabSheet8_8 = new QWidget;
    TabSheet8_8->setObjectName(QStringLiteral("TabSheet8_8"));
    PageControlTab8->addPage(TabSheet8_8, QStringLiteral("Etiqueta"));
    auto* l = new QVBoxLayout(TabSheet8_8);
    auto* g = new QGroupBox(QStringLiteral(" DADOS PARA ETIQUETA DE CD/DVD "), TabSheet8_8);
    auto* f = new QFormLayout(g);
    // Adds one captioned line and returns its edit. It captures the group and form by reference,
    // which holds because it is called only within this method.
    auto edita = [&](const QString& nome, const QString& rotulo) {
        auto* e = new QLineEdit(g);
        e->setObjectName(nome);
        e->setMinimumWidth(500);
        f->addRow(rotulo, e);
        return e;
    };
    // The texts are put in by Button68Click each time the page is opened, and the user can change
    // them before printing.
    Edit3 = edita(QStringLiteral("Edit3"), QStringLiteral("ÓRGÃO OU SETOR:"));
    Edit4 = edita(QStringLiteral("Edit4"), QStringLiteral("LINHA 1:"));
    Edit5 = edita(QStringLiteral("Edit5"), QStringLiteral("LINHA 2:"));
    Edit6 = edita(QStringLiteral("Edit6"), QStringLiteral("LINHA 3:"));
    l->addWidget(g);
    auto* b = new QHBoxLayout;
    Button69 = Botao(TabSheet8_8, QStringLiteral("Button69"), QStringLiteral("IMPRIME ETIQUETA"));
    Button70 = Botao(TabSheet8_8, QStringLiteral("Button70"), QStringLiteral("IMPRIMIR CAPA"));
    BitBtn22 = Botao(TabSheet8_8, QStringLiteral("BitBtn22"), QStringLiteral("&Retornar"));
    b->addWidget(Button69);
    b->addWidget(Button70);
    b->addWidget(BitBtn22);
    b->addStretch(1);
    l->addLayout(b);
    l->addStretch(1);
    connect(Button69, &QPushButton::clicked, this, [this] { protege([this] { Button69Click(); }); });
    connect(Button70, &QPushButton::clicked, this, [this] { protege([this] { Button70Click(); }); });
    connect(BitBtn22, &QPushButton::clicked, this, [this] { mostraPagina(TabSheet8_4, ButtonAuditorias); });
}

// ============================================================ frame

QStatusBar* TFrInicial::StatusBar1() const { return statusBar(); }

// Panel 0 is the server panel; any other number gives the path panel.
QString TFrInicial::TextoPainelStatus(int painel) const { return painel == 0 ? painel0_->text() : painel1_->text(); }

void TFrInicial::LimpaBarraStatus() {
    painel0_->clear();
    painel1_->clear();
}

// Gives the inner page's name only while TabSheet8 is in front. For the company databases the
// answer is "TabSheet7", whichever of its inner pages is showing.
QString TFrInicial::PaginaAtual() const {
    if (PageControl1->ActivePage() != TabSheet8) return PageControl1->ActivePage()->objectName();
    return PageControlTab8->ActivePage()->objectName();
}

// The outer page is set as well, since the caller may be on a company database page, where
// changing only the inner control would show nothing. The focus comes last, when the target page
// is in front; a null foco leaves it where it was.
void TFrInicial::mostraPagina(QWidget* pagina, QWidget* foco) {
    PageControl1->setActivePage(TabSheet8);
    PageControlTab8->setActivePage(pagina);
    if (foco) foco->setFocus();
}

// Common border for the window's handlers: an exception derived from std::exception ends the
// action and is shown as an error, and the program goes on. The handler is not resumed, so
// whatever stood after the failing step has not run. Other exception types pass through.
void TFrInicial::protege(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        ui::dialogs().Message(MensagemDe(e), QApplication::applicationName(), ui::Dialogs::Icon::Error);
    }
}

// Replaces both pickers at once. Passing an empty function for one disables the buttons that
// depend on it, as atualizaSeletores runs right after.
void TFrInicial::DefineSeletores(std::function<TInfOrgao()> orgao, std::function<TInfUsuario()> usuario) {
    selecionaOrgao_ = std::move(orgao);
    selecionaUsuario_ = std::move(usuario);
    atualizaSeletores();
}

void TFrInicial::atualizaSeletores() {
    // A std::function tests as false when empty. The office button depends on one picker, the user
    // button and Button95 on the other; a disabled button gets a tooltip that says why, an enabled
    // one loses it.
    Button45->setEnabled(bool(selecionaOrgao_));
    Button46->setEnabled(bool(selecionaUsuario_));
    Button95->setEnabled(bool(selecionaUsuario_));
    for (QPushButton* b : {Button45, Button46, Button95})
        b->setToolTip(b->isEnabled() ? QString() : QStringLiteral("indisponível nesta versão"));
}

// Qt also sends show events later, for instance when the window is restored, but FormShow must run
// once: it reloads the notes and would throw away typing. The flag is set before the call, so a
// message shown inside FormShow cannot start it a second time.
void TFrInicial::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!mostrada_) {
        mostrada_ = true;
        protege([this] { FormShow(); });
    }
}

void TFrInicial::FormShow() {
    setWindowTitle(Rotinasgerais::TextoVersao());
    LimpaBarraStatus();
    painel1_->setText(text::TextoParaJanela(DiretorioAplicacao()));
    // Settings are read before anything that depends on them, and before the user can reach ENTRAR
    // or the settings page.
    LeConfiguracoesIni();
    // Emptied first, so that with no notes file, or with one that cannot be read, the pad is
    // blank.
    Memo2->clear();
    if (Rotinasgerais::ExisteArquivo(arquivoNotas_)) LeNotas();
    // What was read is no typing.
    registros::MarcaPreenchido(Memo2);
    mostraPagina(TabSheet8_1, Button21);
    Label31->setText(text::TextoParaJanela(Geralbrevanton::VersaoAplicacao()));
    const QString site = IniAplicacao->ReadString(kParametros, QStringLiteral("SITE_INFORMACOES"), QString());
    // Without a configured site the label stays empty, and Label9Click then does nothing.
    Label9->setText(text::TextoParaJanela(site.isEmpty() ? QString() : site + QStringLiteral(" (clique aqui para acessar )")));
    CarregaServidoresIni();
    Button21->setFocus();
}

void TFrInicial::LeNotas() {
    // Each line in its own encoding: a file another editor saved in UTF-8
    // shows every character, and is written back in UTF-8.
    text::LeitorLinhas leitor(arquivoNotas_, text::EntregaUtf8::ComoEstao);
    // A reference to the reader's own file, kept because the reason for a failure is taken from
    // it, both when opening and after reading.
    const QFileDevice& f = *leitor.Arquivo();
    // The pad stays empty, and the user learns why; the start goes on.
    const auto falha = [&] {
        ui::ShowMessage(QStringLiteral("arquivo ") + arquivoNotas_ + QStringLiteral(" não pode ser lido: ") +
                        Rotinasgerais::MotivoFalhaArquivo(f));
    };
    if (!leitor.Aberto()) return falha();
    QString t;
    QByteArrayView linha;
    while (leitor.Proxima(linha)) {
        // Line breaks go between lines, not after the last: lines "a" and "b" give "a\nb". Whether
        // the last line ended in a break is kept apart in ultimaComFimNotas_, so that
        // Button41Click can put it back.
        if (leitor.NumeroLinha() > 1) t += QLatin1Char('\n');
        // The choice is made per line, so a file with lines in both encodings shows correctly.
        // Decoding the whole file in one encoding would garble one kind or the other.
        t += leitor.LinhaUtf8() ? QString::fromUtf8(linha) : text::Cp1252::decode(linha.data(), linha.size());
    }
    // The loop simply stops, without saying why, so a read error is checked here. The text read so
    // far has not been put in the pad, and a file read halfway is not shown as if it were whole.
    if (f.error() != QFileDevice::NoError) return falha();
    const text::RelatorioLeitura& relatorio = leitor.Relatorio();
    // Decides how the file will be saved: a byte-order mark keeps UTF-8 with the mark, a single
    // UTF-8 line is enough for UTF-8 without it, and otherwise the Windows code page stays. Stored
    // as an int and cast back in Button41Click.
    codificacaoNotas_ = int(relatorio.MarcaUtf8()           ? text::Codificacao::Utf8ComMarca
                            : relatorio.LinhasUtf8() > 0    ? text::Codificacao::Utf8
                                                            : text::Codificacao::Cp1252);
    // The pad itself works with "\n" only, so the file's own line end is remembered for the save.
    // Any form not listed takes "\r\n".
    switch (relatorio.Forma()) {
    case text::FormaFimLinha::Lf: fimLinhaNotas_ = QStringLiteral("\n"); break;
    case text::FormaFimLinha::Cr: fimLinhaNotas_ = QStringLiteral("\r"); break;
    case text::FormaFimLinha::LfCr: fimLinhaNotas_ = QStringLiteral("\n\r"); break;
    default: fimLinhaNotas_ = QStringLiteral("\r\n"); break;
    }
    // A file "a\nb" sets this to false and one "a\nb\n" to true; both look the same in the pad,
    // and only this flag tells them apart on saving.
    ultimaComFimNotas_ = relatorio.UltimaSemFim() == 0;
    // A file that is not a text, or of a line too long for the pad, is
    // shown in part, read-only, and never written back over: saving what
    // the pad holds would lose the rest.
    motivoNotas_.clear();
    if (!relatorio.LinhasComNul().isEmpty()) {
        // The reason is kept in motivoNotas_ because Button41Click names it when it refuses to
        // save. An empty reason means the pad took the whole file.
        motivoNotas_ = relatorio.RecusaNul() + QStringLiteral(": mostrado somente para leitura");
        ui::PoeTextoSomenteLeitura(Memo2, t, motivoNotas_);
    } else if (const ui::TextoNaCaixa r = ui::PoeTextoEditavel(Memo2, t); !r.inteiro) {
        // r still exists in this branch, since a variable declared in an if condition also covers
        // what follows it. The text's full size is passed along so the reason can relate it to
        // what the box took.
        motivoNotas_ = ui::MotivoTextoNaoEditavel(r, t.size());
    }
}

void TFrInicial::Label9Click() {
    // Read again at the click, so it follows the setting rather than the label, whose text has a
    // hint added. fromUserInput completes an address written without its scheme.
    const QString site = IniAplicacao->ReadString(kParametros, QStringLiteral("SITE_INFORMACOES"), QString());
    if (!site.isEmpty()) QDesktopServices::openUrl(QUrl::fromUserInput(site));
}

bool TFrInicial::eventFilter(QObject* watched, QEvent* event) {
    // Reacts to the release, as a button does. Returning true ends the event here; events of other
    // objects, and the label's other events, go on to the base class.
    if (watched == Label9 && event->type() == QEvent::MouseButtonRelease) {
        Label9Click();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// Escape arrives here only when the focused widget has not used it; it then takes the same way as
// the exit button. Other keys keep their normal handling.
void TFrInicial::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        FormKeyPress(QChar(27));
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void TFrInicial::FormKeyPress(QChar key) {
    if (key == QChar(27)) close();
}

void TFrInicial::closeEvent(QCloseEvent* event) {
    // A register window on show with typing not saved is asked first; a
    // page that keeps it keeps the program open.
    if (!registros::JanelasPodemFechar()) {
        // Refusing here leaves everything open. The question has to come before FormClose, which
        // closes the database; asked afterwards, a user who stays would have no connection left.
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

void TFrInicial::FormClose() {
    // Nothing was loaded (the user never entered, or the program is ending
    // on the version question): nothing to write back, no database to open.
    if (!parametrosCarregados_ || encerrarSemGravar_ || !dmdbapl || !dmarquivosapl) return;
    try {
        // Happens when the user went back to the start page before leaving: BitBtn14Click closed
        // the database, but the loaded parameters still have to be stored.
        if (!dmdbapl->db.Connected()) {
            // Closed by "&Retornar": open it again only to write back.
            AbreBancoDeDadosApl();
            if (!dmdbapl->db.Connected()) return;  // reported by the module
        }
        // Both sets are written before the close, as they need the connection. Exceptions are
        // caught in this method because closeEvent calls it outside protege, and the window should
        // close even when the write fails.
        dmarquivosapl->SalvaParametrosEmp();
        dmarquivosapl->SalvaParametrosApl();
        FechaBancoDeDadosApl();
    } catch (const std::exception& e) {
        // Reported, and the program closes all the same.
        ui::dialogs().Message(QStringLiteral("ERRO ROTINA TFrInicial::FormClose\n") + MensagemDe(e),
                              QApplication::applicationName(), ui::Dialogs::Icon::Error);
    }
}

// ============================================================ settings

void TFrInicial::LeConfiguracoesIni() {
    // Without a DRIVE entry the drive of the program folder is taken: a program on D: gives "D:".
    DriveBancoDados = IniAplicacao->ReadString(kParametros, QStringLiteral("DRIVE"),
                                               LetraDriveDe(DiretorioAplicacao()) + QLatin1Char(':'));
    // The options are stored as 0 or 1, and any other number counts as on. The defaults differ: a
    // missing DirDadosApp means on, a missing PERM_ATRIB_TODOS means off.
    DadosNaPastaAplicacao = IniAplicacao->ReadInteger(kParametros, QStringLiteral("DirDadosApp"), 1) != 0;
    PermiteAtribuirTodos = IniAplicacao->ReadInteger(kParametros, QStringLiteral("PERM_ATRIB_TODOS"), 0) != 0;
    VersaoDb = IniAplicacao->ReadString(kParametros, QStringLiteral("VERSAO_DB"), QStringLiteral("2"));
    // A home state the program cannot use is said; the default one is used.
    if (const QString motivo = MotivoSiglaEstadoSedeInvalida(); !motivo.isEmpty()) ui::ShowMessage(motivo);
    // So is a settings file whose reading found a line it could not take.
    if (const QString aviso = AvisoLeituraIniAplicacao(); !aviso.isEmpty()) ui::ShowMessage(aviso);
}

void TFrInicial::MostraConfiguracoes() {
    Edit2->setText(DriveBancoDados.toUpper());
    CheckBox2->setChecked(DadosNaPastaAplicacao);
    CheckBox3->setChecked(PermiteAtribuirTodos);
    // A stored version that is not in the list, such as "3", gives -1 and then index 1, so "2" is
    // shown. The second check covers a list with fewer than two entries.
    int i = ComboBox3->findText(VersaoDb, Qt::MatchExactly);
    if (i < 0) i = 1;
    if (i >= ComboBox3->count()) i = 0;
    ComboBox3->setCurrentIndex(i);
}

// Copies the page into the members without touching the file. It needs MostraConfiguracoes to have
// filled the fields first, otherwise blank fields would replace the current values.
void TFrInicial::ObtemConfiguracoes() {
    DriveBancoDados = Edit2->text();
    DadosNaPastaAplicacao = CheckBox2->isChecked();
    PermiteAtribuirTodos = CheckBox3->isChecked();
    // The detour through a number gives a plain decimal text; something that is no number would
    // become "0".
    VersaoDb = QString::number(ComboBox3->currentText().toInt());
}

void TFrInicial::GravaConfiguracoesIni() {
    // The fields are taken over first, because the lines below write the members and not the
    // widgets. Yes and no go out as "1" and "0", the form LeConfiguracoesIni reads as an integer.
    ObtemConfiguracoes();
    IniAplicacao->WriteString(kParametros, QStringLiteral("DRIVE"), DriveBancoDados);
    IniAplicacao->WriteString(kParametros, QStringLiteral("DirDadosApp"),
                              DadosNaPastaAplicacao ? QStringLiteral("1") : QStringLiteral("0"));
    IniAplicacao->WriteString(kParametros, QStringLiteral("PERM_ATRIB_TODOS"),
                              PermiteAtribuirTodos ? QStringLiteral("1") : QStringLiteral("0"));
    IniAplicacao->WriteString(kParametros, QStringLiteral("VERSAO_DB"), VersaoDb);
}

void TFrInicial::ConfigurarClick() {
    // Filled from the members on each opening, so edits dropped with BitBtn9 do not show up again.
    MostraConfiguracoes();
    mostraPagina(TabSheet8_6, BitBtn8);
}

void TFrInicial::BitBtn8Click() {
    // If a write throws, the page change is skipped: protege shows the error, and the settings
    // page stays in front with what the user entered.
    GravaConfiguracoesIni();
    mostraPagina(TabSheet8_1, Button21);
}

// Only leaves the page. Nothing was copied out of the fields, so the settings in force are
// unchanged.
void TFrInicial::BitBtn9Click() { mostraPagina(TabSheet8_1, Button21); }

void TFrInicial::CarregaServidoresIni() {
    // Starts from an empty list, so a second call would not add the hosts again. Keys with an
    // empty value are left out, since they name no host.
    servidores_.clear();
    for (const QString& chave : IniAplicacao->ReadSection(kServidor)) {
        const QString v = IniAplicacao->ReadString(kServidor, chave, QString());
        if (!v.isEmpty()) servidores_ << v;
    }
    const QString ix = IniAplicacao->ReadString(kServidor, QStringLiteral("IXHOST"), kLocalhost);
    servidorAtual_ = -1;
    for (int i = 0; i < servidores_.size(); ++i)
        if (servidores_.at(i).compare(ix, Qt::CaseInsensitive) == 0) {
            servidorAtual_ = i;
            break;
        }
    // The fallback is added after the search and the index is corrected after that, so on return
    // there is at least one host and the index points into the list. An IXHOST that matches
    // nothing selects the first host.
    if (servidores_.isEmpty()) servidores_ << kLocalhost;
    if (servidorAtual_ < 0) servidorAtual_ = 0;
}

QString TFrInicial::ServidorSelecionado() const {
    // The range check covers the time before CarregaServidoresIni has run and gives an empty name
    // instead of reading outside the list.
    return servidorAtual_ >= 0 && servidorAtual_ < servidores_.size() ? servidores_.at(servidorAtual_) : QString();
}

void TFrInicial::GravaServidorIni() {
    // Two separate things are stored: the host itself, if no key holds it yet, and its name in
    // IXHOST, which is written in any case so the next start selects it.
    const QString nome = ServidorSelecionado();
    const QStringList chaves = IniAplicacao->ReadSection(kServidor);
    bool existe = false;
    for (const QString& chave : chaves) {
        const QString v = IniAplicacao->ReadString(kServidor, chave, QString());
        // The comparison is exact, unlike the one on loading: a name that differs only in letter
        // case counts as new and gets a key of its own.
        if (!v.isEmpty() && v == nome) {
            existe = true;
            break;
        }
    }
    // The settings only remember the choice for the next run: a write the
    // disk refuses is said, and the entry goes on.
    try {
        if (!existe)
            IniAplicacao->WriteString(kServidor, QStringLiteral("HOST") + Rotinasgerais::IntComZeros(chaves.size(), 2),
                                      nome);
        IniAplicacao->WriteString(kServidor, QStringLiteral("IXHOST"), nome);
    } catch (const ini::IniFileError& e) {
        ui::dialogs().Message(QString::fromUtf8(e.what()) +
                                  QStringLiteral(".\nO servidor escolhido não foi guardado nas configurações; a entrada "
                                                 "segue."),
                              QStringLiteral("ATENCAO"), ui::Dialogs::Icon::Warning);
    }
}

// ============================================================ start page

void TFrInicial::Button41Click() {
    // The pad shows only part of the file: what it holds is not the notes.
    if (!ui::TextoInteiro(Memo2)) {
        // Saving is refused as a whole when the pad took only part of the file, because writing it
        // would cut off the rest. The message gives the reason LeNotas recorded.
        ui::dialogs().Message(QStringLiteral("O arquivo de notas ") + arquivoNotas_ + QStringLiteral(" (") +
                                  motivoNotas_ + QStringLiteral(") não é gravado daqui; nada foi gravado sobre ele."),
                              QStringLiteral("ATENCAO"), ui::Dialogs::Icon::Warning);
        return;
    }
    // The box gives its text with "\n" between lines whatever the file uses, which is why the line
    // end is restored separately below.
    QString t = Memo2->toPlainText();
    // The file is written back in its own encoding and line ends, the lines
    // not typed byte for byte as they were; what the encoding cannot hold
    // is named, and nothing is written.
    if (!t.isEmpty() && ultimaComFimNotas_) t += QLatin1Char('\n');
    QByteArray bytes;
    QString recusa;
    // Gives false when a character does not fit the file's encoding, and recusa then names it.
    // Neither outcome touches the file yet.
    const bool cabe = text::CodificaTexto(t, text::Codificacao(codificacaoNotas_), bytes, &recusa);
    // Done on the bytes, after encoding: "\n" is one and the same byte in UTF-8 and in the Windows
    // code page, and is no part of another character. With "\r\n", the text "a\nb\n" becomes a,
    // CR, LF, b, CR, LF.
    bytes.replace('\n', fimLinhaNotas_.toLatin1());
    if (!cabe) {
        ui::dialogs().Message(QStringLiteral("O arquivo de notas ") + arquivoNotas_ +
                                  QStringLiteral(" não guarda este caractere (seria gravado como \"?\"):\n") + recusa +
                                  QStringLiteral("\nTroque-o antes de salvar; nada foi gravado."),
                              QStringLiteral("ATENCAO"), ui::Dialogs::Icon::Warning);
        return;
    }
    QString erro;
    // On failure the method returns before MarcaPreenchido, so the pad still counts as unsaved
    // typing and the user is asked about it on leaving.
    if (!text::GravaArquivo(arquivoNotas_, bytes, &erro)) {
        ui::dialogs().Message(erro + QStringLiteral(".\nAs notas não foram salvas; o arquivo anterior ficou como estava."),
                              QStringLiteral("ATENCAO"), ui::Dialogs::Icon::Warning);
        return;
    }
    // Written: the pad holds the notes as saved.
    registros::MarcaPreenchido(Memo2);
    ui::ShowMessage(QStringLiteral("ok, notas salvas em ") + arquivoNotas_);
}

void TFrInicial::Button21Click() {
    // Checked before anything is shown or changed, as the steps below use both modules without
    // further tests.
    if (!dmdbapl || !dmarquivosapl)
        throw Rotinasgerais::Erro(QStringLiteral("módulos de dados da aplicação não criados"));
    if (FrAguarde) FrAguarde->Mostra(QStringLiteral("PREPARANDO DADOS"));
    // The wait window belongs to this step: it goes when the step ends, the
    // way it ends, and never stays over the pages that follow.
    struct EscondeAguarde {
        // Being a destructor, this runs on each return and also when an exception passes. It runs
        // before protege shows its message, so the message is not hidden behind the wait window.
        ~EscondeAguarde() {
            if (FrAguarde) FrAguarde->hide();
        }
    } escondeAguarde;
    // The wait window is optional: without one, the progress lines are dropped and the steps run
    // all the same.
    auto linha = [](const QString& t) {
        if (FrAguarde) FrAguarde->AcrescentaMensagem(t);
    };
    servico.AtribuiHost(kLocalhost);
    // Both panels are set before the database is opened, so after a failure the user still sees
    // which server and file were tried.
    painel0_->setText(text::TextoParaJanela(ServidorDbApl()));
    painel1_->setText(text::TextoParaJanela(CaminhoBancoDeDadosApl()));
    MontaCatalogoRelatorios();
    setWindowTitle(Rotinasgerais::TextoVersao());

    linha(QStringLiteral("Abrindo Banco De Dados"));
    AbreBancoDeDadosApl();
    // A failed open was reported by the module, which ends the program.
    if (!dmdbapl->db.Connected()) return;
    linha(QStringLiteral("Banco de dados aberto"));

    // The labels are emptied first because going back and entering again would otherwise leave the
    // old audit on screen when none can be restored.
    LimpaServicoAtual();
    if (FrSelServico && FrSelServico->RestauraObjetoServico()) {
        linha(QStringLiteral("Restaura Objeto Servico"));
        MostraServicoAtual();
        StringGrid1->setVisible(true);
    } else {
        StringGrid1->setVisible(false);
    }

    linha(QStringLiteral("recupera parametros"));
    // Comes before the version check, which asks servico and so needs the stored parameters in it.
    carregaParametrosServico();
    // Refusing the update does not stop this method: the quit is only queued, so the steps below
    // still run before the program ends.
    verificaVersao();
    GravaServidorIni();

    // Only the office is restored here; the user follows in Button47Click, once the office has
    // been accepted.
    OrgaoAtual.RestauraIni(*IniAplicacao);
    OrgaoAtual.MostraNaGrade(StringGrid4);

    const QString nomeData = QStringLiteral("DataIniAPDataEmissao");
    // If the parameter is missing, a default is stored and then read back, so the variable holds
    // what the database gives and the next entry finds the value already there.
    Geralbrevanton::DataInicioAPEmissao = dmarquivosapl->ValorDetermParamApl(1, nomeData);
    if (Geralbrevanton::DataInicioAPEmissao.isEmpty()) {
        dmarquivosapl->GravaParametros(1, nomeData, QStringLiteral("01/01/2016"));
        Geralbrevanton::DataInicioAPEmissao = dmarquivosapl->ValorDetermParamApl(1, nomeData);
    }
    mostraPagina(TabSheet8_2, Button47);
}

// Loads the company parameters and then the application's into servico. Each query is closed
// before the next one opens.
void TFrInicial::carregaParametrosServico() {
    ui::DataSource* ds = dmarquivosapl->CsParametrosEmp();
    try {
        servico.CarregaParametrosEmp(*ds->DataSet());
    } catch (...) {
        // Closes the query on failure too, then passes the same exception on, so the caller still
        // learns of it. Without this the query would stay open after each failed load.
        dmarquivosapl->FechaQueryGenerico(ds);
        throw;
    }
    dmarquivosapl->FechaQueryGenerico(ds);
    ds = dmarquivosapl->CsParametrosApl(QString());
    try {
        servico.CarregaParametrosApl(*ds->DataSet());
    } catch (...) {
        dmarquivosapl->FechaQueryGenerico(ds);
        throw;
    }
    dmarquivosapl->FechaQueryGenerico(ds);
    // Set last, so a failure in either load leaves it false, and FormClose will not write
    // half-loaded parameters back.
    parametrosCarregados_ = true;
}

void TFrInicial::verificaVersao() {
    if (!servico.VersaoAplDifere()) return;
    const QString armazenada = servico.VersaoBancoApl();
    const QString esperada = servico.VersaoAplPrevista();
    if (Rotinasgerais::Pergunta(QStringLiteral("versao do banco de dados (") + armazenada +
                                QStringLiteral(") divergente do esperado (") + esperada +
                                QStringLiteral(")\n ATUALIZA O BANCO DE DADOS"))) {
        // No update routine exists: say so, and leave the stored version as it is.
        ui::ShowMessage(QStringLiteral("ROTINA A SER IMPLEMENTADA\n\nO banco de dados NÃO foi atualizado: continua na versão ") +
                        armazenada + QLatin1Char('.'));
    } else {
        // Set before the quit is requested, because ending the program can close this window, and
        // FormClose has to see the flag then. It keeps parameters from being written to a database
        // whose version was refused.
        encerrarSemGravar_ = true;
        if (EncerraAplicacao) EncerraAplicacao();
    }
}

// ============================================================ office and user pages

void TFrInicial::Button45Click() {
    if (!selecionaOrgao_) return;
    // A selection that was cancelled or is incomplete leaves the current office as it is. The new
    // one is only in memory until Button47Click saves it.
    const TInfOrgao escolhido = selecionaOrgao_();
    if (!escolhido.Ok()) return;
    OrgaoAtual = escolhido;
    OrgaoAtual.MostraNaGrade(StringGrid4);
}

void TFrInicial::Button47Click() {
    // The office goes into the settings file and onto the menu page, so the way forward is closed
    // until one is set.
    if (!OrgaoAtual.Ok()) {
        ui::ShowMessage(QStringLiteral("antes de continuar, defina o órgão ou repartição"));
        return;
    }
    OrgaoAtual.SalvaIni(*IniAplicacao);
    // These labels belong to the menu page, which is two steps ahead; filling them here means they
    // are ready whichever way the user gets there.
    Label11->setText(text::TextoParaJanela(OrgaoAtual.QUZ));
    Label12->setText(text::TextoParaJanela(OrgaoAtual.QUZ_ABREV));
    Label18->setText(text::TextoParaJanela(OrgaoAtual.MURZA));
    Label19->setText(text::TextoParaJanela(OrgaoAtual.MURZA_ABREV));
    Label20->setText(text::TextoParaJanela(OrgaoAtual.RESUMIDO));
    Label7->setText(text::TextoParaJanela(OrgaoAtual.QUZ));
    Label8->setText(text::TextoParaJanela(OrgaoAtual.MURZA));

    // The acting user of the last run, read again from the register so that
    // its data come from there and not from the file. Naming the acting user
    // proves nothing about who is at the keyboard: the choice is a name only.
    UsuarioAtual.RestauraIni(*IniAplicacao);
    // The lookup is skipped when the settings name no user, and the empty user then shows as an
    // empty grid. When it runs, its result replaces the restored record completely.
    if (!UsuarioAtual.CODIGO.isEmpty()) UsuarioAtual = dmarquivosapl->AaObtemDadosCadUsuario(UsuarioAtual.CODIGO);
    UsuarioAtual.MostraNaGrade(StringGrid5);
    mostraPagina(TabSheet8_3, Button48);
}

void TFrInicial::BitBtn14Click() {
    // The loaded parameters are not written here; FormClose does that later and opens the database
    // again for it. Entering again from the start page also opens it anew.
    if (dmdbapl) FechaBancoDeDadosApl();
    mostraPagina(TabSheet8_1, Button21);
}

void TFrInicial::Button46Click() {
    if (!selecionaUsuario_) return;
    const TInfUsuario escolhido = selecionaUsuario_();
    // Only a record that AssinaturaPronta accepts replaces the current user, the same test
    // Button48Click applies before letting the user go on.
    if (!escolhido.AssinaturaPronta()) return;
    UsuarioAtual = escolhido;
    UsuarioAtual.MostraNaGrade(StringGrid5);
}

void TFrInicial::Button48Click() {
    if (!UsuarioAtual.AssinaturaPronta()) {
        ui::ShowMessage(QStringLiteral("antes de continuar, defina o USUÁRIO"));
        return;
    }
    // Saved only on acceptance, so a user who was picked but not confirmed does not become the one
    // restored next time.
    UsuarioAtual.SalvaIni(*IniAplicacao);
    Label15->setText(text::TextoParaJanela(UsuarioAtual.CODIGO));
    Label16->setText(text::TextoParaJanela(UsuarioAtual.NOME));
    Label17->setText(text::TextoParaJanela(UsuarioAtual.FUNCAO));
    mostraPagina(TabSheet8_4, ButtonAuditorias);
}

void TFrInicial::BitBtn12Click() { mostraPagina(TabSheet8_2, Button47); }

// ============================================================ menu and other pages

void TFrInicial::BitBtn11Click() { mostraPagina(TabSheet8_3, Button48); }

void TFrInicial::AuditoriasClick() {
    // The folder set of every audited company, without asking.
    if (dmarquivosapl) dmarquivosapl->CriaPastasEmpresasAuditadas(false);
    // A disabled button cannot take the focus, so the return button gets it instead.
    mostraPagina(TabSheet8_5, Button27->isEnabled() ? Button27 : BitBtn10);
}

namespace {

const QString kFaltaServico = QStringLiteral("falta DEFINIR qual empresa/estabelecimento/exercicio será auditada");

// The audit query module on the audit database module's connection, its
// commands through the module's command routine.
void LigaConsultasAuditoria(Tdmdbemp& emp) {
    // Already bound to this database means nothing to do, so both audit handlers can call this at
    // each start. Without the query module it returns as well.
    if (!dmarquivos || dmarquivos->db() == &emp.db) return;
    // Passes the addresses of the module's own connection and transaction, so emp has to live as
    // long as the query module uses them.
    dmarquivos->AtribuiDb(&emp.db, &emp.tr);
    // The lambdas ask for the module again through Dmdbemp() instead of capturing emp, so no
    // reference is held in them after this function returns.
    dmarquivos->DefineComandoDb([](const QString& texto) { Dmdbemp().EnviaComandoDb(texto); });
    dmarquivos->DefineServidor([] { return Dmdbemp().Servidor(); });
}

// After a failure: the database closed (its parameters written when that
// still works, else the connection dropped), the wait window gone.
void EncerraAposFalha(Tdmdbemp& emp) {
    // The wait window goes first, as the caller reports the error right after. Nothing thrown by
    // the closing steps gets out, so the original error is the one the user sees.
    if (FrAguarde) FrAguarde->hide();
    try {
        emp.FechaBancoDeDados();
    } catch (...) {
        try {
            // Second attempt, when the regular close has failed: an open transaction is rolled
            // back before the connection is closed. What fails here is dropped, since there is no
            // further step to try.
            if (emp.tr.InTransaction()) emp.tr.Rollback();
            emp.db.Close();
        } catch (...) {
        }
    }
}

void LinhaAguarde(const QString& texto) {
    if (FrAguarde) FrAguarde->AcrescentaMensagem(texto);
}

}  // namespace

void TFrInicial::Button27Click() {
    // An audit needs company, establishment and exercise. Checked before the module is touched, so
    // nothing has to be closed on this way out.
    if (!servico.ServicoValido()) {
        ui::ShowMessage(kFaltaServico);
        return;
    }
    Tdmdbemp& emp = Dmdbemp();
    try {
        if (FrAguarde) FrAguarde->Mostra(QStringLiteral("PREPARANDO DADOS DA EMPRESA"));
        LinhaAguarde(QStringLiteral("preparando dados da empresa"));
        // Taken over before the preparation, so the reports opened from the workbench find the
        // choice already made.
        SemTitulosRelatorios = CheckBox4->isChecked();
        // A preparation that fails has shown why and closed the database.
        if (!emp.AbreBancoAuditoria()) {
            // The handler ends without a message of its own, since the preparation has reported
            // the failure; the clean-up also takes away the wait window.
            EncerraAposFalha(emp);
            return;
        }
        LinhaAguarde(QStringLiteral("passando dados para a empresa"));
        // The ECF store on the audit file. Closing and opening the database
        // again served only that store's preparation, which the audit
        // preparation has run: the database stays open as prepared, and no
        // step runs twice.
        LigaConsultasAuditoria(emp);
        // Needs the binding made just above: these calls work through the query module, which
        // would otherwise have no audit database to use.
        dmarquivos->AbreBancoTdm();
        dmarquivos->ReabreBancoTdm();
        dmarquivos->CarregaListaConverteCfop();
        // The parameters the preparation and the load added (the versions
        // of a new database, the conversion warning shown) are written now,
        // as the close between the two openings wrote them: the workbench
        // reads the table again.
        emp.GravaParametros();
        // The preparation is over: the workbench is not shown under it.
        if (FrAguarde) FrAguarde->hide();
        // The database stays open while the workbench is used and is closed once this call
        // returns.
        JanelaSobDemanda(FrAuditorias).MostraAuditoria();
        emp.FechaBancoDeDados();
    } catch (const std::exception& e) {
        // Clean-up first, then the error is thrown again with the routine's name in front; protege
        // shows it. The preparation, the load and the workbench itself all end here when they
        // fail.
        EncerraAposFalha(emp);
        throw Rotinasgerais::Erro(QStringLiteral("ERRO ROTINA TFrInicial::Button27Click\n") + MensagemDe(e));
    }
}

void TFrInicial::ButtonEntraAuditoriasClick() {
    // The same frame as Button27Click, without the wait window and without loading the store or
    // the CFOP list; it opens AbreAuditoriasConfig instead of the workbench. A change to how the
    // audit database is opened or closed has to be made in both.
    if (!servico.ServicoValido()) {
        ui::ShowMessage(kFaltaServico);
        return;
    }
    Tdmdbemp& emp = Dmdbemp();
    try {
        if (!emp.AbreBancoAuditoria()) {
            EncerraAposFalha(emp);
            return;
        }
        LigaConsultasAuditoria(emp);
        AbreAuditoriasConfig();
        emp.FechaBancoDeDados();
    } catch (const std::exception& e) {
        EncerraAposFalha(emp);
        throw Rotinasgerais::Erro(QStringLiteral("ERRO ROTINA TFrInicial::ButtonEntraAuditoriasClick\n") +
                                  MensagemDe(e));
    }
}

void TFrInicial::ManifestacaoClick() {
    // Opens nothing: the contestations are reached from the tax actions window, and this message
    // lists the steps to get there.
    const QStringList linhas = {
        QStringLiteral("vide ações fiscais"),
        QString(),
        QString(),
        QStringLiteral("    - clique em [ver ações fiscais]"),
        QStringLiteral("    - selecione o contribuinte"),
        QStringLiteral("    - clique em [Autos/Notif da ação fiscal]"),
        QStringLiteral("    - duplo clique sobre o auto"),
        QStringLiteral("    - Edita ou seleciona o ítem do auto"),
        QStringLiteral("    - duplo clique no ítem para entrar na tela de contestações"),
        QStringLiteral("    - duplo clique na contestação para editar a(s) manifestações sobre a contestação selecionada"),
    };
    ui::ShowMessage(linhas.join(QLatin1Char('\n')));
}

void TFrInicial::Button68Click() {
    // Proposes values from the current office and user at each opening, so edits made on an
    // earlier visit are replaced. The user page has to come before, which the order of the pages
    // ensures.
    Edit3->setText(OrgaoAtual.MURZA_ABREV);
    Edit4->setText(QStringLiteral("RESULTADO DA AUDITORIA DO 1º TRIMESTRE DE 2024"));
    Edit5->setText(UsuarioAtual.NOME);
    Edit6->setText(UsuarioAtual.FUNCAO + QStringLiteral(" / CADASTRO ") + UsuarioAtual.CADASTRO);
    mostraPagina(TabSheet8_8, BitBtn22);
}

namespace {
// The four edits of the CD/DVD page as a label record.
TPaaramEtqCdDvdGener EtiquetaCdDvd(const QLineEdit* orgao, const QLineEdit* l1, const QLineEdit* l2,
                                   const QLineEdit* l3) {
    // Label and cover take the same four texts from the page, so both print what is on screen at
    // the click, including the user's changes.
    TPaaramEtqCdDvdGener p;
    p.OrgaoSetor = orgao->text();
    p.Linha1 = l1->text();
    p.Linha2 = l2->text();
    p.Linha3 = l3->text();
    return p;
}
}  // namespace

void TFrInicial::Button69Click() {
    FrRelatorios3->ImprimeEtiquetaCdDvd(EtiquetaCdDvd(Edit3, Edit4, Edit5, Edit6));
}

void TFrInicial::Button70Click() {
    FrRelatorios3->ImprimeCapaCdDvd(EtiquetaCdDvd(Edit3, Edit4, Edit5, Edit6));
}

void TFrInicial::Button95Click() {
    if (!selecionaUsuario_) return;
    // The picker serves here to look at the register: its result is not put into UsuarioAtual.
    // Choosing somebody else brings a message that the change is made on the user page; choosing
    // the current user again says nothing.
    const TInfUsuario escolhido = selecionaUsuario_();
    if (escolhido.AssinaturaPronta() && escolhido.CODIGO != UsuarioAtual.CODIGO)
        ui::ShowMessage(QStringLiteral("para selecionar outro usuário, volte para a etapa anterior deste sistema"));
}

void TFrInicial::Button67Click() { Geralbrevanton::RotinaEmElaboracao(); }

void TFrInicial::LimpaServicoAtual() {
    // Empties the same twelve labels that MostraServicoAtual fills. The grid is not cleared here
    // but hidden by the caller when no audit was restored.
    for (QLabel* l : {LabelEmpCodigo, LabelEmpNome, LabelEmpFantasia, LabelEstCodigo, LabelEstDescricao,
                      LabelEstEndereco, LabelEstCnpj, LabelEstInscricao, LabelExeCodigo, LabelExeDescricao,
                      LabelExeInicio, LabelExeFim})
        l->clear();
}

void TFrInicial::Button26Click() {
    // A cancelled selection returns here, so the audit shown before stays on the page.
    if (!FrSelServico || !FrSelServico->Execute()) return;
    MostraServicoAtual();
    StringGrid1->setVisible(true);
}

// Differs from Button26Click only in the selection used, which starts from a service order; what
// follows is the same.
void TFrInicial::Button40Click() {
    if (!FrSelServico || !FrSelServico->ExecutaViaOs()) return;
    MostraServicoAtual();
    StringGrid1->setVisible(true);
}

void TFrInicial::MostraServicoAtual() {
    // Reads everything from servico, so it has to be called after a selection or restore has
    // filled it. Texts go through TextoParaJanela before they reach a label, and the exercise code
    // is a number and is converted here.
    LabelEmpCodigo->setText(text::TextoParaJanela(servico.Empresa.codigo));
    LabelEmpNome->setText(text::TextoParaJanela(servico.Empresa.nome));
    LabelEmpFantasia->setText(text::TextoParaJanela(servico.Empresa.fantasia));
    LabelEstCodigo->setText(text::TextoParaJanela(servico.Estab.CODIGO));
    LabelEstDescricao->setText(text::TextoParaJanela(servico.Estab.NOME));
    LabelEstEndereco->setText(text::TextoParaJanela(servico.Estab.TextoEndereco()));
    LabelEstCnpj->setText(text::TextoParaJanela(Rotinasgerais::FormataCnpj(servico.Estab.CNPJ)));
    LabelEstInscricao->setText(text::TextoParaJanela(servico.Estab.INSCRICAOESTADUAL));
    LabelExeCodigo->setText(QString::number(servico.Exerc.CODIGO));
    LabelExeDescricao->setText(text::TextoParaJanela(servico.Exerc.DESCRICAO));
    LabelExeInicio->setText(text::TextoParaJanela(servico.Exerc.DATAINICIO));
    LabelExeFim->setText(text::TextoParaJanela(servico.Exerc.DATAFIM));
    servico.MostraEmGrade(StringGrid1);
}

// ====================================================== company databases

void TFrInicial::constroiPaginasBancosEmpresas() {
    // Second page of the outer control, with a list page and a table page inside. It is reached
    // from the menu through Button71Click.
    TabSheet7 = new QWidget;
    TabSheet7->setObjectName(QStringLiteral("TabSheet7"));
    PageControl1->addPage(TabSheet7, QStringLiteral("Bancos de Dados das Empresas"));
    auto* l7 = new QVBoxLayout(TabSheet7);
    PageControlTab7 = new ui::PageControl(TabSheet7);
    PageControlTab7->setObjectName(QStringLiteral("PageControlTab7"));
    l7->addWidget(PageControlTab7);

    // List page: every expected audit database and those that exist.
    TabSheet7_1 = new QWidget;
    TabSheet7_1->setObjectName(QStringLiteral("TabSheet7_1"));
    PageControlTab7->addPage(TabSheet7_1, QStringLiteral("Bancos de Dados"));
    auto* l = new QVBoxLayout(TabSheet7_1);
    l->addWidget(Titulo(TabSheet7_1, QStringLiteral("Banco de Dados das Empresas Nesta Aplicação")));
    // A third level of pages: all expected databases in a text box, the existing ones in a list.
    // Only the list can be selected from, which is what Button76Click needs.
    PageControl7_1 = new ui::PageControl(TabSheet7_1);
    PageControl7_1->setObjectName(QStringLiteral("PageControl7_1"));
    TabSheet7_1_1 = new QWidget;
    TabSheet7_1_1->setObjectName(QStringLiteral("TabSheet7_1_1"));
    TabSheet7_1_2 = new QWidget;
    TabSheet7_1_2->setObjectName(QStringLiteral("TabSheet7_1_2"));
    PageControl7_1->addPage(TabSheet7_1_1, QStringLiteral("         Todos            "));
    PageControl7_1->addPage(TabSheet7_1_2, QStringLiteral("      Existentes       "));
    Memo3 = new QPlainTextEdit(TabSheet7_1_1);
    Memo3->setObjectName(QStringLiteral("Memo3"));
    Memo3->setReadOnly(true);
    // One path per line: wrapped paths would look like several entries.
    Memo3->setLineWrapMode(QPlainTextEdit::NoWrap);
    (new QVBoxLayout(TabSheet7_1_1))->addWidget(Memo3);
    ListBox1 = new QListWidget(TabSheet7_1_2);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    auto* lExistentes = new QVBoxLayout(TabSheet7_1_2);
    lExistentes->addWidget(ListBox1);
    Button91 = Botao(TabSheet7_1_2, QStringLiteral("Button91"), QStringLiteral("Calcula Antecipações Unificadas"));
    lExistentes->addWidget(Button91, 0, Qt::AlignLeft);
    connect(Button91, &QPushButton::clicked, this, [this] { protege([this] { Button91Click(); }); });
    l->addWidget(PageControl7_1, 1);
    auto* b = new QHBoxLayout;
    Button76 = Botao(TabSheet7_1, QStringLiteral("Button76"), QStringLiteral("Abre DB Origem Abaixo para Texte"));
    Button77 = Botao(TabSheet7_1, QStringLiteral("Button77"), QStringLiteral("Reune Tabelas para Definição de AT/AP"));
    BitBtn16 = Botao(TabSheet7_1, QStringLiteral("BitBtn16"), QStringLiteral("&Retornar"));
    b->addWidget(Button76);
    b->addWidget(Button77);
    b->addStretch(1);
    b->addWidget(BitBtn16);
    l->addLayout(b);
    connect(Button77, &QPushButton::clicked, this, [this] { protege([this] { Button77Click(); }); });
    connect(Button76, &QPushButton::clicked, this, [this] { protege([this] { Button76Click(); }); });
    // Returns to the menu with the focus on the launcher that opened this page.
    connect(BitBtn16, &QPushButton::clicked, this, [this] { mostraPagina(TabSheet8_4, Button71); });

    // Tables page: one table of the company database opened.
    TabSheet7_2 = new QWidget;
    TabSheet7_2->setObjectName(QStringLiteral("TabSheet7_2"));
    PageControlTab7->addPage(TabSheet7_2, QStringLiteral("    Dados Tabela       "));
    auto* lt = new QVBoxLayout(TabSheet7_2);
    auto* topo = new QHBoxLayout;
    auto* rotuloBanco = new QLabel(QStringLiteral("nome do banco de dados aberto"), TabSheet7_2);
    // The database open: elided in the middle, whole in the tooltip.
    Label22 = new RotuloCaminho(TabSheet7_2);
    Label22->setObjectName(QStringLiteral("Label22"));
    Label22->setTextInteractionFlags(Qt::TextSelectableByMouse);
    rotuloBanco->setBuddy(Label22);
    topo->addWidget(rotuloBanco);
    topo->addWidget(Label22, 1);
    lt->addLayout(topo);
    Label25 = Rotulo(TabSheet7_2, QStringLiteral("Label25"), QStringLiteral("Tabela aberta"));
    lt->addWidget(Label25);
    // One row per table button: caption, title and the query method of the company module. The
    // methods have to share one signature, as the pointer type fixes it.
    struct Tabela {
        const char* legenda;
        const char* titulo;
        ui::DataSource* (Tdmdbemp_2::*consulta)(const QString&, TInfFiltro);
    };
    static const Tabela tabelas[] = {
        {"Notas Entradas", "NOTAS DE ENTRADAS DA EMPRESA", &Tdmdbemp_2::AudNotasFiscaisEntradas},
        {"Notas Saídas", "NOTAS DE SAÍDAS DA EMPRESA", &Tdmdbemp_2::AudNotasFiscaisSaidas},
        {"Ítens Entradas", "ÍTENS DE ENTRADAS DA EMPRESA", &Tdmdbemp_2::AudItensEntradasEmp},
        {"Ítens Saídas", "ÍTENS DE SAÍDAS DA EMPRESA", &Tdmdbemp_2::AudItensSaidasEmp},
        {"Cad.Produtos", "CADASTRO DE PRODUTOS DA EMPRESA", &Tdmdbemp_2::AudCadProdutos},
        {"Cad.Emit-Dest", "CADASTRO DE EMITENTES/DESTINATARIOS DA EMPRESA", &Tdmdbemp_2::AudCadEmitenDestin},
    };
    auto* bt = new QHBoxLayout;
    // The bound repeats the number of rows above: a seventh table needs its row and a 7 here.
    for (int i = 0; i < 6; ++i) {
        QPushButton* botao = Botao(TabSheet7_2, QStringLiteral("ButtonTabelaEmpresa%1").arg(i + 1),
                                   QString::fromUtf8(tabelas[i].legenda));
        BotoesTabelasEmpresa << botao;
        bt->addWidget(botao);
        // The row is copied into the lambdas, so each button keeps its own table after the loop
        // has moved on.
        const Tabela t = tabelas[i];
        connect(botao, &QPushButton::clicked, this, [this, t] {
            protege([this, t] {
                // Wraps the method pointer in a function of the module, so MostraTabelaEmpresa can
                // test the module before anything is called on it. The query runs with an empty
                // text and a default filter.
                MostraTabelaEmpresa(QString::fromUtf8(t.titulo), [t](Tdmdbemp_2& m) {
                    return (m.*t.consulta)(QString(), TInfFiltro());
                });
            });
        });
    }
    bt->addStretch(1);
    lt->addLayout(bt);
    // One grid serves all six tables; MostraTabelaEmpresa therefore has it released before binding
    // the next query.
    DBGrid2 = new ui::DBGrid(TabSheet7_2);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    lt->addWidget(DBGrid2, 1);
    BitBtn17 = Botao(TabSheet7_2, QStringLiteral("BitBtn17"), QStringLiteral("&Retornar"));
    lt->addWidget(BitBtn17, 0, Qt::AlignLeft);
    connect(BitBtn17, &QPushButton::clicked, this, [this] { protege([this] { BitBtn17Click(); }); });

    // Comes before the tabs are hidden, in the same order as in the constructor: pages first, then
    // EscondeAbas.
    constroiPaginasUnificacao();
    Rotinasgerais::EscondeAbas(PageControlTab7);
}

// Counterpart of mostraPagina for the pages of TabSheet7; both levels are set because the caller
// may come from the menu on the other outer page.
void TFrInicial::mostraPaginaBancos(QWidget* pagina) {
    PageControl1->setActivePage(TabSheet7);
    PageControlTab7->setActivePage(pagina);
}

void TFrInicial::Button71Click() {
    // Both lists are emptied before the check below, so after an error no paths from an earlier
    // call remain to be chosen.
    Memo3->clear();
    ListBox1->clear();
    if (!dmarquivosapl) throw Rotinasgerais::Erro(QStringLiteral("banco de dados da aplicação não está aberto"));
    QStringList todos, existentes;
    dmarquivosapl->ListaPastasEmpresasAuditadas(todos, existentes);
    Memo3->setPlainText(text::TextoParaJanela(todos));
    ListBox1->addItems(text::ItensParaJanela(existentes));
    mostraPaginaBancos(TabSheet7_1);
    // Opens on the existing databases, since only those can be selected and opened.
    PageControl7_1->setActivePage(TabSheet7_1_2);
}

void TFrInicial::Button76Click() {
    QListWidgetItem* item = ListBox1->currentItem();
    // A list can have a current item that is not selected, for example after a selection was
    // removed with Ctrl; both are required, so nothing opens that the user does not see marked.
    if (!item || !item->isSelected()) {
        ui::ShowMessage(QStringLiteral("selecione uma das linha abaixo"));
        return;
    }
    // If opening throws, the page does not change and the user stays at the list with the error
    // shown.
    AbreDbEmpresa(item->text());
    mostraPaginaBancos(TabSheet7_2);
}

void TFrInicial::AbreDbEmpresa(const QString& caminho) {
    if (caminho.isEmpty()) {
        ui::ShowMessage(QStringLiteral("selecione uma das linha abaixo"));
        return;
    }
    Label22->setText(text::TextoParaJanela(caminho));
    const QFileInfo arquivo(caminho);
    // The path is split for the shared record: "D:\dados\x.fdb" gives the folder "D:\dados" and
    // the file "x.fdb".
    VarDbEmp.diretorio = QDir::toNativeSeparators(arquivo.absolutePath());
    // Trailing backslashes are taken off, so "D:\" becomes "D:". The size test keeps at least one
    // character, so a lone separator does not turn into an empty folder.
    while (VarDbEmp.diretorio.size() > 1 && VarDbEmp.diretorio.endsWith(QLatin1Char('\\')))
        VarDbEmp.diretorio.chop(1);
    VarDbEmp.arquivo = arquivo.fileName();
    if (!dmdbemp_2) throw Rotinasgerais::Erro(QStringLiteral("módulo do banco de dados da empresa não criado"));
    // The module gets a copy, so what it does with its argument does not reach the shared
    // VarDbEmp.
    dmdbemp_2->AbreBancoDeDados(TVarDbEmp(VarDbEmp));
}

void TFrInicial::MostraTabelaEmpresa(const QString& titulo, const std::function<ui::DataSource*(Tdmdbemp_2&)>& consulta) {
    // The grid gives back its old query before a new one is bound, otherwise queries would pile up
    // as the user goes from table to table.
    if (dmdbemp_2) dmdbemp_2->LiberaGrade(DBGrid2);
    if (dmdbemp_2 && dmdbemp_2->BancoAberto()) {
        // The query is run only here, after the test that the database is open; the module passed
        // to it therefore exists.
        DBGrid2->setDataSource(consulta(*dmdbemp_2));
        // Limits the columns to 150, so one long text field does not push the others out of view.
        Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid2, 150);
        mostraPaginaBancos(TabSheet7_2);
    } else {
        ui::ShowMessage(QStringLiteral("banco de dados não está aberto"));
    }
    Label25->setText(text::TextoParaJanela(titulo));
}

void TFrInicial::BitBtn17Click() {
    // The grid may hold a query of either module, so both are asked to release it before the page
    // is left.
    if (dmarquivosapl) dmarquivosapl->LiberaGrade(DBGrid2);
    // A grid still bound to the company database gives its query back there.
    if (dmdbemp_2) dmdbemp_2->LiberaGrade(DBGrid2);
    mostraPaginaBancos(TabSheet7_1);
}
