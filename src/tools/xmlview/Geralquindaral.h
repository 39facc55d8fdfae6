#pragma once

// The XML viewer's own routines: its settings file (one object, made by the
// start window's construction, read when an operation starts and written
// once it succeeded) and two text routines of the records and dumps.

#include "ini/IniFile.h"

#include <QString>

#include <memory>

namespace quindaral {

// <program path without extension>.cfg.
extern std::unique_ptr<ini::IniFile> ArquivoIni;
void CriaArquivoIni();
void LiberaArquivoIni();

QString LeIni(const QString& secao, const QString& chave, const QString& padrao);
void GravaIni(const QString& secao, const QString& chave, const QString& valor);

// Characters 9-10, "/", 6-7, "/", 1-4 of an NF-e date (yyyy-mm-dd, alone or
// heading a date and time): dd/mm/yyyy. Not validated: of a short text only
// the characters it has are taken, so "" gives "//".
QString DataXmlTexto(const QString& texto);
// n hyphens, a blank, the text, a blank, n hyphens, with
// n = (largura - length - 2) / 2 toward zero, and at least one hyphen.
QString TituloCentralizado(const QString& texto, int largura);

}  // namespace quindaral
