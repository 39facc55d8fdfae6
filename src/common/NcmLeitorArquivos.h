#pragma once

// The one reader of the NCM tree's text files: a layout is a table of
// records (code, table, columns with their kinds), and the reader checks a
// file whole before anything is written: each bad line is named by its
// number and nothing of the file is taken. The checked rows are then
// written with one prepared, parameter-bound INSERT per table, all in the
// caller's transaction, so the caller's rollback leaves every table as it
// was. The layouts of each program stay with that program.

#include "fb/Database.h"
#include "fb/Value.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>
#include <vector>

namespace NcmArquivos {

enum class Tipo {
    Inteiro,  // a whole number (an optional sign and digits), blanks around it ignored
    Texto,    // a text; empty after trimming blanks means NULL
};

struct Coluna {
    const char* nome;
    Tipo tipo;
    bool exigido;  // the column is NOT NULL: an empty value refuses the line
    bool apara;    // a text is stored with its leading and trailing blanks removed
    int largura;   // most characters of a text (0: no limit checked)
    // What the file calls the field, named in a refused line's message
    // ("código da posição (campo 2)"); the column's name when not given.
    const char* campo = nullptr;
};

struct Registro {
    const char* codigo;  // the record code that opens the line
    const QString* tabela;
    std::vector<Coluna> colunas;
};

struct Leiaute {
    std::vector<Registro> registros;
    QChar separador = QLatin1Char('|');
    // The whole line is trimmed before it is looked at (blank lines skipped).
    bool aparaLinha = false;
    // > 0: the record code is the line's first that many characters, and a
    // line whose code is none of the records' is skipped and counted; 0: the
    // code is the first field and an unknown code refuses the line.
    int caracteresCodigo = 0;
    // With caracteresCodigo: the code's characters open the first field,
    // whose rest is the record's first column ("*12;..." is record "*" with
    // 12 as its first value).
    bool codigoAbreCampo = false;
    // The first line is a header and is skipped.
    bool cabecalho = false;
    // Values may stand between double quotes (a doubled quote inside is one).
    bool aspas = false;
    // No record code: every line is a row of the first record.
    bool semCodigo = false;
    // A first line equal to this text (the export's header) is skipped.
    QString cabecalhoSeIgual;
    // The message of an unknown record code: cabeca + code + cauda.
    QString cabecaPrefixo;
    QString caudaPrefixo;
};

struct Linha {
    int numero = 0;    // 1-based line number in the file
    int registro = 0;  // index of the record in the layout
    std::vector<fb::Value> valores;
};

struct Leitura {
    std::vector<Linha> linhas;
    QStringList erros;  // one text per bad line, "linha N: ..."
    int vazias = 0;     // empty lines skipped
    int ignoradas = 0;  // lines of codes the layout skips
    int cabecalhos = 0; // header lines skipped
    // The number of the last line when it had no line end (the file may
    // have been cut inside it); 0 when the file ended with its line end.
    int ultimaSemFim = 0;
    // What else the reading found (text::RelatorioLeitura::Avisos): a file
    // written in UTF-8, read in its characters, and those read as '?'. The
    // lines holding a NUL are refused in erros, and the last line is said
    // by the layout's rule (ultimaSemFim), so neither is here.
    QStringList avisosLeitura;
    bool ok() const { return erros.isEmpty(); }
    // What the summary says of a last line without its end, empty when
    // there was none (text::AvisoUltimaLinhaSemFim).
    QString AvisoUltimaSemFim() const;
    // What the summary says of the reading: the last line without its end
    // and avisosLeitura, a line each; empty when there is nothing to say.
    QString AvisoLeitura() const;
    // The refusals as a message: one line per refused line, or, when no
    // line at all was taken from a file of several, one line saying the
    // file is not of the kind asked for, with the first refusal.
    QString TextoDasRecusas() const;
};

// Reads and checks the bytes of a file (code page 1252, or UTF-8 read in
// its characters; lines end at LF, CR or CR LF). A line holding a NUL byte is refused, named by its number and
// the byte's place; a quoted field is cut to a readable width. A last line
// without its end is taken by the layout's rule and numbered in
// ultimaSemFim. Never touches a database.
Leitura Le(const Leiaute& leiaute, const QByteArray& conteudo);

// What a summary says of a file that gave no row to write: how many lines
// it had, and that every one was empty or of a record not imported.
QString TextoNadaLido(const Leitura& leitura);

// Raised by Grava when the caller asked it to stop.
class Interrompida : public std::runtime_error {
public:
    Interrompida() : std::runtime_error("interrompida") {}
};

struct Gravacao {
    std::vector<int> porRegistro;  // rows written per record of the layout
    int total = 0;
};

// In tr: deletes every row of the tables of esvazia (in that order), inserts
// every row of the reading, then sets the key generator of each table of
// generators to its highest key. aCadaLinha, when given, is called before
// each row with the number of rows written so far; false stops the work
// with Interrompida. A row the database refuses raises an error naming its
// line. Commits nothing.
Gravacao Grava(fb::Transaction& tr, const Leiaute& leiaute, const Leitura& leitura, const QStringList& esvazia,
               const QStringList& generators, const std::function<bool(int)>& aCadaLinha = {});

// ----------------------------------------------------------------- writing

// A value as a line of a "|" file carries it (NULL comes as empty); trimmed of its
// blanks when apara is set; a "|" inside written as "/" and a line break
// (CR LF, LF or CR) as one blank, each value so changed counted in
// alterados.
QString ValorGravado(const QString& valor, bool apara, int& alterados);

}  // namespace NcmArquivos
