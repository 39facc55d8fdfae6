// The company MVA register seen from an NCM and its lists, on a real audit
// database: which entries cover an NCM (the prefix rule, dotted codes on
// either side, validity dates), the lists with their hierarchy, the count
// of sub-items per year and the commands that add or remove an NCM code.

#include "AuditoriaTeste.h"

#include "common/RotinasConsulta.h"

#include <QFile>

namespace {

// Fills a small MVA register and checks how the routines of dm search, list, count and change it.
// Periods lead to groups, subgroups and items, and items to their NCM entries and sub-items; one
// item hangs from a missing subgroup, so that broken chains are covered too. Lists come back as
// data sources, which Le turns into text rows that are compared in order. SetUp also fixes the
// start of the fiscal year, on which one list depends, and TearDown puts the former value back.
class MvaEmpresa : public Auditoria {
protected:
    void SetUp() override {
        Auditoria::SetUp();
        // Kept for TearDown: the date belongs to servico, not to this fixture, and a changed value
        // could reach other tests.
        inicioAnterior = servico.Exerc.DATAINICIO;
        servico.Exerc.DATAINICIO = QStringLiteral("01/01/2024");
        // Periods: 2024 closed, 2023 closed, 2025 without end.
        Sql("INSERT INTO AUD_100MVA_VIGENCIA (CODIGO, NORDEM, DATA_INICIO, DATA_FIM, DESCRICAO) VALUES (1, 1, '2024-01-01', '2024-12-31', '2024 VIGENTE')");
        Sql("INSERT INTO AUD_100MVA_VIGENCIA (CODIGO, NORDEM, DATA_INICIO, DATA_FIM, DESCRICAO) VALUES (2, 2, '2023-01-01', '2023-12-31', '2023 ANTIGA')");
        Sql("INSERT INTO AUD_100MVA_VIGENCIA (CODIGO, NORDEM, DATA_INICIO, DESCRICAO) VALUES (3, 3, '2025-01-01', '2025 ABERTA')");
        for (int i = 1; i <= 3; ++i) {
            // arg replaces every %1, so group i belongs to period i and subgroup i to group i:
            // subgroup 2 leads to 2023.
            Sql(QStringLiteral("INSERT INTO AUD_101MVA_GR (CODIGO, CODVIGENCIA, DESCRICAO) VALUES (%1, %1, 'GRUPO %1')").arg(i));
            Sql(QStringLiteral("INSERT INTO AUD_102MVA_SUBGR (CODIGO, CODGRUPO, DESCRICAO) VALUES (%1, %1, 'SUBGRUPO %1')").arg(i));
        }
        // Items 1 and 2 of 2024, 3 of 2023, 4 of 2025, 5 under a subgroup
        // that does not exist.
        Sql("INSERT INTO AUD_103MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO) VALUES (1, 1, 'BEBIDAS')");
        Sql("INSERT INTO AUD_103MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO) VALUES (2, 1, 'ALIMENTOS')");
        Sql("INSERT INTO AUD_103MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO) VALUES (3, 2, 'AGUAS')");
        Sql("INSERT INTO AUD_103MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO) VALUES (4, 3, 'PERFUMES')");
        Sql("INSERT INTO AUD_103MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO) VALUES (5, 99, 'ORFAO')");
        const char* ncms[][3] = {{"1", "1", "2106.90"}, {"2", "1", "21"},      {"3", "2", "2106"},
                                 {"4", "3", "22021000"}, {"5", "4", "3303"}, {"6", "5", "3304"}};
        for (const auto& n : ncms)
            Sql(QStringLiteral("INSERT INTO AUD_1031MVA_IT_NCM (CODIGO, CODITEM, NCM) VALUES (%1, %2, '%3')")
                    .arg(QLatin1String(n[0]), QLatin1String(n[1]), QLatin1String(n[2])));
        // The rows above were given their keys by hand. With the generator at 6 the next key drawn
        // is 7, on which the adding test counts.
        Sql("SET GENERATOR GEN_AUD_1031MVA_IT_NCM TO 6");
        Sql("INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (101, 1, 'CERVEJA', 70)");
        Sql("INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (102, 1, 'REFRIGERANTE', 40)");
        Sql("INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (103, 3, 'AGUA MINERAL', 30)");
        Sql("INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (104, 5, 'SEM CADEIA', 10)");
    }
    void TearDown() override {
        servico.Exerc.DATAINICIO = inicioAnterior;
        Auditoria::TearDown();
    }
    QStringList Codigos(ui::DataSource* ds, const char* campo = "CODIGO") { return Le(ds, {QLatin1String(campo)}); }
    QStringList NcmsDoItem(const char* item) {
        // Reads the table itself and not one of the lists under test, so it shows what a command
        // really stored.
        return Le(dm.AbreComandoSqlGenerico({QStringLiteral("SELECT CODIGO, NCM FROM AUD_1031MVA_IT_NCM WHERE CODITEM = %1 ORDER BY CODIGO")
                                                 .arg(QLatin1String(item))}),
                  {"CODIGO", "NCM"});
    }
    QString inicioAnterior;
};

TEST_F(MvaEmpresa, EntriesCoverAnNcmWhenTheirDigitsBeginIt) {
    struct Caso {
        const char* ncm;
        const char* data;
        QStringList codigos;  // covering entries, least specific first
    };
    // An empty date skips the test of the period, so old, open and broken chains match as well.
    // Entry 4 belongs to item 3, subgroup 2 and so period 2023: it is found on 15/06/2023 but not
    // on 01/01/2024.
    const Caso casos[] = {
        {"21069010", "", {"2", "3", "1"}},        // 21, 2106 and 2106.90 all begin it
        {"210690", "", {"2", "3", "1"}},
        {"2106", "", {"2", "3"}},                 // 2106.90 is longer than 2106
        {"2106.90.90", "", {"2", "3", "1"}},      // an item NCM with dots is read by its digits
        {"99", "", {}},
        {"22021000", "15/06/2023", {"4"}},        // an old period on its own date
        {"22021000", "01/01/2024", {}},
        {"21069010", "01/01/2024", {"2", "3", "1"}},  // both ends of the period count
        {"21069010", "31/12/2024", {"2", "3", "1"}},
        {"21069010", "01/01/2025", {}},
        {"33030000", "", {"5"}},
        {"33030000", "01/06/2025", {}},           // a period without end date never contains a date
        {"33040000", "", {"6"}},                  // a chain broken below the period
        {"33040000", "01/06/2024", {}},
        {"21069010", "  /  /    ", {}},           // an unfilled date mask
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Codigos(dm.LocalizaMvaPeloNcm(QLatin1String(c.ncm), QLatin1String(c.data), QString())), c.codigos)
            << c.ncm << " '" << c.data << "'";

    // The order given replaces the usual one. NCM_2 is the entry's code reduced to digits and
    // LARGURA_9 its length: 2106.90 gives 210690 and 6. ABC repeats the NCM asked for, and
    // VIGENCIA is cut to six characters.
    EXPECT_EQ(Le(dm.LocalizaMvaPeloNcm(QStringLiteral("21069010"), QString(), QStringLiteral("CODIGO DESC")),
                 {"CODIGO", "NCM", "VIGENCIA", "COD_EM_VIG", "DATA_FIM", "ITEM", "SUB_GRUPO", "GRUPO", "ABC", "ABCD",
                  "NCM_2", "LARGURA_9", "NORDEM", "CODITEM"}),
              (QStringList{"3|2106|2024 V|1|31/12/2024|ALIMENTOS|SUBGRUPO 1|GRUPO 1|21069010|1|2106|4|1|2",
                           "2|21|2024 V|1|31/12/2024|BEBIDAS|SUBGRUPO 1|GRUPO 1|21069010|1|21|2|1|1",
                           "1|2106.90|2024 V|1|31/12/2024|BEBIDAS|SUBGRUPO 1|GRUPO 1|21069010|1|210690|6|1|1"}));
    // This variant finds the same entry but offers no COD_EM_VIG column, so code that needs the
    // period's key cannot rely on it.
    ui::DataSource* semVigencia = dm.LocalizaMvaPeloNcm_2(QStringLiteral("22021000"), QString(), QString());
    EXPECT_FALSE(semVigencia->DataSet()->FieldNames().contains(QStringLiteral("COD_EM_VIG")));
    EXPECT_EQ(Codigos(semVigencia), QStringList{"4"});
    QFile texto(consulta::PastaDe(consulta::Pasta::TextosSql) + QStringLiteral("/LocalizaMvaPeloNcm.txt"));
    EXPECT_TRUE(texto.exists());

    // An entry without NCM covers every NCM.
    Sql("INSERT INTO AUD_1031MVA_IT_NCM (CODIGO, CODITEM, NCM) VALUES (7, 2, '')");
    // The entry is added only after the cases because it would join each undated list above; until
    // then nothing covered 99.
    EXPECT_EQ(Codigos(dm.LocalizaMvaPeloNcm(QStringLiteral("99"), QString(), QString())), QStringList{"7"});
    EXPECT_EQ(dm.pool().Ocupados(), 0);
    EXPECT_TRUE(relatos.empty());
}

TEST_F(MvaEmpresa, ExistenceLooksAtEveryPeriodAndPrefixListReadsDigits) {
    // The date does not narrow this answer: LocalizaMvaPeloNcm finds nothing for the same
    // arguments, as entry 4 belongs to 2023.
    EXPECT_TRUE(dm.ExisteMvaPeloNcm(QStringLiteral("22021000"), QStringLiteral("01/01/2024")));
    EXPECT_TRUE(dm.ExisteMvaPeloNcm(QStringLiteral("2106.90.10"), QString()));
    EXPECT_FALSE(dm.ExisteMvaPeloNcm(QStringLiteral("99"), QString()));
    EXPECT_EQ(dm.pool().Ocupados(), 0);

    struct Caso {
        const char* prefixo;
        QStringList codigos;
    };
    // The rule is turned round here: the prefix must begin the entry's digits, so 2106 gives 2106
    // and 2106.90 but not 21. Dots are dropped, but % is not; if it were, 21% would give entries
    // 2, 3 and 1. With an empty prefix 22021000 comes before 3303, so the order is by text and not
    // by length.
    const Caso casos[] = {
        {"210690", {"1"}},  // the entry 2106.90 by its digits
        {"2106", {"3", "1"}},
        {"2106.9", {"1"}},
        {"21%", {}},        // no character of the prefix is a pattern
        {"", {"2", "3", "1", "4", "5", "6"}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Codigos(dm.LikeNcms_MvaItensTodos(QLatin1String(c.prefixo), QString())), c.codigos) << c.prefixo;
    // Item 5 has no subgroup, yet its entry is listed with blanks; an inner join would lose it.
    EXPECT_EQ(Le(dm.LikeNcms_MvaItensTodos(QStringLiteral("3304"), QString()), {"CODIGO", "DESCR_ITEM", "DESCR_SUBGRUPO", "DESCR_VIGENCIA"}),
              QStringList{"6|ORFAO||"});
}

TEST_F(MvaEmpresa, ListsTheRegisterWithItsHierarchy) {
    // A sub-item whose chain is broken has no period and comes first.
    EXPECT_EQ(Codigos(dm.CsMvaSubItensTodos(QString(), QString())), (QStringList{"104", "101", "102", "103"}));
    // The filter is a bare SQL condition in which A stands for the sub-items, whereas
    // CsMvaItensTodos_2 below gets one that begins with AND and has no alias. Keep each form with
    // its routine.
    EXPECT_EQ(Le(dm.CsMvaSubItensTodos(QStringLiteral("UPPER( A.DESCRICAO ) LIKE '%REFRI%'"), QString()),
                 {"VIGENCIA", "GRUPO", "SUB_GRUPO", "ITEM", "SUB_ITEM", "MVA", "CODIGO", "COD_EM_ITEM"}),
              QStringList{"2024 VIGENTE|GRUPO 1|SUBGRUPO 1|BEBIDAS|REFRIGERANTE|40|102|1"});
    EXPECT_TRUE(QFile::exists(consulta::PastaDe(consulta::Pasta::Tmp) + QStringLiteral("/CsMvaSubItensTodos.txt")));
    EXPECT_EQ(Le(dm.CsMvaTodos(QStringLiteral("1"), QString()), {"CODIGO", "SUB_ITEM", "ITEM"}),
              (QStringList{"101|CERVEJA|BEBIDAS", "102|REFRIGERANTE|BEBIDAS"}));
    EXPECT_EQ(Codigos(dm.CsMvaTodos(QStringLiteral("2"), QString())), QStringList{});
    // After the orphan, the items of 2024 come before the one of 2023: the periods are not sorted
    // by date.
    EXPECT_EQ(Codigos(dm.CsMvaItensTodos(QString()), "COD_EM_ITEM"), (QStringList{"5", "1", "2", "3", "4"}));
    // Only the items of the fiscal year's periods, by description.
    EXPECT_EQ(Le(dm.CsMvaItensTodos_2(QString(), QString()), {"CODIGO", "ITEM", "VIGENCIA"}),
              (QStringList{"2|ALIMENTOS|2024 VI", "1|BEBIDAS|2024 VI"}));
    EXPECT_EQ(Codigos(dm.CsMvaItensTodos_2(QStringLiteral("AND CODIGO > 1"), QString())), QStringList{"2"});
    // The date is read at each call, so the same list now gives the one item of 2023.
    servico.Exerc.DATAINICIO = QStringLiteral("01/01/2023");
    EXPECT_EQ(Codigos(dm.CsMvaItensTodos_2(QString(), QString())), QStringList{"3"});

    // Without an item key the call fails instead of listing everything; the error is reported once
    // and no query stays occupied.
    const QString erro = Erro([&] { dm.CsMvaTodos(QString(), QString()); });
    EXPECT_TRUE(erro.startsWith(QStringLiteral("erro rotina dmarquivos::CsMvaTodos: "))) << erro;
    EXPECT_EQ(relatos.size(), 1u);
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// The year stands directly between "ano " and "somente". Sub-items 101 and 102 make the 2 of 2024,
// 103 the 1 of 2023, and 2025 has no line because it has no sub-items.
TEST_F(MvaEmpresa, CountsSubItemsPerYearOfTheirPeriod) {
    // 104 has no period: its line has no year.
    EXPECT_EQ(dm.CsTestaExisteMvaEmpresa(), QStringLiteral("ano somente com 1 subitens MVA\n"
                                                           "ano 2023somente com 1 subitens MVA\n"
                                                           "ano 2024somente com 2 subitens MVA\n"));
    for (int i = 0; i < 100; ++i)
        Sql(QStringLiteral("INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (%1, 4, 'P', 1)").arg(200 + i));
    // Item 4 belongs to 2025. With 100 sub-items its line drops the "somente com" part, which 2
    // sub-items still had; the test does not fix the limit more closely. The year sorts last,
    // hence endsWith.
    EXPECT_TRUE(dm.CsTestaExisteMvaEmpresa().endsWith(QStringLiteral("ano 2025\n")));
    Sql("DELETE FROM AUD_103MVA_SUBITENS");
    EXPECT_EQ(dm.CsTestaExisteMvaEmpresa(), QString());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(MvaEmpresa, AddsAndRemovesAnItemsNcmOnlyWhenConfirmed) {
    dialogos.answerNo().answerYes();
    EXPECT_FALSE(dm.AdicionaNcmItemMva(QStringLiteral("2"), QStringLiteral("1901.90")));
    EXPECT_TRUE(dm.AdicionaNcmItemMva(QStringLiteral("2"), QStringLiteral("1901.90")));
    // The refused question used key 7: the row takes 8, its NCM as typed.
    EXPECT_EQ(NcmsDoItem("2"), (QStringList{"3|2106", "8|1901.90"}));
    EXPECT_EQ(dialogos.questions().value(0),
              QStringLiteral("[MVA´s EMPRESA} Adiciona o NCM 1901.90 ao ítem de MVA 2 ?"));

    dialogos.answerNo().answerYes();
    // The first argument is the key of the NCM entry, not of the item as in AdicionaNcmItemMva:
    // entry 2 is the code 21 of item 1, so item 1 is the one checked.
    EXPECT_FALSE(dm.ExcluiNcmItemMva(QStringLiteral("2"), QStringLiteral("21")));
    EXPECT_EQ(NcmsDoItem("1"), (QStringList{"1|2106.90", "2|21"}));
    EXPECT_TRUE(dm.ExcluiNcmItemMva(QStringLiteral("2"), QStringLiteral("21")));
    EXPECT_EQ(NcmsDoItem("1"), QStringList{"1|2106.90"});
    EXPECT_EQ(dialogos.questions().value(2),
              QStringLiteral("[MVA´s EMPRESA} EXCLUI o NCM 21 ao ítem de MVA código 2 ?"));
    // Removing an NCM leaves the item's sub-items in place.
    EXPECT_EQ(Le(dm.CsMvaTodos(QStringLiteral("1"), QString()), {"CODIGO"}), (QStringList{"101", "102"}));

    // An item key left empty reaches the table as NULL, which it refuses.
    dialogos.answerYes();
    const QString erro = Erro([&] { dm.AdicionaNcmItemMva(QString(), QStringLiteral("1901")); });
    EXPECT_TRUE(erro.startsWith(QStringLiteral("ERRO ROTINA Tdmarquivos::EnviaComandoDb: \n"))) << erro;
    EXPECT_EQ(relatos.size(), 1u);
    // Six at the start, one added, one removed, and the refused row left nothing.
    EXPECT_EQ(Le(dm.AbreComandoSqlGenerico({QStringLiteral("SELECT COUNT(*) N FROM AUD_1031MVA_IT_NCM")}), {"N"}),
              QStringList{"6"});
    // All five queued answers were used, so the call with the empty key also asked its question
    // before failing.
    EXPECT_EQ(dialogos.pendingAnswers(), 0);
}

TEST_F(MvaEmpresa, GeneratorFollowsTheTablesHighestKey) {
    Sql("SET GENERATOR GEN_AUD_1031MVA_IT_NCM TO 50");
    Sql("SET GENERATOR GEN_AUD_1032MVA_IT_CEST TO 9");
    // 50 goes back to the highest key, 6, so 7 is drawn next. The CEST table has no rows, so its
    // generator falls from 9 to 0 and gives 1.
    dm.AcertaGeneratorTabela(QStringLiteral("AUD_1031MVA_IT_NCM"));
    dm.AcertaGeneratorTabela(QStringLiteral("AUD_1032MVA_IT_CEST"));
    EXPECT_EQ(dm.PegaGenProcedure(QStringLiteral("AUD_1031MVA_IT_NCM")), 7);
    EXPECT_EQ(dm.PegaGenProcedure(QStringLiteral("AUD_1032MVA_IT_CEST")), 1);
    // The whole text must be the name of a table; a real name with something after it is refused.
    EXPECT_TRUE(Erro([&] { dm.AcertaGeneratorTabela(QStringLiteral("AUD_1031MVA_IT_NCM X")); })
                    .contains(QStringLiteral("tabela inexistente")));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

}  // namespace
