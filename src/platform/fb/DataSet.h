#pragma once

#include "fb/Value.h"

#include <QObject>
#include <QString>

#include <utility>
#include <vector>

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
    // The same, a refusal of the text naming the field by the caption the
    // user sees beside the control that writes it (its name when empty).
    void SetCurrentText(int column, const QString& text, const QString& caption) {
        const auto antes = std::exchange(caption_, std::pair<int, QString>(column, caption));
        try {
            SetCurrentText(column, text);
        } catch (...) {
            caption_ = antes;
            throw;
        }
        caption_ = antes;
    }
    virtual void PostRow() {}
    virtual void CancelRow() {}
    virtual void DeleteRow() {}
    virtual void CloseRows() {}

    // A text a bound control keeps after its field refused it, for the user
    // to mend: while any is held, a post of the row raises with the first
    // refusal rather than write the row without that text. The control
    // gives it up when the text is taken, the row is no longer being
    // edited, or the control goes.
    void HoldRefusal(const QObject* control, const QString& why) {
        for (auto& h : held_)
            if (h.first == control) {
                h.second = why;
                return;
            }
        held_.emplace_back(control, why);
    }
    void ReleaseRefusal(const QObject* control) {
        for (auto i = held_.begin(); i != held_.end(); ++i)
            if (i->first == control) {
                held_.erase(i);
                return;
            }
    }
    // Empty when no control holds one.
    QString HeldRefusal() const { return held_.empty() ? QString() : held_.front().second; }

signals:
    void opened();
    void closed();
    void rowsChanged();
    void currentChanged(int recNo);
    // Visible rows `first` to `last` (from 0) have just been fetched.
    void rowsAppended(int first, int last);

protected:
    // The name a refusal of a column's value gives the field: the caption
    // of the control writing it, while it does; the field's own name
    // otherwise.
    QString ShownName(int column, const QString& name) const {
        return caption_.first == column && !caption_.second.isEmpty() ? caption_.second : name;
    }

private:
    std::pair<int, QString> caption_{-1, QString()};
    std::vector<std::pair<const QObject*, QString>> held_;
};

}  // namespace fb
