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

extern TFrPergunta* FrPergunta;
extern TFrDlgXmlSenha* FrDlgXmlSenha;
extern TFrDlgSenhaImpEcf* FrDlgSenhaImpEcf;
