// The comparisons of the two kinds of anticipation on a real audit database
// with both procedures installed: each item's situation column as the
// procedures classify it, and the partial and total amounts to collect per
// product and per note, worked out by hand to the cent.

#include "AuditoriaTeste.h"

#include "db/audit/RegistroObjetosAud.h"
#include "common/RotinasConsulta.h"

#include <QFile>

namespace {

class ComparaAntec : public Auditoria {
protected:
    void SetUp() override {
        Auditoria::SetUp();
        servico.Estab.CODIGO = QStringLiteral("1");
        PreencheDadosAntecTotal();
        Sql(CmdSqlAntecTotal.TextoComando());
        PreencheDadosAntecParcial();
        Sql(CmdSqlAntecParcial.TextoComando());
        Sql("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME, CNPJ, END_UF) VALUES (10, 1, 'FORNECEDOR SP', 55, 'SP')");
        Sql("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME, END_UF) VALUES (11, 2, 'FORNECEDOR LOCAL', 'qz')");
        Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, DATAEMISSAO, DATAENT_CONFIRM, NUMERO) VALUES (100, 1, 10, '2024-03-10', '2024-03-12', 4711)");
        Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, DATAEMISSAO, DATAENT_CONFIRM, NUMERO) VALUES (101, 1, 10, '2024-04-10', '2024-04-12', 4712)");
        Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, DATAEMISSAO, DATAENT_CONFIRM, NUMERO) VALUES (102, 1, 11, '2024-04-10', '2024-04-12', 9)");
        Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE) VALUES (1, 'CAFE', 'KG')");
        Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE) VALUES (2, 'ACUCAR', 'KG')");
        Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE) VALUES (3, 'RACAO', 'SC')");
        // A taxation row with an MVA code (17.5 %) and 18 %.
        Sql("INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (502, 1, 'RACOES', 17.5)");
        Sql("INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, ALIQUOTA, COD_MVA) VALUES (1, 3, 18, 502)");
        // 1: partial, 1000 x 18 % = 180 less the admitted 70: 110.
        Item(1, 100, 1, "0, 1000, 18, 70, NULL, NULL, NULL, NULL, NULL");
        // 2: total, MVA 40 %: 140 x 18 % = 25.20 less 7: 18.20.
        Item(2, 100, 1, "0, 100, 18, 7, 40, NULL, NULL, NULL, NULL");
        // 3: partial, 180 less a credit of 200: due -20, nothing to collect.
        Item(3, 100, 2, "0, 1000, 18, 200, NULL, NULL, NULL, NULL, NULL");
        // 4: partial, 500 x 18 % = 90 less 20 = 70, half of it reduced: 35.
        Item(4, 101, 2, "0, 500, 18, 20, NULL, NULL, NULL, NULL, 50");
        // 5: total through its taxation row: 200 x 117.5 % = 235 x 18 % = 42.30.
        Item(5, 101, 3, "1, 200, 0, 0, NULL, NULL, NULL, NULL, NULL");
        // 6: paid at source (and marked, and with an MVA); 7: marked not to
        // anticipate; 8: from the home state.
        Item(6, 101, 1, "0, 60, 18, 0, 40, 'S', 's', NULL, NULL");
        Item(7, 101, 1, "0, 30, 18, 0, NULL, 'S', NULL, NULL, NULL");
        Item(8, 102, 1, "0, 999, 18, 0, NULL, NULL, NULL, NULL, NULL");
        // 9: partial with every charge: its value 100 + 10.50 + 5 - 20 + 3 + 2
        // = 100.50 leaves the IPI out; the procedure's total 150.50 holds it:
        // x 18 % = 27.09.
        Sql("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, CODPRODSERV, EMIT_CNPJ_CPF, COD_PROD_TRIB, VALORPRODUTO, VFRETE, "
            "VSEG, VDESC_ITEM, VACRES_ITEM, VOUTRO, IPI, ANT_ALIQ_ITEM, VLRCRED_ADMITIDO) "
            "VALUES (9, 101, 2, 1, 0, 100, 10.5, 5, 20, 3, 2, 50, 18, 0)");
    }
    void Item(int codigo, int nota, int produto, const char* valores) {
        Sql(QStringLiteral("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, CODPRODSERV, EMIT_CNPJ_CPF, COD_PROD_TRIB, VALORPRODUTO, "
                           "ANT_ALIQ_ITEM, VLRCRED_ADMITIDO, MVA, NAO_ANTECIPAR, ST_PAGO_NA_FONTE, COD_MVA, ANT_PRED_VLRDEV) "
                           "VALUES (%1, %2, %3, 1, %4)")
                .arg(codigo)
                .arg(nota)
                .arg(produto)
                .arg(QLatin1String(valores)));
    }
};

TEST_F(ComparaAntec, EachItemsValueStandsInTheColumnOfItsSituation) {
    // CODIGO|ANTECIP_FONTE|NAO_ANTECIPAR|ANTEC_TOTAL|ANTEC_PARCIAL
    EXPECT_EQ(Le(dm.AlternativaAntecipaPorItem(QString()), {"CODIGO", "ANTECIP_FONTE", "NAO_ANTECIPAR", "ANTEC_TOTAL", "ANTEC_PARCIAL"}),
              (QStringList{"1||||1000", "2|||100|", "3||||1000", "4||||500", "5|||200|", "6|60|||", "7||30||",
                           "9||||100,5"}));
    // The items of each column are exactly those the procedures take.
    EXPECT_EQ(Le(dm.AbreComandoSqlGenerico({QStringLiteral("SELECT V_CODIGO FROM CAL_ANTEC_TOTAL( 1, 1 ) ORDER BY V_CODIGO")}),
                 {"V_CODIGO"}),
              (QStringList{"2", "5"}));
    EXPECT_EQ(Le(dm.AbreComandoSqlGenerico({QStringLiteral("SELECT V_CODIGO FROM CAL_ANTEC_PARCIAL( 1, 1, 2 ) ORDER BY V_CODIGO")}),
                 {"V_CODIGO"}),
              (QStringList{"1", "3", "4", "9"}));
    EXPECT_TRUE(relatos.empty());
}

TEST_F(ComparaAntec, PartialAndTotalAmountsToCollectPerProductAndPerNote) {
    EXPECT_EQ(Le(dm.CsConfereAntItens(QString()), {"V_CODPRODSERV", "PARCIAL", "TOTAL", "DESCRICAO", "VALOR_PRODUTO", "COD_NOTA", "COD_ITEM"}),
              (QStringList{"1|110|18,2|CAFE|1100|100|2", "2|62,09|0|ACUCAR|1600|101|9", "3|0|42,3|RACAO|200|101|5"}));
    EXPECT_EQ(Le(dm.CsConfereAntItens(QStringLiteral("TOTAL DESC")), {"V_CODPRODSERV"}), (QStringList{"3", "1", "2"}));
    EXPECT_EQ(Le(dm.CsConfereAntNotas(QString()), {"CODIGO_NOTA", "PARCIAL", "TOTAL", "VALOR_PRODUTO", "NUMERO", "NOME", "END_UF"}),
              (QStringList{"100|110|18,2|2100|4711|FORNECEDOR SP|SP", "101|62,09|42,3|800|4712|FORNECEDOR SP|SP"}));
    EXPECT_TRUE(QFile::exists(consulta::PastaDe(consulta::Pasta::Tmp) + QStringLiteral("/CsConfereAntNotas.txt")));
    EXPECT_TRUE(relatos.empty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

}  // namespace
