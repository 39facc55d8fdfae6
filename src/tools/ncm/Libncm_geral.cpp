/*
 * Keeps the shared names of the NCM structure tables and builds two texts for the windows, their
 * title and the SQL that pads a code column.
 */
#include "tools/ncm/Libncm_geral.h"

#include "common/Rotinasgerais.h"

namespace zelmonte {

const QString TabSecoes = QStringLiteral("A001_SECOES");
const QString TabCapitulos = QStringLiteral("A0020_CAPITULOS");
const QString TabPosicoes = QStringLiteral("A0021_POSICOES");
const QString TabItensNcm = QStringLiteral("A003_CAD_NCM");
const QString TabNcmUnificado = QStringLiteral("A999_CAD_NCM_UNIF");

QString TextoTituloJanela() { return Rotinasgerais::TextoVersao(); }

QString CodigoNcmSql(const QString& coluna, int digitos) {
    const QString n = QString::number(digitos);
    // With digitos 4 the bound is 9999: 101 reads 0101, while 12345, a negative number or NULL
    // takes the ELSE cast, since VARCHAR(4) could not hold 12345.
    return QStringLiteral("CASE WHEN ") + coluna + QStringLiteral(" BETWEEN 0 AND ") + QString(digitos, QLatin1Char('9')) +
           QStringLiteral(" THEN LPAD(CAST(") + coluna + QStringLiteral(" AS VARCHAR(") + n + QStringLiteral(")), ") + n +
           QStringLiteral(", '0') ELSE CAST(") + coluna + QStringLiteral(" AS VARCHAR(11)) END");
}

}  // namespace zelmonte
