// The audit reports of the first report window, generated through the
// recording preview from small tables of a real application database and
// read back from the PDF: header texts, titles from the catalogue, year
// labels and no-data texts, group and page totals worked out by hand, the
// signature, page counts, and the facades with their report numbers and the
// window's lifetime.

#include "AuditReportsFixture.h"

#include "reports/Triagemrelatantparcial.h"
#include "reports/Triagemrelatanttotal.h"
#include "reports/Triagemrelatorios.h"

namespace {

// ---------------------------------------------------- card sales against documents

class CardSales : public AuditReportsTest {
protected:
    // Two days in January and one in February give one month with several rows and one with a
    // single row. The January differences, 20,00 and -20,00, cancel out, so that month's total
    // must come out as 0,00 and a sum that dropped the sign would show 40,00.
    void SetUp() override {
        AuditReportsTest::SetUp();
        Sql("CREATE TABLE TEF (DATA DATE, MES INTEGER, TOTAL_DIA_TEF NUMERIC(15,2), TOTAL_DIA_ECF NUMERIC(15,2), "
            "TOTAL_DIA_NF NUMERIC(15,2), TOTAL_DIA_DOCFISC NUMERIC(15,2), DIFERENCA NUMERIC(15,2))");
        // Fiscal total = ECF + NF, difference = TEF - fiscal total, as the
        // daily comparison query gives them.
        Sql("INSERT INTO TEF VALUES ('2019-01-03', 1, 100.00, 30.00, 50.00, 80.00, 20.00)");
        Sql("INSERT INTO TEF VALUES ('2019-01-15', 1, 40.00, 0.00, 60.00, 60.00, -20.00)");
        Sql("INSERT INTO TEF VALUES ('2019-02-02', 2, 75.50, 10.25, 0.00, 10.25, 65.25)");
    }
};

TEST_F(CardSales, MonthTotalsAndTheRunningYearTotalInTheFooter) {
    auto q = Abre("SELECT * FROM TEF ORDER BY DATA");
    // Worked by hand for the TEF column: January is 100,00 + 40,00 = 140,00, February is 75,50,
    // and the footer carries both, 215,50. The fiscal total runs the same way: 80,00 + 60,00 =
    // 140,00, plus 10,25 gives 150,25.
    ImprimeComparativoTefEcfNf(q.get());
    ASSERT_EQ(previews.count(), 1);
    EXPECT_EQ(Pdf().size(), 1);
    // No CODESTAB in the dataset: the "Estabelec." column stays empty.
    const QStringList esperado = {
        "GOVERNO DO ESTADO Folha 1",
        "SECRETARIA DE ESTADO DA FAZENDA",
        "SUPERINTENDÊNCIA DE GESTÃO TRIBUTÁRIA",
        "DELEGACIA DA CAPITAL",
        "GERÊNCIA DE FISCALIZAÇÃO",
        "Contribuinte: MERCADO SÃO JOÃO LTDA CNPJ: 12.345.678/0001-90 INSCRIÇÃO: 271234567",
        "COMPARATIVO DAS VENDAS COM DOCUMENTOS FISCAIS X TEF",
        "DOCUMENTOS FISCAIS",
        "Estabelec. Data VALOR TEF VALOR ECF VALOR NF Total Fiscal Diferença",
        "03/01/2019 100,00 30,00 50,00 80,00 20,00",
        "15/01/2019 40,00 0,00 60,00 60,00 -20,00",
        "TOTAIS DO MES 140,00 30,00 110,00 140,00 0,00",
        "02/02/2019 75,50 10,25 0,00 10,25 65,25",
        "TOTAIS DO MES 75,50 10,25 0,00 10,25 65,25",
        "SUBTOTAIS DO ANO 215,50 40,25 110,00 150,25 65,25",
        "AUDITOR",
    };
    EXPECT_EQ(Pdf().value(0), esperado);
    EXPECT_EQ(Assinaturas(0), 0) << "a handwritten signature: no picture";
    Revisa("comparativo_tef_ecf_nf");

    // The window stays; a second generation prints the same figures.
    ASSERT_NE(FrRelatorios, nullptr);
    // The window and the query are both reused, so the report must go back to the first row and
    // clear its sums. If the year total were carried over, the TEF figure would read 431,00
    // instead of 215,50.
    ImprimeComparativoTefEcfNf(q.get());
    EXPECT_EQ(Pdf().value(0), esperado);
}

TEST_F(CardSales, WithoutTitlesOnlyTheFirstLineGoesAndEmptyOrNullAmountsAddNothing) {
    // Without February the page has a single month, so the month line and the year line must
    // agree.
    Sql("DELETE FROM TEF WHERE MES = 2");
    // A null ECF amount and an establishment column.
    Sql("UPDATE TEF SET TOTAL_DIA_ECF = NULL WHERE DATA = '2019-01-03'");
    SemTitulosRelatorios = true;
    // The constant 7 adds the CODESTAB column that the plain table lacks, which fills the first
    // printed column.
    auto q = Abre("SELECT 7 CODESTAB, TEF.* FROM TEF ORDER BY DATA");
    ImprimeComparativoTefEcfNf(q.get());
    const QStringList pagina = Pdf().value(0);
    EXPECT_EQ(pagina.mid(0, 4), (QStringList{"Folha 1", "SECRETARIA DE ESTADO DA FAZENDA",
                                             "SUPERINTENDÊNCIA DE GESTÃO TRIBUTÁRIA", "DELEGACIA DA CAPITAL"}));
    // The null ECF amount leaves its column blank, so only four amounts follow the date. The
    // fiscal total still reads 80,00 because it comes from the dataset and is not added up again
    // by the report.
    EXPECT_TRUE(pagina.contains("7 03/01/2019 100,00 50,00 80,00 20,00"));
    // The ECF total is 0,00: the null of the first day adds nothing and the second day holds 0,00.
    // The other columns are the same as with the titles on.
    EXPECT_TRUE(pagina.contains("TOTAIS DO MES 140,00 0,00 110,00 140,00 0,00"));
    EXPECT_EQ(Emblemas(0), 1) << "the emblem prints whatever the switch says";

    auto vazia = Abre("SELECT * FROM TEF WHERE MES = 0");
    ImprimeComparativoTefEcfNf(vazia.get());
    EXPECT_EQ(Pdf().size(), 1);
    // The first eight lines are the heading, still eight because the page number keeps the first
    // one in place. With no rows no month line appears, and the footer follows the column captions
    // directly with zeros.
    EXPECT_EQ(Pdf().value(0).mid(8), (QStringList{"Estabelec. Data VALOR TEF VALOR ECF VALOR NF Total Fiscal Diferença",
                                                  "SUBTOTAIS DO ANO 0,00 0,00 0,00 0,00 0,00", "AUDITOR"}));
}

// ------------------------------------ anticipation due, paid and to pay per month

class DueAndPaid : public AuditReportsTest {
protected:
    // Only the table is created here; each test inserts its own rows, because one needs two
    // months, one needs sixty and one needs none.
    void SetUp() override {
        AuditReportsTest::SetUp();
        Sql("CREATE TABLE APAGAR (INSCRICAO INTEGER, ANO INTEGER, MES INTEGER, ICMS_ANTEC_APAGAR NUMERIC(15,2), "
            "DAES_PAGOS NUMERIC(15,2), DIFERENCA NUMERIC(15,2))");
    }
};

TEST_F(DueAndPaid, BothListsCarryTheirTitleTheTaxpayerAndTheRunningTotals) {
    // The totals expected below are 1.500,00 + 250,40 = 1.750,40 due, 1.000,00 + 0,00 = 1.000,00
    // paid and 500,00 + 250,40 = 750,40 to pay.
    Sql("INSERT INTO APAGAR VALUES (271234567, 2019, 1, 1500.00, 1000.00, 500.00)");
    Sql("INSERT INTO APAGAR VALUES (271234567, 2019, 2, 250.40, 0.00, 250.40)");
    SemTitulosRelatorios = true;  // these lists print their titles all the same
    auto q = Abre("SELECT * FROM APAGAR ORDER BY ANO, MES");
    struct Caso {
        void (*imprime)(fb::Query*);
        QString titulo;
    };
    // The two reports differ in their title alone; heading, rows and totals are compared against
    // the same list for both. The office prints here in its short form, DRC, where the card
    // comparison prints the full name.
    const Caso casos[] = {
        {ImprimeApagarDaesAntParcial, "RELATÓRIO ANTECIPAÇÕES TRIBUTÁRIAS (antecipação PARCIAL)"},
        {ImprimeApagarDaesAntTotal, "ANTECIPAÇÃO TOTAL - RESUMO MENSAL DO APURADO"},
    };
    for (const Caso& c : casos) {
        // The second report receives the query that the first has already read to its end, so the
        // expected rows appear only if it starts again from the first one.
        c.imprime(q.get());
        EXPECT_EQ(Pdf().value(0),
                  (QStringList{"GOVERNO DO ESTADO Folha 1", "SECRETARIA DE ESTADO DA FAZENDA",
                               "SUPERINTENDÊNCIA DE GESTÃO TRIBUTÁRIA", "DRC", "GERÊNCIA DE FISCALIZAÇÃO",
                               "Contribuinte: MERCADO SÃO JOÃO LTDA CNPJ: 12.345.678/0001-90 INSCRIÇÃO: 271234567",
                               "CNPJ: 12.345.678/0001-90 INSCRIÇÃO: 271234567", c.titulo,
                               "INSCRIÇÃO ANO MÊS ANTECIP. DEVIDA ANTECIP. PAGA ANTECIP. A PAGAR", "ESTADUAL",
                               "271234567 2019 1 1.500,00 1.000,00 500,00", "271234567 2019 2 250,40 0,00 250,40",
                               "TOTAIS 1.750,40 1.000,00 750,40"}))
            << c.titulo.toStdString();
        EXPECT_EQ(Emblemas(0), 1);
        EXPECT_EQ(Assinaturas(0), 0);
    }
    Revisa("apagar_daes_ant_total");
    EXPECT_NE(FrRelatorios, nullptr) << "both facades keep the window";
    // The number the method receives has no effect.
    FrRelatorios->ImprimeApagarDaesAntTotal(q.get(), 0);
    // The pages printed with number 0 are kept and compared whole with those printed with 99, so
    // any trace of the number in the text would show up. The methods are called on the window
    // because the facades take no number.
    const QList<QStringList> semNumero = Pdf();
    FrRelatorios->ImprimeApagarDaesAntTotal(q.get(), 99);
    EXPECT_EQ(Pdf(), semNumero);
}

// The month index is split into year and month: i = 13 gives 2015 + 1 = 2016 and month 1 + 1 = 2,
// so the sixty rows run from January 2015 to December 2019 without a repeat.
TEST_F(DueAndPaid, EachPageFooterShowsTheSumUpToThatPage) {
    // Sixty months of 10,00 due, 4,00 paid and 6,00 to pay: more than a page.
    for (int i = 0; i < 60; ++i)
        Sql(QStringLiteral("INSERT INTO APAGAR VALUES (271234567, %1, %2, 10.00, 4.00, 6.00)")
                .arg(2015 + i / 12)
                .arg(i % 12 + 1));
    auto q = Abre("SELECT * FROM APAGAR ORDER BY ANO, MES");
    ImprimeApagarDaesAntParcial(q.get());
    const QList<QStringList> paginas = Pdf();
    ASSERT_EQ(paginas.size(), 2);
    // How many rows fit on the first page depends on the layout, so they are counted in the PDF
    // and not fixed in the test. The blank after the registration matters: a detail line starts
    // with the number itself, while the heading lines start with a word.
    int naPrimeira = 0;
    for (const QString& l : paginas[0]) naPrimeira += l.startsWith("271234567 ");
    // These two checks make sure the break falls inside the list. With 0 or 60 rows on the first
    // page the footer comparison below would no longer tell a running sum from a full one.
    ASSERT_GT(naPrimeira, 0);
    ASSERT_LT(naPrimeira, 60);
    // Amounts are kept in whole cents, so no rounding enters the comparison: 25 rows of 1000 cents
    // give 25000, printed as 250,00. It writes no thousands separator, which is enough here
    // because the largest sum is 600,00.
    auto valor = [](int centavos) { return QString::number(centavos / 100) + "," + QString("%1").arg(centavos % 100, 2, 10, QChar('0')); };
    EXPECT_EQ(paginas[0].last(), "TOTAIS " + valor(naPrimeira * 1000) + " " + valor(naPrimeira * 400) + " " +
                                     valor(naPrimeira * 600));
    // The last page shows the sum of the whole list, 60 x 10,00, 60 x 4,00 and 60 x 6,00, and not
    // just the rows printed on that page.
    EXPECT_EQ(paginas[1].last(), "TOTAIS 600,00 240,00 360,00");
}

TEST_F(DueAndPaid, AnEmptyListPrintsOnePageWithZeroTotals) {
    auto q = Abre("SELECT * FROM APAGAR");
    // An empty dataset must still give a page, so that the user sees zero totals instead of no
    // report.
    ImprimeApagarDaesAntTotal(q.get());
    ASSERT_EQ(Pdf().size(), 1);
    EXPECT_EQ(Pdf().value(0).last(), "TOTAIS 0,00 0,00 0,00");
}

// ------------------------------------------------------ entry notes from other UFs

class NotesFromOtherStates : public AuditReportsTest {
protected:
    // Two months with two notes each. Note 104 has an empty series, so in the text read from the
    // PDF its number follows the model directly ("01 7").
    void SetUp() override {
        AuditReportsTest::SetUp();
        Sql("CREATE TABLE NOTAS (CODIGO INTEGER, DATAEMISSAO DATE, DATAENT_CONFIRM DATE, MODELO VARCHAR(2), "
            "SERIE VARCHAR(3), NUMERO INTEGER, CNPJ VARCHAR(14), INSCRICAO VARCHAR(14), NOME VARCHAR(60), "
            "END_MUNICIPIO VARCHAR(30), END_UF CHAR(2), VLRTOTNOTA NUMERIC(15,2), MES INTEGER)");
        Sql("INSERT INTO NOTAS VALUES (101, '2019-03-05', '2019-03-08', '55', '1', 4411, '33444555000166', "
            "'110042', 'DISTRIBUIDORA PAULISTA SA', 'SAO PAULO', 'SP', 1234.50, 3)");
        Sql("INSERT INTO NOTAS VALUES (102, '2019-03-20', '2019-03-22', '55', '2', 90, '66777888000199', "
            "'0930012', 'ATACADO BAIANO LTDA', 'SALVADOR', 'BA', 100.00, 3)");
        // A note whose amount is missing: it prints empty and adds nothing.
        Sql("INSERT INTO NOTAS VALUES (103, '2019-04-02', '2019-04-03', '55', '1', 4500, '33444555000166', "
            "'110042', 'DISTRIBUIDORA PAULISTA SA', 'SAO PAULO', 'SP', NULL, 4)");
        Sql("INSERT INTO NOTAS VALUES (104, '2019-04-10', '2019-04-12', '01', '', 7, '66777888000199', "
            "'0930012', 'ATACADO BAIANO LTDA', 'SALVADOR', 'BA', 65.50, 4)");
    }
};

TEST_F(NotesFromOtherStates, MonthTotalsTransportTotalTitleAndSignature) {
    // The rows are ordered by date so that the notes of a month stand together; the month total
    // prints where the month changes.
    auto q = Abre("SELECT * FROM NOTAS ORDER BY DATAEMISSAO");
    ImprimeNotasOutrasUfs(q.get(), "2019");
    ASSERT_EQ(Pdf().size(), 1);
    // The month totals are 1.234,50 + 100,00 = 1.334,50 and 65,50, where note 103 counts as
    // nothing because its amount is null. The footer carries both: 1.400,00. The address line
    // skips the empty complement and district without leaving stray commas.
    const QStringList esperado = {
        "GOVERNO DO ESTADO",
        "SECRETARIA DE ESTADO DA FAZENDA",
        "SUPERINTENDÊNCIA DE GESTÃO TRIBUTÁRIA",
        "DRC",
        "GERÊNCIA DE FISCALIZAÇÃO",
        "NOME: MERCADO SÃO JOÃO LTDA",
        "INSC.EST.: 271234567 CNPJ: 12.345.678/0001-90",
        "ENDEREÇO: RUA DAS FLORES, 10, MACEIO - AL",
        "2019 (21) ANTECIPAÇÃO AMBAS - Relatório Notas Oriundas de outras UFs 2019",
        "DADOS DO REMETENTE",
        "Codigo da Data de Data de Mode- Série Número CNPJ inscrição Nome Município UF Valor total da nota",
        "nota (1) EMISSÃO entrada lo",
        "101 05/03/2019 08/03/2019 55 1 4411 33444555000166 110042 DISTRIBUIDORA PAULISTA SA SAO PAULO SP 1.234,50",
        "102 20/03/2019 22/03/2019 55 2 90 66777888000199 0930012 ATACADO BAIANO LTDA SALVADOR BA 100,00",
        "Total do mês 1.334,50",
        "103 02/04/2019 03/04/2019 55 1 4500 33444555000166 110042 DISTRIBUIDORA PAULISTA SA SAO PAULO SP",
        "104 10/04/2019 12/04/2019 01 7 66777888000199 0930012 ATACADO BAIANO LTDA SALVADOR BA 65,50",
        "Total do mês 65,50",
        "Folha 1 (1) referenciado nos demais relatórios Total / Transporte 1.400,00",
        "AUDITOR",
    };
    EXPECT_EQ(Pdf().value(0), esperado);
    EXPECT_EQ(Assinaturas(0), 1);
    // The suggested name is built without the year given to the facade, so reports of different
    // years propose the same file name.
    EXPECT_EQ(previews.last().suggestedFileName, "21_AntComum_NotasOriundasOutrasUFs.pdf");
    Revisa("notas_outras_ufs");
}

TEST_F(NotesFromOtherStates, NoRowsAllYearsAndNoTitles) {
    // No row has month 0, which gives an empty dataset that still has all its columns. The year
    // 2018 comes from the argument alone, so the no-data text cannot be taking it from a row.
    auto vazia = Abre("SELECT * FROM NOTAS WHERE MES = 0");
    ImprimeNotasOutrasUfs(vazia.get(), "2018");
    ASSERT_EQ(Pdf().size(), 1);
    const QStringList pagina = Pdf().value(0);
    // The acute accent reads back from the PDF as a blank and a combining accent.
    EXPECT_EQ(pagina.value(8), QString("SEM NOTAS FISCAIS DE OUTRAS UF´s EM 2018 (21) ANTECIPAÇÃO AMBAS - Relatório Notas "
                                       "Oriundas de outras UFs 2018")
                                   .normalized(QString::NormalizationForm_KC));
    // The last two lines are checked from the end of the page: an empty report prints no month
    // total, yet the transport line appears with zero and the signature caption still follows.
    EXPECT_EQ(pagina.mid(pagina.size() - 2),
              (QStringList{"Folha 1 (1) referenciado nos demais relatórios Total / Transporte 0,00", "AUDITOR"}));

    // All years: no year text at either side; without titles the five lines
    // are empty and the emblem is left out.
    SemTitulosRelatorios = true;
    auto q = Abre("SELECT * FROM NOTAS ORDER BY DATAEMISSAO");
    ImprimeNotasOutrasUfs(q.get(), "");
    const QStringList semTitulos = Pdf().value(0);
    // The name moves up to index 0, because the five office lines have become empty and leave no
    // text behind.
    EXPECT_EQ(semTitulos.value(0), QString("NOME: MERCADO SÃO JOÃO LTDA"));
    EXPECT_TRUE(semTitulos.contains(QString("(21) ANTECIPAÇÃO AMBAS - Relatório Notas Oriundas de outras UFs")));
    // The two month totals must each be found, and the sum 2 checks that the report counts no
    // differently without its titles.
    EXPECT_EQ(semTitulos.count("Total do mês 1.334,50") + semTitulos.count("Total do mês 65,50"), 2);
    EXPECT_EQ(Emblemas(0), 0);

    // The same window, titles on again: lines and emblem are back.
    SemTitulosRelatorios = false;
    // Turning the switch back on has to restore what the previous generation hid. A window that
    // only ever cleared its heading would pass the first half of this test and fail here.
    ImprimeNotasOutrasUfs(q.get(), "");
    EXPECT_EQ(Pdf().value(0).value(0), "GOVERNO DO ESTADO");
    EXPECT_EQ(Emblemas(0), 1);
}

TEST_F(NotesFromOtherStates, AMissingDefaultSignatureStopsBeforeThePreview) {
    auto q = Abre("SELECT * FROM NOTAS");
    Sql("DELETE FROM AA004_01USUAR_ASSPAD WHERE PREFIXO = '21'");
    // The message comes from the lookup of the default signature, which finds nothing once the row
    // with prefix 21 is gone. The other reports' rows remain, so the report does not fall back on
    // another number's signature.
    EXPECT_EQ(TextoDaExcecao([&] { ImprimeNotasOutrasUfs(q.get(), "2019"); }),
              "OBJETO DE ASSINATURA TInfAssinaPadrao NÃO PRONTO");
    EXPECT_EQ(previews.count(), 0);
}

// ------------------------------------------------------ DAEs paid and accepted

class AcceptedDaes : public AuditReportsTest {
protected:
    // Competence, date and revenue description are texts here and print as the dataset gives them,
    // while the amounts are numbers to be added up. The third row leaves date, description and
    // agent null to show that a missing text prints as nothing and does not stop the report.
    void SetUp() override {
        AuditReportsTest::SetUp();
        Sql("CREATE TABLE DAES (ORIGEM INTEGER, TIPO_ORIG INTEGER, CODIGO INTEGER, CODDAE VARCHAR(20), "
            "INSCRICAO VARCHAR(14), ANO_COMPET INTEGER, MES_COMPET INTEGER, COMPETENCIA VARCHAR(7), "
            "CODRECEITA INTEGER, RECEITA VARCHAR(40), DATA VARCHAR(10), VALOR_PRINC NUMERIC(15,2), "
            "JUROS NUMERIC(15,2), ACRESC NUMERIC(15,2), MULTA NUMERIC(15,2), TOTAL NUMERIC(15,2), "
            "AGENTE_ARREC VARCHAR(30))");
        // Two DAEs of March (a one-digit month as the register keeps it) and
        // one typed on the anticipation screen for April, without date or
        // revenue description.
        Sql("INSERT INTO DAES VALUES (1, 1, 1, '900111', '271234567', 2019, 3, '2019/3', 1147, 'ANTECIPACAO', "
            "'10/04/2019', 1000.00, 10.00, 0.00, 20.00, 1030.00, 'BANCO DO BRASIL')");
        Sql("INSERT INTO DAES VALUES (1, 1, 2, '900112', '271234567', 2019, 3, '2019/3', 1147, 'ANTECIPACAO', "
            "'12/04/2019', 500.00, 0.00, 5.50, 0.00, 505.50, 'CAIXA')");
        Sql("INSERT INTO DAES VALUES (2, 2, 3, '900200', '271234567', 2019, 4, '2019/04', 2175, NULL, NULL, "
            "250.00, 2.50, 0.00, 0.00, 252.50, NULL)");
    }
};

TEST_F(AcceptedDaes, CompetenceTotalsTransportLegendAndYearLabels) {
    auto q = Abre("SELECT * FROM DAES ORDER BY ANO_COMPET, MES_COMPET, CODRECEITA, CODIGO");
    // Each case records where the two reports differ: the total one prints the address line and
    // the caption "Valor Principal", the partial one has neither the address nor the word "Valor".
    // The rows and the totals are the same for both.
    struct Caso {
        void (*imprime)(fb::Query*, const QString&, int);
        QStringList cabecalho;
        QString anos, principal;
        bool janelaFica;
    };
    const Caso casos[] = {
        {ImprimeDaesAcatadosAntTotal,
         {"NOME: MERCADO SÃO JOÃO LTDA", "INSC.EST.: 271234567 CNPJ: 12.345.678/0001-90",
          "ENDEREÇO: RUA DAS FLORES, 10, MACEIO - AL"},
         "ANO: 2019 (34) ANTECIPAÇÃO TOTAL - Daes Pagos e Acatados ANO: 2019", "Valor", false},
        {ImprimeDaesAcatadosAntParcial,
         {"NOME: MERCADO SÃO JOÃO LTDA", "INSC.EST.: 271234567 CNPJ: 12.345.678/0001-90"},
         "ANO: 2019 (44) ANTECIPAÇÃO PARCIAL - Daes Pagos e Acatados ANO: 2019", "", true},
    };
    for (const Caso& c : casos) {
        // The screen's signature code 6 leaves the report's own number.
        c.imprime(q.get(), "2019", 6);
        ASSERT_EQ(Pdf().size(), 1);
        QStringList esperado = {"GOVERNO DO ESTADO", "SECRETARIA DE ESTADO DA FAZENDA",
                                "SUPERINTENDÊNCIA DE GESTÃO TRIBUTÁRIA", "DRC", "GERÊNCIA DE FISCALIZAÇÃO"};
        // pdftotext reads the spaced-out caption without its blanks.
        esperado << c.cabecalho << c.anos << "VALORES";
        // An empty principal field in the case means that the caption is the single word, so the
        // expected line is put together here and not written out twice.
        esperado << ("Codigo do Compe- Data Data2 Codigo da Descrição da Receita " +
                     (c.principal.isEmpty() ? QString("Principal") : QString("Valor Principal")) +
                     " Juros Acréscimos Multa Valor total Inscrição Tipo Agente");
        esperado << "DAE tência Receita Origem Arrecadador";
        // A one-digit month gets a zero in front of the year.
        esperado << "900111 02019/3 10/04/2019 1147 ANTECIPACAO 1.000,00 10,00 0,00 20,00 1.030,00 271234567 1 BANCO DO BRASIL"
                 << "900112 02019/3 12/04/2019 1147 ANTECIPACAO 500,00 0,00 5,50 0,00 505,50 271234567 1 CAIXA"
                 << "TOTAIS DO MÊS 1.500,00 10,00 5,50 20,00 1.535,50"
                 << "900200 2019/04 2175 250,00 2,50 0,00 0,00 252,50 271234567 2"
                 << "TOTAIS DO MÊS 250,00 2,50 0,00 0,00 252,50"
                 << "TOTAIS / TRANSPORTE 1.750,00 12,50 5,50 20,00 1.788,00"
                 << "Folha 1 Legenda Tipo Origem:"
                 << "1 - Menu CADASTROS/DAE 3 - Menu CADASTROS/GNRE"
                 << "2 - Menu ANTECIPAÇÕES/DAE 4 - Menu ANTECIPAÇÕES/GNRE"
                 << "AUDITOR";
        EXPECT_EQ(Pdf().value(0), esperado) << c.anos.toStdString();
        EXPECT_EQ(Assinaturas(0), 1);
        EXPECT_EQ(FrRelatorios != nullptr, c.janelaFica) << "report 34 frees the window, report 44 keeps it";
    }
    Revisa("daes_acatados_ant_total");
}

TEST_F(AcceptedDaes, NoRowsSayNoDaesWerePaid) {
    auto q = Abre("SELECT * FROM DAES WHERE CODIGO = 0");
    // Both facades are called with code 0 and still print. The next test shows that the partial
    // report itself fails on number 0, so the facade must be replacing the code with the report's
    // own number.
    for (auto imprime : {ImprimeDaesAcatadosAntTotal, ImprimeDaesAcatadosAntParcial}) {
        imprime(q.get(), "2020", 0);
        ASSERT_EQ(Pdf().size(), 1);
        const QStringList pagina = Pdf().value(0);
        EXPECT_TRUE(pagina.contains("TOTAIS / TRANSPORTE 0,00 0,00 0,00 0,00 0,00"));
        bool semDaes = false;
        // The line is matched only up to the opening bracket, so the check covers the no-data text
        // and leaves open what follows it.
        for (const QString& l : pagina) semDaes |= l.startsWith("NÃO HÁ DAES PAGOS NO ANO (");
        EXPECT_TRUE(semDaes) << pagina.join('\n').toStdString();
    }
}

TEST_F(AcceptedDaes, TheTotalReportSignsOnlyForAPositiveNumber) {
    auto q = Abre("SELECT * FROM DAES");
    // A window of the test's own, with its methods called directly: going through the facades
    // would hide the number 0, since they pass on the report's own number.
    TFrRelatorios janela;
    janela.ImprimeDaesAcatadosAntTotal(q.get(), "2019", 0);
    EXPECT_EQ(Assinaturas(0), 0);
    // The partial report always looks its signature up: number 0 has none.
    EXPECT_EQ(TextoDaExcecao([&] { janela.ImprimeDaesAcatadosAntParcial(q.get(), "2019", 0); }),
              "OBJETO DE ASSINATURA TInfAssinaPadrao NÃO PRONTO");
    // The one recorded preview is the unsigned total report; the partial one failed before it got
    // that far.
    EXPECT_EQ(previews.count(), 1);
}

// ------------------------------------------------------------- MVAs applied

class AppliedMvas : public AuditReportsTest {
protected:
    // The first row fills every level from group to sub-item. The second has a long item and an
    // empty sub-item, to check that the text wraps and that an empty level leaves its column
    // blank.
    void SetUp() override {
        AuditReportsTest::SetUp();
        Sql("CREATE TABLE MVAS (VIGENCIA VARCHAR(20), INI_VIGENCIA DATE, FIM_VIGENCIA DATE, GRUPO VARCHAR(120), "
            "SUB_GRUPO VARCHAR(200), ITEM VARCHAR(200), SUB_ITEM VARCHAR(200), COD_MVA INTEGER, MVA NUMERIC(9,2))");
        Sql("INSERT INTO MVAS VALUES ('DECRETO 2019', '2019-01-01', '2019-12-31', 'BEBIDAS', 'CERVEJAS', "
            "'EM LATA', 'ATE 350 ML', 15, 35.50)");
        Sql("INSERT INTO MVAS VALUES ('DECRETO 2019', '2019-01-01', '2019-12-31', 'AUTOPECAS', 'PNEUS', "
            "'PNEUS NOVOS DE BORRACHA PARA AUTOMOVEIS DE PASSAGEIROS E VEICULOS DE CARGA', '', 27, 42.00)");
    }
};

TEST_F(AppliedMvas, TheHierarchyAndThePercentWithItsSign) {
    auto q = Abre("SELECT * FROM MVAS ORDER BY COD_MVA");
    // The year comes first and the query second here, the reverse of the other facades.
    ImprimeMvasAplicadasAntTotal("2019", q.get());
    ASSERT_EQ(Pdf().size(), 1);
    // The percentages drop their trailing zeros: 35.50 prints as "35,5 %" and 42.00 as "42 %".
    // Each record takes at least two lines, with the group and the percentage on the second; the
    // wrapped item adds a third to the second record.
    const QStringList esperado = {
        "GOVERNO DO ESTADO",
        "SECRETARIA DE ESTADO DA FAZENDA",
        "SUPERINTENDÊNCIA DE GESTÃO TRIBUTÁRIA",
        "DRC",
        "GERÊNCIA DE FISCALIZAÇÃO",
        "NOME: MERCADO SÃO JOÃO LTDA",
        "INSC.EST.: 271234567 CNPJ: 12.345.678/0001-90",
        "2019 (38) ANTECIPAÇÃO TOTAL - MVAs Aplicadas nos Cálculos 2019",
        "VIGÊNCIA SUB GRUPO ITEM SUB ÍTEM COD.MVA",
        "GRUPO MVA (%)",
        "DECRETO 2019 01/01/2019 31/12/2019 CERVEJAS EM LATA ATE 350 ML 15",
        "BEBIDAS 35,5 %",
        // The item wraps inside its column.
        "DECRETO 2019 01/01/2019 31/12/2019 PNEUS PNEUS NOVOS DE BORRACHA PARA 27",
        "AUTOPECAS AUTOMOVEIS DE PASSAGEIROS E 42 %",
        "VEICULOS DE CARGA",
        "AUDITOR Folha 1",
    };
    EXPECT_EQ(Pdf().value(0), esperado);
    EXPECT_EQ(Assinaturas(0), 1);
    EXPECT_EQ(FrRelatorios, nullptr) << "the facade frees the window";
    Revisa("mvas_aplicadas_ant_total");
}

TEST_F(AppliedMvas, EmptyDatasetWithAndWithoutAYear) {
    auto q = Abre("SELECT * FROM MVAS WHERE COD_MVA = 0");
    struct Caso {
        QString ano, linha;
    };
    // With a year the left label says that there is no data for it. With an empty year the title
    // stands alone, although the dataset is just as empty.
    const Caso casos[] = {
        {"2020", "SEM DADOS A IMPRIMIR EM 2020 (38) ANTECIPAÇÃO TOTAL - MVAs Aplicadas nos Cálculos 2020"},
        {"", "(38) ANTECIPAÇÃO TOTAL - MVAs Aplicadas nos Cálculos"},
    };
    for (const Caso& c : casos) {
        ImprimeMvasAplicadasAntTotal(c.ano, q.get());
        ASSERT_EQ(Pdf().size(), 1);
        // The title is at index 7 because five office lines and two taxpayer lines precede it;
        // this heading has no address line, unlike the reports whose title is at index 8.
        EXPECT_EQ(Pdf().value(0).value(7), c.linha);
        EXPECT_EQ(Pdf().value(0).last(), "AUDITOR Folha 1");
    }
}

// --------------------------------------------- items with ICMS-ST retained at origin

class RetainedAtOrigin : public AuditReportsTest {
protected:
    // The rows cover the ways in which the retained amount can be chosen. VRET_ADMITIDA is stored
    // separately and fills the accepted column as it is, so a retained amount can print beside an
    // accepted 0,00. In the first row VICMSST is zero, so VICMSSTRET with 12,50 is taken and the
    // 30,00 after it is ignored.
    void SetUp() override {
        AuditReportsTest::SetUp();
        Sql("CREATE TABLE RETIDOS (CODIGONOTA INTEGER, CODIGO INTEGER, DATAENT_CONFIRM DATE, END_UF CHAR(2), "
            "CNPJ VARCHAR(14), CODPRODSERV VARCHAR(20), DESCRICAO VARCHAR(80), NCM VARCHAR(8), CFOP INTEGER, "
            "VALORPRODUTO NUMERIC(15,2), PMVAST NUMERIC(9,2), PICMSST NUMERIC(9,2), PREDBCST NUMERIC(9,2), "
            "VICMSST NUMERIC(15,2), VICMSSTRET NUMERIC(15,2), VICMSSTDEST NUMERIC(15,2), "
            "VRET_ADMITIDA NUMERIC(15,2), SITUACAO_ST_FONTE VARCHAR(2), MES INTEGER)");
        // Which retention value counts: the first of the three above zero.
        Sql("INSERT INTO RETIDOS VALUES (101, 1, '2019-03-08', 'SP', '33444555000166', 'P1', 'CERVEJA LATA', "
            "'22030000', 2403, 500.00, 35.50, 18.00, 0, 0, 12.50, 30.00, 12.50, 'A1', 3)");
        // The first two amounts are zero, so the choice falls through to VICMSSTDEST and 18,40
        // prints as retained, while the accepted amount is 0,00.
        Sql("INSERT INTO RETIDOS VALUES (101, 2, '2019-03-08', 'SP', '33444555000166', 'P2', 'REFRIGERANTE', "
            "'22021000', 2403, 200.00, 40, 18.00, 0, 0, 0, 18.40, 0, 'D1', 3)");
        // A negative, a null and a zero: none is above zero, so the retained amount is 0,00.
        // Taking the first amount that is merely not zero would print -1,00.
        Sql("INSERT INTO RETIDOS VALUES (102, 3, '2019-04-12', 'BA', '66777888000199', 'P3', 'PNEU', "
            "'40111000', 2403, 300.00, 42, 17.00, 0, -1.00, NULL, 0, 0, 'D2', 4)");
        // All three are above zero, so the first one, 5,00, is printed; the three amounts are
        // neither added together nor compared for the largest.
        Sql("INSERT INTO RETIDOS VALUES (102, 4, '2019-04-12', 'BA', '66777888000199', 'P4', 'CAMARA DE AR', "
            "'40131000', 2403, 100.00, 42, 17.00, 0, 5.00, 7.00, 9.00, 5.00, 'Q1', 4)");
    }
};

TEST_F(RetainedAtOrigin, TheRetainedAmountMonthTotalsAndReportTotals) {
    auto q = Abre("SELECT * FROM RETIDOS ORDER BY DATAENT_CONFIRM, CODIGO");
    ImprimeRetidosOrigemAntTotal(q.get(), "2019");
    ASSERT_EQ(Pdf().size(), 1);
    // Retained in March is 12,50 + 18,40 = 30,90 and in April 0,00 + 5,00 = 5,00, which gives
    // 35,90. Accepted is 12,50 and 5,00, which gives 17,50. The products come to 700,00 + 400,00 =
    // 1.100,00.
    const QStringList esperado = {
        "GOVERNO DO ESTADO",
        "SECRETARIA DE ESTADO DA FAZENDA",
        "SUPERINTENDÊNCIA DE GESTÃO TRIBUTÁRIA",
        "DRC",
        "GERÊNCIA DE FISCALIZAÇÃO",
        "NOME: MERCADO SÃO JOÃO LTDA",
        "INSC.EST.: 271234567 CNPJ: 12.345.678/0001-90",
        "ENDEREÇO: RUA DAS FLORES, 10, MACEIO - AL",
        "2019 (35) ANTECIPAÇÃO TOTAL - Retidos ou Pagos Na Origem 2019",
        "CODIGOS FORNECEDOR PRODUTO VALORES DA RETENÇÃO NA FONTE",
        "DATA DE nota (2) item (3) UF CNPJ CODIGO DESCRIÇÃO NCM CFOP VALOR MVA ALIQ. Red.BC RETIDO ACEITO (1)",
        "ENTRADA",
        "08/03/2019 101 1 SP 33444555000166 P1 CERVEJA LATA 22030000 2403 500,00 35,5 18 0 12,50 12,50 A1",
        "08/03/2019 101 2 SP 33444555000166 P2 REFRIGERANTE 22021000 2403 200,00 40 18 0 18,40 0,00 D1",
        "TOTAIS DO MES: 700,00 30,90 12,50",
        "12/04/2019 102 3 BA 66777888000199 P3 PNEU 40111000 2403 300,00 42 17 0 0,00 0,00 D2",
        "12/04/2019 102 4 BA 66777888000199 P4 CAMARA DE AR 40131000 2403 100,00 42 17 0 5,00 5,00 Q1",
        "TOTAIS DO MES: 400,00 5,00 5,00",
        "TOTAIS OU SUBTOTAIS DO RELATÓRIO: 1.100,00 35,90 17,50",
        "(1) TIPO DE RETENÇÃO: A1 - Abatido do calculado / Q1 - Quitado na fonte / D1 - Desconsiderado por não ter "
        "protocolo / D2 - Desconsiderado por não ter inscrição na Ostrena nem ter GNRE",
        "(2) Vide relatório Notas Oriundas de Outras UFs",
        "(3) Vide relatório Planilha de Calculos",
        "Página 1",
        "AUDITOR",
    };
    EXPECT_EQ(Pdf().value(0), esperado);
    EXPECT_EQ(Assinaturas(0), 1);
    EXPECT_EQ(FrRelatorios, nullptr) << "the facade frees the window";
    Revisa("retidos_origem_ant_total");
}

TEST_F(RetainedAtOrigin, AMissingRetentionColumnIsNamedBeforeThePreview) {
    const QStringList colunas = {"VICMSST", "VICMSSTRET", "VICMSSTDEST", "SITUACAO_ST_FONTE"};
    for (const QString& falta : colunas) {
        // Each round selects every column of the list except one, so exactly one required column
        // is absent and the message must name that one. Leaving out two would tell only which is
        // looked up first.
        QStringList lista = QStringList{"CODIGONOTA", "VALORPRODUTO", "VRET_ADMITIDA", "MES"} + colunas;
        lista.removeAll(falta);
        auto q = Abre("SELECT " + lista.join(", ") + " FROM RETIDOS");
        EXPECT_EQ(TextoDaExcecao([&] { ImprimeRetidosOrigemAntTotal(q.get(), "2019"); }),
                  "Campo não encontrado: " + falta);
    }
    // Four failed calls and no preview: the columns are looked up before anything is generated,
    // even though the table has rows that could be printed.
    EXPECT_EQ(previews.count(), 0);

    auto vazia = Abre("SELECT * FROM RETIDOS WHERE MES = 0");
    ImprimeRetidosOrigemAntTotal(vazia.get(), "2018");
    ASSERT_EQ(Pdf().size(), 1);
    // This heading includes the address line, so the title is at index 8. The empty dataset brings
    // the text with the year, and the report totals print as zeros.
    EXPECT_EQ(Pdf().value(0).value(8), QString("SEM DADOS A IMPRIMIR EM 2018 (35) ANTECIPAÇÃO TOTAL - Retidos ou Pagos Na Origem 2018"));
    EXPECT_TRUE(Pdf().value(0).contains(QString("TOTAIS OU SUBTOTAIS DO RELATÓRIO: 0,00 0,00 0,00")));
}

// ------------------------------------------------- entry-note items, placed signature

class EntryItems : public AuditReportsTest {
protected:
    // The quantities and prices have fewer decimals than their columns allow, to show how the
    // report prints them. Two sets of signature settings are stored, one in the acting user's
    // record and one as a row in the database, and a test chooses between them by number.
    void SetUp() override {
        AuditReportsTest::SetUp();
        Sql("CREATE TABLE ITENS (CODIGONOTA INTEGER, DATAENT_CONFIRM DATE, CODPRODSERV VARCHAR(20), "
            "DESCRICAO VARCHAR(80), UNIDADE VARCHAR(6), QUANTIDADE NUMERIC(15,3), VALORUNITPROD NUMERIC(15,4), "
            "VALORPRODUTO NUMERIC(15,2))");
        Sql("INSERT INTO ITENS VALUES (101, '2019-03-08', 'P1', 'CERVEJA LATA', 'CX', 12.5, 4.2, 52.50)");
        Sql("INSERT INTO ITENS VALUES (102, '2019-04-12', 'P3', 'PNEU', 'UN', 4, 75, 300)");
        // The user's own signature settings and a coordinates row 5.
        UsuarioAtual.PATH_ASSINA = programa->file("Imagens/assina.png");
        // The positions and sizes are in pixels at 96 per inch: a width of 192 is 50,8 mm and a
        // height of 48 is 12,7 mm. The base class puts the user's record back after the test.
        UsuarioAtual.POS_ESQ_ASSINA = 96;
        UsuarioAtual.POS_TOPO_ASSINA = 0;
        UsuarioAtual.LARGURA_ASSINA = 192;
        UsuarioAtual.ALTURA_ASSINA = 48;
        UsuarioAtual.STRETCH_ASSINA = 1;
        // The row is found by CODRELATORIO 5, not by its CODIGO, which is 1. Its four measures all
        // differ from the user's own, so a mix of the two sources would show. The column list
        // names the top position (19) before the left one (480).
        Sql("INSERT INTO AA003_01USUARIOS_ASS (CODIGO, CODUSUARIO, CODRELATORIO, PATH_ASSINA, LARGURA_ASSINA, "
            "ALTURA_ASSINA, POS_TOPO_ASSINA, POS_ESQ_ASSINA, STRETCH_ASSINA) VALUES (1, 1, 5, '" +
            programa->file("Imagens/assina.png") + "', 384, 96, 19, 480, 1)");
    }
    // The signature picture's box on page 1 in mm, its top measured from
    // the footer's top (the page number prints 16 mm below it).
    QRectF CaixaAssinatura() const {
        QRectF caixa;
        double rodape = 0;
        // One pass collects both the picture and the page number, and the shift is applied after
        // the loop, so it does not matter which of the two comes first in the page's items.
        for (const report::Item& it : previews.last().pages[0].items) {
            if (it.kind == report::Item::Kind::Image && it.text == "assinatura") caixa = it.rect;
            if (it.kind == report::Item::Kind::Text && it.text == "Página 1") rodape = it.rect.top() - 16;
        }
        return caixa.translated(0, -rodape);
    }
};

TEST_F(EntryItems, TheItemsAsTheDatasetShowsThemWithTheHeaderBlock) {
    SemTitulosRelatorios = true;  // this header ignores the switch
    auto q = Abre("SELECT * FROM ITENS ORDER BY CODIGONOTA");
    ImprimeItensEntrada(q.get(), 0);
    ASSERT_EQ(Pdf().size(), 1);
    // Amounts print without fixed decimals here: 52.50 becomes "52,5" and 300 stays "300", unlike
    // the other reports, which show two places. The heading sets the office lines and the
    // taxpayer's data side by side, so both are read as one line.
    const QStringList esperado = {
        "GOVERNO DO ESTADO NOME: MERCADO SÃO JOÃO LTDA",
        "SECRETARIA DE ESTADO DA FAZENDA ENDEREÇO: RUA DAS FLORES, 10, MACEIO - AL",
        "GERÊNCIA DE FISCALIZAÇÃO CNPJ: 12.345.678/0001-90",
        "INSCRIÇÃO 271234567",
        "ÍTENS DE PRODUTOS NAS NOTAS DE ENTRADAS",
        "Cod.Nota Data de Código do Descrição Unidade Quanti- Valor Valor Total",
        "Entrada Produto dade Unitário",
        "101 08/03/2019 P1 CERVEJA LATA CX 12,5 4,2 52,5",
        "102 12/04/2019 P3 PNEU UN 4 75 300",
        "Página 1 AUDITOR",
    };
    EXPECT_EQ(Pdf().value(0), esperado);
    EXPECT_EQ(Emblemas(0), 1);
    EXPECT_EQ(FrRelatorios, nullptr) << "the facade frees the window";
    Revisa("itens_entrada");
}

TEST_F(EntryItems, TheSignatureGoesWhereTheChosenSettingsPlaceIt) {
    auto q = Abre("SELECT * FROM ITENS");
    // 96 px = 25,4 mm; the printable area starts 10 mm from the paper's edge.
    ImprimeItensEntrada(q.get(), 0);
    const QRectF propria = CaixaAssinatura();
    EXPECT_NEAR(propria.width(), 50.8, 0.01);
    EXPECT_NEAR(propria.height(), 12.7, 0.01);
    // The left edge is measured from the paper, so the 10 mm margin is added to the 96 pixels. The
    // top needs no margin, because the helper has already made it relative to the footer.
    EXPECT_NEAR(propria.left(), 10 + 25.4, 0.01);
    EXPECT_NEAR(propria.top(), 0, 0.01);
    ImprimeItensEntrada(q.get(), 5);
    const QRectF linha5 = CaixaAssinatura();
    EXPECT_NEAR(linha5.width(), 101.6, 0.01);
    EXPECT_NEAR(linha5.height(), 25.4, 0.01);
    EXPECT_NEAR(linha5.left(), 10 + 127, 0.01);
    // 19 pixels are 19 x 25,4 / 96, about 5,03 mm. The formula is written out because the result
    // is not a round number.
    EXPECT_NEAR(linha5.top(), 19 * 25.4 / 96, 0.01);

    // No coordinates row 7: nothing prints and the window is gone all the same.
    EXPECT_EQ(TextoDaExcecao([&] { ImprimeItensEntrada(q.get(), 7); }),
              QString("REGISTRO DE COORDENADAS DA ASSINATURA (7) NÃO ENCONTRADA"));
    // The facade has to free the window on the way out of an exception too, otherwise the next
    // call would find the one that failed half way.
    EXPECT_EQ(FrRelatorios, nullptr);
    // Only the calls with 0 and 5 were recorded; the one with 7 stopped while looking for its
    // coordinates.
    EXPECT_EQ(previews.count(), 2);

    auto vazia = Abre("SELECT * FROM ITENS WHERE CODIGONOTA = 0");
    ImprimeItensEntrada(vazia.get(), 0);
    EXPECT_EQ(Pdf().value(0).last(), QString("Página 1 AUDITOR"));
    // The signature belongs to the footer and not to the rows, so it prints on an empty list as
    // well.
    EXPECT_EQ(Assinaturas(0), 1);
}

}  // namespace
