#include "TestSupport.h"
#include "app/Rotinasgerais.h"
#include "app/TFrInicial.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QStatusBar>
#include <QTest>

TEST(MainWindow, StartsMaximisedWithItsStatusBarAndDrawsSomething) {
    testsupport::ProgramFolder folder;
    TFrInicial w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(w.windowTitle(), "Brevanton2");
    ASSERT_NE(w.StatusBar1(), nullptr);
    EXPECT_TRUE(w.StatusBar1()->isVisible());

    const QString shot = folder.file("FrInicial.png");
    ASSERT_TRUE(w.grab().save(shot));
    QImage img(shot);
    ASSERT_FALSE(img.isNull());
    EXPECT_GT(img.width(), 100);
}

TEST(ProgramFolder, IsTheExecutablesFolderUnlessTheEnvironmentNamesAnother) {
    {
        testsupport::ProgramFolder folder;
        EXPECT_EQ(Rotinasgerais::DiretorioAplicacao(), QDir::toNativeSeparators(QDir(folder.path()).absolutePath()));
    }
    EXPECT_EQ(Rotinasgerais::DiretorioAplicacao(),
              QDir::toNativeSeparators(QDir::cleanPath(QCoreApplication::applicationDirPath())));
}
