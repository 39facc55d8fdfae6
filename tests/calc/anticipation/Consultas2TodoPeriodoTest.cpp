// The whole-period summaries of the second query window: the partial summary
// of every year after the confirmed options, walked by the summary list
// (sheet, text lines, yearly subtotals, display list), the total summary of
// the period's years, and prints that happen only after confirmed options.

#include "ResAntecParcialTeste.h"
#include "ResAntecTotalTeste.h"

#include "calc/anticipation/TFrConsultas2.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"

#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include <functional>
#include <memory>

namespace {

// Runs the whole-period summary entries with the options question and the printouts replaced by
// functions that answer or record. The fixture is a template over the database fixture, so the
// partial and the total summary share the same wiring on different data. A test scripts its steps
// with Mostrando, calls the entry, and then reads what was gathered in perguntas, impressos and
// the dialog record. The flag confirma is read each time the question is asked, so a test can
// confirm the entry and still cancel a later print.
template <class Banco>
class TodoPeriodo : public Banco {
protected:
    void SetUp() override {
        Banco::SetUp();
        anteriorDm = dmarquivos;
        // The query module is put in place before the window is built. The this-> is required
        // because dm comes from a base that depends on the template parameter.
        dmarquivos = &this->dm;
        janela = std::make_unique<TFrConsultas2>();
        const auto responde = [this] {
            ++perguntas;
            TBaseOpcRelAnt o;
            o.Confirmado = confirma;
            o.CompensaPagtos = 1;
            // What the window fills itself must not come from here.
            o.Inscricao = QStringLiteral("999");
            // A single year is answered on purpose: the partial test still expects rows from 2022
            // to 2024, which shows that the entry does not limit itself to this value.
            o.Ano = QStringLiteral("2024");
            return o;
        };
        janela->PedeOpcoesParcial = responde;
        janela->PedeOpcoesTotal = responde;
        // Records a print as kind, row count and payment option. "parcial 8 1" is the partial
        // summary with 8 rows and the CompensaPagtos of 1 that the answer above gave.
        janela->ImprimeResumoAnual = [this](fb::Query* dados, TBaseOpcRelAnt o, bool parcial) {
            impressos << QStringLiteral("%1 %2 %3").arg(parcial ? "parcial" : "total").arg(dados->RecordCount())
                             .arg(o.CompensaPagtos);
        };
        janela->ImprimeListaResumoParcial = [this](const TListaResAntParc& l) {
            impressos << QStringLiteral("lista %1").arg(l.QuantidadeListaTotais());
        };
    }
    void TearDown() override {
        // The window goes first, while the query module and the database it works on still exist.
        // The order is the reverse of SetUp.
        janela.reset();
        dmarquivos = anteriorDm;
        Banco::TearDown();
    }
    // The steps are kept and run later, when the entry shows the window. They usually capture the
    // test's locals by reference, so the entry must be called while those are still alive.
    void Mostrando(std::function<void()> acao) {
        janela->MostraModal = [this, acao] {
            acao();
            return janela->result();
        };
    }
    static QStringList Coluna(QTableWidget* g, int coluna) {
        QStringList r;
        // Starts at 1 to pass over the sheet's first row. A cell without an item gives an empty
        // text, so the result always has one entry per remaining row.
        for (int i = 1; i < g->rowCount(); ++i) r << (g->item(i, coluna) ? g->item(i, coluna)->text() : QString());
        return r;
    }
    QStringList Avisos() const {
        QStringList r;
        for (const auto& s : this->dialogos.shown())
            if (s.kind == ui::ScriptedDialogs::Kind::Message) r << s.text;
        return r;
    }

    std::unique_ptr<TFrConsultas2> janela;
    Tdmarquivos* anteriorDm = nullptr;
    bool confirma = true;
    int perguntas = 0;
    QStringList impressos;
};

class TodoPeriodoParcial : public TodoPeriodo<ResumoParcial> {};
class TodoPeriodoTotal : public TodoPeriodo<ResumoTotal> {};

TEST_F(TodoPeriodoParcial, EveryYearIsListedAndTheListWalksTheRowsShown) {
    TFrConsultas2& j = *janela;
    QStringList meses, anos, sheet, textos;
    QWidget* sub = nullptr;
    Mostrando([&] {
        EXPECT_EQ(j.PageControl1->ActivePage(), j.TabSheet(26));
        EXPECT_EQ(j.PageControlTab26->ActivePage(), j.TabSheet26_1);
        meses = Linhas(j.DBGrid52->dataSource(), {"ANO", "MES", "ANT_DEVIDA", "A_RECOLHER_2"});
        // This button fills the sheet and the text lines and moves to the second sub-page, so all
        // three are read after it and before Button86 walks the list.
        j.Button85->click();
        sub = j.PageControlTab26->ActivePage();
        anos = Coluna(j.StringGrid1, 0);
        sheet = Coluna(j.StringGrid1, 2);
        for (int i = 0; i < j.ListBox1->count(); ++i) textos << j.ListBox1->item(i)->text();
        j.Button86->click();
    });
    j.MostraResAntParcTodoPeriodo();
    // The options are asked once, at the entry. Neither of the two buttons may ask again.
    EXPECT_EQ(perguntas, 1);
    // The table of the fixture, form "1", every year of the database.
    EXPECT_EQ(meses, (QStringList{"2022|06|0|0", "2023|12|9|9", "2024|01|180|70", "2024|02|90|22", "2024|03|18|-10,5",
                                  "2024|04|222,21|95,01", "2024|05|18|0", "2024|06|22|22"}));
    EXPECT_EQ(sub, j.TabSheet26_2);
    // Each year's months, then its subtotal.
    EXPECT_EQ(anos, (QStringList{"2022", "2022", "2023", "2023", "2024", "2024", "2024", "2024", "2024", "2024", "2024"}));
    // Eight months and three subtotals: 2 rows for 2022, 2 for 2023 and 7 for 2024.
    EXPECT_EQ(sheet.size(), 11);
    EXPECT_EQ(textos.size(), 8) << "one text line per month row";
    // One box per year subtotal, each with the lines gathered so far: the
    // due of 2024 is 180 + 90 + 18 + 222.21 + 18 + 22 = 550.21.
    EXPECT_EQ(Avisos(), (QStringList{"2022 - 90 - 0\t", "2022 - 90 - 0\t2023 - 90 - 9\t",
                                     "2022 - 90 - 0\t2023 - 90 - 9\t2024 - 90 - 550\t"}));
}

TEST_F(TodoPeriodoParcial, TheDisplayListAddsTheYearsAndTheGrandTotal) {
    TFrConsultas2& j = *janela;
    QStringList anos;
    Mostrando([&] {
        // Builds the display list that the next button prints. Pressing them the other way round
        // would not print these 12 rows.
        j.BitBtn99->click();
        anos = Coluna(j.StringGrid1, 0);
        j.BitBtn98->click();
        j.BitBtn100->click();  // prepares only
    });
    j.MostraResAntParcTodoPeriodo();
    EXPECT_EQ(anos.size(), 12) << "8 months, 3 subtotals, the grand total";
    // The grand total is the last row and carries 9999 in the year column. value() gives an empty
    // text if the list is too short, so the check fails without reading out of range.
    EXPECT_EQ(anos.value(11), QStringLiteral("9999"));
    EXPECT_EQ(impressos, QStringList{"lista 12"});
}

TEST_F(TodoPeriodoParcial, NothingRunsOrPrintsWhenTheOptionsAreCancelled) {
    TFrConsultas2& j = *janela;
    struct Caso {
        const char* caso;
        bool confirmaEntrada;
        bool confirmaImpressao;
        bool listado;
        QStringList impressos;
    };
    // The order of the cases matters. The third relies on the rows loaded by the second: its own
    // entry is cancelled, yet the showing still runs and a confirmed print finds the 8 old rows.
    const Caso casos[] = {
        {"confirmed twice", true, true, true, {"parcial 8 1"}},
        {"the print's options cancelled", true, false, true, {}},
        // The grid keeps what the previous entry listed.
        {"the entry's options cancelled", false, true, true, {"parcial 8 1"}},
    };
    for (const Caso& c : casos) {
        impressos.clear();
        bool listado = false;
        confirma = c.confirmaEntrada;
        Mostrando([&] {
            listado = j.DBGrid52->dataSource() != nullptr;
            // Changed between the two questions: the entry has already been answered, so this
            // value only decides the one asked by the print button.
            confirma = c.confirmaImpressao;
            j.BitBtn101->click();
        });
        j.MostraResAntParcTodoPeriodo();
        EXPECT_EQ(listado, c.listado) << c.caso;
        EXPECT_EQ(impressos, c.impressos) << c.caso;
    }
}

TEST_F(TodoPeriodoParcial, WithoutAConfirmedSummaryTheButtonsSaySo) {
    TFrConsultas2& j = *janela;
    // Unlike the cancelled case above, no entry has been confirmed on this window before, so there
    // are no earlier rows to fall back on.
    confirma = false;
    Mostrando([&] {
        for (QPushButton* b : {j.Button85, j.BitBtn98, j.BitBtn101, j.BitBtn99, j.BitBtn100}) b->click();
    });
    j.MostraResAntParcTodoPeriodo();
    EXPECT_EQ(j.DBGrid52->dataSource(), nullptr);
    // One message for each of the five buttons, so none of them stays silent or warns twice.
    EXPECT_EQ(Avisos().size(), 5);
    for (const QString& a : Avisos()) EXPECT_TRUE(a.contains(QStringLiteral("nenhum resumo aberto"))) << a.toStdString();
    EXPECT_TRUE(impressos.isEmpty());
}

TEST_F(TodoPeriodoTotal, ThePeriodYearsAreListedAndPrintedOnlyAfterConfirmation) {
    TFrConsultas2& j = *janela;
    struct Caso {
        bool confirmaImpressao;
        QStringList impressos;
    };
    // The entry is confirmed in both rounds and only the print's answer differs. The list must
    // therefore hold the same six months each time, including May and June with a value of zero.
    const Caso casos[] = {{true, {"total 6 1"}}, {false, {}}};
    for (const Caso& c : casos) {
        impressos.clear();
        confirma = true;
        QStringList meses;
        Mostrando([&] {
            EXPECT_EQ(j.PageControl1->ActivePage(), j.TabSheet(27));
            meses = Linhas(j.DBGrid53->dataSource(), {"ANO", "MES", "ANTOT_CALCULADA"});
            confirma = c.confirmaImpressao;
            j.BitBtn104->click();
        });
        j.MostraResAntTotalTodoPeriodo();
        // The fixture's months of 2024; December 2023 lies outside the period.
        EXPECT_EQ(meses, (QStringList{"2024|01|255", "2024|02|510", "2024|03|102", "2024|04|255", "2024|05|0",
                                      "2024|06|0"}));
        EXPECT_EQ(impressos, c.impressos);
    }
    EXPECT_EQ(j.Panel79->palette().color(QPalette::Window), QColor(Qt::yellow));
    EXPECT_FALSE(j.Button87->isEnabled());
}

}  // namespace
