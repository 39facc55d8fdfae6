// Listed desktop tables into Firebird: a table at a time, a refused table
// leaving nothing behind and named in the summary, the records copied
// through one prepared insert, the new database refused over an existing
// file that is no half-made migration of the listed tables, and the run
// cancelled between tables.

#include "PdxApoio.h"
#include "PrancheloFixture.h"
#include "FalhaInjetada.h"

#include "desktop/Table.h"
#include "fb/Catalog.h"
#include "fb/Query.h"
#include "ini/IniFile.h"
#include "tools/structure/pdxdbase/MigracaoInterbase.h"
#include "tools/structure/pdxdbase/TextosInterbase.h"
#include "tools/structure/shell/IniArquivos.h"
#include "ui/FileDialog.h"

#include <gtest/gtest.h>

#include <csignal>

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QMap>
#include <QProcess>
#include <QFileInfo>

using namespace pranchelo;
using desktop::DefCampo;
using desktop::DefIndice;
using pdxtest::Linha;

namespace {

using pdxtest::Valores;

// Rows come back as one string per row, with the columns joined by "|" and a null shown as
// "<null>". This name is used where the statement selects a single column, so each string is a
// bare name.
QStringList Nomes(fb::Database& db, const QString& sql) { return Valores(db, sql); }

// Three tables: CLIENTES, one whose name has 40 characters, and ITENS
// (Cod + key, Descr A 20, Hora T, Foto B, a secondary index).
struct TresTabelas {
    // Members are built in declaration order and destroyed in reverse. pasta has to stand before
    // the three paths, because their initialisers already use the folder.
    pranchelotest::Ambiente amb;
    testsupport::TempFolder pasta;
    QString clientes = pdxtest::Clientes(pasta.path());
    // Forty characters are more than the engine accepts for a table name, so creating this table
    // is what fails. The desktop side has no trouble with the long file name.
    QString longa = pasta.file(QString(40, 'L') + ".db");
    QString itens = pasta.file("itens.db");
    TresTabelas() {
        // One integer column, no index and one record: nothing but the name gives the engine a
        // reason to refuse this table.
        pdxtest::CriaTabela(longa, {DefCampo{"Cod", desktop::kInteger}}, {}, {Linha{fb::Value(int64_t(9))}});
        // The file name is in lower case on purpose of the checks: the table becomes ITENS while
        // its generator and trigger keep "itens". The blob passes its length of 3 because its
        // middle byte is zero and would otherwise end the literal after one byte. The second
        // record leaves its columns null.
        pdxtest::CriaTabela(itens,
                            {DefCampo{"Cod", desktop::kAutoInc}, DefCampo{"Descr", desktop::kString, 20},
                             DefCampo{"Hora", desktop::kTime}, DefCampo{"Foto", desktop::kBlob, 10}},
                            {DefIndice{QString(), "Cod", desktop::ixPrimary | desktop::ixUnique},
                             DefIndice{"xDescr", "Descr", 0}},
                            {Linha{fb::Value(), fb::Value(QStringLiteral("Parafuso")), fb::Value(QTime(8, 30, 0)),
                                   fb::Value(QByteArray("\x01\x00\x02", 3))},
                             Linha{fb::Value(), fb::Value(), fb::Value(), fb::Value()}});
    }
    // The table that gets refused stands in the middle, so the run has to get past it to reach
    // ITENS.
    QStringList lista() const { return {clientes, longa, itens}; }
};

// Checks the outcome shared by the runs with and without records: first the summary, then the
// engine's system tables. A failed ASSERT here returns from this helper and not from the test that
// called it.
void ConfereMigradas(fb::Database& db, const ResumoMigracao& r) {
    ASSERT_EQ(r.tabelas.size(), 3u);
    EXPECT_EQ(r.tabelas[0].situacao, TabelaMigrada::Situacao::Criada);
    EXPECT_EQ(r.tabelas[1].situacao, TabelaMigrada::Situacao::Recusada);
    EXPECT_FALSE(r.tabelas[1].mensagem.isEmpty());
    EXPECT_EQ(r.tabelas[2].situacao, TabelaMigrada::Situacao::Criada);
    // One refused table is enough to make the whole summary incomplete, even though the other two
    // were created.
    EXPECT_FALSE(r.Completa());

    // System names are stored padded with blanks, hence the trim, and the system flag leaves out
    // the engine's own relations. The full list is compared, so a leftover of the forty-character
    // table would show up as a third name.
    EXPECT_EQ(Nomes(db, "select trim(rdb$relation_name) from rdb$relations where rdb$system_flag = 0 "
                        "order by 1"),
              (QStringList{"CLIENTES", "ITENS"}))
        << "the refused table left nothing behind";
    // A null flag of 1 marks a NOT NULL column. CODIGO and ITEM carry it and the other four
    // columns stay nullable; the order is that of the column positions.
    EXPECT_EQ(Valores(db, "select trim(f.rdb$field_name), f.rdb$null_flag from rdb$relation_fields f "
                          "where f.rdb$relation_name = 'CLIENTES' order by f.rdb$field_position"),
              (QStringList{"CODIGO|1", "ITEM|1", "NOME|<null>", "VALOR|<null>", "NASC|<null>", "ATIVO|<null>"}));
    // Index names are made of the table name and the desktop index name, in upper case: xDescr of
    // itens becomes ITENS_XDESCR. A primary-key constraint would bring an index of its own and
    // lengthen this list.
    EXPECT_EQ(Valores(db, "select trim(rdb$index_name), trim(rdb$relation_name) from rdb$indices "
                          "where rdb$system_flag = 0 order by 1"),
              (QStringList{"CLIENTES_XNOME|CLIENTES", "ITENS_XDESCR|ITENS"}))
        << "secondary indexes only: no primary-key constraint";
    // The generator keeps the case of the file name, so itens.db gives "itens_GEN". A statement
    // that names it has to quote it, since an unquoted name is folded to upper case. Upper case
    // sorts before lower case, which puts CLIENTES_GEN first.
    EXPECT_EQ(Nomes(db, "select trim(rdb$generator_name) from rdb$generators where rdb$system_flag = 0 order by 1"),
              (QStringList{"CLIENTES_GEN", "itens_GEN"}));
    // Unlike the generators and triggers, the procedures take the table name in upper case.
    EXPECT_EQ(Nomes(db, "select trim(rdb$procedure_name) from rdb$procedures order by 1"),
              (QStringList{"NOVOSEQ_CLIENTES", "NOVOSEQ_ITENS"}));
    // The second column shows that the trigger named in lower case hangs on the upper-case table
    // ITENS.
    EXPECT_EQ(Valores(db, "select trim(rdb$trigger_name), trim(rdb$relation_name) from rdb$triggers "
                          "where rdb$system_flag = 0 order by 1"),
              (QStringList{"CLIENTES_INC0|CLIENTES", "itens_INC0|ITENS"}));
}

// The last argument of CriaTabelasInterbase is what decides about the records; false creates the
// structure alone.
TEST(PdxMigration, ThreeTablesTheSecondRefusedWithoutRecords) {
    TresTabelas t;
    const QString banco = t.pasta.file("novo.fdb");
    fb::Database db;
    // The database is created first and connected in a second call, both with the same path and
    // password. The other tests that start from a new database repeat this pair in this order.
    CriaBancoInterbase(db, banco, "x");
    ConectaBancoInterbase(db, banco, "x");
    const ResumoMigracao r = CriaTabelasInterbase(db, t.lista(), false);
    ConfereMigradas(db, r);
    // The source table holds two records, so an empty result shows that they were left out and not
    // that there was nothing to copy.
    EXPECT_TRUE(Valores(db, "select * from CLIENTES").isEmpty());

    // The end summary names the refused table with the engine's message.
    ASSERT_EQ(t.amb.relatos.size(), 1u);
    const pranchelotest::Relato& relato = t.amb.relatos.front();
    // The "Ok." opening belongs to the summary of a complete run; a refused table must keep it
    // away.
    EXPECT_FALSE(relato.mensagem.startsWith("Ok."));
    // One line for each listed table, in the order of the list, with the refused one included and
    // no line for a total.
    ASSERT_EQ(relato.linhas.size(), 3);
    EXPECT_EQ(relato.linhas[0], "CLIENTES: criada, 0 registro(s)");
    EXPECT_TRUE(relato.linhas[1].startsWith(QString(40, 'L') + ": não criada: ")) << relato.linhas[1];
    EXPECT_TRUE(relato.linhas[1].contains(r.tabelas[1].mensagem));

    // The trigger fills the key from the table's generator.
    db.ExecuteImmediate("insert into ITENS (DESCR) values ('novo')");
    EXPECT_EQ(Valores(db, "select COD from ITENS"), QStringList{"1"});
    db.Close();
}

TEST(PdxMigration, WithRecordsTheRowsReadBackEqualAndNewKeysFollowTheCopiedOnes) {
    TresTabelas t;
    const QString banco = t.pasta.file("novo.fdb");
    fb::Database db;
    CriaBancoInterbase(db, banco, "x");
    ConectaBancoInterbase(db, banco, "x");
    const ResumoMigracao r = CriaTabelasInterbase(db, t.lista(), true);
    ConfereMigradas(db, r);
    // registros counts the records copied for that table, and both records of CLIENTES arrive.
    EXPECT_EQ(r.tabelas[0].registros, 2);
    // Valores writes a number with a decimal comma and a date with the day first, so 12.5 reads
    // "12,5". The nulls of the second row must stay null and not turn into zero or an empty date.
    EXPECT_EQ(Valores(db, "select CODIGO, ITEM, NOME, VALOR, NASC, ATIVO from CLIENTES order by CODIGO"),
              (QStringList{"1|1|CAIXA D'AGUA|12,5|15/03/2005|T", "2|2|Pedra|<null>|<null>|F"}));
    // ITENS is read through a query and not through Valores, because the time and the blob are
    // compared as typed values. The blob must keep all three of its bytes, including the zero in
    // the middle.
    fb::Query q(db);
    q.SQL() << "select COD, DESCR, HORA, FOTO from ITENS order by COD";
    q.Open();
    EXPECT_EQ(q.FieldByName("HORA").AsTime(), QTime(8, 30, 0));
    EXPECT_EQ(q.FieldByName("FOTO").AsBytes(), QByteArray("\x01\x00\x02", 3));
    // The second record was written with null columns, and they have to arrive as null.
    q.Next();
    EXPECT_TRUE(q.FieldByName("DESCR").IsNull());
    EXPECT_TRUE(q.FieldByName("HORA").IsNull());
    q.Close();
    // The copied keys are 1 and 2, so the next must be 3. No key constraint would refuse a
    // duplicate: with the generator still at 0 the insert would take 1 without complaint, and the
    // maximum would stay at 2.
    db.ExecuteImmediate("insert into CLIENTES (ITEM) values (3)");
    EXPECT_EQ(Valores(db, "select max(CODIGO) from CLIENTES"), QStringList{"3"});
    db.Close();
}

TEST(PdxMigration, ARefusedRecordRollsBackThatTablesRecordsOnly) {
    pranchelotest::Ambiente amb;
    testsupport::TempFolder pasta;
    // A money value beyond what NUMERIC(18,4) holds, on the second record.
    const QString caros = pasta.file("CAROS.DB");
    // NUMERIC(18,4) is kept as a 64-bit integer scaled by 10,000. 1e16 would need 1e20, far past
    // the limit of about 9.22e18, while the 1.5 of the first record becomes 15000 and fits. The
    // failure therefore comes after one record has already gone in.
    pdxtest::CriaTabela(caros, {DefCampo{"Nome", desktop::kString, 10}, DefCampo{"Valor", desktop::kCurrency}}, {},
                        {Linha{fb::Value(QStringLiteral("um")), fb::Value(1.5)},
                         Linha{fb::Value(QStringLiteral("dois")), fb::Value(1e16)}});
    const QString clientes = pdxtest::Clientes(pasta.path());
    const QString banco = pasta.file("novo.fdb");
    fb::Database db;
    CriaBancoInterbase(db, banco, "x");
    ConectaBancoInterbase(db, banco, "x");
    // CAROS is listed first so that CLIENTES shows that the run carries on after a table whose
    // records were refused.
    MigracaoInterbase m(db, {caros, clientes}, true);
    m.Executa();
    const auto& r = m.Resumo();
    ASSERT_EQ(r.tabelas.size(), 2u);
    // This outcome differs from Recusada: the table itself was created and stays, and it is its
    // records that did not go in.
    EXPECT_EQ(r.tabelas[0].situacao, TabelaMigrada::Situacao::RegistrosRecusados);
    // Records are numbered from 1 in the message, so the second one is "registro 2".
    EXPECT_TRUE(r.tabelas[0].mensagem.startsWith("registro 2: ")) << r.tabelas[0].mensagem;
    // The select itself needs the table to exist, so this line checks both halves: CAROS is there,
    // and it is empty.
    EXPECT_TRUE(Valores(db, "select * from CAROS").isEmpty()) << "the first record went back with the second";
    EXPECT_EQ(r.tabelas[1].situacao, TabelaMigrada::Situacao::Criada);
    EXPECT_EQ(Valores(db, "select count(*) from CLIENTES"), QStringList{"2"});
    // The line still says "criada" and then gives the reason for the records, so the user can tell
    // a table without its records from a table that was not made.
    EXPECT_TRUE(r.Linhas().first().startsWith("CAROS: criada, registros não passados: registro 2: "));
    db.Close();
}

TEST(PdxMigration, ATableAlreadyInTheDatabaseIsReportedAndLeftAsItIs) {
    pranchelotest::Ambiente amb;
    testsupport::TempFolder pasta;
    const QString clientes = pdxtest::Clientes(pasta.path());
    const QString banco = pasta.file("velho.fdb");
    fb::Database db;
    CriaBancoInterbase(db, banco, "x");
    ConectaBancoInterbase(db, banco, "x");
    // A table with the name of a listed one but a column the source does not have. Firebird
    // carries out the creation of a table at commit, so the commit has to come before the
    // migration looks for it.
    db.ExecuteImmediate("create table CLIENTES (OUTRA integer)");
    db.DefaultTransaction().Commit();
    // Records are asked for here, and still none may go into a table whose columns are not those
    // of the source.
    MigracaoInterbase m(db, {clientes}, true);
    m.Executa();
    ASSERT_EQ(m.Resumo().tabelas.size(), 1u);
    EXPECT_EQ(m.Resumo().tabelas[0].situacao, TabelaMigrada::Situacao::JaExistia);
    // OUTRA as the single column shows that the table was neither altered nor dropped and made
    // again.
    EXPECT_EQ(Valores(db, "select trim(rdb$field_name) from rdb$relation_fields where rdb$relation_name = 'CLIENTES'"),
              QStringList{"OUTRA"});
    EXPECT_EQ(m.Resumo().Linhas(), QStringList{"CLIENTES: já existe no banco de dados; deixada como está"});
    db.Close();
}

TEST(PdxMigration, CancelStopsBeforeTheNextTable) {
    TresTabelas t;
    const QString banco = t.pasta.file("novo.fdb");
    fb::Database db;
    CriaBancoInterbase(db, banco, "x");
    ConectaBancoInterbase(db, banco, "x");
    MigracaoInterbase m(db, t.lista(), false);
    QStringList linhas;
    // Relata is called from inside Executa, and the lambda holds linhas and m by reference, so
    // both have to live until the run ends. Cancela is called while CLIENTES is being reported as
    // created, which is the last moment before the next table starts.
    m.Relata = [&](const QString& l) {
        linhas << l;
        if (l.startsWith("CLIENTES: criada")) m.Cancela();
    };
    m.Executa();
    // A cancelled run keeps what it had finished: CLIENTES stays in the summary and in the
    // database. The tables it did not reach get no entry at all, so one entry is expected and not
    // three.
    EXPECT_TRUE(m.Resumo().cancelada);
    ASSERT_EQ(m.Resumo().tabelas.size(), 1u);
    // The cancellation is reported through the same callback, as the last line of the run.
    EXPECT_EQ(linhas.last(), "migração cancelada");
    EXPECT_EQ(Nomes(db, "select trim(rdb$relation_name) from rdb$relations where rdb$system_flag = 0"),
              QStringList{"CLIENTES"});
    db.Close();
}

TEST(PdxMigration, EachTableHasItsLinesInTheLogAndARefusedOneTheEnginesMessage) {
    TresTabelas t;
    const QString banco = t.pasta.file("novo.fdb");
    fb::Database db;
    CriaBancoInterbase(db, banco, "x");
    ConectaBancoInterbase(db, banco, "x");
    MigracaoInterbase m(db, t.lista(), false);
    QStringList linhas;
    // The lines are collected in the order in which Relata receives them; the checks below depend
    // on that order.
    m.Relata = [&](const QString& l) { linhas << l; };
    m.Executa();
    // Two lines for each of the three tables: "Criando" before the work starts and the outcome
    // after it. The ASSERT guards the indexing that follows.
    ASSERT_EQ(linhas.size(), 6) << linhas.join("\n").toStdString();
    // The opening line names the source file by its full path, whereas the outcome line uses the
    // table name in the database.
    EXPECT_EQ(linhas[0], "Criando " + t.clientes);
    EXPECT_EQ(linhas[1], "CLIENTES: criada, 0 registro(s)");
    EXPECT_EQ(linhas[2], "Criando " + t.longa);
    // The log line has to carry the same message as the summary entry, so a reader of either sees
    // the engine's own reason.
    EXPECT_EQ(linhas[3], QString(40, 'L') + ": não criada: " + m.Resumo().tabelas[1].mensagem);
    EXPECT_FALSE(m.Resumo().tabelas[1].mensagem.isEmpty());
    EXPECT_EQ(linhas[4], "Criando " + t.itens);
    EXPECT_EQ(linhas[5], "ITENS: criada, 0 registro(s)");
    db.Close();
}

TEST(PdxMigration, AnEmptyListCreatesTheDatabaseWithNothingInIt) {
    pranchelotest::Ambiente amb;
    testsupport::TempFolder pasta;
    const QString banco = pasta.file("vazio.fdb");
    fb::Database db;
    // Answers are queued in the order in which the dialogs come up: first whether to pass the
    // records, then the file to create.
    amb.dialogos.answerYes().answerSaveFile(banco);
    CriaBancoDadosInterbase(db, {}, pasta.path(), "x");
    ASSERT_TRUE(db.Connected());
    EXPECT_TRUE(Nomes(db, "select rdb$relation_name from rdb$relations where rdb$system_flag = 0").isEmpty());
    // An empty list still counts as complete, so the summary appears once and opens with "Ok.".
    ASSERT_EQ(amb.relatos.size(), 1u);
    EXPECT_EQ(amb.relatos.front().mensagem, "Ok. Banco de Dados criado juntamente com tabelas");
    db.Close();
}

// An existing file of no table at all is what a run killed before its
// first table leaves: it is offered to be completed, and refused when the
// user declines.
TEST(PdxMigration, ANewDatabaseOverAnExistingFileIsRefusedAndNothingOpened) {
    pranchelotest::Ambiente amb;
    testsupport::TempFolder pasta;
    const QString clientes = pdxtest::Clientes(pasta.path());
    const QString banco = pasta.file("existe.fdb");
    // A database that exists but holds no table, made outside the code under test. Its bytes are
    // kept so that they can be compared after the refusal.
    pranchelotest::CriaBanco(banco);
    const QByteArray antes = pranchelotest::Le(banco);
    fb::Database db;
    // Three answers for three dialogs: No to the records, the existing file, then No to completing
    // it.
    amb.dialogos.answerNo().answerSaveFile(banco).answerNo();
    CriaBancoDadosInterbase(db, {clientes}, pasta.path(), "x");
    // Completing passes the records whatever was answered to the first question, and the second
    // question says so. Here the user has said No to the records and is still told that a
    // completion brings them.
    EXPECT_EQ(amb.dialogos.questions(),
              (QStringList{"Passa também os registros?",
                           "O arquivo já existe e é uma migração incompleta destas tabelas (não criadas: CLIENTES). "
                           "Completa a migração, passando os registros?"}));
    EXPECT_EQ(amb.dialogos.messages(), QStringList{"Arquivo já existe. não pode ser criado"});
    EXPECT_FALSE(db.Connected());
    EXPECT_TRUE(amb.relatos.empty());
    // Working out that the file is a half-made migration must leave no trace in it: after a No its
    // bytes are those from before the run.
    EXPECT_EQ(pranchelotest::Le(banco), antes);
}

TEST(PdxMigration, TheNewDatabaseTakesTheRecordsWhenTheUserSaysSo) {
    pranchelotest::Ambiente amb;
    testsupport::TempFolder pasta;
    const QString clientes = pdxtest::Clientes(pasta.path());
    const QString banco = pasta.file("novo.fdb");
    fb::Database db;
    // The Yes answers the question about the records; the file chosen next does not exist, so no
    // further question is queued.
    amb.dialogos.answerYes().answerSaveFile(banco);
    CriaBancoDadosInterbase(db, {clientes}, pasta.path(), "x");
    ASSERT_TRUE(db.Connected());
    EXPECT_EQ(Valores(db, "select count(*) from CLIENTES"), QStringList{"2"});
    db.Close();
}

TEST(PdxMigration, MigrateIntoAChosenDatabaseCreatesAMissingOneAndLeavesExistingTablesAlone) {
    pranchelotest::Ambiente amb;
    testsupport::TempFolder pasta;
    const QString clientes = pdxtest::Clientes(pasta.path());
    const QString banco = pasta.file("escolhido.fdb");
    fb::Database db;
    ui::FileDialog abrir(ui::FileDialog::Mode::Open);
    // This button does not ask about the records, so the file is the one answer it needs.
    amb.dialogos.answerOpenFile(banco);
    MigraDadosInterbase(db, {clientes}, abrir, "x");
    ASSERT_TRUE(db.Connected());
    // For a database it has just created this button makes the table and passes no records,
    // although the source has two.
    EXPECT_EQ(Valores(db, "select count(*) from CLIENTES"), QStringList{"0"}) << "no records";
    ASSERT_EQ(amb.relatos.size(), 1u);
    EXPECT_EQ(amb.relatos.back().mensagem, "Ok. Banco de Dados criado juntamente com tabelas");

    // Its table without the source's records is offered to be completed;
    // declined, the run goes on as asked.
    amb.dialogos.answerOpenFile(banco).answerNo();
    MigraDadosInterbase(db, {clientes}, abrir, "x");
    // The questions have been gathered since the start of the test, so a list of one also proves
    // that the first run asked nothing.
    EXPECT_EQ(amb.dialogos.questions(),
              QStringList{"O Banco de Dados é uma migração incompleta destas tabelas (sem os registros: CLIENTES). "
                          "Completa a migração, passando os registros?"});
    ASSERT_EQ(amb.relatos.size(), 2u);
    // After the No the run goes ahead without records: it finds the table and reports it, and the
    // count that follows is still 0.
    EXPECT_EQ(amb.relatos.back().linhas, QStringList{"CLIENTES: já existe no banco de dados; deixada como está"});
    EXPECT_EQ(Valores(db, "select count(*) from CLIENTES"), QStringList{"0"});

    amb.dialogos.clear();
    // An empty file name stands for the user closing the file dialog. The number of summaries then
    // has to stay at two.
    amb.dialogos.answerOpenFile(QString());
    MigraDadosInterbase(db, {clientes}, abrir, "x");
    EXPECT_EQ(amb.relatos.size(), 2u) << "cancelled: nothing runs";
    db.Close();
}

TEST(PdxMigration, OneTableIntoAChosenDatabaseAfterTheUserHasReadItsStatement) {
    pranchelotest::Ambiente amb;
    testsupport::TempFolder pasta;
    const QString clientes = pdxtest::Clientes(pasta.path());
    const QString banco = pasta.file("alvo.fdb");
    pranchelotest::CriaBanco(banco);
    fb::Database db;
    ui::FileDialog abrir(ui::FileDialog::Mode::Open);
    // A table with no name that was never opened. No dialog answer is queued for it, as the
    // message has to come before a file is asked for.
    desktop::Table fechada;
    CriaTabelaInterbase(db, fechada, abrir, "x");
    EXPECT_EQ(amb.dialogos.messages(), QStringList{"nenhuma tabela selecionada"});

    desktop::Table t;
    t.setTableName(clientes);
    // The statement shown to the user is built from this open table.
    t.Open();
    amb.dialogos.clear();
    // The file is chosen first and the statement is shown afterwards, so the connection is already
    // made by the time the user says No.
    amb.dialogos.answerOpenFile(banco).answerNo();
    CriaTabelaInterbase(db, t, abrir, "x");
    EXPECT_TRUE(db.Connected()) << "answered No, the connection stays open";
    EXPECT_TRUE(Nomes(db, "select rdb$relation_name from rdb$relations where rdb$system_flag = 0").isEmpty());
    ASSERT_EQ(amb.dialogos.questions().size(), 1);
    // The question carries the statement itself, with the table name quoted as it will be stored.
    EXPECT_TRUE(amb.dialogos.questions().front().contains("CREATE TABLE \"CLIENTES\""));

    amb.dialogos.clear();
    // The same press again, on a connection still open from the declined one; this time the Yes
    // lets the statement run.
    amb.dialogos.answerOpenFile(banco).answerYes();
    CriaTabelaInterbase(db, t, abrir, "x");
    EXPECT_EQ(amb.dialogos.messages(), QStringList{"Ok. Tabela criada"});
    EXPECT_EQ(Nomes(db, "select trim(rdb$relation_name) from rdb$relations where rdb$system_flag = 0"),
              QStringList{"CLIENTES"});
    // This button runs the table's statement alone. The index that a full migration would make as
    // CLIENTES_XNOME must not be there.
    EXPECT_TRUE(Nomes(db, "select rdb$index_name from rdb$indices where rdb$system_flag = 0").isEmpty())
        << "only the table: no key, no index";
    db.Close();
}

TEST(PdxMigration, OnThePrivateServerTheMigrationGoesIntoTheServersFile) {
    const QString servidor = testsupport::serverAddress();
    // Without a server address there is nothing to connect to, so the test is skipped and not
    // failed.
    if (servidor.isEmpty()) GTEST_SKIP() << "no private server";
    TresTabelas t;
    // The host:path form sends the connection through the server. The path is then opened by the
    // server process, which must be able to reach the temporary folder.
    const QString banco = servidor + ":" + t.pasta.file("servidor.fdb");
    fb::Database db;
    CriaBancoInterbase(db, banco, testsupport::serverPassword());
    ConectaBancoInterbase(db, banco, testsupport::serverPassword());
    // Guards the meaning of the test: on a local connection the checks below could pass without
    // the server having taken part.
    ASSERT_TRUE(db.IsRemote());
    const ResumoMigracao r = CriaTabelasInterbase(db, t.lista(), true);
    ConfereMigradas(db, r);
    EXPECT_EQ(Valores(db, "select count(*) from ITENS"), QStringList{"2"});
    db.Close();
}

}  // namespace

namespace {

QStringList TiposColunas(fb::Database& db, const QString& tabela) {
    // In Firebird a column's type is kept in the domain behind it, so the relation's fields are
    // joined to rdb$fields through the field source. A column without a precision reads as 0, and
    // the scale is negative: two decimals give -2. tabela goes into the statement as it stands and
    // must match the stored upper-case name.
    return Valores(db, "select trim(rf.rdb$field_name), f.rdb$field_type, coalesce(f.rdb$field_precision, 0), "
                       "f.rdb$field_scale from rdb$relation_fields rf join rdb$fields f on f.rdb$field_name = "
                       "rf.rdb$field_source where rf.rdb$relation_name = '" + tabela + "' order by rf.rdb$field_position");
}

}  // namespace

TEST(PdxMigration, ADbaseNumberKeepsItsExactFormWholeOrWithItsDecimals) {
    pranchelotest::Ambiente amb;
    testsupport::TempFolder pasta;
    // N(6,0), N(12,0), N(10,2) and N(20,4) as a dBase file holds them.
    const QString produtos = pasta.file("PRODUTOS.DBF");
    // In each field the number after the type is the width in characters and the last one the
    // decimals. Values such as 0.07, 1234.56 and -0.1 have no exact binary form, so a column of
    // floating type would risk showing other digits.
    pdxtest::CriaTabela(produtos,
                        {DefCampo{"COD", desktop::kFloat, 6, false, 0}, DefCampo{"EAN", desktop::kFloat, 12, false, 0},
                         DefCampo{"PRECO", desktop::kFloat, 10, false, 2},
                         DefCampo{"PESO", desktop::kFloat, 20, false, 4}},
                        {},
                        {Linha{fb::Value(123456.0), fb::Value(789012345678.0), fb::Value(1234.56), fb::Value(-0.1)},
                         Linha{fb::Value(-99999.0), fb::Value(1.0), fb::Value(0.07), fb::Value(12345678.9012)}});
    const QString banco = pasta.file("novo.fdb");
    fb::Database db;
    CriaBancoInterbase(db, banco, "x");
    ConectaBancoInterbase(db, banco, "x");
    const ResumoMigracao r = CriaTabelasInterbase(db, {produtos}, true);
    // The text comparison below makes sense once every record has arrived; on a failure the
    // summary lines tell which table was refused and why.
    ASSERT_TRUE(r.Completa()) << r.Linhas().join(" / ").toStdString();
    // Field types 8 INTEGER, 16 BIGINT-backed, with the scale of the field's
    // decimals; no DOUBLE PRECISION (27).
    EXPECT_EQ(TiposColunas(db, "PRODUTOS"), (QStringList{"COD|8|0|0", "EAN|16|0|0", "PRECO|16|10|-2", "PESO|16|18|-4"}));
    // The casts make the engine write the number, with a point and the full scale of the column:
    // -0.1 comes out as "-0.1000". The rows are ordered by COD, so the negative one, written
    // second, is read first.
    EXPECT_EQ(Valores(db, "select cast(COD as varchar(30)), cast(EAN as varchar(30)), cast(PRECO as varchar(30)), "
                          "cast(PESO as varchar(30)) from PRODUTOS order by COD"),
              (QStringList{"-99999|1|0.07|12345678.9012", "123456|789012345678|1234.56|-0.1000"}));
    db.Close();
}

// Every digit of a dBase number reaches its column: 18 digits whole or
// with decimals, negatives, the smallest step of the field.
TEST(PdxMigration, ADbaseNumberOfEighteenDigitsArrivesDigitForDigit) {
    pranchelotest::Ambiente amb;
    testsupport::TempFolder pasta;
    const QString contas = pasta.file("CONTAS.DBF");
    // Builds a value from its digits and a power of ten, with no double in between:
    // d(1234567890123456, -2) is 12345678901234.56. A double holds whole numbers exactly only up
    // to 2 to the power 53, about 9.007e15, and would round eighteen digits.
    const auto d = [](int64_t v, int escala) { return fb::Value(fb::Decimal{v, escala}); };
    // The values fill their fields. -1234567890123456.78 has 18 digits, a point and a sign, which
    // makes the 20 characters of SALDO; in ID the sign costs one digit, so the negative number has
    // 17. d(-1, -6) is the smallest step of TAXA, -0.000001.
    pdxtest::CriaTabela(contas,
                        {DefCampo{"ID", desktop::kFloat, 18, false, 0}, DefCampo{"SALDO", desktop::kFloat, 20, false, 2},
                         DefCampo{"TAXA", desktop::kFloat, 20, false, 6}},
                        {},
                        {Linha{d(123456789012345678, 0), d(1234567890123456, -2), d(999999999999999999, -6)},
                         Linha{d(-12345678901234567, 0), d(-123456789012345678, -2), d(-1, -6)},
                         Linha{d(999999999999999999, 0), d(1, -2), d(0, -6)}});
    const QString banco = pasta.file("novo.fdb");
    fb::Database db;
    CriaBancoInterbase(db, banco, "x");
    ConectaBancoInterbase(db, banco, "x");
    const ResumoMigracao r = CriaTabelasInterbase(db, {contas}, true);
    ASSERT_TRUE(r.Completa()) << r.Linhas().join(" / ").toStdString();
    // Ordering by ID puts the second written record first. The last row checks that a zero keeps
    // its six decimals.
    EXPECT_EQ(Valores(db, "select cast(ID as varchar(30)), cast(SALDO as varchar(30)), cast(TAXA as varchar(30)) "
                          "from CONTAS order by ID"),
              (QStringList{"-12345678901234567|-1234567890123456.78|-0.000001",
                           "123456789012345678|12345678901234.56|999999999999.999999",
                           "999999999999999999|0.01|0.000000"}));
    db.Close();
}

// A whole dBase number fits INTEGER up to nine characters: ten digits go
// past 2,147,483,647, so a field of width 10 takes BIGINT, as 11 does. Each
// field carries the largest value its width holds, and the smallest.
TEST(PdxMigration, AWholeDbaseNumberIsIntegerUpToWidthNineAndBigintFromTen) {
    pranchelotest::Ambiente amb;
    testsupport::TempFolder pasta;
    const QString contas = pasta.file("LARGURAS.DBF");
    const auto d = [](int64_t v) { return fb::Value(fb::Decimal{v, 0}); };
    // A sign takes one character of the width, so the smallest value has one digit less than the
    // largest: width 9 holds 999999999 but -99999999. The 9999999999 of N10 would not go into an
    // INTEGER column.
    pdxtest::CriaTabela(contas,
                        {DefCampo{"N9", desktop::kFloat, 9, false, 0}, DefCampo{"N10", desktop::kFloat, 10, false, 0},
                         DefCampo{"N11", desktop::kFloat, 11, false, 0}},
                        {},
                        {Linha{d(999999999), d(9999999999), d(99999999999)},
                         Linha{d(-99999999), d(-999999999), d(-9999999999)}});
    // The choice of type is checked first on its own, without a database, on both sides of the
    // limit between 9 and 10. The migration below then shows that the created columns really have
    // these types.
    const struct {
        int largura;
        const char* tipo;
    } casos[] = {{9, "INTEGER"}, {10, "BIGINT"}, {11, "BIGINT"}};
    for (const auto& c : casos)
        EXPECT_EQ(TipoColunaFirebird(DefCampo{"X", desktop::kFloat, c.largura, false, 0}), QString::fromLatin1(c.tipo))
            << c.largura;
    const QString banco = pasta.file("novo.fdb");
    fb::Database db;
    CriaBancoInterbase(db, banco, "x");
    ConectaBancoInterbase(db, banco, "x");
    const ResumoMigracao r = CriaTabelasInterbase(db, {contas}, true);
    ASSERT_TRUE(r.Completa()) << r.Linhas().join(" / ").toStdString();
    // 8 is INTEGER and 16 is BIGINT. With no decimals in the source the scale is 0 in all three
    // columns.
    EXPECT_EQ(TiposColunas(db, "LARGURAS"), (QStringList{"N9|8|0|0", "N10|16|0|0", "N11|16|0|0"}));
    EXPECT_EQ(Valores(db, "select cast(N9 as varchar(30)), cast(N10 as varchar(30)), cast(N11 as varchar(30)) "
                          "from LARGURAS order by N9"),
              (QStringList{"-99999999|-999999999|-9999999999", "999999999|9999999999|99999999999"}));
    db.Close();
}

TEST(PdxMigration, NewKeysFollowTheHighestCopiedKeyNotTheLastRow) {
    pranchelotest::Ambiente amb;
    testsupport::TempFolder pasta;
    // No key: the rows come in the order they were written, the highest
    // auto-increment value in the middle.
    const QString notas = pasta.file("NOTAS.DB");
    // The key values are given explicitly here and not left for the table to number, which is how
    // the highest one ends up between two lower ones.
    pdxtest::CriaTabela(notas, {DefCampo{"Num", desktop::kAutoInc}, DefCampo{"Obs", desktop::kString, 10}}, {},
                        {Linha{fb::Value(int64_t(5)), fb::Value(QStringLiteral("a"))},
                         Linha{fb::Value(int64_t(9)), fb::Value(QStringLiteral("b"))},
                         Linha{fb::Value(int64_t(3)), fb::Value(QStringLiteral("c"))}});
    // Reads the source back before migrating it. Were the rows sorted by key, the highest would
    // also be the last, and the test could no longer tell the two rules apart.
    desktop::Table lida;
    lida.setTableName(notas);
    lida.Open();
    QStringList ordem;
    for (lida.First(); !lida.Eof(); lida.Next()) ordem << lida.FieldByName("Num").AsString();
    lida.Close();
    ASSERT_EQ(ordem, (QStringList{"5", "9", "3"})) << "the fixture keeps the order it was written in";
    const QString banco = pasta.file("novo.fdb");
    fb::Database db;
    CriaBancoInterbase(db, banco, "x");
    ConectaBancoInterbase(db, banco, "x");
    ASSERT_TRUE(CriaTabelasInterbase(db, {notas}, true).Completa());
    // The three possible rules give different keys: following the first row would give 6,
    // following the last would give 4, and following the highest gives 10.
    db.ExecuteImmediate("insert into NOTAS (OBS) values ('nova')");
    EXPECT_EQ(Valores(db, "select NUM from NOTAS where OBS = 'nova'"), QStringList{"10"});
    db.Close();
}

namespace {

// NOTAS: an auto-increment key whose highest value (9) is in the middle.
QString Notas(const testsupport::TempFolder& pasta) {
    // Has the same rows as the test above, with no index, so they keep the order 5, 9, 3. The file
    // lives in the caller's folder and goes with it.
    const QString notas = pasta.file("NOTAS.DB");
    pdxtest::CriaTabela(notas, {DefCampo{"Num", desktop::kAutoInc}, DefCampo{"Obs", desktop::kString, 10}}, {},
                        {Linha{fb::Value(int64_t(5)), fb::Value(QStringLiteral("a"))},
                         Linha{fb::Value(int64_t(9)), fb::Value(QStringLiteral("b"))},
                         Linha{fb::Value(int64_t(3)), fb::Value(QStringLiteral("c"))}});
    return notas;
}

}  // namespace

// What a run killed half-way leaves of a table, and the retry that brings it
// level and says what it did: killed before its records were committed (the
// table made, no records), and killed by an older run after the records but
// before its generator was set (the generator behind the copied keys). The
// retry's new row then takes the key after the highest copied one.
TEST(PdxMigration, ARetryBringsATableLeftWithoutRecordsOrWithItsGeneratorBehindLevelAndSaysSo) {
    // A case is a first run, a statement that undoes part of its work, and a retry. Together they
    // leave the database as a killed run would, without killing a process.
    struct Caso {
        const char* nome;
        bool primeiraComRegistros;  // the run that was cut short
        const char* depois;         // what it left undone, done by hand
        // The repair of a generator does not depend on this: the last two cases differ in it and
        // expect the same line.
        bool retryComRegistros;
        const char* linha;
    };
    const Caso casos[] = {
        {"killed before the records were committed", false, nullptr, true,
         "NOTAS: já existe no banco de dados; registros passados: 3"},
        {"killed before the generator was set", true, "SET GENERATOR \"NOTAS_GEN\" TO 0", true,
         "NOTAS: já existe no banco de dados; generator NOTAS_GEN levado de 0 a 9, a maior chave"},
        {"the same, retried without records", true, "SET GENERATOR \"NOTAS_GEN\" TO 0", false,
         "NOTAS: já existe no banco de dados; generator NOTAS_GEN levado de 0 a 9, a maior chave"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        pranchelotest::Ambiente amb;
        testsupport::TempFolder pasta;
        const QString notas = Notas(pasta);
        const QString banco = pasta.file("novo.fdb");
        fb::Database db;
        CriaBancoInterbase(db, banco, "x");
        ConectaBancoInterbase(db, banco, "x");
        {
            // The first run ends with its own object, so the retry starts from what is in the
            // database and carries over nothing held in memory.
            MigracaoInterbase m(db, {notas}, c.primeiraComRegistros);
            m.Executa();
            // A run without records counts as complete when none were asked for, even though the
            // table it leaves is one that a later run with records will complete.
            ASSERT_TRUE(m.Resumo().Completa());
        }
        // In the first case the state is already right after a run without records, so there is no
        // statement to execute. In the others the generator is put back to 0 and committed while
        // the copied keys reach 9.
        if (c.depois) {
            db.ExecuteImmediate(QString::fromLatin1(c.depois));
            db.DefaultTransaction().CommitRetaining();
        }
        MigracaoInterbase m(db, {notas}, c.retryComRegistros);
        m.Executa();
        ASSERT_EQ(m.Resumo().tabelas.size(), 1u);
        // Completada tells a table that was brought level from JaExistia, which is the outcome of
        // a table left alone.
        EXPECT_EQ(m.Resumo().tabelas[0].situacao, TabelaMigrada::Situacao::Completada);
        EXPECT_EQ(m.Resumo().Linhas(), QStringList{QString::fromUtf8(c.linha)});
        EXPECT_TRUE(m.Resumo().Completa());
        // Three keys and no more: where the records were already in, the retry must not pass them
        // a second time. No constraint on the table would catch the duplicates.
        EXPECT_EQ(Valores(db, "select NUM from NOTAS order by NUM"), (QStringList{"3", "5", "9"}));
        db.ExecuteImmediate("insert into NOTAS (OBS) values ('nova')");
        EXPECT_EQ(Valores(db, "select NUM from NOTAS where OBS = 'nova'"), QStringList{"10"});

        // Level now (the new row not committed yet): a retry finds it whole
        // and leaves it as it is.
        MigracaoInterbase outra(db, {notas}, true);
        outra.Executa();
        // The count is 3 and leaves out the new uncommitted row. The generator stands past the
        // copied 9 by now, and the line says nothing about it: being ahead of the highest copied
        // key calls for no change.
        EXPECT_EQ(outra.Resumo().Linhas(), QStringList{"NOTAS: já existe no banco de dados; completa, 3 registro(s)"});
        EXPECT_TRUE(outra.Resumo().Completa());
        db.Close();
    }
}

// The records' run killed at the generator's setting (the engine refuses
// it): the records and the generator go together, so the table is left
// without records and the retry passes them all, the generator past them.
TEST(PdxMigration, RecordsAndTheirGeneratorAreOneUnit) {
    pranchelotest::Ambiente amb;
    testsupport::TempFolder pasta;
    const QString notas = Notas(pasta);
    const QString banco = pasta.file("novo.fdb");
    fb::Database db;
    CriaBancoInterbase(db, banco, "x");
    // The fault is set up through parameters of its own, filled with the same database, user and
    // password that the test connects with.
    fb::ConnectParams p = db.params();
    p.databaseName = banco;
    p.user = "SYSDBA";
    p.password = "x";
    // The generator's creation is the first statement on it, its setting
    // after the records the second.
    falhainjetada::FalhaNoComandoDdl(p, 2, {"NOTAS_GEN"});
    // The connection is made after the fault is in place, so the run meets it. The first statement
    // on NOTAS_GEN, its creation, passes, and the second one is refused.
    ConectaBancoInterbase(db, banco, "x");
    {
        MigracaoInterbase m(db, {notas}, true);
        m.Executa();
        ASSERT_EQ(m.Resumo().tabelas.size(), 1u);
        // The records were refused as a unit, so the table was created and is reported as such,
        // with the injected message as its reason.
        EXPECT_EQ(m.Resumo().tabelas[0].situacao, TabelaMigrada::Situacao::RegistrosRecusados);
        EXPECT_TRUE(m.Resumo().tabelas[0].mensagem.contains("falha injetada")) << m.Resumo().tabelas[0].mensagem;
    }
    // All three rows had gone in before the generator was refused. A count of 0 shows that they
    // were rolled back with it; rows left behind would have meant new keys starting again below 9.
    EXPECT_EQ(Valores(db, "select count(*) from NOTAS"), QStringList{"0"}) << "no record without its generator";
    db.Close();
    // The fault is taken out while the test has no connection open, and the retry then connects
    // anew to a database that behaves normally.
    falhainjetada::RetiraFalhas(p);
    ConectaBancoInterbase(db, banco, "x");
    MigracaoInterbase m(db, {notas}, true);
    m.Executa();
    // The line speaks of the three records and not of a repaired generator, because both went in
    // together in this run. The insert that follows confirms it with key 10.
    EXPECT_EQ(m.Resumo().Linhas(), QStringList{"NOTAS: já existe no banco de dados; registros passados: 3"});
    db.ExecuteImmediate("insert into NOTAS (OBS) values ('nova')");
    EXPECT_EQ(Valores(db, "select NUM from NOTAS where OBS = 'nova'"), QStringList{"10"});
    db.Close();
}

// The run over the listed tables of the folder and file the environment
// names, killed as it starts the table of the index it names. Started as a
// process of its own by the test below.
constexpr const char* kPastaMorta = "BREVANTON_MIGRACAO_MORTA";
// Holds the position in the list as text, "0" for CLIENTES or "1" for NOTAS. An unset or
// unreadable value is read as 0.
constexpr const char* kTabelaMorta = "BREVANTON_MIGRACAO_MATA";

// The DISABLED_ prefix keeps this out of an ordinary run, where it would take the whole test
// process down with it. The parent test asks for it by name in a process of its own.
TEST(DISABLED_PdxMigrationKilled, KilledAsATableStarts) {
    const QString pasta = qEnvironmentVariable(kPastaMorta);
    // Stops a run started by hand without the environment before it can create a file anywhere.
    ASSERT_FALSE(pasta.isEmpty());
    // The names and their order have to match the files that the parent test writes, as parent and
    // child share nothing but the folder and the index.
    const QStringList lista{QDir(pasta).filePath("CLIENTES.DB"), QDir(pasta).filePath("NOTAS.DB")};
    const QString mata = lista.at(qEnvironmentVariableIntValue(kTabelaMorta));
    const QString banco = QDir(pasta).filePath("morta.fdb");
    fb::Database db;
    CriaBancoInterbase(db, banco, "x");
    ConectaBancoInterbase(db, banco, "x");
    MigracaoInterbase m(db, lista, true);
    m.Relata = [&](const QString& linha) {
        // "Criando" is reported before the table is begun, so the tables ahead of it are finished
        // and this one is untouched. SIGKILL cannot be caught: no destructor runs and no
        // connection is closed, as in a real kill.
        if (linha == QStringLiteral("Criando ") + mata) ::raise(SIGKILL);
    };
    m.Executa();
    // Reached when the awaited line never came, for example because its wording or the path
    // changed.
    ADD_FAILURE() << "the run was not killed";
}

// A run over CLIENTES and NOTAS killed before its first table was committed
// (a file of no table) or between the two tables (CLIENTES whole, NOTAS not
// made): the next press of either button recognises it, offers to complete
// it, and on Yes completes it with the records; never "Arquivo já existe"
// for it, nor tables without their records under "Ok".
TEST(PdxMigration, ARunKilledBeforeOrBetweenItsTablesIsOfferedCompletionByEitherButton) {
    // mata decides what the child leaves behind and criaBanco which button the user presses next;
    // falta is the list that the question then has to give.
    struct Caso {
        const char* nome;
        int mata;           // the table the run was killed at, by its index
        bool criaBanco;     // "Cria Banco de Dados Interbase", else "Migra Dados p/Interbase"
        const char* falta;  // what the question says is left
    };
    const Caso casos[] = {
        {"killed before its first table, Cria Banco", 0, true, "não criadas: CLIENTES, NOTAS"},
        {"killed before its first table, Migra Dados", 0, false, "não criadas: CLIENTES, NOTAS"},
        {"killed between two tables, Cria Banco", 1, true, "não criadas: NOTAS"},
        {"killed between two tables, Migra Dados", 1, false, "não criadas: NOTAS"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        pranchelotest::Ambiente amb;
        testsupport::TempFolder pasta;
        const QString clientes = pdxtest::Clientes(pasta.path());
        const QString notas = Notas(pasta);
        // The child builds this path from the fixed name, so a fixture with another name would
        // make it migrate nothing. That is caught here and not in the child.
        ASSERT_EQ(QFileInfo(clientes).fileName(), "CLIENTES.DB");
        const QString banco = pasta.file("morta.fdb");

        QProcess morta;
        // The child gets the full environment of this process plus the two variables, since the
        // engine and the test libraries may depend on the rest.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kPastaMorta), pasta.path());
        env.insert(QString::fromLatin1(kTabelaMorta), QString::number(c.mata));
        morta.setProcessEnvironment(env);
        morta.setProcessChannelMode(QProcess::MergedChannels);
        // Starts this same test program again, restricted to the killed suite, which has to be
        // allowed explicitly because it is disabled.
        morta.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_also_run_disabled_tests", "--gtest_filter=DISABLED_PdxMigrationKilled.*"});
        ASSERT_TRUE(morta.waitForFinished(240000));
        const std::string saida = morta.readAll().toStdString();
        // A process ended by a signal is reported as a crash exit. Had the child failed in an
        // ordinary way it would have exited normally, and its output would be shown here.
        ASSERT_EQ(morta.exitStatus(), QProcess::CrashExit) << saida;
        // A crash before the test began would also count as a crash exit, so the output must show
        // that the test was at least started.
        ASSERT_NE(saida.find("[ RUN      ] DISABLED_PdxMigrationKilled.KilledAsATableStarts"), std::string::npos)
            << saida;
        // The child creates the database before its first table, so the file is there in both
        // kinds of kill.
        ASSERT_TRUE(QFileInfo::exists(banco));

        fb::Database db;
        ui::FileDialog salvar(ui::FileDialog::Mode::Save);
        // "Cria Banco" asks about the records first and so needs three answers; "Migra Dados"
        // needs two. The last Yes of each accepts the completion.
        if (c.criaBanco) {
            amb.dialogos.answerYes().answerSaveFile(banco).answerYes();
            CriaBancoDadosInterbase(db, {clientes, notas}, pasta.path(), "x");
        } else {
            amb.dialogos.answerSaveFile(banco).answerYes();
            MigraDadosInterbase(db, {clientes, notas}, salvar, "x");
        }
        // The two buttons differ in how the question begins; the list of what is left and the
        // offer to pass the records are the same.
        const QString pergunta = QString::fromUtf8(c.criaBanco ? "O arquivo já existe e é uma migração incompleta"
                                                               : "O Banco de Dados é uma migração incompleta") +
                                 QStringLiteral(" destas tabelas (") + QString::fromUtf8(c.falta) +
                                 QStringLiteral("). Completa a migração, passando os registros?");
        // Filtered by its wording, because "Cria Banco" also puts the question about the records.
        // Exactly one such question may come up.
        EXPECT_EQ(amb.dialogos.questions().filter(QStringLiteral("migração incompleta")), QStringList{pergunta});
        EXPECT_TRUE(amb.dialogos.messages().filter(QStringLiteral("já existe")).isEmpty())
            << amb.dialogos.messages().join('\n').toStdString();
        ASSERT_TRUE(db.Connected());
        // A completion passes the records with either button, also with "Migra Dados", which
        // passes none when it starts a new database. In the cases killed between the tables, a
        // count of 2 also shows that CLIENTES was not filled twice.
        EXPECT_EQ(Valores(db, "select count(*) from CLIENTES"), QStringList{"2"});
        EXPECT_EQ(Valores(db, "select NUM from NOTAS order by NUM"), (QStringList{"3", "5", "9"}));
        db.Close();
    }
}

// An existing database with tables that is no half-made migration of the
// listed tables is refused as any existing file is, without a word about
// completing or replacing it and without being opened: each case differs
// from a half-made migration of CLIENTES and NOTAS (NOTAS made, its records
// not in) in one thing only.
TEST(PdxMigration, AnExistingFileThatIsNoHalfMadeMigrationOfTheListIsStillRefused) {
    // notasComRegistros and depois are the two ways of moving away from the half-made state: by
    // finishing it, or by a statement that makes the database something else.
    struct Caso {
        const char* nome;
        bool banco;              // else a file that is not a database
        bool notasComRegistros;  // the records of NOTAS in too
        const char* depois;      // then run on it
    };
    const Caso casos[] = {
        {"a table of its own beside the listed ones", true, false, "create table EXTRA (A integer)"},
        {"a listed table in other columns", true, false, "alter table CLIENTES add OUTRA integer"},
        {"a listed table with some of its source's records only", true, false, "delete from CLIENTES where ITEM = 2"},
        {"every table whole", true, true, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        pranchelotest::Ambiente amb;
        testsupport::TempFolder pasta;
        const QString clientes = pdxtest::Clientes(pasta.path());
        const QString notas = Notas(pasta);
        const QString banco = pasta.file("existe.fdb");
        if (!c.banco) {
            pranchelotest::Grava(banco, "isto não é um banco de dados");
        } else {
            fb::Database db;
            CriaBancoInterbase(db, banco, "x");
            ConectaBancoInterbase(db, banco, "x");
            {
                // The two tables are migrated by separate runs because they differ in whether
                // their records go in: CLIENTES always with them, NOTAS as the case says.
                MigracaoInterbase m(db, {clientes}, true);
                m.Executa();
                MigracaoInterbase n(db, {notas}, c.notasComRegistros);
                n.Executa();
                ASSERT_TRUE(m.Resumo().Completa() && n.Resumo().Completa());
            }
            // First proves the starting point: without the records of NOTAS the database is
            // recognised as incomplete with CLIENTES whole, and with them both tables are whole
            // and nothing is incomplete. The refusal below is then due to the one difference of
            // the case.
            const MigracaoIncompleta base = LeMigracaoIncompleta(db, {clientes, notas});
            EXPECT_EQ(base.Incompleta(), !c.notasComRegistros);
            EXPECT_EQ(base.inteiras, c.notasComRegistros ? QStringList({"CLIENTES", "NOTAS"}) : QStringList{"CLIENTES"});
            if (c.depois) {
                db.ExecuteImmediate(QString::fromLatin1(c.depois));
                db.DefaultTransaction().CommitRetaining();
                // alheia marks a database that cannot be a cut-short run of this list. Deleting
                // one of the two records of CLIENTES is enough, since a table's records go in all
                // together or not at all.
                EXPECT_TRUE(LeMigracaoIncompleta(db, {clientes, notas}).alheia);
            }
            db.Close();
        }
        // Taken after the connection above is closed, so that the bytes compared at the end are
        // not still being changed by it.
        const QByteArray antes = pranchelotest::Le(banco);
        fb::Database db;
        // No answer is queued for an offer to complete or replace; the list of questions below
        // must hold the one about the records and nothing else.
        amb.dialogos.answerYes().answerSaveFile(banco);
        CriaBancoDadosInterbase(db, {clientes, notas}, pasta.path(), "x");
        EXPECT_EQ(amb.dialogos.questions(), QStringList{"Passa também os registros?"});
        EXPECT_EQ(amb.dialogos.messages(), QStringList{"Arquivo já existe. não pode ser criado"});
        EXPECT_FALSE(db.Connected());
        EXPECT_TRUE(amb.relatos.empty());
        // Compared as a plain truth value, so a failure prints the short message and not the bytes
        // of two databases.
        EXPECT_TRUE(pranchelotest::Le(banco) == antes) << "the file was not opened";
    }
}

namespace {

// The file a run killed in its first moments leaves where the database was
// being created: of 0 bytes, cut short after its first page, its pages
// after the header emptied; or a file of another kind, long or short.
void EstragaBanco(const QString& banco, const char* como) {
    const QByteArray modo(como);
    // About 124,000 bytes of text, long enough not to be taken for a cut-short database, so the
    // reason given has to be its content. The short variant below has the same text once, and
    // there the size is the reason.
    if (modo == "texto") return pranchelotest::Grava(banco, QByteArray("isto não é um banco de dados\n").repeated(4000));
    if (modo == "curto") return pranchelotest::Grava(banco, "isto não é um banco de dados");
    if (modo == "vazio") return pranchelotest::Grava(banco, {});
    // The remaining two kinds start from a real database, so the header page they keep is a true
    // one.
    pranchelotest::CriaBanco(banco);
    QByteArray bytes = pranchelotest::Le(banco);
    // Makes sure there are pages after the header to cut off or to empty, whatever the page size
    // is.
    ASSERT_GT(bytes.size(), 4 * 16384);
    // The header page gives the page size, after the page's 16-byte head.
    const int pagina = quint8(bytes.at(16)) | (quint8(bytes.at(17)) << 8);
    // The size is read low byte first: 0x00 followed by 0x20 gives 0x20 << 8, which is 8192. A
    // size of 0 would make the cut below empty the whole file, which is the separate case "vazio".
    ASSERT_GE(pagina, 1024);
    // With pages of 8192 bytes, "cortado" keeps the first 8192 and drops the rest. The other kind
    // keeps the file's length and the header and sets the bytes from 8192 on to zero, so that the
    // size and the header look right and the content does not.
    if (modo == "cortado")
        bytes.truncate(pagina);
    else
        bytes.replace(pagina, bytes.size() - pagina, QByteArray(bytes.size() - pagina, '\0'));
    pranchelotest::Grava(banco, bytes);
}

}  // namespace

// The user's desktop trash in a folder of the test's own for as long as
// it lives.
class LixeiraDoTeste {
public:
    // The old values are read in the initialiser list, before the body replaces them. The
    // environment belongs to the whole process, so an object of this class affects everything that
    // runs while it lives.
    explicit LixeiraDoTeste(const QString& casa)
        : casaAntes_(qgetenv("HOME")), dadosAntes_(qgetenv("XDG_DATA_HOME")), casa_(casa) {
        // mkpath also makes casa itself. The trash folder is left for the code under test to
        // create below dados, which is where the desktop convention puts it.
        QDir().mkpath(casa + "/dados");
        qputenv("HOME", casa.toLocal8Bit());
        qputenv("XDG_DATA_HOME", (casa + "/dados").toLocal8Bit());
    }
    ~LixeiraDoTeste() {
        // Puts both variables back, so that later tests in the same process see the environment
        // they would have had.
        qputenv("HOME", casaAntes_);
        qputenv("XDG_DATA_HOME", dadosAntes_);
    }
    // The files in the trash, by name, with their bytes.
    QMap<QString, QByteArray> Arquivos() const {
        QMap<QString, QByteArray> r;
        // The desktop convention keeps trashed files under Trash/files and their records of origin
        // elsewhere, so these are the files alone. When nothing was trashed the folder does not
        // exist and the map comes back empty.
        const QDir d(casa_ + "/dados/Trash/files");
        for (const QString& nome : d.entryList(QDir::Files)) r.insert(nome, pranchelotest::Le(d.filePath(nome)));
        return r;
    }

private:
    QByteArray casaAntes_, dadosAntes_;
    QString casa_;
};

// A run killed as it created the database leaves a file the engine cannot
// read: each button offers to replace it, and on Yes sends it to the
// desktop trash (whole, to be taken back), creates the database again and
// migrates into it; on No the file stays as it was. A database of tables
// is never offered for replacement.
TEST(PdxMigration, AFileLeftByARunKilledAsItCreatedTheDatabaseIsOfferedForReplacementByEitherButton) {
    // como is the kind of damage passed to EstragaBanco; motivo is the reason that the question
    // must give the user in brackets.
    struct Estrago {
        const char* como;
        const char* motivo;
    };
    // The size is judged before the content: a short text file and a database cut after its first
    // page get the same reason, while the long text is named as no database at all.
    const Estrago estragos[] = {
        {"vazio", "arquivo vazio, de 0 bytes"},
        {"cortado", "o arquivo é menor que um banco de dados: foi cortado ou é de outro tipo"},
        {"curto", "o arquivo é menor que um banco de dados: foi cortado ou é de outro tipo"},
        {"inconsistente", "o Firebird considera o arquivo inconsistente"},
        {"texto", "o arquivo não é um banco de dados do Firebird"},
    };
    for (const Estrago& e : estragos) {
        for (const bool criaBanco : {true, false}) {
            for (const bool sim : {true, false}) {
                SCOPED_TRACE(std::string(e.como) + (criaBanco ? ", Cria Banco" : ", Migra Dados") +
                             (sim ? ", Yes" : ", No"));
                pranchelotest::Ambiente amb;
                testsupport::TempFolder pasta;
                // Declared after pasta, so it is destroyed first and the environment no longer
                // points into the folder when the folder is removed.
                const LixeiraDoTeste lixeira(pasta.file("casa"));
                const QString clientes = pdxtest::Clientes(pasta.path());
                const QString banco = pasta.file("morta.fdb");
                // EstragaBanco checks with ASSERTs of its own, which end that function and not
                // this test. The wrapper turns such a failure into an end here as well.
                ASSERT_NO_FATAL_FAILURE(EstragaBanco(banco, e.como));
                const QByteArray antes = pranchelotest::Le(banco);
                fb::Database db;
                ui::FileDialog salvar(ui::FileDialog::Mode::Save);
                if (criaBanco) {
                    // answerQuestion takes the Yes or No of the case, and it answers the
                    // replacement offer. The first Yes is for the records.
                    amb.dialogos.answerYes().answerSaveFile(banco).answerQuestion(sim);
                    CriaBancoDadosInterbase(db, {clientes}, pasta.path(), "x");
                } else {
                    amb.dialogos.answerSaveFile(banco).answerQuestion(sim);
                    MigraDadosInterbase(db, {clientes}, salvar, "x");
                }
                const QString pergunta = QStringLiteral("O arquivo já existe e não é um Banco de Dados (") +
                                         QString::fromUtf8(e.motivo) +
                                         QStringLiteral("). Substitui o arquivo por um Banco de Dados novo (o arquivo vai para a lixeira)?");
                EXPECT_EQ(amb.dialogos.questions().filter(QStringLiteral("Substitui")), QStringList{pergunta});
                // After a No nothing may have happened: no connection, no summary, the same bytes
                // in place and nothing in the trash. The rest of the loop body is for the Yes
                // cases.
                if (!sim) {
                    EXPECT_FALSE(db.Connected());
                    EXPECT_TRUE(pranchelotest::Le(banco) == antes) << "the file was left as it was";
                    EXPECT_TRUE(lixeira.Arquivos().isEmpty());
                    EXPECT_TRUE(amb.relatos.empty());
                    continue;
                }
                // The comparison covers names and bytes, so it also fails when a second file has
                // been trashed or when the damaged file was changed before it was moved.
                EXPECT_EQ(lixeira.Arquivos(), (QMap<QString, QByteArray>{{QStringLiteral("morta.fdb"), antes}}))
                    << "the file replaced is in the trash, whole";
                EXPECT_TRUE(amb.dialogos.messages().filter(QStringLiteral("já existe")).isEmpty())
                    << amb.dialogos.messages().join('\n').toStdString();
                ASSERT_TRUE(db.Connected());
                ASSERT_EQ(amb.relatos.size(), 1u);
                EXPECT_EQ(amb.relatos.front().mensagem, "Ok. Banco de Dados criado juntamente com tabelas");
                // The replacement behaves like a new database with either button: "Cria Banco" was
                // told to pass the records and gives 2, "Migra Dados" passes none and gives 0.
                EXPECT_EQ(Valores(db, "select count(*) from CLIENTES"), QStringList{criaBanco ? "2" : "0"});
                db.Close();
            }
        }
    }

    // A trash that cannot be reached (a file where its folder belongs): Yes
    // says so, and the file stays as it was, no database made in its place.
    {
        pranchelotest::Ambiente amb;
        testsupport::TempFolder pasta;
        const LixeiraDoTeste lixeira(pasta.file("casa"));
        // Has to come after lixeira, whose constructor makes casa/dados. A plain file in the place
        // of Trash prevents the folder from being created there.
        pranchelotest::Grava(pasta.file("casa/dados/Trash"), "não é uma pasta");
        const QString clientes = pdxtest::Clientes(pasta.path());
        const QString banco = pasta.file("morta.fdb");
        ASSERT_NO_FATAL_FAILURE(EstragaBanco(banco, "texto"));
        const QByteArray antes = pranchelotest::Le(banco);
        fb::Database db;
        amb.dialogos.answerYes().answerSaveFile(banco).answerYes();
        CriaBancoDadosInterbase(db, {clientes}, pasta.path(), "x");
        // The message must name the file, and must end by saying that it stayed as it was, which
        // the comparison of the bytes then confirms. The replacement goes by way of the trash or
        // not at all.
        const QStringList ditas = amb.dialogos.messages().filter(QStringLiteral("lixeira"));
        ASSERT_EQ(ditas.size(), 1) << amb.dialogos.messages().join(QLatin1Char(10)).toStdString();
        EXPECT_TRUE(ditas.first().startsWith(QStringLiteral("O arquivo não pode ser levado para a lixeira: ") + banco))
            << ditas.first().toStdString();
        EXPECT_TRUE(ditas.first().endsWith(QStringLiteral("; ficou como estava"))) << ditas.first().toStdString();
        EXPECT_FALSE(db.Connected());
        EXPECT_TRUE(pranchelotest::Le(banco) == antes) << "the file was left as it was";
        EXPECT_TRUE(amb.relatos.empty());
    }

    // A database of tables, and one of no table with nothing listed to
    // complete: only the second is offered, and only by "Cria Banco", the
    // other button migrating into it as into any database.
    for (const bool semTabelas : {false, true}) {
        for (const bool criaBanco : {true, false}) {
            SCOPED_TRACE(std::string(semTabelas ? "no table" : "a table") + (criaBanco ? ", Cria Banco" : ", Migra Dados"));
            pranchelotest::Ambiente amb;
            testsupport::TempFolder pasta;
            const QString banco = pasta.file("existe.fdb");
            {
                // Prepared on a connection of its own, closed before the button is pressed, so
                // that the press finds the file with nobody attached to it.
                fb::Database db;
                CriaBancoInterbase(db, banco, "x");
                ConectaBancoInterbase(db, banco, "x");
                if (!semTabelas) {
                    db.ExecuteImmediate(QStringLiteral("create table EXTRA (A integer)"));
                    db.DefaultTransaction().CommitRetaining();
                }
                db.Close();
            }
            fb::Database db;
            ui::FileDialog salvar(ui::FileDialog::Mode::Save);
            if (criaBanco) {
                // The last Yes would accept a replacement. It is queued for the database with a
                // table as well, so an offer wrongly made there would be taken up and would show
                // in the checks below.
                amb.dialogos.answerYes().answerSaveFile(banco).answerYes();
                CriaBancoDadosInterbase(db, {}, pasta.path(), "x");
            } else {
                amb.dialogos.answerSaveFile(banco);
                // With nothing listed there is nothing to complete, and "Migra Dados" simply works
                // on the database it was given.
                MigraDadosInterbase(db, {}, salvar, "x");
            }
            const QStringList substitui = amb.dialogos.questions().filter(QStringLiteral("Substitui"));
            if (semTabelas && criaBanco) {
                EXPECT_EQ(substitui, QStringList{"O arquivo já existe e é um Banco de Dados sem nenhuma tabela. "
                                                 "Substitui o arquivo por um Banco de Dados novo (o arquivo vai para a lixeira)?"});
                // After the Yes the button goes on to create the new database and stays connected
                // to it.
                EXPECT_TRUE(db.Connected());
            } else {
                EXPECT_TRUE(substitui.isEmpty()) << substitui.join('\n').toStdString();
            }
            if (!semTabelas && criaBanco) {
                EXPECT_EQ(amb.dialogos.messages(), QStringList{"Arquivo já existe. não pode ser criado"});
                EXPECT_FALSE(db.Connected());
            }
            // Whether a connection is open depends on the case: the refused one has none.
            if (db.Connected()) db.Close();
            // The table of the database that had one is still there.
            if (!semTabelas) {
                // Looks again through a fresh connection, after the press is over, so that what is
                // read is the file on disk. EXTRA must have survived both buttons.
                fb::Database depois;
                ConectaBancoInterbase(depois, banco, "x");
                EXPECT_EQ(Valores(depois, "select count(*) from rdb$relations where rdb$relation_name = 'EXTRA'"),
                          QStringList{"1"});
                depois.Close();
            }
        }
    }
}
