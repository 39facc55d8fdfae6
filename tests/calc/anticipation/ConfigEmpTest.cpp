// The company anticipation settings window on a real audit database: the
// revenue-code lists (add, remove, defaults, what is refused), the balances
// kept exactly with their sign (the cash balance in PARAMETROS, the ICMS
// credit in its configuration row), and a save that either stores everything
// or leaves the table, the row, the parameter list and the running program's
// lists as they were.

#include "JanelasAntecTeste.h"

#include "records/Geralbrevanton.h"
#include "calc/anticipation/TFrConfigEmp.h"
#include "common/JanelaSobDemanda.h"
#include "registers/TFrCadastros.h"
#include "ui/DBGrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

namespace {

using namespace Geralbrevanton;

// Fixture for the company settings window. The window reads and writes program-wide state (the two
// revenue lists, ParametrosEmp) as well as the database, so the lists are saved before a test and
// put back after it. A test usually fills the table or the globals, runs the window through
// ConfirmaCom or its own MostraModal, then compares the table, the globals and the widgets.
class ConfigEmp : public JanelaAntec {
protected:
    void SetUp() override {
        JanelaAntec::SetUp();
        // Saved before the window exists, because the tests assign these two globals directly.
        receitas = {ReceitasAntecTotal, ReceitasAntecParcial};
        // Fills ParametrosEmp from the PARAMETROS table. Rows inserted later by a test reach the
        // program's list when this is called again.
        dm.LeParamNovoFormato();
        janela = std::make_unique<TFrConfigEmp>();
    }
    // The window goes first, while the database and the globals it works on are still in place.
    // ParametrosEmp is emptied so that one test's balances and lists do not show up in the next.
    void TearDown() override {
        janela.reset();
        ParametrosEmp.Limpa();
        ReceitasAntecTotal = receitas.first;
        ReceitasAntecParcial = receitas.second;
        JanelaAntec::TearDown();
    }
    // Writes straight to the table, past the window and past ParametrosEmp: a test that wants the
    // program to see the row calls dm.LeParamNovoFormato() afterwards. It is a plain INSERT, and
    // the values go into the SQL text as they are, so they must hold no apostrophe.
    void Parametro(int grupo, const char* nome, const char* valor) {
        Sql(QStringLiteral("INSERT INTO PARAMETROS (GRUPO, NOME, VALOR) VALUES (%1, '%2', '%3')")
                .arg(grupo)
                .arg(QLatin1String(nome), QLatin1String(valor)));
    }
    // "group|name|value" of the settings' rows in the table, then
    // "C|name|value" of the ICMS credit's configuration row.
    QStringList Tabela() {
        // The order is fixed, so whole lists can be compared: group 3 before group 4,
        // ANTECIP_PARCIAL before ANTECIP_TOTAL, and the credit row last. A row that does not exist
        // adds no line, so an empty list means nothing is stored. SDO_CREDOR_INICIAL_ICMS is among
        // the names so that a credit written as a parameter would break the comparisons.
        return Linhas("SELECT GRUPO || '|' || NOME || '|' || VALOR FROM PARAMETROS WHERE NOME IN ('ANTECIP_TOTAL', "
                      "'ANTECIP_PARCIAL', 'SDO_INICIAL_CAIXA', 'SDO_CREDOR_INICIAL_ICMS') ORDER BY GRUPO, NOME") +
               Linhas("SELECT 'C|' || NOME || '|' || VALOR FROM AA003_CONFIG WHERE NOME = 'SALDO CREDOR INICIAL ICMS'");
    }
    // The ICMS credit's configuration row (a new database has none).
    void Credor(const char* valor) {
        // Replaces the row when there is one, so it can be called again. The value is given in the
        // stored form, with a point for the decimals ("-10.25"), not as the window shows it
        // ("-10,25").
        Sql(QStringLiteral("UPDATE OR INSERT INTO AA003_CONFIG (NOME, VALOR, CONTROLE) VALUES "
                           "('SALDO CREDOR INICIAL ICMS', '%1', 1) MATCHING (NOME)")
                .arg(QLatin1String(valor)));
    }
    // Keeps the order of the list box, so the comparisons also check where a code was put.
    static QStringList Itens(const QListWidget* l) {
        QStringList r;
        for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
        return r;
    }
    // Opens the window on the stored settings; `naJanela` plays the user,
    // then "&OK" is pressed.
    int ConfirmaCom(const std::function<void()>& naJanela) {
        // Stands in for the modal loop: Executa fills the window, then calls this. `naJanela` is
        // captured by copy because MostraModal keeps the lambda after this method has returned. A
        // save that is refused leaves the window's result at Rejected, which is what the callers
        // check.
        janela->MostraModal = [this, naJanela] {
            naJanela();
            janela->BitBtn1Click();
            return janela->result();
        };
        return janela->Executa();
    }
    // The total list first, then the partial one, as they were before the test.
    std::pair<QString, QString> receitas;
    std::unique_ptr<TFrConfigEmp> janela;
};

TEST_F(ConfigEmp, BothCodeListsMustHoldACodeForTheSettingsToCountAsDefined) {
    struct C {
        const char *total, *parcial;  // nullptr: no row
        bool definidas;
    };
    const C casos[] = {
        {nullptr, nullptr, false},
        {"1145,2183", "", false},
        {"", "2175", false},
        {"1145,2183", "2175", true},
    };
    // The first case has no rows and the second has a total list and an empty partial one; both
    // must give false. With "1145,2183" and "2175" both lists hold a code and the answer is true.
    for (const C& c : casos) {
        SCOPED_TRACE(std::string(c.total ? c.total : "-") + "/" + (c.parcial ? c.parcial : "-"));
        Sql("DELETE FROM PARAMETROS");
        if (c.total) Parametro(3, "ANTECIP_TOTAL", c.total);
        if (c.parcial) Parametro(3, "ANTECIP_PARCIAL", c.parcial);
        // Marker values that no case stores. They must be gone after the call, which shows that
        // TemReceitasDefinidas loads both globals from the table, emptying one whose row is
        // missing, besides giving its answer.
        ReceitasAntecTotal = "x";
        ReceitasAntecParcial = "y";
        EXPECT_EQ(TFrConfigEmp::TemReceitasDefinidas(), c.definidas);
        EXPECT_EQ(ReceitasAntecTotal, QString(c.total ? c.total : ""));
        EXPECT_EQ(ReceitasAntecParcial, QString(c.parcial ? c.parcial : ""));
    }
}

TEST_F(ConfigEmp, OpensOnTheProgramsListsAndTheStoredBalances) {
    // The two balances are stored in different forms: the cash balance with a decimal comma, the
    // credit with a point. The window shows both alike, with a point for thousands and two
    // decimals: "1234,5" becomes "1.234,50" and "-10.25" becomes "-10,25".
    Parametro(4, "SDO_INICIAL_CAIXA", "1234,5");
    Credor("-10.25");
    dm.LeParamNovoFormato();
    // No ANTECIP rows are stored here, so codes found in the list boxes can have come from these
    // globals alone.
    ReceitasAntecTotal = "1145,2183,1187";
    ReceitasAntecParcial = "2175";
    janela->MostraModal = [] { return int(QDialog::Rejected); };
    janela->Executa();
    EXPECT_EQ(Itens(janela->ListBox1), (QStringList{"1145", "2183", "1187"}));
    EXPECT_EQ(Itens(janela->ListBox2), QStringList{"2175"});
    EXPECT_EQ(janela->Edit1->text(), "1.234,50");
    EXPECT_EQ(janela->Edit2->text(), "-10,25");
    EXPECT_EQ(janela->windowTitle(), servico.TextoServico());
    EXPECT_EQ(janela->StatusPainel0->text(), "LOCALHOST");
    EXPECT_EQ(janela->StatusPainel1->text(), pasta.file("AUD.GDB"));
}

// "<<<" of each group puts the code picked in the audit register window's
// revenue codes into its own box as four digits; a pick given up leaves
// the box as it was.
TEST_F(ConfigEmp, ThePickerPutsTheChosenCodeIntoItsGroupsBoxAsFourDigits) {
    Sql("DELETE FROM AUD090_CADRECEITAS_QZ");
    Sql("INSERT INTO AUD090_CADRECEITAS_QZ (CODIGO, DESCRICAO) VALUES (21, 'TAXA')");
    Sql("INSERT INTO AUD090_CADRECEITAS_QZ (CODIGO, DESCRICAO) VALUES (1145, 'ICMS ST')");
    // The window the picker opens is the one FrCadastros points to, so the MostraModal set on it
    // below decides how the pick ends.
    TFrCadastros& cadastros = JanelaSobDemanda(FrCadastros);
    int escolhida = 0;
    // Reads `escolhida` by reference, so the loop sets it before it clicks the button. Zero stands
    // for a pick given up. For another code the grid's data set is moved to that record first,
    // then the double click that chooses it is emitted.
    cadastros.MostraModal = [&] {
        if (escolhida == 0) {
            cadastros.reject();
        } else {
            EXPECT_TRUE(cadastros.DBGrid40->DataSet()->Locate(QStringLiteral("CODIGO"), escolhida));
            emit cadastros.DBGrid40->doubleClicked(cadastros.DBGrid40->currentIndex());
        }
        return cadastros.result();
    };
    struct Caso {
        QPushButton* botao;
        QLineEdit* caixa;
        int codigo;
        const char* antes;
        const char* depois;
    };
    // Code 21 is padded to "0021" and 1145 already has its four digits. The last case starts with
    // "2175" in the box and gives the pick up, so the box must still hold it.
    const Caso casos[] = {
        {janela->Button1, janela->Edit3, 21, "", "0021"},
        {janela->Button5, janela->Edit4, 1145, "", "1145"},
        {janela->Button5, janela->Edit4, 0, "2175", "2175"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        c.caixa->setText(QLatin1String(c.antes));
        escolhida = c.codigo;
        ASSERT_TRUE(c.botao->isEnabled());
        c.botao->click();
        EXPECT_EQ(c.caixa->text(), QLatin1String(c.depois));
    }
    // The two later picks were made for the other group and must not have touched this box.
    EXPECT_EQ(janela->Edit3->text(), QStringLiteral("0021"));
    // Once the picking is over, the grid of the register window has no data source attached.
    EXPECT_EQ(cadastros.DBGrid40->dataSource(), nullptr);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    // The window's MostraModal refers to locals of this test, so the window must be gone before
    // they are.
    delete FrCadastros;
}

TEST_F(ConfigEmp, AStoredCreditThatIsNoStoredAmountIsNamedAndLeftToTypeAgain) {
    // This is the form of the screen, with a point for thousands and a decimal comma. The stored
    // form would be "1000.00", so the text is reported rather than read as some other amount.
    Credor("1.000,00");
    janela->PreencheDados();
    EXPECT_EQ(janela->Edit2->text(), "");
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens()[0].contains(
        QString::fromUtf8("VALOR GRAVADO INVÁLIDO em AA003_CONFIG 'SALDO CREDOR INICIAL ICMS': '1.000,00'")))
        << Mensagens()[0].toStdString();
    // The empty box is refused by the save: what is stored stays.
    EXPECT_TRUE(consultateste::Erro([&] { janela->GravaDados(); }).contains("SALDO CREDOR INICIAL ICMS"));
    // No parameter row beside the credit: the refused save did not write the lists or the cash
    // balance either.
    EXPECT_EQ(Tabela(), QStringList{"C|SALDO CREDOR INICIAL ICMS|1.000,00"});
}

TEST_F(ConfigEmp, AddsOnlyDigitCodesNotYetInEitherList) {
    ReceitasAntecTotal = "1145";
    ReceitasAntecParcial = "2175";
    janela->PreencheDados();
    struct C {
        bool total;
        const char* digitado;
        QStringList depoisTotal, depoisParcial;
        const char* mensagem;  // start of the message, nullptr for none
        const char* editDepois;
    };
    // The cases build on one another: the lists are filled once, before the loop, and a code
    // accepted in one case is still there in the next. A new case in the middle changes the lists
    // expected after it. A code that is taken is trimmed (" 99 " goes in as "99") and its box
    // emptied; a refused one stays in the box to be corrected.
    const C casos[] = {
        {true, "1234", {"1145", "1234"}, {"2175"}, nullptr, ""},
        {true, " 99 ", {"1145", "1234", "99"}, {"2175"}, nullptr, ""},
        {true, "1145", {"1145", "1234", "99"}, {"2175"}, "codigo de receita já adicionado", "1145"},
        {true, "12a4", {"1145", "1234", "99"}, {"2175"}, "codigo de receita inválido", "12a4"},
        {true, "", {"1145", "1234", "99"}, {"2175"}, "codigo de receita inválido", ""},
        {true, "-5", {"1145", "1234", "99"}, {"2175"}, "codigo de receita inválido", "-5"},
        {true, "2175", {"1145", "1234", "99"}, {"2175"}, "codigo de receita 2175 já está na lista", "2175"},
        // The same code with a leading zero is the same code.
        {false, "01145", {"1145", "1234", "99"}, {"2175"}, "codigo de receita 01145 já está na lista", "01145"},
        {false, "1187", {"1145", "1234", "99"}, {"2175", "1187"}, nullptr, ""},
    };
    for (const C& c : casos) {
        SCOPED_TRACE(c.digitado);
        dialogos.clear();
        QLineEdit* edit = c.total ? janela->Edit3 : janela->Edit4;
        edit->setText(QString::fromUtf8(c.digitado));
        c.total ? janela->Button2Click() : janela->Button6Click();
        EXPECT_EQ(Itens(janela->ListBox1), c.depoisTotal);
        EXPECT_EQ(Itens(janela->ListBox2), c.depoisParcial);
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.editDepois));
        if (c.mensagem) {
            ASSERT_EQ(Mensagens().size(), 1);
            EXPECT_TRUE(Mensagens()[0].startsWith(QString::fromUtf8(c.mensagem))) << Mensagens()[0];
        } else {
            EXPECT_TRUE(Mensagens().isEmpty());
        }
    }
}

TEST_F(ConfigEmp, RemovesTheSelectedCodeWhenConfirmedAndRestoresTheDefaults) {
    ReceitasAntecTotal = "1145,2183,1187";
    ReceitasAntecParcial = "9999";
    janela->PreencheDados();
    // Rows count from zero, so this selects 2183, the code both questions must name.
    janela->ListBox1->setCurrentRow(1);
    dialogos.answerNo();
    janela->Button3Click();
    EXPECT_EQ(Itens(janela->ListBox1), (QStringList{"1145", "2183", "1187"}));
    dialogos.answerYes();
    janela->Button3Click();
    EXPECT_EQ(dialogos.questions(), (QStringList{"Exclui a receita 2183?", "Exclui a receita 2183?"}));
    EXPECT_EQ(Itens(janela->ListBox1), (QStringList{"1145", "1187"}));
    // Nothing selected: nothing asked.
    janela->ListBox2->clearSelection();
    janela->Button7Click();
    EXPECT_EQ(dialogos.questions().size(), 2);

    // Also forgets the questions asked so far, so the three counted below are the refused default
    // and the two accepted ones.
    dialogos.clear();
    dialogos.answerNo();
    janela->Button8Click();
    EXPECT_EQ(Itens(janela->ListBox2), QStringList{"9999"});
    // One answer for each button: Button8 restores the partial list and Button4 the total one.
    dialogos.answerYes().answerYes();
    janela->Button8Click();
    janela->Button4Click();
    // The default takes the place of what the list held: 9999 is gone, not joined by 2175.
    EXPECT_EQ(Itens(janela->ListBox2), QStringList{"2175"});
    EXPECT_EQ(Itens(janela->ListBox1), (QStringList{"1145", "2183", "1187"}));
    EXPECT_EQ(dialogos.questions(), QStringList(3, "Acrescenta à lista de receitas o padrão?"));
    // Two messages for three questions: the default that was refused reports nothing.
    EXPECT_EQ(Mensagens(), (QStringList{"feito", "feito"}));
}

TEST_F(ConfigEmp, SavesTheListsAndTheBalancesExactlyWithTheirSign) {
    Parametro(3, "ANTECIP_TOTAL", "1145");
    Parametro(3, "ANTECIP_PARCIAL", "2175");
    dm.LeParamNovoFormato();
    ReceitasAntecTotal = "1145";
    ReceitasAntecParcial = "2175";
    const int r = ConfirmaCom([this] {
        janela->Edit3->setText("2183");
        janela->Button2Click();
        janela->Edit4->setText("1187");
        janela->Button6Click();
        janela->Edit1->setText("1.234,56");
        janela->Edit2->setText("-100,00");
    });
    EXPECT_EQ(r, QDialog::Accepted);
    // A new code goes to the end of its list. The cash balance loses its thousands point but keeps
    // the comma ("1.234,56" is stored as "1234,56"), while the credit is stored with a point and
    // two decimals ("-100,00" as "-100.00").
    EXPECT_EQ(Tabela(), (QStringList{"3|ANTECIP_PARCIAL|2175,1187", "3|ANTECIP_TOTAL|1145,2183",
                                     "4|SDO_INICIAL_CAIXA|1234,56", "C|SALDO CREDOR INICIAL ICMS|-100.00"}));
    EXPECT_EQ(ReceitasAntecTotal, "1145,2183");
    EXPECT_EQ(ReceitasAntecParcial, "2175,1187");
    EXPECT_DOUBLE_EQ(SaldoInicialCaixa(), 1234.56);
    ASSERT_TRUE(dm.SaldoCredorInicialIcms().has_value());
    // The credit is held as a whole number of hundredths, so -100.00 is -10000 and no rounding
    // comes in.
    EXPECT_EQ(dm.SaldoCredorInicialIcms()->value, -10000);
    // Read back by a new reading of the table, the window shows the same.
    dm.LeParamNovoFormato();
    janela->PreencheDados();
    EXPECT_EQ(janela->Edit1->text(), "1.234,56");
    EXPECT_EQ(janela->Edit2->text(), "-100,00");

    // An empty partial list is stored empty, and the settings no longer count
    // as defined.
    ConfirmaCom([this] {
        janela->ListBox2->clear();
        janela->Edit1->setText("0,5");
    });
    // Executa filled the window again before this second save, so what was not touched, the total
    // list and the credit, is stored as before. The cash balance is kept without closing zeros,
    // "0,5" and not "0,50".
    EXPECT_EQ(Tabela(), (QStringList{"3|ANTECIP_PARCIAL|", "3|ANTECIP_TOTAL|1145,2183", "4|SDO_INICIAL_CAIXA|0,5",
                                     "C|SALDO CREDOR INICIAL ICMS|-100.00"}));
    EXPECT_FALSE(TFrConfigEmp::TemReceitasDefinidas());
}

TEST_F(ConfigEmp, ARefusedValueKeepsTheWindowOpenAndChangesNothing) {
    Parametro(3, "ANTECIP_TOTAL", "1145");
    Parametro(3, "ANTECIP_PARCIAL", "2175");
    Parametro(4, "SDO_INICIAL_CAIXA", "10");
    dm.LeParamNovoFormato();
    const QStringList antes = Tabela();
    struct C {
        const char *total, *parcial, *caixa, *icms;
        const char* mensagem;
    };
    // "12.50" is refused because the point separates thousands on this screen; it is read neither
    // as 12,50 nor as 1250. The last two cases have good balances, so their message can come from
    // the lists alone.
    const C casos[] = {
        {"1145", "2175", "abc", "0,00", "VALOR INVÁLIDO no campo SALDO INICIAL CAIXA: 'abc'"},
        {"1145", "2175", "1,00", "1,2,3", "VALOR INVÁLIDO no campo SALDO CREDOR INICIAL ICMS: '1,2,3'"},
        {"1145", "2175", "", "0,00", "VALOR INVÁLIDO no campo SALDO INICIAL CAIXA: ''"},
        {"1145", "2175", "12.50", "0,00", "VALOR INVÁLIDO no campo SALDO INICIAL CAIXA: '12.50'"},
        // Lists the program holds from elsewhere are checked too.
        {"1145,2175", "2175", "1,00", "0,00", "codigo de receita 2175 está nas duas listas"},
        {"1145,11A5", "2175", "1,00", "0,00", "codigo de receita inválido: '11A5'"},
    };
    for (const C& c : casos) {
        SCOPED_TRACE(c.mensagem);
        dialogos.clear();
        // Set before the window opens, because Executa fills the list boxes from these globals.
        ReceitasAntecTotal = QString::fromUtf8(c.total);
        ReceitasAntecParcial = QString::fromUtf8(c.parcial);
        // `c` is copied, since the lambda stays in MostraModal after this turn of the loop.
        const int r = ConfirmaCom([this, c] {
            janela->Edit1->setText(QString::fromUtf8(c.caixa));
            janela->Edit2->setText(QString::fromUtf8(c.icms));
        });
        EXPECT_EQ(r, QDialog::Rejected);
        ASSERT_EQ(Mensagens().size(), 1);
        EXPECT_TRUE(Mensagens()[0].startsWith(QString::fromUtf8(c.mensagem))) << Mensagens()[0];
        // A refusal must leave three places alone: the table, the program's lists as this case set
        // them, and the parameter list as it was read before the loop.
        EXPECT_EQ(Tabela(), antes);
        EXPECT_EQ(ReceitasAntecTotal, QString::fromUtf8(c.total));
        EXPECT_EQ(ParametrosEmp.Valor("4", "SDO_INICIAL_CAIXA"), "10");
        EXPECT_EQ(ParametrosEmp.Valor("3", "ANTECIP_TOTAL"), "1145");
    }
    // The save itself refuses the same values, before anything changes.
    ReceitasAntecTotal = "1145";
    // The last case left the bad code 11A5 in the total list. With the list set right again, "abc"
    // is the one thing left to refuse.
    janela->PreencheDados();
    janela->Edit1->setText("abc");
    EXPECT_TRUE(consultateste::Erro([&] { janela->GravaDados(); }).contains("VALOR INVÁLIDO"));
    EXPECT_EQ(Tabela(), antes);
}

// A balance typed and a code added, then the window left by Esc or its close
// box: asked whether to save first, then whether to leave without them; each
// answer does what it says. "&Cancela" drops them unasked.
TEST_F(ConfigEmp, WhatWasTypedIsAskedForByEveryWayOutAndEachAnswerDoesWhatItSays) {
    enum class Saida { Esc, FechaJanela, Cancela };
    enum class Resposta { Salva, Descarta, Fica };
    struct Caso {
        const char* nome;
        Saida saida;
        Resposta resposta;
        const char* caixa;  // typed
        bool fecha;
        bool gravado;
    };
    const Caso casos[] = {
        {"Esc, Sim", Saida::Esc, Resposta::Salva, "99,00", true, true},
        {"Esc, Não then Sim", Saida::Esc, Resposta::Descarta, "99,00", true, false},
        {"Esc, Não then Não", Saida::Esc, Resposta::Fica, "99,00", false, false},
        {"close box, Sim", Saida::FechaJanela, Resposta::Salva, "99,00", true, true},
        {"close box, Não then Sim", Saida::FechaJanela, Resposta::Descarta, "99,00", true, false},
        {"close box, Não then Não", Saida::FechaJanela, Resposta::Fica, "99,00", false, false},
        // A balance that is no amount: Sim is refused, the typing stays.
        {"close box, Sim with a balance that is no amount", Saida::FechaJanela, Resposta::Salva, "9x", false, false},
        {"Cancela", Saida::Cancela, Resposta::Salva, "99,00", true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Removes what an earlier case saved, then has the parameter list read again. The credit
        // row in AA003_CONFIG is not removed, so it stays on from the first case that saves.
        Sql("DELETE FROM PARAMETROS");
        dm.LeParamNovoFormato();
        ReceitasAntecTotal = "1145";
        ReceitasAntecParcial = "2175";
        dialogos.clear();
        bool visivel = false;
        QStringList total;
        QString caixa;
        janela->MostraModal = [&] {
            janela->show();
            QTest::keyClicks(janela->Edit3, "2183");
            janela->Button2->click();
            // Executa has already put an amount in this box; without the selection the typing
            // would be added to it.
            janela->Edit1->selectAll();
            QTest::keyClicks(janela->Edit1, QString::fromUtf8(c.caixa));
            // Answers are queued in the order of the questions: "save?" takes Yes, or No followed
            // by the answer to "leave without saving?". Cancela queues none, and the Resposta
            // given in its case is not used.
            if (c.saida == Saida::Cancela) {
            } else if (c.resposta == Resposta::Salva) dialogos.answerYes();
            else dialogos.answerNo().answerQuestion(c.resposta == Resposta::Descarta);
            switch (c.saida) {
            case Saida::Esc: QTest::keyClick(janela.get(), Qt::Key_Escape); break;
            case Saida::FechaJanela: janela->close(); break;
            case Saida::Cancela: QTest::mouseClick(janela->BitBtn2, Qt::LeftButton); break;
            }
            visivel = janela->isVisible();
            total = Itens(janela->ListBox1);
            caixa = janela->Edit1->text();
            // No answer left over means that the second question really was asked where one was
            // expected.
            EXPECT_EQ(dialogos.pendingAnswers(), 0);
            // Left at last without it.
            dialogos.clear();
            janela->BitBtn2Click();
            EXPECT_FALSE(janela->isVisible());
            return janela->result();
        };
        janela->Executa();
        EXPECT_EQ(visivel, !c.fecha);
        if (c.saida == Saida::Cancela) EXPECT_TRUE(dialogos.questions().isEmpty());
        if (!c.fecha) {
            // The added code is still in the list box, though the program's own list, checked
            // below, is unchanged until a save.
            EXPECT_EQ(total, (QStringList{"1145", "2183"}));
            EXPECT_EQ(caixa, QString::fromUtf8(c.caixa));
        }
        // "99,00" is stored as "99". Where nothing was saved, the group 3 rows are checked instead
        // of Tabela(), which would still find the credit row of an earlier case.
        if (c.gravado)
            EXPECT_EQ(Tabela(), (QStringList{"3|ANTECIP_PARCIAL|2175", "3|ANTECIP_TOTAL|1145,2183",
                                             "4|SDO_INICIAL_CAIXA|99", "C|SALDO CREDOR INICIAL ICMS|0.00"}));
        else EXPECT_TRUE(Linhas("SELECT NOME FROM PARAMETROS WHERE GRUPO = 3").isEmpty());
        EXPECT_EQ(ReceitasAntecTotal, c.gravado ? "1145,2183" : "1145");
    }
    // Opened and left as it opened: nothing is asked.
    dialogos.clear();
    janela->MostraModal = [this] {
        janela->show();
        janela->close();
        return janela->result();
    };
    janela->Executa();
    EXPECT_FALSE(janela->isVisible());
    EXPECT_TRUE(dialogos.questions().isEmpty()) << dialogos.questions().join(" | ").toStdString();
}

// A code typed in a group's box and not added, then the window saved by
// "&OK" or by "Sim" at Esc or its close box: the code goes into its list as
// "Adicionar" would put it and is stored with it; a code the add refuses
// keeps the window, with the add's message and the code in its box, and
// nothing is stored.
TEST_F(ConfigEmp, ACodeTypedAndNotYetAddedIsSavedAsTheAddWouldPutIt) {
    enum class Saida { Ok, Esc, FechaJanela };
    struct Caso {
        const char* nome;
        Saida saida;
        bool sim;  // the answer to the close's question
        const char *total, *parcial;  // typed, not added
        const char *guardadoTotal, *guardadoParcial;  // nullptr: nothing stored, the window stays
        const char* mensagem;  // the add's message (start), nullptr for none
    };
    // The total box is added first: with 2183 in both boxes it is the partial one that is refused,
    // for being in the total list by then. The checks below still want 2183 out of the total list
    // and back in its box, so the two adds succeed or fail together.
    const Caso casos[] = {
        {"OK, a total code", Saida::Ok, true, "2183", "", "1145,2183", "2175", nullptr},
        {"Esc, Sim, a partial code", Saida::Esc, true, "", "1187", "1145", "2175,1187", nullptr},
        {"close box, Sim, both, one with spaces", Saida::FechaJanela, true, " 2183 ", "1187", "1145,2183", "2175,1187",
         nullptr},
        {"close box, Sim, a code that is no code", Saida::FechaJanela, true, "12a4", "", nullptr, nullptr,
         "codigo de receita inválido: '12a4'"},
        {"Esc, Sim, a code of the other list", Saida::Esc, true, "2175", "", nullptr, nullptr,
         "codigo de receita 2175 já está na lista de receitas de antecipações parciais"},
        {"OK, the same code in both boxes", Saida::Ok, true, "2183", "2183", nullptr, nullptr,
         "codigo de receita 2183 já está na lista de receitas de antecipações totais"},
        {"OK, a code already in its list", Saida::Ok, true, "1145", "", nullptr, nullptr,
         "codigo de receita já adicionado"},
        {"Esc, Não then Sim: dropped", Saida::Esc, false, "2183", "", nullptr, nullptr, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Sql("DELETE FROM PARAMETROS");
        dm.LeParamNovoFormato();
        ReceitasAntecTotal = "1145";
        ReceitasAntecParcial = "2175";
        dialogos.clear();
        bool visivel = false;
        QStringList total, parcial;
        QString caixaTotal, caixaParcial;
        QStringList mensagens;
        janela->MostraModal = [&] {
            janela->show();
            QTest::keyClicks(janela->Edit3, QString::fromUtf8(c.total));
            QTest::keyClicks(janela->Edit4, QString::fromUtf8(c.parcial));
            // "&OK" asks nothing, so an answer queued for it would be left pending and fail the
            // check below.
            if (c.saida != Saida::Ok) {
                if (c.sim) dialogos.answerYes();
                else dialogos.answerNo().answerYes();
            }
            switch (c.saida) {
            case Saida::Ok: QTest::mouseClick(janela->BitBtn1, Qt::LeftButton); break;
            case Saida::Esc: QTest::keyClick(janela.get(), Qt::Key_Escape); break;
            case Saida::FechaJanela: janela->close(); break;
            }
            visivel = janela->isVisible();
            total = Itens(janela->ListBox1);
            parcial = Itens(janela->ListBox2);
            caixaTotal = janela->Edit3->text();
            caixaParcial = janela->Edit4->text();
            mensagens = Mensagens();
            EXPECT_EQ(dialogos.pendingAnswers(), 0);
            dialogos.clear();
            janela->BitBtn2Click();
            return janela->result();
        };
        janela->Executa();
        const bool guardado = c.guardadoTotal != nullptr;
        const bool descartado = c.saida != Saida::Ok && !c.sim;
        // The window stays in one situation, a refused code. "Esc, Não then Sim" stores nothing
        // either, but `descartado` is true there, so the window must be closed.
        EXPECT_EQ(visivel, !guardado && !descartado);
        if (guardado) {
            // Group 3 sorts first, so the first two rows are the two lists; the balances and the
            // credit that follow are left out of this comparison.
            EXPECT_EQ(Tabela().mid(0, 2), (QStringList{QStringLiteral("3|ANTECIP_PARCIAL|") + c.guardadoParcial,
                                                       QStringLiteral("3|ANTECIP_TOTAL|") + c.guardadoTotal}));
            EXPECT_EQ(ReceitasAntecTotal, QString::fromUtf8(c.guardadoTotal));
            EXPECT_EQ(ReceitasAntecParcial, QString::fromUtf8(c.guardadoParcial));
            EXPECT_EQ(total, QString::fromUtf8(c.guardadoTotal).split(','));
            EXPECT_TRUE(caixaTotal.isEmpty());
            EXPECT_TRUE(caixaParcial.isEmpty());
        } else {
            EXPECT_TRUE(Linhas("SELECT NOME FROM PARAMETROS WHERE GRUPO = 3").isEmpty());
            EXPECT_EQ(ReceitasAntecTotal, "1145");
            EXPECT_EQ(ReceitasAntecParcial, "2175");
        }
        if (visivel) {
            // Refused: neither code went in, each stays where it was typed.
            EXPECT_EQ(total, QStringList{"1145"});
            EXPECT_EQ(parcial, QStringList{"2175"});
            EXPECT_EQ(caixaTotal, QString::fromUtf8(c.total));
            EXPECT_EQ(caixaParcial, QString::fromUtf8(c.parcial));
        }
        if (c.mensagem) {
            ASSERT_EQ(mensagens.size(), 1) << mensagens.join(" | ").toStdString();
            EXPECT_TRUE(mensagens[0].startsWith(QString::fromUtf8(c.mensagem))) << mensagens[0].toStdString();
        } else {
            EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join(" | ").toStdString();
        }
    }
}

TEST_F(ConfigEmp, CancelStoresNothing) {
    ReceitasAntecTotal = "1145";
    ReceitasAntecParcial = "2175";
    janela->MostraModal = [this] {
        janela->Edit3->setText("2183");
        janela->Button2Click();
        janela->Edit1->setText("50,00");
        janela->BitBtn2Click();
        return janela->result();
    };
    EXPECT_EQ(janela->Executa(), QDialog::Rejected);
    // Empty also of the credit row: neither the test nor the cancelled window has written one.
    EXPECT_TRUE(Tabela().isEmpty());
    EXPECT_EQ(ReceitasAntecTotal, "1145");
    EXPECT_EQ(ParametrosEmp.Valor("4", "SDO_INICIAL_CAIXA"), "");
}

TEST_F(ConfigEmp, AWriteTheDatabaseRefusesLeavesTableListAndProgramAsTheyWere) {
    Parametro(3, "ANTECIP_TOTAL", "1145");
    Parametro(3, "ANTECIP_PARCIAL", "2175");
    Parametro(4, "SDO_INICIAL_CAIXA", "10");
    dm.LeParamNovoFormato();
    ReceitasAntecTotal = "1145";
    ReceitasAntecParcial = "2175";
    Credor("250.00");
    const QStringList antes = Tabela();
    // The partial list is the last of the four written: the others, and the
    // ICMS credit's row, were already sent when it fails.
    Sql("CREATE EXCEPTION E_RECUSA 'parametro recusado'");
    // Created after the rows above are in place, since it would refuse the test's own insert of
    // ANTECIP_PARCIAL too.
    Sql("CREATE TRIGGER T_RECUSA FOR PARAMETROS BEFORE INSERT OR UPDATE AS BEGIN "
        "IF (NEW.NOME = 'ANTECIP_PARCIAL') THEN EXCEPTION E_RECUSA; END");
    // A database error is not turned into a message and a Rejected result as a bad value is: it
    // leaves Executa as an exception, whose text is collected here.
    const QString erro = consultateste::Erro([&] {
        ConfirmaCom([this] {
            janela->Edit3->setText("2183");
            janela->Button2Click();
            janela->Edit4->setText("1187");
            janela->Button6Click();
            janela->Edit1->setText("99,00");
            janela->Edit2->setText("7,00");
        });
    });
    EXPECT_TRUE(erro.contains("parametro recusado")) << erro;
    // The rows sent before the failure are undone with it, the credit's in AA003_CONFIG included.
    EXPECT_EQ(Tabela(), antes);
    EXPECT_EQ(ReceitasAntecTotal, "1145");
    EXPECT_EQ(ReceitasAntecParcial, "2175");
    EXPECT_EQ(ParametrosEmp.Valor("4", "SDO_INICIAL_CAIXA"), "10");
    EXPECT_EQ(ParametrosEmp.Valor("3", "ANTECIP_TOTAL"), "1145");
    ASSERT_TRUE(dm.SaldoCredorInicialIcms().has_value());
    // 250.00 in hundredths: the 7,00 typed must not have reached the value the program works with.
    EXPECT_EQ(dm.SaldoCredorInicialIcms()->value, 25000);
    // The ICMS credit is no parameter any more.
    EXPECT_FALSE(ParametrosEmp.ProcuraItem("4", "SDO_CREDOR_INICIAL_ICMS"));
}

TEST_F(ConfigEmp, ScreenshotForReview) {
    ReceitasAntecTotal = "1145,2183,1187";
    ReceitasAntecParcial = "2175";
    janela->MostraModal = [] { return int(QDialog::Rejected); };
    janela->Executa();
    // Typed after Executa, which fills the window, so that the picture shows a code waiting to be
    // added.
    janela->Edit3->setText("1234");
    janela->resize(800, 480);
    // Checks that the picture could be written, not how it looks.
    ASSERT_TRUE(janela->grab().save(testsupport::pagesForReview() + "/TFrConfigEmp.png"));
}

}  // namespace
