#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// High-risk confirmation: shows the question with a random number and
// confirms only when the user types that number back and presses Enter.
class TFrPergunta : public QDialog {
    Q_OBJECT
public:
    explicit TFrPergunta(QWidget* parent = nullptr);

    bool Execute(const QString& pergunta);
    // Fills the window for a question (what Execute does before showing).
    void Prepara(const QString& pergunta);
    const QString& Numero() const { return numero_; }

    void Edit1KeyPress(QChar key);
    void FormKeyPress(QChar key);

    QPlainTextEdit* Memo1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString numero_;
    unsigned seed_;
};

// Asks for the maintenance access code; returns the typed text on OK and the
// empty text otherwise. The caller compares it with the setting.
class TFrDlgSenhaBase : public QDialog {
    Q_OBJECT
public:
    TFrDlgSenhaBase(const QString& caption, QWidget* parent);

    QString PedeSenha();
    void Prepara();
    void FormShow();

    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};

class TFrDlgXmlSenha : public TFrDlgSenhaBase {
    Q_OBJECT
public:
    explicit TFrDlgXmlSenha(QWidget* parent = nullptr);
};

class TFrDlgSenhaImpEcf : public TFrDlgSenhaBase {
    Q_OBJECT
public:
    explicit TFrDlgSenhaImpEcf(QWidget* parent = nullptr);
};

// The access-code prompt of the guarded operations of the main program
// (database maintenance and the like).
class TFrDlgSenha : public TFrDlgSenhaBase {
    Q_OBJECT
public:
    explicit TFrDlgSenha(QWidget* parent = nullptr);
};

// The settings key of the maintenance access code: [PARAMETROS]
// SENHA_MANUTENCAO of the program's settings file. It has no default.
inline constexpr const char* SecaoSenhaManutencao = "PARAMETROS";
inline constexpr const char* ChaveSenhaManutencao = "SENHA_MANUTENCAO";

// Asks for the maintenance access code (through prompt, FrDlgSenha when none
// is given) and answers whether the typed text is that code, whole and with
// its letter case. While the setting is empty nothing is asked: a message
// naming the key says so and the answer is false (a cancelled prompt gives
// the empty text, which must open nothing). A wrong code or a cancelled
// prompt answers false without a message. The code is never shown.
// sufixo, when given, must follow the code in the typed text (a guard
// stricter than the maintenance one asks for the code and a mark).
bool AcessoManutencaoLiberado(TFrDlgSenhaBase* prompt = nullptr, const QString& sufixo = QString());

extern TFrPergunta* FrPergunta;
extern TFrDlgSenha* FrDlgSenha;
extern TFrDlgXmlSenha* FrDlgXmlSenha;
extern TFrDlgSenhaImpEcf* FrDlgSenhaImpEcf;
