#pragma once

// The ECF import window's own settings file, "importaEcf.ini" in the program
// folder: the last origin folder ([DIRETORIOS] DIR_IMPORTA_ECF), the last
// file imported alone ([NOMES_ARQUIVOS] ARQ_IMPORTA_ECF) and the SINTEGRA 60
// period ([DATAS] INICIAL_REG60 and FINAL_REG60, dd/mm/yyyy). Nothing is
// kept in memory: every read reads the file, every write reaches it at once;
// a write that cannot raises ini::IniFileError naming the file.

#include <QDate>
#include <QString>

#include <memory>

namespace iniecf {
inline constexpr const char* Diretorios = "DIRETORIOS";
inline constexpr const char* DirImportaEcf = "DIR_IMPORTA_ECF";
inline constexpr const char* NomesArquivos = "NOMES_ARQUIVOS";
inline constexpr const char* ArqImportaEcf = "ARQ_IMPORTA_ECF";
inline constexpr const char* Datas = "DATAS";
inline constexpr const char* InicialReg60 = "INICIAL_REG60";
inline constexpr const char* FinalReg60 = "FINAL_REG60";
}  // namespace iniecf

class TIniImportaEcf {
public:
    // The file's full path in the program folder.
    QString Arquivo() const;
    // The key's text, or padrao when the file, the section or the key is
    // missing.
    QString LeIniImportaEcf(const QString& secao, const QString& chave, const QString& padrao) const;
    void GravaIniImportaEcf(const QString& secao, const QString& chave, const QString& valor);

    // The last origin folder; the program folder when none was chosen.
    QString DiretorioImportacao() const;
    // A date of [DATAS]: today when the key is missing or holds no date.
    QDate DataReg60(const char* chave) const;
    // Both dates of the SINTEGRA 60 period, as dd/mm/yyyy.
    void GravaDatasReg60(const QDate& inicial, const QDate& final);
};

// The settings-file object of one window.
std::unique_ptr<TIniImportaEcf> CriaIniImportaEcf();
