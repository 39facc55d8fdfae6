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

// The home state, the state of the audited establishments and of the tax
// office: its two-letter code is [PARAMETROS] UF_SEDE of the settings file
// (read from the file named above while IniAplicacao is not created yet),
// in capitals; the default "QZ" when the key is missing, empty or not two
// letters. Every place that singles out the home state asks here.
inline const QString kSiglaEstadoSedePadrao = QStringLiteral("QZ");
QString SiglaEstadoSede();
// Why the settings file's home state cannot be used, in the user's words;
// empty when it can (or when the key is missing or empty).
QString MotivoSiglaEstadoSedeInvalida();
// What reading the settings file found that its values may not say (a line
// holding a NUL, whose key is not read, or a last line without its end, a
// file perhaps cut), in the user's words, naming the file; empty when none.
QString AvisoLeituraIniAplicacao();
