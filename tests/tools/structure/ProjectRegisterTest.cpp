/*
 * Checks the project register from its files upwards: the ten tables and their layout, master and
 * detail links, lookups by key, the association queries, the columns that store codes for names,
 * and the records that carry rows between tables. SetUp creates the settings object and then the
 * register, which also sets up the alias that abre uses to reach the tables. Tests open several
 * table objects on the same files, and rows posted through one are expected to be seen by the
 * lookups and queries that follow. Keys are given at Post, so rows are added first and referred to
 * by the returned Codigo.
 */
#include "PrancheloFixture.h"

#include "desktop/Aliases.h"
#include "desktop/Table.h"
#include "ini/IniFile.h"
#include "tools/structure/projects/ColunasCodigo.h"
#include "tools/structure/projects/ConsultasProjetos.h"
#include "tools/structure/projects/TDMBuscas.h"
#include "tools/structure/projects/TInfcampo.h"
#include "tools/structure/projects/TabelasProjetos.h"
#include "tools/structure/shell/IniArquivos.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

using namespace pranchelo;

namespace {

// A program folder with its settings file and the register made in it.
class RegistroProjetos : public ::testing::Test {
protected:
    void SetUp() override {
        IniArquivos = new ini::IniFile(CaminhoArquivosCfg());
        // Needs IniArquivos in place, because the folder made here is stored there under ALIASES.
        pasta = GaranteRegistroProjetos();
    }
    void TearDown() override {
        delete IniArquivos;
        IniArquivos = nullptr;
        desktop::Aliases::Remove(kAliasPranchelo);
    }
    // Database and table name must be set before Open. The caller owns the table, which closes
    // with the returned pointer.
    std::unique_ptr<desktop::Table> abre(const QString& arquivo) {
        auto t = std::make_unique<desktop::Table>();
        t->setDatabaseName(kAliasPranchelo);
        t->setTableName(arquivo);
        t->Open();
        return t;
    }
    // Adds and posts one row, leaves the cursor on it and returns its new key. Columns that are
    // not listed stay null or, in a linked detail, take the master's key.
    int novo(desktop::Table& t, const std::vector<std::pair<const char*, fb::Value>>& valores) {
        t.Append();
        for (const auto& [campo, valor] : valores) t.FieldByName(campo).setValue(valor);
        t.Post();
        return t.FieldByName("Codigo").AsInteger();
    }
    pranchelotest::Ambiente ambiente;
    QString pasta;
};

TEST_F(RegistroProjetos, FirstUseMakesTheFolderWithTheTenTablesAndTheAlias) {
    EXPECT_EQ(QDir(pasta).absolutePath(), QDir(ambiente.programa.file("PROJETOS")).absolutePath());
    EXPECT_EQ(IniArquivos->ReadString("ALIASES", "Pranchelo", ""), pasta);
    // Columns and kinds, worked out from the register's layout.
    struct Caso {
        const char* arquivo;
        const char* colunas;
        // Holds one DataType number per name in colunas, in the same order; the leading 14 belongs
        // to Codigo in every case.
        std::vector<int> tipos;
    };
    const Caso casos[] = {
        {"projetos.DB", "Codigo Nome Descricao DataConstituicao", {14, 1, 1, 9}},
        {"proj_caracteristicas.db", "Codigo CodigoProjeto Descricao", {14, 3, 1}},
        {"proj_principios.db", "Codigo CodigoProjeto Descricao", {14, 3, 1}},
        {"proj_BancoDeDados.DB", "Codigo CodigoProjeto Nome Tipo Diretorio DiretorioRaiz NomeAlias Finalidade Objetivo",
         {14, 3, 1, 3, 1, 1, 1, 1, 1}},
        {"tabelas.DB", "Codigo CodigoBancoDeDados NomeTabela Finalidade Objetivo", {14, 3, 1, 1, 1}},
        {"campos.DB",
         "Codigo CodigoTabela LegendaCampo NomeCampo Tipo Tamanho Requerido ChavePrimaria Exibivel Editavel Finalidade "
         "Objetivo Obs",
         {14, 3, 1, 1, 3, 3, 5, 5, 5, 5, 1, 1, 1}},
        {"indicesSecundarios.DB",
         "Codigo CodigoTabela NomeIndice Campos Descendente Opcoes Expressao Finalidade Objetivo Obs",
         {14, 3, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"associacoes.DB", "Codigo CodigoProjeto CodigoCampo1 CodigoCampo2 TipoAssociacao Integridade Finalidade Objetivo Obs",
         {14, 3, 3, 3, 2, 5, 1, 1, 1}},
        {"proj_Consultas.DB", "Codigo CodigoProjeto NomeConsulta SQL Uso Finalidade Objetivo Obs", {14, 3, 1, 16, 1, 1, 1, 1}},
        {"proj_Relatorios.DB", "Codigo CodigoProjeto NomeRelatorio OrigemDados NomeOrigem Finalidade Objetivo Obs",
         {14, 3, 1, 2, 1, 1, 1, 1}},
    };
    // The file names mix upper and lower case extensions, so both patterns are given. A file that
    // matches both is still listed once.
    EXPECT_EQ(QDir(pasta).entryList({"*.DB", "*.db"}, QDir::Files).size(), 10);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arquivo);
        auto t = abre(c.arquivo);
        EXPECT_EQ(t->FieldNames().join(' '), QString::fromLatin1(c.colunas));
        std::vector<int> tipos;
        for (const auto& d : t->FieldDefinitions()) tipos.push_back(d.DataType);
        EXPECT_EQ(tipos, c.tipos);
        EXPECT_EQ(t->KeyFields(), QStringList{"Codigo"});
    }
    auto campos = abre("campos.DB");
    // Positions count from zero in the column list above: 2 is LegendaCampo and 10 is Finalidade.
    EXPECT_EQ(campos->FieldDefinitions()[2].Size, 60);
    EXPECT_EQ(campos->FieldDefinitions()[10].Size, 100);
    auto assoc = abre("associacoes.DB");
    ASSERT_EQ(assoc->IndexDefinitions().size(), 3u);
    EXPECT_EQ(assoc->IndexDefinitions()[2].Name, "xCampo1");
    EXPECT_EQ(assoc->IndexDefinitions()[2].Fields, "CodigoCampo1");

    // A second use keeps the rows it finds.
    novo(*abre("projetos.DB"), {{"Nome", fb::Value(QStringLiteral("Sistema"))}});
    GaranteRegistroProjetos();
    EXPECT_EQ(abre("projetos.DB")->RecordCount(), 1);
}

TEST_F(RegistroProjetos, DetailsTakeTheMastersKeyAndListTheirRowsInKeyOrder) {
    auto bancos = abre("proj_BancoDeDados.DB");
    auto tabelas = abre("tabelas.DB");
    const int b1 = novo(*bancos, {{"Nome", fb::Value(QStringLiteral("um"))}});
    const int b2 = novo(*bancos, {{"Nome", fb::Value(QStringLiteral("dois"))}});
    EXPECT_EQ(std::make_pair(b1, b2), std::make_pair(1, 2)) << "keys are given at post";
    tabelas->setIndexName("xBancoDados");
    tabelas->setMasterFields("Codigo");
    // The link is a plain pointer. Because tabelas is declared after bancos, it is destroyed first
    // and never refers to a master that is gone.
    tabelas->setMasterSource(bancos.get());
    bancos->First();
    // CodigoBancoDeDados is left out on purpose: the linked detail fills it from the master's
    // current row, here "um".
    novo(*tabelas, {{"NomeTabela", fb::Value(QStringLiteral("A1"))}});
    bancos->Next();
    novo(*tabelas, {{"NomeTabela", fb::Value(QStringLiteral("B1"))}});
    bancos->First();
    // Posted after B1, so the stored order is A1, B1, A2. The list below shows that B1 is filtered
    // out and does not end the walk.
    novo(*tabelas, {{"NomeTabela", fb::Value(QStringLiteral("A2"))}});
    EXPECT_EQ(tabelas->FieldByName("CodigoBancoDeDados").AsInteger(), b1);
    QStringList nomes;
    for (bool ok = tabelas->FindFirst(); ok; ok = tabelas->FindNext()) nomes << tabelas->FieldByName("NomeTabela").AsString();
    EXPECT_EQ(nomes, (QStringList{"A1", "A2"}));
    // Moving the master is enough to change the rows the detail shows; the detail itself is not
    // touched.
    bancos->Next();
    EXPECT_EQ(tabelas->RecordCount(), 1);
    EXPECT_EQ(tabelas->FieldByName("CodigoBancoDeDados").AsInteger(), b2);
}

TEST_F(RegistroProjetos, LookupsNameFieldsAndFindForeignKeysOfEveryProject) {
    auto tabelas = abre("tabelas.DB");
    auto campos = abre("campos.DB");
    const int clientes = novo(*tabelas, {{"NomeTabela", fb::Value(QStringLiteral("CLIENTES.DB"))}});
    const int apagada = novo(*tabelas, {{"NomeTabela", fb::Value(QStringLiteral("VELHA.DB"))}});
    const int codigo = novo(*campos, {{"CodigoTabela", fb::Value(int64_t(clientes))},
                                      {"NomeCampo", fb::Value(QStringLiteral("CODIGO_CLIENTE"))}});
    const int orfao = novo(*campos, {{"CodigoTabela", fb::Value(int64_t(apagada))},
                                     {"NomeCampo", fb::Value(QStringLiteral("SOBRA"))}});
    // Deleting the table row leaves its field SOBRA behind, which gives the lookup a field whose
    // CodigoTabela leads nowhere.
    ASSERT_TRUE(tabelas->Locate("Codigo", apagada));
    tabelas->Delete();

    TDMBuscas buscas;
    ASSERT_TRUE(buscas.LocalizaCampo(codigo));
    EXPECT_EQ(buscas.NomeCampo(), "CODIGO_CLIENTE");
    EXPECT_EQ(buscas.NomeTabela(), "CLIENTES.DB");
    EXPECT_FALSE(buscas.LocalizaCampo(999));
    EXPECT_EQ(buscas.NomeCampo(), "CODIGO_CLIENTE") << "a miss keeps the previous answer";
    EXPECT_EQ(buscas.NomeTabela(), "CLIENTES.DB");
    ASSERT_TRUE(buscas.LocalizaCampo(orfao));
    EXPECT_EQ(buscas.NomeCampo(), "SOBRA");
    // The field was found, so the answer is replaced as a whole: the table name becomes empty
    // instead of keeping CLIENTES.DB from the hit before.
    EXPECT_EQ(buscas.NomeTabela(), "") << "its table row is gone";

    // This first look finds no association. The later one must notice the new row, so the negative
    // answer may not be remembered.
    EXPECT_FALSE(buscas.CampoEhChaveEstrangeira(codigo));
    // An association of another project, added after the first look.
    auto assoc = abre("associacoes.DB");
    // The project key 77 differs from anything used here: a field counts as a foreign key when it
    // stands in CodigoCampo1, whatever the project.
    novo(*assoc, {{"CodigoProjeto", fb::Value(int64_t(77))}, {"CodigoCampo1", fb::Value(int64_t(codigo))}});
    EXPECT_TRUE(buscas.CampoEhChaveEstrangeira(codigo));
    EXPECT_FALSE(buscas.CampoEhChaveEstrangeira(orfao));
}

TEST_F(RegistroProjetos, AssociationQueriesNameBothSidesInTheirColumnsAndOrder) {
    auto tabelas = abre("tabelas.DB");
    auto campos = abre("campos.DB");
    auto assoc = abre("associacoes.DB");
    const int pedidos = novo(*tabelas, {{"NomeTabela", fb::Value(QStringLiteral("PEDIDOS.DB"))}});
    const int clientes = novo(*tabelas, {{"NomeTabela", fb::Value(QStringLiteral("CLIENTES.DB"))}});
    auto campo = [&](int tabela, const char* nome) {
        return novo(*campos, {{"CodigoTabela", fb::Value(int64_t(tabela))}, {"NomeCampo", fb::Value(QString::fromLatin1(nome))}});
    };
    const int cliPk = campo(clientes, "CODIGO");
    const int pedCli = campo(pedidos, "CLIENTE");
    const int pedPk = campo(pedidos, "NUMERO");
    const int itemPed = campo(pedidos, "PEDIDO");
    // The referring field goes into CodigoCampo1 and the field referred to into CodigoCampo2; the
    // queries below depend on these roles.
    auto associa = [&](int projeto, int fk, int pk, int tipo) {
        return novo(*assoc, {{"CodigoProjeto", fb::Value(int64_t(projeto))}, {"CodigoCampo1", fb::Value(int64_t(fk))},
                             {"CodigoCampo2", fb::Value(int64_t(pk))}, {"TipoAssociacao", fb::Value(int64_t(tipo))},
                             {"Integridade", fb::Value(true)}});
    };
    const int a1 = associa(1, itemPed, pedPk, 2);  // PEDIDOS.NUMERO sorts after CLIENTES.CODIGO
    const int a2 = associa(1, pedCli, cliPk, 2);
    associa(2, pedCli, 9999, 0);                    // another project, a field that is gone

    desktop::Resultado r;
    ConsultaAssociacoesDoProjeto(r, 1);
    // The plain names describe the field referred to, and those ending in _1 the referring field.
    EXPECT_EQ(r.FieldNames().join(' '),
              "NomeTabela NomeCampo NomeTabela_1 NomeCampo_1 Codigo CodigoProjeto TipoAssociacao Integridade");
    ASSERT_EQ(r.RecordCount(), 2);
    // Rows are ordered by the names of the side referred to. CLIENTES.DB comes before PEDIDOS.DB,
    // so a2 is first although a1 was posted earlier.
    EXPECT_EQ(r.Texto("NomeTabela") + "." + r.Texto("NomeCampo"), "CLIENTES.DB.CODIGO");
    EXPECT_EQ(r.Texto("NomeTabela_1") + "." + r.Texto("NomeCampo_1"), "PEDIDOS.DB.CLIENTE");
    EXPECT_EQ(r.Valor("Codigo").toInt64(), a2);
    EXPECT_EQ(r.Texto("Integridade"), "True");
    r.Next();
    EXPECT_EQ(r.Texto("NomeCampo"), "NUMERO");
    EXPECT_EQ(r.Valor("Codigo").toInt64(), a1);

    // The same result object is filled again, with new rows replacing the old ones. CLIENTE takes
    // part in a2 and in the association of project 2, hence two rows.
    ConsultaAssociacoesDoCampo(r, pedCli);
    ASSERT_EQ(r.RecordCount(), 2) << "the field's associations in every project";
    // No field has the key 9999, yet the association is kept with null names instead of being
    // dropped from the result.
    EXPECT_TRUE(r.Valor("NomeCampo").isNull()) << "the field referred to is gone: empty names first";
    EXPECT_EQ(r.Valor("CodigoProjeto").toInt64(), 2);
    r.Next();
    EXPECT_EQ(r.Texto("NomeCampo"), "CODIGO");

    ConsultaCamposComTabela(r);
    EXPECT_EQ(r.FieldNames().join(' '), "NomeCampo NomeTabela CodigoCampo");
    // One row for each of the four fields added above, whether or not an association uses it.
    ASSERT_EQ(r.RecordCount(), 4);
    ASSERT_TRUE(r.Locate("CodigoCampo", itemPed));
    EXPECT_EQ(r.Texto("NomeTabela"), "PEDIDOS.DB");
}

TEST_F(RegistroProjetos, CodeColumnsShowNamesAndStoreCodes) {
    struct Caso {
        // Index into ColunasCodigo: 0 is the field type, 1 the association kind, 2 the database
        // kind and 3 the origin of a report.
        int coluna;
        const char* nome;
        int codigo;
    };
    // The code is the position of the name in its list, counted from zero, so "mysql" gives 4. A
    // name that is not found stores 0: "Paradox" reads back as "paradox" and "nenhum" as "um para
    // um".
    const Caso casos[] = {
        {2, "paradox", 0}, {2, "mysql", 4}, {1, "um para diversos", 1}, {3, "tabela", 1}, {0, "ftString", 1},
        {0, "frInteger", 22}, {2, "Paradox", 0}, {1, "nenhum", 0},  // names compare whole and exactly
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        const ColunaCodigo& c = ColunasCodigo()[size_t(k.coluna)];
        auto t = abre(c.tabela);
        t->Append();
        GravaNomeCodigo(*t, c, "");
        EXPECT_TRUE(t->FieldByName(c.coluna).IsNull()) << "an empty text leaves the column";
        // None of the expected codes is 3, so a call that wrote nothing would be noticed, above
        // all where 0 is expected.
        t->FieldByName(c.coluna).setAsInteger(3);
        GravaNomeCodigo(*t, c, QString::fromUtf8(k.nome));
        t->Post();
        EXPECT_EQ(t->FieldByName(c.coluna).AsInteger(), k.codigo);
        EXPECT_EQ(TextoCodigo(*t, c), EntradasCombo(c).at(k.codigo));
    }
    // With 23 entries the last code is 22, the one tested above with "frInteger".
    EXPECT_EQ(EntradasCombo(ColunasCodigo()[0]).size(), 23);
    EXPECT_EQ(EntradasCombo(ColunasCodigo()[1]).join(','), "um para um,um para diversos,diversos para um,diversos para diversos");
    EXPECT_EQ(EntradasCombo(ColunasCodigo()[2]).join(','), "paradox,dbase,interbase,msaccess,mysql,postgree");
    EXPECT_EQ(EntradasCombo(ColunasCodigo()[3]).join(','), "consulta,tabela");
    auto rel = abre("proj_Relatorios.DB");
    rel->Append();
    rel->Post();
    EXPECT_EQ(TextoCodigo(*rel, ColunasCodigo()[3]), "") << "a null code shows empty";
    rel->Edit();
    // The list has two entries, codes 0 and 1, so 7 has no text to show.
    rel->FieldByName("OrigemDados").setAsInteger(7);
    rel->Post();
    EXPECT_EQ(TextoCodigo(*rel, ColunasCodigo()[3]), "") << "a code beyond the list shows empty";
}

TEST_F(RegistroProjetos, FieldRecordsCarryRowsBetweenTables) {
    auto campos = abre("campos.DB");
    const int a = novo(*campos, {{"CodigoTabela", fb::Value(int64_t(5))}, {"LegendaCampo", fb::Value(QStringLiteral("Ação"))},
                                 {"NomeCampo", fb::Value(QStringLiteral("ACAO"))}, {"Tipo", fb::Value(int64_t(3))},
                                 {"Tamanho", fb::Value(int64_t(4))}, {"Requerido", fb::Value(true)},
                                 {"ChavePrimaria", fb::Value(true)}, {"Exibivel", fb::Value(false)},
                                 {"Editavel", fb::Value(true)}, {"Finalidade", fb::Value(QStringLiteral("f"))},
                                 {"Objetivo", fb::Value(QStringLiteral("o"))}, {"Obs", fb::Value(QStringLiteral("x"))}});
    const int b = novo(*campos, {{"CodigoTabela", fb::Value(int64_t(6))}, {"NomeCampo", fb::Value(QStringLiteral("B"))},
                                 {"Exibivel", fb::Value(true)}, {"Editavel", fb::Value(true)}});

    TInfcampo r;
    EXPECT_FALSE(r.ok);
    ASSERT_TRUE(campos->Locate("Codigo", a));
    r.ObtemDaTabela(*campos);
    EXPECT_TRUE(r.ok);
    // The record holds Tipo as text although the column is a number, which lets it tell "no type"
    // from 0.
    EXPECT_EQ(r.Tipo, "3");
    ASSERT_TRUE(campos->Locate("Codigo", b));
    // PassaParaTabela only fills the fields of the current row, so the caller opens the edit
    // before it and posts after it.
    campos->Edit();
    r.PassaParaTabela(*campos);
    campos->Post();
    TInfcampo lido;
    lido.ObtemDaTabela(*campos);
    EXPECT_EQ(lido.Codigo, b) << "the row keeps its key";
    // The owner is carried along with the other columns: row b belonged to table 6 and now belongs
    // to 5. Only the key stays behind.
    EXPECT_EQ(lido.CodigoTabela, 5);
    EXPECT_EQ(lido.LegendaCampo, QStringLiteral("Ação"));
    EXPECT_EQ(lido.NomeCampo, "ACAO");
    EXPECT_EQ(lido.Tipo, "3");
    EXPECT_EQ(lido.Tamanho, 4);
    EXPECT_TRUE(lido.Requerido && lido.ChavePrimaria && !lido.Exibivel && lido.Editavel);
    EXPECT_EQ(lido.Finalidade + lido.Objetivo + lido.Obs, "fox");

    // A NULL Tipo reads as "" and goes back as NULL; a cleared record writes
    // Exibivel and Editavel false.
    const int c = novo(*campos, {{"NomeCampo", fb::Value(QStringLiteral("SEM TIPO"))}});
    TInfcampo semTipo;
    // Reads the row just added, as novo leaves the cursor there.
    semTipo.ObtemDaTabela(*campos);
    EXPECT_EQ(semTipo.Tipo, "");
    campos->Edit();
    semTipo.PassaParaTabela(*campos);
    campos->Post();
    ASSERT_TRUE(campos->Locate("Codigo", c));
    EXPECT_TRUE(campos->FieldByName("Tipo").IsNull());
    semTipo.Clear();
    EXPECT_FALSE(semTipo.ok);
    campos->Append();
    semTipo.PassaParaTabela(*campos);
    campos->Post();
    EXPECT_FALSE(campos->FieldByName("Exibivel").AsBoolean());
    EXPECT_FALSE(campos->FieldByName("Editavel").AsBoolean());
    // A Tipo that is no number is refused by the column.
    TInfcampo ruim;
    ruim.Tipo = "abc";
    campos->Append();
    EXPECT_THROW(ruim.PassaParaTabela(*campos), desktop::Erro);
    // The refused value leaves the appended row open, so it is cancelled before the table is used
    // again.
    campos->Cancel();

    // A table's fields collected in order, carried to another table.
    auto tabelas = abre("tabelas.DB");
    campos->setIndexName("xCodigoTabela");
    campos->setMasterFields("Codigo");
    const int t1 = novo(*tabelas, {{"NomeTabela", fb::Value(QStringLiteral("T1"))}});
    // From here on campos shows the fields of the current table only, so the rows added earlier
    // for other owners drop out of view.
    campos->setMasterSource(tabelas.get());
    for (const char* n : {"X", "Y", "Z"}) novo(*campos, {{"NomeCampo", fb::Value(QString::fromLatin1(n))}});
    TInftabelas info;
    info.ObtemDaTabela(*tabelas);
    // Collects the rows visible through the link, here the three fields of T1, and leaves the
    // cursor on the last.
    info.ObtemCamposDaTabela(*campos);
    EXPECT_EQ(info.Codigo, t1);
    ASSERT_EQ(info.Campos.Quantidade(), 3);
    EXPECT_EQ(info.Campos.Campo(0)->NomeCampo + info.Campos.Campo(1)->NomeCampo + info.Campos.Campo(2)->NomeCampo, "XYZ");
    // The valid positions run from 0 to Quantidade() - 1, so 3 is already outside and gives a null
    // pointer.
    EXPECT_EQ(info.Campos.Campo(info.Campos.Quantidade()), nullptr);
    EXPECT_EQ(campos->RecNo(), 3) << "left on the last row";
    // Adding T2 makes it the current master, so campos now shows an empty list for the copies to
    // go into.
    const int t2 = novo(*tabelas, {{"NomeTabela", fb::Value(QStringLiteral("T2"))}});
    // The collected records still carry the key of T1. Without this step the copies would be
    // stored under the old table.
    info.Campos.AtribuiCodigoTabela(t2);
    info.Campos.PassaParaTabela(*campos);
    // As with a single record, the caller still posts after the list has been passed on.
    campos->Post();
    QStringList copiados;
    for (bool ok = campos->FindFirst(); ok; ok = campos->FindNext()) copiados << campos->FieldByName("NomeCampo").AsString();
    EXPECT_EQ(copiados, (QStringList{"X", "Y", "Z"}));
}

}  // namespace
