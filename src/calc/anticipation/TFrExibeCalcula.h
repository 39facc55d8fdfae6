#pragma once

// The detail of one entry item of the anticipation grids: every column of
// the grid's current row with its value, and the item's anticipation worked
// out step by step, "por Débito menos Crédito" and "por Diferença de
// Alíquotas".
//
// Both memories are the item's own rows of the procedures that compute the
// anticipation (partial in its two forms; total, which knows only debit
// minus credit), so that every line, freight, IPI, base reduction, credit
// and reduction of the amount due included, is the value the procedure
// used, and the last line is the amount the summaries count for that item
// and form. An item neither procedure takes says so instead.

#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QTableWidget;
namespace fb {
class Query;
}
namespace ui {
class PageControl;
}

class TFrExibeCalcula : public QDialog {
    Q_OBJECT
public:
    explicit TFrExibeCalcula(QWidget* parent = nullptr);

    // Fills the field list and both memories from the dataset's current row,
    // shows the field list first, then the window modally; returns how it
    // was closed. The row must carry the item's key (CODIGO, or V_CODIGO in
    // the procedures' own lists).
    int MostraCalculos(const fb::Query& dataset);
    int Executa(const fb::Query& dataset) { return MostraCalculos(dataset); }

    void FormKeyPress(QChar key);

    // How the window is shown modally (exec() in the program).
    std::function<int()> MostraModal;

    ui::PageControl* PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr;
    QTableWidget *StringGrid1 = nullptr, *StringGrid2 = nullptr, *StringGrid3 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void PreencheCampos(const fb::Query& dataset);
    void PreencheMemorias(const QString& item);
};

extern TFrExibeCalcula* FrExibeCalcula;
