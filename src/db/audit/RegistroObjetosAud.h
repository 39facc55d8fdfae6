#pragma once

#include "db/audit/TInfCmdSql.h"

#include <QString>

#include <functional>
#include <vector>

// The procedures and triggers that every audit database carries at a version
// recorded in its PARAMETROS, with the routines that build their creation
// texts. The opening check of the audit database module walks
// ObjetosVersionados() in order.

// ---- program-held procedure records (one each, for the whole run) --------

extern TInfCmdSqlProced CmdSqlAntecTotal;         // CAL_ANTEC_TOTAL
extern TInfCmdSqlProced CmdSqlAudNotasEntradas;   // AUD_NOTAS_ENTRADAS
extern TInfCmdSqlProced CmdSqlAudItensEntradas;   // AUD_ITENS_ENTRADAS
extern TInfCmdSqlProced CmdSqlAudItensEntAntec;   // AUD_ITENS_ENTANTEC
extern TInfCmdSqlProced CmdSqlAudCaixaM1;         // AUD_CAIXA_M1
extern TInfCmdSqlProced CmdSqlAudCaixaM2;         // AUD_CAIXA_M2
extern TInfCmdSqlProced CmdSqlAudCaixaM3;         // AUD_CAIXA_M3
extern TInfCmdSqlProced CmdSqlAudViewTotCaixaM3;  // AUD_VIEW_TOTCAIXA_M3
extern TInfCmdSqlProced CmdSqlAudApuIcms;         // AUD_APU_ICMS
extern TInfCmdSqlProced CmdSqlItensParaAntec;     // AUD_ITENS_PARA_ANTEC
extern TInfCmdSqlProced CmdSqlDaesAntec;          // DAES_ANTEC
extern TInfCmdSqlProced CmdSqlCalReserva;         // CAL_RESERVA (registered, never built)
extern TInfCmdSqlProced CmdSqlResAntecTotal;      // RES_ANTEC_TOTAL (registered, never built)
// Procedures of the partial anticipation.
extern TInfCmdSqlProced CmdSqlResumoAntParc;      // RES_ANTEC_PARCIAL
extern TInfCmdSqlProced CmdSqlAntecParcial;       // CAL_ANTEC_PARCIAL
extern TInfCmdSqlProced CmdSqlAntecParcial2;      // CAL_ANTEC_PARCIAL_2

// ---- text builders --------------------------------------------------------
// Each clears its record's lists, fills Comando with the whole creation text
// and saves it into PastaTmp() under its file name, overwriting. They touch
// no database.

// "ProcedAntTotCalcPorItem.txt"; raises "ERRO ROTINA PreencheDadosAntecTotal\n" + cause.
void PreencheDadosAntecTotal();
// "TextoCriaProcAntParc.txt" (CAL_ANTEC_PARCIAL, every year) and
// "TextoCriaProcAntParc_2.txt" (CAL_ANTEC_PARCIAL_2, one year of confirmed
// entry; its fourth parameter is a DATE that no result depends on); both
// raise "ERRO ROTINA PreencheDadosAntecParcial\n" + cause.
void PreencheDadosAntecParcial();
void PreencheDadosAntecParcial_2();
// "CriaProcedResAntecParcial.txt" (RES_ANTEC_PARCIAL); on failure shows
// "ERRO ROTINA PreencheDadosResAntecParcial: " + cause with the lines built
// so far, then raises that text.
void PreencheDadosResAntecParcial();
// "PROC_AUD_NOTAS_ENT.txt", "AUD_ITENS_ENTRADAS.txt", "AUD_ITENS_ENTANTEC.txt".
void MontaAudNotasEntradas();
void MontaAudItensEntradas();
void MontaAudItensEntAntec();
// All three save to "AUD_CAIXA.txt".
void MontaAudCaixaM1();
void MontaAudCaixaM2();
void MontaAudCaixaM3();
// "AUD_VIEW_TOTCAIXA_M3.txt": yearly cash totals of model 3.
void MontaAudViewTotCaixaM3();
// "AUD_APU_ICMS.txt"; the text carries the start year and month of the
// current service's fiscal year; raises "ERRO ROTINA TextoProcedAudApuIcms: " + cause.
void TextoProcedAudApuIcms();
// "TextoCriaProcItensParaAnt.txt"; raises "ERRO ROTINA PreencheDadosItensParaAntec\n" + cause.
void PreencheDadosItensParaAntec();
// Appends to texto the outputs, "AS", "BEGIN", the select of the items with
// its sources, the filter lines, the order and the INTO targets, adding each
// target to `into`; raises "ERRO ROTINA PreencheDadosAntecComun\n" + cause.
void PreencheDadosAntecComun(QStringList& texto, QStringList& into, const QStringList& filtros);
// "ProcDaeAntParcial.txt"; raises "ERRO ROTINA PreencheDadosDaesAntec\n" + cause.
void PreencheDadosDaesAntec();

// The home state's two-letter code written into the procedure texts (the
// system's setting, common/IniAplicacao.h).
QString SiglaEstadoSedeAud();
// The version an object is recorded with in the audit database: its own,
// followed by "/" and the home state when that is not the default one, so
// that a text written for another home state is written again.
QString VersaoRegistradaAud(const QString& versao);

// ---- the register ---------------------------------------------------------

enum class TipoObjetoAud { Procedure, Trigger };

// One versioned object, as the opening check needs it.
struct ObjetoVersionadoAud {
    // Name of the check in Tdmdbemp ("VerifAntecTotal", "VerifTiggerDist"...).
    QString verificacao;
    TipoObjetoAud tipo = TipoObjetoAud::Procedure;
    TInfCmdSqlProced* proced = nullptr;    // set for a procedure
    TInfCmdSqlTrigger* trigger = nullptr;  // set for a trigger
    // The text builder. Empty when the program has no builder for the object
    // (the partial-anticipation procedures): the check must then report that
    // it did not run, never record the version.
    std::function<void()> monta;
    // What the check's error message names after " - " (the parameter name or
    // the procedure name), and the separator between that and the cause.
    QString nomeNaMensagem;
    QString separador;

    // Database name (procedure name or trigger name), version, parameter
    // name and creation text of the object.
    const QString& Nome() const;
    const QString& Versao() const;
    const QString& NomeParam() const;
    const QStringList& Comando() const;
    QString TextoComando() const;
};

// Every object the opening check covers, in check order: the three
// dependency triggers first (from TriggersVersionadosAud()), then the
// procedures.
std::vector<ObjetoVersionadoAud> ObjetosVersionados();

// The dependency-flag triggers TR_AUD_120_DISTA, TR_AUD_04_EMIT_DESTIN and
// TR_AUD_11_CADPRODTRIB, in that (check) order. Defined by the dependency
// unit beside its trigger texts; each entry has tipo Trigger, its record, its
// builder, verificacao ("VerifTiggerDist", "VerifTiggerEmitNota",
// "VerifTiggerCadTribProd"), nomeNaMensagem = the parameter name and
// separador " \n\n ".
std::vector<ObjetoVersionadoAud> TriggersVersionadosAud();
