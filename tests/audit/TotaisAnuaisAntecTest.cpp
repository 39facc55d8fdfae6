// The workbench's annual anticipation totals on a hand-made audit database:
// eight years of partial-anticipation items and seven of total-anticipation
// items (none in 2019), one note per year and kind from SP. Each amount is
// placed beside its own year, every year has its row, the sums come from the
// amounts, and the saved text matches a file written by hand.
//
// Partial: one item at 18 %, no MVA, no credit -> 0.18 x value.
// Total: one item at 17 % with MVA 50 %, no credit -> 0.255 x value.
//   year   partial item -> due    total item -> due    year total
//   2017   1000     180.00        1000     255.00       435.00
//   2018    500      90.00         200      51.00       141.00
//   2019    250      45.00          -          -         45.00
//   2020   1234.50  222.21         400     102.00       324.21
//   2021    100      18.00        2000     510.00       528.00
//   2022   2000     360.00         100      25.50       385.50
//   2023     50       9.00          40      10.20        19.20
//   2024  10000    1800.00        4000    1020.00      2820.00
//   sums          2724.21                 1973.70      4697.91

#include "BancadaTeste.h"

#include "common/Rotinasgerais.h"
#include "audit/TFrAuditoriasRelatAntec.h"
#include "ui/DBGrid.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

using bancadateste::Bancada;
using Relat = TFrAuditorias::RelatoriosAntec;

// Literals with accents, such as "ANTECIPAÇÕES", have to be read as UTF-8; read as Latin-1, each
// accented letter would become two characters.
QString U(const char* s) { return QString::fromUtf8(s); }

// Fixture with the supplier, the MVA row and the two taxation rows in place but no notes. A test
// that needs amounts calls Dados() itself, which lets another test open the page with nothing to
// sum.
class TotaisAnuais : public Bancada {
protected:
    void SetUp() override {
        Bancada::SetUp();
        // A fatal failure in the base SetUp only leaves that function, so without this check the
        // next line could use a window that was not built.
        if (HasFatalFailure()) return;
        r = w->RelatAntec;
        // The period covers the same eight years that Dados() fills; the two lists have to change
        // together.
        servico.AtribuiPeriodoAnos(QStringLiteral("2017, 2018, 2019, 2020, 2021, 2022, 2023, 2024"));
        Receitas(QStringLiteral("1145,2183,1187"), QStringLiteral("2175"));
        // Code 10 is the REMETENTE that Item() gives to each note, so this row is what makes the
        // notes come from SP.
        Sql(U("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME, CNPJ, END_UF) VALUES (10, 1, 'FORN SP', 1, 'SP')"));
        Sql(U("INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (502, 1, 'RACOES', 50)"));
        // Taxation row 1 has no COD_MVA and yields the partial kind: 1000 x 0.18 = 180.
        Sql(U("INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, RED_BC, ALIQUOTA) VALUES (1, 1, 0, 18)"));
        // Taxation row 2 points to MVA row 502 and yields the total kind: 1000 x 1.50 x 0.17 =
        // 255.
        Sql(U("INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, RED_BC, ALIQUOTA, COD_MVA) VALUES (2, 1, 0, 17, 502)"));
    }
    void Dados() {
        // Amounts are kept as text and go into the SQL as written, so 1234.50 never passes through
        // a binary floating-point number.
        const struct {
            int ano;
            const char* parcial;
            const char* total;
        } anos[] = {{2017, "1000", "1000"}, {2018, "500", "200"},   {2019, "250", nullptr}, {2020, "1234.50", "400"},
                    {2021, "100", "2000"},  {2022, "2000", "100"}, {2023, "50", "40"},    {2024, "10000", "4000"}};
        // One counter runs through both kinds, so the 15 notes get distinct codes from 1 to 15.
        int codigo = 0;
        for (const auto& a : anos) {
            Item(++codigo, a.ano, 1, a.parcial);
            // For 2019 no note is inserted at all, which is different from a note of value zero:
            // the grid cell must stay empty.
            if (a.total) Item(++codigo, a.ano, 2, a.total);
        }
    }
    // One note of 10 March of the year with one item of the taxation row.
    void Item(int codigo, int ano, int tributacao, const char* valor) {
        Sql(QStringLiteral("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, DATAEMISSAO, DATAENT_CONFIRM) "
                           "VALUES (%1, 101, 10, '%2-03-10', '%2-03-10')")
                .arg(codigo)
                .arg(ano));
        // %1 stands twice, so the item takes the code of its note for both CODIGO and CODIGONOTA;
        // this works because each note has exactly one item.
        Sql(QStringLiteral("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, CODPRODSERV, EMIT_CNPJ_CPF, COD_PROD_TRIB, "
                           "VALORPRODUTO) VALUES (%1, %1, 1, 1, %2, %3)")
                .arg(codigo)
                .arg(tributacao)
                .arg(QLatin1String(valor)));
    }
    // Gives each grid row as one string with cells joined by '|', header and totals rows included.
    // A cell without an item reads as empty text, so 2019 comes out as "2019|45||45,00".
    QStringList Grade() const {
        QStringList linhas;
        for (int i = 0; i < r->StringGrid5->rowCount(); ++i) {
            QStringList c;
            for (int j = 0; j < r->StringGrid5->columnCount(); ++j) {
                const QTableWidgetItem* it = r->StringGrid5->item(i, j);
                c << (it ? it->text() : QString());
            }
            linhas << c.join('|');
        }
        return linhas;
    }
    // The ASSERT macros need a function returning void, so a failed open is only recorded here;
    // the empty result then fails the comparison in the caller as well.
    QByteArray Gabarito() const {
        QFile f(testsupport::fixturePath(QStringLiteral("audit/totais_anuais.txt")));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    // Points into the window w and is set anew in each SetUp; the fixture does not own it.
    Relat* r = nullptr;
};

TEST_F(TotaisAnuais, EachAmountStandsBesideItsYearAndEveryYearIsSummed) {
    Dados();
    r->MostraTotaisAnuais(3);
    EXPECT_EQ(PaginaAtual(), "TabSheet22");
    EXPECT_EQ(r->PageControlTab22->ActivePage(), r->TabSheet22_3);
    // Yearly amounts appear without padding or thousands separator ("25,5", "1800"), while the row
    // totals and the last row have two decimals and a separator ("2.820,00"). The last row has an
    // empty year cell.
    EXPECT_EQ(Grade(), (QStringList{U("ANO|ANT. PARCIAL|ANT. TOTAL|TOTAL ANTECIPAÇÕES"),
                                    "2017|180|255|435,00",
                                    "2018|90|51|141,00",
                                    "2019|45||45,00",
                                    "2020|222,21|102|324,21",
                                    "2021|18|510|528,00",
                                    "2022|360|25,5|385,50",
                                    "2023|9|10,2|19,20",
                                    "2024|1800|1020|2.820,00",
                                    "|2.724,21|1.973,70|4.697,91"}));
    EXPECT_EQ(r->Memo8->toPlainText().split('\n'),
              (QStringList{"180,00", "90,00", "45,00", "222,21", "18,00", "360,00", "9,00", "1.800,00"}));
    // Seven lines against the eight of Memo8: a year without an amount leaves no blank line. The
    // third line here is 2020, while the third line of Memo8 is 2019, so the two memos cannot be
    // paired by position.
    EXPECT_EQ(r->Memo9->toPlainText().split('\n'),
              (QStringList{"255,00", "51,00", "102,00", "510,00", "25,50", "10,20", "1.020,00"}));
    // Both yearly queries stay bound until "&Retornar".
    EXPECT_EQ(dm.pool().Ocupados(), 2);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();

    // The saved text, byte for byte (cp1252, CR LF), as written by hand.
    const QString arquivo = pasta.file(QStringLiteral("totais.txt"));
    // Two dialogs are scripted in the order they appear: the file name, then No to the offer to
    // view the saved file.
    dialogos.answerSaveFile(arquivo).answerNo();
    r->Button282Click();
    // Opened without the Text flag, so that CR LF reaches the comparison unchanged.
    QFile salvo(arquivo);
    ASSERT_TRUE(salvo.open(QIODevice::ReadOnly));
    EXPECT_EQ(salvo.readAll(), Gabarito());
    ASSERT_FALSE(dialogos.shown().empty());
    EXPECT_EQ(dialogos.shown().back().text, U("dados salvos. Quer vê-lo?"));

    // A cell the user typed over is neither summed nor kept at the next opening.
    r->StringGrid5->item(1, 1)->setText(QStringLiteral("abc"));
    // Had this value been kept, the 2018 row would total 90 + 1000 = 1.090,00 and the total column
    // would sum to 2.922,70 in place of 1.973,70.
    r->StringGrid5->item(2, 2)->setText(QStringLiteral("1000"));
    r->MostraTotaisAnuais(3);
    EXPECT_EQ(Grade().value(1), "2017|180|255|435,00");
    EXPECT_EQ(Grade().value(9), "|2.724,21|1.973,70|4.697,91");
    // Opening the page again without returning must replace the two bound queries, not add two
    // more.
    EXPECT_EQ(dm.pool().Ocupados(), 2);

    r->BitBtn142Click();
    EXPECT_EQ(r->PageControlTab22->ActivePage(), r->TabSheet22_2);
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(TotaisAnuais, WithoutAnticipationRowsOnlyTheZeroTotalsShow) {
    r->MostraTotaisAnuais(1);
    EXPECT_EQ(Grade(), (QStringList{U("ANO|ANT. PARCIAL|ANT. TOTAL|TOTAL ANTECIPAÇÕES"), "|0,00|0,00|0,00"}));
    const QStringList texto = r->Memo10->toPlainText().split('\n');
    // The first seven lines of the text are skipped; what is checked is that the totals block
    // follows them directly, with no year lines between.
    EXPECT_EQ(texto.mid(7), (QStringList{"TOTAIS:", "", "", "", U("TOTAIS POR TIPO DE ANTECIPAÇÃO:"), "",
                                         "Tot.:\t0,00\t0,00\t0,00"}));
    // A cancelled save writes nothing and asks nothing.
    dialogos.answerSaveFile(QString());
    r->Button282Click();
    // The save dialog being the last one shown proves that no question to view the file came after
    // it.
    EXPECT_EQ(dialogos.shown().back().kind, ui::ScriptedDialogs::Kind::SaveFile);
}

TEST_F(TotaisAnuais, ReturnGoesBackToWhereThePageWasOpenedFrom) {
    struct C {
        const char* abre;  // the handler, button or menu entry
        const char* pagina;
        const char* subpagina;
    };
    // The menu entry leads back to a page where no subpage is compared, hence the null; both
    // buttons lead back to TabSheet22 and differ only in the subpage.
    const C casos[] = {{"TotaisAnuais1Click", "TabSheet6", nullptr},
                       {"Button276", "TabSheet22", "TabSheet22_1"},
                       {"Button283", "TabSheet22", "TabSheet22_2"}};
    for (const C& c : casos) {
        SCOPED_TRACE(c.abre);
        if (QByteArray(c.abre).startsWith("Button")) {
            // Looked up by object name and clicked, so the connection between button and handler
            // is tested too, not just the handler.
            auto* b = w->findChild<QPushButton*>(QString::fromLatin1(c.abre));
            ASSERT_TRUE(b);
            b->click();
        } else {
            ASSERT_TRUE(w->ExecutaHandler(QString::fromLatin1(c.abre)));
        }
        EXPECT_EQ(r->PageControlTab22->ActivePage(), r->TabSheet22_3);
        EXPECT_EQ(dm.pool().Ocupados(), 2);
        w->findChild<QPushButton*>(QStringLiteral("BitBtn142"))->click();
        EXPECT_EQ(PaginaAtual(), c.pagina);
        if (c.subpagina) EXPECT_EQ(r->PageControlTab22->ActivePage()->objectName(), c.subpagina);
        // The pool has to be empty before the next pass, or its count of 2 would not show that the
        // new opening took both places.
        EXPECT_EQ(dm.pool().Ocupados(), 0);
    }
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
    // Forces an origin that none of the openers leaves. The handler is then called directly rather
    // than by a click, because an exception should not travel through Qt's signal delivery.
    r->OrigemTotaisAnuais = 7;
    try {
        r->BitBtn142Click();
        FAIL() << "origin 7 accepted";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), "ERRO ROTINA TFrAuditorias::BitBtn142Click: quem chamou?");
    }
}

// Needs no window or database: JuntaPorAno works on two plain lists, given here in ascending year
// order.
TEST(TotaisAnuaisPorAno, TheTwoQueriesAreMatchedByYearInAscendingOrder) {
    using V = std::vector<std::pair<QString, fb::Decimal>>;
    auto d = [](int64_t centavos) { return fb::Decimal{centavos, -2}; };
    struct C {
        const char* caso;
        V parciais, totais;
        QStringList esperado;  // year|partial cents|total cents, "-" for none
    };
    // The first two cases have a year missing from one side, at the start of the list. In the
    // rounding case a half cent goes away from zero: 12.345 gives 1235 cents, and -0.0050, which
    // is -0.5 cent, gives -1.
    const C casos[] = {
        {"a year only in the total query", {{"2020", d(100)}}, {{"2019", d(5)}, {"2020", d(7)}},
         {"2019|-|5", "2020|100|7"}},
        {"a year only in the partial query", {{"2018", d(1)}, {"2021", d(2)}}, {{"2021", d(3)}},
         {"2018|1|-", "2021|2|3"}},
        {"more than six years", {{"2011", d(1)}, {"2012", d(1)}, {"2013", d(1)}, {"2014", d(1)}, {"2015", d(1)},
                                 {"2016", d(1)}, {"2017", d(1)}},
         {},
         {"2011|1|-", "2012|1|-", "2013|1|-", "2014|1|-", "2015|1|-", "2016|1|-", "2017|1|-"}},
        {"a half cent and an amount of four decimals", {{"2020", fb::Decimal{12345, -3}}}, {{"2020", fb::Decimal{-50, -4}}},
         {"2020|1235|-1"}},
        {"nothing", {}, {}, {}},
    };
    for (const C& c : casos) {
        SCOPED_TRACE(c.caso);
        QStringList lidos;
        // A missing side is tested before it is read and printed as "-", so a year without an
        // amount cannot pass for a year with zero.
        for (const Relat::TotalAno& t : Relat::JuntaPorAno(c.parciais, c.totais))
            lidos << t.ano + '|' + (t.parcial ? QString::number(t.parcial->rescaled(-2).value) : "-") + '|' +
                         (t.total ? QString::number(t.total->rescaled(-2).value) : "-");
        EXPECT_EQ(lidos, c.esperado);
    }
}

}  // namespace
