#pragma once

// The import run of the NF-e XML import window: the XML files of a list of
// folders read into the store, file by file, on a connection of the run's
// own and in a thread of its own, while the window stays responsive. The
// window learns of the run's progress through queued signals and cancels it
// through a flag read before each file, so a cancel takes effect before the
// next file; inside one only while a row of its note waits for what another
// program wrote into the same table and has not ended (EsperaGravacao),
// heard every second, and then the note is undone whole. A note is stored
// whole or not at all.
//
// Every end of a run (its last file, a cancel, the batch row refused, any
// other failure) goes through one path: the key generators of the products
// are brought to the stored maxima, what was read is made durable, and the
// connection is closed.

#include "common/EsperaGravacao.h"
#include "fb/Database.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <vector>

class ContextoImportacaoXml;
class SinkLinhasXml;
class TNfeTxt2;
struct ResultadoImportacaoXml;

// One file of the run, as the summary and the results file show it.
struct LinhaLogImportacaoXml {
    QString pasta;
    QString arquivo;
    // NOTA, DUPLICADA, EVENTO, EVENTO_DUPLICADO, NAO_IMPORTADO,
    // XML_INVALIDO, ERRO or AUSENTE.
    QString resultado;
    // Where it stopped: the reader (and table) of a failed note, the offset
    // of a parse error, the document element of a document of another kind.
    QString etapa;
    QString mensagem;
    QString avisos;
};

// The outcome lines of a run, one per file, in the order the files were
// read. Each line is kept packed (its texts in UTF-8 one after another, its
// folder by its place among the run's folders): a year's run has a line for
// each of hundreds of thousands of files, some hundred bytes each so, where
// six strings of their own took several times that.
class LogImportacaoXml {
public:
    qsizetype size() const { return qsizetype(inicios_.size()); }
    bool isEmpty() const { return inicios_.empty(); }
    LinhaLogImportacaoXml at(qsizetype i) const;
    LinhaLogImportacaoXml operator[](qsizetype i) const { return at(i); }
    void append(const LinhaLogImportacaoXml& linha);
    LogImportacaoXml& operator<<(const LinhaLogImportacaoXml& linha) {
        append(linha);
        return *this;
    }
    // Line i becomes linha.
    void replace(qsizetype i, const LinhaLogImportacaoXml& linha);

    class const_iterator {
    public:
        const_iterator(const LogImportacaoXml* log, qsizetype i) : log_(log), i_(i) {}
        LinhaLogImportacaoXml operator*() const { return log_->at(i_); }
        const_iterator& operator++() {
            ++i_;
            return *this;
        }
        bool operator==(const const_iterator& o) const { return i_ == o.i_; }
        bool operator!=(const const_iterator& o) const { return i_ != o.i_; }

    private:
        const LogImportacaoXml* log_;
        qsizetype i_;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    // Where a line starts: its block and its place in it.
    struct Inicio {
        quint32 bloco, posicao;
    };
    Inicio Empacota(const LinhaLogImportacaoXml& linha);
    QStringList pastas_;  // the folders the lines name
    // The packed lines, in blocks of kBloco bytes (a longer line has one of
    // its own): the log grows by a block at a time, never moved whole.
    static constexpr qsizetype kBloco = 64 * 1024;
    std::vector<QByteArray> blocos_;
    std::vector<Inicio> inicios_;
    QByteArray linha_;  // the line being packed
};

struct ResumoImportacaoXml {
    qint64 codigoLote = 0;
    QString descricao;
    // The batch row could not be written: nothing was read.
    QString falhaLote;
    // What the batch row stored otherwise than given (a folder with "?").
    QStringList avisosLote;
    // Anything else that ended the run early.
    QString falha;
    // A cancel left files unread, or undid the note that waited for another
    // program's write when it came (the last file's too); such a batch is
    // not marked as ended.
    bool interrompida = false;
    // "Cancela" came once the last file had begun and that file was read
    // whole: every file was read.
    bool cancelaTardio = false;
    int lidos = 0;
    // Files per outcome (NomeResultadoXml).
    QMap<QString, int> contagens;
    LogImportacaoXml log;
};

class ImportacaoPastasXml : public QObject {
    Q_OBJECT
public:
    // The run will read the folders' "*.xml" files (letter case ignored)
    // into the store at params, as one batch of that description.
    ImportacaoPastasXml(const fb::ConnectParams& params, const QStringList& pastas, const QString& descricao,
                        QObject* parent = nullptr);

    // The run itself; called in the run's thread. Never raises.
    void Executa();

    // Set from any thread; read before each file.
    std::atomic<bool> Interrompe{false};
    // Milliseconds between two reports of progress: the window is told of
    // the file being read and of the files read at most this often (and of
    // the first file at once); the count of the last file read is in the
    // summary.
    int IntervaloAvisosMs = 40;
    // Called in the run's thread as a file is about to be read, with its
    // ordinal (1 for the first). For tests that must act at that moment.
    std::function<void(int ordinal)> AoIniciarArquivo;
    // How a row waits for another program's open write into its table: the
    // run sets its Continua (Interrompe) and its Aviso (Etapa, for the wait
    // window); its question asks the user. Stopped by the user's answer, the
    // note is a failed one and the run goes on; by a cancel, the note is
    // undone and no file further is read.
    EsperaGravacao EsperaOutroPrograma;

    // Complete once Executa has returned.
    ResumoImportacaoXml Resumo;

signals:
    void PastaIniciada(const QString& pasta);
    // The ordinal of the file about to be read.
    void ArquivoIniciado(int ordinal);
    // How many files have been read.
    void ArquivoLido(int lidos);
    // What a row waits for (another program's open write), for the wait
    // window; empty once it no longer waits.
    void Etapa(const QString& texto);

private:
    void Le(ContextoImportacaoXml& ctx, TNfeTxt2& nfe);
    void RevisaSituacoes(SinkLinhasXml& sink);
    qint64 ultimoAviso_ = -1;
    fb::ConnectParams params_;
    QStringList pastas_;
};

// The folders a batch row names: each folder of the list that no other of
// them holds (the chosen ones, without the subfolders they brought), joined
// by "; ".
QString PastasDoLote(const QStringList& pastas);

// What a summary says of a cancel that came once the last file had begun.
QString AvisoCancelaTardio();

// The outcome of a file whose note the user's "Cancela" (or the program's
// close) undid while it waited for another program's write.
QString ResultadoInterrompidoXml();

// The outcome line of one file.
LinhaLogImportacaoXml LinhaDoResultadoXml(const QString& pasta, const QString& arquivo,
                                          const ResultadoImportacaoXml& r);
// The results file of a batch: a heading, the batch's warnings, the counts
// per outcome, then one line per file with its six fields between double
// quotes, separated by ";" (quotes inside doubled). Written in UTF-8 with
// its byte-order mark, so that every character of a folder, a file name or
// a warning stays as it is.
void GravaResultadoImportacaoXml(const QString& arquivo, const ResumoImportacaoXml& resumo,
                                 const QString& inicio, const QString& fim);
