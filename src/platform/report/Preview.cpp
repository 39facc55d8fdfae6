/*
 * Shows a document's pages one at a time in a modal window, and sends every request for a preview
 * through a service that can be swapped. A button or key changes the page or the zoom of the view,
 * which repaints the page into a pixmap and then calls back so that the dialog renews its page
 * label. The view and the dialog hold the document by reference, so it must outlive both. The
 * service is one process-wide pointer, where null stands for the modal dialog.
 */
#include "report/Preview.h"

#include "ui/Dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageSize>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QKeyEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include "text/EscritorArquivo.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace report {

// One page of the document at a time, painted when it is shown at the
// zoom asked: the page's width in the window, the whole page, or a scale.
class PageView : public QScrollArea {
public:
    // The label is resized with the viewport, so a page smaller than the window stays centred and
    // a larger one scrolls. Strong focus lets the view take the page keys after a click or by
    // tabbing.
    PageView(const Document& doc, QWidget* parent) : QScrollArea(parent), doc_(doc) {
        page_ = new QLabel;
        page_->setAlignment(Qt::AlignCenter);
        setWidget(page_);
        setWidgetResizable(true);
        setAlignment(Qt::AlignCenter);
        setBackgroundRole(QPalette::Dark);
        setFocusPolicy(Qt::StrongFocus);
    }

    int pageCount() const { return doc_.pageCount(); }
    // Numbers from 1 for the user, while current_ counts from 0; 0 means the document has no
    // pages.
    int currentPage() const { return pageCount() > 0 ? current_ + 1 : 0; }
    void setCurrentPage(int number) {
        if (pageCount() == 0) return;
        // Callers may step past either end: of 5 pages, 0 becomes 1 and 6 becomes 5.
        current_ = std::clamp(number, 1, pageCount()) - 1;
        render();
    }
    // Starts from the scale in effect, so zooming out of a fitted view continues from the size on
    // screen: 4 pixels a millimetre becomes 5.
    void zoomIn() { setScale(scale() * 1.25); }
    void zoomOut() { setScale(scale() / 1.25); }
    void fitToWidth() {
        fit_ = Fit::Width;
        render();
    }
    void fitInView() {
        fit_ = Fit::Page;
        render();
    }
    // Called after every page painted.
    std::function<void()> changed;

protected:
    void resizeEvent(QResizeEvent* e) override {
        QScrollArea::resizeEvent(e);
        // A fixed scale does not depend on the window's size, so only the two fits need a new
        // painting.
        if (fit_ != Fit::Scale) render();
    }
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_PageDown) setCurrentPage(currentPage() + 1);
        else if (e->key() == Qt::Key_PageUp) setCurrentPage(currentPage() - 1);
        else QScrollArea::keyPressEvent(e);
    }

private:
    enum class Fit { Width, Page, Scale };

    // Pixels a millimetre.
    double scale() const {
        const QSizeF paper = doc_.setup.size();
        // Leaves 8 pixels free each way; A4 portrait in a viewport 848 wide gives 840 / 210 = 4
        // pixels a millimetre. The floor of one pixel below keeps the scale positive in a tiny
        // window.
        const QSize room = viewport()->size() - QSize(8, 8);
        const double width = std::max(1.0, double(room.width())) / paper.width();
        switch (fit_) {
        case Fit::Width: return width;
        // The smaller of the two scales is the one at which both sides fit.
        case Fit::Page: return std::min(width, std::max(1.0, double(room.height())) / paper.height());
        case Fit::Scale: break;
        }
        return scale_;
    }
    void setScale(double s) {
        scale_ = std::clamp(s, 0.5, 40.0);
        fit_ = Fit::Scale;
        render();
    }
    void render() {
        // A fitted scale comes straight from the window's size, so it gets the limits that
        // setScale puts on a chosen one; they bound the size of the image below.
        const double k = std::clamp(scale(), 0.5, 40.0);
        const QSizeF paper = doc_.setup.size();
        QImage image(QSize(int(std::ceil(paper.width() * k)), int(std::ceil(paper.height() * k))), QImage::Format_RGB32);
        image.fill(Qt::white);
        // Gives the image its physical size: 4 pixels a millimetre is 4000 dots a metre, about
        // 101.6 per inch.
        image.setDotsPerMeterX(int(std::lround(k * 1000)));
        image.setDotsPerMeterY(int(std::lround(k * 1000)));
        // With no pages, a blank sheet of the document's paper is shown.
        if (pageCount() > 0) {
            QPainter painter(&image);
            doc_.paintPage(painter, current_);
        }
        page_->setPixmap(QPixmap::fromImage(image));
        if (changed) changed();
    }

    const Document& doc_;
    QLabel* page_;
    int current_ = 0;
    Fit fit_ = Fit::Width;
    // Read only under Fit::Scale, which setScale enters after storing a value here.
    double scale_ = 4;
};

namespace {

QPushButton* button(QWidget* parent, const QString& name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // Inside a dialog push buttons are auto-default, and Enter could otherwise press one of them.
    b->setAutoDefault(false);
    return b;
}

// The proposed name with ".pdf" replaced by another suffix.
QString withSuffix(QString name, const QString& suffix) {
    // "Notas.PDF" becomes "Notas.txt"; a name without that ending just gains the suffix.
    if (name.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) name.chop(4);
    return name + suffix;
}

}  // namespace

PreviewDialog::PreviewDialog(const Document& doc, QWidget* parent)
    : QDialog(parent), doc_(doc) {
    setObjectName(QStringLiteral("PreviewDialog"));
    // The layout's name is a name for the program, not for its user: the
    // window says whose preview it is.
    const QString programa = QCoreApplication::applicationName();
    setWindowTitle(programa.isEmpty() ? QStringLiteral("Visualização de impressão")
                                      : programa + QStringLiteral(" - visualização de impressão"));
    setModal(true);

    auto* v = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    auto* first = button(this, QStringLiteral("btnPrimeira"), QStringLiteral("<<"));
    auto* prev = button(this, QStringLiteral("btnAnterior"), QStringLiteral("<"));
    pageLabel_ = new QLabel(this);
    pageLabel_->setObjectName(QStringLiteral("lblPagina"));
    auto* next = button(this, QStringLiteral("btnProxima"), QStringLiteral(">"));
    auto* last = button(this, QStringLiteral("btnUltima"), QStringLiteral(">>"));
    auto* zoomIn = button(this, QStringLiteral("btnAmpliar"), QStringLiteral("Ampliar"));
    auto* zoomOut = button(this, QStringLiteral("btnReduzir"), QStringLiteral("Reduzir"));
    auto* fitWidth = button(this, QStringLiteral("btnLargura"), QStringLiteral("Largura da página"));
    auto* fitPage = button(this, QStringLiteral("btnPaginaInteira"), QStringLiteral("Página inteira"));
    auto* print = button(this, QStringLiteral("btnImprimir"), QStringLiteral("Imprimir"));
    auto* pdf = button(this, QStringLiteral("btnSalvarPdf"), QStringLiteral("Salvar PDF"));
    auto* txt = button(this, QStringLiteral("btnExportarTexto"), QStringLiteral("Exportar texto"));
    auto* close = button(this, QStringLiteral("btnFechar"), QStringLiteral("Fechar"));
    // What did not print as laid out, for the user to see.
    auto* notes = button(this, QStringLiteral("btnAvisos"), QStringLiteral("Avisos (%1)").arg(doc.diagnostics.size()));
    notes->setVisible(!doc.diagnostics.isEmpty());
    // The pages and the zoom on one row, what is done with the document on
    // the row below: both fit a narrow screen.
    for (QWidget* w : std::initializer_list<QWidget*>{first, prev, pageLabel_, next, last, zoomIn, zoomOut, fitWidth,
                                                      fitPage})
        bar->addWidget(w);
    bar->addStretch(1);
    v->addLayout(bar);
    auto* acoes = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{print, pdf, txt, notes, close}) acoes->addWidget(w);
    acoes->addStretch(1);
    v->addLayout(acoes);

    preview_ = new PageView(doc_, this);
    preview_->setObjectName(QStringLiteral("preview"));
    v->addWidget(preview_, 1);
    // Set before the first page is asked for below, so that painting already updates the label.
    preview_->changed = [this] { updatePageLabel(); };
    connect(first, &QPushButton::clicked, this, [this] { preview_->setCurrentPage(1); });
    connect(prev, &QPushButton::clicked, this, [this] { preview_->setCurrentPage(currentPage() - 1); });
    connect(next, &QPushButton::clicked, this, [this] { preview_->setCurrentPage(currentPage() + 1); });
    connect(last, &QPushButton::clicked, this, [this] { preview_->setCurrentPage(pageCount()); });
    connect(zoomIn, &QPushButton::clicked, this, [this] { preview_->zoomIn(); });
    connect(zoomOut, &QPushButton::clicked, this, [this] { preview_->zoomOut(); });
    connect(fitWidth, &QPushButton::clicked, this, [this] { preview_->fitToWidth(); });
    connect(fitPage, &QPushButton::clicked, this, [this] { preview_->fitInView(); });
    connect(print, &QPushButton::clicked, this, &PreviewDialog::Imprimir);
    connect(pdf, &QPushButton::clicked, this, &PreviewDialog::SalvarPdf);
    connect(txt, &QPushButton::clicked, this, &PreviewDialog::ExportarTexto);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(notes, &QPushButton::clicked, this, [this] {
        ui::dialogs().Message(doc_.diagnostics.join(QLatin1Char('\n')), QStringLiteral("AVISOS DO RELATÓRIO"),
                              ui::Dialogs::Icon::Warning);
    });
    // Within the screen it opens on, with room for the window's frame.
    const QScreen* tela = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QSize area = tela ? tela->availableGeometry().size() : QSize(1024, 768);
    // On a screen with 1024 x 768 available, the 1000 x 800 wanted is cut to 972 x 691.
    resize(QSize(1000, 800).boundedTo(QSize(area.width() * 95 / 100, area.height() * 9 / 10)));
    preview_->setCurrentPage(1);
    // An empty document returns from setCurrentPage without painting, so the label is filled here:
    // "Página 0 de 0".
    updatePageLabel();
}

// Deleting the view here also takes it out of the dialog's children, so QDialog does not delete it
// a second time.
PreviewDialog::~PreviewDialog() {
    // The view paints from the document: it goes first.
    delete preview_;
}

int PreviewDialog::pageCount() const { return preview_->pageCount(); }
int PreviewDialog::currentPage() const { return preview_->currentPage(); }

void PreviewDialog::updatePageLabel() {
    pageLabel_->setText(QStringLiteral("Página %1 de %2").arg(currentPage()).arg(pageCount()));
}

void PreviewDialog::Imprimir() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(doc_.title);
    // A chooser that was set replaces the system dialog entirely; the lambda runs only when there
    // is none.
    const bool chosen = chooser_ ? chooser_(printer) : [&] {
        QPrintDialog dlg(&printer, this);
        return dlg.exec() == QDialog::Accepted;
    }();
    if (!chosen) return;
    if (!doc_.print(printer)) ui::dialogs().Message(QStringLiteral("Não foi possível imprimir o relatório."));
}

void PreviewDialog::SalvarPdf() {
    const QString path = ui::dialogs().SaveFile(QStringLiteral("Salvar PDF"), doc_.suggestedFolder,
                                                doc_.suggestedFileName.isEmpty() ? text::NomeArquivoDeTexto(doc_.title + QStringLiteral(".pdf"))
                                                                                 : doc_.suggestedFileName,
                                                QStringLiteral("Arquivos PDF (*.pdf)"));
    // An empty path ends the command without writing or a message.
    if (path.isEmpty()) return;
    if (QString erro; !doc_.writePdf(path, &erro))
        ui::dialogs().Message(erro, QStringLiteral("INFORME"), ui::Dialogs::Icon::Warning);
}

void PreviewDialog::ExportarTexto() {
    // The suggested name is usually meant for the PDF, so withSuffix swaps its ending.
    const QString base = doc_.suggestedFileName.isEmpty() ? doc_.title : doc_.suggestedFileName;
    const QString path = ui::dialogs().SaveFile(QStringLiteral("Exportar texto"), doc_.suggestedFolder,
                                                withSuffix(base, QStringLiteral(".txt")),
                                                QStringLiteral("Arquivos texto (*.txt)"));
    if (path.isEmpty()) return;
    if (QString erro; !doc_.writeText(path, &erro))
        ui::dialogs().Message(erro, QStringLiteral("INFORME"), ui::Dialogs::Icon::Warning);
}

void QtPreviews::Show(const Document& doc) {
    PreviewDialog dlg(doc);
    // Blocks until the dialog closes, which keeps the caller's document alive for as long as the
    // view paints from it.
    dlg.exec();
}

void RecordingPreviews::Show(const Document& doc) {
    // A stored document is kept with its pages read, for the checks.
    docs_.push_back(doc.inMemory());
    QString name = doc.title;
    // Each character outside plain letters, digits, _ and - becomes _, so "Relação 1" gives
    // "Rela__o_1".
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]")), QStringLiteral("_"));
    const QString path = QDir(folder_).filePath(QStringLiteral("%1_%2.pdf").arg(docs_.size()).arg(name));
    // Only a PDF that was written is listed, so after a failure pdfs_ is shorter than docs_ and
    // their indices no longer match.
    if (doc.writePdf(path)) pdfs_ << path;
}

namespace {
QtPreviews& qtPreviews() {
    static QtPreviews q;
    return q;
}
// Not owned: whoever sets a service keeps it alive until another takes its place.
Previews* current = nullptr;
}  // namespace

Previews& previews() { return current ? *current : qtPreviews(); }

Previews* setPreviews(Previews* p) {
    // The default is reported as nullptr, which sets it again when passed back. Nested scopes
    // unwind this way: setting A returns nullptr, setting B returns A, then A and nullptr are put
    // back in turn.
    Previews* before = &previews();
    current = p;
    return before == &qtPreviews() ? nullptr : before;
}

}  // namespace report
