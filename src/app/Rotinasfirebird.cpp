/*
 * Creates a table's generator and the stored procedure that draws keys from it, and fetches the
 * next key through that procedure. Each DDL statement runs through runAndRestart, which commits it
 * before the next step, so a caller's pending work in the same transaction is committed too.
 * ProximoCodigo relies on the same two naming functions as the creation.
 */
#include "app/Rotinasfirebird.h"

#include "fb/Catalog.h"

namespace Rotinasfirebird {

namespace {
// Runs the statement's text, commits and starts its transaction again.
void runAndRestart(fb::Query& ibsql) {
    ibsql.ExecSQL();
    ibsql.Close();
    fb::Transaction& tr = ibsql.transaction();
    tr.Commit();
    tr.StartTransaction();
}
}  // namespace

QString NomeGenerator(const QString& tabela) { return QStringLiteral("GEN_") + tabela; }

QString NomeProcedure(const QString& nome) { return QStringLiteral("PROC_") + nome; }

// Table X gives PROC_GEN_X, the same name CriaProcedureGenerator builds from GEN_X.
QString NomeProcedureGenerator(const QString& tabela) { return NomeProcedure(NomeGenerator(tabela)); }

bool CriaGenerator_Procedure2(fb::Query& ibsql, const QString& tabela) {
    const QString gen = NomeGenerator(tabela);
    CriaGenerator(ibsql, gen);
    CriaProcedureGenerator(ibsql, gen);
    return true;
}

bool CriaGenerator(fb::Query& ibsql, const QString& generator) {
    fb::Database& db = ibsql.database();
    // Whatever the caller ran before (its CREATE TABLE) is committed here,
    // also when the generator already exists.
    if (fb::catalog::GeneratorExists(db, generator)) {
        ibsql.transaction().Commit();
        ibsql.transaction().StartTransaction();
        return true;
    }
    ibsql.setSql(QStringLiteral("CREATE GENERATOR \"%1\"").arg(generator));
    runAndRestart(ibsql);
    // Starting at 0, the first gen_id with step 1 returns 1.
    ibsql.setSql(QStringLiteral("SET GENERATOR \"%1\" TO 0").arg(generator));
    runAndRestart(ibsql);
    return true;
}

bool CriaProcedureGenerator(fb::Query& ibsql, const QString& generator) {
    const QString proc = NomeProcedure(generator);
    if (fb::catalog::ProcedureExists(ibsql.database(), proc)) return true;
    // The procedure body must reach the server as written, so parameter scanning is off while its
    // text is set and run.
    ibsql.ParamCheck = false;
    QStringList& sql = ibsql.SQL();
    sql.clear();
    sql << QStringLiteral("CREATE PROCEDURE ") + proc << QStringLiteral("RETURNS (") << QStringLiteral("    RT INTEGER)")
        << QStringLiteral("AS") << QStringLiteral("begin")
        << QStringLiteral("  rt = gen_id( \"%1\", 1 );").arg(generator) << QStringLiteral("  suspend;")
        << QStringLiteral("end");
    runAndRestart(ibsql);
    ibsql.ParamCheck = true;
    return true;
}

int ProximoCodigo(fb::StoredProc& sp, const QString& tabela) {
    return ProximoCodigoGen(sp, NomeGenerator(tabela));
}

int ProximoCodigoGen(fb::StoredProc& sp, const QString& generator) {
    sp.setStoredProcName(NomeProcedure(generator));
    sp.ExecProc();
    // The procedure returns one column, RT, so the new key is field 0.
    return sp.query().Fields(0).AsInteger();
}

}  // namespace Rotinasfirebird
