// The client-side walk of the monthly total-anticipation statement: a table
// of switch settings over three hand-worked months, its CSV against a golden
// file, loading from the summary of a real database (which replaces what the
// list held and refuses a dataset without the agreed columns), and the
// agreement of the walk with the summary's own figures.

#include "ResAntecTotalTeste.h"

#include "records/TBaseOpcRelAnt.h"
#include "db/query/TListaResAntTotal.h"
#include "TestSupport.h"

#include <QBuffer>
#include <QFile>
#include <QTableWidget>

namespace {

fb::Decimal V(qint64 centavos) { return fb::Decimal{centavos, -2}; }
qint64 Cent(const fb::Decimal& d) { return d.rescaled(-2).value; }

// Month 1: 1,000.00 calculated, 300.00 retained, 800.00 paid (+12.34 interest,
//          1.50 surcharge), 50.00 AI/NF, 25.00 DE, 10.00 other abatements.
// Month 2: 500.00 calculated, 100.00 paid, 40.00 other abatements.
// Month 3: nothing.
TListaResAntTotal TresMeses() {
    TListaResAntTotal l;
    TItemResAntTotal m;
    m.Ok = true;
    m.Ano = 2024;
    m.Mes = 1;
    m.AntCalculada = V(100000);
    m.IcmsRetido = V(30000);
    m.ValorPrinc = V(80000);
    m.VlrAiNf = V(5000);
    m.VlrDenExp = V(2500);
    m.VlrRedOutros = V(1000);
    m.Juros = V(1234);
    m.AcresMoratorios = V(150);
    m.ValorTotalRecolhido = V(81384);
    l.Adiciona(m);
    m.Limpa();
    m.Ok = true;
    m.Ano = 2024;
    m.Mes = 2;
    m.AntCalculada = V(50000);
    m.ValorPrinc = V(10000);
    m.VlrRedOutros = V(4000);
    m.ValorTotalRecolhido = V(10000);
    l.Adiciona(m);
    m.Limpa();
    m.Ok = true;
    m.Ano = 2024;
    m.Mes = 3;
    l.Adiciona(m);
    return l;
}

// VlrDevido1..3, Arecolher4, SdoNegAnter, Arecolher5, SdoNegAtual of a row, in cents.
std::vector<qint64> Saldos(const TItemResAntTotal& i) {
    return {Cent(i.VlrDevido1), Cent(i.VlrDevido2), Cent(i.VlrDevido3), Cent(i.Arecolher4),
            Cent(i.SdoNegAnter), Cent(i.Arecolher5), Cent(i.SdoNegAtual)};
}

}  // namespace

TEST(ListaResAntTotal, WalkFollowsTheSwitchesAndCarriesBeforeZeroing) {
    struct C {
        const char* nome;
        int pagtos, aiNfDe, outros, carrega, zeraSaldos, zeraFinal;
        std::vector<qint64> mes1, mes2, total;
    };
    const C casos[] = {
        {"nothing but the retained ICMS", 0, 0, 0, 0, 0, 0,
         {70000, 70000, 70000, 70000, 0, 70000, 0}, {50000, 50000, 50000, 50000, 0, 50000, 0},
         {120000, 120000, 120000, 120000, 0, 120000, 0}},
        {"payments", 1, 0, 0, 0, 0, 0,
         {70000, -10000, -10000, -10000, 0, -10000, -10000}, {50000, 40000, 40000, 40000, 0, 40000, 0},
         {120000, 30000, 30000, 30000, 0, 30000, 0}},
        {"payments, AI/NF and DE, other abatements", 1, 1, 1, 0, 0, 0,
         {70000, -10000, -17500, -18500, 0, -18500, -18500}, {50000, 40000, 40000, 36000, 0, 36000, 0},
         {120000, 30000, 22500, 17500, 0, 17500, 0}},
        {"other abatements shown but not subtracted", 1, 1, 0, 0, 0, 0,
         {70000, -10000, -17500, -17500, 0, -17500, -17500}, {50000, 40000, 40000, 40000, 0, 40000, 0},
         {120000, 30000, 22500, 22500, 0, 22500, 0}},
        {"with the carry", 1, 1, 1, 1, 0, 0,
         {70000, -10000, -17500, -18500, 0, -18500, -18500}, {50000, 40000, 40000, 36000, -18500, 17500, 0},
         {120000, 30000, 22500, 17500, 0, -1000, 0}},
        {"negatives shown as zero, the carry kept", 1, 1, 1, 1, 1, 1,
         {70000, 0, 0, 0, 0, 0, -18500}, {50000, 40000, 40000, 36000, -18500, 17500, 0},
         {120000, 40000, 40000, 36000, 0, 17500, 0}},
    };
    for (const C& c : casos) {
        SCOPED_TRACE(c.nome);
        TListaResAntTotal l = TresMeses();
        l.CompensaPagtos = c.pagtos;
        l.CompensaAiNfDe = c.aiNfDe;
        l.CompensaOutrasReduc = c.outros;
        l.CompensaSdoNegativo = c.carrega;
        l.ZeraSaldosNegativos = c.zeraSaldos;
        l.ZeraArecolherNegativo = c.zeraFinal;
        l.CalculaSaldos();
        ASSERT_EQ(l.Quantidade(), 4);
        EXPECT_EQ(Saldos(l.Item(0)), c.mes1);
        EXPECT_EQ(Saldos(l.Item(1)), c.mes2);
        // Month 3 starts from month 2's balance, which is never negative here.
        EXPECT_EQ(Saldos(l.Item(2)), (std::vector<qint64>{0, 0, 0, 0, 0, 0, 0}));
        EXPECT_EQ(Saldos(l.Item(3)), c.total);
        EXPECT_EQ((std::pair{l.Item(3).Ano, l.Item(3).Mes}), (std::pair{0, 0}));
        EXPECT_EQ(Cent(l.Item(3).AntCalculada), 150000);
        EXPECT_EQ(Cent(l.TotalGeral.ValorTotalRecolhido), 91384);
        // A second walk replaces the grand total instead of walking it.
        l.CalculaSaldos();
        EXPECT_EQ(l.Quantidade(), 4);
        EXPECT_EQ(Saldos(l.Item(3)), c.total);
    }
}

TEST(ListaResAntTotal, CsvLinesAndGridShowEveryRowWithTheGrandTotal) {
    TListaResAntTotal l = TresMeses();
    l.CompensaPagtos = l.CompensaAiNfDe = l.CompensaOutrasReduc = l.CompensaSdoNegativo = 1;
    l.ZeraSaldosNegativos = l.ZeraArecolherNegativo = 1;
    l.CalculaSaldos();
    QBuffer csv;
    csv.open(QIODevice::WriteOnly);
    EXPECT_TRUE(l.GravaCsv(csv));
    QFile golden(testsupport::fixturePath(QStringLiteral("anticipation/ResAntTot_meses.csv")));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(csv.data(), golden.readAll());
    // A device that takes nothing (open for reading only) is reported.
    QBuffer fechado;
    fechado.open(QIODevice::ReadOnly);
    EXPECT_FALSE(l.GravaCsv(fechado));

    QTableWidget grade;
    l.ExibeNaGrade(&grade);
    EXPECT_EQ(grade.columnCount(), 19);
    EXPECT_EQ(grade.rowCount(), 5);
    auto texto = [&grade](int r, int c) { return grade.item(r, c) ? grade.item(r, c)->text() : QString("<vazia>"); };
    EXPECT_EQ(texto(0, 0), "ANO");
    EXPECT_EQ(texto(0, 12), "SDO.NEG.ANTER");
    EXPECT_EQ(texto(0, 14), "SDO.NEG.ATUAL");
    EXPECT_EQ(texto(0, 18), "TOTAL RECOLHIDO");
    EXPECT_EQ(QStringList({texto(1, 0), texto(1, 1), texto(1, 2), texto(1, 14), texto(1, 15)}),
              QStringList({"2024", "01", "1.000,00", "-185,00", "12,34"}));
    EXPECT_EQ(QStringList({texto(2, 12), texto(2, 13)}), QStringList({"-185,00", "175,00"}));
    // The total row is named, not dated "0 | 00".
    EXPECT_EQ(QStringList({texto(4, 0), texto(4, 1), texto(4, 4)}), QStringList({"TOTAL", "", "1.200,00"}));
    EXPECT_EQ(grade.columnWidth(1), 30);
    EXPECT_EQ(grade.columnWidth(2), 100);
}

TEST(ListaResAntTotal, IndexOutsideTheListIsRefusedWithItsBounds) {
    TListaResAntTotal l;
    EXPECT_THROW(l.AnoInicial(), std::out_of_range);
    l = TresMeses();
    EXPECT_EQ(l.AnoInicial(), "2024");
    try {
        l.Item(3);
        ADD_FAILURE() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "indice de elemento (3) fora do limite 3");
    }
    EXPECT_THROW(l.Item(-1), std::out_of_range);
    // An empty walk leaves only the grand total, every value 0.
    TListaResAntTotal vazia;
    vazia.CalculaSaldos();
    ASSERT_EQ(vazia.Quantidade(), 1);
    EXPECT_EQ(Cent(vazia.Item(0).Arecolher5), 0);
    vazia.Limpa();
    EXPECT_EQ(vazia.Quantidade(), 0);
    EXPECT_FALSE(vazia.Ok);
}

TEST_F(ResumoTotal, ListLoadedFromTheSummaryAgreesWithItsFiguresAndReplacesItsRows) {
    ui::DataSource* ds = dm.AntecTotalResumo("123", "1", "2024", true);
    TListaResAntTotal l;
    l.CompensaPagtos = l.CompensaAiNfDe = l.CompensaOutrasReduc = 1;
    l.CarregaDoDataSet(*ds->DataSet());
    l.CarregaDoDataSet(*ds->DataSet());  // a second load replaces the months
    ASSERT_EQ(l.Quantidade(), 7);
    EXPECT_TRUE(l.Ok);
    fb::Query& q = *ds->DataSet();
    int i = 0;
    for (q.First(); !q.Eof(); q.Next(), ++i) {
        SCOPED_TRACE(i);
        const TItemResAntTotal& m = l.Item(i);
        EXPECT_EQ(m.Mes, q.FieldByName("MES").AsString().toInt());
        EXPECT_EQ(Cent(m.VlrDevido2), Centavos(q.FieldByName("VALOR_A_RECOLHER").AsString()));
        EXPECT_EQ(Cent(m.VlrDevido3), Centavos(q.FieldByName("A_RECOLHER_2").AsString()));
        EXPECT_EQ(Cent(m.Arecolher4), Centavos(q.FieldByName("A_RECOLHER_3").AsString()));
    }
    // The year: 59.65 + 229.60 + 0 + 195.00 - 35.00 - 25.00.
    EXPECT_EQ(Cent(l.Item(6).Arecolher4), 42425);
    EXPECT_EQ(Cent(l.Item(6).ValorTotalRecolhido), 47075);
    dm.FechaQueryGenerico(ds);

    // Negatives shown as zero: the balance after retained ICMS and payments
    // is the floored summary's A_RECOLHER.
    ds = dm.AntecTotalResumo("123", "1", "2024", false);
    l.ZeraSaldosNegativos = 1;
    l.CarregaDoDataSet(*ds->DataSet());
    const QStringList piso = Le(ds, {"A_RECOLHER"});
    for (int k = 0; k < piso.size(); ++k) EXPECT_EQ(Cent(l.Item(k).VlrDevido2), Centavos(piso[k])) << k;

    // The report's summary names its columns otherwise: refused whole, the
    // list keeps what it held.
    TOpcRelAntTotal opcoes;
    opcoes.CodEstab = "1";
    ds = dm.AntecTotalResumo_2(opcoes);
    try {
        l.CarregaDoDataSet(*ds->DataSet());
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "resumo da antecipação total sem a coluna C_ANT_RECOLHER");
    }
    EXPECT_EQ(l.Quantidade(), 7);
    dm.FechaQueryGenerico(ds);
}
