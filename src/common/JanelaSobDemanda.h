#pragma once

// A window kept in a global pointer and created on its first use, with the
// application as owner: it goes at the end of the run at the latest, and the
// global is emptied whenever the window is destroyed. Such a window is never
// a program's main window: closing it does not end the program.

#include <QApplication>
#include <QWidget>

#include <type_traits>

template <class W>
W& JanelaSobDemanda(W*& global) {
    if (!global) {
        global = new W;
        if constexpr (std::is_base_of_v<QWidget, W>) global->setAttribute(Qt::WA_QuitOnClose, false);
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, global, &QObject::deleteLater);
        QObject::connect(global, &QObject::destroyed, [&global] { global = nullptr; });
    }
    return *global;
}
