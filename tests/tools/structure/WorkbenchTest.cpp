// The Firebird workbench and its database choice dialogs, offscreen with
// scripted dialogs, on databases made by the test: the remembered files,
// opening the workbench and its two connections, the catalogue pages and
// their filters, creating and dropping, the system-table views, and the
// hand-overs to the query builder and the sample schema.

#include "PrancheloFixture.h"

#include "common/TVarDb.h"
#include "fb/Catalog.h"
#include "fb/Query.h"
#include "ini/IniFile.h"
#include "queries/builder/TFrMontaSql.h"
#include "common/Rotinasgerais.h"
#include "tools/structure/metadata/EstruturaTabela.h"
#include "tools/structure/metadata/Tdmarquivos.h"
#include "tools/structure/metadata/Tdmdb.h"
#include "tools/structure/shell/IniArquivos.h"
#include "tools/structure/shell/TFrInicial.h"
#include "tools/structure/workbench/TFrInterbase.h"
#include "tools/structure/workbench/TFrSelInterbase.h"
#include "ui/CaixaEditavel.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QSqlDatabase>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <algorithm>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace pranchelo;

namespace {

// Reads the texts in row order, whatever is selected. Tests compare the result as an ordered list,
// so it must not be sorted here: a workbench list that lost its order would then still pass.
QStringList Itens(const QListWidget* l) {
    QStringList v;
    for (int i = 0; i < l->count(); ++i) v << l->item(i)->text();
    return v;
}

// Reads the items offered by the combo, not its edit field. Text typed into an editable combo
// shows up here only after the program has added it as an item.
QStringList Itens(const QComboBox* c) {
    QStringList v;
    for (int i = 0; i < c->count(); ++i) v << c->itemText(i);
    return v;
}

// Walks the query from First to Eof, so the cursor ends past the last row; a caller that then
// needs a current row has to call First again. A null or closed query gives an empty list, just as
// an open one without rows does; use Linhas where that difference matters. The trim is needed
// because Firebird's catalogue name columns are blank-padded, and "CLIENTES" would otherwise not
// compare equal.
QStringList Coluna(fb::Query* q, const char* coluna) {
    QStringList v;
    if (!q || !q->Active()) return v;
    for (q->First(); !q->Eof(); q->Next()) v << q->FieldByName(coluna).AsString().trimmed();
    return v;
}

// Counts by moving the cursor, which is left at the end. The -1 for a null or closed query keeps
// "not open" apart from "open with no rows", so an expected 0 also proves that the query ran.
int Linhas(fb::Query* q) {
    int n = 0;
    if (!q || !q->Active()) return -1;
    for (q->First(); !q->Eof(); q->Next()) ++n;
    return n;
}

// Splitting keeps empty parts, so an empty memo gives a list with one empty string, not an empty
// list. An expected text that begins with a blank line needs its leading "" for the same reason.
QStringList LinhasMemo(const QPlainTextEdit* m) { return m->toPlainText().split('\n'); }

// The study database: two keyed tables with generator and key procedure,
// one of them referenced by a two-field foreign key, a view over two
// tables and a domain.
void CriaEstudo(const QString& caminho) {
    pranchelotest::CriaBanco(caminho);
    auto db = pranchelotest::Conecta(caminho);
    // The order follows the dependencies: the domain before LOTES uses it, ITENS before the
    // foreign key that references it, both tables before the view, each generator before its
    // procedure. The key of ITENS is (NUMERO, EMPRESA), the reverse of its column order, which
    // lets later tests tell key order from table order.
    for (const char* sql : {
             "CREATE DOMAIN DM_VALOR AS NUMERIC(16,2)",
             "CREATE TABLE CLIENTES (CODIGO INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40) NOT NULL)",
             "CREATE TABLE ITENS (EMPRESA INTEGER NOT NULL, NUMERO INTEGER NOT NULL, "
             "CONSTRAINT PK_ITENS PRIMARY KEY (NUMERO, EMPRESA))",
             "CREATE TABLE LOTES (ID INTEGER, EMPRESA INTEGER, NUMERO INTEGER, VALOR DM_VALOR, "
             "CONSTRAINT FK_LOTES_ITENS FOREIGN KEY (NUMERO, EMPRESA) REFERENCES ITENS (NUMERO, EMPRESA))",
             "CREATE VIEW VW_LOTES (ID, EMPRESA) AS SELECT L.ID, I.EMPRESA FROM LOTES L "
             "JOIN ITENS I ON I.NUMERO = L.NUMERO AND I.EMPRESA = L.EMPRESA",
             "CREATE GENERATOR GEN_CLIENTES",
             "CREATE PROCEDURE PROC_GEN_CLIENTES RETURNS (ID INTEGER) AS BEGIN ID = GEN_ID(GEN_CLIENTES, 1); SUSPEND; END",
             "CREATE GENERATOR GEN_ITENS",
             "CREATE PROCEDURE PROC_GEN_ITENS RETURNS (ID INTEGER) AS BEGIN ID = GEN_ID(GEN_ITENS, 1); SUSPEND; END",
         }) {
        // A commit after each statement, because Firebird completes metadata changes at commit and
        // the next statement may refer to the object just made, as PROC_GEN_CLIENTES does with
        // GEN_CLIENTES.
        db->ExecuteImmediate(sql);
        db->DefaultTransaction().Commit();
    }
    // The single row of the study database. Tests that read NOME expect exactly "ANA", so another
    // row here would break them; LOTES and ITENS stay empty.
    db->ExecuteImmediate("INSERT INTO CLIENTES VALUES (1, 'ANA')");
    db->DefaultTransaction().Commit();
}

// The windows and modules the workbench works with, reached through their
// global pointers as in the program.
struct Bancada : pranchelotest::Ambiente {
    // The database is made first, then the module globals are set, then the windows are built, and
    // their own globals come last. By the time either window is constructed, dmdb and dmarquivos
    // already point at live objects.
    Bancada() {
        estudo = pasta.file("ESTUDO.GDB");
        CriaEstudo(estudo);
        dmdb = &conexao;
        dmarquivos = &consultas;
        sel = std::make_unique<TFrSelInterbase>();
        w = std::make_unique<TFrInterbase>();
        FrSelInterbase = sel.get();
        FrInterbase = w.get();
    }
    // Takes things down in the reverse order: the windows go while the modules they work with
    // still stand, then consultas is disconnected while conexao is still alive. The globals are
    // cleared so that nothing in a later test can reach the destroyed fixture through them.
    ~Bancada() {
        w.reset();
        sel.reset();
        FrInterbase = nullptr;
        FrSelInterbase = nullptr;
        consultas.Desliga();
        dmarquivos = nullptr;
        dmdb = nullptr;
    }
    // The choice dialog confirmed on that file and server, then the
    // workbench shown; dentro runs while it is up.
    void Abre(const QString& arquivo, const std::function<void()>& dentro = {}, const QString& servidor = {}) {
        // MostraModal takes the place of the modal loop: the lambda plays the user and its return
        // value is the dialog's outcome. Returning result() instead of a fixed Accepted means that
        // an input refused by BbAbreClick makes Execute fail, and does not go unnoticed.
        sel->MostraModal = [&] {
            sel->Edit3->setText(arquivo);
            sel->ComboBox2->setEditText(servidor);
            sel->BbAbreClick();
            return sel->result();
        };
        // A fatal assertion in a helper returns from the helper alone. If the dialog is not
        // confirmed, the workbench is not opened and dentro does not run, but the calling test
        // goes on with its next lines.
        ASSERT_TRUE(sel->Execute());
        // The body of the test runs inside the replaced modal call, the only time when grids and
        // connections are live: both are closed once Execute returns. What is to be checked later
        // must be copied into locals there. The lambda holds dentro by reference and is therefore
        // good for this call alone; a test that executes the window by itself installs its own
        // MostraModal.
        w->MostraModal = [&] {
            if (dentro) dentro();
            return int(QDialog::Accepted);
        };
        // No path is passed, yet the window opens the file just confirmed in the choice dialog.
        // That is why the dialog has to run before it.
        w->Execute(QString());
    }
    // The order of these members is also the order of their lifetimes. pasta comes first, so the
    // folder outlives whatever uses files in it; conexao precedes consultas, which takes its
    // address when constructed and must be destroyed before it.
    testsupport::TempFolder pasta;
    QString estudo;
    Tdmdb conexao;
    Tdmarquivos consultas{&conexao};
    std::unique_ptr<TFrSelInterbase> sel;
    std::unique_ptr<TFrInterbase> w;
};

// Demands exactly one exact match, so "ITENS" cannot pick a longer name that contains it. On
// failure it returns with the selection unchanged. It makes the item current and nothing more;
// opening the table takes a call to ListBox1DblClick afterwards.
void Seleciona(QListWidget* l, const QString& texto) {
    const auto achados = l->findItems(texto, Qt::MatchExactly);
    ASSERT_EQ(achados.size(), 1) << texto;
    l->setCurrentItem(achados.front());
}

// --------------------------------------------------------- the choice dialog

TEST(WorkbenchChoice, TheRememberedFilesKeepOneHundredAndOneAndSkipEmptyValues) {
    pranchelotest::Ambiente a;
    ini::IniFile ini(CaminhoArquivosCfg());
    QStringList cento50;
    // 150 names, F0 to F149, well past the limit. Items 0 to 100 are kept, so F100.GDB is the last
    // one stored and F101 to F149 are dropped.
    for (int i = 0; i < 150; ++i) cento50 << QString("F%1.GDB").arg(i);
    GravaIniLista(ini, "NOMES_DBS", cento50);
    const QStringList chaves = ini.ReadSection("NOMES_DBS");
    ASSERT_EQ(chaves.size(), 101);
    // The key number is padded to two digits and grows when needed: item 0 gives _00, item 99
    // gives _99 and item 100 gives _100. The section must keep the order of writing, since a sort
    // by text would put _100 between _10 and _11.
    EXPECT_EQ(chaves.first(), "NOMES_DBS_00");
    EXPECT_EQ(chaves[99], "NOMES_DBS_99");
    EXPECT_EQ(chaves.last(), "NOMES_DBS_100");
    EXPECT_EQ(ini.ReadString("NOMES_DBS", "NOMES_DBS_100", ""), "F100.GDB");

    TFrSelInterbase sel;
    QStringList oferecidos;
    // The combo is read inside the modal call, when the dialog has already loaded its list.
    // Rejecting is enough here, as the loading does not depend on the outcome.
    sel.MostraModal = [&] {
        oferecidos = Itens(sel.ComboBox3);
        return int(QDialog::Rejected);
    };
    EXPECT_FALSE(sel.Execute());
    EXPECT_EQ(oferecidos, cento50.mid(0, 101));
    // A missing key gives the default file; an empty value is skipped.
    EXPECT_EQ(sel.Edit3->text(), Rotinasgerais::DiretorioAplicacao() + "/");
    // Blanks the fourth entry, F3.GDB, and leaves its key in place. Reading back gives 101 - 1 =
    // 100 names, which shows that an empty value is passed over and does not end the reading.
    ini.WriteString("NOMES_DBS", "NOMES_DBS_03", "");
    QStringList lida;
    LeIniLista(ini, "NOMES_DBS", lida);
    EXPECT_EQ(lida.size(), 100);
    EXPECT_FALSE(lida.contains("F3.GDB"));
}

TEST(WorkbenchChoice, OpenRefusesAnEmptyFileAndARemoteServerWithoutName) {
    pranchelotest::Ambiente a;
    TFrSelInterbase sel;
    EXPECT_EQ(sel.EdUsuario->text(), "SYSDBA");
    EXPECT_EQ(sel.EdSenha->text(), "quillbond");
    // text() returns the real content whatever the echo mode, so the checks above would also pass
    // on an unmasked field. The masking needs this check of its own.
    EXPECT_EQ(sel.EdSenha->echoMode(), QLineEdit::Password);
    const struct {
        const char* arquivo;
        const char* tipo;
        const char* servidor;
        const char* mensagem;
    } casos[] = {
        {"", "local", "", "nome do banco de dados não pode estar vazio."},
        {"/x/A.GDB", "remoto", "", "defina o nome o ip do computador onde está o banco de dados"},
    };
    // The same dialog object serves both cases. The first lacks a file on a local database; the
    // second has a file but asks for a remote one and names no server. Each must give its own
    // message and leave the dialog unconfirmed.
    for (const auto& c : casos) {
        // Messages pile up in the script, so they are cleared for each case; the comparison below
        // expects a list with exactly one.
        a.dialogos.clear();
        sel.MostraModal = [&] {
            sel.Edit3->setText(c.arquivo);
            sel.ComboBox1->setCurrentText(c.tipo);
            sel.ComboBox2->setEditText(c.servidor);
            // Puts the result in a known state before the click. If BbAbreClick accepted the
            // input, result() would change to Accepted and Execute would return true, which is
            // what the check after the call looks for.
            sel.setResult(QDialog::Rejected);
            sel.BbAbreClick();
            // Still open: nothing accepted it.
            return sel.result();
        };
        EXPECT_FALSE(sel.Execute()) << c.mensagem;
        EXPECT_EQ(a.dialogos.messages(), QStringList{c.mensagem});
    }
}

TEST(WorkbenchChoice, ClearingTheListThenCancellingEmptiesTheSectionAndBrowsingAddsDuplicates) {
    pranchelotest::Ambiente a;
    testsupport::TempFolder pasta;
    const QString arq = pasta.file("A.GDB");
    // The file holds one letter and is no database. Browsing takes it all the same, so a picked
    // file is judged by its existence and not by its content.
    pranchelotest::Grava(arq, "x");
    {
        // The block ends the life of this writer before the dialog loads the same settings file.
        ini::IniFile ini(CaminhoArquivosCfg());
        GravaIniLista(ini, "NOMES_DBS", {arq});
    }
    TFrSelInterbase sel;
    // Answers are used in the order they are queued: the Yes goes to the question about clearing
    // the list, then one file to each of the three browse clicks. The last of them names a file
    // that was not created.
    a.dialogos.answerYes().answerOpenFile(arq).answerOpenFile(arq).answerOpenFile(pasta.file("NADA.GDB"));
    QStringList depoisDeLimpar, depoisDeEscolher;
    sel.MostraModal = [&] {
        // Clearing with Yes empties the combo. The two picks of the same file are both added,
        // since no check for duplicates is made, and the third pick is refused with a message,
        // which leaves Edit3 on the file chosen before.
        sel.Button1Click();
        depoisDeLimpar = Itens(sel.ComboBox3);
        sel.BitBtn2Click();
        sel.BitBtn2Click();
        sel.BitBtn2Click();
        depoisDeEscolher = Itens(sel.ComboBox3);
        // Empties the combo directly, without the question, and then cancels. The section held one
        // file at the start and is empty afterwards, so Execute writes the list back even when the
        // dialog is rejected.
        sel.ComboBox3->clear();
        return int(QDialog::Rejected);
    };
    EXPECT_FALSE(sel.Execute());
    EXPECT_EQ(a.dialogos.questions(), QStringList{"limpa combobox ao lado?"});
    EXPECT_TRUE(depoisDeLimpar.isEmpty());
    EXPECT_EQ(depoisDeEscolher, (QStringList{arq, arq}));
    EXPECT_EQ(sel.Edit3->text(), arq);
    EXPECT_EQ(a.dialogos.messages(), QStringList{"arquivo " + pasta.file("NADA.GDB") + " não existe"});
    EXPECT_TRUE(ini::IniFile(CaminhoArquivosCfg()).ReadSection("NOMES_DBS").isEmpty());
}

// --------------------------------------------------------- opening

TEST(Workbench, ExecuteListsTheTablesAndFillsEveryCataloguePageWithTheSqlOfItsGrid) {
    Bancada b;
    // These lists are filled while the window is up and compared after it has closed.
    QStringList tabelas, copia, comSistema;
    QString nome;
    b.Abre(b.estudo, [&] {
        nome = b.w->Label2->text();
        tabelas = Itens(b.w->ListBox1);
        copia = Itens(b.w->ListBox21);
        EXPECT_EQ(b.w->Label3->text(), "nenhuma tabela");
        // The workbench works over two connections: its own db and the one in the conexao module
        // that feeds the catalogue pages. Both have to be open while the window is shown.
        EXPECT_TRUE(b.w->db.Connected());
        EXPECT_TRUE(b.conexao.db.Connected());
        // Each page's memo shows what its grid runs; the first lines are
        // those of the catalogue queries.
        const struct {
            ui::DBGrid* grade;
            QPlainTextEdit* memo;
            const char* primeira;
        } paginas[] = {
            {b.w->DBGrid5, b.w->Memo31, "SELECT * FROM RDB$GENERATORS WHERE RDB$SYSTEM_FLAG = 0"},
            {b.w->DBGrid6, b.w->Memo32, "SELECT"},
            {b.w->DBGrid7, b.w->Memo33, "SELECT"},
            {b.w->DBGrid9, b.w->Memo19, "SELECT"},
            {b.w->DBGrid10, b.w->Memo20, "SELECT"},
            {b.w->DBGrid11, b.w->Memo22, "select"},
            {b.w->DBGrid12, b.w->Memo21, "SELECT"},
            {b.w->DBGrid13, b.w->Memo23, "select A.RDB$RELATION_NAME tabela1,"},
        };
        // Two checks per page: the memo must equal the full SQL of the query behind the grid, and
        // its first line must be the expected one. The first alone would pass if grid and memo
        // both held the wrong query.
        for (const auto& p : paginas) {
            ASSERT_NE(p.grade->DataSet(), nullptr) << p.grade->objectName().toStdString();
            EXPECT_TRUE(p.grade->DataSet()->Active());
            // SQL() also exists in a form whose result can be assigned to, as the result export
            // test does with qr2. as_const picks the reading form, so the comparison does not
            // touch an open query.
            EXPECT_EQ(LinhasMemo(p.memo), std::as_const(*p.grade->DataSet()).SQL());
            EXPECT_EQ(LinhasMemo(p.memo).first(), p.primeira);
        }
        EXPECT_EQ(Coluna(b.w->DBGrid5->DataSet(), "RDB$GENERATOR_NAME"), (QStringList{"GEN_CLIENTES", "GEN_ITENS"}));
        EXPECT_EQ(Coluna(b.w->DBGrid6->DataSet(), "RDB$PROCEDURE_NAME").size(), 2);

        // The box is clicked twice. The first click adds the system tables to those of the user;
        // the second must bring back the very list taken at the start, with nothing left over from
        // the wider one.
        b.w->CheckBox8->click();
        comSistema = Itens(b.w->ListBox1);
        b.w->CheckBox8->click();
        EXPECT_EQ(Itens(b.w->ListBox1), tabelas);
    });
    EXPECT_EQ(nome, b.estudo);
    EXPECT_EQ(tabelas, (QStringList{"CLIENTES", "ITENS", "LOTES"}));
    EXPECT_EQ(copia, tabelas);
    EXPECT_TRUE(comSistema.contains("RDB$RELATIONS"));
    EXPECT_TRUE(comSistema.contains("CLIENTES"));
    // Views are relations too in Firebird's catalogue, so this checks that the wider list still
    // leaves them out.
    EXPECT_FALSE(comSistema.contains("VW_LOTES"));
    // Both connections are closed once the window has gone.
    EXPECT_FALSE(b.w->db.Connected());
    EXPECT_FALSE(b.conexao.db.Connected());
}

TEST(Workbench, TheFilterTodosAddsTheEngineOwnGeneratorsAndTriggers) {
    Bancada b;
    b.Abre(b.estudo, [&] {
        // Counts with the filter on the user's own objects. The study database makes two
        // generators and no trigger; its keys and its foreign key must not add any here.
        const int geradores = Linhas(b.w->DBGrid5->DataSet());
        const int gatilhos = Linhas(b.w->DBGrid7->DataSet());
        EXPECT_EQ(geradores, 2);
        EXPECT_EQ(gatilhos, 0);
        b.w->RadioGroup2->Item(1)->click();
        b.w->RadioGroup4->Item(1)->click();
        // The expected totals are the user's count plus a fixed number of objects that belong to
        // the Firebird engine. The 11 and the 29 depend on the engine that creates the database,
        // so another engine version may call for other numbers.
        EXPECT_EQ(Linhas(b.w->DBGrid5->DataSet()), geradores + 11);
        EXPECT_EQ(Linhas(b.w->DBGrid7->DataSet()), gatilhos + 29);
        EXPECT_EQ(LinhasMemo(b.w->Memo31), QStringList{"SELECT * FROM RDB$GENERATORS"});
        // Back to the user's own.
        b.w->RadioGroup2->Item(0)->click();
        EXPECT_EQ(Linhas(b.w->DBGrid5->DataSet()), geradores);
    });
}

TEST(Workbench, AFailingCatalogueConnectionClosesTheWindowConnectionAndShowsNothing) {
    Bancada b;
    bool mostrada = false;
    // Accepts without pressing the button of the dialog. Execute itself must then take the file
    // from Edit3.
    b.sel->MostraModal = [&] {
        b.sel->Edit3->setText(b.estudo);
        return int(QDialog::Accepted);
    };
    ASSERT_TRUE(b.sel->Execute());
    // Changed after the dialog was confirmed and before the window opens. The window's own file
    // exists and connects, while the path of the catalogue module leads nowhere, so the failure
    // comes on the second connection, with the first already open.
    b.conexao.CaminhoDb = b.pasta.file("NAO_EXISTE.GDB");
    b.w->MostraModal = [&] {
        mostrada = true;
        return int(QDialog::Accepted);
    };
    // The kind of exception does not matter here. What counts is the state left behind: the modal
    // call was never reached, and the window's connection, opened before the failure, is closed
    // again.
    EXPECT_ANY_THROW(b.w->Execute(QString()));
    EXPECT_FALSE(mostrada);
    EXPECT_FALSE(b.w->db.Connected());
}

TEST(Workbench, OnAServerTheWorkbenchAndTheCataloguePagesOpenTheServersFile) {
    const QString servidor = testsupport::serverAddress();
    // Skipping leaves the test at once, before Bancada is constructed, so no database is made for
    // nothing.
    if (servidor.isEmpty()) GTEST_SKIP() << "no private server";
    Bancada b;
    ini::IniFile(CaminhoArquivosCfg()).WriteString("PARAMETROS", "SENHA_DB", testsupport::serverPassword());
    b.sel->EdSenha->setText(testsupport::serverPassword());
    QStringList geradores;
    b.Abre(
        b.estudo,
        [&] {
            // Checked inside the modal call, since both connections are closed by the time Abre
            // returns.
            EXPECT_TRUE(b.w->db.IsRemote());
            EXPECT_TRUE(b.conexao.db.IsRemote());
            geradores = Coluna(b.w->DBGrid5->DataSet(), "RDB$GENERATOR_NAME");
        },
        servidor);
    // Server and file are joined as "server:path", the form of a Firebird connection string. The
    // path is that of the test's own folder, so the server has to see the same file under the same
    // path.
    EXPECT_EQ(b.conexao.CaminhoDb, servidor + ":" + b.estudo);
    EXPECT_EQ(geradores, (QStringList{"GEN_CLIENTES", "GEN_ITENS"}));
}

// --------------------------------------------------------- create

TEST(Workbench, CreateOpensANewEmptyDatabaseAndRefusesAnExistingFile) {
    Bancada b;
    const QString novo = b.pasta.file("novos/NOVO.gdb");
    // The folder must exist beforehand, since only the file is left for the workbench to create.
    QDir().mkpath(QFileInfo(novo).absolutePath());
    b.Abre(b.estudo, [&] {
        // An existing file: refused, the database open before stays.
        b.dialogos.answerSaveFile(b.estudo);
        // click() runs the handler before it returns, so the answer to its dialog has to be queued
        // first and the effects can be checked on the next line.
        b.w->BbCria->click();
        ASSERT_EQ(b.dialogos.messages().size(), 1);
        EXPECT_TRUE(b.dialogos.messages().first().contains("já existe"));
        EXPECT_TRUE(b.w->db.Connected());
        EXPECT_EQ(b.w->Label2->text(), b.estudo);
        EXPECT_EQ(Itens(b.w->ListBox1), (QStringList{"CLIENTES", "ITENS", "LOTES"}));

        // Typed without its extension: ".gdb" is added.
        b.dialogos.answerSaveFile(b.pasta.file("novos/NOVO"));
        b.w->BbCria->click();
        EXPECT_TRUE(QFileInfo::exists(novo));
        EXPECT_TRUE(b.w->db.Connected());
        // After creating, the window has moved to the new file: connection, label and table list
        // follow together. The extension is added in lower case, which makes a difference where
        // file names are case-sensitive.
        EXPECT_EQ(b.w->db.params().databaseName, novo);
        EXPECT_EQ(b.w->Label2->text(), novo);
        EXPECT_EQ(b.w->ListBox1->count(), 0);
        // The catalogue pages keep the dialog's database.
        EXPECT_EQ(Coluna(b.w->DBGrid5->DataSet(), "RDB$GENERATOR_NAME").size(), 2);
    });
    // What is remembered is the folder of the new file, without a closing slash. Read after the
    // window has gone, through an IniFile of its own.
    EXPECT_EQ(ini::IniFile(CaminhoArquivosCfg()).ReadString("PATH", "DB", ""), QFileInfo(novo).absolutePath());
    // Opening the file from a separate connection proves that it is a working database, and not
    // just a file with the right name.
    auto outra = pranchelotest::Conecta(novo);
    EXPECT_TRUE(fb::catalog::TableNames(*outra).isEmpty());
}

// --------------------------------------------------------- drop

struct Restos {
    // What is left of a table and its two companions. Sobra fills this by position, so the order
    // of the three fields has to match the order of its three lookups.
    bool tabela, gerador, procedimento;
};

// Looks from a new connection, which sees committed changes only: a drop that the window had made
// but not yet committed would still show as present. For "CLIENTES" it looks up CLIENTES,
// GEN_CLIENTES and PROC_GEN_CLIENTES.
Restos Sobra(const QString& caminho, const QString& t) {
    auto outra = pranchelotest::Conecta(caminho);
    return {fb::catalog::TableExists(*outra, t), fb::catalog::GeneratorExists(*outra, "GEN_" + t),
            fb::catalog::ProcedureExists(*outra, "PROC_GEN_" + t)};
}

TEST(WorkbenchDrop, ATableGoesWithItsGeneratorAndProcedureAtOnce) {
    Bancada b;
    b.Abre(b.estudo, [&] {
        Seleciona(b.w->ListBox1, "CLIENTES");
        // Two questions stand before a drop, so two answers are queued; the second question is the
        // one that warns about the loss of the data.
        b.dialogos.answerYes().answerYes();
        b.w->Button21->click();
        EXPECT_EQ(b.dialogos.questions(), (QStringList{"exclui a tabela CLIENTES e o correspondente gen/proc?",
                                                       " tem certeza de que quer perder todos os dados da tabela CLIENTES?"}));
        EXPECT_EQ(b.dialogos.messages(), QStringList{"Pronto. Está consumada a exclusão da tabela CLIENTES"});
        // Seen from another connection while the window is still open.
        const Restos r = Sobra(b.estudo, "CLIENTES");
        EXPECT_FALSE(r.tabela);
        EXPECT_FALSE(r.gerador);
        EXPECT_FALSE(r.procedimento);
        // Both lists must lose the name. ListBox21 repeats the tables of ListBox1 and would
        // otherwise still offer one that no longer exists.
        EXPECT_EQ(Itens(b.w->ListBox1), (QStringList{"ITENS", "LOTES"}));
        EXPECT_EQ(Itens(b.w->ListBox21), (QStringList{"ITENS", "LOTES"}));
    });
}

TEST(WorkbenchDrop, ARefusedDropNamesItsStatementAndDropsNothing) {
    Bancada b;
    b.Abre(b.estudo, [&] {
        // ITENS is referenced by the foreign key of LOTES.
        Seleciona(b.w->ListBox1, "ITENS");
        b.dialogos.answerYes().answerYes();
        try {
            // The handler is called directly, not through click(), so its exception reaches the
            // catch below without passing through Qt's signal delivery.
            b.w->Button21Click();
            // Reached only if nothing was thrown. ADD_FAILURE records the failure and lets the
            // test go on to show what was dropped.
            ADD_FAILURE() << "dropped";
        } catch (const std::exception& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains("DROP TABLE ITENS")) << e.what();
        }
        EXPECT_TRUE(b.dialogos.messages().isEmpty());
        // The generator and the procedure have no dependents that would stop a drop, so their
        // survival shows that a refused table keeps its companions as well: the three go together
        // or stay together.
        const Restos r = Sobra(b.estudo, "ITENS");
        EXPECT_TRUE(r.tabela);
        EXPECT_TRUE(r.gerador);
        EXPECT_TRUE(r.procedimento);
        EXPECT_TRUE(Itens(b.w->ListBox1).contains("ITENS"));
        // The window's connection still works.
        EXPECT_TRUE(b.w->tr.InTransaction());

        // A table another connection holds in an open query: refused within
        // the drop's lock wait, not after the engine's own.
        auto outra = pranchelotest::Conecta(b.estudo);
        // An open query on the table from a second connection keeps the table in use. It stays
        // open during the whole attempt; closing it earlier would let the drop succeed.
        fb::Query q(*outra);
        q.setSql("SELECT * FROM CLIENTES");
        q.Open();
        Seleciona(b.w->ListBox1, "CLIENTES");
        b.dialogos.answerYes().answerYes();
        // Started right before the click, so that what is measured is the drop alone and not the
        // set-up of the second connection.
        QElapsedTimer relogio;
        relogio.start();
        try {
            b.w->Button21Click();
            ADD_FAILURE() << "dropped";
        } catch (const std::exception& e) {
            // Only the table name is looked for, as this refusal comes from a lock and not from a
            // dependency.
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains("CLIENTES")) << e.what();
        }
        // A hang guard: the engine's own wait is about ten minutes.
        EXPECT_LT(relogio.elapsed(), 60000);
        // The query and its connection are closed before looking, so the second connection plays
        // no part in what Sobra reads.
        q.Close();
        outra->Close();
        const Restos c = Sobra(b.estudo, "CLIENTES");
        EXPECT_TRUE(c.tabela);
        EXPECT_TRUE(c.gerador);
        EXPECT_TRUE(c.procedimento);
    });
}

TEST(WorkbenchDrop, WithoutASelectionOrOnNoNothingIsDropped) {
    Bancada b;
    b.Abre(b.estudo, [&] {
        // Row -1 means no current item. The handler must then stop at its message; no answer has
        // been queued for a question.
        b.w->ListBox1->setCurrentRow(-1);
        b.w->Button21->click();
        EXPECT_EQ(b.dialogos.messages(), QStringList{"antes, selecione um ítem na lista abaixo"});
        Seleciona(b.w->ListBox1, "CLIENTES");
        // Yes to the first question and No to the second: agreeing once must not be enough to drop
        // the table.
        b.dialogos.answerYes().answerNo();
        b.w->Button21->click();
        EXPECT_TRUE(Sobra(b.estudo, "CLIENTES").tabela);
    });
}

// --------------------------------------------------------- system tables

TEST(WorkbenchSystemTables, TheTypePageListsConstraintsViewsAndDomains) {
    Bancada b;
    b.Abre(b.estudo, [&] {
        fb::Query* q = &b.w->qrtipo;
        b.w->RadioButton4->click();  // "NOT NULL " with its trailing blank
        QStringList pares;
        // For a NOT NULL constraint Firebird keeps the name of the column in RDB$TRIGGER_NAME, so
        // table and column can be joined into pairs such as "CLIENTES.NOME".
        for (q->First(); !q->Eof(); q->Next())
            pares << q->FieldByName("RDB$RELATION_NAME").AsString().trimmed() + "." +
                         q->FieldByName("RDB$TRIGGER_NAME").AsString().trimmed();
        // Sorted because the order of the rows is not what is tested here. LOTES has no NOT NULL
        // column and must not appear.
        pares.sort();
        EXPECT_EQ(pares, (QStringList{"CLIENTES.CODIGO", "CLIENTES.NOME", "ITENS.EMPRESA", "ITENS.NUMERO"}));
        // Index 10 is the eleventh line of the query text. A line added above the WHERE moves it
        // and calls for a new index here.
        EXPECT_EQ(std::as_const(*q).SQL().at(10), "WHERE RDB$CONSTRAINT_TYPE= 'NOT NULL '");

        // The buttons share one query: each click replaces its text and opens it again, so q stays
        // valid and shows the result of the last click.
        b.w->RadioButton17->click();
        EXPECT_EQ(Coluna(q, "RDB$VIEW_NAME"), QStringList{"VW_LOTES"});
        b.w->RadioButton18->click();
        EXPECT_EQ(Coluna(q, "RDB$FIELD_NAME"), QStringList{"DM_VALOR"});
        b.w->RadioButton7->click();
        // Two columns of CLIENTES, two of ITENS, four of LOTES and two of the view make 10.
        EXPECT_EQ(Coluna(q, "RDB$RELATION_NAME").size(), 2 + 2 + 4 + 2);  // the view's two columns too
        EXPECT_EQ(Coluna(q, "RDB$FIELD_NAME").first(), "CODIGO");
    });
}

TEST(WorkbenchSystemTables, PrimaryKeyOnADatabaseWithoutKeysGivesAnEmptyGridWithItsTitles) {
    Bancada b;
    const QString semChaves = b.pasta.file("SEM.GDB");
    // A database of its own, since the tables of the study database that have keys would give this
    // page rows.
    pranchelotest::CriaBanco(semChaves);
    {
        auto d = pranchelotest::Conecta(semChaves);
        d->ExecuteImmediate("CREATE TABLE T (A INTEGER)");
        d->DefaultTransaction().Commit();
    }
    b.Abre(semChaves, [&] {
        b.w->RadioButton5->click();
        // No key found is an ordinary result and not an error: the query must be open, and Linhas
        // must give 0 and not the -1 of a closed query.
        ASSERT_TRUE(b.w->qrtipo.Active());
        EXPECT_EQ(Linhas(&b.w->qrtipo), 0);
        QStringList titulos;
        // The titles come from the columns of the result, which are known even without rows. Their
        // order is part of what is checked.
        for (int c = 0; c < b.w->DBGrid8->ColumnCount(); ++c) titulos << b.w->DBGrid8->Column(c).Title();
        EXPECT_EQ(titulos, (QStringList{"RDB$RELATION_NAME", "RDB$CONSTRAINT_TYPE", "RDB$INDEX_NAME",
                                        "RDB$CONSTRAINT_NAME", "CHECK_NAME", "RDB$TRIGGER_NAME"}));
    });
}

TEST(WorkbenchSystemTables, TheKindListOpensUserDomainsAndRefusesTheOtherKinds) {
    Bancada b;
    b.Abre(b.estudo, [&] {
        b.w->ComboBox19->setCurrentIndex(0);
        b.w->Button30->click();
        // DM_VALOR is a NUMERIC: sub-type 1.
        EXPECT_TRUE(Coluna(&b.w->Qrs, "RDB$FIELD_NAME").contains("DM_VALOR"));
        // Counted after the first kind has been opened. The refused kind below must leave this
        // result as it is, neither closed nor replaced.
        const int antes = Linhas(&b.w->Qrs);
        b.w->ComboBox19->setCurrentIndex(1);
        b.w->Button30->click();
        EXPECT_EQ(b.dialogos.messages(), QStringList{"nenhum switch (1"});
        EXPECT_EQ(Linhas(&b.w->Qrs), antes);

        b.w->ComboBox5->setCurrentText("RDB$DATABASE");
        b.w->Button2->click();
        // RDB$DATABASE holds exactly one row in a Firebird database, which gives a count that does
        // not depend on the tables made by the test.
        EXPECT_EQ(Linhas(&b.w->ibrdb), 1);
        EXPECT_EQ(b.w->PageControlRdb->ActivePage(), b.w->TabDados);
        // Fixes the number of system tables offered. Adding one to the combo or taking one away
        // means changing this number too.
        EXPECT_EQ(b.w->ComboBox5->count(), 32);
    });
}

TEST(WorkbenchSystemTables, ATitleClickReordersTheStructureGrid) {
    Bancada b;
    b.Abre(b.estudo, [&] {
        // The reordering needs the table chosen in ListBox1, so a click on a title without a
        // selection must raise an error.
        EXPECT_ANY_THROW(b.w->DBGrid15TitleClick(0));  // no table chosen in the list
        Seleciona(b.w->ListBox1, "LOTES");
        TEstrubTabIb e;
        // Fills the structure query directly, without opening the table through a double click.
        // The grid shows the same query, so its columns are there for the clicks below.
        e.AbreCamposTabelaIb(b.w->QrEstruIb, "LOTES", "");
        // Finds the grid column that shows a given field. Grid column and query field are numbered
        // separately, so FieldIndexOf translates between them; a negative index marks a column
        // without a field and is skipped. The result is -1 if the field is not shown.
        auto coluna = [&](const QString& campo) {
            for (int c = 0; c < b.w->DBGrid15->ColumnCount(); ++c) {
                const int i = b.w->DBGrid15->queryModel()->FieldIndexOf(c);
                if (i >= 0 && b.w->QrEstruIb.FieldDefs(i).name == campo) return c;
            }
            return -1;
        };
        // By name the fields come out alphabetically; the click on the position column below
        // brings back the order of the table, ID first. The two orders differ, so neither check
        // can pass by chance.
        b.w->DBGrid15TitleClick(coluna("RDB$FIELD_NAME"));
        EXPECT_EQ(Coluna(&b.w->QrEstruIb, "RDB$FIELD_NAME"), (QStringList{"EMPRESA", "ID", "NUMERO", "VALOR"}));
        b.w->DBGrid15TitleClick(coluna("RDB$FIELD_POSITION"));
        EXPECT_EQ(Coluna(&b.w->QrEstruIb, "RDB$FIELD_NAME"), (QStringList{"ID", "EMPRESA", "NUMERO", "VALOR"}));
    });
}

// A title click on the primary-key test grid orders that grid by the
// column clicked there, and leaves the structure grid as it was.
TEST(WorkbenchSystemTables, ATitleClickOnTheKeyGridReordersItsOwnRows) {
    Bancada b;
    b.Abre(b.estudo, [&] {
        Seleciona(b.w->ListBox1, "ITENS");
        // Opening the table fills the key grid. Selecting it in the list would not be enough.
        b.w->ListBox1DblClick();
        fb::Query* chave = b.w->DBGrid16->DataSet();
        ASSERT_NE(chave, nullptr);
        // The segments appear in key order, NUMERO before EMPRESA, although the table declares
        // EMPRESA first.
        EXPECT_EQ(Coluna(chave, "RDB$FIELD_NAME"), (QStringList{"NUMERO", "EMPRESA"}));
        TEstrubTabIb e;
        e.AbreCamposTabelaIb(b.w->QrEstruIb, "ITENS", "");
        // The order of the structure grid before the clicks, kept to compare at the end: both
        // grids have a column named RDB$FIELD_NAME, and a handler that mixed them up would reorder
        // this one.
        const QStringList estrutura = Coluna(&b.w->QrEstruIb, "RDB$FIELD_NAME");
        // The same search as in the test above, but over the key grid and the fields of its own
        // query.
        auto coluna = [&](const QString& campo) {
            for (int c = 0; c < b.w->DBGrid16->ColumnCount(); ++c) {
                const int i = b.w->DBGrid16->queryModel()->FieldIndexOf(c);
                if (i >= 0 && chave->FieldDefs(i).name == campo) return c;
            }
            return -1;
        };
        // The signal is emitted instead of calling a handler, so the test also covers the
        // connection between this grid and the code that reorders it.
        emit b.w->DBGrid16->titleClicked(coluna("RDB$FIELD_NAME"));
        EXPECT_EQ(Coluna(b.w->DBGrid16->DataSet(), "RDB$FIELD_NAME"), (QStringList{"EMPRESA", "NUMERO"}));
        emit b.w->DBGrid16->titleClicked(coluna("RDB$FIELD_POSITION"));
        EXPECT_EQ(Coluna(b.w->DBGrid16->DataSet(), "RDB$FIELD_NAME"), (QStringList{"NUMERO", "EMPRESA"}));
        EXPECT_EQ(Coluna(&b.w->QrEstruIb, "RDB$FIELD_NAME"), estrutura);
    });
}

TEST(WorkbenchSystemTables, DoubleClickOnAForeignKeyShowsItAndBothIndexesSegments) {
    Bancada b;
    b.Abre(b.estudo, [&] {
        // The foreign key list is taken straight from the consultas module, without opening LOTES
        // in the workbench. The double click below depends only on the grid's data and its current
        // row.
        b.w->DBGrid19->setDataSource(b.consultas.AbreIndicesFkTabela("LOTES"));
        ASSERT_EQ(Linhas(b.w->DBGrid19->DataSet()), 1);
        // Linhas left the cursor past the last row. The double click describes the current row, so
        // the cursor has to go back to the first.
        b.w->DBGrid19->DataSet()->First();
        b.w->DBGrid19DblClick();
        EXPECT_EQ(b.dialogos.messages(), QStringList{"IdIndice     = 1\n"
                                                     "NomeTab      = LOTES\n"
                                                     "NomeIndice   = FK_LOTES_ITENS\n"
                                                     "CampoChave   = NUMERO, EMPRESA\n"
                                                     "\n"
                                                     "TabExtrang   = ITENS\n"
                                                     "NomeIndFk    = PK_ITENS\n"
                                                     "CampoExtrang = NUMERO, EMPRESA\n"});
        // After the message, three grids hold the details: the first names the referenced table,
        // the other two the segments of the indexes on each side. Both come in key order, NUMERO
        // then EMPRESA, so they pair up row by row.
        EXPECT_EQ(Coluna(b.w->DBGrid20->DataSet(), "RDB$RELATION_NAME"), QStringList{"ITENS"});
        EXPECT_EQ(Coluna(b.w->DBGrid21->DataSet(), "RDB$FIELD_NAME"), (QStringList{"NUMERO", "EMPRESA"}));
        EXPECT_EQ(Coluna(b.w->DBGrid22->DataSet(), "RDB$FIELD_NAME"), (QStringList{"NUMERO", "EMPRESA"}));
    });
}

TEST(WorkbenchSystemTables, TheFreeQueryPagesRunTheirMemosOnTheWindowsConnection) {
    Bancada b;
    b.Abre(b.estudo, [&] {
        b.w->Button26->click();
        EXPECT_EQ(Coluna(&b.w->QrViews, "RDB$VIEW_NAME"), QStringList{"VW_LOTES"});
        EXPECT_EQ(b.w->DBGrid14->DataSet(), &b.w->QrViews);
        // A command split over two lines, which shows that the whole memo is run and not just its
        // first line.
        b.w->Memo30->setPlainText("SELECT NOME\nFROM CLIENTES");
        b.w->Button29->click();
        EXPECT_EQ(b.w->DBGrid3->DataSet(), &b.w->QrNovoSystb);
        EXPECT_EQ(Coluna(&b.w->QrNovoSystb, "NOME"), QStringList{"ANA"});
        b.w->Button31->click();
        // isHidden tells whether the panel itself was hidden. isVisible would not do, as it is
        // also false when the window around the panel is not on screen, which is the case with a
        // replaced modal call.
        EXPECT_TRUE(b.w->Panel13->isHidden());
        b.w->Button32->click();
        EXPECT_FALSE(b.w->Panel13->isHidden());
        // Hiding and showing the panel must not disturb the command typed in it.
        EXPECT_EQ(b.w->Memo30->toPlainText(), "SELECT NOME\nFROM CLIENTES");
        b.w->Button19->click();
        // No table was opened in this test, so the button reports that there is none.
        EXPECT_EQ(b.w->Edit27->text(), "nenhuma tabela");
    });
}

// --------------------------------------------------------- hand-overs

TEST(WorkbenchHandOvers, MontaSqlFillsTheBuildersRecordFromTheChoiceDialog) {
    Bancada b;
    // The builder's global may already hold a window. It is kept here and put back after the one
    // made for this test has been deleted, so that no pointer to the deleted window stays behind.
    TFrMontaSql* anterior = FrMontaSql;
    FrMontaSql = new TFrMontaSql;
    TVarDbMontaSql visto;
    FrMontaSql->MostraModal = [&] {
        // The record is a global that is cleared further down, so it is copied while the builder
        // is up, at the moment when the builder would use it.
        visto = VarDbMontaSql;
        return int(QDialog::Rejected);
    };
    b.Abre(b.estudo, [&] { b.w->BitBtn6->click(); });
    delete FrMontaSql;
    FrMontaSql = anterior;
    // Clears the shared record so that the next test does not start with this database in it. The
    // checks below work on the copy.
    VarDbMontaSql.Limpa();
    // The path is split: the folder keeps its closing slash and the file name stands alone, so
    // that joining the two gives the path again. The server was left empty in the dialog and is
    // handed over as "LOCALHOST".
    EXPECT_EQ(visto.diretorio, b.pasta.path() + "/");
    EXPECT_EQ(visto.arquivo, "ESTUDO.GDB");
    EXPECT_EQ(visto.servidor, "LOCALHOST");
    EXPECT_EQ(visto.usuario, "SYSDBA");
    EXPECT_EQ(visto.senha, "quillbond");
}

TEST(WorkbenchHandOvers, TesteCriaBuildsTheSampleDatabaseUnderDados2) {
    Bancada b;
    // The window is used without calling Abre: building the sample database needs no open
    // database.
    TFrInterbase& w = *b.w;
    // The first round answers No, and the check that the file is absent follows it. Only then does
    // the second round, with Yes, create it.
    b.dialogos.answerNo();
    w.Button3->click();
    const QString arquivo = QDir(b.programa.path()).filePath("dados2/TESTE2.GDB");
    EXPECT_FALSE(QFileInfo::exists(arquivo));
    b.dialogos.answerYes();
    w.Button3->click();
    // The question writes the path with backslashes, while the file is looked up with the
    // separators of the system. The two forms name the same place, and the text must be compared
    // as shown.
    EXPECT_EQ(b.dialogos.questions().last(), "esta operação criará o banco de dados " + b.programa.path() +
                                                 "\\dados2\\TESTE2.GDB com conteudo da classe DB criado aqui mesmo e "
                                                 "adicionado a esta aplicacao. Prossegue?");
    EXPECT_EQ(b.dialogos.messages(), QStringList{"feito"});
    ASSERT_TRUE(QFileInfo::exists(arquivo));
    // The window's second connection, db2, must not stay open after the work. The tables are then
    // counted through a connection that belongs to the test.
    EXPECT_FALSE(w.db2.Connected());
    EXPECT_EQ(fb::catalog::TableNames(*pranchelotest::Conecta(arquivo)).size(), 14);
}

TEST(WorkbenchHandOvers, TheMysqlDialogShowsTheDriversRefusalAndStaysOnItsFirstPage) {
    pranchelotest::Ambiente a;
    // A loopback port where nothing listens: bound, then let go.
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(s, 0);
    sockaddr_in endereco{};
    endereco.sin_family = AF_INET;
    endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 asks the system for a free port, which avoids a fixed number that might be in use.
    // getsockname then tells which one was given.
    endereco.sin_port = 0;
    ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco), 0);
    // Goes in as the size of the buffer and comes back as the size of the address, so it must be
    // set before the call.
    socklen_t tamanho = sizeof endereco;
    ASSERT_EQ(::getsockname(s, reinterpret_cast<sockaddr*>(&endereco), &tamanho), 0);
    // The port is held in network byte order and has to be converted before it is printed in the
    // server name.
    const quint16 porta = ntohs(endereco.sin_port);
    ::close(s);
    TFrSelMysql sel;
    // Remote without a server name: refused before anything is prepared, which the empty
    // Parametros shows.
    sel.ComboBox1->setCurrentText("remoto");
    sel.ComboBox2->setEditText("");
    sel.BbAbreClick();
    EXPECT_EQ(a.dialogos.messages(), QStringList{"defina o nome o ip do computador onde está o banco de dados"});
    EXPECT_TRUE(sel.Parametros.isEmpty());

    // The socket was bound but never listened, so a connection to its port is refused quickly and
    // without a network. The port is typed after the server name, in the same field.
    sel.ComboBox2->setEditText(QString("127.0.0.1:%1").arg(porta));
    try {
        sel.BbAbreClick();
        ADD_FAILURE() << "connected";
    } catch (const std::exception& e) {
        // The port is looked for in the message because it was chosen at run time, so it can only
        // come from this attempt.
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::number(porta))) << e.what();
    }
    EXPECT_EQ(sel.PageControl1->ActivePage(), sel.TabSheet1);
    // The server text goes to the driver as one value, port included; it is not split at the
    // colon. The parameters remain after the failure, so they can be read here.
    EXPECT_EQ(sel.Parametros.at(1), QString("HostName=127.0.0.1:%1").arg(porta));
    EXPECT_FALSE(sel.Parametros.contains("Database=db"));
}

// A listing the driver refuses (here on a connection that is not open):
// the driver's own words reach the user, never an empty list.
TEST(WorkbenchHandOvers, TheMysqlDatabaseListingThatFailsGivesTheDriversMessage) {
    // Without the driver the listing would fail for another reason and with another message, so
    // its presence is a condition for the rest.
    ASSERT_TRUE(QSqlDatabase::isDriverAvailable("QMYSQL"));
    {
        // Qt wants a connection to have no QSqlDatabase objects left when it is removed. The inner
        // block ends the life of this one before removeDatabase is called.
        QSqlDatabase c = QSqlDatabase::addDatabase("QMYSQL", "ListagemRecusada");
        try {
            ListaBancosMysql(c, "servidor1");
            ADD_FAILURE() << "listed";
        } catch (const std::exception& e) {
            const QString m = QString::fromUtf8(e.what());
            // The message has two parts: a fixed beginning that names the server passed to the
            // function, and the reason after it. Cutting off the beginning by its length leaves
            // the reason alone, to be compared in full.
            const QString inicio = "falha ao listar os bancos de dados do MySQL em servidor1: ";
            EXPECT_TRUE(m.startsWith(inicio)) << e.what();
            EXPECT_EQ(m.mid(inicio.size()), "conexão não aberta") << e.what();
        }
    }
    QSqlDatabase::removeDatabase("ListagemRecusada");
}

TEST(WorkbenchHandOvers, TheLaunchersOpenTheWorkbenchOrTheMysqlWindowOnlyAfterAConfirmedChoice) {
    Bancada b;
    TFrSelMysql selMysql;
    TFrMysql mysql;
    FrSelMysql = &selMysql;
    FrMysql = &mysql;
    // The counters show how often each window was really shown. They must stay at 0 after a
    // cancelled choice and reach 1 after a confirmed one.
    int workbench = 0, janelaMysql = 0;
    b.w->MostraModal = [&] {
        ++workbench;
        return int(QDialog::Accepted);
    };
    mysql.MostraModal = [&] {
        ++janelaMysql;
        return int(QDialog::Accepted);
    };
    // Finds the launcher by the name of its button and runs it, as a click in the initial window
    // would. A name that is not in the table runs nothing; the counter that is expected to reach 1
    // would then tell.
    const auto lanca = [](const char* botao) {
        for (const auto& l : TFrInicial::Lancadores())
            if (QString(l.botao) == botao) {
                ASSERT_TRUE(bool(l.abre)) << botao;
                l.abre();
            }
    };
    b.sel->MostraModal = [] { return int(QDialog::Rejected); };
    lanca("BitBtn2");
    EXPECT_EQ(workbench, 0);
    b.sel->MostraModal = [&] {
        b.sel->Edit3->setText(b.estudo);
        b.sel->BbAbreClick();
        return b.sel->result();
    };
    lanca("BitBtn2");
    EXPECT_EQ(workbench, 1);
    // Shows that the workbench opened on the file confirmed in the dialog, and was not merely
    // shown.
    EXPECT_EQ(b.w->Label2->text(), b.estudo);

    selMysql.MostraModal = [] { return int(QDialog::Rejected); };
    lanca("BitBtn4");
    EXPECT_EQ(janelaMysql, 0);
    selMysql.MostraModal = [&] {
        // The item is put in the list by hand, so no MySQL server is needed. The double click
        // takes the current item as the chosen database and confirms the dialog.
        selMysql.ListBox1->addItem("vendas");
        selMysql.ListBox1->setCurrentRow(0);
        selMysql.ListBox1DblClick();
        return selMysql.result();
    };
    lanca("BitBtn4");
    EXPECT_EQ(janelaMysql, 1);
    EXPECT_EQ(selMysql.BancoEscolhido, "vendas");
    // Both windows live on the stack of this test, so the globals are cleared before they are
    // destroyed.
    FrSelMysql = nullptr;
    FrMysql = nullptr;
}

}  // namespace

namespace {

// --------------------------------------------------------- the selected table

// Sales: CLIENTES with a key, a secondary index and four rows; "Pedidos"
// made quoted; an empty table.
QString CriaVendas(const testsupport::TempFolder& pasta) {
    const QString caminho = pasta.file("VENDAS.GDB");
    pranchelotest::CriaBanco(caminho);
    auto db = pranchelotest::Conecta(caminho);
    // Firebird turns an unquoted name into capitals and keeps a quoted one as written, so
    // "Pedidos" can be reached only with its quotes. It makes the workbench take its path for
    // quoted names.
    for (const char* sql : {
             "CREATE TABLE CLIENTES (CODIGO INTEGER NOT NULL, NOME VARCHAR(40), VALOR NUMERIC(16,2), NASC DATE, "
             "CONSTRAINT PK_CLIENTES PRIMARY KEY (CODIGO))",
             "CREATE INDEX IX_CLIENTES_NOME ON CLIENTES (NOME)",
             "CREATE TABLE \"Pedidos\" (NUMERO INTEGER, \"Cliente\" INTEGER)",
             "CREATE TABLE VAZIA (A INTEGER)",
         }) {
        db->ExecuteImmediate(sql);
        db->DefaultTransaction().Commit();
    }
    // The rows cover the awkward cases: an apostrophe in a name, two names that contain "AN", a
    // row without a name, and amounts and dates left null. Filter, export and text tests count on
    // these four rows of CLIENTES. VAZIA gets none.
    for (const char* sql : {"INSERT INTO CLIENTES VALUES (1, 'O''BRIEN', 12.50, '2005-03-15')",
                            "INSERT INTO CLIENTES VALUES (2, 'ANA', NULL, NULL)",
                            "INSERT INTO CLIENTES VALUES (3, 'BANANA', NULL, NULL)",
                            "INSERT INTO CLIENTES VALUES (4, NULL, NULL, NULL)",
                            "INSERT INTO \"Pedidos\" VALUES (7, 1)"})
        db->ExecuteImmediate(sql);
    db->DefaultTransaction().Commit();
    return caminho;
}

// Turns each row into one string with "|" between the cells, the heading row included. A cell that
// was never set gives an empty text, so a row with nothing in its last column ends in "|", as in
// "1|CODIGO|INTEGER|0|".
QStringList LinhasGrade(const QTableWidget* g) {
    QStringList v;
    for (int r = 0; r < g->rowCount(); ++r) {
        QStringList c;
        for (int k = 0; k < g->columnCount(); ++k) c << (g->item(r, k) ? g->item(r, k)->text() : QString());
        v << c.join('|');
    }
    return v;
}

// Expects Windows line ends: a lone "\n" does not split, so a file with the wrong ends fails the
// comparison. One final line end is taken off and no more, so a superfluous blank line at the end
// still shows. Latin-1 maps each byte to one character.
QStringList LinhasArquivo(const QString& caminho) {
    QString t = QString::fromLatin1(pranchelotest::Le(caminho));
    if (t.endsWith("\r\n")) t.chop(2);
    return t.split("\r\n");
}

// An index COMPUTED BY an expression: its lines in the index list and in
// the table-creating text carry the expression the catalogue keeps.
TEST(WorkbenchSelectedTable, AComputedIndexShowsItsExpression) {
    Bancada b;
    const QString vendas = CriaVendas(b.pasta);
    {
        auto db = pranchelotest::Conecta(vendas);
        db->ExecuteImmediate("CREATE INDEX IX_CLIENTES_UPPER ON CLIENTES COMPUTED BY (UPPER(NOME))");
        // A quote and a backslash, which a C++ string must escape.
        db->ExecuteImmediate("CREATE INDEX IX_CLIENTES_MARCA ON CLIENTES COMPUTED BY (NOME || '\"\\')");
        db->DefaultTransaction().Commit();
    }
    b.Abre(vendas, [&] {
        Seleciona(b.w->ListBox1, "CLIENTES");
        b.w->ListBox1DblClick();
        const QStringList indices = Itens(b.w->LBoxIndices);
        // The entry of an index is a run of lines that begins with its name. Five lines from there
        // cover it up to "Origem". "Campos" is empty because a computed index has an expression in
        // place of columns.
        const int n = indices.indexOf("Nome: IX_CLIENTES_UPPER");
        ASSERT_GE(n, 0);
        EXPECT_EQ(indices.mid(n, 5), (QStringList{"Nome: IX_CLIENTES_UPPER", "Campos: ",
                                                  "Opções: " + Rotinasgerais::TextoOpcoesIndice(Rotinasgerais::ixExpression),
                                                  "Expressão: (UPPER(NOME))", "Origem: "}));
        // The other indexes keep an empty expression.
        EXPECT_EQ(indices.count("Expressão: "), 2);
        const QStringList texto = LinhasMemo(b.w->Memo4);
        // The index is created from its expression.
        const int add = texto.indexOf("    TbCria->AddIndex( \"IX_CLIENTES_UPPER\", \"(UPPER(NOME))\", aa );");
        // The two lines before the call are read next, so the position must be at least 2. A line
        // that was not found gives -1 and fails here too, with the whole text shown.
        ASSERT_GE(add, 2) << texto.join("\n").toStdString();
        EXPECT_EQ(texto.mid(add - 2, 2), (QStringList{"    aa.Clear();", "    aa << ixExpression;"}));
        // The catalogue holds a plain quote and backslash. In the generated C++ string they must
        // appear as \" and \\, which this literal escapes once more for its own sake.
        EXPECT_TRUE(texto.contains("    TbCria->AddIndex( \"IX_CLIENTES_MARCA\", \"(NOME || '\\\"\\\\')\", aa );"))
            << texto.join("\n").toStdString();
        // One for each of the two computed indexes. The primary key and the plain index on NOME
        // must not get the option.
        EXPECT_EQ(texto.count("    aa << ixExpression;"), 2);
    });
}

TEST(WorkbenchSelectedTable, EditaTabelaFillsTheFieldGridIndexListAndTestGrids) {
    Bancada b;
    const QString vendas = CriaVendas(b.pasta);
    b.Abre(vendas, [&] {
        Seleciona(b.w->ListBox1, "CLIENTES");
        b.w->ListBox1DblClick();
        EXPECT_EQ(b.w->TabelaAtual, "CLIENTES");
        EXPECT_EQ(b.w->Label3->text(), "CLIENTES");
        EXPECT_EQ(b.w->PageControl1->ActivePage(), b.w->TabTabelaSel);
        EXPECT_EQ(LinhasGrade(b.w->StringGrid1), (QStringList{"Ordem|Nome|Tipo|Tamanho|Decimais", "1|CODIGO|INTEGER|0|",
                                                              "2|NOME|VARCHAR|40|", "3|VALOR|NUMERIC|2|",
                                                              "4|NASC|DATE|0|"}));
        // The list has two parts under its heading: first the names of the indexes, then a block
        // for each, numbered from 0 in the same order. Each block ends with a dashed line and a
        // line holding one blank.
        EXPECT_EQ(Itens(b.w->LBoxIndices),
                  (QStringList{"<<<< Indices do arquivo >>>>", "IX_CLIENTES_NOME", "PK_CLIENTES",
                               "indice 0", "Nome: IX_CLIENTES_NOME", "Campos: NOME", "Opções: ", "Expressão: ",
                               "Origem: ", "-----------------------", " ",
                               "indice 1", "Nome: PK_CLIENTES", "Campos: CODIGO", "Opções: ixPrimary,ixUnique",
                               "Expressão: ", "Origem: ", "-----------------------", " "}));
        EXPECT_EQ(b.w->RGroupSelecionarIndice->Itens(), (QStringList{"IX_CLIENTES_NOME", "PK_CLIENTES"}));
        EXPECT_EQ(LinhasMemo(b.w->Memo27).first(), "select");
        EXPECT_EQ(LinhasMemo(b.w->Memo26).size(), 4);
        // The key's segment, and the index that backs no constraint.
        EXPECT_EQ(Coluna(b.w->DBGrid16->DataSet(), "RDB$FIELD_NAME"), QStringList{"CODIGO"});
        EXPECT_EQ(Coluna(b.w->DBGrid17->DataSet(), "CAMPO_INDICE"), QStringList{"NOME"});
        // CLIENTES has no foreign key. Linhas gives 0 and not -1, so the query for them did run
        // and found nothing.
        EXPECT_EQ(Linhas(b.w->DBGrid19->DataSet()), 0);
        // A table with a plain name is shown through tb, while qr is given the matching select.
        // For the quoted table further down the grid changes over to qr.
        EXPECT_EQ(b.w->DBGrid1->DataSet(), &b.w->tb);
        EXPECT_EQ(Linhas(&b.w->tb), 4);
        EXPECT_EQ(Itens(b.w->ComboBox11), (QStringList{"CODIGO", "NOME", "VALOR", "NASC"}));
        EXPECT_EQ(std::as_const(b.w->qr).SQL(), QStringList{"select * from CLIENTES"});

        // A table made quoted: read through the quoted query, its views
        // cleared, the texts of the table before left alone.
        b.w->Memo11->setPlainText("texto anterior");
        b.w->Memo4->setPlainText("texto 1 anterior");
        Seleciona(b.w->ListBox1, "Pedidos");
        b.w->ListBox1DblClick();
        EXPECT_EQ(b.w->Label3->text(), "Pedidos");
        EXPECT_EQ(std::as_const(b.w->qr).SQL(), QStringList{"select * from \"Pedidos\""});
        EXPECT_EQ(b.w->DBGrid1->DataSet(), &b.w->qr);
        EXPECT_EQ(Coluna(&b.w->qr, "NUMERO"), QStringList{"7"});
        // Nothing of CLIENTES may remain: the index list is back to its heading and the field grid
        // to its title row.
        EXPECT_EQ(Itens(b.w->LBoxIndices), QStringList{"<<<< Indices do arquivo >>>>"});
        EXPECT_EQ(LinhasGrade(b.w->StringGrid1), QStringList{"Ordem|Nome|Tipo|Tamanho|Decimais"});
        EXPECT_TRUE(b.w->Memo4->toPlainText().isEmpty());
        EXPECT_EQ(b.w->Memo11->toPlainText(), "texto anterior");
    });
}

TEST(WorkbenchSelectedTable, TheFilterKeepsTheRowsItsOperatorAndContentSelect) {
    Bancada b;
    const QString vendas = CriaVendas(b.pasta);
    b.Abre(vendas, [&] {
        Seleciona(b.w->ListBox1, "CLIENTES");
        b.w->ListBox1DblClick();
        // The names are O'BRIEN, ANA, BANANA and null. "an" finds rows 2 and 3. The null tests do
        // not use the content, and "x" is there only because an empty one switches the filter off.
        // That case comes last, when a filter is active, so that all four rows coming back shows
        // the removal.
        const struct {
            const char* operador;
            const char* conteudo;
            QStringList codigos;
        } casos[] = {
            {"=", "an", {"2", "3"}},  // a part of the value, in any case
            {"IS NULL", "x", {"4"}},
            {"NOT IS NULL", "x", {"1", "2", "3"}},
            {"IS NULL", "", {"1", "2", "3", "4"}},  // an empty content removes the filter
        };
        b.w->ComboBox11->setCurrentText("NOME");
        for (const auto& c : casos) {
            b.w->ComboBox13->setCurrentText(c.operador);
            b.w->Edit12->setText(c.conteudo);
            b.w->Edit12KeyPress();
            EXPECT_EQ(Coluna(&b.w->tb, "CODIGO"), c.codigos) << c.operador << " " << c.conteudo;
        }
        // The remembered content has to be empty too. If it were kept, the window would still hold
        // a filter that the rows no longer show.
        EXPECT_TRUE(b.w->ConteudoFiltro.isEmpty());
    });
}

TEST(WorkbenchSelectedTable, ExportWritesTheHeaderTheFieldsAndEveryRow) {
    Bancada b;
    const QString vendas = CriaVendas(b.pasta);
    const QString saida = b.pasta.file("CLIENTES.txt");
    const QString vazia = b.pasta.file("VAZIA.txt");
    b.Abre(vendas, [&] {
        // A value holding a double quote and a ";" reads back whole: the
        // quote inside is doubled.
        b.w->db.ExecuteImmediate("UPDATE CLIENTES SET NOME = 'DIZ \"OI\"; SAI' WHERE CODIGO = 3");
        // Committed before the table is opened, so that the export sees the new name whichever
        // transaction it reads in.
        b.w->db.DefaultTransaction().Commit();
        Seleciona(b.w->ListBox1, "CLIENTES");
        b.w->ListBox1DblClick();
        b.dialogos.answerSaveFile(saida);
        b.w->BitBtn5->click();
        Seleciona(b.w->ListBox1, "VAZIA");
        b.w->ListBox1DblClick();
        b.dialogos.answerSaveFile(vazia);
        b.w->BitBtn5->click();
    });
    // One 001 line names the database and the table, one 002 line describes each field, and one
    // 003 line holds each row. Values are written between quotes: 12.50 becomes "12,5", the date
    // becomes day/month/year, and a null becomes "". The name DIZ "OI"; SAI is written as "DIZ
    // ""OI""; SAI".
    EXPECT_EQ(LinhasArquivo(saida), (QStringList{"001,\"" + vendas + "\",\"CLIENTES\"", "002,\"CODIGO\", 3, 0, 1",
                                                 "002,\"NOME\", 1, 40, 0", "002,\"VALOR\", 8, 2, 0",
                                                 "002,\"NASC\", 9, 0, 0", "003,\"1\",\"O'BRIEN\",\"12,5\",\"15/03/2005\"",
                                                 "003,\"2\",\"ANA\",\"\",\"\"", "003,\"3\",\"DIZ \"\"OI\"\"; SAI\",\"\",\"\"",
                                                 "003,\"4\",\"\",\"\",\"\""}));
    // A table without rows still gets its 001 line and its field line, so the file describes the
    // table even though no 003 line follows.
    EXPECT_EQ(LinhasArquivo(vazia), (QStringList{"001,\"" + vendas + "\",\"VAZIA\"", "002,\"A\", 3, 0, 0"}));
    EXPECT_EQ(b.dialogos.messages(),
              (QStringList{"Operação concluida. 4 registros copiados", "Operação concluida. 0 registros copiados"}));
}

}  // namespace

namespace {

// The five texts of CLIENTES, its first row current, against the texts
// written out by hand.
TEST(WorkbenchSelectedTable, TheFiveTextsOfATableMatchTheirHandWrittenCopies) {
    Bancada b;
    const QString vendas = CriaVendas(b.pasta);
    b.Abre(vendas, [&] {
        Seleciona(b.w->ListBox1, "CLIENTES");
        b.w->ListBox1DblClick();
        const struct {
            QPlainTextEdit* memo;
            const char* arquivo;
        } textos[] = {
            {b.w->Memo4, "clientes_texto1.txt"},   {b.w->Memo11, "clientes_texto2.txt"},
            {b.w->Memo18, "clientes_classes.txt"}, {b.w->Memo14, "clientes_insere_altera.txt"},
            {b.w->Memo34, "clientes_texto3.txt"},
        };
        for (const auto& t : textos) {
            const QString esperado =
                QString::fromUtf8(pranchelotest::Le(testsupport::fixturePath(QString("structure_workbench/") + t.arquivo)));
            // An empty text here means that the expected copy was not read. Stopping with its name
            // is clearer than a comparison in which every line differs.
            ASSERT_FALSE(esperado.isEmpty()) << t.arquivo;
            // The memo has no final line end while the stored copy does, so one is added.
            // Comparing lists of lines makes a failure point at the line and not at the whole
            // text.
            EXPECT_EQ((t.memo->toPlainText() + "\n").split('\n'), esperado.split('\n')) << t.arquivo;
        }
        // The query box holds the field query of the table, ready for "ABRE".
        EXPECT_EQ(LinhasMemo(b.w->Memo30).last(), "WHERE A.RDB$RELATION_NAME = 'CLIENTES'");
        // Runs Memo30 just as the double click left it, which proves that the prepared query is
        // valid and that it returns the fields in table order.
        b.w->Button29->click();
        EXPECT_EQ(Coluna(&b.w->QrNovoSystb, "RDB$FIELD_NAME"), (QStringList{"CODIGO", "NOME", "VALOR", "NASC"}));
    });
}

}  // namespace

namespace {

// Takes out the carriage returns, so the check is on the content and not on the kind of line end,
// unlike LinhasArquivo. An empty file gives a list with one empty string.
QStringList LinhasSemCr(const QString& caminho) {
    QString t = QString::fromLatin1(pranchelotest::Le(caminho));
    t.remove('\r');
    if (t.endsWith('\n')) t.chop(1);
    return t.split('\n');
}

// The description file of CLIENTES, as the record-class writer lays it out.
const QStringList kClasseClientes = {
    "NomeClasse=TInf_CLIENTES", "CriaOperadorAtribuicao=1", "CPP", "CriaOperadorBool=1", "CriaOperadorNot=1",
    "CriaPassaTStringGrid=1", "CriaPassaTDataSet=1",
    "$01,public,int,CODIGO,0,0,0,0,AsInteger,",
    "$01,public,AnsiString,NOME,\"\",0,0,0,AsString,",
    "$01,public,double,VALOR,0,0,0,0,AsFloat,",
    "$01,public,AnsiString,NASC,\"\",0,0,0,AsString,",
};

TEST(WorkbenchClassExport, BothButtonsWriteTheCurrentTablesDescriptionAndTheFolderIsRemembered) {
    Bancada b;
    const QString vendas = CriaVendas(b.pasta);
    const QString pelaTabela = b.pasta.file("pela_tabela.txt");
    QDir().mkpath(b.pasta.file("classes"));
    const QString pelaGrade = b.pasta.file("classes/classe_CLIENTES_CPP.txt");
    // Opens the settings anew at each call, so it gives what is stored at that moment. The default
    // text cannot be mistaken for a folder and stands for "nothing stored yet".
    auto pastaGuardada = [] {
        return ini::IniFile(CaminhoArquivosCfg()).ReadString("PATHS", "EXPORTA_CRIA_CLASSE", "<nenhuma>");
    };
    b.Abre(vendas, [&] {
        // Before any field list: refused, nothing asked.
        b.w->Button34->click();
        EXPECT_EQ(b.dialogos.messages(), QStringList{"nenhuma lista de campos: use antes \"Exporta para CriaClasse\""});
        EXPECT_TRUE(b.dialogos.questions().isEmpty());
        b.dialogos.clear();

        Seleciona(b.w->ListBox1, "CLIENTES");
        b.w->ListBox1DblClick();
        // The name is given without an extension and the file appears as pela_tabela.txt, so
        // ".txt" is added.
        b.dialogos.answerSaveFile(b.pasta.file("pela_tabela"));
        b.w->BbExportaCriaClasse->click();
        EXPECT_EQ(LinhasSemCr(pelaTabela), kClasseClientes);

        // Another item selected: the current table is still the one opened.
        Seleciona(b.w->ListBox1, "VAZIA");
        b.w->Button4->click();
        EXPECT_EQ(b.w->PageControl1->ActivePage(), b.w->TabSheet15);
        EXPECT_EQ(Coluna(b.w->DBGrid24->DataSet(), "NOME_CAMPO"), (QStringList{"CODIGO", "NOME", "VALOR", "NASC"}));

        b.dialogos.answerNo();
        b.w->Button34->click();
        EXPECT_EQ(b.dialogos.questions().last(), "Exporta tabela classe_CLIENTES_CPP.txt?");
        // Nothing is stored at this point: neither the earlier export through BbExportaCriaClasse
        // nor the refused question has remembered a folder. Only the confirmed save below does so.
        EXPECT_EQ(pastaGuardada(), "<nenhuma>");

        b.dialogos.answerYes().answerSaveFile(pelaGrade);
        b.w->Button34->click();
        // Goes through the dialogs shown so far and keeps the last save dialog, because the first
        // export also showed one after the script was cleared.
        ui::ScriptedDialogs::Shown salvar{};
        for (const auto& d : b.dialogos.shown())
            if (d.kind == ui::ScriptedDialogs::Kind::SaveFile) salvar = d;
        // No folder had been remembered, so the dialog opens in that of the application. The name
        // it offers is built from the current table, CLIENTES, and not from VAZIA, which is the
        // one selected in the list.
        EXPECT_EQ(salvar.folder, Rotinasgerais::DiretorioAplicacao());
        EXPECT_EQ(salvar.defaultName, "classe_CLIENTES_CPP.txt");
        EXPECT_EQ(LinhasSemCr(pelaGrade), kClasseClientes);
        // Stored with a closing slash, unlike the folder remembered when a database is created.
        EXPECT_EQ(pastaGuardada(), b.pasta.file("classes") + "/");
        EXPECT_EQ(b.dialogos.messages(),
                  (QStringList{"exportado para " + pelaTabela, "exportado para " + pelaGrade}));
    });
}

TEST(WorkbenchClassExport, TheResultExportWritesTheRowsAndTheFieldDoubleClickDescribesTheRow) {
    Bancada b;
    const QString vendas = CriaVendas(b.pasta);
    const QString csv = b.pasta.file("resultado.csv");
    b.Abre(vendas, [&] {
        // Before a command ran: refused, no file.
        b.dialogos.answerSaveFile(csv);
        b.w->Button50->click();
        EXPECT_EQ(b.dialogos.messages(), QStringList{"nenhum comando executado: não há resultado para exportar"});
        EXPECT_FALSE(QFileInfo::exists(csv));
        b.dialogos.clear();

        b.w->qr2.SQL() = QStringList{"SELECT CODIGO, NOME FROM CLIENTES ORDER BY CODIGO"};
        b.w->qr2.Open();
        // Puts the cursor on the second row. The export has to walk through all the rows, and the
        // check after it expects the cursor back on row 2.
        b.w->qr2.setRecNo(2);
        b.dialogos.answerSaveFile(csv).answerNo();
        b.w->Button50->click();
        EXPECT_EQ(b.dialogos.shown().first().defaultName, "Exp_Result_Comando_Sql.csv");
        EXPECT_EQ(b.dialogos.shown().first().folder, Rotinasgerais::PastaExportaExcel());
        // The heading holds the bare names; the values are put between quotes and separated by
        // ";". The null name of row 4 is written as "".
        EXPECT_EQ(LinhasSemCr(csv), (QStringList{"CODIGO;NOME", "\"1\";\"O'BRIEN\"", "\"2\";\"ANA\"", "\"3\";\"BANANA\"",
                                                 "\"4\";\"\""}));
        EXPECT_EQ(b.w->qr2.RecNo(), 2);
        b.dialogos.clear();

        // Results run from the SQL page: a value holding ";" or a double
        // quote stays one field, the quote doubled; an empty result gives
        // an empty file and says there was no row.
        const struct {
            const char* comando;
            QStringList linhas;
            QStringList mensagens;
        } resultados[] = {
            {"SELECT 'A;B' AS T, 'DIZ \"OI\"' AS U, NOME FROM CLIENTES WHERE CODIGO = 1",
             {"T;U;NOME", "\"A;B\";\"DIZ \"\"OI\"\"\";\"O'BRIEN\""},
             {}},
            {"SELECT CODIGO, NOME FROM CLIENTES WHERE CODIGO < 0", {}, {"nenhum registro encontrado na DataSet"}},
        };
        for (const auto& r : resultados) {
            SCOPED_TRACE(r.comando);
            b.dialogos.clear();
            b.w->Memo1->setPlainText(r.comando);
            b.dialogos.answerYes();
            b.w->Executar->click();
            ASSERT_TRUE(b.w->qr2.Active());
            // Removes the file of the round before, so that finding it again proves that this
            // export wrote it.
            QFile::remove(csv);
            b.dialogos.answerSaveFile(csv).answerNo();
            b.w->Button50->click();
            ASSERT_TRUE(QFileInfo::exists(csv));
            // Reading an empty file would give one empty string and not an empty list, so the case
            // without rows is told apart here and its size is checked on the next line.
            EXPECT_EQ(r.linhas.isEmpty() ? QStringList() : LinhasSemCr(csv), r.linhas);
            if (r.linhas.isEmpty()) EXPECT_EQ(QFileInfo(csv).size(), 0);
            EXPECT_EQ(b.dialogos.messages(), r.mensagens);
        }
        b.dialogos.clear();

        // The field query's row: its 22 lines; nothing before "ABRE".
        b.w->DBGrid3DblClick();
        // The query box has not been run yet, so there is no row to describe and the double click
        // must stay silent.
        EXPECT_TRUE(b.dialogos.messages().isEmpty());
        Seleciona(b.w->ListBox1, "CLIENTES");
        b.w->ListBox1DblClick();
        b.w->Button29->click();
        // Makes CODIGO the current row, since the message describes the row under the cursor.
        b.w->QrNovoSystb.First();
        b.w->DBGrid3DblClick();
        ASSERT_EQ(b.dialogos.messages().size(), 1);
        // The message ends in line breaks, which leave empty strings at the end of the list. They
        // are taken off before the 22 lines are counted.
        QStringList linhas = b.dialogos.messages().first().split('\n');
        while (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
        EXPECT_EQ(linhas.size(), 22);
        EXPECT_TRUE(linhas.join('|').contains("CODIGO")) << linhas.join('|').toStdString();
    });
}

}  // namespace

namespace {

TEST(WorkbenchAccessText, CriarAccessWritesEveryListedTableWithThePagesNames) {
    Bancada b;
    b.Abre(b.estudo, [&] {
        // An old text that must be gone afterwards: the comparison by line number below would fail
        // if the new text were added after it.
        b.w->Memo5->setPlainText("anterior");
        b.w->CheckBox1->setChecked(true);
        b.w->Edit9->setText("dmcontabil");
        // Not one of the list is selected: all are written.
        b.w->ListBox1->clearSelection();
        b.w->Button27->click();
        const QStringList fonte = LinhasMemo(b.w->Memo5);
        const QStringList cabecalho = LinhasMemo(b.w->Memo6);
        // The next check reads six lines from index 1, so at least seven are needed.
        ASSERT_GE(fonte.size(), 7);
        EXPECT_EQ(fonte.mid(1, 6), (QStringList{"void __fastcall dmcontabil::CriaTabelas( void )", "{",
                                                "    CriaTabelaCLIENTES();", "    CriaTabelaITENS();",
                                                "    CriaTabelaLOTES();", "}"}));
        // The declarations start at the tenth line of the header, one for each table in list
        // order. Reading to the end also proves that nothing comes after them.
        EXPECT_EQ(cabecalho.mid(9), (QStringList{"    void __fastcall CriaTabelaCLIENTES( void );",
                                                 "    void __fastcall CriaTabelaITENS( void );",
                                                 "    void __fastcall CriaTabelaLOTES( void );"}));
        // NOME is the last column of CLIENTES, so its line also closes the statement. VARCHAR(40)
        // appears under the catalogue's name for the type, VARYING.
        EXPECT_TRUE(fonte.contains("        ADOCom->CommandText += \"NOME VARYING (40) NOT NULL );\";"));
    });
}

}  // namespace

namespace {

TEST(WorkbenchChoice, TheTableDialogOpensItsOwnConnectionAndHandsOutTheChosenTables) {
    Bancada b;
    TFrDlgInterbase dlg;
    // Gives the text of the error raised for an index, or an empty string if there was none, so
    // that several refusals can be compared in one line each.
    const auto erro = [&](int i) {
        try {
            dlg.NomeTabela(i);
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    };
    // Index 0 is also out of range at this point, as no table has been chosen. The message is
    // about the connection, so that is checked first.
    EXPECT_EQ(erro(0), "FrDlgInterbase: banco de dados interbase desconectado");
    // The dialog works in two steps: BitBtn1 connects and moves on to the page with the tables,
    // and BitBtn4 confirms the selection. The list would be empty if the steps were taken the
    // other way round.
    dlg.MostraModal = [&] {
        EXPECT_EQ(dlg.Edit1->text(), b.estudo);
        dlg.BitBtn1Click();
        EXPECT_EQ(dlg.PageControl1->ActivePage(), dlg.TabSheet2);
        EXPECT_EQ(Itens(dlg.ListBox1), (QStringList{"CLIENTES", "ITENS", "LOTES"}));
        // Selected in reverse, the third item before the first. The choice must come out in the
        // order of the list, CLIENTES before LOTES, and not in the order of the clicks.
        dlg.ListBox1->item(2)->setSelected(true);
        dlg.ListBox1->item(0)->setSelected(true);
        dlg.BitBtn4Click();
        return dlg.result();
    };
    ASSERT_TRUE(dlg.Execute(b.estudo, "não lido"));
    EXPECT_EQ(dlg.Tabelas(), (QStringList{"CLIENTES", "LOTES"}));
    EXPECT_EQ(Itens(dlg.ListBox2), (QStringList{"CLIENTES", "LOTES"}));
    fb::Table& t = dlg.NomeTabela(0);
    EXPECT_EQ(t.TableName(), "CLIENTES");
    EXPECT_EQ(Coluna(&t, "NOME"), QStringList{"ANA"});
    // The dialog hands out one shared table object and points it at another table at each call.
    // After this call, t, taken for index 0, reads LOTES. A caller that needs two tables at once
    // cannot keep two of these references.
    EXPECT_EQ(&dlg.NomeTabela(1), &t);
    EXPECT_EQ(t.TableName(), "LOTES");
    // With two tables chosen the valid indexes are 0 and 1; the test takes the first value past
    // each end.
    for (int i : {2, -1}) EXPECT_EQ(erro(i), "FrDlgInterbase: indicador da tabela fora dos limites") << i;

    // Cancelled: the choice before stays.
    dlg.MostraModal = [] { return int(QDialog::Rejected); };
    // The empty path must not matter either: a cancelled dialog keeps the tables chosen before and
    // leaves its connection open.
    EXPECT_FALSE(dlg.Execute(QString(), QString()));
    EXPECT_EQ(dlg.Tabelas(), (QStringList{"CLIENTES", "LOTES"}));
    EXPECT_TRUE(dlg.db.Connected());
}

}  // namespace

namespace {

TEST(WorkbenchStructureCheck, CriarListsEveryFieldByTableAndNameAndSalvarWritesTheGuardedPairOnce) {
    Bancada b;
    const QString caminho = b.pasta.file("CONFERE.GDB");
    pranchelotest::CriaBanco(caminho);
    {
        auto d = pranchelotest::Conecta(caminho);
        // Made in an order that is not the expected one: ITENS before CLIENTES, and B before A.
        // The generated text must list CLIENTES first and A before B, while posicao keeps the
        // place in the table, 1 for A and 0 for B.
        for (const char* sql : {"CREATE TABLE ITENS (B DATE, A SMALLINT)",
                                "CREATE TABLE CLIENTES (CODIGO INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40) NOT NULL)"}) {
            d->ExecuteImmediate(sql);
            d->DefaultTransaction().Commit();
        }
    }
    const QString S = "//" + QString(75, '-');
    // Builds the ten lines written for one field. For A SMALLINT, the call campo("A", 7, 2, 1,
    // "SHORT") gives type 7, two bytes and the second place in the table. The closing empty string
    // is the blank line between fields.
    const auto campo = [](const char* nome, int tipo, int tam, int posicao, const char* nomeTipo) {
        return QStringList{"    cpo.Clear();",
                           QString("    cpo.NomeCampo = \"%1\";").arg(nome),
                           QString("    cpo.tipo = %1;").arg(tipo),
                           "    cpo.subtipo = 0;",
                           QString("    cpo.tam = %1;").arg(tam),
                           QString("    cpo.posicao = %1;").arg(posicao),
                           QString("    cpo.NomeTipo = \"%1\";").arg(nomeTipo),
                           "    cpo.ok = true;",
                           "    tt.AdicionaCampo( cpo );",
                           ""};
    };
    const QString pasta = b.pasta.file("fontes");
    QDir().mkpath(pasta);
    b.Abre(caminho, [&] {
        b.dialogos.answerYes();
        b.w->BtConfereTabelas->click();
        EXPECT_EQ(b.dialogos.questions(), QStringList{"cria conferência para todos os campos de todas as tabelas?"});
        // The text begins with an empty line. This matters for the saved copy, where the include
        // is put in at index 1, right after it.
        QStringList fonte{"", S, "void InicializaListasCampos( TListaCampos& listaCampos )", "{", "    TTabela tt;",
                          "    TCampoIb cpo;", "    listaCampos.ref = \"tabelas esperadas\";",
                          "//---------------define nova tabela -----------------", "    tt.Clear();",
                          "    tt.nometab = \"CLIENTES\";"};
        fonte << campo("CODIGO", 8, 4, 0, "LONG") << campo("NOME", 37, 40, 1, "VARYING")
              << "    listaCampos.AdicionaTabela( tt );"
              << "//---------------define nova tabela -----------------" << "    tt.Clear();"
              << "    tt.nometab = \"ITENS\";" << campo("A", 7, 2, 1, "SHORT") << campo("B", 12, 4, 0, "DATE")
              << "    listaCampos.AdicionaTabela( tt );" << "}";
        EXPECT_EQ(LinhasMemo(b.w->Memo7), fonte);
        const QStringList cabecalho{S,
                                    "#include <IBSQL.hpp>",
                                    "#include <IBQuery.hpp>",
                                    "#include <DBTables.hpp>",
                                    "#include <system.hpp>",
                                    "#include <forms.hpp>",
                                    "#include \"RotinasFirebird.h\"",
                                    "#include \"classe_verificaTabelas.h\"",
                                    S,
                                    "void InicializaListasCampos( TListaCampos& listaCampos );",
                                    S,
                                    S};
        EXPECT_EQ(LinhasMemo(b.w->Memo8), cabecalho);

        // One name without an extension stands for both files: ".cpp" and ".h" are added to the
        // same base, which also gives the name of the guard.
        b.dialogos.answerSaveFile(pasta + "/Confere");
        b.w->Button8->click();
        QStringList fonteSalva = fonte;
        fonteSalva.insert(1, "#include \"Confere.h\"");
        QStringList cabecalhoSalvo = cabecalho;
        // Both lines go in at index 1, the #define first, and the #ifndef then pushes it down. The
        // result is the separator, #ifndef, #define and the rest, closed by #endif at the end.
        cabecalhoSalvo.insert(1, "#define ConfereH");
        cabecalhoSalvo.insert(1, "#ifndef ConfereH");
        cabecalhoSalvo << "#endif";
        EXPECT_EQ(LinhasArquivo(pasta + "/Confere.cpp"), fonteSalva);
        EXPECT_EQ(LinhasArquivo(pasta + "/Confere.h"), cabecalhoSalvo);
        const QByteArray bytes = pranchelotest::Le(pasta + "/Confere.h");

        // Saved once: refused before any dialog.
        b.dialogos.clear();
        b.w->Button8->click();
        EXPECT_EQ(b.dialogos.messages(),
                  QStringList{"Este arquivo já foi salvo. Precisa excluir as linhas 1 e 2 do *.h e 1 do *.cpp para "
                              "salvá-lo novamente"});
        // A fresh text over the existing pair: No keeps both files.
        b.dialogos.answerYes();
        // Creating the text again gives one without the include and the guard, so saving is
        // possible again.
        b.w->BtConfereTabelas->click();
        b.dialogos.answerSaveFile(pasta + "/Confere.cpp").answerNo();
        b.w->Button8->click();
        EXPECT_EQ(pranchelotest::Le(pasta + "/Confere.h"), bytes);
        // After a No the header in the memo must still be without its guard. If the lines had been
        // put in before the question, the next attempt would be refused as already saved.
        EXPECT_EQ(LinhasMemo(b.w->Memo8), cabecalho);
    });
}

}  // namespace

namespace {

TEST(WorkbenchAjustaTabela, CriarWritesTheMethodsOfEveryListedTableWithThePagesClassName) {
    Bancada b;
    b.Abre(b.estudo, [&] {
        b.w->Edit10->setText("TMinhaClasse");
        b.w->Memo9->setPlainText("anterior");
        b.w->Button7->click();
        // One declaration for each table of the list, in its order. The full comparison also shows
        // that nothing from before was kept.
        EXPECT_EQ(LinhasMemo(b.w->Memo10), (QStringList{"    void __fastcall AjustaTabelaCLIENTES( int ix, TIBQuery *query );",
                                                        "    void __fastcall AjustaTabelaITENS( int ix, TIBQuery *query );",
                                                        "    void __fastcall AjustaTabelaLOTES( int ix, TIBQuery *query );"}));
        const QStringList cpp = LinhasMemo(b.w->Memo9);
        EXPECT_EQ(cpp.at(1), "void __fastcall TMinhaClasse::AjustaTabelaCLIENTES( int ix, TIBQuery *query )");
        // Counts the lines that hold nothing but a closing brace: one method for each of the three
        // tables.
        EXPECT_EQ(cpp.count("}"), 3);
        EXPECT_FALSE(b.w->Button9->isEnabled());
    });
}

}  // namespace

namespace {

// Each of the workbench's .cpp/.h pair saves is one save: characters the
// Windows code page lacks in both files are told in one warning, naming the
// source's line first.
// A pair whose header holds a character the code page lacks: named with its
// file and line, and neither file written.
TEST(WorkbenchDataModule, EachPairSaveRefusesACharacterTheCodePageLacksBeforeEitherFileIsWritten) {
    Bancada b;
    b.Abre(b.estudo, [&] {
        const struct {
            const char* nome;
            QPlainTextEdit *fonte, *cabecalho;
            QPushButton* salvar;
            int linha;  // of the header's character (a guard may open it)
        } casos[] = {
            {"Usando DataModule", b.w->Memo2, b.w->Memo3, b.w->BtSalvarTextoDModCria, 2},
            {"conferencia", b.w->Memo7, b.w->Memo8, b.w->Button8, 4},
            {"cria classe", b.w->Memo5, b.w->Memo6, b.w->BtSalvarTextoClasseCria, 4},
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(c.nome);
            // Named after the button, so the three cases write to different files and one cannot
            // be taken for the result of another.
            const QString cpp = b.pasta.file(c.salvar->objectName() + ".cpp");
            c.fonte->setPlainText(QString::fromUtf8("// fonte\nfim"));
            c.cabecalho->setPlainText(QString::fromUtf8("// cabeçalho\n// ✓ Ω"));
            b.dialogos.clear();
            b.dialogos.answerSaveFile(cpp);
            // Raised to the window's protection, which shows it.
            QString erro;
            try {
                c.salvar->click();
            } catch (const std::exception& e) {
                erro = QString::fromUtf8(e.what());
            }
            // Drops the four characters of ".cpp" to find the other file of the pair.
            const QString h = cpp.chopped(4) + ".h";
            // The source has no unfit character and could have been written. Its absence shows
            // that the header is examined before the first of the two files is touched.
            EXPECT_FALSE(QFileInfo::exists(cpp));
            EXPECT_FALSE(QFileInfo::exists(h));
            EXPECT_TRUE(b.dialogos.messages().isEmpty()) << b.dialogos.messages().join(" | ").toStdString();
            EXPECT_TRUE(erro.endsWith("Não foi possível gravar o arquivo " + h +
                                           ": linha " + QString::number(c.linha) + ": o caractere \"✓\" não cabe na página de código do Windows (Windows-1252) em que o arquivo é gravado"))
                << erro.toStdString();
        }
    });
}

// A source or header shown in part (a line wider than the box holds) is
// never saved as shown: neither file of the pair is written.
TEST(WorkbenchDataModule, APairWithATextShownInPartIsNotSaved) {
    Bancada b;
    b.Abre(b.estudo, [&] {
        // Taken from the function that words the refusal, so the test checks that this refusal is
        // given without repeating its text.
        const QString recusa = ui::RecusaTextoCortado("gravado nem executado");
        const struct {
            const char* nome;
            QPlainTextEdit *fonte, *cabecalho;
            // A pointer to the handler of each pair, so that the three can be called in one loop.
            // They are called directly and their exception arrives here unchanged.
            void (pranchelo::TFrInterbase::*salva)();
        } casos[] = {
            {"DataModule", b.w->Memo2, b.w->Memo3, &pranchelo::TFrInterbase::BtSalvarTextoDModCriaClick},
            {"conferencia", b.w->Memo7, b.w->Memo8, &pranchelo::TFrInterbase::Button8Click},
            {"classe", b.w->Memo5, b.w->Memo6, &pranchelo::TFrInterbase::BtSalvarTextoClasseCriaClick},
        };
        const QString longa = "// " + QString(70000, 'x');
        // Each pair is tried twice, once with the source shown in part and once with the header.
        // The other text is whole, so the refusal can only come from the one that is cut.
        for (const auto& c : casos)
            for (const bool fonteEmParte : {true, false}) {
                SCOPED_TRACE(std::string(c.nome) + (fonteEmParte ? " fonte" : " cabecalho"));
                ui::PoeTextoEditavel(fonteEmParte ? c.fonte : c.cabecalho, longa);
                ui::PoeTextoEditavel(fonteEmParte ? c.cabecalho : c.fonte, "// inteiro");
                // Makes sure that the long text was really cut. If the box came to hold lines of
                // 70000 characters, the test would stop here instead of testing nothing.
                ASSERT_FALSE(ui::TextoInteiro(fonteEmParte ? c.fonte : c.cabecalho));
                const QString nome = QString(c.nome) + (fonteEmParte ? "_fonte" : "_cabecalho");
                const QString cpp = b.pasta.file(nome + ".cpp");
                b.dialogos.clear();
                b.dialogos.answerSaveFile(cpp);
                QString erro;
                try {
                    (b.w.get()->*c.salva)();
                } catch (const Rotinasgerais::Erro& e) {
                    erro = e.message();
                }
                EXPECT_EQ(erro, recusa);
                EXPECT_FALSE(QFileInfo::exists(cpp));
                EXPECT_FALSE(QFileInfo::exists(b.pasta.file(nome + ".h")));
            }
    });
}

TEST(WorkbenchDataModule, SalvarAsXsqlWritesTheCppAndHPairAndNoKeepsBothFiles) {
    Bancada b;
    // A name with a foreign extension: ".sql" is replaced and not added to, so X.sql gives X.cpp
    // and X.h, and no file called X.sql appears.
    const QString x = b.pasta.file("X.sql");
    b.Abre(b.estudo, [&] {
        b.w->Edit9->setText("dmestudo");
        b.w->Button5->click();  // the "Criar" of the tab "H"
        EXPECT_EQ(LinhasMemo(b.w->Memo3).at(4), "    void __fastcall dmestudo::CriaTabela_CLIENTES( int ix );");
        b.dialogos.answerSaveFile(x);
        b.w->BtSalvarTextoDModCria->click();
        EXPECT_TRUE(b.dialogos.questions().isEmpty());
        EXPECT_FALSE(QFileInfo::exists(x));
        EXPECT_EQ(LinhasArquivo(b.pasta.file("X.cpp")), LinhasMemo(b.w->Memo2));
        EXPECT_EQ(LinhasArquivo(b.pasta.file("X.h")), LinhasMemo(b.w->Memo3));
        // Both files are kept as bytes, so that the comparison after the refused save would notice
        // even a changed line end.
        const QByteArray cpp = pranchelotest::Le(b.pasta.file("X.cpp"));
        const QByteArray h = pranchelotest::Le(b.pasta.file("X.h"));

        // The texts are changed first; otherwise writing over the files would leave the same bytes
        // and the check could not tell.
        b.w->Memo2->setPlainText("outro texto");
        b.w->Memo3->setPlainText("outro cabeçalho");
        b.dialogos.answerSaveFile(x).answerNo();
        b.w->Button6->click();
        // One question for the pair, and it names only the .cpp file. The No must protect the .h
        // file as well, as the last two checks show.
        EXPECT_EQ(b.dialogos.questions(), QStringList{"arquivo " + b.pasta.file("X.cpp") + " já existe. Grava sobre ele?"});
        EXPECT_EQ(pranchelotest::Le(b.pasta.file("X.cpp")), cpp);
        EXPECT_EQ(pranchelotest::Le(b.pasta.file("X.h")), h);
    });
}

}  // namespace
