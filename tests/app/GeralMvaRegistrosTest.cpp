/*
 * Checks record types that fill themselves from a query row, build the text of a search condition
 * or carry the lines of a label. The fixture gives each of its tests a new Firebird database,
 * where the test creates tables and rows, opens a query and hands it to a record's loader. Around
 * the loading, the tests cover NULL values, missing columns, copying and clearing with Limpa. The
 * filter is checked first as plain text and then inside a real query.
 */
#include "TestSupport.h"
#include "fb/Database.h"
#include "fb/Error.h"
#include "fb/Query.h"
#include "records/TEstrutTitMva.h"
#include "records/TFiltroItemMva1.h"
#include "records/TPaaramEtqCdDvdGener.h"
#include "records/TTabAssocNcmMva.h"

#include <gtest/gtest.h>

#include <memory>

// Google Test finds PrintTo through the namespace of its argument, so the function must sit where
// QString does. The Qt macros open that namespace when Qt was built with one and are empty
// otherwise. Failed comparisons then print readable text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

class MvaRecords : public ::testing::Test {
protected:
    void SetUp() override {
        fb::ConnectParams p;
        p.databaseName = tmp.file(QStringLiteral("t.fdb"));
        p.password = QStringLiteral("masterkey");
        db = std::make_unique<fb::Database>(p);
        db->Create();
    }
    void TearDown() override {
        if (db) db->Close();
    }
    // The commit after each statement lets an INSERT follow the CREATE TABLE it depends on.
    void Exec(const QString& sql) {
        db->ExecuteImmediate(sql);
        db->DefaultTransaction().CommitRetaining();
    }
    std::unique_ptr<fb::Query> Select(const QString& sql) {
        auto q = std::make_unique<fb::Query>(*db);
        q->setSql(sql);
        q->Open();
        return q;
    }
    testsupport::TempFolder tmp;
    std::unique_ptr<fb::Database> db;
};

}  // namespace

TEST_F(MvaRecords, StructureTitlesAreBuiltLevelByLevel) {
    Exec("CREATE TABLE VIG (CODIGO INTEGER, NORDEM INTEGER, DATA_INICIO DATE, DATA_FIM DATE, DESCRICAO VARCHAR(60))");
    Exec("CREATE TABLE GR (CODIGO INTEGER, DESCRICAO VARCHAR(60), ITEM_ANEXO1 VARCHAR(10))");
    // The NULL description here and the NULL ITEM_ANEXO1 below are deliberate cases for the
    // titles.
    Exec("INSERT INTO VIG VALUES (2, 1, '2015-01-01', '2015-12-31', NULL)");
    Exec("INSERT INTO VIG VALUES (3, 2, '2016-01-01', '2016-12-31', '  ANEXO I  ')");
    Exec("INSERT INTO GR VALUES (3, '  BEBIDAS  ', '12')");
    Exec("INSERT INTO GR VALUES (4, 'AGUA', NULL)");

    TEstrutTitMva t;
    EXPECT_FALSE(t.ok);
    auto vig = Select("SELECT * FROM VIG ORDER BY CODIGO");
    t.CarregaTituloVigencia(*vig);
    // A NULL description adds nothing but its separator stays, so the title ends in a slash and a
    // blank.
    EXPECT_EQ(t.TituloVigencia, "2 / 1 / 01/01/2015 / 31/12/2015 / ");
    vig->Next();
    t.CarregaTituloVigencia(*vig);
    EXPECT_EQ(t.TituloVigencia, "3 / 2 / 01/01/2016 / 31/12/2016 / ANEXO I");

    auto gr = Select("SELECT * FROM GR ORDER BY CODIGO");
    t.CarregaTituloGrupo(*gr);
    EXPECT_EQ(t.TituloGrupo, "3 / BEBIDAS / 12");
    gr->Next();
    // Both loaders read the same row, so the two titles must come out equal.
    t.CarregaTituloSubgrupo(*gr);
    t.CarregaTituloItem(*gr);
    EXPECT_EQ(t.TituloSubgrupo, "4 / AGUA / ");
    EXPECT_EQ(t.TituloItem, "4 / AGUA / ");
    // Each loader touched its own title only, and the flag stays as it was.
    EXPECT_EQ(t.TituloGrupo, "3 / BEBIDAS / 12");
    EXPECT_EQ(t.TituloVigencia, "3 / 2 / 01/01/2016 / 31/12/2016 / ANEXO I");
    EXPECT_FALSE(t.ok);

    t.ok = true;
    // Set by hand because none of the loaders used here fills this title, yet Limpa has to empty
    // it too.
    t.TituloNivel5 = "x";
    t.Limpa();
    EXPECT_FALSE(t.ok);
    for (const QString* s : {&t.TituloVigencia, &t.TituloGrupo, &t.TituloSubgrupo, &t.TituloItem, &t.TituloNivel5})
        EXPECT_TRUE(s->isEmpty());

    // ITEM_ANEXO1 is absent from this query. An absent column raises an error, while a NULL in a
    // present one is accepted.
    auto semColuna = Select("SELECT CODIGO, DESCRICAO FROM GR");
    EXPECT_THROW(t.CarregaTituloGrupo(*semColuna), fb::Error);
}

TEST_F(MvaRecords, AssociationRowLoadsKeepsItsFilterAndDumps) {
    Exec("CREATE TABLE ASSOC (CODIGO INTEGER, NCM VARCHAR(10), EMIT_UF CHAR(2), ALIQCRED_ADMITIDA NUMERIC(8,4), "
         "ANO VARCHAR(4), CFOP VARCHAR(4), CST VARCHAR(3), COD_MVA VARCHAR(20), QUANT INTEGER, CONTROLE INTEGER, "
         "PASSOU INTEGER, NOVO_PASSOU INTEGER)");
    Exec("INSERT INTO ASSOC VALUES (7, '22021000', 'SP', 17.5, '2015', '2102', '010', '3.1', 4, 9, 1, 5)");
    // Leaves the other columns NULL, to show later that a second load replaces the values of the
    // first.
    Exec("INSERT INTO ASSOC (CODIGO) VALUES (8)");

    TTabAssocNcmMva r;
    EXPECT_TRUE(!r);
    QStringList linhas{"antes"};
    // A record with nothing loaded answers false but still empties the list it was given.
    EXPECT_FALSE(r.Descreve(linhas));
    EXPECT_TRUE(linhas.isEmpty());

    r.FILTRO_IN = "( 1, 2 )";
    // The record holds 3 and the table row holds 5, so the 0 found after loading shows that the
    // field is reset and not read.
    r.NOVO_PASSOU = 3;
    auto q = Select("SELECT * FROM ASSOC ORDER BY CODIGO");
    EXPECT_TRUE(r.CarregaDados(*q));
    EXPECT_TRUE(r.Ok());
    EXPECT_EQ(r.CODIGO, 7);
    EXPECT_EQ(r.NCM, "22021000");
    EXPECT_DOUBLE_EQ(r.ALIQCRED_ADMITIDA, 17.5);
    EXPECT_EQ(r.COD_MVA, "3.1");
    EXPECT_EQ(r.QUANT, 4);
    EXPECT_EQ(r.CONTROLE, 9);
    EXPECT_EQ(r.PASSOU, 1);
    EXPECT_EQ(r.NOVO_PASSOU, 0);       // not read from the row
    EXPECT_EQ(r.FILTRO_IN, "( 1, 2 )");  // the caller's, untouched

    ASSERT_TRUE(r.Descreve(&linhas));
    // The dump gives the rate without its fraction, 17 for 17.5, while the record keeps 17.5. The
    // filter line is written without a colon.
    EXPECT_EQ(linhas, QStringList({"CODIGO: 7", "NCM: 22021000", "EMIT_UF: SP", "ALIQCRED_ADMITIDA: 17", "ANO: 2015",
                                   "CFOP: 2102", "CST: 010", "COD_MVA: 3.1", "QUANT: 4", "CONTROLE: 9",
                                   "FILTRO IN( 1, 2 )", "PASSOU: 1", "NOVO_PASSOU: 0"}));
    // The last line ends with a line break too, not just the ones between lines.
    EXPECT_EQ(r.TextoDados(), linhas.join("\r\n") + "\r\n");

    // The copy constructor and the assignment both carry the filter and the loaded state. Clearing
    // outra must then leave copia as it was.
    TTabAssocNcmMva copia(r);
    copia.NOVO_PASSOU = 2;
    TTabAssocNcmMva outra;
    outra = copia;
    EXPECT_TRUE(outra.Ok());
    EXPECT_EQ(outra.FILTRO_IN, "( 1, 2 )");
    EXPECT_EQ(outra.NOVO_PASSOU, 2);
    outra.Limpa();
    EXPECT_FALSE(outra.Ok());
    EXPECT_EQ(copia.CODIGO, 7);
    EXPECT_TRUE(copia.Ok());

    q->Next();
    // Loads over row 7 without a Limpa in between. NULL texts become empty and NULL numbers become
    // 0, so nothing of the earlier row remains.
    r.CarregaDados(q.get());
    EXPECT_EQ(r.CODIGO, 8);
    EXPECT_EQ(r.NCM, "");
    EXPECT_EQ(r.ALIQCRED_ADMITIDA, 0.0);
    EXPECT_EQ(r.QUANT, 0);

    auto falta = Select("SELECT CODIGO, NCM FROM ASSOC");
    EXPECT_THROW(r.CarregaDados(*falta), fb::Error);
}

TEST(MvaItemFilter, ColumnBecomesItsExpressionInALikeCondition) {
    // Four names map to DESCRICAO under the aliases A to D, and CODIGO_ITEM maps to A.CODIGO.
    // Other names pass through unchanged, and case matters: GRUPO becomes C.DESCRICAO but grupo
    // stays grupo.
    struct {
        const char* coluna;
        const char* expressao;
    } casos[] = {{"ITEM", "A.DESCRICAO"},   {"SUB_GRUPO", "B.DESCRICAO"}, {"GRUPO", "C.DESCRICAO"},
                 {"VIGENCIA", "D.DESCRICAO"}, {"CODIGO_ITEM", "A.CODIGO"},   {"NCM", "NCM"},
                 {"grupo", "grupo"}};
    for (auto& c : casos) {
        TFiltroItemMva1 f;
        f.Coluna = c.coluna;
        f.Texto = "AGUA";
        EXPECT_EQ(f.TextoFiltroItemMva(), QStringLiteral("UPPER( %1 ) LIKE '%AGUA%'").arg(c.expressao)) << c.coluna;
        EXPECT_EQ(f.Expressao, c.expressao);
        EXPECT_EQ(f.TextoFiltroItemMva2(), f.TextoFiltroItemMva());
    }
    TFiltroItemMva1 f;
    f.Texto = "AGUA";
    // With no column chosen the result is an empty text, so a caller must not put WHERE in front
    // of it without checking.
    EXPECT_EQ(f.TextoFiltroItemMva(), "");
    f.Coluna = "ITEM";
    // The apostrophe has to be doubled, or it would end the SQL literal early.
    f.Texto = "D'AGUA";
    EXPECT_EQ(f.TextoFiltroItemMva(), "UPPER( A.DESCRICAO ) LIKE '%D''AGUA%'");
    f.Limpa();
    EXPECT_TRUE(f.Coluna.isEmpty() && f.Expressao.isEmpty() && f.Texto.isEmpty() && !f.ok);
}

TEST_F(MvaRecords, ItemFilterRunsAgainstTheGridQuery) {
    Exec("CREATE TABLE IT (CODIGO INTEGER, DESCRICAO VARCHAR(40))");
    // Stored in mixed case, so the filter in capitals matches it only through the UPPER around the
    // column.
    Exec("INSERT INTO IT VALUES (1, 'Caixa d''agua')");
    Exec("INSERT INTO IT VALUES (2, 'Cerveja')");
    TFiltroItemMva1 f;
    f.Coluna = "ITEM";
    f.Texto = "D'AGUA";
    // The alias A is required, because ITEM turns into A.DESCRICAO.
    auto q = Select("SELECT A.CODIGO FROM IT A WHERE " + f.TextoFiltroItemMva());
    ASSERT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->FieldByName("CODIGO").AsInteger(), 1);
}

TEST(CdDvdLabelParameters, CopyCarriesTheFourLines) {
    TPaaramEtqCdDvdGener p;
    EXPECT_FALSE(p.ok);
    p.OrgaoSetor = QString::fromUtf8("SEFAZ / GEFIS");
    p.Linha1 = "AUDITORIA";
    p.Linha2 = "EMPRESA X";
    p.Linha3 = "2015";
    const TPaaramEtqCdDvdGener c(p);
    EXPECT_EQ(c.OrgaoSetor, p.OrgaoSetor);
    EXPECT_EQ(QStringList({c.Linha1, c.Linha2, c.Linha3}), QStringList({"AUDITORIA", "EMPRESA X", "2015"}));
    TPaaramEtqCdDvdGener d;
    d.Copia(p);
    EXPECT_EQ(d.Linha3, "2015");
    d.Limpa();
    EXPECT_TRUE(d.OrgaoSetor.isEmpty() && d.Linha1.isEmpty() && d.Linha2.isEmpty() && d.Linha3.isEmpty());
    // Clearing the copy must not reach the record it was copied from.
    EXPECT_EQ(p.Linha1, "AUDITORIA");
}
