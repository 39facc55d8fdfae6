// The SINTEGRA import's settings file in a program folder of the test's own,
// and the list of SINTEGRA table names.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "TestSupport.h"
#include "imports/sintegra/TIbTabelas.h"
#include "imports/sintegra/TIniLibSintegra.h"
#include "ini/IniFile.h"

namespace {

QString Conteudo(const QString& arquivo) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("<missing>");
    return QString::fromLatin1(f.readAll());
}

}  // namespace

TEST(SintegraSettings, AMissingFileGivesTheDefaultsAndAWriteReachesTheFileAtOnce) {
    testsupport::ProgramFolder pasta;
    TIniLibSintegra ini;
    const QString arquivo = pasta.file(QStringLiteral("ini_sintegra.txt"));
    EXPECT_EQ(QDir::cleanPath(ini.Arquivo()), QDir::cleanPath(arquivo));
    EXPECT_EQ(ini.LeIni("ARQUIVOS", "ARQ_SINTEGRA", ""), "");
    EXPECT_EQ(ini.LeIni("DIRETORIOS", "DIR_IMPORTA_ECF", "/programa"), "/programa");
    EXPECT_FALSE(QFile::exists(arquivo));  // reading creates nothing

    ini.GravaIni("DIRETORIOS", "DIR_IMPORTA_ECF", "/dados/sintegra");
    EXPECT_EQ(Conteudo(arquivo), "[DIRETORIOS]\r\nDIR_IMPORTA_ECF=/dados/sintegra\r\n");
    // Another instance sees it: nothing is kept in memory.
    TIniLibSintegra outra;
    EXPECT_EQ(outra.LeIni("DIRETORIOS", "DIR_IMPORTA_ECF", "/programa"), "/dados/sintegra");
    outra.GravaIni("ARQUIVOS", "ARQ_SINTEGRA", "/dados/sintegra/03_sintegra.txt");
    EXPECT_EQ(ini.LeIni("ARQUIVOS", "ARQ_SINTEGRA", ""), "/dados/sintegra/03_sintegra.txt");
    // A change made outside the program is read at the next call.
    ini::IniFile(arquivo).WriteString("DIRETORIOS", "DIR_IMPORTA_ECF", "/outra");
    EXPECT_EQ(ini.LeIni("DIRETORIOS", "DIR_IMPORTA_ECF", ""), "/outra");
}

TEST(SintegraSettings, AWriteThatCannotReachTheFileIsReportedNamingIt) {
    testsupport::ProgramFolder pasta;
    TIniLibSintegra ini;
    ini.GravaIni("ARQUIVOS", "ARQ_SINTEGRA", "/antes.txt");
    QFile::setPermissions(pasta.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const bool protegida = !QFile(pasta.file(QStringLiteral("sonda"))).open(QIODevice::WriteOnly);
    if (protegida) {
        EXPECT_THROW(ini.GravaIni("ARQUIVOS", "ARQ_SINTEGRA", "/depois.txt"), ini::IniFileError);
        EXPECT_EQ(ini.LeIni("ARQUIVOS", "ARQ_SINTEGRA", ""), "/antes.txt");
    }
    QFile::remove(pasta.file(QStringLiteral("sonda")));
    QFile::setPermissions(pasta.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // A user the folder's permissions do not stop (the administrator) meets
    // a program folder that cannot hold files: a plain file in its place.
    testsupport::TempFolder outra;
    const QString arquivoNoLugar = outra.file(QStringLiteral("programa"));
    QFile f(arquivoNoLugar);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const QByteArray antes = qgetenv("BREVANTON_PASTA_APLICACAO");
    qputenv("BREVANTON_PASTA_APLICACAO", arquivoNoLugar.toLocal8Bit());
    try {
        ini.GravaIni("ARQUIVOS", "ARQ_SINTEGRA", "/depois.txt");
        ADD_FAILURE() << "the write did not fail";
    } catch (const ini::IniFileError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains("ini_sintegra.txt")) << e.what();
    }
    EXPECT_EQ(ini.LeIni("ARQUIVOS", "ARQ_SINTEGRA", "padrão"), "padrão");
    qputenv("BREVANTON_PASTA_APLICACAO", antes);
}

TEST(SintegraSettings, TheTableNamesComeInRecordTypeOrder) {
    TIbTabelas t;
    EXPECT_EQ(t.Tabelas(), (QStringList{"TIPO10",  "TIPO11",  "TIPO50",  "TIPO51", "TIPO53", "TIPO54", "TIPO55",
                                        "TIPO56",  "TIPO60A", "TIPO60M", "TIPO60R", "TIPO61", "TIPO70", "TIPO71",
                                        "TIPO74",  "TIPO75",  "TIPO76",  "TIPO77", "TIPO90", "TIPOSREG"}));
}
