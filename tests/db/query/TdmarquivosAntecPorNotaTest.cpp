// Anticipation per note from the calculation procedure installed in a real
// audit database: notes with and without retained ICMS, a reduction of the
// amount due, a retention above the amount, two years and a note of another
// establishment. Each item's figures worked out by hand:
//   item 1: 1000 + 10 % = 1100; x 17 % = 187.00; credit 70; due 117.00
//   item 2: 200 + 50 % = 300; x 12 % = 36.00; due 36.00; 50 % off: 18.00
//   items 3, 4: 100 + 20 % = 120; x 17 % = 20.40
//   item 5: 10 + 10 % = 11; x 10 % = 1.10

#include "ItensEntradaTeste.h"

#include "db/audit/RegistroObjetosAud.h"

#include <algorithm>
#include <functional>

namespace {

// Extends the entry item fixture with notes and items whose figures are fixed in the rows
// themselves. Only the total procedure is installed here; the last test adds the partial one,
// because the others do not need it.
class AntecPorNota : public ItensEntrada {
protected:
    void SetUp() override {
        ItensEntrada::SetUp();
        PreencheDadosAntecTotal();
        Sql(CmdSqlAntecTotal.TextoComando());
        Remetente(10, "SP");
        Nota(200, 1, 10, QStringLiteral("DATAEMISSAO, DATAENT_CONFIRM"), QStringLiteral("'2024-03-10', '2024-03-12'"));
        Nota(201, 1, 10, QStringLiteral("DATAEMISSAO, DATAENT_CONFIRM"), QStringLiteral("'2024-03-18', '2024-03-20'"));
        Nota(202, 1, 10, QStringLiteral("DATAEMISSAO, DATAENT_CONFIRM"), QStringLiteral("'2024-04-01', '2024-04-02'"));
        Nota(203, 1, 10, QStringLiteral("DATAEMISSAO, DATAENT_CONFIRM"), QStringLiteral("'2023-05-01', '2023-05-05'"));
        // Belongs to establishment 2 and has no emission date. It must stay out of each result
        // asked for establishment 1.
        Nota(204, 2, 10, QStringLiteral("DATAENT_CONFIRM"), QStringLiteral("'2024-03-12'"));
        // One column list serves all the items, so each call gives eight values in this order,
        // with NULL where an item has none. A NULL MVA is what makes an item partial.
        const QString c = QStringLiteral("VALORPRODUTO, MVA, ANT_ALIQ_ITEM, CREDICMS_VLR, ANT_PRED_VLRDEV, VRET_ADMITIDA, "
                                         "DATAENT_CONFIRM, DATABASE_ANTEC");
        Item(1, 200, c, QStringLiteral("1000, 10, 17, 70, NULL, 20, '2024-03-12', '2024-03-10'"));
        Item(2, 200, c, QStringLiteral("200, 50, 12, NULL, 50, NULL, '2024-03-12', '2024-03-10'"));
        // The retention of 99 makes a mistake visible: if this partial item slipped into the total
        // of note 200, RET_ADMITIDA would be 119 and not 20.
        Item(6, 200, c, QStringLiteral("500, NULL, 17, NULL, NULL, 99, '2024-03-12', '2024-03-10'"));  // partial: not here
        Item(9, 200, c + QStringLiteral(", ALIQCRED_ADMITIDA"),
             QStringLiteral("100, NULL, 12, NULL, 50, NULL, '2024-03-12', '2024-03-10', 7"));  // partial
        // Note 203 holds a partial and a total item, so it appears in both summaries, with 20.00
        // in one and 1.10 in the other.
        Item(10, 203, c, QStringLiteral("200, NULL, 10, NULL, NULL, NULL, '2023-05-05', '2023-05-01'"));  // partial
        Item(3, 201, c, QStringLiteral("100, 20, 17, NULL, NULL, NULL, '2024-03-20', '2024-03-18'"));
        // The retention of 30 is above the 20.40 due, which gives the note a negative balance.
        Item(4, 202, c, QStringLiteral("100, 20, 17, NULL, NULL, 30, '2024-04-02', '2024-04-01'"));
        Item(5, 203, c, QStringLiteral("10, 10, 10, NULL, NULL, NULL, '2023-05-05', '2023-05-01'"));
        Item(7, 204, c, QStringLiteral("100, 20, 17, NULL, NULL, NULL, '2024-03-12', '2024-03-10'"));
    }
};

// For note 200 the due is 117 + 36 = 153 and the amount to collect 117 + 18 = 135, as item 2 is
// halved. Less the retention of 20 the balance is 115. The balance is not cut off at zero: note
// 202 has 20.40 - 30 = -9.60.
TEST_F(AntecPorNota, BalanceOfEachNoteIsItsAmountToCollectLessTheRetainedIcms) {
    struct Caso {
        const char* ano;
        QStringList notas;  // CODIGO_NOTA|DEVIDA|RET_ADMITIDA|A_RECOLHER|SDO_RECOLHER|ANO|MES
    };
    const Caso casos[] = {
        {"", {"203|1,1|0|1,1|1,1|2023|5", "200|153|20|135|115|2024|3", "201|20,4|0|20,4|20,4|2024|3",
              "202|20,4|30|20,4|-9,6|2024|4"}},
        {"2024", {"200|153|20|135|115|2024|3", "201|20,4|0|20,4|20,4|2024|3", "202|20,4|30|20,4|-9,6|2024|4"}},
        {"2022", {}},
    };
    // The rows are compared in the order returned, so the default order by year and month is
    // checked as well. An empty year lists all years, and a year without notes gives an empty
    // list, not an error.
    for (const Caso& c : casos)
        EXPECT_EQ(Le(dm.AudAntTotalTotNota("1", QLatin1String(c.ano), QString(), QString()),
                     {"CODIGO_NOTA", "DEVIDA", "RET_ADMITIDA", "A_RECOLHER", "SDO_RECOLHER", "ANO", "MES"}),
                  c.notas)
            << c.ano;
    // The balances 115, 20.40, 1.10 and -9.60 put note 202 last. The product value of note 200 is
    // 1000 + 200 = 1200: the partial items 6 and 9 do not enter it.
    EXPECT_EQ(Le(dm.AudAntTotalTotNota("1", QString(), QString(), QStringLiteral("SDO_RECOLHER DESC")),
                 {"CODIGO_NOTA", "VLR_PRODUTO", "OUTRAS_RED", "NUMERO", "FORNEC_NOME"}),
              (QStringList{"200|1200|0|5200|REMETENTE 10", "201|100|0|5201|REMETENTE 10", "203|10|0|5203|REMETENTE 10",
                           "202|100|0|5202|REMETENTE 10"}));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(AntecPorNota, NotesOfAMonthAddUpToTheItemsOfThatMonth) {
    // March 2024: notes 200 and 201, 135.00 + 20.40.
    double notas = 0;
    // The summary has no month parameter in use here, so the rows of March are picked out in the
    // loop.
    ui::DataSource* ds = dm.AudAntTotalTotNota("1", QStringLiteral("2024"), QString(), QString());
    for (ds->DataSet()->First(); !ds->DataSet()->Eof(); ds->DataSet()->Next())
        if (ds->DataSet()->FieldByName(QStringLiteral("MES")).AsInteger() == 3)
            notas += ds->DataSet()->FieldByName(QStringLiteral("A_RECOLHER")).AsFloat();
    // The rows were walked by hand, so the data source must also be closed by hand to go back to
    // the pool.
    dm.FechaQueryGenerico(ds);
    // A query of its own on the audit database, independent of the methods under test, gives the
    // second figure for the comparison.
    fb::Query q(aud, &aud.DefaultTransaction());
    q.setSql(QStringLiteral("SELECT SUM( C_ANT_RECOLHER ) FROM CAL_ANTEC_TOTAL( 1, 0 ) WHERE V_ANO = 2024 AND V_MES = 3"));
    q.Open();
    const double itens = q.Fields(0).AsFloat();
    q.Close();
    // Both sides are doubles added in different places. EXPECT_DOUBLE_EQ allows the last few bits
    // to differ, which an exact comparison would not.
    EXPECT_DOUBLE_EQ(notas, 155.40);
    EXPECT_DOUBLE_EQ(itens, 155.40);
}

// The note alone selects the items; the year given is not a condition. Within the establishment an
// unknown note simply has no rows.
TEST_F(AntecPorNota, ItemsOfOneNoteWhateverTheYearAndOnlyOfTheEstablishment) {
    const QStringList campos{"COD_ITEM", "DEBITO", "CREDITO", "SALDO", "PERC_RED", "RECOLHER", "R_ANO"};
    QStringList itens = Le(dm.AudAntecTotalDetermNota("1", QString(), QString(), QStringLiteral("200"), QString()), campos);
    // The rows are put in text order because no order was asked for.
    itens.sort();
    // An empty year is passed as 0, which the procedure only echoes.
    EXPECT_EQ(itens, (QStringList{"1|187|70|117|0|117|0", "2|36|0|36|50|18|0"}));
    // Note 201 is of 2024 and the year passed is 2023, yet item 3 still comes back, and R_ANO
    // repeats the 2023 it was given. The entry date shown is the confirmation, not the emission
    // two days earlier.
    EXPECT_EQ(Le(dm.AudAntecTotalDetermNota("1", QStringLiteral("2023"), QString(), QStringLiteral("201"), QString()),
                 {"COD_ITEM", "MVA", "TIPO_MVA", "DATA_ENTRADA", "UF", "R_ANO"}),
              (QStringList{"3|20|4|20/03/2024|SP|2023"}));
    // The second variant gives the procedure's own column names. The 20.40 stands beside the
    // retention of 30 without being reduced by it; the subtraction belongs to the balance per
    // note.
    EXPECT_EQ(Le(dm.AudAntecTotalDetermNota_2("1", QString(), QString(), QStringLiteral("202"), QString()),
                 {"V_CODIGO", "C_ANT_RECOLHER", "VRET_ADMITIDA"}),
              (QStringList{"4|20,4|30"}));
    EXPECT_EQ(Le(dm.AudAntecTotalDetermNota("1", QString(), QString(), QStringLiteral("204"), QString()), campos),
              QStringList()) << "a note of another establishment";
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// The cases are a missing establishment, a missing note, a year that is not a number and an order
// text with more than a column. Each must raise an error beginning with the text of its own method
// and leave one report.
TEST_F(AntecPorNota, MissingKeysAreReportedUnderTheMethodsText) {
    struct Caso {
        std::function<void()> chama;
        const char* texto;
    };
    const Caso casos[] = {
        {[&] { dm.AudAntTotalTotNota(QString(), QString(), QString(), QString()); }, "erro rotina Tdmarquivos::AudAntTotalTotNota: "},
        {[&] { dm.AudAntecTotalDetermNota("1", QString(), QString(), QString(), QString()); },
         "erro rotina Tdmarquivos::AudAntecTotalDetermNota: "},
        {[&] { dm.AudAntecTotalDetermNota_2("1", QStringLiteral("20x4"), QString(), QStringLiteral("200"), QString()); },
         "erro rotina Tdmarquivos::AudAntecTotalDetermNota_2: "},
        {[&] { dm.AudAntTotalTotNota("1", QString(), QString(), QStringLiteral("DEVIDA; DROP")); },
         "erro rotina Tdmarquivos::AudAntTotalTotNota: "},
    };
    for (const Caso& c : casos) {
        // Without this the count below would include the reports of the earlier cases.
        relatos.clear();
        const QString erro = Erro(c.chama);
        EXPECT_TRUE(erro.startsWith(QLatin1String(c.texto))) << erro;
        EXPECT_EQ(relatos.size(), 1u) << c.texto;
    }
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// The partial anticipation of the same notes (items 6, 9 and 10 have no MVA):
//   item 6: 500 x 17 % = 85.00, no credit
//   item 9: form 1: 100 x (12 - 7) / 100 = 5.00, half of it to collect: 2.50;
//           form 2: 100 x 12 % = 12.00, half of it: 6.00
//   item 10: 200 x 10 % = 20.00
TEST_F(AntecPorNota, PartialPerNoteInBothFormsNarrowedByTheYearOfItsBaseDate) {
    // The partial procedure is installed on top of the set-up, before the first call that selects
    // from it.
    PreencheDadosAntecParcial();
    Sql(CmdSqlAntecParcial.TextoComando());
    struct Caso {
        const char* ano;
        const char* forma;
        QStringList notas;  // CODIGO_NOTA|DEVIDA|A_RECOLHER|FORMA_CALC|year of DATABASE_ANTP
    };
    // Note 200 adds items 6 and 9. Form 1 has 85 + 5 = 90 due and 85 + 2.50 = 87.50 to collect;
    // form 2 has 85 + 12 = 97 and 85 + 6 = 91. Note 203 has no credit or reduction, so its figures
    // are the same in both forms.
    const Caso casos[] = {
        {"", "1", {"203|20|20|1|2023", "200|90|87,5|1|2024"}},
        {"", "2", {"203|20|20|2|2023", "200|97|91|2|2024"}},
        {"2024", "1", {"200|90|87,5|1|2024"}},
        {"2023", "2", {"203|20|20|2|2023"}},
        {"2022", "1", {}},
    };
    for (const Caso& c : casos) {
        QStringList r;
        ui::DataSource* ds = dm.AudAntParcTotNota("1", QLatin1String(c.ano), QLatin1String(c.forma), QString());
        fb::Query& q = *ds->DataSet();
        // The rows are read field by field because only the year of the base date is compared, and
        // that takes the value as a date and not as text.
        for (q.First(); !q.Eof(); q.Next())
            r << QStringList{q.FieldByName(QStringLiteral("CODIGO_NOTA")).AsString(), q.FieldByName(QStringLiteral("DEVIDA")).AsString(),
                             q.FieldByName(QStringLiteral("A_RECOLHER")).AsString(), q.FieldByName(QStringLiteral("FORMA_CALC")).AsString(),
                             QString::number(q.FieldByName(QStringLiteral("DATABASE_ANTP")).AsDate().year())}
                     .join(QLatin1Char('|'));
        dm.FechaQueryGenerico(ds);
        EXPECT_EQ(r, c.notas) << c.ano << " form " << c.forma;
    }
    QStringList itens = Le(dm.AudAntParcItensNota("1", QString(), QStringLiteral("1"), QStringLiteral("200"), QString()),
                           {"COD_ITEM", "DEBITO", "CREDITO", "SALDO", "PERC_RED", "RECOLHER", "R_FORMA_CALC"});
    itens.sort();
    // Item 9 shows the order of the steps: the rate difference gives 5.00 first, and the 50 %
    // reduction is applied to that balance, leaving 2.50. CREDITO stays 0 because form 1 has
    // already counted the credit in the rate.
    EXPECT_EQ(itens, (QStringList{"6|85|0|85|0|85|1", "9|5|0|5|50|2,5|1"}));
    // A note of the total anticipation only, and an empty form.
    EXPECT_EQ(Le(dm.AudAntParcItensNota("1", QString(), QStringLiteral("1"), QStringLiteral("201"), QString()), {"COD_ITEM"}),
              QStringList());
    const QString erro = Erro([&] { dm.AudAntParcItensNota("1", QString(), QString(), QStringLiteral("200"), QString()); });
    EXPECT_TRUE(erro.startsWith(QStringLiteral("erro rotina Tdmarquivos::AudAntParcTotNota: "))) << erro;
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

}  // namespace
