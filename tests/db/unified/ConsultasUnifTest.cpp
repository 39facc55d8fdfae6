/*
 * Runs the query operations of the unified database object dm against a small set of rows: two
 * origins, three notes and six items whose origin keys overlap. SetUp inserts them before each
 * fixture test; a test then opens a data source through dm, and Le turns it into rows of text with
 * '|' between the fields. Le also gives the source's pair back to the pool, while a source walked
 * by hand has to go back through FechaQueryGenerico. relatos collects the error reports, so a test
 * can tell a reported failure from a silent one. The last test needs no database.
 */
#include "UnificadoTeste.h"

#include "fb/Catalog.h"

namespace {

// Two origins whose rows share origin keys, so that every query that joins
// by (COD_BD_ORIGEM, origin key) is seen to keep them apart.
class Consultas : public Unificado {
protected:
    // The base SetUp has to run first, because the inserts need the database it prepares. Origin 2
    // has establishment 111222333 in its own record but 202 in its notes, so an expected value
    // shows which of the two tables a column was read from.
    void SetUp() override {
        Unificado::SetUp();
        Sql("INSERT INTO AB0001_BD_ORIGENS (CODIGO, CODIGOESTAB, NOME, DESCRICAO, ARQUIVO, DATA, HORA) "
            "VALUES (1, 101, 'EMPRESA UM', 'MATRIZ', '/dados/CNPJ2_011222333/AUD11222333000181_2023.GDB', "
            "'2024-01-10', '10:00:00')");
        Sql("INSERT INTO AB0001_BD_ORIGENS (CODIGO, CODIGOESTAB, NOME, DESCRICAO, ARQUIVO) "
            "VALUES (2, 111222333, 'aaaaaaaa', 'bbbbbbbbbbbbbbbbbbbbbb', '/dados/CNPJ2_044555666/AUD44555666000199_2023.GDB')");
        // The same emitter key 5 in both origins.
        Sql("INSERT INTO AB0021_EMIT_DESTIN (CODIGO, COD_BD_ORIGEM, COD_PK_ORIGEM, INSCRICAO, CNPJ, NOME) "
            "VALUES (1, 1, 5, 111, 5000, 'FORNECEDOR UM')");
        Sql("INSERT INTO AB0021_EMIT_DESTIN (CODIGO, COD_BD_ORIGEM, COD_PK_ORIGEM, INSCRICAO, CNPJ, NOME) "
            "VALUES (2, 2, 5, 222, 6000, 'FORNECEDOR DOIS')");
        // Note 10 in both origins; note 11 of origin 2 names an emitter that was not copied.
        Sql("INSERT INTO AB_ENT1_NOTAS (CODIGO, COD_BD_ORIGEM, COD_PK_ORIGEM, CODIGOESTAB, REMETENTE, NUMERO) "
            "VALUES (1, 1, 10, 101, 5, 1001)");
        Sql("INSERT INTO AB_ENT1_NOTAS (CODIGO, COD_BD_ORIGEM, COD_PK_ORIGEM, CODIGOESTAB, REMETENTE, NUMERO) "
            "VALUES (2, 2, 10, 202, 5, 2001)");
        Sql("INSERT INTO AB_ENT1_NOTAS (CODIGO, COD_BD_ORIGEM, COD_PK_ORIGEM, CODIGOESTAB, REMETENTE, NUMERO) "
            "VALUES (3, 2, 11, 202, 9, 2002)");
        // CODIGO, origin, origin key, note, confirmed entry, NCM, state, rate, product value, MVA code.
        Item(1, 1, 1, 10, "'2023-03-01'", "'22021000'", "'SP'", "7", "100.00", "NULL");  // group a
        Item(2, 1, 2, 10, "'2023-05-01'", "'22021000'", "'SP'", "7", "50.50", "33");     // same, with a code
        Item(3, 2, 1, 10, "'2024-01-15'", "'22021000'", "'SP'", "7", "10.00", "NULL");   // another year
        Item(4, 2, 2, 11, "NULL", "'22021000'", "'SP'", "7", "1.00", "NULL");            // no entry date
        Item(5, 2, 3, 11, "'2023-02-02'", "NULL", "'PE'", "12", "2.00", "NULL");         // no NCM
        Item(6, 1, 3, 10, "'2023-04-04'", "'84715010'", "NULL", "NULL", "3.33", "NULL"); // no state, no rate
        // Tests that expect relatos to be empty, or to hold exactly one report, count from here.
        relatos.clear();
    }
    // The text arguments go into the statement as SQL literals, so a caller passes quotes where
    // they are needed, or the word NULL. The last arg call replaces %5 to %10 in one pass. The
    // emitter document is 5000 for each item, whatever its origin.
    void Item(int codigo, int origem, int chave, int nota, const char* data, const char* ncm, const char* uf,
              const char* aliq, const char* valor, const char* mva) {
        Sql(QStringLiteral("INSERT INTO AB_ENT3_IT_NF (CODIGO, COD_BD_ORIGEM, COD_PK_ORIGEM, CODIGONOTA, "
                           "DATAENT_CONFIRM, NCM, EMIT_UF, ALIQCRED_ADMITIDA, VALORPRODUTO, COD_MVA, EMIT_CNPJ_CPF) "
                           "VALUES (%1, %2, %3, %4, %5, %6, %7, %8, %9, %10, 5000)")
                .arg(codigo)
                .arg(origem)
                .arg(chave)
                .arg(nota)
                .arg(QString::fromLatin1(data), QString::fromLatin1(ncm), QString::fromLatin1(uf),
                     QString::fromLatin1(aliq), QString::fromLatin1(valor), QString::fromLatin1(mva)));
    }
};

// Note key 10 exists in both origins: items 1, 2 and 6 belong to origin 1 and item 3 to origin 2.
// A filter on the note key alone would return all four.
TEST_F(Consultas, ItemsOfANoteAreThoseOfItsOwnOrigin) {
    // The note key comes first and the origin second; both are passed as text. An empty order
    // still has to give the items by CODIGO.
    EXPECT_EQ(Le(dm.CsItensNotaFiscal("10", "1", QString()), {"CODIGO"}), (QStringList{"1", "2", "6"}));
    EXPECT_EQ(Le(dm.CsItensNotaFiscal("10", "2", QString()), {"CODIGO"}), (QStringList{"3"}));
    // The order is numeric: compared as text, 50,5 would come before 100. Values are read with a
    // decimal comma and without trailing zeros, so 50.50 becomes 50,5.
    EXPECT_EQ(Le(dm.CsItensNotaFiscal("10", "1", "VALORPRODUTO DESC"), {"VALORPRODUTO"}),
              (QStringList{"100", "50,5", "3,33"}));
    // Every item column, in the order the windows show them.
    ui::DataSource* ds = dm.CsItensEntProd(QString());
    // A column added, removed or moved in the query changes these checks. The structure is read
    // before Le, which closes the source.
    EXPECT_EQ(ds->DataSet()->FieldCount(), 89);
    EXPECT_EQ(ds->DataSet()->FieldNames().mid(0, 4), (QStringList{"NCM", "CODPRODSERV", "PROD_DESCRICAO", "PROD_UNIDADE"}));
    EXPECT_EQ(ds->DataSet()->FieldNames().last(), QStringLiteral("DEPTO"));
    EXPECT_EQ(Le(ds, {"CODIGO"}), (QStringList{"1", "2", "3", "4", "5", "6"}));
}

// Items 1 and 2 agree in NCM, state, rate and year, but one has no code and the other has 33, so
// they form two rows with totals 100 and 50,5. The six items thus give six groups, each with QTE
// 1. The year is that of the confirmed entry date.
TEST_F(Consultas, GroupsByNcmStateRateYearAndCodeWithTheirCountAndTotal) {
    const QStringList campos = {"NCM", "EMIT_UF", "ALIQCRED_ADMITIDA", "ANO", "COD_MVA", "TOTAL_PRODUTOS", "QTE"};
    // Every year, those without a confirmed entry included.
    EXPECT_EQ(Le(dm.CsAgrupItensProdNcmAtrib(QString(), "ANO, NCM, COD_MVA"), campos),
              (QStringList{"22021000|SP|7|||1|1", "|PE|12|2023||2|1", "22021000|SP|7|2023||100|1",
                           "22021000|SP|7|2023|33|50,5|1", "84715010|||2023||3,33|1", "22021000|SP|7|2024||10|1"}));
    // The default order puts the groups without a year first.
    const QStringList padrao = Le(dm.CsAgrupItensProdNcmAtrib(QString(), QString()), {"ANO"});
    // Item 4 has no confirmed entry, so its group has an empty ANO; item 3, of 2024, ends the
    // list.
    EXPECT_EQ(padrao.first(), QString());
    EXPECT_EQ(padrao.last(), QStringLiteral("2024"));
    // With a year given, the group without a year drops out as well as the one of 2024, which
    // leaves the four groups of 2023. NULL sorts first, so the group without NCM leads.
    EXPECT_EQ(Le(dm.CsAgrupItensProdNcmAtrib("2023", "NCM, COD_MVA"), {"NCM", "COD_MVA", "QTE"}),
              (QStringList{"||1", "22021000||1", "22021000|33|1", "84715010||1"}));
}

// The group query stays open while a second query is opened for each of its rows, so two pairs are
// in use at once. The expected lists follow the order ANO, NCM, COD_MVA: item 4 without year, then
// the four rows of 2023, then item 3.
TEST_F(Consultas, TheItemsOfEachGroupRowAreListedEvenWhereItsKeysAreEmpty) {
    // For each group row, the items it lists: groups that differ only in
    // their MVA code list the same items; an empty NCM, state, rate or year
    // stands for NULL.
    ui::DataSource* grupos = dm.CsAgrupItensProdNcmAtrib(QString(), "ANO, NCM, COD_MVA");
    QStringList listados;
    fb::Query& g = *grupos->DataSet();
    // CsItensProdPorGrupoNcm takes its keys from the row the cursor stands on and must leave the
    // cursor there, or the loop would skip or repeat groups. The reference g belongs to grupos,
    // which is therefore closed only after the loop.
    for (g.First(); !g.Eof(); g.Next())
        listados << Le(dm.CsItensProdPorGrupoNcm(g, "CODIGO"), {"CODIGO"}).join(QLatin1Char(','));
    dm.FechaQueryGenerico(grupos);
    EXPECT_EQ(listados, (QStringList{"4", "5", "1,2", "1,2", "6", "3"}));
    EXPECT_TRUE(relatos.empty());
}

// The item list serves as a group row that lacks a needed field. Erro returns "<nada lançado>"
// when nothing was thrown, so this accepts any exception text.
TEST_F(Consultas, AGroupRowWithoutOneOfItsFieldsFailsBeforeAnyPairIsTaken) {
    ui::DataSource* outra = dm.CsItensEntProd(QString());
    EXPECT_NE(consultateste::Erro([&] { dm.CsItensProdPorGrupoNcm(*outra->DataSet(), QString()); }),
              QStringLiteral("<nada lançado>"));
    // The one busy pair is that of outra itself: the failed call took none that would have to be
    // given back.
    EXPECT_EQ(dm.pool().Ocupados(), 1);
    EXPECT_TRUE(relatos.empty());
    dm.FechaQueryGenerico(outra);
}

// Both notes with key 10 name emitter 5, yet each gets the name from its own origin. Note 2002
// names emitter 9, which has no record, and still appears with empty columns; an inner join would
// lose it.
TEST_F(Consultas, NotesComeWithTheEmitterOfTheirOwnOrigin) {
    EXPECT_EQ(Le(dm.CsNotasEntradas(QString()), {"CODIGOESTAB", "NUMERO", "NOME", "CNPJ"}),
              (QStringList{"101|1001|FORNECEDOR UM|5000", "202|2001|FORNECEDOR DOIS|6000", "202|2002||"}));
    // One note with its origin database; the missing emitter's columns are NULL.
    EXPECT_EQ(Le(dm.CsDeterminadaNotaFiscal("11", "2"), {"NUMERO", "NOME", "INSCRICAO", "ARQUIVO"}),
              (QStringList{"2002|||/dados/CNPJ2_044555666/AUD44555666000199_2023.GDB"}));
    // The stored date 2024-01-10 is read day first, as 10/01/2024.
    EXPECT_EQ(Le(dm.CsDeterminadaNotaFiscal("10", "1"), {"NUMERO", "NOME", "DATA", "HORA"}),
              (QStringList{"1001|FORNECEDOR UM|10/01/2024|10:00:00"}));
    // 202 is the establishment of the note, not the 111222333 of the origin record. A note that
    // does not exist in the given origin yields an empty string, not an exception.
    EXPECT_EQ(dm.ObtemCodigoEstab("11", "2"), QStringLiteral("202"));
    EXPECT_EQ(dm.ObtemCodigoEstab("11", "1"), QString());
}

// The establishment comes from the origin record here, hence 111222333 for origin 2. Item 6 stands
// before item 3 because the origin sorts ahead of CODIGO.
TEST_F(Consultas, ItemsWithTheirOriginDatabaseInOriginOrder) {
    EXPECT_EQ(Le(dm.CsRegistrosOrigem(QString()), {"CODIGO", "CODIGOESTAB"}),
              (QStringList{"1|101", "2|101", "6|101", "3|111222333", "4|111222333", "5|111222333"}));
    EXPECT_EQ(Le(dm.CadDbOrigens(QString()), {"CODIGO", "NOME"}), (QStringList{"1|EMPRESA UM", "2|aaaaaaaa"}));
    EXPECT_EQ(Le(dm.CadDbOrigens("CODIGO DESC"), {"CODIGO"}), (QStringList{"2", "1"}));
}

// Only letter case is ignored. Another year in the name, or a trailing blank, makes it a different
// path; an SQL equality in Firebird pads with blanks and would take the latter as equal.
TEST_F(Consultas, AnOriginCountsAsCopiedWhateverTheLetterCaseOfItsPath) {
    struct Caso {
        const char* caminho;
        bool copiada;
    };
    for (const Caso& c : {Caso{"/dados/CNPJ2_011222333/AUD11222333000181_2023.GDB", true},
                          Caso{"/DADOS/cnpj2_011222333/aud11222333000181_2023.gdb", true},
                          Caso{"/dados/CNPJ2_011222333/AUD11222333000181_2024.GDB", false},
                          Caso{"/dados/CNPJ2_011222333/AUD11222333000181_2023.GDB ", false}, Caso{"", false}})
        EXPECT_EQ(dm.DbOrigemJaCopiada(QString::fromLatin1(c.caminho)), c.copiada) << c.caminho;
    // With no origin registered the answer is false, not an error, and the pair used for the
    // lookup is back in the pool.
    Sql("DELETE FROM AB0001_BD_ORIGENS");
    EXPECT_FALSE(dm.DbOrigemJaCopiada("/dados/CNPJ2_011222333/AUD11222333000181_2023.GDB"));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// The record comes back by value with an Ok flag. An unknown code such as 3 gives a record that is
// not Ok and throws nothing, so callers have to test the flag before using the fields.
TEST_F(Consultas, AnOriginRecordIsLoadedByItsCode) {
    const TInfCadDbOrigem o = dm.ObtemDadosDbOrigem("1");
    ASSERT_TRUE(o.Ok());
    EXPECT_EQ(o.CODIGO, 1);
    EXPECT_EQ(o.CODIGOESTAB, QStringLiteral("101"));
    EXPECT_EQ(o.NOME, QStringLiteral("EMPRESA UM"));
    EXPECT_EQ(o.DESCRICAO, QStringLiteral("MATRIZ"));
    EXPECT_EQ(o.DATA, QStringLiteral("10/01/2024"));
    EXPECT_FALSE(dm.ObtemDadosDbOrigem("3").Ok());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// Arguments that end up in a statement are checked: keys and years must be numbers, and an order
// must be a plain one. The operation's text, including a line break where there is one, is part of
// the expected prefix.
TEST_F(Consultas, AnEmptyOrNonNumericKeyFailsWithTheOperationsReport) {
    struct Caso {
        const char* operacao;
        std::function<void()> chama;
    };
    const Caso casos[] = {
        {"ObtemCodigoEstab: ", [&] { dm.ObtemCodigoEstab(QString(), "1"); }},
        {"ObtemDadosDbOrigem: ", [&] { dm.ObtemDadosDbOrigem("1 OR 1=1"); }},
        {"CsItensNotaFiscal: ", [&] { dm.CsItensNotaFiscal("10", QString(), QString()); }},
        {"CsDeterminadaNotaFiscal: \n", [&] { dm.CsDeterminadaNotaFiscal(QString(), "1"); }},
        {"CsAgrupItensProdNcmAtrib: \n", [&] { dm.CsAgrupItensProdNcmAtrib("TODOS OS ANOS", QString()); }},
        {"CsItensEntProd: ", [&] { dm.CsItensEntProd("CODIGO; DELETE FROM AB_ENT3_IT_NF"); }},
    };
    for (const Caso& c : casos) {
        // Reports accumulate, so they are cleared to count exactly one per case. The thrown text
        // and the reported text must be the same, and no pair may stay busy after the failure.
        relatos.clear();
        const QString erro = consultateste::Erro(c.chama);
        const QString prefixo = QStringLiteral("erro rotina Tdmdbunif::") + QString::fromUtf8(c.operacao);
        EXPECT_TRUE(erro.startsWith(prefixo)) << erro;
        ASSERT_EQ(relatos.size(), 1u) << c.operacao;
        EXPECT_EQ(relatos[0].mensagem, erro);
        EXPECT_EQ(dm.pool().Ocupados(), 0) << c.operacao;
    }
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM AB_ENT3_IT_NF")), QStringLiteral("6"));
}

// The table name is accepted in either letter case, but it must name a table of the database. The
// order is checked separately from the name, which is why each is refused in its own call.
TEST_F(Consultas, AWholeTableIsShownAsStoredOrInTheGivenOrderAndOnlyATableOfTheDatabase) {
    EXPECT_EQ(Le(dm.AbreTabela("AB_ENT1_NOTAS", QString()), {"NUMERO"}), (QStringList{"1001", "2001", "2002"}));
    EXPECT_EQ(Le(dm.AbreTabela("ab_ent1_notas", "NUMERO DESC"), {"NUMERO"}), (QStringList{"2002", "2001", "1001"}));
    EXPECT_NE(consultateste::Erro([&] { dm.AbreTabela("RDB$DATABASE; DROP TABLE X", QString()); }),
              QStringLiteral("<nada lançado>"));
    EXPECT_NE(consultateste::Erro([&] { dm.AbreTabela("AB_ENT1_NOTAS", "1; DROP TABLE AB_ENT1_NOTAS"); }),
              QStringLiteral("<nada lançado>"));
    EXPECT_TRUE(relatos.empty()) << "the table view has no report of its own";
    EXPECT_EQ(dm.pool().Ocupados(), 0);
    EXPECT_TRUE(fb::catalog::TableExists(dm.db, QStringLiteral("AB_ENT1_NOTAS")));
}

// The prefix is skipped by length, not compared: "XYZ123_4_5.GDB" gives "123", the text from the
// fourth character up to the first underscore. Without an underscore, or with one before the
// fourth character as in "AU_", the result is empty. The length of the number is not checked.
TEST(NomeArquivoOrigem, TheCnpjIsTheTextBetweenTheThirdCharacterAndTheFirstUnderscore) {
    struct Caso {
        const char* nome;
        const char* cnpj;
    };
    for (const Caso& c : {Caso{"AUD11222333000181_2023.GDB", "11222333000181"}, Caso{"AUD00000000000044_2021.GDB", "00000000000044"},
                          Caso{"XYZ123_4_5.GDB", "123"}, Caso{"AUD11222333000181.GDB", ""}, Caso{"AU_", ""},
                          Caso{"AUD_2023.GDB", ""}, Caso{"", ""}})
        EXPECT_EQ(Tdmdbunif::ObtemCnpjNomeArquivo(QString::fromLatin1(c.nome)), QString::fromLatin1(c.cnpj)) << c.nome;
}

}  // namespace
