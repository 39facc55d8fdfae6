#pragma once

// The file an imported note came from, found again from the folder and name
// its file row holds. Where the store wrote "?" for characters of those
// names it could not hold, each "?" is taken as any one character
// (LocalizadorCaminhoGravado) and a file so matched is the note's when it
// holds an NFe whose key is the note's (for a row without key, an NFe
// without Id); two files that match alike are told apart by that key.
// Every reader of a note's file goes through here.

#include "common/CaminhoGravado.h"

#include <QString>

struct ArquivoNotaXml {
    QString gravado;     // the folder and name as stored, joined
    QString encontrado;  // the note's file on disk; empty when none is
    // The file found, else the path as stored (to name it).
    const QString& Caminho() const { return encontrado.isEmpty() ? gravado : encontrado; }
};

// The file holds an NFe whose key is that of idNota (infNFe's Id, "NFe" and
// the 44 digits, or the digits alone); for an empty idNota (a file row stored
// without key), an NFe whose infNFe has no Id.
bool ArquivoEhDaNota(const QString& caminho, const QString& idNota);

// For a pass over many notes: each folder is listed once for all of them.
class LocalizadorArquivosNotaXml {
public:
    ArquivoNotaXml Localiza(const QString& pasta, const QString& nome, const QString& idNota);

private:
    LocalizadorCaminhoGravado caminhos_;
};

ArquivoNotaXml LocalizaArquivoNotaXml(const QString& pasta, const QString& nome, const QString& idNota);
