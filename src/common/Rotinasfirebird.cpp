/*
 * Maintains a Firebird database through SQL: generators and the procedures that draw keys from
 * them, catalogue look-ups, scripts run line by line, and statements over long lists of keys. Many
 * routines borrow the caller's fb::Query, close it and replace its text, so nothing the caller had
 * open in it survives. Some also commit the query's transaction, and the caller's pending work
 * with it, while others leave the commit to the caller; this has to be checked before calls are
 * combined. Generator and procedure names come from the same few functions, so that creating,
 * drawing and dropping agree on them.
 */
#include "common/Rotinasfirebird.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTableWidget>

#include <algorithm>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "common/RotinasInterno.h"
#include "common/Rotinasgerais.h"
#include "common/NomeTabelaExecucaoScript.h"
#include "fb/Catalog.h"
#include "fb/Error.h"
#include "text/Cp1252.h"
#include "text/LeitorLinhas.h"
#include "text/TextoNaJanela.h"
#include "ui/CaixaEditavel.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"

namespace Rotinasfirebird {

namespace {
// Runs the statement's text, commits and starts its transaction again.
void runAndRestart(fb::Query& ibsql) {
    ibsql.ExecSQL();
    // The statement is closed before the commit ends the transaction it ran in. A new transaction
    // starts at once because callers go on using the same query; whatever they had pending is
    // committed too.
    ibsql.Close();
    fb::Transaction& tr = ibsql.transaction();
    tr.Commit();
    tr.StartTransaction();
}
}  // namespace

QString NomeGenerator(const QString& tabela) { return QStringLiteral("GEN_") + tabela; }

QString NomeProcedure(const QString& nome) { return QStringLiteral("PROC_") + nome; }

// Both prefixes in turn: table CLIENTES has generator GEN_CLIENTES and procedure
// PROC_GEN_CLIENTES.
QString NomeProcedureGenerator(const QString& tabela) { return NomeProcedure(NomeGenerator(tabela)); }

bool CriaGenerator_Procedure2(fb::Query& ibsql, const QString& tabela, bool chave64) {
    const QString gen = NomeGenerator(tabela);
    // The generator comes first, since the procedure's body names it and the server compiles that
    // body when it is created.
    CriaGenerator(ibsql, gen);
    CriaProcedureGenerator(ibsql, gen, chave64);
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
    // Between quotes the name is stored exactly as given, while the unquoted one in
    // AcertaGenerator is folded to capitals by the server; the two meet for names in capitals.
    ibsql.setSql(QStringLiteral("CREATE GENERATOR \"%1\"").arg(generator));
    runAndRestart(ibsql);
    // Set in a transaction after the one that created it. From 0, the first gen_id with step 1
    // gives key 1.
    ibsql.setSql(QStringLiteral("SET GENERATOR \"%1\" TO 0").arg(generator));
    runAndRestart(ibsql);
    return true;
}

namespace {
// One body for CREATE and ALTER, so a widened procedure differs from a new one in nothing but the
// type of RT. The suspend hands the value out as a row, which lets the procedure be read by a
// SELECT.
QString CorpoProcedureGenerator(const QString& comando, const QString& generator, bool chave64) {
    const QStringList sql{comando + QStringLiteral(" PROCEDURE ") + NomeProcedure(generator),
                          QStringLiteral("RETURNS ("),
                          chave64 ? QStringLiteral("    RT BIGINT)") : QStringLiteral("    RT INTEGER)"),
                          QStringLiteral("AS"),
                          QStringLiteral("begin"),
                          QStringLiteral("  rt = gen_id( \"%1\", 1 );").arg(generator),
                          QStringLiteral("  suspend;"),
                          QStringLiteral("end")};
    return sql.join(QLatin1Char('\n'));
}
}  // namespace

QString TextoProcedureGenerator(const QString& generator, bool chave64) {
    return CorpoProcedureGenerator(QStringLiteral("CREATE"), generator, chave64);
}

bool CriaProcedureGenerator(fb::Query& ibsql, const QString& generator, bool chave64) {
    const QString proc = NomeProcedure(generator);
    // An existing procedure is left as it is, even when its result is narrower than chave64 asks;
    // AlargaProcedureGenerator is the way to widen it.
    if (fb::catalog::ProcedureExists(ibsql.database(), proc)) return true;
    // The body goes to the server as written, not searched for parameters.
    ibsql.ParamCheck = false;
    ibsql.setSql(TextoProcedureGenerator(generator, chave64));
    runAndRestart(ibsql);
    ibsql.ParamCheck = true;
    return true;
}

// True when the procedure was changed, false when it does not exist or already returns BIGINT, so
// it can be run again on the same database.
bool AlargaProcedureGenerator(fb::Query& ibsql, const QString& generator) {
    const QString proc = NomeProcedure(generator);
    if (!fb::catalog::ProcedureExists(ibsql.database(), proc)) return false;
    // The result's type: 8 is INTEGER, 16 with no scale BIGINT.
    const bool checava = ibsql.ParamCheck;
    ibsql.ParamCheck = true;
    ibsql.Close();
    ibsql.setSql(QStringLiteral("SELECT F.RDB$FIELD_TYPE FROM RDB$PROCEDURE_PARAMETERS P JOIN RDB$FIELDS F ON "
                                "F.RDB$FIELD_NAME = P.RDB$FIELD_SOURCE WHERE P.RDB$PROCEDURE_NAME = :P AND "
                                "P.RDB$PARAMETER_TYPE = 1"));
    // The procedure is created with an unquoted name, which the server keeps in capitals, so the
    // look-up needs capitals too.
    ibsql.ParamByName(QStringLiteral("P")).setAsString(proc.toUpper());
    ibsql.Open();
    // A type of 8 gives true and leads to the ALTER; 16, or no row at all, gives false.
    const bool estreita = !ibsql.Eof() && ibsql.Fields(0).AsInteger() != 16;
    ibsql.Close();
    if (estreita) {
        ibsql.ParamCheck = false;
        ibsql.setSql(CorpoProcedureGenerator(QStringLiteral("ALTER"), generator, true));
        // Commits the caller's transaction; when nothing has to be widened, no commit happens.
        runAndRestart(ibsql);
    }
    ibsql.ParamCheck = checava;
    return estreita;
}

qint64 ProximoCodigo(fb::StoredProc& sp, const QString& tabela) { return ProximoCodigoGen(sp, NomeGenerator(tabela)); }

qint64 ProximoCodigoGen(fb::StoredProc& sp, const QString& generator) {
    // Drawing from the same procedure again reuses its prepared call.
    const QString nome = NomeProcedure(generator);
    // Setting the name is skipped when it is already the current one, as it would cost the
    // prepared call. Capitals and outer blanks do not count as a difference.
    if (sp.StoredProcName().compare(nome.trimmed(), Qt::CaseInsensitive) != 0) sp.setStoredProcName(nome);
    sp.ExecProc();
    // The value comes from a generator, which lies outside transactions: a number drawn is used up
    // even if the caller rolls back, so gaps between keys are normal.
    return sp.query().Fields(0).AsInt64();
}

}  // namespace Rotinasfirebird

// ---------------------------------------------------------------------------
// Generators of tables loaded with keys of their own, and dropping a table
// with its key objects.

namespace Rotinasfirebird {

// n is the last key in use, not the next one: after 120 the next draw gives 121.
qint64 AcertaGenerator(fb::Query& ibsql, const QString& tabela, qint64 n) {
    ibsql.Close();
    ibsql.setSql(QStringLiteral("SET GENERATOR ") + NomeGenerator(tabela) + QStringLiteral(" TO ") +
                 QString::number(n));
    ibsql.ExecSQL();
    // Commits, including what the caller had pending, but keeps the transaction open for the
    // statements that follow.
    ibsql.transaction().CommitRetaining();
    return n;
}

// The reading uses its own query while ibsql does the setting, so the two may belong to different
// transactions; the table must have a CODIGO column.
qint64 AcertaGeneratorMaxCodigo(fb::Query& ibsql, fb::Query& query, const QString& tabela) {
    query.Close();
    query.setSql(QStringLiteral("select max(CODIGO) FROM ") + tabela);
    query.Open();
    const qint64 m = query.IsEmpty() ? 0 : query.Fields(0).AsInt64();
    return AcertaGenerator(ibsql, tabela, m);
}

namespace {

// Sets GEN_<table> to the highest CODIGO of every table, in tr; with
// soEleva a generator already at or above it is left alone.
void AjustaGeneratorsMaxCodigo(fb::Transaction& tr, const QStringList& tabelas, QString* comandoFalho, bool soEleva) {
    fb::Query q(tr.database(), &tr);
    q.setUniDirectional(true);
    auto executa = [&](const QString& sql, bool le) {
        // Noted before it runs, so after an exception the caller finds here the statement that
        // failed. The text is emptied at the end, which makes an empty one mean success.
        if (comandoFalho) *comandoFalho = sql;
        q.Close();
        q.setSql(sql);
        qint64 n = 0;
        if (le) {
            q.Open();
            // MAX over a table without rows still returns one row, holding null, and that counts
            // as 0.
            n = q.Eof() || q.Fields(0).IsNull() ? 0 : q.Fields(0).AsInt64();
        } else {
            q.ExecSQL();
        }
        q.Close();
        return n;
    };
    QList<qint64> maiores;
    QList<qint64> atuais;
    // Everything is read before the first generator is set, so a missing table or generator met
    // while reading stops the work with no generator changed.
    for (const QString& t : tabelas) {
        maiores << executa(QStringLiteral("SELECT MAX(CODIGO) FROM ") + t, true);
        // GEN_ID with step 0 reads the current value without drawing a number.
        atuais << (soEleva ? executa(QStringLiteral("SELECT GEN_ID(") + NomeGenerator(t) +
                                         QStringLiteral(", 0) FROM RDB$DATABASE"),
                                     true)
                           : 0);
    }
    for (qsizetype i = 0; i < tabelas.size(); ++i) {
        // With a highest key of 120, a generator at 150 stays and one at 90 goes to 120. Without
        // soEleva it is set to 120 in both cases, even downwards.
        if (soEleva && atuais.at(i) >= maiores.at(i)) continue;
        executa(QStringLiteral("SET GENERATOR ") + NomeGenerator(tabelas.at(i)) + QStringLiteral(" TO ") +
                    QString::number(maiores.at(i)),
                false);
    }
    if (comandoFalho) comandoFalho->clear();
}

}  // namespace

// Nothing is committed here or in ElevaGeneratorsAoMaxCodigo: the transaction stays the caller's
// to end.
void AcertaGeneratorsMaxCodigo(fb::Transaction& tr, const QStringList& tabelas, QString* comandoFalho) {
    AjustaGeneratorsMaxCodigo(tr, tabelas, comandoFalho, false);
}

// For tables whose generator may rightly be ahead of the stored keys, as after deletions: lowering
// it would hand out old numbers again.
void ElevaGeneratorsAoMaxCodigo(fb::Transaction& tr, const QStringList& tabelas, QString* comandoFalho) {
    AjustaGeneratorsMaxCodigo(tr, tabelas, comandoFalho, true);
}

// The state 22001 stands for any text cut for lack of room, so the length in the message is tested
// as well; this is the case TextoSemMonitoramento explains to the user.
bool MonitoramentoRecusado(const std::exception& e) {
    const auto* f = dynamic_cast<const fb::Error*>(&e);
    return f && f->sqlState() == QLatin1String("22001") && f->message().contains(QLatin1String("expected length 255"));
}

// No value means the question cannot be answered, while an empty list means no other program was
// found. Callers must keep the two apart.
std::optional<QStringList> OutrosProgramasNoArquivo(fb::Database& db) {
    const QString nome = db.params().databaseName;
    // The locks of a remote database are held on another machine, where this system's list does
    // not reach.
    if (nome.trimmed().isEmpty() || fb::Database::IsRemoteName(nome)) return std::nullopt;
    struct stat s {};
    // Device and inode identify the file whatever path or link led to it, and they are what the
    // lock list shows.
    if (::stat(QFile::encodeName(QFileInfo(nome).absoluteFilePath()).constData(), &s) != 0) return std::nullopt;
    // "1: FLOCK  ADVISORY  READ 4321 fe:00:5742792 0 EOF": the lock's number,
    // its kind, its process, the file's device (major and minor, in hex) and
    // inode; "1: -> FLOCK ..." a process waiting for it.
    text::TextoLido lido;
    if (!text::LeArquivoTexto(QStringLiteral("/proc/locks"), lido) || !lido.Relatorio.LinhasComNul().isEmpty())
        return std::nullopt;
    // Built in the list's own form, such as fe:00:5742792: the device in hex with at least two
    // digits each, the inode in decimal.
    const QString arquivo = QStringLiteral("%1:%2:%3")
                                .arg(major(s.st_dev), 2, 16, QLatin1Char('0'))
                                .arg(minor(s.st_dev), 2, 16, QLatin1Char('0'))
                                .arg(quint64(s.st_ino));
    QList<qint64> processos;
    for (const QByteArray& linha : std::as_const(lido.Linhas)) {
        const QStringList campos = QString::fromLatin1(linha).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Split at blanks, field 4 is the process and field 5 the file. A line with "->" is a
        // process still waiting for the lock, with its fields moved one place on, so it is left
        // out.
        if (campos.size() < 6 || campos.contains(QStringLiteral("->")) || campos[5].compare(arquivo, Qt::CaseInsensitive) != 0)
            continue;
        bool numero = false;
        const qint64 pid = campos[4].toLongLong(&numero);
        // A process may hold several locks on the same file and is listed once.
        if (numero && pid > 0 && !processos.contains(pid)) processos << pid;
    }
    // This process should itself be among the holders. If it is not, the list does not reflect how
    // the database is held, and "nobody else" would be a guess, so the answer is unknown.
    if (!processos.removeOne(qint64(::getpid()))) return std::nullopt;
    QStringList r;
    for (const qint64 pid : std::as_const(processos)) {
        const QString raiz = QStringLiteral("/proc/%1/").arg(pid);
        // The link to the program's file cannot be read for another user's process, which leaves
        // the name empty and leads to the second source below.
        QString programa = QFileInfo(QFile::symLinkTarget(raiz + QStringLiteral("exe"))).fileName();
        if (programa.isEmpty()) {
            // Another user's program: the short name the system keeps of it.
            text::TextoLido comm;
            if (text::LeArquivoTexto(raiz + QStringLiteral("comm"), comm) && comm.Relatorio.LinhasComNul().isEmpty() &&
                !comm.Linhas.isEmpty())
                programa = QString::fromLocal8Bit(comm.Linhas.first()).trimmed();
        }
        const QString dito = (programa.isEmpty() ? QStringLiteral("programa sem nome") : programa) +
                             QStringLiteral(", processo ") + QString::number(pid);
        // The process number is part of the text, so two copies of one program remain two entries.
        if (!r.contains(dito)) r << dito;
    }
    return r;
}

QString TextoSemMonitoramento() {
    return QStringLiteral("o caminho do arquivo deste banco de dados passa de 255 caracteres, e o Firebird não mostra "
                          "as conexões a um banco assim");
}

// Lends corpo a transaction of its own: committed when it returns, rolled back when it raises. The
// commit stands inside the try so that its own failure is rolled back too, and the exception goes
// on to the caller.
void EmTransacaoPropria(fb::Database& db, const std::function<void(fb::Transaction&)>& corpo) {
    fb::Transaction tr(db);
    tr.StartTransaction();
    try {
        corpo(tr);
        tr.Commit();
    } catch (...) {
        // The transaction may already have ended, by corpo or by a commit that failed, and then
        // there is nothing to roll back.
        if (tr.InTransaction()) tr.Rollback();
        throw;
    }
}

void Executa(fb::Database& db, fb::Transaction& tr, const QString& sql) {
    fb::Query q(db, &tr);
    // Without the parameter check, a colon inside the text is not taken for the start of a
    // parameter.
    q.ParamCheck = false;
    q.setSql(sql);
    q.ExecSQL();
    q.Close();
}

// The first column of the first row; a query without rows gives 0, which the caller cannot tell
// from a stored 0.
qint64 ValorInteiro(fb::Database& db, fb::Transaction& tr, const QString& sql) {
    fb::Query q(db, &tr);
    q.setSql(sql);
    q.Open();
    const qint64 n = q.IsEmpty() ? 0 : q.Fields(0).AsInt64();
    q.Close();
    return n;
}

void ExecutaEmTransacaoUnica(fb::Database& db, const QStringList& comandos, int esperaSegundos,
                             const std::function<void(const QString&)>& antes) {
    fb::Transaction tr(db);
    // Set before the start, because the lock wait is one of the options a Firebird transaction is
    // started with.
    tr.LockTimeout = esperaSegundos;
    tr.StartTransaction();
    try {
        fb::Query q(db, &tr);
        q.ParamCheck = false;
        for (const QString& c : comandos) {
            // Told before the command runs, so when one fails the last one announced is the
            // culprit. The commands before it are undone as well.
            if (antes) antes(c);
            q.setSql(c);
            q.ExecSQL();
        }
        q.Close();
        tr.Commit();
    } catch (...) {
        if (tr.InTransaction()) tr.Rollback();
        throw;
    }
}

void ApagaObjetoDb(fb::Query& ibsql, const QString& tabela) {
    const QString proc = NomeProcedureGenerator(tabela);
    const QString gen = NomeGenerator(tabela);
    auto run = [&ibsql](const QString& sql) {
        ibsql.Close();
        ibsql.setSql(sql);
        ibsql.ExecSQL();
    };
    // The procedure uses the generator, and the server refuses to drop an object another one
    // depends on, so it goes first. Each is dropped only if it exists, which lets an interrupted
    // removal be repeated. The commit is left to the caller.
    if (ExisteProcedure(ibsql, proc)) run(QStringLiteral("DROP PROCEDURE ") + proc);
    if (ExisteGenerator(ibsql, gen)) run(QStringLiteral("DROP GENERATOR ") + gen);
    if (ExisteTabela(ibsql, tabela)) run(QStringLiteral("DROP TABLE ") + tabela);
    ibsql.Close();
}

// ---------------------------------------------------------------------------
// Catalogue look-ups. The names travel as parameters, never inside the text.

namespace {

// The parameters are cast to a text as long as the longest name the
// catalogue keeps, so that any other text simply finds nothing.
constexpr int kMaiorNome = 63;

// Gives the statement its lines and parameters, opens it and answers whether
// it found a row; the statement is closed before and after.
bool temLinha(fb::Query& q, const QStringList& linhas, const QStringList& valores) {
    q.Close();
    q.SQL().clear();
    // A name longer than the catalogue can hold is answered without asking the server, and the
    // query is then left with no text.
    for (const QString& v : valores)
        if (v.size() > kMaiorNome) return false;
    q.ParamCheck = true;
    q.SQL() = linhas;
    // Bound by position: valores must follow the order of the question marks in linhas.
    for (int i = 0; i < valores.size(); ++i) q.Params(i).setAsString(valores.at(i));
    q.Open();
    const bool achou = !q.IsEmpty();
    q.Close();
    return achou;
}

// A name too long for the catalogue becomes the empty text, which no object
// has: the look-up then finds nothing instead of failing on the length.
QString nomeDeCatalogo(const QString& nome) { return nome.size() > kMaiorNome ? QString() : nome; }

// Names are compared exactly as given. Firebird stores an unquoted name in capitals, so such an
// object is found by its name in capitals.
bool existe(fb::Query& q, const QString& sql, const QString& nome) { return temLinha(q, {sql}, {nome}); }

}  // namespace

bool ExisteTabela(fb::Query& ibsql, const QString& tabela) {
    return existe(
        ibsql,
        QStringLiteral("SELECT RDB$RELATION_NAME FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = CAST(? AS VARCHAR(63))"),
        tabela);
}

bool ExisteGenerator(fb::Query& ibsql, const QString& nome) {
    return existe(
        ibsql,
        QStringLiteral(
            "SELECT RDB$GENERATOR_NAME FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = CAST(? AS VARCHAR(63))"),
        nome);
}

bool ExisteProcedure(fb::Query& ibsql, const QString& nome) {
    return existe(
        ibsql,
        QStringLiteral(
            "SELECT RDB$PROCEDURE_NAME FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = CAST(? AS VARCHAR(63))"),
        nome);
}

// Views are found through the tables they read, one row for each, hence the DISTINCT.
bool ExisteView(fb::Query& ibsql, const QString& nome) {
    return temLinha(ibsql,
                    {QStringLiteral("SELECT DISTINCT RDB$VIEW_NAME FROM RDB$VIEW_RELATIONS"),
                     QStringLiteral("WHERE RDB$VIEW_NAME = CAST(? AS VARCHAR(63))")},
                    {nome});
}

bool ExisteTrigger(fb::Query& ibsql, const QString& nome) {
    return existe(ibsql, QStringLiteral("SELECT * FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = CAST(? AS VARCHAR(63))"),
                  nome);
}

// Besides the named domains, RDB$FIELDS holds those the server makes for columns declared with a
// plain type; they are found here too.
bool ExisteDomain(fb::Query& ibsql, const QString& nome) {
    return existe(ibsql,
                  QStringLiteral("SELECT RDB$FIELD_NAME FROM RDB$FIELDS WHERE RDB$FIELD_NAME = CAST(? AS VARCHAR(63))"),
                  nome);
}

namespace {
// Table first, column second: both callers pass their values in that order.
const QStringList& linhasExisteCampo() {
    static const QStringList l{QStringLiteral("SELECT RDB$FIELD_NAME FROM RDB$RELATION_FIELDS"),
                               QStringLiteral(" WHERE RDB$RELATION_NAME = CAST(? AS VARCHAR(63))"),
                               QStringLiteral(" AND RDB$FIELD_NAME = CAST(? AS VARCHAR(63))")};
    return l;
}
}  // namespace

bool ExisteCampoIbSql(fb::Query& ibsql, const QString& tabela, const QString& campo) {
    return temLinha(ibsql, linhasExisteCampo(), {tabela, campo});
}

bool ExisteCampo(fb::Query& query, const QString& tabela, const QString& campo) {
    return temLinha(query, linhasExisteCampo(), {tabela, campo});
}

bool CampoNotNull(fb::Query& query, const QString& tabela, const QString& campo) {
    query.Close();
    query.SQL().clear();
    query.ParamCheck = true;
    query.SQL() << QStringLiteral("SELECT RDB$NULL_FLAG FROM RDB$RELATION_FIELDS")
                << QStringLiteral(
                       "WHERE RDB$FIELD_NAME = CAST(? AS VARCHAR(63)) AND RDB$RELATION_NAME = CAST(? AS VARCHAR(63))");
    // The order is the reverse of linhasExisteCampo: here the column is the first question mark
    // and the table the second.
    query.Params(0).setAsString(nomeDeCatalogo(campo));
    query.Params(1).setAsString(nomeDeCatalogo(tabela));
    query.Open();
    // A null flag means that the column takes nulls. A column that does not exist also gives
    // false, and a NOT NULL that comes from the column's domain is not seen in this table.
    const bool notNull = !query.IsEmpty() && !query.Fields(0).IsNull();
    query.Close();
    query.SQL().clear();
    return notNull;
}

// On true the query stays open on the column's row, for the caller to read and close; on false it
// is already closed. The outer joins keep the row even when a type or subtype has no name in
// RDB$TYPES.
bool AbreEstruturaTabela(fb::Query& query, const QString& tabela, const QString& campo) {
    query.Close();
    query.SQL().clear();
    query.ParamCheck = true;
    query.SQL() << QStringLiteral("SELECT ") << QStringLiteral("A.RDB$RELATION_NAME, ")
                << QStringLiteral("A.RDB$FIELD_NAME, ") << QStringLiteral("C.RDB$TYPE_NAME, ")
                << QStringLiteral("B.RDB$FIELD_PRECISION, ") << QStringLiteral("B.RDB$FIELD_SCALE, ")
                << QStringLiteral("A.RDB$FIELD_SOURCE,") << QStringLiteral("C.RDB$TYPE, ")
                << QStringLiteral("A.RDB$FIELD_POSITION, ") << QStringLiteral("A.RDB$UPDATE_FLAG, ")
                << QStringLiteral("A.RDB$FIELD_ID, ") << QStringLiteral("A.RDB$SYSTEM_FLAG, ")
                << QStringLiteral("A.RDB$NULL_FLAG,") << QStringLiteral("B.RDB$FIELD_LENGTH, ")
                << QStringLiteral("B.RDB$FIELD_TYPE, ") << QStringLiteral("B.RDB$FIELD_SUB_TYPE, ")
                << QStringLiteral("B.RDB$CHARACTER_LENGTH,  ") << QStringLiteral("B.RDB$CHARACTER_SET_ID,")
                << QStringLiteral("C.RDB$SYSTEM_FLAG,") << QStringLiteral("D.RDB$FIELD_NAME, ")
                << QStringLiteral("D.RDB$TYPE, ") << QStringLiteral("D.RDB$TYPE_NAME, ")
                << QStringLiteral("D.RDB$SYSTEM_FLAG") << QStringLiteral("FROM RDB$RELATION_FIELDS A")
                << QStringLiteral("LEFT OUTER JOIN RDB$FIELDS B")
                << QStringLiteral("ON( B.RDB$FIELD_NAME = A.RDB$FIELD_SOURCE )")
                << QStringLiteral("LEFT OUTER JOIN RDB$TYPES C")
                << QStringLiteral("ON( C.RDB$TYPE = B.RDB$FIELD_TYPE AND C.RDB$FIELD_NAME = 'RDB$FIELD_TYPE' )")
                << QStringLiteral("LEFT OUTER JOIN RDB$TYPES D")
                << QStringLiteral("ON( D.RDB$TYPE = B.RDB$FIELD_SUB_TYPE AND D.RDB$FIELD_NAME = 'RDB$FIELD_SUB_TYPE' )")
                << QStringLiteral("WHERE A.RDB$RELATION_NAME = CAST(:TABELA AS VARCHAR(63))")
                << QStringLiteral(" AND a.RDB$FIELD_NAME = CAST(:CAMPO AS VARCHAR(63))");
    query.ParamByName(QStringLiteral("TABELA")).setAsString(nomeDeCatalogo(tabela));
    query.ParamByName(QStringLiteral("CAMPO")).setAsString(nomeDeCatalogo(campo));
    query.Open();
    if (query.IsEmpty()) {
        query.Close();
        return false;
    }
    return true;
}

void PreencheGradeCamposTabela(fb::Query& query, const QString& tabela, QTableWidget* grade) {
    query.Close();
    query.SQL().clear();
    query.ParamCheck = true;
    query.SQL()
        << QStringLiteral("SELECT RDB$RELATION_FIELDS.RDB$FIELD_NAME,") << QStringLiteral("RDB$TYPES.RDB$TYPE_NAME,")
        << QStringLiteral("RDB$FIELDS.RDB$FIELD_LENGTH,") << QStringLiteral("RDB$RELATION_FIELDS.RDB$FIELD_POSITION,")
        << QStringLiteral("RDB$FIELDS.RDB$FIELD_TYPE,") << QStringLiteral("RDB$RELATION_FIELDS.RDB$RELATION_NAME")
        << QStringLiteral("FROM RDB$RELATION_FIELDS") << QStringLiteral("LEFT OUTER JOIN RDB$FIELDS")
        << QStringLiteral("ON( RDB$FIELDS.RDB$FIELD_NAME = RDB$RELATION_FIELDS.RDB$FIELD_SOURCE )")
        << QStringLiteral("LEFT OUTER JOIN RDB$TYPES")
        << QStringLiteral("ON (RDB$TYPES.RDB$TYPE = RDB$FIELDS.RDB$FIELD_TYPE)")
        << QStringLiteral(
               "WHERE RDB$TYPES.RDB$FIELD_NAME = 'RDB$FIELD_TYPE' AND RDB$RELATION_NAME = CAST(:TABELA AS VARCHAR(63))")
        << QStringLiteral("ORDER BY RDB$FIELD_POSITION");
    query.ParamByName(QStringLiteral("TABELA")).setAsString(nomeDeCatalogo(tabela));
    // The query is the caller's: its reading mode is kept, changed for this single pass and put
    // back at the end.
    const bool umaPassagem = query.UniDirectional();
    query.setUniDirectional(true);
    query.Open();

    grade->clear();
    grade->setColumnCount(5);
    // The titles and one row for data, which stays blank when the table is not found. More rows
    // are added as the fields come.
    grade->setRowCount(2);
    const int larguras[5] = {200, 80, 40, 40, 40};
    for (int c = 0; c < 5; ++c) grade->setColumnWidth(c, larguras[c]);
    auto poe = [grade](int linha, int coluna, const QString& texto) {
        // The grid takes ownership of the item and deletes the one it replaces, so nothing is to
        // be freed here.
        grade->setItem(linha, coluna, new QTableWidgetItem(text::TextoParaJanela(texto)));
    };
    const QStringList titulos{QStringLiteral("NOME"), QStringLiteral("TIPO"), QStringLiteral("TAMANHO"),
                              QStringLiteral("POSICAO"), QStringLiteral("CODTIPO")};
    for (int c = 0; c < 5; ++c) poe(0, c, titulos.at(c));
    int linha = 1;
    for (query.First(); !query.Eof(); query.Next(), ++linha) {
        if (linha >= grade->rowCount()) grade->setRowCount(linha + 1);
        // Catalogue names may come padded with blanks to their full width.
        poe(linha, 0, query.Fields(0).AsString().trimmed());
        poe(linha, 1, query.Fields(1).AsString().trimmed());
        poe(linha, 2, query.Fields(2).AsString());
        poe(linha, 3, query.Fields(3).AsString());
        poe(linha, 4, query.Fields(4).AsString());
    }
    query.Close();
    query.setUniDirectional(umaPassagem);
}

void ExecutaComandoEmLote(fb::Query& ibsql, const QStringList& comandos) {
    if (comandos.isEmpty()) {
        ui::ShowMessage(QStringLiteral("texto de comando vazio"));
        return;
    }
    // Errors are shown, not raised, so the caller is not told of them. Nothing is committed or
    // undone either: the commands before the failing one stay pending in the caller's transaction.
    try {
        for (const QString& linha : comandos) {
            ibsql.Close();
            ibsql.setSql(linha);
            ibsql.ExecSQL();
        }
        ibsql.Close();
    } catch (const std::exception& e) {
        ui::ShowMessage(QStringLiteral("erro em TFrMontaSql::ExecutaComandoEmLote( TStrings *sstt ): ") +
                        Rotinasgerais::interno::TextoExcecao(e));
        return;
    }
    ui::ShowMessage(QStringLiteral("comando executado com sucesso"));
}

namespace {

// The run of a script from line desde (from 0): the rule of ExecutaScriptSql.
// marca, when given, is called in the run's transaction before every commit
// inside the run with the last line (from 1) whose work that commit holds
// and the line of the change of structure it is for; fim before the last.
int ExecutaScriptDesde(fb::Query& ibsql, const QStringList& linhas, int desde, const std::function<void(int)>& progresso,
                       const std::function<void(int, int)>& marca, const std::function<void()>& fim) {
    fb::Transaction& tr = ibsql.transaction();
    tr.EnsureStarted();
    // Commits what the caller had pending, so that a rollback further on undoes lines of the
    // script and nothing else.
    tr.CommitRetaining();
    int executados = 0;
    int gravadaAte = desde;  // the last line (from 1) whose work is committed
    int estrutura = 0;       // the line (from 1) of the change of structure that committed it
    for (int i = desde; i < linhas.size(); ++i) {
        const QString& linha = linhas.at(i);
        // Blank lines are not run, yet they keep their place in the count, so the numbers in
        // messages are those of the file.
        if (!linha.trimmed().isEmpty()) {
            try {
                ibsql.Close();
                ibsql.ParamCheck = false;
                ibsql.setSql(linha);
                if (ibsql.IsDdl()) {
                    if (marca && i > gravadaAte) marca(i, i + 1);
                    tr.CommitRetaining();
                    gravadaAte = i;
                    estrutura = i + 1;
                    ibsql.ExecSQL();
                    // The mark goes into the same commit as the change itself, so an interruption
                    // cannot store one without the other.
                    if (marca) marca(i + 1, i + 1);
                    tr.CommitRetaining();
                    gravadaAte = i + 1;
                } else {
                    ibsql.ExecSQL();
                }
                ibsql.Close();
                ++executados;
            } catch (const std::exception& e) {
                ibsql.Close();
                ibsql.ParamCheck = true;
                // Goes back to the last commit, not to the start of the script; the message below
                // tells the user which lines remain.
                if (tr.InTransaction()) tr.RollbackRetaining();
                throw Rotinasgerais::Erro(
                    QStringLiteral("erro na linha %1 do script: %2\n").arg(QString::number(i + 1), text::CitaComando(linha)) +
                    Rotinasgerais::interno::TextoExcecao(e) + QLatin1Char('\n') +
                    (gravadaAte > 0 && estrutura > 0
                         ? QStringLiteral("as linhas até a %1 ficaram gravadas e não podem ser desfeitas (a "
                                          "linha %2 muda a estrutura do banco, gravada à parte com as "
                                          "anteriores); as seguintes foram desfeitas")
                               .arg(gravadaAte)
                               .arg(estrutura)
                     : gravadaAte > 0 ? QStringLiteral("as linhas até a %1 já estavam gravadas; as seguintes foram desfeitas")
                                            .arg(gravadaAte)
                                      : QStringLiteral("nenhuma linha do script ficou gravada")));
            }
        }
        // Gets the index from 0, and for blank lines as well, so a bar over all the lines reaches
        // its end.
        if (progresso) progresso(i);
    }
    ibsql.ParamCheck = true;
    // Runs before the last commit, so the last lines and the removal of the mark are stored
    // together.
    if (fim) fim();
    tr.CommitRetaining();
    return executados;
}

}  // namespace

int ExecutaScriptSql(fb::Query& ibsql, const QStringList& linhas, const std::function<void(int)>& progresso) {
    return ExecutaScriptDesde(ibsql, linhas, 0, progresso, {}, {});
}

ScriptIdentificado IdentificaScript(const QString& nome, const QStringList& linhas) {
    QCryptographicHash h(QCryptographicHash::Sha256);
    for (const QString& l : linhas) {
        h.addData(l.toUtf8());
        // The line end enters the sum too, or the lines "ab", "c" and "a", "bc" would count as the
        // same script.
        h.addData(QByteArrayView("\n"));
    }
    // The name stays out of the identity: a renamed file is still the same script, while any
    // change to a line makes it a new one.
    return {nome, QString::number(linhas.size()) + QLatin1Char(':') + QString::fromLatin1(h.result().toHex())};
}

int ExecutaScriptRetomavel(fb::Query& ibsql, const ScriptIdentificado& script, const QStringList& linhas,
                           const std::function<void(int)>& progresso) {
    fb::Database& db = ibsql.database();
    fb::Transaction& tr = ibsql.transaction();
    const QString tabela = QLatin1String(kTabelaExecucaoScript);
    // A database not yet given the table runs the script as before.
    if (!fb::catalog::TableExists(db, tabela)) return ExecutaScriptSql(ibsql, linhas, progresso);
    // Uses the script's own transaction, so each mark is committed or undone together with the
    // lines it speaks of.
    fb::Query registro(db, &tr);
    int desde = 0;
    registro.setSql(QStringLiteral("SELECT GRAVADA_ATE, LINHA_ESTRUTURA, QUANDO FROM ") + tabela +
                    QStringLiteral(" WHERE IDENTIDADE = :IDENTIDADE"));
    registro.ParamByName(QStringLiteral("IDENTIDADE")).setAsString(script.identidade);
    registro.Open();
    if (!registro.Eof()) {
        const int gravadas = int(registro.FieldByName(QStringLiteral("GRAVADA_ATE")).AsInteger());
        const int estrutura = int(registro.FieldByName(QStringLiteral("LINHA_ESTRUTURA")).AsInteger());
        const QString quando = registro.FieldByName(QStringLiteral("QUANDO")).AsString();
        registro.Close();
        if (gravadas > 0 && gravadas < linhas.size()) {
            const QString pergunta =
                script.nome + QStringLiteral(": %1 linhas já gravadas por uma execução interrompida em %2 (a linha %3 "
                                             "muda a estrutura do banco e grava as anteriores); recomeçar da linha %4?")
                                  .arg(gravadas)
                                  .arg(quando)
                                  .arg(estrutura)
                                  .arg(gravadas + 1);
            // No, the safe answer, runs nothing: the lines stored stay as they are.
            if (!ui::dialogs().Question(pergunta, QStringLiteral("INFORME"))) {
                ui::ShowMessage(script.nome + QStringLiteral(": nenhum comando foi executado"));
                // Tells a refusal from a run that executed no command, which returns 0.
                return -1;
            }
            // No shift is needed: 40 lines stored, counted from 1, makes index 40, counted from 0,
            // the next to run.
            desde = gravadas;
        }
    }
    registro.Close();
    // Called by ExecutaScriptDesde just before a commit. UPDATE OR INSERT matched on the identity
    // keeps one row per script, moved forward as the run advances.
    const auto marca = [&](int gravadaAte, int estrutura) {
        registro.Close();
        registro.setSql(QStringLiteral("UPDATE OR INSERT INTO ") + tabela +
                        QStringLiteral(" (IDENTIDADE, NOME, LINHAS, GRAVADA_ATE, LINHA_ESTRUTURA, QUANDO) VALUES "
                                       "(:IDENTIDADE, :NOME, :LINHAS, :GRAVADA_ATE, :LINHA_ESTRUTURA, CURRENT_TIMESTAMP) "
                                       "MATCHING (IDENTIDADE)"));
        registro.ParamByName(QStringLiteral("IDENTIDADE")).setAsString(script.identidade);
        registro.ParamByName(QStringLiteral("NOME")).setAsString(text::CitaComando(script.nome).left(1000));
        registro.ParamByName(QStringLiteral("LINHAS")).setAsInteger(linhas.size());
        registro.ParamByName(QStringLiteral("GRAVADA_ATE")).setAsInteger(gravadaAte);
        registro.ParamByName(QStringLiteral("LINHA_ESTRUTURA")).setAsInteger(estrutura);
        registro.ExecSQL();
        registro.Close();
    };
    // A script that reached its end leaves no mark, so running it again starts from the first
    // line.
    const auto fim = [&] {
        registro.Close();
        registro.setSql(QStringLiteral("DELETE FROM ") + tabela + QStringLiteral(" WHERE IDENTIDADE = :IDENTIDADE"));
        registro.ParamByName(QStringLiteral("IDENTIDADE")).setAsString(script.identidade);
        registro.ExecSQL();
        registro.Close();
    };
    return ExecutaScriptDesde(ibsql, linhas, desde, progresso, marca, fim);
}

// A filled recusa means that linhas is empty: every check comes before the first line is handed
// over, so a damaged file is never used in part.
ComandosDoArquivo LeArquivoComandosSql(const QString& arquivo, UsoComandos uso, bool utf8) {
    ComandosDoArquivo r;
    const QString nada =
        uso == UsoComandos::Executa ? QStringLiteral("nenhum comando foi executado") : QStringLiteral("nada foi lido");
    const QString recusado = QStringLiteral("arquivo ") + arquivo + QStringLiteral(" recusado, ") + nada + QStringLiteral(": ");
    text::TextoLido lido;
    QString erro;
    // This choice of encoding and the decoding further down must agree: without utf8 the lines
    // arrive as bytes of the Windows code page.
    if (!text::LeArquivoTexto(arquivo, lido, &erro, utf8 ? text::EntregaUtf8::ComoEstao : text::EntregaUtf8::EmCp1252)) {
        r.recusa = QStringLiteral("arquivo ") + arquivo + QStringLiteral(" não pode ser lido: ") + erro;
        return r;
    }
    const text::RelatorioLeitura& leitura = lido.Relatorio;
    if (!leitura.LinhasComNul().isEmpty()) {
        const auto& nul = leitura.LinhasComNul().first();
        r.recusa = recusado + text::AvisoLinhaComNul(nul.linha, nul.posicao);
        return r;
    }
    // Also true of a file without any line, where both counts are 0. The result is marked empty
    // besides refused, so that callers can treat it more mildly.
    if (leitura.LinhasEmBranco() == leitura.Linhas()) {
        r.vazio = true;
        r.recusa = QStringLiteral("arquivo ") + arquivo +
                   (uso == UsoComandos::Executa ? QStringLiteral(" sem comandos, ") : QStringLiteral(" vazio: ")) + nada;
        return r;
    }
    // A last line of blanks without its end holds no statement.
    if (const int ultima = leitura.UltimaSemFim(); ultima > 0 && !lido.Linhas.constLast().trimmed().isEmpty()) {
        r.recusa = recusado + text::AvisoUltimaLinhaSemFim(ultima);
        return r;
    }
    r.linhas.reserve(lido.Linhas.size());
    for (const QByteArray& linha : std::as_const(lido.Linhas))
        r.linhas << (utf8 ? QString::fromUtf8(linha) : text::Cp1252::decode(linha));
    // What else the reading found; a last line of blanks without its end
    // is no statement cut.
    QStringList avisos = leitura.Avisos();
    // A last line with text was refused above, so the notice could now speak only of blanks, and
    // would alarm for nothing.
    avisos.removeAll(text::AvisoUltimaLinhaSemFim(leitura.UltimaSemFim()));
    r.aviso = avisos.join(QLatin1Char('\n'));
    return r;
}

void LeArquivoComandosNoQuadro(const QString& arquivo, QPlainTextEdit* quadro, bool utf8) {
    const ComandosDoArquivo comandos = LeArquivoComandosSql(arquivo, UsoComandos::Quadro, utf8);
    // Tested before the refusal because an empty file fills recusa too: it gets a message and
    // leaves the box untouched, while the other refusals raise Erro.
    if (comandos.vazio) {
        ui::ShowMessage(comandos.recusa);
        return;
    }
    if (!comandos.recusa.isEmpty()) throw Rotinasgerais::Erro(comandos.recusa);
    ui::PoeLinhasLidas(quadro, comandos.linhas);
    if (!comandos.aviso.isEmpty()) ui::ShowMessage(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" lido\n") + comandos.aviso);
}

QStringList LinhasDoQuadro(const QPlainTextEdit* quadro, const QString& feito) {
    std::optional<QStringList> linhas = ui::LinhasDaCaixa(quadro);
    // The box gives no value when its text cannot be had whole; stopping here keeps a shortened
    // text from being used as if it were complete.
    if (!linhas) throw Rotinasgerais::Erro(ui::RecusaTextoCortado(feito));
    return std::move(*linhas);
}

namespace {

// The keys once each, in their order.
QList<int64_t> ChavesUnicas(const QList<int64_t>& chaves) {
    QList<int64_t> unicas;
    unicas.reserve(chaves.size());
    QSet<int64_t> vistas;
    // The set answers whether a key was seen, and the list keeps the order of first appearance: 7,
    // 3, 7 gives 7, 3.
    for (int64_t k : chaves)
        if (!vistas.contains(k)) {
            vistas.insert(k);
            unicas << k;
        }
    return unicas;
}

// Keys as texts, each a whole number.
QList<int64_t> ChavesNumericas(const QStringList& chaves, const char* rotina) {
    QList<int64_t> numeros;
    numeros.reserve(chaves.size());
    // Eighteen digits fit in 64 bits whatever they are, so the conversion cannot overflow. " 12 "
    // passes once trimmed; "1.5" and a blank key are refused.
    static const QRegularExpression inteiro(QStringLiteral("^-?[0-9]{1,18}$"));
    for (const QString& chave : chaves) {
        const QString t = Rotinasgerais::Trim(chave);
        bool ok = inteiro.match(t).hasMatch();
        const qlonglong n = ok ? t.toLongLong(&ok) : 0;
        if (!ok)
            throw Rotinasgerais::Erro(QLatin1String(rotina) + QStringLiteral(": a chave '") + chave +
                                      QStringLiteral("' não é um número inteiro"));
        numeros << n;
    }
    return numeros;
}

// The statement prepared once with a block of bound keys and run once per
// block, so the server neither parses a new text per block nor tests each
// row against a long list. Each key is cast to BIGINT, the type a
// whole-number literal would have, so comparisons stay as with the keys
// written in the text. The last block, when short, repeats its last key: a
// value listed twice in IN changes nothing and selects nothing twice.
void PorBlocosDeChaves(fb::Query& q, const QString& comando, const QList<int64_t>& unicas, int porBloco,
                       const std::function<void()>& bloco) {
    // A list shorter than a block sets the size, so no more parameters are made than there are
    // keys. At least one key and a porBloco of 1 or more are needed, which the callers see to.
    const qsizetype tamanho = std::min<qsizetype>(unicas.size(), porBloco);
    QStringList lugares;
    lugares.reserve(tamanho);
    for (qsizetype j = 0; j < tamanho; ++j) lugares << QStringLiteral("CAST(:LISTA_CHAVE_%1 AS BIGINT)").arg(j + 1);
    QString sql = comando;
    sql.replace(MarcaChaves, lugares.join(QStringLiteral(", ")));
    q.Close();
    q.setSql(sql);
    q.Prepare();
    // The parameters are looked up by name once and then set through these pointers, so bloco must
    // not give the query another text while the blocks run.
    std::vector<fb::Param*> parChaves;
    parChaves.reserve(tamanho);
    for (qsizetype j = 0; j < tamanho; ++j) parChaves.push_back(&q.ParamByName(QStringLiteral("LISTA_CHAVE_%1").arg(j + 1)));
    for (qsizetype i = 0; i < unicas.size(); i += tamanho) {
        const qsizetype fim = std::min(unicas.size(), i + tamanho);
        // Five keys in blocks of two give k1 k2, k3 k4 and k5 k5: in the last block fim is 5, and
        // the index stops at 4.
        for (qsizetype j = 0; j < tamanho; ++j) parChaves[j]->setAsInteger(unicas.at(std::min(i + j, fim - 1)));
        bloco();
    }
    q.Close();
}

// Without the marker the replacement would change nothing, and an UPDATE or DELETE would run with
// no limit to the keys listed.
void ExigeMarca(const QString& comando, const char* rotina) {
    if (!comando.contains(MarcaChaves))
        throw Rotinasgerais::Erro(QLatin1String(rotina) + QStringLiteral(": o comando não tem o lugar ") + MarcaChaves +
                                  QStringLiteral(" da lista de chaves"));
}

}  // namespace

int AplicaListaChavesEmBlocos(fb::Query& ibsql, const QString& comando, const QList<int64_t>& chaves,
                              const std::function<void(fb::Query&)>& parametros, int porBloco) {
    // An empty list is no error and touches nothing; not even the statement is looked at.
    if (chaves.isEmpty()) return 0;
    ExigeMarca(comando, "AplicaListaChavesEmBlocos");
    porBloco = std::clamp(porBloco, 1, MaximoChavesPorBloco);
    // A key listed twice is changed once, whichever blocks it falls in.
    const QList<int64_t> unicas = ChavesUnicas(chaves);
    fb::Transaction& tr = ibsql.transaction();
    fb::Database& db = ibsql.database();
    static const QString ponto = QStringLiteral("SP_LISTA_CHAVES");
    // Makes the blocks one unit inside the caller's transaction: a failure in the third also
    // undoes the first two, but not what the caller did before.
    db.ExecuteImmediate(QStringLiteral("SAVEPOINT ") + ponto, &tr);
    int linhas = 0;
    try {
        PorBlocosDeChaves(ibsql, comando, unicas, std::min(porBloco, ChavesLigadasPorBloco), [&] {
            // Called again for every block, so the caller's own parameters can be set each time.
            if (parametros) parametros(ibsql);
            linhas += ibsql.ExecSQL();
        });
    } catch (...) {
        ibsql.Close();
        // The transaction remains open after this, and the exception tells the caller that none of
        // the blocks took effect.
        db.ExecuteImmediate(QStringLiteral("ROLLBACK TO SAVEPOINT ") + ponto, &tr);
        throw;
    }
    // Drops the savepoint and commits nothing; that is still up to the caller.
    db.ExecuteImmediate(QStringLiteral("RELEASE SAVEPOINT ") + ponto, &tr);
    return linhas;
}

int AplicaListaChavesEmBlocos(fb::Query& ibsql, const QString& comando, const QStringList& chaves,
                              const std::function<void(fb::Query&)>& parametros, int porBloco) {
    // The texts are converted before anything runs, so one bad key refuses the whole list with no
    // row changed.
    return AplicaListaChavesEmBlocos(ibsql, comando, ChavesNumericas(chaves, "AplicaListaChavesEmBlocos"), parametros,
                                     porBloco);
}

// The marker stands here for the whole condition, which is built with campo, while in
// AplicaListaChavesEmBlocos it stands for the list of keys alone.
int LeListaChavesEmBlocos(fb::Query& consulta, const QString& comando, const QString& campo, const QStringList& chaves,
                          const std::function<void(const fb::Query&)>& linha) {
    const QList<int64_t> numeros = ChavesNumericas(chaves, "LeListaChavesEmBlocos");
    if (numeros.isEmpty()) return 0;
    ExigeMarca(comando, "LeListaChavesEmBlocos");
    // Runs of consecutive keys by range, since a range costs the server one
    // index walk; the keys between runs by lists.
    QList<int64_t> ordenadas = ChavesUnicas(numeros);
    // Runs can be seen only in sorted keys without repeats: in 3, 3, 4 the second 3 would break
    // the run.
    std::sort(ordenadas.begin(), ordenadas.end());
    std::vector<std::pair<int64_t, int64_t>> faixas;
    QList<int64_t> avulsas;
    // For 3, 4, 5, 9 the first turn takes 3 to 5 and the next takes 9 alone. A run at least one
    // block long becomes a range; shorter ones go to the loose keys. With at most 18 digits,
    // adding 1 cannot overflow.
    for (qsizetype i = 0; i < ordenadas.size();) {
        qsizetype f = i;
        while (f + 1 < ordenadas.size() && ordenadas.at(f + 1) == ordenadas.at(f) + 1) ++f;
        if (f - i + 1 >= ChavesLigadasPorBloco) faixas.emplace_back(ordenadas.at(i), ordenadas.at(f));
        else
            for (qsizetype k = i; k <= f; ++k) avulsas << ordenadas.at(k);
        i = f + 1;
    }
    int lidas = 0;
    // Ranges are read first and loose keys after, so rows reach linha neither in the order of
    // chaves nor in one overall order. linha gets the open query on its row and must leave it
    // there.
    auto le = [&] {
        consulta.Open();
        for (; !consulta.Eof(); consulta.Next(), ++lidas) linha(consulta);
        consulta.Close();
    };
    try {
        if (!faixas.empty()) {
            QString sql = comando;
            sql.replace(MarcaChaves, campo + QStringLiteral(" BETWEEN CAST(:LISTA_CHAVE_DE AS BIGINT) AND "
                                                            "CAST(:LISTA_CHAVE_ATE AS BIGINT)"));
            consulta.Close();
            consulta.setSql(sql);
            consulta.Prepare();
            fb::Param& de = consulta.ParamByName(QStringLiteral("LISTA_CHAVE_DE"));
            fb::Param& ate = consulta.ParamByName(QStringLiteral("LISTA_CHAVE_ATE"));
            // The same prepared statement serves every range, with just its two limits changed.
            for (const auto& [a, b] : faixas) {
                de.setAsInteger(a);
                ate.setAsInteger(b);
                le();
            }
        }
        if (!avulsas.isEmpty()) {
            QString sql = comando;
            // Puts the marker back inside an IN, where PorBlocosDeChaves swaps it for the
            // parameters.
            sql.replace(MarcaChaves, campo + QStringLiteral(" IN( ") + MarcaChaves + QStringLiteral(" )"));
            PorBlocosDeChaves(consulta, sql, avulsas, ChavesLigadasPorBloco, le);
        }
    } catch (...) {
        consulta.Close();
        throw;
    }
    return lidas;
}

QString MontaFiltroLinhasGrid(ui::DBGrid* grade, const QString& campo, QStringList& lista) {
    try {
        lista.clear();
        fb::Query* q = grade->DataSet();
        // Read in place, then one move: the cursor ends on the last selected
        // row as a walk through them would leave it, without a grid update
        // per row.
        const QList<fb::Query::Bookmark> marcadas = grade->SelectedRows();
        // The values are taken as plain text without quotes, so the joined list suits an IN over a
        // numeric field. With no row selected both the list and the text are empty.
        for (fb::Query::Bookmark b : marcadas) lista << q->FieldOfBookmark(b, campo).AsString();
        if (!marcadas.isEmpty()) q->GotoBookmark(marcadas.last());
        return JuntaListaVirgula(lista);
    } catch (const std::exception& e) {
        throw Rotinasgerais::Erro(QStringLiteral("ERRO ROTINA TFrCadProd::MontaFiltroLinhasGrid\n\n") +
                                  Rotinasgerais::interno::TextoExcecao(e));
    }
}

QString FiltroLinhasGrid(ui::DBGrid* grade, const QString& campo) {
    QStringList lista;
    return MontaFiltroLinhasGrid(grade, campo, lista);
}

QString JuntaListaVirgula(const QStringList& lista) { return lista.join(QStringLiteral(", ")); }

// Recognises no server name, localhost in any case and the one address of EnderecoLocal; another
// name or address of this same machine counts as remote.
bool ServidorLocal(const QString& servidor) {
    return servidor.isEmpty() || servidor.compare(QStringLiteral("LOCALHOST"), Qt::CaseInsensitive) == 0 ||
           servidor == EnderecoLocal();
}

QString EnderecoLocal() { return QStringLiteral("127.0.0.1"); }

QString IntComZeros(int64_t n, int largura) {
    QString digitos = QString::number(n);
    // Worked on the text, so the lowest 64-bit number needs no change of sign, which would
    // overflow.
    const bool negativo = digitos.startsWith(QLatin1Char('-'));
    if (negativo) digitos.remove(0, 1);
    // The sign takes one place of the width: -5 in width 4 gives -005, and 7 in width 2 gives 07.
    // A number longer than the width is never cut.
    const int minimo = negativo ? largura - 1 : largura;
    if (digitos.size() < minimo) digitos = QString(minimo - digitos.size(), QLatin1Char('0')) + digitos;
    return negativo ? QStringLiteral("-") + digitos : digitos;
}

}  // namespace Rotinasfirebird
