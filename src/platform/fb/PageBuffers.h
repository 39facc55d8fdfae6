#pragma once

#include "fb/Database.h"

namespace fb {

// Writes into the header of a database file the pages of the page cache that
// every later attachment to the file takes (0: the engine's default). The
// file is attached for it with the parameters' login and let go again.
void SetPageBuffers(const ConnectParams& params, int pages);

}  // namespace fb
