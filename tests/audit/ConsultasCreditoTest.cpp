// The presumed-credit page of the audit query window: the selected items of
// total anticipation receive the interstate rate of their emitter's UF and
// the credit it gives on their base, or lose both, all of them or none.

#include "ConsultasAuditoriaTeste.h"

#include "audit/Triagemconsultas.h"
#include "calc/anticipation/TFrAntecipacoes.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

using namespace consultasteste;

namespace {

// Runs the presumed-credit page against a real database and checks both what the handlers store
// and what they ask. The fixture rebuilds a small set of UFs, emitters, notes and items, then
// refills the grid and marks rows in it. Each test sets the dialog answer or the window script
// first, because the question and the modal showing happen inside the call that follows. Results
// are read back from the item table in key order, so they do not depend on the grid or on the
// order of selection. Triggers that refuse one chosen item show that a failed action leaves the
// other items unchanged.
QString U(const char* t) { return QString::fromUtf8(t); }

// The text of what f raises; empty when it raises nothing.
template <class F>
QString Falha(F f) {
    // Only exceptions derived from std::exception become text; anything else passes through and
    // fails the test. The result of f is dropped, so a caller that needs the handler's count calls
    // it directly.
    try {
        f();
    } catch (const std::exception& e) {
        return consulta::TextoDoErro(e);
    }
    return QString();
}

}  // namespace

// Emitter, note and item n all carry the code n, so the numbers in the expected questions and
// errors point straight at the rows of the table below.
class CreditoPresumido : public ConsultasAuditoria {
protected:
    // One emitter per UF, one note per emitter, one item of total
    // anticipation per note (item n is in note n of emitter n):
    //   item  UF  rate  base
    //   1     SP  12    1.000,00
    //   2     RJ  7       333,33
    //   3     MG  17        0,50
    //   4     PR  4,5      10,10
    //   5     AM  -        50,00   (the UF has no rate)
    void Itens() {
        // Emptying the table first leaves the five UFs below as the only source of rates.
        Sql(QStringLiteral("DELETE FROM AA_009CAD_UF"));
        // The rates are SQL text put into the INSERT without quotes, hence the decimal point in
        // 4.5 and a NULL that is a real null. The results read back use the decimal comma instead.
        const char* ufs[][2] = {{"SP", "12"}, {"RJ", "7"}, {"MG", "17"}, {"PR", "4.5"}, {"AM", "NULL"}};
        const char* bases[] = {"1000.00", "333.33", "0.50", "10.10", "50.00"};
        for (int i = 0; i < 5; ++i) {
            const QString n = QString::number(i + 1);
            Sql(QStringLiteral("INSERT INTO AA_009CAD_UF (SIGLA, NOME, ALIQUOTA_INTER) VALUES ('%1', '%1', %2)")
                    .arg(QLatin1String(ufs[i][0]), QLatin1String(ufs[i][1])));
            Sql(QStringLiteral("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, CNPJ, NOME, END_UF) "
                               "VALUES (%1, %1, %1, 'EMITENTE %1', '%2')")
                    .arg(n, QLatin1String(ufs[i][0])));
            Sql(QStringLiteral("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, NUMERO, MODELO, SERIE, "
                               "DATAENT_CONFIRM) VALUES (%1, 101, %1, %1, '55', '1', '2010-03-12')")
                    .arg(n));
            // The two credit columns are not filled here, which is why an item no action has
            // touched reads back as "|".
            Sql(QStringLiteral("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_MVA, COD_PROD_TRIB, EMIT_CNPJ_CPF, "
                               "CREDICMS_BC) VALUES (%1, %1, 40, 0, %1, %2)")
                    .arg(n, QLatin1String(bases[i])));
        }
    }
    ui::DBGrid* Grade() const { return janela->Grade(TFrConsultas::CreditoPresumido); }
    // Fills the page as its entry does and marks the rows of those items.
    void Seleciona(const QList<int>& itens) {
        // The refill must come before the marking, since the marks belong to the rows now in the
        // grid. With an empty list this only refills, which gives a page without selection.
        janela->Preenche(TFrConsultas::CreditoPresumido);
        // This is the grid's own dataset: moving it moves the grid's current row, the one that
        // gets marked. Rows are therefore marked in grid order, whatever the order of the list.
        fb::Query& q = *Grade()->DataSet();
        for (q.First(); !q.Eof(); q.Next())
            if (itens.contains(q.FieldByName(QStringLiteral("CODIGO")).AsInteger())) Grade()->setCurrentRowSelected(true);
    }
    // "rate|value" of each item in key order, as the database holds them.
    QStringList Creditos() {
        QStringList r;
        fb::Query q(emp->db, &emp->tr);
        // Ordering by key puts item n at position n - 1 of the list, so the expected lists can be
        // written by position.
        q.setSql(QStringLiteral("SELECT ALIQCRED_PRESUM, VLRCRED_PRESUM FROM AUD_ENT001_ITENS ORDER BY CODIGO"));
        q.Open();
        for (; !q.Eof(); q.Next())
            r << q.FieldByName(QStringLiteral("ALIQCRED_PRESUM")).AsString() + QLatin1Char('|') +
                     q.FieldByName(QStringLiteral("VLRCRED_PRESUM")).AsString();
        return r;
    }
};

TEST_F(CreditoPresumido, SelectedItemsReceiveTheRateOfTheirEmittersUfAndTheCreditInCents) {
    Itens();
    // Item 5 stays out, because a single item without a rate makes the whole action fail.
    Seleciona({1, 2, 3, 4});
    dialogos.answerYes();
    EXPECT_EQ(janela->AtribuiCreditoPresumidoClick(), 4);
    EXPECT_EQ(dialogos.questions(), QStringList{U("Define crédito presumido para (1, 2, 3, 4)?")});
    // 12 x 1.000,00 x 0,01 = 120; 7 x 333,33 x 0,01 = 23,3331; 17 x 0,50 x
    // 0,01 = 0,085 (half a cent goes up); 4,5 x 10,10 x 0,01 = 0,4545.
    EXPECT_EQ(Creditos(), (QStringList{"12|120", "7|23,33", "17|0,09", "4,5|0,45", "|"}));
    // The page shows the items again, with their credits.
    EXPECT_EQ(Coluna(Grade(), "VLRCRED_PRESUM"), (QStringList{"120", "23,33", "0,09", "0,45", ""}));
    // The marks do not survive the refill that follows the writing, so a further click would start
    // without a selection.
    EXPECT_TRUE(Grade()->SelectedRows().isEmpty());
}

TEST_F(CreditoPresumido, AnItemWhoseUfHasNoRateIsNamedAndNothingIsWritten) {
    Itens();
    // Items 1 and 2 have valid rates, so their empty credits at the end show that one bad item
    // holds back the good ones too.
    Seleciona({1, 5, 2});
    dialogos.answerYes();
    const QString erro = Falha([&] { janela->AtribuiCreditoPresumidoClick(); });
    EXPECT_TRUE(erro.startsWith(U("ERRO ROTINA TFrConsultas::Button32Click: \n"))) << erro.toStdString();
    EXPECT_TRUE(erro.contains(U("ítem 5: a UF do emitente (AM) não tem alíquota interestadual"))) << erro.toStdString();
    EXPECT_EQ(Creditos(), (QStringList{"|", "|", "|", "|", "|"}));
}

TEST_F(CreditoPresumido, AFailureOnTheLastItemLeavesEveryItemAsItWas) {
    Itens();
    // Starting from 1|2 makes both actions visible: attributing would turn item 1 into 12|120 and
    // removing would empty it. This has to run before the trigger exists, as it also updates item
    // 4.
    Sql(QStringLiteral("UPDATE AUD_ENT001_ITENS SET ALIQCRED_PRESUM = 1, VLRCRED_PRESUM = 2"));
    Sql(QStringLiteral("CREATE EXCEPTION E_CREDITO_TESTE 'item recusado'"));
    // Only item 4 is refused, the last one selected, so anything already written to items 1 to 3
    // has to be undone.
    Sql(QStringLiteral("CREATE TRIGGER TR_CREDITO_TESTE FOR AUD_ENT001_ITENS BEFORE UPDATE AS BEGIN "
                       "IF (NEW.CODIGO = 4) THEN EXCEPTION E_CREDITO_TESTE; END"));
    const struct {
        const char* acao;
        std::function<int(TFrConsultas&)> roda;
        const char* erro;
    } casos[] = {
        {"atribui", [](TFrConsultas& j) { return j.AtribuiCreditoPresumidoClick(); },
         "ERRO ROTINA TFrConsultas::Button32Click: \n"},
        {"desatribui", [](TFrConsultas& j) { return j.DesatribuiCreditoPresumidoClick(); },
         "ERRO ROTINA TFrConsultas::Button33Click: \n"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.acao);
        // Filling and marking again in each round keeps the second action independent of what the
        // first failure left in the grid.
        Seleciona({1, 2, 3, 4});
        dialogos.answerYes();
        const QString erro = Falha([&] { c.roda(*janela); });
        EXPECT_TRUE(erro.startsWith(U(c.erro))) << erro.toStdString();
        EXPECT_TRUE(erro.contains(QStringLiteral("item recusado"))) << erro.toStdString();
        EXPECT_EQ(Creditos(), (QStringList{"1|2", "1|2", "1|2", "1|2", "1|2"}));
    }
}

TEST_F(CreditoPresumido, RemovingAsksItsOwnQuestionAndClearsThousandsOfItemsInOneUnit) {
    Itens();
    // 2.000 items with a credit, the last one refused by a trigger first.
    Sql(QStringLiteral("DELETE FROM AUD_ENT001_ITENS"));
    Sql(QStringLiteral("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_MVA, COD_PROD_TRIB, EMIT_CNPJ_CPF, "
                       "CREDICMS_BC, ALIQCRED_PRESUM, VLRCRED_PRESUM) "
                       "WITH RECURSIVE A AS (SELECT 1 AS I FROM RDB$DATABASE UNION ALL SELECT I + 1 FROM A WHERE I < 50), "
                       "B AS (SELECT 0 AS J FROM RDB$DATABASE UNION ALL SELECT J + 1 FROM B WHERE J < 39) "
                       "SELECT B.J * 50 + A.I, 1, 40, 0, 1, 10, 12, 1.2 FROM A CROSS JOIN B"));
    Sql(QStringLiteral("CREATE EXCEPTION E_CREDITO_TESTE 'item recusado'"));
    Sql(QStringLiteral("CREATE TRIGGER TR_CREDITO_TESTE FOR AUD_ENT001_ITENS BEFORE UPDATE AS BEGIN "
                       "IF (NEW.CODIGO = 2000) THEN EXCEPTION E_CREDITO_TESTE; END"));
    // A row counts only while both columns keep their first values, so 2000 means that nothing
    // changed, and a row with just one column altered already lowers the count.
    const auto comCredito = [this] {
        fb::Query q(emp->db, &emp->tr);
        q.setSql(QStringLiteral("SELECT COUNT(*) FROM AUD_ENT001_ITENS WHERE VLRCRED_PRESUM = 1.2 AND "
                                "ALIQCRED_PRESUM = 12"));
        q.Open();
        return q.Fields(0).AsInteger();
    };
    janela->Preenche(TFrConsultas::CreditoPresumido);
    const auto todas = [this] {
        fb::Query& q = *Grade()->DataSet();
        for (q.First(); !q.Eof(); q.Next()) Grade()->setCurrentRowSelected(true);
    };
    todas();
    dialogos.answerYes();
    EXPECT_FALSE(Falha([&] { janela->DesatribuiCreditoPresumidoClick(); }).isEmpty());
    EXPECT_EQ(comCredito(), 2000);
    // This must stop the test on failure, because the first question is read by index below.
    ASSERT_EQ(dialogos.questions().size(), 1);
    // Every selected item named once, in the grid's order (the items of one
    // note in whatever order the engine reads them).
    const QString pergunta = dialogos.questions()[0];
    ASSERT_TRUE(pergunta.startsWith(U("Retira crédito presumido de (")) && pergunta.endsWith(U(")?")));
    QList<int> nomeados;
    // Takes what follows the first parenthesis, cuts the closing ")?" and splits the rest: "... de
    // (1, 2)?" becomes "1, 2)?", then "1, 2", then 1 and 2. The check of both ends above is what
    // makes cutting two characters right.
    for (const QString& c : pergunta.section(QLatin1Char('('), 1).chopped(2).split(U(", "))) nomeados << c.toInt();
    // Sorting removes the dependence on reading order, while a missing or repeated item still
    // differs from the list 1 to 2000.
    std::sort(nomeados.begin(), nomeados.end());
    QList<int> itens;
    for (int i = 1; i <= 2000; ++i) itens << i;
    EXPECT_EQ(nomeados, itens);

    // With the trigger gone the same removal can go through, so the failure above came from item
    // 2000 alone.
    Sql(QStringLiteral("DROP TRIGGER TR_CREDITO_TESTE"));
    janela->Preenche(TFrConsultas::CreditoPresumido);
    todas();
    dialogos.answerYes();
    EXPECT_EQ(janela->DesatribuiCreditoPresumidoClick(), 2000);
    EXPECT_EQ(comCredito(), 0);
    // The joined text is empty only if no row of the page shows a rate any more.
    EXPECT_EQ(Coluna(Grade(), "ALIQCRED_PRESUM").join(QString()), QString());
}

TEST_F(CreditoPresumido, WithoutSelectionNothingIsAskedAndAnsweringNoWritesNothing) {
    Itens();
    const struct {
        const char* acao;
        std::function<int(TFrConsultas&)> roda;
    } casos[] = {
        {"atribui", [](TFrConsultas& j) { return j.AtribuiCreditoPresumidoClick(); }},
        {"desatribui", [](TFrConsultas& j) { return j.DesatribuiCreditoPresumidoClick(); }},
    };
    // Item 1 has no credit and item 2 has one, so a wrongly run attribution would show on the
    // first and a wrongly run removal on the second.
    Sql(QStringLiteral("UPDATE AUD_ENT001_ITENS SET ALIQCRED_PRESUM = 1, VLRCRED_PRESUM = 2 WHERE CODIGO = 2"));
    const QStringList antes = Creditos();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.acao);
        dialogos.clear();
        Seleciona({});
        // Zero is returned both without a selection and after a "no"; the message and the question
        // tell the two cases apart.
        EXPECT_EQ(c.roda(*janela), 0);
        EXPECT_EQ(dialogos.messages(), QStringList{U("nenhuma linha selecionada")});
        EXPECT_TRUE(dialogos.questions().isEmpty());
        dialogos.clear();
        Seleciona({1, 2});
        dialogos.answerNo();
        EXPECT_EQ(c.roda(*janela), 0);
        EXPECT_EQ(dialogos.questions().size(), 1);
        EXPECT_EQ(Creditos(), antes);
    }
}

TEST_F(CreditoPresumido, DefiningTheRegimeAsksAboutTheChosenIndexAndWritesNothing) {
    Itens();
    // The block is only registered here and runs while the window is showing, inside the facade
    // call further down. The UPDATE written after it therefore takes effect first.
    Mostrando([this] {
        EXPECT_EQ(Pagina(), janela->TabSheet(TFrConsultas::CreditoPresumido));
        EXPECT_EQ(janela->Cabecalho(TFrConsultas::CreditoPresumido)->text(),
                  U("Produtos da antecipação total, cujos emitentes estão sem regime tributário definido"));
        QStringList regimes;
        for (int i = 0; i < janela->ComboRegimes->count(); ++i) regimes << janela->ComboRegimes->itemText(i);
        EXPECT_EQ(regimes, (QStringList{U("Não definido (0)"), "NORMAL", "SIMPLES NACIONAL", "ESTIMATIVA"}));
        // No regime is chosen at the start, so the first click below asks about index -1; index 2
        // then names SIMPLES NACIONAL, the third entry.
        EXPECT_EQ(janela->ComboRegimes->currentIndex(), -1);
        EXPECT_TRUE(Grade()->MultiSelect());
        fb::Query& q = *Grade()->DataSet();
        for (q.First(); !q.Eof(); q.Next())
            if (q.FieldByName(QStringLiteral("CODIGO")).AsInteger() >= 4) Grade()->setCurrentRowSelected(true);
        EXPECT_TRUE(Retrato("consultas_auditoria_credito_presumido"));
        dialogos.answerYes();
        janela->BtDefineRegime->click();
        janela->ComboRegimes->setCurrentIndex(2);
        dialogos.answerYes();
        janela->BtDefineRegime->click();
        janela->accept();
    });
    Sql(QStringLiteral("UPDATE AUD_04_EMIT_DESTIN SET REGIME_TRIBUTARIO = 'NORMAL'"));
    // The facade the anticipation window calls: the current row's item.
    const int codigo = SelecionaItensAntTotRegTrib();
    EXPECT_TRUE(mostrou);
    // The marking loop ran to the end of the dataset and left the last row current, so item 5
    // comes back although 4 and 5 are both marked.
    EXPECT_EQ(codigo, 5);
    EXPECT_EQ(dialogos.questions(),
              (QStringList{U("altera regime tributário de (4, 5) para -1 - Não definido (-1)?"),
                           U("altera regime tributário de (4, 5) para 2 - SIMPLES NACIONAL?")}));
    EXPECT_EQ(dialogos.messages(), (QStringList{U("rotina em elaboração"), U("rotina em elaboração")}));
    fb::Query q(emp->db, &emp->tr);
    // All emitters were set to NORMAL beforehand, so a regime written by either confirmed question
    // would be counted here.
    q.setSql(QStringLiteral("SELECT COUNT(*) FROM AUD_04_EMIT_DESTIN WHERE REGIME_TRIBUTARIO <> 'NORMAL'"));
    q.Open();
    EXPECT_EQ(q.Fields(0).AsInteger(), 0);
    EXPECT_EQ(Creditos(), (QStringList{"|", "|", "|", "|", "|"}));
    EXPECT_EQ(Ocupados(), 0);
}

// "Créditos Presumidos" of the anticipation window's total side opens the
// page; "Apura NCM/UF/ALIQ" beside it stays without action.
TEST_F(CreditoPresumido, TheAnticipationWindowOpensThePage) {
    Itens();
    TFrAntecipacoes& antecipacoes = JanelaAntecipacoes();
    QString titulo;
    QStringList itens;
    // The title and codes are copied out while the page is open and compared after the click
    // returns; the reject is what ends the showing.
    Mostrando([&] {
        titulo = janela->Cabecalho(TFrConsultas::CreditoPresumido)->text();
        EXPECT_EQ(Pagina(), janela->TabSheet(TFrConsultas::CreditoPresumido));
        itens = Coluna(Grade(), "CODIGO");
        janela->reject();
    });
    // Qt ignores click() on a disabled button, so this check separates a disabled launcher from
    // one that opens nothing.
    ASSERT_TRUE(antecipacoes.Button5->isEnabled());
    antecipacoes.Button5->click();
    EXPECT_TRUE(mostrou);
    EXPECT_EQ(titulo, U("Produtos da antecipação total, cujos emitentes estão sem regime tributário definido"));
    EXPECT_EQ(itens, (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_FALSE(antecipacoes.Button6->isEnabled());
    EXPECT_TRUE(dialogos.messages().isEmpty()) << dialogos.messages().join('\n').toStdString();
    delete FrAntecipacoes;
    EXPECT_EQ(Ocupados(), 0);
}
