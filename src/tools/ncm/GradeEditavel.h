#pragma once

// A data grid over an editable table whose cells are typed into, as the
// anticipation window's grids are: F2 or any key opens an editor on the
// cell, Enter or leaving the editor gives its text to the row's field (the
// row put in edit state first, the row typed before written first), Esc
// drops it. Leaving the row being typed writes it. A value the field refuses
// is said and the cell keeps what it had. Read-only and look-up columns, and
// grids over anything but a table, are never typed into.

#include "ui/DBGrid.h"

#include <QLineEdit>
#include <QPointer>
#include <QStringList>



namespace zelmonte {

class GradeEditavel : public ui::DBGrid {
    Q_OBJECT
public:
    explicit GradeEditavel(QWidget* parent = nullptr);

    // Columns (field names) the user may not type into.
    QStringList SomenteLeitura;

    // Whether the cell can be typed into.
    bool Editavel(const QModelIndex& indice) const;
    // The text typed into the field of the row; false (after saying why)
    // when the field refuses it or the cell cannot be typed into.
    bool Digita(int linha, const QString& campo, const QString& texto);
    // The editor open on a cell, if any.
    QLineEdit* Editor() const { return editor_; }

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fechaEditor(bool grava);
    QPointer<QLineEdit> editor_;
    QPersistentModelIndex celula_;
};

}  // namespace zelmonte
