#pragma once

// What the NCM tool's windows and data modules share: the names of the five
// tables of the numbered NCM structure and the title of the windows.

#include <QString>

namespace zelmonte {

extern const QString TabSecoes;        // A001_SECOES
extern const QString TabCapitulos;     // A0020_CAPITULOS
extern const QString TabPosicoes;      // A0021_POSICOES
extern const QString TabItensNcm;      // A003_CAD_NCM
extern const QString TabNcmUnificado;  // A999_CAD_NCM_UNIF

// The program's version text, read from the program file at each call.
QString TextoTituloJanela();

// The SQL text of an NCM code column as it is shown: its eight digits, the
// leading zeros back (1012100 reads 01012100); a value that eight digits
// cannot hold is shown as it is.
QString CodigoNcmSql(const QString& coluna);

}  // namespace zelmonte
