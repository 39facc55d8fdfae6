#include "tools/structure/generators/TPassaPar.h"

#include "tools/structure/metadata/TiposCampo.h"

namespace pranchelo {

const QString SeparadorFontes = QStringLiteral("//") + QString(75, QLatin1Char('-'));

QString TPassaPar::ArquivoCpp() const { return CaminhoSemExtensao(ArquivoSaida) + QStringLiteral(".cpp"); }
QString TPassaPar::ArquivoH() const { return CaminhoSemExtensao(ArquivoSaida) + QStringLiteral(".h"); }

}  // namespace pranchelo
