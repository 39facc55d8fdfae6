#pragma once

// The TTabelasApp text: a .cpp and .h pair that, compiled into another
// program with the companion table library, registers one TDefTabela per
// desktop table (its database, file, fields and indexes), declares the
// aliases through which the tables are found and offers InicializaTabelas,
// InicializaAliases, DiretorioTabelas, InicializaDiretorioTabelas and an
// enumeration of the tables. Each section has its own list in the block
// and the texts are assembled in a fixed order at the end, so only the
// order head, instantiations, closing matters.
//
// Two variants walk the block's table files: the project register's, which
// passes over a missing file with a message and writes no record class,
// and the structure tool's, which reads every file (a missing one raises
// the table layer's error) and writes each table's record class too.

#include <QString>
#include <QStringList>

namespace pranchelo {

class TPassaPar;

// ArquivosTabelas becomes a copy of the list.
void AtribuiTabelas(TPassaPar& p, const QStringList& tabelas);
// The head of Globais, Funcoes, Cabecalho and Enumeracao.
void CriaTextoInicial(TPassaPar& p);
// One instantiation per table file, project variant: a missing file shows
// "Tabela <path> não existe" and is passed over.
void CriaTextoInstanciasProjeto(TPassaPar& p);
// One instantiation per table file, structure-tool variant, each followed
// by its record class.
void CriaTextoInstancias(TPassaPar& p);
// The instantiation of the table the block's component names, tool
// variant (the database line by NovoModoAlias), and its record class.
void CriaTextoInstancia(TPassaPar& p);
// Closes InicializaTabelas and the enumeration.
void FechaTextoTabelasApp(TPassaPar& p);
// The structure tool's whole run: head, aliases, instantiations, the
// include of the record classes, closing.
void MontaTextoTabelasApp(TPassaPar& p);

// The assembled texts.
QStringList TextoCppTabelasApp(const TPassaPar& p);
QStringList TextoHTabelasApp(const TPassaPar& p);
// Appends them to the two lists (the caller empties them first).
void CopiaTextosTabelasApp(const TPassaPar& p, QStringList& cpp, QStringList& h);

// One line for the Paradox tables and one for the dBase tables whose index
// files were not all read (none when every file was read).
QStringList AvisosIndicesNaoLidos(const TPassaPar& p);

enum class GravacaoTextos {
    Gravados,  // both files written
    Recusada,  // the user would not replace existing files: nothing written
    Falhou,    // a file could not be written (said in a message): both as they were
};

// Writes the two texts to ArquivoCpp() and ArquivoH() in the Windows code
// page with CR LF line ends, after asking before replacing an existing
// file. Both are written aside and put in place only when both were
// written, so a failure leaves both files as they were.
GravacaoTextos GravaTextosTabelasApp(TPassaPar& p);

// The pair writer the generators share: asks "Arquivo <cpp> ou <h> Existe.
// Deseja substituí-lo" when either exists; "arquivo <nomeCpp> não pode ser
// aberto" or "arquivo <h> não pode ser aberto" when a file cannot be
// written.
GravacaoTextos GravaParTextos(const QString& arquivoCpp, const QStringList& cpp, const QString& arquivoH,
                              const QStringList& h, const QString& nomeCpp);

}  // namespace pranchelo
