#pragma once

#include <QMargins>

class QApplication;
class QObject;
class QScrollArea;
class QWidget;

// Every window of the program opens at least at the size its layout asks
// for (its size hint), so no caption of its buttons and labels is cut,
// within the screen it opens on, less its frame: never larger than the
// screen's available area, moved onto it when it would open past an edge.
// It stays so while it lives: whenever its size or its layout's least size
// changes (a page, a form, a text shown) it is bounded again, and a window
// whose layout cannot shrink to the screen has its content put in a scroll
// area (AreaRolavel) before it would grow past the screen, so nothing of it
// lies off the screen unreachable. The frame is MolduraDaJanela's: room is
// kept for a title bar and borders the window system has not told yet, and
// the window is bounded again once it tells a larger one. Installed once,
// at start, on the application; a window the user made smaller keeps its
// size until it is shown again. Returns the filter (owned by the
// application; deleting it takes it away).
QObject* GaranteTamanhoJanelas(QApplication& app);

// Whether the window system has taken the window out of the maximized
// state and not told it a geometry since: until it does, the window keeps
// the size the window system gave it maximized, unbounded.
bool RestauradaSemTamanho(const QWidget* janela);

// The least title bar and borders kept around a window for its frame.
inline constexpr int kBarraDeTituloMinima = 30;
inline constexpr int kBordaMinima = 4;

// The frame around a top-level window: what the window system tells, but
// never less than the least title bar and borders above.
QMargins MolduraDaJanela(const QWidget* janela);

// A frameless scroll area over conteudo (which it takes) that asks for the
// whole size of its content: a window laid out around it opens at its
// content's size where the screen has room (the filter above bounds it by
// the screen), and where the screen is smaller the window stays within it
// and the rest of the content scrolls, so nothing lies off the screen
// unreachable. The area itself takes no focus.
QScrollArea* AreaRolavel(QWidget* conteudo, QWidget* pai);
