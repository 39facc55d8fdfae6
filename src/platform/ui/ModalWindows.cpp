#include "ui/ModalWindows.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace ui {

namespace {

class ModalAbove : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::Show || !object->isWidgetType()) return false;
        auto* window = static_cast<QWidget*>(object);
        if (!window->isWindow() || window->windowModality() == Qt::NonModal) return false;
        // One with a parent has its parent's window as its transient parent
        // already; one without blocks the window active as it opens.
        if (QWindow* handle = window->windowHandle(); handle && !handle->transientParent()) {
            QWidget* blocked = QApplication::activeWindow();
            if (blocked && blocked != window && blocked->windowHandle()) handle->setTransientParent(blocked->windowHandle());
        }
        // The show event comes before the window is mapped: raised now, it
        // is mapped on top.
        window->raise();
        window->activateWindow();
        return false;
    }
};

}  // namespace

QObject* RaiseModalWindows(QApplication& app) {
    auto* filter = new ModalAbove(&app);
    app.installEventFilter(filter);
    return filter;
}

}  // namespace ui
