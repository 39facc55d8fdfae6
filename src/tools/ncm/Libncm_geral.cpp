#include "tools/ncm/Libncm_geral.h"

#include "common/Rotinasgerais.h"

namespace zelmonte {

const QString TabSecoes = QStringLiteral("A001_SECOES");
const QString TabCapitulos = QStringLiteral("A0020_CAPITULOS");
const QString TabPosicoes = QStringLiteral("A0021_POSICOES");
const QString TabItensNcm = QStringLiteral("A003_CAD_NCM");
const QString TabNcmUnificado = QStringLiteral("A999_CAD_NCM_UNIF");

QString TextoTituloJanela() { return Rotinasgerais::TextoVersao(); }

QString CodigoNcmSql(const QString& coluna) {
    return QStringLiteral("CASE WHEN ") + coluna + QStringLiteral(" BETWEEN 0 AND 99999999 THEN LPAD(CAST(") + coluna +
           QStringLiteral(" AS VARCHAR(8)), 8, '0') ELSE CAST(") + coluna + QStringLiteral(" AS VARCHAR(11)) END");
}

}  // namespace zelmonte
