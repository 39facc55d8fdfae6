#pragma once

// The page of links to the ticked origins: one numbered link per file name,
// relative to the folder that holds the files, and a last link one folder
// up. Names are written as HTML text and as percent-encoded link targets,
// so any character of a file name keeps the page whole.

#include <QString>
#include <QStringList>

namespace sorvanela {

// The page's lines for the file names, in order, numbered from 01; the
// first and the last line carry line feeds of their own.
QStringList LinhasPaginaHtml(const QStringList& nomes);
// One link line: numero at width 2 or more.
QString LinkPaginaHtml(int numero, const QString& nome);
// Writes the lines, each ended by CR LF, in the Windows code page when
// every one fits in it, otherwise in UTF-8 behind a byte-order mark; whole
// or not at all. Raises Rotinasgerais::Erro when the file cannot be written.
void GravaPaginaHtml(const QString& arquivo, const QStringList& linhas);

}  // namespace sorvanela
