#pragma once

// Data-aware controls beside the grid: an edit, a memo, a check box and a
// drop-down list that show one field of the current row of their data
// source's dataset and write it back, and a navigator that moves through the
// rows and inserts, deletes, edits, posts and cancels them.
//
// A control follows its dataset: it shows the field again whenever the
// dataset opens, closes, moves or changes a row. What the user types or
// chooses puts the row in edit (a new row when the dataset has none) and
// goes into the row at once, so that a post from anywhere (the navigator,
// leaving a page, closing the window) takes it. A text the field refuses
// (letters in a number, a character its table cannot hold) stays in an edit
// or a memo until it is mended, and the row never keeps any part of that
// edit: it goes back to what it held when the edit began, whatever the keys
// did (typing in the middle, deleting, pasting). Leaving the control shows
// the refusal in an error box, the field named by the control's caption;
// until the text is mended or the row's edit cancelled, a post of the row
// raises with the refusal (the row never goes without what was typed). A
// drop-down list or a check box shows the row again at once.

#include "ui/DataSource.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <array>
#include <functional>

namespace ui {

// The link of one control to one field of a data source's dataset.
class FieldLink : public QObject {
    Q_OBJECT
public:
    explicit FieldLink(std::function<void()> show, QObject* parent = nullptr);
    ~FieldLink() override;

    void setDataSource(DataSource* source);
    DataSource* dataSource() const { return source_; }
    void setDataField(const QString& field);
    const QString& dataField() const { return field_; }
    fb::DataSet* rows() const { return source_ ? source_->Rows() : nullptr; }
    // The field's position in the open dataset; -1 without one.
    int column() const;
    // The field's text in the current row; empty without one.
    QString text() const;
    bool canWrite() const;
    // Puts the row in edit and writes the text; false when the field
    // refuses it, with the refusal shown when report is set. A refused text
    // takes the row back to what it held before the run of writes that led
    // to it. The control's own showing is skipped meanwhile.
    bool write(const QString& text, bool report);
    // The control has been left: the next write starts a run of its own.
    void settle() { inRun_ = false; }
    // A control whose refused text stays in it for correction: the link
    // holds the refusal on the dataset (see fb::HoldRefusal) until
    // a text is taken or the row is no longer edited, and does not show the
    // row meanwhile.
    void keepRefused() { keepsRefused_ = true; }
    bool holding() const { return holding_; }
    // The text of the label whose buddy the control is, as it shows;
    // empty without one.
    QString caption() const;

private:
    void bind();
    void changed();
    void release();

    std::function<void()> show_;
    QPointer<DataSource> source_;
    QPointer<fb::DataSet> bound_;
    std::array<QMetaObject::Connection, 5> connections_{};
    QString field_;
    bool writing_ = false;
    // What the row held before the run of keystrokes that leads to the
    // control's text; a run ends when the row is shown afresh or the
    // control is left.
    bool inRun_ = false;
    QString beforeRun_;
    bool keepsRefused_ = false;
    bool holding_ = false;
    const fb::DataSet* heldOn_ = nullptr;  // by address alone: it may be gone
};

// The error box of these controls.
void ShowDataError(const QString& text);

class DBEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DBEdit(QWidget* parent = nullptr);
    void setDataSource(DataSource* source) { link_.setDataSource(source); }
    void setDataField(const QString& field) { link_.setDataField(field); }
    const QString& DataField() const { return link_.dataField(); }
    FieldLink& link() { return link_; }
    // Shows the field again.
    void Refresh();

private:
    FieldLink link_;
};

// Lines go into the field ended by CR LF.
class DBMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit DBMemo(QWidget* parent = nullptr);
    void setDataSource(DataSource* source) { link_.setDataSource(source); }
    void setDataField(const QString& field) { link_.setDataField(field); }
    const QString& DataField() const { return link_.dataField(); }
    void Refresh();

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString stored() const;
    FieldLink link_;
    bool loading_ = false;
};

// Ticked when the field's text is ValueChecked (case aside); a tick writes
// ValueChecked, a clear ValueUnchecked.
class DBCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit DBCheckBox(const QString& caption, QWidget* parent = nullptr);
    void setDataSource(DataSource* source) { link_.setDataSource(source); }
    void setDataField(const QString& field) { link_.setDataField(field); }
    const QString& DataField() const { return link_.dataField(); }
    QString ValueChecked = QStringLiteral("True");
    QString ValueUnchecked = QStringLiteral("False");
    void Refresh();

private:
    FieldLink link_;
};

// A drop-down list (no free typing) over a field: the display handler gives
// the entry shown for the stored text, the edit handler the text stored for
// a chosen entry (an empty result leaves the field as it was). Without
// handlers the entry is the stored text itself.
class DBComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit DBComboBox(QWidget* parent = nullptr);
    void setDataSource(DataSource* source) { link_.setDataSource(source); }
    void setDataField(const QString& field) { link_.setDataField(field); }
    const QString& DataField() const { return link_.dataField(); }
    std::function<QString(const QString& stored)> OnGetText;
    std::function<QString(const QString& entry)> OnSetText;
    // What the user's choice of an entry does.
    void Choose(const QString& entry);
    void Refresh();

private:
    FieldLink link_;
};

// Buttons over a data source's dataset; a button that cannot act on the
// dataset as it stands is disabled. BeforeAction runs before every action:
// false stops it. A failure of the dataset shows in the error box.
class DBNavigator : public QWidget {
    Q_OBJECT
public:
    enum Button { First, Prior, Next, Last, Insert, Delete, Edit, Post, Cancel, ButtonCount };

    explicit DBNavigator(QWidget* parent = nullptr);
    void setDataSource(DataSource* source);
    DataSource* dataSource() const { return source_; }
    // Which buttons show, in Button order.
    void setVisibleButtons(std::initializer_list<Button> buttons);
    QPushButton* button(Button b) const { return buttons_.at(size_t(b)); }
    // Delete asks "Exclui o registro?" first when set.
    bool ConfirmDelete = true;
    std::function<bool(Button)> BeforeAction;
    // After a successful action.
    std::function<void(Button)> OnClick;
    void BtnClick(Button b);
    void UpdateButtons();

private:
    void bind();
    QPointer<DataSource> source_;
    QPointer<fb::DataSet> bound_;
    std::array<QMetaObject::Connection, 5> connections_{};
    std::array<QPushButton*, ButtonCount> buttons_{};
};

}  // namespace ui
