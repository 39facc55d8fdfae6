#pragma once

#include <functional>

class QWidget;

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

// The fechaPrincipal of a program: closes its main window through its
// normal closing steps and then ends the event loop. The end Qt itself
// takes from the last window's close is put off by any window shown after
// it (a step of the start already under way shows its own wait window):
// this one is not. A main window that refuses the close is left to end the
// program itself once it closes; without a main window only the loop ends.
// A close asked for before the loop runs ends it as soon as it does.
void FechaJanelaPrincipal(QWidget* principal);
