// The monthly statement of partial anticipation: the balance walk with its
// switches on a small table of months worked out by hand, the subtotal and
// display rows, the grid, text and CSV outputs, and loading from the monthly
// summary of a real database (ResAntecParcialTeste.h).

#include "ResAntecParcialTeste.h"

#include "common/Rotinasgerais.h"
#include "db/query/TListaResAntParc.h"
#include "TestSupport.h"

#include <QBuffer>
#include <QFile>
#include <QTableWidget>

namespace {

fb::Decimal R(double reais) { return {qint64(reais * 100 + (reais < 0 ? -0.5 : 0.5)), -2}; }
fb::Decimal P(double pontos) { return {qint64(pontos * 10000 + (pontos < 0 ? -0.5 : 0.5)), -4}; }

TItemResAntParc Mes(int ano, int mes, double devida, double limite, double perc, double princ, double de, double ai,
                    double outros, double juros = 0, double multa = 0, double total = 0) {
    TItemResAntParc i;
    i.Ok = true;
    i.Ano = ano;
    i.Mes = mes;
    i.AntDevida = R(devida);
    i.LimiteMensal = R(limite);
    i.PercentReduc = P(perc);
    i.ValorPrinc = R(princ);
    i.VlrDenExp = R(de);
    i.VlrAiNf = R(ai);
    i.VlrRedOutros = R(outros);
    i.Juros = R(juros);
    i.Multa = R(multa);
    i.ValorTotalRecolhido = R(total);
    return i;
}

// Four months, chosen so that each step shows:
//   2024/01  1800 capped at 500; 650 paid; DE 10                -> -160
//   2024/02  300 under its limit of 500; 25 % off; other 5      -> 225 - 160 carried - 5 = 60
//   2024/03  150, limit 0 (no cap); 33.33 % off = 100.005 -> 100.01; paid exactly
//   2025/01  100, limit -10 (no cap), -5 % (no reduction); AI 150 -> -50
void Carrega(TListaResAntParc& l) {
    l.Adiciona(Mes(2024, 1, 1800, 500, 0, 650, 10, 0, 0, 1.5, 2, 653.5));
    l.Adiciona(Mes(2024, 2, 300, 500, 25, 0, 0, 0, 5));
    l.Adiciona(Mes(2024, 3, 150, 0, 33.33, 100.01, 0, 0, 0));
    l.Adiciona(Mes(2025, 1, 100, -10, -5, 0, 0, 150, 0));
}

// AntDevida2|AntRecolher|Arecolher2|Arecolher3|SdoAntNeg|Arecolher4|Arecolher5, in cents.
QString Passos(const TItemResAntParc& i) {
    QStringList l;
    for (const fb::Decimal& v : {i.AntDevida2, i.AntRecolher, i.Arecolher2, i.Arecolher3, i.SdoAntNeg, i.Arecolher4,
                                 i.Arecolher5})
        l << QString::number(v.rescaled(-2).value);
    return l.join('|');
}

QStringList Passos(const TListaResAntParc& l) {
    QStringList r;
    for (int k = 0; k < l.Quantidade(); ++k) r << Passos(l.Item(k));
    return r;
}

}  // namespace

TEST(ListaResAntParc, BalanceWalkFollowsItsSwitchesMonthByMonth) {
    struct C {
        const char* caso;
        int pagtos, aiNfDe, sdoNeg, zeraSaldos, zeraFinal;
        double saldoInicial;
        QStringList passos;
    };
    const C casos[] = {
        {"payments, DE/AI and carry", 1, 1, 1, 0, 0, 0,
         {"50000|50000|-15000|-16000|0|-16000|-16000", "30000|22500|22500|22500|-16000|6500|6000",
          "15000|10001|0|0|0|0|0", "10000|10000|10000|-5000|0|-5000|-5000"}},
        // Zeroed on show, but -160 still carried into February.
        {"zero negative balances", 1, 1, 1, 1, 0, 0,
         {"50000|50000|-15000|-16000|0|0|0", "30000|22500|22500|22500|-16000|6500|6000", "15000|10001|0|0|0|0|0",
          "10000|10000|10000|-5000|0|0|0"}},
        {"zero a negative final amount", 1, 1, 1, 0, 1, 0,
         {"50000|50000|-15000|-16000|0|-16000|0", "30000|22500|22500|22500|-16000|6500|6000",
          "15000|10001|0|0|0|0|0", "10000|10000|10000|-5000|0|-5000|0"}},
        // Without switches only the other abatements are subtracted.
        {"no switch", 0, 0, 0, 0, 0, 0,
         {"50000|50000|50000|50000|0|50000|50000", "30000|22500|22500|22500|0|22500|22000",
          "15000|10001|10001|10001|0|10001|10001", "10000|10000|10000|10000|0|10000|10000"}},
        // No carry: each month stands alone (the summary's A_RECOLHER_2).
        {"payments and DE/AI, no carry", 1, 1, 0, 0, 0, 0,
         {"50000|50000|-15000|-16000|0|-16000|-16000", "30000|22500|22500|22500|0|22500|22000",
          "15000|10001|0|0|0|0|0", "10000|10000|10000|-5000|0|-5000|-5000"}},
        // A negative initial balance enters the first month; a positive one does nothing.
        {"initial balance -30", 0, 0, 1, 0, 0, -30,
         {"50000|50000|50000|50000|-3000|47000|47000", "30000|22500|22500|22500|0|22500|22000",
          "15000|10001|10001|10001|0|10001|10001", "10000|10000|10000|10000|0|10000|10000"}},
        {"initial balance 30", 0, 0, 1, 0, 0, 30,
         {"50000|50000|50000|50000|0|50000|50000", "30000|22500|22500|22500|0|22500|22000",
          "15000|10001|10001|10001|0|10001|10001", "10000|10000|10000|10000|0|10000|10000"}},
    };
    for (const C& c : casos) {
        SCOPED_TRACE(c.caso);
        TListaResAntParc l;
        l.CompensaPagtos = c.pagtos;
        l.CompensaAiNfDe = c.aiNfDe;
        l.CompensaSdoNegativo = c.sdoNeg;
        l.ZeraSaldosNegativos = c.zeraSaldos;
        l.ZeraArecolherNegativo = c.zeraFinal;
        Carrega(l);
        l.AtribuiSaldoInicial(R(c.saldoInicial));
        EXPECT_EQ(Passos(l), c.passos);
    }
}

TEST(ListaResAntParc, SubtotalsAddMonthsAndOnlyThePositiveBalances) {
    TListaResAntParc l;
    l.CompensaPagtos = l.CompensaAiNfDe = l.CompensaSdoNegativo = 1;
    Carrega(l);
    l.CalculaSaldos();
    l.MontaListaComTotais();
    QStringList ordem;
    for (int k = 0; k < l.QuantidadeListaTotais(); ++k)
        ordem << QString::number(l.ItemListaTotais(k).Ano) + "/" + QString::number(l.ItemListaTotais(k).Mes);
    EXPECT_EQ(ordem, (QStringList{"2024/1", "2024/2", "2024/3", "2024/90", "2025/1", "2025/90", "9999/99"}));

    // 2024: due 1800 + 300 + 150; capped 500 + 300 + 150; reduced 500 + 225 +
    // 100.01; after payments all three (-150 + 225 + 0); of the later
    // balances only the positive ones (225, 65, 60); percentages added
    // (58.33); the carried balance never.
    const TItemResAntParc& ano = l.ItemListaTotais(3);
    EXPECT_EQ(ano.AntDevida.rescaled(-2).value, 225000);
    EXPECT_EQ(Passos(ano), "95000|82501|7500|22500|0|6500|6000");
    EXPECT_EQ(ano.PercentReduc.rescaled(-4).value, 583300);
    EXPECT_EQ(ano.ValorPrinc.rescaled(-2).value, 75001);
    // The grand total over both years.
    const TItemResAntParc& geral = l.ItemListaTotais(6);
    EXPECT_EQ(geral.AntDevida.rescaled(-2).value, 235000);
    EXPECT_EQ(Passos(geral), "105000|92501|17500|22500|0|6500|6000");

    // One message per subtotal with the lines gathered so far.
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo(dialogos);
    l.MostraTotaisAnuais(l.ListaTotaisAno);
    EXPECT_EQ(dialogos.messages(), (QStringList{"2024 - 90 - 2250\t", "2024 - 90 - 2250\t2025 - 90 - 100\t"}));

    // Indexes outside a list.
    EXPECT_THROW(l.Item(4), Rotinasgerais::Erro);
    try {
        l.ItemListaTotais(7);
        ADD_FAILURE() << "no failure";
    } catch (const Rotinasgerais::Erro& e) {
        EXPECT_EQ(e.message(), "indice de elemento (7) fora do limite 7");
    }
    EXPECT_EQ(l.AnoInicial(), "2024");
    TListaResAntParc vazia;
    EXPECT_THROW(vazia.AnoInicial(), Rotinasgerais::Erro);
    vazia.MontaListaComTotais();
    ASSERT_EQ(vazia.QuantidadeListaTotais(), 2);
    EXPECT_EQ(vazia.ItemListaTotais(0).Ano, 0);
    EXPECT_EQ(vazia.ItemListaTotais(0).Mes, 90);
    EXPECT_EQ(vazia.ItemListaTotais(1).Ano, 9999);
}

TEST(ListaResAntParc, GridTextAndCsvShowTheMonthsAsFormattedAmounts) {
    TListaResAntParc l;
    l.CompensaPagtos = l.CompensaAiNfDe = l.CompensaSdoNegativo = 1;
    Carrega(l);
    l.CalculaSaldos();

    QFile golden(testsupport::fixturePath(QStringLiteral("exports/ResAntParc_lista.csv")));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    QBuffer csv;
    csv.open(QIODevice::WriteOnly);
    EXPECT_TRUE(l.GravaCsv(csv));
    EXPECT_EQ(csv.data(), golden.readAll());
    // A device that takes nothing (open for reading only) is reported.
    QBuffer fechado;
    fechado.open(QIODevice::ReadOnly);
    EXPECT_FALSE(l.GravaCsv(fechado));

    QTableWidget grade;
    l.ExibeNaGrade(&grade);
    // Heading row, four months and a subtotal after each year.
    ASSERT_EQ(grade.rowCount(), 7);
    ASSERT_EQ(grade.columnCount(), 20);
    EXPECT_EQ(grade.item(0, 14)->text(), "Outros Abatim.");
    EXPECT_EQ(grade.item(0, 19)->text(), "TOTAL RECOLHIDO");
    const auto linha = [&](int r) {
        QStringList c;
        for (int k = 0; k < 20; ++k) c << grade.item(r, k)->text();
        return c.join(';');
    };
    EXPECT_EQ(linha(1), "2024;01;1.800,00;500,00;500,00;0,00;500,00;650,00;-150,00;10,00;0,00;-160,00;0,00;"
                        "-160,00;0,00;-160,00;1,50;0,00;2,00;653,50");
    EXPECT_EQ(linha(4).left(24), "2024;90;2.250,00;1.000,0");
    EXPECT_EQ(linha(6).left(15), "2025;90;100,00;");
    EXPECT_EQ(grade.columnWidth(2), 80);
    EXPECT_EQ(grade.columnWidth(3), 90);

    l.MontaListaComTotais();
    l.ExibeListaTotaisNaGrade(&grade);
    EXPECT_EQ(grade.rowCount(), 8);
    EXPECT_EQ(linha(7).left(8), "9999;99;");

    QStringList texto;
    l.ListaEmTexto(texto);
    ASSERT_EQ(texto.size(), 4);
    EXPECT_TRUE(texto[2].startsWith("2024/03      150,00  0,00  150,00  33,33  100,01")) << texto[2];

    // No months: the subtotal of year 0 alone.
    TListaResAntParc vazia;
    vazia.ExibeNaGrade(&grade);
    ASSERT_EQ(grade.rowCount(), 2);
    EXPECT_EQ(grade.item(1, 0)->text(), "0");
    EXPECT_EQ(grade.item(1, 1)->text(), "90");
}

TEST_F(ResumoParcial, SummaryListLoadsTheMonthlySummaryAndAgreesWithIt) {
    ui::DataSource* ds = dm.AntecParcResumo_3(Opcoes("", "1"));
    TListaResAntParc l;
    l.CompensaPagtos = l.CompensaAiNfDe = 1;
    EXPECT_EQ(l.CarregaDoDataSet(*ds->DataSet()), 1);
    EXPECT_TRUE(ds->DataSet()->Eof());
    // With payments and DE/AI on, no carry and no zeroing, every step is the
    // summary's.
    ASSERT_EQ(l.Quantidade(), 8);
    int k = 0;
    fb::Query& q = *ds->DataSet();
    for (q.First(); !q.Eof(); q.Next(), ++k) {
        const TItemResAntParc& i = l.Item(k);
        SCOPED_TRACE(QString::number(i.Ano) + "/" + QString::number(i.Mes));
        EXPECT_EQ(i.Ano, q.FieldByName("ANO").AsInteger());
        EXPECT_EQ(i.Mes, q.FieldByName("MES").AsString().toInt());
        EXPECT_EQ(i.AntDevida2.rescaled(-2).value, Centavos(q, "ANT_DEVIDA_2"));
        EXPECT_EQ(i.AntRecolher.rescaled(-2).value, Centavos(q, "ANT_DEVIDA_3"));
        EXPECT_EQ(i.Arecolher2.rescaled(-2).value, Centavos(q, "A_RECOLHER"));
        EXPECT_EQ(i.Arecolher5.rescaled(-2).value, Centavos(q, "A_RECOLHER_2"));
        EXPECT_EQ(i.ValorTotalRecolhido.rescaled(-2).value, Centavos(q, "VALOR_TOTAL"));
    }
    // The hand-worked April of the fixture: 150 capped, 33.33 % to 100.01, less DE 4 and AI 1.
    EXPECT_EQ(Passos(l.Item(5)), "15000|10001|10001|9501|0|9501|9501");
    dm.FechaQueryGenerico(ds);

    // The monthly rows of the yearly formula lack three of the summary's
    // columns: refused by name, and the list keeps what it had.
    ui::DataSource* anual = dm.AntecParcResumo_2("123", "1", "2024", 1, "1");
    try {
        l.CarregaDoDataSet(*anual->DataSet());
        ADD_FAILURE() << "loaded";
    } catch (const Rotinasgerais::Erro& e) {
        EXPECT_TRUE(e.message().contains("TOT_PERC_REDU, ACRESC, VALOR_TOTAL")) << e.message();
    }
    dm.FechaQueryGenerico(anual);
    EXPECT_EQ(l.Quantidade(), 8);
    EXPECT_EQ(l.ListaTotaisAno.size(), 3u);
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(ResumoParcial, SummaryListCarriesTheMarchBalanceIntoApril) {
    // March ends at 18 - 26.50 paid - 2 other = -10.50; April's 95.01 then
    // takes it (84.51) when the previous negative balance is compensated;
    // zeroing shows March as 0 but still carries it.
    struct C {
        const char* caso;
        int carrega, zera;
        QString marco, abril;  // SdoAntNeg|Arecolher4|Arecolher5 in cents
    };
    const C casos[] = {
        {"no carry", 0, 0, "0|-850|-1050", "0|9501|9501"},
        {"carry", 1, 0, "0|-850|-1050", "-1050|8451|8451"},
        {"carry, zeroed", 1, 1, "0|0|0", "-1050|8451|8451"},
    };
    for (const C& c : casos) {
        SCOPED_TRACE(c.caso);
        TListaResAntParc l;
        l.CompensaPagtos = l.CompensaAiNfDe = 1;
        l.CompensaSdoNegativo = c.carrega;
        l.ZeraSaldosNegativos = c.zera;
        ui::DataSource* ds = dm.AntecParcResumo_3(Opcoes("2024", "1"));
        l.CarregaDoDataSet(*ds->DataSet());
        dm.FechaQueryGenerico(ds);
        const auto passos = [&](int k) {
            const TItemResAntParc& i = l.Item(k);
            return QString::number(i.SdoAntNeg.value) + "|" + QString::number(i.Arecolher4.value) + "|" +
                   QString::number(i.Arecolher5.value);
        };
        ASSERT_EQ(l.Quantidade(), 6);
        EXPECT_EQ(l.Item(2).Mes, 3);
        EXPECT_EQ(passos(2), c.marco);
        EXPECT_EQ(passos(3), c.abril);
    }
}
