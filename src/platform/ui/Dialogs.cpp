#include "ui/Dialogs.h"

#include "ui/CloseRequest.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>
#include <QTextOption>
#include <QPalette>
#include <QVBoxLayout>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTranslator>

#include <algorithm>
#include <memory>

namespace ui {

namespace {

Dialogs* current = nullptr;

QWidget* owner() { return QApplication::activeWindow(); }

QMessageBox::Icon boxIcon(Dialogs::Icon icon) {
    switch (icon) {
        case Dialogs::Icon::None: return QMessageBox::NoIcon;
        case Dialogs::Icon::Information: return QMessageBox::Information;
        case Dialogs::Icon::Warning: return QMessageBox::Warning;
        case Dialogs::Icon::Error: return QMessageBox::Critical;
        case Dialogs::Icon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// The texts Qt's own file chooser builds for itself (its buttons' tips and
// accessible names, the list's headings, the types of entries, its menu, its
// questions and the filter it shows when none is given), and those of its
// colour chooser (title, labels of the colour's parts, lists of colours,
// buttons and the hint while a colour is picked from the screen), in
// Portuguese. Only the choosers' contexts and the standard buttons of their
// questions are looked up: any other text of Qt stays as is.
class TextosDoSeletor : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*, int) const override {
        static const QSet<QByteArray> contextos = {"QFileDialog", "QFileSystemModel", "QAbstractFileIconProvider",
                                                   "QFileIconProvider", "QSidebar",     "QPlatformTheme",
                                                   "QColorDialog", "QColorShower"};
        static const QHash<QByteArray, QString> textos = {
            {"Select Color", QStringLiteral("Selecionar cor")},
            {"Hu&e:", QStringLiteral("&Matiz:")},
            {"&Sat:", QStringLiteral("&Saturação:")},
            {"&Val:", QStringLiteral("&Valor:")},
            {"&Red:", QStringLiteral("Ve&rmelho:")},
            {"&Green:", QStringLiteral("V&erde:")},
            {"Bl&ue:", QStringLiteral("A&zul:")},
            {"A&lpha channel:", QStringLiteral("Canal a&lfa:")},
            {"&Basic colors", QStringLiteral("Cores &básicas")},
            {"&Custom colors", QStringLiteral("Cores &personalizadas")},
            {"&Add to Custom Colors", QStringLiteral("&Adicionar às cores personalizadas")},
            {"&Pick Screen Color", QStringLiteral("&Capturar cor da tela")},
            {"Cursor at %1, %2\nPress ESC to cancel", QStringLiteral("Cursor em %1, %2\nTecle Esc para cancelar")},
            {"Look in:", QStringLiteral("Examinar:")},
            {"Back", QStringLiteral("Voltar")},
            {"Go back", QStringLiteral("Voltar à pasta anterior")},
            {"Forward", QStringLiteral("Avançar")},
            {"Go forward", QStringLiteral("Avançar à pasta seguinte")},
            {"Parent Directory", QStringLiteral("Pasta acima")},
            {"Go to the parent directory", QStringLiteral("Ir à pasta acima")},
            {"Create New Folder", QStringLiteral("Criar pasta")},
            {"Create a New Folder", QStringLiteral("Criar uma pasta nesta")},
            {"List View", QStringLiteral("Lista")},
            {"Change to list view mode", QStringLiteral("Mostrar em lista")},
            {"Detail View", QStringLiteral("Detalhes")},
            {"Change to detail view mode", QStringLiteral("Mostrar com detalhes")},
            {"Sidebar", QStringLiteral("Locais")},
            {"List of places and bookmarks", QStringLiteral("Lista de locais e favoritos")},
            {"Files", QStringLiteral("Arquivos")},
            {"Show ", QStringLiteral("Mostrar ")},
            {"File &name:", QStringLiteral("&Nome:")},
            {"Files of type:", QStringLiteral("Tipo:")},
            {"Directory:", QStringLiteral("Pasta:")},
            {"Directories", QStringLiteral("Pastas")},
            {"Open", QStringLiteral("Abrir")},
            {"Save As", QStringLiteral("Salvar como")},
            {"Find Directory", QStringLiteral("Selecionar pasta")},
            {"&Open", QStringLiteral("&Abrir")},
            {"&Save", QStringLiteral("&Salvar")},
            {"&Choose", QStringLiteral("&Selecionar")},
            {"Save", QStringLiteral("Salvar")},
            {"Cancel", QStringLiteral("Cancelar")},
            {"&Yes", QStringLiteral("&Sim")},
            {"&No", QStringLiteral("&Não")},
            {"All Files (*)", QStringLiteral("Todos os arquivos (*)")},
            {"&Rename", QStringLiteral("&Renomear")},
            {"&Delete", QStringLiteral("&Excluir")},
            {"Show &hidden files", QStringLiteral("Mostrar arquivos &ocultos")},
            {"&New Folder", QStringLiteral("&Nova pasta")},
            {"New Folder", QStringLiteral("Nova pasta")},
            {"Recent Places", QStringLiteral("Locais recentes")},
            {"Remove", QStringLiteral("Remover")},
            {"%1 already exists.\nDo you want to replace it?", QStringLiteral("%1 já existe.\nSubstituir o arquivo?")},
            {"%1\nFile not found.\nPlease verify the correct file name was given.",
             QStringLiteral("%1\nArquivo não encontrado.\nVerifique o nome dado.")},
            {"%1\nDirectory not found.\nPlease verify the correct directory name was given.",
             QStringLiteral("%1\nPasta não encontrada.\nVerifique o nome dado.")},
            {"Are you sure you want to delete '%1'?", QStringLiteral("Excluir \"%1\"?")},
            {"'%1' is write protected.\nDo you want to delete it anyway?",
             QStringLiteral("\"%1\" está protegido contra gravação.\nExcluir mesmo assim?")},
            {"Could not delete directory.", QStringLiteral("Não foi possível excluir a pasta.")},
            {"Name", QStringLiteral("Nome")},
            {"Size", QStringLiteral("Tamanho")},
            {"Type", QStringLiteral("Tipo")},
            {"Kind", QStringLiteral("Tipo")},
            {"Date Modified", QStringLiteral("Modificado em")},
            {"Computer", QStringLiteral("Computador")},
            {"My Computer", QStringLiteral("Computador")},
            {"Drive", QStringLiteral("Unidade")},
            {"Folder", QStringLiteral("Pasta")},
            {"File Folder", QStringLiteral("Pasta")},
            {"File", QStringLiteral("Arquivo")},
            {"%1 File", QStringLiteral("Arquivo %1")},
            {"Alias", QStringLiteral("Atalho")},
            {"Shortcut", QStringLiteral("Atalho")},
            {"Unknown", QStringLiteral("Desconhecido")},
        };
        if (!context || !sourceText || !contextos.contains(QByteArray(context))) return {};
        return textos.value(QByteArray(sourceText));
    }
};

// The choosers' texts are in place before the first chooser is built.
void traduzSeletores() {
    // Gone with the application object that owned it.
    static QPointer<TextosDoSeletor> textos;
    if (textos || !QCoreApplication::instance()) return;
    textos = new TextosDoSeletor;
    textos->setParent(QCoreApplication::instance());
    QCoreApplication::installTranslator(textos);
}

// The labels and buttons of a chooser in Portuguese.
void prepara(QFileDialog& d, const QString& accept) {
    d.setLabelText(QFileDialog::LookIn, QStringLiteral("Examinar:"));
    d.setLabelText(QFileDialog::FileName, QStringLiteral("Nome:"));
    d.setLabelText(QFileDialog::FileType, QStringLiteral("Tipo:"));
    d.setLabelText(QFileDialog::Accept, accept);
    d.setLabelText(QFileDialog::Reject, QStringLiteral("Cancelar"));
}

// The chooser over the folder with the filter given; with no title or no
// filter given, Qt's own for what it is for and for every file, in
// Portuguese.
std::unique_ptr<QFileDialog> seletor(const QString& title, const QString& folder, const QString& filter) {
    traduzSeletores();
    return std::make_unique<QFileDialog>(owner(), title, folder, filter);
}

QStringList runFileDialog(QFileDialog& d) {
    if (d.exec() != QDialog::Accepted) return {};
    return d.selectedFiles();
}

}  // namespace

namespace {

// A text longer than this, in lines or in characters, is shown in a
// scrolling view under its first lines and its count of lines.
constexpr int kLinhasCurtas = 20;
constexpr int kCaracteresCurtos = 2000;
constexpr int kLinhasNoTopo = 5;
constexpr int kLarguraLinhaNoTopo = 80;
// The title bar and the borders a window system puts around a box, which
// the box's own geometry leaves out and may be told only after it shows.
constexpr int kBarraDeTitulo = 30;
constexpr int kBorda = 8;
// A line up to this width (in pixels) is shown by the standard box; a
// wider one by the box that wraps it to the screen.
constexpr int kLarguraDaCaixaPadrao = 480;
// A line of at least this many items, each of at most kItemCurto
// characters between the first and the last, is an enumeration.
constexpr int kItensDeEnumeracao = 6;
constexpr int kItemCurto = 40;
// The widest text of a box, in average characters.
constexpr int kLarguraDeLeitura = 110;

// The text of a box asks for the room its wrapped text takes.
class TextoDaCaixa : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;
    QSize dica;
    QSize sizeHint() const override { return dica.isValid() ? dica : QPlainTextEdit::sizeHint(); }
};

// The room a box has on the screen it opens on, less its frame.
QRect areaDaCaixa() {
    const QScreen* tela = owner() ? owner()->screen() : QGuiApplication::primaryScreen();
    const QRect area = tela ? tela->availableGeometry() : QRect(0, 0, 1024, 768);
    return area.adjusted(kBorda, kBarraDeTitulo + kBorda, -kBorda, -kBorda);
}

// The line broken one item a line when it is a long enumeration ("7949=3651,
// 7949=3652, ...", too wide for the box): the items keep their separators,
// only the blank after each becomes a line break. A null text when it is
// not one. The items are found in place, and the search stops at the first
// long one: an ordinary line is never split.
QString itemPorLinha(QStringView linha, const QFontMetrics& fm, int largura) {
    // A line of more characters than the box has pixels is wider than the
    // box: only a short one is measured.
    if (linha.size() <= largura && fm.horizontalAdvance(linha.toString()) <= largura) return QString();
    for (const QString sep : {QStringLiteral(", "), QStringLiteral("; ")}) {
        qsizetype itens = 1;
        bool curtos = true;
        for (qsizetype inicio = 0, fim; (fim = linha.indexOf(sep, inicio)) >= 0; inicio = fim + sep.size()) {
            // Every item but the first and the last is short.
            if (itens > 1 && (fim == inicio || fim - inicio > kItemCurto)) {
                curtos = false;
                break;
            }
            ++itens;
        }
        if (!curtos || itens < kItensDeEnumeracao) continue;
        return linha.toString().replace(sep, sep.trimmed() + QLatin1Char('\n'));
    }
    return QString();
}

// The text with each long enumeration of one of its lines broken into one
// item a line. Only the lines a box keeps (TextoParaCaixa) are looked at
// and measured: the rest follows as it is.
QString umItemPorLinha(const QString& text, const QFontMetrics& fm, int largura) {
    const QStringView v(text);
    QString saida;
    bool mudou = false;
    qsizetype linhas = 0;
    // The characters the box keeps so far: a line too long for it counts
    // as no more than the start it keeps.
    qsizetype caracteres = 0;
    for (qsizetype inicio = 0; inicio <= v.size();) {
        if (linhas >= kLinhasNaCaixa || caracteres >= kCaracteresNaCaixa) {
            if (!mudou) return text;
            saida += QLatin1Char('\n');
            saida += v.mid(inicio);
            return saida;
        }
        qsizetype fim = v.indexOf(QLatin1Char('\n'), inicio);
        if (fim < 0) fim = v.size();
        const QStringView linha = v.mid(inicio, fim - inicio);
        if (linhas > 0) saida += QLatin1Char('\n');
        const QString itens = itemPorLinha(linha, fm, largura);
        if (itens.isNull()) {
            saida += linha;
            ++linhas;
            caracteres += std::min<qsizetype>(linha.size(), kLarguraDaLinhaNaCaixa) + 1;
        } else {
            saida += itens;
            linhas += itens.count(QLatin1Char('\n')) + 1;
            caracteres += itens.size() + 1;
            mudou = true;
        }
        inicio = fim + 1;
    }
    return mudou ? saida : text;
}

bool textoLongo(const QStringList& linhas, const QString& text) {
    return linhas.size() > kLinhasCurtas || text.size() > kCaracteresCurtos;
}

// The first lines of a long text, each cut to a width a box can show, and
// how many lines the whole text has.
QString topoDoTexto(const QStringList& linhas) {
    QStringList topo;
    for (int i = 0; i < linhas.size() && i < kLinhasNoTopo; ++i) {
        const QString& l = linhas[i];
        topo << (l.size() > kLarguraLinhaNoTopo ? l.left(kLarguraLinhaNoTopo) + QStringLiteral("…") : l);
    }
    if (linhas.size() > kLinhasNoTopo) topo << QStringLiteral("…");
    topo << QString() << (linhas.size() == 1 ? QStringLiteral("1 linha; o texto inteiro abaixo.")
                                             : QStringLiteral("%1 linhas; o texto inteiro abaixo.").arg(linhas.size()));
    return topo.join(QLatin1Char('\n'));
}

QStyle::StandardPixmap iconePadrao(QMessageBox::Icon icon) {
    switch (icon) {
        case QMessageBox::Warning: return QStyle::SP_MessageBoxWarning;
        case QMessageBox::Critical: return QStyle::SP_MessageBoxCritical;
        case QMessageBox::Question: return QStyle::SP_MessageBoxQuestion;
        default: return QStyle::SP_MessageBoxInformation;
    }
}

// Whether the standard box shows the text whole: a few short lines. The
// standard box sizes itself on the widest line before it wraps it, and a
// line wider than the screen leaves it larger than the screen.
bool cabeNaCaixaPadrao(const QString& text) {
    // A text of many characters never fits: it is not split to be told so.
    if (text.size() > kCaracteresCurtos) return false;
    const QStringList linhas = text.split(QLatin1Char('\n'));
    if (textoLongo(linhas, text)) return false;
    const QFontMetrics fm(QApplication::font("QMessageBox"));
    const int largura = std::min(kLarguraDaCaixaPadrao, areaDaCaixa().width() / 2);
    return std::all_of(linhas.begin(), linhas.end(),
                       [&](const QString& l) { return fm.horizontalAdvance(l) <= largura; });
}

// The box of a long or wide text: the icon, the text wrapped to the width
// of the box (a long enumeration one item a line) in a read-only view that
// scrolls when the text is taller than the screen, a long text's first
// lines and count of lines on top, and its buttons (one OK, or "Sim" and
// "Não" for a question) below the text, always in view. The box, with its
// frame, lies within the screen it opens on. True when OK or "Sim" was
// pressed.
bool caixaAjustada(const QString& original, const QString& title, QMessageBox::Icon icon, bool pergunta) {
    QDialog d(owner());
    d.setWindowTitle(title);
    const QRect area = areaDaCaixa();
    auto* layout = new QVBoxLayout(&d);
    auto* topo = new QHBoxLayout;
    int larguraDoIcone = 0;
    if (icon != QMessageBox::NoIcon) {
        auto* figura = new QLabel(&d);
        const int lado = d.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &d);
        figura->setPixmap(d.style()->standardIcon(iconePadrao(icon), nullptr, &d).pixmap(lado, lado));
        figura->setAlignment(Qt::AlignTop);
        topo->addWidget(figura, 0, Qt::AlignTop);
        larguraDoIcone = lado + topo->spacing() + d.style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing);
    }
    auto* texto = new TextoDaCaixa(&d);
    const QFontMetrics fm(texto->font());
    const QMargins margens = layout->contentsMargins();
    const int folga = margens.left() + margens.right() + larguraDoIcone;
    const int barra = d.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &d);
    // The text's width in the widest box the screen holds.
    const int larguraMaxima = area.width() - folga - barra - 2 * fm.averageCharWidth();
    const QString text = TextoParaCaixa(umItemPorLinha(original, fm, larguraMaxima));
    const QStringList linhas = text.split(QLatin1Char('\n'));
    const bool longo = textoLongo(linhas, text);
    auto* coluna = new QVBoxLayout;
    if (longo) {
        auto* resumo = new QLabel(topoDoTexto(linhas), &d);
        resumo->setTextFormat(Qt::PlainText);
        resumo->setWordWrap(true);
        resumo->setTextInteractionFlags(Qt::TextSelectableByMouse);
        coluna->addWidget(resumo);
    }
    texto->setReadOnly(true);
    texto->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    texto->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    texto->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    texto->setPlainText(text);
    texto->setAccessibleName(pergunta ? QStringLiteral("Texto da pergunta") : QStringLiteral("Texto da mensagem"));
    if (!longo) {
        // A few lines read as the text of a box, not as a text box.
        texto->setFrameShape(QFrame::NoFrame);
        QPalette p = texto->palette();
        p.setColor(QPalette::Base, p.color(QPalette::Window));
        texto->setPalette(p);
    }
    coluna->addWidget(texto, 1);
    topo->addLayout(coluna, 1);
    layout->addLayout(topo, 1);
    auto* botoes = new QDialogButtonBox(&d);
    // Enter answers with the first button; Esc closes as the second (a
    // message's Esc closes it as OK would).
    QPushButton* primeiro =
        botoes->addButton(pergunta ? QStringLiteral("&Sim") : QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    if (pergunta) botoes->addButton(QStringLiteral("&Não"), QDialogButtonBox::RejectRole);
    primeiro->setDefault(true);
    primeiro->setAutoDefault(true);
    QObject::connect(botoes, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(botoes, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    layout->addWidget(botoes);

    // The width of the widest line, within the screen and a width one
    // reads at a glance; the height of the text wrapped to that width,
    // within the screen too.
    int maisLarga = 0;
    for (const QString& l : linhas) maisLarga = std::max(maisLarga, fm.horizontalAdvance(l));
    const int larguraDoTexto = std::min(std::max(maisLarga + 2 * fm.averageCharWidth(), 320),
                                        std::min(larguraMaxima, fm.averageCharWidth() * kLarguraDeLeitura));
    QTextDocument medida;
    medida.setDefaultFont(texto->font());
    QTextOption quebra;
    quebra.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    medida.setDefaultTextOption(quebra);
    medida.setPlainText(text);
    medida.setTextWidth(larguraDoTexto);
    texto->dica = QSize(larguraDoTexto + barra + 2 * texto->frameWidth(),
                        int(medida.size().height()) + 2 * texto->frameWidth() + fm.lineSpacing());
    if (longo) texto->dica.setHeight(std::max(texto->dica.height(), 12 * fm.lineSpacing()));
    d.setMaximumSize(area.size());
    const QSize tamanho = d.sizeHint().boundedTo(area.size());
    d.resize(tamanho);
    d.move(area.center() - QPoint(tamanho.width() / 2, tamanho.height() / 2));
    primeiro->setFocus();
    return d.exec() == QDialog::Accepted;
}

}  // namespace

QString TextoParaCaixa(const QString& text) { return text::TextoParaJanela(text); }

void QtDialogs::Message(const QString& text, const QString& title, Icon icon) {
    if (!cabeNaCaixaPadrao(text)) {
        caixaAjustada(text, title, boxIcon(icon), false);
        return;
    }
    QMessageBox box(boxIcon(icon), title, text, QMessageBox::NoButton, owner());
    box.setTextFormat(Qt::PlainText);
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

bool QtDialogs::Question(const QString& text, const QString& title) {
    if (!cabeNaCaixaPadrao(text)) return caixaAjustada(text, title, QMessageBox::Question, true);
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, owner());
    box.setTextFormat(Qt::PlainText);
    QPushButton* yes = box.addButton(QStringLiteral("&Sim"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("&Não"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

namespace {

bool prompt(const QString& title, const QString& label, QString& value, QLineEdit::EchoMode eco) {
    QInputDialog d(owner());
    d.setWindowTitle(title);
    d.setLabelText(label);
    d.setInputMode(QInputDialog::TextInput);
    d.setTextEchoMode(eco);
    d.setTextValue(eco == QLineEdit::Normal ? value : QString());
    d.setOkButtonText(QStringLiteral("OK"));
    d.setCancelButtonText(QStringLiteral("Cancelar"));
    if (d.exec() != QDialog::Accepted) return false;
    value = d.textValue();
    return true;
}

}  // namespace

bool QtDialogs::InputText(const QString& title, const QString& label, QString& value) {
    return prompt(title, label, value, QLineEdit::Normal);
}

bool QtDialogs::InputPassword(const QString& title, const QString& label, QString& value) {
    return prompt(title, label, value, QLineEdit::Password);
}

QString QtDialogs::OpenFile(const QString& title, const QString& folder, const QString& filter,
                           const QString& defaultName) {
    const auto d = seletor(title, folder, filter);
    d->setAcceptMode(QFileDialog::AcceptOpen);
    d->setFileMode(QFileDialog::ExistingFile);
    if (!defaultName.isEmpty()) d->selectFile(defaultName);
    prepara(*d, QStringLiteral("Abrir"));
    const QStringList files = runFileDialog(*d);
    return files.isEmpty() ? QString() : files.first();
}

QStringList QtDialogs::OpenFiles(const QString& title, const QString& folder, const QString& filter) {
    const auto d = seletor(title, folder, filter);
    d->setAcceptMode(QFileDialog::AcceptOpen);
    d->setFileMode(QFileDialog::ExistingFiles);
    prepara(*d, QStringLiteral("Abrir"));
    return runFileDialog(*d);
}

QString QtDialogs::SaveFile(const QString& title, const QString& folder, const QString& defaultName,
                            const QString& filter, const QString& defaultSuffix) {
    const auto d = seletor(title, folder, filter);
    d->setAcceptMode(QFileDialog::AcceptSave);
    d->setFileMode(QFileDialog::AnyFile);
    // Qt adds the suffix to the typed name before its replace question.
    if (!defaultSuffix.isEmpty()) d->setDefaultSuffix(defaultSuffix);
    if (!defaultName.isEmpty()) d->selectFile(defaultName);
    prepara(*d, QStringLiteral("Salvar"));
    const QStringList files = runFileDialog(*d);
    return files.isEmpty() ? QString() : files.first();
}

QString QtDialogs::ChooseFolder(const QString& title, const QString& start) {
    const auto d = seletor(title, start, QString());
    d->setAcceptMode(QFileDialog::AcceptOpen);
    d->setFileMode(QFileDialog::Directory);
    d->setOption(QFileDialog::ShowDirsOnly, true);
    prepara(*d, QStringLiteral("Selecionar"));
    const QStringList folders = runFileDialog(*d);
    return folders.isEmpty() ? QString() : folders.first();
}

bool QtDialogs::ChooseColor(const QString& title, QColor& color) {
    traduzSeletores();
    const QColor chosen = QColorDialog::getColor(color, owner(), title);
    if (!chosen.isValid()) return false;
    color = chosen;
    return true;
}

namespace {

// The service once a close was asked for: nothing is shown and nothing
// waits; the close log says what was passed over.
class ClosingDialogs : public Dialogs {
public:
    void Message(const QString& text, const QString&, Icon) override {
        LogClose(QStringLiteral("fechando: mensagem não mostrada: ") + OneLine(text));
    }
    bool Question(const QString& text, const QString&) override {
        LogClose(QStringLiteral("fechando: pergunta não feita, tomada como \"Não\": ") + OneLine(text));
        return false;
    }
    bool InputText(const QString& title, const QString& prompt, QString&) override {
        return Cancelled(QStringLiteral("pedido de texto cancelado"), title, prompt);
    }
    bool InputPassword(const QString& title, const QString& prompt, QString&) override {
        return Cancelled(QStringLiteral("pedido de senha cancelado"), title, prompt);
    }
    QString OpenFile(const QString& title, const QString&, const QString&, const QString&) override {
        Cancelled(QStringLiteral("escolha de arquivo cancelada"), title, QString());
        return {};
    }
    QStringList OpenFiles(const QString& title, const QString&, const QString&) override {
        Cancelled(QStringLiteral("escolha de arquivos cancelada"), title, QString());
        return {};
    }
    QString SaveFile(const QString& title, const QString&, const QString&, const QString&,
                     const QString&) override {
        Cancelled(QStringLiteral("escolha de arquivo para salvar cancelada"), title, QString());
        return {};
    }
    QString ChooseFolder(const QString& title, const QString&) override {
        Cancelled(QStringLiteral("escolha de pasta cancelada"), title, QString());
        return {};
    }
    bool ChooseColor(const QString& title, QColor&) override {
        return Cancelled(QStringLiteral("escolha de cor cancelada"), title, QString());
    }

private:
    static QString OneLine(QString text) { return text.replace(QLatin1Char('\n'), QStringLiteral(" / ")); }
    static bool Cancelled(const QString& what, const QString& title, const QString& prompt) {
        QString line = QStringLiteral("fechando: ") + what + QStringLiteral(": ") + OneLine(title);
        if (!prompt.isEmpty()) line += QStringLiteral(" - ") + OneLine(prompt);
        LogClose(line);
        return false;
    }
};

}  // namespace

Dialogs& dialogs() {
    static QtDialogs real;
    static ClosingDialogs closing;
    if (CloseRequested()) return closing;
    return current ? *current : real;
}

Dialogs* setDialogs(Dialogs* d) {
    Dialogs* previous = current;
    current = d;
    return previous;
}

void ShowMessage(const QString& text) {
    dialogs().Message(text, QApplication::applicationName(), Dialogs::Icon::None);
}

}  // namespace ui
