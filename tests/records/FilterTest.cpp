// Grid filter: the WHERE text of each kind of condition, and that text run
// on a real database.

#include "TestSupport.h"

#include "fb/Database.h"
#include "fb/Query.h"
#include "records/TInfFiltro.h"

#include <gtest/gtest.h>

namespace {

// Builds a condition with just the five fields TextoFiltro depends on here; NomeColuna keeps its
// default, so tests of the column map set it themselves. ligaE tells how the item is tied to the
// one before it: 1 gives "and", 0 gives "or".
TInfItemFiltro item(const char* campo, const char* op, const QString& valor, int tipo, int ligaE = 1) {
    TInfItemFiltro i;
    i.Campo = campo;
    i.Operador = op;
    i.Valor = valor;
    i.Tipo = tipo;
    i.LigaComE = ligaE;
    return i;
}

// Turns the exception into its text so that refusals can be compared like ordinary results. If
// nothing is thrown, the marker comes back; it can never equal an expected text that begins with
// "ERRO ROTINA", so a missing refusal makes the comparison fail.
QString erroDe(const TInfItemFiltro& i) {
    try {
        i.TextoFiltro();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return QStringLiteral("<sem erro>");
}

// One input and its outcome. texto serves both for accepted and refused conditions, and its prefix
// tells which one it is. The strings are UTF-8 bytes and must be decoded with fromUtf8 before use,
// or the accented letters would not match.
struct Caso {
    const char* campo;
    const char* op;
    const char* valor;
    int tipo;
    const char* texto;  // the condition, or the error text
};

// Shared by the cases refused before the operator is looked at: no field name, no value, type 0,
// or a type 2 value that is not a plain number with a decimal point.
const char* const naoPreparada = "ERRO ROTINA TInfItemFiltro::TextoFiltro:\nclasse não está preparada";

// The texts are compared exactly, so uneven blanks and the trailing blank after LIKE count. For
// LIKE the value is upper-cased, its quotes doubled and % put on both ends: ab'c gives '%AB''C%';
// type 1 alone gets the cast and collation. For comparisons type 1 is quoted, type 2 stays a bare
// number and type 3 turns day/month/year into month/day/year, so 15/03/2005 becomes '03/15/2005'.
// The null tests leave the value out of the text but still require one.
const Caso casos[] = {
    {"A.NCM", "LIKE", "ab'c", 1,
     "CAST( UPPER( A.NCM ) AS VARCHAR( 10000 ) CHARACTER SET WIN1252 ) COLLATE WIN_PTBR LIKE '%AB''C%' "},
    // œ exists in cp1252 only (not in ISO8859_1); it is upper-cased as well.
    {"A.DESCRICAO", "like", "mão d'œuvre", 1,
     "CAST( UPPER( A.DESCRICAO ) AS VARCHAR( 10000 ) CHARACTER SET WIN1252 ) COLLATE WIN_PTBR LIKE '%MÃO D''ŒUVRE%' "},
    {"A.NCM", "like", "84", 2, "UPPER( A.NCM ) LIKE '%84%' "},
    {"A.DATA", "LIKE", "2019", 3, "UPPER( A.DATA ) LIKE '%2019%' "},
    {"A.NCM", "=", "abc", 1, "UPPER( A.NCM) = 'ABC'"},
    {"NOME", "<>", "joão d'arc", 1, "UPPER( NOME) <> 'JOÃO D''ARC'"},
    {"A.QTD", ">=", "10", 2, "UPPER( A.QTD) >= 10"},
    {"A.QTD", "<", "-2.5", 2, "UPPER( A.QTD) < -2.5"},
    {"A.DATA", "<=", "15/03/2005", 3, "A.DATA <= '03/15/2005'"},
    {"A.NCM", "is null", "x", 1, "A.NCM is null"},
    {"A.NCM", "IS NOT NULL", "x", 2, "A.NCM IS NOT NULL"},
    // Refused values and conditions.
    {"A.QTD", ">=", "10a", 2, naoPreparada},
    {"A.QTD", "=", "1 or 1=1", 2, naoPreparada},
    {"A.QTD", "=", "1,5", 2, naoPreparada},
    {"A.NCM", "is null", "", 1, naoPreparada},
    {"", "=", "x", 1, naoPreparada},
    {"A.NCM", "=", "x", 0, naoPreparada},
    {"A.NCM", ">", "x", 1, "ERRO ROTINA TInfItemFiltro::TextoFiltro:\noperador (>) não esperado"},
    {"A.NCM", "LIKE", "x", 5, "ERRO ROTINA TInfItemFiltro::TextoFiltro:\n(LIKE) campo tipo (5) não esperado"},
    {"A.NCM", "<>", "x", 4, "ERRO ROTINA TInfItemFiltro::TextoFiltro:\n(=) campo tipo (4) não esperado"},
    {"1=1 OR A.NCM", "=", "x", 1, "ERRO ROTINA TInfItemFiltro::TextoFiltro:\ncampo (1=1 OR A.NCM) não esperado"},
};

}  // namespace

TEST(GridFilter, ConditionTextForEachKind) {
    for (const Caso& c : casos) {
        const TInfItemFiltro i = item(c.campo, c.op, QString::fromUtf8(c.valor), c.tipo);
        const QString esperado = QString::fromUtf8(c.texto);
        // The prefix picks the path: calling TextoFiltro directly on a refused condition would
        // throw out of the loop and the remaining cases would not run.
        if (esperado.startsWith("ERRO ROTINA"))
            EXPECT_EQ(erroDe(i), esperado) << c.campo << " " << c.op << " " << c.valor;
        else
            EXPECT_EQ(i.TextoFiltro(), esperado) << c.campo << " " << c.op << " " << c.valor;
    }
}

TEST(GridFilter, JoinsItemsAndFreeConditions) {
    TInfFiltro f;
    f.DefineColunas({"NCM"});
    // Column names alone make no condition, so a filter without items gives an empty text instead
    // of failing.
    EXPECT_EQ(f.TextoFiltro(), "");
    f.Itens.push_back(item("A.NCM", "=", "1", 1));
    // The 0 belongs to this second item and produces the "or" in front of it. The first item's
    // flag leaves no trace, as nothing precedes it.
    f.Itens.push_back(item("A.QTD", ">=", "2", 2, 0));
    EXPECT_EQ(f.TextoFiltro(), "UPPER( A.NCM) = '1' or UPPER( A.QTD) >= 2");
    // Free conditions come after the items, tied by "and", and leave a blank at the end of the
    // text.
    f.Condicoes << "X = 1";
    EXPECT_EQ(f.TextoFiltro(), "UPPER( A.NCM) = '1' or UPPER( A.QTD) >= 2 and X = 1 ");

    TInfFiltro so;
    // With no items before it, the free condition must not start with "and", which would break the
    // WHERE clause.
    so.Condicoes << "X = 1";
    EXPECT_EQ(so.TextoFiltro(), "X = 1 ");

    // One bad item fails the whole filter.
    f.Itens.push_back(item("A.NCM", ">", "1", 1));
    EXPECT_THROW(f.TextoFiltro(), std::runtime_error);
}

// Follows one item through the column map. DefineColunas and DefineExpressoes are matched by
// position, so NomeColuna "NCM" at position 0 yields the expression "A.NCM". AdicionaFiltro
// returns the index of the item, whether newly stored or found.
TEST(GridFilter, AddsByColumnMapAndFindsEqualItems) {
    TInfFiltro f;
    f.DefineColunas({"NCM", "Descrição"});
    f.DefineExpressoes({"A.NCM", "A.DESCRICAO"});
    // Campo is deliberately a name that is not in the map, to show that the mapped expression
    // replaces it in the stored item.
    TInfItemFiltro dado = item("qualquer", "LIKE", "84", 1);
    dado.NomeColuna = "NCM";
    EXPECT_EQ(f.AdicionaFiltro(dado), 0);
    EXPECT_EQ(f.Itens[0].Campo, "A.NCM");
    // The given item's Campo differs from the mapped expression: added again.
    EXPECT_EQ(f.AdicionaFiltro(dado), 1);
    dado.Campo = "A.NCM";
    // The given item now equals both stored ones, at 0 and 1. The index of the last is returned
    // and nothing is added, which the size check further down confirms.
    EXPECT_EQ(f.AdicionaFiltro(dado), 1) << "the last equal item";

    TInfItemFiltro semMapa = item("", "LIKE", "x", 1);
    // A column name outside the map leaves Campo as given, here empty. Adding such an item
    // succeeds; the failure comes later, when the text is built.
    semMapa.NomeColuna = "NAO_EXISTE";
    const int p = f.AdicionaFiltro(semMapa);
    EXPECT_EQ(f.Itens[size_t(p)].Campo, "");
    EXPECT_THROW(f.TextoFiltro(), std::runtime_error);
    // The unusable item has to go before the rest of the test, since it would make each later
    // TextoFiltro call throw.
    f.ExcluiFiltro(p);

    try {
        // Two items remain, so 7 is out of range. The size check after the catch shows that the
        // failed call removed nothing.
        f.ExcluiFiltro(7);
        FAIL() << "no exception";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "ERRO ROTINA TInfFiltro::ExcluiFiltro( int ):\nparametro (7) fora da faixa");
    }
    EXPECT_EQ(f.Itens.size(), 2u);

    TInfFiltro copia = f;
    // The new name comes first and the old one second. Both items hold "A.NCM", yet just the first
    // is renamed, and the copy taken before keeps its own items.
    f.TrocaNomeCampo("NCM", "A.NCM");
    EXPECT_EQ(f.Itens[0].Campo, "NCM");
    EXPECT_EQ(f.Itens[1].Campo, "A.NCM");
    EXPECT_EQ(copia.Itens[0].Campo, "A.NCM");

    // Replaces whatever the filter held, column names included, with a single condition. The empty
    // operator falls back to "=", and "ba" is upper-cased when the text is built.
    f.FiltroUnico("A.UF", "", "ba");
    EXPECT_TRUE(f.Colunas.isEmpty());
    EXPECT_EQ(f.TextoFiltro(), "UPPER( A.UF) = 'BA'");
}

TEST(GridFilter, ColumnsAndOrderingAreCheckedAgainstTheQuery) {
    const QStringList colunas = {"CODIGO", "NCM", "DESCRICAO"};
    TInfFiltro f;
    f.Itens.push_back(item("A.NCM", "=", "1", 1));
    // Columns are compared without regard to case and without the table prefix: "descricao"
    // matches DESCRICAO and "A.NCM" matches NCM. "B.SENHA" fails because SENHA is not among the
    // query's columns, not because of its prefix.
    f.Itens.push_back(item("descricao", "LIKE", "x", 1));
    EXPECT_NO_THROW(f.VerificaColunas(colunas));
    f.Itens.push_back(item("B.SENHA", "=", "1", 1));
    EXPECT_THROW(f.VerificaColunas(colunas), std::runtime_error);

    EXPECT_EQ(OrdenacaoVerificada("", colunas), "");
    // An accepted ordering comes back unchanged, prefix and letter case included.
    EXPECT_EQ(OrdenacaoVerificada("NCM DESC, A.codigo", colunas), "NCM DESC, A.codigo");
    // Each entry breaks a different rule: extra text after the direction, a column given by
    // number, a repeated direction, an unknown column, and a subquery in place of a name.
    for (const char* ruim : {"NCM; DROP TABLE X", "1", "NCM DESC DESC", "SENHA", "NCM, (SELECT 1 FROM RDB$DATABASE)"})
        EXPECT_THROW(OrdenacaoVerificada(ruim, colunas), std::runtime_error) << ruim;
}

TEST(GridFilter, WhereTextRunsOnTheDatabaseWithCp1252Letters) {
    // Declared before the database so that it is destroyed after it; the folder must outlive the
    // connection to the file inside it.
    testsupport::TempFolder tmp;
    fb::ConnectParams p;
    p.databaseName = tmp.file("filtro.fdb");
    p.password = "masterkey";
    fb::Database db(p);
    db.Create();
    db.ExecuteImmediate("CREATE TABLE PROD (CODIGO INTEGER, DESCRICAO VARCHAR(100), QTD NUMERIC(16,2), DATA DATE)");
    // Firebird makes a new table usable once its creation is committed, so this must come before
    // the INSERT is prepared.
    db.DefaultTransaction().CommitRetaining();
    fb::Query ins(db);
    ins.setSql("INSERT INTO PROD VALUES (:C, :D, :Q, :T)");
    // The rows hold letters found in cp1252 but not in ISO8859_1 (œ, Š), a quote inside the text,
    // a negative number and two neighbouring dates, so that each search below picks a distinct
    // set.
    const struct {
        int c;
        const char* d;
        const char* q;
        QDate t;
    } linhas[] = {
        {1, "Mão d'œuvre", "10.00", QDate(2005, 3, 15)},
        {2, "CAIXA D'AGUA", "2.50", QDate(2005, 3, 16)},
        {3, "ŠKODA", "-1.00", QDate(2004, 1, 1)},
    };
    for (const auto& l : linhas) {
        ins.ParamByName("C").setAsInteger(l.c);
        ins.ParamByName("D").setAsString(QString::fromUtf8(l.d));
        ins.ParamByName("Q").setAsString(l.q);
        ins.ParamByName("T").setAsDate(l.t);
        ins.ExecSQL();
    }
    db.DefaultTransaction().CommitRetaining();

    // Runs one condition as the whole WHERE clause. The table alias must be A, as the fields are
    // written "A.NAME", and the fixed ordering lets the codes be compared as a list.
    auto codigos = [&](const TInfItemFiltro& i) {
        TInfFiltro f;
        f.Itens.push_back(i);
        fb::Query q(db);
        q.setSql("SELECT A.CODIGO FROM PROD A WHERE " + f.TextoFiltro() + " ORDER BY A.CODIGO");
        q.Open();
        QList<int> r;
        for (q.First(); !q.Eof(); q.Next()) r << q.Fields(0).AsInteger();
        return r;
    };
    // The search text becomes '%D''ŒU%', so a match needs œ to be upper-cased alike by the program
    // and by the database.
    EXPECT_EQ(codigos(item("A.DESCRICAO", "LIKE", QString::fromUtf8("d'œu"), 1)), QList<int>{1});
    EXPECT_EQ(codigos(item("A.DESCRICAO", "LIKE", QString::fromUtf8("škod"), 1)), QList<int>{3});
    // Row 1 also contains d', but œ follows it there, so just row 2 matches.
    EXPECT_EQ(codigos(item("A.DESCRICAO", "LIKE", "d'a", 1)), QList<int>{2});
    EXPECT_EQ(codigos(item("A.DESCRICAO", "=", "caixa d'agua", 1)), QList<int>{2});
    // 10.00 and 2.50 qualify, the latter by equality. The extra parentheses keep the comma in the
    // list from splitting the macro's arguments.
    EXPECT_EQ(codigos(item("A.QTD", ">=", "2.5", 2)), (QList<int>{1, 2}));
    // Row 1 falls on the very day, so it belongs to ">=" and must be absent from "<" below. A day
    // and month swapped by mistake would not give a valid date here.
    EXPECT_EQ(codigos(item("A.DATA", ">=", "15/03/2005", 3)), (QList<int>{1, 2}));
    EXPECT_EQ(codigos(item("A.DATA", "<", "15/03/2005", 3)), QList<int>{3});
    db.Close();
}
