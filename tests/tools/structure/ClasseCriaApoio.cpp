/*
 * Reads a generated table-creating class as plain text and runs it against a database, so that its
 * result can be compared with what the catalogue says. RodaClasse cuts the functions out of the
 * source with Funcao, hands them to an ExecutorComandos and gathers the statements that were sent.
 * Catalogo then describes a table as lines of text, which makes two databases comparable with a
 * plain list comparison. The database handed in is used as it stands: nothing here opens or closes
 * it.
 */
#include "ClasseCriaApoio.h"

#include "ExecutorComandos.h"
#include "fb/Catalog.h"
#include "fb/Query.h"

#include <stdexcept>

namespace pranchelotest {

// An entry that holds a line feed falls apart into several: {"a", "\nb"} joins to "a\n\nb" and
// splits into "a", "", "b". An empty list gives one empty line, not none.
QStringList Mostrado(const QStringList& l) { return l.join('\n').split('\n'); }

// Both searches match a whole line, so an indented "}" inside the body does not end the function;
// one at the left margin does.
QStringList Funcao(const QStringList& texto, const QString& cabeca) {
    const int i = texto.indexOf(cabeca);
    if (i < 0) return {};
    const int fim = texto.indexOf("}", i);
    return texto.mid(i, fim - i + 1);
}

// A table as the catalogue describes it, by a query of the test's own:
// each column's type, sub-type, precision, scale, length and NOT NULL; the
// primary key; each foreign key with its columns and referenced table;
// each index outside the constraints with its columns.
QStringList Catalogo(fb::Database& db, const QString& tabela) {
    QStringList v;
    const auto linhas = [&db, &tabela](const char* sql) {
        fb::Query q(db);
        q.setSql(sql);
        q.Params(0).setAsString(tabela);
        q.Open();
        QStringList r;
        for (; !q.Eof(); q.Next()) {
            QStringList celulas;
            for (int i = 0; i < q.FieldCount(); ++i) celulas << q.Fields(i).AsString().trimmed();
            r << celulas.join('/');
        }
        return r;
    };
    v << linhas("SELECT RF.RDB$FIELD_NAME, F.RDB$FIELD_TYPE, COALESCE(F.RDB$FIELD_SUB_TYPE, 0), "
                "COALESCE(F.RDB$FIELD_PRECISION, 0), F.RDB$FIELD_SCALE, F.RDB$FIELD_LENGTH, COALESCE(RF.RDB$NULL_FLAG, 0) "
                "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                "WHERE RF.RDB$RELATION_NAME = ? ORDER BY RF.RDB$FIELD_POSITION");
    const QStringList pk = linhas("SELECT S.RDB$FIELD_NAME FROM RDB$RELATION_CONSTRAINTS C "
                                  "JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = C.RDB$INDEX_NAME "
                                  "WHERE C.RDB$RELATION_NAME = ? AND C.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' "
                                  "ORDER BY S.RDB$FIELD_POSITION");
    // Added even for a table without a primary key, as "PK " with nothing after it.
    v << "PK " + pk.join(',');
    // The join on the segment position pairs the columns of a compound key: its second column goes
    // with the second one referenced, one line per pair.
    for (const QString& fk : linhas("SELECT C.RDB$CONSTRAINT_NAME, S.RDB$FIELD_NAME, R.RDB$RELATION_NAME, RS.RDB$FIELD_NAME "
                                    "FROM RDB$RELATION_CONSTRAINTS C JOIN RDB$INDICES I ON I.RDB$INDEX_NAME = C.RDB$INDEX_NAME "
                                    "JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = I.RDB$INDEX_NAME "
                                    "JOIN RDB$INDICES R ON R.RDB$INDEX_NAME = I.RDB$FOREIGN_KEY "
                                    "JOIN RDB$INDEX_SEGMENTS RS ON RS.RDB$INDEX_NAME = R.RDB$INDEX_NAME "
                                    "AND RS.RDB$FIELD_POSITION = S.RDB$FIELD_POSITION "
                                    "WHERE C.RDB$RELATION_NAME = ? AND C.RDB$CONSTRAINT_TYPE = 'FOREIGN KEY' "
                                    "ORDER BY C.RDB$CONSTRAINT_NAME, S.RDB$FIELD_POSITION"))
        v << "FK " + fk;
    for (const QString& ix : linhas("SELECT I.RDB$INDEX_NAME, S.RDB$FIELD_NAME FROM RDB$INDICES I "
                                    "JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = I.RDB$INDEX_NAME "
                                    "WHERE I.RDB$RELATION_NAME = ? AND NOT EXISTS (SELECT 1 FROM RDB$RELATION_CONSTRAINTS C "
                                    "WHERE C.RDB$INDEX_NAME = I.RDB$INDEX_NAME) ORDER BY I.RDB$INDEX_NAME, S.RDB$FIELD_POSITION"))
        v << "IX " + ix;
    return v;
}

// The generated CriaTabelas as the statement runner follows it: each
// CriaTabela<T> in list order, then CriaChavesEstrangeiras; on a database
// that holds tables, the road of VerificaTabelas: only the missing ones.
QStringList RodaClasse(fb::Database& destino, const QStringList& fonte, const QStringList& tabelas, const QString& classe) {
    QStringList enviados;
    for (const QString& t : tabelas) {
        if (fb::catalog::TableExists(destino, t)) continue;
        pranchelotest::ExecutorComandos e(destino, t);
        const QStringList f = Funcao(fonte, "void " + classe + "::CriaTabela" + t + "( int ix )");
        // Without this an absent function would run as an empty one and the table would merely be
        // missing.
        if (f.isEmpty()) throw std::runtime_error(("sem função para " + t).toStdString());
        e.Executa(f);
        enviados << e.enviados;
    }
    pranchelotest::ExecutorComandos e(destino, QString());
    // Runs after the loop because a foreign key needs its referenced table to exist, whatever the
    // list order.
    e.Executa(Funcao(fonte, "void " + classe + "::CriaChavesEstrangeiras( void )"));
    return enviados << e.enviados;
}

}  // namespace pranchelotest
