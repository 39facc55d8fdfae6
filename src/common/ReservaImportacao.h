#pragma once

// One import at a time on a store, across programs and machines.
//
// A run takes the hold of its store before it looks at what the store holds
// and lets go only after its own transaction is committed or undone. The
// hold is a row of LOTES_ATIVOS (keyed by the store's name, unique) inserted
// on an attachment of its own, inside a transaction that is never
// committed: the engine makes a second run's insert of the same key wait for
// that transaction and then refuses it, and a program that dies lets go
// with its connection, leaving nothing behind. Before it asks for the hold
// a run names its batch in a committed row of LOTES_DETENTORES (by store
// and connection) and locks that row in the same held transaction; a
// refused run names the earliest such row it finds locked, a row it can
// lock being one a dead run left. The engine's monitoring tables are not
// asked: they refuse every query on a database whose file's path passes 255
// characters. The batch is named in a session variable of the attachment
// too, by which the cleanup leaves out a run waiting for the hold.
//
// A run that dies leaves behind the row versions its transaction wrote,
// which the engine cleans up wherever they are first read. So that this is
// done once, and said, before the run's own work and not row by row under
// its writes, the holder also keeps a committed row of its store in
// LOTES_EM_CURSO for as long as it holds: a hold taken while such a row is
// there follows a run that never let go, which it names. A cleanup that
// ends takes the mark over, writing down in the same transaction a debt of
// each table it could not really clean (LIMPEZAS_DEVIDAS); one stopped or
// refused leaves the mark as it was. A table's debt goes only when a
// cleanup has really cleaned that table, so whatever bounds a cleanup
// leaves the rest owed to the next hold.
//
// What the cleanup does, and the rule it keeps wherever it is killed, is
// told in LimpezaImportacao.h; the hold only calls it, giving it the dead
// run's mark to take over.

#include "common/LimpezaImportacao.h"
#include "fb/Database.h"

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>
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
    // The kind of run that holds the store, named to a run it refuses.
    enum class Tipo { Importacao, Preenchimento, Calculo };

    // Takes the hold for a batch described as descricao ("arquivo X.TXT"),
    // kept with "?" for a character the store cannot hold.
    // False when another batch holds the store (Motivo names it and its
    // kind) or the hold cannot be made (Motivo says why). Taking it again
    // first lets go.
    bool Reserva(const QString& descricao, Tipo tipo = Tipo::Importacao);
    bool Reservada() const { return tr_ != nullptr; }
    // Lets go; nothing of the hold stays in the database but the mark of a
    // dead run this holder did not turn into debts and the debts not paid.
    void Solta();

    QString Motivo;
    // Told each time this run's row of LOTES_DETENTORES is committed and
    // not yet locked, the moment another run's sweep may take it out; a
    // test puts that sweep there.
    std::function<void()> AoApresentar;

    // After a hold is taken: the run of this store that held it last and
    // never let go, or the one whose cleanup is still owed ("arquivo X,
    // iniciada em dd/mm/yyyy às hh:mm:ss"), empty when nothing is owed.
    QString Interrompida;
    // The tables (upper case) whose cleanup is still owed, after a hold and
    // after each cleanup: empty when every table given was really cleaned.
    QStringList Devidas() const;
    // The import's writing attachment, opened after the cleanup: while a
    // cleanup is still owed its reads pass over the rows a dead run left
    // (fb::ConnectParams::noGarbageCollect) instead of taking each out of
    // every index of its table, which would cost more than the import; the
    // next import with no other program attached cleans them.
    fb::ConnectParams ParaGravar(fb::ConnectParams p) const {
        if (!Devidas().isEmpty()) p.noGarbageCollect = true;
        return p;
    }
    // The text the wait window shows while LeSobras cleans what that run
    // left.
    QString TextoLimpeza() const;
    // What a run says when its cleanup was cancelled (LimpaInterrompida
    // false): nothing written, the cleanup owed to the next.
    static QString TextoLimpezaCancelada();
    // What LeSobras or LimpaInterrompida did otherwise than planned, a line
    // a table, for the wait window and the log.
    QStringList Avisos;
    // Cleans up, table by table on the hold's connection, the row versions
    // and index nodes a dead run left in each owed table, never waiting on
    // another writer. A table no other transaction has written since its
    // last end is reserved for protected read for the whole pass: its plain
    // indexes made inactive, every row read once, and those indexes active
    // again, which rebuilds them; its unique indexes are rebuilt after the
    // read each under its twin, and the indexes of its references and of the
    // keys references point to stay active through it, which takes out of
    // them the dead rows it finds; an index a kill left active with no pages
    // is built again. That pays the table's debt. The table is left unread
    // instead, its indexes as they are and its debt kept, said in Avisos,
    // when another transaction has written the table and not ended, when
    // another program connected to the database keeps a statement that may
    // run through the table's indexes (an index made inactive fails a
    // look-up running through it there; a program attached with none, this
    // program's own connections and another run waiting for the hold do not
    // count; asked
    // again right before each index change is committed, and named), when
    // the user cannot see the other programs' connections, when the engine
    // shows none (a database whose file's path passes 255 characters), or
    // when the user
    // may not alter the table: the import's writes then go on an attachment
    // that passes the dead rows over (ParaGravar).
    // Stops before a table, or within it (continua is asked between every two
    // steps, and every 0.2 s while a table is read or an index built), when
    // continua says false, within two seconds; false then (and when nothing
    // is held), the table owed. A refusal of the engine is passed on, with
    // the table's indexes active again and its debt kept.
    bool LeSobras(const QStringList& tabelas, const std::function<bool()>& continua = {});
    // After a hold is taken: every inactive index of the tables this import
    // writes made active again (a killed cleanup leaves plain ones so), under
    // the same rule; and, when a cleanup is owed, LeSobras on those tables.
    // aviso is told TextoLimpeza() (or what is reactivated) before, each of
    // Avisos as it comes, and an empty text after (to show and take down the
    // wait window). continua is asked before each table and once after the
    // last; false only when it stopped the cleanup. An inactive unique index
    // that cannot be made active so refuses the import before it writes
    // (fb::Error naming the table and the index), and the store is let go,
    // as on any refusal passed on.
    bool LimpaInterrompida(const QStringList& tabelas, const std::function<void(const QString&)>& aviso = {},
                           const std::function<bool()>& continua = {});

    // Pages of the large page cache an import writes with after a dead run.
    static constexpr int PaginasDoCache = LimpezaImportacao::PaginasDoCache;

    // The table of the holds, made on the first hold of a database, and the
    // table of the runs holding, committed.
    static constexpr const char* Tabela = "LOTES_ATIVOS";
    static constexpr const char* TabelaEmCurso = "LOTES_EM_CURSO";
    // The batches of the runs holding or waiting for a store, by connection.
    static constexpr const char* TabelaDetentores = "LOTES_DETENTORES";
    // The tables whose cleanup after a dead run is owed, by store.
    static constexpr const char* TabelaDevida = LimpezaImportacao::TabelaDevida;

private:
    bool Limpa(const QStringList& tabelas, const std::function<bool()>& continua,
               const std::function<void(const QString&)>& aviso);
    void MarcaEmCurso();
    void EscreveMarca();
    void EscreveMarca(fb::Transaction& t);
    // The kind, the batch and the pronoun of the run holding the store.
    struct OutroLoteInfo {
        QString nome, lote, pronome;
    };
    OutroLoteInfo OutroLote();
    // This run's row of LOTES_DETENTORES, committed; false when the store
    // takes none (a user who may not make the table).
    bool Apresenta(fb::Transaction& t, int tipo);
    void RetiraApresentacao();
    // Rows of this store's runs that are no longer attached.
    void RetiraAusentes();

    fb::ConnectParams destino_;
    QString armazem_;
    // The cleanup of what a dead run left, and the debts of this store.
    LimpezaImportacao limpeza_;

    std::unique_ptr<fb::Database> db_;
    std::unique_ptr<fb::Transaction> tr_;
    QString descricao_;
    // This holder wrote its store's mark (a refused one never touches it,
    // nor one that met a dead run's and has not written its debts yet).
    bool marcada_ = false;
    bool apresentada_ = false;
    // The dead run's mark met by this hold, not yet turned into debts.
    bool morta_ = false;
    QString mortaDescricao_;
    QDateTime mortaInicio_;
};
