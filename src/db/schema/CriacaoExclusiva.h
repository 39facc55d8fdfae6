#pragma once

#include <QString>

#include <functional>

namespace schema {

// Builds a local database file that no other process ever sees half made.
// Under a lock beside the file (held by one process at a time, given up by
// the system when its holder dies) the file is built under a temporary name
// in the same folder and renamed to its own name only when `constroi` has
// returned (and detached from it). When the file already exists once the
// lock is taken, another process finished it meanwhile: nothing is built and
// false is returned, and the caller opens that file. A temporary file left
// by a build that was killed is removed before a new build starts; a build
// that fails removes its temporary file and raises its error.
bool CriaArquivoExclusivo(const QString& arquivo, const std::function<void(const QString& temporario)>& constroi);

// The name the file is built under ("<file>.criando").
QString NomeArquivoEmConstrucao(const QString& arquivo);

}  // namespace schema
