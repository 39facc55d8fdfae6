#pragma once

#include "common/CadastroPagina.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class QFrame;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTableWidget;
namespace ui {
class PageControl;
}

// The window that shows a failure with the SQL text that caused it (as
// numbered lines), or a message with a detail text; what it shows can be
// saved to a text file. Every text and list it shows is laid out as a
// window lays out a text (text::TextoParaJanela), so a message, a detail or
// a statement of megabytes shows at once, cut with what was left out said.
class TFrMensBrevanton2 : public registros::JanelaCadastros {
    Q_OBJECT
public:
    explicit TFrMensBrevanton2(QWidget* parent = nullptr);

    // Message above the list as numbered lines (page TabSheet2), shown modally.
    void Execute(const QString& mensagem, const QStringList& lista);
    // Message alone (page TabSheet1, empty detail), shown modally.
    void MostraMensagem(const QString& mensagem);
    // Message and detail text (page TabSheet1), shown modally.
    void MostraMensagemDetalhe(const QString& mensagem, const QString& detalhe);

    // What the entries above put in the window, without showing it.
    void PreparaExecute(const QString& mensagem, const QStringList& lista);
    void PreparaMensagem(const QString& mensagem);
    void PreparaMensagemDetalhe(const QString& mensagem, const QString& detalhe);
    // The list in StringGrid1 (cleared, one row at least), numbered from
    // primeiro, as a window lays out a list (text::LinhasParaJanela): a row
    // without a number, between the first lines and the last, says how many
    // were left out. The whole list is kept for "Salvar".
    void PreencheLinhas(const QStringList& lista, int primeiro);
    // The message in Memo1 as a window lays out a text, from its start; the
    // whole message is kept for "Salvar".
    void PoeMensagem(const QString& mensagem);

    // How "Salvar" writes what the window was given.
    enum class FormaSalvar {
        // One file, the chosen name with the extension .txt: the message, a
        // separator and the lines numbered in four digits or the detail text.
        UmArquivo,
        // Beside the chosen name N (itself not written), in its folder, N
        // without its extension: N1.txt the message's lines, N2.txt one line
        // a row of the numbered
        // lines as comma-separated cells (LinhaSeparadaPorVirgulas; an empty
        // list one empty row) or the detail text's lines. Each of the two
        // that exists is asked about first; a No writes neither; a first
        // file that cannot be written stops the save.
        DoisArquivos,
    };
    void DefineFormaSalvar(FormaSalvar forma) { formaSalvar_ = forma; }

    void BitBtn1Click();
    // "Salvar": asks for a file name and writes, in the window's form, the
    // message and the numbered lines or the detail text: each whole as it
    // was given, whatever the window shows of it (a text shown whole is
    // written as the box holds it), in the Windows code page, each line
    // ended by CR LF. A file that cannot be written is reported by a
    // message.
    void Button1Click();
    void FormKeyPress(QChar key);

    // The cells of a grid row in comma-separated form: a cell holding a
    // blank, a control character, a comma or a double quote is written
    // between double quotes, each double quote inside doubled.
    static QString LinhaSeparadaPorVirgulas(const QStringList& celulas);

    // ---- failure reports of the data modules --------------------------------
    // A report: the text and the SQL lines (Execute), or a detail text.
    using Relator = std::function<void(const QString& mensagem, const QStringList& linhas, const QString& detalhe)>;
    // Puts another receiver of reports in place (tests record them); an empty
    // one goes back to showing the window. Returns the receiver it replaces.
    static Relator DefineRelator(Relator relator);
    // Shows the report in the one window (created on first use), or hands it
    // to the receiver put in place.
    static void Relata(const QString& mensagem, const QStringList& linhas);
    static void RelataDetalhe(const QString& mensagem, const QString& detalhe);

    // The button bar and the texts: the panel whose typing every way out
    // asks about.
    QWidget* Conteudo = nullptr;
    QFrame* Panel2 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QSplitter* Splitter1 = nullptr;
    ui::PageControl* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QFrame* Panel1 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QTableWidget* StringGrid1 = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void PoeDetalhe(const QString& detalhe);
    // The texts the window was given are on show, and are what was filled.
    void Preenchida();

    // What the window was given, whole, and whether its box shows it cut.
    QString mensagem_;
    bool mensagemCortada_ = false;
    QString detalhe_;
    bool detalheCortado_ = false;
    QStringList lista_;
    int primeiro_ = 1;
    FormaSalvar formaSalvar_ = FormaSalvar::UmArquivo;
};

// The one instance of the program (created at start-up, or by the first report).
extern TFrMensBrevanton2* FrMensBrevanton2;
