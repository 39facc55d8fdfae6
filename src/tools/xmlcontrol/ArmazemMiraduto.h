#pragma once

// The NF-e XML store on Miraduto's control database: after every opening the
// store's connection record names the control file with its login, so that
// the store opens the same file through a connection of its own and adds its
// tables to it.

namespace miraduto {

class Tdmdb;

// Clears the store's connection record and fills it from the connection
// module: folder, file name, host, user and password.
void ApontaArmazemXml(Tdmdb& db);

}  // namespace miraduto
