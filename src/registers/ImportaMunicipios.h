#pragma once

// The municipalities text both registers import (the application's and the
// audit's): CODIGO;NOME;COD_IBGE;COD_SEFAZ;UF a line, as their exports
// write it, a name holding ";" between quotes; whatever follows the fifth
// field is not read. Read whole through the record reading before anything
// is written: a line that is not one of the layout (a code that is no code,
// a field short, a quote never closed, a NUL)
// refuses the file, named with its line and field. The codes are checked
// against the register (and each other) by the window that writes them.

#include "fb/Value.h"

#include <QList>
#include <QString>

namespace importamunicipios {

struct Municipio {
    int linha = 0;
    qint64 codigo = 0;
    fb::Value nome, ibge, sefaz, uf;
};

struct Leitura {
    QList<Municipio> municipios;
    // What the closing words say of the reading (a last line without its
    // end, a text read as UTF-8); empty when nothing.
    QString aviso;
};

// Reads the file. Raises registros::ErroCadastro when it cannot be read
// ("arquivo [F] não pode ser aberto") or when a line is refused: inicio +
// every refused line + fim.
Leitura Le(const QString& arquivo, const QString& inicio, const QString& fim);

}  // namespace importamunicipios
