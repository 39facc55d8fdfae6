/*
 * Drives a tabbed page container through code alone: three pages are added, the tabs are hidden,
 * and the active page is changed by name, by index and with a null page. The control is really
 * shown, because the visibility and position checks read widgets that have been laid out. The
 * height at which a page starts is measured first with the tabs on show, so that the later check
 * can prove the page moved up.
 */
#include "ui/PageControl.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTabBar>
#include <QTest>

namespace {

QWidget* page(const char* name, const char* text) {
    auto* p = new QWidget;
    p->setObjectName(name);
    new QLabel(QString::fromUtf8(text), p);
    return p;
}

}  // namespace

TEST(PageControl, MovesBetweenNamedPagesByCodeWithItsTabsHidden) {
    ui::PageControl pages;
    QWidget* start = page("TabSheet8_1", "início");
    QWidget* office = page("TabSheet8_2", "órgão");
    QWidget* settings = page("TabSheet8_6", "configuração");
    pages.addPage(start, "Início");
    pages.addPage(office, "Órgão");
    pages.addPage(settings, "Configuração");
    pages.resize(400, 300);
    pages.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pages));
    const int topWithTabs = start->mapTo(&pages, QPoint(0, 0)).y();

    pages.setTabsVisible(false);
    EXPECT_FALSE(pages.TabsVisible());
    EXPECT_FALSE(pages.tabBar()->isVisible());
    pages.setActivePage(pages.pageByName("TabSheet8_6"));
    EXPECT_EQ(pages.ActivePage(), settings);
    EXPECT_EQ(pages.ActivePageIndex(), 2);
    EXPECT_TRUE(settings->isVisible());
    EXPECT_FALSE(start->isVisible());
    EXPECT_LT(settings->mapTo(&pages, QPoint(0, 0)).y(), topWithTabs) << "the page takes the room of the hidden tabs";
    EXPECT_EQ(pages.PageCount(), 3) << "the pages stay";

    pages.setActivePageIndex(1);
    EXPECT_EQ(pages.ActivePage(), office);
    EXPECT_TRUE(office->isVisible());

    // An unknown name gives null, and a null page handed on must leave the active one alone.
    EXPECT_EQ(pages.pageByName("TabSheet9_1"), nullptr);
    pages.setActivePage(nullptr);
    EXPECT_EQ(pages.ActivePage(), office) << "a page not in the control changes nothing";

    pages.setTabsVisible(true);
    EXPECT_TRUE(pages.tabBar()->isVisible());
    EXPECT_EQ(pages.tabBar()->tabText(2), QString::fromUtf8("Configuração"));
}
