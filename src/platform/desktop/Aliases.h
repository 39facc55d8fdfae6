#pragma once

// Named folders of desktop tables: a table whose DatabaseName is an alias
// lies in the alias's folder. The program keeps them in a section of its
// settings file; this registry holds them for the run.

#include <QString>
#include <QStringList>

namespace ini {
class IniFile;
}

namespace desktop {

class Aliases {
public:
    // Names compare without regard to case.
    static void Define(const QString& nome, const QString& pasta);
    static void Remove(const QString& nome);
    // Empty when the alias is not defined.
    static QString Pasta(const QString& nome);
    static QStringList Nomes();
    // Every "name=folder" of the section of the settings file.
    static void Carrega(const ini::IniFile& ini, const QString& secao);
    // Defines the alias and writes it into the section.
    static void Grava(ini::IniFile& ini, const QString& secao, const QString& nome, const QString& pasta);
};

}  // namespace desktop
