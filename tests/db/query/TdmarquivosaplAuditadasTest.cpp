/*
 * Runs the company, establishment, exercise and audit group methods of dm against rows written
 * with Sql, and compares the rows, numbers or error texts they give back. A listing returns a data
 * source that keeps one query of the pool busy until it is released, so several tests end by
 * requiring Ocupados() to be zero. Failures are followed in two places: Erro returns the text that
 * was raised, and relatos collects the messages that were shown. Some methods take no
 * establishment and use the one in servico.Estab.CODIGO, which a test must set before the call.
 */
#include "AplicacaoTeste.h"

namespace {

class Auditadas : public Aplicacao {
protected:
    // Called by the tests that need these companies, not from SetUp, so the other tests start
    // without them and insert rows of their own.
    void Empresas() {
        // BETA: two establishments; its service order 500 came in three batches.
        Sql("INSERT INTO AUD_01_EMPRESA (CODIGO, NOME, FANTASIA, INSCRICAO) VALUES (10, 'BETA LTDA', 'BETA', 111)");
        // ALFA: no establishment, named in no service order.
        Sql("INSERT INTO AUD_01_EMPRESA (CODIGO, NOME, FANTASIA, INSCRICAO) VALUES (20, 'ALFA SA', 'ALFA', 222)");
        // Establishment 102 goes in before 101, and its name sorts after the other's. A listing by
        // code or by name therefore cannot pass merely by returning the rows as entered.
        Sql("INSERT INTO AUD_02_ESTAB (CODIGO, CODEMPRESA, NOME, INSCRICAO, CNPJ) VALUES (102, 10, 'BETA MATRIZ', "
            "111, 11222333000181)");
        Sql("INSERT INTO AUD_02_ESTAB (CODIGO, CODEMPRESA, NOME, CNPJ) VALUES (101, 10, 'BETA FILIAL', "
            "11222333000262)");
        // An establishment whose company row is missing.
        Sql("INSERT INTO AUD_02_ESTAB (CODIGO, CODEMPRESA, NOME) VALUES (900, 99, 'AAA ORFA')");
        // Each pass writes one batch: an order row in both order tables and a link row, all
        // numbered 500 and told apart by CODIGOIMP. Joined by number alone they would give 3 x 3 x
        // 3 = 27 rows; joined by number and batch they give 3.
        for (int lote = 1; lote <= 3; ++lote) {
            // The single arg fills both places: batch 2 gives the date 2021-02-01 and CODIGOIMP 2.
            // The zero before %1 keeps the date valid only while the batch has one digit. The
            // second table uses 2022, so a date shows which table it came from.
            Sql(QStringLiteral("INSERT INTO OS_ORDEM_DE_SERVICO_1 (NUMERO, DATA, PERIODO_INI, PERIODO_FIM, CODIGOIMP) "
                               "VALUES (500, '2021-0%1-01', '2019-01-01', '2020-12-31', %1)")
                    .arg(lote));
            Sql(QStringLiteral("INSERT INTO OS_ORDEM_DE_SERVICO_2 (NUMERO, DATA, PERIODO_INI, PERIODO_FIM, CODIGOIMP) "
                               "VALUES (500, '2022-0%1-01', '2019-01-01', '2020-12-31', %1)")
                    .arg(lote));
            // 111 is the INSCRICAO of BETA. ALFA has 222, which no link row carries.
            Sql(QStringLiteral("INSERT INTO OS_CONTRIB_OS (OS, INSCRICAO, CODIGOIMP) VALUES (500, 111, %1)").arg(lote));
        }
    }
};

// ---------------------------------------------------------------- exercises

TEST_F(Auditadas, PeriodAndYearsOfTheCurrentEstablishmentWhateverTheOrderOfEntry) {
    Empresas();
    // Entered latest first; the second one ends before the first.
    Sql("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DESCRICAO, DATA_INICIO, DATA_FINAL) "
        "VALUES (2, 102, 'B', '2020-01-01', '2020-06-30')");
    Sql("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DESCRICAO, DATA_INICIO, DATA_FINAL) "
        "VALUES (1, 102, 'A', '2019-01-01', '2019-12-31')");
    // An exercise without a final date does not count for the end.
    Sql("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DESCRICAO, DATA_INICIO) VALUES (3, 102, 'C', '2019-07-01')");

    // The two methods called next take no argument and work on the establishment set here.
    servico.Estab.CODIGO = QStringLiteral("102");
    const TDataPeriodo p = dm.ObtemPeriodoEstab();
    // The earliest start and the latest end may come from different rows: the start is from
    // exercise 1, the end from exercise 2. Both come back as day/month/year text.
    EXPECT_EQ(p.DataInicio, QStringLiteral("01/01/2019"));
    EXPECT_EQ(p.DataFinal, QStringLiteral("30/06/2020"));
    // One year per exercise, in order of start date and with repeats kept: 2019-01-01, 2019-07-01
    // and 2020-01-01 give 2019 twice.
    EXPECT_EQ(dm.StringAnosEstab(), QStringLiteral("2019, 2019, 2020"));

    ui::DataSource* ds = dm.AbreCsExercicios(QStringLiteral("102"));
    // Exercise 3 comes between the other two because the rows follow the start date, not the code.
    // Its missing final date reads as an empty text.
    EXPECT_EQ(Linhas(ds, {"CODIGO", "ANO", "DATA_INICIO", "DATA_FINAL"}),
              (QStringList{"1|2019|01/01/2019|31/12/2019", "3|2019|01/07/2019|", "2|2020|01/01/2020|30/06/2020"}));
    ds->DataSet()->First();
    EXPECT_EQ(ds->DataSet()->FieldByName(QStringLiteral("ANO")).AsInteger(), 2019);
    // Linhas reads the rows but leaves the data source open, so it has to be released here.
    // Without this the pool count at the end of the test would not be zero.
    dm.FechaQueryGenerico(ds);

    // No exercise: two empty texts and no years.
    servico.Estab.CODIGO = QStringLiteral("101");
    const TDataPeriodo vazio = dm.ObtemPeriodoEstab();
    EXPECT_TRUE(vazio.DataInicio.isEmpty());
    EXPECT_TRUE(vazio.DataFinal.isEmpty());
    EXPECT_EQ(dm.StringAnosEstab(), QString());
    // An establishment without exercises is a normal answer, so no message may appear for it.
    EXPECT_TRUE(dialogos.messages().isEmpty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Auditadas, ExerciseWithoutStartDateStandsAsMinusOneAfterItsMessage) {
    // Establishment 7 has no row of its own in this test; its exercises are found by CODESTAB
    // alone.
    Sql("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DESCRICAO, DATA_INICIO) VALUES (1, 7, 'A', '2018-03-01')");
    Sql("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DESCRICAO) VALUES (2, 7, 'SEM DATA')");
    servico.Estab.CODIGO = QStringLiteral("7");
    // A NULL start date sorts first.
    EXPECT_EQ(dm.StringAnosEstab(), QStringLiteral("-1, 2018"));
    // The missing date is reported once and does not stop the method, which puts -1 in that place
    // and goes on to 2018.
    ASSERT_EQ(dialogos.messages().size(), 1);
    EXPECT_TRUE(dialogos.messages().at(0).startsWith(QStringLiteral("erro função Year(")));
}

TEST_F(Auditadas, ExerciseOperationsReportInTheirOwnForms) {
    // An establishment code that is not a number must end in an error in both methods that read it
    // from here.
    servico.Estab.CODIGO = QStringLiteral("1; DROP");
    // The raised text and the shown text differ in case: "erro rotina" is raised, "ERRO ROTINA" is
    // shown. Each of these two calls adds one entry to relatos.
    EXPECT_TRUE(Erro([&] { dm.ObtemPeriodoEstab(); }).startsWith(QStringLiteral("erro rotina Tdmarquivosapl::ObtemPeriodoEstab:")));
    ASSERT_EQ(relatos.size(), 1u);
    EXPECT_TRUE(relatos[0].mensagem.startsWith(QStringLiteral("ERRO ROTINA Tdmarquivosapl::ObtemPeriodoEstab:")));
    EXPECT_TRUE(Erro([&] { dm.StringAnosEstab(); }).startsWith(QStringLiteral("erro rotina Tdmarquivosapl::StringAnosEstab:")));
    // ASSERT rather than EXPECT, because the next line but one reads relatos[1], which must exist.
    ASSERT_EQ(relatos.size(), 2u);
    EXPECT_TRUE(relatos[1].mensagem.startsWith(QStringLiteral("ERRO ROTINA Tdmarquivosapl::StringAnosEstab:")));
    // Raised only, without the message window.
    EXPECT_TRUE(Erro([&] { dm.AbreCsExercicios(QStringLiteral("x")); })
                    .startsWith(QStringLiteral("erro rotina Tdmarquivosapl::AbreCsExercicios:\n")));
    EXPECT_EQ(relatos.size(), 2u);
    // A call that fails must also give back its query, or repeated errors would use up the pool.
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// ---------------------------------------------------------- deletion checks

TEST_F(Auditadas, DeletionChecksAnswerByTheirDependentRows) {
    Empresas();
    // Both establishments get an exercise and then 101 loses its own. A check that ignored the
    // establishment would still find the exercise of 102 and answer 1 for both.
    Sql("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DESCRICAO) VALUES (1, 102, 'A')");
    Sql("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DESCRICAO) VALUES (2, 101, 'B')");
    Sql("DELETE FROM AUD_03_PERIODO WHERE CODESTAB = 101");
    // Group 1 with three subgroups; group 2 with none, though subgroup 2's own
    // key equals the group's.
    Sql("INSERT INTO AA_INTIMA_DOC01_GRUPO (CODIGO, DESCRICAO) VALUES (1, 'G1')");
    Sql("INSERT INTO AA_INTIMA_DOC01_GRUPO (CODIGO, DESCRICAO) VALUES (2, 'G2')");
    for (int s = 1; s <= 3; ++s)
        Sql(QStringLiteral("INSERT INTO AA_INTIMA_DOC02_SUBGR (CODIGO, CODIGO_GRUPO, DESCRICAO) VALUES (%1, 1, 'S')")
                .arg(s));

    struct Caso {
        const char* nome;
        std::function<int()> f;
        int esperado;
    };
    // A case named "its guard" asks the deletion guard about the same code as the row above it.
    // Company 10 has two establishments but the answer is 1, since that check says yes or no; the
    // subgroup method really counts and answers 3.
    const std::vector<Caso> casos = {
        {"company with establishments", [&] { return dm.EmpresaTemEstab("10"); }, 1},
        {"its guard", [&] { return dm.MotivoNaoExcluirEmpresa("10"); }, 1},
        {"company without establishments", [&] { return dm.EmpresaTemEstab("20"); }, 0},
        {"its guard", [&] { return dm.MotivoNaoExcluirEmpresa("20"); }, 0},
        {"establishment with an exercise", [&] { return dm.MotivoNaoExcluirEstab("102"); }, 1},
        {"establishment whose exercises were deleted", [&] { return dm.EmpresaTemExerc("101"); }, 0},
        {"its guard", [&] { return dm.MotivoNaoExcluirEstab("101"); }, 0},
        {"group with three subgroups", [&] { return dm.AaQtdeIntimaDocSubGrupo("1"); }, 3},
        {"group without subgroups", [&] { return dm.AaQtdeIntimaDocSubGrupo("2"); }, 0},
        {"empty municipality register", [&] { return dm.AaTemMunicipios(); }, 0},
    };
    for (const Caso& c : casos) EXPECT_EQ(c.f(), c.esperado) << c.nome;

    // The table above saw this register empty and got 0; a single row must turn the answer into 1.
    Sql("INSERT INTO AA_010CAD_MUNIC (CODIGO, NOME) VALUES (1, 'PALMAS')");
    EXPECT_EQ(dm.AaTemMunicipios(), 1);
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Auditadas, AlwaysZeroGuardsUseNoPairAndTheTestsReportWithTheirNames) {
    // Ocupa leaves the pool without a free query, so a method that needs one must fail. The three
    // zeros below therefore show that those methods run no query, and the "x" shows that the
    // argument is not checked either.
    const auto ocupados = Ocupa();
    EXPECT_EQ(dm.MotivoNaoExcluirExercicio("1"), 0);
    EXPECT_EQ(dm.MotivoNaoExcluirUf("SP"), 0);
    EXPECT_EQ(dm.MvaItemNcmTemDependentes("x"), 0);
    // This guard does need a query, so the pool's own message comes through, with no method name
    // in front.
    EXPECT_EQ(Erro([&] { dm.MotivoNaoExcluirEmpresa("10"); }),
              QStringLiteral("NENHUM COMPONENTE DE CONSULTA GENERICO DESOCUPADO(2)"));
    // Closing the queries makes them available again for the calls that follow.
    for (fb::Query* q : ocupados) q->Close();

    // The prefix names the method that ran the query, not the guard that was called:
    // MotivoNaoExcluirEmpresa fails under the name of EmpresaTemEstab.
    EXPECT_TRUE(Erro([&] { dm.MotivoNaoExcluirEmpresa("abc"); }).startsWith(QStringLiteral("ERRO Tdmarquivosapl::EmpresaTemEstab\n")));
    EXPECT_TRUE(Erro([&] { dm.MotivoNaoExcluirEstab(""); }).startsWith(QStringLiteral("ERRO Tdmarquivosapl::EmpresaTemExerc\n")));
    EXPECT_TRUE(Erro([&] { dm.AaQtdeIntimaDocSubGrupo("1 OR 1=1"); })
                    .startsWith(QStringLiteral("ERRO Tdmarquivosapl::AaQtdeIntimaDocSubGrupo\n")));
    EXPECT_TRUE(relatos.empty());
}

// --------------------------------------------------------- audited companies

TEST_F(Auditadas, CompanyListingGivesOneRowPerServiceOrderLinkWithThatBatchsOrders) {
    Empresas();
    ui::DataSource* ds = dm.CsAuditEmpresas(QString());
    const QStringList linhas = Le(ds, {"CODIGO", "NOME", "OS1_NUMERO", "OS1_CODIGOIMP", "OS1_DATA", "OS2_CODIGOIMP",
                                       "OS2_DATA", "OS2_INI"});
    // One row for ALFA, which has no service order but must still be listed, and three for BETA,
    // one per batch.
    EXPECT_EQ(linhas.size(), 4);
    EXPECT_EQ(linhas.at(0), QStringLiteral("20|ALFA SA||||||"));
    // The three BETA rows tie on code and name, so they are sorted here before the comparison.
    QStringList beta = linhas.mid(1);
    beta.sort();
    EXPECT_EQ(beta, (QStringList{"10|BETA LTDA|500|1|01/01/2021|1|01/01/2022|01/01/2019",
                                 "10|BETA LTDA|500|2|01/02/2021|2|01/02/2022|01/01/2019",
                                 "10|BETA LTDA|500|3|01/03/2021|3|01/03/2022|01/01/2019"}));
    // The order the requisition rows are created in.
    EXPECT_EQ(Le(dm.CsAuditEmpresas(QStringLiteral("CODIGO")), {"CODIGO"}).first(), QStringLiteral("10"));
}

TEST_F(Auditadas, EstablishmentsActivitiesAndExportListings) {
    Empresas();
    // Every establishment of every company by establishment name; the orphan
    // has no company columns.
    EXPECT_EQ(Le(dm.CsAuditEstabEmpresa(QString(), QString()), {"NOME", "NOME_EMPRESA", "CODIGO_EM_EMPRESA"}),
              (QStringList{"AAA ORFA||", "BETA FILIAL|BETA LTDA|10", "BETA MATRIZ|BETA LTDA|10"}));
    // The company code limits the list to BETA, leaving out the orphan, and the order text
    // replaces the order by name.
    EXPECT_EQ(Le(dm.CsAuditEstabEmpresa(QStringLiteral("10"), QStringLiteral("CODIGO")), {"CODIGO"}),
              (QStringList{"101", "102"}));

    Sql("INSERT INTO AUD_05_EMP_ATIVID (CODIGO, COD_EMP, DESCRICAO, CODIGO_CNAE) VALUES (1, 10, 'COMERCIO', '4711')");
    Sql("INSERT INTO AUD_05_EMP_ATIVID (CODIGO, COD_EMP, DESCRICAO, CODIGO_CNAE) VALUES (2, 20, 'INDUSTRIA', '1011')");
    // An empty company code lists the activities of all companies by company name, so ALFA comes
    // first although its code is higher.
    EXPECT_EQ(Le(dm.CsAuditEmpAtivid(QString(), QString()), {"NOME", "DESCRICAO"}),
              (QStringList{"ALFA SA|INDUSTRIA", "BETA LTDA|COMERCIO"}));
    EXPECT_EQ(Le(dm.CsAuditEmpAtivid(QStringLiteral("10"), QString()), {"CODIGO_CNAE"}), QStringList{"4711"});

    // Opened without Le, because the statement and the field count are read from the open query
    // before it is released.
    ui::DataSource* ds = dm.CsAuditExpTxtEstabEmp(QStringLiteral("10"), QString());
    const QStringList sql = std::as_const(*ds->DataSet()).SQL();
    // Without an order text the statement must carry no ORDER BY. The rows may then come in any
    // order, which is why they are sorted below.
    EXPECT_FALSE(sql.join(' ').contains(QStringLiteral("ORDER BY"))) << sql.join('\n');
    QStringList estabs = Linhas(ds, {"CODIGO", "CNPJ"});
    estabs.sort();
    EXPECT_EQ(estabs, (QStringList{"101|11222333000262", "102|11222333000181"}));
    // Fixes the width of the export row: a column added to or taken from that query changes this
    // number.
    EXPECT_EQ(ds->DataSet()->FieldCount(), 14);
    dm.FechaQueryGenerico(ds);
    EXPECT_EQ(Le(dm.CsAuditDetEmpresa(QStringLiteral("20")), {"CODIGO", "NOME", "FANTASIA", "INSCRICAO"}),
              QStringList{"20|ALFA SA|ALFA|222"});
    // An empty code does not fail here; it lists both companies.
    EXPECT_EQ(Le(dm.CsAuditDetEmpresa(QString()), {"CODIGO"}).size(), 2);
    EXPECT_TRUE(Le(dm.CsAuditExpTxtExerc(QStringLiteral("101"), QString()), {"CODIGO"}).isEmpty());
}

TEST_F(Auditadas, CompanyListingsFailInTheirOwnForms) {
    // lancaSoMensagem tells the two error forms apart. When true, the prefix in mostrado is only
    // shown and the raised text lacks it; when false, the raised and shown texts are the same.
    struct Caso {
        const char* mostrado;
        std::function<void()> f;
        bool lancaSoMensagem;
    };
    const std::vector<Caso> casos = {
        {"erro modulo Tdmarquivosapl::CsAuditExpTxtEstabEmp\n ", [&] { dm.CsAuditExpTxtEstabEmp("", ""); }, true},
        {"erro modulo Tdmarquivosapl::CsAuditExpTxtExerc\n ", [&] { dm.CsAuditExpTxtExerc("x", ""); }, true},
        {"erro modulo Tdmarquivosapl::CsAuditDetEmpresa\n ", [&] { dm.CsAuditDetEmpresa("1,2"); }, true},
        {"erro modulo Tdmarquivosapl::CsAuditEmpAtivid: ", [&] { dm.CsAuditEmpAtivid("z", ""); }, false},
        {"erro modulo Tdmarquivosapl::CsAuditEmpresas: ", [&] { dm.CsAuditEmpresas("NOME; DROP"); }, false},
    };
    for (const Caso& c : casos) {
        // Emptied for each case, so that the one message counted below belongs to that case.
        relatos.clear();
        const QString erro = Erro(c.f);
        ASSERT_EQ(relatos.size(), 1u) << c.mostrado;
        const QString mostrado = relatos[0].mensagem;
        EXPECT_TRUE(mostrado.startsWith(QString::fromUtf8(c.mostrado))) << mostrado;
        // For CsAuditDetEmpresa the shown text must equal its prefix, with the line break and the
        // space after it, followed by exactly the raised text.
        if (c.lancaSoMensagem)
            EXPECT_EQ(QString::fromUtf8(c.mostrado) + erro, mostrado);
        else
            EXPECT_EQ(erro, mostrado);
    }
    // The exercise listing requires its establishment.
    relatos.clear();
    // Erro returns "<nada lançado>" when nothing was raised, so being different from it means that
    // the call did fail.
    EXPECT_NE(Erro([&] { dm.CsExerciciosEstab(QString(), QString()); }), QStringLiteral("<nada lançado>"));
    ASSERT_EQ(relatos.size(), 1u);
    EXPECT_TRUE(relatos[0].mensagem.startsWith(QStringLiteral("erro modulo Tdmarquivosapl::CsExerciciosEstab\n")));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// -------------------------------------------------------------- audit groups

TEST_F(Auditadas, AuditGroupsAndTheirMembersInEitherCompanyRegister) {
    Empresas();
    // Company 10 has another name in this second register, so the name in a listing shows which
    // register it was joined with.
    Sql("INSERT INTO AA0390_EMPRESAS (CODIGO, NOME) VALUES (10, 'BETA NO CADASTRO NOVO')");
    Sql("INSERT INTO AA0400_GRUPOSAUDIT (CODIGO, DESCRICAO, OBS) VALUES (2, 'VAZIO', NULL)");
    Sql("INSERT INTO AA0400_GRUPOSAUDIT (CODIGO, DESCRICAO, OBS) VALUES (1, 'SUPERMERCADOS', 'X')");
    // Member 6 is entered before member 5, so the expected order 5, 6 comes from the listing and
    // not from the entry.
    Sql("INSERT INTO AA0401_GRAUD_EMPRE (CODIGO, COD_GR_AUD, COD_EMPRE_AUD, COMPLEMENTO) VALUES (6, 1, 10, 'C1')");
    // A member whose company is in neither register.
    Sql("INSERT INTO AA0401_GRAUD_EMPRE (CODIGO, COD_GR_AUD, COD_EMPRE_AUD, COMPLEMENTO) VALUES (5, 1, 77, 'C2')");

    EXPECT_EQ(Le(dm.AbreGruposAuditorias(QString()), {"CODIGO", "DESCRICAO"}), (QStringList{"1|SUPERMERCADOS", "2|VAZIO"}));
    // Member 5 stays in both listings with an empty name: a company missing from the register must
    // not remove the member from its group.
    EXPECT_EQ(Le(dm.AbreGruposAuditEmpresas(QStringLiteral("1"), QString()), {"CODIGO", "NOME", "DESCRICAO"}),
              (QStringList{"5||SUPERMERCADOS", "6|BETA LTDA|SUPERMERCADOS"}));
    EXPECT_EQ(Le(dm.AbreGruposAuditEmpresasApl(QStringLiteral("1"), QString()), {"CODIGO", "NOME"}),
              (QStringList{"5|", "6|BETA NO CADASTRO NOVO"}));
    EXPECT_TRUE(Le(dm.AbreGruposAuditEmpresas(QStringLiteral("2"), QString()), {"CODIGO"}).isEmpty());

    // An empty group code is refused and does not mean all groups. Here the raised and the shown
    // text begin alike.
    EXPECT_TRUE(Erro([&] { dm.AbreGruposAuditEmpresas(QString(), QString()); })
                    .startsWith(QStringLiteral("erro rotina Tdmarquivosapl::AbreGruposAuditEmpresas: ")));
    ASSERT_EQ(relatos.size(), 1u);
    EXPECT_TRUE(relatos[0].mensagem.startsWith(QStringLiteral("erro rotina Tdmarquivosapl::AbreGruposAuditEmpresas: ")));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

}  // namespace
