#pragma once

class QApplication;
class QObject;

namespace ui {

// A modal window, as it is shown, stands above the window it blocks and
// takes the focus: where no window manager stacks windows, the X server
// keeps a window where it was made, so a dialog made before the window it
// blocks would open under it, its buttons out of reach. A modal window with
// no parent gets the window it blocks, the one active as it opens, as its
// transient parent, which a window manager keeps it above.
// Installed by the application object of every program; returns the filter
// (owned by the application; deleting it takes it away).
QObject* RaiseModalWindows(QApplication& app);

}  // namespace ui
