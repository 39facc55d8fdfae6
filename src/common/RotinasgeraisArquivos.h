#pragma once

// File routines of the general routines (Rotinasgerais.cpp and
// RotinasExporta.cpp) needed beyond what every window includes: the folder
// listing that may leave hidden and system entries out, the whole-file text
// writer in UTF-8, the reading of the first fields of a CSV line, and the
// texts by which the line-file imports name the bytes of a line they do not
// take as written.

#include <QByteArrayView>
#include <QStringView>
#include <QString>
#include <QStringList>

#include "text/LeitorLinhas.h"

class QFileDevice;

namespace Rotinasgerais {

// Why the file of f could not be opened, read or written, in Portuguese
// words the user reads ("o caminho é uma pasta, não um arquivo"): the
// system's own reason comes in English. A reason without words of its own
// keeps the system's text in parentheses.
QString MotivoFalhaArquivo(const QFileDevice& f);
// Why the folder could not be created, in the same words: a file that
// lies where it or a folder above it belongs, or a folder above it where the
// user may not write.
QString MotivoFalhaPasta(const QString& pasta);

// Sends the file to the user's desktop trash, where it can be taken back,
// in place of deleting it; false, with why in the user's words (and the
// system's text), when it cannot be sent there: the file then stays.
// numero, when given, receives the system's error number of a move the
// system refused, 0 when the trash itself could not be used.
bool ParaLixeira(const QString& arquivo, QString* motivo = nullptr, int* numero = nullptr);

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

// Where a line's bytes hold their first NUL: "byte NUL na posição N", N
// counted in bytes from 1; empty when they hold none. A line whose bytes are
// those of a text in UTF-16 is named so instead (text::AvisoUtf16DaLinha).
QString ByteNulDaLinha(QByteArrayView linha);
// The same for a line already decoded from the Windows code page (one
// character a byte).
QString ByteNulDaLinha(QStringView linha);
// How a reader refuses a line that holds a NUL: "linha N: byte NUL na
// posição P", or "linha N: " and the text in UTF-16 named; empty when the
// line holds none.
QString LinhaComNul(int numeroLinha, QByteArrayView linha);
QString LinhaComNul(int numeroLinha, QStringView linha);

// The lines of a text file in the Windows code page, read through the one
// reading (text::LeArquivoTexto): raises Erro naming the file when it cannot
// be read ("arquivo X não pode ser lido: reason") and naming the line when
// one holds a NUL ("arquivo X: linha N: byte NUL na posição P"). leitura
// gets what the reading found, for the caller's summary.
QStringList LeLinhasTexto(const QString& arquivo, text::RelatorioLeitura& leitura);

// The note of a line file meant for the Windows code page whose lines from
// primeiraLinha on (the first found) were written in UTF-8 and read as such.
QString AvisoLinhasUtf8(int primeiraLinha);

}  // namespace Rotinasgerais
