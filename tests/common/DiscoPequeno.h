#pragma once

// A small disk for the tests of what the programs do when it fills: a tmpfs
// of a given size mounted over a folder, inside a mount namespace of a child
// run of the test program itself (made by unshare, a root's privilege), so
// that the mount ends with the child. The child also gets the engine's shared
// state of its own (FIREBIRD_LOCK): the engine dying on a full disk takes
// only that child with it, never a lock the machine's other programs wait on.
//
// The parent test calls RodaNumDiscoPequeno with the filter of a disabled
// child test and the sizes to try; each child reads its size from
// TamanhoDoDiscoPequeno() and mounts it with MontaDiscoPequeno.

#include <QList>
#include <QString>

namespace testsupport {

// Whether this machine can run the children (root, with unshare); the reason
// when it cannot.
bool PodeMontarDiscoPequeno(QString* motivo);

// Runs the child test of `filtro` once for each size in MB, all at once, and
// returns one line of failure for each child that did not pass (its size, how
// it ended and the end of its output); empty when all passed.
QStringList RodaNumDiscoPequeno(const QString& filtro, const QList<int>& tamanhosMb);

// In a child: its disk's size in MB (0 when not run as a child).
int TamanhoDoDiscoPequeno();

// In a child: mounts a tmpfs of `mb` MB over `pasta` (made when missing), or
// gives the one mounted there that size (`aumenta`). False, with the system's
// reason, when it could not.
bool MontaDiscoPequeno(const QString& pasta, int mb, QString* erro, bool aumenta = false);

}  // namespace testsupport
