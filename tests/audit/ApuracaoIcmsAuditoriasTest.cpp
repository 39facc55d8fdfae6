// The ICMS apportionment tab of the workbench on a prepared audit database
// with two establishments: the nine-row summary of a month (figures worked
// out by hand), the period checks, the previous balance of the current
// establishment only, the postings register (which row a save touches, what
// a bad box stops) and the grids each page gives back when left.

#include "BancadaTeste.h"

#include "common/JanelaSobDemanda.h"
#include "audit/TFrAuditoriasApuracao.h"
#include "registers/TFrCadastros.h"
#include "report/Preview.h"
#include "reports/RelatorioNotasDeixadas.h"
#include "TestSupport.h"
#include "ui/DBGrid.h"
#include "ui/QueryModel.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

using bancadateste::Bancada;

// Fixture for the apportionment pages: its helpers put rows straight into the audit tables by SQL,
// press the window's buttons by object name and read the results back from the grid and the
// labels. Establishment 101 is the current one throughout, and rows given to 102 are there to show
// that they are not counted. The SQL helpers take their values as SQL text, with a decimal point
// and ISO dates, while the boxes and labels use the Brazilian form, so 137.20 goes in and 137,20
// comes out.
class ApuracaoIcmsBancada : public Bancada {
protected:
    // Adds the posting categories the tests use. The letter in DC decides where a posting counts:
    // D goes to the direct debits, C to the direct credits, and 912, marked x, to neither of them
    // but to the reduction row of the summary.
    void SetUp() override {
        Bancada::SetUp();
        // An ASSERT that fails in the base SetUp only leaves that function, so without this check
        // the inserts below would run on a half-prepared fixture.
        if (HasFatalFailure()) return;
        for (const char* c : {"902, 'Outros Débitos', 'D'", "906, 'Outros Créditos', 'C'", "912, 'Dedução', 'x'"})
            Sql(QStringLiteral("INSERT INTO AUD031_APUICMS_CAT (CODIGO, DESCRICAO, DC) VALUES (%1)").arg(QString::fromUtf8(c)));
    }
    TFrAuditorias::ApuracaoIcms* A() { return w->Apuracao; }
    // Finds the button by object name and presses it. QPushButton::click does nothing on a
    // disabled button, so the enabled check turns a press without effect into a failure. A failed
    // ASSERT leaves only this helper, and the calling test goes on.
    void Clica(const QString& nome) {
        auto* b = w->findChild<QPushButton*>(nome);
        ASSERT_TRUE(b) << nome.toStdString();
        ASSERT_TRUE(b->isEnabled()) << nome.toStdString();
        b->click();
    }
    // The name has to be that of an existing line edit, since callers use the pointer at once.
    QLineEdit* Edit(const char* nome) { return w->findChild<QLineEdit*>(QString::fromLatin1(nome)); }
    // An entry note of the establishment confirmed on the date with one item
    // of the admitted credit; an exit note emitted on it with one item of the ICMS.
    void Entrada(int codigo, int estab, const char* data, const char* credito) {
        // The note carries no emission date, only the confirmed one, and that date alone is enough
        // to put its credit in the month: an entry confirmed on 2010-03-10 is credited in March.
        Sql(QStringLiteral("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, DATAENT_CONFIRM) VALUES (%1, %2, '%3')")
                .arg(codigo)
                .arg(estab)
                .arg(QLatin1String(data)));
        // The %1 marker stands twice, so item and note share one code and a note has exactly one
        // item. The credit goes into both the calculated and the admitted column. Value and base
        // stay at 1000 whatever the credit is, so the figures need not agree with a tax rate.
        Sql(QStringLiteral("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, EMIT_CNPJ_CPF, CFOP, "
                           "VALORPRODUTO, CREDICMS_BC, CREDICMS_VLR, VLRCRED_ADMITIDO) VALUES (%1, %1, 0, 0, '1102', "
                           "1000, 1000, %2, %2)")
                .arg(codigo)
                .arg(QLatin1String(credito)));
    }
    // The mirror of Entrada for outputs, placed in its month by the emission date. CFOP 5102 is an
    // output code, so the item shows in the output lines by CFOP; tests that need an item left out
    // of those lines write their own SQL with 1102.
    void Saida(int codigo, int estab, const char* data, const char* icms) {
        Sql(QStringLiteral("INSERT INTO AUD_SAI000_NOTAS (CODIGO, CODIGOESTAB, DATAEMISSAO, NUMEROINI) VALUES (%1, %2, '%3', %1)")
                .arg(codigo)
                .arg(estab)
                .arg(QLatin1String(data)));
        Sql(QStringLiteral("INSERT INTO AUD_SAI001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, CFOP, VALORPRODUTO, BCICMS, "
                           "ICMS, ISENTAS, OUTRAS, ICMSST) VALUES (%1, %1, 0, '5102', 3000, 3000, %2, 0, 0, 0)")
                .arg(codigo)
                .arg(QLatin1String(icms)));
    }
    void Lancamento(int codigo, int estab, int categoria, const char* data, const char* valor) {
        // The last two values go in through one arg call, which replaces %4 and %5 in a single
        // pass, so text brought in by the first cannot be taken for a marker by the second.
        Sql(QStringLiteral("INSERT INTO AUD030_APUICMS (CODIGO, CODESTAB, CODIGOCATEG, DATA, HISTORICO, VALOR) "
                           "VALUES (%1, %2, %3, '%4', 'LANÇADO', %5)")
                .arg(codigo)
                .arg(estab)
                .arg(categoria)
                .arg(QLatin1String(data), QLatin1String(valor)));
    }
    // Chooses the month and year on the menu page (the year by its text).
    void Periodo(int mes, const char* ano) {
        // The page is shown before its boxes are set. The month's index is its number, 3 for
        // March, because index 0 is the unchosen state.
        w->Apuracao->Mostra();
        A()->ComboBox8->setCurrentIndex(mes);
        const int i = A()->ComboBox9->findText(QString::fromLatin1(ano));
        // Greater than zero rules out both -1, the year not being in the list, and 0, the prompt
        // that asks for a year.
        ASSERT_GT(i, 0) << ano;
        A()->ComboBox9->setCurrentIndex(i);
    }
    // Gives the summary as "label = value" lines. Row 0 of the grid is the heading and is skipped,
    // so r[0] is grid row 1, the previous balance, and r[8] is the final balance.
    QStringList Resumo() {
        QStringList r;
        for (int i = 1; i < A()->StringGrid1->rowCount(); ++i)
            r << A()->StringGrid1->item(i, 0)->text() + QStringLiteral(" = ") + A()->StringGrid1->item(i, 1)->text();
        return r;
    }
    QString Pagina17() const {
        return w->findChild<ui::PageControl*>(QStringLiteral("PageControlTab17"))->ActivePage()->objectName();
    }
};

// The balance is previous + credits - debits. First case: 100 + 150 - 500 = -250, and a reduction
// of 100 leaves -150. Second: a reduction of 300 would give +50 and stops at 0, still under the
// debtor label. Third: 1000 + 100 - 400 = 700 is a credit, so the reduction of 500 is not applied.
TEST_F(ApuracaoIcmsBancada, TheSummaryOfAMonthFollowsTheBalanceTheNextPeriodReceives) {
    const struct {
        const char* anterior;
        const char* icms;
        const char* credito;
        const char* reducao;
        const char* s4;
        const char* final;
        const char* texto;
    } casos[] = {
        {"100,00", "500", "150", "100", "-250,00", "-150,00", "Saldo devedor - icms a recolher"},
        // A reduction brings a debtor balance up to zero, no further.
        {"100,00", "500", "150", "300", "-250,00", "0,00", "Saldo devedor - icms a recolher"},
        // A credit balance takes no reduction.
        {"1000,00", "400", "100", "500", "700,00", "700,00", "Saldo credor a ser transferido para o período seguinte"},
    };
    int codigo = 1;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.reducao);
        // Each case starts from empty tables, otherwise the notes of the case before, dated in the
        // same month, would be added to its figures. Items are deleted before the notes they point
        // to.
        Sql(QStringLiteral("DELETE FROM AUD_ENT001_ITENS"));
        Sql(QStringLiteral("DELETE FROM AUD_ENT000_NOTAS"));
        Sql(QStringLiteral("DELETE FROM AUD_SAI001_ITENS"));
        Sql(QStringLiteral("DELETE FROM AUD_SAI000_NOTAS"));
        Sql(QStringLiteral("DELETE FROM AUD030_APUICMS"));
        Entrada(codigo, 101, "2010-03-10", c.credito);
        Saida(codigo, 101, "2010-03-12", c.icms);
        // Dated on the last day of the month, so the reduction also shows that the period includes
        // its closing day.
        Lancamento(codigo, 101, 912, "2010-03-31", c.reducao);
        // The other establishment's month changes nothing.
        Entrada(codigo + 1, 102, "2010-03-10", "9999");
        Saida(codigo + 1, 102, "2010-03-12", "8888");
        Lancamento(codigo + 1, 102, 902, "2010-03-31", "7777");
        // A pass uses two codes, one for each establishment, so the next one starts two further
        // on.
        codigo += 2;
        Periodo(3, "2010");
        // Button 1 of the group takes the previous balance from the text typed in Edit105. Tests
        // that leave the group alone get the balance calculated from the earlier months.
        A()->RadioGroup5->button(1)->click();
        Edit("Edit105")->setText(QString::fromLatin1(c.anterior));
        Clica(QStringLiteral("Button189"));
        ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
        EXPECT_EQ(Pagina17(), QStringLiteral("TabShee17_11"));
        // The balance is typed without a thousands separator and shown with one: 1000,00 becomes
        // 1.000,00. The text 100,00 does not contain 1000 and stays as it is.
        const QString ant = QString::fromLatin1(c.anterior).replace(QStringLiteral("1000"), QStringLiteral("1.000"));
        const QString red = QString::fromLatin1(c.reducao) + QStringLiteral(",00");
        // The reduction row shows the amount posted, not the part used: it reads 300,00 in the
        // second case, where 250,00 are enough, and 500,00 in the third, where none is used. The
        // two subtotals are equal because there is no direct posting in the month.
        EXPECT_EQ(Resumo(),
                  (QStringList{QStringLiteral("Saldo credor transferido de período anterior = ") + ant,
                               QStringLiteral("Débitos por saídas tributadas = ") + QString::fromLatin1(c.icms) +
                                   QStringLiteral(",00"),
                               QStringLiteral("Créditos por admitidos entradas tributadas = ") +
                                   QString::fromLatin1(c.credito) + QStringLiteral(",00"),
                               QStringLiteral("saldo até aqui = ") + QString::fromLatin1(c.s4),
                               QStringLiteral("Débitos lançados diretamente no livro de apuração = 0,00"),
                               QStringLiteral("Céditos lançados diretamente no livro de apuração = 0,00"),
                               QStringLiteral("saldo até aqui = ") + QString::fromLatin1(c.s4),
                               QStringLiteral("REDUÇÃO no saldo devedor = ") + red,
                               QString::fromUtf8(c.texto) + QStringLiteral(" = ") + QString::fromLatin1(c.final)}));
        EXPECT_EQ(A()->TituloPeriodo->text(), QStringLiteral("APURAÇÃO DO ICMS NO MES março/2010"));
        EXPECT_EQ(A()->Label331->text(), QStringLiteral("03/2010"));
        Clica(QStringLiteral("BitBtn92"));
        EXPECT_EQ(Pagina17(), QStringLiteral("TabSheet17_1"));
        // Leaving the page must detach the grids from their queries, as the next pass runs the
        // same month again in the same window.
        for (ui::DBGrid* g : {A()->DBGrid96, A()->DBGrid99, A()->DBGrid98}) EXPECT_FALSE(g->dataSource());
    }
}

// March starts from the 120,00 February leaves: 120 - 50 = 70,00 before the direct postings, then
// 70 - 30 + 10 = 50,00 at the end. Had the other establishment's 5000 been counted, the first row
// would read 5.120,00.
TEST_F(ApuracaoIcmsBancada, DirectPostingsCountBySenseAndTheCalculatedBalanceIgnoresTheOtherEstablishment) {
    // February leaves 120,00 of credit to March; the other establishment's
    // credits never reach this one.
    Entrada(1, 101, "2010-02-10", "120");
    Entrada(2, 102, "2010-02-10", "5000");
    Saida(3, 101, "2010-03-05", "50");
    Lancamento(4, 101, 902, "2010-03-20", "30");
    Lancamento(5, 101, 906, "2010-03-21", "10");
    // The balance choice is left untouched here, so the first row comes from the February notes
    // and not from a typed value.
    Periodo(3, "2010");
    Clica(QStringLiteral("Button189"));
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    const QStringList r = Resumo();
    ASSERT_EQ(r.size(), 9);
    EXPECT_EQ(r[0], QStringLiteral("Saldo credor transferido de período anterior = 120,00"));
    EXPECT_EQ(r[3], QStringLiteral("saldo até aqui = 70,00"));
    EXPECT_EQ(r[4], QStringLiteral("Débitos lançados diretamente no livro de apuração = 30,00"));
    EXPECT_EQ(r[5], QStringLiteral("Céditos lançados diretamente no livro de apuração = 10,00"));
    EXPECT_EQ(r[8], QStringLiteral("Saldo credor a ser transferido para o período seguinte = 50,00"));
    // The output item has 3000 as value and as base and 50 as ICMS, so this total can only be the
    // ICMS.
    EXPECT_EQ(A()->TotaisSaidas[2]->text(), QStringLiteral("50,00"));
}

// Two kinds of refusal are told apart: a period not fully chosen gives a message to the user,
// while a balance that is not a number is reported as an error. In both the menu page stays
// active.
TEST_F(ApuracaoIcmsBancada, AnIncompletePeriodOrABadTypedBalanceQueriesNothing) {
    w->Apuracao->Mostra();
    EXPECT_EQ(A()->ComboBox9->itemText(0), QStringLiteral("SELECIONE O ANO"));
    // Month and year are both unchosen here, and the last message is the one about the month.
    Clica(QStringLiteral("Button189"));
    EXPECT_EQ(dialogos.messages().last(), QStringLiteral("selecione uma das opções \"MES\""));
    A()->ComboBox8->setCurrentIndex(2);
    // The previous balance button makes the same kind of check as the summary button; with the
    // month chosen, it asks for the year.
    Clica(QStringLiteral("Button194"));
    EXPECT_EQ(dialogos.messages().last(), QStringLiteral("selecione uma das opções \"ANO\""));
    EXPECT_EQ(Pagina17(), QStringLiteral("TabSheet17_1"));
    Periodo(3, "2010");
    A()->RadioGroup5->button(1)->click();
    Edit("Edit105")->setText(QStringLiteral("mil"));
    Clica(QStringLiteral("Button189"));
    ASSERT_FALSE(Erros().isEmpty());
    EXPECT_EQ(Pagina17(), QStringLiteral("TabSheet17_1"));
    EXPECT_FALSE(A()->DBGrid96->dataSource());
}

// The save goes by the code loaded into the panel and not by the grid's cursor. The boxes are read
// in the Brazilian form, and one that cannot be read stops the whole save.
TEST_F(ApuracaoIcmsBancada, PostingsAreSavedOnTheRowLoadedIntoThePanelAndABadBoxWritesNothing) {
    Lancamento(901, 101, 902, "2010-03-20", "30");
    Lancamento(902, 101, 906, "2010-03-21", "10");
    w->Apuracao->Mostra();
    Clica(QStringLiteral("Button192"));
    EXPECT_EQ(Pagina17(), QStringLiteral("TabSheet17_9"));
    // An inclusion takes the current establishment.
    Clica(QStringLiteral("Button29"));
    EXPECT_EQ(Edit("Edit133")->text(), QStringLiteral("101"));
    Edit("Edit134")->setText(QStringLiteral("912"));
    Edit("Edit135")->setText(QStringLiteral("15/03/2010"));
    // The apostrophe would end an SQL string early if the text were put into the statement without
    // being escaped, and the stored value must have it unchanged.
    Edit("Edit136")->setText(QStringLiteral("D'ÁGUA"));
    // Dot for thousands and comma for decimals: the box's 1.234,56 is stored as 1234.56.
    Edit("Edit137")->setText(QStringLiteral("1.234,56"));
    dialogos.answerYes();
    Clica(QStringLiteral("BitBtn116"));
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(ValorNoArquivo(QStringLiteral("SELECT HISTORICO || '|' || VALOR || '|' || CODESTAB FROM AUD030_APUICMS "
                                            "WHERE CODIGOCATEG = 912")),
              QStringLiteral("D'ÁGUA|1234.56|101"));
    // Alter the loaded row after clicking another.
    ui::DBGrid* g = A()->DBGrid97;
    fb::Query* q = g->DataSet();
    int linha = 0, i = 0;
    // Row order is not assumed: the row of posting 901 is found by walking the dataset and
    // counting, and that count is then used as the row in the grid's model.
    for (q->First(); !q->Eof(); q->Next(), ++i)
        if (q->FieldByName(QStringLiteral("CODIGO")).AsString() == QLatin1String("901")) linha = i;
    g->setCurrentIndex(g->model()->index(linha, 0));
    Clica(QStringLiteral("Button190"));
    EXPECT_EQ(Edit("Edit132")->text(), QStringLiteral("901"));
    Edit("Edit137")->setText(QStringLiteral("31,00"));
    // Moves the cursor to some other row, 1 if the loaded one is 0 and 0 otherwise. There are
    // three postings by now, so both rows exist. A save that followed the cursor would change the
    // wrong posting.
    g->setCurrentIndex(g->model()->index(linha == 0 ? 1 : 0, 0));
    dialogos.answerYes();
    Clica(QStringLiteral("BitBtn116"));
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(ValorNoArquivo(QStringLiteral("SELECT VALOR FROM AUD030_APUICMS WHERE CODIGO = 901")), QStringLiteral("31"));
    // The value of 902 is checked as well, since a save on the wrong row could leave its mark
    // there.
    EXPECT_EQ(ValorNoArquivo(QStringLiteral("SELECT VALOR FROM AUD030_APUICMS WHERE CODIGO = 902")), QStringLiteral("10"));
    // Bad boxes: named, nothing written, the panel stays.
    const struct {
        const char* categoria;
        const char* data;
        const char* valor;
        // Part of the box's name as the error message spells it. The comparison is case-sensitive,
        // so VAlor has to keep its capital A.
        const char* nomeado;
    } casos[] = {{"", "15/03/2010", "1,00", "Categoria"},
                 {"912", "31/02/2010", "1,00", "Data"},
                 {"912", "15/03/2010", "abc", "VAlor"},
                 {"912", "15/03/2010", "12.50", "VAlor"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nomeado);
        // Earlier reports are dropped so that the error found below belongs to this case and not
        // to the one before.
        relatos.clear();
        Clica(QStringLiteral("Button29"));
        Edit("Edit134")->setText(QString::fromLatin1(c.categoria));
        Edit("Edit135")->setText(QString::fromLatin1(c.data));
        Edit("Edit137")->setText(QString::fromLatin1(c.valor));
        dialogos.answerYes();
        Clica(QStringLiteral("BitBtn116"));
        ASSERT_FALSE(Erros().isEmpty());
        EXPECT_TRUE(Erros().join(' ').contains(QString::fromLatin1(c.nomeado))) << Erros().join(' ').toStdString();
        EXPECT_TRUE(A()->GroupBox71->isVisibleTo(w.get()));
        // Three postings remain: the two put in at the start and the one included above.
        EXPECT_EQ(ValorNoArquivo(QStringLiteral("SELECT COUNT(*) FROM AUD030_APUICMS")), QStringLiteral("3"));
    }
    Clica(QStringLiteral("BitBtn117"));
    Clica(QStringLiteral("BitBtn115"));
    EXPECT_FALSE(g->dataSource());
    EXPECT_EQ(Pagina17(), QStringLiteral("TabSheet17_1"));
}

// "<<<" beside "Código Categoria:": a category double-clicked in the audit
// register window gives its code and description; "&Retornar" changes
// nothing.
TEST_F(ApuracaoIcmsBancada, TheCategoryPickerWritesThePickedCategory) {
    // The fixture's categories are removed, leaving the picker just two to choose from, one of
    // each sense.
    Sql(QStringLiteral("DELETE FROM AUD031_APUICMS_CAT"));
    Sql(QStringLiteral("INSERT INTO AUD031_APUICMS_CAT (CODIGO, DESCRICAO, DC) VALUES (5, 'ESTORNO', 'C')"));
    Sql(QStringLiteral("INSERT INTO AUD031_APUICMS_CAT (CODIGO, DESCRICAO, DC) VALUES (6, 'OUTROS', 'D')"));
    w->Apuracao->Mostra();
    Clica(QStringLiteral("Button192"));
    Clica(QStringLiteral("Button29"));
    // The register window is created on demand and fetched here, before the picker is pressed, so
    // that its modal call can be replaced on the same instance the workbench will use.
    TFrCadastros& cadastros = JanelaSobDemanda(FrCadastros);
    QString pagina;
    // Runs in place of the modal display, so the test can act while the window would be open and
    // then hand back the dialog's result. An ASSERT could not be used inside, because it returns
    // without a value and this lambda returns one.
    cadastros.MostraModal = [&] {
        pagina = cadastros.PaginaVisivel()->parentWidget()->objectName();
        EXPECT_TRUE(cadastros.DBGrid65->DataSet()->Locate(QStringLiteral("CODIGO"), 5));
        // The double click is sent for the grid's current row, which has to be the one Locate has
        // just reached; category 6 would otherwise be a possible pick.
        emit cadastros.DBGrid65->doubleClicked(cadastros.DBGrid65->currentIndex());
        return cadastros.result();
    };
    Clica(QStringLiteral("Button193"));
    EXPECT_EQ(pagina, QStringLiteral("TabSheet10_8"));
    EXPECT_EQ(Edit("Edit134")->text(), QStringLiteral("5"));
    EXPECT_EQ(A()->Label340->text(), QStringLiteral("ESTORNO (C)"));
    cadastros.MostraModal = [&] {
        // The button is looked for inside the register window because the workbench has a
        // BitBtn115 of its own, which Clica would find instead.
        cadastros.findChild<QPushButton*>(QStringLiteral("BitBtn115"))->click();
        return cadastros.result();
    };
    Clica(QStringLiteral("Button193"));
    EXPECT_EQ(Edit("Edit134")->text(), QStringLiteral("5"));
    EXPECT_EQ(A()->Label340->text(), QStringLiteral("ESTORNO (C)"));
    // Returning without a choice also has to detach the picker's grid from its query.
    EXPECT_EQ(cadastros.DBGrid65->dataSource(), nullptr);
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    // The window still holds a callback with references to this test's locals, so it is deleted
    // before they go out of scope.
    delete FrCadastros;
}

// Runs the calculation of the previous balance alone. For March the result is what February
// leaves, the 120,00 of its single entry note.
TEST_F(ApuracaoIcmsBancada, ThePreviousBalanceTestReturnsToTheMenuGivingItsOwnGridBack) {
    Entrada(1, 101, "2010-02-10", "120");
    Periodo(3, "2010");
    Clica(QStringLiteral("Button194"));
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(Pagina17(), QStringLiteral("TabSheet17_8"));
    // The month has no leading zero here, unlike the 03/2010 of the summary page.
    EXPECT_EQ(A()->Label342->text(), QStringLiteral("Período 3/2010"));
    EXPECT_EQ(A()->Label343->text(), QStringLiteral("120,00"));
    Clica(QStringLiteral("BitBtn118"));
    EXPECT_EQ(Pagina17(), QStringLiteral("TabSheet17_1"));
    EXPECT_FALSE(A()->DBGrid100->dataSource());
    // An empty test grid exports nothing and asks nothing.
    const int antes = dialogos.shown().size();
    Clica(QStringLiteral("BitBtn122"));
    EXPECT_EQ(dialogos.shown().size(), antes);
}

TEST_F(ApuracaoIcmsBancada, TheTotalsDrillDownToTheItemsOfOneCfopAndEachLevelGivesItsGridsBack) {
    Entrada(1, 101, "2010-03-10", "120");
    Saida(2, 101, "2010-03-12", "50");
    w->Apuracao->Mostra();
    Clica(QStringLiteral("Button168"));
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(Pagina17(), QStringLiteral("TabSheet17_3"));
    // Puts the cursor on the first row and sends the signal directly, with no mouse event. The
    // grid must have at least one row.
    auto duplo = [](ui::DBGrid* g) {
        g->setCurrentIndex(g->model()->index(0, 0));
        emit g->doubleClicked(g->currentIndex());
    };
    duplo(A()->DBGrid86);
    EXPECT_EQ(Pagina17(), QStringLiteral("TabSheet17_4"));
    duplo(A()->DBGrid87);
    EXPECT_EQ(Pagina17(), QStringLiteral("TabSheet17_5"));
    // This step goes down from the second grid of the page, the other steps from the first, so the
    // way to the next level is tried from a grid of each kind.
    duplo(A()->DBGrid88x);
    EXPECT_EQ(Pagina17(), QStringLiteral("TabSheet17_6"));
    duplo(A()->DBGrid89);
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(Pagina17(), QStringLiteral("TabSheet17_7"));
    EXPECT_EQ(A()->DBGrid90->DataSet()->RecordCount(), 1);
    EXPECT_EQ(A()->DBGrid90x->DataSet()->RecordCount(), 1);
    // The levels are left from the innermost to the outermost, one button for each page, which is
    // the way back through 17_7, 17_6, 17_5, 17_4 and 17_3 to the menu.
    for (const char* b : {"BitBtn99", "BitBtn98", "BitBtn97", "BitBtn96", "BitBtn95"}) Clica(QString::fromLatin1(b));
    EXPECT_EQ(Pagina17(), QStringLiteral("TabSheet17_1"));
    for (ui::DBGrid* g : {A()->DBGrid86, A()->DBGrid86x, A()->DBGrid87, A()->DBGrid87x, A()->DBGrid88, A()->DBGrid88x,
                          A()->DBGrid89, A()->DBGrid89x, A()->DBGrid90, A()->DBGrid90x})
        EXPECT_FALSE(g->dataSource()) << g->objectName().toStdString();
}

}  // namespace

namespace {

// The month's figures of the exercise 2010 cannot credit two notes of
// establishment 101: one from AC, which the routes do not reach (no
// confirmed entry date), credit 45,00, and one emitted on 30/12 that
// entered on 02/01/2011, credit 20,00. The period page says so and opens
// their list; the month's credits stay as they were.
TEST_F(ApuracaoIcmsBancada, ThePeriodPageNamesTheEntryNotesNoMonthOfTheExerciseCredits) {
    report::RecordingPreviews gravador(pasta.path());
    // Declared after the recorder it points to, so it is destroyed first and the recorder lives as
    // long as it is in use.
    report::PreviewsScope escopo(gravador);
    Entrada(1, 101, "2010-03-10", "150");
    Sql("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, NOME, CNPJ, INSCRICAO, END_UF, END_MUNICIPIO) "
        "VALUES (1, 'ACREANA LTDA', '11222333000144', '1', 'AC', 'RIO BRANCO')");
    // Code, establishment, sender, number, emission and confirmed entry. Note 2 has no entry date,
    // note 3 enters in the following year and note 4 is like note 2 but of the other
    // establishment.
    const char* notas[] = {"2, 101, 1, 701, '2010-03-05', NULL", "3, 101, 1, 702, '2010-12-30', '2011-01-02'",
                           "4, 102, 1, 703, '2010-03-05', NULL"};  // another establishment's
    for (const char* n : notas)
        Sql(QStringLiteral("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, NUMERO, DATAEMISSAO, "
                           "DATAENT_CONFIRM) VALUES (%1)")
                .arg(QLatin1String(n)));
    // One item each (code and note alike) with its admitted credit.
    for (const char* i : {"2, 2, 45", "3, 3, 20", "4, 4, 99"})
        Sql(QStringLiteral("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, VLRCRED_ADMITIDO, COD_PROD_TRIB, "
                           "EMIT_CNPJ_CPF, CFOP) VALUES (%1, 0, 0, '2102')")
                .arg(QLatin1String(i)));
    auto* painel = A()->NotasForaApuracao;
    EXPECT_FALSE(painel->isVisibleTo(w.get()));
    Periodo(3, "2010");
    Clica(QStringLiteral("Button189"));
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_TRUE(Resumo().contains(QStringLiteral("Créditos por admitidos entradas tributadas = 150,00")));
    EXPECT_TRUE(painel->isVisibleTo(w.get()));
    // 45,00 + 20,00 = 65,00 for the two notes, one with each reason. The 99,00 of note 4 would
    // bring it to 164,00 if establishments were mixed.
    EXPECT_EQ(painel->Texto()->text().toStdString(),
              "2 nota(s) de entrada fora da apuração do exercício (crédito admitido 65,00): 1 sem rota do estado AC "
              "para o estado TO; 1 entrada após o fim do exercício");
    ASSERT_TRUE(painel->Lista()->isEnabled());
    painel->Lista()->click();
    ASSERT_EQ(gravador.count(), 1);
    const QString lista = testsupport::PdfPages(gravador.pdfs()[0]).value(0).join('\n');
    EXPECT_TRUE(lista.contains("NOTAS DE ENTRADA FORA DA APURAÇÃO DO EXERCÍCIO")) << lista.toStdString();
    // A note without an entry date prints only its emission date, so one date stands on this line
    // and two on the next one checked.
    EXPECT_TRUE(lista.contains("2 701 ACREANA LTDA 11222333000144 AC 05/03/2010 1 0 45,00 sem rota do estado AC para o "
                               "estado TO"))
        << lista.toStdString();
    EXPECT_TRUE(lista.contains("3 702 ACREANA LTDA 11222333000144 AC 30/12/2010 02/01/2011 1 0 20,00 entrada após o fim "
                               "do exercício"))
        << lista.toStdString();
    EXPECT_FALSE(lista.contains("703"));

    // The totals of 2010 name both (the second entered after the year), those
    // of March the one from AC, and the items of March's CFOP 1102 neither
    // (the note from AC is of 2102).
    Clica(QStringLiteral("BitBtn92"));
    Clica(QStringLiteral("Button168"));
    auto duplo = [](ui::DBGrid* g) {
        g->setCurrentIndex(g->model()->index(0, 0));
        emit g->doubleClicked(g->currentIndex());
    };
    duplo(A()->DBGrid86);
    // The undated note stands on a row of its own, without a year, first.
    ASSERT_TRUE(A()->DBGrid87->DataSet()->Locate(QStringLiteral("ANO"), QStringLiteral("2010")));
    emit A()->DBGrid87->doubleClicked(A()->DBGrid87->currentIndex());
    ASSERT_EQ(Pagina17(), QStringLiteral("TabSheet17_5"));
    EXPECT_EQ(A()->NotasForaAnual->Texto()->text().toStdString(),
              "2 nota(s) de entrada fora destes totais (crédito admitido 65,00): 1 sem rota do estado AC para o "
              "estado TO; 1 entrada após o fim do período");
    duplo(A()->DBGrid88);
    ASSERT_EQ(Pagina17(), QStringLiteral("TabSheet17_6"));
    // Of the 65,00 only 45,00 remain: the late note was emitted in December and is no part of
    // March.
    EXPECT_EQ(A()->NotasForaMensal->Texto()->text().toStdString(),
              "1 nota(s) de entrada fora destes totais (crédito admitido 45,00): 1 sem rota do estado AC para o "
              "estado TO");
    duplo(A()->DBGrid89);
    ASSERT_EQ(Pagina17(), QStringLiteral("TabSheet17_7"));
    EXPECT_EQ(A()->NotasForaMovimento->Texto()->text().toStdString(),
              "Nenhuma nota de entrada ficou fora destes totais.");
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
}

// An entry note of March without its confirmed entry date and an output
// note of March whose item's CFOP is no output's; between two runs of the
// month another window confirms the entry and corrects the CFOP.
TEST_F(ApuracaoIcmsBancada, EachRunNamesTheNotesLeftOutOfTheFiguresItReadsNow) {
    Sql("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, NOME, CNPJ, INSCRICAO, END_UF, END_MUNICIPIO) "
        "VALUES (1, 'ACREANA LTDA', '11222333000144', '1', 'AC', 'RIO BRANCO')");
    // The confirmed entry date is not in the column list and stays null, which keeps the 45,00 of
    // credit out of the month.
    Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, NUMERO, DATAEMISSAO) "
        "VALUES (2, 101, 1, 2, '2010-03-05')");
    Sql("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, VLRCRED_ADMITIDO, CREDICMS_VLR, COD_PROD_TRIB, EMIT_CNPJ_CPF, "
        "CFOP) VALUES (2, 2, 45, 45, 0, 0, '2102')");
    Sql("INSERT INTO AUD_SAI000_NOTAS (CODIGO, CODIGOESTAB, DATAEMISSAO, NUMEROINI) VALUES (50, 101, '2010-03-10', 50)");
    Sql("INSERT INTO AUD_SAI001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, CFOP, VALORPRODUTO, BCICMS, ICMS, ISENTAS, "
        "OUTRAS, ICMSST) VALUES (50, 50, 0, '1102', 100, 100, 18, 0, 0, 0)");
    auto* entradas = A()->NotasForaApuracao;
    auto* saidas = A()->NotasSaidaForaApuracao;
    Periodo(3, "2010");
    Clica(QStringLiteral("Button189"));
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_TRUE(Resumo().contains(QStringLiteral("Créditos por admitidos entradas tributadas = 0,00")))
        << Resumo().join(" | ").toStdString();
    EXPECT_TRUE(entradas->Texto()->text().startsWith(
        QStringLiteral("1 nota(s) de entrada fora da apuração do exercício (crédito admitido 45,00)")))
        << entradas->Texto()->text().toStdString();
    EXPECT_TRUE(saidas->Texto()->text().startsWith(QStringLiteral("1 nota(s) de saída")))
        << saidas->Texto()->text().toStdString();

    Sql("UPDATE AUD_ENT000_NOTAS SET DATAENT_CONFIRM = '2010-03-08' WHERE CODIGO = 2");
    Sql("UPDATE AUD_SAI001_ITENS SET CFOP = '5102' WHERE CODIGO = 50");
    // Only the page is left and the month run again; the period is not chosen a second time, so
    // the boxes must have kept March 2010.
    Clica(QStringLiteral("BitBtn92"));
    Clica(QStringLiteral("Button189"));
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_TRUE(Resumo().contains(QStringLiteral("Créditos por admitidos entradas tributadas = 45,00")))
        << Resumo().join(" | ").toStdString();
    EXPECT_TRUE(Resumo().contains(QStringLiteral("Débitos por saídas tributadas = 18,00")))
        << Resumo().join(" | ").toStdString();
    EXPECT_EQ(entradas->Texto()->text(),
              QStringLiteral("Nenhuma nota de entrada ficou fora da apuração do exercício."));
    EXPECT_EQ(saidas->Texto()->text(), QStringLiteral("Nenhuma nota de saída ficou fora das saídas por CFOP deste mês."));
}

// A note another party issued to the establishment (TPNF 0, CFOP 1102, ICMS
// 18,00) is an output of the audit: the balance debits it, the output lines
// by CFOP of March do not show it. The period page names it with its ICMS,
// and the balance April receives is March's final less that ICMS.
TEST_F(ApuracaoIcmsBancada, ThePeriodPageNamesTheOutputNotesItsLinesLeaveOutAndTheBalanceDebits) {
    report::RecordingPreviews gravador(pasta.path());
    report::PreviewsScope escopo(gravador);
    Entrada(1, 101, "2010-03-10", "500");
    Saida(2, 101, "2010-03-12", "137.20");
    Sql("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, NOME, CNPJ, INSCRICAO, END_UF) "
        "VALUES (55, 'FORNECEDOR DE FORA', '55666777000188', '1', 'BA')");
    Sql("INSERT INTO AUD_SAI000_NOTAS (CODIGO, CODIGOESTAB, DATAEMISSAO, DATASAIDA, NUMEROINI, DESTINATARIO, TPNF) "
        "VALUES (3, 101, '2010-03-20', '2010-03-20', 903, 55, '0')");
    Sql("INSERT INTO AUD_SAI001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, CFOP, VALORPRODUTO, BCICMS, ICMS, ISENTAS, "
        "OUTRAS, ICMSST) VALUES (3, 3, 0, '1102', 100, 100, 18, 0, 0, 0)");
    auto* painel = A()->NotasSaidaForaApuracao;
    EXPECT_FALSE(painel->isVisibleTo(w.get()));
    Periodo(3, "2010");
    Clica(QStringLiteral("Button189"));
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    const QStringList marco = Resumo();
    ASSERT_EQ(marco.size(), 9);
    EXPECT_EQ(marco[1], QStringLiteral("Débitos por saídas tributadas = 137,20"));
    EXPECT_EQ(marco[8], QStringLiteral("Saldo credor a ser transferido para o período seguinte = 362,80"));
    EXPECT_TRUE(painel->isVisibleTo(w.get()));
    // The amount named is the ICMS of the note left out, not its value of 100, since only the ICMS
    // explains the difference in the next month's balance.
    EXPECT_EQ(painel->Texto()->text().toStdString(),
              "1 nota(s) de saída fora das saídas por CFOP deste mês (icms debitado no saldo 18,00): 1 CFOP 1102 não é "
              "de saída");
    ASSERT_TRUE(painel->Lista()->isEnabled());
    EXPECT_EQ(painel->Lista()->toolTip(),
              QStringLiteral("lista das notas de saída que este cálculo deixou de fora, com o motivo"));
    painel->Lista()->click();
    ASSERT_EQ(gravador.count(), 1);
    const QString lista = testsupport::PdfPages(gravador.pdfs()[0]).value(0).join('\n');
    EXPECT_TRUE(lista.contains("NOTAS DE SAÍDA FORA DAS SAÍDAS POR CFOP DESTE MÊS")) << lista.toStdString();
    // The counterpart and the second date are the output note's.
    EXPECT_TRUE(lista.contains("Destinatário CNPJ UF Emissão Saída")) << lista.toStdString();
    EXPECT_TRUE(lista.contains("3 903 FORNECEDOR DE FORA 55666777000188 BA 20/03/2010 20/03/2010 1 0 18,00 CFOP 1102 não "
                               "é de saída"))
        << lista.toStdString();

    // April: what March carried, less the named ICMS; no note of its own.
    Clica(QStringLiteral("BitBtn92"));
    Periodo(4, "2010");
    Clica(QStringLiteral("Button189"));
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(Resumo().value(0), QStringLiteral("Saldo credor transferido de período anterior = 344,80"));
    EXPECT_EQ(painel->Texto()->text(), QStringLiteral("Nenhuma nota de saída ficou fora das saídas por CFOP deste mês."));
    // With no note left out there is nothing to list, so the button is disabled while the panel
    // still says that none was.
    EXPECT_FALSE(painel->Lista()->isEnabled());
    Clica(QStringLiteral("BitBtn92"));
    // The separate balance calculation, with April still chosen, must agree with the first row of
    // April's summary.
    Clica(QStringLiteral("Button194"));
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(A()->Label343->text(), QStringLiteral("344,80"));
}

}  // namespace
