#pragma once

// A long reading of a database run off the window's thread under the
// program's waiting window: the window says the step, its bar runs as busy,
// and its "Cancela" (or a close asked for from outside) stops the statement
// running on the spot. The stock survey and the cash window's levels read
// through it.

#include <QString>

#include <functional>

namespace fb {
class Database;
}

// Runs leitura on a thread of its own while the waiting window (when the
// program has one) shows passo with "Cancela"; with contaLidas it also
// shows the records the attachment has read so far. What the reading
// reports to the message window meanwhile is reported on the window's
// thread once it is over. Returns true when the reading ran to its end (its
// bar then whole, the count said once more); false when it was cancelled
// (its "Cancela", a close asked for from outside, or a failure of it that
// comes from a statement the engine stopped by a cancel, however the reading
// passed it on and whether or not the press had been seen by then), what it
// reported then dropped and its failure, if any, not passed on: the caller
// gives back what it opened. A failure of a reading not cancelled
// passes on, on the window's thread. The waiting window is taken down on
// every way out.
bool LeEmEspera(fb::Database* db, const QString& passo, const std::function<void()>& leitura, bool contaLidas = false);
