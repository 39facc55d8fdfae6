// The stock surveys through the audit query module, on the stock fixture:
// per product with the previous movement and the coupons, the short totals
// per product, the totals per sub-subgroup; their display options against
// the omission calculation, their refusals, their saved SQL and the pool.

#include "EstoqueTeste.h"
#include "calc/stock/TCalcOmissaoEstq.h"
#include "common/RotinasConsulta.h"

#include <QDir>
#include <QFile>

namespace {

const QStringList kItens = {"CODPRODSERV", "QTE_INICIAL", "QTE_SDOANT", "QTE_ENTRADAS", "QTE_DISPONIVEL",
                            "QTE_SAIDAS", "QTE_SALDO", "QTE_FINAL", "QTE_DIFERENCA", "DESCRICAO",
                            "VLR_INICIAL", "VLR_SDOANT", "VLR_ENTRADAS", "CUSTO_SAIDAS", "VLR_SALDO",
                            "VLR_FINAL", "VLR_DIFERENCA", "VLR_FATURAMENTO", "VLR_LUCRO", "QTE_REGS", "CODESTAB"};

const QStringList kCurtas = {"CODPRODSERV", "QTE_INICIAL", "QTE_ENTRADAS", "QTE_SAIDAS", "QTE_SALDO", "QTE_FINAL",
                             "QTE_DIFERENCA", "VLR_INICIAL", "VLR_ENTRADAS", "CUSTO_SAIDAS", "VLR_SALDO",
                             "VLR_FINAL", "VLR_DIFERENCA", "VLR_FATURAMENTO", "QTE_REGS"};

const QStringList kSubSub = {"COD_SUBGRUPO", "DESCRICAO", "QTE_INI", "QTE_ENT", "QTE_DISPONIVEL", "QTE_SAI",
                             "QTE_SDO", "QTE_FIM", "QTE_DIFERENCA", "VLR_INI", "VLR_ENT", "VLR_DISPONIVEL",
                             "CUSTO_UNIT_PERIODO", "CUSTO_SAI", "VLR_FAT", "VLR_SDO", "VLR_FIM", "VLR_DIFERENCA",
                             "VLR_LUCRO_BRUTO"};

double Num(fb::Query& q, const char* campo) { return q.FieldByName(QLatin1String(campo)).AsFloat(); }

}  // namespace

TEST_F(Estoque, TheItemSurveyCountsEveryExitOnceAndValuesThePreviousMovement) {
    struct Caso {
        const char* nome;
        bool comEstoque;
        int tipo;
        QStringList linhas;
    } casos[] = {
        {"mode 0",
         true,
         0,
         {// 4 + (6 - 5) + 10 - 9 = 6 against 5; window cost (40 + 72) / 10 = 11,20, so the previous
          // movement is worth 72 - 5 x 11,20 = 16; period cost 170 / 14 = 12,14, exits 9 x 12,14.
          "1|4|1|10|14|9|6|5|1|CAFE|40|16|130|109,26|76,74|60|16,74|180|70,74|6|1",
          // Emitted 30/06 leaving 01/07, and emitted 15/07 without exit date: both exits of the
          // period, neither of the previous movement. Cost 10 / 3 = 3,33.
          "2|0|0|3|3|3|0|3|-3|ACUCAR|0|0|10|9,99|0,01|30|-29,99|35|25,01|4|1",
          // Only the coupon that counts (4 un); cancelled coupon and item left out.
          "3|0|0|1|1|4|-3|2|-5|SAL|0|0|2|8|-6|4|-10|8|0|3|1",
          // Not in the register: a null flag keeps it.
          "99|0|0|2|2|0|2|2|0||0|0|8|0|8|8|0|0|0|2|1"}},
        {"products not kept in stock",
         false,
         0,
         {"4|1|0|1|2|0|2|0|2|OLEO|5|0|5|0|10|0|10|0|0|2|1"}},
        // Opening on the start itself: no inventory of 01/07, no previous movement; cost 130 / 10.
        {"mode 1",
         true,
         1,
         {"1|0|0|10|10|9|1|5|-4|CAFE|0|0|130|117|13|60|-47|180|63|3|1",
          "2|0|0|3|3|3|0|3|-3|ACUCAR|0|0|10|9,99|0,01|30|-29,99|35|25,01|4|1",
          "3|0|0|1|1|4|-3|2|-5|SAL|0|0|2|8|-6|4|-10|8|0|3|1", "99|0|0|2|2|0|2|2|0||0|0|8|0|8|8|0|0|0|2|1"}},
        // Opening on 30/06 (the month before): inventory 1 un 11,20; the exit emitted that day left
        // on 01/07 and stays in the period. Cost 141,20 / 11 = 12,84.
        {"mode 2",
         true,
         2,
         {"1|1|0|10|11|9|2|5|-3|CAFE|11,2|0|130|115,56|25,64|60|-34,36|180|64,44|4|1",
          "2|0|0|3|3|3|0|3|-3|ACUCAR|0|0|10|9,99|0,01|30|-29,99|35|25,01|4|1",
          "3|0|0|1|1|4|-3|2|-5|SAL|0|0|2|8|-6|4|-10|8|0|3|1", "99|0|0|2|2|0|2|2|0||0|0|8|0|8|8|0|0|0|2|1"}},
    };
    for (const Caso& c : casos) {
        Tdmarquivos::ItensCupomIgnorados ignorados;
        ui::DataSource* ds = dm.AudEstoqueTotaisItens(c.comEstoque, "01/07/2022", "31/12/2022", 0, c.tipo, "",
                                                      &ignorados);
        EXPECT_EQ(Le(ds, kItens), c.linhas) << c.nome;
        EXPECT_EQ(ignorados.Quantidade, 2) << c.nome;
        EXPECT_EQ(ignorados.Codigos, (QStringList{"ABC", "X9"})) << c.nome;
    }
    EXPECT_EQ(dm.pool().Ocupados(), 0);
    EXPECT_TRUE(relatos.empty());
}

TEST_F(Estoque, EachDisplayOptionListsTheRowsOfItsOmissionKind) {
    struct Caso {
        int opcao;
        QStringList itens, curtos, subSub;
    } casos[] = {
        {0, {"1", "2", "3", "99"}, {"1", "2", "3", "4", "99"}, {"", "10", "20"}},
        {1, {"2"}, {"1", "2", "3"}, {"10"}},
        {2, {"3"}, {}, {"20"}},
        {3, {"1"}, {"4"}, {}},
        {7, {"1"}, {"4"}, {}},  // any other option: omissions of exits
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(Le(dm.AudEstoqueTotaisItens(true, "01/07/2022", "31/12/2022", c.opcao, 0, ""), {"CODPRODSERV"}),
                  c.itens)
            << c.opcao;
        EXPECT_EQ(Le(dm.AudEstoqueTotaisCategorias("01/07/2022", "31/12/2022", c.opcao, ""), {"CODPRODSERV"}),
                  c.curtos)
            << c.opcao;
        EXPECT_EQ(Le(dm.AudEstqTotSubSubGrupos("01/07/2022", "31/12/2022", c.opcao, ""), {"COD_SUBGRUPO"}), c.subSub)
            << c.opcao;
    }

    // Every row of a survey is listed by the option of the kind the omission
    // calculation gives it, and only by that one.
    struct Vista {
        const char* nome;
        std::function<ui::DataSource*(int)> abre;
        const char *chave, *saldo, *final, *qteIni, *vlrIni, *qteEnt, *vlrEnt;
    } vistas[] = {
        {"items", [&](int o) { return dm.AudEstoqueTotaisItens(true, "01/07/2022", "31/12/2022", o, 0, ""); },
         "CODPRODSERV", "QTE_SALDO", "QTE_FINAL", "QTE_INICIAL", "VLR_INICIAL", "QTE_ENTRADAS", "VLR_ENTRADAS"},
        {"short", [&](int o) { return dm.AudEstoqueTotaisSubGrupos("01/07/2022", "31/12/2022", o, ""); },
         "CODPRODSERV", "QTE_SALDO", "QTE_FINAL", "QTE_INICIAL", "VLR_INICIAL", "QTE_ENTRADAS", "VLR_ENTRADAS"},
        {"sub-subgroups", [&](int o) { return dm.AudEstqTotSubSubGrupos("01/07/2022", "31/12/2022", o, ""); },
         "COD_SUBGRUPO", "QTE_SDO", "QTE_FIM", "QTE_INI", "VLR_INI", "QTE_ENT", "VLR_ENT"},
    };
    for (const Vista& v : vistas) {
        QStringList esperado[4];
        ui::DataSource* todos = v.abre(0);
        fb::Query& q = *todos->DataSet();
        for (q.First(); !q.Eof(); q.Next()) {
            TCalcOmissaoEstq calc(Num(q, v.saldo), Num(q, v.final));
            calc.Calcula(Num(q, v.qteIni), Num(q, v.qteEnt), Num(q, v.vlrIni), Num(q, v.vlrEnt));
            const int tipo = calc.QteOmisSaidas > 0 ? 3 : calc.QteOmisEntSaiu > 0 ? 2 : calc.QteOmisEntEstoque > 0 ? 1 : 0;
            if (tipo > 0) esperado[tipo] << q.FieldByName(QLatin1String(v.chave)).AsString();
        }
        dm.FechaQueryGenerico(todos);
        for (int opcao = 1; opcao <= 3; ++opcao)
            EXPECT_EQ(Le(v.abre(opcao), {QLatin1String(v.chave)}), esperado[opcao]) << v.nome << " option " << opcao;
    }
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Estoque, ShortTotalsTakeTheInventoriesOfTheStartAndEndWithoutCouponsOrFlag) {
    const QStringList esperado = {
        "1|0|10|9|1|5|-4|0|130|117|13|60|-47|180|3",       // cost 130 / 10
        "2|0|3|3|0|3|-3|0|10|9,99|0,01|30|-29,99|35|4",     // both exits once
        "3|0|1|0|1|2|-1|0|2|0|2|4|-2|0|2",                  // coupons are not read
        "4|0|1|0|1|0|1|0|5|0|5|0|5|0|1",                    // flag 'n' plays no part
        "99|0|2|0|2|2|0|0|8|0|8|8|0|0|2",
    };
    EXPECT_EQ(Le(dm.AudEstoqueTotaisCategorias("01/07/2022", "31/12/2022", 0, ""), kCurtas), esperado);
    EXPECT_EQ(Le(dm.AudEstoqueTotaisSubGrupos("01/07/2022", "31/12/2022", 0, ""), kCurtas), esperado);
    // A title click orders by that column, descending when asked.
    EXPECT_EQ(Le(dm.AudEstoqueTotaisCategorias("01/07/2022", "31/12/2022", 0, "VLR_SALDO DESC"), {"CODPRODSERV"}),
              (QStringList{"1", "99", "4", "3", "2"}));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Estoque, SubSubgroupTotalsValueTaxesAndChargesAndLeaveOutGroupsNotKeptInStock) {
    Tdmarquivos::ItensCupomIgnorados ignorados;
    ui::DataSource* ds = dm.AudEstqTotSubSubGrupos("01/07/2022", "31/12/2022", 0, "", &ignorados);
    EXPECT_EQ(Le(ds, kSubSub),
              (QStringList{
                  // Products without a sub-subgroup (and codes the register lacks).
                  "||0|2|2|0|2|2|0|0|8|8|4|0|0|8|8|0|0",
                  // Entries 130 + 5 + 3 - 1 and 10; exits by emission: 180 - 2 and 15 (the note emitted
                  // 30/06 is out); final 60 + IPI 1 and 30. Cost 147 / 13 = 11,31.
                  "10|BEBIDAS|0|13|13|10|3|8|-5|0|147|147|11,31|113,1|193|33,9|91|-57,1|79,9",
                  "20|TEMPEROS|0|1|1|4|-3|2|-5|0|2|2|2|8|8|-6|4|-10|0",
              }));
    EXPECT_EQ(ignorados.Quantidade, 2);
    EXPECT_EQ(ignorados.Codigos, (QStringList{"ABC", "X9"}));

    QFile arquivo(QDir(consulta::PastaDe(consulta::Pasta::TextosSql)).filePath("AudEstqTotSubSubGrupos.txt"));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_TRUE(arquivo.readAll().contains("AUD_112PROD_SUBSUBGR"));
}

TEST_F(Estoque, SurveysRefuseBadArgumentsBeforeAnySqlAndGiveThePairBack) {
    struct Caso {
        const char* nome;
        std::function<void()> chamada;
        QString erro;
    } casos[] = {
        {"empty start", [&] { dm.AudEstoqueTotaisItens(true, "", "31/12/2022", 0, 0, ""); },
         "erro rotina Tdmarquivos::AudEstoqueTotaisItens: \ndata inicial vazia"},
        {"no date", [&] { dm.AudEstoqueTotaisCategorias("01/07/2022", "31/02/2022", 0, ""); },
         "erro rotina Tdmarquivos::AudEstoqueTotaisCategorias: \n'31/02/2022' não é uma data válida (data final)"},
        {"start after end", [&] { dm.AudEstqTotSubSubGrupos("02/07/2022", "01/07/2022", 0, ""); },
         "erro rotina Tdmarquivos::AudEstqTotSubSubGrupos: \n"
         "data inicial (02/07/2022) posterior à data final (01/07/2022)"},
        {"order not a result column", [&] { dm.AudEstoqueTotaisItens(true, "01/07/2022", "31/12/2022", 0, 0, "A.CODIGO"); },
         "erro rotina Tdmarquivos::AudEstoqueTotaisItens: \nordenação não aceita: A.CODIGO"},
        {"order with SQL", [&] { dm.AudEstoqueTotaisSubGrupos("01/07/2022", "31/12/2022", 0, "1; DROP TABLE X"); },
         "erro rotina Tdmarquivos::AudEstoqueTotaisSubGrupos: \nordenação não aceita: 1; DROP TABLE X"},
        {"unknown opening mode", [&] { dm.AudEstoqueTotaisItens(true, "01/07/2022", "31/12/2022", 0, 3, ""); },
         "TipoEstInicial não previsto (3)"},
    };
    for (const Caso& c : casos) {
        relatos.clear();
        EXPECT_EQ(Erro(c.chamada), c.erro) << c.nome;
        EXPECT_EQ(dm.pool().Ocupados(), 0) << c.nome;
        if (c.erro.startsWith("erro rotina")) {
            ASSERT_EQ(relatos.size(), 1u) << c.nome;
            EXPECT_TRUE(relatos[0].mensagem.startsWith("ERRO Tdmarquivos::")) << c.nome;
        } else {
            EXPECT_TRUE(relatos.empty()) << c.nome;
        }
    }

    // An exhausted pool raises at once; a refused statement gives its pair back.
    auto ocupados = Ocupa(dm.pool());
    EXPECT_EQ(Erro([&] { dm.AudEstqTotSubSubGrupos("01/07/2022", "31/12/2022", 0, ""); }), kEsgotado);
    for (fb::Query* q : ocupados) q->Close();
    Sql("DROP TABLE AUD050_ECF_CAD");
    EXPECT_TRUE(Erro([&] { dm.AudEstoqueTotaisItens(true, "01/07/2022", "31/12/2022", 0, 0, ""); })
                    .startsWith("erro rotina Tdmarquivos::AudEstoqueTotaisItens: \n"));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
    // The text was kept before the open, so the failed statement is on disk.
    QFile arquivo(QDir(consulta::PastaDe(consulta::Pasta::TextosSql)).filePath("AudEstoqueTotaisItens.txt"));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_TRUE(arquivo.readAll().contains("AUD050_ECF_CAD"));
}
