#pragma once

// The reminders window: a free-text note kept in lembretes.txt in the
// program folder. Loaded on every showing when the file exists; a change is
// written back only when the user says so on closing.

#include <QDialog>
#include <QStringList>

#include <functional>

class QPlainTextEdit;
class QPushButton;

namespace pranchelo {

class TFrLembretes : public QDialog {
    Q_OBJECT
public:
    explicit TFrLembretes(QWidget* parent = nullptr);

    // The fourteen lines the window holds while no reminders file exists.
    static QStringList TextoPadrao();

    // Shows the window modally, as the main window, the project register and
    // the desktop-database tool do: FormShow, the modal showing, FormClose.
    // A test may put another showing in MostraModal's place.
    int Mostra();
    std::function<int()> MostraModal;

    // What showing does before the window appears: the file's lines, when it
    // exists, replace the text; then the text counts as unchanged.
    void FormShow();
    // What closing does: a changed text, on Yes to "lembretes modificado.
    // Salva-o", replaces the file (cp1252, CR LF after every line); on No the
    // box goes back to what it showed when it opened. A file that cannot be
    // written is said so.
    void FormClose();

    QStringList Linhas() const;
    void DefineLinhas(const QStringList& linhas);
    bool Modificado() const { return modificado_; }

    const QString Arquivo;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* BitBtn1 = nullptr;  // "&Fechar"

private:
    bool modificado_ = false;
    // The lines the box held when it was last shown.
    QStringList mostradas_;
};

extern TFrLembretes* FrLembretes;

}  // namespace pranchelo
