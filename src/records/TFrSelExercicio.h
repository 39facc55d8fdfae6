#pragma once

#include <QDialog>

#include <functional>

class QFrame;
class QLabel;
class QPushButton;
class QStatusBar;
namespace ui {
class DBGrid;
}

// Picks one exercise of the open company: the user double-clicks its row in
// the grid (bound by the caller to a data source); that row stays the current
// row of the data source.
class TFrSelExercicio : public QDialog {
    Q_OBJECT
public:
    explicit TFrSelExercicio(QWidget* parent = nullptr);

    void FormShow();
    void FormKeyPress(QChar key);
    void DBGrid1DblClick();
    void BitBtn1Click();

    // Server and database name of the application database for the status
    // bar; set by the application query module when it is created.
    static std::function<void(QString& servidor, QString& nome)> InformaBancoApl;

    QStatusBar* StatusBar1 = nullptr;
    QLabel* StatusPanel0 = nullptr;
    QLabel* StatusPanel1 = nullptr;
    QFrame* Panel1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    ui::DBGrid* DBGrid1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

extern TFrSelExercicio* FrSelExercicio;
