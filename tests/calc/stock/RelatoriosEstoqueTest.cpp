// The printed movement of the stock survey, generated through the report
// layer's recording preview into PDF files and read back as text.
//
// The year 2022, establishment 7:
//   10 ARROZ: inventory 01/01 10 un 100,00; entries 10/03 12 un 150,00 and
//      8 un 110,00; exit 20/05 25 un (400,00); inventory 31/12 4 un 48,00.
//      Balance 10 + 20 - 25 = 5 against 4 counted: 1 un too many. Cost
//      (100 + 260) / 30 = 12,00; omission of exits 1 x 12,00 = 12,00.
//   11 FEIJAO: inventory 01/01 5 un 50,00 and nothing else. Balance 5
//      against 0 counted (no final row): 5 un at 10,00 = 50,00.

#include "EstoquesTeste.h"
#include "records/TInfServico.h"
#include "records/TInfUsuario.h"
#include "calc/stock/RelatoriosEstoque.h"
#include "report/Preview.h"
#include "report/Rows.h"
#include "reports/RelatoriosComum.h"

#include <QButtonGroup>
#include <QFile>
#include <QRadioButton>

namespace {

// Writes one small year of stock for establishment 7 and signs in an invented auditor, so that the
// printed figures can be worked out by hand. The tests drive the survey window to its movement
// page and print from there. UsuarioAtual is global: it is saved before being changed and put back
// afterwards.
class RelatorioEstoque : public Estoques {
protected:
    void SetUp() override {
        Estoques::SetUp();
        usuarioAntes = UsuarioAtual;
        UsuarioAtual.NOME = QStringLiteral("ANA AUDITORA");
        UsuarioAtual.FUNCAO = QStringLiteral("AUDITORA FISCAL");
        // The register's key and the auditor's registration differ: the
        // footer prints the registration.
        UsuarioAtual.CODIGO = QStringLiteral("77");
        UsuarioAtual.CADASTRO = QStringLiteral("9876543");
        Sql("INSERT INTO AUD020_ESTQCAD (CODIGO, CODESTAB, DATA) VALUES (1, 7, '2022-01-01')");
        Sql("INSERT INTO AUD020_ESTQCAD (CODIGO, CODESTAB, DATA) VALUES (2, 7, '2022-12-31')");
        // Each string gives item code, inventory, product, quantity and value; the establishment
        // is fixed at 7. "3, 2, 10, 4, 48" is item 3 in inventory 2: 4 units of product 10 worth
        // 48. Product 11 has no item in inventory 2, which makes its final count zero.
        for (const char* l : {"1, 1, 10, 10, 100", "2, 1, 11, 5, 50", "3, 2, 10, 4, 48"})
            Sql(QStringLiteral("INSERT INTO AUD021_ESTQITENS (CODIGO, CODIGOESTQ, CODPRODSERV, QUANTIDADE, VALOR, "
                               "CODESTAB) VALUES (%1, 7)")
                    .arg(QLatin1String(l)));
        Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, DATAENT_CONFIRM, CODIGOESTAB) VALUES (1, '2022-03-10', 7)");
        // Both items belong to note 1 and to product 10, and together give the entries of the
        // year: 12 + 8 = 20 units and 150 + 110 = 260,00.
        for (const char* i : {"1, 1, 10, 12, 150", "2, 1, 10, 8, 110"})
            Sql(QStringLiteral("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, CODPRODSERV, QUANTIDADE, VALORPRODUTO, "
                               "COD_PROD_TRIB, EMIT_CNPJ_CPF) VALUES (%1, 0, 0)")
                    .arg(QLatin1String(i)));
        Sql("INSERT INTO AUD_SAI000_NOTAS (CODIGO, DATAEMISSAO, DATASAIDA, CODIGOESTAB) VALUES (1, '2022-05-20', "
            "'2022-05-20', 7)");
        Sql("INSERT INTO AUD_SAI001_ITENS (CODIGO, CODIGONOTA, CODPRODSERV, QUANTIDADE, VALORPRODUTO, COD_PROD_TRIB) "
            "VALUES (1, 1, 10, 25, 400, 0)");
        // The period begins and ends on the very dates of the two inventories, so both limits must
        // count as inside it for the opening and closing stock to print. The settings take
        // day/month/year, while the SQL above uses ISO dates.
        dm.GravaIni("ESTOQUE", "DATAINI", "01/01/2022");
        dm.GravaIni("ESTOQUE", "DATAFIM", "31/12/2022");
    }
    void TearDown() override {
        // Other tests in the same program read this global, so the earlier user has to come back
        // whatever this test printed.
        UsuarioAtual = usuarioAntes;
        Estoques::TearDown();
    }
    TInfUsuario usuarioAntes;
};

// Follows the whole path from the database rows through the window and the layout to a PDF, and
// compares the text read back from it.
TEST_F(RelatorioEstoque, TheMovementReportClosesEachProductWithItsBalanceCostAndOmissions) {
    janela->Button8->click();
    janela->RadioGroup1->button(0)->setChecked(true);
    janela->Button9->click();
    janela->Button28->click();  // the movement of every product
    // The print button used below belongs to the movement, so the test stops here if that page was
    // not reached.
    ASSERT_EQ(janela->PageControl3_2->ActivePage(), janela->TabSheet3_2_2);

    // While the scope lives, each report goes to the recorder and ends as a PDF in the test's
    // folder. The recorder is declared first because locals are destroyed in reverse order: the
    // scope must end before the recorder it refers to.
    report::RecordingPreviews gravador(pasta.path());
    report::PreviewsScope escopo(gravador);
    // Printed twice from the same window state. Totals left over from the first run would make the
    // second document differ, which the comparison at the end checks.
    janela->Button19->click();
    janela->Button19->click();
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
    ASSERT_EQ(gravador.count(), 2);
    EXPECT_EQ(testsupport::PdfPageCount(gravador.pdfs()[0]), 1);
    const QList<QStringList> paginas = testsupport::PdfPages(gravador.pdfs()[0]);
    ASSERT_EQ(paginas.size(), 1);
    const QStringList& p = paginas[0];
    // Headings, each product's rows, its totals and its closing line, the user line.
    QStringList esperadas = {
        "QUANTIDADES VALORES",
        "Data Inicial Entrada Saida Final Inicial Entrada Saída (custo) Final Faturamento Tipo de movimento Histórico",
        "10 ARROZ KG",
        "01/01/2022 10 0 0 0 100,00 0,00 0,00 0,00 0,00 EST.INICIAL ESTOQUE EM 2022-01-01",
        "20/05/2022 0 0 25 0 0,00 0,00 0,00 0,00 400,00 SAIDAS CODIGO DA NOTA 1",
        "31/12/2022 0 0 0 4 0,00 0,00 0,00 48,00 0,00 EST.FINAL ESTOQUE EM 2022-12-31",
        // ARROZ's totals: quantities 10, 20, 25, 4; values 100,00, 260,00,
        // no cost column, 48,00 and the billing 400,00.
        "10,00 20,00 25,00 4,00 100,00 260,00 0,00 48,00 400,00",
        "Saldo Apurado: 5,00 Diferença no Saldo: 1,00 Custo médio: 12,00 Omissão Saídas: 12,00 "
        "Omis.Entradas, merc. em estoque: 0,00 Omis.Entradas, merc. saiu: 0,00",
        "11 FEIJAO KG",
        // A group of one initial row: its totals start again from zero.
        "01/01/2022 5 0 0 0 50,00 0,00 0,00 0,00 0,00 EST.INICIAL ESTOQUE EM 2022-01-01",
        "5,00 0,00 0,00 0,00 50,00 0,00 0,00 0,00 0,00",
        "Saldo Apurado: 5,00 Diferença no Saldo: 5,00 Custo médio: 10,00 Omissão Saídas: 50,00 "
        "Omis.Entradas, merc. em estoque: 0,00 Omis.Entradas, merc. saiu: 0,00",
        "ANA AUDITORA AUDITORA FISCAL cadastro 9876543",
    };
    // Each search starts just after the previous match, which makes the order count as well. That
    // matters for lines alike in both products. A missing line leaves the position where it was,
    // so the following lines are still looked for and each gap is reported by itself.
    int desde = 0;
    // indexOf compares whole lines, but other lines may stand between two expected ones. The two
    // entries of 10/03 are not listed; they show in the totals of product 10, as 20,00 units and
    // 260,00.
    for (const QString& e : esperadas) {
        const int i = p.indexOf(e, desde);
        EXPECT_GE(i, 0) << "missing or out of order: " << e.toStdString() << "\n---\n" << p.join('\n').toStdString();
        if (i >= 0) desde = i + 1;
    }
    // The second generation gives the same pages.
    EXPECT_EQ(testsupport::PdfPages(gravador.pdfs()[1]), paginas);
    EXPECT_FALSE(testsupport::RenderFirstPage(gravador.pdfs()[0], "estoques_relatorio_movimento").isEmpty());
}

// Checks the header's text through the PDF and the positions through the recorded document, whose
// items keep their rectangles in millimetres.
TEST_F(RelatorioEstoque, TheHeaderHoldsTheWholeCnpjAndALongDescriptionStaysClearOfTheUnit) {
    // servico is global as well. This copy puts the establishment back on the test's last line.
    const TInfServico antes = servico;
    servico.Estab.CNPJ = QStringLiteral("32409620000107");
    servico.Estab.INSCRICAOESTADUAL = QStringLiteral("121049844123");
    // 98 characters: about 170 mm in bold 8 points, more than the 140 mm of
    // the description.
    const QString longa = QStringLiteral("ARROZ AGULHINHA TIPO 1 LONGO FINO POLIDO EMBALAGEM PLASTICA DE CINCO "
                                         "QUILOS PARA REVENDA NO VAREJO");
    // The name is changed before the window's buttons are pressed, so that the survey reads the
    // long one.
    Sql(QStringLiteral("UPDATE AUD_11_CADPROD SET DESCRICAO = '%1' WHERE CODIGO = 10").arg(longa));
    janela->Button8->click();
    janela->RadioGroup1->button(0)->setChecked(true);
    janela->Button9->click();
    janela->Button28->click();
    report::RecordingPreviews gravador(pasta.path());
    report::PreviewsScope escopo(gravador);
    janela->Button19->click();
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
    ASSERT_EQ(gravador.count(), 1);
    // A reference into the recorder, valid only while gravador lives.
    const report::Document& doc = gravador.last();
    EXPECT_EQ(doc.title, QStringLiteral("Movimento de produtos"));
    EXPECT_TRUE(doc.diagnostics.isEmpty()) << doc.diagnostics.join('\n').toStdString();
    // value(0) gives an empty list when the PDF has no page, so the checks below fail with a
    // message instead of reading out of range.
    const QString texto = testsupport::PdfPages(gravador.pdfs()[0]).value(0).join(QLatin1Char('\n'));
    EXPECT_TRUE(texto.contains(QStringLiteral("CNPJ: 32.409.620/0001-07"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("INSC.EST.: 121049844123"))) << texto.toStdString();
    // Every word of the description prints, on two lines inside its column
    // (10 mm margin + 26 to 166 mm), left of the unit (at 178 mm).
    const double direita = doc.setup.content().width() + doc.setup.left;
    const report::Item* unidade = nullptr;
    QStringList descricao;
    double fimDescricao = 0;
    for (const report::Item& it : doc.pages[0].items) {
        if (it.kind != report::Item::Kind::Text) continue;
        // Applies to every text on the first page, not just the description. The 0.05 mm leaves
        // room for rounding.
        EXPECT_LE(it.rect.right(), direita + 0.05) << it.text.toStdString();
        // Product 11 also prints a KG further on. Keeping only the first match takes the unit
        // beside the long description.
        if (it.text == QLatin1String("KG") && !unidade) unidade = &it;
        // Catches the first line by its beginning and the last by its end. Unbroken text would
        // match both tests as a single item and give a count of 1; a third line in between would
        // be missed here and leave the joined text incomplete.
        if (it.text.startsWith(QLatin1String("ARROZ AGULHINHA")) || it.text.endsWith(QLatin1String("NO VAREJO"))) {
            descricao << it.text;
            fimDescricao = std::max(fimDescricao, it.rect.right());
        }
    }
    // Has to stop the test when no unit was found, since the pointer is dereferenced below.
    ASSERT_TRUE(unidade);
    EXPECT_EQ(descricao.size(), 2) << descricao.join('|').toStdString();
    // Joining with one space restores the original exactly, so the break fell between two words
    // and no letter was cut.
    EXPECT_EQ(descricao.join(QLatin1Char(' ')), longa);
    EXPECT_LE(fimDescricao, 10 + 166 + 0.05);
    EXPECT_NEAR(unidade->rect.left(), 10 + 168, 0.05);
    servico = antes;
}

// Calls the function that builds the closing line directly, without window or database, to reach
// balances that the fixture's year does not produce.
TEST_F(RelatorioEstoque, TheClosingLineFollowsTheOmissionRules) {
    struct Caso {
        double qi, qe, qs, qf, vi, ve;
        const char* linha;
    };
    // Balance is qi + qe - qs, the difference takes off qf, and the cost is (vi + ve) / (qi + qe).
    // Second case: 5 + 2 - 1 = 6, 6 - 9 = -3, 70 / 7 = 10,00, so 3 x 10,00 = 30,00 in stock.
    // Third: 1 + 1 - 5 = -3, -3 - 2 = -5, 8 / 2 = 4,00; the 2 counted give 8,00 and the 3 that
    // left beyond what was available give 12,00. In the last, qi + qe is zero and the cost stays
    // 0,00 instead of being divided.
    const Caso casos[] = {
        // The case of the first product.
        {10, 20, 25, 4, 100, 260,
         "Saldo Apurado: 5,00    Diferença no Saldo: 1,00    Custo médio: 12,00    Omissão Saídas: 12,00    "
         "Omis.Entradas, merc. em estoque: 0,00    Omis.Entradas, merc. saiu: 0,00"},
        // Balance 6 below 9 counted, 10,00 each: 3 un in stock without entries.
        {5, 2, 1, 9, 50, 20,
         "Saldo Apurado: 6,00    Diferença no Saldo: -3,00    Custo médio: 10,00    Omissão Saídas: 0,00    "
         "Omis.Entradas, merc. em estoque: 30,00    Omis.Entradas, merc. saiu: 0,00"},
        // Negative balance with stock counted: both entry omissions, 4,00 each.
        {1, 1, 5, 2, 4, 4,
         "Saldo Apurado: -3,00    Diferença no Saldo: -5,00    Custo médio: 4,00    Omissão Saídas: 0,00    "
         "Omis.Entradas, merc. em estoque: 8,00    Omis.Entradas, merc. saiu: 12,00"},
        // Nothing available: no cost, every value 0,00.
        {0, 0, 2, 0, 0, 0,
         "Saldo Apurado: -2,00    Diferença no Saldo: -2,00    Custo médio: 0,00    Omissão Saídas: 0,00    "
         "Omis.Entradas, merc. em estoque: 0,00    Omis.Entradas, merc. saiu: 0,00"},
    };
    // The parts are separated by four spaces here; in the lines read back from the PDF the same
    // text has single ones.
    for (const Caso& c : casos)
        EXPECT_EQ(relatestoque::TextoFechamentoGrupo(c.qi, c.qe, c.qs, c.qf, c.vi, c.ve).toStdString(), c.linha);
}

}  // namespace

namespace {

// Sixty products each with one unit too many at 2,00 (initial 1 at 2,00,
// counted 0): 60 x 2,00 = 120,00 over several pages; every page's footer
// carries the total of the rows printed so far.
TEST(RelatorioEstoquePaginas, FooterTotalsCarryFromPageToPageAndASecondGenerationAgrees) {
    testsupport::TempFolder pasta;
    // The column names come from the report's own code, so the made-up rows and the layout agree
    // on them.
    const relatestoque::ColunasResumo c = relatestoque::ColunasItens();
    // The values below are matched to these names by position: twelve names, twelve values in the
    // same order.
    const QStringList colunas = {c.codigo, "DESCRICAO", "UNIDADE", c.qteIni, c.qteEnt, c.qteDisp, c.qteSai, c.qteSaldo,
                                 c.qteFim, c.qteDif, c.vlrIni, c.vlrEnt};
    std::vector<std::vector<fb::Value>> linhas;
    // A Decimal is an integer and a power of ten: {200, -2} is 200 x 0,01 = 2,00. Each row has 1
    // initial, 0 in, 1 available, 0 out, balance 1, counted 0, difference 1.
    for (int i = 1; i <= 60; ++i)
        linhas.push_back({fb::Value(int64_t(i)), fb::Value(QStringLiteral("PRODUTO %1").arg(i)), fb::Value(QStringLiteral("UN")),
                          fb::Value(int64_t(1)), fb::Value(int64_t(0)), fb::Value(int64_t(1)), fb::Value(int64_t(0)),
                          fb::Value(int64_t(1)), fb::Value(int64_t(0)), fb::Value(int64_t(1)),
                          fb::Value(fb::Decimal{200, -2}), fb::Value(fb::Decimal{0, -2})});
    report::RecordingPreviews gravador(pasta.path());
    report::PreviewsScope escopo(gravador);
    // One layout serves both runs, so a total kept inside it from the first would spoil the
    // second.
    const report::Layout l = relatestoque::LayoutOmissoesSaidas(c, QStringLiteral("TITULO"), QStringLiteral("0"));
    for (int vez = 0; vez < 2; ++vez) {
        auto fonte = report::ListSource(colunas, linhas);
        // The rows with their omissions, as the window gives them.
        std::vector<std::vector<fb::Value>> comOmissoes;
        for (const report::Row& r : fonte->rows()) {
            std::vector<fb::Value> v;
            for (const QString& k : colunas) v.push_back(r.value(k));
            // These seven fill OM_APURADO to OM_QTE_SAI, in the order of the names given to the
            // second source. The two pushed after them are OM_VLR_SAI, a decimal of 2,00, and
            // OM_CUSTO_MEDIO.
            for (const char* k : {"1", "0", "0", "0,00", "0", "0,00", "1"}) v.push_back(fb::Value(QString::fromLatin1(k)));
            v.push_back(fb::Value(fb::Decimal{200, -2}));
            v.push_back(fb::Value(QStringLiteral("2")));
            comOmissoes.push_back(std::move(v));
        }
        auto completas = report::ListSource(
            colunas + QStringList{"OM_APURADO", "OM_DECLARADO", "OM_QTE_ENT_EST", "OM_VLR_ENT_EST", "OM_QTE_ENT_SAIU",
                                  "OM_VLR_ENT_SAIU", "OM_QTE_SAI", "OM_VLR_SAI", "OM_CUSTO_MEDIO"},
            std::move(comOmissoes));
        relatorios::Visualiza(l, *completas);
    }
    ASSERT_EQ(gravador.count(), 2);
    const QList<QStringList> paginas = testsupport::PdfPages(gravador.pdfs()[0]);
    // With a single page nothing would be carried over, and the test would prove nothing about the
    // footer.
    ASSERT_GE(paginas.size(), 2);
    EXPECT_EQ(testsupport::PdfPageCount(gravador.pdfs()[0]), paginas.size());
    // Counts on across the pages and is not reset, because the footer carries the total forward in
    // the same way.
    int linhasAte = 0;
    for (const QStringList& p : paginas) {
        // The spaces around the word pick the product rows, where it stands between the code and
        // the number.
        for (const QString& t : p)
            if (t.contains(" PRODUTO ")) ++linhasAte;
        // After n rows the total is n x 200 hundredths: with 25 rows printed so far, 5000 at scale
        // -2, which is 50,00. The whole line must match, so a wrong carry on any page fails there.
        const QString esperado = QStringLiteral("TOTAL/TRANSPORTE ") + relatorios::FormataValorExato(fb::Decimal{linhasAte * 200LL, -2});
        EXPECT_TRUE(p.contains(esperado)) << esperado.toStdString() << "\n" << p.join('\n').toStdString();
    }
    // Confirms that the page breaks neither dropped nor repeated a row in the count, without which
    // the running totals could agree by mistake.
    EXPECT_EQ(linhasAte, 60);
    EXPECT_TRUE(paginas.last().contains("TOTAL/TRANSPORTE 120,00"));
    EXPECT_EQ(testsupport::PdfPages(gravador.pdfs()[1]), paginas);
}

}  // namespace
