/*
 * Runs the three selection windows without a user. Each test fills register tables, then replaces
 * the window's MostraModal with a function that plays the user: it moves cursors or sets widgets,
 * checks what is shown and returns the dialog result. Execute calls that function and turns the
 * outcome into a key, a text or a dialog code. Since the checks sit inside the replaced function,
 * they see the window while its tables and lists are filled.
 */
#include "PrancheloFixture.h"

#include "desktop/Aliases.h"
#include "ini/IniFile.h"
#include "tools/structure/desktop/Selecoes.h"
#include "tools/structure/projects/TabelasProjetos.h"
#include "tools/structure/shell/IniArquivos.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

using namespace pranchelo;

namespace {

class Seletores : public ::testing::Test {
protected:
    void SetUp() override {
        // The settings come first because making the register records the alias folder in them.
        IniArquivos = new ini::IniFile(CaminhoArquivosCfg());
        GaranteRegistroProjetos();
    }
    void TearDown() override {
        delete IniArquivos;
        IniArquivos = nullptr;
        desktop::Aliases::Remove(kAliasPranchelo);
    }
    // Gives the caller a table object of its own, with its own cursor; it closes when the pointer
    // goes out of scope.
    static std::unique_ptr<desktop::Table> abre(const char* arquivo) {
        auto t = std::make_unique<desktop::Table>();
        t->setDatabaseName(kAliasPranchelo);
        t->setTableName(QLatin1String(arquivo));
        t->Open();
        return t;
    }
    static int novo(desktop::Table& t, const std::vector<std::pair<const char*, fb::Value>>& valores) {
        t.Append();
        for (const auto& [nome, valor] : valores) t.FieldByName(nome).setValue(valor);
        t.Post();
        return t.FieldByName("Codigo").AsInteger();
    }
    static fb::Value s(const char* t) { return fb::Value(QString::fromUtf8(t)); }
    static fb::Value i(int v) { return fb::Value(int64_t(v)); }
    pranchelotest::Ambiente ambiente;
};

TEST_F(Seletores, FieldPickerReturnsTheChosenFieldOrZeroAndKeepsTheLastChoice) {
    {
        // The inner block closes these two tables before the picker opens its own.
        auto tabelas = abre("tabelas.DB");
        auto campos = abre("campos.DB");
        // A table of database 9, which must not show up when the picker is run for database 1.
        novo(*tabelas, {{"CodigoBancoDeDados", i(9)}, {"NomeTabela", s("OUTRA.DB")}});
        const int t = novo(*tabelas, {{"CodigoBancoDeDados", i(1)}, {"NomeTabela", s("CLIENTES.DB")}});
        novo(*tabelas, {{"CodigoBancoDeDados", i(1)}, {"NomeTabela", s("VAZIA.DB")}});
        novo(*campos, {{"CodigoTabela", i(t)}, {"NomeCampo", s("CODIGO")}});
        novo(*campos, {{"CodigoTabela", i(t)}, {"NomeCampo", s("NOME")}});
    }
    TFrSelCampo janela;
    // The choice is a separate void function because gtest's ASSERT macros need one, while
    // MostraModal has to return an int. It is captured by reference, so assigning a new choice
    // changes what the next run does.
    std::function<void()> escolha;
    janela.MostraModal = [&] {
        escolha();
        return int(QDialog::Accepted);
    };
    escolha = [&] {
        EXPECT_EQ(janela.tbtabs.RecordCount(), 2) << "the database's tables only";
        ASSERT_TRUE(janela.tbtabs.Locate("NomeTabela", "CLIENTES.DB"));
        // The field is looked for after the table, since the field set shows the rows of the
        // current table.
        ASSERT_TRUE(janela.tbcpos.Locate("NomeCampo", "NOME"));
    };
    const int nome = janela.Execute(1);
    EXPECT_GT(nome, 0);
    EXPECT_EQ(janela.NomeCampoSel, "NOME");
    EXPECT_EQ(janela.NomeTabelaSel, "CLIENTES.DB");
    EXPECT_FALSE(janela.tbtabs.Active()) << "its tables open for one call only";

    // After a cancel the return value is 0 but CodigoCampoSel still holds the earlier key, so
    // callers must go by the return value.
    janela.MostraModal = [] { return int(QDialog::Rejected); };
    EXPECT_EQ(janela.Execute(1), 0);
    EXPECT_EQ(janela.CodigoCampoSel, nome) << "a cancelled call keeps the last choice";

    janela.MostraModal = [&] {
        escolha();
        return int(QDialog::Accepted);
    };
    // Accepting on a table without fields also gives 0, but unlike a cancel it empties the chosen
    // name.
    escolha = [&] { ASSERT_TRUE(janela.tbtabs.Locate("NomeTabela", "VAZIA.DB")); };
    EXPECT_EQ(janela.Execute(1), 0) << "a table without fields";
    EXPECT_EQ(janela.NomeCampoSel, "");
    escolha = [&] { EXPECT_TRUE(janela.tbtabs.IsEmpty()); };
    EXPECT_EQ(janela.Execute(77), 0) << "a database without tables";
}

TEST_F(Seletores, OriginPickerListsEveryValueAndRefusesAnEmptyChoice) {
    auto consultas = abre("proj_Consultas.DB");
    // Repeated and empty names are put in on purpose: the list must keep one entry per record, in
    // record order, so that its rows match the records.
    for (const char* n : {"Vendas", "Compras", "Vendas", "", "Vendas"}) novo(*consultas, {{"NomeConsulta", s(n)}});
    TFrSelOrigem janela;
    janela.MostraModal = [&] {
        EXPECT_EQ(janela.ListBox1->count(), 5);
        QStringList itens;
        for (int k = 0; k < janela.ListBox1->count(); ++k) itens << janela.ListBox1->item(k)->text();
        EXPECT_EQ(itens, (QStringList{"Vendas", "Compras", "Vendas", "", "Vendas"}));
        janela.BitBtn1->click();  // nothing selected yet
        EXPECT_EQ(ambiente.dialogos.messages(), QStringList{QString::fromUtf8("Antes de selecionar, clique em um ítem abaixo")});
        EXPECT_NE(janela.result(), int(QDialog::Accepted));
        // Row 1 counts from zero and is the second record, "Compras".
        janela.ListBox1->setCurrentRow(1);
        return int(QDialog::Accepted);
    };
    EXPECT_EQ(janela.Execute(*consultas, "NomeConsulta"), "Compras");
    EXPECT_EQ(consultas->RecNo(), 5) << "left on the last record";

    auto vazia = abre("proj_Relatorios.DB");
    janela.MostraModal = [] { return int(QDialog::Rejected); };
    EXPECT_EQ(janela.Execute(*vazia, "NomeRelatorio"), "");
    // The five entries of the previous call are gone, so the list is filled anew on each run.
    EXPECT_EQ(janela.ListBox1->count(), 0);
}

TEST_F(Seletores, TableViewerLocatesAndFilters) {
    auto t = abre("tabelas.DB");
    // Three of the five names contain "ab": CABO, SABAO and ABACO, in rows 2, 3 and 5. The
    // searches below should stop there in that order.
    for (const char* n : {"MESA", "CABO", "SABAO", "LIVRO", "ABACO"}) novo(*t, {{"NomeTabela", s(n)}});
    TFrExibeTabela janela;
    janela.MostraModal = [&] {
        EXPECT_EQ(janela.ComboBox1->count(), 5) << "the table's field names";
        janela.ComboBox1->setCurrentText("NomeTabela");
        janela.Edit1->setText("ab");
        t->First();
        janela.Localiza();
        EXPECT_EQ(t->FieldByName("NomeTabela").AsString(), "CABO") << "case aside, anywhere in the value";
        // With this button checked the search goes on from the current row instead of starting
        // over; from CABO it reaches SABAO.
        janela.RbPonto->setChecked(true);
        janela.Localiza();
        EXPECT_EQ(t->FieldByName("NomeTabela").AsString(), "SABAO") << "the next one";
        janela.Localiza();
        EXPECT_EQ(t->FieldByName("NomeTabela").AsString(), "ABACO");
        janela.Localiza();
        EXPECT_EQ(t->FieldByName("NomeTabela").AsString(), "ABACO") << "on the last record it is examined again";
        // The message shows the criterion in upper case, as ZZ, though "zz" was typed.
        janela.Edit1->setText("zz");
        ambiente.dialogos.clear();
        janela.Localiza();
        EXPECT_EQ(t->FieldByName("NomeTabela").AsString(), "ABACO") << "a miss goes back to the row before";
        EXPECT_EQ(ambiente.dialogos.messages(), QStringList{QString::fromUtf8("nenhuma ocorrência de ZZ na coluna NomeTabela")});

        janela.Edit1->setText("ab");
        janela.FiltraSim();
        EXPECT_EQ(t->RecordCount(), 3);
        janela.Edit1->setText("LIVRO");  // not pressed: the criterion stays
        // Switching the filter off and on evaluates the rows again. The count stays 3 because the
        // criterion was stored by FiltraSim and is not read from the edit box.
        t->setFiltered(false);
        t->setFiltered(true);
        EXPECT_EQ(t->RecordCount(), 3);
        janela.FiltraSim();
        EXPECT_EQ(t->RecordCount(), 1);
        janela.FiltraNao();
        EXPECT_EQ(t->RecordCount(), 5);
        janela.Edit1->clear();
        ambiente.dialogos.clear();
        // An empty criterion is answered with a message instead of a search.
        janela.Localiza();
        EXPECT_EQ(ambiente.dialogos.messages(), QStringList{QString::fromUtf8("digite o conteúdo")});
        return int(QDialog::Accepted);
    };
    EXPECT_EQ(janela.Execute(*t), int(QDialog::Accepted));
}

}  // namespace
