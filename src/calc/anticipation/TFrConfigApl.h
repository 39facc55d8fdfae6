#pragma once

// The application's anticipation settings: the colours that mark the screens
// of total and of partial anticipation, and the start date from which the
// partial anticipation by confirmed-entry year takes a note's emission date
// (application parameter DataIniAPDataEmissao); also a listing of the
// application database's PARAMETROS.
//
// The date must be a real date to be stored. The colours go to the settings
// file, from which the main window restores them at every start.

#include "common/CadastroPagina.h"

#include <QString>

#include <functional>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
namespace ui {
class DBGrid;
class PageControl;
}  // namespace ui

class TFrConfigApl : public registros::JanelaCadastros {
    Q_OBJECT
public:
    explicit TFrConfigApl(QWidget* parent = nullptr);

    // First page, the stored date, the current colours, then the window
    // modally; "&OK" stores the colours and the date. A date typed or a
    // colour picked is asked for by every way out but "&Cancela". Returns
    // how it was closed.
    int Executa();
    void PreencheDados();
    // The two colours to the settings file and to the audit parameter list
    // (group 4, in memory).
    void GravaDados();
    void ConsultaParametros();

    void Button1Click();  // <<< Define (total colour)
    void Button2Click();  // <<< Define (partial colour)
    void Button3Click();  // Consulta Parametros
    void BitBtn1Click();  // &OK: stores and closes only when the date is real
    void BitBtn2Click();  // &Cancela: closes dropping what was typed
    void BitBtn3Click();  // &Retorna (parameters page)
    void FormKeyPress(QChar key);

    // How the window is shown modally (exec() in the program).
    std::function<int()> MostraModal;

    ui::PageControl* PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr;
    QLineEdit* MaskEdit1 = nullptr;
    QGroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr;
    QFrame *Panel1 = nullptr, *Panel2 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr;
    ui::DBGrid* DBGrid1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel *StatusPainel0 = nullptr, *StatusPainel1 = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void DefineCor(QFrame* painel, int& cor, const QString& titulo);
};

extern TFrConfigApl* FrConfigApl;

// A colour value of the settings (red in the low byte) painted on a panel,
// and read back from it.
void PintaPainel(QFrame* painel, int cor);
int CorDoPainel(const QFrame* painel);
