#pragma once

#include <functional>

// The close asked for from outside (SIGINT, SIGTERM, SIGHUP), run by the
// event loop. From the first request on no window asks anything (see
// ui/CloseRequest.h); the modal windows open at that moment are closed one
// after the other, from the top, each as its close box would close it (a
// window that runs long work interrupts it, as its cancel button does, and
// closes once the work has stopped), and then the main window closes
// through its normal closing steps. A repeated signal only notes itself in
// the close log.
//
// fechaPrincipal closes the main window; empty means there is none and the
// event loop ends.
void EncerraPorSinal(int sinal, std::function<void()> fechaPrincipal = {});
