// The cash printouts of the audit query window, read back from their PDFs:
// the movement's running balance and its verdict at the end of every month,
// and the summary's balances and omitted revenue. Every dataset is a small
// table of the test's own in the audit database, worked out by hand.

#include "ConsultasAuditoriaTeste.h"

#include "report/Preview.h"

#include <QRegularExpression>

using namespace consultasteste;

namespace {

QString U(const char* t) { return QString::fromUtf8(t); }

}  // namespace

// Sends the printouts to a recorder, so that a test can print a small dataset and read the lines
// back from the PDF.
class ImpressaoCaixa : public ConsultasAuditoria {
protected:
    void SetUp() override {
        ConsultasAuditoria::SetUp();
        if (HasFatalFailure()) return;
        // From here until the scope is reset, the window's previews land in the recorder, where
        // they can be counted and read.
        escopoPreview = std::make_unique<report::PreviewsScope>(previews);
        // The rows are inserted without a column list, so the order of the columns here must match
        // that of the values in Movimento.
        Sql(QStringLiteral("CREATE TABLE T_MOVIMENTO (ID INTEGER, ANO INTEGER, MES INTEGER, DATA DATE, HIST VARCHAR(30), "
                           "RECEBIMENTO NUMERIC(16,2), PAGAMENTO NUMERIC(16,2), ORIG_LANC VARCHAR(5), ORIG_REG INTEGER)"));
        Sql(QStringLiteral("CREATE TABLE T_RESUMO (ANO INTEGER, MES INTEGER, RECEBIMENTOS NUMERIC(16,2), "
                           "TOTENTRADAS NUMERIC(16,2), DIFERENCA NUMERIC(16,2))"));
    }
    void TearDown() override {
        // The dataset works on the company database's connection and transaction, so it must go
        // before the base class closes them.
        dados.reset();
        escopoPreview.reset();
        ConsultasAuditoria::TearDown();
    }
    // Movement rows "date, history, receipt, payment, origin, key" (NULL for
    // an empty value), numbered in the order given.
    fb::Query* Movimento(std::initializer_list<const char*> linhas) {
        int id = 0;
        for (const char* l : linhas) {
            // The separator is a comma with a space, so a history may not contain one, and a row
            // must have its six parts, which are indexed unchecked.
            const QStringList c = QString::fromUtf8(l).split(QStringLiteral(", "));
            const QDate d = QDate::fromString(c[0], QStringLiteral("dd/MM/yyyy"));
            // The first three calls fill %1 to %3 one by one and the last fills the other six
            // together. Receipt, payment and key go in without quotes, so that NULL becomes a real
            // null and not a text.
            Sql(QStringLiteral("INSERT INTO T_MOVIMENTO VALUES (%1, %2, %3, '%4', '%5', %6, %7, '%8', %9)")
                    .arg(++id)
                    .arg(d.year())
                    .arg(d.month())
                    .arg(d.toString(QStringLiteral("yyyy-MM-dd")), c[1], c[2], c[3], c[4], c[5]));
        }
        // Ordered by the number given above, so the report meets the rows as the test wrote them,
        // whatever their dates.
        return Abre(QStringLiteral("SELECT * FROM T_MOVIMENTO ORDER BY ID"));
    }
    // The fixture owns the dataset and keeps one at a time: a new call destroys the one before,
    // and a pointer returned earlier must no longer be used.
    fb::Query* Abre(const QString& sql) {
        dados = std::make_unique<fb::Query>(emp->db, &emp->tr);
        dados->setSql(sql);
        dados->Open();
        return dados.get();
    }
    // The lines of the last printout, every page, without the page footers.
    QStringList Linhas() {
        QStringList r;
        // Without a printout the list is empty, so a comparison fails plainly instead of last()
        // being called on an empty list.
        if (previews.count() == 0) return r;
        for (const QStringList& p : testsupport::PdfPages(previews.pdfs().last()))
            for (const QString& l : p)
                if (!l.startsWith(U("Página "))) r << l;
        return r;
    }
    // The lines after the column headings.
    QStringList Corpo() {
        const QStringList l = Linhas();
        // The expression has to match the whole line, so a row starting with a date or a year is
        // not taken for the heading. If no heading is found, all the lines are returned and the
        // difference shows up in the test.
        const int i = l.indexOf(QRegularExpression(QStringLiteral("(DATA|ANO) .*")));
        return i < 0 ? l : l.mid(i + 1);
    }

    // Declared before the scope that refers to it, so it is destroyed after it.
    report::RecordingPreviews previews{pasta.path()};
    std::unique_ptr<report::PreviewsScope> escopoPreview;
    std::unique_ptr<fb::Query> dados;
};

TEST_F(ImpressaoCaixa, TheMovementCarriesAPositiveBalanceAndRestartsAfterAnOmission) {
    // A month that closes at zero or below is an omission and the next starts from zero; a month
    // that closes above zero hands its balance on.
    janela->ImprimeCaixa(Movimento({
        "05/03/2013, VENDA A VISTA, 100.00, NULL, NFS, 11",
        "10/03/2013, COMPRA, NULL, 150.00, NFE, 21",
        "02/04/2013, VENDA, 30.00, NULL, NFS, 12",
        "20/04/2013, COMPRA, NULL, 10.00, NFE, 22",
        "03/05/2013, VENDA, 80.00, NULL, ECF, 31",
        "30/05/2013, COMPRA, NULL, 100.00, NFE, 23",
    }));
    ASSERT_EQ(previews.count(), 1);
    EXPECT_FALSE(testsupport::RenderFirstPage(previews.pdfs().last(), QStringLiteral("consultas_movimento_caixa")).isEmpty());
    // March ends at 100 - 150 = -50; April starts from zero and carries 20
    // into May, which ends at 20 + 80 - 100 = 0: an omission too.
    EXPECT_EQ(Corpo(), (QStringList{
                           "05/03/2013 VENDA A VISTA 100,00 100,00 NFS 11",
                           "10/03/2013 COMPRA 150,00 -50,00 NFE 21",
                           "TOTAIS DO MES 100,00 150,00",
                           U("Omissão de saídas detectado por SALDO CREDOR DE CAIXA neste mes: -50,00"),
                           "02/04/2013 VENDA 30,00 30,00 NFS 12",
                           "20/04/2013 COMPRA 10,00 20,00 NFE 22",
                           "TOTAIS DO MES 30,00 10,00",
                           "Saldo transportado para o mes seguinte: 20,00",
                           "03/05/2013 VENDA 80,00 100,00 ECF 31",
                           "30/05/2013 COMPRA 100,00 0,00 NFE 23",
                           "TOTAIS DO MES 80,00 100,00",
                           U("Omissão de saídas detectado por SALDO CREDOR DE CAIXA neste mes: 0,00"),
                       }));
    // Each amount stands under its own heading (all of them right-aligned):
    // the March payment, and the balance after it.
    const auto direita = [this](const QString& texto) {
        // Takes the first item with this text on the first page. "150,00" appears again in the
        // month's totals, but the payment row comes before them.
        for (const report::Item& i : previews.last().pages.at(0).items)
            if (i.kind == report::Item::Kind::Text && i.text == texto) return i.rect.right();
        return -1.0;
    };
    EXPECT_NEAR(direita(QStringLiteral("150,00")), direita(QStringLiteral("PAGAMENTO")), 0.01);
    EXPECT_NEAR(direita(QStringLiteral("-50,00")), direita(QStringLiteral("SALDO")), 0.01);
    // The headings must lie well apart; otherwise the two checks above could hold with the columns
    // on top of each other.
    EXPECT_LT(direita(QStringLiteral("RECEBIMENTO")), direita(QStringLiteral("PAGAMENTO")) - 10);
    // The page header: the state, the company and the title, then the
    // column headings.
    EXPECT_EQ(Linhas().mid(0, 6), (QStringList{"GOVERNO DO ESTADO", "SECRETARIA DE ESTADO DA FAZENDA",
                                               "ALFA COMERCIO LTDA",
                                               U("CNPJ: 11.222.333/0001-81 Inscrição Estadual: 290000001"),
                                               "MOVIMENTO APURADO DO CAIXA",
                                               U("DATA HISTÓRICO RECEBIMENTO PAGAMENTO SALDO ORIG. lanc/reg")}));
}

TEST_F(ImpressaoCaixa, JanuaryOfTwoYearsWithNoRowBetweenAreTwoMonths) {
    // Both rows are of month 1, so a break on the month alone would put them under one total. The
    // balance crosses the year: 200 - 50 = 150.
    janela->ImprimeCaixa(Movimento({
        "15/01/2013, VENDA, 200.00, NULL, NFS, 1",
        "20/01/2014, COMPRA, NULL, 50.00, NFE, 2",
    }));
    EXPECT_EQ(Corpo(), (QStringList{
                           "15/01/2013 VENDA 200,00 200,00 NFS 1",
                           "TOTAIS DO MES 200,00 0,00",
                           "Saldo transportado para o mes seguinte: 200,00",
                           "20/01/2014 COMPRA 50,00 150,00 NFE 2",
                           "TOTAIS DO MES 0,00 50,00",
                           "Saldo transportado para o mes seguinte: 150,00",
                       }));
}

TEST_F(ImpressaoCaixa, TheSummaryCarriesTheYearBalanceAndAddsUpTheOmittedRevenue) {
    // Differences +500, -800 and +200.
    for (const char* l : {"2013, 1, 1500.00, 1000.00, 500.00", "2013, 2, 200.00, 1000.00, -800.00",
                          "2013, 3, 700.00, 500.00, 200.00"})
        Sql(QStringLiteral("INSERT INTO T_RESUMO VALUES (%1)").arg(QLatin1String(l)));
    // The balance of the second month is 500 - 800 = -300, so 300 is omitted, not the 800 of the
    // month alone. The third month then starts again from 0 and ends at 200.
    janela->ImprimeTotaisMensaisNotas(Abre(QStringLiteral("SELECT * FROM T_RESUMO ORDER BY ANO, MES")));
    ASSERT_EQ(previews.count(), 1);
    EXPECT_FALSE(testsupport::RenderFirstPage(previews.pdfs().last(), QStringLiteral("consultas_resumo_caixa")).isEmpty());
    // Four lines of state, department, company and registration come before the title. value()
    // gives an empty text when a line is missing, where an index would be out of range.
    EXPECT_EQ(Linhas().value(4), U("RESUMO APURAÇÃO SALDO DO CAIXA"));
    EXPECT_EQ(Linhas().value(5), U("ANO MES SALDO ANTERIOR RECEBIMENTO PAGAMENTO SALDO MES SALDO ANO"));
    EXPECT_EQ(Corpo(), (QStringList{
                           "2013 1 0,00 1.500,00 1.000,00 500,00 500,00",
                           "2013 2 500,00 200,00 1.000,00 -800,00 -300,00",
                           "2013 3 0,00 700,00 500,00 200,00 200,00",
                           "Total das RECEITAS OMITIDAS com base nos saldos credores mensais do CAIXA: 300,00",
                       }));
}

TEST_F(ImpressaoCaixa, PrintingAgainGivesTheSameTotalsAndAnEmptyDatasetPrintsOnlyTheHeaders) {
    // Prints twice from the same open dataset, which the first printout leaves at its end, so the
    // report has to go back to the first row by itself.
    const auto duas = [this](const std::function<void()>& imprime) {
        imprime();
        const QStringList primeira = Linhas();
        imprime();
        EXPECT_EQ(Linhas(), primeira);
        return primeira;
    };
    Sql(QStringLiteral("INSERT INTO T_RESUMO VALUES (2013, 1, 100.00, 250.00, -150.00)"));
    fb::Query* resumo = Abre(QStringLiteral("SELECT * FROM T_RESUMO"));
    const QStringList r = duas([&] { janela->ImprimeResumoCaixa(resumo); });
    // Skips the six heading lines: four of identification, the title and the column headings.
    EXPECT_EQ(r.mid(6), (QStringList{
                            "2013 1 0,00 100,00 250,00 -150,00 -150,00",
                            "Total das RECEITAS OMITIDAS com base nos saldos credores mensais do CAIXA: 150,00",
                        }));
    // The window's totals are those of one printout.
    EXPECT_EQ(janela->TotaisImpressao.ReceitaOmitida, (fb::Decimal{15000, -2}));
    fb::Query* movimento = Movimento({"05/03/2013, VENDA, 40.00, NULL, NFS, 1"});
    const QStringList m = duas([&] { janela->ImprimeCaixa(movimento); });
    EXPECT_EQ(m.mid(6), (QStringList{"05/03/2013 VENDA 40,00 40,00 NFS 1", "TOTAIS DO MES 40,00 0,00",
                                     "Saldo transportado para o mes seguinte: 40,00"}));
    // The balance is 40,00 after two printouts; without a fresh start it would be 80,00.
    EXPECT_EQ(janela->TotaisImpressao.Saldo, (fb::Decimal{4000, -2}));

    // No rows: the page header and the column headings only.
    Sql(QStringLiteral("DELETE FROM T_RESUMO"));
    // Abre replaces the dataset, so the report sees the table after the delete and not rows read
    // earlier.
    janela->ImprimeResumoCaixa(Abre(QStringLiteral("SELECT * FROM T_RESUMO")));
    EXPECT_EQ(Linhas().size(), 6);
    EXPECT_EQ(Linhas().value(5), U("ANO MES SALDO ANTERIOR RECEBIMENTO PAGAMENTO SALDO MES SALDO ANO"));
    Sql(QStringLiteral("DELETE FROM T_MOVIMENTO"));
    janela->ImprimeCaixa(Abre(QStringLiteral("SELECT * FROM T_MOVIMENTO")));
    EXPECT_EQ(Linhas().size(), 6);
    EXPECT_EQ(Linhas().value(4), U("MOVIMENTO APURADO DO CAIXA"));
}

TEST_F(ImpressaoCaixa, AValueThatIsNotANumberStopsTheReport) {
    // The amounts are text columns here, because a numeric column would refuse "abc" before the
    // report could meet it.
    Sql(QStringLiteral("CREATE TABLE T_TEXTO (ANO INTEGER, MES INTEGER, DATA DATE, HIST VARCHAR(10), "
                       "RECEBIMENTO VARCHAR(10), PAGAMENTO VARCHAR(10), ORIG_LANC VARCHAR(5), ORIG_REG INTEGER)"));
    // This row must pass: a decimal comma and an empty payment are accepted, and the error
    // expected below names the value of the next row.
    Sql(QStringLiteral("INSERT INTO T_TEXTO VALUES (2013, 3, '2013-03-05', 'VENDA', '12,50', '', 'NFS', 1)"));
    Sql(QStringLiteral("INSERT INTO T_TEXTO VALUES (2013, 3, '2013-03-06', 'VENDA', 'abc', '', 'NFS', 2)"));
    fb::Query* q = Abre(QStringLiteral("SELECT * FROM T_TEXTO ORDER BY DATA"));
    QString erro;
    // If nothing is thrown, erro stays empty and both checks on its text fail.
    try {
        janela->ImprimeCaixa(q);
    } catch (const std::exception& e) {
        erro = QString::fromUtf8(e.what());
    }
    EXPECT_TRUE(erro.contains(QStringLiteral("RECEBIMENTO"))) << erro.toStdString();
    EXPECT_TRUE(erro.contains(QStringLiteral("abc"))) << erro.toStdString();
    // The first row was good, yet no preview may appear: a report that stops halfway shows
    // nothing.
    EXPECT_EQ(previews.count(), 0);
}
