// Dependency flags of an audit database: the three triggers that mark them
// stale, the register operations of the audit query module and the alert
// window that shows a stale dependency.

#include "GravacaoQueFalha.h"
#include "records/GeralbrevantonInserts.h"
#include "common/PerguntaSeAbre.h"
#include "common/Rotinasgerais.h"
#include "common/TFrMensBrevanton2.h"
#include "db/audit/Criatriggers.h"
#include "db/audit/RegistroObjetosAud.h"
#include "db/audit/TFrAlertaDepend.h"
#include "db/audit/TIbTabFiscal.h"
#include "db/query/Tdmarquivos.h"
#include "fb/Catalog.h"
#include "fb/Database.h"
#include "fb/Error.h"
#include "fb/Query.h"
#include "ini/IniFile.h"
#include "common/Geralbrevanton_4.h"
#include "records/TInfServico.h"
#include "text/Cp1252.h"
#include "ui/ScriptedDialogs.h"

#include "GravacaoQueFalha.h"
#include "ModelosBanco.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLockFile>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>

#include <memory>
#include <ostream>
#include <vector>

// These two stand in the global namespace, where QString is declared, so that argument-dependent
// lookup finds them from inside gtest and failures print the text itself.
static std::ostream& operator<<(std::ostream& os, const QString& s) { return os << s.toStdString(); }
static void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }

namespace {

// One captured message with its detail lines. The third argument handed to the relator is dropped.
struct Relato {
    QString mensagem;
    QStringList linhas;
};

// Records what the data modules would show in the message window.
class GravaRelatos {
public:
    // The callback captures this, so the object has to stay at its address while it is installed.
    // The relator in force before is kept for the destructor.
    GravaRelatos() {
        anterior_ = TFrMensBrevanton2::DefineRelator(
            [this](const QString& m, const QStringList& l, const QString&) { relatos.push_back({m, l}); });
    }
    // Puts the earlier relator back, so nested recorders must end in the reverse order of their
    // creation.
    ~GravaRelatos() { TFrMensBrevanton2::DefineRelator(anterior_); }
    std::vector<Relato> relatos;

private:
    TFrMensBrevanton2::Relator anterior_;
};

} // namespace

namespace {

// One audit database for the whole suite, created by the audit schema
// builder, with the dependency triggers installed and the five register rows
// written as a new audit database receives them.
class Dependencias : public ::testing::Test {
protected:
    // The folders and the connection are shared by the suite. The program folder is created first
    // because building the trigger texts further down also writes them to its tmp folder.
    static void SetUpTestSuite() {
        programa_ = new testsupport::ProgramFolder;
        pasta_ = new testsupport::TempFolder;
        db_ = new fb::Database;
        ui::ScriptedDialogs dialogos;
        ui::DialogsScope escopo(dialogos);
        const QString arquivo = NomeArquivoAud(QStringLiteral("12.345.678/0001-95"), QStringLiteral("2024"));
        // The copy must lie in the folder under the derived name before the database is opened.
        // The check on CriouBancoDeDados afterwards proves that this copy was opened and no new
        // database was built.
        ASSERT_TRUE(CopiaAuditoriaModelo(pasta_->path(), arquivo));
        TIbTabFiscal fiscal;
        fiscal.AtribuiDb(db_);
        fiscal.AtribuiTr(&db_->DefaultTransaction());
        fiscal.AtribuiHost(QStringLiteral("LOCALHOST"));
        fiscal.AtribuiDirBancoDeDados(pasta_->path());
        fiscal.AtribuiNomeBancoDeDados(arquivo);
        fiscal.AtribuiUsuarioNome(QStringLiteral("SYSDBA"));
        fiscal.AtribuiUsuarioSenha(QStringLiteral("masterkey"));
        fiscal.AbreBancoDeDados();
        ASSERT_FALSE(fiscal.CriouBancoDeDados());
        // monta has to run before TextoComando, because it fills the command lines that
        // TextoComando then delivers. Executa commits each trigger on its own.
        for (const ObjetoVersionadoAud& o : TriggersVersionadosAud()) {
            o.monta();
            Executa(o.trigger->TextoComando());
        }
    }
    // The order matters: the transaction ends, the connection closes, and only then is the folder
    // holding the database file removed.
    static void TearDownTestSuite() {
        if (db_->Connected()) {
            if (db_->DefaultTransaction().InTransaction()) db_->DefaultTransaction().Commit();
            db_->Close();
        }
        delete db_;
        delete pasta_;
        delete programa_;
        db_ = nullptr;
        pasta_ = nullptr;
        programa_ = nullptr;
    }

    // Every test starts from the register of a new audit database: five rows,
    // all stale.
    void SetUp() override {
        // Only the register is reset between tests. Rows that a test commits to other tables stay
        // for the tests after it, so each test needs row codes of its own or must delete or roll
        // back what it added.
        Executa(QStringLiteral("DELETE FROM AA_014_DEPEND"));
        using MontaInsert = void (*)(QStringList&, const QString&);
        // The five routines write the rows with codes 1 to 5, one statement each, committed
        // separately.
        for (MontaInsert monta : {&Geralbrevanton::MontaInsertDependencia1, &Geralbrevanton::MontaInsertDependencia2,
                                  &Geralbrevanton::MontaInsertDependencia3, &Geralbrevanton::MontaInsertDependencia4,
                                  &Geralbrevanton::MontaInsertDependencia5}) {
            QStringList sql;
            monta(sql, QStringLiteral("AA_014_DEPEND"));
            Executa(sql.join(QLatin1Char('\n')));
        }
        // The module works on the suite's connection and its default transaction. It therefore
        // sees a test's changes before they are committed, and a commit or rollback by the test
        // covers the module's changes too.
        modulo.AtribuiDb(db_, &db_->DefaultTransaction());
    }
    // The module is detached before the transaction ends. Whatever a test left pending is
    // committed here, not undone, so that the next SetUp does not begin inside an old transaction.
    void TearDown() override {
        modulo.AtribuiDb(nullptr, nullptr);
        if (db_->DefaultTransaction().InTransaction()) db_->DefaultTransaction().Commit();
    }

    // Commits at once, which also commits anything else pending in the default transaction, such
    // as flags registered just before the call.
    static void Executa(const QString& sql) {
        db_->ExecuteImmediate(sql);
        db_->DefaultTransaction().Commit();
    }
    // ESTADO of every row, by code ("" for NULL, "-" for a missing row).
    static QStringList Estados() {
        QStringList r;
        // One query per code keeps each answer at its own position. With row 2 missing the list
        // reads "0", "-", "0", "1", "1" rather than becoming shorter.
        for (int c = 1; c <= 5; ++c) {
            fb::Query q(*db_);
            q.setSql(QStringLiteral("SELECT ESTADO FROM AA_014_DEPEND WHERE CODIGO = %1").arg(c));
            q.Open();
            r << (q.Eof() ? QStringLiteral("-") : q.Fields(0).AsString());
        }
        return r;
    }

    static testsupport::ProgramFolder* programa_;
    static testsupport::TempFolder* pasta_;
    static fb::Database* db_;

    Tdmarquivos modulo;
    // Active during every test of the fixture, so a test can also require that no message was
    // shown.
    GravaRelatos relatos;
};

testsupport::ProgramFolder* Dependencias::programa_ = nullptr;
testsupport::TempFolder* Dependencias::pasta_ = nullptr;
fb::Database* Dependencias::db_ = nullptr;

// Rows every flag case can change.
const char* const kLinhasBase[] = {
    "INSERT INTO AUD_120_DISTA (CODIGO, ORIG_UF, ORIG_MUNIC, DEST_UF, DEST_MUNIC, COD_ITINERARIO, TEMPO_PERCURSO) "
    "VALUES (100, 'SP', 'CAMPINAS', 'AL', 'MACEIO', 1, 48)",
    "INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME, END_MUNICIPIO, END_UF, FONE_NUMERO) "
    "VALUES (200, 240000001, 'EMITENTE COM ENDERECO', 'RECIFE', 'PE', '3333-0000')",
    "INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME) VALUES (201, 240000002, 'EMITENTE SEM ENDERECO')",
    "INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, ALIQUOTA, COD_MVA) VALUES (300, 1, 17, 5)",
};

// One command and the flags it should leave: 1 means still in order, 0 means gone stale.
struct CasoFlag {
    const char* descricao;
    const char* comando;
    // ESTADO of flags 1, 2 and 3 afterwards (all were 1 before).
    int f1, f2, f3;
};

// The table fixes three different rules. Flag 1 falls on an insert, update or delete of a distance
// row that touches at least one row. Flag 2 falls on a new emitter or a real change of its state
// or municipality, but not on a deletion or on other columns. Flag 3 falls on an insert, update or
// delete of product taxation.
TEST_F(Dependencias, EachFlagGoesStaleOnExactlyTheChangesOfItsSourceTable) {
    for (const char* l : kLinhasBase) Executa(QLatin1String(l));

    // The order of the cases matters, because each one is committed and later ones build on it.
    // Rows 101, 202 and 301 are inserted by one case and used or deleted by a later one, and
    // emitter 200 loses the municipality OLINDA that an earlier case gave it. The cases from or to
    // NULL are needed because a plain <> comparison with NULL is not true in SQL, so a trigger
    // relying on it alone would miss them.
    const CasoFlag casos[] = {
        {"new distance row", "INSERT INTO AUD_120_DISTA VALUES (101, 'SP', 'SANTOS', 'AL', 'ARAPIRACA', 1, 50)", 0, 1, 1},
        {"distance travel time changed", "UPDATE AUD_120_DISTA SET TEMPO_PERCURSO = 60 WHERE CODIGO = 100", 0, 1, 1},
        {"distance row deleted", "DELETE FROM AUD_120_DISTA WHERE CODIGO = 101", 0, 1, 1},
        {"update of no distance row", "UPDATE AUD_120_DISTA SET TEMPO_PERCURSO = 1 WHERE CODIGO = -1", 1, 1, 1},
        {"new emitter", "INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME) VALUES (202, 240000003, 'NOVO')", 1, 0, 1},
        {"emitter name changed", "UPDATE AUD_04_EMIT_DESTIN SET NOME = 'OUTRO NOME' WHERE CODIGO = 200", 1, 1, 1},
        {"emitter telephone changed", "UPDATE AUD_04_EMIT_DESTIN SET FONE_NUMERO = '3333-1111' WHERE CODIGO = 200", 1, 1, 1},
        {"emitter address rewritten unchanged",
         "UPDATE AUD_04_EMIT_DESTIN SET END_UF = 'PE', END_MUNICIPIO = 'RECIFE' WHERE CODIGO = 200", 1, 1, 1},
        {"emitter state changed", "UPDATE AUD_04_EMIT_DESTIN SET END_UF = 'PB' WHERE CODIGO = 200", 1, 0, 1},
        {"emitter municipality changed", "UPDATE AUD_04_EMIT_DESTIN SET END_MUNICIPIO = 'OLINDA' WHERE CODIGO = 200", 1, 0, 1},
        {"emitter municipality from empty to a value",
         "UPDATE AUD_04_EMIT_DESTIN SET END_MUNICIPIO = 'CARUARU' WHERE CODIGO = 201", 1, 0, 1},
        {"emitter state from empty to a value", "UPDATE AUD_04_EMIT_DESTIN SET END_UF = 'PE' WHERE CODIGO = 201", 1, 0, 1},
        {"emitter municipality from a value to empty",
         "UPDATE AUD_04_EMIT_DESTIN SET END_MUNICIPIO = NULL WHERE CODIGO = 200", 1, 0, 1},
        {"emitter still without municipality", "UPDATE AUD_04_EMIT_DESTIN SET NOME = 'X', END_MUNICIPIO = NULL "
                                                "WHERE CODIGO = 202", 1, 1, 1},
        {"emitter deleted", "DELETE FROM AUD_04_EMIT_DESTIN WHERE CODIGO = 202", 1, 1, 1},
        {"new product taxation", "INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV) VALUES (301, 2)", 1, 1, 0},
        {"product taxation rate changed", "UPDATE AUD_11_CADPRODTRIB SET ALIQUOTA = 18 WHERE CODIGO = 300", 1, 1, 0},
        {"product taxation deleted", "DELETE FROM AUD_11_CADPRODTRIB WHERE CODIGO = 301", 1, 1, 0},
    };
    for (const CasoFlag& c : casos) {
        SCOPED_TRACE(c.descricao);
        // All five flags are raised again before each command, so a 0 read afterwards can come
        // only from that command.
        for (int f = 1; f <= 5; ++f) modulo.RegistraDependenciaOk(f);
        // Commits the raised flags but keeps the transaction going, and the command and the reads
        // that follow run in it. The effect of the trigger is thus read before the final commit.
        db_->DefaultTransaction().CommitRetaining();
        db_->ExecuteImmediate(QLatin1String(c.comando));
        EXPECT_EQ(modulo.VerificaSeDependenciaOk(1), c.f1);
        EXPECT_EQ(modulo.VerificaSeDependenciaOk(2), c.f2);
        EXPECT_EQ(modulo.VerificaSeDependenciaOk(3), c.f3);
        // The flags that only the fixer tools would set are never touched.
        EXPECT_EQ(Estados().mid(3), (QStringList{QStringLiteral("1"), QStringLiteral("1")}));
        db_->DefaultTransaction().Commit();
    }
}

// The trigger writes the flag in the transaction that changes the source table. The flag therefore
// cannot be stale without the change, nor the change be committed without the flag.
TEST_F(Dependencias, AFlagGoesStaleInTheTransactionOfTheChangeAndIsUndoneWithIt) {
    modulo.RegistraDependenciaOk(1);
    // Flag 1 must be committed as 1 first. Otherwise the second connection would read the 0 from
    // SetUp, and the rollback would return to that 0.
    db_->DefaultTransaction().Commit();
    db_->ExecuteImmediate(QStringLiteral("INSERT INTO AUD_120_DISTA VALUES (500, 'BA', 'SALVADOR', 'AL', 'MACEIO', 2, 10)"));
    EXPECT_EQ(modulo.VerificaSeDependenciaOk(1), 0);
    // Another connection sees neither the row nor the stale flag yet.
    {
        // A separate connection to the same database, built from the same parameters. It reads the
        // last committed state, still 1, while the module already reads 0 in the changing
        // transaction.
        fb::Database outro;
        fb::ConnectParams p = db_->params();
        outro.setParams(p);
        outro.Open();
        fb::Query q(outro);
        q.setSql(QStringLiteral("SELECT ESTADO FROM AA_014_DEPEND WHERE CODIGO = 1"));
        q.Open();
        EXPECT_EQ(q.Fields(0).AsInteger(), 1);
        q.Close();
        outro.DefaultTransaction().Commit();
        outro.Close();
    }
    // Takes back row 500 and the stale mark together, so the flag goes from 0 to 1 without being
    // registered again. It also keeps the row away from later tests.
    db_->DefaultTransaction().Rollback();
    EXPECT_EQ(modulo.VerificaSeDependenciaOk(1), 1);
}

// Flags 1 and 3 are raised and the others left stale on purpose. With this mixed pattern, neither
// a reset of all flags nor a raising of all flags by the installation could pass unnoticed.
TEST_F(Dependencias, ReinstallingTheTriggersLeavesTheFlagsAsTheyAre) {
    modulo.RegistraDependenciaOk(1);
    modulo.RegistraDependenciaOk(3);
    db_->DefaultTransaction().Commit();
    const QStringList antes = Estados();
    for (const ObjetoVersionadoAud& o : TriggersVersionadosAud()) {
        // The text is built anew before it is run, as in the suite's set-up. CREATE OR ALTER lets
        // it run over a trigger that already exists.
        o.monta();
        Executa(o.trigger->TextoComando());
        EXPECT_TRUE(fb::catalog::TriggerExists(*db_, o.trigger->NomeTrigger)) << o.trigger->NomeTrigger;
    }
    EXPECT_EQ(Estados(), antes);
    EXPECT_EQ(antes, (QStringList{"1", "0", "1", "0", "0"}));
}

TEST_F(Dependencias, RegisteringAFlagAcceptsCodesOneToFiveAndRefusesOthersUnchanged) {
    // The two values just outside the valid range, 0 and 6, and a negative one.
    for (int codigo : {0, -1, 6}) {
        SCOPED_TRACE(codigo);
        relatos.relatos.clear();
        try {
            modulo.RegistraDependenciaOk(codigo);
            ADD_FAILURE() << "accepted";
        } catch (const consulta::ErroConsulta& e) {
            // The routine name appears twice: once in the heading line and once in the text about
            // the parameter. The exception and the single message shown must carry exactly the
            // same text.
            const QString esperado = QStringLiteral("ERRO Tdmarquivos::RegistraDependenciaOk\n"
                                                    "PARAMETRO INCORRETO EM Tdmarquivos::RegistraDependenciaOk: ") +
                                     QString::number(codigo);
            EXPECT_EQ(e.message(), esperado);
            ASSERT_EQ(relatos.relatos.size(), 1u);
            EXPECT_EQ(relatos.relatos[0].mensagem, esperado);
        }
        EXPECT_EQ(Estados(), (QStringList{"0", "0", "0", "0", "0"}));
    }
    // Codes 4 and 5 can be registered here although VerificaSeDependenciaOk refuses to read them,
    // so their state is checked through Estados.
    modulo.RegistraDependenciaOk(4);
    modulo.RegistraDependenciaOk(5);
    EXPECT_EQ(Estados(), (QStringList{"0", "0", "0", "1", "1"}));

    // A code whose row is missing changes nothing and is no error.
    Executa(QStringLiteral("DELETE FROM AA_014_DEPEND WHERE CODIGO = 2"));
    EXPECT_NO_THROW(modulo.RegistraDependenciaOk(2));
    EXPECT_EQ(Estados(), (QStringList{"0", "-", "0", "1", "1"}));
    // Also counts the refused calls and the one on the missing row: none of them may keep a pair
    // of the pool.
    EXPECT_EQ(modulo.pool().Ocupados(), 0);
}

// Reading accepts a narrower range than registering: 1 to 3 against 1 to 5. A row that is missing
// or has a NULL state counts as stale, so the answer errs towards doing the work again.
TEST_F(Dependencias, ReadingAFlagAnswersZeroForMissingOrEmptyRowsAndRefusesCodesOutsideOneToThree) {
    modulo.RegistraDependenciaOk(1);
    modulo.RegistraDependenciaOk(2);
    EXPECT_EQ(modulo.VerificaSeDependenciaOk(1), 1);
    EXPECT_EQ(modulo.VerificaSeDependenciaOk(3), 0);

    // Flags 1 and 2 were both read or set as 1 before. The zeros below therefore come from the
    // NULL and from the missing row, not from the initial state.
    Executa(QStringLiteral("UPDATE AA_014_DEPEND SET ESTADO = NULL WHERE CODIGO = 1"));
    Executa(QStringLiteral("DELETE FROM AA_014_DEPEND WHERE CODIGO = 2"));
    EXPECT_EQ(modulo.VerificaSeDependenciaOk(1), 0);
    EXPECT_EQ(modulo.VerificaSeDependenciaOk(2), 0);
    EXPECT_EQ(modulo.pool().Ocupados(), 0);

    for (int codigo : {0, 4, 5}) {
        SCOPED_TRACE(codigo);
        try {
            modulo.VerificaSeDependenciaOk(codigo);
            ADD_FAILURE() << "accepted";
        } catch (const consulta::ErroConsulta& e) {
            EXPECT_EQ(e.message(), QStringLiteral("erro rotina Tdmarquivos::VerificaSeDependenciaOk:"
                                                  "PARAMETRO INCORRETO EM Tdmarquivos::VerificaSeDependenciaOk: ") +
                                       QString::number(codigo));
        }
        EXPECT_EQ(modulo.pool().Ocupados(), 0);
    }
    // Unlike RegistraDependenciaOk, this routine raises its refusal without showing a message.
    EXPECT_TRUE(relatos.relatos.empty());
}

TEST_F(Dependencias, TheRegisterListsFiveRowsInCodeOrderAndOneRowByItsCode) {
    // The data source belongs to the module's pool. The caller only borrows it and gives it back
    // with FechaQueryGenerico, after which its data set must not be used.
    ui::DataSource* ds = modulo.Aud_Dependencia();
    fb::Query* q = ds->DataSet();
    QStringList codigos;
    for (q->First(); !q->Eof(); q->Next()) codigos << q->FieldByName("CODIGO").AsString();
    EXPECT_EQ(codigos, (QStringList{"1", "2", "3", "4", "5"}));
    modulo.FechaQueryGenerico(ds);

    ds = modulo.Aud_QualDependencia(QStringLiteral("4"));
    ds->DataSet()->First();
    EXPECT_EQ(ds->DataSet()->FieldByName("TITULO").AsString(), QStringLiteral("DATAENT_CONFIRM"));
    EXPECT_EQ(ds->DataSet()->FieldByName("DESCRICAO").AsString(),
              QStringLiteral("Necessário ter o campo AUD_ENT000_NOTAS.DATAENT_CONFIRM devidamente preenchido"));
    modulo.FechaQueryGenerico(ds);

    // A code that is not a whole number never reaches the SQL text.
    for (const QString& codigo : {QStringLiteral("1 OR 1=1"), QStringLiteral("x"), QString()}) {
        SCOPED_TRACE(codigo);
        relatos.relatos.clear();
        try {
            modulo.Aud_QualDependencia(codigo);
            ADD_FAILURE() << "accepted";
        } catch (const consulta::ErroConsulta& e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("ERRO Tdmarquivos::Aud_QualDependencia\n"))) << e.message();
            ASSERT_EQ(relatos.relatos.size(), 1u);
        }
        EXPECT_EQ(modulo.pool().Ocupados(), 0);
    }
}

// Each pair is a data source with its query, and the pool has a fixed number of them. The test
// takes them all, checks the error of three operations, and then checks which pair is handed out
// again.
TEST_F(Dependencias, QueryOperationsShareThePoolAndReportAnExhaustedPoolUnprefixed) {
    std::vector<ui::DataSource*> tomados;
    for (int i = 0; i < consulta::QueryPool::NumeroPares; ++i) tomados.push_back(modulo.Aud_Dependencia());
    EXPECT_EQ(modulo.pool().Ocupados(), 45);
    // The unary plus turns each lambda into a plain function pointer, which gives the three a
    // common type for the list.
    for (auto operacao : {+[](Tdmarquivos& m) { m.Aud_Dependencia(); },
                          +[](Tdmarquivos& m) { m.Aud_QualDependencia(QStringLiteral("1")); },
                          +[](Tdmarquivos& m) { m.VerificaSeDependenciaOk(1); }}) {
        try {
            operacao(modulo);
            ADD_FAILURE() << "a pair was found";
        } catch (const consulta::ErroConsulta& e) {
            // The text carries no routine name in front, so a caller sees the same error whichever
            // operation found the pool full. The check after the loop shows that no message window
            // is involved either.
            EXPECT_EQ(e.message(), QStringLiteral("NENHUM COMPONENTE DE CONSULTA GENERICO DESOCUPADO(2)"));
        }
    }
    EXPECT_TRUE(relatos.relatos.empty());
    // The pair given back is exactly the one the next operation gets.
    modulo.FechaQueryGenerico(tomados[2]);
    EXPECT_EQ(modulo.Aud_QualDependencia(QStringLiteral("2")), modulo.pool().ds(3));
    // The pair taken again by Aud_QualDependencia is tomados[2] itself, so this loop returns that
    // one as well and the count ends at 0.
    for (ui::DataSource* ds : tomados) modulo.FechaQueryGenerico(ds);
    EXPECT_EQ(modulo.pool().Ocupados(), 0);
}

TEST_F(Dependencias, CommandsKeysAndTablesOfTheAuditDatabase) {
    // A list runs as one statement made of its lines.
    modulo.lista1 = QStringList{"UPDATE AA_014_DEPEND", "SET ESTADO = 7", "WHERE CODIGO IN (1, 5)"};
    modulo.EnviaComandoDb(modulo.lista1);
    EXPECT_EQ(Estados(), (QStringList{"7", "0", "0", "0", "7"}));

    // The column does not exist, so the database rejects the statement. The list form wraps that
    // error under its routine name and shows the command lines with it, while the plain text form
    // below lets fb::Error through as it is.
    modulo.lista1 = QStringList{"UPDATE AA_014_DEPEND", "SET NAO_EXISTE = 1", "WHERE CODIGO = 1"};
    try {
        modulo.EnviaComandoDb(modulo.lista1);
        ADD_FAILURE() << "accepted";
    } catch (const consulta::ErroConsulta& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("ERRO ROTINA Tdmarquivos::EnviaComandoDb: \n"))) << e.message();
        ASSERT_EQ(relatos.relatos.size(), 1u);
        EXPECT_EQ(relatos.relatos[0].linhas, modulo.lista1);
    }
    EXPECT_THROW(modulo.EnviaComandoDb(QStringLiteral("UPDATE NAO_EXISTE SET X = 1")), fb::Error);

    // Two calls for the same table must give rising numbers. Only the order is required, not a
    // step of 1.
    const int k1 = modulo.PegaGenProcedure(QStringLiteral("AUD_120_DISTA"));
    const int k2 = modulo.PegaGenProcedure(QStringLiteral("AUD_120_DISTA"));
    EXPECT_GT(k2, k1);

    ui::DataSource* ds = modulo.AbreTabela(QStringLiteral("AA_014_DEPEND"), QString());
    // as_const selects the const overload of SQL(), so the list is read without asking for write
    // access to it. An empty order leaves a single line, and a given order adds an "order by"
    // line.
    EXPECT_EQ(std::as_const(*ds->DataSet()).SQL(), QStringList{"SELECT * FROM AA_014_DEPEND"});
    modulo.FechaQueryGenerico(ds);
    ds = modulo.AbreTabela(QStringLiteral("AA_014_DEPEND"), QStringLiteral("CODIGO DESC"));
    EXPECT_EQ(std::as_const(*ds->DataSet()).SQL(), (QStringList{"SELECT * FROM AA_014_DEPEND", "order by CODIGO DESC"}));
    ds->DataSet()->First();
    EXPECT_EQ(ds->DataSet()->FieldByName("CODIGO").AsInteger(), 5);
    modulo.FechaQueryGenerico(ds);
    // The text is more than a table name and is refused. The check after it shows that the refusal
    // holds no pair.
    EXPECT_THROW(modulo.AbreTabela(QStringLiteral("AA_014_DEPEND; DELETE FROM X"), QString()), consulta::ErroConsulta);
    EXPECT_EQ(modulo.pool().Ocupados(), 0);

    // Settings go to the file at once; a missing key reads as the default.
    ini::IniFile ini(programa_->file(QStringLiteral("Brevanton2.cfg")));
    modulo.AtribuiIni(&ini);
    modulo.GravaIni(QStringLiteral("AUDITORIA"), QStringLiteral("ULTIMA"), QStringLiteral("2024"));
    // A second IniFile on the same path reads what is really on disk, not what the first one holds
    // in memory. Asking in lower case for what was written in upper case shows that section and
    // key ignore case.
    EXPECT_EQ(ini::IniFile(programa_->file(QStringLiteral("Brevanton2.cfg")))
                  .ReadString(QStringLiteral("auditoria"), QStringLiteral("ultima"), QString()),
              QStringLiteral("2024"));
    EXPECT_EQ(modulo.LeIni(QStringLiteral("AUDITORIA"), QStringLiteral("NAO_HA"), QStringLiteral("padrao")),
              QStringLiteral("padrao"));

    EXPECT_EQ(modulo.NomeServidor(), QStringLiteral("LOCALHOST"));
    EXPECT_EQ(modulo.NomeBancoDeDados(), db_->params().databaseName);
}

// ---------------------------------------------------------------- alert window

TEST_F(Dependencias, TheAlertShowsTheRowAndExportsItAsHtmlWithItsTextsEscaped) {
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo(dialogos);
    QStringList abertos;
    // Replaces the program that would open the page with a recorder, so nothing is started during
    // the test. The earlier opener is kept and put back at the end.
    auto abridor = Rotinasgerais::DefineAbridorArquivo([&abertos](const QString& c) { abertos << c; });

    modulo.RegistraDependenciaOk(3);
    TFrAlertaDepend janela(nullptr, &modulo);
    // Reads the register row into the labels and memos and returns its pair at once, which the
    // check on Ocupados confirms. The window does not hold a query while it is open.
    janela.Preenche(3);
    EXPECT_EQ(janela.Label1->text(), QStringLiteral("CÓDIGO DA DEPENDÊNCIA: 3"));
    EXPECT_EQ(janela.Label2->text(), QStringLiteral("ESTADO DA DEPENDÊNCIA: 1"));
    EXPECT_EQ(janela.Memo1->toPlainText(), QStringLiteral("AUD_ENT001_ITENS.COD_PROD_TRIB depende de AUD_11_CADPRODTRIB.CODIGO"));
    EXPECT_EQ(janela.Memo2->document()->blockCount(), 2);
    EXPECT_EQ(janela.Memo3->document()->blockCount(), 3);
    EXPECT_EQ(janela.Memo3->document()->findBlockByNumber(2).text(), QStringLiteral("3) clique no botão <CORRIGE>"));
    EXPECT_EQ(modulo.pool().Ocupados(), 0);

    // The user's edit reaches the page as the memo holds it.
    janela.Memo1->setPlainText(QStringLiteral("título <editado> & mais"));
    const QString arquivo = programa_->file(QStringLiteral("pendencia.html"));
    // The answers are queued in the order the dialogs appear: first the file name, then yes to
    // opening the file. Exactly these two dialogs must have been shown.
    dialogos.answerSaveFile(arquivo).answerYes();
    janela.Button1Click();
    ASSERT_EQ(dialogos.shown().size(), 2);
    EXPECT_EQ(dialogos.shown()[0].defaultName, QStringLiteral("SincrinismoBrevanton2.html"));
    EXPECT_EQ(dialogos.shown()[0].folder, Rotinasgerais::PastaExportaHtml());
    EXPECT_EQ(dialogos.questions(), QStringList{QStringLiteral("arquivo salvo em ") + arquivo + QStringLiteral(". quer vê-lo?")});
    EXPECT_EQ(abertos, QStringList{arquivo});

    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The page is stored in code page 1252, so its bytes are decoded as such before comparing the
    // accented letters.
    const QString pagina = text::Cp1252::decode(f.readAll());
    // The whole page is compared, line ends included. Markup characters in the memo texts are
    // escaped: "título <editado> & mais" becomes "título &lt;editado&gt; &amp; mais". Each memo
    // line, the last one too, is followed by CRLF before the cell closes.
    const QString esperado = QStringLiteral(
        "<HTML><HEAD><TITLE>pendencias em BREVANTON2</TITLE></HEAD>\r\n<BODY>\r\n"
        "<h1>SINCRONIZAÇÃO NECESSÁRIA NO BREVANTON2</h1>\r\n<table border bordercolor=\"red\">\r\n"
        "<tr>\r\n<td>codigo da pendencia</td><td>3</td>\r\n</tr>\r\n"
        "<tr>\r\n<td>estado da pendencia</td><td>1</td>\r\n</tr>\r\n"
        "<tr>\r\n<td>titulo</td><td>título &lt;editado&gt; &amp; mais\r\n</td>\r\n</tr>\r\n"
        "<tr>\r\n<td>descricao</td><td>Vinculação necessária para calcular a tributação interna do ítem na \r\n"
        "ITENS_DE_ENTRADA-&gt;NOTAS_ENTRADAS.DATAENTRADA_ESTIM, com base em AUD_11_CADPRODTRIB.REDBC,ALIQ,COD_MVA\r\n"
        "</td>\r\n</tr>\r\n"
        "<tr>\r\n<td>solucao</td><td>1) entrar no menu [FERRAMENTAS]/[CORRIGE INCONSISTÊNCIAS]; \r\n"
        "2) clique no botão &lt;ÌTENS DE ENTRADAS SEM CÓDIGO DE TRIBUTAÇÃO DO PRODUTO&gt;; \r\n"
        "3) clique no botão &lt;CORRIGE&gt;\r\n</td>\r\n</tr>\r\n"
        "</table>\r\n</body>\r\n</html>\r\n");
    EXPECT_EQ(pagina, esperado);

    // Cancelling the save writes nothing.
    QFile::remove(arquivo);
    dialogos.clear();
    // An empty name stands for a cancelled save dialog.
    dialogos.answerSaveFile(QString());
    janela.Button1Click();
    EXPECT_FALSE(QFile::exists(arquivo));
    EXPECT_TRUE(dialogos.questions().isEmpty());

    // Where no program opens the page nothing is asked: the user learns
    // where it lies.
    dialogos.clear();
    abertos.clear();
    dialogos.answerSaveFile(arquivo);
    // Simulates a computer without a program for the page. The file is still written, but the
    // question gives way to a message with its path, so no yes is queued here.
    const auto programa = Rotinasgerais::DefineProgramaParaAbrir([] { return false; });
    janela.Button1Click();
    Rotinasgerais::DefineProgramaParaAbrir(programa);
    EXPECT_TRUE(QFile::exists(arquivo));
    EXPECT_TRUE(dialogos.questions().isEmpty());
    EXPECT_EQ(dialogos.messages(), QStringList{QStringLiteral("arquivo salvo em ") + arquivo + QStringLiteral(".\n") +
                                               Rotinasgerais::TextoSemProgramaParaAbrir(arquivo)});
    EXPECT_TRUE(abertos.isEmpty());
    Rotinasgerais::DefineAbridorArquivo(abridor);
}

// The page on a full disk (the file a link to /dev/full) or into a folder
// that refuses it: the failure raised naming the file, nothing said saved or
// offered to open, the earlier file whole and nothing left beside it.
TEST_F(Dependencias, AnExportThatCannotBeWrittenIsSaidAndTheEarlierFileStays) {
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo(dialogos);
    QStringList abertos;
    auto abridor = Rotinasgerais::DefineAbridorArquivo([&abertos](const QString& c) { abertos << c; });
    modulo.RegistraDependenciaOk(3);
    TFrAlertaDepend janela(nullptr, &modulo);
    janela.Preenche(3);
    // Two ways for the same export to fail: the first round writes to a full disk, the second to a
    // folder that refuses changes. Each has its own folder, so the listing at the end shows that
    // round's files alone.
    for (const bool cheio : {true, false}) {
        SCOPED_TRACE(cheio ? "disco cheio" : "pasta que recusa");
        const QString saida = programa_->file(cheio ? QStringLiteral("cheio") : QStringLiteral("recusa"));
        ASSERT_TRUE(QDir().mkpath(saida));
        const QString arquivo = saida + QStringLiteral("/pendencia.html");
        const QByteArray antes = "<html>anterior</html>\r\n";
        // The link to the full device cannot hold earlier content, so that round later checks that
        // the link is still in place. The other round puts a real earlier file there and compares
        // its bytes.
        if (cheio)
            ASSERT_TRUE(gravacaoquefalha::LigaAoDiscoCheio(arquivo));
        else
            ASSERT_TRUE(gravacaoquefalha::Poe(arquivo, antes));
        dialogos.clear();
        dialogos.answerSaveFile(arquivo).answerYes();
        QString erro;
        {
            // Lives only in this block, so the folder accepts changes again before the checks and
            // the next round. It is created after the earlier file is in place, because by then
            // the folder would refuse it.
            std::unique_ptr<gravacaoquefalha::PastaQueRecusa> recusa;
            if (!cheio) recusa = std::make_unique<gravacaoquefalha::PastaQueRecusa>(saida);
            try {
                // Yes was queued for the question about opening the page, but the failure must
                // come before that question, so the answer stays unused.
                janela.Button1Click();
            } catch (const std::exception& e) {
                erro = QString::fromUtf8(e.what());
            }
        }
        EXPECT_TRUE(erro.contains(QStringLiteral("Não foi possível gravar o arquivo ") + arquivo + QStringLiteral(": ")))
            << erro.toStdString();
        EXPECT_TRUE(dialogos.questions().isEmpty()) << dialogos.questions().join(" | ").toStdString();
        EXPECT_TRUE(dialogos.messages().isEmpty()) << dialogos.messages().join(" | ").toStdString();
        EXPECT_TRUE(abertos.isEmpty());
        if (cheio)
            EXPECT_TRUE(gravacaoquefalha::AindaLigadoAoDiscoCheio(arquivo));
        else
            EXPECT_EQ(gravacaoquefalha::Conteudo(arquivo), antes);
        // The single name proves that no partly written or temporary file stays next to the
        // target.
        EXPECT_EQ(gravacaoquefalha::NomesNaPasta(saida), QStringList{QStringLiteral("pendencia.html")});
    }
    Rotinasgerais::DefineAbridorArquivo(abridor);
}

TEST_F(Dependencias, TheAlertOfAMissingRowShowsEmptyTextsAndEscClosesWithoutChanges) {
    TFrAlertaDepend janela(nullptr, &modulo);
    // Row 1 is loaded first so that the labels and memos hold text. Loading code 9, which has no
    // row, must then clear them instead of leaving the old row on show.
    janela.Preenche(1);
    janela.Preenche(9);
    EXPECT_EQ(janela.Label1->text(), QStringLiteral("CÓDIGO DA DEPENDÊNCIA: "));
    EXPECT_EQ(janela.Label2->text(), QStringLiteral("ESTADO DA DEPENDÊNCIA: "));
    EXPECT_TRUE(janela.Memo1->toPlainText().isEmpty());
    EXPECT_TRUE(janela.Memo3->toPlainText().isEmpty());

    janela.Preenche(2);
    janela.show();
    // 27 is the character code of the Esc key.
    janela.FormKeyPress(QChar(27));
    EXPECT_FALSE(janela.isVisible());
    EXPECT_EQ(Estados(), (QStringList{"0", "0", "0", "0", "0"}));

    // With no free pair the window is not filled: the pool's error passes on.
    std::vector<ui::DataSource*> tomados;
    // Takes all the pairs so that Preenche cannot get one. The label still shows code 2 from the
    // earlier load, so the pair is obtained before the window is changed.
    for (int i = 0; i < consulta::QueryPool::NumeroPares; ++i) tomados.push_back(modulo.Aud_Dependencia());
    EXPECT_THROW(janela.Preenche(1), consulta::ErroConsulta);
    EXPECT_EQ(janela.Label1->text(), QStringLiteral("CÓDIGO DA DEPENDÊNCIA: 2"));
    for (ui::DataSource* ds : tomados) modulo.FechaQueryGenerico(ds);
}

TEST_F(Dependencias, WhereTheSolutionsEntryIsMissingTheAlertNamesTheMissingRowsInstead) {
    // The home state is QZ. BA has a route to it, AM none; a place of QZ
    // has its distance row and its note its code.
    const TInfServico anterior = servico;
    servico.Estab.UF = QStringLiteral("QZ");
    // The existing routes are deleted first so that BA has exactly one route to QZ and AM none,
    // whatever the database brought with it. Emitters come before the notes that name them.
    const char* const linhas[] = {
        "DELETE FROM AA_011DISTA_UF WHERE SIGLA_ORIGEM IN ('BA', 'AM') AND SIGLA_DESTINO = 'QZ'",
        "INSERT INTO AA_011DISTA_UF (SIGLA_ORIGEM, SIGLA_DESTINO, COD_ITINERARIO, QTE_HORAS) VALUES ('BA', 'QZ', 1, 40)",
        "INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME, END_MUNICIPIO, END_UF) "
        "VALUES (910, 240000910, 'EMITENTE BAIANO', 'SALVADOR', 'BA')",
        "INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME, END_MUNICIPIO, END_UF) "
        "VALUES (911, 240000911, 'EMITENTE AMAZONENSE', 'Manaus', 'AM')",
        "INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME, END_MUNICIPIO, END_UF) "
        "VALUES (912, 240000912, 'EMITENTE LOCAL', 'CAPITAL QZ', 'QZ')",
        "INSERT INTO AUD_120_DISTA (CODIGO, ORIG_UF, ORIG_MUNIC, DEST_UF, DEST_MUNIC, COD_ITINERARIO, TEMPO_PERCURSO) "
        "VALUES (920, 'QZ', 'CAPITAL QZ', 'QZ', 'CAPITAL QZ', 1, 24)",
        "INSERT INTO AUD_ENT000_NOTAS (CODIGO, REMETENTE) VALUES (930, 910)",
        "INSERT INTO AUD_ENT000_NOTAS (CODIGO, REMETENTE) VALUES (931, 911)",
        "INSERT INTO AUD_ENT000_NOTAS (CODIGO, REMETENTE) VALUES (932, 911)",
        "INSERT INTO AUD_ENT000_NOTAS (CODIGO, REMETENTE, CODDISTA) VALUES (933, 912, 920)",
    };
    for (const char* l : linhas) Executa(QLatin1String(l));

    TFrAlertaDepend janela(nullptr, &modulo);
    QStringList perguntados;
    // The window asks this callback, by handler name, whether the menu entry that makes the
    // correction can be used. The names are recorded to prove that each code asks about its own
    // entry, once.
    janela.EntradaDisponivel = [&perguntados](const QString& handler) {
        perguntados << handler;
        return false;
    };
    struct Caso {
        int codigo;
        const char* entrada;  // the handler asked about
        const char* naoCita;  // what the solution no longer names
    } casos[] = {{1, "CadastrodeDistancias1Click", "CADASTRO DE DISTÂNCIAS"},
                 {2, "CorrigeInconsistencias1Click", "CORRIGE INCONSISTÊNCIAS"}};
    // Notes 931 and 932 come from the AM emitter and have no distance code, hence 2 of 2. With
    // neither a distance row nor a route, AM gets three findings. Note 930 gives BA 1 of 1, and as
    // its route exists it gets two. Note 933 has code 920, so QZ is not listed. The places come
    // sorted by state, and Manaus is shown in capitals.
    const QStringList faltas = {
        "- AM / MANAUS: 2 de 2 nota(s) sem código de distância (AUD_ENT000_NOTAS.CODDISTA); sem linha na tabela "
        "AUD_120_DISTA; sem rota de AM para QZ na tabela AA_011DISTA_UF",
        "- BA / SALVADOR: 1 de 1 nota(s) sem código de distância (AUD_ENT000_NOTAS.CODDISTA); sem linha na tabela "
        "AUD_120_DISTA"};
    // Both codes must give the same list of gaps, as each depends on the same notes, emitters and
    // distances.
    for (const Caso& c : casos) {
        perguntados.clear();
        janela.Preenche(c.codigo);
        const QString solucao = janela.Memo3->toPlainText();
        EXPECT_EQ(perguntados, QStringList{QString::fromLatin1(c.entrada)}) << c.codigo;
        EXPECT_FALSE(solucao.contains(QString::fromUtf8(c.naoCita))) << solucao.toStdString();
        EXPECT_FALSE(solucao.contains(QStringLiteral("menu ["))) << solucao.toStdString();
        const QStringList l = solucao.split(QLatin1Char('\n'));
        // The checks below reach index 4: the notice at 0, the heading at 2 and the two findings
        // at 3 and 4. A shorter text has to stop the test here.
        ASSERT_GE(l.size(), 5) << solucao.toStdString();
        EXPECT_EQ(l[0], QStringLiteral("A entrada do menu que faz esta correção ainda não está disponível nesta versão "
                                       "do programa."));
        EXPECT_EQ(l[2], QStringLiteral("O que falta:"));
        EXPECT_EQ(l.mid(3, 2), faltas) << c.codigo;
        // The rest of the row stays as stored.
        EXPECT_EQ(janela.Label1->text(), QStringLiteral("CÓDIGO DA DEPENDÊNCIA: %1").arg(c.codigo));
    }
    EXPECT_EQ(modulo.pool().Ocupados(), 0);

    // With the entry available the stored solution stands.
    janela.EntradaDisponivel = [](const QString&) { return true; };
    janela.Preenche(2);
    EXPECT_EQ(janela.Memo3->document()->findBlockByNumber(0).text(),
              QStringLiteral("1) entrar no menu [FERRAMENTAS]/[CORRIGE INCONSISTÊNCIAS];"));

    // Nothing missing: said so, and still no disabled entry named.
    Executa(QStringLiteral("DELETE FROM AUD_ENT000_NOTAS WHERE CODIGO IN (930, 931, 932)"));
    janela.EntradaDisponivel = [](const QString&) { return false; };
    janela.Preenche(2);
    EXPECT_EQ(janela.Memo3->document()->findBlockByNumber(2).text(), QStringLiteral("Nenhuma linha em falta foi encontrada agora."));

    // These rows were committed, so they are removed by hand. The note goes first, since it refers
    // to the distance row and the emitter.
    for (const char* l : {"DELETE FROM AUD_ENT000_NOTAS WHERE CODIGO = 933", "DELETE FROM AUD_120_DISTA WHERE CODIGO = 920",
                          "DELETE FROM AUD_04_EMIT_DESTIN WHERE CODIGO IN (910, 911, 912)"})
        Executa(QLatin1String(l));
    servico = anterior;
}

// ---------------------------------------------------------------- trigger texts

TEST(TriggersDependencia, TextsAreRebuiltFromScratchAndSavedBesideTheProgram) {
    // Gives the routines a program folder of their own, whose tmp folder receives the saved texts.
    testsupport::ProgramFolder programa;
    const std::vector<ObjetoVersionadoAud> triggers = TriggersVersionadosAud();
    ASSERT_EQ(triggers.size(), 3u);
    // Compared by position, so this table must follow the order in which TriggersVersionadosAud
    // returns the triggers. A trigger whose version is raised needs its new number here.
    const struct {
        const char* nome;
        const char* tabela;
        const char* versao;
        const char* verificacao;
    } esperados[] = {
        {"TR_AUD_120_DISTA", "AUD_120_DISTA", "3", "VerifTiggerDist"},
        {"TR_AUD_04_EMIT_DESTIN", "AUD_04_EMIT_DESTIN", "3", "VerifTiggerEmitNota"},
        {"TR_AUD_11_CADPRODTRIB", "AUD_11_CADPRODTRIB", "4", "VerifTiggerCadTribProd"},
    };
    for (size_t i = 0; i < triggers.size(); ++i) {
        const ObjetoVersionadoAud& o = triggers[i];
        SCOPED_TRACE(esperados[i].nome);
        ASSERT_NE(o.trigger, nullptr);
        EXPECT_EQ(o.tipo, TipoObjetoAud::Trigger);
        EXPECT_EQ(o.trigger->NomeTrigger, QLatin1String(esperados[i].nome));
        EXPECT_EQ(o.trigger->Tabela, QLatin1String(esperados[i].tabela));
        EXPECT_EQ(o.trigger->Versao, QLatin1String(esperados[i].versao));
        EXPECT_EQ(o.trigger->NomeParam, QStringLiteral("VERSAO_") + QLatin1String(esperados[i].nome));
        EXPECT_EQ(o.verificacao, QLatin1String(esperados[i].verificacao));

        o.monta();
        const QStringList primeira = o.trigger->Comando;
        // The second build must equal the first. If monta added to the old lines instead of
        // starting from an empty list, the command would double.
        o.monta();
        EXPECT_EQ(o.trigger->Comando, primeira);
        EXPECT_EQ(primeira.first(), QStringLiteral("CREATE OR ALTER TRIGGER %1 FOR %2").arg(esperados[i].nome, esperados[i].tabela));
        EXPECT_EQ(primeira.last(), QStringLiteral("END"));

        QFile f(programa.file(QStringLiteral("tmp/Trigger_%1.txt").arg(esperados[i].nome)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName();
        // The saved file holds the same lines as the command, each ended by CRLF, including the
        // last.
        EXPECT_EQ(QString::fromLatin1(f.readAll()), primeira.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    }
}

// Each text on a full disk and in a temporary folder that refuses: the
// failure names the file and its reason, the earlier text whole.
TEST(TriggersDependencia, ATextThatCannotBeSavedIsSaidAndTheEarlierTextStays) {
    testsupport::ProgramFolder programa;
    // These tests do not use the fixture, so the recorder is installed here to keep the reported
    // failure out of a real message window.
    GravaRelatos relatos;
    for (const ObjetoVersionadoAud& o : TriggersVersionadosAud()) {
        ASSERT_NE(o.trigger, nullptr);
        SCOPED_TRACE(o.trigger->NomeTrigger.toStdString());
        // Must be the path monta itself writes to, because the failure is arranged around this
        // file.
        const QString arquivo = QDir(Rotinasgerais::PastaTmp()).filePath("Trigger_" + o.trigger->NomeTrigger + ".txt");
        gravacaoquefalha::FalhaDitaEArquivoInteiro(arquivo,
                                                   [&] { return gravacaoquefalha::Levantado([&] { o.monta(); }); });
    }
}

TEST(TriggersDependencia, AFailureToSaveIsReportedUnderTheRoutineNameWithTheLinesBuilt) {
    testsupport::ProgramFolder programa;
    // A file where the temporary folder should be.
    QFile bloqueio(programa.file(QStringLiteral("tmp")));
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    GravaRelatos relatos;
    const struct {
        void (*monta)();
        const char* rotina;
    } casos[] = {{&TextoTriggerDista, "TextoTriggerDista"},
                 {&TextoTriggerNotaEnt, "TextoTriggerNotaEnt"},
                 {&TextoTriggerProdTrib, "TextoTriggerProdTrib"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.rotina);
        // Cleared for each routine, so the count of one below belongs to the current routine
        // alone.
        relatos.relatos.clear();
        try {
            c.monta();
            ADD_FAILURE() << "no failure";
        } catch (const Rotinasgerais::Erro& e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("ERRO ROTINA ") + QLatin1String(c.rotina) + QLatin1Char('\n')))
                << e.message();
            ASSERT_EQ(relatos.relatos.size(), 1u);
            EXPECT_EQ(relatos.relatos[0].mensagem, e.message());
            // The lines reach the report although saving failed, so the command can still be read
            // there. The compared start is 24 characters long, its final space included, and
            // value(0) gives an empty text for an empty list instead of failing on the index.
            EXPECT_EQ(relatos.relatos[0].linhas.value(0).left(24), QStringLiteral("CREATE OR ALTER TRIGGER "));
        }
    }
}

}  // namespace
