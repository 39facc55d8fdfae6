// The item-by-item anticipation reports of the first report window: groups
// per year, month and note in the dataset's order, their totals rows, the
// running totals of the page footers, the texts of a note that is gone and
// of an empty dataset, the header switch and the partial report's signature.

#include "AnticipationReportFixture.h"

#include "reports/Triagemrelatantparcial.h"
#include "reports/Triagemrelatanttotal.h"

#include <QRegularExpression>

namespace {

// The INSERT statements below give values without a column list, so the order of these columns is
// part of the contract with ItemTotal. Moving or adding one here shifts the figures into the wrong
// fields unless the row builder changes with it.
const QString kTabelaTotal = QStringLiteral(
    "CREATE TABLE T_CALC_TOTAL (ORDEM INTEGER, V_ANO INTEGER, V_MES INTEGER, V_CHAVE_NFE VARCHAR(80), "
    "V_CODIGONOTA BIGINT, V_END_UF VARCHAR(2), V_DATAEMISSAO DATE, V_CODPRODSERV BIGINT, V_DESCRICAO VARCHAR(100), "
    "V_CST VARCHAR(6), V_CFOP VARCHAR(5), V_NCM VARCHAR(24), V_UNIDADE VARCHAR(10), V_QUANTIDADE DOUBLE PRECISION, "
    "V_VALORPRODUTO DECIMAL(16,2), V_IPI DECIMAL(16,2), C_TOTAL_PROD DECIMAL(16,2), C_RED_BC_ADOTADA DECIMAL(16,2), "
    "C_TIPO_MVA INTEGER, C_MVA_ADOTADA DECIMAL(16,2), C_BC_REDUZIDA DECIMAL(16,2), C_BC_PAUTA DECIMAL(16,2), "
    "C_ALIQ_INTERNA DECIMAL(16,2), C_ANT_DEBITO DECIMAL(16,2), C_CRED_ADOTAD0 DECIMAL(16,2), "
    "C_ANT_DEVIDA DECIMAL(16,2), C_ANT_RECOLHER DECIMAL(16,2))");

// Unlike the total table, a row here carries its own base date and the kind of that date,
// C_DATABASE_ANTP and C_TIPO_DATA_ANTP, and has no emission date. The tests fill it with literal
// INSERTs of 25 values in exactly this order.
const QString kTabelaParcial = QStringLiteral(
    "CREATE TABLE T_CALC_PARCIAL (ORDEM INTEGER, V_ANO INTEGER, V_MES INTEGER, V_CHAVE_NFE VARCHAR(80), "
    "V_CODIGONOTA BIGINT, V_END_UF VARCHAR(2), C_DATABASE_ANTP DATE, C_TIPO_DATA_ANTP INTEGER, "
    "V_CODPRODSERV BIGINT, V_DESCRICAO VARCHAR(100), V_CST VARCHAR(6), V_CFOP VARCHAR(5), V_NCM VARCHAR(24), "
    "V_UNIDADE VARCHAR(10), V_QUANTIDADE DOUBLE PRECISION, V_VALORPRODUTO DECIMAL(16,2), V_IPI DECIMAL(16,2), "
    "C_TOTAL_PROD DECIMAL(16,2), C_RED_BC_ADOTADA DECIMAL(16,2), C_BCSUBST_ADOT DECIMAL(16,2), "
    "C_BC_PAUTA DECIMAL(16,2), C_ANT_DEBITO DECIMAL(16,2), C_CRED_ADOTAD0 DECIMAL(16,2), "
    "V_ANT_PRED_VLRDEV DECIMAL(9,2), C_ANT_RECOLHER DECIMAL(16,2))");

// The tests share one path: they register notes, insert calculated rows that refer to them by
// code, open the table through Dados and hand that dataset to the report. The result is then read
// back twice, as the lines of the PDF and as the raw texts of the preview.
class ItemCalculation : public AnticipationReports {
protected:
    // The base SetUp comes first because the tables and the sender created here build on what the
    // fixture prepares.
    void SetUp() override {
        AnticipationReports::SetUp();
        Sql(kTabelaTotal);
        Sql(kTabelaParcial);
        // Sender 7 is the one the tests pass as the last argument of Nota. Its number and name
        // come back formatted in the note headers, as 11.222.333/0001-81 and DISTRIBUIDORA ALFA.
        Remetente(7, QStringLiteral("11222333000181"), QStringLiteral("DISTRIBUIDORA ALFA"));
    }
    // One item of the total calculation: 40% MVA, 18% internal rate.
    void ItemTotal(int ordem, int mes, const QString& chave, int nota, const QString& emissao, int codigo,
                   const QString& descricao, const QString& valores) {
        // The first 13 columns come from the template and its arguments, the other 14 from the
        // list in valores, which must hold exactly that many. The key goes in unquoted, so the
        // caller passes either NULL or a literal with its own quotes. V_MES and the emission date
        // are separate arguments and may disagree, which the month grouping test relies on.
        Sql(QStringLiteral("INSERT INTO T_CALC_TOTAL VALUES (%1, 2022, %2, %3, %4, 'SP', '%5', %6, '%7', '00', '2102', "
                           "'10063021', 'KG', %8)")
                .arg(ordem)
                .arg(mes)
                .arg(chave)
                .arg(nota)
                .arg(emissao)
                .arg(codigo)
                .arg(descricao, valores));
    }
    // The case: notes 11 and 12 of January without an access key
    // (items 100,00 and 50,00; 30,00), note 13 of February with one.
    void NotasDeJaneiroSemChave() {
        // The arguments are the note's code, its printed number, the emission date, the entry date
        // and the sender. Code and number differ on purpose, so that a caption such as "501 (11)"
        // shows which of the two went where.
        Nota(11, 501, "2022-01-05", "2022-01-07", 7);
        Nota(12, 502, "2022-01-20", "2022-01-21", 7);
        Nota(13, 610, "2022-02-03", "2022-02-04", 7);
        // quantity, product, IPI, item total, reduction, MVA kind, MVA, base
        // with MVA, pauta base, rate, debit, credit, due, to collect
        ItemTotal(1, 1, "NULL", 11, "2022-01-05", 1001, "ARROZ",
                  "10, 100.00, 0, 100.00, 0, 1, 40, 140.00, 0, 18, 25.20, 12.00, 13.20, 13.20");
        // 57,50 = 50,00 + 5,00 of IPI + 2,50 of freight: "Outros" 2,50.
        ItemTotal(2, 1, "NULL", 11, "2022-01-05", 1002, "FEIJAO",
                  "5, 50.00, 5.00, 57.50, 0, 1, 40, 80.50, 0, 18, 14.49, 6.00, 8.49, 8.49");
        // The stored amounts agree with each other: 30,00 plus 40% is 42,00, 18% of that is 7,56,
        // and less the credit of 3,60 leaves 3,96.
        ItemTotal(3, 1, "NULL", 12, "2022-01-20", 1003, "OLEO",
                  "3, 30.00, 0, 30.00, 0, 1, 40, 42.00, 0, 18, 7.56, 3.60, 3.96, 3.96");
        // The only item with an access key, and the only one of February, so the case covers both
        // a filled and a null key as well as a change of month.
        ItemTotal(4, 2, "'28220211222333000181550010000006101000006100'", 13, "2022-02-03", 1004, "ACUCAR",
                  "2, 200.00, 0, 200.00, 0, 1, 40, 280.00, 0, 18, 50.40, 24.00, 26.40, 26.40");
    }
};

// "Outros" has no column in the table: it is the item total less product value and IPI, as in
// 57,50 - 50,00 - 5,00 = 2,50. The totals then build up level by level: notes 501 and 502 give
// 157,50 + 30,00 = 187,50 for January, and February's 200,00 brings the year to 387,50.
TEST_F(ItemCalculation, TotalReportGroupsByYearMonthAndNoteCode) {
    NotasDeJaneiroSemChave();
    auto q = Dados("T_CALC_TOTAL");
    ImprimeCalculosItensAntTotal(q.get(), "2022");
    ASSERT_EQ(previas->count(), 1);
    const QString pdf = previas->pdfs().last();
    EXPECT_EQ(testsupport::PdfPageSize(pdf), "1008 x 612 pts") << "Legal, landscape";
    const QList<QStringList> paginas = Paginas();
    // The expected lines are a selection in printed order, not the whole page: the item lines of
    // notes 502 and 610 and the header of January are left out.
    ASSERT_EQ(paginas.size(), 1);
    // Columns: product value, IPI, others, item total, base with MVA,
    // debit, credit, due, to collect. Note 11: 100+50, 0+5, 0+2,50, ...
    // January = notes 11 and 12; the year = January and February.
    EXPECT_TRUE(LinhasEmOrdem(
        paginas[0],
        {"GOVERNO DO ESTADO NOME: MERCADO SÃO JOÃO LTDA", "SECRETARIA DE ESTADO DA FAZENDA INSC.EST.: 271234567",
         "SUPERINTENDÊNCIA DE GESTÃO TRIBUTÁRIA", "ENDEREÇO: RUA A, 10, ARACAJU - SE",
         "ANO 2022 (32) ANTECIPAÇÃO TOTAL - Calculos por Ítens ANO 2022", "ANO 2022",
         "ABAIXO, ÍTENS DA NOTA FISCAL: 501 EMISSÃO: 05/01/2022 ENTRADA: 07/01/2022 CNPJ EMITENTE: 11.222.333/0001-81 "
         "NOME EMITENTE: DISTRIBUIDORA ALFA",
         "11 SP 05/01/2022 1001 ARROZ 00 2102 10063021 KG 10 100,00 0,00 0,00 100,00 0 1 40 140,00 0 18,00 25,20 12,00 "
         "13,20 13,20",
         "11 SP 05/01/2022 1002 FEIJAO 00 2102 10063021 KG 5 50,00 5,00 2,50 57,50 0 1 40 80,50 0 18,00 14,49 6,00 8,49 "
         "8,49",
         "TOTAIS DA NOTA 501 (11) 150,00 5,00 2,50 157,50 220,50 39,69 18,00 21,69 21,69",
         "ABAIXO, ÍTENS DA NOTA FISCAL: 502 EMISSÃO: 20/01/2022 ENTRADA: 21/01/2022 CNPJ EMITENTE: 11.222.333/0001-81 "
         "NOME EMITENTE: DISTRIBUIDORA ALFA",
         "TOTAIS DA NOTA 502 (12) 30,00 0,00 0,00 30,00 42,00 7,56 3,60 3,96 3,96",
         "TOTAIS DO MES 01/2022 180,00 5,00 2,50 187,50 262,50 47,25 21,60 25,65 25,65", "MES 02/2022",
         "ABAIXO, ÍTENS DA NOTA FISCAL: 610 EMISSÃO: 03/02/2022 ENTRADA: 04/02/2022 CNPJ EMITENTE: 11.222.333/0001-81 "
         "NOME EMITENTE: DISTRIBUIDORA ALFA",
         "TOTAIS DA NOTA 610 (13) 200,00 0,00 0,00 200,00 280,00 50,40 24,00 26,40 26,40",
         "TOTAIS DO MES 02/2022 200,00 0,00 0,00 200,00 280,00 50,40 24,00 26,40 26,40",
         "TOTAIS DO ANO 2022 380,00 5,00 2,50 387,50 542,50 97,65 45,60 52,05 52,05",
         "Transportes / Totais 380,00 5,00 2,50 387,50 542,50 97,65 45,60 52,05 52,05",
         "(1) vide relatório \"(33) ANTECIPAÇÃO TOTAL - Totais Por Nota\" Folha 1", "AUDITOR"}));
    // The text matches both "MES 01/2022" and "TOTAIS DO MES 01/2022". A third match would mean
    // that January was split into two groups.
    EXPECT_EQ(paginas[0].filter("MES 01/2022").size(), 2) << "one month header and one footer";
    // The lines taken from the PDF show single blanks between words, so exact spacing can only be
    // checked on the preview's own texts.
    const QStringList textos = previas->last().texts();
    EXPECT_TRUE(textos.contains(QStringLiteral("TOTAIS DA NOTA 501  (11)"))) << "two blanks before the code";
    EXPECT_TRUE(textos.contains(QStringLiteral("(32) ANTECIPAÇÃO TOTAL - Calculos por Ítens")));
    EXPECT_TRUE(textos.contains(QStringLiteral(" ANO 2022")));
    EXPECT_TRUE(textos.contains(QStringLiteral("ANO 2022 ")));
    EXPECT_TRUE(textos.contains(QStringLiteral("(1) vide relatório \"(33) ANTECIPAÇÃO TOTAL - Totais Por Nota\"")));
    EXPECT_TRUE(textos.contains(QStringLiteral("Folha 1")));
    EXPECT_EQ(Figuras(0), 0) << "this report places no signature";
    Guarda("ant_total_itens_32");

    // A second generation prints the same figures, on the same window.
    TFrRelatorios* janela = FrRelatorios;
    // Fatal on purpose: with a null window, the comparison of pointers after the second run would
    // prove nothing.
    ASSERT_NE(janela, nullptr) << "the window stays after the report";
    ImprimeCalculosItensAntTotal(q.get(), "2022");
    // Equal pages need the second run to start again from the first row of the same dataset and to
    // clear its sums. Totals carried over would print a year of 775,00 instead of 387,50.
    EXPECT_EQ(Paginas(), paginas);
    EXPECT_EQ(FrRelatorios, janela);
}

// Grouping by V_MES would close January at 10,00 and give February 60,00. By emission date,
// January is 10,00 + 20,00 = 30,00 and February 40,00.
TEST_F(ItemCalculation, TotalReportGroupsMonthsByTheEmissionDateItsCaptionsShow) {
    // V_MES is the month of the confirmed entry: note 21, emitted on
    // 30/01 and entered on 02/02, comes with 2 but belongs to January with
    // note 20; note 22 alone makes February.
    Nota(20, 520, "2022-01-25", "2022-01-27", 7);
    Nota(21, 521, "2022-01-30", "2022-02-02", 7);
    Nota(22, 522, "2022-02-05", "2022-02-06", 7);
    // One arg call fills all three %1 places, so product value, item total and base are the same
    // amount. IPI and MVA are zero, which keeps "Outros" at 0,00 and leaves the grouping as the
    // only thing that can change the sums.
    const char* valores = "1, %1, 0, %1, 0, 1, 0, %1, 0, 18, 0, 0, 0, 0";
    ItemTotal(1, 1, "NULL", 20, "2022-01-25", 1001, "ARROZ", QString::fromLatin1(valores).arg("10.00"));
    ItemTotal(2, 2, "NULL", 21, "2022-01-30", 1002, "FEIJAO", QString::fromLatin1(valores).arg("20.00"));
    ItemTotal(3, 2, "NULL", 22, "2022-02-05", 1003, "OLEO", QString::fromLatin1(valores).arg("40.00"));
    auto q = Dados("T_CALC_TOTAL");
    ImprimeCalculosItensAntTotal(q.get(), "2022");
    const QStringList pagina = Paginas().value(0);
    EXPECT_TRUE(LinhasEmOrdem(pagina, {"MES 01/2022", "TOTAIS DA NOTA 520 (20) 10,00 0,00 0,00 10,00 10,00 0,00 0,00 0,00 0,00",
                                       "TOTAIS DA NOTA 521 (21) 20,00 0,00 0,00 20,00 20,00 0,00 0,00 0,00 0,00",
                                       "TOTAIS DO MES 01/2022 30,00 0,00 0,00 30,00 30,00 0,00 0,00 0,00 0,00",
                                       "MES 02/2022", "TOTAIS DO MES 02/2022 40,00 0,00 0,00 40,00 40,00 0,00 0,00 0,00 0,00",
                                       "TOTAIS DO ANO 2022 70,00 0,00 0,00 70,00 70,00 0,00 0,00 0,00 0,00"}));
    // The pattern accepts the header and the footer of the month and nothing else. Had note 21
    // opened a group of its own, its captions would repeat 01/2022 and the count would pass 2.
    EXPECT_EQ(pagina.filter(QRegularExpression("^(TOTAIS DO )?MES 01/2022")).size(), 2) << "one January group";
}

TEST_F(ItemCalculation, NoFreeQueryWhileReadingANoteStopsTheReport) {
    NotasDeJaneiroSemChave();
    auto q = Dados("T_CALC_TOTAL");
    // Every pooled query busy: the first group header cannot read its note.
    std::vector<fb::Query*> ocupadas;
    // The pool is numbered from 1, so the loop includes Quantidade() itself.
    for (int i = 1; i <= dm.pool().Quantidade(); ++i) {
        fb::Query* p = dm.pool().qr(i);
        // A query that is already open belongs to someone else. It counts as busy as it is, and
        // leaving it out of the list keeps the clean-up from closing it.
        if (p->Active()) continue;
        // The operator << adds a line to the statement, so text left from an earlier use must go
        // first or the two would run together.
        p->SQL().clear();
        // RDB$DATABASE is Firebird's table of exactly one row, so this opens without depending on
        // test data.
        p->SQL() << QStringLiteral("SELECT 1 FROM RDB$DATABASE");
        p->Open();
        ocupadas.push_back(p);
    }
    // If the test occupied nothing, the failure below would not be its own doing. Leaving here is
    // harmless, since an empty list has no query to close.
    ASSERT_FALSE(ocupadas.empty());
    // The dataset itself is already open, so the report gets as far as its first header before it
    // needs a free query. The failure must come out to the caller with its message, not end in a
    // page with blank captions.
    EXPECT_TRUE(FalhaDe([&] { ImprimeCalculosItensAntTotal(q.get(), "2022"); })
                    .contains(QStringLiteral("NENHUM COMPONENTE DE CONSULTA GENERICO DESOCUPADO(2)")));
    EXPECT_EQ(previas->count(), 0) << "no preview";
    // The queries are released by hand because the pool belongs to dm and not to this test; left
    // open, they would stay busy for whoever asks next.
    for (fb::Query* p : ocupadas) p->Close();
}

TEST_F(ItemCalculation, TotalReportPageFootersCarryTheRowsPrintedSoFar) {
    Nota(11, 501, "2022-01-05", "2022-01-07", 7);
    // 70 items of 1,00 each, more than one Legal page holds.
    for (int i = 1; i <= 70; ++i)
        ItemTotal(i, 1, "NULL", 11, "2022-01-05", 2000 + i, "ITEM",
                  "1, 1.00, 0, 1.00, 0, 1, 0, 1.00, 0, 18, 0.18, 0, 0.18, 0.18");
    auto q = Dados("T_CALC_TOTAL");
    ImprimeCalculosItensAntTotal(q.get(), "2022");
    // How many rows fit on a page depends on the layout, so the test counts them on the printed
    // page instead of fixing a number.
    const QList<QStringList> paginas = Paginas();
    ASSERT_EQ(paginas.size(), 2);
    // Each page footer sums what pages 1 to n printed: count the item lines
    // of page 1 (code 11 and a product code of 2001..2070).
    const int itensPagina1 = int(paginas[0].filter(QRegularExpression("^11 SP 05/01/2022 20\\d\\d ITEM ")).size());
    // The two bounds make sure the break falls inside the items. With all 70 on page 1, its footer
    // would equal the final total and could not show a partial sum.
    ASSERT_GT(itensPagina1, 20);
    ASSERT_LT(itensPagina1, 70);
    // Since an item is worth 1,00, the number of lines is also their sum: 45 lines would give
    // "45,00".
    const QString somaPagina1 = QString::number(itensPagina1) + ",00";
    // The start anchor and the blank after the amount tie the match to the first column, the
    // product value, of the one footer on the page.
    EXPECT_TRUE(paginas[0].filter(QRegularExpression("^Transportes / Totais " + somaPagina1 + " ")).size() == 1)
        << somaPagina1.toStdString();
    // The last footer shows 70,00 and not just what page 2 holds, so the running sum must survive
    // the page break. The debit is 70 times 0,18, or 12,60.
    EXPECT_TRUE(LinhasEmOrdem(paginas[1], {"TOTAIS DA NOTA 501 (11) 70,00 0,00 0,00 70,00 70,00 12,60 0,00 12,60 12,60",
                                           "TOTAIS DO MES 01/2022 70,00 0,00 0,00 70,00 70,00 12,60 0,00 12,60 12,60",
                                           "TOTAIS DO ANO 2022 70,00 0,00 0,00 70,00 70,00 12,60 0,00 12,60 12,60",
                                           "Transportes / Totais 70,00 0,00 0,00 70,00 70,00 12,60 0,00 12,60 12,60"}));
    // The column headings print on every page.
    EXPECT_EQ(paginas[1].filter("Mercadoria").size(), 1);
    EXPECT_TRUE(previas->last().texts().contains(QStringLiteral("Folha 2")));
}

// Note 99 is never registered. The row does have a month and an emission date, but the captions
// come from the note that was looked up, so neither of them prints. The amounts come from the row
// and are summed as usual, with 18% of 8,00 giving 1,44.
TEST_F(ItemCalculation, TotalReportTextsOfAMissingNoteAnEmptyDatasetAndNoTitles) {
    // An item whose note is gone: every header says so, the footers read
    // the empty note (number 0, no code, month 00, year -1).
    ItemTotal(1, 3, "NULL", 99, "2022-03-10", 3001, "SAL", "1, 8.00, 0, 8.00, 0, 1, 0, 8.00, 0, 18, 1.44, 0, 1.44, 1.44");
    // The switch is a global that the report reads when it runs, so it is set before the call and
    // set back before the second report, which expects the titles again.
    SemTitulosRelatorios = true;
    auto q = Dados("T_CALC_TOTAL");
    ImprimeCalculosItensAntTotal(q.get(), QString());
    const QStringList pagina = Paginas().value(0);
    EXPECT_TRUE(LinhasEmOrdem(pagina, {"ANO ??? (nota codigo (99) não localizada", "MES (nota codigo (99) não localizada",
                                        "NOTA ??? (nota codigo (99) não localizada",
                                        "TOTAIS DA NOTA 0 () 8,00 0,00 0,00 8,00 8,00 1,44 0,00 1,44 1,44",
                                        "TOTAIS DO MES 00/-1 8,00 0,00 0,00 8,00 8,00 1,44 0,00 1,44 1,44",
                                        "TOTAIS DO ANO -1 8,00 0,00 0,00 8,00 8,00 1,44 0,00 1,44 1,44"}));
    const QStringList textos = previas->last().texts();
    // On a list of strings, contains compares whole entries, so this looks for the title as a text
    // of its own.
    EXPECT_FALSE(textos.contains(QStringLiteral("GOVERNO DO ESTADO"))) << "no title lines";
    EXPECT_TRUE(textos.contains(QStringLiteral(" ANO "))) << "an empty year";
    EXPECT_TRUE(textos.contains(QStringLiteral("ANO  ")));
    EXPECT_TRUE(textos.contains(QStringLiteral("MERCADO SÃO JOÃO LTDA"))) << "the taxpayer block still prints";
    EXPECT_TRUE(textos.contains(QStringLiteral("RUA A, 10, ARACAJU - SE")));

    // No rows: the no-data text and totals of zero.
    SemTitulosRelatorios = false;
    Sql("DELETE FROM T_CALC_TOTAL");
    // A new dataset is opened after the DELETE, because the first one was read while the row was
    // still there.
    auto vazia = Dados("T_CALC_TOTAL");
    ImprimeCalculosItensAntTotal(vazia.get(), "2021");
    const QStringList semLinhas = Paginas().value(0);
    EXPECT_TRUE(LinhasEmOrdem(semLinhas, {"GOVERNO DO ESTADO NOME: MERCADO SÃO JOÃO LTDA",
                                          "NENHUM ÍTEM SUJEITO À ANTECIPAÇÃO EM 2021 (32) ANTECIPAÇÃO TOTAL - Calculos por "
                                          "Ítens ANO 2021",
                                          "Transportes / Totais 0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00"}));
    EXPECT_TRUE(previas->last().texts().contains(QStringLiteral("NENHUM ÍTEM SUJEITO À ANTECIPAÇÃO EM 2021")));
    // Without rows no group opens, so neither month nor year totals print. The zeros come from the
    // page footer alone.
    EXPECT_TRUE(semLinhas.filter("TOTAIS DO").isEmpty());
    // An empty report is still a page with its heading and the no-data text, not an empty PDF.
    EXPECT_EQ(testsupport::PdfPageCount(previas->pdfs().last()), 1);
}

// An empty amount leaves a gap, so the first item line has one figure fewer at the IPI and another
// at the debit. In the sums it counts as zero: IPI is 5,00 and debit 14,49, both from the second
// item alone, while "Outros" is 0,00 + 2,50.
TEST_F(ItemCalculation, AnEmptyAmountPrintsEmptyAndAddsNothing) {
    Nota(11, 501, "2022-01-05", "2022-01-07", 7);
    // Item 1 has no IPI and no debit: "Outros" is 100,00 - 100,00 = 0,00.
    ItemTotal(1, 1, "NULL", 11, "2022-01-05", 1001, "ARROZ",
              "10, 100.00, NULL, 100.00, 0, 1, 40, 140.00, 0, 18, NULL, 12.00, 13.20, 13.20");
    ItemTotal(2, 1, "NULL", 11, "2022-01-05", 1002, "FEIJAO",
              "5, 50.00, 5.00, 57.50, 0, 1, 40, 80.50, 0, 18, 14.49, 6.00, 8.49, 8.49");
    auto q = Dados("T_CALC_TOTAL");
    ImprimeCalculosItensAntTotal(q.get(), "2022");
    EXPECT_TRUE(LinhasEmOrdem(
        Paginas().value(0),
        {"11 SP 05/01/2022 1001 ARROZ 00 2102 10063021 KG 10 100,00 0,00 100,00 0 1 40 140,00 0 18,00 12,00 13,20 13,20",
         "TOTAIS DA NOTA 501 (11) 150,00 5,00 2,50 157,50 220,50 14,49 18,00 21,69 21,69",
         "Transportes / Totais 150,00 5,00 2,50 157,50 220,50 14,49 18,00 21,69 21,69"}));
}

TEST_F(ItemCalculation, OthersAreAddedExactly) {
    Nota(11, 501, "2022-01-05", "2022-01-07", 7);
    // Two items whose totals carry half a cent of freight: 0,005 each,
    // printed 0,01, and 0,01 together (not 0,02 of two rounded halves).
    const QString item = QStringLiteral(
        "SELECT 2022 V_ANO, 1 V_MES, CAST(NULL AS VARCHAR(44)) V_CHAVE_NFE, 11 V_CODIGONOTA, %1 V_CODPRODSERV, "
        "CAST(10.00 AS DECIMAL(16,2)) V_VALORPRODUTO, CAST(0 AS DECIMAL(16,2)) V_IPI, "
        "CAST(10.005 AS DECIMAL(16,3)) C_TOTAL_PROD FROM RDB$DATABASE");
    // This query is built by hand because the table's DECIMAL(16,2) columns could not hold the
    // third decimal place. It is a local object and must stay alive until the report has finished
    // reading it.
    fb::Query q(aud, &aud.DefaultTransaction());
    // The two rows differ only in the product code, 1 and 2.
    q.setSql(item.arg(1) + QStringLiteral(" UNION ALL ") + item.arg(2));
    q.Open();
    ImprimeCalculosItensAntTotal(&q, "2022");
    // The exact sums are 2 x 0,005 = 0,01 and 2 x 10,005 = 20,01. The query has no columns for
    // base, debit, credit and the amounts due, and their totals come out as 0,00.
    EXPECT_TRUE(LinhasEmOrdem(Paginas().value(0),
                              {"TOTAIS DA NOTA 501 (11) 20,00 0,00 0,01 20,01 0,00 0,00 0,00 0,00 0,00",
                               "Transportes / Totais 20,00 0,00 0,01 20,01 0,00 0,00 0,00 0,00 0,00"}));
}

// Date kind 1 goes with the emission date of note 21 and kind 2 with the entry date of note 22.
// Grouped by V_MES, or by emission, note 22 would fall in January and the month total of 300,00
// would break into 100,00 and 200,00.
TEST_F(ItemCalculation, PartialReportGroupsMonthsByTheBaseDateItPrints) {
    Nota(21, 701, "2022-02-03", "2022-02-05", 7);
    Nota(22, 702, "2022-01-30", "2022-02-28", 7);
    // Base dates 03/02 (emitted in February) and 28/02 (emitted in
    // January, so V_MES says 1): one month of the base date, 5,00 + 10,00.
    Sql("INSERT INTO T_CALC_PARCIAL VALUES (1, 2022, 2, NULL, 21, 'BA', '2022-02-03', 1, 2001, 'CIMENTO', '00', '2102', "
        "'25232910', 'SC', 4, 100.00, 0, 100.00, 0, 100.00, 0, 10.00, 5.00, 0, 5.00)");
    // The 12.5 is there to show how the percentage prints, as "12,5%" with no trailing zero, next
    // to the "0%" of the first row.
    Sql("INSERT INTO T_CALC_PARCIAL VALUES (2, 2022, 1, NULL, 22, 'BA', '2022-02-28', 2, 2002, 'TIJOLO', '00', '2102', "
        "'69041000', 'MIL', 1, 200.00, 0, 200.00, 0, 200.00, 0, 20.00, 10.00, 12.5, 10.00)");
    auto q = Dados("T_CALC_PARCIAL");
    ImprimeCalculosItensAntParcial(q.get(), "2022");
    ASSERT_EQ(previas->count(), 1);
    EXPECT_EQ(testsupport::PdfPageSize(previas->pdfs().last()), "842 x 595 pts") << "A4, landscape";
    const QStringList pagina = Paginas().value(0);
    // Columns: product value, IPI, others, item total, debit, credit, to collect.
    EXPECT_TRUE(LinhasEmOrdem(
        pagina,
        {"ANO 2022", "MES: 02/2022",
         "ABAIXO, ÍTENS DA NOTA FISCAL: 701 DATA BASE TIPO: 1 EMISSÃO: 03/02/2022 ENTRADA: 05/02/2022 EMITENTE: "
         "11.222.333/0001-81 NOME EMITENTE: DISTRIBUIDORA ALFA",
         "21 BA 03/02/2022 2001 CIMENTO 00 2102 25232910 SC 4 100,00 0,00 0,00 100,00 0 100,00 0,00 10,00 5,00 0% 5,00",
         "TOTAIS DA NOTA 701 (21): 100,00 0,00 0,00 100,00 10,00 5,00 5,00",
         "ABAIXO, ÍTENS DA NOTA FISCAL: 702 DATA BASE TIPO: 2 EMISSÃO: 30/01/2022 ENTRADA: 28/02/2022 EMITENTE: "
         "11.222.333/0001-81 NOME EMITENTE: DISTRIBUIDORA ALFA",
         "22 BA 28/02/2022 2002 TIJOLO 00 2102 69041000 MIL 1 200,00 0,00 0,00 200,00 0 200,00 0,00 20,00 10,00 12,5% "
         "10,00",
         "TOTAIS DA NOTA 702 (22): 200,00 0,00 0,00 200,00 20,00 10,00 10,00",
         "TOTAIS DO MES 02/2022 300,00 0,00 0,00 300,00 30,00 15,00 15,00",
         "TOTAIS DO ANO 2022 300,00 0,00 0,00 300,00 30,00 15,00 15,00",
         "Totais ou subtotais do relatório 300,00 0,00 0,00 300,00 30,00 15,00 15,00",
         "ZULMIRA, AUDITORA cadastro 4455"}));
    // The colon appears only in the month header, as the footer reads "TOTAIS DO MES 02/2022", so
    // this counts groups and not captions.
    EXPECT_EQ(pagina.filter("MES: ").size(), 1) << "one month group";
    EXPECT_TRUE(pagina.filter("MES 01/2022").isEmpty());
    const QStringList textos = previas->last().texts();
    EXPECT_TRUE(textos.contains(QStringLiteral("(42) ANTECIPAÇÃO PARCIAL - Calculos por Ítem")));
    EXPECT_TRUE(textos.contains(QStringLiteral("TOTAIS DA NOTA 701   (21): ")));
    EXPECT_TRUE(textos.contains(QStringLiteral("(1) vide relatório \"(43) ANTECIPAÇÃO PARCIAL - Totais Por Nota\"")));
    EXPECT_TRUE(textos.contains(QStringLiteral("Página 1")));
    // The total report is expected to place no figure at all, so this count sets the two reports
    // apart.
    EXPECT_EQ(Figuras(0), 1) << "the acting user's signature";
    Guarda("ant_parcial_itens_42");
}

// Here a missing note costs less than in the total report: year and month still print as 2022 and
// 05/2022, because the row brings its own base date. Only the note's header and the number and
// code in its footer are lost.
TEST_F(ItemCalculation, PartialReportWithoutRowsOrWithAMissingNoteOrSignature) {
    Sql("INSERT INTO T_CALC_PARCIAL VALUES (1, 2022, 5, NULL, 98, 'BA', '2022-05-10', 1, 2001, 'CAL', '00', '2102', "
        "'25221000', 'SC', 1, 7.00, 0, 7.00, 0, 7.00, 0, 0.70, 0, 0, 0.70)");
    auto q = Dados("T_CALC_PARCIAL");
    ImprimeCalculosItensAntParcial(q.get(), "2022");
    EXPECT_TRUE(LinhasEmOrdem(Paginas().value(0), {"ANO 2022", "MES: 05/2022", "NOTA FISCAL (98) não localizada",
                                                   "TOTAIS DA NOTA 0 (): 7,00 0,00 0,00 7,00 0,70 0,00 0,70"}));

    Sql("DELETE FROM T_CALC_PARCIAL");
    auto vazia = Dados("T_CALC_PARCIAL");
    ImprimeCalculosItensAntParcial(vazia.get(), "2022");
    EXPECT_TRUE(previas->last().texts().contains(QStringLiteral("NENHUM ÍTEM SUJEITO À ANTECIPAÇÃO")));
    // The page is a list of lines, so the footer must match in full, with all seven sums at zero.
    EXPECT_TRUE(Paginas().value(0).contains(QStringLiteral("Totais ou subtotais do relatório 0,00 0,00 0,00 0,00 0,00 0,00 0,00")));

    // The signature comes from the other database, apl, and not from the one that holds the
    // calculation. Removing its row leaves the report without a signer.
    Sql(apl, "DELETE FROM AA004_01USUAR_ASSPAD WHERE PREFIXO = '42'");
    // The two reports above have already added previews, so the count is compared with its value
    // at this point and not with zero.
    const int antes = previas->count();
    // The empty dataset is enough here: the signature is required even when there is no item to
    // print, and its absence stops the report before a preview appears.
    EXPECT_EQ(FalhaDe([&] { ImprimeCalculosItensAntParcial(vazia.get(), "2022"); }),
              "OBJETO DE ASSINATURA TInfAssinaPadrao NÃO PRONTO");
    EXPECT_EQ(previas->count(), antes) << "no preview";
}

}  // namespace
