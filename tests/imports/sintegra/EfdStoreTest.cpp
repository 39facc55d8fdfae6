// The EFD store on a real audit database that already holds the SINTEGRA
// tables: the window's opening creates the 22 EFD tables (and only the
// missing ones) with their keys, generators and key procedures and never a
// database file; the readiness of the connection record; emptying and
// dropping, each one unit seen by a second connection before the window
// closes, a failure half-way leaving everything as it was; the window's
// pages, disabled controls and questions.

#include "SintegraImportFixture.h"

#include "common/Rotinasgerais.h"
#include "fb/Query.h"
#include "common/TVarDb.h"
#include "imports/sintegra/TFrInicialEfd.h"
#include "imports/sintegra/Tdmdbefd.h"
#include "ui/PageControl.h"
#include "ui/ScriptedDialogs.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabBar>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The 22 tables in position order, with the number of columns each takes
// from its SINTEGRA table.
const struct {
    // Carries the EFD_ prefix; dropping its first four characters gives the SINTEGRA table it
    // copies, so EFD_TIPO50 is compared with TIPO50.
    const char* tabela;
    // Stated by hand because comparing the two structures is not enough: if both tables were
    // absent, both lists would be empty and still equal.
    int colunas;
} kEsperadas[] = {
    {"EFD_TIPO10", 13},  {"EFD_TIPO11", 10},  {"EFD_TIPO50", 20},      {"EFD_TIPO51", 18},   {"EFD_TIPO53", 17},
    {"EFD_TIPO54", 21},  {"EFD_TIPO55", 15},  {"EFD_TIPO56", 16},      {"EFD_TIPO60A", 10},  {"EFD_TIPO60M", 15},
    {"EFD_TIPO60R", 11}, {"EFD_TIPO61M", 17}, {"EFD_TIPO61R", 17},     {"EFD_TIPO70", 19},   {"EFD_TIPO71", 20},
    {"EFD_TIPO74", 12},  {"EFD_TIPO75", 14},  {"EFD_TIPO76", 20},      {"EFD_TIPO77", 19},   {"EFD_TIPO90", 9},
    {"EFD_TIPONAOPREV", 4}, {"EFD_TIPOSREG", 3},
};

// Keeps the array's order, which matters where the result is compared with kTabelasEfd.
QStringList NomesEsperados() {
    QStringList r;
    for (const auto& e : kEsperadas) r << QString::fromLatin1(e.tabela);
    return r;
}

// Name, position, type, length, scale, precision and NOT NULL of every
// column of a table, in position order.
QString Estrutura(const QString& tabela) {
    // Builds the query text and runs nothing. Each column becomes one string such as
    // CODIGO|0|8|4|0|0|1. The COALESCE calls are needed because in SQL a null operand makes the
    // whole concatenation null, and TRIM removes the blanks that pad system names.
    return QStringLiteral(
               "SELECT TRIM(RF.RDB$FIELD_NAME) || '|' || RF.RDB$FIELD_POSITION || '|' || F.RDB$FIELD_TYPE || '|' || "
               "COALESCE(F.RDB$FIELD_LENGTH, 0) || '|' || COALESCE(F.RDB$FIELD_SCALE, 0) || '|' || "
               "COALESCE(F.RDB$FIELD_PRECISION, 0) || '|' || COALESCE(RF.RDB$NULL_FLAG, 0) "
               "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
               "WHERE RF.RDB$RELATION_NAME = '%1' ORDER BY RF.RDB$FIELD_POSITION")
        .arg(tabela);
}

// Relation ids grow as tables are created, so this order shows the sequence of creation and not
// just which tables exist. STARTING WITH takes the underscore literally, where LIKE would read it
// as a wildcard.
const QString kTabelasEfd = QStringLiteral(
    "SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME STARTING WITH 'EFD_' "
    "ORDER BY RDB$RELATION_ID");
// Sorted by name, unlike the tables.
const QString kGeneratorsEfd = QStringLiteral(
    "SELECT TRIM(RDB$GENERATOR_NAME) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME STARTING WITH 'GEN_EFD_' "
    "ORDER BY 1");
const QString kProceduresEfd = QStringLiteral(
    "SELECT TRIM(RDB$PROCEDURE_NAME) FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME STARTING WITH 'PROC_GEN_EFD_' "
    "ORDER BY 1");

// The tests compare this text and the five below character for character, so spelling, capitals
// and accents have to stay identical to what the window shows.
const QString kPergunta1Apaga = QStringLiteral(
    "ISTO É MUITO SÉRIO: TODOS OS DADOS DAS TABELAS DE EFD serão apagados. Vocé quer realmente fazer isso?");
const QString kPergunta2Apaga =
    QStringLiteral("tem certeza do que quer apagar todos os dados dos EFD importados até agora?");
const QString kFeitoApaga = QStringLiteral("está feito. Todos os dados das Tabelas ligadas à EFD estão apagados");
const QString kPergunta1Exclui = QStringLiteral(
    "ISTO É MUITO SÉRIO: SERÃO ESCLUÍDAS TODAS AS TABELAS DE DADOS DE EFD. Vocé quer realmente fazer isso?");
const QString kPergunta2Exclui = QStringLiteral("tem certeza do que está fazendo agora?");
const QString kFeitoExclui = QStringLiteral("está feito. Todas as Tabelas ligadas à EFD estão excluídas");

// Each test drives one window object against the database held by loja. The connection record
// VarDbImpEfd and the module behind dmdbefd() live outside the fixture, so SetUp refills the first
// and TearDown closes the second. Checks made through loja use a connection other than the
// window's and therefore see committed work only.
class LojaEfd : public ::testing::Test {
protected:
    // The record is global and keeps what the previous test wrote, hence the clearing before the
    // three fields an opening requires are set: folder, file and user.
    void SetUp() override {
        VarDbImpEfd.Limpa();
        VarDbImpEfd.diretorio = loja.pasta.path();
        VarDbImpEfd.arquivo = loja.arquivo;
        VarDbImpEfd.usuario = QStringLiteral("SYSDBA");
        // An empty server and password: the local engine, which asks none.
        w = std::make_unique<TFrInicialEfd>();
    }
    // The window goes first, since it works on the module's database. The module is then closed in
    // case a test stopped half-way; an open connection would otherwise reach the next test.
    void TearDown() override {
        w.reset();
        if (dmdbefd().db.Connected()) dmdbefd().FechaBancoDados();
    }
    // Execute with the steps run while the window is shown.
    void Abre(const std::function<void()>& passos = {}) {
        // Replaces the modal display that Execute would start. The steps run in its place, after
        // the store has been opened and before Execute closes it, and no user input is awaited.
        w->MostraModal = [this, passos] {
            ++mostras;
            if (passos) passos();
            return 0;
        };
        // Exceptions from Execute are not caught here; the tests that expect a refusal catch them
        // themselves.
        w->Execute();
    }
    // Picks the error messages out of everything the script recorded; questions and plain
    // information messages are left out.
    QStringList Erros() const {
        QStringList r;
        for (const auto& s : script.shown())
            if (s.kind == ui::ScriptedDialogs::Kind::Message && s.icon == ui::Dialogs::Icon::Error) r << s.text;
        return r;
    }
    // A step of 0 reads the generator without advancing it, so the check does not disturb the
    // value. RDB$DATABASE is used because it holds exactly one row.
    QString Gen(const QString& tabela) {
        return loja.Valor(QStringLiteral("SELECT GEN_ID(GEN_%1, 0) FROM RDB$DATABASE").arg(tabela));
    }
    // Rows in a few tables spread over the list (positions 0, 9, 19 and
    // 21), their generators where the rows left them.
    void Linhas() {
        // The EFD tables must exist already, so a test calls Abre first. The keys are written
        // explicitly and the generators are then set by hand.
        loja.Sql("INSERT INTO EFD_TIPO10 (CODIGO, CNPJ) VALUES (1, '70220389000166')");
        loja.Sql("INSERT INTO EFD_TIPO10 (CODIGO, CNPJ) VALUES (2, '70220389000166')");
        loja.Sql("INSERT INTO EFD_TIPO60M (CODIGO, CODTIPO10) VALUES (1, 1)");
        // Key 4 on a single row makes the row count (1) and the generator (4) differ, so neither
        // can be mistaken for the other in Contagens.
        loja.Sql("INSERT INTO EFD_TIPO90 (CODIGO, CODTIPO10) VALUES (4, 1)");
        loja.Sql("INSERT INTO EFD_TIPOSREG (CODIGO, TIPOREG) VALUES (1, '10')");
        loja.Sql("SET GENERATOR GEN_EFD_TIPO10 TO 2");
        loja.Sql("SET GENERATOR GEN_EFD_TIPO60M TO 1");
        loja.Sql("SET GENERATOR GEN_EFD_TIPO90 TO 4");
        loja.Sql("SET GENERATOR GEN_EFD_TIPOSREG TO 1");
    }
    // Four row counts followed by the four generators of the same tables. Straight after Linhas
    // this gives 2, 1, 1, 1 and then 2, 1, 4, 1.
    QStringList Contagens() {
        return {loja.Valor("SELECT COUNT(*) FROM EFD_TIPO10"), loja.Valor("SELECT COUNT(*) FROM EFD_TIPO60M"),
                loja.Valor("SELECT COUNT(*) FROM EFD_TIPO90"), loja.Valor("SELECT COUNT(*) FROM EFD_TIPOSREG"),
                Gen("EFD_TIPO10"), Gen("EFD_TIPO60M"), Gen("EFD_TIPO90"), Gen("EFD_TIPOSREG")};
    }
    testsupport::ProgramFolder programa;
    // The audit database with the SINTEGRA tables and no EFD table.
    LojaSintegra loja;
    // Declared before escopo, which refers to it: members are destroyed in reverse order, so the
    // scope ends while the script still exists.
    ui::ScriptedDialogs script;
    ui::DialogsScope escopo{script};
    // One window serves all the openings of a test, so state left by one opening is present at the
    // next.
    std::unique_ptr<TFrInicialEfd> w;
    // Counts how often the window was shown. Abre only adds to it; a test that loops over cases
    // sets it back to 0 itself.
    int mostras = 0;
};

TEST_F(LojaEfd, TheFirstOpeningCreatesTheTablesInPositionOrderWithTheirKeysAndNoMessage) {
    // Without this the test could pass on tables that were there before the opening.
    ASSERT_EQ(loja.Coluna(kTabelasEfd), QStringList());
    // A witness row: it is read back at the end to show that creating the EFD tables leaves the
    // SINTEGRA data alone.
    loja.Sql("INSERT INTO TIPO50 (CODIGO, CODTIPO10, NUMERO) VALUES (7, 1, 123)");
    bool conectado = false;
    QString legenda, pagina;
    // The three values are taken inside the steps because the connection is gone once Execute
    // returns.
    Abre([&] {
        conectado = dmdbefd().db.Connected();
        legenda = w->windowTitle();
        pagina = w->PageControl1->ActivePage()->objectName();
    });
    EXPECT_EQ(mostras, 1);
    EXPECT_TRUE(conectado);
    // The window closes the store.
    EXPECT_FALSE(dmdbefd().db.Connected());
    EXPECT_EQ(legenda, Rotinasgerais::TextoVersao());
    EXPECT_EQ(pagina, QStringLiteral("TabSheet1"));
    EXPECT_TRUE(script.shown().isEmpty());

    EXPECT_EQ(loja.Coluna(kTabelasEfd), NomesEsperados());
    for (const auto& e : kEsperadas) {
        const QString t = QString::fromLatin1(e.tabela);
        SCOPED_TRACE(e.tabela);
        const QStringList colunas = loja.Coluna(Estrutura(t));
        EXPECT_EQ(colunas.size(), e.colunas);
        // Column for column those of the SINTEGRA table beside it.
        EXPECT_EQ(colunas, loja.Coluna(Estrutura(t.mid(4))));
        // Reads as column CODIGO at position 0, type code 8, length 4, scale 0, precision 0, and 1
        // for NOT NULL.
        EXPECT_EQ(colunas.value(0), QStringLiteral("CODIGO|0|8|4|0|0|1"));
        // Goes from the primary key constraint through its index to the indexed column.
        EXPECT_EQ(loja.Valor(QStringLiteral("SELECT TRIM(S.RDB$FIELD_NAME) FROM RDB$RELATION_CONSTRAINTS C JOIN "
                                            "RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = C.RDB$INDEX_NAME WHERE "
                                            "C.RDB$RELATION_NAME = '%1' AND C.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'")
                                 .arg(t)),
                  QStringLiteral("CODIGO"));
        // A generator at 0 means that no key has been given out yet.
        EXPECT_EQ(Gen(t), QStringLiteral("0"));
    }
    // The rates of record 75 are decimals, as in the widened TIPO75.
    EXPECT_EQ(loja.Coluna(Estrutura("EFD_TIPO75")).value(11), QStringLiteral("ALIQUOTAICMS|11|8|4|-4|8|0"));
    EXPECT_EQ(loja.Coluna(kProceduresEfd).size(), 22);
    // With its generator at 0, the key procedure has to return 1 as the first key.
    EXPECT_EQ(loja.Valor("SELECT RT FROM PROC_GEN_EFD_TIPO54"), QStringLiteral("1"));
    // The SINTEGRA tables keep their rows.
    EXPECT_EQ(loja.Valor("SELECT NUMERO FROM TIPO50 WHERE CODIGO = 7"), QStringLiteral("123"));

    // A second opening finds everything and creates nothing.
    loja.Sql("INSERT INTO EFD_TIPO50 (CODIGO, NUMERO) VALUES (1, 55)");
    // Set to 9 although the row's key is 1: a recreated generator would read 0, and one recomputed
    // from the rows would read 1.
    loja.Sql("SET GENERATOR GEN_EFD_TIPO50 TO 9");
    Abre();
    EXPECT_TRUE(script.shown().isEmpty());
    EXPECT_EQ(loja.Coluna(kTabelasEfd), NomesEsperados());
    EXPECT_EQ(loja.Valor("SELECT NUMERO FROM EFD_TIPO50"), QStringLiteral("55"));
    EXPECT_EQ(Gen("EFD_TIPO50"), QStringLiteral("9"));
}

TEST_F(LojaEfd, ADatabaseWithoutTheDomainsGetsThemAndTheTablesAlone) {
    // A bare database file: no domain, no SINTEGRA table.
    testsupport::TempFolder outra;
    // Copies the fixture's parameters and changes the file alone, so the bare database is reached
    // with the same credentials.
    fb::ConnectParams p = loja.params;
    p.databaseName = outra.file(QStringLiteral("NUA.GDB"));
    {
        // The block creates the file and lets go of the connection before the window opens the
        // same database.
        fb::Database db(p);
        db.Create();
        db.Close();
    }
    // Points the window at the bare file; loja still reads the fixture's own database, hence the
    // separate reader below.
    VarDbImpEfd.diretorio = outra.path();
    VarDbImpEfd.arquivo = QStringLiteral("NUA.GDB");
    // Opens a fresh connection per call, so it sees what the window has committed by then. It
    // returns the first column of every row.
    auto coluna = [&p](const QString& sql) {
        QStringList r;
        fb::Database db(p);
        db.Open();
        {
            // The query sits in its own block so that it is destroyed before the transaction is
            // committed and the database closed.
            fb::Query q(db, &db.DefaultTransaction());
            q.setSql(sql);
            q.Open();
            for (; !q.Eof(); q.Next()) r << q.Fields(0).AsString().trimmed();
        }
        db.DefaultTransaction().Commit();
        db.Close();
        return r;
    };
    const QString dominios = QStringLiteral(
        "SELECT TRIM(RDB$FIELD_NAME) FROM RDB$FIELDS WHERE RDB$FIELD_NAME IN ('CAMPOVALOR', 'CAMPOALIQUOTA') ORDER BY 1");
    ASSERT_EQ(coluna(dominios), QStringList());
    Abre();
    EXPECT_EQ(coluna(dominios), QStringList({"CAMPOALIQUOTA", "CAMPOVALOR"}));
    EXPECT_EQ(coluna(kTabelasEfd), NomesEsperados());
    // The SINTEGRA store's own tables are not the EFD store's to make.
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'TIPO10'"), QStringList{"0"});
    EXPECT_TRUE(script.shown().isEmpty());
}

TEST_F(LojaEfd, ADatabaseLackingOneTableGetsThatTableAlone) {
    Abre();
    // The procedure is dropped ahead of the generator because Firebird refuses to drop an object
    // that another one still depends on.
    loja.Sql("DROP PROCEDURE PROC_GEN_EFD_TIPO75");
    loja.Sql("DROP GENERATOR GEN_EFD_TIPO75");
    loja.Sql("DROP TABLE EFD_TIPO75");
    // The neighbouring table gets a row and a generator value; both would be lost if the opening
    // rebuilt more than the absent table.
    loja.Sql("INSERT INTO EFD_TIPO74 (CODIGO, CODIGOPRODUTO) VALUES (3, 'P1')");
    loja.Sql("SET GENERATOR GEN_EFD_TIPO74 TO 3");
    Abre();
    QStringList esperadas = NomesEsperados();
    // Created last, so listed last in creation order.
    esperadas.removeAll(QStringLiteral("EFD_TIPO75"));
    esperadas << QStringLiteral("EFD_TIPO75");
    EXPECT_EQ(loja.Coluna(kTabelasEfd), esperadas);
    EXPECT_EQ(Gen("EFD_TIPO75"), QStringLiteral("0"));
    EXPECT_EQ(loja.Coluna(kProceduresEfd).size(), 22);
    EXPECT_EQ(loja.Valor("SELECT CODIGOPRODUTO FROM EFD_TIPO74"), QStringLiteral("P1"));
    EXPECT_EQ(Gen("EFD_TIPO74"), QStringLiteral("3"));
}

TEST_F(LojaEfd, AnIncompleteRecordOpensNothingAndAnEmptyServerOrPasswordIsLocal) {
    struct Caso {
        const char* nome;
        std::function<void()> ajusta;
        // Whether the window is expected to open with this record.
        bool abre;
    };
    // The refused cases have to come first: they expect no EFD table at all, and the first
    // accepted case creates the 22 that stay for the rest.
    const Caso casos[] = {
        {"pasta vazia", [] { VarDbImpEfd.diretorio.clear(); }, false},
        {"arquivo vazio", [] { VarDbImpEfd.arquivo.clear(); }, false},
        {"usuário vazio", [] { VarDbImpEfd.usuario.clear(); }, false},
        {"servidor e senha vazios", [] {}, true},
        {"servidor localhost", [] { VarDbImpEfd.servidor = QStringLiteral("localhost"); }, true},
    };
    // Kept aside because the loop clears the whole record on every pass.
    const QString pasta = VarDbImpEfd.diretorio, arquivo = VarDbImpEfd.arquivo;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        VarDbImpEfd.Limpa();
        VarDbImpEfd.diretorio = pasta;
        VarDbImpEfd.arquivo = arquivo;
        VarDbImpEfd.usuario = QStringLiteral("SYSDBA");
        c.ajusta();
        mostras = 0;
        QString erro;
        // The refusal arrives as an exception; catching it lets the remaining cases run and leaves
        // erro empty when the opening succeeds.
        try {
            Abre();
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
        // The flag is filled in by the opening itself: false while folder, file or user is empty,
        // whatever the server and password hold.
        EXPECT_EQ(VarDbImpEfd.ok, c.abre);
        EXPECT_EQ(mostras, c.abre ? 1 : 0);
        EXPECT_EQ(erro, c.abre ? QString()
                               : QStringLiteral("ERRO ROTINA TFrInicialEfd::Execute\n\nVARIÁVEIS DO OBJETO VarDbImpEfd "
                                                "NÃO ESTÃO PREENCHIDAS"));
        EXPECT_FALSE(dmdbefd().db.Connected());
        EXPECT_EQ(loja.Coluna(kTabelasEfd).size(), c.abre ? 22 : 0);
    }
    // The data module called by itself says it in its own words.
    VarDbImpEfd.usuario.clear();
    // The record still holds the last accepted case, so the empty user is the one thing that makes
    // it incomplete.
    try {
        dmdbefd().AbreBancoDados();
        ADD_FAILURE() << "opened with an incomplete record";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("ERRO ROTINA Tdmdbefd::AbreBancoDados: \n\nVariáveis VarDbImpEfd não foram preenchidas"));
    }
    EXPECT_FALSE(dmdbefd().db.Connected());
}

TEST_F(LojaEfd, ThroughTheServerTheRightPasswordOpensAndAWrongOneChangesNothing) {
    const QString servidor = testsupport::serverAddress();
    if (servidor.isEmpty()) GTEST_SKIP() << "no private server";
    VarDbImpEfd.servidor = servidor;
    VarDbImpEfd.senha = QStringLiteral("senha-errada");
    std::string erro;
    try {
        Abre();
    } catch (const std::exception& e) {
        erro = e.what();
    }
    // Searches for one word because the rest of the text comes from the database engine, not from
    // the program.
    EXPECT_NE(erro.find("password"), std::string::npos) << erro;
    EXPECT_EQ(mostras, 0);
    EXPECT_FALSE(dmdbefd().db.Connected());
    EXPECT_EQ(loja.Coluna(kTabelasEfd), QStringList());

    // The same window and record are used again after the failure, which shows that a refused
    // login does not block a later attempt.
    VarDbImpEfd.senha = testsupport::serverPassword();
    QString nome;
    Abre([&] { nome = dmdbefd().db.params().databaseName; });
    // The server form of the name is the address, a colon and the full path; it is read while the
    // connection is open.
    EXPECT_EQ(nome, servidor + QLatin1Char(':') + loja.pasta.file(loja.arquivo));
    EXPECT_EQ(loja.Coluna(kTabelasEfd), NomesEsperados());
}

TEST_F(LojaEfd, AMissingFileIsReportedAndNeverCreated) {
    VarDbImpEfd.arquivo = QStringLiteral("AUD00000000000000_2011.GDB");
    // The path is inside the existing folder, so the file alone is absent and the message must
    // quote this full path.
    const QString caminho = loja.pasta.file(VarDbImpEfd.arquivo);
    QString erro;
    try {
        Abre();
    } catch (const std::exception& e) {
        erro = QString::fromUtf8(e.what());
    }
    EXPECT_EQ(erro, QStringLiteral("banco de dados ") + caminho + QStringLiteral(" não encontrado"));
    EXPECT_EQ(mostras, 0);
    EXPECT_FALSE(QFile::exists(caminho));
    EXPECT_TRUE(script.shown().isEmpty());
}

TEST_F(LojaEfd, EmptyingAsksTwiceAndRunsAsOneUnitCommittedBeforeItsMessage) {
    Abre();
    Linhas();
    const QStringList antes = {"2", "1", "1", "1", "2", "1", "4", "1"};
    ASSERT_EQ(Contagens(), antes);
    struct Caso {
        // Answers queued for the questions in the order they are asked; a first "no" must prevent
        // the second question.
        std::vector<bool> respostas;
        QStringList perguntas;
        bool apaga;
    };
    // The case that empties comes last, as the two refusals before it expect the rows still in
    // place.
    const Caso casos[] = {
        {{false}, {kPergunta1Apaga}, false},
        {{true, false}, {kPergunta1Apaga, kPergunta2Apaga}, false},
        {{true, true}, {kPergunta1Apaga, kPergunta2Apaga}, true},
    };
    int passo = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(++passo);
        // Removes the previous case's questions, messages and answers, which would otherwise add
        // to this one's lists.
        script.clear();
        for (bool r : c.respostas) script.answerQuestion(r);
        QStringList vistoAberto;
        Abre([&] {
            w->Button9->click();
            // A second connection, with the window still open.
            vistoAberto = Contagens();
        });
        EXPECT_EQ(script.questions(), c.perguntas);
        for (const auto& s : script.shown())
            if (s.kind == ui::ScriptedDialogs::Kind::Question) EXPECT_EQ(s.title, QStringLiteral("INFORME"));
        EXPECT_EQ(script.messages(), c.apaga ? QStringList{kFeitoApaga} : QStringList());
        const QStringList vazias = {"0", "0", "0", "0", "0", "0", "0", "0"};
        EXPECT_EQ(vistoAberto, c.apaga ? vazias : antes);
    }
    // Every table empty and each one's next key 1.
    for (const auto& e : kEsperadas) {
        // Goes over all 22 tables, including those that Linhas never filled.
        EXPECT_EQ(loja.Valor(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(e.tabela))), "0") << e.tabela;
        // EFD_TIPO10 shows the point: its generator stood at 2, so without a reset the next key
        // would be 3.
        EXPECT_EQ(loja.Valor(QStringLiteral("SELECT RT FROM PROC_GEN_%1").arg(QLatin1String(e.tabela))), "1") << e.tabela;
    }
}

TEST_F(LojaEfd, AFailureWhileEmptyingTheTenthTableLeavesEveryRowAndKey) {
    Abre();
    Linhas();
    // EFD_TIPO60M, tenth in the list, refuses to lose its rows.
    loja.Sql("CREATE EXCEPTION EFD_RECUSA 'linha protegida'");
    // The trigger fires per deleted row, so the failure depends on the row that Linhas put into
    // EFD_TIPO60M.
    loja.Sql("CREATE TRIGGER EFD_TIPO60M_PROTEGE FOR EFD_TIPO60M BEFORE DELETE AS BEGIN EXCEPTION EFD_RECUSA; END");
    const QStringList antes = Contagens();
    QStringList vistoAberto;
    script.answerYes().answerYes();
    Abre([&] {
        w->Button9->click();
        vistoAberto = Contagens();
    });
    // An assertion and not an expectation, because the lines below read element 0.
    ASSERT_EQ(Erros().size(), 1);
    EXPECT_TRUE(Erros().at(0).startsWith(QStringLiteral("ERRO ROTINA Tdmdbefd::ApagaDadosAtuais: "))) << Erros().at(0);
    EXPECT_TRUE(Erros().at(0).contains(QStringLiteral("linha protegida"))) << Erros().at(0);
    // The error is the only message, so the one announcing success did not appear.
    EXPECT_EQ(script.messages(), QStringList{Erros().at(0)});
    // Covers the generators too. Firebird keeps their values outside transaction control, so a
    // rollback alone would not bring back one already reset.
    EXPECT_EQ(vistoAberto, antes);
    // Closing the window commits nothing of it either.
    EXPECT_EQ(Contagens(), antes);
}

TEST_F(LojaEfd, DroppingAsksTwiceRemovesEveryObjectAndCanBeRepeated) {
    Abre();
    struct Caso {
        std::vector<bool> respostas;
        QStringList perguntas;
        bool exclui;
    };
    // Refusals come first here as well, since they expect all 22 tables, generators and procedures
    // to be present.
    const Caso casos[] = {
        {{false}, {kPergunta1Exclui}, false},
        {{true, false}, {kPergunta1Exclui, kPergunta2Exclui}, false},
        {{true, true}, {kPergunta1Exclui, kPergunta2Exclui}, true},
        // Pressed again on a store without tables: nothing fails.
        {{true, true}, {kPergunta1Exclui, kPergunta2Exclui}, true},
    };
    int passo = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(++passo);
        script.clear();
        for (bool r : c.respostas) script.answerQuestion(r);
        QStringList tabelas, generators, procedures;
        Abre([&] {
            w->Button4->click();
            // Read in the steps, after the click has returned and before Execute closes the store.
            tabelas = loja.Coluna(kTabelasEfd);
            generators = loja.Coluna(kGeneratorsEfd);
            procedures = loja.Coluna(kProceduresEfd);
        });
        EXPECT_EQ(script.questions(), c.perguntas);
        EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
        EXPECT_EQ(script.messages(), c.exclui ? QStringList{kFeitoExclui} : QStringList());
        // Before the window closes, a second connection sees what is left.
        EXPECT_EQ(tabelas.size(), c.exclui ? 0 : 22);
        EXPECT_EQ(generators.size(), c.exclui ? 0 : 22);
        EXPECT_EQ(procedures.size(), c.exclui ? 0 : 22);
        // Each opening first recreates what is missing.
        EXPECT_EQ(loja.Coluna(kTabelasEfd).size(), c.exclui ? 0 : 22);
    }
    // The SINTEGRA tables stay; the next opening recreates the EFD ones.
    EXPECT_EQ(loja.Valor("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'TIPO75'"), "1");
    script.clear();
    Abre();
    EXPECT_EQ(loja.Coluna(kTabelasEfd), NomesEsperados());
    EXPECT_EQ(Gen("EFD_TIPOSREG"), QStringLiteral("0"));
    EXPECT_EQ(loja.Coluna(kProceduresEfd).size(), 22);
}

// The first part follows the page buttons through one opening; the second checks that either way
// of leaving ends the dialog as rejected.
TEST_F(LojaEfd, TheButtonsMoveBetweenThePagesAndEscOrReturnCloses) {
    QStringList vistos;
    Abre([&] {
        auto pagina = [&] { vistos << w->PageControl1->ActivePage()->objectName(); };
        // With the tabs hidden, the buttons are what moves the user between pages.
        EXPECT_FALSE(w->PageControl1->TabsVisible());
        w->Button1->click();
        pagina();
        // The controls of the import that does not exist cannot be pressed.
        for (QPushButton* b : {w->Button3, w->Button5, w->Button7, w->Button8}) {
            // isVisibleTo asks whether the button would show if the window did. Plain isVisible
            // would be false here, because the replaced modal display never shows the window.
            EXPECT_TRUE(b->isVisibleTo(w.get())) << b->objectName().toStdString();
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        }
        EXPECT_TRUE(w->Button9->isEnabled());
        EXPECT_TRUE(w->Button4->isEnabled());
        w->BitBtn3->click();
        pagina();
        w->Button2->click();
        pagina();
        w->BitBtn2->click();
        pagina();
    });
    EXPECT_EQ(vistos, QStringList({"TabSheet2", "TabSheet1", "TabSheet3", "TabSheet1"}));

    struct Caso {
        const char* nome;
        std::function<void()> fecha;
    };
    const Caso casos[] = {
        {"Esc na página de importação",
         [this] {
             w->Button1->click();
             QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             // sendEvent delivers the key before it returns, so the result can be read straight
             // away.
             QApplication::sendEvent(w.get(), &esc);
         }},
        {"&Retornar da primeira página", [this] { w->BitBtn1->click(); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        int resultado = -1;
        // A dialog's result starts as 0, which equals Rejected; setting -1 first proves that
        // closing really wrote the value.
        w->setResult(-1);
        Abre([&] {
            c.fecha();
            resultado = w->result();
        });
        EXPECT_EQ(resultado, int(QDialog::Rejected));
    }
    // Every opening starts on the first page.
    QString inicio;
    // Leaves the window on TabSheet3 while closed, so the opening itself has to bring back the
    // first page.
    w->Button2->click();
    Abre([&] { inicio = w->PageControl1->ActivePage()->objectName(); });
    EXPECT_EQ(inicio, QStringLiteral("TabSheet1"));
}

TEST_F(LojaEfd, PicturesOfTheThreePages) {
    const QString pasta = testsupport::pagesForReview();
    Abre([&] {
        w->resize(900, 600);
        w->show();
        // These three buttons lead to TabSheet1, TabSheet2 and TabSheet3 in turn, giving one
        // picture per page.
        for (QPushButton* b : {w->BitBtn3, w->Button1, w->Button2}) {
            b->click();
            // Lets the pending layout and paint events run, so the picture shows the page just
            // chosen.
            QApplication::processEvents();
            const QString nome = w->PageControl1->ActivePage()->objectName();
            // save returns false when the file cannot be written, so an unusable folder fails the
            // test.
            EXPECT_TRUE(w->grab().save(pasta + "/efd_janela_" + nome + ".png")) << nome.toStdString();
        }
        w->hide();
    });
}

}  // namespace
