// The query builder's three generic SQL editors, offscreen on a database made
// here: CLIENTES(CODIGO key, NOME indexed) with one row, ITENS(CODNOTA, LINHA
// key, CODCLI foreign key to CLIENTES), a view over both, a trigger, a
// selectable and an executable procedure and three generators, one of them
// gen_x beside GEN_X. Dialog answers come from a script; a second connection
// tells what the database holds.

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "common/TFrMensBrevanton2.h"
#include "common/TFrMensOutros.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "queries/builder/TFrMontaSql.h"
#include "common/TVarDb.h"
#include "db/schema/SchemaBuilder.h"
#include "db/schema/TabelaExecucaoScript.h"
#include "ui/CaixaEditavel.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"
#include "ui/ScriptedDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// Closes the builder's message window whenever it comes up, keeping its text.
class FechaMensagens {
public:
    // The message window blocks the click that raised it, since it runs its own modal event loop.
    // The timer keeps firing inside that loop and its slot rejects the window, so the click can
    // return. An instance must therefore exist before the click that is expected to fail.
    FechaMensagens() {
        t_.setInterval(5);
        QObject::connect(&t_, &QTimer::timeout, [this] {
            // No modal window, or a modal window of another class, gives null here, and the timer
            // simply tries again 5 ms later.
            auto* m = qobject_cast<TFrMensBrevanton2*>(QApplication::activeModalWidget());
            if (!m) return;
            // The text is taken before reject() and trimmed, so that it can be compared word for
            // word with the message recorded by the scripted dialogs.
            textos << m->Memo1->toPlainText().trimmed();
            m->reject();
        });
        t_.start();
    }
    QStringList textos;

private:
    // Declared after textos, so it is destroyed first: no timeout can reach the list once that is
    // gone.
    QTimer t_;
};

// Each test gets a new folder, a new database file and a new window. Tests drive the window inside
// Abre() and look at the database through Prepara(), Valor() and Codigos(), which open their own
// connections and so see committed work, not what the window still holds in a transaction. The
// members are public because the free helpers below also use them.
class Genericos : public ::testing::Test {
public:
    // Builds the database, closes that connection, and then makes the window. The window learns of
    // the database through the global VarDbMontaSql, whose directory and file name together give
    // the same path as caminho.
    void SetUp() override {
        caminho = pasta.file(QStringLiteral("GEN.FDB"));
        fb::ConnectParams p;
        p.databaseName = caminho;
        fb::Database d(p);
        d.Create();
        for (const char* s :
             {"CREATE TABLE CLIENTES (CODIGO INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(20))",
              "CREATE INDEX IX_CLI_NOME ON CLIENTES (NOME)",
              "CREATE TABLE ITENS (CODNOTA INTEGER NOT NULL, LINHA INTEGER NOT NULL, CODCLI INTEGER, "
              "CONSTRAINT PK_ITENS PRIMARY KEY (CODNOTA, LINHA), "
              "CONSTRAINT FK_ITENS_CLI FOREIGN KEY (CODCLI) REFERENCES CLIENTES (CODIGO))",
              "CREATE VIEW V_CLI_ITENS AS SELECT C.NOME, I.LINHA FROM CLIENTES C JOIN ITENS I ON I.CODCLI = C.CODIGO",
              "CREATE GENERATOR GEN_CLIENTES", "CREATE GENERATOR GEN_X", "CREATE GENERATOR \"gen_x\"",
              "CREATE TRIGGER TR_CLIENTES FOR CLIENTES BEFORE INSERT AS BEGIN NEW.NOME = UPPER(NEW.NOME); END",
              "CREATE PROCEDURE P_LISTA RETURNS (N INTEGER) AS BEGIN FOR SELECT CODIGO FROM CLIENTES INTO :N DO "
              "SUSPEND; END",
              "CREATE PROCEDURE P_EXEC (B INTEGER, A INTEGER) AS BEGIN END",
              "INSERT INTO CLIENTES VALUES (1, 'ANA')"}) {
            d.ExecuteImmediate(QString::fromLatin1(s));
            // Committed one by one: Firebird completes a structure change at commit, so the view,
            // the trigger and the final INSERT need the tables of the earlier statements already
            // committed. The INSERT fires TR_CLIENTES, which leaves 'ANA' as it is because it is
            // already in capitals.
            d.DefaultTransaction().CommitRetaining();
        }
        d.Close();
        // VarDbMontaSql outlives the test, so it is emptied before being filled and again in
        // TearDown(); nothing set by one test reaches the next.
        VarDbMontaSql.Limpa();
        VarDbMontaSql.diretorio = pasta.path();
        VarDbMontaSql.arquivo = QStringLiteral("GEN.FDB");
        VarDbMontaSql.servidor = QStringLiteral("LOCALHOST");
        VarDbMontaSql.usuario = QStringLiteral("SYSDBA");
        VarDbMontaSql.titulo = QStringLiteral("GENERICOS");
        w = std::make_unique<TFrMontaSql>();
    }
    // The window goes first, while the global data and the message form still exist.
    // FrMensMontaSql is a global pointer, so it is set to null after the delete; otherwise the
    // next test would start with a pointer to a destroyed form.
    void TearDown() override {
        w.reset();
        VarDbMontaSql.Limpa();
        delete FrMensMontaSql;
        FrMensMontaSql = nullptr;
    }
    // Runs passos in place of the modal loop: Execute() calls MostraModal, which clicks Button2,
    // runs the steps and returns as if the window had been closed with Rejected. Everything is
    // over when Abre() returns, so steps may capture locals by reference and the test may check
    // them afterwards. An ASSERT inside passos leaves the lambda alone, not the test, so the
    // checks after Abre() still run.
    void Abre(const std::function<void(TFrMontaSql&)>& passos) {
        w->MostraModal = [this, passos] {
            w->Button2->click();
            passos(*w);
            return int(QDialog::Rejected);
        };
        w->Execute();
    }
    // Statements run and committed through a connection of its own.
    void Prepara(std::initializer_list<const char*> comandos) {
        // Each command is committed on its own, so a later command can use a table made by an
        // earlier one, and the window's connection can see the result. It works before the window
        // opens as well as between two clicks inside Abre().
        fb::ConnectParams p;
        p.databaseName = caminho;
        fb::Database outra(p);
        outra.Open();
        for (const char* c : comandos) {
            outra.ExecuteImmediate(QString::fromLatin1(c));
            outra.DefaultTransaction().CommitRetaining();
        }
        outra.Close();
    }
    // The first column of the first row, through a connection of its own.
    QString Valor(const QString& sql) {
        // A new connection for each call means a new transaction, so the value read is what is
        // committed at that moment, even when called while the window is open.
        fb::ConnectParams p;
        p.databaseName = caminho;
        fb::Database outra(p);
        outra.Open();
        fb::Query q(outra);
        q.setSql(sql);
        q.Open();
        // No row gives a null string. Existe() relies on this to tell an absent name from a
        // present one.
        const QString r = q.Eof() ? QString() : q.Fields(0).AsString();
        q.Close();
        outra.Close();
        return r;
    }
    // CODIGO of CLIENTES, in order, through a connection of its own.
    QStringList Codigos() {
        // Because it reads through a fresh connection, a row inserted by the window appears here
        // after the window's commit and not before. The tests use that to tell a commit from a
        // statement that merely ran.
        fb::ConnectParams p;
        p.databaseName = caminho;
        fb::Database outra(p);
        outra.Open();
        fb::Query q(outra);
        q.setSql(QStringLiteral("SELECT CODIGO FROM CLIENTES ORDER BY CODIGO"));
        q.Open();
        QStringList r;
        for (; !q.Eof(); q.Next()) r << q.Fields(0).AsString();
        q.Close();
        outra.Close();
        return r;
    }
    // The rows of editor n's result, the chosen columns joined by "|", only
    // those whose first chosen column is one of nomes.
    static QStringList Linhas(TFrMontaSql& j, int n, const std::vector<int>& colunas, const QSet<QString>& nomes) {
        // Walks the editor's own query from the first row, so it also shows whether a result
        // survived what another editor or page did in the meantime. colunas must name at least one
        // column, as the filter looks at the first one.
        QStringList r;
        fb::Query* q = j.Generico(n).consulta;
        // A closed query gives an empty list instead of failing. A test that expects {"ANA"}
        // therefore also proves that the result is still open.
        if (!q->Active()) return r;
        for (q->First(); !q->Eof(); q->Next()) {
            QStringList c;
            // Names in the Firebird catalogues come padded with blanks; without the trim they
            // would match neither nomes nor the expected rows.
            for (int i : colunas) c << q->Fields(i).AsString().trimmed();
            if (nomes.contains(c.first())) r << c.join(QLatin1Char('|'));
        }
        return r;
    }

    // The order of these members matters: escopo is built on dialogos and so comes after it, and
    // is destroyed before it. The window comes last, so it would go first even without the reset
    // in TearDown().
    testsupport::ProgramFolder pasta;
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    QString caminho;
    std::unique_ptr<TFrMontaSql> w;
};

// The names made by SetUp(), used to drop the rows of system objects and of the builder's own
// tables from catalogue results. The comparison is case-sensitive, so GEN_X and gen_x are two
// entries.
const QSet<QString> kMeus = {"CLIENTES", "ITENS", "V_CLI_ITENS", "P_LISTA", "P_EXEC", "GEN_CLIENTES",
                             "GEN_X",    "gen_x", "TR_CLIENTES"};

// ---------------------------------------------------- the three editors

TEST_F(Genericos, EachEditorCarriesItsOwnErrorPrefixExportNamesAndReturnCode) {
    // One row for each editor: the routine named in its error text, the base name for the HTML
    // export, its title, the CSV name, and the code it returns. The code is the editor's number
    // plus 2, so editor 1 gives 3.
    const struct {
        int n;
        QString prefixo, base, titulo, csv;
        int retorno;
    } casos[] = {
        {1, "erro rotina TFrMontaSql::BitBtn24Click(TObject *Sender): ", "exportadaSql1",
         "Consulta SQL generico 1 exportada", "ExportaSQLGenerico1.csv", 3},
        {2, "erro rotina TFrMontaSql::BitBtn34Click(TObject *Sender): ", "exportadaSql2",
         "Consulta SQL generico 2 exportada", "ExportaSQLGenerico2.csv", 4},
        {3, "erro rotina TFrMontaSql::BitBtn40Click(TObject *Sender): ", "exportadaSql3",
         "Consulta SQL generico 3 exportada", "ExportaSQLGenerico3.csv", 5},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.n);
        dialogos.clear();
        const QString html = pasta.file(QStringLiteral("g%1.html").arg(c.n));
        const QString csv = pasta.file(QStringLiteral("g%1.csv").arg(c.n));
        QString mensagemErro, nomeHtml, nomeCsv;
        QStringList janela;
        bool ficouNaComposicao = false, foiAoResultado = false;
        Abre([&](TFrMontaSql& j) {
            auto& e = j.Generico(c.n);
            // Must be alive before the first click on selecionar: NADA is not a column, so that
            // click opens the message window and would otherwise not return.
            FechaMensagens f;
            e.texto->setPlainText(QStringLiteral("SELECT NADA\nFROM RDB$DATABASE"));
            e.selecionar->click();
            janela = f.textos;
            ficouNaComposicao = e.paginas->ActivePage() == e.prepara;
            mensagemErro = dialogos.messages().value(0);
            // The same editor recovers from the failure: a valid text in the same box now moves it
            // from the composing page to the result page.
            e.texto->setPlainText(QStringLiteral("SELECT CODIGO, NOME FROM CLIENTES"));
            e.selecionar->click();
            foiAoResultado = e.paginas->ActivePage() == e.resultado;
            dialogos.clear();
            // The answers are queued before the click, in the order they are asked for: the path
            // for the save dialog, then a No. The path differs from the name the dialog proposes,
            // which is read from defaultName, so the proposed name and the written file are
            // checked apart.
            dialogos.answerSaveFile(html).answerNo();
            e.html->click();
            nomeHtml = dialogos.shown().value(0).defaultName;
            dialogos.clear();
            dialogos.answerSaveFile(csv).answerNo();
            e.excel->click();
            nomeCsv = dialogos.shown().value(0).defaultName;
        });
        EXPECT_TRUE(mensagemErro.startsWith(c.prefixo)) << mensagemErro.toStdString();
        // Equality with a one-item list checks two things: a single window came up, and it showed
        // the same text as the error box.
        EXPECT_EQ(janela, QStringList{mensagemErro});
        EXPECT_TRUE(ficouNaComposicao);
        EXPECT_TRUE(foiAoResultado);
        EXPECT_TRUE(nomeHtml.endsWith(c.base + ".html")) << nomeHtml.toStdString();
        EXPECT_TRUE(nomeCsv.endsWith(c.csv)) << nomeCsv.toStdString();
        QFile f(html);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString pagina = QString::fromUtf8(f.readAll());
        EXPECT_TRUE(pagina.contains(c.titulo));
        // The heading names the editor, whatever the file is called.
        EXPECT_TRUE(pagina.contains("registros da tabela " + c.base)) << pagina.toStdString();
        EXPECT_TRUE(pagina.contains("exportada em "));
        EXPECT_TRUE(pagina.contains("ANA"));
        QFile g(csv);
        ASSERT_TRUE(g.open(QIODevice::ReadOnly));
        // The exact bytes fix the format: headings without quotes, values in quotes even when
        // numeric, semicolons between them, and CR LF after the last line too.
        EXPECT_EQ(g.readAll(), QByteArray("CODIGO;NOME\r\n\"1\";\"ANA\"\r\n"));
        EXPECT_EQ(TFrMontaSql::Diferenca(c.n).retornoCpp, c.retorno);
    }
}

TEST_F(Genericos, ASystemRegsButtonReplacesTheTextOfItsOwnEditorOnly) {
    Abre([&](TFrMontaSql& j) {
        // Three different texts, so that a click reaching the wrong editor shows up as a changed
        // line in editor 1 or 3.
        for (int n = 1; n <= 3; ++n) j.Generico(n).texto->setPlainText(QStringLiteral("texto %1").arg(n));
        // "CHAVES PRIMÁRIAS" of the second editor.
        j.Generico(2).regs[5]->click();
        EXPECT_EQ(j.LinhasGenerico(1), QStringList{"texto 1"});
        EXPECT_EQ(j.LinhasGenerico(3), QStringList{"texto 3"});
        EXPECT_EQ(j.LinhasGenerico(2).size(), 12);
        // The index is zero-based: this is the eleventh of the 12 lines.
        EXPECT_EQ(j.LinhasGenerico(2).value(10), "WHERE RDB$CONSTRAINT_TYPE= 'PRIMARY KEY'");
        // There are three editors; asking for a fourth gives an empty list, not a failure.
        EXPECT_TRUE(j.LinhasGenerico(4).isEmpty());
        // Nothing was run.
        EXPECT_FALSE(j.Generico(2).consulta->Active());
        // Button 9 writes a pattern with aa and nn to be filled in, not a query that can be run.
        // The cases of the next test therefore go from button 8 to button 10.
        j.Generico(3).regs[9]->click();
        EXPECT_EQ(j.LinhasGenerico(3), QStringList{"SET GENERATOR aa TO nn"});
    });
}

TEST_F(Genericos, EverySystemRegsQueryRunsAndListsTheCataloguesRows) {
    // botao indexes regs, and colunas holds zero-based columns of the result, the first of which
    // must carry a name found in kMeus. As an example, button 6 with columns 0, 2, 3 and 5 gives
    // "ITENS|CODCLI|CLIENTES|CODIGO" for the foreign key, and "CLIENTES|NOME||" for an index that
    // has no target.
    const struct {
        const char* caso;
        int botao;
        std::vector<int> colunas;
        bool ordenar;  // the text orders by table only
        QStringList linhas;
    } casos[] = {
        {"VIEWS: each view once", 0, {0}, false, {"V_CLI_ITENS"}},
        {"PROCEDURES", 1, {0}, true, {"P_EXEC", "P_LISTA"}},
        {"GENERATORS", 2, {0}, true, {"GEN_CLIENTES", "GEN_X", "gen_x"}},
        {"TRIGGERS", 3, {0}, false, {"TR_CLIENTES"}},
        {"CAMPOS NULOS: table and column", 4, {0, 1}, true, {"CLIENTES|CODIGO", "ITENS|CODNOTA", "ITENS|LINHA"}},
        {"CHAVES PRIMÁRIAS: one row per key column", 5, {0, 1}, true,
         {"CLIENTES|CODIGO", "ITENS|CODNOTA", "ITENS|LINHA"}},
        {"CHAVES ESTRANGEIRAS: every index, the foreign one with its target", 6, {0, 2, 3, 5}, true,
         {"CLIENTES|CODIGO||", "CLIENTES|NOME||", "ITENS|CODCLI|CLIENTES|CODIGO", "ITENS|CODNOTA||", "ITENS|LINHA||"}},
        {"[ÍNDICES: user indexes by table", 7, {1}, true, {"CLIENTES", "CLIENTES", "ITENS", "ITENS"}},
        {"ÍNDICES SECUNDÁRIOS: one row per index column", 8, {0, 2}, true,
         {"CLIENTES|CODIGO", "CLIENTES|NOME", "ITENS|CODCLI", "ITENS|CODNOTA", "ITENS|LINHA"}},
        {"LISTA DE CAMPOS: by table and position with the type's name", 10, {0, 1, 2}, false,
         {"CLIENTES|CODIGO|LONG", "CLIENTES|NOME|VARYING", "ITENS|CODNOTA|LONG", "ITENS|LINHA|LONG",
          "ITENS|CODCLI|LONG", "V_CLI_ITENS|NOME|VARYING", "V_CLI_ITENS|LINHA|LONG"}},
    };
    Abre([&](TFrMontaSql& j) {
        // Four indexes exist: the two primary keys, IX_CLI_NOME and the one Firebird makes for the
        // foreign key. Button 7 lists four rows, two for each table, while button 8 lists five,
        // because the primary key of ITENS has two columns.
        for (const auto& c : casos) {
            SCOPED_TRACE(c.caso);
            dialogos.clear();
            j.Generico(1).regs[size_t(c.botao)]->click();
            j.Generico(1).selecionar->click();
            // An error would put a message here, so an empty list tells a query that ran and found
            // nothing from one that failed.
            EXPECT_TRUE(dialogos.messages().isEmpty()) << dialogos.messages().join('\n').toStdString();
            QStringList r = Linhas(j, 1, c.colunas, kMeus);
            // Where the text does not fix the order within a table, the rows are sorted before
            // comparing. The sort goes by character code, so capitals come before small letters:
            // GEN_CLIENTES, GEN_X, gen_x.
            if (c.ordenar) r.sort();
            EXPECT_EQ(r, c.linhas);
        }
        // The index that backs no constraint is the only one without one.
        j.Generico(1).regs[8]->click();
        j.Generico(1).selecionar->click();
        QStringList semRestricao;
        fb::Query* q = j.Generico(1).consulta;
        // Linhas() can filter on the first chosen column but not on an empty one, so the rows are
        // walked by hand: column 0 is the table, 1 the index and 3 the constraint. The three
        // indexes behind keys have a constraint there, which leaves IX_CLI_NOME.
        for (q->First(); !q->Eof(); q->Next())
            if (kMeus.contains(q->Fields(0).AsString().trimmed()) && q->Fields(3).AsString().trimmed().isEmpty())
                semRestricao << q->Fields(1).AsString().trimmed();
        EXPECT_EQ(semRestricao, QStringList{"IX_CLI_NOME"});
    });
}

// A command file read into an editor, in UTF-8: a NUL refuses it naming
// the line and a file of nothing or of CRs is said, the editor keeping its
// text, so nothing of the file runs; LF CR ends one line; a last line
// without its end (a file that may have been cut) is refused as a NUL is.
TEST_F(Genericos, ACommandFileWithANulIsRefusedNamingTheLineAndTheEditorKeepsItsText) {
    const QString arquivo = pasta.file(QStringLiteral("generico.sql"));
    const QString antes = QStringLiteral("SELECT 1 FROM RDB$DATABASE");
    struct Caso {
        const char* nome;
        QByteArray bytes;
        QString dito;   // the one message, if any
        QString texto;  // the editor's text after it
    };
    // The NUL is put in by replace(), because a plain literal would end at it. "DELETE FROM
    // CLIENTES" has 20 characters, so the NUL is at position 21, counted from 1. In the last case
    // "CODIGO = 1" could be the start of a longer number such as 15, and the cut DELETE would then
    // hit the wrong row.
    const Caso casos[] = {
        {"NUL", QByteArray("DELETE FROM CLIENTES#\r\n").replace('#', '\0'),
         "arquivo " + arquivo + " recusado, nada foi lido: linha 1: byte NUL na posição 21", antes},
        {"3000 CRs", QByteArray(3000, '\r'), "arquivo " + arquivo + " vazio: nada foi lido", antes},
        {"empty", QByteArray(), "arquivo " + arquivo + " vazio: nada foi lido", antes},
        {"LF CR", "SELECT NOME\n\rFROM CLIENTES WHERE NOME = 'AÇÚCAR'\n\r", QString(),
         QStringLiteral("SELECT NOME\nFROM CLIENTES WHERE NOME = 'AÇÚCAR'")},
        {"last line cut inside a number", "DELETE FROM CLIENTES\r\nWHERE CODIGO = 1",
         "arquivo " + arquivo + " recusado, nada foi lido: linha 2: última linha sem fim de linha: o arquivo pode estar cortado",
         antes},
    };
    Abre([&](TFrMontaSql& j) {
        auto& e = j.Generico(1);
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            // Every case writes over the same file, since the expected messages name its path.
            // Truncate removes the bytes of the previous case, and close() puts the new ones on
            // disk before the editor reads them.
            QFile f(arquivo);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(c.bytes);
            f.close();
            // Set again before each read, because the LF CR case replaces the text; a refused file
            // must leave exactly this behind.
            e.texto->setPlainText(antes);
            dialogos.clear();
            dialogos.answerOpenFile(arquivo);
            e.ler->click();
            EXPECT_EQ(dialogos.messages(), c.dito.isEmpty() ? QStringList() : QStringList{c.dito});
            EXPECT_EQ(e.texto->toPlainText(), c.texto);
        }
    });
    // Two of the files contain a DELETE on CLIENTES. The row is still there, so reading a file,
    // refused or accepted, ran nothing.
    EXPECT_EQ(Codigos(), QStringList{"1"});
}

// A command file larger than the editor holds (65,000 lines) is shown in
// part, read-only, and saved and run in batch whole, every line as read; a
// table name added to it from the list makes a text the editor does not
// hold: it then saves, runs and exports nothing until it is cleared.
TEST_F(Genericos, ACommandFileShownInPartRunsWholeAndAnAddedOneIsRefusedUntilCleared) {
    const QString arquivo = pasta.file(QStringLiteral("enorme.sql"));
    const QString copia = pasta.file(QStringLiteral("copia.sql"));
    // The numbers start at 2 because SetUp() already stored CODIGO 1, so the rows go from 2 to
    // 65001.
    constexpr int kLinhas = 65000;
    QByteArray bytes;
    for (int i = 2; i < kLinhas + 2; ++i)
        bytes += "INSERT INTO CLIENTES (CODIGO, NOME) VALUES (" + QByteArray::number(i) + ", 'cliente " +
                 QByteArray::number(i) + "') -- linha lida do arquivo de comandos\r\n";
    // Line ends are left out of the count, two bytes for each line. The rest is plain ASCII, so
    // bytes equal characters. If the limit of the box were raised above this size, the file would
    // be shown whole and the test would check nothing, hence the ASSERT.
    ASSERT_GT(bytes.size() - 2 * kLinhas, ui::kCaracteresNaCaixaEditavel) << "the editor must show it in part";
    {
        // The inner block destroys the QFile, which closes it, so that all the bytes are on disk
        // before the editor opens the path.
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    const QString recusa = QString::fromUtf8("a caixa mostra só uma parte do texto lido, somente para leitura: nada foi feito");
    Abre([&](TFrMontaSql& j) {
        auto& e = j.Generico(1);
        dialogos.answerOpenFile(arquivo);
        e.ler->click();
        EXPECT_TRUE(e.texto->isReadOnly());
        EXPECT_FALSE(ui::TextoInteiro(e.texto));
        dialogos.clear();
        dialogos.answerSaveFile(copia);
        e.salvar->click();
        {
            QFile f(copia);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            // Compared inside EXPECT_TRUE so that a difference does not print two texts of several
            // megabytes.
            EXPECT_TRUE(f.readAll() == bytes) << "saved whole, as read";
        }
        e.lote->click();
        EXPECT_EQ(dialogos.messages(), QStringList{"comando executado com sucesso"});
        // Count, lowest and highest together show that no line was lost or repeated: 65000 rows,
        // from 2 to 65001. The lines beyond the part shown in the box must have run for this to
        // hold.
        EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) || '|' || MIN(CODIGO) || '|' || MAX(CODIGO) FROM CLIENTES "
                                       "WHERE CODIGO > 1")),
                  QStringLiteral("65000|2|65001"));
        // The file says 'cliente 65001'; the capitals come from TR_CLIENTES, so the last line went
        // through a normal insert.
        EXPECT_EQ(Valor(QStringLiteral("SELECT NOME FROM CLIENTES WHERE CODIGO = 65001")), QStringLiteral("CLIENTE 65001"));

        // The copy saved above is removed so that its absence after the loop proves that no button
        // wrote it again.
        QFile::remove(copia);
        e.tabelas->setCurrentItem(e.tabelas->findItems(QStringLiteral("CLIENTES"), Qt::MatchExactly).value(0));
        ASSERT_NE(e.tabelas->currentItem(), nullptr);
        j.TabelaGenericoDblClick(1);
        for (QPushButton* b : {e.salvar, e.executar, e.lote, e.exportaCpp}) {
            SCOPED_TRACE(b->text().toStdString());
            dialogos.clear();
            // Answers for a save dialog and a question are queued although the refusal should come
            // before either. A button that went ahead would find its answers, finish its work, and
            // be caught by the message or by the file.
            dialogos.answerSaveFile(copia).answerYes();
            b->click();
            EXPECT_EQ(dialogos.messages(), QStringList{recusa});
        }
        EXPECT_FALSE(QFileInfo::exists(copia));
        // Clearing gives back an editable box and ends the refusal state.
        e.limpar->click();
        EXPECT_FALSE(e.texto->isReadOnly());
    });
    // The 65000 rows of the one batch plus the row of SetUp(); the refused buttons added nothing.
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM CLIENTES")), QStringLiteral("65001"));
}

// ---------------------------------------------------- running the text

TEST_F(Genericos, AnEmptyEditorRunsNothingWhicheverButton) {
    // Editor 3 is used as the window opens it, with no text set. The check for an empty text comes
    // before the question of executar, so there is a message but no question, and the composing
    // page stays in front.
    Abre([&](TFrMontaSql& j) {
        auto& e = j.Generico(3);
        for (QPushButton* b : {e.selecionar, e.executar, e.lote}) {
            dialogos.clear();
            b->click();
            EXPECT_EQ(dialogos.messages(), QStringList{"texto de comando vazio"}) << b->text().toStdString();
            EXPECT_TRUE(dialogos.questions().isEmpty());
        }
        EXPECT_EQ(e.paginas->ActivePage(), e.prepara);
    });
}

TEST_F(Genericos, ExecutarAsksAndCommitsOnlyOnYes) {
    QStringList depoisDoNao, perguntas;
    Abre([&](TFrMontaSql& j) {
        auto& e = j.Generico(2);
        e.texto->setPlainText(QStringLiteral("INSERT INTO CLIENTES (CODIGO, NOME)\nVALUES (2, 'bia')"));
        dialogos.answerNo();
        e.executar->click();
        // Read between the two clicks through another connection, so it shows what the first click
        // committed, which after a No must be nothing.
        depoisDoNao = Codigos();
        dialogos.answerYes();
        e.executar->click();
        // The dialogs are not cleared between the clicks, so both questions are here, while the
        // messages hold a single success text: the No produces none.
        perguntas = dialogos.questions();
    });
    EXPECT_EQ(depoisDoNao, QStringList{"1"});
    ASSERT_EQ(perguntas.size(), 2);
    // The question repeats the statement as typed, line break included, and adds the question mark
    // after its last character.
    EXPECT_EQ(perguntas[0], "executa comando \nINSERT INTO CLIENTES (CODIGO, NOME)\nVALUES (2, 'bia')?");
    EXPECT_EQ(dialogos.messages(), QStringList{"comando executado com sucesso"});
    EXPECT_EQ(Codigos(), (QStringList{"1", "2"}));
}

TEST_F(Genericos, SelecionarOfAStatementWithoutRowsIsRefusedBeforeItRuns) {
    Abre([&](TFrMontaSql& j) {
        auto& e = j.Generico(1);
        FechaMensagens f;
        // DELETE is valid SQL that returns no rows. The refusal has to come before execution,
        // since a run followed by an error could already have removed the row; Codigos() checks
        // that after the window has closed.
        e.texto->setPlainText(QStringLiteral("DELETE FROM CLIENTES"));
        e.selecionar->click();
        ASSERT_EQ(dialogos.messages().size(), 1);
        EXPECT_TRUE(dialogos.messages()[0].contains("O comando não devolve linhas"))
            << dialogos.messages()[0].toStdString();
        EXPECT_EQ(e.paginas->ActivePage(), e.prepara);
    });
    EXPECT_EQ(Codigos(), QStringList{"1"});
}

TEST_F(Genericos, TheBatchSkipsBlankLinesAndAFailingLineLeavesTheTableAsItWas) {
    const struct {
        const char* caso;
        QString texto;
        QString mensagemComeca;
        QStringList codigos;
    } casos[] = {
        {"blank line skipped", "INSERT INTO CLIENTES (CODIGO) VALUES (2)\n\nINSERT INTO CLIENTES (CODIGO) VALUES (3)",
         "comando executado com sucesso", {"1", "2", "3"}},
        {"third line fails: nothing stays",
         "INSERT INTO CLIENTES (CODIGO) VALUES (4)\nINSERT INTO CLIENTES (CODIGO) VALUES (5)\n"
         "INSERT INTO CLIENTES (CODIGO) VALUES (1)",
         "erro na linha 3 do script: INSERT INTO CLIENTES (CODIGO) VALUES (1)", {"1", "2", "3"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        dialogos.clear();
        QStringList grade;
        Abre([&](TFrMontaSql& j) {
            // A result open in another editor keeps its rows.
            j.Generico(2).texto->setPlainText(QStringLiteral("SELECT NOME FROM CLIENTES WHERE CODIGO = 1"));
            j.Generico(2).selecionar->click();
            j.Generico(1).texto->setPlainText(c.texto);
            j.Generico(1).lote->click();
            // Read after the batch in editor 1 has committed or rolled back. Linhas() gives an
            // empty list for a closed query, so finding ANA proves that neither outcome closed the
            // result in editor 2.
            grade = Linhas(j, 2, {0}, {"ANA"});
        });
        // Opening the result in editor 2 gives no message, so the one counted here comes from the
        // batch.
        ASSERT_EQ(dialogos.messages().size(), 1);
        EXPECT_TRUE(dialogos.messages()[0].startsWith(c.mensagemComeca)) << dialogos.messages()[0].toStdString();
        EXPECT_EQ(Codigos(), c.codigos);
        EXPECT_EQ(grade, QStringList{"ANA"});
    }
}

// A batch cut after a change of structure, run from the command block or
// from a generic editor, leaves in the database how far it got: the next
// run of the same lines says it and asks where to start; No runs nothing,
// Yes runs from the line after the lines stored.
TEST_F(Genericos, ABatchCutAfterAChangeOfStructureIsSaidAtTheNextRunWhicheverButtonRanIt) {
    {
        // The table in which a cut batch leaves its progress is made before the window opens. It
        // is built from the schema definition, and its connection is closed again at the end of
        // the block.
        fb::ConnectParams p;
        p.databaseName = caminho;
        fb::Database outra(p);
        outra.Open();
        schema::SchemaBuilder(outra, outra.DefaultTransaction()).CreateTable(schema::TabelaExecucaoScript());
        outra.DefaultTransaction().CommitRetaining();
        outra.Close();
    }
    // The same steps run for the command block and for the batch of editor 2; caixa and botao pick
    // the widgets from the window. The keys 20 and 30 go into the CLIENTES row and the table
    // names, so the second case does not collide with what the first one stored.
    const struct {
        const char* nome;  // the run's name in its words
        int chave;         // the CLIENTES row of line 1
        std::function<QPlainTextEdit*(TFrMontaSql&)> caixa;
        std::function<QPushButton*(TFrMontaSql&)> botao;
        QString sucesso;
    } casos[] = {
        {"bloco de comandos", 20, [](TFrMontaSql& j) { return j.Memo5; }, [](TFrMontaSql& j) { return j.Button14; },
         QString::fromUtf8("operação concluida com sucesso")},
        {"lote do editor 2", 30, [](TFrMontaSql& j) { return j.Generico(2).texto; },
         [](TFrMontaSql& j) { return j.Generico(2).lote; }, QStringLiteral("comando executado com sucesso")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString k = QString::number(c.chave);
        // Line 2 changes the structure and commits line 1 with it; line 4
        // fails until its table is made.
        const QString texto = QStringLiteral("INSERT INTO CLIENTES (CODIGO, NOME) VALUES (%1, 'x')\n"
                                             "CREATE TABLE NOVA_%1 (X INTEGER)\n"
                                             "INSERT INTO NOVA_%1 VALUES (7)\n"
                                             "INSERT INTO FALTA_%1 VALUES (1)")
                                  .arg(k);
        // The whole question is matched from ^ to $, with the run's name escaped. Date and time
        // change at each run, so only their shape is checked, such as 01/02/2000 10:20:30.
        const QRegularExpression pergunta(
            QStringLiteral("^") + QRegularExpression::escape(QString::fromLatin1(c.nome)) +
            QString::fromUtf8(": 2 linhas já gravadas por uma execução interrompida em \\d\\d/\\d\\d/\\d{4} "
                              "\\d\\d:\\d\\d:\\d\\d \\(a linha 2 muda a estrutura do banco e grava as anteriores\\); "
                              "recomeçar da linha 3\\?$"));
        QStringList falha, perguntaNao, ditoNao, perguntaSim, ditoSim;
        QString registro;
        Abre([&](TFrMontaSql& j) {
            c.caixa(j)->setPlainText(texto);
            dialogos.clear();
            c.botao(j)->click();
            falha = dialogos.messages();
            registro = Valor(QStringLiteral("SELECT TRIM(NOME) || '|' || LINHAS || '|' || GRAVADA_ATE || '|' || "
                                            "LINHA_ESTRUTURA FROM AA_090EXEC_SCRIPT"));
            dialogos.clear();
            dialogos.answerNo();
            c.botao(j)->click();
            perguntaNao = dialogos.questions();
            ditoNao = dialogos.messages();
            Prepara({QStringLiteral("CREATE TABLE FALTA_%1 (X INTEGER)").arg(k).toLatin1().constData()});
            dialogos.clear();
            dialogos.answerYes();
            c.botao(j)->click();
            perguntaSim = dialogos.questions();
            ditoSim = dialogos.messages();
        });
        ASSERT_EQ(falha.size(), 1);
        EXPECT_TRUE(falha[0].contains(QString::fromUtf8(
            "erro na linha 4 do script: INSERT INTO FALTA_%1 VALUES (1)").arg(k)))
            << falha[0].toStdString();
        EXPECT_TRUE(falha[0].contains(QString::fromUtf8("as linhas até a 2 ficaram gravadas"))) << falha[0].toStdString();
        EXPECT_EQ(registro, QString::fromLatin1(c.nome) + QStringLiteral("|4|2|2"));
        ASSERT_EQ(perguntaNao.size(), 1);
        EXPECT_TRUE(pergunta.match(perguntaNao[0]).hasMatch()) << perguntaNao[0].toStdString();
        // After a No there is one message and no error. The progress record must survive it,
        // because the next click asks the same question again.
        EXPECT_EQ(ditoNao, QStringList{QString::fromLatin1(c.nome) + QStringLiteral(": nenhum comando foi executado")});
        ASSERT_EQ(perguntaSim.size(), 1);
        EXPECT_TRUE(pergunta.match(perguntaSim[0]).hasMatch()) << perguntaSim[0].toStdString();
        EXPECT_EQ(ditoSim, QStringList{c.sucesso});
        // Every line once: line 3, undone by the failure, ran again.
        EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM CLIENTES WHERE CODIGO = ") + k), QStringLiteral("1"));
        EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) || '|' || MIN(X) FROM NOVA_") + k), QStringLiteral("1|7"));
        EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM FALTA_") + k), QStringLiteral("1"));
        // A batch that reaches its end removes its record. The next case depends on this, since it
        // reads the first row of the table without asking for a name.
        EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM AA_090EXEC_SCRIPT")), QStringLiteral("0"));
    }
}

TEST_F(Genericos, TableAndColumnListsComposeTheText) {
    Abre([&](TFrMontaSql& j) {
        auto& e = j.Generico(2);
        EXPECT_EQ(e.tabelas->findItems("ITENS", Qt::MatchExactly).size(), 1);
        // Views are left out of the table list, so V_CLI_ITENS must not be found there.
        EXPECT_TRUE(e.tabelas->findItems("V_CLI_ITENS", Qt::MatchExactly).isEmpty());
        e.tabelas->setCurrentRow(e.tabelas->row(e.tabelas->findItems("ITENS", Qt::MatchExactly).first()));
        j.TabelaGenericoClick(2);
        QStringList campos;
        for (int i = 0; i < e.campos->count(); ++i) campos << e.campos->item(i)->text();
        // ITENS has no rows: its columns come all the same.
        EXPECT_EQ(campos, (QStringList{"CODNOTA", "LINHA", "CODCLI"}));
        // The double click on a table in an empty editor writes "SELECT * FROM" and the table name
        // as two lines; the one on a column then adds its name as a third.
        j.TabelaGenericoDblClick(2);
        // Rows of the list count from 0, so row 1 is LINHA.
        e.campos->setCurrentRow(1);
        j.CampoGenericoDblClick(2);
        EXPECT_EQ(j.LinhasGenerico(2), (QStringList{"SELECT * FROM", "ITENS", "LINHA"}));
        // System tables only on the box of that editor.
        e.sistema->click();
        EXPECT_FALSE(e.tabelas->findItems("RDB$DATABASE", Qt::MatchExactly).isEmpty());
        // The list of editor 1 is looked at after the click in editor 2, to show that the switch
        // is not shared between them.
        EXPECT_TRUE(j.Generico(1).tabelas->findItems("RDB$DATABASE", Qt::MatchExactly).isEmpty());
    });
}

// ---------------------------------------------------- generators

// PEDIDOS holds CODIGO 3 and 7, VAZIA nothing; ITENS has no CODIGO.
void Generators(Genericos& t) {
    // Sets three relations between generator and table: GEN_PEDIDOS at 5 is behind the highest key
    // 7, GEN_VAZIA at 0 stands beside an empty table, and GEN_ITENS at 2 belongs to a table
    // without CODIGO. Each test calls it before Abre(), so the window finds all of it in place.
    t.Prepara({"CREATE TABLE PEDIDOS (CODIGO INTEGER)", "CREATE TABLE VAZIA (CODIGO INTEGER)",
               "INSERT INTO PEDIDOS VALUES (3)", "INSERT INTO PEDIDOS VALUES (7)", "CREATE GENERATOR GEN_PEDIDOS",
               "SET GENERATOR GEN_PEDIDOS TO 5", "CREATE GENERATOR GEN_VAZIA", "CREATE GENERATOR GEN_ITENS",
               "SET GENERATOR GEN_ITENS TO 2"});
}

// The match is exact and case-sensitive, so gen_x does not pick GEN_X. Setting the current item is
// not a double click; callers run the handler themselves afterwards. A failed ASSERT here returns
// from this function alone and the caller goes on.
void Escolhe(QListWidget* l, const QString& nome) {
    const auto achados = l->findItems(nome, Qt::MatchExactly);
    ASSERT_EQ(achados.size(), 1) << nome.toStdString();
    l->setCurrentItem(achados.first());
}

TEST_F(Genericos, AChosenGeneratorIsComparedWithItsTablesHighestKey) {
    Generators(*this);
    // In these cases the proposed value is the higher of the generator's value and the highest
    // key: 5 and 7 give 7, 2 and -1 give 2. The -1 stands for a table without CODIGO. The update
    // message comes when the two differ, so 0 and 0 give none. The case with 3000000000 comes
    // after the one expecting 0, because both use GEN_VAZIA and the value stays set.
    const struct {
        const char* caso;
        QString generator;
        const char* antes;  // run before the window opens, when given
        QString valor, ultimo, novo;
        QStringList mensagens;
    } casos[] = {
        {"behind the table: the highest key is proposed", "GEN_PEDIDOS", nullptr, "5", "7", "7",
         {"generator precisa ser atualizado"}},
        {"an empty table counts 0", "GEN_VAZIA", nullptr, "0", "0", "0", {}},
        {"a table without CODIGO", "GEN_ITENS", nullptr, "2", "-1", "2",
         {"não existe o campo CODIGO na tabela ITENS", "generator precisa ser atualizado"}},
        {"a value past 32 bits shows whole", "GEN_VAZIA", "SET GENERATOR GEN_VAZIA TO 3000000000", "3000000000",
         "0", "3000000000", {"generator precisa ser atualizado"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        if (c.antes) Prepara({c.antes});
        dialogos.clear();
        QString valor, ultimo, novo, tabela;
        QStringList lista;
        Abre([&](TFrMontaSql& j) {
            j.Button67->click();
            for (int i = 0; i < j.ListBox21->count(); ++i) lista << j.ListBox21->item(i)->text();
            Escolhe(j.ListBox21, c.generator);
            j.ListBox21DblClick();
            valor = j.EditValorGenerator->text();
            ultimo = j.EditUltimoRegistro->text();
            novo = j.EditNovoValorGenerator->text();
            tabela = j.LabelTabelaGenerator->text();
        });
        // Both spellings must be listed as separate generators, while a generator of the system
        // catalogue must not appear.
        EXPECT_TRUE(lista.contains("gen_x") && lista.contains("GEN_X"));
        EXPECT_FALSE(lista.contains("RDB$SECURITY_CLASS"));
        // mid(4) drops "GEN_", so GEN_PEDIDOS leads to the table PEDIDOS.
        EXPECT_EQ(tabela, c.generator.mid(4));
        EXPECT_EQ(valor, c.valor);
        EXPECT_EQ(ultimo, c.ultimo);
        EXPECT_EQ(novo, c.novo);
        EXPECT_EQ(dialogos.messages(), c.mensagens);
    }
}

TEST_F(Genericos, UpdatingSetsOnlyTheGeneratorOfThatExactName) {
    Generators(*this);
    QString depoisDeAbc, mostrado;
    QStringList recusa;
    Abre([&](TFrMontaSql& j) {
        j.Button67->click();
        Escolhe(j.ListBox21, QStringLiteral("gen_x"));
        j.ListBox21DblClick();
        dialogos.clear();
        // The invalid value comes first, so that the unchanged 0 read afterwards can be told from
        // the 9 set by the valid one.
        j.EditNovoValorGenerator->setText(QStringLiteral("abc"));
        j.Button69->click();
        recusa = dialogos.messages();
        depoisDeAbc = j.EditValorGenerator->text();
        j.EditNovoValorGenerator->setText(QStringLiteral("9"));
        j.Button69->click();
        mostrado = j.EditValorGenerator->text();
    });
    ASSERT_GE(recusa.size(), 1);
    // Only the last message is compared, so the refusal may follow other messages from the same
    // click.
    EXPECT_EQ(recusa.last(), "'abc' não é um valor inteiro válido");
    EXPECT_EQ(depoisDeAbc, "0");
    EXPECT_EQ(mostrado, "9");
    // With quotes the name keeps its small letters; without them Firebird reads GEN_X. A step of 0
    // in GEN_ID returns the current value without changing it, so the check itself does not move
    // the generator.
    EXPECT_EQ(Valor("SELECT GEN_ID(\"gen_x\", 0) FROM RDB$DATABASE"), "9");
    EXPECT_EQ(Valor("SELECT GEN_ID(GEN_X, 0) FROM RDB$DATABASE"), "0");
}

TEST_F(Genericos, AValueBelowTheHighestKeyIsSetOnlyAfterAYes) {
    Generators(*this);
    const struct {
        bool sim;
        QString depois;
    } casos[] = {{false, "5"}, {true, "4"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sim);
        // Both cases start from 5, whatever the other one left behind.
        Prepara({"SET GENERATOR GEN_PEDIDOS TO 5"});
        dialogos.clear();
        Abre([&](TFrMontaSql& j) {
            j.Button67->click();
            Escolhe(j.ListBox21, QStringLiteral("GEN_PEDIDOS"));
            j.ListBox21DblClick();
            j.EditNovoValorGenerator->setText(QStringLiteral("4"));
            dialogos.answerQuestion(c.sim);
            j.Button69->click();
        });
        // A generator set to 4 hands out 5 next, and the table already has keys up to 7. That is
        // where the range 5 to 7 in the question comes from.
        EXPECT_EQ(dialogos.questions(),
                  QStringList{"o valor 4 é menor que o maior CODIGO da tabela PEDIDOS (7): as chaves de 5 a 7 seriam "
                              "entregues de novo. Atualiza assim mesmo?"});
        EXPECT_EQ(Valor("SELECT GEN_ID(GEN_PEDIDOS, 0) FROM RDB$DATABASE"), c.depois);
    }
}

TEST_F(Genericos, CriaOnAnExistingGeneratorMakesTheProcedureAndOpenResultsKeepTheirRows) {
    Generators(*this);
    QStringList linhas;
    QStringList mensagens;
    Abre([&](TFrMontaSql& j) {
        j.Generico(1).texto->setPlainText(QStringLiteral("SELECT CODIGO FROM PEDIDOS ORDER BY CODIGO"));
        // The result is opened before the procedure is made, so that reading it at the end shows
        // whether the structure change and its commit closed it.
        j.Generico(1).selecionar->click();
        j.Button67->click();
        Escolhe(j.ListBox21, QStringLiteral("GEN_PEDIDOS"));
        j.ListBox21DblClick();
        dialogos.clear();
        j.Button68->click();
        // The second click finds the procedure made by the first and says so, without trying to
        // make it again.
        j.Button68->click();
        mensagens = dialogos.messages();
        // Both keys of PEDIDOS are still readable here, so creating the procedure left the result
        // of editor 1 open.
        linhas = Linhas(j, 1, {0}, {"3", "7"});
    });
    EXPECT_EQ(mensagens, (QStringList{"ok. Procedure generator criado", "Procedure generator PROC_GEN_PEDIDOS já existe"}));
    EXPECT_EQ(linhas, (QStringList{"3", "7"}));
    EXPECT_EQ(Valor("SELECT RDB$PROCEDURE_NAME FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = 'PROC_GEN_PEDIDOS'")
                  .trimmed(),
              "PROC_GEN_PEDIDOS");
    // The generator kept its value.
    EXPECT_EQ(Valor("SELECT GEN_ID(GEN_PEDIDOS, 0) FROM RDB$DATABASE"), "5");
}

// "Cria" makes the key procedure of the generator picked, and only of a
// generator named GEN_<table>: any other name is refused and nothing is
// made; a procedure the server refuses is named in the failure message.
TEST_F(Genericos, CriaActsOnlyOnAGeneratorNamedForItsTable) {
    // MEU_CONTADOR has no GEN_ prefix, gen_x has it in small letters, and "GEN_A B" has it but
    // contains a space. The first two are refused by name, while the third passes that check and
    // fails when its procedure is created.
    Prepara({"CREATE GENERATOR MEU_CONTADOR", "CREATE GENERATOR \"GEN_A B\""});
    struct Caso {
        const char* generator;
        QString mensagem;  // the whole message, or its beginning
    };
    const Caso casos[] = {
        {"MEU_CONTADOR", "o generator MEU_CONTADOR não tem o nome GEN_<tabela>: nenhuma procedure generator foi criada"},
        {"gen_x", "o generator gen_x não tem o nome GEN_<tabela>: nenhuma procedure generator foi criada"},
        {"GEN_A B", "Erro na criação da procedure generator PROC_GEN_A B: "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.generator);
        QStringList mensagens;
        Abre([&](TFrMontaSql& j) {
            j.Button67->click();
            Escolhe(j.ListBox21, QString::fromLatin1(c.generator));
            j.ListBox21DblClick();
            dialogos.clear();
            j.Button68->click();
            mensagens = dialogos.messages();
        });
        ASSERT_EQ(mensagens.size(), 1);
        // The first two texts are complete messages; the third is a beginning, because the
        // server's own words follow the colon.
        EXPECT_TRUE(mensagens[0].startsWith(c.mensagem)) << mensagens[0].toStdString();
    }
    // No stray generator or procedure of a table nobody picked.
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME IN ('PROC_GEN_CONTADOR', "
                    "'PROC_MEU_CONTADOR', 'PROC_GEN_x', 'PROC_gen_x', 'PROC_GEN_A B', 'PROC_GEN_A')"),
              "0");
    // GEN_CONTADOR and GEN_x are the names that a guess from MEU_CONTADOR or gen_x would have
    // produced.
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME IN ('GEN_CONTADOR', 'GEN_x')"), "0");
}

// Without a free pooled query the generator list and the highest key fail
// with the routine's own text, in the message window and in the error box.
TEST_F(Genericos, TheGeneratorListAndTheHighestKeyNameTheirRoutineWhenTheyFail) {
    // Declared outside Abre() because its texts are compared after the steps are over.
    FechaMensagens janelas;
    QStringList erros;
    Abre([&](TFrMontaSql& j) {
        j.Button67->click();
        Escolhe(j.ListBox21, QStringLiteral("GEN_CLIENTES"));
        // The list is loaded and the generator picked while queries are still free. Then every
        // pooled query is opened, so the next routine that asks for one finds none.
        for (auto& q : j.qr) {
            q->setSql(QStringLiteral("SELECT 1 FROM RDB$DATABASE"));
            q->Open();
        }
        dialogos.clear();
        j.Button67->click();
        // The double click is sent as the list's signal here, not by calling the handler directly
        // as the other tests do, so it also covers the connection between the two.
        emit j.ListBox21->itemDoubleClicked(j.ListBox21->currentItem());
        erros = dialogos.messages();
        // The queries are released before the steps end, so the window closes with its pool free
        // again.
        for (auto& q : j.qr) q->Close();
    });
    const QString semPar = QStringLiteral("NENHUM COMPONENTE DE CONSULTA GENERICO DESOCUPADO(2)");
    EXPECT_EQ(erros, (QStringList{"erro rotina TFrMontaSql::ListaTriggers: " + semPar,
                                  "erro rotina TFrMontaSql::MaxRegCodigoTab: " + semPar}));
    ASSERT_EQ(janelas.textos.size(), 2);
    EXPECT_TRUE(janelas.textos[0].startsWith("erro rotina TFrMontaSql::ListaTriggers: ")) << janelas.textos[0].toStdString();
    EXPECT_TRUE(janelas.textos[1].startsWith("erro rotina TFrMontaSql::MaxRegCodigoTab: ")) << janelas.textos[1].toStdString();
}

// ---------------------------------------------------- removal page

bool Existe(Genericos& t, const char* catalogo, const char* coluna, const QString& nome) {
    // The name is compared inside a quoted literal, so its case counts: Clientes and CLIENTES are
    // different tables here.
    return !t.Valor(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = '%3'").arg(catalogo, coluna, nome)).isEmpty();
}

TEST_F(Genericos, RemovingATableTakesItsProcedureAndGeneratorAllOrNone) {
    // Three situations in one database: "Clientes" with neither procedure nor generator, CLIENTES
    // with both but held by a view and a foreign key, and PEDIDOS with both and free to go.
    // PROC_GEN_PEDIDOS uses GEN_PEDIDOS, so the procedure has to be dropped before the generator.
    Prepara({"CREATE TABLE \"Clientes\" (CODIGO INTEGER)", "CREATE TABLE PEDIDOS (CODIGO INTEGER)",
             "INSERT INTO PEDIDOS VALUES (3)", "CREATE GENERATOR GEN_PEDIDOS",
             "CREATE PROCEDURE PROC_GEN_PEDIDOS RETURNS (RT INTEGER) AS BEGIN RT = GEN_ID(GEN_PEDIDOS, 1); SUSPEND; END",
             "CREATE PROCEDURE PROC_GEN_CLIENTES RETURNS (RT INTEGER) AS BEGIN RT = GEN_ID(GEN_CLIENTES, 1); SUSPEND; "
             "END"});
    QStringList logMisto, logRecusa, mensagens, tabelasDepois, resultado;
    Abre([&](TFrMontaSql& j) {
        // This result on CLIENTES is opened first and read last, so it has to live through two
        // removals that succeed and one that is rolled back.
        j.Generico(2).texto->setPlainText(QStringLiteral("SELECT NOME FROM CLIENTES"));
        j.Generico(2).selecionar->click();
        j.Generico(1).apaga->click();
        EXPECT_EQ(j.PageControlGen->ActivePage(), j.TabSheet21);
        dialogos.clear();
        // "Clientes" beside CLIENTES, with neither procedure nor generator.
        Escolhe(j.ListBoxApaga, QStringLiteral("Clientes"));
        dialogos.answerYes();
        j.Button72->click();
        logMisto = j.MemoApaga->toPlainText().split('\n');
        // The question names the table, its generator and its procedure whether or not they exist;
        // the log shows afterwards which of them were found.
        EXPECT_EQ(dialogos.questions(), QStringList{"EXECUTA OS COMANDOS SQL ABAIXO:\n\nClientes\nGEN_Clientes\n"
                                                    "PROC_GEN_Clientes?"});
        // CLIENTES is used by a view and a foreign key: the engine refuses.
        dialogos.clear();
        Escolhe(j.ListBoxApaga, QStringLiteral("CLIENTES"));
        dialogos.answerYes();
        j.Button72->click();
        // The log starts over at each removal: the five lines expected for CLIENTES contain
        // nothing of "Clientes".
        logRecusa = j.MemoApaga->toPlainText().split('\n');
        mensagens = dialogos.messages();
        // PEDIDOS was shown by the table view: the window lets it go first.
        dialogos.clear();
        Escolhe(j.CheckListBox1, QStringLiteral("PEDIDOS"));
        // Shows PEDIDOS in the table view first, so that the window itself is using the table it
        // is about to drop.
        j.CheckListBox1DblClick();
        Escolhe(j.ListBoxApaga, QStringLiteral("PEDIDOS"));
        dialogos.answerYes();
        j.Button72->click();
        EXPECT_TRUE(dialogos.messages().isEmpty()) << dialogos.messages().join('\n').toStdString();
        for (int i = 0; i < j.ListBoxApaga->count(); ++i) tabelasDepois << j.ListBoxApaga->item(i)->text();
        resultado = Linhas(j, 2, {0}, {"ANA"});
    });
    // What does not exist is noted and skipped, without stopping the removal. The mixed-case name
    // is quoted in the DROP; without quotes Firebird would read it as CLIENTES, the other table.
    EXPECT_EQ(logMisto, (QStringList{"não existe procedure PROC_GEN_Clientes", "", "não existe GENERATOR GEN_Clientes",
                                     "", "DROP TABLE \"Clientes\""}));
    EXPECT_FALSE(Existe(*this, "RDB$RELATIONS", "RDB$RELATION_NAME", "Clientes"));
    EXPECT_TRUE(Existe(*this, "RDB$RELATIONS", "RDB$RELATION_NAME", "CLIENTES"));

    // The log lists the commands tried, in the order procedure, generator, table. The third was
    // refused, and the catalogue checks below show that the first two were undone with it.
    EXPECT_EQ(logRecusa, (QStringList{"DROP PROCEDURE PROC_GEN_CLIENTES", "", "DROP GENERATOR GEN_CLIENTES", "",
                                      "DROP TABLE CLIENTES"}));
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_TRUE(mensagens[0].startsWith("a tabela CLIENTES não foi excluída (nada foi excluído): "))
        << mensagens[0].toStdString();
    EXPECT_TRUE(Existe(*this, "RDB$PROCEDURES", "RDB$PROCEDURE_NAME", "PROC_GEN_CLIENTES"));
    EXPECT_TRUE(Existe(*this, "RDB$GENERATORS", "RDB$GENERATOR_NAME", "GEN_CLIENTES"));

    for (const char* c : {"PEDIDOS", "GEN_PEDIDOS", "PROC_GEN_PEDIDOS"}) {
        // Each name is looked up in all three catalogues, so the loop needs no pairing of name and
        // kind.
        EXPECT_FALSE(Existe(*this, "RDB$RELATIONS", "RDB$RELATION_NAME", c) ||
                     Existe(*this, "RDB$GENERATORS", "RDB$GENERATOR_NAME", c) ||
                     Existe(*this, "RDB$PROCEDURES", "RDB$PROCEDURE_NAME", c))
            << c;
    }
    EXPECT_FALSE(tabelasDepois.contains("PEDIDOS"));
    EXPECT_TRUE(tabelasDepois.contains("CLIENTES"));
    // An editor's result stays open through the removals.
    EXPECT_EQ(resultado, QStringList{"ANA"});
}

// ------------------------------------------------ C++ texts and names

TEST_F(Genericos, TheResultSkeletonListsTheOpenColumnsEachWithItsComma) {
    // The fixed lines before the column lines; fim holds those after them. With no open result the
    // skeleton is just these two parts joined.
    const QStringList inicio = {"    AnsiString mens;",
                                "    TDataSource *sss = PegaQueryGenericoVazio();",
                                "    if( !sss )",
                                "    {",
                                "        throw Exception( \"NENHUM COMPONENTE DE CONSULTA GENERICO DESOCUPADO(2)\" );",
                                "    }",
                                "    TIBQuery *qqq = (TIBQuery*)sss->DataSet;",
                                "    try",
                                "    {",
                                "        qqq->Close();",
                                "        qqq->SQL->Clear();"};
    const QStringList fim = {"        qqq->Open();",
                             "    }",
                             "    catch( Exception &e )",
                             "    {",
                             "        mens = \"erro rotina Tdmdbwuz::CsEvEncontristas: \\n\"+e.Message;",
                             "//        FrMensWuz->Execute( mens, qqq->SQL );",
                             "        throw Exception( mens );",
                             "    }",
                             "    return sss;"};
    // The order counts: the first case needs an editor that has not run anything, and the last
    // runs after a successful one, so it proves that a failed Selecionar leaves no old columns
    // behind. Each column has its comma, the last one included. The SQL name \"x\"\"y\" is x"y,
    // and its quote is escaped again in the C++ text.
    const struct {
        const char* caso;
        QString sql;
        QStringList colunas;
    } casos[] = {
        {"nothing selected yet", QString(), {}},
        {"three columns", "SELECT 1 AS A, 2 AS B, 3 AS C FROM RDB$DATABASE",
         {"        qqq->SQL->Add( \"A,\" );", "        qqq->SQL->Add( \"B,\" );", "        qqq->SQL->Add( \"C,\" );"}},
        {"a quoted name", "SELECT 1 AS \"x\"\"y\" FROM RDB$DATABASE", {"        qqq->SQL->Add( \"x\\\"y,\" );"}},
        {"a failed Selecionar", "SELECT NADA FROM RDB$DATABASE", {}},
    };
    Abre([&](TFrMontaSql& j) {
        // Needed by the last case, whose failing Selecionar opens the message window.
        FechaMensagens f;
        for (const auto& c : casos) {
            SCOPED_TRACE(c.caso);
            auto& e = j.Generico(1);
            if (!c.sql.isEmpty()) {
                e.texto->setPlainText(c.sql);
                e.selecionar->click();
            }
            // A known text put in beforehand, so the comparison shows that the button replaces the
            // memo and does not add to it.
            j.MemoExportaCpp->setPlainText("anterior");
            e.exportaCppResultado->click();
            EXPECT_EQ(j.PageControlGen->ActivePage(), j.TabSheetExportaCpp);
            EXPECT_EQ(j.MemoExportaCpp->toPlainText().split('\n'), inicio + c.colunas + fim);
            // Back to the first editor and its composing page, so that every case starts from the
            // same place.
            j.PageControlGen->setActivePageIndex(0);
            e.paginas->setActivePageIndex(0);
        }
    });
}

TEST_F(Genericos, LocalizaTabelaListsGenerico1sTablesAndFiltraFindsThemInAnyCase) {
    Abre([&](TFrMontaSql& j) {
        QStringList todas;
        for (int i = 0; i < j.ListBox1->count(); ++i) todas << j.ListBox1->item(i)->text();
        ASSERT_TRUE(todas.contains("CLIENTES"));
        // The third page is brought to the front first, because the last step of the test expects
        // to return to it.
        j.PageControlGen->setActivePageIndex(2);
        j.Generico(3).localiza->click();
        EXPECT_EQ(j.PageControlGen->ActivePage(), j.TabSheetExportaNomes);
        QStringList lista;
        for (int i = 0; i < j.ListBoxNomes->count(); ++i) lista << j.ListBoxNomes->item(i)->text();
        EXPECT_EQ(lista, todas);
        EXPECT_EQ(j.MemoNomes->toPlainText(), todas.join('\n'));
        EXPECT_EQ(j.LabelContagemNomes->text(), QString());

        // An empty search is not "match everything": it empties the list, counts 0 and asks for a
        // text. "cli" matches CLIENTES in spite of the case; the view V_CLI_ITENS would match too,
        // but the list has tables only.
        const struct {
            QString busca;
            QStringList achados;
            QString contagem, mensagem;
        } casos[] = {
            {"cli", {"CLIENTES"}, "1 campos", QString()},
            {"zzz", {}, "0 campos", QString()},
            {"", {}, "0 campos", "Digita acima o texto a localizar"},
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(c.busca.toStdString());
            dialogos.clear();
            j.EditLocalizaNomes->setText(c.busca);
            j.BitBtn76->click();
            QStringList r;
            for (int i = 0; i < j.ListBoxNomes->count(); ++i) r << j.ListBoxNomes->item(i)->text();
            EXPECT_EQ(r, c.achados);
            EXPECT_EQ(j.MemoNomes->toPlainText(), c.achados.join('\n'));
            EXPECT_EQ(j.LabelContagemNomes->text(), c.contagem);
            EXPECT_EQ(dialogos.messages(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem});
        }
        // The rest of LOCALIZAR works over the whole list loaded.
        j.BitBtnDesfiltraNomes->click();
        // The filter hides names without losing them: removing it brings back as many as were
        // loaded.
        EXPECT_EQ(j.ListBoxNomes->count(), todas.size());
        j.EditLocalizaNomes->setText("itens");
        j.LocalizaNomeEnter();
        EXPECT_EQ(j.ListBoxNomes->currentItem()->text(), "ITENS");
        j.BitBtnPosteriorNomes->click();
        EXPECT_EQ(j.ListBoxNomes->currentItem()->text(), "SQL_04PRESVARS_ITENS") << "the builder's own table";
        dialogos.clear();
        // There is no further match, so the search does not wrap around to ITENS; it says that
        // nothing was found.
        j.BitBtnPosteriorNomes->click();
        EXPECT_EQ(dialogos.messages(), QStringList{"não localizado POSTERIOR"});
        j.EditLocalizaNomes->setText("cli");
        // The search backwards starts from the current row, SQL_04PRESVARS_ITENS, and finds
        // CLIENTES above it.
        j.BitBtnAnteriorNomes->click();
        EXPECT_EQ(j.ListBoxNomes->currentItem()->text(), "CLIENTES");

        j.BitBtn78->click();
        EXPECT_EQ(j.PageControlGen->ActivePageIndex(), 2) << "back on GENERICO 3";
    });
}

TEST_F(Genericos, PreparaTextoClasseTakesTheEditorLastInFrontAndUsoComunSendsTheText) {
    Abre([&](TFrMontaSql& j) {
        EXPECT_EQ(j.TabGenericoExporta, 1) << "the generic area opens on GENERICO 1";
        j.Generico(2).texto->setPlainText("SELECT NOME\nFROM \"Clientes\"");
        // Editor 2 is brought to the front before the export page. TabGenericoExporta counts from
        // 1 and the page index from 0, so page 1 is kept as 2, and going to the export page does
        // not change it.
        j.PageControlGen->setActivePageIndex(1);
        j.PageControlGen->setActivePage(j.TabSheetExportaCpp);
        EXPECT_EQ(j.TabGenericoExporta, 2);
        j.Button84->click();
        const QStringList t = j.MemoExportaCpp->toPlainText().split('\n');
        // The prepared text has 65 lines, and the indexes below are zero-based. The two lines of
        // the editor are at 14 and 15, one Add for each, so a longer text would move every index
        // after them.
        ASSERT_EQ(t.size(), 26 + 35 + 4);
        EXPECT_EQ(t[1], "TDataSource* __fastcall Tdmarquivos::CsAbreTabela( AnsiString ordem )");
        EXPECT_EQ(t[14], "        qqq->SQL->Add( \"SELECT NOME\" );");
        // The quotes of the SQL name are escaped, since the line becomes a C++ string literal.
        EXPECT_EQ(t[15], "        qqq->SQL->Add( \"FROM \\\"Clientes\\\"\" );");
        EXPECT_EQ(t[21], "        FrMens->Execute( mens, qqq->SQL );");
        EXPECT_EQ(t[28], "CadProd __fastcall Tdmarquivos::ObtemDadosCadProd( AnsiString cod )");
        EXPECT_EQ(t[44], "        qqq->SQL->Add( \"FROM C100_CADPRODUTOS\" );");
        EXPECT_TRUE(dialogos.messages().isEmpty()) << dialogos.messages().join('|').toStdString();

        j.Button85->click();
        EXPECT_EQ(j.PageControl4->ActivePage(), j.TabSheet31);
        EXPECT_EQ(j.Memo14->toPlainText(), j.MemoExportaCpp->toPlainText());
        // Remembers where the text came from, so that the button clicked next can bring back both
        // the outer page and the export page inside it.
        EXPECT_EQ(j.VoltaPrepTextoCpp, 2);
        j.BitBtn72->click();
        EXPECT_EQ(j.PageControl4->ActivePage(), j.TabSheetGen);
        EXPECT_EQ(j.PageControlGen->ActivePage(), j.TabSheetExportaCpp);

        const struct {
            int tab;
            QString mensagem;
        } recusas[] = {{0, "nenhum comando a ser exportado: Generico 1, Generico 2 e Generico 3 estão vazios"},
                       {4, "ERRO TFrMontaSql::PreparaTextoExportaCpp: TabIndex não previsto"}};
        for (const auto& r : recusas) {
            dialogos.clear();
            // The field is set directly to reach values that bringing an editor to the front does
            // not give here: 0 for no editor and 4 for one past the third. The choice rests on
            // this number, as editor 2 still holds its text. In both refusals the memo keeps what
            // it had.
            j.TabGenericoExporta = r.tab;
            j.MemoExportaCpp->setPlainText("anterior");
            j.Button84->click();
            EXPECT_EQ(dialogos.messages(), QStringList{r.mensagem});
            EXPECT_EQ(j.MemoExportaCpp->toPlainText(), "anterior");
        }
    });
}

}  // namespace
