#pragma once

#include "fb/Database.h"
#include "fb/Query.h"
#include "fb/StoredProc.h"

#include <QString>

#include <functional>

// The connection to the database of a fiscal bookkeeping system that the
// export of imported entry notes writes to: opened on the name the user
// types (a file path or "<server>:<path>"), commits retaining after every
// command, stays open until the next open or the end of the program.
class TdmDllXmlExpEsf2 {
public:
    TdmDllXmlExpEsf2();
    ~TdmDllXmlExpEsf2();
    TdmDllXmlExpEsf2(const TdmDllXmlExpEsf2&) = delete;
    TdmDllXmlExpEsf2& operator=(const TdmDllXmlExpEsf2&) = delete;

    fb::Database db;
    fb::Transaction tr;
    // Keys of the target's tables through their PROC_GEN_<table> procedures.
    fb::StoredProc proc;
    fb::Query ibsql;
    fb::Query qr;

    // Closes an open connection (committing it) and opens the named
    // database as SYSDBA, starting tr. A local file, or a server on this
    // machine, is opened with the administrator password of the program's
    // settings; for any other server the user is asked for that server's
    // user and password, and a cancelled prompt leaves the connection
    // closed and raises.
    void AbreBancoDeDados(const QString& nome);
    // Commits retaining and closes; nothing when not connected.
    void FechaBancoDeDados();
    void CommitRetaining();
    // Executes one statement and commits retaining; a failure is raised and
    // nothing of that statement is committed.
    void EnviaComando(const QString& sql);

    // The administrator password of the program's settings (SENHA_DB); by
    // default the application database module's.
    std::function<QString()> SenhaLocal;

    // True when the name is a local file or names this machine's server.
    static bool NomeLocal(const QString& nome);
};

// Built at start beside the other modules and never connected: its
// components have no operation that uses them.
class TdmdbDllXml2 {
public:
    TdmdbDllXml2();
    TdmdbDllXml2(const TdmdbDllXml2&) = delete;
    TdmdbDllXml2& operator=(const TdmdbDllXml2&) = delete;

    fb::Database db;
    fb::Transaction tr;
    fb::StoredProc proc;
    fb::Query ibsql;
    fb::Query qr;
};

extern TdmDllXmlExpEsf2* dmDllXmlExpEsf2;
extern TdmdbDllXml2* dmdbDllXml2;
