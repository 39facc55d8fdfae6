// The control database through the main window's "Abre" and the connection
// module: creation of a missing file with the whole schema, tables added to
// an existing file, a file that is no database left alone, the connection
// names, an unreachable host, and statements on a closed connection.

#include "MiradutoFixture.h"

#include "../../db/schema/ExpectedSchema.h"
#include "db/schema/SchemaBuilder.h"
#include "fb/Catalog.h"
#include "fb/ForcedWrites.h"
#include "fb/Database.h"
#include "fb/Error.h"
#include "ini/IniFile.h"
#include "ui/PageControl.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace miradutoteste;

namespace {

// The order is that of the names as the database sorts them, where digits come before the
// underscore: A135_PLAN_SEFAZ_SAI precedes A1_CHAVESXML_1. Lists read from the database are
// compared with this one element by element, so a new table must be put in its sorted place.
const QStringList kTabelas = {"A01_EMPRESA",     "A02_ESTAB",          "A03_PERIODO",         "A101_TIPOS_XMLS",
                              "A131_PLAN_SEFAZ_ENT", "A135_PLAN_SEFAZ_SAI", "A1_CHAVESXML_1", "A2_CHAVESXML_2",
                              "A3_TEXTOXML",     "A4_TOT_CHAVES_SEFAZ"};

// The expected layout is read again on each call, so a test can alter its own copy without
// affecting the others.
QMap<QString, expectedschema::Table> Esperado() {
    return expectedschema::Read({testsupport::fixturePath(QStringLiteral("schema/miraduto_esperado.txt"))});
}

// The system flag leaves out Firebird's own tables and the null RDB$VIEW_BLR leaves out views, so
// what remains is the user tables, sorted to match kTabelas.
QStringList Tabelas(const QString& banco) {
    return Linhas(banco, QStringLiteral("SELECT RDB$RELATION_NAME FROM RDB$RELATIONS WHERE RDB$SYSTEM_FLAG = 0 "
                                        "AND RDB$VIEW_BLR IS NULL ORDER BY 1"));
}

}  // namespace

TEST(MiradutoControlDatabase, FirstOpenCreatesTheFileWithItsWholeSchemaAndASecondSendsNoDdl) {
    Programa p;
    // With no settings file, the host shown after FormShow can only be the default.
    ASSERT_FALSE(QFileInfo::exists(p.Cfg()));
    p.w->FormShow();
    EXPECT_EQ(p.w->ComboBox1->currentText(), QStringLiteral("LOCALHOST")) << "the default host";
    p.w->Button4->click();
    ASSERT_TRUE(Erros(p.dialogos).isEmpty()) << Erros(p.dialogos).join('\n');

    const QString banco = p.Banco();
    ASSERT_TRUE(QFileInfo(banco).isFile()) << banco;
    EXPECT_EQ(p.dialogos.messages(), QStringList{QStringLiteral("banco de dados ") + banco + QStringLiteral(" criado")});
    // The suffix names the file while it is being built, so nothing under that name may remain
    // after a successful creation.
    EXPECT_FALSE(QFileInfo::exists(banco + QStringLiteral(".criando"))) << "no half-built file is left";

    // Columns in order, types, NOT NULL, keys, generators and procedures of
    // the registers; exactly the ten tables.
    {
        // The schema is compared through a connection of its own, confined to this block, while
        // the program's connection remains open.
        fb::ConnectParams cp;
        cp.databaseName = banco;
        fb::Database db(cp);
        db.Open();
        EXPECT_EQ(expectedschema::Compare(db, Esperado()), QStringList());
        db.Close();
    }
    EXPECT_EQ(Tabelas(banco), kTabelas);
    // Firebird stores the scale of a decimal as a negative number, so it is negated here: four
    // decimal places are held as -4 and read as 4.
    EXPECT_EQ(Linhas(banco, QStringLiteral("SELECT F.RDB$FIELD_NAME, F.RDB$FIELD_PRECISION, -F.RDB$FIELD_SCALE "
                                           "FROM RDB$FIELDS F WHERE F.RDB$FIELD_NAME IN ('CAMPOVALOR', 'CAMPOALIQUOTA') "
                                           "ORDER BY 1")),
              (QStringList{"CAMPOALIQUOTA | 8 | 4", "CAMPOVALOR | 16 | 2"}));
    // GEN_ID with a step of 0 reads a generator without advancing it. The three values are
    // repeated on each row, one row per generator, and all are 0 in a new file.
    EXPECT_EQ(Linhas(banco, QStringLiteral("SELECT RDB$GENERATOR_NAME, GEN_ID(GEN_A01_EMPRESA, 0), "
                                           "GEN_ID(GEN_A02_ESTAB, 0), GEN_ID(GEN_A03_PERIODO, 0) FROM RDB$GENERATORS "
                                           "WHERE RDB$SYSTEM_FLAG = 0 ORDER BY 1")),
              (QStringList{"GEN_A01_EMPRESA | 0 | 0 | 0", "GEN_A02_ESTAB | 0 | 0 | 0", "GEN_A03_PERIODO | 0 | 0 | 0"}));
    EXPECT_EQ(Linhas(banco, QStringLiteral("SELECT RDB$PROCEDURE_NAME FROM RDB$PROCEDURES ORDER BY 1")),
              (QStringList{"PROC_GEN_A01_EMPRESA", "PROC_GEN_A02_ESTAB", "PROC_GEN_A03_PERIODO"}));
    EXPECT_EQ(CabecalhoDe(banco).paginas, 4096);
    EXPECT_EQ(CabecalhoDe(banco).dialeto, 3);
    EXPECT_EQ(Linhas(banco, QStringLiteral("SELECT RDB$CHARACTER_SET_NAME FROM RDB$DATABASE")), QStringList{"WIN1252"});

    // The main window moved on and kept the host.
    EXPECT_EQ(p.w->PageControl1->ActivePageIndex(), 1);
    // The "?" is returned when the key is missing, so a setting that was never written cannot pass
    // for the default host.
    EXPECT_EQ(ini::IniFile(p.Cfg()).ReadString("OUTROS", "HOST", "?"), QStringLiteral("LOCALHOST"));
    EXPECT_EQ(p.w->Panel0->text(), QStringLiteral("HOST: LOCALHOST"));
    EXPECT_EQ(p.w->Panel1->text(), QStringLiteral("DB: ") + banco);
    EXPECT_TRUE(p.db->db.Connected()) << "the connection stays open after Abre";

    // A second opening finds everything in place: no statement changes the
    // layout and nothing is said.
    p.db->FechaBancoDeDados();
    const QStringList antes = Layout(banco);
    p.dialogos.clear();
    p.db->AbreBancoDeDados();
    p.db->FechaBancoDeDados();
    EXPECT_EQ(Layout(banco), antes);
    EXPECT_TRUE(p.dialogos.shown().isEmpty());
}

// A complete file is created and closed, then damaged through Executa, so what the button adds can
// be told from what was there already. A missing table or column is added, while a table that
// exists under a known name with other columns is not rebuilt.
TEST(MiradutoControlDatabase, ExistingFileGetsExactlyTheTablesAndColumnItLacks) {
    Programa p;
    p.db->AbreBancoDeDados();
    p.db->FechaBancoDeDados();
    const QString banco = p.Banco();
    // Two tables gone, CHAVE2 gone, and a table of the schema remade with a
    // layout of its own, which is left as it is.
    Executa(banco, {"DROP TABLE A131_PLAN_SEFAZ_ENT", "DROP TABLE A135_PLAN_SEFAZ_SAI",
                    "ALTER TABLE A3_TEXTOXML DROP CHAVE2", "DROP TABLE A101_TIPOS_XMLS",
                    "CREATE TABLE A101_TIPOS_XMLS (SO_UMA INTEGER)"});
    // Firebird raises RDB$FORMAT when a table is altered. Equal numbers before and after the
    // opening therefore show that no ALTER reached these two tables, which a comparison of columns
    // alone would not reveal.
    const QStringList formatos = Linhas(banco, QStringLiteral("SELECT RDB$RELATION_NAME, RDB$FORMAT FROM RDB$RELATIONS "
                                                              "WHERE RDB$SYSTEM_FLAG = 0 AND RDB$RELATION_NAME IN "
                                                              "('A1_CHAVESXML_1', 'A01_EMPRESA') ORDER BY 1"));
    p.dialogos.clear();
    p.w->Button4->click();
    ASSERT_TRUE(Erros(p.dialogos).isEmpty()) << Erros(p.dialogos).join('\n');
    // Completing an existing file is silent: the "criado" message belongs to the creation of a new
    // one.
    EXPECT_TRUE(p.dialogos.messages().isEmpty()) << p.dialogos.messages().join('\n');
    p.db->FechaBancoDeDados();

    EXPECT_EQ(Tabelas(banco), kTabelas);
    fb::ConnectParams cp;
    cp.databaseName = banco;
    fb::Database db(cp);
    db.Open();
    // The expectation is adjusted for the remade table, whose single column must survive. The
    // other tables are still compared with the full schema.
    QMap<QString, expectedschema::Table> esperado = Esperado();
    // The remade table keeps its own layout.
    esperado[QStringLiteral("A101_TIPOS_XMLS")].columns = QStringList{QStringLiteral("SO_UMA INTEGER NULL")};
    EXPECT_EQ(expectedschema::Compare(db, esperado), QStringList()) << "the added tables have their keys; CHAVE2 last";
    db.Close();
    EXPECT_EQ(Linhas(banco, QStringLiteral("SELECT RDB$RELATION_NAME, RDB$FORMAT FROM RDB$RELATIONS "
                                           "WHERE RDB$SYSTEM_FLAG = 0 AND RDB$RELATION_NAME IN "
                                           "('A1_CHAVESXML_1', 'A01_EMPRESA') ORDER BY 1")),
              formatos)
        << "tables already there are not touched";
}

TEST(MiradutoControlDatabase, AFileFoundWithForcedWritesOffIsOpenedWritingThroughToTheDisk) {
    Programa p;
    p.db->AbreBancoDeDados();
    p.db->FechaBancoDeDados();
    const QString banco = p.Banco();
    // As a build on a server cut short leaves it.
    fb::ConnectParams cp;
    cp.databaseName = banco;
    // Without forced writes, changed pages may stay in the system's cache and be lost if the
    // machine stops. The state is set on the closed file and confirmed in its header before the
    // program opens it.
    schema::SetForcedWrites(cp, false);
    ASSERT_FALSE(CabecalhoDe(banco).gravacaoForcada);
    p.db->AbreBancoDeDados();
    // Checked twice: through the open connection, and after closing in the file's header, which
    // shows that the setting was stored in the file.
    EXPECT_TRUE(fb::ForcedWrites(p.db->db));
    p.db->FechaBancoDeDados();
    EXPECT_TRUE(CabecalhoDe(banco).gravacaoForcada);
}

TEST(MiradutoControlDatabase, FileThatIsNoDatabaseIsReportedAndLeftAlone) {
    // The extra section has nothing to do with the opening. It is there so that the byte
    // comparison at the end would notice a settings file that had been rewritten.
    const QByteArray cfg = "[OUTROS]\r\nHOST=LOCALHOST\r\n[EMPRESA]\r\ncodigo=7\r\n";
    Programa p(cfg);
    QByteArray lixo;
    // A repeatable pattern instead of random bytes: position 0 gives 13, and position 1 gives
    // (7919 + 13) % 251 = 151. The length equals two of the 4096-byte pages the program creates
    // its databases with, so the file is not refused merely for being empty or tiny.
    for (int i = 0; i < 8192; ++i) lixo.append(char((i * 7919 + 13) % 251));
    Grava(p.Banco(), lixo);
    p.w->FormShow();
    p.w->Button4->click();

    const QStringList erros = Erros(p.dialogos);
    // This must stop the test on failure, because the next line reads the first element.
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros[0].contains(p.Banco())) << erros[0];
    for (const QString& m : p.dialogos.messages()) EXPECT_FALSE(m.contains(QStringLiteral("criado"))) << m;
    EXPECT_EQ(Le(p.Banco()), lixo) << "the file is never touched";
    EXPECT_FALSE(QFileInfo::exists(p.Banco() + QStringLiteral(".criando")));
    // A failed opening leaves the window on its first page, the settings byte for byte the same
    // and both panels empty. All of these change only after the database is open.
    EXPECT_EQ(p.w->PageControl1->ActivePageIndex(), 0);
    EXPECT_EQ(Le(p.Cfg()), cfg);
    EXPECT_TRUE(p.w->Panel0->text().isEmpty());
    EXPECT_TRUE(p.w->Panel1->text().isEmpty());
}

TEST(MiradutoControlDatabase, UnreachableHostLeavesPageSettingsAndPanelsAsTheyWere) {
    Programa p;
    p.w->FormShow();
    // A server address on which nothing listens: refused at once.
    p.w->ComboBox1->setEditText(QStringLiteral("127.0.0.1/1"));
    p.w->Button4->click();
    ASSERT_EQ(Erros(p.dialogos).size(), 1);
    for (const QString& m : p.dialogos.messages()) EXPECT_FALSE(m.contains(QStringLiteral("criado"))) << m;
    EXPECT_EQ(p.w->PageControl1->ActivePageIndex(), 0);
    EXPECT_FALSE(QFileInfo::exists(p.Cfg())) << "nothing is written to the settings";
    EXPECT_FALSE(QFileInfo::exists(p.Banco()));
    EXPECT_TRUE(p.w->Panel0->text().isEmpty());
    EXPECT_TRUE(p.w->Panel1->text().isEmpty());

    // The user corrects the host and opens.
    p.w->ComboBox1->setCurrentIndex(p.w->ComboBox1->findText(QStringLiteral("LOCALHOST")));
    // The same window is used again, so the refused attempt must not leave the connection module
    // in a state that blocks the next one.
    p.w->Button4->click();
    EXPECT_EQ(p.w->PageControl1->ActivePageIndex(), 1);
    EXPECT_EQ(p.w->Panel0->text(), QStringLiteral("HOST: LOCALHOST"));
}

TEST(MiradutoControlDatabase, ConnectionNameIsThePathForThisMachineAndHostColonPathOtherwise) {
    testsupport::ProgramFolder programa;
    const QString caminho = QDir::toNativeSeparators(programa.file(QStringLiteral("DADOS_MIRADUTO/MIRADUTO.FDB")));
    struct Caso {
        const char* host;
        QString nome;
    };
    const Caso casos[] = {
        {"", caminho},
        {"localhost", caminho},
        {"LocalHost", caminho},
        {"127.0.0.1", caminho},
        {"srv", QStringLiteral("srv:") + caminho},
        {" 127.0.0.1", QStringLiteral(" 127.0.0.1:") + caminho},
        {"127.0.0.2", QStringLiteral("127.0.0.2:") + caminho},
    };
    for (const Caso& c : casos) {
        miraduto::TIbTabMiraduto b;
        b.AtribuiDirBancoDeDados(programa.file(QStringLiteral("DADOS_MIRADUTO")));
        b.AtribuiNomeBancoDeDados(QStringLiteral("MIRADUTO.FDB"));
        b.AtribuiHost(QLatin1String(c.host));
        EXPECT_EQ(b.NomeBancoDeDados(), c.nome) << "host [" << c.host << "]";
    }
}

// The two objects are checked in a fixed order, connection first and transaction second. The first
// attempt has neither and must name db; the second has a connection and must name tr. The last
// line confirms that neither attempt created the database file.
TEST(MiradutoControlDatabase, NoConnectionOrTransactionIsRefusedBeforeAnythingIsTouched) {
    testsupport::ProgramFolder programa;
    miraduto::TIbTabMiraduto b;
    b.AtribuiDirBancoDeDados(programa.file(QStringLiteral("DADOS_MIRADUTO")));
    try {
        b.AbreBancoDeDados();
        FAIL() << "opened without a connection";
    } catch (const fb::Error& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Objeto db está nulo"));
    }
    fb::Database db;
    b.AtribuiDb(&db);
    try {
        b.AbreBancoDeDados();
        FAIL() << "opened without a transaction";
    } catch (const fb::Error& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Objeto tr está nulo"));
    }
    EXPECT_FALSE(QFileInfo::exists(programa.file(QStringLiteral("DADOS_MIRADUTO/MIRADUTO.FDB"))));
}

TEST(MiradutoControlDatabase, StatementsOnAClosedConnectionReopenItUnderTheLastName) {
    Programa p;
    p.db->AbreBancoDeDados();
    p.db->FechaBancoDeDados();
    p.db->FechaBancoDeDados();  // a closed connection: nothing
    ASSERT_FALSE(p.db->db.Connected());

    // The module still knows the name it last opened, so the command reconnects by itself and
    // commits its own work.
    p.db->EnviaComandoDb(QStringLiteral("INSERT INTO A4_TOT_CHAVES_SEFAZ (CNPJ, ANO, MES, QUANTIDADE) VALUES (1, 2013, 4, 9)"));
    EXPECT_TRUE(p.db->db.Connected());
    EXPECT_EQ(Linhas(p.Banco(), QStringLiteral("SELECT QUANTIDADE FROM A4_TOT_CHAVES_SEFAZ")), QStringList{"9"})
        << "committed by the command itself";

    // A failed command leaves the module usable.
    EXPECT_THROW(p.db->EnviaComandoDb(QStringLiteral("INSERT INTO A4_TOT_CHAVES_SEFAZ (CNPJ, ANO, MES) VALUES (1, 2013, 4)")),
                 fb::Error);
    // The failed INSERT above repeats this row's CNPJ, year and month and gives no QUANTIDADE. The
    // pieces of the list are sent as one statement, and since it has no WHERE, the single "10"
    // read back also shows that the failed command left no row behind.
    p.db->EnviaComandoDb(QStringList{"UPDATE A4_TOT_CHAVES_SEFAZ", "SET QUANTIDADE = 10"});
    EXPECT_EQ(Linhas(p.Banco(), QStringLiteral("SELECT QUANTIDADE FROM A4_TOT_CHAVES_SEFAZ")), QStringList{"10"});

    // Listing the tables must reopen a closed connection just as a command does.
    p.db->FechaBancoDeDados();
    QStringList tabelas;
    p.db->ListaTabelas(tabelas);
    EXPECT_EQ(tabelas, kTabelas);
    EXPECT_TRUE(p.db->db.Connected());
}

// Needs a running server and is skipped without one. The password comes from SENHA_DB in the
// settings, so each attempt starts a new program with its own settings file.
TEST(MiradutoControlDatabase, ServerHostOpensThroughTheServerWithThePasswordOfTheSettings) {
    const QString servidor = testsupport::serverAddress();
    if (servidor.isEmpty()) GTEST_SKIP() << "no private Firebird server running";
    // A wrong password: refused by the server, nothing created.
    {
        // The block ends this program before the second one starts, so the refused attempt shares
        // nothing with the successful one.
        Programa p("[PARAMETROS]\r\nSENHA_DB=errada\r\n");
        p.w->ComboBox1->setEditText(servidor);
        p.w->Button4->click();
        EXPECT_EQ(Erros(p.dialogos).size(), 1);
        EXPECT_FALSE(QFileInfo::exists(p.Banco()));
        EXPECT_EQ(p.w->PageControl1->ActivePageIndex(), 0);
    }
    Programa p(QByteArray("[PARAMETROS]\r\nSENHA_DB=") + testsupport::serverPassword().toUtf8() + "\r\n");
    p.w->ComboBox1->setEditText(servidor);
    p.w->Button4->click();
    ASSERT_TRUE(Erros(p.dialogos).isEmpty()) << Erros(p.dialogos).join('\n');
    // The message carries the full connection name, server and path joined by a colon, while the
    // second panel below shows the path alone.
    EXPECT_EQ(p.dialogos.messages(),
              QStringList{QStringLiteral("banco de dados ") + servidor + QLatin1Char(':') + p.Banco() +
                          QStringLiteral(" criado")});
    EXPECT_TRUE(p.db->db.IsRemote());
    EXPECT_FALSE(p.db->db.NetworkProtocol().isEmpty()) << "attached through the server";
    EXPECT_EQ(p.w->Panel0->text(), QStringLiteral("HOST: ") + servidor);
    EXPECT_EQ(p.w->Panel1->text(), QStringLiteral("DB: ") + p.Banco());
    EXPECT_EQ(ini::IniFile(p.Cfg()).ReadString("OUTROS", "HOST", "?"), servidor);
    // The program's connection through the server is closed before the file is read by its path
    // alone.
    p.db->FechaBancoDeDados();
    EXPECT_EQ(Tabelas(p.Banco()), kTabelas);
}

// The column must be widened in place. Dropping and creating the table again would also accept the
// long path but would lose the row stored before.
TEST(MiradutoControlDatabase, AFileWhoseSurveyPathsHeld300CharactersTakesLongerOnesAndKeepsItsRows) {
    Programa p;
    p.db->AbreBancoDeDados();
    p.db->FechaBancoDeDados();
    const QString banco = p.Banco();
    // The layout of files made before: NOMEARQ VARCHAR(300), one row in it.
    Executa(banco, {"DROP TABLE A101_TIPOS_XMLS",
                    "CREATE TABLE A101_TIPOS_XMLS (ORDEM INTEGER, NODE0 VARCHAR(50), NODE1 VARCHAR(100), NOMEARQ VARCHAR(300))",
                    "INSERT INTO A101_TIPOS_XMLS VALUES (1, 'xml', 'nfeProc', '/dados/a.xml')"});
    p.w->Button4->click();
    ASSERT_TRUE(Erros(p.dialogos).isEmpty()) << Erros(p.dialogos).join('\n');
    p.db->FechaBancoDeDados();
    // One slash, 998 letters and a final x make 1000 characters, well past the old limit of 300.
    const QString longo = QStringLiteral("/") + QString(998, QLatin1Char('p')) + QStringLiteral("x");
    Executa(banco, {QStringLiteral("INSERT INTO A101_TIPOS_XMLS VALUES (2, 'xml', 'NFe', '%1')").arg(longo)});
    // The lengths prove both halves: 12 is the old '/dados/a.xml', still whole, and 1000 is the
    // new path stored without being cut.
    EXPECT_EQ(Linhas(banco, QStringLiteral("SELECT ORDEM, NODE1, CHAR_LENGTH(NOMEARQ) FROM A101_TIPOS_XMLS ORDER BY 1")),
              (QStringList{"1 | nfeProc | 12", "2 | NFe | 1000"}));

    // A second opening leaves the widened column alone.
    const QStringList antes = Layout(banco);
    p.db->AbreBancoDeDados();
    p.db->FechaBancoDeDados();
    EXPECT_EQ(Layout(banco), antes);
}

TEST(MiradutoControlDatabase, RegisterKeyProceduresThatReturnedIntegersDrawCnpjSizedKeysOnceTheFileOpens) {
    Programa p;
    p.db->AbreBancoDeDados();
    p.db->FechaBancoDeDados();
    const QString banco = p.Banco();
    // Parameter type 1 selects the output parameters, and the join leads to the domain that holds
    // their data type. Firebird's code is 8 for INTEGER and 16 for BIGINT.
    const QString tipos = QStringLiteral(
        "SELECT P.RDB$PROCEDURE_NAME, F.RDB$FIELD_TYPE FROM RDB$PROCEDURE_PARAMETERS P JOIN RDB$FIELDS F ON "
        "F.RDB$FIELD_NAME = P.RDB$FIELD_SOURCE WHERE P.RDB$PARAMETER_TYPE = 1 ORDER BY 1");
    // A new file: BIGINT (16) from the start.
    EXPECT_EQ(Linhas(banco, tipos),
              (QStringList{"PROC_GEN_A01_EMPRESA | 16", "PROC_GEN_A02_ESTAB | 16", "PROC_GEN_A03_PERIODO | 16"}));
    // A file made before, its generators raised to CNPJs by a company import.
    QStringList antigos;
    // Puts back the older procedures and raises each generator to 11222333000181. That is far
    // above 2147483647, the largest INTEGER, so a procedure returning INTEGER could not hand out
    // the next key.
    for (const char* t : {"A01_EMPRESA", "A02_ESTAB", "A03_PERIODO"})
        antigos << QStringLiteral("ALTER PROCEDURE PROC_GEN_%1 RETURNS (RT INTEGER) AS BEGIN RT = GEN_ID(GEN_%1, 1); "
                                  "SUSPEND; END")
                       .arg(QLatin1String(t))
                << QStringLiteral("SET GENERATOR GEN_%1 TO 11222333000181").arg(QLatin1String(t));
    Executa(banco, antigos);
    // Confirms that the older layout is really in place, so the 16 found after the opening is the
    // program's doing.
    EXPECT_EQ(Linhas(banco, tipos),
              (QStringList{"PROC_GEN_A01_EMPRESA | 8", "PROC_GEN_A02_ESTAB | 8", "PROC_GEN_A03_PERIODO | 8"}));

    p.w->Button4->click();
    ASSERT_TRUE(Erros(p.dialogos).isEmpty()) << Erros(p.dialogos).join('\n');
    p.db->FechaBancoDeDados();
    EXPECT_EQ(Linhas(banco, tipos),
              (QStringList{"PROC_GEN_A01_EMPRESA | 16", "PROC_GEN_A02_ESTAB | 16", "PROC_GEN_A03_PERIODO | 16"}));
    // Reading from the procedure draws a key: 11222333000181 + 1 = 11222333000182. The generator
    // therefore kept its value while the procedure was changed.
    EXPECT_EQ(Linhas(banco, QStringLiteral("SELECT RT FROM PROC_GEN_A01_EMPRESA")), QStringList{"11222333000182"});

    // A second opening changes nothing.
    const QStringList antes = Layout(banco);
    p.db->AbreBancoDeDados();
    p.db->FechaBancoDeDados();
    EXPECT_EQ(Layout(banco), antes);
    // Another procedure is used because the first has already drawn a key and would now give a
    // number ending in 183. This generator has not been drawn from since it was raised, so its
    // first key ends in 182.
    EXPECT_EQ(Linhas(banco, QStringLiteral("SELECT RT FROM PROC_GEN_A02_ESTAB")), QStringList{"11222333000182"});
}
