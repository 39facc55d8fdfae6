// The query builder's window offscreen on small databases created in a
// temporary folder: how Execute opens (or refuses to open) the database its
// record names, the builder's own tables it adds there, the pool of queries,
// and the pages that choose and join the tables. Dialog answers come from a
// script; a second connection tells what was committed.

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "common/Rotinasgerais.h"
#include "common/TFrMensOutros.h"
#include "fb/Catalog.h"
#include "fb/Database.h"
#include "fb/Error.h"
#include "fb/Query.h"
#include "queries/builder/TFrMontaSql.h"
#include "common/TVarDb.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/PageControl.h"
#include "ui/ScriptedDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTimer>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>

#include <functional>
#include <memory>

namespace {

// Gives the texts in row order, with repeated lines kept, so one comparison covers content, order
// and duplicates. An empty widget gives an empty list.
QStringList Itens(const QListWidget* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
    return r;
}

// The same for a combo box, so that a combo's choices can be compared directly with a list box's
// lines, as the join page's tests do.
QStringList Itens(const QComboBox* c) {
    QStringList r;
    for (int i = 0; i < c->count(); ++i) r << c->itemText(i);
    return r;
}

// Runs `f` and returns the message of what it threw, or the marker "<sem erro>" when it returned
// normally. The marker keeps a call that succeeded apart from one that threw an empty message.
// Handlers are tried in the order written, so the two types with a QString message() come before
// the general std::exception, whose what() is read as UTF-8.
QString Erro(const std::function<void()>& f) {
    try {
        f();
    } catch (const fb::Error& e) {
        return e.message();
    } catch (const Rotinasgerais::Erro& e) {
        return e.message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return QStringLiteral("<sem erro>");
}

// A temporary program folder with one small database in it: two tables of
// upper-case names, one of mixed case, and a view; the builder's tables are
// not there yet, CAMPOVALOR is (with a definition of its own, to be kept).
class Construtor : public ::testing::Test {
protected:
    // The order matters: the file is made and closed through a connection of its own, then the
    // global record is pointed at it, and only then is the window created. Each test so begins
    // with a window that has not been opened yet.
    void SetUp() override {
        caminho = pasta.file(QStringLiteral("CONS.FDB"));
        fb::ConnectParams p;
        p.databaseName = caminho;
        fb::Database d(p);
        d.Create();
        // The statements run in this order, each committed before the next, because the view reads
        // CLIENTES. The quotes around "Itens" and its columns keep their mixed case; Firebird
        // would otherwise store the names in upper case.
        for (const char* s : {"CREATE DOMAIN CAMPOVALOR AS NUMERIC(15,2)",
                              "CREATE TABLE CLIENTES (CODIGO INTEGER NOT NULL, NOME VARCHAR(40))",
                              "CREATE TABLE PEDIDOS (NUMERO INTEGER NOT NULL, CODCLI INTEGER, TOTAL NUMERIC(15,2))",
                              "CREATE TABLE \"Itens\" (\"Pedido\" INTEGER, \"Qtd\" INTEGER)",
                              "CREATE VIEW V_CLIENTES AS SELECT CODIGO, NOME FROM CLIENTES"}) {
            d.ExecuteImmediate(QString::fromLatin1(s));
            d.DefaultTransaction().CommitRetaining();
        }
        d.Close();
        Aponta(QStringLiteral("LOCALHOST"));
        w = std::make_unique<TFrMontaSql>();
    }
    // The window goes before the record it was opened from is emptied. VarDbMontaSql is global and
    // outlives the fixture, so without the clearing one test's folder, user or title would still
    // be set in the next.
    void TearDown() override {
        w.reset();
        VarDbMontaSql.Limpa();
    }
    // Clears the whole record before filling it, so a field that a test emptied or changed is back
    // at its usual value after the call. Folder and file name are given separately; the window
    // joins them into the path kept in `caminho`.
    void Aponta(const QString& servidor, const QString& senha = QString()) {
        VarDbMontaSql.Limpa();
        VarDbMontaSql.diretorio = pasta.path();
        VarDbMontaSql.arquivo = QStringLiteral("CONS.FDB");
        VarDbMontaSql.servidor = servidor;
        VarDbMontaSql.usuario = QStringLiteral("SYSDBA");
        VarDbMontaSql.senha = senha;
        VarDbMontaSql.titulo = QStringLiteral("CONSULTAS DE TESTE");
    }
    // Execute, with `passos` run while the window is shown.
    void Abre(const std::function<void(TFrMontaSql&)>& passos) {
        // Reset at each call, so that 0 after a failed Execute means the window was never shown,
        // whatever earlier calls did.
        mostrada = 0;
        // Takes the place of the modal loop, which would wait for a user. Execute calls it at the
        // point where the window would appear, so the steps run with the database open. `passos`
        // is captured by copy because the function object stays stored in the window after Abre
        // returns; `this` is good for as long, since the fixture owns the window.
        w->MostraModal = [this, passos] {
            ++mostrada;
            passos(*w);
            return int(QDialog::Rejected);
        };
        w->Execute();
    }
    // Finds a line of the available tables by its exact text, or returns null. Look the item up
    // again after the system-table box was clicked: that refills the list, and a pointer from
    // before may no longer be valid.
    QListWidgetItem* Disponivel(const QString& nome) {
        const auto l = w->CheckListBox1->findItems(nome, Qt::MatchExactly);
        return l.isEmpty() ? nullptr : l.first();
    }
    // Changing the tick state acts like the user's click: the window's own handling then updates
    // the fields in ListBox5 and the order in ListBox6. The ASSERT leaves only this helper, not
    // the calling test, when the name is not listed.
    void Marca(const QString& nome, bool marcado) {
        QListWidgetItem* it = Disponivel(nome);
        ASSERT_TRUE(it) << nome.toStdString();
        it->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
    }
    // Sets both the current row and the selection, the same two things the tests clear when they
    // want no line chosen. `i` must be an existing row, since item(i) is null outside the list.
    void SelecionaOrdem(int i) {
        w->ListBox6->setCurrentRow(i);
        w->ListBox6->item(i)->setSelected(true);
    }
    // What another connection sees.
    QStringList Coluna0(const QString& sql) {
        // A fresh connection for each call, with no server in its parameters, so the query sees
        // what is committed by then and nothing that the window's transaction still holds open.
        // Only the first column is returned, one entry per row, trimmed because the names in the
        // system tables are padded with blanks.
        fb::ConnectParams p;
        p.databaseName = caminho;
        fb::Database outra(p);
        outra.Open();
        fb::Query q(outra);
        q.setSql(sql);
        q.Open();
        QStringList r;
        for (; !q.Eof(); q.Next()) r << q.Fields(0).AsString().trimmed();
        q.Close();
        outra.Close();
        return r;
    }

    // Members are destroyed in reverse order, so the folder, declared first, is removed last,
    // after whatever was using the file in it.
    testsupport::ProgramFolder pasta;
    ui::ScriptedDialogs dialogos;
    // Holds a reference to `dialogos`, so it has to be declared after it and is gone before it.
    // While it lives, the window's messages and questions go to the script instead of the screen.
    ui::DialogsScope escopo{dialogos};
    QString caminho;
    // Created by SetUp and not by the member list, because the record has to be filled first.
    std::unique_ptr<TFrMontaSql> w;
    int mostrada = 0;
};

// Compared whole. The text is the same for folder, file and user, so it does not tell which of
// them was empty.
const QString kNaoPreenchidas =
    QStringLiteral("ERRO ROTINA TFrMontaSql::Execute: \n\nVariáveis VarDbMontaSql não foram preenchidas");

// ------------------------------------------------------------ opening

TEST_F(Construtor, ExecuteNeedsFolderFileAndUserButNeitherServerNorPassword) {
    // Each row points into the global record itself, so the loop can empty exactly one field
    // through `texto` after Aponta has filled them all. `abre` says whether Execute is expected to
    // go on without that field.
    const struct {
        const char* campo;
        QString* texto;
        bool abre;
    } casos[] = {
        {"diretorio", &VarDbMontaSql.diretorio, false},
        {"arquivo", &VarDbMontaSql.arquivo, false},
        {"usuario", &VarDbMontaSql.usuario, false},
        // An empty server is this machine; an empty password is what a
        // local database gets while the settings hold none.
        {"servidor", &VarDbMontaSql.servidor, true},
        {"senha", &VarDbMontaSql.senha, true},
    };
    for (const auto& c : casos) {
        // The password is filled too, so that in each round the emptied field is the only one
        // missing. With the server emptied, the database still opens with this password.
        Aponta(QStringLiteral("LOCALHOST"), QStringLiteral("x"));
        c.texto->clear();
        bool conectado = false;
        // The connection state has to be read inside the steps: Execute closes the database before
        // it returns, as the check at the end of the loop confirms.
        const QString erro = Erro([&] { Abre([&](TFrMontaSql& j) { conectado = j.db.Connected(); }); });
        if (c.abre) {
            EXPECT_EQ(erro, "<sem erro>") << c.campo;
            EXPECT_EQ(mostrada, 1) << c.campo;
            EXPECT_TRUE(conectado) << c.campo;
        } else {
            // The record is checked before anything is shown, hence the count of 0 along with the
            // message.
            EXPECT_EQ(erro, kNaoPreenchidas) << c.campo;
            EXPECT_EQ(mostrada, 0) << c.campo;
        }
        EXPECT_FALSE(w->db.Connected()) << c.campo << ": closed after Execute";
    }
    // The refusals reach the caller as exceptions; no message box takes part in any of the five
    // rounds.
    EXPECT_TRUE(dialogos.shown().isEmpty());
}

TEST_F(Construtor, TheCaptionTitleAndFirstPageAreSetAtEveryOpening) {
    QString legenda, titulo;
    QWidget* pagina = nullptr;
    QStringList comSenha;
    // Leaves the window on another page first, so that finding TabSheet14 during the opening shows
    // that Execute went back to it and not merely that it was the starting page.
    w->PageControl4->setActivePage(w->TabSheet15);
    VarDbMontaSql.senha = QStringLiteral("senha-do-chamador");
    Abre([&](TFrMontaSql& j) {
        legenda = j.windowTitle();
        titulo = j.Label8->text();
        // The page is noted while the window is shown and compared afterwards, as are the caption
        // and the title.
        pagina = j.PageControl4->ActivePage();
        // The caller's password shows nowhere in the window.
        for (const QLabel* l : j.findChildren<QLabel*>())
            if (l->text().contains("senha-do-chamador")) comSenha << l->objectName();
        // Edit fields are searched as well as labels, and the object names are collected so that a
        // failure says which widget shows the password.
        for (const QLineEdit* e : j.findChildren<QLineEdit*>())
            if (e->text().contains("senha-do-chamador")) comSenha << e->objectName();
    });
    EXPECT_TRUE(comSenha.isEmpty()) << comSenha.join(", ").toStdString();
    EXPECT_EQ(legenda, "MONTA CONSULTAS SQL");
    EXPECT_EQ(titulo, "CONSULTAS DE TESTE");
    EXPECT_EQ(pagina, w->TabSheet14);
    // Without a title the version text shows.
    VarDbMontaSql.titulo.clear();
    Abre([&](TFrMontaSql& j) { titulo = j.Label8->text(); });
    EXPECT_EQ(titulo, Rotinasgerais::TextoVersao());
    // Without this line the comparison above would also pass if both texts were empty.
    EXPECT_FALSE(titulo.isEmpty());
}

TEST_F(Construtor, ALocalServerShowsTheLocalAddressAndAttachesTheFileItself) {
    // The empty name, both spellings of LOCALHOST and the loopback address must all lead to the
    // same result, so the letter case of the name makes no difference.
    for (const QString servidor : {"", "LOCALHOST", "localhost", "127.0.0.1"}) {
        Aponta(servidor);
        // The expected protocol is the empty string, so the variable starts with a marker. Steps
        // that never ran would otherwise look like a correct answer.
        QString painel0, painel1, nome, protocolo = QStringLiteral("<não aberto>");
        Abre([&](TFrMontaSql& j) {
            painel0 = j.StatusPainel0->text();
            painel1 = j.StatusPainel1->text();
            nome = j.db.params().databaseName;
            protocolo = j.db.NetworkProtocol();
        });
        EXPECT_EQ(painel0, "127.0.0.1") << servidor.toStdString();
        EXPECT_EQ(painel1, caminho) << servidor.toStdString();
        // The bare path, with no "server:" in front: that prefix is what would send the connection
        // through the network.
        EXPECT_EQ(nome, caminho) << servidor.toStdString();
        EXPECT_EQ(protocolo, "") << servidor.toStdString() << ": the embedded engine, not a server";
    }
}

TEST_F(Construtor, AServerIsShownAsGivenAndAttachedThroughTheNetwork) {
    // Runs only where the test environment names a server; elsewhere the test is reported as
    // skipped, not as passed.
    const QString servidor = testsupport::serverAddress();
    if (servidor.isEmpty()) GTEST_SKIP() << "no Firebird server for the tests";
    Aponta(servidor, testsupport::serverPassword());
    QString painel0, nome, protocolo;
    Abre([&](TFrMontaSql& j) {
        painel0 = j.StatusPainel0->text();
        nome = j.db.params().databaseName;
        protocolo = j.db.NetworkProtocol();
    });
    EXPECT_EQ(painel0, servidor);
    // The path is passed on unchanged after "server:", and the server resolves it. It must
    // therefore be able to reach the same temporary folder under the same path.
    EXPECT_EQ(nome, servidor + ":" + caminho);
    // Only the start is compared, because the engine adds the address family, as in TCPv4 or
    // TCPv6.
    EXPECT_TRUE(protocolo.startsWith("TCP")) << protocolo.toStdString();
}

// ------------------------------------------------------------ the store

TEST_F(Construtor, TheBuilderAddsItsTablesOnceWithKeysGeneratorsAndProcedures) {
    // One key is drawn for each of the four tables. Four times 1 shows that each has a generator
    // of its own; with a shared one the list would be 1, 2, 3, 4. The tables must exist already
    // when the steps run, so Execute adds them before it shows the window.
    QList<int> primeiras;
    Abre([&](TFrMontaSql& j) {
        for (const QString t : {"SQLUSER_01_CAD", "SQLUSER_02_DET", "SQL_03PRESVARS_GR", "SQL_04PRESVARS_ITENS"})
            primeiras << j.ProximoCodigo(t);
    });
    // Generators start at 0 and the procedure adds 1 before it returns.
    EXPECT_EQ(primeiras, (QList<int>{1, 1, 1, 1}));

    // RDB$SYSTEM_FLAG can be null for a user's table, hence the COALESCE. Views are listed here
    // too, since RDB$RELATIONS holds both.
    const QStringList tabelas = Coluna0(
        "SELECT RDB$RELATION_NAME FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG,0) = 0 ORDER BY 1");
    // The order is by character code: "SQLUSER" comes before "SQL_" because the underscore follows
    // the capital letters.
    EXPECT_EQ(tabelas, (QStringList{"CLIENTES", "Itens", "PEDIDOS", "SQLUSER_01_CAD", "SQLUSER_02_DET",
                                    "SQL_03PRESVARS_GR", "SQL_04PRESVARS_ITENS", "V_CLIENTES"}));
    // Columns with type and length as the table is declared.
    const QString colunas =
        "SELECT TRIM(RF.RDB$FIELD_NAME) || ' ' || F.RDB$FIELD_TYPE || ' ' || COALESCE(F.RDB$CHARACTER_LENGTH, 0) || "
        "' ' || COALESCE(RF.RDB$NULL_FLAG, 0) FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = "
        "RF.RDB$FIELD_SOURCE WHERE RF.RDB$RELATION_NAME = '%1' ORDER BY RF.RDB$FIELD_POSITION";
    // 8 INTEGER, 37 VARCHAR; the last figure is NOT NULL.
    EXPECT_EQ(Coluna0(colunas.arg("SQLUSER_01_CAD")),
              (QStringList{"CODIGO 8 0 1", "TITULO 37 80 0", "DESCRICAO 37 1000 0", "CODGRUPO 8 0 0"}));
    // Reading two entries: "CODIGO 8 0 1" is an INTEGER, which has no character length and so
    // shows 0, declared NOT NULL; "TEXTOSQL 37 20000 0" is a VARCHAR(20000) that may be null. The
    // list also fixes the column order, through RDB$FIELD_POSITION.
    EXPECT_EQ(Coluna0(colunas.arg("SQLUSER_02_DET")),
              (QStringList{"CODIGO 8 0 1", "CODCADASTRO 8 0 0", "DESCRICAO 37 1000 0", "ITEMGRUPO 8 0 0",
                           "TEXTOSQL 37 20000 0"}));
    EXPECT_EQ(Coluna0(colunas.arg("SQL_03PRESVARS_GR")), (QStringList{"CODIGO 8 0 1", "DESCRICAO 37 200 0"}));
    EXPECT_EQ(Coluna0(colunas.arg("SQL_04PRESVARS_ITENS")),
              (QStringList{"CODIGO 8 0 1", "COD_GR 8 0 1", "DESCRICAO 37 200 0", "NOME_VAR 37 100 0",
                           "CONTEUDO_VAR 37 100 0"}));
    // A key's columns are found through the index behind the constraint, one row per column. A key
    // over two columns would therefore show as two entries for its table.
    const QStringList chaves = Coluna0(
        "SELECT TRIM(RC.RDB$RELATION_NAME) || '.' || TRIM(S.RDB$FIELD_NAME) FROM RDB$RELATION_CONSTRAINTS RC JOIN "
        "RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = RC.RDB$INDEX_NAME WHERE RC.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' "
        "ORDER BY 1");
    EXPECT_EQ(chaves, (QStringList{"SQLUSER_01_CAD.CODIGO", "SQLUSER_02_DET.CODIGO", "SQL_03PRESVARS_GR.CODIGO",
                                   "SQL_04PRESVARS_ITENS.CODIGO"}));
    // The domain that was there keeps its own definition (scale 2, 15
    // digits); the missing one is made as NUMERIC(8,4).
    EXPECT_EQ(Coluna0("SELECT TRIM(RDB$FIELD_NAME) || ' ' || RDB$FIELD_PRECISION || ' ' || RDB$FIELD_SCALE FROM "
                      "RDB$FIELDS WHERE RDB$FIELD_NAME IN ('CAMPOVALOR', 'CAMPOALIQUOTA') ORDER BY 1"),
              (QStringList{"CAMPOALIQUOTA 8 -4", "CAMPOVALOR 15 -2"}));

    // A second opening finds everything and changes nothing: the generators
    // keep the keys handed out.
    const QString catalogo =
        "SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG,0) = 0 UNION ALL "
        "SELECT TRIM(RDB$FIELD_NAME) FROM RDB$FIELDS WHERE RDB$FIELD_NAME NOT STARTING 'RDB$' UNION ALL "
        "SELECT TRIM(RDB$PROCEDURE_NAME) FROM RDB$PROCEDURES UNION ALL "
        "SELECT TRIM(RDB$GENERATOR_NAME) FROM RDB$GENERATORS WHERE COALESCE(RDB$SYSTEM_FLAG,0) = 0";
    // Taken after the first opening, when the builder's objects are already there. Tables,
    // domains, procedures and generators are put in one list, so an object added, dropped or
    // renamed by the second opening changes the comparison.
    const QStringList antes = Coluna0(catalogo);
    Abre([](TFrMontaSql&) {});
    EXPECT_EQ(Coluna0(catalogo), antes);
    // GEN_ID with a step of 0 reads the generator without moving it. It stands at 1 from the
    // single key drawn in the first opening; a generator made anew would read 0.
    EXPECT_EQ(Coluna0("SELECT GEN_ID(GEN_SQLUSER_01_CAD, 0) FROM RDB$DATABASE"), QStringList{"1"});
}

TEST_F(Construtor, ATableOfAnExpectedNameInAnotherCaseCountsAsPresent) {
    {
        // In a block of its own, so this connection is closed and destroyed before Execute opens
        // the database.
        fb::ConnectParams p;
        p.databaseName = caminho;
        fb::Database d(p);
        d.Open();
        // The quotes keep the mixed case. An exact comparison of names would not find
        // SQL_03PRESVARS_GR and would create it next to this one, giving five names below instead
        // of four. The single column X does not matter: the name alone decides.
        d.ExecuteImmediate("CREATE TABLE \"Sql_03PresVars_Gr\" (X INTEGER)");
        d.DefaultTransaction().Commit();
        d.Close();
    }
    Abre([](TFrMontaSql&) {});
    const QStringList tabelas =
        Coluna0("SELECT RDB$RELATION_NAME FROM RDB$RELATIONS WHERE RDB$RELATION_NAME STARTING 'S' AND COALESCE(RDB$SYSTEM_FLAG,0) = 0 ORDER BY 1");
    EXPECT_EQ(tabelas, (QStringList{"SQLUSER_01_CAD", "SQLUSER_02_DET", "SQL_04PRESVARS_ITENS", "Sql_03PresVars_Gr"}));
}

TEST_F(Construtor, AMissingFileIsReportedWithItsPathAndNoFileIsMade) {
    // Only the file name changes; folder, server and user stay as SetUp left them, so the record
    // counts as filled and the failure comes from opening the file.
    VarDbMontaSql.arquivo = QStringLiteral("NAOEXISTE.FDB");
    const QString faltante = pasta.file(QStringLiteral("NAOEXISTE.FDB"));
    const QString erro = Erro([&] { Abre([](TFrMontaSql&) {}); });
    EXPECT_TRUE(erro.startsWith("ERRO ROTINA TFrMontaSql::AbreBancoDeDados\n\nbanco de dados [" + faltante +
                                "] não pode ser aberto\n\n"))
        << erro.toStdString();
    // The engine's own words follow, naming the file again.
    EXPECT_GT(erro.count(faltante), 1) << erro.toStdString();
    EXPECT_EQ(mostrada, 0);
    // A missing database is an error here, not a reason to create one; a mistyped name must not
    // leave an empty file behind.
    EXPECT_FALSE(QFileInfo::exists(faltante));
    EXPECT_FALSE(w->db.Connected());
    EXPECT_TRUE(dialogos.shown().isEmpty()) << "no \"criado\" message";
}

TEST_F(Construtor, AWrongPasswordOnAServerCarriesTheEnginesMessage) {
    const QString servidor = testsupport::serverAddress();
    if (servidor.isEmpty()) GTEST_SKIP() << "no Firebird server for the tests";
    // The right password with something added is certain to differ from the right one, whatever
    // the environment supplies.
    Aponta(servidor, testsupport::serverPassword() + QStringLiteral("errada"));
    const QString erro = Erro([&] { Abre([](TFrMontaSql&) {}); });
    EXPECT_TRUE(erro.startsWith("ERRO ROTINA TFrMontaSql::AbreBancoDeDados\n\nbanco de dados [" + caminho +
                                "] não pode ser aberto\n\n"))
        << erro.toStdString();
    EXPECT_TRUE(erro.contains("password", Qt::CaseInsensitive)) << erro.toStdString();
    EXPECT_EQ(mostrada, 0);
    // Read without the server, through the embedded engine: the refused login left none of the
    // builder's tables behind.
    EXPECT_TRUE(Coluna0("SELECT RDB$RELATION_NAME FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'SQLUSER_01_CAD'")
                    .isEmpty());
}

TEST_F(Construtor, ARefusedCreateTableOnAReadOnlyDatabaseReachesTheCallerAndNothingIsCreated) {
    // gfix comes with Firebird and must be found on the path. It switches the file to read-only,
    // which needs the database to itself; SetUp has closed its connection by then.
    QProcess gfix;
    gfix.start(QStringLiteral("gfix"), {QStringLiteral("-user"), QStringLiteral("SYSDBA"), QStringLiteral("-mode"),
                                        QStringLiteral("read_only"), caminho});
    // Asserted, not just expected: on a database that can still be written the rest of the test
    // would prove nothing.
    ASSERT_TRUE(gfix.waitForFinished(30000));
    ASSERT_EQ(gfix.exitCode(), 0) << gfix.readAllStandardError().toStdString();
    // Measured after gfix has done its work, so that a later difference could come only from the
    // opening.
    const qint64 tamanho = QFileInfo(caminho).size();
    // A read-only database can be attached; it is the builder's first attempt to create something
    // that the engine refuses. That failure is reported under the same heading as a failed
    // opening, with the engine's text after it.
    const QString erro = Erro([&] { Abre([](TFrMontaSql&) {}); });
    EXPECT_TRUE(erro.startsWith("ERRO ROTINA TFrMontaSql::AbreBancoDeDados\n\nbanco de dados [" + caminho +
                                "] não pode ser aberto\n\n"))
        << erro.toStdString();
    EXPECT_TRUE(erro.contains("read-only", Qt::CaseInsensitive)) << erro.toStdString();
    EXPECT_EQ(mostrada, 0);
    // The connection had been made before the refusal, so it has to be closed again on the way
    // out.
    EXPECT_FALSE(w->db.Connected());
    EXPECT_EQ(QFileInfo(caminho).size(), tamanho);
    // Four is what SetUp made: three tables and the view, which RDB$RELATIONS counts as well.
    EXPECT_EQ(Coluna0("SELECT COUNT(*) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG,0) = 0"), QStringList{"4"});
    EXPECT_TRUE(dialogos.shown().isEmpty());
}

// ------------------------------------------------------------ commands

TEST_F(Construtor, CommandsAreCommittedAtOnceAndAFailureNamesTheCommand) {
    QString umaLinha, linhas, janela, mensagemJanela;
    int linhasJanela = -1;
    bool esc = false;
    Abre([&](TFrMontaSql& j) {
        // The form with one string. The row is seen by the other connection right after the call,
        // while the window's own transaction stays active.
        j.EnviaComandoDb(QStringLiteral("INSERT INTO CLIENTES (CODIGO, NOME) VALUES (1, 'UM')"));
        EXPECT_EQ(Coluna0("SELECT NOME FROM CLIENTES"), QStringList{"UM"}) << "committed, retaining";
        EXPECT_TRUE(j.Tr.InTransaction());
        // Caught inside the steps, so that the exception does not leave Execute and the window can
        // be used for the next command.
        umaLinha = Erro([&] { j.EnviaComandoDb(QStringLiteral("INSERT INTO NENHUMA VALUES (1)")); });
        // The lines' failure shows in the builder's message window first.
        QTimer fecha;
        // The message window is modal, so the call below does not return until it is closed. The
        // timer fires inside that modal loop, reads the window and closes it; without the timer
        // the test would wait forever.
        fecha.setInterval(5);
        QObject::connect(&fecha, &QTimer::timeout, [&] {
            // A tick may come before the window is up. The cast then gives null and the next tick
            // tries again.
            auto* m = qobject_cast<TFrMensBrevanton2*>(QApplication::activeModalWidget());
            if (!m) return;
            janela = m->objectName();
            mensagemJanela = m->Memo1->toPlainText();
            linhasJanela = m->StringGrid1->rowCount();
            // Ends the modal loop, so it comes after the reads. EnviaComandoDb then continues and
            // throws the error that lands in `linhas`.
            m->reject();
        });
        fecha.start();
        linhas = Erro([&] {
            // A list of lines selects the other overload, which treats the two lines as one
            // command and shows them in the message window.
            j.EnviaComandoDb(QStringList{QStringLiteral("UPDATE NENHUMA"), QStringLiteral("SET X = 1")});
        });
        fecha.stop();
        // Esc closes the window.
        j.setResult(QDialog::Accepted);
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&j, &tecla);
        // The result was set to Accepted just before the key press, so Rejected can only come from
        // Esc.
        esc = j.result() == QDialog::Rejected;
    });
    // The two overloads word their errors differently: the one for a single string starts in lower
    // case and ends with the command, the one for lines starts in capitals and leaves the command
    // out, since its window has already shown the lines.
    EXPECT_TRUE(umaLinha.startsWith("erro rotina TFrMontaSql::EnviaComandoDb: ")) << umaLinha.toStdString();
    EXPECT_TRUE(umaLinha.contains("NENHUMA")) << "the engine's message names the table";
    EXPECT_TRUE(umaLinha.endsWith("\ncomando: INSERT INTO NENHUMA VALUES (1)")) << umaLinha.toStdString();
    EXPECT_TRUE(linhas.startsWith("ERRO ROTINA TFrMontaSql::EnviaComandoDb: ")) << linhas.toStdString();
    EXPECT_FALSE(linhas.contains("comando:"));
    EXPECT_EQ(janela, "FrMensMontaSql");
    EXPECT_EQ(mensagemJanela.trimmed(), linhas);
    // One grid row for each line of the command.
    EXPECT_EQ(linhasJanela, 2);
    EXPECT_TRUE(esc);
    delete FrMensMontaSql;
}

// ------------------------------------------------------------ pool

TEST_F(Construtor, ThePoolHandsOutFifteenQueriesInOrderAndTakesBackAReleasedOne) {
    Abre([&](TFrMontaSql& j) {
        QStringList dados;
        // One request more than the pool has queries; the sixteenth must return null and not hand
        // out one that is in use.
        for (int i = 0; i < 16; ++i) {
            ui::DataSource* d = j.PegaQueryGenericoVazio();
            if (!d) {
                dados << QStringLiteral("nenhum");
                continue;
            }
            // Records source and query together, as in "ds1/qr1", so the check also covers which
            // query each source is tied to.
            dados << d->objectName() + "/" + d->DataSet()->objectName();
            // Each query is given a statement and opened before the next request, so the last
            // request meets fifteen open queries.
            d->DataSet()->setSql(QStringLiteral("SELECT 1 FROM RDB$DATABASE"));
            d->DataSet()->Open();
        }
        QStringList esperados;
        for (int i = 1; i <= 15; ++i) esperados << QStringLiteral("ds%1/qr%1").arg(i);
        esperados << QStringLiteral("nenhum");
        EXPECT_EQ(dados, esperados);
        // The array counts from 0 and the names from 1, so ds[2] is "ds3". Releasing one from the
        // middle shows that the pool finds the free query wherever it is.
        j.FechaQueryGenerico(j.ds[2]);
        ui::DataSource* d = j.PegaQueryGenericoVazio();
        ASSERT_TRUE(d);
        EXPECT_EQ(d->objectName(), "ds3");
    });
}

TEST_F(Construtor, ReleasingThroughAGridCommitsOnlyWhenTheGridShowedSomething) {
    Abre([&](TFrMontaSql& j) {
        // The row is inserted through the window's transaction and left uncommitted. It serves as
        // a probe: the other connection counts 0 until something commits that transaction, and 1
        // afterwards.
        fb::Query ins(j.db, &j.Tr);
        ins.setSql(QStringLiteral("INSERT INTO CLIENTES (CODIGO, NOME) VALUES (7, 'SETE')"));
        ins.ExecSQL();
        const QString conta = QStringLiteral("SELECT COUNT(*) FROM CLIENTES WHERE CODIGO = 7");

        ui::DBGrid vazia;
        j.LiberaGrade(&vazia);
        // The casts choose between the overloads for a source and for a query; a plain nullptr
        // would fit both. Null is accepted by each and does nothing.
        j.FechaQueryGenerico(static_cast<ui::DataSource*>(nullptr));
        j.FechaQueryGenerico(static_cast<fb::Query*>(nullptr));
        EXPECT_EQ(Coluna0(conta), QStringList{"0"}) << "nothing to release: nothing committed";

        ui::DataSource* d = j.PegaQueryGenericoVazio();
        ASSERT_TRUE(d);
        d->DataSet()->setSql(QStringLiteral("SELECT * FROM CLIENTES"));
        d->DataSet()->Open();
        // This filter hides every row. The query goes back to the pool, and if the filter stayed
        // switched on, whoever took it next would see an empty result.
        d->DataSet()->setFilter([](const fb::Query&, int) { return false; });
        d->DataSet()->setFiltered(true);
        ui::DBGrid grade;
        grade.setDataSource(d);
        // A single call undoes the whole use of the query: the grid loses its source, the query is
        // closed and its filter switched off, and the transaction is committed.
        j.LiberaGrade(&grade);
        EXPECT_EQ(grade.dataSource(), nullptr);
        EXPECT_FALSE(d->DataSet()->Active());
        EXPECT_FALSE(d->DataSet()->Filtered());
        EXPECT_EQ(Coluna0(conta), QStringList{"1"}) << "the release commits, retaining";
        // A retaining commit makes the work visible to others but keeps the transaction active, so
        // the window can go on using it without starting a new one.
        EXPECT_TRUE(j.Tr.InTransaction());
    });
}

// ------------------------------------------------------------ tables page

TEST_F(Construtor, TheAvailableTablesAreBaseTablesInNameOrderWithSystemTablesOnRequest) {
    Abre([&](TFrMontaSql& j) {
        const QStringList sem = Itens(j.CheckListBox1);
        EXPECT_EQ(sem, (QStringList{"CLIENTES", "Itens", "PEDIDOS", "SQLUSER_01_CAD", "SQLUSER_02_DET",
                                    "SQL_03PRESVARS_GR", "SQL_04PRESVARS_ITENS"}));
        // Clicking the box is enough to refill the list; no other call is needed.
        j.CheckBox1->click();
        const QStringList com = Itens(j.CheckListBox1);
        EXPECT_TRUE(com.contains("RDB$RELATIONS"));
        EXPECT_FALSE(com.contains("V_CLIENTES"));
        // The number of system tables differs between engine versions, so it is counted in the
        // database and not written here. RDB$VIEW_BLR is null for a base table and filled for a
        // view, which leaves system views out of the count.
        EXPECT_EQ(com.size() - sem.size(),
                  Coluna0("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$SYSTEM_FLAG = 1 AND RDB$VIEW_BLR IS NULL")
                      .value(0)
                      .toInt());
    });
}

TEST_F(Construtor, EachGenericEditorListsTablesWithItsOwnSystemTableBox) {
    Abre([&](TFrMontaSql& j) {
        // Only this one box is ticked. ListBox3 must follow it, while ListBox1 and ListBox14 keep
        // to the tables without the system ones, like the first page.
        j.CheckBox7->setChecked(true);
        j.ListaTabelasGenerico1();
        j.ListaTabelasGenerico2();
        j.ListaTabelasGenerico3();
        EXPECT_EQ(Itens(j.ListBox1), Itens(j.CheckListBox1));
        EXPECT_EQ(Itens(j.ListBox14), Itens(j.CheckListBox1));
        EXPECT_TRUE(Itens(j.ListBox3).contains("RDB$RELATIONS"));
        EXPECT_TRUE(Itens(j.ListBox3).contains("CLIENTES"));
        EXPECT_FALSE(Itens(j.ListBox3).contains("V_CLIENTES"));
        EXPECT_FALSE(Itens(j.CheckListBox1).contains("RDB$RELATIONS")) << "the first page keeps its own box";
    });
}

TEST_F(Construtor, TickingAddsATableOnceAndUntickingRemovesItsFirstLine) {
    Abre([&](TFrMontaSql& j) {
        Marca("CLIENTES", true);
        // ListBox5 shows the fields of the table ticked last, not those of all ticked tables: the
        // next tick replaces them.
        EXPECT_EQ(Itens(j.ListBox5), (QStringList{"CODIGO", "NOME"}));
        Marca("Itens", true);
        EXPECT_EQ(Itens(j.ListBox5), (QStringList{"Pedido", "Qtd"})) << "a mixed-case name is read quoted";
        // The system-table box refills the list: ticks go, the order stays;
        // ticking again adds nothing.
        j.CheckBox1->click();
        j.CheckBox1->click();
        EXPECT_EQ(Disponivel("CLIENTES")->checkState(), Qt::Unchecked);
        EXPECT_EQ(Itens(j.ListBox6), (QStringList{"CLIENTES", "Itens"}));
        Marca("CLIENTES", true);
        EXPECT_EQ(Itens(j.ListBox6), (QStringList{"CLIENTES", "Itens"}));
        Marca("PEDIDOS", true);
        // Row 2 is PEDIDOS, the third table ticked. Ticking never lists a table twice, so the
        // duplicate is made with Button19, whose question needs its answer queued beforehand.
        SelecionaOrdem(2);
        dialogos.answerYes();
        j.Button19Click();
        EXPECT_EQ(Itens(j.ListBox6), (QStringList{"CLIENTES", "Itens", "PEDIDOS", "PEDIDOS"}));
        // Unticking takes away one of the two PEDIDOS lines and leaves the other, unlike Button20,
        // which removes them all. The field list is emptied too.
        Marca("PEDIDOS", false);
        EXPECT_TRUE(j.ListBox5->count() == 0);
        EXPECT_EQ(Itens(j.ListBox6), (QStringList{"CLIENTES", "Itens", "PEDIDOS"}));
    });
}

TEST_F(Construtor, UpDownDuplicateAndDeleteWorkOnTheSelectedLine) {
    Abre([&](TFrMontaSql& j) {
        // The lines stand in the order of ticking, not by name: CLIENTES, PEDIDOS, Itens.
        for (const char* t : {"CLIENTES", "PEDIDOS", "Itens"}) Marca(t, true);
        j.ListBox6->clearSelection();
        // Clearing the selection does not by itself reset the current row, so both are undone to
        // have truly no line chosen.
        j.ListBox6->setCurrentRow(-1);
        j.BitBtn11Click();
        j.BitBtn12Click();
        EXPECT_EQ(dialogos.messages(), (QStringList{"antes, selecione um item na lista abaixo",
                                                    "antes, selecione um item na lista abaixo"}));
        SelecionaOrdem(2);
        j.BitBtn11Click();
        EXPECT_EQ(Itens(j.ListBox6), (QStringList{"CLIENTES", "Itens", "PEDIDOS"}));
        // The current row moves along with the line, from 2 to 1, so that pressing the button
        // again goes on moving the same table.
        EXPECT_EQ(j.ListBox6->currentRow(), 1);
        j.BitBtn11Click();
        j.BitBtn11Click();  // at the top: nothing
        EXPECT_EQ(Itens(j.ListBox6), (QStringList{"Itens", "CLIENTES", "PEDIDOS"}));
        EXPECT_EQ(j.ListBox6->currentRow(), 0);
        j.BitBtn12Click();
        EXPECT_EQ(Itens(j.ListBox6), (QStringList{"CLIENTES", "Itens", "PEDIDOS"}));
        SelecionaOrdem(2);
        j.BitBtn12Click();  // at the bottom: nothing
        EXPECT_EQ(Itens(j.ListBox6), (QStringList{"CLIENTES", "Itens", "PEDIDOS"}));

        dialogos.clear();
        // Row 0 is the main table, the one that the others are joined to. It is refused before any
        // question is asked.
        SelecionaOrdem(0);
        j.Button19Click();
        EXPECT_EQ(dialogos.messages(), QStringList{"a tabela principal não pode ser duplicada"});
        EXPECT_TRUE(dialogos.questions().isEmpty());
        SelecionaOrdem(2);
        dialogos.answerNo();
        j.Button19Click();
        EXPECT_EQ(j.ListBox6->count(), 3) << "answered No";
        dialogos.answerYes();
        j.Button19Click();
        EXPECT_EQ(dialogos.questions(),
                  (QStringList{"Duplica tabela PEDIDOS na consulta?", "Duplica tabela PEDIDOS na consulta?"}));
        EXPECT_EQ(Itens(j.ListBox6), (QStringList{"CLIENTES", "Itens", "PEDIDOS", "PEDIDOS"}));

        // Deleting a table that stands twice removes both lines and its tick.
        dialogos.clear();
        // Row 3 is the second copy of PEDIDOS; choosing either copy names the same table.
        SelecionaOrdem(3);
        dialogos.answerYes();
        j.Button20Click();
        EXPECT_EQ(dialogos.questions(), QStringList{"Exclui tabela PEDIDOS da consulta?"});
        EXPECT_EQ(Itens(j.ListBox6), (QStringList{"CLIENTES", "Itens"}));
        EXPECT_EQ(Disponivel("PEDIDOS")->checkState(), Qt::Unchecked);
        EXPECT_EQ(Disponivel("CLIENTES")->checkState(), Qt::Checked);
    });
}

TEST_F(Construtor, ForwardBuildsTheModelWithALetterPerLineAndTheJoinLists) {
    Abre([&](TFrMontaSql& j) {
        // With an empty order list the page does not change, so the joins page is not entered
        // without a model.
        j.BbProximo1Click();
        EXPECT_EQ(dialogos.messages(), QStringList{"nenhuma tabela selecionada"});
        EXPECT_EQ(j.PageControl4->ActivePage(), j.TabSheet14);

        for (const char* t : {"CLIENTES", "PEDIDOS"}) Marca(t, true);
        SelecionaOrdem(1);
        dialogos.answerYes();
        j.Button19Click();
        Marca("Itens", true);
        j.BbProximo1Click();
        EXPECT_EQ(j.PageControl4->ActivePage(), j.TabSheet15);
        ASSERT_EQ(j.Consulta.QuantidadeTabelas(), 4);
        // Each entry reads letter=table/number of fields. Letters go by line and not by table, so
        // the two PEDIDOS lines become B and C and can be told apart in a join.
        QStringList tabelas;
        for (const TInfTabela& t : j.Consulta.Tabelas)
            tabelas << t.Apelido + "=" + t.NomeTabela + "/" + QString::number(t.QuantidadeCampos());
        EXPECT_EQ(tabelas, (QStringList{"A=CLIENTES/2", "B=PEDIDOS/3", "C=PEDIDOS/3", "D=Itens/2"}));
        EXPECT_EQ(j.Consulta.Tabelas[3].Campos[1].NomeCampo, "Qtd");
        // The subordinate list leaves out the main table, so its row i stands for model table i +
        // 1: row 2, "Itens", is Tabelas[3]. The later tests rely on this shift.
        EXPECT_EQ(Itens(j.ListBox8), (QStringList{"PEDIDOS", "PEDIDOS", "Itens"}));
        EXPECT_EQ(Itens(j.ListBox10), (QStringList{"CLIENTES", "PEDIDOS", "PEDIDOS", "Itens"}));
        EXPECT_EQ(Itens(j.ComboBox6), Itens(j.ListBox10));
        EXPECT_EQ(Itens(j.ComboBox9), Itens(j.ListBox10));
        EXPECT_EQ(j.Edit3->text(), "CLIENTES");
        QStringList apelidos;
        j.ListaApelidos(apelidos);
        EXPECT_EQ(apelidos, (QStringList{"A = CLIENTES", "B = PEDIDOS", "C = PEDIDOS", "D = Itens"}));
    });
}

TEST_F(Construtor, MoreThanTwentySixTablesAreRefusedWithTheModelsMessage) {
    Abre([&](TFrMontaSql& j) {
        // The lines are put straight into the order list, which spares 27 tables in the database;
        // a repeated name is valid there.
        for (int i = 0; i < 27; ++i) j.ListBox6->addItem(QStringLiteral("CLIENTES"));
        j.BbProximo1Click();
        // The expected text is taken from the model, so its wording is kept in one place.
        EXPECT_EQ(dialogos.messages(), QStringList{TInfConsulta::RecusaTabelas(27)});
        EXPECT_EQ(j.PageControl4->ActivePage(), j.TabSheet14);
        // The refusal is complete: the model stays empty and does not keep the first 26.
        EXPECT_EQ(j.Consulta.QuantidadeTabelas(), 0);
        // Twenty-six still go: the last one is Z.
        delete j.ListBox6->takeItem(0);
        // takeItem hands the item over to the caller, so the line before deletes it. Now 26 lines
        // are left, and index 25 gets the last letter.
        j.BbProximo1Click();
        ASSERT_EQ(j.Consulta.QuantidadeTabelas(), 26);
        EXPECT_EQ(j.Consulta.Tabelas[25].Apelido, "Z");
    });
}

// ------------------------------------------------------------ joins page

class Juncoes : public Construtor {
protected:
    // CLIENTES, PEDIDOS, PEDIDOS again and the model built; page 15 shown.
    void Prepara(TFrMontaSql& j) {
        for (const char* t : {"CLIENTES", "PEDIDOS"}) Marca(t, true);
        SelecionaOrdem(1);
        dialogos.answerYes();
        j.Button19Click();
        j.BbProximo1Click();
        // Drops the duplication question recorded on the way, so the tests read only the dialogs
        // that they cause themselves.
        dialogos.clear();
    }
    // Row `i` is model table i + 1. The click handler is called by hand, since setting the row
    // from code is not a click.
    void SelecionaSubordinada(TFrMontaSql& j, int i) {
        j.ListBox8->setCurrentRow(i);
        j.ListBox8->item(i)->setSelected(true);
        j.ListBox8Click();
    }
    // Fills the editor in the order a user would. Each table has to be chosen, and its Change
    // handler run, before its field is looked up, because the handler loads the field list;
    // earlier, findText would return -1 or a row of the previous table. findText also stops at the
    // first match, so "PEDIDOS" always means the first copy, letter B.
    void Condicao(TFrMontaSql& j, const QString& tab1, const QString& cpo1, const QString& op, const QString& tab2,
                  const QString& cpo2) {
        j.ComboBox6->setCurrentIndex(j.ComboBox6->findText(tab1));
        j.ComboBox6Change();
        j.ComboBox7->setCurrentIndex(j.ComboBox7->findText(cpo1));
        j.ComboBox8->setCurrentIndex(j.ComboBox8->findText(op));
        j.ComboBox9->setCurrentIndex(j.ComboBox9->findText(tab2));
        j.ComboBox9Change();
        j.ComboBox10->setCurrentIndex(j.ComboBox10->findText(cpo2));
    }
    // Row 0 is the join line itself; the conditions start at row 1, so row n shows Join.Itens[n -
    // 1].
    void SelecionaCondicao(TFrMontaSql& j, int linha) {
        j.ListBox9->setCurrentRow(linha);
        j.ListBox9->item(linha)->setSelected(true);
    }
};

TEST_F(Juncoes, SelectingASubordinateTableLoadsTheEditorAndShowsItsJoin) {
    Abre([&](TFrMontaSql& j) {
        Prepara(j);
        SelecionaSubordinada(j, 1);  // the second PEDIDOS, model table 2
        EXPECT_EQ(j.IndiceTabelaJoin(), 2);
        // The editor starts on the selected line itself, index 2, and not on the first table of
        // the same name at index 1.
        EXPECT_EQ(j.ComboBox6->currentIndex(), 2);
        EXPECT_EQ(Itens(j.ComboBox7), (QStringList{"NUMERO", "CODCLI", "TOTAL"}));
        // The defaults for a table without conditions: its first field, equality, and the main
        // table on the other side.
        EXPECT_EQ(j.ComboBox7->currentText(), "NUMERO");
        EXPECT_EQ(j.ComboBox8->currentText(), "=");
        EXPECT_EQ(j.ComboBox9->currentText(), "CLIENTES");
        EXPECT_EQ(Itens(j.ComboBox10), (QStringList{"CODIGO", "NOME"}));
        EXPECT_EQ(j.ListBox9->count(), 0) << "no condition yet";

        // A condition on the duplicate names it by the first copy's letter.
        Condicao(j, "PEDIDOS", "CODCLI", "=", "CLIENTES", "CODIGO");
        j.BbNovoJoinClick();
        EXPECT_EQ(Itens(j.ListBox9), (QStringList{"LEFT OUTER JOIN PEDIDOS", "    AND B.CODCLI = A.CODIGO"}));
        // Another table, then back: its first condition is in the editor and
        // its listing shows at once.
        SelecionaSubordinada(j, 0);
        EXPECT_EQ(j.ListBox9->count(), 0);
        // Moves the editor away from CODCLI, so that finding CODCLI again after the return shows
        // that the stored condition was loaded.
        j.ComboBox7->setCurrentIndex(0);
        SelecionaSubordinada(j, 1);
        EXPECT_EQ(j.ComboBox6->currentText(), "PEDIDOS");
        EXPECT_EQ(j.ComboBox7->currentText(), "CODCLI");
        EXPECT_EQ(j.ComboBox10->currentText(), "CODIGO");
        EXPECT_EQ(Itens(j.ListBox9), (QStringList{"LEFT OUTER JOIN PEDIDOS", "    AND B.CODCLI = A.CODIGO"}));
    });
}

TEST_F(Juncoes, ConditionsAreAddedReplacedAndDeletedAfterTheQuestions) {
    Abre([&](TFrMontaSql& j) {
        Prepara(j);
        // Without a subordinate table the model refuses.
        j.ListBox8->clearSelection();
        j.ListBox8->setCurrentRow(-1);
        // Pressed as a real button, which also shows that it is connected to its handler.
        j.BbNovoJoin->click();
        ASSERT_EQ(dialogos.messages().size(), 1);
        // Without a selection the current row is -1, and -1 + 1 = 0 is the main table, which the
        // model does not let have a join.
        EXPECT_EQ(dialogos.messages()[0], "não pode haver join para a tabela índice 0 da consulta");

        SelecionaSubordinada(j, 0);
        dialogos.clear();
        // RIGHT INNER chosen with the first condition: the table's kinds.
        j.RadioGroup2->button(1)->setChecked(true);
        // The buttons' ids are stored as numbers: RadioGroup2 goes into LEFT and RadioGroup3 into
        // OUTER. The member names are those of choice 0, so LEFT 1 is written as RIGHT and OUTER 1
        // as INNER.
        j.RadioGroup3->button(1)->setChecked(true);
        Condicao(j, "PEDIDOS", "CODCLI", "=", "CLIENTES", "CODIGO");
        j.BbNovoJoinClick();
        ASSERT_EQ(dialogos.messages().size(), 1);
        EXPECT_EQ(dialogos.messages()[0], "NomeTab1: PEDIDOS\nNomeCpo1: CODCLI\nOpCompara: =\nNomeTab2: CLIENTES\n"
                                          "NomeCpo2: CODIGO\nApelido1: B\nApelido2: A\nOpAnd: true\nLEFT: 1\nOUTER: 1");
        // Later choices reach only the conditions; IS NULL takes no second
        // table or field.
        j.RadioGroup2->button(0)->setChecked(true);
        j.RadioGroup3->button(2)->setChecked(true);
        // RadioGroup4 chooses how a condition is linked to the one before: 0 gives AND, 1 gives
        // OR.
        j.RadioGroup4->button(1)->setChecked(true);
        Condicao(j, "PEDIDOS", "TOTAL", "IS NULL", "CLIENTES", "NOME");
        j.BbNovoJoinClick();
        EXPECT_EQ(Itens(j.ListBox9), (QStringList{"RIGHT INNER JOIN PEDIDOS", "    AND B.CODCLI = A.CODIGO",
                                                  "    OR B.TOTAL IS NULL "}));
        // A reference into the model's list, so it is read here, before the replacing and deleting
        // below change that list.
        const TItemJoin& nulo = j.Consulta.Tabelas[1].Join.Itens[1];
        EXPECT_EQ(nulo.NomeTab2, "");
        EXPECT_EQ(nulo.NomeCpo2, "");
        EXPECT_EQ(nulo.Apelido2, "");
        EXPECT_EQ(nulo.LEFT, 0);
        EXPECT_EQ(nulo.OUTER, 2);
        // The join line is written from the table's own pair, fixed by its first condition, which
        // is why it still reads RIGHT INNER although the second condition stores 0 and 2.
        EXPECT_EQ(j.Consulta.Tabelas[1].Join.LEFT, 1);
        EXPECT_EQ(j.Consulta.Tabelas[1].Join.OUTER, 1);

        // Replace: the join line cannot be chosen; No keeps the condition.
        dialogos.clear();
        j.ListBox9->clearSelection();
        j.ListBox9->setCurrentRow(-1);
        j.BbAlteraJoinClick();
        SelecionaCondicao(j, 0);
        j.BbAlteraJoinClick();
        // No line chosen and the join line chosen get the same message, and neither leads to a
        // question.
        EXPECT_EQ(dialogos.messages(), (QStringList{"seleciona qualquer linha após a primeira linha",
                                                    "seleciona qualquer linha após a primeira linha"}));
        // Row 2 is the second condition. The editor is filled anew after the selection, and its
        // content is what would replace that line.
        SelecionaCondicao(j, 2);
        j.RadioGroup4->button(0)->setChecked(true);
        Condicao(j, "PEDIDOS", "NUMERO", ">", "CLIENTES", "CODIGO");
        dialogos.answerNo();
        j.BbAlteraJoinClick();
        EXPECT_EQ(j.ListBox9->item(2)->text(), "    OR B.TOTAL IS NULL ");
        SelecionaCondicao(j, 2);
        dialogos.answerYes();
        j.BbAlteraJoinClick();
        // The old condition is quoted exactly as listed, with its four leading blanks and the one
        // after IS NULL; the new one is written without the indent.
        const QString pergunta =
            QStringLiteral("substitui     OR B.TOTAL IS NULL \n\npor\n\nAND B.NUMERO > A.CODIGO?");
        EXPECT_EQ(dialogos.questions(), (QStringList{pergunta, pergunta}));
        EXPECT_EQ(Itens(j.ListBox9), (QStringList{"RIGHT INNER JOIN PEDIDOS", "    AND B.CODCLI = A.CODIGO",
                                                  "    AND B.NUMERO > A.CODIGO"}));

        // Delete.
        dialogos.clear();
        SelecionaCondicao(j, 0);
        j.BbExcluiJoinClick();
        EXPECT_EQ(dialogos.messages(), QStringList{"seleciona somente linhas após a primeira linha"});
        // Deleting row 1 moves the other condition up into its place, so the next deletion selects
        // row 1 again.
        SelecionaCondicao(j, 1);
        dialogos.answerYes();
        j.BbExcluiJoinClick();
        EXPECT_EQ(dialogos.questions(), QStringList{"exclui     AND B.CODCLI = A.CODIGO?"});
        EXPECT_EQ(Itens(j.ListBox9), (QStringList{"RIGHT INNER JOIN PEDIDOS", "    AND B.NUMERO > A.CODIGO"}));
        SelecionaCondicao(j, 1);
        dialogos.answerYes();
        j.BbExcluiJoinClick();
        EXPECT_EQ(j.ListBox9->count(), 0) << "the last condition gone, the listing is empty";

        // With no condition left both buttons say so.
        dialogos.clear();
        // The missing conditions are noticed before the missing selection, so this message comes
        // instead of the one about choosing a line.
        j.BbAlteraJoinClick();
        j.BbExcluiJoinClick();
        EXPECT_EQ(dialogos.messages(), (QStringList{"nenhuma condição existe", "nenhuma condição existe"}));
        EXPECT_TRUE(dialogos.questions().isEmpty());
    });
}

TEST_F(Juncoes, BackAndForwardDropsTheJoins) {
    Abre([&](TFrMontaSql& j) {
        Prepara(j);
        SelecionaSubordinada(j, 0);
        Condicao(j, "PEDIDOS", "CODCLI", "=", "CLIENTES", "CODIGO");
        j.BbNovoJoinClick();
        ASSERT_EQ(j.Consulta.Tabelas[1].Join.Quantidade(), 1);
        j.BbAnterior2Click();
        EXPECT_EQ(j.PageControl4->ActivePage(), j.TabSheet14);
        EXPECT_EQ(j.Consulta.Tabelas[1].Join.Quantidade(), 1) << "going back alone keeps the model";
        // Forward builds the model anew from the order list, even when the list has not changed,
        // and whatever was set on the joins page is lost.
        j.BbProximo1Click();
        EXPECT_EQ(j.Consulta.Tabelas[1].Join.Quantidade(), 0);
        // The kind of join is forgotten together with the conditions, so the next first condition
        // can set it again.
        EXPECT_FALSE(j.Consulta.TemTipoJoin(1));
        EXPECT_EQ(j.ListBox9->count(), 0);
        EXPECT_EQ(j.ListBox8->currentRow(), -1);
    });
}

TEST_F(Construtor, TheNextOpeningStartsEmptyOnTheFirstPageAndEveryToolIsLive) {
    Abre([&](TFrMontaSql& j) {
        Marca("CLIENTES", true);
        j.BbProximo1Click();
    });
    // The model is still there after Execute returns. It is emptied by the next opening, not by
    // the closing.
    EXPECT_EQ(w->Consulta.QuantidadeTabelas(), 1);
    // Starting at -1 keeps steps that never ran from passing as an empty list.
    int tabelas = -1, ordem = -1;
    Abre([&](TFrMontaSql& j) {
        tabelas = j.Consulta.QuantidadeTabelas();
        ordem = j.ListBox6->count();
        EXPECT_EQ(j.PageControl4->ActivePage(), j.TabSheet14);
    });
    EXPECT_EQ(tabelas, 0);
    EXPECT_EQ(ordem, 0);
    // Those of the wizard's later pages, the locator and the scratch pages
    // lead to working pages.
    for (QPushButton* b : {w->Button2, w->Button6, w->Button8, w->Button80, w->Button22, w->BbProximo2, w->BitBtn27,
                           w->BitBtn20, w->Generico(1).exportaCpp, w->Generico(3).localiza,
                           w->Generico(1).exportaCppResultado, w->Button86, w->Button97, w->Button100})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_EQ(w->PageControl4->PageCount(), 16);
    // With the tabs hidden a page cannot be picked directly, past the button that prepares it.
    EXPECT_FALSE(w->PageControl4->TabsVisible());
    EXPECT_FALSE(w->PageControlGen->isTabVisible(w->PageControlGen->indexOf(w->TabSheet21)));
}

}  // namespace
