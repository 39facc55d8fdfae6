#pragma once

// The connection modules of the structure workbench: the database under
// study (Tdmdb, on which the metadata queries run), the pairs with which the
// project register creates a new database (TDM1) and a command with its own
// connection (TDmCriaInterb). Every connection uses dialect 3, user SYSDBA
// and the administrator password setting; every transaction starts
// inactive with the server's defaults.

#include "fb/Database.h"
#include "fb/Query.h"
#include "fb/StoredProc.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace pranchelo {

// Puts a connection's parameter lines ("USER_NAME=...", "PASSWORD=...",
// keys in any case) and its database name into the connection, dialect 3.
// A name "host:path" or "host/port:path" goes to that server.
void AplicaParametros(fb::Database& db, const QString& nome, const QStringList& linhas);

class Tdmdb {
public:
    Tdmdb();
    ~Tdmdb();
    Tdmdb(const Tdmdb&) = delete;
    Tdmdb& operator=(const Tdmdb&) = delete;

    // (Re)opens db on CaminhoDb and starts tr. A connection already open is
    // committed and closed first, so the module holds one connection at a
    // time. The parameter list becomes exactly the two login lines. A
    // failure (an empty name, a missing file, a refused login) passes to
    // the caller and leaves the module disconnected.
    void AbreBancoDeDados();
    // AbreBancoDeDados only while db is not connected: a running
    // transaction stays as it is.
    void AbreSeFechado();
    // Commits tr keeping its context, when it is running.
    void CommitRetaining();
    // Commits pending work, ends the transaction and closes the connection;
    // harmless on a closed module.
    void FechaBancoDeDados();

    fb::Database db;
    fb::Transaction tr{db};
    fb::StoredProc proc{db, &tr};
    fb::Query qr{db, &tr};
    fb::Query ibsql{db, &tr};
    // The connection's parameter lines, as the last opening set them.
    QStringList Parametros;
    // The database to open: a path, or server:path; empty until the
    // database choice dialog sets it.
    QString CaminhoDb;
};

class TDM1 {
public:
    TDM1();
    TDM1(const TDM1&) = delete;
    TDM1& operator=(const TDM1&) = delete;

    // Carries the default login lines; nothing opens it.
    fb::Database db1;
    fb::Transaction tr1{db1};
    QStringList ParametrosDb1;
    // Set by its user before connecting.
    fb::Database db;
    fb::Transaction tr{db};
    QStringList ParametrosDb;
};

class TDmCriaInterb {
public:
    TDmCriaInterb();
    TDmCriaInterb(const TDmCriaInterb&) = delete;
    TDmCriaInterb& operator=(const TDmCriaInterb&) = delete;

    fb::Database db;
    fb::Transaction tr{db};
    // A command without a database of its own until one is given to it.
    std::unique_ptr<fb::Query> sq;
};

extern Tdmdb* dmdb;
extern TDM1* DM1;
extern TDmCriaInterb* DmCriaInterb;

}  // namespace pranchelo
