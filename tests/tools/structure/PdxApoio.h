#pragma once

// Desktop tables the Paradox/dBase tool's tests make for themselves.

#include "desktop/Definitions.h"
#include "fb/Database.h"
#include "fb/Value.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace pdxtest {

using Linha = std::vector<fb::Value>;

// A new table with its definitions and rows (a null value leaves the field
// empty; an auto-increment field left null takes the next key).
void CriaTabela(const QString& caminho, const std::vector<desktop::DefCampo>& campos,
                const std::vector<desktop::DefIndice>& indices, const std::vector<Linha>& linhas = {});

// CLIENTES.DB: Codigo + and Item S forming the key, Nome A 40, Valor $,
// Nasc D, Ativo L, a secondary index xNome on Nome; two records:
// (1, 1, CAIXA D'AGUA, 12.5, 2005-03-15, true) and (2, 2, Pedra, -, -, false).
QString Clientes(const QString& pasta);

// The statements of a command text as a person runs them one by one:
// comments dropped, a statement ending at an empty line or at a line that
// ends in ";" (but inside a procedure's body).
QStringList Comandos(const QStringList& linhas);

// The rows a query gives, each row's columns joined by '|', trimmed, a NULL
// as "<null>".
QStringList Valores(fb::Database& db, const QString& sql);

}  // namespace pdxtest
