/*
 * Reads the parameter afresh on each call and answers a refused text with the default instead of
 * failing.
 */
#include "editors/TransfXmlComum.h"

#include "app/Geralbrevanton.h"
#include "app/Rotinasgerais.h"

fb::Decimal AliqPadraoProdXml() {
    const fb::Decimal padrao{18, 0};
    const QString valor =
        Geralbrevanton::ParametrosEmp.Valor(QStringLiteral("3"), QStringLiteral("ALIQ_PADRAO_PROD_XML")).trimmed();
    if (valor.isEmpty()) return padrao;
    try {
        const fb::Decimal lido = Rotinasgerais::ValidaValorDigitado(QStringLiteral("ALIQ_PADRAO_PROD_XML"), valor);
        // The sign of the unscaled value is enough; a rate of 0 is kept.
        return lido.value < 0 ? padrao : lido;
    } catch (const Rotinasgerais::Erro&) {
        return padrao;
    }
}
