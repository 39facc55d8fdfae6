// The current service: one naming rule for the audit database, the data
// root, the server, and the selection kept in the settings file.

#include "TestSupport.h"

#include "fb/Database.h"
#include "fb/Query.h"
#include "ini/IniFile.h"
#include "records/Geralbrevanton_4.h"
#include "records/TInfServico.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Restores the data-location settings after each test.
class DataLocation : public ::testing::Test {
protected:
    void SetUp() override {
        InicializaPastas();
        homeAntes_ = qgetenv("HOME");
    }
    void TearDown() override {
        qputenv("HOME", homeAntes_);
        InicializaPastas();
    }
    testsupport::ProgramFolder programa;
    QByteArray homeAntes_;
};

QString nativo(const QString& p) { return QDir::toNativeSeparators(p); }

TInfServico servicoDe(const QString& cnpj, const QString& inicio) {
    TInfServico s;
    s.Estab.CNPJ = cnpj;
    s.Exerc.DATAINICIO = inicio;
    s.Exerc.DATAFIM = QStringLiteral("31/12/") + inicio.right(4);
    return s;
}

struct CasoNome {
    const char* cnpj;
    const char* inicio;  // exercise start date
    const char* pasta;   // company folder
    const char* arquivo;
};

const CasoNome casosNome[] = {
    {"11.222.333/4444-55", "01/01/2009", "CNPJ2_011222333", "AUD11222333444455_2009.GDB"},
    {"01234567000199", "05/03/2009", "CNPJ2_001234567", "AUD01234567000199_2009.GDB"},
    {"1234567000199", "05/03/2009", "CNPJ2_001234567", "AUD01234567000199_2009.GDB"},
    {"00000123000100", "01/07/2015", "CNPJ2_000000123", "AUD00000123000100_2015.GDB"},
    {"123", "01/01/2010", "CNPJ2_000000000", "AUD00000000000123_2010.GDB"},
    {"", "01/01/2009", "CNPJ2_000000000", "AUD00000000000000_2009.GDB"},
};

}  // namespace

TEST_F(DataLocation, AuditDatabaseNameFollowsOneRuleForEveryCaller) {
    for (const CasoNome& c : casosNome) {
        SCOPED_TRACE(c.cnpj);
        const QString dados = nativo(programa.path() + "/DADOS2");
        const QString pasta = nativo(dados + "/" + c.pasta);
        const QString ano = QString::fromLatin1(c.inicio).right(4);
        EXPECT_EQ(PastaEmpresaCnpj(c.cnpj, false), pasta);
        EXPECT_EQ(NomeArquivoAud(c.cnpj, ano), c.arquivo);
        EXPECT_EQ(CaminhoArquivoAud(c.cnpj, ano, false), nativo(pasta + "/" + c.arquivo));

        TInfServico s = servicoDe(c.cnpj, c.inicio);
        EXPECT_EQ(s.CnpjBase(), QString::fromLatin1(c.pasta).mid(6));
        EXPECT_EQ(s.PastaEmpresa(), pasta);
        EXPECT_EQ(s.NomeArquivoBancoDadosEmp(), c.arquivo);
        EXPECT_EQ(s.NomeBancoDadosEmpSemHost(), nativo(pasta + "/" + c.arquivo));
        EXPECT_TRUE(QFileInfo(pasta).isDir()) << "the audit path creates the company folder";
        EXPECT_EQ(s.PastaExercicio(), nativo(pasta + "/ANO" + ano));
    }
}

TEST_F(DataLocation, FoldersAreCreatedOnlyWhenAsked) {
    const QString dados = nativo(programa.path() + "/DADOS2");
    EXPECT_EQ(PastaDados2(false), dados);
    EXPECT_EQ(CaminhoArquivoAud("11222333444455", "2009", false),
              nativo(dados + "/CNPJ2_011222333/AUD11222333444455_2009.GDB"));
    EXPECT_FALSE(QFileInfo::exists(dados));
    PastaEmpresaCnpj("11222333444455", true);
    EXPECT_TRUE(QFileInfo(dados + "/CNPJ2_011222333").isDir());
}

TEST_F(DataLocation, ExistingFilesAndFoldersAreFoundWhateverTheirLetterCase) {
    const QString pasta = programa.path() + "/dados2/cnpj2_001234567";
    ASSERT_TRUE(QDir().mkpath(pasta));
    QFile f(pasta + "/aud01234567000199_2009.gdb");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();

    const QString esperado = nativo(pasta + "/aud01234567000199_2009.gdb");
    EXPECT_EQ(CaminhoArquivoAud("1234567000199", "2009", false), esperado);
    TInfServico s = servicoDe("1234567000199", "01/01/2009");
    EXPECT_EQ(s.NomeBancoDadosEmpSemHost(), esperado);
    EXPECT_EQ(s.NomeArquivoBancoDadosEmp(), "aud01234567000199_2009.gdb");
    EXPECT_FALSE(QFileInfo::exists(programa.path() + "/DADOS2")) << "no second data folder beside the existing one";
    // Another year of the same company is named by the rule, in the folder found.
    s.Exerc.DATAINICIO = "01/01/2010";
    EXPECT_EQ(s.NomeBancoDadosEmpSemHost(), nativo(pasta + "/AUD01234567000199_2010.GDB"));
}

TEST_F(DataLocation, DataRootIsTheProgramFolderOrTheDriveFolderUnderHome) {
    testsupport::TempFolder casa;
    qputenv("HOME", casa.path().toLocal8Bit());
    DrivePadrao = "D:";
    EXPECT_EQ(RaizDados(), nativo(programa.path()));
    DadosNaPastaAplicacao = false;
    EXPECT_EQ(RaizDados(), nativo(casa.path() + "/BREVANTON-3"));
    EXPECT_EQ(DrivePadrao, "D");
    EXPECT_EQ(PastaDados2(true), nativo(casa.path() + "/BREVANTON-3/DADOS2"));
    EXPECT_TRUE(QFileInfo(casa.path() + "/BREVANTON-3/DADOS2").isDir());
}

TEST_F(DataLocation, ServerNamesTheDatabaseOnlyWhenNotLocal) {
    TInfServico s = servicoDe("11222333444455", "01/01/2009");
    const QString caminho = s.NomeBancoDadosEmpSemHost();
    for (const char* local : {"", "localhost", "LocalHost", "127.0.0.1"}) {
        s.AtribuiHost(local);
        EXPECT_TRUE(s.LocalHost()) << local;
        EXPECT_EQ(s.Host(), "LOCALHOST");
        EXPECT_EQ(s.NomeBancoDadosEmpresa(), caminho);
    }
    for (const char* remoto : {"127.0.0.2", "SERVIDOR"}) {
        s.AtribuiHost(remoto);
        EXPECT_FALSE(s.LocalHost()) << remoto;
        EXPECT_EQ(s.Host(), remoto);
        EXPECT_EQ(s.NomeBancoDadosEmpresa(), QString(remoto) + ":" + caminho);
    }
}

TEST_F(DataLocation, ExerciseWithoutDatesRaisesWhereTheYearIsNeeded) {
    TInfServico s;
    EXPECT_FALSE(s.ServicoValido());
    EXPECT_EQ(s.VersaoBancoApl(), "nulo");
    EXPECT_EQ(s.VersaoBancoEmp(), "");
    EXPECT_TRUE(s.VersaoAplDifere());
    EXPECT_EQ(s.TextoServico(), " /  /  / Exercício de  a (0) ()");
    try {
        s.NomeBancoDadosEmpresa();
        FAIL() << "no exception";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "erro rotina TInfExerc::StringAno --> DATAINICIO () está vazia");
    }
    EXPECT_FALSE(QFileInfo::exists(programa.path() + "/DADOS2/CNPJ2_000000000"));
}

TEST(CurrentService, TitleCopyAndClear) {
    TInfServico a;
    a.Empresa.nome = "ACME LTDA ";
    a.Empresa.codigo = "12";
    a.Estab.INSCRICAOESTADUAL = "123456789";
    a.Exerc.DATAINICIO = "01/01/2009";
    a.Exerc.DATAFIM = "31/12/2009";
    a.AtribuiPeriodoAnos("2009, 2010");
    a.ParamApl << "VERSAO_APL=1.0.1";
    EXPECT_EQ(a.TextoServico(), "ACME LTDA / 12 / 123456789 / Exercício de 01/01/2009 a 31/12/2009(0) (2009, 2010)");

    TInfServico b;
    b.ParamApl << "X=1" << "Y=2";
    b.Copia(a);
    EXPECT_EQ(b.ParamApl, QStringList{"VERSAO_APL=1.0.1"});
    EXPECT_EQ(b.TextoServico(), a.TextoServico());
    b.Limpa();
    EXPECT_TRUE(b.ParamApl.isEmpty());
    EXPECT_EQ(a.ParamApl.size(), 1);
    EXPECT_EQ(a.PeriodoAnos, "2009, 2010");
}

// ------------------------------------------------------------ settings file

namespace {

QByteArray conteudo(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST_F(DataLocation, SelectionIsRestoredFromTheSettingsFileWithItsAccents) {
    testsupport::TempFolder tmp;
    const QString cfg = tmp.file("Brevanton2.cfg");
    ASSERT_TRUE(QFile::copy(testsupport::fixturePath("settings/servico.cfg"), cfg));
    ini::IniFile ini(cfg);

    TInfServico s;
    ASSERT_TRUE(s.RestauraIniServico(&ini));
    EXPECT_EQ(s.Empresa.codigo, "11222333000181");
    EXPECT_EQ(s.Empresa.nome, "CONFECÇÕES SÃO JOSÉ LTDA");
    EXPECT_EQ(s.Estab.CODIGO, "7");
    EXPECT_EQ(s.Estab.NOME, "LOJA DA PRAÇA – FILIAL");  // en dash: a cp1252-only character
    EXPECT_EQ(s.Exerc.CODESTAB, "7");
    EXPECT_EQ(s.Exerc.DATAINICIO, "01/01/2019");
    EXPECT_EQ(s.Exerc.DATAFIM, "31/12/2019");
    EXPECT_EQ(s.Exerc.DESCRICAO, "EXERCÍCIO 2019 – AÇÃO FISCAL");
    EXPECT_EQ(DrivePadrao, "D");
    EXPECT_EQ(DriveAplicacao, "E");
    EXPECT_EQ(DriveEmpresa, "F");
    // The records are not marked loaded: the caller loads them by these keys.
    EXPECT_FALSE(s.Empresa.Ok());
}

TEST_F(DataLocation, SavedSelectionMatchesTheGoldenSettingsFile) {
    testsupport::TempFolder tmp;
    const QString cfg = tmp.file("Brevanton2.cfg");
    ini::IniFile ini(cfg);
    TInfServico s;
    s.Empresa.codigo = "11222333000181";
    s.Empresa.nome = "CONFECÇÕES SÃO JOSÉ LTDA";
    s.Estab.CODIGO = "7";
    s.Estab.NOME = "LOJA DA PRAÇA – FILIAL";
    s.Exerc.CODESTAB = "7";
    s.Exerc.DATAINICIO = "01/01/2019";
    s.Exerc.DATAFIM = "31/12/2019";
    s.Exerc.DESCRICAO = "EXERCÍCIO 2019 – AÇÃO FISCAL";
    DrivePadrao = "D";
    DriveAplicacao = "E";
    DriveEmpresa = "F";
    s.SalvaIniServico(&ini);
    EXPECT_EQ(conteudo(cfg), conteudo(testsupport::fixturePath("settings/servico.cfg")));

    // Saving again over a file with other sections keeps them and changes
    // only the selection's keys.
    const QString outro = tmp.file("outro.cfg");
    ASSERT_TRUE(QFile::copy(testsupport::fixturePath("settings/servico_com_orgao.cfg"), outro));
    ini::IniFile ini2(outro);
    s.Estab.CODIGO = "8";
    s.SalvaIniServico(&ini2);
    EXPECT_EQ(ini2.ReadString("ORGAO", "NOME", ""), "SECRETARIA DA FAZENDA – INSPETORIA");
    EXPECT_EQ(ini2.ReadString("ESTABELECIMENTO", "codigo", ""), "8");
    EXPECT_EQ(ini2.ReadSection("EMPRESA"), (QStringList{"CODIGO", "nome"}));
}

TEST_F(DataLocation, RestoreReportsAnIncompleteSelectionOrAMissingDrive) {
    testsupport::TempFolder tmp;
    ini::IniFile vazio(tmp.file("vazio.cfg"));
    TInfServico s;
    EXPECT_FALSE(s.RestauraIniServico(&vazio)) << "no [EMPRESA] codigo";
    EXPECT_EQ(s.Estab.CODIGO, "0");
    EXPECT_EQ(s.Exerc.DATAINICIO, "0");

    // The drive folder is missing: the drives fall back to the program's.
    qputenv("HOME", tmp.file("nao-existe").toLocal8Bit());
    ini::IniFile ini(testsupport::fixturePath("settings/servico.cfg"));
    EXPECT_FALSE(s.RestauraIniServico(&ini));
    EXPECT_EQ(DrivePadrao, "C");
    EXPECT_EQ(DriveEmpresa, "C");

    try {
        s.RestauraIniServico(nullptr);
        FAIL() << "no exception";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "ERRO EM TInfServico::RestauraIniServico: objeto INI não inicializado");
    }
}
