#include "app/Triagemrelatorios.h"

#include <QApplication>

TFrRelatorios& JanelaRelatorios() {
    if (!FrRelatorios) {
        FrRelatorios = new TFrRelatorios;
        // The application owns it: gone at the end of the run at the latest.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, FrRelatorios, &QObject::deleteLater);
        QObject::connect(FrRelatorios, &QObject::destroyed, [] { FrRelatorios = nullptr; });
    }
    return *FrRelatorios;
}

void LiberaJanelaRelatorios() {
    delete FrRelatorios;
    FrRelatorios = nullptr;
}
