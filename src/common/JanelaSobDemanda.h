#pragma once

// A window kept in a global pointer and created on its first use, with the
// application as owner: it goes at the end of the run at the latest, and the
// global is emptied whenever the window is destroyed.

#include <QApplication>

template <class W>
W& JanelaSobDemanda(W*& global) {
    if (!global) {
        global = new W;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, global, &QObject::deleteLater);
        QObject::connect(global, &QObject::destroyed, [&global] { global = nullptr; });
    }
    return *global;
}
