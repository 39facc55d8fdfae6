#pragma once

#include <QDialog>
#include <QStringList>

#include <functional>

class QLabel;
class QPushButton;
namespace ui {
class DBGrid;
class PageControl;
}  // namespace ui

// Repairs of the application database reached from the main window's menu
// page: every taxpayer of the register without a state registration number
// receives one drawn from the register's key sequence.
class TFrCorrigeErrosApl : public QDialog {
    Q_OBJECT
public:
    explicit TFrCorrigeErrosApl(QWidget* parent = nullptr);

    // Caption, first page, shown modally; returns when the window closes.
    void Execute();

    void Button1Click();  // Contribuintes sem número de inscrição
    void Button2Click();  // Corrige
    void BitBtn1Click();  // &Retornar (second page)
    void BitBtn2Click();  // &Retornar (first page)
    void FormKeyPress(QChar key);

    // How the window is shown modally (exec() in the program).
    std::function<int()> MostraModal;

    ui::PageControl* PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *BitBtn1 = nullptr, *BitBtn2 = nullptr;
    ui::DBGrid* DBGrid1 = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QStringList lista1_, lista2_, lista3_;
};

extern TFrCorrigeErrosApl* FrCorrigeErrosApl;
