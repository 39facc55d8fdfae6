// The page of the taxation in force at entry on a prepared audit database:
// three products with one taxation row each named by entry items of a
// supplier from another state, the rows taken to the second sub-page, and
// what each "ALTERA" writes there.

#include "BancadaTeste.h"

#include "audit/TFrAuditoriasProdTrib.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"

#include <QCheckBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace {

using bancadateste::Bancada;

// Fixture shared by the tests below. Its helpers drive the real window through object names, grids
// and handlers. Linha and Listados walk the grid's own data set, so they also move the row the
// page treats as current, and a test that depends on the current row has to set it after calling
// them.
class ProdTribBancada : public Bancada {
protected:
    // The base SetUp must run first because the window and the database behind Sql come from it. A
    // fatal failure there only returns from that function, so it has to be tested here before
    // anything is inserted.
    void SetUp() override {
        Bancada::SetUp();
        if (HasFatalFailure()) return;
        Sql(QStringLiteral("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME, END_UF) VALUES (1, 1, 'F SP', 'SP')"));
        // The model holds the travel times between the states (SP included).
        Sql(QStringLiteral("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, DATAEMISSAO, DATAENT_CONFIRM) "
                           "VALUES (1, 101, 1, '2010-03-01', '2010-03-03')"));
        Sql(QStringLiteral("INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (501, 1, 'A', 40)"));
        const char* produtos[] = {"1, 'ARROZ'", "2, 'FEIJAO'", "3, 'SAL'"};
        // Each entry carries two column values in one piece, so %1 fills both CODIGO and
        // DESCRICAO: the first row becomes VALUES (1, 'ARROZ', 'KG').
        for (const char* p : produtos)
            Sql(QStringLiteral("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE) VALUES (%1, 'KG')").arg(QLatin1String(p)));
        // t is the taxation code and t - 9 serves as both product and item code, giving 10 for
        // product 1, 11 for 2 and 12 for 3. The tests rely on these pairs, for instance when row
        // 12 must open the sheet of product 3.
        for (int t = 10; t <= 12; ++t) {
            Sql(QStringLiteral("INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, RED_BC, ALIQUOTA, DATA_INI_VIG) "
                               "VALUES (%1, %2, 0, 18, '2009-01-01')")
                    .arg(t)
                    .arg(t - 9));
            Sql(QStringLiteral("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, CODPRODSERV, EMIT_CNPJ_CPF) "
                               "VALUES (%1, 1, %2, %3, 1)")
                    .arg(t - 9)
                    .arg(t)
                    .arg(t - 9));
        }
        // An item whose taxation row is missing: a row without CODIGO.
        Sql(QStringLiteral("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, CODPRODSERV, EMIT_CNPJ_CPF) "
                           "VALUES (4, 1, 99, 3, 1)"));
        // Dependency 3 is put at ESTADO 1 after all the inserts, so no earlier statement can leave
        // another value there. The altering test needs that 1 to see it fall to 0.
        Sql(QStringLiteral("UPDATE OR INSERT INTO AA_014_DEPEND (CODIGO, TITULO, DESCRICAO, SOLUCAO, ESTADO) "
                           "VALUES (3, 'TRIB', 'D', 'S', 1) MATCHING (CODIGO)"));
    }
    TFrAuditorias::ProdTrib* P() { return w->TributacaoVigente; }
    // A disabled QPushButton ignores click() silently, so the enabled check turns a click without
    // effect into a failure. The asserts leave only this helper, and the calling test goes on.
    void Clica(const char* nome) {
        auto* b = w->findChild<QPushButton*>(QLatin1String(nome));
        ASSERT_TRUE(b) << nome;
        ASSERT_TRUE(b->isEnabled()) << nome;
        b->click();
    }
    // Returns the zero-based row of the code, or -1 if it is not listed. The data set stays on the
    // row found, or at its end when there is none. An empty code finds the row whose CODIGO is
    // NULL.
    int Linha(ui::DBGrid* g, const QString& codigo) {
        fb::Query* q = g->DataSet();
        int linha = 0;
        for (q->First(); !q->Eof(); q->Next(), ++linha)
            if (q->FieldByName(QStringLiteral("CODIGO")).AsString() == codigo) return linha;
        return -1;
    }
    // Replaces the selection by the given rows. The Select flag without Clear lets the rows add up
    // over the loop, and Rows widens column 0 to the whole line. The data set ends on its first
    // row, so the current row says nothing about what is selected.
    void Seleciona(ui::DBGrid* g, const QStringList& codigos) {
        g->ClearSelectedRows();
        for (const QString& c : codigos) {
            const int linha = Linha(g, c);
            ASSERT_GE(linha, 0) << c.toStdString();
            g->selectionModel()->select(g->model()->index(linha, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        g->DataSet()->First();
    }
    void VaiPara(ui::DBGrid* g, const QString& codigo) {
        const int linha = Linha(g, codigo);
        ASSERT_GE(linha, 0);
        // Record numbers start at 1 and grid rows at 0, so row 2 is record 3. Data set and grid
        // are both moved so that they agree on the current row.
        g->DataSet()->setRecNo(linha + 1);
        g->setCurrentIndex(g->model()->index(linha, 0));
    }
    // Gives an empty string when the grid has no data set, as well as when the current row has no
    // CODIGO.
    QString CodigoAtual() {
        fb::Query* q = P()->DBGrid68->DataSet();
        return q ? q->FieldByName(QStringLiteral("CODIGO")).AsString() : QString();
    }
    // Lists the codes in the order of the query and leaves the data set at its end, so use VaiPara
    // before an action that needs a current row.
    QStringList Listados(ui::DBGrid* g) {
        QStringList r;
        fb::Query* q = g->DataSet();
        for (q->First(); !q->Eof(); q->Next()) r << q->FieldByName(QStringLiteral("CODIGO")).AsString();
        return r;
    }
    // A column of the three taxation rows, "code=value" ("-" for NULL).
    // Rates and reductions are read at two places.
    QString Coluna(const char* coluna) {
        // COD_MVA is a code and must read 501, not 501.00, so it alone skips the numeric cast. The
        // name goes into the SQL text as it stands, so pass only literal column names.
        const QString c = QLatin1String(coluna) == QLatin1String("COD_MVA")
                              ? QLatin1String(coluna)
                              : QStringLiteral("CAST(%1 AS NUMERIC(9,2))").arg(QLatin1String(coluna));
        // Without COALESCE a NULL would make the whole concatenation NULL and LIST would drop that
        // row. The value becomes text first because '-' is no number. The inner ORDER BY gives the
        // ascending codes that the expected strings are written in.
        return ValorNoArquivo(QStringLiteral("SELECT LIST(CODIGO || '=' || COALESCE(CAST(V AS VARCHAR(20)), '-'), ' ') FROM "
                                             "(SELECT CODIGO, %1 V FROM AUD_11_CADPRODTRIB ORDER BY CODIGO)")
                                  .arg(c));
    }
    // From the main page, rows 10 and 11 taken to the second sub-page.
    void AbreSelecao() {
        ASSERT_TRUE(w->ExecutaHandler(QStringLiteral("Button91Click")));
        Seleciona(P()->DBGrid68, {QStringLiteral("10"), QStringLiteral("11")});
        Clica("Button99");
        ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
        ASSERT_EQ(P()->Paginas->ActivePageIndex(), 1);
        // Drops the messages of the opening, so the tests count only the dialogs of their own
        // steps.
        dialogos.clear();
    }
};

TEST_F(ProdTribBancada, OpeningShowsTheTimingAndEveryTaxationRowTheItemsName) {
    ASSERT_TRUE(w->ExecutaHandler(QStringLiteral("Button91Click")));
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    ASSERT_EQ(dialogos.messages().size(), 1);
    // The first two times are checked for their form only. The third must begin with 00:00, so an
    // opening of a minute or more fails here.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d / \\d\\d:\\d\\d:\\d\\d / 00:00:\\d\\d$"))
                    .match(dialogos.messages().first())
                    .hasMatch())
        << dialogos.messages().first().toStdString();
    QStringList l = Listados(P()->DBGrid68);
    // Sorted so that the check does not depend on the row order of the page. The empty code of
    // item 4, whose taxation row 99 does not exist, then comes first.
    l.sort();
    EXPECT_EQ(l, (QStringList{QString(), QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("12")}));
    // Nothing selected: the message, the first sub-page stays.
    Clica("Button99");
    EXPECT_EQ(dialogos.messages().last(), QStringLiteral("selecione uma ou mais linha abaixo, usando <ctrl)+<seta ...>"));
    EXPECT_EQ(P()->Paginas->ActivePageIndex(), 0);
    // The row without a taxation row is left out of the selection.
    Seleciona(P()->DBGrid68, {QString(), QStringLiteral("12")});
    Clica("Button99");
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    // The blank code must leave no separator behind: the list is exactly "12".
    EXPECT_EQ(P()->CodigosProdTribSelec, QStringLiteral("12"));
    EXPECT_EQ(Listados(P()->DBGrid69), QStringList{QStringLiteral("12")});
}

// Answers are queued before the click because the dialog opens and closes inside it. Row 12 is
// never taken to the second sub-page, so its unchanged values show that "every row" means the rows
// listed there and not the whole table.
TEST_F(ProdTribBancada, AlteringOnSelectedRowsOrAfterAYesOnEveryListedRowOnly) {
    AbreSelecao();
    // Rate on the selected row 11, without a question.
    Seleciona(P()->DBGrid69, {QStringLiteral("11")});
    P()->EditAliquota->setText(QStringLiteral("12"));
    Clica("Button101");
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_TRUE(dialogos.questions().isEmpty());
    EXPECT_EQ(Coluna("ALIQUOTA"), QStringLiteral("10=18.00 11=12.00 12=18.00"));
    // The table's trigger made the taxation dependency stale.
    EXPECT_EQ(ValorNoArquivo(QStringLiteral("SELECT ESTADO FROM AA_014_DEPEND WHERE CODIGO = 3")), QStringLiteral("0"));
    // No selection and No: the message, nothing written.
    P()->DBGrid69->ClearSelectedRows();
    P()->EditAliquota->setText(QStringLiteral("7"));
    dialogos.answerNo();
    Clica("Button101");
    EXPECT_EQ(dialogos.messages().last(), QStringLiteral("ENTÃO SELECIONE OS REGISTROS A SEREM ALTERADOS"));
    EXPECT_EQ(Coluna("ALIQUOTA"), QStringLiteral("10=18.00 11=12.00 12=18.00"));
    // No selection and Yes: both rows of the page, not row 12.
    dialogos.answerYes();
    // The field still holds the 7 that was refused a moment ago, and this time it is written.
    Clica("Button101");
    EXPECT_EQ(dialogos.questions().last(), QStringLiteral("altera todos os registros abaixo?"));
    EXPECT_EQ(Coluna("ALIQUOTA"), QStringLiteral("10=7.00 11=7.00 12=18.00"));
    // The reduction's initial text 25,23 on every row after a Yes.
    EXPECT_EQ(P()->EditReducao->text(), QStringLiteral("25,23"));
    dialogos.answerYes();
    Clica("Button102");
    EXPECT_EQ(dialogos.questions().last(), QStringLiteral("altera a REDUCAO_BC de TODOS os registros abaixo?"));
    // The text with a decimal comma, 25,23, has to arrive in the database as the number 25.23.
    EXPECT_EQ(Coluna("RED_BC"), QStringLiteral("10=25.23 11=25.23 12=0.00"));
    // On a selected row it asks first; No writes nothing.
    Seleciona(P()->DBGrid69, {QStringLiteral("10")});
    P()->EditReducao->setText(QStringLiteral("10"));
    dialogos.answerNo();
    Clica("Button102");
    EXPECT_EQ(dialogos.questions().last(), QStringLiteral("altera REDUCAO_BC SOMENTE dos registros abaixo selecionados?"));
    EXPECT_EQ(Coluna("RED_BC"), QStringLiteral("10=25.23 11=25.23 12=0.00"));
    // Selected anew so that the Yes case does not depend on what the refused click left selected.
    Seleciona(P()->DBGrid69, {QStringLiteral("10")});
    dialogos.answerYes();
    Clica("Button102");
    EXPECT_EQ(Coluna("RED_BC"), QStringLiteral("10=10.00 11=25.23 12=0.00"));
}

// No row of the second sub-page is selected by the test and no answer is queued, so a text that
// got past the check would reach the question about all rows. The empty question list thus shows
// that the text is checked before anything is asked.
TEST_F(ProdTribBancada, TypedRatesAndReductionsOutsideZeroToHundredAreRefusedAndNothingIsWritten) {
    AbreSelecao();
    // erro is a part of the expected message, not all of it. The cases include the decimal point,
    // refused where 25,23 is accepted, and 100,01, the nearest value above the limit at two
    // places.
    const struct {
        const char* botao;
        const char* texto;
        const char* erro;
    } casos[] = {
        {"Button101", "abc", "VALOR INVÁLIDO no campo ALÍQUOTA: 'abc'"},
        {"Button101", "101", "(deve estar entre 0 e 100)"},
        {"Button101", "-1", "(não pode ser negativo)"},
        {"Button101", "", "VALOR INVÁLIDO no campo ALÍQUOTA: ''"},
        {"Button102", "25.23", "VALOR INVÁLIDO no campo REDUÇÃO BC: '25.23'"},
        {"Button102", "100,01", "(deve estar entre 0 e 100)"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.botao) + " " + c.texto);
        // Cleared in every round, or the count of exactly one error would include those of the
        // earlier cases.
        dialogos.clear();
        QLineEdit* e = QLatin1String(c.botao) == QLatin1String("Button101") ? P()->EditAliquota : P()->EditReducao;
        e->setText(QString::fromUtf8(c.texto));
        Clica(c.botao);
        ASSERT_EQ(Erros().size(), 1);
        EXPECT_TRUE(Erros().first().startsWith(QStringLiteral("ERRO ROTINA TFrAuditorias::") + QLatin1String(c.botao) +
                                               QStringLiteral("Click\n\n")))
            << Erros().first().toStdString();
        EXPECT_TRUE(Erros().first().contains(QString::fromUtf8(c.erro))) << Erros().first().toStdString();
        EXPECT_TRUE(dialogos.questions().isEmpty());
    }
    // Read once after all the cases: the values are still those SetUp inserted, rate 18 and
    // reduction 0.
    EXPECT_EQ(Coluna("ALIQUOTA"), QStringLiteral("10=18.00 11=18.00 12=18.00"));
    EXPECT_EQ(Coluna("RED_BC"), QStringLiteral("10=0.00 11=0.00 12=0.00"));
}

TEST_F(ProdTribBancada, TheMvaCodeMustBeARegisteredSubItemOrIsClearedAfterTwoYeses) {
    AbreSelecao();
    int codigo = 0;
    // Stands in for the choice of an MVA item. codigo is captured by reference, so assigning it
    // changes what the next click receives, and 0 returns an untouched TInfMva, meaning nothing
    // was chosen. The lambda must not be called once this test has returned.
    P()->SelecionaMvaItem = [&codigo] {
        TInfMva m;
        if (codigo == 0) return m;
        m.ok = true;
        m.SubItem.ok = true;
        m.SubItem.CODIGO = codigo;
        return m;
    };
    codigo = 501;
    Seleciona(P()->DBGrid69, {QStringLiteral("10")});
    dialogos.answerYes();
    Clica("Button103");
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(Coluna("COD_MVA"), QStringLiteral("10=501 11=- 12=-"));
    // 777 is no sub-item of the register: refused, nothing asked or written.
    codigo = 777;
    dialogos.clear();
    Clica("Button103");
    ASSERT_EQ(Erros().size(), 1);
    EXPECT_TRUE(Erros().first().startsWith(QStringLiteral("ERRO ROTINA TFrAuditorias::Button103Click\n\n")));
    EXPECT_TRUE(dialogos.questions().isEmpty());
    EXPECT_EQ(Coluna("COD_MVA"), QStringLiteral("10=501 11=- 12=-"));
    // No MVA chosen: "apaga os COD_MVA" and the all-rows question.
    codigo = 0;
    P()->DBGrid69->ClearSelectedRows();
    dialogos.clear();
    // The two answers are used in order: the first agrees to erase the codes, the second to do so
    // on all listed rows.
    dialogos.answerYes().answerYes();
    Clica("Button103");
    EXPECT_EQ(dialogos.questions(),
              (QStringList{QStringLiteral("apaga os COD_MVA ?"), QStringLiteral("altera todos os registros abaixo?")}));
    EXPECT_EQ(Coluna("COD_MVA"), QStringLiteral("10=- 11=- 12=-"));
}

TEST_F(ProdTribBancada, RemovingCodesFromTheSelectionDownToTheLast) {
    AbreSelecao();
    // Button104 removes the code of the current row, so the test moves there with VaiPara instead
    // of selecting it.
    VaiPara(P()->DBGrid69, QStringLiteral("10"));
    dialogos.answerYes();
    Clica("Button104");
    EXPECT_EQ(dialogos.questions().last(), QStringLiteral("mudar 10, 11 para 11?"));
    EXPECT_EQ(P()->CodigosProdTribSelec, QStringLiteral("11"));
    EXPECT_EQ(Listados(P()->DBGrid69), QStringList{QStringLiteral("11")});
    // The last code: the first sub-page comes back with a message.
    VaiPara(P()->DBGrid69, QStringLiteral("11"));
    dialogos.answerYes();
    Clica("Button104");
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(P()->CodigosProdTribSelec, QString());
    EXPECT_EQ(P()->Paginas->ActivePageIndex(), 0);
    EXPECT_EQ(dialogos.messages().last(), QStringLiteral("nenhum registro de tributação na seleção"));
    // With the last code gone the second grid must let go of its query, so no removed row stays on
    // display.
    EXPECT_FALSE(P()->DBGrid69->dataSource());
}

TEST_F(ProdTribBancada, ReturnGoesWhereThePageWasOpenedFromEvenAfterATitleClick) {
    // Origin 2 leads back to TabSheet6 and origin 1 to TabSheet13 with its sub-page TabSheet13_1.
    // A nullptr means there is no sub-page to check.
    const struct {
        int origem;
        const char* pagina;
        const char* subpagina;
    } casos[] = {{2, "TabSheet6", nullptr}, {1, "TabSheet13", "TabSheet13_1"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.origem);
        P()->AbreItensProdTrib(QString(), c.origem);
        // Emitted by hand in place of a mouse click on the second column title. The handler must
        // leave OrigemItensProdTrib alone, or BitBtn65 would return to the wrong page.
        emit P()->DBGrid68->titleClicked(1);
        ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
        EXPECT_EQ(P()->OrigemItensProdTrib, c.origem);
        Clica("BitBtn65");
        EXPECT_EQ(PaginaAtual(), QLatin1String(c.pagina));
        if (c.subpagina) EXPECT_EQ(w->PageControlTab13->ActivePage()->objectName(), QLatin1String(c.subpagina));
        EXPECT_FALSE(P()->DBGrid68->dataSource());
    }
}

TEST_F(ProdTribBancada, ReopeningAndAChangedProductSheetKeepTheCurrentRow) {
    QStringList fichas;
    int alterou = 0;
    // Replaces the product sheet: it records which product was asked for and returns alterou as
    // the sheet's report of a change. Both locals are captured by reference, so each round can set
    // them again.
    P()->FichaProduto = [&](const QString& produto) {
        fichas << produto;
        return alterou;
    };
    ASSERT_TRUE(w->ExecutaHandler(QStringLiteral("Button91Click")));
    // The last of the coded rows is used because a reopening that merely fell back to the top of
    // the list could then be told apart.
    VaiPara(P()->DBGrid68, QStringLiteral("12"));
    Clica("Button111");
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(CodigoAtual(), QStringLiteral("12"));
    // The sheet of the row's product; reopened only when it changed the
    // taxation and the box is ticked.
    const struct {
        // An opening is expected only for a changed sheet with the box ticked. A sheet without
        // change is tried with the box ticked, and a changed one without it, so each condition is
        // tested alone.
        int alterou;
        bool reabre;
        int aberturas;
    } casos[] = {{0, true, 0}, {1, false, 0}, {1, true, 1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.alterou << c.reabre);
        dialogos.clear();
        fichas.clear();
        alterou = c.alterou;
        P()->CheckBoxReabre->setChecked(c.reabre);
        // Set again in every round, so the row does not depend on how the previous round ended.
        VaiPara(P()->DBGrid68, QStringLiteral("12"));
        Clica("Button61");
        EXPECT_EQ(fichas, QStringList{QStringLiteral("3")});
        EXPECT_EQ(dialogos.messages().size(), c.aberturas);  // the timing of each opening
        EXPECT_EQ(CodigoAtual(), QStringLiteral("12"));
    }
}

}  // namespace
