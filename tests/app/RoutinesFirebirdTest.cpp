// Key generators, catalogue look-ups and statement batches over a real
// database file in a temporary folder; and the SQL literals as the server
// reads them.

#include <gtest/gtest.h>

#include <QMap>
#include <QTableWidget>

#include "TestSupport.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "fb/StoredProc.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/ScriptedDialogs.h"

using namespace Rotinasfirebird;

namespace {

// Gives each test a new database file in its own temporary folder, with one table, one view and
// one domain, plus two queries for the routines that need a statement of their own beside a second
// one. The queries work in the database's default transaction, the one exec and count use as well.
class FirebirdRoutines : public ::testing::Test {
protected:
    void SetUp() override {
        fb::ConnectParams p;
        p.databaseName = tmp.file("rotinas.fdb");
        db = std::make_unique<fb::Database>(p);
        db->Create();
        // The domain must exist before the table that names it. Its NUMERIC(16,2) is what the
        // structure test later finds as INT64 with scale -2.
        exec("CREATE DOMAIN CAMPOVALOR AS NUMERIC(16,2)");
        exec("CREATE TABLE AUD001 (CODIGO INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(60), VALOR CAMPOVALOR)");
        exec("CREATE VIEW V_AUD001 AS SELECT CODIGO, NOME FROM AUD001");
        ibsql = std::make_unique<fb::Query>(*db);
        query = std::make_unique<fb::Query>(*db);
    }
    // Runs one statement and commits it while keeping the transaction context open, since Firebird
    // lets later statements use a new table or procedure once its DDL is committed. The commit
    // also takes in any work still pending on the default transaction, so a test that needs an
    // uncommitted change must not make it through here.
    void exec(const QString& sql) {
        db->ExecuteImmediate(sql);
        db->DefaultTransaction().CommitRetaining();
    }
    // Returns the first column of the first row, so it suits a COUNT, which gives a row even over
    // an empty table. It reads in the default transaction and therefore sees changes made through
    // ibsql before they are committed.
    int count(const QString& sql) {
        fb::Query q(*db);
        q.setSql(sql);
        q.Open();
        return q.Fields(0).AsInteger();
    }
    // Members are destroyed in reverse order: the queries go first, then the database they refer
    // to, and last the folder that holds its file. Keep this order when adding members.
    testsupport::TempFolder tmp;
    std::unique_ptr<fb::Database> db;
    std::unique_ptr<fb::Query> ibsql, query;
};

}  // namespace

TEST_F(FirebirdRoutines, KeysComeFromTheTablesGeneratorAndCanBeReset) {
    EXPECT_EQ(NomeGenerator("AUD001"), "GEN_AUD001");
    EXPECT_EQ(NomeProcedureGenerator("AUD001"), "PROC_GEN_AUD001");
    ASSERT_TRUE(CriaGenerator_Procedure2(*ibsql, "AUD001"));
    // The routine leaves a transaction open, so its caller still decides when to commit.
    EXPECT_TRUE(ibsql->transaction().InTransaction());
    fb::StoredProc sp(*db);
    EXPECT_EQ(ProximoCodigo(sp, "AUD001"), 1);
    EXPECT_EQ(ProximoCodigo(sp, "AUD001"), 2);
    // Asking by generator name continues the same sequence as asking by table name: 1 and 2 came
    // from the procedure, so 3 follows.
    EXPECT_EQ(ProximoCodigoGen(sp, "GEN_AUD001"), 3);

    // An empty table puts the counter back to 0.
    EXPECT_EQ(AcertaGeneratorMaxCodigo(*ibsql, *query, "AUD001"), 0);
    // The second query is left open on its result, so whoever reuses it must expect an active
    // query.
    EXPECT_TRUE(query->Active());
    EXPECT_EQ(ProximoCodigo(sp, "AUD001"), 1);

    // The larger key goes in first, so that 57 can come from the maximum and not from the row
    // inserted last. The next key is then 58.
    exec("INSERT INTO AUD001 (CODIGO, NOME) VALUES (57, 'X')");
    exec("INSERT INTO AUD001 (CODIGO, NOME) VALUES (3, 'Y')");
    EXPECT_EQ(AcertaGeneratorMaxCodigo(*ibsql, *query, "AUD001"), 57);
    EXPECT_EQ(ProximoCodigo(sp, "AUD001"), 58);
    // Here the counter is set to a value given by the caller, without regard to the rows: 100 is
    // stored, and the next key is 101.
    EXPECT_EQ(AcertaGenerator(*ibsql, "AUD001", 100), 100);
    EXPECT_EQ(ProximoCodigo(sp, "AUD001"), 101);

    // A table without its key procedure raises an error; no number is made up for it.
    EXPECT_THROW(ProximoCodigo(sp, "SEM_PROCEDURE"), fb::Error);
}

TEST_F(FirebirdRoutines, CatalogueLookUpsAnswerForEachKindOfObject) {
    CriaGenerator_Procedure2(*ibsql, "AUD001");
    exec("CREATE TRIGGER TG_AUD001 FOR AUD001 BEFORE INSERT AS BEGIN END");
    // One look-up routine with a name it must find and one it must not. The routine's name is
    // there to tell the cases apart in a failure message.
    struct Caso {
        const char* rotina;
        std::function<bool(const QString&)> f;
        const char* existe;
        const char* falta;
    };
    fb::Query& s = *ibsql;
    // For ExisteView the name to be missed is AUD001, an existing table. Firebird keeps tables and
    // views in the same system table, so the look-up has to tell them apart.
    const Caso casos[] = {
        {"ExisteTabela", [&](const QString& n) { return ExisteTabela(s, n); }, "AUD001", "AUD999"},
        {"ExisteGenerator", [&](const QString& n) { return ExisteGenerator(s, n); }, "GEN_AUD001", "GEN_AUD999"},
        {"ExisteProcedure", [&](const QString& n) { return ExisteProcedure(s, n); }, "PROC_GEN_AUD001", "PROC_X"},
        {"ExisteView", [&](const QString& n) { return ExisteView(s, n); }, "V_AUD001", "AUD001"},
        {"ExisteTrigger", [&](const QString& n) { return ExisteTrigger(s, n); }, "TG_AUD001", "TG_X"},
        {"ExisteDomain", [&](const QString& n) { return ExisteDomain(s, n); }, "CAMPOVALOR", "CAMPOX"},
    };
    for (const Caso& c : casos) {
        EXPECT_TRUE(c.f(c.existe)) << c.rotina << " " << c.existe;
        EXPECT_FALSE(c.f(c.falta)) << c.rotina << " " << c.falta;
        // A name with an apostrophe is a value like any other, not SQL text.
        EXPECT_FALSE(c.f("X' OR '1'='1")) << c.rotina;
        EXPECT_FALSE(c.f(QString(80, 'A'))) << c.rotina;  // longer than any name
        // The look-up closes its query whether or not it found the name, which lets the next case
        // use the same one.
        EXPECT_FALSE(ibsql->Active());
    }
    EXPECT_TRUE(ExisteCampoIbSql(s, "AUD001", "NOME"));
    EXPECT_FALSE(ExisteCampoIbSql(s, "AUD001", "NADA"));
    EXPECT_TRUE(ExisteCampo(*query, "AUD001", "VALOR"));
    EXPECT_FALSE(ExisteCampo(*query, "AUD001", "NADA"));
    // Pasted between apostrophes, this name would end in OR ''='', which holds for any row, and
    // NOME would be found. The answer is false because the whole text is compared as a table name.
    EXPECT_FALSE(ExisteCampo(*query, "AUD001' OR ''='", "NOME"));
    EXPECT_FALSE(query->Active());

    EXPECT_FALSE(ExisteCampo(*query, "AUD001", QString(80, 'A')));
    EXPECT_FALSE(CampoNotNull(*query, QString(80, 'A'), "CODIGO"));
    // True needs a field that exists and is declared NOT NULL. A nullable field and a missing one
    // both give false, so the answer can't be used to test whether a field exists.
    EXPECT_TRUE(CampoNotNull(*query, "AUD001", "CODIGO"));
    EXPECT_FALSE(CampoNotNull(*query, "AUD001", "NOME"));
    EXPECT_FALSE(CampoNotNull(*query, "AUD001", "NADA"));
    EXPECT_TRUE(query->SQL().isEmpty());
}

TEST_F(FirebirdRoutines, StructureOfAFieldAndTheFieldGrid) {
    // The result tells whether the field was found, and the query's state follows it: open on the
    // field's row when true, closed when false.
    ASSERT_TRUE(AbreEstruturaTabela(*query, "AUD001", "VALOR"));
    EXPECT_TRUE(query->Active());
    EXPECT_EQ(query->FieldCount(), 22);
    // Names in Firebird's system tables can come padded with blanks, hence the trimming before
    // comparing.
    EXPECT_EQ(query->Fields(1).AsString().trimmed(), "VALOR");
    EXPECT_EQ(query->Fields(5).AsString().trimmed(), "CAMPOVALOR");  // the domain
    EXPECT_EQ(query->Fields(4).AsInteger(), -2);                     // scale
    EXPECT_FALSE(AbreEstruturaTabela(*query, "AUD001", "NADA"));
    EXPECT_FALSE(query->Active());

    QTableWidget grade;
    PreencheGradeCamposTabela(*query, "AUD001", &grade);
    ASSERT_EQ(grade.columnCount(), 5);
    // Row 0 holds the headings, so the three fields of the table make four rows.
    ASSERT_EQ(grade.rowCount(), 4);
    // Reads the five cells of a row as text. It needs an item in each cell, so it can't be used on
    // the blank row that an unknown table leaves.
    auto linha = [&](int l) {
        QStringList r;
        for (int c = 0; c < 5; ++c) r << grade.item(l, c)->text();
        return r;
    };
    EXPECT_EQ(linha(0), QStringList({"NOME", "TIPO", "TAMANHO", "POSICAO", "CODTIPO"}));
    EXPECT_EQ(linha(1), QStringList({"CODIGO", "LONG", "4", "0", "8"}));
    // Just the name and the type are compared for these two rows; their sizes and positions are
    // not checked here.
    EXPECT_EQ(linha(2).mid(0, 2), QStringList({"NOME", "VARYING"}));
    EXPECT_EQ(linha(3).mid(0, 2), QStringList({"VALOR", "INT64"}));
    EXPECT_EQ(grade.columnWidth(0), 200);
    EXPECT_FALSE(query->Active());

    // An unknown table shrinks the grid from four rows to two: the headings and a blank row whose
    // first cell has no item. Code reading the grid must allow for that null pointer.
    PreencheGradeCamposTabela(*query, "NAO_EXISTE", &grade);
    EXPECT_EQ(grade.rowCount(), 2);
    EXPECT_EQ(grade.item(0, 0)->text(), "NOME");
    EXPECT_EQ(grade.item(1, 0), nullptr);
}

TEST_F(FirebirdRoutines, DropsOnlyTheKeyObjectsThatExist) {
    exec("CREATE TABLE SO_TABELA (CODIGO INTEGER)");
    // This table has neither generator nor procedure, and their absence must not stop the table
    // from being dropped.
    ApagaObjetoDb(*ibsql, "SO_TABELA");
    // Firebird carries out the drop at commit, so the catalogue is asked after it.
    db->DefaultTransaction().CommitRetaining();
    EXPECT_FALSE(ExisteTabela(*ibsql, "SO_TABELA"));

    exec("CREATE TABLE COMPLETA (CODIGO INTEGER)");
    CriaGenerator_Procedure2(*ibsql, "COMPLETA");
    ApagaObjetoDb(*ibsql, "COMPLETA");
    db->DefaultTransaction().CommitRetaining();
    EXPECT_FALSE(ExisteTabela(*ibsql, "COMPLETA"));
    EXPECT_FALSE(ExisteGenerator(*ibsql, "GEN_COMPLETA"));
    EXPECT_FALSE(ExisteProcedure(*ibsql, "PROC_GEN_COMPLETA"));
    EXPECT_TRUE(ExisteTabela(*ibsql, "AUD001"));
}

TEST_F(FirebirdRoutines, BatchStopsAtTheFirstFailureAndSaysSo) {
    // Takes the place of the real message boxes while the scope lives and records their texts,
    // which is how the outcome of a batch is read here.
    ui::ScriptedDialogs d;
    ui::DialogsScope scope(d);
    // The first statement works, the second fails on a table that does not exist, and the third
    // would work if it were reached. The failure comes back as a message and not as an exception.
    ExecutaComandoEmLote(*ibsql, {"INSERT INTO AUD001 (CODIGO) VALUES (1)", "INSERT INTO TABELA_QUE_FALTA VALUES (2)",
                                  "INSERT INTO AUD001 (CODIGO) VALUES (3)"});
    ASSERT_EQ(d.messages().size(), 1);
    EXPECT_TRUE(d.messages().at(0).startsWith("erro em TFrMontaSql::ExecutaComandoEmLote( TStrings *sstt ): "));
    EXPECT_TRUE(d.messages().at(0).contains("TABELA_QUE_FALTA"));
    // The insert made before the failure is not undone by the batch.
    EXPECT_EQ(count("SELECT COUNT(*) FROM AUD001 WHERE CODIGO = 1"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AUD001 WHERE CODIGO = 3"), 0);

    d.clear();
    ExecutaComandoEmLote(*ibsql, {});
    EXPECT_EQ(d.messages(), QStringList{"texto de comando vazio"});
    d.clear();
    // Key 3 is still free because the earlier batch never reached it. With key 1 from that batch
    // the table ends with two rows.
    ExecutaComandoEmLote(*ibsql, {"INSERT INTO AUD001 (CODIGO) VALUES (3)"});
    EXPECT_EQ(d.messages(), QStringList{"comando executado com sucesso"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM AUD001"), 2);
}

TEST_F(FirebirdRoutines, SelectedGridRowsBecomeAnInList) {
    for (int k : {3, 5, 8, 12}) exec(QString("INSERT INTO AUD001 (CODIGO) VALUES (%1)").arg(k));
    fb::Query q(*db);
    q.setSql("SELECT CODIGO FROM AUD001 ORDER BY CODIGO");
    q.Open();
    ui::DataSource ds(&q);
    ui::DBGrid grade;
    grade.setDataSource(&ds);
    grade.setMultiSelect(true);
    EXPECT_EQ(FiltroLinhasGrid(&grade, "CODIGO"), "");
    // Record numbers count from 1 in key order, so records 1, 3 and 4 are the keys 3, 8 and 12.
    // Moving the query's cursor is what moves the grid's current row.
    for (int rec : {1, 3, 4}) {
        q.setRecNo(rec);
        grade.setCurrentRowSelected(true);
    }
    // The old entry shows that the list is replaced, not appended to.
    QStringList lista{"velho"};
    EXPECT_EQ(MontaFiltroLinhasGrid(&grade, "CODIGO", lista), "3, 8, 12");
    EXPECT_EQ(lista, QStringList({"3", "8", "12"}));
    // Building the list visits the selected rows, yet the cursor ends on record 4, where it stood
    // before the call.
    EXPECT_EQ(q.FieldByName("CODIGO").AsInteger(), 12);
    try {
        FiltroLinhasGrid(&grade, "NADA");
        ADD_FAILURE() << "a missing field was accepted";
    } catch (const Rotinasgerais::Erro& e) {
        EXPECT_TRUE(e.message().startsWith("ERRO ROTINA TFrCadProd::MontaFiltroLinhasGrid\n\n"));
    }
    EXPECT_EQ(JuntaListaVirgula({}), "");
}

TEST_F(FirebirdRoutines, LiteralsAreReadByTheServerAsTheValuesTheyStandFor) {
    using namespace Rotinasgerais;
    // Blanks at both ends, an apostrophe, a semicolon, double quotes and accented letters must all
    // come back from the server unchanged.
    const QString nome = QString::fromUtf8(" PAU D'ARCO; \"Ação\" ");
    const QString sql = "INSERT INTO AUD001 (CODIGO, NOME, VALOR) VALUES (" + TrataNumeroFirebird("1") + ", " +
                        TrataStringFirebird(nome) + ", " + TrataNumeroFirebird("-1.234,56") + ")";
    exec(sql);
    // A text of blanks is stored as NULL, which reads back as an empty string, and the # marks
    // around the number are dropped.
    exec("INSERT INTO AUD001 (CODIGO, NOME, VALOR) VALUES (2, " + TrataStringFirebird("  ") + ", " +
         SqlValor("#-3,1#") + ")");
    exec("INSERT INTO AUD001 (CODIGO, VALOR) VALUES (3, " + SqlValor("1.234.567,5") + ")");
    exec("INSERT INTO AUD001 (CODIGO, VALOR) VALUES (4, " + TrataNumeroFirebird("5,") + ")");
    exec("INSERT INTO AUD001 (CODIGO, VALOR) VALUES (5, " + TrataNumeroFirebird(",5") + ")");
    fb::Query q(*db);
    q.setSql("SELECT CODIGO, NOME, VALOR FROM AUD001 ORDER BY CODIGO");
    q.Open();
    QStringList valores;
    for (; !q.Eof(); q.Next()) valores << q.Fields(1).AsString() + "|" + q.Fields(2).AsString();
    // AsString writes a decimal comma, no grouping and no trailing zeros: "-1.234,56" goes in as
    // -1234.56 and reads "-1234,56", while "5," reads "5" and ",5" reads "0,5".
    EXPECT_EQ(valores, QStringList({nome + "|-1234,56", "|-3,1", "|1234567,5", "|5", "|0,5"}));

    fb::Query d(*db);
    // RDB$DATABASE holds exactly one row, which makes it the usual source for a SELECT of plain
    // expressions. The literals are month first, as Firebird reads dates with slashes, and an
    // unfilled date mask becomes NULL.
    d.setSql("SELECT CAST(" + TrataDataFirebird("15/3/2005") + " AS DATE), CAST(" + SqlDataAccess("#2005-03-16#") +
             " AS DATE), CAST(" + TrataDataFirebird("  /  /    ") + " AS DATE) FROM RDB$DATABASE");
    d.Open();
    EXPECT_EQ(d.Fields(0).AsString(), "15/03/2005");
    EXPECT_EQ(d.Fields(1).AsString(), "16/03/2005");
    EXPECT_TRUE(d.Fields(2).IsNull());
}

TEST(ServerNames, LocalServerAndZeroFilledNumbers) {
    // An empty name counts as local, and letter case is ignored. Otherwise the match is exact: a
    // leading blank or another 127 address is not local.
    for (const char* s : {"", "localhost", "LocalHost", "127.0.0.1"}) EXPECT_TRUE(ServidorLocal(s)) << s;
    for (const char* s : {"127.0.0.2", "SERVIDOR", " localhost"}) EXPECT_FALSE(ServidorLocal(s)) << s;
    EXPECT_EQ(EnderecoLocal(), "127.0.0.1");
}

namespace {

// LOTE holds the keys 1..n with VALOR 0, except the keys listed in um, which
// hold 1; VALOR may not exceed 1, so adding 1 to one of those fails.
class KeyBlocks : public FirebirdRoutines {
protected:
    // The base set-up has to run first because exec needs the open database.
    void SetUp() override {
        FirebirdRoutines::SetUp();
        exec("CREATE TABLE LOTE (CODIGO INTEGER NOT NULL PRIMARY KEY, VALOR INTEGER CHECK (VALOR <= 1))");
    }
    // The rows are inserted by one block that loops on the server, which spares a round trip per
    // row. Everything is committed on return, so it forms the starting state that a later rollback
    // can't remove.
    void fill(int n, std::initializer_list<int> um = {}) {
        exec(QString("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
                     "INSERT INTO LOTE (CODIGO, VALOR) VALUES (:I, 0); I = I + 1; END END")
                 .arg(n));
        for (int k : um) exec(QString("UPDATE LOTE SET VALOR = 1 WHERE CODIGO = %1").arg(k));
    }
    // Both ends are included, and an end below the start gives an empty list: keys(1, 0) is the
    // case without keys.
    static QStringList keys(int de, int ate) {
        QStringList l;
        for (int k = de; k <= ate; ++k) l << QString::number(k);
        return l;
    }
    // Rows at VALOR 1, as a second connection sees them (committed work only).
    int committedOnes() {
        fb::ConnectParams p = db->params();
        fb::Database outro(p);
        outro.Open();
        fb::Query q(outro);
        q.setSql("SELECT COUNT(*) FROM LOTE WHERE VALOR = 1");
        q.Open();
        return q.Fields(0).AsInteger();
    }
    // Adding 1 instead of setting 1 exposes a key applied twice: its row would go from 0 to 2 and
    // break the CHECK.
    const QString somaUm = "UPDATE LOTE SET VALOR = VALOR + 1 WHERE CODIGO IN (" + MarcaChaves + ")";
};

}  // namespace

TEST_F(KeyBlocks, ThreeThousandSelectedKeysChangeInTheCallersOneTransaction) {
    fill(3000);
    // The server itself refuses one list of that many values.
    EXPECT_THROW(exec("UPDATE LOTE SET VALOR = 1 WHERE CODIGO IN (" + keys(1, 1501).join(", ") + ")"), fb::Error);

    fb::Transaction& tr = ibsql->transaction();
    // 3000 keys make two blocks of 1500, and the result is the sum of the rows changed in both.
    // The callback fills the statement's own parameter, which is separate from the key list.
    const int linhas = AplicaListaChavesEmBlocos(
        *ibsql, "UPDATE LOTE SET VALOR = :NOVO WHERE CODIGO IN (" + MarcaChaves + ")", keys(1, 3000),
        [](fb::Query& q) { q.ParamByName("NOVO").setAsInteger(1); });
    EXPECT_EQ(linhas, 3000);
    EXPECT_TRUE(tr.InTransaction());
    // The count shares the routine's transaction and sees all 3000 changes, while a second
    // connection sees none until the commit below.
    EXPECT_EQ(count("SELECT COUNT(*) FROM LOTE WHERE VALOR = 1"), 3000);
    EXPECT_EQ(committedOnes(), 0) << "the routine committed on its own";
    tr.Commit();
    EXPECT_EQ(committedOnes(), 3000);
}

TEST_F(KeyBlocks, AFailureInTheLastBlockChangesNothing) {
    fill(3000, {3000});  // the last key of the second block cannot take one more
    fb::Transaction& tr = ibsql->transaction();
    exec("UPDATE LOTE SET VALOR = 1 WHERE CODIGO = 7");  // committed before: stays
    // Run directly on the transaction because exec would commit it, and the point is a change
    // still pending when the routine fails.
    db->ExecuteImmediate("UPDATE LOTE SET VALOR = 1 WHERE CODIGO = 8", &tr);  // the caller's own earlier work
    EXPECT_THROW(AplicaListaChavesEmBlocos(*ibsql, somaUm, keys(1, 3000)), fb::Error);
    EXPECT_TRUE(tr.InTransaction());
    // Inside the transaction the first block is already undone; the caller's
    // earlier change is kept for the caller to decide.
    EXPECT_EQ(count("SELECT COUNT(*) FROM LOTE WHERE VALOR = 1"), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM LOTE WHERE VALOR > 1"), 0);
    tr.Commit();
    EXPECT_EQ(committedOnes(), 3);
}

TEST_F(KeyBlocks, BlockBoundariesAndOddLists) {
    struct Caso {
        const char* nome;
        int quantas;
    };
    const Caso casos[] = {{"no key runs nothing", 0}, {"one key", 1}, {"exactly one full block", 1500},
                          {"one key past a block", 1501}};
    for (const Caso& c : casos) {
        // Each round starts again from rows at 0, since a second addition to the same row would
        // break the CHECK.
        exec("DELETE FROM LOTE");
        fill(1501);
        EXPECT_EQ(AplicaListaChavesEmBlocos(*ibsql, somaUm, keys(1, c.quantas)), c.quantas) << c.nome;
        EXPECT_EQ(count("SELECT COUNT(*) FROM LOTE WHERE VALOR = 1"), c.quantas) << c.nome;
        ibsql->transaction().Commit();
    }
    // Keys in any order, blanks around a grid's text; a key listed twice is
    // changed once even when the copies fall in different blocks.
    exec("DELETE FROM LOTE");
    fill(10);
    // The block size of 2 puts the two 9s too far apart to share a block if the list were cut as
    // it stands. The result is 2: keys 9 and 2 change, and -4 is a valid key that matches no row.
    EXPECT_EQ(AplicaListaChavesEmBlocos(*ibsql, somaUm, QStringList{"9", " 2 ", "-4", "9"}, {}, 2), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM LOTE WHERE VALOR = 1"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM LOTE WHERE VALOR = 1 AND CODIGO IN (2, 9)"), 2);
}

TEST_F(KeyBlocks, KeysThatAreNoWholeNumbersAreRefusedBeforeAnythingRuns) {
    fill(20);
    // The last text has 20 digits, more than a 64-bit integer holds. Each bad key follows the good
    // key 12, so a routine that checked keys as it went could already have changed row 12.
    for (const char* ruim : {"abc", "1.5", "", "12; DELETE FROM LOTE", "1 OR 1=1", "+3", "99999999999999999999"}) {
        try {
            AplicaListaChavesEmBlocos(*ibsql, somaUm, QStringList{"12", QString::fromUtf8(ruim)});
            ADD_FAILURE() << "'" << ruim << "' was accepted";
        } catch (const Rotinasgerais::Erro& e) {
            EXPECT_TRUE(e.message().contains(QString("'") + QString::fromUtf8(ruim) + "'")) << e.message().toStdString();
        }
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM LOTE WHERE VALOR <> 0"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM LOTE"), 20);
    // A statement without the place of its list is a caller's mistake.
    EXPECT_THROW(AplicaListaChavesEmBlocos(*ibsql, "UPDATE LOTE SET VALOR = 1", QList<int64_t>{1}), Rotinasgerais::Erro);
}

TEST_F(KeyBlocks, ReadingOverAKeyListGivesEachListedRowOnceByRangesAndLists) {
    fill(60, {7, 45});
    fb::Query leitura(*db, &ibsql->transaction());
    // Here the marker stands for the whole condition, not for the inside of an IN list, so that
    // the routine can write ranges as well as lists over the column named in the call.
    const QString sql = "SELECT CODIGO, VALOR FROM LOTE WHERE " + MarcaChaves;
    // 1..43 is one run read as a range, 7 comes again, 45 with blanks and
    // 50..54 (a run too short for a range) go in a list with 99, no row.
    QStringList chaves = keys(1, 43);
    chaves << "7" << " 45 " << keys(50, 54) << "99";
    QMap<int, int> lidas;  // key -> times read
    int soma = 0;
    // Counting per key shows a row delivered twice, which the total alone could hide. QMap keeps
    // its keys sorted, so the comparison below does not depend on the order of reading.
    const int n = LeListaChavesEmBlocos(leitura, sql, "CODIGO", chaves, [&](const fb::Query& q) {
        ++lidas[q.Fields(0).AsInteger()];
        soma += q.Fields(1).AsInteger();
    });
    // 43 rows from the run, one for 45 and five for 50 to 54 make 49; the second 7 and the missing
    // 99 add nothing.
    EXPECT_EQ(n, 49);
    QList<int> esperadas;
    for (int k = 1; k <= 43; ++k) esperadas << k;
    esperadas << 45 << 50 << 51 << 52 << 53 << 54;
    EXPECT_EQ(lidas.keys(), esperadas);
    for (auto it = lidas.cbegin(); it != lidas.cend(); ++it) EXPECT_EQ(it.value(), 1) << it.key();
    // Keys 7 and 45 hold 1 each. Reading 7 twice would give 3.
    EXPECT_EQ(soma, 2);
    EXPECT_FALSE(leitura.Active());
    // Only lists, only a range.
    lidas.clear();
    EXPECT_EQ(LeListaChavesEmBlocos(leitura, sql, "CODIGO", QStringList{"60", "3", "58"}, [&](const fb::Query& q) {
                  ++lidas[q.Fields(0).AsInteger()];
              }), 3);
    EXPECT_EQ(lidas.keys(), (QList<int>{3, 58, 60}));
    EXPECT_EQ(LeListaChavesEmBlocos(leitura, sql, "CODIGO", keys(11, 40), [](const fb::Query&) {}), 30);

    // Nothing to read, a key that is no whole number, a text without the
    // place of its condition: the row callback never runs.
    int chamadas = 0;
    auto conta = [&](const fb::Query&) { ++chamadas; };
    EXPECT_EQ(LeListaChavesEmBlocos(leitura, sql, "CODIGO", QStringList{}, conta), 0);
    // The valid 3 comes first, yet its row is not delivered either: the whole list is checked
    // before any reading.
    EXPECT_THROW(LeListaChavesEmBlocos(leitura, sql, "CODIGO", QStringList{"3", "1 OR 1=1"}, conta), Rotinasgerais::Erro);
    EXPECT_THROW(LeListaChavesEmBlocos(leitura, "SELECT CODIGO FROM LOTE", "CODIGO", QStringList{"3"}, conta),
                 Rotinasgerais::Erro);
    EXPECT_EQ(chamadas, 0);
}
