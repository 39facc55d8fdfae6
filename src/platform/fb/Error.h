#pragma once

#include <QString>

#include <stdexcept>

namespace fb {

// The one exception type of the database layer: the server's message, the
// first GDS code of its status vector (0 when the error did not come from
// the server), the SQLSTATE and the SQL text that failed (when there was one).
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message, long gdsCode = 0, const QString& sql = {}, const QString& sqlState = {});

    const QString& message() const { return message_; }
    long gdsCode() const { return gdsCode_; }
    const QString& sql() const { return sql_; }
    const QString& sqlState() const { return sqlState_; }

private:
    QString message_;
    long gdsCode_;
    QString sql_;
    QString sqlState_;
};

// GDS codes the rest of the program looks at.
namespace gds {
constexpr long unique_key_violation = 335544665;
constexpr long foreign_key = 335544466;
constexpr long io_error = 335544344;
constexpr long login = 335544472;
constexpr long bad_db_format = 335544323;
constexpr long no_meta_update = 335544351;
constexpr long dsql_error = 335544569;
constexpr long lock_conflict = 335544345;
constexpr long deadlock = 335544336;
constexpr long network_error = 335544721;
constexpr long string_truncation = 335544914;
constexpr long arith_except = 335544321;
constexpr long cancelled = 335544794;
// A message of the engine's own, its text the only word of what failed.
constexpr long random = 335544382;
constexpr long obsolete_metadata = 335544356;
// "attempt to store duplicate value (visible to active transactions) in
// unique index": a key an index of its own (not a constraint's) holds,
// also the engine's word when the holder let go by committing.
constexpr long duplicate_in_unique_index = 335544349;
}  // namespace gds

// A refusal because another transaction holds what the statement wanted:
// a lock conflict, a deadlock, or a key it stored, committed or not.
bool HeldByAnother(const Error& e);

// The engine's refusal of a statement prepared before another connection
// made an index it reads inactive, built it again or dropped it ("index
// unexpectedly deleted"), or changed what the statement was prepared on:
// the statement prepared again runs.
bool PreparedOnChangedIndex(const Error& e);

// The engine's refusal of an update or a delete that waited for a row
// another transaction was taking out, once that transaction committed
// ("cannot update erased record"): the row went while the statement waited.
bool ErasedWhileWaiting(const Error& e);

// How many times the engine has told the calling thread that one of its
// statements was stopped by a cancel (gds::cancelled) since the thread
// began: a run that passes the database's failures on as failures of its
// own still tells, by the count before and after it, that one of its
// statements was stopped so.
unsigned long long CancelledOnThisThread();

}  // namespace fb
