/*
 * Gives the procedure tests one shared database, built on first use and kept for the rest of the
 * process. Statements and selects each end with a commit, so a test's rows stay visible to later
 * tests until something deletes them. Rows come back as text maps, which outlive the query that
 * read them.
 */
#include "ProcAudBase.h"

#include "db/audit/TIbTabFiscal.h"
#include "fb/Query.h"
#include "ui/ScriptedDialogs.h"

#include "TestSupport.h"

#include <memory>

namespace procaud {

namespace {

testsupport::ProgramFolder& programa() {
    static auto* p = new testsupport::ProgramFolder;  // lives until the process ends
    return *p;
}

struct Base {
    testsupport::TempFolder pasta;
    fb::Database db;
    TIbTabFiscal fiscal;

    Base() {
        // The program folder must exist before the database is opened, because the schema builders
        // save their texts there.
        programa();
        ui::ScriptedDialogs dialogs;
        ui::DialogsScope escopo{dialogs};
        fiscal.AtribuiDb(&db);
        fiscal.AtribuiTr(&db.DefaultTransaction());
        fiscal.AtribuiHost(QStringLiteral("LOCALHOST"));
        fiscal.AtribuiDirBancoDeDados(pasta.path());
        fiscal.AtribuiNomeBancoDeDados(QStringLiteral("PROCAUD.GDB"));
        fiscal.AtribuiUsuarioNome(QStringLiteral("SYSDBA"));
        fiscal.AtribuiUsuarioSenha(QStringLiteral("masterkey"));
        fiscal.AbreBancoDeDados();
        // Leaves no transaction open, so the first Exec or Linhas starts its own.
        if (db.DefaultTransaction().InTransaction()) db.DefaultTransaction().Commit();
    }
};

Base& base() {
    static Base* b = new Base;  // lives until the process ends
    return *b;
}

}  // namespace

fb::Database& Db() { return base().db; }
QString PastaPrograma() { return programa().path(); }

void Exec(const QString& sql) {
    fb::Database& db = Db();
    if (!db.DefaultTransaction().InTransaction()) db.DefaultTransaction().StartTransaction();
    db.ExecuteImmediate(sql);
    db.DefaultTransaction().Commit();
}

// Each table is a separate commit; list tables that refer to others first, as a failure midway
// leaves the earlier ones emptied.
void Limpa(const QStringList& tabelas) {
    for (const QString& t : tabelas) Exec(QStringLiteral("DELETE FROM ") + t);
}

void Instala(const TInfCmdSqlProced& p) { Exec(p.TextoComando()); }

std::vector<Linha> Linhas(const QString& sql) {
    fb::Database& db = Db();
    if (!db.DefaultTransaction().InTransaction()) db.DefaultTransaction().StartTransaction();
    fb::Query q(db);
    q.setSql(sql);
    q.Open();
    std::vector<Linha> r;
    while (!q.Eof()) {
        Linha l;
        for (int i = 0; i < q.FieldCount(); ++i) {
            const fb::Field f = q.Fields(i);
            // The marker keeps NULL apart from an empty text or "0". Columns sharing a name
            // collapse to the last one.
            l.insert(f.FieldName(), f.IsNull() ? QStringLiteral("<null>") : f.AsString());
        }
        r.push_back(l);
        q.Next();
    }
    q.Close();
    db.DefaultTransaction().Commit();
    return r;
}

// The first match wins. A column absent from the row reads as empty text, so an empty `valor`
// matches it.
Linha Procura(const std::vector<Linha>& linhas, const QString& coluna, const QString& valor) {
    for (const Linha& l : linhas)
        if (l.value(coluna) == valor) return l;
    return {};
}

}  // namespace procaud
