/*
 * Holds the program-wide records of the stored procedures, a version and a name apiece, and forms
 * the version string that takes the home state into account. Text routines such as the one for
 * CAL_ANTEC_TOTAL fill the line lists of these same records and read name and version from them.
 */
#include "db/audit/RegistroObjetosAud.h"

#include "common/IniAplicacao.h"

// The records live for the whole run. Versions above those of earlier
// releases mark texts that were mended, so that databases holding the old
// text are upgraded at their next opening.
TInfCmdSqlProced CmdSqlResumoAntParc(QStringLiteral("16"), QStringLiteral("RES_ANTEC_PARCIAL"));
TInfCmdSqlProced CmdSqlDaesAntec(QStringLiteral("4"), QStringLiteral("DAES_ANTEC"));
TInfCmdSqlProced CmdSqlAudNotasEntradas(QStringLiteral("17"), QStringLiteral("AUD_NOTAS_ENTRADAS"));
TInfCmdSqlProced CmdSqlAudItensEntradas(QStringLiteral("21"), QStringLiteral("AUD_ITENS_ENTRADAS"));
TInfCmdSqlProced CmdSqlAudItensEntAntec(QStringLiteral("09"), QStringLiteral("AUD_ITENS_ENTANTEC"));
// Keep the version to digits: it is pasted unquoted into the procedure text as the value of
// C_VERSAOPROC, a BIGINT.
TInfCmdSqlProced CmdSqlAntecTotal(QStringLiteral("74"), QStringLiteral("CAL_ANTEC_TOTAL"));
TInfCmdSqlProced CmdSqlAntecParcial(QStringLiteral("71"), QStringLiteral("CAL_ANTEC_PARCIAL"));
TInfCmdSqlProced CmdSqlAntecParcial2(QStringLiteral("5"), QStringLiteral("CAL_ANTEC_PARCIAL_2"));
TInfCmdSqlProced CmdSqlAudCaixaM1(QStringLiteral("16"), QStringLiteral("AUD_CAIXA_M1"));
TInfCmdSqlProced CmdSqlAudCaixaM2(QStringLiteral("16"), QStringLiteral("AUD_CAIXA_M2"));
TInfCmdSqlProced CmdSqlAudCaixaM3(QStringLiteral("17"), QStringLiteral("AUD_CAIXA_M3"));
TInfCmdSqlProced CmdSqlAudViewTotCaixaM3(QStringLiteral("15"), QStringLiteral("AUD_VIEW_TOTCAIXA_M3"));
TInfCmdSqlProced CmdSqlAudApuIcms(QStringLiteral("20"), QStringLiteral("AUD_APU_ICMS"));
TInfCmdSqlProced CmdSqlItensParaAntec(QStringLiteral("4"), QStringLiteral("AUD_ITENS_PARA_ANTEC"));
TInfCmdSqlProced CmdSqlCalReserva(QStringLiteral("0027"), QStringLiteral("CAL_RESERVA"));
TInfCmdSqlProced CmdSqlResAntecTotal(QStringLiteral("01"), QStringLiteral("RES_ANTEC_TOTAL"));

QString SiglaEstadoSedeAud() { return SiglaEstadoSede(); }

// Version 74 stays 74 under the default home state and becomes 74/XX under a state XX. The
// anticipation texts contain the home state as a literal, so one number under two states stands
// for two different texts.
QString VersaoRegistradaAud(const QString& versao) {
    const QString sede = SiglaEstadoSedeAud();
    return sede == kSiglaEstadoSedePadrao ? versao : versao + QLatin1Char('/') + sede;
}

