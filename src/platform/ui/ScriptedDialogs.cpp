/*
 * Answers dialog calls from a scripted queue instead of asking a user. Scripted answers enter
 * through push; apart from message boxes, which are just recorded, a dialog goes through take,
 * which checks the front answer against the kind shown and hands it back. Answers must therefore
 * be queued in the order the dialogs will appear, before they do.
 */
#include "ui/ScriptedDialogs.h"

#include <QFileInfo>
#include <QtGlobal>

namespace ui {

QString ScriptedDialogs::kindName(Kind kind) {
    switch (kind) {
        case Kind::Message: return QStringLiteral("mensagem");
        case Kind::Question: return QStringLiteral("pergunta");
        case Kind::Input: return QStringLiteral("entrada de texto");
        case Kind::Password: return QStringLiteral("entrada de senha");
        case Kind::OpenFile: return QStringLiteral("abrir arquivo");
        case Kind::OpenFiles: return QStringLiteral("abrir arquivos");
        case Kind::SaveFile: return QStringLiteral("salvar arquivo");
        case Kind::Folder: return QStringLiteral("escolher pasta");
        case Kind::Color: return QStringLiteral("escolher cor");
    }
    return {};
}

// Choosers are recorded with an empty text, so asking for one of their kinds gives a blank entry
// for each time it was shown.
QStringList ScriptedDialogs::texts(Kind kind) const {
    QStringList out;
    for (const Shown& s : shown_)
        if (s.kind == kind) out << s.text;
    return out;
}

void ScriptedDialogs::clear() {
    script_.clear();
    shown_.clear();
}

ScriptedDialogs& ScriptedDialogs::push(Kind kind, const QString& value, bool cancelled) {
    script_.push_back(Answer{kind, value, cancelled});
    return *this;
}

// Both failures record the dialog, with an empty answer, before throwing, so shown() still ends
// with the one that broke the script.
ScriptedDialogs::Answer ScriptedDialogs::take(Shown shown) {
    const QString what = kindName(shown.kind) + QStringLiteral(" \"") + shown.title + QStringLiteral("\": ") + shown.text;
    if (script_.empty()) {
        shown_ << shown;
        const QString msg = QStringLiteral("diálogo sem resposta no roteiro: ") + what;
        qCritical("%s", qUtf8Printable(msg));
        throw UnscriptedDialog(msg.toStdString());
    }
    // The answer that does not match stays at the front: with one Input answer queued, a Question
    // throws and pendingAnswers() still gives 1.
    if (script_.front().kind != shown.kind) {
        shown_ << shown;
        const QString msg = QStringLiteral("o roteiro esperava ") + kindName(script_.front().kind) +
                            QStringLiteral(", mas foi mostrado(a) ") + what;
        qCritical("%s", qUtf8Printable(msg));
        throw UnscriptedDialog(msg.toStdString());
    }
    Answer a = script_.front();
    script_.pop_front();
    shown.answer = a.cancelled ? QString() : a.value;
    shown_ << shown;
    return a;
}

void ScriptedDialogs::Message(const QString& text, const QString& title, Icon icon) {
    Shown s{Kind::Message, title, text, icon, {}, {}, {}, {}};
    shown_ << s;
}

bool ScriptedDialogs::Question(const QString& text, const QString& title) {
    return take(Shown{Kind::Question, title, text, Icon::Question, {}, {}, {}, {}}).value == QStringLiteral("Sim");
}

// value is written only when the prompt is accepted; a cancelled one leaves the caller's text as
// it was, and the record keeps that text as defaultName.
bool ScriptedDialogs::InputText(const QString& title, const QString& prompt, QString& value) {
    const Answer a = take(Shown{Kind::Input, title, prompt, Icon::None, {}, value, {}, {}});
    if (a.cancelled) return false;
    value = a.value;
    return true;
}

bool ScriptedDialogs::InputPassword(const QString& title, const QString& prompt, QString& value) {
    // The masked edit starts empty: no initial text is shown, or recorded.
    const Answer a = take(Shown{Kind::Password, title, prompt, Icon::None, {}, {}, {}, {}});
    if (a.cancelled) return false;
    value = a.value;
    return true;
}

QString ScriptedDialogs::OpenFile(const QString& title, const QString& folder, const QString& filter,
                                  const QString& defaultName) {
    return take(Shown{Kind::OpenFile, title, {}, Icon::None, folder, defaultName, filter, {}}).value;
}

QStringList ScriptedDialogs::OpenFiles(const QString& title, const QString& folder, const QString& filter) {
    const QString joined = take(Shown{Kind::OpenFiles, title, {}, Icon::None, folder, {}, filter, {}}).value;
    // Skipping empty parts makes an empty answer an empty list rather than a list holding one
    // empty path.
    return joined.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString ScriptedDialogs::SaveFile(const QString& title, const QString& folder, const QString& defaultName,
                                  const QString& filter, const QString& defaultSuffix) {
    QString escolhido = take(Shown{Kind::SaveFile, title, {}, Icon::None, folder, defaultName, filter, {},
                                   defaultSuffix})
                            .value;
    // With the suffix "xml", "nota" becomes "nota.xml" while "nota.txt" stays as it is; an empty
    // answer stays empty instead of turning into ".xml".
    if (!escolhido.isEmpty() && !defaultSuffix.isEmpty() && QFileInfo(escolhido).suffix().isEmpty()) {
        escolhido += QLatin1Char('.') + defaultSuffix;
        // take has just appended this dialog, so last() is its record; it is brought in line with
        // the path the caller receives.
        shown_.last().answer = escolhido;
    }
    return escolhido;
}

QString ScriptedDialogs::ChooseFolder(const QString& title, const QString& start) {
    return take(Shown{Kind::Folder, title, {}, Icon::None, start, {}, {}, {}}).value;
}

bool ScriptedDialogs::ChooseColor(const QString& title, QColor& color) {
    const Answer a = take(Shown{Kind::Color, title, {}, Icon::None, {}, color.name(), {}, {}});
    if (a.cancelled) return false;
    // The scripted colour was stored through color.name(), as "#rrggbb", so its alpha does not
    // survive the round trip.
    color = QColor(a.value);
    return true;
}

}  // namespace ui
