#pragma once

// Geralbrevantonunif: the names of the tables of the unified database that
// the program's SQL texts join in. Each constant holds exactly the name after
// "Tab" in its own name, the name under which the unified schema builder
// creates the table.

#include <QString>

namespace Geralbrevantonunif {

inline const QString TabAA0001PARAMETROS = QStringLiteral("AA0001PARAMETROS");
inline const QString TabAA0040MVA_VIGENCIA = QStringLiteral("AA0040MVA_VIGENCIA");
inline const QString TabAA0041MVA_GR = QStringLiteral("AA0041MVA_GR");
inline const QString TabAA0042MVA_SUBGR = QStringLiteral("AA0042MVA_SUBGR");
inline const QString TabAA0043MVA_ITENS = QStringLiteral("AA0043MVA_ITENS");
inline const QString TabAA0044MVA_SUBITENS = QStringLiteral("AA0044MVA_SUBITENS");
inline const QString TabAA0051MVA_IT_NCM = QStringLiteral("AA0051MVA_IT_NCM");
inline const QString TabAB0001_BD_ORIGENS = QStringLiteral("AB0001_BD_ORIGENS");
inline const QString TabAB0021_EMIT_DESTIN = QStringLiteral("AB0021_EMIT_DESTIN");
inline const QString TabAB0022_CADPROD = QStringLiteral("AB0022_CADPROD");
inline const QString TabAB_ENT1_NOTAS = QStringLiteral("AB_ENT1_NOTAS");
inline const QString TabAB_ENT2_ITENS = QStringLiteral("AB_ENT2_ITENS");
inline const QString TabAB_ENT3_IT_NF = QStringLiteral("AB_ENT3_IT_NF");
inline const QString TabAB_ENT6_AGRU_NCM = QStringLiteral("AB_ENT6_AGRU_NCM");
inline const QString TabAB_SAI1_NOTAS = QStringLiteral("AB_SAI1_NOTAS");
inline const QString TabAB_SAI2_ITENS = QStringLiteral("AB_SAI2_ITENS");

}  // namespace Geralbrevantonunif
