#pragma once

// The three triggers of every audit database that mark a dependency flag of
// AA_014_DEPEND stale (ESTADO = 0) the moment the flag's source table
// changes, inside the transaction of that change:
//
//   TR_AUD_120_DISTA       on AUD_120_DISTA       insert, update or delete -> flag 1
//   TR_AUD_04_EMIT_DESTIN  on AUD_04_EMIT_DESTIN  insert, or an update whose
//                                                 END_MUNICIPIO or END_UF is
//                                                 distinct from the old one
//                                                 (NULL to a value included) -> flag 2
//   TR_AUD_11_CADPRODTRIB  on AUD_11_CADPRODTRIB  insert, update or delete -> flag 3
//
// Each trigger is one program-wide TInfCmdSqlTrigger (version, name,
// PARAMETROS name "VERSAO_TR_<table>", table, creation lines). The opening
// check of an audit database calls the trigger's text routine, compares the
// recorded version with the object's and runs the lines as one command when
// the trigger is missing or its version differs.

#include "db/audit/TInfCmdSql.h"

#include <QString>


// The trigger objects, built on first use in this order: distances, emitters,
// product taxation.
TInfCmdSqlTrigger& TriggerDista();      // TR_AUD_120_DISTA,      version "3"
TInfCmdSqlTrigger& TriggerNotaEnt();    // TR_AUD_04_EMIT_DESTIN, version "3"
TInfCmdSqlTrigger& TriggerProdTrib();   // TR_AUD_11_CADPRODTRIB, version "4"

// Each clears the creation lines of its trigger object, fills them with the
// CREATE OR ALTER TRIGGER text and saves them to
// PastaTmp()/"Trigger_" + trigger name + ".txt" (replaced). A failure is
// shown in the SQL message window with the lines built so far as
// "ERRO ROTINA TextoTriggerDista" (...NotaEnt, ...ProdTrib), a line break and
// the error's message, then raised with that text (Rotinasgerais::Erro).
void TextoTriggerDista();
void TextoTriggerNotaEnt();
void TextoTriggerProdTrib();

// TriggersVersionadosAud(), declared with the register of versioned audit
// objects (RegistroObjetosAud.h), is defined beside these routines: the
// three triggers above in check order, each with its text routine.
