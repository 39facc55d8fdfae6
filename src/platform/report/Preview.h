#pragma once

// The preview of a generated document, and the service through which every
// report reaches it: the program shows the modal preview; a test puts a
// recording service in its place, which keeps the document, writes its PDF
// into the test's folder and returns at once.

#include "report/Document.h"

#include <QDialog>

#include <functional>
#include <vector>

class QLabel;
class QPrinter;
class QPushButton;

namespace report {

class PageView;

// A modal window around the document's pages: page navigation, zoom,
// "Imprimir" (the printer dialog, then the same pages on the printer),
// "Salvar PDF" and "Exportar texto" (through the dialog service), "Fechar".
// The page shown is painted when it is shown, from where the document keeps
// it: a document of thousands of pages costs the window one page.
class PreviewDialog : public QDialog {
    Q_OBJECT
public:
    explicit PreviewDialog(const Document& doc, QWidget* parent = nullptr);
    ~PreviewDialog() override;

    const Document& document() const { return doc_; }
    PageView* pageView() const { return preview_; }
    int pageCount() const;
    int currentPage() const;

    // Chooses and sets up the printer; false when the user cancels. The
    // default shows the system's printer dialog.
    void setPrinterChooser(std::function<bool(QPrinter&)> chooser) { chooser_ = std::move(chooser); }

    void Imprimir();
    void SalvarPdf();
    void ExportarTexto();

private:
    void updatePageLabel();

    const Document& doc_;
    PageView* preview_;
    QLabel* pageLabel_;
    std::function<bool(QPrinter&)> chooser_;
};

class Previews {
public:
    virtual ~Previews() = default;
    // Shows the document; returns when the user is done with it.
    virtual void Show(const Document& doc) = 0;
};

// The preview the user sees: a modal PreviewDialog.
class QtPreviews : public Previews {
public:
    void Show(const Document& doc) override;
};

// For tests: keeps every document shown and writes it as a PDF file into its
// folder ("<n>_<layout name>.pdf", n counting from 1).
class RecordingPreviews : public Previews {
public:
    explicit RecordingPreviews(const QString& folder) : folder_(folder) {}
    void Show(const Document& doc) override;

    const std::vector<Document>& documents() const { return docs_; }
    const QStringList& pdfs() const { return pdfs_; }
    const Document& last() const { return docs_.back(); }
    int count() const { return int(docs_.size()); }

private:
    QString folder_;
    std::vector<Document> docs_;
    QStringList pdfs_;
};

// The process-wide current service; a QtPreviews until another is set.
Previews& previews();
// Makes p current (nullptr goes back to the QtPreviews); returns the previous one.
Previews* setPreviews(Previews* p);

class PreviewsScope {
public:
    explicit PreviewsScope(Previews& p) : previous_(setPreviews(&p)) {}
    ~PreviewsScope() { setPreviews(previous_); }
    PreviewsScope(const PreviewsScope&) = delete;
    PreviewsScope& operator=(const PreviewsScope&) = delete;

private:
    Previews* previous_;
};

}  // namespace report
