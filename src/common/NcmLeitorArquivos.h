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
#include "text/LeitorRegistros.h"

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
    // The first line is a header and is skipped.
    bool cabecalho = false;
    // Values may stand between double quotes (a doubled quote inside is one).
    bool aspas = false;
    // No record code: every line is a row of the first record.
    bool semCodigo = false;
    // A first line equal to this text (the export's header) is skipped.
    QString cabecalhoSeIgual;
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
    // What else the reading found: the lines written in UTF-8, read in
    // their characters. The refused lines are in erros, and the last line
    // without its end in ultimaSemFim, so neither is here.
    QStringList avisosLeitura;
    // The last line without its end left out, its form not telling it whole
    // (text::LeitorRegistros::Deixada); empty when none was.
    QString deixada;
    bool ok() const { return erros.isEmpty(); }
    // What the summary says of a last line without its end, empty when
    // there was none (text::AvisoUltimaLinhaSemFim).
    QString AvisoUltimaSemFim() const;
    // What the summary says of the reading: the last line without its end
    // (left out or not) and avisosLeitura, a line each; empty when there is
    // nothing to say.
    QString AvisoLeitura() const;
    // The refusals as a message: one line per refused line, or, when no
    // line at all was taken from a file of several, one line saying the
    // file is not of the kind asked for, with the first refusal.
    QString TextoDasRecusas() const;
};

// Reads and checks the bytes of a file through the record reading
// (text::LeitorRegistros), each record's kind by its code and its columns
// by their kinds: each line decoded as it is written (UTF-8 or code page
// 1252; lines end at LF, CR or CR LF), a refused line named "linha N:
// campo K (NOME): ..." (a NUL byte, a quote left open, a field short, a
// value not of its column), a last line without its end taken by the form
// of its last field and numbered in ultimaSemFim. Never touches a database.
Leitura Le(const Leiaute& leiaute, const QByteArray& conteudo);

// The layout of a record as the record reading reads its lines (its
// code's field, then its columns, each named as a refused line names it).
text::LeiauteRegistros LeiauteDoRegistro(const Leiaute& leiaute, size_t registro);

// Puts each record of a layout in the list of imports of delimited files
// (text::RegistraImportacao), run by Le as its imports run it: nome, and
// ", registro <code>" when the layout has several; cabecalho opens a good
// file (its heading, with its end).
bool RegistraImportacoes(const QString& nome, const Leiaute& leiaute, const QByteArray& cabecalho = QByteArray());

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
