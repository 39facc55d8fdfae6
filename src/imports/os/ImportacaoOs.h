#pragma once

// One service-order file read into the OS tables of one database, as one
// unit: on a connection of the run's own, in a thread of its own, in one
// transaction. The batch row, the header and every row of the file are
// committed together at the end, or nothing is: a failing line (too few
// fields, a value a conversion refuses, the database refusing a row), a key
// of 0 for the batch, a cancel and a file without any accepted record all
// leave the database as it was. The window learns of the headers read
// through a queued signal and cancels through a flag read before each line
// and, while a row waits for what another program wrote into its table and
// has not ended, every second (EsperaGravacao).

#include "common/EsperaGravacao.h"
#include "common/TrocaCaracteres.h"
#include "fb/Database.h"
#include "imports/os/ArquivoOs.h"

#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace fb {
class BoundCommand;
}

struct ResumoImportacaoOs {
    // The batch's CODIGO; 0 when no batch row was written.
    qint64 codigoLote = 0;
    int linhasLidas = 0;
    int registrosAceitos = 0;
    // Rows written per table.
    QMap<QString, int> linhasPorTabela;
    // Rows left out because their service order was already imported, and
    // the orders they belong to.
    int linhasPuladas = 0;
    QStringList ordensPuladas;
    // Rows written of the tables whose rows belong to one service order.
    int linhasDeOrdens = 0;
    // The file held no accepted record: nothing was written.
    bool semRegistros = false;
    // Every order row of the file belongs to an order already imported:
    // nothing was written, neither the rows of the registers that come with
    // the orders nor the batch row.
    bool nadaAImportar = false;
    bool interrompida = false;
    // What stopped the import; empty when it ran to the end.
    QString falha;
    int linhaFalha = 0;
    QString codigoFalha;
    QStringList camposFalha;
    // The record lines not stored because they end inside a quoted field
    // (a line cut short), each named with its number and code.
    QStringList linhasRecusadas;
    // What the file holds that the user should know: lines with a byte 0,
    // lines written in UTF-8 (read as UTF-8), a last line without its end.
    QStringList avisos;
    // The lines that hold text but no record code the file may hold, left
    // out: how many, and the first named with its text quoted.
    int linhasSemCodigo = 0;
    QString primeiraSemCodigo;
    // The texts stored with "?" for characters the store cannot hold: the
    // file named, then each line, column and characters; empty for none.
    QStringList caracteresTrocados;
    // What a cleanup stopped by the user left undone (the indexes it kept
    // inactive, named), a line a table.
    QStringList limpezaCancelada;
    // The earlier run that never let go of the database, whose rows this
    // run cleaned up first ("arquivo X, iniciada em ..."); empty for none.
    QString interrompidaAntes;
    // The tables of it this run did not clean, left for the next.
    QStringList limpezaDevida;
    // The import's log, one entry a line, and the file it was written to.
    QStringList log;
    QString arquivoLog;
    // The rows of the file are in the database.
    bool Gravada() const {
        return codigoLote > 0 && falha.isEmpty() && !interrompida && !semRegistros && !nadaAImportar;
    }
    // The lines the window shows at the end.
    QStringList Linhas() const;
};

class ImportacaoOs : public QObject {
    Q_OBJECT
public:
    // The run will read the file into the database at destino; the writers
    // skip the rows of the orders in jaImportadas.
    ImportacaoOs(const fb::ConnectParams& destino, const QString& arquivo, ImportacaoOsTipo tipo,
                 const QStringList& jaImportadas, QObject* parent = nullptr);
    ~ImportacaoOs() override;

    // The run itself, in the run's thread. Never raises.
    void Executa();

    // Set from any thread; read before each line.
    // Seconds the run waits for another program's service-order import on
    // the same database to end before it is refused.
    int SegundosEsperaReserva = 2;
    std::atomic<bool> Interrompe{false};
    // Called in the run's thread before each line is read, with its number
    // (from 1). For tests that act at that moment.
    std::function<void(int linha)> AoLerLinha;
    // Called in the run's thread each time the cleanup of what an
    // interrupted run left asks whether to go on, right before Interrompe is
    // read. For tests that act at that moment.
    std::function<void()> AoPerguntarNaLimpeza;
    // The folder of the log file; empty writes none.
    QString PastaLog;
    // How a row waits for another program's open write into its table:
    // the run sets its Continua (Interrompe) and its Aviso (Etapa, for the
    // wait window) where they are unset; its question asks the user.
    EsperaGravacao EsperaOutroPrograma;

    // Complete once Executa has returned.
    ResumoImportacaoOs Resumo;

    // Inside the run: one statement on the run's transaction.
    void EnviaComandoOs(const QString& sql);
    // The batch row: its key from the key procedure of OS_CADIMPORTA on the
    // run's transaction; raises for a key of 0 or a refused row.
    qint64 CadastraImportaOs();
    // The header record applied to the batch row.
    void AtribuiCabecalhoOs(const QString& linha);

    // The tables the run writes (the batch table and each writer's).
    static QStringList TabelasOs();
    // The page cache of the run's own attachment (0: the engine's): after a
    // dead run, the hold's large one; otherwise a page for every 8 KB of the file,
    // up to that. Setting up a large cache costs a small file more than its
    // writes save, and one under 2 MB keeps the engine's.
    static int PaginasDaGravacao(qint64 bytesDoArquivo, bool aposMorta);
    // Of the order numbers given (as the integer column holds them), those
    // the orders table holds: one natural read of its numbers, on the
    // transaction given. No index range is walked: the keys a dead run left
    // in an index would be met, and their rows looked at, by every range
    // that covers them.
    static QSet<qint64> NumerosGravados(fb::Database& db, fb::Transaction& tr, const QSet<qint64>& procurados);
    // A few of many orders, for a summary line: how many, then the first
    // ones, "3 (7, 120, 249)" or "100000 (100000, 100001, ... e mais 99990)".
    static QString AlgumasOrdens(const QStringList& ordens);

signals:
    // The progress line of a header record read.
    void CabecalhoListado(const QString& linha);
    // What the run is doing before it reads the file, for the wait window
    // (the cleanup of what an interrupted run left); empty once it is done.
    void Etapa(const QString& texto);

private:
    void Le(LeitorArquivoOs& leitor, SinkRegistrosOs& sink);
    void LeLinhas(LeitorArquivoOs& leitor, SinkRegistrosOs& sink);
    void GravaLog();
    // The orders of the file (records 2032) the database already holds.
    QStringList OrdensJaGravadas(fb::Database& db, fb::Transaction& tr) const;
    // The number of the order of a line of the writer of the orders table,
    // as the integer column holds it; none for another writer's line or a
    // number that is none.
    static std::optional<qint64> NumeroDaOrdem(const GravadorOs& g, const QStringList& campos);
    // The first line of the file before antesDe that the writer wrote with
    // that order number (one of an order already stored was skipped); 0
    // for none. Read again only when the unique key refuses a line: the
    // file is not kept in memory.
    int LinhaGravadaDaOrdem(const GravadorOs& g, qint64 numero, int antesDe) const;
    fb::ConnectParams destino_;
    QString arquivo_;
    ImportacaoOsTipo tipo_;
    QSet<QString> jaImportadas_;
    fb::Database* db_ = nullptr;
    fb::Transaction* tr_ = nullptr;
    std::unique_ptr<fb::BoundCommand> cabecalho_;
    // The line being read, and the texts of the file changed for the store.
    int linha_ = 0;
    Rotinasgerais::TrocasCaracteres trocas_;
};
