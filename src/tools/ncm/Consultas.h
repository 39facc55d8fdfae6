#pragma once

// The structured NCM list: every NCM item with the descriptions of its
// position, chapter and section in one grid, re-sorted by a click on a
// column title. It only reads, on one pooled query of the data module held
// while the window is open.

#include <QDialog>
#include <QString>

#include <functional>

class QPushButton;
namespace ui {
class DBGrid;
class PageControl;
}

namespace zelmonte {

class TFrConsultas : public QDialog {
    Q_OBJECT
public:
    explicit TFrConsultas(QWidget* parent = nullptr);
    ~TFrConsultas() override;

    // The list by code, one modal show, the query given back.
    void ConsultaNcmEstruturado();
    // The list in the order of the column (empty: by code).
    void AbreNcmEstruturado(const QString& ordem);
    // The list sorted by the column, on the same row number and the same
    // grid column as before, whatever query the pool hands out.
    void ReordenaConsulta(const QString& coluna);
    void DBGrid1TitleClick(int coluna);

    // The modal show itself (tests put their own steps in its place).
    std::function<int()> MostraModal;

    ui::PageControl* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QPushButton* BitBtn1 = nullptr;  // "&Retornar"
    ui::DBGrid* DBGrid1 = nullptr;
};

// The program's one instance (created at start-up).
extern TFrConsultas* FrConsultas;

}  // namespace zelmonte
