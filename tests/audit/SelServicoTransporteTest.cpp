// Companies taken over from imported service orders and from the ZUF
// taxpayer register, driven through the window's handlers on the model
// application database: what is written, what is counted and skipped, and
// what is refused with nothing written.

#include "SelecaoFixture.h"

#include "ui/DBGrid.h"

#include <gtest/gtest.h>

namespace {

using selecaoteste::Selecao;

// Adds import batch 2 to the batch 1 rows of the base fixture. The taxpayer list then has six
// rows: orders 500 and 501 with one each, order 600 with three and order 601 with one.
class Transporte : public Selecao {
protected:
    // The base SetUp must come first: it opens the database copy that the inserts below write to.
    void SetUp() override {
        Selecao::SetUp();
        // Order 600 (batch 2) runs from 15/03/2014 to 20/02/2016; order 601
        // names GAMA again.
        Sql("INSERT INTO OS_ORDEM_DE_SERVICO_1 (NUMERO, DATA, PERIODO_INI, PERIODO_FIM, CODIGOIMP) "
            "VALUES (600, '2016-05-02', '2014-03-15', '2016-02-20', 2)");
        // The period of this order lies wholly inside the one of order 600, so GAMA's expected
        // years name 2015 only once although both orders are taken over.
        Sql("INSERT INTO OS_ORDEM_DE_SERVICO_1 (NUMERO, DATA, PERIODO_INI, PERIODO_FIM, CODIGOIMP) "
            "VALUES (601, '2016-06-01', '2015-01-01', '2015-12-31', 2)");
        // Each text is one VALUES tuple: order, registration, batch. It is appended to the
        // statement as it stands, so it has to be valid SQL.
        for (const char* l : {"(600, 290000101, 2)", "(600, 290000102, 2)", "(600, 290000103, 2)", "(601, 290000101, 2)"})
            Sql((QStringLiteral("INSERT INTO OS_CONTRIB_OS (OS, INSCRICAO, CODIGOIMP) VALUES ") + QLatin1String(l))
                    .toUtf8()
                    .constData());
        // GAMA: a formatted CNPJ, a neighbourhood and an empty complement.
        Sql("INSERT INTO OS_CONTRIB_INSCRITO_2 (INSCRICAO, NUMERO_OS, CNPJ, NOME, NOME_FANTASIA, END_LOGRAD_TIPO, "
            "END_LOGRAD_NOME, END_NUMERO, END_BAIRRO, END_COMPLEM, END_UF, CODIGOIMP) VALUES (290000101, 600, "
            "'22.333.444/0001-55', 'GAMA D''OESTE LTDA', 'GAMA', 'AV', 'JK', '100', 'CENTRO', '', 'TO', 2)");
        // DELTA's CNPJ is stored as bare digits, unlike GAMA's, and it has neither a trade name
        // nor an address, so these columns stay NULL.
        Sql("INSERT INTO OS_CONTRIB_INSCRITO_2 (INSCRICAO, NUMERO_OS, CNPJ, NOME, CODIGOIMP) "
            "VALUES (290000102, 600, '33444555000166', 'DELTA SA', 2)");
        // The key of SEM ESTAB SA, which has no registration.
        Sql("INSERT INTO OS_CONTRIB_INSCRITO_2 (INSCRICAO, NUMERO_OS, CNPJ, NOME, CODIGOIMP) "
            "VALUES (290000103, 600, '99888777000166', 'OUTRA COM A MESMA CHAVE', 2)");
    }

    // Marks the rows of the grid whose two fields hold the values.
    void Marca(ui::DBGrid* g, const char* campo1, const QStringList& valores1, const char* campo2,
               const QStringList& valores2) {
        // A null campo2 switches the second comparison off. Otherwise valores2 is read with the
        // index of valores1 and must be at least as long.
        fb::Query* q = g->DataSet();
        ASSERT_TRUE(q);
        for (int i = 0; i < valores1.size(); ++i) {
            bool achou = false;
            // Each value is searched from the first row again, so the values may come in an order
            // other than the grid's, and one registration may be named twice with different
            // orders.
            for (q->First(); !q->Eof() && !achou; q->Next())
                if (q->FieldByName(QLatin1String(campo1)).AsString() == valores1[i] &&
                    (!campo2 || q->FieldByName(QLatin1String(campo2)).AsString() == valores2[i])) {
                    // The mark goes to the row the query stands on, so it has to be set before the
                    // loop's Next moves on.
                    g->setCurrentRowSelected(true);
                    achou = true;
                }
            // A failed ASSERT leaves only this helper. The calling test goes on with the rows
            // marked so far.
            ASSERT_TRUE(achou) << valores1[i].toStdString();
        }
    }
    // Gives the exercises of an establishment as one text, such as "2014 2014-01-01 2014-12-31,
    // 2015 ...". The ordered inner select feeds LIST by starting date; an establishment without
    // exercises gives "<nulo>", because LIST over no rows is NULL.
    QString Exercicios(const char* estab) {
        return Valor(QStringLiteral("SELECT LIST(DESCRICAO || ' ' || DATA_INICIO || ' ' || DATA_FINAL, ', ') FROM "
                                    "(SELECT * FROM AUD_03_PERIODO WHERE CODESTAB = ") +
                     QLatin1String(estab) + QStringLiteral(" ORDER BY DATA_INICIO)"));
    }
    // In SQL one NULL operand makes the whole concatenation NULL, hence the COALESCE on the three
    // address fields. A NULL in one of the first four fields therefore shows as "<nulo>" for the
    // entire text, and an unknown code as "<sem linha>".
    QString Estab(const char* codigo) {
        return Valor(QStringLiteral("SELECT CODEMPRESA || '|' || NOME || '|' || INSCRICAO || '|' || CNPJ || '|' || "
                                    "COALESCE(END_BAIRRO, '<nulo>') || '|' || COALESCE(END_DISTRITO, '<nulo>') || '|' || "
                                    "COALESCE(END_COMPLEM, '<nulo>') FROM AUD_02_ESTAB WHERE CODIGO = ") +
                     QLatin1String(codigo));
    }
};

// The five marked rows split into 2 + 2 + 1: GAMA and DELTA are written, ALFA and GAMA's second
// row are counted as taken over before, and 290000103 is skipped and named in the report, since
// its key belongs to a company without that registration.
TEST_F(Transporte, ServiceOrderTaxpayersBecomeCompaniesWithOneExercisePerYear) {
    w->IniciaSelecao();
    w->Button10Click();
    EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet5);
    // GAMA twice (orders 600 and 601), DELTA, ALFA (audited already with the
    // same registration) and a taxpayer whose key is SEM ESTAB SA's.
    Marca(w->DBGrid6, "OS", {"600", "600", "500", "601", "600"}, "INSCRICAO",
          {"290000101", "290000102", "290000001", "290000101", "290000103"});
    w->Button3Click();
    EXPECT_TRUE(dialogos.messages().isEmpty()) << dialogos.messages().join(" / ").toStdString();

    // The formatted 22.333.444/0001-55 has become the numeric key 22333444000155, and the
    // apostrophe, doubled only for the SQL literal, arrives in the name as one.
    EXPECT_EQ(Valor("SELECT NOME || '|' || FANTASIA || '|' || INSCRICAO FROM AUD_01_EMPRESA WHERE CODIGO = 22333444000155"),
              QStringLiteral("GAMA D'OESTE LTDA|GAMA|290000101"));
    // No trade name: the empty text.
    EXPECT_EQ(Valor("SELECT '[' || FANTASIA || ']' FROM AUD_01_EMPRESA WHERE CODIGO = 33444555000166"), QStringLiteral("[]"));
    // One establishment keyed like the company; the neighbourhood twice, the
    // empty complement NULL.
    EXPECT_EQ(Estab("22333444000155"),
              QStringLiteral("22333444000155|ESTABELECIMENTO|290000101|22333444000155|CENTRO|CENTRO|<nulo>"));
    // DELTA's neighbourhood was never given, so both address fields fed from it stay NULL.
    EXPECT_EQ(Estab("33444555000166"),
              QStringLiteral("33444555000166|ESTABELECIMENTO|290000102|33444555000166|<nulo>|<nulo>|<nulo>"));
    // 15/03/2014 to 20/02/2016: the whole years 2014, 2015 and 2016.
    const QString anos = QStringLiteral("2014 2014-01-01 2014-12-31, 2015 2015-01-01 2015-12-31, 2016 2016-01-01 2016-12-31");
    // The list must match exactly, so a second 2015 from order 601 would fail here.
    EXPECT_EQ(Exercicios("22333444000155"), anos);
    EXPECT_EQ(Exercicios("33444555000166"), anos);
    // ALFA and SEM ESTAB SA as they were; five companies in all.
    EXPECT_EQ(Conta("AUD_01_EMPRESA"), QStringLiteral("5"));
    // The skipped taxpayer shares this key. A count of 0 shows that no establishment was hung
    // under the existing company either.
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM AUD_02_ESTAB WHERE CODEMPRESA = 99888777000166"), QStringLiteral("0"));

    ASSERT_EQ(relatos.size(), 1);
    // The two counts come first, then one paragraph for the skipped taxpayer. The registration
    // prints as "(vazia)" because SEM ESTAB SA was inserted without one.
    EXPECT_EQ(relatos.first(),
              QStringLiteral("OPERAÇÃO CONCLUÍDA | 2 EMPRESAS JÁ foram TRANSPORTADAS anteriormente\n\n"
                             "2 EMPRESAS TRANSPORTADAS nesta operação\n\n"
                             "contribuinte 290000103 OUTRA COM A MESMA CHAVE (OS 600): EMPRESA 99888777000166 já "
                             "cadastrada com a inscrição (vazia), não transportada"));
    // Back on the company page with the new companies listed.
    EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet1);
    EXPECT_TRUE(Coluna(w->DBGrid1, "CODIGO").contains(QStringLiteral("22333444000155")));
    EXPECT_EQ(dm.pool().Ocupados(), 2);  // the company list and the taxpayer list
}

// GAMA is valid and marked first, so unchanged tables show that one bad row keeps the good ones
// out too, whatever their order.
TEST_F(Transporte, AServiceOrderTaxpayerThatCannotBeTakenOverStopsEveryOneBeforeWriting) {
    w->IniciaSelecao();
    w->Button10Click();
    // Order 501 has no period; GAMA alone would be fine.
    Marca(w->DBGrid6, "OS", {"600", "501"}, "INSCRICAO", {"290000101", "290000009"});
    EXPECT_EQ(Erro([&] { w->Button3Click(); }),
              QStringLiteral("<outra> NENHUMA EMPRESA FOI TRANSPORTADA:\ncontribuinte 290000009 DE FORA LTDA (OS 501): "
                             "período da OS inválido ('' a '')"));
    // These are the totals the base fixture inserts: 3 companies, 2 establishments and 4
    // exercises.
    EXPECT_EQ(Conta("AUD_01_EMPRESA"), QStringLiteral("3"));
    EXPECT_EQ(Conta("AUD_02_ESTAB"), QStringLiteral("2"));
    EXPECT_EQ(Conta("AUD_03_PERIODO"), QStringLiteral("4"));
    EXPECT_TRUE(relatos.isEmpty());

    // Nothing selected.
    w->Button10Click();
    // Opening the list again has dropped the earlier marks. An empty selection is answered with a
    // message box, not with an exception.
    w->Button3Click();
    EXPECT_EQ(dialogos.messages(), QStringList{"selecione um ou mais contribuinte abaixo"});
}

TEST_F(Transporte, DoubleClickNarrowsTheListToOneServiceOrder) {
    w->IniciaSelecao();
    w->Button10Click();
    // Two rows from the base fixture plus the four added in SetUp.
    EXPECT_EQ(Coluna(w->DBGrid6, "OS").size(), 6);
    // The double click works on the row the query stands on, so the grid is placed on order 601
    // first.
    Linha(w->DBGrid6, "OS", 601);
    // The answer is queued before the handler runs, because the question is asked inside it.
    dialogos.answerYes();
    w->DBGrid6DblClick();
    EXPECT_EQ(dialogos.questions(), QStringList{"exibe somente contribuintes da os 601?"});
    EXPECT_EQ(Coluna(w->DBGrid6, "OS"), QStringList{"601"});
    w->BitBtn3Click();
    EXPECT_EQ(w->DBGrid6->dataSource(), nullptr);
    EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet1);
}

// ------------------------------------------------------------------- ZUF

class TransporteZuf : public Selecao {
protected:
    // Leaves the window where the years are typed, with three taxpayers taken along. The rows must
    // be inserted before Button11Click opens the list; a test that adds another taxpayer has to go
    // back and repeat the steps from there.
    void SetUp() override {
        Selecao::SetUp();
        // Branch and check digits are stored without leading zeros: 44555666, 1 and 9 have to
        // become 44555666000109.
        Sql("INSERT INTO ZUF_CONTRIB_INSCRITO (INSCRICAO, CNPJ_BASE, CNPJ_FILIAL, CNPJ_DIG, NOME, END_BAIRRO, CODIGOIMP) "
            "VALUES ('290000201', '44555666', '1', '9', 'EPSILON LTDA', 'NORTE', 1)");
        // Here the branch has a zero too many: 55666777, 00002 and 35 have to become
        // 55666777000235.
        Sql("INSERT INTO ZUF_CONTRIB_INSCRITO (INSCRICAO, CNPJ_BASE, CNPJ_FILIAL, CNPJ_DIG, NOME, FANTASIA, CODIGOIMP) "
            "VALUES ('290000202', '55666777', '00002', '35', 'ZETA SA', 'ZETA', 1)");
        // ALFA, taken over before with the same registration.
        Sql("INSERT INTO ZUF_CONTRIB_INSCRITO (INSCRICAO, CNPJ_BASE, CNPJ_FILIAL, CNPJ_DIG, NOME, CODIGOIMP) "
            "VALUES ('290000001', '11222333', '0001', '81', 'ALFA COMERCIO LTDA', 1)");
        w->IniciaSelecao();
        w->Button11Click();
        fb::Query* q = w->DBGrid5->DataSet();
        for (q->First(); !q->Eof(); q->Next()) w->DBGrid5->setCurrentRowSelected(true);
        w->Button1Click();
    }
};

TEST_F(TransporteZuf, SelectedTaxpayersTakeTheTypedYearsAndOneTakenBeforeIsCounted) {
    EXPECT_EQ(w->PageControlTab6->currentWidget(), w->TabSheet6_2);
    // The chosen taxpayers come ordered by registration: ALFA was inserted last and stands first.
    EXPECT_EQ(Coluna(w->DBGrid15, "INSCRICAO"), (QStringList{"290000001", "290000201", "290000202"}));
    // Both years count, so 2016 to 2018 makes three exercises for each new establishment.
    w->Edit35->setText("2016");
    w->Edit36->setText("2018");
    w->Button38Click();

    // Ini opens the settings file anew, so this sees what reached the file and not what the window
    // keeps in memory.
    EXPECT_EQ(Ini("IMPORTA_EMP_ZUF", "EXERC_INI"), QStringLiteral("2016"));
    EXPECT_EQ(Ini("IMPORTA_EMP_ZUF", "EXERC_FIM"), QStringLiteral("2018"));
    // The key: base, branch 1 as 0001, check digits 9 as 09.
    EXPECT_EQ(Valor("SELECT NOME || '|[' || FANTASIA || ']|' || INSCRICAO FROM AUD_01_EMPRESA WHERE CODIGO = 44555666000109"),
              QStringLiteral("EPSILON LTDA|[]|290000201"));
    EXPECT_EQ(Valor("SELECT NOME FROM AUD_01_EMPRESA WHERE CODIGO = 55666777000235"), QStringLiteral("ZETA SA"));
    // Empty address fields are empty texts; no district.
    EXPECT_EQ(Valor("SELECT CODEMPRESA || '|' || NOME || '|' || CNPJ || '|' || END_BAIRRO || '|[' || END_COMPLEM || ']|' || "
                    "COALESCE(END_DISTRITO, '<nulo>') FROM AUD_02_ESTAB WHERE CODIGO = 44555666000109"),
              QStringLiteral("44555666000109|ESTABELECIMENTO|44555666000109|NORTE|[]|<nulo>"));
    for (const char* estab : {"44555666000109", "55666777000235"})
        EXPECT_EQ(Valor(QStringLiteral("SELECT LIST(DESCRICAO || ' ' || DATA_INICIO || ' ' || DATA_FINAL, ', ') FROM "
                                       "(SELECT * FROM AUD_03_PERIODO WHERE CODESTAB = %1 ORDER BY DATA_INICIO)")
                            .arg(QLatin1String(estab))),
                  QStringLiteral("2016 2016-01-01 2016-12-31, 2017 2017-01-01 2017-12-31, 2018 2018-01-01 2018-12-31"))
            << estab;
    // ALFA keeps its two establishments and gets no exercise.
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM AUD_02_ESTAB WHERE CODEMPRESA = 11222333000181"), QStringLiteral("2"));
    // The 4 exercises of the base fixture plus 3 years for each of the 2 new establishments.
    EXPECT_EQ(Conta("AUD_03_PERIODO"), QStringLiteral("10"));
    ASSERT_EQ(relatos.size(), 1);
    // With nobody skipped the report ends after the second count.
    EXPECT_EQ(relatos.first(), QStringLiteral("OPERAÇÃO CONCLUÍDA | 1 EMPRESAS JÁ foram TRANSPORTADAS anteriormente\n\n"
                                              "2 EMPRESAS TRANSPORTADAS nesta operação"));
    EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet1);
}

// The branch A1 is not a number, so no 14-digit key can be made. The other three marked taxpayers
// are valid and still must not be written.
TEST_F(TransporteZuf, ATaxpayerWithoutAWholeCnpjStopsEveryOneBeforeWriting) {
    Sql("INSERT INTO ZUF_CONTRIB_INSCRITO (INSCRICAO, CNPJ_BASE, CNPJ_FILIAL, CNPJ_DIG, NOME, CODIGOIMP) "
        "VALUES ('290000203', '66777888', 'A1', '10', 'ETA ME', 1)");
    // Back to the taxpayer list and open it again, so that the row just inserted is on it and can
    // be marked with the others.
    w->BitBtn28Click();
    w->Button11Click();
    fb::Query* q = w->DBGrid5->DataSet();
    for (q->First(); !q->Eof(); q->Next()) w->DBGrid5->setCurrentRowSelected(true);
    w->Button1Click();
    w->Edit35->setText("2016");
    w->Edit36->setText("2016");
    // The refused CNPJ is quoted with its parts as stored, without padding, and only the offending
    // taxpayer is named.
    EXPECT_EQ(Erro([&] { w->Button38Click(); }),
              QStringLiteral("<outra> NENHUMA EMPRESA FOI TRANSPORTADA:\ncontribuinte 290000203 ETA ME: CNPJ "
                             "'66777888/A1-10' inválido"));
    EXPECT_EQ(Conta("AUD_01_EMPRESA"), QStringLiteral("3"));
    EXPECT_EQ(Conta("AUD_03_PERIODO"), QStringLiteral("4"));
    EXPECT_TRUE(relatos.isEmpty());
}

TEST_F(TransporteZuf, YearsThatAreNoYearsOrRunBackwardsAreRefusedBeforeTheSettings) {
    // In each case exactly one of erro and mensagem is filled: a malformed or reversed year raises
    // an error, an empty one shows a message box.
    struct Caso {
        const char* inicial;
        const char* final_;
        const char* erro;  // empty: a message box instead
        const char* mensagem;
    };
    const Caso casos[] = {
        {"20a6", "2018", "Exercício Inicial '20a6' não é um ano (4 dígitos)", ""},
        {"2016", "218", "Exercício Final '218' não é um ano (4 dígitos)", ""},
        {"2018", "2016", "o Exercício Inicial (2018) é posterior ao Exercício Final (2016)", ""},
        {"", "2018", "", "Defina qual o ano do exercício INICIAL para as empresas acima"},
        {"2016", "", "", "Defina qual o ano do exercício INICIAL (INICIAL) para as empresas acima"},
    };
    for (const Caso& c : casos) {
        // Without this the message of one case would still be in the list compared in the next.
        dialogos.clear();
        w->Edit35->setText(QString::fromUtf8(c.inicial));
        w->Edit36->setText(QString::fromUtf8(c.final_));
        const QString erro = Erro([&] { w->Button38Click(); });
        if (*c.erro)
            EXPECT_EQ(erro, QStringLiteral("<outra> ") + QString::fromUtf8(c.erro)) << c.inicial << "-" << c.final_;
        else
            EXPECT_EQ(dialogos.messages(), QStringList{QString::fromUtf8(c.mensagem)}) << c.inicial << "-" << c.final_;
        // "<ausente>" is the default Ini returns for a key that is not there, so the refusal came
        // before the years were saved. No case writes the key, so the check holds through the
        // whole loop.
        EXPECT_EQ(Ini("IMPORTA_EMP_ZUF", "EXERC_INI"), QStringLiteral("<ausente>")) << c.inicial;
        EXPECT_EQ(Conta("AUD_01_EMPRESA"), QStringLiteral("3")) << c.inicial;
    }
    // The refusals leave the window on the page of the years. The two buttons then lead back one
    // level at a time.
    EXPECT_EQ(w->PageControlTab6->currentWidget(), w->TabSheet6_2);
    w->BitBtn28Click();
    EXPECT_EQ(w->PageControlTab6->currentWidget(), w->TabSheet6_1);
    w->BitBtn8Click();
    EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet1);
}

}  // namespace
