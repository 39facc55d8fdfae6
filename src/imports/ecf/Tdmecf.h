#pragma once

// The data module of the ECF store: its own connection and transaction on
// the database VarDbImpEcf names (in use, the current audit database, to
// which the store adds its 22 tables) and the pool of 45 query pairs the
// store's queries and windows borrow.

#include "db/query/ModuloConsulta.h"
#include "fb/Database.h"

#include <QString>

class Tdmecf : public consulta::ModuloConsulta {
public:
    static constexpr int NumeroPares = 45;

    Tdmecf();
    ~Tdmecf() override;

    fb::Database db;
    fb::Transaction& tr;

    // Opens the store named by VarDbImpEcf through its schema builder, which
    // adds the tables that are missing. True when this call opened it; false
    // when the store was open on that same file already. A store open on
    // another file is closed and opened on the one named now. A record that
    // is not ready, or a refusal of the engine, raises "ERRO ROTINA (2)
    // Tdmecf::AbreBancoDeDados\n\n" + the message; the store is left closed.
    // An empty password is the administrator password setting.
    bool AbreBancoDeDados();
    // Retaining commit of pending work, end of the transaction, close.
    void FechaBancoDeDados();
    bool BancoConectado() const { return db.Connected(); }
    // The adaptation that ends every opening: a retaining commit.
    void AdaptaBancoDeDados();
    void CommitRetaining();

    // What VarDbImpEcf holds, unchanged.
    QString DiretorioBanco() const;
    QString NomeArquivoBanco() const;
    QString ServidorBanco() const;
    QString UsuarioBanco() const;
    QString SenhaBanco() const;

    // One command on ibsql, committed retaining; errors pass unchanged.
    void EnviaComandoDb(const QString& sql);
    void EnviaComandoDb(const QStringList& lista) override;

private:
    // Server and path of the file the store is open on ("" when closed).
    QString aberto_;
};

// The program's one ECF data module.
Tdmecf& dmecf();
