#pragma once

#include "fb/Database.h"

namespace fb {

// Whether the header of the connected database has forced writes on (each
// page written through to the disk at its commit), as the engine reports it
// to the connection. Raises when the database is not connected.
bool ForcedWrites(Database& db);

}  // namespace fb
