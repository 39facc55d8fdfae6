#pragma once

#include <QApplication>

namespace ui {

// The application object of every program. A handler that fails while the
// event loop delivers an event (a click, a timer, a queued call) does not
// end the program: the exception stops at the delivery, its text goes to
// the standard error box of the dialog service, and every window stays as
// the handler left it. No handler needs a guard of its own. Every modal
// window it shows stands above the window it blocks (RaiseModalWindows).
class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // The box shown for a failure: the exception's own text (the database
    // layer's and the routines' errors carry their message there), titled
    // "Erro". A failure while that box is up goes to the standard error
    // instead of a second box.
    static void ShowFailure(const QString& text);

    // The box of a failure that ends the program before or after its event
    // loop: the text, titled with the program's name, in the error box of
    // the dialog service, which never grows past the screen.
    static void ShowStartupFailure(const QString& text);
};

}  // namespace ui
