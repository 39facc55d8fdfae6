/*
 * Builds and runs a database maintenance window: it lists tables, generators, procedures and
 * indexes from the Firebird catalogue, drops tables, sets generators, and runs SQL typed by hand
 * or read from a script file. The constructor makes the widgets without touching the database;
 * Execute checks access, binds the queries to the current connection through LigaComponentes,
 * opens the fixed listings and shows the window modally. The queries in Componentes share the
 * connection and transaction given by Db() and Tr(), so committing, closing or reopening one of
 * them in a handler can affect what another tab shows. Handlers report trouble by throwing, and
 * the signal connections run them inside Protege. SQL text goes in and out of the text boxes
 * through the pair LinhasDe and PoeLinhas.
 */
#include "common/TFrAjustaDb.h"

#include "common/CadastroPagina.h"
#include "common/ProtegeJanela.h"
#include "common/QueryPool.h"
#include "common/RotinasConsulta.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "common/RotuloCaminho.h"
#include "common/TFrInicialControles.h"
#include "common/TFrPergunta.h"
#include "fb/Catalog.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "text/Citacao.h"
#include "text/Cp1252.h"
#include "text/ItensNaJanela.h"
#include "text/LeitorLinhas.h"
#include "text/TextoNaJanela.h"
#include "ui/CaixaEditavel.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

using inicial::Botao;

using janela::Protege;

// Connects a button so that its action runs inside Protege, which is where the errors thrown by
// handlers such as Button3Click arrive; Qt does not support an exception passing out of a slot
// into its event loop. dono is the context object, so the connection ends with it and the captured
// this is not used after its death.
template <class F>
void Liga(QPushButton* b, QObject* dono, F f) {
    QObject::connect(b, &QPushButton::clicked, dono, [f] { Protege(f); });
}

// The control must exist before its label, although the layouts place the label first. The buddy
// link ties the two together for keyboard mnemonics and for accessibility tools, which take the
// control's name from its label.
QLabel* RotuloDe(QWidget* pai, const QString& texto, QWidget* controle) {
    auto* l = new QLabel(texto, pai);
    l->setBuddy(controle);
    return l;
}

// The grid starts without a data source, because the queries do not exist while the window is
// being built. LigaComponentes attaches the sources later and detaches them when the connection
// changes.
ui::DBGrid* Grade(QWidget* pai, const QString& nome) {
    auto* g = new ui::DBGrid(pai);
    g->setObjectName(nome);
    return g;
}

// Returns the page empty, and the caller gives it a layout. The object name is set here so that
// each page can be found by it, as with the named buttons and grids.
QWidget* Pagina(ui::PageControl* paginas, const QString& nome, const QString& titulo) {
    auto* p = new QWidget;
    p->setObjectName(nome);
    paginas->addPage(p, titulo);
    return p;
}

// Goes through the whole text, out by LinhasDe and back by PoeLinhas, instead of appending to the
// widget. A box that shows a long text only in part gives it back whole just while its contents
// are what was put there; a direct append would count as a change and leave no statement to save
// or run.
void AcrescentaLinha(QPlainTextEdit* memo, const QString& linha) {
    QStringList l = TFrAjustaDb::LinhasDe(memo);
    l << linha;
    TFrAjustaDb::PoeLinhas(memo, l);
}

const QString kFiltroSql = QStringLiteral("Arquivos textos (*.txt);;textos sql (*.sql);;todos os arquivos (*.*)");
const QString kFiltroScript = QStringLiteral("arquivos textos (*.txt *.sql);;todos os arquivos (*.*)");

// Seconds a drop waits for a table another connection is reading before it
// gives up (and says so) instead of freezing the window.
constexpr int kEsperaExclusao = 3;

QString NaoSelecionada() { return QStringLiteral("antes, selecione um ítem na lista abaixo"); }

}  // namespace

QStringList TFrAjustaDb::LinhasDe(const QPlainTextEdit* memo) {
    // A box showing a text only in part gives it whole while it holds what
    // it showed; one changed since holds no statement to save or run.
    return Rotinasfirebird::LinhasDoQuadro(memo);
}

// The counterpart of LinhasDe: text set by this call can be read back whole even when the box
// shows just part of it. Setting the box's plain text directly would bypass that.
void TFrAjustaDb::PoeLinhas(QPlainTextEdit* memo, const QStringList& linhas) { ui::PoeLinhasLidas(memo, linhas); }

// The file's lines as every file of statements is read
// (Rotinasfirebird::LeArquivoComandosSql): one that may have been cut, is
// no text or holds no statement is refused naming the file (and the line),
// and so is a line longer than a statement of the database may be; what
// else the reading found is said in aviso.
QStringList TFrAjustaDb::LeArquivoTexto(const QString& arquivo, QString* aviso) {
    // The longest statement text the database takes, in bytes.
    constexpr qsizetype maiorComando = 65535;
    // The reader does not throw for a refused file but returns the reason in recusa, and the next
    // statement turns that into an exception. Callers therefore receive either a complete list of
    // lines or an error, not a partial list.
    Rotinasfirebird::ComandosDoArquivo comandos =
        Rotinasfirebird::LeArquivoComandosSql(arquivo, Rotinasfirebird::UsoComandos::Quadro);
    if (!comandos.recusa.isEmpty()) throw Rotinasgerais::Erro(comandos.recusa);
    for (qsizetype i = 0; i < comandos.linhas.size(); ++i)
        if (const QString& linha = comandos.linhas.at(i); linha.size() > maiorComando)
            throw Rotinasgerais::Erro(QStringLiteral("arquivo ") + arquivo +
                                      QStringLiteral(" recusado, nada foi lido: linha %1 com %2 caracteres, mais do que "
                                                     "um comando do banco de dados aceita (%3): ")
                                          .arg(i + 1)
                                          .arg(linha.size())
                                          .arg(maiorComando) +
                                      text::Cita(linha));
    // aviso may be null when the caller does not want the remarks. When given, it is overwritten
    // on success, with an empty string if there was nothing to say, so escolheAbrir can test it
    // without clearing it first.
    if (aviso)
        *aviso = comandos.aviso.isEmpty() ? QString() : QStringLiteral("arquivo ") + arquivo + QStringLiteral(": ") + comandos.aviso;
    // linhas is a member of a local object, which a return statement would copy; std::move hands
    // the list over instead. comandos is not used after this.
    return std::move(comandos.linhas);
}

// Splits the path because the saving routine wants folder and file name apart. absolutePath also
// resolves a relative name against the current folder, so the folder passed on is a full path.
void TFrAjustaDb::GravaArquivoTexto(const QStringList& linhas, const QString& arquivo) {
    const QFileInfo fi(arquivo);
    consulta::SalvaTextoSql(linhas, fi.absolutePath(), fi.fileName());
}

// The window's components, all on its database module's connection and
// transaction.
struct TFrAjustaDb::Componentes {
    // Binds each query to the same connection and transaction and each data source to its query.
    // The address in db_ is kept so that LigaComponentes can tell whether the window still works
    // on the database it was bound to.
    Componentes(fb::Database& db, fb::Transaction& tr)
        : ibsql(db, &tr), qr(db, &tr), IBQuery1(db, &tr), QrDados(db, &tr), qrgen(db, &tr), qrproc(db, &tr),
          qrtrig(db, &tr), qrNulos(db, &tr), qrChPrim(db, &tr), qrChEstrang(db, &tr), QrIndices(db, &tr), ds(&qr),
          dsDados(&QrDados), dsGen(&qrgen), dsProc(&qrproc), dsTrig(&qrtrig), dsNulos(&qrNulos), dsChPrim(&qrChPrim),
          dsChEstrang(&qrChEstrang), dsIndices(&QrIndices), db_(&db) {}
    // Members are built in this order and destroyed in reverse. The queries come before the data
    // sources that point to them, so a source goes away before its query does; keep that order
    // when adding a pair.
    fb::Query ibsql, qr, IBQuery1, QrDados, qrgen, qrproc, qrtrig, qrNulos, qrChPrim, qrChEstrang, QrIndices;
    ui::DataSource ds, dsDados, dsGen, dsProc, dsTrig, dsNulos, dsChPrim, dsChEstrang, dsIndices;
    fb::Database* db_;
};

TFrAjustaDb::TFrAjustaDb(bool bancoApl, QWidget* parent) : registros::JanelaCadastros(parent), bancoApl_(bancoApl) {
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    constroi();
    // The SQL text and the script, each saved to a file by its "Salvar",
    // are asked for before a way out drops them.
    registros::PoeNaPergunta(this);
}

// Defined here, where Componentes is a complete type, because destroying the owning pointer c_
// needs its full definition.
TFrAjustaDb::~TFrAjustaDb() = default;

// Creates the widgets and their connections once, from the constructor. No query runs here and c_
// is still empty, so lambdas made during the build must look c_ up when they are called, not when
// they are created.
void TFrAjustaDb::constroi() {
    auto* l = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout;
    // The title may name the database's path: elided, whole in the tooltip.
    LabelTitulo = new RotuloCaminho(this);
    LabelTitulo->setObjectName(QStringLiteral("LabelTitulo"));
    QFont f = LabelTitulo->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 4);
    LabelTitulo->setFont(f);
    BitBtnRetorna = Botao(this, QStringLiteral("BitBtnRetorna"), QStringLiteral("RETORNA"));
    ButtonMontaSql = Botao(this, QStringLiteral("ButtonMontaSql"),
                           bancoApl_ ? QStringLiteral("MONTA SQL APLICAÇÃO") : QStringLiteral("MONTA SQL"));
    barra->addWidget(LabelTitulo, 1);
    barra->addWidget(BitBtnRetorna);
    barra->addWidget(ButtonMontaSql);
    Liga(BitBtnRetorna, this, [this] { BitBtnRetornaClick(); });
    Liga(ButtonMontaSql, this, [this] { ButtonMontaSqlClick(); });

    // PaginaPrincipal holds the title bar and the tabs, while the progress bar is added to the
    // window's outer layout below it. The bar is thus visible from whichever tab is active while a
    // script runs.
    PaginaPrincipal = new QWidget;
    auto* lp = new QVBoxLayout(PaginaPrincipal);
    lp->setContentsMargins(0, 0, 0, 0);
    lp->addLayout(barra);
    l->addWidget(PaginaPrincipal, 1);

    PageControl2 = new ui::PageControl(PaginaPrincipal);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    lp->addWidget(PageControl2, 1);
    TabAtualizar = Pagina(PageControl2, QStringLiteral("TabAtualizar"), QStringLiteral("Atualizar"));
    TabTabelas = Pagina(PageControl2, QStringLiteral("TabTabelas"), QStringLiteral("Mostra Tabelas"));
    TabGenerators = Pagina(PageControl2, QStringLiteral("TabGenerators"), QStringLiteral("Mostra Generators"));
    TabAtualizaGen = Pagina(PageControl2, QStringLiteral("TabAtualizaGen"), QStringLiteral("Atualiza Generators"));
    TabProcedures = Pagina(PageControl2, QStringLiteral("TabProcedures"), QStringLiteral("Mostra Procedures"));
    TabSql = Pagina(PageControl2, QStringLiteral("TabSql"), QStringLiteral("Executa SQL"));
    TabScript = Pagina(PageControl2, QStringLiteral("TabScript"), QStringLiteral("EXECUTA SCRIPT"));

    auto* la = new QVBoxLayout(TabAtualizar);
    auto* ba = new QHBoxLayout;
    BitBtnAjustar = Botao(TabAtualizar, QStringLiteral("BitBtnAjustar"), QStringLiteral("Ajustar"));
    BitBtnCancelar = Botao(TabAtualizar, QStringLiteral("BitBtnCancelar"), QStringLiteral("Cancelar"));
    ba->addWidget(BitBtnAjustar);
    ba->addWidget(BitBtnCancelar);
    ba->addStretch(1);
    la->addLayout(ba);
    la->addStretch(1);
    // These two end the dialog through QDialog's accept and reject without any action of their
    // own. Execute does not use the result of exec(), so here the two differ in the dialog result
    // and not in what Execute does next.
    connect(BitBtnAjustar, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtnCancelar, &QPushButton::clicked, this, &QDialog::reject);

    constroiTabelas(TabTabelas);
    constroiGenerators(TabGenerators);
    constroiAtualizaGen(TabAtualizaGen);
    constroiProcedures(TabProcedures);
    constroiSql(TabSql);
    constroiScript(TabScript);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    // Hidden until BitBtn14Click starts a script, which shows it and hides it again at the end of
    // a completed run.
    ProgressBar1->hide();
    l->addWidget(ProgressBar1);
    PageControl2->setActivePage(TabAtualizar);
}

void TFrAjustaDb::constroiTabelas(QWidget* pagina) {
    auto* l = new QVBoxLayout(pagina);
    auto* barra = new QHBoxLayout;
    Button1 = Botao(pagina, QStringLiteral("Button1"), QStringLiteral("&Mostrar"));
    BitBtn3 = Botao(pagina, QStringLiteral("BitBtn3"), QStringLiteral("Excluir"));
    BitBtn15 = Botao(pagina, QStringLiteral("BitBtn15"), QStringLiteral("Excluir Tab/Proc/Gen"));
    barra->addWidget(Button1);
    barra->addWidget(BitBtn3);
    barra->addWidget(BitBtn15);
    barra->addStretch(1);
    l->addLayout(barra);
    Liga(Button1, this, [this] { Button1Click(); });
    Liga(BitBtn3, this, [this] { BitBtn3Click(); });
    Liga(BitBtn15, this, [this] { BitBtn15Click(); });

    auto* corpo = new QHBoxLayout;
    auto* gt = new QGroupBox(QStringLiteral("Tabelas"), pagina);
    auto* lt = new QVBoxLayout(gt);
    ListBox1 = new QListWidget(gt);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    lt->addWidget(RotuloDe(gt, QStringLiteral("Duplo clique para mostrar estrutura"), ListBox1));
    lt->addWidget(ListBox1, 1);
    corpo->addWidget(gt, 1);
    // The signal brings the item clicked, but the lambda drops it: ListBox1DblClick asks
    // tabelaSelecionada for the table, the same way the delete buttons do, so they agree on what
    // is selected.
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { Protege([this] { ListBox1DblClick(); }); });

    auto* ge = new QGroupBox(QStringLiteral("Estrutura da Tabela Selecionada ao Lado"), pagina);
    auto* le = new QVBoxLayout(ge);
    PageControl3 = new ui::PageControl(ge);
    PageControl3->setObjectName(QStringLiteral("PageControl3"));
    le->addWidget(PageControl3);
    corpo->addWidget(ge, 3);
    l->addLayout(corpo, 1);

    QWidget* estrutura = Pagina(PageControl3, QStringLiteral("TabEstrutura"), QStringLiteral("Estrutura"));
    auto* ls = new QVBoxLayout(estrutura);
    StringGrid1 = new QTableWidget(estrutura);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    // The grid shows the structure of a table and writes nothing back, so editing in place is
    // switched off.
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    ls->addWidget(StringGrid1);

    QWidget* indices = Pagina(PageControl3, QStringLiteral("TabIndices"), QStringLiteral("Índices"));
    auto* li = new QVBoxLayout(indices);
    LBoxIndices = new QListWidget(indices);
    LBoxIndices->setObjectName(QStringLiteral("LBoxIndices"));
    li->addWidget(LBoxIndices);

    constroiSystems(Pagina(PageControl3, QStringLiteral("TabSystems"), QStringLiteral("Systems")));

    QWidget* dados = Pagina(PageControl3, QStringLiteral("TabDados"), QStringLiteral("Dados"));
    auto* ld = new QVBoxLayout(dados);
    auto* nav = new QHBoxLayout;
    NavPrimeiro = Botao(dados, QStringLiteral("NavPrimeiro"), QStringLiteral("|<"));
    NavAnterior = Botao(dados, QStringLiteral("NavAnterior"), QStringLiteral("<"));
    NavProximo = Botao(dados, QStringLiteral("NavProximo"), QStringLiteral(">"));
    NavUltimo = Botao(dados, QStringLiteral("NavUltimo"), QStringLiteral(">|"));
    for (QPushButton* b : {NavPrimeiro, NavAnterior, NavProximo, NavUltimo}) nav->addWidget(b);
    nav->addStretch(1);
    ld->addLayout(nav);
    DBGrid2 = Grade(dados, QStringLiteral("DBGrid2"));
    ld->addWidget(DBGrid2, 1);
    // Makes one click handler per navigation step from a pointer to a Query method. c_ is read at
    // the moment of the click, since it is empty while the window is built and is replaced when
    // the connection changes. With no table open the click does nothing, so the buttons need no
    // enabling or disabling.
    auto navega = [this](void (fb::Query::*passo)()) {
        return [this, passo] {
            if (c_ && c_->QrDados.Active()) (c_->QrDados.*passo)();
        };
    };
    Liga(NavPrimeiro, this, navega(&fb::Query::First));
    Liga(NavAnterior, this, navega(&fb::Query::Prior));
    Liga(NavProximo, this, navega(&fb::Query::Next));
    Liga(NavUltimo, this, navega(&fb::Query::Last));
    connect(DBGrid2, &ui::DBGrid::titleClicked, this,
            [this](int coluna) { Protege([this, coluna] { DBGrid2TitleClick(coluna); }); });

    // This page and its two grids are made just when bancoApl_ is set. Code that touches
    // TabSystems2, DBGrid14 or DBGrid15 has to depend on the same flag.
    if (bancoApl_) {
        TabSystems2 = Pagina(PageControl3, QStringLiteral("TabSystems2"), QStringLiteral("Systems 2"));
        auto* l2 = new QVBoxLayout(TabSystems2);
        DBGrid14 = Grade(TabSystems2, QStringLiteral("DBGrid14"));
        DBGrid15 = Grade(TabSystems2, QStringLiteral("DBGrid15"));
        l2->addWidget(RotuloDe(TabSystems2, QStringLiteral("GENERATORS"), DBGrid14));
        l2->addWidget(DBGrid14, 1);
        l2->addWidget(RotuloDe(TabSystems2, QStringLiteral("PROCEDURES"), DBGrid15));
        l2->addWidget(DBGrid15, 1);
    }
}

void TFrAjustaDb::constroiSystems(QWidget* pagina) {
    auto* l = new QVBoxLayout(pagina);
    PageControl4 = new ui::PageControl(pagina);
    PageControl4->setObjectName(QStringLiteral("PageControl4"));
    l->addWidget(PageControl4);

    // TIPO: choices that nothing reads yet; shown disabled.
    QWidget* tipo = Pagina(PageControl4, QStringLiteral("TabTipo"), QStringLiteral("TIPO"));
    auto* lt = new QVBoxLayout(tipo);
    ComboBoxTipo = new QComboBox(tipo);
    ComboBoxTipo->setObjectName(QStringLiteral("ComboBoxTipo"));
    ComboBoxTipo->addItems({QStringLiteral("NOT NULL"), QStringLiteral("PRIMARY KEY"), QStringLiteral("FOREIGN KEY"),
                            QStringLiteral("CAMPOS USUARIO"), QStringLiteral("TODOS OS CAMPOS")});
    ComboBoxTipo->setEnabled(false);
    lt->addWidget(RotuloDe(tipo, QStringLiteral("Tipo"), ComboBoxTipo));
    lt->addWidget(ComboBoxTipo);
    auto* gradeTipo = new QTableWidget(tipo);
    gradeTipo->setObjectName(QStringLiteral("GradeTipo"));
    gradeTipo->setEnabled(false);
    lt->addWidget(gradeTipo, 1);

    // DADOS: the system tables; "Abre" lists the generators.
    QWidget* dados = Pagina(PageControl4, QStringLiteral("TabSysDados"), QStringLiteral("DADOS"));
    auto* ld = new QVBoxLayout(dados);
    ComboBoxSistema = new QComboBox(dados);
    ComboBoxSistema->setObjectName(QStringLiteral("ComboBoxSistema"));
    ComboBoxSistema->addItems(
        {QStringLiteral("RDB$CHARACTER_SETS"), QStringLiteral("RDB$CHECK_CONSTRAINTS"), QStringLiteral("RDB$COLLATIONS"),
         QStringLiteral("RDB$DATABASE"), QStringLiteral("RDB$DEPENDENCIES"), QStringLiteral("RDB$EXCEPTIONS"),
         QStringLiteral("RDB$FIELDS"), QStringLiteral("RDB$FIELD_DIMENSIONS"), QStringLiteral("RDB$FILES"),
         QStringLiteral("RDB$FILTERS"), QStringLiteral("RDB$FORMATS"), QStringLiteral("RDB$FUNCTIONS"),
         QStringLiteral("RDB$FUNCTION_ARGUMENTS"), QStringLiteral("RDB$GENERATORS"), QStringLiteral("RDB$INDEX_SEGMENTS"),
         QStringLiteral("RDB$INDICES"), QStringLiteral("RDB$LOG_FILES"), QStringLiteral("RDB$PAGES"),
         QStringLiteral("RDB$PROCEDURES"), QStringLiteral("RDB$PROCEDURE_PARAMETERS"),
         QStringLiteral("RDB$REF_CONSTRAINTS"), QStringLiteral("RDB$RELATIONS"),
         QStringLiteral("RDB$RELATION_CONSTRAINTS"), QStringLiteral("RDB$RELATION_FIELDS"), QStringLiteral("RDB$ROLES"),
         QStringLiteral("RDB$SECURITY_CLASSES"), QStringLiteral("RDB$TRANSACTIONS"), QStringLiteral("RDB$TRIGGERS"),
         QStringLiteral("RDB$TRIGGER_MESSAGES"), QStringLiteral("RDB$TYPES"), QStringLiteral("RDB$USER_PRIVILEGES"),
         QStringLiteral("RDB$VIEW_RELATIONS")});
    ComboBoxSistema->setCurrentIndex(0);
    ButtonAbreDados = Botao(dados, QStringLiteral("ButtonAbreDados"), QStringLiteral("&Abre"));
    auto* bd = new QHBoxLayout;
    bd->addWidget(RotuloDe(dados, QStringLiteral("Tabela do sistema"), ComboBoxSistema));
    bd->addWidget(ComboBoxSistema);
    bd->addWidget(ButtonAbreDados);
    bd->addStretch(1);
    ld->addLayout(bd);
    ld->addStretch(1);
    Liga(ButtonAbreDados, this, [this] { ButtonAbreDadosClick(); });

    // Pairs each grid's object name and page title with the address of the member that will point
    // to it, so that one loop can build the seven pages. The addresses refer to members of this
    // window and are used before the function returns.
    struct Lista {
        const char* nome;
        const char* titulo;
        ui::DBGrid** grade;
    };
    const Lista listas[] = {{"DBGridGen", "Generators", &DBGridGen},
                            {"DBGridProc", "Procedures", &DBGridProc},
                            {"DBGridTrig", "Triggers", &DBGridTrig},
                            {"DBGridNulos", "Campos Nulos", &DBGridNulos},
                            {"DBGridChPrim", "Chaves Primárias", &DBGridChPrim},
                            {"DBGridChEstrang", "Chaves Estrangeiras", &DBGridChEstrang},
                            {"DBGridIndices", "Indices", &DBGridIndices}};
    // The page's object name is "Tab" plus the grid's, for example TabDBGridGen. The titles are
    // decoded as UTF-8 because some carry accents, while the object names are plain ASCII. A new
    // listing needs more than a row in the table: a query and a source in Componentes, and its
    // grid in both the detaching and the attaching part of LigaComponentes.
    for (const Lista& x : listas) {
        QWidget* p = Pagina(PageControl4, QStringLiteral("Tab") + QLatin1String(x.nome), QString::fromUtf8(x.titulo));
        auto* lp = new QVBoxLayout(p);
        *x.grade = Grade(p, QLatin1String(x.nome));
        lp->addWidget(*x.grade);
    }
}

void TFrAjustaDb::constroiGenerators(QWidget* pagina) {
    auto* l = new QVBoxLayout(pagina);
    auto* barra = new QHBoxLayout;
    Button2 = Botao(pagina, QStringLiteral("Button2"), QStringLiteral("&Mostrar"));
    BitBtn4 = Botao(pagina, QStringLiteral("BitBtn4"), QStringLiteral("&Excluir"));
    BitBtn5 = Botao(pagina, QStringLiteral("BitBtn5"), QStringLiteral("&Alterar"));
    barra->addWidget(Button2);
    barra->addWidget(BitBtn4);
    barra->addWidget(BitBtn5);
    barra->addStretch(1);
    l->addLayout(barra);
    // Starts with no rows and two columns; Button2Click sets the row count back to zero before it
    // fills the grid.
    ValueListEditor1 = new QTableWidget(0, 2, pagina);
    ValueListEditor1->setObjectName(QStringLiteral("ValueListEditor1"));
    ValueListEditor1->setHorizontalHeaderLabels({QStringLiteral("Nome do Generator"), QStringLiteral("Valor")});
    ValueListEditor1->horizontalHeader()->setStretchLastSection(true);
    ValueListEditor1->setColumnWidth(0, 300);
    l->addWidget(ValueListEditor1, 1);
    Liga(Button2, this, [this] { Button2Click(); });
    Liga(BitBtn4, this, [this] { BitBtn4Click(); });
    Liga(BitBtn5, this, [this] { BitBtn5Click(); });
}

void TFrAjustaDb::constroiAtualizaGen(QWidget* pagina) {
    auto* l = new QHBoxLayout(pagina);
    auto* esquerda = new QVBoxLayout;
    ListBox2 = new QListWidget(pagina);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    esquerda->addWidget(RotuloDe(pagina, QStringLiteral("Tabelas"), ListBox2));
    esquerda->addWidget(ListBox2, 1);
    l->addLayout(esquerda, 1);
    connect(ListBox2, &QListWidget::itemDoubleClicked, this, [this] { Protege([this] { ListBox2DblClick(); }); });

    auto* direita = new QVBoxLayout;
    auto* g1 = new QGroupBox(QStringLiteral(" Valor atual Generator "), pagina);
    auto* l1 = new QGridLayout(g1);
    // LbNomeGen and LbNomeTab are more than captions: ListBox2DblClick writes the chosen names
    // into them, and Button3Click and Button4Click read the table back from LbNomeTab. A change to
    // how that label is filled changes which table those buttons act on.
    LbNomeGen = new QLabel(g1);
    LbNomeGen->setObjectName(QStringLiteral("LbNomeGen"));
    Edit2 = new QLineEdit(g1);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    // The current generator value is shown for comparison and cannot be typed over, and the same
    // goes for the highest key in Edit1. The value to be written is taken from Edit3.
    Edit2->setReadOnly(true);
    LbNomeGen->setBuddy(Edit2);
    Button4 = Botao(g1, QStringLiteral("Button4"), QStringLiteral("Cria"));
    l1->addWidget(LbNomeGen, 0, 0);
    l1->addWidget(Edit2, 1, 0);
    l1->addWidget(Button4, 1, 1);
    direita->addWidget(g1);

    auto* g2 = new QGroupBox(QStringLiteral(" Ultimo Registro Tabela "), pagina);
    auto* l2 = new QVBoxLayout(g2);
    LbNomeTab = new QLabel(g2);
    LbNomeTab->setObjectName(QStringLiteral("LbNomeTab"));
    Edit1 = new QLineEdit(g2);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setReadOnly(true);
    LbNomeTab->setBuddy(Edit1);
    l2->addWidget(LbNomeTab);
    l2->addWidget(Edit1);
    direita->addWidget(g2);

    auto* g3 = new QGroupBox(QStringLiteral(" Novo Valor para o Generator "), pagina);
    auto* l3 = new QHBoxLayout(g3);
    Edit3 = new QLineEdit(g3);
    Edit3->setObjectName(QStringLiteral("Edit3"));
    Button3 = Botao(g3, QStringLiteral("Button3"), QStringLiteral("Atualiza Generator"));
    l3->addWidget(RotuloDe(g3, QStringLiteral("Valor:"), Edit3));
    l3->addWidget(Edit3);
    l3->addWidget(Button3);
    direita->addWidget(g3);
    direita->addStretch(1);
    l->addLayout(direita, 1);
    Liga(Button3, this, [this] { Button3Click(); });
    Liga(Button4, this, [this] { Button4Click(); });
}

void TFrAjustaDb::constroiProcedures(QWidget* pagina) {
    auto* l = new QVBoxLayout(pagina);
    Button5 = Botao(pagina, QStringLiteral("Button5"), QStringLiteral("&Mostrar"));
    l->addWidget(Button5, 0, Qt::AlignLeft);
    ListBox3 = new QListWidget(pagina);
    ListBox3->setObjectName(QStringLiteral("ListBox3"));
    l->addWidget(RotuloDe(pagina, QStringLiteral("Procedures"), ListBox3));
    l->addWidget(ListBox3, 1);
    Liga(Button5, this, [this] { Button5Click(); });

    // Choices with no action yet: shown disabled.
    auto* g = new QGroupBox(QStringLiteral(" ATUALIZAÇÃO MANUAL DE PROCEDURES "), pagina);
    g->setObjectName(QStringLiteral("GrupoProcedures"));
    auto* lg = new QGridLayout(g);
    const QStringList nomes{QStringLiteral("REUNE_DIARIO"),    QStringLiteral("REUNE_BALANCETE1"),
                            QStringLiteral("REUNE_RAZAO"),     QStringLiteral("BCO_MOVIMENTO"),
                            QStringLiteral("BCO_TOTALMENSAL"), QStringLiteral("CES_MOVIM")};
    // Places the names two to a row: index 0 goes to row 0 column 0, and index 5 to row 2 column
    // 1. Six names fill rows 0 to 2, which is why the button after the loop sits in row 3; more
    // names would need that row moved.
    for (int i = 0; i < nomes.size(); ++i) {
        auto* b = new QPushButton(nomes.at(i), g);
        b->setCheckable(true);
        lg->addWidget(b, i / 2, i % 2);
    }
    lg->addWidget(new QPushButton(QStringLiteral("ATUALIZAR"), g), 3, 0);
    // Disabling the group box disables the buttons inside it as well, so none of them needs a
    // handler or a state of its own.
    g->setEnabled(false);
    GrupoProcedures = g;
    l->addWidget(g);
}

void TFrAjustaDb::constroiSql(QWidget* pagina) {
    auto* l = new QVBoxLayout(pagina);
    PageControl5 = new ui::PageControl(pagina);
    PageControl5->setObjectName(QStringLiteral("PageControl5"));
    l->addWidget(PageControl5);
    TabPreparar = Pagina(PageControl5, QStringLiteral("TabPreparar"), QStringLiteral("PREPARAR SQL"));
    TabResultado = Pagina(PageControl5, QStringLiteral("TabResultado"), QStringLiteral("RESULTADO"));

    auto* lp = new QVBoxLayout(TabPreparar);
    auto* topo = new QHBoxLayout;
    auto* gi = new QGroupBox(QStringLiteral(" Inclui tabela/campos"), TabPreparar);
    auto* li = new QHBoxLayout(gi);
    ComboBox1 = new QComboBox(gi);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setMinimumWidth(200);
    BitBtn6 = Botao(gi, QStringLiteral("BitBtn6"), QStringLiteral("..."));
    BitBtn6->setToolTip(QStringLiteral("Preenche nome das tabelas"));
    // The button's caption is just "...", which says nothing when read aloud, so the tooltip's
    // text is repeated as the accessible name. The button beside it, captioned "v", gets the same
    // treatment.
    BitBtn6->setAccessibleName(QStringLiteral("Preenche nome das tabelas"));
    BitBtn7 = Botao(gi, QStringLiteral("BitBtn7"), QStringLiteral("v"));
    BitBtn7->setToolTip(QStringLiteral("Joga nome da tabela no texto abaixo"));
    BitBtn7->setAccessibleName(QStringLiteral("Joga nome da tabela no texto abaixo"));
    ComboBox2 = new QComboBox(gi);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->setMinimumWidth(200);
    li->addWidget(RotuloDe(gi, QStringLiteral("Tabelas"), ComboBox1));
    li->addWidget(ComboBox1);
    li->addWidget(BitBtn6);
    li->addWidget(BitBtn7);
    li->addWidget(RotuloDe(gi, QStringLiteral("Campos"), ComboBox2));
    li->addWidget(ComboBox2);
    topo->addWidget(gi);
    topo->addStretch(1);
    // The command and file groups on a row of their own, so that the page
    // fits a screen 1024 wide. They and the text box make one panel: the
    // text typed is asked for at every way out, "Salvar" its save; the
    // table and field lists above are only pickers.
    auto* texto = new QWidget(TabPreparar);
    texto->setObjectName(QStringLiteral("PainelTextoSql"));
    auto* lx = new QVBoxLayout(texto);
    lx->setContentsMargins(0, 0, 0, 0);
    auto* segunda = new QHBoxLayout;
    auto* gc = new QGroupBox(QStringLiteral(" Comando "), texto);
    auto* lc = new QHBoxLayout(gc);
    BitBtn10 = Botao(gc, QStringLiteral("BitBtn10"), QStringLiteral("Executar"));
    BitBtn11 = Botao(gc, QStringLiteral("BitBtn11"), QStringLiteral("Selecionar"));
    lc->addWidget(BitBtn10);
    lc->addWidget(BitBtn11);
    segunda->addWidget(gc);
    auto* ga = new QGroupBox(QStringLiteral(" Arquivo "), texto);
    auto* la = new QHBoxLayout(ga);
    BitBtn9 = Botao(ga, QStringLiteral("BitBtn9"), QStringLiteral("&Salvar"));
    BitBtn8 = Botao(ga, QStringLiteral("BitBtn8"), QStringLiteral("&Abrir"));
    la->addWidget(BitBtn9);
    la->addWidget(BitBtn8);
    segunda->addWidget(ga);
    segunda->addStretch(1);
    lx->addLayout(segunda);
    Memo1 = new QPlainTextEdit(texto);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    lx->addWidget(RotuloDe(texto, QStringLiteral("Texto SQL"), Memo1));
    lx->addWidget(Memo1, 1);
    lp->addLayout(topo);
    lp->addWidget(texto, 1);
    Liga(BitBtn6, this, [this] { BitBtn6Click(); });
    Liga(BitBtn7, this, [this] { BitBtn7Click(); });
    Liga(BitBtn10, this, [this] { BitBtn10Click(); });
    Liga(BitBtn11, this, [this] { BitBtn11Click(); });
    Liga(BitBtn9, this, [this] { BitBtn9Click(); });
    Liga(BitBtn8, this, [this] { BitBtn8Click(); });
    connect(ComboBox1, QOverload<int>::of(&QComboBox::activated), this,
            [this] { Protege([this] { ComboBox1Change(); }); });
    connect(ComboBox2, QOverload<int>::of(&QComboBox::activated), this,
            [this] { Protege([this] { ComboBox2Change(); }); });

    auto* lr = new QVBoxLayout(TabResultado);
    DBGrid1 = Grade(TabResultado, QStringLiteral("DBGrid1"));
    lr->addWidget(DBGrid1);
}

void TFrAjustaDb::constroiScript(QWidget* pagina) {
    auto* l = new QVBoxLayout(pagina);
    auto* barra = new QHBoxLayout;
    BitBtn12 = Botao(pagina, QStringLiteral("BitBtn12"), QStringLiteral("Ler"));
    BitBtn13 = Botao(pagina, QStringLiteral("BitBtn13"), QStringLiteral("Salvar"));
    BitBtn14 = Botao(pagina, QStringLiteral("BitBtn14"), QStringLiteral("Executar"));
    barra->addWidget(BitBtn12);
    barra->addWidget(BitBtn13);
    barra->addWidget(BitBtn14);
    barra->addStretch(1);
    l->addLayout(barra);
    Memo2 = new QPlainTextEdit(pagina);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    // One line of the box is one command, so wrapping is off: a long command shown on several rows
    // would look like several commands.
    Memo2->setLineWrapMode(QPlainTextEdit::NoWrap);
    l->addWidget(RotuloDe(pagina, QStringLiteral("Script (um comando por linha)"), Memo2));
    l->addWidget(Memo2, 1);
    Liga(BitBtn12, this, [this] { BitBtn12Click(); });
    Liga(BitBtn13, this, [this] { BitBtn13Click(); });
    Liga(BitBtn14, this, [this] { BitBtn14Click(); });
}

// ============================================================ components

void TFrAjustaDb::LigaComponentes() {
    // Nothing to do while the window is bound to the connection Db() returns now. This makes the
    // call cheap enough for every query accessor to go through it first.
    if (c_ && c_->db_ == &Db()) return;
    // The connection has changed. The grids let go of their sources before the components are
    // destroyed, since otherwise they would keep pointers to objects that no longer exist. The
    // queries are then built anew and closed, so the listings have to be opened again.
    if (c_) {
        for (ui::DBGrid* g : {DBGrid1, DBGrid2, DBGridGen, DBGridProc, DBGridTrig, DBGridNulos, DBGridChPrim,
                              DBGridChEstrang, DBGridIndices})
            g->setDataSource(nullptr);
        c_.reset();
    }
    c_ = std::make_unique<Componentes>(Db(), Tr());
    DBGrid1->setDataSource(&c_->ds);
    DBGrid2->setDataSource(&c_->dsDados);
    DBGridGen->setDataSource(&c_->dsGen);
    DBGridProc->setDataSource(&c_->dsProc);
    DBGridTrig->setDataSource(&c_->dsTrig);
    DBGridNulos->setDataSource(&c_->dsNulos);
    DBGridChPrim->setDataSource(&c_->dsChPrim);
    DBGridChEstrang->setDataSource(&c_->dsChEstrang);
    DBGridIndices->setDataSource(&c_->dsIndices);
}

// Selects a query by pointer to member after making sure the components exist for the current
// connection. The reference returned lasts until c_ is rebuilt, so take it afresh in each handler
// rather than storing it.
fb::Query& TFrAjustaDb::componente(fb::Query Componentes::*q) {
    LigaComponentes();
    return c_.get()->*q;
}

fb::Query& TFrAjustaDb::ibsql() { return componente(&Componentes::ibsql); }
fb::Query& TFrAjustaDb::qr() { return componente(&Componentes::qr); }
fb::Query& TFrAjustaDb::QrDados() { return componente(&Componentes::QrDados); }
fb::Query& TFrAjustaDb::qrgen() { return componente(&Componentes::qrgen); }
fb::Query& TFrAjustaDb::qrproc() { return componente(&Componentes::qrproc); }
fb::Query& TFrAjustaDb::qrtrig() { return componente(&Componentes::qrtrig); }
fb::Query& TFrAjustaDb::qrNulos() { return componente(&Componentes::qrNulos); }
fb::Query& TFrAjustaDb::qrChPrim() { return componente(&Componentes::qrChPrim); }
fb::Query& TFrAjustaDb::qrChEstrang() { return componente(&Componentes::qrChEstrang); }
fb::Query& TFrAjustaDb::QrIndices() { return componente(&Componentes::QrIndices); }

// ================================================================= entry

void TFrAjustaDb::Execute() {
    // These two checks come before the exit guard below exists, so an entry refused by either
    // leaves without running EncerraSaida. From the guard on, each way out runs it, an exception
    // included.
    if (!BancoDisponivel()) return;
    if (!AcessoManutencaoLiberado()) return;
    // Whatever the way out (an entry step refused, the window closed), the
    // window's own closing runs.
    struct Saida {
        TFrAjustaDb* w;
        // Destructors are noexcept by default, so an exception that got out of this one would end
        // the program, above all when it runs while another exception is on its way up. The
        // closing step is therefore called inside Protege.
        ~Saida() {
            Protege([this] { w->EncerraSaida(); });
        }
    } saida{this};
    PreparaEntrada();
    // Must come before the listings are opened: it attaches the grids, so that the queries opened
    // below show their rows in them.
    LigaComponentes();
    preencheListaTabelas(ListBox2);
    // The three fixed listings keep the rows they read while they stay open.
    // The engine marks a user's generator with 0 where older ones left the
    // flag empty: both are the user's.
    abreFixa(qrgen(), QStringLiteral("select * from RDB$GENERATORS WHERE RDB$SYSTEM_FLAG IS NULL OR RDB$SYSTEM_FLAG = 0"));
    abreFixa(qrproc(), QStringLiteral("select * from RDB$PROCEDURES"));
    abreFixa(qrtrig(), QStringLiteral("SELECT * FROM RDB$TRIGGERS WHERE RDB$SYSTEM_FLAG = 0"));
    AbreCamposNulos();
    AbreChavesPrimarias();
    AbreChavesEstrangeiras();
    AbreIndices();
    // MostraModal, when set, takes the place of exec(), so the window can be run without Qt's own
    // modal loop. Either way the exit guard is still alive during the call and closes things after
    // it returns.
    if (MostraModal)
        MostraModal();
    else
        exec();
}

// Leaves an open query as it is, so a second Execute on the same components shows the rows read
// the first time. Use abreMontada where the listing has to be current.
void TFrAjustaDb::abreFixa(fb::Query& q, const QString& sql) {
    if (q.Active()) return;
    q.setSql(sql);
    q.Open();
}

// Closes and reopens whatever the state, so the rows are read again at each call. The text is
// cleared first because the lines are appended to what SQL() already holds.
void TFrAjustaDb::abreMontada(fb::Query& q, const QStringList& linhas) {
    q.Close();
    q.SQL().clear();
    q.SQL() << linhas;
    q.Open();
}

// Lists the NOT NULL constraints by table. The outer join keeps a constraint that has no matching
// check row, with its trigger name null. Both tables have a RDB$CONSTRAINT_NAME column, so the
// second is renamed CHECK_NAME to be told apart in the result.
void TFrAjustaDb::AbreCamposNulos() {
    abreMontada(qrNulos(), {QStringLiteral("SELECT RDB$RELATION_CONSTRAINTS.RDB$RELATION_NAME,"),
                            QStringLiteral("RDB$CHECK_CONSTRAINTS.RDB$TRIGGER_NAME,"),
                            QStringLiteral("RDB$RELATION_CONSTRAINTS.RDB$CONSTRAINT_TYPE,"),
                            QStringLiteral("RDB$RELATION_CONSTRAINTS.RDB$CONSTRAINT_NAME,"),
                            QStringLiteral("RDB$CHECK_CONSTRAINTS.RDB$CONSTRAINT_NAME CHECK_NAME"),
                            QStringLiteral("FROM RDB$RELATION_CONSTRAINTS"),
                            QStringLiteral("LEFT OUTER JOIN RDB$CHECK_CONSTRAINTS"),
                            QStringLiteral("ON RDB$CHECK_CONSTRAINTS.RDB$CONSTRAINT_NAME = "
                                           "RDB$RELATION_CONSTRAINTS.RDB$CONSTRAINT_NAME"),
                            QStringLiteral("WHERE RDB$RELATION_CONSTRAINTS.RDB$CONSTRAINT_TYPE = 'NOT NULL'"),
                            QStringLiteral("ORDER BY RDB$RELATION_CONSTRAINTS.RDB$RELATION_NAME")});
}

namespace {
// Builds the listing for one type of key, with one row per column of the key: a primary key on two
// columns gives two rows with the same constraint name. tipo goes into the SQL as a quoted literal
// without escaping, which fits the two constants passed to it below; text from a user must not be
// sent this way.
QStringList LinhasChaves(const QString& tipo) {
    return {QStringLiteral("SELECT RDB$RELATION_CONSTRAINTS.RDB$RELATION_NAME,"),
            QStringLiteral("RDB$INDEX_SEGMENTS.RDB$FIELD_NAME,"),
            QStringLiteral("RDB$RELATION_CONSTRAINTS.RDB$CONSTRAINT_TYPE,"),
            QStringLiteral("RDB$RELATION_CONSTRAINTS.RDB$INDEX_NAME,"),
            QStringLiteral("RDB$RELATION_CONSTRAINTS.RDB$CONSTRAINT_NAME,"),
            QStringLiteral("RDB$INDEX_SEGMENTS.RDB$INDEX_NAME"),
            QStringLiteral("FROM RDB$RELATION_CONSTRAINTS"),
            QStringLiteral("LEFT OUTER JOIN RDB$INDEX_SEGMENTS"),
            QStringLiteral("ON RDB$INDEX_SEGMENTS.RDB$INDEX_NAME = RDB$RELATION_CONSTRAINTS.RDB$INDEX_NAME"),
            QStringLiteral("WHERE RDB$RELATION_CONSTRAINTS.RDB$CONSTRAINT_TYPE = '") + tipo + QLatin1Char('\''),
            QStringLiteral("ORDER BY RDB$RELATION_CONSTRAINTS.RDB$RELATION_NAME")};
}
}  // namespace

void TFrAjustaDb::AbreChavesPrimarias() { abreMontada(qrChPrim(), LinhasChaves(QStringLiteral("PRIMARY KEY"))); }

void TFrAjustaDb::AbreChavesEstrangeiras() {
    abreMontada(qrChEstrang(), LinhasChaves(QStringLiteral("FOREIGN KEY")));
}

void TFrAjustaDb::AbreIndices() {
    abreMontada(QrIndices(), {QStringLiteral("SELECT RDB$INDEX_NAME,"), QStringLiteral("RDB$RELATION_NAME,"),
                              QStringLiteral("RDB$UNIQUE_FLAG,"), QStringLiteral("RDB$INDEX_ID,"),
                              QStringLiteral("RDB$SYSTEM_FLAG"), QStringLiteral("FROM RDB$INDICES"),
                              QStringLiteral("WHERE RDB$SYSTEM_FLAG = 0")});
}

// ========================================================== closing, keys

void TFrAjustaDb::BitBtnRetornaClick() {
    // The second group of grids is released while the window is still open, before close() starts
    // the closing sequence and its question about unsaved text.
    LiberaGrades2();
    close();
}

// Escape goes straight to reject(), whatever modifier is held with it, since just the key is
// compared. Other keys keep QDialog's handling.
void TFrAjustaDb::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

// ======================================================== "Mostra Tabelas"

QString TFrAjustaDb::tabelaSelecionada(QListWidget* lista) const {
    // In Qt the current item is not necessarily a selected one, so both are checked. An empty
    // string means no table, and callers must test for it before building a statement with the
    // name.
    QListWidgetItem* item = lista->currentItem();
    if (!item || !item->isSelected()) return QString();
    return item->text().trimmed();
}

// Names are trimmed before sorting because catalogue columns can come padded with blanks. The last
// step clears the current row, so that a refreshed list has no table chosen; after a deletion the
// next press of a delete button then meets its "select first" message instead of acting on a
// neighbour.
void TFrAjustaDb::preencheListaTabelas(QListWidget* lista) {
    QStringList nomes;
    ListaTabelasDb(nomes);
    for (QString& n : nomes) n = n.trimmed();
    nomes.sort();
    lista->clear();
    lista->addItems(text::ItensParaJanela(nomes));
    lista->setCurrentRow(-1);
}

void TFrAjustaDb::Button1Click() {
    LigaComponentes();
    preencheListaTabelas(ListBox1);
}

void TFrAjustaDb::ListBox1DblClick() {
    const QString t = tabelaSelecionada(ListBox1);
    if (t.isEmpty()) {
        ui::dialogs().Message(QStringLiteral("nenhuma tabela presente nesta lista"));
        return;
    }
    // c_ is used directly on the next line, not through an accessor, so it has to be bound first.
    // The three calls after it then fill the index list, the data grid and the related objects for
    // the same table.
    LigaComponentes();
    Rotinasfirebird::PreencheGradeCamposTabela(c_->IBQuery1, t, StringGrid1);
    ListaIndices(t);
    AbreDadosTabela();
    AbreGenProcTabela(t);
}

// Reads the names in a local query on the module's transaction, leaving the shared queries and
// their grids alone. The cast gives the parameter a fixed type instead of the column's, and
// Firebird ignores trailing blanks in the comparison, so the trimmed name still matches a padded
// one. The heading goes in after the reading and is there even for a table without indexes.
void TFrAjustaDb::ListaNomesIndices(const QString& tabela, QStringList& nomes) {
    nomes.clear();
    fb::Query q(Db(), &Tr());
    q.SQL() << QStringLiteral("SELECT RDB$INDEX_NAME FROM RDB$INDICES")
            << QStringLiteral("WHERE RDB$RELATION_NAME = CAST(:TABELA AS VARCHAR(63))")
            << QStringLiteral("ORDER BY RDB$INDEX_NAME");
    q.ParamByName(QStringLiteral("TABELA")).setAsString(tabela);
    q.setUniDirectional(true);
    for (q.Open(); !q.Eof(); q.Next()) nomes << q.Fields(0).AsString().trimmed();
    nomes.insert(0, QStringLiteral("<<<< Indices do arquivo >>>>"));
}

void TFrAjustaDb::ListaIndices(const QString& tabela) {
    QStringList linhas;
    ListaNomesIndices(tabela, linhas);
    // The catalogue's reading of the table's indexes, the primary key by its
    // constraint whatever the index is called.
    const std::vector<fb::IndexInfo> indices = fb::catalog::Indices(Db(), tabela);
    // Below the plain names, each index adds a block of eight lines, numbered from 0. Its options
    // are gathered as bits before being turned into text: a unique descending index gives ixUnique
    // and ixDescending together.
    for (size_t n = 0; n < indices.size(); ++n) {
        const fb::IndexInfo& i = indices[n];
        unsigned opcoes = 0;
        if (i.primary) opcoes |= Rotinasgerais::ixPrimary;
        if (i.unique) opcoes |= Rotinasgerais::ixUnique;
        if (i.descending) opcoes |= Rotinasgerais::ixDescending;
        linhas << QStringLiteral("indice ") + QString::number(n) << QStringLiteral("Nome: ") + i.name
               << QStringLiteral("Campos: ") + i.fields.join(QLatin1Char(';'))
               << QStringLiteral("Opções: ") + Rotinasgerais::TextoOpcoesIndice(opcoes)
               << QStringLiteral("Expressão: ") << QStringLiteral("Origem: ")
               << QStringLiteral("-----------------------") << QStringLiteral(" ");
    }
    LBoxIndices->clear();
    LBoxIndices->addItems(text::ItensParaJanela(linhas));
}

void TFrAjustaDb::AbreDadosTabela(const QString& ordem) {
    // Takes the table from the list itself, so a sort by column title reloads whatever is selected
    // at that moment. With nothing selected it returns before closing the query, and the rows on
    // the screen stay.
    const QString t = tabelaSelecionada(ListBox1);
    if (t.isEmpty()) return;
    fb::Query& q = QrDados();
    q.Close();
    q.SQL().clear();
    q.SQL() << QStringLiteral("select * from ") + t;
    if (!ordem.isEmpty()) q.SQL() << QStringLiteral("ORDER BY ") + ordem;
    // Only the first rows are read here; the grid fetches the others as it
    // scrolls, so a large table opens at once.
    q.Open();
    if (bancoApl_) Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid2, 300);
}

void TFrAjustaDb::DBGrid2TitleClick(int coluna) {
    // Sorting by a click on a title works in the bancoApl_ form of the window, and needs a table
    // already open. c_ is tested first because the grid can be clicked before any components were
    // bound.
    if (!bancoApl_ || !c_ || !c_->QrDados.Active()) return;
    // A grid column's position need not be its field's position in the query, so the model
    // translates it; a negative answer means no field stands behind that column. The table is then
    // read again with ORDER BY on that field, in ascending order.
    const int campo = DBGrid2->queryModel()->FieldIndexOf(coluna);
    if (campo < 0) return;
    AbreDadosTabela(c_->QrDados.FieldDefs(campo).name);
}

void TFrAjustaDb::LiberaComandosTabela() {
    // Frees a table before it is dropped, working from the outside in: the queries that may read
    // it are closed, then the grids released, then idle statements dropped, and the transaction is
    // ended last. Firebird refuses to drop an object that is in use, and an open statement or
    // transaction counts as use. Note that the commit also makes permanent whatever was pending on
    // the module's transaction.
    LigaComponentes();
    for (fb::Query* q : {&c_->QrDados, &c_->IBQuery1, &c_->qr, &c_->ibsql}) q->Close();
    LiberaGrades2();
    Db().ReleaseIdleStatements();
    // A transaction keeps the tables its statements read in use until it
    // ends (a retaining commit does not end it): the module's transaction is
    // committed and started again. Queries still open on it keep their rows.
    fb::Transaction& tr = Tr();
    if (tr.InTransaction()) {
        tr.Commit();
        tr.StartTransaction();
    }
}

// Runs the commands as one unit, so that a refusal leaves everything in place. ListaComandos is
// replaced, not extended, each time a command is reported, and so ends up holding the last one. An
// error is thrown again with the table's name and the statement that nothing was dropped, so
// callers reach their success message just when this returns.
void TFrAjustaDb::excluiEmUmaUnidade(const QString& tabela, const QStringList& comandos) {
    LiberaComandosTabela();
    ConfirmaTransacao();
    try {
        Rotinasfirebird::ExecutaEmTransacaoUnica(Db(), comandos, kEsperaExclusao, [this](const QString& c) {
            ListaComandos.clear();
            ListaComandos << c;
        });
    } catch (const std::exception& e) {
        throw Rotinasgerais::Erro(QStringLiteral("a tabela ") + tabela +
                                  QStringLiteral(" não foi excluída (nada foi excluído): ") +
                                  consulta::TextoDoErro(e));
    }
}

// Works out the names in a chain, the generator's from the table's and the procedure's from the
// generator's, and gives a command for each object that exists. The order matters: the procedure
// goes before the generator, since one that uses the generator would keep it from being dropped. A
// table with a generator and no procedure yields two commands, the generator's and then the
// table's.
QStringList TFrAjustaDb::ComandosExclusao(fb::Query& q, const QString& tabela) {
    const QString gen = Rotinasfirebird::NomeGenerator(tabela);
    const QString proc = Rotinasfirebird::NomeProcedure(gen);
    QStringList comandos;
    if (Rotinasfirebird::ExisteProcedure(q, proc)) comandos << QStringLiteral("DROP PROCEDURE ") + proc;
    if (Rotinasfirebird::ExisteGenerator(q, gen)) comandos << QStringLiteral("DROP GENERATOR ") + gen;
    if (Rotinasfirebird::ExisteTabela(q, tabela)) comandos << QStringLiteral("DROP TABLE ") + tabela;
    return comandos;
}

QStringList TFrAjustaDb::ExcluiTabProcGen(const QString& tabela) {
    const QStringList comandos = ComandosExclusao(ibsql(), tabela);
    // With none of the three found, it returns before LiberaComandosTabela runs, so open queries
    // and the module's transaction are not disturbed.
    if (comandos.isEmpty()) return comandos;

    // All three or none: a table the engine refuses to drop keeps its
    // generator and procedure.
    excluiEmUmaUnidade(tabela, comandos);
    return comandos;
}

void TFrAjustaDb::BitBtn3Click() {
    const QString t = tabelaSelecionada(ListBox1);
    if (t.isEmpty()) {
        ui::dialogs().Message(NaoSelecionada());
        return;
    }
    // Three questions in a row, the last showing the exact command, and a "no" to any of them
    // leaves without a change. An exception from the drop skips both the message and the refresh,
    // so the list still shows the table that remains.
    if (!Rotinasgerais::Pergunta(QStringLiteral("exclui a tabela ") + t)) return;
    if (!Rotinasgerais::Pergunta(QStringLiteral(" tem certeza de que quer perder todos os dados da tabela ") + t))
        return;
    const QString comando = QStringLiteral("drop table ") + t;
    if (!Rotinasgerais::Pergunta(comando + QLatin1Char('\n'))) return;
    excluiEmUmaUnidade(t, {comando});
    ui::dialogs().Message(QStringLiteral("Pronto. Está consumada a exclusão da tabela ") + t);
    Button1Click();
}

void TFrAjustaDb::BitBtn15Click() {
    const QString t = tabelaSelecionada(ListBox1);
    if (t.isEmpty()) {
        ui::dialogs().Message(NaoSelecionada());
        return;
    }
    if (!Rotinasgerais::Pergunta(QStringLiteral("exclui a tabela ") + t + QStringLiteral(" e o correspondente gen/proc")))
        return;
    if (!Rotinasgerais::Pergunta(QStringLiteral(" tem certeza de que quer perder todos os dados da tabela ") + t))
        return;
    // Throws when the engine refuses the drop, which keeps the message and the refresh below from
    // running. The refreshed list comes back with nothing selected.
    ExcluiTabProcGen(t);
    ui::dialogs().Message(QStringLiteral("Pronto. Está consumada a exclusão da tabela ") + t);
    Button1Click();
}

// Shares the action of Button2, so the result appears in ValueListEditor1 on the generators page.
void TFrAjustaDb::ButtonAbreDadosClick() { Button2Click(); }

// ==================================================== generators, procedures

void TFrAjustaDb::Button2Click() {
    // qr also feeds DBGrid1 through its data source, so opening it here replaces the rows of the
    // last "Selecionar" on the RESULTADO page. Button5Click has the same effect.
    fb::Query& q = qr();
    q.Close();
    q.setSql(QStringLiteral("select * from RDB$GENERATORS WHERE RDB$SYSTEM_FLAG = 0"));
    q.Open();
    // The names are unique: each press shows the list afresh instead of
    // listing every generator again below the last press's.
    ValueListEditor1->setRowCount(0);
    for (q.First(); !q.Eof(); q.Next()) {
        const int r = ValueListEditor1->rowCount();
        ValueListEditor1->insertRow(r);
        ValueListEditor1->setItem(r, 0, new QTableWidgetItem(text::TextoParaJanela(q.FieldByName(QStringLiteral("RDB$GENERATOR_NAME")).AsString().trimmed())));
        ValueListEditor1->setItem(r, 1, new QTableWidgetItem(QStringLiteral("xx")));
    }
}

void TFrAjustaDb::BitBtn4Click() { ui::dialogs().Message(QStringLiteral("em elaboração")); }

void TFrAjustaDb::BitBtn5Click() { ui::dialogs().Message(QStringLiteral("em elaboração")); }

void TFrAjustaDb::ListBox2DblClick() {
    const QString t = tabelaSelecionada(ListBox2);
    if (t.isEmpty()) {
        ui::dialogs().Message(QStringLiteral("nenhuma tabela selecionada"));
        return;
    }
    const QString g = Rotinasfirebird::NomeGenerator(t);
    // Asked before anything is filled in, because the statement below names the generator and
    // would fail without it. In the missing case the labels are still set, since Button4Click
    // takes the table to create for from LbNomeTab, and the value fields are emptied so that no
    // number from the previous table remains.
    if (!Rotinasfirebird::ExisteGenerator(ibsql(), g)) {
        // The table is named for "Cria"; nothing is proposed.
        LbNomeTab->setText(text::TextoParaJanela(t));
        LbNomeGen->setText(text::TextoParaJanela(g));
        Edit1->clear();
        Edit2->clear();
        Edit3->clear();
        ui::dialogs().Message(QStringLiteral("não existe generator para esta tabela"));
        return;
    }
    LbNomeTab->setText(text::TextoParaJanela(t));
    LbNomeGen->setText(text::TextoParaJanela(g));
    Edit1->setText(QString::number(MaxCodigo(t)));
    // Proposes the table's highest key as the new value; the user may change it before pressing
    // Button3.
    Edit3->setText(Edit1->text());
    // Reads the generator by adding 0 to it, which returns the current value without using up a
    // number. The name is in double quotes, so its case must match the catalogue's. ParamCheck is
    // off while the block is prepared and back on afterwards, because this query is shared with
    // other handlers.
    fb::Query& s = ibsql();
    s.Close();
    s.ParamCheck = false;
    s.SQL().clear();
    s.SQL() << QStringLiteral("EXECUTE BLOCK RETURNS (rt BIGINT) AS") << QStringLiteral("BEGIN")
            << QStringLiteral("  rt = gen_id(\"%1\", 0);").arg(g) << QStringLiteral("  SUSPEND;")
            << QStringLiteral("END");
    s.Open();
    // A placeholder that stays in the field if the block returns no row; otherwise the next line
    // replaces it with the value read.
    Edit2->setText(QStringLiteral("nihil"));
    if (!s.Eof()) Edit2->setText(QString::number(s.Fields(0).AsInt64()));
    s.Close();
    s.ParamCheck = true;
    ConfirmaTransacao();
}

void TFrAjustaDb::Button3Click() {
    if (Edit3->text().isEmpty()) {
        ui::dialogs().Message(QStringLiteral("dê duplo clique na tabela ao lado"));
        return;
    }
    bool ok = false;
    // The whole trimmed text has to be a 64-bit integer: "12a" or a number out of range stops here
    // with an error, before the database is touched.
    const qint64 n = Edit3->text().trimmed().toLongLong(&ok);
    if (!ok) throw Rotinasgerais::Erro(QStringLiteral("'") + Edit3->text() + QStringLiteral("' não é um valor inteiro válido"));
    // The table is the one last double-clicked, not the row now selected: selecting another row
    // without a double click does not change what is updated.
    const QString t = LbNomeTab->text();
    // Below the highest key, keys already in the table would be handed out
    // again.
    const qint64 maior = MaxCodigo(t);
    // For a table whose highest CODIGO is 250 and a value of 100, the question says that keys 101
    // to 250 would be handed out again. A value equal to the highest key raises no question, since
    // the next key would be 251. Refusing leaves the generator as it was.
    if (n < maior &&
        !Rotinasgerais::Pergunta(QStringLiteral("o valor %1 é menor que o maior CODIGO da tabela %2 (%3): as chaves de "
                                                "%4 a %3 seriam entregues de novo. Atualiza assim mesmo")
                                     .arg(n)
                                     .arg(t)
                                     .arg(maior)
                                     .arg(n + 1)))
        return;
    Rotinasfirebird::AcertaGenerator(ibsql(), t, n);
    Edit2->setText(QString::number(n));
    ui::dialogs().Message(QStringLiteral("Novo valor do generator: ") + QString::number(n));
}

void TFrAjustaDb::Button4Click() {
    const QString t = LbNomeTab->text();
    if (t.isEmpty()) {
        ui::dialogs().Message(QStringLiteral("dê duplo clique na tabela ao lado"));
        return;
    }
    // In a transaction of its own: the module's transaction, and every query
    // open on it, goes on untouched.
    fb::Transaction tr(Db());
    tr.StartTransaction();
    try {
        fb::Query q(Db(), &tr);
        Rotinasfirebird::CriaGenerator_Procedure2(q, t, ChaveLarga(t));
        q.Close();
        // The transaction is tested before it is ended, here and in the catch, which covers the
        // case where the routine called above has already ended it. The query is closed first so
        // that no open statement stands on the transaction at commit.
        if (tr.InTransaction()) tr.Commit();
    } catch (const std::exception& e) {
        if (tr.InTransaction()) tr.Rollback();
        // The failure is told here and not thrown on, so the window goes on as before; the return
        // keeps the success message from following.
        ui::dialogs().Message(QStringLiteral("Erro na criação do generator: ") + consulta::TextoDoErro(e));
        return;
    }
    ui::dialogs().Message(QStringLiteral("ok, generator criado"));
}

void TFrAjustaDb::Button5Click() {
    fb::Query& q = qr();
    q.Close();
    q.setSql(QStringLiteral("select * from RDB$PROCEDURES"));
    q.Open();
    ListBox3->clear();
    for (q.First(); !q.Eof(); q.Next())
        ListBox3->addItem(text::TextoParaJanela(q.FieldByName(QStringLiteral("RDB$PROCEDURE_NAME")).AsString().trimmed()));
}

// =========================================================== "Executa SQL"

void TFrAjustaDb::BitBtn6Click() {
    // Same names in the same order as the table lists, read anew at each press. Selecting the
    // first entry from code does not run ComboBox1Change, which answers the user's own choice.
    QStringList nomes;
    ListaTabelasDb(nomes);
    for (QString& n : nomes) n = n.trimmed();
    nomes.sort();
    ComboBox1->clear();
    ComboBox1->addItems(nomes);  // janela: nomes do catálogo do banco, de até 63 caracteres
    if (ComboBox1->count() > 0) ComboBox1->setCurrentIndex(0);
}

void TFrAjustaDb::ComboBox1Change() {
    const QString t = ComboBox1->currentText();
    // Emptied before the test, so that the fields of the previous table do not stay beside an
    // empty choice.
    ComboBox2->clear();
    if (t.isEmpty()) return;
    fb::Query q(Db(), &Tr());
    q.SQL() << QStringLiteral("SELECT RDB$FIELD_NAME FROM RDB$RELATION_FIELDS")
            << QStringLiteral("WHERE RDB$RELATION_NAME = CAST(:TABELA AS VARCHAR(63))")
            << QStringLiteral("ORDER BY RDB$FIELD_NAME");
    q.ParamByName(QStringLiteral("TABELA")).setAsString(t);
    q.setUniDirectional(true);
    QStringList campos;
    for (q.Open(); !q.Eof(); q.Next()) campos << q.Fields(0).AsString().trimmed();
    ComboBox2->addItems(campos);  // janela: nomes do catálogo do banco, de até 63 caracteres
    // Put in after the sorted field names so that it stands at index 0, the position
    // ComboBox2Change checks before treating a choice as the whole list.
    ComboBox2->insertItem(0, QStringLiteral("todos os campos"));
    ComboBox2->setCurrentIndex(0);
}

void TFrAjustaDb::BitBtn7Click() {
    if (ComboBox1->currentText().isEmpty()) {
        ui::dialogs().Message(QStringLiteral("faltou preencher nome de tabelas. clique no botão ao lado"));
        return;
    }
    AcrescentaLinha(Memo1, ComboBox1->currentText());
}

void TFrAjustaDb::ComboBox2Change() {
    if (ComboBox2->currentText().isEmpty()) {
        ui::dialogs().Message(QStringLiteral("faltou preencher nome de tabelas. clique no botão ao lado"));
        return;
    }
    // Index and text are both compared, so a field that happened to bear the same words further
    // down the list is not mistaken for this entry. Fields CODIGO and NOME add the lines "CODIGO,"
    // and "NOME,". They are gathered first and written to the box once, instead of rewriting it
    // for every field.
    if (ComboBox2->currentIndex() == 0 && ComboBox2->currentText() == QLatin1String("todos os campos")) {
        QStringList l = LinhasDe(Memo1);
        for (int i = 0; i < ComboBox2->count(); ++i)
            if (ComboBox2->itemText(i) != QLatin1String("todos os campos")) l << ComboBox2->itemText(i) + QLatin1Char(',');
        PoeLinhas(Memo1, l);
        return;
    }
    AcrescentaLinha(Memo1, ComboBox2->currentText());
}

void TFrAjustaDb::BitBtn10Click() {
    fb::Query& s = ibsql();
    s.Close();
    // With ParamCheck on, a colon in the typed text, as in a block with variables, would be taken
    // for a parameter that nobody fills. ibsql is shared, so the setting is put back both after
    // success and in the catch, which then passes the error on with the transaction not confirmed.
    s.ParamCheck = false;
    s.SQL().clear();
    s.SQL() << LinhasDe(Memo1);
    try {
        s.ExecSQL();
        s.Close();
    } catch (...) {
        s.Close();
        s.ParamCheck = true;
        throw;
    }
    s.ParamCheck = true;
    // What the command did is made permanent here, not at some later commit.
    ConfirmaTransacao();
    ui::dialogs().Message(QStringLiteral("ok, comando executado"));
}

// Opens the typed query in qr, whose data source feeds DBGrid1. The page changes after Open
// succeeds, so a statement with an error leaves the user on the text to correct it.
void TFrAjustaDb::BitBtn11Click() {
    fb::Query& q = qr();
    q.Close();
    q.ParamCheck = false;
    q.SQL().clear();
    q.SQL() << LinhasDe(Memo1);
    q.Open();
    PageControl5->setActivePage(TabResultado);
}

QString TFrAjustaDb::pastaDialogos() {
    // The folder is asked for at first use and then kept, so the open and save dialogs of this
    // window start in the same place.
    if (pastaDialogos_.isEmpty()) pastaDialogos_ = Rotinasgerais::PastaTmp();
    return pastaDialogos_;
}

// Returns false when the dialog is cancelled, with linhas untouched. A refused file throws from
// LeArquivoTexto before the assignment, so in both cases the caller's text box keeps what it had.
// A remark about a file that was accepted is shown before the text goes in.
bool TFrAjustaDb::escolheAbrir(const QString& filtro, QStringList& linhas) {
    const QString arquivo = ui::dialogs().OpenFile(QStringLiteral("Abrir"), pastaDialogos(), filtro);
    if (arquivo.isEmpty()) return false;
    QString aviso;
    linhas = LeArquivoTexto(arquivo, &aviso);
    if (!aviso.isEmpty()) ui::dialogs().Message(aviso);
    return true;
}

QString TFrAjustaDb::escolheSalvar(const QString& filtro) {
    return ui::dialogs().SaveFile(QStringLiteral("Salvar"), pastaDialogos(), QString(), filtro);
}

void TFrAjustaDb::BitBtn9Click() {
    // The text is read before the dialog opens, so a box whose text cannot be given back whole is
    // dealt with before the user is asked for a name.
    const QStringList linhas = LinhasDe(Memo1);
    QString arquivo = escolheSalvar(kFiltroSql);
    if (arquivo.isEmpty()) return;
    // Completes a name typed without an extension: "ajuste" becomes "ajuste.sql", while
    // "ajuste.txt" stays as it is.
    if (QFileInfo(arquivo).suffix().isEmpty()) arquivo += QStringLiteral(".sql");
    GravaArquivoTexto(linhas, arquivo);
    // Marked as saved after the file is written. If the writing throws, this line is not reached
    // and the text is still asked about on the way out.
    registros::MarcaPreenchido(Memo1);
    ui::dialogs().Message(QStringLiteral("texto salvo em ") + arquivo);
}

void TFrAjustaDb::BitBtn8Click() {
    QStringList l;
    if (!escolheAbrir(kFiltroSql, l)) return;
    PoeLinhas(Memo1, l);
    // What the file holds is no typing to ask for.
    registros::MarcaPreenchido(Memo1);
}

// ========================================================= "EXECUTA SCRIPT"

void TFrAjustaDb::BitBtn12Click() {
    QStringList l;
    if (!escolheAbrir(kFiltroScript, l)) return;
    PoeLinhas(Memo2, l);
    registros::MarcaPreenchido(Memo2);
}

void TFrAjustaDb::BitBtn13Click() {
    // The same sequence as for Memo1, with the mark again after the writing, so that a failed save
    // leaves the script as unsaved work.
    const QStringList linhas = LinhasDe(Memo2);
    const QString arquivo = escolheSalvar(kFiltroScript);
    if (arquivo.isEmpty()) return;
    GravaArquivoTexto(linhas, arquivo);
    registros::MarcaPreenchido(Memo2);
}

void TFrAjustaDb::BitBtn14Click() {
    const QStringList linhas = LinhasDe(Memo2);
    // At least 1, because a Qt progress bar whose range is 0 to 0 turns into a busy indicator with
    // no position.
    const int total = std::max<int>(int(linhas.size()), 1);
    ProgressBar1->setRange(0, total);
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    // The script runs without the event loop, so each move of the bar is
    // painted at once, which takes longer than a short statement: the bar
    // moves by twentieths of the script and at its last line. A failure
    // leaves it at the last line done.
    const int passo = std::max(1, total / 20);
    // Captured by reference in the progress callback, so the catch block knows the last line
    // reported even when the bar itself had not moved to it.
    int feita = 0;
    int executados = 0;
    try {
        // A run killed after a change of structure is said at the next one.
        executados = Rotinasfirebird::ExecutaScriptRetomavel(
            ibsql(), Rotinasfirebird::IdentificaScript(QStringLiteral("EXECUTA SCRIPT"), linhas), linhas,
            [this, passo, total, &feita](int i) {
                feita = i;
                if (i % passo == 0 || i + 1 == total) ProgressBar1->setValue(i);
            });
    } catch (...) {
        ProgressBar1->setValue(feita);
        throw;
    }
    // A negative count is taken as a script that was not run: the bar is reset and hidden and no
    // success message is shown. Zero or more goes on to the message.
    if (executados < 0) {
        ProgressBar1->setValue(0);
        ProgressBar1->hide();
        return;
    }
    ui::dialogs().Message(QStringLiteral("ok, comandos executados"));
    ProgressBar1->setValue(0);
    ProgressBar1->hide();
}
