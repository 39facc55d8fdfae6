#pragma once

// Rows of the NF-e reader as blocks of text, to compare with golden files
// written by hand: a block is the row's table, then "COLUMN value" for every
// column that is not NULL, in name order (numbers as their literal writes
// them, texts between apostrophes). Golden files separate blocks by blank
// lines; '#' lines are comments.

#include "fb/Value.h"

#include <QString>
#include <QStringList>

#include "imports/nfe/SinkLinhasXml.h"

namespace xmlgolden {

// A fixture of tests/fixtures/nfe/leitores.
QString Fixture(const QString& nome);
// A number as its literal writes it: the digits with the scale's decimals.
QString Numero(const fb::Decimal& d);
QString Literal(const fb::Value& v);
QString Bloco(const QString& tabela, QStringList colunas);
QStringList Blocos(const SinkMemoriaXml& sink);
QStringList Esperado(const QString& nome);
// Block by block, naming the row that differs.
void ComparaBlocos(const QStringList& obtido, const QStringList& esperado);

// A memory sink whose one table refuses every row ("linha recusada").
class SinkQueRecusa : public SinkMemoriaXml {
public:
    explicit SinkQueRecusa(const char* tabela) : recusada_(QString::fromUtf8(tabela)) {}
    void EntregaLinha(const QString& tabela, const QStringList& colunas, const std::vector<int>& tipos,
                      std::vector<fb::Value>&& valores, QStringList& avisos) override;

private:
    QString recusada_;
};

}  // namespace xmlgolden
