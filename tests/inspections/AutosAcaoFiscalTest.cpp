// The notices of a fiscal action and their items: the panels' checks and
// writes on the row loaded, "Ver", the deletion guards, the exports of the
// list and the notice's totals summed in cents.

#include "AcoesFiscaisJanela.h"
#include "TestSupport.h"

#include <QDate>
#include <QFile>

namespace {

// Aviso and ItemAviso write straight to the tables, past the checks of the panels, so a test can
// also set up a row the panel would refuse. The tests then work through the window and read the
// tables back.
class AutosAcao : public AcoesFiscaisJanela {
protected:
    void SetUp() override {
        AcoesFiscaisJanela::SetUp();
        // The first notice saved through the window gets key 41 and the first item 61, clear of
        // the low keys the tests insert themselves.
        Sql("SET GENERATOR GEN_AA0364_ACOESFIS_AI_NF TO 40");
        Sql("SET GENERATOR GEN_AA0365_AI_NF_ITENS TO 60");
    }
    // The notices page of an action from its data page.
    void AbreAutos(int acao) {
        // The action has to be open before Button29 can list its notices. A notice inserted after
        // this call is not in the list until it is queried again.
        AbreAcao(acao);
        w->Button29Click();
    }
    // The total and the group go into the statement without quotes, so the default "NULL" is a
    // real NULL and "100" a number. The date and the number are quoted but not escaped: an
    // apostrophe in them would break the statement. The notice always belongs to action 10.
    void Aviso(int codigo, const char* data, int tipo, const char* numero, const char* total = "NULL",
               const char* grupo = "NULL") {
        Sql(QStringLiteral("INSERT INTO AA0364_ACOESFIS_AI_NF (CODIGO, COD_ACAOFISCAL, DATA_LAVRATURA, TIPO, NUMERO, "
                           "TOT_PRINCIPAL, GR_ACAOFISCAL) VALUES (%1, 10, '%2', %3, '%4', %5, %6)")
                .arg(codigo)
                .arg(QLatin1String(data))
                .arg(tipo)
                .arg(QLatin1String(numero), QLatin1String(total), QLatin1String(grupo)));
    }
    // Both values are again unquoted, which lets a test tell a new debit that is NULL from one
    // that is 0.
    void ItemAviso(int codigo, int aviso, int ordem, const char* debito, const char* novo) {
        Sql(QStringLiteral("INSERT INTO AA0365_AI_NF_ITENS (CODIGO, COD_AI_NF, ORDEM, TEXTO, VALOR_DEBITO, "
                           "NOVOVALOR_DEBITO) VALUES (%1, %2, %3, 'historico', %4, %5)")
                .arg(codigo)
                .arg(aviso)
                .arg(ordem)
                .arg(QLatin1String(debito), QLatin1String(novo)));
    }
    // One text for the whole table, with the fields in the order named here. A stored notice reads
    // like "41|10|3|05/03/2021|2|AI 'X' 1|1234,56|", with the empty CONTROLE after the last bar.
    QString Avisos() {
        return Linhas("SELECT * FROM AA0364_ACOESFIS_AI_NF ORDER BY CODIGO",
                      "CODIGO COD_ACAOFISCAL GR_ACAOFISCAL DATA_LAVRATURA TIPO NUMERO TOT_PRINCIPAL CONTROLE")
            .join(" / ");
    }
    QWidget* Caixa(const char* c) { return w->CaixaAiNf(c); }
    QWidget* CaixaItem(const char* c) { return w->CaixaItemAiNf(c); }
};

TEST_F(AutosAcao, ANoticeIsStoredAsTypedOrRefusedBeforeAnythingIsWritten) {
    struct Caso {
        const char* nome;
        const char* data;
        const char* tipo;
        const char* numero;
        const char* credito;
        const char* resultado;  // the stored row, or the refusal
    };
    // In a typed value the point groups thousands and the comma starts the cents: "1.234,56" is
    // stored as 1234,56 while "12.50" is refused. An untouched date leaves only the mask's
    // slashes, which is why the message quotes '//'. The apostrophes in the first number must come
    // through the write unchanged.
    const Caso casos[] = {
        {"aceito", "05/03/2021", "2", "AI 'X' 1", "1.234,56", "41|10|3|05/03/2021|2|AI 'X' 1|1234,56|"},
        {"sem credito", "05/03/2021", "3", "TE-1", "", "41|10|3|05/03/2021|3|TE-1||"},
        {"31 de fevereiro", "31/02/2021", "2", "AI", "", "DATA LAVRATURA: '31/02/2021' não é uma data dd/mm/aaaa"},
        {"mascara vazia", "", "2", "AI", "", "DATA LAVRATURA: '//' é obrigatória"},
        {"tipo 4", "05/03/2021", "4", "AI", "", "TIPO: '4' deve ser 1, 2 ou 3"},
        {"ponto decimal", "05/03/2021", "2", "AI", "12.50", "VALOR INVÁLIDO no campo CRÉDITO RECLAMADO: '12.50'"},
        {"numero vazio", "05/03/2021", "2", " ", "", "NUMERO: ' ' é obrigatório"},
    };
    AbreAutos(10);
    EXPECT_EQ(w->PageControlTab5->ActivePage(), w->TabSheet5_1);
    EXPECT_EQ(w->LabelsAcaoAiNf.at(1)->text(), "10");
    EXPECT_EQ(w->LabelsContribAiNf.at(1)->text(), "ALFA COMERCIO LTDA");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        dialogs.clear();
        // Each round opens the panel anew for adding, with the action's code already filled in, so
        // nothing typed in an earlier case carries over.
        w->Button27Click();
        EXPECT_EQ(w->LabelOpAiNf->text(), "ADICIONA DADOS");
        EXPECT_EQ(Texto(Caixa("COD_ACAOFISCAL")), "10");
        Digita(Caixa("GR_ACAOFISCAL"), "3");
        Digita(Caixa("DATA_LAVRATURA"), QString::fromUtf8(c.data));
        Digita(Caixa("TIPO"), QString::fromUtf8(c.tipo));
        Digita(Caixa("NUMERO"), QString::fromUtf8(c.numero));
        Digita(Caixa("TOT_PRINCIPAL"), QString::fromUtf8(c.credito));
        w->BitBtn25Click();
        // A notice is saved without a question.
        EXPECT_TRUE(dialogs.questions().isEmpty());
        const QString r = QString::fromUtf8(c.resultado);
        // An expected text that begins with the key 41 stands for a stored row; any other is the
        // refusal message.
        if (r.startsWith("41|")) {
            EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(" | ").toStdString();
            EXPECT_EQ(Avisos(), r);
            EXPECT_FALSE(w->GroupBox5->isVisibleTo(w.get()));
            EXPECT_EQ(Lista(w->DBGrid10, "CODIGO"), QStringList{"41"});
            // The row is removed and the generator set back so that the next accepted case gets
            // key 41 again.
            Sql("DELETE FROM AA0364_ACOESFIS_AI_NF");
            Sql("SET GENERATOR GEN_AA0364_ACOESFIS_AI_NF TO 40");
        } else {
            EXPECT_EQ(dialogs.messages(), QStringList{r});
            EXPECT_EQ(Avisos(), "");
            // The generator has not moved, so a refused notice costs no key: the checks come
            // before the key is drawn.
            EXPECT_EQ(Generator("AA0364_ACOESFIS_AI_NF"), 40);
            // The panel stays open after a refusal, so the typed values can be corrected.
            EXPECT_TRUE(w->GroupBox5->isVisibleTo(w.get()));
        }
    }
}

TEST_F(AutosAcao, VerShowsTheNoticeReadOnlyAndAlterChangesTheNoticeLoaded) {
    Aviso(1, "2021-03-05", 2, "AI-1", "100");
    Aviso(2, "2022-05-10", 1, "NF-7");
    AbreAutos(10);
    // Alter, delete and view on an empty list open no panel.
    AbreAutos(20);
    // Action 20 has no notices, as the ones above belong to action 10. All three handlers need a
    // current row and answer with the same message.
    for (auto botao : {&TFrAcoesFiscais::Button30Click, &TFrAcoesFiscais::Button31Click,
                       &TFrAcoesFiscais::Button32Click}) {
        dialogs.clear();
        (w.get()->*botao)();
        EXPECT_EQ(dialogs.messages(), QStringList{"tabela vazia ou nenhum registro selecionado"});
        EXPECT_FALSE(w->GroupBox5->isVisibleTo(w.get()));
    }
    AbreAutos(10);
    VaiPara(w->DBGrid10, "CODIGO", "1");
    // Viewing uses the same panel as adding and altering, with the save button hidden and the
    // boxes locked.
    w->Button32Click();
    EXPECT_EQ(w->LabelOpAiNf->text(), "CONSULTA DADOS");
    EXPECT_TRUE(w->GroupBox5->isVisibleTo(w.get()));
    EXPECT_FALSE(w->BitBtn25->isVisibleTo(w.get()));
    EXPECT_EQ(Texto(Caixa("NUMERO")), "AI-1");
    EXPECT_TRUE(qobject_cast<QLineEdit*>(Caixa("NUMERO"))->isReadOnly());
    // Adding straight after viewing has to undo that state: the save button returns, the boxes can
    // be typed in and the viewed values are gone.
    w->Button27Click();
    EXPECT_TRUE(w->BitBtn25->isVisibleTo(w.get()));
    EXPECT_FALSE(qobject_cast<QLineEdit*>(Caixa("NUMERO"))->isReadOnly());
    EXPECT_EQ(Texto(Caixa("NUMERO")), "");

    // Altera loads notice 1; the list moves to 2; 1 is changed.
    VaiPara(w->DBGrid10, "CODIGO", "1");
    w->Button30Click();
    EXPECT_EQ(Texto(Caixa("DATA_LAVRATURA")), "05/03/2021");
    // The key to change is the one held since Button30 loaded the row. If saving took the row
    // under the cursor, notice 2 would be overwritten here.
    VaiPara(w->DBGrid10, "CODIGO", "2");
    Digita(Caixa("NUMERO"), "AI-1A");
    Digita(Caixa("TOT_PRINCIPAL"), "1.000,5");
    w->BitBtn25Click();
    // Notice 1 has the new number and 1000,5 in place of 100; notice 2 is as it was inserted.
    EXPECT_EQ(Avisos(), "1|10||05/03/2021|2|AI-1A|1000,5| / 2|10||10/05/2022|1|NF-7||");
    // The list comes back on the notice that was current.
    EXPECT_EQ(Campo(w->DBGrid10, "CODIGO"), "2");
}

TEST_F(AutosAcao, TheDeletionGuardsOfNoticesAndItems) {
    Aviso(1, "2021-03-05", 2, "COM ITEM");
    Aviso(2, "2021-03-05", 2, "COM PRELIMINAR");
    Aviso(3, "2021-03-05", 2, "VAZIO");
    ItemAviso(11, 1, 1, "10", "NULL");
    ItemAviso(12, 1, 2, "20", "NULL");
    // A preliminary defence hangs on the notice itself, here notice 2, which has no items, so the
    // two guards are met one at a time.
    Sql("INSERT INTO AA0420_DEFESA_PRELIM (CODIGO, COD_AI_NF, ORDEM, TEXTO_CONTESTA, TEXTO_INFORMA) "
        "VALUES (1, 2, 1, 'c', 'i')");
    // This defence hangs on item 11, not on a notice, and blocks the deletion of that item only.
    Sql("INSERT INTO AA0422_DEFESA_ITEM (CODIGO, COD_ITEM, ORDEM, TEXTO_CONTESTA, TEXTO_INFORMA) "
        "VALUES (1, 11, 1, 'c', 'i')");
    AbreAutos(10);
    // Items give motive 1 and a preliminary defence motive 2. The empty text for notice 3 means
    // that no message is expected and that the notice goes.
    for (auto [codigo, mensagem] : {std::pair{"1", "registro não pode ser excluido por motivo 1"},
                                    std::pair{"2", "registro não pode ser excluido por motivo 2"},
                                    std::pair{"3", ""}}) {
        SCOPED_TRACE(codigo);
        dialogs.clear();
        VaiPara(w->DBGrid10, "CODIGO", codigo);
        w->Button31Click();
        w->BitBtn25Click();
        EXPECT_EQ(dialogs.messages(), *mensagem ? QStringList{QString::fromUtf8(mensagem)} : QStringList());
        // Here a refusal closes the panel, unlike a refused value when saving, since there is
        // nothing to correct in it.
        EXPECT_FALSE(w->GroupBox5->isVisibleTo(w.get()));
    }
    EXPECT_EQ(Linhas("SELECT CODIGO FROM AA0364_ACOESFIS_AI_NF ORDER BY CODIGO", "CODIGO"), (QStringList{"1", "2"}));

    VaiPara(w->DBGrid10, "CODIGO", "1");
    // The double click opens the items of notice 1, which fills DBGrid12 for the loop below.
    w->DBGrid10DblClick();
    for (auto [codigo, recusa] : {std::pair{"11", true}, std::pair{"12", false}}) {
        SCOPED_TRACE(codigo);
        dialogs.clear();
        VaiPara(w->DBGrid12, "CODIGO", codigo);
        w->Button40Click();
        dialogs.answerYes();
        w->BitBtn31Click();
        // The question is the same for both items, so the guard speaks only after the Yes: item 11
        // is confirmed first and refused then.
        EXPECT_EQ(dialogs.questions(), QStringList{"você está propondo uma EXCLUI DADOS. Confirma esta operação?"});
        EXPECT_EQ(dialogs.messages(),
                  recusa ? QStringList{"registro não pode ser excluido por motivo 1"} : QStringList());
    }
    // Item 12 is gone although it belongs to the same notice as item 11.
    EXPECT_EQ(Linhas("SELECT CODIGO FROM AA0365_AI_NF_ITENS", "CODIGO"), QStringList{"11"});
}

TEST_F(AutosAcao, TheTotalsAreSummedInCentsTheNewDebitStandingForTheDebitWhenSet) {
    Aviso(1, "2021-03-05", 2, "AI-1");
    Aviso(2, "2021-03-05", 1, "SEM ITENS");
    // 600,00 without a new debit, 400,00 with a new debit of 0, 1.000,00
    // with 750,00: total 2.000,00, new total 600 + 400 + 750 = 1.750,00.
    ItemAviso(11, 1, 1, "600", "NULL");
    // A new debit of 0 counts as not set, just like NULL, so this item adds 400 to both totals.
    ItemAviso(12, 1, 2, "400", "0");
    ItemAviso(13, 1, 3, "1000", "750");
    AbreAutos(10);
    // The notice without items comes first: both totals must read 0,00 and not stay blank. It also
    // shows the name of kind 1, and the other notice that of kind 2.
    VaiPara(w->DBGrid10, "CODIGO", "2");
    w->DBGrid10DblClick();
    EXPECT_EQ(w->PageControlTab5->ActivePage(), w->TabSheet5_2);
    EXPECT_EQ(w->LabelTotalAiNf->text(), "0,00");
    EXPECT_EQ(w->LabelNovoTotalAiNf->text(), "0,00");
    EXPECT_EQ(w->LabelsAiNf.at(2)->text(), "Notificação Fiscal");
    w->BitBtn30Click();
    EXPECT_EQ(w->PageControlTab5->ActivePage(), w->TabSheet5_1);

    VaiPara(w->DBGrid10, "CODIGO", "1");
    w->DBGrid10DblClick();
    EXPECT_EQ(w->LabelTotalAiNf->text(), "2.000,00");
    EXPECT_EQ(w->LabelNovoTotalAiNf->text(), "1.750,00");
    EXPECT_EQ(w->LabelsAiNf.at(2)->text(), "Auto de Infração");
    EXPECT_EQ(w->LabelsAiNf.at(4)->text(), "ALFA COMERCIO LTDA");

    // The third item's debit becomes 1.000,01; its new debit stays 750,00.
    VaiPara(w->DBGrid12, "CODIGO", "13");
    w->Button39Click();
    EXPECT_EQ(Texto(CaixaItem("VALOR_DEBITO")), "1000");
    // The total becomes 600 + 400 + 1000,01 = 2.000,01. The new total does not move, because 750
    // stands in for this item's debit whatever that debit is.
    Digita(CaixaItem("VALOR_DEBITO"), "1.000,01");
    Digita(CaixaItem("NOVOVALOR_DEBITO"), "750,00");
    dialogs.answerYes();
    w->BitBtn31Click();
    EXPECT_EQ(w->LabelTotalAiNf->text(), "2.000,01");
    EXPECT_EQ(w->LabelNovoTotalAiNf->text(), "1.750,00");
    // The list starts again at its first row.
    EXPECT_EQ(Campo(w->DBGrid12, "CODIGO"), "11");

    // A new item of the notice in hand; the debit is required.
    w->Button38Click();
    // The new item is tied to the notice that is open, without anything typed by the user.
    EXPECT_EQ(Texto(CaixaItem("COD_AI_NF")), "1");
    Digita(CaixaItem("ORDEM"), "4");
    Digita(CaixaItem("TEXTO"), "multa d'ofício");
    dialogs.clear();
    // No answer is queued for this first try, since the missing debit is refused before any
    // question.
    w->BitBtn31Click();
    EXPECT_EQ(dialogs.messages(), QStringList{"VALOR DO DÉBITO: '' é obrigatório"});
    // The panel has kept the order and the text, so only the debit has to be added before saving
    // again.
    Digita(CaixaItem("VALOR_DEBITO"), "0,99");
    dialogs.answerYes();
    w->BitBtn31Click();
    // Key 61 is the first one drawn after 60, so the refused try took none.
    EXPECT_EQ(Valor("SELECT TEXTO FROM AA0365_AI_NF_ITENS WHERE CODIGO = 61", "TEXTO"), "multa d'ofício");
    // 2.000,01 + 0,99 gives exactly 2.001,00. The new item has no new debit, so its 0,99 goes into
    // the second total too: 1.750,00 + 0,99 = 1.750,99.
    EXPECT_EQ(w->LabelTotalAiNf->text(), "2.001,00");
    EXPECT_EQ(w->LabelNovoTotalAiNf->text(), "1.750,99");
}

TEST_F(AutosAcao, AStoredKindOutsideOneToThreeOpensTheItemsSayingSoAndAnEmptyListOpensNothing) {
    AbreAutos(10);
    w->DBGrid10DblClick();
    EXPECT_EQ(w->PageControlTab5->ActivePage(), w->TabSheet5_1);
    // Kind 4 can only be set up by direct insert, as the panel takes 1, 2 or 3.
    Aviso(1, "2021-03-05", 4, "ESTRANHO");
    // The list was opened before the insert, so it is queried again to show the row.
    w->ConsultaAiNfAf(QString());
    w->DBGrid10DblClick();
    EXPECT_EQ(w->PageControlTab5->ActivePage(), w->TabSheet5_2);
    // A kind without a name gets this text in its label, and the items page opens all the same.
    EXPECT_EQ(w->LabelsAiNf.at(2)->text(), "tipo não previsto");
}

TEST_F(AutosAcao, TheExportsWriteEveryRowOfTheList) {
    // This notice has a total and a group while the next leaves both NULL, so the exports are seen
    // with filled and with empty columns.
    Aviso(1, "2021-03-05", 2, "AI-1", "1234.56", "3");
    Aviso(2, "2022-05-10", 1, "NF-7");
    AbreAutos(10);
    // The first name is the one the save dialog must propose, the second the model file among the
    // fixtures that the result is compared with.
    const struct {
        void (TFrAcoesFiscais::*exporta)();
        const char* proposto;
        const char* modelo;
    } casos[] = {
        {&TFrAcoesFiscais::Button34Click, "ExportaNotifAutoTE.txt", "ExportaNotifAutoTE.txt"},
        {&TFrAcoesFiscais::Button36Click, "ExportaNotifAutoTE.CSV", "ExportaNotifAutoTE.CSV"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.proposto);
        dialogs.clear();
        const QString arquivo = programa->file(QStringLiteral("saida_") + QLatin1String(c.proposto));
        // Two dialogs follow each other: the first gets the path to write to, the second, which
        // offers to open the file, gets No.
        dialogs.answerSaveFile(arquivo).answerNo();
        (w.get()->*c.exporta)();
        EXPECT_EQ(dialogs.shown().first().defaultName, QLatin1String(c.proposto));
        EXPECT_EQ(dialogs.questions(), QStringList{"exportado para " + arquivo + ". Quer vê-lo?"});
        QFile feito(arquivo), modelo(testsupport::fixturePath(QStringLiteral("inspections/")) + QLatin1String(c.modelo));
        ASSERT_TRUE(feito.open(QIODevice::ReadOnly));
        ASSERT_TRUE(modelo.open(QIODevice::ReadOnly));
        // Compared byte by byte, so separators, line ends and encoding count as well. A change of
        // format needs new model files.
        EXPECT_EQ(feito.readAll(), modelo.readAll());
    }
    dialogs.clear();
    // The page carries the day of the export, so it is checked by pieces of its text and not
    // against a stored model.
    const QString html = programa->file("saida.html");
    dialogs.answerSaveFile(html).answerNo();
    w->Button35Click();
    QFile f(html);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString t = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(t.contains("Tabela exportada"));
    EXPECT_TRUE(t.contains("registros da tabela Notif/Autos/Termos Encerr.")) << t.toStdString();
    EXPECT_TRUE(t.contains("exportada em " + QDate::currentDate().toString("dd/MM/yyyy"))) << t.toStdString();
    EXPECT_TRUE(t.contains("NF-7"));
    EXPECT_TRUE(t.contains("AI-1"));
}

}  // namespace

namespace {

TEST_F(AutosAcao, TypedValuesOfAnItemAreCheckedAndAlterChangesTheItemLoaded) {
    Aviso(1, "2021-03-05", 2, "AI-1");
    ItemAviso(11, 1, 1, "600", "NULL");
    ItemAviso(12, 1, 2, "400", "NULL");
    AbreAutos(10);
    w->DBGrid10DblClick();
    struct Caso {
        const char* coluna;
        const char* texto;
        const char* recusa;
    };
    // Blanks alone count as empty for the text, but the message quotes them as typed. The values
    // follow the same rule as in the notice: a point before the cents is refused.
    const Caso casos[] = {
        {"ORDEM", "1a", "ORDEM: '1a' não é um número inteiro"},
        {"ORDEM", "", "ORDEM: '' é obrigatório"},
        {"TEXTO", "  ", "TEXTO: '  ' é obrigatório"},
        {"VALOR_DEBITO", "12.50", "VALOR INVÁLIDO no campo VALOR DO DÉBITO: '12.50'"},
        {"NOVOVALOR_DEBITO", "abc", "VALOR INVÁLIDO no campo NOVO VALOR DO DÉBITO: 'abc'"},
    };
    // The memo holds any length: a history over the column's width is named
    // by its start.
    const std::string longo(5001, 'h');
    // One character over the limit of 5000 is enough for a refusal. The message quotes the first
    // 40 characters and three dots in place of the whole text.
    const std::string recusaLonga =
        "TEXTO: '" + std::string(40, 'h') + "...' tem 5001 caracteres e a coluna guarda até 5000";
    std::vector<Caso> todos(std::begin(casos), std::end(casos));
    // The case keeps only pointers into the two strings, so both have to live until the loop is
    // over.
    todos.push_back({"TEXTO", longo.c_str(), recusaLonga.c_str()});
    for (const Caso& c : todos) {
        SCOPED_TRACE(std::string(c.coluna) + " " + std::string(c.texto).substr(0, 20));
        // Item 12 is loaded again in each round, which replaces the bad value of the round before
        // and leaves a single wrong box at a time.
        VaiPara(w->DBGrid12, "CODIGO", "12");
        w->Button39Click();
        dialogs.clear();
        Digita(CaixaItem(c.coluna), QString::fromUtf8(c.texto));
        w->BitBtn31Click();
        // The values are checked before the user is asked to confirm, so no question appears.
        EXPECT_TRUE(dialogs.questions().isEmpty());
        EXPECT_EQ(dialogs.messages(), QStringList{QString::fromUtf8(c.recusa)});
        EXPECT_TRUE(w->GroupBox6->isVisibleTo(w.get()));
    }
    // Altera loads 12, the list moves to 11: 12 is changed.
    VaiPara(w->DBGrid12, "CODIGO", "12");
    w->Button39Click();
    VaiPara(w->DBGrid12, "CODIGO", "11");
    // The code has an apostrophe in it, which must reach the column as typed.
    Digita(CaixaItem("CODIGO_NA_SEFAZ"), "01.02'03");
    Digita(CaixaItem("NOVOVALOR_DEBITO"), "350,5");
    dialogs.clear();
    dialogs.answerYes();
    w->BitBtn31Click();
    // Item 11, under the cursor when saving, keeps its values. Item 12 keeps its debit of 400 and
    // gains the code and the new debit.
    EXPECT_EQ(Linhas("SELECT * FROM AA0365_AI_NF_ITENS ORDER BY CODIGO",
                     "CODIGO ORDEM CODIGO_NA_SEFAZ VALOR_DEBITO NOVOVALOR_DEBITO"),
              (QStringList{"11|1||600|", "12|2|01.02'03|400|350,5"}));
    // No writes nothing and hides the panel.
    w->Button40Click();
    dialogs.answerNo();
    w->BitBtn31Click();
    EXPECT_FALSE(w->GroupBox6->isVisibleTo(w.get()));
    EXPECT_EQ(Conta("AA0365_AI_NF_ITENS"), 2);
}

// The buttons of the action's pages, pressed: each shows its page.
TEST_F(AutosAcao, TheButtonsOfTheCasePagesLeadToTheirPages) {
    Aviso(1, "2021-03-05", 2, "AI-1");
    Sql("INSERT INTO AA0361_INTIMA_CAD (CODIGO, COD_ACAOFISCAL, DESCRICAO, COD_PREPOSTO1) VALUES (1, 10, 'I', 501)");
    Sql("INSERT INTO AA0362_INT_CAD_ITENS (CODIGO, COD_INTIMA, COD_DOCTO) VALUES (11, 1, 3)");
    AbreAcao(10);
    w->Button29->click();
    EXPECT_EQ(w->PageControl1->ActivePage(), w->TabSheet5);
    EXPECT_EQ(w->PageControlTab5->ActivePage(), w->TabSheet5_1);
    EXPECT_EQ(Lista(w->DBGrid10, "NUMERO"), QStringList{"AI-1"});
    w->BitBtn24->click();
    EXPECT_EQ(w->PageControl1->ActivePage(), w->TabSheet3);
    // Leaving the notices page also takes the data source away from its grid.
    EXPECT_EQ(w->DBGrid10->dataSource(), nullptr);
    w->Button28->click();
    w->Button12->click();
    EXPECT_EQ(w->PageControlTab4->ActivePage(), w->TabSheet4_3);
    VaiPara(w->DBGrid4, "CODIGO", "11");
    // A row has to be marked before Button13, which otherwise stays on the page.
    w->DBGrid4->setCurrentRowSelected(true);
    w->Button13->click();
    EXPECT_EQ(w->PageControlTab4->ActivePage(), w->TabSheet4_4);
    // One item is marked and not yet collected, so a single Yes is enough.
    dialogs.answerYes();
    w->Button14->click();
    EXPECT_EQ(Conta("AA0363_INT_ITENS_ARREC"), 1);
    // The way back goes page by page: first the list to collect is given back, then the demanded
    // documents are left, and Button15 opens the collected ones.
    w->BitBtn18->click();
    w->BitBtn17->click();
    w->Button15->click();
    EXPECT_EQ(w->PageControlTab4->ActivePage(), w->TabSheet4_5);
    EXPECT_EQ(Lista(w->DBGrid6, "COD_ITEM_INTIMA"), QStringList{"11"});
    // No message may have come up at any step of the whole route.
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(" | ").toStdString();
}

}  // namespace
