#pragma once

// The import of an aligned Vorn item report into AX001_ITEMS_MOV. Every
// column is read from its own aligned field and checked before anything is
// written: the line's width, the date by the strict date reading, the
// amounts by the strict amount check, the whole numbers and the texts within
// their columns. A file with any bad line writes nothing and names every bad
// line; a good file is written through one prepared INSERT, each column bound
// as its typed value, in one transaction that a cancel or a failure rolls
// back. Blank lines are skipped and counted. A line that meets another
// program's open write into the table waits for it a second at a time
// (EsperaGravacao), the cancel heard there too.
//
// The run reads the file one line at a time for the check, for the lines
// already in the table and for the writing, on a connection of its own, so
// it can run in a thread of its own while the window stays responsive.

#include "fb/Database.h"
#include "fb/Value.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <vector>

namespace vorn {

// The columns read from an aligned line, in the table's order (CODIGO and
// CONTROLE are not read).
enum class TipoCampoVorn { Inteiro, Data, Texto, Valor };
struct CampoAlinhadoVorn {
    const char* coluna;
    int inicio;   // first column of the aligned field, from 1
    int largura;  // width of the aligned field
    TipoCampoVorn tipo;
    int maximo;  // characters a text column holds
};
const std::vector<CampoAlinhadoVorn>& CamposAlinhadosVorn();

// The values of one aligned line, one per field of CamposAlinhadosVorn, or
// the reasons it is refused (empty when it passed). ID, FOLHA and DATA make
// an item line and must be there; any other empty field is NULL.
QStringList LeLinhaAlinhadaVorn(const QString& linha, std::vector<fb::Value>& valores);

struct ResumoImportacaoVorn {
    // The file could not be opened; nothing was read.
    bool naoAbriu = false;
    int lidas = 0;
    int importadas = 0;
    int brancas = 0;
    // The number of the last line when it had no line end (0: it had one,
    // or it was blank).
    int ultimaSemFim = 0;
    // What else the reading of the file found (text::RelatorioLeitura): a
    // file written in UTF-8, read in its characters, lines holding a NUL.
    QStringList avisosLeitura;
    // "linha <n>: <reasons>" for every refused line, a line naming the item
    // of an earlier line of the file among them.
    QStringList recusadas;
    bool interrompida = false;
    // A failure of the database, the reason nothing was written.
    QString falha;
    // What the cleanup of an interrupted run said before this one began.
    QStringList limpeza;
    // Lines of the file already in the table (the same ID, FOLHA, DATA,
    // NUMDOC and ITEM): a run that is not to replace them writes nothing.
    int repetidas = 0;
    bool Repetida() const { return repetidas > 0 && importadas == 0 && falha.isEmpty() && !interrompida; }
    // The text the window shows at the end.
    QString Texto(const QString& arquivo) const;
};

class ImportacaoItensVorn : public QObject {
    Q_OBJECT
public:
    // The run will read the aligned text in arquivo (letters in the Windows
    // code page) into the application database at params.
    ImportacaoItensVorn(const fb::ConnectParams& params, const QString& arquivo, QObject* parent = nullptr);

    // The run itself; never raises. Its outcome is in Resumo.
    void Executa();

    // Set from any thread; read before each line.
    // Seconds the run waits for another program's report import on the same
    // database to end before it is refused.
    int SegundosEsperaReserva = 2;
    std::atomic<bool> Interrompe{false};
    // Lines already in the table are replaced: their stored rows are
    // deleted in the run's transaction before the file's rows go in. Without
    // it such lines stop the run before anything is written (Resumo.repetidas).
    bool Substitui = false;
    // Called in the run's thread before each line is written, with its
    // count from 1. For tests that must act at that moment.
    std::function<void(int)> AoGravarLinha;

    ResumoImportacaoVorn Resumo;

signals:
    // The lines checked or written so far, at most every few milliseconds.
    void Progresso(const QString& texto);

private:
    bool Confere();
    // Counts the checked file's lines already in the table; true when any is.
    // Both on the attachment the hold gives the import (gravacao).
    bool ContaRepetidas(const fb::ConnectParams& gravacao);
    void Grava(const fb::ConnectParams& gravacao);
    void Avisa(const QString& texto, bool agora = false);
    fb::ConnectParams params_;
    QString arquivo_;
    qint64 ultimoAviso_ = 0;
};

}  // namespace vorn
