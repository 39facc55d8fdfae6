#pragma once

// The data module of the EFD store: its own connection and transaction on
// the database VarDbImpEfd names (in use, the current audit database), the
// open that completes the store's tables, the close, and the two
// maintenance operations over the 22 EFD tables: emptying them and dropping
// them. Statements run through EnviaComandoDb without a commit; each
// maintenance operation is one unit of work, committed when it has run
// whole and rolled back, changing nothing, when any statement fails.

#include "fb/Database.h"
#include "fb/Query.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class Tdmdbefd {
public:
    Tdmdbefd();
    ~Tdmdbefd();
    Tdmdbefd(const Tdmdbefd&) = delete;
    Tdmdbefd& operator=(const Tdmdbefd&) = delete;

    fb::Database db;
    fb::Transaction& tr;
    // Runs every statement of the module and the existence tests.
    fb::Query& ibsql() { return *ibsql_; }

    // Refuses while VarDbImpEfd is not ready ("ERRO ROTINA
    // Tdmdbefd::AbreBancoDados: ..."), then opens the database through the
    // schema builder, which creates the EFD tables that are missing.
    void AbreBancoDados();
    // Commit with retention when tr is running.
    void AtualizaBancoDados();
    // Commits what tr holds and closes the connection.
    void FechaBancoDados();
    // Runs one statement in tr; commits nothing.
    void EnviaComandoDb(const QString& sql);

    // Deletes the rows of T and sets GEN_<T>, when it exists, to 0 (the next
    // key is 1); commits nothing.
    void ApagaDadosTabela(const QString& tabela);
    // Every EFD table emptied, in position order, as one unit: committed
    // when all ran, rolled back (rows and generators as they were) when one
    // fails, whose error is raised as "ERRO ROTINA
    // Tdmdbefd::ApagaDadosAtuais: ...".
    void ApagaDadosAtuais();
    // Drops PROC_GEN_<T>, GEN_<T> and T, each only when it exists; commits
    // nothing.
    void ApagaTabela(const QString& tabela);
    // Every EFD table dropped with its key objects, in position order, as
    // one unit, committed or rolled back whole ("ERRO ROTINA
    // Tdmdbefd::ApagaTodasTabelas: ..."). Tables already gone are skipped.
    void ApagaTodasTabelas();

private:
    // Runs corpo in tr and commits; a failure rolls tr back and is raised
    // with the operation's name.
    void EmUmaUnidade(const char* operacao, const std::function<void()>& corpo);
    std::unique_ptr<fb::Query> ibsql_;
};

// The program's one EFD data module.
Tdmdbefd& dmdbefd();
