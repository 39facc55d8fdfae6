#pragma once

class QApplication;
class QObject;

// Every window of the program opens at least at the size its layout asks
// for (its size hint), so no caption of its buttons and labels is cut,
// within the screen it opens on. Installed once, at start, on the
// application; a window the user made smaller afterwards keeps its size
// until it is shown again. Returns the filter (owned by the application;
// deleting it takes it away).
QObject* GaranteTamanhoJanelas(QApplication& app);
