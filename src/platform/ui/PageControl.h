#pragma once

#include <QTabWidget>

namespace ui {

// A set of pages of which one is shown at a time. Windows often hide the
// tabs and move between pages by code; the pages stay and the active one
// fills the whole control. Pages are found by their object name.
class PageControl : public QTabWidget {
    Q_OBJECT
public:
    explicit PageControl(QWidget* parent = nullptr);

    // Adds a page with its tab caption; returns its position.
    int addPage(QWidget* page, const QString& caption);
    int PageCount() const { return count(); }
    QWidget* Pages(int i) const { return widget(i); }
    // The page whose object name is name; nullptr when none.
    QWidget* pageByName(const QString& name) const;

    QWidget* ActivePage() const { return currentWidget(); }
    void setActivePage(QWidget* page);
    int ActivePageIndex() const { return currentIndex(); }
    void setActivePageIndex(int i) { setCurrentIndex(i); }

    void setTabsVisible(bool visible);
    bool TabsVisible() const { return tabsVisible_; }

private:
    bool tabsVisible_ = true;
};

}  // namespace ui
