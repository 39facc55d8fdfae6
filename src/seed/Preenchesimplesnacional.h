#pragma once

#include <QStringList>

// The built-in Simples Nacional tables of the application database: validity
// periods, their tables (annexes), the revenue bands of the tables and the
// rates of each band. Each routine empties the list and fills it with one
// complete statement per line (no closing semicolon): the INSERTs with their
// fixed keys in ascending order, then the SET GENERATOR that leaves the
// table's generator at the last key. Nothing is run here; the caller runs
// the lines in order. A failure is raised as Rotinasgerais::Erro with
// "ERRO ROTINA <routine>\n " + the message.
namespace Preenchesimplesnacional {

void PreencheSnVigenciasTexto(QStringList& lista);
void PreencheSnAnexosTexto(QStringList& lista);
void PreencheSnFaixasTexto(QStringList& lista);
void PreencheSnAliquotasTexto(QStringList& lista);

}  // namespace Preenchesimplesnacional
