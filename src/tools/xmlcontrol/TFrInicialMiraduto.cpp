/*
 * Runs the main window of the program: choosing a host and opening the database, the activities
 * menu, importing XML files from folders, and stripping a file name prefix. The pages sit in one
 * PageControl1 and handlers move between them by index, so the order in which pages are added is
 * part of the logic. Actions that live elsewhere come in through Liga as a set of functions, and
 * the buttons are enabled by which of them are set. The database module, the settings object and
 * ServicoAtual are shared state; the normal path opens the database on the host page before
 * anything else uses it. Closing passes through closeEvent, which may refuse before the connection
 * is shut.
 */
#include "tools/xmlcontrol/ControlesMiraduto.h"
#include "tools/xmlcontrol/TFrInicialMiraduto.h"

#include "common/CadastroPagina.h"
#include "common/Geralbrevanton_4.h"
#include "common/RotuloCaminho.h"
#include "common/IniAplicacao.h"
#include "common/ProtegeJanela.h"
#include "common/Rotinasgerais.h"
#include "fb/Query.h"
#include "ini/IniFile.h"
#include "tools/xmlcontrol/Classe_tinfservico.h"
#include "tools/xmlcontrol/Geralmiraduto.h"
#include "tools/xmlcontrol/Rotinasimportaxml.h"
#include "tools/xmlcontrol/TFrExibeNfe.h"
#include "tools/xmlcontrol/TFrMiraduto.h"
#include "tools/xmlcontrol/Tdmdb.h"
#include "tools/xmlcontrol/Tdmarquivos.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/ItensNaJanela.h"
#include "text/TextoNaJanela.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace miraduto {

TFrInicialMiraduto* FrInicialMiraduto = nullptr;

namespace {
using controles::Botao;
// Section and key names of the settings, plus the default host. Changing one of the section or key
// texts means values already saved are no longer found.
const QString kOutros = QStringLiteral("OUTROS");
const QString kHost = QStringLiteral("HOST");
const QString kLocalhost = QStringLiteral("LOCALHOST");
const QString kDiretorios = QStringLiteral("DIRETORIOS");

// Makes a named page without a parent; the caller then hands it to a page control.
QWidget* Pagina(const char* nome) {
    auto* w = new QWidget;
    w->setObjectName(QLatin1String(nome));
    return w;
}
}  // namespace

QString NomeArquivoIniMiraduto() {
    return MontaCaminho(Rotinasgerais::DiretorioAplicacao(), QStringLiteral("Miraduto.cfg"));
}

// The order of the steps matters. The settings object comes first because the host page reads from
// it, the inner page controls come before constroiPaginaImportacao, which adds to one of them, and
// atualizaBotoes comes last because it touches buttons the page builders create.
TFrInicialMiraduto::TFrInicialMiraduto(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("FrInicialMiraduto"));
    // The one settings object of the run: every read and write of the
    // settings goes through it.
    ini_ = std::make_unique<ini::IniFile>(NomeArquivoIniMiraduto());
    // Lends the object to the rest of the program through the global pointer; ownership stays with
    // ini_.
    IniAplicacao = ini_.get();

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    PageControl1 = new ui::PageControl(central);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(PageControl1);
    setCentralWidget(central);

    TabSheet1 = Pagina("TabSheet1");
    TabSheet2 = Pagina("TabSheet2");
    TabSheet3 = Pagina("TabSheet3");
    TabSheet4 = Pagina("TabSheet4");
    TabSheet5 = Pagina("TabSheet5");
    TabSheet6 = Pagina("TabSheet6");
    TabSheet7 = Pagina("TabSheet7");
    // The position here is the index used by setActivePageIndex: 0 host, 1 activities, 2 the page
    // Button2Click opens, 4 folder import, 5 prefix removal. A page inserted in between shifts
    // every later one.
    PageControl1->addPage(TabSheet1, QStringLiteral("TabSheet1"));
    PageControl1->addPage(TabSheet2, QStringLiteral("TabSheet2"));
    PageControl1->addPage(TabSheet3, QStringLiteral("TabSheet3"));
    PageControl1->addPage(TabSheet4, QStringLiteral("TabSheet4"));
    PageControl1->addPage(TabSheet5, QStringLiteral("TabSheet5"));
    PageControl1->addPage(TabSheet6, QStringLiteral("TabSheet6"));
    PageControl1->addPage(TabSheet7, QStringLiteral("TabSheet7"));
    constroiPaginaHost();
    constroiPaginaAtividades();
    constroiPaginaRetiraImp();
    // The folder choice is a replaceable function. It returns false when there is no dialog or the
    // choice was not confirmed, and then leaves the output argument alone.
    EscolhePasta = [](const QString& inicio, QString& escolhida) {
        if (!FrDlgDiretorioMiraduto || !FrDlgDiretorioMiraduto->Execute(inicio)) return false;
        escolhida = FrDlgDiretorioMiraduto->Diretorio();
        return true;
    };

    // The page controls of the folder import and consultation pages.
    auto* l5 = new QVBoxLayout(TabSheet5);
    PageControlTab5 = new ui::PageControl(TabSheet5);
    PageControlTab5->setObjectName(QStringLiteral("PageControlTab5"));
    l5->addWidget(PageControlTab5);
    auto* l7 = new QVBoxLayout(TabSheet7);
    PageControlTab7 = new ui::PageControl(TabSheet7);
    PageControlTab7->setObjectName(QStringLiteral("PageControlTab7"));
    PageControlTab7_2 = new ui::PageControl(TabSheet7);
    PageControlTab7_2->setObjectName(QStringLiteral("PageControlTab7_2"));
    l7->addWidget(PageControlTab7);
    l7->addWidget(PageControlTab7_2);
    for (ui::PageControl* p : {PageControl1, PageControlTab5, PageControlTab7, PageControlTab7_2})
        Rotinasgerais::EscondeAbas(p);
    // Must follow the creation of PageControlTab5, to which it adds its two pages.
    constroiPaginaImportacao();

    Panel0 = new QLabel(statusBar());
    Panel0->setObjectName(QStringLiteral("Panel0"));
    Panel0->setMinimumWidth(250);
    // The database's path: elided in the middle, whole in the tooltip.
    Panel1 = new RotuloCaminho(statusBar());
    Panel1->setObjectName(QStringLiteral("Panel1"));
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->addWidget(Panel0);
    statusBar()->addWidget(Panel1, 1);

    // Key preview: the window sees the keys of its controls first.
    qApp->installEventFilter(this);

    atualizaBotoes();
}

// The query is dropped explicitly, ahead of the other members. The global pointer is cleared only
// when it still refers to this window's settings, since ini_ is freed right after this body and
// the pointer would otherwise dangle.
TFrInicialMiraduto::~TFrInicialMiraduto() {
    qr_.reset();
    if (IniAplicacao == ini_.get()) IniAplicacao = nullptr;
}

void TFrInicialMiraduto::constroiPaginaHost() {
    auto* l = new QVBoxLayout(TabSheet1);
    GroupBox1 = new QGroupBox(QStringLiteral("Abre Banco de Dados "), TabSheet1);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* g = new QHBoxLayout(GroupBox1);
    Label1 = new QLabel(QStringLiteral("host"), GroupBox1);
    Label1->setObjectName(QStringLiteral("Label1"));
    ComboBox1 = new QComboBox(GroupBox1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    // A host typed by hand can be used but is not added to the list.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->setMinimumWidth(250);
    Label1->setBuddy(ComboBox1);
    // The LAN server of the installation first (left out while the setting
    // is empty), this machine second.
    const QString rede = IniAplicacao->ReadString(kOutros, QStringLiteral("HOST_REDE"), QString()).trimmed();
    // With HOST_REDE set to SRV1 the list reads SRV1, LOCALHOST; with the setting blank it holds
    // LOCALHOST alone.
    if (!rede.isEmpty()) ComboBox1->addItem(text::TextoParaJanela(rede));
    ComboBox1->addItem(text::TextoParaJanela(kLocalhost));
    // Only a starting choice: FormShow moves it to the host saved last when that host is in the
    // list.
    ComboBox1->setCurrentIndex(0);
    Button4 = new QPushButton(QStringLiteral("Abre"), GroupBox1);
    Button4->setObjectName(QStringLiteral("Button4"));
    // Qt acts on default buttons in dialogs, and this is a main window, so Enter in the box also
    // needs the connection made at the end.
    Button4->setDefault(true);
    g->addWidget(Label1);
    g->addWidget(ComboBox1);
    g->addWidget(Button4);
    g->addStretch();
    l->addWidget(GroupBox1);
    // The way out of the program, as Esc is.
    auto* encerra = new QPushButton(QStringLiteral("Encerra&r"), TabSheet1);
    encerra->setObjectName(QStringLiteral("BitBtnEncerraHost"));
    l->addWidget(encerra, 0, Qt::AlignLeft);
    connect(encerra, &QPushButton::clicked, this, &QWidget::close);
    l->addStretch();
    connect(Button4, &QPushButton::clicked, this, [this] { protege([this] { Button4Click(); }); });
    // Enter in the host box presses the default button.
    connect(ComboBox1->lineEdit(), &QLineEdit::returnPressed, Button4, &QPushButton::click);
}

void TFrInicialMiraduto::constroiPaginaAtividades() {
    auto* l = new QVBoxLayout(TabSheet2);
    GroupBox2 = new QGroupBox(QStringLiteral(" ATIVIDADES "), TabSheet2);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto* g = new QGridLayout(GroupBox2);
    Button16 = Botao(GroupBox2, "Button16", QStringLiteral("Consultas ao Banco de Dados"));
    Button6 = Botao(GroupBox2, "Button6", QStringLiteral("Controla XMLs"));
    Button11 = Botao(GroupBox2, "Button11", QStringLiteral("Importa XML´s da pasta"));
    Button9 = Botao(GroupBox2, "Button9", QStringLiteral("Baixa todos os xmls"));
    Button2 = Botao(GroupBox2, "Button2", QStringLiteral("Tipos arquivos XMLs"));
    Button15 = Botao(GroupBox2, "Button15", QStringLiteral("Retira \"imp_\" do nome do arq"));
    Button1 = Botao(GroupBox2, "Button1", QStringLiteral("Ajusta db"));
    // Four buttons to a row: k = 3 lands in row 0, column 3, k = 4 starts row 1, and the seventh
    // button (k = 6) ends in row 1, column 2.
    int k = 0;
    for (QPushButton* b : {Button16, Button6, Button11, Button9, Button2, Button15, Button1}) {
        b->setMinimumWidth(220);
        g->addWidget(b, k / 4, k % 4);
        ++k;
    }
    l->addWidget(GroupBox2);

    GroupBox3 = new QGroupBox(QStringLiteral(" DADOS DA EMPRESA / ESTABELECIMENTO / EXERCÍCIO SELECIONADOS "), TabSheet2);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    auto* g3 = new QVBoxLayout(GroupBox3);
    StringGrid2 = new QTableWidget(GroupBox3);
    StringGrid2->setObjectName(QStringLiteral("StringGrid2"));
    StringGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid2->horizontalHeader()->hide();
    StringGrid2->verticalHeader()->hide();
    Button12 = Botao(GroupBox3, "Button12", QStringLiteral("Define Contribuinte"));
    auto* barra = new QHBoxLayout;
    barra->addWidget(Button12);
    barra->addStretch();
    // The way out of the program, as Esc is.
    auto* encerra = new QPushButton(QStringLiteral("Encerra&r"), GroupBox3);
    encerra->setObjectName(QStringLiteral("BitBtnEncerraAtividades"));
    barra->addWidget(encerra);
    connect(encerra, &QPushButton::clicked, this, &QWidget::close);
    g3->addLayout(barra);
    g3->addWidget(StringGrid2, 1);
    g3->addStretch();
    l->addWidget(GroupBox3, 1);

    connect(Button6, &QPushButton::clicked, this, [this] { protege([this] { Button6Click(); }); });
    connect(Button12, &QPushButton::clicked, this, [this] { protege([this] { Button12Click(); }); });
    connect(Button1, &QPushButton::clicked, this, [this] { protege([this] { Button1Click(); }); });
    connect(Button2, &QPushButton::clicked, this, [this] { protege([this] { Button2Click(); }); });
    // Connects a button to a member of Ligacoes, not to the function it holds now. The set is
    // still empty while the window is built, so the function is looked up at each click, and an
    // unset one makes the click do nothing.
    const auto liga = [this](QPushButton* b, std::function<void()> Ligacoes::*acao) {
        connect(b, &QPushButton::clicked, this, [this, acao] {
            protege([this, acao] {
                if (ligacoes_.*acao) (ligacoes_.*acao)();
            });
        });
    };
    liga(Button16, &Ligacoes::Consultas);
    connect(Button11, &QPushButton::clicked, this, [this] { protege([this] { Button11Click(); }); });
    liga(Button9, &Ligacoes::BaixaTodosXmls);
    connect(Button15, &QPushButton::clicked, this, [this] { protege([this] { Button15Click(); }); });
}

// Replaces the whole set, so an action left out of the new one is switched off even if it was set
// before. The buttons must be refreshed after the copy, as they are judged by the stored set.
void TFrInicialMiraduto::Liga(const Ligacoes& l) {
    ligacoes_ = l;
    atualizaBotoes();
}

// Tests which functions are set and calls none of them. Buttons 11 and 15 are not listed because
// their handlers do not depend on the set.
void TFrInicialMiraduto::atualizaBotoes() {
    const Ligacoes& l = ligacoes_;
    const bool selecao = bool(l.SelecionaServico) && bool(l.MostraEmGrade);
    Button12->setEnabled(selecao);
    // Needs the selection functions too, because Button6Click falls back on the selection when no
    // company is chosen yet.
    Button6->setEnabled(selecao && bool(l.TemEmpresa) && bool(l.ControlaXmls));
    Button1->setEnabled(bool(l.AjustaDb));
    Button16->setEnabled(bool(l.Consultas));
    Button9->setEnabled(bool(l.BaixaTodosXmls));
    Button2->setEnabled(bool(l.TiposArquivosXmls));
}

// Builds the page that takes "imp_" off file names: BitBtn8 fills both lists, and BitBtn7 then
// works from the folder list alone.
void TFrInicialMiraduto::constroiPaginaRetiraImp() {
    auto* l = new QVBoxLayout(TabSheet6);
    auto* b = new QHBoxLayout;
    BitBtn6 = Botao(TabSheet6, "BitBtn6", QStringLiteral("&Retornar"));
    BitBtn8 = Botao(TabSheet6, "BitBtn8", QStringLiteral("Seleciona Pastas Origens"));
    BitBtn7 = Botao(TabSheet6, "BitBtn7", QStringLiteral("Renomeia"));
    for (QPushButton* x : {BitBtn6, BitBtn8, BitBtn7}) b->addWidget(x);
    b->addStretch();
    l->addLayout(b);
    auto* listas = new QHBoxLayout;
    ListBox4 = new QListWidget(TabSheet6);
    ListBox4->setObjectName(QStringLiteral("ListBox4"));
    ListBox5 = new QListWidget(TabSheet6);
    ListBox5->setObjectName(QStringLiteral("ListBox5"));
    for (auto [w, rotulo] : {std::pair<QListWidget*, QString>{ListBox4, QStringLiteral("pastas")},
                             {ListBox5, QStringLiteral("arquivos xml da pasta")}}) {
        auto* c = new QVBoxLayout;
        auto* r = new QLabel(rotulo, TabSheet6);
        r->setBuddy(w);
        c->addWidget(r);
        c->addWidget(w, 1);
        listas->addLayout(c);
    }
    l->addLayout(listas, 1);
    // Shares the handler of the import page's return button, as both lead back to the activities
    // page.
    connect(BitBtn6, &QPushButton::clicked, this, [this] { protege([this] { BitBtn3Click(); }); });
    connect(BitBtn8, &QPushButton::clicked, this, [this] { protege([this] { BitBtn8Click(); }); });
    connect(BitBtn7, &QPushButton::clicked, this, [this] { protege([this] { BitBtn7Click(); }); });
}

namespace {
// Adds a caption and a counter that starts at 0 to the given grid row, and returns the counter so
// that it can be updated later.
QLabel* Contagem(QWidget* pai, const char* nome, const QString& rotulo, QGridLayout* g, int linha) {
    auto* r = new QLabel(rotulo, pai);
    auto* v = new QLabel(QStringLiteral("0"), pai);
    v->setObjectName(QLatin1String(nome));
    r->setBuddy(v);
    g->addWidget(r, linha, 0);
    g->addWidget(v, linha, 1);
    return v;
}
}  // namespace

// Builds the import as two inner pages: index 0 picks the folders, index 1 runs the import and
// shows its counts, rejected files and stored texts. BitBtn4Click and BitBtn25Click move between
// them.
void TFrInicialMiraduto::constroiPaginaImportacao() {
    QWidget* s1 = Pagina("TabSheet5_1");
    auto* l1 = new QVBoxLayout(s1);
    auto* b1 = new QHBoxLayout;
    BitBtn3 = Botao(s1, "BitBtn3", QStringLiteral("&Retornar"));
    BitBtn5 = Botao(s1, "BitBtn5", QStringLiteral("Seleciona Pastas Origens"));
    BitBtn4 = Botao(s1, "BitBtn4", QStringLiteral("avança >>"));
    for (QPushButton* x : {BitBtn3, BitBtn5, BitBtn4}) b1->addWidget(x);
    b1->addStretch();
    l1->addLayout(b1);
    auto* listas = new QHBoxLayout;
    ListBox2 = new QListWidget(s1);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    ListBox3 = new QListWidget(s1);
    ListBox3->setObjectName(QStringLiteral("ListBox3"));
    for (auto [w, rotulo] : {std::pair<QListWidget*, QString>{ListBox2, QStringLiteral("pastas selecionadas")},
                             {ListBox3, QStringLiteral("pastas processadas")}}) {
        auto* c = new QVBoxLayout;
        auto* r = new QLabel(rotulo, s1);
        r->setBuddy(w);
        c->addWidget(r);
        c->addWidget(w, 1);
        listas->addLayout(c);
    }
    l1->addLayout(listas, 1);
    PageControlTab5->addPage(s1, QStringLiteral("TabSheet5_1"));

    QWidget* s2 = Pagina("TabSheet5_2");
    auto* l2 = new QVBoxLayout(s2);
    auto* b2 = new QHBoxLayout;
    BitBtn25 = Botao(s2, "BitBtn25", QStringLiteral("&Retornar"));
    Button13 = Botao(s2, "Button13", QStringLiteral("Importar"));
    BtnCancela = Botao(s2, "BtnCancela", QStringLiteral("Cancela"));
    // Shown only while an import runs; Button13Click switches it on and off.
    BtnCancela->setVisible(false);
    Button14 = Botao(s2, "Button14", QStringLiteral("Abre consulta"));
    for (QPushButton* x : {BitBtn25, Button13, BtnCancela, Button14}) b2->addWidget(x);
    b2->addStretch();
    l2->addLayout(b2);
    auto* g = new QGridLayout;
    Label19 = Contagem(s2, "Label19", QStringLiteral("quantidade calculada de arquivos:"), g, 0);
    Label21 = Contagem(s2, "Label21", QStringLiteral("quantidade de arquivos: lidos"), g, 1);
    Label23 = Contagem(s2, "Label23", QStringLiteral("quantidade de arquivos: processados"), g, 2);
    l2->addLayout(g);
    ProgressBar2 = new QProgressBar(s2);
    ProgressBar2->setObjectName(QStringLiteral("ProgressBar2"));
    // A range of 0 to 0 makes Qt show a busy bar without a percentage until a real range is set.
    ProgressBar2->setRange(0, 0);
    l2->addWidget(ProgressBar2);
    auto* memos = new QHBoxLayout;
    Memo1 = new QPlainTextEdit(s2);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo2 = new QPlainTextEdit(s2);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    for (auto [w, rotulo] : {std::pair<QPlainTextEdit*, QString>{Memo1, QStringLiteral("arquivos xml's de má formação")},
                             {Memo2, QStringLiteral("arquivos xml's já importados")}}) {
        w->setReadOnly(true);
        auto* c = new QVBoxLayout;
        auto* r = new QLabel(rotulo, s2);
        r->setBuddy(w);
        c->addWidget(r);
        c->addWidget(w, 1);
        memos->addLayout(c);
    }
    l2->addLayout(memos, 1);
    DBGrid3 = new ui::DBGrid(s2);
    DBGrid3->setObjectName(QStringLiteral("DBGrid3"));
    // Set once here, since Button14Click gives the grid a new data source each time and the text
    // column has to stay readable with each of them.
    MostraTextoArmazenado(DBGrid3);
    auto* r3 = new QLabel(QStringLiteral("arquivos xml's armazenados"), s2);
    r3->setBuddy(DBGrid3);
    l2->addWidget(r3);
    l2->addWidget(DBGrid3, 1);
    PageControlTab5->addPage(s2, QStringLiteral("TabSheet5_2"));

    connect(BitBtn3, &QPushButton::clicked, this, [this] { protege([this] { BitBtn3Click(); }); });
    connect(BitBtn5, &QPushButton::clicked, this, [this] { protege([this] { BitBtn5Click(); }); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { protege([this] { BitBtn4Click(); }); });
    connect(Button13, &QPushButton::clicked, this, [this] { protege([this] { Button13Click(); }); });
    connect(BitBtn25, &QPushButton::clicked, this, [this] { protege([this] { BitBtn25Click(); }); });
    // Used while Button13Click is still on the stack, so it only asks the running import to stop
    // and leaves the buttons to that handler's own clean-up.
    connect(BtnCancela, &QPushButton::clicked, this, [] { ImportaXmlDaPasta::Cancela(); });
    connect(Button14, &QPushButton::clicked, this, [this] { protege([this] { Button14Click(); }); });
}

// The preparation runs before the page changes, so if it throws the user stays on the activities
// page.
void TFrInicialMiraduto::Button11Click() {
    PreparaImportaXml(qr());
    PageControl1->setActivePageIndex(4);
    PageControlTab5->setActivePageIndex(0);
}

// Starts from the folder saved last, or the program's own when none is saved. Everything from the
// earlier choice is cleared before the dialog opens, so cancelling leaves empty lists and a count
// of 0, not the old selection.
void TFrInicialMiraduto::BitBtn5Click() {
    QString inicio = ServicoAtual.LeIni(kDiretorios, QStringLiteral("PASTAS_ORIGENS"), Rotinasgerais::DiretorioAplicacao());
    QuantidadeCalculada = 0;
    ListBox2->clear();
    ListBox3->clear();
    PastaEscolhida.clear();
    QuantidadeCalculada = SelecionaPastas(inicio, ListBox2);
    // A tree of three folders with 12 files in it gives three rows, a total of 12 and a saved
    // folder. When the count is 0 the rows stay, but the folder is not remembered and the import's
    // total is not changed.
    if (QuantidadeCalculada > 0) {
        ImportaXmlDaPasta::TotalArquivos = QuantidadeCalculada;
        ServicoAtual.GravaIni(kDiretorios, QStringLiteral("PASTAS_ORIGENS"), PastaEscolhida);
    }
}

void TFrInicialMiraduto::BitBtn4Click() {
    // Tests the folder rows, not the file count, so a chosen tree without files still goes on and
    // shows 0.
    if (ListBox2->count() == 0) {
        ui::ShowMessage(QStringLiteral("antes, selecione a(s) pasta(s) onde estão os arquivos xml a serem importados"));
        return;
    }
    Label19->setText(Rotinasgerais::Str(QuantidadeCalculada));
    PageControlTab5->setActivePageIndex(1);
}

void TFrInicialMiraduto::BitBtn25Click() { PageControlTab5->setActivePageIndex(0); }

void TFrInicialMiraduto::Button14Click() {
    // The list opened before is released first, so that pressing the button again does not leave
    // an earlier query attached to the grid.
    dmarquivos->LiberaGrade(DBGrid3);
    DBGrid3->setDataSource(dmarquivos->AbreCsTextosXmls());
}

// Hands the listed folders to ImportaXml and shows what comes back. The results are written only
// after it returns; if it throws, the boxes and counters keep their earlier contents.
void TFrInicialMiraduto::Button13Click() {
    QStringList pastas, lidas;
    for (int i = 0; i < ListBox2->count(); ++i) pastas << ListBox2->item(i)->text();
    // The lines already in the two boxes go in as starting contents, so they are handed to the run
    // and not just overwritten. Splitting an empty box gives a list with one empty line, not an
    // empty list.
    QStringList ma = Memo1->toPlainText().split(QLatin1Char('\n'));
    QStringList ja = Memo2->toPlainText().split(QLatin1Char('\n'));
    // The page follows the run and may cancel it; nothing else is pressed
    // while it goes on.
    for (QPushButton* b : {Button13, BitBtn25}) b->setEnabled(false);
    BtnCancela->setVisible(true);
    // A guard whose destructor hides the cancel button and enables the others again, on a normal
    // end and on an exception alike. It uses the window after the import, which holds because
    // closeEvent refuses to close while one is running.
    struct Fim {
        TFrInicialMiraduto* w;
        ~Fim() {
            w->BtnCancela->setVisible(false);
            for (QPushButton* b : {w->Button13, w->BitBtn25}) b->setEnabled(true);
        }
    } fim{this};
    ImportaXmlDaPasta::ImportaXml(pastas, lidas, ma, ja, ProgressBar2);
    ListBox3->clear();
    ListBox3->addItems(text::ItensParaJanela(lidas));
    Memo1->setPlainText(text::TextoParaJanela(ma));
    Memo2->setPlainText(text::TextoParaJanela(ja));
    Label21->setText(Rotinasgerais::Str(ImportaXmlDaPasta::ArquivosLidos));
    Label23->setText(Rotinasgerais::Str(ImportaXmlDaPasta::ArquivosProcessados));
}

// Adds the chosen folder's tree to the list and returns the number of files in it. The list is not
// cleared here; callers do that. A result of 0 can mean that nothing was chosen or that the tree
// has no files, and only PastaEscolhida, which the caller clears beforehand, tells the two apart.
int TFrInicialMiraduto::SelecionaPastas(const QString& inicio, QListWidget* lista) {
    QString escolhida;
    if (!EscolhePasta || !EscolhePasta(inicio, escolhida)) return 0;
    PastaEscolhida = escolhida;
    for (const QString& p : PastasDaArvore(escolhida)) lista->addItem(text::TextoParaJanela(p));
    return ContaArquivosArvore(escolhida);
}

// Goes back to the activities page from the import page or the prefix page. The stored texts'
// query is released first, so it is not held while the grid is out of sight.
void TFrInicialMiraduto::BitBtn3Click() {
    if (dmarquivos) dmarquivos->LiberaGrade(DBGrid3);
    PageControl1->setActivePageIndex(1);
}

void TFrInicialMiraduto::Button15Click() { PageControl1->setActivePageIndex(5); }

// The left list takes the whole folder tree, the right one the XML files listed for the chosen
// folder.
void TFrInicialMiraduto::BitBtn8Click() {
    const QString inicio =
        ServicoAtual.LeIni(kDiretorios, QStringLiteral("RETIRA_IMP_DO_NOME_XML"), Rotinasgerais::DiretorioAplicacao());
    ListBox4->clear();
    ListBox5->clear();
    PastaEscolhida.clear();
    SelecionaPastas(inicio, ListBox4);
    // Tests the folder, not the returned count, to recognise a cancelled choice.
    if (PastaEscolhida.isEmpty()) return;
    // Leaves before the settings are written, so a folder in which no XML file is counted does not
    // become the next starting point.
    if (Rotinasgerais::ContaArquivos(QStringLiteral("*.xml"), PastaEscolhida) == 0) return;
    QStringList nomes;
    Rotinasgerais::ListaArquivosMascara(QStringLiteral("*.xml"), PastaEscolhida, nomes);
    ListBox5->addItems(text::ItensParaJanela(nomes));
    ServicoAtual.GravaIni(kDiretorios, QStringLiteral("RETIRA_IMP_DO_NOME_XML"), PastaEscolhida);
}

void TFrInicialMiraduto::BitBtn7Click() {
    // Nothing is asked. A rename never replaces a file: a name already in use
    // ends the run at that file, those before it keep their new names.
    for (int i = 0; i < ListBox4->count(); ++i) {
        const QString pasta = ListBox4->item(i)->text();
        QStringList nomes;
        // The names are collected before the first rename, so the loop walks a fixed list while
        // the folder changes.
        Rotinasgerais::ListaArquivosMascara(QStringLiteral("*.xml"), pasta, nomes);
        for (const QString& nome : std::as_const(nomes)) {
            // The prefix is matched in any letter case and taken off once: IMP_nota.xml becomes
            // nota.xml, and imp_imp_a.xml becomes imp_a.xml. Other names are passed over.
            if (nome.left(4).toLower() != QLatin1String("imp_")) continue;
            const QString antigo = QDir::toNativeSeparators(pasta + QLatin1Char('/') + nome);
            const QString novo = QDir::toNativeSeparators(pasta + QLatin1Char('/') + nome.mid(4));
            // escrita [QFile::rename]: an XML file renamed as the user asked, never over another
            if (QFileInfo::exists(novo) || !QFile::rename(antigo, novo))
                throw Rotinasgerais::Erro(QStringLiteral("alguma coisa saiu errado: o arquivo não foi renomeado\n") + antigo);
        }
    }
    // Reached whenever no rename failed, so it also appears when the list is empty or no name had
    // the prefix.
    ui::ShowMessage(QStringLiteral("operação concluída"));
}

// The click handlers that do real work are run through here, so that what they throw is dealt with
// in one place; Qt does not support an exception leaving a slot.
void TFrInicialMiraduto::protege(const std::function<void()>& handler) { janela::Protege(handler); }

// Creates the query on first use, as building the window must not depend on dmdb. Later calls
// return the same object, which shares the module's transaction; dmdb must be set by the first
// call.
fb::Query& TFrInicialMiraduto::qr() {
    if (!qr_) qr_ = std::make_unique<fb::Query>(dmdb->db, &dmdb->tr);
    return *qr_;
}

void TFrInicialMiraduto::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Qt marks show events from the window system, such as a restore after minimising, as
    // spontaneous. Without this test a restore would throw the user back to the host page in the
    // middle of work.
    if (!event->spontaneous()) FormShow();
}

// Selects the saved host, ignoring letter case, and opens the host page. A saved host that was
// typed by hand and is not in the list leaves the current choice as it is.
void TFrInicialMiraduto::FormShow() {
    const QString host = IniAplicacao->ReadString(kOutros, kHost, kLocalhost);
    for (int i = 0; i < ComboBox1->count(); ++i)
        if (ComboBox1->itemText(i).compare(host, Qt::CaseInsensitive) == 0) {
            ComboBox1->setCurrentIndex(i);
            break;
        }
    setWindowTitle(Rotinasgerais::TextoVersao());
    PageControl1->setActivePageIndex(0);
}

bool TFrInicialMiraduto::eventFilter(QObject* alvo, QEvent* evento) {
    // The filter sits on the application and so sees the keys of all windows. The window test
    // leaves Esc in dialogs and popups to them, and the widget test must come before the cast
    // because other objects receive events too.
    if (evento->type() == QEvent::KeyPress && alvo->isWidgetType() && static_cast<QWidget*>(alvo)->window() == this) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        if (tecla->key() == Qt::Key_Escape) {
            FormKeyPress(QChar(27));
            // Marks the key as handled, so the focused control does not act on the same Esc as
            // well.
            return true;
        }
    }
    return QMainWindow::eventFilter(alvo, evento);
}

// Character 27 is Esc. It asks for a normal close, so the refusals in closeEvent still apply.
void TFrInicialMiraduto::FormKeyPress(QChar key) {
    if (key == QChar(27)) close();
}

// Opens the database on the selected or typed host and moves on to the activities page.
void TFrInicialMiraduto::Button4Click() {
    const QString host = ComboBox1->currentText();
    // Nothing after a failing step runs: the window stays on the host page,
    // the settings and the status bar as they were.
    dmdb->AtribuiServidor(host);
    dmdb->AbreBancoDeDados();
    // Called only after the database is open, as it is given the module to work with.
    if (ligacoes_.ApontaArmazem) ligacoes_.ApontaArmazem(*dmdb);
    // True only when the function is set and reports that an earlier selection was restored. The
    // grid is filled and shown in that case; otherwise it stays hidden until Button12Click makes a
    // selection.
    const bool restaurada = ligacoes_.RestauraObjetoServico && ligacoes_.RestauraObjetoServico();
    if (restaurada && ligacoes_.MostraEmGrade) {
        ligacoes_.MostraEmGrade(StringGrid2);
        StringGrid2->setVisible(true);
    } else {
        StringGrid2->setVisible(false);
    }
    PageControl1->setActivePageIndex(1);
    // Saved only at this point, so a host that could not be opened does not replace the last
    // working one.
    IniAplicacao->WriteString(kOutros, kHost, host);
    Panel0->setText(text::TextoParaJanela(QStringLiteral("HOST: ") + host));
    Panel1->setText(text::TextoParaJanela(QStringLiteral("DB: ") + dmdb->CaminhoBancoDeDados()));
}

void TFrInicialMiraduto::Button12Click() {
    // A selection that is cancelled leaves the grid and the current choice as they were.
    if (!ligacoes_.SelecionaServico || !ligacoes_.SelecionaServico()) return;
    if (ligacoes_.MostraEmGrade) ligacoes_.MostraEmGrade(StringGrid2);
    StringGrid2->setVisible(true);
}

// Without a company it offers the selection and then stops, even if one was picked; the button has
// to be pressed again to go on to the XML control.
void TFrInicialMiraduto::Button6Click() {
    if (!ligacoes_.TemEmpresa || !ligacoes_.TemEmpresa()) {
        ui::ShowMessage(QStringLiteral("escolha empresa, estabelecimentoe e exercicio"));
        Button12Click();
        return;
    }
    if (ligacoes_.ControlaXmls) ligacoes_.ControlaXmls();
}

void TFrInicialMiraduto::Button1Click() {
    if (ligacoes_.AjustaDb) ligacoes_.AjustaDb();
}

// The action runs before the page changes, so if it throws the present page stays in front.
void TFrInicialMiraduto::Button2Click() {
    if (ligacoes_.TiposArquivosXmls) ligacoes_.TiposArquivosXmls();
    PageControl1->setActivePageIndex(2);
}

void TFrInicialMiraduto::BitBtn1Click() {
    // The XML type survey's grid gives its query back when that page
    // arrives; the activities page either way.
    PageControl1->setActivePageIndex(1);
}

// Refuses in two cases and otherwise closes the database before the window. The question about
// unsaved typing comes first, so a refusal there does not disturb a running import.
void TFrInicialMiraduto::closeEvent(QCloseEvent* event) {
    // A register window on show with typing not saved is asked first.
    if (!registros::JanelasPodemFechar()) {
        event->ignore();
        return;
    }
    // A folder import ends before the window does: closing cancels it.
    if (ImportaXmlDaPasta::EmCurso()) {
        ImportaXmlDaPasta::Cancela();
        event->ignore();
        return;
    }
    FormClose();
    QMainWindow::closeEvent(event);
}

// Protects its own body, since closeEvent is called by Qt and not through protege. Each module is
// tested because the window may close before either was created.
void TFrInicialMiraduto::FormClose() {
    janela::Protege([this] {
        // The stored texts' list is given back before its connection closes.
        if (dmarquivos) dmarquivos->LiberaGrade(DBGrid3);
        if (dmdb) dmdb->FechaBancoDeDados();
    });
}

}  // namespace miraduto
