#include "common/LimpezaImportacao.h"

#include "common/Rotinasfirebird.h"

#include "fb/Catalog.h"
#include "fb/Error.h"
#include "fb/Query.h"

#include <QElapsedTimer>

#include <algorithm>
#include <chrono>
#include <exception>
#include <future>
#include <optional>

namespace {

QString Aspas(const QString& nome) {
    QString n = nome;
    n.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}

// "no permission for ALTER access to TABLE ...", first or under "unsuccessful
// metadata update".
bool SemPermissao(const fb::Error& e) {
    return e.gdsCode() == 335544352 || e.message().contains(QLatin1String("no permission for"));
}

QString UsuarioAtual(fb::Transaction& t) {
    fb::Query q(t.database(), &t);
    q.setSql(QStringLiteral("SELECT CURRENT_USER FROM RDB$DATABASE"));
    q.Open();
    const QString r = q.Fields(0).AsString().trimmed();
    q.Close();
    return r;
}

// ---- Who else is attached

// Who else may run a look-up on the database, asked without waiting; the
// others by name, process and machine (for a server's).
// The engine shows no connection on a database whose file's path is too
// long for the monitoring tables: there the other programs are those the
// system sees attached to the file, each attached one counting whatever it
// keeps; SemMonitoramento when the system cannot tell either (a server's
// file), others not ruled out, so it counts as others there.
enum class Quem { Nenhum, Conectados, NaoVistos, SemMonitoramento };
struct Outros {
    Quem quem = Quem::Nenhum;
    QStringList nomes;
    bool operator==(Quem q) const { return quem == q; }
    bool operator!=(Quem q) const { return quem != q; }
};

// The engine's own attachments run no statement; this program's own (the
// process id, the machine's name and the process name of the hold's
// attachment; the address holds the port of each connection)
// run nothing on the import's tables while it holds them; nor does another
// run's hold of the same store waiting for this one (it is refused). Only a
// user that sees every attachment (the administrator, the database's owner,
// the RDB$ADMIN role) can tell there is none other: any other user is shown
// only their own.
// Asked in a transaction of its own: the engine keeps a transaction's first
// look at the monitoring tables until it ends.
// With usam (see NomesQueUsam), another program counts only while it keeps
// a statement whose text names one of them, or one whose text the engine
// does not show: a look-up it prepares later is prepared over the indexes
// as they are then.
Outros OutrasConexoes(fb::Database& db, const QString& variavel, const QStringList& usam = {}) {
    Outros r;
    try {
        Rotinasfirebird::EmTransacaoPropria(db, [&](fb::Transaction& t) {
            fb::Query q(db, &t);
            QString comando;
            if (!usam.isEmpty()) {
                QStringList nomes;
                for (int i = 0; i < usam.size(); ++i) nomes << QStringLiteral("S.MON$SQL_TEXT CONTAINING :U%1").arg(i);
                comando = QStringLiteral("AND EXISTS (SELECT 1 FROM MON$STATEMENTS S WHERE S.MON$ATTACHMENT_ID = "
                                         "A.MON$ATTACHMENT_ID AND (S.MON$SQL_TEXT IS NULL OR ") +
                          nomes.join(QStringLiteral(" OR ")) + QStringLiteral(")) ");
            }
            q.setSql(QStringLiteral(
                "SELECT A.MON$REMOTE_PROCESS, A.MON$REMOTE_PID, A.MON$REMOTE_PROTOCOL, "
                "COALESCE(A.MON$REMOTE_HOST, A.MON$REMOTE_ADDRESS), "
                "CASE WHEN CURRENT_USER = 'SYSDBA' OR CURRENT_ROLE = 'RDB$ADMIN' OR CURRENT_USER = "
                "(SELECT TRIM(R.RDB$OWNER_NAME) FROM RDB$RELATIONS R WHERE R.RDB$RELATION_NAME = 'RDB$DATABASE') "
                "THEN 1 ELSE 0 END, A.MON$ATTACHMENT_ID "
                "FROM MON$ATTACHMENTS M LEFT JOIN MON$ATTACHMENTS A ON A.MON$ATTACHMENT_ID <> M.MON$ATTACHMENT_ID "
                "AND A.MON$SYSTEM_FLAG = 0 "
                "AND NOT (A.MON$REMOTE_PID IS NOT DISTINCT FROM M.MON$REMOTE_PID "
                "AND A.MON$REMOTE_HOST IS NOT DISTINCT FROM M.MON$REMOTE_HOST "
                "AND A.MON$REMOTE_PROCESS IS NOT DISTINCT FROM M.MON$REMOTE_PROCESS) "
                "AND NOT EXISTS (SELECT 1 FROM MON$CONTEXT_VARIABLES V WHERE V.MON$ATTACHMENT_ID = A.MON$ATTACHMENT_ID "
                "AND V.MON$VARIABLE_NAME = :NOME) ") + comando + QStringLiteral(
                "WHERE M.MON$ATTACHMENT_ID = CURRENT_CONNECTION ORDER BY A.MON$ATTACHMENT_ID"));
            q.ParamByName(QStringLiteral("NOME")).value = fb::Value(variavel);
            for (int i = 0; i < usam.size(); ++i) q.ParamByName(QStringLiteral("U%1").arg(i)).value = fb::Value(usam.at(i));
            q.Open();
            bool veTodas = false;
            for (; !q.Eof(); q.Next()) {
                veTodas = q.Fields(4).AsInteger() != 0;
                if (q.Fields(5).IsNull()) continue;
                QString processo = q.Fields(0).AsString().trimmed();
                processo = processo.mid(std::max(processo.lastIndexOf(QLatin1Char('/')), processo.lastIndexOf(QLatin1Char('\\'))) + 1);
                QString nome = (processo.isEmpty() ? QStringLiteral("programa sem nome") : processo) +
                               (q.Fields(1).IsNull() ? QString() : QStringLiteral(", processo ") + q.Fields(1).AsString());
                const QString maquina = q.Fields(3).AsString().trimmed();
                if (!q.Fields(2).AsString().trimmed().isEmpty() && !maquina.isEmpty())
                    nome += QStringLiteral(", na máquina ") + maquina;
                if (!r.nomes.contains(nome)) r.nomes << nome;
            }
            q.Close();
            r.quem = !veTodas ? Quem::NaoVistos : r.nomes.isEmpty() ? Quem::Nenhum : Quem::Conectados;
        });
    } catch (const fb::Error& e) {
        if (!Rotinasfirebird::MonitoramentoRecusado(e)) throw;
        if (const std::optional<QStringList> outros = Rotinasfirebird::OutrosProgramasNoArquivo(db))
            r = {outros->isEmpty() ? Quem::Nenhum : Quem::Conectados, *outros};
        else
            r = {Quem::SemMonitoramento, {}};
    }
    return r;
}

// ---- The table's indexes, and what the cleanup does with each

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

// The names the text of a statement that may run through an index of the
// table holds: the table, the tables its references join (parceiras, see
// Parceiras; their indexes a rebuild takes too), and the views over any of them, and so on; each
// name once. Empty when a stored procedure, a function or another table's
// trigger reads one of them: a request compiled of those shows no text,
// and any other program attached then counts.
QStringList NomesQueUsam(fb::Database& db, const QString& tabela, const QStringList& parceiras) {
    QStringList r{tabela.toUpper()};
    for (const QString& p : parceiras)
        if (!r.contains(p.toUpper())) r << p.toUpper();
    bool todos = false;
    Rotinasfirebird::EmTransacaoPropria(db, [&](fb::Transaction& t) {
        fb::Query q(db, &t);
        q.setSql(QStringLiteral(
            "SELECT TRIM(D.RDB$DEPENDENT_NAME), D.RDB$DEPENDENT_TYPE, "
            "(SELECT TRIM(G.RDB$RELATION_NAME) FROM RDB$TRIGGERS G WHERE G.RDB$TRIGGER_NAME = D.RDB$DEPENDENT_NAME) "
            "FROM RDB$DEPENDENCIES D WHERE D.RDB$DEPENDED_ON_NAME = :T AND D.RDB$DEPENDED_ON_TYPE IN (0, 1)"));
        for (int i = 0; i < r.size() && !todos; ++i) {
            q.ParamByName(QStringLiteral("T")).value = fb::Value(r.at(i));
            q.Open();
            for (; !q.Eof(); q.Next()) {
                const QString nome = q.Fields(0).AsString().trimmed();
                const int tipo = q.Fields(1).AsInteger();
                // A view (1) is named by the statements over it; a trigger
                // (2) of one of these tables runs under a statement that
                // names its table.
                if (tipo == 1) {
                    if (!r.contains(nome)) r << nome;
                } else if (tipo != 2 || !r.contains(q.Fields(2).AsString().trimmed())) {
                    todos = true;
                }
            }
            q.Close();
        }
    });
    if (todos) return {};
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

// A twin whose rebuild was committed and that another connection kept
// from its drop goes now if it can; one still in use stays, harmless.
void RetiraGemeosFeitos(fb::Database& db, const QString& tabela, const QStringList& feitos) {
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

// A table's indexes by what its cleanup does with each.
struct IndicesDaTabela {
    std::vector<fb::IndexInfo> todos;
    // Active plain ones, made inactive for the read; active unique ones
    // (keys included) but those of references, rebuilt under a twin.
    std::vector<QString> planos, unicos;
    // Inactive ones, plain and unique (a key's included), made active.
    std::vector<QString> inativos, chavesInativas;
    // The twins of rebuilds that may not have ended, and the unique indexes
    // they keep, to be rebuilt again.
    std::vector<fb::IndexInfo> guardas;
    std::vector<QString> guardados;
};

// An index active in the catalogue that a kill (or a stop) in its rebuild
// left with no pages: every look-up through it reads the table whole, and a
// unique one enforces nothing. The engine plans a read in its order without
// it then.
bool SemPaginas(fb::Database& db, const QString& tabela, const fb::IndexInfo& i) {
    QStringList ordem;
    const QString sentido = i.descending ? QStringLiteral(" DESC") : QString();
    if (i.expression.isEmpty())
        for (const QString& c : i.fields) ordem << Aspas(c) + sentido;
    else
        ordem << i.expression + sentido;
    if (ordem.isEmpty()) return false;
    bool vazio = false;
    try {
        Rotinasfirebird::EmTransacaoPropria(db, [&](fb::Transaction& t) {
            fb::Query q(db, &t);
            q.ParamCheck = false;
            const QString nome = Aspas(tabela.trimmed().toUpper());
            q.setSql(QStringLiteral("SELECT 1 FROM ") + nome + QStringLiteral(" PLAN (") + nome +
                     QStringLiteral(" ORDER ") + Aspas(i.name) + QStringLiteral(") ORDER BY ") +
                     ordem.join(QStringLiteral(", ")));
            vazio = !q.Plan().contains(QLatin1String(" ORDER "));
        });
    } catch (const fb::Error&) {
        // Not to be told so: taken as it is.
    }
    return vazio;
}

// procuraVazios: an active index but a reference's with no pages is taken
// as an inactive one, made active (which builds it) before the import
// writes.
IndicesDaTabela Classifica(fb::Database& db, const QString& tabela, const QStringList& feitos, bool procuraVazios) {
    IndicesDaTabela r;
    r.todos = fb::catalog::Indices(db, tabela);
    const QSet<QString> referencias = IndicesDeReferencias(db, tabela);
    const auto refazivel = [&](const fb::IndexInfo& i) {
        return i.unique && i.active && !referencias.contains(i.name) && !i.name.startsWith(QLatin1String(kGuarda));
    };
    for (const fb::IndexInfo& i : r.todos) {
        if (i.name.startsWith(QLatin1String(kGuarda))) {
            if (!feitos.contains(i.name)) r.guardas.push_back(i);
        }
        else if (!i.active || (procuraVazios && !referencias.contains(i.name) && SemPaginas(db, tabela, i)))
            (i.unique || i.constraint ? r.chavesInativas : r.inativos).push_back(i.name);
        else if (refazivel(i))
            r.unicos.push_back(i.name);
        else if (!i.unique && !i.constraint)
            r.planos.push_back(i.name);
    }
    for (const fb::IndexInfo& g : r.guardas)
        for (const fb::IndexInfo& i : r.todos)
            if (refazivel(i) && i.fields == g.fields && i.expression == g.expression &&
                !i.name.startsWith(QLatin1String(kGuarda)) &&
                std::find(r.guardados.begin(), r.guardados.end(), i.name) == r.guardados.end())
                r.guardados.push_back(i.name);
    return r;
}

// ---- The read

// How a step of the cleanup ended: done, stopped by the run, or at its
// bound.
enum class Leitura { Inteira, Parada, NoLimite };

// Runs trabalho (a read, or a commit that builds an index) on a thread of
// its own while this one asks continua every 0.2 s; a stop asked, or the
// bound reached (milliseconds; none when 0), cancels it in the engine, over
// and over until it ends (a cancel that reaches the engine before the
// statement has started is dropped). A refusal of the engine is passed on,
// but the cancel this asked for.
Leitura Cancelavel(fb::Database& db, const std::function<bool()>& continua, qint64 limite,
                   const std::function<void()>& trabalho) {
    auto feito = std::async(std::launch::async, trabalho);
    QElapsedTimer relogio;
    relogio.start();
    Leitura r = Leitura::Inteira;
    std::exception_ptr falha;
    // Asked every 0.2 s, and at the bound when that comes first.
    const auto espera = [&] {
        const qint64 resta = limite > 0 ? limite - relogio.elapsed() : 200;
        return std::chrono::milliseconds(std::clamp<qint64>(resta, 1, 200));
    };
    try {
        while (feito.wait_for(espera()) != std::future_status::ready) {
            if (continua && !continua())
                r = Leitura::Parada;
            else if (limite > 0 && relogio.elapsed() >= limite)
                r = Leitura::NoLimite;
            else
                continue;
            break;
        }
    } catch (...) {
        // continua failed: the work is stopped before that goes on.
        falha = std::current_exception();
    }
    const bool cancelada = falha || r != Leitura::Inteira;
    if (cancelada) {
        db.CancelRunning();
        while (feito.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) db.CancelRunning();
    }
    std::exception_ptr erro;
    try {
        feito.get();
        // Ended before the cancel reached it.
        if (cancelada && !falha) r = Leitura::Inteira;
    } catch (const fb::Error& e) {
        if (!cancelada || e.gdsCode() != fb::gds::cancelled) erro = std::current_exception();
    } catch (...) {
        erro = std::current_exception();
    }
    if (falha) std::rethrow_exception(falha);
    if (erro) std::rethrow_exception(erro);
    return r;
}

// A cancel asked while the engine was already ending what it stopped may
// reach the next statement of the attachment: that one is run again.
void SemCancelamento(const std::function<void()>& f) {
    try {
        f();
    } catch (const fb::Error& e) {
        if (e.gdsCode() != fb::gds::cancelled) throw;
        f();
    }
}

// Reads every row of the table once on t, which cleans what a dead run left
// of them as it goes. A fetch returns only at a live row, so a run of dead
// rows (a whole table a dead run alone wrote) is read in one call: the read
// is cancelled in the engine when the run stops it, which ends it at once.
// What it cleaned stays clean.
Leitura LeTabela(fb::Database& db, fb::Transaction& t, const QString& tabela, const std::function<bool()>& continua) {
    return Cancelavel(db, continua, 0, [&] {
        fb::Query q(db, &t);
        q.setSql(QStringLiteral("SELECT COUNT(*) FROM ") + Aspas(tabela.trimmed().toUpper()));
        q.Open();
        q.Close();
    });
}

// What a table is left with when its indexes may not be rebuilt: the
// dead run's rows stay where they are, passed over by the import (reading
// them through the indexes would take each out of every index one by one,
// longer than importing the table again), and cleaned by an import that may
// rebuild the indexes, one run with no other program attached.
const QString& Proxima() {
    static const QString t = QStringLiteral("será limpo na próxima importação feita sem outro programa conectado a "
                                            "este banco");
    return t;
}
QString NaoLida() {
    return QStringLiteral("não lida agora; o que a importação interrompida deixou nela ") + Proxima();
}

// ---- One table's cleanup, in its steps

// The steps of one table's cleanup on db, the state they share. Each index
// DDL is committed on its own, right after another look at who else is
// attached (one who came meanwhile leaves the rest of the table's indexes as
// they are), and the run is asked between every two steps and during each
// read and build: a stop cancels the step it meets, makes the plain indexes
// the read made inactive active again as far as the time of a stop allows
// (the next hold makes active what is left), and leaves every unique index
// to the next hold, whose twin still marks it.
class LimpezaDaTabela {
public:
    LimpezaDaTabela(fb::Database& db, const QString& tabela, bool ler, const QString& variavel,
                    const std::function<void(const QString&)>& diz, const std::function<bool()>& continua)
        : db_(db), t_(db), tabela_(tabela), ler_(ler), variavel_(variavel), diz_(diz), continua_(continua) {}

    // True when the table was really cleaned (or had nothing to make
    // active).
    bool Limpa(const QStringList& feitos);

private:
    fb::Error Recusa(const QString& porque) const;
    // The table reserved for protected read with the tables its references
    // join, without waiting; false when another writer holds one of them.
    bool Reserva();
    // Beside the open writer that kept the table from its reservation: no
    // read, the table owed.
    bool AoLadoDaGravacao();
    // Who else is attached decides what the cleanup may alter.
    void QuemMaisEstaConectado();
    // Asked right before each commit of an index DDL: true while no other
    // program is attached; otherwise what is pending is undone and said, and
    // no other index of the table is altered.
    bool SoEste(const QString& oQueFica);
    // Each unique index to rebuild given a twin, each committed on its own.
    void Guarda();
    // The plain indexes made inactive for the read.
    void Inativa();
    // The user may not alter the table: nothing altered stays, the table is
    // not read and its debt kept, and that is said.
    void SemPermissaoDeAlterar();
    void Le();
    // Every index of the table made inactive, or found so, active again.
    void Reativa();
    // Each unique index rebuilt under its twin, the twin's description given
    // in the same commit; the twins dropped after.
    void RefazSobGemeos();
    void RetiraGemeos(const QStringList& gemeos);

    // Asked between steps: false once the run has stopped.
    bool Segue();
    // Commits what is pending, cancelled when the run stops meanwhile; false
    // then, with what was pending undone.
    bool Efetiva(qint64 limite = 0);
    void Altera(const QString& sql) { db_.ExecuteImmediate(sql, &t_); }
    void Ativa(const QString& i) { Altera(QStringLiteral("ALTER INDEX ") + Aspas(i) + QStringLiteral(" ACTIVE")); }
    QString Guardiao(const QString& unico) const;

    fb::Database& db_;
    fb::Transaction t_;
    const QString tabela_;
    const bool ler_;
    const QString variavel_;
    // The tables the table's references join, read when it is reserved.
    QStringList parceiras_;
    // What a statement of another program that may run through the table's
    // indexes names (NomesQueUsam), asked once the table is reserved.
    QStringList usam_;
    const std::function<void(const QString&)>& diz_;
    const std::function<bool()>& continua_;
    IndicesDaTabela ind_;
    std::vector<QString> aInativar_, aRefazer_;
    // The plain ones this cleanup made inactive, and the unique ones it
    // rebuilt.
    std::vector<QString> inativados_;
    QStringList refeitos_;
    bool paga_ = false;
    bool parou_ = false;
    QElapsedTimer desdeAParada_;
    std::exception_ptr falha_;
};

fb::Error LimpezaDaTabela::Recusa(const QString& porque) const {
    QStringList nomes(ind_.chavesInativas.begin(), ind_.chavesInativas.end());
    return fb::Error(QStringLiteral("Importação recusada: ") +
                     (nomes.size() == 1 ? QStringLiteral("o índice único ") : QStringLiteral("os índices únicos ")) +
                     nomes.join(QStringLiteral(", ")) + QStringLiteral(" da tabela ") + tabela_ +
                     (nomes.size() == 1 ? QStringLiteral(" está inativo e não pode ser reativado")
                                        : QStringLiteral(" estão inativos e não podem ser reativados")) +
                     QStringLiteral(" agora, porque ") + porque + QStringLiteral(". Nada foi gravado."));
}

bool LimpezaDaTabela::Segue() {
    if (!parou_ && continua_ && !continua_()) {
        parou_ = true;
        desdeAParada_.start();
    }
    return !parou_;
}

bool LimpezaDaTabela::Efetiva(qint64 limite) {
    const std::function<bool()> segue = [this] { return Segue(); };
    const Leitura r = Cancelavel(db_, parou_ ? std::function<bool()>() : segue, limite, [this] { t_.CommitRetaining(); });
    if (r == Leitura::Inteira) return true;
    SemCancelamento([this] { t_.RollbackRetaining(); });
    return false;
}

bool LimpezaDaTabela::Limpa(const QStringList& feitos) {
    ind_ = Classifica(db_, tabela_, feitos, ler_);
    if (!ler_ && ind_.inativos.empty() && ind_.chavesInativas.empty() && ind_.guardas.empty()) return true;
    if (!Reserva()) return AoLadoDaGravacao();
    QuemMaisEstaConectado();
    try {
        // The read before the twins: what it takes out of the table it takes
        // out of the unique indexes alone (the plain ones are off, no twin is
        // there yet), each of which stays active and enforcing throughout;
        // the twins are then built over the live rows only.
        if (Segue()) Inativa();
        if (Segue()) Le();
        Reativa();
        if (Segue()) Guarda();
        if (Segue()) RefazSobGemeos();
        if (t_.InTransaction()) t_.Commit();
    } catch (...) {
        try {
            if (t_.InTransaction()) t_.Rollback();
        } catch (...) {
        }
        if (!falha_) falha_ = std::current_exception();
    }
    if (falha_) std::rethrow_exception(falha_);
    return paga_ && !parou_;
}

bool LimpezaDaTabela::Reserva() {
    // The rebuild waits for every transaction that has written the table to
    // end, and one kept with a retaining commit never does: the table is
    // reserved first, without waiting, and kept so until every index of it
    // is active again; no other writer comes in between. The tables its
    // references join are reserved with it.
    parceiras_ = Parceiras(db_, tabela_);
    t_.ProtectedRead = QStringList{tabela_} + parceiras_;
    try {
        t_.StartTransaction();
    } catch (const fb::Error& e) {
        if (!fb::HeldByAnother(e)) throw;
        return false;
    }
    return true;
}

bool LimpezaDaTabela::AoLadoDaGravacao() {
    // An import never writes a table whose unique key is not enforced.
    if (!ind_.chavesInativas.empty())
        throw Recusa(QStringLiteral("outro programa mantém uma gravação aberta nesta tabela ou nas que ela "
                                    "referencia. Feche-o e importe de novo"));
    QString texto = tabela_ + QStringLiteral(": outra gravação aberta nesta tabela ou nas que ela referencia; ");
    if (ler_) texto += NaoLida();
    if (!ind_.inativos.empty()) {
        QStringList nomes(ind_.inativos.begin(), ind_.inativos.end());
        texto += (ler_ ? QStringLiteral("; ") : QString()) +
                 QStringLiteral("índices inativos mantidos até a próxima importação: ") +
                 nomes.join(QStringLiteral(", "));
    }
    diz_(texto);
    return false;
}

// Who else is attached, in words: the programs by name, and what closing
// them lets the cleanup do.
QString OutroPrograma(const Outros& outros, fb::Transaction& t) {
    if (outros.quem == Quem::SemMonitoramento)
        return Rotinasfirebird::TextoSemMonitoramento() + QStringLiteral(" (pode haver outro programa conectado)");
    if (outros.quem == Quem::NaoVistos)
        return QStringLiteral("o usuário ") + UsuarioAtual(t) +
               QStringLiteral(" não vê as conexões dos outros programas a este banco");
    const bool um = outros.nomes.size() == 1;
    return (um ? QStringLiteral("outro programa conectado a este banco (")
               : QStringLiteral("outros programas conectados a este banco (")) +
           outros.nomes.join(QStringLiteral("; ")) +
           (um ? QStringLiteral("), que, fechado, deixa a limpeza refazer os índices")
               : QStringLiteral("), que, fechados, deixam a limpeza refazer os índices"));
}

void LimpezaDaTabela::QuemMaisEstaConectado() {
    // An index made inactive or rebuilt fails a look-up through it running
    // in another program ("index unexpectedly deleted"): while another
    // program connected to the database keeps a statement that may run
    // through the table's indexes the indexes stay as they are, the table is
    // not read, and the cleanup stays owed. A program merely attached keeps
    // none: the table is cleaned as with no other there.
    paga_ = ler_;
    if (!((ler_ && !(ind_.planos.empty() && ind_.unicos.empty())) || !ind_.guardas.empty())) return;
    usam_ = NomesQueUsam(db_, tabela_, parceiras_);
    const Outros outros = OutrasConexoes(db_, variavel_, usam_);
    if (outros == Quem::Nenhum) {
        if (ler_) {
            aInativar_ = ind_.planos;
            aRefazer_ = ind_.unicos;
        } else {
            aRefazer_ = ind_.guardados;
        }
    } else if (ler_) {
        paga_ = false;
        diz_(tabela_ + QStringLiteral(": ") + OutroPrograma(outros, t_) + QStringLiteral("; ") + NaoLida());
    }
}

bool LimpezaDaTabela::SoEste(const QString& oQueFica) {
    const Outros outros = OutrasConexoes(db_, variavel_, usam_);
    if (outros == Quem::Nenhum) return true;
    t_.RollbackRetaining();
    aInativar_.clear();
    aRefazer_.clear();
    paga_ = false;
    diz_(tabela_ + QStringLiteral(": ") + OutroPrograma(outros, t_) + QStringLiteral("; ") + oQueFica);
    return false;
}

QString LimpezaDaTabela::Guardiao(const QString& unico) const {
    // A twin a kill left guards the index it copies.
    if (std::find(ind_.guardados.begin(), ind_.guardados.end(), unico) != ind_.guardados.end()) {
        for (const fb::IndexInfo& i : ind_.todos)
            if (i.name == unico)
                for (const fb::IndexInfo& g : ind_.guardas)
                    if (g.fields == i.fields && g.expression == i.expression) return g.name;
    }
    return NomeDaGuarda(unico);
}

void LimpezaDaTabela::Guarda() {
    // A guard of each unique index to rebuild that has none yet (a
    // finished twin still in use serves as one).
    for (const QString& u : std::vector<QString>(aRefazer_)) {
        if (std::find(ind_.guardados.begin(), ind_.guardados.end(), u) != ind_.guardados.end()) continue;
        if (std::any_of(ind_.todos.begin(), ind_.todos.end(),
                        [&](const fb::IndexInfo& i) { return i.name == NomeDaGuarda(u); }))
            continue;
        if (!Segue()) return;
        bool feito = false;
        try {
            for (const fb::IndexInfo& i : ind_.todos) {
                if (i.name != u) continue;
                QStringList campos;
                for (const QString& c : i.fields) campos << Aspas(c);
                Altera(QStringLiteral("CREATE UNIQUE ") + (i.descending ? QStringLiteral("DESCENDING ") : QString()) +
                       QStringLiteral("INDEX ") + Aspas(NomeDaGuarda(u)) + QStringLiteral(" ON ") +
                       Aspas(tabela_.toUpper()) +
                       (i.expression.isEmpty()
                            ? QStringLiteral(" (") + campos.join(QStringLiteral(", ")) + QLatin1Char(')')
                            : QStringLiteral(" COMPUTED BY ") + i.expression));
                feito = true;
            }
        } catch (const fb::Error& e) {
            if (!SemPermissao(e)) throw;
            SemPermissaoDeAlterar();
            return;
        }
        if (!feito) continue;
        if (!SoEste(QStringLiteral("índices únicos não refeitos; o que ficou neles ") + Proxima())) return;
        // Stopped in its build: no twin, the index as it was.
        if (!Efetiva()) return;
    }
}

void LimpezaDaTabela::SemPermissaoDeAlterar() {
    // Nothing altered: what was done is undone with the transaction kept.
    t_.RollbackRetaining();
    aInativar_.clear();
    aRefazer_.clear();
    paga_ = false;
    diz_(tabela_ + QStringLiteral(": o usuário ") + UsuarioAtual(t_) + QStringLiteral(" não pode alterar esta tabela; ") +
         NaoLida());
}

void LimpezaDaTabela::Inativa() {
    if (aInativar_.empty()) return;
    try {
        for (const QString& i : aInativar_)
            Altera(QStringLiteral("ALTER INDEX ") + Aspas(i) + QStringLiteral(" INACTIVE"));
    } catch (const fb::Error& e) {
        if (!SemPermissao(e)) throw;
        SemPermissaoDeAlterar();
        return;
    }
    if (!SoEste(NaoLida())) return;
    if (Efetiva()) inativados_ = aInativar_;
}

void LimpezaDaTabela::Le() {
    // Only with the plain indexes off and the unique ones to be rebuilt:
    // otherwise the table stays owed, unread. It ends when the table does,
    // or when the run stops it; only a read to the end pays the table.
    if (!ler_ || !paga_) return;
    const std::function<bool()> segue = [this] { return Segue(); };
    try {
        if (LeTabela(db_, t_, tabela_, continua_ ? segue : std::function<bool()>()) != Leitura::Inteira)
            paga_ = false;
    } catch (...) {
        falha_ = std::current_exception();
    }
    if (falha_) paga_ = false;
}

void LimpezaDaTabela::Reativa() {
    // The unique keys found inactive first, then the plain indexes this
    // cleanup made inactive, then those found so; each made active in a
    // commit of its own, so that a stop undoes only the build it meets.
    struct AAtivar {
        QString indice;
        bool chave;
    };
    std::vector<AAtivar> aAtivar;
    for (const QString& i : ind_.chavesInativas) aAtivar.push_back({i, true});
    for (const QString& i : inativados_) aAtivar.push_back({i, false});
    for (const QString& i : ind_.inativos) aAtivar.push_back({i, false});
    QStringList mantidos;
    for (const AAtivar& a : aAtivar) {
        const QString& i = a.indice;
        // Cancelled when the run stops, and after a stop given only the time
        // it leaves: what stays inactive is made active by the next hold (an
        // inactive unique key found so refuses every import until then). Once
        // that time is spent no build is begun only to be cancelled.
        if (!mantidos.isEmpty() || (parou_ && desdeAParada_.elapsed() >= LimpezaImportacao::ReativaAposParada)) {
            mantidos << i;
            continue;
        }
        try {
            SemCancelamento([&] { Ativa(i); });
        } catch (const fb::Error& e) {
            if (!SemPermissao(e)) throw;
            if (a.chave)
                throw Recusa(QStringLiteral("o usuário ") + UsuarioAtual(t_) +
                             QStringLiteral(" não pode alterar esta tabela. Importe com o usuário dono do "
                                            "banco de dados"));
            diz_(tabela_ + QStringLiteral(": o usuário ") + UsuarioAtual(t_) +
                 QStringLiteral(" não pode alterar esta tabela; índice inativo mantido: ") + i);
            continue;
        }
        const qint64 resta = LimpezaImportacao::ReativaAposParada - desdeAParada_.elapsed();
        if (!Efetiva(parou_ ? std::max<qint64>(1, resta) : 0)) mantidos << i;
    }
    if (mantidos.isEmpty()) return;
    diz_(tabela_ + QStringLiteral(": limpeza cancelada; índices inativos mantidos até a próxima importação: ") +
         mantidos.join(QStringLiteral(", ")));
}

void LimpezaDaTabela::RefazSobGemeos() {
    // The unique ones, each under its guard committed before; its twin's
    // description, committed with the rebuild, says a twin found later is
    // only left to drop, never a rebuild to redo.
    if (falha_) return;
    QStringList gemeos;
    for (const QString& u : std::vector<QString>(aRefazer_)) {
        if (!Segue()) return;
        const QString g = Guardiao(u);
        Ativa(u);
        Altera(QStringLiteral("COMMENT ON INDEX ") + Aspas(g) + QStringLiteral(" IS 'refeito'"));
        QStringList deixados;
        for (const QString& r : aRefazer_)
            if (!refeitos_.contains(r)) deixados << r;
        if (!SoEste(QStringLiteral("índices únicos não refeitos: ") + deixados.join(QStringLiteral(", ")) +
                    QStringLiteral("; o que ficou neles ") + Proxima()))
            return;
        // Stopped in its rebuild: the index may be left empty, its twin,
        // whole, enforcing the key until the next hold rebuilds it.
        if (!Efetiva()) return;
        refeitos_ << u;
        gemeos << g;
    }
    // Every rebuild done: a twin no unique index of the table copies any
    // more is only dropped.
    for (const fb::IndexInfo& g : ind_.guardas)
        if (!gemeos.contains(g.name)) gemeos << g.name;
    RetiraGemeos(gemeos);
}

void LimpezaDaTabela::RetiraGemeos(const QStringList& sobram) {
    if (sobram.isEmpty()) return;
    const auto deixa = [&](const QString& porque) {
        diz_(tabela_ + QStringLiteral(": índices refeitos; ") +
             (sobram.size() == 1 ? QStringLiteral("o índice gêmeo ") : QStringLiteral("os índices gêmeos ")) +
             sobram.join(QStringLiteral(", ")) + QStringLiteral(", ") + porque +
             (sobram.size() == 1 ? QStringLiteral(", será retirado na próxima importação")
                                 : QStringLiteral(", serão retirados na próxima importação")));
    };
    // A twin dropped fails a look-up through it in another program.
    if (OutrasConexoes(db_, variavel_, usam_) != Quem::Nenhum) {
        deixa(QStringLiteral("com outro programa conectado a este banco"));
        return;
    }
    // A twin another connection still has in use (a query of this
    // program open on the table) stays: it holds every row and
    // enforces the same key, and the next hold drops it.
    try {
        for (const QString& g : sobram) Altera(QStringLiteral("DROP INDEX ") + Aspas(g));
        t_.CommitRetaining();
    } catch (const fb::Error& e) {
        if (!fb::HeldByAnother(e) && !e.message().contains(QLatin1String("is in use"))) throw;
        t_.RollbackRetaining();
        deixa(QStringLiteral("em uso por outra conexão"));
    }
}

}  // namespace

// ---- The cleanup of the tables

void CriaTabelaDaReserva(fb::Database& db, const char* tabela, const QString& colunas, const QString& chave) {
    // Whether it is there, and granted to every user that may import.
    bool existe = false, concedida = false;
    Rotinasfirebird::EmTransacaoPropria(db, [&](fb::Transaction& t) {
        fb::Query q(db, &t);
        q.setSql(QStringLiteral("SELECT (SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = :T), "
                                "(SELECT COUNT(*) FROM RDB$USER_PRIVILEGES WHERE RDB$USER = 'PUBLIC' AND "
                                "RDB$RELATION_NAME = :T AND RDB$PRIVILEGE = 'I') FROM RDB$DATABASE"));
        q.ParamByName(QStringLiteral("T")).value = fb::Value(QString::fromLatin1(tabela));
        q.Open();
        existe = q.Fields(0).AsInteger() > 0;
        concedida = q.Fields(1).AsInteger() > 0;
        q.Close();
    });
    if (concedida) return;
    if (!existe) {
        fb::Transaction t(db);
        try {
            t.StartTransaction();
            db.ExecuteImmediate(QStringLiteral("CREATE TABLE ") + QLatin1String(tabela) + QStringLiteral(" (") +
                                    colunas + QStringLiteral(", CONSTRAINT PK_") + QLatin1String(tabela) +
                                    QStringLiteral(" PRIMARY KEY (") + chave + QStringLiteral("))"),
                                &t);
            t.Commit();
        } catch (const fb::Error&) {
            // Another program may have made it at the same moment.
            try {
                if (t.InTransaction()) t.Rollback();
            } catch (...) {
            }
            if (!fb::catalog::TableExists(db, QLatin1String(tabela))) throw;
        }
    }
    // Every user that imports takes the hold, whoever made the table; one
    // who may not grant it (a table an older program made) leaves that to
    // the owner's next hold.
    try {
        Rotinasfirebird::EmTransacaoPropria(db, [&](fb::Transaction& t) {
            db.ExecuteImmediate(QStringLiteral("GRANT ALL ON ") + QLatin1String(tabela) + QStringLiteral(" TO PUBLIC"),
                                &t);
        });
    } catch (const fb::Error&) {
    }
}

LimpezaImportacao::LimpezaImportacao(const fb::ConnectParams& destino, const QString& armazem,
                                     const QString& variavel, QStringList& avisos)
    : destino_(destino), armazem_(armazem), variavel_(variavel), avisos_(avisos) {}

LimpezaImportacao::~LimpezaImportacao() { FechaConexao(); }

fb::Database& LimpezaImportacao::Conexao() {
    if (!conexao_) {
        // Of a cache small enough for a stop to be heard at once in an index
        // build. This program's own: the others' count leaves it out, as it
        // does the hold's.
        fb::ConnectParams p = destino_;
        p.pageBuffers = PaginasDaLimpeza;
        auto db = std::make_unique<fb::Database>(p);
        db->Open();
        conexao_ = std::move(db);
    }
    return *conexao_;
}

void LimpezaImportacao::FechaConexao() {
    if (!conexao_) return;
    try {
        if (conexao_->Connected()) conexao_->Close();
    } catch (...) {
    }
    conexao_.reset();
}

bool LimpezaImportacao::LimpaTabela(fb::Database& reserva, const QString& tabela, bool ler,
                                    const std::function<void(const QString&)>& aviso,
                                    const std::function<bool()>& continua) {
    // A read goes on the attachment with the large cache; making an index
    // active again needs none.
    fb::Database& db = ler ? Conexao() : reserva;
    const QStringList feitos = GemeosFeitos(db, tabela);
    RetiraGemeosFeitos(db, tabela, feitos);
    const std::function<void(const QString&)> diz = [&](const QString& texto) {
        avisos_ << texto;
        if (aviso) aviso(texto);
    };
    LimpezaDaTabela passos(db, tabela, ler, variavel_, diz, continua);
    return passos.Limpa(feitos);
}

// ---- The debt

void LimpezaImportacao::CriaTabelaDevida(fb::Database& db) {
    CriaTabelaDaReserva(db, TabelaDevida,
                        QStringLiteral("ARMAZEM VARCHAR(60) NOT NULL, TABELA VARCHAR(63) NOT NULL, DESCRICAO "
                                       "VARCHAR(250), INICIO TIMESTAMP"),
                        QStringLiteral("ARMAZEM, TABELA"));
}

LimpezaImportacao::Devida LimpezaImportacao::LeDevidas(fb::Database& reserva, fb::Transaction& t) {
    Devida r;
    // What an earlier holder could not clean, table by table.
    if (!fb::catalog::TableExists(reserva, QLatin1String(TabelaDevida))) return r;
    fb::Query q(reserva, &t);
    q.setSql(QStringLiteral("SELECT TRIM(TABELA), DESCRICAO, INICIO FROM ") + QLatin1String(TabelaDevida) +
             QStringLiteral(" WHERE ARMAZEM = :ARMAZEM ORDER BY INICIO"));
    q.ParamByName(QStringLiteral("ARMAZEM")).value = fb::Value(armazem_);
    q.Open();
    bool primeira = true;
    for (; !q.Eof(); q.Next()) {
        devidas_.insert(q.Fields(0).AsString().toUpper());
        if (primeira) r = {q.Fields(1).AsString().trimmed(), q.Fields(2).AsDateTime()};
        primeira = false;
    }
    q.Close();
    return r;
}

QStringList LimpezaImportacao::Devidas() const {
    QStringList r(devidas_.begin(), devidas_.end());
    r.sort();
    return r;
}

void LimpezaImportacao::AnotaDevidas(fb::Database& reserva, const QStringList& tabelas, Morta& morta) {
    // The tables still owed and this holder's mark in one transaction: a
    // kill in between leaves the dead run's mark, never neither.
    Rotinasfirebird::EmTransacaoPropria(reserva, [&](fb::Transaction& t) {
        if (!tabelas.isEmpty()) {
            fb::Query q(reserva, &t);
            q.setSql(QStringLiteral("UPDATE OR INSERT INTO ") + QLatin1String(TabelaDevida) +
                     QStringLiteral(" (ARMAZEM, TABELA, DESCRICAO, INICIO) VALUES (:ARMAZEM, :TABELA, :DESCRICAO, "
                                    ":INICIO) MATCHING (ARMAZEM, TABELA)"));
            for (const QString& tabela : tabelas) {
                q.ParamByName(QStringLiteral("ARMAZEM")).value = fb::Value(armazem_);
                q.ParamByName(QStringLiteral("TABELA")).value = fb::Value(tabela.left(63));
                q.ParamByName(QStringLiteral("DESCRICAO")).value = fb::Value(morta.descricao.left(250));
                q.ParamByName(QStringLiteral("INICIO")).value =
                    morta.inicio.isValid() ? fb::Value(morta.inicio) : fb::Value();
                q.ExecSQL();
            }
            q.Close();
        }
        morta.escreve(t);
    });
    morta.assumida = true;
}

void LimpezaImportacao::Paga(fb::Database& reserva, const QString& tabela) {
    devidas_.remove(tabela.trimmed().toUpper());
    if (!fb::catalog::TableExists(reserva, QLatin1String(TabelaDevida))) return;
    Rotinasfirebird::EmTransacaoPropria(reserva, [&](fb::Transaction& t) {
        fb::Query q(reserva, &t);
        q.setSql(QStringLiteral("DELETE FROM ") + QLatin1String(TabelaDevida) +
                 QStringLiteral(" WHERE ARMAZEM = :ARMAZEM AND TABELA = :TABELA"));
        q.ParamByName(QStringLiteral("ARMAZEM")).value = fb::Value(armazem_);
        q.ParamByName(QStringLiteral("TABELA")).value = fb::Value(tabela.trimmed().toUpper().left(63));
        q.ExecSQL();
        q.Close();
    });
}

// ---- The tables in turn

bool LimpezaImportacao::Limpa(fb::Database& reserva, const QStringList& tabelas, const std::function<bool()>& continua,
                              const std::function<void(const QString&)>& aviso, Morta* morta) {
    // The cleanup's attachment, and its cache, go when the cleanup ends.
    struct AoSair {
        LimpezaImportacao& l;
        ~AoSair() { l.FechaConexao(); }
    } aoSair{*this};
    // A dead run's mark owes every table given; a table is paid only when
    // it is really cleaned.
    if (morta)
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
            if (fb::catalog::TableExists(reserva, tabela)) LimpaTabela(reserva, tabela, false, aviso);
            continue;
        }
        const bool limpa = !fb::catalog::TableExists(reserva, tabela) ||
                           LimpaTabela(reserva, tabela, true, aviso, continua ? segue : std::function<bool()>());
        // Stopped in its read: owed.
        if (parou) return false;
        if (limpa) Paga(reserva, tabela);
    }
    // Asked once more after the last table: a "Cancela" pressed while it was
    // cleaned (a single table, a cleanup on another thread, a window kept
    // from its events meanwhile) still stops the import before it writes.
    if (!segue()) return false;
    // Done: the dead run's mark gives way to this holder's, the tables not
    // cleaned written down as owed with it. A cleanup stopped or refused
    // leaves the mark as it was, owing every table.
    if (morta) {
        QStringList devidas;
        for (const QString& tabela : tabelas)
            if (devidas_.contains(tabela.trimmed().toUpper()) && !devidas.contains(tabela.trimmed().toUpper()))
                devidas << tabela.trimmed().toUpper();
        try {
            AnotaDevidas(reserva, devidas, *morta);
        } catch (const fb::Error&) {
            // No table of debts here: the dead run's mark stays, owing all.
            if (!devidas.isEmpty()) return true;
            throw;
        }
    }
    return true;
}

void LimpezaImportacao::ReativaInativos(fb::Database& reserva, const QStringList& tabelas,
                                        const std::function<void(const QString&)>& aviso, const QString& inicio) {
    // One look at the catalogue finds the tables with an inactive index;
    // only those are taken up, in the order given.
    const QSet<QString> comInativo = TabelasComIndiceInativo(reserva);
    bool dito = false;
    for (const QString& tabela : tabelas) {
        if (!comInativo.contains(tabela.trimmed().toUpper())) continue;
        if (!dito && aviso) aviso(inicio);
        dito = true;
        LimpaTabela(reserva, tabela, false, aviso);
    }
}
