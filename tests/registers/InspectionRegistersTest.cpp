// The registers of the inspection work in the register window, driven
// through their handlers on a temporary application database: process
// types, formats, categories, opinion types, authorities, servants,
// standard opinions, cancellation and rejection motives, annex types and
// titles, and the lists of tax-information texts.

#include "RegisterFixture.h"

#include "common/CadastroPagina.h"
#include "registers/TFrCadastrosApl.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <memory>

using registros::CadastroPagina;

namespace {

// Drives the pages of one register window straight through their handlers and compares the outcome
// with the tables. A test fills a page with its PreparaTela method, opens the panel with Operacao
// (1 add, 2 alter, 3 delete, 4 view) or the matching button, types into the fields and confirms
// with Salva or the page's confirm handler. The answers to the questions must be queued before
// confirming, since they are taken while the handler runs. The window is never shown, so
// visibility is asked relative to the page.
class InspectionRegisters : public RegisterTest {
protected:
    void SetUp() override {
        RegisterTest::SetUp();
        w = std::make_unique<TFrCadastrosApl>();
    }
    void TearDown() override {
        // The window goes before the base takes down the database that its pages read.
        w.reset();
        RegisterTest::TearDown();
    }
    // Answers Yes to the next n questions.
    void Sim(int n) {
        // Queue exactly as many as will be asked: an answer left over shows up in pendingAnswers
        // and, unless cleared, would be taken by a later question.
        for (int i = 0; i < n; ++i) dialogs.answerYes();
    }
    std::unique_ptr<TFrCadastrosApl> w;
};

// The apostrophe would end an SQL literal if it were not doubled, and the accents must come back
// unchanged from the database.
const QString kTexto = QStringLiteral("D'ÁGUA: ação, pré-análise");

// Describes one page, so that a single test body can run over all of them. The page and its
// prepare method are kept as pointers to members because the table is filled before any window
// exists; they are bound to `w` in the loop.
struct Pagina {
    const char* nome;
    CadastroPagina* TFrCadastrosApl::*pagina;
    // Called with an empty QString throughout these tests.
    void (TFrCadastrosApl::*prepara)(const QString&);
    const char* tabela;
    const char* chave;
    const char* coluna;     // the text column typed
    const char* operacao;   // what the add question names
    // Must equal the number of answers a write uses up, the same for add, alter and delete.
    int perguntas;          // questions a write asks
    bool ver;               // offers "Ver"
    bool vaziaENull;        // an empty text is stored as NULL (not refused)
};

// Most rows differ just in names. The exceptions are the servants, whose key is CADASTRO, and the
// titles, which ask twice and are left out of the empty-text step. A new page needs a row here,
// and a generator named GEN_ plus the table if its key is not typed.
const Pagina kPaginas[] = {
    {"process types", &TFrCadastrosApl::PaginaProcTipos, &TFrCadastrosApl::PreparaTelaProcTipos, "VIST_PROC_TIPOS",
     "CODIGO", "DESCRICAO", "INCLUSÃO", 1, false, true},
    {"process formats", &TFrCadastrosApl::PaginaProcFormatos, &TFrCadastrosApl::PreparaTelaProcFormatos,
     "VIST_PROC_FORMATOS", "CODIGO", "DESCRICAO", "INCLUSÃO", 1, false, true},
    {"process categories", &TFrCadastrosApl::PaginaProcCateg, &TFrCadastrosApl::PreparaTelaProcCateg,
     "VIST_PROC_CATEG", "CODIGO", "DESCRICAO", "INCLUSÃO", 1, false, true},
    {"opinion types", &TFrCadastrosApl::PaginaTiposParecer, &TFrCadastrosApl::PreparaTelaTiposParecer,
     "VIST_PARECER_TIPO", "CODIGO", "DESCRICAO", "INCLUSÃO", 1, false, true},
    {"authorities", &TFrCadastrosApl::PaginaAutoridades, &TFrCadastrosApl::PreparaTelaAutoridades, "VIST_AUTORIDADES",
     "CODIGO", "NOME", "INCLUSÃO", 1, false, true},
    {"servants", &TFrCadastrosApl::PaginaServidores, &TFrCadastrosApl::PreparaTelaServidores, "VIST_SERVIDOR",
     "CADASTRO", "NOME", "INCLUSÃO", 1, false, true},
    {"standard opinions", &TFrCadastrosApl::PaginaPareceresPadrao, &TFrCadastrosApl::PreparaTelaPareceresPadrao,
     "VIST_PARECERES_PADRAO", "CODIGO", "DESCRICAO", "ADICIONA DADOS", 1, true, true},
    {"cancellation motives", &TFrCadastrosApl::PaginaMotivosCanc, &TFrCadastrosApl::PreparaTelaMotivosCanc,
     "VIST_MOTIVOS_CANC", "CODIGO", "TEXTO_PARECER", "INCLUSÃO", 1, false, true},
    {"rejection motives", &TFrCadastrosApl::PaginaMotivosIndef, &TFrCadastrosApl::PreparaTelaMotivosIndef,
     "VIST_MOTIVOS_INDEF", "CODIGO", "TEXTO_LEGAL", "ADICIONA DADOS", 1, true, true},
    {"annex types", &TFrCadastrosApl::PaginaTiposAnexosParecer, &TFrCadastrosApl::PreparaTelaTiposAnexosParecer,
     "VIST_CAD_ANEXOS", "CODIGO", "DESCRICAO", "ADICIONA DADOS", 1, true, true},
    {"titles", &TFrCadastrosApl::PaginaTitulosPareceres, &TFrCadastrosApl::PreparaTelaTitulosPareceres,
     "AA020_TITULO_PARECERES", "CODIGO", "DESCRICAO", "INCLUSÃO", 2, false, false},
};

// Takes one row through its whole life on each page: added with key 41, altered, viewed where
// offered, deleted, and then a second row, 42, with an empty text. The steps lean on each other,
// since alter and delete act on the row the add left current.
TEST_F(InspectionRegisters, EveryPageAddsAltersViewsAndDeletesItsRows) {
    for (const Pagina& c : kPaginas) {
        SCOPED_TRACE(c.nome);
        dialogs.clear();
        const QString tabela = c.tabela;
        const QString chave = c.chave;
        // The key column tells the two kinds of page apart: CADASTRO is typed by the user, CODIGO
        // is drawn from the generator.
        const bool digitada = chave == "CADASTRO";
        // Set to 40, so that the add gets 41 and the same query fits both kinds of page.
        if (!digitada) Sql("SET GENERATOR GEN_" + tabela + " TO 40");
        CadastroPagina* p = w.get()->*c.pagina;
        (w.get()->*c.prepara)(QString());
        EXPECT_TRUE(p->GradeVazia());
        const QString linha = "SELECT * FROM " + tabela + " WHERE " + chave + " = 41";

        // Add: the next key of the generator (the servants': typed).
        p->Operacao(1);
        if (digitada) p->EditChave->setText("41");
        p->Edit(c.coluna)->setText(kTexto);
        // OBSERVACOES is filled on the titles page alone, the page that has it.
        if (tabela == "AA020_TITULO_PARECERES") p->Edit("OBSERVACOES")->setText("nota");
        Sim(c.perguntas);
        p->Salva();
        EXPECT_EQ(dialogs.questions().value(0),
                  QString("você está propondo uma ") + c.operacao + ". Confirma esta operação?");
        EXPECT_EQ(Valor(linha, c.coluna), kTexto);
        // isVisibleTo rather than isVisible: the window is not on screen, so isVisible would be
        // false even with the panel open.
        EXPECT_FALSE(p->Painel->isVisibleTo(p));
        // Stops the test if the grid is not on the new row, because the alter and the delete below
        // would have nothing right to work on.
        ASSERT_EQ(p->ChaveAtual(), "41");

        // Alter.
        p->Operacao(2);
        EXPECT_EQ(p->Edit(c.coluna)->text(), kTexto);
        p->Edit(c.coluna)->setText("ALTERADO");
        Sim(c.perguntas);
        p->Salva();
        EXPECT_EQ(Valor(linha, c.coluna), "ALTERADO");
        // Still one row: the alter rewrote it and did not add another.
        EXPECT_EQ(Conta(tabela), 1);

        // View, where the page offers it: the row read-only, no confirm button.
        if (c.ver) {
            p->Operacao(4);
            EXPECT_EQ(p->Edit(c.coluna)->text(), "ALTERADO");
            EXPECT_TRUE(p->Edit(c.coluna)->isReadOnly());
            EXPECT_FALSE(p->BotaoOk->isVisibleTo(p));
            // View has no confirm button, so the panel is left by giving up.
            p->Desiste();
        }

        // Delete.
        p->Operacao(3);
        Sim(c.perguntas);
        p->Salva();
        EXPECT_EQ(Conta(tabela), 0);
        EXPECT_TRUE(p->GradeVazia());

        // An empty text is written as NULL.
        if (c.vaziaENull) {
            // The generator stands at 41 after the first add, and deleting the row does not give
            // the number back, so this one is 42.
            p->Operacao(1);
            if (digitada) p->EditChave->setText("42");
            Sim(c.perguntas);
            p->Salva();
            // IS NULL rather than a comparison with an empty text: in SQL the two differ, and this
            // page must store the first.
            EXPECT_EQ(Valor("SELECT COUNT(*) N FROM " + tabela + " WHERE " + chave + " = 42 AND " + c.coluna + " IS NULL",
                            "N"),
                      "1");
        }
        // Shows that no write asked fewer questions than `perguntas` says.
        EXPECT_EQ(dialogs.pendingAnswers(), 0);
    }
}

TEST_F(InspectionRegisters, DefereTakesOneCapitalAndAnAuthorityAlterRewritesItsFourColumns) {
    // From 0 the keys run 1, 2, 3, in step with `codigo` below.
    Sql("SET GENERATOR GEN_VIST_PARECER_TIPO TO 0");
    CadastroPagina* tipos = w->PaginaTiposParecer;
    w->PreparaTelaTiposParecer(QString());
    const struct {
        const char* digitado;
        // What the field shows after typing is also what is stored: "nx" is cut to its first
        // letter and raised to "N". An empty field stays empty and is stored as NULL.
        const char* gravado;  // "" for NULL
    } casos[] = {{"s", "S"}, {"nx", "N"}, {"", ""}};
    int codigo = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        w->Button105Click();
        tipos->Edit("DESCRICAO")->setText("TIPO");
        tipos->Edit("DEFERE")->setText(c.digitado);
        // Checked before the save: the field itself corrects the text as it is set.
        EXPECT_EQ(tipos->Edit("DEFERE")->text(), c.gravado);
        dialogs.answerYes();
        w->BitBtn107Click();
        ++codigo;
        // COALESCE turns the NULL of the third case into the empty text in `gravado`.
        EXPECT_EQ(Valor("SELECT COALESCE(DEFERE, '') D FROM VIST_PARECER_TIPO WHERE CODIGO = " + QString::number(codigo),
                        "D"),
                  c.gravado);
    }

    Sql("INSERT INTO VIST_AUTORIDADES (CODIGO, NOME, CADASTRO, SETOR, CARGO) VALUES (5, 'ANA', '123', 'CEFIS', 'CHEFE')");
    w->PreparaTelaAutoridades(QString());
    w->Button115Click();
    // 2 is the alter operation, here started by the page's own button and not through Operacao.
    EXPECT_EQ(w->OpVistAutor(), 2);
    w->PaginaAutoridades->Edit("NOME")->setText("ANA MARIA");
    // Someone changes the row while the panel is open: every column is
    // written from the panel.
    Sql("UPDATE VIST_AUTORIDADES SET CADASTRO = '999', SETOR = 'OUTRO', CARGO = NULL WHERE CODIGO = 5");
    dialogs.answerYes();
    w->BitBtn113Click();
    // The panel still held 123, CEFIS and CHEFE from when it was opened, and they replace the 999,
    // OUTRO and NULL written meanwhile. Had CARGO stayed NULL, the joined text would be NULL too.
    EXPECT_EQ(Valor("SELECT NOME || '|' || CADASTRO || '|' || SETOR || '|' || CARGO T FROM VIST_AUTORIDADES", "T"),
              "ANA MARIA|123|CEFIS|CHEFE");
}

TEST_F(InspectionRegisters, AnnexTypesAndTitlesInUseAreRefusedAndOthersGo) {
    Sql("INSERT INTO VIST_CAD_ANEXOS (CODIGO, DESCRICAO) VALUES (1, 'PROCURACAO')");
    Sql("INSERT INTO VIST_CAD_ANEXOS (CODIGO, DESCRICAO) VALUES (2, 'CONTRATO')");
    // Makes annex type 1 one that is in use; type 2 has no row naming it.
    Sql("INSERT INTO VIST_PARECER_ANEXOS3 (CODIGO, CODIGO_ANEXO, CODPARECER) VALUES (1, 1, 9)");
    Sql("INSERT INTO AA020_TITULO_PARECERES (CODIGO, DESCRICAO) VALUES (1, 'EM USO')");
    Sql("INSERT INTO AA020_TITULO_PARECERES (CODIGO, DESCRICAO) VALUES (2, 'LIVRE')");
    Sql("INSERT INTO VIST_PARECER_TIPO (CODIGO, DESCRICAO) VALUES (3, 'FAVORAVEL')");
    // One opinion names both title 1 and opinion type 3, so the same row blocks the title and does
    // not block the type.
    Sql("INSERT INTO VIST_PROC_PARECERES (CODIGO, NUMERO_TALPO, PARECER_TIPO, PARECER_CODTITULO) VALUES (9, '1', 3, 1)");
    const QString recusa = "registro não pode ser excluido por motivo 1";
    const struct {
        const char* nome;
        CadastroPagina* TFrCadastrosApl::*pagina;
        void (TFrCadastrosApl::*prepara)(const QString&);
        const char* tabela;
        int codigo;
        // True where the row must stay and the refusal message appear; false where it must go
        // without a message.
        bool recusado;
        int perguntas;  // questions the delete asks when it goes
    } casos[] = {
        {"annex type in use", &TFrCadastrosApl::PaginaTiposAnexosParecer,
         &TFrCadastrosApl::PreparaTelaTiposAnexosParecer, "VIST_CAD_ANEXOS", 1, true, 1},
        {"annex type unused", &TFrCadastrosApl::PaginaTiposAnexosParecer,
         &TFrCadastrosApl::PreparaTelaTiposAnexosParecer, "VIST_CAD_ANEXOS", 2, false, 1},
        {"title in use", &TFrCadastrosApl::PaginaTitulosPareceres, &TFrCadastrosApl::PreparaTelaTitulosPareceres,
         "AA020_TITULO_PARECERES", 1, true, 2},
        {"title unused", &TFrCadastrosApl::PaginaTitulosPareceres, &TFrCadastrosApl::PreparaTelaTitulosPareceres,
         "AA020_TITULO_PARECERES", 2, false, 2},
        // An opinion type is never refused, even while an opinion names it.
        {"opinion type in use", &TFrCadastrosApl::PaginaTiposParecer, &TFrCadastrosApl::PreparaTelaTiposParecer,
         "VIST_PARECER_TIPO", 3, false, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        dialogs.clear();
        CadastroPagina* p = w.get()->*c.pagina;
        (w.get()->*c.prepara)(QString());
        // Puts the page on the row under test. Were it not found, the delete would fall on
        // whichever row is current, so the test stops.
        ASSERT_TRUE(p->Dados()->Locate("CODIGO", c.codigo));
        p->Operacao(3);
        // The operation's question only: a refused delete shows no statement.
        Sim(c.recusado ? 1 : c.perguntas);
        p->Salva();
        // Counts by key, since each table may hold other rows that must not decide the result.
        const QString existe = "SELECT COUNT(*) N FROM " + QString(c.tabela) + " WHERE CODIGO = " + QString::number(c.codigo);
        EXPECT_EQ(Valor(existe, "N"), c.recusado ? "1" : "0");
        EXPECT_EQ(dialogs.messages(), c.recusado ? QStringList{recusa} : QStringList{});
        // For the title in use a single answer was queued although a title's delete normally takes
        // two, so the refusal comes before the statement is shown.
        EXPECT_EQ(dialogs.pendingAnswers(), 0);
        // The panel closes after a refusal as it does after a delete.
        EXPECT_FALSE(p->Painel->isVisibleTo(p));
    }
}

TEST_F(InspectionRegisters, TitlesAskTheStatementASecondTimeAndRefreshWhateverTheAnswer) {
    // The first add draws 41 and the second 42, even though the first is declined.
    Sql("SET GENERATOR GEN_AA020_TITULO_PARECERES TO 40");
    // CONTROLE starts at 3, so that the alter further down can be seen to leave it alone.
    Sql("INSERT INTO AA020_TITULO_PARECERES (CODIGO, DESCRICAO, OBSERVACOES, CONTROLE) VALUES (7, 'ANTIGO', NULL, 3)");
    CadastroPagina* p = w->PaginaTitulosPareceres;
    w->PreparaTelaTitulosPareceres(QString());
    const QString pad9 = QString(24, ' ');   // DESCRICAO padded to 33
    const QString pad11 = QString(22, ' ');  // OBSERVACOES padded to 33

    // Add, declined at the statement: nothing written, the key spent, the
    // grid read again (it shows a row written meanwhile).
    p->Operacao(1);
    p->Edit("DESCRICAO")->setText("PARECER FINAL");
    p->Edit("OBSERVACOES")->setText("d'água");
    // Written once the panel is open, so the page can only show it by reading the table again.
    Sql("INSERT INTO AA020_TITULO_PARECERES (CODIGO, DESCRICAO) VALUES (90, 'DE FORA')");
    // Yes to the operation, No to the statement.
    dialogs.answerYes().answerNo();
    w->BitBtn98Click();
    // The statement is shown as it would be run, with the apostrophe of "d'água" doubled. It
    // carries the key already drawn, 41.
    EXPECT_EQ(dialogs.questions().value(1), "INSERT INTO AA020_TITULO_PARECERES ( \nCODIGO,\nDESCRICAO,\nOBSERVACOES\n"
                                            ") VALUES (\n41,\n'PARECER FINAL',\n'd''água'\n)?");
    EXPECT_EQ(Conta("AA020_TITULO_PARECERES"), 2);
    EXPECT_EQ(Generator("AA020_TITULO_PARECERES"), 41);
    // Rows 7 and 90: the declined title is absent and the one from outside has appeared.
    EXPECT_EQ(p->Dados()->RecordCount(), 2);
    EXPECT_FALSE(p->Painel->isVisibleTo(p));

    // Add confirmed twice: CONTROLE is not written.
    p->Operacao(1);
    p->Edit("DESCRICAO")->setText("PARECER FINAL");
    dialogs.answerYes().answerYes();
    w->BitBtn98Click();
    // OBSERVACOES was left empty and CONTROLE is not among the columns of the INSERT, so the
    // latter is NULL in row 42.
    EXPECT_EQ(Valor("SELECT COUNT(*) N FROM AA020_TITULO_PARECERES WHERE CODIGO = 42 AND CONTROLE IS NULL", "N"), "1");

    // Alter keeps CONTROLE.
    ASSERT_TRUE(p->Dados()->Locate("CODIGO", 7));
    p->Operacao(2);
    EXPECT_EQ(p->Edit("CONTROLE")->text(), "3");
    // Shown but closed to typing, in line with the UPDATE below, which does not mention the
    // column.
    EXPECT_FALSE(p->Edit("CONTROLE")->isEnabled());
    p->Edit("DESCRICAO")->setText("NOVO");
    dialogs.answerYes().answerYes();
    w->BitBtn98Click();
    // The statement ends with the question mark of the dialog. The empty OBSERVACOES is written as
    // NULL, without quotes.
    EXPECT_EQ(dialogs.questions().last(),
              "UPDATE AA020_TITULO_PARECERES\nSET\nDESCRICAO" + pad9 + "= 'NOVO',\nOBSERVACOES" + pad11 +
                  "= NULL\n\nWHERE CODIGO = 7?");
    EXPECT_EQ(Valor("SELECT DESCRICAO || '|' || CONTROLE T FROM AA020_TITULO_PARECERES WHERE CODIGO = 7", "T"), "NOVO|3");

    // Delete.
    ASSERT_TRUE(p->Dados()->Locate("CODIGO", 90));
    p->Operacao(3);
    dialogs.answerYes().answerYes();
    w->BitBtn98Click();
    EXPECT_EQ(dialogs.questions().last(), "DELETE FROM  AA020_TITULO_PARECERES\nWHERE CODIGO = 90?");
    // Rows 7 and 42 are left.
    EXPECT_EQ(Conta("AA020_TITULO_PARECERES"), 2);

    // "&Retornar" closes the window as confirmed, on the current row.
    w->setResult(0);
    // The result was put to 0 just before, so the 1 can only come from this click.
    p->BotaoRetorna->click();
    EXPECT_EQ(w->result(), 1);
}

// The key is typed here, so it can be malformed, taken or changed, which the pages with a
// generator do not allow. The test moves through these cases with the same two rows, and after
// each failure reads the whole table to show that nothing was written.
TEST_F(InspectionRegisters, ServantsAreKeptUnderTheTypedRegistrationNumber) {
    Sql("INSERT INTO VIST_SERVIDOR (CADASTRO, NOME, CARGO) VALUES (10, 'CARLA', 'AFRE')");
    Sql("INSERT INTO VIST_SERVIDOR (CADASTRO, NOME, CARGO) VALUES (20, 'BRUNO', 'AFRE')");
    // Reads the table directly and not the grid, so a failed write cannot be hidden by what the
    // page shows.
    const auto todos = [this] {
        return Coluna("SELECT CADASTRO || '=' || NOME T FROM VIST_SERVIDOR ORDER BY CADASTRO", "T");
    };
    CadastroPagina* p = w->PaginaServidores;
    w->PreparaTelaServidores(QString());
    EXPECT_EQ(p->ChaveAtual(), "20");  // by name: BRUNO first

    // "12a" is refused before the question.
    w->Button59Click();
    EXPECT_EQ(p->RotuloOperacao->text(), "INCLUSÃO");
    p->EditChave->setText("12a");
    p->Edit("NOME")->setText("ANA");
    EXPECT_EQ(TextoDaExcecao([&] { w->BitBtn67Click(); }),
              "ERRO ROTINA TFrCadastrosApl::BitBtn67Click: VALOR INVÁLIDO no campo Cadastro: '12a'");
    // No answer was queued for this attempt: the number is checked first, and the question is not
    // reached.
    EXPECT_TRUE(dialogs.questions().isEmpty());

    // A registration number already present is refused by the database.
    p->EditChave->setText("10");
    // This time "10" is a valid number, so the question is asked and the INSERT is sent; the
    // duplicate key makes it fail.
    dialogs.answerYes();
    EXPECT_TRUE(TextoDaExcecao([&] { w->BitBtn67Click(); }).startsWith("ERRO ROTINA TFrCadastrosApl::BitBtn67Click: "));
    // After the failure the panel stays open with what was typed, so the user can correct it and
    // try again.
    EXPECT_TRUE(p->Painel->isVisibleTo(p));
    EXPECT_EQ(todos(), (QStringList{"10=CARLA", "20=BRUNO"}));

    // Altering BRUNO's number to CARLA's fails too and changes neither.
    w->Button60Click();
    // The failed add left the grid on BRUNO, and the alter fills the panel from that row,
    // replacing what was typed.
    EXPECT_EQ(p->EditChave->text(), "20");
    p->EditChave->setText("10");
    dialogs.answerYes();
    // "<nada lançado>" is what the helper returns when nothing was thrown, so any other text means
    // the save failed.
    EXPECT_NE(TextoDaExcecao([&] { w->BitBtn67Click(); }), "<nada lançado>");
    EXPECT_EQ(todos(), (QStringList{"10=CARLA", "20=BRUNO"}));

    // A free number moves the row; the grid is by name again.
    p->EditChave->setText("21");
    // Confirms the alter that is still open from the failed attempt. The row is found by the 20
    // the panel was filled with, and the typed 21 becomes its new key.
    dialogs.answerYes();
    w->BitBtn67Click();
    EXPECT_EQ(todos(), (QStringList{"10=CARLA", "21=BRUNO"}));
    EXPECT_EQ(p->ChaveAtual(), "21");

    // Delete takes the number of the row the panel was filled from.
    w->Button61Click();
    // Typing CARLA's number into the delete panel must not redirect the delete: BRUNO, 21, is the
    // row that goes.
    p->EditChave->setText("10");
    dialogs.answerYes();
    w->BitBtn67Click();
    EXPECT_EQ(todos(), QStringList{"10=CARLA"});
}

TEST_F(InspectionRegisters, TheStandardOpinionMemoFollowsTheRowAndPassarEsteConfirms) {
    // The descriptions sort against the codes, row 2 beginning with A and row 1 with B, so the two
    // orders used below can be told apart by the key of the first row.
    Sql("INSERT INTO VIST_PARECERES_PADRAO (CODIGO, DESCRICAO, TEXTO, DEFERE, TIPO_PARECER) VALUES "
        "(1, 'B DEFERIDO', 'primeira linha' || ASCII_CHAR(10) || 'segunda', 'S', 2)");
    Sql("INSERT INTO VIST_PARECERES_PADRAO (CODIGO, DESCRICAO, TEXTO) VALUES (2, 'A INDEFERIDO', 'nego')");
    CadastroPagina* p = w->PaginaPareceresPadrao;
    w->PreparaTelaPareceresPadrao(QString());
    // ASCII_CHAR(10) in the stored text comes out as a line break in the memo.
    EXPECT_EQ(w->DBMemo1->toPlainText(), "primeira linha\nsegunda");
    // Moves the data directly, without the grid; the memo has to follow by itself.
    p->Dados()->setRecNo(2);
    EXPECT_EQ(w->DBMemo1->toPlainText(), "nego");

    // A title click orders by the column; a save brings back code order.
    int descricao = -1;
    for (int i = 0; i < w->DBGrid14->ColumnCount(); ++i)
        if (w->DBGrid14->Column(i).FieldName() == "DESCRICAO") descricao = i;
    // The title click needs a column number, which is looked up by field name so that the test
    // does not depend on the order of the columns.
    ASSERT_GE(descricao, 0);
    w->DBGrid14TitleClick(descricao);
    // 'A INDEFERIDO' is now first, and the memo must show that row's text.
    EXPECT_EQ(p->ChaveAtual(), "2");
    EXPECT_EQ(w->DBMemo1->toPlainText(), "nego");

    // View shows the five fields read-only, the memo included.
    p->Operacao(4);
    EXPECT_EQ(p->Memos[1]->toPlainText(), "nego");
    EXPECT_TRUE(p->Memos[1]->isReadOnly());
    EXPECT_FALSE(p->BotaoOk->isVisibleTo(p));
    // Goes from view straight to add without giving up in between, so the panel must lift the
    // read-only state and bring its confirm button back.
    p->Operacao(1);
    EXPECT_FALSE(p->Memos[1]->isReadOnly());
    EXPECT_TRUE(p->BotaoOk->isVisibleTo(p));
    EXPECT_EQ(p->BotaoOk->text(), "ADICIONA");

    // An empty type code is NULL; a code that is no whole number is refused.
    p->Edit("DESCRICAO")->setText("C");
    p->Memos[1]->setPlainText("um\ndois");
    p->Edit("TIPO_PARECER")->setText("abc");
    // The refusal comes before the question, which is why no answer is queued yet.
    EXPECT_EQ(TextoDaExcecao([&] { w->BitBtn134Click(); }),
              "ERRO ROTINA FrCadastrosApl::BitBtn134: VALOR INVÁLIDO no campo COD. TIPO DE PARECER: 'abc'");
    // Only the type code is mended; the description and the text are still in the panel after the
    // refusal.
    p->Edit("TIPO_PARECER")->setText("");
    Sql("SET GENERATOR GEN_VIST_PARECERES_PADRAO TO 2");
    dialogs.answerYes();
    w->BitBtn134Click();
    // The generator was set to 2, so the new row is 3. Its line break must survive the write.
    EXPECT_EQ(Valor("SELECT TEXTO FROM VIST_PARECERES_PADRAO WHERE CODIGO = 3 AND TIPO_PARECER IS NULL", "TEXTO"),
              "um\ndois");
    // The save undid the order by description: by code the first row is 1, where that order would
    // put 2 first.
    EXPECT_EQ(p->ChaveAtual(), "1");  // code order again

    w->setResult(0);
    w->findChild<QPushButton*>("ButtonPassarEste")->click();
    EXPECT_EQ(w->result(), 1);
    // Releasing the page takes the source off the grid and empties the memo, so neither keeps
    // showing the last row.
    w->LiberaTelaPareceresPadrao();
    EXPECT_TRUE(w->DBMemo1->toPlainText().isEmpty());
    EXPECT_EQ(w->DBGrid14->dataSource(), nullptr);
}

TEST_F(InspectionRegisters, TheCancellationPageNamesTheOperationOnItsConfirmButton) {
    Sql("INSERT INTO VIST_MOTIVOS_CANC (CODIGO, DESCRICAO) VALUES (1, 'DUPLICIDADE')");
    CadastroPagina* p = w->PaginaMotivosCanc;
    w->PreparaTelaMotivosCanc(QString());
    // The button text follows the operation, so the three are compared one after another on the
    // same panel.
    const struct {
        int op;
        const char* botao;
        const char* rotulo;
    } casos[] = {{1, "Adiciona", "INCLUSÃO"}, {2, "Altera", "ALTERACÃO"}, {3, "Exclui", "EXCLUSÃO"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.op);
        // Each operation is opened over the one before, without closing the panel; both texts must
        // be replaced every time.
        p->Operacao(c.op);
        EXPECT_EQ(p->BotaoOk->text(), c.botao);
        EXPECT_EQ(p->RotuloOperacao->text(), c.rotulo);
    }
    // The loop ended on operation 3, so this confirm is the delete of the single row.
    dialogs.answerYes();
    w->BitBtn101Click();
    EXPECT_EQ(dialogs.questions(), QStringList{"você está propondo uma EXCLUSÃO. Confirma esta operação?"});
    EXPECT_EQ(Conta("VIST_MOTIVOS_CANC"), 0);
}

// A page that lists texts and hands one back: its result tells the caller whether a row was
// picked, 1 for a pick and 2 for leaving without one.
TEST_F(InspectionRegisters, TheTaxInformationListsOnlyListAndPick) {
    // Inserted with the higher code first, so that finding 1 current shows the list is ordered and
    // not just read in the order of entry.
    Sql("INSERT INTO AA0427_INFFIS_INTROD (CODIGO, DESCRICAO, TEXTO) VALUES (2, 'SEGUNDA', 'texto 2')");
    Sql("INSERT INTO AA0427_INFFIS_INTROD (CODIGO, DESCRICAO, TEXTO) VALUES (1, 'PRIMEIRA', 'texto 1')");
    w->PreparaTelaInfFiscalIntrod(QString());
    CadastroPagina* p = w->PaginaInfFiscalIntrod;
    EXPECT_EQ(p->ChaveAtual(), "1");
    EXPECT_EQ(w->PageControl1->ActivePage()->objectName(), "TabSheet14");
    // The sheet has a page control of its own, so both levels must have been switched to the list.
    EXPECT_EQ(w->findChild<ui::PageControl*>("PageControlTab14")->ActivePage()->objectName(), "TabSheet14_2");
    // None of the three writing buttons is offered, the rows being for picking only.
    for (QPushButton* b : {p->BotaoAdiciona, p->BotaoAltera, p->BotaoExclui}) EXPECT_FALSE(b->isVisibleTo(p));
    w->setResult(0);
    // The signal is raised by hand with an empty index: the pick takes the current row of the data
    // and does not need to know the cell.
    emit w->DBGrid56->doubleClicked(QModelIndex());
    EXPECT_EQ(w->result(), 1);
    w->findChild<QPushButton*>("BitBtn137")->click();
    EXPECT_EQ(w->result(), 2);
}

}  // namespace
