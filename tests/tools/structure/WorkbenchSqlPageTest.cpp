// The workbench's SQL command page, offscreen with scripted dialogs: the
// text built from the table and field lists, "Executar" of a query, of an
// empty text, of statements that are not queries or would move a sequence,
// the text saved and read back, and the foreign key of "CRIA CHAVES" on
// clean and on orphan rows.

#include "BancadaTeste.h"

#include "fb/Catalog.h"
#include "tools/structure/metadata/TiposCampo.h"
#include "ui/CaixaEditavel.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <utility>

using namespace pranchelo;
using pranchelotest::Bancada;
using pranchelotest::ItensLista;

namespace {

QStringList LinhasMemo(const QPlainTextEdit* m) {
    const QString t = m->toPlainText();
    return t.isEmpty() ? QStringList() : t.split('\n');
}

void Prepara(Bancada& b) {
    pranchelotest::Executa(*b.Outra(), {
                                           "CREATE TABLE CLIENTES (CODIGO INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40))",
                                           "CREATE TABLE PEDIDOS (NUMERO INTEGER, CLIENTE INTEGER)",
                                           "INSERT INTO CLIENTES VALUES (2, 'BIA')",
                                           "INSERT INTO CLIENTES VALUES (1, 'ANA')",
                                       });
}

void Seleciona(QListWidget* l, const QString& texto) {
    const auto achados = l->findItems(texto, Qt::MatchExactly);
    ASSERT_EQ(achados.size(), 1) << texto.toStdString();
    l->setCurrentItem(achados.front());
}

TEST(WorkbenchSqlPage, TheListsBuildTheTextAndARepeatedFieldIsAskedFor) {
    Bancada b;
    Prepara(b);
    b.Abre([&] {
        EXPECT_EQ(b.w->PageControlTab6->ActivePage(), b.w->TabComandoSql);
        EXPECT_EQ(ItensLista(b.w->ListBox21), (QStringList{"CLIENTES", "PEDIDOS"}));
        Seleciona(b.w->ListBox21, "CLIENTES");
        emit b.w->ListBox21->itemClicked(b.w->ListBox21->currentItem());
        EXPECT_EQ(ItensLista(b.w->ListBox22), (QStringList{"CODIGO", "NOME"}));
        b.w->ListBox21DblClick();
        Seleciona(b.w->ListBox22, "NOME");
        b.w->ListBox22DblClick();
        EXPECT_EQ(LinhasMemo(b.w->Memo1), (QStringList{"CLIENTES", "CLIENTES.NOME"}));
        EXPECT_TRUE(b.dialogos.questions().isEmpty());

        // The second time it asks: No leaves the text, Yes appends.
        b.dialogos.answerNo();
        b.w->ListBox22DblClick();
        EXPECT_EQ(b.dialogos.questions(), QStringList{"Campo [CLIENTES.NOME] já foi incluído. Repete-o?"});
        EXPECT_EQ(LinhasMemo(b.w->Memo1), (QStringList{"CLIENTES", "CLIENTES.NOME"}));
        b.dialogos.answerYes();
        b.w->ListBox22DblClick();
        EXPECT_EQ(LinhasMemo(b.w->Memo1), (QStringList{"CLIENTES", "CLIENTES.NOME", "CLIENTES.NOME"}));
        // Without regard to case.
        b.w->Memo1->setPlainText("clientes.codigo");
        Seleciona(b.w->ListBox22, "CODIGO");
        b.dialogos.clear();
        b.dialogos.answerNo();
        b.w->ListBox22DblClick();
        EXPECT_EQ(b.dialogos.questions(), QStringList{"Campo [CLIENTES.CODIGO] já foi incluído. Repete-o?"});

        // The popup's entries, on the current table.
        b.w->Memo1->clear();
        Seleciona(b.w->ListBox21, "PEDIDOS");
        const QList<QAction*> entradas = b.w->PopupMenu1->actions();
        ASSERT_EQ(entradas.size(), 3);
        for (QAction* a : entradas) a->trigger();
        EXPECT_EQ(LinhasMemo(b.w->Memo1),
                  (QStringList{"FROM PEDIDOS", "LEFT OUTER JOIN PEDIDOS", "RIGHT OUTER JOIN PEDIDOS"}));
        // Without a current table nothing is added.
        b.w->ListBox21->setCurrentRow(-1);
        entradas.first()->trigger();
        b.w->ListBox21DblClick();
        EXPECT_EQ(LinhasMemo(b.w->Memo1).size(), 3);
    });
}

const char* const kSoConsulta = "Esta página só consulta o banco de dados: nenhum comando dela o altera.";

// A statement typed and the window's close: kept, the window stays with
// its database open; let go, the window closes and its database with it.
TEST(WorkbenchSqlPage, AStatementTypedIsAskedForAtTheCloseBeforeTheDatabaseIsLetGo) {
    Bancada b;
    Prepara(b);
    b.Abre([&] {
        b.w->show();
        pranchelotest::MostraPaginasAte(b.w->Memo1);
        QApplication::processEvents();
        QTest::keyClicks(b.w->Memo1, QStringLiteral("SELECT * FROM CLIENTES"));
        const QStringList perguntas{QStringLiteral("os dados digitados não foram salvos. Salva antes de retornar?"),
                                    QStringLiteral("retorna sem salvar os dados digitados?")};
        for (bool larga : {false, true}) {
            SCOPED_TRACE(larga ? "let go" : "kept");
            b.dialogos.clear();
            b.dialogos.answerNo().answerQuestion(larga);
            b.w->close();
            EXPECT_EQ(b.dialogos.questions(), perguntas);
            EXPECT_EQ(b.w->isVisible(), !larga);
            EXPECT_EQ(b.conexao.db.Connected(), !larga);
            if (!larga) EXPECT_EQ(b.w->Memo1->toPlainText(), QStringLiteral("SELECT * FROM CLIENTES"));
        }
    });
}

TEST(WorkbenchSqlPage, ExecutarShowsTheRowsOfAQueryAndTellsWhatItRefuses) {
    Bancada b;
    Prepara(b);
    pranchelotest::Executa(*b.Outra(), {"CREATE SEQUENCE G_TESTE"});
    b.Abre([&] {
        b.w->Memo1->setPlainText("SELECT NOME\nFROM CLIENTES\nORDER BY CODIGO");
        b.dialogos.answerYes();
        b.w->Executar->click();
        EXPECT_EQ(b.dialogos.questions(), QStringList{"SELECT NOME\nFROM CLIENTES\nORDER BY CODIGO?"});
        EXPECT_EQ(b.w->PageControlTab6->ActivePage(), b.w->TabResultado);
        fb::Query* q = b.w->DBGrid2->DataSet();
        ASSERT_NE(q, nullptr);
        QStringList nomes;
        for (q->First(); !q->Eof(); q->Next()) nomes << q->Fields(0).AsString();
        EXPECT_EQ(nomes, (QStringList{"ANA", "BIA"}));

        enum class Diz {
            Nada,       // asked No: nothing runs, nothing is said
            Erro,       // "Erro: " and the engine's (or the layer's) words
            SoConsulta, // the page's sentence alone: nothing was run
            Recusada,   // the engine refused a write: its words, then the sentence
        };
        const struct {
            const char* texto;
            bool sim;
            Diz diz;
            const char* motivo = nullptr;  // part of the words after "Erro: "
        } casos[] = {
            {"", true, Diz::Erro, "Unexpected end of command"},
            {"SELEC NOME FROM CLIENTES", true, Diz::Erro, "Token unknown"},
            {"SELECT * FROM CLIENTES", false, Diz::Nada},
            // Statements that are not queries are not run.
            {"DELETE FROM CLIENTES", true, Diz::SoConsulta},
            {"UPDATE CLIENTES SET NOME = 'X'", true, Diz::SoConsulta},
            {"INSERT INTO CLIENTES VALUES (3, 'CAIO')", true, Diz::SoConsulta},
            {"DELETE FROM CLIENTES WHERE CODIGO = 1 RETURNING NOME", true, Diz::SoConsulta},
            {"CREATE TABLE T2 (A INTEGER)", true, Diz::SoConsulta},
            {"EXECUTE BLOCK AS BEGIN DELETE FROM CLIENTES; END", true, Diz::SoConsulta},
            // Texts that would move the sequence, whatever their form: it
            // ignores the read-only transaction.
            {"SELECT GEN_ID(G_TESTE, 100) FROM RDB$DATABASE", true, Diz::SoConsulta},
            {"select gen_id /* um passo */ (g_teste, -5) from rdb$database", true, Diz::SoConsulta},
            {"SELECT NEXT VALUE FOR G_TESTE FROM RDB$DATABASE", true, Diz::SoConsulta},
            {"select next\n  value for g_teste from rdb$database", true, Diz::SoConsulta},
            {"SET GENERATOR G_TESTE TO 50", true, Diz::SoConsulta},
            {"ALTER SEQUENCE G_TESTE RESTART WITH 50", true, Diz::SoConsulta},
            {"CREATE SEQUENCE G_OUTRA", true, Diz::SoConsulta},
            {"RECREATE SEQUENCE G_TESTE", true, Diz::SoConsulta},
            {"DROP GENERATOR G_TESTE", true, Diz::SoConsulta},
            {"EXECUTE BLOCK RETURNS (N BIGINT) AS BEGIN N = GEN_ID(G_TESTE, 1); SUSPEND; END", true, Diz::SoConsulta},
            {"EXECUTE BLOCK RETURNS (N BIGINT) AS BEGIN EXECUTE STATEMENT 'SELECT GEN_ID(G_TESTE, 1) FROM RDB$DATABASE' "
             "INTO :N; SUSPEND; END",
             true, Diz::SoConsulta},
            {"EXECUTE BLOCK RETURNS (N BIGINT) AS BEGIN EXECUTE STATEMENT q'{SELECT NEXT VALUE FOR G_TESTE FROM "
             "RDB$DATABASE}' INTO :N; SUSPEND; END",
             true, Diz::SoConsulta},
            // Queries that write: the engine refuses them, and nothing
            // changes.
            {"EXECUTE BLOCK RETURNS (N INTEGER) AS BEGIN DELETE FROM CLIENTES; N = ROW_COUNT; SUSPEND; END", true,
             Diz::Recusada, "read-only transaction"},
            {"EXECUTE BLOCK RETURNS (N INTEGER) AS BEGIN EXECUTE STATEMENT 'DROP TABLE CLIENTES'; N = 1; SUSPEND; END",
             true, Diz::Recusada, "read-only transaction"},
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(c.texto);
            b.dialogos.clear();
            b.w->PageControlTab6->setActivePage(b.w->TabComandoSql);
            b.w->Memo1->setPlainText(QString::fromUtf8(c.texto));
            b.dialogos.answerQuestion(c.sim);
            b.w->Executar->click();
            EXPECT_EQ(b.w->PageControlTab6->ActivePage(), b.w->TabComandoSql);
            EXPECT_FALSE(b.w->qr2.Active());
            if (c.diz == Diz::Nada) {
                EXPECT_TRUE(b.dialogos.messages().isEmpty());
                continue;
            }
            ASSERT_EQ(b.dialogos.messages().size(), 1);
            const QString m = b.dialogos.messages().first();
            if (c.diz == Diz::SoConsulta) {
                EXPECT_EQ(m, QString::fromUtf8(kSoConsulta));
                continue;
            }
            EXPECT_TRUE(m.startsWith("Erro: ")) << m.toStdString();
            EXPECT_TRUE(m.contains(QString::fromUtf8(c.motivo))) << m.toStdString();
            EXPECT_EQ(m.endsWith("\n" + QString::fromUtf8(kSoConsulta)), c.diz == Diz::Recusada) << m.toStdString();
        }

        // The words only look like a sequence's inside a literal, a quoted
        // name, a longer name or a comment, and a cursor for update reads
        // as a query: the query runs.
        const struct {
            const char* texto;
            const char* valor;  // the first column of its first row
        } consultas[] = {
            {"SELECT 'GEN_ID(G_TESTE, 1)' FROM RDB$DATABASE", "GEN_ID(G_TESTE, 1)"},
            {"SELECT 'NEXT VALUE FOR G_TESTE', 'SET GENERATOR G_TESTE TO 9' FROM RDB$DATABASE", "NEXT VALUE FOR G_TESTE"},
            {"SELECT NOME AS \"GEN_ID\" FROM CLIENTES ORDER BY CODIGO", "ANA"},
            {"SELECT CODIGO AS MEU_GEN_ID FROM CLIENTES ORDER BY CODIGO -- GEN_ID(G_TESTE, 1)", "1"},
            {"SELECT NOME FROM CLIENTES /* NEXT VALUE FOR G_TESTE */ ORDER BY CODIGO DESC", "BIA"},
            {"SELECT NOME FROM CLIENTES ORDER BY CODIGO FOR UPDATE", "ANA"},
        };
        for (const auto& c : consultas) {
            SCOPED_TRACE(c.texto);
            b.dialogos.clear();
            b.w->PageControlTab6->setActivePage(b.w->TabComandoSql);
            b.w->Memo1->setPlainText(QString::fromUtf8(c.texto));
            b.dialogos.answerYes();
            b.w->Executar->click();
            EXPECT_TRUE(b.dialogos.messages().isEmpty()) << b.dialogos.messages().join('\n').toStdString();
            EXPECT_EQ(b.w->PageControlTab6->ActivePage(), b.w->TabResultado);
            ASSERT_TRUE(b.w->qr2.Active());
            EXPECT_EQ(b.w->qr2.Fields(0).AsString(), QString::fromUtf8(c.valor));
        }
    });
    auto outra = b.Outra();
    EXPECT_EQ(pranchelotest::Linhas(*outra, "SELECT COUNT(*) FROM CLIENTES"), QStringList{"2"});
    EXPECT_EQ(pranchelotest::Linhas(*outra, "SELECT NOME FROM CLIENTES ORDER BY CODIGO"), (QStringList{"ANA", "BIA"}));
    // The sequence never moved, and no object came or went.
    EXPECT_EQ(pranchelotest::Linhas(*outra, "SELECT GEN_ID(G_TESTE, 0) FROM RDB$DATABASE"), QStringList{"0"});
    EXPECT_EQ(pranchelotest::Linhas(*outra, "SELECT TRIM(RDB$GENERATOR_NAME) FROM RDB$GENERATORS "
                                            "WHERE RDB$SYSTEM_FLAG = 0"),
              QStringList{"G_TESTE"});
    EXPECT_TRUE(pranchelotest::Linhas(*outra, "SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'T2'").isEmpty());
}

TEST(WorkbenchSqlPage, SalvarThenLerGivesTheSameLinesAndLimparEmptiesTheText) {
    Bancada b;
    Prepara(b);
    const QString arquivo = b.pasta.file("consulta");
    const QStringList linhas = {"SELECT NOME -- preço", "", "FROM CLIENTES"};
    b.Abre([&] {
        b.w->Memo1->setPlainText(linhas.join('\n'));
        b.dialogos.answerSaveFile(arquivo);
        b.w->BitBtn2->click();
        // The default extension, the Windows code page, CR LF.
        EXPECT_EQ(pranchelotest::Le(arquivo + ".sql"), QByteArray("SELECT NOME -- pre\xe7o\r\n\r\nFROM CLIENTES\r\n"));
        EXPECT_EQ(b.dialogos.shown().last().filter, "Arquivos Sql (*.sql);;Arquivos Txt (*.txt);;Todos os Arquivos (*.*)");

        b.w->Memo1->setPlainText("outro texto");
        b.dialogos.answerOpenFile(arquivo + ".sql");
        b.w->BitBtn3->click();
        EXPECT_EQ(LinhasMemo(b.w->Memo1), linhas);
        // A file that cannot be read, or may have been cut, leaves the text.
        b.dialogos.answerOpenFile(b.pasta.file("nada.sql"));
        EXPECT_THROW(b.w->BitBtn3Click(), std::exception);
        EXPECT_EQ(LinhasMemo(b.w->Memo1), linhas);
        {
            QFile f(b.pasta.file("cortado.sql"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("SELECT NOME\r\nFROM CLIENTES WHERE CODIGO = 1");
        }
        b.dialogos.answerOpenFile(b.pasta.file("cortado.sql"));
        try {
            b.w->BitBtn3Click();
            ADD_FAILURE() << "a cut file read";
        } catch (const std::exception& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).endsWith(
                QStringLiteral(" recusado, nada foi lido: linha 2: última linha sem fim de linha: o arquivo pode estar "
                               "cortado")))
                << e.what();
        }
        EXPECT_EQ(LinhasMemo(b.w->Memo1), linhas);

        b.w->Memo1->setPlainText("SELECT * FROM CLIENTES");
        b.dialogos.answerYes();
        b.w->Executar->click();
        ASSERT_TRUE(b.w->qr2.Active());
        b.dialogos.clear();
        b.dialogos.answerYes();
        b.w->Button1->click();
        EXPECT_EQ(b.dialogos.questions(), QStringList{"fechar consulta?"});
        EXPECT_TRUE(b.w->Memo1->toPlainText().isEmpty());
        EXPECT_FALSE(b.w->qr2.Active());

        b.dialogos.clear();
        b.w->Button10->click();
        EXPECT_EQ(b.dialogos.messages(), QStringList{"rotina em elaboração"});
    });
}

// A statement file with a line wider than a window's line is read whole,
// editable, unwrapped, and saved whole; one larger than the box holds (a
// query of 65,000 lines, most of them comments) is shown in part,
// read-only, and saved and run whole, every line as read; a name added to
// it from the lists makes it a text the box does not hold, neither saved
// nor run until the text is cleared.
TEST(WorkbenchSqlPage, AFileShownInPartIsSavedAndRunWholeAndAnAddedOneIsRefused) {
    Bancada b;
    Prepara(b);
    const QString larga = b.pasta.file("larga.sql");
    const QString enorme = b.pasta.file("enorme.sql");
    const QByteArray textoLargo = "SELECT NOME FROM CLIENTES WHERE NOME <> '" + QByteArray(3000, 'l') + "'\r\n";
    // Its last line alone keeps only BIA: the rows tell that it ran.
    QByteArray textoEnorme = "SELECT CODIGO, NOME FROM CLIENTES\r\n";
    for (int i = 2; i < 65000; ++i)
        textoEnorme += "-- linha " + QByteArray::number(i) + " da consulta, um comentario que a consulta guarda para quem a le\r\n";
    textoEnorme += "WHERE CODIGO = 2\r\n";
    ASSERT_GT(textoEnorme.size() - 2 * 65000, ui::kCaracteresNaCaixaEditavel) << "the box must show it in part";
    for (const auto& [arquivo, bytes] : {std::pair{larga, textoLargo}, std::pair{enorme, textoEnorme}}) {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    const QString recusa = QString::fromUtf8("a caixa mostra só uma parte do texto lido, somente para leitura: nada foi feito");
    b.Abre([&] {
        b.dialogos.answerOpenFile(larga);
        b.w->BitBtn3->click();
        EXPECT_FALSE(b.w->Memo1->isReadOnly());
        EXPECT_EQ(b.w->Memo1->lineWrapMode(), QPlainTextEdit::NoWrap);
        b.dialogos.answerSaveFile(b.pasta.file("copia.sql"));
        b.w->BitBtn2->click();
        EXPECT_EQ(pranchelotest::Le(b.pasta.file("copia.sql")), textoLargo);

        b.dialogos.answerOpenFile(enorme);
        b.w->BitBtn3->click();
        EXPECT_TRUE(b.w->Memo1->isReadOnly());
        EXPECT_FALSE(ui::TextoInteiro(b.w->Memo1));
        b.dialogos.answerSaveFile(b.pasta.file("copia.sql"));
        b.w->BitBtn2->click();
        EXPECT_TRUE(pranchelotest::Le(b.pasta.file("copia.sql")) == textoEnorme) << "saved whole, as read";
        b.dialogos.clear();
        b.dialogos.answerYes();
        b.w->Executar->click();
        ASSERT_TRUE(b.w->qr2.Active()) << b.dialogos.messages().join('\n').toStdString();
        QStringList linhas;
        for (b.w->qr2.First(); !b.w->qr2.Eof(); b.w->qr2.Next())
            linhas << b.w->qr2.Fields(0).AsString() + '|' + b.w->qr2.Fields(1).AsString().trimmed();
        EXPECT_EQ(linhas, QStringList{"2|BIA"});

        // A name added from the table list: the box holds neither the file
        // nor the name.
        b.w->qr2.Close();
        Seleciona(b.w->ListBox21, "CLIENTES");
        b.w->ListBox21DblClick();
        b.dialogos.clear();
        b.w->BitBtn2->click();
        b.w->Executar->click();
        EXPECT_EQ(b.dialogos.messages(), (QStringList{recusa, recusa})) << "refused before a file or a yes is asked for";
        EXPECT_FALSE(b.w->qr2.Active());

        b.dialogos.answerYes();
        b.w->Button1->click();
        EXPECT_FALSE(b.w->Memo1->isReadOnly());
        b.w->Memo1->setPlainText("SELECT * FROM CLIENTES");
        b.dialogos.answerYes();
        b.w->Executar->click();
        EXPECT_TRUE(b.w->qr2.Active());
    });
}

// Objects that move a sequence when read: a view whose column calls GEN_ID,
// a selectable procedure that does (as the migration's NOVOSEQ_ procedures
// do), a function, a table's computed column, and what reads them in turn;
// a procedure or function that runs statements of its own (EXECUTE
// STATEMENT, whatever its text); and a text run by EXECUTE STATEMENT that
// is not one plain literal. None of them runs, the refusal names the
// object read and its way to the sequence, and every sequence stays where
// it was; what only looks like them runs, and so does a block that reads
// into its own variables, comments before it or not.
TEST(WorkbenchSqlPage, NoTextMovesASequenceThroughAViewAProcedureOrAStatementPutTogether) {
    Bancada b;
    Prepara(b);
    pranchelotest::Executa(*b.Outra(), {
        "CREATE SEQUENCE G",
        "CREATE SEQUENCE G_CALC",
        "CREATE VIEW V_GEN AS SELECT GEN_ID(G, 1000) AS N FROM RDB$DATABASE",
        "CREATE VIEW V_SOBRE_V AS SELECT N FROM V_GEN",
        "CREATE VIEW \"v_citada\" AS SELECT NEXT VALUE FOR G AS N FROM RDB$DATABASE",
        "CREATE VIEW V_LIMPA AS SELECT NOME FROM CLIENTES",
        "CREATE PROCEDURE P_GEN RETURNS (N BIGINT) AS BEGIN N = GEN_ID(G, 7); SUSPEND; END",
        "CREATE PROCEDURE P_SOBRE_P RETURNS (N BIGINT) AS BEGIN SELECT N FROM P_GEN INTO :N; SUSPEND; END",
        "CREATE PROCEDURE NOVOSEQ_CLIENTES RETURNS (N BIGINT) AS BEGIN N = NEXT VALUE FOR G; SUSPEND; END",
        "CREATE FUNCTION F_GEN RETURNS BIGINT AS BEGIN RETURN GEN_ID(G, 3); END",
        "CREATE TABLE T_CALC (A INTEGER, C COMPUTED BY (GEN_ID(G_CALC, 1)))",
        "INSERT INTO T_CALC (A) VALUES (1)",
        "CREATE VIEW V_CALC AS SELECT C FROM T_CALC",
        "CREATE PROCEDURE P_ES RETURNS (N BIGINT) AS BEGIN "
        "EXECUTE STATEMENT 'SELECT GEN_ID(G, 5) FROM RDB$DATABASE' INTO :N; SUSPEND; END",
        "CREATE VIEW V_ES AS SELECT N FROM P_ES",
        "CREATE PROCEDURE P_SOBRE_ES RETURNS (N BIGINT) AS BEGIN SELECT N FROM P_ES INTO :N; SUSPEND; END",
        "CREATE FUNCTION F_ES RETURNS BIGINT AS DECLARE N BIGINT; BEGIN "
        "EXECUTE STATEMENT 'SELECT GEN_ID(G, 100) FROM RDB$DATABASE' INTO :N; RETURN N; END",
        "CREATE PACKAGE PK_ES AS BEGIN FUNCTION F RETURNS BIGINT; END",
        "CREATE PACKAGE BODY PK_ES AS BEGIN FUNCTION F RETURNS BIGINT AS DECLARE N BIGINT; BEGIN "
        "EXECUTE STATEMENT 'SELECT GEN_ID(G, 1) FROM RDB$DATABASE' INTO :N; RETURN N; END END",
        // The words only in a comment and in a literal.
        "CREATE PROCEDURE P_DIZ RETURNS (T VARCHAR(40)) AS BEGIN /* sem EXECUTE STATEMENT */ "
        "T = 'EXECUTE STATEMENT'; SUSPEND; END",
    });
    b.Abre([&] {
        const struct {
            const char* texto;
            const char* motivo;  // the line after the page's sentence; none for a text put together
        } recusados[] = {
            {"SELECT * FROM V_GEN", "V_GEN move uma sequência: V_GEN → G."},
            {"select n from v_gen", "V_GEN move uma sequência: V_GEN → G."},
            {"SELECT * FROM \"V_GEN\"", "V_GEN move uma sequência: V_GEN → G."},
            {"SELECT * FROM V_SOBRE_V", "V_SOBRE_V move uma sequência: V_SOBRE_V → V_GEN → G."},
            {"SELECT * FROM \"v_citada\"", "v_citada move uma sequência: v_citada → G."},
            {"SELECT * FROM P_GEN", "P_GEN move uma sequência: P_GEN → G."},
            {"SELECT * FROM P_SOBRE_P", "P_SOBRE_P move uma sequência: P_SOBRE_P → P_GEN → G."},
            {"SELECT * FROM NOVOSEQ_CLIENTES", "NOVOSEQ_CLIENTES move uma sequência: NOVOSEQ_CLIENTES → G."},
            {"SELECT F_GEN() FROM RDB$DATABASE", "F_GEN move uma sequência: F_GEN → G."},
            {"SELECT C FROM T_CALC", "T_CALC move uma sequência: T_CALC → G_CALC."},
            {"SELECT C FROM V_CALC", "V_CALC move uma sequência: V_CALC → T_CALC → G_CALC."},
            {"SELECT NOME FROM CLIENTES WHERE CODIGO < (SELECT N FROM V_GEN)", "V_GEN move uma sequência: V_GEN → G."},
            {"EXECUTE BLOCK RETURNS (N BIGINT) AS BEGIN SELECT N FROM P_GEN INTO :N; SUSPEND; END",
             "P_GEN move uma sequência: P_GEN → G."},
            // Routines that run statements of their own, and what reads them.
            {"SELECT * FROM P_ES", "P_ES pode mover uma sequência: P_ES → EXECUTE STATEMENT."},
            {"SELECT * FROM V_ES", "V_ES pode mover uma sequência: V_ES → P_ES → EXECUTE STATEMENT."},
            {"SELECT * FROM P_SOBRE_ES", "P_SOBRE_ES pode mover uma sequência: P_SOBRE_ES → P_ES → EXECUTE STATEMENT."},
            {"SELECT F_ES() FROM RDB$DATABASE", "F_ES pode mover uma sequência: F_ES → EXECUTE STATEMENT."},
            {"SELECT PK_ES.F() FROM RDB$DATABASE", "PK_ES pode mover uma sequência: PK_ES → EXECUTE STATEMENT."},
            // The text of EXECUTE STATEMENT put together from pieces, in a
            // literal or in a variable, or naming such an object.
            {"EXECUTE BLOCK RETURNS (N BIGINT) AS BEGIN EXECUTE STATEMENT 'SELECT GEN' || '_ID(G, 5) FROM RDB$DATABASE' "
             "INTO :N; SUSPEND; END",
             nullptr},
            {"EXECUTE BLOCK RETURNS (N BIGINT) AS BEGIN EXECUTE STATEMENT ('SELECT GEN' || '_ID(G, 5) FROM RDB$DATABASE') "
             "INTO :N; SUSPEND; END",
             nullptr},
            {"EXECUTE BLOCK RETURNS (N BIGINT) AS DECLARE S VARCHAR(100); BEGIN S = 'SELECT GEN' || '_ID(G, 5) FROM "
             "RDB$DATABASE'; EXECUTE STATEMENT S INTO :N; SUSPEND; END",
             nullptr},
            {"EXECUTE BLOCK RETURNS (N BIGINT) AS BEGIN EXECUTE STATEMENT 'SELECT N FROM V_GEN' INTO :N; SUSPEND; END",
             "V_GEN move uma sequência: V_GEN → G."},
        };
        for (const auto& c : recusados) {
            SCOPED_TRACE(c.texto);
            b.dialogos.clear();
            b.w->PageControlTab6->setActivePage(b.w->TabComandoSql);
            b.w->Memo1->setPlainText(QString::fromUtf8(c.texto));
            b.dialogos.answerYes();
            b.w->Executar->click();
            EXPECT_EQ(b.dialogos.messages(),
                      QStringList{QString::fromUtf8(kSoConsulta) +
                                  (c.motivo ? "\n" + QString::fromUtf8(c.motivo) : QString())});
            EXPECT_EQ(b.w->PageControlTab6->ActivePage(), b.w->TabComandoSql);
            EXPECT_FALSE(b.w->qr2.Active());
        }

        const struct {
            const char* texto;
            const char* valor;  // the first column of its first row
        } consultas[] = {
            {"SELECT NOME FROM V_LIMPA ORDER BY NOME", "ANA"},
            {"SELECT 'V_GEN', 'P_GEN' FROM RDB$DATABASE", "V_GEN"},
            {"SELECT CODIGO AS MEU_P_GEN FROM CLIENTES ORDER BY CODIGO", "1"},
            // A name in other letters than the quoted view's is another one.
            {"SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'v_citada'", "1"},
            // A read-only block that reads into its own variable, and one
            // that runs one plain literal.
            {"EXECUTE BLOCK RETURNS (V INTEGER) AS BEGIN SELECT 1 FROM RDB$DATABASE INTO :V; SUSPEND; END", "1"},
            {"EXECUTE BLOCK RETURNS (V VARCHAR(40)) AS BEGIN EXECUTE STATEMENT ('SELECT NOME FROM CLIENTES WHERE "
             "CODIGO = 2') INTO :V; SUSPEND; END",
             "BIA"},
            {"-- um valor só\n  /* lido no bloco */\n\nEXECUTE BLOCK RETURNS (V INTEGER) AS BEGIN "
             "SELECT 2 FROM RDB$DATABASE INTO :V; SUSPEND; END",
             "2"},
            {"SELECT T FROM P_DIZ", "EXECUTE STATEMENT"},
        };
        for (const auto& c : consultas) {
            SCOPED_TRACE(c.texto);
            b.dialogos.clear();
            b.w->PageControlTab6->setActivePage(b.w->TabComandoSql);
            b.w->Memo1->setPlainText(QString::fromUtf8(c.texto));
            b.dialogos.answerYes();
            b.w->Executar->click();
            EXPECT_TRUE(b.dialogos.messages().isEmpty()) << b.dialogos.messages().join('\n').toStdString();
            EXPECT_EQ(b.w->PageControlTab6->ActivePage(), b.w->TabResultado);
            ASSERT_TRUE(b.w->qr2.Active());
            EXPECT_EQ(b.w->qr2.Fields(0).AsString(), QString::fromUtf8(c.valor));
        }
    });
    auto outra = b.Outra();
    EXPECT_EQ(pranchelotest::Linhas(*outra, "SELECT GEN_ID(G, 0), GEN_ID(G_CALC, 0) FROM RDB$DATABASE"),
              QStringList{"0|0"});
}

// --------------------------------------------------------- foreign key

// CONSTRAINT NAME | TYPE of the constraints of a table, seen from a
// connection of the test's own.
QStringList Restricoes(Bancada& b, const char* tabela) {
    return pranchelotest::Linhas(*b.Outra(), QStringLiteral("SELECT TRIM(RDB$CONSTRAINT_NAME), TRIM(RDB$CONSTRAINT_TYPE) "
                                                             "FROM RDB$RELATION_CONSTRAINTS WHERE RDB$RELATION_NAME = '%1' "
                                                             "AND RDB$CONSTRAINT_TYPE = 'FOREIGN KEY'")
                                                 .arg(QLatin1String(tabela)));
}

TEST(WorkbenchSqlPageKeys, TheForeignKeyIsCommittedAtOnceAndAnOrphanRowIsToldWithItsKeyValue) {
    Bancada b;
    pranchelotest::Executa(*b.Outra(), {
                                           "CREATE TABLE PAIS (CODIGO INTEGER NOT NULL PRIMARY KEY)",
                                           "CREATE TABLE FILHOS (CODIGO INTEGER, CODPAI INTEGER)",
                                           "CREATE TABLE ORFAOS (CODIGO INTEGER, CODPAI INTEGER)",
                                           "INSERT INTO PAIS VALUES (1)",
                                           "INSERT INTO FILHOS VALUES (10, 1)",
                                           "INSERT INTO ORFAOS VALUES (20, 99)",
                                       });
    b.Abre([&] {
        // Typing the table always writes the constraint's name.
        b.w->Edit25->setText("MEU_NOME");
        b.w->Edit5->setText("FILHOS");
        EXPECT_EQ(b.w->Edit25->text(), "FK_FILHOS_1");
        b.w->Edit13->setText("CODPAI");
        b.w->Edit14->setText("PAIS");
        b.w->Edit15->setText("CODIGO");
        b.dialogos.answerYes();
        b.w->Button11->click();
        EXPECT_EQ(b.dialogos.questions(), QStringList{"alter table FILHOS\nadd constraint FK_FILHOS_1\n"
                                                      "FOREIGN KEY( CODPAI)\nREFERENCES PAIS(CODIGO)?"});
        EXPECT_TRUE(b.dialogos.messages().isEmpty()) << b.dialogos.messages().join('\n').toStdString();
        EXPECT_EQ(Restricoes(b, "FILHOS"), QStringList{"FK_FILHOS_1|FOREIGN KEY"});

        b.dialogos.clear();
        b.w->Edit5->setText("ORFAOS");
        b.dialogos.answerYes();
        try {
            b.w->Button11Click();
            ADD_FAILURE() << "an orphan row was let through";
        } catch (const ErroRotinas& e) {
            EXPECT_TRUE(e.message().startsWith("erro modulo RotinasFirebird --> AdicionaChaveExtrangeira:\n"))
                << e.message().toStdString();
            EXPECT_TRUE(e.message().contains("Problematic key value")) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains("99")) << e.message().toStdString();
        }
        EXPECT_TRUE(Restricoes(b, "ORFAOS").isEmpty());
        // Later commits raise nothing.
        b.w->Memo1->setPlainText("SELECT * FROM ORFAOS");
        b.dialogos.answerYes();
        b.w->Executar->click();
        EXPECT_TRUE(b.w->qr2.Active());
        b.w->tr.CommitRetaining();
        // A No adds nothing.
        b.dialogos.clear();
        b.w->Edit5->setText("ORFAOS");
        b.dialogos.answerNo();
        b.w->Button11->click();
        EXPECT_TRUE(b.dialogos.messages().isEmpty());
        EXPECT_TRUE(Restricoes(b, "ORFAOS").isEmpty());
    });
    // The window closed without a word.
    EXPECT_TRUE(b.dialogos.messages().isEmpty());
    EXPECT_FALSE(b.w->db.Connected());
    EXPECT_EQ(Restricoes(b, "FILHOS"), QStringList{"FK_FILHOS_1|FOREIGN KEY"});
}

}  // namespace
