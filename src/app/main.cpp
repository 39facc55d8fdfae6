#include "app/TFrInicial.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brevanton2"));
    TFrInicial w;
    FrInicial = &w;
    w.showMaximized();
    return QApplication::exec();
}
