#pragma once

#include <QWidget>

class QLabel;

namespace ui {

// A small modeless window that tells the user a long operation is running
// and which step it is at. The operation runs in the main thread with no
// event loop, so every change is painted at once before the call returns,
// without handling what the user types or clicks meanwhile. Esc hides the
// window (the operation goes on); closing only hides it.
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

    // Paints every pending change of the widget's window now.
    static void paintNow(QWidget* widget);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* step_;
};

}  // namespace ui
