#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include "text/TextoNaJanela.h"

namespace ui {

// Every message box, Yes/No question, text or password prompt and file or
// folder chooser
// of the program goes through the current dialog service, so that a test can
// put a scripted one in its place and no modal window ever waits for a user
// who is not there.
class Dialogs {
public:
    enum class Icon { None, Information, Warning, Error, Question };

    virtual ~Dialogs() = default;

    // A box with the text and one OK button.
    virtual void Message(const QString& text, const QString& title = QStringLiteral("INFORME"),
                         Icon icon = Icon::Information) = 0;
    // A box with the buttons "Sim" and "Não"; true when "Sim" was chosen.
    virtual bool Question(const QString& text, const QString& title = QStringLiteral("INFORME")) = 0;
    // A one-line text prompt. value holds the initial text and, when the
    // user confirms with OK, the typed one; false (value untouched) when
    // the user cancels.
    virtual bool InputText(const QString& title, const QString& prompt, QString& value) = 0;
    // A one-line prompt for a password: what is typed shows masked, and the
    // edit starts empty whatever value holds. On OK value receives the typed
    // text; false (value untouched) when the user cancels.
    virtual bool InputPassword(const QString& title, const QString& prompt, QString& value) = 0;
    // File choosers; an empty result (or list) means the user cancelled.
    // filter uses Qt's form: "Arquivos XML (*.xml);;Todos (*.*)". The open
    // chooser proposes defaultName, when given, as the file to open.
    virtual QString OpenFile(const QString& title, const QString& folder, const QString& filter,
                             const QString& defaultName = QString()) = 0;
    virtual QStringList OpenFiles(const QString& title, const QString& folder, const QString& filter) = 0;
    // The chosen path; the chooser may ask before an existing file is
    // replaced (SaveFileAsksToReplace). defaultSuffix ("txt", no dot), when
    // given, is added to a name typed without an extension before the
    // chooser asks about replacing it, so the question names the file that
    // will be written.
    virtual QString SaveFile(const QString& title, const QString& folder, const QString& defaultName,
                             const QString& filter, const QString& defaultSuffix = QString()) = 0;
    // Whether SaveFile itself asks before a chosen file is replaced (the
    // user's chooser does; a scripted one hands out its answer). A caller
    // that must not replace a file unasked asks on its own when not.
    virtual bool SaveFileAsksToReplace() const { return false; }
    virtual QString ChooseFolder(const QString& title, const QString& start) = 0;
    // A colour chooser opened on color; true, with color set to the choice,
    // when the user chose one.
    virtual bool ChooseColor(const QString& title, QColor& color) = 0;
};

// The dialogs the user sees: modal boxes owned by the active window, with
// Portuguese button texts.
class QtDialogs : public Dialogs {
public:
    void Message(const QString& text, const QString& title = QStringLiteral("INFORME"),
                 Icon icon = Icon::Information) override;
    bool Question(const QString& text, const QString& title = QStringLiteral("INFORME")) override;
    bool InputText(const QString& title, const QString& prompt, QString& value) override;
    bool InputPassword(const QString& title, const QString& prompt, QString& value) override;
    QString OpenFile(const QString& title, const QString& folder, const QString& filter,
                     const QString& defaultName = QString()) override;
    QStringList OpenFiles(const QString& title, const QString& folder, const QString& filter) override;
    QString SaveFile(const QString& title, const QString& folder, const QString& defaultName,
                     const QString& filter, const QString& defaultSuffix = QString()) override;
    bool SaveFileAsksToReplace() const override { return true; }
    QString ChooseFolder(const QString& title, const QString& start) override;
    bool ChooseColor(const QString& title, QColor& color) override;
};

// What a box lays out of a text: the text as every window lays it out
// (text::TextoParaJanela: each line of more than kLarguraDaLinhaNaCaixa
// characters cut as a quotation is cut, its first characters, "…" and its
// length, and of a text of more than kLinhasNaCaixa lines or about
// kCaracteresNaCaixa characters its first lines and its last, the count of
// the lines left out between them said).
// The boxes the user sees show every long text through here (the lines
// kept, a long enumeration among them broken into one item a line), so that
// a text read from a file chosen by mistake never holds the program while
// it is laid out.
inline constexpr int kLarguraDaLinhaNaCaixa = text::kLarguraDaLinhaNaJanela;
inline constexpr int kLinhasNaCaixa = text::kLinhasNaJanela;
inline constexpr int kCaracteresNaCaixa = text::kCaracteresNaJanela;
QString TextoParaCaixa(const QString& text);

// The process-wide current service; a QtDialogs until another is set.
Dialogs& dialogs();
// Makes d the current service (nullptr goes back to the QtDialogs) and
// returns the one it replaces. The caller keeps ownership of d.
Dialogs* setDialogs(Dialogs* d);

// Makes a service current for the lifetime of the object and puts the
// previous one back afterwards.
class DialogsScope {
public:
    explicit DialogsScope(Dialogs& d) : previous_(setDialogs(&d)) {}
    ~DialogsScope() { setDialogs(previous_); }
    DialogsScope(const DialogsScope&) = delete;
    DialogsScope& operator=(const DialogsScope&) = delete;

private:
    Dialogs* previous_;
};

// The plain message box: the application's name as its title, no icon,
// one OK button.
void ShowMessage(const QString& text);

}  // namespace ui
