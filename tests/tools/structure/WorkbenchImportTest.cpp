// The workbench's import of desktop tables and its table drop, offscreen
// with scripted dialogs: each import started from "&Importar" as the user
// starts it, on origin files the test writes through the desktop-table
// layer, into databases embedded and on the private server.

#include "BancadaTeste.h"
#include "IndicesNativosTeste.h"

#include "desktop/Definitions.h"
#include "desktop/Table.h"
#include "fb/Catalog.h"
#include "tools/structure/metadata/TiposCampo.h"
#include "tools/structure/workbench/ImportaTabela.h"
#include "ui/PageControl.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <cmath>

using namespace pranchelo;
using pranchelotest::Bancada;
using pranchelotest::ItensLista;

namespace {

// Drives the window's buttons with dialog answers queued beforehand, then compares the questions,
// messages and lists it leaves with the rows actually stored. An import test writes an origin
// file, queues the chosen file and the replies, clicks inside Abre, and checks the window there,
// while it is still open. What reached the database is read through Outra, a connection apart from
// the window's, so uncommitted work does not show. Answers must be queued before the click that
// asks for them, in the order of the dialogs. The last test needs no window: it calls
// TipoColunaImportada and ValorImportado directly, the two functions that give a field's column
// and value.
fb::Value V() { return {}; }
// The cast fixes the stored kind: V(41) and fb::Value(int64_t(41)) hold the same alternative,
// which matters where the last test compares storage().index().
fb::Value V(int n) { return fb::Value(int64_t(n)); }
fb::Value V(double x) { return fb::Value(x); }
// Read as UTF-8 so that accented text such as D'Ávila survives. V("") is an empty text and V() an
// empty value; expectations below depend on keeping the two apart.
fb::Value V(const char* s) { return fb::Value(QString::fromUtf8(s)); }
fb::Value V(const QDate& d) { return fb::Value(d); }

using Linha = std::vector<fb::Value>;

// CLIENTES: Codigo the key, Nome a text of 40, Valor money, Nasc a date,
// Obs a memo.
void GravaClientes(const QString& caminho, const std::vector<Linha>& linhas) {
    // The "origem" folder has to exist before the table is written into it; mkpath also succeeds
    // when it is already there.
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    // The cells of a Linha follow this order, five to a row: {V(1), V("um"), V(1.0), V(), V()} is
    // key 1, a name, a value, and no date or memo.
    const std::vector<desktop::DefCampo> campos = {{"Codigo", desktop::kInteger, 0}, {"Nome", desktop::kString, 40},
                                                   {"Valor", desktop::kCurrency, 0}, {"Nasc", desktop::kDate, 0},
                                                   {"Obs", desktop::kMemo, 10}};
    // The 1 makes the first field, Codigo, the key; the NOT NULL in kCriaClientes comes from it.
    desktop::GravaParadox(caminho, campos, 1, linhas);
}

// Gives keys 1 to n without repeats, and no rows for n = 0. The remainder keeps the day between 1
// and 28, valid in January whatever n is: record 1 gets day 2, record 27 day 28, record 28 day 1
// and record 40 day 13.
std::vector<Linha> Clientes(int n) {
    std::vector<Linha> v;
    for (int i = 1; i <= n; ++i) v.push_back({V(i), V("nome"), V(1.5), V(QDate(2020, 1, i % 28 + 1)), V("obs")});
    return v;
}

// The CREATE TABLE of CLIENTES as the question shows it, written by hand.
const QString kCriaClientes = QStringLiteral(
    "CREATE TABLE CLIENTES ( \n"
    "\"CODIGO\" INTEGER NOT NULL , \n"
    "\"NOME\" VARCHAR ( 40 ), \n"
    "\"VALOR\" NUMERIC(18,4), \n"
    "\"NASC\" DATE, \n"
    "\"OBS\" BLOB SUB_TYPE 1\n"
    ")\n"
    "?");

// The name goes into the SQL without quotes, so Firebird folds it to capitals: it suits CLIENTES
// but would not find a table created as "Pedidos". An empty result also reads as 0, since value(0)
// then gives an empty string.
int Registros(fb::Database& db, const QString& tabela) {
    return pranchelotest::Linhas(db, QStringLiteral("SELECT COUNT(*) FROM ") + tabela).value(0).toInt();
}

// By the name exactly as the catalogue keeps it (the platform's look-up
// puts names in capitals).
bool ExisteTabela(Bancada& b, const char* nome) {
    // The name is compared as a string literal, so Pedidos and PEDIDOS are different tables here.
    // The count must be exactly 1.
    return pranchelotest::Linhas(*b.Outra(), QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = '%1'")
                                                 .arg(QLatin1String(nome))) == QStringList{"1"};
}

// Each TEST_P of this fixture runs twice, once per backend, with the same body and the same
// expectations; the one difference is the address handed to Bancada.
class WorkbenchImport : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        // A skip in SetUp keeps the test body from running. Without it, a "server" run with no
        // address would get the same empty string as the "embedded" one and pass without having
        // touched a server.
        if (QString::fromUtf8(GetParam()) == QLatin1String("server")) {
            servidor = testsupport::serverAddress();
            if (servidor.isEmpty()) GTEST_SKIP() << "no private server";
        }
    }
    // Stays empty for "embedded" and holds the private server's address for "server".
    QString servidor;
};
// The lambda ends each test's name with its backend, as in .../embedded. GoogleTest accepts
// letters, digits and underscores there, so a new value must keep to them and be unique.
INSTANTIATE_TEST_SUITE_P(Backends, WorkbenchImport, ::testing::Values("embedded", "server"),
                         [](const auto& info) { return std::string(info.param); });

// The three records cover different risks: the first has an apostrophe, a comma and a line break
// in its texts, the second has nothing but its key, and the third has a memo that looks like a
// decimal number.
TEST_P(WorkbenchImport, AParadoxTableGoesInWithItsTypesItsKeyAndEveryValueInItsKind) {
    Bancada b(servidor);
    const QString origem = b.pasta.file("origem/CLIENTES.DB");
    GravaClientes(origem, {
                              {V(1), V("D'Ávila"), V(12.34), V(QDate(2005, 3, 5)), V("primeira, com vírgula\ne 'aspas'")},
                              {V(2), V(), V(), V(), V()},
                              {V(3), V("Bruno"), V(1234.5), V(QDate(2005, 3, 15)), V("1,5")},
                          });
    b.Abre([&] {
        // The replies follow the order of the dialogs: the file, then yes to passing the records,
        // then yes to the CREATE TABLE. The copy is asked about first although it can only run
        // once the table exists.
        b.dialogos.answerOpenFile(origem).answerYes().answerYes();
        b.w->BbImpTabela->click();
        EXPECT_EQ(b.dialogos.questions(), (QStringList{"Passa os Registros?", kCriaClientes}));
        // The whole list is compared, so an additional message, or these two in the other order,
        // fails the test.
        EXPECT_EQ(b.dialogos.messages(),
                  (QStringList{"concluida a passagem de registros para CLIENTES", "Ok. Tabela Importada"}));
        EXPECT_EQ(ItensLista(b.w->ListBox1), QStringList{"CLIENTES"});
        EXPECT_EQ(ItensLista(b.w->ListBox21), QStringList{"CLIENTES"});
        // After the copy the label and the bar both stand at the last record, 3 of 3.
        EXPECT_EQ(b.w->Label4->text(), "3");
        EXPECT_EQ(b.w->ProgressBar1->value(), 3);
        // isHidden reads the panel's own flag. isVisible would also be false whenever a parent is
        // not shown, and would then prove nothing.
        EXPECT_TRUE(b.w->Panel7->isHidden());
        EXPECT_TRUE(b.w->BbImpTabela->isEnabled());
        // The window's own connection goes on working.
        EXPECT_EQ(Registros(b.w->db, "CLIENTES"), 3);
    });
    // The import also keeps the folder of the chosen file, without the file's name, under PATH/DB
    // in the configuration file.
    EXPECT_EQ(ini::IniFile(CaminhoArquivosCfg()).ReadString("PATH", "DB", ""), QFileInfo(origem).absolutePath());
    auto outra = b.Outra();
    // name | type | sub-type | precision | scale | characters | not null
    EXPECT_EQ(pranchelotest::Linhas(
                  *outra,
                  "SELECT TRIM(RF.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, COALESCE(F.RDB$FIELD_SUB_TYPE, 0), "
                  "COALESCE(F.RDB$FIELD_PRECISION, 0), F.RDB$FIELD_SCALE, COALESCE(F.RDB$CHARACTER_LENGTH, 0), "
                  "COALESCE(RF.RDB$NULL_FLAG, 0) FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F "
                  "ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE WHERE RF.RDB$RELATION_NAME = 'CLIENTES' "
                  "ORDER BY RF.RDB$FIELD_POSITION"),
              (QStringList{"CODIGO|8|0|0|0|0|1", "NOME|37|0|0|0|40|0", "VALOR|16|1|18|-4|0|0", "NASC|12|0|0|0|0|0",
                           "OBS|261|1|0|0|0|0"}));
    // An apostrophe and a comma kept, an empty text '' and an empty
    // number 0, an empty date NULL, both dates day first, the cents kept.
    EXPECT_EQ(pranchelotest::Linhas(*outra, "SELECT CODIGO, NOME, VALOR, NASC, OBS FROM CLIENTES ORDER BY CODIGO"),
              (QStringList{"1|D'Ávila|12,34|05/03/2005|primeira, com vírgula\ne 'aspas'", "2||0|<null>|",
                           "3|Bruno|1234,5|15/03/2005|1,5"}));
    // Day and month are read apart because 05/03 alone is ambiguous: with the two swapped, 5 March
    // would be stored as 3 May and would come back as 3|5. The second record has no date and is
    // left out.
    EXPECT_EQ(pranchelotest::Linhas(*outra, "SELECT EXTRACT(DAY FROM NASC), EXTRACT(MONTH FROM NASC) FROM CLIENTES "
                                            "WHERE NASC IS NOT NULL ORDER BY CODIGO"),
              (QStringList{"5|3", "15|3"}));
}

// Any end other than success must undo all the records, not just the one at fault: the first case
// has a good record before the bad one, and the others have copied several by the time they are
// cancelled, yet the table must end with no rows. The table itself stays, since its creation is
// kept apart from the copy.
TEST_P(WorkbenchImport, ARefusedRecordOrACancelLeavesTheNewTableEmptyAndSaysSo) {
    const struct {
        const char* caso;
        std::vector<Linha> linhas;
        // Done in the window while the copy is about to copy this record
        // (0: nothing).
        int registro;
        // Runs in the window's thread. It is empty in the first case and is not called there,
        // because records are counted from 1 and none matches registro 0.
        std::function<void(TFrInterbase&)> acao;
        const char* mensagem;
    } casos[] = {
        {"a money value beyond NUMERIC(18,4) in the second record",
         {{V(1), V("um"), V(1.0), V(), V()}, {V(2), V("dois"), V(1e20), V(), V()}, {V(3), V("tres"), V(3.0), V(), V()}},
         0,
         {},
         "erro em [registro 2 de 3]: campo \"VALOR\": o valor 1e+20 não cabe em NUMERIC(18,4)\n"
         "nenhum registro foi passado: a tabela CLIENTES ficou vazia"},
        {"Cancela at the tenth of forty records", Clientes(40), 10, [](TFrInterbase& w) { w.BtCancelaCopia->click(); },
         "passagem de registros cancelada antes do registro 11 de 40: "
         "nenhum registro foi passado: a tabela CLIENTES ficou vazia"},
        {"Esc at the tenth record cancels and the window stays", Clientes(40), 10, [](TFrInterbase& w) { w.reject(); },
         "passagem de registros cancelada antes do registro 11 de 40: "
         "nenhum registro foi passado: a tabela CLIENTES ficou vazia"},
        {"closing the window at the tenth record cancels and the window stays", Clientes(40), 10,
         [](TFrInterbase& w) { EXPECT_FALSE(w.close()); },
         "passagem de registros cancelada antes do registro 11 de 40: "
         "nenhum registro foi passado: a tabela CLIENTES ficou vazia"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // A new bench for each case: with CLIENTES left over from the case before, the import
        // would refuse the name and no copy would start.
        Bancada b(servidor);
        const QString origem = b.pasta.file("origem/CLIENTES.DB");
        GravaClientes(origem, c.linhas);
        // Written from inside the copy and checked after the window is done; the blocking call
        // below finishes each write before the copy goes on.
        bool bloqueada = false, cancelaVisivel = false;
        int progresso = 0;
        // Called with the copy object before its records are passed, which is the moment to hang
        // the per-record hook on it.
        b.w->AoIniciarCopia = [&](CopiaRegistrosFirebird& copia) {
            copia.AoIniciarRegistro = [&](int registro) {
                if (registro != c.registro) return;
                // The hook runs in the copy's thread while widgets belong to the window's, so the
                // action is posted there and the copy waits for it. The cancel is thus in place
                // before record 10 goes on, which makes "antes do registro 11" exact instead of a
                // matter of timing. This needs the window's event loop running during the copy;
                // called from the window's own thread, the same connection would deadlock.
                QMetaObject::invokeMethod(
                    b.w.get(),
                    [&] {
                        // Taken while the copy is held at this record: neither button may start
                        // other work on the connection meanwhile.
                        bloqueada = !b.w->BbImpTabela->isEnabled() && !b.w->BitBtn1->isEnabled();
                        cancelaVisivel = !b.w->BtCancelaCopia->isHidden();
                        progresso = b.w->Label4->text().toInt();
                        c.acao(*b.w);
                    },
                    Qt::BlockingQueuedConnection);
            };
        };
        b.Abre([&] {
            // A marker: QDialog::reject would turn the result into Rejected. Finding Accepted
            // afterwards shows that Esc or the close cancelled the copy without also ending the
            // dialog.
            b.w->setResult(QDialog::Accepted);
            b.dialogos.answerOpenFile(origem).answerYes().answerYes();
            b.w->BbImpTabela->click();
            // One message alone: a refused or cancelled copy must not be followed by "Ok. Tabela
            // Importada".
            EXPECT_EQ(b.dialogos.messages(), QStringList{QString::fromUtf8(c.mensagem)});
            // The table was created before the copy failed, so it is listed even though it is
            // empty.
            EXPECT_EQ(ItensLista(b.w->ListBox1), QStringList{"CLIENTES"});
            EXPECT_TRUE(b.w->Panel7->isHidden());
            EXPECT_TRUE(b.w->BbImpTabela->isEnabled());
            EXPECT_TRUE(b.w->BitBtn1->isEnabled());
            EXPECT_EQ(b.w->result(), int(QDialog::Accepted));
            // The catalogue connection stays as well.
            EXPECT_TRUE(b.conexao.db.Connected());
        });
        // In the case with registro 0 the hook returned early for all its records, so the three
        // variables still hold their starting values and say nothing.
        if (c.registro > 0) {
            EXPECT_TRUE(bloqueada);
            EXPECT_TRUE(cancelaVisivel);
            // The first record is told at once, later ones as time passes.
            EXPECT_GE(progresso, 1);
            // While the tenth record is starting, at most nine are done, so the label has to read
            // something from 1 to 9.
            EXPECT_LT(progresso, c.registro);
        }
        auto outra = b.Outra();
        // Asked apart from the count, because the message promises both things: the table is there
        // and it has no rows.
        EXPECT_TRUE(fb::catalog::TableExists(*outra, "CLIENTES"));
        EXPECT_EQ(Registros(*outra, "CLIENTES"), 0);
    }
}

// The second record leaves the number, the date and the memo blank, and each ends differently: 0,
// NULL and an empty text. The logicals become the letters T and F in a CHAR(1).
TEST(WorkbenchImportDBase, ADBaseTableGoesInWithItsLogicalsAsTOrFAndItsMemos) {
    Bancada b;
    const QString origem = b.pasta.file("origem/PRODUTOS.DBF");
    QDir().mkpath(QFileInfo(origem).absolutePath());
    // For a number the definition gives its width and, last, its decimals: PRECO with 10 and 2
    // becomes NUMERIC(10,2). With no key there is no NOT NULL in the question.
    desktop::GravaDBase(origem,
                        {{"NOME", desktop::kString, 20}, {"PRECO", desktop::kFloat, 10, false, 2},
                         {"VALIDO", desktop::kBoolean, 1}, {"VENCE", desktop::kDate, 8}, {"OBS", desktop::kMemo, 10}},
                        {{V("ARROZ"), V(12.5), fb::Value(true), V(QDate(2005, 3, 15)), V("memo, um")},
                         {V("FEIJAO"), V(), fb::Value(false), V(), V()}},
                        3);
    b.Abre([&] {
        b.dialogos.answerOpenFile(origem).answerYes().answerYes();
        b.w->BbImpTabela->click();
        EXPECT_EQ(b.dialogos.questions(), (QStringList{"Passa os Registros?", "CREATE TABLE PRODUTOS ( \n"
                                                                              "\"NOME\" VARCHAR ( 20 ), \n"
                                                                              "\"PRECO\" NUMERIC(10,2), \n"
                                                                              "\"VALIDO\" CHAR(1), \n"
                                                                              "\"VENCE\" DATE, \n"
                                                                              "\"OBS\" BLOB SUB_TYPE 1\n"
                                                                              ")\n"
                                                                              "?"}));
        EXPECT_EQ(b.dialogos.messages(),
                  (QStringList{"concluida a passagem de registros para PRODUTOS", "Ok. Tabela Importada"}));
    });
    EXPECT_EQ(pranchelotest::Linhas(*b.Outra(), "SELECT NOME, PRECO, VALIDO, VENCE, OBS FROM PRODUTOS ORDER BY NOME"),
              (QStringList{"ARROZ|12,5|T|15/03/2005|memo, um", "FEIJAO|0|F|<null>|"}));
}

// The numbers of a dBase file written by the desktop-table layer go in digit
// for digit: an 18-digit ID (past what a double holds) into BIGINT, a
// number with decimals into NUMERIC of its width, one wider than 18 digits
// into the 18 Firebird keeps; an empty one as 0.
TEST(WorkbenchImportDBase, EveryDigitOfADBaseNumberGoesIntoAnExactColumn) {
    Bancada b;
    const QString origem = b.pasta.file("origem/NOTAS.DBF");
    QDir().mkpath(QFileInfo(origem).absolutePath());
    {
        // Written field by field through Table so that the numbers go in as text; a V(double)
        // would have lost the last digits before the import even began.
        desktop::Table t;
        t.setTableName(origem);
        // One field for each outcome: 18 digits without decimals gives BIGINT, 20 with 2 decimals
        // is cut to NUMERIC(18,2), and 5 digits fit an INTEGER.
        t.FieldDefinitions() = {{"ID", desktop::kFloat, 18, false, 0},
                                {"VALOR", desktop::kFloat, 20, false, 2},
                                {"QTD", desktop::kFloat, 5, false, 0}};
        t.CreateTable();
        t.Open();
        // Chosen so that a pass through double would show. 9007199254740993 is 2^53 + 1, the first
        // whole number a double cannot hold, and 123456789012345678 and 123456789012345679 would
        // both round to 123456789012345680. The decimal comma is how setAsString is given its
        // numbers here.
        const char* const linhas[][3] = {
            {"123456789012345678", "123456789012345,67", "7"},
            {"-9007199254740993", "-0,05", ""},
            {"123456789012345679", "", "-9999"},
        };
        for (const auto& l : linhas) {
            t.Append();
            t.FieldByName("ID").setAsString(l[0]);
            t.FieldByName("VALOR").setAsString(l[1]);
            t.FieldByName("QTD").setAsString(l[2]);
            t.Post();
        }
        // Closed, and gone at the end of the block, before the import opens the same file.
        t.Close();
    }
    b.Abre([&] {
        b.dialogos.answerOpenFile(origem).answerYes().answerYes();
        b.w->BbImpTabela->click();
        EXPECT_EQ(b.dialogos.questions(), (QStringList{"Passa os Registros?", "CREATE TABLE NOTAS ( \n"
                                                                              "\"ID\" BIGINT, \n"
                                                                              "\"VALOR\" NUMERIC(18,2), \n"
                                                                              "\"QTD\" INTEGER\n"
                                                                              ")\n"
                                                                              "?"}));
        EXPECT_EQ(b.dialogos.messages(),
                  (QStringList{"concluida a passagem de registros para NOTAS", "Ok. Tabela Importada"}));
    });
    // The casts make the engine write the digits, so no number conversion on the client can hide
    // or cause a difference; this is also why the decimals show a point here and a comma in the
    // other tests. The blank VALOR arrives as 0.00 and the blank QTD as 0.
    EXPECT_EQ(pranchelotest::Linhas(*b.Outra(), "SELECT CAST(ID AS VARCHAR(24)), CAST(VALOR AS VARCHAR(24)), QTD "
                                                "FROM NOTAS ORDER BY ID"),
              (QStringList{"-9007199254740993|-0.05|0", "123456789012345678|123456789012345.67|7",
                           "123456789012345679|0.00|-9999"}));
}

// The first tag of the .MDX is not unique and its field is blank in a
// record: no NOT NULL for it, and every record goes in.
TEST(WorkbenchImportDBase, ATagThatIsNotUniqueIsNoKeyAndItsFieldTakesABlank) {
    Bancada b;
    const QString origem = b.pasta.file("origem/PESSOAS.DBF");
    QDir().mkpath(QFileInfo(origem).absolutePath());
    // A Decimal is its digits and a power of ten, so {2, 0} is 2. The second NOME is blank: had
    // the column become NOT NULL because of its tag, a NULL there would be refused.
    desktop::GravaDBase(origem, {{"NOME", desktop::kString, 20}, {"COD", desktop::kFloat, 6}},
                        {{V("ANA"), fb::Value(fb::Decimal{1, 0})}, {V(), fb::Value(fb::Decimal{2, 0})}}, 4);
    // The index file lies beside the table under the same base name and must be there before the
    // import looks at the table.
    pranchelotest::Grava(b.pasta.file("origem/PESSOAS.MDX"), indicesnativos::Mdx("PESSOAS", {{"NOME", "NOME"}}));
    b.Abre([&] {
        b.dialogos.answerOpenFile(origem).answerYes().answerYes();
        b.w->BbImpTabela->click();
        // NOME carries no NOT NULL although it is the first field and has a tag.
        EXPECT_EQ(b.dialogos.questions(), (QStringList{"Passa os Registros?", "CREATE TABLE PESSOAS ( \n"
                                                                              "\"NOME\" VARCHAR ( 20 ), \n"
                                                                              "\"COD\" INTEGER\n"
                                                                              ")\n"
                                                                              "?"}));
    });
    // A blank text goes in as an empty text.
    EXPECT_EQ(pranchelotest::Linhas(*b.Outra(), "SELECT NOME, COD FROM PESSOAS ORDER BY COD"),
              (QStringList{"ANA|1", "|2"}));
}

// --------------------------------------------------------- names, keys, answers

TEST(WorkbenchImportChoices, ANameAlreadyListedIsRefusedInItsOwnLetters) {
    Bancada b;
    // Created before the window opens, so that the table is already in the list the import checks
    // against.
    pranchelotest::Executa(*b.Outra(), {"CREATE TABLE CLIENTES (CODIGO INTEGER)"});
    // The file's name is in small letters on purpose: it must match CLIENTES regardless of case,
    // while the message repeats it as the file has it.
    const QString origem = b.pasta.file("origem/clientes.db");
    GravaClientes(origem, Clientes(2));
    b.Abre([&] {
        // Clears the selection first; the current item found below can then only come from the
        // refusal, which points at the existing table.
        b.w->ListBox1->setCurrentRow(-1);
        b.dialogos.answerOpenFile(origem);
        b.w->BbImpTabela->click();
        EXPECT_EQ(b.dialogos.messages(), QStringList{"Já existe uma tabela clientes no banco de dados"});
        EXPECT_TRUE(b.dialogos.questions().isEmpty());
        // An ASSERT leaves just this lambda, which is enough to avoid using a null item; the row
        // count after Abre is still checked.
        ASSERT_NE(b.w->ListBox1->currentItem(), nullptr);
        EXPECT_EQ(b.w->ListBox1->currentItem()->text(), "CLIENTES");
    });
    // The origin had two records: a 0 shows that none was added to the table already there.
    EXPECT_EQ(Registros(*b.Outra(), "CLIENTES"), 0);
}

// One origin is imported twice through the same window. The declined first attempt must leave
// nothing behind, or the second would be refused for a name already listed.
TEST(WorkbenchImportChoices, AKeyWithinTheKeysNameIsNotNullADeclinedCreateDoesNothingAndNoToTheCopyKeepsTheTable) {
    Bancada b;
    const QString origem = b.pasta.file("origem/PEDIDOS.DB");
    QDir().mkpath(QFileInfo(origem).absolutePath());
    // Only Codigo is the key, yet Cod is expected as NOT NULL too, because its name is contained
    // in the key's name. The record has a value in both.
    desktop::GravaParadox(origem,
                          {{"Codigo", desktop::kInteger, 0}, {"Cod", desktop::kSmallint, 0},
                           {"Descricao", desktop::kString, 20}},
                          1, {{V(1), V(7), V("x")}});
    const QString cria = QStringLiteral(
        "CREATE TABLE PEDIDOS ( \n"
        "\"CODIGO\" INTEGER NOT NULL , \n"
        "\"COD\" SMALLINT NOT NULL , \n"
        "\"DESCRICAO\" VARCHAR ( 20 )\n"
        ")\n"
        "?");
    b.Abre([&] {
        // The CREATE TABLE declined: no table, no message.
        b.dialogos.answerOpenFile(origem).answerYes().answerNo();
        b.w->BbImpTabela->click();
        EXPECT_EQ(b.dialogos.questions(), (QStringList{"Passa os Registros?", cria}));
        EXPECT_TRUE(b.dialogos.messages().isEmpty());
        EXPECT_TRUE(b.w->Panel7->isHidden());
        EXPECT_TRUE(b.w->ListBox1->count() == 0);
        EXPECT_FALSE(fb::catalog::TableExists(*b.Outra(), "PEDIDOS"));

        // No to the copy: the table alone, listed at once.
        b.dialogos.clear();
        // The first reply is for the copy and the second for the CREATE TABLE, so No followed by
        // Yes creates the table without its records, and the message about passing records is
        // absent.
        b.dialogos.answerOpenFile(origem).answerNo().answerYes();
        b.w->BbImpTabela->click();
        EXPECT_EQ(b.dialogos.messages(), QStringList{"Ok. Tabela Importada"});
        EXPECT_EQ(ItensLista(b.w->ListBox1), QStringList{"PEDIDOS"});
        EXPECT_EQ(ItensLista(b.w->ListBox21), QStringList{"PEDIDOS"});
    });
    auto outra = b.Outra();
    EXPECT_EQ(pranchelotest::Linhas(*outra, "SELECT TRIM(RDB$FIELD_NAME), COALESCE(RDB$NULL_FLAG, 0) "
                                            "FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'PEDIDOS' "
                                            "ORDER BY RDB$FIELD_POSITION"),
              (QStringList{"CODIGO|1", "COD|1", "DESCRICAO|0"}));
    EXPECT_EQ(Registros(*outra, "PEDIDOS"), 0);
}

// Nothing to copy is a success, not an error: the yes to the copy still brings its closing
// message, with the counter at 0.
TEST(WorkbenchImportChoices, AnOriginWithoutRecordsCreatesItsTableAndEndsItsCopy) {
    Bancada b;
    const QString origem = b.pasta.file("origem/CLIENTES.DB");
    GravaClientes(origem, {});
    b.Abre([&] {
        b.dialogos.answerOpenFile(origem).answerYes().answerYes();
        b.w->BbImpTabela->click();
        EXPECT_EQ(b.dialogos.messages(),
                  (QStringList{"concluida a passagem de registros para CLIENTES", "Ok. Tabela Importada"}));
        EXPECT_EQ(b.w->Label4->text(), "0");
        EXPECT_EQ(ItensLista(b.w->ListBox1), QStringList{"CLIENTES"});
    });
    EXPECT_EQ(Registros(*b.Outra(), "CLIENTES"), 0);
}

TEST(WorkbenchImportChoices, TheOtherOriginsOnlyShowTheirPagesAndAClosedDatabaseIsSaid) {
    Bancada b;
    b.Abre([&] {
        // Built inside Abre because it holds pointers to the open window's widgets. A null pagina
        // marks the case where the chooser is cancelled and the page must not change.
        const struct {
            QRadioButton* origem;
            const char* arquivo;
            QWidget* pagina;
            const char* filtro;
        } casos[] = {
            {b.w->RadioButton2, "OUTRO.GDB", b.w->TabImportaFirebird,
             "Bancos de Dados Interbase/Firebird (*.gdb);;Todos os arquivos (*.*)"},
            {b.w->RadioButton3, "OUTRO.MDB", b.w->TabImportaAccess,
             "Bancos de Dados Access (*.mdb);;Todos os arquivos (*.*)"},
            {b.w->RadioButton1, "NADA.DB", nullptr, "Paradox (*.db);;DBase (*.dbf);;Todos os arquivos (*.*)"},
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(c.arquivo);
            b.dialogos.clear();
            // Back to the starting page each time, so that the page found afterwards is the result
            // of this click and not of the case before.
            b.w->PageControl1->setActivePage(b.w->TabBancoDados);
            c.origem->click();
            if (c.pagina) {
                b.dialogos.answerOpenFile(b.pasta.file(c.arquivo));
                b.w->BbImpTabela->click();
                EXPECT_EQ(b.w->PageControl1->ActivePage(), c.pagina);
                EXPECT_TRUE(b.dialogos.messages().isEmpty());
            } else {
                b.dialogos.answerOpenFile(QString());  // the chooser cancelled
                b.w->BbImpTabela->click();
                EXPECT_EQ(b.w->PageControl1->ActivePage(), b.w->TabBancoDados);
            }
            // Guards first() below, which must not be called on an empty list. The chooser is
            // recorded even when it is cancelled, so its filter can be checked in all three cases.
            ASSERT_FALSE(b.dialogos.shown().isEmpty());
            EXPECT_EQ(b.dialogos.shown().first().filter, QString::fromUtf8(c.filtro));
        }
        b.dialogos.clear();
        b.w->BbFecha->click();
        b.w->BbImpTabela->click();
        EXPECT_EQ(b.dialogos.messages(), QStringList{"Nenhum banco de dados interbase aberto."});
        // The one dialog shown is the message itself: with the database closed, no file chooser
        // comes up first.
        EXPECT_EQ(b.dialogos.shown().size(), 1);
    });
}

// --------------------------------------------------------- drop

TEST(WorkbenchImportDrop, ExcluirTabelaDropsTheSelectedTableQuotedWhenItMustBeAndRefillsBothLists) {
    Bancada b;
    // Pedidos is created in quotes, so it keeps its small letters and a DROP without quotes would
    // look for PEDIDOS. LOTES refers to CLIENTES, which makes the engine refuse to drop the
    // latter.
    pranchelotest::Executa(*b.Outra(), {"CREATE TABLE CLIENTES (CODIGO INTEGER NOT NULL PRIMARY KEY)",
                                        "CREATE TABLE \"Pedidos\" (ID INTEGER)",
                                        "CREATE TABLE LOTES (CLIENTE INTEGER REFERENCES CLIENTES (CODIGO))"});
    b.Abre([&] {
        EXPECT_EQ(ItensLista(b.w->ListBox1), (QStringList{"CLIENTES", "LOTES", "Pedidos"}));
        // No current row: the click must end in the reminder, without asking anything.
        b.w->ListBox1->setCurrentRow(-1);
        b.w->BitBtn4->click();
        EXPECT_EQ(b.dialogos.messages(), QStringList{"Antes, selecione a tabela ao lado"});

        b.dialogos.clear();
        // Rows count from 0, so 2 is Pedidos in the list checked above.
        b.w->ListBox1->setCurrentRow(2);
        b.dialogos.answerNo();
        b.w->BitBtn4->click();
        EXPECT_EQ(b.dialogos.questions(), QStringList{"excluir a tabela Pedidos?"});
        EXPECT_TRUE(ExisteTabela(b, "Pedidos"));

        b.dialogos.clear();
        b.dialogos.answerYes();
        // No new selection is made: after the No, Pedidos is still the current row.
        b.w->BitBtn4->click();
        EXPECT_EQ(b.dialogos.messages(), QStringList{"tabela excluida"});
        EXPECT_EQ(ItensLista(b.w->ListBox1), (QStringList{"CLIENTES", "LOTES"}));
        EXPECT_EQ(ItensLista(b.w->ListBox21), (QStringList{"CLIENTES", "LOTES"}));
        EXPECT_FALSE(ExisteTabela(b, "Pedidos"));

        // Referenced by LOTES: the engine's refusal, nothing dropped, the
        // window's connection still at work.
        b.dialogos.clear();
        b.w->ListBox1->setCurrentRow(0);
        b.dialogos.answerYes();
        // The handler is called directly instead of through click(), since Qt does not support
        // exceptions thrown across its signal delivery.
        EXPECT_THROW(b.w->BitBtn4Click(), std::exception);
        EXPECT_TRUE(b.dialogos.messages().isEmpty());
        EXPECT_TRUE(fb::catalog::TableExists(*b.Outra(), "CLIENTES"));
        // The failed drop must leave the window with a live transaction; the count that follows
        // uses it.
        EXPECT_TRUE(b.w->tr.InTransaction());
        EXPECT_EQ(Registros(b.w->db, "CLIENTES"), 0);
    });
}

// --------------------------------------------------------- a field's column and value

TEST(WorkbenchImportValues, EachKindGivesItsColumnTypeAndItsValue) {
    using desktop::DefCampo;
    const QDateTime momento(QDate(2005, 3, 5), QTime(10, 0));
    // Each row is a field, what the file holds, the column declared for it and the value sent. A
    // width counts the sign: -99999999 fills 9 places and still fits INTEGER. For kBCD the 2 gives
    // the decimals, hence NUMERIC(18,2). Money is scaled by 10^4, so 12.34 becomes 123400 and
    // -0.005 becomes -50. Blank texts, memos and numbers become empty texts or zeros, while blank
    // logicals, dates, times and binary fields stay null.
    const struct {
        DefCampo campo;
        fb::Value origem;
        const char* coluna;
        fb::Value esperado;
    } casos[] = {
        {{"T", desktop::kString, 12}, V("d'Ávila"), "VARCHAR ( 12 )", V("d'Ávila")},
        {{"T", desktop::kString, 12}, V(), "VARCHAR ( 12 )", V("")},
        {{"I", desktop::kInteger, 0}, V(), "INTEGER", V(0)},
        {{"I", desktop::kAutoInc, 0}, V(41), "INTEGER", V(41)},
        {{"S", desktop::kSmallint, 0}, V(-3), "SMALLINT", V(-3)},
        // A Paradox number (no width) stays floating point.
        {{"F", desktop::kFloat, 0}, V(), "DOUBLE PRECISION", V(0.0)},
        {{"F", desktop::kFloat, 0}, V(2.5), "DOUBLE PRECISION", V(2.5)},
        // A dBase number takes an exact column of its width and decimals
        // (18 digits at most), its value digit for digit; one read as
        // floating point is rounded to the field's decimals.
        {{"N", desktop::kFloat, 8}, V(), "INTEGER", fb::Value(int64_t(0))},
        {{"N", desktop::kFloat, 9}, fb::Value(fb::Decimal{-99999999, 0}), "INTEGER", fb::Value(int64_t(-99999999))},
        {{"N", desktop::kFloat, 18}, fb::Value(fb::Decimal{123456789012345678, 0}), "BIGINT",
         fb::Value(int64_t(123456789012345678))},
        {{"N", desktop::kFloat, 20}, fb::Value(fb::Decimal{-9007199254740993, 0}), "NUMERIC(18,0)",
         fb::Value(int64_t(-9007199254740993))},
        {{"N", desktop::kFloat, 10, false, 2}, V(), "NUMERIC(10,2)", fb::Value(fb::Decimal{0, -2})},
        {{"N", desktop::kFloat, 18, false, 2}, fb::Value(fb::Decimal{1234567890123456, -2}), "NUMERIC(18,2)",
         fb::Value(fb::Decimal{1234567890123456, -2})},
        {{"N", desktop::kFloat, 20, false, 4}, fb::Value(fb::Decimal{-12345678901234, -4}), "NUMERIC(18,4)",
         fb::Value(fb::Decimal{-12345678901234, -4})},
        {{"N", desktop::kFloat, 12, false, 3}, V(-1500.0), "NUMERIC(12,3)", fb::Value(fb::Decimal{-1500000, -3})},
        {{"M", desktop::kCurrency, 0}, V(12.34), "NUMERIC(18,4)", fb::Value(fb::Decimal{123400, -4})},
        {{"M", desktop::kCurrency, 0}, V(-0.005), "NUMERIC(18,4)", fb::Value(fb::Decimal{-50, -4})},
        {{"M", desktop::kCurrency, 0}, V(), "NUMERIC(18,4)", fb::Value(fb::Decimal{0, -4})},
        {{"B", desktop::kBCD, 2}, fb::Value(fb::Decimal{1250, -2}), "NUMERIC(18,2)", fb::Value(fb::Decimal{1250, -2})},
        {{"L", desktop::kBoolean, 0}, fb::Value(true), "CHAR(1)", V("T")},
        {{"L", desktop::kBoolean, 0}, fb::Value(false), "CHAR(1)", V("F")},
        {{"L", desktop::kBoolean, 0}, V(), "CHAR(1)", V()},
        {{"D", desktop::kDate, 0}, V(QDate(2005, 3, 15)), "DATE", V(QDate(2005, 3, 15))},
        {{"D", desktop::kDate, 0}, V(), "DATE", V()},
        {{"H", desktop::kTime, 0}, fb::Value(QTime(10, 5)), "TIME", fb::Value(QTime(10, 5))},
        {{"H", desktop::kTime, 0}, V(), "TIME", V()},
        {{"TS", desktop::kDateTime, 0}, fb::Value(momento), "TIMESTAMP", fb::Value(momento)},
        {{"TS", desktop::kDateTime, 0}, V(), "TIMESTAMP", V()},
        {{"O", desktop::kMemo, 10}, V("1,5 'e'"), "BLOB SUB_TYPE 1", V("1,5 'e'")},
        {{"O", desktop::kFmtMemo, 10}, V(), "BLOB SUB_TYPE 1", V("")},
        {{"G", desktop::kGraphic, 10}, fb::Value(QByteArray("\x89PNG", 4)), "BLOB SUB_TYPE 0",
         fb::Value(QByteArray("\x89PNG", 4))},
        {{"G", desktop::kBlob, 10}, V(), "BLOB SUB_TYPE 0", V()},
        {{"Y", desktop::kBytes, 3}, fb::Value(QByteArray("\0AB", 3)), "CHAR ( 3 ) CHARACTER SET OCTETS",
         fb::Value(QByteArray("\0AB", 3))},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("kind %1, value '%2'").arg(c.campo.DataType).arg(c.origem.toString()).toStdString());
        EXPECT_EQ(TipoColunaImportada(c.campo), QString::fromUtf8(c.coluna));
        const fb::Value v = ValorImportado(c.campo, c.origem);
        EXPECT_EQ(v.isNull(), c.esperado.isNull());
        // Compares the stored kind as well as the value, so an integer 0 is not taken for a
        // decimal 0 or a floating point 0.0.
        EXPECT_EQ(v.storage().index(), c.esperado.storage().index());
        EXPECT_TRUE(v == c.esperado) << v.toString().toStdString();
    }
    // Beyond what the column holds: refused, named.
    const struct {
        desktop::DefCampo campo;
        fb::Value origem;
        const char* mensagem;
    } recusas[] = {
        {{"Valor", desktop::kCurrency, 0}, V(1e15), "campo \"VALOR\": o valor 1000000000000000 não cabe em NUMERIC(18,4)"},
        {{"Id", desktop::kFloat, 20}, V(1e20), "campo \"ID\": valor 1e+20 fora do alcance da coluna"},
    };
    for (const auto& r : recusas) {
        try {
            ValorImportado(r.campo, r.origem);
            // Reached only when the call above did not throw. An exception of another type is not
            // caught here and fails the test as well.
            ADD_FAILURE() << "not refused: " << r.mensagem;
        } catch (const ErroRotinas& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(r.mensagem));
        }
    }
}

}  // namespace
