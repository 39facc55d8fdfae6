/*
 * Manages connections to a Firebird database and the transactions that run on them. A Database
 * holds one attachment, a default transaction, and plain pointers to the transactions and queries
 * that registered with it; it uses those lists to end work and release statements in the right
 * order when it closes. A Transaction starts by itself when its handle is first asked for, and
 * RunWaiting repeats a statement that ran into another transaction's lock for as long as the
 * OnLockWait handler agrees. Failures of the client library arrive as FbException and are turned
 * into Error by detail::rethrow.
 */
#include "fb/Database.h"

#include "fb/Api.h"
#include "fb/Query.h"
#include "fb/ReadOnly.h"
#include "fb/Unencodable.h"
#include "text/Cp1252.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>

#include <algorithm>
#include <mutex>
#include <unordered_set>
#include <optional>

#include <unistd.h>

using namespace Firebird;

namespace fb {

using detail::Status;

// ---------------------------------------------------------------- Transaction

namespace {

// The transactions made read-only (few: those of the programs that only read).
std::mutex readOnlyLock;
// Built at its first use. SetReadOnly and IsReadOnly both hold readOnlyLock while they touch it,
// and any new user must do the same.
std::unordered_set<const Transaction*>& readOnlySet() {
    static std::unordered_set<const Transaction*> s;
    return s;
}

}  // namespace

// Takes effect at the next start: StartTransaction looks at the set when it builds its options, so
// a transaction already running keeps the mode it has.
void SetReadOnly(Transaction& tr, bool on) {
    const std::lock_guard<std::mutex> guard(readOnlyLock);
    if (on) readOnlySet().insert(&tr);
    else readOnlySet().erase(&tr);
}

bool IsReadOnly(const Transaction& tr) {
    const std::lock_guard<std::mutex> guard(readOnlyLock);
    return readOnlySet().count(&tr) > 0;
}

// Registers with the database, so that Close can find and end this transaction.
Transaction::Transaction(Database& db) : db_(db) { db_.transactions_.push_back(this); }

// Work still open here is rolled back, while Database::Close commits it. The entry in the
// read-only set is keyed by address and must go too, or a later Transaction at the same address
// would inherit it. Errors are swallowed because a destructor must not throw.
Transaction::~Transaction() {
    SetReadOnly(*this, false);
    if (handle_) {
        try {
            Rollback();
        } catch (...) {
        }
    }
    auto& v = db_.transactions_;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

// Lets go of the engine's object without ending the transaction in an orderly way; the last resort
// when a rollback has failed. With handle_ null, the next handle() starts a new transaction.
void Transaction::forget() {
    if (handle_) handle_->release();
    handle_ = nullptr;
}

// The pointer stays owned by this object and changes after a commit or rollback, so ask for it
// each time and do not keep it.
ITransaction* Transaction::handle() {
    EnsureStarted();
    return handle_;
}

void Transaction::EnsureStarted() {
    if (!handle_) StartTransaction();
}

// Raises when a transaction is already running; EnsureStarted is the variant that accepts one.
void Transaction::StartTransaction() {
    if (handle_) throw Error(QStringLiteral("A transação já está ativa"));
    if (!db_.Connected()) throw Error(QStringLiteral("Banco de dados não conectado: ") + db_.params().databaseName);
    Status st;
    try {
        IXpbBuilder* tpb = detail::util()->getXpbBuilder(&st, IXpbBuilder::TPB, nullptr, 0);
        tpb->insertTag(&st, IsReadOnly(*this) ? isc_tpb_read : isc_tpb_write);
        tpb->insertTag(&st, isc_tpb_read_committed);
        // With record versions, a read returns the last committed version of a row that somebody
        // else is changing, and does not stop at the pending one.
        tpb->insertTag(&st, isc_tpb_rec_version);
        // Without table reservations, LockTimeout chooses how a conflict behaves: 10 waits up to
        // 10 seconds, 0 waits without limit, and -1 fails at once. Any reservation means no
        // waiting, whatever LockTimeout says.
        if (ProtectedRead.isEmpty() && ProtectedWrite.isEmpty() && LockTimeout >= 0) {
            tpb->insertTag(&st, isc_tpb_wait);
            if (LockTimeout > 0) tpb->insertInt(&st, isc_tpb_lock_timeout, LockTimeout);
        } else {
            tpb->insertTag(&st, isc_tpb_nowait);
            for (const QString& tabela : ProtectedRead) {
                // The tag for the lock mode applies to the table named just before it, so the two
                // must stay together in this order.
                tpb->insertString(&st, isc_tpb_lock_read, tabela.toUpper().toUtf8().constData());
                tpb->insertTag(&st, isc_tpb_protected);
            }
            for (const QString& tabela : ProtectedWrite) {
                tpb->insertString(&st, isc_tpb_lock_write, tabela.toUpper().toUtf8().constData());
                tpb->insertTag(&st, isc_tpb_protected);
            }
        }
        try {
            handle_ = db_.att_->startTransaction(&st, tpb->getBufferLength(&st), tpb->getBuffer(&st));
        } catch (...) {
            // The builder must be disposed by hand on both paths; the exception then goes on to
            // the outer handler, which turns it into an Error.
            tpb->dispose();
            throw;
        }
        tpb->dispose();
    } catch (const FbException& e) {
        detail::rethrow(e);
    }
}

namespace {
// The engine's refusal of a wait that ran out.
constexpr long kLockTimeoutCode = 335544510;
}  // namespace

// Sorts an error into a lock conflict, a duplicate key or neither; neither gives nullopt. The
// details exist only in the message text, so they are picked out by pattern: "concurrent
// transaction number is 1234" gives otherTransaction 1234. A pattern that does not match leaves
// its field at its default.
std::optional<LockWait> LockWaitOf(const Error& e) {
    const long c = e.gdsCode();
    const bool conflict = c == gds::lock_conflict || c == gds::deadlock || c == kLockTimeoutCode;
    const bool key = c == gds::unique_key_violation || c == gds::duplicate_in_unique_index;
    if (!conflict && !key) return std::nullopt;
    LockWait w{e};
    w.duplicateKey = key;
    static const QRegularExpression table(QStringLiteral("on table \"([^\"]+)\""));
    static const QRegularExpression number(QStringLiteral("concurrent transaction number is (\\d+)"));
    static const QRegularExpression index(QStringLiteral("in unique index \"([^\"]+)\""));
    if (const auto m = table.match(e.message()); m.hasMatch()) w.table = m.captured(1).toUpper();
    if (const auto m = index.match(e.message()); m.hasMatch()) w.index = m.captured(1);
    if (const auto m = number.match(e.message()); m.hasMatch()) w.otherTransaction = m.captured(1).toLongLong();
    return w;
}

// Runs the statement until it succeeds, fails for another reason, or the handler declines another
// try. The statement may run several times, so it must be able to start again from the beginning.
void Transaction::RunWaiting(const std::function<void()>& statement) {
    int tries = 1;
    // However the statement ends once it has waited, the wait is over.
    struct Fim {
        Transaction& tr;
        // A reference, so that the destructor sees the final count and not the 1 it had when fim
        // was made.
        const int& tries;
        ~Fim() {
            // tries passes 1 only after OnLockWait has agreed to go on. A statement that succeeds
            // at once, or is refused at the first conflict, leaves it at 1 and the callback is not
            // called.
            if (tries > 1 && tr.AfterLockWait) tr.AfterLockWait();
        }
    } fim{*this, tries};
    for (;; ++tries) {
        QElapsedTimer relogio;
        relogio.start();
        try {
            statement();
            return;
        } catch (const Error& e) {
            // Without a handler, or without a limited wait, there is nobody to ask, and the error
            // goes up unchanged.
            if (!OnLockWait || LockTimeout <= 0) throw;
            auto w = LockWaitOf(e);
            // A cancellation during a repeat counts as part of the wait, and the handler is told
            // through the cancelled flag. On the first try it is an ordinary error.
            if (!w && tries > 1 && e.gdsCode() == gds::cancelled) {
                w.emplace(LockWait{e});
                w->cancelled = true;
            }
            if (!w) throw;
            w->tries = tries;
            // The clock is made anew in each round, so this is the time of the last try and not of
            // the whole wait.
            w->milliseconds = relogio.elapsed();
            if (!OnLockWait(*w)) throw;
        }
    }
}

// Does nothing when no transaction is running. If the commit fails, handle_ is kept and the
// transaction is still open, so the caller has to roll it back, as Close does.
void Transaction::Commit() {
    if (!handle_) return;
    // Queries are told while the transaction still lives, since their cursors end with it. An
    // error raised here stops the commit.
    db_.transactionEnding(this);
    Status st;
    try {
        handle_->commit(&st);
        handle_ = nullptr;  // a successful commit releases the object
    } catch (const FbException& e) {
        detail::rethrow(e);
    }
}

// Keeps the same handle and its context, so the queries are not told that anything ends.
void Transaction::CommitRetaining() {
    if (!handle_) return;
    Status st;
    try {
        handle_->commitRetaining(&st);
    } catch (const FbException& e) {
        detail::rethrow(e);
    }
}

void Transaction::Rollback() {
    if (!handle_) return;
    try {
        db_.transactionEnding(this);
    } catch (const Error&) {
        // Undoing the work goes ahead; the query keeps the rows it has.
    }
    Status st;
    try {
        handle_->rollback(&st);
        handle_ = nullptr;
    } catch (const FbException& e) {
        // Unlike a failed commit, a failed rollback drops the handle: nothing more can be done
        // with it, and keeping it would block the next start.
        forget();
        detail::rethrow(e);
    }
}

void Transaction::RollbackRetaining() {
    if (!handle_) return;
    Status st;
    try {
        handle_->rollbackRetaining(&st);
    } catch (const FbException& e) {
        detail::rethrow(e);
    }
}

// ---------------------------------------------------------------- Database

Database::Database() : tx_(std::make_unique<Transaction>(*this)) {}

// Only stores the parameters; the connection is made by Open or Create.
Database::Database(const ConnectParams& params) : Database() { params_ = params; }

// Close commits open work, and its errors are lost here; call Close beforehand to see them.
Database::~Database() {
    try {
        Close();
    } catch (...) {
    }
    // Queries may outlive the database, so each is told that its pointer to it is no longer valid.
    for (Query* q : queries_) q->databaseGone();
    // The default transaction removes itself from transactions_ as it dies, so it is destroyed
    // while that list still exists.
    tx_.reset();
}

// Refused while connected because the dialect and the name in params_ are still used by the open
// connection.
void Database::setParams(const ConnectParams& params) {
    if (Connected()) throw Error(QStringLiteral("Não é possível trocar os parâmetros de um banco de dados conectado"));
    params_ = params;
}

// Tells "server:path" from a local path. "srv:/dados/x.fdb" and "srv/3051:/dados/x.fdb" are
// remote; "/dados/a:b.fdb" is local because the part before the colon begins with a slash, and a
// name with the colon in first place is local too.
bool Database::IsRemoteName(const QString& name) {
    // "C:\x" and "C:/x" are drive paths, not servers.
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:[\\\\/]"));
    if (drive.match(name).hasMatch()) return false;
    qsizetype colon = name.indexOf(QLatin1Char(':'));
    if (colon <= 0) return false;
    QString host = name.left(colon);
    return !host.contains(QLatin1Char('/')) || host.indexOf(QLatin1Char('/')) > 0;
}

// Cuts at the first colon only, so "srv:C:\x.fdb" gives "C:\x.fdb".
QString Database::FilePart(const QString& name) {
    if (!IsRemoteName(name)) return name;
    return name.mid(name.indexOf(QLatin1Char(':')) + 1);
}

// A local name is checked on disk, where a symbolic link whose target is gone does not count as
// missing. A remote file can be judged only from the attach error: it must be an I/O error of the
// open operation with the "not found" text of Linux or Windows. Without an error the answer for a
// remote name is false.
bool Database::FileMissing(const QString& name, const Error* attachError) {
    if (!IsRemoteName(name)) return !QFileInfo::exists(name) && !QFileInfo(name).isSymLink();
    if (!attachError || attachError->gdsCode() != gds::io_error) return false;
    const QString m = attachError->message();
    return m.contains(QLatin1String("\"open\" operation"), Qt::CaseInsensitive) &&
           (m.contains(QLatin1String("No such file or directory"), Qt::CaseInsensitive) ||
            m.contains(QLatin1String("cannot find the file"), Qt::CaseInsensitive));
}

namespace {

// Codes of the engine's refusals of a connection that no other part of the
// program looks at.
constexpr long kUnavailable = 335544375;
constexpr long kWrongOds = 335544379;
constexpr long kShutdown = 335544528;
// The same code as kLockTimeoutCode above; the two must stay equal.
constexpr long kLockTimeout = 335544510;

// Why the engine refused to open or create the database, in words the user
// reads; empty for a refusal with no such words.
QString MotivoDaConexao(const Error& erro) {
    const QString& m = erro.message();
    const auto diz = [&m](const char* t) { return m.contains(QLatin1String(t), Qt::CaseInsensitive); };
    switch (erro.gdsCode()) {
        case gds::bad_db_format: return QStringLiteral("o arquivo não é um banco de dados do Firebird");
        // One code stands for many file troubles, so the system's wording inside the message
        // decides; a text that matches none of the tests gets the general sentence at the end.
        case gds::io_error:
            if (diz("Is a directory")) return QStringLiteral("o caminho do banco de dados é uma pasta, não um arquivo");
            if (diz("No such file") || diz("cannot find the file"))
                return QStringLiteral("o arquivo do banco de dados ou a pasta dele não existe");
            if (diz("Permission denied") || diz("Access is denied"))
                return QStringLiteral("sem permissão de acesso ao arquivo do banco de dados");
            if (diz("Read-only file system")) return QStringLiteral("o disco do banco de dados é somente leitura");
            if (diz("No space left")) return QStringLiteral("o disco do banco de dados está cheio");
            return QStringLiteral("falha de leitura ou gravação no arquivo do banco de dados");
        case gds::network_error: return QStringLiteral("o servidor do banco de dados não responde");
        case gds::login: return QStringLiteral("usuário ou senha recusados pelo servidor do banco de dados");
        case kUnavailable: return QStringLiteral("o servidor do banco de dados não está disponível");
        case kWrongOds: return QStringLiteral("o banco de dados é de outra versão do Firebird");
        case kShutdown: return QStringLiteral("o banco de dados está fechado para manutenção");
        case kLockTimeout: return QStringLiteral("o banco de dados está em uso e não respondeu a tempo");
        default: return {};
    }
}

}  // namespace

void Database::Open() { connect(false); }

void Database::Create() { connect(true); }

void Database::connect(bool create) {
    // An open connection is left as it is, so Create on a connected Database creates nothing.
    if (Connected()) return;
    const QString name = params_.databaseName;
    if (name.trimmed().isEmpty()) throw Error(QStringLiteral("Nome do banco de dados não informado"));
    const bool remote = IsRemoteName(name);
    // Only local paths are checked beforehand; a remote path belongs to the server's disk and
    // cannot be looked up from here.
    if (!remote) {
        QFileInfo fi(name);
        if (create) {
            if (fi.exists())
                throw Error(QStringLiteral("O arquivo de banco de dados já existe: ") + name);
            if (!QFileInfo(fi.absolutePath()).isDir())
                throw Error(QStringLiteral("A pasta do banco de dados não existe: ") + fi.absolutePath());
        } else {
            // The error carries the engine's own I/O code, so callers that test gdsCode treat it
            // like a refusal by the engine.
            if (fi.isDir())
                throw Error(QStringLiteral("O caminho indicado é uma pasta, não um banco de dados: ") + name,
                            gds::io_error);
            if (!fi.exists())
                throw Error(QStringLiteral("Arquivo de banco de dados não encontrado: ") + name, gds::io_error);
        }
    }

    Status st;
    IXpbBuilder* dpb = nullptr;
    IProvider* prov = detail::master()->getDispatcher();
    try {
        dpb = detail::util()->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0);
        auto str = [&](unsigned char tag, const QString& v) {
            // Empty settings are left out so that the engine applies its own defaults.
            if (!v.isEmpty()) dpb->insertString(&st, tag, v.toUtf8().constData());
        };
        str(isc_dpb_user_name, params_.user);
        str(isc_dpb_password, params_.password);
        str(isc_dpb_sql_role_name, params_.role);
        str(isc_dpb_lc_ctype, params_.connectionCharset);
        // A local file is served by the embedded engine only: without this
        // the loopback provider could silently hand it to a running server.
        dpb->insertString(&st, isc_dpb_config, remote ? "Providers=Remote" : "Providers=Engine12");
        // A negative value leaves the database's setting alone; 0 turns forced writes off and any
        // positive value turns them on.
        if (params_.forcedWrites >= 0) dpb->insertInt(&st, isc_dpb_force_write, params_.forcedWrites ? 1 : 0);
        if (params_.pageBuffers > 0) dpb->insertInt(&st, isc_dpb_num_buffers, params_.pageBuffers);
        if (params_.noGarbageCollect) dpb->insertInt(&st, isc_dpb_no_garbage_collect, 1);
        // The process is named on every attachment, embedded ones too, so
        // that the monitoring tables tell this program's connections from
        // another program's.
        dpb->insertInt(&st, isc_dpb_process_id, int(::getpid()));
        // And by its program, which another program that finds it attached
        // names to the user.
        static const QByteArray programa = QFile::symLinkTarget(QStringLiteral("/proc/self/exe")).toUtf8();
        // Empty where /proc/self/exe cannot be read; the attachment then goes without the
        // program's name.
        if (!programa.isEmpty()) dpb->insertString(&st, isc_dpb_process_name, programa.constData());
        if (create) {
            dpb->insertInt(&st, isc_dpb_page_size, params_.pageSize);
            dpb->insertInt(&st, isc_dpb_sql_dialect, params_.dialect);
            str(isc_dpb_set_db_charset, params_.defaultCharset);
        }
        // A local path is made absolute against this process's current folder and encoded as the
        // file system expects; a remote one goes as it was typed, in UTF-8.
        const QByteArray path = remote ? name.toUtf8() : QFileInfo(name).absoluteFilePath().toLocal8Bit();
        if (create)
            att_ = prov->createDatabase(&st, path.constData(), dpb->getBufferLength(&st), dpb->getBuffer(&st));
        else
            att_ = prov->attachDatabase(&st, path.constData(), dpb->getBufferLength(&st), dpb->getBuffer(&st));
        // Reached only after a successful attach or create, since a failure jumps to the handler
        // below.
        ++attachments_;
        dpb->dispose();
        prov->release();
    } catch (const FbException& e) {
        // Null when creating the builder was itself what failed.
        if (dpb) dpb->dispose();
        prov->release();
        att_ = nullptr;
        try {
            // Raised and caught on the spot, so that the readable reason can be put in front of
            // the engine's text.
            detail::rethrow(e, {}, QStringLiteral("Banco de dados: ") + name);
        } catch (const Error& erro) {
            // The engine's text, in English, under the reason in words the
            // user reads.
            const QString motivo = MotivoDaConexao(erro);
            if (motivo.isEmpty()) throw;
            // The code, statement and state are carried over because callers decide by them, not
            // by the text.
            throw Error(motivo + QLatin1Char('\n') + erro.message(), erro.gdsCode(), erro.sql(), erro.sqlState());
        }
    }

    // The default collation belongs to a character set, so both must be given. It is set by a
    // statement once the database exists, and it is committed at once so that later columns pick
    // it up.
    if (create && !params_.defaultCollation.isEmpty() && !params_.defaultCharset.isEmpty()) {
        try {
            ExecuteImmediate(QStringLiteral("ALTER CHARACTER SET %1 SET DEFAULT COLLATION %2")
                                 .arg(params_.defaultCharset, params_.defaultCollation));
            tx_->Commit();
        } catch (...) {
            // The caller gets the error with the connection already closed, not a half-prepared
            // open database.
            Close();
            throw;
        }
    }
}

// Work still open is committed, as the database components did when their
// connection closed: a program that closes a database without ending its
// transaction keeps what it wrote. A commit that fails is rolled back and its
// error raised once the connection is closed.
void Database::Close() {
    // Closing twice, or closing what was never opened, does nothing.
    if (!att_) return;
    std::optional<Error> failure;
    // Works on a copy of the list, because ending a transaction runs query code that could add or
    // remove entries.
    for (Transaction* t : std::vector<Transaction*>(transactions_)) {
        if (!t->InTransaction()) continue;
        try {
            t->Commit();
        } catch (const Error& e) {
            // Only the first failure is kept; the remaining transactions are still committed.
            if (!failure) failure = e;
            try {
                t->Rollback();
            } catch (...) {
                t->forget();
            }
        }
    }
    // Statements belong to the attachment, so they are released before it is detached.
    for (Query* q : queries_) q->releaseStatement();
    Status st;
    try {
        att_->detach(&st);
        att_ = nullptr;
    } catch (const FbException& e) {
        // A failed detach still gives up the object, so the Database counts as closed even though
        // the error is raised.
        att_->release();
        att_ = nullptr;
        detail::rethrow(e, {}, QStringLiteral("Banco de dados: ") + params_.databaseName);
    }
    if (failure) throw *failure;
}

// Runs in the default transaction when tr is null, and leaves the commit to the caller.
void Database::ExecuteImmediate(const QString& sql, Transaction* tr) {
    if (!Connected()) throw Error(QStringLiteral("Banco de dados não conectado: ") + params_.databaseName, 0, sql);
    Transaction& t = tr ? *tr : *tx_;
    Status st;
    // Converted once, outside the loop, so each repeat sends the same bytes.
    const QByteArray bytes = ConnectionText(sql, false, false, StatementPlace(sql), sql);
    t.RunWaiting([&] {
        // Counts attempts, so a statement repeated after a lock wait adds more than one.
        ++statementsRun_;
        try {
            // Asking for the handle here starts the transaction if needed. The length 0 tells the
            // engine that the text ends at its null byte.
            att_->execute(&st, t.handle(), 0, bytes.constData(), unsigned(params_.dialect), nullptr, nullptr, nullptr,
                          nullptr);
        } catch (const FbException& e) {
            detail::rethrow(e, sql);
        }
    });
}

// The statement being run then fails with the engine's cancelled error, which RunWaiting passes to
// the lock handler if it was already repeating.
void Database::CancelRunning() {
    if (!att_) return;
    Status st;
    try {
        att_->cancelOperation(&st, fb_cancel_raise);
    } catch (const FbException&) {
        // Nothing running to stop.
    }
}

// The engine answers NULL for an embedded connection, which uses no network.
QString Database::NetworkProtocol() {
    Query q(*this);
    q.SQL() << QStringLiteral("SELECT RDB$GET_CONTEXT('SYSTEM','NETWORK_PROTOCOL') FROM RDB$DATABASE");
    q.Open();
    return q.Fields(0).AsString();
}

// The list does not own the queries; each must unregister before it dies, since Close and the
// destructor follow these pointers.
void Database::registerQuery(Query* q) { queries_.push_back(q); }

// Gives back the prepared statements of closed queries; an active one is skipped because its
// cursor still needs its statement.
void Database::ReleaseIdleStatements() {
    for (Query* q : queries_)
        if (!q->Active()) q->releaseStatement();
}

void Database::transactionEnding(const Transaction* tr) {
    // A query may go away while another fetches (a grid's handler).
    std::vector<QPointer<Query>> open;
    // The copy also keeps the loop valid if queries_ changes meanwhile, and a QPointer turns null
    // when its query is deleted, which the test below relies on.
    for (Query* q : queries_) open.emplace_back(q);
    for (const QPointer<Query>& q : open)
        if (q) q->transactionEnding(tr);
}

void Database::unregisterQuery(Query* q) { queries_.erase(std::remove(queries_.begin(), queries_.end(), q), queries_.end()); }

}  // namespace fb
