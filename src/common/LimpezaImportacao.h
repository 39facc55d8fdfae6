#pragma once

// The cleanup a hold does of the tables a dead run wrote, table by table,
// in its steps: who else is attached to the database, the read of every
// row, the rebuild of the indexes (a unique one under a twin), and the
// debt of what could not be cleaned.
//
// A dead run's rows, read with the table's indexes active, are taken out
// of each index node by node; a plain index of many rows of one value (the
// batch's code) makes that slow. Nor does the read find the rows whose
// pages the dead run never wrote, while their index nodes may have been:
// only a rebuild clears those. So the plain indexes go inactive for the
// read and active after it, which rebuilds them whole.
//
// The rule every step keeps: at every moment, a kill included, each unique
// key, primary key and reference is enforced by an index that holds every
// row of its table. ACTIVE on an active index drops its pages and builds
// them again in the commit; a program killed there leaves the index active
// and empty. A unique index is rebuilt so only under a twin of it
// (RESERVA_GUARDA_...) built and committed first, dropped once the rebuild
// is committed; a twin found without the description the rebuild's commit
// gives it is the mark of a rebuild that may not have ended, done again; so
// is the index of a primary or unique key. An index that backs a reference,
// or a key a reference points to, is never rebuilt: it stays active through
// the read, which takes out of it the dead rows it finds.
//
// Each index change is committed on its own, right after another look at
// who else is attached: an index made inactive, rebuilt or dropped fails a
// look-up running through it in another program, so from the moment another
// program keeps a statement that may run through the table's indexes (its
// text names the table, a table its references join or a view over them)
// no index of the table is altered any more, and the table is read through
// its indexes as they are. A program attached with no such statement does
// not hold the cleanup back: what it prepares later is prepared over the
// indexes as they are then. A stop is heard between every two
// steps and within each (a read, a build), which it cancels in the engine.
// An index a kill left active with no pages is built again.
//
// A table's debt (a row of LIMPEZAS_DEVIDAS, by store and table) goes only
// when a cleanup has really cleaned that table.

#include "fb/Database.h"

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace fb {
struct IndexInfo;
}

// A table of the hold or of the debts, made on the first hold of a
// database (by another program at the same moment too).
void CriaTabelaDaReserva(fb::Database& db, const char* tabela, const QString& colunas, const QString& chave);

class LimpezaImportacao {
public:
    // destino: the database the hold is on; armazem: the store's name;
    // variavel: the session variable the hold of this store names its
    // batch in (a second run waiting for the hold sets it too); avisos:
    // where what a cleanup did otherwise than planned goes, a line a table.
    LimpezaImportacao(const fb::ConnectParams& destino, const QString& armazem, const QString& variavel,
                      QStringList& avisos);
    ~LimpezaImportacao();
    LimpezaImportacao(const LimpezaImportacao&) = delete;
    LimpezaImportacao& operator=(const LimpezaImportacao&) = delete;

    // The debts of this store already written, read on the hold's
    // attachment in its transaction t: the tables owed, and the description
    // and start of the oldest debt (empty and invalid when none).
    struct Devida {
        QString descricao;
        QDateTime inicio;
    };
    Devida LeDevidas(fb::Database& reserva, fb::Transaction& t);
    QStringList Devidas() const;
    // Nothing owed, as before a hold.
    void Esquece() { devidas_.clear(); }

    // What a cleanup that ends does with a dead run's mark: the tables
    // still owed written down (of the run descricao, inicio) with the hold's
    // mark (escreve), in one transaction; assumida then says so.
    struct Morta {
        QString descricao;
        QDateTime inicio;
        std::function<void(fb::Transaction&)> escreve;
        bool assumida = false;
    };

    // Cleans the owed tables given on the hold's attachment (see
    // ReservaImportacao::LeSobras); with morta, every table given is owed
    // first and the cleanup that ends takes its mark over.
    bool Limpa(fb::Database& reserva, const QStringList& tabelas, const std::function<bool()>& continua,
               const std::function<void(const QString&)>& aviso, Morta* morta);
    // Makes every inactive index of the tables given active again, and
    // takes up a twin a kill left, in the order given; inicio is told aviso
    // once, before the first table that has any.
    void ReativaInativos(fb::Database& reserva, const QStringList& tabelas,
                         const std::function<void(const QString&)>& aviso, const QString& inicio);

    // The table of debts, made by a user who may, granted to every user.
    static void CriaTabelaDevida(fb::Database& db);

    // Pages of the large page cache an import writes with after a dead run,
    // which keeps in memory the index pages the dead rows sit among.
    static constexpr int PaginasDoCache = 32768;
    // Pages of the page cache of the attachment that cleans. An index build
    // hears a cancel only once the engine has written out the pages the
    // build left dirty in the cache, seconds for a cache as large as the
    // import's: this one keeps a stop's answer within a fraction of a
    // second, and the read and rebuilds take no longer on it.
    static constexpr int PaginasDaLimpeza = 2048;
    static constexpr const char* TabelaDevida = "LIMPEZAS_DEVIDAS";
    // The milliseconds a stop leaves for making the plain indexes active
    // again; what it does not reach stays inactive, named, until the next
    // hold. A test may shorten it, to stop without waiting on an index build.
    static inline qint64 ReativaAposParada = 500;

private:
    // One table's cleanup: true when the table was really cleaned (ler) or
    // had nothing to make active. continua is asked while the table is
    // read; once it says false the read stops there, the table owed.
    bool LimpaTabela(fb::Database& reserva, const QString& tabela, bool ler,
                     const std::function<void(const QString&)>& aviso, const std::function<bool()>& continua = {});
    void Paga(fb::Database& reserva, const QString& tabela);
    void AnotaDevidas(fb::Database& reserva, const QStringList& tabelas, Morta& morta);
    // The cleanup's attachment, with the large page cache, open while a
    // cleanup reads.
    fb::Database& Conexao();
    void FechaConexao();

    fb::ConnectParams destino_;
    QString armazem_;
    QString variavel_;
    QStringList& avisos_;
    std::unique_ptr<fb::Database> conexao_;
    QSet<QString> devidas_;
};
