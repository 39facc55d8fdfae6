/*
 * Checks the rules for changing a project: refused deletions, moving rows, copy and paste, table
 * name extensions and conversion to upper case. SetUp builds one small project through the linked
 * sets, and RegrasProjeto then works on whatever rows are current in them. A test therefore
 * positions the cursors, calls a rule and compares the dialog messages or a text picture of the
 * rows. The helpers that list rows move the cursors too, so positions must be set again after
 * using them.
 */
#include "PrancheloFixture.h"

#include "desktop/Aliases.h"
#include "ini/IniFile.h"
#include "tools/structure/projects/ConjuntosProjeto.h"
#include "tools/structure/projects/ConsultasProjetos.h"
#include "tools/structure/projects/RegrasProjeto.h"
#include "tools/structure/projects/TabelasProjetos.h"
#include "tools/structure/shell/IniArquivos.h"

#include <gtest/gtest.h>

using namespace pranchelo;

namespace {

// A project with one database of two tables: CLIENTES (CODIGO, NOME) and
// PEDIDOS (NUMERO, CLIENTE, VALOR), PEDIDOS.CLIENTE -> CLIENTES.CODIGO, an
// index of PEDIDOS on CLIENTE.
class Regras : public ::testing::Test {
protected:
    void SetUp() override {
        IniArquivos = new ini::IniFile(CaminhoArquivosCfg());
        c = std::make_unique<ConjuntosProjeto>();
        // The rules work on the sets held by c, so they are created after them and released first
        // in TearDown.
        regras = std::make_unique<RegrasProjeto>(*c);
        projeto = novo(c->tbproj, {{"Nome", s("Vendas")}});
        banco = novo(c->tbbdados, {{"Nome", s("Principal")}});
        // The posting order decides the owners: the fields and the index that follow a table are
        // attached to it. After SetUp the cursors stand on PEDIDOS and on its last field, VALOR.
        clientes = novo(c->tbtabs, {{"NomeTabela", s("CLIENTES.DB")}});
        codigo = campo("CODIGO");
        campo("NOME");
        pedidos = novo(c->tbtabs, {{"NomeTabela", s("PEDIDOS.DB")}});
        campo("NUMERO");
        cliente = campo("CLIENTE");
        campo("VALOR");
        // Written "Cliente" while the field is CLIENTE, so that the check for fields used by an
        // index has to ignore case.
        novo(c->tbindsec, {{"NomeIndice", s("xCliente")}, {"Campos", s("Cliente")}});
        novo(c->tbassoc, {{"CodigoCampo1", i(cliente)}, {"CodigoCampo2", i(codigo)}});
    }
    void TearDown() override {
        regras.reset();
        c.reset();
        delete IniArquivos;
        IniArquivos = nullptr;
        desktop::Aliases::Remove(kAliasPranchelo);
    }
    static int novo(desktop::Table& t, const std::vector<std::pair<const char*, fb::Value>>& valores) {
        t.Append();
        for (const auto& [nome, valor] : valores) t.FieldByName(nome).setValue(valor);
        t.Post();
        return t.FieldByName("Codigo").AsInteger();
    }
    int campo(const char* nome) {
        // ChavePrimaria is left out, so it is null in the fields made here.
        return novo(c->tbcpos, {{"NomeCampo", s(nome)}, {"Tipo", i(1)}, {"Tamanho", i(10)}, {"Exibivel", fb::Value(true)},
                                {"Editavel", fb::Value(false)}, {"Requerido", fb::Value(true)}});
    }
    static fb::Value s(const char* t) { return fb::Value(QString::fromUtf8(t)); }
    static fb::Value i(int v) { return fb::Value(int64_t(v)); }
    // Walks the rows visible in t and leaves its cursor on the last one.
    QStringList lista(desktop::Table& t, const char* coluna) {
        QStringList out;
        for (bool ok = t.FindFirst(); ok; ok = t.FindNext()) out << t.FieldByName(coluna).AsString();
        return out;
    }
    // Every table with its fields and index rows, and every association by
    // the names of its fields.
    QString retrato() {
        QStringList out;
        // Moving through the tables also changes which fields and index rows are visible, so each
        // table is listed with its own. The walk ends on the last table.
        for (bool ok = c->tbtabs.FindFirst(); ok; ok = c->tbtabs.FindNext())
            out << c->tbtabs.FieldByName("NomeTabela").AsString() + "(" + lista(c->tbcpos, "NomeCampo").join(',') + "|" +
                       lista(c->tbindsec, "NomeIndice").join(',') + ")";
        desktop::Resultado r;
        ConsultaAssociacoesDoProjeto(r, projeto);
        for (r.First(); !r.IsEmpty() && !r.Eof(); r.Next())
            out << r.Texto("NomeTabela_1") + "." + r.Texto("NomeCampo_1") + "->" + r.Texto("NomeTabela") + "." +
                       r.Texto("NomeCampo");
        return out.join(' ');
    }
    // A failed ASSERT ends this helper only, not the test that called it.
    void vaiTabela(int chave) { ASSERT_TRUE(c->tbtabs.Locate("Codigo", chave)); }
    void vaiCampo(const char* nome) { ASSERT_TRUE(c->tbcpos.Locate("NomeCampo", nome)); }

    pranchelotest::Ambiente ambiente;
    std::unique_ptr<ConjuntosProjeto> c;
    std::unique_ptr<RegrasProjeto> regras;
    int projeto = 0, banco = 0, clientes = 0, pedidos = 0, codigo = 0, cliente = 0;
};

TEST_F(Regras, DeletionsAreRefusedWithTheFirstFailingChecksMessage) {
    using L = RegrasProjeto::Linha;
    // With both a report and a database in the project, the message shows which check comes first:
    // the one for databases.
    novo(c->tbrel, {{"NomeRelatorio", s("Lista")}});
    struct Caso {
        const char* nome;
        std::function<void()> posiciona;
        L linha;
        QString mensagem;
    };
    // The cases run in order on the same rows, and the last one changes them by deleting the
    // association.
    const Caso casos[] = {
        {"project with a database and a report", [] {}, L::Projeto, "Antes, exclua os bancos de dados deste projeto"},
        {"database with tables", [] {}, L::BancoDeDados, "Antes, exclua as tabelas deste banco de dados"},
        {"table with fields", [this] { vaiTabela(clientes); }, L::Tabela, "Antes, exclua os campos desta tabela"},
        {"primary-key side of an association", [this] { vaiTabela(clientes); vaiCampo("CODIGO"); }, L::Campo,
         QString::fromUtf8("Antes, Exclua as ASSOCIAÇÕES com este campo")},
        {"field named by an index (case aside)", [this] {
             vaiTabela(pedidos);
             // CLIENTE is used by the association as well as by the index. The association has to
             // go first, or its message would hide the one for the index.
             ASSERT_TRUE(c->tbassoc.Locate("CodigoCampo1", cliente));
             c->tbassoc.Delete();
             vaiCampo("CLIENTE");
         }, L::Campo, QString::fromUtf8("Antes, Exclua os ÍNDICES SECUNDÁRIOS com este campo")},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        k.posiciona();
        ambiente.dialogos.clear();
        EXPECT_FALSE(regras->Exclui(k.linha));
        EXPECT_EQ(ambiente.dialogos.messages(), QStringList{k.mensagem});
    }
    // VALOR is in no association and no index, so it is deleted without a message.
    vaiTabela(pedidos);
    vaiCampo("VALOR");
    ambiente.dialogos.clear();
    EXPECT_TRUE(regras->Exclui(L::Campo)) << "a field nothing uses";
    EXPECT_TRUE(ambiente.dialogos.messages().isEmpty());
    EXPECT_EQ(lista(c->tbcpos, "NomeCampo"), (QStringList{"NUMERO", "CLIENTE"}));
}

TEST_F(Regras, DeletingTheSelectedTableFollowsItsFourChecksInOrder) {
    // The table is mentioned only in the SQL text of this query, which is enough to block its
    // deletion.
    novo(c->tbcons, {{"NomeConsulta", s("q")}, {"SQL", s("select * from PEDIDOS.DB")}});
    vaiTabela(pedidos);
    // Each step removes what the previous message complained about, so the next check in line
    // becomes the one that fails.
    const std::pair<std::function<void()>, const char*> passos[] = {
        {[] {}, "antes, apague as associações envolvendo esta tabela"},
        {[this] { c->tbassoc.First(); c->tbassoc.Delete(); }, "antes, apague campos desta tabela"},
        {[this] { while (!c->tbcpos.IsEmpty()) c->tbcpos.Delete(); }, "antes, apague os indices secundários desta tabela"},
        {[this] { c->tbindsec.Delete(); }, "antes, apague as consultas envolvendo esta tabela"},
    };
    for (const auto& [prepara, mensagem] : passos) {
        SCOPED_TRACE(mensagem);
        prepara();
        ambiente.dialogos.clear();
        regras->ExcluiTabelaSelecionada();
        EXPECT_EQ(ambiente.dialogos.messages(), QStringList{QString::fromUtf8(mensagem)});
        EXPECT_EQ(c->tbtabs.FieldByName("Codigo").AsInteger(), pedidos) << "the table stays selected";
    }
    // With the last obstacle gone the table is deleted, and CLIENTES is the only one left.
    c->tbcons.Delete();
    regras->ExcluiTabelaSelecionada();
    EXPECT_EQ(lista(c->tbtabs, "NomeTabela"), QStringList{"CLIENTES.DB"});
}

TEST_F(Regras, MovesKeepEveryFieldIndexAndAssociationWithItsOwner) {
    const QString inicio = retrato();
    // A table is written as name(fields|indexes) and an association as referring field -> field
    // referred to.
    EXPECT_EQ(inicio, "CLIENTES.DB(CODIGO,NOME|) PEDIDOS.DB(NUMERO,CLIENTE,VALOR|xCliente) "
                      "PEDIDOS.DB.CLIENTE->CLIENTES.DB.CODIGO");
    vaiTabela(clientes);
    regras->MoveTabela(true);
    EXPECT_EQ(retrato(), inicio) << "the first table cannot go up";
    // Taking the picture left the cursor on the last table, so CLIENTES has to be selected again.
    vaiTabela(clientes);
    regras->MoveTabela(false);
    EXPECT_EQ(c->tbtabs.FieldByName("NomeTabela").AsString(), "CLIENTES.DB") << "the moved table stays selected";
    EXPECT_EQ(retrato(), "PEDIDOS.DB(NUMERO,CLIENTE,VALOR|xCliente) CLIENTES.DB(CODIGO,NOME|) "
                         "PEDIDOS.DB.CLIENTE->CLIENTES.DB.CODIGO");
    regras->MoveTabela(false);  // already last
    // The first call brings CLIENTES back to the top and the second finds it there already, so the
    // starting picture returns.
    regras->MoveTabela(true);
    regras->MoveTabela(true);
    EXPECT_EQ(retrato(), inicio);

    vaiTabela(pedidos);
    vaiCampo("VALOR");
    regras->MoveCampo(false);
    EXPECT_EQ(retrato(), inicio) << "the last field cannot go down";
    vaiCampo("NUMERO");
    regras->MoveCampo(false);
    EXPECT_EQ(c->tbcpos.FieldByName("NomeCampo").AsString(), "NUMERO");
    // Rows are listed in key order and associations store keys. Exchanging only the contents of
    // the two rows would turn the association to NUMERO, so the move has to carry it along.
    EXPECT_EQ(retrato(), "CLIENTES.DB(CODIGO,NOME|) PEDIDOS.DB(CLIENTE,NUMERO,VALOR|xCliente) "
                         "PEDIDOS.DB.CLIENTE->CLIENTES.DB.CODIGO")
        << "the association still names CLIENTE";
}

TEST_F(Regras, CopyAndPasteOfFieldsAndTables) {
    ambiente.dialogos.clear();
    // Nothing has been clicked yet, so the copy has no grid to act on and the paste has nothing to
    // insert. Each gives its own message.
    regras->CopiaCampo();
    regras->ColaCampo();
    EXPECT_EQ(ambiente.dialogos.messages(),
              (QStringList{QString::fromUtf8("operação não prevista"), "nenhuma operação anterior de copiar ou recortar"}));

    vaiTabela(pedidos);
    vaiCampo("CLIENTE");
    // Tells the rules that the fields grid is in use; without such a click the copy is refused, as
    // above.
    regras->CliqueGradeCampos();
    regras->CopiaCampo();
    vaiTabela(clientes);
    regras->ColaCampo();
    // A paste does not use up the copy, and a field name already present in the table is accepted
    // again.
    regras->ColaCampo();
    EXPECT_EQ(lista(c->tbcpos, "NomeCampo"), (QStringList{"CODIGO", "NOME", "CLIENTE", "CLIENTE"}));

    vaiTabela(pedidos);
    regras->CopiaTabela();
    // The new database becomes the current one, which makes it the target of the paste.
    const int outro = novo(c->tbbdados, {{"Nome", s("Outro")}});
    regras->ColaTabela();
    EXPECT_EQ(c->tbtabs.FieldByName("CodigoBancoDeDados").AsInteger(), outro);
    const int nova = c->tbtabs.FieldByName("Codigo").AsInteger();
    EXPECT_GT(nova, pedidos) << "a new key";
    EXPECT_EQ(lista(c->tbcpos, "NomeCampo"), (QStringList{"NUMERO", "CLIENTE", "VALOR"}));
    // The pasted fields must point to the new table; with the old key they would still belong to
    // PEDIDOS.
    for (bool ok = c->tbcpos.FindFirst(); ok; ok = c->tbcpos.FindNext())
        EXPECT_EQ(c->tbcpos.FieldByName("CodigoTabela").AsInteger(), nova);
    EXPECT_TRUE(c->tbindsec.IsEmpty()) << "indexes are not copied";
}

TEST_F(Regras, TableNamesTakeTheExtensionOfTheDatabaseKind) {
    // One name with a foreign extension, which is replaced, and one with none, to which it is
    // added.
    novo(c->tbtabs, {{"NomeTabela", s("clientes.txt")}});
    novo(c->tbtabs, {{"NomeTabela", s("SEM")}});
    // The kinds are applied one after another to the same rows. Kind 4 removes the extension, so 9
    // starts from bare names and leaves them so, and the final 0 adds .DB again.
    const std::pair<int, QStringList> casos[] = {
        {0, {"CLIENTES.DB", "PEDIDOS.DB", "clientes.DB", "SEM.DB"}},
        {1, {"CLIENTES.DBF", "PEDIDOS.DBF", "clientes.DBF", "SEM.DBF"}},
        {4, {"CLIENTES", "PEDIDOS", "clientes", "SEM"}},
        {9, {"CLIENTES", "PEDIDOS", "clientes", "SEM"}},  // a kind outside the list changes nothing
        {0, {"CLIENTES.DB", "PEDIDOS.DB", "clientes.DB", "SEM.DB"}},
    };
    for (const auto& [tipo, nomes] : casos) {
        SCOPED_TRACE(tipo);
        c->tbbdados.Edit();
        c->tbbdados.FieldByName("Tipo").setAsInteger(tipo);
        c->tbbdados.Post();
        regras->AjustaExtensaoTabelas();
        EXPECT_EQ(lista(c->tbtabs, "NomeTabela"), nomes);
    }
}

TEST_F(Regras, UpperCaseConversionLeavesNumbersAndFlags) {
    vaiTabela(clientes);
    vaiCampo("NOME");
    c->tbcpos.Edit();
    // Accented letters are included because they must be converted too: "ação" becomes "AÇÃO".
    c->tbcpos.FieldByName("LegendaCampo").setAsString(QString::fromUtf8("ação"));
    c->tbcpos.Post();
    c->tbtabs.Edit();
    c->tbtabs.FieldByName("NomeTabela").setAsString("clientes.db");
    c->tbtabs.Post();
    regras->ConverteCamposMaiusculas();
    // Read without a new Locate, so the conversion must leave CLIENTES as the current table.
    EXPECT_EQ(c->tbtabs.FieldByName("NomeTabela").AsString(), "CLIENTES.DB");
    vaiCampo("NOME");
    EXPECT_EQ(c->tbcpos.FieldByName("LegendaCampo").AsString(), QString::fromUtf8("AÇÃO"));
    EXPECT_EQ(c->tbcpos.FieldByName("Tipo").AsInteger(), 1);
    EXPECT_EQ(c->tbcpos.FieldByName("Tamanho").AsInteger(), 10);
    EXPECT_TRUE(c->tbcpos.FieldByName("Exibivel").AsBoolean());
    EXPECT_FALSE(c->tbcpos.FieldByName("Editavel").AsBoolean());
    EXPECT_TRUE(c->tbcpos.FieldByName("Requerido").AsBoolean());
    // The column was never set and must stay null; a conversion that wrote back a plain false
    // would change the row.
    EXPECT_TRUE(c->tbcpos.FieldByName("ChavePrimaria").IsNull());
}

}  // namespace
