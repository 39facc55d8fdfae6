#pragma once

// A SINTEGRA file read line by line into the rows of its tables, apart from
// any database: the file-level checks of record 10, the dispatch of every
// later line to its record's layout, the joins of items to their notes and
// of ECF totals to their day, and the lines no table takes kept raw. The rows
// go to a sink (the store's prepared INSERTs in one transaction, or memory).
//
// Every line ends as a row, a raw line (TIPONAOPREV, with the reason) or a
// blank line; rows + raw + blank = lines. A failure of the sink stops the
// file and is raised to the caller, who undoes the file.

#include "common/TrocaCaracteres.h"
#include "fb/Value.h"
#include "text/LeitorLinhas.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <vector>

class QIODevice;

// What a file's record 10 says of it, for the sink's checks.
struct CabecalhoSintegra {
    // TIPO10's CNPJ, DATAINICIAL and DATAFINAL as the row stores them.
    fb::Value cnpj;
    fb::Value dataInicial;
    fb::Value dataFinal;
    // The purpose code: 1 normal, 2 rectifying (replaces), 3 additive (adds).
    QString finalidade;
};

class SinkSintegra {
public:
    virtual ~SinkSintegra();
    // Called once the first line passed its checks, before any row: a
    // reason refuses the file (already imported, or its period overlaps an
    // earlier file's); what it did to earlier files goes into avisos.
    virtual QString Inicia(const CabecalhoSintegra& cabecalho, QStringList& avisos) = 0;
    // The next key of the table.
    virtual qint64 Chave(const QString& tabela) = 0;
    // One row of the table: the statement (prepared once per text: the
    // INSERT of every row of a table, or a later UPDATE of a row written)
    // and its values.
    virtual void Grava(const QString& tabela, const QString& comando, const std::vector<fb::Value>& valores) = 0;
};

enum class SituacaoSintegra { Importado, Recusado, Erro };

struct ResultadoSintegra {
    SituacaoSintegra situacao = SituacaoSintegra::Erro;
    // Why the file was refused or failed.
    QString motivo;
    int linhas = 0;
    QMap<QString, int> linhasPorTabela;
    int linhasBrutas = 0;
    int linhasEmBranco = 0;
    // One entry per raw line: "linha N (tipo XX): reason".
    QStringList brutas;
    QStringList avisos;
    qint64 codTipo10 = 0;
    bool interrompida = false;
    // The characters the store cannot hold, each stored as "?": the line,
    // the field (its name in the record's layout, or TEXTOREG of a line kept
    // raw) and the characters, of the rows written (none when the file
    // was not stored).
    Rotinasgerais::TrocasCaracteres trocas;
    // The text of the statement of the failing row, for the log.
    QString comandoFalha;
    int linhaFalha = 0;
    QString TextoSituacao() const;
};

struct ParametrosSintegra {
    // The audit's CNPJ and four-digit year; record 10 must carry them.
    QString cnpj;
    QString exercicio;
    // Read before every line; a cancel leaves the result interrupted.
    const std::atomic<bool>* interrompe = nullptr;
    // After every line: lines done, lines in all.
    std::function<void(int, int)> progresso;
    // Called before each line (from 1), for tests that act at that moment.
    std::function<void(int)> aoLerLinha;
};

// The raw-line statement of TIPONAOPREV.
extern const char* const ComandoNaoPrevisto;

// "N nota(s) sem CFOP: fora das listas de entradas e saídas e da estimativa
// de caixa (número(s) ...)", the numbers as given; empty when there is none.
// The lists and the cash estimate pick record-50 notes by the first digit
// of the CFOP as stored: a note whose CFOP is blank, or begins with any
// other character than 1 to 3 (entries) or 5 to 7 (exits), is in none.
QString AvisoNotasSemCfop(const QStringList& numeros);
// Whether a list takes a note of this CFOP, as stored.
bool CfopDeLista(const QString& cfop);

// The lines of a SINTEGRA file (Windows code page) one at a time, whatever
// ends them (CR LF, LF, CR or LF CR), without a last empty line after the
// final line end; nothing of the lines already handed out is kept. Each
// line is decided on its own: one whose bytes above 127 are valid UTF-8 is
// read as UTF-8, the others in the code page.
class LinhasSintegra {
public:
    // Reads the device from where it stands; it must stay open while read.
    explicit LinhasSintegra(QIODevice& arquivo);
    // Reads the bytes given.
    explicit LinhasSintegra(const QByteArray& conteudo);
    // Opens the file at caminho itself (text::LeitorLinhas): Aberto() says
    // whether it opened, Arquivo() is the file for the words of a failure.
    explicit LinhasSintegra(const QString& caminho);
    bool Aberto() const { return leitor_.Aberto(); }
    const QFileDevice* Arquivo() const { return leitor_.Arquivo(); }

    // The next line; false at the end of the file.
    bool Proxima(QString& linha);
    // Number of the line last handed out, from 1.
    int Numero() const { return leitor_.NumeroLinha(); }
    // What the reading has to say of the lines read so far: the first line
    // read as UTF-8 and, once Proxima has returned false, a last line with
    // text and without its end.
    QStringList Avisos() const;

private:
    text::LeitorLinhas leitor_;
    int primeiraUtf8_ = 0;
    bool ultimaComTexto_ = false;
    bool fim_ = false;
};

// What a first reading of a file finds, before anything of it is stored:
// its lines, its first line and what the reading has to say (Avisos).
struct ExameSintegra {
    int linhas = 0;
    QString primeira;
    QStringList avisos;
    // Of a file opened for the reading: whether it opened, and why not
    // (Rotinasgerais::MotivoFalhaArquivo).
    bool aberto = true;
    QString motivo;
};

// Reads the whole device from its start, a line at a time, and leaves it at
// its start.
ExameSintegra ExaminaSintegra(QIODevice& arquivo);
// The same of the file at caminho, opened for it.
ExameSintegra ExaminaSintegra(const QString& caminho);

// The line as the store takes it: each character the Windows code page
// lacks (an emoji too) stands as one "?", so every field keeps its place,
// positions counting characters.
QString LinhaGuardavelSintegra(const QString& linha);

// The CNPJ and period of a record-10 line (its first 126 characters); false
// when it cannot be read.
bool LeCabecalhoSintegra(const QString& linha, CabecalhoSintegra& c);

// Reads the lines into the sink, one at a time; totalLinhas (the lines of
// the file, as ExaminaSintegra counts them) is what the result and the
// progress give as the lines in all until the last line is read. Refusals
// and cancels are returned; a failure of the sink is raised (the result so
// far in `r`).
void LeLinhasSintegra(LinhasSintegra& linhas, int totalLinhas, const ParametrosSintegra& p, SinkSintegra& sink,
                      ResultadoSintegra& r);
