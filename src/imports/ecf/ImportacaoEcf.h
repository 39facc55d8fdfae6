#pragma once

// ECF memory-dump files read into the store, each file one unit of work:
// its A100_CADIMPORTA row and every row of its lines are committed together
// at its end, or nothing of it is (a file of another taxpayer, a cancel, a
// failure that ends the file). A line the store refuses is undone alone,
// logged and skipped. Statements are prepared once per table and bound from
// the record classes; keys are drawn from each table's generator in blocks.
//
// ImportaArquivoEcf runs one file on a connection the caller holds (the ECF
// data module's, on the user-interface thread); ImportacaoEcf runs a list of
// files on an attachment of its own, from whatever thread calls Executa,
// with a cancel flag read between lines.

#include "fb/Database.h"
#include "imports/ecf/LeituraEcf.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

namespace ecf {

// One file on db/tr, a transaction already started: the file's work is
// committed at its end when it was imported, and undone otherwise (with a
// retaining commit or rollback when `retem`, so that tr stays open). Never
// raises: a file that cannot be opened or a failure that ends it comes back
// as SituacaoEcf::Erro with the reason.
ResultadoEcf ImportaArquivoEcf(fb::Database& db, fb::Transaction& tr, const QString& arquivo,
                               const ParametrosEcf& p, bool retem);

// The end summary of a run of files.
QStringList ResumoImportacoesEcf(const QList<ResultadoEcf>& resultados, bool interrompida);

}  // namespace ecf

class ImportacaoEcf {
public:
    // The files, in order, into the store at destino for the audited cnpj.
    ImportacaoEcf(const fb::ConnectParams& destino, const QStringList& arquivos, const QString& cnpj);

    // Set from any thread; read between lines. The file being read is
    // undone, those before it stay, and no later file is read.
    // Seconds the run waits for another program's ECF import on the same
    // store to end before it is refused (Falha names the other).
    int SegundosEsperaReserva = 2;
    std::atomic<bool> Interrompe{false};
    // Lines read of the file being read (the run's thread), from 1.
    std::atomic<int> LinhaAtual{0};
    // Called in the run's thread after each line: file ordinal (from 1) and
    // lines read of it.
    std::function<void(int, int)> Progresso;
    // Called in the run's thread before each line: file ordinal and line.
    // For tests that act at that moment.
    std::function<void(int, int)> AoLerLinha;

    // Files (as given) whose earlier import of the same file is deleted and
    // replaced; any other file imported before is refused.
    QSet<QString> Substitui;

    // The file an earlier import of the same file (same ECF, every line it
    // holds already stored: ecf::ImportacaoDoMesmoArquivo) came from, or "" when there is none or the file cannot be
    // read.
    static QString JaImportado(fb::Database& db, fb::Transaction& tr, const QString& arquivo);

    // The run. Never raises.
    void Executa();

    // One result per file read (a cancelled file included).
    QList<ecf::ResultadoEcf> Resultados;
    bool Interrompida = false;
    // Set when the store could not be reached: no file was read.
    QString Falha;
    // Every file's log, then the summary.
    QStringList Log;

private:
    fb::ConnectParams destino_;
    QStringList arquivos_;
    QString cnpj_;
};
