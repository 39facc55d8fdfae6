/*
 * Reads the five heading lines and the emblem from the application settings, falling back line by
 * line to built-in defaults. Without a settings object the defaults alone are used and there is no
 * emblem.
 */
#include "reports/CabecalhoTermos.h"

#include "common/IniAplicacao.h"
#include "ini/IniFile.h"

namespace relatorios {

CabecalhoTermos LeCabecalhoTermos() {
    const QString padroes[] = {QStringLiteral("GOVERNO DO ESTADO"), QStringLiteral("SECRETARIA DA FAZENDA"),
                               QStringLiteral("ADMINISTRAÇÃO TRIBUTÁRIA"), QString(), QString()};
    CabecalhoTermos c;
    for (int i = 0; i < 5; ++i)
        c.linhas << (IniAplicacao ? IniAplicacao->ReadString(QStringLiteral("TERMOS"),
                                                              QStringLiteral("CABECALHO%1").arg(i + 1), padroes[i])
                                  : padroes[i]);
    // An empty path skips the load and leaves the image null, so callers must check for that
    // before drawing.
    const QString emblema =
        IniAplicacao ? IniAplicacao->ReadString(QStringLiteral("TERMOS"), QStringLiteral("EMBLEMA"), QString()) : QString();
    // leitura [QImage]: the administration's emblem, a picture read whole
    if (!emblema.isEmpty()) c.emblema.load(emblema);
    return c;
}

}  // namespace relatorios
