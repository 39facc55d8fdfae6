#pragma once

// "Definição do Ambiente de Dados": before the desktop-table tool writes the
// TTabelasApp text of its tables, the user names which of the tool's aliases
// is the default one and which suffix the generated functions get (for a
// program that needs more than one TTabelasApp). Made once; the two edits
// keep their texts from one call to the next, the list is rebuilt by every
// call, and the default alias changes only when a call ends with OK.

#include <QDialog>
#include <QString>

#include <functional>

class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace pranchelo {

class TFrDlgNomeAlias : public QDialog {
    Q_OBJECT
public:
    explicit TFrDlgNomeAlias(QWidget* parent = nullptr);

    // Lists the names of the grid's first column from its second row on
    // (empty cells passed over) and shows the dialog modally; true when it
    // closes with OK, also with no alias listed.
    bool Execute(const QTableWidget* grade);
    bool SemAliases() const;
    QString SufixoFuncoes() const;
    // Position in the list of the default alias (0 when none was typed, -1
    // when the typed one is not listed) and its name as typed.
    int IndiceAliasPadrao = 0;
    QString NomeAliasPadrao;

    // "OK": settles the default alias and closes with OK.
    void BtOkClick();
    void ListBox1DblClick();

    // The modal showing; a test puts its own in place.
    std::function<int()> MostraModal;

    QListWidget* ListBox1 = nullptr;
    QLineEdit* EdAliasPadrao = nullptr;
    QLineEdit* Edit2 = nullptr;
    QPushButton* BtOk = nullptr;
    QPushButton* BtCancela = nullptr;
};

extern TFrDlgNomeAlias* FrDlgNomeAlias;

}  // namespace pranchelo
