// Saved grid column layouts: read from a grid, stored, applied back.

#include "TestSupport.h"

#include "fb/Database.h"
#include "fb/Query.h"
#include "records/TListaColGrid.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"

#include <gtest/gtest.h>

#include <QTableWidget>

namespace {

// Joins a grid to a real query on a one-row table and adds the two tables that keep layouts. The
// members form a chain, database to query to data source to grid, which SetUp builds in that order
// and TearDown takes apart from the grid end.
class GridLayout : public ::testing::Test {
protected:
    void SetUp() override {
        fb::ConnectParams p;
        p.databaseName = tmp.file("apl.fdb");
        p.password = "masterkey";
        db = std::make_unique<fb::Database>(p);
        db->Create();
        db->ExecuteImmediate("CREATE TABLE PROD (CODIGO INTEGER, DESCRICAO VARCHAR(60), VALOR NUMERIC(16,2), OBS VARCHAR(20))");
        db->ExecuteImmediate(
            "CREATE TABLE AA005_CONFIG_GRID (CODIGO INTEGER NOT NULL PRIMARY KEY, NOME_DBGRID VARCHAR(30), "
            "DESCRICAO VARCHAR(600), DATA DATE, HORA TIME, CONTROLE INTEGER)");
        db->ExecuteImmediate(
            "CREATE TABLE AA006_CFG_GRID_DT (CODIGO INTEGER NOT NULL PRIMARY KEY, COD_GRID INTEGER NOT NULL, "
            "QRY_POSICAO INTEGER NOT NULL, QRY_NOME_CPO VARCHAR(60) NOT NULL, USU_POSICAO INTEGER, USU_TITULO "
            "VARCHAR(100), USU_LARGURA INTEGER, USU_ALINHAMENTO INTEGER, USU_COR INTEGER, USU_FORMATACAO VARCHAR(100), "
            "USU_VISIVEL INTEGER, CONTROLE INTEGER)");
        // The tables must be committed before rows are inserted into them, and the row is
        // committed in turn before the query opens.
        db->DefaultTransaction().CommitRetaining();
        db->ExecuteImmediate("INSERT INTO PROD VALUES (1, 'PARAFUSO', 12.50, 'x')");
        db->DefaultTransaction().CommitRetaining();
        q = std::make_unique<fb::Query>(*db);
        q->setSql("SELECT * FROM PROD");
        q->Open();
        ds = std::make_unique<ui::DataSource>(q.get());
        // The object name is the key under which a layout is stored and looked up again, so it
        // must equal the name used in the SELECT of the saving test.
        grade.setObjectName("DBGrid1");
        grade.setDataSource(ds.get());
    }
    void TearDown() override {
        // The grid lets go of its source first, then the query ends, and the connection is closed
        // last.
        grade.setDataSource(nullptr);
        q.reset();
        db->Close();
    }

    // The user's layout: description centred, value right-aligned, code hidden.
    void personaliza() {
        // Drops the present columns, so the layout consists of just the three added below, in an
        // order that differs from the query's.
        grade.ClearColumns();
        ui::GridColumn d = grade.AddColumn("DESCRICAO");
        d.setTitle("Descrição");
        d.setWidth(250);
        d.setAlignment(Qt::AlignHCenter);
        ui::GridColumn v = grade.AddColumn("VALOR");
        v.setTitle("Valor (R$)");
        v.setWidth(90);
        v.setAlignment(Qt::AlignRight);
        ui::GridColumn c = grade.AddColumn("CODIGO");
        c.setWidth(40);
        // A hidden column keeps its place and still counts: the grid has three columns here, two
        // of them visible.
        c.setVisible(false);
    }

    // A snapshot of one column, so whole layouts can be compared with a single equality test,
    // order included.
    struct Coluna {
        QString campo, titulo;
        int largura;
        Qt::Alignment alinhamento;
        bool visivel;
        bool operator==(const Coluna&) const = default;
    };
    static std::vector<Coluna> colunas(ui::DBGrid& g) {
        std::vector<Coluna> r;
        for (int i = 0; i < g.ColumnCount(); ++i) {
            ui::GridColumn c = g.Column(i);
            // Only the horizontal bits are kept; a vertical flag on the alignment would otherwise
            // make equal layouts look different.
            r.push_back({c.FieldName(), c.Title(), c.Width(), c.Alignment() & Qt::AlignHorizontal_Mask, c.Visible()});
        }
        return r;
    }

    // Declared first and so destroyed last: the folder outlives the database file's connection.
    testsupport::TempFolder tmp;
    std::unique_ptr<fb::Database> db;
    std::unique_ptr<fb::Query> q;
    std::unique_ptr<ui::DataSource> ds;
    ui::DBGrid grade;
};

}  // namespace

TEST_F(GridLayout, ReadsTheColumnsOfAGrid) {
    personaliza();
    TListaColGrid lista;
    // A leftover entry, put in on purpose. The count of 3 after reading shows that LeColunasGrid
    // empties the list instead of appending to it, which would give 4.
    lista.Adiciona(TInfColDbGrid());
    ASSERT_TRUE(lista.LeColunasGrid(&grade));
    EXPECT_TRUE(lista.ok);
    ASSERT_EQ(lista.Quantidade(), 3);
    const TInfColDbGrid& d = lista.Item(0);
    EXPECT_EQ(d.QRY_NOME_CPO, "DESCRICAO");
    EXPECT_EQ(d.USU_TITULO, "Descrição");
    EXPECT_EQ(d.USU_LARGURA, 250);
    // Alignment is stored as a number: 2 for centred, and 1 for right-aligned as checked on the
    // next item.
    EXPECT_EQ(d.USU_ALINHAMENTO, 2);
    EXPECT_EQ(d.USU_VISIVEL, 1);
    // The grid does not supply the position in the query, so the field keeps its starting value of
    // -1.
    EXPECT_EQ(d.QRY_POSICAO, -1);
    EXPECT_EQ(lista.Item(1).USU_ALINHAMENTO, 1);
    EXPECT_EQ(lista.Item(2).USU_VISIVEL, 0);
    // The search by field name is case-sensitive and reports a miss with a null pointer, so
    // callers must test the result.
    EXPECT_EQ(lista.PorNomeCampo("valor"), nullptr);
    ASSERT_NE(lista.PorNomeCampo("VALOR"), nullptr);
    EXPECT_EQ(lista.PorNomeCampo("VALOR")->USU_TITULO, "Valor (R$)");
    try {
        // Unlike the search by name, access by index throws when out of range, and the message
        // gives both the index and the count.
        lista.Item(5);
        FAIL() << "no exception";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "indice de elemento (5) fora do limite 3");
    }

    QTableWidget tabela;
    lista.MostraNaGrade(&tabela);
    // One heading row plus three records; the columns are the record's twelve fields. Row 3 is
    // therefore the third record, CODIGO, and its column 10 holds the visible flag, 0.
    EXPECT_EQ(tabela.rowCount(), 4);
    EXPECT_EQ(tabela.columnCount(), 12);
    EXPECT_EQ(tabela.item(0, 3)->text(), "QRY_NOME_CPO");
    EXPECT_EQ(tabela.item(3, 3)->text(), "CODIGO");
    EXPECT_EQ(tabela.item(3, 10)->text(), "0");

    TInfColDbGrid limpo;
    // A single record is shown turned on its side: one row per field, with the value in column 1.
    // The same table is reused, so its previous size must be replaced. A fresh record shows -1 in
    // rows 2 and 10 but 0 in row 6.
    limpo.MostraNaGrade(&tabela);
    EXPECT_EQ(tabela.rowCount(), 12);
    EXPECT_EQ(tabela.item(2, 1)->text(), "-1");
    EXPECT_EQ(tabela.item(10, 1)->text(), "-1");
    EXPECT_EQ(tabela.item(6, 1)->text(), "0");

    ui::DBGrid semColunas;
    TListaColGrid vazia;
    // A grid without columns counts as read successfully; the list is merely empty and later shows
    // its heading row alone.
    EXPECT_TRUE(vazia.LeColunasGrid(&semColunas));
    EXPECT_EQ(vazia.Quantidade(), 0);
    vazia.MostraNaGrade(&tabela);
    EXPECT_EQ(tabela.rowCount(), 1);
}

TEST_F(GridLayout, SavedLayoutIsAppliedAndTheOriginalRestored) {
    // No columns were defined yet, so the grid shows one for each of the query's four fields. This
    // state is recorded before personaliza replaces it.
    ASSERT_EQ(grade.ColumnCount(), 4);
    TListaColGrid original;
    original.LeColunasGrid(&grade);
    const auto antes = colunas(grade);

    personaliza();
    const auto personalizado = colunas(grade);
    TListaColGrid layout;
    layout.LeColunasGrid(&grade);

    // Stored as the active layout of the grid, and read back as the program
    // reads an active layout: its visible rows.
    fb::Query ins(*db);
    ins.setSql("INSERT INTO AA005_CONFIG_GRID (CODIGO, NOME_DBGRID, DESCRICAO, CONTROLE) VALUES (1, :N, 'meu', 1)");
    ins.ParamByName("N").setAsString(grade.objectName());
    ins.ExecSQL();
    // :P appears twice and fills both the query position and the user position with one value.
    ins.setSql("INSERT INTO AA006_CFG_GRID_DT (CODIGO, COD_GRID, QRY_POSICAO, QRY_NOME_CPO, USU_POSICAO, USU_TITULO, "
               "USU_LARGURA, USU_ALINHAMENTO, USU_COR, USU_FORMATACAO, USU_VISIVEL, CONTROLE) VALUES (:C, 1, :P, :N, "
               ":P, :T, :L, :A, :COR, :F, :V, 0)");
    for (int i = 0; i < layout.Quantidade(); ++i) {
        const TInfColDbGrid& r = layout.Item(i);
        ins.ParamByName("C").setAsInteger(i + 1);
        // The loop index supplies the position, since the records read from the grid carry none.
        // It also drives the ordering when the layout is read back.
        ins.ParamByName("P").setAsInteger(i);
        ins.ParamByName("N").setAsString(r.QRY_NOME_CPO);
        ins.ParamByName("T").setAsString(r.USU_TITULO);
        ins.ParamByName("L").setAsInteger(r.USU_LARGURA);
        ins.ParamByName("A").setAsInteger(r.USU_ALINHAMENTO);
        ins.ParamByName("COR").setAsInteger(r.USU_COR);
        ins.ParamByName("F").setAsString(r.USU_FORMATACAO);
        ins.ParamByName("V").setAsInteger(r.USU_VISIVEL);
        ins.ExecSQL();
    }
    db->DefaultTransaction().CommitRetaining();

    fb::Query sel(*db);
    // The hidden CODIGO row is left out by the visible test, leaving DESCRICAO and VALOR at
    // positions 0 and 1. Both tables have columns such as CODIGO and DESCRICAO, so the loop below
    // reads only names that exist in the detail table alone.
    sel.setSql("SELECT A.*, B.* FROM AA006_CFG_GRID_DT A LEFT OUTER JOIN AA005_CONFIG_GRID B ON (B.CODIGO = "
               "A.COD_GRID) WHERE B.NOME_DBGRID = :N AND A.USU_VISIVEL <> 0 AND B.CONTROLE = 1 ORDER BY A.USU_POSICAO");
    sel.ParamByName("N").setAsString("DBGrid1");
    sel.Open();
    TListaColGrid ativo;
    for (sel.First(); !sel.Eof(); sel.Next()) {
        TInfColDbGrid r;
        r.QRY_NOME_CPO = sel.FieldByName("QRY_NOME_CPO").AsString();
        r.USU_TITULO = sel.FieldByName("USU_TITULO").AsString();
        r.USU_LARGURA = sel.FieldByName("USU_LARGURA").AsInteger();
        r.USU_ALINHAMENTO = sel.FieldByName("USU_ALINHAMENTO").AsInteger();
        r.USU_VISIVEL = sel.FieldByName("USU_VISIVEL").AsInteger();
        ativo.Adiciona(r);
    }
    sel.Close();

    // Back to the original columns, then the active layout applied.
    EXPECT_TRUE(original.AplicaNaGrade(&grade));
    EXPECT_EQ(colunas(grade), antes);
    EXPECT_TRUE(ativo.AplicaNaGrade(&grade));
    // Applying a layout replaces the columns: query fields that the layout does not name disappear
    // from the grid instead of staying at its end.
    ASSERT_EQ(grade.ColumnCount(), 2) << "only the layout's visible columns";
    EXPECT_EQ(colunas(grade), (std::vector<Coluna>{personalizado[0], personalizado[1]}));

    // The whole layout (hidden column included) restores the user's grid; an
    // empty one leaves the grid alone.
    EXPECT_TRUE(layout.AplicaNaGrade(&grade));
    EXPECT_EQ(colunas(grade), personalizado);
    // An empty list reports false and changes nothing; clearing the grid first would leave the
    // user without columns.
    EXPECT_FALSE(TListaColGrid().AplicaNaGrade(&grade));
    EXPECT_EQ(colunas(grade), personalizado);
    // The grid still shows the query's values.
    EXPECT_EQ(grade.model()->data(grade.model()->index(0, 1)).toString(), "12,5");
}
