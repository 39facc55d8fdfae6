#pragma once

// The register's two source texts of a project: "Cria TabelasApp", the
// TTabelasApp .cpp and .h of the current database's tables, and "Exporta
// Cria Classe", the record-class description file of the current table
// (six option lines and one member line per field). Neither changes a
// register table; the window's creation table component is lent to the
// generator and stays the window's.

#include "tools/structure/projects/ConjuntosProjeto.h"

#include <QString>
#include <QStringList>

namespace desktop {
class Table;
}
namespace ui {
class FileDialog;
}

namespace pranchelo {

// The folder of the current database's tables: DiretorioRaiz and then
// Diretorio (a drive root stands for the folder it means on this system).
QString PastaBancoProjeto(ConjuntosProjeto& c);

// The generation over the current database into arquivo (.cpp and .h named
// after it). Tables without fields are passed over and named, as are tables
// whose secondary indexes could not be read, in the closing message
// "operacao concluida", shown only when both files were written; a declined
// replacement says that nothing was written. Leaves the current table on
// the last table walked. False when nothing was written.
bool CriaFontesTabelasApp(ConjuntosProjeto& c, desktop::Table& tbcria, const QString& arquivo);

// "Cria TabelasApp": the window's save dialog with the filter of C++
// sources (its own filter put back afterwards; a name without extension
// takes ".cpp"), then CriaFontesTabelasApp. A failure ends in the standard
// error box.
void BtCriaTabelasAppClick(ConjuntosProjeto& c, desktop::Table& tbcria, ui::FileDialog& salvar);

// The lines of the class file of the current table, walking its fields from
// the first to the end.
QStringList LinhasCriaClasse(ConjuntosProjeto& c);

// "Exporta Cria Classe": the window's save dialog as it stands (a name
// without extension takes ".html"); an existing file is asked about first;
// the file written aside and put in place whole, then "exportado para " and
// its name. A failure ends in the standard error box.
void BtExportaCriaClasseClick(ConjuntosProjeto& c, ui::FileDialog& salvar);

}  // namespace pranchelo
