#include "fb/Presence.h"

#include "fb/Database.h"
#include "fb/Error.h"
#include "fb/Query.h"

#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include <unistd.h>

namespace fb::presence {

namespace {

// The monitoring tables' column of a name.
constexpr int kNomeMonitorado = 255;

// A text the row holds whatever the connection's code page: what is not
// plain ASCII is kept as "?".
QString Ascii(const QString& texto, int tamanho) {
    QString r = texto.left(tamanho);
    for (QChar& c : r)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e) c = QLatin1Char('?');
    return r;
}

QString Programa() {
    static const QString p = Ascii(QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).fileName(), 250);
    return p;
}

QString Maquina() {
    static const QString m = Ascii(QSysInfo::machineHostName(), 250);
    return m;
}

// A row another transaction keeps locked, at once or after the wait.
constexpr long kLockTimeout = 335544510;
bool Ocupada(const Error& e) {
    return e.gdsCode() == gds::lock_conflict || e.gdsCode() == gds::deadlock || e.gdsCode() == kLockTimeout;
}

bool TemTabela(Database& db) {
    Transaction t(db);
    t.StartTransaction();
    Query q(db, &t);
    q.setSql(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = :T"));
    q.ParamByName(QStringLiteral("T")).value = Value(QString::fromLatin1(Table));
    q.Open();
    const bool r = q.Fields(0).AsInteger() > 0;
    q.Close();
    t.Commit();
    return r;
}

// Made by the first connection that finds it missing (another may make it
// at the same moment), granted to every user, who each keep a row.
void CriaTabela(Database& db) {
    if (TemTabela(db)) return;
    try {
        Transaction t(db);
        t.StartTransaction();
        db.ExecuteImmediate(QStringLiteral("CREATE TABLE ") + QLatin1String(Table) +
                                QStringLiteral(" (CONEXAO BIGINT NOT NULL, PROCESSO BIGINT, PROGRAMA VARCHAR(250), "
                                               "MAQUINA VARCHAR(250), INICIO TIMESTAMP, CONSTRAINT PK_") +
                                QLatin1String(Table) + QStringLiteral(" PRIMARY KEY (CONEXAO))"),
                            &t);
        t.Commit();
    } catch (const Error&) {
        if (!TemTabela(db)) throw;
        return;
    }
    try {
        Transaction t(db);
        t.StartTransaction();
        db.ExecuteImmediate(QStringLiteral("GRANT ALL ON ") + QLatin1String(Table) + QStringLiteral(" TO PUBLIC"), &t);
        t.Commit();
    } catch (const Error&) {
    }
}

}  // namespace

bool Unmonitored(const QString& databaseName) {
    QString caminho = Database::FilePart(databaseName);
    if (!Database::IsRemoteName(databaseName)) {
        // A file not made yet is named by its folder's real path.
        const QFileInfo fi(caminho);
        QString real = fi.canonicalFilePath();
        if (real.isEmpty()) {
            const QString pasta = QFileInfo(fi.absolutePath()).canonicalFilePath();
            real = pasta.isEmpty() ? fi.absoluteFilePath() : pasta + QLatin1Char('/') + fi.fileName();
        }
        caminho = real;
        return caminho.toLocal8Bit().size() > kNomeMonitorado;
    }
    return caminho.toUtf8().size() > kNomeMonitorado;
}

namespace {

// The transaction each connection keeps its row locked in, by connection.
std::mutex& Trava() {
    static std::mutex m;
    return m;
}
std::map<const Database*, std::unique_ptr<Transaction>>& Fichas() {
    static std::map<const Database*, std::unique_ptr<Transaction>> f;
    return f;
}

// A row committed and then locked in fica: one another connection's look
// took for a dead program's and took away between the two is written again.
bool Registra(Database& db, Transaction& fica) {
    CriaTabela(db);
    for (int vez = 0; vez < 3; ++vez) {
        {
            Transaction t(db);
            t.StartTransaction();
            Query q(db, &t);
            q.setSql(QStringLiteral("UPDATE OR INSERT INTO ") + QLatin1String(Table) +
                     QStringLiteral(" (CONEXAO, PROCESSO, PROGRAMA, MAQUINA, INICIO) VALUES (CURRENT_CONNECTION, "
                                    ":PROCESSO, :PROGRAMA, :MAQUINA, CURRENT_TIMESTAMP) MATCHING (CONEXAO)"));
            q.ParamByName(QStringLiteral("PROCESSO")).value = Value(qint64(::getpid()));
            q.ParamByName(QStringLiteral("PROGRAMA")).value = Value(Programa());
            q.ParamByName(QStringLiteral("MAQUINA")).value = Value(Maquina());
            q.ExecSQL();
            q.Close();
            t.Commit();
        }
        try {
            fica.EnsureStarted();
            Query q(db, &fica);
            q.setSql(QStringLiteral("UPDATE ") + QLatin1String(Table) +
                     QStringLiteral(" SET PROCESSO = PROCESSO WHERE CONEXAO = CURRENT_CONNECTION"));
            const int linhas = q.ExecSQL();
            q.Close();
            if (linhas == 1) return true;
        } catch (const Error& e) {
            if (!Ocupada(e)) throw;
        }
        fica.Rollback();
    }
    return false;
}

}  // namespace

bool Holds(Database& db) {
    std::lock_guard<std::mutex> g(Trava());
    const auto i = Fichas().find(&db);
    return i != Fichas().end() && i->second->InTransaction();
}

namespace detail {

void Register(Database& db) {
    // A connection that cannot keep a row (a read-only file, a user who may
    // not write the table) is attached all the same, and keeps none.
    auto fica = std::make_unique<Transaction>(db);
    try {
        if (!Registra(db, *fica)) return;
    } catch (const Error&) {
        return;
    }
    std::lock_guard<std::mutex> g(Trava());
    Fichas()[&db] = std::move(fica);
}

void Withdraw(Database& db) {
    std::unique_ptr<Transaction> fica;
    {
        std::lock_guard<std::mutex> g(Trava());
        const auto i = Fichas().find(&db);
        if (i == Fichas().end()) return;
        fica = std::move(i->second);
        Fichas().erase(i);
    }
    if (!db.Connected() || !fica->InTransaction()) return;
    try {
        Query q(db, fica.get());
        q.setSql(QStringLiteral("DELETE FROM ") + QLatin1String(Table) +
                 QStringLiteral(" WHERE CONEXAO = CURRENT_CONNECTION"));
        q.ExecSQL();
        q.Close();
        fica->Commit();
    } catch (const Error&) {
        // The row stays unlocked: the next look takes it for a dead one.
    }
}

}  // namespace detail

std::optional<QStringList> Others(Database& db) {
    if (!Holds(db)) return std::nullopt;
    QStringList r;
    try {
        // A row still locked after a wait of a second is a connection
        // alive. A program that died leaves its lock to the engine until a
        // wait for it finds its owner gone, which takes that lock away: not
        // asked without waiting.
        Transaction t(db);
        t.LockTimeout = 1;
        t.StartTransaction();
        struct Linha {
            qint64 conexao, processo;
            QString programa, maquina;
        };
        std::vector<Linha> linhas;
        {
            Query q(db, &t);
            q.setSql(QStringLiteral("SELECT CONEXAO, PROCESSO, TRIM(PROGRAMA), TRIM(MAQUINA) FROM ") +
                     QLatin1String(Table) + QStringLiteral(" WHERE CONEXAO <> CURRENT_CONNECTION ORDER BY CONEXAO"));
            q.Open();
            for (; !q.Eof(); q.Next())
                linhas.push_back({q.Fields(0).AsInt64(), q.Fields(1).AsInt64(), q.Fields(2).AsString(),
                                  q.Fields(3).AsString()});
            q.Close();
        }
        Query toca(db, &t);
        toca.setSql(QStringLiteral("UPDATE ") + QLatin1String(Table) +
                    QStringLiteral(" SET PROCESSO = PROCESSO WHERE CONEXAO = :C"));
        Query retira(db, &t);
        retira.setSql(QStringLiteral("DELETE FROM ") + QLatin1String(Table) + QStringLiteral(" WHERE CONEXAO = :C"));
        for (const Linha& l : linhas) {
            // This process's own connections are alive while it asks.
            if (l.processo == qint64(::getpid()) && l.maquina == Maquina()) continue;
            try {
                toca.ParamByName(QStringLiteral("C")).value = Value(l.conexao);
                toca.ExecSQL();
            } catch (const Error& e) {
                if (!Ocupada(e)) throw;
                QString nome = (l.programa.isEmpty() ? QStringLiteral("programa sem nome") : l.programa) +
                               QStringLiteral(", processo ") + QString::number(l.processo);
                if (l.maquina != Maquina() && !l.maquina.isEmpty())
                    nome += QStringLiteral(", na máquina ") + l.maquina;
                if (!r.contains(nome)) r << nome;
                continue;
            }
            retira.ParamByName(QStringLiteral("C")).value = Value(l.conexao);
            retira.ExecSQL();
        }
        toca.Close();
        retira.Close();
        t.Commit();
    } catch (const Error&) {
        return std::nullopt;
    }
    return r;
}

}  // namespace fb::presence
