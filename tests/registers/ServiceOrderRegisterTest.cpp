// The application service-order register, driven through its handlers: the
// panel with its two questions, the companies of an order, the deletion
// guard and the take-over of an imported order with its companies.

#include "ApplicationRegisters.h"

#include <QLineEdit>

using registros::CadastroPagina;

namespace {

// Each test works in the same order: rows go in first, PreparaTelaOsApl opens the register on
// them, answers are queued in dialogs, and only then is the handler that asks called. Results are
// read back from the tables as well as from the grids, so a page that merely looks right does not
// pass.
class ServiceOrderRegister : public ApplicationRegisters {
protected:
    CadastroPagina* p() { return w->PaginaOsApl; }
    // Only the date and the first number vary between tests. PERIODO_FIM and CODIGOIMP are left
    // blank on purpose, so that a stored order shows how empty fields are written. The panel is
    // opened by Button56Click before this fills it.
    void Digita(const char* data, const char* campo1) {
        p()->Edit("DATA")->setText(QString::fromLatin1(data));
        p()->Edit("PERIODO_INI")->setText("01/01/2019");
        p()->Edit("PERIODO_FIM")->setText("");
        p()->Edit("CAMPO1")->setText(QString::fromLatin1(campo1));
        p()->Edit("CAMPO2")->setText("5");
        p()->Edit("CODIGOIMP")->setText("");
    }
    // Order 77 imported in two batches: taxpayer 1001 in both, 1002 in the
    // second; 1001 is already registered.
    void ImportaOs77() {
        Sql("INSERT INTO OS_CADIMPORTA (CODIGO, DESCRICAO) VALUES (1, 'PRIMEIRA')");
        Sql("INSERT INTO OS_CADIMPORTA (CODIGO, DESCRICAO) VALUES (2, 'SEGUNDA')");
        // The two batches differ in date, period and CAMPO1 (3 against 4), which lets a test tell
        // which row was copied.
        Sql("INSERT INTO OS_ORDEM_DE_SERVICO_1 (NUMERO, DATA, PERIODO_INI, PERIODO_FIM, CAMPO1, CAMPO2, CODIGOIMP) "
            "VALUES (77, '2020-03-15', '2018-01-01', '2018-12-31', 3, 6, 1)");
        Sql("INSERT INTO OS_ORDEM_DE_SERVICO_1 (NUMERO, DATA, PERIODO_INI, PERIODO_FIM, CAMPO1, CAMPO2, CODIGOIMP) "
            "VALUES (77, '2020-04-20', '2019-01-01', '2019-12-31', 4, 6, 2)");
        for (const char* linha : {"77, 1001, 1", "77, 1001, 2", "77, 1002, 2"})
            Sql(QStringLiteral("INSERT INTO OS_CONTRIB_OS (OS, INSCRICAO, CODIGOIMP) VALUES (") + linha + ")");
        // The doubled apostrophe is SQL quoting and is stored as D'ÁVILA. The address values that
        // follow are the same for all rows and are appended once.
        for (const char* linha : {"1001, '11222333000181', 'ALFA', 'A', 1", "1001, '11222333000181', 'ALFA', 'A', 2",
                                  "1002, '99888777000166', 'D''ÁVILA', 'B', 2"})
            Sql(QStringLiteral("INSERT INTO OS_CONTRIB_INSCRITO_2 (INSCRICAO, CNPJ, NOME, END_LOGRAD_NOME, CODIGOIMP, "
                               "END_LOGRAD_TIPO, END_CODIGO, END_UF, END_CEP) VALUES (") +
                QString::fromUtf8(linha) + QStringLiteral(", 'RUA', '250', 'PB', '58800000')"));
        Sql("INSERT INTO OS_MUNICIPIOS (SIGLA_UF, CODIGO, NOME, CODIGOIMP) VALUES ('PB', 250, 'SOUSA', 2)");
        // The registered name differs from the imported 'ALFA', so an overwrite of this row would
        // be noticed.
        Sql("INSERT INTO AA000_CADCONTRIB (CODIGO, ANTCOD_EMP, ANTCOD_ESTAB, INSCRICAO, CNPJ, NOME) "
            "VALUES (1, 0, 0, 1001, 11222333000181, 'ALFA REGISTRADA')");
        // The next taxpayer key is therefore 6 and the next company link 31, which the take-over
        // test expects.
        Sql("SET GENERATOR GEN_AA000_CADCONTRIB TO 5");
        Sql("SET GENERATOR GEN_AA102_OSAPLCONTRIB TO 30");
    }
    // The imported-order picker, confirmed on order 77 of the batch.
    void EscolheOs77(int lote) {
        // The script runs later, when a handler shows the picker, so the batch is captured by
        // value. It has to be installed before that handler is called.
        Consulta([this, lote](TFrConsultaApl& j) {
            // The number alone is ambiguous, since 77 exists once per batch. A failed ASSERT only
            // leaves this lambda: the double-click is then skipped and the test goes on.
            ASSERT_TRUE(j.Grade(1)->DataSet()->Locate("NUMERO;CODIGOIMP", QVariantList{77, lote}));
            dialogs.answerYes();  // "seleciona a OS 77"
            j.DuploClique(1);
        });
    }
};

TEST_F(ServiceOrderRegister, AnAddedOrderStoresTypedDatesAndNumbersAfterTwoQuestions) {
    Sql("SET GENERATOR GEN_AA101_OSAPL TO 9");
    w->PreparaTelaOsApl(QString());
    EXPECT_EQ(w->PageControl1->ActivePage()->objectName(), "TabSheet11");
    w->Button56Click();
    EXPECT_EQ(p()->RotuloOperacao->text(), "INCLUSÃO");
    Digita("15/03/2020", "12");
    dialogs.answerYes().answerYes();
    w->BitBtn65Click();
    ASSERT_EQ(dialogs.questions().size(), 2);
    EXPECT_EQ(dialogs.questions()[0], QStringLiteral("você está propondo uma INCLUSÃO. Confirma esta operação?"));
    EXPECT_TRUE(dialogs.questions()[1].startsWith("INSERT INTO AA101_OSAPL")) << dialogs.questions()[1].toStdString();
    // The date is typed day first but written month first in the statement: 15/03/2020 becomes
    // '03/15/2020', and reads back as 2020-03-15.
    EXPECT_TRUE(dialogs.questions()[1].contains("'03/15/2020'")) << dialogs.questions()[1].toStdString();
    // Joining a NULL with || makes the whole text NULL, hence the COALESCE calls: 'nula' and -1
    // show that the blank fields were stored as NULL and not as zero or empty text.
    EXPECT_EQ(Valor("SELECT CODIGO || '|' || DATA || '|' || PERIODO_INI || '|' || COALESCE(PERIODO_FIM, 'nula') || '|' || "
                    "CAMPO1 || '|' || CAMPO2 || '|' || COALESCE(CODIGOIMP, -1) L FROM AA101_OSAPL",
                    "L"),
              "10|2020-03-15|2019-01-01|nula|12|5|-1");
    EXPECT_EQ(Lista(w->DBGrid22, "CODIGO"), QStringList{"10"});

    // A No to the statement writes nothing, refreshes the page and spends
    // the key it drew.
    w->Button56Click();
    Digita("16/03/2020", "1");
    dialogs.clear();
    dialogs.answerYes().answerNo();
    w->BitBtn65Click();
    EXPECT_EQ(dialogs.questions().size(), 2);
    EXPECT_EQ(Conta("AA101_OSAPL"), 1);
    EXPECT_FALSE(p()->Painel->isVisibleTo(p()));
    // The generator went from 9 to 10 for the stored order and to 11 for the refused one, so gaps
    // in the codes are normal.
    EXPECT_EQ(Generator("AA101_OSAPL"), 11);
}

TEST_F(ServiceOrderRegister, DatesAndNumbersThatDoNotReadAreRefusedBeforeAnyQuestion) {
    // Each row has one bad field: a day February lacks, a month 13, a letter after a digit, and a
    // decimal comma in a whole-number field.
    struct Caso {
        const char* data;
        const char* campo1;
        const char* erro;
    } const casos[] = {
        {"31/02/2020", "1", "DATA INVÁLIDA no campo Cata: '31/02/2020'"},
        {"15/13/2020", "1", "DATA INVÁLIDA no campo Cata: '15/13/2020'"},
        {"15/03/2020", "1a", "VALOR INVÁLIDO no campo Campo 1: '1a'"},
        {"15/03/2020", "1,5", "VALOR INVÁLIDO no campo Campo 1: '1,5'"},
    };
    w->PreparaTelaOsApl(QString());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.data + std::string(" ") + c.campo1);
        dialogs.clear();
        w->Button56Click();
        Digita(c.data, c.campo1);
        // No answer is queued here, because the refusal comes as an exception before the first
        // question. The panel stays open, and the next round starts from that state.
        EXPECT_EQ(TextoDaExcecao([&] { w->BitBtn65Click(); }),
                  QStringLiteral("ERRO ROTINA TFrAuditorias::aaa: ") + QString::fromUtf8(c.erro));
        EXPECT_TRUE(dialogs.questions().isEmpty());
        EXPECT_TRUE(p()->Painel->isVisibleTo(p()));
    }
    EXPECT_EQ(Conta("AA101_OSAPL"), 0);
}

TEST_F(ServiceOrderRegister, AnOrderWithACompanyIsKeptAtDeleteAndItsCompaniesAreListedUnderIt) {
    Sql("INSERT INTO AA101_OSAPL (CODIGO, DATA, CAMPO1) VALUES (5, '2021-02-01', 7)");
    Sql("INSERT INTO AA101_OSAPL (CODIGO) VALUES (6)");
    // CODESTAB holds the taxpayer's INSCRICAO (1001), not its CODIGO, which is 1 in the row below.
    Sql("INSERT INTO AA102_OSAPLCONTRIB (CODIGO, CODOS, CODESTAB) VALUES (1, 5, 1001)");
    Sql("INSERT INTO AA000_CADCONTRIB (CODIGO, ANTCOD_EMP, ANTCOD_ESTAB, INSCRICAO, CNPJ, NOME, END_UF) "
        "VALUES (1, 0, 0, 1001, 11222333000181, 'ALFA', 'PB')");
    w->PreparaTelaOsApl(QString());

    // No row is chosen first: the labels show that order 5 is current once the register opens.
    w->Button53Click();
    EXPECT_EQ(w->PageControl1->findChild<ui::PageControl*>("PageControlTab11")->ActivePage(), w->TabSheet11_2);
    EXPECT_EQ(w->LabelsDadosOs[0][0]->text(), "5");
    EXPECT_EQ(w->LabelsDadosOs[0][1]->text(), "01/02/2021");
    EXPECT_EQ(w->LabelsDadosOs[0][4]->text(), "7");
    EXPECT_EQ(Lista(w->DBGrid24, "NOME"), QStringList{"ALFA"});
    EXPECT_EQ(Lista(w->DBGrid24, "END_UF"), QStringList{"PB"});
    w->BitBtn62Click();
    // Leaving the companies page must detach its grid from the data, both through this button and
    // through the double-click below.
    EXPECT_EQ(w->DBGrid24->dataSource(), nullptr);
    EXPECT_EQ(w->PageControl1->findChild<ui::PageControl*>("PageControlTab11")->ActivePage()->objectName(),
              "TabSheet11_1");

    // A double-click on a company confirms the window on the order.
    w->Button53Click();
    // Cleared first so that the 1 checked afterwards can only come from the double-click.
    w->setResult(0);
    w->DBGrid24DblClick();
    EXPECT_EQ(w->result(), 1);
    EXPECT_EQ(w->DBGrid24->dataSource(), nullptr);
    EXPECT_EQ(p()->ChaveAtual(), "5");

    VaiPara(w->DBGrid22, "CODIGO", "5");
    w->Button58Click();
    // One yes is queued, not two: the deletion is expected to end in the guard's message without
    // reaching the statement question.
    dialogs.answerYes();
    w->BitBtn65Click();
    EXPECT_EQ(dialogs.messages(), QStringList{"registro não pode ser excluido por motivo 1"});
    EXPECT_EQ(Conta("AA101_OSAPL"), 2);

    // An order without companies goes after both questions; its links stay
    // untouched.
    VaiPara(w->DBGrid22, "CODIGO", "6");
    w->Button58Click();
    dialogs.clear();
    dialogs.answerYes().answerYes();
    w->BitBtn65Click();
    // value(1) gives an empty string if the second question was never asked, so the check fails
    // instead of reading past the list. The double space and the line break are part of the
    // compared text.
    EXPECT_EQ(dialogs.questions().value(1), "DELETE FROM  AA101_OSAPL\nWHERE CODIGO = 6?");
    EXPECT_EQ(Coluna("SELECT CODIGO FROM AA101_OSAPL", "CODIGO"), QStringList{"5"});
    EXPECT_EQ(Conta("AA102_OSAPLCONTRIB"), 1);
}

TEST_F(ServiceOrderRegister, SubPagesAndAlterationWithoutAnOrderSaySoAndOpenNothing) {
    w->PreparaTelaOsApl(QString());
    using H = void (TFrCadastrosApl::*)();
    // The table is empty, so these five handlers have no current order to work on. Inserting with
    // Button56Click is left out because it needs none.
    for (H h : {&TFrCadastrosApl::Button53Click, &TFrCadastrosApl::Button54Click, &TFrCadastrosApl::Button55Click,
                &TFrCadastrosApl::Button57Click, &TFrCadastrosApl::Button58Click}) {
        dialogs.clear();
        (w.get()->*h)();
        EXPECT_EQ(dialogs.messages(), QStringList{"tabela vazia ou nenhum registro selecionado"});
    }
    EXPECT_EQ(w->PageControl1->findChild<ui::PageControl*>("PageControlTab11")->ActivePage()->objectName(),
              "TabSheet11_1");
    EXPECT_FALSE(p()->Painel->isVisibleTo(p()));
}

TEST_F(ServiceOrderRegister, TakeOverOfAnImportedOrderWritesOneCompanyPerInscriptionAndRegistersTheMissing) {
    ImportaOs77();
    w->PreparaTelaOsApl(QString());
    EscolheOs77(2);
    // This yes is for the take-over question; the picker's own yes is queued by its script while
    // Button63Click runs.
    dialogs.answerYes();
    w->Button63Click();
    EXPECT_EQ(dialogs.questions(),
              (QStringList{"seleciona a OS 77?", "seleciona a OS importada 77 para transportar para esta aplicação?"}));
    // The order keeps its imported number as key instead of drawing one from the generator, and
    // its values are those of batch 2 (CAMPO1 4, not 3).
    EXPECT_EQ(Valor("SELECT CODIGO || '|' || DATA || '|' || PERIODO_INI || '|' || PERIODO_FIM || '|' || CAMPO1 || '|' || "
                    "CAMPO2 || '|' || CODIGOIMP L FROM AA101_OSAPL",
                    "L"),
              "77|2020-04-20|2019-01-01|2019-12-31|4|6|2");
    // Three imported links give two companies, since 1001 appears in both batches.
    EXPECT_EQ(Coluna("SELECT CODIGO || '|' || CODOS || '|' || CODESTAB L FROM AA102_OSAPLCONTRIB ORDER BY CODIGO", "L"),
              (QStringList{"31|77|1001", "32|77|1002"}));
    // 1001 stays as it was registered; 1002 comes with its municipality.
    EXPECT_EQ(Coluna("SELECT CODIGO || '|' || INSCRICAO || '|' || CNPJ || '|' || NOME || '|' || ANTCOD_EMP || '|' || "
                     "COALESCE(END_LOGRAD_NOME, '') || '|' || COALESCE(END_MUNICIPIO, '') || '|' || "
                     "COALESCE(END_CEP, '') L FROM AA000_CADCONTRIB ORDER BY CODIGO",
                     "L"),
              (QStringList{"1|1001|11222333000181|ALFA REGISTRADA|0|||", "6|1002|99888777000166|D'ÁVILA|0|B|SOUSA|58800000"}));
    EXPECT_EQ(Lista(w->DBGrid22, "CODIGO"), QStringList{"77"});
    EXPECT_TRUE(dialogs.messages().isEmpty());

    // A second take-over of the same order is refused and writes nothing.
    EscolheOs77(1);
    // Clearing after EscolheOs77 loses nothing, as the script queues its yes only when the picker
    // is shown. No second yes is needed: the refusal comes instead of the take-over question.
    dialogs.clear();
    w->Button63Click();
    EXPECT_EQ(dialogs.messages(), QStringList{"OS 77 já cadastrada/transportsda"});
    EXPECT_EQ(Conta("AA101_OSAPL"), 1);
    EXPECT_EQ(Conta("AA102_OSAPLCONTRIB"), 2);
    EXPECT_EQ(dm->pool().Ocupados(), 1);  // the order grid's list only
}

TEST_F(ServiceOrderRegister, TakeOverThatFailsOnATaxpayerLeavesNoOrderAndNoCompany) {
    ImportaOs77();
    // The failure is tied to 1002 because 1001 is already registered and needs no insert.
    FalhaAoInserir("AA000_CADCONTRIB", "NEW.INSCRICAO = 1002");
    w->PreparaTelaOsApl(QString());
    // Batch 1 holds only 1001, yet 1002 is still reached and fails: companies are gathered by
    // order number across batches, not just from the chosen one.
    EscolheOs77(1);
    dialogs.answerYes();
    const QString erro = TextoDaExcecao([&] { w->Button63Click(); });
    EXPECT_TRUE(erro.contains("E_FALHA_TESTE")) << erro.toStdString();
    // Whatever was written before the failure must be gone again, including any link for 1001. The
    // one taxpayer left is the row registered beforehand.
    EXPECT_EQ(Conta("AA101_OSAPL"), 0);
    EXPECT_EQ(Conta("AA102_OSAPLCONTRIB"), 0);
    EXPECT_EQ(Conta("AA000_CADCONTRIB"), 1);
    // The exception path must also hand back the lists it took, leaving the same single one in use
    // as after a successful take-over.
    EXPECT_EQ(dm->pool().Ocupados(), 1);
}

TEST_F(ServiceOrderRegister, ConsultaOssOnlyShowsTheImportedOrders) {
    ImportaOs77();
    w->PreparaTelaOsApl(QString());
    int mostrada = 0;
    EscolheOs77(2);
    TFrConsultaApl& j = FrConsultaAplJanela();
    // The installed script is copied before being replaced, so the wrapper can count the showing
    // and still run it, passing its result on to the caller.
    const auto roteiro = j.MostraModal;
    j.MostraModal = [&] {
        ++mostrada;
        return roteiro();
    };
    w->Button62Click();
    EXPECT_EQ(mostrada, 1);
    // Only the picker's question appears. With no take-over question and both tables empty,
    // confirming an order here is shown to copy nothing.
    EXPECT_EQ(dialogs.questions(), QStringList{"seleciona a OS 77?"});
    EXPECT_EQ(Conta("AA101_OSAPL"), 0);
    EXPECT_EQ(Conta("AA102_OSAPLCONTRIB"), 0);
}

}  // namespace
