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

// The widths of the codes of the NCM structure as they are typed: a
// chapter "01", a position "0101", an item "01012100".
constexpr int DigitosCapitulo = 2;
constexpr int DigitosPosicao = 4;
constexpr int DigitosItem = 8;

// The SQL text of a code column of the NCM structure as it is shown: its
// digits at the code's width, the leading zeros back (item 1012100 reads
// 01012100, position 101 reads 0101, chapter 1 reads 01); a value that the
// width cannot hold is shown as it is, NULL as NULL (the columns are
// INTEGER: eleven characters at most). The stored number is untouched; the
// text orders as the number does.
QString CodigoNcmSql(const QString& coluna, int digitos = DigitosItem);

}  // namespace zelmonte
