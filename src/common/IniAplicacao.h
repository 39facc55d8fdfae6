#pragma once

#include "ini/IniFile.h"

#include <QString>

// The settings file of the main program: the program's own path with the
// extension ".cfg". The main window creates the one object in its
// constructor and frees it in its destructor; everything else that reads or
// writes settings uses it.
extern ini::IniFile* IniAplicacao;

// "<program folder>/<program name>.cfg"
QString NomeArquivoIniAplicacao();
