#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;
class QStatusBar;
class Tdmarquivos;
namespace ui {
class PageControl;
}

// The small window of the Simples Nacional tables that the audit workbench
// opens: one button leading to the register of those tables, and a status
// bar naming the database server and the audit database in use. Its tabs
// are hidden and every showing starts on the first page.
class TFrSimplesNacional : public QDialog {
    Q_OBJECT
public:
    // The query module that names the server and the audit database (the
    // global dmarquivos when none).
    explicit TFrSimplesNacional(QWidget* parent = nullptr, Tdmarquivos* modulo = nullptr);

    // Selects the first page, shows the window modally (maximized) and
    // returns the modal result when it closes.
    int Execute();

    // On every showing: panel 0 the server, panel 1 the audit database,
    // the caption the program's version text; Button1 is enabled only when
    // the register can be opened.
    void FormShow();
    // Opens the register of the Simples Nacional tables, modally above this
    // window.
    void Button1Click();
    // Esc (27) closes the window with a cancel result; other keys pass on.
    void FormKeyPress(QChar tecla);

    // Opens the application registers window on its Simples Nacional page
    // and returns its modal result. Left unset while the program has no such
    // page: Button1 then stays disabled.
    std::function<int()> MostraTabelasSimplesNacional;

    QStatusBar* StatusBar1 = nullptr;
    QLabel* Painel0 = nullptr;  // 200 pixels: the server
    QLabel* Painel1 = nullptr;  // 1200 pixels: the audit database
    ui::PageControl* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;  // never shown
    QPushButton* Button1 = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    Tdmarquivos* modulo_;
};

// The program's one Simples Nacional window, created while the program
// starts.
extern TFrSimplesNacional* FrSimplesNacional;
