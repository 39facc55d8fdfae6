#pragma once

#include <QProcess>
#include <QString>

#include <memory>

namespace testsupport {

// A program of the build started on a program folder of the test's own and
// led by a script (see ui/ExternalScript.h), the platform offscreen; its
// standard output and error are read together. The destructor kills it if
// it still runs.
class ScriptedProgram {
public:
    ScriptedProgram(const QString& program, const QString& folder, const QString& script);
    ~ScriptedProgram();
    ScriptedProgram(const ScriptedProgram&) = delete;
    ScriptedProgram& operator=(const ScriptedProgram&) = delete;
    // Waits until the file exists (true) or, false, the time runs out or
    // the program has ended.
    bool WaitForFile(const QString& file, int ms);
    // Waits until its output holds the text (true) or, false, the time runs
    // out or the program has ended without writing it.
    bool WaitForOutput(const QString& text, int ms);
    bool Running() const;
    // Waits until it ends by itself (true) or, false, the time runs out.
    bool WaitForEnd(int ms);
    // Asks it to end (SIGTERM) and waits; false when it did not end in time.
    bool Terminate(int ms);
    int ExitCode() const;
    // Everything it wrote so far.
    QString Output();

private:
    std::unique_ptr<QProcess> process_;
    QString output_;
};

}  // namespace testsupport
