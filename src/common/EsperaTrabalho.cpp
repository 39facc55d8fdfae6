#include "common/EsperaTrabalho.h"

#include "ui/CloseRequest.h"

#include <QEventLoop>
#include <QThread>
#include <QTimer>

void EsperaTrabalho(QThread& fio, const std::function<void()>& interrompe) {
    QEventLoop espera;
    QObject::connect(&fio, &QThread::finished, &espera, &QEventLoop::quit);
    // The close request is a flag of the program: looked at a few times a
    // second, so a run never outlasts it by more than its current unit.
    QTimer vigia;
    vigia.setInterval(50);
    bool interrompido = false;
    QObject::connect(&vigia, &QTimer::timeout, &espera, [&] {
        if (interrompido || !ui::CloseRequested()) return;
        interrompido = true;
        if (interrompe) interrompe();
    });
    fio.start();
    vigia.start();
    // A worker that ended before the loop started has already sent its
    // signal: the loop is not entered then.
    if (!fio.isFinished()) espera.exec();
    vigia.stop();
    fio.wait();
}
