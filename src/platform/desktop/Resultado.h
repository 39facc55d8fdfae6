#pragma once

// A read-only set of rows held in memory, with named columns: what a fixed
// join over desktop tables gives. Grids show it like any dataset.

#include "fb/DataSet.h"
#include "fb/Query.h"
#include "fb/Value.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace desktop {

class Resultado : public fb::DataSet {
    Q_OBJECT
public:
    explicit Resultado(QObject* parent = nullptr) : fb::DataSet(parent) {}

    // Replaces columns and rows and opens on the first row.
    void Abre(std::vector<fb::FieldDef> colunas, std::vector<std::vector<fb::Value>> linhas);
    void Close();

    void First();
    void Next();
    void Last();
    bool Eof() const { return eof_; }
    bool IsEmpty() const { return linhas_.empty(); }
    int RecordCount() const { return int(linhas_.size()); }
    // The value of a column of the current row; raises for a name it lacks.
    fb::Value Valor(const QString& coluna) const;
    QString Texto(const QString& coluna) const { return Valor(coluna).toString(); }
    bool Locate(const QString& coluna, const QVariant& valor);
    QStringList FieldNames() const;

    bool Active() const override { return ativo_; }
    int FieldCount() const override { return int(colunas_.size()); }
    const fb::FieldDef& FieldDefs(int i) const override { return colunas_.at(size_t(i)); }
    int FieldIndex(const QString& name) const override;
    QString TextAt(int visibleRow, int column) const override;
    int RecNo() const override { return cur_ + 1; }
    void setRecNo(int recNo) override;
    int FetchedCount() const override { return RecordCount(); }
    bool CanFetchMore() const override { return false; }
    void FetchMore(int) override {}
    int bufferRow(int visibleRow) const override { return visibleRow; }

private:
    void moveTo(int i);
    std::vector<fb::FieldDef> colunas_;
    std::vector<std::vector<fb::Value>> linhas_;
    bool ativo_ = false;
    int cur_ = -1;
    bool eof_ = true;
};

}  // namespace desktop
