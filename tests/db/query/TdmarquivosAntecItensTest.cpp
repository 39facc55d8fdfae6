// The per-item anticipation lists and memories, the items by kind of
// anticipation and the yearly due-versus-paid checks, through the audit query
// module on a new audit database with the anticipation procedures installed
// and a few notes and items. The home state is "QZ".

#include "AuditoriaTeste.h"

#include "records/Geralbrevanton.h"
#include "db/audit/RegistroObjetosAud.h"
#include "common/RotinasConsulta.h"

#include <QFile>

#include <cmath>
#include <functional>
#include <set>

namespace {

// Senders: 10 SP, 11 QZ. Taxation rows: 1 at 18 %, 2 at 17 % with MVA code
// 502 (50 %). Notes (code, establishment, sender, emitted, confirmed):
//   1  1  10  10/03/2024  12/03/2024
//   2  1  10  27/02/2024  02/03/2024
//   3  1  10  28/12/2023  03/01/2024
//   4  2  10  10/03/2024  12/03/2024
//   5  1  11  10/03/2024  12/03/2024
// Items (product value; amounts to collect in form 1 / form 2):
//   1  note 1  partial 100, note credit 12 % and 12        6.00 / 6.00
//   2  note 2  partial 200, admitted rate 7, note credit 10  22.00 / 26.00
//   3  note 3  partial 50, no credit                        9.00 / 9.00
//   4  note 1  total through its taxation row: 150 x 17 %   25.50
//   5  note 2  total, item MVA 10 %: 110 x 18 %, base date 01/04/2024  19.80
//   6  note 1  marked not to anticipate
//   7  note 1  paid at source
//   8  note 4  partial, other establishment                 1.80
//   9  note 5  home state
//  10  note 1  partial 10 with an admitted retention, defined  1.80 / 1.80
class Antecipacao : public Auditoria {
protected:
    // Each test starts from this same data. The order matters twice: a PreencheDados call has to
    // run before the TextoComando it prepares is read, and the procedures are installed before the
    // lists that select from them are opened.
    void SetUp() override {
        Auditoria::SetUp();
        PreencheDadosAntecTotal();
        Sql(CmdSqlAntecTotal.TextoComando());
        PreencheDadosAntecParcial();
        Sql(CmdSqlAntecParcial.TextoComando());
        PreencheDadosAntecParcial_2();
        Sql(CmdSqlAntecParcial2.TextoComando());
        Sql("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME, CNPJ, END_UF) VALUES (10, 1, 'FORN SP', 11222333000181, 'SP')");
        Sql("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME, CNPJ, END_UF) VALUES (11, 2, 'FORN QZ', 44555666000199, 'QZ')");
        Sql("INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (502, 1, 'RACOES', 50)");
        // The taxation row decides the kind of anticipation. Row 1 has no MVA code, so an item on
        // it is partial unless it brings its own MVA; row 2 points at code 502, so an item on it
        // goes to the total.
        Sql("INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, RED_BC, ALIQUOTA) VALUES (1, 1, 0, 18)");
        Sql("INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, RED_BC, ALIQUOTA, COD_MVA) VALUES (2, 1, 0, 17, 502)");
        // Notes 2 and 3 are emitted in one month and confirmed in the next, note 3 across the turn
        // of the year. A list that filtered on the wrong one of the two dates would return other
        // items.
        const char* notas[] = {"1, 1, 10, '2024-03-10', '2024-03-12'", "2, 1, 10, '2024-02-27', '2024-03-02'",
                               "3, 1, 10, '2023-12-28', '2024-01-03'", "4, 2, 10, '2024-03-10', '2024-03-12'",
                               "5, 1, 11, '2024-03-10', '2024-03-12'"};
        for (const char* n : notas)
            Sql(QStringLiteral("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, DATAEMISSAO, DATAENT_CONFIRM) "
                               "VALUES (%1)")
                    .arg(QLatin1String(n)));
        // Form 1 applies the difference between the rates, 100 x (18 - 12) % = 6.00; form 2 takes
        // the credit value from the debit, 18.00 - 12.00 = 6.00. They agree because the credit
        // value is exactly 12 % of the product value.
        Item(1, 1, "COD_PROD_TRIB, VALORPRODUTO, CREDICMS_PERC, CREDICMS_VLR", "1, 100, 12, 12");
        // The item that tells the two forms apart: form 1 uses the admitted rate, 200 x (18 - 7) %
        // = 22.00, while form 2 takes off the credit value, 36.00 - 10.00 = 26.00.
        Item(2, 2, "COD_PROD_TRIB, VALORPRODUTO, ALIQCRED_ADMITIDA, CREDICMS_VLR", "1, 200, 7, 10");
        Item(3, 3, "COD_PROD_TRIB, VALORPRODUTO", "1, 50");
        Item(4, 1, "COD_PROD_TRIB, VALORPRODUTO", "2, 100");
        // The item's own MVA moves it to the total although its taxation row has no MVA code. Its
        // base date is also later than the emission date of note 2, which separates the two total
        // lists.
        Item(5, 2, "COD_PROD_TRIB, VALORPRODUTO, MVA, DATABASE_ANTEC", "1, 100, 10, '2024-04-01'");
        Item(6, 1, "COD_PROD_TRIB, VALORPRODUTO, NAO_ANTECIPAR", "1, 100, 'S'");
        // Item 7 carries both marks, so it counts among the items not anticipated and among those
        // paid at source. The lower-case 's' has to be recognised as well as 'S'.
        Item(7, 1, "COD_PROD_TRIB, VALORPRODUTO, ST_PAGO_NA_FONTE, NAO_ANTECIPAR", "1, 100, 's', 'S'");
        Item(8, 4, "COD_PROD_TRIB, VALORPRODUTO", "1, 10");
        Item(9, 5, "COD_PROD_TRIB, VALORPRODUTO", "1, 10");
        // The admitted retention of 5 does not lower the amount to collect: 10 x 18 % = 1.80 in
        // both forms.
        Item(10, 1, "COD_PROD_TRIB, VALORPRODUTO, VRET_ADMITIDA, DEFINIDO_ANTEC", "1, 10, 5, 's'");
        servico.Estab.CODIGO = QStringLiteral("1");
        // The old value is read before the next line overwrites it. The same holds for the
        // exercise, the start date and the revenue codes below, which TearDown puts back.
        inscricaoAnterior = servico.Estab.INSCRICAOESTADUAL;
        servico.Estab.INSCRICAOESTADUAL = QStringLiteral("123");
        exercicioAnterior = servico.Exerc;
        servico.Exerc.DATAINICIO = QStringLiteral("01/01/2024");
        dataAnterior = Geralbrevanton::DataInicioAPEmissao;
        Geralbrevanton::DataInicioAPEmissao = QStringLiteral("01/01/2016");
        // The revenue codes are saved but not set here; the tests that need them assign their own.
        receitasAnteriores = {Geralbrevanton::ReceitasAntecTotal, Geralbrevanton::ReceitasAntecParcial};
    }
    // GoogleTest calls this even after a failed ASSERT, so the static Geralbrevanton values
    // changed by one test do not reach the next. They are restored before the base class tears
    // down its part.
    void TearDown() override {
        servico.Estab.INSCRICAOESTADUAL = inscricaoAnterior;
        servico.Exerc = exercicioAnterior;
        Geralbrevanton::DataInicioAPEmissao = dataAnterior;
        Geralbrevanton::ReceitasAntecTotal = receitasAnteriores.first;
        Geralbrevanton::ReceitasAntecParcial = receitasAnteriores.second;
        Auditoria::TearDown();
    }
    // Names in colunas and values in valores must match in number and order. The chained arg calls
    // replace the lowest marker left, so a percent sign followed by a digit inside colunas would
    // be taken for a marker.
    void Item(int codigo, int nota, const char* colunas, const char* valores) {
        Sql(QStringLiteral("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, EMIT_CNPJ_CPF, %1) VALUES (%2, %3, 1, %4)")
                .arg(QLatin1String(colunas))
                .arg(codigo)
                .arg(nota)
                .arg(QLatin1String(valores)));
    }
    // The yearly rows in year order.
    QStringList Anos(ui::DataSource* ds) {
        QStringList r = Le(ds, {"ANO", "APAGAR", "PAGO", "DIFERENCA"});
        // Sorting the joined rows as text gives year order because each row begins with a
        // four-digit year.
        r.sort();
        return r;
    }
    // A set ignores the order of the rows and merges repeated codes, so checks of order use Le
    // directly. V_CODIGO is the item code in the procedure lists; the list by kind needs CODIGO
    // passed instead.
    std::set<QString> Itens(ui::DataSource* ds, const QString& campo = QStringLiteral("V_CODIGO")) {
        const QStringList l = Le(ds, {campo});
        return {l.begin(), l.end()};
    }
    QString inscricaoAnterior;
    // The whole exercise is copied, so whichever of its fields a test changes comes back.
    TInfExerc exercicioAnterior;
    QString dataAnterior;
    // First the total codes, then the partial ones; TearDown relies on this order.
    std::pair<QString, QString> receitasAnteriores;
};

using Conjunto = std::set<QString>;

// Year and month are independent conditions and an empty text leaves one out. Item 2 belongs to
// February although its note was confirmed in March, since the base date follows the emission.
TEST_F(Antecipacao, PartialListsTakeTheYearAndMonthOfTheBaseDate) {
    // Base dates: the emission dates (after the start of 2017).
    struct C {
        const char* ano, *mes;
        Conjunto itens;
        // Whole cents allow an exact comparison. With no condition, form 1 adds 600 + 2200 + 900 +
        // 180 = 3880 and form 2 adds 600 + 2600 + 900 + 180 = 4280; the 400 between them come from
        // item 2 alone.
        qint64 recolher1, recolher2;  // summed amounts to collect, in cents
    };
    const C casos[] = {
        {"", "", {"1", "2", "3", "10"}, 3880, 4280},
        {"2024", "3", {"1", "10"}, 780, 780},
        {"2024", "13", {"1", "2", "10"}, 2980, 3380},  // no month condition
        {"2024", "0", {"1", "2", "10"}, 2980, 3380},
        {"", "2", {"2"}, 2200, 2600},                  // the month of every year
        {"2023", "", {"3"}, 900, 900},
    };
    for (const C& c : casos) {
        SCOPED_TRACE(std::string(c.ano) + "/" + c.mes);
        // Both forms must select the same items; only the amounts may differ.
        for (int forma : {1, 2}) {
            ui::DataSource* ds = forma == 1 ? dm.AuditCsAntecipTribParcial_1(c.ano, c.mes, QString())
                                            : dm.AuditCsAntecipTribParcial_2(c.ano, c.mes, QString());
            // The sum goes over the rows, not over the set of codes, so a row returned twice would
            // show here even though Itens merges it.
            qint64 centavos = 0;
            for (const QString& v : Linhas(ds, {"C_ANT_RECOLHER"}))
                centavos += std::llround(QString(v).replace(',', '.').toDouble() * 100);
            EXPECT_EQ(centavos, forma == 1 ? c.recolher1 : c.recolher2) << forma;
            EXPECT_EQ(Itens(ds), c.itens) << forma;
        }
    }
    // Default order by base date; a chosen column instead.
    EXPECT_EQ(Le(dm.AuditCsAntecipTribParcial_2("2024", "", QString()), {"V_CODIGO"}).first(), "2");
    // The codes sort as numbers: as text, descending, 10 would come after 2.
    EXPECT_EQ(Le(dm.AuditCsAntecipTribParcial_2("", "", "V_CODIGO DESC"), {"V_CODIGO"}),
              (QStringList{"10", "3", "2", "1"}));
    // Without a year the rows still carry a value in R_ANO, and it is 1 rather than empty.
    EXPECT_EQ(Le(dm.AuditCsAntecipTribParcial_1("", "", QString()), {"R_ANO"}).first(), "1");
    // A count of zero shows that every query taken from the pool in this test was given back,
    // which the other tests check in the same way.
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// These lists filter on the confirmation date, so item 3, emitted in December 2023, counts in
// January 2024, and item 2, emitted in February, counts in March.
TEST_F(Antecipacao, PartialListsByConfirmedYearPassTheStartDateBoundAndNeedAYear) {
    struct C {
        const char* mes;
        Conjunto itens;
    };
    // Confirmed in 2024: item 3 in January, the others in March.
    const C casos[] = {{"", {"1", "2", "3", "10"}}, {"3", {"1", "2", "10"}}, {"1", {"3"}}, {"2", {}}};
    // The lists must come out the same with a start date and with an empty one.
    for (const QString& data : {QStringLiteral("01/01/2016"), QString()}) {
        Geralbrevanton::DataInicioAPEmissao = data;
        for (const C& c : casos) {
            SCOPED_TRACE(c.mes);
            EXPECT_EQ(Itens(dm.CsAntParcial_1_2("2024", c.mes, QString())), c.itens);
            EXPECT_EQ(Itens(dm.CsAntParcial_2_2("2024", c.mes, QString())), c.itens);
        }
    }
    // The same amounts as the every-year list for the same items.
    const QStringList porAno = Le(dm.CsAntParcial_2_2("2024", "", "V_CODIGO"), {"V_CODIGO", "C_ANT_RECOLHER"});
    // In cents 600 + 2600 + 900 + 180 = 4280, the form 2 sum of the previous test without
    // conditions.
    EXPECT_EQ(porAno, (QStringList{"1|6", "2|26", "3|9", "10|1,8"}));
    // Note 3 was emitted in 2023 but confirmed in 2024, so the year of confirmation leaves 2023
    // with nothing.
    EXPECT_TRUE(Itens(dm.CsAntParcial_1_2("2023", "", QString())).empty());

    // Unlike the lists by base date, an empty year is an error here and not a missing condition. A
    // year that is not a number fails under the same prefix.
    for (const char* ano : {"", "20x4"}) {
        const QString erro = Erro([&] { dm.CsAntParcial_1_2(ano, "", QString()); });
        EXPECT_TRUE(erro.startsWith("ERRO Tdmarquivos::CsAntParcial_1_2\n ")) << erro;
    }
    EXPECT_TRUE(Erro([&] { dm.CsAntParcial_2_2("", "", QString()); }).contains("ano não informado"));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// The two total lists differ only in the date they filter on. Item 5 tells them apart: April by
// its base date, February by the emission of its note.
TEST_F(Antecipacao, TotalListsTakeTheBaseDateOrTheEmissionDate) {
    struct C {
        const char* ano, *mes;
        Conjunto porBase, porEmissao;
    };
    // Item 4: base and emission 10/03/2024. Item 5: emitted 27/02/2024, base date 01/04/2024.
    const C casos[] = {
        {"2024", "3", {"4"}, {"4"}},
        {"2024", "4", {"5"}, {}},
        {"2024", "2", {}, {"5"}},
        {"", "", {"4", "5"}, {"4", "5"}},
        {"2023", "", {}, {}},
    };
    // Both lists run on the same year and month, so an item that moves from one set to the other
    // shows which date was used.
    for (const C& c : casos) {
        SCOPED_TRACE(std::string(c.ano) + "/" + c.mes);
        EXPECT_EQ(Itens(dm.AuditCsAntecipTribTotal(c.ano, c.mes, QString())), c.porBase);
        EXPECT_EQ(Itens(dm.AuditCsAntecipTribTotal_2(c.ano, c.mes, QString())), c.porEmissao);
    }
    ui::DataSource* ds = dm.AuditCsAntecipTribTotal("", "", QString());
    // The reference points into the open data source, so the column checks come before Le reads
    // the rows.
    const fb::Query& q = *ds->DataSet();
    // The count together with the first and last names pins the shape of the result: a column
    // added or dropped changes the count, and one placed at either end changes a name.
    EXPECT_EQ(q.FieldCount(), 75);
    EXPECT_EQ(q.Fields(0).FieldName(), "V_CODIGONOTA");
    EXPECT_EQ(q.Fields(74).FieldName(), "V_CHAVE_NFE");
    // Item 4 is 100 + 50 % = 150, x 17 % = 25.50; item 5 is 100 + 10 % = 110, x 18 % = 19.80.
    // Neither has a credit or a reduction, so both amount columns agree.
    EXPECT_EQ(Le(ds, {"V_CODIGO", "C_ANT_RECOLHER", "C_ICMS_APAGAR"}), (QStringList{"4|25,5|25,5", "5|19,8|19,8"}));

    // The grid's SQL is kept once the query opened.
    QFile f(programa.path() + "/TextosSql/AntTotCalcPorItem.txt");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The list opened last had no year, and the SQL text passes 1 as the second argument in its
    // place.
    EXPECT_TRUE(f.readAll().contains("FROM CAL_ANTEC_TOTAL( 1, 1 )"));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// A memory shows the calculation of a single item. It must repeat the figures of that item's row
// in the list, so the same columns are read from both and compared.
TEST_F(Antecipacao, EachMemoryIsItsItemsProcedureRowInTheMemoryOrder) {
    struct C {
        // Pointers to members let one loop drive three pairs of methods. The memory takes the item
        // and the year; the list takes the year, the month and the order.
        ui::DataSource* (Tdmarquivos::*memoria)(const QString&, const QString&);
        ui::DataSource* (Tdmarquivos::*lista)(const QString&, const QString&, const QString&);
        const char* item;
        const char* ano;
        // The first holds the two leading column names, the second the values of the columns in
        // campos, in that order.
        QStringList primeiros, esperado;
    };
    // Item 4 reads: product 100, with MVA 150, rate 17, debit 25.50, credit 0, due and to collect
    // 25.50. Item 2 in form 2 has no MVA, so 200 stays 200; 18 % gives 36, less the credit of 10
    // leaves 26.
    const C casos[] = {
        {&Tdmarquivos::MemoriaCalculoAntecTotal, &Tdmarquivos::AuditCsAntecipTribTotal_2, "4", "2024",
         {"V_NAO_ANTECIPAR", "V_VALORPRODUTO"}, {"N", "100", "150", "17", "25,5", "0", "25,5", "25,5"}},
        // Without a year the total memory still runs.
        {&Tdmarquivos::MemoriaCalculoAntecTotal, &Tdmarquivos::AuditCsAntecipTribTotal_2, "5", "",
         {"V_NAO_ANTECIPAR", "V_VALORPRODUTO"}, {"N", "100", "110", "18", "19,8", "0", "19,8", "19,8"}},
        {&Tdmarquivos::MemoriaCalculoAntecParcial_2, &Tdmarquivos::AuditCsAntecipTribParcial_2, "2", "",
         {"R_FORMA_CALC", "V_NAO_ANTECIPAR"}, {"N", "200", "200", "18", "36", "10", "26", "26"}},
    };
    for (const C& c : casos) {
        SCOPED_TRACE(c.item);
        ui::DataSource* ds = (dm.*c.memoria)(c.item, c.ano);
        const fb::Query& q = *ds->DataSet();
        QStringList nomes;
        // The names are taken in result order, because the position of the columns is part of what
        // is checked.
        for (int i = 0; i < q.FieldCount(); ++i) nomes << q.Fields(i).FieldName();
        EXPECT_EQ(nomes.mid(0, 2), c.primeiros);
        EXPECT_EQ(nomes.last(), "V_VALORUNITPROD");
        // The last character of C_CRED_ADOTAD0 is the digit zero, not the letter O; the name has
        // to be written like this to find the column.
        const QStringList campos = {"V_NAO_ANTECIPAR", "V_VALORPRODUTO", "C_TOT_COM_MVA", "C_ALIQ_INTERNA",
                                    "C_ANT_DEBITO",    "C_CRED_ADOTAD0", "C_ANT_DEVIDA",  "C_ANT_RECOLHER"};
        const QStringList memoria = Le(ds, campos);
        // One item gives one row. ASSERT stops the test here, since first() on an empty list is
        // not allowed.
        ASSERT_EQ(memoria.size(), 1);
        EXPECT_EQ(memoria.first(), c.esperado.join('|'));
        // The same values as the item's row in the list.
        QStringList todos;
        // The list runs without conditions and with the code in front. The bar after the code
        // keeps item 1 from matching item 10, and everything up to it is cut off, so "4|N|100|150"
        // becomes "N|100|150".
        for (const QString& l : Le((dm.*c.lista)("", "", QString()), QStringList{"V_CODIGO"} + campos))
            if (l.startsWith(QString(c.item) + "|")) todos << l.mid(l.indexOf('|') + 1);
        EXPECT_EQ(todos, memoria);
    }

    // Form 1 shows the note's credit rate and the difference to it, even where
    // an admitted rate was adopted, and no credit value.
    ui::DataSource* f1 = dm.MemoriaCalculoAntecParcial_1("2", "2024");
    QStringList nomes;
    for (int i = 0; i < f1->DataSet()->FieldCount(); ++i) nomes << f1->DataSet()->Fields(i).FieldName();
    EXPECT_FALSE(nomes.contains("C_CRED_ADOTAD0"));
    // The four columns must stand next to each other in this order, wherever the group begins.
    EXPECT_EQ(nomes.mid(nomes.indexOf("C_ALIQ_INTERNA"), 4),
              (QStringList{"C_ALIQ_INTERNA", "CREDICMS_PERC", "DIFERENCA_ALIQ", "C_ANT_DEBITO"}));
    // Item 2 has no credit rate of its own, so the rate shown is 0 and the difference 18 - 0 = 18.
    // The debit still uses the admitted rate: 200 x (18 - 7) % = 22.
    EXPECT_EQ(Le(f1, {"R_FORMA_CALC", "CREDICMS_PERC", "DIFERENCA_ALIQ", "C_ANT_DEBITO", "C_ANT_RECOLHER"}),
              QStringList{"1|0|18|22|22"});

    // An item the procedure does not take has no memory.
    EXPECT_TRUE(Le(dm.MemoriaCalculoAntecParcial_1("4", ""), {"V_CODIGO"}).isEmpty());
    // Item 1 is partial, so the total memory comes back empty and raises nothing.
    EXPECT_TRUE(Le(dm.MemoriaCalculoAntecTotal("1", "2024"), {"V_CODIGO"}).isEmpty());
    // An item code that is not a plain number is an error, not an empty result.
    EXPECT_TRUE(Erro([&] { dm.MemoriaCalculoAntecTotal("4 OR 1=1", "2024"); })
                    .startsWith("ERRO Tdmarquivos::MemoriaCalculoAntecTotal\n "));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// The causes vary: an unknown order column, a month or a year that is not a number, more than a
// column in the order text, and a missing item. Each has to end in an exception that begins with
// the name of the member called.
TEST_F(Antecipacao, ListFailuresAreShownAndRaisedUnderEachMembersPrefix) {
    struct C {
        std::function<ui::DataSource*()> chama;
        const char* prefixo;
    };
    const C casos[] = {
        {[&] { return dm.AuditCsAntecipTribParcial_1("2024", "3", "NAO_EXISTE"); }, "ERRO Tdmarquivos::AuditCsAntecipTribParcial_1\n "},
        {[&] { return dm.AuditCsAntecipTribParcial_2("2024", "x", ""); }, "ERRO Tdmarquivos::AuditCsAntecipTribParcial_2\n "},
        {[&] { return dm.CsAntParcial_2_2("2024", "", "V_CODIGO; DROP"); }, "ERRO Tdmarquivos::CsAntParcial_2_2\n "},
        {[&] { return dm.AuditCsAntecipTribTotal("2024'", "", ""); }, "ERRO Tdmarquivos::AuditCsAntecipTribTotal\n"},
        {[&] { return dm.AuditCsAntecipTribTotal_2("", "", "NAO_EXISTE"); }, "ERRO Tdmarquivos::AuditCsAntecipTribTotal_2\n"},
        {[&] { return dm.MemoriaCalculoAntecParcial_2("", ""); }, "ERRO Tdmarquivos::MemoriaCalculoAntecParcial_2\n "},
    };
    for (const C& c : casos) {
        // Cleared in each round so that the count below belongs to this call alone.
        relatos.clear();
        const QString erro = Erro([&] { c.chama(); });
        EXPECT_TRUE(erro.startsWith(QString::fromUtf8(c.prefixo))) << erro;
        // Exactly one report per failure, and with the same text as the exception; a second report
        // would mean the failure was shown at two levels. ASSERT guards the index that follows.
        ASSERT_EQ(relatos.size(), 1u) << c.prefixo;
        EXPECT_EQ(relatos[0].mensagem, erro);
    }
    EXPECT_EQ(dm.pool().Ocupados(), 0);
    // An earlier call in this test may have left the text behind, so it is removed before checking
    // that a list which fails to open does not write it.
    QFile::remove(programa.path() + "/TextosSql/AntTotCalcPorItem.txt");
    EXPECT_FALSE(Erro([&] { dm.AuditCsAntecipTribTotal("", "", "NAO_EXISTE"); }).isEmpty());
    EXPECT_FALSE(QFile::exists(programa.path() + "/TextosSql/AntTotCalcPorItem.txt")) << "kept only after an open";

    // Takes the queries of the pool so that the next call finds none. The exhausted message must
    // then arrive exactly as it is, without the prefix of the member.
    const auto ocupados = Ocupa(dm.pool());
    EXPECT_EQ(Erro([&] { dm.AuditCsAntecipTribTotal("", "", ""); }), kEsgotado);
    // The test took these queries itself, so it has to close them itself.
    for (fb::Query* q : ocupados) q->Close();
}

// The kinds are compared first with fixed sets and then with what the procedures return, so a
// change in a procedure's selection that the list does not follow shows here.
TEST_F(Antecipacao, ItemsByKindAgreeWithTheProcedures) {
    struct C {
        int tipo;
        Conjunto itens;
    };
    // The current establishment's items only: item 8 (establishment 2) is in
    // none of them.
    const C casos[] = {
        {0, {"1", "2", "3", "4", "5", "6", "7", "10"}},
        {1, {"4", "5"}},
        {2, {"1", "2", "3", "10"}},
        {3, {"6", "7"}},
        {4, {"10"}},
        {5, {"7"}},
        {6, {"1", "2", "3"}},
        {9, {"1", "2", "3", "4", "5", "6", "7", "10"}},
    };
    // Kinds 1, 2 and 3 split the eight items of kind 0 without overlap: 4 and 5; 1, 2, 3 and 10; 6
    // and 7. Kinds 4 and 6 split kind 2, and kind 5 is part of kind 3. Kind 9 gives the same as 0.
    // Item 9, from a sender in the home state, is in none.
    for (const C& c : casos) EXPECT_EQ(Itens(dm.AudTestaRegsAntecip(c.tipo, QString()), "CODIGO"), c.itens) << c.tipo;
    // The establishment is read from servico at each call, so changing it here is enough to move
    // the list to the other one.
    servico.Estab.CODIGO = QStringLiteral("2");
    EXPECT_EQ(Itens(dm.AudTestaRegsAntecip(2, QString()), "CODIGO"), Conjunto{"8"});
    EXPECT_EQ(Itens(dm.AudTestaRegsAntecip(1, QString()), "CODIGO"), Conjunto{});
    servico.Estab.CODIGO = QStringLiteral("1");

    // Kinds 1 and 2 are the items the procedures compute for the establishment.
    auto procedimento = [&](const QString& sql) {
        ui::DataSource* ds = dm.PegaQueryGenericoVazio();
        // The insertion operator adds lines to the text, so the list is emptied first.
        ds->DataSet()->SQL().clear();
        ds->DataSet()->SQL() << sql;
        ds->DataSet()->Open();
        return Itens(ds);
    };
    // Establishment 1, the same one servico holds again by now; otherwise the two sides would not
    // be comparable.
    const Conjunto totais = procedimento("SELECT V_CODIGO FROM CAL_ANTEC_TOTAL(1, 1)");
    const Conjunto parciais = procedimento("SELECT V_CODIGO FROM CAL_ANTEC_PARCIAL(1, 1, 2)");
    EXPECT_EQ(Itens(dm.AudTestaRegsAntecip(1, QString()), "CODIGO"), totais);
    EXPECT_EQ(Itens(dm.AudTestaRegsAntecip(2, QString()), "CODIGO"), parciais);

    ui::DataSource* ds = dm.AudTestaRegsAntecip(1, "CODIGO DESC");
    // Item 5 has neither code, yet it is in kind 1 through its own MVA percentage; item 4 gets
    // there through code 502 of its taxation row.
    EXPECT_EQ(Le(ds, {"CODIGO", "CODMVA_ITEM", "CODMVA_TRIBPROD", "NCM_ITEM"}), (QStringList{"5|||", "4||502|"}));
    const QString erro = Erro([&] { dm.AudTestaRegsAntecip(0, "CODIGO; DELETE"); });
    EXPECT_TRUE(erro.startsWith("ERRO Tdmarquivos::AudTestaRegsAntecip\n ")) << erro;
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Antecipacao, YearlyDueAgainstPaidPlacesTheDueAsTheSummariesDo) {
    // DAEs: registration 123 paid 2175 (partial) 20 in 2024 and 5 in 2023,
    // 1145 (total) 30 in 2024; another registration and another code not counted.
    const char* daes[] = {"1, 1, 123, '2024-03-20', 2175, 20", "2, 2, 123, '2023-05-10', 2175, 5",
                          "3, 3, 123, '2024-04-10', 1145, 30", "4, 4, 999, '2024-03-20', 2175, 100",
                          "5, 5, 123, '2024-03-20', 9999, 100"};
    for (const char* d : daes)
        Sql(QStringLiteral("INSERT INTO AUD000_DAE (CODIGO, CODDAE, INSCRICAO, DATA, CODRECEITA, VALOR_PRINC) "
                           "VALUES (%1)")
                .arg(QLatin1String(d)));
    Geralbrevanton::ReceitasAntecParcial = QStringLiteral("2175");
    // Several codes are separated by commas, and a space after the comma is accepted.
    Geralbrevanton::ReceitasAntecTotal = QStringLiteral("1145, 2183");

    // Partial, form 1, by base date (emission date): 2023 has item 3 (9.00),
    // 2024 items 1, 2 and 10 (6 + 22 + 1.80); the 2023 payment is not counted.
    EXPECT_EQ(Anos(dm.Zuf_TotArredAntecParcial()), (QStringList{"2023|9|0|9", "2024|29,8|20|9,8"}));
    // Total, by emission date: items 4 (25.50) and 5 (19.80) in 2024.
    EXPECT_EQ(Anos(dm.Zuf_TotArredAntecTotal()), QStringList{"2024|45,3|30|15,3"});

    // Payments without items: only the paid side.
    servico.Exerc.DATAINICIO = QStringLiteral("01/01/2023");
    Geralbrevanton::ReceitasAntecTotal = QStringLiteral("2175");
    EXPECT_EQ(Anos(dm.Zuf_TotArredAntecTotal()), (QStringList{"2023|0|5|-5", "2024|45,3|0|45,3"}));

    struct Lista {
        bool total;
        const char* codigos;
    };
    // Three lists without a usable code: empty, only a separator, and codes joined by a semicolon,
    // which does not count as a separator.
    for (const Lista& c : {Lista{true, ""}, Lista{false, " , "}, Lista{true, "1145;2183"}}) {
        const bool total = c.total;
        Geralbrevanton::ReceitasAntecTotal = QString::fromLatin1(c.codigos);
        Geralbrevanton::ReceitasAntecParcial = QString::fromLatin1(c.codigos);
        relatos.clear();
        const QString erro = Erro([&] { total ? dm.Zuf_TotArredAntecTotal() : dm.Zuf_TotArredAntecParcial(); });
        const QString nome = total ? "Zuf_TotArredAntecTotal" : "Zuf_TotArredAntecParcial";
        EXPECT_TRUE(erro.startsWith("ERRO Tdmarquivos::" + nome + "\n")) << erro;
        ASSERT_EQ(relatos.size(), 1u);
        // The reported text carries a further line after the prefix, beginning with a space, while
        // the exception is only required to begin with the prefix.
        EXPECT_TRUE(relatos[0].mensagem.startsWith("ERRO Tdmarquivos::" + nome + "\n ")) << relatos[0].mensagem;
    }
    Geralbrevanton::ReceitasAntecParcial.clear();
    // The whole text is compared because it tells the user where to define the codes. The name
    // appears twice: once in the outer prefix and once in the message inside it.
    EXPECT_EQ(Erro([&] { dm.Zuf_TotArredAntecParcial(); }),
              QString::fromUtf8("ERRO Tdmarquivos::Zuf_TotArredAntecParcial\nERRO ROTINA Tdmarquivos::Zuf_TotArredAntecParcial:\n"
                                " nenhum código de receita definido para antecipações parcial\n Vá na tela de auditoria, "
                                "clique em [CONFIGURAÇÕES] e defina as receitas de daes de antecipação PARCIAL"));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Antecipacao, ExtractDaesAndServiceOrdersOfTheAuditedTaxpayer) {
    const char* daes[] = {"123, '2024-02-10', 1, 1145, 10, 1, 0, 0.5", "123, '2023-02-10', 2, 1145, 20, 0, 0, 0",
                          "123, '2024-03-10', 3, 2175, 30, 0, 0, 0", "999, '2024-02-10', 4, 1145, 40, 0, 0, 0",
                          "123, '2024-01-05', 5, 2183, 50, 0, 0, 0"};
    for (const char* d : daes)
        Sql(QStringLiteral("INSERT INTO ZUF_DAE (INSCRICAO, DDATA1, CODDAE, CODRECEITA, VALOR_PRINC, VALOR2, VALOR3, "
                           "VALOR4) VALUES (%1)")
                .arg(QLatin1String(d)));
    Geralbrevanton::ReceitasAntecTotal = QStringLiteral("1145,2183");
    // Two of the five rows remain. DAE 2 is dated before the exercise starts, DAE 3 has a code
    // outside the list and DAE 4 belongs to another registration. The order is by date, so DAE 5
    // of January comes before DAE 1 of February.
    EXPECT_EQ(Le(dm.Zuf_DaesArredAntecTotal(), {"CODDAE", "ANO", "DATA", "JUROS", "MULTA"}),
              (QStringList{"5|2024|05/01/2024|0|0", "1|2024|10/02/2024|1|0,5"}));
    Geralbrevanton::ReceitasAntecTotal.clear();
    relatos.clear();
    const QString erro = Erro([&] { dm.Zuf_DaesArredAntecTotal(); });
    EXPECT_TRUE(erro.startsWith("ERRO Tdmarquivos::Zuf_DaesArredAntecTotal\nERRO ROTINA Tdmarquivos::Zuf_DaesArredAntecTotal:"))
        << erro;
    // Here the missing codes raise an exception but add no report, unlike the yearly checks.
    EXPECT_TRUE(relatos.empty());

    Sql("INSERT INTO OS_CONTRIB_OS (OS, INSCRICAO) VALUES (77, 123)");
    Sql("INSERT INTO OS_CONTRIB_OS (OS, INSCRICAO) VALUES (78, 123)");
    Sql("INSERT INTO OS_CONTRIB_OS (OS, INSCRICAO) VALUES (79, 999)");
    Sql("INSERT INTO OS_CONTRIB_INSCRITO_2 (INSCRICAO, NUMERO_OS, NOME) VALUES (123, 77, 'EMPRESA X')");
    QStringList os = Le(dm.Os_OsContribAtual(), {"OS", "NOME"});
    os.sort();
    // Order 78 has no registered name and still appears, with an empty one; 79 belongs to another
    // registration.
    EXPECT_EQ(os, (QStringList{"77|EMPRESA X", "78|"}));
    servico.Estab.INSCRICAOESTADUAL = QStringLiteral("555");
    EXPECT_TRUE(Le(dm.Os_OsContribAtual(), {"OS"}).isEmpty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Antecipacao, RegisterListsOfLimitsEmittersAndTaxSituations) {
    Sql("INSERT INTO AUD016_LIM_MENS_ANT (CODIGO, ANO, MES, VLR_LIMITE) VALUES (1, 2024, 2, 100)");
    Sql("INSERT INTO AUD016_LIM_MENS_ANT (CODIGO, ANO, MES, VLR_LIMITE) VALUES (2, 2023, 12, 50)");
    // The default order is by year and month, so the row with code 2 comes first; the next check
    // asks for the order by code and turns it round.
    EXPECT_EQ(Le(dm.AbreLimitesMensaisAntecip(QString()), {"ANO", "MES"}), (QStringList{"2023|12", "2024|2"}));
    EXPECT_EQ(Le(dm.AbreLimitesMensaisAntecip("CODIGO"), {"CODIGO"}), (QStringList{"1", "2"}));

    Sql("INSERT INTO AUD_05_EMIT_DEST_TIPO (CODIGO, COD_EMIT_DEST, DATA_INI_VIG, PORTE, REGIME_TRIBUT, SIT_CADASTRAL) "
        "VALUES (1, 10, '2020-01-01', 1, 1, 1)");
    Sql("INSERT INTO AUD_05_EMIT_DEST_TIPO (CODIGO, COD_EMIT_DEST, DATA_INI_VIG, PORTE, REGIME_TRIBUT, SIT_CADASTRAL) "
        "VALUES (2, 11, '2020-01-01', 2, 1, 1)");
    EXPECT_EQ(Le(dm.AudCsSitTribEmitDest("11", QString()), {"CODIGO"}), QStringList{"2"});
    // An empty emitter code removes the condition and lists the situations of all emitters.
    EXPECT_EQ(Le(dm.AudCsSitTribEmitDest("", QString()), {"CODIGO"}), (QStringList{"1", "2"}));
    // The NF-e store's emitters (only the columns read here).
    Sql("CREATE TABLE X010_EMIT (CODIGONFE INTEGER NOT NULL, CNPJ VARCHAR(25), XNOME VARCHAR(160), IEST VARCHAR(60))");
    const char* emitentes[] = {"1, '11222333000181', 'FORN SP LTDA', '123456'", "2, '11222333000181', 'FORN SP', '123456'",
                               "3, '11.222.333/0001-81', 'PONTUADO', '9'", "4, '44555666000199', 'FORN QZ', ''",
                               "5, '44555666000199', 'FORN QZ', NULL"};
    // Rows 1 and 2 share CNPJ and IEST but not the name, row 3 has a CNPJ with punctuation, and
    // rows 4 and 5 have an empty and a null IEST, so emitter 11 yields no line.
    for (const char* e : emitentes) Sql(QStringLiteral("INSERT INTO X010_EMIT VALUES (%1)").arg(QLatin1String(e)));
    // One line per name and IEST; a punctuated CNPJ in the store stops nothing.
    EXPECT_EQ(Le(dm.AudEmitDestComIEST_Qz("XML_NOME"), {"CODIGO", "XML_CNPJ", "XML_NOME", "IEST"}),
              (QStringList{"10|11222333000181|FORN SP|123456", "10|11222333000181|FORN SP LTDA|123456"}));

    EXPECT_TRUE(Erro([&] { dm.AudCsSitTribEmitDest("11 OR 1=1", QString()); })
                    .startsWith("ERRO Tdmarquivos::AudCsSitTribEmitDest\n "));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

}  // namespace
