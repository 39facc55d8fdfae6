#pragma once

// Two file routines of the general routines (Rotinasgerais.cpp and
// RotinasExporta.cpp) that the side programs need beyond what every window
// includes: the folder listing that may leave hidden and system entries out,
// and the whole-file text writer in UTF-8.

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

}  // namespace Rotinasgerais
