/*
 * Drives the project window's two creation buttons: BitBtn4 makes Paradox tables from the
 * register's rows, BitBtn3 makes a Firebird database. Each test fills the register inside executa,
 * because the window's modal step is replaced by a stored function that clicks the button and
 * returns. What was made is then read back from disk or from the database catalog, and the texts
 * shown are read from the scripted dialogs of ambiente. Answers have to be queued before the click
 * that uses them. Register rows hang on the current row of their parent table, so the order in
 * which they are added decides the structure.
 */
#include "PrancheloFixture.h"

#include "desktop/Aliases.h"
#include "fb/Catalog.h"
#include "fb/Query.h"
#include "ini/IniFile.h"
#include "tools/structure/projects/TFrProjetosSistemas.h"
#include "tools/structure/projects/TabelasProjetos.h"
#include "tools/structure/shell/IniArquivos.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QPushButton>

using namespace pranchelo;

namespace {

// The register window over a register of the test's own, with the Paradox
// databases' folders under a folder of the test.
class CriaTabelas : public ::testing::Test {
protected:
    // IniArquivos is a global that the fixture creates and deletes itself. Replacing MostraModal
    // lets Execute run the test's function where a person would otherwise work in the open window;
    // the Rejected result ends that call.
    void SetUp() override {
        IniArquivos = new ini::IniFile(CaminhoArquivosCfg());
        w = std::make_unique<TFrProjetosSistemas>();
        w->MostraModal = [this] {
            dentro();
            return int(QDialog::Rejected);
        };
    }
    // The window goes first, while IniArquivos still points to a live object. Aliases are reached
    // through static calls and outlive the window, so an ALIAS_UM left here would upset a later
    // test that counts the names.
    void TearDown() override {
        w.reset();
        delete IniArquivos;
        IniArquivos = nullptr;
        for (const QString& a : desktop::Aliases::Nomes()) desktop::Aliases::Remove(a);
    }
    // The function is kept in a member because the MostraModal set in SetUp calls whatever dentro
    // holds at that moment. Tests pass lambdas that capture locals by reference, which works
    // because they run before Execute returns.
    void executa(std::function<void()> f) {
        dentro = std::move(f);
        w->Execute();
    }
    // Leaves the new row current, so rows added next to a child table belong to it. The code is
    // read after Post, from that same row.
    static int novo(desktop::Table& t, const std::vector<std::pair<const char*, fb::Value>>& valores) {
        t.Append();
        for (const auto& [nome, valor] : valores) t.FieldByName(nome).setValue(valor);
        t.Post();
        return t.FieldByName("Codigo").AsInteger();
    }
    static fb::Value s(const QString& t) { return fb::Value(t); }
    static fb::Value i(int v) { return fb::Value(int64_t(v)); }
    // Adds a field to the current table of the register, never marked as required. Tipo and
    // Tamanho are the numbers the made table gives back: 1 and 20 for NOME return as DataType 1
    // and Size 20.
    void campo(const char* nome, int tipo, int tamanho, bool chave) {
        novo(w->c->tbcpos, {{"NomeCampo", s(nome)}, {"Tipo", i(tipo)}, {"Tamanho", i(tamanho)},
                            {"ChavePrimaria", fb::Value(chave)}, {"Requerido", fb::Value(false)}});
    }
    // Two Paradox databases (the first with a table without fields between
    // two others) and one Firebird database.
    void projeto() {
        // No parent code is written anywhere below: a field or index goes to the table added last,
        // a table to the database added last. Moving a line therefore moves its row to another
        // parent.
        desktop::Table& b = w->c->tbbdados;
        novo(w->c->tbproj, {{"Nome", s("Vendas")}});
        novo(b, {{"Nome", s("Um")}, {"Tipo", i(0)}, {"DiretorioRaiz", s(curta.Raiz())}, {"Diretorio", s("um")},
                 {"NomeAlias", s("ALIAS_UM")}});
        novo(w->c->tbtabs, {{"NomeTabela", s("CLIENTES.DB")}});
        campo("CODIGO", 3, 0, true);
        campo("NOME", 1, 20, false);
        // Two options are listed, yet the table made carries only ixCaseInsensitive; the first
        // test checks that ixUnique is not taken over.
        novo(w->c->tbindsec, {{"NomeIndice", s("xNome")}, {"Campos", s("NOME")}, {"Opcoes", s("ixUnique, ixCaseInsensitive")}});
        novo(w->c->tbindsec, {{"NomeIndice", s("  ")}, {"Campos", s("CODIGO")}});
        novo(w->c->tbtabs, {{"NomeTabela", s("VAZIA.DB")}});
        // NOTAS has a secondary index but no key field, the case in which the table is made
        // without any index.
        novo(w->c->tbtabs, {{"NomeTabela", s("NOTAS.DB")}});
        campo("OBS", 1, 10, false);
        novo(w->c->tbindsec, {{"NomeIndice", s("xObs")}, {"Campos", s("OBS")}});
        novo(b, {{"Nome", s("Dois")}, {"Tipo", i(0)}, {"DiretorioRaiz", s(curta.Raiz())}, {"Diretorio", s("dois")},
                 {"NomeAlias", s("   ")}});
        novo(w->c->tbtabs, {{"NomeTabela", s("ITENS.DB")}});
        campo("ITEM", 3, 0, true);
        // Tipo 2 marks the Firebird database. It has a folder and a table with a field, so only
        // its kind can be the reason that BitBtn4 makes nothing for it.
        novo(b, {{"Nome", s("Tres")}, {"Tipo", i(2)}, {"DiretorioRaiz", s(curta.Raiz())}, {"Diretorio", s("tres")}});
        novo(w->c->tbtabs, {{"NomeTabela", s("FB")}});
        campo("X", 3, 0, false);
    }
    // The caller owns the returned table; the tests put it in a unique_ptr, which also decides
    // when the file is let go.
    static desktop::Table* abre(const QString& caminho) {
        auto* t = new desktop::Table;
        t->setTableName(caminho);
        t->Open();
        return t;
    }

    // The declaration order matters: curta is built from raiz.path(), so raiz has to come before
    // it.
    pranchelotest::Ambiente ambiente;
    testsupport::TempFolder raiz;
    pranchelotest::RaizCurta curta{raiz.path()};
    std::unique_ptr<TFrProjetosSistemas> w;
    std::function<void()> dentro;
};

// One click handles the whole project although Tres, the last row added, is the current database.
// The messages come in the order of the databases, Um first and Dois second.
TEST_F(CriaTabelas, TheParadoxDatabasesGetTheirTablesKeysIndexesAndAlias) {
    executa([&] {
        projeto();
        w->BitBtn4->click();
    });
    // Once per Paradox database; the Firebird one is passed over.
    const QStringList m = ambiente.dialogos.messages();
    // An assertion that stops the test, since both entries are indexed below.
    ASSERT_EQ(m.size(), 2) << m.join(" | ").toStdString();
    EXPECT_TRUE(m[0].startsWith("operacao concluida\ntabelas sem campos, não criadas: VAZIA.DB\n"));
    EXPECT_TRUE(m[0].contains(".indices")) << "says where the secondary indexes went";
    EXPECT_EQ(m[1], "operacao concluida") << "ITENS has no secondary index";
    EXPECT_FALSE(QFileInfo::exists(raiz.file("um/VAZIA.DB")));
    // Not even the folder of the Firebird database is made.
    EXPECT_FALSE(QFileInfo::exists(raiz.file("tres")));

    std::unique_ptr<desktop::Table> clientes(abre(raiz.file("um/CLIENTES.DB")));
    ASSERT_EQ(clientes->FieldDefinitions().size(), 2u);
    EXPECT_EQ(clientes->FieldDefinitions()[1].Name, "NOME");
    EXPECT_EQ(clientes->FieldDefinitions()[1].DataType, 1);
    EXPECT_EQ(clientes->FieldDefinitions()[1].Size, 20);
    EXPECT_EQ(clientes->KeyFields(), QStringList{"CODIGO"});
    // Entry 0 is the key's own index, so named indexes start at 1. Three would mean that the blank
    // name had been taken as an index.
    ASSERT_EQ(clientes->IndexDefinitions().size(), 2u) << "the key and the named index; the blank name is left out";
    EXPECT_EQ(clientes->IndexDefinitions()[1].Name, "xNome");
    EXPECT_EQ(clientes->IndexDefinitions()[1].Options, int(desktop::ixCaseInsensitive)) << "only the two options read";
    std::unique_ptr<desktop::Table> notas(abre(raiz.file("um/NOTAS.DB")));
    EXPECT_TRUE(notas->IndexDefinitions().empty()) << "no key: no index at all";
    EXPECT_TRUE(QFileInfo::exists(raiz.file("dois/ITENS.DB")));

    // Both sides go through QDir because the alias was built from curta.Raiz() and a subfolder,
    // and its spelling may differ from raiz.file while it names the same folder.
    EXPECT_EQ(QDir(IniArquivos->ReadString(kSecaoAliases, "ALIAS_UM", "")).absolutePath(), QDir(raiz.file("um")).absolutePath());
    EXPECT_EQ(desktop::Aliases::Nomes().size(), 2) << "Pranchelo and ALIAS_UM: a blank alias registers none";
}

TEST_F(CriaTabelas, AnExistingTableWithRecordsIsReplacedOnlyOnYes) {
    executa([&] {
        projeto();
        w->BitBtn4->click();
    });
    {
        // The block destroys the table before its bytes are read below, so the comparison does not
        // run against a file still open here.
        std::unique_ptr<desktop::Table> clientes(abre(raiz.file("um/CLIENTES.DB")));
        clientes->Append();
        clientes->FieldByName("CODIGO").setAsInteger(7);
        clientes->Post();
    }
    const QByteArray antes = pranchelotest::Le(raiz.file("um/CLIENTES.DB"));
    ambiente.dialogos.clear();
    ambiente.dialogos.answerNo();
    executa([&] {
        w->c->tbbdados.First();
        w->BitBtn4->click();
    });
    // One question for three existing tables: NOTAS and ITENS hold no records and are replaced
    // without asking.
    ASSERT_EQ(ambiente.dialogos.questions().size(), 1);
    EXPECT_TRUE(ambiente.dialogos.questions()[0].contains("CLIENTES.DB"));
    EXPECT_TRUE(ambiente.dialogos.questions()[0].contains(" 1 registros"));
    EXPECT_EQ(pranchelotest::Le(raiz.file("um/CLIENTES.DB")), antes) << "No keeps its bytes";
    // The refusal is reported in the first message, the one for database Um.
    EXPECT_TRUE(ambiente.dialogos.messages()[0].contains("mantidas como estavam: CLIENTES.DB"));

    ambiente.dialogos.clear();
    ambiente.dialogos.answerYes();
    // The register keeps its rows between calls of executa, so the second answer needs no new
    // projeto.
    executa([&] { w->BitBtn4->click(); });
    std::unique_ptr<desktop::Table> clientes(abre(raiz.file("um/CLIENTES.DB")));
    EXPECT_TRUE(clientes->IsEmpty()) << "Yes makes it anew";
}

// A secondary index listed without fields: the table made opens again, the
// index with it, and a second run replaces the table.
TEST_F(CriaTabelas, ATableWithAnIndexOfNoFieldsOpensAgainAndIsReplaced) {
    executa([&] {
        novo(w->c->tbproj, {{"Nome", s("Vendas")}});
        novo(w->c->tbbdados, {{"Nome", s("Um")}, {"Tipo", i(0)}, {"DiretorioRaiz", s(curta.Raiz())}, {"Diretorio", s("um")},
                              {"NomeAlias", s("   ")}});
        novo(w->c->tbtabs, {{"NomeTabela", s("CLIENTES.DB")}});
        campo("CODIGO", 3, 0, true);
        campo("NOME", 1, 20, false);
        novo(w->c->tbindsec, {{"NomeIndice", s("xSemCampos")}, {"Campos", s("")}});
        w->BitBtn4->click();
    });
    ASSERT_EQ(ambiente.dialogos.messages().size(), 1);
    EXPECT_TRUE(ambiente.dialogos.messages()[0].startsWith("operacao concluida")) << ambiente.dialogos.messages()[0].toStdString();
    {
        // Opening the table is itself part of the check. The block closes it again so that the
        // next run can replace the file.
        std::unique_ptr<desktop::Table> clientes(abre(raiz.file("um/CLIENTES.DB")));
        ASSERT_EQ(clientes->IndexDefinitions().size(), 2u);
        EXPECT_EQ(clientes->IndexDefinitions()[1].Name, "xSemCampos");
        EXPECT_EQ(clientes->IndexDefinitions()[1].Fields, "");
        // The record is what makes the second run ask; an empty table would be replaced silently
        // and the question count would be 0.
        clientes->Append();
        clientes->FieldByName("CODIGO").setAsInteger(7);
        clientes->Post();
    }
    ambiente.dialogos.clear();
    ambiente.dialogos.answerYes();
    executa([&] {
        w->c->tbbdados.First();
        w->BitBtn4->click();
    });
    ASSERT_EQ(ambiente.dialogos.questions().size(), 1) << "the table with its record was read to ask";
    ASSERT_EQ(ambiente.dialogos.messages().size(), 1);
    EXPECT_TRUE(ambiente.dialogos.messages()[0].startsWith("operacao concluida")) << ambiente.dialogos.messages()[0].toStdString();
    std::unique_ptr<desktop::Table> clientes(abre(raiz.file("um/CLIENTES.DB")));
    EXPECT_TRUE(clientes->IsEmpty()) << "Yes makes it anew";
}

}  // namespace

namespace {

// Five tables, each with its own outcome: made, declined, refused, without fields, made. DUPLO
// comes last to show that the earlier failures do not stop the run, and CLIENTES first to show
// that they do not undo it.
TEST_F(CriaTabelas, AFirebirdDatabaseGetsTheConfirmedTablesEachWholeOrNotAtAll) {
    const QString arquivo = raiz.file("NOVO.GDB");
    // A name of 40 characters, which the run refuses.
    const QString longa = QString(40, QChar('L'));
    executa([&] {
        novo(w->c->tbproj, {{"Nome", s("Vendas")}});
        novo(w->c->tbbdados, {{"Nome", s("Fb")}, {"Tipo", i(2)}});
        novo(w->c->tbtabs, {{"NomeTabela", s("CLIENTES")}});
        campo("CODIGO", 14, 0, true);
        // Written without campo, which would set Requerido to false; here NOT NULL has to come
        // from Requerido alone, as the field is no key.
        novo(w->c->tbcpos, {{"NomeCampo", s("NOME")}, {"Tipo", i(1)}, {"Tamanho", i(40)}, {"Requerido", fb::Value(true)}});
        campo("VALOR", 7, 0, false);
        campo("DIA", 9, 0, false);
        campo("QTD", 3, 4, false);  // a size the type does not take
        novo(w->c->tbtabs, {{"NomeTabela", s("PULADA")}});
        campo("A", 3, 0, false);
        novo(w->c->tbtabs, {{"NomeTabela", s(longa)}});
        campo("A", 3, 0, false);
        novo(w->c->tbtabs, {{"NomeTabela", s("VAZIA")}});
        novo(w->c->tbtabs, {{"NomeTabela", s("DUPLO")}});
        campo("ID", 14, 0, true);
        // A second field of type 14, outside the key. The table still gets a single generator and
        // a single procedure.
        campo("OUTRO", 14, 0, false);
        ambiente.dialogos.clear();
        ambiente.dialogos.answerYes().answerSaveFile(arquivo);
        // Answers are used in the order of the questions: the Yes above goes to "2?", then false
        // declines PULADA and the four true values go to CLIENTES, the long name, VAZIA and DUPLO.
        for (bool sim : {true, false, true, true, true}) ambiente.dialogos.answerQuestion(sim);
        w->BitBtn3->click();
    });
    // Zero shows that the file name and each answer were really asked for. VAZIA is asked about
    // too; its lack of fields is only reported afterwards.
    EXPECT_EQ(ambiente.dialogos.pendingAnswers(), 0);
    EXPECT_EQ(ambiente.dialogos.questions(),
              (QStringList{"2?", "cria tabela CLIENTES?", "cria tabela PULADA?", "cria tabela " + longa + "?",
                           "cria tabela VAZIA?", "cria tabela DUPLO?"}));
    const QStringList m = ambiente.dialogos.messages();
    ASSERT_EQ(m.size(), 1);
    // PULADA is in none of the lists that start the message. The reason that follows the long name
    // is left open.
    EXPECT_TRUE(m[0].startsWith(QString::fromUtf8("ok. operação concluida\ntabelas criadas: CLIENTES, DUPLO\n"
                                                  "tabelas sem campos, não criadas: VAZIA\ntabelas recusadas:\n") +
                                longa + ": "))
        << m[0].toStdString();

    auto db = pranchelotest::Conecta(arquivo);
    EXPECT_EQ(fb::catalog::TableNames(*db), (QStringList{"CLIENTES", "DUPLO"}));
    QStringList colunas;
    // Turns a column into one text, such as "CODIGO INTEGER NOT NULL", so that name, type and null
    // rule are compared together and in column order.
    for (const fb::ColumnInfo& c : fb::catalog::Columns(*db, "CLIENTES"))
        colunas << c.name + " " + c.sqlType() + (c.nullable ? "" : " NOT NULL");
    // The register's types 14, 1, 7, 9 and 3 in turn. QTD was given size 4, which leaves no trace
    // in INTEGER.
    EXPECT_EQ(colunas, (QStringList{"CODIGO INTEGER NOT NULL", "NOME VARCHAR(40) NOT NULL", "VALOR NUMERIC(18,4)", "DIA DATE",
                                    "QTD INTEGER"}));
    EXPECT_EQ(fb::catalog::PrimaryKey(*db, "CLIENTES"), QStringList{"CODIGO"});
    // Neither the declined, the refused nor the empty table leaves a generator or procedure
    // behind.
    EXPECT_EQ(fb::catalog::GeneratorNames(*db), (QStringList{"GEN_CLIENTES", "GEN_DUPLO"}));
    EXPECT_EQ(fb::catalog::ProcedureNames(*db), (QStringList{"PROC_GEN_CLIENTES", "PROC_GEN_DUPLO"}));
    fb::Query q(*db);
    q.setSql("SELECT RT FROM PROC_GEN_DUPLO");
    q.Open();
    // The first value handed out is 1, which also proves that the procedure can be run and not
    // merely that it exists.
    EXPECT_EQ(q.Fields(0).AsInteger(), 1);
}

}  // namespace
