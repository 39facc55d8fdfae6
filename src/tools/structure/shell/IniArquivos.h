#pragma once

// The one settings object of the program, over Arquivos.cfg in the program
// folder. The main window creates it before any other window exists and
// frees it after every other window has gone; every write reaches the file
// at once, so nothing needs saving when the program ends.

#include "ini/IniFile.h"

#include <QString>

namespace pranchelo {

extern ini::IniFile* IniArquivos;

// The program folder followed by Arquivos.cfg.
QString CaminhoArquivosCfg();

// The Firebird administrator password of every connection the program
// opens: [PARAMETROS] SENHA_DB of Arquivos.cfg, "quillbond" when the file or
// the key is missing. It goes only into connection parameters and create
// statements; nothing shows it or writes it to a log.
QString SenhaAdministrador();

}  // namespace pranchelo
