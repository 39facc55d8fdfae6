// Item groupings of the audit query module on a new audit database filled by
// each test.

#include "AuditoriaTeste.h"

namespace {

// Entry items (code, note, product, CFOP, CST, quantity, value):
//   1  note 1  product 5  1102  000  2   20
//   2  note 1  product 5  1102  060  1   10
//   3  note 2  product 5  2102  000  4   40
//   4  note 2  none       2102  000  1    5
//   5  note 9  product 6  1403  060  3   30   (note 9 does not exist; product 6 is not registered)
// Note 1 from supplier 1 (ALFA), note 2 from supplier 7 (not registered).
class Itens : public Auditoria {
protected:
    void SetUp() override {
        Auditoria::SetUp();
        Sql("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME, CNPJ) VALUES (1, 1, 'ALFA', 111)");
        Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, REMETENTE, NUMERO) VALUES (1, 1, 501)");
        Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, REMETENTE, NUMERO) VALUES (2, 7, 502)");
        Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE) VALUES (5, 'ARROZ', 'KG')");
        const char* itens[] = {"1, 1, 5, '1102', '000', 2, 20", "2, 1, 5, '1102', '060', 1, 10",
                               "3, 2, 5, '2102', '000', 4, 40", "4, 2, NULL, '2102', '000', 1, 5",
                               "5, 9, 6, '1403', '060', 3, 30"};
        for (const char* i : itens)
            Sql(QStringLiteral("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, CODPRODSERV, CFOP, CST, QUANTIDADE, "
                               "VALORPRODUTO, COD_PROD_TRIB, EMIT_CNPJ_CPF) VALUES (%1, 1, 1)")
                    .arg(QLatin1String(i)));
        const char* saidas[] = {"1, '5102', '000', 100", "2, '5102', '060', 50", "3, '5405', '060', 7"};
        for (const char* s : saidas)
            Sql(QStringLiteral("INSERT INTO AUD_SAI001_ITENS (CODIGO, CFOP, CST, VALORPRODUTO, CODIGONOTA, "
                               "COD_PROD_TRIB) VALUES (%1, 1, 1)")
                    .arg(QLatin1String(s)));
    }
    // The sum of a value column over the rows.
    double Soma(ui::DataSource* ds, const QString& campo) {
        double s = 0;
        for (const QString& v : Le(ds, {campo})) s += QString(v).replace(',', '.').toDouble();
        return s;
    }
};

TEST_F(Itens, EveryEntryItemWithItsNoteAndSupplier) {
    EXPECT_EQ(Le(dm.Aud_ItensEntTodos("CODIGONOTA, CST, VALORPRODUTO"), {"CODIGONOTA", "CFOP", "NUMERO", "NOME", "CNPJ"}),
              (QStringList{"1|1102|501|ALFA|111", "1|1102|501|ALFA|111", "2|2102|502||", "2|2102|502||",
                           "9|1403|||"}));
    EXPECT_EQ(Le(dm.Aud_ItensEntTodos(QString()), {"CFOP", "CST"}),
              (QStringList{"1102|000", "1102|060", "1403|060", "2102|000", "2102|000"}));
}

TEST_F(Itens, ProductsGroupTheirItems) {
    // Product 5: three items on two notes; the items without a product form
    // one row; product 6 has no register row.
    EXPECT_EQ(Le(dm.Aud_ItensEntAgrupados(QString()),
                 {"CODPRODSERV", "DESCRICAO", "UNIDADE", "TOT_QUANT", "TOT_VALOR", "QTE_NOTAS"}),
              (QStringList{"|||1|5|1", "5|ARROZ|KG|7|70|3", "6|||3|30|1"}));
    EXPECT_EQ(Le(dm.Aud_ItensEntAgruDet("5", "CODIGONOTA, CST"), {"CODIGONOTA", "CST", "DESCRICAO", "UNIDADE", "NOME"}),
              (QStringList{"1|000|ARROZ|KG|ALFA", "1|060|ARROZ|KG|ALFA", "2|000|ARROZ|KG|"}));
    // The row without a product has no code to drill into.
    for (const char* codigo : {"", "5 OR 1=1"})
        EXPECT_TRUE(Erro([&] { dm.Aud_ItensEntAgruDet(QLatin1String(codigo), QString()); })
                        .startsWith("ERRO Tdmarquivos::Aud_ItensEntAgruDet\n"))
            << codigo;
    EXPECT_TRUE(relatos.empty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Itens, ValueTotalsPerCfopAndCst) {
    EXPECT_EQ(Le(dm.Aud_ItensEntAgrupCfop(QString()), {"CFOP", "TOT_PROD"}),
              (QStringList{"1102|30", "1403|30", "2102|45"}));
    EXPECT_EQ(Le(dm.Aud_ItensEntAgrupCst(QString()), {"CST", "TOT_PROD"}), (QStringList{"000|65", "060|40"}));
    EXPECT_EQ(Le(dm.Aud_ItensEntAgrupCfopCst("TOT_PROD DESC, CFOP"), {"CFOP", "CST", "TOT_PROD"}),
              (QStringList{"2102|000|45", "1403|060|30", "1102|000|20", "1102|060|10"}));
    EXPECT_EQ(Le(dm.Aud_ItensSaiAgrupCfop(QString()), {"CFOP", "TOT_PROD"}), (QStringList{"5102|150", "5405|7"}));
    EXPECT_EQ(Le(dm.Aud_ItensSaiAgrupCst(QString()), {"CST", "TOT_PROD"}), (QStringList{"000|100", "060|57"}));
    EXPECT_EQ(Le(dm.Aud_ItensSaiAgrupCfopCst(QString()), {"CFOP", "CST", "TOT_PROD"}),
              (QStringList{"5102|000|100", "5102|060|50", "5405|060|7"}));
    // Every entry total adds up to the value grouped by product.
    const double porProduto = Soma(dm.Aud_ItensEntAgrupados(QString()), "TOT_VALOR");
    EXPECT_EQ(porProduto, 105.0);
    EXPECT_EQ(Soma(dm.Aud_ItensEntAgrupCfop(QString()), "TOT_PROD"), porProduto);
    EXPECT_EQ(Soma(dm.Aud_ItensEntAgrupCst(QString()), "TOT_PROD"), porProduto);
    EXPECT_EQ(Soma(dm.Aud_ItensEntAgrupCfopCst(QString()), "TOT_PROD"), porProduto);
}

TEST_F(Itens, WithoutItemsEveryListIsEmpty) {
    Sql("DELETE FROM AUD_ENT001_ITENS");
    Sql("DELETE FROM AUD_SAI001_ITENS");
    EXPECT_TRUE(Le(dm.Aud_ItensEntTodos(QString()), {"CFOP"}).isEmpty());
    EXPECT_TRUE(Le(dm.Aud_ItensEntAgrupados(QString()), {"CODPRODSERV"}).isEmpty());
    EXPECT_TRUE(Le(dm.Aud_ItensEntAgruDet("5", QString()), {"CFOP"}).isEmpty());
    EXPECT_TRUE(Le(dm.Aud_ItensEntAgrupCfopCst(QString()), {"CFOP"}).isEmpty());
    EXPECT_TRUE(Le(dm.Aud_ItensSaiAgrupCfopCst(QString()), {"CFOP"}).isEmpty());
}

}  // namespace
