/*
 * Runs the project actions against real project tables in a temporary program folder, with the two
 * picker windows answered by code. The fixture fills one project with a database, two tables of
 * one field each and a query, and keeps the generated codes so that the tests can compare what an
 * action stored. A test sets MostraModal on a picker, calls the action, and then reads the current
 * row of the table concerned.
 */
#include "PrancheloFixture.h"

#include "desktop/Aliases.h"
#include "ini/IniFile.h"
#include "tools/structure/projects/AcoesProjeto.h"
#include "tools/structure/projects/TabelasProjetos.h"
#include "tools/structure/shell/IniArquivos.h"

#include <gtest/gtest.h>

#include <QListWidget>

using namespace pranchelo;

namespace {

class Acoes : public ::testing::Test {
protected:
    void SetUp() override {
        IniArquivos = new ini::IniFile(CaminhoArquivosCfg());
        c = std::make_unique<ConjuntosProjeto>();
        acoes = std::make_unique<AcoesProjeto>(*c, campos, origens);
        // The order of these rows matters: a field is added while its table is the current row.
        // The tests later look for CODIGO under CLIENTES.DB and for CLIENTE under PEDIDOS.DB.
        projeto = novo(c->tbproj, {{"Nome", s("Vendas")}});
        novo(c->tbbdados, {{"Nome", s("Principal")}});
        novo(c->tbtabs, {{"NomeTabela", s("CLIENTES.DB")}});
        codigo = novo(c->tbcpos, {{"NomeCampo", s("CODIGO")}});
        novo(c->tbtabs, {{"NomeTabela", s("PEDIDOS.DB")}});
        cliente = novo(c->tbcpos, {{"NomeCampo", s("CLIENTE")}});
        novo(c->tbcons, {{"NomeConsulta", s("Abertos")}});
    }
    void TearDown() override {
        // The actions were built on *c, so they go before it; the settings and the alias go last.
        acoes.reset();
        c.reset();
        delete IniArquivos;
        IniArquivos = nullptr;
        desktop::Aliases::Remove(kAliasPranchelo);
    }
    static int novo(desktop::Table& t, const std::vector<std::pair<const char*, fb::Value>>& valores) {
        t.Append();
        for (const auto& [nome, valor] : valores) t.FieldByName(nome).setValue(valor);
        t.Post();
        // Codigo is read after Post, while the new row is still the current one.
        return t.FieldByName("Codigo").AsInteger();
    }
    static fb::Value s(const char* t) { return fb::Value(QString::fromUtf8(t)); }
    // The field picker answers with the named field of the named table.
    void escolheCampo(const char* tabela, const char* campo) {
        // Stands in for showing the window: the choice is made by moving the picker's own table
        // cursors, first to the table and then to its field.
        campos.MostraModal = [this, tabela, campo] {
            EXPECT_TRUE(campos.tbtabs.Locate("NomeTabela", tabela));
            EXPECT_TRUE(campos.tbcpos.Locate("NomeCampo", campo));
            return int(QDialog::Accepted);
        };
    }
    pranchelotest::Ambiente ambiente;
    TFrSelCampo campos;
    TFrSelOrigem origens;
    std::unique_ptr<ConjuntosProjeto> c;
    std::unique_ptr<AcoesProjeto> acoes;
    int projeto = 0, codigo = 0, cliente = 0;
};

TEST_F(Acoes, ChoosingBothFieldsOfAnAssociationStoresTheirCodes) {
    escolheCampo("PEDIDOS.DB", "CLIENTE");
    acoes->EscolheCampoAssociacao(true);
    escolheCampo("CLIENTES.DB", "CODIGO");
    acoes->EscolheCampoAssociacao(false);
    // Both choices went into one row that is still being edited; it is posted here so that the
    // cancelled choice below starts from a row at rest.
    c->tbassoc.Post();
    EXPECT_EQ(c->tbassoc.RecordCount(), 1) << "a new association for a project without one";
    EXPECT_EQ(c->tbassoc.FieldByName("CodigoCampo1").AsInteger(), cliente);
    EXPECT_EQ(c->tbassoc.FieldByName("CodigoCampo2").AsInteger(), codigo);
    EXPECT_EQ(c->tbassoc.FieldByName("CodigoProjeto").AsInteger(), projeto);

    campos.MostraModal = [] { return int(QDialog::Rejected); };
    acoes->EscolheCampoAssociacao(true);
    EXPECT_FALSE(c->tbassoc.Editing()) << "a cancelled choice changes nothing";
    EXPECT_EQ(c->tbassoc.FieldByName("CodigoCampo1").AsInteger(), cliente);
}

TEST_F(Acoes, ReportOriginOffersQueriesForZeroAndTablesForOne) {
    novo(c->tbrel, {{"NomeRelatorio", s("Lista")}});
    QStringList oferecidos;
    origens.MostraModal = [&] {
        oferecidos.clear();
        for (int k = 0; k < origens.ListBox1->count(); ++k) oferecidos << origens.ListBox1->item(k)->text();
        // Takes the last entry, so with the two tables listed the answer is PEDIDOS.DB and not the
        // first row.
        origens.ListBox1->setCurrentRow(origens.ListBox1->count() - 1);
        return int(QDialog::Accepted);
    };
    acoes->EscolheOrigemRelatorio();
    EXPECT_EQ(oferecidos, QStringList{"Abertos"}) << "an empty origin counts as a query";
    EXPECT_EQ(c->tbrel.FieldByName("NomeOrigem").AsString(), "Abertos");
    // The choice left the report row in edit, so the origin can be set without another Edit.
    c->tbrel.FieldByName("OrigemDados").setAsInteger(1);
    c->tbrel.Post();
    acoes->EscolheOrigemRelatorio();
    EXPECT_EQ(oferecidos, (QStringList{"CLIENTES.DB", "PEDIDOS.DB"}));
    EXPECT_EQ(c->tbrel.FieldByName("NomeOrigem").AsString(), "PEDIDOS.DB");
}

TEST_F(Acoes, AnAssociationOfAnotherProjectIsNamedByItsCode) {
    const int deste = novo(c->tbassoc, {{"CodigoCampo1", fb::Value(int64_t(cliente))}});
    desktop::Table outro;
    outro.setDatabaseName(kAliasPranchelo);
    outro.setTableName("associacoes.DB");
    outro.Open();
    // Written through a second table object with the code projeto + 1, so the row belongs to no
    // project of this fixture; the Refresh below lets c->tbassoc take notice of it.
    const int alheia = novo(outro, {{"CodigoProjeto", fb::Value(int64_t(projeto + 1))}});
    outro.Close();
    c->tbassoc.Refresh();
    EXPECT_TRUE(acoes->MostraAssociacao(deste));
    EXPECT_FALSE(acoes->MostraAssociacao(alheia));
    EXPECT_EQ(ambiente.dialogos.messages(), QStringList{QString::fromUtf8("Associação código %1").arg(alheia)});
}

}  // namespace
