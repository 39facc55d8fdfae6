#pragma once

#include <QString>

#include <functional>

namespace ui {

// The program was asked to close from outside (a signal): from then on no
// window may wait for a user. The dialog service shows nothing more (every
// message goes to the close log, every question is answered No, every
// prompt and chooser is cancelled), so what is saved stays saved and what
// is not is left as the user left it; windows that run long work stop it as
// their own cancel button would.
bool CloseRequested();
void RequestClose();
// Forgets the request (tests that ask for a close and go on).
void ClearCloseRequest();

// Where the notes of a close go: one line each on the program's standard
// error unless another sink is set. Returns the sink it replaces; an empty
// function restores the standard error.
using CloseLogSink = std::function<void(const QString& line)>;
CloseLogSink SetCloseLogSink(CloseLogSink sink);
void LogClose(const QString& line);

}  // namespace ui
