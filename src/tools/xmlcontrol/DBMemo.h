#pragma once

// A multi-line text box that shows one field of the current row of the
// dataset its data source points at: a stored note's text, decoded by the
// document's own declaration as every view of a stored note is.

#include "ui/DataSource.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QString>

namespace miraduto {

class DBMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit DBMemo(QWidget* parent = nullptr) : QPlainTextEdit(parent) {}

    ui::DataSource* DataSource() const { return fonte_; }
    void setDataSource(ui::DataSource* fonte) {
        fonte_ = fonte;
        Atualiza();
    }
    const QString& DataField() const { return campo_; }
    void setDataField(const QString& campo) {
        campo_ = campo;
        Atualiza();
    }
    // Shows the field of the current row again (empty without one).
    void Atualiza();

private:
    QPointer<ui::DataSource> fonte_;
    QString campo_;
};

}  // namespace miraduto
