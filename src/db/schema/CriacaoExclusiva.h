#pragma once

#include <QString>

#include <exception>
#include <functional>

namespace schema {

// What a build does while another program holds its lock: called from the
// build's thread a few times a second with the sentence that names the
// holder ("o programa X, processo N, em M, está criando o banco de dados
// F"), it returns false to give the wait up, and the build with it.
using EsperaPelaTrava = std::function<bool(const QString& quem)>;

// Builds a local database file that no other process ever sees half made.
// Under a lock beside the file (held by one process at a time, given up by
// the system when its holder dies) the file is built under a temporary name
// in the same folder and renamed to its own name only when `constroi` has
// returned (and detached from it). When the file already exists once the
// lock is taken, another process finished it meanwhile: nothing is built and
// false is returned, and the caller opens that file. A temporary file left
// by a build that was killed is removed before a new build starts; a build
// that fails removes its temporary file and raises its error.
//
// While another program holds the lock, espera is asked between looks
// (empty: the program's waiting window says who holds it and offers
// "Cancela", see EsperaNaJanelaAguarde); a wait given up, by "Cancela" or by
// a close of the program asked for from outside, raises an error naming the
// holder, and nothing is built. A lock of another machine (a program folder
// shared by two) older than any build takes was left by a program that ended
// there without giving it up: it is taken over. A lock this program can
// neither read nor remove (another user's, its mode 0600), or one left by a
// process of this machine that is gone but that it cannot remove, is waited
// for the same way, espera told the file, its owner and mode and how to free
// it. A lock that cannot be taken
// at all (something that is not a file in its place, a folder that takes no
// file) raises an error that says why.
bool CriaArquivoExclusivo(const QString& arquivo, const std::function<void(const QString& temporario)>& constroi,
                          const EsperaPelaTrava& espera = {});

// The free space a database is built or given new tables with. The engine
// dies with its process (taking the program with it, and leaving the file
// half written) when the disk fills while it builds: a build starts only
// with room for a whole audit database and its fills, about twenty
// megabytes, with as much again to spare.
constexpr qint64 kEspacoLivreParaConstruir = qint64(32) * 1024 * 1024;

// Raises, before anything is written, when the disk of the folder holds less
// than kEspacoLivreParaConstruir free: "o disco está cheio", naming the file,
// the folder, what is free and what a build needs. Nothing for a folder whose
// free space the system does not tell.
void ExigeEspacoParaConstruir(const QString& arquivo);

// Whether a failure is a disk without room (the refusal above, or the
// engine's own on a disk that filled): the user frees space and tries again,
// and the program goes on.
bool EhDiscoCheio(const std::exception& e);

// The name the file is built under ("<file>.criando").
QString NomeArquivoEmConstrucao(const QString& arquivo);

// The name of the lock beside the file ("<file>.trava").
QString NomeTravaDeCriacao(const QString& arquivo);

// The age from which a lock of another machine counts as left by a program
// that ended there: longer than any build of a database takes.
constexpr qint64 kSegundosMaximosDeCriacao = 60 * 60;

}  // namespace schema
