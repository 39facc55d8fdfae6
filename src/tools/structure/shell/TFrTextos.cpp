/*
 * Runs three modal windows: one edits the two tables of a copy and hands them to FrImporta, the
 * other two turn a text file into source lines on a shared kind of page, and one of these also
 * shows numbered text files of a folder. Settings go through Config, which uses the shared
 * IniArquivos or opens the settings file for the length of one call. Each Execute prepares its
 * window and then calls MostraModal, which the constructor sets to exec(). The preparation page
 * borrows the file dialog of the window that holds it. Text bound for the preparation boxes, path
 * labels and file list is passed through the window-text helpers first.
 */
#include "tools/structure/shell/TFrTextos.h"

#include "common/Geralbrevanton_4.h"
#include "common/Rotinasgerais.h"
#include "common/RotinasgeraisArquivos.h"
#include "common/RotuloCaminho.h"
#include "common/TFrDlgDiretorio.h"
#include "text/Cp1252.h"
#include "tools/structure/metadata/Tdmarquivos.h"
#include "tools/structure/metadata/TiposCampo.h"
#include "tools/structure/pdxdbase/TFrImporta.h"
#include "tools/structure/shell/IniArquivos.h"
#include "ui/CaixaEditavel.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/ItensNaJanela.h"
#include "text/TextoNaJanela.h"

#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <optional>

namespace pranchelo {

// Starts null; BtSelecionaDiretorioClick tests it and does nothing while it is unset.
TFrDlgDiretorioPranchelo* FrDlgDiretorio = nullptr;
// FormShow fills these from the settings and FormClose from the edits, just before writing them
// back.
QString DirOrigem, DirDestino, NomeOrigem, NomeDestino;
TFrCopiaTextoTabs* FrCopiaTextoTabs = nullptr;
TFrPreparaTextos* FrPreparaTextos = nullptr;
TFrTextos* FrTextos = nullptr;

namespace {

// FormShow and FormClose must use the same section, or the values saved on closing would not be
// found at the next showing.
const QString kArquivos = QStringLiteral("ARQUIVOS");

// The shared settings object wins when there is one. Otherwise a new one is opened and stored in
// the caller's proprio, so the returned reference is good only while that pointer lives: declare
// it before the call and keep it in the same scope.
ini::IniFile& Config(std::unique_ptr<ini::IniFile>& proprio) {
    if (IniArquivos) return *IniArquivos;
    proprio = std::make_unique<ini::IniFile>(CaminhoArquivosCfg());
    return *proprio;
}

// A labelled edit in a grid row.
QLineEdit* Campo(QGridLayout* g, int linha, const QString& rotulo, const char* nome, QWidget* pai) {
    auto* l = new QLabel(rotulo, pai);
    auto* e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    l->setBuddy(e);
    // Label in column 0, edit in column 1; column 2 stays free, and the table groups put their
    // file button there.
    g->addWidget(l, linha, 0);
    g->addWidget(e, linha, 1);
    return e;
}

// Esc ends the window with Cancel before any control sees the key.
void EscCancela(QDialog* janela) {
    auto* atalho = new QShortcut(QKeySequence(Qt::Key_Escape), janela);
    // With the window as context the shortcut fires whichever control of the window has the focus,
    // so a text box or edit cannot keep Esc for itself.
    atalho->setContext(Qt::WindowShortcut);
    QObject::connect(atalho, &QShortcut::activated, janela, &QDialog::reject);
}

// The reading report is dropped here; callers get the lines alone and handle the errors that
// reading raises.
QStringList LinhasDoArquivo(const QString& arquivo) {
    text::RelatorioLeitura leitura;
    return Rotinasgerais::LeLinhasTexto(arquivo, leitura);
}

}  // namespace

QString NomeArquivoNumerado(int numero) {
    // 609 is the last number accepted and gives QV609.TXT; 7 gives QV007.TXT. The error is thrown,
    // not shown, so the caller has to catch it.
    if (numero >= 610)
        throw Rotinasgerais::Erro(QStringLiteral("indice da lista (") + Rotinasgerais::Str(numero) +
                                  QStringLiteral(")excede seu limite"));
    return QStringLiteral("QV") + Rotinasgerais::IntComZeros(numero, 3) + QStringLiteral(".TXT");
}

// ------------------------------------------------------ TFrCopiaTextoTabs

TFrCopiaTextoTabs::TFrCopiaTextoTabs(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrCopiaTextoTabs"));
    setWindowTitle(QStringLiteral("Copia Textos de Tabelas"));
    setWindowState(Qt::WindowMaximized);
    auto* layout = new QVBoxLayout(this);
    // The edits and the button come in as references to pointers, so each call sets the window's
    // own fields. Everything is captured by reference, which holds because the lambda is used only
    // inside this constructor.
    const auto grupo = [&](const QString& titulo, QLineEdit*& arquivo, QLineEdit*& nome, QPushButton*& botao,
                           const char* nArq, const char* nNome, const char* nBotao) {
        auto* g = new QGroupBox(titulo, this);
        auto* grade = new QGridLayout(g);
        arquivo = Campo(grade, 0, QStringLiteral("Nome da Tabela"), nArq, g);
        botao = new QPushButton(QStringLiteral("<<<==="), g);
        botao->setObjectName(QLatin1String(nBotao));
        grade->addWidget(botao, 0, 2);
        nome = Campo(grade, 1, QStringLiteral("Nome do Componente"), nNome, g);
        layout->addWidget(g);
    };
    grupo(QStringLiteral(" Tabela de Origem  "), EdOrigem, EdNomeOrigem, BtOrigem, "EdOrigem", "EdNomeOrigem", "BtOrigem");
    grupo(QStringLiteral(" Tabela de Destino "), EdDestino, EdNomeDestino, BtDestino, "EdDestino", "EdNomeDestino",
          "BtDestino");
    auto* barra = new QHBoxLayout;
    BitBtn1 = new QPushButton(QStringLiteral("&Prossegue"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    // Enter in one of the four edits presses this button.
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("&Encerrar"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    barra->addStretch();
    barra->addWidget(BitBtn1);
    barra->addWidget(BitBtn2);
    layout->addLayout(barra);
    layout->addStretch();
    OpenDialog1.Filter = QStringLiteral("Bancos de dados (*.db *.dbf);;Todos os Arquivos (*.*)");
    connect(BtOrigem, &QPushButton::clicked, this, [this] { BtOrigemClick(); });
    connect(BtDestino, &QPushButton::clicked, this, [this] { BtDestinoClick(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    // "&Encerrar" and Esc both end in reject, yet neither discards the edits: Execute ignores the
    // dialog's result and runs FormClose in any case.
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    EscCancela(this);
    MostraModal = [this] { return exec(); };
}

void TFrCopiaTextoTabs::BitBtn1Click() {
    // Without the import window the button has no effect.
    if (!FrImporta) return;
    try {
        // The edits are passed as they stand now; the four global strings are not updated until
        // FormClose.
        FrImporta->Execute(EdOrigem->text(), EdNomeOrigem->text(), EdDestino->text(), EdNomeDestino->text());
    } catch (const std::exception& e) {
        // An error of the program carries its text as a QString, which is preferred; another
        // exception has only what(), read as UTF-8. Either way the message is shown and this
        // window stays open, so the user can correct the edits and try again.
        const auto* d = dynamic_cast<const desktop::Erro*>(&e);
        ui::ShowMessage(d ? d->message() : QString::fromUtf8(e.what()));
    }
}

void TFrCopiaTextoTabs::FormShow() {
    // Must be declared before c and live as long as it: c may refer to the object held here.
    std::unique_ptr<ini::IniFile> proprio;
    ini::IniFile& c = Config(proprio);
    const QString pasta = Rotinasgerais::DiretorioAplicacao();
    // The last argument is the value used when the setting is absent: the application folder for
    // both paths, "tborig" and "tbdest" for the names.
    DirOrigem = c.ReadString(kArquivos, QStringLiteral("dirorigem"), pasta);
    DirDestino = c.ReadString(kArquivos, QStringLiteral("dirdestino"), pasta);
    NomeOrigem = c.ReadString(kArquivos, QStringLiteral("nomeorigem"), QStringLiteral("tborig"));
    NomeDestino = c.ReadString(kArquivos, QStringLiteral("nomedestino"), QStringLiteral("tbdest"));
    EdOrigem->setText(DirOrigem);
    EdNomeOrigem->setText(NomeOrigem);
    EdDestino->setText(DirDestino);
    EdNomeDestino->setText(NomeDestino);
}

void TFrCopiaTextoTabs::FormClose() {
    // The edits are copied to the globals first and the settings are written from those, so both
    // hold the same four values once the window is closed.
    DirOrigem = EdOrigem->text();
    DirDestino = EdDestino->text();
    NomeOrigem = EdNomeOrigem->text();
    NomeDestino = EdNomeDestino->text();
    std::unique_ptr<ini::IniFile> proprio;
    ini::IniFile& c = Config(proprio);
    c.WriteString(kArquivos, QStringLiteral("dirorigem"), DirOrigem);
    c.WriteString(kArquivos, QStringLiteral("dirdestino"), DirDestino);
    c.WriteString(kArquivos, QStringLiteral("nomeorigem"), NomeOrigem);
    c.WriteString(kArquivos, QStringLiteral("nomedestino"), NomeDestino);
}

void TFrCopiaTextoTabs::Execute() {
    // Order matters: the edits must be filled before the window appears, and read back only after
    // the modal loop has ended.
    FormShow();
    MostraModal();
    FormClose();
}

namespace {
// Both buttons share one dialog, so its state carries over from one to the other. The starting
// folder is taken from the path in the edit; with an empty edit the dialog keeps its previous
// InitialDir. The file name is cleared so that the other table's file is not carried along, and
// cancelling leaves the edit unchanged.
void Escolhe(ui::FileDialog& d, QLineEdit* edit) {
    if (!edit->text().isEmpty()) d.InitialDir = DiretorioCaminho(edit->text());
    d.FileName.clear();
    if (d.Execute()) edit->setText(d.FileName);
}
}  // namespace

void TFrCopiaTextoTabs::BtOrigemClick() { Escolhe(OpenDialog1, EdOrigem); }
void TFrCopiaTextoTabs::BtDestinoClick() { Escolhe(OpenDialog1, EdDestino); }

// ------------------------------------------------------ PaginaPreparaTexto

PaginaPreparaTexto::PaginaPreparaTexto(const QString& recuoPadrao, ui::FileDialog& dialogo, QWidget* parent)
    : QWidget(parent), dialogo_(dialogo) {
    // The page keeps a reference to the dialog, not a copy, so the window's dialog must exist
    // whenever LeTextoClick runs.
    auto* layout = new QVBoxLayout(this);
    // The file read: elided in the middle, whole in the tooltip.
    LabelArquivo = new RotuloCaminho(this);
    LabelArquivo->setObjectName(QStringLiteral("LabelArquivo"));
    layout->addWidget(LabelArquivo);
    Paginas = new ui::PageControl(this);
    layout->addWidget(Paginas, 1);

    auto* origem = new QWidget;
    auto* lo = new QVBoxLayout(origem);
    BtLeTexto = new QPushButton(QStringLiteral("Le Texto"), origem);
    BtLeTexto->setObjectName(QStringLiteral("BtLeTexto"));
    auto* rotuloOrigem = new QLabel(QStringLiteral("Texto &origem"), origem);
    MemoOrigem = new QPlainTextEdit(origem);
    MemoOrigem->setObjectName(QStringLiteral("MemoOrigem"));
    rotuloOrigem->setBuddy(MemoOrigem);
    lo->addWidget(BtLeTexto, 0, Qt::AlignLeft);
    lo->addWidget(rotuloOrigem);
    lo->addWidget(MemoOrigem, 1);
    Paginas->addPage(origem, QStringLiteral("   Texto Origem    "));

    auto* preparado = new QWidget;
    auto* lp = new QVBoxLayout(preparado);
    auto* barra = new QHBoxLayout;
    auto* rotuloRecuo = new QLabel(QStringLiteral("Espaços a Endentar"), preparado);
    EdRecuo = new QLineEdit(recuoPadrao, preparado);
    EdRecuo->setObjectName(QStringLiteral("EdRecuo"));
    rotuloRecuo->setBuddy(EdRecuo);
    // The two radio buttons share a parent, which makes them exclude each other; that is why
    // PreparaTextoClick needs to ask RbQqq alone.
    RbQqq = new QRadioButton(QStringLiteral("usar qqq->"), preparado);
    RbQqq->setChecked(true);
    RbSt = new QRadioButton(QStringLiteral("usar st->"), preparado);
    BtPreparaTexto = new QPushButton(QStringLiteral("Prepara Texto"), preparado);
    BtPreparaTexto->setObjectName(QStringLiteral("BtPreparaTexto"));
    BtSelecTudo = new QPushButton(QStringLiteral("Selec. Tudo"), preparado);
    BtSelecTudo->setObjectName(QStringLiteral("BtSelecTudo"));
    // The order of this list is the order of the controls from left to right.
    for (QWidget* w : std::initializer_list<QWidget*>{rotuloRecuo, EdRecuo, RbQqq, RbSt, BtPreparaTexto, BtSelecTudo})
        barra->addWidget(w);
    barra->addStretch();
    auto* rotuloPreparado = new QLabel(QStringLiteral("Texto &preparado"), preparado);
    MemoPreparado = new QPlainTextEdit(preparado);
    MemoPreparado->setObjectName(QStringLiteral("MemoPreparado"));
    // Without wrapping, each generated source line stays on one row and long ones are reached with
    // the scroll bar.
    MemoPreparado->setLineWrapMode(QPlainTextEdit::NoWrap);
    MemoPreparado->setTabChangesFocus(false);
    MemoPreparado->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoPreparado->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    rotuloPreparado->setBuddy(MemoPreparado);
    lp->addLayout(barra);
    lp->addWidget(rotuloPreparado);
    lp->addWidget(MemoPreparado, 1);
    Paginas->addPage(preparado, QStringLiteral("  texto Preparado   "));

    connect(BtLeTexto, &QPushButton::clicked, this, [this] { LeTextoClick(); });
    connect(BtPreparaTexto, &QPushButton::clicked, this, [this] { PreparaTextoClick(); });
}

void PaginaPreparaTexto::LeTextoClick() {
    // The dialog belongs to the window, so its filter is saved and put back at once, before the
    // test for a cancelled choice, and thus on both ways out.
    const QString filtro = dialogo_.Filter;
    dialogo_.Filter = QStringLiteral("arquivos sql (*.sql);;arquivos txt (*.txt);;todos os arquivos (*.*)");
    const bool escolheu = dialogo_.Execute();
    dialogo_.Filter = filtro;
    if (!escolheu) return;
    QStringList linhas;
    // The file is read into a local list before a box is touched, so a failed reading changes
    // nothing on the page. Only Rotinasgerais::Erro is caught here; other exceptions go on to the
    // caller.
    try {
        linhas = LinhasDoArquivo(dialogo_.FileName);
    } catch (const Rotinasgerais::Erro& e) {
        // Both boxes keep what they hold.
        return ui::ShowMessage(e.message());
    }
    // Counterpart of ui::LinhasDaCaixa in PreparaTextoClick: the box may show just part of a long
    // file, and the lines put through this call can still be had whole.
    ui::PoeLinhasLidas(MemoOrigem, linhas);
    // The prepared text came from the previous origin, so it goes once a new one is in.
    MemoPreparado->clear();
    LabelArquivo->setText(text::TextoParaJanela(dialogo_.FileName));
}

// The origin and the indentation are both checked before anything is generated; each refusal
// returns with a message and leaves MemoPreparado untouched.
void PaginaPreparaTexto::PreparaTextoClick() {
    // A file shown in part is prepared whole, as read; a text shown in part
    // and changed since is not the file's: nothing is prepared from it.
    const std::optional<QStringList> origem = ui::LinhasDaCaixa(MemoOrigem);
    if (!origem) return ui::ShowMessage(ui::RecusaTextoCortado(QStringLiteral("preparado")));
    bool ok = false;
    // Blanks around the number are ignored, so " 8 " gives 8; an empty edit or "4a" clears ok and
    // is refused with the text as typed.
    const int recuo = EdRecuo->text().trimmed().toInt(&ok);
    // The prepared text stays as it was.
    if (!ok) return ui::ShowMessage(QStringLiteral("'") + EdRecuo->text() + QStringLiteral("' is not a valid integer value"));
    QStringList destino;
    // The indentation and the choice of prefix go in, and the source lines come back in destino;
    // true stands for "usar qqq->", false for "usar st->".
    Tdmarquivos::TextoCppConsulta(*origem, recuo, destino, RbQqq->isChecked());
    MemoPreparado->setPlainText(text::TextoParaJanela(destino));
}

// -------------------------------------------------------- TFrPreparaTextos

TFrPreparaTextos::TFrPreparaTextos(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrPreparaTextos"));
    setWindowState(Qt::WindowMaximized);
    auto* layout = new QVBoxLayout(this);
    PageControl1 = new ui::PageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(PageControl1);

    TabInicio = new QWidget;
    auto* li = new QVBoxLayout(TabInicio);
    BtConverteCpp = new QPushButton(QStringLiteral("Converte Texto em CPP"), TabInicio);
    BtConverteCpp->setObjectName(QStringLiteral("BtConverteCpp"));
    BtConverteDiretorio = new QPushButton(QStringLiteral("Converte Diretorio em Texto"), TabInicio);
    BtConverteDiretorio->setObjectName(QStringLiteral("BtConverteDiretorio"));
    li->addStretch();
    li->addWidget(BtConverteCpp, 0, Qt::AlignHCenter);
    li->addWidget(BtConverteDiretorio, 0, Qt::AlignHCenter);
    li->addStretch();
    PageControl1->addPage(TabInicio, QStringLiteral("Inicio"));
    // The way back, under every page, as the other windows have it.
    auto* retornar = new QPushButton(QStringLiteral("&Retornar"), this);
    retornar->setObjectName(QStringLiteral("BitBtnRetornar"));
    // As it cannot become the dialog's automatic default button, Enter in an edit does not close
    // the window.
    retornar->setAutoDefault(false);
    layout->addWidget(retornar, 0, Qt::AlignLeft);
    connect(retornar, &QPushButton::clicked, this, &QDialog::reject);

    // This page starts with an indentation of 8, the one in TFrTextos with 4; the user can change
    // it in EdRecuo.
    TabTexto = new PaginaPreparaTexto(QStringLiteral("8"), OpenDialog1);
    PageControl1->addPage(TabTexto, QStringLiteral("Texto"));

    TabDiretorio = new QWidget;
    auto* ld = new QVBoxLayout(TabDiretorio);
    BtSelecionaDiretorio = new QPushButton(QStringLiteral("Seleciona o diretorio"), TabDiretorio);
    BtSelecionaDiretorio->setObjectName(QStringLiteral("BtSelecionaDiretorio"));
    // The folder's path: elided in the middle, whole in the tooltip.
    LabelDiretorio = new RotuloCaminho(TabDiretorio);
    LabelDiretorio->setObjectName(QStringLiteral("LabelDiretorio"));
    auto* grupo = new QGroupBox(QStringLiteral(" Arquivo Texto "), TabDiretorio);
    auto* lg = new QHBoxLayout(grupo);
    auto* rotuloNumero = new QLabel(QStringLiteral("numero do hino"), grupo);
    EdNumero = new QLineEdit(grupo);
    EdNumero->setObjectName(QStringLiteral("EdNumero"));
    rotuloNumero->setBuddy(EdNumero);
    BtExibeLetra = new QPushButton(QStringLiteral("Exibe letra"), grupo);
    BtExibeLetra->setObjectName(QStringLiteral("BtExibeLetra"));
    lg->addWidget(rotuloNumero);
    lg->addWidget(EdNumero);
    lg->addWidget(BtExibeLetra);
    auto* lados = new QHBoxLayout;
    auto* rotuloLista = new QLabel(QStringLiteral("&Arquivos"), TabDiretorio);
    ListBoxArquivos = new QListWidget(TabDiretorio);
    ListBoxArquivos->setObjectName(QStringLiteral("ListBoxArquivos"));
    rotuloLista->setBuddy(ListBoxArquivos);
    auto* rotuloLetra = new QLabel(QStringLiteral("&Texto"), TabDiretorio);
    MemoLetra = new QPlainTextEdit(TabDiretorio);
    MemoLetra->setObjectName(QStringLiteral("MemoLetra"));
    rotuloLetra->setBuddy(MemoLetra);
    auto* esquerda = new QVBoxLayout;
    esquerda->addWidget(rotuloLista);
    esquerda->addWidget(ListBoxArquivos);
    auto* direita = new QVBoxLayout;
    direita->addWidget(rotuloLetra);
    direita->addWidget(MemoLetra);
    // Stretch 1 against 2: the file list gets about a third of the width and the text two thirds,
    // roughly 300 and 600 of 900 pixels before spacing.
    lados->addLayout(esquerda, 1);
    lados->addLayout(direita, 2);
    ld->addWidget(BtSelecionaDiretorio, 0, Qt::AlignLeft);
    ld->addWidget(LabelDiretorio);
    ld->addWidget(grupo);
    ld->addLayout(lados, 1);
    PageControl1->addPage(TabDiretorio, QStringLiteral("Diretorio"));
    // Comes after the three pages have been added; the two start buttons switch pages through
    // setActivePage.
    Rotinasgerais::EscondeAbas(PageControl1);

    connect(BtConverteCpp, &QPushButton::clicked, this, [this] { BtConverteCppClick(); });
    connect(BtConverteDiretorio, &QPushButton::clicked, this, [this] { BtConverteDiretorioClick(); });
    connect(BtSelecionaDiretorio, &QPushButton::clicked, this, [this] { BtSelecionaDiretorioClick(); });
    connect(BtExibeLetra, &QPushButton::clicked, this, [this] { BtExibeLetraClick(); });
    // Sends the edit's events through eventFilter first, which is how Enter there comes to act as
    // "Exibe letra".
    EdNumero->installEventFilter(this);
    EscCancela(this);
    MostraModal = [this] { return exec(); };
}

bool TFrPreparaTextos::eventFilter(QObject* alvo, QEvent* evento) {
    if (alvo == EdNumero && evento->type() == QEvent::KeyPress) {
        // The cast is valid because the event type has just been tested. Key_Return is the main
        // key and Key_Enter the one on the number pad, so both are accepted.
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            BtExibeLetraClick();
            // True ends the event here: neither the edit nor the dialog sees the Enter, which
            // could otherwise press a default button as well.
            return true;
        }
    }
    return QDialog::eventFilter(alvo, evento);
}

// Only the page, the file label and the title are set anew; the text boxes and the indentation
// keep what the last use left in them. "&Retornar" and Esc both make exec() return
// QDialog::Rejected.
int TFrPreparaTextos::Execute() {
    PageControl1->setActivePage(TabInicio);
    TabTexto->LabelArquivo->clear();
    setWindowTitle(Rotinasgerais::TextoVersao());
    return MostraModal();
}

void TFrPreparaTextos::BtConverteCppClick() { PageControl1->setActivePage(TabTexto); }

namespace {
// Looked up at each call, so a folder just saved by BtSelecionaDiretorioClick is the next one
// found. The text is returned by value and does not depend on the settings object, which may end
// with this function.
QString PastaConverte() {
    std::unique_ptr<ini::IniFile> proprio;
    return Config(proprio).ReadString(QStringLiteral("DIRETORIOS"), QStringLiteral("CONVERTE_EM_TEXTO"),
                                      Rotinasgerais::DiretorioAplicacao());
}
}  // namespace

void TFrPreparaTextos::BtConverteDiretorioClick() {
    PageControl1->setActivePage(TabDiretorio);
    // Only the label is set, and the list is not filled until a folder is chosen.
    // BtExibeLetraClick can already work, since it takes its folder from this label.
    LabelDiretorio->setText(text::TextoParaJanela(PastaConverte()));
}

void TFrPreparaTextos::BtSelecionaDiretorioClick() {
    // No dialog or a cancelled choice returns here, before the label, the list or the saved folder
    // changes.
    if (!FrDlgDiretorio || !FrDlgDiretorio->Execute(PastaConverte())) return;
    const QString pasta = FrDlgDiretorio->Diretorio();
    LabelDiretorio->setText(text::TextoParaJanela(pasta));
    QStringList nomes;
    Rotinasgerais::ListaArquivosMascara(QStringLiteral("*.*"), pasta, nomes);
    // addItems appends, so the files of the previous folder have to go first.
    ListBoxArquivos->clear();
    ListBoxArquivos->addItems(text::ItensParaJanela(nomes));
    std::unique_ptr<ini::IniFile> proprio;
    // Saved after the list is filled: if listing the folder raises an error, the setting keeps the
    // earlier folder.
    Config(proprio).WriteString(QStringLiteral("DIRETORIOS"), QStringLiteral("CONVERTE_EM_TEXTO"), pasta);
}

void TFrPreparaTextos::BtExibeLetraClick() {
    if (EdNumero->text().isEmpty()) {
        ui::ShowMessage(QStringLiteral("indique o numero do hino ao lado"));
        return;
    }
    // One handler serves the whole sequence: a number that does not parse, one refused by
    // NomeArquivoNumerado and a file that fails to read all end in a message starting with "erro:
    // ".
    try {
        bool ok = false;
        const int n = EdNumero->text().trimmed().toInt(&ok);
        if (!ok)
            throw Rotinasgerais::Erro(QStringLiteral("'") + EdNumero->text() + QStringLiteral("' is not a valid integer value"));
        QString arquivo = NomeArquivoNumerado(n);
        // The user is asked twice, first with the bare name and then with the full path; for 7 the
        // first question shows QV007.TXT. A refusal of either ends the action with MemoLetra
        // unchanged.
        if (!Rotinasgerais::Pergunta(arquivo)) return;
        arquivo = MontaCaminho(LabelDiretorio->text(), arquivo);
        if (!Rotinasgerais::Pergunta(arquivo)) return;
        // When the file does not exist the box keeps its present text.
        if (Rotinasgerais::ExisteArquivo(arquivo))
            MemoLetra->setPlainText(text::TextoParaJanela(LinhasDoArquivo(arquivo)));
    } catch (const std::exception& e) {
        const auto* r = dynamic_cast<const Rotinasgerais::Erro*>(&e);
        ui::ShowMessage(QStringLiteral("erro: ") + (r ? r->message() : QString::fromUtf8(e.what())));
    }
}

// --------------------------------------------------------------- TFrTextos

TFrTextos::TFrTextos(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrTextos"));
    setWindowState(Qt::WindowMaximized);
    auto* layout = new QVBoxLayout(this);
    PageControl1 = new ui::PageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(PageControl1);
    // The dialog is a member with its own initializer, so it is already built when the page takes
    // its reference.
    TabSheet1 = new PaginaPreparaTexto(QStringLiteral("4"), OpenDialog1);
    PageControl1->addPage(TabSheet1, QStringLiteral("Exporta CPP"));
    TabSheet2 = new QWidget;
    PageControl1->addPage(TabSheet2, QStringLiteral("TabSheet2"));
    // The way back, under every page, as the other windows have it.
    auto* retornar = new QPushButton(QStringLiteral("&Retornar"), this);
    retornar->setObjectName(QStringLiteral("BitBtnRetornar"));
    retornar->setAutoDefault(false);
    layout->addWidget(retornar, 0, Qt::AlignLeft);
    connect(retornar, &QPushButton::clicked, this, &QDialog::reject);
    connect(TabSheet1->BtSelecTudo, &QPushButton::clicked, this,
            [] { ui::ShowMessage(QStringLiteral("ainda não sei como fazer isso")); });
    EscCancela(this);
    MostraModal = [this] { return exec(); };
}

int TFrTextos::Execute() {
    setWindowTitle(Rotinasgerais::TextoVersao());
    return MostraModal();
}

}  // namespace pranchelo
