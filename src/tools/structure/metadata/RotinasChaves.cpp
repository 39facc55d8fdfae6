/*
 * Reads key information from Firebird's system tables and runs schema changes through a query
 * object the caller lends. The two key readers follow one path: close the query, replace its text,
 * run it, read the rows and close it again, so a result the caller had open on it is lost. The
 * routines that change the schema turn failures into ErroRotinas, and the table removal keeps its
 * work inside a savepoint.
 */
#include "tools/structure/metadata/RotinasChaves.h"

#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "fb/Error.h"
#include "tools/structure/metadata/TiposCampo.h"

namespace pranchelo {

// An apostrophe inside the name would end the literal early: D'AGUA becomes D''AGUA. The enclosing
// apostrophes are left to the caller.
QString NomeLiteral(const QString& nome) { return QString(nome).replace(QLatin1Char('\''), QStringLiteral("''")); }

// The name is compared as stored, so letter case counts: a table created unquoted as clientes is
// found only as CLIENTES.
bool TemChavePrimaria(fb::Query& sq, const QString& tabela) {
    sq.Close();
    sq.SQL().clear();
    sq.SQL() << QStringLiteral("SELECT * FROM RDB$RELATION_CONSTRAINTS WHERE     RDB$RELATION_NAME = '") +
                    NomeLiteral(tabela) + QStringLiteral("' and RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'");
    sq.ExecSQL();
    const bool tem = !sq.Eof();
    sq.Close();
    return tem;
}

QString CamposChavePrimaria(fb::Query& qr, const QString& tabela) {
    qr.Close();
    qr.SQL().clear();
    // In key order: a key written in another order is another index.
    qr.SQL() << QStringLiteral(
                    "SELECT RDB$INDEX_SEGMENTS.RDB$FIELD_NAME FROM RDB$RELATION_CONSTRAINTS LEFT OUTER JOIN "
                    "RDB$INDEX_SEGMENTS ON (RDB$INDEX_SEGMENTS.RDB$INDEX_NAME = RDB$RELATION_CONSTRAINTS.RDB$INDEX_NAME) "
                    "WHERE RDB$CONSTRAINT_TYPE= 'PRIMARY KEY' AND RDB$RELATION_NAME = '") +
                    NomeLiteral(tabela) +
                    QStringLiteral("' ORDER BY RDB$RELATION_CONSTRAINTS.RDB$RELATION_NAME, RDB$INDEX_SEGMENTS.RDB$FIELD_POSITION");
    qr.Open();
    QString campos;
    for (qr.First(); !qr.Eof(); qr.Next()) {
        if (!campos.isEmpty()) campos += QLatin1Char(',');
        // Firebird pads the names in its system tables with blanks, hence the trim. A key on ID
        // and SEQ gives "ID,SEQ".
        campos += Rotinasgerais::Trim(qr.FieldByName(QStringLiteral("RDB$FIELD_NAME")).AsString());
    }
    qr.Close();
    return campos;
}

void AdicionaChaveExtrangeira(fb::Query& sq, const QString& tabela, const QString& campos,
                              const QString& nomeRestricao, const QString& tabelaRef, const QString& camposRef) {
    try {
        // ITENS without a name gives FK_ITENS_1. The suffix is fixed and constraint names are
        // unique in a database, so a second key on the same table needs a name from the caller.
        const QString nome = nomeRestricao.isEmpty() ? QStringLiteral("FK_") + tabela + QStringLiteral("_1") : nomeRestricao;
        sq.Close();
        sq.SQL().clear();
        sq.SQL() << QStringLiteral("alter table ") + tabela << QStringLiteral("add constraint ") + nome
                 << QStringLiteral("FOREIGN KEY( ") + campos + QLatin1Char(')')
                 << QStringLiteral("REFERENCES ") + tabelaRef + QLatin1Char('(') + camposRef + QLatin1Char(')');
        // The question shows the very text that would run. If it is refused, nothing has been
        // executed and the text stays in sq.
        if (!Rotinasgerais::Pergunta(std::as_const(sq).SQL().join(QLatin1Char('\n')))) return;
        sq.ExecSQL();
        sq.Close();
    } catch (const fb::Error& e) {
        throw ErroRotinas(QStringLiteral("erro modulo RotinasFirebird --> AdicionaChaveExtrangeira:\n") + e.message());
    } catch (const std::exception& e) {
        throw ErroRotinas(QStringLiteral("erro modulo RotinasFirebird --> AdicionaChaveExtrangeira:\n") +
                          QString::fromUtf8(e.what()));
    }
}

void ExcluirTabelaPadrao2(fb::Query& sq, const QString& tabela) {
    fb::Transaction& tr = sq.transaction();
    // A savepoint can only be set inside an active transaction.
    tr.EnsureStarted();
    // A second query on the same transaction sets the marks, so the text of sq still holds the
    // failing statement when the error is built.
    fb::Query ponto(sq.database(), &tr);
    ponto.ParamCheck = false;
    const auto marca = [&ponto](const char* sql) {
        ponto.setSql(QLatin1String(sql));
        ponto.ExecSQL();
        ponto.Close();
    };
    marca("SAVEPOINT SP_EXCLUI_TABELA");
    try {
        Rotinasfirebird::ApagaObjetoDb(sq, tabela);
    } catch (const std::exception& e) {
        const QString comando = std::as_const(sq).SQL().join(QLatin1Char(' '));
        sq.Close();
        try {
            // A failure of the rollback itself is swallowed so that the first error is the one
            // reported.
            marca("ROLLBACK TO SAVEPOINT SP_EXCLUI_TABELA");
        } catch (...) {
        }
        const auto* f = dynamic_cast<const fb::Error*>(&e);
        throw ErroRotinas(QStringLiteral("erro na rotina RotinasFirebird: ExcluirTabelaPadrao2: ") +
                          (f ? f->message() : QString::fromUtf8(e.what())) + QStringLiteral("\ncomando: ") + comando);
    }
    // Releasing discards the mark and keeps the work, still uncommitted.
    marca("RELEASE SAVEPOINT SP_EXCLUI_TABELA");
}

}  // namespace pranchelo
