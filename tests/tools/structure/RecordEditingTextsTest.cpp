// The record-editing texts of the workbench's "EDIÇÃO DE CAMPOS" page,
// offscreen with scripted dialogs, on a database made by the test whose
// table PRODUTOS is opened with "Edita tabela": the checks of "Cria textos
// 2", the whole text against a copy written by hand, how the deletion boxes
// and a subordinate table change it, the texts without a table, the older
// single text, and the dependent-table choice.

#include "PrancheloFixture.h"

#include "text/BrFormat.h"
#include "tools/structure/metadata/Tdmarquivos.h"
#include "tools/structure/metadata/Tdmdb.h"
#include "tools/structure/workbench/TFrInterbase.h"
#include "tools/structure/workbench/TFrSelInterbase.h"
#include "ui/DBGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace pranchelo;

namespace {

// The two separators are 77 and 78 characters long. Texto recognises them by whole-line equality,
// so a separator one dash longer or shorter would no longer end a text there and would run two
// texts together.
const QString kCurto = "//" + QString(75, '-');
const QString kLongo = "//" + QString(76, '-');

// Builds both tables through a connection of its own, which ends with this function, before the
// page opens the file. PRODUTOS has five columns, so with the first Edit numbered 5 its fields
// take Edit5 to Edit9; the expected lines and range messages in the tests follow from that count.
void CriaProdutos(const QString& caminho) {
    pranchelotest::CriaBanco(caminho);
    auto db = pranchelotest::Conecta(caminho);
    for (const char* sql : {
             "CREATE TABLE PRODUTOS (CODIGO INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40), VALOR NUMERIC(16,2), "
             "VALIDADE DATE, HORA TIME)",
             "CREATE TABLE ITENS (CODIGO INTEGER NOT NULL PRIMARY KEY, CODPROD INTEGER)",
         }) {
        // Each CREATE is committed by itself, because Firebird completes a table definition at
        // commit.
        db->ExecuteImmediate(sql);
        db->DefaultTransaction().Commit();
    }
}

// The workbench on the test's database, reached through the global
// pointers as in the program; dentro runs while it is shown.
struct Pagina : pranchelotest::Ambiente {
    // The two data-module pointers are set before the windows are built, so a window finds them in
    // place from its constructor on. The window pointers can only follow once the objects exist.
    Pagina() {
        arquivo = pasta.file("PRODUTOS.GDB");
        CriaProdutos(arquivo);
        dmdb = &conexao;
        dmarquivos = &consultas;
        sel = std::make_unique<TFrSelInterbase>();
        w = std::make_unique<TFrInterbase>();
        FrSelInterbase = sel.get();
        FrInterbase = w.get();
    }
    // Teardown order matters: the windows go first, while dmdb and dmarquivos still point to live
    // objects, and consultas is disconnected before the pointers are cleared. The next Pagina then
    // starts from null globals, which the tests that loop over cases depend on, since they make
    // one page per case.
    ~Pagina() {
        w.reset();
        sel.reset();
        FrInterbase = nullptr;
        FrSelInterbase = nullptr;
        consultas.Desliga();
        dmarquivos = nullptr;
        dmdb = nullptr;
    }
    // With editaProdutos, PRODUTOS opened with "Edita tabela" first.
    void Abre(bool editaProdutos, const std::function<void()>& dentro) {
        // The scripted body stands in for the user at the selection window: it types the path,
        // leaves ComboBox2 empty, presses the open button and hands back the dialog's own result.
        sel->MostraModal = [&] {
            sel->Edit3->setText(arquivo);
            sel->ComboBox2->setEditText(QString());
            sel->BbAbreClick();
            return sel->result();
        };
        // A failed ASSERT here leaves only Abre: dentro is then not run, the failure is recorded,
        // and the test continues after its call to Abre.
        ASSERT_TRUE(sel->Execute());
        // The lambda refers to the parameters of Abre, so it is valid only during this call;
        // Execute must run before Abre returns, as it does below.
        w->MostraModal = [&] {
            if (editaProdutos) {
                // An exact match is asked for and must be unique. If PRODUTOS is missing, the
                // double click still happens on whatever is current, but the test has already
                // failed.
                const auto achados = w->ListBox1->findItems("PRODUTOS", Qt::MatchExactly);
                EXPECT_EQ(achados.size(), 1);
                if (!achados.isEmpty()) w->ListBox1->setCurrentItem(achados.front());
                w->ListBox1DblClick();
            }
            // The checks run inside the modal call, so the window is shown and focus can be
            // examined. An ASSERT within dentro ends only that lambda; the dialog still returns
            // Accepted.
            dentro();
            return int(QDialog::Accepted);
        };
        w->Execute(QString());
    }
    // The dependent table the defaults lack.
    void Dependente() {
        w->ComboBox1->setEditText("ITENS");
        w->ComboBox2->setEditText("CODPROD");
    }
    // Splitting keeps empty lines, so indexes count them too. An empty memo gives one empty
    // string, not an empty list.
    QStringList Memo() const { return w->Memo29->toPlainText().split('\n'); }

    // Members are destroyed from last to first: the windows, then consultas, which holds the
    // address of conexao, then conexao, and the folder at the end, when nothing has the database
    // file open. Keep this order when adding members.
    testsupport::TempFolder pasta;
    QString arquivo;
    Tdmdb conexao;
    Tdmarquivos consultas{&conexao};
    std::unique_ptr<TFrSelInterbase> sel;
    std::unique_ptr<TFrInterbase> w;
};

QStringList Golden(const char* nome) {
    QString t = QString::fromUtf8(pranchelotest::Le(testsupport::fixturePath(QString("structure_register/") + nome)));
    // One final line break is dropped, so the fixture file may end with a newline without adding
    // an empty last line to the comparison.
    if (t.endsWith('\n')) t.chop(1);
    return t.split('\n');
}

// The lines of the text whose comment line starts with cabeca: from the
// separator above it to the line before the next separator.
QStringList Texto(const QStringList& memo, const QString& cabeca) {
    // The first line with the prefix wins. A prefix that is not found, or found at index 0 with no
    // line above it, gives an empty list, so callers that use first() or an index rely on the text
    // being there.
    int i = 0;
    while (i < memo.size() && !memo[i].startsWith(cabeca)) ++i;
    if (i == memo.size() || i == 0) return {};
    QStringList v{memo[i - 1]};
    // The scan starts on the comment line itself, past the separator already taken, so the text's
    // own separator does not stop it. The last text of the memo runs to the memo's end.
    for (; i < memo.size() && memo[i] != kCurto && memo[i] != kLongo; ++i) v << memo[i];
    return v;
}

// Keeps the memo's order and repeated lines, and distinguishes case, so comparing the result with
// a list checks both how many lines there are and their sequence.
QStringList Contendo(const QStringList& linhas, const QString& trecho) {
    QStringList v;
    for (const QString& l : linhas)
        if (l.contains(trecho)) v << l;
    return v;
}

// ------------------------------------------------------------- the checks

TEST(RecordEditingChecks, EachRefusalShowsItsMessageLeavesTheMemoAndPassesTheRest) {
    const QString funcoes = "funções NaoPodeExcluirRegistro e TemRegistroSubordinado";
    // The table drives one click of Button20 per row. An empty respostas also means that no
    // question may be asked. The range rows show the upper limit: five fields from Edit5 end at
    // Edit9, yet Edit10 is accepted and Edit11 is the first refused.
    const struct {
        const char* caso;
        std::function<void(Pagina&)> prepara;
        std::vector<bool> respostas;  // to "esta tabela é uma TABELA SUBORDINADA"
        QString mensagem;             // empty: the texts are written
        const char* foco;             // the control given the focus, or none
    } casos[] = {
        {"subordinate answered No",
         [](Pagina& p) { p.Dependente(); p.w->CheckBox2->setChecked(true); }, {false},
         "então desmarque o \"checkBox\" que indica que ela é uma tabela subordinada", "CheckBox2"},
        {"one Edit past the last field's",
         [](Pagina& p) { p.Dependente(); p.w->CheckBox2->setChecked(true); p.w->Edit35->setText("Edit10"); }, {true},
         {}, nullptr},
        {"two Edits past the last field's",
         [](Pagina& p) { p.Dependente(); p.w->CheckBox2->setChecked(true); p.w->Edit35->setText("Edit11"); }, {true},
         "O Edit constante do GrupoBox \"TABELA SUBORDINADA\" (Edit11)\nnão está entre os Edits de edição de dados, os "
         "quais que iniciam em \"Edit5\" e terminam em \"Edit10\"",
         nullptr},
        {"the Edit name compared case and all",
         [](Pagina& p) { p.Dependente(); p.w->CheckBox2->setChecked(true); p.w->Edit35->setText("edit6"); }, {true},
         "O Edit constante do GrupoBox \"TABELA SUBORDINADA\" (edit6)\nnão está entre os Edits de edição de dados, os "
         "quais que iniciam em \"Edit5\" e terminam em \"Edit10\"",
         nullptr},
        {"no dependent table",
         [](Pagina& p) {
             // Emptied by hand because the page opens with TABELA_SUBORDIN in this box, which is
             // not an empty name.
             p.w->ComboBox1->setEditText("");
             p.w->ComboBox2->setEditText("CODPROD");
         },
         {},
         "faltou definir o nome da tabela subordinada, necessária para criar as " + funcoes, nullptr},
        {"no dependent field", [](Pagina& p) { p.w->ComboBox1->setEditText("ITENS"); }, {},
         "faltou definir o CAMPO da tabela subordinada, necessária para criar as " + funcoes, nullptr},
        {"generic deletion check needs no dependent table",
         [](Pagina& p) { p.w->CheckBox6->setChecked(false); p.w->CheckBox7->setChecked(true); }, {}, {}, nullptr},
        {"no message window",
         [](Pagina& p) { p.Dependente(); p.w->Edit46->clear(); }, {},
         "Informe o nome da função de exibição de mensagens do programa", "Edit46"},
        {"no message window, nothing to restrict",
         [](Pagina& p) { p.w->CheckBox6->setChecked(false); p.w->Edit46->clear(); }, {},
         "Informe o nome da função de exibição de mensagens do programa", "Edit46"},
    };
    // A new page for each row, so boxes and texts changed by one case do not reach the next.
    for (const auto& c : casos) {
        Pagina p;
        p.Abre(true, [&] {
            // The page's own dependent table until the user names one.
            EXPECT_EQ(p.w->ComboBox1->currentText(), "TABELA_SUBORDIN") << c.caso;
            c.prepara(p);
            // The word is a marker: a refusal must leave it untouched, and a successful run must
            // replace it.
            p.w->Memo29->setPlainText("antes");
            // Focus is parked on a control no case names, so a move to CheckBox2 or Edit46 can be
            // told from no move at all.
            p.w->Button19->setFocus();
            // Whatever was recorded while the page opened is dropped before the answers are
            // queued, so the lists below hold only what the click caused.
            p.dialogos.clear();
            for (bool r : c.respostas) p.dialogos.answerQuestion(r);
            p.w->Button20->click();
            // No answer may be left over: a case that scripts one must really have reached its
            // question.
            EXPECT_EQ(p.dialogos.pendingAnswers(), 0) << c.caso;
            EXPECT_EQ(p.dialogos.questions(),
                      c.respostas.empty() ? QStringList() : QStringList{"esta tabela é uma TABELA SUBORDINADA?"})
                << c.caso;
            if (c.mensagem.isEmpty()) {
                EXPECT_TRUE(p.dialogos.messages().isEmpty()) << c.caso;
                // value(1) is the line under the first separator, and yields an empty string
                // instead of failing an index check when the memo is too short.
                EXPECT_EQ(p.Memo().value(1), "// ADICIONA NA TABELA TabEstab") << c.caso;
            } else {
                EXPECT_EQ(p.dialogos.messages(), QStringList{c.mensagem}) << c.caso;
                EXPECT_EQ(p.w->Memo29->toPlainText(), "antes") << c.caso;
            }
            const QWidget* foco = p.w->focusWidget();
            if (c.foco) EXPECT_EQ(foco ? foco->objectName() : QString(), c.foco) << c.caso;
            else EXPECT_EQ(foco, p.w->Button19) << c.caso;
        });
    }
}

// Edit31 gives the number of the first Edit. It is converted only when the fifth text reaches its
// field lines, so the error leaves what was written before it in the memo.
TEST(RecordEditingChecks, AStartThatIsNoNumberStopsAfterTheFirstFourTexts) {
    Pagina p;
    p.Abre(true, [&] {
        p.Dependente();
        p.w->Edit31->setText("cinco");
        EXPECT_THROW(p.w->Button20->click(), text::ConvertError);
        const QStringList memo = p.Memo();
        // ADICIONA, ALTERA and CONSULTA end with an empty line, EXCLUI does not.
        ASSERT_EQ(memo.size(), 9 + 9 + 17 + 9 + 5);
        // The first four texts take 9 + 9 + 17 + 9 = 44 lines, indexes 0 to 43, so index 44 is the
        // separator of the fifth, which breaks off after its fifth line.
        EXPECT_EQ(memo[44], kCurto);
        EXPECT_EQ(memo.last(), "    bool rt = true;");
        // With the subordinate box the check converts it before any text.
        p.w->Memo29->setPlainText("antes");
        p.w->CheckBox2->setChecked(true);
        // The answer must be Yes to get past the question to the range check, where the number is
        // needed; a No would be refused earlier with a message and no exception.
        p.dialogos.answerYes();
        EXPECT_THROW(p.w->Button20->click(), text::ConvertError);
        EXPECT_EQ(p.w->Memo29->toPlainText(), "antes");
    });
}

// --------------------------------------------------------- "Cria textos 2"

TEST(RecordEditingTexts, TheDefaultsWriteTheHandWrittenText) {
    Pagina p;
    p.Abre(true, [&] {
        // Needed even for the defaults: CheckBox6 starts ticked, and with it the click is refused
        // unless a dependent table and field are named.
        p.Dependente();
        p.w->Button20->click();
        EXPECT_TRUE(p.dialogos.messages().isEmpty());
        const QStringList memo = p.Memo();
        EXPECT_EQ(memo, Golden("produtos_cria_textos_2.txt"));
        // The short separator opens each operation text, the long one the
        // header lines and the second data-module function.
        EXPECT_EQ(memo.first().size(), 77);
        EXPECT_EQ(Texto(memo, "// TEM REGISTRO SUBORDINADA").first().size(), 78);
        EXPECT_EQ(Texto(memo, "// COLOCAR NO ARQUIVO HEADER DE TFrCadastros").first().size(), 78);
        // A second run gives the same text, the buffers emptied first.
        p.w->Button20->click();
        EXPECT_EQ(p.Memo(), memo);
        // After a run both buffers must hold the same data-module source; comparing them after the
        // second run also catches one that was appended to instead of rewritten.
        EXPECT_EQ(p.w->TextoFontesDm, p.w->TextoDModCpp);
    });
}

TEST(RecordEditingTexts, TheDeletionBoxesDecideTheGuardAndTheDataModuleBlock) {
    // The guard adds eight lines to EXCLUI, 17 against 9. Seven of them come before the OpCadastro
    // line, which moves from index 3 to 10, and one comes after it.
    const struct {
        const char* caso;
        bool restringe, generica;
        int linhasExclui;
        QStringList guarda;           // the guard lines of EXCLUI and of the save text
        QStringList temRegistro;      // the dependent-record function, empty when none
        QString ultima;               // the memo's last line
    } casos[] = {
        {"restricted by the dependent table", true, false, 17,
         {"    int nao_excluir = dmarquivos->NaoExcluir_TabEstab( codreg );",
          "                nao_excluir = dmarquivos->NaoExcluir_TabEstab( codreg );"},
         {}, kLongo},
        {"generic functions", false, true, 17,
         {"    int nao_excluir = dmarquivos->NaoPodeExcluirRegistro( codreg );",
          "                nao_excluir = dmarquivos->NaoPodeExcluirRegistro( codreg );"},
         {kLongo, "// TEM REGISTRO SUBORDINADA À TABELA TabEstab",
          "bool __fastcall Tdmarquivos::TemRegistroSubordinado( const AnsiString cod )", "{", "    int rt = 0;",
          "    return rt;", "}"},
         kLongo},
        {"no restriction", false, false, 9, {}, {}, "    void __fastcall EditaDados_OpCadastro( void );"},
    };
    for (const auto& c : casos) {
        Pagina p;
        p.Abre(true, [&] {
            p.Dependente();
            // Box 6 is set before box 7, so the generic case unticks the first before ticking the
            // second and the two are not on together at any moment.
            p.w->CheckBox6->setChecked(c.restringe);
            p.w->CheckBox7->setChecked(c.generica);
            p.w->Button20->click();
            const QStringList memo = p.Memo();
            const QStringList exclui = Texto(memo, "// EXCLUI DA TABELA");
            EXPECT_EQ(exclui.size(), c.linhasExclui) << c.caso;
            // The operation lines at eight blanks inside the guard's braces, at four without.
            EXPECT_EQ(exclui.value(c.linhasExclui == 17 ? 10 : 3),
                      (c.linhasExclui == 17 ? "        " : "    ") + QString("OpCadastro = 3;"))
                << c.caso;
            // The blank after the equals sign matters: it selects declarations and assignments,
            // while a comparison written with == does not match. Two hits are expected with a
            // guard, one in EXCLUI and one in the save text, and none without.
            EXPECT_EQ(Contendo(memo, "nao_excluir = "), c.guarda) << c.caso;
            EXPECT_EQ(memo.last(), c.ultima) << c.caso;
            // An empty temRegistro skips the comparison and does not prove the function absent;
            // the test of the defaults finds one under the dependent-table restriction.
            if (!c.temRegistro.isEmpty()) {
                EXPECT_EQ(Texto(memo, "// TEM REGISTRO SUBORDINADA"), c.temRegistro) << c.caso;
                EXPECT_EQ(Contendo(memo, "bool rt = Tem"), QStringList{"    bool rt = TemRegistroSubordinado( cod );"}) << c.caso;
            }
            const QStringList salva = Texto(memo, "// SALVA DADOS NA TABELA");
            // indexOf compares whole lines, so the 16 leading blanks are part of the search.
            // Inside a guard the same statement stands at 20 blanks and the result is -1, which is
            // how the two forms are told apart.
            const int apaga = int(salva.indexOf("                cmd->Add( \"DELETE FROM  \"+nometab );"));
            if (c.guarda.isEmpty()) {
                // The plain deletion: four lines right after the key.
                ASSERT_GT(apaga, 0) << c.caso;
                EXPECT_EQ(salva[apaga - 1],
                          "                codreg = DBGrid3->DataSource->DataSet->FieldByName( \"CODIGO\" )->AsString;");
                EXPECT_EQ(salva[apaga + 3], "                dmarquivos->EnviaComandoDb( cmd->Text );");
                EXPECT_EQ(salva[apaga + 4], "            }");
                EXPECT_FALSE(p.w->Memo29->toPlainText().contains("COLOCAR NO ARQUIVO HEADER DE dmarquivos"));
            } else {
                EXPECT_EQ(apaga, -1) << c.caso;
                EXPECT_TRUE(salva.contains("                    cmd->Add( \"DELETE FROM  \"+nometab );")) << c.caso;
            }
        });
    }
}

// With the first Edit at 5, Edit6 belongs to the second column, NOME. When a record is added it
// receives CODIGO from DBGrid2 instead of an empty string; when one is altered it is filled from
// its own column like the others.
TEST(RecordEditingTexts, OnlyTheNamedEditOfASubordinateTableTakesTheMastersKey) {
    Pagina p;
    p.Abre(true, [&] {
        p.Dependente();
        p.w->CheckBox2->setChecked(true);
        p.w->Edit35->setText("Edit6");
        p.dialogos.answerYes();
        p.w->Button20->click();
        const QStringList tela = Texto(p.Memo(), "// TELA EDIÇÃO DE DADOS");
        // The ten lines come in memo order: five for adding a record, then five that read the
        // current record through ddd. The four blanks before the equals sign are part of the
        // match.
        EXPECT_EQ(Contendo(tela, "Text    = "),
                  (QStringList{"        Edit5->Text    = \"\";",
                               "        Edit6->Text    = DBGrid2->DataSource->DataSet->FieldByName( \"CODIGO\" )->AsString;",
                               "        Edit7->Text    = \"\";", "        Edit8->Text    = \"\";", "        Edit9->Text    = \"\";",
                               "        Edit5->Text    = ddd->FieldByName( \"CODIGO\" )->AsString;",
                               "        Edit6->Text    = ddd->FieldByName( \"NOME\" )->AsString;",
                               "        Edit7->Text    = ddd->FieldByName( \"VALOR\" )->AsString;",
                               "        Edit8->Text    = ddd->FieldByName( \"VALIDADE\" )->AsString;",
                               "        Edit9->Text    = ddd->FieldByName( \"HORA\" )->AsString;"}));
        // The save text is the subordinate's as any other's.
        EXPECT_EQ(Contendo(p.Memo(), "DBGrid2").size(), 1);
    });
}

TEST(RecordEditingTexts, WithoutATableTheTextsHaveNoFieldLines) {
    Pagina p;
    p.Abre(false, [&] {
        p.Dependente();
        p.w->Button20->click();
        const QStringList memo = p.Memo();
        EXPECT_EQ(Texto(memo, "// CONSISTENCIA"),
                  (QStringList{kCurto, "// CONSISTENCIA DE DADOS DA TABELA TabEstab",
                               "bool __fastcall TFrCadastros::ConfereDados_OpCadastro( void )", "{", "    bool rt = true;",
                               "/*", "    OpCadastro", "*/", "    return rt;", "}"}));
        const QStringList tela = Texto(memo, "// TELA EDIÇÃO");
        EXPECT_EQ(tela.mid(4, 4), (QStringList{"    BitBtn1->Visible = true;", "    if( OpCadastro == 1 )", "    {",
                                               "        GroupBox17->Visible = true;"}));
        EXPECT_TRUE(Contendo(tela, "Edit5").isEmpty());
        const QStringList salva = Texto(memo, "// SALVA DADOS");
        // QStringList matches a pattern against the whole line, so the trailing .* is needed to
        // accept anything written after the statement. With no fields, VALUES must follow the key
        // line directly.
        const int chave = int(salva.indexOf(QRegularExpression("^ {16}cmd->Add\\( \"CODIGO,\" \\);.*")));
        ASSERT_GT(chave, 0);
        EXPECT_TRUE(salva[chave + 1].startsWith("                cmd->Add( \") VALUES (\" );"));
        const int set = int(salva.indexOf("                cmd->Add( \"SET\" );"));
        ASSERT_GT(set, 0);
        // SET is followed at once by the line that adds st2 and then by WHERE, which shows that no
        // field assignment was written between them.
        EXPECT_EQ(salva[set + 1], "                cmd->Add( st2->Text );");
        EXPECT_EQ(salva[set + 2], "                cmd->Add( \"WHERE CODIGO = \"+codreg );");

        // The subordinate check knows the first Edit alone.
        p.w->CheckBox2->setChecked(true);
        // The last accepted Edit is the start plus the number of fields: 5 + 5 gives Edit10 with
        // PRODUTOS open, 5 + 0 gives Edit5 here. Edit5 therefore passes and Edit6 is refused.
        for (const char* edit : {"Edit5", "Edit6"}) {
            // Cleared on each pass, so the second Edit is judged by its own message alone.
            p.dialogos.clear();
            p.w->Memo29->setPlainText("antes");
            p.w->Edit35->setText(edit);
            p.dialogos.answerYes();
            p.w->Button20->click();
            if (QString(edit) == "Edit5") {
                EXPECT_TRUE(p.dialogos.messages().isEmpty());
                EXPECT_NE(p.w->Memo29->toPlainText(), "antes");
            } else {
                EXPECT_EQ(p.dialogos.messages(),
                          QStringList{"O Edit constante do GrupoBox \"TABELA SUBORDINADA\" (Edit6)\nnão está entre os Edits "
                                      "de edição de dados, os quais que iniciam em \"Edit5\" e terminam em \"Edit5\""});
                EXPECT_EQ(p.w->Memo29->toPlainText(), "antes");
            }
        }
    });
}

// --------------------------------------------------------- "Cria textos 1"

TEST(RecordEditingTexts, TheOlderModeWritesItsSingleTextOnlyWhenConfirmed) {
    Pagina p;
    p.Abre(true, [&] {
        p.w->Memo29->setPlainText("antes");
        // The answer is queued before the click because the question is asked, and answered, while
        // click() is still running.
        p.dialogos.answerNo();
        p.w->Button12->click();
        EXPECT_EQ(p.w->Memo29->toPlainText(), "antes");
        EXPECT_EQ(p.dialogos.questions(), QStringList{"este é um modo ultrapassado. Quer assim mesmo?"});

        p.dialogos.answerYes();
        p.w->Button12->click();
        EXPECT_EQ(p.Memo(), Golden("produtos_cria_textos_1.txt"));
        EXPECT_EQ(p.Memo()[2].size(), 78);
        // The subordinate's master key in the one ADICIONA line of its Edit.
        p.w->CheckBox2->setChecked(true);
        p.w->Edit35->setText("Edit7");
        // A single Yes is queued, for the question about the outdated mode; the ticked CheckBox2
        // gets no answer of its own here, unlike with Button20.
        p.dialogos.answerYes();
        p.w->Button12->click();
        EXPECT_EQ(Contendo(Texto(p.Memo(), "// ADICIONA"), "->Text    = "),
                  (QStringList{"    Edit5->Text    = \"\";", "    Edit6->Text    = \"\";",
                               "    Edit7->Text    = DBGrid2->DataSource->DataSet->FieldByName( \"CODIGO\" )->AsString;",
                               "    Edit8->Text    = \"\";", "    Edit9->Text    = \"\";"}));
    });
}

// ------------------------------------------------------ the dependent table

TEST(RecordEditingDependentTable, TheTableListTakesSystemTablesOnlyWhenAskedAndFillsNoFields) {
    Pagina p;
    p.Abre(false, [&] {
        // A marker item: if choosing the table had refilled the field list, it would be gone or
        // have company, and the count below would not be 1.
        p.w->ComboBox2->addItem("ANTIGO");
        p.w->Button25->click();
        QStringList itens;
        for (int i = 0; i < p.w->ComboBox1->count(); ++i) itens << p.w->ComboBox1->itemText(i);
        // ITENS comes first although PRODUTOS was created first, so the list is not in creation
        // order.
        EXPECT_EQ(itens, (QStringList{"ITENS", "PRODUTOS"}));
        EXPECT_EQ(p.w->ComboBox1->currentText(), "ITENS");
        // Chosen by code: the field list was not looked up.
        EXPECT_EQ(p.w->ComboBox2->count(), 1);

        p.w->CheckBox8->setChecked(true);
        p.w->Button25->click();
        EXPECT_GT(p.w->ComboBox1->findText("RDB$RELATIONS"), -1);
        EXPECT_GT(p.w->ComboBox1->findText("PRODUTOS"), -1);
    });
}

TEST(RecordEditingDependentTable, EachChangeOfTheTableFillsItsFieldsInColumnOrder) {
    Pagina p;
    p.Abre(false, [&] {
        // Reads the box afresh at each call, so the same lambda serves before and after every
        // change.
        auto campos = [&] {
            QStringList v;
            for (int i = 0; i < p.w->ComboBox2->count(); ++i) v << p.w->ComboBox2->itemText(i);
            return v;
        };
        // The name typed over the page's own "TABELA_SUBORDIN".
        p.w->ComboBox1->setFocus();
        // With the whole text selected the first key replaces it, so the box passes through I, IT,
        // ITE and ITEN before it names a table.
        p.w->ComboBox1->lineEdit()->selectAll();
        QTest::keyClicks(p.w->ComboBox1, "ITENS");
        EXPECT_EQ(campos(), (QStringList{"CODIGO", "CODPROD"}));
        EXPECT_EQ(p.w->ComboBox2->currentText(), "CODIGO");
        // While a name is being typed it is no table: no box, no fields.
        EXPECT_TRUE(p.dialogos.messages().isEmpty());
        // Leaves ITEN, which is no table, so the fields found for ITENS must disappear again
        // without a message.
        QTest::keyClick(p.w->ComboBox1, Qt::Key_Backspace);
        EXPECT_TRUE(campos().isEmpty());
        EXPECT_TRUE(p.dialogos.messages().isEmpty());

        p.w->ComboBox1->setEditText("PRODUTOS");
        // Called by hand because the text was set by code and not typed.
        p.w->ComboBox1Change();
        EXPECT_EQ(campos(), (QStringList{"CODIGO", "NOME", "VALOR", "VALIDADE", "HORA"}));
        // An empty name is said, the fields stay.
        p.w->ComboBox2->setCurrentIndex(2);
        p.w->ComboBox1->setEditText("");
        p.w->ComboBox1Change();
        EXPECT_EQ(p.dialogos.messages(), QStringList{"nome da tabela vazio"});
        EXPECT_EQ(campos().size(), 5);
        // The five items remain, but the choice goes back from VALOR, index 2, to the first field.
        EXPECT_EQ(p.w->ComboBox2->currentText(), "CODIGO");
    });
}

// click() is used instead of setChecked() so that the boxes' handlers run as for a user. The box
// clicked second is unticked again and the focus goes to the one that must be turned off first.
TEST(RecordEditingDependentTable, TheTwoDeletionBoxesAreNeverTickedTogether) {
    Pagina p;
    p.Abre(false, [&] {
        ASSERT_TRUE(p.w->CheckBox6->isChecked());
        p.w->CheckBox7->click();
        EXPECT_FALSE(p.w->CheckBox7->isChecked());
        EXPECT_TRUE(p.w->CheckBox6->isChecked());
        EXPECT_EQ(p.w->focusWidget(), p.w->CheckBox6);
        p.w->CheckBox6->click();
        p.w->CheckBox7->click();
        EXPECT_TRUE(p.w->CheckBox7->isChecked());
        p.w->CheckBox6->click();
        EXPECT_FALSE(p.w->CheckBox6->isChecked());
        EXPECT_EQ(p.w->focusWidget(), p.w->CheckBox7);
        // Four clicks change or try to change a tick, and only the two refused ones speak;
        // unticking box 6 and then ticking box 7 adds no message.
        EXPECT_EQ(p.dialogos.messages(),
                  (QStringList{"antes, desative a opção \"Restringir exclusão de registro desta tabela\"",
                               "antes, desative a opção \"Restrição Exclusão Genérica\""}));
    });
}

}  // namespace
