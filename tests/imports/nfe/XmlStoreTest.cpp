// The NF-e XML store's connection: its settings, the opening with the
// adaptation of older stores, the views with their versions, the pool and the
// small queries. Every test works on a database file of its own.

#include "XmlStoreFixture.h"

#include "../../db/schema/ExpectedSchema.h"
#include "common/Rotinasgerais.h"
#include "common/QueryPool.h"
#include "fb/Catalog.h"
#include "fb/Database.h"
#include "fb/Error.h"
#include "fb/Query.h"
#include "imports/nfe/SinkLinhasXml.h"
#include "imports/nfe/TIbTabDllXmlNfe2.h"
#include "imports/nfe/TInfCmdSqlProcView2.h"
#include "db/xmlstore/VarDbImpXML2.h"
#include "ini/IniFile.h"
#include "common/Geralbrevanton_4.h"
#include "ui/DBGrid.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace xmlteste;

namespace {

// A file that cannot be opened gives an empty string, so the caller fails on the content it
// compares. Without text mode and with Latin-1 decoding, each byte becomes one character and the
// CR LF pairs stay as they are on disk.
QString LeArquivo(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromLatin1(f.readAll());
}

// The store's own objects that a statement changing the layout touches: the
// format of every relation, every index and every generator.
QStringList Layout(const QString& caminho) {
    // Firebird raises RDB$FORMAT when a relation's layout is altered, so equal snapshots rule out
    // an ALTER that ends with the same columns. Each of the three lists is sorted by name and they
    // are joined in a fixed order, which lets two snapshots be compared with ==. Generator values
    // are not included, only their names.
    return Linhas(caminho, QStringLiteral("SELECT RDB$RELATION_NAME, RDB$FORMAT FROM RDB$RELATIONS "
                                          "WHERE RDB$SYSTEM_FLAG = 0 ORDER BY 1")) +
           Linhas(caminho, QStringLiteral("SELECT RDB$INDEX_NAME FROM RDB$INDICES WHERE RDB$SYSTEM_FLAG = 0 ORDER BY 1")) +
           Linhas(caminho, QStringLiteral("SELECT RDB$GENERATOR_NAME FROM RDB$GENERATORS WHERE RDB$SYSTEM_FLAG = 0 ORDER BY 1"));
}

// Gives an access key of 44 digits: 2911 followed by n padded with zeros to 40 places. K(1) is
// 2911, then 39 zeros, then 1.
QString K(int n) { return QStringLiteral("2911%1").arg(n, 40, 10, QLatin1Char('0')); }

// ============================================================== settings

TEST(XmlStoreSettings, ReadyWhenFolderFileAndUserAreFilled) {
    struct Caso {
        const char* diretorio;
        const char* arquivo;
        const char* servidor;
        const char* usuario;
        const char* senha;
        bool pronta;
        const char* porque;
    };
    // The first three rows are ready although host, or host and password, are empty; each of the
    // last three lacks exactly one of folder, file and user. A new required setting needs a row of
    // its own here.
    const Caso casos[] = {
        {"/aud", "AUD1.GDB", "servidor", "SYSDBA", "masterkey", true, "everything filled"},
        {"/aud", "AUD1.GDB", "", "SYSDBA", "masterkey", true, "a local audit named without a host"},
        {"/aud", "AUD1.GDB", "", "SYSDBA", "", true, "the embedded engine checks no password"},
        {"", "AUD1.GDB", "servidor", "SYSDBA", "masterkey", false, "no folder"},
        {"/aud", "", "servidor", "SYSDBA", "masterkey", false, "no file"},
        {"/aud", "AUD1.GDB", "servidor", "", "masterkey", false, "no user"},
    };
    for (const Caso& c : casos) {
        TVarDbImpXML2 v;
        EXPECT_FALSE(v.Ok);
        v.Diretorio = QLatin1String(c.diretorio);
        v.NomeArquivo = QLatin1String(c.arquivo);
        v.Servidor = QLatin1String(c.servidor);
        v.Usuario = QLatin1String(c.usuario);
        v.Senha = QLatin1String(c.senha);
        EXPECT_EQ(v.Pronta(), c.pronta) << c.porque;
        // Checked after Pronta on purpose: Ok is false on a new object and has to agree with the
        // answer once Pronta has been asked.
        EXPECT_EQ(v.Ok, c.pronta) << c.porque;
        // Clearing has to withdraw the readiness as well as the texts, otherwise a caller looking
        // at Ok would go on with empty settings.
        v.Limpa();
        EXPECT_FALSE(v.Ok) << c.porque;
        EXPECT_FALSE(v.Pronta()) << c.porque;
        EXPECT_TRUE(v.Diretorio.isEmpty() && v.NomeArquivo.isEmpty() && v.Usuario.isEmpty()) << c.porque;
    }
}

TEST(XmlStoreSettings, FullPathJoinsFolderAndFileOnce) {
    TVarDbImpXML2 v;
    v.Diretorio = QStringLiteral("/dados/Aud");
    v.NomeArquivo = QStringLiteral("AUD1.GDB");
    // Converted to forward slashes first, so the expectation holds whichever separator the
    // platform's native path uses.
    EXPECT_EQ(QDir::fromNativeSeparators(v.PathCompleto()), QStringLiteral("/dados/Aud/AUD1.GDB"));
    EXPECT_EQ(v.Arquivo(), QStringLiteral("AUD1.GDB"));
    // The same folder with a trailing slash must give the same path, without a doubled separator
    // before the file name.
    v.Diretorio = QStringLiteral("/dados/Aud/");
    EXPECT_EQ(QDir::fromNativeSeparators(v.PathCompleto()), QStringLiteral("/dados/Aud/AUD1.GDB"));
}

TEST(XmlStoreSettings, SettingsFileLivesInTheProgramFolder) {
    // Has to be alive before IniDllXmlNfe is called, since the settings file is looked up in the
    // program folder that this object provides.
    testsupport::ProgramFolder programa;
    ini::IniFile ini = IniDllXmlNfe();
    EXPECT_EQ(QFileInfo(ini.FileName()).absoluteFilePath(),
              QFileInfo(programa.file(QStringLiteral("DllXmlNfeIni.txt"))).absoluteFilePath());
    // Nothing has been written yet, so the default passed in comes back. The default differs from
    // the current view version, 0017, and so cannot be mistaken for a recorded one.
    EXPECT_EQ(ini.ReadString(QStringLiteral("VERSAO"), QStringLiteral("VIEW_TABNOTAS"), QStringLiteral("0001")),
              QStringLiteral("0001"));
    // One temporary object writes and another reads, so the value has to outlive the object that
    // wrote it.
    IniDllXmlNfe().WriteString(QStringLiteral("DIRETORIOS"), QStringLiteral("IMPORTAXML"), QStringLiteral("/xml"));
    EXPECT_EQ(IniDllXmlNfe().ReadString(QStringLiteral("DIRETORIOS"), QStringLiteral("IMPORTAXML"), QString()),
              QStringLiteral("/xml"));
}

// ============================================================== opening

TEST(XmlStoreOpening, NewStoreGetsItsTablesIndexesGeneratorAndViewsOnce) {
    Armazem a;
    ASSERT_TRUE(a.xml->AbreBancoDeDados()) << a.xml->MensagemFalha;
    EXPECT_TRUE(a.xml->BancoConectado());
    EXPECT_TRUE(a.Mensagens().isEmpty()) << a.Mensagens();
    EXPECT_TRUE(a.erros.isEmpty());

    QStringList tabelas;
    a.xml->ObtemNomesTabelas(tabelas);
    EXPECT_EQ(tabelas.size(), 71);  // the 70 of the store and PARAMETROS
    QStringList ordenadas = tabelas;
    ordenadas.sort();
    EXPECT_EQ(tabelas, ordenadas);
    EXPECT_TRUE(tabelas.contains(QStringLiteral("X380_EVENTOS")));
    // Views are relations too in Firebird's system tables, so the list of table names has to
    // filter them out; the three views exist by now.
    for (const QString& t : tabelas) EXPECT_FALSE(t.startsWith(QStringLiteral("VIEW_"))) << t;

    for (const char* v : {"VIEW_TABNOTAS", "VIEW_TABPRODS", "VIEW_ICMSPRODS"})
        EXPECT_TRUE(fb::catalog::ViewExists(a.xml->db, QLatin1String(v))) << v;
    for (const char* i : {"IX_X001_IDE_NFE", "IX_X316_TRANSP_VOL_LACRES_NFE", "IX_X001_IDE_ID", "IX_X000_ARQXML_ID",
                          "IX_X111_PROD_CODIGO", "IX_X111_PROD_ITEM", "IX_X150_DET_ICMS_ITEM", "IX_X180_IPI_ITEM",
                          "IX_X113_PROD_DI_ADI_DI", "IX_X380_EVENTOS_CHAVE", "UX_X000_0_IMPXML_ATIVA",
                          "UX_X000_ARQXML_INFNFE_ID"})
        EXPECT_TRUE(fb::catalog::IndexExists(a.xml->db, QLatin1String(i))) << i;
    // The product-detail tables without a note key get no note index.
    EXPECT_FALSE(fb::catalog::IndexExists(a.xml->db, QStringLiteral("IX_X114_PROD_VEICPROD_NFE")));
    EXPECT_TRUE(fb::catalog::GeneratorExists(a.xml->db, QStringLiteral("GEN_X001_IDE")));
    // The store holds no notes yet, so there is no stored code to start from. A Firebird generator
    // keeps the last value given out, hence the first step of one from here yields 1.
    EXPECT_EQ(fb::catalog::GeneratorValue(a.xml->db, QStringLiteral("GEN_X001_IDE")), 0);

    // The versions are recorded in the store right after the creation, and in
    // the installation's settings file.
    a.xml->FechaBancoDeDados();
    EXPECT_FALSE(a.xml->BancoConectado());
    // Read through a separate connection after the module has closed, so the three rows must have
    // been committed. The values are four-digit texts, and the order by NOME puts ICMSPRODS before
    // TABNOTAS and TABPRODS.
    EXPECT_EQ(Linhas(a.Caminho(), QStringLiteral("SELECT GRUPO, NOME, VALOR FROM PARAMETROS ORDER BY NOME")),
              (QStringList{"1|VERSAO_VIEW_ICMSPRODS|0003", "1|VERSAO_VIEW_TABNOTAS|0017", "1|VERSAO_VIEW_TABPRODS|0010"}));
    ini::IniFile ini = IniDllXmlNfe();
    EXPECT_EQ(ini.ReadString(QStringLiteral("VERSAO"), QStringLiteral("VIEW_TABNOTAS"), {}), QStringLiteral("0017"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("VERSAO"), QStringLiteral("VIEW_TABPRODS"), {}), QStringLiteral("0010"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("VERSAO"), QStringLiteral("VIEW_ICMSPRODS"), {}), QStringLiteral("0003"));
    // Building the views also leaves their SQL as text files in the program folder's tmp. The
    // presence of those files serves below as the sign that an adaptation took place.
    const QString tmp = QDir(a.programa.path()).filePath(QStringLiteral("tmp"));
    for (const char* f : {"TextoViewNotasXml.txt", "TextoViewIcmsProdsXml.txt", "TextoViewProdsXml.txt"})
        EXPECT_TRUE(QFileInfo::exists(QDir(tmp).filePath(QLatin1String(f)))) << f;
    EXPECT_TRUE(LeArquivo(QDir(tmp).filePath(QStringLiteral("TextoViewNotasXml.txt")))
                    .startsWith(QStringLiteral("CREATE OR ALTER VIEW VIEW_TABNOTAS\r\n(\r\nCODIGONFE,\r\n")));

    // Opened again, the store is current: nothing of its layout changes.
    const QStringList antes = Layout(a.Caminho());
    // This opening goes through the adaptation once more, now on a file that already has
    // everything, and must find no relation, index or generator to change.
    ASSERT_TRUE(a.xml->AbreBancoDeDados());
    a.xml->FechaBancoDeDados();
    EXPECT_EQ(Layout(a.Caminho()), antes);

    // An open store is only reported: it is not adapted again (the view
    // texts are not even rebuilt).
    ASSERT_TRUE(a.xml->AbreBancoDeDados());
    // Removing the folder sets the probe: if either of the next two calls adapted the store again,
    // the text file would be back.
    QDir(tmp).removeRecursively();
    EXPECT_TRUE(a.xml->AbreBancoDeDados());
    EXPECT_TRUE(a.xml->AbreBancoSeFechado());
    EXPECT_FALSE(QFileInfo::exists(QDir(tmp).filePath(QStringLiteral("TextoViewNotasXml.txt"))));
    a.xml->FechaBancoDeDados();
    a.xml->FechaBancoDeDados();  // a closed store: nothing
    EXPECT_FALSE(a.xml->BancoConectado());
}

TEST(XmlStoreOpening, SettingsNotReadyOrAMissingFileLeaveTheStoreClosed) {
    Armazem a;
    // The constructor has filled the settings, so emptying this one field is enough to make Pronta
    // answer false while the file itself is there and valid.
    VarDbImpXML2.Usuario.clear();
    EXPECT_FALSE(a.xml->AbreBancoDeDados());
    EXPECT_FALSE(a.xml->BancoConectado());
    // The box carries the failure text behind a prefix naming the routine, while MensagemFalha
    // below holds the same text without the prefix. Both are pinned, so a change of wording has to
    // be made in both expectations.
    EXPECT_EQ(a.Mensagens(), QStringList{QStringLiteral("erro rotina Tdmxmlfb2::AbreBancoDeDados: ERRO ROTINA "
                                                        "Tdmxmlfb2::AbreBancoDeDados\n\na classe VarDbImpXML2 não está pronta")});
    EXPECT_EQ(a.xml->MensagemFalha,
              QStringLiteral("ERRO ROTINA Tdmxmlfb2::AbreBancoDeDados\n\na classe VarDbImpXML2 não está pronta"));

    // The store never creates a file: an audit file that is not there is
    // reported and stays missing.
    a.dialogos.clear();
    // Only the settings move to a name for which no file was created; the module object stays the
    // one that failed before.
    a.Localiza(QStringLiteral("NAO_EXISTE.GDB"));
    EXPECT_FALSE(a.xml->AbreBancoDeDados());
    EXPECT_FALSE(a.xml->BancoConectado());
    EXPECT_EQ(a.Mensagens().size(), 1);
    // Only the routine's prefix is compared and the rest of the message is left open.
    EXPECT_TRUE(a.Mensagens().value(0).startsWith(QStringLiteral("erro rotina Tdmxmlfb2::AbreBancoDeDados: ")));
    EXPECT_FALSE(QFileInfo::exists(a.Caminho(QStringLiteral("NAO_EXISTE.GDB"))));

    // The same module opens a good store afterwards; the last failure is gone.
    a.Localiza(QStringLiteral("AUD.GDB"));
    EXPECT_TRUE(a.xml->AbreBancoDeDados());
    // A successful opening has to empty the text left by the two failures, or a caller reading
    // MensagemFalha would report an old error.
    EXPECT_TRUE(a.xml->MensagemFalha.isEmpty());
}

// ========================================================== adaptation

TEST(XmlStoreAdaptation, OlderStoreIsBroughtToTheCurrentLayoutOnce) {
    Armazem a;
    // The script needs the builder's tables in place, because it turns them into an older layout
    // and adds rows. Renaming a table or column in the builder can therefore break the script as
    // well.
    ConstroiTabelas(a.Caminho());
    ExecutaScript(a.Caminho(), LeArquivo(testsupport::fixturePath(QStringLiteral("xml_old_layout/old_store.sql"))));

    ASSERT_TRUE(a.xml->AbreBancoDeDados()) << a.xml->MensagemFalha;
    EXPECT_TRUE(a.erros.isEmpty());
    fb::Database& db = a.xml->db;

    // The whole store now has the layout of a new one, apart from the item
    // column of COFINS ST (added last and nullable) and the note-code
    // generator (a generator without key procedure).
    const auto esperado = expectedschema::Read({testsupport::fixturePath(QStringLiteral("schema/xml_esperado.txt"))});
    QStringList diferencas = expectedschema::Compare(db, esperado);
    // PARAMETROS belongs to the audit file and is not in the store's expectation list, so its line
    // is taken out before the comparison.
    diferencas.removeAll(QStringLiteral("unexpected table PARAMETROS"));
    // One displaced column yields six lines. CODIGOPROD is expected at place 2 but was added at
    // place 7, so the five COFINSST columns between each sit one place early, such as COFINSST_VBC
    // at 2 instead of 3. Another column added to this table by the adaptation changes these lines
    // too.
    EXPECT_EQ(diferencas,
              (QStringList{"X001_IDE: generator yes, procedure no, expected neither",
                           "X223_COFINSST column 2: got \"COFINSST_VBC VARCHAR(100) NULL\", expected \"CODIGOPROD INTEGER NOTNULL\"",
                           "X223_COFINSST column 3: got \"COFINSST_PCOFINS VARCHAR(100) NULL\", expected \"COFINSST_VBC VARCHAR(100) NULL\"",
                           "X223_COFINSST column 4: got \"COFINSST_QBCPROD VARCHAR(100) NULL\", expected \"COFINSST_PCOFINS VARCHAR(100) NULL\"",
                           "X223_COFINSST column 5: got \"COFINSST_VALIQPROD VARCHAR(100) NULL\", expected \"COFINSST_QBCPROD VARCHAR(100) NULL\"",
                           "X223_COFINSST column 6: got \"COFINSST_VCOFINS VARCHAR(100) NULL\", expected \"COFINSST_VALIQPROD VARCHAR(100) NULL\"",
                           "X223_COFINSST column 7: got \"CODIGOPROD INTEGER NULL\", expected \"COFINSST_VCOFINS VARCHAR(100) NULL\""}));
    a.xml->FechaBancoDeDados();

    // The rows stay: the two files belong to batch 0, the amount keeps its
    // value, the one-character reason its text.
    EXPECT_EQ(Linhas(a.Caminho(), QStringLiteral("SELECT CODIGONFE, CODIGOIMP, CONTROLE, NOMEARQ FROM X000_ARQXML ORDER BY 1")),
              (QStringList{"39|0|7|a.xml", "40|0||b.xml"}));
    // The amount reads 15000 without decimals here and has to stay so after the column was
    // widened; the update further down then stores one with decimals in the same column.
    EXPECT_EQ(Linhas(a.Caminho(), QStringLiteral("SELECT VDAR FROM X018_AVULSA")), QStringList{"15000"});
    // A batch of before the end mark counts as ended when it began.
    EXPECT_EQ(Linhas(a.Caminho(), QStringLiteral("SELECT CODIGO, CAST(FIM AS VARCHAR(30)), ATIVA, CONEXAO FROM X000_0_IMPXML")),
              QStringList{"3|2011-03-05 10:20:30.0000||"});
    EXPECT_EQ(Linhas(a.Caminho(), QStringLiteral("SELECT MOTDESICMS FROM X155_ICMS40")), QStringList{"9"});
    // The next note code follows the highest stored one, 41 of X001_IDE.
    EXPECT_EQ(Linhas(a.Caminho(), QStringLiteral("SELECT GEN_ID(GEN_X001_IDE, 0) FROM RDB$DATABASE")), QStringList{"41"});
    // Widened columns hold what the narrow ones refused.
    ExecutaScript(a.Caminho(), QStringLiteral("INSERT INTO X155_ICMS40 (CODIGONFE, IDDET, MOTDESICMS) VALUES (42, 1, '12');"
                                              "UPDATE X018_AVULSA SET VDAR = 150.25;"));
    // AsString writes the decimal separator as a comma, so the 150.25 of the SQL text comes back
    // as 150,25.
    EXPECT_EQ(Linhas(a.Caminho(), QStringLiteral("SELECT VDAR FROM X018_AVULSA")), QStringList{"150,25"});

    // A second opening sends no statement that changes the layout.
    const QStringList antes = Layout(a.Caminho());
    ASSERT_TRUE(a.xml->AbreBancoDeDados());
    a.xml->FechaBancoDeDados();
    EXPECT_EQ(Layout(a.Caminho()), antes);
}

TEST(XmlStoreAdaptation, GeneratorIsRaisedToTheStoredCodesAndNeverLowered) {
    Armazem a;
    ASSERT_TRUE(a.xml->AbreBancoDeDados());
    // Puts a note code into the table without drawing it from the generator, which leaves the
    // generator behind at 0. The generator is brought up by the adaptation at opening, hence the
    // close and reopen that follow.
    a.xml->EnviaComandoTexto(QStringLiteral("INSERT INTO X000_ARQXML (CODIGONFE, CODIGOIMP) VALUES (57, 1)"));
    a.xml->FechaBancoDeDados();
    ASSERT_TRUE(a.xml->AbreBancoDeDados());
    EXPECT_EQ(fb::catalog::GeneratorValue(a.xml->db, QStringLiteral("GEN_X001_IDE")), 57);
    // Moves the generator above the highest stored code, as happens when codes were drawn but
    // their rows were not kept. Going back to 57 would hand those codes out again.
    a.xml->EnviaComandoTexto(QStringLiteral("SET GENERATOR GEN_X001_IDE TO 90"));
    a.xml->FechaBancoDeDados();
    ASSERT_TRUE(a.xml->AbreBancoDeDados());
    EXPECT_EQ(fb::catalog::GeneratorValue(a.xml->db, QStringLiteral("GEN_X001_IDE")), 90);
}

// The audit's notes keep the codes of the notes they came from: a store
// whose note-code generator was lost (dropped with the tables by an older
// build) starts its codes above the highest of them, whichever audit column
// holds it; a column the audit lacks is passed over.
TEST(XmlStoreAdaptation, NoteCodesStartAboveTheCodesOfTheAuditNotes) {
    struct Caso {
        const char* tabelas;
        const char* linhas;
        qint64 gerador;
    };
    // The result is the highest code in any of the known columns: 70 out of 70 and 12, then 80
    // beside a NULL. In the third case the 500 stands in a column named CODIGO, which is not a
    // note code, so 90 wins. In the last the store's own 33 is above the audit's 5.
    const Caso casos[] = {
        {"CREATE TABLE AUD_ENT000_NOTAS (CODIGONFE BIGINT, IMPXML_CODIGONFE BIGINT);",
         "INSERT INTO AUD_ENT000_NOTAS VALUES (70, 12);", 70},
        {"CREATE TABLE AUD_ENT000_NOTAS (CODIGONFE BIGINT, IMPXML_CODIGONFE BIGINT);",
         "INSERT INTO AUD_ENT000_NOTAS VALUES (NULL, 80);", 80},
        {"CREATE TABLE AUD_ENT000_NOTAS (CODIGO INTEGER); CREATE TABLE AUD_SAI000_NOTAS (IMPXML_CODIGONFE BIGINT);",
         "INSERT INTO AUD_SAI000_NOTAS VALUES (90); INSERT INTO AUD_ENT000_NOTAS VALUES (500);", 90},
        // The store's own codes above the audit's: the store's hold.
        {"CREATE TABLE AUD_SAI000_NOTAS (IMPXML_CODIGONFE BIGINT);",
         "INSERT INTO AUD_SAI000_NOTAS VALUES (5); INSERT INTO X000_ARQXML (CODIGONFE, CODIGOIMP) VALUES (33, 1);", 33},
    };
    // A new Armazem for each case gives each its own folder and file, and the old one is gone
    // before the next sets VarDbImpXML2.
    for (const Caso& c : casos) {
        Armazem a;
        ConstroiTabelas(a.Caminho());
        // The tables alone, without the note-code generator.
        ExecutaScript(a.Caminho(), QLatin1String(c.tabelas) + QLatin1String(c.linhas));
        ASSERT_TRUE(a.xml->AbreBancoDeDados()) << a.xml->MensagemFalha;
        EXPECT_EQ(fb::catalog::GeneratorValue(a.xml->db, QStringLiteral("GEN_X001_IDE")), c.gerador) << c.linhas;
        a.xml->FechaBancoDeDados();
    }
}

// An older store may hold one access key in more than one file row: the
// opening lists the keys with their counts, deletes nothing and leaves the
// key without its unique index; once the repeats are gone the index comes,
// and the engine itself refuses a second row of a key.
TEST(XmlStoreAdaptation, RepeatedAccessKeysAreListedKeptAndThenRefused) {
    Armazem a;
    // The first opening gives the file its current layout, including the unique index, which the
    // script then drops so that repeats can be stored at all.
    ASSERT_TRUE(a.xml->AbreBancoDeDados()) << a.xml->MensagemFalha;
    a.xml->FechaBancoDeDados();
    ExecutaScript(a.Caminho(), QStringLiteral("DROP INDEX UX_X000_ARQXML_INFNFE_ID;"
                                              "INSERT INTO X000_ARQXML (CODIGONFE, CODIGOIMP, INFNFE_ID) VALUES (1, 1, 'NFE11');"
                                              "INSERT INTO X000_ARQXML (CODIGONFE, CODIGOIMP, INFNFE_ID) VALUES (2, 1, 'NFE22');"
                                              "INSERT INTO X000_ARQXML (CODIGONFE, CODIGOIMP, INFNFE_ID) VALUES (3, 2, 'NFE11');"
                                              "INSERT INTO X000_ARQXML (CODIGONFE, CODIGOIMP, INFNFE_ID) VALUES (4, 2, 'NFE22');"
                                              "INSERT INTO X000_ARQXML (CODIGONFE, CODIGOIMP, INFNFE_ID) VALUES (5, 3, 'NFE22');"
                                              "INSERT INTO X000_ARQXML (CODIGONFE, CODIGOIMP, INFNFE_ID) VALUES (6, 3, 'NFE33');"
                                              "INSERT INTO X000_ARQXML (CODIGONFE, CODIGOIMP) VALUES (7, 3);"
                                              "INSERT INTO X000_ARQXML (CODIGONFE, CODIGOIMP) VALUES (8, 3);"
                                              "INSERT INTO X000_ARQXML (CODIGONFE, CODIGOIMP, INFNFE_ID) VALUES (11, 3, '');"
                                              "INSERT INTO X000_ARQXML (CODIGONFE, CODIGOIMP, INFNFE_ID) VALUES (12, 3, ' ');"));
    ASSERT_TRUE(a.xml->AbreBancoDeDados()) << a.xml->MensagemFalha;
    // Repeats do not stop the opening; they give one report. The assertion ends the test when
    // there is none, because erros[0] is read next.
    ASSERT_EQ(a.erros.size(), 1);
    EXPECT_TRUE(a.erros[0].first.startsWith(QStringLiteral("valores gravados mais de uma vez em X000_ARQXML (INFNFE_ID): "
                                                           "nada foi apagado")))
        << a.erros[0].first;
    // Counted from the rows above: NFE11 is in 1 and 3, NFE22 in 2, 4 and 5. NFE33 occurs once,
    // and the four rows with a missing or blank key are not counted as repeats of each other.
    EXPECT_EQ(a.erros[0].second, (QStringList{"NFE11: 2 vezes", "NFE22: 3 vezes"}));
    EXPECT_EQ(a.xml->Repetidos.value(QStringLiteral("X000_ARQXML")), a.erros[0].second);
    EXPECT_FALSE(fb::catalog::IndexExists(a.xml->db, QStringLiteral("UX_X000_ARQXML_INFNFE_ID")));
    a.xml->FechaBancoDeDados();
    // Ten rows were inserted and ten remain, blank and repeated keys included.
    EXPECT_EQ(Linhas(a.Caminho(), QStringLiteral("SELECT COUNT(*) FROM X000_ARQXML")), QStringList{"10"});

    // Leaves rows 1, 2 and 6 as the single holders of NFE11, NFE22 and NFE33, so the unique index
    // can be built at the next opening.
    ExecutaScript(a.Caminho(), QStringLiteral("DELETE FROM X000_ARQXML WHERE CODIGONFE IN (3, 4, 5);"));
    // The handler only appends, so without this the report of the earlier opening would still be
    // counted below.
    a.erros.clear();
    ASSERT_TRUE(a.xml->AbreBancoDeDados()) << a.xml->MensagemFalha;
    EXPECT_TRUE(a.erros.isEmpty());
    // Repetidos describes the latest opening, so an entry from the one before must not linger.
    EXPECT_TRUE(a.xml->Repetidos.isEmpty());
    EXPECT_TRUE(fb::catalog::IndexExists(a.xml->db, QStringLiteral("UX_X000_ARQXML_INFNFE_ID")));
    try {
        // Row 6 already holds NFE33. The statement is a plain insert, so it is the index that
        // refuses it, without a check in the module beforehand.
        a.xml->EnviaComandoTexto(QStringLiteral("INSERT INTO X000_ARQXML (CODIGONFE, CODIGOIMP, INFNFE_ID) VALUES (9, 4, 'NFE33')"));
        ADD_FAILURE() << "a second row of one key was stored";
    } catch (const fb::Error& e) {
        // The failure must be recognisable as a repeated value, so that callers can tell it from
        // other database errors.
        EXPECT_TRUE(ValorRepetidoXml(e)) << e.message().toStdString();
    }
    // Rows without key, or with a blank one, are not one key.
    a.xml->EnviaComandoTexto(QStringLiteral("INSERT INTO X000_ARQXML (CODIGONFE, CODIGOIMP) VALUES (10, 4)"));
    // Row 11 already has an empty key and row 12 a blank one. Firebird ignores trailing spaces
    // when it compares text, so an ordinary unique index would treat them as one value and refuse
    // this row; the store's index has to leave blank keys out.
    a.xml->EnviaComandoTexto(QStringLiteral("INSERT INTO X000_ARQXML (CODIGONFE, CODIGOIMP, INFNFE_ID) VALUES (13, 4, '')"));
    a.xml->FechaBancoDeDados();
}

TEST(XmlStoreAdaptation, AFailingStepLeavesTheStoreClosedAndReported) {
    Armazem a;
    // An events table of someone else's making, without the key column the
    // adaptation indexes.
    ExecutaScript(a.Caminho(), QStringLiteral("CREATE TABLE X380_EVENTOS (CODIGO INTEGER NOT NULL);"));
    EXPECT_FALSE(a.xml->AbreBancoDeDados());
    // The file itself could be opened, and it was the adaptation that failed, so the module has to
    // give up the connection again rather than leave a half-adapted store in use.
    EXPECT_FALSE(a.xml->BancoConectado());
    ASSERT_EQ(a.erros.size(), 1);
    // The window shows the lines the notes view holds at that moment.
    EXPECT_EQ(a.erros[0].second, ViewNotasXml().Comandos);
    EXPECT_TRUE(a.erros[0].first.contains(QStringLiteral("IX_X380_EVENTOS_CHAVE"))) << a.erros[0].first;
    EXPECT_TRUE(a.xml->MensagemFalha.startsWith(QStringLiteral("ERRO ROTINA Tdmxmlfb2::AdaptaBancoDeDados ViewNotas\n\n")))
        << a.xml->MensagemFalha;
    // The same failure reaches the user in two places: the error window gets the lines and the
    // message box gets MensagemFalha behind the routine's prefix.
    EXPECT_EQ(a.Mensagens(), QStringList{QStringLiteral("erro rotina Tdmxmlfb2::AbreBancoDeDados: ") + a.xml->MensagemFalha});
    // The steps before the failing one stay done; the views were not made.
    EXPECT_TRUE(Linhas(a.Caminho(), QStringLiteral("SELECT 1 FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'IX_X001_IDE_NFE'"))
                    .size() == 1);
    // The views come after the indexes in the adaptation, so a failing index means that
    // VIEW_TABNOTAS is not in the file.
    EXPECT_TRUE(Linhas(a.Caminho(), QStringLiteral("SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'VIEW_TABNOTAS'"))
                    .isEmpty());
}

// ================================================================= views

TEST(XmlStoreViews, NotesViewHasItsColumnsInOrder) {
    Armazem a;
    ASSERT_TRUE(a.xml->AbreBancoDeDados());
    const QStringList esperadas{
        "CODIGONFE", "CODIMPORTACAO", "ID", "CHAVE_XML", "CUF", "CNF", "NATOP", "INDPAG", "MOD", "SERIE", "NNF", "DEMI",
        "DSAIENT", "HSAIENT", "TPNF", "CMUNFG", "TPIMP", "TPEMIS", "CDV", "TPAMB", "FINNFE", "PROCEMI", "VERPROC", "DHCONT",
        "XJUST", "MODFRETE", "EMIT_CODIGONFE", "EMIT_CNPJ", "EMIT_CPF", "EMIT_XNOME", "EMIT_XFANT", "ENDEREMIT_XLGR",
        "ENDEREMIT_NRO", "ENDEREMIT_XCPL", "ENDEREMIT_XBAIRRO", "ENDEREMIT_CMUN", "ENDEREMIT_XMUN", "ENDEREMIT_UF",
        "ENDEREMIT_CEP", "ENDEREMIT_CPAIS", "ENDEREMIT_XPAIS", "ENDEREMIT_FONE", "EMIT_IE", "EMIT_IEST", "EMIT_IM",
        "EMIT_CNAE", "EMIT_CRT", "EMIT_EMAIL", "DEST_CODIGONFE", "DEST_CNPJ", "DEST_CPF", "DEST_XNOME", "DEST_XFANT",
        "ENDERDEST_XLGR", "ENDERDEST_NRO", "ENDERDEST_XCPL", "ENDERDEST_XBAIRRO", "ENDERDEST_CMUN", "ENDERDEST_XMUN",
        "ENDERDEST_UF", "ENDERDEST_CEP", "ENDERDEST_CPAIS", "ENDERDEST_XPAIS", "ENDERDEST_FONE", "DEST_IE", "DEST_IEST",
        "DEST_IM", "DEST_CNAE", "DEST_CRT", "DEST_EMAIL", "TOT_CODIGONFE", "TOT_VBC", "TOT_VICMS", "TOT_VBCST", "TOT_VST",
        "TOT_VPROD", "TOT_VFRETE", "TOT_VSEG", "TOT_VDESC", "TOT_VII", "TOT_VIPI", "TOT_VPIS", "TOT_VCOFINS", "TOT_VOUTRO",
        "TOT_VNF", "TOT_VTOTTRIB", "VERSAO_VIEW", "SITUACAO"};
    // Guards the literal list itself: a name dropped or joined with its neighbour while editing
    // shows up here as a wrong count, before the longer comparison.
    ASSERT_EQ(esperadas.size(), 88);
    EXPECT_EQ(fb::catalog::ColumnNames(a.xml->db, QStringLiteral("VIEW_TABNOTAS")), esperadas);
    // The items view and the ICMS view keep theirs.
    const QStringList prods = fb::catalog::ColumnNames(a.xml->db, QStringLiteral("VIEW_TABPRODS"));
    EXPECT_EQ(prods.size(), 64);
    // Positions count from 0, so this takes columns 27 to 30 of the items view. Code that reads
    // columns by position would break if one were inserted before them.
    EXPECT_EQ(prods.mid(26, 4), (QStringList{"XPED", "NITEMPED", "CODIGOITEM", "IDDET"}));
    EXPECT_EQ(prods.last(), QStringLiteral("IPI_IPINT_CST"));
    EXPECT_EQ(fb::catalog::ColumnNames(a.xml->db, QStringLiteral("VIEW_ICMSPRODS")).size(), 26);
}

TEST(XmlStoreViews, EachAuditKeepsItsOwnViewVersion) {
    // One installation (one program folder, one settings file) and two
    // audits whose stores hold the views of an older build.
    Armazem a(QStringLiteral("AUD_A.GDB"));
    // The constructor made only AUD_A.GDB; the second audit is added by hand in the same folder
    // and has its own PARAMETROS table.
    CriaArquivo(a.Caminho(QStringLiteral("AUD_B.GDB")));
    // The two old views differ in how their age shows: VIEW_TABNOTAS has 0016 recorded in
    // PARAMETROS, whereas VIEW_TABPRODS has no record there. Both must be replaced, so a missing
    // record has to count as outdated. The one note lets the new view return a row.
    const QString velhas = QStringLiteral(
        "CREATE VIEW VIEW_TABNOTAS (CODIGONFE, VERSAO_VIEW) AS SELECT CODIGONFE, '0016' FROM X001_IDE;"
        "CREATE VIEW VIEW_TABPRODS (CODIGO) AS SELECT CODIGO FROM X111_PROD;"
        "INSERT INTO X001_IDE (CODIGONFE, CODIMPORTACAO, ID) VALUES (1, 1, 'NFe1');"
        "INSERT INTO PARAMETROS VALUES (1, 'VERSAO_VIEW_TABNOTAS', '0016');");
    for (const char* f : {"AUD_A.GDB", "AUD_B.GDB"}) {
        ConstroiTabelas(a.Caminho(QLatin1String(f)));
        ExecutaScript(a.Caminho(QLatin1String(f)), velhas);
    }
    // The installation already recorded the current versions (of some
    // earlier audit): that must not keep these stores on their old views.
    IniDllXmlNfe().WriteString(QStringLiteral("VERSAO"), QStringLiteral("VIEW_TABNOTAS"), QStringLiteral("0017"));
    IniDllXmlNfe().WriteString(QStringLiteral("VERSAO"), QStringLiteral("VIEW_TABPRODS"), QStringLiteral("0010"));

    for (const char* f : {"AUD_A.GDB", "AUD_B.GDB"}) {
        // The settings are switched while the module is closed. With a store open,
        // AbreBancoDeDados would just report it as open and stay on the previous file.
        a.Localiza(QLatin1String(f));
        ASSERT_TRUE(a.xml->AbreBancoDeDados()) << f << a.xml->MensagemFalha;
        a.xml->FechaBancoDeDados();
        // The old view had no SITUACAO column, so the query itself proves the replacement. The
        // note has no row in X000_ARQXML, hence SEM PROTOCOLO.
        EXPECT_EQ(Linhas(a.Caminho(), QStringLiteral("SELECT VERSAO_VIEW, SITUACAO FROM VIEW_TABNOTAS")),
                  QStringList{"0017|SEM PROTOCOLO"})
            << f;
        // The old items view had a single column, so a count of 64 shows that it was rebuilt
        // without relying on a version number.
        EXPECT_EQ(Linhas(a.Caminho(), QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE "
                                                     "RDB$RELATION_NAME = 'VIEW_TABPRODS'")),
                  QStringList{"64"})
            << f;
        EXPECT_EQ(Linhas(a.Caminho(), QStringLiteral("SELECT VALOR FROM PARAMETROS WHERE NOME = 'VERSAO_VIEW_TABNOTAS'")),
                  QStringList{"0017"})
            << f;
    }
}

TEST(XmlStoreViews, AHigherRecordedVersionIsLeftAlone) {
    Armazem a;
    ConstroiTabelas(a.Caminho());
    // Here the record, 0020, is above the current 0017, as in a file last opened by a newer build.
    // Replacing the view would take that build's columns away.
    ExecutaScript(a.Caminho(), QStringLiteral(
        "CREATE VIEW VIEW_TABNOTAS (CODIGONFE, VERSAO_VIEW) AS SELECT CODIGONFE, '0020' FROM X001_IDE;"
        "INSERT INTO X001_IDE (CODIGONFE, CODIMPORTACAO) VALUES (1, 1);"
        "INSERT INTO PARAMETROS VALUES (1, 'VERSAO_VIEW_TABNOTAS', '0020');"));
    ASSERT_TRUE(a.xml->AbreBancoDeDados());
    a.xml->FechaBancoDeDados();
    // With SELECT * the row shows the view's whole shape: two columns and the version 0020 mean
    // that the definition is still the one made above.
    EXPECT_EQ(Linhas(a.Caminho(), QStringLiteral("SELECT * FROM VIEW_TABNOTAS")), QStringList{"1|0020"});
    EXPECT_EQ(Linhas(a.Caminho(), QStringLiteral("SELECT VALOR FROM PARAMETROS WHERE NOME = 'VERSAO_VIEW_TABNOTAS'")),
              QStringList{"0020"});
}

TEST(XmlStoreViews, SituationOfEachNoteFromItsProtocolAndEvents) {
    Armazem a;
    ASSERT_TRUE(a.xml->AbreBancoDeDados());
    struct Caso {
        int nota;
        const char* protocolo;  // nullptr: no file row at all; "" : a file row without status
        const char* evento;     // "type/status" of an event of the note's key, or nullptr
        const char* situacao;
        const char* porque;
    };
    // Notes 7 and 8 differ only in the event's status, 135 against 573, and note 9 has the status
    // 135 with another event type. A cancellation therefore needs both the type 110111 and an
    // accepted status, and where it applies it overrides the protocol's 100.
    const Caso casos[] = {
        {1, "100", nullptr, "AUTORIZADA", "authorised"},
        {2, "150", nullptr, "AUTORIZADA", "authorised late"},
        {3, "302", nullptr, "DENEGADA", "denied for the recipient's irregular status"},
        {4, "217", nullptr, "NAO AUTORIZADA", "a rejection"},
        {5, "", nullptr, "SEM PROTOCOLO", "a file without protocol"},
        {6, nullptr, nullptr, "SEM PROTOCOLO", "no file row"},
        {7, "100", "110111/135", "CANCELADA", "an accepted cancellation"},
        {8, "100", "110111/573", "AUTORIZADA", "a refused cancellation"},
        {9, "302", "110110/135", "DENEGADA", "a correction letter is no cancellation"},
    };
    for (const Caso& c : casos) {
        const QString n = QString::number(c.nota);
        // The Id is the key behind the prefix NFe, while the events below store the bare key. The
        // view has to strip the prefix to match the two.
        a.xml->EnviaComandoTexto(QStringLiteral("INSERT INTO X001_IDE (CODIGONFE, CODIMPORTACAO, ID) VALUES (%1, 1, 'NFe%2')")
                                     .arg(n, K(c.nota)));
        // A null pointer skips the row altogether, while an empty text inserts one whose
        // CSTAT_PROT is NULL. The two cases reach SEM PROTOCOLO by different routes, a missing row
        // and a missing status.
        if (c.protocolo)
            a.xml->EnviaComandoTexto(QStringLiteral("INSERT INTO X000_ARQXML (CODIGONFE, CODIGOIMP, CSTAT_PROT) VALUES (%1, 1, %2)")
                                         .arg(n, *c.protocolo ? QStringLiteral("'%1'").arg(QLatin1String(c.protocolo))
                                                              : QStringLiteral("NULL")));
        if (c.evento) {
            const QStringList e = QString::fromLatin1(c.evento).split(QLatin1Char('/'));
            a.xml->EnviaComandoTexto(
                QStringLiteral("INSERT INTO X380_EVENTOS (CODIGO, CHAVENFE, TPEVENTO, CSTAT) VALUES (%1, '%2', '%3', '%4')")
                    .arg(n, K(c.nota), e[0], e[1]));
        }
    }
    // Runs on the module's own connection and transaction.
    fb::Query q(a.xml->db, &a.xml->tr);
    q.setSql(QStringLiteral("SELECT CODIGONFE, SITUACAO FROM VIEW_TABNOTAS ORDER BY CODIGONFE"));
    q.Open();
    // The cases are numbered in ascending order and the query sorts by CODIGONFE, so both can be
    // walked side by side. A new case has to keep the numbers ascending.
    for (const Caso& c : casos) {
        ASSERT_FALSE(q.Eof()) << c.porque;
        EXPECT_EQ(q.Fields(0).AsInteger(), c.nota);
        EXPECT_EQ(q.Fields(1).AsString(), QLatin1String(c.situacao)) << c.porque;
        q.Next();
    }
    // Nine cases and nine rows: a note must not appear twice because it has a file row or an event
    // joined to it.
    EXPECT_TRUE(q.Eof());
}

TEST(XmlStoreViews, AccessKeyDropsOnlyALeadingNFe) {
    Armazem a;
    ASSERT_TRUE(a.xml->AbreBancoDeDados());
    struct Caso {
        const char* id;  // nullptr: no Id
        QString chave;
        const char* porque;
    };
    // The prefix is dropped only as a whole and whatever its case. NF291100 begins with two of the
    // three letters and therefore stays complete.
    const Caso casos[] = {
        {"NFe29110000000000000000000000000000000000000001", K(1), "NFe and the 44 digits"},
        {"nfe29110000000000000000000000000000000000000002", K(2), "the prefix in another case"},
        {"29110000000000000000000000000000000000000003", K(3), "an Id without the prefix"},
        {"NF291100", QStringLiteral("NF291100"), "two letters only"},
        {nullptr, QString(), "a note without Id"},
    };
    // Numbers the notes in the order of the array, so that the sort by CODIGONFE returns them in
    // the same order for the comparison.
    int n = 0;
    for (const Caso& c : casos)
        a.xml->EnviaComandoTexto(QStringLiteral("INSERT INTO X001_IDE (CODIGONFE, CODIMPORTACAO, ID) VALUES (%1, 1, %2)")
                                     .arg(++n)
                                     .arg(Rotinasgerais::TrataStringFirebird(QLatin1String(c.id))));
    fb::Query q(a.xml->db, &a.xml->tr);
    q.setSql(QStringLiteral("SELECT CHAVE_XML FROM VIEW_TABNOTAS ORDER BY CODIGONFE"));
    q.Open();
    for (const Caso& c : casos) {
        ASSERT_FALSE(q.Eof());
        // Qt treats a null and an empty QString as equal, so the last case accepts an empty text
        // for the note without Id.
        EXPECT_EQ(q.Fields(0).AsString(), c.chave) << c.porque;
        q.Next();
    }
}

// ============================================================ commands

TEST(XmlStoreCommands, FailingListIsShownWithItsLinesAndRaised) {
    Armazem a;
    ASSERT_TRUE(a.xml->AbreBancoDeDados());
    // The two entries are lines of one statement, not two statements, so the list has to be sent
    // as a whole.
    a.xml->EnviaComandoDb({QStringLiteral("INSERT INTO X000_0_IMPXML (CODIGO, DESCRICAO)"), QStringLiteral("VALUES (1, 'lote')")});
    // Committed at once: another connection sees it.
    EXPECT_EQ(Linhas(a.Caminho(), QStringLiteral("SELECT DESCRICAO FROM X000_0_IMPXML")), QStringList{"lote"});

    const QStringList linhas{QStringLiteral("UPDATE X001_IDE"), QStringLiteral("SET NAO_EXISTE = 1")};
    // Caught by hand instead of with EXPECT_THROW, because the message has to be compared with
    // what the error window received.
    try {
        a.xml->EnviaComandoDb(linhas);
        ADD_FAILURE() << "a failing command passed";
    } catch (const consulta::ErroConsulta& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("ERRO ROTINA Tdmxmlfb2::EnviaComandoDb( TStringList* ): \n")));
        EXPECT_TRUE(e.message().contains(QStringLiteral("NAO_EXISTE"))) << e.message();
        // The window is filled before the exception reaches the caller, with the same text and
        // with the lines exactly as they were passed in.
        ASSERT_EQ(a.erros.size(), 1);
        EXPECT_EQ(a.erros[0].first, e.message());
        EXPECT_EQ(a.erros[0].second, linhas);
    }
    // The single-line routine passes the database's failure on as it is.
    EXPECT_THROW(a.xml->EnviaComandoTexto(QStringLiteral("DELETE FROM NAO_EXISTE")), fb::Error);
    // The count stays at 1, so a failure in EnviaComandoTexto does not open the error window and
    // the caller has to handle it.
    EXPECT_EQ(a.erros.size(), 1);
}

// ================================================================== pool

TEST(XmlStorePool, SixtyPairsLentUntilGivenBack) {
    Armazem a;
    ASSERT_TRUE(a.xml->AbreBancoDeDados());
    Tdmxmlfb2& x = *a.xml;
    // None of the pairs is given back, so each call must get the next one, from 1 to 60. The loop
    // also fixes that the search for a free pair begins at the lowest number.
    for (int i = 1; i <= 60; ++i) ASSERT_EQ(x.CsImportacoes(), x.pool().ds(i)) << i;
    // Returns the text of the exception, or an empty string when the call passes, so a call that
    // wrongly succeeds fails the comparison.
    auto mensagem = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const consulta::ErroConsulta& e) {
            return e.message();
        }
        return QString();
    };
    // The number in brackets depends on the routine: the first three calls below give 2 and the
    // other four give 1.
    const QString texto = QStringLiteral("NENHUM COMPONENTE DE CONSULTA GENERICO DESOCUPADO(%1)");
    EXPECT_EQ(mensagem([&] { x.CsImportacoes(); }), texto.arg(2));
    EXPECT_EQ(mensagem([&] { x.CsNotasDaImportacao({}, {}); }), texto.arg(2));
    EXPECT_EQ(mensagem([&] { x.CsSelContribPer(QStringLiteral("1")); }), texto.arg(2));
    EXPECT_EQ(mensagem([&] { x.AbreTabelaDaNotaOrdenada(QStringLiteral("1"), {}); }), texto.arg(1));
    EXPECT_EQ(mensagem([&] { x.PathArqXmlPeloCodigo(QStringLiteral("1")); }), texto.arg(1));
    EXPECT_EQ(mensagem([&] { x.CsItensDaNotaVazia(QStringLiteral("1"), {}); }), texto.arg(1));
    EXPECT_EQ(mensagem([&] { x.ExisteViewNoBanco(QStringLiteral("VIEW_TABNOTAS")); }), texto.arg(1));
    // The bare request answers nullptr where the query routines raise, so a direct caller has to
    // test the result.
    EXPECT_EQ(x.PegaQueryGenericoVazio(), nullptr);

    // A grid gives its pair back; the next borrower gets that pair.
    ui::DBGrid grade;
    // Pair 7 was lent by the loop above and is now tied to the grid, as a form showing a result
    // would have it.
    grade.setDataSource(x.pool().ds(7));
    x.LiberaGrade(&grade);
    EXPECT_EQ(grade.dataSource(), nullptr);
    // The other 59 pairs are still lent, so 7 is the only one that can be handed out.
    EXPECT_EQ(x.CsImportacoes(), x.pool().ds(7));
    x.LiberaGrade(&grade);  // a grid without data source: nothing
    x.FechaQueryGenerico(static_cast<ui::DataSource*>(nullptr));
    x.FechaDataSet(nullptr);
    // Full again, since pair 7 was lent once more and the three calls with nothing to give back
    // changed no count.
    EXPECT_EQ(x.pool().Ocupados(), 60);
    // A pair can be returned through either half: number 60 by its query and number 59 by its data
    // source, which leaves 58.
    x.FechaDataSet(x.pool().qr(60));
    x.FechaQueryGenerico(x.pool().ds(59));
    EXPECT_EQ(x.pool().Ocupados(), 58);

    // A failed open and a refused key leave their pair free.
    for (int i = 1; i <= 58; ++i) x.FechaQueryGenerico(x.pool().ds(i));
    // The unknown order column is found by the engine after a pair was taken, so the failure path
    // has to return that pair. The next two keys are not numbers and are refused with another
    // exception type.
    EXPECT_THROW(x.CsNotasDaImportacao(QStringLiteral("1"), QStringLiteral("NAO_EXISTE")), fb::Error);
    EXPECT_THROW(x.CsNotasDaImportacao(QStringLiteral("1 or 1=1"), {}), consulta::ErroConsulta);
    EXPECT_THROW(x.AbreTabelaDaNotaOrdenada(QStringLiteral("0; DELETE FROM X001_IDE"), {}), consulta::ErroConsulta);
    // The second key carries a DELETE behind a number. Refusing keys that are not purely numeric
    // keeps such text out of the SQL, and no pair stays lent.
    EXPECT_EQ(x.pool().Ocupados(), 0);
}

// ========================================================= small queries

TEST(XmlStoreQueries, NotesFilesPeriodsAndTotals) {
    Armazem a;
    ASSERT_TRUE(a.xml->AbreBancoDeDados());
    Tdmxmlfb2& x = *a.xml;
    // Must match the CNPJ literals in the script below. The script's dates with slashes are read
    // month first by Firebird, so '04/02/2011' is 2 April.
    const QString alfa = QStringLiteral("11222333000181");
    // Notes of two batches, one listed out of code order. Note 1: ALFA
    // emits in March (no entry date); note 2: ALFA receives, issued in March
    // but entered in April; note 3: someone else; note 4: ALFA emits in March.
    ExecutaScript(a.Caminho(), QStringLiteral(
        "INSERT INTO X001_IDE (CODIGONFE, CODIMPORTACAO, DEMI, DSAIENT) VALUES (3, 1, '03/10/2011', NULL);"
        "INSERT INTO X001_IDE (CODIGONFE, CODIMPORTACAO, DEMI, DSAIENT) VALUES (1, 1, '03/05/2011', NULL);"
        "INSERT INTO X001_IDE (CODIGONFE, CODIMPORTACAO, DEMI, DSAIENT) VALUES (2, 2, '03/30/2011', '04/02/2011');"
        "INSERT INTO X001_IDE (CODIGONFE, CODIMPORTACAO, DEMI, DSAIENT) VALUES (4, 2, '03/20/2011', NULL);"
        "INSERT INTO X010_EMIT (CODIGONFE, CNPJ) VALUES (1, '11222333000181');"
        "INSERT INTO X014_DEST (CODIGONFE, CNPJ) VALUES (2, '11222333000181');"
        "INSERT INTO X010_EMIT (CODIGONFE, CPF) VALUES (3, '12345678909');"
        "INSERT INTO X010_EMIT (CODIGONFE, CNPJ) VALUES (4, '11222333000181');"
        "INSERT INTO X000_ARQXML (CODIGONFE, CODIGOIMP, PATHARQ, NOMEARQ) VALUES (3, 1, '/notas/lote1', 'c.xml');"
        "INSERT INTO X301_ICMSTOT (CODIGONFE, VNF) VALUES (1, 123.45);"
        "INSERT INTO X111_PROD (CODIGO, CODIGONFE, EMIT_CNPJ_CPF, IDDET, NITEM) VALUES (10, 1, 1, 2, 2);"
        "INSERT INTO X111_PROD (CODIGO, CODIGONFE, EMIT_CNPJ_CPF, IDDET, NITEM) VALUES (11, 1, 1, 1, 1);"));

    // Copies one column as text and then gives the pair back, so the data source must not be used
    // after the call. This is what allows the checks below to find the pool empty.
    auto coluna = [](ui::DataSource* ds, const char* campo) {
        QStringList l;
        fb::Query* q = ds->DataSet();
        for (q->First(); !q->Eof(); q->Next()) l << q->FieldByName(QLatin1String(campo)).AsString();
        consulta::QueryPool::FechaQueryGenerico(ds);
        return l;
    };
    EXPECT_EQ(coluna(x.CsNotasDaImportacao({}, {}), "CODIGONFE"), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(coluna(x.CsNotasDaImportacao(QStringLiteral("1"), {}), "CODIGONFE"), (QStringList{"1", "3"}));
    // Batch 2 holds notes 2 and 4; the descending order is what turns them round. Without an order
    // given, the codes come ascending, as in the two checks above.
    EXPECT_EQ(coluna(x.CsNotasDaImportacao(QStringLiteral("2"), QStringLiteral("CODIGONFE DESC")), "CODIGONFE"),
              (QStringList{"4", "2"}));
    // Empty although the notes name batches 1 and 2: the script fills no row of X000_0_IMPXML, and
    // the list is read from there and not gathered from the notes.
    EXPECT_EQ(coluna(x.CsImportacoes(), "CODIGO"), QStringList());
    // The item codes and the IDDET values run in opposite directions, 10 with 2 and 11 with 1, so
    // the result shows which column decided the order.
    EXPECT_EQ(coluna(x.AbreTabelaDaNotaOrdenada(QStringLiteral("1"), QStringLiteral("IDDET")), "CODIGO"),
              (QStringList{"11", "10"}));
    // Despite its name, the routine returns the note's totals: 123.45 from X301_ICMSTOT, with a
    // decimal comma. Note 2 has no totals row and gives no row, not an error.
    EXPECT_EQ(coluna(x.CsItensDaNotaVazia(QStringLiteral("1"), {}), "VNF"), QStringList{"123,45"});
    EXPECT_EQ(coluna(x.CsItensDaNotaVazia(QStringLiteral("2"), {}), "VNF"), QStringList());

    EXPECT_EQ(QDir::fromNativeSeparators(x.PathArqXmlPeloCodigo(QStringLiteral("3"))), QStringLiteral("/notas/lote1/c.xml"));
    // An unknown code gives an empty path, so callers have to test for it before opening a file.
    EXPECT_EQ(x.PathArqXmlPeloCodigo(QStringLiteral("9")), QString());
    EXPECT_EQ(x.pool().Ocupados(), 0);

    // The months of ALFA: March with notes 1 and 4, April with note 2 (its
    // entry date counts); note 3 is someone else's.
    ui::DataSource* ds = x.CsSelContribPer(alfa);
    QStringList meses;
    // Joins each row as year/month:count. MES is a number without a leading zero, so March reads
    // 2011/3.
    for (ds->DataSet()->First(); !ds->DataSet()->Eof(); ds->DataSet()->Next())
        meses << ds->DataSet()->FieldByName(QStringLiteral("ANO")).AsString() + QLatin1Char('/') +
                     ds->DataSet()->FieldByName(QStringLiteral("MES")).AsString() + QLatin1Char(':') +
                     ds->DataSet()->FieldByName(QStringLiteral("QUANT")).AsString();
    x.FechaQueryGenerico(ds);
    // Sorted here as text, so the test does not depend on the order in which the query returns the
    // months.
    meses.sort();
    EXPECT_EQ(meses, (QStringList{"2011/3:2", "2011/4:1"}));
    // A text with an apostrophe is a value, not SQL.
    EXPECT_EQ(coluna(x.CsSelContribPer(QStringLiteral("1' OR '1'='1")), "ANO"), QStringList());

    EXPECT_TRUE(x.ExisteViewNoBanco(QStringLiteral("VIEW_TABPRODS")));
    // X001_IDE exists, but as a table, so the check has to tell views from other relations.
    EXPECT_FALSE(x.ExisteViewNoBanco(QStringLiteral("X001_IDE")));
    EXPECT_EQ(x.pool().Ocupados(), 0);
    EXPECT_EQ(QDir::fromNativeSeparators(x.PathCompletoBanco()), QDir::fromNativeSeparators(a.Caminho()));
    EXPECT_EQ(x.NomeArquivoBanco(), QStringLiteral("AUD.GDB"));
    EXPECT_EQ(x.UsuarioBanco(), QStringLiteral("SYSDBA"));
}

// ================================================================ schema

TEST(XmlStoreSchema, NewStoreMatchesTheExpectationFile) {
    testsupport::TempFolder pasta;
    const QString caminho = pasta.file(QStringLiteral("AUD.GDB"));
    // Without PARAMETROS the file contains just what the builder adds, so the comparison below can
    // demand an empty list of differences.
    CriaArquivo(caminho, false);
    ConstroiTabelas(caminho);
    const auto esperado = expectedschema::Read({testsupport::fixturePath(QStringLiteral("schema/xml_esperado.txt"))});
    fb::Database db;
    fb::ConnectParams p;
    // Only the path is set here; the remaining connection parameters keep their defaults.
    p.databaseName = caminho;
    db.setParams(p);
    db.Open();
    // Checked first, because an expectation file read as empty or cut short would make the
    // comparison below misleading.
    ASSERT_EQ(esperado.size(), 70);
    EXPECT_EQ(expectedschema::Compare(db, esperado), QStringList());
    // The expected list and the definitions share one order.
    QStringList nomes;
    // The definitions are read from the class and not from the file, so this part also notices a
    // table added to, or dropped from, the list in code. X380_EVENTOS has to stay the last.
    for (const auto& t : TIbTabDllXmlNfe2::Definicoes()) nomes << QLatin1String(t.name);
    EXPECT_EQ(nomes.size(), 70);
    EXPECT_EQ(nomes.last(), QStringLiteral("X380_EVENTOS"));
    db.Close();
}

}  // namespace
