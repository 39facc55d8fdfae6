#pragma once

// The real input files of the tests. Their folder is BREVANTON_CORPUS_DIR
// when the environment names one, else the shared folder beside the source
// tree; on a machine without it the tests that read it are skipped, with
// the reason printed.

#include <QString>

namespace testsupport {

QString corpusDir();
// Why the corpus tests cannot run here (the folder, or its subfolder, is
// missing); empty when they can.
QString corpusMissing(const QString& relative);

}  // namespace testsupport

// Skips the running test, with the reason printed, when the corpus folder
// (or the named subfolder of it) is not on this machine.
#define BREVANTON_REQUIRE_CORPUS(relative)                                             \
    do {                                                                               \
        const QString brevantonMotivo = testsupport::corpusMissing(relative);          \
        if (!brevantonMotivo.isEmpty()) GTEST_SKIP() << brevantonMotivo.toStdString(); \
    } while (0)
