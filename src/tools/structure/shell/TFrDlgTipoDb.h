#pragma once

// The database-kind choice of the project register, and three windows that
// exist with their layout and keys only: a notice window, the found and
// expected structures side by side, and a plain text window.

#include <QDialog>
#include <QStringList>

#include <functional>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace pranchelo {

class TFrDlgTipoDb : public QDialog {
    Q_OBJECT
public:
    explicit TFrDlgTipoDb(QWidget* parent = nullptr);

    // The index of the chosen kind when the user confirms, -1 otherwise. The
    // choice is kept for the next call.
    int Execute();
    // How Execute shows the dialog: exec() unless a test puts another showing
    // in its place.
    std::function<int()> MostraModal;

    int ItemIndex() const;
    void setItemIndex(int i);

    QGroupBox* RadioGroup1 = nullptr;
    QButtonGroup* Escolhas = nullptr;
    QPushButton* BitBtn1 = nullptr;  // "Confirma&r"
    QPushButton* BitBtn2 = nullptr;  // "&Cancelar"
};

// The kinds offered, in the order the project register relies on.
const QStringList& TiposBancoDeDados();

class TFrInformaPranchelo : public QDialog {
    Q_OBJECT
public:
    explicit TFrInformaPranchelo(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* BitBtn1 = nullptr;  // "&Ok"
    QPushButton* BitBtn2 = nullptr;  // "&Cancela"
    // The two notices prepared when the window is made, and a third list
    // left empty.
    QStringList Lista1;
    QStringList Lista2;
    QStringList Lista3;
};

class TFrExibeMensEstrut : public QDialog {
    Q_OBJECT
public:
    explicit TFrExibeMensEstrut(QWidget* parent = nullptr);

    QPushButton* BitBtn1 = nullptr;  // "&Close"
    QListWidget* ListBox1 = nullptr;  // "Estrutura Encontrada"
    QListWidget* ListBox2 = nullptr;  // "Estrutura Esperada"

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

class TFrExibeTexto : public QDialog {
    Q_OBJECT
public:
    explicit TFrExibeTexto(QWidget* parent = nullptr);

    QPlainTextEdit* Memo1 = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

extern TFrDlgTipoDb* FrDlgTipoDb;
extern TFrInformaPranchelo* FrInformaPranchelo;
extern TFrExibeMensEstrut* FrExibeMensEstrut;
extern TFrExibeTexto* FrExibeTexto;

}  // namespace pranchelo
