#pragma once

// The 124 source tables of a ZUF extract file as one data table: each
// table's number, its name in the ZUF system, its begin, data and end record
// codes, and what the import does with each kind of its lines. The import
// run and the file examination tools read it.

#include "imports/zuf/GravadoresZuf.h"

#include <QString>
#include <QStringView>

#include <vector>

// What the import does with one accepted line.
enum class AcaoLinhaZuf {
    Cabecalho,       // the file header "1000": listed and stored as the file's identity
    Listada,         // shown in the run's listing
    ListadaMarcada,  // shown with the not-processed mark
    Ignorada,        // nothing
    NaoImportada,    // the raw line kept in ZUF_XX999_NAOIMP with its line number
    Gravador,        // the data line goes to its record writer
    Recusada,        // not an accepted code: the line is skipped
};

struct TabelaOrigemZuf {
    int numero;
    const char* nome;
    const char* codigoInicio;
    const char* codigoDados;
    const char* codigoFim;
    AcaoLinhaZuf inicio;  // Listada, ListadaMarcada or NaoImportada
    AcaoLinhaZuf dados;   // Gravador or NaoImportada
    AcaoLinhaZuf fim;     // Ignorada or NaoImportada
    // The writer of the data lines (Gravador); null otherwise.
    const GravadorZuf* gravador;
    // The tables whose lines the import recognises one by one; every line
    // of the others is kept raw.
    bool Reconhecida() const { return inicio != AcaoLinhaZuf::NaoImportada; }
};

// The 124 tables in number order.
const std::vector<TabelaOrigemZuf>& TabelasOrigemZuf();

struct AcaoCodigoZuf {
    AcaoLinhaZuf acao = AcaoLinhaZuf::Recusada;
    const TabelaOrigemZuf* tabela = nullptr;   // null for "1000" and refused codes
    const GravadorZuf* gravador = nullptr;     // for Gravador
};

// What the import does with a line of this record code (compared as whole
// text).
AcaoCodigoZuf AcaoDoCodigoZuf(QStringView codigo);

// The mark of a line listed as not processed.
inline QString MarcaNaoProcessadaZuf() { return QStringLiteral(" --> não proc"); }
