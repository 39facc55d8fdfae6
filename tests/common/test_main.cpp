#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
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
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
