#pragma once

#include "fb/Query.h"

#include <QObject>
#include <QPointer>

namespace ui {

// The link between a query and the grids that show it. Windows bind a grid
// to a data source; pointing the data source at another query rebinds every
// grid on it.
class DataSource : public QObject {
    Q_OBJECT
public:
    explicit DataSource(QObject* parent = nullptr) : QObject(parent) {}
    explicit DataSource(fb::Query* dataSet, QObject* parent = nullptr) : QObject(parent), dataSet_(dataSet) {}

    fb::Query* DataSet() const { return dataSet_; }
    void setDataSet(fb::Query* dataSet) {
        if (dataSet_ == dataSet) return;
        dataSet_ = dataSet;
        emit dataSetChanged(dataSet);
    }

signals:
    void dataSetChanged(fb::Query* dataSet);

private:
    QPointer<fb::Query> dataSet_;
};

}  // namespace ui
