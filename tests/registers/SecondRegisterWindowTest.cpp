// The second application register window, driven through its handlers on a
// temporary application database: the CFOP register and its export, the
// activities of an audited company and their import, the infraction table
// with its import and look-ups, the DARF list's title clicks, and the
// entry operations.

#include "RegisterFixture.h"

#include "common/Rotinasgerais.h"
#include "fb/Query.h"
#include "common/CadastroPagina.h"
#include "registers/TFrCadastrosApl2.h"
#include "registers/Triagemcadastrosapl.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>

#include <functional>
#include <memory>

using registros::CadastroPagina;

namespace {

// Decodes the literal as UTF-8 into a QString, so that accented text compares correctly and a test
// can go on with + or .arg(), which a bare literal does not offer.
QString U(const char* s) { return QString::fromUtf8(s); }

// Drives one window per test without a real modal loop. A test stores its steps in roteiro and
// calls an opener such as SelecionaAtividadeEmpresa; the opener prepares the page and calls
// MostraModal, which runs the steps while the page is open and hands resultado back. What the
// opener does after closing, such as returning a key or releasing the grid, is therefore checked
// after the call, not inside the script.
class SecondRegisterWindow : public RegisterTest {
protected:
    void SetUp() override {
        RegisterTest::SetUp();
        w = std::make_unique<TFrCadastrosApl2>();
        // The modal showing runs the test's script, then gives its result.
        w->MostraModal = [this] {
            // Back to 2 before the script runs, so a 1 left by an earlier showing cannot confirm
            // this one. Setting resultado before calling an opener has no effect for the same
            // reason: it must be set inside roteiro.
            resultado = 2;
            // An empty std::function throws when called; the test keeps the check so that a window
            // may be shown with no script.
            if (roteiro) roteiro();
            return resultado;
        };
    }
    void TearDown() override {
        // The window is destroyed before the base fixture is torn down, the reverse of SetUp, so
        // it does not outlive what the base prepared for it.
        w.reset();
        RegisterTest::TearDown();
    }
    // Company 7 is the one under test and starts without activities. Company 8 owns activity 1,
    // which must stay out of company 7's list and survive its deletions; several tests expect a
    // final count of 1 because of that row.
    void Empresas() {
        Sql("INSERT INTO AUD_01_EMPRESA (CODIGO, NOME, FANTASIA, INSCRICAO) VALUES (7, 'MERCADO SETE', 'SETE', 123456)");
        Sql("INSERT INTO AUD_01_EMPRESA (CODIGO, NOME, FANTASIA, INSCRICAO) VALUES (8, 'OUTRA', 'OU', 999)");
        Sql("INSERT INTO AUD_05_EMP_ATIVID (CODIGO, COD_EMP, DESCRICAO) VALUES (1, 8, 'DA OUTRA')");
        // The next generated key is 101, well away from the activity keys written by hand (1, 2
        // and 5), so a test can tell which rows the window inserted.
        Sql("SET GENERATOR GEN_AUD_05_EMP_ATIVID TO 100");
    }
    void Cfops() {
        Sql("INSERT INTO AA014_CAD_CFOP (CODIGO, TIPO, CODIGO_CFOP, DESCRICAO) VALUES (1, 'E', 1102, 'COMPRA')");
        Sql("INSERT INTO AA014_CAD_CFOP (CODIGO, TIPO, CODIGO_CFOP, DESCRICAO) VALUES (2, 'S', 5102, 'VENDA')");
        // The next key is 11. Tests that write a CFOP row by hand must avoid it, which is why the
        // row added outside the window uses 50.
        Sql("SET GENERATOR GEN_AA014_CAD_CFOP TO 10");
    }
    // Puts a file below the test's program folder, creating missing directories, and returns its
    // full path. An existing file is truncated, so loops can reuse one name. The bytes go out
    // without text translation, so LF, CR LF and NUL reach the importer exactly as given. The file
    // is closed when f goes out of scope, before the caller can press an import button.
    QString Escreve(const QString& nome, const QByteArray& conteudo) {
        const QString caminho = programa->file(nome);
        QDir().mkpath(QFileInfo(caminho).path());
        QFile f(caminho);
        // EXPECT rather than ASSERT, because a fatal assertion needs a function returning void and
        // this one returns the path.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
        return caminho;
    }
    // The query behind a page's grid, asked from the page again at each call so that no reference
    // is held across a refresh. Moving it moves the grid's current row, which is how the tests
    // change the selection. The page's list must be open, since the pointer is not checked.
    fb::Query& Linha(CadastroPagina* p) { return *p->Dados(); }

    std::unique_ptr<TFrCadastrosApl2> w;
    std::function<void()> roteiro;
    int resultado = 2;
};

// ------------------------------------------------------- register protocol

struct Botoes {
    // A pointer to the click handler, so that one loop can press a different button on each turn.
    // The captions beside it are what that button must leave on the panel.
    void (TFrCadastrosApl2::*clique)();
    const char* salva;
    const char* operacao;
    const char* desisteCfop;
    const char* desisteAtividades;
};

// Runs add, alter, delete and view on both registers in one loop. The CFOP list is opened first
// and stays open while the script runs inside the activities' showing, so the captions of one page
// are also seen not to disturb the other.
TEST_F(SecondRegisterWindow, OperationButtonsSetTheCaptionsOfBothRegisters) {
    Cfops();
    Empresas();
    // Alter, delete and view need a current row, and Empresas gives company 7 none.
    Sql("INSERT INTO AUD_05_EMP_ATIVID (CODIGO, COD_EMP, DESCRICAO) VALUES (2, 7, 'UMA')");
    const Botoes casos[] = {
        {&TFrCadastrosApl2::Button3Click, "ADICIONA", "ADICIONA", "&Desiste", "Desiste"},
        {&TFrCadastrosApl2::Button4Click, "ALTERA", "ALTERA DADOS", "&Desiste", "Desiste"},
        {&TFrCadastrosApl2::Button5Click, "EXCLUI", "EXCLUI DADOS", "&Desiste", "Desiste"},
        {&TFrCadastrosApl2::Button6Click, "CONSULTA", "CONSULTA DADOS", "&Desiste", "Volta"},
    };
    // Just the handler is filled in; the caption pointers are left null and must not be read. The
    // loop takes the captions from casos at the same index, so both arrays have to keep the order
    // add, alter, delete, view.
    const Botoes atividades[] = {
        {&TFrCadastrosApl2::Button132Click}, {&TFrCadastrosApl2::Button133Click},
        {&TFrCadastrosApl2::Button134Click}, {&TFrCadastrosApl2::Button135Click}};
    w->MostraCfopApl(QString());
    roteiro = [&] {
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(casos[i].salva);
            (w.get()->*casos[i].clique)();
            CadastroPagina* p = w->PaginaCfopApl;
            // The operation codes start at 1: index 0 is the add, 1; index 3 is the view, 4.
            EXPECT_EQ(w->OperacaoCfopApl(), i + 1);
            EXPECT_EQ(p->BotaoOk->text(), casos[i].salva);
            EXPECT_EQ(p->RotuloOperacao->text(), casos[i].operacao);
            EXPECT_EQ(p->BotaoDesiste->text(), casos[i].desisteCfop);
            // isVisibleTo asks whether the button would show if its page did, so the answer does
            // not depend on the window being on screen. At i = 3, the view, there is nothing to
            // save and the button is hidden.
            EXPECT_EQ(p->BotaoOk->isVisibleTo(p), i != 3);
            // Gives up the operation, so the panel is closed before the next button opens it
            // again.
            w->BitBtn7Click();
            (w.get()->*atividades[i].clique)();
            p = w->PaginaEmpAtivid;
            EXPECT_EQ(w->OperacaoEmpAtivid(), i + 1);
            EXPECT_EQ(p->BotaoOk->text(), casos[i].salva);
            EXPECT_EQ(p->RotuloOperacao->text(), casos[i].operacao);
            EXPECT_EQ(p->BotaoDesiste->text(), casos[i].desisteAtividades);
            w->BitBtn63Click();
        }
    };
    // The script leaves resultado at 2, so no activity is chosen and the key returned is 0.
    EXPECT_EQ(w->SelecionaAtividadeEmpresa("7"), 0);
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join('|').toStdString();
}

// One table followed through the whole life of its rows: keys 1 and 2 at the start, 11 after the
// add, 50 inserted outside the window, then 11 deleted. The later counts and current rows depend
// on the earlier steps, so a step moved or removed changes the numbers expected below it.
TEST_F(SecondRegisterWindow, CfopRegisterAddsAltersViewsAndDeletes) {
    Cfops();
    w->MostraCfopApl(QString());
    CadastroPagina* p = w->PaginaCfopApl;
    EXPECT_EQ(w->PageControl1->ActivePage(), w->TabSheet3);
    // Fatal on failure, since the steps that follow rely on row 1 being the current one.
    ASSERT_EQ(p->ChaveAtual(), "1");

    // Add: a code typed with a thousands point is the whole number 5102; an
    // empty memo is NULL; the grid stays on the row that was current.
    w->Button3Click();
    EXPECT_TRUE(p->Edit("CODIGO_CFOP")->text().isEmpty());
    p->Edit("TIPO")->setText("S");
    p->Edit("CODIGO_CFOP")->setText("5.102");
    p->Edit("DESCRICAO")->setText(U("VENDA D'ÁGUA"));
    // The answer is given before the click because the question is asked and answered inside
    // BitBtn6Click; there is no moment in between to supply it.
    dialogs.answerYes();
    w->BitBtn6Click();
    EXPECT_EQ(dialogs.questions(), QStringList{U("você está propondo uma ADICIONA. Confirma esta operação?")});
    // Key 11 is the generator's 10 plus one. The value stored is 5102, so the point in 5.102 was
    // read as a thousands separator and not as a decimal one.
    EXPECT_EQ(Valor("SELECT CODIGO_CFOP FROM AA014_CAD_CFOP WHERE CODIGO = 11", "CODIGO_CFOP"), "5102");
    EXPECT_EQ(Valor("SELECT DESCRICAO FROM AA014_CAD_CFOP WHERE CODIGO = 11", "DESCRICAO"), U("VENDA D'ÁGUA"));
    // The database is asked with IS NULL because an empty string would not satisfy it, while both
    // could look alike once read back as text.
    EXPECT_EQ(Valor("SELECT COUNT(*) N FROM AA014_CAD_CFOP WHERE CODIGO = 11 AND EXPLICACAO IS NULL AND CONTROLE IS NULL",
                    "N"),
              "1");
    EXPECT_FALSE(p->Painel->isVisibleTo(p));
    EXPECT_EQ(p->ChaveAtual(), "1");
    // The two rows of Cfops plus the new one: the list was read again after the insert, yet the
    // current row stayed on key 1.
    EXPECT_EQ(Linha(p).RecordCount(), 3);

    // A code that is no whole number is refused naming its box, before any
    // question; the panel stays open with what was typed.
    for (const char* codigo : {"51O2", "5,5"}) {
        // The first code has a letter O in place of the zero; the second has a decimal comma. A
        // point was accepted above, so the two separators are not interchangeable.
        SCOPED_TRACE(codigo);
        dialogs.clear();
        w->Button3Click();
        p->Edit("CODIGO_CFOP")->setText(codigo);
        p->Edit("DESCRICAO")->setText("X");
        // The whole message is compared, with the value as it was typed. TextoDaExcecao returns
        // the text of what the handler throws, or "<nada lançado>" when it throws nothing.
        EXPECT_EQ(TextoDaExcecao([&] { w->BitBtn6Click(); }),
                  U("ERRO ROTINA FrCadastrosApl2::BitBtn6: VALOR INVÁLIDO no campo CODIGO CFOP: '") + codigo + "'");
        EXPECT_TRUE(dialogs.questions().isEmpty());
        EXPECT_TRUE(p->Painel->isVisibleTo(p));
        EXPECT_EQ(Conta("AA014_CAD_CFOP"), 3);
        // Closes the panel that the refusal left open, so the next code starts from a fresh add.
        w->BitBtn7Click();
    }

    // Alter: the panel is filled from row 2; moving the grid to row 1
    // afterwards still writes row 2.
    dialogs.clear();
    // Row 2 has to be current before Button4Click, because the panel takes its key and its values
    // from the grid at that moment.
    ASSERT_TRUE(Linha(p).Locate("CODIGO", QVariant("2")));
    w->Button4Click();
    EXPECT_EQ(p->EditChave->text(), "2");
    Linha(p).First();
    p->Edit("DESCRICAO")->setText("VENDA ALTERADA");
    dialogs.answerYes();
    w->BitBtn6Click();
    EXPECT_EQ(dialogs.questions(), QStringList{U("você está propondo uma ALTERA DADOS. Confirma esta operação?")});
    EXPECT_EQ(Coluna("SELECT DESCRICAO FROM AA014_CAD_CFOP ORDER BY CODIGO", "DESCRICAO"),
              (QStringList{"COMPRA", "VENDA ALTERADA", U("VENDA D'ÁGUA")}));
    // The grid stays on row 1, where First() had put it, and does not jump to the altered row 2.
    EXPECT_EQ(p->ChaveAtual(), "1");

    // A No writes nothing and leaves the grid as it was (a row added behind
    // its back stays unseen).
    dialogs.clear();
    w->Button4Click();
    p->Edit("DESCRICAO")->setText("NUNCA");
    // Inserted straight into the table, which now holds four rows. The grid still counting three
    // after the No shows that a declined operation does not read the list again.
    Sql("INSERT INTO AA014_CAD_CFOP (CODIGO, CODIGO_CFOP, DESCRICAO) VALUES (50, 6102, 'POR FORA')");
    dialogs.answerNo();
    w->BitBtn6Click();
    EXPECT_EQ(Valor("SELECT DESCRICAO FROM AA014_CAD_CFOP WHERE CODIGO = 1", "DESCRICAO"), "COMPRA");
    EXPECT_EQ(Linha(p).RecordCount(), 3);
    EXPECT_FALSE(p->Painel->isVisibleTo(p));

    // View: read-only, nothing to save.
    ASSERT_TRUE(Linha(p).Locate("CODIGO", QVariant("11")));
    w->Button6Click();
    EXPECT_EQ(p->Edit("CODIGO_CFOP")->text(), "5102");
    EXPECT_TRUE(p->Edit("DESCRICAO")->isReadOnly());
    EXPECT_FALSE(p->BotaoOk->isVisibleTo(p));
    w->BitBtn7Click();

    // Delete the row the panel shows, even when the grid moved on; the
    // refresh now shows the row added behind the grid's back.
    dialogs.clear();
    // The current row is 11, left there by the Locate made for the view. The panel keeps that key
    // although First() moves the grid to row 1 before the confirmation.
    w->Button5Click();
    Linha(p).First();
    dialogs.answerYes();
    w->BitBtn6Click();
    EXPECT_EQ(dialogs.questions(), QStringList{U("você está propondo uma EXCLUI DADOS. Confirma esta operação?")});
    EXPECT_EQ(Coluna("SELECT CODIGO FROM AA014_CAD_CFOP ORDER BY CODIGO", "CODIGO"), (QStringList{"1", "2", "50"}));
    // Three again, but not the same three: the grid showed 1, 2 and 11, the refresh brought in 50,
    // and 11 is gone.
    EXPECT_EQ(Linha(p).RecordCount(), 3);
    EXPECT_EQ(p->ChaveAtual(), "1");
}

TEST_F(SecondRegisterWindow, CfopExportWritesTheGridAsQuotedCp1252Lines) {
    // The first row covers accented capitals and leaves EXPLICACAO and CONTROLE null. The second
    // covers lower-case accents, quotes inside a quoted field and a filled number, so the expected
    // file shows how each of these is written.
    Sql(U("INSERT INTO AA014_CAD_CFOP (CODIGO, TIPO, CODIGO_CFOP, DESCRICAO) VALUES (1, 'E', 1102, "
          "'COMPRA PARA COMERCIALIZAÇÃO')"));
    Sql(U("INSERT INTO AA014_CAD_CFOP (CODIGO, TIPO, CODIGO_CFOP, DESCRICAO, EXPLICACAO, CONTROLE) VALUES "
          "(2, 'S', 5102, 'VENDA', 'ação \"dupla\"', 3)"));
    w->MostraCfopApl(QString());
    const QString arquivo = programa->file("saida/cfop.txt");
    QDir().mkpath(programa->file("saida"));
    // Both answers are queued in the order the handler asks: first the file name, then whether to
    // look at the result. The No ends the export without showing the file.
    dialogs.answerSaveFile(arquivo).answerNo();
    w->Button8Click();
    // The save dialog and the closing question. The check is fatal because the next line reads the
    // first entry.
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.shown()[0].defaultName, "CFOP exportado BREVANTON2.txt");
    EXPECT_EQ(dialogs.questions(), QStringList{U("exportado para ") + arquivo + U(". Quer vê-lo?")});
    // Both files are opened without text mode and compared byte for byte, so the encoding, the
    // quoting and the line ends all count. A change in any of them has to be made in the fixture
    // file too.
    QFile obtido(arquivo), esperado(testsupport::fixturePath("registers/CfopExportado.txt"));
    ASSERT_TRUE(obtido.open(QIODevice::ReadOnly));
    ASSERT_TRUE(esperado.open(QIODevice::ReadOnly));
    EXPECT_EQ(obtido.readAll(), esperado.readAll());

    // A cancelled dialog writes nothing.
    dialogs.clear();
    // The first export must go first; otherwise the check for a missing file would find the old
    // one.
    QFile::remove(arquivo);
    dialogs.answerSaveFile(QString());
    w->Button8Click();
    EXPECT_FALSE(QFile::exists(arquivo));
}

// ------------------------------------------------------------ activities

TEST_F(SecondRegisterWindow, ActivitiesOfACompanyAreKeptThroughTheProtocol) {
    // The script below takes company 7 from no activity to two and back to one, through add,
    // alter, view and delete, and then confirms. The key returned at the end is that of the row
    // left current.
    Empresas();
    int escolhido = -1;
    roteiro = [&] {
        CadastroPagina* p = w->PaginaEmpAtivid;
        EXPECT_EQ(w->PageControl1->ActivePage(), w->TabSheet4);
        EXPECT_EQ((QStringList{w->Label283->text(), w->Label284->text(), w->Label285->text(), w->Label286->text()}),
                  (QStringList{"7", "MERCADO SETE", "SETE", "123456"}));
        EXPECT_TRUE(p->GradeVazia());  // the other company's activity is not listed

        // Add: the company's code preset.
        w->Button132Click();
        // The company's code comes from the opener's argument and its box is disabled, so an
        // activity cannot be typed into another company.
        EXPECT_EQ(p->Edit("COD_EMP")->text(), "7");
        EXPECT_FALSE(p->Edit("COD_EMP")->isEnabled());
        p->Edit("DESCRICAO")->setText("COMERCIO");
        p->Edit("CODIGO_CNAE")->setText("4711-3/01");
        p->Edit("VIGENCIA_INICIO")->setText("01/02/2020");
        dialogs.answerYes();
        w->BitBtn62Click();
        // In SQL a null operand makes the whole concatenation null, hence the COALESCE on the end
        // date left empty. The typed 01/02/2020 is read day first and stored as 1 February.
        EXPECT_EQ(Valor("SELECT COD_EMP || '|' || DESCRICAO || '|' || VIGENCIA_INICIO || '|' || "
                        "COALESCE(VIGENCIA_FIM, 'NULL') X FROM AUD_05_EMP_ATIVID WHERE CODIGO = 101",
                        "X"),
                  "7|COMERCIO|2020-02-01|NULL");
        // The grid was empty, so the new row becomes the current one. The second add below has a
        // current row to keep and stays on 101.
        ASSERT_EQ(p->ChaveAtual(), "101");

        // A second row; the grid stays on the first one.
        w->Button132Click();
        p->Edit("DESCRICAO")->setText("OUTRA ATIVIDADE");
        dialogs.answerYes();
        w->BitBtn62Click();
        EXPECT_EQ(p->ChaveAtual(), "101");
        EXPECT_EQ(Linha(p).RecordCount(), 2);

        // Alter row 102 after moving the grid back to 101.
        ASSERT_TRUE(Linha(p).Locate("CODIGO", QVariant("102")));
        w->Button133Click();
        ASSERT_TRUE(Linha(p).Locate("CODIGO", QVariant("101")));
        p->Edit("VIGENCIA_FIM")->setText("31/12/2021");
        dialogs.answerYes();
        w->BitBtn62Click();
        // In key order: 101 keeps its null end date and 102 receives the typed one, so the
        // alteration went to the row the panel was opened on.
        EXPECT_EQ(Coluna("SELECT COALESCE(VIGENCIA_FIM, 'NULL') X FROM AUD_05_EMP_ATIVID WHERE COD_EMP = 7 "
                         "ORDER BY CODIGO",
                         "X"),
                  (QStringList{"NULL", "2021-12-31"}));
        EXPECT_EQ(p->ChaveAtual(), "101");

        // View and delete.
        w->Button135Click();
        EXPECT_EQ(p->Edit("DESCRICAO")->text(), "COMERCIO");
        EXPECT_TRUE(p->Edit("DESCRICAO")->isReadOnly());
        w->BitBtn63Click();
        // The grid is on 101, so that is the row deleted. Activity 1 of company 8 remains, and the
        // current row passes to 102.
        w->Button134Click();
        dialogs.answerYes();
        w->BitBtn62Click();
        EXPECT_EQ(Coluna("SELECT CODIGO FROM AUD_05_EMP_ATIVID ORDER BY CODIGO", "CODIGO"),
                  (QStringList{"1", "102"}));
        ASSERT_EQ(p->ChaveAtual(), "102");
        resultado = 1;  // as a confirming control would
    };
    escolhido = w->SelecionaAtividadeEmpresa("7");
    // The opener returns the key of the row current when the showing ended with 1. With a result
    // of 2 it would be 0.
    EXPECT_EQ(escolhido, 102);
    EXPECT_EQ(w->DBGrid29->dataSource(), nullptr);
    // Two adds, one alteration and one deletion. The view asks no question.
    EXPECT_EQ(dialogs.questions().size(), 4);
}

TEST_F(SecondRegisterWindow, WithoutACompanyNeitherAddNorImportWritesAnything) {
    Empresas();
    roteiro = [&] {
        EXPECT_TRUE(w->Label283->text().isEmpty());
        w->Button132Click();
        EXPECT_FALSE(w->PaginaEmpAtivid->Painel->isVisibleTo(w->PaginaEmpAtivid));
        w->Button137Click();  // no file is asked for
    };
    // There is no company 99, so its labels stay empty and both buttons stop before opening a
    // panel or asking for a file.
    EXPECT_EQ(w->SelecionaAtividadeEmpresa("99"), 0);
    // The same message twice, once for the add and once for the import. The single row counted
    // below is company 8's.
    EXPECT_EQ(dialogs.messages(), QStringList(2, "nenhuma empresa selecionada: as atividades pertencem a uma empresa"));
    EXPECT_EQ(Conta("AUD_05_EMP_ATIVID"), 1);
}

// The activities import is all or nothing: one bad line refuses the file, and good lines before it
// are not stored either. Each case gives a file together with the rows or the refusal expected
// from it.
TEST_F(SecondRegisterWindow, ActivitiesImportChecksEveryLineThenWritesThemTogether) {
    Empresas();
    struct Caso {
        const char* nome;
        QByteArray arquivo;
        QStringList linhas;  // CNAE|DESCRICAO|início|fim of company 7, in key order
        QString erro;        // part of the refusal; empty when it imports
    };
    // A date of megabytes is quoted by its start and its length.
    const QByteArray enorme = "01/01/2019" + QByteArray(4999990, 'x');
    // Covers the ways a date can be absent: the first line has an empty fourth field, the second
    // has both dates and the last stops after the description. The absent ones are stored as null.
    // Four lines with one blank make three rows.
    const QByteArray bom = "4711-3/01;COMERCIO VAREJISTA;01/01/2019;\r\n"
                           "4712-1/00;MERCEARIAS;01/01/2019;31/12/2020\r\n"
                           "\r\n"
                           "4713-0/01;LOJAS\r\n";
    // The refused cases expect no rows even where the first line is good. In the long one the
    // field has 10 + 4999990 = 5000000 characters, and the message quotes the first 100 of them:
    // the ten of the date and ninety x.
    const Caso casos[] = {
        {"three lines, a blank one skipped", bom,
         {"4711-3/01|COMERCIO VAREJISTA|2019-01-01|NULL", "4712-1/00|MERCEARIAS|2019-01-01|2020-12-31",
          "4713-0/01|LOJAS|NULL|NULL"},
         nullptr},
        {"an impossible date on the second line",
         "4711-3/01;COMERCIO VAREJISTA;01/01/2019;\r\n4712-1/00;MERCEARIAS;31/02/2019;\r\n", {},
         "linha 2: campo 3 (VIGENCIA_INICIO): '31/02/2019' não é uma data dd/mm/aaaa"},
        // A year of two digits is no date of the format (a date cut short).
        {"a year of two digits", "4711-3/01;COMERCIO VAREJISTA;01/01/2019;31/12/20\r\n", {},
         "linha 1: campo 4 (VIGENCIA_FIM): '31/12/20' não é uma data dd/mm/aaaa"},
        {"a line without description", "4711-3/01;COMERCIO;01/01/2019\r\n4712-1/00;;01/01/2019\r\n", {},
         "linha 2: campo 2 (DESCRICAO): vazio"},
        {"a start date of five million characters", "4711-3/01;COMERCIO;" + enorme + "\r\n", {},
         U(": campo 3 (VIGENCIA_INICIO): '01/01/2019") + QString(90, QLatin1Char('x')) +
             U("… (5000000 caracteres)' não é uma data dd/mm/aaaa; nada foi gravado")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Leaves company 7 empty for the next case. The generator is not turned back, so keys keep
        // growing from case to case; that is why the rows are compared in key order and not by
        // their keys.
        Sql("DELETE FROM AUD_05_EMP_ATIVID WHERE COD_EMP = 7");
        dialogs.clear();
        const QString arquivo = Escreve("atividades.txt", c.arquivo);
        // The script captures the case and the path by reference. Both outlive it, because the
        // showing runs to its end within the same turn of the loop.
        roteiro = [&] {
            dialogs.answerOpenFile(arquivo);
            const QString falha = TextoDaExcecao([&] { w->Button137Click(); });
            if (!c.erro.isEmpty()) {
                EXPECT_TRUE(falha.contains(c.erro)) << falha.left(2000).toStdString();
                EXPECT_TRUE(falha.endsWith("nada foi gravado")) << falha.left(2000).toStdString();
                // Keeps a field of megabytes from being copied into the message.
                EXPECT_LT(falha.size(), 1000);
            } else {
                EXPECT_EQ(falha, "<nada lançado>");
                // Three is the row count of the one case that imports. A further importing case
                // with another number of lines would need its count taken from linhas.
                EXPECT_EQ(w->PaginaEmpAtivid->Dados()->RecordCount(), 3);
            }
        };
        w->SelecionaAtividadeEmpresa("7");
        EXPECT_EQ(Coluna("SELECT CODIGO_CNAE || '|' || DESCRICAO || '|' || COALESCE(CAST(VIGENCIA_INICIO AS "
                         "VARCHAR(10)), 'NULL') || '|' || COALESCE(CAST(VIGENCIA_FIM AS VARCHAR(10)), 'NULL') X "
                         "FROM AUD_05_EMP_ATIVID WHERE COD_EMP = 7 ORDER BY CODIGO",
                         "X"),
                  c.linhas);
    }
    // The bad date named as it was typed.
    dialogs.clear();
    const QString arquivo = Escreve("atividades.txt", "4711-3/01;A;01/01/2019\r\n4712-1/00;B;01/01/2019;31/02/2019\r\n");
    roteiro = [&] {
        dialogs.answerOpenFile(arquivo);
        EXPECT_TRUE(TextoDaExcecao([&] { w->Button137Click(); })
                        .contains(U("arquivo ") + arquivo + U(": linha 2: campo 4 (VIGENCIA_FIM): '31/02/2019' não é uma data")));
    };
    w->SelecionaAtividadeEmpresa("7");
    // The row left is company 8's, so the good first line of the refused file was not stored.
    EXPECT_EQ(Conta("AUD_05_EMP_ATIVID"), 1);

    // An activity without its CNAE (stored NULL), its dates of one-digit day
    // and month, the fields after its end date not read.
    Sql("DELETE FROM AUD_05_EMP_ATIVID WHERE COD_EMP = 7");
    // The day comes first here too: 1/2/2019 is 1 February and 5/3/2020 is 5 March. The second
    // line ends after its start date although it has a line end, and its end date is stored as
    // null.
    const QString livre = Escreve("atividades.txt", ";SEM CNAE;1/2/2019;31/12/2020;MAIS\r\n4711-3/01;COMERCIO;5/3/2020\r\n");
    roteiro = [&] {
        dialogs.answerOpenFile(livre);
        EXPECT_EQ(TextoDaExcecao([&] { w->Button137Click(); }), "<nada lançado>");
    };
    w->SelecionaAtividadeEmpresa("7");
    EXPECT_EQ(Coluna("SELECT COALESCE(CODIGO_CNAE, 'NULL') || '|' || DESCRICAO || '|' || CAST(VIGENCIA_INICIO AS "
                     "VARCHAR(10)) || '|' || COALESCE(CAST(VIGENCIA_FIM AS VARCHAR(10)), 'NULL') X "
                     "FROM AUD_05_EMP_ATIVID WHERE COD_EMP = 7 ORDER BY CODIGO",
                     "X"),
              (QStringList{"NULL|SEM CNAE|2019-02-01|2020-12-31", "4711-3/01|COMERCIO|2020-03-05|NULL"}));
}

// ------------------------------------------------------------ infractions

TEST_F(SecondRegisterWindow, InfractionImportKeepsQuotedCommasAndSkipsCodesAlreadyThere) {
    // The group, subgroup and item are fields two to four, the name is the fifth and the
    // description the sixth. The commas inside quotes belong to the text and do not start a new
    // field.
    const QByteArray linhas = "0,1,2,3,\"NOME, COM VIRGULA\",\"DESCRICAO UM\"\r\n"
                              "0,1,2,4,SEGUNDA,DESCRICAO DOIS\r\n"
                              "0,2,1,1,TERCEIRA,\"DESC, TRES\"\r\n";
    // This import asks for no file: the handler reads this fixed place below the program folder,
    // so the file has to be there before the click.
    Escreve("PreencheTabelas/TabelaCodigosInfracoes.txt", linhas);
    w->ListaInfracoes(QString());
    EXPECT_EQ(w->PageControl1->ActivePage(), w->TabSheet7);
    EXPECT_FALSE(w->Label276->isVisibleTo(w->TabSheet7));
    w->Button121Click();
    // Ordered by the generated key, so the rows come back in the order of the file's lines.
    const QString todas = "SELECT CODGRUPO || '.' || CODSUBGRUPO || '.' || CODITEM || '|' || NOME || '|' || "
                          "DESCRICAO X FROM AA031_INFRACOES_SEFAZ ORDER BY CODIGO";
    const QStringList esperadas{"1.2.3|NOME, COM VIRGULA|DESCRICAO UM", "1.2.4|SEGUNDA|DESCRICAO DOIS",
                                "2.1.1|TERCEIRA|DESC, TRES"};
    EXPECT_EQ(Coluna(todas, "X"), esperadas);
    EXPECT_EQ(w->Label276->text(), "3");
    EXPECT_TRUE(w->Label276->isVisibleTo(w->TabSheet7));
    EXPECT_EQ(w->DBGrid26->DataSet()->RecordCount(), 3);
    EXPECT_EQ(dialogs.messages().value(0),
              U("infrações importadas: 3\ninfrações já existentes na tabela, não importadas: 0"));

    dialogs.clear();
    // The same file once more. The three codes are recognised by group, subgroup and item, so
    // nothing is added and the three are counted as repeated.
    w->Button121Click();
    EXPECT_EQ(Coluna(todas, "X"), esperadas);
    EXPECT_EQ(w->InfracoesRepetidas, 3);
    EXPECT_EQ(dialogs.messages().value(0),
              U("infrações importadas: 0\ninfrações já existentes na tabela, não importadas: 3"));
}

// A refused line is left out and named in the closing words, with its field;
// the good lines around it are stored whole.
TEST_F(SecondRegisterWindow, InfractionImportLeavesOutEachBadLineNamingItAndStoresTheOthers) {
    QByteArray aspas = "0,1,2,3,UM,D\r\n0,1,2,4,\"DOIS SEM FECHAR,D\r\n";
    QStringList muitas{"1.2.3|UM|D"};
    for (int i = 5; i < 3005; ++i) {
        aspas += "0,1,2," + QByteArray::number(i) + ",N" + QByteArray::number(i) + ",D\r\n";
        muitas << U("1.2.%1|N%1|D").arg(i);
    }
    struct Caso {
        const char* nome;
        QByteArray arquivo;
        QString erro;
        QStringList linhas;
    };
    const QStringList duas{"1.2.3|UM|D", "1.2.5|TRES|D"};
    // In most cases one bad line stands between two good ones. 2147483648 is one more than a
    // signed 32-bit integer can hold. The file with a NUL is given its length, 47 bytes, because
    // otherwise the literal would end at the NUL; that byte is the eleventh of its line, counted
    // from one.
    const Caso casos[] = {
        {"an open quote followed by three thousand good lines", aspas,
         U("linha 2: campo 5 (NOME): aspas sem fechamento até o fim da linha"), muitas},
        {"a group of five million characters", "0,1,2,3,UM,D\r\n0," + QByteArray(5000000, '7') + ",2,4,DOIS,D\r\n0,1,2,5,TRES,D\r\n",
         U("linha 2: campo 2 (CODGRUPO): '") + QString(90, QLatin1Char('7')), duas},
        {"a group past the column", "0,1,2,3,UM,D\r\n0,2147483648,2,4,DOIS,D\r\n0,1,2,5,TRES,D\r\n",
         U("linha 2: campo 2 (CODGRUPO): '2147483648' passa do maior código que a coluna guarda"), duas},
        {"a line of three fields", "0,1,2,3,UM,D\r\n0,1,2\r\n0,1,2,5,TRES,D\r\n",
         U("linha 2: 3 campo(s), o leiaute pede"), duas},
        {"a group that is no number", "0,1,2,3,UM,D\r\n0,X,2,4,DOIS,D\r\n0,1,2,5,TRES,D\r\n",
         U("linha 2: campo 2 (CODGRUPO)"), duas},
        {"an empty name", "0,1,2,3,UM,D\r\n0,1,2,4,,D\r\n0,1,2,5,TRES,D\r\n", U("linha 2: campo 5 (NOME): vazio"), duas},
        {"a NUL in a name", QByteArray("0,1,2,3,UM,D\r\n0,1,2,4,DO\0IS,D\r\n0,1,2,5,TRES,D\r\n", 47),
         U("linha 2: byte NUL na posição 11"), duas},
    };
    const char* const kInfracoes = "SELECT CODGRUPO || '.' || CODSUBGRUPO || '.' || CODITEM || '|' || NOME || '|' || "
                                   "DESCRICAO X FROM AA031_INFRACOES_SEFAZ ORDER BY CODIGO";
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Emptied for each case; codes left by the previous one would be counted as already
        // present and not as imported.
        Sql("DELETE FROM AA031_INFRACOES_SEFAZ");
        dialogs.clear();
        Escreve("PreencheTabelas/TabelaCodigosInfracoes.txt", c.arquivo);
        EXPECT_EQ(TextoDaExcecao([&] { w->Button121Click(); }), "<nada lançado>");
        const QString fim = dialogs.messages().join("|");
        // The count announced must equal the rows expected, which for the first case is 3001.
        EXPECT_TRUE(fim.startsWith(U("infrações importadas: %1\n").arg(c.linhas.size()))) << fim.left(600).toStdString();
        EXPECT_TRUE(fim.contains(U("linhas recusadas, não importadas: 1\n") + c.erro)) << fim.left(600).toStdString();
        EXPECT_LT(fim.size(), 1000);
        EXPECT_EQ(Coluna(kInfracoes, "X"), c.linhas);
    }
}

// Both imports: a last line without its end (LF or CR LF ends before it) is
// stored as the others and named in the closing word when its form tells it
// whole, left out and named when it does not (an empty last date, the dates
// left out); a NUL in a line
// refuses the activities file, naming the line, with nothing stored, and
// leaves the infraction line out, named, the others stored.
TEST_F(SecondRegisterWindow, ACutLastLineIsStoredAndNamedAndANulIsRefused) {
    Empresas();
    // The notice about the missing line end is the same in both imports. In the cases below the
    // cut line is the second one, hence the fixed number.
    const QString cortada = U("linha 2: última linha sem fim de linha: o arquivo pode estar cortado");
    struct Caso {
        const char* nome;
        bool atividades;  // else infractions
        QByteArray arquivo;
        QString mensagem;  // empty: refused, naming erro
        const char* erro;
        QStringList linhas;
    };
    const QStringList duasAtividades{"4711-3/01|COMERCIO", "4712-1/00|MERCEARIAS"};
    const QStringList duasInfracoes{"1.2.3|UM|DESCRICAO", "1.2.4|DOIS|DESCR"};
    // The form decides whether a cut last line is stored. DESCR is a shortened DESCRICAO, but the
    // infraction line has its six fields, so it is kept with the notice. An activity ending in an
    // empty end date or lacking its dates may have lost something, so it stays out. The byte
    // counts 55 and 43 carry the NUL into the array; it is byte 15 of the activity's line and byte
    // 11 of the infraction's.
    const Caso casos[] = {
        {"activities, LF ends, the last whole", true, "4711-3/01;COMERCIO;01/01/2019;\n4712-1/00;MERCEARIAS;1/1/2019;31/12/2020",
         U("2 atividade(s) importada(s)\n") + cortada, nullptr, duasAtividades},
        {"activities, CR LF ends, the last whole", true,
         "4711-3/01;COMERCIO;01/01/2019;\r\n4712-1/00;MERCEARIAS;01/01/2019;31/12/2020",
         U("2 atividade(s) importada(s)\n") + cortada, nullptr, duasAtividades},
        {"activities, the last cut at its end date", true,
         "4711-3/01;COMERCIO;01/01/2019;\r\n4712-1/00;MERCEARIAS;01/01/2019;",
         U("1 atividade(s) importada(s)\nlinha 2: campo 4 (VIGENCIA_FIM): vazio, último da linha: a linha pode estar "
           "incompleta\n") +
             cortada + U("; a linha ficou de fora, as anteriores foram lidas"),
         nullptr, {"4711-3/01|COMERCIO"}},
        {"activities, the last without its dates", true, "4711-3/01;COMERCIO;01/01/2019;\r\n4712-1/00;MERCEARIAS",
         U("1 atividade(s) importada(s)\nlinha 2: 2 campo(s) de 4: a linha pode estar incompleta\n") + cortada +
             U("; a linha ficou de fora, as anteriores foram lidas"),
         nullptr, {"4711-3/01|COMERCIO"}},
        {"activities, a NUL in a description", true,
         QByteArray("4711-3/01;COMERCIO;01/01/2019;\r\n4712-1/00;MERC\0EARIAS\r\n", 55), {},
         "arquivo %1: linha 2: byte NUL na posição 15; nada foi gravado", {}},
        {"infractions, LF ends, the last cut", false, "0,1,2,3,UM,DESCRICAO\n0,1,2,4,DOIS,DESCR",
         U("infrações importadas: 2\ninfrações já existentes na tabela, não importadas: 0\n") + cortada, nullptr,
         duasInfracoes},
        {"infractions, CR LF ends, the last cut", false, "0,1,2,3,UM,DESCRICAO\r\n0,1,2,4,DOIS,DESCR",
         U("infrações importadas: 2\ninfrações já existentes na tabela, não importadas: 0\n") + cortada, nullptr,
         duasInfracoes},
        {"infractions, a NUL in a name", false, QByteArray("0,1,2,3,UM,DESCRICAO\r\n0,1,2,4,DO\0IS,DESCR\r\n", 43),
         U("infrações importadas: 1\ninfrações já existentes na tabela, não importadas: 0\n"
           "linhas recusadas, não importadas: 1\nlinha 2: byte NUL na posição 11"),
         nullptr, {"1.2.3|UM|DESCRICAO"}},
    };
    const char* const kAtividades =
        "SELECT CODIGO_CNAE || '|' || DESCRICAO X FROM AUD_05_EMP_ATIVID WHERE COD_EMP = 7 ORDER BY CODIGO";
    const char* const kInfracoes = "SELECT CODGRUPO || '.' || CODSUBGRUPO || '.' || CODITEM || '|' || NOME || '|' || "
                                   "DESCRICAO X FROM AA031_INFRACOES_SEFAZ ORDER BY CODIGO";
    // The infraction list is opened once for the loop, as its button is pressed directly, without
    // a script.
    w->ListaInfracoes(QString());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Sql("DELETE FROM AUD_05_EMP_ATIVID WHERE COD_EMP = 7");
        Sql("DELETE FROM AA031_INFRACOES_SEFAZ");
        dialogs.clear();
        // Stays empty if the script does not run, which matches neither a refusal nor "<nada
        // lançado>", so a skipped import cannot pass.
        QString falha;
        QString arquivo;
        if (c.atividades) {
            arquivo = Escreve("atividades.txt", c.arquivo);
            roteiro = [&] {
                dialogs.answerOpenFile(arquivo);
                falha = TextoDaExcecao([&] { w->Button137Click(); });
            };
            w->SelecionaAtividadeEmpresa("7");
        } else {
            arquivo = Escreve("PreencheTabelas/TabelaCodigosInfracoes.txt", c.arquivo);
            falha = TextoDaExcecao([&] { w->Button121Click(); });
        }
        if (c.erro) {
            // The expected refusal holds %1 for the file's path, which is known just after the
            // file has been written.
            EXPECT_EQ(falha.toStdString(), U(c.erro).arg(arquivo).toStdString());
        } else {
            EXPECT_EQ(falha, "<nada lançado>");
            EXPECT_EQ(dialogs.messages().join("|").toStdString(), c.mensagem.toStdString());
        }
        EXPECT_EQ(Coluna(c.atividades ? kAtividades : kInfracoes, "X"), c.linhas);
    }
}

TEST_F(SecondRegisterWindow, InfractionLookUpsShowTheTextOrSayWhy) {
    Sql("INSERT INTO AA031_INFRACOES_SEFAZ (CODIGO, CODGRUPO, CODSUBGRUPO, CODITEM, NOME, DESCRICAO) "
        "VALUES (5, 1, 2, 3, 'FALTA DE RECOLHIMENTO', 'ICMS')");
    w->ListaInfracoes(QString());

    // The boxes' code.
    w->Edit85->setText("1");
    w->Edit86->setText("2");
    w->Edit87->setText("3");
    dialogs.answerYes();
    // This button looks up the code typed in the three boxes; Button122 further down takes the
    // grid's current row. The question shows the numbers as typed, while the answer pads them to
    // two, two and three digits: 1.2.3 becomes 01.02.003.
    w->Button123Click();
    EXPECT_EQ(dialogs.questions(), QStringList{"1.2.3?"});
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages()[0].contains("NOME: FALTA DE RECOLHIMENTO"));
    EXPECT_TRUE(dialogs.messages()[0].contains("CODIGO ESTRUTURAD: 01.02.003"));

    // A code not in the table, then empty boxes.
    dialogs.clear();
    w->Edit87->setText("9");
    dialogs.answerYes();
    w->Button123Click();
    EXPECT_EQ(dialogs.messages(),
              QStringList{U("infração 1.2.9 não localizada na tabela de infrações da SEFAZ")});
    dialogs.clear();
    // With the boxes empty the code is reduced to its two points. The malformed code is reported
    // and the search still goes on, so two messages are expected.
    for (QLineEdit* e : {w->Edit85, w->Edit86, w->Edit87}) e->clear();
    dialogs.answerYes();
    w->Button123Click();
    ASSERT_EQ(dialogs.messages().size(), 2);
    EXPECT_TRUE(dialogs.messages()[0].startsWith("codigo mal formado")) << dialogs.messages()[0].toStdString();
    EXPECT_EQ(dialogs.messages()[1], U("infração .. não localizada na tabela de infrações da SEFAZ"));

    // A No asks nothing further.
    dialogs.clear();
    // The boxes are still empty here, so the 1.2.3 in the question can only come from the grid.
    dialogs.answerNo();
    w->Button122Click();
    EXPECT_EQ(dialogs.questions(), QStringList{"1.2.3?"});
    EXPECT_TRUE(dialogs.messages().isEmpty());

    // The grid's current row.
    dialogs.clear();
    dialogs.answerYes();
    w->Button122Click();
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages()[0].contains("CODIGO ESTRUTURAD: 01.02.003"));
}

// ------------------------------------------------------------------ DARF

TEST_F(SecondRegisterWindow, EveryDarfTitleClickReordersOnTheSameCode) {
    // The links are crossed on purpose of the ordering: code 10 goes to category 2, subgroup 1 and
    // group 2, while code 20 goes to category 1, subgroup 2 and group 1. Neighbouring columns
    // therefore often give opposite orders, and sorting by the wrong one shows.
    Sql("INSERT INTO AA0431_DARF_GRUPOS (CODIGO, DESCRICAO) VALUES (1, 'GR M')");
    Sql("INSERT INTO AA0431_DARF_GRUPOS (CODIGO, DESCRICAO) VALUES (2, 'GR N')");
    Sql("INSERT INTO AA0432_DARF_SUBGRUPOS (CODIGO, COD_GRUPOS, DESCRICAO) VALUES (1, 2, 'SUB P')");
    Sql("INSERT INTO AA0432_DARF_SUBGRUPOS (CODIGO, COD_GRUPOS, DESCRICAO) VALUES (2, 1, 'SUB Q')");
    Sql("INSERT INTO AA0433_DARF_CATEGORIAS (CODIGO, COD_SUBGRUPOS, DESCRICAO) VALUES (1, 2, 'CAT Z')");
    Sql("INSERT INTO AA0433_DARF_CATEGORIAS (CODIGO, COD_SUBGRUPOS, DESCRICAO) VALUES (2, 1, 'CAT Y')");
    Sql("INSERT INTO AA0430_DARF_CODIGOS (CODIGO, COD_CATEG, COD_FORMAT, NOME, DESCRICAO, CONTROLE) "
        "VALUES (10, 2, '3000', 'BETA', 'd1', 5)");
    Sql("INSERT INTO AA0430_DARF_CODIGOS (CODIGO, COD_CATEG, COD_FORMAT, NOME, DESCRICAO, CONTROLE) "
        "VALUES (20, 1, '1000', 'GAMA', 'd3', 4)");
    // A code without category: every joined column is NULL (first in an
    // ascending order).
    Sql("INSERT INTO AA0430_DARF_CODIGOS (CODIGO, COD_CATEG, COD_FORMAT, NOME, DESCRICAO, CONTROLE) "
        "VALUES (30, 9, '2000', 'ALFA', 'd2', 6)");
    // The codes in the order of each column, worked out from the rows above.
    const QStringList ordens[] = {
        {"10", "20", "30"},  // CODIGO
        {"20", "10", "30"},  // COD_CATEG
        {"20", "30", "10"},  // COD_FORMAT
        {"30", "10", "20"},  // NOME
        {"10", "30", "20"},  // DESCRICAO
        {"20", "10", "30"},  // CONTROLE
        {"30", "20", "10"},  // category's CODIGO
        {"30", "10", "20"},  // COD_SUBGRUPOS
        {"30", "10", "20"},  // DESCR_CATEGORIA
        {"30", "10", "20"},  // subgroup's CODIGO
        {"30", "20", "10"},  // COD_GRUPOS
        {"30", "10", "20"},  // DESCR_SUBGRUPOS
        {"30", "20", "10"},  // group's CODIGO
        {"30", "20", "10"},  // DESCR_GRUPOS
    };
    roteiro = [&] {
        EXPECT_EQ(w->PageControl1->ActivePage(), w->TabSheet8);
        // The loop and the table of orders both count on 14 columns. Inside a lambda a fatal
        // assertion leaves just the script; the test goes on after the showing.
        ASSERT_EQ(w->DBGrid28->ColumnCount(), 14);
        for (int c = 0; c < 14; ++c) {
            SCOPED_TRACE(c);
            fb::Query* antes = w->DBGrid28->DataSet();
            // Code 20 is chosen before each click. Its place in the list differs from one order to
            // another, so finding it current afterwards shows that the row was followed by key and
            // not by position.
            ASSERT_TRUE(antes->Locate("CODIGO", QVariant("20")));
            w->DBGrid28->setSelectedIndex(c);
            w->DBGrid28TitleClick(c);
            // The data set is asked for again after the click, because the earlier pointer need
            // not be the one the grid shows now.
            fb::Query* q = w->DBGrid28->DataSet();
            ASSERT_TRUE(q && q->Active());
            EXPECT_EQ(std::as_const(*q).FieldByName("CODIGO").AsString(), "20");
            EXPECT_EQ(w->DBGrid28->SelectedIndex(), c);
            QStringList codigos;
            const int aqui = q->RecNo();
            for (q->First(); !q->Eof(); q->Next()) codigos << std::as_const(*q).Fields(0).AsString();
            // Reading the codes ran the query to its end; this puts the grid back on the row it
            // showed.
            q->setRecNo(aqui);
            EXPECT_EQ(codigos, ordens[c]);
        }
    };
    EXPECT_EQ(w->MostraCodigosDarf(), 0);
    EXPECT_EQ(w->DBGrid28->dataSource(), nullptr);
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join('|').toStdString();
}

// ------------------------------------------------------- entry operations

TEST_F(SecondRegisterWindow, EntryOperationsReturnTheirResultAndGiveTheirGridsBack) {
    Cfops();
    // Shown: the program's version as caption, the database in the status bar.
    w->FormShow();
    EXPECT_EQ(w->windowTitle(), Rotinasgerais::TextoVersao());
    // Without this check the next comparison would also hold for two empty texts.
    EXPECT_FALSE(dm->NomeBancoApl().isEmpty());
    EXPECT_EQ(w->StatusBar1->findChild<QLabel*>("Painel1")->text(), dm->NomeBancoApl());
    // Left with "&Retornar": a record not loaded; with Esc the same.
    roteiro = [&] { w->PaginaCfopApl->BotaoRetorna->click(); resultado = w->result(); };
    // The script copied the window's own result, so this checks what the return button sets and
    // not a number chosen by the test.
    EXPECT_FALSE(w->SelecionaCfop().Ok());
    EXPECT_EQ(w->DBGrid3->dataSource(), nullptr);
    // Character 27 is Escape. The handler is called directly and its effect is again read from the
    // window's result.
    roteiro = [&] { w->FormKeyPress(QChar(27)); resultado = w->result(); };
    EXPECT_FALSE(w->SelecionaCfop().Ok());
    // Closed with OK on row 2: its record.
    roteiro = [&] {
        // If row 2 were not found, the assertion would leave the script before resultado becomes
        // 1, and the record below would come back not loaded.
        ASSERT_TRUE(w->PaginaCfopApl->Dados()->Locate("CODIGO", QVariant("2")));
        resultado = 1;
    };
    const TInfCfop cfop = w->SelecionaCfop();
    EXPECT_TRUE(cfop.Ok());
    EXPECT_EQ(cfop.CODIGO, "2");
    EXPECT_EQ(cfop.DESCRICAO, "VENDA");

    // The facades use the one window.
    FrCadastrosApl2 = w.get();
    roteiro = [&] { resultado = 2; };
    // The free functions work on the global window pointer set above. This one reduces the choice
    // to true or false, while the one for activities returns the key, 5 for company 7's single
    // row, or 0.
    EXPECT_FALSE(SelecionaCfopApl());
    roteiro = [&] { resultado = 1; };
    EXPECT_TRUE(SelecionaCfopApl());
    Empresas();
    Sql("INSERT INTO AUD_05_EMP_ATIVID (CODIGO, COD_EMP, DESCRICAO) VALUES (5, 7, 'UMA')");
    EXPECT_EQ(SelecionaAtividadeEmpresa("7"), 5);
    roteiro = [&] { resultado = 2; };
    EXPECT_EQ(SelecionaAtividadeEmpresa("7"), 0);
    // The fixture owns the window and destroys it in TearDown; the global pointer must not be left
    // pointing at it.
    FrCadastrosApl2 = nullptr;

    // The infraction table's opener.
    roteiro = [&] {
        EXPECT_EQ(w->PageControl1->ActivePage(), w->TabSheet7);
        // Closing through the page's own button; the result is then read from the window, and
        // MostraInfracoes returns it as 0.
        w->BitBtn59Click();
        resultado = w->result();
    };
    EXPECT_EQ(w->MostraInfracoes(), 0);
    EXPECT_EQ(w->DBGrid26->dataSource(), nullptr);
}

}  // namespace
