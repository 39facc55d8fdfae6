#pragma once

#include "fb/Error.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Firebird {
class IAttachment;
class ITransaction;
}  // namespace Firebird

namespace fb {

class Database;
class Query;

struct ConnectParams {
    // A local file path (embedded engine) or "host:path" / "host/port:path"
    // (a Firebird server).
    QString databaseName;
    QString user = QStringLiteral("SYSDBA");
    QString password;
    QString role;
    // Code page of every text that crosses the connection.
    QString connectionCharset = QStringLiteral("WIN1252");
    // Used only when the database is created.
    int pageSize = 4096;
    int dialect = 3;
    QString defaultCharset = QStringLiteral("WIN1252");
    QString defaultCollation;  // e.g. WIN_PTBR; empty keeps the charset's own
    // Applied to the file when attaching: -1 leaves it as it is, 0 turns
    // forced writes off, 1 turns them on.
    int forcedWrites = -1;
    // Pages of the attachment's own page cache; 0 leaves the file's or the
    // server's default (a few hundred pages an attachment in the
    // server's classic modes).
    int pageBuffers = 0;
    // Reads of this attachment pass over the record versions of ended
    // transactions (a killed program's rows) without cleaning them: their
    // cleanup, which takes each one out of every index of its table, is
    // left to a later reader.
    bool noGarbageCollect = false;
};

// A statement refused for what another transaction holds (a row it
// changed) or may hold: a duplicate key, which is also the engine's word
// when the statement gave up waiting for another transaction that stored
// that key and has not ended.
struct LockWait {
    const Error& error;
    // The refusal is of a duplicate key: a wait only while another
    // transaction keeps a write on its table.
    bool duplicateKey = false;
    // The table the refusal names (upper case), empty when it names none;
    // and the unique index a duplicate key was refused by, when it names one.
    QString table;
    QString index;
    // The transaction the refusal names, 0 when it names none.
    qint64 otherTransaction = 0;
    // How many times the statement has been run so far (1 on the first refusal).
    int tries = 1;
    // Milliseconds the refused run of the statement lasted: at most about
    // the lock time-out (the engine ends a wait on its own second's tick, so
    // a wait may end sooner), next to nothing for a refusal met at once.
    qint64 milliseconds = 0;
    // The statement was run again after a wait and stopped there by
    // Database::CancelRunning: the wait was called off.
    bool cancelled = false;
};

// What a refusal says of a wait behind it; none for a refusal of another kind.
std::optional<LockWait> LockWaitOf(const Error& e);

// One transaction of a connection: read committed, record version, wait.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void StartTransaction();
    void Commit();
    void CommitRetaining();
    void Rollback();
    void RollbackRetaining();
    bool InTransaction() const { return handle_ != nullptr; }
    // Starts the transaction when it is not running.
    void EnsureStarted();

    // Seconds a statement of this transaction waits for a lock another
    // connection holds before it fails; 0 waits as long as it takes, a
    // negative number not at all. Read when the transaction starts.
    int LockTimeout = 0;
    // Tables reserved for protected read when the transaction starts: no
    // other transaction writes them until it ends, and it starts without
    // waiting, or fails at once with a lock conflict while another
    // transaction that has written one of them (committed with retain too)
    // has not ended.
    QStringList ProtectedRead;
    // Tables reserved for protected write when the transaction starts: this
    // transaction alone writes them until it ends (others still read), and
    // it starts as a protected read does, without waiting.
    QStringList ProtectedWrite;
    // Asked when a statement of this transaction gives up waiting, after
    // LockTimeout seconds, for what another transaction holds, or is refused
    // a duplicate key (see LockWait): true runs the statement again (the
    // engine undid the try), false passes the refusal on; it may raise
    // instead. Unset (or with no LockTimeout), every refusal is
    // passed on. Heard by the statements that write: commands, immediate
    // statements and queries that open no cursor.
    std::function<bool(const LockWait&)> OnLockWait;
    // Told when a statement that OnLockWait ran again has ended, run or
    // failed (a refusal passed on, an error of another kind).
    std::function<void()> AfterLockWait;
    // Runs a statement of this transaction under OnLockWait.
    void RunWaiting(const std::function<void()>& statement);

    Database& database() const { return db_; }
    Firebird::ITransaction* handle();

private:
    friend class Database;
    void forget();  // the connection went away
    Database& db_;
    Firebird::ITransaction* handle_ = nullptr;
};

// A connection to one database file, with its default transaction.
class Database {
public:
    Database();
    explicit Database(const ConnectParams& params);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void setParams(const ConnectParams& params);
    const ConnectParams& params() const { return params_; }
    ConnectParams& params() { return params_; }

    // Attaches to an existing database. Never creates one: a missing file,
    // a folder, a file that is not a database, a refused login each raise an
    // Error whose message names the database.
    void Open();
    // Creates the database file (page size, dialect, default charset and
    // collation from the parameters) and leaves it attached. Raises when the
    // file already exists.
    void Create();
    // Commits the work of every running transaction of the connection
    // (queries fetch their rows first, as a commit makes them), releases
    // the statements and detaches. A failed commit is rolled back and its
    // error raised after the connection is closed.
    void Close();
    bool Connected() const { return att_ != nullptr; }

    Transaction& DefaultTransaction() { return *tx_; }

    // Frees the prepared statement of every query of this connection that is
    // not open. The engine refuses to drop or alter a table while a statement
    // of the same connection is still prepared on it; a query whose
    // statement was freed prepares it again at its next run.
    void ReleaseIdleStatements();

    // Runs one statement without parameters or result in the given (or the
    // default) transaction, starting it when needed.
    void ExecuteImmediate(const QString& sql, Transaction* tr = nullptr);

    // Asks the engine, from any thread, to stop what this attachment runs
    // now: that statement fails with gds::cancelled, nothing else ends. Asked
    // while nothing runs (or unconnected), it does nothing.
    void CancelRunning();

    // True when the name addresses a server ("host:path", not "C:\..." nor
    // a plain local path).
    static bool IsRemoteName(const QString& name);
    // The path part of a database name (the local path itself, or what
    // follows "host:").
    static QString FilePart(const QString& name);
    // True when a failed attach to `name` means that its file does not
    // exist: for a local path, nothing is there; on a server, only its own
    // answer tells (an I/O error opening a file the system cannot find).
    static bool FileMissing(const QString& name, const Error* attachError);
    bool IsRemote() const { return IsRemoteName(params_.databaseName); }

    // The network protocol of this attachment as the server reports it
    // (empty for the embedded engine, "TCPv4" over TCP).
    QString NetworkProtocol();

    Firebird::IAttachment* attachment() const { return att_; }
    // The connections this object has made so far: a statement prepared on
    // an earlier one is no longer valid, even where the new connection's
    // handle sits at the address the old one had.
    quint64 Attachments() const { return attachments_; }

    // Statements run on this connection since it was made (each open or
    // execution of a query or prepared command, each immediate statement),
    // for the benchmarks that count a routine's round trips.
    quint64 StatementsRun() const { return statementsRun_; }

private:
    friend class Query;
    friend class Transaction;
    friend class BoundCommand;
    void registerQuery(Query* q);
    void unregisterQuery(Query* q);
    void transactionEnding(const Transaction* tr);
    void connect(bool create);

    ConnectParams params_;
    Firebird::IAttachment* att_ = nullptr;
    // Declared before tx_: the default transaction registers itself here.
    std::vector<Query*> queries_;
    std::vector<Transaction*> transactions_;
    std::unique_ptr<Transaction> tx_;
    quint64 statementsRun_ = 0;
    quint64 attachments_ = 0;
};

}  // namespace fb
