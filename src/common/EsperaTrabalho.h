#pragma once

#include <functional>

class QThread;

// Starts the worker and runs the event loop until it has ended (the windows
// keep painting, the progress posted by the worker arrives, "Cancela" is
// heard). A close of the program asked for from outside meanwhile (a signal,
// see EncerraPorSinal) calls interrompe once: the run stops at its next unit
// as its own cancel button stops it, and the caller reports it as usual.
void EsperaTrabalho(QThread& fio, const std::function<void()>& interrompe);
