/*
 * Builds a modal window with a message box above a two-page control, one page for a detail text
 * and one for numbered lines, and saves what it shows to text files. The Prepara methods fill the
 * boxes and then select the page; that page index is also what Button1Click reads to decide
 * whether the lines or the detail are written. The full texts stay in members because the boxes
 * and the grid may hold shortened copies. The static Relata and RelataDetalhe hand a report to the
 * installed receiver, or else fill and run one shared window. Each fill and each successful save
 * marks the panel as filled, so that only later typing counts as unsaved.
 */
#include "common/TFrMensBrevanton2.h"

#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "common/RotinasgeraisArquivos.h"
#include "text/Cp1252.h"
#include "text/TextoNaJanela.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/EscritorArquivo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTextCursor>
#include <QVariant>
#include <QVBoxLayout>

TFrMensBrevanton2* FrMensBrevanton2 = nullptr;

namespace {
// The receiver lives in a function-local static, built on the first call, so it can be set or read
// at any point of start-up. It begins empty, which means that reports open the window.
TFrMensBrevanton2::Relator& relatorAtual() {
    static TFrMensBrevanton2::Relator r;
    return r;
}

// A text box opens at its first line, from its start: a long last line would
// otherwise scroll the start of every line out of sight.
void AoInicio(QPlainTextEdit* m) { m->moveCursor(QTextCursor::Start); }

// Where a box shown cut keeps whether it was read-only of its own.
const char* const kSomenteLeituraPropria = "somenteLeituraPropria";

// The text put in the box within every window's bound, the box at its
// start; true when what it shows was cut. A box shown cut is read-only:
// "Salvar" writes the text given whole, so an edit of the part shown would
// be taken as saved and never written. A whole text makes the box as it
// was again.
bool PoeNaCaixa(QPlainTextEdit* m, const QString& texto) {
    const QString mostrado = text::TextoParaJanela(texto);
    m->clear();
    m->appendPlainText(mostrado);  // janela: text::TextoParaJanela do texto, logo acima
    AoInicio(m);
    // Any difference counts as cut, even one that keeps the length. The sizes are compared first,
    // so texts of different length need no character comparison.
    const bool cortado = mostrado.size() != texto.size() || mostrado != texto;
    const QVariant propria = m->property(kSomenteLeituraPropria);
    if (cortado) {
        // The box's own state is recorded only at the first cut. With two cut texts in a row, a
        // second recording would store the forced read-only as if it were the box's own, and an
        // editable box would stay locked. Example: an editable box stores false at the first cut,
        // keeps false at the second, and is editable again with the next whole text.
        if (!propria.isValid()) m->setProperty(kSomenteLeituraPropria, m->isReadOnly());
        m->setReadOnly(true);
    } else if (propria.isValid()) {
        m->setReadOnly(propria.toBool());
        // Setting an invalid QVariant removes the dynamic property, so the next cut text records
        // the state afresh.
        m->setProperty(kSomenteLeituraPropria, QVariant());
    }
    return cortado;
}
}  // namespace

namespace {

// What the window holds as it shows is what it was given (a window of its
// kind may fill its texts itself), not typing.
class PreenchidoAoMostrar : public QObject {
public:
    // The window is the parent, so it owns this filter and deletes it; the creator needs to keep
    // no pointer.
    PreenchidoAoMostrar(QWidget* janela, QWidget* painel) : QObject(janela), painel_(painel) {
        janela->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override {
        // The filter only observes: the event goes on to the window through the base class result.
        // Marking at show time also covers texts that a derived window puts straight into its
        // boxes, without PoeMensagem or PoeDetalhe.
        if (alvo == parent() && evento->type() == QEvent::Show) registros::MarcaPreenchido(painel_);
        return QObject::eventFilter(alvo, evento);
    }

private:
    QWidget* painel_;
};

}  // namespace

TFrMensBrevanton2::TFrMensBrevanton2(QWidget* parent) : registros::JanelaCadastros(parent) {
    setObjectName(QStringLiteral("FrMensBrevanton2"));
    setWindowTitle(QStringLiteral("Brevanton2 - mensagem"));
    resize(932, 604);
    setSizeGripEnabled(true);

    auto* externo = new QVBoxLayout(this);
    externo->setContentsMargins(0, 0, 0, 0);
    Conteudo = new QWidget(this);
    Conteudo->setObjectName(QStringLiteral("Conteudo"));
    externo->addWidget(Conteudo);
    auto* layout = new QVBoxLayout(Conteudo);
    layout->setContentsMargins(0, 0, 0, 0);

    Panel2 = new QFrame(Conteudo);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFixedHeight(41);
    auto* barra = new QHBoxLayout(Panel2);
    BitBtn1 = new QPushButton(QStringLiteral("Fecha&r"), Panel2);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    // A push button in a QDialog is auto-default unless told otherwise, and Enter could then press
    // it.
    BitBtn1->setAutoDefault(false);
    Button1 = new QPushButton(QStringLiteral("Salvar"), Panel2);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setAutoDefault(false);
    auto* rotuloMensagem = new QLabel(QStringLiteral("Mensa&gem (abaixo)"), Panel2);
    rotuloMensagem->setObjectName(QStringLiteral("LabelMemo1"));
    barra->addWidget(BitBtn1);
    barra->addWidget(Button1);
    barra->addStretch();
    barra->addWidget(rotuloMensagem);
    layout->addWidget(Panel2);

    Splitter1 = new QSplitter(Qt::Vertical, Conteudo);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->setHandleWidth(10);
    Memo1 = new QPlainTextEdit(Splitter1);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The buddy makes the label's Alt shortcut move the focus to the box; the other two labels
    // work the same way.
    rotuloMensagem->setBuddy(Memo1);

    PageControl1 = new ui::PageControl(Splitter1);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    auto* l1 = new QVBoxLayout(TabSheet1);
    l1->setContentsMargins(0, 0, 0, 0);
    Panel1 = new QFrame(TabSheet1);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(25);
    Panel1->setAutoFillBackground(true);
    auto* lp1 = new QHBoxLayout(Panel1);
    lp1->setContentsMargins(4, 0, 4, 0);
    auto* rotuloDetalhe = new QLabel(QStringLiteral("&Detalhe"), Panel1);
    rotuloDetalhe->setObjectName(QStringLiteral("LabelMemo2"));
    lp1->addWidget(rotuloDetalhe);
    lp1->addStretch();
    Memo2 = new QPlainTextEdit(TabSheet1);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    rotuloDetalhe->setBuddy(Memo2);
    l1->addWidget(Panel1);
    l1->addWidget(Memo2);
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    auto* l2 = new QVBoxLayout(TabSheet2);
    l2->setContentsMargins(0, 0, 0, 0);
    StringGrid1 = new QTableWidget(TabSheet2);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->verticalHeader()->hide();
    StringGrid1->horizontalHeader()->hide();
    auto* rotuloLinhas = new QLabel(QStringLiteral("&Linhas do comando"), TabSheet2);
    rotuloLinhas->setObjectName(QStringLiteral("LabelStringGrid1"));
    rotuloLinhas->setBuddy(StringGrid1);
    l2->addWidget(rotuloLinhas);
    l2->addWidget(StringGrid1);
    // The order of these two calls fixes the indexes: 0 is the detail page and 1 the lines page.
    // The Prepara methods and Button1Click rely on those numbers.
    PageControl1->addPage(TabSheet1, QStringLiteral("TabSheet1"));
    PageControl1->addPage(TabSheet2, QStringLiteral("TabSheet2"));
    Rotinasgerais::EscondeAbas(PageControl1);
    Splitter1->setSizes({96, 460});
    layout->addWidget(Splitter1, 1);

    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    registros::PoeNaPergunta(this);
    // Parented to this window, so the pointer can be dropped here. Conteudo must exist by now,
    // since the filter keeps it.
    new PreenchidoAoMostrar(this, Conteudo);
}

// The whole message is kept before the box is filled, and the flag tells Button1Click which of the
// two to write.
void TFrMensBrevanton2::PoeMensagem(const QString& mensagem) {
    mensagem_ = mensagem;
    mensagemCortada_ = PoeNaCaixa(Memo1, mensagem);
    Preenchida();
}

void TFrMensBrevanton2::Preenchida() {
    // A text dropped unsaved hid the panel; what the window was given now
    // is what it shows, not typing.
    Conteudo->show();
    registros::MarcaPreenchido(Conteudo);
}

void TFrMensBrevanton2::PoeDetalhe(const QString& detalhe) {
    detalhe_ = detalhe;
    detalheCortado_ = PoeNaCaixa(Memo2, detalhe);
    Preenchida();
}

// Fills the grid from the first lines, an optional note row and the last lines. Example: with
// primeiro 1, a list of 1000 laid out as 5 first and 5 last lines has 990 omitted and
// primeiraDoFim 995. The grid gets 11 rows: 0 to 4 numbered 1 to 5, row 5 the note, and 6 to 10
// numbered 996 to 1000.
void TFrMensBrevanton2::PreencheLinhas(const QStringList& lista, int primeiro) {
    lista_ = lista;
    primeiro_ = primeiro;
    // clear() deletes the items but keeps the dimensions, so the row count is set again. An empty
    // list leaves the single blank row.
    StringGrid1->clear();
    StringGrid1->setRowCount(1);
    StringGrid1->setColumnCount(2);
    const text::LinhasNaJanela linhas = text::LinhasParaJanela(lista);
    const int n = int(linhas.linhas.size());
    const int noFim = int(linhas.fim.size());
    const int omissao = linhas.omitidas > 0 ? 1 : 0;
    if (n > 0) StringGrid1->setRowCount(n + omissao + noFim);
    for (int j = 0; j < n; ++j) {
        StringGrid1->setItem(j, 0, new QTableWidgetItem(QString::number(j + primeiro)));
        StringGrid1->setItem(j, 1, new QTableWidgetItem(linhas.linhas.at(j)));
    }
    // The lines left out, said on a row without a number; the last lines
    // after it keep their own numbers.
    if (linhas.omitidas > 0)
        StringGrid1->setItem(n, 1, new QTableWidgetItem(text::TextoDasLinhasOmitidas(linhas.omitidas)));
    for (int k = 0; k < noFim; ++k) {
        StringGrid1->setItem(n + omissao + k, 0,
                             new QTableWidgetItem(QString::number(linhas.primeiraDoFim + k + primeiro)));
        StringGrid1->setItem(n + omissao + k, 1, new QTableWidgetItem(linhas.fim.at(k)));
    }
}

// The detail text is left as it was; with page 1 active, neither the screen nor a save uses it.
void TFrMensBrevanton2::PreparaExecute(const QString& mensagem, const QStringList& lista) {
    PoeMensagem(mensagem);
    PreencheLinhas(lista, 1);
    StringGrid1->setColumnWidth(1, 1000);
    Memo1->setVisible(true);
    PageControl1->setActivePageIndex(1);
}

void TFrMensBrevanton2::PreparaMensagem(const QString& mensagem) {
    // The window is reused between reports, so the detail of an earlier one is emptied here. An
    // old list may remain in lista_, but page 0 keeps it out of the save.
    PoeDetalhe(QString());
    PoeMensagem(mensagem);
    Memo1->setVisible(true);
    PageControl1->setActivePageIndex(0);
}

void TFrMensBrevanton2::PreparaMensagemDetalhe(const QString& mensagem, const QString& detalhe) {
    PoeMensagem(mensagem);
    PoeDetalhe(detalhe);
    Memo1->setVisible(true);
    PageControl1->setActivePageIndex(0);
}

void TFrMensBrevanton2::Execute(const QString& mensagem, const QStringList& lista) {
    PreparaExecute(mensagem, lista);
    // exec() returns only when the window is closed, so the caller waits for the user.
    exec();
}

void TFrMensBrevanton2::MostraMensagem(const QString& mensagem) {
    PreparaMensagem(mensagem);
    exec();
}

void TFrMensBrevanton2::MostraMensagemDetalhe(const QString& mensagem, const QString& detalhe) {
    PreparaMensagemDetalhe(mensagem, detalhe);
    exec();
}

void TFrMensBrevanton2::BitBtn1Click() { reject(); }

void TFrMensBrevanton2::FormKeyPress(QChar key) {
    if (key == QChar(27)) reject();
}

void TFrMensBrevanton2::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        FormKeyPress(QChar(27));
        return;
    }
    QDialog::keyPressEvent(event);
}

// Example: the cells 1 and a "b", c give 1,"a ""b"", c". An empty cell is not quoted, so two empty
// cells give a lone comma.
QString TFrMensBrevanton2::LinhaSeparadaPorVirgulas(const QStringList& celulas) {
    QStringList partes;
    for (const QString& c : celulas) {
        bool cita = false;
        for (const QChar ch : c)
            if (ch.unicode() <= 0x20 || ch == QLatin1Char(',') || ch == QLatin1Char('"')) cita = true;
        partes << (cita ? QLatin1Char('"') + QString(c).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"')
                        : c);
    }
    return partes.join(QLatin1Char(','));
}

void TFrMensBrevanton2::Button1Click() {
    const QString escolhido = ui::dialogs().SaveFile(windowTitle(), QString(), QString(), QString());
    if (escolhido.isEmpty()) return;
    const QString fimLinha = QStringLiteral("\r\n");
    // A text the window shows cut is written whole, as it was given; one
    // shown whole as the box holds it (the user may have edited it).
    const QString mensagem = mensagemCortada_ ? mensagem_ : Memo1->toPlainText();
    // The active page, not the content of lista_, decides what follows the message, because both a
    // list and a detail may be held from different fills.
    const bool mostraLinhas = PageControl1->ActivePageIndex() != 0;
    const QString detalhe = detalheCortado_ ? detalhe_ : Memo2->toPlainText();
    // The split keeps empty parts: an empty text gives one empty line, and a text ending in a line
    // feed gives an empty line at the end.
    const auto poeTexto = [&](QString& destino, const QString& t) {
        for (const QStringView l : QStringView(t).split(QLatin1Char('\n'))) {
            destino += l;
            destino += fimLinha;
        }
    };
    // Writes the text to the file, replacing it; false, said by a message,
    // when it cannot be written whole.
    const auto grava = [](const QString& nome, const QString& texto) {
        QString erro;
        if (text::GravaArquivo(nome, texto, text::Codificacao::Cp1252, &erro)) return true;
        ui::ShowMessage(erro);
        return false;
    };
    const auto podeSobrescrever = [](const QString& nome) {
        return !QFileInfo::exists(nome) ||
               Rotinasgerais::Pergunta(QStringLiteral("arquivo [") + nome + QStringLiteral("] já existe. Sobreescreve sobre ele"));
    };

    if (formaSalvar_ == FormaSalvar::DoisArquivos) {
        const QFileInfo info(escolhido);
        const QDir pasta = info.absoluteDir();
        // The chosen name's extension is no part of the two names: "erro.txt"
        // gives erro1.txt and erro2.txt, not erro.txt1.txt.
        QString base = info.completeBaseName();
        // A name such as ".txt" has an empty complete base name, so the whole file name serves as
        // the base.
        if (base.isEmpty()) base = info.fileName();
        const QString arquivo1 = QDir::toNativeSeparators(pasta.filePath(base + QStringLiteral("1.txt")));
        const QString arquivo2 = QDir::toNativeSeparators(pasta.filePath(base + QStringLiteral("2.txt")));
        // The two files written are the ones asked about, before either is.
        if (!podeSobrescrever(arquivo1) || !podeSobrescrever(arquivo2)) return;
        QString texto1;
        poeTexto(texto1, mensagem);
        if (!grava(arquivo1, texto1)) return;
        QString texto2;
        if (mostraLinhas) {
            // Lines come from lista_ and not from the grid, which may have left some out; adding
            // primeiro_ gives them the numbers shown there.
            for (qsizetype k = 0; k < lista_.size(); ++k)
                texto2 += LinhaSeparadaPorVirgulas({QString::number(k + primeiro_), lista_.at(k)}) + fimLinha;
            // An empty list shows one empty row.
            if (lista_.isEmpty()) texto2 = LinhaSeparadaPorVirgulas({QString(), QString()}) + fimLinha;
        } else {
            poeTexto(texto2, detalhe);
        }
        // Marked as filled only once the second file is written too. After a failure in either,
        // edits still count as unsaved.
        if (grava(arquivo2, texto2)) registros::MarcaPreenchido(Conteudo);
        return;
    }

    const QFileInfo info(escolhido);
    // "erro.sql" keeps "erro." and becomes "erro.txt"; "erro" gains ".txt". The overwrite question
    // below uses this final name, which can differ from the chosen one.
    const QString nome = info.suffix().isEmpty() ? escolhido + QStringLiteral(".txt")
                                                 : escolhido.left(escolhido.size() - info.suffix().size()) + QStringLiteral("txt");
    if (Rotinasgerais::ExisteArquivo(nome) && !podeSobrescrever(nome)) return;
    QString texto;
    poeTexto(texto, mensagem);
    // The message already ends its last line, so this gives two blank lines, a row of 35 hyphens
    // and one more blank line.
    texto += fimLinha + fimLinha + QString(35, QLatin1Char('-')) + fimLinha + fimLinha;
    if (mostraLinhas) {
        // With primeiro_ 1, the first line is written as 0001, a space and its text. An empty list
        // adds nothing after the separator, unlike the two-file form.
        for (qsizetype k = 0; k < lista_.size(); ++k)
            texto += Rotinasfirebird::IntComZeros(int(k + primeiro_), 4) + QLatin1Char(' ') + lista_.at(k) + fimLinha;
    } else {
        poeTexto(texto, detalhe);
    }
    if (grava(nome, texto)) registros::MarcaPreenchido(Conteudo);
}

TFrMensBrevanton2::Relator TFrMensBrevanton2::DefineRelator(Relator relator) {
    // The old receiver is copied out before the new one replaces it, so a caller can pass the
    // returned value back later to restore it.
    Relator anterior = relatorAtual();
    relatorAtual() = std::move(relator);
    return anterior;
}

// The receiver is looked up at each report, so a change takes effect with the next one. While one
// is installed, this call neither creates nor opens a window, and the detail argument is empty.
void TFrMensBrevanton2::Relata(const QString& mensagem, const QStringList& linhas) {
    if (relatorAtual()) {
        relatorAtual()(mensagem, linhas, QString());
        return;
    }
    if (!FrMensBrevanton2) FrMensBrevanton2 = new TFrMensBrevanton2;
    FrMensBrevanton2->Execute(mensagem, linhas);
}

// The counterpart for a detail text: the receiver gets an empty list of lines, and the window
// opens on page 0. It shares its window with Relata, whichever of the two creates it first.
void TFrMensBrevanton2::RelataDetalhe(const QString& mensagem, const QString& detalhe) {
    if (relatorAtual()) {
        relatorAtual()(mensagem, QStringList(), detalhe);
        return;
    }
    if (!FrMensBrevanton2) FrMensBrevanton2 = new TFrMensBrevanton2;
    FrMensBrevanton2->MostraMensagemDetalhe(mensagem, detalhe);
}
