#include "GuardaDasJanelas.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) qputenv("XDG_RUNTIME_DIR", "/tmp");
    // A program folder of this process's own, removed at its end: nothing a
    // test writes lands beside the executables (a test that needs a folder
    // of its own still sets one).
    std::unique_ptr<QTemporaryDir> pasta;
    if (qEnvironmentVariableIsEmpty("BREVANTON_PASTA_APLICACAO")) {
        pasta = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/brevanton-programa-XXXXXX");
        qputenv("BREVANTON_PASTA_APLICACAO", pasta->path().toLocal8Bit());
    }
    // The offscreen screen, unless one was set, is the least one auditors
    // work on, 1024x768, the screen the window guard holds windows to.
    QTemporaryDir telas(QDir::tempPath() + "/brevanton-tela-XXXXXX");
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && telas.isValid()) {
        QFile config(telas.filePath("1024x768.json"));
        if (config.open(QIODevice::WriteOnly)) {
            config.write(R"({"screens": [{"name": "tela", "x": 0, "y": 0, "width": 1024, "height": 768, "dpi": 96, "dpr": 1}]})");
            config.close();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
        }
    }
    QApplication app(argc, argv);
    testsupport::InstalaGuardaDasJanelas(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
