#pragma once

// Who is attached to a database the engine's monitoring tables refuse to
// show: those refuse every query on a database whose file's path passes 255
// bytes, their column of the name being no longer. On such a local database
// every connection of these programs keeps a small file of its own (its
// program, process and machine) in a hidden folder beside the database file
// ("<folder>/.<file>.conexoes"), locked by the system for as long as it is
// attached, and takes the file away when it closes. A program that dies
// lets go of the lock with its process, leaving its file unlocked: a file
// another process can lock is one a dead program left. The database itself
// is never written. A server's database, or a folder where the file cannot
// be kept, gives no presence.

#include <QString>
#include <QStringList>

#include <optional>

namespace fb {

class Database;

namespace presence {

// True when the monitoring tables refuse the database so named: a local
// file whose real path (links resolved, as the engine resolves them) passes
// 255 bytes, or a server's path that does.
bool Unmonitored(const QString& databaseName);

// The folder the connections to a local database file keep their files in,
// beside the file's real path ("<folder>/.<file>.conexoes"); empty for a
// server's database or a file that is not there.
QString Folder(const QString& databaseName);

// The connections of other processes alive on db, each named by its
// program and process ("programa, processo N", and ", na máquina M" for
// another machine's); the files dead programs left are taken away. Nothing
// (no list) when the files cannot tell: db itself keeps none (a server's
// database, a short path, a folder where it could not be made), or one of
// them cannot be read.
std::optional<QStringList> Others(Database& db);

// db keeps its file among the connections alive.
bool Holds(Database& db);

namespace detail {
// Called by Database on its connect and close: the file written and locked
// for the connection (none when it cannot be), and taken away. Neither
// raises.
void Register(Database& db);
void Withdraw(Database& db);
}  // namespace detail

}  // namespace presence
}  // namespace fb
