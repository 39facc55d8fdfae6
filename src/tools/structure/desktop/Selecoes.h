#pragma once

// Three small modal windows over desktop tables: the field picker of the
// project register (TFrSelCampo), the picker of one value of a column
// (TFrSelOrigem) and the table viewer with its locate and filter
// (TFrExibeTabela). Each keeps its last choice between calls.

#include "desktop/Table.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace pranchelo {

class TFrSelCampo : public QDialog {
    Q_OBJECT
public:
    explicit TFrSelCampo(QWidget* parent = nullptr);

    // The tables of the database and the fields of the current one; the
    // code of the chosen field, 0 when the user cancels (the last choice
    // stays) or when the chosen table has no field.
    int Execute(int codigoBancoDeDados);
    // How Execute shows the window: exec() unless a test puts another
    // showing in its place.
    std::function<int()> MostraModal;

    int CodigoCampoSel = 0;
    QString NomeCampoSel;
    QString NomeTabelaSel;

    desktop::Table tbtabs, tbcpos;
    ui::DataSource dsTabs, dsCpos;
    ui::DBGrid* DBGrid1 = nullptr;  // "Tabelas"
    ui::DBGrid* DBGrid2 = nullptr;  // "Campos"
    QPushButton* BitBtn1 = nullptr;  // "Seleciona&r"
    QPushButton* BitBtn2 = nullptr;  // "&Cancelar"
};

class TFrSelOrigem : public QDialog {
    Q_OBJECT
public:
    explicit TFrSelOrigem(QWidget* parent = nullptr);

    // The column's value of every record of the open table, from its first
    // in the table's order, duplicates and empty ones included; the chosen
    // one, empty when the user cancels. The table is left on its last
    // record.
    QString Execute(desktop::Table& tb, const QString& coluna);
    std::function<int()> MostraModal;

    QListWidget* ListBox1 = nullptr;
    QPushButton* BitBtn1 = nullptr;  // "Seleciona&r"
    QPushButton* BitBtn2 = nullptr;  // "&Cancelar"
};

class TFrExibeTabela : public QDialog {
    Q_OBJECT
public:
    explicit TFrExibeTabela(QWidget* parent = nullptr);

    // Shows the open table with its field names, in order, in the column
    // list; QDialog::Accepted leaves the chosen row current.
    int Execute(desktop::Table& tabela);
    std::function<int()> MostraModal;

    // "Vai": looks for the content (upper case, anywhere in the value) in
    // the column, from the first record or from the current one.
    void Localiza();
    bool ConfereCriterio();
    // " Sim" and "Não".
    void FiltraSim();
    void FiltraNao();

    bool AchouAnterior = false;
    QString ColunaFiltro;
    QString ConteudoFiltro;

    desktop::Table* tb = nullptr;
    ui::DataSource ds;
    ui::DBGrid* DBGrid1 = nullptr;
    QComboBox* ComboBox1 = nullptr;     // "Coluna"
    QLineEdit* Edit1 = nullptr;         // "Conteúdo"
    QRadioButton* RbInicio = nullptr;   // "Do Inicio"
    QRadioButton* RbPonto = nullptr;    // "Deste Ponto"
    QPushButton* BbLocaliza = nullptr;  // "Vai"
    QPushButton* SpeedButton1 = nullptr;  // " Sim"
    QPushButton* SpeedButton2 = nullptr;  // "Não"
    QPushButton* BitBtn1 = nullptr;     // "Confirma&r"
    QPushButton* BitBtn2 = nullptr;     // "Cance&lar"
};

}  // namespace pranchelo
