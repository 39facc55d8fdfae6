#pragma once

// The window of the ICMS assessment of a period: the choice of month, year
// and previous credit balance, and the entry items of the audit as its
// working list. The assessment itself is not part of the program yet: its
// buttons are shown disabled and the window says so.

#include <QDialog>

#include <functional>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QStatusBar;
namespace ui {
class DBGrid;
class PageControl;
}  // namespace ui

class TFrApuraIcms : public QDialog {
    Q_OBJECT
public:
    explicit TFrApuraIcms(QWidget* parent = nullptr);
    ~TFrApuraIcms() override;

    // Fills the year list ("SELECIONE O ANO" and the start year of every
    // exercise of the current establishment), selects its first entry,
    // shows the period page and the window; returns the modal result.
    int Executa();
    // How Executa shows the window: exec() unless a test puts another
    // showing in its place (it must return the modal result).
    std::function<int()> MostraModal;

    // The entry items of every establishment (by establishment and year of
    // their confirmed entry unless told otherwise) on the second page.
    void AbreItensEntrada(const QString& ordem);

    void Button1Click();
    void BitBtn1Click();
    void BitBtn2Click();

    ui::PageControl* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QGroupBox* GroupBoxApuracao = nullptr;
    QPushButton* ButtonExecutaConsulta = nullptr;
    QPushButton* ButtonTestaSaldoAnterior = nullptr;
    QLabel* LabelIndisponivel = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    QRadioButton* RadioCalculado = nullptr;
    QRadioButton* RadioInformado = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QPushButton* BitBtn2 = nullptr;  // "&Retornar" of the period page
    QPushButton* Button1 = nullptr;
    QPushButton* BitBtn1 = nullptr;  // "&Retornar" of the item page
    ui::DBGrid* DBGrid1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* PainelServidor = nullptr;
    QLabel* PainelBanco = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};

extern TFrApuraIcms* FrApuraIcms;
