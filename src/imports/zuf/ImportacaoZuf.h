#pragma once

// The ZUF import run: one extract file read into the application database
// as one import batch, on a connection of the run's own and in a thread of
// its own. The whole file is one transaction: the batch row, the header
// rows, the writers' rows and the lines kept raw are committed together when
// the last line has been read, and a cancel, a header that cannot be stored
// or any database failure leaves nothing. A record writer's failure does not
// end the run: its line is kept raw and the failure goes into the summary.
//
// The window learns of the run's progress through queued signals, gathered
// and sent at most every IntervaloAvisosMs, and cancels it through a flag
// read before each line.

#include "common/TrocaCaracteres.h"
#include "fb/Database.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <map>

class LeitorLinhasZuf;
struct TabelaOrigemZuf;

// Why a line was kept raw in ZUF_XX999_NAOIMP.
struct FalhaGravadorZuf {
    int numeroLinha = 0;
    QString codigo;
    QString mensagem;
};

struct ResumoImportacaoZuf {
    QString arquivo;
    // The batch's CODIGO; 0 when no batch row was drawn.
    qint64 lote = 0;
    // The batch was committed.
    bool gravada = false;
    bool interrompida = false;
    // What ended the run before its end and undid it.
    QString falha;
    // What the cleanup of an interrupted run said before this one began.
    QStringList limpeza;
    // Physical lines read, the empty or blank ones and those of a code the
    // import does not accept, and the lines shown in the listing.
    int linhasLidas = 0;
    int linhasPuladas = 0;
    int linhasListadas = 0;
    // Accepted lines (header, begin, data and end lines).
    int linhasAceitas = 0;
    // Header lines, and how many of them had an empty identity.
    int cabecalhos = 0;
    int cabecalhosSemIdentidade = 0;
    // Rows stored per table, the batch row included.
    std::map<QString, int> linhasPorTabela;
    // Lines kept raw by cause: of a table (or kind of line) the import does
    // not read, of a writer that failed, of a writer that stores nothing.
    int brutasNaoLidas = 0;
    int brutasFalhaGravador = 0;
    int brutasSemGravacao = 0;
    QList<FalhaGravadorZuf> falhasGravador;
    // Data lines a writer skipped as written (2052 without field 1).
    int puladasPeloGravador = 0;
    // What the file lacks or holds that the user should know though the
    // batch went in: a table whose end line never came, a byte 0 that ends
    // a line's text, lines written in UTF-8.
    QStringList avisos;
    // The characters the database cannot hold, stored as "?": the line, the
    // table's column and the characters, of the rows committed (none when
    // the batch was not).
    Rotinasgerais::TrocasCaracteres trocas;
    // Where the summary was written; empty when not written.
    QString arquivoResumo;
    // Why the summary could not be written; empty when it was or was not
    // asked for.
    QString falhaResumo;
};

// The summary as the run shows it and writes it.
QString TextoResumoImportacaoZuf(const ResumoImportacaoZuf& r);

// The already-imported check of a file, made before the run: the identity
// (field 2, trimmed) of every header line and those already stored, looked
// up as the store holds it (a character it cannot hold as "?"). An empty
// identity matches nothing.
struct VerificacaoZuf {
    // The file could not be opened.
    bool naoAberto = false;
    QStringList identidades;
    QStringList importadas;
    bool identidadeVazia = false;
    bool JaImportado() const { return !importadas.isEmpty(); }
    // No header, or one without identity: a second import of the file will
    // not be recognised.
    bool SemIdentificacao() const { return identidades.isEmpty() || identidadeVazia; }
};
// consulta answers the stored CAMPO_ID equal to an identity, or empty.
VerificacaoZuf VerificaZufJaImportado(const QString& arquivo,
                                      const std::function<QString(const QString& identidade)>& consulta);
// One message for every identity already stored.
QString MensagemZufJaImportado(const QString& arquivo, const QStringList& importadas);
// The warning for a file whose second import will not be recognised.
QString AvisoZufSemIdentificacao(const QString& arquivo);
// The message naming a file the check could not read.
QString MensagemZufNaoAberto(const QString& arquivo);

// The tables that hold a batch's rows by CODIGOIMP, in the order they are
// emptied: the 28 ZUF tables the writers and the header fill, the seven
// assessment tables of the instalment writers and the raw lines. The batch
// row of ZUF00_CADIMPORTA goes last.
const QStringList& TabelasDoLoteZuf();
// Deletes a batch from every one of those tables and its batch row, in one
// transaction of its own on db: either everything goes, or, on a failure
// (which raises, naming the table), nothing does.
void ExcluiLoteZuf(fb::Database& db, qint64 lote);

class ImportacaoZuf : public QObject {
    Q_OBJECT
public:
    ImportacaoZuf(const fb::ConnectParams& params, const QString& arquivo, QObject* parent = nullptr);

    // The run itself; called in the run's thread. Never raises.
    void Executa();

    // Set from any thread; read before each line.
    // Seconds the run waits for another program's ZUF import on the same
    // database to end before it is refused.
    int SegundosEsperaReserva = 2;
    std::atomic<bool> Interrompe{false};
    int IntervaloAvisosMs = 40;
    // Where the summary file goes (the program folder unless set); empty:
    // no file.
    QString PastaResumo;
    // Called in the run's thread before each line is handled, with its
    // number. For tests that must act at that moment.
    std::function<void(int numeroLinha)> AoLerLinha;

    // Complete once Executa has returned.
    ResumoImportacaoZuf Resumo;

signals:
    // The lines gathered since the last report: those of the list box, those
    // of the memo, and the number of the last line read.
    void LinhasListadas(const QStringList& lista, const QStringList& memo, int linhasLidas);

private:
    void Le(fb::Database& db);
    // The warnings of the whole file once it has been read to its end.
    void AvisosDoArquivo(const LeitorLinhasZuf& leitor, const std::map<const TabelaOrigemZuf*, int>& abertas);
    void Avisa(bool agora);
    fb::ConnectParams params_;
    QString arquivo_;
    QStringList lista_;
    QStringList memo_;
    qint64 ultimoAviso_ = -1;
};
