#pragma once

// The block one run of the source generators works on: the caller puts in
// the output path, the table files, the aliases and the switches; the
// generators append the lines of each section of the .cpp and .h texts to
// the block's lists; the writer then puts the sections into two files, or
// the caller copies them into its own lists. A block serves one run.

#include "tools/structure/generators/TListAlias.h"

#include <QString>
#include <QStringList>

namespace desktop {
class Table;
}

namespace pranchelo {

// The line written between the sections of every generated text: two
// slashes and 75 hyphens.
extern const QString SeparadorFontes;

class TPassaPar {
public:
    // Output path: the .cpp and .h files take its text before the last
    // point of its file name.
    QString ArquivoSaida;
    // The caller's table component through which each table file is read;
    // the block neither makes one nor frees it.
    desktop::Table* Tabela = nullptr;

    QStringList Prototipos;         // .h: the per-table instance prototypes
    QStringList Funcoes;            // .cpp: the folder functions and InicializaTabelas
    QStringList FuncaoAliases;      // .cpp: InicializaAliases
    QStringList Reserva1;           // never filled, never written
    QStringList Reserva2;           // .cpp, after Funcoes; never filled
    QStringList Reserva3;           // .cpp; never filled
    QStringList Reserva4;           // .cpp; never filled
    QStringList Globais;            // .cpp head: includes and globals
    QStringList Enumeracao;         // .h: one constant per table
    QStringList PosEnumeracao;      // .h, after the enumeration; never filled
    QStringList DefinicoesTabelas;  // .cpp: one InstanciaTabela per table
    QStringList Cabecalho;          // .h head
    QStringList ClassesInf;         // record classes, bodies
    QStringList ClassesInfH;        // record classes, declarations
    TListAlias ListaAliases;
    QStringList ArquivosTabelas;    // the table files, in the order of the entries
    QStringList CopiaClassesInf;    // ClassesInf as it stood after the instantiations
    QStringList CopiaClassesInfH;
    QString Reserva5;               // not used
    QString NomeAlias;
    QString Sufixo;                 // appended to the generated globals and functions
    int IndiceAlias = 0;
    bool NovoModoAlias = false;     // tables in the data folder, no aliases

    // The file names of the tables some of whose index files the table
    // layer could not read: a Paradox table's text holds its primary index
    // alone; a dBase table, which has no primary index, the indexes read.
    QStringList IndicesNaoLidos;
    QStringList IndicesNaoLidosDBase;

    // The two files named after ArquivoSaida.
    QString ArquivoCpp() const;
    QString ArquivoH() const;
};

}  // namespace pranchelo
