// The one reading of an entry item's anticipation: the C++ routine and the SQL
// condition, run on the same stored items, must put each item in the same
// single situation.

#include "ProcAudBase.h"

#include "db/audit/ClasseAntecItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using procaud::Exec;

namespace {

using S = SituacaoAntecItem;

// One stored item and the situation it must get. The uf, st and nao fields pass through Valor, so
// nullptr becomes NULL there. codMvaItem and mva are pasted into the INSERT unquoted, so "NULL" in
// them is the SQL keyword and they need some text in each row.
struct Caso {
    int item;
    const char* uf;  // sender's state; nullptr: sender without state
    const char* st;  // marks as stored (nullptr: NULL)
    const char* nao;
    const char* codMvaItem;  // SQL values as stored
    const char* codMvaTrib;  // taxation row's code; nullptr: the item has no taxation row
    const char* mva;
    S esperado;
    const char* porque;
};

// The item numbers must stay unique and different from 99, since they serve as table keys and as
// map keys below. Several rows settle precedence: 6 has an MVA code but is in the home state, 8 is
// paid at source despite code 501, 9 carries both marks and counts as paid at source, and 10 is
// not to be anticipated despite code 501.
const Caso kCasos[] = {
    {1, "SP", nullptr, nullptr, "NULL", nullptr, "NULL", S::Parcial, "nothing set at all"},
    {2, "sp", "n", "n", "0", "0", "0", S::Parcial, "lower-case state and marks reading N, zeros"},
    {3, "SP", " ", " ", "NULL", "NULL", "NULL", S::Parcial, "blank marks read N"},
    {4, "SP", nullptr, nullptr, "-1", "-5", "-2", S::Parcial, "negative codes and percentage are no MVA"},
    {5, "QZ", nullptr, nullptr, "NULL", nullptr, "NULL", S::ForaDaAntecipacao, "home state"},
    {6, "qz", nullptr, nullptr, "501", nullptr, "NULL", S::ForaDaAntecipacao, "home state in lower case"},
    {7, nullptr, nullptr, nullptr, "501", nullptr, "NULL", S::ForaDaAntecipacao, "sender without state"},
    {8, "SP", "s", nullptr, "501", nullptr, "NULL", S::PagoNaFonte, "paid at source, lower case, with MVA"},
    {9, "SP", "S", "S", "NULL", nullptr, "NULL", S::PagoNaFonte, "paid at source wins over not to anticipate"},
    {10, "SP", "N", "s", "501", nullptr, "NULL", S::NaoAntecipar, "marked not to anticipate, lower case"},
    {11, "SP", nullptr, nullptr, "501", nullptr, "NULL", S::Total, "MVA code on the item"},
    {12, "SP", nullptr, nullptr, "0", "502", "0", S::Total, "MVA code on the taxation row only"},
    {13, "SP", nullptr, nullptr, "NULL", "0", "33.33", S::Total, "MVA percentage on the item only"},
    {14, "SP", nullptr, nullptr, "NULL", nullptr, "0.0001", S::Total, "smallest MVA percentage"},
};

// Adds the quotes but escapes nothing, so a value here must not contain an apostrophe. A blank
// mark becomes ' ' and stays distinct from NULL, which cases 1 and 3 rely on.
QString Valor(const char* v) {
    return v ? QStringLiteral("'") + QString::fromUtf8(v) + QStringLiteral("'") : QStringLiteral("NULL");
}

class ClasseAntecItem : public ::testing::Test {
protected:
    // Each case uses its item number as the key of its sender, note, item and, if it has one,
    // taxation row. Case 12 therefore joins item 12 to note 12, sender 12 and taxation row 12.
    static void SetUpTestSuite() {
        procaud::Limpa({"AUD_ENT001_ITENS", "AUD_ENT000_NOTAS", "AUD_04_EMIT_DESTIN", "AUD_11_CADPRODTRIB"});
        for (const Caso& c : kCasos) {
            const int n = c.item;
            // QString::arg replaces each occurrence of the lowest marker, so one arg(n) fills both
            // CODIGO and INSCRICAO.
            Exec(QStringLiteral("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME, END_UF) VALUES (%1, %1, 'R', %2)")
                     .arg(n)
                     .arg(Valor(c.uf)));
            Exec(QStringLiteral("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, DATAEMISSAO) "
                                "VALUES (%1, 1, %1, '2024-03-10')")
                     .arg(n));
            // Without this row the item gets COD_PROD_TRIB 0, which matches none of the rows
            // inserted here, and the outer join yields NULL for H.COD_MVA.
            if (c.codMvaTrib)
                Exec(QStringLiteral("INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, COD_MVA) VALUES (%1, 1, %2)")
                         .arg(n)
                         .arg(QString::fromUtf8(c.codMvaTrib)));
            Exec(QStringLiteral("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, EMIT_CNPJ_CPF, COD_PROD_TRIB, "
                                "ST_PAGO_NA_FONTE, NAO_ANTECIPAR, COD_MVA, MVA) VALUES (%1, %1, 1, %2, %3, %4, %5, %6)")
                     .arg(n)
                     .arg(c.codMvaTrib ? n : 0)
                     .arg(Valor(c.st), Valor(c.nao), QString::fromUtf8(c.codMvaItem), QString::fromUtf8(c.mva)));
        }
        // A note whose sender is not registered.
        Exec("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, DATAEMISSAO) VALUES (99, 1, 999, '2024-03-10')");
        // The percentage 10 would make this item Total if its sender had a state outside home.
        // Sender 999 does not exist, so END_UF comes back NULL and the item must fall outside
        // instead.
        Exec("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, EMIT_CNPJ_CPF, COD_PROD_TRIB, MVA) VALUES (99, 99, 1, 0, 10)");
    }

    // Shared by both readings so that they see the same rows. The joins are outer because an inner
    // join would drop item 99, which has no sender, and the cases without a taxation row. The
    // trailing space matters: a WHERE clause may follow directly.
    static QString Fonte() {
        return QStringLiteral(
            "FROM AUD_ENT001_ITENS A "
            "LEFT OUTER JOIN AUD_ENT000_NOTAS B ON B.CODIGO = A.CODIGONOTA "
            "LEFT OUTER JOIN AUD_04_EMIT_DESTIN D ON D.CODIGO = B.REMETENTE "
            "LEFT OUTER JOIN AUD_11_CADPRODTRIB H ON H.CODIGO = A.COD_PROD_TRIB ");
    }
};

// Turns a situation into words so that a failed comparison is readable. The final return serves
// values outside the five listed.
const char* Nome(S s) {
    switch (s) {
        case S::ForaDaAntecipacao: return "outside";
        case S::PagoNaFonte: return "paid at source";
        case S::NaoAntecipar: return "not to anticipate";
        case S::Total: return "total";
        case S::Parcial: return "partial";
    }
    return "?";
}

TEST_F(ClasseAntecItem, CppAndSqlPutEveryStoredItemInTheSameSingleSituation) {
    std::map<int, S> esperado;
    for (const Caso& c : kCasos) esperado[c.item] = c.esperado;
    esperado[99] = S::ForaDaAntecipacao;

    // The SQL conditions: each item is taken by exactly one of them.
    const ColunasClasseAntec col = ColunasClasseAntec::Tabelas("A", "H", "D");
    std::map<int, std::vector<S>> porSql;
    // One query per situation. The answers are gathered in a vector so that an item taken by two
    // conditions shows up with size 2 instead of the later one hiding the earlier.
    for (S s : {S::ForaDaAntecipacao, S::PagoNaFonte, S::NaoAntecipar, S::Total, S::Parcial}) {
        for (const procaud::Linha& l :
             procaud::Linhas(QStringLiteral("SELECT A.CODIGO ") + Fonte() + QStringLiteral("WHERE ") +
                             CondicaoSqlSituacaoAntec(s, col)))
            porSql[l["CODIGO"].toInt()].push_back(s);
    }

    // The C++ routine on the values as they come back from the database.
    const auto linhas = procaud::Linhas(QStringLiteral(
        "SELECT A.CODIGO, D.END_UF, A.ST_PAGO_NA_FONTE, A.NAO_ANTECIPAR, "
        "COALESCE( A.COD_MVA, 0 ) AS CM_ITEM, COALESCE( H.COD_MVA, 0 ) AS CM_TRIB, COALESCE( A.MVA, 0 ) AS MVA ") +
                                                 Fonte());
    // Fourteen cases plus item 99 make 15 rows. A join that lost or repeated an item would be
    // caught here, before the lookups by item number.
    ASSERT_EQ(linhas.size(), esperado.size());
    for (const procaud::Linha& l : linhas) {
        const int item = l["CODIGO"].toInt();
        const auto* caso = std::find_if(std::begin(kCasos), std::end(kCasos), [item](const Caso& c) { return c.item == item; });
        SCOPED_TRACE(std::string("item ") + std::to_string(item) + ": " +
                     (caso != std::end(kCasos) ? caso->porque : "sender not registered"));
        // The row helper delivers NULL as the text "<null>", which would otherwise be read as a
        // state or a mark.
        const auto nulo = [](const QString& v) { return v == QStringLiteral("<null>") ? QString() : v; };
        DadosClasseAntecItem d;
        d.ufRemetente = nulo(l["END_UF"]);
        d.stPagoNaFonte = nulo(l["ST_PAGO_NA_FONTE"]);
        d.naoAntecipar = nulo(l["NAO_ANTECIPAR"]);
        d.codMvaItem = l["CM_ITEM"].replace(',', '.').toDouble();
        d.codMvaTributacao = l["CM_TRIB"].replace(',', '.').toDouble();
        d.mvaItem = l["MVA"].replace(',', '.').toDouble();
        EXPECT_STREQ(Nome(ClassificaItemAntec(d)), Nome(esperado[item]));
        // An item that no condition took gets an empty vector from operator[], hence size 0. This
        // has to stop the test before front() is called on it.
        ASSERT_EQ(porSql[item].size(), 1u) << "taken by " << porSql[item].size() << " SQL conditions";
        EXPECT_STREQ(Nome(porSql[item].front()), Nome(esperado[item]));
    }
}

// Calls the routine without a database to cover blanks around the values. " Qz" with MVA 10 is
// still the home state, and the mark "X" does not count as S, so 0.5 gives Total.
TEST(ClasseAntecItemCpp, ReadsMarksAndStateWhateverTheirCaseAndBlanks) {
    struct C {
        const char* uf;
        const char* st;
        const char* nao;
        double mva;
        S esperado;
    };
    const C casos[] = {
        {" sp ", " s ", nullptr, 10, S::PagoNaFonte},
        {"SP", "", "", 0, S::Parcial},
        {" Qz", nullptr, nullptr, 10, S::ForaDaAntecipacao},
        {"", nullptr, nullptr, 0, S::Parcial},  // a state stored empty is not the home state
        {"SP", "X", "N", 0.5, S::Total},
    };
    for (const C& c : casos) {
        DadosClasseAntecItem d;
        d.ufRemetente = QString::fromUtf8(c.uf);
        d.stPagoNaFonte = c.st ? QString::fromUtf8(c.st) : QString();
        d.naoAntecipar = c.nao ? QString::fromUtf8(c.nao) : QString();
        d.mvaItem = c.mva;
        EXPECT_STREQ(Nome(ClassificaItemAntec(d)), Nome(c.esperado)) << c.uf << "/" << (c.st ? c.st : "NULL");
    }
}

}  // namespace
