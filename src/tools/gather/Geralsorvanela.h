#pragma once

// The file gatherer's own routines: its settings file (one object for the
// whole run, read when an operation starts and written when it succeeded),
// the path pieces its lists need, and the age comparison of two files.

#include "common/Rotinasgerais.h"
#include "ini/IniFile.h"

#include <QString>

#include <memory>

namespace sorvanela {

// The settings file of the run, <program path without extension>.cfg; made
// by the main window's construction and kept until the program ends.
extern std::unique_ptr<ini::IniFile> ArquivoIni;
// Binds ArquivoIni to the program's settings file.
void CriaArquivoIni();

void GravaIni(const QString& secao, const QString& chave, const QString& valor);
QString LeIni(const QString& secao, const QString& chave, const QString& padrao);

// (value, write): with write the value is stored and "" returned; without,
// the stored value, or the value given when none is stored.
QString IniAbrirArquivo(const QString& valor, bool gravar);
QString IniSalvaArquivo(const QString& valor, bool gravar);
QString IniAdicionaArquivoOrigem(const QString& valor, bool gravar);
QString IniNovoAdicionaArquivoOrigem(const QString& valor, bool gravar);
QString IniNovoAdicionaArquivoDestino(const QString& valor, bool gravar);

// The text before the path's last native separator; "" when it has none.
QString DiretorioDoArquivo(const QString& caminho);
// The text after the path's last native separator (the whole path when it
// has none).
QString NomeDoArquivo(const QString& caminho);

// Paths compare as the file system compares names: letter case counts on
// Linux, not on Windows.
Qt::CaseSensitivity SensibilidadeCaminhos();

// Two times "hh:mm:ss": hours of b minus hours of a, or when equal the
// minutes, or then the seconds; above 0 when b is later.
int ComparaHoras(const QString& a, const QString& b);
// True when the file b describes was written later than the one a
// describes, by date and then by time in two-second steps. A file a that
// was not found counts as older than any found b; a b not found is never
// the more recent.
bool ArquivoMaisRecente(const Rotinasgerais::InfArquivo& a, const Rotinasgerais::InfArquivo& b);

}  // namespace sorvanela
