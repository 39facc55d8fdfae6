#pragma once

namespace fb {

// The client library installs its own handlers for SIGINT and SIGTERM at
// its first attachment attempt; they shut its engine down under whatever the
// program is doing (later calls answer "connection shutdown"), and a handler
// the program had installed before is only called along with them. This
// makes the library install them now, by a failed attempt that touches no
// database, so that the program can install its own afterwards, in their
// place. The library does not install them again.
void LetClientInstallSignalHandlers();

}  // namespace fb
