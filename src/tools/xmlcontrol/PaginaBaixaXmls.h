#pragma once

// The main window's download page ("Baixa todos os xmls"): every stored
// NF-e text in which a CNPJ is the issuer or the recipient written into a new
// folder tree under the program folder, BAIXADOS\CNPJ_<15 digits>, split into
// exits (SAIDAS) and entries (ENTRADAS) and grouped by year, by month or not
// grouped; "empresa.txt" there names the company of the establishment that
// has the CNPJ. The page's grid lists every stored text; a double click
// shows one in the NF-e viewer.

#include <QObject>
#include <QString>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace ui {
class DBGrid;
}

namespace miraduto {

class TFrInicialMiraduto;

class PaginaBaixaXmls : public QObject {
public:
    // Builds the page into the main window's TabSheet4 and links it to
    // "Baixa todos os xmls".
    explicit PaginaBaixaXmls(TFrInicialMiraduto& janela);

    void Button9Click();   // "Baixa todos os xmls"
    void Button10Click();  // "Baixar"
    void DBGrid2DblClick();

    // The CNPJ of the box: its digits once dots, slash, hyphen and blanks are
    // dropped; empty when nothing else is left or when anything else is.
    static QString DigitosCnpj(const QString& texto);
    // The folder of the CNPJ's digits below the program folder.
    static QString PastaCnpj(const QString& digitos);

    QLineEdit* Edit1 = nullptr;
    QRadioButton* PorAno = nullptr;
    QRadioButton* PorMes = nullptr;
    QRadioButton* TudoJunto = nullptr;
    QButtonGroup* RadioGroup1 = nullptr;  // 0 por ano, 1 por mes, 2 tudo junto
    QLabel* Label3 = nullptr;
    QPushButton* Button10 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    ui::DBGrid* DBGrid2 = nullptr;

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    TFrInicialMiraduto& w_;
};

}  // namespace miraduto
