#pragma once

// The NF-e XML store on Miraduto's control database: after every opening the
// store's connection record names the control file with its login, so that
// the store opens the same file through a connection of its own and adds its
// tables to it. The store lives with the main program's imports; the program
// links it here, the tool's library does not.

#include "tools/xmlcontrol/TFrInicialMiraduto.h"

namespace miraduto {

class Tdmdb;
class TFrExibeNfe;
class TFrSelServico;

// Clears the store's connection record and fills it from the connection
// module: folder, file name, host, user and password.
void ApontaArmazemXml(Tdmdb& db);

// Opens the store on the control file when it is closed; the store reports
// its own failure.
void AbreArmazemXml();

// Gives the selection window the store's list of the CNPJ and CPF numbers
// of the imported notes.
void LigaArmazemSelecao(TFrSelServico& janela);

// What the program hands the main window and the viewer: "Abre" points the
// store at the control file, the viewer opens it before it shows.
void LigaArmazemXml(TFrInicialMiraduto::Ligacoes& ligacoes, TFrExibeNfe& visor);

// Makes the program's store module (dmxmlfb2) and frees it when the holder
// goes.
struct ArmazemXml {
    ArmazemXml();
    ~ArmazemXml();
};

}  // namespace miraduto
