// The current service: one naming rule for the audit database, the data
// root, the server, and the selection kept in the settings file.

#include "TestSupport.h"

#include "fb/Database.h"
#include "fb/Query.h"
#include "ini/IniFile.h"
#include "records/Geralbrevanton_2.h"
#include "common/Geralbrevanton_4.h"
#include "records/TInfServico.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTableWidget>

namespace {

// Restores the data-location settings after each test.
class DataLocation : public ::testing::Test {
protected:
    // The member programa is built before SetUp runs, so the folders are initialised with the
    // temporary program folder already there. HOME is kept because some tests point it elsewhere.
    void SetUp() override {
        InicializaPastas();
        homeAntes_ = qgetenv("HOME");
    }
    // HOME goes back first, so that InicializaPastas runs under the same environment the test
    // started from.
    void TearDown() override {
        qputenv("HOME", homeAntes_);
        InicializaPastas();
    }
    testsupport::ProgramFolder programa;
    QByteArray homeAntes_;
};

// Expected paths are written with "/" and converted here, so the comparisons hold on a platform
// whose separator is different.
QString nativo(const QString& p) { return QDir::toNativeSeparators(p); }

// Builds a service with just a CNPJ and an exercise. The start must be written dd/mm/yyyy: its
// last four characters give the end date, so 05/03/2009 ends on 31/12/2009. The company record
// stays unfilled.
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

// The file name takes the digits of the CNPJ, filled with zeros on the left up to fourteen, and
// the year. The folder takes a zero and the first eight of those digits. So 1234567000199 becomes
// 01234567000199, giving folder CNPJ2_001234567 and the same file as the row above it, while 123
// leaves only zeros in the folder.
const CasoNome casosNome[] = {
    {"11.222.333/4444-55", "01/01/2009", "CNPJ2_011222333", "AUD11222333444455_2009.GDB"},
    {"01234567000199", "05/03/2009", "CNPJ2_001234567", "AUD01234567000199_2009.GDB"},
    {"1234567000199", "05/03/2009", "CNPJ2_001234567", "AUD01234567000199_2009.GDB"},
    {"00000123000100", "01/07/2015", "CNPJ2_000000123", "AUD00000123000100_2015.GDB"},
    {"123", "01/01/2010", "CNPJ2_000000000", "AUD00000000000123_2010.GDB"},
    {"", "01/01/2009", "CNPJ2_000000000", "AUD00000000000000_2009.GDB"},
};

}  // namespace

// Each case goes through the free functions first and the service's methods second. Both must give
// the same folder, file and full path, or two callers would look for one company's database in
// different places.
TEST_F(DataLocation, AuditDatabaseNameFollowsOneRuleForEveryCaller) {
    for (const CasoNome& c : casosNome) {
        SCOPED_TRACE(c.cnpj);
        const QString dados = nativo(programa.path() + "/DADOS2");
        const QString pasta = nativo(dados + "/" + c.pasta);
        // Only the year of the start date enters the name: 05/03/2009 counts as 2009.
        const QString ano = QString::fromLatin1(c.inicio).right(4);
        // With false the folder is only named, not made, so the folder found further down does not
        // come from these three calls.
        EXPECT_EQ(PastaEmpresaCnpj(c.cnpj, false), pasta);
        EXPECT_EQ(NomeArquivoAud(c.cnpj, ano), c.arquivo);
        EXPECT_EQ(CaminhoArquivoAud(c.cnpj, ano, false), nativo(pasta + "/" + c.arquivo));

        TInfServico s = servicoDe(c.cnpj, c.inicio);
        // mid(6) drops the prefix "CNPJ2_", leaving the nine digits, such as 011222333.
        EXPECT_EQ(s.CnpjBase(), QString::fromLatin1(c.pasta).mid(6));
        EXPECT_EQ(s.PastaEmpresa(), pasta);
        EXPECT_EQ(s.NomeArquivoBancoDadosEmp(), c.arquivo);
        EXPECT_EQ(s.NomeBancoDadosEmpSemHost(), nativo(pasta + "/" + c.arquivo));
        EXPECT_TRUE(QFileInfo(pasta).isDir()) << "the audit path creates the company folder";
        EXPECT_EQ(s.PastaExercicio(), nativo(pasta + "/ANO" + ano));
    }
}

// The last argument decides whether a folder is made; the path returned does not depend on it. The
// checks run from naming to creating, because once the folder exists the first half would prove
// nothing.
TEST_F(DataLocation, FoldersAreCreatedOnlyWhenAsked) {
    const QString dados = nativo(programa.path() + "/DADOS2");
    EXPECT_EQ(PastaDados2(false), dados);
    EXPECT_EQ(CaminhoArquivoAud("11222333444455", "2009", false),
              nativo(dados + "/CNPJ2_011222333/AUD11222333444455_2009.GDB"));
    // Must stand before the next call, which does create the folder.
    EXPECT_FALSE(QFileInfo::exists(dados));
    PastaEmpresaCnpj("11222333444455", true);
    EXPECT_TRUE(QFileInfo(dados + "/CNPJ2_011222333").isDir());
}

// Folder and file are made in lower case, while the naming rule writes them in capitals. The names
// found on disk must win over the rule's.
TEST_F(DataLocation, ExistingFilesAndFoldersAreFoundWhateverTheirLetterCase) {
    const QString pasta = programa.path() + "/dados2/cnpj2_001234567";
    ASSERT_TRUE(QDir().mkpath(pasta));
    QFile f(pasta + "/aud01234567000199_2009.gdb");
    // Opening for writing is enough to create the file; it stays empty, as only its name is looked
    // up.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();

    const QString esperado = nativo(pasta + "/aud01234567000199_2009.gdb");
    // The CNPJ is given with thirteen digits, so it has to be filled with zeros before the
    // existing name can match.
    EXPECT_EQ(CaminhoArquivoAud("1234567000199", "2009", false), esperado);
    TInfServico s = servicoDe("1234567000199", "01/01/2009");
    EXPECT_EQ(s.NomeBancoDadosEmpSemHost(), esperado);
    EXPECT_EQ(s.NomeArquivoBancoDadosEmp(), "aud01234567000199_2009.gdb");
    EXPECT_FALSE(QFileInfo::exists(programa.path() + "/DADOS2")) << "no second data folder beside the existing one";
    // Another year of the same company is named by the rule, in the folder found.
    s.Exerc.DATAINICIO = "01/01/2010";
    EXPECT_EQ(s.NomeBancoDadosEmpSemHost(), nativo(pasta + "/AUD01234567000199_2010.GDB"));
}

// HOME points at a temporary folder, so that the drive folder is made there and not in the home of
// whoever runs the tests.
TEST_F(DataLocation, DataRootIsTheProgramFolderOrTheDriveFolderUnderHome) {
    testsupport::TempFolder casa;
    qputenv("HOME", casa.path().toLocal8Bit());
    DrivePadrao = "D:";
    // As SetUp leaves the settings, the program folder is the root, and neither HOME nor the drive
    // chosen above changes that.
    EXPECT_EQ(RaizDados(), nativo(programa.path()));
    DadosNaPastaAplicacao = false;
    EXPECT_EQ(RaizDados(), nativo(casa.path() + "/BREVANTON-3"));
    // The drive was set as "D:"; once the root has been asked for, the global holds the letter
    // without its colon.
    EXPECT_EQ(DrivePadrao, "D");
    EXPECT_EQ(PastaDados2(true), nativo(casa.path() + "/BREVANTON-3/DADOS2"));
    EXPECT_TRUE(QFileInfo(casa.path() + "/BREVANTON-3/DADOS2").isDir());
}

// The path without host is taken first as the reference: a local server must leave it untouched,
// and a remote one only puts its name and a colon in front.
TEST_F(DataLocation, ServerNamesTheDatabaseOnlyWhenNotLocal) {
    TInfServico s = servicoDe("11222333444455", "01/01/2009");
    const QString caminho = s.NomeBancoDadosEmpSemHost();
    for (const char* local : {"", "localhost", "LocalHost", "127.0.0.1"}) {
        s.AtribuiHost(local);
        EXPECT_TRUE(s.LocalHost()) << local;
        // Whichever local spelling was given, Host() answers with this single one, so callers can
        // compare it directly.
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

// A service without dates can still be described, but whatever needs the year must raise, since a
// database name without it would point at no exercise.
TEST_F(DataLocation, ExerciseWithoutDatesRaisesWhereTheYearIsNeeded) {
    TInfServico s;
    EXPECT_FALSE(s.ServicoValido());
    EXPECT_EQ(s.VersaoBancoApl(), "nulo");
    EXPECT_EQ(s.VersaoBancoEmp(), "");
    EXPECT_TRUE(s.VersaoAplDifere());
    // The title keeps its separators around unfilled fields, so its shape is the same as that of a
    // filled one.
    EXPECT_EQ(s.TextoServico(), " /  /  / Exercício de  a (0) ()");
    try {
        s.NomeBancoDadosEmpresa();
        FAIL() << "no exception";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "erro rotina TInfExerc::StringAno --> DATAINICIO () está vazia");
    }
    // The failed call must leave nothing behind: the year is missing, so no company folder may
    // have been made on the way.
    EXPECT_FALSE(QFileInfo::exists(programa.path() + "/DADOS2/CNPJ2_000000000"));
}

TEST(CurrentService, TitleCopyAndClear) {
    TInfServico a;
    // The trailing space is deliberate in the check: the title below has a single space before the
    // slash, so the name must come out trimmed.
    a.Empresa.nome = "ACME LTDA ";
    a.Empresa.codigo = "12";
    a.Estab.INSCRICAOESTADUAL = "123456789";
    a.Exerc.DATAINICIO = "01/01/2009";
    a.Exerc.DATAFIM = "31/12/2009";
    a.AtribuiPeriodoAnos("2009, 2010");
    a.ParamApl << "VERSAO_APL=1.0.1";
    EXPECT_EQ(a.TextoServico(), "ACME LTDA / 12 / 123456789 / Exercício de 01/01/2009 a 31/12/2009(0) (2009, 2010)");

    TInfServico b;
    // Two entries are put in beforehand, so the comparison after Copia fails if the copy appends
    // to the list instead of replacing it.
    b.ParamApl << "X=1" << "Y=2";
    b.Copia(a);
    EXPECT_EQ(b.ParamApl, QStringList{"VERSAO_APL=1.0.1"});
    EXPECT_EQ(b.TextoServico(), a.TextoServico());
    // Clearing the copy must not reach the source; the two last checks read the first service
    // again to show that they share no list.
    b.Limpa();
    EXPECT_TRUE(b.ParamApl.isEmpty());
    EXPECT_EQ(a.ParamApl.size(), 1);
    EXPECT_EQ(a.PeriodoAnos, "2009, 2010");
}

// ------------------------------------------------------------ settings file

namespace {

// Reads raw bytes with no text mode, so encoding and line ends take part in the comparison. A file
// that cannot be opened gives an empty array.
QByteArray conteudo(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST_F(DataLocation, SelectionIsRestoredFromTheSettingsFileWithItsAccents) {
    testsupport::TempFolder tmp;
    const QString cfg = tmp.file("Brevanton2.cfg");
    // The test works on a copy, which keeps the fixture unchanged whatever the ini object writes.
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

// Uses the same values and the same fixture as the restore test, so what is written here is
// exactly what is read there. A change in the file's format has to satisfy both.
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
    // Compared byte by byte: key order, the letter case of the keys and the encoding of the
    // accents all count.
    EXPECT_EQ(conteudo(cfg), conteudo(testsupport::fixturePath("settings/servico.cfg")));

    // Saving again over a file with other sections keeps them and changes
    // only the selection's keys.
    const QString outro = tmp.file("outro.cfg");
    ASSERT_TRUE(QFile::copy(testsupport::fixturePath("settings/servico_com_orgao.cfg"), outro));
    ini::IniFile ini2(outro);
    // Only this field changes between the two saves, so "8" in the second file can come from this
    // save alone.
    s.Estab.CODIGO = "8";
    s.SalvaIniServico(&ini2);
    EXPECT_EQ(ini2.ReadString("ORGAO", "NOME", ""), "SECRETARIA DA FAZENDA – INSPETORIA");
    EXPECT_EQ(ini2.ReadString("ESTABELECIMENTO", "codigo", ""), "8");
    // The whole list of keys is compared: a save that wrote a key again in another letter case
    // would show up as an extra entry.
    EXPECT_EQ(ini2.ReadSection("EMPRESA"), (QStringList{"CODIGO", "nome"}));
}

// False covers two situations, a selection without its company code and a drive folder that is not
// there. A null ini object is a caller's error and raises instead.
TEST_F(DataLocation, RestoreReportsAnIncompleteSelectionOrAMissingDrive) {
    testsupport::TempFolder tmp;
    ini::IniFile vazio(tmp.file("vazio.cfg"));
    TInfServico s;
    EXPECT_FALSE(s.RestauraIniServico(&vazio)) << "no [EMPRESA] codigo";
    // Values absent from the file are read as "0", not as empty text, so code testing for
    // emptiness would take them as filled.
    EXPECT_EQ(s.Estab.CODIGO, "0");
    EXPECT_EQ(s.Exerc.DATAINICIO, "0");

    // The drive folder is missing: the drives fall back to the program's.
    qputenv("HOME", tmp.file("nao-existe").toLocal8Bit());
    ini::IniFile ini(testsupport::fixturePath("settings/servico.cfg"));
    // This is the file the earlier test restores with success; only HOME differs. The file names D
    // and F, yet both globals end as "C".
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

// ------------------------------------------------------ remembered folders


TEST(RememberedFolders, StoredWithoutTrailingSeparatorAndDefaultToTheExcelFolder) {
    // The default folder lies under the program folder, so a temporary one must be alive before
    // the first reader is called.
    testsupport::ProgramFolder programa;
    testsupport::TempFolder tmp;
    ini::IniFile ini(tmp.file("Brevanton2.cfg"));
    const QString excel = QDir::toNativeSeparators(programa.path() + "/ExportaEXCEL");
    using Leitor = QString (*)(ini::IniFile&);
    // The readers share one signature, so a single loop covers them. The settings file has no keys
    // yet, so each must fall back to the same default.
    for (Leitor ler : {Leitor(LeDirSalvaNcm), Leitor(LeDirObtemNcm), Leitor(LeDirObtemMvaEmp), Leitor(LeDirSalvaMvaEmp),
                       Leitor(LeDirObtemMva), Leitor(LeDirExportaMvaApl), Leitor(LeDirObtemConjMva)})
        EXPECT_EQ(QDir::toNativeSeparators(ler(ini)), excel);
    EXPECT_TRUE(QFileInfo(excel).isDir());

    // The trailing separator is dropped for both styles, backslash here and slash below, so
    // callers can add their own without doubling it.
    GravaDirSalvaNcm(ini, "C:\\Dados\\");
    EXPECT_EQ(LeDirSalvaNcm(ini), "C:\\Dados");
    GravaDirObtemNcm(ini, "/home/auditor/ncm/");
    EXPECT_EQ(LeDirObtemNcm(ini), "/home/auditor/ncm");
    EXPECT_EQ(LeDirSalvaMvaEmp(ini), LeDirObtemMvaEmp(ini)) << "other keys keep their default";

    // Export and import of the application MVA registers share one folder.
    GravaDirExportaMvaApl(ini, "/exportado/");
    EXPECT_EQ(LeDirObtemMva(ini), "/exportado");
    GravaDirObtemMva(ini, "/importado");
    EXPECT_EQ(LeDirExportaMvaApl(ini), "/importado");

    TConfigApl cores;
    // Limpa supplies the default colours, so the two numbers below are those defaults, stored as
    // decimal text.
    cores.Limpa();
    GravaIniConfigApl(ini, cores);
    EXPECT_EQ(ini.ReadString("CONFIG_APL", "COR_TELA_ANT_TOTAL", ""), "65535");
    EXPECT_EQ(ini.ReadString("CONFIG_APL", "COR_TELA_ANT_PARCIAL", ""), "65280");
}

// ------------------------------------------- company, establishment, exercise

TEST(AuditRecords, LoadFromRowsAndDescribeThemselves) {
    testsupport::TempFolder tmp;
    fb::ConnectParams p;
    p.databaseName = tmp.file("apl.fdb");
    p.password = "masterkey";
    fb::Database db(p);
    db.Create();
    db.ExecuteImmediate("CREATE TABLE AUD_02_ESTAB (CODIGO BIGINT, CODEMPRESA BIGINT, NOME VARCHAR(100), CNPJ "
                        "VARCHAR(14), INSCRICAO VARCHAR(20), END_LOGRAD_TIPO VARCHAR(10), END_LOGRAD_NOME VARCHAR(60), "
                        "END_NUMERO VARCHAR(10), END_COMPLEM VARCHAR(30), END_BAIRRO VARCHAR(30), END_DISTRITO "
                        "VARCHAR(30), END_MUNICIPIO VARCHAR(30), END_CEP VARCHAR(8), END_UF VARCHAR(2))");
    db.ExecuteImmediate("CREATE TABLE AUD_03_PERIODO (CODIGO BIGINT, CODESTAB BIGINT, DESCRICAO VARCHAR(1000), "
                        "DATA_INICIO DATE, DATA_FINAL DATE)");
    db.ExecuteImmediate("CREATE TABLE AUD_01_EMPRESA (codigo VARCHAR(14), nome VARCHAR(60), fantasia VARCHAR(60), "
                        "inscricao VARCHAR(20), cnpj VARCHAR(14))");
    // Firebird lets rows go into a new table only after its creation is committed, so the
    // definitions are committed before the inserts.
    db.DefaultTransaction().CommitRetaining();
    db.ExecuteImmediate("INSERT INTO AUD_02_ESTAB VALUES (7, 3, 'LOJA DA PRAÇA', '01234567000199', '123456789', '', "
                        "'RUA A', '10', '', 'CENTRO', 'D1', '', '40000000', 'QZ')");
    db.ExecuteImmediate("INSERT INTO AUD_03_PERIODO VALUES (5, 7, 'EXERCÍCIO', '2009-03-05', '2009-12-31')");
    db.ExecuteImmediate("INSERT INTO AUD_01_EMPRESA VALUES ('3', 'ACME', 'ACME FANT', '99', '01234567000199')");
    db.DefaultTransaction().CommitRetaining();

    fb::Query q(db);
    q.setSql("SELECT * FROM AUD_02_ESTAB");
    q.Open();
    TInfServico s;
    s.CarregaEstab(q);
    EXPECT_TRUE(s.Estab.Valido());
    EXPECT_EQ(s.Estab.LOGRADOURO, ", RUA A");
    // The record carries some values under two spellings, NOME with nome and CNPJ with cnpj, and
    // loading must fill both.
    EXPECT_EQ(s.Estab.nome, "LOJA DA PRAÇA");
    EXPECT_EQ(s.Estab.cnpj, "01234567000199");
    EXPECT_EQ(s.Estab.INSCRICAOESTADUAL, "123456789");
    EXPECT_EQ(s.TextoEnderecoEstab(), ", RUA A, 10, CENTRO") << "no municipality: no state either";
    s.Estab.MUNICIPIO = "M";
    EXPECT_EQ(s.TextoEnderecoEstab(), ", RUA A, 10, CENTRO, M - QZ");
    TInfEstab copia;
    // After an assignment the two spellings must still agree inside the copy, or code reading one
    // of them would see another value.
    copia = s.Estab;
    EXPECT_EQ(copia.cnpj, copia.CNPJ);

    q.setSql("SELECT * FROM AUD_03_PERIODO");
    q.Open();
    // The result speaks for the whole service, not for this load: it is false here, yet the checks
    // below find the exercise in place.
    EXPECT_FALSE(s.CarregaExercicio(q)) << "the company is not loaded yet";
    EXPECT_EQ(s.Exerc.StringAno(), "2009");
    // The month is text and keeps its zero, "03"; the date stored as 2009-03-05 is shown as
    // 05/03/2009.
    EXPECT_EQ(s.Exerc.StringMes(), "03");
    EXPECT_EQ(s.Exerc.Ano(), 2009);
    EXPECT_EQ(s.Exerc.vDataInicio, "05/03/2009");
    EXPECT_EQ(s.Exerc.CODIGO, 5);

    q.setSql("SELECT * FROM AUD_01_EMPRESA");
    q.Open();
    EXPECT_TRUE(s.CarregaEmpresaPorCnpj(q));
    // Loaded this way, the company's code is its CNPJ and not the table's own code, which is 3 in
    // the row inserted above.
    EXPECT_EQ(s.Empresa.codigo, "01234567000199");
    EXPECT_TRUE(s.ServicoValido());

    // Only one column is selected, so the load fails on the ones that are absent.
    q.setSql("SELECT CODIGO FROM AUD_03_PERIODO");
    q.Open();
    TInfExerc e;
    try {
        e.CarregaDados(q);
        FAIL() << "no exception";
    } catch (const std::exception& x) {
        // Only the routine's prefix is checked, which leaves the wording of the underlying error
        // free to vary.
        EXPECT_TRUE(QString::fromUtf8(x.what()).startsWith("ERRO ROTINA TInfExerc::CarregaDados: ")) << x.what();
    }
    EXPECT_FALSE(e.Ok());
    db.Close();

    // The database is already closed: describing a record needs only its own fields, even after a
    // failed load. There is one line per field, with names padded so that the equals signs line
    // up.
    QStringList l;
    e.Descreve(l);
    ASSERT_EQ(l.size(), 10);
    EXPECT_EQ(l.first(), "vDataInicio          = ");
    EXPECT_EQ(l.last(), "CONTROLE             = 0");
    // The same lines joined into one, each in double quotes and separated by commas.
    EXPECT_TRUE(e.DescreveEmLinha().startsWith("\"vDataInicio          = \",\"vDataFim"));
    try {
        e.DataFim();
        FAIL() << "no exception";
    } catch (const std::exception& x) {
        EXPECT_STREQ(x.what(), "erro rotina TInfExerc::StringAno --> DATAFIM () está vazia");
    }
}

// The global servico and the local service get different years on purpose, to show which of them
// each grid row reads.
TEST_F(DataLocation, GridsShowTheServiceAndTheGlobalYears) {
    servico.AtribuiPeriodoAnos("2009");
    TInfServico privado = servicoDe("11222333444455", "01/01/2010");
    privado.AtribuiPeriodoAnos("2010, 2011");
    privado.Empresa.codigo = "11222333444455";
    // The order is marked as present and given all its fields, which row 11 then joins into one
    // text.
    privado.OrdServ1.ok = true;
    privado.OrdServ1.NUMERO = 42;
    privado.OrdServ1.DATA = "02/01/2010";
    privado.OrdServ1.PERIODO_INI = "01/01/2010";
    privado.OrdServ1.PERIODO_FIM = "31/12/2010";
    QTableWidget g;
    privado.MostraEmGrade(&g);
    EXPECT_EQ(g.rowCount(), 14);
    EXPECT_EQ(g.item(2, 1)->text(), "2010, 2011");
    EXPECT_EQ(g.item(10, 0)->text(), "Períodos Anos");
    // This row shows the global service's years, 2009, while row 2 shows those of the service
    // being displayed.
    EXPECT_EQ(g.item(10, 1)->text(), "2009");
    EXPECT_EQ(g.item(11, 1)->text(), "42 de 02/01/2010 periodo 01/01/2010 a 31/12/2010");
    EXPECT_EQ(g.item(12, 1)->text(), "");

    // The same grid is used again, so the summary must replace the earlier contents and not add
    // rows below them.
    privado.MostraResumoEmGrade(&g);
    EXPECT_EQ(g.rowCount(), 14);
    EXPECT_EQ(g.item(0, 1)->text(), "11.222.333/4444-55");
    EXPECT_EQ(g.item(3, 1)->text(), privado.NomeBancoDadosEmpresa());
    EXPECT_EQ(g.item(6, 1)->text(), "2010");
    // servico outlives the test and TearDown does not clear it, so the years set above would
    // otherwise reach later tests.
    servico.Limpa();
}
