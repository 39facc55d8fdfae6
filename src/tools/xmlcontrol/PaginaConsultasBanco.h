#pragma once

// The main window's page "CONSULTAS AO BANCO DE DADOS": the drill-down of
// the entries keys per CNPJ, year and month, the registered clients and the
// four grouped consultations of the stored XML files.

#include <QObject>
#include <QString>

class QLabel;
class QPushButton;
namespace ui {
class DBGrid;
}

namespace miraduto {

class TFrInicialMiraduto;

class PaginaConsultasBanco : public QObject {
public:
    // Builds the page into the main window's TabSheet7 and links it to
    // "Consultas ao Banco de Dados".
    explicit PaginaConsultasBanco(TFrInicialMiraduto& janela);

    void Button16Click();  // "Consultas ao Banco de Dados"
    void Button17Click();  // "CONSULTA XMLs Presentes no banco de dados"
    void Button18Click();  // "Clientes Cadastrados"
    void AbreClientesCadastrados(int coluna);
    void DBGrid4DblClick();
    void DBGrid5DblClick();

    QPushButton* BitBtn9 = nullptr;
    QPushButton* Button17 = nullptr;
    QPushButton* Button18 = nullptr;
    QPushButton* Button19 = nullptr;
    QPushButton* Button20 = nullptr;
    QPushButton* Button21 = nullptr;
    QPushButton* Button22 = nullptr;
    QPushButton* BitBtn10 = nullptr;
    QPushButton* BitBtn11 = nullptr;
    QPushButton* BitBtn12 = nullptr;
    QPushButton* BitBtn14 = nullptr;
    ui::DBGrid* DBGrid4 = nullptr;
    ui::DBGrid* DBGrid5 = nullptr;
    ui::DBGrid* DBGrid6 = nullptr;
    ui::DBGrid* DBGrid8 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label15 = nullptr;

private:
    TFrInicialMiraduto& w_;
};

}  // namespace miraduto
