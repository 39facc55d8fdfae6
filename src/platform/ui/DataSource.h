#pragma once

#include "fb/Query.h"

#include <QObject>
#include <QPointer>

namespace ui {

// The link between a dataset (a query, a desktop table) and the grids that
// show it. Windows bind a grid
// to a data source; pointing the data source at another query rebinds every
// grid on it.
class DataSource : public QObject {
    Q_OBJECT
public:
    explicit DataSource(QObject* parent = nullptr) : QObject(parent) {}
    explicit DataSource(fb::DataSet* dataSet, QObject* parent = nullptr) : QObject(parent), dataSet_(dataSet) {}

    // The Firebird query of the source; null when it holds another kind.
    fb::Query* DataSet() const { return qobject_cast<fb::Query*>(dataSet_.data()); }
    // The dataset, of whichever kind.
    fb::DataSet* Rows() const { return dataSet_; }
    void setDataSet(fb::DataSet* dataSet) {
        if (dataSet_ == dataSet) return;
        dataSet_ = dataSet;
        emit dataSetChanged(dataSet);
    }

signals:
    void dataSetChanged(fb::DataSet* dataSet);

private:
    QPointer<fb::DataSet> dataSet_;
};

}  // namespace ui
