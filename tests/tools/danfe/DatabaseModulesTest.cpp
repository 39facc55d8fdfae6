// The printer's two database modules on real files: the lists of the
// selection road with their SQL lines and orders, how failures are
// reported, the audit file opened on demand and again on another file, and
// that nothing is ever written.
#include "LumarqueteFixture.h"
#include "common/TFrMensBrevanton2.h"
#include "fb/Error.h"
#include "fb/Query.h"
#include "tools/danfe/app/DModDbApl.h"
#include "tools/danfe/app/DModDbEmp.h"
#include "tools/danfe/app/GeralLumarquete.h"
#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>

#include <ostream>
#include <utility>

// GoogleTest finds these printers by argument-dependent lookup, so they stand in the global
// namespace, where QString lives. With them a failed comparison shows readable text.
static void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }
static void PrintTo(const QStringList& l, std::ostream* os) { *os << "[" << l.join(" | ").toStdString() << "]"; }

using namespace lumarquete;

namespace {

// One call to the report window as the tests keep it: the message and the SQL lines. The third
// text the reporter receives is dropped.
struct Relato {
    QString mensagem;
    QStringList linhas;
};

// Gives each test its own files and turns the two ways of telling the user something, the report
// window and the message box, into lists that a test can read.
class ModulosLumarquete : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fixture.Pronto());
        // DefineRelator hands back the reporter it replaces, which TearDown puts back. The lambda
        // captures this, so it must not stay installed after the fixture object is gone.
        anterior = TFrMensBrevanton2::DefineRelator(
            [this](const QString& m, const QStringList& l, const QString&) { relatos.push_back({m, l}); });
        // The current service is static state shared by the whole process. Clearing it before and
        // after each test keeps the company chosen in one from deciding which file another opens.
        TInfServico::Limpa();
    }
    void TearDown() override {
        TFrMensBrevanton2::DefineRelator(anterior);
        TInfServico::Limpa();
    }
    // Reads one column from first row to last, in list order. A closed query gives an empty list,
    // just as a query without rows does, so callers that must tell them apart also check Active()
    // or the reports.
    static QStringList coluna(ui::DataSource* ds, const QString& campo) {
        QStringList r;
        fb::Query* q = ds->DataSet();
        if (!q->Active()) return r;
        for (q->First(); !q->Eof(); q->Next()) r << q->FieldByName(campo).AsString();
        // Puts the cursor back on the first row. Callers that read the current row after this, as
        // TextoXmlAtual does, would otherwise find the query at its end.
        q->First();
        return r;
    }

    LumarqueteFixture fixture;
    ui::ScriptedDialogs dialogos;
    // Built from dialogos, so it must be declared after it; members are destroyed in reverse
    // order, which ends the scope while the object it refers to still exists.
    ui::DialogsScope escopo{dialogos};
    std::vector<Relato> relatos;
    TFrMensBrevanton2::Relator anterior;
};

}  // namespace

TEST_F(ModulosLumarquete, TheSelectionRoadListsCompaniesEstablishmentsAndYearsInTheirOrders) {
    Tdmdbapl apl;
    apl.AbreBancoDeDados();
    ASSERT_TRUE(apl.db.Connected());
    EXPECT_EQ(apl.db.params().databaseName, fixture.ArquivoAplicacao());
    EXPECT_EQ(apl.db.params().user, QStringLiteral("SYSDBA"));

    // An empty order column falls back to CODIGO, as the SQL text below shows.
    EXPECT_EQ(coluna(apl.AudCadEmpresas(QString()), "CODIGO"), (QStringList{"1", "2"}));
    EXPECT_EQ(std::as_const(*apl.qr1).SQL(), (QStringList{"SELECT * FROM AUD_01_EMPRESA", "order by CODIGO"}));
    // A grid title names a column: the list comes in that column's order.
    EXPECT_EQ(coluna(apl.AudCadEmpresas("NOME"), "CODIGO"), (QStringList{"2", "1"}));
    EXPECT_EQ(std::as_const(*apl.qr1).SQL().last(), QStringLiteral("order by NOME"));
    EXPECT_EQ(apl.qr1->FieldNames(), (QStringList{"CODIGO", "NOME", "FANTASIA", "INSCRICAO"}));

    // The company's name comes through the join, which is why both establishments of company 1
    // repeat the same NOME_EMPRESA.
    ui::DataSource* estab = apl.AudCadEstab("1", QString());
    EXPECT_EQ(coluna(estab, "CODIGO"), (QStringList{"10", "11"}));
    EXPECT_EQ(coluna(estab, "NOME_EMPRESA"), (QStringList{"ZETA COMERCIO LTDA", "ZETA COMERCIO LTDA"}));
    EXPECT_EQ(coluna(estab, "NOME_ESTABELECIMENTO"), (QStringList{"ZETA MATRIZ", "ZETA FILIAL"}));
    EXPECT_EQ(coluna(estab, "FANTASIA"), (QStringList{"ZETA", "ZETA"}));
    // Positions count from zero: of 22 lines, 19 holds the join condition, 20 the filter and 21
    // the order. A line added to the statement moves them all.
    EXPECT_EQ(std::as_const(*apl.qr2).SQL().size(), 22);
    EXPECT_EQ(std::as_const(*apl.qr2).SQL().at(3), QStringLiteral("B.NOME NOME_EMPRESA,"));
    EXPECT_EQ(std::as_const(*apl.qr2).SQL().at(19), QStringLiteral("    ON ( B.CODIGO = A.CODEMPRESA )"));
    EXPECT_EQ(std::as_const(*apl.qr2).SQL().at(20), QStringLiteral("WHERE A.CODEMPRESA = 1"));
    EXPECT_EQ(std::as_const(*apl.qr2).SQL().at(21), QStringLiteral("order by A.CODIGO"));
    EXPECT_EQ(apl.qr2->FieldNames().size(), 16);
    // A CNPJ that begins with zero comes back from its number column shorter.
    EXPECT_EQ(coluna(apl.AudCadEstab("2", QString()), "CNPJ"), (QStringList{"1234567000195"}));
    // A code is written as the integer it is.
    apl.AudCadEstab(" 002", QString());
    // The text " 002" loses its space and zeros on the way to the filter, and qr2 now holds this
    // statement in place of the one for company 1.
    EXPECT_EQ(std::as_const(*apl.qr2).SQL().at(20), QStringLiteral("WHERE A.CODEMPRESA = 2"));

    ui::DataSource* anos = apl.AudCadExerc("10", QString());
    EXPECT_EQ(coluna(anos, "CODIGO"), (QStringList{"100", "101"}));
    EXPECT_EQ(coluna(anos, "DATA_INICIO"), (QStringList{"01/01/2019", "01/01/2020"}));
    EXPECT_EQ(coluna(anos, "NOME_ESTAB"), (QStringList{"ZETA MATRIZ", "ZETA MATRIZ"}));
    EXPECT_EQ(coluna(anos, "NOME_EMPRESA"), (QStringList{"ZETA COMERCIO LTDA", "ZETA COMERCIO LTDA"}));
    EXPECT_EQ(std::as_const(*apl.qr3).SQL().size(), 15);
    EXPECT_EQ(std::as_const(*apl.qr3).SQL().at(13), QStringLiteral("WHERE A.CODESTAB = 10"));
    EXPECT_EQ(coluna(apl.AudCadExerc("10", "DESCRICAO"), "CODIGO"), (QStringList{"100", "101"}));
    // Establishment 11 exists but has no years, so an empty list is the right answer here and not
    // a failure.
    EXPECT_EQ(coluna(apl.AudCadExerc("11", QString()), "CODIGO"), QStringList());

    // A failed list also reads as empty, so this is what shows that every list above really
    // opened.
    EXPECT_TRUE(relatos.empty());
    EXPECT_TRUE(dialogos.messages().isEmpty());
}

// Two kinds of failure end the same way for the user: text the engine rejects, and text the module
// refuses before the engine sees it.
TEST_F(ModulosLumarquete, AFailingListIsReportedWithItsLinesThenABoxAndStaysClosed) {
    Tdmdbapl apl;
    apl.AbreBancoDeDados();
    ASSERT_TRUE(apl.db.Connected());
    // The lambdas capture apl by reference and run only inside the loop, so each case is called
    // after its records are cleared.
    struct Caso {
        const char* quem;
        std::function<ui::DataSource*()> lista;
        const char* rotina;
        const char* motivo;  // in the engine's message (or ours)
        QStringList ultimas;  // the last lines of the failing text
    } casos[] = {
        {"unknown order column", [&] { return apl.AudCadEmpresas("XYZ"); }, "AudCadEmpresas", "Column unknown",
         {"SELECT * FROM AUD_01_EMPRESA", "order by XYZ"}},
        {"empty company code", [&] { return apl.AudCadEstab("", QString()); }, "AudCadEstab", "Token unknown",
         {"WHERE A.CODEMPRESA = ", "order by A.CODIGO"}},
        {"empty establishment code", [&] { return apl.AudCadExerc("", QString()); }, "AudCadExerc", "Token unknown",
         {"WHERE A.CODESTAB = ", "order by A.CODIGO"}},
        // Text that is not a column name never reaches the engine.
        {"order that is not a name", [&] { return apl.AudCadEmpresas("CODIGO; DELETE FROM AUD_01_EMPRESA"); },
         "AudCadEmpresas", "ordem inválida", {"SELECT * FROM AUD_01_EMPRESA"}},
        {"code that is not a number", [&] { return apl.AudCadEstab("1 OR 1=1", QString()); }, "AudCadEstab",
         "código inválido", {"    ON ( B.CODIGO = A.CODEMPRESA )", "WHERE A.CODEMPRESA = "}},
    };
    // All cases share one module, so each after the first also shows that a failed list does not
    // spoil the next call.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.quem);
        relatos.clear();
        dialogos.clear();
        ui::DataSource* ds = c.lista();
        // Must be an ASSERT: the lines below index relatos[0], which does not exist if nothing was
        // reported.
        ASSERT_EQ(relatos.size(), 1u);
        const QString inicio = QStringLiteral("erro rotina Tdmdbapl.") + QString::fromLatin1(c.rotina) + QLatin1Char(' ');
        EXPECT_TRUE(relatos[0].mensagem.startsWith(inicio)) << relatos[0].mensagem.toStdString();
        EXPECT_TRUE(relatos[0].mensagem.contains(QString::fromUtf8(c.motivo))) << relatos[0].mensagem.toStdString();
        // Compares only the tail. For the code that is not a number the text stops at "WHERE
        // A.CODEMPRESA = ", since the code is refused before it is added and no order line
        // follows. The empty code does get its order line, and the engine then rejects the
        // statement.
        EXPECT_EQ(relatos[0].linhas.mid(relatos[0].linhas.size() - c.ultimas.size()), c.ultimas);
        // The box after the window, with the same text.
        EXPECT_EQ(dialogos.messages(), QStringList{relatos[0].mensagem});
        // A failed list still returns its data source, so a caller gets a closed query and not a
        // null pointer.
        ASSERT_NE(ds, nullptr);
        EXPECT_FALSE(ds->DataSet()->Active());
    }
    // The rows are still there: the refused order ran nothing.
    EXPECT_EQ(coluna(apl.AudCadEmpresas(QString()), "CODIGO"), (QStringList{"1", "2"}));
}

// Opening without the file shows a box and throws nothing, so control goes on to the list, which
// then fails through its own report.
TEST_F(ModulosLumarquete, AMissingApplicationFileIsNamedAndTheCompanyListFailsAfterIt) {
    const QString arquivo = fixture.ArquivoAplicacao();
    ASSERT_TRUE(QFile::rename(arquivo, arquivo + ".bak"));
    Tdmdbapl apl;
    apl.AbreBancoDeDados();
    EXPECT_FALSE(apl.db.Connected());
    // Counted before the list is asked for, because a failing list adds a box of its own.
    ASSERT_EQ(dialogos.messages().size(), 1);
    EXPECT_EQ(dialogos.messages().at(0),
              QStringLiteral("banco de dados [") + QDir::toNativeSeparators(arquivo) +
                  QStringLiteral("] não foi encontrado. Observe se \"Lumarquete.exe\" está na mesma parta do programa "
                                 "AppBrevanton"));
    apl.AudCadEmpresas(QString());
    ASSERT_EQ(relatos.size(), 1u);
    EXPECT_TRUE(relatos[0].mensagem.startsWith("erro rotina Tdmdbapl.AudCadEmpresas "));
    EXPECT_FALSE(apl.qr1->Active());
}

// The module keeps one database at a time and changes it when the CNPJ or the year leads to
// another file.
TEST_F(ModulosLumarquete, TheAuditFileOpensOnDemandAndAgainOnAnotherCompanysFile) {
    Tdmdbemp emp;
    // The path comes from both arguments. CNPJ 12345678000195 with 01/01/2018 gives folder
    // CNPJ2_012345678, a zero before the first eight digits, and file AUD12345678000195_2018.GDB.
    // A missing folder is named alone, without the file.
    struct Caso {
        const char* quem;
        const char* cnpj;
        const char* data;
        bool aberto;
        QString mensagem;  // empty: no box
    } casos[] = {
        {"folder missing", "98765432000198", "01/01/2020", false,
         QStringLiteral("não existe ") + QDir::toNativeSeparators(fixture.Pasta() + "/DADOS2/CNPJ2_098765432")},
        {"year file missing", "12345678000195", "01/01/2018", false,
         QStringLiteral("não existe ") +
             QDir::toNativeSeparators(fixture.Pasta() + "/DADOS2/CNPJ2_012345678/AUD12345678000195_2018.GDB")},
        {"first company", "12345678000195", "01/01/2020", true, QString()},
        {"same file again", "12345678000195", "15/06/2020", true, QString()},
        {"other company", "1234567000195", "01/01/2020", true, QString()},
    };
    // The order of the cases matters: "same file again" needs the company before it to be open
    // already, and its date differs only within 2020, so the file is the same.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.quem);
        dialogos.clear();
        EXPECT_EQ(emp.AbreBancoDeDados(QString::fromLatin1(c.cnpj), QString::fromLatin1(c.data)), c.aberto);
        EXPECT_EQ(dialogos.messages(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem});
    }
    // The 13-digit CNPJ of the last case is filled with a zero on the left to 14 digits before the
    // file is looked for.
    EXPECT_EQ(emp.db.params().databaseName,
              QDir::toNativeSeparators(fixture.ArquivoAuditoria("01234567000195", 2020)));

    // The stored texts of the current service: its company's file is opened first.
    TInfServico::InicializaTInfServico("12345678000195", "01/01/2020");
    ui::DataSource* ds = emp.AudTabTextosXmls(QString());
    // The loop left the module on the other company's file, so this shows that the list itself
    // moved to the file of the current service.
    EXPECT_EQ(emp.db.params().databaseName, QDir::toNativeSeparators(fixture.ArquivoAuditoria("12345678000195", 2020)));
    EXPECT_EQ(coluna(ds, "CODIGONFE"), (QStringList{"2001", "2002"}));
    EXPECT_EQ(emp.qr6->FieldNames(),
              (QStringList{"CODIGONFE", "INFNFE_ID", "TEXTO_XML", "NFE_XMLNS", "INFNFE_VERSAO", "CODIGOIMP", "CONTROLE"}));
    EXPECT_EQ(std::as_const(*emp.qr6).SQL().at(8), QStringLiteral("FROM X000_ARQXML_2"));
    EXPECT_EQ(std::as_const(*emp.qr6).SQL().last(), QStringLiteral("order by CODIGONFE"));
    // The grid shows the text column as a memo; the bytes come on request.
    EXPECT_EQ(emp.qr6->FieldByName("TEXTO_XML").AsString(), QStringLiteral("(MEMO)"));
    // Reads the row under the cursor, which coluna left on the first one, 2001.
    EXPECT_EQ(emp.TextoXmlAtual(), QByteArray("<NFe>2001</NFe>"));

    TInfServico::InicializaTInfServico("1234567000195", "01/01/2020");
    ds = emp.AudTabTextosXmls(QString());
    EXPECT_EQ(coluna(ds, "CODIGONFE"), (QStringList{"7001"}));
    EXPECT_EQ(emp.TextoXmlAtual(), LumarqueteFixture::kTexto7001);

    // The table browser and the imported-file list keep queries of their own.
    emp.AbreBancoDeDados("12345678000195", "01/01/2020");
    QStringList tabelas;
    emp.ObtemNomesTabelas(tabelas);
    EXPECT_TRUE(tabelas.contains("X000_ARQXML_2"));
    // Views and the engine's own RDB$ tables are left out of the names.
    EXPECT_FALSE(tabelas.contains("VIEW_TABNOTAS"));
    for (const QString& t : tabelas) EXPECT_FALSE(t.startsWith("RDB$")) << t.toStdString();
    EXPECT_EQ(coluna(emp.AbreTabela("X000_ARQXML_2", "CODIGONFE"), "CODIGONFE"), (QStringList{"2001", "2002"}));
    ui::DataSource* arquivos = emp.AudTabArquivosXmls();
    EXPECT_EQ(coluna(arquivos, "NOMEARQ"), (QStringList{"nota2001.xml"}));
    // qr5 belongs to the table browser. It still holds the browser's statement after the
    // imported-file list has run, so the two do not share a query.
    EXPECT_EQ(std::as_const(*emp.qr5).SQL(), QStringList{"SELECT * FROM X000_ARQXML_2"} << "order by CODIGONFE");
    // Unlike the lists, AbreTabela throws to its caller when the name is not acceptable, and it
    // shows no box.
    EXPECT_THROW(emp.AbreTabela("X000_ARQXML_2; DROP TABLE X"), fb::Error);
    // Covers everything since the last clear, which was at the final case of the loop.
    EXPECT_TRUE(dialogos.messages().isEmpty());
}

TEST_F(ModulosLumarquete, NeitherModuleCanWriteAndNothingChangesInEitherFile) {
    // Both pictures are taken before any module connects, to be compared once the modules are
    // gone.
    const auto antesApl = LumarqueteFixture::Retrato(fixture.ArquivoAplicacao());
    const QString aud = fixture.ArquivoAuditoria("12345678000195", 2020);
    const auto antesAud = LumarqueteFixture::Retrato(aud);
    {
        // The inner block destroys both modules, and their connections with them, before the files
        // are pictured again.
        Tdmdbapl apl;
        Tdmdbemp emp;
        apl.AbreBancoDeDados();
        ASSERT_TRUE(emp.AbreBancoDeDados("12345678000195", "01/01/2020"));
        struct Escrita {
            fb::Database* db;
            const char* sql;
        } escritas[] = {
            {&apl.db, "INSERT INTO AUD_01_EMPRESA (CODIGO, NOME) VALUES (3, 'NOVA')"},
            {&emp.db, "INSERT INTO X000_ARQXML_2 (CODIGONFE, TEXTO_XML, CODIGOIMP) VALUES (9, 'x', 1)"},
            {&emp.db, "DELETE FROM X000_ARQXML"},
        };
        for (const Escrita& e : escritas) {
            try {
                e.db->ExecuteImmediate(QString::fromLatin1(e.sql));
                // Reached only if the engine took the statement. The catch below also checks the
                // reason, so a refusal for some other cause, such as a wrong column name, does not
                // pass as read-only.
                ADD_FAILURE() << e.sql << " was accepted";
            } catch (const fb::Error& erro) {
                EXPECT_TRUE(erro.message().contains("attempted update during read-only transaction"))
                    << e.sql << ": " << erro.message().toStdString();
            }
        }
        // Every list once.
        apl.AudCadEmpresas(QString());
        apl.AudCadEstab("1", QString());
        apl.AudCadExerc("10", QString());
        // The list of stored texts takes its file from the current service, so this has to come
        // before it.
        TInfServico::InicializaTInfServico("12345678000195", "01/01/2020");
        emp.AudTabTextosXmls(QString());
        emp.AudTabArquivosXmls();
        emp.AbreTabela("X000_ARQXML");
    }
    EXPECT_EQ(LumarqueteFixture::Retrato(fixture.ArquivoAplicacao()), antesApl);
    EXPECT_EQ(LumarqueteFixture::Retrato(aud), antesAud);
}

TEST_F(ModulosLumarquete, ATextAnotherConnectionHasNotCommittedIsNotListed) {
    const QString aud = fixture.ArquivoAuditoria("12345678000195", 2020);
    // A second process holds a transaction open on the same file while the module reads it. The
    // merged channels put isql's errors into saida as well, where the failure message shows them.
    QProcess isql;
    isql.setProcessChannelMode(QProcess::MergedChannels);
    isql.start("isql-fb", {"-q", "-user", "SYSDBA", "-password", "masterkey", aud});
    ASSERT_TRUE(isql.waitForStarted(10000));
    isql.write("SET AUTODDL OFF;\n"
               "INSERT INTO X000_ARQXML_2 (CODIGONFE, TEXTO_XML, CODIGOIMP) VALUES (2003, '<NFe>2003</NFe>', 1);\n"
               "SELECT 'INSERIDO' FROM RDB$DATABASE;\n");
    QByteArray saida;
    // Waits for the marker row for at most 100 rounds of 200 ms, about 20 seconds. The marker is
    // selected after the insert, and isql is kept running so that the transaction stays open.
    for (int i = 0; i < 100 && !saida.contains("INSERIDO"); ++i) {
        isql.waitForReadyRead(200);
        saida += isql.readAll();
    }
    // Without the marker the insert may not have run yet, and a list lacking 2003 would prove
    // nothing.
    ASSERT_TRUE(saida.contains("INSERIDO")) << saida.toStdString();

    Tdmdbemp emp;
    TInfServico::InicializaTInfServico("12345678000195", "01/01/2020");
    EXPECT_EQ(coluna(emp.AudTabTextosXmls(QString()), "CODIGONFE"), (QStringList{"2001", "2002"}));

    // Once committed, the row is there: the insert was real, and the list
    // read committed shows it when it is opened again.
    isql.write("COMMIT;\nQUIT;\n");
    isql.closeWriteChannel();
    // The second reading must wait for isql to end, or it could run before the commit.
    EXPECT_TRUE(isql.waitForFinished(10000));
    EXPECT_EQ(coluna(emp.AudTabTextosXmls(QString()), "CODIGONFE"), (QStringList{"2001", "2002", "2003"}));
}
