#pragma once

// A benchmark's run in a process of its own (a peak memory measured apart
// from the benchmark's): this program started again with the environment
// that tells it which run to make.

#include "Pares.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <stdexcept>

namespace bench {

// Starts this program again in p with env and waits for it to end; a stop
// by a signal kills it and raises, as a process that does not start raises.
// The process is left ended, its output (with SeparateChannels) to be read.
inline void RodaASiMesmo(QProcess& p, const QProcessEnvironment& env, QProcess::ProcessChannelMode modo) {
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(modo);
    p.start(QCoreApplication::applicationFilePath(), {});
    if (!p.waitForStarted()) throw std::runtime_error("the run's process did not start");
    const FilhoAnotado anotado(p.processId());
    while (p.state() != QProcess::NotRunning) {
        p.waitForFinished(200);
        if (Interrompido()) {
            p.kill();
            p.waitForFinished(-1);
            throw std::runtime_error("stopped by a signal");
        }
    }
}

}  // namespace bench
