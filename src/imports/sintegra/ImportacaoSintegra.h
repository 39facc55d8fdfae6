#pragma once

// One SINTEGRA file read into the store as one unit, a line at a time (no
// more of the file held than the line being read): on an attachment of the
// run's own, from whatever thread calls Executa, in one transaction. The
// clearing asked for, the replacement of an earlier import of the same CNPJ
// and period, the TIPO10 row and every row of the file are committed together
// at the end, or nothing is: a refused record 10, a cancel and a failure of
// the database leave the store as it was. Nothing is asked inside the run.

#include "fb/Database.h"
#include "imports/sintegra/LeituraSintegra.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

class ImportacaoSintegra {
public:
    ImportacaoSintegra(const fb::ConnectParams& destino, const QString& arquivo);

    // The audit's CNPJ and year.
    QString Cnpj;
    QString Exercicio;
    // Empty the store's tables (those the import writes and the raw lines)
    // in the run's transaction once record 10 passed its checks.
    bool Limpa = false;
    // The earlier imports of the same CNPJ whose period shares a day with
    // this file's are deleted and replaced. Without it, or MantemAmbos, such
    // a file is refused (as already imported when the period is the same),
    // unless its record 10 says it is rectifying (purpose 2: it replaces
    // them) or additive (purpose 3: it is imported beside them).
    bool Substitui = false;
    bool MantemAmbos = false;
    // What reading the file's bytes had to say (ExameSintegra::avisos), put
    // first among the result's warnings.
    QStringList AvisosArquivo;
    // The file's lines, when the caller counted them (ExaminaSintegra);
    // otherwise the run counts them, in a first reading of the file.
    int TotalLinhas = -1;
    // Seconds the run waits for another program's SINTEGRA import on the
    // same store to end before it is refused.
    int SegundosEsperaReserva = 2;
    // The folder of the log file; empty writes none.
    QString PastaLog;

    std::atomic<bool> Interrompe{false};
    std::atomic<int> LinhaAtual{0};
    std::function<void(int)> AoLerLinha;
    // After every line, from the run's thread: lines done.
    std::function<void(int)> AoProgredir;

    // The run. Never raises.
    void Executa();
    ResultadoSintegra Resultado;
    QStringList Log;
    QString ArquivoLog;

    // Whether the store at destino already holds a file of the CNPJ and
    // period of the record 10 on this first line of a file (false when it
    // cannot be read).
    static bool JaImportado(fb::Database& db, fb::Transaction& tr, const QString& primeira);

    // An imported file (its TIPO10 row) whose period overlaps another's.
    struct Anterior {
        qint64 codigo = 0;
        QDate inicial, final;
        QString finalidade;
        // "dd/mm/yyyy a dd/mm/yyyy (finalidade f, lote n)"
        QString Texto() const;
    };
    // The imported files of the CNPJ of record 10 whose period shares a day
    // with its period, oldest first (none when the first line cannot be read).
    static QList<Anterior> Sobrepostos(fb::Database& db, fb::Transaction& tr, const QString& primeira);
    static QList<Anterior> Sobrepostos(fb::Database& db, fb::Transaction& tr, const CabecalhoSintegra& c);
    // The purpose code of the record 10 on a file's first line ("" when
    // unreadable).
    static QString Finalidade(const QString& primeira);

    // The tables the clearing empties.
    static const QStringList& TabelasLimpas();

private:
    void GravaLog();
    fb::ConnectParams destino_;
    QString arquivo_;
};
