/*
 * Reads and writes the import window's INI settings, opening the file anew for each access. The
 * folder and date methods go through LeIniImportaEcf and GravaIniImportaEcf, adding the defaults
 * and the date format.
 */
#include "imports/ecf/TIniImportaEcf.h"

#include "common/Rotinasgerais.h"
#include "ini/IniFile.h"
#include "common/Geralbrevanton_4.h"

namespace {
// Shared by reading and writing: if the two differed, saved dates could fail to parse and come
// back as today.
const QString kFormatoData = QStringLiteral("dd/MM/yyyy");
}

QString TIniImportaEcf::Arquivo() const {
    return MontaCaminho(Rotinasgerais::DiretorioAplicacao(), QStringLiteral("importaEcf.ini"));
}

QString TIniImportaEcf::LeIniImportaEcf(const QString& secao, const QString& chave, const QString& padrao) const {
    return ini::IniFile(Arquivo()).ReadString(secao, chave, padrao);
}

void TIniImportaEcf::GravaIniImportaEcf(const QString& secao, const QString& chave, const QString& valor) {
    ini::IniFile(Arquivo()).WriteString(secao, chave, valor);
}

QString TIniImportaEcf::DiretorioImportacao() const {
    return LeIniImportaEcf(QLatin1String(iniecf::Diretorios), QLatin1String(iniecf::DirImportaEcf),
                           Rotinasgerais::DiretorioAplicacao());
}

QDate TIniImportaEcf::DataReg60(const char* chave) const {
    // A missing key gives an empty text, which parses to an invalid date just as "31/02/2024"
    // does, and both end as today.
    const QDate d = QDate::fromString(
        LeIniImportaEcf(QLatin1String(iniecf::Datas), QLatin1String(chave), QString()).trimmed(), kFormatoData);
    return d.isValid() ? d : QDate::currentDate();
}

void TIniImportaEcf::GravaDatasReg60(const QDate& inicial, const QDate& final) {
    // These are two separate writes, so if the second raises, the new initial date is already
    // saved.
    GravaIniImportaEcf(QLatin1String(iniecf::Datas), QLatin1String(iniecf::InicialReg60), inicial.toString(kFormatoData));
    GravaIniImportaEcf(QLatin1String(iniecf::Datas), QLatin1String(iniecf::FinalReg60), final.toString(kFormatoData));
}

std::unique_ptr<TIniImportaEcf> CriaIniImportaEcf() { return std::make_unique<TIniImportaEcf>(); }
