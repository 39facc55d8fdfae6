// The ECF store's schema builder on real database files: a new store where
// the file is missing, the store added to an audit database, a store that
// lacks one table or index, failures that must leave a file alone, and the
// connection name.

#include "CorpusSupport.h"
#include "ExpectedSchema.h"
#include "FalhaInjetada.h"
#include "ModelosBanco.h"
#include "TestSupport.h"
#include "fb/Catalog.h"
#include "fb/Database.h"
#include "fb/Error.h"
#include "fb/Query.h"
#include "common/Rotinasfirebird.h"
#include "imports/ecf/ImportacaoEcf.h"
#include "imports/ecf/TIbTabImpTdm.h"
#include "common/Geralbrevanton_4.h"
#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <chrono>
#include <ostream>
#include <thread>

static std::ostream& operator<<(std::ostream& os, const QString& s) { return os << s.toStdString(); }
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
static void PrintTo(const QStringList& l, std::ostream* os) { *os << "[" << l.join(QStringLiteral(" | ")).toStdString() << "]"; }

namespace {

const QString kAuditoria = QStringLiteral("AUD18219329000103_2015.GDB");

QMap<QString, expectedschema::Table> Esperado() {
    return expectedschema::Read({testsupport::fixturePath(QStringLiteral("schema/ecf_esperado.txt"))});
}

// The indexes of a new store beyond its primary keys, as "table(columns)".
const QStringList kIndices = {
    "A101_REGE01(CODIGOIMP)", "A102_REGE02(CODIGOIMP)", "A103_REGE03(CODIGOIMP)", "A104_REGE04(CODIGOIMP)",
    "A105_REGE05(CODIGOIMP)", "A106_REGE06(CODIGOIMP)", "A107_REGE07(CODIGOIMP)", "A108_REGE08(CODIGOIMP)",
    "A109_REGE09(CODIGOIMP)", "A110_REGE10(CODIGOIMP)", "A111_REGE11(CODIGOIMP)", "A112_REGE12(CODIGOIMP)",
    "A112_REGE12(NUMFAB,CRZ)", "A113_REGE13(CODIGOIMP)", "A113_REGE13(CODREDZ)", "A113_REGE13(NUMFAB,CRZ)",
    "A114_REGE14(CODIGOIMP)", "A114_REGE14(DATAINIEMISSAO)", "A114_REGE14(NUMFAB,COO)", "A114_REGE14(NUMFAB,NUMDOCTO)", "A115_REGE15(CODCUPOM)",
    "A115_REGE15(CODIGOIMP)", "A115_REGE15(NUMFAB,COO)", "A116_REGE16(CODIGOIMP)", "A116_REGE16(NUMFAB,COO)",
    "A117_REGE17(CODIGOIMP)", "A117_REGE17(CODREDZ)", "A117_REGE17(NUMFAB,CRZ)", "A118_REGE18(CODIGOIMP)",
    "A118_REGE18(CODREDZ)", "A118_REGE18(NUMFAB,CRZ)", "A119_REGE19(CODIGOIMP)", "A119_REGE19(NUMFAB,COO)",
    "A120_REGE20(CODIGOIMP)", "A120_REGE20(NUMFAB,COO)", "A121_REGE21(CODCUPOM)", "A121_REGE21(CODIGOIMP)",
    "A121_REGE21(NUMFAB,COO)",
};

// A builder pointed at a folder and file, with its own connection and a
// recorder in place of the dialogs.
struct Abertura {
    fb::Database db;
    TIbTabImpTdm ecf;
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};

    Abertura(const QString& pasta, const QString& arquivo, const QString& host = QString(),
             const QString& senha = QStringLiteral("masterkey")) {
        ecf.AtribuiDb(&db);
        ecf.AtribuiTr(&db.DefaultTransaction());
        ecf.AtribuiDirBancoDeDados(pasta);
        ecf.AtribuiNomeBancoDeDados(arquivo);
        ecf.AtribuiHost(host);
        ecf.AtribuiUsuarioNome(QStringLiteral("SYSDBA"));
        ecf.AtribuiUsuarioSenha(senha);
    }
    ~Abertura() {
        ecf.AtribuiDb(nullptr);
        ecf.AtribuiTr(nullptr);
        if (!db.Connected()) return;
        if (db.DefaultTransaction().InTransaction()) db.DefaultTransaction().Commit();
        db.Close();
    }
    void Sql(const QString& s) {
        db.ExecuteImmediate(s);
        db.DefaultTransaction().Commit();
        db.DefaultTransaction().StartTransaction();
    }
    QString Valor(const QString& sql) {
        fb::Query q(db, &db.DefaultTransaction());
        q.setSql(sql);
        q.Open();
        return q.Eof() ? QStringLiteral("<sem linha>") : q.Fields(0).AsString().trimmed();
    }
};

// Everything the catalogue holds that a DDL statement could change, one line
// per object, sorted.
QStringList Catalogo(fb::Database& db) {
    QStringList l;
    fb::Query q(db);
    q.setSql(QStringLiteral(
        "SELECT TRIM(F.RDB$RELATION_NAME) || '.' || TRIM(F.RDB$FIELD_NAME) || ' ' || F.RDB$FIELD_POSITION || ' ' || "
        "COALESCE(F.RDB$NULL_FLAG, 0) || ' ' || D.RDB$FIELD_TYPE || ' ' || COALESCE(D.RDB$FIELD_PRECISION, 0) || ' ' || "
        "D.RDB$FIELD_SCALE || ' ' || COALESCE(D.RDB$CHARACTER_LENGTH, D.RDB$FIELD_LENGTH) "
        "FROM RDB$RELATION_FIELDS F JOIN RDB$FIELDS D ON D.RDB$FIELD_NAME = F.RDB$FIELD_SOURCE "
        "WHERE COALESCE(F.RDB$SYSTEM_FLAG, 0) = 0"));
    q.Open();
    for (; !q.Eof(); q.Next()) l << QStringLiteral("C ") + q.Fields(0).AsString();
    for (const QString& t : fb::catalog::TableNames(db)) l << QStringLiteral("T ") + t;
    for (const QString& g : fb::catalog::GeneratorNames(db))
        l << QStringLiteral("G %1=%2").arg(g).arg(fb::catalog::GeneratorValue(db, g));
    for (const QString& p : fb::catalog::ProcedureNames(db)) l << QStringLiteral("P ") + p;
    for (const QString& d : fb::catalog::DomainNames(db)) l << QStringLiteral("D ") + d;
    // A primary key's index is named by the engine, anew when its table is.
    for (const fb::IndexInfo& i : fb::catalog::Indices(db))
        l << QStringLiteral("I %1 %2(%3)")
                 .arg(i.name.startsWith(QLatin1String("RDB$PRIMARY")) ? QStringLiteral("<PK>") : i.name, i.table,
                      i.fields.join(u','));
    l.sort();
    return l;
}

// The store's indexes other than primary keys, as "table(columns)", sorted.
QStringList IndicesDaLoja(fb::Database& db) {
    QStringList l;
    for (const fb::IndexInfo& i : fb::catalog::Indices(db))
        if (i.table.startsWith(QLatin1String("A1")) && !i.name.startsWith(QLatin1String("RDB$PRIMARY")))
            l << i.table + u'(' + i.fields.join(u',') + u')';
    l.sort();
    return l;
}

QByteArray Resumo(const QString& arquivo) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

QString Mensagem(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

QStringList Sorted(QStringList l) {
    l.sort();
    return l;
}

TEST(EcfStoreNew, EmptyFolderAndNameCreateTheDefaultFileWithEverythingAndASecondOpenChangesNothing) {
    testsupport::ProgramFolder programa;
    const QString caminho = QDir(programa.path()).filePath(QStringLiteral("Dados/DADOS_TDM.FDB"));
    QStringList antes;
    {
        Abertura a{QString(), QString()};
        a.ecf.AbreBancoDeDados();
        EXPECT_EQ(a.dialogos.messages(), QStringList{QStringLiteral("banco de dados ") + caminho + QStringLiteral(" criado")});
        EXPECT_EQ(a.ecf.DiretorioBancoDeDados(), QDir(programa.path()).filePath(QStringLiteral("Dados")));
        EXPECT_EQ(a.ecf.NomeArquivoBancoDeDados(), QStringLiteral("DADOS_TDM.FDB"));
        ASSERT_TRUE(QFileInfo(caminho).isFile());
        ASSERT_TRUE(a.db.Connected());
        EXPECT_TRUE(a.db.DefaultTransaction().InTransaction());

        EXPECT_EQ(testsupport::Cabecalho(a.db).paginas, 4096);
        EXPECT_EQ(a.Valor(QStringLiteral("SELECT RDB$CHARACTER_SET_NAME FROM RDB$DATABASE")), QStringLiteral("WIN1252"));
        EXPECT_EQ(a.Valor(QStringLiteral("SELECT RDB$FIELD_PRECISION || ',' || RDB$FIELD_SCALE FROM RDB$FIELDS "
                                         "WHERE RDB$FIELD_NAME = 'CAMPOVALOR'")),
                  QStringLiteral("16,-2"));
        EXPECT_EQ(a.Valor(QStringLiteral("SELECT RDB$FIELD_PRECISION || ',' || RDB$FIELD_SCALE FROM RDB$FIELDS "
                                         "WHERE RDB$FIELD_NAME = 'CAMPOALIQUOTA'")),
                  QStringLiteral("8,-4"));
        EXPECT_EQ(Sorted(fb::catalog::DomainNames(a.db)), (QStringList{"CAMPOALIQUOTA", "CAMPOVALOR"}));

        EXPECT_EQ(expectedschema::Compare(a.db, Esperado()), QStringList());
        EXPECT_EQ(IndicesDaLoja(a.db), kIndices);
        const QStringList gens = fb::catalog::GeneratorNames(a.db);
        EXPECT_EQ(gens.size(), 22);
        for (const QString& g : gens) EXPECT_EQ(fb::catalog::GeneratorValue(a.db, g), 0) << g;
        EXPECT_EQ(fb::catalog::ProcedureNames(a.db).size(), 22);
        antes = Catalogo(a.db);

        EXPECT_EQ(a.Valor(QStringLiteral("SELECT RT FROM PROC_GEN_A100_CADIMPORTA")), QStringLiteral("1"));
        EXPECT_EQ(a.Valor(QStringLiteral("SELECT RT FROM PROC_GEN_A100_CADIMPORTA")), QStringLiteral("2"));
        a.Sql(QStringLiteral("SET GENERATOR GEN_A100_CADIMPORTA TO 0"));
    }
    Abertura a{QString(), QString()};
    a.ecf.AbreBancoDeDados();
    EXPECT_TRUE(a.dialogos.shown().isEmpty());
    EXPECT_EQ(Catalogo(a.db), antes) << "the second open changed the catalogue";
    EXPECT_EQ(a.ecf.TabEncontradas.size(), 22);
}

TEST(EcfStoreNew, AFileOfAnyOtherNameIsCreatedInItsFolderWhenMissing) {
    testsupport::TempFolder pasta;
    const QString sub = QDir(pasta.path()).filePath(QStringLiteral("a/b"));
    Abertura a(sub, QStringLiteral("LOJA.FDB"));
    a.ecf.AbreBancoDeDados();
    const QString caminho = QDir(sub).filePath(QStringLiteral("LOJA.FDB"));
    EXPECT_TRUE(QFileInfo(caminho).isFile());
    EXPECT_EQ(a.dialogos.messages(), QStringList{QStringLiteral("banco de dados ") + caminho + QStringLiteral(" criado")});
    EXPECT_EQ(fb::catalog::TableNames(a.db).size(), 22);
}

TEST(EcfStoreExisting, AnAuditDatabaseGetsTheStoreAndNothingElseChanges) {
    testsupport::TempFolder pasta;
    ASSERT_TRUE(CopiaAuditoriaModelo(pasta.path(), kAuditoria));
    QStringList antes;
    {
        fb::ConnectParams p;
        p.databaseName = pasta.file(kAuditoria);
        p.password = QStringLiteral("masterkey");
        fb::Database db(p);
        db.Open();
        antes = Catalogo(db);
        db.Close();
    }
    Abertura a(pasta.path(), kAuditoria);
    a.ecf.AbreBancoDeDados();
    EXPECT_TRUE(a.dialogos.shown().isEmpty());
    const QStringList depois = Catalogo(a.db);

    // What was there is there as it was; what is new belongs to the store.
    QStringList novas;
    for (const QString& l : depois)
        if (!antes.contains(l)) novas << l;
    for (const QString& l : antes) EXPECT_TRUE(depois.contains(l)) << "lost or changed: " << l;
    for (const QString& l : novas) {
        const bool daLoja = l.contains(QRegularExpression(QStringLiteral("^(C|T) A1[0-2][0-9]_|^(G|P) (PROC_)?GEN_A1[0-2][0-9]_|^I (IX_A1[0-2][0-9]_\\S+|<PK>) A1[0-2][0-9]_")));
        EXPECT_TRUE(daLoja) << "not of the store: " << l;
    }
    QMap<QString, expectedschema::Table> esperado = Esperado();
    for (const QString& nome : esperado.keys()) {
        // Text columns take the audit database's default collation.
        const QStringList colunas =
            expectedschema::FromCatalogue(a.db, nome).columns.replaceInStrings(QStringLiteral(" COLLATE=WIN_PTBR"), QString());
        EXPECT_EQ(colunas, esperado[nome].columns) << nome;
        const expectedschema::Table t = expectedschema::FromCatalogue(a.db, nome);
        EXPECT_EQ(t.pk, QStringLiteral("CODIGO")) << nome;
        EXPECT_TRUE(fb::catalog::ProcedureExists(a.db, QStringLiteral("PROC_GEN_") + nome)) << nome;
    }
    EXPECT_EQ(IndicesDaLoja(a.db), kIndices);
}

TEST(EcfStoreExisting, AFileWithoutDomainsGetsBothDomainsAndEveryTable) {
    testsupport::TempFolder pasta;
    {
        fb::ConnectParams p;
        p.databaseName = pasta.file(QStringLiteral("VAZIO.FDB"));
        p.password = QStringLiteral("masterkey");
        fb::Database db(p);
        db.Create();
        db.Close();
    }
    Abertura a(pasta.path(), QStringLiteral("VAZIO.FDB"));
    a.ecf.AbreBancoDeDados();
    EXPECT_TRUE(a.dialogos.shown().isEmpty());
    EXPECT_EQ(Sorted(fb::catalog::DomainNames(a.db)), (QStringList{"CAMPOALIQUOTA", "CAMPOVALOR"}));
    EXPECT_EQ(a.Valor(QStringLiteral("SELECT RDB$FIELD_PRECISION || ',' || RDB$FIELD_SCALE FROM RDB$FIELDS "
                                     "WHERE RDB$FIELD_NAME = 'CAMPOVALOR'")),
              QStringLiteral("16,-2"));
    EXPECT_EQ(expectedschema::Compare(a.db, Esperado()), QStringList());
    EXPECT_EQ(IndicesDaLoja(a.db), kIndices);
}

// What is taken away from a complete store before it is opened again, and
// what the next open must bring back.
struct Falta {
    const char* caso;
    QStringList comandos;
    QStringList recriados;  // catalogue lines that come back
};

void PrintTo(const Falta& f, std::ostream* os) { *os << f.caso; }

class EcfStoreMissingPieces : public ::testing::TestWithParam<Falta> {};

TEST_P(EcfStoreMissingPieces, AreCreatedAloneOnTheNextOpen) {
    const Falta& f = GetParam();
    testsupport::TempFolder pasta;
    QStringList completo, reduzido;
    {
        Abertura a(pasta.path(), QStringLiteral("LOJA.FDB"));
        a.ecf.AbreBancoDeDados();
        a.Sql(QStringLiteral("SET GENERATOR GEN_A112_REGE12 TO 9"));
        completo = Catalogo(a.db);
        for (const QString& c : f.comandos) a.Sql(c);
        reduzido = Catalogo(a.db);
    }
    for (const QString& l : f.recriados) ASSERT_FALSE(reduzido.contains(l)) << f.caso << ": still there: " << l;
    Abertura a(pasta.path(), QStringLiteral("LOJA.FDB"));
    a.ecf.AbreBancoDeDados();
    EXPECT_TRUE(a.dialogos.shown().isEmpty()) << f.caso;
    const QStringList depois = Catalogo(a.db);
    EXPECT_EQ(depois, completo) << f.caso;
    QStringList voltaram;
    for (const QString& l : depois)
        if (!reduzido.contains(l)) voltaram << l;
    for (const QString& l : f.recriados) EXPECT_TRUE(voltaram.contains(l)) << f.caso << ": not back: " << l;
}

INSTANTIATE_TEST_SUITE_P(
    EcfStore, EcfStoreMissingPieces,
    ::testing::Values(
        Falta{"only the Z-reduction partial totalizers",
              {"DROP PROCEDURE PROC_GEN_A113_REGE13", "DROP GENERATOR GEN_A113_REGE13", "DROP TABLE A113_REGE13"},
              {"T A113_REGE13", "G GEN_A113_REGE13=0", "P PROC_GEN_A113_REGE13",
               "I IX_A113_REGE13_CODREDZ A113_REGE13(CODREDZ)", "I IX_A113_REGE13_CODIGOIMP A113_REGE13(CODIGOIMP)"}},
        Falta{"an index of the coupons", {"DROP INDEX IX_A114_REGE14_NUMFAB_COO"},
              {"I IX_A114_REGE14_NUMFAB_COO A114_REGE14(NUMFAB,COO)"}},
        // A store made before the details could be found by their ECF and
        // counter.
        Falta{"the indexes of the details by ECF and counter",
              {"DROP INDEX IX_A113_REGE13_NUMFAB_CRZ", "DROP INDEX IX_A115_REGE15_NUMFAB_COO",
               "DROP INDEX IX_A117_REGE17_NUMFAB_CRZ", "DROP INDEX IX_A118_REGE18_NUMFAB_CRZ",
               "DROP INDEX IX_A120_REGE20_NUMFAB_COO", "DROP INDEX IX_A121_REGE21_NUMFAB_COO"},
              {"I IX_A113_REGE13_NUMFAB_CRZ A113_REGE13(NUMFAB,CRZ)", "I IX_A115_REGE15_NUMFAB_COO A115_REGE15(NUMFAB,COO)",
               "I IX_A117_REGE17_NUMFAB_CRZ A117_REGE17(NUMFAB,CRZ)", "I IX_A118_REGE18_NUMFAB_CRZ A118_REGE18(NUMFAB,CRZ)",
               "I IX_A120_REGE20_NUMFAB_COO A120_REGE20(NUMFAB,COO)", "I IX_A121_REGE21_NUMFAB_COO A121_REGE21(NUMFAB,COO)"}},
        Falta{"a domain", {"DROP DOMAIN CAMPOALIQUOTA"}, {"D CAMPOALIQUOTA"}}),
    [](const ::testing::TestParamInfo<Falta>& i) { return "caso" + std::to_string(i.index); });

TEST(EcfStoreExisting, ATablePresentWithOtherColumnsIsLeftAloneAndGetsNoIndex) {
    testsupport::TempFolder pasta;
    {
        Abertura a(pasta.path(), QStringLiteral("LOJA.FDB"));
        a.ecf.AbreBancoDeDados();
        a.Sql(QStringLiteral("DROP TABLE A116_REGE16"));
        a.Sql(QStringLiteral("CREATE TABLE A116_REGE16 (CODIGO INTEGER NOT NULL, NUMFAB VARCHAR(5))"));
    }
    Abertura a(pasta.path(), QStringLiteral("LOJA.FDB"));
    a.ecf.AbreBancoDeDados();
    EXPECT_EQ(fb::catalog::ColumnNames(a.db, QStringLiteral("A116_REGE16")), (QStringList{"CODIGO", "NUMFAB"}));
    EXPECT_TRUE(fb::catalog::Indices(a.db, QStringLiteral("A116_REGE16")).empty());
    EXPECT_TRUE(fb::catalog::PrimaryKey(a.db, QStringLiteral("A116_REGE16")).isEmpty());
}

// A missing index whose table another connection is writing (an import of
// another program) does not hold the open until that writer ends: the open
// goes on without it, and a later open creates it.
TEST(EcfStoreExisting, AMissingIndexOfATableInUseIsLeftForALaterOpenWithoutWaitingForItsWriter) {
    testsupport::TempFolder pasta;
    fb::ConnectParams params;
    {
        Abertura a(pasta.path(), QStringLiteral("LOJA.FDB"));
        a.ecf.AbreBancoDeDados();
        a.Sql(QStringLiteral("DROP INDEX IX_A115_REGE15_NUMFAB_COO"));
        params = a.db.params();
    }
    const QString indice = QStringLiteral("I IX_A115_REGE15_NUMFAB_COO A115_REGE15(NUMFAB,COO)");
    // The writer ends its transaction after 8 seconds.
    fb::Database escritor(params);
    escritor.Open();
    fb::Transaction tr(escritor);
    tr.StartTransaction();
    escritor.ExecuteImmediate(QStringLiteral("INSERT INTO A115_REGE15 (CODIGO, CODIGOIMP, CODCUPOM) VALUES (1, 1, 0)"), &tr);
    std::thread fim([&tr] {
        std::this_thread::sleep_for(std::chrono::seconds(8));
        tr.Commit();
    });
    QStringList durante;
    {
        Abertura a(pasta.path(), QStringLiteral("LOJA.FDB"));
        a.ecf.SegundosEsperaIndice = 1;
        a.ecf.AbreBancoDeDados();
        EXPECT_TRUE(a.dialogos.shown().isEmpty());
        durante = Catalogo(a.db);
    }
    fim.join();
    escritor.Close();
    EXPECT_FALSE(durante.contains(indice));
    EXPECT_TRUE(durante.contains(QStringLiteral("I IX_A121_REGE21_NUMFAB_COO A121_REGE21(NUMFAB,COO)")));
    Abertura a(pasta.path(), QStringLiteral("LOJA.FDB"));
    a.ecf.AbreBancoDeDados();
    EXPECT_TRUE(Catalogo(a.db).contains(indice));
}

TEST(EcfStoreFailures, WithoutConnectionOrTransactionNothingIsDone) {
    testsupport::ProgramFolder programa;
    TIbTabImpTdm semDb;
    EXPECT_EQ(Mensagem([&] { semDb.AbreBancoDeDados(); }), QStringLiteral("Objeto db está nulo"));
    fb::Database db;
    TIbTabImpTdm semTr;
    semTr.AtribuiDb(&db);
    EXPECT_EQ(Mensagem([&] { semTr.AbreBancoDeDados(); }), QStringLiteral("Objeto tr está nulo"));
    EXPECT_FALSE(QFileInfo::exists(QDir(programa.path()).filePath(QStringLiteral("Dados"))));
    EXPECT_FALSE(db.Connected());
}

TEST(EcfStoreFailures, AMissingAuditDatabaseIsReportedAndNotCreated) {
    testsupport::TempFolder pasta;
    for (const QString& nome : {kAuditoria, QStringLiteral("aud18219329000103_2015.gdb")}) {
        Abertura a(pasta.path(), nome);
        EXPECT_THROW(a.ecf.AbreBancoDeDados(), fb::Error) << nome;
        EXPECT_TRUE(a.dialogos.shown().isEmpty()) << nome;
        EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden).isEmpty()) << nome;
    }
}

TEST(EcfStoreFailures, AnExistingFileThatIsNoDatabaseIsReportedAndLeftAsItIs) {
    testsupport::TempFolder pasta;
    const QString caminho = pasta.file(QStringLiteral("LOJA.FDB"));
    {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(8192, 'x'));
    }
    const QByteArray antes = Resumo(caminho);
    Abertura a(pasta.path(), QStringLiteral("LOJA.FDB"));
    EXPECT_THROW(a.ecf.AbreBancoDeDados(), fb::Error);
    EXPECT_TRUE(a.dialogos.shown().isEmpty());
    EXPECT_EQ(Resumo(caminho), antes);
}

TEST(EcfStoreServer, AWrongPasswordOnAnExistingStoreIsReportedAndTheFileIsLeftByteForByte) {
    const QString servidor = testsupport::serverAddress();
    if (servidor.isEmpty()) GTEST_SKIP() << "no Firebird server for the tests";
    testsupport::TempFolder pasta;
    const QString caminho = pasta.file(QStringLiteral("LOJA.FDB"));
    {
        Abertura a(pasta.path(), QStringLiteral("LOJA.FDB"), servidor, testsupport::serverPassword());
        a.ecf.AbreBancoDeDados();
        EXPECT_EQ(a.ecf.NomeBancoDeDados(), servidor + QStringLiteral(":") + caminho);
        EXPECT_EQ(a.dialogos.messages(),
                  QStringList{QStringLiteral("banco de dados ") + servidor + QStringLiteral(":") + caminho + QStringLiteral(" criado")});
        EXPECT_EQ(fb::catalog::TableNames(a.db).size(), 22);
    }
    const QByteArray antes = Resumo(caminho);
    ASSERT_FALSE(antes.isEmpty());
    {
        Abertura a(pasta.path(), QStringLiteral("LOJA.FDB"), servidor, testsupport::serverPassword() + QStringLiteral("x"));
        EXPECT_THROW(a.ecf.AbreBancoDeDados(), fb::Error);
        EXPECT_TRUE(a.dialogos.shown().isEmpty());
    }
    EXPECT_EQ(Resumo(caminho), antes);
}

// The store built on a server, under its own name and a table at a time:
// killed before any statement of a table's making (the table, its key, the
// generator, its setting, the procedure), the next opening has the table
// whole; the tables an older program, committing each statement, left
// without their key, generator or procedure (before the 5th key, the 10th
// generator, the 15th procedure) are completed; and the corpus dump then
// stores every row of them.
TEST(EcfStoreServer, AStoreOnAServerKilledBetweenItsStatementsIsWholeAtTheNextOpening) {
    const QString servidor = testsupport::serverAddress();
    if (servidor.isEmpty()) GTEST_SKIP() << "no Firebird server for the tests";
    testsupport::TempFolder pasta;
    fb::ConnectParams p;
    {
        Abertura a(pasta.path(), QStringLiteral("LOJA.FDB"), servidor, testsupport::serverPassword());
        a.ecf.AbreBancoDeDados();
        p = a.db.params();
    }
    const auto falta = [&p](const QString& tabela) {
        fb::Database d(p);
        d.Open();
        QStringList l;
        if (!fb::catalog::TableExists(d, tabela)) l << QStringLiteral("tabela");
        if (fb::catalog::PrimaryKey(d, tabela).isEmpty()) l << QStringLiteral("chave");
        if (!fb::catalog::GeneratorExists(d, Rotinasfirebird::NomeGenerator(tabela))) l << QStringLiteral("generator");
        if (!fb::catalog::ProcedureExists(d, Rotinasfirebird::NomeProcedureGenerator(tabela))) l << QStringLiteral("procedure");
        d.Close();
        return l.join(QLatin1Char(','));
    };
    const QString tabela = QStringLiteral("A104_REGE04");
    const QString gen = Rotinasfirebird::NomeGenerator(tabela);
    const QString proc = Rotinasfirebird::NomeProcedure(gen);
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        falhainjetada::Executa(p, {QStringLiteral("DROP TABLE ") + tabela, QStringLiteral("DROP PROCEDURE ") + proc,
                                   QStringLiteral("DROP GENERATOR ") + gen});
        falhainjetada::FalhaNoComandoDdl(p, k, {tabela, gen, proc});
        {
            Abertura a(pasta.path(), QStringLiteral("LOJA.FDB"), servidor, testsupport::serverPassword());
            EXPECT_THROW(a.ecf.AbreBancoDeDados(), fb::Error);
        }
        falhainjetada::RetiraFalhas(p);
        EXPECT_EQ(falta(tabela), QStringLiteral("tabela,chave,generator,procedure"));
        Abertura a(pasta.path(), QStringLiteral("LOJA.FDB"), servidor, testsupport::serverPassword());
        a.ecf.AbreBancoDeDados();
        EXPECT_EQ(falta(tabela), QString());
    }

    // A104 cut before its key, A109 before its generator, A114 before its
    // procedure.
    QString chave;
    {
        fb::Database d(p);
        d.Open();
        fb::Query q(d);
        q.setSql(QStringLiteral("SELECT TRIM(RDB$CONSTRAINT_NAME) FROM RDB$RELATION_CONSTRAINTS "
                                "WHERE RDB$RELATION_NAME = 'A104_REGE04' AND RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"));
        q.Open();
        chave = q.Fields(0).AsString();
        q.Close();
        d.Close();
    }
    falhainjetada::Executa(p, {QStringLiteral("DROP PROCEDURE PROC_GEN_A104_REGE04"), QStringLiteral("DROP GENERATOR GEN_A104_REGE04"),
                               QStringLiteral("ALTER TABLE A104_REGE04 DROP CONSTRAINT ") + chave,
                               QStringLiteral("DROP PROCEDURE PROC_GEN_A109_REGE09"), QStringLiteral("DROP GENERATOR GEN_A109_REGE09"),
                               QStringLiteral("DROP PROCEDURE PROC_GEN_A114_REGE14")});
    {
        Abertura a(pasta.path(), QStringLiteral("LOJA.FDB"), servidor, testsupport::serverPassword());
        a.ecf.AbreBancoDeDados();
        EXPECT_EQ(a.ecf.TabCompletadas,
                  (QStringList{QStringLiteral("tabela A104_REGE04 completada: chave primária ( CODIGO ), generator "
                                              "GEN_A104_REGE04 (em 0), procedure PROC_GEN_A104_REGE04"),
                               QStringLiteral("tabela A109_REGE09 completada: generator GEN_A109_REGE09 (em 0), "
                                              "procedure PROC_GEN_A109_REGE09"),
                               QStringLiteral("tabela A114_REGE14 completada: procedure PROC_GEN_A114_REGE14")}));
    }
    for (const char* t : {"A104_REGE04", "A109_REGE09", "A114_REGE14"}) EXPECT_EQ(falta(QString::fromLatin1(t)), QString()) << t;

    BREVANTON_REQUIRE_CORPUS(QStringLiteral("ecf"));
    const QString dump = pasta.file(QStringLiteral("01_arquivo.tdm"));
    ASSERT_TRUE(QFile::copy(testsupport::corpusPath(QStringLiteral("ecf/01_arquivo.tdm")), dump));
    ImportacaoEcf imp(p, {dump}, QStringLiteral("18219329000103"));
    imp.Executa();
    ASSERT_EQ(imp.Resultados.size(), 1);
    EXPECT_EQ(imp.Resultados[0].situacao, ecf::SituacaoEcf::Importado) << imp.Log.join(u'\n').toStdString();
    fb::Database d(p);
    d.Open();
    fb::Query q(d);
    q.setSql(QStringLiteral("SELECT COUNT(*) FROM A109_REGE09"));
    q.Open();
    EXPECT_EQ(q.Fields(0).AsInteger(), 3);
    q.Close();
    d.Close();
}

TEST(EcfStoreLocation, TheServerTextDecidesBetweenTheBarePathAndTheServerQualifiedOne) {
    testsupport::TempFolder pasta;
    const QString caminho = pasta.file(QStringLiteral("LOJA.FDB"));
    const std::pair<QString, QString> casos[] = {
        {"localhost", caminho},
        {"LocalHost", caminho},
        {"127.0.0.1", caminho},
        {"", caminho},
        {"127.0.0.1 ", "127.0.0.1 :" + caminho},
        {"servidor", "servidor:" + caminho},
        {"10.0.0.5/3051", "10.0.0.5/3051:" + caminho},
    };
    for (const auto& [host, nome] : casos) {
        TIbTabImpTdm ecf;
        ecf.AtribuiDirBancoDeDados(pasta.path());
        ecf.AtribuiNomeBancoDeDados(QStringLiteral("LOJA.FDB"));
        ecf.AtribuiHost(host);
        EXPECT_EQ(ecf.NomeBancoDeDados(), nome) << host;
        EXPECT_EQ(ecf.NomeBancoDeDadosSemHost(), caminho) << host;
    }
}

}  // namespace
