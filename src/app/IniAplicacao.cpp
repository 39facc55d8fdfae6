/*
 * Holds the shared settings-file pointer and names that file's path.
 */
#include "app/IniAplicacao.h"

#include "app/Rotinasgerais.h"

ini::IniFile* IniAplicacao = nullptr;

QString NomeArquivoIniAplicacao() { return Rotinasgerais::CaminhoExecutavelSemExtensao() + QStringLiteral(".cfg"); }
