// The deduction registers of the anticipation on a real audit database: the
// lists the register windows show, the guards that keep a row others depend
// on and the small lookups, with two establishments in one database.

#include "AuditoriaTeste.h"

#include "records/Geralbrevanton.h"

#include <functional>

namespace {

// Each test starts from the same rows, so one row often serves several tests. Reduction 3 of
// establishment 2, for example, must stay out of the establishment's list and still be the highest
// key found in its table. Before changing a row, look for its key in all the expected values
// below.
class Deducoes : public Auditoria {
protected:
    void SetUp() override {
        Auditoria::SetUp();
        // The expected lists rest on the revenue lists in force while this object lives: of the
        // registered codes, 2175 alone counts as partial and 1145, 1187 and 2183 as total. Code
        // 1500 has to stay in neither.
        receitas = std::make_unique<ReceitasAntecPadrao>();
        // The register lists take no establishment argument, so this field alone decides whose
        // rows they show.
        servico.Estab.CODIGO = QStringLiteral("1");
        // Revenue codes; 1500 is of neither kind of anticipation.
        for (const char* r : {"2175, 'ANTECIPACAO PARCIAL'", "1145, 'ST ENTRADAS'", "2183, 'ST OUTRAS'",
                              "1187, 'ST INTERNA'", "1500, 'ICMS NORMAL'"})
            Sql(QStringLiteral("INSERT INTO AUD090_CADRECEITAS_QZ (CODIGO, DESCRICAO) VALUES (%1)").arg(QLatin1String(r)));
        // Only agent 7 is registered. GNRE 1 finds its name, while GNRE 2 points at agent 8 and
        // must show a blank.
        Sql("INSERT INTO AA021_AGENTE_ARREC_QZ (CODIGO, DESCRICAO) VALUES (7, 'BANCO SETE')");
        // Reductions: two of establishment 1, one of establishment 2.
        Sql("INSERT INTO AUD067_REDU_ANTPARC (CODIGO, CODESTAB, DESCRICAO, PER_APU_ANO, PER_APU_MES, PERCENT_REDU) VALUES (2, 1, 'REDU B', 2024, 5, 33.3333)");
        // Code 1 goes in after code 2, so the expected order 1, 2 can't come from the order of
        // insertion. Code and period agree on it: April before May.
        Sql("INSERT INTO AUD067_REDU_ANTPARC (CODIGO, CODESTAB, DESCRICAO, PER_APU_ANO, PER_APU_MES, PERCENT_REDU) VALUES (1, 1, 'REDU A', 2024, 4, 10)");
        // This row holds the highest key of the table although it belongs to establishment 2, so
        // the lookup of the highest key must answer 3 and not 2.
        Sql("INSERT INTO AUD067_REDU_ANTPARC (CODIGO, CODESTAB, DESCRICAO, PER_APU_ANO, PER_APU_MES, PERCENT_REDU) VALUES (3, 2, 'OUTRO ESTAB', 2024, 4, 50)");
        // GNRE of both establishments; the second names a revenue code and an
        // agent that are not registered.
        Sql("INSERT INTO AUD005_GNRE (CODIGO, CODESTAB, COD_EM_GNRE, COMPETENCIA, CODRECEITA, COD_AGENTE_ARREC, VALOR_PRINC) VALUES (1, 1, 11, '2024/03', 1145, 7, 30)");
        // The list of establishment 2 expects this row as 2|2||, so an unregistered code may blank
        // a description but must not drop the GNRE.
        Sql("INSERT INTO AUD005_GNRE (CODIGO, CODESTAB, COD_EM_GNRE, COMPETENCIA, CODRECEITA, COD_AGENTE_ARREC, VALOR_PRINC) VALUES (2, 2, 12, '2024/04', 9999, 8, 40)");
        // The note hangs on GNRE 2, which makes 2 the refused deletion and 1 the allowed one.
        Sql("INSERT INTO AUD006_GNRE_NOTA (CODIGO, CODGNRE, CODNOTA, VALOR_PRINC) VALUES (1, 2, 500, 40)");
        // Other abatements: partial of 2023 and 2024 and of establishment 2; total of 2024.
        Sql("INSERT INTO AUD110_AP_OUTROSABAT (CODIGO, CODESTAB, DATA, DESCRICAO, VALOR) VALUES (1, 1, '2023-12-31', 'AP 2023', 10)");
        // Together with the row before it this marks the turn of the year: 31 December and 1
        // January are neighbouring days, and the filter 2024 must return code 2 alone.
        Sql("INSERT INTO AUD110_AP_OUTROSABAT (CODIGO, CODESTAB, DATA, DESCRICAO, VALOR) VALUES (2, 1, '2024-01-01', 'AP 2024', 20.5)");
        // Its date lies in 2024 too, so it would turn up under the year filter if the
        // establishment were not checked as well.
        Sql("INSERT INTO AUD110_AP_OUTROSABAT (CODIGO, CODESTAB, DATA, DESCRICAO, VALOR) VALUES (3, 2, '2024-06-01', 'AP OUTRO', 99)");
        Sql("INSERT INTO AUD114_AT_OUTROSABAT (CODIGO, CODESTAB, DATA, DESCRICAO, VALOR) VALUES (1, 1, '2024-02-10', 'AT 2024', 15)");
        // Anticipation assessment 1 with a partial and a total line;
        // denunciation 1 with a total line only, denunciation 2 with none.
        Sql("INSERT INTO AUD120_AI_NF (CODIGO, CODESTAB, NUMERO, DATA, DESCRICAO) VALUES (1, 1, 'AI-1', '2024-05-02', 'AUTO UM')");
        Sql("INSERT INTO AUD125_DE (CODIGO, CODESTAB, NUMERO, DATA, DESCRICAO) VALUES (1, 1, 'DE-1', '2024-05-03', 'DENUNCIA UM')");
        // Denunciation 2 gets no line in either table, which makes it the case whose deletion is
        // allowed.
        Sql("INSERT INTO AUD125_DE (CODIGO, CODESTAB, NUMERO, DATA, DESCRICAO) VALUES (2, 1, 'DE-2', '2024-05-04', 'DENUNCIA DOIS')");
        Sql("INSERT INTO AUD121_AI_NF_ANTPARC (CODIGO, CODIGO_AI_NF, ANO, MES, VALOR) VALUES (1, 1, 2024, 3, 1500)");
        // Both lines have key 1 and belong to assessment 1; only month and amount (3 and 1500
        // against 4 and 250,75) show which table a list has read.
        Sql("INSERT INTO AUD122_AI_NF_ANTTOT (CODIGO, CODIGO_AI_NF, ANO, MES, VALOR) VALUES (1, 1, 2024, 4, 250.75)");
        // With no partial line beside it, a guard that looked at the partial table only would
        // wrongly let denunciation 1 go.
        Sql("INSERT INTO AUD127_DE_ANTTOT (CODIGO, CODIGO_DE, ANO, MES, VALOR) VALUES (1, 1, 2024, 6, 12)");
        // DAE and GNRE lines of the anticipation screens.
        Sql("INSERT INTO AUD101_ANTDAE (CODIGO, CODESTAB, DESCRICAO, MES, ANO, VALOR, TIPO_ANTECIP) VALUES (1, 1, 'DAE P', 3, 2024, 7.5, 1)");
        Sql("INSERT INTO AUD101_ANTDAE (CODIGO, CODESTAB, DESCRICAO, MES, ANO, VALOR, TIPO_ANTECIP) VALUES (2, 1, 'DAE T', 11, 2024, 8, 2)");
        Sql("INSERT INTO AUD105_ANTGNRE (CODIGO, CODESTAB, DESCRICAO, MES, ANO, VALOR, TIPO_ANTECIP) VALUES (1, 1, 'GNRE T', 3, 2024, 9, 2)");
        Sql("INSERT INTO AUD130_CAD_AT_RET (CODIGO, DESCRICAO, ANO, MES, VALOR, TIPO_RET) VALUES (1, 'RETIDO', 2024, 2, 3.33, 'D1')");
        // The registers that name revenue codes: a DAE (2175), a debit
        // statement of an assessment (1187, stored with blanks) and of a
        // denunciation (text that is no number).
        Sql("INSERT INTO AUD000_DAE (CODIGO, CODDAE, COMPETENCIA, CODRECEITA, VALOR_PRINC) VALUES (1, 900, '2024/03', 2175, 100)");
        Sql("INSERT INTO AUD060_AI_NF (CODIGO, INSCRICAO, NUMERO_AI_NF) VALUES (1, 123, 'N1')");
        // The code is text with a blank in front, so a plain comparison with '1187' would miss it;
        // the guard must still find it.
        Sql("INSERT INTO AUD061_AI_NF_DEMONS (CODIGO, CODIGO_AI_NF, PER_APU_ANO, PER_APU_MES, VLR_DEBITO, COD_RECEITA) VALUES (1, 1, 2024, 1, 5, ' 1187')");
        Sql("INSERT INTO AUD064_DN_EXP (CODIGO, INSCRICAO, NUMERO_DN_EXP) VALUES (1, 123, 'D1')");
        // X1 can't be converted to a number. The guard passes over this row while it looks for
        // other codes, and a bare cast in Firebird would end the whole statement with an error.
        Sql("INSERT INTO AUD065_DN_EXP_DEMONS (CODIGO, CODIGO_DN_EXP, PER_APU_ANO, PER_APU_MES, VLR_DEBITO, COD_RECEITA) VALUES (1, 1, 2024, 1, 5, 'X1')");
        Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, COD_SUBGRUPO) VALUES (1, 'COM SUBGRUPO', 7)");
        // The subgroup is left null here, and the lookup must turn that into 0.
        Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO) VALUES (2, 'SEM SUBGRUPO')");
    }
    // Undoes SetUp in reverse. Without the reset the object would live on until the fixture itself
    // is destroyed, which is after the base class has cleaned up.
    void TearDown() override {
        receitas.reset();
        Auditoria::TearDown();
    }
    std::unique_ptr<ReceitasAntecPadrao> receitas;
};

// One list to open and the rows it must show. Each row is compared as one text, its fields joined
// by a bar in the order of campos.
struct CasoLista {
    const char* nome;
    // Gets the data module as an argument, so the lambdas in the table need no capture.
    std::function<ui::DataSource*(Tdmarquivos&)> abre;
    QStringList campos;
    // Compared as a whole, so order and repeated rows count; an empty list means that no row may
    // come back.
    QStringList esperado;
};

// Values are compared as displayed: decimals with a comma and dates as day/month/year, so the
// stored 33.3333 is expected as 33,3333.
TEST_F(Deducoes, ListsEachRegisterWithItsFiltersAndDefaultOrder) {
    // For the revenue codes only the selectors 1 and 2 narrow the list; 0, 3 and -1 all return
    // every code. Code 1500 tells the two behaviours apart, since it appears only when nothing is
    // filtered.
    const CasoLista casos[] = {
        {"every revenue code", [](Tdmarquivos& d) { return d.AudCadReceitasQz(0, QString()); }, {"CODIGO"},
         {"1145", "1187", "1500", "2175", "2183"}},
        {"a selector above 2 lists all", [](Tdmarquivos& d) { return d.AudCadReceitasQz(3, QString()); }, {"CODIGO"},
         {"1145", "1187", "1500", "2175", "2183"}},
        {"partial revenue codes", [](Tdmarquivos& d) { return d.AudCadReceitasQz(1, QString()); }, {"CODIGO"}, {"2175"}},
        {"total revenue codes", [](Tdmarquivos& d) { return d.AudCadReceitasQz(2, QString()); }, {"CODIGO"},
         {"1145", "1187", "2183"}},
        {"revenue codes by description", [](Tdmarquivos& d) { return d.AudCadReceitasQz(-1, QStringLiteral("DESCRICAO")); },
         {"DESCRICAO"}, {"ANTECIPACAO PARCIAL", "ICMS NORMAL", "ST ENTRADAS", "ST INTERNA", "ST OUTRAS"}},
        {"reductions of the current establishment", [](Tdmarquivos& d) { return d.CadReducAntParc(QString()); },
         {"CODIGO", "PER_APU_MES", "PERCENT_REDU"}, {"1|4|10", "2|5|33,3333"}},
        {"GNRE of the current establishment only", [](Tdmarquivos& d) { return d.CadGnres(QString()); },
         {"CODIGO", "CODESTAB", "RECEITA_ESTADUAL", "AGENTE_ARRECADADOR"}, {"1|1|ST ENTRADAS|BANCO SETE"}},
        {"GNRE of another establishment, unknown codes without description",
         [](Tdmarquivos& d) {
             // The establishment is switched for this one call and set back before the rows are
             // read. The case therefore also shows that the filter is fixed when the list is
             // opened, and later cases run for establishment 1 again.
             servico.Estab.CODIGO = QStringLiteral("2");
             ui::DataSource* ds = d.CadGnres(QString());
             servico.Estab.CODIGO = QStringLiteral("1");
             return ds;
         },
         {"CODIGO", "CODESTAB", "RECEITA_ESTADUAL", "AGENTE_ARRECADADOR"}, {"2|2||"}},
        {"partial abatements of every year", [](Tdmarquivos& d) { return d.CadApOutrosAbat(QString(), QString()); },
         {"CODIGO", "DATA", "VALOR"}, {"1|31/12/2023|10", "2|01/01/2024|20,5"}},
        {"partial abatements of one year", [](Tdmarquivos& d) { return d.CadApOutrosAbat(QStringLiteral("2024"), QString()); },
         {"CODIGO"}, {"2"}},
        {"total abatements", [](Tdmarquivos& d) { return d.CadATOutrosAbat(QString(), QString()); }, {"DESCRICAO"}, {"AT 2024"}},
        {"total abatements of a year without any", [](Tdmarquivos& d) { return d.CadATOutrosAbat(QStringLiteral("2023"), QString()); },
         {"CODIGO"}, {}},
        {"anticipation assessments", [](Tdmarquivos& d) { return d.AudCadAiNfAntec(QString()); }, {"NUMERO", "CODESTAB"}, {"AI-1|1"}},
        {"anticipation denunciations", [](Tdmarquivos& d) { return d.AudCadDeAntec(QString()); }, {"NUMERO"}, {"DE-1", "DE-2"}},
        {"partial lines of an assessment", [](Tdmarquivos& d) { return d.AntParcAiNfDemD(QStringLiteral("1"), QString()); },
         {"CODIGO_AI_NF", "MES", "VALOR"}, {"1|3|1500"}},
        {"total lines of an assessment", [](Tdmarquivos& d) { return d.AntTotalAiNfDemD(QStringLiteral("1"), QString()); },
         {"MES", "VALOR"}, {"4|250,75"}},
        {"partial lines of a denunciation without any",
         [](Tdmarquivos& d) { return d.AntParcDenExpontDemD_2(QStringLiteral("1"), QString()); }, {"CODIGO"}, {}},
        {"total lines of a denunciation", [](Tdmarquivos& d) { return d.AntTotalDenExpDemDeb_2(QStringLiteral("1"), QString()); },
         {"CODIGO_DE", "MES", "VALOR"}, {"1|6|12"}},
        {"DAE lines of partial anticipation", [](Tdmarquivos& d) { return d.CsDaeAntecEspecifico(QStringLiteral("1"), QString()); },
         {"DESCRICAO"}, {"DAE P"}},
        {"GNRE lines of total anticipation", [](Tdmarquivos& d) { return d.CsGnreAntecEspecifico(QStringLiteral("2"), QString()); },
         {"DESCRICAO", "VALOR"}, {"GNRE T|9"}},
        {"GNRE lines of partial anticipation", [](Tdmarquivos& d) { return d.CsGnreAntecEspecifico(QStringLiteral("1"), QString()); },
         {"DESCRICAO"}, {}},
        {"retentions at source", [](Tdmarquivos& d) { return d.CadAtRetNaFonte(QString()); }, {"DESCRICAO", "VALOR", "TIPO_RET"},
         {"RETIDO|3,33|D1"}},
    };
    for (const CasoLista& c : casos) {
        ui::DataSource* ds = c.abre(dm);
        EXPECT_EQ(Le(ds, c.campos), c.esperado) << c.nome;
        // Once the rows are read the dataset must be closed, otherwise the cases would use up the
        // pool one after another.
        EXPECT_FALSE(ds->DataSet()->Active()) << c.nome;
    }
    // A list without rows is a normal answer, so the empty cases must leave no report either.
    EXPECT_TRUE(relatos.empty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Deducoes, RefusesValuesThatAreNoNumbersAndAnEmptyRevenueList) {
    // prefixo must open the error text and causa must occur somewhere in it. A null causa is
    // contained in every text, so those cases check the prefix only.
    struct Caso {
        const char* nome;
        std::function<void()> chama;
        QString prefixo;
        QString causa;
    };
    // The refused value is quoted in the message. In 2024) the digits are followed by a bracket,
    // so accepting a leading number would not be enough; the whole text has to be one.
    const Caso casos[] = {
        {"a code with SQL", [&] { dm.AntParcAiNfDemD(QStringLiteral("1 OR 1=1"), QString()); },
         QStringLiteral("erro rotina dmarquivos::AntParcAiNfDemD:"), QStringLiteral("'1 OR 1=1'")},
        {"a year that is no number", [&] { dm.CadApOutrosAbat(QStringLiteral("2024)"), QString()); },
         QStringLiteral("erro rotina dmarquivos::CadApOutrosAbat:"), QStringLiteral("'2024)'")},
        {"an order that is no column list", [&] { dm.CadGnres(QStringLiteral("1; DROP TABLE X")); },
         QStringLiteral("erro rotina dmarquivos::CadGnres:"), QString()},
        {"an empty type", [&] { dm.CsDaeAntecEspecifico(QString(), QString()); },
         QStringLiteral("erro rotina dmarquivos::CsDaeAntecEspecifico:"), QString()},
    };
    for (const Caso& c : casos) {
        // Cleared in each round, so that the count below belongs to this call alone.
        relatos.clear();
        const QString erro = Erro(c.chama);
        EXPECT_TRUE(erro.startsWith(c.prefixo)) << c.nome << ": " << erro;
        EXPECT_TRUE(erro.contains(c.causa)) << c.nome << ": " << erro;
        // Has to be an ASSERT: the next line reads the first entry, which does not exist when
        // nothing was reported.
        ASSERT_EQ(relatos.size(), 1u) << c.nome;
        EXPECT_EQ(relatos[0].mensagem, erro) << c.nome;
    }
    // An empty list of total codes names no code: the list is empty, and
    // nothing is reported.
    Geralbrevanton::ReceitasAntecTotal = QStringLiteral(" , ");
    relatos.clear();
    // The list holds only a comma and blanks, so no code is left after splitting, and the result
    // is no rows rather than all five codes.
    EXPECT_EQ(Le(dm.AudCadReceitasQz(2, QString()), {"CODIGO"}), QStringList{});
    EXPECT_TRUE(relatos.empty());
    Geralbrevanton::ReceitasAntecParcial = QStringLiteral("2175,21x5");
    // A blank entry is skipped but a malformed one is refused. The valid 2175 in front of it does
    // not save the list, and the message names the bad entry.
    EXPECT_TRUE(Erro([&] { dm.AudCadReceitasQz(1, QString()); }).contains(QStringLiteral("'21x5'")));
    EXPECT_EQ(dm.pool().Ocupados(), 0);

    // Without a free pair nothing is built or shown.
    const auto ocupados = Ocupa(dm.pool());
    relatos.clear();
    // The text must be exactly the one for an exhausted pool, without the routine prefix of the
    // refused values, and it is not reported.
    EXPECT_EQ(Erro([&] { dm.CadAtRetNaFonte(QString()); }), kEsgotado);
    EXPECT_EQ(Erro([&] { dm.MotivoNaoExcluirGnre(QStringLiteral("1")); }), kEsgotado);
    EXPECT_TRUE(relatos.empty());
    // Gives the pairs back, which the test holds only to keep the pool full.
    for (fb::Query* q : ocupados) q->Close();
}

// A guard answers 0 when the row may be deleted and 1 when something depends on it; a failing
// check raises an error instead of giving either answer.
TEST_F(Deducoes, GuardsRefuseRowsOthersDependOnAndAllowTheRest) {
    struct Caso {
        const char* nome;
        std::function<int()> motivo;
        int esperado;
    };
    // Each refused revenue code is named in just one register: 2175 by the DAE, 1145 by GNRE 1,
    // 1187 by the debit statement. Leaving out any one of the three searches makes one case fail.
    const Caso casos[] = {
        {"revenue code named by a DAE", [&] { return dm.MotivoNaoExcluirRecEstQz(QStringLiteral("2175")); }, 1},
        {"revenue code named by a GNRE only", [&] { return dm.MotivoNaoExcluirRecEstQz(QStringLiteral("1145")); }, 1},
        {"revenue code named by a debit statement only", [&] { return dm.MotivoNaoExcluirRecEstQz(QStringLiteral("1187")); }, 1},
        {"revenue code named by nothing", [&] { return dm.MotivoNaoExcluirRecEstQz(QStringLiteral("1500")); }, 0},
        {"GNRE with notes", [&] { return dm.MotivoNaoExcluirGnre(QStringLiteral("2")); }, 1},
        {"GNRE without notes", [&] { return dm.MotivoNaoExcluirGnre(QStringLiteral("1")); }, 0},
        {"denunciation with total lines only", [&] { return dm.MotivoNaoExcluirDenunExp(QStringLiteral("1")); }, 1},
        {"denunciation without lines", [&] { return dm.MotivoNaoExcluirDenunExp(QStringLiteral("2")); }, 0},
    };
    for (const Caso& c : casos) EXPECT_EQ(c.motivo(), c.esperado) << c.nome;
    EXPECT_TRUE(dm.RecEstQzTemDae(QStringLiteral("2175")));
    // This check looks at the DAE register alone, so it denies 1145 although the guard above
    // refuses to delete that code.
    EXPECT_FALSE(dm.RecEstQzTemDae(QStringLiteral("1145")));
    EXPECT_EQ(dm.pool().Ocupados(), 0);

    // The registers without dependants answer 0 without a statement, even
    // with every pair taken and for a code that is no number.
    const auto ocupados = Ocupa(dm.pool());
    // With the pool full, a guard that needed a statement would end in the exhaustion error, as
    // the GNRE guard does in the test before. A plain 0 shows that none was run.
    EXPECT_EQ(dm.MotivoNaoExcluirReducAntParc(QStringLiteral("x")), 0);
    EXPECT_EQ(dm.MotivoNaoExcluirApOutrosAbat(QStringLiteral("1")), 0);
    EXPECT_EQ(dm.MotivoNaoExcluirAtOutrosAbat(QString()), 0);
    // Must come before the next call, which needs a pair; with the pool still full it would fail
    // for that reason and not for the code abc.
    for (fb::Query* q : ocupados) q->Close();

    // A test that fails stops the deletion with its message.
    const QString erro = Erro([&] { dm.MotivoNaoExcluirDenunExp(QStringLiteral("abc")); });
    EXPECT_TRUE(erro.startsWith(QStringLiteral("ERRO Tdmarquivos::DenunExpontTemDemDeb\n"))) << erro;
    // The reports are not cleared anywhere in this test, so the single entry also shows that the
    // guards before it reported nothing.
    EXPECT_EQ(relatos.size(), 1u);
}

TEST_F(Deducoes, LooksUpRevenueCodesProductsTablesAndHighestKeys) {
    const TCadRecEstadQzEmp achado = dm.ObtemDadosRecEstQz(QStringLiteral("2183"));
    EXPECT_TRUE(achado.Ok());
    EXPECT_EQ(achado.CODIGO, 2183);
    EXPECT_EQ(achado.DESCRICAO, QStringLiteral("ST OUTRAS"));
    // An unknown code gives a record with code 0 and no description instead of an error; callers
    // must ask Ok() first.
    const TCadRecEstadQzEmp ausente = dm.ObtemDadosRecEstQz(QStringLiteral("4444"));
    EXPECT_FALSE(ausente.Ok());
    EXPECT_EQ(ausente.CODIGO, 0);
    EXPECT_TRUE(ausente.DESCRICAO.isEmpty());

    EXPECT_EQ(dm.ProdutoTemGrupo(QStringLiteral("1")), 7);
    EXPECT_EQ(dm.ProdutoTemGrupo(QStringLiteral("2")), 0);
    // Product 3 does not exist, yet the answer is the same 0 as for product 2 without a subgroup.
    // The result can't tell the two apart.
    EXPECT_EQ(dm.ProdutoTemGrupo(QStringLiteral("3")), 0);

    // The entry put in beforehand shows that the list is replaced and not added to.
    QStringList tabelas{QStringLiteral("antes")};
    dm.ListaTabelas(tabelas);
    EXPECT_TRUE(tabelas.contains(QStringLiteral("AUD000_DAE")));
    EXPECT_FALSE(tabelas.contains(QStringLiteral("antes")));
    // RDB$ is the prefix of Firebird's system tables. This check would pass on an empty list too,
    // so it relies on AUD000_DAE having been found above.
    EXPECT_TRUE(std::none_of(tabelas.begin(), tabelas.end(), [](const QString& t) { return t.startsWith(QStringLiteral("RDB$")); }));

    EXPECT_EQ(dm.ObtemMaxCodigoTab(QStringLiteral("AUD067_REDU_ANTPARC")), 3);
    // No row is inserted into this table. MAX over no rows is null in SQL, and the lookup must
    // give 0 for it.
    EXPECT_EQ(dm.ObtemMaxCodigoTab(QStringLiteral("AUD016_LIM_MENS_ANT")), 0);
    EXPECT_EQ(dm.pool().Ocupados(), 0);
    // A table name can't be passed as a statement parameter, so it has to be checked against the
    // existing tables; here the whole text counts as one name and is not found.
    const QString erro = Erro([&] { dm.ObtemMaxCodigoTab(QStringLiteral("AUD000_DAE; DELETE FROM AUD000_DAE")); });
    EXPECT_TRUE(erro.startsWith(QStringLiteral("ERRO ROTINA Tdmarquivos::AbreMaxCodigoTab: tabela inexistente"))) << erro;
    EXPECT_EQ(dm.pool().Ocupados(), 0);
    // The one DAE from SetUp is still there, so the DELETE attached to the name never ran.
    EXPECT_EQ(dm.ContaRegistros(QStringLiteral("AUD000_DAE")), 1);
}

}  // namespace
