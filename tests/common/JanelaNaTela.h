#pragma once

// Whether a window fits the screen it is shown on, as a user meets it: its
// frame within the screen's available area, and every control it shows
// reachable there, either on the screen as it stands or within a scroll
// area that can scroll to it (a scroll bar is a control too, so one that
// lies off the screen is a failure). Screens of a given size come from the
// offscreen platform's configuration file: a test runs again, in a process
// of its own, on each size it asks for.

#include <QSize>
#include <QString>
#include <QStringList>

class QWidget;

namespace testsupport {

// The failures of janela, already shown (as its launcher shows it), each in
// words naming the window and the control: a frame that leaves the
// available screen, a window smaller than its layout's least size (its
// controls squeezed over one another), a button, a text box, a combo box,
// a spin box or a scroll bar that no scrolling brings on the screen whole
// (one larger than the area it scrolls in needs only to show in part). The
// scroll areas on the way to a control are scrolled to it while it is
// checked. Empty when the window fits.
QStringList FalhasNaTela(QWidget* janela);

// The screen size the process was started on by RodaNaTela, or an invalid
// size in a process started otherwise.
QSize TelaDoTeste();

struct ResultadoNaTela {
    bool terminou = false;
    int codigo = -1;
    QString saida;  // stdout and stderr together
};

// Runs this test executable again, limited to the tests filtroGtest names
// (GoogleTest's --gtest_filter), on one offscreen screen of size tela (at
// 0,0, 96 dpi); TelaDoTeste() gives tela there.
ResultadoNaTela RodaNaTela(QSize tela, const QString& filtroGtest);

}  // namespace testsupport
