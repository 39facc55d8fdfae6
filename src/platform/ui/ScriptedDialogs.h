#pragma once

#include "ui/Dialogs.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <deque>
#include <stdexcept>

namespace ui {

// Raised by ScriptedDialogs when a dialog that needs an answer is shown and
// the script holds none for it (or holds one for another kind of dialog).
class UnscriptedDialog : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A dialog service for tests: answers come from a script, in order, and
// everything shown is recorded. Message boxes need no answer. A question,
// prompt or chooser whose answer is missing raises UnscriptedDialog, so an
// unexpected dialog fails the test instead of blocking it or being guessed.
class ScriptedDialogs : public Dialogs {
public:
    enum class Kind { Message, Question, Input, Password, OpenFile, OpenFiles, SaveFile, Folder, Color };

    struct Shown {
        Kind kind;
        QString title;
        QString text;         // message, question or prompt
        Icon icon = Icon::None;
        QString folder;       // initial folder of a chooser
        QString defaultName;  // suggested name of a file chooser, initial text of a prompt, initial colour (#rrggbb)
        QString filter;
        QString answer;       // "Sim"/"Não", the typed text, the chosen path(s) joined by '\n'; empty when cancelled
        QString defaultSuffix;  // of a save chooser
    };

    // The script, consumed from the front as dialogs are shown.
    ScriptedDialogs& answerYes() { return push(Kind::Question, QStringLiteral("Sim")); }
    ScriptedDialogs& answerNo() { return push(Kind::Question, QStringLiteral("Não")); }
    ScriptedDialogs& answerQuestion(bool yes) { return yes ? answerYes() : answerNo(); }
    ScriptedDialogs& answerInput(const QString& text) { return push(Kind::Input, text); }
    ScriptedDialogs& cancelInput() { return push(Kind::Input, QString(), true); }
    // A password prompt (a masked input) is scripted apart from a text
    // prompt: answering one with the other's answer fails the test.
    ScriptedDialogs& answerPassword(const QString& text) { return push(Kind::Password, text); }
    ScriptedDialogs& cancelPassword() { return push(Kind::Password, QString(), true); }
    ScriptedDialogs& answerOpenFile(const QString& path) { return push(Kind::OpenFile, path); }
    ScriptedDialogs& answerOpenFiles(const QStringList& paths) { return push(Kind::OpenFiles, paths.join('\n')); }
    // The name as the user types it: a save chooser given a default suffix
    // adds it to a name without an extension, as the user's chooser does.
    ScriptedDialogs& answerSaveFile(const QString& path) { return push(Kind::SaveFile, path); }
    ScriptedDialogs& answerFolder(const QString& path) { return push(Kind::Folder, path); }
    ScriptedDialogs& answerColor(const QColor& color) { return push(Kind::Color, color.name()); }
    ScriptedDialogs& cancelColor() { return push(Kind::Color, QString(), true); }
    // Answers still waiting for their dialog.
    int pendingAnswers() const { return int(script_.size()); }

    // What was shown, in order.
    const QList<Shown>& shown() const { return shown_; }
    QStringList texts(Kind kind) const;
    QStringList messages() const { return texts(Kind::Message); }
    QStringList questions() const { return texts(Kind::Question); }
    // Forgets what was shown and what was scripted.
    void clear();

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
    QString ChooseFolder(const QString& title, const QString& start) override;
    bool ChooseColor(const QString& title, QColor& color) override;

    static QString kindName(Kind kind);

private:
    struct Answer {
        Kind kind;
        QString value;
        bool cancelled = false;
    };
    ScriptedDialogs& push(Kind kind, const QString& value, bool cancelled = false);
    // Records the dialog and hands out the answer at the front of the script.
    Answer take(Shown shown);

    std::deque<Answer> script_;
    QList<Shown> shown_;
};

}  // namespace ui
