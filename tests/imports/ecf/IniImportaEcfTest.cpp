// The ECF import window's settings file in a program folder of the test's
// own: every key written and read back, the defaults, the SINTEGRA 60 dates.

#include "TestSupport.h"
#include "imports/ecf/TIniImportaEcf.h"
#include "ini/IniFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace {

QString Conteudo(const QString& arquivo) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("<missing>");
    return QString::fromLatin1(f.readAll());
}

}  // namespace

TEST(IniImportaEcf, EveryKeyIsWrittenToTheFileAndReadBackWithItsDefaultWhenAbsent) {
    testsupport::ProgramFolder pasta;
    const std::unique_ptr<TIniImportaEcf> ini = CriaIniImportaEcf();
    const QString arquivo = pasta.file(QStringLiteral("importaEcf.ini"));
    EXPECT_EQ(QDir::cleanPath(ini->Arquivo()), QDir::cleanPath(arquivo));

    // Nothing written yet: the defaults, and no file made by reading.
    EXPECT_EQ(QDir::cleanPath(ini->DiretorioImportacao()), QDir::cleanPath(pasta.path()));
    EXPECT_EQ(ini->LeIniImportaEcf("NOMES_ARQUIVOS", "ARQ_IMPORTA_ECF", ""), QString());
    EXPECT_EQ(ini->DataReg60(iniecf::InicialReg60), QDate::currentDate());
    EXPECT_EQ(ini->DataReg60(iniecf::FinalReg60), QDate::currentDate());
    EXPECT_FALSE(QFile::exists(arquivo));

    ini->GravaIniImportaEcf("DIRETORIOS", "DIR_IMPORTA_ECF", "/dados/ecf");
    ini->GravaIniImportaEcf("NOMES_ARQUIVOS", "ARQ_IMPORTA_ECF", "/dados/ecf/01_arquivo.tdm");
    ini->GravaDatasReg60(QDate(2015, 4, 1), QDate(2015, 4, 30));
    EXPECT_EQ(Conteudo(arquivo), "[DIRETORIOS]\r\nDIR_IMPORTA_ECF=/dados/ecf\r\n"
                                 "[NOMES_ARQUIVOS]\r\nARQ_IMPORTA_ECF=/dados/ecf/01_arquivo.tdm\r\n"
                                 "[DATAS]\r\nINICIAL_REG60=01/04/2015\r\nFINAL_REG60=30/04/2015\r\n");

    // A window of a later run reads them back.
    const std::unique_ptr<TIniImportaEcf> outra = CriaIniImportaEcf();
    EXPECT_EQ(outra->DiretorioImportacao(), QStringLiteral("/dados/ecf"));
    EXPECT_EQ(outra->LeIniImportaEcf("NOMES_ARQUIVOS", "ARQ_IMPORTA_ECF", ""), QStringLiteral("/dados/ecf/01_arquivo.tdm"));
    EXPECT_EQ(outra->DataReg60(iniecf::InicialReg60), QDate(2015, 4, 1));
    EXPECT_EQ(outra->DataReg60(iniecf::FinalReg60), QDate(2015, 4, 30));
}

// A text that is no date counts as absent: today.
TEST(IniImportaEcf, ADateThatCannotBeReadGivesToday) {
    testsupport::ProgramFolder pasta;
    const std::unique_ptr<TIniImportaEcf> ini = CriaIniImportaEcf();
    const struct {
        const char* texto;
        QDate esperada;
    } casos[] = {
        {"15/12/2010", QDate(2010, 12, 15)}, {" 01/03/2011 ", QDate(2011, 3, 1)}, {"31/02/2015", QDate::currentDate()},
        {"2015-04-01", QDate::currentDate()}, {"ontem", QDate::currentDate()},   {"", QDate::currentDate()},
    };
    for (const auto& c : casos) {
        ini::IniFile(ini->Arquivo()).WriteString("DATAS", "INICIAL_REG60", QString::fromLatin1(c.texto));
        EXPECT_EQ(ini->DataReg60(iniecf::InicialReg60), c.esperada) << c.texto;
    }
}
