#include "AplicacaoTeste.h"

#include "common/TFrAguarde.h"

#include <QPlainTextEdit>

namespace {

class Requisicoes : public Aplicacao {
protected:
    void SetUp() override {
        Aplicacao::SetUp();
        FrAguarde = &aguarde;
        // BETA (inscription 111, named by service order 500 in two batches, so
        // listed twice among the companies) with FILIAL (exercise 3) and MATRIZ
        // (exercises 1 and 2); ALFA with one establishment and exercise 4.
        Sql("INSERT INTO AUD_01_EMPRESA (CODIGO, NOME, INSCRICAO) VALUES (10, 'BETA LTDA', 111)");
        Sql("INSERT INTO AUD_01_EMPRESA (CODIGO, NOME, INSCRICAO) VALUES (20, 'ALFA SA', 222)");
        Sql("INSERT INTO AUD_02_ESTAB (CODIGO, CODEMPRESA, NOME, INSCRICAO, CNPJ) VALUES (102, 10, 'BETA MATRIZ', 111, 1)");
        Sql("INSERT INTO AUD_02_ESTAB (CODIGO, CODEMPRESA, NOME, INSCRICAO, CNPJ) VALUES (101, 10, 'BETA FILIAL', 112, 2)");
        Sql("INSERT INTO AUD_02_ESTAB (CODIGO, CODEMPRESA, NOME, INSCRICAO, CNPJ) VALUES (201, 20, 'ALFA UNICA', 222, 3)");
        Sql("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DESCRICAO, DATA_INICIO, DATA_FINAL) "
            "VALUES (1, 102, 'B 2019', '2019-01-01', '2019-12-31')");
        Sql("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DESCRICAO, DATA_INICIO, DATA_FINAL) "
            "VALUES (2, 102, 'A 2020', '2020-01-01', '2020-12-31')");
        Sql("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DESCRICAO, DATA_INICIO) VALUES (3, 101, 'F', '2019-01-01')");
        Sql("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DESCRICAO, DATA_INICIO) VALUES (4, 201, 'U', '2021-01-01')");
        for (int lote = 1; lote <= 2; ++lote) {
            Sql(QStringLiteral("INSERT INTO OS_ORDEM_DE_SERVICO_2 (NUMERO, DATA, CODIGOIMP) VALUES (500, '2022-0%1-01', %1)")
                    .arg(lote));
            Sql(QStringLiteral("INSERT INTO OS_CONTRIB_OS (OS, INSCRICAO, CODIGOIMP) VALUES (500, 111, %1)").arg(lote));
        }
        // Entry rows: exercise 1 with number 7 and a code holding an
        // apostrophe; a blank row whose exercise no longer exists.
        Sql("INSERT INTO AA0396_ESTAB_REQ_ENT (CODIGO, CODPERIODO, LOTE, NUM_REQUIS, SENHA) VALUES (1, 1, 1, 7, 'abc''d')");
        Sql("INSERT INTO AA0396_ESTAB_REQ_ENT (CODIGO, CODPERIODO, LOTE) VALUES (2, 9, 1)");
        // Exit rows: exercise 1 number 8; exercise 2 number 0 only; exercise 4
        // access code only.
        Sql("INSERT INTO AA0397_ESTAB_REQ_SAI (CODIGO, CODPERIODO, LOTE, NUM_REQUIS) VALUES (1, 1, 1, 8)");
        Sql("INSERT INTO AA0397_ESTAB_REQ_SAI (CODIGO, CODPERIODO, LOTE, NUM_REQUIS) VALUES (2, 2, 1, 0)");
        Sql("INSERT INTO AA0397_ESTAB_REQ_SAI (CODIGO, CODPERIODO, LOTE, SENHA) VALUES (3, 4, 1, 'XYZ')");
        Sql("SET GENERATOR GEN_AA0396_ESTAB_REQ_ENT TO 10");
        Sql("SET GENERATOR GEN_AA0397_ESTAB_REQ_SAI TO 20");
    }
    void TearDown() override {
        FrAguarde = nullptr;
        Aplicacao::TearDown();
    }
    // Each row of a table as CODIGO|CODPERIODO|LOTE|NUM_REQUIS|SENHA|OBS, by key.
    QStringList Tabela(const QString& tabela) {
        fb::Query q(apl, &apl.DefaultTransaction());
        q.setSql(QStringLiteral("SELECT CODIGO, CODPERIODO, LOTE, NUM_REQUIS, SENHA, OBS FROM ") + tabela +
                 QStringLiteral(" ORDER BY CODIGO"));
        q.Open();
        QStringList r;
        for (; !q.Eof(); q.Next()) {
            QStringList l;
            for (int i = 0; i < 6; ++i) l << q.Fields(i).AsString();
            r << l.join(QLatin1Char('|'));
        }
        return r;
    }

    TFrAguarde aguarde;
};

TEST_F(Requisicoes, ListingsPerDirectionEstablishmentAndMissingValue) {
    struct Caso {
        const char* nome;
        std::function<ui::DataSource*()> f;
        QStringList esperado;  // CODIGO|NOME
    };
    const std::vector<Caso> casos = {
        // The row of a missing exercise has no names and sorts first; a row
        // repeats for each service-order link of its establishment.
        {"entries", [&] { return dm.TabRequisicoesEnt("", ""); }, {"2|", "1|BETA LTDA", "1|BETA LTDA"}},
        {"entries of one establishment", [&] { return dm.TabRequisicoesEnt("", "102"); }, {"1|BETA LTDA", "1|BETA LTDA"}},
        {"entries of an establishment without rows", [&] { return dm.TabRequisicoesEnt("", "101"); }, {}},
        // Exits by company name, then exercise start.
        {"exits", [&] { return dm.TabRequisicoesSai("", ""); },
         {"3|ALFA SA", "1|BETA LTDA", "1|BETA LTDA", "2|BETA LTDA", "2|BETA LTDA"}},
        {"entries without number", [&] { return dm.TabRequisicoesEntSemNumReq(""); }, {"2|"}},
        {"exits without number", [&] { return dm.TabRequisicoesSaiSemNumReq(""); }, {"3|ALFA SA"}},
        {"entries without code", [&] { return dm.TabRequisicoesEntSemSenha(""); }, {"2|"}},
        {"exits without code, by key", [&] { return dm.TabRequisicoesSaiSemSenha("A.CODIGO"); },
         {"1|BETA LTDA", "1|BETA LTDA", "2|BETA LTDA", "2|BETA LTDA"}},
    };
    for (const Caso& c : casos) EXPECT_EQ(Le(c.f(), {"CODIGO", "NOME"}), c.esperado) << c.nome;

    // The typed access code is shown as typed; the second order comes in the
    // batch of its link.
    EXPECT_EQ(Le(dm.TabRequisicoesEnt("F.DATA", "102"), {"SENHA", "NUM_REQUIS", "DATA", "NOME_ESTAB", "EXERCICIO_INI"}),
              (QStringList{"abc'd|7|01/01/2022|BETA MATRIZ|01/01/2019", "abc'd|7|01/02/2022|BETA MATRIZ|01/01/2019"}));

    QStringList linhas;
    EXPECT_TRUE(dm.TextoSQL_TabRequisicoesSai(linhas));
    EXPECT_EQ(linhas.at(linhas.indexOf(QStringLiteral("FROM AA0397_ESTAB_REQ_SAI A"))), QStringLiteral("FROM AA0397_ESTAB_REQ_SAI A"));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Requisicoes, BothDirectionsMarkedAndExercisesLackingARow) {
    // The order is matched by number alone here: each of MATRIZ's two links
    // meets the order of both batches, so four rows per requisition.
    QStringList matriz;
    for (const char* r : {"ENTRADAS|2019|1|7", "SAIDA|2019|1|8", "SAIDA|2020|2|0"})
        for (int i = 0; i < 4; ++i) matriz << QString::fromUtf8(r);
    EXPECT_EQ(Le(dm.TabRequisicoesRegistradas("", "102"), {"TIPO", "ANO", "CODIGO", "NUM_REQUIS"}), matriz);
    // ALFA's exit row (no link) and the entry row of a missing exercise once.
    EXPECT_EQ(Le(dm.TabRequisicoesRegistradas("", ""), {"TIPO"}).size(), 14);
    EXPECT_EQ(Le(dm.TabRequisicoesRegistradas("A.CODIGO", "201"), {"TIPO", "ANO", "NOME", "OS"}),
              QStringList{"SAIDA|2021|ALFA SA|"});

    // Exercise 1 has both rows; 2 and 4 only an exit row; 3 none.
    EXPECT_EQ(Le(dm.RegistrosRequisNaoCriadas("", ""),
                 {"CODIGO", "NOME_ESTAB", "REQUIS_ENT", "COD_REQUIS_ENT", "REQUIS_SAI", "SENHA_SAI", "COD_REQUIS_SAI"}),
              (QStringList{"3|BETA FILIAL|||||", "2|BETA MATRIZ|||0||2", "4|ALFA UNICA||||XYZ|3"}));
}

TEST_F(Requisicoes, ExistenceChecksAnswerTheRowOfTheirOwnDirection) {
    struct Caso {
        const char* nome;
        std::function<int()> f;
        int esperado;
    };
    const std::vector<Caso> casos = {
        {"entry number", [&] { return dm.NumRequiEntJaAtribuido("7"); }, 1},
        {"number held only by an exit row", [&] { return dm.NumRequiEntJaAtribuido("8"); }, 0},
        {"exit number", [&] { return dm.NumRequiJaAtribuido_Sai("8"); }, 1},
        {"exit number 0", [&] { return dm.NumRequiJaAtribuido_Sai("0"); }, 2},
        {"code with an apostrophe", [&] { return dm.SenhaRequiJaAtribuido_Ent("abc'd"); }, 1},
        {"empty code", [&] { return dm.SenhaRequiJaAtribuido_Ent(""); }, 0},
        {"blank code", [&] { return dm.SenhaRequiJaAtribuido_Sai("   "); }, 0},
        {"exit code", [&] { return dm.SenhaRequiJaAtribuido_Sai("XYZ"); }, 3},
        {"exercise without entry row", [&] { return dm.ExercicioRequisJaAtribuido_Ent("2"); }, 0},
        {"exercise with exit row", [&] { return dm.ExercicioRequisJaAtribuido_Sai("2"); }, 2},
    };
    for (const Caso& c : casos) EXPECT_EQ(c.f(), c.esperado) << c.nome;

    EXPECT_TRUE(dm.TabelaTemRequisicoes_Ent());
    Sql("UPDATE AA0396_ESTAB_REQ_ENT SET NUM_REQUIS = NULL");
    EXPECT_FALSE(dm.TabelaTemRequisicoes_Ent());
    Sql("UPDATE AA0396_ESTAB_REQ_ENT SET NUM_REQUIS = 0 WHERE CODIGO = 2");
    EXPECT_TRUE(dm.TabelaTemRequisicoes_Ent());

    EXPECT_TRUE(Erro([&] { dm.NumRequiEntJaAtribuido("7 OR 1=1"); })
                    .startsWith(QStringLiteral("erro rotina Tdmarquivosapl::NumRequiEntJaAtribuido: ")));
    ASSERT_EQ(relatos.size(), 1u);
    EXPECT_TRUE(relatos[0].mensagem.startsWith(QStringLiteral("erro rotina Tdmarquivosapl::NumRequiEntJaAtribuido: ")));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Requisicoes, CreationMakesTheMissingRowsOnceAndVisitsEachCompanyOnce) {
    aguarde.show();
    EXPECT_EQ(dm.CriaRegistrosRequisicoes(), 4);
    EXPECT_EQ(dialogos.messages(), QStringList{"ent0=0 ent1=1 ent2=3\nsai0=0 sai1=3 sai2=1"});
    EXPECT_FALSE(aguarde.isVisible());
    // BETA once, whatever its two links; the years of its two establishments
    // gather in one text.
    EXPECT_EQ(aguarde.Memo1->toPlainText().split(QLatin1Char('\n')),
              (QStringList{"PROCESSANDO BETA LTDA", "anos 2019 / ", "anos 2019 / 2019 / 2020 / ", "PROCESSANDO ALFA SA",
                           "anos 2021 / "}));
    // New rows: keys from the generators, in the order of the walk, LOTE 1.
    EXPECT_EQ(Tabela("AA0396_ESTAB_REQ_ENT"),
              (QStringList{"1|1|1|7|abc'd|", "2|9|1|||", "11|3|1|||", "12|2|1|||", "13|4|1|||"}));
    EXPECT_EQ(Tabela("AA0397_ESTAB_REQ_SAI"), (QStringList{"1|1|1|8||", "2|2|1|0||", "3|4|1||XYZ|", "21|3|1|||"}));

    dialogos.clear();
    EXPECT_EQ(dm.CriaRegistrosRequisicoes(), 4);
    EXPECT_EQ(dialogos.messages(), QStringList{"ent0=0 ent1=4 ent2=0\nsai0=0 sai1=4 sai2=0"});
    EXPECT_EQ(Tabela("AA0396_ESTAB_REQ_ENT").size(), 5);
    EXPECT_EQ(Tabela("AA0397_ESTAB_REQ_SAI").size(), 4);
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Requisicoes, RebuildKeepsRowsWithANumberOrACodeAndDropsTheBlankOnes) {
    // A blank exit row with a remark and another batch.
    Sql("INSERT INTO AA0397_ESTAB_REQ_SAI (CODIGO, CODPERIODO, LOTE, OBS) VALUES (4, 3, 5, 'obs')");
    EXPECT_EQ(dm.RefazRegistrosRequisicoes(), 4);
    EXPECT_EQ(Tabela("AA0396_ESTAB_REQ_ENT"), (QStringList{"1|1|1|7|abc'd|", "11|3|1|||", "12|2|1|||", "13|4|1|||"}));
    EXPECT_EQ(Tabela("AA0397_ESTAB_REQ_SAI"), (QStringList{"1|1|1|8||", "2|2|1|0||", "3|4|1||XYZ|", "21|3|1|||"}));
}

TEST_F(Requisicoes, AFailureInTheMiddleLeavesBothTablesAsTheyWere) {
    Sql("CREATE EXCEPTION E_TESTE_REQ 'falha forçada'");
    Sql("CREATE TRIGGER T_TESTE_REQ FOR AA0397_ESTAB_REQ_SAI BEFORE INSERT AS BEGIN "
        "IF (NEW.CODPERIODO = 3) THEN EXCEPTION E_TESTE_REQ; END");
    const QStringList ent = Tabela("AA0396_ESTAB_REQ_ENT");
    const QStringList sai = Tabela("AA0397_ESTAB_REQ_SAI");
    struct Caso {
        const char* nome;
        std::function<int()> f;
    };
    const std::vector<Caso> casos = {{"creation", [&] { return dm.CriaRegistrosRequisicoes(); }},
                                     {"rebuild", [&] { return dm.RefazRegistrosRequisicoes(); }}};
    for (const Caso& c : casos) {
        aguarde.show();
        // The entry rows of exercises 3, 2 and 4 were made before the exit
        // row of exercise 3 failed.
        EXPECT_TRUE(Erro(c.f).contains(QStringLiteral("falha forçada"))) << c.nome;
        EXPECT_EQ(Tabela("AA0396_ESTAB_REQ_ENT"), ent) << c.nome;
        EXPECT_EQ(Tabela("AA0397_ESTAB_REQ_SAI"), sai) << c.nome;
        EXPECT_FALSE(aguarde.isVisible()) << c.nome;
        EXPECT_TRUE(dialogos.messages().isEmpty()) << c.nome;
        EXPECT_EQ(dm.pool().Ocupados(), 0) << c.nome;
    }
    // Nothing of it was left for a later commit either.
    apl.DefaultTransaction().Commit();
    apl.DefaultTransaction().StartTransaction();
    EXPECT_EQ(Tabela("AA0396_ESTAB_REQ_ENT"), ent);
}

}  // namespace
