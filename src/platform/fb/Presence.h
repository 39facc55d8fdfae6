#pragma once

// Who is attached to a database the engine's monitoring tables refuse to
// show: those refuse every query on a database whose file's path passes 255
// bytes, their column of the name being no longer. On such a database every
// connection of these programs keeps a row of CONEXOES_VIVAS (its attachment,
// process, program and machine) locked in a transaction of its own for as
// long as it is attached, and takes the row away when it closes. A program
// that dies lets go of the lock with its attachment, leaving its row
// unlocked: a row another connection can lock is one a dead program left.

#include <QString>
#include <QStringList>

#include <optional>

namespace fb {

class Database;

namespace presence {

inline constexpr const char* Table = "CONEXOES_VIVAS";

// True when the monitoring tables refuse the database so named: a local
// file whose real path (links resolved, as the engine resolves them) passes
// 255 bytes, or a server's path that does.
bool Unmonitored(const QString& databaseName);

// The connections of other processes alive on db, each named by its
// program and process ("programa, processo N", and ", na máquina M" for
// another machine's); the rows dead programs left are taken away. Nothing
// (no list) when the rows cannot tell: db itself holds no row (the table
// could not be made, or written by its user), or they cannot be read.
std::optional<QStringList> Others(Database& db);

// db keeps its row among the connections alive.
bool Holds(Database& db);

namespace detail {
// Called by Database on its connect and close: the row written and locked
// in a transaction kept for the connection (none when it cannot be), and
// taken away. Neither raises.
void Register(Database& db);
void Withdraw(Database& db);
}  // namespace detail

}  // namespace presence
}  // namespace fb
