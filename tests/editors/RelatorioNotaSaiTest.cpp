// The printed list of output notes (read back with pdftotext) and its text
// export against a golden file.

#include "EditaNotaSaiTeste.h"

#include "report/Preview.h"

#include <QFile>

namespace {

// Prints the note list through the editor window and checks the text read back from the PDF. Notas
// replaces the stored notes, Imprime opens the list and clicks the print button, the recording
// previews keep the PDF in saida, and LinhasCom picks lines out of the newest one. A print must
// therefore come before LinhasCom. The export test skips these helpers and works on the base
// fixture's own notes.
class RelatorioNotas : public EditaNotaSai {
protected:
    void SetUp() override {
        EditaNotaSai::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so without this check
        // the set-up would go on over a half-built fixture.
        if (HasFatalFailure()) return;
        escopo_ = std::make_unique<report::PreviewsScope>(previews);
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp: the preview scope goes before the window and
        // databases do.
        escopo_.reset();
        EditaNotaSai::TearDown();
    }
    // Notes of establishment 7 to the registered customer: code, emission
    // date, first and last number, total and ICMS (SQL values).
    void Notas(std::initializer_list<std::array<const char*, 6>> notas) {
        // Also removes notes 100 and 101 of the base fixture, so the totals come only from the
        // rows given, and a test can call this repeatedly.
        Sql("DELETE FROM AUD_SAI000_NOTAS");
        // The values go into the statement as written: "NULL" gives a null in the unquoted
        // columns, but the date stands between quotes and must be a real date.
        for (const auto& n : notas)
            Sql(QStringLiteral("INSERT INTO AUD_SAI000_NOTAS (CODIGO, CODIGOESTAB, DATAEMISSAO, DESTINATARIO, NUMEROINI, "
                               "NUMEROFIM, VLRTOTNOTA, TOTICMS) VALUES (%1, 7, '%2', 11222333000181, %3, %4, %5, %6)")
                    .arg(QLatin1String(n[0]), QLatin1String(n[1]), QLatin1String(n[2]), QLatin1String(n[3]),
                         QLatin1String(n[4]), QLatin1String(n[5])));
    }
    // The lines of every page that hold one of the texts.
    QStringList LinhasCom(std::initializer_list<const char*> textos) const {
        QStringList r;
        for (const QStringList& pagina : testsupport::PdfPages(previews.pdfs().last()))
            for (const QString& l : pagina)
                for (const char* t : textos)
                    if (l.contains(QString::fromUtf8(t))) {
                        // Leaving the inner loop here adds a line once even when it holds several
                        // of the texts.
                        r << l;
                        break;
                    }
        return r;
    }
    void Imprime() {
        janela->FormShow();
        janela->AbreListaNotas(0, QString());
        janela->Button24->click();
        // A failure here ends only Imprime; the calling test is marked failed but carries on.
        ASSERT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
    }

    testsupport::TempFolder saida;
    // Must stay after saida, whose path it takes when it is built; members are initialised in the
    // order declared.
    report::RecordingPreviews previews{saida.path()};

private:
    std::unique_ptr<report::PreviewsScope> escopo_;
};

TEST_F(RelatorioNotas, MonthTotalsRestartAndTheYearRunsOnWithinTheYear) {
    // January adds 100 + 50 and 18 + 9. February starts again at 30 while the year goes on to 180,
    // with ICMS still 27. A null last number prints the first alone, "121", instead of "120 a
    // 135".
    Notas({{"1", "2024-01-05", "120", "135", "100", "18"},
           {"2", "2024-01-20", "121", "NULL", "50", "9"},
           // An empty ICMS prints empty and counts nothing.
           {"3", "2024-02-03", "122", "NULL", "30", "NULL"}});
    Imprime();
    ASSERT_EQ(previews.count(), 1);
    EXPECT_EQ(LinhasCom({"Totais do mês:", "TOTAIS DO ANO:", "Transporte"}),
              (QStringList{"Totais do mês: 150,00 27,00", "TOTAIS DO ANO: 150,00 27,00", "Totais do mês: 30,00 0,00",
                           "TOTAIS DO ANO: 180,00 27,00", "Página 1 Totais / Transporte do relatório 180,00 27,00"}));
    EXPECT_EQ(LinhasCom({"CLIENTE UM"}),
              (QStringList{"05/01/2024 CLIENTE UM 11222333000181 QZ 05/01/2024 120 a 135 100,00 18,00",
                           "20/01/2024 CLIENTE UM 11222333000181 QZ 20/01/2024 121 50,00 9,00",
                           "03/02/2024 CLIENTE UM 11222333000181 QZ 03/02/2024 122 30,00"}));
    const QStringList cabecalho = testsupport::PdfPages(previews.pdfs().last()).value(0);
    EXPECT_TRUE(cabecalho.join('\n').contains(QStringLiteral("RELATÓRIO DE NOTAS FISCAIS DE SAÍDAS")));
    // Printing again gives the same totals.
    const QStringList primeira = LinhasCom({"Totais do mês:", "TOTAIS DO ANO:", "Transporte"});
    // The list is not opened again, so sums left over from the first print would show: January
    // would read 300,00 instead of 150,00.
    janela->Button24->click();
    ASSERT_EQ(previews.count(), 2);
    EXPECT_EQ(LinhasCom({"Totais do mês:", "TOTAIS DO ANO:", "Transporte"}), primeira);
}

// In the second case both notes fall in January, so telling months apart by their number alone
// would join them into 30,00. Only the report total runs across the years.
TEST_F(RelatorioNotas, TheYearTotalsRestartAtANewYear) {
    // December then January, and January of one year then January of the
    // next: each year and each month of a year totals on its own.
    const struct {
        const char* nome;
        const char* primeira;
        const char* segunda;
    } casos[] = {{"december to january", "2023-12-15", "2024-01-10"},
                 {"the same month of two years", "2023-01-15", "2024-01-10"}};
    for (const auto& c : casos) {
        Notas({{"1", c.primeira, "10", "NULL", "10", "1"}, {"2", c.segunda, "11", "NULL", "20", "2"}});
        Imprime();
        EXPECT_EQ(LinhasCom({"Totais do mês:", "TOTAIS DO ANO:", "Transporte"}),
                  (QStringList{"Totais do mês: 10,00 1,00", "TOTAIS DO ANO: 10,00 1,00", "Totais do mês: 20,00 2,00",
                               "TOTAIS DO ANO: 20,00 2,00", "Página 1 Totais / Transporte do relatório 30,00 3,00"}))
            << c.nome;
    }
}

TEST_F(RelatorioNotas, TheTextExportWritesTheListAsItIsOrdered) {
    Sql("UPDATE AUD_SAI000_NOTAS SET CODDOCTOFISCAL = 55, CFOP = '5102', NATOP = 'VENDA', CAIXA = 'N', TOTICMS = 36, "
        "VLRFRETENOTA = 12.5, CHAVE_NFE = '35240112345678000195550010000005001000000010' WHERE CODIGO = 100");
    janela->FormShow();
    janela->AbreListaNotas(0, QString());
    const QString arquivo = saida.file(QStringLiteral("NotasDeSaidas.txt"));
    // Both answers are queued before the click because the dialogs come up while it runs: first
    // the file to save to, then a No.
    dialogos.answerSaveFile(arquivo).answerNo();
    janela->Button25->click();
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
    QFile gravado(arquivo), esperado(testsupport::fixturePath(QStringLiteral("notasai/NotasDeSaidas.txt")));
    ASSERT_TRUE(gravado.open(QIODevice::ReadOnly));
    ASSERT_TRUE(esperado.open(QIODevice::ReadOnly));
    // Neither file is opened in text mode, so line ends and encoding must match byte for byte.
    EXPECT_EQ(gravado.readAll(), esperado.readAll());
    // The save box has to be the first dialog of the whole test, so nothing may be shown while the
    // list opens.
    const auto& escolha = dialogos.shown().first();
    EXPECT_EQ(escolha.kind, ui::ScriptedDialogs::Kind::SaveFile);
    EXPECT_TRUE(escolha.folder.endsWith(QStringLiteral("ExportaTxt"))) << escolha.folder.toStdString();
}

}  // namespace
