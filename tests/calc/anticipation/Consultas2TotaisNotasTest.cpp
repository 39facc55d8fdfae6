// The note totals page of the second query window: entry notes against exit
// notes per year, month and day on one date (the confirmed entry date), so
// that each level adds up to the one above, and the notes of one day add up
// to the day's row; the exact totals of each level; back buttons and the
// year's cash lines.
//
// Entry notes (establishment 1), worked by hand:
//   code  DATAENTRADA  confirmed   total   products  ICMS
//   1     02/02/2024   01/02/2024  100,50   90,00    10,00
//   2     -            01/02/2024  200,25  180,00    20,00
//   3     -            15/03/2024  300,00  300,00     0,00
//   4     30/12/2023   02/01/2024   50,00   50,00     0,00
// Exit notes: 400,00 on 01/02/2024 and 100,00 on 15/03/2024.
//   2024: entries 650,75, exits 500,00, difference -150,75
//   January -50,00; February 300,75 against 400,00: +99,25; March -200,00

#include "Consultas2Teste.h"

#include "TestSupport.h"
#include "audit/TFrConsultas.h"
#include "report/Preview.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Follows the note totals from year to month to day to single notes and compares each level's grid
// and labels with the figures worked out above. SetUp adds the notes directly to the audit tables,
// and the tests then drill down by placing a grid on a row and double-clicking it. Each level
// depends on the row chosen in the one before, so the steps of a showing cannot be reordered. The
// other tests cover the way back, a row without a year, and the printouts.
class TotaisNotas : public Consultas2 {
protected:
    void SetUp() override {
        Consultas2::SetUp();
        Remetente(10, "SP");
        // The dates are chosen to tell the two date columns apart. Note 4 was entered in December
        // 2023 but confirmed in January 2024, so grouping by DATAENTRADA would add a row for 2023,
        // and notes 2 and 3 would have no year at all.
        const char* entradas[] = {
            "1, '2024-02-02', '2024-02-01', 100.50, 90, 10", "2, NULL, '2024-02-01', 200.25, 180, 20",
            "3, NULL, '2024-03-15', 300, 300, 0", "4, '2023-12-30', '2024-01-02', 50, 50, 0"};
        for (const char* e : entradas)
            Sql(QStringLiteral("INSERT INTO AUD_ENT000_NOTAS (CODIGO, DATAENTRADA, DATAENT_CONFIRM, VLRTOTNOTA, "
                               "TOTPRODUTOS, TOTICMS) VALUES (%1)")
                    .arg(QLatin1String(e)));
        // Exit notes are dated by DATAEMISSAO. They fall on the same two days as the entries of
        // 01/02 and 15/03, so that those days have both sides to compare.
        Sql("INSERT INTO AUD_SAI000_NOTAS (CODIGO, DATAEMISSAO, VLRTOTNOTA, NUMEROINI) VALUES (1, '2024-02-01', 400, 1)");
        Sql("INSERT INTO AUD_SAI000_NOTAS (CODIGO, DATAEMISSAO, VLRTOTNOTA, NUMEROINI) VALUES (2, '2024-03-15', 100, 2)");
    }
    static QStringList Textos(const std::vector<QLabel*>& l) {
        QStringList r;
        for (QLabel* x : l) r << x->text();
        return r;
    }
};

TEST_F(TotaisNotas, EachLevelAddsUpToTheOneAboveOnTheConfirmedDate) {
    QStringList anos, meses, dias, entradas, saidas;
    QStringList totAno, totMes, totDia, totEntradas, totSaidas, totEcf;
    Mostrando([&] {
        EXPECT_EQ(Ativa(), janela->TabSheet(12));
        EXPECT_EQ(Ativa(janela->PageControlTab12), janela->TabSheet12_1);
        anos = Grade(janela->DBGrid19, {"ANO", "TOTENTRADAS", "TOTSAIDAS", "DIFERENCA"});
        totAno = Textos(janela->TotaisAno);
        // Each double click opens the level below for the current row, so the grid is placed
        // explicitly instead of relying on where it happens to stand.
        Posiciona(janela->DBGrid19, "ANO", QStringLiteral("2024"));
        DuploClique(janela->DBGrid19);
        EXPECT_EQ(Ativa(janela->PageControlTab12), janela->TabSheet12_2);
        meses = Grade(janela->DBGrid22, {"MES", "TOTENTRADAS", "RECEBIMENTOS", "DIFERENCA"});
        totMes = Textos(janela->TotaisMes);
        Posiciona(janela->DBGrid22, "MES", QStringLiteral("2"));
        DuploClique(janela->DBGrid22);
        EXPECT_EQ(Ativa(janela->PageControlTab12), janela->TabSheet12_3);
        dias = Grade(janela->DBGrid23, {"DATA", "TOTENTRADAS", "TOTSAIDAS", "QTE_ENTRADAS", "QTE_SAIDAS"});
        totDia = Textos(janela->TotaisDia);
        Posiciona(janela->DBGrid23, "DATA", QStringLiteral("01/02/2024"));
        DuploClique(janela->DBGrid23);
        EXPECT_EQ(Ativa(janela->PageControlTab12), janela->TabSheet12_4);
        EXPECT_EQ(janela->PageControlTab12_4->ActivePageIndex(), 0);
        entradas = Grade(janela->DBGrid24, {"CODIGO"});
        saidas = Grade(janela->DBGrid25, {"CODIGO"});
        totEntradas = Textos(janela->TotaisEntradasDia);
        totSaidas = Textos(janela->TotaisSaidasDia);
        totEcf = Textos(janela->TotaisEcfDia);
        janela->BitBtn56->click();
    });
    EXPECT_EQ(janela->MostraTotaisNotasAno(), QDialog::Rejected);
    // Sorted because the order of the months is not part of this check. Single-digit months sort
    // correctly as text.
    meses.sort();
    EXPECT_EQ(anos, QStringList{"2024|650,75|500|-150,75"});
    // Entries are 100,50 + 200,25 + 300 + 50 = 650,75, and 500 - 650,75 gives -150,75. The
    // difference is exits less entries.
    EXPECT_EQ(totAno, (QStringList{"650,75", "500,00", "0,00", "-150,75"}));
    EXPECT_EQ(meses, (QStringList{"1|50|0|-50", "2|300,75|400|99,25", "3|300|100|-200"}));
    // The last two labels split the difference by sign: February alone is positive with 99,25,
    // while January and March give -50 - 200 = -250. Together they make the -150,75 of the year.
    EXPECT_EQ(totMes, (QStringList{"650,75", "500,00", "0,00", "-150,75", "99,25", "-250,00"}));
    // Only the chosen month is listed, so 15/03 is absent. Both entry notes of the day are in one
    // row although note 1 has a later DATAENTRADA.
    EXPECT_EQ(dias, QStringList{"01/02/2024|300,75|400|2|1"});
    EXPECT_EQ(totDia, (QStringList{"300,75", "400,00", "0,00", "99,25", "99,25", "0,00"}));
    EXPECT_EQ(entradas, (QStringList{"1", "2"}));
    EXPECT_EQ(saidas, QStringList{"1"});
    // The two notes of the day add up to 300,75 in total, 90 + 180 = 270 in products and 10 + 20 =
    // 30 in ICMS.
    EXPECT_EQ(totEntradas, (QStringList{"300,75", "270,00", "0,00", "30,00", "0,00", "0,00"}));
    EXPECT_EQ(totSaidas.value(0), QStringLiteral("400,00"));
    EXPECT_EQ(totEcf, (QStringList{"0,00", "0,00", "0,00", "0,00", "0,00", "0,00"}));
    EXPECT_TRUE(Mensagens(true).isEmpty()) << Mensagens(true).join('\n').toStdString();
}

TEST_F(TotaisNotas, BackButtonsReleaseTheirGridsAndTheCashLinesFollowTheYear) {
    struct Caso {
        const char* botao;
        int nivel;  // how deep the drill-down goes first: 1 months, 2 days, 3 notes, 4 cash
        std::vector<ui::DBGrid*> liberadas;
        QWidget* destino;
    };
    TFrConsultas2& j = *janela;
    // For each back button: how deep to go, which grids must lose their data source, and which
    // sub-page must come up. Leaving the notes releases three grids at once, and leaving the cash
    // lines returns to the months.
    const Caso casos[] = {
        {"BitBtn57", 1, {j.DBGrid22}, j.TabSheet12_1},
        {"BitBtn58", 2, {j.DBGrid23}, j.TabSheet12_2},
        {"BitBtn59", 3, {j.DBGrid24, j.DBGrid25, j.DBGrid26}, j.TabSheet12_3},
        {"BitBtn60", 4, {j.DBGrid27}, j.TabSheet12_2},
    };
    for (const Caso& c : casos) {
        QStringList caixa;
        Mostrando([&] {
            Posiciona(j.DBGrid19, "ANO", QStringLiteral("2024"));
            DuploClique(j.DBGrid19);
            if (c.nivel == 4) {
                j.Button6->click();
                EXPECT_EQ(Ativa(j.PageControlTab12), j.TabSheet12_5);
                caixa = Grade(j.DBGrid27, {"ANO"});
            }
            // Level 4 is left out because the cash lines open from the months page by Button6,
            // without choosing a month.
            if (c.nivel >= 2 && c.nivel < 4) {
                Posiciona(j.DBGrid22, "MES", QStringLiteral("2"));
                DuploClique(j.DBGrid22);
            }
            // No positioning is needed here, as February has a single day and the grid can only
            // stand on it.
            if (c.nivel == 3) DuploClique(j.DBGrid23);
            // Checks that the grids were filled first. Without it, a grid that never received data
            // would pass as released.
            for (ui::DBGrid* g : c.liberadas) ASSERT_NE(g->dataSource(), nullptr) << c.botao;
            // The button is found by its Qt object name, which must match the table above:
            // findChild gives null for an unknown name.
            j.findChild<QPushButton*>(QLatin1String(c.botao))->click();
            EXPECT_EQ(Ativa(j.PageControlTab12), c.destino) << c.botao;
            for (ui::DBGrid* g : c.liberadas) EXPECT_EQ(g->dataSource(), nullptr) << c.botao;
        });
        j.MostraTotaisNotasAno();
        if (c.nivel == 4) {
            // An empty list would pass the next check, since 0 lines of 2024 would equal 0 lines
            // in all.
            ASSERT_FALSE(caixa.isEmpty());
            EXPECT_EQ(caixa.filter(QStringLiteral("2024")).size(), caixa.size()) << "only lines of 2024";
        }
    }
    EXPECT_TRUE(Mensagens(true).isEmpty()) << Mensagens(true).join('\n').toStdString();
}

TEST_F(TotaisNotas, AYearRowWithoutAYearOpensNoMonths) {
    // Without any date the note falls into a row whose year is empty. It has to be located by its
    // total, 7, because there is no year to look for.
    Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, VLRTOTNOTA) VALUES (9, 7)");
    QStringList anos;
    Mostrando([&] {
        anos = Grade(janela->DBGrid19, {"ANO", "TOTENTRADAS"});
        Posiciona(janela->DBGrid19, "TOTENTRADAS", QStringLiteral("7"));
        DuploClique(janela->DBGrid19);
        // The cash lines need a year just as the months do, so this button must also leave the
        // page and its grid as they were.
        janela->Button6->click();
        EXPECT_EQ(Ativa(janela->PageControlTab12), janela->TabSheet12_1);
        EXPECT_EQ(janela->DBGrid22->dataSource(), nullptr);
        EXPECT_EQ(janela->DBGrid27->dataSource(), nullptr);
    });
    janela->MostraTotaisNotasAno();
    anos.sort();
    // The row without a year sorts last because the separator comes after the digits in character
    // order.
    EXPECT_EQ(anos, (QStringList{"2024|650,75", "|7"}));
    EXPECT_TRUE(Mensagens(true).isEmpty()) << Mensagens(true).join('\n').toStdString();
}

// "IMPRIME" of the months and of the cash book: the first query window's
// summary and movement printouts of the rows their grid shows; the cash
// book's "Exporta TXT" stays without action.
TEST_F(TotaisNotas, TheMonthsAndTheCashBookPrintTheRowsTheirGridsShow) {
    // Locals are destroyed in reverse order: the scope ends first, then the recorder, and the
    // folder holding the PDFs goes last.
    testsupport::TempFolder pasta;
    report::RecordingPreviews previews(pasta.path());
    report::PreviewsScope escopo(previews);
    QStringList meses;
    Mostrando([&] {
        Posiciona(janela->DBGrid19, "ANO", QStringLiteral("2024"));
        DuploClique(janela->DBGrid19);
        meses = Grade(janela->DBGrid22, {"ANO", "MES"});
        // click() does nothing on a disabled button, so this check reports the real cause instead
        // of a missing preview later on.
        ASSERT_TRUE(janela->Butto5->isEnabled());
        janela->Butto5->click();
        janela->Button6->click();
        ASSERT_TRUE(janela->Button14->isEnabled());
        janela->Button14->click();
        EXPECT_FALSE(janela->Button18->isEnabled());
    });
    janela->MostraTotaisNotasAno();
    // Consultas2::TearDown resets janela but not this global window, so the test deletes it
    // itself. Deleting a null pointer would do no harm.
    delete FrConsultas;
    // Must stop the test on a mismatch, because the lines below index both PDFs.
    ASSERT_EQ(previews.count(), 2);
    const QStringList resumo = testsupport::PdfPages(previews.pdfs()[0]).value(0);
    const QStringList caixa = testsupport::PdfPages(previews.pdfs()[1]).value(0);
    EXPECT_TRUE(resumo.contains(QString::fromUtf8("RESUMO APURAÇÃO SALDO DO CAIXA"))) << resumo.join('\n').toStdString();
    EXPECT_TRUE(caixa.contains(QStringLiteral("MOVIMENTO APURADO DO CAIXA"))) << caixa.join('\n').toStdString();
    // One summary line per month of the grid, in the grid's order.
    QStringList linhas;
    // Brings a printed line into the form Grade returns: the first two words, such as "2024 1",
    // become "2024|1". Lines that do not start with the year, such as titles, are passed over.
    for (const QString& l : resumo)
        if (l.startsWith(QStringLiteral("2024 "))) linhas << l.section(QLatin1Char(' '), 0, 1).replace(' ', '|');
    // Fixes the count first, so that two empty lists cannot pass as equal.
    EXPECT_EQ(meses.size(), 3);
    EXPECT_EQ(linhas, meses);
    EXPECT_TRUE(caixa.filter(QStringLiteral("TOTAIS DO MES")).size() >= 1);
    EXPECT_TRUE(Mensagens(true).isEmpty()) << Mensagens(true).join('\n').toStdString();
}

}  // namespace
