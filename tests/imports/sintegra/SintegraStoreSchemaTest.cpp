// The SINTEGRA store's schema builder and connection record on real audit
// database files: the store added to an audit database, a second open, a
// store that lacks one table, the rates of an older TIPO75, a missing file,
// and when the connection record is ready.

#include "SintegraImportFixture.h"
#include "fb/Catalog.h"
#include "fb/Error.h"
#include "imports/sintegra/TIbTabGeraSinte.h"
#include "imports/sintegra/TVarDbImpSinte.h"
#include "imports/sintegra/Tdmdbsint.h"
#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QFileInfo>

namespace {

// Tables, generators, procedures and domains of the catalogue, one line each.
QStringList Objetos(const fb::ConnectParams& p) {
    // The catalogue is read over a connection of its own, so the list holds what has been
    // committed and not work still pending in the module under test.
    fb::Database db(p);
    db.Open();
    QStringList l;
    for (const QString& t : fb::catalog::TableNames(db)) {
        QStringList c;
        // Each column contributes its name and SQL type, giving lines such as "T
        // TIPONAOPREV(CODIGO INTEGER,CODTIPO10 INTEGER,...)". A changed type or column order
        // therefore changes the table's whole line.
        for (const fb::ColumnInfo& i : fb::catalog::Columns(db, t)) c << i.name + u' ' + i.sqlType();
        l << QStringLiteral("T ") + t + u'(' + c.join(u',') + u')';
    }
    for (const QString& g : fb::catalog::GeneratorNames(db)) l << QStringLiteral("G ") + g;
    for (const QString& p2 : fb::catalog::ProcedureNames(db)) l << QStringLiteral("P ") + p2;
    for (const QString& d : fb::catalog::DomainNames(db)) l << QStringLiteral("D ") + d;
    for (const QString& v : fb::catalog::ViewNames(db)) l << QStringLiteral("V ") + v;
    db.Close();
    // Sorting lets two listings be compared with ==, and it fixes the order by prefix (D, G, P, T,
    // V) that the TIPO75 test relies on when it indexes the new lines.
    l.sort();
    return l;
}

// Works in one direction: gives the lines of depois that antes lacks, in the order of depois.
// Lines that disappeared are not reported, so a caller that cares checks them itself.
QStringList Novos(const QStringList& antes, const QStringList& depois) {
    QStringList n;
    for (const QString& l : depois)
        if (!antes.contains(l)) n << l;
    return n;
}

// One module session with its dialogs captured. The member order matters: escopo refers to
// dialogos, and dm is built after both and destroyed before them. Servidor and Senha are written
// after ApontaModulo so that the values of the test are the last ones set before AbreBancoDados.
struct Modulo {
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    Tdmdbsint dm;
    explicit Modulo(const LojaSintegra& loja, const QString& servidor = QString(),
                    const QString& senha = QStringLiteral("masterkey")) {
        loja.ApontaModulo();
        VarDbImpSinte.Servidor = servidor;
        VarDbImpSinte.Senha = senha;
    }
    // The body runs before dm is destroyed, so the object behind IbTabGeraSinte() is handed null
    // pointers while the module's database still exists.
    ~Modulo() {
        IbTabGeraSinte().AtribuiDb(nullptr);
        IbTabGeraSinte().AtribuiTr(nullptr);
    }
};

}  // namespace

TEST(SintegraStoreSchema, AnAuditDatabaseGetsTheStoreOnceAndASecondOpenChangesNothing) {
    // With false the audit database starts without the store; the tests that leave the argument
    // out start with the store's tables in place.
    LojaSintegra loja(QStringLiteral("70220389000166"), QStringLiteral("2011"), false);
    const QStringList antes = Objetos(loja.params);
    {
        Modulo m(loja);
        m.dm.AbreBancoDados();
        EXPECT_TRUE(m.dialogos.shown().isEmpty());
    }
    const QStringList depois = Objetos(loja.params);
    // A line holds the columns too, so an audit table that gained or lost a column fails here just
    // as a dropped one does.
    for (const QString& l : antes) EXPECT_TRUE(depois.contains(l)) << "lost or changed: " << l;
    const QStringList novos = Novos(antes, depois);
    QStringList tabelas, geradores, procedimentos, outros;
    for (const QString& l : novos) {
        // For "T TIPO10(CODIGO ..." the parenthesis is at index 8, so 8 - 2 = 6 characters from
        // index 2 give "TIPO10". Domains and views keep their prefix in outros.
        if (l.startsWith(QLatin1String("T "))) tabelas << l.mid(2, l.indexOf(u'(') - 2);
        else if (l.startsWith(QLatin1String("G "))) geradores << l.mid(2);
        else if (l.startsWith(QLatin1String("P "))) procedimentos << l.mid(2);
        else outros << l;
    }
    // The count is exact and is repeated for generators and procedures, because a table comes with
    // one of each. Adding a table to the store means changing the three numbers.
    EXPECT_EQ(tabelas.size(), 44);
    for (const QString& t : {QStringLiteral("TIPO10"), QStringLiteral("TIPO61R"), QStringLiteral("TIPONAOPREV"),
                             QStringLiteral("TIPOSREG"), QStringLiteral("TIPOTMP_10"), QStringLiteral("TIPOTMP_NAOPREV"),
                             QStringLiteral("TIPOTMP_SREG"), QStringLiteral("TIPOTMP_75")}) {
        EXPECT_TRUE(tabelas.contains(t)) << t;
        EXPECT_TRUE(geradores.contains(QStringLiteral("GEN_") + t)) << t;
        EXPECT_TRUE(procedimentos.contains(QStringLiteral("PROC_GEN_") + t)) << t;
    }
    // TIbTabelas lists a TIPO61, but the store splits that record into TIPO61M and TIPO61R.
    EXPECT_FALSE(tabelas.contains(QStringLiteral("TIPO61")));
    EXPECT_EQ(geradores.size(), 44);
    EXPECT_EQ(procedimentos.size(), 44);
    // The domains may already be in the audit database; the view is new.
    EXPECT_TRUE(depois.contains(QStringLiteral("D CAMPOVALOR")));
    EXPECT_TRUE(depois.contains(QStringLiteral("D CAMPOALIQUOTA")));
    EXPECT_TRUE(outros.contains(QStringLiteral("V CADPRODUTOS")));

    // A twin has exactly its table's columns; the rates hold decimals; the
    // odd columns of the definitions are as written.
    const auto colunas = [&](const QString& t) {
        // The parenthesis in the prefix keeps TIPO61 from matching TIPO61M. The result starts at
        // the parenthesis, without the table name, so a table and its twin can be compared
        // directly.
        for (const QString& l : depois)
            if (l.startsWith(QStringLiteral("T ") + t + u'(')) return l.mid(l.indexOf(u'('));
        return QString();
    };
    EXPECT_EQ(colunas(QStringLiteral("TIPOTMP_54")), colunas(QStringLiteral("TIPO54")));
    EXPECT_EQ(colunas(QStringLiteral("TIPOTMP_NAOPREV")), colunas(QStringLiteral("TIPONAOPREV")));
    EXPECT_EQ(colunas(QStringLiteral("TIPONAOPREV")),
              QStringLiteral("(CODIGO INTEGER,CODTIPO10 INTEGER,CODTIPO VARCHAR(2),TEXTOREG VARCHAR(2000))"));
    EXPECT_TRUE(colunas(QStringLiteral("TIPO75")).contains(QLatin1String("ALIQUOTAICMS NUMERIC(8,4),REDBCICMS NUMERIC(6,2)")));
    EXPECT_TRUE(colunas(QStringLiteral("TIPO61R")).contains(QLatin1String("ALIQUOTA INTEGER")));
    EXPECT_TRUE(colunas(QStringLiteral("TIPO61M")).contains(QLatin1String("ALIQUOTA VARCHAR(4)")));
    EXPECT_TRUE(colunas(QStringLiteral("TIPO54")).startsWith(QLatin1String("(CODIGO INTEGER,CODIGONOTA INTEGER,TIPOEMITENTE")));

    {
        Modulo m(loja);
        m.dm.AbreBancoDados();
        EXPECT_TRUE(m.dialogos.shown().isEmpty());
    }
    EXPECT_EQ(Objetos(loja.params), depois) << "the second open changed the catalogue";
}

TEST(SintegraStoreSchema, AStoreWithoutTipo75GetsOnlyThatTableWithItsKeyObjects) {
    LojaSintegra loja;
    // Firebird refuses to drop an object that another one still depends on, so the procedure goes
    // before the generator.
    loja.Sql(QStringLiteral("DROP PROCEDURE PROC_GEN_TIPO75"));
    loja.Sql(QStringLiteral("DROP SEQUENCE GEN_TIPO75"));
    loja.Sql(QStringLiteral("DROP TABLE TIPO75"));
    const QStringList antes = Objetos(loja.params);
    {
        Modulo m(loja);
        m.dm.AbreBancoDados();
    }
    const QStringList novos = Novos(antes, Objetos(loja.params));
    // An assertion and not an expectation, since the lines below index novos[0] to novos[3]. The
    // view counts as new because the fixture's store did not have it before the open.
    ASSERT_EQ(novos.size(), 4) << novos.join(u'\n');
    EXPECT_TRUE(novos[0].startsWith(QLatin1String("G GEN_TIPO75")));
    EXPECT_EQ(novos[1], QStringLiteral("P PROC_GEN_TIPO75"));
    EXPECT_TRUE(novos[2].startsWith(QLatin1String("T TIPO75(CODIGO INTEGER,CODTIPO10 INTEGER,TIPO VARCHAR(2),DATAINI DATE")));
    EXPECT_EQ(novos[3], QStringLiteral("V CADPRODUTOS"));
    // GEN_ID with a step of 0 reads the generator without advancing it. A value of 0 means that
    // the first key drawn with a step of 1 will be 1.
    EXPECT_EQ(loja.Valor(QStringLiteral("SELECT GEN_ID(GEN_TIPO75, 0) FROM RDB$DATABASE")), QStringLiteral("0"));
    EXPECT_EQ(loja.Coluna(QStringLiteral("SELECT RDB$FIELD_NAME FROM RDB$RELATION_CONSTRAINTS "
                                         "JOIN RDB$INDEX_SEGMENTS USING (RDB$INDEX_NAME) "
                                         "WHERE RDB$RELATION_NAME = 'TIPO75' AND RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'")),
              QStringList{QStringLiteral("CODIGO")});
}

TEST(SintegraStoreSchema, IntegerRatesOfAnOlderStoreBecomeDecimalInPlaceKeepingTheirValues) {
    LojaSintegra loja;
    // TIPO75 and its twin as older stores made them, with a row each.
    for (const QString& t : {QStringLiteral("TIPO75"), QStringLiteral("TIPOTMP_75")}) {
        loja.Sql(QStringLiteral("DROP TABLE ") + t);
        loja.Sql(QStringLiteral("CREATE TABLE %1 (CODIGO INTEGER NOT NULL PRIMARY KEY, CODTIPO10 INTEGER, TIPO VARCHAR(2), "
                                "DATAINI DATE, DATAFIM DATE, CODPRODSERV VARCHAR(14), CODNCM VARCHAR(8), DESCRICAO VARCHAR(53), "
                                "UNIDADE VARCHAR(6), SITTRIBUTARIA VARCHAR(3), ALIQUOTAIPI VARCHAR(4), ALIQUOTAICMS INTEGER, "
                                "REDBCICMS INTEGER, BCICMSSUBST NUMERIC(16,2))")
                    .arg(t));
        // 13 and 42 are what INTEGER columns make of 12.5 and 41.67. The 1.5 sits in a column
        // whose type does not change and shows that the row itself survives.
        loja.Sql(QStringLiteral("INSERT INTO %1 (CODIGO, CODPRODSERV, ALIQUOTAICMS, REDBCICMS, BCICMSSUBST) "
                                "VALUES (7, 'P1', 13, 42, 1.5)")
                     .arg(t));
    }
    {
        Modulo m(loja);
        m.dm.AbreBancoDados();
    }
    for (const QString& t : {QStringLiteral("TIPO75"), QStringLiteral("TIPOTMP_75")}) {
        fb::Database db(loja.params);
        db.Open();
        QStringList c;
        for (const fb::ColumnInfo& i : fb::catalog::Columns(db, t)) c << i.name + u' ' + i.sqlType();
        db.Close();
        // Index 10 is ALIQUOTAIPI, so the four last of the 14 columns are compared. Their order
        // shows that the converted columns kept their positions.
        EXPECT_EQ(c.mid(10), (QStringList{"ALIQUOTAIPI VARCHAR(4)", "ALIQUOTAICMS NUMERIC(8,4)", "REDBCICMS NUMERIC(6,2)",
                                          "BCICMSSUBST NUMERIC(16,2)"}))
            << t;
        // Concatenation writes each number with the scale of its column, so 13 must read 13.0000
        // and 42 must read 42.00.
        EXPECT_EQ(loja.Valor(QStringLiteral("SELECT ALIQUOTAICMS || ' ' || REDBCICMS || ' ' || BCICMSSUBST FROM ") + t),
                  QStringLiteral("13.0000 42.00 1.50"))
            << t;
        // 12,5 is now kept as it is.
        loja.Sql(QStringLiteral("UPDATE %1 SET ALIQUOTAICMS = 12.5, REDBCICMS = 41.67").arg(t));
        EXPECT_EQ(loja.Valor(QStringLiteral("SELECT ALIQUOTAICMS || ' ' || REDBCICMS FROM ") + t),
                  QStringLiteral("12.5000 41.67"));
    }
}

TEST(SintegraStoreSchema, AMissingFileIsReportedAndNotCreated) {
    testsupport::TempFolder pasta;
    LojaSintegra loja;
    Modulo m(loja);
    // Set after Modulo has pointed the record at the fixture's database, so the folder stays valid
    // and just the file name is wrong.
    VarDbImpSinte.Arquivo = QStringLiteral("AUD70220389000166_2012.GDB");
    std::string erro;
    try {
        m.dm.AbreBancoDados();
    } catch (const std::exception& e) {
        erro = e.what();
    }
    // If nothing is thrown, erro stays empty and the search fails, so this line also checks that
    // the open raised an error.
    EXPECT_NE(erro.find("não encontrado"), std::string::npos) << erro;
    EXPECT_FALSE(QFileInfo::exists(loja.pasta.file(QStringLiteral("AUD70220389000166_2012.GDB"))));
    EXPECT_FALSE(m.dm.db.Connected());
}

TEST(SintegraStoreSchema, TheConnectionRecordIsReadyWithFolderFileAndUser) {
    struct Caso {
        const char* diretorio;
        const char* arquivo;
        const char* servidor;
        const char* usuario;
        const char* senha;
        bool pronta;
    };
    const Caso casos[] = {
        {"/a", "AUD.GDB", "", "SYSDBA", "", true},           // local engine, no password
        {"/a", "AUD.GDB", "srv", "SYSDBA", "x", true},       // through a server
        {"", "AUD.GDB", "srv", "SYSDBA", "x", false},        // no folder
        {"/a", "", "srv", "SYSDBA", "x", false},             // no file
        {"/a", "AUD.GDB", "srv", "", "x", false},            // no user
    };
    for (const Caso& c : casos) {
        TVarDbImpSinte v;
        v.Diretorio = QString::fromUtf8(c.diretorio);
        v.Arquivo = QString::fromUtf8(c.arquivo);
        v.Servidor = QString::fromUtf8(c.servidor);
        v.Usuario = QString::fromUtf8(c.usuario);
        v.Senha = QString::fromUtf8(c.senha);
        // Pronta both returns the answer and stores it in Ok, so it has to be called before Ok is
        // read.
        EXPECT_EQ(v.Pronta(), c.pronta) << c.diretorio << "|" << c.arquivo << "|" << c.usuario;
        EXPECT_EQ(v.Ok, c.pronta);
    }
    TVarDbImpSinte v;
    v.Diretorio = QStringLiteral("/a");
    v.Pronta();
    v.Limpa();
    EXPECT_FALSE(v.Ok);
    EXPECT_TRUE(v.Diretorio.isEmpty());
}

TEST(SintegraStoreSchema, AWrongPasswordThroughTheServerIsRefusedByTheEngineAndNothingIsCreated) {
    // Firebird's embedded engine does not check passwords, so a refusal can be seen only through a
    // server. Without one the test is skipped and does not fail.
    const QString servidor = testsupport::serverAddress();
    if (servidor.isEmpty()) GTEST_SKIP() << "no private server";
    LojaSintegra loja(QStringLiteral("70220389000166"), QStringLiteral("2011"), false);
    const QStringList antes = Objetos(loja.params);
    Modulo m(loja, servidor, QStringLiteral("senha-errada"));
    std::string erro;
    try {
        m.dm.AbreBancoDados();
    } catch (const std::exception& e) {
        erro = e.what();
    }
    // "password" comes from the engine's own message, which has to reach the caller.
    EXPECT_NE(erro.find("password"), std::string::npos) << erro;
    EXPECT_FALSE(m.dm.db.Connected());
    // Objetos connects with loja.params and not with the module's record, so the wrong password
    // does not get in the way of this reading.
    EXPECT_EQ(Objetos(loja.params), antes);
}
