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

#include <functional>
#include <vector>

class QLabel;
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

// The failures of FalhasNaTela on each page of the window's tab widgets,
// brought up in turn (each named by its tab), the current pages first; the
// pages shown before are brought back.
QStringList FalhasEmCadaAba(QWidget* janela);

// The failure of a window that no click of the mouse leaves, in words
// naming the window and the buttons tried; empty when a way out was found,
// the window then closed. A way out is a visible, enabled button with a
// leaving caption ("&Retornar", "Retorna", "Fechar", "Sair", "Cancela",
// "OK", "Não", ...) whose click closes the window, or leads, click after
// click, to one that does (the "Retornar" of an inner page brings up the
// page whose own "Retornar" closes the window). Without a window manager
// there is no title bar: such a button is a user's only way out.
QString SemSaidaPeloMouse(QWidget* janela);

// The failures of a label that learns a path at run time, in its window:
// with caminho (a deep path) the window asks for more least width than with
// a short one, or, the window shown at 700x500 with its label's page in
// front, the label runs past what its window shows, cuts caminho with no
// tooltip of the whole of it, or no longer holds it whole in its text. Empty when the path never widens the
// window and stays within reach.
QStringList FalhasDoCaminhoLongo(QWidget* janela, QLabel* rotulo, const QString& caminho);

// One window of a program's table: what its launcher does to open it (it
// may run a modal loop), and how the window it opens is found among the
// top-level ones (by object name or by class name without namespace).
struct JanelaDaTabela {
    QString nome;
    QString qual;
    std::function<void()> abre;
    // A window no user leaves, so not asked for a way out: the wait window,
    // which closes when its work ends.
    bool semSaida = false;
};

// Opens each window of the table as its launcher does and, once it is on
// the screen (from the launcher's own modal loop, after the launcher
// returned, or from a call the launcher left to the event loop, waited for a
// few seconds), checks it on each page of its tabs (FalhasEmCadaAba) and
// that the mouse can leave it (SemSaidaPeloMouse), and closes it. A window other than the one looked for that holds the loop is
// closed after a while, as a failure: nothing waits for a user. The
// failures of them all, each named by its row; a launcher that shows no
// window is one, and so is a screen other than the one RodaNaTela asked for.
QStringList FalhasDaTabela(const std::vector<JanelaDaTabela>& janelas);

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

// Runs this test executable again, as RodaNaTela does, on the xcb platform
// over an X server of its own (Xvfb, on a display it finds free) with one
// screen of size tela and no window manager: nothing maximizes a window
// there, nor gives it a frame. The server is stopped once the run ends.
// Where no X server starts, semServidor says why and nothing runs.
struct ResultadoNoX : ResultadoNaTela {
    QString semServidor;
    QString semGerenciador;  // RodaNoXComGerenciador only
};
ResultadoNoX RodaNoX(QSize tela, const QString& filtroGtest);

// RodaNoX with a window manager, openbox with its own settings, on that
// server: the run starts once the manager has taken the screen (see
// EsperaGerenciadorDeJanelas), and the manager is stopped with the server.
// Where openbox is not installed, semGerenciador says so and nothing runs;
// where it does not take the screen, semServidor says why.
ResultadoNoX RodaNoXComGerenciador(QSize tela, const QString& filtroGtest);

// RodaNaTela on each screen size: the failures of the runs that did not
// end or did not pass their one test, each with its output. Empty when
// every run passed. When a run skipped its test and none failed, the
// calling test is skipped with the run's reason.
QStringList FalhasNasTelas(const QString& filtroGtest,
                           const std::vector<QSize>& telas = {QSize(1024, 768), QSize(1366, 768)});

}  // namespace testsupport
