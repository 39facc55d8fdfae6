#pragma once

// The MVA transfer file: one vigency with its whole tree, one record a line,
// fields separated by "|" ("0001" vigency, "0002" group, "0003" subgroup,
// "0004" item, "0005" subitem, "0006" NCM row and "0007" CEST row of an
// item). Field 0 is the record type, field 1 the row's key in the database
// that wrote it and field 2 its parent's key (the vigency's own key again);
// the reader uses neither: every row gets a key of the target database and
// hangs under the row last read of its parent's type.
//
// The reader reads and checks the whole file through the record reading, a
// layout for each record type, before anything is written: each bad line is
// named by its number (and its field) and nothing of the file is taken.
// The checked rows are then written with one prepared, parameter-bound
// INSERT per table, all in the caller's transaction, and the key generators
// set to the tables' highest keys in that same transaction.

#include "common/RotinasConsulta.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "fb/Value.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <stdexcept>
#include <vector>

namespace TransfereMva {

constexpr int NumeroTipos = 7;

// The seven tables the records go to, in record-type order: the
// application's MVA tables (modo 1) or the audit database's company MVA
// tables (any other modo).
const QStringList& Tabelas(int modo);
// The tables whose key generators the reader sets afterwards: the twelve of
// the application's MVA structure or the eight company MVA tables.
const QStringList& TabelasGenerators(int modo);

// A checked line, kept as its place in the file's bytes: a file of millions
// of rows is held once, as bytes, and each row's values are read again from
// there when they are wanted.
struct Linha {
    int numero = 0;  // 1-based line number in the file
    int tipo = 0;    // 0 for "0001" ... 6 for "0007"
    qsizetype inicio = 0;  // the line's first byte in the file
    int tamanho = 0;       // its bytes, without the line end
    bool utf8 = false;     // written in UTF-8, read as such
};

struct Leitura {
    std::vector<Linha> linhas;
    QStringList erros;  // one text per bad line, "linha N: ..."
    // What the reading found that the user should know (a last line without
    // its end, lines in UTF-8).
    QStringList avisos;
    int naoVazias = 0;  // lines that hold more than blanks
    bool ok() const { return erros.isEmpty(); }
    // The columns after CODIGO and the parent key of a checked line.
    std::vector<fb::Value> Valores(const Linha& l) const;

    // The bytes read (shared with the caller's, not copied).
    QByteArray conteudo;
};

// Reads and checks the bytes of a file through the record reading (each
// line decoded as the reading found it, UTF-8 or code page 1252; a NUL, a
// quote of a value cut, a text longer than its column or holding a
// character the store's code page lacks refused as it refuses them), and
// per line: a known record type, all its fields, a line of its parent's type
// before it, CONTROLE a whole number of its column. Never touches a
// database.
Leitura Le(const QByteArray& conteudo);

// Raised by Grava when the caller asked it to stop.
class Interrompida : public std::runtime_error {
public:
    Interrompida() : std::runtime_error("interrompida") {}
};

struct Gravacao {
    std::array<int, NumeroTipos> porTipo{};
    int total = 0;
};

// In tr: every row of the reading, each with a new key from its table's key
// procedure and its parent's new key, then the key generators of
// TabelasGenerators(modo) set to their tables' highest keys. aCadaLinha,
// when given, is called before each row with the number of rows written so
// far; false stops the work with Interrompida. A row the database refuses
// raises an error naming its line. Commits nothing.
Gravacao Grava(fb::Database& db, fb::Transaction& tr, int modo, const Leitura& leitura,
               const std::function<bool(int)>& aCadaLinha = {});

// ----------------------------------------------------------------- writing

using consulta::Substituicoes;

// The record of the current row of q (a row of the table of that record
// type): its type, then the fields as the database shows them as text, "|"
// between them, the fields the file keeps trimmed without their blanks at
// both ends.
QString Registro(int tipo, const fb::Query& q, Substituicoes& subst);

}  // namespace TransfereMva
