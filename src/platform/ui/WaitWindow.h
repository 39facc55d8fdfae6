#pragma once

#include <QWidget>

class QLabel;

namespace ui {

// Handles every event pending, but drops the user's input (mouse buttons,
// keys, wheel, touch, shortcuts) meant for a window other than heard (for
// every window when heard is null): a run on the main thread lets the
// window it shows hear the user, and no click elsewhere starts another
// action meanwhile. Nothing of the input is kept back for later: on xcb,
// input held back by QEventLoop::ExcludeUserInputEvents waits, under the
// glib dispatcher, for the next event the X server sends, and a click taken
// then is lost to the run. For a program with widgets (a QApplication).
void ProcessEventsHeardBy(QWidget* heard);

// A small modeless window that tells the user a long operation is running
// and which step it is at. The operation runs in the main thread with no
// event loop, so every change is painted at once before the call returns;
// meanwhile only the window being painted hears what the user types or
// clicks. Esc hides the window (the operation goes on); closing only hides
// it.
class WaitWindow : public QWidget {
    Q_OBJECT
public:
    explicit WaitWindow(QWidget* parent = nullptr);

    // Shows the window with the title and an empty step text, in front.
    void Show(const QString& title);
    // Sets the step text and paints it, whether or not the window is shown.
    void Step(const QString& text);
    void Hide();
    QString StepText() const;

    // Paints every pending change of the widget's window now; only that
    // window hears the user meanwhile (ProcessEventsHeardBy).
    static void paintNow(QWidget* widget);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* step_;
};

}  // namespace ui
