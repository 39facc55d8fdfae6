#pragma once

// The list file of a gathering job: the working and separation folders on
// the first two lines, then "001" and an origin file per line, then "002"
// and a destination folder per line, each line ended by CR LF. It is
// written in the Windows code page when every text fits in it, otherwise in
// UTF-8 behind a byte-order mark, so that no path ever changes on the way;
// reading follows the mark. A write goes to a file beside the chosen one
// and takes its place only when complete.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace sorvanela {

struct ConteudoLista {
    QString Edit1;  // working destination folder
    QString Edit2;  // separation folder
    QStringList Origens;
    QStringList Destinos;
    // What the reading names: a line holding a NUL byte (the file is then
    // refused and nothing else of it is meant to be used), a last line
    // without its end (taken as read, the file may have been cut) and
    // lines written in UTF-8 in a list without the mark (read in their
    // characters), a line each.
    QString Recusa;
    QString Aviso;
};

// The lines the file holds, without their line ends.
QStringList LinhasLista(const ConteudoLista& c);
// Writes the file whole or not at all; raises Rotinasgerais::Erro naming it
// when it cannot be written (an earlier file of that name then stays).
void GravaLista(const QString& arquivo, const ConteudoLista& c);

// The contents of a file's bytes. A line ends at a line feed, a carriage
// return before it belongs to the end; the first two lines are the folders
// (missing ones stay empty); of every further line, a "002" in front makes
// the rest a destination, anything else in its first three characters is
// dropped and the rest is an origin. A line holding a NUL byte sets Recusa
// and leaves the contents empty; a last line without its end and lines in
// UTF-8 without the mark set Aviso.
ConteudoLista LeBytesLista(const QByteArray& bytes);
// False when the file cannot be opened for reading.
bool LeLista(const QString& arquivo, ConteudoLista& c);

}  // namespace sorvanela
