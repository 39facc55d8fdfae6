#pragma once

// A table of an Access database as a read-only dataset: opened by name on
// an open database, it reads the table whole, gives its field and index
// definitions, walks its rows and lends them to the grid. Nothing writes
// back: the file stays as it was.

#include "access/Banco.h"
#include "fb/DataSet.h"
#include "fb/Query.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace msaccess {

class Tabela : public fb::DataSet {
    Q_OBJECT
public:
    explicit Tabela(QObject* parent = nullptr) : fb::DataSet(parent) {}

    void setConnection(Banco* banco) { banco_ = banco; }
    void setTableName(const QString& nome) { nome_ = nome; }
    const QString& TableName() const { return nome_; }

    // Raises Erro when the database is closed or lacks the table.
    void Open();
    void Close();
    // Reads the definitions again, without the rows.
    void RefreshDefinitions();
    bool Active() const override { return aberta_; }

    const std::vector<desktop::DefCampo>& FieldDefinitions() const { return conteudo_.campos; }
    const std::vector<desktop::DefIndice>& IndexDefinitions() const { return conteudo_.indices; }
    QStringList FieldNames() const;

    void First();
    void Next();
    bool Eof() const { return eof_; }
    int RecordCount() const { return int(conteudo_.linhas.size()); }
    // The value of a field of the current row; raises Erro for a name the
    // table lacks or while no row is current.
    fb::Value FieldValue(const QString& nome) const;

    // The dataset interface (grids).
    int FieldCount() const override { return int(defs_.size()); }
    const fb::FieldDef& FieldDefs(int i) const override { return defs_.at(size_t(i)); }
    int FieldIndex(const QString& name) const override;
    QString TextAt(int visibleRow, int column) const override;
    int RecNo() const override { return cur_ < 0 ? 0 : cur_ + 1; }
    void setRecNo(int recNo) override;
    int FetchedCount() const override { return RecordCount(); }
    bool CanFetchMore() const override { return false; }
    void FetchMore(int) override {}
    int bufferRow(int visibleRow) const override { return visibleRow; }

private:
    void moveTo(int row);
    Banco* banco_ = nullptr;
    QString nome_;
    bool aberta_ = false;
    ConteudoTabela conteudo_;
    std::vector<fb::FieldDef> defs_;
    int cur_ = -1;
    bool eof_ = true;
};

}  // namespace msaccess
