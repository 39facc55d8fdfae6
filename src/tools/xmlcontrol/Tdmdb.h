#pragma once

// The connection module of Miraduto: the program's one connection to the
// control database MIRADUTO.FDB and its one transaction, which every query of
// every window shares. It decides where the file lies and with which login
// it is opened, opens it through the schema builder (which creates it when
// it is missing), brings an existing file up to date, runs single commands
// with a retaining commit and closes.
//
// A local host (empty, "LOCALHOST" in any case, "127.0.0.1") opens the path
// through the embedded engine; another host opens "host:path" through that
// server with the password of the settings ([PARAMETROS] SENHA_DB of
// Miraduto.cfg). No password is built in or shown.
//
// The module catches nothing: failures go to the caller as they are.

#include "fb/Database.h"
#include "fb/Query.h"
#include "fb/StoredProc.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace miraduto {

class Tdmdb {
public:
    Tdmdb();
    ~Tdmdb();
    Tdmdb(const Tdmdb&) = delete;
    Tdmdb& operator=(const Tdmdb&) = delete;

    fb::Database db;
    fb::Transaction& tr;
    // The command of EnviaComandoDb.
    fb::Query& ibsql() { return *ibsql_; }
    // The key procedures run through it (the query module's key routine).
    fb::StoredProc& proc() { return *proc_; }

    // ------------------------------------------------ location and login
    void AtribuiServidor(const QString& servidor) { host = servidor; }
    QString Servidor() const { return host; }
    // The program folder's "DADOS_MIRADUTO", created on this machine when
    // missing.
    QString PastaBancoDeDados() const;
    QString NomeArquivoBancoDeDados() const { return QStringLiteral("MIRADUTO.FDB"); }
    // Folder and file name, without host.
    QString CaminhoBancoDeDados() const;
    QString Usuario() const { return QStringLiteral("SYSDBA"); }
    // [PARAMETROS] SENHA_DB of the program's settings; empty when absent.
    QString Senha() const;

    // --------------------------------------------------------- operations
    // Closes and opens (or creates) the control database through the schema
    // builder, then adapts it.
    void AbreBancoDeDados();
    // Adds CHAVE2 VARCHAR(50) to A3_TEXTOXML when the table lacks it and
    // widens NOMEARQ of A101_TIPOS_XMLS to VARCHAR(1000) when it is
    // narrower, each committed as it runs.
    void AdaptaBancoDeDados();
    // Runs one statement and commits it retaining; a failed one leaves the
    // transaction as it was.
    void EnviaComandoDb(const QString& sql);
    // The same for a statement given as lines.
    void EnviaComandoDb(const QStringList& linhas);
    // Commit with retention while the transaction runs.
    void CommitRetaining();
    // Commits, ends the transaction and closes the connection; nothing on a
    // closed connection.
    void FechaBancoDeDados();
    // The user tables (no views, no system tables), sorted by name.
    void ListaTabelas(QStringList& lista);
    // Opens the connection again under the last name and login, with the
    // transaction running, when it was closed after an opening; what every
    // statement issued on a closed connection relies on.
    void GaranteConexao();

private:
    QString host;
    std::unique_ptr<fb::Query> ibsql_;
    std::unique_ptr<fb::StoredProc> proc_;
};

extern Tdmdb* dmdb;

}  // namespace miraduto
