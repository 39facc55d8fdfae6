// The audit selection window driven through its handlers, offscreen, on a
// copy of the model application database in a temporary program folder: the
// modal run is replaced by a script of double-clicks and button handlers.

#include "SelecaoFixture.h"

#include "report/Generator.h"
#include "reports/RelatoriosComum.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace {

using selecaoteste::Selecao;

// Takes the selection window through its pages and checks what a choice leaves behind. Execute,
// SelecionaServico and ExecutaViaOs run the MostraModal script in place of the modal loop; the
// script moves grids to a row, calls handlers and returns the dialog result, so it must be set
// before the call. Afterwards the tests look at the shared servico record, the folders, the
// settings file and the number of pooled queries in use. The Cadastros tests call IniciaSelecao
// instead and work the edit panels with answers queued beforehand. The last tests rebuild servico
// from saved settings.
TEST_F(Selecao, ConfirmedChoiceBecomesTheCurrentServiceWithFoldersAndSettings) {
    w->MostraModal = [&] {
        EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet1);
        EXPECT_EQ(Coluna(w->DBGrid1, "NOME"), (QStringList{"ALFA COMERCIO LTDA", "BETA ME", "SEM ESTAB SA"}));
        Linha(w->DBGrid1, "CODIGO", QStringLiteral("11222333000181"));
        w->DBGrid1DblClick();
        EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet2);
        EXPECT_EQ(w->LabelEmpNome2->text(), QStringLiteral("ALFA COMERCIO LTDA"));
        EXPECT_EQ(Coluna(w->DBGrid2, "NOME"), (QStringList{"ALFA FILIAL", "ALFA MATRIZ"}));
        Linha(w->DBGrid2, "CODIGO", 101);
        w->DBGrid2DblClick();
        EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet3);
        EXPECT_EQ(w->LabelEstCnpj3->text(), QStringLiteral("11.222.333/0001-81"));
        EXPECT_EQ(w->LabelEmpFantasia3->text(), QStringLiteral("ALFA"));
        Linha(w->DBGrid3, "CODIGO", 1001);
        w->DBGrid3DblClick();
        EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet4);
        EXPECT_EQ(w->LabelExeCodigo4->text(), QStringLiteral("1001"));
        EXPECT_EQ(w->LabelExeInicio4->text(), QStringLiteral("01/01/2010"));
        EXPECT_EQ(w->LabelEstInscricao4->text(), QStringLiteral("290000001"));
        // Nothing changes before the confirmation.
        EXPECT_TRUE(servico.Empresa.codigo.isEmpty());
        w->BitBtn6Click();
        return w->result();
    };
    ASSERT_TRUE(w->Execute());
    EXPECT_EQ(servico.Empresa.codigo, QStringLiteral("11222333000181"));
    EXPECT_EQ(servico.Estab.CODIGO, QStringLiteral("101"));
    EXPECT_EQ(servico.Exerc.CODIGO, 1001);
    // The start years of every exercise of the establishment; the one
    // without a start stands as -1 after its message.
    EXPECT_EQ(servico.PeriodoAnos, QStringLiteral("2010, 2011, -1"));
    EXPECT_EQ(servico.OrdServ1.NUMERO, 500);
    EXPECT_EQ(servico.OrdServ2.NUMERO, 500);
    EXPECT_TRUE(QFileInfo(PastaEmpresaAlfa()).isDir()) << PastaEmpresaAlfa();
    EXPECT_TRUE(QFileInfo(PastaEmpresaAlfa() + QStringLiteral("/ANO2010")).isDir());
    const std::vector<std::array<const char*, 3>> chaves = {
        {"EMPRESA", "codigo", "11222333000181"},     {"EMPRESA", "nome", "ALFA COMERCIO LTDA"},
        {"ESTABELECIMENTO", "codigo", "101"},         {"ESTABELECIMENTO", "nome", "ALFA MATRIZ"},
        {"EXERCICIO", "CODESTAB", "101"},             {"EXERCICIO", "DATAINICIO", "01/01/2010"},
        {"EXERCICIO", "DATAFIM", "31/12/2010"},       {"EXERCICIO", "descrição", "EXERCICIO 2010"},
    };
    for (const auto& c : chaves) EXPECT_EQ(Ini(c[0], c[1]), QString::fromUtf8(c[2])) << c[0] << "/" << c[1];
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// Walks forward to page 4 first, so that the four Back buttons each have a page to leave, and then
// checks that no trace of the visit remains.
TEST_F(Selecao, BackOnEveryPageAndAFinalCancelChangeNothing) {
    w->MostraModal = [&] {
        AtePagina4(1001);
        w->Button19Click();
        EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet3);
        w->Button15Click();
        EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet2);
        // Going back from a page takes the data source off the grid of the page that was left; the
        // same is checked for the other grids below.
        EXPECT_EQ(w->DBGrid3->dataSource(), nullptr);
        w->Button16Click();
        EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet1);
        EXPECT_EQ(w->DBGrid2->dataSource(), nullptr);
        w->Button17Click();
        EXPECT_EQ(w->DBGrid1->dataSource(), nullptr);
        return w->result();
    };
    EXPECT_FALSE(w->Execute());
    EXPECT_TRUE(servico.Empresa.codigo.isEmpty());
    // The settings file must not exist at all, which is stronger than finding its values
    // unchanged: a cancelled run does not even create it.
    EXPECT_FALSE(QFileInfo::exists(NomeArquivoIniAplicacao()));
    EXPECT_FALSE(QFileInfo::exists(PastaEmpresaAlfa()));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Selecao, DoubleClickWithoutARowIsRefusedAndThePageStays) {
    w->MostraModal = [&] {
        // This is SEM ESTAB SA, a company without establishments. The double-click still moves on
        // to page 2, whose list is then empty.
        Linha(w->DBGrid1, "CODIGO", QStringLiteral("99888777000166"));
        w->DBGrid1DblClick();
        EXPECT_TRUE(Coluna(w->DBGrid2, "CODIGO").isEmpty());
        // Erro runs the handler and returns the exception as text with a leading mark, or "<nada
        // lançado>" when nothing was thrown.
        EXPECT_EQ(Erro([&] { w->DBGrid2DblClick(); }), QStringLiteral("<outra> nenhum registro selecionado"));
        EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet2);
        return int(QDialog::Rejected);
    };
    EXPECT_FALSE(w->Execute());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Selecao, ExerciseWithoutStartIsRefusedAndTheCurrentServiceStays) {
    w->MostraModal = [&] {
        // Exercise 1003 has no start date; it is the one that appears as -1 in PeriodoAnos.
        AtePagina4(1003);
        EXPECT_NE(Erro([&] { w->BitBtn6Click(); }), QStringLiteral("<nada lançado>"));
        // The result must not become Accepted, or a real modal run would end with a choice that
        // was refused.
        EXPECT_NE(w->result(), int(QDialog::Accepted));
        EXPECT_TRUE(servico.Empresa.codigo.isEmpty());
        // The window stays usable after the refusal: one step back, another row, and the same
        // button succeeds.
        w->Button19Click();
        Linha(w->DBGrid3, "CODIGO", 1001);
        w->DBGrid3DblClick();
        w->BitBtn6Click();
        return w->result();
    };
    ASSERT_TRUE(w->Execute());
    EXPECT_EQ(servico.Exerc.CODIGO, 1001);
    // The settings hold the second choice, with no trace of the refused one.
    EXPECT_EQ(Ini("EXERCICIO", "DATAINICIO"), QStringLiteral("01/01/2010"));
}

TEST_F(Selecao, EstablishmentWithoutRegistrationGetsNoServiceOrders) {
    w->MostraModal = [&] {
        Linha(w->DBGrid1, "CODIGO", QStringLiteral("11222333000181"));
        w->DBGrid1DblClick();
        Linha(w->DBGrid2, "CODIGO", 102);
        w->DBGrid2DblClick();
        Linha(w->DBGrid3, "CODIGO", 1004);
        w->DBGrid3DblClick();
        w->BitBtn6Click();
        return w->result();
    };
    ASSERT_TRUE(w->Execute());
    EXPECT_EQ(servico.Estab.CODIGO, QStringLiteral("102"));
    // Establishment 102 has no state registration, so no order is looked up for it and both
    // numbers stay 0. Establishment 101, which has one, gets order 500 in the first test.
    EXPECT_EQ(servico.OrdServ1.NUMERO, 0);
    EXPECT_EQ(servico.OrdServ2.NUMERO, 0);
}

// Three runs on one window object, in an order that matters: a selection that succeeds, a
// selection that is left, then a normal Execute. State kept from one run must not leak into the
// next.
TEST_F(Selecao, SelectionRunReturnsACopyAndLeavesServiceFoldersAndSettings) {
    w->MostraModal = [&] {
        AtePagina4(1001);
        w->BitBtn6Click();
        return w->result();
    };
    TInfServico escolhido = w->SelecionaServico();
    EXPECT_TRUE(escolhido.ServicoValido());
    EXPECT_EQ(escolhido.Estab.CODIGO, QStringLiteral("101"));
    // The mode is switched off again when the selection returns. If it stayed on, the Execute at
    // the end would not set servico.
    EXPECT_FALSE(w->ModoSelecao);
    EXPECT_TRUE(servico.Empresa.codigo.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(PastaEmpresaAlfa()));
    EXPECT_FALSE(QFileInfo::exists(NomeArquivoIniAplicacao()));

    // Left with "<<< Voltar": an invalid record, though the window still
    // holds the earlier choice.
    w->MostraModal = [&] {
        w->Button17Click();
        return w->result();
    };
    EXPECT_FALSE(w->SelecionaServico().ServicoValido());

    // The next Execute still sets the current service.
    w->MostraModal = [&] {
        // Exercise 1002 differs from the 1001 of the first run, so a leftover of that choice could
        // not pass for the new one.
        AtePagina4(1002);
        w->BitBtn6Click();
        return w->result();
    };
    ASSERT_TRUE(w->Execute());
    EXPECT_EQ(servico.Exerc.CODIGO, 1002);
    // Exercise 1002 starts in 2011, and the folder's name comes from that year.
    EXPECT_TRUE(QFileInfo(PastaEmpresaAlfa() + QStringLiteral("/ANO2011")).isDir());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Selecao, TitleClickOrdersTheCompaniesByThatColumn) {
    w->MostraModal = [&] {
        // The list opens in order of name (ALFA, BETA, SEM ESTAB), which leaves the codes
        // unordered. That makes the effect of the title click visible.
        EXPECT_EQ(Coluna(w->DBGrid1, "CODIGO"), (QStringList{"11222333000181", "10", "99888777000166"}));
        // The column is found by its field name, so the test does not depend on the order of the
        // grid's columns; -1 means not found.
        int coluna = -1;
        for (int i = 0; i < w->DBGrid1->ColumnCount(); ++i)
            if (w->DBGrid1->Column(i).FieldName() == QStringLiteral("CODIGO")) coluna = i;
        // EXPECT_GE is used because the ASSERT macros return without a value, which does not
        // compile in a lambda that returns an int.
        EXPECT_GE(coluna, 0);
        w->DBGrid1TitleClick(coluna);
        EXPECT_EQ(Coluna(w->DBGrid1, "CODIGO"), (QStringList{"10", "11222333000181", "99888777000166"}));
        return int(QDialog::Rejected);
    };
    EXPECT_FALSE(w->Execute());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Selecao, ServiceOrderPathTakesTheCompanyByItsCnpj) {
    w->MostraModal = [&] {
        // This entry has its own set of inner pages on TabSheet8, starting from the service orders
        // instead of the companies.
        EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet8);
        EXPECT_EQ(w->PageControlTab8->currentWidget(), w->TabSheet8_1);
        Linha(w->DBGrid7, "NUMERO", 500);
        w->DBGrid7DblClick();
        EXPECT_EQ(w->PageControlTab8->currentWidget(), w->TabSheet8_2);
        EXPECT_EQ(w->LabelOsNumero->text(), QStringLiteral("500"));
        EXPECT_EQ(w->LabelOsCodigoImp->text(), QStringLiteral("1"));
        EXPECT_EQ(w->LabelOsCampo2->text(), QStringLiteral("5"));
        EXPECT_EQ(Coluna(w->DBGrid8, "NOME"), QStringList{"ALFA COMERCIO LTDA"});
        EXPECT_TRUE(w->DBGrid12->dataSource() && w->DBGrid13->dataSource());
        w->DBGrid8DblClick();
        EXPECT_EQ(w->PageControlTab8->currentWidget(), w->TabSheet8_3);
        // The establishments come in the order of their names, ALFA FILIAL before ALFA MATRIZ, so
        // 101 stands second and has to be looked for.
        EXPECT_EQ(Coluna(w->DBGrid9, "CODIGO"), (QStringList{"102", "101"}));
        Linha(w->DBGrid9, "CODIGO", 101);
        w->DBGrid9DblClick();
        Linha(w->DBGrid10, "CODIGO", 1001);
        w->DBGrid10DblClick();
        EXPECT_EQ(w->PageControlTab8->currentWidget(), w->TabSheet8_5);
        EXPECT_GT(w->StringGrid3->rowCount(), 0);
        // BitBtn15Click confirms on this path, as BitBtn6Click does on the other one.
        w->BitBtn15Click();
        return w->result();
    };
    ASSERT_TRUE(w->ExecutaViaOs());
    EXPECT_EQ(servico.Empresa.codigo, QStringLiteral("11222333000181"));
    EXPECT_EQ(servico.Empresa.nome, QStringLiteral("ALFA COMERCIO LTDA"));
    EXPECT_EQ(servico.Estab.CODIGO, QStringLiteral("101"));
    EXPECT_EQ(servico.Exerc.CODIGO, 1001);
    // This path looks up no years and no service orders.
    EXPECT_TRUE(servico.PeriodoAnos.isEmpty());
    EXPECT_EQ(servico.OrdServ1.NUMERO, 0);
    EXPECT_TRUE(QFileInfo(PastaEmpresaAlfa()).isDir());
    // The other path also makes a folder for the year of the exercise; this one stops at the
    // company's folder.
    EXPECT_FALSE(QFileInfo::exists(PastaEmpresaAlfa() + QStringLiteral("/ANO2010")));
    EXPECT_EQ(Ini("EMPRESA", "codigo"), QStringLiteral("11222333000181"));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Selecao, ServiceOrderCompanyThatIsNoAuditedCompanyShowsNoEstablishment) {
    w->MostraModal = [&] {
        // Order 501 belongs to a company that is not registered among the audited ones. The
        // double-click on it still opens the establishment page, and the refusal comes one step
        // later, for want of a row.
        Linha(w->DBGrid7, "NUMERO", 501);
        w->DBGrid7DblClick();
        w->DBGrid8DblClick();
        EXPECT_EQ(w->PageControlTab8->currentWidget(), w->TabSheet8_3);
        EXPECT_TRUE(Coluna(w->DBGrid9, "CODIGO").isEmpty());
        EXPECT_EQ(Erro([&] { w->DBGrid9DblClick(); }), QStringLiteral("<outra> nenhum registro selecionado"));
        w->BitBtn13Click();
        EXPECT_EQ(w->PageControlTab8->currentWidget(), w->TabSheet8_2);
        w->BitBtn12Click();
        // Stepping back from the companies of the order releases their grid, as on the pages of
        // the other path.
        EXPECT_EQ(w->DBGrid8->dataSource(), nullptr);
        w->BitBtn9Click();
        return w->result();
    };
    EXPECT_FALSE(w->ExecutaViaOs());
    EXPECT_TRUE(servico.Empresa.codigo.isEmpty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// ------------------------------------------------------------- edit panels

class Cadastros : public Selecao {};

// Two inclusions show how typed text becomes stored values: the first gives a formatted code, the
// second leaves the code to the window.
TEST_F(Cadastros, CompanyInclusionTakesTheTypedDigitsOrTheNextKey) {
    w->IniciaSelecao();
    struct Caso {
        const char* codigo;
        const char* nome;
        const char* inscricao;
        const char* onde;      // how the new row is found
        const char* esperado;  // CODIGO|NOME|FANTASIA|INSCRICAO of it
    };
    // The punctuation of the code is dropped, and the apostrophe in the name must survive being
    // put into SQL. In the second row the empty code takes key 1, the blanks around the name are
    // kept, and the empty registration is stored as NULL.
    const std::vector<Caso> casos = {
        {"12.345.678/0001-95", "D'ÁVILA & CIA", "290000077", "CODIGO = 12345678000195",
         "12345678000195|D'ÁVILA & CIA||290000077"},
        {"", "  COM BRANCOS  ", "", "NOME = '  COM BRANCOS  '", "1|  COM BRANCOS  ||<nulo>"},
    };
    for (const Caso& c : casos) {
        w->Button21Click();
        EXPECT_FALSE(w->Panel1->isHidden());
        EXPECT_EQ(w->LabelOpEmpresa->text(), QStringLiteral("INCLUSÃO"));
        w->Edit1->setText(QString::fromUtf8(c.codigo));
        w->Edit2->setText(QString::fromUtf8(c.nome));
        w->Edit4->setText(QString::fromUtf8(c.inscricao));
        dialogos.answerYes();
        w->BitBtn1Click();
        const QString onde = QString::fromUtf8(c.onde);
        // FANTASIA is joined without COALESCE, so a NULL there would make the whole text NULL. The
        // expected "||" therefore shows that an empty trade name is stored as an empty string,
        // unlike the registration.
        EXPECT_EQ(Valor("SELECT CODIGO || '|' || NOME || '|' || FANTASIA || '|' || COALESCE(CAST(INSCRICAO AS VARCHAR(20)), '<nulo>') "
                        "FROM AUD_01_EMPRESA WHERE " + onde),
                  QString::fromUtf8(c.esperado))
            << c.nome;
        EXPECT_TRUE(w->Panel1->isHidden()) << c.nome;
    }
    EXPECT_EQ(dialogos.questions().first(), QStringLiteral("você está propondo uma INCLUSÃO. Confirma esta operação?"));
    // The grid was refreshed with the new rows.
    EXPECT_EQ(Coluna(w->DBGrid1, "CODIGO").size(), 5);
}

// Runs through values that a panel must refuse, first for companies and then for the dates of an
// exercise. A refusal throws, leaves the panel open so that the text can be corrected, and comes
// before the confirmation.
TEST_F(Cadastros, RefusedValuesNameTheirFieldAndKeepThePanelWithNothingWritten) {
    w->IniciaSelecao();
    struct Caso {
        const char* campo;
        std::function<void()> prepara;
        std::function<void()> salva;
        const char* erro;
    };
    // The cases run in a row on one panel: a refused case leaves it open, and the next presses
    // Button21Click again and sets just the boxes it needs. A name of blanks counts as unfilled,
    // although blanks around a real name are kept. The last code differs from the valid
    // 12.345.678/0001-95 in its final digit, and the message shows it without punctuation.
    const std::vector<Caso> casos = {
        {"company registration", [&] { w->Button21Click(); w->Edit2->setText("X"); w->Edit4->setText("abc"); },
         [&] { w->BitBtn1Click(); }, "VALOR INVÁLIDO no campo INSCRIÇÃO ESTADUAL: 'abc'"},
        {"company code", [&] { w->Button21Click(); w->Edit1->setText("12A"); w->Edit2->setText("X"); },
         [&] { w->BitBtn1Click(); }, "VALOR INVÁLIDO no campo CÓDIGO (cnpj): '12A'"},
        {"company name", [&] { w->Button21Click(); w->Edit2->setText("   "); },
         [&] { w->BitBtn1Click(); }, "o campo NOME deve ser preenchido"},
        {"company code with wrong check digits",
         [&] { w->Button21Click(); w->Edit1->setText("12.345.678/0001-96"); w->Edit2->setText("X"); },
         [&] { w->BitBtn1Click(); },
         "CNPJ/CPF INVÁLIDO no campo CÓDIGO (cnpj): '12345678000196' (os dígitos verificadores não conferem)"},
    };
    for (const Caso& c : casos) {
        c.prepara();
        EXPECT_EQ(Erro(c.salva), QStringLiteral("<outra> ") + QString::fromUtf8(c.erro)) << c.campo;
        EXPECT_TRUE(w->Panel1->isHidden() == false) << c.campo;
    }
    // No answer was queued and no question asked, so the values are checked before the operation
    // is put to the user.
    EXPECT_TRUE(dialogos.questions().isEmpty());
    EXPECT_EQ(Conta("AUD_01_EMPRESA"), QStringLiteral("3"));

    // Exercises of ALFA MATRIZ: dates must be dates, the end not before the start.
    Linha(w->DBGrid1, "CODIGO", QStringLiteral("11222333000181"));
    w->DBGrid1DblClick();
    Linha(w->DBGrid2, "CODIGO", 101);
    w->DBGrid2DblClick();
    w->Button27Click();
    w->Edit14->setText("01/01/2012");
    w->Edit15->setText("31/12/2011");
    EXPECT_EQ(Erro([&] { w->BitBtn25Click(); }),
              QStringLiteral("<outra> Data Fim 31/12/2011 anterior à Data Inicio 01/01/2012"));
    // The text has the form of a date, but February has no day 31. The message is about the date
    // itself and not about the order of the two dates.
    w->Edit15->setText("31/02/2012");
    EXPECT_EQ(Erro([&] { w->BitBtn25Click(); }), QStringLiteral("<outra> DATA INVÁLIDA no campo Data Fim: '31/02/2012'"));
    EXPECT_TRUE(w->Panel3->isHidden() == false);
    EXPECT_EQ(Conta("AUD_03_PERIODO"), QStringLiteral("4"));
    // Unfilled masks store no date.
    w->Edit14->setText(QString());
    w->Edit15->setText(QString());
    w->Edit16->setText("SEM DATAS NOVO");
    dialogos.answerYes();
    // With both dates empty there is no order to check, so the exercise is written with NULL
    // dates. Its CODESTAB comes from the establishment whose page is open.
    w->BitBtn25Click();
    EXPECT_EQ(Valor("SELECT CODESTAB || '|' || COALESCE(CAST(DATA_INICIO AS VARCHAR(20)), 'nulo') FROM AUD_03_PERIODO "
                    "WHERE DESCRICAO = 'SEM DATAS NOVO'"),
              QStringLiteral("101|nulo"));
}

TEST_F(Cadastros, AlterationWritesTheRowThePanelWasOpenedWith) {
    w->IniciaSelecao();
    Linha(w->DBGrid1, "CODIGO", QStringLiteral("11222333000181"));
    w->Button22Click();
    EXPECT_EQ(w->LabelOpEmpresa->text(), QStringLiteral("ALTERAÇÃO"));
    EXPECT_EQ(w->Edit2->text(), QStringLiteral("ALFA COMERCIO LTDA"));
    // A click on another row before saving.
    Linha(w->DBGrid1, "CODIGO", QStringLiteral("10"));
    w->Edit2->setText("ALFA RENOMEADA");
    dialogos.answerYes();
    w->BitBtn1Click();
    // The panel keeps the key of the row it was opened with. If the update went by the grid's
    // current row, company 10 would have been renamed.
    EXPECT_EQ(Valor("SELECT NOME FROM AUD_01_EMPRESA WHERE CODIGO = 11222333000181"), QStringLiteral("ALFA RENOMEADA"));
    EXPECT_EQ(Valor("SELECT NOME FROM AUD_01_EMPRESA WHERE CODIGO = 10"), QStringLiteral("BETA ME"));
}

// Goes through the deletions from company to establishment to exercise. The order of the steps
// counts, because later counts and messages build on what the earlier steps left.
TEST_F(Cadastros, DeletionsAreRefusedWhileRowsDependAndNoWritesNothing) {
    w->IniciaSelecao();
    // A company with establishments.
    Linha(w->DBGrid1, "CODIGO", QStringLiteral("11222333000181"));
    w->Button23Click();
    EXPECT_EQ(w->LabelOpEmpresa->text(), QStringLiteral("EXCLUSÃO"));
    dialogos.answerYes();
    w->BitBtn1Click();
    // The rows that depend on the company are found after the Yes. This refusal is a message and
    // not an exception, and the panel closes, unlike after a refused value.
    EXPECT_EQ(dialogos.messages(), QStringList{"EMPRESA não pode ser excluida"});
    EXPECT_EQ(Conta("AUD_01_EMPRESA"), QStringLiteral("3"));
    EXPECT_TRUE(w->Panel1->isHidden());

    // No: nothing is written, the panel closes.
    Linha(w->DBGrid1, "CODIGO", QStringLiteral("99888777000166"));
    w->Button23Click();
    dialogos.answerNo();
    w->BitBtn1Click();
    EXPECT_EQ(Conta("AUD_01_EMPRESA"), QStringLiteral("3"));
    EXPECT_TRUE(w->Panel1->isHidden());
    // Yes: a company without establishments goes.
    Linha(w->DBGrid1, "CODIGO", QStringLiteral("99888777000166"));
    w->Button23Click();
    dialogos.answerYes();
    w->BitBtn1Click();
    EXPECT_EQ(Conta("AUD_01_EMPRESA"), QStringLiteral("2"));

    // An establishment with exercises: the same message.
    Linha(w->DBGrid1, "CODIGO", QStringLiteral("11222333000181"));
    w->DBGrid1DblClick();
    Linha(w->DBGrid2, "CODIGO", 101);
    w->Button26Click();
    dialogos.answerYes();
    w->BitBtn5Click();
    // One message from the company above and one from this establishment; the two deletions
    // answered with No or carried out added none.
    EXPECT_EQ(dialogos.messages().size(), 2);
    EXPECT_EQ(dialogos.messages().last(), QStringLiteral("EMPRESA não pode ser excluida"));
    EXPECT_EQ(Conta("AUD_02_ESTAB"), QStringLiteral("2"));

    // An exercise is always deleted (the refreshed grid is back on its first row).
    Linha(w->DBGrid2, "CODIGO", 101);
    w->DBGrid2DblClick();
    Linha(w->DBGrid3, "CODIGO", 1002);
    w->Button29Click();
    dialogos.answerYes();
    w->BitBtn25Click();
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM AUD_03_PERIODO WHERE CODIGO = 1002"), QStringLiteral("0"));
    // Exercise 1003 stays although it has no start date, and the list was read again after the
    // deletion.
    EXPECT_EQ(Coluna(w->DBGrid3, "CODIGO"), (QStringList{"1001", "1003"}));
}

TEST_F(Cadastros, NewEstablishmentStartsFromTheCompanyAndIsWritten) {
    w->IniciaSelecao();
    Linha(w->DBGrid1, "CODIGO", QStringLiteral("11222333000181"));
    w->DBGrid1DblClick();
    w->Button24Click();
    // The company's code is offered as the CNPJ and its registration is copied, so a first
    // establishment needs little typing. Both boxes can be changed before saving.
    EXPECT_EQ(w->Edit18->text(), QStringLiteral("11222333000181"));
    EXPECT_EQ(w->Edit5->text(), QStringLiteral("290000001"));
    EXPECT_EQ(w->Label26->text(), QStringLiteral("11222333000181"));
    w->Edit6->setText("ALFA LOJA 3");
    w->Edit13->setText("TO");
    // A CNPJ whose check digits do not hold is refused before the question.
    w->Edit18->setText("11.222.333/0003-44");
    try {
        w->BitBtn5Click();
        ADD_FAILURE() << "a wrong CNPJ was taken";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("CNPJ/CPF INVÁLIDO no campo CNPJ: '11222333000344' (os dígitos verificadores não conferem)"));
    }
    EXPECT_TRUE(dialogos.questions().isEmpty());
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM AUD_02_ESTAB WHERE NOME = 'ALFA LOJA 3'"), QStringLiteral("0"));
    w->Edit18->setText("11.222.333/0003-43");
    dialogos.answerYes();
    w->BitBtn5Click();
    // CODEMPRESA remains the company's key although another CNPJ was typed. The district was left
    // empty and is stored as NULL.
    EXPECT_EQ(Valor("SELECT CODEMPRESA || '|' || CNPJ || '|' || INSCRICAO || '|' || END_UF || '|' || "
                    "COALESCE(END_BAIRRO, 'nulo') FROM AUD_02_ESTAB WHERE NOME = 'ALFA LOJA 3'"),
              QStringLiteral("11222333000181|11222333000343|290000001|TO|nulo"));
    EXPECT_TRUE(Coluna(w->DBGrid2, "NOME").contains(QStringLiteral("ALFA LOJA 3")));
}

// Follows a long registration from the company to a new establishment, into the table, back into
// the panel and onto a report, looking for a place where digits might be cut off.
TEST_F(Cadastros, StateRegistrationsAreStoredShownAndPrintedWhole) {
    // GAMA's registration has 12 digits; DELTA's 16, more than anyone types
    // into the establishment's field (14), yet taken from the company whole.
    Sql("INSERT INTO AUD_01_EMPRESA (CODIGO, NOME, FANTASIA, INSCRICAO) VALUES (20, 'GAMA SA', 'GAMA', 121049844123)");
    Sql("INSERT INTO AUD_01_EMPRESA (CODIGO, NOME, FANTASIA, INSCRICAO) "
        "VALUES (30, 'DELTA SA', 'DELTA', 1234567890123456)");
    w->IniciaSelecao();
    struct Caso {
        const char* empresa;
        const char* nome;
        const char* inscricao;
        const char* cnpj;
    };
    // Both CNPJs have valid check digits, since the panel would refuse them otherwise. They are
    // needed because the keys 20 and 30 are not CNPJs that could be taken over.
    const Caso casos[] = {{"20", "GAMA LOJA", "121049844123", "11222333000424"},
                          {"30", "DELTA LOJA", "1234567890123456", "11222333000505"}};
    for (const Caso& c : casos) {
        Linha(w->DBGrid1, "CODIGO", QString::fromUtf8(c.empresa));
        w->DBGrid1DblClick();
        w->Button24Click();
        EXPECT_EQ(w->Edit5->text(), QString::fromUtf8(c.inscricao)) << "new establishment of " << c.nome;
        w->Edit6->setText(QString::fromUtf8(c.nome));
        // A company keyed by a number of its own: the establishment's CNPJ is typed.
        w->Edit18->setText(QString::fromUtf8(c.cnpj));
        dialogos.answerYes();
        w->BitBtn5Click();
        EXPECT_EQ(Valor(QStringLiteral("SELECT INSCRICAO FROM AUD_02_ESTAB WHERE NOME = '%1'").arg(QString::fromUtf8(c.nome))),
                  QString::fromUtf8(c.inscricao))
            << "stored " << c.nome;
        Linha(w->DBGrid2, "NOME", QString::fromUtf8(c.nome));
        // The stored row is opened again for alteration, so the way from the table back into the
        // box is tested as well as the way in.
        w->Button25Click();
        EXPECT_EQ(w->Edit5->text(), QString::fromUtf8(c.inscricao)) << "alteration of " << c.nome;
        w->BitBtn7Click();
    }

    // The 12-digit one chosen: shown on the establishment page and printed in
    // a report's taxpayer block.
    Linha(w->DBGrid1, "CODIGO", QStringLiteral("20"));
    w->DBGrid1DblClick();
    Linha(w->DBGrid2, "NOME", QStringLiteral("GAMA LOJA"));
    w->DBGrid2DblClick();
    EXPECT_EQ(w->LabelEstInscricao3->text(), QStringLiteral("121049844123"));
    // BlocoContribuinte is given no service record as an argument, so the choice is put into the
    // shared servico before the block is built.
    servico = w->ServicoEscolhido;
    report::Layout l;
    relatorios::BlocoContribuinte(l.pageHeader, 0, false);
    // The report has no rows; the taxpayer block sits in the page header, which is printed even
    // so.
    auto nada = report::NoRows();
    EXPECT_TRUE(report::Generate(l, *nada).plainText().contains(QStringLiteral("121049844123")));

    // Typing stops at 14 digits, also after a longer value was shown.
    w->Button24Click();
    w->Edit5->clear();
    // Real key events are sent, because the limit applies to what is typed. Of the fifteen digits
    // the last is dropped.
    QTest::keyClicks(w->Edit5, QStringLiteral("123456789012345"));
    EXPECT_EQ(w->Edit5->text(), QStringLiteral("12345678901234"));
}

TEST_F(Cadastros, RegistrationFieldTakesDigitsAndEditingKeysOnly) {
    w->IniciaSelecao();
    w->Button21Click();
    w->Edit4->setText("123");
    // The cursor is put behind the 3, so that Backspace removes that digit.
    w->Edit4->setCursorPosition(3);
    QTest::keyClick(w->Edit4, Qt::Key_Backspace);
    EXPECT_EQ(w->Edit4->text(), QStringLiteral("12"));
    QTest::keyClick(w->Edit4, Qt::Key_A);
    QTest::keyClick(w->Edit4, Qt::Key_Period);
    EXPECT_EQ(w->Edit4->text(), QStringLiteral("12"));
    QTest::keyClick(w->Edit4, Qt::Key_5);
    EXPECT_EQ(w->Edit4->text(), QStringLiteral("125"));
    // One message for the letter and one for the period. Backspace and the digit 5 pass without
    // any.
    EXPECT_EQ(dialogos.messages(), (QStringList{"digite apenas números", "digite apenas números"}));
}

// ------------------------------------------------------------------ restore

TEST_F(Selecao, RestoreLoadsTheSavedEstablishmentsExerciseAmongEqualDates) {
    // Exercises 1001 (establishment 101) and 1004 (102) share their dates;
    // 102 has no registration.
    ini->WriteString("EMPRESA", "codigo", "11222333000181");
    ini->WriteString("ESTABELECIMENTO", "codigo", "102");
    // The dates alone fit exercises 1001 and 1004, so the saved establishment code has to decide
    // between them. A search by dates could load the exercise of the wrong establishment.
    ini->WriteString("EXERCICIO", "CODESTAB", "102");
    ini->WriteString("EXERCICIO", "DATAINICIO", "01/01/2010");
    ini->WriteString("EXERCICIO", "DATAFIM", "31/12/2010");
    ASSERT_TRUE(w->RestauraObjetoServico());
    EXPECT_EQ(servico.Exerc.CODIGO, 1004);
    EXPECT_EQ(servico.Estab.NOME, QStringLiteral("ALFA FILIAL"));
    EXPECT_EQ(servico.OrdServ1.NUMERO, 0);
    EXPECT_EQ(servico.OrdServ2.NUMERO, 0);

    // The second restore changes the establishment and leaves the dates as they are. It runs on
    // the same window, so the orders must go from 0 to 500 and nothing of establishment 102 may
    // remain.
    ini->WriteString("ESTABELECIMENTO", "codigo", "101");
    ini->WriteString("EXERCICIO", "CODESTAB", "101");
    ASSERT_TRUE(w->RestauraObjetoServico());
    EXPECT_EQ(servico.Exerc.CODIGO, 1001);
    EXPECT_EQ(servico.OrdServ1.NUMERO, 500);
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Selecao, RestoreWithoutASavedCompanyReadsNothing) {
    // Queries of the pool are held while the restore runs. It has to give up on the missing
    // company before it needs one of its own.
    const auto ocupados = consultateste::Ocupa(dm.pool());
    EXPECT_FALSE(w->RestauraObjetoServico());
    // The queries taken above belong to the test, so it closes them itself.
    for (fb::Query* q : ocupados) q->Close();
}

}  // namespace
