/*
 * Reads and writes single settings through an ini::IniFile built for each call, so the object
 * itself holds no state.
 */
#include "imports/sintegra/TIniLibSintegra.h"

#include "common/Rotinasgerais.h"
#include "ini/IniFile.h"
#include "common/Geralbrevanton_4.h"

TIniLibSintegra* IniLibSintegra = nullptr;

// The path is worked out anew each time, and reading and writing share it.
QString TIniLibSintegra::Arquivo() const {
    return MontaCaminho(Rotinasgerais::DiretorioAplicacao(), QStringLiteral("ini_sintegra.txt"));
}

QString TIniLibSintegra::LeIni(const QString& secao, const QString& chave, const QString& padrao) const {
    return ini::IniFile(Arquivo()).ReadString(secao, chave, padrao);
}

void TIniLibSintegra::GravaIni(const QString& secao, const QString& chave, const QString& valor) {
    ini::IniFile(Arquivo()).WriteString(secao, chave, valor);
}
