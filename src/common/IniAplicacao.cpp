#include "common/IniAplicacao.h"

#include "common/Rotinasgerais.h"

ini::IniFile* IniAplicacao = nullptr;

QString NomeArquivoIniAplicacao() { return Rotinasgerais::CaminhoExecutavelSemExtensao() + QStringLiteral(".cfg"); }
