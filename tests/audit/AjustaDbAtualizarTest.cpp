// The "Atualizar" page of both maintenance windows, driven through its one
// routine on copies of the model application and audit databases. Dialog
// answers come from a script; a second connection tells what was committed.

#include "LinhasTeste.h"
#include "ModelosBanco.h"
#include "TestSupport.h"
#include "common/TFrMensBrevanton2.h"
#include "audit/TFrAjustaDbBancos.h"
#include "db/application/Tdmdbapl.h"
#include "db/audit/Tdmdbemp.h"
#include "db/query/Tdmarquivos.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/Catalog.h"
#include "fb/Database.h"
#include "ui/ScriptedDialogs.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <map>
#include <memory>

using linhasteste::Estado;
using linhasteste::Gen;
using linhasteste::Erro;
using linhasteste::Insere;
using linhasteste::PoeGen;

namespace {

// The fixture joins two databases and two windows. Its helpers take a flag, true for the
// application side and false for the audit side, so a table of cases can run the same steps on
// either. Answers are queued before an operation is called, because the operation asks its
// questions while it runs.
class Atualizar : public ::testing::Test {
protected:
    // The dialog script and the message reporter are in place before the first assertion. If a
    // copy fails, the function returns early with both windows still null, and GoogleTest still
    // runs TearDown, which then has a valid earlier reporter to put back.
    void SetUp() override {
        escopo = std::make_unique<ui::DialogsScope>(dialogos);
        // The lambda captures this fixture, so it must not stay installed after the fixture is
        // gone. The reporter it replaces is kept for TearDown.
        relatorAnterior = TFrMensBrevanton2::DefineRelator(
            [this](const QString& texto, const QStringList&, const QString&) { relatados << texto; });
        ASSERT_TRUE(CopiaAplicacaoModelo(pasta.path(), QStringLiteral("APL.GDB")));
        ASSERT_TRUE(CopiaAuditoriaModelo(pasta.path(), QStringLiteral("AUD.GDB")));
        Abre(apl.db, QStringLiteral("APL.GDB"));
        apl.tr.StartTransaction();
        // Replaces the application module's error reporter with one that does nothing, so what a
        // test checks is the exception that reaches it or the scripted dialogs.
        apl.RelataErroSql = [](const QString&, const QStringList&) {};
        consultasApl.AtribuiModuloApl(&apl);
        Abre(emp.db, QStringLiteral("AUD.GDB"));
        emp.tr.StartTransaction();
        consultasAud.AtribuiDb(&emp.db, &emp.tr);
        wa = std::make_unique<TFrAjustaDbApl>();
        wa->AtribuiModulos(&apl, &consultasApl);
        // The application window needs the audit modules as well, because its Button9 and Button17
        // empty tables of the audit database.
        wa->AtribuiModulosAuditoria(&emp, &consultasAud);
        we = std::make_unique<TFrAjustaDbEmp>();
        we->AtribuiModulo(&emp);
        we->AtribuiModulosAuditoria(&emp, &consultasAud);
    }
    // Takes things down in the reverse order of their use. The windows go first, since they were
    // given the addresses of the modules, then the query modules let go of their databases. The
    // dialog script is removed last, so it is still in force while the windows are destroyed.
    void TearDown() override {
        wa.reset();
        we.reset();
        consultasApl.AtribuiDb(nullptr, nullptr);
        consultasAud.AtribuiDb(nullptr, nullptr);
        TFrMensBrevanton2::DefineRelator(relatorAnterior);
        escopo.reset();
    }
    // Starts from the parameters the module already has and changes the database name alone, so
    // the other connection settings stay as the module set them.
    void Abre(fb::Database& db, const QString& arquivo) {
        fb::ConnectParams p = db.params();
        p.databaseName = pasta.file(arquivo);
        db.setParams(p);
        db.Open();
    }
    // Gives the window's own database. It does not suit the application window's Button9 and
    // Button17, whose tables are in the audit database; the emptying test chooses its database by
    // a separate flag for that reason.
    fb::Database& Banco(bool aplicacao) { return aplicacao ? apl.db : emp.db; }
    // The two windows are of different classes, so one operand is cast to the common base to give
    // the conditional a single reference type.
    TFrAjustaDbBrevanton& Janela(bool aplicacao) { return aplicacao ? static_cast<TFrAjustaDbBrevanton&>(*wa) : *we; }
    // Queues n Yes answers, and none for zero. Call it before the operation, and after any clear()
    // of the script.
    void Sim(int n) {
        for (int i = 0; i < n; ++i) dialogos.answerYes();
    }
    // Opens a new connection with the same parameters for each call. A drop still pending in the
    // window's transaction would leave the table visible here, so a false result means the drop
    // was committed.
    bool Existe(fb::Database& db, const QString& tabela) {
        fb::Database outra(db.params());
        outra.Open();
        const bool r = fb::catalog::TableExists(outra, tabela);
        outra.Close();
        return r;
    }
    // Lists just the columns that tie a row to an import batch. CODIGOIMP needs its own comparison
    // because it does not start with CODIMP, while CODIMPORT and CODIMPORTA do. The names are
    // sorted so the result does not depend on column order.
    QStringList Colunas(fb::Database& db, const QString& tabela) {
        fb::Database outra(db.params());
        outra.Open();
        QStringList r;
        for (const QString& c : fb::catalog::ColumnNames(outra, tabela))
            if (c.startsWith(QLatin1String("CODIMP")) || c == QLatin1String("CODIGOIMP")) r << c;
        outra.Close();
        r.sort();
        return r;
    }

    // The order of declaration matters, as members are destroyed from last to first. The folder
    // outlives the databases whose files lie in it, the script outlives its scope, and the modules
    // outlive the windows that were given their addresses.
    testsupport::ProgramFolder pasta;
    ui::ScriptedDialogs dialogos;
    std::unique_ptr<ui::DialogsScope> escopo;
    TFrMensBrevanton2::Relator relatorAnterior;
    QStringList relatados;
    Tdmdbapl apl;
    Tdmarquivosapl consultasApl;
    Tdmdbemp emp;
    Tdmarquivos consultasAud;
    std::unique_ptr<TFrAjustaDbApl> wa;
    std::unique_ptr<TFrAjustaDbEmp> we;
};

// ------------------------------------------------------------ the page

TEST_F(Atualizar, EachWindowShowsItsButtonsAndTheControlsWithoutActionDisabled) {
    // The same button name can carry another title, and another action, in each window. Button22,
    // for example, concerns the Simples Nacional tables in one and the DAE table in the other, so
    // a case has to name the window too.
    struct Caso {
        bool aplicacao;
        const char* botao;
        const char* titulo;
        bool ativo;
    };
    const Caso casos[] = {
        {true, "Button9", "Apaga registros cadprod", true},
        {false, "Button9", "Apaga registros CAD. PRODUTOS", true},
        {true, "Button17", "Apaga registros Notas Ent.Import. XML", true},
        {false, "Button17", "Apaga registros Notas Ent.Import. XML", true},
        {true, "Button13", "Exclui tabelas notas/itens ENT", true},
        {false, "Button13", "Apaga registros notas/itens ENT", true},
        {true, "Button22", "Apaga tabelas SIMPLES NACIONAL", true},
        {false, "Button22", "Exclui tabela DAE da empresa", true},
        {true, "Button32", "MVA´s", true},
        {false, "Button30", "MVA´s Empresa", true},
        {true, "ButtonApagaEcf", "Apaga registros ECF´s", false},
        {false, "ButtonDirUvi", "Apaga registros Importa DIR-UVI´s", false},
        {false, "ButtonNcmEmpresa", "NCM´s Empresa", false},
        {false, "ButtonExcluiNcmEmpresa", "Exclui Tabelas NCMs da Empresa", false},
    };
    for (const Caso& c : casos) {
        // The lookup gives null for a name the window does not have, which is why the pointer is
        // asserted before its text and state are read.
        QPushButton* b = Janela(c.aplicacao).BotaoAtualizar(QLatin1String(c.botao));
        ASSERT_NE(b, nullptr) << c.botao;
        EXPECT_EQ(b->text(), QString::fromUtf8(c.titulo)) << c.botao;
        EXPECT_EQ(b->isEnabled(), c.ativo) << c.botao;
    }
    // Buttons of one window only.
    EXPECT_EQ(we->BotaoAtualizar(QStringLiteral("Button32")), nullptr);
    EXPECT_EQ(wa->BotaoAtualizar(QStringLiteral("Button70")), nullptr);
}

// ------------------------------------------------------ emptying tables

TEST_F(Atualizar, EmptyingButtonsLeaveTheRowsAndGeneratorsWorkedOutByHand) {
    // One table with its state before and after. The expected text gives the row count and the
    // generator's value, as in "0 linhas, gen 0"; a dash in place of the value means the table has
    // no generator.
    struct Tabela {
        const char* nome;
        int linhas;     // rows put in before
        int gen;        // generator set before (-1: left alone)
        const char* depois;
    };
    struct Caso {
        const char* nome;
        bool aplicacao;  // the window
        // Kept apart from the window flag because the two can differ: the application window's
        // Button9 and Button17 act on the audit database.
        bool naAuditoria;  // the tables are in the audit database
        const char* botao;
        int sims;
        std::vector<Tabela> tabelas;
        QStringList mensagens;
    };
    // Each list mixes tables the button must empty with some it must leave. A row such as
    // {"OS_INTIMA_CAD", 1, 3, "1 linhas, gen 3"} is a control: one row and a generator at 3 go in,
    // and both must still be there. A generator that keeps its value beside an emptied table, as
    // in "0 linhas, gen 7", is also expected behaviour and differs from button to button.
    const std::vector<Caso> casos = {
        {"OS, audit window", false, true, "Button10", 1,
         {{"OS_TIPO_ACAO_FISCAL", 2, -1, "0 linhas, gen -"},
          {"OS_BAIRROS", 2, -1, "0 linhas, gen -"},
          {"OS_CADIMPORTA", 1, 5, "0 linhas, gen 0"},
          // The intimations stay, and so does their generator.
          {"OS_INTIMA_CAD", 1, 3, "1 linhas, gen 3"},
          {"OS_INTIMA_ITENS", 1, 2, "1 linhas, gen 2"}},
         {"cadastros esvaziados"}},
        {"OS, application window", true, false, "Button10", 1,
         {{"OS_BAIRROS", 1, -1, "0 linhas, gen -"},
          {"OS_CADIMPORTA", 2, 6, "0 linhas, gen 0"},
          {"OS_INTIMA_CAD", 2, 4, "2 linhas, gen 4"}},
         {"cadastros esvaziados"}},
        {"ZUF, application window", true, false, "Button11", 1,
         {{"ZUF01_ID_ARQ_ZUF", 1, 7, "0 linhas, gen 7"},
          {"ZUF_DAE", 2, -1, "0 linhas, gen -"},
          {"ZUF00_CADIMPORTA", 1, 4, "0 linhas, gen 0"},
          {"ZUF_ICMS_NORMAL", 1, -1, "1 linhas, gen -"},
          {"I00_AUTO_CADCTRL", 1, 2, "1 linhas, gen 2"},
          {"I17_RECURSO_AI_DISTRIB", 1, 2, "1 linhas, gen 2"}},
         {"tabelas esvaziadas"}},
        // The audit window's batch register is its own ZUF_CADIMPORTA.
        {"ZUF, audit window", false, true, "Button11", 1,
         {{"ZUF000_AUTOSINFRACAO", 1, -1, "0 linhas, gen -"},
          {"ZUF100_SERVIDORES", 1, -1, "0 linhas, gen -"},
          {"ZUF_AIDF_DOC_HIST", 1, -1, "0 linhas, gen -"},
          {"ZUF_CADIMPORTA", 2, 9, "0 linhas, gen 0"},
          {"ZUF_ICMS_ANTECIP", 1, -1, "1 linhas, gen -"}},
         {"tabelas esvaziadas"}},
        // Every table with its generator, those that have one.
        {"entry notes and everything on them", false, true, "Button13", 1,
         {{"AUD_ENT000_NOTAS", 2, 8, "0 linhas, gen 0"},
          {"AUD_ENT002_ITENS_2", 1, -1, "0 linhas, gen -"},
          {"AUD_ENT005_PARCEL_PG", 1, 6, "0 linhas, gen 0"},
          {"AUD_ENT016_FATDP_FP", 1, 3, "0 linhas, gen 0"},
          {"AUD_ENT100_AGRU_NCM", 1, 3, "1 linhas, gen 3"}},
         {"tabelas de notas e ítens de entradas excluídas"}},
        // Five generators keep their values.
        {"imported entry notes, audit window", false, true, "Button17", 1,
         {{"AUD_ENT000_NOTAS", 2, 8, "0 linhas, gen 0"},
          {"AUD_ENT001_ITENS", 3, 9, "0 linhas, gen 0"},
          {"AUD_ENT003_PGTOS", 1, 4, "0 linhas, gen 0"},
          {"AUD_ENT005_PARCEL_PG", 1, 6, "0 linhas, gen 6"},
          {"AUD_ENT008_PARCEL_FP", 1, 5, "0 linhas, gen 5"},
          {"AUD_ENT016_FATDP_FP", 1, 3, "0 linhas, gen 0"}},
         {"tabelas de notas e ítens de entradas excluídas"}},
        // The application window's button clears the same sixteen tables of
        // the audit database.
        {"imported entry notes, application window", true, true, "Button17", 1,
         {{"AUD_ENT000_NOTAS", 2, 8, "0 linhas, gen 0"},
          {"AUD_ENT003_PGTOS", 2, 4, "0 linhas, gen 0"},
          {"AUD_ENT004_PARCEL", 1, 4, "0 linhas, gen 0"},
          {"AUD_ENT007_PARCEL_DS", 1, 5, "0 linhas, gen 5"},
          {"AUD_ENT010_FATDADOS", 1, 2, "0 linhas, gen 0"}},
         {"tabelas de notas e ítens de entradas excluídas"}},
        // The application window empties the audit database's products,
        // their taxation rows too, and leaves every generator.
        {"products, application window", true, true, "Button9", 1,
         {{"AUD_12_VINC_PROD", 1, 3, "0 linhas, gen 3"},
          {"AUD_11_CADPRODTRIB", 2, 4, "0 linhas, gen 4"},
          {"AUD_11_CADPROD", 2, 5, "0 linhas, gen 5"}},
         {"operação concluída"}},
        {"products, audit window", false, true, "Button9", 1,
         {{"AUD_12_VINC_PROD", 1, 3, "0 linhas, gen 0"},
          {"AUD_11_CADPRODTRIB", 2, 4, "0 linhas, gen 0"},
          {"AUD_11_CADPROD", 2, 5, "0 linhas, gen 0"}},
         {"operação concluída"}},
        {"output notes", false, true, "Button24", 1,
         {{"AUD_SAI000_NOTAS", 1, 3, "0 linhas, gen 0"}, {"AUD_SAI004_PARCEL", 1, 2, "0 linhas, gen 0"}},
         {}},
        {"ECF register", false, true, "Button26", 1,
         {{"AUD051_ECF_CUPONS", 2, 3, "0 linhas, gen 0"}, {"AUD_ECF150_CAD", 1, 2, "1 linhas, gen 2"}},
         {"FEITO"}},
        {"distances", false, true, "Button23", 1, {{"AUD_120_DISTA", 2, 7, "0 linhas, gen 0"}}, {"Ok. Concluído"}},
        {"DAE register, generator kept", false, true, "Button21", 1, {{"AUD000_DAE", 2, 7, "0 linhas, gen 7"}}, {"feito"}},
        // No question, no message.
        {"NCM grouping", false, true, "Button27", 0,
         {{"AUD_ENT100_AGRU_NCM", 2, 6, "0 linhas, gen 0"}, {"AUD_ENT105_AGRU_NCM2", 1, 2, "1 linhas, gen 2"}},
         {}},
        {"company MVA tables, asked twice", false, true, "Button28", 2,
         {{"AUD_100MVA_VIGENCIA", 1, 4, "0 linhas, gen 0"},
          {"AUD_103MVA_SUBITENS", 2, 8, "0 linhas, gen 0"},
          {"AUD_106MVA_CONJUNTO", 1, 3, "0 linhas, gen 0"}},
         {"concluído"}},
        {"Simples Nacional, no question", true, false, "Button22", 0,
         {{"AA010_SN_VIGENCIAS", 2, 5, "0 linhas, gen 0"}, {"AA013_SN_ALIQUOTAS", 1, 4, "0 linhas, gen 0"}},
         {"operação concluída"}},
    };
    // All cases run on the same two databases, so a control row left by one case is still present
    // in the next ones. A new case that expects an exact count in a control table must allow for
    // such rows.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        dialogos.clear();
        fb::Database& db = c.naAuditoria ? emp.db : apl.db;
        // Keys run on through the tables of a case and restart at 1 in the next. In the
        // entry-notes case AUD_ENT100_AGRU_NCM gets key 6, after five rows in the tables before
        // it, and keeps it. The NCM grouping case then adds keys 1 and 2 to that table without a
        // clash and empties it.
        int chave = 1;
        for (const Tabela& t : c.tabelas) {
            for (int i = 0; i < t.linhas; ++i) Insere(db, QLatin1String(t.nome), chave++);
            // A value of -1 leaves the generator alone, which the tables without a generator need.
            if (t.gen >= 0) PoeGen(db, QLatin1String(t.nome), t.gen);
        }
        Sim(c.sims);
        Janela(c.aplicacao).ExecutaOperacao(QLatin1String(c.botao));
        for (const Tabela& t : c.tabelas) EXPECT_EQ(Estado(db, QLatin1String(t.nome)), QLatin1String(t.depois)) << t.nome;
        EXPECT_EQ(dialogos.messages(), c.mensagens);
        // No answer may be left over, so a button that stops asking one of its questions fails
        // here even when the tables end up right.
        EXPECT_EQ(dialogos.pendingAnswers(), 0);
    }
}

// Resetting the note generator means key 1 will be given out again. An item, payment or
// installment left behind with CODIGONOTA = 1 would then belong to the new note, so the children
// must go together with the notes.
TEST_F(Atualizar, AfterTheNoteClearingANewNoteOfKeyOneHasNoPaymentsOrInstallments) {
    // Note 1 with an item, a payment and an installment, as the import
    // leaves them.
    Insere(emp.db, QStringLiteral("AUD_ENT000_NOTAS"), 1);
    Insere(emp.db, QStringLiteral("AUD_ENT001_ITENS"), 1);
    Insere(emp.db, QStringLiteral("AUD_ENT003_PGTOS"), 1);
    Insere(emp.db, QStringLiteral("AUD_ENT004_PARCEL"), 1);
    linhasteste::Executa(emp.db, QStringLiteral("UPDATE AUD_ENT004_PARCEL SET CODIGONOTA = 1"));
    // Puts the generator where drawing key 1 would have left it. If the clearing did not reset it,
    // the next draw would give 2 instead of 1.
    PoeGen(emp.db, QStringLiteral("AUD_ENT000_NOTAS"), 1);
    Sim(1);
    wa->ExecutaOperacao(QStringLiteral("Button17"));

    // The next note drawn takes key 1 again, and nothing hangs on it.
    linhasteste::Executa(emp.db, QStringLiteral("INSERT INTO AUD_ENT000_NOTAS (CODIGO) VALUES (GEN_ID(GEN_AUD_ENT000_NOTAS, 1))"));
    // The clearing sets the generator to 0 and GEN_ID adds 1, so the new note has key 1. A result
    // of 2 would mean the generator had kept its value.
    EXPECT_EQ(linhasteste::Valor(emp.db, QStringLiteral("SELECT MAX(CODIGO) FROM AUD_ENT000_NOTAS")), QStringLiteral("1"));
    for (const char* t : {"AUD_ENT001_ITENS", "AUD_ENT003_PGTOS", "AUD_ENT004_PARCEL"})
        EXPECT_EQ(linhasteste::Valor(emp.db, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CODIGONOTA = 1").arg(QLatin1String(t))),
                  QStringLiteral("0"))
            << t;
}

// The number of Yes answers places the refusal: 0 refuses the first question, 1 accepts the first
// and refuses the second.
TEST_F(Atualizar, NoToAnyConfirmationLeavesEveryTable) {
    struct Caso {
        bool aplicacao;
        const char* botao;
        int sims;  // Yes answers before the No
        const char* tabela;
    };
    const Caso casos[] = {
        {false, "Button10", 0, "OS_BAIRROS"},
        {true, "Button11", 0, "ZUF_DAE"},
        {false, "Button28", 0, "AUD_103MVA_SUBITENS"},
        // The second question of a double confirmation.
        {false, "Button28", 1, "AUD_103MVA_SUBITENS"},
        {true, "Button25", 1, "AA0141MVA_GR"},
        {false, "Button22", 1, "AUD000_DAE"},
    };
    for (const Caso& c : casos) {
        fb::Database& db = Banco(c.aplicacao);
        const QString t = QLatin1String(c.tabela);
        // AUD_103MVA_SUBITENS is used by two cases and its first row survives, as the test
        // requires. Adding the count of Yes answers gives the rows keys 90 and 91, which do not
        // clash.
        Insere(db, t, 90 + c.sims);
        const QString antes = Estado(db, t);
        dialogos.clear();
        Sim(c.sims);
        dialogos.answerNo();
        Janela(c.aplicacao).ExecutaOperacao(QLatin1String(c.botao));
        EXPECT_EQ(Estado(db, t), antes) << c.botao;
        // An unchanged table could also come from a statement that was sent and undone. The empty
        // list shows that nothing was sent.
        EXPECT_TRUE(Janela(c.aplicacao).ComandosEnviados.isEmpty()) << c.botao;
        EXPECT_TRUE(dialogos.messages().isEmpty()) << c.botao;
        // One question for each Yes plus the one refused: the operation must stop asking after a
        // No.
        EXPECT_EQ(dialogos.questions().size(), c.sims + 1) << c.botao;
    }
}

// The whole list is one unit of work. Rows deleted and generators reset before the refused
// statement must be back after it, and the error must carry both the statement and the database's
// own reason.
TEST_F(Atualizar, AFailureHalfWayLeavesEveryTableAndGeneratorAndNamesTheStatement) {
    // A trigger refuses every delete of a table in the middle of each list.
    linhasteste::Executa(emp.db, QStringLiteral("CREATE EXCEPTION E_RECUSA 'linha protegida'"));
    struct Caso {
        const char* botao;
        const char* recusa;  // the table whose delete fails
        // Where a delete and its generator reset are one step, the text says so, as for Button13.
        // Button17 names the delete alone for AUD_ENT000_NOTAS.
        const char* falhou;  // how the failure names the statement
        QStringList tabelas;
    };
    const Caso casos[] = {
        {"Button10", "OS_MUNICIPIOS", "\"DELETE FROM OS_MUNICIPIOS\"",
         {"OS_TIPO_ACAO_FISCAL", "OS_UF", "OS_MUNICIPIOS", "OS_CADIMPORTA"}},
        {"Button13", "AUD_ENT010_FATDADOS", "\"DELETE FROM AUD_ENT010_FATDADOS (e o seu generator)\"",
         {"AUD_ENT000_NOTAS", "AUD_ENT003_PGTOS", "AUD_ENT010_FATDADOS", "AUD_ENT016_FATDP_FP"}},
        {"Button17", "AUD_ENT000_NOTAS", "\"DELETE FROM AUD_ENT000_NOTAS\"",
         {"AUD_ENT001_ITENS", "AUD_ENT005_PARCEL_PG", "AUD_ENT000_NOTAS"}},
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.botao);
        ++n;
        QStringList antes;
        for (const QString& t : c.tabelas) {
            // Rows survive each case by design, and AUD_ENT000_NOTAS appears in two of them. Keys
            // built from the case number stay distinct: 21 and 22 in the second case, 31 and 32 in
            // the third.
            Insere(emp.db, t, n * 10 + 1);
            Insere(emp.db, t, n * 10 + 2);
            // Tables without a generator answer with a dash and are skipped. For the others, 11 is
            // a value that a lost reset would visibly change to 0.
            if (Gen(emp.db, t) != QLatin1String("-")) PoeGen(emp.db, t, 11);
            antes << Estado(emp.db, t);
        }
        // The trigger blocks deletes only, so the rows above and those of later cases can still be
        // inserted. Its name carries the case number so that it can be dropped on its own.
        linhasteste::Executa(emp.db, QStringLiteral("CREATE TRIGGER T_RECUSA%1 FOR %2 BEFORE DELETE AS BEGIN "
                                                    "EXCEPTION E_RECUSA; END")
                                         .arg(n)
                                         .arg(QLatin1String(c.recusa)));
        dialogos.clear();
        Sim(1);
        const QString erro = Erro([&] { we->ExecutaOperacao(QLatin1String(c.botao)); });
        EXPECT_TRUE(erro.contains(QStringLiteral("nada foi alterado: falhou ") + QLatin1String(c.falhou))) << erro.toStdString();
        EXPECT_TRUE(erro.contains(QStringLiteral("linha protegida"))) << erro.toStdString();
        QStringList depois;
        for (const QString& t : c.tabelas) depois << Estado(emp.db, t);
        EXPECT_EQ(depois, antes);
        EXPECT_TRUE(dialogos.messages().isEmpty());
        // The trigger must go before the next case. Left in place, it could stop a later button at
        // this table instead of the one that case means to refuse.
        linhasteste::Executa(emp.db, QStringLiteral("DROP TRIGGER T_RECUSA%1").arg(n));
    }
}

// The list is checked against the database before the first statement. The row in
// OS_TIPO_ACAO_FISCAL, a table that exists and that the same button empties, shows that the
// deletes did not start.
TEST_F(Atualizar, AListNamingATableTheDatabaseLacksIsRefusedBeforeAnythingRuns) {
    Insere(emp.db, QStringLiteral("OS_TIPO_ACAO_FISCAL"), 1);
    linhasteste::Executa(emp.db, QStringLiteral("DROP TABLE OS_BAIRROS"));
    Sim(1);
    EXPECT_EQ(Erro([&] { we->ExecutaOperacao(QStringLiteral("Button10")); }),
              QStringLiteral("a tabela OS_BAIRROS não existe neste banco de dados: nada foi alterado"));
    EXPECT_EQ(Estado(emp.db, QStringLiteral("OS_TIPO_ACAO_FISCAL")), QStringLiteral("1 linhas, gen -"));
    EXPECT_TRUE(we->ComandosEnviados.isEmpty());
}

TEST_F(Atualizar, TheApplicationWindowsAuditButtonsRefuseWithoutAnOpenAudit) {
    // A module that was never opened stands for the state with no audit loaded. No answers are
    // queued, since the refusal has to come before any question.
    Tdmdbemp fechado;
    wa->AtribuiModulosAuditoria(&fechado, &consultasAud);
    for (const char* b : {"Button9", "Button17"}) {
        dialogos.clear();
        wa->ExecutaOperacao(QLatin1String(b));
        EXPECT_TRUE(dialogos.questions().isEmpty()) << b;
        ASSERT_EQ(dialogos.messages().size(), 1) << b;
        EXPECT_TRUE(dialogos.messages().first().startsWith(QStringLiteral("nenhuma auditoria aberta"))) << b;
    }
}

// One confirmation covers both tables, but each is judged alone: a single row with NUM_REQUIS
// filled keeps that whole table and its generator, while the other can still be emptied. Each
// table kept gives its own pair of messages, so the advice appears twice when both are kept.
TEST_F(Atualizar, RequisitionTablesAreEmptiedOnlyWithoutNumberedRows) {
    const QString sai = QStringLiteral("AA0397_ESTAB_REQ_SAI"), ent = QStringLiteral("AA0396_ESTAB_REQ_ENT");
    const QString msgSai = QStringLiteral("a tabela de requisições de SAÍDAS tem registros com dados de requisições preenchidos.");
    const QString msgEnt = QStringLiteral("a tabela de requisições de ENTRADAS tem registros com dados de requisições preenchidos.");
    const QString esvazie = QStringLiteral("Esvazie tais registros antes de esvaziar a tabela correspondente");
    struct Caso {
        const char* nome;
        bool numeroSai, numeroEnt;
        const char* depoisSai;
        const char* depoisEnt;
        QStringList mensagens;
    };
    const Caso casos[] = {
        {"numbered rows only in exits", true, false, "2 linhas, gen 7", "0 linhas, gen 0", {msgSai, esvazie}},
        {"numbered rows in both", true, true, "2 linhas, gen 7", "2 linhas, gen 7", {msgSai, esvazie, msgEnt, esvazie}},
        {"numbered rows in neither", false, false, "0 linhas, gen 0", "0 linhas, gen 0", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // An earlier case may have left rows 1 and 2 behind, so both tables are emptied and
        // refilled here. Otherwise the inserts would repeat keys and an old NUM_REQUIS could
        // decide the result.
        for (const QString& t : {sai, ent}) {
            linhasteste::Executa(apl.db, QStringLiteral("DELETE FROM ") + t);
            Insere(apl.db, t, 1);
            Insere(apl.db, t, 2);
            PoeGen(apl.db, t, 7);
        }
        // One row of the two carries a number.
        if (c.numeroSai) linhasteste::Executa(apl.db, QStringLiteral("UPDATE %1 SET NUM_REQUIS = 5 WHERE CODIGO = 2").arg(sai));
        if (c.numeroEnt) linhasteste::Executa(apl.db, QStringLiteral("UPDATE %1 SET NUM_REQUIS = 6 WHERE CODIGO = 1").arg(ent));
        dialogos.clear();
        Sim(1);
        wa->ExecutaOperacao(QStringLiteral("Button24"));
        EXPECT_EQ(Estado(apl.db, sai), QLatin1String(c.depoisSai));
        EXPECT_EQ(Estado(apl.db, ent), QLatin1String(c.depoisEnt));
        EXPECT_EQ(dialogos.messages(), c.mensagens);
    }
}

// ------------------------------------------------------------ table groups

TEST_F(Atualizar, TheApplicationMvaStructureIsDroppedOnceAndTheSecondRunSendsNothing) {
    // The first pass drops the group and the second finds nothing to drop. Both ask twice and end
    // with the same message, so the list of statements sent is what tells them apart.
    for (int vez = 1; vez <= 2; ++vez) {
        dialogos.clear();
        Sim(2);
        wa->ExecutaOperacao(QStringLiteral("Button25"));
        EXPECT_EQ(dialogos.messages(), QStringList{QStringLiteral("concluído")}) << vez;
        for (const QString& t : Tdmdbapl::TabelasMva()) {
            EXPECT_FALSE(Existe(apl.db, t)) << t.toStdString();
            // The dash shows that the generator was dropped along with its table, not merely
            // reset.
            EXPECT_EQ(Gen(apl.db, t), QStringLiteral("-")) << t.toStdString();
        }
        if (vez == 1) EXPECT_TRUE(wa->ComandosEnviados.contains(QStringLiteral("DROP PROCEDURE PROC_GEN_AA0151MVA_SUBIT_REU_2")));
        if (vez == 2) EXPECT_TRUE(wa->ComandosEnviados.isEmpty());
    }
    // The NCM structure is another group: it stays.
    EXPECT_TRUE(Existe(apl.db, QStringLiteral("AA0120NCM_SECOES")));
    // After the drop, setting the MVA generators fails and changes nothing.
    EXPECT_TRUE(Erro([&] { wa->ExecutaOperacao(QStringLiteral("Button32")); }).contains(QStringLiteral("AA0140MVA_VIGENCIA")));
}

TEST_F(Atualizar, TheNewZufTablesAreDroppedWithTheirGeneratorsAndTheOthersStay) {
    Sim(1);
    wa->ExecutaOperacao(QStringLiteral("Button31"));
    EXPECT_EQ(dialogos.messages(), QStringList{QStringLiteral("tabelas novas ZUF excluídas")});
    for (const char* t : {"I01_AUTO_PARCETO", "I08_AUTO_SUSP_EXEG", "I16_AUTO_AUDITOR"}) {
        EXPECT_FALSE(Existe(apl.db, QLatin1String(t))) << t;
        EXPECT_EQ(Gen(apl.db, QLatin1String(t)), QStringLiteral("-")) << t;
    }
    // I00_AUTO_CADCTRL and I17_RECURSO_AI_DISTRIB sit just outside the dropped names, which are
    // checked from I01 to I16. They guard against a group chosen too widely by prefix.
    for (const char* t : {"I00_AUTO_CADCTRL", "I17_RECURSO_AI_DISTRIB", "ZUF_DAE"}) EXPECT_TRUE(Existe(apl.db, QLatin1String(t))) << t;
    EXPECT_NE(Gen(apl.db, QStringLiteral("I17_RECURSO_AI_DISTRIB")), QStringLiteral("-"));
}

TEST_F(Atualizar, TheDaeTableIsDroppedWithWhatItStillHas) {
    Sim(2);
    we->ExecutaOperacao(QStringLiteral("Button22"));
    // The comparison covers order as well as content: procedure, generator, then table.
    EXPECT_EQ(we->ComandosEnviados, (QStringList{"DROP PROCEDURE PROC_GEN_AUD000_DAE", "DROP GENERATOR GEN_AUD000_DAE",
                                                 "DROP TABLE AUD000_DAE"}));
    EXPECT_FALSE(Existe(emp.db, QStringLiteral("AUD000_DAE")));
    EXPECT_TRUE(dialogos.messages().isEmpty());

    // Only the table left: the table alone.
    linhasteste::Executa(emp.db, QStringLiteral("CREATE TABLE AUD000_DAE (CODIGO INTEGER)"));
    Sim(2);
    we->ExecutaOperacao(QStringLiteral("Button22"));
    // The three statements of the first run are not in the list, so it holds the last operation
    // alone.
    EXPECT_EQ(we->ComandosEnviados, QStringList{QStringLiteral("DROP TABLE AUD000_DAE")});
    EXPECT_FALSE(Existe(emp.db, QStringLiteral("AUD000_DAE")));
}

TEST_F(Atualizar, TheBatchColumnPreparationCanBeRepeated) {
    struct Caso {
        bool aplicacao;
        const char* lotes;  // the window's batch register
    };
    // Both databases have ZUF_CONTADOR and ZUF_AIDF_HIST; the cases differ in the name of the
    // batch register.
    for (const Caso c : {Caso{true, "ZUF00_CADIMPORTA"}, Caso{false, "ZUF_CADIMPORTA"}}) {
        SCOPED_TRACE(c.lotes);
        fb::Database& db = Banco(c.aplicacao);
        // A table with the older column only, one with both older columns.
        linhasteste::Executa(db, QStringLiteral("ALTER TABLE ZUF_CONTADOR DROP CODIGOIMP"));
        linhasteste::Executa(db, QStringLiteral("ALTER TABLE ZUF_CONTADOR ADD CODIMPORTA INTEGER"));
        linhasteste::Executa(db, QStringLiteral("ALTER TABLE ZUF_AIDF_HIST ADD CODIMPORTA INTEGER"));
        linhasteste::Executa(db, QStringLiteral("ALTER TABLE ZUF_AIDF_HIST ADD CODIMPORT INTEGER"));
        dialogos.clear();
        Janela(c.aplicacao).ExecutaOperacao(QStringLiteral("Button16"));
        // The drops come first and the additions after. ZUF_CONTADOR lost its CODIGOIMP above, so
        // it gets the column back, while ZUF_AIDF_HIST still has its own and gets no ADD. The
        // batch register was not prepared here, yet an ADD is expected for it, so the model
        // database comes without that column.
        EXPECT_EQ(Janela(c.aplicacao).ComandosEnviados,
                  (QStringList{"alter table ZUF_CONTADOR drop CODIMPORTA", "alter table ZUF_AIDF_HIST drop CODIMPORTA",
                               "alter table ZUF_AIDF_HIST drop CODIMPORT",
                               "ALTER TABLE ZUF_CONTADOR ADD CODIGOIMP INTEGER",
                               QStringLiteral("ALTER TABLE %1 ADD CODIGOIMP INTEGER").arg(QLatin1String(c.lotes))}));
        EXPECT_EQ(Colunas(db, QStringLiteral("ZUF_CONTADOR")), QStringList{QStringLiteral("CODIGOIMP")});
        EXPECT_EQ(Colunas(db, QStringLiteral("ZUF_AIDF_HIST")), QStringList{QStringLiteral("CODIGOIMP")});
        EXPECT_EQ(Colunas(db, QLatin1String(c.lotes)), QStringList{QStringLiteral("CODIGOIMP")});
        // Again: nothing sent, the same message.
        Janela(c.aplicacao).ExecutaOperacao(QStringLiteral("Button16"));
        EXPECT_TRUE(Janela(c.aplicacao).ComandosEnviados.isEmpty());
        // The script is not cleared between the two runs, so both messages are listed.
        EXPECT_EQ(dialogos.messages(), (QStringList{"operação concluída", "operação concluída"}));
    }
}

TEST_F(Atualizar, GeneratorButtonsSetTheirGroupToTheHighestKeysWithOneMessage) {
    struct Caso {
        bool aplicacao;
        const char* botao;
        const char* tabela;  // a table of the group given keys 3 and 8
        const char* vazia;   // an empty table of the group
    };
    const Caso casos[] = {
        {true, "Button32", "AA0143MVA_ITENS", "AA0151MVA_SUBIT_REU_2"},
        {true, "Button33", "AA0124NCM_ITENS", "AA0120NCM_SECOES"},
        {false, "Button30", "AUD_103MVA_SUBITENS", "AUD_106MVA_CONJUNTO"},
    };
    for (const Caso& c : casos) {
        fb::Database& db = Banco(c.aplicacao);
        // With keys 3 and 8 present and the generator at 2, the next draw would give 3, which is
        // taken. The button must move the generator to 8. The empty table's generator, put at 6,
        // must come down to 0.
        for (int k : {3, 8}) Insere(db, QLatin1String(c.tabela), k);
        PoeGen(db, QLatin1String(c.tabela), 2);
        PoeGen(db, QLatin1String(c.vazia), 6);
        dialogos.clear();
        Janela(c.aplicacao).ExecutaOperacao(QLatin1String(c.botao));
        EXPECT_EQ(Estado(db, QLatin1String(c.tabela)), QStringLiteral("2 linhas, gen 8")) << c.botao;
        EXPECT_EQ(Gen(db, QLatin1String(c.vazia)), QStringLiteral("0")) << c.botao;
        EXPECT_EQ(dialogos.messages(), QStringList{QStringLiteral("operação bem sucedida")}) << c.botao;
        EXPECT_TRUE(dialogos.questions().isEmpty()) << c.botao;
    }
}

TEST_F(Atualizar, TheAnticipationProcedureDropSaysWhenThereIsNone) {
    Sim(1);
    wa->ExecutaOperacao(QStringLiteral("Button18"));
    EXPECT_EQ(dialogos.messages(),
              QStringList{QStringLiteral("a procedure CAL_ANTEC_TOTAL não existe neste banco de dados: nada foi excluído")});
    EXPECT_TRUE(wa->ComandosEnviados.isEmpty());

    // A minimal body is enough, since the operation is judged by whether the procedure exists in
    // the catalog.
    linhasteste::Executa(apl.db, QStringLiteral("CREATE PROCEDURE CAL_ANTEC_TOTAL RETURNS (R INTEGER) AS BEGIN R = 1; SUSPEND; END"));
    dialogos.clear();
    Sim(1);
    wa->ExecutaOperacao(QStringLiteral("Button18"));
    // A successful drop is silent, unlike the run above that found no procedure.
    EXPECT_TRUE(dialogos.messages().isEmpty());
    EXPECT_FALSE(fb::catalog::ProcedureExists(apl.db, QStringLiteral("CAL_ANTEC_TOTAL")));
}

TEST_F(Atualizar, DistortedValuesAreZeroedInEveryEntryItem) {
    Insere(emp.db, QStringLiteral("AUD_ENT001_ITENS"), 1);
    Insere(emp.db, QStringLiteral("AUD_ENT001_ITENS"), 2);
    linhasteste::Executa(emp.db, QStringLiteral("UPDATE AUD_ENT001_ITENS SET ICMS = 2, VFRETE = 4, VSEG = 5, VOUTRO = 6, "
                                                "VALORPRODUTO = 100"));
    // This audit database's items have no VDESC nor CRED_ICMS: refused, with
    // nothing zeroed.
    Sim(1);
    EXPECT_EQ(Erro([&] { we->ExecutaOperacao(QStringLiteral("Button19")); }),
              QStringLiteral("a tabela AUD_ENT001_ITENS não tem as colunas VDESC, CRED_ICMS: nada foi alterado"));
    // VFRETE exists and was set to 4 in both rows, so 8 means that the columns which are present
    // were not zeroed while the others were missing.
    EXPECT_EQ(linhasteste::Valor(emp.db, QStringLiteral("SELECT SUM(VFRETE) FROM AUD_ENT001_ITENS")), QStringLiteral("8"));

    linhasteste::Executa(emp.db, QStringLiteral("ALTER TABLE AUD_ENT001_ITENS ADD VDESC DECIMAL(16,2)"));
    linhasteste::Executa(emp.db, QStringLiteral("ALTER TABLE AUD_ENT001_ITENS ADD CRED_ICMS DECIMAL(16,2)"));
    linhasteste::Executa(emp.db, QStringLiteral("UPDATE AUD_ENT001_ITENS SET VDESC = 1.5, CRED_ICMS = 3"));
    // Clears the refused run's question too, so that first() below reads the one asked by this
    // run.
    dialogos.clear();
    Sim(1);
    we->ExecutaOperacao(QStringLiteral("Button19"));
    EXPECT_TRUE(dialogos.questions().first().contains(QStringLiteral("VDESC, ICMS, CRED_ICMS, VFRETE, VSEG e VOUTRO")));
    // Joins two sums in one value: the six columns together come to 0.00, and VALORPRODUTO keeps
    // 100 in each of the two rows, 200.00 in all. It shows that both rows were reached and that
    // the product value was left alone.
    EXPECT_EQ(linhasteste::Valor(emp.db, QStringLiteral("SELECT SUM(VDESC + ICMS + CRED_ICMS + VFRETE + VSEG + VOUTRO) "
                                                        "|| '/' || SUM(VALORPRODUTO) FROM AUD_ENT001_ITENS")),
              QStringLiteral("0.00/200.00"));
    EXPECT_EQ(dialogos.messages(), QStringList{QStringLiteral("operação concluída")});
}

}  // namespace
