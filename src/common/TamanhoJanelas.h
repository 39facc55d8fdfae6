#pragma once

class QApplication;
class QObject;
class QScrollArea;
class QWidget;

// Every window of the program opens at least at the size its layout asks
// for (its size hint), so no caption of its buttons and labels is cut,
// within the screen it opens on: never larger than the screen's available
// area, moved onto it when it would open past an edge, and a window whose
// layout cannot shrink to the screen has its content put in a scroll area
// (AreaRolavel) the first time it is shown, so nothing of it lies off the
// screen unreachable. Installed once, at start, on the application; a
// window the user made smaller afterwards keeps its size until it is shown
// again. Returns the filter (owned by the application; deleting it takes
// it away).
QObject* GaranteTamanhoJanelas(QApplication& app);

// A frameless scroll area over conteudo (which it takes) that asks for the
// whole size of its content: a window laid out around it opens at its
// content's size where the screen has room (the filter above bounds it by
// the screen), and where the screen is smaller the window stays within it
// and the rest of the content scrolls, so nothing lies off the screen
// unreachable. The area itself takes no focus.
QScrollArea* AreaRolavel(QWidget* conteudo, QWidget* pai);
