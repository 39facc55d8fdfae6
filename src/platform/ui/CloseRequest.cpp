/*
 * Holds one close flag and one log sink for the whole process. The flag is only stored and read
 * here; LogClose writes whether or not a close was requested.
 */
#include "ui/CloseRequest.h"

#include <QCoreApplication>

#include <atomic>
#include <cstdio>

namespace ui {

namespace {

std::atomic<bool> g_requested{false};

CloseLogSink& sink() {
    // Built on first use, so a sink can be set even while other static objects are still being
    // initialised.
    static CloseLogSink s;
    return s;
}

}  // namespace

bool CloseRequested() { return g_requested.load(); }
void RequestClose() { g_requested.store(true); }
void ClearCloseRequest() { g_requested.store(false); }

CloseLogSink SetCloseLogSink(CloseLogSink s) {
    CloseLogSink previous = std::move(sink());
    sink() = std::move(s);
    return previous;
}

void LogClose(const QString& line) {
    if (sink()) {
        sink()(line);
        return;
    }
    const QString name = QCoreApplication::applicationName();
    const QByteArray text = ((name.isEmpty() ? QString() : name + QStringLiteral(": ")) + line).toLocal8Bit();
    std::fprintf(stderr, "%s\n", text.constData());
    std::fflush(stderr);
}

}  // namespace ui
