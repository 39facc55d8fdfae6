// Connection records, the other-database modules and the message window that
// reports their failures.

#include "TestSupport.h"

#include "common/TFrMensBrevanton2.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "common/Geralbrevanton_4.h"
#include "records/TParamDb.h"
#include "common/TVarDb.h"
#include "records/Tdmdbemp_2.h"
#include "records/Tdmoutrodb.h"
#include "text/Cp1252.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"
#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <utility>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

// One captured report. The reporter also receives a third text, which the capturing lambda drops,
// so tests can compare just the message and the command lines.
struct Relato {
    QString mensagem;
    QStringList linhas;
};

// Records the failure reports instead of showing the window.
class Relatos {
public:
    // DefineRelator installs the new reporter and hands back the one it replaces, which is kept
    // for the destructor. The lambda holds a pointer to this object, so a Relatos must not be
    // copied or moved while it is installed.
    Relatos() {
        anterior_ = TFrMensBrevanton2::DefineRelator(
            [this](const QString& m, const QStringList& l, const QString&) { lista.push_back({m, l}); });
    }
    // Without this the reporter, which outlives the test, would go on calling a lambda that points
    // at a destroyed object. Nested instances must end in reverse order for the right one to come
    // back.
    ~Relatos() { TFrMensBrevanton2::DefineRelator(anterior_); }
    std::vector<Relato> lista;

private:
    TFrMensBrevanton2::Relator anterior_;
};

// Turns the outcome of f into one text that can be compared. When nothing is thrown the result is
// "<sem erro>", so a comparison with an error text also proves that the call failed. what() is
// read as UTF-8 because the messages carry accented letters.
QString mensagemDe(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return QStringLiteral("<sem erro>");
}

}  // namespace

TEST(ConnectionRecords, ReadinessAndPaths) {
    TVarDbMontaSql m;
    EXPECT_FALSE(m.Pronta());
    m.diretorio = "/x";
    m.arquivo = "A.GDB";
    m.servidor = "LOCALHOST";
    m.usuario = "SYSDBA";
    m.senha = "s";
    // No Pronta call lies between the assignments and this line and the last answer was false, so
    // operator! must work out the readiness itself here. The next line shows that it also stores
    // the answer in ok.
    EXPECT_FALSE(!m);
    EXPECT_TRUE(m.ok);
    // Neither the password nor the server is needed: this machine's engine
    // asks for no password.
    m.senha.clear();
    m.servidor.clear();
    EXPECT_TRUE(m.Pronta());
    m.usuario.clear();
    // Pronta writes its answer to ok in both directions: a record that was ready falls back as
    // soon as a required field is gone.
    EXPECT_FALSE(m.Pronta());
    EXPECT_FALSE(m.ok);
    // The path depends on folder and file alone, so it is given even though the record has just
    // stopped being ready.
    EXPECT_EQ(m.PathCompleto(), QDir::toNativeSeparators("/x/A.GDB"));

    TVarDbImpEcf e;
    e.diretorio = "/x";
    e.arquivo = "A.GDB";
    e.servidor = "LOCALHOST";
    e.usuario = "SYSDBA";
    e.senha = "s";
    // In contrast to TVarDbMontaSql, operator! here reads the stored ok. All fields are filled,
    // yet the record counts as not ready until Pronta has run once, so callers must call Pronta
    // after changing a field.
    EXPECT_TRUE(!e) << "remembered, not evaluated again";
    EXPECT_TRUE(e.Pronta());
    EXPECT_FALSE(!e);
    // The store's rule: folder, file and user; server and password may be empty.
    struct Caso {
        const char* diretorio;
        const char* arquivo;
        const char* servidor;
        const char* usuario;
        const char* senha;
        bool pronta;
    };
    // The first two cases leave out the optional fields. The other three each empty one required
    // field with the rest filled, so a failure points at the field whose check broke.
    for (const Caso& c : {Caso{"/x", "A.GDB", "", "SYSDBA", "", true}, Caso{"/x", "A.GDB", "srv", "SYSDBA", "", true},
                          Caso{"", "A.GDB", "LOCALHOST", "SYSDBA", "s", false},
                          Caso{"/x", "", "LOCALHOST", "SYSDBA", "s", false},
                          Caso{"/x", "A.GDB", "LOCALHOST", "", "s", false}}) {
        TVarDbImpEcf r;
        r.diretorio = c.diretorio;
        r.arquivo = c.arquivo;
        r.servidor = c.servidor;
        r.usuario = c.usuario;
        r.senha = c.senha;
        EXPECT_EQ(r.Pronta(), c.pronta) << c.diretorio << "|" << c.arquivo << "|" << c.servidor << "|" << c.usuario;
        EXPECT_EQ(r.ok, c.pronta);
    }

    TVarDbMontaSql t;
    const QString versao = t.Titulo();
    EXPECT_FALSE(versao.isEmpty());
    // Titulo both returns the text and leaves it in the titulo field, so code that reads the field
    // needs an earlier call.
    EXPECT_EQ(t.titulo, versao);

    TParamDb p;
    p.diretorio = "/x/";
    p.arquivo = "A.GDB";
    // The folder already ends in its separator, and the name must still contain just one.
    EXPECT_EQ(p.NomeBanco(), "/x/A.GDB");
}

// The EFD store's record follows the same rule; Limpa forgets everything.
TEST(ConnectionRecords, TheEfdStoreRecordIsReadyWithFolderFileAndUser) {
    struct Caso {
        const char* diretorio;
        const char* arquivo;
        const char* servidor;
        const char* usuario;
        const char* senha;
        bool pronta;
    };
    for (const Caso& c : {Caso{"/x", "A.GDB", "", "SYSDBA", "", true}, Caso{"/x", "A.GDB", "srv", "SYSDBA", "s", true},
                          Caso{"", "A.GDB", "srv", "SYSDBA", "s", false}, Caso{"/x", "", "srv", "SYSDBA", "s", false},
                          Caso{"/x", "A.GDB", "srv", "", "s", false}}) {
        TVarDbImpEfd r;
        EXPECT_FALSE(r.ok);
        r.diretorio = c.diretorio;
        r.arquivo = c.arquivo;
        r.servidor = c.servidor;
        r.usuario = c.usuario;
        r.senha = c.senha;
        EXPECT_EQ(r.Pronta(), c.pronta) << c.diretorio << "|" << c.arquivo << "|" << c.usuario;
        EXPECT_EQ(r.ok, c.pronta);
        // In the first two cases ok is true at this point, so the check that follows proves that
        // Limpa drops the flag as well as the texts.
        r.Limpa();
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.diretorio.isEmpty() && r.arquivo.isEmpty() && r.servidor.isEmpty() && r.usuario.isEmpty() &&
                    r.senha.isEmpty());
        // Evaluating again after Limpa gives false because the required fields are really empty,
        // not merely because the flag was reset.
        EXPECT_FALSE(r.Pronta());
    }
}

TEST(ConnectionRecords, CompanyRecordNamesTheDataFolderWithoutCreatingIt) {
    testsupport::ProgramFolder programa;
    // The data folder is derived from the program folder, so this runs after the temporary one is
    // in place and before the record is built.
    InicializaPastas();
    // The password is shared state that a new company record picks up, so it must be set before v
    // is constructed.
    DefineSenhaAdministradorDb("segredo");
    TVarDbEmp v;
    EXPECT_EQ(v.diretorio, QDir::toNativeSeparators(programa.path() + "/DADOS2"));
    EXPECT_EQ(v.servidor, "LOCALHOST");
    EXPECT_EQ(v.usuario, "SYSDBA");
    EXPECT_EQ(v.senha, "segredo");
    EXPECT_FALSE(QFileInfo::exists(programa.path() + "/DADOS2"));
    EXPECT_EQ(VarDbEmp.diretorio, v.diretorio) << "the global record takes the folder rules at start";
    // Copying takes the fields over but does not evaluate readiness. Pronta is not called in this
    // test, so the copy must not come out marked as ready.
    TVarDbEmp copia(v);
    EXPECT_EQ(copia.diretorio, v.diretorio);
    EXPECT_FALSE(copia.ok);
    // The password outlives this test; left in place it would show up in the records later tests
    // build.
    DefineSenhaAdministradorDb(QString());
}

// ------------------------------------------------------------- Tdmoutrodb

TEST(OtherDatabase, MissingLocalFileIsOneErrorNamingThePath) {
    testsupport::TempFolder tmp;
    Tdmoutrodb m;
    TParamDb p;
    p.diretorio = tmp.path();
    p.arquivo = "NAO.GDB";
    p.servidor = "LOCALHOST";
    p.usuario = "SYSDBA";
    p.senha = "masterkey";
    const QString caminho = QDir::toNativeSeparators(tmp.path() + "/NAO.GDB");
    // The whole text is compared, so its title, its line breaks and the path in native separators
    // are all fixed by this test.
    EXPECT_EQ(mensagemDe([&] { m.AbreBancoDeDados(p); }),
              "ERRO ROTINA Tdmdb::AbreBancoDeDados: \nbanco de dados\n" + caminho + "\nnão encontrado");
    // A failed open leaves the module closed but usable: the same object opens another file
    // further down.
    EXPECT_FALSE(m.db.Connected());

    // A folder given with its trailing separator, as the file dialog gives it,
    // and a file whose name differs in letter case.
    {
        // The inner block ends the creating connection before the module opens the file. The name
        // on disk is in lower case, while the request below asks for it in upper case.
        fb::ConnectParams cp;
        cp.databaseName = tmp.file("outra.gdb");
        cp.password = "masterkey";
        fb::Database db(cp);
        db.Create();
        db.Close();
    }
    p.diretorio = tmp.path() + "/";
    p.arquivo = "OUTRA.GDB";
    EXPECT_TRUE(m.AbreBancoDeDados(p));
    // Opening also starts the module's transaction, so a caller can query at once.
    EXPECT_TRUE(m.tr.InTransaction());
    // The path names the file as it was found on disk, "outra.gdb", not as it was asked for, and
    // the trailing separator of the folder is not doubled.
    EXPECT_EQ(m.PathCompletoBanco(), QDir::toNativeSeparators(tmp.path() + "/outra.gdb"));
}

// ------------------------------------------------------------- Tdmdbemp_2

class CompanyDatabase : public ::testing::Test {
protected:
    // Builds the company file through a connection of its own and fills var, but leaves the module
    // closed, so each test decides when to open it.
    void SetUp() override {
        fb::ConnectParams cp;
        cp.databaseName = tmp.file("AUD11222333000181_2019.GDB");
        cp.password = "masterkey";
        fb::Database db(cp);
        db.Create();
        db.ExecuteImmediate("CREATE TABLE AUD_SAI000_NOTAS (CODIGO INTEGER, NUMERO INTEGER, DATAEMISSAO DATE)");
        db.ExecuteImmediate("CREATE TABLE AUD_11_CADPROD (CODIGO INTEGER, DESCRICAO VARCHAR(60), UNIDADE VARCHAR(6))");
        // Firebird makes a new table usable for inserts once its creation is committed. The
        // retaining form does that and keeps the transaction going for the rows below.
        db.DefaultTransaction().CommitRetaining();
        // The rows are chosen so that the possible orders differ: as inserted the numbers read 10,
        // 30, 20, by date 30, 10, 20, and by number descending 30, 20, 10. A missing or wrong
        // ordering therefore cannot pass unnoticed.
        db.ExecuteImmediate("INSERT INTO AUD_SAI000_NOTAS VALUES (1, 10, '2019-02-01')");
        db.ExecuteImmediate("INSERT INTO AUD_SAI000_NOTAS VALUES (2, 30, '2019-01-01')");
        db.ExecuteImmediate("INSERT INTO AUD_SAI000_NOTAS VALUES (3, 20, '2019-03-01')");
        db.DefaultTransaction().Commit();
        db.Close();
        // Server and user are not set here because the company record's constructor already fills
        // them with LOCALHOST and SYSDBA.
        var.diretorio = tmp.path();
        var.arquivo = "AUD11222333000181_2019.GDB";
        var.senha = "masterkey";
    }
    // Members are destroyed in reverse order, so the folder, declared first, goes after the module
    // that may still have the file open.
    testsupport::TempFolder tmp;
    TVarDbEmp var;
    Tdmdbemp_2 m;
};

TEST_F(CompanyDatabase, OrderingIsTheDefaultOrAColumnOfTheTable) {
    EXPECT_FALSE(m.BancoAberto());
    ASSERT_TRUE(m.AbreBancoDeDados(var));
    // Starts with First, so the result does not depend on where the cursor stood.
    auto numeros = [](ui::DataSource* ds) {
        QList<int> r;
        for (ds->DataSet()->First(); !ds->DataSet()->Eof(); ds->DataSet()->Next())
            r << ds->DataSet()->FieldByName("NUMERO").AsInteger();
        return r;
    };
    ui::DataSource* ds = m.AudNotasFiscaisSaidas("", TInfFiltro());
    // An empty order text falls back to the issue date. std::as_const picks the const form of
    // SQL(), so the text is read without going through the modifiable list.
    EXPECT_EQ(std::as_const(*ds->DataSet()).SQL().last(), "order by DATAEMISSAO");
    EXPECT_EQ(numeros(ds), (QList<int>{30, 10, 20}));
    // The source belongs to the module, so it is handed back instead of being deleted; otherwise
    // its pair would stay busy.
    m.FechaQueryGenerico(ds);

    ds = m.AudNotasFiscaisSaidas("NUMERO DESC", TInfFiltro());
    EXPECT_EQ(std::as_const(*ds->DataSet()).SQL().last(), "order by NUMERO DESC");
    EXPECT_EQ(numeros(ds), (QList<int>{30, 20, 10}));
    m.FechaQueryGenerico(ds);

    // Installed only now, so that the list holds nothing but the report of the refused call.
    Relatos relatos;
    // The order text becomes part of the statement, so whatever goes beyond a column of the table
    // and its direction must be refused.
    const QString erro = mensagemDe([&] { m.AudNotasFiscaisSaidas("NUMERO; DELETE FROM AUD_SAI000_NOTAS", TInfFiltro()); });
    EXPECT_TRUE(erro.startsWith("ERRO Tdmdbemp_2::AudNotasFiscaisSaidas\n")) << erro.toStdString();
    ASSERT_EQ(relatos.lista.size(), 1u);
    // A failure is reported once and then thrown with the same text, so a caller that catches it
    // need not report it again.
    EXPECT_EQ(relatos.lista[0].mensagem, erro);
    EXPECT_EQ(relatos.lista[0].linhas.first(), "SELECT");
    // All three rows are still there, which shows that the DELETE inside the order text was not
    // carried out.
    EXPECT_EQ(m.ContaRegistros("AUD_SAI000_NOTAS"), 3);
    m.FechaBancoDeDados();
    EXPECT_FALSE(m.BancoAberto());
}

TEST_F(CompanyDatabase, PoolOfFifteenQueriesIsReleasedByGrid) {
    ASSERT_TRUE(m.AbreBancoDeDados(var));
    std::vector<ui::DataSource*> abertos;
    // Takes every pair and releases none, so the pool is exhausted for the next request of
    // whatever kind.
    for (int i = 0; i < Tdmdbemp_2::TamanhoPool; ++i) abertos.push_back(m.CadProdutos(""));
    EXPECT_EQ(mensagemDe([&] { m.CadEmitDestin(""); }), "NENHUM COMPONENTE DE CONSULTA GENERICO DESOCUPADO(2)");
    // Counting borrows a pair from the same pool, so it fails with the same message as opening a
    // list.
    EXPECT_EQ(mensagemDe([&] { m.ContaRegistros("AUD_11_CADPROD"); }),
              "NENHUM COMPONENTE DE CONSULTA GENERICO DESOCUPADO(2)");

    ui::DBGrid grade;
    // A slot in the middle is released, so the search has to find the free pair rather than take
    // the first or the last one.
    grade.setDataSource(abertos[6]);
    m.LiberaGrade(&grade);
    // The grid is detached too; it would otherwise go on showing a source that the next query may
    // reuse.
    EXPECT_EQ(grade.dataSource(), nullptr);
    // Looking for a free pair does not reserve it: the same pointer comes back in the later call.
    // It becomes busy when a query is opened on it.
    EXPECT_EQ(m.PegaQueryGenericoVazio(), abertos[6]);
    EXPECT_EQ(m.ContaRegistros("AUD_11_CADPROD"), 0);
    EXPECT_EQ(m.PegaQueryGenericoVazio(), abertos[6]) << "counting leaves no pair busy";
    // The argument must be a bare table name; with more SQL behind it the call throws instead of
    // returning a number.
    EXPECT_THROW(m.ContaRegistros("AUD_11_CADPROD WHERE 1=0 UNION SELECT 1"), std::runtime_error);
}

TEST_F(CompanyDatabase, FailingCommandIsReportedWithItsLines) {
    ASSERT_TRUE(m.AbreBancoDeDados(var));
    Relatos relatos;
    // The column NAO_EXISTE is not in the table, so the engine refuses the statement.
    const QStringList linhas = {"INSERT INTO AUD_11_CADPROD", "(CODIGO, NAO_EXISTE)", "VALUES (1, 2)"};
    const QString erro = mensagemDe([&] { m.EnviaComandoDb(linhas); });
    EXPECT_TRUE(erro.startsWith("ERRO ROTINA Tdmdbemp_2::EnviaComandoDb: ")) << erro.toStdString();
    ASSERT_EQ(relatos.lista.size(), 1u);
    // The report keeps the command split into the lines the caller passed, not joined into one.
    EXPECT_EQ(relatos.lista[0].linhas, linhas);

    // The module still works after the failure. The count of 1 shows that the refused insert left
    // no row behind.
    m.EnviaComandoDb({"INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO)", "VALUES (1, 'PÇA')"});
    EXPECT_EQ(m.ContaRegistros("AUD_11_CADPROD"), 1);
}

// ------------------------------------------------------- message window

TEST(MessageWindow, NumbersTheLinesAndSavesThemAsText) {
    testsupport::TempFolder tmp;
    ui::ScriptedDialogs dialogos;
    // While this scope lives the scripted answers stand in for the real dialogs, which would wait
    // for a user.
    ui::DialogsScope escopo(dialogos);
    TFrMensBrevanton2 janela;
    QStringList linhas;
    // Twelve lines take the numbering past one digit: the grid shows "12", while the file pads to
    // four places, "0001" to "0012".
    for (int i = 1; i <= 12; ++i) linhas << QString("linha %1 ação").arg(i);
    janela.PreparaExecute("ERRO ROTINA X::Y: falhou", linhas);
    EXPECT_EQ(janela.StringGrid1->rowCount(), 12);
    EXPECT_EQ(janela.StringGrid1->item(11, 0)->text(), "12");
    // PreparaExecute turns to the page with the command lines, and the save button follows the
    // active page.
    EXPECT_EQ(janela.PageControl1->ActivePageIndex(), 1);

    // The answer is queued before the click because the dialog is answered while Button1Click
    // runs. The extension is replaced: relato.sql is chosen and relato.txt is written.
    dialogos.answerSaveFile(tmp.file("relato.sql"));
    janela.Button1Click();
    QFile f(tmp.file("relato.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file is in Windows-1252, so reading it as UTF-8 would spoil the accented letters and the
    // comparison.
    const QString texto = text::Cp1252::decode(f.readAll());
    f.close();
    EXPECT_TRUE(texto.startsWith("ERRO ROTINA X::Y: falhou\r\n\r\n\r\n" + QString(35, '-') + "\r\n\r\n0001 linha 1 ação\r\n"));
    EXPECT_TRUE(texto.endsWith("0012 linha 12 ação\r\n"));

    // The file exists: "No" leaves it untouched.
    janela.PreparaMensagem("outra");
    // The answers are used up in order, first the file name and then the reply to the overwrite
    // question.
    dialogos.answerSaveFile(tmp.file("relato.txt")).answerNo();
    janela.Button1Click();
    EXPECT_EQ(dialogos.questions().last(), "arquivo [" + tmp.file("relato.txt") + "] já existe. Sobreescreve sobre ele?");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(text::Cp1252::decode(f.readAll()), texto);
    f.close();

    // The message page saves the message, the separator and the (empty) detail.
    dialogos.answerSaveFile(tmp.file("so")).answerYes();
    janela.PreparaMensagemDetalhe("OPERAÇÃO CONCLUÍDA", "detalhe");
    // The box is edited after it was filled, and the file must hold the text shown at the moment
    // of saving, not the one passed to PreparaMensagemDetalhe.
    janela.Memo2->setPlainText("detalhe editado");
    janela.Button1Click();
    QFile g(tmp.file("so.txt"));
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    EXPECT_EQ(text::Cp1252::decode(g.readAll()),
              "OPERAÇÃO CONCLUÍDA\r\n\r\n\r\n" + QString(35, '-') + "\r\n\r\ndetalhe editado\r\n");
}

TEST(MessageWindow, EmptyListShowsOneEmptyRowAndEscapeCloses) {
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo(dialogos);
    TFrMensBrevanton2 janela;
    janela.PreparaExecute("nada", {});
    EXPECT_EQ(janela.StringGrid1->rowCount(), 1);
    // The one row has no cell item, not even for its number, so code reading the grid must expect
    // a null pointer.
    EXPECT_EQ(janela.StringGrid1->item(0, 0), nullptr);
    EXPECT_EQ(janela.Memo1->toPlainText(), "nada");
    // open() returns at once, whereas exec() would block here and the key press below could not be
    // sent.
    janela.open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    // The focus is put in the text box to show that Escape closes the window from there too.
    janela.Memo1->setFocus();
    QTest::keyClick(janela.Memo1, Qt::Key_Escape);
    EXPECT_FALSE(janela.isVisible());
    EXPECT_EQ(janela.result(), QDialog::Rejected);
    EXPECT_EQ(janela.BitBtn1->text(), "Fecha&r");
}
