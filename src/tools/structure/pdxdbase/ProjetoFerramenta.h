#pragma once

// The tool project file (*.pdb) of the desktop-table tool and its alias
// grid. The file is text in the Windows code page, CR LF line ends, each
// line opening with a four-character tag: "A001" and the path of one table
// file of the list; "B001" and the four cells of one alias-grid row in
// comma text. Lines are read whole, however long; lines of another tag are
// passed over.

#include <QString>
#include <QStringList>

class QTableWidget;

namespace pranchelo {

// A row's cells as comma text: joined by commas, a cell holding a blank, a
// control character, a double-quote mark or a comma between double-quote
// marks with its own marks doubled, an empty cell as nothing.
QString TextoVirgulas(const QStringList& celulas);
// The values of a comma text, in order: blanks and control characters
// between values are passed over, a quoted value runs to its closing mark
// (a doubled mark standing for one), any other value to the next comma,
// blank or control character.
QStringList ValoresVirgulas(const QString& texto);

// The cells of a grid row (empty texts for missing items).
QStringList CelulasLinha(const QTableWidget* grade, int linha);
void DefineCelula(QTableWidget* grade, int linha, int coluna, const QString& texto);

// Cuts the grid at its first row whose cells hold only blanks and control
// characters (row 0 counts as well), the filled rows below it included;
// keeps the first row as the header when more than one remains. Returns
// the index of the row where it cut (the row count when none was empty).
int CompactaGradeAliases(QTableWidget* grade);

// Writes the list's paths ("A001") and the grid's rows from 1 ("B001",
// empty rows too) as the whole file. False, with erro (when given) naming
// the file and the reason, when it cannot be written; the earlier file is
// then whole.
bool GravaArquivoProjeto(const QString& arquivo, const QStringList& tabelas, const QTableWidget* grade,
                         QString* erro = nullptr);
// Reads a project file: the "A001" paths into tabelas (emptied first), the
// "B001" rows into the grid from row 1 on, a row past the grid's last one
// added to it; rows no line reaches keep what they hold. False, with
// tabelas empty, the grid untouched and relato (when given) saying why,
// when the file cannot be read, holds a line with a NUL byte (named), is
// empty or holds no line of either tag; otherwise relato says what the
// reading found (text::RelatorioLeitura::Aviso), empty when nothing.
bool LeArquivoProjeto(const QString& arquivo, QStringList& tabelas, QTableWidget* grade, QString* relato = nullptr);

}  // namespace pranchelo
