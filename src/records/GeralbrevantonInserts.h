#pragma once

#include <QString>
#include <QStringList>

// Built-in INSERT texts: one level of the NCM tables text file per routine,
// and the fixed rows of the audit database's dependency register. They only
// build text, one SQL element per list line; the caller runs it.
namespace Geralbrevanton {

// campos: one line of the NCM tables file split at "|" (field 0 is the record
// code and is not stored). sql is cleared and receives the statement. A line
// with fewer fields than the level reads raises std::out_of_range.
void MontaInsertNcmSecao(const QStringList& campos, QStringList& sql);
void MontaInsertNcmCapitulo(const QStringList& campos, QStringList& sql);
void MontaInsertNcmPosicao(const QStringList& campos, QStringList& sql);
void MontaInsertNcmSubposicao5(const QStringList& campos, QStringList& sql);
void MontaInsertNcmSubposicao6(const QStringList& campos, QStringList& sql);
void MontaInsertNcmItem(const QStringList& campos, QStringList& sql);
void MontaInsertNcmSubitem(const QStringList& campos, QStringList& sql);

// Rows 1 to 5 of the dependency register, ESTADO 0, into the table named by
// tabela (the audit database keeps them in AA_014_DEPEND). sql is cleared and
// receives the statement; line breaks inside a value are line feeds.
void MontaInsertDependencia1(QStringList& sql, const QString& tabela);
void MontaInsertDependencia2(QStringList& sql, const QString& tabela);
void MontaInsertDependencia3(QStringList& sql, const QString& tabela);
void MontaInsertDependencia4(QStringList& sql, const QString& tabela);
void MontaInsertDependencia5(QStringList& sql, const QString& tabela);

}  // namespace Geralbrevanton
