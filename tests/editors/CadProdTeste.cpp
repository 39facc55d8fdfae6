// What the product register window's tests share beyond the fixture header.

#include "CadProdTeste.h"

#include "db/audit/Criatriggers.h"

void CadProd::Dependencia3(int estado) {
    TextoTriggerProdTrib();
    Sql(TriggerProdTrib().Comando.join(QLatin1Char('\n')));
    QStringList s;
    Geralbrevanton::MontaInsertDependencia3(s, QStringLiteral("AA_014_DEPEND"));
    Sql(s.join(QLatin1Char('\n')));
    Sql(QStringLiteral("UPDATE AA_014_DEPEND SET ESTADO = %1 WHERE CODIGO = 3").arg(estado));
}

