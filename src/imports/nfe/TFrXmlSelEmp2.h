#pragma once

// The note-holder picker: every CNPJ and CPF found in the imported notes,
// then the months in which the chosen one takes part in a note. A double
// click on a month closes the picker with that party and month; the page's
// "&Retornar" on the party page, or Esc, cancels. The grids borrow pairs of
// the store's pool and keep them until the picker is used again or the
// party page's "&Retornar" gives them back.

#include "imports/nfe/RegistrosArmazemXml.h"

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;
class Tdmxmlfb2;
namespace ui {
class DBGrid;
class PageControl;
}  // namespace ui

class TFrXmlSelEmp2 : public QDialog {
    Q_OBJECT
public:
    explicit TFrXmlSelEmp2(Tdmxmlfb2* modulo = nullptr, QWidget* parent = nullptr);
    ~TFrXmlSelEmp2() override;

    // Shows the picker on the party page; the choice is selected only when a
    // month was double-clicked.
    TSelContribPer2 Execute();
    // How Execute waits: exec() unless a test puts another showing in place.
    std::function<int()> MostraModal;

    void MostraPeriodos();
    void DBGrid2DblClick();  // a party: its months
    void DBGrid3DblClick();  // a month: OK
    void BitBtn1Click();     // "&Retornar" of the party page: cancel
    void BitBtn2Click();     // "&Retornar" of the month page

    ui::PageControl* PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr;
    ui::DBGrid *DBGrid2 = nullptr, *DBGrid3 = nullptr;
    QLabel *LabelCnpjCpf = nullptr, *LabelNome = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr;

private:
    Tdmxmlfb2& Modulo() const;
    Tdmxmlfb2* modulo_;
};

extern TFrXmlSelEmp2* FrXmlSelEmp2;
TFrXmlSelEmp2& XmlSelEmp2();
