#pragma once

// A read-only memo that shows one column of the current row of a data
// source's query and follows it: a move, an open or a close of the query,
// or pointing the data source at another query, shows the new value (empty
// while the query is closed or the column is missing).

#include "ui/DataSource.h"

#include <QMetaObject>
#include <QPlainTextEdit>
#include <QPointer>

class MemoDeCampo : public QPlainTextEdit {
public:
    explicit MemoDeCampo(QWidget* parent = nullptr);

    void setDataSource(ui::DataSource* fonte);
    ui::DataSource* dataSource() const { return fonte_; }
    void setDataField(const QString& campo);
    QString dataField() const { return campo_; }

private:
    void ligaConsulta(fb::Query* q);
    void mostra();

    QPointer<ui::DataSource> fonte_;
    QPointer<fb::Query> consulta_;
    QString campo_;
    QMetaObject::Connection trocaConsulta_;
    QList<QMetaObject::Connection> sinais_;
};
