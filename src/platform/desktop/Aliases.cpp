/*
 * One registry, shared by the whole process, maps each alias to its folder, and the settings file
 * is touched only by Carrega, which reads it, and Grava, which writes it.
 */
#include "desktop/Aliases.h"

#include "ini/IniFile.h"

#include <QMap>

namespace desktop {

namespace {
QMap<QString, std::pair<QString, QString>>& registro() {  // upper-cased name -> (name, folder)
    static QMap<QString, std::pair<QString, QString>> r;
    return r;
}
}  // namespace

void Aliases::Define(const QString& nome, const QString& pasta) { registro()[nome.toUpper()] = {nome, pasta}; }
void Aliases::Remove(const QString& nome) { registro().remove(nome.toUpper()); }

QString Aliases::Pasta(const QString& nome) {
    // The key is upper-cased as in Define, or the lookup would miss.
    auto it = registro().constFind(nome.toUpper());
    return it == registro().constEnd() ? QString() : it->second;
}

QStringList Aliases::Nomes() {
    QStringList out;
    // The order is that of the upper-cased keys, with each name spelled as last defined.
    for (const auto& v : registro()) out << v.first;
    return out;
}

void Aliases::Carrega(const ini::IniFile& ini, const QString& secao) {
    for (const QString& nome : ini.ReadSection(secao)) {
        const QString pasta = ini.ReadString(secao, nome, QString());
        // An empty folder is skipped, so an earlier definition stands.
        if (!pasta.isEmpty()) Define(nome, pasta);
    }
}

void Aliases::Grava(ini::IniFile& ini, const QString& secao, const QString& nome, const QString& pasta) {
    ini.WriteString(secao, nome, pasta);
    Define(nome, pasta);
}

}  // namespace desktop
