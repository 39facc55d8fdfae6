#pragma once

// The statements over the batches of the service-order imports, shared by
// the application and the audit query modules: both databases hold the same
// OS_ tables, and the service-order window reads and deletes the batches of
// the database of its mode.

#include <QString>
#include <QStringList>

namespace ui {
class DataSource;
}

namespace consulta {

class ModuloConsulta;

// Every batch row of OS_CADIMPORTA.
void MontaOsCadImportacoes(QStringList& l);
// The orders of one batch (lote: an SQL integer literal) from the first
// order table (seletor non-zero, with CAMPO2) or the second (seletor zero),
// with their batch's data.
void MontaCsOsDaImportacao(QStringList& l, const QString& lote, int seletor);
// Taxpayer and order pairs of OS_CONTRIB_OS with the number of times they
// were imported and the taxpayer's data; soRepetidos keeps the pairs counted
// more than once.
void MontaOsContribOsDuplicidade(QStringList& l, bool soRepetidos);
// The 32 statements that delete one batch (lote: an SQL integer literal)
// from every OS table the imports write, its OS_CADIMPORTA row last.
QStringList ComandosExclusaoImportacaoOs(const QString& lote);

// The three lists opened on the audit query module (its pool and database),
// failures reported under "Tdmarquivos::" and the list's name.
ui::DataSource* OsCadImportacoesAuditoria(ModuloConsulta& m, const QString& ordem);
ui::DataSource* CsOsDaImportacaoAuditoria(ModuloConsulta& m, const QString& codImp, int seletor, const QString& ordem);
ui::DataSource* OsContribOsDuplicidadeAuditoria(ModuloConsulta& m, bool soRepetidos, const QString& ordem);

}  // namespace consulta
