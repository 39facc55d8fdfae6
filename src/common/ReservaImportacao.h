#pragma once

// One import at a time on a store, across programs and machines.
//
// A run takes the hold of its store before it looks at what the store holds
// and lets go only after its own transaction is committed or undone. The
// hold is a row of LOTES_ATIVOS (keyed by the store's name, unique) inserted
// on an attachment of its own, inside a transaction that is never
// committed: the engine makes a second run's insert of the same key wait for
// that transaction and then refuses it, and a program that dies lets go
// with its connection, leaving nothing behind. The holder also names its
// batch in a session variable of that attachment, which the refused run
// reads from the monitoring tables to name it.
//
// A run that dies leaves behind the row versions its transaction wrote,
// which the engine cleans up wherever they are first read. So that this is
// done once, and said, before the run's own work and not row by row under
// its writes, the holder also keeps a committed row of its store in
// LOTES_EM_CURSO for as long as it holds: a hold taken while such a row is
// there follows a run that never let go, which it names.

#include "fb/Database.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class ReservaImportacao {
public:
    // armazem: the store's name, the hold's key ("SINTEGRA", "ECF", ...).
    ReservaImportacao(const fb::ConnectParams& destino, const QString& armazem);
    ~ReservaImportacao();
    ReservaImportacao(const ReservaImportacao&) = delete;
    ReservaImportacao& operator=(const ReservaImportacao&) = delete;

    // Seconds a run waits for the store before it is refused.
    int SegundosEspera = 2;

    // Takes the hold for a batch described as descricao ("arquivo X.TXT").
    // False when another batch holds the store (Motivo names it) or the hold
    // cannot be made (Motivo says why). Taking it again first lets go.
    bool Reserva(const QString& descricao);
    bool Reservada() const { return tr_ != nullptr; }
    // Lets go; nothing of the hold stays in the database.
    void Solta();

    QString Motivo;

    // After a hold is taken: the run of this store that held it last and
    // never let go ("arquivo X, iniciada em dd/mm/yyyy às hh:mm:ss"), empty
    // when the last one let go.
    QString Interrompida;
    // The text the wait window shows while LeSobras cleans what that run
    // left.
    QString TextoLimpeza() const;
    // Cleans up, table by table on the hold's connection, the row versions
    // and index nodes a dead run left: each table's own indexes made
    // inactive, every row read once, and each index of the table made active
    // again, which rebuilds it. Stops before a table when continua says
    // false; false then (and when nothing is held). A refusal of the engine
    // is passed on, with the table's indexes active again.
    bool LeSobras(const QStringList& tabelas, const std::function<bool()>& continua = {});
    // After a hold is taken: nothing when the last run let go; otherwise
    // LeSobras on the tables this import writes, aviso told TextoLimpeza()
    // before and an empty text after (to show and take down the wait
    // window). False only when continua stopped it.
    bool LimpaInterrompida(const QStringList& tabelas, const std::function<void(const QString&)>& aviso = {},
                           const std::function<bool()>& continua = {});

    // The table of the holds, made on the first hold of a database, and the
    // table of the runs holding, committed.
    static constexpr const char* Tabela = "LOTES_ATIVOS";
    static constexpr const char* TabelaEmCurso = "LOTES_EM_CURSO";

private:
    void AlteraIndice(const QString& indice, bool ativo);
    void LimpaTabela(const QString& tabela);
    void CriaTabela(const char* tabela, const QString& colunas);
    void MarcaEmCurso(const QString& descricao);
    QString OutroLote();

    fb::ConnectParams destino_;
    QString armazem_;
    std::unique_ptr<fb::Database> db_;
    std::unique_ptr<fb::Transaction> tr_;
    // This holder wrote its store's mark (a refused one never touches it).
    bool marcada_ = false;
};
