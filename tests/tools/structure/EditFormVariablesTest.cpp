// The twenty-one names of the workbench's record-editing page kept as
// variables, offscreen with scripted dialogs, with every window of the
// program made and its tool database made by the test: the variable text,
// the variable file, the groups of the tool database and their panels.

#include "JanelasAbertas.h"
#include "SaidasComDigitacao.h"

#include "common/Rotinasgerais.h"
#include "common/TFrMensBrevanton2.h"
#include "fb/Query.h"
#include "text/Cp1252.h"
#include "tools/structure/metadata/Tdmdb.h"
#include "tools/structure/shell/JanelasPranchelo.h"
#include "tools/structure/shell/TFrInicial.h"
#include "tools/structure/shell/TFrLembretes.h"
#include "tools/structure/tooldb/TdmdbPranchelo.h"
#include "tools/structure/workbench/TFrInterbase.h"
#include "tools/structure/workbench/TFrSelInterbase.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace pranchelo;

namespace {

// The labels of the variables, in list order, as the tool database keeps them.
const QStringList kRotulos = {
    "Var. Tipo Operação", "Nome da Tabela", "Nome do GroupBox", "Nome do Label", "Nome do Edit Inicial",
    "Nome do DBGrid", "Nome da Função que Reabre a Consulta", "Restringir exclusão de registro desta tabela",
    "Nome da Tabela Dependente", "Campo da Tabela Dependente", "Nome da função PODE EXCLUIR",
    "Nome da fuçãoTem Registro Subordinado", "Nome do Form", "Nome do DataModule", "Nome Edit Focus",
    "Função Exibe Mensagem", "Nome Botão OK", "Nome Botão CANCELA", "TABELA SUBORDINADA - Nome do Edit",
    "TABELA SUBORDINADA - Nome do DBGrid Origem do Edit", "é tabela subordinada"};

// A set of values, one per variable, text ones with blanks at their ends.
const QStringList kValores = {
    " OpProduto ", "CLIENTES", "GbEdita", "LbOperacao", "10", "DbgClientes", "AbreClientes", "false", "ITENS",
    "CODPROD", "PodeSair", "TemFilho", "FrClientes", "dmdados", "Edit11", "Mensagem", "BtOk", "BtCancela",
    "Edit12", "DbgMestre", "true"};

// The bench for the tests below. It borrows the workbench window made by its base, and its helpers
// reach the variables by number, 1 to 21, where the lists of values count from 0: variable 8, the
// restriction box, is entry 7.
struct Bancada : pranchelotest::JanelasAbertas {
    Bancada() {
        w = Janela(FrInterbase);
        // The program's message window is made by the windows above: its
        // reports are recorded instead.
        TFrMensBrevanton2::DefineRelator(
            [this](const QString& m, const QStringList& l, const QString&) { relatos.push_back({m, l}); });
    }
    // This body runs before the base's destructor, so both grids let go of their queries while the
    // windows and the tool database still exist.
    ~Bancada() {
        for (ui::DBGrid* g : {w->DBGrid25, w->DBGrid26}) dmdbPranchelo->LiberaGrade(g);
    }
    // Every variable from the list of values.
    void Define(const QStringList& valores) {
        // The list must hold at least 21 entries, as it is indexed without a check.
        for (int k = 1; k <= TFrInterbase::NumeroVariaveis; ++k) w->DefineVariavel(k, valores[k - 1]);
    }
    QStringList Valores() const {
        QStringList v;
        for (int k = 1; k <= TFrInterbase::NumeroVariaveis; ++k) v << w->ValorVariavel(k);
        return v;
    }
    // Rows of the tool database read by a connection of the test's own,
    // their columns joined by '|', NULL as "<null>".
    QStringList Linhas(const QString& sql) {
        // A separate connection sees what was committed, so an uncommitted save counts as not
        // written.
        auto db = pranchelotest::Conecta(CaminhoFerramenta());
        fb::Query q(*db);
        q.setSql(sql);
        q.Open();
        QStringList v;
        for (; !q.Eof(); q.Next()) {
            QStringList c;
            // The mark keeps NULL apart from an empty text, which AsString alone would not show.
            for (int i = 0; i < q.FieldCount(); ++i) c << (q.Fields(i).IsNull() ? QString("<null>") : q.Fields(i).AsString());
            v << c.join('|');
        }
        return v;
    }
    // A group of n items written by the test, values "v1", "v2", ...
    void GrupoDoTeste(int codigo, int n) {
        // Item codes are the group's code times 100 plus the position: the third item of group 9
        // is 903. So n has to stay below 101, or items of one group would take codes of the next.
        dmdbPranchelo->EnviaComando(QString("INSERT INTO A_01VARIAVEIS_GR VALUES (%1, 'DO TESTE')").arg(codigo));
        for (int k = 1; k <= n; ++k)
            dmdbPranchelo->EnviaComando(QString("INSERT INTO A_02VARIAVEIS_ITENS VALUES (%1, %2, 'r', 'VAR', 'v%3')")
                                            .arg(codigo * 100 + k)
                                            .arg(codigo)
                                            .arg(k));
    }
    // The groups' page, then the items of the group of that code.
    void AbreItens(int codigo) {
        w->Button42->click();
        // A failed ASSERT leaves this helper and not the test that called it; the test goes on
        // with the items page unopened.
        ASSERT_TRUE(w->DBGrid25->DataSet()->Locate("CODIGO", codigo)) << codigo;
        w->DBGrid25DblClick();
    }
    int SubPagina() const { return w->PageControlTab3_8->ActivePageIndex(); }

    TFrInterbase* w = nullptr;
};

// The last line gets its end as well, so the result is a whole file by the reader's rule; an empty
// list gives no bytes.
QByteArray Crlf(const QStringList& linhas) {
    QByteArray b;
    for (const QString& l : linhas) b += text::Cp1252::encode(l) + "\r\n";
    return b;
}

// --------------------------------------------------------- the variable text

TEST(EditFormVariables, SalvarThenCarregarGivesEveryVariableItsValueBack) {
    Bancada b;
    b.Define(kValores);
    b.w->Button33->click();
    EXPECT_EQ(b.SubPagina(), 1);
    EXPECT_EQ(b.w->Memo45->toPlainText().split('\n'), kValores);
    b.w->Button39->click();
    // Cleared boxes read "false" and not an empty text, hence the two odd entries, variables 8 and
    // 21.
    EXPECT_EQ(b.Valores(), (QStringList{"", "", "", "", "", "", "", "false", "", "", "", "", "", "", "", "", "", "", "",
                                        "", "false"}));
    auto* paginas = b.w->findChild<ui::PageControl*>("PageControlTab3");
    ASSERT_NE(paginas, nullptr);
    // Moves away to the last page so that the checks below can tell that loading brings the
    // variables' page back by itself.
    paginas->setActivePageIndex(paginas->PageCount() - 1);
    b.w->Button36->click();
    EXPECT_EQ(b.Valores(), kValores);
    EXPECT_EQ(b.SubPagina(), 0);
    EXPECT_EQ(b.w->PageControl1->ActivePage(), b.w->TabTextosCpp);
    EXPECT_EQ(paginas->ActivePage()->objectName(), "TabSheet3_8");
    // "Retornar" leaves the variables alone.
    b.w->Button33->click();
    // The text is changed before returning; if "Retornar" loaded it, the first variable would
    // become "outro".
    b.w->Memo45->setPlainText("outro");
    b.w->Button37->click();
    EXPECT_EQ(b.SubPagina(), 0);
    EXPECT_EQ(b.Valores(), kValores);
}

TEST(EditFormVariables, ABoxIsTickedByAnyCasingOfTrueWithBlanksAround) {
    // Blanks and tabs around the word are ignored and so is its casing, but another word or "1"
    // does not tick the box.
    const struct {
        const char* linha8;
        bool marcada;
    } casos[] = {{" TRUE ", true}, {"true", true}, {"True\t", true}, {"verdadeiro", false}, {"", false}, {"1", false}};
    // A bench per case, so a box ticked by one case cannot pass for the result of the next.
    for (const auto& c : casos) {
        Bancada b;
        QStringList linhas = kValores;
        linhas[7] = c.linha8;
        b.w->Memo45->setPlainText(linhas.join('\n'));
        b.w->Button36->click();
        EXPECT_EQ(b.w->CheckBox6->isChecked(), c.marcada) << c.linha8;
    }
    // A short text clears what it lacks.
    Bancada b;
    // Two lines for twenty-one variables: the third one reads as empty and the box is left
    // unticked, without an error.
    b.w->Memo45->setPlainText("Op\nTAB");
    b.w->Button36->click();
    EXPECT_EQ(b.Valores().mid(0, 3), (QStringList{"Op", "TAB", ""}));
    EXPECT_FALSE(b.w->CheckBox2->isChecked());
}

// --------------------------------------------------------- the variable file

TEST(EditFormVariableFile, GravarThenRecuperaGivesTheValuesBackAndTheFileIsWholeAnsiText) {
    Bancada b;
    const QString arquivo = b.programa.file("ExportaTxt/vars.txt");
    QStringList valores = kValores;
    // Blanks at both ends must survive the trip, and the accented letters take one byte each in
    // the file, checked below as e7 and e3.
    valores[0] = "  Operação  ";
    b.Define(valores);
    b.w->Button33->click();
    // Typed without its extension: ".txt" is added.
    b.dialogos.answerSaveFile(b.programa.file("ExportaTxt/vars"));
    b.w->Button35->click();
    // Compared as bytes, so a missing last line end or another encoding would show.
    EXPECT_EQ(pranchelotest::Le(arquivo), Crlf(valores));
    EXPECT_TRUE(pranchelotest::Le(arquivo).startsWith("  Opera\xe7\xe3o  \r\n"));
    // With no table the name is the folder's and ".txt".
    const auto& gravar = b.dialogos.shown().last();
    EXPECT_EQ(gravar.defaultName, Rotinasgerais::PastaExportaTxt() + QDir::separator() + "EDITA_DADOS_.txt");
    EXPECT_EQ(gravar.folder, Rotinasgerais::PastaExportaTxt());

    // Cleared first, so the values compared afterwards can have come from the file alone.
    b.w->Button39->click();
    b.dialogos.answerOpenFile(arquivo);
    b.w->Button38->click();
    EXPECT_EQ(b.Valores(), valores);
    // Its lines ended by CR alone, the same values.
    QByteArray soCr = pranchelotest::Le(arquivo);
    // Turns the saved bytes into a file whose lines end in CR alone, without touching the values.
    soCr.replace("\r\n", "\r");
    const QString arquivoCr = b.programa.file("ExportaTxt/vars_cr.txt");
    pranchelotest::Grava(arquivoCr, soCr);
    b.w->Button39->click();
    b.dialogos.answerOpenFile(arquivoCr);
    b.w->Button38->click();
    EXPECT_EQ(b.Valores(), valores);
    // The file is free again: saving over it works.
    b.w->Edit27->setText("OUTRA");
    b.w->Button33->click();
    b.dialogos.answerSaveFile(arquivo);
    b.w->Button35->click();
    EXPECT_TRUE(pranchelotest::Le(arquivo).contains("\r\nOUTRA\r\n"));
    // A cancelled dialog reads nothing.
    b.dialogos.answerOpenFile(QString());
    // An empty answer stands for a cancelled dialog.
    b.w->Button38->click();
    EXPECT_EQ(b.w->Edit27->text(), "OUTRA");
}

TEST(EditFormVariableFile, TheFileProposedIsTheCurrentTables) {
    Bancada b;
    testsupport::TempFolder pasta;
    const QString estudo = pasta.file("ESTUDO.GDB");
    pranchelotest::CriaBanco(estudo);
    {
        // The inner block closes this connection before the selection window opens the same file.
        auto db = pranchelotest::Conecta(estudo);
        db->ExecuteImmediate("CREATE TABLE CLIENTES (CODIGO INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40))");
        db->DefaultTransaction().Commit();
    }
    // Stands in for the modal loop: Execute calls it, and it fills in the window and presses open
    // as a user would. It must be set before Execute, which would otherwise wait for someone.
    FrSelInterbase->MostraModal = [&] {
        FrSelInterbase->Edit3->setText(estudo);
        FrSelInterbase->ComboBox2->setEditText(QString());
        FrSelInterbase->BbAbreClick();
        return FrSelInterbase->result();
    };
    ASSERT_TRUE(FrSelInterbase->Execute());
    QString proposto, recuperar;
    // The table is chosen and the dialogs are tried while the window is being run, because the
    // name proposed depends on the current table.
    b.w->MostraModal = [&] {
        b.w->ListBox1->setCurrentItem(b.w->ListBox1->findItems("CLIENTES", Qt::MatchExactly).value(0));
        b.w->ListBox1DblClick();
        // Cancelled on purpose: the proposed name is recorded all the same and no file is written.
        b.dialogos.answerSaveFile(QString());
        b.w->Button35->click();
        proposto = b.dialogos.shown().last().defaultName;
        // "Recupera 2" proposes the same file.
        b.dialogos.answerOpenFile(QString());
        b.w->Button38->click();
        recuperar = b.dialogos.shown().last().defaultName;
        return int(QDialog::Accepted);
    };
    // Runs the steps above; the two names they captured are compared once the window has returned.
    b.w->Execute(QString());
    EXPECT_EQ(proposto, Rotinasgerais::PastaExportaTxt() + QDir::separator() + "EDITA_DADOS_CLIENTES.txt");
    EXPECT_EQ(recuperar, proposto);
}

TEST(EditFormVariableFile, TheFileGivesAtMostTwentyOneLinesAndClearsWhatItLacks) {
    QStringList vinteCinco = kValores;
    vinteCinco << "a mais 1" << "a mais 2" << "a mais 3" << "a mais 4";
    QStringList cinco = kValores.mid(0, 5);
    QStringList vazias = cinco;
    // From the sixth line on nothing is given, so the two boxes, entries 7 and 20, read "false"
    // and the texts are empty.
    for (int i = 5; i < 21; ++i) vazias << (i == 7 || i == 20 ? "false" : "");
    QStringList comTrue = kValores;
    // The box keeps a state and not the text, so " TRUE " comes back as "true".
    comTrue[7] = " TRUE ";
    QStringList esperadoTrue = kValores;
    esperadoTrue[7] = "true";
    const struct {
        const char* caso;
        QStringList linhas;
        QStringList esperado;
    } casos[] = {
        {"25 lines", vinteCinco, kValores},
        {"5 lines", cinco, vazias},
        {"line 8 TRUE in capitals", comTrue, esperadoTrue},
    };
    for (const auto& c : casos) {
        Bancada b;
        const QString arquivo = b.programa.file("vars.txt");
        pranchelotest::Grava(arquivo, Crlf(c.linhas));
        b.dialogos.answerOpenFile(arquivo);
        b.w->Button38->click();
        EXPECT_EQ(b.Valores(), c.esperado) << c.caso;
        // Neither surplus lines nor missing ones are worth a message as long as the lines are
        // whole.
        EXPECT_TRUE(b.dialogos.messages().isEmpty()) << c.caso;
    }
}

// A last line without its end (LF or CR LF ends before it) gives its
// variable and is named; one past the variables is not; a NUL in a line, or
// a line past 999 characters, refuses the file and no variable changes.
TEST(EditFormVariableFile, ACutLastLineIsNamedWhenItGivesAVariableLfCrEndsReadAsCrLfAndANulOrALongLineChangesNone) {
    // Puts the line end between the lines and not after the last: 21 lines get 20 ends, which is
    // the cut file the reader has to notice.
    const auto semFim = [](const QStringList& linhas, const char* fim) {
        QByteArray b;
        for (int i = 0; i < linhas.size(); ++i) b += text::Cp1252::encode(linhas[i]) + (i + 1 < linhas.size() ? fim : "");
        return b;
    };
    QStringList vinteCinco = kValores;
    vinteCinco << "a mais 1" << "a mais 2" << "a mais 3" << "a mais 4";
    QByteArray comNul = Crlf(kValores);
    // The length is given because a plain C string would stop at the NUL: 3 letters, the NUL and 5
    // more make 9 bytes. The NUL is the fourth, the position the message names, counted from 1.
    comNul.replace("CLIENTES", QByteArray("CLI\0ENTES", 9));
    const QString cortada = QString::fromUtf8("linha 21: última linha sem fim de linha: o arquivo pode estar cortado");
    QStringList longa = kValores, cheia = kValores;
    longa[3] = QString(1000, QLatin1Char('x'));
    cheia[3] = QString(999, QLatin1Char('y'));
    QStringList nenhuma;
    // An empty file is not refused: it clears the variables. This list has 21 entries and so
    // cannot be mistaken for the empty list that means "unchanged".
    for (int i = 0; i < 21; ++i) nenhuma << (i == 7 || i == 20 ? "false" : "");
    // A value in UTF-8, and the file so read said.
    QStringList acentuada = kValores;
    acentuada[1] = QString::fromUtf8("JOSÉ DA CONCEIÇÃO");
    QByteArray emUtf8;
    for (const QString& l : acentuada) emUtf8 += l.toUtf8() + "\r\n";
    const QString utf8 =
        QString::fromUtf8("linha %1: o arquivo está codificado em UTF-8, não em Windows-1252: linhas em UTF-8 lidas como UTF-8");
    const struct {
        const char* caso;
        QByteArray bytes;
        QStringList esperado;  // empty: the values as they were
        QString mensagem;      // %1: the file
    } casos[] = {
        {"LF ends, the last cut", semFim(kValores, "\n"), kValores, cortada},
        {"CR LF ends, the last cut", semFim(kValores, "\r\n"), kValores, cortada},
        {"the cut line past the variables", semFim(vinteCinco, "\r\n"), kValores, {}},
        {"LF CR ends", semFim(kValores, "\n\r") + "\n\r", kValores, {}},
        {"LF CR ends, the last cut", semFim(kValores, "\n\r"), kValores, cortada},
        {"a NUL in a value", comNul, {},
         QString::fromUtf8("arquivo %1 recusado, nenhuma variável foi lida: linha 2: byte NUL na posição 4")},
        {"a line of 1000 characters", Crlf(longa), {},
         QString::fromUtf8("arquivo %1 recusado, nenhuma variável foi lida: linha 4 com 1000 caracteres, cabem 999")},
        {"a line of 999 characters is one variable", Crlf(cheia), cheia, {}},
        {"an empty file", QByteArray(), nenhuma, {}},
        {"UTF-8", emUtf8, acentuada, utf8.arg(2)},
        {"UTF-8 with its mark, the last cut", "\xEF\xBB\xBF" + emUtf8.chopped(2), acentuada, cortada + "\n" + utf8.arg(1)},
        {"the code page", Crlf(acentuada), acentuada, {}},
    };
    // In the marked UTF-8 case two things are to be said, and they come in one message: the cut
    // line, then the encoding.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Bancada b;
        // A value that none of the files holds, so a refused file that cleared or replaced the
        // variables would be noticed.
        b.w->Edit27->setText("ANTES");
        const QStringList antes = b.Valores();
        const QString arquivo = b.programa.file("vars.txt");
        pranchelotest::Grava(arquivo, c.bytes);
        b.dialogos.answerOpenFile(arquivo);
        b.w->Button38->click();
        // An empty expected list means refused, and the values are then compared with those taken
        // before the load.
        EXPECT_EQ(b.Valores(), c.esperado.isEmpty() ? antes : c.esperado);
        // Where no message is expected both sides are empty texts. The path is filled in just for
        // the refusals, as it is known only once the bench exists.
        EXPECT_EQ(b.dialogos.messages().join("|").toStdString(),
                  (c.mensagem.contains("%1") ? c.mensagem.arg(arquivo) : c.mensagem).toStdString());
    }
}

TEST(EditFormVariableFile, ALoadThatTicksTheRestrictionWithTheGenericBoxOnIsRefusedAndGoesOn) {
    QStringList linhas = kValores;
    // Entry 7 is the restriction box, the one that may not be ticked while the generic box is.
    linhas[7] = "true";
    // Recovered on the page of the variables: the focus goes to the box
    // that stays ticked.
    {
        Bancada b;
        // The state before the load: the generic box ticked and the restriction not, so that the
        // file's "true" breaks the rule.
        b.w->CheckBox6->setChecked(false);
        b.w->CheckBox7->setChecked(true);
        const QString arquivo = b.programa.file("vars.txt");
        pranchelotest::Grava(arquivo, Crlf(linhas));
        b.dialogos.answerOpenFile(arquivo);
        b.w->Button38->click();
        EXPECT_FALSE(b.w->CheckBox6->isChecked());
        EXPECT_TRUE(b.w->CheckBox7->isChecked());
        EXPECT_EQ(b.dialogos.messages(), QStringList{"antes, desative a opção \"Restrição Exclusão Genérica\""});
        // Variables 9 to 21 come after the refused one, so their values show that the load went on
        // to the end.
        EXPECT_EQ(b.Valores().mid(8), kValores.mid(8));
        EXPECT_EQ(b.w->focusWidget(), b.w->CheckBox7);
    }
    // Loaded from the variable text, whose page is showing: the rule gives
    // the hidden box no focus.
    {
        Bancada b;
        b.w->CheckBox6->setChecked(false);
        b.w->CheckBox7->setChecked(true);
        b.w->Button33->click();
        b.w->Memo45->setPlainText(linhas.join('\n'));
        // The focus starts in the text, on the page that is showing, so a wrong move to the hidden
        // box can be seen.
        b.w->Memo45->setFocus();
        b.w->Button36->click();
        EXPECT_FALSE(b.w->CheckBox6->isChecked());
        EXPECT_EQ(b.Valores().mid(8), kValores.mid(8));
        // The box stays unticked as in the block above; what differs is the focus.
        EXPECT_NE(b.w->focusWidget(), b.w->CheckBox7);
        EXPECT_EQ(b.dialogos.messages(), QStringList{"antes, desative a opção \"Restrição Exclusão Genérica\""});
    }
}

TEST(EditFormVariableFile, AFileThatCannotBeOpenedIsSaidAndClearsNothing) {
    Bancada b;
    // Filled beforehand: a load that cleared first and opened the file afterwards would lose
    // these.
    b.Define(kValores);
    const QString arquivo = b.programa.file("nao_existe.txt");
    b.dialogos.answerOpenFile(arquivo);
    b.w->Button38->click();
    EXPECT_EQ(b.dialogos.messages(), QStringList{"arquivo " + arquivo + " não pode ser aberto"});
    EXPECT_EQ(b.Valores(), kValores);
}

// --------------------------------------------------------- the tool database

TEST(EditFormVariableGroups, SavingWritesOneGroupOfTwentyOneItemsThatRecoverAsTheyWere) {
    Bancada b;
    QStringList valores = kValores;
    // Variable 7. Three blanks go in, NULL is stored and an empty text comes back, so the expected
    // lists differ from this one at that entry.
    valores[6] = "   ";  // blank: kept as NULL
    b.Define(valores);

    // No to the question: nothing proposed.
    b.dialogos.answerNo();
    // Answered No, the button changes nothing: still the variables' page, and no description
    // filled in.
    b.w->Button44->click();
    EXPECT_EQ(b.SubPagina(), 0);
    EXPECT_TRUE(b.w->Edit47->text().isEmpty());

    b.dialogos.answerYes();
    // Taken before the click so that the description can be compared up to the time of day, which
    // the test cannot foresee and does not check.
    const QString hoje = Rotinasgerais::DataAtualTexto();
    b.w->Button44->click();
    EXPECT_EQ(b.dialogos.questions().last(), "salva os dados para posterior reuso?");
    EXPECT_EQ(b.SubPagina(), 2);
    const QString descricao = b.w->Edit47->text();
    EXPECT_TRUE(descricao.startsWith("Edita Dados Tabela CLIENTES " + hoje + " às ")) << descricao;
    // Without a name the save must stop at the message and leave the tables as they were, which
    // the query below confirms.
    b.w->Edit47->clear();
    b.w->Button41->click();
    EXPECT_EQ(b.dialogos.messages().last(), "digite um nome para indicar o grupo de variáveis");
    EXPECT_TRUE(b.Linhas("SELECT CODIGO FROM A_01VARIAVEIS_GR").isEmpty());

    b.w->Edit47->setText(descricao);
    b.w->Button41->click();
    EXPECT_EQ(b.dialogos.messages().last(), "variáveis salvas");
    EXPECT_EQ(b.SubPagina(), 0);
    // In an empty tool database the first group gets code 1.
    EXPECT_EQ(b.Linhas("SELECT CODIGO, DESCRICAO FROM A_01VARIAVEIS_GR"), QStringList{"1|" + descricao});
    QStringList itens;
    // Expected rows: code, group, label, VAR_ with the number padded to three digits, value. The
    // first is 1|1|Var. Tipo Operação|VAR_001| OpProduto with its blanks kept.
    for (int k = 1; k <= 21; ++k)
        itens << QString("%1|1|%2|VAR_%3|%4")
                     .arg(k)
                     .arg(kRotulos[k - 1])
                     .arg(k, 3, 10, QChar('0'))
                     .arg(k == 7 ? "<null>" : valores[k - 1]);
    EXPECT_EQ(b.Linhas("SELECT CODIGO, COD_GR, DESCRICAO, NOME_VAR, CONTEUDO_VAR FROM A_02VARIAVEIS_ITENS ORDER BY CODIGO"),
              itens);

    // Recovered into cleared variables.
    b.w->Button39->click();
    b.AbreItens(1);
    EXPECT_EQ(b.w->Label85->text(), "1");
    EXPECT_EQ(b.w->Label86->text(), descricao);
    b.dialogos.answerYes();
    b.w->Button47->click();
    QStringList esperado = valores;
    // The NULL stored for the blank variable reads back as an empty text, not as the three blanks.
    esperado[6] = "";
    EXPECT_EQ(b.Valores(), esperado);
    EXPECT_EQ(b.dialogos.messages().last(), "variáveis recuperadas");
    EXPECT_EQ(b.SubPagina(), 0);
    // After a recovery the items' grid holds no query any more.
    EXPECT_EQ(b.w->DBGrid26->DataSet(), nullptr);
    EXPECT_TRUE(b.erros.isEmpty());
}

TEST(EditFormVariableGroups, AValueTooLongForItsColumnLeavesNoGroupAndNoItem) {
    Bancada b;
    b.Define(kValores);
    // One character past what the column takes. The value belongs to the twentieth variable, as
    // the label in the report below shows, so a save that kept its earlier rows would leave a
    // group with items behind.
    b.w->Edit36->setText(QString(101, 'x'));
    b.w->Edit47->setText("longo");
    // Goes straight to the page of the description, without the question that normally leads
    // there.
    b.w->PageControlTab3_8->setActivePageIndex(2);
    EXPECT_ANY_THROW(b.w->Button41->click());
    EXPECT_TRUE(b.Linhas("SELECT CODIGO FROM A_01VARIAVEIS_GR").isEmpty());
    EXPECT_TRUE(b.Linhas("SELECT CODIGO FROM A_02VARIAVEIS_ITENS").isEmpty());
    // Still on the page of the description, so the user can correct the value and try again.
    EXPECT_EQ(b.SubPagina(), 2);
    // The message window showed the failing command.
    ASSERT_EQ(b.relatos.size(), 1u);
    EXPECT_TRUE(b.relatos[0].mensagem.startsWith("ERRO ROTINA Tdmdbapl::EnviaComandoDb: "));
    EXPECT_TRUE(b.relatos[0].linhas.contains("'TABELA SUBORDINADA - Nome do DBGrid Origem do Edit',"));
    // Then a value that fits is saved whole.
    b.w->Edit36->setText(QString(100, 'x'));
    b.w->Button41->click();
    EXPECT_EQ(b.Linhas("SELECT COUNT(*) FROM A_02VARIAVEIS_ITENS"), QStringList{"21"});
}

// A tick box recovered from a group is ticked only by the exact text
// "true"; "TRUE" or "True" leave it unticked.
TEST(EditFormVariableGroups, ARecoveredTickBoxIsTickedOnlyByTheExactTextTrue) {
    // Stricter than the variable text and the variable file, which take "TRUE" with blanks around
    // it; here even " true" leaves the box unticked.
    const struct {
        const char* guardado;
        bool marcado;
    } casos[] = {{"true", true}, {"TRUE", false}, {"True", false}, {" true", false}, {"false", false}};
    Bancada b;
    int codigo = 10;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.guardado);
        b.GrupoDoTeste(codigo, 21);
        // Item 8 of the group is the restriction box: for group 10 that is code 1008. The other
        // items keep their "v" values.
        dmdbPranchelo->EnviaComando(QString("UPDATE A_02VARIAVEIS_ITENS SET CONTEUDO_VAR = '%1' WHERE CODIGO = %2")
                                        .arg(c.guardado)
                                        .arg(codigo * 100 + 8));
        b.Define(kValores);
        // Set to the opposite of what is expected, so a recovery that left the box alone would
        // fail.
        b.w->DefineVariavel(8, c.marcado ? "false" : "true", true);
        b.AbreItens(codigo);
        b.dialogos.answerYes();
        b.w->Button47->click();
        EXPECT_EQ(b.Valores().at(7), c.marcado ? "true" : "false");
        // Shows that the group was really recovered, also in the cases that leave the box
        // unticked.
        EXPECT_EQ(b.Valores().at(0), "v1");
        ++codigo;
    }
}

TEST(EditFormVariableGroups, AGroupShortOfItemsIsNeitherRecoveredNorDuplicated) {
    Bancada b;
    // Twenty items where twenty-one are needed, so the lack shows at the very last variable.
    b.GrupoDoTeste(9, 20);
    b.Define(kValores);
    b.AbreItens(9);
    b.dialogos.answerYes();
    try {
        b.w->Button47->click();
        ADD_FAILURE() << "recovered";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  "erro rotina TFrInterbase::Button47Click: fim de arquivo atingido antes de pegar conteúdo da variável 21");
    }
    // The first twenty values were there to be read, yet none may reach the variables: it is the
    // whole group or nothing.
    EXPECT_EQ(b.Valores(), kValores);
    b.dialogos.answerYes();
    try {
        b.w->Button43->click();
        ADD_FAILURE() << "duplicated";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  "erro rotina TFrInterbase::Button43Click: fim de arquivo atingido antes de pegar conteúdo da variável 21");
    }
    // The failed copy must leave neither a new group nor part of its items.
    EXPECT_EQ(b.Linhas("SELECT CODIGO FROM A_01VARIAVEIS_GR"), QStringList{"9"});
    EXPECT_EQ(b.Linhas("SELECT COUNT(*) FROM A_02VARIAVEIS_ITENS"), QStringList{"20"});
}

TEST(EditFormVariableGroups, DuplicatingCopiesTheGroupAndItsFirstTwentyOneItems) {
    Bancada b;
    // One item more than there are variables; the copy is expected to stop at 21.
    b.GrupoDoTeste(9, 22);
    b.AbreItens(9);
    // Answered No, the question is asked and nothing is copied.
    b.dialogos.answerNo();
    b.w->Button43->click();
    EXPECT_EQ(b.dialogos.questions(),
              QStringList{"duplica as informações abaixo para NOVO GRUPO E ÍTENS de variáveis preservadas?"});
    EXPECT_EQ(b.Linhas("SELECT COUNT(*) FROM A_01VARIAVEIS_GR"), QStringList{"1"});

    // Opened again so that the second try starts from the items of group 9, whatever page the
    // first one left.
    b.AbreItens(9);
    b.dialogos.answerYes();
    const QString hoje = Rotinasgerais::DataAtualTexto();
    b.w->Button43->click();
    const QStringList grupos = b.Linhas("SELECT CODIGO, DESCRICAO FROM A_01VARIAVEIS_GR ORDER BY CODIGO");
    ASSERT_EQ(grupos.size(), 2);
    // The copy has code 1 and so comes before its original, 9, in this order.
    EXPECT_TRUE(grupos[0].startsWith("1|DO TESTE duplicado em " + hoje + " às ")) << grupos[0];
    EXPECT_EQ(grupos[1], "9|DO TESTE");
    QStringList copia;
    // The items' own codes are left out of the comparison; group, label, name and value must match
    // the original.
    for (int k = 1; k <= 21; ++k) copia << QString("1|r|VAR|v%1").arg(k);
    EXPECT_EQ(b.Linhas("SELECT COD_GR, DESCRICAO, NOME_VAR, CONTEUDO_VAR FROM A_02VARIAVEIS_ITENS WHERE COD_GR = 1 "
                       "ORDER BY CODIGO"),
              copia);
    // The groups' page lists the copy.
    EXPECT_EQ(b.SubPagina(), 3);
    EXPECT_EQ(b.w->PageControlTab_3_8_4->ActivePageIndex(), 0);
    EXPECT_TRUE(b.w->DBGrid25->DataSet()->Locate("CODIGO", 1));
}

// A variable item opened by "Altera" and typed into, then the window closed:
// asked whether to save first ("Sim" runs its OK, whose confirmation
// answered Yes writes the row), then whether to leave without it; each
// answer does what it says.
TEST(EditFormVariableGroups, AnAlterationTypedIsAskedForAtTheWindowsCloseAndEachAnswerDoesWhatItSays) {
    enum class Resposta { Salva, SalvaNaoConfirmada, Descarta, Fica };
    struct Caso {
        const char* nome;
        Resposta resposta;
        bool fecha;
        const char* gravado;
    };
    const Caso casos[] = {
        {"Sim, confirmed", Resposta::Salva, true, "novo"},
        {"Sim, its confirmation answered No", Resposta::SalvaNaoConfirmada, false, "v3"},
        {"Não then Sim", Resposta::Descarta, true, "v3"},
        {"Não then Não", Resposta::Fica, false, "v3"},
    };
    Bancada b;
    b.GrupoDoTeste(8, 21);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The bench is shared by the four cases, and the first one saves "novo": the row is put
        // back before each.
        dmdbPranchelo->EnviaComando("UPDATE A_02VARIAVEIS_ITENS SET CONTEUDO_VAR = 'v3' WHERE CODIGO = 803");
        b.w->show();
        b.AbreItens(8);
        ASSERT_TRUE(b.w->DBGrid26->DataSet()->Locate("CODIGO", 803));
        b.w->Button45->click();
        ASSERT_FALSE(b.w->GroupBox15->isHidden());
        // Selected first so that the typing replaces "v3"; otherwise it would be added to it.
        b.w->Edit52->selectAll();
        QTest::keyClicks(b.w->Edit52, "novo");
        // Drops the questions and answers of the opening and of the case before, so the checks
        // below speak of this close alone.
        b.dialogos.clear();
        // Answers are used in the order given. After Yes the second one goes to the confirmation
        // of the save, after No to the question about leaving without it.
        switch (c.resposta) {
        case Resposta::Salva: b.dialogos.answerYes().answerYes(); break;
        case Resposta::SalvaNaoConfirmada: b.dialogos.answerYes().answerNo(); break;
        case Resposta::Descarta: b.dialogos.answerNo().answerYes(); break;
        case Resposta::Fica: b.dialogos.answerNo().answerNo(); break;
        }
        b.w->close();
        // An answer left over would mean that the second question was never asked.
        EXPECT_EQ(b.dialogos.pendingAnswers(), 0);
        ASSERT_FALSE(b.dialogos.questions().isEmpty());
        EXPECT_EQ(b.dialogos.questions().first(), "os dados digitados não foram salvos. Salva antes de retornar?");
        EXPECT_EQ(!b.w->isVisible(), c.fecha);
        // Where the window stays, the panel must still be open with the typing in it, also after a
        // confirmation answered No.
        if (!c.fecha) {
            EXPECT_FALSE(b.w->GroupBox15->isHidden());
            EXPECT_EQ(b.w->Edit52->text(), "novo");
        }
        EXPECT_EQ(b.Linhas("SELECT CONTEUDO_VAR FROM A_02VARIAVEIS_ITENS WHERE CODIGO = 803"),
                  QStringList{QString::fromUtf8(c.gravado)});
        // Left at last without it.
        b.dialogos.clear();
        // Closes the window in the cases that kept it open, so the next one can start from a fresh
        // alteration.
        b.dialogos.answerNo().answerYes();
        b.w->close();
        EXPECT_FALSE(b.w->isVisible());
    }
}

TEST(EditFormVariableGroups, ThePanelsAlterTheRowTheyShowAndViewReadOnly) {
    Bancada b;
    b.GrupoDoTeste(8, 21);
    b.GrupoDoTeste(9, 21);
    b.w->Button42->click();

    // The group's panel, the grid moved to another group before OK.
    ASSERT_TRUE(b.w->DBGrid25->DataSet()->Locate("CODIGO", 8));
    b.w->Button48->click();
    EXPECT_FALSE(b.w->GroupBox16->isHidden());
    EXPECT_EQ(b.w->Edit53->text(), "8");
    EXPECT_EQ(b.w->BitBtn11->text(), "ALTERA");
    // The apostrophe must reach the table as typed and not end the text inside the command.
    b.w->Edit54->setText("O'NOVO");
    // The panel was opened on group 8 and the grid now stands on 9: OK has to write the row shown
    // in the panel, which the query below checks on both rows.
    ASSERT_TRUE(b.w->DBGrid25->DataSet()->Locate("CODIGO", 9));
    b.dialogos.answerYes();
    b.w->BitBtn11->click();
    EXPECT_EQ(b.dialogos.questions().last(), "você está propondo uma ALTERA DADOS. Confirma esta operação?");
    EXPECT_EQ(b.Linhas("SELECT CODIGO, DESCRICAO FROM A_01VARIAVEIS_GR ORDER BY CODIGO"),
              (QStringList{"8|O'NOVO", "9|DO TESTE"}));
    EXPECT_TRUE(b.w->GroupBox16->isHidden());
    // Reopened on the row it was on.
    EXPECT_EQ(b.w->DBGrid25->DataSet()->FieldByName("CODIGO").AsString(), "9");

    // The item's panel.
    b.w->DBGrid25DblClick();
    // Reached by the double click on group 9, so its items are 901 to 921.
    ASSERT_TRUE(b.w->DBGrid26->DataSet()->Locate("CODIGO", 903));
    b.w->Button45->click();
    EXPECT_EQ(b.w->Edit48->text(), "903");
    EXPECT_EQ(b.w->Edit49->text(), "9");
    // The group an item belongs to is shown but cannot be altered.
    EXPECT_FALSE(b.w->Edit49->isEnabled());
    b.w->Edit50->setText("rótulo");
    b.w->Edit51->setText("VAR_003");
    // An emptied value is stored as NULL, as in a save of the variables.
    b.w->Edit52->setText("");
    // The same trap as with the groups: the panel shows 903 while the grid moves to 905, which
    // must keep its "v5".
    b.w->DBGrid26->DataSet()->Locate("CODIGO", 905);
    b.dialogos.answerYes();
    b.w->BitBtn9->click();
    EXPECT_EQ(b.Linhas("SELECT CODIGO, COD_GR, DESCRICAO, NOME_VAR, CONTEUDO_VAR FROM A_02VARIAVEIS_ITENS "
                       "WHERE CODIGO IN (903, 905) ORDER BY CODIGO"),
              (QStringList{"903|9|rótulo|VAR_003|<null>", "905|9|r|VAR|v5"}));
    EXPECT_TRUE(b.w->GroupBox15->isHidden());

    // View: the values read-only, no OK, nothing written by it.
    b.w->DBGrid26->DataSet()->Locate("CODIGO", 905);
    b.w->Button46->click();
    EXPECT_EQ(b.w->Edit52->text(), "v5");
    for (QLineEdit* e : {b.w->Edit50, b.w->Edit51, b.w->Edit52}) EXPECT_TRUE(e->isReadOnly());
    EXPECT_TRUE(b.w->BitBtn9->isHidden());
    EXPECT_EQ(b.w->BitBtn10->text(), "Volta");
    // A read-only box still takes text set by the program, and the hidden button's handler is
    // called directly: even so, viewing must write nothing.
    b.w->Edit52->setText("mudado");
    b.w->BitBtn9Click();
    EXPECT_EQ(b.Linhas("SELECT CONTEUDO_VAR FROM A_02VARIAVEIS_ITENS WHERE CODIGO = 905"), QStringList{"v5"});
    b.w->BitBtn10->click();
    EXPECT_TRUE(b.w->GroupBox15->isHidden());
    EXPECT_EQ(b.dialogos.pendingAnswers(), 0);

    // Back to the groups, then to the variables.
    b.w->BitBtn8->click();
    EXPECT_EQ(b.w->PageControlTab_3_8_4->ActivePageIndex(), 0);
    // Going back to the groups releases the items' query.
    EXPECT_EQ(b.w->DBGrid26->DataSet(), nullptr);
    b.w->BitBtn7->click();
    EXPECT_EQ(b.SubPagina(), 0);
    EXPECT_TRUE(b.erros.isEmpty());
}

// An alteration typed in the group's or the item's panel, left by every way
// out (the page's "&Retorna", Esc, the window's close box, the main
// window's close): "Sim" runs the panel's "ALTERA" (its confirmation
// answered Sim writes the row and goes on; Não keeps the panel and the
// typing), "Não" then Sim drops the typing and goes on, "Não" then Não
// stays with it. The row holds what was typed only when it was saved.
TEST(EditFormVariableGroups, EveryWayOutOfAnAlterationTypedAsksAndEachAnswerDoesWhatItSays) {
    using saidasdigitadas::Saida;
    Bancada b;
    ASSERT_TRUE(FrLembretes);
    // If the reminders window is run in the course of this test, it returns at once instead of
    // waiting for a user.
    FrLembretes->MostraModal = [] { return int(QDialog::Rejected); };
    b.GrupoDoTeste(9, 21);
    enum class Resposta { SalvaConfirmada, SalvaNaoConfirmada, Descarta, Fica };
    // What the loops need to treat the two panels alike: how to open it, the box typed into, its
    // way back, the inner page it belongs to and the query for the altered column.
    struct Painel {
        const char* nome;
        std::function<void()> abre;  // the page, its row, the alteration
        QGroupBox* painel;
        QLineEdit* caixa;
        QPushButton* retorna;
        int paginaInterna;  // of PageControlTab_3_8_4
        QString linha;      // the altered column of the row
    };
    // The opening steps refer to the bench and are run anew in every round. An ASSERT that fails
    // inside them ends the step, not the test.
    const Painel paineis[] = {
        {"group",
         [&] {
             b.w->Button42->click();
             ASSERT_TRUE(b.w->DBGrid25->DataSet()->Locate("CODIGO", 9));
             b.w->Button48->click();
         },
         b.w->GroupBox16, b.w->Edit54, b.w->BitBtn7, 0, "SELECT DESCRICAO FROM A_01VARIAVEIS_GR WHERE CODIGO = 9"},
        {"item",
         [&] {
             b.AbreItens(9);
             ASSERT_TRUE(b.w->DBGrid26->DataSet()->Locate("CODIGO", 903));
             b.w->Button45->click();
         },
         b.w->GroupBox15, b.w->Edit50, b.w->BitBtn8, 1,
         "SELECT DESCRICAO FROM A_02VARIAVEIS_ITENS WHERE CODIGO = 903"},
    };
    const QString confirma = "você está propondo uma ALTERA DADOS. Confirma esta operação?";
    int caso = 0;
    // Two panels, four ways out and four answers make 32 rounds on one bench, so each round has to
    // restore what the last one closed.
    for (const Painel& p : paineis)
        for (Saida s : {Saida::Retorna, Saida::Esc, Saida::FechaJanela, Saida::FechaPrincipal})
            for (Resposta r : {Resposta::SalvaConfirmada, Resposta::SalvaNaoConfirmada, Resposta::Descarta,
                               Resposta::Fica}) {
                SCOPED_TRACE(std::string(p.nome) + ", " + saidasdigitadas::NomeSaida(s) + ", answer " +
                             std::to_string(int(r)));
                // A round that left by closing has hidden one of the windows; both must be on show
                // before the panel is opened.
                if (!FrInicial->isVisible()) FrInicial->show();
                if (!b.w->isVisible()) b.w->show();
                p.abre();
                saidasdigitadas::MostraPainel(p.painel);
                QApplication::processEvents();
                ASSERT_TRUE(p.painel->isVisible());
                // Read anew in each round, because a confirmed save changes the row for the rounds
                // after it.
                const QString antes = b.Linhas(p.linha).value(0);
                ASSERT_EQ(p.caixa->text(), antes);
                p.caixa->setFocus();
                // The counter makes each typing different: the first round turns "DO TESTE" into
                // "DO TESTEN1". A row saved by an earlier round can therefore not pass for this
                // one's.
                const QString digitado = antes + QString("N%1").arg(++caso);
                QTest::keyClicks(p.caixa, QString("N%1").arg(caso));
                ASSERT_EQ(p.caixa->text(), digitado);

                // Forgets the round before, so the list of questions compared below is complete
                // and belongs to this way out.
                b.dialogos.clear();
                switch (r) {
                case Resposta::SalvaConfirmada: b.dialogos.answerYes().answerYes(); break;
                case Resposta::SalvaNaoConfirmada: b.dialogos.answerYes().answerNo(); break;
                case Resposta::Descarta: b.dialogos.answerNo().answerYes(); break;
                case Resposta::Fica: b.dialogos.answerNo().answerNo(); break;
                }
                switch (s) {
                case Saida::Retorna: QTest::mouseClick(p.retorna, Qt::LeftButton); break;
                // Sent to the window itself and not to the box that has the focus.
                case Saida::Esc: QTest::keyClick(b.w, Qt::Key_Escape); break;
                case Saida::FechaJanela: b.w->close(); break;
                case Saida::FechaPrincipal: FrInicial->close(); break;
                }
                bool saiu = false;
                switch (s) {
                case Saida::Retorna:
                    // Leaving differs by panel: from the groups the way back leads out of sub-page
                    // 3, from the items just to the other inner page. Either change counts.
                    saiu = b.SubPagina() != 3 || b.w->PageControlTab_3_8_4->ActivePageIndex() != p.paginaInterna;
                    break;
                case Saida::Esc:
                case Saida::FechaJanela: saiu = !b.w->isVisible(); break;
                case Saida::FechaPrincipal: saiu = !FrInicial->isVisible(); break;
                }
                const bool salva = r == Resposta::SalvaConfirmada || r == Resposta::SalvaNaoConfirmada;
                // The first question is the same in both branches; the second is the panel's own
                // confirmation after Yes and the one about leaving unsaved after No.
                EXPECT_EQ(b.dialogos.questions(),
                          salva ? QStringList({saidasdigitadas::kSalva, confirma})
                                : QStringList({saidasdigitadas::kSalva, saidasdigitadas::kSemSalvar}));
                EXPECT_EQ(b.dialogos.pendingAnswers(), 0);
                EXPECT_EQ(b.Linhas(p.linha).value(0), r == Resposta::SalvaConfirmada ? digitado : antes);
                // A save whose confirmation was refused counts as staying, just like No to both
                // questions.
                const bool vai = r == Resposta::SalvaConfirmada || r == Resposta::Descarta;
                EXPECT_EQ(saiu, vai);
                if (vai) EXPECT_TRUE(p.painel->isHidden());
                else {
                    // Kept: on show, where it was typed, in the window on show.
                    EXPECT_TRUE(p.painel->isVisible());
                    EXPECT_EQ(p.caixa->text(), digitado);
                    EXPECT_TRUE(b.w->isVisible());
                    EXPECT_TRUE(FrInicial->isVisible());
                    // Gives up the alteration kept open, by the panel's own button, so the next
                    // round does not begin with this typing.
                    p.painel->findChild<QPushButton*>(p.painel == b.w->GroupBox15 ? "BitBtn10" : "BitBtn12")->click();
                }
            }
    // Nothing typed: every way out leaves unasked.
    for (const Painel& p : paineis) {
        if (!b.w->isVisible()) b.w->show();
        p.abre();
        b.dialogos.clear();
        b.w->close();
        EXPECT_FALSE(b.w->isVisible()) << p.nome;
        EXPECT_TRUE(b.dialogos.questions().isEmpty()) << p.nome;
    }
    EXPECT_TRUE(b.erros.isEmpty()) << b.erros.join('\n').toStdString();
}

}  // namespace
