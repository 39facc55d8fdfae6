#pragma once

// The four integer columns of the register shown and edited by name: the
// name routine of a stored code, the inverse for a chosen name, and the
// entries of the window's drop-down list (the names of codes 0 upwards).

#include "desktop/Table.h"

#include <QString>
#include <QStringList>

#include <array>

namespace pranchelo {

struct ColunaCodigo {
    const char* tabela;
    const char* coluna;
    QString (*nome)(int);
    int (*codigo)(const QString&);
    int entradas;
};

// campos.Tipo, associacoes.TipoAssociacao, proj_BancoDeDados.Tipo,
// proj_Relatorios.OrigemDados.
const std::array<ColunaCodigo, 4>& ColunasCodigo();
QStringList EntradasCombo(const ColunaCodigo& c);
// The name of the current row's code; empty for a null value.
QString TextoCodigo(desktop::Table& t, const ColunaCodigo& c);
// Stores the code of the name (0 for a name not in the list) in the row
// being edited or inserted; an empty text leaves the column as it was.
void GravaNomeCodigo(desktop::Table& t, const ColunaCodigo& c, const QString& nome);

}  // namespace pranchelo
