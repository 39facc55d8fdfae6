#pragma once

// The X server a test runs on (the xcb platform, as RodaNoX starts it): the
// stacking of its windows, and the requests a window manager takes from a
// title bar.

#include <QString>

#include <vector>

class QWidget;

namespace testsupport {

// The windows directly on the root window, in the X server's stacking
// order, the lowest first (as XQueryTree lists them). Empty where this
// program does not run on X.
std::vector<unsigned> PilhaDoX();

// Where the window lies in that stacking, 0 the lowest; -1 when it is not
// there (not made yet, or put in a frame by a window manager).
int LugarNaPilha(const QWidget* janela);

// Asks the window manager, as a double click on the title bar does, to
// maximize the window (maximizada) or to take it out of that state: the
// client message _NET_WM_STATE, both directions at once, sent to the root
// window. Nothing happens where this program does not run on X.
void PedeAoGerenciador(const QWidget* janela, bool maximizada);

// Whether a window manager runs on the X display (":N"), waiting up to ms
// for it: the root window names the window a manager that follows the
// freedesktop rules keeps for the check (_NET_SUPPORTING_WM_CHECK).
bool EsperaGerenciadorDeJanelas(const QString& display, int ms);

}  // namespace testsupport
