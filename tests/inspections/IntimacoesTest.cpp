// The intimation list and its editor, driven through the handlers: what an
// inclusion, a change and a deletion write, the guard of an intimation with
// items, the taxpayer and the agents brought from the pickers, and the
// window giving back every pooled query when it closes.

#include "IntimacaoJanela.h"

#include "records/TInfServico.h"

#include "ui/CaixaEditavel.h"

#include <QTest>

namespace {

// Adds nothing to the base window fixture and only gives these tests a suite of their own. A test
// calls the handlers of the window w directly: Button2Click, Button3Click and Button4Click open
// the editor on Panel1 for an inclusion, a change or a deletion, and BitBtn3Click asks for
// confirmation and saves. Answers are queued in dialogs before the handler that asks, because the
// question comes up inside that call. Results are then read back from the boxes, from the grids
// and from the table by SQL.
class Intimacoes : public IntimacaoJanela {};

// Every column of the table but the key.
const char* const kColunas[] = {"DESCRICAO",     "PERIODO",        "PRAZO_QUANT",   "PRAZO_UNIDADE",
                                "NOME",          "CNPJ",           "INSCRICAO",     "ENDERECO",
                                "MUNICIPIO",     "UF",             "PREPOSTONOME1", "PREPOSTOMATRI1",
                                "PREPOSTONOME2", "PREPOSTOMATRI2", "DATA",          "HORA",
                                "CONTROLE"};

TEST_F(Intimacoes, AnInclusionWithEveryBoxBlankWritesOnlyTheKeyAndNoWritesNothing) {
    // The next key drawn is one above the generator's value, so the row of this inclusion must get
    // CODIGO 7.
    Sql("SET GENERATOR GEN_AA_INTIMA_CAD10_CAD TO 6");
    w->MostraIntimacoes(QString());

    // Boxes left from an earlier use are emptied.
    w->EditIntimacao("DESCRICAO")->setText("antiga");
    w->Button2Click();
    EXPECT_EQ(w->LabelOperacao1->text(), "INCLUSÃO");
    for (QLineEdit* e : w->EditsIntimacao) EXPECT_EQ(e->text(), "") << e->objectName().toStdString();
    EXPECT_TRUE(w->Panel1->isVisibleTo(w->TabSheet1_1));
    dialogs.answerYes();
    w->BitBtn3Click();
    EXPECT_EQ(dialogs.questions(), QStringList{"você está propondo uma INCLUSÃO. Confirma esta operação?"});
    QString nulos;
    // Builds " AND DESCRICAO IS NULL AND PERIODO IS NULL ..." with one term for each column in
    // kColunas. Joined to CODIGO = 7, the count is 1 only if each of them is NULL; a single box
    // saved as an empty string would bring it down to 0.
    for (const char* c : kColunas) nulos += QStringLiteral(" AND %1 IS NULL").arg(QLatin1String(c));
    // Counts without a condition, so a second row written by the same save would show up here,
    // where the query for key 7 would miss it.
    EXPECT_EQ(Conta("AA_INTIMA_CAD10_CAD"), 1);
    EXPECT_EQ(Valor("SELECT COUNT(*) N FROM AA_INTIMA_CAD10_CAD WHERE CODIGO = 7" + nulos, "N"), "1");
    EXPECT_FALSE(w->Panel1->isVisibleTo(w->TabSheet1_1));
    EXPECT_EQ(Lista(w->DBGrid1, "CODIGO"), QStringList{"7"});

    // Declining writes nothing, draws no key and hides the editor.
    w->Button2Click();
    w->EditIntimacao("DESCRICAO")->setText("recusada");
    dialogs.answerNo();
    w->BitBtn3Click();
    EXPECT_EQ(Conta("AA_INTIMA_CAD10_CAD"), 1);
    EXPECT_EQ(Generator("AA_INTIMA_CAD10_CAD"), 7);
    EXPECT_FALSE(w->Panel1->isVisibleTo(w->TabSheet1_1));
    // The queued No has been used up, which shows that the question was really asked and the save
    // was not just skipped.
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
}

TEST_F(Intimacoes, AChangeWritesTheDateTimeAndControlBackAsTheyWereAndTouchesOnlyTheLoadedRow) {
    // The date goes in as 2021-03-05 and must appear in the box as 05/03/2021. The save has to
    // read that form back as the same day, 5 March, without swapping day and month.
    Intimacao(3, "DESCRICAO, NOME, DATA, HORA, CONTROLE", "'FISCALIZAÇÃO', 'ALFA', '2021-03-05', '14:30:00', 9");
    Intimacao(4, "DESCRICAO", "'OUTRA'");
    w->MostraIntimacoes(QString());
    // Button3Click loads the row the list stands on, so the list has to be on row 3 before the
    // editor opens.
    VaiPara(w->DBGrid1, "CODIGO", "3");
    w->Button3Click();
    EXPECT_EQ(w->LabelOperacao1->text(), "ALTERACÃO");
    EXPECT_EQ(Edit("CODIGO"), "3");
    EXPECT_EQ(Edit("DATA"), "05/03/2021");
    EXPECT_EQ(Edit("HORA"), "14:30:00");
    EXPECT_EQ(Edit("CONTROLE"), "9");
    // The boxes the user cannot set are read-only.
    for (const char* c : {"CODIGO", "DATA", "HORA", "CONTROLE"}) EXPECT_TRUE(w->EditIntimacao(c)->isReadOnly()) << c;
    // The apostrophe would end an SQL literal early if the text were pasted into the statement as
    // it is, so it must reach the table as one plain character.
    w->EditIntimacao("DESCRICAO")->setText("INTIMAÇÃO D'ÁGUA");
    // A box holding only blanks counts as empty and is saved as NULL, not as three spaces.
    w->EditIntimacao("NOME")->setText("   ");
    // The list stays usable while the editor is open; the save concerns the
    // row loaded into the editor.
    VaiPara(w->DBGrid1, "CODIGO", "4");
    dialogs.answerYes();
    w->BitBtn3Click();
    EXPECT_EQ(dialogs.questions(), QStringList{"você está propondo uma ALTERACÃO. Confirma esta operação?"});
    // The list stands on row 4 at the time of the save, yet row 3 takes the change and row 4 keeps
    // its description and its empty fields. A save that went by the list's current row would
    // overwrite OUTRA.
    EXPECT_EQ(Linhas("SELECT * FROM AA_INTIMA_CAD10_CAD ORDER BY CODIGO", "CODIGO DESCRICAO NOME DATA HORA CONTROLE"),
              (QStringList{"3|INTIMAÇÃO D'ÁGUA||05/03/2021|14:30:00|9", "4|OUTRA||||"}));
    // The joined text above shows an empty field for NULL, and an empty string would look the same
    // there, so this count is what proves that NOME is NULL.
    EXPECT_EQ(Valor("SELECT COUNT(*) N FROM AA_INTIMA_CAD10_CAD WHERE CODIGO = 3 AND NOME IS NULL", "N"), "1");

    // Empty date, time and control boxes stay NULL.
    VaiPara(w->DBGrid1, "CODIGO", "4");
    w->Button3Click();
    w->EditIntimacao("PERIODO")->setText("2019");
    dialogs.answerYes();
    w->BitBtn3Click();
    EXPECT_EQ(Valor("SELECT COUNT(*) N FROM AA_INTIMA_CAD10_CAD WHERE CODIGO = 4 AND PERIODO = '2019' AND DATA IS NULL "
                    "AND HORA IS NULL AND CONTROLE IS NULL",
                    "N"),
              "1");
}

TEST_F(Intimacoes, AnIntimationWithAnItemCannotBeDeletedUntilTheItemIsGone) {
    Intimacao(3, "DESCRICAO", "'COM ÍTEM'");
    // The arguments are the item's key, its intimation, the document code and the position: item
    // 10 on intimation 3, document 5, position 1.
    Item(10, 3, "5", "1");
    w->MostraIntimacoes(QString());
    w->Button4Click();
    EXPECT_EQ(w->LabelOperacao1->text(), "EXCLUSÃO");
    EXPECT_EQ(Edit("DESCRICAO"), "COM ÍTEM");
    dialogs.answerYes();
    w->BitBtn3Click();
    EXPECT_EQ(dialogs.messages(), QStringList{"registro não pode ser excluido por motivo 1"});
    // The refusal leaves the row in the table, and the editor closes as it does after a save.
    EXPECT_EQ(Conta("AA_INTIMA_CAD10_CAD"), 1);
    EXPECT_FALSE(w->Panel1->isVisibleTo(w->TabSheet1_1));
    EXPECT_EQ(Lista(w->DBGrid1, "CODIGO"), QStringList{"3"});

    // The item goes first (an item is always deletable) ...
    w->DBGrid1DblClick();
    // Loads the item the list stands on into the item editor for deletion; nothing is deleted
    // until BitBtn5Click is confirmed.
    w->Button7Click();
    EXPECT_EQ(w->BitBtn5->text(), "EXCLUI");
    dialogs.answerYes();
    w->BitBtn5Click();
    EXPECT_EQ(Conta("AA_INTIMA_CAD11_ITENS"), 0);
    EXPECT_TRUE(Lista(w->DBGrid2, "CODIGO").isEmpty());
    // ... then the intimation.
    w->BitBtn2Click();
    // Drops the refusal message of the first attempt, so that the empty message list checked below
    // speaks for the second deletion alone.
    dialogs.clear();
    w->Button4Click();
    dialogs.answerYes();
    w->BitBtn3Click();
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(Conta("AA_INTIMA_CAD10_CAD"), 0);
}

TEST_F(Intimacoes, ChangeAndDeletionNeedARowOfTheList) {
    struct Caso {
        const char* nome;
        std::function<void()> abre;
    } const casos[] = {{"altera", [&] { w->Button3Click(); }}, {"exclui", [&] { w->Button4Click(); }}};
    w->MostraIntimacoes(QString());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Messages pile up in dialogs, and the check below compares the whole list, so each case
        // starts with none.
        dialogs.clear();
        // Opens the editor first, so that the hidden panel checked below is the work of the
        // refused handler. Without this step the panel could be hidden merely because nothing had
        // opened it.
        w->Button2Click();
        c.abre();
        EXPECT_EQ(dialogs.messages(), QStringList{"tabela vazia"});
        EXPECT_FALSE(w->Panel1->isVisibleTo(w->TabSheet1_1));
    }
}

// ================================================= taxpayer and agents

TEST_F(Intimacoes, TheAuditSelectionFillsTheTaxpayerAndThePeriodWithItsLeadingBlank) {
    FrSelServico = new TFrSelServico;
    TInfServico escolha;
    escolha.Empresa.ok = true;
    escolha.Empresa.nome = "D'ÁVILA COMÉRCIO LTDA";
    escolha.Estab.ok = true;
    escolha.Estab.CNPJ = "11.222.333/0001-81";
    escolha.Estab.INSCRICAOESTADUAL = "16.150.111-2";
    escolha.Estab.LOGRADOURO = "RUA DAS FLORES";
    escolha.Estab.NUMERO = "12";
    escolha.Estab.BAIRRO = "CENTRO";
    escolha.Estab.MUNICIPIO = "SOUSA";
    escolha.Estab.UF = "PB";
    escolha.Exerc.ok = true;
    escolha.Exerc.DATAINICIO = "01/01/2019";
    escolha.Exerc.DATAFIM = "31/12/2019";
    bool completa = false;
    // Runs in place of the modal window: it stores a selection and returns Accepted at once.
    // completa is captured by reference, so the same function gives a selection without an
    // exercise on the first click and a full one after the test sets completa to true.
    FrSelServico->MostraModal = [&] {
        TInfServico s = escolha;
        s.Exerc.ok = completa;
        FrSelServico->ServicoEscolhido = s;
        return int(QDialog::Accepted);
    };
    w->MostraIntimacoes(QString());
    w->Button2Click();
    // A marker text: the incomplete selection must leave it alone, and the complete one must
    // replace it.
    w->EditIntimacao("PERIODO")->setText("antes");

    // Without an exercise the selection is not complete: nothing changes.
    w->Button15Click();
    EXPECT_EQ(Edit("PERIODO"), "antes");
    // The company part of the selection is marked ok and the window was accepted, yet the name
    // stays empty. The handler fills all the boxes or none, never just the parts that are present.
    EXPECT_EQ(Edit("NOME"), "");

    completa = true;
    w->Button15Click();
    // The period is composed from the two dates of the exercise as " de " + start + " a " + end,
    // and the blank at the front is part of the value.
    EXPECT_EQ(Edit("PERIODO"), " de 01/01/2019 a 31/12/2019");
    EXPECT_EQ(Edit("NOME"), "D'ÁVILA COMÉRCIO LTDA");
    EXPECT_EQ(Edit("CNPJ"), "11.222.333/0001-81");
    EXPECT_EQ(Edit("INSCRICAO"), "16.150.111-2");
    // Street, number, district and town are joined by commas and the state follows after a dash.
    // The taxpayer register composes its address in another way, with a comma before the state and
    // the postal code at the end.
    EXPECT_EQ(Edit("ENDERECO"), "RUA DAS FLORES, 12, CENTRO, SOUSA - PB");
    EXPECT_EQ(Edit("MUNICIPIO"), "SOUSA");
    EXPECT_EQ(Edit("UF"), "PB");

    // The leading blank reaches the database too.
    dialogs.answerYes();
    w->BitBtn3Click();
    // A box with only blanks is saved as NULL, but a text with blanks around it is not trimmed on
    // its way to the table.
    EXPECT_EQ(Linhas("SELECT * FROM AA_INTIMA_CAD10_CAD", "PERIODO NOME"),
              QStringList{" de 01/01/2019 a 31/12/2019|D'ÁVILA COMÉRCIO LTDA"});
}

TEST_F(Intimacoes, TheTaxpayerRegisterFillsNoPeriodAndAUserWithoutFunctionFillsNoAgent) {
    Sql("INSERT INTO AA000_CADCONTRIB (CODIGO, ANTCOD_EMP, ANTCOD_ESTAB, INSCRICAO, CNPJ, NOME, END_LOGRAD_TIPO, "
        "END_LOGRAD_NOME, END_NUMERO, END_BAIRRO, END_MUNICIPIO, END_UF, END_CEP) VALUES (1, 0, 0, 161501112, "
        "11222333000181, 'BETA LTDA', 'AV', 'BRASIL', '100', 'CENTRO', 'PATOS', 'PB', '58700000')");
    Sql("INSERT INTO AA002_CADUSUARIOS (CODIGO, NOME, FUNCAO) VALUES (2, 'MARIA SOUZA', 'AUDITORA FISCAL')");
    // This user has a name but an empty FUNCAO, which is enough to make the agent buttons fill
    // nothing.
    Sql("INSERT INTO AA002_CADUSUARIOS (CODIGO, NOME, FUNCAO) VALUES (3, 'JOÃO SEM FUNÇÃO', '')");
    w->MostraIntimacoes(QString());
    w->Button2Click();
    w->EditIntimacao("PERIODO")->setText("2018 a 2019");

    // Arranges the choice before the button opens the register, because Button18Click runs the
    // register and reads the chosen row within one call.
    EscolheNoCadastro(FrCadastrosApl->PaginaCadContrib->Grade, "INSCRICAO", "161501112");
    w->Button18Click();
    EXPECT_EQ(Edit("NOME"), "BETA LTDA");
    // The register stores the number without punctuation and the box shows it so, while the audit
    // selection above brought it already formatted.
    EXPECT_EQ(Edit("CNPJ"), "11222333000181");
    EXPECT_EQ(Edit("INSCRICAO"), "161501112");
    EXPECT_EQ(Edit("ENDERECO"), "AV BRASIL, 100, CENTRO, PATOS, PB, CEP 58700000");
    EXPECT_EQ(Edit("MUNICIPIO"), "PATOS");
    EXPECT_EQ(Edit("UF"), "PB");
    // The period typed before the pick survives, since this picker has no exercise to offer.
    EXPECT_EQ(Edit("PERIODO"), "2018 a 2019");

    struct Caso {
        const char* usuario;  // empty: the register closed without a choice
        std::function<void()> botao;
        const char* nome1;
        const char* cadastro1;
        const char* nome2;
        const char* cadastro2;
    } const casos[] = {
        {"3", [&] { w->Button16Click(); }, "", "", "", ""},
        {"2", [&] { w->Button17Click(); }, "", "", "MARIA SOUZA", "2"},
        {"", [&] { w->Button16Click(); }, "", "", "MARIA SOUZA", "2"},
        {"2", [&] { w->Button16Click(); }, "MARIA SOUZA", "2", "MARIA SOUZA", "2"},
    };
    // The cases run on one open editor and build on each other, so their order matters. User 3
    // fills nothing; user 2 through Button17Click fills the second agent; closing the register
    // without a choice leaves that as it is; user 2 through Button16Click then fills the first
    // agent too, which shows that one user may stand in both places.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.usuario);
        EscolheNoCadastro(FrCadastrosApl->DBGrid11, "CODIGO", QString::fromLatin1(c.usuario));
        c.botao();
        EXPECT_EQ(Edit("PREPOSTONOME1"), QString::fromUtf8(c.nome1));
        // The agent's registration box takes the user's CODIGO, here 2.
        EXPECT_EQ(Edit("PREPOSTOMATRI1"), QString::fromUtf8(c.cadastro1));
        EXPECT_EQ(Edit("PREPOSTONOME2"), QString::fromUtf8(c.nome2));
        EXPECT_EQ(Edit("PREPOSTOMATRI2"), QString::fromUtf8(c.cadastro2));
    }
    EXPECT_EQ(dm->pool().Ocupados(), 1);  // the list of intimations only
}

// A picker's value longer than its box edits (a box narrower than the
// register's column, a composed address) goes in whole, read-only with the
// box's tip naming it, and the save writes it whole.
TEST_F(Intimacoes, APickersValueLongerThanItsBoxGoesInWholeAndIsWrittenWhole) {
    Sql("INSERT INTO AA000_CADCONTRIB (CODIGO, ANTCOD_EMP, ANTCOD_ESTAB, INSCRICAO, CNPJ, NOME, END_LOGRAD_TIPO, "
        "END_LOGRAD_NOME, END_NUMERO, END_BAIRRO, END_MUNICIPIO, END_UF, END_CEP) VALUES (1, 0, 0, 161501112, "
        "11222333000181, 'BETA LTDA', 'AV', 'BRASIL', '100', 'CENTRO', 'PATOS', 'PB', '58700000')");
    FrSelServico = new TFrSelServico;
    FrSelServico->MostraModal = [] {
        TInfServico s;
        s.Empresa.ok = s.Estab.ok = s.Exerc.ok = true;
        s.Empresa.nome = "D'ÁVILA COMÉRCIO LTDA";
        s.Estab.LOGRADOURO = "RUA DAS FLORES";
        s.Estab.NUMERO = "12";
        s.Estab.BAIRRO = "CENTRO";
        s.Estab.MUNICIPIO = "SOUSA";
        s.Estab.UF = "PB";
        s.Exerc.DATAINICIO = "01/01/2019";
        s.Exerc.DATAFIM = "31/12/2019";
        FrSelServico->ServicoEscolhido = s;
        return int(QDialog::Accepted);
    };
    struct Caso {
        const char* picker;
        std::function<void()> escolhe;
        const char* nome;
        const char* endereco;
    } const casos[] = {
        {"auditorias", [&] { w->Button15Click(); }, "D'ÁVILA COMÉRCIO LTDA", "RUA DAS FLORES, 12, CENTRO, SOUSA - PB"},
        {"vistorias",
         [&] {
             EscolheNoCadastro(FrCadastrosApl->PaginaCadContrib->Grade, "INSCRICAO", "161501112");
             w->Button18Click();
         },
         "BETA LTDA", "AV BRASIL, 100, CENTRO, PATOS, PB, CEP 58700000"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.picker);
        // The check at the end of the case compares the whole table with a single row, so the row
        // saved by the case before must go.
        Sql("DELETE FROM AA_INTIMA_CAD10_CAD");
        w->MostraIntimacoes(QString());
        w->Button2Click();
        QLineEdit* nome = w->EditIntimacao("NOME");
        QLineEdit* endereco = w->EditIntimacao("ENDERECO");
        // Both limits lie below what the pickers bring: "BETA LTDA" has 9 characters against 5,
        // and the two addresses have 38 and 47 against 20. They are set before the pick, because
        // the incoming value is measured against them.
        ui::DefineMaximo(nome, 5);
        ui::DefineMaximo(endereco, 20);
        c.escolhe();
        const QString oNome = QString::fromUtf8(c.nome), oEndereco = QString::fromUtf8(c.endereco);
        EXPECT_EQ(Edit("NOME"), oNome);
        EXPECT_EQ(Edit("ENDERECO"), oEndereco);
        EXPECT_TRUE(endereco->isReadOnly());
        // The expected tip comes from the same function with the value's length and the box's
        // limit, 38 and 20 for the audit selection, so its wording can change without touching
        // this test.
        EXPECT_EQ(endereco->toolTip(), ui::MotivoValorNaoEditavel(oEndereco.size(), 20, true));
        EXPECT_TRUE(ui::TextoInteiro(endereco));
        dialogs.clear();
        dialogs.answerYes();
        w->BitBtn3Click();
        EXPECT_EQ(Linhas("SELECT * FROM AA_INTIMA_CAD10_CAD", "NOME ENDERECO"), QStringList{oNome + "|" + oEndereco});
    }
}

// ============================================================ the frame

TEST_F(Intimacoes, ExecuteOpensTheListInKeyOrderAndClosingGivesBackEveryGridsQuery) {
    // The rows go in as 9 and then 2, so the order 2, 9 seen in the list cannot be the order of
    // insertion.
    Intimacao(9);
    Intimacao(2);
    Item(20, 2, "3", "1");
    Item(21, 2, "5", "2");
    int livresAntes = 0;
    QWidget* pagina = nullptr;
    QStringList lista;
    // Execute calls this where the modal window would run, so the body sees the window open and
    // filled. The page and the list are kept in variables, because closing takes the data away
    // from the grids before the checks after Execute.
    w->MostraModal = [&] {
        pagina = w->PageControl2->ActivePage();
        lista = Lista(w->DBGrid1, "CODIGO");
        // Down to the collection page, with the document list and the
        // standards filled on the way.
        w->Button27Click();
        // Leaving the document list gives its query back, and the next Button27Click takes one
        // again. The count of 5 below would be higher if the first query had stayed in use.
        w->BitBtn12Click();
        w->Button27Click();
        w->Button23Click();
        VaiPara(w->DBGrid1, "CODIGO", "2");
        w->DBGrid1DblClick();
        // The collection works on the marked items, not on the current one, so both are marked
        // before Button26Click.
        Marca(w->DBGrid2, "CODIGO", {"20", "21"});
        // Two answers are needed: one for the question about the items and one for the statement.
        dialogs.answerYes().answerYes();
        w->Button26Click();
        EXPECT_EQ(w->PageControl1->ActivePage(), w->TabSheet4);
        // The queries in use are those of the intimations, the items, the document list, the
        // standards and the collection.
        EXPECT_EQ(dm->pool().Ocupados(), 5);
        // Escape closes the window as a rejection, and Execute hands that result to its caller.
        QTest::keyClick(w.get(), Qt::Key_Escape);
        return w->result();
    };
    livresAntes = dm->pool().Ocupados();
    EXPECT_EQ(w->Execute(1), int(QDialog::Rejected));
    EXPECT_EQ(pagina, w->TabSheet1_1);
    EXPECT_EQ(lista, (QStringList{"2", "9"}));
    EXPECT_EQ(livresAntes, 0);
    EXPECT_EQ(dm->pool().Ocupados(), 0);
    // Giving the queries back is not enough: a grid still tied to one would show whatever the
    // pool's next user opens on it.
    for (ui::DBGrid* g : {w->DBGrid1, w->DBGrid2, w->DBGrid3, w->DBGrid4, w->DBGrid5, w->DBGrid6})
        EXPECT_EQ(g->dataSource(), nullptr) << g->objectName().toStdString();
}

// A stored value wider than its box (a column widened on the database, a box
// narrower than its column) is never written back cut: it goes back whole
// with the change of another box, or, shown only in part, the save is
// refused and the row stays as it was.
TEST_F(Intimacoes, AStoredValueLongerThanItsBoxIsWrittenBackWholeOrTheSaveIsRefused) {
    // The column must hold 3000 characters, or the server would refuse the stored value of 2500
    // before the window came into play.
    Sql("ALTER TABLE AA_INTIMA_CAD10_CAD ALTER DESCRICAO TYPE VARCHAR(3000)");
    struct Caso {
        int maximo;  // the box's own maximum, 0 for none
        int tamanho;
        bool somenteLeitura;
        bool grava;
    } const casos[] = {
        {0, 2500, false, true},  // wider than a window's line, within the column
        {10, 50, true, true},    // wider than the box: whole, read-only
        {10, 2500, true, false}, // shown only in part: not written
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.maximo) + " " + std::to_string(c.tamanho));
        Sql("DELETE FROM AA_INTIMA_CAD10_CAD");
        // The last character differs from the rest, so a cut at the end always shows: a size of 50
        // gives 49 times d and then F, and losing the tail loses the F.
        const QString longo = QString(c.tamanho - 1, QLatin1Char('d')) + QLatin1Char('F');
        Intimacao(5, "DESCRICAO, NOME", "'" + longo + "', 'ALFA'");
        // A new window for each case, so that a limit set on a box in one case does not carry over
        // to the next.
        w = std::make_unique<TFrAaIntima>();
        // Must come before Button3Click loads the row, because the stored value is measured
        // against the limit on loading.
        if (c.maximo > 0) ui::DefineMaximo(w->EditIntimacao("DESCRICAO"), c.maximo);
        w->MostraIntimacoes(QString());
        VaiPara(w->DBGrid1, "CODIGO", "5");
        w->Button3Click();
        EXPECT_EQ(w->EditIntimacao("DESCRICAO")->isReadOnly(), c.somenteLeitura);
        // Another box is changed so that the outcome can be seen: BETA in the table means the save
        // went through, while the description must be the same either way.
        w->EditIntimacao("NOME")->setText("BETA");
        dialogs.clear();
        dialogs.answerYes();
        if (c.grava) {
            w->BitBtn3Click();
        } else {
            // A refused save throws. ADD_FAILURE is reached only if nothing was thrown, and it
            // records the failure without throwing, so the catch below does not swallow it.
            try {
                w->BitBtn3Click();
                ADD_FAILURE() << "gravou";
            } catch (const std::exception& e) {
                EXPECT_TRUE(QString::fromUtf8(e.what()).contains("Descrição: a caixa mostra só uma parte")) << e.what();
            }
        }
        EXPECT_EQ(Valor("SELECT DESCRICAO FROM AA_INTIMA_CAD10_CAD WHERE CODIGO = 5", "DESCRICAO"), longo);
        // After the refusal NOME is still ALFA: the save is dropped as a whole and does not write
        // just the boxes that were fine.
        EXPECT_EQ(Valor("SELECT NOME FROM AA_INTIMA_CAD10_CAD WHERE CODIGO = 5", "NOME"), c.grava ? "BETA" : "ALFA");
    }
}

}  // namespace
