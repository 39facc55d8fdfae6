/*
 * Checks a list of select columns that keeps copies of the items it is given and turns them into
 * the lines of a SELECT. Items go in by AdicionaCopia, are reached by index or by exact column
 * text, and can have their aliases written out and read back as COLUMN=ALIAS lines. The cases
 * concentrate on the edges: an empty list, an index out of range, lines that name no item, and
 * names that differ only in case.
 */
#include "queries/builder/TItemSelect.h"

#include <gtest/gtest.h>

namespace {

// With no second argument the alias stays empty, which the written line shows as the bare column.
TItemSelect item(const QString& campo, const QString& apelido = {}) {
    TItemSelect i;
    i.Campo = campo;
    i.Apelido = apelido;
    return i;
}

TEST(CamposSelect, WritesSelectLinesWithAliasesAndCommasButOnTheLast) {
    TCamposSelect lista;
    lista.AdicionaCopia(item("A.CODIGO"));
    lista.AdicionaCopia(item("A.NOME", "NOME_EMPRESA"));
    lista.AdicionaCopia(item("B.VALOR"));
    QStringList linhas{"-- antes"};
    lista.TextoSelect(linhas);
    // Lines are appended after what the caller already had, and the blank after SELECT is part of
    // the line.
    EXPECT_EQ(linhas, (QStringList{"-- antes", "SELECT ", "A.CODIGO,", "A.NOME NOME_EMPRESA,", "B.VALOR"}));
}

TEST(CamposSelect, EmptyListWritesNoSelectLine) {
    TCamposSelect lista;
    QStringList linhas;
    lista.TextoSelect(linhas);
    EXPECT_TRUE(linhas.isEmpty());
    lista.AdicionaCopia(item("X"));
    lista.Limpa();
    EXPECT_EQ(lista.Quantidade(), 0);
    // A list emptied by Limpa must behave like one never filled.
    lista.TextoSelect(linhas);
    EXPECT_TRUE(linhas.isEmpty());
}

TEST(CamposSelect, ItemOutsideTheListRaises) {
    TCamposSelect lista;
    lista.AdicionaCopia(item("A"));
    lista.AdicionaCopia(item("B"));
    EXPECT_EQ(lista.Item(1).Campo, "B");
    // With two items, 2 is the first index past the end.
    for (int i : {-1, 2, 100}) {
        try {
            lista.Item(i);
            ADD_FAILURE() << "no exception for " << i;
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "item select fora dos limites na classe") << i;
        }
    }
    const TCamposSelect& constante = lista;
    EXPECT_THROW(constante.Item(2), std::out_of_range);
}

TEST(CamposSelect, HoldsCopiesOfTheItemsItIsGiven) {
    TCamposSelect lista;
    TItemSelect original = item("A.CODIGO", "COD");
    lista.AdicionaCopia(original);
    original.Campo = "MUDOU";
    // The original is changed and then cleared; the list's item must show neither.
    original.Limpa();
    EXPECT_EQ(lista.Item(0).Texto(), "A.CODIGO COD");
    EXPECT_TRUE(original.Campo.isEmpty() && original.Apelido.isEmpty());
}

TEST(CamposSelect, LocatesByExactColumnText) {
    TCamposSelect lista;
    lista.AdicionaCopia(item("A.NOME", "N1"));
    lista.AdicionaCopia(item("A.NOME", "N2"));
    ASSERT_NE(lista.Localiza("A.NOME"), nullptr);
    EXPECT_EQ(lista.Localiza("A.NOME")->Apelido, "N1");
    EXPECT_EQ(lista.Localiza("a.nome"), nullptr);
    EXPECT_EQ(lista.Localiza("A.NOM"), nullptr);
}

TEST(CamposSelect, AssignsAliasesOnlyToNamedItems) {
    TCamposSelect lista;
    lista.AdicionaCopia(item("A.CODIGO", "COD"));
    lista.AdicionaCopia(item("A.NOME", "ANTIGO"));
    lista.AdicionaCopia(item("A.VALOR"));
    // Covers a name without an item, a line without an equals sign, and an alias holding one: only
    // the first equals sign splits, so A.VALOR gets TOTAL=GERAL.
    lista.AtribuiApelidos({"A.NOME=RAZAO", "Z.INEXISTENTE=XX", "sem igual", "A.VALOR=TOTAL=GERAL"});
    EXPECT_EQ(lista.Item(0).Apelido, "COD");
    EXPECT_EQ(lista.Item(1).Apelido, "RAZAO");
    EXPECT_EQ(lista.Item(2).Apelido, "TOTAL=GERAL");
}

TEST(CamposSelect, AliasComesFromTheFirstLineOfThatNameWhateverItsCase) {
    TCamposSelect lista;
    lista.AdicionaCopia(item("a.nome"));
    lista.AdicionaCopia(item("A.NOME"));
    lista.AtribuiApelidos({"A.NOME=PRIMEIRO", "a.nome=SEGUNDO"});
    // Each line finds its item exactly; the value is that of the first line
    // whose name matches without regard to case.
    EXPECT_EQ(lista.Item(0).Apelido, "PRIMEIRO");
    EXPECT_EQ(lista.Item(1).Apelido, "PRIMEIRO");
}

TEST(CamposSelect, WritingAndReadingAliasesBackKeepsThem) {
    TCamposSelect lista;
    lista.AdicionaCopia(item("A.CODIGO"));
    lista.AdicionaCopia(item("A.NOME", "RAZAO"));
    lista.AdicionaCopia(item("COUNT(*)", "QTD"));
    QStringList linhas;
    lista.GravaApelidos(linhas);
    EXPECT_EQ(linhas, (QStringList{"A.CODIGO=", "A.NOME=RAZAO", "COUNT(*)=QTD"}));
    // An empty alias is written as "A.CODIGO=" and must come back empty.
    lista.AtribuiApelidos(linhas);
    EXPECT_EQ(lista.Item(0).Apelido, "");
    EXPECT_EQ(lista.Item(1).Apelido, "RAZAO");
    EXPECT_EQ(lista.Item(2).Apelido, "QTD");
}

}  // namespace
