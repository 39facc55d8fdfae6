#pragma once

// What the cash book procedures read of an entry note, for those who name
// the notes they leave out.

#include <QString>

namespace proctextos::caixa {

// The date an entry note (alias A, its distance C) takes in the cash book of
// model 1 (its confirmed entry date) or model 2 (its emission plus the
// route's hours); none when the note lacks what it is reckoned from.
QString DataNotaEntrada(int modelo);
// The condition of model 1 on an entry note (alias A): marked for cash, an
// empty mark counting as "S".
QString NotaEntradaNoCaixa();

}  // namespace proctextos::caixa
