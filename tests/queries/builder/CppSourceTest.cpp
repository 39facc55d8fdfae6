// The C++ data-module methods written from a SELECT, and the page that
// receives the SELECT from the command page or a generic editor and goes
// back to it.

#include <gtest/gtest.h>

#include "ModeloConsulta.h"
#include "TestSupport.h"
#include "queries/builder/TFrMontaSql.h"
#include "queries/builder/TParamsPrepTextoCpp.h"
#include "ui/CaixaEditavel.h"
#include "ui/PageControl.h"
#include "ui/ScriptedDialogs.h"

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>
#include <memory>
#include <optional>

namespace {

using modelo::Visiveis;

// Runs the generator alone, without the form. Names are set straight on the parameters, dialog
// messages are captured by the scripted dialogs, and the result comes back as a list of lines.
class TextoCpp : public ::testing::Test {
protected:
    // The generator with the page's initial names.
    QStringList Gera(const QStringList& fonte, const std::function<void(TParamsPrepTextoCpp&)>& ajusta = {}) {
        // The generator receives pointers, so the source is copied into a member that outlives the
        // call. destino is not cleared here: a run that stops early returns whatever the list held
        // before, which the test of the checks relies on.
        origem = fonte;
        TParamsPrepTextoCpp p;
        p.TextoOrigem = &origem;
        p.TextoCpp = &destino;
        p.NomeFrMens = "FrMensEstoque";
        p.NomeModArquivos = "dmdbestoque";
        p.NomeFuncao = "CadProdItem";
        p.NomeCad = "CadProd";
        p.NomeTabela = "C100_CADPRODUTOS";
        // Runs after the defaults so that a case can override a single name. An empty
        // std::function tests false and leaves the defaults as they are.
        if (ajusta) ajusta(p);
        p.PreparaTexto();
        return destino;
    }
    QStringList origem, destino;
    ui::ScriptedDialogs dialogos;
    // Must stay declared after dialogos: members are built in declaration order and destroyed in
    // reverse, so the scope never refers to a dialog object that is not alive.
    ui::DialogsScope escopo{dialogos};
};

// The last line is in lower case while the escaping test writes ORDER BY in capitals, so the two
// sources between them cover both spellings.
const QStringList kFonte = {"SELECT CODIGO, NOME", "FROM CADPROD", "order by nome"};

TEST_F(TextoCpp, ASelectGivesTheOpeningMethodTheReaderAndTheirDeclarations) {
    // Both sides pass through Visiveis, so what is compared is its result and not the raw lines.
    EXPECT_EQ(Visiveis(Gera(kFonte)), Visiveis(modelo::LinhasDoArquivo("cpp/prepara_texto.txt")));
    EXPECT_TRUE(dialogos.messages().isEmpty());
}

TEST_F(TextoCpp, AnEmptySourceWarnsAndStillWritesTheMethodWithoutAddLines) {
    const QStringList t = Gera({});
    EXPECT_EQ(dialogos.messages(), QStringList{"Texto origem vazio"});
    const qsizetype limpa = t.indexOf("        qqq->SQL->Clear();");
    ASSERT_GE(limpa, 0);
    // With no source lines nothing stands between Clear and Open. The warning therefore does not
    // stop the generation.
    EXPECT_EQ(t.value(limpa + 1), "        qqq->Open();");
    EXPECT_EQ(t.size(), 24 + 35 + 4);
}

// Two kinds of check are pinned. The first three names share one warning, given for the first
// empty one in the order NomeModArquivos, NomeFuncao, NomeFrMens, and the text is still written.
// An empty NomeCad or NomeTabela gives its message and stops the run. A name holding only a blank
// passes.
TEST_F(TextoCpp, TheChecksWarnOrStopInTheirOrder) {
    const struct {
        const char* caso;
        std::function<void(TParamsPrepTextoCpp&)> ajusta;
        QStringList mensagens;
        // True when the run must replace the earlier text, whether or not it warned.
        bool gerado;
    } casos[] = {
        {"M, N and F empty: one warning",
         [](TParamsPrepTextoCpp& p) {
             p.NomeModArquivos.clear();
             p.NomeFuncao.clear();
             p.NomeFrMens.clear();
         },
         {"Variável [NomeModArquivos] vazio"},
         true},
        {"N and F empty", [](TParamsPrepTextoCpp& p) { p.NomeFuncao.clear(); p.NomeFrMens.clear(); },
         {"Variável [NomeFuncao] vazio"}, true},
        {"F empty", [](TParamsPrepTextoCpp& p) { p.NomeFrMens.clear(); }, {"Variável [NomeFrMens] vazio"}, true},
        {"record class empty, after the warning",
         [](TParamsPrepTextoCpp& p) {
             // NomeFrMens is emptied too, so that the expected list shows the warning coming first
             // and the later check still being reached.
             p.NomeFrMens.clear();
             p.NomeCad.clear();
         },
         {"Variável [NomeFrMens] vazio", "Variável [NomeCad] vazio"},
         false},
        {"table empty", [](TParamsPrepTextoCpp& p) { p.NomeTabela.clear(); }, {"Variável nome da tabela vazio"}, false},
        {"a blank is not empty", [](TParamsPrepTextoCpp& p) { p.NomeTabela = " "; }, {}, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        dialogos.clear();
        // A marker for the stopped runs: if the generator returns before writing, this exact list
        // comes back; if it writes, the list differs.
        destino = QStringList{"texto anterior"};
        const QStringList t = Gera(kFonte, c.ajusta);
        EXPECT_EQ(dialogos.messages(), c.mensagens);
        EXPECT_EQ(t == QStringList{"texto anterior"}, !c.gerado);
    }
}

TEST_F(TextoCpp, EmptyNamesLeaveTheClassNameAloneAndBlanksStayInside) {
    QStringList t = Gera(kFonte, [](TParamsPrepTextoCpp& p) {
        p.NomeModArquivos.clear();
        p.NomeFuncao.clear();
        p.NomeFrMens.clear();
    });
    // The class name is "T" followed by NomeModArquivos, so an empty name leaves a bare T, and the
    // empty function name leaves nothing between :: and the parenthesis.
    EXPECT_EQ(t.value(1), "TDataSource* __fastcall T::( AnsiString ordem )");
    EXPECT_EQ(t.value(32), "CadProd __fastcall T::ObtemDadosCadProd( AnsiString cod )");
    EXPECT_EQ(t.value(66), "CABEÇALHO FUNÇÕES PARA T.H");

    t = Gera(kFonte, [](TParamsPrepTextoCpp& p) { p.NomeCad = "CadProd "; });
    // The names are not trimmed. The blank at the end of "CadProd " adds to the template's own,
    // giving two spaces before __fastcall and one before the parenthesis. Finding this at index 32
    // again also shows that a second run replaces the text instead of appending to it.
    EXPECT_EQ(t.value(32), "CadProd  __fastcall Tdmdbestoque::ObtemDadosCadProd ( AnsiString cod )");
    EXPECT_EQ(t.value(34), "    CadProd  rt;");
    EXPECT_EQ(t.last(), "    CadProd  __fastcall ObtemDadosCadProd ( AnsiString cod );");
}

TEST_F(TextoCpp, QuotesAndBackslashesOfTheSourceAreEscapedInsideTheLiterals) {
    const QStringList t = Gera({"SELECT A.\"Nome\", 'a\\b' FROM \"Clientes\" A", "ORDER BY A.\"Nome\""},
                               [](TParamsPrepTextoCpp& p) { p.NomeTabela = "\"Clientes\""; });
    // Two levels of escaping meet here. The SQL holds a\b, the generated literal must hold a\\b,
    // and this test has to spell that with four backslashes. Likewise each quote of the SQL
    // becomes \" in the generated line.
    EXPECT_EQ(t.value(14), "        qqq->SQL->Add( \"SELECT A.\\\"Nome\\\", 'a\\\\b' FROM \\\"Clientes\\\" A\" );");
    // The ORDER BY line of the source goes under this condition, so the generated method uses it
    // only when its ordem argument is empty.
    EXPECT_EQ(t.value(15), "        if( ordem.IsEmpty() )");
    EXPECT_EQ(t.value(16), "            qqq->SQL->Add( \"ORDER BY A.\\\"Nome\\\"\" );");
    // The table name reaches a literal of its own in the generated text and needs the same
    // escaping as the source lines.
    EXPECT_TRUE(t.contains("        qqq->SQL->Add( \"FROM \\\"Clientes\\\"\" );"));
}

// ---------------------------------------------------------- the page

class PaginaCpp : public ::testing::Test {
protected:
    testsupport::ProgramFolder pasta;
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    // Declared last, so the form is created with the folder and the scripted dialogs already in
    // place and is destroyed before them.
    std::unique_ptr<TFrMontaSql> w = std::make_unique<TFrMontaSql>();
};

// The sender leaves a code in VoltaPrepTextoCpp and the return button picks the destination from
// it. The command page uses 1; generic editor n uses n + 2 and sits at tab index n - 1, so
// GENERICO 2 gives code 4 and index 1.
TEST_F(PaginaCpp, EachSenderSetsItsReturnCodeAndRetornaGoesBackToIt) {
    const struct {
        const char* caso;
        std::function<void(TFrMontaSql&)> envia;
        int codigo;
        std::function<bool(TFrMontaSql&)> voltou;
    } casos[] = {
        {"command page",
         [](TFrMontaSql& j) {
             j.Memo4->setPlainText("SELECT 1\nFROM RDB$DATABASE");
             j.BitBtn20->click();
         },
         1, [](TFrMontaSql& j) { return j.PageControl4->ActivePage() == j.TabSheet17; }},
        {"GENERICO 1",
         [](TFrMontaSql& j) {
             j.Generico(1).texto->setPlainText("SELECT 1\nFROM RDB$DATABASE");
             j.Generico(1).exportaCpp->click();
         },
         3,
         [](TFrMontaSql& j) {
             return j.PageControl4->ActivePage() == j.TabSheetGen && j.PageControlGen->ActivePageIndex() == 0;
         }},
        {"GENERICO 2",
         [](TFrMontaSql& j) {
             j.Generico(2).texto->setPlainText("SELECT 1\nFROM RDB$DATABASE");
             j.Generico(2).exportaCpp->click();
         },
         4,
         [](TFrMontaSql& j) {
             return j.PageControl4->ActivePage() == j.TabSheetGen && j.PageControlGen->ActivePageIndex() == 1;
         }},
        {"GENERICO 3",
         [](TFrMontaSql& j) {
             j.Generico(3).texto->setPlainText("SELECT 1\nFROM RDB$DATABASE");
             j.Generico(3).exportaCpp->click();
         },
         5,
         [](TFrMontaSql& j) {
             return j.PageControl4->ActivePage() == j.TabSheetGen && j.PageControlGen->ActivePageIndex() == 2;
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Starts each case on another tab, so that reaching TabSheet31, and later the sender's own
        // tab, can only come from the clicks.
        w->PageControl4->setActivePage(w->TabSheet14);
        // All the cases send the same SQL; without clearing, the text of the previous case would
        // satisfy the check even if nothing were sent.
        w->Memo14->clear();
        c.envia(*w);
        EXPECT_EQ(w->PageControl4->ActivePage(), w->TabSheet31);
        EXPECT_EQ(w->PageControlTab31->ActivePage(), w->TabSheet31_1);
        EXPECT_EQ(w->Memo14->toPlainText(), "SELECT 1\nFROM RDB$DATABASE");
        EXPECT_EQ(w->VoltaPrepTextoCpp, c.codigo);
        w->BitBtn72->click();
        EXPECT_TRUE(c.voltou(*w));
    }
    // The messages are not cleared between cases, so this one check covers the whole loop.
    EXPECT_TRUE(dialogos.messages().isEmpty()) << dialogos.messages().join('|').toStdString();
}

TEST_F(PaginaCpp, RetornaBeforeAnySenderRaisesTheTextEndingInTheCode) {
    // The case depends on a new form starting at 0, a code that no sender in the test above sets.
    ASSERT_EQ(w->VoltaPrepTextoCpp, 0);
    w->PageControl4->setActivePage(w->TabSheet31);
    w->BitBtn72->click();
    EXPECT_EQ(dialogos.messages(),
              QStringList{"erro rotina TFrMontaSql::BitBtn72Click(TObject *Sender): variável VoltaPrepTextoCpp com "
                          "conteúdo não previsto: (0)"});
    // An unknown code reports the error and leaves the user on the same page.
    EXPECT_EQ(w->PageControl4->ActivePage(), w->TabSheet31);
}

TEST_F(PaginaCpp, PreparaTextoWritesTheGeneratedTextOrLeavesItWhenTheClassIsMissing) {
    EXPECT_EQ(w->Edit16->text(), "FrMensEstoque");
    EXPECT_EQ(w->Edit20->text(), "C100_CADPRODUTOS");
    w->Memo14->setPlainText(kFonte.join('\n'));
    w->Memo15->setPlainText("anterior");
    // Only the record class is missing, one of the two names that stop the generator, so Memo15
    // must keep its earlier text.
    w->Edit19->clear();
    w->Button83->click();
    EXPECT_EQ(dialogos.messages(), QStringList{"Variável [NomeCad] vazio"});
    EXPECT_EQ(w->Memo15->toPlainText(), "anterior");
    // The page moves to the result tab even when the generation stopped.
    EXPECT_EQ(w->PageControlTab31->ActivePage(), w->TabSheet31_2);

    w->BitBtn71->click();
    EXPECT_EQ(w->PageControlTab31->ActivePage(), w->TabSheet31_1);
    w->Edit19->setText("CadProd");
    dialogos.clear();
    w->Button83->click();
    EXPECT_TRUE(dialogos.messages().isEmpty());
    // The model file is the one used for the bare generator, so the initial texts of Edit17 and
    // Edit18, not checked one by one, must also agree with the names set in Gera.
    EXPECT_EQ(Visiveis(w->Memo15->toPlainText().split('\n')), Visiveis(modelo::LinhasDoArquivo("cpp/prepara_texto.txt")));
    EXPECT_EQ(w->Memo14->toPlainText(), kFonte.join('\n')) << "the source stays";
}

// A command file read into the command page or a generic editor and shown
// there in part (a line wider than a box edits) goes to this page whole and
// is prepared whole, each box keeping the lines it shows in part; the same
// box edited since is refused, nothing sent.
TEST_F(PaginaCpp, AFileShownInPartIsPreparedWholeAndRefusedOnlyOnceEdited) {
    const QString arquivo = pasta.file(QStringLiteral("largo.sql"));
    // The second line is 21 characters over the constant: 10 extra x, the two quotes and the 9
    // characters of " AS LONGO".
    const QStringList fonte = {"SELECT CODIGO, NOME,", "'" + QString(ui::kLarguraSemQuebraNaCaixa + 10, 'x') + "' AS LONGO",
                               "FROM CADPROD", "order by nome"};
    {
        // The inner block destroys the QFile, which flushes and closes it before the page reads
        // the same path.
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file has CRLF endings and one after the last line, yet the box must later give back
        // exactly the four lines of fonte, with no carriage return and no empty fifth line.
        f.write(fonte.join("\r\n").toLatin1() + "\r\n");
    }
    QStringList esperado;
    {
        // The expected text comes from calling the generator directly with the whole source and
        // the form's current names, so the page is compared with the generator and not with a
        // fixed file.
        QStringList origem = fonte;
        TParamsPrepTextoCpp p;
        p.TextoOrigem = &origem;
        p.TextoCpp = &esperado;
        p.NomeFrMens = w->Edit16->text();
        p.NomeModArquivos = w->Edit17->text();
        p.NomeFuncao = w->Edit18->text();
        p.NomeCad = w->Edit19->text();
        p.NomeTabela = w->Edit20->text();
        p.PreparaTexto();
    }
    // A generator that stopped early would leave esperado empty, and the later comparison would
    // prove nothing.
    ASSERT_GT(esperado.size(), fonte.size());
    const struct {
        const char* caso;
        std::function<QPlainTextEdit*(TFrMontaSql&)> caixa;
        std::function<void(TFrMontaSql&)> le, envia;
    } casos[] = {
        {"command page", [](TFrMontaSql& j) { return j.Memo4; }, [](TFrMontaSql& j) { j.BitBtn7->click(); },
         [](TFrMontaSql& j) { j.BitBtn20->click(); }},
        {"GENERICO 2", [](TFrMontaSql& j) { return j.Generico(2).texto; },
         [](TFrMontaSql& j) { j.Generico(2).ler->click(); }, [](TFrMontaSql& j) { j.Generico(2).exportaCpp->click(); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        w->Memo14->clear();
        w->Memo15->clear();
        dialogos.clear();
        // The answer must be queued before the read button is clicked, since that click asks for
        // the file name.
        dialogos.answerOpenFile(arquivo);
        c.le(*w);
        ASSERT_FALSE(ui::TextoInteiro(c.caixa(*w))) << "the box must show the file in part";
        c.envia(*w);
        EXPECT_EQ(w->PageControlTab31->ActivePage(), w->TabSheet31_1);
        EXPECT_FALSE(ui::TextoInteiro(w->Memo14));
        // The full lines are asked of the box through LinhasDaCaixa because its visible text is
        // only a part. The result is optional, and an empty one compares unequal to the expected
        // list.
        EXPECT_EQ(ui::LinhasDaCaixa(w->Memo14), std::optional<QStringList>(fonte));
        w->Button83->click();
        EXPECT_EQ(ui::LinhasDaCaixa(w->Memo15), std::optional<QStringList>(esperado));
        EXPECT_TRUE(dialogos.messages().isEmpty()) << dialogos.messages().join('|').toStdString();

        // Edited since: refused, the page left as it was.
        w->Memo14->clear();
        // A read-only QPlainTextEdit blocks the user's typing but not calls from code, so this
        // changes the partly shown text.
        c.caixa(*w)->appendPlainText(QStringLiteral("WHERE 1 = 1"));
        c.envia(*w);
        EXPECT_EQ(dialogos.messages(),
                  QStringList{QString::fromUtf8("a caixa mostra só uma parte do texto lido, somente para leitura: nada foi feito")});
        EXPECT_TRUE(w->Memo14->toPlainText().isEmpty());
        c.caixa(*w)->clear();
    }
}

}  // namespace
