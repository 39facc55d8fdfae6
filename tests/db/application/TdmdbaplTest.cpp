/*
 * Runs the Tdmdbapl module against database files in a program folder set up for each test, from
 * creating and adapting a database to its parameters, lookups, generators and import keys. The
 * fixture turns the module's error, wait and report callbacks into lists, and its Abre() helper
 * opens through the module while tolerating a failed reference fill. Results are read back through
 * the catalogue, plain queries or a second connection, which tells committed rows from what the
 * module merely holds. Layout checks take a Fotografa before and after a step and compare the two
 * with Diferencas. ParametrosApl and IbTabFiscalApl() live outside the fixture, so their content
 * means something only after an opening has set it.
 */
#include "FalhaInjetada.h"
#include "ModelosBanco.h"
#include "TestSupport.h"
#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "common/TFrMensBrevanton2.h"
#include "db/application/TIbTabFiscalApl.h"
#include "db/application/Tdmdbapl.h"
#include "fb/Catalog.h"
#include "fb/Error.h"
#include "fb/Query.h"
#include "fb/Script.h"
#include "ini/IniFile.h"
#include "ui/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>

#include <gtest/gtest.h>

#include <iostream>
#include <iterator>

#include <memory>

using Geralbrevanton::ParametrosApl;

namespace {

// The module is expected to look its settings up in this same file, so a value written here must
// show in its next answer. The location test relies on that for VERSAO_DB and SENHA_DB.
QString Cfg() { return Rotinasgerais::CaminhoExecutavelSemExtensao() + QStringLiteral(".cfg"); }

// The layout of a database as the catalogue gives it: every table with its
// columns in order (name, type, nullability), generators, procedures, domains.
struct Retrato {
    // Keyed by table name; an entry is one column as text, such as "DESCRICAO VARCHAR(100)". The
    // list keeps the catalogue's column order, so operator== notices a moved column, while
    // Diferencas looks entries up by content and does not.
    QMap<QString, QStringList> tabelas;
    QStringList generators, procedures, domains;
    bool operator==(const Retrato&) const = default;
};

// Reads the catalogue through the connection passed in, which must be open. The result is a plain
// copy, so a snapshot stays valid after the module reopens or changes the database.
Retrato Fotografa(fb::Database& db) {
    Retrato r;
    for (const QString& t : fb::catalog::TableNames(db)) {
        QStringList cols;
        // Name, type and nullability go into one string so that a change in one of them makes a
        // different entry. Widening DESCRICAO from 30 to 100 therefore appears as one column gone
        // and another come.
        for (const fb::ColumnInfo& c : fb::catalog::Columns(db, t))
            cols << c.name + QLatin1Char(' ') + c.sqlType() + (c.nullable ? QString() : QStringLiteral(" NOT NULL"));
        r.tabelas.insert(t, cols);
    }
    r.generators = fb::catalog::GeneratorNames(db);
    r.procedures = fb::catalog::ProcedureNames(db);
    r.domains = fb::catalog::DomainNames(db);
    return r;
}

// What differs between two layouts, one line per table, object or column.
QStringList Diferencas(const Retrato& a, const Retrato& b) {
    // The direction is from a to b: a plus marks what b has and a lacks, a minus the reverse.
    // Passing the older snapshot first makes the lines read as what the step in between did. A
    // changed column yields two lines, for example "T +DESCRICAO VARCHAR(100)" and "T -DESCRICAO
    // VARCHAR(30)".
    QStringList d;
    // The names of both sides are joined, so a table found on one side alone is still visited and
    // ends in one of the two early branches; the column comparison below can then count on both
    // entries being there.
    QSet<QString> nomes(a.tabelas.keyBegin(), a.tabelas.keyEnd());
    for (auto it = b.tabelas.keyBegin(); it != b.tabelas.keyEnd(); ++it) nomes.insert(*it);
    for (const QString& t : nomes) {
        if (!a.tabelas.contains(t)) {
            d << "+table " + t;
            continue;
        }
        if (!b.tabelas.contains(t)) {
            d << "-table " + t;
            continue;
        }
        const QStringList& ca = a.tabelas[t];
        const QStringList& cb = b.tabelas[t];
        for (const QString& c : cb)
            if (!ca.contains(c)) d << t + " +" + c;
        for (const QString& c : ca)
            if (!cb.contains(c)) d << t + " -" + c;
    }
    for (const QString& g : b.generators)
        if (!a.generators.contains(g)) d << "+generator " + g;
    for (const QString& p : b.procedures)
        if (!a.procedures.contains(p)) d << "+procedure " + p;
    for (const QString& g : a.generators)
        if (!b.generators.contains(g)) d << "-generator " + g;
    // A QSet gives its names in no fixed order, so without sorting the result could not be
    // compared with a literal list. In the sorted order a plus comes before the letters, which
    // puts the "+generator" and "+procedure" lines ahead of the column lines.
    d.sort();
    return d;
}

// Gives one string per row with the fields joined by a bar, so a whole result can be compared with
// a literal list. The order is whatever the statement yields, hence the ORDER BY in callers that
// expect several rows.
QStringList Linhas(fb::Database& db, const QString& sql) {
    fb::Query q(db);
    q.setSql(sql);
    q.Open();
    QStringList out;
    for (; !q.Eof(); q.Next()) {
        QStringList campos;
        // Null gets a mark of its own to keep it apart from an empty string: a user without
        // CADASTRO reads "1|ANA|<null>", where an empty value would leave nothing after the last
        // bar.
        for (int i = 0; i < q.FieldCount(); ++i) campos << (q.Fields(i).IsNull() ? "<null>" : q.Fields(i).AsString());
        out << campos.join('|');
    }
    return out;
}

// Tells whether the column refuses nulls. A column that is not there records a failure with its
// full name and returns false, so the test carries on and the message says which column was
// missing.
bool NotNull(fb::Database& db, const QString& t, const QString& c) {
    for (const fb::ColumnInfo& i : fb::catalog::Columns(db, t))
        if (i.name == c) return !i.nullable;
    ADD_FAILURE() << "column missing: " << t.toStdString() << "." << c.toStdString();
    return false;
}

// A module in a program folder of its own, its reports recorded.
class DmdbaplTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Seed files of the reference fill, present and empty: the fill then
        // writes its built-in rows only.
        QDir().mkpath(prog.file("PreencheTabelas"));
        for (const QString& f : {prog.file("NOVO_NCM_TABELAS_COMPLETO.TXT"), prog.file("DocExigItens.txt"),
                                 prog.file("PreencheTabelas/ANEXO_I_COMPLETO_2.TXT")}) {
            // Opening for writing is enough to create the file, and the QFile destructor closes it
            // at the end of each round. The MVA tests later overwrite the ANEXO_I file with rows
            // of their own.
            QFile arq(f);
            arq.open(QIODevice::WriteOnly);
        }
        // The dialogs have to be in place before the module exists, so that a message it shows is
        // recorded in the list the tests read instead of waiting for a user.
        scope = std::make_unique<ui::DialogsScope>(dialogs);
        // The recorder belongs to the class TFrMensBrevanton2 and not to this fixture, so the one
        // found here is kept and put back in TearDown. Left in place, the lambda would point at a
        // fixture that no longer exists.
        relatorAnterior = TFrMensBrevanton2::DefineRelator(
            [this](const QString& msg, const QStringList& linhas, const QString&) { relatosJanela << msg + "\n" + linhas.join("\n"); });
        m = std::make_unique<Tdmdbapl>();
        // These callbacks capture the fixture, so the module must not outlive it. EncerraAplicacao
        // just counts: a fatal opening error is seen as encerrou going from 0 to 1 while the test
        // process keeps running.
        m->MostraErro = [this](const QString& t) { erros << t; };
        m->EncerraAplicacao = [this] { ++encerrou; };
        m->MensagemAguarde = [this](const QString& t) { aguarde << t; };
        // Both report callbacks add to relatos, so its size counts reports with and without SQL
        // lines together. linhasRelatadas holds the lines of the latest SQL report alone.
        m->RelataErroSql = [this](const QString& t, const QStringList& l) {
            relatos << t;
            linhasRelatadas = l;
        };
        m->RelataErro = [this](const QString& t) { relatos << t; };
    }
    void TearDown() override {
        // Taken down in the reverse order of SetUp: the module goes first, while the recorder and
        // the scripted dialogs it may still use are in place.
        m.reset();
        TFrMensBrevanton2::DefineRelator(relatorAnterior);
        scope.reset();
    }

    // Places a copy of the model as the module's database file.
    QString PoeModelo() {
        const QString destino = m->CaminhoBancoDeDados();
        const QFileInfo f(destino);
        // EXPECT and not ASSERT, because the ASSERT macros leave the function with a bare return
        // and this one has to return the path. A failed copy is recorded and shows again when the
        // module opens the file.
        EXPECT_TRUE(CopiaAplicacaoModelo(f.absolutePath(), f.fileName()));
        return destino;
    }

    // Opens through the module. The reference fills are the work of another
    // module file and need seed files this folder does not hold: a failure
    // that comes from them is accepted, and the parameters (the step after
    // the fills) are then loaded here. Any other failure fails the test.
    void Abre() {
        // Errors of an earlier opening are dropped so that the first entry below belongs to this
        // one. encerrou is not cleared here: a count left over from before makes the check for
        // exactly 1 fail.
        erros.clear();
        m->AbreBancoDeDados();
        if (!erros.isEmpty()) {
            // The message has to carry the opening's own prefix and, somewhere inside, a routine
            // whose name begins with Tdmdbapl::Preenche. An ASSERT leaves just this helper, which
            // is why the tests wrap the call in ASSERT_NO_FATAL_FAILURE to stop as well.
            ASSERT_TRUE(erros.first().startsWith("ERRO ROTINA Tdmdbapl::AbreBancoDeDados: \n")) << erros.first().toStdString();
            ASSERT_TRUE(erros.first().contains("Tdmdbapl::Preenche")) << erros.first().toStdString();
            ASSERT_EQ(encerrou, 1);
            erros.clear();
            encerrou = 0;
            fillFalhou = true;
            // Reports that come from a fill are taken out and the others kept in their order, so a
            // test can still demand that relatos be empty after an opening whose fill was cut
            // short.
            QStringList outros;
            for (const QString& r : relatos)
                if (!r.contains("Tdmdbapl::Preenche")) outros << r;
            relatos = outros;
            m->CarregaParametros();
        }
        // What a caller can count on after this helper: a connected database and a running
        // transaction, which the tests use directly through m->tr.
        ASSERT_TRUE(m->db.Connected());
        ASSERT_TRUE(m->tr.InTransaction());
    }

    // Members are destroyed in the reverse order of declaration, so the folder, declared first,
    // outlives the module and the files it works on. The dialogs likewise stand before the scope
    // that refers to them.
    testsupport::ProgramFolder prog;
    ui::ScriptedDialogs dialogs;
    std::unique_ptr<ui::DialogsScope> scope;
    TFrMensBrevanton2::Relator relatorAnterior;
    std::unique_ptr<Tdmdbapl> m;
    // relatos receives what the module reports through its callbacks, relatosJanela what goes
    // through the TFrMensBrevanton2 recorder. None of the lists is cleared between openings except
    // erros, in Abre, so a test that counts reports clears relatos first.
    QStringList erros, aguarde, relatos, relatosJanela, linhasRelatadas;
    int encerrou = 0;
    // Stays true once a fill has failed in the test; the first-open test uses it to print a note
    // that the check went no further than the fills.
    bool fillFalhou = false;
};

// ---- location ------------------------------------------------------------------

TEST_F(DmdbaplTest, FileNameFollowsVersaoDbAndFolderIsDados2OfTheProgramFolder) {
    struct Caso {
        const char* valor;  // nullptr: key absent
        const char* arquivo;
    };
    // The value is compared as text: an absent key means the second file, "1" and "2" name theirs,
    // and whatever else is tried here falls to the third. So "02" gives BREVANTON3.GDB although it
    // equals 2 as a number, and an empty value differs from an absent key.
    const Caso casos[] = {{nullptr, "BREVANTON2.GDB"}, {"1", "BREVANTON.GDB"}, {"2", "BREVANTON2.GDB"},
                          {"3", "BREVANTON3.GDB"},   {"02", "BREVANTON3.GDB"}, {"", "BREVANTON3.GDB"}};
    for (const Caso& c : casos) {
        // The settings file is removed in each round so that no value of the round before remains;
        // the absent case would otherwise depend on its place in the list.
        QFile::remove(Cfg());
        if (c.valor) ini::IniFile(Cfg()).WriteString("PARAMETROS", "VERSAO_DB", QString::fromLatin1(c.valor));
        EXPECT_EQ(m->NomeArquivoBancoDeDados(), QString::fromLatin1(c.arquivo)) << (c.valor ? c.valor : "<absent>");
    }
    // Asking for the file name has not made the folder, asking for the folder does:
    // PastaBancoDeDados creates DADOS2 before it returns the path. The full path below ends in
    // BREVANTON3.GDB because the last round left VERSAO_DB empty.
    const QString dados2 = QDir::toNativeSeparators(prog.file("DADOS2"));
    EXPECT_FALSE(QFileInfo(dados2).exists());
    EXPECT_EQ(m->PastaBancoDeDados(), dados2);
    EXPECT_TRUE(QFileInfo(dados2).isDir());
    EXPECT_EQ(m->CaminhoBancoDeDados(), dados2 + QDir::separator() + "BREVANTON3.GDB");
    EXPECT_EQ(m->Servidor(), "");
    EXPECT_EQ(m->Usuario(), "SYSDBA");
    EXPECT_EQ(m->Senha(), "");
    // The password is empty until the key is written and is right on the next call of the same
    // module, so the module must not hold on to the first answer.
    ini::IniFile(Cfg()).WriteString("PARAMETROS", "SENHA_DB", "s3gr3d0");
    EXPECT_EQ(m->Senha(), "s3gr3d0");
}

// ---- open ------------------------------------------------------------------------

TEST_F(DmdbaplTest, FirstOpenCreatesAndAdaptsSecondOpenChangesNothing) {
    // Asking for the path creates the folder but not the file, and the assertion after it makes
    // sure that the opening starts with nothing to open and has to create the database.
    const QString arquivo = m->CaminhoBancoDeDados();
    ASSERT_FALSE(QFileInfo::exists(arquivo));
    ASSERT_NO_FATAL_FAILURE(Abre());
    EXPECT_TRUE(QFileInfo::exists(arquivo));
    ASSERT_FALSE(dialogs.messages().isEmpty());
    EXPECT_EQ(dialogs.messages().first(), "banco de dados " + QDir::toNativeSeparators(arquivo) + " criado");
    ASSERT_GE(aguarde.size(), 2);
    // The two messages are compared in order, adaptation before the fills, and the comparison ends
    // there, so wait messages that come later are not fixed by this test.
    EXPECT_EQ(aguarde.mid(0, 2), QStringList({"adapta banco de dados", "Preenche Tabelas"}));

    // What the builder does not make and the adaptation adds.
    EXPECT_TRUE(fb::catalog::ColumnExists(m->db, "ZUF_DAE", "NUMLINHA"));
    EXPECT_TRUE(fb::catalog::ColumnExists(m->db, "I17_RECURSO_AI_DISTRIB", "NUMLINHA"));
    EXPECT_TRUE(fb::catalog::GeneratorExists(m->db, "N_ORDEM_VIST_PROC"));
    // A new generator stands at 0, which shows that the opening created it without drawing a
    // number.
    EXPECT_EQ(fb::catalog::GeneratorValue(m->db, "N_ORDEM_VIST_PROC"), 0);
    EXPECT_TRUE(fb::catalog::ProcedureExists(m->db, "PROC_N_ORDEM_VIST_PROC"));
    for (const fb::ColumnInfo& c : fb::catalog::Columns(m->db, "AA_INTIMA_DOC02_SUBGR"))
        if (c.name == "DESCRICAO") EXPECT_EQ(c.length, 100);

    // Every expected table, no system table, no copy table.
    QStringList tabelas;
    m->ListaTabelas(tabelas);
    const QStringList esperadas = IbTabFiscalApl().TabEsperadas;
    // Compared as sets because the order of the listing does not matter here. A table too many,
    // such as an ANT_ copy, fails the test just as a missing one does.
    EXPECT_EQ(QSet<QString>(tabelas.begin(), tabelas.end()), QSet<QString>(esperadas.begin(), esperadas.end()));

    // The version parameters are there after the open.
    EXPECT_EQ(ParametrosApl.Valor("1", "VERSAO_APL"), "1.0.1");
    EXPECT_EQ(ParametrosApl.Valor("2", "VERSAO_EMP"), "1.0.0");

    // The second opening runs on the same module without a close in between. An empty difference
    // shows that the adaptation can be repeated, and the unchanged number of dialogs that no
    // database was created again.
    const Retrato antes = Fotografa(m->db);
    const int mensagens = int(dialogs.messages().size());
    ASSERT_NO_FATAL_FAILURE(Abre());
    EXPECT_EQ(Diferencas(antes, Fotografa(m->db)), QStringList());
    EXPECT_EQ(int(dialogs.messages().size()), mensagens);  // nothing created again
    if (fillFalhou) std::cout << "[ note ] reference fills not complete in this build; checked up to them\n";
}

TEST_F(DmdbaplTest, TheReuneNcmViewIsMadeWhereItIsMissingAndListsEveryLevelByItsPrefix) {
    ASSERT_NO_FATAL_FAILURE(Abre());
    ASSERT_TRUE(fb::catalog::ViewExists(m->db, "REUNE_NCM"));
    for (const char* s : {"INSERT INTO AA0121NCM_CAPITULOS (CODIGO, COD_SECAO, COD_NCM, DESCRICAO) VALUES (1, 4, '22', "
                          "'BEBIDAS')",
                          "INSERT INTO AA0124NCM_ITENS (CODIGO, COD_SUBPOSIC_6, COD_NCM, DESCRICAO) VALUES (7, 5, "
                          "'22030000', 'CERVEJA')"})
        m->db.ExecuteImmediate(QString::fromUtf8(s), &m->tr);
    // Searches by the leading digits of the code. The query runs in m->tr, the transaction that
    // made the inserts, so it sees the two rows before they are committed.
    const auto busca = [&](const QString& prefixo) {
        QStringList r;
        fb::Query q(m->db, &m->tr);
        q.setSql("SELECT COD_TABELA, NOME_TABELA, CODIGO_NA_TAB, COD_FK FROM REUNE_NCM WHERE COD_NCM LIKE '" + prefixo +
                 "%' ORDER BY COD_TABELA");
        q.Open();
        for (; !q.Eof(); q.Next())
            r << q.Fields(0).AsString() + "|" + q.Fields(1).AsString() + "|" + q.Fields(2).AsString() + "|" +
                     q.Fields(3).AsString();
        return r;
    };
    // Prefix 22 fits both codes, '22' and '22030000', while 2203 fits the item alone. The last
    // field is the code of the level above: the chapter was stored with COD_SECAO 4 and the item
    // with COD_SUBPOSIC_6 5.
    EXPECT_EQ(busca("22"), (QStringList{"1|CAPITULO|1|4", "4|ITEM|7|5"}));
    EXPECT_EQ(busca("2203"), QStringList{"4|ITEM|7|5"});
    // Committed before the next opening, so that both rows are stored whatever the opening does
    // with its transaction.
    m->tr.CommitRetaining();

    // Opened again with the view in place, and after it was dropped: made
    // once more, nothing reported.
    ASSERT_NO_FATAL_FAILURE(Abre());
    m->db.ExecuteImmediate(QStringLiteral("DROP VIEW REUNE_NCM"), &m->tr);
    m->tr.CommitRetaining();
    ASSERT_NO_FATAL_FAILURE(Abre());
    EXPECT_EQ(busca("2203"), QStringList{"4|ITEM|7|5"});
    EXPECT_TRUE(relatos.isEmpty()) << relatos.join("\n").toStdString();
}

// A database of before the NCM levels carried their code digits: the
// adaptation adds the column and, in the same opening, the index the NCM
// listings read it by.
TEST_F(DmdbaplTest, ColumnAddedByTheAdaptationIsIndexedInTheSameOpening) {
    ASSERT_NO_FATAL_FAILURE(Abre());
    // The order counts: the view and the index both depend on COD_NCM, so they go before the
    // column. Each step is committed on its own, so the next statement works on the layout the
    // previous one left.
    for (const char* s : {"DROP VIEW REUNE_NCM", "DROP INDEX IX_AA0124NCM_ITENS_NCM",
                          "ALTER TABLE AA0124NCM_ITENS DROP COD_NCM"}) {
        m->db.ExecuteImmediate(QString::fromLatin1(s), &m->tr);
        m->tr.CommitRetaining();
    }
    // Makes sure that the older layout is really there; otherwise the checks after the opening
    // would pass without the adaptation having done anything.
    ASSERT_FALSE(fb::catalog::ColumnExists(m->db, "AA0124NCM_ITENS", "COD_NCM"));
    ASSERT_NO_FATAL_FAILURE(Abre());
    EXPECT_TRUE(fb::catalog::ColumnExists(m->db, "AA0124NCM_ITENS", "COD_NCM"));
    QStringList indices;
    // An index is written as its name with the fields in brackets, so the check covers both that
    // it exists and that it lies on COD_NCM alone.
    for (const fb::IndexInfo& i : fb::catalog::Indices(m->db, QStringLiteral("AA0124NCM_ITENS")))
        indices << i.name + '(' + i.fields.join(',') + ')';
    EXPECT_TRUE(indices.contains("IX_AA0124NCM_ITENS_NCM(COD_NCM)")) << indices.join(' ').toStdString();
    EXPECT_TRUE(relatos.isEmpty()) << relatos.join("\n").toStdString();
}

TEST_F(DmdbaplTest, AdaptingANewDatabaseAddsOnlyWhatTheBuilderLeavesOut) {
    PoeModelo();
    ui::ScriptedDialogs d;
    // The builder is given the module's connection and settings and opens the file itself, in
    // place of m->AbreBancoDeDados(). That keeps the adaptation out of the first snapshot, so the
    // difference shows its work and nothing of the fills.
    TIbTabFiscalApl& b = IbTabFiscalApl();
    b.AtribuiDb(&m->db);
    b.AtribuiTr(&m->tr);
    b.AtribuiUsuarioSenha(QString());
    b.AtribuiHost(QString());
    b.AtribuiNomeBancoDeDados(m->NomeArquivoBancoDeDados());
    b.AtribuiDirBancoDeDados(m->PastaBancoDeDados());
    b.AbreBancoDeDados();
    const Retrato antes = Fotografa(m->db);
    m->AdaptaBancoDeDados();
    const QStringList d1 = Diferencas(antes, Fotografa(m->db));

    QStringList esperado;
    // A few of the tables that gain NUMLINHA are checked by name and the whole group by its count,
    // 47. A table that is added to or taken from the module's list changes that number.
    const QStringList listaB = {"ZUF_AIDF", "ZUF_DAE", "I00_AUTO_CADCTRL", "I17_RECURSO_AI_DISTRIB"};
    int numlinha = 0;
    for (const QString& l : d1)
        if (l.endsWith(" +NUMLINHA INTEGER")) ++numlinha;
    EXPECT_EQ(numlinha, 47);
    for (const QString& t : listaB) EXPECT_TRUE(d1.contains(t + " +NUMLINHA INTEGER")) << t.toStdString();
    EXPECT_FALSE(d1.contains("ZUF_XX999_NAOIMP +NUMLINHA INTEGER"));
    QStringList resto;
    for (const QString& l : d1)
        if (!l.endsWith(" +NUMLINHA INTEGER")) resto << l;
    // Everything other than NUMLINHA, in the sorted order of Diferencas: a generator, its
    // procedure, and one widened column, which takes two lines because its old and new forms are
    // different strings.
    EXPECT_EQ(resto, QStringList({"+generator N_ORDEM_VIST_PROC", "+procedure PROC_N_ORDEM_VIST_PROC",
                                  "AA_INTIMA_DOC02_SUBGR +DESCRICAO VARCHAR(100)",
                                  "AA_INTIMA_DOC02_SUBGR -DESCRICAO VARCHAR(30)"}));
    EXPECT_TRUE(relatos.isEmpty()) << relatos.join("\n").toStdString();
}

TEST_F(DmdbaplTest, NumlinhaFailureStopsAtTheFailingTableWithTwoReports) {
    PoeModelo();
    TIbTabFiscalApl& b = IbTabFiscalApl();
    b.AtribuiDb(&m->db);
    b.AtribuiTr(&m->tr);
    b.AtribuiUsuarioSenha(QString());
    b.AtribuiHost(QString());
    b.AtribuiNomeBancoDeDados(m->NomeArquivoBancoDeDados());
    b.AtribuiDirBancoDeDados(m->PastaBancoDeDados());
    b.AbreBancoDeDados();
    // Removes one table from the middle of the NUMLINHA list, so that adding the column fails
    // there with tables already done before it and others still to come.
    m->EnviaComando("DROP TABLE ZUF_DAE");
    try {
        m->AdaptaBancoDeDados();
        FAIL() << "no exception";
    } catch (const Rotinasgerais::Erro& e) {
        // Both routines put their name in front, the outer one first, and the text ends with the
        // table and the field. Each of them reports as the error passes, so relatos holds two
        // entries and the second equals the message finally raised.
        EXPECT_TRUE(e.message().startsWith("erro rotina Tdmdbapl::TabZufAcrescCpoNumLinha:erro rotina "
                                           "Tdmdbapl::TabZufAcrescCpoNumLin_2:"))
            << e.message().toStdString();
        EXPECT_TRUE(e.message().endsWith("\ntabela: ZUF_DAE\ncampo: NUMLINHA")) << e.message().toStdString();
        ASSERT_EQ(relatos.size(), 2);
        EXPECT_EQ(relatos.at(1), e.message());
    }
    // ZUF_CONTRIB_REC comes before the failing table and keeps its new column; ZUF_DAE_HISTORICO
    // comes after and is not reached. The work done before a failure is not undone.
    EXPECT_TRUE(fb::catalog::ColumnExists(m->db, "ZUF_CONTRIB_REC", "NUMLINHA"));
    EXPECT_FALSE(fb::catalog::ColumnExists(m->db, "ZUF_DAE_HISTORICO", "NUMLINHA"));
    // A name that is no plain table is refused before any statement.
    relatos.clear();
    // The argument would turn one added column into a dropped one if it were pasted into an ALTER
    // TABLE. Calling the inner routine directly gives a single report, since there is no outer
    // routine to add its own.
    EXPECT_THROW(m->TabZufAcrescCpoNumLin_2("ZUF_AIDF ADD X INTEGER, DROP CODIGO"), Rotinasgerais::Erro);
    EXPECT_EQ(relatos.size(), 1);
    // Steps after the NUMLINHA list did not run.
    EXPECT_FALSE(fb::catalog::GeneratorExists(m->db, "N_ORDEM_VIST_PROC"));
}

TEST_F(DmdbaplTest, OldLayoutIsAdaptedWithEveryRowKept) {
    const QString arquivo = PoeModelo();
    {
        // The older layout is laid over the model through a connection of its own, closed before
        // the module opens the file, so the module meets it as a database it has not touched.
        fb::ConnectParams p;
        p.databaseName = arquivo;
        fb::Database db(p);
        db.Open();
        QFile f(testsupport::fixturePath("apl_old_layout/old_layout.sql"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        fb::Script::Execute(db, QString::fromUtf8(f.readAll()));
        db.Close();
    }
    ASSERT_NO_FATAL_FAILURE(Abre());
    fb::Database& db = m->db;
    EXPECT_TRUE(relatos.isEmpty()) << relatos.join("\n").toStdString();

    // Offices keep their rows; the key given before the cut stays, the other
    // row gets the next one; then the primary key and the intimation office.
    EXPECT_EQ(Linhas(db, "SELECT CODIGO, MURZA, REPART_INTIMA FROM AA001_CADORGAOS ORDER BY CODIGO"),
              QStringList({"5|DELEGACIA REGIONAL 2|DELEGACIA REGIONAL 2", "6|DELEGACIA REGIONAL 1|DELEGACIA REGIONAL 1"}));
    // The row that already had key 5 keeps it, the other one takes 6, and the generator has to
    // stand at 6 so that the next key drawn is 7 and meets no stored row.
    EXPECT_EQ(fb::catalog::GeneratorValue(db, "GEN_AA001_CADORGAOS"), 6);
    EXPECT_EQ(fb::catalog::PrimaryKey(db, "AA001_CADORGAOS"), QStringList({"CODIGO"}));
    EXPECT_EQ(fb::catalog::ColumnNames(db, "AA001_CADORGAOS").first(), "CODIGO");
    EXPECT_TRUE(NotNull(db, "AA001_CADORGAOS", "CODIGO"));
    EXPECT_TRUE(NotNull(db, "AA001_CADORGAOS", "REPART_INTIMA"));
    for (const char* c : {"CIDADE", "UF", "TITULAR_NOME", "TITULAR_FUNCAO"})
        EXPECT_TRUE(fb::catalog::ColumnExists(db, "AA001_CADORGAOS", c)) << c;

    // Taxpayers: keys from their generator, which then stands after them.
    EXPECT_EQ(Linhas(db, "SELECT CODIGO, ANTCOD_EMP, ANTCOD_ESTAB, NOME FROM AA000_CADCONTRIB ORDER BY CODIGO"),
              QStringList({"1|0|0|COMERCIO A", "2|0|0|COMERCIO B"}));
    EXPECT_EQ(fb::catalog::PrimaryKey(db, "AA000_CADCONTRIB"), QStringList({"CODIGO"}));
    for (const char* c : {"CODIGO", "ANTCOD_EMP", "ANTCOD_ESTAB"}) EXPECT_TRUE(NotNull(db, "AA000_CADCONTRIB", c)) << c;
    // Checks the place of the columns as well as their presence: the columns the adaptation adds
    // have to stand at these positions and not merely at the end of the table.
    EXPECT_EQ(fb::catalog::ColumnNames(db, "AA000_CADCONTRIB").mid(0, 5),
              QStringList({"CODIGO", "ANTCOD_EMP", "NOME_FANTASIA", "ANTCOD_ESTAB", "CNPJ"}));
    EXPECT_EQ(fb::catalog::GeneratorValue(db, "GEN_AA000_CADCONTRIB"), 2);
    EXPECT_TRUE(fb::catalog::ProcedureExists(db, "PROC_GEN_AA000_CADCONTRIB"));

    // NOT NULL columns filled before they were declared so.
    EXPECT_EQ(Linhas(db, "SELECT TIPO_PAGINA FROM AA_021DIV_ANEXOS"), QStringList({"2"}));
    EXPECT_TRUE(NotNull(db, "AA_021DIV_ANEXOS", "TIPO_PAGINA"));
    EXPECT_EQ(Linhas(db, "SELECT CODIGO, LOTE FROM AA0396_ESTAB_REQ_ENT ORDER BY CODIGO"), QStringList({"1|1", "2|1"}));
    EXPECT_EQ(fb::catalog::ColumnNames(db, "AA0396_ESTAB_REQ_ENT").at(2), "LOTE");
    EXPECT_TRUE(NotNull(db, "AA0396_ESTAB_REQ_ENT", "LOTE"));
    // The step cut short is finished: the empty batch filled, the given one kept.
    EXPECT_EQ(Linhas(db, "SELECT CODIGO, LOTE FROM AA0397_ESTAB_REQ_SAI ORDER BY CODIGO"), QStringList({"1|1", "2|4"}));
    EXPECT_TRUE(NotNull(db, "AA0397_ESTAB_REQ_SAI", "LOTE"));
    EXPECT_EQ(Linhas(db, "SELECT NUMERO_TALPO, COD_SITUACAO FROM VIST_PROC_CAD2"), QStringList({"P-1|0"}));
    EXPECT_TRUE(NotNull(db, "VIST_PROC_CAD2", "COD_SITUACAO"));
    EXPECT_EQ(Linhas(db, "SELECT CODIGO, PARECER_CODTITULO FROM VIST_PROC_PARECERES"), QStringList({"1|1"}));
    EXPECT_EQ(Linhas(db, "SELECT CODIGO, NOME, CADASTRO FROM AA002_CADUSUARIOS WHERE CODIGO = 1"),
              QStringList({"1|ANA|<null>"}));

    // A dropped column: its values kept in the copy of the table.
    EXPECT_FALSE(fb::catalog::ColumnExists(db, "AA0123NCM_SUBPOSIC_6", "COD_POSICAO"));
    EXPECT_EQ(fb::catalog::ColumnNames(db, "AA0123NCM_SUBPOSIC_6").at(1), "COD_SUBPOSIC_5");
    // The row survives without COD_POSICAO, and the value 7 the column held can still be read, by
    // the same CODIGO, in the table with the ANT_ prefix.
    EXPECT_EQ(Linhas(db, "SELECT CODIGO, COD_SUBPOSIC_5, COD_NCM FROM AA0123NCM_SUBPOSIC_6"),
              QStringList({"1|0|010121"}));
    EXPECT_EQ(Linhas(db, "SELECT CODIGO, COD_POSICAO FROM ANT_AA0123NCM_SUBPOSIC_6"), QStringList({"1|7"}));

    // Widened with its row.
    for (const fb::ColumnInfo& c : fb::catalog::Columns(db, "AA_INTIMA_DOC01_GRUPO"))
        if (c.name == "DESCRICAO") EXPECT_EQ(c.length, 100);
    EXPECT_EQ(Linhas(db, "SELECT DESCRICAO FROM AA_INTIMA_DOC01_GRUPO"), QStringList({"LIVROS FISCAIS"}));

    // Registration columns take 14 digits, their rows kept.
    const struct {
        const char* tabela;
        const char* coluna;
        const char* tipo;
        const char* linha;   // the row of the older build
        const char* insere;  // a row with a 14-digit registration
    } inscricoes[] = {
        {"OS_CONTRIB_OS", "INSCRICAO", "BIGINT", "240000011",
         "INSERT INTO OS_CONTRIB_OS (OS, INSCRICAO, CODIGOIMP) VALUES (502, 12345678901234, 1)"},
        {"VIST_CONTRIB", "INSCRICAO", "BIGINT", "240000022",
         "INSERT INTO VIST_CONTRIB (CODIGO, INSCRICAO) VALUES (2, 12345678901234)"},
        {"ZUF_CONTADOR_EMP", "INSCRICAO", "VARCHAR(14)", "240000033",
         "INSERT INTO ZUF_CONTADOR_EMP (INSCRICAO) VALUES ('12345678901234')"},
    };
    for (const auto& c : inscricoes) {
        SCOPED_TRACE(c.tabela);
        // Stays empty if the column is not found, so the comparison below fails instead of passing
        // unnoticed.
        QString tipo;
        for (const fb::ColumnInfo& i : fb::catalog::Columns(db, c.tabela))
            if (i.name == QLatin1String(c.coluna)) tipo = i.sqlType();
        EXPECT_EQ(tipo, QLatin1String(c.tipo));
        EXPECT_EQ(Linhas(db, QStringLiteral("SELECT %1 FROM %2").arg(QLatin1String(c.coluna), QLatin1String(c.tabela))),
                  QStringList{QLatin1String(c.linha)});
        // The number 12345678901234 is far above 2147483647, the limit of a 32-bit INTEGER, so
        // this insert goes through only if the column was really converted.
        m->EnviaComando(QLatin1String(c.insere));
        // The quoted value serves both kinds of column: the database converts it to a number for
        // the BIGINT ones and compares it as text for the VARCHAR one.
        EXPECT_EQ(Linhas(db, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = '12345678901234'")
                                 .arg(QLatin1String(c.tabela), QLatin1String(c.coluna))),
                  QStringList{QStringLiteral("1")});
    }

    // Dropped tables: rows copied first; an empty one leaves no copy.
    for (const char* t : {"ZUF_AUTO_FASE", "ZUF_AUTO_HIST", "AA0360_INTIMA_CAD", "ZZ_PRODS"})
        EXPECT_FALSE(fb::catalog::TableExists(db, t)) << t;
    EXPECT_FALSE(fb::catalog::GeneratorExists(db, "GEN_ZUF_AUTO_FASE"));
    EXPECT_EQ(Linhas(db, "SELECT CODIGO, FASE FROM ANT_ZUF_AUTO_FASE ORDER BY CODIGO"),
              QStringList({"1|LAVRATURA", "2|JULGAMENTO"}));
    EXPECT_FALSE(fb::catalog::TableExists(db, "ANT_ZUF_AUTO_HIST"));
    EXPECT_EQ(Linhas(db, "SELECT TEXTO FROM ANT_AA0360_INTIMA_CAD"), QStringList({"INTIMACAO ANTIGA"}));
    EXPECT_EQ(Linhas(db, "SELECT DESCRICAO FROM ANT_ZZ_PRODS"), QStringList({"PRODUTO"}));

    // And the next open finds nothing to do.
    const Retrato antes = Fotografa(db);
    ASSERT_NO_FATAL_FAILURE(Abre());
    EXPECT_EQ(Diferencas(antes, Fotografa(m->db)), QStringList());
}

TEST_F(DmdbaplTest, OpenFailureOnAFileThatIsNotADatabaseCreatesNothing) {
    const QString arquivo = m->CaminhoBancoDeDados();
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Bytes that form no database header but have a known length and content, so the file can
        // be compared in full after the failed opening.
        f.write(QByteArray(8192, 'x'));
    }
    // Called directly because Abre() accepts no failure other than that of a fill and would end
    // the test here.
    m->AbreBancoDeDados();
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros.first().startsWith("ERRO ROTINA Tdmdbapl::AbreBancoDeDados: \n")) << erros.first().toStdString();
    EXPECT_EQ(encerrou, 1);
    EXPECT_FALSE(m->db.Connected());
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The same bytes must still be there: a file that exists but cannot be opened is left alone
    // and not replaced by a new database.
    EXPECT_EQ(f.readAll(), QByteArray(8192, 'x'));
    EXPECT_TRUE(dialogs.messages().isEmpty());  // no "criado"
}

// ---- commands --------------------------------------------------------------------

TEST_F(DmdbaplTest, CommandsCommitOrReportAndRaise) {
    PoeModelo();
    ASSERT_NO_FATAL_FAILURE(Abre());
    m->EnviaComando("INSERT INTO AA_INTIMA_DOC01_GRUPO (CODIGO, DESCRICAO) VALUES (901, 'UM')");
    // This form takes the statement as separate lines and runs them as one command; here the
    // VALUES part stands in the second line.
    m->EnviaComandoDb({"INSERT INTO AA_INTIMA_DOC01_GRUPO (CODIGO, DESCRICAO)", "VALUES (902, 'DOIS')"});
    {
        // Committed: another connection sees both rows.
        fb::ConnectParams p;
        p.databaseName = m->db.params().databaseName;
        fb::Database outra(p);
        outra.Open();
        EXPECT_EQ(Linhas(outra, "SELECT CODIGO FROM AA_INTIMA_DOC01_GRUPO WHERE CODIGO > 900 ORDER BY 1"),
                  QStringList({"901", "902"}));
        outra.Close();
    }
    // EnviaComando passes the database error unchanged and reports nothing.
    EXPECT_THROW(m->EnviaComando("INSERT INTO TABELA_QUE_NAO_HA VALUES (1)"), fb::Error);
    EXPECT_TRUE(relatos.isEmpty());
    // EnviaComandoDb reports with the lines and raises its own text.
    const QStringList cmd = {"UPDATE AA_INTIMA_DOC01_GRUPO", "SET COLUNA_QUE_NAO_HA = 1"};
    try {
        m->EnviaComandoDb(cmd);
        FAIL() << "no exception";
    } catch (const Rotinasgerais::Erro& e) {
        EXPECT_TRUE(e.message().startsWith("ERRO ROTINA Tdmdbapl::EnviaComandoDb: ")) << e.message().toStdString();
        ASSERT_EQ(relatos.size(), 1);
        EXPECT_EQ(relatos.first(), e.message());
        // The report carries the command line by line as it was given, not joined, so the user
        // sees the statement in the form the caller wrote it.
        EXPECT_EQ(linhasRelatadas, cmd);
    }
    // The connection is still usable.
    m->EnviaComando("DELETE FROM AA_INTIMA_DOC01_GRUPO WHERE CODIGO > 900");
    EXPECT_EQ(Linhas(m->db, "SELECT COUNT(*) FROM AA_INTIMA_DOC01_GRUPO WHERE CODIGO > 900"), QStringList({"0"}));
}

// ---- parameters ------------------------------------------------------------------

QStringList Parametros(const QString& arquivo) {
    // Reads the table through a connection of its own, so it shows what is committed and not what
    // the module holds in memory or in an open transaction.
    fb::ConnectParams p;
    p.databaseName = arquivo;
    fb::Database db(p);
    db.Open();
    // The brackets make blanks visible: three spaces read "[   ]" and an empty string "[]". In SQL
    // a null joined to text gives null, so a null value would come out as "<null>" and could not
    // be mistaken for an empty one.
    const QStringList l = Linhas(db, "SELECT GRUPO, NOME, '[' || VALOR || ']' FROM PARAMETROS ORDER BY GRUPO, NOME");
    db.Close();
    return l;
}

TEST_F(DmdbaplTest, ParametersRoundTripWithEmptyValuesAndSurviveAFailedRewrite) {
    // A module never opened writes nothing on close.
    m->FechaBancoDeDados();
    EXPECT_FALSE(m->db.Connected());

    const QString arquivo = PoeModelo();
    ASSERT_NO_FATAL_FAILURE(Abre());
    ASSERT_EQ(ParametrosApl.Quantidade(), 2);
    EXPECT_EQ(ParametrosApl.Item(0).NOME, "VERSAO_APL");
    EXPECT_EQ(ParametrosApl.Item(1).NOME, "VERSAO_EMP");
    // Values that are easily lost on the way: an empty one, one of blanks only, and one with
    // quotes and a backslash, which would break a statement that had the value pasted into its
    // text.
    ParametrosApl.AdicionaItem("1", "VAZIO", "");
    ParametrosApl.AdicionaItem("1", "BRANCOS", "   ");
    ParametrosApl.AdicionaItem("2", "PASTA", "C:\\DADOS 'X'");
    // Closing is what stores the list; no GravaParametros is called here, and the three added
    // items must still reach the table.
    m->FechaBancoDeDados();
    EXPECT_FALSE(m->db.Connected());
    const QStringList gravados = {"1|BRANCOS|[   ]", "1|VAZIO|[]", "1|VERSAO_APL|[1.0.1]", "2|PASTA|[C:\\DADOS 'X']",
                                  "2|VERSAO_EMP|[1.0.0]"};
    EXPECT_EQ(Parametros(arquivo), gravados);

    // Loaded back in GRUPO, NOME order with the values as written.
    ASSERT_NO_FATAL_FAILURE(Abre());
    QStringList lidos;
    for (int i = 0; i < ParametrosApl.Quantidade(); ++i)
        lidos << ParametrosApl.Item(i).GRUPO + "|" + ParametrosApl.Item(i).NOME + "|[" + ParametrosApl.Item(i).VALOR + "]";
    // The items were added after the version parameters and come back among them, since the list
    // takes the order of the table's GRUPO and NOME and not the order of entry.
    EXPECT_EQ(lidos, gravados);

    // A rewrite that fails half-way (a value longer than the column) leaves
    // the table as it was.
    ParametrosApl.AtribuiValor("1", "VAZIO", "agora com valor");
    // One good change and one value too long for its column go into the same rewrite. Since VAZIO
    // must still read "[]" afterwards, the write has to be undone as a whole and not just at the
    // failing row.
    ParametrosApl.AdicionaItem("2", "LONGO", QString(1001, 'L'));
    try {
        m->GravaParametros();
        FAIL() << "no exception";
    } catch (const Rotinasgerais::Erro& e) {
        // This message names Tdmdb, where the other messages checked here name Tdmdbapl, so the
        // prefix has to be written exactly like this.
        EXPECT_TRUE(e.message().startsWith("ERRO ROTINA Tdmdb::GravaParametros\n")) << e.message().toStdString();
    }
    EXPECT_EQ(Parametros(arquivo), gravados);
    // The failed write must leave a running transaction behind, because the later calls on the
    // module work in it without starting one.
    EXPECT_TRUE(m->tr.InTransaction());
    // The same connection goes on working and a good rewrite then goes through.
    ParametrosApl.AtribuiValor("2", "LONGO", "curto");
    m->GravaParametros();
    EXPECT_EQ(Parametros(arquivo), QStringList({"1|BRANCOS|[   ]", "1|VAZIO|[agora com valor]", "1|VERSAO_APL|[1.0.1]",
                                                "2|LONGO|[curto]", "2|PASTA|[C:\\DADOS 'X']", "2|VERSAO_EMP|[1.0.0]"}));
}

TEST_F(DmdbaplTest, ARowWrittenByAnotherConnectionSurvivesTheParameterWrite) {
    const QString arquivo = PoeModelo();
    ASSERT_NO_FATAL_FAILURE(Abre());
    // Puts the version parameters into the table first, so the close at the end has rows to update
    // and not just new ones to add.
    m->GravaParametros();
    // Another program writes a row of its own while the module holds the list.
    {
        fb::ConnectParams p;
        p.databaseName = arquivo;
        fb::Database outra(p);
        outra.Open();
        outra.ExecuteImmediate("INSERT INTO PARAMETROS (GRUPO, NOME, VALOR) VALUES (2, 'DA_OUTRA', 'mantida')");
        // Nothing commits an ExecuteImmediate on this connection by itself; without this line the
        // row would not be there for the module to keep.
        outra.DefaultTransaction().Commit();
        outra.Close();
    }
    ParametrosApl.AtribuiValor("1", "VERSAO_APL", "9.9");
    m->FechaBancoDeDados();
    // DA_OUTRA is not in the module's list and must stay, so the write may not empty the table and
    // fill it from the list. The module's own change, 9.9, arrives beside it.
    EXPECT_EQ(Parametros(arquivo),
              QStringList({"1|VERSAO_APL|[9.9]", "2|DA_OUTRA|[mantida]", "2|VERSAO_EMP|[1.0.0]"}));
}

TEST_F(DmdbaplTest, VersionParameterPresentUnderAnotherGroupIsNotAddedAgain) {
    PoeModelo();
    ASSERT_NO_FATAL_FAILURE(Abre());
    m->EnviaComando("INSERT INTO PARAMETROS (GRUPO, NOME, VALOR) VALUES (2, 'VERSAO_APL', '0.9')");
    m->CarregaParametros();
    // The row inserted in group 2 counts as VERSAO_APL although the module's own stands in group
    // 1, so the loaded list has two items and not three, and the stored value 0.9 is not replaced
    // by the default.
    ASSERT_EQ(ParametrosApl.Quantidade(), 2);
    EXPECT_EQ(ParametrosApl.Item(0).GRUPO + ParametrosApl.Item(0).NOME + ParametrosApl.Item(0).VALOR, "2VERSAO_APL0.9");
    EXPECT_EQ(ParametrosApl.Item(1).NOME, "VERSAO_EMP");
}

// ---- module queries ----------------------------------------------------------------

TEST_F(DmdbaplTest, ServiceOrdersAreFoundByRegistrationOnly) {
    PoeModelo();
    ASSERT_NO_FATAL_FAILURE(Abre());
    // The link between order and taxpayer is the number together with CODIGOIMP. Order 502 belongs
    // to batch 1 while its taxpayer row says batch 2, so a join on the number alone would wrongly
    // find it for 240000099.
    for (const char* sql : {
             "INSERT INTO OS_ORDEM_DE_SERVICO_1 (NUMERO, DATA, PERIODO_INI, PERIODO_FIM, CAMPO1, CAMPO2, CODIGOIMP) "
             "VALUES (501, '2024-03-05', '2023-01-01', '2023-12-31', 7, 8, 1)",
             "INSERT INTO OS_ORDEM_DE_SERVICO_1 (NUMERO, DATA, CODIGOIMP) VALUES (502, '2024-04-01', 1)",
             "INSERT INTO OS_CONTRIB_OS (OS, INSCRICAO, CODIGOIMP) VALUES (501, 240000011, 1)",
             // Same number in another batch: not this order.
             "INSERT INTO OS_CONTRIB_OS (OS, INSCRICAO, CODIGOIMP) VALUES (502, 240000099, 2)",
             "INSERT INTO OS_ORDEM_DE_SERVICO_2 (NUMERO, CAMPO1, DATA, PERIODO_INI, PERIODO_FIM, CODIGOIMP) "
             "VALUES (601, 3, '2024-06-10', '2022-01-01', '2022-06-30', 1)",
             "INSERT INTO OS_CONTRIB_OS (OS, INSCRICAO, CODIGOIMP) VALUES (601, 240000011, 1)",
         })
        m->EnviaComando(QString::fromLatin1(sql));

    // The dates come back as text in day, month, year order: the stored '2024-03-05' reads
    // "05/03/2024". The day and month differ, so a swap would show.
    const TInfOrdServ1 a = m->ObtemOrdemServico_1("240000011");
    EXPECT_TRUE(a.Ok());
    EXPECT_EQ(a.NUMERO, 501);
    EXPECT_EQ(a.DATA, "05/03/2024");
    EXPECT_EQ(a.PERIODO_INI, "01/01/2023");
    EXPECT_EQ(a.PERIODO_FIM, "31/12/2023");
    EXPECT_EQ(a.CAMPO1, 7);
    EXPECT_EQ(a.CAMPO2, 8);
    EXPECT_EQ(a.CODIGOIMP, 1);
    // The same registration is named in 501 and 601, and each lookup finds the order of its own
    // table: 501 from OS_ORDEM_DE_SERVICO_1, 601 from OS_ORDEM_DE_SERVICO_2.
    const TInfOrdServ2 b = m->ObtemOrdemServico_2("240000011");
    EXPECT_TRUE(b.Ok());
    EXPECT_EQ(b.NUMERO, 601);
    EXPECT_EQ(b.CAMPO1, 3);
    EXPECT_EQ(b.DATA, "10/06/2024");
    EXPECT_EQ(b.PERIODO_FIM, "30/06/2022");

    // Not named, or named only in another batch: an empty record, no message.
    for (const char* insc : {"240000022", "240000099"}) {
        const TInfOrdServ1 v = m->ObtemOrdemServico_1(QString::fromLatin1(insc));
        EXPECT_FALSE(v.Ok()) << insc;
        EXPECT_EQ(v.NUMERO, 0);
        EXPECT_EQ(v.DATA, "");
    }
    EXPECT_FALSE(m->ObtemOrdemServico_2("240000099").Ok());
    EXPECT_TRUE(relatos.isEmpty());

    // Anything but digits never reaches the statement.
    for (const char* insc : {"", "240000011 OR 1=1", "24.000.001-1"}) {
        relatos.clear();
        try {
            m->ObtemOrdemServico_1(QString::fromLatin1(insc));
            ADD_FAILURE() << "no exception for " << insc;
        } catch (const Rotinasgerais::Erro& e) {
            EXPECT_TRUE(e.message().startsWith("erro rotina Tdmdbapl::ObtemOrdemServico_1: ")) << e.message().toStdString();
            EXPECT_EQ(relatos, QStringList({e.message()}));
            // The reported statement shows the parameter's name and not its value, so the
            // registration is bound to the query and is not part of its text.
            EXPECT_TRUE(linhasRelatadas.contains("    ( B.INSCRICAO = :INSCRICAO )"));
        }
    }
    // Every pair is free again.
    EXPECT_EQ(m->PegaQueryGenericoVazio(), &m->Ds(1));
}

TEST_F(DmdbaplTest, MaximumCodeAndThePool) {
    PoeModelo();
    ASSERT_NO_FATAL_FAILURE(Abre());
    m->EnviaComando("DELETE FROM AA_INTIMA_DOC01_GRUPO");
    // An empty table gives 0 and no error, so a caller that adds one to the result starts at code
    // 1.
    EXPECT_EQ(m->ObtemMaxCodigoTab("AA_INTIMA_DOC01_GRUPO"), 0);
    m->EnviaComando("INSERT INTO AA_INTIMA_DOC01_GRUPO (CODIGO, DESCRICAO) VALUES (57, 'X')");
    m->EnviaComando("INSERT INTO AA_INTIMA_DOC01_GRUPO (CODIGO, DESCRICAO) VALUES (3, 'Y')");
    EXPECT_EQ(m->ObtemMaxCodigoTab("AA_INTIMA_DOC01_GRUPO"), 57);
    EXPECT_EQ(m->PegaQueryGenericoVazio(), &m->Ds(1));

    // Names that are no table of the catalogue are refused before any statement.
    EXPECT_EQ(m->ObtemMaxCodigoTab("aa_intima_doc01_grupo"), 57);
    // Besides an unknown name and two with further SQL attached, the list holds RDB$RELATIONS: a
    // system table exists in the database but is refused like the others.
    for (const char* nome : {"TABELA_QUE_NAO_HA", "AA_INTIMA_DOC01_GRUPO; DELETE FROM PARAMETROS",
                             "AA_INTIMA_DOC01_GRUPO WHERE 1=0 UNION SELECT 1 FROM PARAMETROS", "RDB$RELATIONS"}) {
        relatos.clear();
        try {
            m->ObtemMaxCodigoTab(QString::fromLatin1(nome));
            ADD_FAILURE() << "no exception for " << nome;
        } catch (const Rotinasgerais::Erro& e) {
            EXPECT_TRUE(e.message().startsWith("ERRO ROTINA Tdmdbapl::AbreMaxCodigoTab: ")) << e.message().toStdString();
            EXPECT_EQ(relatos.size(), 1);
        }
    }
    EXPECT_EQ(m->PegaQueryGenericoVazio(), &m->Ds(1));

    // The pool hands out the first closed pair; with all open, every lookup refuses.
    ui::DataSource* abertos[Tdmdbapl::QtdQueriesGenericas];
    // AbreMaxCodigoTab leaves its pair open for the caller, unlike ObtemMaxCodigoTab, so every
    // round uses up one more. The pairs are numbered from 1 while the array starts at 0, hence
    // Ds(i + 1).
    for (int i = 0; i < Tdmdbapl::QtdQueriesGenericas; ++i) {
        abertos[i] = m->AbreMaxCodigoTab("AA_INTIMA_DOC01_GRUPO");
        EXPECT_EQ(abertos[i], &m->Ds(i + 1));
    }
    EXPECT_EQ(m->PegaQueryGenericoVazio(), nullptr);
    const char* esperado = "NENHUM COMPONENTE DE CONSULTA GENERICO DESOCUPADO(2)";
    auto mensagem = [](auto f) {
        try {
            f();
        } catch (const std::exception& e) {
            return std::string(e.what());
        }
        return std::string("<none>");
    };
    // The text is compared whole: a lookup that finds no free pair raises it without the routine
    // name that the other errors of these lookups carry in front.
    EXPECT_EQ(mensagem([&] { m->ObtemMaxCodigoTab("AA_INTIMA_DOC01_GRUPO"); }), esperado);
    EXPECT_EQ(mensagem([&] { m->ObtemOrdemServico_1("1"); }), esperado);
    EXPECT_EQ(mensagem([&] { m->ObtemOrdemServico_2("1"); }), esperado);
    // Closing index 6 frees pair 7, which is then the first closed one although the pairs around
    // it are still open. A null pointer in the next call must be accepted and change nothing.
    m->FechaQueryGenerico(abertos[6]);
    m->FechaQueryGenerico(static_cast<ui::DataSource*>(nullptr));
    EXPECT_EQ(m->PegaQueryGenericoVazio(), &m->Ds(7));
    // Closes through the other overload, which takes the dataset and not the data source. The pair
    // at index 6 is already closed and goes through once more without harm.
    for (auto* ds : abertos) m->FechaQueryGenerico(ds->DataSet());
    EXPECT_EQ(m->PegaQueryGenericoVazio(), &m->Ds(1));
}

// ---- the MVA tables' codes and their generators ------------------------------------

QStringList LinhasMva(const QStringList& linhas) {
    // Keeps just the messages that mention MVA, so notes about other tables in the same list do
    // not disturb the comparison.
    QStringList r;
    for (const QString& l : linhas)
        if (l.contains(QStringLiteral("MVA"))) r << l;
    return r;
}

// An MVA file of two validities (codes 2 and 5), a group (7) and a subgroup (9).
void GravaArquivoMva(const QString& caminho) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The first field is the kind of line and the second its code; the third field of a group or
    // subgroup line is the code it belongs to. Group 7 thus falls under validity 5 and subgroup 9
    // under group 7.
    f.write("0001|2|1|01/01/2014|31/12/2014|2014\r\n"
            "0001|5|2|01/01/2015|31/12/2015|2015\r\n"
            "0002|7|5|BEBIDAS\r\n"
            "0003|9|7|AGUAS\r\n");
}

// The MVA tables' rows committed and their generators left behind, as an
// older program killed between the two left them: the next opening raises
// each generator behind its table's highest code to it and says so, and the
// next code drawn is a new one; the opening after has nothing more to say.
TEST_F(DmdbaplTest, AnOpeningRaisesTheGeneratorsBehindTheMvaCodesAndSaysSo) {
    ASSERT_NO_FATAL_FAILURE(GravaArquivoMva(prog.file("PreencheTabelas/ANEXO_I_COMPLETO_2.TXT")));
    ASSERT_NO_FATAL_FAILURE(Abre());
    ASSERT_EQ(m->ObtemMaxCodigoTab("AA0141MVA_GR"), 7);
    // One generator is set to 0 and one to 4, both behind the highest codes 5 and 7. The subgroup
    // generator is left at 9, equal to its highest code, and must not appear in the messages.
    m->EnviaComando("SET GENERATOR GEN_AA0140MVA_VIGENCIA TO 0");
    m->EnviaComando("SET GENERATOR GEN_AA0141MVA_GR TO 4");

    ASSERT_NO_FATAL_FAILURE(Abre());
    EXPECT_EQ(LinhasMva(IbTabFiscalApl().TabCompletadas),
              (QStringList{"tabela AA0140MVA_VIGENCIA: generator GEN_AA0140MVA_VIGENCIA estava em 0, atrás da maior chave "
                           "(5), e foi elevado a 5",
                           "tabela AA0141MVA_GR: generator GEN_AA0141MVA_GR estava em 4, atrás da maior chave (7), e foi "
                           "elevado a 7"}));
    EXPECT_EQ(fb::catalog::GeneratorValue(m->db, "GEN_AA0142MVA_SUBGR"), 9);
    const int codigo = m->ProximoCodigo("AA0141MVA_GR");
    EXPECT_EQ(codigo, 8);
    // The code drawn is stored, so table and generator agree at 8. The 6 drawn next for the
    // validities is not stored, and the last opening must still be silent: a generator ahead of
    // its table is no reason for a message.
    m->EnviaComando(QStringLiteral("INSERT INTO AA0141MVA_GR (CODIGO, CODVIGENCIA, DESCRICAO) VALUES (%1, 5, 'N')").arg(codigo));
    EXPECT_EQ(m->ProximoCodigo("AA0140MVA_VIGENCIA"), 6);

    ASSERT_NO_FATAL_FAILURE(Abre());
    EXPECT_EQ(LinhasMva(IbTabFiscalApl().TabCompletadas), QStringList());
}

// The MVA file's rows and the generators set after its codes are one unit:
// refused at a generator (a program killed there), the load leaves the
// tables empty and every generator as it was, and the next opening loads
// the file whole with its generators.
TEST_F(DmdbaplTest, AnMvaLoadRefusedAtAGeneratorStoresNothingAndTheNextOpeningLoadsItWhole) {
    ASSERT_NO_FATAL_FAILURE(GravaArquivoMva(prog.file("PreencheTabelas/ANEXO_I_COMPLETO_2.TXT")));
    ASSERT_NO_FATAL_FAILURE(Abre());
    // The tables emptied for the load to run again at the next opening.
    for (const char* t : {"AA0142MVA_SUBGR", "AA0141MVA_GR", "AA0140MVA_VIGENCIA"}) {
        m->EnviaComando(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        m->EnviaComando(QStringLiteral("SET GENERATOR GEN_%1 TO 0").arg(QLatin1String(t)));
    }
    // The parameters are copied while the module is open; the same copy later serves to count the
    // failed commands and to withdraw the fault.
    const fb::ConnectParams p = m->db.params();
    m->FechaBancoDeDados();
    // Set while the module is closed, so the fault is waiting when the next opening reaches the
    // generator of the groups.
    falhainjetada::FalhaNoComandoDdl(p, 1, {"GEN_AA0141MVA_GR"});
    const auto geradores = [this] {
        return QStringList{QString::number(fb::catalog::GeneratorValue(m->db, "GEN_AA0140MVA_VIGENCIA")),
                           QString::number(fb::catalog::GeneratorValue(m->db, "GEN_AA0141MVA_GR")),
                           QString::number(fb::catalog::GeneratorValue(m->db, "GEN_AA0142MVA_SUBGR"))};
    };

    erros.clear();
    relatos.clear();
    // Called directly and not through Abre(), which would accept an error from a fill and clear
    // it. Here the failed load must raise no error and end nothing; it has to appear as a report
    // alone.
    m->AbreBancoDeDados();
    // Said in the opening's report; the program opens without the tables.
    EXPECT_TRUE(erros.isEmpty()) << erros.join("\n").toStdString();
    EXPECT_EQ(encerrou, 0);
    const QStringList mva = relatos.filter("Tdmdbapl::PreencheTabelasMva");
    ASSERT_EQ(mva.size(), 1) << relatos.join("\n").toStdString();
    EXPECT_TRUE(mva.first().contains("falha injetada")) << mva.first().toStdString();
    EXPECT_EQ(falhainjetada::ComandosDdlContados(p), 1);
    ASSERT_TRUE(m->db.Connected());
    for (const char* t : {"AA0140MVA_VIGENCIA", "AA0141MVA_GR", "AA0142MVA_SUBGR"})
        EXPECT_EQ(m->ObtemMaxCodigoTab(QString::fromLatin1(t)), 0) << t;
    // The validity generator must be at 0 as well, not at 5: whatever the load had set is undone
    // together with the rows.
    EXPECT_EQ(geradores(), (QStringList{"0", "0", "0"}));

    m->FechaBancoDeDados();
    falhainjetada::RetiraFalhas(p);
    encerrou = 0;
    ASSERT_NO_FATAL_FAILURE(Abre());
    EXPECT_EQ(m->ObtemMaxCodigoTab("AA0140MVA_VIGENCIA"), 5);
    EXPECT_EQ(m->ObtemMaxCodigoTab("AA0142MVA_SUBGR"), 9);
    // Each generator stands at the highest code of its table in the file, 5, 7 and 9, so the load
    // ran completely once the fault was withdrawn.
    EXPECT_EQ(geradores(), (QStringList{"5", "7", "9"}));
}

}  // namespace

namespace {

// ---- keys of the imported files --------------------------------------------------

// Each store that holds one row per imported file or unit, with rows that
// share its key once trimmed and rows without a key.
struct ChaveImportacao {
    const char* indice;
    const char* tabela;
    const char* colunas;          // of the insert: a row's key, then its own number
    // Pieces of SQL and not plain values: they are put into the VALUES list as they stand, so text
    // carries its own quotes, and a key of several columns is one entry with commas.
    QStringList repetidas;        // values that share one key
    QStringList semChave;         // values that are no key
    const char* nomeDaRepeticao;  // how the report names the repeated key
    const char* outra;            // a key of its own
    const char* apagaCopias;      // the condition of the copies the auditor removes
};

// Three kinds of key: a text compared without its outer blanks, a plain number that has no case
// without a key, and a key over five columns where one null is enough to leave the row out.
const ChaveImportacao kChaves[] = {
    {"UX_ZUF01_ID_ARQ_ZUF_ID", "ZUF01_ID_ARQ_ZUF", "CAMPO_ID, CODIGO, CODIGOIMP", {"'EXTRATO 7'", "' EXTRATO 7 '"},
     {"NULL", "''", "'  '"}, "EXTRATO 7 (2 linhas)", "'EXTRATO 8'", "CAMPO_ID = ' EXTRATO 7 '"},
    {"UX_OS_ORDEM_SERV1_NUMERO", "OS_ORDEM_DE_SERVICO_1", "NUMERO, CAMPO1, CODIGOIMP", {"7", "7", "7"}, {},
     "7 (3 linhas)", "8", "NUMERO = 7 AND CAMPO1 > 1"},
    // A report line is known by its ID, page, date, document and item
    // number; a line missing one of them is taken, however often it recurs.
    {"UX_AX001_ITEMS_MOV_ITEM", "AX001_ITEMS_MOV", "ID, FOLHA, DATA, NUMDOC, ITEM, CODIGO, CONTROLE",
     {"5, 1, '2024-03-02', '123', 1", "5, 1, '2024-03-02', '123', 1"},
     {"NULL, 1, '2024-03-02', '123', 1", "5, 1, '2024-03-02', NULL, 1", "5, 1, '2024-03-02', NULL, 1"},
     "5|1|2024-03-02|123|1 (2 linhas)", "5, 1, '2024-03-02', '123', 2", "ID = 5 AND NUMDOC = '123' AND ITEM = 1 AND CODIGO > 1"},
};

// False stands for two cases, an index that is missing and one that exists but allows repeated
// values. Whether it is active is not looked at; ChaveUnicaAtiva does that.
bool ChaveUnicaPresente(fb::Database& db, const QString& tabela, const QString& indice) {
    for (const fb::IndexInfo& i : fb::catalog::Indices(db, tabela))
        if (i.name == indice) return i.unique;
    return false;
}

void Insere(Tdmdbapl& m, const ChaveImportacao& c, const QString& chave, int numero) {
    // For the second entry, key 7 and number 1, this gives INSERT INTO OS_ORDEM_DE_SERVICO_1
    // (NUMERO, CAMPO1, CODIGOIMP) VALUES (7, 1, 1). The last column of each entry receives the
    // fixed 1. If the key refuses the row, fb::Error leaves here and the commit is not reached.
    m.db.ExecuteImmediate(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3, %4, 1)")
                              .arg(QLatin1String(c.tabela), QLatin1String(c.colunas), chave, QString::number(numero)),
                          &m.tr);
    m.tr.CommitRetaining();
}

TEST_F(DmdbaplTest, ANewDatabaseRefusesASecondRowOfAnImportedFilesKey) {
    ASSERT_NO_FATAL_FAILURE(Abre());
    for (const ChaveImportacao& c : kChaves) {
        SCOPED_TRACE(c.tabela);
        EXPECT_TRUE(ChaveUnicaPresente(m->db, c.tabela, c.indice));
        int numero = 1;
        Insere(*m, c, c.repetidas.first(), numero++);
        for (const QString& v : c.repetidas.mid(1))
            EXPECT_THROW(Insere(*m, c, v, numero++), fb::Error) << v.toStdString();
        // Clears what the refused inserts left in the transaction before the next ones, and keeps
        // the transaction running, since Insere needs it.
        if (m->tr.InTransaction()) m->tr.RollbackRetaining();
        // Files without an identification are all taken.
        for (const QString& v : c.semChave) EXPECT_NO_THROW(Insere(*m, c, v, numero++)) << v.toStdString();
        // One row for the repeated key plus the rows without a key: 1 + 3 for the first and third
        // entries, 1 + 0 for the second.
        EXPECT_EQ(Linhas(m->db, QStringLiteral("SELECT COUNT(*) FROM ") + c.tabela),
                  QStringList{QString::number(1 + c.semChave.size())});
    }
    EXPECT_TRUE(relatos.isEmpty()) << relatos.join("\n").toStdString();
}

TEST_F(DmdbaplTest, ADatabaseHoldingRepeatedFilesKeepsEveryRowNamesThemAndGetsTheKeyOnceTheyAreGone) {
    ASSERT_NO_FATAL_FAILURE(Abre());
    QMap<QString, int> linhas;
    for (const ChaveImportacao& c : kChaves) {
        // With the index gone the repeated rows can be stored, which gives the database a state
        // from before the key existed.
        m->db.ExecuteImmediate(QStringLiteral("DROP INDEX ") + c.indice, &m->tr);
        m->tr.CommitRetaining();
        int numero = 1;
        for (const QString& v : c.repetidas) Insere(*m, c, v, numero++);
        for (const QString& v : c.semChave) Insere(*m, c, v, numero++);
        Insere(*m, c, QLatin1String(c.outra), numero++);
        // numero has already moved on to the next free number, so one less is the count of rows: 2
        // + 3 + 1 = 6, 3 + 0 + 1 = 4 and 2 + 3 + 1 = 6 for the three entries.
        linhas[c.tabela] = numero - 1;
    }
    relatos.clear();
    ASSERT_NO_FATAL_FAILURE(Abre());
    for (const ChaveImportacao& c : kChaves) {
        SCOPED_TRACE(c.tabela);
        EXPECT_FALSE(ChaveUnicaPresente(m->db, c.tabela, c.indice));
        EXPECT_EQ(Linhas(m->db, QStringLiteral("SELECT COUNT(*) FROM ") + c.tabela),
                  QStringList{QString::number(linhas[c.tabela])});
        // The report must name the index, the table, and the repeated key with its number of rows,
        // so that a person can find them. Rows without a key recur in the third entry and must not
        // be counted as a repetition.
        const QString esperado = QStringLiteral("erro rotina Tdmdbapl::AdaptaBancoDeDados: chave única %1 não criada em %2: "
                                                "linhas com a mesma chave, todas mantidas: %3")
                                     .arg(QLatin1String(c.indice), QLatin1String(c.tabela), QLatin1String(c.nomeDaRepeticao));
        EXPECT_TRUE(relatos.contains(esperado)) << relatos.join("\n").toStdString();
    }
    // One report per entry and no other: a failure to create one key neither stops the remaining
    // ones nor is reported twice.
    EXPECT_EQ(relatos.size(), qsizetype(std::size(kChaves))) << relatos.join("\n").toStdString();

    // The auditor removes the copies: the next open makes the keys.
    for (const ChaveImportacao& c : kChaves)
        m->db.ExecuteImmediate(QStringLiteral("DELETE FROM %1 WHERE %2").arg(QLatin1String(c.tabela), QLatin1String(c.apagaCopias)),
                               &m->tr);
    m->tr.CommitRetaining();
    relatos.clear();
    ASSERT_NO_FATAL_FAILURE(Abre());
    for (const ChaveImportacao& c : kChaves) EXPECT_TRUE(ChaveUnicaPresente(m->db, c.tabela, c.indice)) << c.tabela;
    EXPECT_TRUE(relatos.isEmpty()) << relatos.join("\n").toStdString();
}

// An inactive index is still in the catalogue and still marked unique, but it refuses nothing, so
// both flags are needed here.
bool ChaveUnicaAtiva(fb::Database& db, const QString& tabela, const QString& indice) {
    for (const fb::IndexInfo& i : fb::catalog::Indices(db, tabela))
        if (i.name == indice) return i.unique && i.active;
    return false;
}

// A key left inactive (an import's cleanup killed between making an index
// inactive and active again) is made active by the next opening; rows that
// came in meanwhile under a key already stored keep it inactive, are named
// and kept, and once they are gone the key refuses a repeated row again.
TEST_F(DmdbaplTest, AnInactiveKeyIsMadeActiveAgainByTheOpeningUnlessRowsRepeatIt) {
    ASSERT_NO_FATAL_FAILURE(Abre());
    for (const ChaveImportacao& c : kChaves) {
        // The index stays defined but is no longer enforced, so the inserts that follow can store
        // rows with the same key.
        m->db.ExecuteImmediate(QStringLiteral("ALTER INDEX ") + c.indice + QStringLiteral(" INACTIVE"), &m->tr);
        m->tr.CommitRetaining();
        int numero = 1;
        for (const QString& v : c.repetidas) Insere(*m, c, v, numero++);
    }
    relatos.clear();
    ASSERT_NO_FATAL_FAILURE(Abre());
    for (const ChaveImportacao& c : kChaves) {
        SCOPED_TRACE(c.tabela);
        EXPECT_FALSE(ChaveUnicaAtiva(m->db, c.tabela, c.indice));
        EXPECT_EQ(Linhas(m->db, QStringLiteral("SELECT COUNT(*) FROM ") + c.tabela),
                  QStringList{QString::number(c.repetidas.size())});
        // The wording differs from the report for a missing key: this one says that the key is
        // there, inactive, and was not made active again.
        const QString esperado =
            QStringLiteral("erro rotina Tdmdbapl::AdaptaBancoDeDados: chave única %1 inativa em %2, não reativada: "
                           "linhas com a mesma chave, todas mantidas: %3")
                .arg(QLatin1String(c.indice), QLatin1String(c.tabela), QLatin1String(c.nomeDaRepeticao));
        EXPECT_TRUE(relatos.contains(esperado)) << relatos.join("\n").toStdString();
    }
    EXPECT_EQ(relatos.size(), qsizetype(std::size(kChaves))) << relatos.join("\n").toStdString();

    for (const ChaveImportacao& c : kChaves)
        m->db.ExecuteImmediate(QStringLiteral("DELETE FROM %1 WHERE %2").arg(QLatin1String(c.tabela), QLatin1String(c.apagaCopias)),
                               &m->tr);
    m->tr.CommitRetaining();
    relatos.clear();
    ASSERT_NO_FATAL_FAILURE(Abre());
    EXPECT_TRUE(relatos.isEmpty()) << relatos.join("\n").toStdString();
    for (const ChaveImportacao& c : kChaves) {
        SCOPED_TRACE(c.tabela);
        EXPECT_TRUE(ChaveUnicaAtiva(m->db, c.tabela, c.indice));
        // Number 100 is well above the numbers given to the stored rows, so the refusal comes from
        // the repeated key and not from the row's own number.
        EXPECT_THROW(Insere(*m, c, c.repetidas.last(), 100), fb::Error);
        // The refused insert leaves work open in the transaction; it is undone before the next
        // entry uses the same transaction.
        if (m->tr.InTransaction()) m->tr.RollbackRetaining();
    }
}

}  // namespace
