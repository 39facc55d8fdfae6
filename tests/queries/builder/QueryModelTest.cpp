// The query model's own state: what each failure raises and that it leaves
// the model as it was, what copying and clearing keep, and the look-ups of
// tables and letters.

#include <gtest/gtest.h>

#include "ModeloConsulta.h"
#include "fb/Database.h"
#include "ui/ScriptedDialogs.h"

#include <functional>

using namespace modelo;

namespace {

// Builds query models in memory, applies a change or a failing call to them, and checks what is
// left of their state. The failure tests keep a second model filled by the same steps and hand
// both to EsperaIgual, so a partial change shows up even when the exception is the expected one.
// Models filled through ClientesPedidos need the fixture's dialog script, because adding an ON
// condition shows a box. The test of the single records works without the fixture, as it puts
// values straight into the fields.
class QueryModel : public ::testing::Test {
protected:
    ui::ScriptedDialogs dialogos;
    // Members are destroyed in reverse order, so the scope ends while the script it refers to
    // still exists; it has to stay below dialogos.
    ui::DialogsScope escopo{dialogos};
};

// Every part of the model, compared; the SELECT columns by their lines.
void EsperaIgual(const TInfConsulta& depois, const TInfConsulta& antes, const std::string& passo) {
    EXPECT_EQ(depois.Ok, antes.Ok) << passo;
    EXPECT_TRUE(depois.Tabelas == antes.Tabelas) << passo << ": tables";
    EXPECT_TRUE(depois.CondWhere == antes.CondWhere) << passo << ": conditions";
    EXPECT_TRUE(depois.OrderBy == antes.OrderBy) << passo << ": ORDER BY";
    EXPECT_EQ(depois.CamposConsulta, antes.CamposConsulta) << passo;
    QStringList a, b;
    depois.CamposSelect.GravaApelidos(a);
    antes.CamposSelect.GravaApelidos(b);
    EXPECT_EQ(Visiveis(a), Visiveis(b)) << passo << ": SELECT columns";
}

TEST_F(QueryModel, EachFailureRaisesItsTextAndLeavesTheModelAsItWas) {
    // The model of ClientesPedidos: CLIENTES (3 columns) and PEDIDOS (2
    // columns, one ON condition), one WHERE condition, one ORDER BY item.
    TInfConsulta antes;
    ClientesPedidos(antes);
    // A well-formed condition between tables that do exist. In the cases that pass it, the index
    // is therefore the one thing left to refuse.
    const TItemJoin juncao = Juncao(antes, "CLIENTES", "UF", "=", "PEDIDOS", "VALOR");
    fb::Database semBanco;
    QStringList lista;

    struct Caso {
        const char* situacao;
        std::function<void(TInfConsulta&)> acao;
        const char* texto;
    };
    // The model holds tables 0 and 1, so 2 is the first index past the end, and table 1 has
    // columns 0 and 1 and one ON condition. A join index of 0 or below gets its own text, because
    // the first table stands in FROM and joins nothing. ExcluiItemJoin(0, 0) passes that point and
    // fails later, on table 0's empty list of conditions. The texts are compared whole, including
    // the missing blank before "fora".
    const Caso casos[] = {
        {"table after the last", [](TInfConsulta& c) { c.ObtemTabela(2); },
         "indice da tabela na consulta (2)fora dos limites"},
        {"table before the first", [](TInfConsulta& c) { c.NomeTabela(-1); },
         "indice da tabela na consulta (-1)fora dos limites"},
        {"columns of a missing table", [&](TInfConsulta& c) { c.ListaCamposTabela(3, lista); },
         "indice da tabela na consulta (3)fora dos limites"},
        {"join of table 0", [&](TInfConsulta& c) { c.AdicionaItemJoin(0, juncao); },
         "não pode haver join para a tabela índice 0 da consulta"},
        {"join of a negative index", [](TInfConsulta& c) { c.DefineTipoJoin(-1, 1, 1); },
         "não pode haver join para a tabela índice -1 da consulta"},
        {"join of a missing table", [&](TInfConsulta& c) { c.SubstituiItemJoin(2, 0, juncao); },
         "indice da tabela na consulta (2)fora dos limites"},
        {"ON condition after the last", [&](TInfConsulta& c) { c.SubstituiItemJoin(1, 1, juncao); },
         "erro indice TItemJoin em TInfJoin"},
        {"ON condition before the first", [](TInfConsulta& c) { c.ExcluiItemJoin(1, -1); },
         "erro indice TItemJoin em TInfJoin"},
        {"ON condition of table 0", [](TInfConsulta& c) { c.ExcluiItemJoin(0, 0); },
         "erro indice TItemJoin em TInfJoin"},
        {"WHERE condition after the last", [](TInfConsulta& c) { c.CondWhere.ExcluiItem(1); },
         "item where fora dos limites na classe"},
        {"ORDER BY item after the last", [](TInfConsulta& c) { c.ObtemOrderBy(1); },
         "item pretendido está além do limite"},
        {"column after the last", [](TInfConsulta& c) { c.ObtemTabela(1).ObtemCampo(2); },
         "indice campotab (2)fora do limite"},
        {"column before the first", [](TInfConsulta& c) { c.ObtemTabela(0).ObtemCampo(-1); },
         "indice campotab (-1)fora do limite"},
        {"empty table name", [&](TInfConsulta& c) { c.Tabelas[0].AdicionaCamposTabela(QString(), semBanco, nullptr); },
         "erro classe TInfTabela: nome da tabela vazio em AdicionaCamposTabela"},
    };
    for (const Caso& k : casos) {
        TInfConsulta c;
        ClientesPedidos(c);
        try {
            k.acao(c);
            ADD_FAILURE() << k.situacao << ": nothing was raised";
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), k.texto) << k.situacao;
        }
        // Stands after the catch, so the comparison also runs for a case that raised nothing, and
        // each case starts from a newly filled model.
        EsperaIgual(c, antes, k.situacao);
    }
    EXPECT_TRUE(lista.isEmpty());
}

TEST_F(QueryModel, ATwentySeventhTableLeavesTheTwentySixAsTheyWere) {
    TInfConsulta c, antes;
    // Both models take the same 26 steps, T0 to T25, one table per letter from A to Z; the refused
    // T26 is tried on c alone, which leaves the other as the measure.
    for (TInfConsulta* m : {&c, &antes})
        for (int i = 0; i < 26; ++i) m->AdicionaTabela(Tabela(QStringLiteral("T%1").arg(i), {"X"}));
    EXPECT_THROW(c.AdicionaTabela(Tabela("T26", {"X"})), std::exception);
    EsperaIgual(c, antes, "27th table");
}

TEST_F(QueryModel, ACopiedTableStartsWithAClearedJoinWhileTheListKeepsItsJoinsAsItGrows) {
    TInfConsulta c;
    ClientesPedidos(c);
    // Growing the list moves its tables: their joins must stay.
    for (int i = 0; i < 12; ++i) c.AdicionaTabela(Tabela(QStringLiteral("EXTRA%1").arg(i), {"X"}));
    ASSERT_EQ(c.ObtemTabela(1).Join.Quantidade(), 1);
    EXPECT_EQ(c.ObtemTabela(1).Join.ObtemItem(0).NomeCpo2.toStdString(), "CODCLI");
    EXPECT_EQ(c.ObtemTabela(1).Join.LEFT, 0);

    const TInfTabela copia = c.ObtemTabela(1);
    EXPECT_EQ(copia.NomeTabela.toStdString(), "PEDIDOS");
    EXPECT_EQ(copia.Apelido.toStdString(), "B");
    EXPECT_EQ(copia.QuantidadeCampos(), 2);
    EXPECT_TRUE(copia.Join == TInfJoin());

    TInfTabela atribuida = Tabela("OUTRA", {"Y"});
    // A value other than the cleared one is set first, so that the cleared join seen below must
    // come from the assignment and not from a table that never had a kind.
    atribuida.Join.LEFT = 1;
    atribuida = c.ObtemTabela(1);
    EXPECT_EQ(atribuida.NomeTabela.toStdString(), "PEDIDOS");
    EXPECT_TRUE(atribuida.Join == TInfJoin());

    // Added again, the table's join takes its name and nothing else.
    c.AdicionaTabela(c.ObtemTabela(1));
    // Taken after the table was added, since growing the list may move its elements. The list now
    // has 2 + 12 + 1 = 15 tables, and the new one is at index 14.
    const TInfJoin& nova = c.ObtemTabela(c.QuantidadeTabelas() - 1).Join;
    EXPECT_EQ(nova.NomeTabela.toStdString(), "PEDIDOS");
    EXPECT_EQ(nova.Quantidade(), 0);
    EXPECT_FALSE(nova.TemTipoJoin());
}

TEST_F(QueryModel, ClearingEmptiesAllButTheSelectColumns) {
    TInfConsulta c;
    ClientesPedidos(c);
    c.Ok = true;
    c.CamposConsulta << QStringLiteral("A.NOME");
    c.Limpa();
    EXPECT_FALSE(c.Ok);
    EXPECT_EQ(c.QuantidadeTabelas(), 0);
    EXPECT_EQ(c.CondWhere.Quantidade(), 0);
    EXPECT_TRUE(c.OrderBy.empty());
    EXPECT_TRUE(c.CamposConsulta.isEmpty());
    // Code that reuses a model for a new query has to empty the SELECT columns itself; the two
    // from ClientesPedidos are still there.
    EXPECT_EQ(c.CamposSelect.Quantidade(), 2);

    // A table's own clearing keeps its join.
    TInfConsulta d;
    ClientesPedidos(d);
    TInfTabela& pedidos = d.Tabelas[1];
    pedidos.Limpa();
    EXPECT_FALSE(pedidos.Ok);
    EXPECT_TRUE(pedidos.NomeTabela.isEmpty());
    EXPECT_TRUE(pedidos.Apelido.isEmpty());
    EXPECT_EQ(pedidos.QuantidadeCampos(), 0);
    EXPECT_EQ(pedidos.Join.Quantidade(), 1);
}

TEST(QueryRecords, ClearedValues) {
    TItemWhere w = Condicao("A.UF", "=", "'PE'", false);
    w.ValorTexto = true;
    w.Limpa();
    EXPECT_FALSE(w.Ok);
    EXPECT_TRUE(w.NomeCampo.isEmpty() && w.OpCompara.isEmpty() && w.Valor.isEmpty());
    EXPECT_FALSE(w.ValorTexto);
    EXPECT_TRUE(w.OpAnd);

    TItemJoin j;
    j.NomeTab1 = j.NomeCpo1 = j.OpCompara = j.NomeTab2 = j.NomeCpo2 = j.Apelido1 = j.Apelido2 = QStringLiteral("x");
    j.Ok = j.OpAnd = true;
    j.LEFT = j.OUTER = 0;
    j.Limpa();
    EXPECT_FALSE(j.Ok);
    // The two kinds of condition clear differently: a join condition goes back to OpAnd false,
    // while the WHERE condition above goes back to true.
    EXPECT_FALSE(j.OpAnd);
    EXPECT_EQ(j.LEFT, -1);
    EXPECT_EQ(j.OUTER, -1);
    for (const QString* s : {&j.NomeTab1, &j.NomeCpo1, &j.OpCompara, &j.NomeTab2, &j.NomeCpo2, &j.Apelido1, &j.Apelido2})
        EXPECT_TRUE(s->isEmpty());

    TInfJoin ij;
    ij.Ok = true;
    ij.LEFT = ij.OUTER = 1;
    ij.NomeTabela = QStringLiteral("T");
    // The item goes straight into the vector. AdicionaItem would show a box, and this test has no
    // dialog script to receive it.
    ij.Itens.push_back(j);
    ij.Limpa();
    EXPECT_FALSE(ij.Ok);
    EXPECT_EQ(ij.Quantidade(), 0);
    EXPECT_EQ(ij.LEFT, -1);
    EXPECT_EQ(ij.OUTER, -1);
    EXPECT_TRUE(ij.NomeTabela.isEmpty());

    TCampo campo;
    campo.Ok = true;
    campo.NomeCampo = campo.TipoCampo = campo.TamanhoCampo = QStringLiteral("1");
    campo.Limpa();
    EXPECT_TRUE(campo == TCampo());
    EXPECT_FALSE(campo.Ok);
}

TEST_F(QueryModel, JoinKindIsSetOnlyWhenSideAndKindAreBothChosen) {
    TInfConsulta c;
    Tabelas(c, {Tabela("CLIENTES", {"CODIGO"}), Tabela("PEDIDOS", {"CODCLI"}), Tabela("ITENS", {"PEDIDO"})});
    EXPECT_FALSE(c.TemTipoJoin(1));
    c.DefineTipoJoin(1, 2, -1);
    EXPECT_FALSE(c.TemTipoJoin(1));
    // The value 2 counts as chosen although it writes no word in the JOIN line; -1 means not
    // chosen yet. So 2 with -1 is still incomplete and 2 with 2 is complete, and table 2 stays
    // untouched by what is set for table 1.
    c.DefineTipoJoin(1, 2, 2);
    EXPECT_TRUE(c.TemTipoJoin(1));
    EXPECT_FALSE(c.TemTipoJoin(2));
}

TEST_F(QueryModel, TablesAreFoundByTheirExactNameAndListedWithTheirLetters) {
    TInfConsulta c;
    Tabelas(c, {Tabela("CLIENTES", {"CODIGO", "Nome"}), Tabela("PEDIDOS", {"CODCLI"}), Tabela("ITENS", {"PEDIDO"})});
    EXPECT_EQ(c.NomeTabelaPrincipal().toStdString(), "CLIENTES");
    EXPECT_EQ(c.IndiceTabela("ITENS"), 2);
    EXPECT_EQ(c.IndiceTabela("itens"), -1);
    EXPECT_EQ(c.LetraApelidoTabela("PEDIDOS").toStdString(), "B");
    EXPECT_EQ(c.ApelidoTabela("ITENS").toStdString(), "C");
    // A name that is not in the query comes back unchanged, where IndiceTabela answers -1.
    EXPECT_EQ(c.ApelidoTabela("NOTAS").toStdString(), "NOTAS");

    QStringList l{QStringLiteral("linha anterior")};
    c.ListaTabelas(l, false);
    EXPECT_EQ(Visiveis(l), Visiveis({"linha anterior", "CLIENTES", "PEDIDOS", "ITENS"}));
    c.ListaTabelas(l, true);
    EXPECT_EQ(Visiveis(l), Visiveis({"CLIENTES", "PEDIDOS", "ITENS"}));
    l.clear();
    c.ListaTabelasJoin(l);
    EXPECT_EQ(Visiveis(l), Visiveis({"PEDIDOS", "ITENS"}));
    l.clear();
    c.ListaCamposTabela(0, l);
    EXPECT_EQ(Visiveis(l), Visiveis({"A.CODIGO", "A.\"Nome\""}));
    // The list still holds the two lines of table 0. Four lines afterwards, not six, show that
    // this call replaces what it is given.
    c.ListaCamposTabelas(l);
    EXPECT_EQ(Visiveis(l), Visiveis({"A.CODIGO", "A.\"Nome\"", "B.CODCLI", "C.PEDIDO"}));
}

}  // namespace
