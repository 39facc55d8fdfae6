#pragma once

// The NCM lookup window in its three uses, each on a page of its own: the
// NCM list with its filter, the details of a code and its two exports; the
// description of each level of a typed code; the unified NCM table with the
// import that replaces it from a "CODIGO|DESCRICAO" file.

#include <QDialog>
#include <QString>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
namespace ui {
class DBGrid;
class PageControl;
}

namespace zelmonte {

class TFrConsultasDiversas : public QDialog {
    Q_OBJECT
public:
    explicit TFrConsultasDiversas(QWidget* parent = nullptr);
    ~TFrConsultasDiversas() override;

    // 1: the list; 2: the code lookup; any other kind is refused by name.
    void Execute(int tipo);
    void ConsultaTabelaNcm();
    void ConsultaCodigoNcm();
    void MostraNcmUnificado();
    void ExibeNcmUnificado(const QString& ordem);

    void Edit1KeyPress();    // Enter in the filter text: the list filtered
    void DBGrid1DblClick();  // the details of the current code
    void Button3Click();     // "Exporta em Planilha"
    void Button4Click();     // "Exporta em SQL para Novo CAD_NCM"
    void Edit2KeyPress();    // Enter in the code text: the code lookup
    void Button5Click();     // "Importa SVC"

    // The modal show itself (tests put their own steps in its place).
    std::function<int()> MostraModal;

    ui::PageControl* PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet3 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QRadioButton* RadioInicio = nullptr;    // "Inicio do campo"
    QRadioButton* RadioQualquer = nullptr;  // "qualquer parte do campo"
    QPushButton *Button1 = nullptr, *Button2 = nullptr;  // "nota de capítulo", "correlação NBM": no action
    QPushButton *Button3 = nullptr, *Button4 = nullptr;
    ui::DBGrid* DBGrid1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QTableWidget* StringGrid1 = nullptr;
    QPushButton *BitBtn1 = nullptr, *Button5 = nullptr;
    QLabel* LabelContador = nullptr;
    ui::DBGrid* DBGrid2 = nullptr;

private:
    int mostra();
};

// The program's one instance (created at start-up).
extern TFrConsultasDiversas* FrConsultasDiversas;

}  // namespace zelmonte
