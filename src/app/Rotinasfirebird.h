#pragma once

#include "fb/Query.h"
#include "fb/StoredProc.h"

#include <QString>

// Firebird routines shared by every data module: key generators and their
// procedures, catalogue look-ups, batches of statements.
namespace Rotinasfirebird {

QString NomeGenerator(const QString& tabela);
QString NomeProcedure(const QString& nome);
QString NomeProcedureGenerator(const QString& tabela);

// Creates the generator GEN_<tabela> (at 0) and its key procedure
// PROC_GEN_<tabela>, committing after each statement and starting the
// statement's transaction again. Objects that already exist are left as they
// are, so a table dropped alone can be created again.
bool CriaGenerator_Procedure2(fb::Query& ibsql, const QString& tabela);
bool CriaGenerator(fb::Query& ibsql, const QString& generator);
bool CriaProcedureGenerator(fb::Query& ibsql, const QString& generator);

// The next key of a table, from its key procedure.
int ProximoCodigo(fb::StoredProc& sp, const QString& tabela);
int ProximoCodigoGen(fb::StoredProc& sp, const QString& generator);

}  // namespace Rotinasfirebird
