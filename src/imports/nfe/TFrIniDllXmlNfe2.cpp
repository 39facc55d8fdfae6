// The frame of the NF-e XML import window: the page control with its hidden
// tabs, the main page, the import page's controls, the two pages without
// action, Esc, and the entry that opens the store and shows the window.

#include "imports/nfe/TFrIniDllXmlNfe2.h"
#include "imports/nfe/TFrIniDllXmlNfe2Consultas.h"
#include "imports/nfe/ContextoImportacaoXml.h"

#include "common/RotuloCabecalho.h"
#include "common/TFrAguarde.h"
#include "common/RotuloCaminho.h"
#include "common/Rotinasgerais.h"
#include "imports/nfe/Tdmxmlfb2.h"
#include "db/xmlstore/VarDbImpXML2.h"
#include "common/Geralbrevanton_4.h"
#include "ui/CloseRequest.h"
#include "ui/Dialogs.h"
#include "imports/nfe/TFrXmlDlgDiret2.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QHeaderView>
#include <QTableWidget>
#include <QThread>

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

// Makes a label owned by its parent widget. The object name is set when one is given; plain
// captions pass an empty name and stay unnamed, so the value labels are the ones that can be
// looked up by name.
QLabel* Rotulo(QWidget* pai, const QString& nome, const QString& texto) {
    auto* l = new QLabel(texto, pai);
    if (!nome.isEmpty()) l->setObjectName(nome);
    return l;
}

}  // namespace

// Builds the fixed frame (heading, page control, status bar) and then the pages. The main page
// must come first: it fills the table of main buttons that LigaBotaoPrincipal searches, and a page
// added before it would find no button and raise. The tabs are hidden once the last page is in,
// and the window starts on the main page.
TFrIniDllXmlNfe2::TFrIniDllXmlNfe2(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrIniDllXmlNfe2"));
    setWindowTitle(Rotinasgerais::TextoVersao());
    resize(1000, 700);

    auto* principal = new QVBoxLayout(this);
    // The audit's heading: elided, whole in the tooltip, where the window is narrower.
    LabelTitulo = new RotuloCabecalho(this);
    LabelTitulo->setObjectName(QStringLiteral("LabelTitulo"));
    QFont f = LabelTitulo->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    LabelTitulo->setFont(f);
    principal->addWidget(LabelTitulo);
    PageControl1 = new ui::PageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // The stretch of 1 gives the pages the spare height; heading and status bar keep their own.
    principal->addWidget(PageControl1, 1);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    PainelBanco = new RotuloCaminho(StatusBar1);
    PainelBanco->setObjectName(QStringLiteral("PainelBanco"));
    StatusBar1->addWidget(PainelBanco, 1);
    principal->addWidget(StatusBar1);

    MontaPaginaPrincipal();
    MontaPaginaImportacao();
    MontaPaginaTagsIcms();
    MontaPaginaNota();
    MontaPaginaResumo();
    MontaPaginaTextos();
    MontaPaginaTabelas();
    MontaPaginaBusca();
    // The pages other files build are added here, after this file's own,
    // each through AdicionaPagina and LigaBotaoPrincipal.
    AdicionaConsultas(*this);
    Rotinasgerais::EscondeAbas(PageControl1);
    MostraPaginaPrincipal();
}

TFrIniDllXmlNfe2::~TFrIniDllXmlNfe2() = default;

QString NomeArquivoSchemaNfe() { return QStringLiteral("leiauteNFe_v2.00.xml"); }

QString LeIniXml(const QString& secao, const QString& chave, const QString& padrao) {
    return IniDllXmlNfe().ReadString(secao, chave, padrao);
}

void GravaIniXml(const QString& secao, const QString& chave, const QString& valor) {
    ini::IniFile ini = IniDllXmlNfe();
    ini.WriteString(secao, chave, valor);
}

// Appends folders to a list, keeping their order and skipping any whose text is already in a row,
// letter case aside. Rows added earlier in the same call are compared too, so "C:\Notas" followed
// by "c:\notas" in one list gives a single row. An empty list of folders changes nothing.
void AcrescentaPastas(QListWidget* lista, const QStringList& pastas) {
    for (const QString& p : pastas) {
        bool existe = false;
        for (int i = 0; i < lista->count() && !existe; ++i)
            existe = lista->item(i)->text().compare(p, Qt::CaseInsensitive) == 0;
        if (!existe) lista->addItem(text::TextoParaJanela(p));
    }
}

// ============================================================== the frame

QPushButton* TFrIniDllXmlNfe2::NovoBotao(QWidget* pai, const QString& nome, const QString& texto) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    // Inside a dialog Qt makes push buttons auto-default, and Enter in an edit field would then
    // click one of them. Turning it off keeps Enter in the description field from starting an
    // action.
    b->setAutoDefault(false);
    return b;
}

// Adds a page and returns its index in the page control. The tabs are hidden again after each
// addition, so that pages joined after the constructor's own do not bring the tab bar back;
// navigation goes by buttons and Esc alone.
int TFrIniDllXmlNfe2::AdicionaPagina(QWidget* pagina, const QString& titulo) {
    const int i = PageControl1->addPage(pagina, titulo);
    PageControl1->setTabsVisible(false);
    return i;
}

void TFrIniDllXmlNfe2::MostraPagina(QWidget* pagina) { PageControl1->setActivePage(pagina); }

void TFrIniDllXmlNfe2::MostraPaginaPrincipal() { MostraPagina(TabSheet1); }

// Finds a main-page button by its object name; an unknown name gives a null pointer, which the
// caller must test.
QPushButton* TFrIniDllXmlNfe2::BotaoPrincipal(const QString& nome) const { return botoesPrincipais_.value(nome); }

// Gives a main-page button its one action and enables it. The buttons are born disabled, so this
// call is what brings one into use. An unknown name raises logic_error at once, since it is a
// mistake in the program and not something the user can cause.
void TFrIniDllXmlNfe2::LigaBotaoPrincipal(const QString& nome, std::function<void()> acao) {
    QPushButton* b = BotaoPrincipal(nome);
    if (!b) throw std::logic_error("a página principal não tem o botão " + nome.toStdString());
    // Drops whatever was connected to the button's signals before. Without this a second call for
    // the same button would add to the first action, and one click would run both.
    b->disconnect();
    b->setEnabled(true);
    connect(b, &QPushButton::clicked, this, [acao = std::move(acao)] { acao(); });
}

// Registers a button that Esc may click. The page that creates the button must call this, or Esc
// does nothing there. Registering the same button twice has no further effect.
void TFrIniDllXmlNfe2::DefineRetornar(QPushButton* botao) {
    if (!retornos_.contains(botao)) retornos_ << botao;
}

// Turns Esc (character 27) into a click on the return button of the page in view; other characters
// are ignored. While a run is going on ImportaPastas hides the import page's return button, so no
// registered button of that page qualifies and the key has no effect.
void TFrIniDllXmlNfe2::FormKeyPress(QChar tecla) {
    if (tecla != QChar(27)) return;
    // Only the page shown (and its sub-page shown) is visible in the window,
    // so at most one registered "&Retornar" qualifies.
    for (QPushButton* b : retornos_)
        if (b->isVisibleTo(this) && b->isEnabled()) {
            // A real click, so the key takes the same path as the mouse. The search ends here
            // because the click may change the page, and a later button in the list, made visible
            // by it, would otherwise be clicked by the same key press.
            b->click();
            return;
        }
}

// Refuses to close during a run. ImportaPastas is then waiting in an event loop of its own, with
// the run and its thread held as locals, and it still has to write to this window's controls when
// the loop ends.
void TFrIniDllXmlNfe2::closeEvent(QCloseEvent* event) {
    if (Importando()) {
        // The program is closing: the run stops as "Cancela" stops it, and
        // the window closes at the next request, once the run has ended.
        if (ui::CloseRequested()) Button7Click();
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// Takes Esc before QDialog sees it. The base class would reject the dialog and close the whole
// window from any page, while here Esc goes back one page, and leaves the window only from the
// main page, through its own return button.
void TFrIniDllXmlNfe2::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        FormKeyPress(QChar(27));
        return;
    }
    QDialog::keyPressEvent(event);
}

// ================================================================ the entry

bool TFrIniDllXmlNfe2::Prepara() {
    LabelTitulo->setText(text::TextoParaJanela(QStringLiteral("   ") + VarDbImpXML2.TextoServico));
    Tdmxmlfb2& xml = Dmxmlfb2();
    const bool aberto = xml.AbreBancoDeDados();
    PainelBanco->setText(text::TextoParaJanela(xml.PathCompletoBanco()));
    Button1->setVisible(true);
    Button8->setVisible(true);
    Button7->setVisible(false);
    setWindowTitle(Rotinasgerais::TextoVersao());
    MostraPaginaPrincipal();
    return aberto;
}

// Opens the store, shows the window and closes the store when the window is left. VarDbImpXML2
// must be ready beforehand; if it is not, a runtime_error is raised before the store is touched.
// The call returns when the user leaves the window.
void TFrIniDllXmlNfe2::Execute() {
    if (!VarDbImpXML2.Pronta())
        throw std::runtime_error(
            QStringLiteral("ERRO ROTINA TFrIniDllXmlNfe2::Execute\n\nclasse VarDbImpXML2 não está pronta").toStdString());
    // A store that did not open has said why in its own box; the window,
    // whose every page reads the store, is then not shown.
    if (!Prepara()) return;
    // Adds the maximized flag and keeps the other state bits. It is set before exec(), so the
    // window comes up at full size instead of the 1000 by 700 given in the constructor.
    setWindowState(windowState() | Qt::WindowMaximized);
    exec();
    Dmxmlfb2().FechaBancoDeDados();
}

// ============================================================ the main page

void TFrIniDllXmlNfe2::MontaPaginaPrincipal() {
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    auto* lay = new QVBoxLayout(TabSheet1);
    auto* titulo = Rotulo(TabSheet1, QStringLiteral("Label1"), QStringLiteral("DLL IMPORTA XML NFE"));
    QFont f = titulo->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 6);
    titulo->setFont(f);
    titulo->setAlignment(Qt::AlignCenter);
    lay->addWidget(titulo);

    GroupBox1 = new QGroupBox(QStringLiteral(" Operações básicas "), TabSheet1);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* basicas = new QGridLayout(GroupBox1);
    Button3 = NovoBotao(GroupBox1, QStringLiteral("Button3"), QStringLiteral("Importa XML´s (pasta)"));
    Button5 = NovoBotao(GroupBox1, QStringLiteral("Button5"), QStringLiteral("Importa XML´s (um)"));
    Button10 = NovoBotao(GroupBox1, QStringLiteral("Button10"), QStringLiteral("Consultas"));
    Button34 = NovoBotao(GroupBox1, QStringLiteral("Button34"), QStringLiteral("EXPORTA DADOS"));
    Button6 = NovoBotao(GroupBox1, QStringLiteral("Button6"), QStringLiteral("ver schema NF'e"));
    Button2 = NovoBotao(GroupBox1, QStringLiteral("Button2"), QStringLiteral("Monta campos xml icms"));
    const QList<QPushButton*> grupo{Button3, Button5, Button10, Button34, Button6, Button2};
    // Two buttons to a row, filled from left to right. Button34 has index 3, so it goes to row 3 /
    // 2 = 1, column 3 % 2 = 1, beside Button10. The order in the list is therefore the order on
    // the screen.
    for (int i = 0; i < grupo.size(); ++i) basicas->addWidget(grupo[i], i / 2, i % 2);
    lay->addWidget(GroupBox1);

    auto* outros = new QGridLayout;
    Button12 = NovoBotao(TabSheet1, QStringLiteral("Button12"), QStringLiteral("Exvazia tabelas xmls"));
    Button23 = NovoBotao(TabSheet1, QStringLiteral("Button23"), QStringLiteral("Exclui Tabelas Xmls"));
    Button24 = NovoBotao(TabSheet1, QStringLiteral("Button24"), QStringLiteral("ver tabelas xmls"));
    Button27 = NovoBotao(TabSheet1, QStringLiteral("Button27"), QStringLiteral("Nome do Banco De Dados"));
    Button58 = NovoBotao(TabSheet1, QStringLiteral("Button58"), QStringLiteral("Nomes das tabelas XML´s"));
    Button85 = NovoBotao(TabSheet1, QStringLiteral("Button85"), QStringLiteral("Verifica XML´s não Importados"));
    Button72 = NovoBotao(TabSheet1, QStringLiteral("Button72"), QStringLiteral("IMPORTA TEXTOS dos XMLs importados"));
    BitBtn20 = NovoBotao(TabSheet1, QStringLiteral("BitBtn20"), QStringLiteral("&Retornar"));
    const QList<QPushButton*> demais{Button12, Button23, Button24, Button27, Button58, Button85, Button72, BitBtn20};
    for (int i = 0; i < demais.size(); ++i) outros->addWidget(demais[i], i / 2, i % 2);
    lay->addLayout(outros);
    lay->addStretch();

    for (QPushButton* b : grupo + demais) {
        botoesPrincipais_.insert(b->objectName(), b);
        // Every button waits for its handler; the ones this window serves are
        // connected below, the others by the files that add their pages.
        b->setEnabled(false);
    }
    LigaBotaoPrincipal(QStringLiteral("Button3"), [this] { Button3Click(); });
    LigaBotaoPrincipal(QStringLiteral("BitBtn20"), [this] { BitBtn20Click(); });
    LigaBotaoPrincipal(QStringLiteral("Button6"), [this] { MostraSchemaNfe(); });
    // The single note and the ICMS tags have no action: their buttons stay
    // disabled, though their pages exist.
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    DefineRetornar(BitBtn20);
    AdicionaPagina(TabSheet1, QStringLiteral("principal"));
}

void TFrIniDllXmlNfe2::BitBtn20Click() { reject(); }

// Opens the import page for a new batch: folder lists emptied, counters at zero, return and folder
// buttons shown, "Cancela" hidden. With the folder list empty, Button8Click refuses to start until
// a folder is chosen.
void TFrIniDllXmlNfe2::Button3Click() {
    ListBox1->clear();
    ListBox2->clear();
    Button7->setVisible(false);
    BitBtn1->setVisible(true);
    Button1->setVisible(true);
    for (QLabel* l : {Label4, Label6, Label8, Label10, Label15, Label17}) l->setText(QStringLiteral("0"));
    // Proposes a description made of the current date and time, so the user can go on without
    // typing. It can be edited, but Button8Click does not accept an empty one.
    Edit1->setText(QStringLiteral("IMPORTADO EM ") + Rotinasgerais::DataAtualTexto() + QStringLiteral(" as ") +
                   Rotinasgerais::HoraAtualTexto());
    MostraPagina(TabSheet2);
}

// Asks first, then looks for the schema file starting from the program's directory. The file's
// existence is tested before it is opened, so that a missing one gives a message with the path
// that was tried.
void TFrIniDllXmlNfe2::MostraSchemaNfe() {
    if (!Rotinasgerais::Pergunta(QStringLiteral("quer ver o schema formato do xml da NF-e"))) return;
    const QString arquivo = LocalizaCaminho(Rotinasgerais::DiretorioAplicacao(), NomeArquivoSchemaNfe());
    if (!Rotinasgerais::ExisteArquivo(arquivo)) {
        ui::dialogs().Message(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" não encontrado"));
        return;
    }
    Rotinasgerais::AbreArquivo(arquivo);
}

void TFrIniDllXmlNfe2::Button5Click() { MostraPagina(TabSheet4); }

void TFrIniDllXmlNfe2::Button2Click() {
    // Filled on the first visit only; without the test each visit would append the tags once more.
    if (ListBox3->count() == 0)
        ListBox3->addItems({QStringLiteral("orig"), QStringLiteral("CST"), QStringLiteral("modBC"), QStringLiteral("vBC"),
                            QStringLiteral("pICMS"), QStringLiteral("vICMS"), QStringLiteral("modBCST"),
                            QStringLiteral("pMVAST"), QStringLiteral("pRedBCST"), QStringLiteral("vBCST"),
                            QStringLiteral("pICMSST"), QStringLiteral("vICMSST"), QStringLiteral("pRedBC"),
                            QStringLiteral("vBC")});
    MostraPagina(TabSheet3);
}

// ========================================================== the import page

void TFrIniDllXmlNfe2::MontaPaginaImportacao() {
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    auto* grade = new QGridLayout(TabSheet2);

    auto* rotuloDescricao = Rotulo(TabSheet2, QString(), QStringLiteral("&descrição da importação"));
    Edit1 = new QLineEdit(TabSheet2);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // The buddy makes the letter after the ampersand a shortcut: Alt and that letter on the
    // caption move the focus to the field. The other captions with an ampersand work the same way.
    rotuloDescricao->setBuddy(Edit1);
    grade->addWidget(rotuloDescricao, 0, 0);
    grade->addWidget(Edit1, 0, 1, 1, 3);

    auto* rotuloImportando = Rotulo(TabSheet2, QString(), QStringLiteral("IMPORTANDO XML´s DA &PASTA:"));
    ListBox2 = new QListWidget(TabSheet2);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    rotuloImportando->setBuddy(ListBox2);
    grade->addWidget(rotuloImportando, 1, 0, 1, 4);
    grade->addWidget(ListBox2, 2, 0, 1, 4);

    // Captions and their value labels.
    const std::pair<const char*, QLabel**> valores[] = {
        {"A IMPORTAR:", &Label4}, {"LIDOS:", &Label6},          {"Início:", &Label8},
        {"Fim:", &Label10},       {"Decorrido(min):", &Label15}, {"Falta(min):", &Label17},
        {"Destino da Importação:", &Label19}};
    // Object names for the value labels, matched by position with the table above. A counter added
    // to or moved in one table needs the same change in the other.
    const QString nomes[] = {QStringLiteral("Label4"),  QStringLiteral("Label6"),  QStringLiteral("Label8"),
                             QStringLiteral("Label10"), QStringLiteral("Label15"), QStringLiteral("Label17"),
                             QStringLiteral("Label19")};
    auto* contadores = new QGridLayout;
    int i = 0;
    for (const auto& [legenda, valor] : valores) {
        // Four caption and value pairs to a row, each pair taking two columns. "Falta(min):" has
        // index 5, so its caption goes to row 1, column 2, and its value to row 1, column 3.
        contadores->addWidget(Rotulo(TabSheet2, QString(), QString::fromUtf8(legenda)), i / 4, (i % 4) * 2);
        *valor = Rotulo(TabSheet2, nomes[i], QStringLiteral("0"));
        contadores->addWidget(*valor, i / 4, (i % 4) * 2 + 1);
        ++i;
    }
    // The loop starts every value at "0"; this one holds a text and not a count, so it is blanked
    // until a run names the destination.
    Label19->setText(QString());
    grade->addLayout(contadores, 3, 0, 1, 4);

    ProgressBar1 = new QProgressBar(TabSheet2);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setVisible(false);
    grade->addWidget(ProgressBar1, 4, 0, 1, 4);
    Label20 = Rotulo(TabSheet2, QStringLiteral("Label20"), QStringLiteral("AGUARDE ..."));
    QFont f = Label20->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 8);
    Label20->setFont(f);
    Label20->setVisible(false);
    grade->addWidget(Label20, 5, 0, 1, 4);

    auto* rotuloPastas = Rotulo(TabSheet2, QString(), QStringLiteral("pastas a i&mportar:"));
    ListBox1 = new QListWidget(TabSheet2);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    rotuloPastas->setBuddy(ListBox1);
    // The folder just chosen: elided in the middle, whole in the tooltip.
    Label13 = new RotuloCaminho(TabSheet2);
    Label13->setObjectName(QStringLiteral("Label13"));
    grade->addWidget(rotuloPastas, 6, 0);
    grade->addWidget(Label13, 6, 1, 1, 3);
    grade->addWidget(ListBox1, 7, 0, 1, 4);

    auto* botoes = new QHBoxLayout;
    BitBtn1 = NovoBotao(TabSheet2, QStringLiteral("BitBtn1"), QStringLiteral("&Retornar"));
    Button1 = NovoBotao(TabSheet2, QStringLiteral("Button1"), QStringLiteral("SELECIONA E PASTA"));
    Button8 = NovoBotao(TabSheet2, QStringLiteral("Button8"), QStringLiteral("IMPORTAR ..."));
    Button7 = NovoBotao(TabSheet2, QStringLiteral("Button7"), QStringLiteral("Cancela"));
    Button7->setVisible(false);
    for (QPushButton* b : {Button1, Button8, Button7, BitBtn1}) botoes->addWidget(b);
    grade->addLayout(botoes, 8, 0, 1, 4);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { MostraPaginaPrincipal(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button8, &QPushButton::clicked, this, [this] { Button8Click(); });
    connect(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
    // Registered once for the life of the window; hiding the button during a run is enough to take
    // it out of reach of Esc.
    DefineRetornar(BitBtn1);
    AdicionaPagina(TabSheet2, QStringLiteral("importação"));
}

// ================================================= the pages without action

void TFrIniDllXmlNfe2::MontaPaginaTagsIcms() {
    TabSheet3 = new QWidget;
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    auto* lay = new QVBoxLayout(TabSheet3);
    auto* rotulo = Rotulo(TabSheet3, QString(), QStringLiteral("&tags do ICMS"));
    ListBox3 = new QListWidget(TabSheet3);
    ListBox3->setObjectName(QStringLiteral("ListBox3"));
    rotulo->setBuddy(ListBox3);
    lay->addWidget(rotulo);
    lay->addWidget(ListBox3, 1);
    auto* botoes = new QHBoxLayout;
    for (const auto& [nome, texto] : {std::pair{"Button9", "grava"}, std::pair{"Button11", "le"},
                                      std::pair{"Button13", "limpa"}}) {
        QPushButton* b = NovoBotao(TabSheet3, QString::fromLatin1(nome), QString::fromLatin1(texto));
        b->setEnabled(false);
        botoes->addWidget(b);
    }
    BitBtn3 = NovoBotao(TabSheet3, QStringLiteral("BitBtn3"), QStringLiteral("&Retorna"));
    botoes->addWidget(BitBtn3);
    lay->addLayout(botoes);
    connect(BitBtn3, &QPushButton::clicked, this, [this] { MostraPaginaPrincipal(); });
    DefineRetornar(BitBtn3);
    AdicionaPagina(TabSheet3, QStringLiteral("tags icms"));
}

// Builds the single-note page. DBGrid2 and DBGrid3 are list widgets here in spite of their names,
// and they and "Abre" are disabled, which leaves the return button as the one control in use.
void TFrIniDllXmlNfe2::MontaPaginaNota() {
    TabSheet4 = new QWidget;
    TabSheet4->setObjectName(QStringLiteral("TabSheet4"));
    auto* lay = new QVBoxLayout(TabSheet4);
    lay->addWidget(Rotulo(TabSheet4, QString(), QStringLiteral("DADOS DA NOTA")));
    auto* dados = new QListWidget(TabSheet4);
    dados->setObjectName(QStringLiteral("DBGrid2"));
    dados->setEnabled(false);
    lay->addWidget(dados, 1);
    lay->addWidget(Rotulo(TabSheet4, QString(), QStringLiteral("DETALHES DA NOTA")));
    auto* detalhes = new QListWidget(TabSheet4);
    detalhes->setObjectName(QStringLiteral("DBGrid3"));
    detalhes->setEnabled(false);
    lay->addWidget(detalhes, 1);
    auto* botoes = new QHBoxLayout;
    QPushButton* abre = NovoBotao(TabSheet4, QStringLiteral("Button4"), QStringLiteral("Abre"));
    abre->setEnabled(false);
    BitBtn4 = NovoBotao(TabSheet4, QStringLiteral("BitBtn4"), QStringLiteral("&Retornar"));
    botoes->addWidget(abre);
    botoes->addWidget(BitBtn4);
    lay->addLayout(botoes);
    connect(BitBtn4, &QPushButton::clicked, this, [this] { MostraPaginaPrincipal(); });
    DefineRetornar(BitBtn4);
    AdicionaPagina(TabSheet4, QStringLiteral("nota"));
}

// ============================================================ folder choice

void TFrIniDllXmlNfe2::Button1Click() {
    try {
        QString pasta = LeIniXml(QStringLiteral("DIRETORIOS"), QStringLiteral("IMPORTAXML"),
                                 Rotinasgerais::DiretorioAplicacao());
        // The stored folder may have been removed or be on a drive that is absent now; the dialog
        // then starts in the program's directory.
        if (!Rotinasgerais::ExisteDiretorio(pasta)) pasta = Rotinasgerais::DiretorioAplicacao();
        TFrXmlDlgDiret2& dlg = XmlDlgDiret2();
        if (dlg.ExecuteComFiltro(QStringLiteral("ARQUIVOS XML´s|*.xml"), pasta)) {
            pasta = QDir::toNativeSeparators(dlg.Diretorio());
            // Emptied first, so that it ends up with the folders of this choice alone.
            ListaPastas.clear();
            // Copied media often hold read-only folders: every readable
            // subfolder is taken, links are not followed.
            Rotinasgerais::ListaSubdiretorios(pasta, ListaPastas, 0, true);
            // The list follows the folder chosen last, as its label does.
            ListBox1->clear();
            AcrescentaPastas(ListBox1, ListaPastas);
            // Saved after the listing has worked, so a folder whose listing raised does not become
            // the starting point of the next choice.
            GravaIniXml(QStringLiteral("DIRETORIOS"), QStringLiteral("IMPORTAXML"), pasta);
            Label13->setText(text::TextoParaJanela(pasta));
        }
    } catch (const Rotinasgerais::Erro& e) {
        ui::dialogs().Message(e.message());
    }
    Label20->setVisible(false);
}

// ================================================================= the run

void TFrIniDllXmlNfe2::Button8Click() {
    if (Edit1->text().isEmpty()) {
        ui::dialogs().Message(QStringLiteral("atribua um nome para esta importação"));
        return;
    }
    if (ListBox1->count() == 0) {
        ui::dialogs().Message(QStringLiteral("nenhuma pasta foi selecionada"));
        return;
    }
    if (!Rotinasgerais::Pergunta(QStringLiteral("prossegue na importação descrita como \"") + Edit1->text() +
                                 QLatin1Char('"')))
        return;
    ImportaXmls();
    Dmxmlfb2().ConfirmaTransacao();
}

// Asks the run to stop; it does not end it. The request is noted in the window and passed to the
// run if there is one, and the page comes back to rest later, when the thread finishes. Besides
// the "Cancela" button, closeEvent and the wait window's cancel end up here.
void TFrIniDllXmlNfe2::Button7Click() {
    Interrompe = true;
    if (importacao_) importacao_->Interrompe = true;
}

// Takes the folders from the list on the page, counts their *.xml files and asks for a last
// confirmation with the totals. Two folders with 3 and 5 files are announced as 2 folders and 8
// files. A refusal leaves TotalArquivos and the labels untouched.
void TFrIniDllXmlNfe2::ImportaXmls() {
    QStringList pastas;
    for (int i = 0; i < ListBox1->count(); ++i) pastas << ListBox1->item(i)->text();
    if (pastas.isEmpty()) {
        ui::dialogs().Message(QStringLiteral("as pastas não foram definidas"));
        return;
    }
    // The question tells what the run will read.
    int arquivos = 0;
    for (const QString& p : pastas) arquivos += Rotinasgerais::ContaArquivos(QStringLiteral("*.xml"), p);
    if (!Rotinasgerais::Pergunta(QStringLiteral("confirma a importação dos arquivos *.xml das pastas abaixo: %1 pasta(s), %2 arquivo(s)")
                                     .arg(pastas.size())
                                     .arg(arquivos)))
        return;
    Label20->setVisible(true);
    Label20->repaint();
    Label6->setText(QStringLiteral("0"));
    Label20->setVisible(false);
    // The count taken before the question is the basis of the progress bar's range and of the
    // estimate of time left in ArquivoLido.
    TotalArquivos = arquivos;
    Label4->setText(QString::number(TotalArquivos));
    ImportaPastas(pastas);
}

// Returns the results folder under the program's directory, creating it when it does not exist
// yet.
QString TFrIniDllXmlNfe2::PreparaPastaResultados() {
    const QString pasta = MontaCaminho(Rotinasgerais::DiretorioAplicacao(), QStringLiteral("Resultados"));
    if (!Rotinasgerais::ExisteDiretorio(pasta)) Rotinasgerais::CriaDiretorio(pasta);
    return pasta;
}

namespace {

QString MomentoTexto() {
    return Rotinasgerais::DataAtualTexto() + QStringLiteral("  /  ") + Rotinasgerais::HoraAtualTexto() +
           QStringLiteral(" hs");
}

}  // namespace

// Runs the import in a thread of its own while this method waits in a local event loop, so the
// window keeps painting and "Cancela" keeps answering. The user must not start a second run
// meanwhile, which is why the folder, import and return buttons are hidden for its duration.
void TFrIniDllXmlNfe2::ImportaPastas(const QStringList& pastas) {
    Label19->setText(QStringLiteral("Firebird"));
    Button7->setVisible(true);
    Button1->setVisible(false);
    Button8->setVisible(false);
    BitBtn1->setVisible(false);
    // Cleared here, or a stop asked for in an earlier run would still be standing in this one.
    Interrompe = false;
    InicioImportacao = QDateTime::currentSecsSinceEpoch();
    UltimaLeitura = InicioImportacao;
    SegundosDecorridos = SegundosPorArquivo = SegundosRestantes = 0;
    // Taken once and handed on to TerminaImportacao, so the page and the results file give the
    // same start.
    const QString inicio = MomentoTexto();
    Label8->setText(text::TextoParaJanela(inicio));
    // A range of 0 to 0 would make the bar a busy indicator.
    ProgressBar1->setRange(0, qMax(1, TotalArquivos));
    ProgressBar1->setValue(0);
    ProgressBar1->setVisible(true);

    // The run is given the store's connection parameters, not the module's db object. It is
    // declared before the thread that uses it, so it is destroyed after it.
    ImportacaoPastasXml importacao(Dmxmlfb2().db.params(), pastas, Edit1->text());
    // Lets Button7Click reach the run. It points to a local, so it is valid only until the reset
    // further down and must be null before this method returns.
    importacao_ = &importacao;
    // The signals come from the worker thread, and this window is the receiver. Qt therefore
    // queues them and runs the handlers in the window's own thread, the one place where widgets
    // may be touched. Dropping the receiver argument would run them in the worker.
    connect(&importacao, &ImportacaoPastasXml::PastaIniciada, this, [this](const QString& pasta) {
        ListBox2->addItem(text::TextoParaJanela(pasta));
        ListBox2->scrollToBottom();
    });
    connect(&importacao, &ImportacaoPastasXml::ArquivoIniciado, this,
            [this](int ordinal) { Label6->setText(QString::number(ordinal)); });
    connect(&importacao, &ImportacaoPastasXml::ArquivoLido, this, [this](int lidos) { ArquivoLido(lidos); });
    // A row that waits for another program's open write says so, naming
    // the holder, in the wait window, which then offers the "Cancela" (in
    // front of the page's own, hidden meanwhile).
    connect(&importacao, &ImportacaoPastasXml::Etapa, this,
            EtapaNaJanelaAguarde(Button7, [this] { return importacao_ != nullptr; }, [this] { Button7Click(); }));
    // Called once the signals are connected and before the thread starts, so whoever set it sees
    // the run object while no file has been read.
    if (AoIniciarImportacao) AoIniciarImportacao(importacao);
    std::unique_ptr<QThread> fio(QThread::create([&importacao] { importacao.Executa(); }));
    QEventLoop espera;
    // Connected before start(): a run that ended at once would otherwise finish unheard, and the
    // loop below would wait for ever. The quit is queued behind the progress signals already sent,
    // so those are shown first.
    connect(fio.get(), &QThread::finished, &espera, &QEventLoop::quit);
    fio->start();
    espera.exec();
    // The finished signal is sent shortly before the thread really ends. Waiting here makes sure
    // the worker is done before its summary is read and the thread object is destroyed.
    fio->wait();
    Resumo = importacao.Resumo;
    importacao_ = nullptr;
    TerminaImportacao(inicio);
}

// Updates the bar and the two time labels from the average so far. With 200 files in all and 50
// read after 300 seconds, a file costs 6 seconds, the remaining 150 cost 900, and the labels show
// 5 and 15 minutes. The count must be at least 1, because it divides the elapsed time.
void TFrIniDllXmlNfe2::ArquivoLido(int lidos) {
    ProgressBar1->setValue(lidos);
    UltimaLeitura = QDateTime::currentSecsSinceEpoch();
    SegundosDecorridos = double(UltimaLeitura - InicioImportacao);
    SegundosPorArquivo = SegundosDecorridos / lidos;
    SegundosRestantes = double(TotalArquivos - lidos) * SegundosPorArquivo;
    // The cast cuts the fraction off: 90 seconds are shown as 1 minute, and anything under 60 as
    // 0.
    Label15->setText(QString::number(qint64(SegundosDecorridos / 60)));
    Label17->setText(QString::number(qint64(SegundosRestantes / 60)));
}

// Closes a run, whether completed, stopped or failed: final counters, buttons back, results file,
// summary page. It reads Resumo, which ImportaPastas must have copied from the run beforehand.
void TFrIniDllXmlNfe2::TerminaImportacao(const QString& inicio) {
    const QString fim = MomentoTexto();
    Label10->setText(text::TextoParaJanela(fim));
    Label6->setText(QString::number(Resumo.lidos));
    // Brings the bar and the times to the final count. A run that failed before its first file has
    // a count of zero and is kept out, since ArquivoLido divides by it.
    if (Resumo.lidos > 0) ArquivoLido(Resumo.lidos);
    ProgressBar1->setVisible(false);
    Button7->setVisible(false);
    BitBtn1->setVisible(true);
    Button8->setVisible(true);
    // The results file is named after the batch; a batch that was never
    // registered by the moment it failed.
    const QString nome = Resumo.codigoLote > 0
                             ? QStringLiteral("IMPORTACAO_") + QString::number(Resumo.codigoLote)
                             : QStringLiteral("IMPORTACAO_FALHA_") +
                                   QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss"));
    // Batch 37 gives IMPORTACAO_37.txt. The folder is prepared here, just before the file is
    // written.
    ArquivoResultado = MontaCaminho(PreparaPastaResultados(), nome + QStringLiteral(".txt"));
    // An exception while writing is held here, so the user still gets the summary of what was
    // imported.
    try {
        GravaResultadoImportacaoXml(ArquivoResultado, Resumo, inicio, fim);
    } catch (const std::exception& e) {
        ArquivoResultado = QString::fromUtf8(e.what());
    }
    MostraResumo();
}

// ========================================================== the summary page

void TFrIniDllXmlNfe2::MontaPaginaResumo() {
    TabSheet12 = new QWidget;
    TabSheet12->setObjectName(QStringLiteral("TabSheet12"));
    auto* lay = new QVBoxLayout(TabSheet12);
    Label21 = Rotulo(TabSheet12, QStringLiteral("Label21"), QString());
    Label21->setWordWrap(true);
    // Folders and warnings are shown as they are, never read as markup.
    Label21->setTextFormat(Qt::PlainText);
    QFont f = Label21->font();
    f.setBold(true);
    Label21->setFont(f);
    lay->addWidget(Label21);
    auto* rotuloContagens = Rotulo(TabSheet12, QString(), QStringLiteral("arquivos por &resultado:"));
    StringGrid1 = new QTableWidget(0, 2, TabSheet12);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setHorizontalHeaderLabels({QStringLiteral("RESULTADO"), QStringLiteral("ARQUIVOS")});
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->verticalHeader()->setVisible(false);
    // Limits the counts table, so that the log below, which has the stretch, gets the remaining
    // height.
    StringGrid1->setMaximumHeight(240);
    rotuloContagens->setBuddy(StringGrid1);
    lay->addWidget(rotuloContagens);
    lay->addWidget(StringGrid1);
    auto* rotuloLog = Rotulo(TabSheet12, QString(), QStringLiteral("arquivos &lidos:"));
    // The six columns follow the order of the fields that MostraResumo puts in each row; the two
    // must be changed together.
    StringGrid2 = new QTableWidget(0, 6, TabSheet12);
    StringGrid2->setObjectName(QStringLiteral("StringGrid2"));
    StringGrid2->setHorizontalHeaderLabels({QStringLiteral("PASTA"), QStringLiteral("ARQUIVO"), QStringLiteral("RESULTADO"),
                                            QStringLiteral("ETAPA"), QStringLiteral("MENSAGEM"), QStringLiteral("AVISOS")});
    StringGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rotuloLog->setBuddy(StringGrid2);
    lay->addWidget(rotuloLog);
    lay->addWidget(StringGrid2, 1);
    // Where the result was written: elided in the middle, whole in the tooltip.
    Label22 = new RotuloCaminho(TabSheet12);
    Label22->setObjectName(QStringLiteral("Label22"));
    lay->addWidget(Label22);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    BitBtn5 = NovoBotao(TabSheet12, QStringLiteral("BitBtn5"), QStringLiteral("&Retornar"));
    botoes->addWidget(BitBtn5);
    lay->addLayout(botoes);
    // Goes back to the import page and not to the main one, so the user returns to the run's
    // counters and folders. A further return leads to the main page.
    connect(BitBtn5, &QPushButton::clicked, this, [this] { MostraPagina(TabSheet2); });
    DefineRetornar(BitBtn5);
    AdicionaPagina(TabSheet12, QStringLiteral("resumo"));
}

// Turns Resumo into the summary page and shows it. The outcome text is built first, then both
// tables are filled from empty, because the page is used again by the next run.
void TFrIniDllXmlNfe2::MostraResumo() {
    QString fim;
    // The first case that holds decides the text: a failure of the batch, a failure of the run, an
    // interruption, then success. A run that was both interrupted and failed is therefore reported
    // as failed. A late cancel is mentioned in the success text alone.
    if (!Resumo.falhaLote.isEmpty())
        fim = Resumo.falhaLote + QStringLiteral("\nnenhum arquivo foi lido");
    else if (!Resumo.falha.isEmpty())
        fim = QStringLiteral("erro rotina ImportaXmls: ") + Resumo.falha;
    else if (Resumo.interrompida)
        fim = QStringLiteral("operação interrompida; notas gravadas: ") +
              QString::number(Resumo.contagens.value(NomeResultadoXml(ResultadoImportacaoXml::Tipo::Nota))) +
              QStringLiteral(" (arquivos lidos: ") + QString::number(Resumo.lidos) + QLatin1Char(')');
    else
        fim = QStringLiteral("operação realizada") +
              (Resumo.cancelaTardio ? QStringLiteral(" (") + AvisoCancelaTardio() + u')' : QString()) +
              QStringLiteral(". Convém sair e depois voltar à tela de AUDITORIA para que os XML´s "
                             "importador sejam atualizados no banco de dados");
    // The number goes in front of whichever text was chosen, as in "IMPORTAÇÃO 37: ...", so a
    // registered batch can be identified even when it failed. Without a registered batch there is
    // no number to show.
    if (Resumo.codigoLote > 0)
        fim = QStringLiteral("IMPORTAÇÃO ") + QString::number(Resumo.codigoLote) + QStringLiteral(": ") + fim;
    // Batch warnings follow the outcome, one to a line, also when the run succeeded.
    for (const QString& aviso : Resumo.avisosLote) fim += QLatin1Char('\n') + aviso;
    Label21->setText(text::TextoParaJanela(fim));
    Label22->setText(text::TextoParaJanela(QStringLiteral("resultado gravado em ") + ArquivoResultado));

    // Removes the rows of the previous run; the table deletes its items along with them.
    StringGrid1->setRowCount(0);
    for (auto it = Resumo.contagens.cbegin(); it != Resumo.contagens.cend(); ++it) {
        const int r = StringGrid1->rowCount();
        StringGrid1->insertRow(r);
        StringGrid1->setItem(r, 0, new QTableWidgetItem(text::TextoParaJanela(it.key())));
        auto* n = new QTableWidgetItem(QString::number(it.value()));
        n->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        StringGrid1->setItem(r, 1, n);
    }
    StringGrid1->resizeColumnsToContents();
    // Going through zero drops the old items, so no cell of an earlier log can remain. The full
    // number of rows is then set in one step, which avoids growing the table once per file.
    StringGrid2->setRowCount(0);
    StringGrid2->setRowCount(int(Resumo.log.size()));
    for (int r = 0; r < Resumo.log.size(); ++r) {
        const LinhaLogImportacaoXml& l = Resumo.log[r];
        // Same order as the column headings set in MontaPaginaResumo.
        const QString campos[] = {l.pasta, l.arquivo, l.resultado, l.etapa, l.mensagem, l.avisos};
        for (int c = 0; c < 6; ++c) StringGrid2->setItem(r, c, new QTableWidgetItem(text::TextoParaJanela(campos[c])));
    }
    // The columns take their widths from the first lines of the log: a
    // year's run lists a hundred thousand files, and measuring every cell
    // of them costs more than the rest of the summary.
    StringGrid2->horizontalHeader()->setResizeContentsPrecision(LinhasMedidasDoLog);
    // Must come after the precision is set, as it is this call that measures the rows.
    StringGrid2->resizeColumnsToContents();
    // A long message or folder would push the other columns out of view: a column measured at 900
    // pixels is cut to 350, one at 200 keeps its width. The user can still widen it by hand.
    for (int c = 0; c < 6; ++c)
        if (StringGrid2->columnWidth(c) > 350) StringGrid2->setColumnWidth(c, 350);
    MostraPagina(TabSheet12);
}
