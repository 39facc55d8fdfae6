#pragma once

// The queries over Firebird's system tables that the structure model, the
// metadata query module and the workbench open. Each routine empties the
// list and writes its query, one clause a line; a table or index name goes
// in as the inside of one SQL string literal (apostrophes doubled). They
// build text only.

#include <QString>
#include <QStringList>

namespace pranchelo {

// The fields of a table (its name compared in upper case), ordered by
// position or by the order text.
QStringList& MontaSqlCamposTabela(QStringList& sql, const QString& tabela, const QString& ordem);
// The fields of the table's primary-key index, in position order.
QStringList& MontaSqlSegmentosIndice(QStringList& sql, const QString& tabela);
// The fields of the table's indexes that back no constraint.
QStringList& MontaSqlIndicesTabela(QStringList& sql, const QString& tabela);
// The table's foreign-key indexes, in index-id order.
QStringList& MontaSqlChavesEstrangTabela(QStringList& sql, const QString& tabela);
// The fields of one index, in position order.
QStringList& MontaSqlCamposIndice(QStringList& sql, const QString& indice);
// The RDB$INDICES row of one index.
QStringList& MontaSqlIndice(QStringList& sql, const QString& indice);

}  // namespace pranchelo
