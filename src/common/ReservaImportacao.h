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

#include "fb/Database.h"

#include <QString>

#include <memory>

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

    // The table of the holds, made on the first hold of a database.
    static constexpr const char* Tabela = "LOTES_ATIVOS";

private:
    void CriaTabela();
    QString OutroLote();

    fb::ConnectParams destino_;
    QString armazem_;
    std::unique_ptr<fb::Database> db_;
    std::unique_ptr<fb::Transaction> tr_;
};
