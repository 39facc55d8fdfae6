// The metadata query module on a database of the test's own: its pool of
// 45 pairs, the texts of its metadata lists, the field list with its member
// types, the foreign-key reader, the field names of a table, the C++ lines
// of a query, and the class-description file written from the field list.

#include "PrancheloFixture.h"

#include "common/QueryPool.h"
#include "fb/Query.h"
#include "tools/structure/metadata/Tdmarquivos.h"
#include "tools/structure/metadata/Tdmdb.h"
#include "tools/structure/tooldb/RotinasPranchelo.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"

#include <gtest/gtest.h>

using namespace pranchelo;

namespace {

// Builds a throwaway database, opens it through the connection object and checks the query
// module's SQL lines, rows, error texts and busy-pair count. A list-opening call lends out a pair
// and returns its data source; the test reads it through Linhas or Coluna and must hand it back
// with FechaQueryGenerico, or the count stays up. Calls that return a record or names are expected
// to give back the pairs they took, also when they throw. Each test that needs a database
// constructs its own Modulo, so tables and lent pairs do not pass from one test to the next.
struct Modulo : pranchelotest::Ambiente {
    Modulo() {
        const QString caminho = pasta.file("ESTUDO.GDB");
        pranchelotest::CriaBanco(caminho);
        {
            // This handle lives only in the inner block, so it is gone before conexao opens the
            // same file.
            auto db = pranchelotest::Conecta(caminho);
            // The tables are shaped for the checks below. The key is (NUMERO, EMPRESA) while the
            // columns stand as EMPRESA, NUMERO, so a reader that followed column order would show.
            // The quoted "Contatos" keeps its mixed case in the metadata, and TIPOS has one column
            // for each type whose mapping is tested.
            for (const char* sql :
                 {"CREATE TABLE ITENS (EMPRESA INTEGER NOT NULL, NUMERO INTEGER NOT NULL, PRIMARY KEY (NUMERO, EMPRESA))",
                  "CREATE TABLE LOTES (ID INTEGER NOT NULL, EMPRESA INTEGER, NUMERO INTEGER, "
                  "CONSTRAINT FK_LOTES_ITENS FOREIGN KEY (NUMERO, EMPRESA) REFERENCES ITENS (NUMERO, EMPRESA))",
                  "CREATE TABLE CLIENTES (CODIGO INTEGER, NOME VARCHAR(40))",
                  "CREATE TABLE \"Contatos\" (\"Nome\" VARCHAR(10), FONE CHAR(8))",
                  "CREATE TABLE TIPOS (I INTEGER NOT NULL, D DATE, T TIME, TS TIMESTAMP, DP DOUBLE PRECISION, F FLOAT, "
                  "N16 NUMERIC(16,2), N84 NUMERIC(8,4), N42 NUMERIC(4,2), V VARCHAR(20), C CHAR(3), B BIGINT, "
                  "S SMALLINT, BT BLOB SUB_TYPE 1, BB BLOB SUB_TYPE 0)"}) {
                db->ExecuteImmediate(sql);
                // One commit for each statement: Firebird makes DDL effective at commit, and the
                // foreign key of LOTES needs ITENS to exist by then.
                db->DefaultTransaction().Commit();
            }
        }
        // The path has to be set first, since the open call takes none.
        conexao.CaminhoDb = caminho;
        conexao.AbreBancoDeDados();
    }
    // The pair number a data source is, 0 for none.
    int Par(ui::DataSource* ds) {
        // Pairs are numbered from 1 and compared by address, which leaves 0 free to mean that the
        // source is not from the pool.
        for (int n = 1; n <= 45; ++n)
            if (a.pool().ds(n) == ds) return n;
        return 0;
    }
    // Walks the whole result from the first row, whatever the cursor position was, and leaves the
    // query at its end. Values are trimmed because Firebird pads its metadata names with blanks.
    // No rows give an empty list.
    QStringList Coluna(ui::DataSource* ds, const char* coluna) {
        QStringList v;
        fb::Query* q = ds->DataSet();
        for (q->First(); !q->Eof(); q->Next()) v << q->FieldByName(coluna).AsString().trimmed();
        return v;
    }
    testsupport::TempFolder pasta;
    Tdmdb conexao;
    // Keeps the address of conexao, so it is declared after it: members are destroyed in reverse
    // order, and the module goes before the connection and the folder.
    Tdmarquivos a{&conexao};
};

// std::as_const picks the const SQL(), so the lines are only read and the open query is not
// touched.
QStringList Linhas(ui::DataSource* ds) { return std::as_const(*ds->DataSet()).SQL(); }

// Fills the pool, checks that each kind of call fails alike when it is full, then frees chosen
// pairs to see which number is lent next.
TEST(QueryModule, PairsAreLentLowestFirstUntilAllFortyFiveAreBusy) {
    Modulo t;
    std::vector<ui::DataSource*> tomados;
    for (int i = 0; i < 44; ++i) tomados.push_back(t.a.AbreSystemGenerators(1, ""));
    EXPECT_EQ(t.Par(tomados[0]), 1);
    EXPECT_EQ(t.Par(tomados[43]), 44);
    // The last pair goes to another kind of list, which shows that all of them draw on one pool.
    tomados.push_back(t.a.AbreSystemProcedures(0, ""));
    EXPECT_EQ(t.Par(tomados[44]), 45);

    // Two of these would return a data source and three a result of their own; with no pair free,
    // all five must fail with the same text.
    const std::function<void()> operacoes[] = {
        [&] { t.a.AbreSystemGenerators(0, ""); }, [&] { t.a.AbreRDBCamposTab("ITENS", ""); },
        [&] { t.a.ObtemChaveEstrangeira("FK_LOTES_ITENS"); }, [&] { t.a.ObtemCamposIndice("FK_LOTES_ITENS"); },
        [&] { t.a.AbreIndicesFkTabela("LOTES"); },
    };
    for (const auto& op : operacoes) {
        try {
            op();
            ADD_FAILURE() << "no error";
        } catch (const consulta::ErroConsulta& e) {
            EXPECT_EQ(e.message(), "NENHUM COMPONENTE DE CONSULTA GENERICO DESOCUPADO(2)");
        }
        // Still 45: a failed request neither takes a pair nor releases one held by somebody else.
        EXPECT_EQ(t.a.pool().Ocupados(), 45);
    }
    // A full pool is raised to the caller without an error report, unlike the refused order in the
    // field list test.
    EXPECT_TRUE(t.relatos.empty());

    // Indices count from 0 and pairs from 1, so this frees pair 7 and then pair 3. The next
    // request gets 3, the lower number, although 7 was free earlier.
    t.a.FechaQueryGenerico(tomados[6]);
    t.a.FechaQueryGenerico(tomados[2]);
    EXPECT_EQ(t.Par(t.a.AbreSystemTriggers(1, "")), 3);

    // A grid gives its pair back; a grid without one is left alone.
    ui::DBGrid grade;
    t.a.DesligaGrade(&grade);
    // 45 less the two freed, plus the one lent again, is 44; the grid without a source changed
    // nothing.
    EXPECT_EQ(t.a.pool().Ocupados(), 44);
    // Index 10 is pair 11. Detaching the grid takes the count from 44 to 43 and closes that query.
    grade.setDataSource(tomados[10]);
    t.a.DesligaGrade(&grade);
    EXPECT_EQ(t.a.pool().Ocupados(), 43);
    EXPECT_FALSE(tomados[10]->DataSet()->Active());
}

// Holds just enough pairs to leave two free, then one, so the reader's need of two at once is
// measured from outside.
TEST(QueryModule, TheForeignKeyReaderFillsTheRecordWithTwoPairsAtItsPeak) {
    Modulo t;
    // The primary key of ITENS was declared without a name, so the server made up that of its
    // index; it is looked up instead of assumed. This query is built directly on the connection
    // and takes no pair from the pool.
    const QString indicePk = [&] {
        fb::Query q(t.conexao.db, &t.conexao.tr);
        q.setSql("SELECT TRIM(RDB$INDEX_NAME) FROM RDB$RELATION_CONSTRAINTS WHERE RDB$RELATION_NAME = 'ITENS' "
                 "AND RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'");
        q.Open();
        return q.Fields(0).AsString();
    }();
    std::vector<ui::DataSource*> tomados;
    // 43 busy of 45 leaves exactly two free.
    for (int i = 0; i < 43; ++i) tomados.push_back(t.a.AbreSystemGenerators(1, ""));
    const TInfChaveEstrang k = t.a.ObtemChaveEstrangeira("FK_LOTES_ITENS");
    EXPECT_EQ(k.NomeTab, "LOTES");
    EXPECT_EQ(k.NomeIndice, "FK_LOTES_ITENS");
    // The foreign key's index is the only one on LOTES, hence number 1; the record holds it as
    // text.
    EXPECT_EQ(k.IdIndice, "1");
    EXPECT_EQ(k.NomeIndFk, indicePk);
    // Several key fields are joined with a comma and a blank, in the order of the constraint and
    // not of the columns in ITENS.
    EXPECT_EQ(k.CampoChave, "NUMERO, EMPRESA");
    EXPECT_EQ(k.TabExtrang, "ITENS");
    EXPECT_EQ(k.CampoExtrang, "NUMERO, EMPRESA");
    EXPECT_EQ(t.a.pool().Ocupados(), 43);

    // With one pair free the second cannot be had.
    tomados.push_back(t.a.AbreSystemGenerators(1, ""));
    EXPECT_THROW(t.a.ObtemChaveEstrangeira("FK_LOTES_ITENS"), consulta::ErroConsulta);
    // With 44 busy the reader gets pair 45 and fails on its second request. The count is 44 again
    // afterwards, so the first pair is given back on the way out of the exception.
    EXPECT_EQ(t.a.pool().Ocupados(), 44);
    for (auto* ds : tomados) t.a.FechaQueryGenerico(ds);

    // The apostrophe is part of the name looked for and must not end the SQL literal. A name that
    // matches nothing gives an empty record, not an error.
    const TInfChaveEstrang nada = t.a.ObtemChaveEstrangeira("NAO'EXISTE");
    EXPECT_TRUE(nada.NomeTab.isEmpty() && nada.NomeIndice.isEmpty() && nada.CampoExtrang.isEmpty());
    EXPECT_EQ(t.a.pool().Ocupados(), 0);
    // The way back: from an index name to the table that owns it.
    EXPECT_EQ(t.a.ObtemTabelasIndice(indicePk), "ITENS");
}

TEST(QueryModule, TheMetadataListsKeepTheirLinesForEachModeAndOrder) {
    Modulo t;
    // Mode 0 filters on the system flag in the generator, procedure and index lists, and mode 1
    // takes every row. An empty order is treated in three ways: the generators get no further
    // line, the procedures keep an empty last line, and the indices fall back to ordering by index
    // name. Indices in mode 1 also keep an empty line where the filter would stand.
    const struct {
        const char* caso;
        std::function<ui::DataSource*()> abre;
        QStringList linhas;
    } casos[] = {
        {"generators 0", [&] { return t.a.AbreSystemGenerators(0, ""); },
         {"SELECT * FROM RDB$GENERATORS WHERE RDB$SYSTEM_FLAG = 0"}},
        {"generators 1 ordered", [&] { return t.a.AbreSystemGenerators(1, "RDB$GENERATOR_NAME DESC"); },
         {"SELECT * FROM RDB$GENERATORS", "order by RDB$GENERATOR_NAME DESC"}},
        {"procedures 1", [&] { return t.a.AbreSystemProcedures(1, ""); }, {"SELECT", "*", "FROM RDB$PROCEDURES", ""}},
        {"procedures 0", [&] { return t.a.AbreSystemProcedures(0, ""); },
         {"SELECT", "*", "FROM RDB$PROCEDURES", "WHERE RDB$SYSTEM_FLAG = 0", ""}},
        {"triggers 0 ordered", [&] { return t.a.AbreSystemTriggers(0, "RDB$TRIGGER_NAME"); },
         {"SELECT", "*", "FROM RDB$TRIGGERS", "WHERE RDB$SYSTEM_FLAG = 0", "ORDER BY RDB$TRIGGER_NAME"}},
        {"indices 1", [&] { return t.a.AbreSystemIndices(1, ""); },
         {"SELECT", "RDB$INDEX_NAME,", "RDB$RELATION_NAME,", "RDB$UNIQUE_FLAG,", "RDB$INDEX_ID,", "RDB$SYSTEM_FLAG",
          "FROM RDB$INDICES", "", "ORDER BY RDB$INDICES.RDB$INDEX_NAME"}},
        {"indices 0", [&] { return t.a.AbreSystemIndices(0, "RDB$INDEX_ID"); },
         {"SELECT", "RDB$INDEX_NAME,", "RDB$RELATION_NAME,", "RDB$UNIQUE_FLAG,", "RDB$INDEX_ID,", "RDB$SYSTEM_FLAG",
          "FROM RDB$INDICES", "WHERE RDB$SYSTEM_FLAG = 0", "ORDER BY RDB$INDEX_ID"}},
        {"secondary 0", [&] { return t.a.AbreChavesEstrangeiras(0, ""); },
         {"select A.RDB$RELATION_NAME tabela1,", "A.RDB$INDEX_NAME indice1,", "C.RDB$FIELD_NAME campo1,",
          "B.RDB$INDEX_NAME RESTRICAO", "from RDB$INDICES A", "LEFT OUTER JOIN RDB$RELATION_CONSTRAINTS B",
          "ON( B.RDB$INDEX_NAME = A.RDB$INDEX_NAME )", "LEFT OUTER JOIN RDB$INDEX_SEGMENTS C",
          "ON( C.RDB$INDEX_NAME = A.RDB$INDEX_NAME )", "WHERE B.RDB$INDEX_NAME IS NULL AND A.RDB$SYSTEM_FLAG <> 1",
          "ORDER BY A.RDB$RELATION_NAME,A.RDB$INDEX_NAME"}},
        {"primary keys 1", [&] { return t.a.AbreChavesPrimarias(1, ""); },
         {"SELECT", "RDB$RELATION_CONSTRAINTS.RDB$RELATION_NAME,", "RDB$INDEX_SEGMENTS.RDB$FIELD_NAME,",
          "RDB$RELATION_CONSTRAINTS.RDB$CONSTRAINT_TYPE,", "RDB$RELATION_CONSTRAINTS.RDB$INDEX_NAME,",
          "RDB$RELATION_CONSTRAINTS.RDB$CONSTRAINT_NAME,", "RDB$INDEX_SEGMENTS.RDB$INDEX_NAME",
          "FROM RDB$RELATION_CONSTRAINTS", "LEFT OUTER JOIN RDB$INDEX_SEGMENTS",
          "ON (RDB$INDEX_SEGMENTS.RDB$INDEX_NAME = RDB$RELATION_CONSTRAINTS.RDB$INDEX_NAME)",
          "WHERE RDB$CONSTRAINT_TYPE= 'PRIMARY KEY'", "ORDER BY RDB$RELATION_CONSTRAINTS.RDB$RELATION_NAME"}},
        {"not null", [&] { return t.a.AbreRestricoesCheck(1, ""); },
         {"SELECT", "RDB$RELATION_CONSTRAINTS.RDB$RELATION_NAME,", "RDB$CHECK_CONSTRAINTS.RDB$TRIGGER_NAME,",
          "RDB$RELATION_CONSTRAINTS.RDB$CONSTRAINT_TYPE,", "RDB$RELATION_CONSTRAINTS.RDB$CONSTRAINT_NAME,",
          "RDB$CHECK_CONSTRAINTS.RDB$CONSTRAINT_NAME CHECK_NAME", "FROM RDB$RELATION_CONSTRAINTS",
          "LEFT OUTER JOIN RDB$CHECK_CONSTRAINTS",
          "ON (RDB$CHECK_CONSTRAINTS.RDB$CONSTRAINT_NAME = RDB$RELATION_CONSTRAINTS.RDB$CONSTRAINT_NAME)",
          "WHERE RDB$CONSTRAINT_TYPE= 'NOT NULL'", "ORDER BY RDB$RELATION_CONSTRAINTS.RDB$RELATION_NAME"}},
        {"relations", [&] { return t.a.AbreRelacionamentos(0, "A.RDB$INDEX_NAME"); },
         {"select", "A.RDB$RELATION_NAME tabela1,", "A.RDB$INDEX_NAME indice1,", "C.RDB$FIELD_NAME campo1,",
          "B.RDB$RELATION_NAME tabela2,", "A.RDB$FOREIGN_KEY indice2,", "D.RDB$FIELD_NAME campo2", "from RDB$INDICES A",
          "LEFT OUTER JOIN RDB$INDICES B", "ON( B.RDB$INDEX_NAME = A.RDB$FOREIGN_KEY )",
          "LEFT OUTER JOIN RDB$INDEX_SEGMENTS C", "ON( C.RDB$INDEX_NAME = A.RDB$INDEX_NAME )",
          "LEFT OUTER JOIN RDB$INDEX_SEGMENTS D", "ON( D.RDB$INDEX_NAME = A.RDB$FOREIGN_KEY )",
          "ORDER BY A.RDB$INDEX_NAME"}},
    };
    for (const auto& c : casos) {
        ui::DataSource* ds = c.abre();
        // Lists are compared, not joined text, so an empty line that is lost or added fails the
        // case.
        EXPECT_EQ(Linhas(ds), c.linhas) << c.caso;
        EXPECT_TRUE(ds->DataSet()->Active()) << c.caso;
        // Given back in each round, which the count of 0 at the end depends on.
        t.a.FechaQueryGenerico(ds);
    }
    // The primary keys' text does not change with the mode.
    ui::DataSource* zero = t.a.AbreChavesPrimarias(0, "");
    // Index 8 is the "primary keys 1" row counted from 0; a case inserted above it shifts this
    // number.
    EXPECT_EQ(Linhas(zero), casos[8].linhas);
    // Of ITENS' two key fields, one row each.
    EXPECT_EQ(t.Coluna(zero, "RDB$FIELD_NAME"), (QStringList{"NUMERO", "EMPRESA"}));
    t.a.FechaQueryGenerico(zero);

    // Generators, procedures and triggers accept 0 and 1 only. Values on both sides of that range
    // are tried, and the text must name the routine and repeat the value.
    const struct {
        std::function<void()> abre;
        const char* texto;
    } modos[] = {
        {[&] { t.a.AbreSystemGenerators(2, ""); }, "ERRO ROTINA Tdmarquivos::AbreSystemGenerators: PARAMETRO modo não previsto (2)"},
        {[&] { t.a.AbreSystemProcedures(-1, ""); }, "ERRO ROTINA Tdmarquivos::AbreSystemProcedures: PARAMETRO modo não previsto (-1)"},
        {[&] { t.a.AbreSystemTriggers(2, ""); }, "ERRO ROTINA Tdmarquivos::AbreSystemTriggers: PARAMETRO modo não previsto (2)"},
    };
    for (const auto& m : modos) {
        try {
            m.abre();
            ADD_FAILURE() << m.texto;
        } catch (const consulta::ErroConsulta& e) {
            EXPECT_EQ(e.message(), m.texto);
        }
    }
    // A refused mode leaves no pair taken.
    EXPECT_EQ(t.a.pool().Ocupados(), 0);
}

// One column of each type is read back through the field list, so a change in the type mapping
// shows at the position of that column.
TEST(QueryModule, TheFieldListGivesEveryColumnItsMemberTypeAndAccessor) {
    Modulo t;
    ui::DataSource* ds = t.a.AbreRDBCamposTab("TIPOS", "");
    const QStringList linhas = Linhas(ds);
    // Fatal on purpose: the checks below index up to 75, which needs all 76 lines.
    ASSERT_EQ(linhas.size(), 76);
    EXPECT_EQ(linhas[17], "    WHEN B.RDB$TYPE_NAME = 'TEXT'       THEN 'AnsiString'");
    EXPECT_EQ(linhas[73], " AND C.RDB$RELATION_NAME = 'TIPOS'");
    // The last line is empty here, where the order passed in is empty.
    EXPECT_EQ(linhas[75], "");
    // With no order given the rows come in the order of the CREATE TABLE.
    EXPECT_EQ(t.Coluna(ds, "NOME_CAMPO"),
              (QStringList{"I", "D", "T", "TS", "DP", "F", "N16", "N84", "N42", "V", "C", "B", "S", "BT", "BB"}));
    // By hand from the type of each column: dates and times are texts,
    // every NUMERIC an amount, BIGINT the external generator's word.
    EXPECT_EQ(t.Coluna(ds, "TIPO_VARIAVEL"),
              (QStringList{"int", "AnsiString", "AnsiString", "timestamp", "double", "float", "double", "double", "double",
                           "AnsiString", "AnsiString", "unsigned long", "int", "AnsiString", "AnsiString"}));
    EXPECT_EQ(t.Coluna(ds, "TIPO_AS"),
              (QStringList{"AsInteger", "AsString", "AsString", "AsString", "AsDouble", "AsFloat", "AsFloat", "AsFloat",
                           "AsFloat", "AsString", "AsString", "AsInteger", "AsInteger", "AsString", "AsString"}));
    // mid(9, 2) picks V and C: a VARCHAR shows its length, a CHAR(3) is plain TEXT.
    EXPECT_EQ(t.Coluna(ds, "TIPO_CAMPO").mid(9, 2), (QStringList{"VARCHAR( 20 )", "TEXT"}));
    t.a.FechaQueryGenerico(ds);

    // An order that is no column list is refused, shown with the lines and
    // raised; the pair goes back.
    try {
        t.a.AbreRDBCamposTab("TIPOS", "1; DELETE FROM TIPOS");
        ADD_FAILURE() << "no error";
    } catch (const consulta::ErroConsulta& e) {
        EXPECT_TRUE(e.message().startsWith("erro rotina dmarquivos::AbreRDBCamposTab:")) << e.message();
    }
    ASSERT_EQ(t.relatos.size(), 1u);
    EXPECT_TRUE(t.relatos[0].mensagem.startsWith("erro rotina dmarquivos::AbreRDBCamposTab:"));
    // The report carries the lines of the query, not just the message, so the user can see what
    // was refused.
    EXPECT_EQ(t.relatos[0].linhas.first(), "WITH ABCD AS");
    EXPECT_EQ(t.a.pool().Ocupados(), 0);
}

TEST(QueryModule, TheClassDescriptionFileOfATable) {
    Modulo t;
    const QString arquivo = t.pasta.file("classe_CLIENTES_CPP.txt");
    ui::DataSource* ds = t.a.AbreRDBCamposTab("CLIENTES", "");
    // Reads the rows from the open field list, so the pair may be given back only after the call.
    TextoClasseTInf(*ds->DataSet(), arquivo);
    t.a.FechaQueryGenerico(ds);
    // Seven fixed lines, then one line for each column, all ended by CR LF. The value after the
    // name follows the type: 0 for the int CODIGO, a pair of quotes for the AnsiString NOME.
    EXPECT_EQ(pranchelotest::Le(arquivo), QByteArray("NomeClasse=TInf_CLIENTES\r\n"
                                                     "CriaOperadorAtribuicao=1\r\n"
                                                     "CPP\r\n"
                                                     "CriaOperadorBool=1\r\n"
                                                     "CriaOperadorNot=1\r\n"
                                                     "CriaPassaTStringGrid=1\r\n"
                                                     "CriaPassaTDataSet=1\r\n"
                                                     "$01,public,int,CODIGO,0,0,0,0,AsInteger,\r\n"
                                                     "$01,public,AnsiString,NOME,\"\",0,0,0,AsString,\r\n"));
    EXPECT_EQ(t.dialogos.messages(), QStringList{"exportado para " + arquivo});

    // A table that does not exist gives a field list without rows. The file is written over, not
    // added to, and keeps only the seven fixed lines. The class name ends at TInf_, so it is taken
    // from the rows and not from the path, which still says CLIENTES.
    ds = t.a.AbreRDBCamposTab("NADA", "");
    TextoClasseTInf(*ds->DataSet(), arquivo);
    t.a.FechaQueryGenerico(ds);
    const QByteArray vazio = pranchelotest::Le(arquivo);
    EXPECT_EQ(vazio.count("\r\n"), 7);
    EXPECT_TRUE(vazio.startsWith("NomeClasse=TInf_\r\n"));
}

TEST(QueryModule, FieldNamesOfATableAreReadOnlyForATableOfTheDatabase) {
    Modulo t;
    QStringList lista = {"antes"};
    // An empty name is answered with a message and the caller's list stays as it was.
    t.a.ObtemCamposDaTabela("", lista);
    EXPECT_EQ(t.dialogos.messages(), QStringList{"nome da tabela vazio"});
    EXPECT_EQ(lista, QStringList{"antes"});

    // An upper-case table is found from lower-case text and a mixed-case one from its exact name.
    // A mere beginning of a name finds nothing, and the whole string counts as one name, so the
    // text after the semicolon is never run.
    const struct {
        const char* tabela;
        QStringList campos;
    } casos[] = {
        {"CLIENTES", {"CODIGO", "NOME"}},
        {"clientes", {"CODIGO", "NOME"}},
        {"Contatos", {"Nome", "FONE"}},
        {"CLIEN", {}},
        {"CLIENTES; DROP TABLE ITENS", {}},
    };
    for (const auto& c : casos) {
        // Filled again each time, so that an unknown table is seen to empty the list, unlike an
        // empty name.
        lista = QStringList{"antes"};
        t.a.ObtemCamposDaTabela(c.tabela, lista);
        EXPECT_EQ(lista, c.campos) << c.tabela;
    }
    EXPECT_EQ(t.a.pool().Ocupados(), 0);
    // Still the one message for the empty name: unknown tables are passed over in silence.
    EXPECT_EQ(t.dialogos.messages().size(), 1);
}

// Needs no database, as the function is static and works on the given lines alone.
TEST(QueryModule, QueryTextBecomesEscapedCppLines) {
    QStringList destino = {"antes"};
    // With true the lines are wrapped in the code that closes, clears and opens the query, each
    // indented by 4.
    Tdmarquivos::TextoCppConsulta({"SELECT *", "FROM T"}, 4, destino, true);
    EXPECT_EQ(destino, (QStringList{"    TIBQuery *qqq = qr;", "    qqq->Close();", "    qqq->SQL->Clear();",
                                    "    qqq->SQL->Add( \"SELECT *\" );", "    qqq->SQL->Add( \"FROM T\" );",
                                    "    qqq->Open();"}));
    // With false only the Add lines come out, and the former content of destino is replaced. An
    // indent of 0 still gives one blank, while 2 below gives two.
    Tdmarquivos::TextoCppConsulta({"SELECT *", "FROM T"}, 0, destino, false);
    EXPECT_EQ(destino, (QStringList{" st->Add( \"SELECT *\" );", " st->Add( \"FROM T\" );"}));
    // Quotes and backslashes each get a backslash before them, so the text a\b in quotes is still
    // the same string once it is compiled as C++.
    Tdmarquivos::TextoCppConsulta({"SELECT \"a\\b\""}, 2, destino, false);
    EXPECT_EQ(destino, QStringList{"  st->Add( \"SELECT \\\"a\\\\b\\\"\" );"});
    // No lines in, no lines out, and the earlier content is cleared all the same.
    Tdmarquivos::TextoCppConsulta({}, 1, destino, false);
    EXPECT_TRUE(destino.isEmpty());
}

}  // namespace
