#pragma once

#include "fb/Value.h"

#include <QObject>
#include <QString>

namespace fb {

struct FieldDef;

// What a grid needs of a set of rows, whatever holds them: a Firebird query
// or a desktop table. Rows are "visible rows" (those a filter keeps), from
// 0; the current row is RecNo, from 1 (0: none). A bookmark is the number
// a dataset gives a row for as long as it is open.
class DataSet : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~DataSet() override = default;

    virtual bool Active() const = 0;
    virtual int FieldCount() const = 0;
    virtual const FieldDef& FieldDefs(int i) const = 0;
    virtual int FieldIndex(const QString& name) const = 0;  // -1 when absent
    // The text form of a cell of a visible row already fetched.
    virtual QString TextAt(int visibleRow, int column) const = 0;
    virtual int RecNo() const = 0;
    virtual void setRecNo(int recNo) = 0;
    // Rows fetched so far; whether more may come; fetching up to `rows` more.
    virtual int FetchedCount() const = 0;
    virtual bool CanFetchMore() const = 0;
    virtual void FetchMore(int rows) = 0;
    // The bookmark of a visible row.
    virtual int bufferRow(int visibleRow) const = 0;

    // The current row as data-aware controls and posting routines reach
    // it: its text by column (the row being inserted or edited while it
    // is), and the editing steps of a dataset that can be edited. A
    // read-only dataset keeps these defaults: nothing to edit or post.
    virtual QString CurrentText(int column) const {
        return RecNo() > 0 && column >= 0 ? TextAt(RecNo() - 1, column) : QString();
    }
    virtual bool CanModify() const { return false; }
    virtual bool EditingRow() const { return false; }
    // Puts the current row in edit (a new row when there is none).
    virtual void EditRow() {}
    virtual void InsertRow() {}
    // Writes a column of the row being edited; an empty text is NULL.
    virtual void SetCurrentText(int /*column*/, const QString& /*text*/) {}
    virtual void PostRow() {}
    virtual void CancelRow() {}
    virtual void DeleteRow() {}
    virtual void CloseRows() {}

signals:
    void opened();
    void closed();
    void rowsChanged();
    void currentChanged(int recNo);
    // Visible rows `first` to `last` (from 0) have just been fetched.
    void rowsAppended(int first, int last);
};

}  // namespace fb
