// The C++ generator's five variables: the variables file, and the groups
// preserved in the builder's own tables of a database made here. Dialog
// answers come from a script; a second connection tells what the database
// holds.

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "common/TFrMensOutros.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "queries/builder/TFrMontaSql.h"
#include "common/TVarDb.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"
#include "ui/ScriptedDialogs.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// A fixture that builds a small database, points the window at it through VarDbMontaSql and opens
// the window once, so that the builder's own tables exist before a test begins. Steps given to
// Abre run inside Execute in the place of the modal loop, while the file tests use the window's
// controls directly. Prepara writes to the database and Linhas reads it, each through a short
// connection of its own, so a test sees only what the window has really committed.
class Variaveis : public ::testing::Test {
public:
    void SetUp() override {
        // Kept as a member because Prepara and Linhas connect to the same file again later in the
        // test.
        caminho = pasta.file(QStringLiteral("VARS.FDB"));
        fb::ConnectParams p;
        p.databaseName = caminho;
        fb::Database d(p);
        d.Create();
        d.ExecuteImmediate(QStringLiteral("CREATE TABLE CLIENTES (CODIGO INTEGER NOT NULL PRIMARY KEY)"));
        d.DefaultTransaction().CommitRetaining();
        d.Close();
        VarDbMontaSql.Limpa();
        VarDbMontaSql.diretorio = pasta.path();
        VarDbMontaSql.arquivo = QStringLiteral("VARS.FDB");
        VarDbMontaSql.servidor = QStringLiteral("LOCALHOST");
        VarDbMontaSql.usuario = QStringLiteral("SYSDBA");
        VarDbMontaSql.titulo = QStringLiteral("VARIAVEIS");
        w = std::make_unique<TFrMontaSql>();
        // The first opening adds the builder's own tables.
        Abre([](TFrMontaSql&) {});
    }
    void TearDown() override {
        w.reset();
        VarDbMontaSql.Limpa();
        // A global owned by hand: set to null after the delete, so that the next test does not
        // delete it a second time.
        delete FrMensMontaSql;
        FrMensMontaSql = nullptr;
    }
    void Abre(const std::function<void(TFrMontaSql&)>& passos) {
        // Each call replaces the hook of the one before, so a test can open the same window
        // several times with different steps.
        w->MostraModal = [this, passos] {
            passos(*w);
            return int(QDialog::Rejected);
        };
        w->Execute();
    }
    void Prepara(std::initializer_list<const char*> comandos) {
        fb::ConnectParams p;
        p.databaseName = caminho;
        fb::Database outra(p);
        outra.Open();
        for (const char* c : comandos) {
            outra.ExecuteImmediate(QString::fromUtf8(c));
            // Committed one by one, because a trigger in the list refers to the exception created
            // just before it.
            outra.DefaultTransaction().CommitRetaining();
        }
        outra.Close();
    }
    // Each row's columns joined by "|", through a connection of its own.
    QStringList Linhas(const QString& sql) {
        fb::ConnectParams p;
        p.databaseName = caminho;
        fb::Database outra(p);
        outra.Open();
        fb::Query q(outra);
        q.setSql(sql);
        q.Open();
        QStringList r;
        for (; !q.Eof(); q.Next()) {
            QStringList c;
            // NULL is written as "<null>" so that it can be told from an empty string, which would
            // leave nothing between the bars.
            for (int i = 0; i < q.FieldCount(); ++i) c << (q.Fields(i).IsNull() ? "<null>" : q.Fields(i).AsString());
            r << c.join('|');
        }
        q.Close();
        outra.Close();
        return r;
    }
    QStringList Geradores() {
        // An increment of 0 reads a generator without moving it. RDB$DATABASE has a single row, so
        // the answer is one string such as "1|4", the group key first and the row key second.
        // Generators stand outside transactions: a key drawn by a write that was rolled back stays
        // drawn.
        return Linhas("SELECT GEN_ID(GEN_SQL_03PRESVARS_GR, 0), GEN_ID(GEN_SQL_04PRESVARS_ITENS, 0) FROM RDB$DATABASE");
    }
    static void PoeCampos(TFrMontaSql& j, const QStringList& v) {
        QLineEdit* c[] = {j.Edit16, j.Edit17, j.Edit18, j.Edit19, j.Edit20};
        // value(i) gives an empty string past the end of the list, so a list shorter than five
        // empties the remaining fields.
        for (int i = 0; i < 5; ++i) c[i]->setText(v.value(i));
    }
    static QStringList Campos(const TFrMontaSql& j) {
        return {j.Edit16->text(), j.Edit17->text(), j.Edit18->text(), j.Edit19->text(), j.Edit20->text()};
    }

    testsupport::ProgramFolder pasta;
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    QString caminho;
    std::unique_ptr<TFrMontaSql> w;
};

// The first value has accented letters, to test the encoding of the file, and the second an
// apostrophe, which would end the literal early in an SQL text put together by hand.
const QStringList kValores = {"FrMensAção", "dmdb'x", "CsLista", "CadCli", "CLIENTES"};

// ------------------------------------------------------ the variables file

TEST_F(Variaveis, SavedToAFileTheFiveTextsComeBackWhole) {
    const QString arquivo = pasta.file("vars.txt");
    // Both answers are prepared in advance: the save dialog and the open dialog get the same path,
    // so what is read is what was written.
    dialogos.answerSaveFile(arquivo).answerOpenFile(arquivo);
    PoeCampos(*w, kValores);
    w->Button86->click();
    EXPECT_EQ(w->PageControlTab31->ActivePage(), w->TabSheet31_3);
    w->Button89->click();
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // In the file each accented letter is one byte, E7 for ç and E3 for ã, not the two of UTF-8.
    // Every line ends in CR LF, the last one included.
    EXPECT_EQ(f.readAll(), QByteArray("FrMensA\xE7\xE3o\r\ndmdb'x\r\nCsLista\r\nCadCli\r\nCLIENTES\r\n"));
    EXPECT_TRUE(dialogos.shown()[0].defaultName.endsWith("EXPORTACPP_MONTASQL.txt")) << dialogos.shown()[0].defaultName.toStdString();
    w->Button91->click();
    EXPECT_EQ(Campos(*w), QStringList(5, QString()));
    // The box is emptied so that the text found after Button87 can only have come from the file.
    w->Memo16->clear();
    w->Button87->click();
    EXPECT_EQ(w->Memo16->toPlainText(), kValores.join('\n'));
    EXPECT_EQ(Campos(*w), QStringList(5, QString())) << "nothing changes until Preenche";
    // Loading has two steps: Button87 brings the file into the box and Button90 takes the lines of
    // the box to the fields.
    w->Button90->click();
    EXPECT_EQ(Campos(*w), kValores);
}

TEST_F(Variaveis, AShortFileEmptiesTheMissingFieldsAndAMissingOneIsNamed) {
    const QString curto = pasta.file("curto.txt");
    QFile f(curto);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("um\r\ndois\r\ntres\r\n");
    // Closed before the window reads it, so that the bytes have left the buffer.
    f.close();
    PoeCampos(*w, kValores);
    dialogos.answerOpenFile(curto);
    w->Button87->click();
    w->Button90->click();
    // The fields held five values before. The last two must end up empty and not keep CadCli and
    // CLIENTES, which would mix two sets of variables.
    EXPECT_EQ(Campos(*w), (QStringList{"um", "dois", "tres", "", ""}));

    const QString falta = pasta.file("nao_existe.txt");
    w->Memo16->setPlainText("antes");
    dialogos.clear();
    dialogos.answerOpenFile(falta);
    w->Button87->click();
    // This path was never created, so the message has to name it, and the box must keep the text
    // it had.
    EXPECT_EQ(dialogos.messages(), QStringList{"arquivo " + falta + " não pode ser aberto"});
    EXPECT_EQ(w->Memo16->toPlainText(), "antes");
}

// Variables files that are not whole texts: a NUL (a PNG among them)
// refuses the file naming its line and a file of nothing or of CRs is said,
// the box keeping what it held; LF CR ends one line; a last line without its
// end is read and named; a line of megabytes gives its first pieces.
TEST_F(Variaveis, AFileWithANulIsRefusedNamingTheLineAndACutLastLineIsNamed) {
    const QString arquivo = pasta.file("vars_caso.txt");
    const QString antes = "antes";
    struct Caso {
        const char* nome;
        QByteArray bytes;
        QString dito;    // the one message, if any
        QString quadro;  // the box's text after it
    };
    const Caso casos[] = {
        {"NUL", QByteArray("um\r\ndo#s\r\n").replace('#', '\0'),
         "arquivo " + arquivo + " recusado, nada foi lido: linha 2: byte NUL na posição 3", antes},
        {"a PNG", QByteArray("\x89PNG\r\n\x1a\n###\rIHDR##\x01#").replace('#', '\0'),
         "arquivo " + arquivo + " recusado, nada foi lido: linha 3: byte NUL na posição 1", antes},
        {"empty", QByteArray(), "arquivo " + arquivo + " vazio: nada foi lido", antes},
        {"3000 CRs", QByteArray(3000, '\r'), "arquivo " + arquivo + " vazio: nada foi lido", antes},
        {"LF CR", "um\n\rdois\n\rtr\xEAs\n\r", QString(), QString::fromUtf8("um\ndois\ntrês")},
        {"last line cut", "um\r\ndo", "arquivo " + arquivo + " lido\nlinha 2: última linha sem fim de linha: o arquivo pode estar cortado",
         "um\ndo"},
        // A line is one variable whole: one longer than a variable holds
        // refuses the file, never cut into two with the later ones moved down.
        {"a line of 1500 characters", "um\r\n" + QByteArray(1500, 'x') + "\r\ntres\r\nquatro\r\ncinco\r\n",
         "arquivo " + arquivo + " recusado, nada foi lido: linha 2 com 1500 caracteres, cabem 999", antes},
        {"a line of 5 MB", QByteArray(5000000, 'x') + "\r\n",
         "arquivo " + arquivo + " recusado, nada foi lido: linha 1 com 5000000 caracteres, cabem 999", antes},
        {"a line of 999 characters", "um\r\n" + QByteArray(999, 'y') + "\r\ntres\r\n", QString(),
         "um\n" + QString(999, 'y') + "\ntres"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QFile f(arquivo);
        // All cases use the same path, so the previous content must go entirely: the empty case
        // would otherwise read the bytes of the one before.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        f.close();
        w->Memo16->setPlainText(antes);
        // Cleared in each turn, so that the messages compared below belong to this case alone.
        dialogos.clear();
        dialogos.answerOpenFile(arquivo);
        w->Button87->click();
        // No expected text means no message at all, which is an empty list and not a list with one
        // empty string.
        EXPECT_EQ(dialogos.messages(), c.dito.isEmpty() ? QStringList() : QStringList{c.dito});
        EXPECT_EQ(w->Memo16->toPlainText(), c.quadro);
    }
}

// ------------------------------------------------------ preserved groups

TEST_F(Variaveis, GravaWritesTheGroupAndItsFiveRowsOrNothing) {
    // The trigger refuses one value of NOME_VAR, which the second case has in fourth place. By
    // then the group and three rows have been written, so the test shows that a late failure takes
    // the earlier inserts back too.
    Prepara({"CREATE EXCEPTION E_QUARTA 'quarta variavel recusada'",
             "CREATE TRIGGER T_QUARTA FOR SQL_04PRESVARS_ITENS BEFORE INSERT AS BEGIN "
             "IF (NEW.NOME_VAR = 'recusa') THEN EXCEPTION E_QUARTA; END"});
    const QStringList geradores = Geradores();
    const struct {
        const char* caso;
        bool sim;
        QStringList valores;
        bool grava;
    } casos[] = {
        {"answered No", false, kValores, false},
        {"the fourth row refused", true, {"a", "b", "c", "recusa", "e"}, false},
    };
    Abre([&](TFrMontaSql& j) {
        for (const auto& c : casos) {
            SCOPED_TRACE(c.caso);
            dialogos.clear();
            // The same question gets a different answer in each case: No must stop before any
            // write, and Yes must go on as far as the refused row.
            dialogos.answerQuestion(c.sim);
            PoeCampos(j, c.valores);
            j.Button97->click();
            EXPECT_EQ(j.PageControlTab31->ActivePage(), j.TabSheet31_4);
            EXPECT_EQ(j.Label34->text(), c.valores[3]);
            j.Edit22->setText("estoque");
            j.Button98->click();
            ASSERT_EQ(dialogos.questions().size(), 1);
            // The question repeats the group name and the five values with their numbers, so the
            // user confirms exactly what will be stored.
            EXPECT_EQ(dialogos.questions()[0], "grava o grupo estoque com as variáveis:\n1: " + c.valores[0] + "\n2: " +
                                                   c.valores[1] + "\n3: " + c.valores[2] + "\n4: " + c.valores[3] +
                                                   "\n5: " + c.valores[4] + "?");
        }
    });
    EXPECT_TRUE(Linhas("SELECT * FROM SQL_03PRESVARS_GR").isEmpty());
    EXPECT_TRUE(Linhas("SELECT * FROM SQL_04PRESVARS_ITENS").isEmpty());
    // The script was cleared at the start of the second case, so this single message is the one of
    // the refused row, and it carries the text of the database exception.
    ASSERT_EQ(dialogos.messages().size(), 1);
    EXPECT_TRUE(dialogos.messages()[0].contains("quarta variavel recusada")) << dialogos.messages()[0].toStdString();
    // No draws no key; the refused writes drew theirs.
    Prepara({"DROP TRIGGER T_QUARTA"});
    // The key generators have moved although both tables are empty: rolling back removes rows but
    // does not return keys.
    EXPECT_NE(Geradores(), geradores);

    // Answered Yes: one group row and five rows in key order; a field of
    // blanks stored as NULL.
    const QStringList antes = Geradores();
    // The refused write took group key 1 and row keys 1 to 4, the fourth being drawn before its
    // insert failed. The answer No took none, or the numbers would be higher.
    EXPECT_EQ(antes, QStringList{"1|4"}) << "one key of the group and four of the rows were drawn";
    QStringList valores = kValores;
    // A field with only blanks must still get its row, so that the order of the five is kept, but
    // with NULL in the name and the content.
    valores[2] = "   ";
    Abre([&](TFrMontaSql& j) {
        dialogos.clear();
        dialogos.answerYes();
        PoeCampos(j, valores);
        j.Button97->click();
        j.Edit22->setText("estoque");
        j.Button98->click();
        EXPECT_TRUE(dialogos.messages().isEmpty()) << dialogos.messages().join('|').toStdString();
    });
    EXPECT_EQ(Linhas("SELECT CODIGO, DESCRICAO FROM SQL_03PRESVARS_GR"), QStringList{"2|estoque"});
    // The keys go on from where the refused write stopped: group 2 and rows 5 to 9. The name and
    // the content of each variable hold the same text, and the apostrophe arrives unchanged.
    EXPECT_EQ(Linhas("SELECT CODIGO, COD_GR, DESCRICAO, NOME_VAR, CONTEUDO_VAR FROM SQL_04PRESVARS_ITENS ORDER BY CODIGO"),
              (QStringList{"5|2|estoque|FrMensAção|FrMensAção", "6|2|estoque|dmdb'x|dmdb'x", "7|2|estoque|<null>|<null>",
                           "8|2|estoque|CadCli|CadCli", "9|2|estoque|CLIENTES|CLIENTES"}));

    // An empty group name writes nothing and asks nothing.
    Abre([&](TFrMontaSql& j) {
        dialogos.clear();
        // Nothing is typed this time. Edit22 held "estoque" in the previous opening, so the
        // message also shows that the old name is not carried over.
        j.Button97->click();
        j.Button98->click();
        EXPECT_EQ(dialogos.messages(), QStringList{"preencha o nome do grupo para esse conjunto de variáveis"});
        EXPECT_TRUE(dialogos.questions().isEmpty());
    });
    // One group key and five row keys after "1|4" make "2|9". The attempt with an empty name has
    // drawn nothing.
    EXPECT_EQ(Geradores(), QStringList{"2|9"});
}

// A group name typed and the window closed: "Sim" writes the group and
// the window closes; a write refused keeps the window and the name typed.
TEST_F(Variaveis, AGroupNameTypedIsAskedForAtTheCloseAndSimWritesTheGroup) {
    const QString salva = QStringLiteral("os dados digitados não foram salvos. Salva antes de retornar?");
    // This trigger is on the group table and refuses one name, so the same steps can end in a
    // written group or in a refused one depending only on what is typed.
    Prepara({"CREATE EXCEPTION E_RECUSA 'grupo recusado'",
             "CREATE TRIGGER T_RECUSA FOR SQL_03PRESVARS_GR BEFORE INSERT AS BEGIN "
             "IF (NEW.DESCRICAO = 'recusado') THEN EXCEPTION E_RECUSA; END"});
    const struct {
        const char* caso;
        const char* nome;
        bool grava;
    } casos[] = {{"written", "estoque", true}, {"refused", "recusado", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Abre([&](TFrMontaSql& j) {
            // The window is really shown here, because the test goes through close() and then
            // checks isVisible().
            j.show();
            j.PageControl4->setActivePage(j.TabSheet31);
            PoeCampos(j, kValores);
            j.Button97->click();
            QApplication::processEvents();
            // Sent as key strokes and not with setText: in a QLineEdit only typing marks the text
            // as modified and emits textEdited, and the question at the close is about typed data.
            QTest::keyClicks(j.Edit22, QString::fromLatin1(c.nome));
            dialogos.clear();
            // The save first, then its own question.
            dialogos.answerYes().answerYes();
            j.close();
            // An ASSERT, because the next lines read the first two questions by index.
            ASSERT_GE(dialogos.questions().size(), 2);
            EXPECT_EQ(dialogos.questions()[0], salva);
            EXPECT_TRUE(dialogos.questions()[1].startsWith("grava o grupo " + QString::fromLatin1(c.nome)));
            // Visible exactly when the write was refused: closing then would lose the name the
            // user typed.
            EXPECT_EQ(j.isVisible(), !c.grava);
            if (!c.grava) {
                EXPECT_EQ(dialogos.questions().size(), 2);
                EXPECT_EQ(j.Edit22->text(), QString::fromLatin1(c.nome));
                EXPECT_TRUE(j.TabSheet31_4->isVisible());
                dialogos.clear();
                // The second attempt declines the save and says yes to a question that may follow
                // it. The window must now close, and the refused name is not written.
                dialogos.answerNo().answerYes();
                j.close();
                EXPECT_FALSE(j.isVisible());
            }
        });
    }
    EXPECT_EQ(Linhas("SELECT DESCRICAO FROM SQL_03PRESVARS_GR"), QStringList{"estoque"});
}

// The rows are inserted as 13, 11, 14, 12, so reading them in storage order would mix up the
// fields. Row 12 has NULL as its content, and row 15 belongs to group 60 and must not appear in
// any field.
TEST_F(Variaveis, ReusoFillsTheFieldsInKeyOrderAndEmptiesThoseWithoutARow) {
    Prepara({"INSERT INTO SQL_03PRESVARS_GR VALUES (50, 'antigo')", "INSERT INTO SQL_03PRESVARS_GR VALUES (60, 'outro')",
             "INSERT INTO SQL_04PRESVARS_ITENS VALUES (13, 50, 'antigo', 'c', 'c')",
             "INSERT INTO SQL_04PRESVARS_ITENS VALUES (11, 50, 'antigo', 'a', 'a')",
             "INSERT INTO SQL_04PRESVARS_ITENS VALUES (14, 50, 'antigo', 'd', 'd')",
             "INSERT INTO SQL_04PRESVARS_ITENS VALUES (12, 50, 'antigo', 'b', NULL)",
             "INSERT INTO SQL_04PRESVARS_ITENS VALUES (15, 60, 'outro', 'z', 'z')"});
    Abre([&](TFrMontaSql& j) {
        PoeCampos(j, kValores);
        dialogos.clear();
        // No group is on show yet, so there is nothing to reuse: a message comes and the five
        // fields keep their values.
        j.Button101->click();
        EXPECT_EQ(dialogos.messages(), QStringList{"nenhum grupo exibido: escolha antes um grupo em GRUPOS"});
        EXPECT_EQ(Campos(j), kValores);
        j.Button100->click();
        EXPECT_EQ(j.PageControlTab31->ActivePage(), j.TabSheet31_5);
        ASSERT_TRUE(j.DBGrid17->DataSet()->Locate(QStringLiteral("CODIGO"), 50));
        // Shows the variables of the group on which the cursor of DBGrid17 stands, which is why
        // Locate goes to 50 first.
        j.ExibeVariaveisGrupo(QString());
        EXPECT_EQ(j.PageControlTab31_5->ActivePage(), j.TabSheet31_5_2);
        j.Button101->click();
        // Rows 11 to 14 fill the first four fields, the NULL of row 12 giving an empty one. The
        // fifth has no row and is emptied, so CLIENTES does not stay behind.
        EXPECT_EQ(Campos(j), (QStringList{"a", "", "c", "d", ""}));
    });
}

// Group 50 starts with two rows. The first update fails at its fourth value and must leave those
// two as they were; the second replaces them with five.
TEST_F(Variaveis, AtualizaReplacesTheGroupsRowsOrKeepsThemWhenARowIsRefused) {
    Prepara({"INSERT INTO SQL_03PRESVARS_GR VALUES (50, 'antigo')",
             "INSERT INTO SQL_04PRESVARS_ITENS VALUES (11, 50, 'antigo', 'a', 'a')",
             "INSERT INTO SQL_04PRESVARS_ITENS VALUES (12, 50, 'antigo', 'b', 'b')",
             "CREATE EXCEPTION E_QUARTA 'quarta variavel recusada'",
             "CREATE TRIGGER T_QUARTA FOR SQL_04PRESVARS_ITENS BEFORE INSERT AS BEGIN "
             "IF (NEW.NOME_VAR = 'recusa') THEN EXCEPTION E_QUARTA; END"});
    const QString itens = "SELECT COD_GR, DESCRICAO, CONTEUDO_VAR FROM SQL_04PRESVARS_ITENS ORDER BY CODIGO";
    Abre([&](TFrMontaSql& j) {
        dialogos.clear();
        j.Button102->click();
        EXPECT_EQ(dialogos.messages(), QStringList{"nenhum grupo exibido: escolha antes um grupo em GRUPOS"});
        j.Button100->click();
        j.ExibeVariaveisGrupo(QString());

        dialogos.clear();
        PoeCampos(j, {"v1", "v2", "v3", "recusa", "v5"});
        j.Edit22->setText("novo");
        j.Button102->click();
        ASSERT_EQ(dialogos.messages().size(), 1);
        EXPECT_TRUE(dialogos.messages()[0].contains("quarta variavel recusada"));
        // Read through another connection while the window is still open, so these are the
        // committed rows: the same two, with the old description.
        EXPECT_EQ(Linhas(itens), (QStringList{"50|antigo|a", "50|antigo|b"}));
        EXPECT_EQ(j.DBGrid18->DataSet()->RecordCount(), 2) << "the group is shown as it stays";

        dialogos.clear();
        // Edit22 still holds "novo" from the refused attempt, and the trigger is still there; only
        // the refused value is gone.
        PoeCampos(j, {"v1", "v2", "v3", "v4", "v5"});
        j.Button102->click();
        EXPECT_TRUE(dialogos.messages().isEmpty()) << dialogos.messages().join('|').toStdString();
        EXPECT_EQ(j.DBGrid18->DataSet()->RecordCount(), 5);
    });
    // The new rows keep the group code 50 and take the description from Edit22.
    EXPECT_EQ(Linhas(itens),
              (QStringList{"50|novo|v1", "50|novo|v2", "50|novo|v3", "50|novo|v4", "50|novo|v5"}));
    // The update changes only the rows of the group: its own record keeps the description
    // "antigo".
    EXPECT_EQ(Linhas("SELECT CODIGO, DESCRICAO FROM SQL_03PRESVARS_GR"), QStringList{"50|antigo"});
}

TEST_F(Variaveis, ADoubleClickOnAnEmptyGroupListDoesNothing) {
    Abre([&](TFrMontaSql& j) {
        j.Button100->click();
        ASSERT_NE(j.DBGrid17->DataSet(), nullptr);
        // The grid has an open query without rows, which is a different case from having no query.
        // With no current group the handler must open no detail query and stay on the list page.
        EXPECT_TRUE(j.DBGrid17->DataSet()->IsEmpty());
        j.ExibeVariaveisGrupo(QString());
        EXPECT_EQ(j.DBGrid18->dataSource(), nullptr);
        EXPECT_EQ(j.PageControlTab31_5->ActivePage(), j.TabSheet31_5_1);
    });
    EXPECT_TRUE(dialogos.messages().isEmpty());
}

}  // namespace
