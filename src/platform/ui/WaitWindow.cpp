/*
 * Keeps a progress window painted while work holds the main thread. Show and Step change the
 * labels and call paintNow, which asks for a repaint and hands the top-level window to
 * ProcessEventsHeardBy; that filters the whole application while the pending events run. Only user
 * input is dropped, so timers and posted calls may still execute before Show or Step returns.
 */
#include "ui/WaitWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>
#include <QWindow>

namespace ui {

namespace {

// Drops the user's input meant for any window but one.
class OnlyHeardBy : public QObject {
public:
    // The modal window active at this point is remembered so that only one opened later, during
    // the run, gets past the filter on its own account.
    explicit OnlyHeardBy(QWidget* heard) : heard_(heard), modalBefore_(QApplication::activeModalWidget()) {}

protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::Shortcut:
            case QEvent::Wheel:
            case QEvent::TouchBegin:
            case QEvent::TouchUpdate:
            case QEvent::TouchEnd:
                break;
            default:
                return false;
        }
        // A window run modal by what the events started (a question asked
        // from a timer) hears the user in its own loop.
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != modalBefore_ && Within(target, modal)) return false;
        // Returning true discards the event; with heard_ null, only a newer modal window still
        // gets input.
        return !heard_ || !Within(target, heard_);
    }

private:
    // Input reaches the QWindow first and is then passed on to a widget, so both kinds of target
    // have to match, or the event would be dropped at its first stop.
    static bool Within(QObject* target, QWidget* window) {
        if (target == static_cast<QObject*>(window->windowHandle())) return true;
        // parentWidget() also crosses window borders, so a dialog parented to the window counts as
        // within it.
        for (auto* w = qobject_cast<QWidget*>(target); w; w = w->parentWidget())
            if (w == window) return true;
        return false;
    }

    // Null when given none; a window gone meanwhile hears nothing either.
    QPointer<QWidget> heard_;
    QPointer<QWidget> modalBefore_;
};

}  // namespace

void ProcessEventsHeardBy(QWidget* heard) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    OnlyHeardBy filter(heard);
    app->installEventFilter(&filter);
    QCoreApplication::processEvents();
    app->removeEventFilter(&filter);
}

WaitWindow::WaitWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(QStringLiteral("AGUARDE UM MOMENTO, POR FAVOR ..."), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    heading->setAlignment(Qt::AlignCenter);
    step_ = new QLabel(this);
    step_->setObjectName(QStringLiteral("stepLabel"));
    step_->setAlignment(Qt::AlignCenter);
    step_->setWordWrap(true);
    layout->addWidget(heading);
    layout->addWidget(step_);
    resize(420, 120);
}

void WaitWindow::Show(const QString& title) {
    setWindowTitle(title);
    step_->clear();
    show();
    raise();
    paintNow(this);
}

void WaitWindow::Step(const QString& text) {
    step_->setText(text);
    paintNow(this);
}

void WaitWindow::Hide() { hide(); }

QString WaitWindow::StepText() const { return step_->text(); }

void WaitWindow::paintNow(QWidget* widget) {
    if (!widget) return;
    QWidget* window = widget->window();
    // update() only queues the repaint; the event run that follows carries it out, so the order
    // matters.
    window->update();
    ProcessEventsHeardBy(window);
}

void WaitWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace ui
