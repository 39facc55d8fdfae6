#pragma once

// The SINTEGRA import window's own settings file, "ini_sintegra.txt" in the
// program folder: the last file shown (ARQUIVOS / ARQ_SINTEGRA) and the last
// source folder chosen (DIRETORIOS / DIR_IMPORTA_ECF, unrelated to the ECF
// import's key of the same name in its own file). The file is found and
// read again on every call; a write reaches it at once, and one that cannot
// (a read-only folder) raises ini::IniFileError naming the file. One
// instance, made at start-up (IniLibSintegra).

#include <QString>

class TIniLibSintegra {
public:
    // The file's full path in the program folder.
    QString Arquivo() const;
    // The key's value, or padrao when the file, the section or the key is
    // missing.
    QString LeIni(const QString& secao, const QString& chave, const QString& padrao) const;
    void GravaIni(const QString& secao, const QString& chave, const QString& valor);
};

extern TIniLibSintegra* IniLibSintegra;
