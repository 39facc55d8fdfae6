#include "common/ReservaImportacao.h"

#include "common/Rotinasfirebird.h"

#include "fb/Catalog.h"
#include "fb/Error.h"
#include "fb/Query.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QSet>

#include <algorithm>
#include <chrono>
#include <exception>
#include <future>

namespace {

// "attempt to store duplicate value (visible to active transactions) in
// unique index": the engine's word when the holder let go by committing.
constexpr long kIndiceUnico = 335544349;

bool Ocupada(const fb::Error& e) {
    const long g = e.gdsCode();
    return g == fb::gds::lock_conflict || g == fb::gds::deadlock || g == fb::gds::unique_key_violation ||
           g == kIndiceUnico;
}

// An attachment closed and let go; one already lost is only let go.
void Fecha(std::unique_ptr<fb::Database>& db) {
    if (!db) return;
    try {
        if (db->Connected()) db->Close();
    } catch (...) {
    }
    db.reset();
}

QString Variavel(const QString& armazem) { return QStringLiteral("LOTE_ATIVO_") + armazem.left(60); }
QString VariavelTipo(const QString& armazem) { return QStringLiteral("LOTE_TIPO_") + armazem.left(60); }

// The kind of a run as a refused one names it, and its gender's ending.
struct NomeTipo {
    const char* nome;
    const char* iniciada;
    const char* pronome;
};
NomeTipo Nome(int tipo) {
    switch (tipo) {
        case int(ReservaImportacao::Tipo::Preenchimento):
            return {"um preenchimento de lote", "iniciado em ", "ele"};
        case int(ReservaImportacao::Tipo::Calculo):
            return {"um cálculo de lote", "iniciado em ", "ele"};
        default:
            return {"outra importação", "iniciada em ", "ela"};
    }
}

// A batch as the messages name it: its description and when it began.
QString Lote(const QString& descricao, const QDateTime& inicio, const char* iniciada = "iniciada em ") {
    if (!inicio.isValid()) return descricao;
    return descricao + (descricao.isEmpty() ? QString() : QStringLiteral(", ")) + QString::fromUtf8(iniciada) +
           inicio.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" às ") +
           inicio.toString(QStringLiteral("hh:mm:ss"));
}

}  // namespace

ReservaImportacao::ReservaImportacao(const fb::ConnectParams& destino, const QString& armazem)
    : destino_(destino), armazem_(armazem.toUpper()) {}

ReservaImportacao::~ReservaImportacao() { Solta(); }

void ReservaImportacao::Solta() {
    // The mark of the run goes first, while the store is still held; a run
    // that dies never gets here and leaves it. A dead run's mark this holder
    // did not turn into debts of its tables stays.
    if (marcada_ && tr_ && db_ && db_->Connected()) {
        try {
            Rotinasfirebird::EmTransacaoPropria(*db_, [this](fb::Transaction& t) {
                fb::Query q(*db_, &t);
                q.setSql(QStringLiteral("DELETE FROM ") + QLatin1String(TabelaEmCurso) +
                         QStringLiteral(" WHERE ARMAZEM = :ARMAZEM"));
                q.ParamByName(QStringLiteral("ARMAZEM")).value = fb::Value(armazem_);
                q.ExecSQL();
                q.Close();
            });
        } catch (...) {
        }
    }
    marcada_ = false;
    FechaLimpeza();
    // Undone, never committed: closing an attachment commits what runs.
    if (tr_) {
        try {
            if (tr_->InTransaction() && db_ && db_->Connected()) tr_->Rollback();
        } catch (...) {
        }
        tr_.reset();
    }
    Fecha(db_);
}

void ReservaImportacao::CriaTabela(const char* tabela, const QString& colunas, const QString& chave) {
    if (fb::catalog::TableExists(*db_, QLatin1String(tabela))) return;
    fb::Transaction t(*db_);
    try {
        t.StartTransaction();
        db_->ExecuteImmediate(QStringLiteral("CREATE TABLE ") + QLatin1String(tabela) + QStringLiteral(" (") + colunas +
                                  QStringLiteral(", CONSTRAINT PK_") + QLatin1String(tabela) +
                                  QStringLiteral(" PRIMARY KEY (") + chave + QStringLiteral("))"),
                              &t);
        t.Commit();
    } catch (const fb::Error&) {
        // Another program may have made it at the same moment.
        try {
            if (t.InTransaction()) t.Rollback();
        } catch (...) {
        }
        if (!fb::catalog::TableExists(*db_, QLatin1String(tabela))) throw;
    }
}

void ReservaImportacao::MarcaEmCurso() {
    CriaTabela(TabelaEmCurso,
               QStringLiteral("ARMAZEM VARCHAR(60) NOT NULL, DESCRICAO VARCHAR(250), INICIO TIMESTAMP"));
    // Made with the others by a user who may; one who may not makes no
    // debts of a dead run's tables (its mark stays, owing them all).
    try {
        CriaTabelaDevida();
    } catch (const fb::Error&) {
    }
    Rotinasfirebird::EmTransacaoPropria(*db_, [&](fb::Transaction& t) {
        fb::Query q(*db_, &t);
        q.setSql(QStringLiteral("SELECT DESCRICAO, INICIO FROM ") + QLatin1String(TabelaEmCurso) +
                 QStringLiteral(" WHERE ARMAZEM = :ARMAZEM"));
        q.ParamByName(QStringLiteral("ARMAZEM")).value = fb::Value(armazem_);
        q.Open();
        if (!q.IsEmpty()) {
            mortaDescricao_ = q.Fields(0).AsString().trimmed();
            mortaInicio_ = q.Fields(1).AsDateTime();
            morta_ = true;
            Interrompida = Lote(mortaDescricao_, mortaInicio_);
        }
        q.Close();
        // What an earlier holder could not clean, table by table.
        if (!fb::catalog::TableExists(*db_, QLatin1String(TabelaDevida))) return;
        q.setSql(QStringLiteral("SELECT TRIM(TABELA), DESCRICAO, INICIO FROM ") + QLatin1String(TabelaDevida) +
                 QStringLiteral(" WHERE ARMAZEM = :ARMAZEM ORDER BY INICIO"));
        q.ParamByName(QStringLiteral("ARMAZEM")).value = fb::Value(armazem_);
        q.Open();
        for (; !q.Eof(); q.Next()) {
            devidas_.insert(q.Fields(0).AsString().toUpper());
            if (Interrompida.isEmpty()) Interrompida = Lote(q.Fields(1).AsString().trimmed(), q.Fields(2).AsDateTime());
        }
        q.Close();
    });
    // A dead run's mark stays until its tables are written down as owed.
    if (!morta_) EscreveMarca();
}

void ReservaImportacao::EscreveMarca(fb::Transaction& t) {
    fb::Query q(*db_, &t);
    q.setSql(QStringLiteral("UPDATE OR INSERT INTO ") + QLatin1String(TabelaEmCurso) +
             QStringLiteral(" (ARMAZEM, DESCRICAO, INICIO) VALUES (:ARMAZEM, :DESCRICAO, CURRENT_TIMESTAMP) "
                            "MATCHING (ARMAZEM)"));
    q.ParamByName(QStringLiteral("ARMAZEM")).value = fb::Value(armazem_);
    q.ParamByName(QStringLiteral("DESCRICAO")).value = fb::Value(descricao_.left(250));
    q.ExecSQL();
    q.Close();
}

void ReservaImportacao::EscreveMarca() {
    Rotinasfirebird::EmTransacaoPropria(*db_, [&](fb::Transaction& t) { EscreveMarca(t); });
    marcada_ = true;
}

void ReservaImportacao::CriaTabelaDevida() {
    if (fb::catalog::TableExists(*db_, QLatin1String(TabelaDevida))) return;
    CriaTabela(TabelaDevida,
               QStringLiteral("ARMAZEM VARCHAR(60) NOT NULL, TABELA VARCHAR(63) NOT NULL, DESCRICAO VARCHAR(250), "
                              "INICIO TIMESTAMP"),
               QStringLiteral("ARMAZEM, TABELA"));
    // Every user that imports keeps this account, whoever made the table.
    Rotinasfirebird::EmTransacaoPropria(*db_, [&](fb::Transaction& t) {
        db_->ExecuteImmediate(QStringLiteral("GRANT ALL ON ") + QLatin1String(TabelaDevida) +
                                  QStringLiteral(" TO PUBLIC"),
                              &t);
    });
}

void ReservaImportacao::AnotaDevidas(const QStringList& tabelas) {
    // The tables still owed and this holder's mark in one transaction: a
    // kill in between leaves the dead run's mark, never neither.
    Rotinasfirebird::EmTransacaoPropria(*db_, [&](fb::Transaction& t) {
        if (!tabelas.isEmpty()) {
            fb::Query q(*db_, &t);
            q.setSql(QStringLiteral("UPDATE OR INSERT INTO ") + QLatin1String(TabelaDevida) +
                     QStringLiteral(" (ARMAZEM, TABELA, DESCRICAO, INICIO) VALUES (:ARMAZEM, :TABELA, :DESCRICAO, "
                                    ":INICIO) MATCHING (ARMAZEM, TABELA)"));
            for (const QString& tabela : tabelas) {
                q.ParamByName(QStringLiteral("ARMAZEM")).value = fb::Value(armazem_);
                q.ParamByName(QStringLiteral("TABELA")).value = fb::Value(tabela.left(63));
                q.ParamByName(QStringLiteral("DESCRICAO")).value = fb::Value(mortaDescricao_.left(250));
                q.ParamByName(QStringLiteral("INICIO")).value =
                    mortaInicio_.isValid() ? fb::Value(mortaInicio_) : fb::Value();
                q.ExecSQL();
            }
            q.Close();
        }
        EscreveMarca(t);
    });
    morta_ = false;
    marcada_ = true;
}

void ReservaImportacao::Paga(const QString& tabela) {
    devidas_.remove(tabela.trimmed().toUpper());
    if (!fb::catalog::TableExists(*db_, QLatin1String(TabelaDevida))) return;
    Rotinasfirebird::EmTransacaoPropria(*db_, [&](fb::Transaction& t) {
        fb::Query q(*db_, &t);
        q.setSql(QStringLiteral("DELETE FROM ") + QLatin1String(TabelaDevida) +
                 QStringLiteral(" WHERE ARMAZEM = :ARMAZEM AND TABELA = :TABELA"));
        q.ParamByName(QStringLiteral("ARMAZEM")).value = fb::Value(armazem_);
        q.ParamByName(QStringLiteral("TABELA")).value = fb::Value(tabela.trimmed().toUpper().left(63));
        q.ExecSQL();
        q.Close();
    });
}

QStringList ReservaImportacao::Devidas() const {
    QStringList r(devidas_.begin(), devidas_.end());
    r.sort();
    return r;
}

QString ReservaImportacao::TextoLimpeza() const {
    return QStringLiteral("limpando o que a importação interrompida deixou (") + Interrompida +
           QStringLiteral(") antes de começar esta ...");
}

QString ReservaImportacao::TextoLimpezaCancelada() {
    return QStringLiteral("limpeza do que a importação interrompida deixou cancelada: nada foi gravado; ela será feita "
                          "na próxima importação");
}

namespace {

QString Aspas(const QString& nome) {
    QString n = nome;
    n.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}

// The tables a table's foreign keys refer to and those whose foreign keys
// refer to it: rebuilding an index of either side takes the other too.
QStringList Parceiras(fb::Database& db, const QString& tabela) {
    QStringList r;
    Rotinasfirebird::EmTransacaoPropria(db, [&](fb::Transaction& t) {
        fb::Query q(db, &t);
        q.setSql(QStringLiteral(
            "SELECT TRIM(P.RDB$RELATION_NAME) FROM RDB$RELATION_CONSTRAINTS C "
            "JOIN RDB$REF_CONSTRAINTS F ON F.RDB$CONSTRAINT_NAME = C.RDB$CONSTRAINT_NAME "
            "JOIN RDB$RELATION_CONSTRAINTS P ON P.RDB$CONSTRAINT_NAME = F.RDB$CONST_NAME_UQ "
            "WHERE C.RDB$RELATION_NAME = :T "
            "UNION SELECT TRIM(C.RDB$RELATION_NAME) FROM RDB$RELATION_CONSTRAINTS P "
            "JOIN RDB$REF_CONSTRAINTS F ON F.RDB$CONST_NAME_UQ = P.RDB$CONSTRAINT_NAME "
            "JOIN RDB$RELATION_CONSTRAINTS C ON C.RDB$CONSTRAINT_NAME = F.RDB$CONSTRAINT_NAME "
            "WHERE P.RDB$RELATION_NAME = :T"));
        q.ParamByName(QStringLiteral("T")).value = fb::Value(tabela.toUpper());
        q.Open();
        for (; !q.Eof(); q.Next()) {
            const QString n = q.Fields(0).AsString().trimmed();
            if (n.compare(tabela, Qt::CaseInsensitive) != 0 && !r.contains(n)) r << n;
        }
        q.Close();
    });
    return r;
}

// The tables (upper case) holding at least one inactive index of their own,
// or the twin of a rebuild that may not have ended (one whose rebuild was
// committed carries a description, and is only left to drop).
QSet<QString> TabelasComIndiceInativo(fb::Database& db) {
    QSet<QString> r;
    Rotinasfirebird::EmTransacaoPropria(db, [&](fb::Transaction& t) {
        fb::Query q(db, &t);
        q.setSql(QStringLiteral("SELECT DISTINCT I.RDB$RELATION_NAME FROM RDB$INDICES I "
                                "JOIN RDB$RELATIONS R ON R.RDB$RELATION_NAME = I.RDB$RELATION_NAME "
                                "WHERE COALESCE(I.RDB$SYSTEM_FLAG,0) = 0 AND (COALESCE(I.RDB$INDEX_INACTIVE,0) <> 0 "
                                "OR (I.RDB$INDEX_NAME STARTING WITH 'RESERVA_GUARDA_' AND I.RDB$DESCRIPTION IS NULL)) "
                                "AND R.RDB$VIEW_BLR IS NULL"));
        q.setUniDirectional(true);
        q.Open();
        for (; !q.Eof(); q.Next()) r.insert(q.Fields(0).AsString().trimmed());
        q.Close();
    });
    return r;
}

// The twins of the table whose rebuild was committed, only left to drop.
QStringList GemeosFeitos(fb::Database& db, const QString& tabela) {
    QStringList r;
    Rotinasfirebird::EmTransacaoPropria(db, [&](fb::Transaction& t) {
        fb::Query q(db, &t);
        q.setSql(QStringLiteral("SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES WHERE RDB$RELATION_NAME = :T "
                                "AND RDB$INDEX_NAME STARTING WITH 'RESERVA_GUARDA_' AND RDB$DESCRIPTION IS NOT NULL"));
        q.ParamByName(QStringLiteral("T")).value = fb::Value(tabela.trimmed().toUpper());
        q.Open();
        for (; !q.Eof(); q.Next()) r << q.Fields(0).AsString().trimmed();
        q.Close();
    });
    return r;
}

// Who else may run a look-up on the database, asked without waiting.
enum class Outros { Nenhum, Conectados, NaoVistos };

// The engine's own attachments run no statement; this program's own (the
// process id, the machine's name and the process name of the hold's
// attachment; the address holds the port of each connection)
// run nothing on the import's tables while it holds them; nor does another
// run's hold of the same store waiting for this one (it is refused). Only a
// user that sees every attachment (the administrator, the database's owner,
// the RDB$ADMIN role) can tell there is none other: any other user is shown
// only their own.
Outros OutrasConexoes(fb::Transaction& t, const QString& variavel) {
    fb::Query q(t.database(), &t);
    q.setSql(QStringLiteral(
        "SELECT (SELECT COUNT(*) FROM MON$ATTACHMENTS A WHERE A.MON$ATTACHMENT_ID <> M.MON$ATTACHMENT_ID "
        "AND A.MON$SYSTEM_FLAG = 0 "
        "AND NOT (A.MON$REMOTE_PID IS NOT DISTINCT FROM M.MON$REMOTE_PID "
        "AND A.MON$REMOTE_HOST IS NOT DISTINCT FROM M.MON$REMOTE_HOST "
        "AND A.MON$REMOTE_PROCESS IS NOT DISTINCT FROM M.MON$REMOTE_PROCESS) "
        "AND NOT EXISTS (SELECT 1 FROM MON$CONTEXT_VARIABLES V WHERE V.MON$ATTACHMENT_ID = A.MON$ATTACHMENT_ID "
        "AND V.MON$VARIABLE_NAME = :NOME)), "
        "CASE WHEN CURRENT_USER = 'SYSDBA' OR CURRENT_ROLE = 'RDB$ADMIN' OR CURRENT_USER = "
        "(SELECT TRIM(R.RDB$OWNER_NAME) FROM RDB$RELATIONS R WHERE R.RDB$RELATION_NAME = 'RDB$DATABASE') "
        "THEN 1 ELSE 0 END "
        "FROM MON$ATTACHMENTS M WHERE M.MON$ATTACHMENT_ID = CURRENT_CONNECTION"));
    q.ParamByName(QStringLiteral("NOME")).value = fb::Value(variavel);
    q.Open();
    const bool outros = q.Fields(0).AsInteger() > 0;
    const bool veTodas = q.Fields(1).AsInteger() != 0;
    q.Close();
    if (!veTodas) return Outros::NaoVistos;
    return outros ? Outros::Conectados : Outros::Nenhum;
}

// "no permission for ALTER access to TABLE ...", first or under "unsuccessful
// metadata update".
bool SemPermissao(const fb::Error& e) {
    return e.gdsCode() == 335544352 || e.message().contains(QLatin1String("no permission for"));
}

// The indexes of a table's references and of its keys a reference points
// to, never rebuilt. A kill in the rebuild of one leaves it active with no
// pages, and the engine then takes in what the reference forbids (a row
// referring to nothing, when it is the reference's; the deletion of a row
// referred to, when it is the key's) and stops the writes of the other side
// with an internal consistency check ("partner index description not
// found"), which on a server of one process (SuperServer) fails every later
// statement of the other connections to the database too. A twin (a unique
// index, a second reference) guards one side at most.
QSet<QString> IndicesDeReferencias(fb::Database& db, const QString& tabela) {
    QSet<QString> r;
    Rotinasfirebird::EmTransacaoPropria(db, [&](fb::Transaction& t) {
        fb::Query q(db, &t);
        q.setSql(QStringLiteral("SELECT TRIM(C.RDB$INDEX_NAME) FROM RDB$RELATION_CONSTRAINTS C "
                                "WHERE C.RDB$RELATION_NAME = :T AND C.RDB$INDEX_NAME IS NOT NULL AND "
                                "(C.RDB$CONSTRAINT_TYPE = 'FOREIGN KEY' OR EXISTS (SELECT 1 FROM RDB$REF_CONSTRAINTS F "
                                "WHERE F.RDB$CONST_NAME_UQ = C.RDB$CONSTRAINT_NAME))"));
        q.ParamByName(QStringLiteral("T")).value = fb::Value(tabela.toUpper());
        q.Open();
        for (; !q.Eof(); q.Next()) r.insert(q.Fields(0).AsString().trimmed());
        q.Close();
    });
    return r;
}

// The twin a unique index is rebuilt under: its name, from the index's.
constexpr const char* kGuarda = "RESERVA_GUARDA_";
QString NomeDaGuarda(const QString& indice) {
    quint32 h = 2166136261u;
    for (const char c : indice.toUpper().toUtf8()) h = (h ^ quint8(c)) * 16777619u;
    return QLatin1String(kGuarda) + QStringLiteral("%1").arg(h, 8, 16, QLatin1Char('0')).toUpper();
}

QString UsuarioAtual(fb::Transaction& t) {
    fb::Query q(t.database(), &t);
    q.setSql(QStringLiteral("SELECT CURRENT_USER FROM RDB$DATABASE"));
    q.Open();
    const QString r = q.Fields(0).AsString().trimmed();
    q.Close();
    return r;
}

// How a cleanup read ended: the whole table read, stopped by the run, or
// at its bound.
enum class Leitura { Inteira, Parada, NoLimite };

// Reads every row of the table once on t, which cleans what a dead run left
// of them as it goes. A fetch returns only at a live row, so a run of dead
// rows (a whole table a dead run alone wrote) is read in one call: the read
// runs on a thread of its own while this one asks continua every 0.2 s,
// and a stop asked, or the bound reached (milliseconds; none when 0),
// cancels it in the engine, which ends it at once. What it cleaned stays
// clean. A refusal of the engine is passed on.
Leitura LeTabela(fb::Database& db, fb::Transaction& t, const QString& tabela, const std::function<bool()>& continua,
                 qint64 limite) {
    auto leitura = std::async(std::launch::async, [&] {
        fb::Query q(db, &t);
        q.setSql(QStringLiteral("SELECT COUNT(*) FROM ") + Aspas(tabela.trimmed().toUpper()));
        q.Open();
        q.Close();
    });
    QElapsedTimer relogio;
    relogio.start();
    Leitura r = Leitura::Inteira;
    std::exception_ptr falha;
    try {
        while (leitura.wait_for(std::chrono::milliseconds(200)) != std::future_status::ready) {
            if (continua && !continua())
                r = Leitura::Parada;
            else if (limite > 0 && relogio.elapsed() >= limite)
                r = Leitura::NoLimite;
            else
                continue;
            break;
        }
    } catch (...) {
        // continua failed: the read is stopped before that goes on.
        falha = std::current_exception();
    }
    const bool cancelada = falha || r != Leitura::Inteira;
    if (cancelada) db.CancelRunning();
    std::exception_ptr erro;
    try {
        leitura.get();
    } catch (const fb::Error& e) {
        if (!cancelada || e.gdsCode() != fb::gds::cancelled) erro = std::current_exception();
    } catch (...) {
        erro = std::current_exception();
    }
    if (falha) std::rethrow_exception(falha);
    if (erro) std::rethrow_exception(erro);
    return r;
}

// The bound of a read of the table through its indexes, in milliseconds.
// Each dead row it meets is taken out of every index of the table node by
// node, which on a large table can last far longer than importing the
// table again; so such a read is given a share of what the table is: a
// second, and a second more for every kMbPorSegundo megabytes of its pages
// (about a third of what importing them takes). What it did not reach stays
// owed: the next import alone rebuilds the indexes whole.
constexpr double kMbPorSegundo = 8.0;
qint64 LimiteDaLeitura(fb::Transaction& t, const QString& tabela, double parte) {
    fb::Query q(t.database(), &t);
    // Each pointer page lists up to about a fifth of a page's bytes of the
    // table's data pages.
    q.setSql(QStringLiteral("SELECT (SELECT COUNT(*) FROM RDB$PAGES P JOIN RDB$RELATIONS R ON R.RDB$RELATION_ID = "
                            "P.RDB$RELATION_ID WHERE R.RDB$RELATION_NAME = :T AND P.RDB$PAGE_TYPE = 4), "
                            "MON$PAGE_SIZE FROM MON$DATABASE"));
    q.ParamByName(QStringLiteral("T")).value = fb::Value(tabela.trimmed().toUpper());
    q.Open();
    const double ponteiros = q.Fields(0).AsFloat();
    const double pagina = q.Fields(1).AsFloat();
    q.Close();
    const double mb = ponteiros * (pagina / 5.0) * pagina / 1e6;
    // Never none, which would be no bound.
    return std::max<qint64>(1, qint64(parte * (1000.0 + 1000.0 * mb / kMbPorSegundo)));
}

}  // namespace

fb::Database& ReservaImportacao::ConexaoLimpeza() {
    if (!limpeza_) {
        // It keeps in memory the index pages a dead run's rows are taken out
        // of, instead of writing each one to disk as it leaves a cache of a
        // few hundred pages. This program's own: the others' count leaves it
        // out, as it does the hold's.
        fb::ConnectParams p = destino_;
        if (p.pageBuffers <= 0) p.pageBuffers = PaginasDoCache;
        auto db = std::make_unique<fb::Database>(p);
        db->Open();
        limpeza_ = std::move(db);
    }
    return *limpeza_;
}

void ReservaImportacao::FechaLimpeza() { Fecha(limpeza_); }

bool ReservaImportacao::LimpaTabela(const QString& tabela, bool ler,
                                    const std::function<void(const QString&)>& aviso,
                                    const std::function<bool()>& continua) {
    // A dead run's rows, read with the table's indexes active, are taken out
    // of each index node by node; a plain index of many rows of one value
    // (the batch's code) makes that slow. Nor does the read find the rows
    // whose pages the dead run never wrote, while their index nodes may have
    // been: only a rebuild clears those. So the plain indexes go inactive for
    // the read and active after it, which rebuilds them whole.
    // ACTIVE on an active index drops its pages and builds them again in
    // the commit; a program killed there leaves the index active and empty.
    // A unique index is rebuilt so only under a twin of it built and
    // committed first (its guard), dropped once the rebuild is committed; a
    // guard found here is the mark of a rebuild that may not have ended,
    // done again; so is the index of a primary or unique key. An index that
    // backs a reference, or a key a reference points to, is never rebuilt
    // (see IndicesDeReferencias): it stays active through the read, which
    // takes out of it the dead rows it finds.
    // A read goes on the attachment with the large cache; making an index
    // active again needs none.
    fb::Database& db = ler ? ConexaoLimpeza() : *db_;
    std::vector<QString> planos, unicos, inativos, chavesInativas;
    std::vector<fb::IndexInfo> guardas;
    // A twin whose rebuild was committed and that another connection kept
    // from its drop goes now if it can; one still in use stays, harmless.
    const QStringList feitos = GemeosFeitos(db, tabela);
    for (const QString& g : feitos) {
        // Without waiting: the table reserved as for the rebuild.
        fb::Transaction d(db);
        d.ProtectedRead = QStringList{tabela};
        try {
            d.StartTransaction();
            db.ExecuteImmediate(QStringLiteral("DROP INDEX ") + Aspas(g), &d);
            d.Commit();
        } catch (const fb::Error&) {
            try {
                if (d.InTransaction()) d.Rollback();
            } catch (...) {
            }
        }
    }
    const std::vector<fb::IndexInfo> indices = fb::catalog::Indices(db, tabela);
    const QSet<QString> referencias = IndicesDeReferencias(db, tabela);
    const auto refazivel = [&](const fb::IndexInfo& i) {
        return i.unique && i.active && !referencias.contains(i.name) && !i.name.startsWith(QLatin1String(kGuarda));
    };
    for (const fb::IndexInfo& i : indices) {
        if (i.name.startsWith(QLatin1String(kGuarda))) {
            if (!feitos.contains(i.name)) guardas.push_back(i);
        }
        else if (!i.active)
            (i.unique || i.constraint ? chavesInativas : inativos).push_back(i.name);
        else if (refazivel(i))
            unicos.push_back(i.name);
        else if (!i.unique && !i.constraint)
            planos.push_back(i.name);
    }
    // The unique index each guard left keeps, to be rebuilt again.
    std::vector<QString> guardados;
    for (const fb::IndexInfo& g : guardas)
        for (const fb::IndexInfo& i : indices)
            if (refazivel(i) && i.fields == g.fields && i.expression == g.expression &&
                !i.name.startsWith(QLatin1String(kGuarda)) &&
                std::find(guardados.begin(), guardados.end(), i.name) == guardados.end())
                guardados.push_back(i.name);
    if (!ler && inativos.empty() && chavesInativas.empty() && guardas.empty()) return true;
    const auto diz = [&](const QString& texto) {
        Avisos << texto;
        if (aviso) aviso(texto);
    };
    const auto recusa = [&](const QString& porque) {
        QStringList nomes(chavesInativas.begin(), chavesInativas.end());
        return fb::Error(QStringLiteral("Importação recusada: ") +
                         (nomes.size() == 1 ? QStringLiteral("o índice único ") : QStringLiteral("os índices únicos ")) +
                         nomes.join(QStringLiteral(", ")) + QStringLiteral(" da tabela ") + tabela +
                         (nomes.size() == 1 ? QStringLiteral(" está inativo e não pode ser reativado")
                                            : QStringLiteral(" estão inativos e não podem ser reativados")) +
                         QStringLiteral(" agora, porque ") + porque + QStringLiteral(". Nada foi gravado."));
    };
    const QString lida = QStringLiteral("lida pelos seus índices, sem refazê-los; o que ficou neles será limpo na "
                                        "próxima importação");
    const QString limitada = QStringLiteral("lida pelos seus índices, sem refazê-los, até o limite de tempo desta "
                                            "tabela; o que ficou nela será limpo na próxima importação");
    // The rebuild waits for every transaction that has written the table to
    // end, and one kept with a retaining commit never does: the table is
    // reserved first, without waiting, and kept so until every index of it
    // is active again; no other writer comes in between. The tables its
    // references join are reserved with it.
    fb::Transaction t(db);
    t.ProtectedRead = QStringList{tabela} + Parceiras(db, tabela);
    try {
        t.StartTransaction();
    } catch (const fb::Error& e) {
        if (!Ocupada(e)) throw;
        // An import never writes a table whose unique key is not enforced.
        if (!chavesInativas.empty())
            throw recusa(QStringLiteral("outro programa mantém uma gravação aberta nesta tabela ou nas que ela "
                                        "referencia. Feche-o e importe de novo"));
        QString texto = tabela + QStringLiteral(": outra gravação aberta nesta tabela ou nas que ela referencia; ");
        if (ler) {
            Leitura leitura = Leitura::Inteira;
            Rotinasfirebird::EmTransacaoPropria(db, [&](fb::Transaction& l) {
                leitura = LeTabela(db, l, tabela, continua, LimiteDaLeitura(l, tabela, ParteDoLimite));
            });
            // Stopped: the run says so, the table owed.
            if (leitura == Leitura::Parada) return false;
            texto += leitura == Leitura::NoLimite ? limitada : lida;
        }
        if (!inativos.empty()) {
            QStringList nomes(inativos.begin(), inativos.end());
            texto += (ler ? QStringLiteral("; ") : QString()) +
                     QStringLiteral("índices inativos mantidos até a próxima importação: ") +
                     nomes.join(QStringLiteral(", "));
        }
        diz(texto);
        return false;
    }
    // An index made inactive or rebuilt fails a look-up through it running
    // in another program ("index unexpectedly deleted"): while another
    // program may be connected to the database the indexes are read through
    // as they are, and the cleanup stays owed.
    std::vector<QString> aInativar, aRefazer;
    bool paga = ler;
    if ((ler && !(planos.empty() && unicos.empty())) || !guardas.empty()) {
        const Outros outros = OutrasConexoes(t, Variavel(armazem_));
        if (outros == Outros::Nenhum) {
            if (ler) {
                aInativar = planos;
                aRefazer = unicos;
            } else {
                aRefazer = guardados;
            }
        } else if (ler) {
            paga = false;
            diz(tabela + (outros == Outros::Conectados
                              ? QStringLiteral(": outro programa conectado a este banco; ")
                              : QStringLiteral(": o usuário ") + UsuarioAtual(t) +
                                    QStringLiteral(" não vê as conexões dos outros programas a este banco; ")) +
                lida);
        }
    }
    const auto altera = [&](const QString& sql) { db.ExecuteImmediate(sql, &t); };
    std::exception_ptr falha;
    try {
        bool podeAlterar = true;
        try {
            for (const QString& i : aInativar) altera(QStringLiteral("ALTER INDEX ") + Aspas(i) + QStringLiteral(" INACTIVE"));
            // A guard of each unique index to rebuild that has none yet (a
            // finished twin still in use serves as one).
            for (const QString& u : aRefazer) {
                if (std::find(guardados.begin(), guardados.end(), u) != guardados.end()) continue;
                if (std::any_of(indices.begin(), indices.end(),
                                [&](const fb::IndexInfo& i) { return i.name == NomeDaGuarda(u); }))
                    continue;
                for (const fb::IndexInfo& i : indices) {
                    if (i.name != u) continue;
                    QStringList campos;
                    for (const QString& c : i.fields) campos << Aspas(c);
                    altera(QStringLiteral("CREATE UNIQUE ") +
                           (i.descending ? QStringLiteral("DESCENDING ") : QString()) + QStringLiteral("INDEX ") +
                           Aspas(NomeDaGuarda(u)) + QStringLiteral(" ON ") + Aspas(tabela.toUpper()) +
                           (i.expression.isEmpty() ? QStringLiteral(" (") + campos.join(QStringLiteral(", ")) +
                                                         QLatin1Char(')')
                                                   : QStringLiteral(" COMPUTED BY ") + i.expression));
                }
            }
        } catch (const fb::Error& e) {
            if (!SemPermissao(e)) throw;
            podeAlterar = false;
        }
        if (!podeAlterar) {
            // Nothing altered: what was done is undone with the transaction
            // kept.
            t.RollbackRetaining();
            aInativar.clear();
            aRefazer.clear();
            paga = false;
            diz(tabela + QStringLiteral(": o usuário ") + UsuarioAtual(t) +
                QStringLiteral(" não pode alterar esta tabela; ") + lida);
        }
        if (!aInativar.empty() || !aRefazer.empty()) t.CommitRetaining();
        // Read through the indexes, the read is bounded; otherwise it ends
        // when the table does, or when the run stops it.
        Leitura leitura = Leitura::Inteira;
        if (ler) {
            try {
                leitura = LeTabela(db, t, tabela, continua, paga ? 0 : LimiteDaLeitura(t, tabela, ParteDoLimite));
            } catch (...) {
                falha = std::current_exception();
            }
            if (falha) paga = false;
            if (leitura == Leitura::NoLimite)
                diz(tabela + QStringLiteral(": leitura pelos índices parada no limite de tempo desta tabela; o que "
                                            "ficou nela será limpo na próxima importação"));
        }
        // Every index of the table active again, whatever the read did.
        const auto ativa = [&](const QString& i) { altera(QStringLiteral("ALTER INDEX ") + Aspas(i) + QStringLiteral(" ACTIVE")); };
        for (const QString& i : aInativar) ativa(i);
        for (const std::vector<QString>* lista : {&inativos, &chavesInativas}) {
            for (const QString& i : *lista) {
                try {
                    ativa(i);
                } catch (const fb::Error& e) {
                    if (!SemPermissao(e)) throw;
                    if (lista == &chavesInativas)
                        throw recusa(QStringLiteral("o usuário ") + UsuarioAtual(t) +
                                     QStringLiteral(" não pode alterar esta tabela. Importe com o usuário dono do "
                                                    "banco de dados"));
                    diz(tabela + QStringLiteral(": o usuário ") + UsuarioAtual(t) +
                        QStringLiteral(" não pode alterar esta tabela; índice inativo mantido: ") + i);
                }
            }
        }
        // The unique ones, each under its guard committed before.
        if (!falha)
            for (const QString& i : aRefazer) ativa(i);
        if (aRefazer.empty()) {
            t.Commit();
        } else {
            QStringList sobram;
            for (const fb::IndexInfo& g : guardas) sobram << g.name;
            for (const QString& u : aRefazer)
                if (std::find(guardados.begin(), guardados.end(), u) == guardados.end()) sobram << NomeDaGuarda(u);
            // Committed with the rebuild: a twin found later with its
            // description is only left to drop, never a rebuild to redo.
            for (const QString& g : sobram)
                altera(QStringLiteral("COMMENT ON INDEX ") + Aspas(g) + QStringLiteral(" IS 'refeito'"));
            t.CommitRetaining();
            // A twin another connection still has in use (a query of this
            // program open on the table) stays: it holds every row and
            // enforces the same key, and the next hold drops it.
            try {
                for (const QString& g : sobram) altera(QStringLiteral("DROP INDEX ") + Aspas(g));
                t.Commit();
            } catch (const fb::Error& e) {
                if (!Ocupada(e) && !e.message().contains(QLatin1String("is in use"))) throw;
                t.Rollback();
                diz(tabela + QStringLiteral(": índices refeitos; ") +
                    (sobram.size() == 1 ? QStringLiteral("o índice gêmeo ") : QStringLiteral("os índices gêmeos ")) +
                    sobram.join(QStringLiteral(", ")) +
                    (sobram.size() == 1 ? QStringLiteral(", em uso por outra conexão, será retirado na próxima importação")
                                        : QStringLiteral(", em uso por outra conexão, serão retirados na próxima "
                                                         "importação")));
            }
        }
    } catch (...) {
        try {
            if (t.InTransaction()) t.Rollback();
        } catch (...) {
        }
        if (!falha) falha = std::current_exception();
    }
    if (falha) std::rethrow_exception(falha);
    return paga;
}

bool ReservaImportacao::LeSobras(const QStringList& tabelas, const std::function<bool()>& continua) {
    return Limpa(tabelas, continua, {});
}

bool ReservaImportacao::Limpa(const QStringList& tabelas, const std::function<bool()>& continua,
                              const std::function<void(const QString&)>& aviso) {
    if (!db_ || !db_->Connected()) return false;
    // The cleanup's attachment, and its cache, go when the cleanup ends.
    struct AoSair {
        ReservaImportacao& r;
        ~AoSair() { r.FechaLimpeza(); }
    } aoSair{*this};
    // A dead run's mark owes every table given; a table is paid only when
    // it is really cleaned.
    if (morta_)
        for (const QString& tabela : tabelas) devidas_.insert(tabela.trimmed().toUpper());
    // A stop once asked, before a table or during its read, holds.
    bool parou = false;
    const std::function<bool()> segue = [&] {
        if (!parou && continua && !continua()) parou = true;
        return !parou;
    };
    for (const QString& tabela : tabelas) {
        if (!segue()) return false;
        const QString nome = tabela.trimmed().toUpper();
        if (!devidas_.contains(nome)) {
            // Nothing owed here; an inactive index is made active all the same.
            if (fb::catalog::TableExists(*db_, tabela)) LimpaTabela(tabela, false, aviso);
            continue;
        }
        const bool limpa = !fb::catalog::TableExists(*db_, tabela) ||
                           LimpaTabela(tabela, true, aviso, continua ? segue : std::function<bool()>());
        // Stopped in its read: owed.
        if (parou) return false;
        if (limpa) Paga(tabela);
    }
    // Asked once more after the last table: a "Cancela" pressed while it was
    // cleaned (a single table, a cleanup on another thread, a window kept
    // from its events meanwhile) still stops the import before it writes.
    if (!segue()) return false;
    // Done: the dead run's mark gives way to this holder's, the tables not
    // cleaned written down as owed with it. A cleanup stopped or refused
    // leaves the mark as it was, owing every table.
    if (morta_ && tr_) {
        QStringList devidas;
        for (const QString& tabela : tabelas)
            if (devidas_.contains(tabela.trimmed().toUpper()) && !devidas.contains(tabela.trimmed().toUpper()))
                devidas << tabela.trimmed().toUpper();
        try {
            AnotaDevidas(devidas);
        } catch (const fb::Error&) {
            // No table of debts here: the dead run's mark stays, owing all.
            if (!devidas.isEmpty()) return true;
            throw;
        }
    }
    return true;
}

bool ReservaImportacao::LimpaInterrompida(const QStringList& tabelas, const std::function<void(const QString&)>& aviso,
                                          const std::function<bool()>& continua) {
    if (!db_ || !db_->Connected()) return Interrompida.isEmpty();
    bool mostrada = false;
    const auto mostra = [&](const QString& texto) {
        if (!aviso || texto.isEmpty()) return;
        aviso(texto);
        mostrada = true;
    };
    bool feita = true;
    try {
        if (Interrompida.isEmpty()) {
            // One look at the catalogue finds the tables with an inactive
            // index; only those are taken up, in the order given.
            const QSet<QString> comInativo = TabelasComIndiceInativo(*db_);
            for (const QString& tabela : tabelas) {
                if (!comInativo.contains(tabela.trimmed().toUpper())) continue;
                if (!mostrada) mostra(QStringLiteral("reativando os índices inativos das tabelas desta importação ..."));
                LimpaTabela(tabela, false, mostra);
            }
        } else {
            mostra(TextoLimpeza());
            feita = Limpa(tabelas, continua, mostra);
        }
    } catch (...) {
        if (mostrada) aviso(QString());
        // Refused: nothing of this import is written, and the store is let
        // go for the next.
        Solta();
        throw;
    }
    if (mostrada) aviso(QString());
    return feita;
}

bool ReservaImportacao::Reserva(const QString& descricao, Tipo tipo) {
    Solta();
    Motivo.clear();
    Interrompida.clear();
    Avisos.clear();
    devidas_.clear();
    morta_ = false;
    mortaDescricao_.clear();
    mortaInicio_ = QDateTime();
    descricao_ = descricao;
    try {
        db_ = std::make_unique<fb::Database>(destino_);
        db_->Open();
        CriaTabela(Tabela, QStringLiteral("ARMAZEM VARCHAR(60) NOT NULL, DESCRICAO VARCHAR(250)"));
        tr_ = std::make_unique<fb::Transaction>(*db_);
        tr_->LockTimeout = SegundosEspera > 0 ? SegundosEspera : 1;
        tr_->StartTransaction();
        fb::Query nome(*db_, tr_.get());
        nome.setSql(QStringLiteral("SELECT RDB$SET_CONTEXT('USER_SESSION', :NOME, :VALOR) FROM RDB$DATABASE"));
        nome.ParamByName(QStringLiteral("NOME")).value = fb::Value(Variavel(armazem_));
        nome.ParamByName(QStringLiteral("VALOR")).value = fb::Value(descricao.left(250));
        nome.Open();
        nome.Close();
        nome.ParamByName(QStringLiteral("NOME")).value = fb::Value(VariavelTipo(armazem_));
        nome.ParamByName(QStringLiteral("VALOR")).value = fb::Value(QString::number(int(tipo)));
        nome.Open();
        nome.Close();
        fb::Query q(*db_, tr_.get());
        q.setSql(QStringLiteral("INSERT INTO ") + QLatin1String(Tabela) +
                 QStringLiteral(" (ARMAZEM, DESCRICAO) VALUES (:ARMAZEM, :DESCRICAO)"));
        q.ParamByName(QStringLiteral("ARMAZEM")).value = fb::Value(armazem_);
        q.ParamByName(QStringLiteral("DESCRICAO")).value = fb::Value(descricao.left(250));
        q.ExecSQL();
        q.Close();
        MarcaEmCurso();
        return true;
    } catch (const fb::Error& e) {
        const bool ocupada = Ocupada(e);
        OutroLoteInfo outro{QString::fromUtf8(Nome(0).nome), QString(), QString::fromUtf8(Nome(0).pronome)};
        if (ocupada) {
            try {
                outro = OutroLote();
            } catch (...) {
            }
        }
        Solta();
        if (ocupada)
            Motivo = outro.nome + QStringLiteral(" está em andamento neste banco de dados") +
                     (outro.lote.isEmpty() ? QString() : QStringLiteral(" (") + outro.lote + QLatin1Char(')')) +
                     QStringLiteral("; tente de novo quando ") + outro.pronome + QStringLiteral(" terminar");
        else
            Motivo = QStringLiteral("a importação não pôde reservar o banco de dados: ") + QString::fromUtf8(e.what());
        return false;
    } catch (const std::exception& e) {
        Solta();
        Motivo = QStringLiteral("a importação não pôde reservar o banco de dados: ") + QString::fromUtf8(e.what());
        return false;
    }
}

ReservaImportacao::OutroLoteInfo ReservaImportacao::OutroLote() {
    OutroLoteInfo r{QString::fromUtf8(Nome(0).nome), QString(), QString::fromUtf8(Nome(0).pronome)};
    if (!db_ || !db_->Connected()) return r;
    fb::Transaction t(*db_);
    t.StartTransaction();
    fb::Query q(*db_, &t);
    q.setSql(QStringLiteral("SELECT V.MON$VARIABLE_VALUE, A.MON$TIMESTAMP, "
                            "(SELECT FIRST 1 K.MON$VARIABLE_VALUE FROM MON$CONTEXT_VARIABLES K "
                            "WHERE K.MON$ATTACHMENT_ID = V.MON$ATTACHMENT_ID AND K.MON$VARIABLE_NAME = :TIPO) "
                            "FROM MON$CONTEXT_VARIABLES V "
                            "JOIN MON$ATTACHMENTS A ON A.MON$ATTACHMENT_ID = V.MON$ATTACHMENT_ID "
                            "WHERE V.MON$VARIABLE_NAME = :NOME AND V.MON$ATTACHMENT_ID <> CURRENT_CONNECTION "
                            "ORDER BY A.MON$TIMESTAMP"));
    q.ParamByName(QStringLiteral("NOME")).value = fb::Value(Variavel(armazem_));
    q.ParamByName(QStringLiteral("TIPO")).value = fb::Value(VariavelTipo(armazem_));
    q.Open();
    if (!q.IsEmpty()) {
        const NomeTipo n = Nome(q.Fields(2).AsString().trimmed().toInt());
        r = {QString::fromUtf8(n.nome), Lote(q.Fields(0).AsString().trimmed(), q.Fields(1).AsDateTime(), n.iniciada),
             QString::fromUtf8(n.pronome)};
    }
    q.Close();
    t.Commit();
    return r;
}
