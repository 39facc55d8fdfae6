#include "app/Triagemrelatorios2.h"

#include <QApplication>

TFrRelatorios2& JanelaRelatorios2() {
    if (!FrRelatorios2) {
        FrRelatorios2 = new TFrRelatorios2;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, FrRelatorios2, &QObject::deleteLater);
        QObject::connect(FrRelatorios2, &QObject::destroyed, [] { FrRelatorios2 = nullptr; });
    }
    return *FrRelatorios2;
}
