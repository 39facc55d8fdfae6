#pragma once

// A text file the query builder reads whole into one of its boxes or
// settings: its lines decoded, in the Windows code page or in UTF-8, with
// what the reading found. A file holding a NUL byte is not a text: it gives
// no line, only the refusal naming its first line holding one. A file of
// blank lines alone (CRs only, say) is empty and gives no line either.

#include <QString>
#include <QStringList>

namespace montasql {

struct TextoArquivo {
    QStringList linhas;
    // "linha N: byte NUL na posição P" for a file that is not a text, else
    // empty.
    QString recusa;
    // What the summary says of the reading (a last line without its end);
    // empty when there is nothing to say.
    QString aviso;
    // The file holds nothing but blank lines.
    bool vazio = false;
};

// Reads the file. False, with motivo set to the system's reason, when it
// cannot be opened or read.
bool LeTextoArquivo(const QString& arquivo, TextoArquivo& texto, QString& motivo, bool utf8 = false);

}  // namespace montasql
