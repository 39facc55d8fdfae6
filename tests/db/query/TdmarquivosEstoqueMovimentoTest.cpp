// The stock lines behind the surveys through the audit query module, on the
// stock fixture: the lines of the sub-subgroup totals (which add up to their
// rows), the movement of products in a period, the previous balance of the
// year, the movement sheet of one product and the inventory lines.

#include "EstoqueTeste.h"
#include "common/RotinasConsulta.h"

#include <QRegularExpression>

#include <algorithm>
#include <map>

namespace {

QStringList Ordenadas(QStringList l) {
    std::sort(l.begin(), l.end());
    return l;
}

const QStringList kDet = {"DATA",    "TIPOMOV", "CODPRODSERV",     "DESCRICAO", "QTE_INI",      "QTE_ENT",
                          "QTE_SAI", "QTE_FIM", "VLR_INI",         "VLR_ENT",   "VLR_CUSTO_SAI", "VLR_FATURAMENTO",
                          "VLR_FIM", "COD_SUBGRUPO", "CODESTAB",   "CODIGO",    "CODIGONOTA"};

const QStringList kMov = {"CODPRODSERV", "DATA",      "QTE_INICIAL",  "QTE_SDOANT",   "QTE_ENTRADAS",
                          "QTE_SAIDAS",  "QTE_SALDO", "QTE_FINAL",    "QTE_DIREFENCA", "DESCRICAO",
                          "VLR_INICIAL", "VLR_SDOANT", "VLR_ENTRADAS", "VLR_SAIDAS_CUSTO", "VLR_FINAL",
                          "VLR_FATURAMENTO", "TIPOMOV", "HISTORICO", "CODIGO", "CODESTAB"};

const QStringList kFicha = {"DATAEMISSAO", "DATAMOV", "CODPRODSERV", "DESCRICAO", "UNIDADE", "CFOP", "QTE_INI",
                            "VLR_INI", "QTE_SDOANT", "VLR_SDOANT", "QTE_ENT", "VLR_ENT", "QTE_SAI", "VLR_SAI",
                            "QTE_FIM", "VLR_FIM", "CODIGO", "CODIGONOTA"};

}  // namespace

TEST_F(Estoque, SubSubgroupLinesAreValuedAsTheirTotalsAndAddUpToThem) {
    struct Caso {
        const char* codigo;
        QStringList linhas;
    } casos[] = {
        {"20",
         {"02/07/2022|ENTRADAS|3|SAL|0|1|0|0|0|2|0|0|0|20|1|4|4",
          // Only the coupon item that counts; coupon lines carry no establishment.
          "10/07/2022|CUPONS ECF-TDM|3|SAL|0|0|4|0|0|0|0|8|0|20|0|1|1",
          "31/12/2022|INV.FINAL|3|SAL|0|0|0|2|0|0|0|0|4|20|1|6|3"}},
        // Products without a sub-subgroup, and codes the register lacks.
        {"", {"03/07/2022|ENTRADAS|99||0|2|0|0|0|8|0|0|0||1|6|6", "31/12/2022|INV.FINAL|99||0|0|0|2|0|0|0|0|8||1|7|3"}},
        {"77", {}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Ordenadas(Le(dm.AudEstqTotSubSubGrupos_Det(c.codigo, "01/07/2022", "31/12/2022", 1, "X"), kDet)),
                  c.linhas)
            << c.codigo;

    // Every line of the period: entries 2 to 6, the exits emitted in it (2 and 4; 3 was emitted
    // 30/06), coupon item 1, the four lines of the closing inventory.
    EXPECT_EQ(Ordenadas(Le(dm.AudEstqTotSubSubGrupos_Det("#*+", "01/07/2022", "31/12/2022", 0, ""), {"TIPOMOV", "CODIGO"})),
              (QStringList{"CUPONS ECF-TDM|1", "ENTRADAS|2", "ENTRADAS|3", "ENTRADAS|4", "ENTRADAS|5", "ENTRADAS|6",
                           "INV.FINAL|4", "INV.FINAL|5", "INV.FINAL|6", "INV.FINAL|7", "SAÍDAS|2", "SAÍDAS|4"}));

    // The lines of each totals row add up to it, also when the opening inventory carries IPI
    // (a period of one day lists that day's inventory as opening and as closing).
    const char* sums[][2] = {{"QTE_INI", "QTE_INI"}, {"QTE_ENT", "QTE_ENT"}, {"QTE_SAI", "QTE_SAI"},
                             {"QTE_FIM", "QTE_FIM"}, {"VLR_INI", "VLR_INI"}, {"VLR_ENT", "VLR_ENT"},
                             {"VLR_FAT", "VLR_FATURAMENTO"}, {"VLR_FIM", "VLR_FIM"}};
    for (const auto& [ini, fim] : {std::pair{"01/07/2022", "31/12/2022"}, std::pair{"31/12/2022", "31/12/2022"},
                                   std::pair{"01/01/2022", "31/12/2022"}}) {
        ui::DataSource* totais = dm.AudEstqTotSubSubGrupos(ini, fim, 0, "");
        fb::Query& t = *totais->DataSet();
        int linhasTotais = 0;
        for (t.First(); !t.Eof(); t.Next(), ++linhasTotais) {
            const QString codigo = t.FieldByName("COD_SUBGRUPO").AsString();
            ui::DataSource* det = dm.AudEstqTotSubSubGrupos_Det(codigo, ini, fim, 0, "");
            fb::Query& d = *det->DataSet();
            for (const auto& [total, linha] : sums) {
                double soma = 0;
                for (d.First(); !d.Eof(); d.Next()) soma += d.FieldByName(linha).AsFloat();
                EXPECT_NEAR(soma, t.FieldByName(total).AsFloat(), 1e-9) << ini << " " << codigo << " " << total;
            }
            dm.FechaQueryGenerico(det);
        }
        EXPECT_GT(linhasTotais, 0) << ini;
        dm.FechaQueryGenerico(totais);
    }
    // The closing inventory of 31/12 as opening too: 60 + IPI 1 both times.
    EXPECT_EQ(Ordenadas(Le(dm.AudEstqTotSubSubGrupos_Det("10", "31/12/2022", "31/12/2022", 0, ""),
                           {"TIPOMOV", "CODPRODSERV", "VLR_INI", "VLR_FIM"})
                            .filter("|1|")),
              (QStringList{"INV INICIAL|1|61|0", "INV.FINAL|1|0|61"}));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Estoque, AllSubSubgroupLinesComeBySubSubgroupWithTheirHistory) {
    const QStringList linhas = Le(dm.AudEstqTotSubSubGrupos_Det_2("01/07/2022", "31/12/2022", 0, ""),
                                  {"COD_SUBGRUPO", "DESCRICAO", "DESCRICAO_PROD", "TIPOMOV", "QTE_SAI", "VLR_ENT",
                                   "VLR_FATURAMENTO", "VLR_FIM", "HISTORICO"});
    QStringList grupos;
    for (const QString& l : linhas) grupos << l.section('|', 0, 0);
    // By sub-subgroup (none first); the group not kept in stock is listed too.
    EXPECT_EQ(grupos, (QStringList{"", "", "10", "10", "10", "10", "10", "10", "20", "20", "20", "30"}));
    EXPECT_EQ(Ordenadas(linhas.filter(QRegularExpression("^(10|20)\\|"))),
              (QStringList{"10|BEBIDAS|ACUCAR|ENTRADAS|0|10|0|0|CODIGO NOTA 3 DE 2022-07-01",
                           "10|BEBIDAS|ACUCAR|INV.FINAL|0|0|0|30|INV DE 2022-12-31",
                           "10|BEBIDAS|ACUCAR|SAÍDAS|1|0|15|0|CODIGO NOTA 4 DE 2022-07-15",
                           "10|BEBIDAS|CAFE|ENTRADAS|0|137|0|0|CODIGO NOTA 2 DE 2022-08-15",
                           "10|BEBIDAS|CAFE|INV.FINAL|0|0|0|61|INV DE 2022-12-31",
                           "10|BEBIDAS|CAFE|SAÍDAS|9|0|178|0|CODIGO NOTA 2 DE 2022-09-01",
                           "20|TEMPEROS|SAL|CUPONS ECF-TDM|4|0|8|0|CODIGO CUPON ECF-TDM 1 DE 2022-07-10",
                           "20|TEMPEROS|SAL|ENTRADAS|0|2|0|0|CODIGO NOTA 4 DE 2022-07-02",
                           "20|TEMPEROS|SAL|INV.FINAL|0|0|0|4|INV DE 2022-12-31"}));

    relatos.clear();
    const QString erro = Erro([&] { dm.AudEstqTotSubSubGrupos_Det_2("", "31/12/2022", 0, ""); });
    EXPECT_EQ(erro, "ERRO Tdmarquivos::AudEstqTotSubSubGrupos_Det_2:\n data inicial vazia");
    ASSERT_EQ(relatos.size(), 1u);
    EXPECT_EQ(relatos[0].mensagem, erro);
    EXPECT_EQ(Erro([&] { dm.AudEstqTotSubSubGrupos_Det("1 OR 1=1", "01/07/2022", "31/12/2022", 0, ""); }),
              "ERRO Tdmarquivos::AudEstqTotSubSubGrupos_Det:\n '1 OR 1=1' não é um número inteiro válido");
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Estoque, TheMovementOfAPeriodDatesExitsAsTheSurveyDoes) {
    struct Caso {
        const char* produto;
        QStringList linhas;
    } casos[] = {
        {"1",
         {"1|15/08/2022|0|0|10|0|10|0|10|CAFE|0|0|130|0|0|0|ENTRADAS|CODIGO DA NOTA 2|2|1",
          "1|01/09/2022|0|0|0|9|-9|0|-9|CAFE|0|0|0|0|0|180|SAIDAS|CODIGO DA NOTA 2|2|1",
          "1|31/12/2022|0|0|0|0|0|5|-5|CAFE|0|0|0|0|60|0|EST.FINAL|ESTOQUE EM 2022-12-31|4|1"}},
        // Left on 01/07 though emitted 30/06; emitted 15/07 without exit date: on 15/07.
        {"2",
         {"2|01/07/2022|0|0|3|0|3|0|3|ACUCAR|0|0|10|0|0|0|ENTRADAS|CODIGO DA NOTA 3|3|1",
          "2|01/07/2022|0|0|0|2|-2|0|-2|ACUCAR|0|0|0|0|0|20|SAIDAS|CODIGO DA NOTA 3|3|1",
          "2|15/07/2022|0|0|0|1|-1|0|-1|ACUCAR|0|0|0|0|0|15|SAIDAS|CODIGO DA NOTA 4|4|1",
          "2|31/12/2022|0|0|0|0|0|3|-3|ACUCAR|0|0|0|0|30|0|EST.FINAL|ESTOQUE EM 2022-12-31|5|1"}},
        {"3",
         {"3|02/07/2022|0|0|1|0|1|0|1|SAL|0|0|2|0|0|0|ENTRADAS|CODIGO DA NOTA 4|4|1",
          "3|10/07/2022|0|0|0|4|-4|0|-4|SAL|0|0|0|0|0|8|ECF-TDM|CODIGO DO CUPOM ECF-TDM 1|1|1",
          "3|31/12/2022|0|0|0|0|0|2|-2|SAL|0|0|0|0|4|0|EST.FINAL|ESTOQUE EM 2022-12-31|6|1"}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Le(dm.AudEstoqueMovProdPeriodo(c.produto, "01/07/2022", "31/12/2022", ""), kMov), c.linhas)
            << c.produto;

    // Over all products, each product's differences add up to its difference in the survey that
    // opens on the start (mode 1).
    std::map<QString, double> soma;
    ui::DataSource* mov = dm.AudEstoqueMovProdPeriodo("", "01/07/2022", "31/12/2022", "");
    fb::Query& m = *mov->DataSet();
    for (m.First(); !m.Eof(); m.Next())
        soma[m.FieldByName("CODPRODSERV").AsString()] += m.FieldByName("QTE_DIREFENCA").AsFloat();
    dm.FechaQueryGenerico(mov);
    ui::DataSource* itens = dm.AudEstoqueTotaisItens(true, "01/07/2022", "31/12/2022", 0, 1, "");
    fb::Query& i = *itens->DataSet();
    for (i.First(); !i.Eof(); i.Next())
        EXPECT_DOUBLE_EQ(soma[i.FieldByName("CODPRODSERV").AsString()], i.FieldByName("QTE_DIFERENCA").AsFloat())
            << i.FieldByName("CODPRODSERV").AsString();
    dm.FechaQueryGenerico(itens);

    // By description: establishment, description (none first), date, kind.
    EXPECT_EQ(Le(dm.AudEstoqueMovProdPeriodo("", "01/07/2022", "31/12/2022", "DESCRICAO"), {"CODPRODSERV"}),
              (QStringList{"99", "99", "2", "2", "2", "2", "1", "1", "1", "4", "3", "3", "3"}));
    EXPECT_EQ(Le(dm.AudEstoqueMovProdPeriodo("2", "01/07/2022", "31/12/2022", "QTE_SAIDAS DESC"), {"QTE_SAIDAS"}).first(),
              "2");
    EXPECT_EQ(Erro([&] { dm.AudEstoqueMovProdPeriodo("2", "01/07/2022", "31/12/2022", "B1.DESCRICAO"); }),
              "erro rotina Tdmarquivos::AudEstoqueMovProdPeriodo: \nordenação não aceita: B1.DESCRICAO");
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Estoque, ThePreviousBalanceValuesItsExitsAtTheWindowCost) {
    struct Caso {
        const char *produto, *data;
        QStringList linhas;
    } casos[] = {
        // 01/01 to 30/06: 6 un 72,00 entered, 5 left at 72 / 6 = 12,00. The exit emitted 30/06 that
        // left 01/07 is not in the window.
        {"", "01/07/2022", {"01/07/2022|01/07/2022|1|CAFE|KG|-5|-60", "01/07/2022|01/07/2022|1|CAFE|KG|6|72"}},
        // Up to 01/09: 16 un 202,00 in, 14 out at 12,625 rounded to 12,63.
        {"1", "02/09/2022", {"02/09/2022|02/09/2022|1|CAFE|KG|-14|-176,82", "02/09/2022|02/09/2022|1|CAFE|KG|16|202"}},
        {"2", "01/07/2022", {}},
        {"", "02/01/2022", {}},  // only 1 January, without notes
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Ordenadas(Le(dm.AudEstqSdoAnterior(c.produto, c.data),
                               {"DATAEMISSAO", "DATAMOV", "CODPRODSERV", "DESCRICAO", "UNIDADE", "QTE_SDOANT",
                                "VLR_SDOANT"})),
                  c.linhas)
            << c.data;

    // On 1 January there is none: a message, and a closed data source outside the pool, even
    // when the pool is exhausted.
    auto ocupados = Ocupa(dm.pool());
    ui::DataSource* ds = dm.AudEstqSdoAnterior("", "01/01/2022");
    ASSERT_NE(ds, nullptr);
    ASSERT_NE(ds->DataSet(), nullptr);
    EXPECT_FALSE(ds->DataSet()->Active());
    for (int n = 1; n <= dm.pool().Quantidade(); ++n) EXPECT_NE(ds, dm.pool().ds(n));
    ASSERT_FALSE(dialogos.shown().isEmpty());
    EXPECT_EQ(dialogos.shown().last().text,
              "data inicio do ano (01/01/2022) posterior à data final da consulta (31/12/2021) \n"
              "não tem saldo anterior, portanto.");
    for (fb::Query* q : ocupados) q->Close();
    EXPECT_EQ(Erro([&] { dm.AudEstqSdoAnterior("", "x"); }),
              "erro rotina Tdmarquivos::AudEstqSdoAnterior: \n'x' não é uma data válida (data)");
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Estoque, TheMovementSheetOfAProductCarriesTheYearsBalanceOnItsFirstDay) {
    // One field per column of the sheet, empty where the row's kind gives none.
    auto linha = [](const char* inicio, std::map<int, const char*> campos) {
        QStringList l = QString::fromUtf8(inicio).split('|');
        while (l.size() < kFicha.size()) l << QString();
        for (const auto& [coluna, valor] : campos) l[coluna] = QString::fromUtf8(valor);
        return l.join('|');
    };
    enum { QTE_SDOANT = 8, VLR_SDOANT, QTE_ENT, VLR_ENT, QTE_SAI, VLR_SAI, QTE_FIM, VLR_FIM, CODIGO, CODIGONOTA };
    const QStringList linhas = Le(dm.AudEstqMovimProd("1", "01/07/2022", "31/12/2022"), kFicha);
    ASSERT_EQ(linhas.size(), 5);
    EXPECT_EQ(Ordenadas(linhas.mid(0, 2)),
              (QStringList{linha("01/07/2022|01/07/2022|1|SALDO DE 01/01/2022 A 30/06/2022",
                                 {{QTE_SDOANT, "-5"}, {VLR_SDOANT, "-60"}}),
                           linha("01/07/2022|01/07/2022|1|SALDO DE 01/01/2022 A 30/06/2022",
                                 {{QTE_SDOANT, "6"}, {VLR_SDOANT, "72"}})}));
    EXPECT_EQ(linhas.mid(2),
              (QStringList{linha("|15/08/2022|1|CAFE|KG", {{QTE_ENT, "10"}, {VLR_ENT, "130"}, {CODIGO, "2"}, {CODIGONOTA, "2"}}),
                           linha("01/09/2022|01/09/2022|1|CAFE|KG",
                                 {{QTE_SAI, "9"}, {VLR_SAI, "180"}, {CODIGO, "2"}, {CODIGONOTA, "2"}}),
                           linha("31/12/2022|31/12/2022|1|CAFE|KG",
                                 {{QTE_FIM, "5"}, {VLR_FIM, "60"}, {CODIGO, "4"}, {CODIGONOTA, "3"}})}));
    // Opening on 1 January: the inventory of that day and no balance rows; the exit emitted
    // 30/06 that left 01/07 of another product is not this product's.
    EXPECT_EQ(Le(dm.AudEstqMovimProd("1", "01/01/2022", "30/06/2022"), {"DATAMOV", "QTE_INI", "QTE_ENT", "QTE_SAI", "QTE_FIM"}),
              (QStringList{"01/01/2022|4|||", "10/03/2022||6||", "20/05/2022|||5|", "30/06/2022||||1"}));
    // Exits placed and chosen on the day they left.
    const QStringList acucar =
        Le(dm.AudEstqMovimProd("2", "01/07/2022", "31/12/2022"), {"DATAEMISSAO", "DATAMOV", "QTE_ENT", "QTE_SAI"});
    ASSERT_EQ(acucar.size(), 4);
    EXPECT_EQ(Ordenadas(acucar.mid(0, 2)), (QStringList{"30/06/2022|01/07/2022||2", "|01/07/2022|3|"}));
    EXPECT_EQ(acucar[2], "15/07/2022|15/07/2022||1");

    for (const char* codigo : {"", "  "}) {
        relatos.clear();
        EXPECT_EQ(Erro([&] { dm.AudEstqMovimProd(codigo, "01/07/2022", "31/12/2022"); }),
                  "erro rotina Tdmarquivos::AudEstqMovimProd: \ncódigo do produto vazio");
        EXPECT_EQ(relatos.size(), 1u);
    }
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Estoque, InventoryLinesOfADayOrOfEveryDay) {
    EXPECT_EQ(Ordenadas(Le(dm.AudEstqInventarios("31/12/2022", ""),
                           {"DATA", "CODPRODSERV", "QUANTIDADE", "VALOR", "IPI", "CODIGOESTQ", "CODIGO"})),
              (QStringList{"31/12/2022|1|5|60|1|3|4", "31/12/2022|2|3|30||3|5", "31/12/2022|3|2|4||3|6",
                           "31/12/2022|99|2|8||3|7"}));
    EXPECT_EQ(Le(dm.AudEstqInventarios("", ""), {"DATA"}),
              (QStringList{"01/01/2022", "01/01/2022", "30/06/2022", "31/12/2022", "31/12/2022", "31/12/2022",
                           "31/12/2022"}));
    EXPECT_EQ(Le(dm.AudEstqInventarios("", "QUANTIDADE DESC"), {"QUANTIDADE"}).first(), "5");
    EXPECT_TRUE(Le(dm.AudEstqInventarios("15/03/2022", ""), {"DATA"}).isEmpty());
    relatos.clear();
    EXPECT_EQ(Erro([&] { dm.AudEstqInventarios("32/01/2022", ""); }),
              "erro rotina Tdmarquivos::AudEstqInventarios: '32/01/2022' não é uma data válida (data)");
    EXPECT_EQ(relatos.size(), 1u);
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// The lines of every sub-subgroup are sorted without their long texts, which
// are read after the sort: the rows and their columns are those of the
// former statement (the texts sorted with the lines, kept in the fixture),
// with the descriptions and the unit at their columns' full width.
TEST_F(Estoque, AllSubSubgroupLinesAreTheRowsOfTheFormerStatementWithTheirTextsWhole) {
    const QString cafe = QString("CAFÉ ").leftJustified(1000, 'c');
    const QString unidade = QString("KG ").leftJustified(50, 'u');
    const QString bebidas = QString("BEBIDAS ").leftJustified(1000, 'b');
    Sql("UPDATE AUD_11_CADPROD SET DESCRICAO = '" + cafe + "', UNIDADE = '" + unidade + "' WHERE CODIGO = 1");
    Sql("UPDATE AUD_112PROD_SUBSUBGR SET DESCRICAO = '" + bebidas + "' WHERE CODIGO = 10");
    QFile arquivo(testsupport::fixturePath("stock/LinhasSubSubgruposAntes.sql"));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly)) << arquivo.fileName().toStdString();
    const QString antes = QString::fromUtf8(arquivo.readAll());

    const auto todas = [](fb::Query& q, QStringList* nomes) {
        QStringList r;
        if (nomes) *nomes = q.FieldNames();
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList campos;
            for (int i = 0; i < q.FieldCount(); ++i) campos << (q.Fields(i).IsNull() ? "<nulo>" : q.Fields(i).AsString());
            r << campos.join('|');
        }
        return r;
    };
    ui::DataSource* ds = dm.PegaQueryGenericoVazio();
    ds->DataSet()->setSql(antes);
    ds->DataSet()->Open();
    QStringList nomesAntes;
    const QStringList linhasAntes = todas(*ds->DataSet(), &nomesAntes);
    dm.FechaQueryGenerico(ds);

    ds = dm.AudEstqTotSubSubGrupos_Det_2("01/07/2022", "31/12/2022", 0, "");
    fb::Query& q = *ds->DataSet();
    QStringList nomes;
    const QStringList linhas = todas(q, &nomes);
    QStringList grupos;
    int inteiras = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        grupos << q.FieldByName("COD_SUBGRUPO").AsString();
        if (q.FieldByName("DESCRICAO_PROD").AsString() == cafe && q.FieldByName("UNIDADE").AsString() == unidade &&
            q.FieldByName("DESCRICAO").AsString() == bebidas)
            ++inteiras;
    }
    dm.FechaQueryGenerico(ds);

    EXPECT_EQ(nomes, nomesAntes);
    EXPECT_EQ(linhasAntes.size(), 12);
    EXPECT_EQ(Ordenadas(linhas), Ordenadas(linhasAntes));
    EXPECT_EQ(grupos, (QStringList{"", "", "10", "10", "10", "10", "10", "10", "20", "20", "20", "30"}));
    // Entry, exit and closing inventory of product 1.
    EXPECT_EQ(inteiras, 3);
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}
