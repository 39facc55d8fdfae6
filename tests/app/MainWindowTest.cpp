#include "TestSupport.h"
#include "app/Geralbrevanton.h"
#include "app/IniAplicacao.h"
#include "app/Rotinasgerais.h"
#include "app/TFrInicial.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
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

TEST(MainWindow, OwnsTheSettingsFileBesideTheProgramWhileItLives) {
    testsupport::ProgramFolder folder;
    {
        TFrInicial w;
        ASSERT_NE(IniAplicacao, nullptr);
        EXPECT_EQ(QDir::cleanPath(IniAplicacao->FileName()),
                  QDir::cleanPath(folder.path() + "/" + QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() +
                                  ".cfg"));
        Geralbrevanton::GravaIniExercIniZufEmp("2019");
        ini::IniFile again(NomeArquivoIniAplicacao());
        EXPECT_EQ(again.ReadString("IMPORTA_EMP_ZUF", "EXERC_INI", ""), "2019");
    }
    EXPECT_EQ(IniAplicacao, nullptr);
}
