#pragma once

// The workbench's routines on a table's keys: whether it has a primary key
// and which fields make it, the creation of a foreign key asked of the user,
// and the removal of a table with its key generator and procedure. Each
// works on the component it is given, with that component's database and
// transaction, and commits nothing.

#include "fb/Query.h"

#include <QString>

namespace pranchelo {

// A name as the inside of an SQL string literal: every apostrophe doubled.
QString NomeLiteral(const QString& nome);

bool TemChavePrimaria(fb::Query& sq, const QString& tabela);
// The primary key's fields in key order, each trimmed, joined by ","; empty
// when the table has none.
QString CamposChavePrimaria(fb::Query& qr, const QString& tabela);
// Asks, with the statement's text, and on Yes adds the foreign key
// (constraint "FK_<tabela>_1" when no name is given). A failure is raised as
// "erro modulo RotinasFirebird --> AdicionaChaveExtrangeira:" and a line
// feed before the engine's message.
void AdicionaChaveExtrangeira(fb::Query& sq, const QString& tabela, const QString& campos,
                              const QString& nomeRestricao, const QString& tabelaRef, const QString& camposRef);
// Drops the key procedure, the generator and the table, each only when it
// exists, all or none: on a failure nothing of them stays done and the error
// ("erro na rotina RotinasFirebird: ExcluirTabelaPadrao2: " and the engine's
// message) names the statement that failed.
void ExcluirTabelaPadrao2(fb::Query& sq, const QString& tabela);

}  // namespace pranchelo
