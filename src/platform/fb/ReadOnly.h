#pragma once

// Reading a database without writing to it, for programs that only look at
// files another program fills: a read-only transaction, and BLOBs read on
// demand. Both are settings of an existing transaction or query; what other
// callers of either get does not change.

#include <QByteArray>
#include <QString>

namespace fb {

class Database;
class Query;
class Transaction;

// A read-only transaction (read committed, record version, wait): the engine
// refuses every write made in it ("attempted update during read-only
// transaction"), and, read committed and read-only, it holds back no garbage
// collection of other connections' work. Read when the transaction starts;
// a transaction is read-write until this says otherwise.
void SetReadOnly(Transaction& tr, bool on);
bool IsReadOnly(const Transaction& tr);

// Whether the statement is a query (the engine's SELECT kind, a selectable
// block among them), for a page that only reads: the text is prepared on
// the transaction and never run. A text the engine cannot prepare raises
// Error with the engine's message.
bool IsQuery(Database& db, Transaction& tr, const QString& sql);

// BLOBs read on demand; set while the query is closed (raises Error when it
// is open). Fetched rows then keep only the identity of each BLOB value, so
// memory does not grow with the BLOBs' size: the value reads "(MEMO)" for a
// text BLOB and "(BLOB)" for a binary one (as a grid shows such a column).
// A forward-only copy of the query reads BLOBs the same way.
void SetBlobsOnDemand(Query& q, bool on);
bool BlobsOnDemand(const Query& q);

// The bytes of one BLOB value of a fetched row as the database holds them,
// undecoded: read from the database now when the query reads BLOBs on
// demand, otherwise the kept value's bytes (Field::AsBytes). NULL gives an
// empty array. Raises Error for a column or row outside the result.
QByteArray StoredBlob(const Query& q, int bufferRow, int column);
// The same for the named field of the current row (empty when there is no
// current row).
QByteArray StoredBlob(const Query& q, const QString& fieldName);

}  // namespace fb
