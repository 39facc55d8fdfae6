#pragma once

// A file of values one a line, as a window saves the texts of its boxes and
// reads them back (the variables of the query builder and of the structure
// tool's edit forms). A line is one value whole: a line longer than a value
// may be refuses the file naming it, never cut into two values; so does a
// line holding a NUL byte (a text in UTF-16 named as such). Each line is
// decoded in Windows-1252, a line written in UTF-8 read in its characters.

#include <QString>
#include <QStringList>

namespace text {

struct ValoresDoArquivo {
    QStringList linhas;
    // Why the file gives no value, naming its first line holding a NUL or
    // longer than the bound ("linha N com M caracteres, cabem B"); empty
    // when none.
    QString recusa;
    // The note of a last line without its end, empty when it had one.
    QString aviso;
    // What else the reading found (a file written in UTF-8).
    QStringList avisos;
    // The file holds nothing but blank lines.
    bool vazio = false;
};

// Reads the file, each line of at most maximoLinha characters. False, with
// erro set to the system's reason, when it cannot be opened or read.
bool LeArquivoDeValores(const QString& arquivo, int maximoLinha, ValoresDoArquivo& valores, QString* erro = nullptr);

}  // namespace text
