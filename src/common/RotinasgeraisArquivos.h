#pragma once

// File routines of the general routines (Rotinasgerais.cpp and
// RotinasExporta.cpp) needed beyond what every window includes: the folder
// listing that may leave hidden and system entries out, the whole-file text
// writer in UTF-8, and the reading of the first fields of a CSV line.

#include <QString>
#include <QStringList>

namespace Rotinasgerais {

// ListaArquivos as Rotinasgerais.h declares it, which lists every entry;
// without ocultos the hidden and system ones (on Linux: dot files, sockets,
// pipes, devices and broken links) are left out.
int ListaArquivos(const QString& mascara, const QString& pasta, QStringList& lista, bool ocultos);

// GravaLinhasTexto in UTF-8 behind a byte-order mark, for texts the Windows
// code page cannot hold: written aside and put in place whole; raises Erro
// naming the file when it cannot be written, and an older file stays.
void GravaLinhasTextoUtf8(const QString& arquivo, const QStringList& linhas);

// SeparaCamposCsv as Rotinasgerais.h declares it, reading only the first
// quantos fields: after the quantos-th separator the rest of the line is not
// read, whatever it holds (an open quote included). False when a quoted
// field among those is still open at the end of the text.
bool SeparaCamposCsv(QStringList& lista, const QString& linha, QChar separador, int quantos);

}  // namespace Rotinasgerais
