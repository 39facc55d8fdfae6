// The SELECT text the query model writes, line by line, compared with
// hand-written files whose blanks at both ends count; and the pieces of
// that text (JOIN lines, conditions, names, ORDER BY) as tables of cases.

#include <gtest/gtest.h>

#include "ModeloConsulta.h"
#include "ui/ScriptedDialogs.h"

using namespace modelo;

namespace {

// Every condition added to a join is shown in a box: the boxes go to a
// script, never to the screen.
class QueryText : public ::testing::Test {
protected:
    // The script and its scope are declared before the model, so they are in place before a
    // condition can be added and outlive the model at the end.
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    TInfConsulta c;

    // MontaSql on a list that already holds a line: the command replaces it.
    QStringList Sql(bool comOrderBy = true, bool usaApelidos = true) {
        QStringList l{QStringLiteral("linha anterior")};
        c.MontaSql(l, comOrderBy, usaApelidos);
        return l;
    }
};

TEST_F(QueryText, ClientesAndPedidosGiveTheTenLinesOfTheWorkedExample) {
    ClientesPedidos(c);
    EXPECT_EQ(Visiveis(Sql()), Visiveis(LinhasDoArquivo("clientes_pedidos.txt")));
}

TEST_F(QueryText, NotasAndItensGiveTheElevenLinesTheCommandPageReceives) {
    // Letters follow the position in the query: NOTAS is A and ITENS is B. The columns and
    // conditions below already use them as plain text, so changing the order of the tables here
    // would change what those texts refer to.
    Tabelas(c, {Tabela("NOTAS", {"CODIGO", "DATA"}), Tabela("ITENS", {"CODNOTA", "VALOR"})});
    c.CamposSelect.AdicionaCopia(Coluna("A.CODIGO"));
    c.CamposSelect.AdicionaCopia(Coluna("A.DATA"));
    c.CamposSelect.AdicionaCopia(Coluna("B.VALOR", "VALOR_ITEM"));
    // The condition names the joined table first.
    Junta(c, 1, 0, 0, Juncao(c, "ITENS", "CODNOTA", "=", "NOTAS", "CODIGO"));
    c.CondWhere.AdicionaItem(Condicao("A.DATA", ">", "'01/01/2020'"));
    c.AdicionaOrderBy("A.DATA");
    EXPECT_EQ(Visiveis(Sql()), Visiveis(LinhasDoArquivo("notas_itens.txt")));
}

TEST_F(QueryText, OneTableWithoutConditionOrOrderGivesSelectColumnsAndFromOnly) {
    Tabelas(c, {Tabela("CLIENTES", {"CODIGO", "NOME"})});
    c.CamposSelect.AdicionaCopia(Coluna("A.CODIGO"));
    c.CamposSelect.AdicionaCopia(Coluna("A.NOME", "NOME_CLIENTE"));
    // ORDER BY is asked for, yet no such line is expected: with no items in the list the flag
    // alone writes nothing.
    EXPECT_EQ(Visiveis(Sql(true)), Visiveis(LinhasDoArquivo("uma_tabela.txt")));
}

TEST_F(QueryText, MixedCaseNamesAreQuotedInFromJoinConditionsAndColumns) {
    Tabelas(c, {Tabela("Pedidos", {"Numero", "CodCli"}), Tabela("CLIENTES", {"CODIGO", "NOME"}),
                Tabela("ItensPedido", {"Pedido", "Valor"})});
    // The column references as the wizard lists them for the user to pick.
    QStringList lista;
    c.ListaCamposTabelas(lista);
    // Fatal on purpose of the indexes used next: positions 0, 3 and 5 must be A."Numero", B.NOME
    // and C."Valor", or the file comparison would fail for a misleading reason.
    ASSERT_EQ(Visiveis(lista), Visiveis({"A.\"Numero\"", "A.\"CodCli\"", "B.CODIGO", "B.NOME", "C.\"Pedido\"",
                                         "C.\"Valor\""}));
    c.CamposSelect.AdicionaCopia(Coluna(lista[0]));
    c.CamposSelect.AdicionaCopia(Coluna(lista[3]));
    c.CamposSelect.AdicionaCopia(Coluna(lista[5], "VALOR_ITEM"));
    // The numbers after the table index are side and kind: 2 and 1 write INNER JOIN, 0 and 0 in
    // the next call write LEFT OUTER JOIN.
    Junta(c, 1, 2, 1, Juncao(c, "Pedidos", "CodCli", "=", "CLIENTES", "CODIGO"));
    Junta(c, 2, 0, 0, Juncao(c, "ItensPedido", "Pedido", "=", "Pedidos", "Numero"));
    EXPECT_EQ(Visiveis(Sql()), Visiveis(LinhasDoArquivo("nomes_caixa_mista.txt")));
}

TEST_F(QueryText, AnOnConditionWithIsNullAndALaterWhereConditionJoinedByOr) {
    Tabelas(c, {Tabela("CLIENTES", {"NOME"}), Tabela("PEDIDOS", {"CODCLI"})});
    c.CamposSelect.AdicionaCopia(Coluna("A.NOME"));
    Junta(c, 1, 0, 0, Juncao(c, "PEDIDOS", "CODCLI", "IS NULL"));
    // The model's CLIENTES lists NOME alone, and still UF and VALOR are accepted here: conditions
    // are kept as text and are not checked against the table's columns.
    c.CondWhere.AdicionaItem(Condicao("A.UF", "=", "'PE'"));
    c.CondWhere.AdicionaItem(Condicao("A.VALOR", ">", "10", false));
    EXPECT_EQ(Visiveis(Sql()), Visiveis(LinhasDoArquivo("junta_is_null_e_ou.txt")));
}

TEST_F(QueryText, LikeAndBetweenTakeTheirValueAsTypedIsNotNullTakesNone) {
    Tabelas(c, {Tabela("CLIENTES", {"NOME"})});
    c.CamposSelect.AdicionaCopia(Coluna("A.NOME"));
    c.CondWhere.AdicionaItem(Condicao("A.NOME", "LIKE", "'AB%'"));
    // Both limits travel in the one value, AND included. The text is copied as it is, so this AND
    // is no connective between conditions.
    c.CondWhere.AdicionaItem(Condicao("A.CODIGO", "BETWEEN", "1 AND 5"));
    // A value typed by mistake after IS NOT NULL is not written.
    c.CondWhere.AdicionaItem(Condicao("A.UF", "IS NOT NULL", "'PE'"));
    EXPECT_EQ(Visiveis(Sql()), Visiveis(LinhasDoArquivo("like_between.txt")));
}

TEST_F(QueryText, WithoutAliasesEveryReferenceIsQualifiedByTheTableName) {
    ClientesPedidos(c);
    EXPECT_EQ(Visiveis(Sql(true, false)), Visiveis(LinhasDoArquivo("clientes_pedidos_sem_apelidos.txt")));
    // The option does not change the model: with it on again, the letters.
    EXPECT_EQ(Visiveis(Sql()), Visiveis(LinhasDoArquivo("clientes_pedidos.txt")));
}

TEST_F(QueryText, WithoutAliasesATableHeldTwiceIsRefusedBeforeAnythingIsWritten) {
    Tabelas(c, {Tabela("PEDIDOS", {"CODIGO", "ORIGEM"}), Tabela("PEDIDOS", {"CODIGO", "ORIGEM"})});
    c.CamposSelect.AdicionaCopia(Coluna("A.CODIGO"));
    TItemJoin j = Juncao(c, "PEDIDOS", "ORIGEM", "=", "PEDIDOS", "CODIGO");
    // Both sides have the same table name, so the name cannot tell which occurrence is meant.
    // Setting the first letter to B makes the left side the joined table; the right side is
    // written with A, as the expected ON line below shows.
    j.Apelido1 = QStringLiteral("B");
    Junta(c, 1, 0, 0, j);
    QStringList l{QStringLiteral("linha anterior")};
    try {
        c.MontaSql(l, true, false);
        ADD_FAILURE() << "a table held twice was written without letters";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QLatin1String("PEDIDOS"))) << e.what();
    }
    // The old line is still there, so the refusal comes before the list is emptied. MontaSql is
    // called directly because Sql() keeps its list to itself when something is raised.
    EXPECT_EQ(Visiveis(l), Visiveis({"linha anterior"}));
    // With letters the same query is a plain self-join.
    EXPECT_EQ(Visiveis(Sql()), Visiveis({"SELECT ", "A.CODIGO", "FROM PEDIDOS A", "LEFT OUTER JOIN PEDIDOS B",
                                         "    ON ( B.ORIGEM = A.CODIGO )"}));
}

TEST_F(QueryText, WithoutTablesTheFirstTableIsMissingAfterTheSelectLines) {
    c.CamposSelect.AdicionaCopia(Coluna("A.NOME"));
    QStringList l;
    try {
        c.MontaSql(l, true, true);
        ADD_FAILURE() << "a command without tables was written";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "indice da tabela na consulta (0)fora dos limites");
    }
    // Unlike the refusal of a table held twice, this failure leaves a half-written list: the
    // SELECT lines are out before table 0 is asked for. A caller must not use the list after the
    // exception.
    EXPECT_EQ(Visiveis(l), Visiveis({"SELECT ", "A.NOME"}));
}

TEST_F(QueryText, TwentySixTablesGetTheLettersAToZAndATwentySeventhIsRefused) {
    // RecusaTabelas takes a number of tables and gives the reason for refusing it, with an empty
    // text meaning that the number is accepted.
    EXPECT_TRUE(TInfConsulta::RecusaTabelas(26).isEmpty());
    EXPECT_FALSE(TInfConsulta::RecusaTabelas(27).isEmpty());
    for (int i = 0; i < 26; ++i) c.AdicionaTabela(Tabela(QStringLiteral("T%1").arg(i), {"X"}));
    EXPECT_THROW(c.AdicionaTabela(Tabela("T26", {"X"})), std::exception);
    ASSERT_EQ(c.QuantidadeTabelas(), 26);
    const QStringList l = Sql();
    // No columns: FROM, then one JOIN line per further table (no kind set).
    ASSERT_EQ(l.size(), 26);
    EXPECT_EQ(l.front().toStdString(), "FROM T0 A");
    EXPECT_EQ(l[1].toStdString(), "JOIN T1 B");
    EXPECT_EQ(l.back().toStdString(), "JOIN T25 Z");
    EXPECT_EQ(c.LetraApelidoTabela("T25").toStdString(), "Z");
    // '@' is the character just before 'A': a table that is not found has index -1, and 'A' - 1 is
    // '@'. LetraApelidoTabela raises nothing, so a caller has to know that the table exists.
    EXPECT_EQ(c.LetraApelidoTabela("T26").toStdString(), "@");
}

// ------------------------------------------------------------- JOIN lines

TEST(JoinLines, SideAndKindWords) {
    struct Caso {
        int lado, tipo;
        const char* tabela;
        const char* linha;
    };
    // Side 0 is LEFT, 1 is RIGHT; kind 0 is OUTER, 1 is INNER. The value 2 and the unset -1 write
    // no word. The two words are written independently of each other, so side 2 with kind 1 gives
    // INNER JOIN and side 0 with kind 2 gives LEFT JOIN. The table name follows the quoting rule,
    // the letter after it is written bare.
    const Caso casos[] = {
        {0, 0, "T", "LEFT OUTER JOIN T B"}, {1, 1, "T", "RIGHT INNER JOIN T B"},
        {0, 2, "T", "LEFT JOIN T B"},       {2, 1, "T", "INNER JOIN T B"},
        {2, 2, "T", "JOIN T B"},            {-1, -1, "T", "JOIN T B"},
        {0, 0, "Pedidos", "LEFT OUTER JOIN \"Pedidos\" B"},
    };
    for (const Caso& k : casos) {
        TInfJoin j;
        j.NomeTabela = QString::fromUtf8(k.tabela);
        j.LEFT = k.lado;
        j.OUTER = k.tipo;
        QStringList l;
        j.MontaSqlJoin(l, QStringLiteral("B"));
        // No conditions: the first line only.
        EXPECT_EQ(Visiveis(l), Visiveis({k.linha})) << "LEFT " << k.lado << ", OUTER " << k.tipo;
    }
}

class JoinListing : public ::testing::Test {
protected:
    void SetUp() override {
        j.NomeTabela = QStringLiteral("PEDIDOS");
        j.LEFT = 0;
        // These belong to the join as a whole. The conditions have fields of the same names, which
        // stay at -1 when they are added, as the box text in the last test of this group shows.
        j.OUTER = 0;
        j.AdicionaItem(Condicao("A", "CODIGO", "=", "B", "CODCLI", true));
        j.AdicionaItem(Condicao("A", "UF", "<>", "B", "UF", true));
        j.AdicionaItem(Condicao("B", "DATA", "IS NULL", "", "", false));
    }
    // Inside this fixture's tests the name hides the free function Condicao, which builds WHERE
    // conditions. An empty l2 makes a condition without a right side, as IS NULL needs it.
    static TItemJoin Condicao(const char* l1, const char* c1, const char* op, const char* l2, const char* c2,
                              bool opAnd) {
        TItemJoin i;
        // Comparing with a QLatin1String compares the characters; two plain char pointers would
        // compare addresses. Letter A stands for CLIENTES and another letter for PEDIDOS.
        i.NomeTab1 = l1 == QLatin1String("A") ? QStringLiteral("CLIENTES") : QStringLiteral("PEDIDOS");
        i.Apelido1 = QString::fromUtf8(l1);
        i.NomeCpo1 = QString::fromUtf8(c1);
        i.OpCompara = QString::fromUtf8(op);
        i.Apelido2 = QString::fromUtf8(l2);
        if (!i.Apelido2.isEmpty()) i.NomeTab2 = QStringLiteral("PEDIDOS");
        i.NomeCpo2 = QString::fromUtf8(c2);
        i.OpAnd = opAnd;
        return i;
    }
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    TInfJoin j;
};

TEST_F(JoinListing, TheCommandCarriesTheLetterAndOneOnBlockClosedOnTheLastCondition) {
    QStringList l;
    j.MontaSqlJoin(l, QStringLiteral("B"));
    // The first condition opens the block and loses its connective, the last one closes it. The
    // two blanks before the bracket come from the IS NULL line, which ends in a blank where a
    // value would follow, and from the blank that belongs to the closing bracket.
    EXPECT_EQ(Visiveis(l), Visiveis({"LEFT OUTER JOIN PEDIDOS B", "    ON ( A.CODIGO = B.CODCLI",
                                     "    AND A.UF <> B.UF", "    OR B.DATA IS NULL  )"}));
    l.clear();
    j.MontaSqlJoin(l, QString(), false);
    EXPECT_EQ(Visiveis(l), Visiveis({"LEFT OUTER JOIN PEDIDOS", "    ON ( CLIENTES.CODIGO = PEDIDOS.CODCLI",
                                     "    AND CLIENTES.UF <> PEDIDOS.UF", "    OR PEDIDOS.DATA IS NULL  )"}));
}

TEST_F(JoinListing, LineZeroIsTheJoinWithoutLetterAndLineKPlusOneIsConditionK) {
    QStringList l{QStringLiteral("linha anterior")};
    j.ListaJoin(l);
    EXPECT_EQ(Visiveis(l), Visiveis({"LEFT OUTER JOIN PEDIDOS", "    AND A.CODIGO = B.CODCLI", "    AND A.UF <> B.UF",
                                     "    OR B.DATA IS NULL "}));
    EXPECT_EQ(j.TextoItem(1, QString()).toStdString(), "    AND A.UF <> B.UF");
    EXPECT_EQ(j.TextoItem(2, QStringLiteral("excluir")).toStdString(), " excluir    OR B.DATA IS NULL ");
    EXPECT_EQ(j.TextoItem(1, QString()), l[2]);
}

TEST_F(JoinListing, ATableWithoutConditionsListsNothing) {
    TInfJoin vazio;
    vazio.NomeTabela = QStringLiteral("PEDIDOS");
    vazio.LEFT = 0;
    vazio.OUTER = 0;
    QStringList l{QStringLiteral("linha anterior")};
    vazio.ListaJoin(l);
    EXPECT_TRUE(l.isEmpty());
    // Through the query: table 1 with no condition yet.
    TInfConsulta c;
    Tabelas(c, {Tabela("CLIENTES", {"CODIGO"}), Tabela("PEDIDOS", {"CODCLI"})});
    l = QStringList{QStringLiteral("linha anterior")};
    c.ListaJoinTabela(1, l);
    EXPECT_TRUE(l.isEmpty());
}

TEST_F(JoinListing, ReplacingAndRemovingConditionsKeepTheOthersInOrder) {
    j.SubstituiItem(0, Condicao("A", "CODIGO", ">=", "B", "CODCLI", true));
    // Index 1 is the UF condition. The IS NULL condition moves from index 2 to 1 and keeps its own
    // OR, since the connective belongs to the condition and not to its place.
    j.ExcluiItem(1);
    QStringList l;
    j.ListaJoin(l);
    EXPECT_EQ(Visiveis(l), Visiveis({"LEFT OUTER JOIN PEDIDOS", "    AND A.CODIGO >= B.CODCLI",
                                     "    OR B.DATA IS NULL "}));
}

TEST_F(JoinListing, EachAddedConditionIsShownWithEveryField) {
    // SetUp added three conditions, hence three boxes; the last one shown is the IS NULL
    // condition, whose right side is empty.
    ASSERT_EQ(dialogos.shown().size(), 3);
    const auto& caixa = dialogos.shown().back();
    EXPECT_EQ(caixa.kind, ui::ScriptedDialogs::Kind::Message);
    EXPECT_EQ(caixa.text.toStdString(),
              "NomeTab1: PEDIDOS\nNomeCpo1: DATA\nOpCompara: IS NULL\nNomeTab2: \nNomeCpo2: \nApelido1: B\n"
              "Apelido2: \nOpAnd: false\nLEFT: -1\nOUTER: -1");
}

// ------------------------------------------------------------------ names

TEST(SqlNames, BareOnlyWhenFirebirdReadsTheNameBareAsItself) {
    struct Caso {
        const char* nome;
        const char* escrito;
    };
    // Firebird turns an unquoted name into upper case, so Pedidos written bare would be looked up
    // as PEDIDOS. Bare names here consist of capitals A to Z, digits, _ and $, and do not begin
    // with a digit. Anything else is quoted, and a quote inside the name is doubled: NOTA "A"
    // becomes "NOTA ""A""".
    const Caso casos[] = {
        {"CLIENTES", "CLIENTES"},
        {"COD_1", "COD_1"},
        {"VALOR$", "VALOR$"},
        {"Pedidos", "\"Pedidos\""},
        {"pedidos", "\"pedidos\""},
        {"NOME CLIENTE", "\"NOME CLIENTE\""},
        {"NOTA \"A\"", "\"NOTA \"\"A\"\"\""},
        {"1ANO", "\"1ANO\""},
        {"AÇÃO", "\"AÇÃO\""},
        {"VALOR-BRUTO", "\"VALOR-BRUTO\""},
    };
    for (const Caso& k : casos)
        EXPECT_EQ(TInfConsulta::NomeSql(QString::fromUtf8(k.nome)).toStdString(), k.escrito) << k.nome;
}

TEST(SqlNames, OnConditionWritesEachSideByTheNamingRule) {
    TItemJoin j;
    j.NomeTab1 = QStringLiteral("Pedidos");
    j.NomeCpo1 = QStringLiteral("COD CLI");
    j.OpCompara = QStringLiteral("=");
    j.NomeTab2 = QStringLiteral("CLIENTES");
    j.NomeCpo2 = QStringLiteral("Codigo");
    j.Apelido1 = QStringLiteral("A");
    j.Apelido2 = QStringLiteral("B");
    j.OpAnd = false;
    // With the options all on, the connective stands inside the brackets and the sides go by
    // letter. With them all off, the table names take the letters' place and are quoted by the
    // same rule as the columns.
    EXPECT_EQ(j.MontaCondicao(true, true, true).toStdString(), "( OR A.\"COD CLI\" = B.\"Codigo\" )");
    EXPECT_EQ(j.MontaCondicao(false, false, false).toStdString(), "\"Pedidos\".\"COD CLI\" = CLIENTES.\"Codigo\"");
}

// ------------------------------------------------------------------ WHERE

TEST(WhereLines, ConditionLinesSummariesAndThePhpOpening) {
    TCondWhere w;
    QStringList l;
    w.MontaSqlWhere(l);
    w.MontaSqlWherePhp(l);
    EXPECT_TRUE(l.isEmpty());

    w.AdicionaItem(Condicao("A.UF", "=", "'PE'"));
    w.AdicionaItem(Condicao("B.VALOR", "<=", "10,5", false));
    EXPECT_EQ(w.Itens[1].MontaLinhaWhere(false, false).toStdString(), "    B.VALOR <= 10,5");
    EXPECT_EQ(w.Itens[1].MontaLinhaWhere(true, true).toStdString(), "    OR ( B.VALOR <= 10,5 )");
    w.MontaSqlWherePhp(l);
    EXPECT_EQ(Visiveis(l), Visiveis({"WHERE (", "    ( A.UF = 'PE' )", "    OR ( B.VALOR <= 10,5 )", " ) "}));

    l = QStringList{QStringLiteral("linha anterior")};
    w.ListaItens(l);
    // These are lines for a list box, not SQL. The first flag is the connective, True for AND and
    // False for OR, and it appears even for the first condition, whose connective the command
    // leaves out.
    EXPECT_EQ(Visiveis(l), Visiveis({"A.UF = 'PE' True False", "B.VALOR <= 10,5 False False"}));

    w.ExcluiItem(0);
    l.clear();
    w.MontaSqlWhere(l);
    // The remaining condition is the first: no connective.
    EXPECT_EQ(Visiveis(l), Visiveis({"WHERE ( ", "    ( B.VALOR <= 10,5 )", " ) "}));
}

// --------------------------------------------------------------- ORDER BY

TEST_F(QueryText, OrderByLineAndTextWithTableNamesTurnedIntoLetters) {
    Tabelas(c, {Tabela("CLIENTES", {"NOME"}), Tabela("PEDIDOS", {"VALOR"})});
    QStringList l;
    c.MontaSqlOrderBy(l);
    EXPECT_TRUE(l.isEmpty());
    // TextoOrderBy gives the bare words for an empty list, where MontaSqlOrderBy just above wrote
    // no line. Code that adds the text to a command must check for items itself.
    EXPECT_EQ(c.TextoOrderBy().toStdString(), "ORDER BY ");

    c.AdicionaOrderBy("CLIENTES.NOME");
    c.AdicionaOrderBy("PEDIDOS.VALOR");
    c.AdicionaOrderBy("clientes.NOME");  // case counts: no table of that name
    c.AdicionaOrderBy("TOTAL");          // no table part
    c.AdicionaOrderBy("CLIENTES.CLIENTES_ID");  // every occurrence of the table part
    // CLIENTES.CLIENTES_ID is cut at the point, and the part before it, CLIENTES, is found in the
    // query as A. That word is then replaced in the whole item, giving A.A_ID. The lower-case item
    // finds no table and stays as it was.
    EXPECT_EQ(c.TextoOrderBy().toStdString(), "ORDER BY A.NOME, B.VALOR, clientes.NOME, TOTAL, A.A_ID");
    // This line keeps the items exactly as they were added. In a command whose tables carry
    // letters, the items therefore have to be added with letters.
    c.MontaSqlOrderBy(l);
    EXPECT_EQ(Visiveis(l),
              Visiveis({"ORDER BY CLIENTES.NOME, PEDIDOS.VALOR, clientes.NOME, TOTAL, CLIENTES.CLIENTES_ID"}));
    // Without the ORDER BY flag the items are not written.
    c.CamposSelect.AdicionaCopia(Coluna("A.NOME"));
    EXPECT_EQ(Visiveis(Sql(false)), Visiveis({"SELECT ", "A.NOME", "FROM CLIENTES A", "JOIN PEDIDOS B"}));
}

TEST(OrderByItems, RemovalTakesTheFirstExactMatchOnly) {
    TInfConsulta c;
    for (const char* campo : {"A.NOME", "B.VALOR", "A.NOME"}) c.AdicionaOrderBy(campo);
    // The lower-case call removes nothing. The next one takes the A.NOME at position 0 and leaves
    // B.VALOR, A.NOME; had the last match gone, the order would be A.NOME, B.VALOR.
    c.ExcluiOrderBy("a.nome");
    c.ExcluiOrderBy("A.NOME");
    QStringList l{QStringLiteral("linha anterior")};
    c.ListaOrderBy(l, false);
    EXPECT_EQ(Visiveis(l), Visiveis({"linha anterior", "B.VALOR", "A.NOME"}));
    c.ListaOrderBy(l, true);
    EXPECT_EQ(Visiveis(l), Visiveis({"B.VALOR", "A.NOME"}));
    EXPECT_EQ(c.ObtemTextoOrderBy(1).toStdString(), "A.NOME");
    // Positions out of range give an empty text here, whereas ObtemOrderBy raises for the same
    // index.
    EXPECT_TRUE(c.ObtemTextoOrderBy(2).isEmpty());
    EXPECT_TRUE(c.ObtemTextoOrderBy(-1).isEmpty());
    // A new item is not marked and sorts ascending; neither flag is written.
    EXPECT_FALSE(c.ObtemOrderBy(0).Ok);
    EXPECT_TRUE(c.ObtemOrderBy(0).Ascendente);
}

// ------------------------------------------------- the other column texts

TEST(QueryColumnTexts, ListingsOfTheSearchColumns) {
    TInfConsulta c;
    QStringList l;
    c.MontaSqlSelectCampos(l);
    EXPECT_TRUE(l.isEmpty());
    c.CamposConsulta = QStringList{"A.CODIGO", "B.NOME", "TOTAL"};
    c.ListaCampos(l, false);
    EXPECT_EQ(Visiveis(l), Visiveis({"CODIGO", "NOME", "TOTAL"}));
    l.clear();
    c.ListaCampos(l, true);
    // Both calls append to the list they receive, hence the three columns twice. ListaCampos with
    // false, used above, cuts the part up to the point and leaves TOTAL, which has none, alone.
    c.ListaCamposPesquisa(l);
    EXPECT_EQ(Visiveis(l), Visiveis({"A.CODIGO", "B.NOME", "TOTAL", "A.CODIGO", "B.NOME", "TOTAL"}));
    l.clear();
    c.MontaSqlSelectCampos(l);
    EXPECT_EQ(Visiveis(l), Visiveis({"SELECT ", "A.CODIGO, ", "B.NOME, ", "TOTAL"}));
}

}  // namespace
