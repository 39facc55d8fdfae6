// The stock rules (average cost, value at cost, omission kind and
// quantities) on one table of hand-worked cases, applied twice: by the
// omission calculation in C++ and by the SQL texts the surveys use, run on a
// real audit database. Both must give every figure of the table.

#include "AuditoriaTeste.h"
#include "records/RegrasEstoque.h"
#include "calc/stock/TCalcOmissaoEstq.h"

namespace {

struct Caso {
    const char* nome;
    const char *qteIni, *vlrIni, *qteEnt, *vlrEnt, *saldo, *final;
    double custo;
    int tipo;
    double omEstoque, omSaiu, omSaidas;        // quantities
    double vOmEstoque, vOmSaiu, vOmSaidas;     // values
};

const Caso kCasos[] = {
    // (40 + 130) / 14 = 12,142857: 12,14; one unit short of the balance.
    {"exits omitted", "4", "40", "10", "130", "6", "5", 12.14, 3, 0, 0, 1, 0, 0, 12.14},
    // 10,00 over 3 units: 3,33; nothing left by the movement, 3 counted.
    {"entries of goods in stock", "0", "0", "3", "10", "0", "3", 3.33, 1, 3, 0, 0, 9.99, 0, 0},
    {"whole cost", "5", "50", "10", "130", "10", "15", 12, 1, 5, 0, 0, 60, 0, 0},
    // 1,00 / 8 = 0,125: half a cent goes up; 5 x 0,13.
    {"half cent of cost", "0", "0", "8", "1", "7", "2", 0.13, 3, 0, 0, 5, 0, 0, 0.65},
    // A negative balance lacks its own entries and those of the whole counted stock.
    {"negative balance with stock", "2", "3", "0", "0", "-4", "3", 1.5, 2, 3, 4, 0, 4.5, 6, 0},
    {"negative balance without stock", "2", "3", "0", "0", "-4", "0", 1.5, 2, 0, 4, 0, 0, 6, 0},
    {"balance equal to the stock", "2", "3", "1", "1", "3", "3", 1.33, 0, 0, 0, 0, 0, 0, 0},
    // Nothing available: no cost, whatever the quantities.
    {"nothing available", "0", "0", "0", "0", "0", "5", 0, 1, 5, 0, 0, 0, 0, 0},
    {"negative availability", "-2", "-10", "1", "5", "1", "0", 0, 3, 0, 0, 1, 0, 0, 0},
    // Negative values with a positive quantity give a negative cost.
    {"negative values", "2", "-5", "0", "0", "4", "2", -2.5, 3, 0, 0, 2, 0, 0, -5},
    // Half a unit at 0,01 is half a cent: 0,01.
    {"half cent of value", "0", "0", "2", "0.02", "0.5", "0", 0.01, 3, 0, 0, 0.5, 0, 0, 0.01},
    // Fractional quantities: 10,00 / 2,999999 = 3,3333337: 3,33.
    {"millionths", "0", "0", "2.999999", "10", "0.000001", "0", 3.33, 3, 0, 0, 0.000001, 0, 0, 0},
};

QString Qte(const char* v) { return QStringLiteral("CAST(%1 AS NUMERIC(18,6))").arg(QLatin1String(v)); }
QString Vlr(const char* v) { return QStringLiteral("CAST(%1 AS NUMERIC(18,2))").arg(QLatin1String(v)); }
double D(const char* v) { return QString::fromLatin1(v).toDouble(); }

}  // namespace

TEST(RegrasEstoque, TheOmissionCalculationGivesEveryFigureOfTheTable) {
    for (const Caso& c : kCasos) {
        TCalcOmissaoEstq calc(D(c.saldo), D(c.final));
        EXPECT_TRUE(calc.Pronto);
        calc.Calcula(D(c.qteIni), D(c.qteEnt), D(c.vlrIni), D(c.vlrEnt));
        EXPECT_DOUBLE_EQ(calc.CustoMedio, c.custo) << c.nome;
        EXPECT_DOUBLE_EQ(calc.QteOmisEntEstoque, c.omEstoque) << c.nome;
        EXPECT_DOUBLE_EQ(calc.QteOmisEntSaiu, c.omSaiu) << c.nome;
        EXPECT_DOUBLE_EQ(calc.QteOmisSaidas, c.omSaidas) << c.nome;
        EXPECT_DOUBLE_EQ(calc.VlrOmisEntEstoque, c.vOmEstoque) << c.nome;
        EXPECT_DOUBLE_EQ(calc.VlrOmisEntSaiu, c.vOmSaiu) << c.nome;
        EXPECT_DOUBLE_EQ(calc.VlrOmisSaidas, c.vOmSaidas) << c.nome;
        EXPECT_EQ(int(estoque::TipoOmissao(estoque::QuantidadeDe(D(c.saldo)), estoque::QuantidadeDe(D(c.final)))),
                  c.tipo)
            << c.nome;
    }
}

TEST(RegrasEstoque, TheAlternativeBasisServesOnlyWhenNothingWasAvailableAndIsTakenPositive) {
    TCalcOmissaoEstq calc(1, 0);
    calc.QteCustoAlt = 4;
    calc.VlrCustoAlt = -10;
    calc.Calcula(0, 0, 0, 0);
    EXPECT_DOUBLE_EQ(calc.CustoMedio, 2.5);
    EXPECT_DOUBLE_EQ(calc.VlrOmisSaidas, 2.5);
    calc.Calcula(1, 0, 7, 0);  // something available: the basis is not read
    EXPECT_DOUBLE_EQ(calc.CustoMedio, 7);

    calc.Limpa();
    EXPECT_FALSE(calc.Pronto);
    EXPECT_DOUBLE_EQ(calc.QteCustoAlt, 0);
    calc.Calcula();
    for (double v : {calc.CustoMedio, calc.QteOmisEntEstoque, calc.QteOmisEntSaiu, calc.QteOmisSaidas,
                     calc.VlrOmisEntEstoque, calc.VlrOmisEntSaiu, calc.VlrOmisSaidas})
        EXPECT_EQ(v, 0);
}

TEST(RegrasEstoque, ThePreviousMovementIsWorthItsEntriesLessItsExitsAtTheWindowCost) {
    using namespace estoque;
    // 4 un 40,00 opening, 6 un 72,00 entered, 5 un left: cost 11,20, worth 72 - 56.
    EXPECT_EQ(ValorMovimentoAnterior(4 * UmaUnidade, 4000, 6 * UmaUnidade, 7200, 5 * UmaUnidade), 1600);
    // Without opening stock or entries the exits cost nothing.
    EXPECT_EQ(ValorMovimentoAnterior(0, 0, 0, 0, 3 * UmaUnidade), 0);
    // Exits only, at 10,00 / 3 = 3,33 each: -6,66.
    EXPECT_EQ(ValorMovimentoAnterior(3 * UmaUnidade, 1000, 0, 0, 2 * UmaUnidade), -666);
}

TEST_F(Auditoria, TheSurveySqlGivesTheFiguresOfTheRuleTable) {
    fb::Query q(aud, &aud.DefaultTransaction());
    for (const Caso& c : kCasos) {
        const QString custo = estoque::CustoUnitarioSql(Vlr(c.vlrIni) + " + " + Vlr(c.vlrEnt),
                                                        Qte(c.qteIni) + " + " + Qte(c.qteEnt));
        const estoque::Omitidas o =
            estoque::QuantidadesOmitidas(estoque::QuantidadeDe(D(c.saldo)), estoque::QuantidadeDe(D(c.final)));
        auto omitida = [](estoque::Qte v) { return QString::number(estoque::ParaDouble(v), 'f', 6); };
        QStringList itens = {custo + " CUSTO", estoque::TipoOmissaoSql(Qte(c.saldo), Qte(c.final)) + " TIPO",
                             estoque::ValorAoCustoSql(omitida(o.entradasEmEstoque), custo) + " V1",
                             estoque::ValorAoCustoSql(omitida(o.entradasSairam), custo) + " V2",
                             estoque::ValorAoCustoSql(omitida(o.saidas), custo) + " V3"};
        for (int opcao = 1; opcao <= 3; ++opcao)
            itens << QStringLiteral("CASE WHEN %1 THEN 1 ELSE 0 END F%2")
                         .arg(estoque::FiltroOmissaoSql(opcao, Qte(c.saldo), Qte(c.final)))
                         .arg(opcao);
        q.Close();
        q.SQL().clear();
        q.SQL() << "SELECT " + itens.join(", ") + " FROM RDB$DATABASE";
        q.Open();
        EXPECT_DOUBLE_EQ(q.FieldByName("CUSTO").AsFloat(), c.custo) << c.nome;
        EXPECT_EQ(q.FieldByName("TIPO").AsInteger(), c.tipo) << c.nome;
        EXPECT_DOUBLE_EQ(q.FieldByName("V1").AsFloat(), c.vOmEstoque) << c.nome;
        EXPECT_DOUBLE_EQ(q.FieldByName("V2").AsFloat(), c.vOmSaiu) << c.nome;
        EXPECT_DOUBLE_EQ(q.FieldByName("V3").AsFloat(), c.vOmSaidas) << c.nome;
        for (int opcao = 1; opcao <= 3; ++opcao)
            EXPECT_EQ(q.FieldByName(QStringLiteral("F%1").arg(opcao)).AsInteger(), c.tipo == opcao ? 1 : 0)
                << c.nome << " option " << opcao;
    }
    q.Close();
}
