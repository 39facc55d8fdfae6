#include "ui/PageControl.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTabBar>

namespace ui {

PageControl::PageControl(QWidget* parent) : QTabWidget(parent) {}

int PageControl::addPage(QWidget* page, const QString& caption) { return addTab(page, caption); }

QWidget* PageControl::pageByName(const QString& name) const {
    for (int i = 0; i < count(); ++i)
        if (widget(i)->objectName() == name) return widget(i);
    return nullptr;
}

void PageControl::setActivePage(QWidget* page) {
    if (indexOf(page) >= 0) setCurrentWidget(page);
}

void PageControl::setTabsVisible(bool visible) {
    tabsVisible_ = visible;
    // The bar as a whole goes: hiding single tabs would also move the
    // current page away from a page whose tab is hidden.
    tabBar()->setVisible(visible);
    // Lay the pages out again now, so the active page takes or gives back
    // the room of the bar at once.
    QEvent relayout(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(this, &relayout);
}

}  // namespace ui
