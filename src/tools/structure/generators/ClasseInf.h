#pragma once

// The record class of one desktop table: the declaration of TInf<table>,
// one member per field and the fixed set of constructors, operators and
// member functions of the system's value records, and the body of its
// AlocaEspacos, which reserves room in the members held as text. The lines
// go to the block's ClassesInfH and ClassesInf, never cleared here, so the
// classes of several tables follow one another.

#include <QStringList>

namespace pranchelo {

class TPassaPar;

// Reads the table component's name and field definitions as they stand.
// Raises ErroRotinas without a table component, and the field-kind error of
// CampoTipoCaracter for a kind of 23 or more.
void CriaTextoClasseInf(TPassaPar& p, bool semIncludes);
// The include of "RotinasGerais.h" as the first declaration line.
void IncluiRotinasGeraisClasse(TPassaPar& p);
// Unless acrescenta, the destination is emptied first (and, for the
// declarations, given the include line); then the separator line and every
// line of the block's list.
void CopiaTextoClasseCpp(const TPassaPar& p, QStringList& destino, bool acrescenta);
void CopiaTextoClasseH(const TPassaPar& p, QStringList& destino, bool acrescenta);

}  // namespace pranchelo
