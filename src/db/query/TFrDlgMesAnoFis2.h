#pragma once

// The month and fiscal-year choice: a month (or every month) and one of the
// fiscal years of the current establishment (or every year).

#include <QDialog>
#include <QStringList>

#include <functional>

class QComboBox;
class QPushButton;

class TFrDlgMesAnoFis2 : public QDialog {
    Q_OBJECT
public:
    explicit TFrDlgMesAnoFis2(QWidget* parent = nullptr);

    // Month 1 to 12 selects that month (otherwise the last choice stays);
    // the years are filled anew. Confirmed: month = position of the month
    // chosen (13 for every month), year = AnoEscolhido(); true. Otherwise
    // both stay and the result is false.
    bool Execute(int& mes, int& ano);
    // A fixed list of years (2017 to 2022), any of which may be confirmed
    // whatever the month list shows; true when confirmed (the caller reads
    // AnoEscolhido).
    bool ExecutaAnos();
    // The chosen year. In the list of Execute, 0 for the prompt (first
    // entry) and for "TODOS OS ANOS" (last entry); in the list of
    // ExecutaAnos, the year selected.
    int AnoEscolhido() const;

    // "Confirma&r": refuses the year prompt, then the month prompt.
    void BitBtn2Click();

    // Fills the year list: "SELECIONE O ANO", the start year of every fiscal
    // period of the current establishment in order of its start, then
    // "TODOS OS ANOS". Puts the years of the establishment's periods in the
    // list (the prompt and the last entry are added here). The default reads
    // them through the application query module; tests may put another in
    // place.
    std::function<void(QStringList& anos)> PreenchePeriodoAnos;
    void PreencheComboAnos();

    QComboBox* ComboBoxMes = nullptr;
    QComboBox* ComboBoxAno = nullptr;
    QPushButton* BitBtn1 = nullptr;  // "&Cancelar"
    QPushButton* BitBtn2 = nullptr;  // "Confirma&r"

private:
    bool apenasAnos_ = false;
};

// The start years of the exercises of the current service's establishment,
// in order of their start, as the audit query module's PreenchePeriodoAnos
// lists them (without its prompt line; -1 for an exercise without start).
void AnosPeriodosEstabAtual(QStringList& anos);

// The program's instance, created at start-up.
extern TFrDlgMesAnoFis2* FrDlgMesAnoFis2;
