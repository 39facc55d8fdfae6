#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace ui {

// Takes SIGINT, SIGTERM and SIGHUP for the program and turns them into an
// action run by the event loop, in the user-interface thread, when it is
// back in the loop: never in the middle of what the program was doing (a
// database call, above all).
//
// Block() goes first in main(), before any other thread exists: every thread
// created afterwards (the database engine's among them) inherits the signals
// blocked, and one thread of this layer waits for them and hands them on
// through a pipe. A signal thus never interrupts a wait of the engine's
// threads, and the Firebird client's own handlers (which shut its engine
// down under the running program) never run. Install() then names the
// action, once the application object exists.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    static void Block();
    // One instance per program; a second Install replaces the action.
    static TerminationSignals* Install(std::function<void(int)> action, QObject* parent = nullptr);
    ~TerminationSignals() override;

private:
    TerminationSignals(std::function<void(int)> action, QObject* parent);
    void readSignals();

    std::function<void(int)> action_;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace ui
