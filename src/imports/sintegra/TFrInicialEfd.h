#pragma once

// The window "OPERAÇÕES COM EFD": the EFD store's tables emptied or dropped
// on the audit database VarDbImpEfd names. Opening the window opens the
// store (which creates the EFD tables the database lacks) and closing it
// closes the store. The import and consultation pages carry their controls
// without behaviour: those that would act are disabled.

#include <QDialog>

#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
namespace ui {
class PageControl;
}

class TFrInicialEfd : public QDialog {
    Q_OBJECT
public:
    explicit TFrInicialEfd(QWidget* parent = nullptr);
    ~TFrInicialEfd() override;

    // Refuses while VarDbImpEfd is not ready ("ERRO ROTINA
    // TFrInicialEfd::Execute ..."), without opening anything; opens the
    // store (an error leaves at once, the window not shown), shows the first
    // page modally and closes the store when the window closes.
    void Execute();
    // How Execute shows the window: exec() unless a test puts another
    // showing in its place.
    std::function<int()> MostraModal;

    // ---- handlers (the designer's names)
    void BitBtn1Click();  // "&Retornar" of the first page: closes
    void Button1Click();  // "importa EFD"
    void Button2Click();  // "consultas EFD"
    void BitBtn3Click();  // "&Retornar" of the import page
    void BitBtn2Click();  // "&Retornar" of the consultation page
    // "Apaga Dados Atuais": two questions, then every EFD table emptied as
    // one unit and the completion message.
    void Button9Click();
    // "EXCLUI TABELAS": two questions, then every EFD table dropped as one
    // unit and the completion message.
    void Button4Click();

    ui::PageControl* PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet3 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr;
    QPushButton *BitBtn1 = nullptr, *Button1 = nullptr, *Button2 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton *Button3 = nullptr, *Button5 = nullptr, *Button7 = nullptr, *Button8 = nullptr, *Button9 = nullptr,
                *Button4 = nullptr, *BitBtn3 = nullptr, *BitBtn2 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QListWidget *ListBox1 = nullptr, *ListBox2 = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

// The program's EFD window, made on first use.
extern TFrInicialEfd* FrInicialEfd;
