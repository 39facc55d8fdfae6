#pragma once

// Folders the NCM and MVA transfer-file dialogs start in, remembered in the
// settings file (section DIRETORIOS), and the application's screen colours
// (section CONFIG_APL).
//
// Every routine exists twice: on a given settings object, and on the
// program's one settings object IniAplicacao.

#include "records/Geralbrevanton_0.h"

#include <QString>

namespace ini {
class IniFile;
}

// Writers store the folder without a trailing separator; readers give the
// stored folder, or the ExportaEXCEL folder of the program folder when the key
// is missing (that folder is created on every call).
void GravaDirSalvaNcm(ini::IniFile& ini, const QString& pasta);
QString LeDirSalvaNcm(ini::IniFile& ini);
void GravaDirObtemNcm(ini::IniFile& ini, const QString& pasta);
QString LeDirObtemNcm(ini::IniFile& ini);
void GravaDirObtemMvaEmp(ini::IniFile& ini, const QString& pasta);
QString LeDirObtemMvaEmp(ini::IniFile& ini);
void GravaDirSalvaMvaEmp(ini::IniFile& ini, const QString& pasta);
QString LeDirSalvaMvaEmp(ini::IniFile& ini);
void GravaDirObtemMva(ini::IniFile& ini, const QString& pasta);
QString LeDirObtemMva(ini::IniFile& ini);
// The application MVA export shares the key OBTEM_MVA with the import.
void GravaDirExportaMvaApl(ini::IniFile& ini, const QString& pasta);
QString LeDirExportaMvaApl(ini::IniFile& ini);
void GravaDirObtemConjMva(ini::IniFile& ini, const QString& pasta);
QString LeDirObtemConjMva(ini::IniFile& ini);
// COR_TELA_ANT_TOTAL and COR_TELA_ANT_PARCIAL of CONFIG_APL, in decimal.
void GravaIniConfigApl(ini::IniFile& ini, TConfigApl config);
// The two colours as stored; a missing key, or a value that is no colour
// (not a whole number from 0 to 16777215), keeps its start colour.
TConfigApl LeIniConfigApl(ini::IniFile& ini);

void GravaDirSalvaNcm(const QString& pasta);
QString LeDirSalvaNcm();
void GravaDirObtemNcm(const QString& pasta);
QString LeDirObtemNcm();
void GravaDirObtemMvaEmp(const QString& pasta);
QString LeDirObtemMvaEmp();
void GravaDirSalvaMvaEmp(const QString& pasta);
QString LeDirSalvaMvaEmp();
void GravaDirObtemMva(const QString& pasta);
QString LeDirObtemMva();
void GravaDirExportaMvaApl(const QString& pasta);
QString LeDirExportaMvaApl();
void GravaDirObtemConjMva(const QString& pasta);
QString LeDirObtemConjMva();
void GravaIniConfigApl(TConfigApl config);
