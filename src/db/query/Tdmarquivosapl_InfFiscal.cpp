// The three lists of the tax-information texts (titles, introductions and
// closings): every row of one table, ordered by the order text (a list of
// columns) or by CODIGO. A failure is shown with the statement in the
// message window and raised as "erro rotina Tdmarquivosapl::<name>: " and
// the message.

#include "db/query/Tdmarquivosapl.h"

#include "db/query/TdmarquivosaplFormas.h"

namespace {

ui::DataSource* ListaInfFiscal(Tdmarquivosapl& dm, const char* nome, const char* tabela, const QString& ordem) {
    return dm.Consulta(
        consulta::OperacaoM(aplformas::FormaC(nome)),
        [tabela](QStringList& l) {
            l << QStringLiteral("SELECT ") << QStringLiteral("*") << QStringLiteral("FROM ") + QLatin1String(tabela);
        },
        ordem, QStringLiteral("ORDER BY CODIGO"));
}

}  // namespace

ui::DataSource* Tdmarquivosapl::CadInfFiscalTitulos(const QString& ordem) {
    return ListaInfFiscal(*this, "CadInfFiscalTitulos", "AA0426_INFFIS_TITULOS", ordem);
}

ui::DataSource* Tdmarquivosapl::CadInfFiscalIntrod(const QString& ordem) {
    return ListaInfFiscal(*this, "CadInfFiscalIntrod", "AA0427_INFFIS_INTROD", ordem);
}

ui::DataSource* Tdmarquivosapl::CadInfFiscalFecham(const QString& ordem) {
    return ListaInfFiscal(*this, "CadInfFiscalFecham", "AA0428_INFFIS_FECHAM", ordem);
}
