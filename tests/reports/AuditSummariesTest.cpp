// The reports of the third report window that the audit bundle carries: the
// registers of other deductions and the yearly anticipation summaries, generated through the recording preview
// from small tables of a real application database and read back from the
// PDF.

#include "AuditReportsFixture.h"

#include "reports/TFrRelatorios3.h"

namespace {

// Checks printed reports by their text: a test fills a small table through Sql, opens a query on
// it, hands the query to a print method of janela and compares the lines that Pdf() returns for
// each page. Pdf() and previews.last() reflect the latest print, so the checks of one report must
// come before the next call that prints. The fixture further down works the same way on two
// monthly summary tables, where the order of the rows decides the result.
class OtherDeductions : public AuditReportsTest {
protected:
    void SetUp() override {
        // The base fixture sets itself up first, before its Sql helper is used to create the
        // table.
        AuditReportsTest::SetUp();
        Sql("CREATE TABLE ABATIMENTOS (CODIGO INTEGER, CODESTAB INTEGER, DATA DATE, DESCRICAO VARCHAR(80), "
            "VALOR NUMERIC(15,2), CONTROLE INTEGER, ANO INTEGER)");
    }
    TFrRelatorios3 janela;
};

// Both registers print the same rows. They differ in title, year column and suggested file name,
// so these parts vary by case and the rest of the expected page is shared.
TEST_F(OtherDeductions, BothRegistersWithTheirTitleCompanyBlockAndSigners) {
    // The two amounts add up to the expected footer: 1234.50 + 100.25 = 1334.75, printed as
    // 1.334,75 with a point for thousands and a comma for decimals.
    Sql("INSERT INTO ABATIMENTOS VALUES (1, 100, '2019-03-05', 'RESTITUICAO DE ICMS', 1234.5, 0, 2019)");
    Sql("INSERT INTO ABATIMENTOS VALUES (2, 100, '2019-04-10', 'CREDITO DE DEVOLUCAO', 100.25, 0, 2019)");
    // A deduction without an amount prints it empty and adds nothing.
    Sql("INSERT INTO ABATIMENTOS VALUES (3, 100, '2019-05-02', 'SEM VALOR', NULL, 0, 2019)");
    SemTitulosRelatorios = true;  // this window always prints its header lines
    auto q = Abre("SELECT * FROM ABATIMENTOS ORDER BY CODIGO");
    struct Caso {
        void (TFrRelatorios3::*imprime)(fb::Query*, const QString&);
        // ano is the text added to each expected row. It brings its own leading space, so the
        // register without a year column can leave it empty and the row then ends at the amount.
        QString titulo, colunas, ano;
        QString arquivo;
    };
    const Caso casos[] = {
        {&TFrRelatorios3::ImprimeOutrosAbatAntTotal, "(39) ANTECIPAÇÃO TOTAL - Valores Outros Abatimentos 2019",
         "CODIGO DATA DESCRIÇÃO VALOR ANO", " 2019", "39_AntTot_AtValOutrosAbatim.pdf"},
        {&TFrRelatorios3::ImprimeOutrosAbatAntParcial, "(47) ANTECIPAÇÃO PARCIAL - Valores Outros Abatimentos 2019",
         "CODIGO DATA DESCRIÇÃO VALOR", "", "47_AntParc_ApValOutrosAbatim.pdf"},
    };
    // Both cases pass the same open query. The second register must therefore print all rows again
    // although the first has already gone through them.
    for (const Caso& c : casos) {
        (janela.*c.imprime)(q.get(), "2019");
        // The expected list below describes a whole page, so a second page would mean that rows or
        // signers had moved out of it.
        ASSERT_EQ(Pdf().size(), 1);
        const QStringList esperado = {
            "GOVERNO DO ESTADO SECRETARIA DE ESTADO DA FAZENDA EMPRESA NOME: MERCADO SÃO JOÃO LTDA",
            "DELEGACIA DA CAPITAL ESTABELECIMENTO CNPJ: 12345678000190 ESTABELECIMENTO INSCRIÇÃO: 271234567",
            "GERÊNCIA DE FISCALIZAÇÃO ENDEREÇO: RUA DAS FLORES, 10, MACEIO - AL",
            c.titulo,
            c.colunas,
            "1 05/03/2019 RESTITUICAO DE ICMS 1.234,50" + c.ano,
            "2 10/04/2019 CREDITO DE DEVOLUCAO 100,25" + c.ano,
            "3 02/05/2019 SEM VALOR" + c.ano,
            "TOTAIS: 1.334,75",
            "ZULMIRA",
            "AUDITORA - CADASTRO 98765",
        };
        EXPECT_EQ(Pdf().value(0), esperado) << c.titulo.toStdString();
        EXPECT_EQ(Emblemas(0), 1);
        EXPECT_EQ(previews.last().suggestedFileName, c.arquivo);
    }
    Revisa("outros_abat_ant_total");
}

TEST_F(OtherDeductions, TheFooterTotalRunsOnFromPageToPage) {
    // Fifty deductions of 10,00: more than one page.
    for (int i = 1; i <= 50; ++i)
        Sql(QStringLiteral("INSERT INTO ABATIMENTOS VALUES (%1, 100, '2019-01-01', 'ABATIMENTO %1', 10.00, 0, 2019)")
                .arg(i));
    auto q = Abre("SELECT * FROM ABATIMENTOS ORDER BY CODIGO");
    janela.ImprimeOutrosAbatAntParcial(q.get(), "2019");
    const QList<QStringList> paginas = Pdf();
    ASSERT_EQ(paginas.size(), 2);
    int naPrimeira = 0;
    // Adds one for each line that holds a deduction. The match is case-sensitive, so the title
    // with its "Abatimentos" is not counted.
    for (const QString& l : paginas[0]) naPrimeira += l.contains(" ABATIMENTO ");
    // The page break must fall inside the rows. Only then is the first footer a partial sum that
    // differs from the 500,00 of the second page; the exact number of rows that fit is left open.
    ASSERT_GT(naPrimeira, 0);
    ASSERT_LT(naPrimeira, 50);
    // The first footer: the first page's rows at 10,00 each; the second: all 50.
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("TOTAIS: %1,00").arg(naPrimeira * 10))) << naPrimeira;
    // A total that began again on each page would show only the second page's rows here. The list
    // is searched for a whole line, so the footer must stand on a line of its own.
    EXPECT_TRUE(paginas[1].contains(QString("TOTAIS: 500,00")));
    // The preview's document is what prints; a second run gives the same pages.
    janela.ImprimeOutrosAbatAntParcial(q.get(), "2019");
    // The repeated run starts from a query that was already read to its end, and its total must
    // begin at zero again. A total kept from the first run would end at 1.000,00 instead of
    // 500,00.
    EXPECT_EQ(Pdf(), paginas);
}

TEST_F(OtherDeductions, NoRowsNoYearAndTheWorkbenchQueryWithoutAYearColumn) {
    // Nothing has been inserted yet in this test, so the query is open but has no rows.
    auto vazia = Abre("SELECT * FROM ABATIMENTOS");
    janela.ImprimeOutrosAbatAntTotal(vazia.get(), "");
    ASSERT_EQ(Pdf().size(), 1);
    const QStringList pagina = Pdf().value(0);
    // An empty year prints a blank at the right: the title stands alone.
    EXPECT_EQ(pagina.value(3), QString("(39) ANTECIPAÇÃO TOTAL - Valores Outros Abatimentos"));
    // The totals follow the column headings directly: without rows there is no detail line, yet
    // the footer still prints 0,00 and the signers.
    EXPECT_EQ(pagina.mid(4), (QStringList{"CODIGO DATA DESCRIÇÃO VALOR ANO", "TOTAIS: 0,00", "ZULMIRA",
                                          "AUDITORA - CADASTRO 98765"}));

    Sql("INSERT INTO ABATIMENTOS VALUES (7, 100, '2019-03-05', 'RESTITUICAO', 50.00, 0, 2019)");
    // Selects every column of the table but ANO, which the total register prints as its last
    // column.
    auto semAno = Abre("SELECT CODIGO, CODESTAB, DATA, DESCRICAO, VALOR, CONTROLE FROM ABATIMENTOS");
    janela.ImprimeOutrosAbatAntTotal(semAno.get(), "2019");
    // The whole line has to match, so it must end at the amount. The "2019" passed as an argument
    // does not stand in for the year column that the query lacks.
    EXPECT_TRUE(Pdf().value(0).contains("7 05/03/2019 RESTITUICAO 50,00"));
    // Comparing the full list also proves that the absent column is reported once and that no
    // other column is.
    EXPECT_EQ(previews.last().diagnostics, QStringList{"coluna ausente: ANO (ANO) imprime vazia"});
}

// ------------------------------------------------- yearly anticipation summaries

class YearlySummaries : public AuditReportsTest {
protected:
    // MES is an integer in the partial table and text in the total one, which is why the expected
    // lines show month 1 in the first report and 01 in the second.
    void SetUp() override {
        AuditReportsTest::SetUp();
        // The partial summary's amounts other than the amount to collect stay
        // empty here, so that a line shows year, month and the three columns
        // of the carry rule.
        Sql("CREATE TABLE RESUMO_PARC (ANO INTEGER, MES INTEGER, ANT_DEVIDA NUMERIC(15,2), LIMITE_MENSAL "
            "NUMERIC(15,2), ANT_DEVIDA_2 NUMERIC(15,2), TOT_PERC_REDU NUMERIC(9,2), ANT_DEVIDA_3 NUMERIC(15,2), "
            "VALOR_PRINC NUMERIC(15,2), A_RECOLHER NUMERIC(15,2), VLR_DEN_EXP NUMERIC(15,2), VLR_AI_NF "
            "NUMERIC(15,2), VLR_RED_OUTROS NUMERIC(15,2), A_RECOLHER_2 NUMERIC(15,2))");
        // The columns of the total summary's statement (Tdmarquivos::
        // CmdSqlResumoAntTotal), in its order, and nothing else.
        Sql("CREATE TABLE RESUMO_TOT (ANO INTEGER, MES VARCHAR(2), ANTOT_CALCULADA NUMERIC(15,2), ICMS_RETIDO "
            "NUMERIC(15,2), VALOR_PRINC NUMERIC(15,2), VALOR_A_RECOLHER NUMERIC(15,2), A_RECOLHER_COMP "
            "NUMERIC(15,2), VLR_DEN_EXP NUMERIC(15,2), VLR_AI_NF NUMERIC(15,2), A_RECOLHER_2 NUMERIC(15,2), "
            "VLR_RED_OUTROS NUMERIC(15,2), A_RECOLHER_3 NUMERIC(15,2), JUROS NUMERIC(15,2), ACRES_MORATORIOS "
            "NUMERIC(15,2), MULTA NUMERIC(15,2), VALOR_TOTAL_RECOLHIDO NUMERIC(15,2))");
    }
    // Inserts one row per amount, numbering the months from 1 in list order. The amounts go into
    // the statement as text, so they reach the database exactly as written, and the columns not
    // named in the INSERT stay null.
    void Meses(int ano, std::initializer_list<const char*> aRecolher) {
        int mes = 0;
        for (const char* v : aRecolher)
            Sql(QStringLiteral("INSERT INTO RESUMO_PARC (ANO, MES, A_RECOLHER_2) VALUES (%1, %2, %3)")
                    .arg(ano)
                    .arg(++mes)
                    .arg(QString::fromLatin1(v)));
    }
    TFrRelatorios3 janela;
};

// Eight year totals of the empty amount columns before those of the two
// amounts to collect.
QString Zeros() { return QStringLiteral("0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00"); }

TEST_F(YearlySummaries, PartialCarriesANegativeAmountToCollectIntoTheFollowingMonths) {
    // An empty cell leaves no trace in a line's text. A line with two amounts therefore shows the
    // amount and the final amount with nothing carried; with three, the middle one is the carried
    // amount.
    struct Caso {
        const char* nome;
        // The two zeroing options change only what is printed. zeraSaldos turns a negative amount
        // to collect into 0,00 and zeraFinal does the same to the final amount, but the next month
        // still receives the real negative value.
        int compensa, zeraSaldos, zeraFinal;
        // The list only refers to its array of strings, which lives as long as casos because the
        // cases are initialised in place. A copied Caso would not keep that array alive, so the
        // cases should stay in this array.
        std::initializer_list<const char*> meses;
        QStringList linhas;  // year, month, "Valor a Recolher", "Compensa", "Valor a recolher final"
        QString totais;      // year totals of the two amounts to collect (positive amounts only)
    };
    // In the first case January ends at -100. February adds its own -30 to the carried -100 and
    // ends at -130, and March ends at 200 - 130 = 70. The totals count positive amounts only,
    // hence 200,00 and 70,00.
    const Caso casos[] = {
        // A negative month takes the carried amount too: nothing is lost.
        {"two negative months", 1, 0, 0, {"-100.00", "-30.00", "200.00"},
         {"2019 1 -100,00 -100,00", "2019 2 -30,00 -100,00 -130,00", "2019 3 200,00 -130,00 70,00"},
         "200,00 70,00"},
        {"credit used up", 1, 0, 0, {"-100.00", "60.00", "50.00"},
         {"2019 1 -100,00 -100,00", "2019 2 60,00 -100,00 -40,00", "2019 3 50,00 -40,00 10,00"}, "110,00 10,00"},
        {"no compensation", 0, 0, 0, {"-100.00", "60.00", "50.00"},
         {"2019 1 -100,00 -100,00", "2019 2 60,00 60,00", "2019 3 50,00 50,00"}, "110,00 110,00"},
        // The final amount prints 0,00 but the carried amount is still negative.
        {"final zeroed", 1, 0, 1, {"-100.00", "-30.00", "200.00"},
         {"2019 1 -100,00 0,00", "2019 2 -30,00 -100,00 0,00", "2019 3 200,00 -130,00 70,00"}, "200,00 70,00"},
        {"balances zeroed", 1, 1, 0, {"-100.00", "60.00", "50.00"},
         {"2019 1 0,00 -100,00", "2019 2 60,00 -100,00 -40,00", "2019 3 50,00 -40,00 10,00"}, "110,00 10,00"},
    };
    for (const Caso& c : casos) {
        // The table is shared by all cases of the loop, so the months of the previous case must go
        // before the new ones are inserted.
        Sql("DELETE FROM RESUMO_PARC");
        Meses(2019, c.meses);
        // Opened anew for each case, after its rows are in place. The order by year and month
        // matters because each month's carried amount comes from the row before it.
        auto q = Abre("SELECT * FROM RESUMO_PARC ORDER BY ANO, MES");
        TBaseOpcRelAnt o;
        o.CompensaSdoNegativo = c.compensa;
        o.ZeraSaldosNegativos = c.zeraSaldos;
        o.ZeraArecolherNegativo = c.zeraFinal;
        janela.ImprimeResumoAnualAntParcial(q.get(), o);
        ASSERT_EQ(Pdf().size(), 1) << c.nome;
        const QStringList pagina = Pdf().value(0);
        // Looks for a line that is exactly the year heading and gives -1 if there is none. The
        // assertion after it stops the test before that value is used as a start position.
        const int inicio = pagina.indexOf("ANO 2019");
        ASSERT_GE(inicio, 0) << c.nome << "\n" << pagina.join('\n').toStdString();
        QStringList esperado = QStringList{"ANO 2019"} + c.linhas;
        // The year totals share a line with their label, while the report totals stand on the line
        // below theirs. With a single year both show the same amounts.
        esperado << "Totais de 2019 " + Zeros() + " " + c.totais;
        esperado << "TOTAIS DO RELATÓRIO" << Zeros() + " " + c.totais;
        // Compares only as many lines as are expected, which leaves the page footer out of this
        // test.
        EXPECT_EQ(pagina.mid(inicio, esperado.size()), esperado) << c.nome;
    }
}

TEST_F(YearlySummaries, PartialHeaderYearGroupsAndTheCarryAcrossYears) {
    // February's -80 is carried into January 2019, which ends at 30 - 80 = -50. Being negative,
    // that adds nothing to the final amounts, so 2019 totals 30,00 and 0,00 and the report 50 + 30
    // = 80,00 and 50,00.
    Meses(2018, {"50.00", "-80.00"});
    Meses(2019, {"30.00"});
    auto q = Abre("SELECT * FROM RESUMO_PARC ORDER BY ANO, MES");
    TBaseOpcRelAnt o;
    o.CompensaSdoNegativo = 1;
    janela.ImprimeResumoAnualAntParcial(q.get(), o);
    ASSERT_EQ(Pdf().size(), 1);
    const QStringList pagina = Pdf().value(0);
    EXPECT_EQ(pagina.mid(0, 5),
              (QStringList{"GOVERNO DO ESTADO SECRETARIA DE ESTADO DA FAZENDA EMPRESA NOME: MERCADO SÃO JOÃO LTDA",
                           "SUPERINTENDÊNCIA DE GESTÃO TRIBUTÁRIA ESTABELECIMENTO CNPJ: 12345678000190 "
                           "ESTABELECIMENTO INSCRIÇÃO: 271234567",
                           "DELEGACIA DA CAPITAL ENDEREÇO: RUA DAS FLORES, 10, MACEIO - AL",
                           "GERÊNCIA DE FISCALIZAÇÃO", "2.0009 2.0009 (41) ANTECIPAÇÃO PARCIAL - Resumo Mensal"}));
    const int inicio = pagina.indexOf("ANO 2018");
    ASSERT_GE(inicio, 0) << pagina.join('\n').toStdString();
    // The credit of February 2018 reaches January 2019; the year totals start
    // again, the report totals run on (positive amounts only).
    const QStringList esperado = {
        "ANO 2018",
        "2018 1 50,00 50,00",
        "2018 2 -80,00 -80,00",
        "Totais de 2018 " + Zeros() + " 50,00 50,00",
        "ANO 2019",
        "2019 1 30,00 -80,00 -50,00",
        "Totais de 2019 " + Zeros() + " 30,00 0,00",
        "TOTAIS DO RELATÓRIO",
        Zeros() + " 80,00 50,00",
        "Página 1 ZULMIRA, AUDITORA, cadastro 98765",
    };
    // Takes everything from the first year heading to the end of the page, so an extra line after
    // the page footer would fail here too.
    EXPECT_EQ(pagina.mid(inicio), esperado);
    EXPECT_EQ(Emblemas(0), 1);
    EXPECT_EQ(previews.last().suggestedFileName, "41_AntParc_ResumoMensal.pdf");
    Revisa("resumo_anual_ant_parcial");
}

TEST_F(YearlySummaries, PartialReportTotalsOnlyOnTheLastPage) {
    // Three full years give 36 rows. All amounts are positive, so nothing is carried or zeroed and
    // the default options are enough.
    for (int ano : {2017, 2018, 2019}) {
        for (int mes = 1; mes <= 12; ++mes)
            Sql(QStringLiteral("INSERT INTO RESUMO_PARC (ANO, MES, ANT_DEVIDA, A_RECOLHER_2) VALUES (%1, %2, 10, 10)")
                    .arg(ano)
                    .arg(mes));
    }
    auto q = Abre("SELECT * FROM RESUMO_PARC ORDER BY ANO, MES");
    janela.ImprimeResumoAnualAntParcial(q.get(), TBaseOpcRelAnt());
    const QList<QStringList> paginas = Pdf();
    // On a single page the check that the report totals appear only on the last one would prove
    // nothing.
    ASSERT_GE(paginas.size(), 2);
    for (int i = 0; i < paginas.size(); ++i) {
        const bool ultima = i == paginas.size() - 1;
        // Compares in both directions: the label must be on the last page and must be absent from
        // all pages before it.
        EXPECT_EQ(paginas[i].contains(QString("TOTAIS DO RELATÓRIO")), ultima) << "page " << i + 1;
        EXPECT_EQ(paginas[i].last(), QStringLiteral("Página %1 ZULMIRA, AUDITORA, cadastro 98765").arg(i + 1));
    }
    // Twelve months of 10,00 a year; the report: 36 of them.
    const QStringList ultima = paginas.last();
    const int rotulo = ultima.indexOf(QString("TOTAIS DO RELATÓRIO"));
    ASSERT_GE(rotulo, 0);
    // Here the first column, ANT_DEVIDA, is filled as well, so only seven zero totals stand
    // between it and the two amounts to collect.
    EXPECT_EQ(ultima.value(rotulo + 1),
              "360,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 360,00 360,00");
    int anos = 0;
    // Searches all pages, since a year's totals may fall on any of them. Each year must show 12 x
    // 10 = 120,00; totals that ran on would show 240,00 for the second year, and the count would
    // fall short of three.
    for (const QStringList& p : paginas)
        for (const QString& l : p)
            anos += l.startsWith("Totais de ") && l.endsWith("120,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 120,00 120,00");
    EXPECT_EQ(anos, 3);
}

TEST_F(YearlySummaries, TotalPrintsEveryColumnWithRunningTotalsAndZeroesTheLastAmountWhenAsked) {
    // The values follow the column order of the CREATE TABLE, as no columns are named. The amounts
    // form a chain: 1000 - 100 - 200 = 700, then 700 - 10 - 20 = 670, then 670 - 30 = 640. The
    // next row ends the same way at 50 - 70 = -20.
    Sql("INSERT INTO RESUMO_TOT VALUES (2019, '01', 1000, 100, 200, 700, 700, 10, 20, 670, 30, 640, 1, 2, 3, 206)");
    Sql("INSERT INTO RESUMO_TOT VALUES (2019, '02', 50, 0, 0, 50, 50, 0, 0, 50, 70, -20, 0, 0, 0, 0)");
    auto q = Abre("SELECT * FROM RESUMO_TOT ORDER BY ANO, MES");
    struct Caso {
        int zeraFinal;
        QString fevereiro, totais;
    };
    // The tenth amount keeps its sign in both cases and totals 640 - 20 = 620. The eleventh
    // repeats it but obeys the option: zeroed it totals 640, otherwise 620. Unlike in the partial
    // summary, negative amounts do lower these totals.
    const Caso casos[] = {
        // February's -20,00 prints as 0,00 under "A Recolher 3" and adds nothing there.
        {1, "2019 02 50,00 0,00 0,00 50,00 50,00 0,00 0,00 50,00 70,00 -20,00 0,00 0,00",
         "1.050,00 100,00 200,00 750,00 750,00 10,00 20,00 720,00 100,00 620,00 640,00 0,00"},
        {0, "2019 02 50,00 0,00 0,00 50,00 50,00 0,00 0,00 50,00 70,00 -20,00 -20,00 0,00",
         "1.050,00 100,00 200,00 750,00 750,00 10,00 20,00 720,00 100,00 620,00 620,00 0,00"},
    };
    for (const Caso& c : casos) {
        TBaseOpcRelAnt o;
        o.ZeraArecolherNegativo = c.zeraFinal;
        janela.ImprimeResumoAnualAntTotal(q.get(), o);
        ASSERT_EQ(Pdf().size(), 1);
        const QStringList pagina = Pdf().value(0);
        EXPECT_EQ(pagina.value(4), QString("2.0009 (31) ANTECIPAÇÃO TOTAL - Resumo Mensal"));
        const int inicio = pagina.indexOf("ANO 2019");
        ASSERT_GE(inicio, 0) << pagina.join('\n').toStdString();
        // The month's values 1, 2, 3 and 206 from the last four columns have no place in this
        // line. As there is only one year, its totals and the report's are the same.
        EXPECT_EQ(pagina.mid(inicio),
                  (QStringList{"ANO 2019",
                               "2019 01 1.000,00 100,00 200,00 700,00 700,00 10,00 20,00 670,00 30,00 640,00 "
                               "640,00 0,00",
                               c.fevereiro, "TOTAIS DE 2019 " + c.totais, "TOTAIS RELAT " + c.totais, "pagina 1"}))
            << c.zeraFinal;
        // Every column the layout binds is one of the summary's: nothing is
        // reported missing.
        EXPECT_EQ(previews.last().diagnostics, QStringList());
    }
    Revisa("resumo_anual_ant_total");

    // No rows: headers and zero report totals.
    auto vazia = Abre("SELECT * FROM RESUMO_TOT WHERE ANO = 0");
    janela.ImprimeResumoAnualAntTotal(vazia.get(), TBaseOpcRelAnt());
    // Counts from the end of the page, so the header lines above are not fixed by this check.
    EXPECT_EQ(Pdf().value(0).mid(Pdf().value(0).size() - 2),
              (QStringList{"TOTAIS RELAT 0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00",
                           "pagina 1"}));
    auto vaziaParc = Abre("SELECT * FROM RESUMO_PARC WHERE ANO = 0");
    janela.ImprimeResumoAnualAntParcial(vaziaParc.get(), TBaseOpcRelAnt());
    // The partial summary closes with three lines instead of two, because its totals stand below
    // their label. Its ten totals are the eight from Zeros() and the two amounts to collect.
    EXPECT_EQ(Pdf().value(0).mid(Pdf().value(0).size() - 3),
              (QStringList{"TOTAIS DO RELATÓRIO", Zeros() + " 0,00 0,00", "Página 1 ZULMIRA, AUDITORA, cadastro 98765"}));
}

}  // namespace
