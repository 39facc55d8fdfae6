// Delivery of events with a catch around it: Qt may not be left by an
// exception, so the one place every event passes through stops it.

#include "ui/Application.h"

#include "ui/Dialogs.h"
#include "ui/ModalWindows.h"

#include <cstdio>
#include <exception>

namespace ui {

namespace {
bool showingFailure = false;
}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) { RaiseModalWindows(*this); }

void Application::ShowFailure(const QString& text) {
    if (showingFailure) {
        std::fprintf(stderr, "Erro: %s\n", text.toLocal8Bit().constData());
        std::fflush(stderr);
        return;
    }
    showingFailure = true;
    try {
        dialogs().Message(text, QStringLiteral("Erro"), Dialogs::Icon::Error);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Erro: %s\n%s\n", text.toLocal8Bit().constData(), e.what());
        std::fflush(stderr);
    } catch (...) {
        std::fprintf(stderr, "Erro: %s\n", text.toLocal8Bit().constData());
        std::fflush(stderr);
    }
    showingFailure = false;
}

void Application::ShowStartupFailure(const QString& text) {
    dialogs().Message(text, QApplication::applicationName(), Dialogs::Icon::Error);
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        ShowFailure(QString::fromUtf8(e.what()));
    } catch (...) {
        ShowFailure(QStringLiteral("falha sem descrição"));
    }
    return false;
}

}  // namespace ui
