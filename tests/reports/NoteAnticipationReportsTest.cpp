// The anticipation reports of the second report window that print notes:
// totals per note with month, year and report totals and the mark of a
// balance to collect that disagrees with its parts; one note's calculation
// item by item with its note in the header. Each places a signature, and
// stops before its preview without one.

#include "AnticipationReportFixture.h"

#include "reports/Triagemrelatantparcial.h"
#include "reports/Triagemrelatanttotal.h"

#include <QRegularExpression>

namespace {

// Shared by the notes both insert helpers write, so an expected row can end in this constant. The
// two item tables have no column for it.
const QString kChave = QStringLiteral("35220111222333000181550010000010011000010010");

// Each test starts with four empty report tables and fills the ones it needs through the helpers
// or a direct INSERT. The inserts name no columns, so a column added, dropped or moved in a CREATE
// TABLE must be matched in the VALUES of its helper or test.
class NoteReports : public AnticipationReports {
protected:
    // The base SetUp runs first, so the tables and the sender are added to a fixture that is
    // already prepared.
    void SetUp() override {
        AnticipationReports::SetUp();
        // FORNEC_CNPJ is a BIGINT and cannot hold leading zeros. That is why the report has to pad
        // the number when it prints it, which the first test checks with a 13-digit value.
        Sql("CREATE TABLE T_NOTAS_TOTAL (ORDEM INTEGER, CODIGO_NOTA BIGINT, DATAENT_CONFIRM DATE, DATABASE_ANTEC DATE, "
            "ANO INTEGER, MES INTEGER, VLR_PRODUTO DECIMAL(16,2), TOTAL_PROD DECIMAL(16,2), BC_ADOTADA DECIMAL(16,2), "
            "DEBITO DECIMAL(16,2), CREDITO DECIMAL(16,2), DEVIDA DECIMAL(16,2), RET_ADMITIDA DECIMAL(16,2), "
            "OUTRAS_RED DECIMAL(16,2), SDO_RECOLHER DECIMAL(16,2), A_RECOLHER DECIMAL(16,2), MODELO VARCHAR(10), "
            "SERIE VARCHAR(10), NUMERO VARCHAR(100), END_UF VARCHAR(2), FORNEC_NOME VARCHAR(300), FORNEC_CNPJ BIGINT, "
            "CHAVE_NFE VARCHAR(80))");
        Sql("CREATE TABLE T_NOTAS_PARCIAL (ORDEM INTEGER, CODIGO_NOTA BIGINT, DATA_ENTRADA DATE, DATAENT_CONFIRM DATE, "
            "DATABASE_ANTP DATE, ANO INTEGER, MES INTEGER, FORMA_CALC INTEGER, VLR_PRODUTO DECIMAL(16,2), "
            "TOTAL_PROD DECIMAL(16,2), DEBITO DECIMAL(16,2), CREDITO DECIMAL(16,2), DEVIDA DECIMAL(16,2), "
            "A_RECOLHER DECIMAL(16,2), MODELO VARCHAR(10), SERIE VARCHAR(10), NUMERO VARCHAR(100), END_UF VARCHAR(2), "
            "FORNEC_NOME VARCHAR(300), FORNEC_CNPJ BIGINT, CHAVE_NFE VARCHAR(80))");
        // Unlike the partial item table, this one carries the supplier, state and entry date on
        // every item. BC_pauta is unquoted here, so SQL folds its name to upper case.
        Sql("CREATE TABLE T_ITENS_TOTAL (ORDEM INTEGER, COD_NOTA BIGINT, COD_ITEM BIGINT, NUM_NOTA VARCHAR(20), "
            "MVA DECIMAL(16,2), TIPO_MVA INTEGER, CODPRODSERV BIGINT, DESCRICAO VARCHAR(100), UNID VARCHAR(10), "
            "QTE DOUBLE PRECISION, VLR_UNIT DECIMAL(16,2), VLR_PROD DECIMAL(16,2), TOT_PROD DECIMAL(16,2), "
            "RED_BC DECIMAL(16,2), BC_REDUZIDA DECIMAL(16,2), BC_pauta DECIMAL(16,2), BC_ADOTADA DECIMAL(16,2), "
            "ALIQ DECIMAL(16,2), ALIQ_CRED DECIMAL(16,2), DEBITO DECIMAL(16,2), CREDITO DECIMAL(16,2), "
            "SALDO DECIMAL(16,2), PERC_RED DECIMAL(16,2), RECOLHER DECIMAL(16,2), DATA_ENTRADA DATE, "
            "MODELO VARCHAR(10), SERIE VARCHAR(10), UF VARCHAR(2), FORNEC_NOME VARCHAR(300), FORNEC_CNPJ BIGINT)");
        // The quotes keep "BC_pauta" in mixed case, so a query on this table must quote the name
        // in the same way. There are no supplier or date columns, and the header of the one-note
        // report has to take them from the note and its sender.
        Sql("CREATE TABLE T_ITENS_PARCIAL (ORDEM INTEGER, COD_NOTA BIGINT, COD_ITEM BIGINT, NUM_NOTA VARCHAR(20), "
            "CODPRODSERV BIGINT, DESCRICAO VARCHAR(100), UNID VARCHAR(10), QTE DOUBLE PRECISION, VLR_UNIT DECIMAL(16,2), "
            "VLR_PROD DECIMAL(16,2), TOT_PROD DECIMAL(16,2), RED_BC DECIMAL(16,2), BC_REDUZIDA DECIMAL(16,2), "
            "\"BC_pauta\" DECIMAL(16,2), BC_ADOTADA DECIMAL(16,2), ALIQ DECIMAL(16,2), ALIQ_CRED DECIMAL(16,2), "
            "DIF_ALIQ DECIMAL(16,2), DEBITO DECIMAL(16,2), CREDITO DECIMAL(16,2), SALDO DECIMAL(16,2), "
            "PERC_RED DECIMAL(16,2), RECOLHER DECIMAL(16,2))");
        // Sender 7 is the one the two one-note tests give to Nota. Its name differs from the
        // supplier name ALFA stored in the item rows, so a printed header shows which of the two
        // sources it used.
        Remetente(7, QStringLiteral("11222333000181"), QStringLiteral("DISTRIBUIDORA ALFA"));
    }
    // A note of report 33: code, base date, month, then the eight summed
    // values from the item total to the balance to collect and A_RECOLHER.
    void NotaTotal(int ordem, int codigo, const QString& base, int mes, const QString& valores, const QString& nome,
                   const QString& cnpj) {
        // Every arg() call fills the lowest marker still open, so the calls must stay in marker
        // order; %3 fills both date columns. The values go in unquoted as one piece of SQL, which
        // lets a caller write NULL among them. The year is fixed at 2022 and VLR_PRODUTO at 0, and
        // the note number is 1000 plus the code: code 31 prints as 1031.
        Sql(QStringLiteral("INSERT INTO T_NOTAS_TOTAL VALUES (%1, %2, '%3', '%3', 2022, %4, 0, %5, '55', '1', '%6', "
                           "'SP', '%7', %8, '%9')")
                .arg(ordem)
                .arg(codigo)
                .arg(base)
                .arg(mes)
                .arg(valores)
                .arg(1000 + codigo)
                .arg(nome, cnpj, kChave));
    }
    // The values are seven numbers: FORMA_CALC and VLR_PRODUTO come before the five amounts that
    // are totalled. One date fills all three date columns, while year and month are passed apart
    // from it and must be kept in agreement by the caller. Code 41 gets the note number 2041.
    void NotaParcial(int ordem, int codigo, const QString& base, int ano, int mes, const QString& valores) {
        Sql(QStringLiteral("INSERT INTO T_NOTAS_PARCIAL VALUES (%1, %2, '%3', '%3', '%3', %4, %5, %6, '55', '1', '%7', "
                           "'BA', 'BETA', 11222333000181, '%8')")
                .arg(ordem)
                .arg(codigo)
                .arg(base)
                .arg(ano)
                .arg(mes)
                .arg(valores)
                .arg(2000 + codigo)
                .arg(kChave));
    }
};

// Two notes in January and one in February make the month totals close twice before the report
// totals. The mark compares SDO_RECOLHER with A_RECOLHER less the retained amount and the other
// reductions, so note 32 agrees although its two columns differ (20,00 and 26,40).
TEST_F(NoteReports, TotalPerNoteMarksABalanceThatDisagreesWithItsParts) {
    // Item total, base, debit, credit, due, retained, other reductions,
    // balance to collect, A_RECOLHER.
    NotaTotal(1, 31, "2022-01-10", 1, "100.00, 140.00, 25.20, 12.00, 13.20, 0, 0, 13.20, 13.20", "ALFA", "1222333000181");
    // 26,40 - 6,40 retained = 20,00: agrees.
    NotaTotal(2, 32, "2022-01-25", 1, "200.00, 280.00, 50.40, 24.00, 26.40, 6.40, 0, 20.00, 26.40", "BETA", "11222333000181");
    // 100,01 - 0 - 0 differs from 100,00 by a cent.
    NotaTotal(3, 33, "2022-02-05", 2, "500.00, 700.00, 126.00, 26.00, 100.00, 0, 0, 100.00, 100.01", "GAMA", "11222333000181");
    auto q = Dados("T_NOTAS_TOTAL");
    // The 7 leaves no trace in the print: the title still carries the number 33.
    ImprimeTotaisPorNotaAntTotal(q.get(), "2022", 7);
    ASSERT_EQ(previas->count(), 1);
    // 842 x 595 points is an A4 sheet in landscape.
    EXPECT_EQ(testsupport::PdfPageSize(previas->pdfs().last()), "842 x 595 pts");
    const QList<QStringList> paginas = Paginas();
    ASSERT_EQ(paginas.size(), 1);
    const QString chave = kChave;
    // The listed lines must appear in this order, and other lines may stand between them. January
    // collects 13,20 + 20,00 = 33,20 and the report 33,20 + 100,00 = 133,20. The asterisk belongs
    // to the row of note 33 alone; the totals that include its amount print without one.
    EXPECT_TRUE(LinhasEmOrdem(
        paginas[0],
        {"GOVERNO DO ESTADO NOME: MERCADO SÃO JOÃO LTDA", "ENDEREÇO: RUA A, 10, ARACAJU - SE",
         "2022 (33) ANTECIPAÇÃO TOTAL - Totais Por Nota 2022",
         // A CNPJ of 13 digits prints padded to 14.
         "31 10/01/2022 100,00 140,00 25,20 12,00 13,20 0,00 0,00 13,20 55 1 1031 SP ALFA 01.222.333/0001-81 " + chave,
         "32 25/01/2022 200,00 280,00 50,40 24,00 26,40 6,40 0,00 20,00 55 1 1032 SP BETA 11.222.333/0001-81 " + chave,
         "TOTAIS MÊS 300,00 420,00 75,60 36,00 39,60 6,40 0,00 33,20",
         "33 05/02/2022 500,00 700,00 126,00 26,00 100,00 0,00 0,00 *100,00 55 1 1033 SP GAMA 11.222.333/0001-81 " + chave,
         "TOTAIS MÊS 500,00 700,00 126,00 26,00 100,00 0,00 0,00 100,00",
         "TOTAIS RELATÓRIO 800,00 1.120,00 201,60 62,00 139,60 6,40 0,00 133,20",
         "(1)Vide relatório \"(21) ANTECIPAÇÃO AMBAS - Relatório Notas Oriundas de outras UFs\"",
         "(*) Existe Diferença entre o campo \"SDO_RECOLHER\" e o campo \"A_RECOLHER\"",
         "ZULMIRA, AUDITORA, cadastro 4455 Folha 1"}));
    EXPECT_EQ(Figuras(0), 1);
    // The flag stays on the window after the run, so the second generation below also has to show
    // that it goes back to false.
    EXPECT_TRUE(FrRelatorios2->HaDiferencaSaldo);
    Guarda("ant_total_por_nota_33");

    // Without the disagreeing note there is no mark and no footnote.
    Sql("DELETE FROM T_NOTAS_TOTAL WHERE CODIGO_NOTA = 33");
    auto q2 = Dados("T_NOTAS_TOTAL");
    ImprimeTotaisPorNotaAntTotal(q2.get(), "2022", 0);
    const QString texto = Paginas().value(0).join('\n');
    // One search for the asterisk covers both the mark beside an amount and the start of the
    // footnote.
    EXPECT_FALSE(texto.contains('*'));
    EXPECT_FALSE(texto.contains(QStringLiteral("Existe Diferença")));
    EXPECT_FALSE(FrRelatorios2->HaDiferencaSaldo);
}

// A NULL amount must not print as 0,00 nor turn the running sums into NULL.
TEST_F(NoteReports, AnEmptySumPrintsEmptyAndAddsNothing) {
    // Note 31 has no substitution base (its items had none): the column is
    // empty on its row and the totals hold note 32's base only.
    NotaTotal(1, 31, "2022-01-10", 1, "100.00, NULL, 25.20, 12.00, 13.20, 0, 0, 13.20, 13.20", "ALFA", "11222333000181");
    NotaTotal(2, 32, "2022-01-25", 1, "200.00, 280.00, 50.40, 24.00, 26.40, 6.40, 0, 20.00, 26.40", "BETA", "11222333000181");
    auto q = Dados("T_NOTAS_TOTAL");
    ImprimeTotaisPorNotaAntTotal(q.get(), "2022");
    // With its base empty, the row goes straight from 100,00 to 25,20. The base total is 280,00,
    // note 32 alone, while the debit still adds both notes: 25,20 + 50,40 = 75,60. If no page was
    // printed, value(0) gives an empty list and the check fails as an ordinary expectation.
    EXPECT_TRUE(LinhasEmOrdem(Paginas().value(0),
                              {"31 10/01/2022 100,00 25,20 12,00 13,20 0,00 0,00 13,20 55 1 1031 SP ALFA 11.222.333/0001-81 " +
                                   kChave,
                               "TOTAIS MÊS 300,00 280,00 75,60 36,00 39,60 6,40 0,00 33,20",
                               "TOTAIS RELATÓRIO 300,00 280,00 75,60 36,00 39,60 6,40 0,00 33,20"}));
}

// The footnote must be absent before the page of the mark and present from that page on, while the
// report totals grow from page to page.
TEST_F(NoteReports, TotalPerNoteFootnoteFromThePageOfTheMarkOnAndRunningTotals) {
    // 100 notes of one month with 1,00 each; note 60 disagrees by a cent.
    for (int i = 1; i <= 100; ++i)
        NotaTotal(i, i, "2022-03-01", 3,
                  QStringLiteral("1.00, 1.00, 0.18, 0, 0.18, 0, 0, 0.18, %1").arg(i == 60 ? "0.19" : "0.18"), "ALFA",
                  "11222333000181");
    auto q = Dados("T_NOTAS_TOTAL");
    ImprimeTotaisPorNotaAntTotal(q.get(), QString(), 0);
    const QList<QStringList> paginas = Paginas();
    ASSERT_GE(paginas.size(), 3);
    // The code and date at the start of the pattern keep headers and total lines out of the count.
    const QRegularExpression linha(QStringLiteral("^\\d+ 01/03/2022 1,00 "));
    int impressas = 0;
    // Stays at -1 until the marked row has been seen, which the footnote check below reads as "no
    // mark so far".
    int paginaDaMarca = -1;
    for (int p = 0; p < paginas.size(); ++p) {
        // The rows of a page are counted before its totals are checked, because the footer
        // includes the rows of its own page. If the first page held 40 rows, it would have to show
        // 40,00.
        for (const QString& l : paginas[p].filter(linha)) {
            ++impressas;
            if (l.startsWith(QLatin1String("60 "))) paginaDaMarca = p;
        }
        // The report totals of every page are those of the rows printed so
        // far: 1,00 of item total per note.
        const QString total = QStringLiteral("TOTAIS RELATÓRIO %1,00 ").arg(impressas);
        // The anchor and the exact size of 1 require one such footer on the page, not merely the
        // right figure somewhere in it.
        EXPECT_EQ(paginas[p].filter(QRegularExpression("^" + QRegularExpression::escape(total))).size(), 1)
            << "page " << p + 1 << ": " << total.toStdString();
        const bool nota = paginas[p].contains(QStringLiteral(
            "(*) Existe Diferença entre o campo \"SDO_RECOLHER\" e o campo \"A_RECOLHER\""));
        // The condition holds for the page of the mark and for every later one, even though those
        // pages have no marked row of their own.
        EXPECT_EQ(nota, paginaDaMarca >= 0) << "page " << p + 1;
    }
    // No note is lost or printed twice at a page break.
    EXPECT_EQ(impressas, 100);
    // If the mark fell on page 1, no page would be left to show that the footnote is absent before
    // it.
    EXPECT_GT(paginaDaMarca, 0) << "the mark is not on page 1";
    // The balance total is 100 x 0,18 = 18,00: the extra cent of note 60 is in A_RECOLHER, which
    // is compared but not summed into this column.
    EXPECT_TRUE(paginas.last().contains(QStringLiteral("TOTAIS RELATÓRIO 100,00 100,00 18,00 0,00 18,00 0,00 0,00 18,00")));
}

// The marked row and the totals of its month land on different pages here, so the footnote of page
// 1 cannot depend on the month totals being printed there.
TEST_F(NoteReports, TheFootnoteIsOnThePageOfTheMarkWhenTheMonthTotalsMoveOn) {
    // 38 notes of March, the last one disagreeing by a cent, fill page 1 so
    // that the March totals go to page 2; one note of April follows.
    for (int i = 1; i <= 38; ++i)
        NotaTotal(i, i, "2022-03-01", 3,
                  QStringLiteral("1.00, 1.00, 0.18, 0, 0.18, 0, 0, 0.18, %1").arg(i == 38 ? "0.19" : "0.18"), "ALFA",
                  "11222333000181");
    // The April note closes March and gives page 2 a row and a month total of its own.
    NotaTotal(39, 39, "2022-04-01", 4, "1.00, 1.00, 0.18, 0, 0.18, 0, 0, 0.18, 0.18", "ALFA", "11222333000181");
    auto q = Dados("T_NOTAS_TOTAL");
    ImprimeTotaisPorNotaAntTotal(q.get(), QString());
    const QList<QStringList> paginas = Paginas();
    // These assertions pin the layout the case depends on. If row height or margins change, 38
    // notes no longer end exactly at the foot of page 1, and the count in the loop has to be
    // adjusted for the test to keep its meaning.
    ASSERT_EQ(paginas.size(), 2);
    ASSERT_EQ(paginas[0].filter(QRegularExpression("^38 01/03/2022 .* \\*0,18 ")).size(), 1) << "the mark on page 1";
    ASSERT_TRUE(paginas[0].filter(QStringLiteral("TOTAIS MÊS")).isEmpty()) << "the March totals on page 2";
    // March sums 38 x 0,18 = 6,84 and April starts again from zero with 0,18.
    ASSERT_TRUE(LinhasEmOrdem(paginas[1], {"TOTAIS MÊS 38,00 38,00 6,84 0,00 6,84 0,00 0,00 6,84",
                                           "TOTAIS MÊS 1,00 1,00 0,18 0,00 0,18 0,00 0,00 0,18"}));
    const QString nota = QStringLiteral("(*) Existe Diferença entre o campo \"SDO_RECOLHER\" e o campo \"A_RECOLHER\"");
    EXPECT_TRUE(paginas[0].contains(nota));
    // Page 2 holds no marked row, yet it repeats the footnote because the difference was already
    // found on page 1.
    EXPECT_TRUE(paginas[1].contains(nota));
}

// The four notes cover two years, with two months in the second one, so month, year and report
// totals each have to restart or carry on at a different moment.
TEST_F(NoteReports, PartialPerNoteTotalsMonthsInsideYearsAndTheReportOnItsLastPage) {
    // Total, debit, credit, due, to collect after the reductions.
    NotaParcial(1, 41, "2021-12-10", 2021, 12, "2, 100.00, 100.00, 17.00, 12.00, 5.00, 5.00");
    // The only note whose due amount (6,00) and amount to collect (4,80) differ. It keeps the last
    // two columns apart in every total above it: January 8,00 and 6,80, the year 8,50 and 7,30,
    // the report 13,50 and 12,30.
    NotaParcial(2, 42, "2022-01-15", 2022, 1, "1, 50.00, 60.00, 6.00, 0, 6.00, 4.80");
    NotaParcial(3, 43, "2022-01-20", 2022, 1, "2, 40.00, 40.00, 6.80, 4.80, 2.00, 2.00");
    NotaParcial(4, 44, "2022-03-02", 2022, 3, "2, 10.00, 10.00, 1.70, 1.20, 0.50, 0.50");
    auto q = Dados("T_NOTAS_PARCIAL");
    ImprimeTotaisPorNotaAntParcial(q.get(), "2021/2022");
    const QList<QStringList> paginas = Paginas();
    ASSERT_EQ(paginas.size(), 1);
    // The tail shared by the note rows. The marker follows the digits 20, so it gives the right
    // note number for two-digit codes only: 41 becomes 2041.
    const QString fim = QStringLiteral(" 55 1 20%1 BA BETA 11.222.333/0001-81 ") + kChave;
    // The month label prints twice, as a heading above its notes and again in front of its totals.
    // A change of year closes the month first and then the year: 12/2021, then 2021, and only then
    // the heading of 01/2022. The row of note 44 is not listed, but its 10,00 is in the March
    // totals.
    EXPECT_TRUE(LinhasEmOrdem(
        paginas[0],
        {"2021/2022 (43) ANTECIPAÇÃO PARCIAL - Totais Por Nota 2021/2022", "TOTAIS DO MÊS 12/2021",
         "41 10/12/2021 2 100 100,00 17,00 12,00 5,00 5,00" + fim.arg(41),
         "TOTAIS DO MÊS 12/2021 100,00 17,00 12,00 5,00 5,00", "TOTAIS DO ANO 2021 100,00 17,00 12,00 5,00 5,00",
         "TOTAIS DO MÊS 01/2022", "42 15/01/2022 1 50 60,00 6,00 0,00 6,00 4,80" + fim.arg(42),
         "43 20/01/2022 2 40 40,00 6,80 4,80 2,00 2,00" + fim.arg(43),
         "TOTAIS DO MÊS 01/2022 100,00 12,80 4,80 8,00 6,80", "TOTAIS DO MÊS 03/2022",
         "TOTAIS DO MÊS 03/2022 10,00 1,70 1,20 0,50 0,50", "TOTAIS DO ANO 2022 110,00 14,50 6,00 8,50 7,30",
         "TOTAIS DO RELATÓRIO 210,00 31,50 18,00 13,50 12,30",
         "(1) vide relatório \"(21) ANTECIPAÇÃO AMBAS - Relatório Notas Oriundas de outras UFs\"",
         "ZULMIRA, AUDITORA, cadastro 4455 Folha 1"}));
    EXPECT_EQ(Figuras(0), 1);
    Guarda("ant_parcial_por_nota_43");

    // Over several pages the report totals show on the last one only.
    Sql("DELETE FROM T_NOTAS_PARCIAL");
    for (int i = 1; i <= 90; ++i) NotaParcial(i, 100 + i, "2022-04-01", 2022, 4, "2, 1.00, 1.00, 0.17, 0.12, 0.05, 0.05");
    auto muitas = Dados("T_NOTAS_PARCIAL");
    ImprimeTotaisPorNotaAntParcial(muitas.get(), "2022");
    const QList<QStringList> varias = Paginas();
    // Three pages or more give at least one middle page, so the check covers more than the first
    // page.
    ASSERT_GE(varias.size(), 3);
    // The bound p + 1 leaves the last page out, since that is where the totals belong.
    for (int p = 0; p + 1 < varias.size(); ++p)
        EXPECT_TRUE(varias[p].filter("TOTAIS DO RELATÓRIO").isEmpty()) << "page " << p + 1;
    // 90 notes give 90 x 0,17 = 15,30, 90 x 0,12 = 10,80 and 90 x 0,05 = 4,50. The sums therefore
    // run across all the pages although they show on one.
    EXPECT_TRUE(varias.last().contains(QStringLiteral("TOTAIS DO RELATÓRIO 90,00 15,30 10,80 4,50 4,50")));
}

TEST_F(NoteReports, PerNoteReportsWithoutRowsSaySoAndTotalZero) {
    struct Caso {
        const char* nome;
        // A plain function pointer, so a case may hold a function of exactly this signature or a
        // lambda without captures. The total report takes a third parameter with a default, which
        // a pointer cannot express, hence the lambda around it below.
        void (*imprime)(fb::Query*, const QString&);
        QString tabela;
        QString semDados;
        QString totais;
    };
    const Caso casos[] = {
        {"total", [](fb::Query* q, const QString& a) { ImprimeTotaisPorNotaAntTotal(q, a); }, "T_NOTAS_TOTAL",
         "Não houve detecção de Ant.Total neste ano (33) ANTECIPAÇÃO TOTAL - Totais Por Nota 2022",
         "TOTAIS RELATÓRIO 0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00"},
        // The partial report says partial; its report totals print on its
        // only page.
        {"partial", ImprimeTotaisPorNotaAntParcial, "T_NOTAS_PARCIAL",
         "Não houve Antecipação Parcial neste ano (43) ANTECIPAÇÃO PARCIAL - Totais Por Nota 2022",
         "TOTAIS DO RELATÓRIO 0,00 0,00 0,00 0,00 0,00"},
    };
    for (const Caso& c : casos) {
        // Nothing was inserted in this test, so the query runs over the empty table SetUp created.
        auto q = Dados(c.tabela);
        c.imprime(q.get(), "2022");
        const QStringList pagina = Paginas().value(0);
        // The notice shares its printed line with the title, which is why both are expected in one
        // string. The zeros must match the number of totalled columns: eight in the total report,
        // five in the partial one.
        EXPECT_TRUE(LinhasEmOrdem(pagina, {c.semDados, c.totais})) << c.nome;
        // Without rows no month is opened. The shortened text catches the partial report's month
        // heading as well as its month totals, and the next check covers the total report's
        // wording.
        EXPECT_TRUE(pagina.filter(QStringLiteral("TOTAIS DO M")).isEmpty()) << c.nome;
        EXPECT_TRUE(pagina.filter(QStringLiteral("TOTAIS MÊS")).isEmpty()) << c.nome;
    }
}

TEST_F(NoteReports, TotalCalculationOfOneNoteTotalsItsItemsAcrossPages) {
    // The header takes the note's value from this row, as the item table has no column for it; the
    // supplier ALFA comes from the item columns instead.
    Nota(51, 901, "2022-01-05", "2022-01-07", 7, "1234.56");
    // The part of the INSERT that the items share. Its markers are filled separately from those of
    // the opening part, since both number theirs from %1, and the two strings are joined only when
    // complete. An item's order number also serves as its item code, and the MVA is 40 for every
    // item.
    const QString fixo = QStringLiteral("'901', %1, 1, %2, '%3', '%4', %5, '2022-01-07', '55', '1', 'SP', 'ALFA', "
                                        "11222333000181)");
    auto item = [&](int ordem, int produto, const QString& descricao, const QString& unidade, const QString& valores) {
        // MVA, kind, product, description, unit, quantity, unit value,
        // product value, item total, reduction, reduced base, pauta base,
        // adopted base, rate, credit rate, debit, credit, balance,
        // reduction %, to collect.
        Sql(QStringLiteral("INSERT INTO T_ITENS_TOTAL VALUES (%1, 51, %2, ").arg(ordem).arg(ordem) +
            fixo.arg(40).arg(produto).arg(descricao, unidade, valores));
    };
    // The reduced base is the item total plus the MVA of 40 percent, 140,00. At 18 percent the
    // debit is 25,20, and less the credit of 12,00 it leaves 13,20.
    item(1, 3001, "ARROZ", "KG", "10, 10.00, 100.00, 100.00, 0, 140.00, 0, 140.00, 18, 12, 25.20, 12.00, 13.20, 0, 13.20");
    // The pauta base of 20,00 is above the 14,00 reached by the MVA and is the one adopted: 18
    // percent gives 3,60, less 1,20 leaves 2,40.
    item(2, 3002, "SAL", "UN", "4, 2.50, 10.00, 10.00, 0, 14.00, 20.00, 20.00, 18, 12, 3.60, 1.20, 2.40, 0, 2.40");
    auto q = Dados("T_ITENS_TOTAL");
    ImprimeCalculosItensAntTotalNovo(q.get(), 5);
    const QStringList pagina = Paginas().value(0);
    // The third total, 160,00, adds the adopted bases 140,00 and 20,00; the reduced bases would
    // have given 154,00.
    EXPECT_TRUE(LinhasEmOrdem(
        pagina,
        {"ANTECIPAÇÃO TOTAL - CÁLCULO DA NOTA FISCAL",
         "nUMERO DA NOTA: 901 DATA DA NOTA: 07/01/2022 TOTAL DA NOTA: 1.234,56 FORNECEDOR: ALFA CNPJ: 11222333000181 UF "
         "ORIGEM: SP CÓDIGO DA NOTA: 51",
         "1 3001 ARROZ KG 10 10,00 100,00 100,00 0 140,00 40 0,00 140,00 18 25,20 12 12,00 13,20 0 13,20",
         "2 3002 SAL UN 4 2,50 10,00 10,00 0 14,00 40 20,00 20,00 18 3,60 12 1,20 2,40 0 2,40",
         "TOTAIS DO RELATÓRIO 110,00 110,00 160,00 28,80 13,20 15,60 15,60", "ZULMIRA, AUDITORA, cadastro 4455"}));
    EXPECT_TRUE(pagina.filter(QStringLiteral("Folha")).isEmpty()) << "no page number";
    EXPECT_EQ(Figuras(0), 1) << "placed by the user's coordinates";
    Guarda("ant_total_nota_32");

    // Two pages: each footer carries every item printed so far.
    Sql("DELETE FROM T_ITENS_TOTAL");
    for (int i = 1; i <= 60; ++i)
        item(i, 3000 + i, "ITEM", "UN", "1, 1.00, 1.00, 1.00, 0, 1.00, 0, 1.00, 18, 0, 0.18, 0, 0.18, 0, 0.18");
    auto muitos = Dados("T_ITENS_TOTAL");
    ImprimeCalculosItensAntTotalNovo(muitos.get());
    const QList<QStringList> paginas = Paginas();
    ASSERT_EQ(paginas.size(), 2);
    // The product codes run from 3001 to 3060, so 30 and two digits pick out the item rows.
    const int pagina1 = int(paginas[0].filter(QRegularExpression("^\\d+ 30\\d\\d ITEM UN ")).size());
    const QString somaPagina1 = QStringLiteral("%1,00").arg(pagina1);
    // Each item is worth 1,00, so the first footer must equal the number of rows found on page 1.
    // Counting them keeps the check valid wherever the page breaks.
    EXPECT_EQ(paginas[0].filter(QRegularExpression("^TOTAIS DO RELATÓRIO " + somaPagina1 + " " + somaPagina1 + " ")).size(),
              1)
        << pagina1;
    EXPECT_TRUE(paginas[1].contains(QStringLiteral("TOTAIS DO RELATÓRIO 60,00 60,00 60,00 10,80 0,00 10,80 10,80")));
}

TEST_F(NoteReports, PartialCalculationOfOneNoteShowsThePautaBaseAndTheNoteLine) {
    // Of the two dates the header prints the first, 10/02/2022, whereas the total calculation
    // above shows the second of its note's dates. The sender's name comes from sender 7, as the
    // item rows hold none.
    Nota(52, 902, "2022-02-10", "2022-02-12", 7, "150.00");
    // Value columns: quantity, unit, product, total, reduction, reduced
    // base, pauta base, adopted base, rate, credit rate, rate difference,
    // debit, credit, balance, reduction %, to collect.
    const QString itens[] = {
        "1, 52, 1, '902', 4001, 'CIMENTO', 'SC', 4, 25.00, 100.00, 100.00, 0, 100.00, 0, 100.00, 17, 12, 5, 17.00, 12.00, "
        "5.00, 0, 5.00",
        // A pauta base of 30,00: "S" and that base adopted.
        "2, 52, 2, '902', 4002, 'CAL', 'SC', 1, 20.00, 20.00, 20.00, 0, 20.00, 30.00, 30.00, 17, 12, 5, 5.10, 2.40, "
        "2.70, 0, 2.70",
    };
    for (const QString& i : itens) Sql("INSERT INTO T_ITENS_PARCIAL VALUES (" + i + ")");
    auto q = Dados("T_ITENS_PARCIAL");
    ImprimeCalculosItensAntParcialNovo(q.get());
    // Each row starts with the note code and ends at the balance. The letter before the adopted
    // base tells whether a pauta base applied, and that base alone keeps two decimals: the other
    // amounts drop trailing zeros, so 5,10 prints as 5,1.
    EXPECT_TRUE(LinhasEmOrdem(
        Paginas().value(0),
        {"ANTECIPAÇÃO PARCIAL - CÁLCULO DA NOTA FISCAL",
         "NUMERO DA NOTA: 902 DATA DA NOTA: 10/02/2022 REMETENTE: DISTRIBUIDORA ALFA CNPJ DO REMET.: 11222333000181 "
         "TOTAL DA NOTA: 150,00",
         "52 1 4001 CIMENTO SC 4 25 100 100 0 100 N 100,00 17 12 5 17 12 5",
         "52 2 4002 CAL SC 1 20 20 20 0 20 S 30,00 17 12 5 5,1 2,4 2,7", "ZULMIRA, AUDITORA, cadastro 4455"}));
    EXPECT_EQ(Figuras(0), 1) << "the signature it looks up shows above the auditor line";
    Guarda("ant_parcial_nota_42");

    // A note code that finds no note: the note line stays empty, the items print.
    Sql("UPDATE T_ITENS_PARCIAL SET COD_NOTA = 77");
    auto orfa = Dados("T_ITENS_PARCIAL");
    ImprimeCalculosItensAntParcialNovo(orfa.get());
    const QStringList pagina = Paginas().value(0);
    EXPECT_TRUE(pagina.filter(QStringLiteral("NUMERO DA NOTA")).isEmpty());
    EXPECT_TRUE(pagina.contains(QStringLiteral("77 1 4001 CIMENTO SC 4 25 100 100 0 100 N 100,00 17 12 5 17 12 5")));
}

TEST_F(NoteReports, AMissingSignatureStopsEachReportBeforeItsPreview) {
    // The lambdas below capture these queries by reference and run each of them twice, so they
    // must be declared before the cases and outlive them. All four tables are empty, which does
    // not keep a report from opening.
    auto total = Dados("T_NOTAS_TOTAL");
    auto parcial = Dados("T_NOTAS_PARCIAL");
    auto itensTotal = Dados("T_ITENS_TOTAL");
    auto itensParcial = Dados("T_ITENS_PARCIAL");
    struct Caso {
        const char* nome;
        // std::function is needed here because the lambdas capture their queries.
        std::function<void()> imprime;
        QString apaga;
        QString mensagem;
    };
    // Every delete removes the signature of its own report alone, so the reports further down the
    // list can still open on their first run.
    const Caso casos[] = {
        {"33", [&] { ImprimeTotaisPorNotaAntTotal(total.get(), "2022"); },
         "DELETE FROM AA004_01USUAR_ASSPAD WHERE PREFIXO = '33'", "OBJETO DE ASSINATURA TInfAssinaPadrao NÃO PRONTO"},
        {"43", [&] { ImprimeTotaisPorNotaAntParcial(parcial.get(), "2022"); },
         "DELETE FROM AA004_01USUAR_ASSPAD WHERE PREFIXO = '43'", "OBJETO DE ASSINATURA TInfAssinaPadrao NÃO PRONTO"},
        {"42", [&] { ImprimeCalculosItensAntParcialNovo(itensParcial.get()); },
         "DELETE FROM AA004_01USUAR_ASSPAD WHERE PREFIXO = '42'", "OBJETO DE ASSINATURA TInfAssinaPadrao NÃO PRONTO"},
        // Report 32 places its signature by the user's coordinates.
        {"32", [&] { ImprimeCalculosItensAntTotalNovo(itensTotal.get()); },
         "DELETE FROM AA003_01USUARIOS_ASS WHERE CODRELATORIO = 32",
         "REGISTRO DE COORDENADAS DA ASSINATURA (32) NÃO ENCONTRADA"},
    };
    for (const Caso& c : casos) {
        // Without this first run, a report that fails for some other reason, such as having no
        // rows, could not be told from one stopped by its signature.
        c.imprime();  // with its signature it opens
        // Counted after the successful run, so the comparison below measures the failing run only.
        const int antes = previas->count();
        // The signature records are reached through apl, unlike the report tables, which the
        // one-argument Sql creates and fills.
        Sql(apl, c.apaga);
        EXPECT_EQ(FalhaDe(c.imprime), c.mensagem) << c.nome;
        EXPECT_EQ(previas->count(), antes) << c.nome;
    }
}

}  // namespace

namespace {

// The signature records stay in place here and only the picture file is gone, so the reports get
// past the lookup that stops them in the test above and fail with a different message.
TEST_F(NoteReports, AMissingSignaturePictureStopsTheReportsBeforeTheirPreview) {
    auto total = Dados("T_NOTAS_TOTAL");
    auto parcial = Dados("T_NOTAS_PARCIAL");
    auto itensParcial = Dados("T_ITENS_PARCIAL");
    // remove() returns false if there was no file to delete. Asserting it shows that the picture
    // existed until now and that its removal is what stops the reports.
    ASSERT_TRUE(QFile::remove(programa.file(QStringLiteral("Imagens/zulmira.png"))));
    // The message shows the path with the separators of the platform, so the expected text has to
    // be converted in the same way.
    const QString mensagem = QStringLiteral("ARQUIVO DE ASSINATURA (") +
                             QDir::toNativeSeparators(programa.file(QStringLiteral("Imagens/zulmira.png"))) +
                             QStringLiteral(") NÃO ENCONTRADO");
    const std::pair<const char*, std::function<void()>> casos[] = {
        {"33", [&] { ImprimeTotaisPorNotaAntTotal(total.get(), "2022"); }},
        {"43", [&] { ImprimeTotaisPorNotaAntParcial(parcial.get(), "2022"); }},
        {"42 of one note", [&] { ImprimeCalculosItensAntParcialNovo(itensParcial.get()); }},
    };
    for (const auto& [nome, imprime] : casos) {
        EXPECT_EQ(FalhaDe(imprime), mensagem) << nome;
        // No report opens in this test, so the count can be compared with zero instead of with an
        // earlier value.
        EXPECT_EQ(previas->count(), 0) << nome;
    }
}

}  // namespace
