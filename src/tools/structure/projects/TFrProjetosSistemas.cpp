/*
 * Builds and drives the modal window that edits the project register: nine pages of data-aware
 * controls, bound through data sources to the tables of one ConjuntosProjeto the window owns. The
 * constructor builds the pages and connects the events; Execute fills the code combos, opens the
 * tables, runs the window and then posts and closes the tables. Buttons and menus hand their work
 * to rule, action and import objects built over those same tables. Much of it runs inside protege,
 * which turns an exception into a message and keeps the window open. Leaving a page posts its
 * pending row, and moving in the fields or associations table refreshes the names shown beside the
 * codes.
 */
#include "tools/structure/projects/TFrProjetosSistemas.h"

#include "common/CadastroPagina.h"
#include "common/Rotinasgerais.h"
#include "common/TamanhoJanelas.h"
#include "fb/Database.h"
#include "tools/structure/metadata/Tdmdb.h"
#include "tools/structure/metadata/TiposCampo.h"
#include "tools/structure/projects/ColunasCodigo.h"
#include "tools/structure/projects/ConsultasProjetos.h"
#include "tools/structure/projects/CriaBaseFirebird.h"
#include "tools/structure/projects/CriaTabelasProjeto.h"
#include "tools/structure/projects/FontesProjeto.h"
#include "tools/structure/projects/TDMBuscas.h"
#include "tools/structure/shell/TFrDlgTipoDb.h"
#include "tools/structure/shell/TFrLembretes.h"
#include "tools/structure/workbench/TFrSelInterbase.h"
#include "tools/structure/access/TFrDlgMsaccess.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/ItensNaJanela.h"
#include "text/TextoNaJanela.h"

#include <QDate>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace pranchelo {

TFrProjetosSistemas* FrProjetosSistemas = nullptr;

namespace {

using Linha = RegrasProjeto::Linha;

// The pages of the main page control, in order.
enum Pagina { PgProjetos, PgBancos, PgTabelas, PgCampos, PgIndices, PgAssociacoes, PgConsultas, PgRelatorios, PgAssocCampo };

// The label is created without a parent and gets one from the layout that receives it. The buddy
// link ties the caption to its control, so a mnemonic in the caption moves the focus there.
QLabel* rotulo(const QString& texto, QWidget* companheiro) {
    auto* l = new QLabel(texto);
    l->setBuddy(companheiro);
    return l;
}

// The edit is given the address of fonte, so callers must pass a data source that outlives it,
// such as the window's own members, never a local. With leitura true the column is shown but
// cannot be typed into.
ui::DBEdit* edita(QFormLayout* f, const QString& legenda, ui::DataSource& fonte, const char* campo, bool leitura = false) {
    auto* e = new ui::DBEdit;
    e->setDataSource(&fonte);
    e->setDataField(QLatin1String(campo));
    e->setReadOnly(leitura);
    f->addRow(rotulo(legenda, e), e);
    return e;
}

// altura is only a minimum: the memo may grow when the layout has room to spare.
ui::DBMemo* memo(QBoxLayout* l, const QString& legenda, ui::DataSource& fonte, const char* campo, int altura = 50) {
    auto* m = new ui::DBMemo;
    m->setDataSource(&fonte);
    m->setDataField(QLatin1String(campo));
    m->setMinimumHeight(altura);
    l->addWidget(rotulo(legenda, m));
    l->addWidget(m);
    return m;
}

// A one-column grid used as the navigation list of a page. The stretch of 1 gives the spare height
// to the grid and leaves the label at its natural size.
ui::DBGrid* lista(QBoxLayout* l, const QString& legenda, ui::DataSource& fonte, const char* campo) {
    auto* g = new ui::DBGrid;
    g->setDataSource(&fonte);
    g->AddColumn(QLatin1String(campo));
    g->setMinimumWidth(220);
    l->addWidget(rotulo(legenda, g));
    l->addWidget(g, 1);
    return g;
}

QPushButton* botao(const QString& legenda, const char* nome, bool ligado = true) {
    auto* b = new QPushButton(legenda);
    b->setObjectName(QLatin1String(nome));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter typed in an edit
    // would then click one of them.
    b->setAutoDefault(false);
    b->setEnabled(ligado);
    return b;
}

// Shows the name of a stored code and stores the code of a chosen name. Both handlers keep a
// reference to coluna, not a copy, so the entry passed must live as long as the combo. The list of
// names is not filled here but in Execute.
ui::DBComboBox* comboCodigo(QFormLayout* f, const QString& legenda, ui::DataSource& fonte, const ColunaCodigo& coluna) {
    auto* c = new ui::DBComboBox;
    c->setDataSource(&fonte);
    c->setDataField(QLatin1String(coluna.coluna));
    // toInt gives 0 for an empty or non-numeric stored text, so such a value is looked up as code
    // 0.
    c->OnGetText = [&coluna](const QString& guardado) { return coluna.nome(guardado.toInt()); };
    // An emptied combo stores an empty text, without asking coluna for the code of an empty name.
    c->OnSetText = [&coluna](const QString& nome) { return nome.isEmpty() ? QString() : QString::number(coluna.codigo(nome)); };
    f->addRow(rotulo(legenda, c), c);
    return c;
}

// Posts only a row being inserted or edited; a closed or merely browsed table is left alone, so it
// can be called without knowing the state. A failing Post throws from here, which is why the
// callers run it inside protege.
void posta(desktop::Table& t) {
    if (t.Active() && t.Editing()) t.Post();
}

}  // namespace

// The order here matters. The tables in c come first because the rule, action and import objects
// take a reference to them; the selection dialogs come before acoes, which takes two of them; and
// the pages are built before ligaEventos, which connects to their widgets.
TFrProjetosSistemas::TFrProjetosSistemas(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrProjetosSistemas"));
    setWindowTitle(QStringLiteral("Projetos de Sistemas"));
    // Its size where the screen has room; on a smaller screen it stays
    // within it and the pages scroll.
    const QScreen* tela = QGuiApplication::primaryScreen();
    // Width and height are limited separately to nine tenths of the available area. On 1000 x 700
    // the window gets 900 x 630; on 1920 x 1040 the limit is 1728 x 936, so it keeps 1100 x 720.
    // Without a screen the full size is used.
    resize(QSize(1100, 720).boundedTo(tela ? tela->availableGeometry().size() * 9 / 10 : QSize(1100, 720)));

    c = std::make_unique<ConjuntosProjeto>(false);
    regras = std::make_unique<RegrasProjeto>(*c);
    FrSelCampo = new TFrSelCampo(this);
    FrSelOrigem = new TFrSelOrigem(this);
    FrSelCposProj = new TFrSelCposProj(this);
    FrProjConsultas = new TFrProjConsultas(this);
    acoes = std::make_unique<AcoesProjeto>(*c, *FrSelCampo, *FrSelOrigem);
    importa = std::make_unique<ImportaEstruturas>(*c);

    const std::pair<ui::DataSource*, desktop::Table*> fontes[] = {
        {&dsproj, &c->tbproj},   {&dscarac, &c->tbcarac}, {&dsprinc, &c->tbprinc}, {&dsbdados, &c->tbbdados},
        {&dstabs, &c->tbtabs},   {&dscpos, &c->tbcpos},   {&dsindsec, &c->tbindsec}, {&dsassoc, &c->tbassoc},
        {&dscons, &c->tbcons},   {&dsrel, &c->tbrel},
    };
    for (const auto& [fonte, tabela] : fontes) fonte->setDataSet(tabela);
    // These two sources show query results and not register tables, so opening the register does
    // not fill them: releAssociacoesDoCampo fills the first and BbAbreConsultaAssocClick the
    // second.
    dsAssocLookup.setDataSet(&QrAssocLookup);
    dsAssoc.setDataSet(&QrAssoc);

    auto* v = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    BbRetornar = botao(QStringLiteral("Retorna&r"), "BbRetornar");
    BbLembretes = botao(QStringLiteral("Lembretes"), "BbLembretes");
    topo->addWidget(BbRetornar);
    topo->addWidget(BbLembretes);
    topo->addStretch();
    v->addLayout(topo);

    PageControl1 = new ui::PageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    v->addWidget(AreaRolavel(PageControl1, this), 1);
    const char* const legendas[] = {"      Projetos      ", " Bancos de Dados ",  "       Tabelas        ",
                                    "      Campos      ",   "    Indices Secundários  ", "   Associações   ",
                                    "   Consultas    ",     " Relatórios ",       " Associações do Campo "};
    // The captions, this array and the Pagina enum share one order, and a page added to one must
    // be added to all three. Object names count from 1 while the enum counts from 0, so PgCampos,
    // which is 3, is named "TabSheet4".
    QWidget* paginas[9];
    for (int i = 0; i < 9; ++i) {
        paginas[i] = new QWidget;
        paginas[i]->setObjectName(QStringLiteral("TabSheet%1").arg(i + 1));
        PageControl1->addPage(paginas[i], QString::fromUtf8(legendas[i]));
    }
    montaProjetos(paginas[PgProjetos]);
    montaBancos(paginas[PgBancos]);
    montaTabelas(paginas[PgTabelas]);
    montaCampos(paginas[PgCampos]);
    montaIndices(paginas[PgIndices]);
    montaAssociacoes(paginas[PgAssociacoes]);
    montaConsultas(paginas[PgConsultas]);
    montaRelatorios(paginas[PgRelatorios]);
    {
        auto* l = new QVBoxLayout(paginas[PgAssocCampo]);
        GradeAssocCampo2 = new ui::DBGrid;
        // The same source feeds the small grid on the fields page, so both grids show the
        // associations of the current field and one re-read updates them together.
        GradeAssocCampo2->setDataSource(&dsAssocLookup);
        l->addWidget(rotulo(QString::fromUtf8("Associações do campo"), GradeAssocCampo2));
        l->addWidget(GradeAssocCampo2, 1);
    }

    ligaEventos();
    // Execute shows the window through this callable, so assigning another one changes how it is
    // shown while the tables are still opened, posted and closed around it.
    MostraModal = [this] { return exec(); };
}

TFrProjetosSistemas::~TFrProjetosSistemas() {
    // The global is cleared only when it points to this very window, so destroying a second
    // instance leaves the registered one reachable.
    if (FrProjetosSistemas == this) FrProjetosSistemas = nullptr;
    // The register's tables go after the window's body: nothing they signal
    // as they let go of their masters reaches the window any more.
    aberta_ = false;
    for (desktop::Table* t : c->Ordem()) disconnect(t, nullptr, this, nullptr);
}

// Builds one of two kinds of navigator. With soMovimento it has only the four movement buttons and
// takes no part in the check for unposted rows. Otherwise it edits, and its Post and Cancel
// buttons are handed to a PainelDigitado, unless pai already has one. A null linha means that
// deletions on this navigator are not put to the rules first.
ui::DBNavigator* TFrProjetosSistemas::navegador(ui::DataSource& fonte, QWidget* pai, Linha* linha, bool soMovimento) {
    auto* n = new ui::DBNavigator(pai);
    n->setDataSource(&fonte);
    if (soMovimento)
        n->setVisibleButtons({ui::DBNavigator::First, ui::DBNavigator::Prior, ui::DBNavigator::Next, ui::DBNavigator::Last});
    // The form of the page over the rows this navigator edits: a row
    // inserted or edited and not yet posted is asked for at every way out
    // of the window, "Gravar" posting it and "Cancelar" dropping it.
    else if (!registros::PainelDigitado::De(pai))
        (new registros::PainelDigitado(pai, n->button(ui::DBNavigator::Post), n->button(ui::DBNavigator::Cancel),
                                       QStringLiteral("Projetos de Sistemas")))
            ->ContaDados({&fonte});
    if (linha) {
        // The value is copied because callers pass the address of a local variable, which no
        // longer exists when the user presses a button.
        const Linha l = *linha;
        // The deletion checks come before the question and the deletion.
        n->BeforeAction = [this, l](ui::DBNavigator::Button b) {
            // Only Delete is checked; every other button goes through at once. For Delete, an
            // empty reason lets the action go on, while a reason is shown and false is returned to
            // the navigator.
            if (b != ui::DBNavigator::Delete) return true;
            QString motivo;
            protege([&] { motivo = regras->MotivoRecusa(l); });
            if (motivo.isEmpty()) return true;
            ui::ShowMessage(motivo);
            return false;
        };
    }
    return n;
}

// The list on the left chooses the project and the right side edits it. The inner page control
// below holds the project's characteristics and principles, each with its own list, memo and
// navigator.
void TFrProjetosSistemas::montaProjetos(QWidget* pagina) {
    auto* h = new QHBoxLayout(pagina);
    auto* esq = new QVBoxLayout;
    GradeProjetos = lista(esq, QStringLiteral("Projetos"), dsproj, "Nome");
    h->addLayout(esq);
    auto* dir = new QVBoxLayout;
    auto* f = new QFormLayout;
    edita(f, QStringLiteral("Nome"), dsproj, "Nome");
    edita(f, QString::fromUtf8("Código"), dsproj, "Codigo", true);
    edita(f, QString::fromUtf8("Data Constituição"), dsproj, "DataConstituicao");
    dir->addLayout(f);
    memo(dir, QString::fromUtf8("Descrição"), dsproj, "Descricao");
    Linha projeto = Linha::Projeto;
    NavProjetos = navegador(dsproj, pagina, &projeto);
    dir->addWidget(NavProjetos);
    auto* botoes = new QHBoxLayout;
    BitBtn2 = botao(QStringLiteral("Exporta &HTML"), "BitBtn2");
    BitBtn4 = botao(QStringLiteral("Cria Tabelas"), "BitBtn4");
    botoes->addWidget(BitBtn2);
    botoes->addWidget(BitBtn4);
    botoes->addStretch();
    dir->addLayout(botoes);

    PageControl2 = new ui::PageControl(pagina);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    PageControl2->setDocumentMode(true);
    // Each entry holds the addresses of the member pointers to fill, so one loop builds both inner
    // pages and still leaves their grids and navigators in the window's members. The entry order
    // is the page order that saiDaPaginaInterna relies on: 0 for characteristics, 1 for
    // principles.
    const struct {
        const char* legenda;
        ui::DataSource* fonte;
        ui::DBGrid** grade;
        ui::DBNavigator** nav;
    } internas[] = {
        {"       Características       ", &dscarac, &GradeCaracteristicas, &NavCaracteristicas},
        {"      Princípios Básicos      ", &dsprinc, &GradePrincipios, &NavPrincipios},
    };
    for (const auto& i : internas) {
        // The inner page itself, and not the outer one, is passed to navegador, so the pending
        // rows of this list are tied to this list's own Post and Cancel buttons.
        auto* p = new QWidget;
        auto* ph = new QHBoxLayout(p);
        auto* pe = new QVBoxLayout;
        *i.grade = lista(pe, QString::fromUtf8("Código"), *i.fonte, "Codigo");
        (*i.grade)->setMinimumWidth(90);
        ph->addLayout(pe);
        auto* pd = new QVBoxLayout;
        memo(pd, QString::fromUtf8("Descrição"), *i.fonte, "Descricao", 80);
        *i.nav = navegador(*i.fonte, p);
        pd->addWidget(*i.nav);
        ph->addLayout(pd, 1);
        PageControl2->addPage(p, QString::fromUtf8(i.legenda));
    }
    dir->addWidget(PageControl2, 1);
    h->addLayout(dir, 1);
}

void TFrProjetosSistemas::montaBancos(QWidget* pagina) {
    auto* h = new QHBoxLayout(pagina);
    auto* esq = new QVBoxLayout;
    GradeBancos = lista(esq, QStringLiteral("Bancos de Dados"), dsbdados, "Nome");
    h->addLayout(esq);
    auto* dir = new QVBoxLayout;
    auto* f = new QFormLayout;
    // The project name comes from the projects source and is read-only here: it tells the user
    // where the rows belong and can be changed on the first page only.
    edita(f, QStringLiteral("Projeto"), dsproj, "Nome", true);
    edita(f, QStringLiteral("Nome"), dsbdados, "Nome");
    edita(f, QString::fromUtf8("Código"), dsbdados, "Codigo", true);
    edita(f, QString::fromUtf8("Nome Aliás"), dsbdados, "NomeAlias");
    // The index into ColunasCodigo() picks the code table of the column. Execute fills the combo's
    // list by the same index, so the two must change together.
    CbTipoBanco = comboCodigo(f, QStringLiteral("Tipo"), dsbdados, ColunasCodigo()[2]);
    edita(f, QString::fromUtf8("Diretório"), dsbdados, "Diretorio");
    edita(f, QString::fromUtf8("Diretório Raiz"), dsbdados, "DiretorioRaiz");
    edita(f, QStringLiteral("Finalidade"), dsbdados, "Finalidade");
    edita(f, QStringLiteral("Objetivo"), dsbdados, "Objetivo");
    dir->addLayout(f);
    Linha banco = Linha::BancoDeDados;
    NavBancos = navegador(dsbdados, pagina, &banco);
    dir->addWidget(NavBancos);
    BitBtn3 = botao(QStringLiteral("Cria Base de Dados"), "BitBtn3");
    dir->addWidget(BitBtn3, 0, Qt::AlignLeft);
    dir->addStretch();
    h->addLayout(dir, 1);

    MenuBancos = new QMenu(this);
    MenuBancos->addAction(QStringLiteral("Copiar"), this, [this] { protege([this] { regras->CopiaCampo(); }); });
    MenuBancos->addAction(QStringLiteral("Colar"), this, [this] { protege([this] { regras->ColaCampo(); }); });
    // Without this policy the grid would not emit customContextMenuRequested and the menu below
    // would never open.
    GradeBancos->setContextMenuPolicy(Qt::CustomContextMenu);
    // For an item view the position arrives in viewport coordinates, so it is mapped through the
    // viewport; mapping through the grid would shift the menu by the header and the frame. The
    // position only places the menu, and the actions receive no row from it.
    connect(GradeBancos, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { MenuBancos->exec(GradeBancos->viewport()->mapToGlobal(p)); });
}

// Lists the tables, with the arrows that change their order under the list, and edits the current
// one beside it. Converting the field names to upper case is offered only in the context menu,
// while the button converts names through another rule.
void TFrProjetosSistemas::montaTabelas(QWidget* pagina) {
    auto* h = new QHBoxLayout(pagina);
    auto* esq = new QVBoxLayout;
    GradeTabelas = lista(esq, QStringLiteral("Tabelas"), dstabs, "NomeTabela");
    auto* setas = new QHBoxLayout;
    BbSobeTabela = botao(QStringLiteral("Sobe"), "BbSobeTabela");
    BbDesceTabela = botao(QStringLiteral("Desce"), "BbDesceTabela");
    setas->addWidget(BbSobeTabela);
    setas->addWidget(BbDesceTabela);
    esq->addLayout(setas);
    h->addLayout(esq);
    auto* dir = new QVBoxLayout;
    auto* f = new QFormLayout;
    edita(f, QStringLiteral("Projeto"), dsproj, "Nome", true);
    edita(f, QStringLiteral("Banco de Dados"), dsbdados, "Nome", true);
    dir->addLayout(f);
    // This navigator moves the databases table, not the tables list, so the user can change
    // database without going back a page. It is made with soMovimento and therefore cannot insert,
    // edit or delete a database from here.
    NavBancosTabelas = navegador(dsbdados, pagina, nullptr, true);
    dir->addWidget(NavBancosTabelas, 0, Qt::AlignLeft);
    auto* g = new QFormLayout;
    edita(g, QStringLiteral("Nome da Tabela"), dstabs, "NomeTabela");
    edita(g, QString::fromUtf8("Código"), dstabs, "Codigo", true);
    edita(g, QStringLiteral("Finalidade"), dstabs, "Finalidade");
    edita(g, QStringLiteral("Objetivo"), dstabs, "Objetivo");
    dir->addLayout(g);
    Linha tabela = Linha::Tabela;
    NavTabelas = navegador(dstabs, pagina, &tabela);
    dir->addWidget(NavTabelas);
    auto* botoes = new QGridLayout;
    BbAcresTabela = botao(QStringLiteral("Acrescentar Tabela"), "BbAcresTabela");
    BbExcluirTabela = botao(QStringLiteral("Excluir Tabela Selecionada"), "BbExcluirTabela");
    BtCriaTabelasApp = botao(QStringLiteral("Cria TabelasApp"), "BtCriaTabelasApp");
    Button2 = botao(QString::fromUtf8("Converte Nomes p/Maiúsculas"), "Button2");
    botoes->addWidget(BbAcresTabela, 0, 0);
    botoes->addWidget(BbExcluirTabela, 0, 1);
    botoes->addWidget(BtCriaTabelasApp, 1, 0);
    botoes->addWidget(Button2, 1, 1);
    dir->addLayout(botoes);
    dir->addStretch();
    h->addLayout(dir, 1);

    MenuTabelas = new QMenu(this);
    MenuTabelas->addAction(QStringLiteral("Copiar"), this, [this] { protege([this] { regras->CopiaTabela(); }); });
    MenuTabelas->addAction(QStringLiteral("Colar"), this, [this] { protege([this] { regras->ColaTabela(); }); });
    MenuTabelas->addAction(QString::fromUtf8("Converte Campos para Maiúsculas"), this,
                           [this] { protege([this] { regras->ConverteCamposMaiusculas(); }); });
    GradeTabelas->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(GradeTabelas, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { MenuTabelas->exec(GradeTabelas->viewport()->mapToGlobal(p)); });
}

// The widest page: field properties, the associations in which the field is the foreign key, and
// the free texts. The type name beside the code and the associations grid are not bound to the
// fields table; the signal handlers connected in ligaEventos keep them in step with the current
// field.
void TFrProjetosSistemas::montaCampos(QWidget* pagina) {
    auto* h = new QHBoxLayout(pagina);
    auto* esq = new QVBoxLayout;
    GradeCampos = lista(esq, QStringLiteral("Campos"), dscpos, "NomeCampo");
    auto* setas = new QHBoxLayout;
    BbSobeCampo = botao(QStringLiteral("Sobe"), "BbSobeCampo");
    BbDesceCampo = botao(QStringLiteral("Desce"), "BbDesceCampo");
    setas->addWidget(BbSobeCampo);
    setas->addWidget(BbDesceCampo);
    esq->addLayout(setas);
    h->addLayout(esq);
    auto* dir = new QVBoxLayout;
    auto* f = new QFormLayout;
    edita(f, QStringLiteral("Projeto"), dsproj, "Nome", true);
    edita(f, QStringLiteral("Tabela"), dstabs, "NomeTabela", true);
    dir->addLayout(f);
    // As on the tables page, this one only moves, here through the tables, and changes which table
    // the user is working in.
    NavTabelasCampos = navegador(dstabs, pagina, nullptr, true);
    dir->addWidget(NavTabelasCampos, 0, Qt::AlignLeft);
    auto* g = new QFormLayout;
    CbTipoCampo = comboCodigo(g, QStringLiteral("Tipo"), dscpos, ColunasCodigo()[0]);
    edita(g, QStringLiteral("Tamanho"), dscpos, "Tamanho");
    edita(g, QStringLiteral("Nome do Campo"), dscpos, "NomeCampo");
    // This row is put together by hand instead of with edita because the read-only code shares it
    // with LbNomeTipo, a plain label that mostraNomeTipo fills.
    auto* codigo = new QHBoxLayout;
    auto* eCodigo = new ui::DBEdit;
    eCodigo->setDataSource(&dscpos);
    eCodigo->setDataField(QStringLiteral("Codigo"));
    eCodigo->setReadOnly(true);
    LbNomeTipo = new QLabel;
    LbNomeTipo->setObjectName(QStringLiteral("LbNomeTipo"));
    codigo->addWidget(eCodigo);
    codigo->addWidget(LbNomeTipo);
    g->addRow(rotulo(QString::fromUtf8("Código"), eCodigo), codigo);
    dir->addLayout(g);
    auto* marcas = new QHBoxLayout;
    // The captions hold accented letters and must be read as UTF-8; the column names are plain
    // ASCII, so QLatin1String is enough for them.
    for (const auto& [legenda, campo] : {std::pair{"Chave Primária", "ChavePrimaria"}, std::pair{"Requerido", "Requerido"},
                                         std::pair{"Exibível", "Exibivel"}, std::pair{"Editável", "Editavel"}}) {
        auto* m = new ui::DBCheckBox(QString::fromUtf8(legenda));
        m->setDataSource(&dscpos);
        m->setDataField(QLatin1String(campo));
        marcas->addWidget(m);
    }
    dir->addLayout(marcas);
    Linha campo = Linha::Campo;
    NavCampos = navegador(dscpos, pagina, &campo);
    dir->addWidget(NavCampos);
    auto* l = new QFormLayout;
    edita(l, QStringLiteral("Legenda do Campo"), dscpos, "LegendaCampo");
    dir->addLayout(l);
    auto* grupo = new QGroupBox(QString::fromUtf8(" Associações deste Campo "));
    auto* gl = new QVBoxLayout(grupo);
    GradeAssocCampo = new ui::DBGrid;
    GradeAssocCampo->setDataSource(&dsAssocLookup);
    GradeAssocCampo->AddColumn(QStringLiteral("NomeTabela")).setTitle(QStringLiteral("Tabela Associada"));
    GradeAssocCampo->AddColumn(QStringLiteral("NomeCampo")).setTitle(QStringLiteral("Campo Associado"));
    GradeAssocCampo->AddColumn(QStringLiteral("TipoAssociacao")).setTitle(QStringLiteral("Tipo"));
    GradeAssocCampo->AddColumn(QStringLiteral("Integridade"));
    GradeAssocCampo->setMaximumHeight(110);
    // Mouse events of an item view reach its viewport, so the filter is installed there. The
    // doubleClicked signal would not do, since it needs a valid cell, and a double click on the
    // empty grid is how a new association is started.
    GradeAssocCampo->viewport()->installEventFilter(this);
    gl->addWidget(rotulo(QString::fromUtf8("Associações em que este campo é a chave estrangeira"), GradeAssocCampo));
    gl->addWidget(GradeAssocCampo);
    dir->addWidget(grupo);
    auto* textos = new QHBoxLayout;
    for (const auto& [legenda, coluna] : {std::pair{"Finalidade", "Finalidade"}, std::pair{"Objetivo", "Objetivo"},
                                          std::pair{"Observações", "Obs"}}) {
        auto* t = new QVBoxLayout;
        memo(t, QString::fromUtf8(legenda), dscpos, coluna);
        textos->addLayout(t);
    }
    dir->addLayout(textos);
    auto* botoes = new QHBoxLayout;
    Button1 = botao(QStringLiteral("mescla tab"), "Button1");
    BtExportaCriaClasse = botao(QStringLiteral("Exporta Cria Classe"), "BtExportaCriaClasse");
    botoes->addWidget(Button1);
    botoes->addWidget(BtExportaCriaClasse);
    botoes->addStretch();
    dir->addLayout(botoes);
    h->addLayout(dir, 1);

    MenuCampos = new QMenu(this);
    MenuCampos->addAction(QStringLiteral("Copiar"), this, [this] { protege([this] { regras->CopiaCampo(); }); });
    MenuCampos->addAction(QStringLiteral("Colar"), this, [this] { protege([this] { regras->ColaCampo(); }); });
    GradeCampos->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(GradeCampos, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { MenuCampos->exec(GradeCampos->viewport()->mapToGlobal(p)); });
}

// Edits the secondary indexes, with the project and table names shown read-only above them as
// context.
void TFrProjetosSistemas::montaIndices(QWidget* pagina) {
    auto* h = new QHBoxLayout(pagina);
    auto* esq = new QVBoxLayout;
    GradeIndices = lista(esq, QString::fromUtf8("Índices"), dsindsec, "NomeIndice");
    h->addLayout(esq);
    auto* dir = new QVBoxLayout;
    auto* f = new QFormLayout;
    edita(f, QStringLiteral("Projeto"), dsproj, "Nome", true);
    edita(f, QStringLiteral("Tabela"), dstabs, "NomeTabela", true);
    edita(f, QString::fromUtf8("Nome do Índice"), dsindsec, "NomeIndice");
    edita(f, QString::fromUtf8("Código"), dsindsec, "Codigo", true);
    auto* desc = new ui::DBCheckBox(QStringLiteral("Descendente"));
    desc->setDataSource(&dsindsec);
    desc->setDataField(QStringLiteral("Descendente"));
    f->addRow(desc);
    edita(f, QStringLiteral("Campos"), dsindsec, "Campos");
    edita(f, QString::fromUtf8("Opções"), dsindsec, "Opcoes");
    edita(f, QString::fromUtf8("Expressão"), dsindsec, "Expressao");
    dir->addLayout(f);
    // No Linha is given, so deleting an index is not checked by the rules. The navigators of
    // associations, queries and reports are made in the same way.
    NavIndices = navegador(dsindsec, pagina);
    dir->addWidget(NavIndices);
    for (const auto& [legenda, coluna] : {std::pair{"Finalidade", "Finalidade"}, std::pair{"Objetivo", "Objetivo"},
                                          std::pair{"Observações", "Obs"}})
        memo(dir, QString::fromUtf8(legenda), dsindsec, coluna);
    h->addLayout(dir, 1);
}

// Two inner pages: one edits an association, the other lists those of the whole project. A double
// click in the listing locates the association and returns to the editing page, which is why both
// pages are kept as members.
void TFrProjetosSistemas::montaAssociacoes(QWidget* pagina) {
    auto* v = new QVBoxLayout(pagina);
    auto* topo = new QFormLayout;
    edita(topo, QStringLiteral("Projeto"), dsproj, "Nome", true);
    v->addLayout(topo);
    NavAssociacoes = navegador(dsassoc, pagina);
    v->addWidget(NavAssociacoes);
    PageControl3 = new ui::PageControl(pagina);
    PageControl3->setObjectName(QStringLiteral("PageControl3"));
    v->addWidget(PageControl3, 1);

    TsEditaAssoc = new QWidget;
    auto* h = new QHBoxLayout(TsEditaAssoc);
    auto* esq = new QVBoxLayout;
    // The list identifies an association by the code of its foreign key field; the readable names
    // appear only in the two groups beside it.
    GradeAssociacoes = lista(esq, QString::fromUtf8("Associações"), dsassoc, "CodigoCampo1");
    h->addLayout(esq);
    auto* dir = new QVBoxLayout;
    auto* f = new QFormLayout;
    edita(f, QString::fromUtf8("Código"), dsassoc, "Codigo", true);
    auto* integridade = new ui::DBCheckBox(QStringLiteral("Integridade Referencial"));
    integridade->setDataSource(&dsassoc);
    integridade->setDataField(QStringLiteral("Integridade"));
    f->addRow(integridade);
    CbTipoAssociacao = comboCodigo(f, QString::fromUtf8("Tipo de Associação"), dsassoc, ColunasCodigo()[1]);
    dir->addLayout(f);
    // The two sides of an association differ only in column and widgets, so one loop builds both
    // and stores the widgets through these addresses. Side 1 is the foreign key and side 2 the
    // primary key; the click handlers and mostraNomesAssociacao keep to the same numbering.
    const struct {
        const char* legenda;
        const char* coluna;
        QLabel** campo;
        QLabel** tabela;
        QPushButton** botao;
        const char* nome;
    } grupos[] = {
        {"  Campo Chave Estrangeira  ", "CodigoCampo1", &LbCampo1, &LbTabela1, &BitBtn7, "BitBtn7"},
        {"   Campo Chave Primária  ", "CodigoCampo2", &LbCampo2, &LbTabela2, &BitBtn8, "BitBtn8"},
    };
    for (const auto& g : grupos) {
        auto* caixa = new QGroupBox(QString::fromUtf8(g.legenda));
        auto* gf = new QFormLayout(caixa);
        auto* linha = new QHBoxLayout;
        auto* e = new ui::DBEdit;
        e->setDataSource(&dsassoc);
        e->setDataField(QLatin1String(g.coluna));
        *g.botao = botao(QStringLiteral("<----"), g.nome);
        linha->addWidget(e);
        linha->addWidget(*g.botao);
        gf->addRow(rotulo(QString::fromUtf8("Código"), e), linha);
        *g.campo = new QLabel;
        *g.tabela = new QLabel;
        // The field and table labels start empty and are not bound to any column: the association
        // stores only codes, and mostraNomesAssociacao finds the names.
        gf->addRow(QStringLiteral("Campo"), *g.campo);
        gf->addRow(QStringLiteral("Tabela"), *g.tabela);
        dir->addWidget(caixa);
    }
    auto* textos = new QHBoxLayout;
    for (const auto& [legenda, coluna] : {std::pair{"  Finalidade  ", "Finalidade"}, std::pair{"  Objetivo  ", "Objetivo"},
                                          std::pair{"  Observações  ", "Obs"}}) {
        auto* t = new QVBoxLayout;
        memo(t, QString::fromUtf8(legenda), dsassoc, coluna);
        textos->addLayout(t);
    }
    dir->addLayout(textos);
    h->addLayout(dir, 1);
    PageControl3->addPage(TsEditaAssoc, QString::fromUtf8("    Edita Associações      "));

    TsConsultaAssoc = new QWidget;
    auto* c2 = new QVBoxLayout(TsConsultaAssoc);
    // The listing is filled on request: opening this page runs no query, and the button runs it
    // for the project that is current at that moment.
    BbAbreConsultaAssoc = botao(QString::fromUtf8("Abre Consulta Associações"), "BbAbreConsultaAssoc");
    c2->addWidget(BbAbreConsultaAssoc, 0, Qt::AlignLeft);
    GradeConsultaAssoc = new ui::DBGrid;
    GradeConsultaAssoc->setDataSource(&dsAssoc);
    c2->addWidget(rotulo(QString::fromUtf8("Associações do projeto"), GradeConsultaAssoc));
    c2->addWidget(GradeConsultaAssoc, 1);
    PageControl3->addPage(TsConsultaAssoc, QString::fromUtf8("     Consulta Associações      "));
}

void TFrProjetosSistemas::montaConsultas(QWidget* pagina) {
    auto* h = new QHBoxLayout(pagina);
    auto* esq = new QVBoxLayout;
    GradeConsultas = lista(esq, QStringLiteral("Consultas"), dscons, "NomeConsulta");
    h->addLayout(esq);
    auto* dir = new QVBoxLayout;
    auto* f = new QFormLayout;
    edita(f, QStringLiteral("Projeto"), dsproj, "Nome", true);
    edita(f, QStringLiteral("Tabela"), dstabs, "NomeTabela", true);
    edita(f, QStringLiteral("Nome da Consulta"), dscons, "NomeConsulta");
    edita(f, QString::fromUtf8("Código"), dscons, "Codigo", true);
    dir->addLayout(f);
    memo(dir, QStringLiteral("SQL"), dscons, "SQL", 140);
    // The SQL can be typed in the memo or made by the composer that this button opens; the
    // composer's text replaces what the column held.
    BbCriarConsulta = botao(QStringLiteral("Criar"), "BbCriarConsulta");
    dir->addWidget(BbCriarConsulta, 0, Qt::AlignLeft);
    auto* g = new QFormLayout;
    edita(g, QStringLiteral("Uso"), dscons, "Uso");
    edita(g, QStringLiteral("Finalidade"), dscons, "Finalidade");
    edita(g, QStringLiteral("Objetivo"), dscons, "Objetivo");
    edita(g, QString::fromUtf8("Observações"), dscons, "Obs");
    dir->addLayout(g);
    NavConsultas = navegador(dscons, pagina);
    dir->addWidget(NavConsultas);
    h->addLayout(dir, 1);
}

void TFrProjetosSistemas::montaRelatorios(QWidget* pagina) {
    auto* h = new QHBoxLayout(pagina);
    auto* esq = new QVBoxLayout;
    GradeRelatorios = lista(esq, QString::fromUtf8("Relatórios"), dsrel, "NomeRelatorio");
    h->addLayout(esq);
    auto* dir = new QVBoxLayout;
    auto* f = new QFormLayout;
    edita(f, QStringLiteral("Projeto"), dsproj, "Nome", true);
    edita(f, QStringLiteral("Tabela"), dstabs, "NomeTabela", true);
    dir->addLayout(f);
    NavRelatorios = navegador(dsrel, pagina);
    dir->addWidget(NavRelatorios);
    auto* g = new QFormLayout;
    edita(g, QString::fromUtf8("Nome do Relatório"), dsrel, "NomeRelatorio");
    edita(g, QString::fromUtf8("Código"), dsrel, "Codigo", true);
    CbOrigemDados = comboCodigo(g, QStringLiteral("Origem de Dados"), dsrel, ColunasCodigo()[3]);
    auto* origem = new QHBoxLayout;
    auto* eOrigem = new ui::DBEdit;
    eOrigem->setDataSource(&dsrel);
    eOrigem->setDataField(QStringLiteral("NomeOrigem"));
    // The origin's name can be typed, or chosen with this button, which leaves the choice to
    // acoes->EscolheOrigemRelatorio.
    BitBtn12 = botao(QStringLiteral("<----"), "BitBtn12");
    origem->addWidget(eOrigem);
    origem->addWidget(BitBtn12);
    g->addRow(rotulo(QStringLiteral("Nome da Origem"), eOrigem), origem);
    edita(g, QStringLiteral("Finalidade"), dsrel, "Finalidade");
    edita(g, QStringLiteral("Objetivo"), dsrel, "Objetivo");
    edita(g, QString::fromUtf8("Observações"), dsrel, "Obs");
    dir->addLayout(g);
    dir->addStretch();
    h->addLayout(dir, 1);
}

// Connects the widgets and installs the table callbacks. It must run once, after every page is
// built: a second call would connect each button again and run its action twice per click.
void TFrProjetosSistemas::ligaEventos() {
    // reject ends in done, so this button meets the same check for unposted rows as the other ways
    // of closing.
    connect(BbRetornar, &QPushButton::clicked, this, [this] { reject(); });
    connect(BbLembretes, &QPushButton::clicked, this, [] {
        if (FrLembretes) FrLembretes->Mostra();
    });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { protege([this] { CriaTabelasProjeto(*c).CriaTabelasDoProjeto(); }); });
    connect(BbAcresTabela, &QPushButton::clicked, this, [this] {
        protege([this] {
            // The type dialog is dereferenced, so nothing happens while it does not exist; the
            // other two are handed on as pointers.
            if (FrDlgTipoDb) importa->AcrescentaTabela(*FrDlgTipoDb, FrDlgInterbase, FrDlgMsaccess);
        });
    });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(BbCriarConsulta, &QPushButton::clicked, this, [this] { BbCriarConsultaClick(); });
    connect(BbExcluirTabela, &QPushButton::clicked, this, [this] { BbExcluirTabelaClick(); });
    connect(BbSobeTabela, &QPushButton::clicked, this, [this] { protege([this] { regras->MoveTabela(true); }); });
    connect(BbDesceTabela, &QPushButton::clicked, this, [this] { protege([this] { regras->MoveTabela(false); }); });
    connect(Button2, &QPushButton::clicked, this, [this] { protege([this] { regras->ConverteNomesMaiusculas(); }); });
    connect(BbSobeCampo, &QPushButton::clicked, this, [this] { protege([this] { regras->MoveCampo(true); }); });
    connect(BbDesceCampo, &QPushButton::clicked, this, [this] { protege([this] { regras->MoveCampo(false); }); });
    // BitBtn7 chooses the foreign key and BitBtn8 the primary key. The flag is captured with an
    // initializer because, before C++20, a name from a structured binding cannot be captured
    // directly.
    for (auto [b, estrangeira] : {std::pair{BitBtn7, true}, std::pair{BitBtn8, false}})
        connect(b, &QPushButton::clicked, this, [this, estrangeira = estrangeira] {
            protege([&] {
                acoes->EscolheCampoAssociacao(estrangeira);
                // The fields query is read again before the names are shown, since
                // mostraNomesAssociacao can only find fields that are in it.
                ConsultaCamposComTabela(qrcpos1);
                mostraNomesAssociacao();
            });
        });
    connect(BitBtn12, &QPushButton::clicked, this, [this] { protege([this] { acoes->EscolheOrigemRelatorio(); }); });
    connect(BbAbreConsultaAssoc, &QPushButton::clicked, this, [this] { BbAbreConsultaAssocClick(); });
    SaveDialog1.Filter = QStringLiteral("arquivos html (*.html *.htm *.php);;todos os arquivos (*.*)");
    connect(BtCriaTabelasApp, &QPushButton::clicked, this, [this] {
        // The application folder is only a first suggestion: once the dialog has a folder, it is
        // kept.
        if (SaveDialog1.InitialDir.isEmpty()) SaveDialog1.InitialDir = Rotinasgerais::DiretorioAplicacao();
        BtCriaTabelasAppClick(*c, TbCria, SaveDialog1);
    });
    connect(BtExportaCriaClasse, &QPushButton::clicked, this, [this] {
        if (SaveDialog1.InitialDir.isEmpty()) SaveDialog1.InitialDir = Rotinasgerais::DiretorioAplicacao();
        BtExportaCriaClasseClick(*c, SaveDialog1);
    });
    connect(GradeConsultaAssoc, &QAbstractItemView::doubleClicked, this, [this] { DBGridConsultaAssocDblClick(); });
    for (ui::DBGrid* g : {GradeProjetos, GradeCaracteristicas, GradePrincipios, GradeBancos, GradeTabelas, GradeCampos})
        connect(g, &QAbstractItemView::doubleClicked, this, [this, g] { ListaDblClick(g); });
    // A click on a cell of the fields list: copying a field is allowed from
    // then on.
    connect(GradeCampos, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        if (i.isValid()) regras->CliqueGradeCampos();
    });
    // The signal gives only the new page, so pagina_ remembers the one being left. It is updated
    // even while the window is not open, or the first change after opening would name the wrong
    // page. Going from Tabelas (2) to Campos (3) gives antiga 2 and posts the tables row.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int nova) {
        const int antiga = pagina_;
        pagina_ = nova;
        if (!aberta_) return;
        saiDaPagina(antiga);
        // Fields may have been added or renamed on the other pages since the query last ran, so it
        // is run again before the association names are shown.
        if (nova == PgAssociacoes) protege([this] {
                ConsultaCamposComTabela(qrcpos1);
                mostraNomesAssociacao();
            });
    });
    // The same scheme as for the main pages, with paginaInterna_ remembering the inner page being
    // left.
    connect(PageControl2, &QTabWidget::currentChanged, this, [this](int nova) {
        const int antiga = paginaInterna_;
        paginaInterna_ = nova;
        if (aberta_) saiDaPaginaInterna(antiga);
    });

    c->tbproj.OnNewRecord = [](desktop::Table& t) {
        t.FieldByName(QStringLiteral("DataConstituicao")).setAsDate(QDate::currentDate());
    };
    // A new field starts as optional, outside the primary key, visible and editable, so its four
    // check boxes have a definite value from the start instead of null.
    c->tbcpos.OnNewRecord = [](desktop::Table& t) {
        t.FieldByName(QStringLiteral("Requerido")).setAsBoolean(false);
        t.FieldByName(QStringLiteral("ChavePrimaria")).setAsBoolean(false);
        t.FieldByName(QStringLiteral("Exibivel")).setAsBoolean(true);
        t.FieldByName(QStringLiteral("Editavel")).setAsBoolean(true);
    };
    // Hung on the table and not on a button, so it runs after a post from the navigator as well as
    // after one caused by leaving the page.
    c->tbbdados.AfterPost = [this](desktop::Table&) { regras->AjustaExtensaoTabelas(); };
    // A posted association can change both the rows listed for the current field and the codes
    // behind the labels, so both are refreshed.
    c->tbassoc.AfterPost = [this](desktop::Table&) {
        releAssociacoesDoCampo();
        mostraNomesAssociacao();
    };
    connect(&c->tbcpos, &fb::DataSet::currentChanged, this, [this] {
        // Opening and closing the tables also moves the current row. The flag keeps those moves
        // from running a query each; Execute reads the associations once itself after opening. The
        // type name needs no such guard because mostraNomeTipo tests the table's state.
        if (aberta_) protege([this] { releAssociacoesDoCampo(); });
        mostraNomeTipo();
    });
    connect(&c->tbcpos, &fb::DataSet::rowsChanged, this, [this] { mostraNomeTipo(); });
    connect(&c->tbassoc, &fb::DataSet::currentChanged, this, [this] { mostraNomesAssociacao(); });
    connect(&c->tbassoc, &fb::DataSet::rowsChanged, this, [this] { mostraNomesAssociacao(); });
}

// Runs f at once and shows the text of a std::exception instead of letting it escape into the Qt
// event loop. What follows the throw inside f is skipped, but the caller continues after protege
// as if nothing had happened, so steps that depend on each other belong in the same f. Exceptions
// of other types pass through.
void TFrProjetosSistemas::protege(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        ui::ShowDataError(QString::fromUtf8(e.what()));
    }
}

// Returns the code of the current row, or 0 for a closed table or one without a row, and callers
// read 0 as "nothing chosen". RecNo 0 alone is not enough to decide: a row being inserted into an
// empty table may still have no number, and the Editing test lets its code be read.
int TFrProjetosSistemas::Codigo(desktop::Table& t) {
    if (!t.Active() || (t.RecNo() == 0 && !t.Editing())) return 0;
    return t.FieldByName(QStringLiteral("Codigo")).AsInteger();
}

// Opens the register, shows the window and returns once it is closed and the tables are closed
// again. When opening fails, the error is reported and the window is not shown.
void TFrProjetosSistemas::Execute() {
    // The order must follow ColunasCodigo(): 0 field type, 1 association type, 2 database type, 3
    // report origin. These are the indexes the pages used when they created the combos.
    ui::DBComboBox* combos[] = {CbTipoCampo, CbTipoAssociacao, CbTipoBanco, CbOrigemDados};
    for (size_t i = 0; i < 4; ++i) {
        // The window can be executed more than once; without clearing, every opening would add the
        // names again.
        combos[i]->clear();
        combos[i]->addItems(text::ItensParaJanela(EntradasCombo(ColunasCodigo()[i])));
    }
    try {
        c->Abre();
        ConsultaCamposComTabela(qrcpos1);
        releAssociacoesDoCampo();
    } catch (const std::exception& e) {
        // A failure may come after some tables are already open, so all of them are closed before
        // giving up.
        for (desktop::Table* t : c->Ordem()) t->Close();
        ui::ShowDataError(QString::fromUtf8(e.what()));
        return;
    }
    // Rebuilding the lists above dropped the entry each combo was showing, so the combos read
    // their column again now that the tables are open.
    for (ui::DBComboBox* cb : combos) cb->Refresh();
    mostraNomeTipo();
    mostraNomesAssociacao();
    // From here on page changes post pending rows and a move to another field re-reads its
    // associations. It is set only after everything is open, so the handlers never work on a
    // half-opened register.
    aberta_ = true;
    PageControl1->setActivePageIndex(PgProjetos);
    // However the window ends (also by a failure passing out of it), what
    // the tables hold is posted and they are closed.
    const auto fecha = [this] {
        // Cleared first, so the current-row changes caused by posting and closing no longer
        // re-read the associations.
        aberta_ = false;
        QrAssocLookup.Close();
        // All tables are posted before the first one is closed, so a pending row is not lost to
        // the closing of another table. Each has its own protege: one failing post is reported and
        // the rest still go ahead.
        for (desktop::Table* t : c->Ordem()) protege([t] { Rotinasgerais::GravaTabela(*t, false); });
        for (desktop::Table* t : c->Ordem()) t->Close();  // also one whose post failed
        qrcpos1.Close();
    };
    try {
        MostraModal();
    } catch (...) {
        fecha();
        throw;
    }
    fecha();
}

// Posts the pending row of the page just left; the page with the field's associations has no table
// of its own and falls to the default. The change has already happened when this runs, so a failed
// post is reported but does not bring the user back, and the row stays pending.
void TFrProjetosSistemas::saiDaPagina(int pagina) {
    std::vector<desktop::Table*> tabelas;
    switch (pagina) {
        case PgProjetos: tabelas = {&c->tbproj}; break;
        case PgBancos: tabelas = {&c->tbbdados}; break;
        case PgTabelas: tabelas = {&c->tbtabs}; break;
        case PgCampos: tabelas = {&c->tbcpos}; break;
        case PgIndices: tabelas = {&c->tbindsec}; break;
        case PgAssociacoes: tabelas = {&c->tbassoc}; break;
        case PgConsultas: tabelas = {&c->tbcons}; break;
        case PgRelatorios: tabelas = {&c->tbrel}; break;
        default: break;
    }
    for (desktop::Table* t : tabelas) protege([t] { posta(*t); });
}

// Leaving characteristics (0) posts the project first and then both detail tables; leaving
// principles (1) posts only that table. Each post is protected separately, so an error in the
// first does not stop the others.
void TFrProjetosSistemas::saiDaPaginaInterna(int pagina) {
    std::vector<desktop::Table*> tabelas;
    if (pagina == 0) tabelas = {&c->tbproj, &c->tbprinc, &c->tbcarac};
    if (pagina == 1) tabelas = {&c->tbprinc};
    for (desktop::Table* t : tabelas) protege([t] { posta(*t); });
}

// A double click goes one level down: project to databases, database to tables, table to fields,
// field to indexes. The grids inside the projects page also lead to the databases. A grid not
// listed leaves -1 and the page stays.
void TFrProjetosSistemas::ListaDblClick(ui::DBGrid* grade) {
    int proxima = -1;
    if (grade == GradeProjetos || grade == GradeCaracteristicas || grade == GradePrincipios) proxima = PgBancos;
    if (grade == GradeBancos) proxima = PgTabelas;
    if (grade == GradeTabelas) proxima = PgCampos;
    if (grade == GradeCampos) proxima = PgIndices;
    if (proxima >= 0) PageControl1->setActivePageIndex(proxima);
}

void TFrProjetosSistemas::releAssociacoesDoCampo() {
    if (!c->tbcpos.Active()) return;
    // With no current field the code is 0 and the query is still called with it, so the grid is
    // not simply left with the previous field's associations.
    ConsultaAssociacoesDoCampo(QrAssocLookup, Codigo(c->tbcpos));
}

// Shows the type's name beside the field's code. It runs on every move and row change, so it must
// cope with a closed table, no row and a null type, all of which leave the label empty.
void TFrProjetosSistemas::mostraNomeTipo() {
    QString nome;
    if (c->tbcpos.Active() && (c->tbcpos.RecNo() > 0 || c->tbcpos.Editing()) && !c->tbcpos.FieldByName(QStringLiteral("Tipo")).IsNull()) {
        try {
            nome = AnsiStringTipoCampo(c->tbcpos.FieldByName(QStringLiteral("Tipo")).AsInteger());
        } catch (const std::exception&) {
            nome.clear();  // the combo reports the code it cannot show
        }
    }
    LbNomeTipo->setText(text::TextoParaJanela(nome));
}

// Reads the labels and not the tables, so the answer is as recent as the last
// mostraNomesAssociacao. Labels CLIENTES and CODIGO give "CLIENTES.CODIGO"; when no name was found
// the result is just ".".
QString TFrProjetosSistemas::NomeCampoAssociado(bool chaveEstrangeira) const {
    const QLabel* campo = chaveEstrangeira ? LbCampo1 : LbCampo2;
    const QLabel* tabela = chaveEstrangeira ? LbTabela1 : LbTabela2;
    return tabela->text() + QLatin1Char('.') + campo->text();
}

// Turns the two field codes of the current association into field and table names through the
// qrcpos1 query. Each side is resolved on its own, so one missing field blanks only its own pair
// of labels.
void TFrProjetosSistemas::mostraNomesAssociacao() {
    desktop::Table& a = c->tbassoc;
    const bool linha = a.Active() && (a.RecNo() > 0 || a.Editing());
    for (auto [coluna, campo, tabela] : {std::tuple{"CodigoCampo1", LbCampo1, LbTabela1}, std::tuple{"CodigoCampo2", LbCampo2, LbTabela2}}) {
        QString nc, nt;
        // The order of the tests matters: the association needs a row and the query must be open
        // before either is read, and a null code is ruled out before it is taken as an integer.
        // Locate leaves qrcpos1 on the row it found, which is what the two reads below depend on.
        if (linha && qrcpos1.Active() && !a.FieldByName(QLatin1String(coluna)).IsNull() &&
            qrcpos1.Locate(QStringLiteral("CodigoCampo"), a.FieldByName(QLatin1String(coluna)).AsInteger())) {
            nc = qrcpos1.Texto(QStringLiteral("NomeCampo"));
            nt = qrcpos1.Texto(QStringLiteral("NomeTabela"));
        }
        campo->setText(text::TextoParaJanela(nc));
        tabela->setText(text::TextoParaJanela(nt));
    }
}

void TFrProjetosSistemas::BitBtn2Click() {
    protege([this] { exportaHtml.Executa(*c, DMBuscas()); });
}

void TFrProjetosSistemas::BitBtn3Click() {
    protege([this] {
        // Posted first, so the type read below and the creation that follows work from the stored
        // row and not from unsaved typing.
        posta(c->tbbdados);
        // Without a database row the type is taken as 0. The question is asked all the same, but
        // 0, like any type other than 1 and 2, leads to no action.
        const int tipo = Codigo(c->tbbdados) == 0 ? 0 : c->tbbdados.FieldByName(QStringLiteral("Tipo")).AsInteger();
        if (!Rotinasgerais::Pergunta(QString::number(tipo))) return;
        if (tipo == 1) {
            ui::ShowMessage(QString::fromUtf8("em elaboração"));
        } else if (tipo == 2) {
            // The database of DM1 is used when that module exists. Otherwise the window makes one
            // of its own on first need and keeps it for later clicks.
            if (!DM1 && !bancoNovo_) bancoNovo_ = std::make_unique<fb::Database>();
            CriaBaseFirebird(*c).CriaBaseDadosFirebird(DM1 ? DM1->db : *bancoNovo_);
        }
    });
}

void TFrProjetosSistemas::BbExcluirTabelaClick() {
    protege([this] { regras->ExcluiTabelaSelecionada(); });
}

void TFrProjetosSistemas::Button1Click() {
    protege([this] {
        const int tabela = Codigo(c->tbtabs);
        // The receiving table must be a stored row: one still being inserted or edited is refused,
        // as is no table at all.
        if (tabela == 0 || c->tbtabs.Editing()) {
            ui::ShowMessage(QStringLiteral("Antes, escolha a tabela que recebe os campos"));
            return;
        }
        FrSelCposProj->Execute(c->tbcpos, tabela);
    });
}

// Runs the composer for the current project and puts its text in the SQL column. A cancelled
// composer changes nothing. The composer's lists outlive its closing, so MontaSql can still be
// called after Execute returns.
void TFrProjetosSistemas::BbCriarConsultaClick() {
    protege([this] {
        if (!FrProjConsultas->Execute(Codigo(c->tbproj))) return;
        QStringList linhas;
        FrProjConsultas->MontaSql(linhas);
        desktop::Table& q = c->tbcons;
        // A row already being edited is used as it is. Otherwise an empty table gets a new row and
        // a filled one has its current row edited, so the current query's SQL is overwritten.
        // Nothing is posted here: the user can still cancel, and leaving the page posts it.
        if (!q.Editing()) {
            if (q.IsEmpty())
                q.Insert();
            else
                q.Edit();
        }
        // The break goes between lines only: "SELECT A" and "FROM B" become "SELECT A\r\nFROM B",
        // with none at the end.
        q.FieldByName(QStringLiteral("SQL")).setAsString(linhas.join(QStringLiteral("\r\n")));
    });
}

void TFrProjetosSistemas::BbAbreConsultaAssocClick() {
    protege([this] {
        QrAssoc.Close();
        ConsultaAssociacoesDoProjeto(QrAssoc, Codigo(c->tbproj));
    });
}

void TFrProjetosSistemas::DBGridConsultaAssocDblClick() {
    if (!QrAssoc.Active() || QrAssoc.IsEmpty()) return;
    protege([this] {
        // Moving tbassoc to the row also refreshes the name labels through its currentChanged
        // signal. If the association is not in the table, the page stays where it is.
        if (c->tbassoc.Locate(QStringLiteral("Codigo"), int(QrAssoc.Valor(QStringLiteral("Codigo")).toInt64())))
            PageControl3->setActivePage(TsEditaAssoc);
    });
}

// Serves two cases. When the field has associations, the current one is opened on the associations
// page; when it has none, the user is offered the creation of one. The return inside the first
// case keeps a failed search from falling into the creation.
void TFrProjetosSistemas::DBGridAssocCampoDblClick() {
    protege([this] {
        if (QrAssocLookup.Active() && !QrAssocLookup.IsEmpty()) {
            const int codigo = int(QrAssocLookup.Valor(QStringLiteral("Codigo")).toInt64());
            if (acoes->MostraAssociacao(codigo)) {
                PageControl1->setActivePageIndex(PgAssociacoes);
                PageControl3->setActivePage(TsEditaAssoc);
            }
            return;
        }
        const int campo = Codigo(c->tbcpos);
        if (campo == 0) return;
        if (!Rotinasgerais::Pergunta(QString::fromUtf8("associa este campo a alguma Chave Primária de Outra Tabela"))) return;
        // The choice is limited to the current database, and 0 means nothing was chosen. No row
        // has been appended yet, so giving up here leaves nothing to cancel.
        const int escolhido = FrSelCampo->Execute(Codigo(c->tbbdados));
        if (escolhido == 0) return;
        c->tbassoc.Append();
        // The current field is the foreign key side and the chosen one the primary key side: field
        // 12 associated with field 40 gives CodigoCampo1 = 12 and CodigoCampo2 = 40. Swapping them
        // would reverse the association.
        c->tbassoc.FieldByName(QStringLiteral("CodigoCampo1")).setAsInteger(campo);
        c->tbassoc.FieldByName(QStringLiteral("CodigoCampo2")).setAsInteger(escolhido);
        // The post triggers tbassoc's AfterPost, which re-reads the grid, so the new row appears
        // without a further call.
        c->tbassoc.Post();
    });
}

// QDialog brings accept, reject and the closing of the window through here, so one check covers
// them all. Returning without calling the base keeps the window open, and Execute goes on waiting
// with the tables open.
void TFrProjetosSistemas::done(int resultado) {
    if (!registros::PaginasPodemSair(this)) return;
    QDialog::done(resultado);
}

void TFrProjetosSistemas::keyPressEvent(QKeyEvent* event) {
    // Escape takes the same road as the return button, through reject and done, whatever modifier
    // keys are held with it.
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Catches double clicks on the viewport of the field's associations grid, including where there is
// no row. Returning true consumes the event, so the grid does not also act on it; everything else
// goes to the base class.
bool TFrProjetosSistemas::eventFilter(QObject* objeto, QEvent* evento) {
    if (GradeAssocCampo && objeto == GradeAssocCampo->viewport() && evento->type() == QEvent::MouseButtonDblClick) {
        DBGridAssocCampoDblClick();
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

}  // namespace pranchelo
