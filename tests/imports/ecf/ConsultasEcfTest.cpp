// The queries of the ECF store on a real store: the corpus dump imported as
// a user imports it, then the lists of the import window, the yearly totals
// of the taxpayer and the workbench's drill-down from the year to the items
// of one coupon, against figures added up by hand from the dump's lines;
// small hand-made rows for the dates, scales and texts the dump does not
// hold; the pool and the error texts.

#include "TestSupport.h"
#include "common/QueryPool.h"
#include "fb/Query.h"
#include "imports/ecf/Tdmecf.h"
#include "common/TVarDb.h"
#include "ui/DataSource.h"
#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>
#include <functional>
#include <vector>

// Readable failures.
void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
void PrintTo(const QStringList& l, std::ostream* os) { *os << '{' << l.join(QStringLiteral("; ")).toStdString() << '}'; }

namespace {

const QString kCnpj = QStringLiteral("18219329000103");
const QString kFab = QStringLiteral("BE050775600700016162");

template <typename F>
QString Falha(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return QStringLiteral("<nothing raised>");
}

// An exact number with every decimal of its scale: 2.100, 267.99, 2100.
QString Exato(const fb::Field& f) {
    const fb::Decimal d = f.AsDecimal();
    const int casas = d.scale < 0 ? -d.scale : 0;
    QString t = QString::number(d.value < 0 ? -d.value : d.value).rightJustified(casas + 1, u'0');
    if (casas > 0) t.insert(t.size() - casas, u'.');
    return d.value < 0 ? QLatin1Char('-') + t : t;
}

// Every row of a result, the columns asked for joined by "|": numbers exact,
// texts trimmed, dates dd/mm/yyyy, NULL as "-". Rows sorted, since the
// drill-down's queries impose no order.
QStringList Linhas(ui::DataSource* ds, const QStringList& colunas, bool ordena = true) {
    QStringList r;
    fb::Query* q = ds ? ds->DataSet() : nullptr;
    if (!q) return {QStringLiteral("<no result>")};
    for (q->First(); !q->Eof(); q->Next()) {
        QStringList c;
        for (const QString& nome : colunas) {
            const fb::Field f = q->FieldByName(nome);
            if (f.IsNull()) c << QStringLiteral("-");
            else if (f.Def().type == fb::FieldType::String) c << f.AsString().trimmed();
            else if (f.Def().type == fb::FieldType::Date) c << f.AsString();
            else c << Exato(f);
        }
        r << c.join(u'|');
    }
    q->First();
    if (ordena) std::sort(r.begin(), r.end());
    return r;
}

// The sum of a column over a result, exact at two decimals.
QString Soma(ui::DataSource* ds, const QString& coluna) {
    fb::Decimal s{0, -2};
    fb::Query* q = ds->DataSet();
    for (q->First(); !q->Eof(); q->Next()) s.value += q->FieldByName(coluna).AsDecimal().rescaled(-2).value;
    q->First();
    const QString t = QString::number(s.value).rightJustified(3, u'0');
    return t.left(t.size() - 2) + u'.' + t.right(2);
}

class ConsultasEcfTest : public ::testing::Test {
protected:
    void SetUp() override {
        VarDbImpEcf.Limpa();
        VarDbImpEcf.diretorio = pasta.path();
        VarDbImpEcf.arquivo = QStringLiteral("ECF.FDB");
        VarDbImpEcf.usuario = QStringLiteral("SYSDBA");
        VarDbImpEcf.cnpj = kCnpj;
        ASSERT_TRUE(dm.AbreBancoDeDados());
        dialogos.clear();
    }
    void TearDown() override {
        for (int i = 1; i <= dm.pool().Quantidade(); ++i) dm.FechaQueryGenerico(dm.pool().ds(i));
        dm.FechaBancoDeDados();
    }

    // The corpus dump imported as the import window imports it.
    void ImportaCorpus() {
        const QString destino = pasta.file(QStringLiteral("01_arquivo.tdm"));
        ASSERT_TRUE(QFile::copy(testsupport::corpusPath(QStringLiteral("ecf/01_arquivo.tdm")), destino));
        ASSERT_TRUE(dm.AbreTdmEcfTxt(destino)) << dm.Log.join(u'\n').toStdString();
        ASSERT_EQ(dm.UltimoResultado.falhas, 0);
    }
    QString Um(const QString& sql) {
        fb::Query q(dm.db, &dm.tr);
        q.setSql(sql);
        q.Open();
        const QString v = q.Eof() ? QString() : q.Fields(0).AsString();
        q.Close();
        return v;
    }
    void Sql(const QString& sql) { dm.EnviaComandoDb(sql); }
    // A hand-made reduction Z of batch 1, with the columns the queries read.
    void Reducao(int codigo, const char* fab, int crz, const char* movim, const char* emissao, const char* venda) {
        Sql(QStringLiteral("INSERT INTO A112_REGE12 (CODIGO, CODIGOIMP, TIPO, NUMFAB, CRZ, DATAMOVIM, DATAEMISSAO, "
                           "VENDABRUDIA) VALUES (%1, 1, 'E12', '%2', %3, '%4', '%5', %6)")
                .arg(codigo)
                .arg(QString::fromLatin1(fab).replace(u'\'', QStringLiteral("''")))
                .arg(crz)
                .arg(QLatin1String(movim), QLatin1String(emissao), QLatin1String(venda)));
    }
    // The result given back to the pool at once, as a window does after use.
    QStringList Le(ui::DataSource* ds, const QStringList& colunas, bool ordena = true) {
        const QStringList r = Linhas(ds, colunas, ordena);
        dm.FechaQueryGenerico(ds);
        return r;
    }

    testsupport::TempFolder pasta;
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    Tdmecf dm;
};

}  // namespace

// ---- the corpus dump ------------------------------------------------------------

// Sums of the 136 E14 lines by hand: net totals 225.382,89 in all, of which
// the two cancelled coupons of 24/04 (the 'S' after the net total) make
// 2.549,20; gross totals of the others 225.903,02. The 20 E12 lines add up
// to 229.100,29, all with movement dates in April 2015.
TEST_F(ConsultasEcfTest, TheYearsMonthsAndDaysOfTheDumpLeaveCancelledCouponsOutOfTheSales) {
    ImportaCorpus();
    EXPECT_EQ(Le(dm.TotAnuaisTdm(), {"ANO", "TOTLIQUIDO"}), QStringList{"2015|222833.69"});

    // The taxpayer's years in hundredths, its CNPJ written as the user may
    // type it; another taxpayer has none.
    const QStringList colunas{"CNPJ", "ANO", "TOTAL_BRUTO", "TOTAL_LIQUIDO"};
    for (const QString& cnpj : {kCnpj, QStringLiteral("18.219.329/0001-03")})
        EXPECT_EQ(Le(dm.TotaisAnuais(cnpj), colunas), QStringList{"18219329000103|2015|22590302.00|22283369.00"})
            << cnpj.toStdString();
    EXPECT_EQ(Le(dm.TotaisAnuais(QStringLiteral("11222333000181")), colunas), QStringList{});

    EXPECT_EQ(Le(dm.TotMensaisTdm(QStringLiteral("2015")), {"ANO", "MES", "TOT_VENDA_BRUTA"}),
              QStringList{"2015|4|229100.29"});
    ui::DataSource* dias = dm.TotDiariosTdm(QStringLiteral("2015"), QStringLiteral("4"));
    const QStringList d = Linhas(dias, {"DATAMOVIM", "VENDA_BRUTA_DIA"});
    EXPECT_EQ(d.size(), 20);
    EXPECT_TRUE(d.contains(QStringLiteral("01/04/2015|8614.82")));
    // Days and month come from the same reductions: they agree.
    EXPECT_EQ(Soma(dias, QStringLiteral("VENDA_BRUTA_DIA")), QStringLiteral("229100.29"));
    dm.FechaQueryGenerico(dias);

    // On 24/04 the ECF's own partial totalizer 01T1800 holds what the
    // coupons not cancelled add up to: 12.014,57 (14.563,77 with the two).
    ui::DataSource* dia = dm.MovimDoDiaTdm(QStringLiteral("24/04/2015"));
    ASSERT_EQ(dia->DataSet()->RecordCount(), 1);
    const QString reducao = dia->DataSet()->FieldByName(QStringLiteral("CODIGO")).AsString();
    dm.FechaQueryGenerico(dia);
    ui::DataSource* cupons = dm.CsCuponsFiscaisCrzTdm(kFab, QStringLiteral("24/04/2015"));
    const QStringList c = Linhas(cupons, {"INDICACANCELA"});
    EXPECT_EQ(c.size(), 12);
    EXPECT_EQ(c.count(QStringLiteral("S")), 2);
    EXPECT_EQ(Soma(cupons, QStringLiteral("TOTLIQUIDO")), QStringLiteral("14563.77"));
    dm.FechaQueryGenerico(cupons);
    EXPECT_TRUE(Le(dm.CsTotParciaisTdm(kFab, reducao), {"TOTPARCIAL", "VLRACUMULADO"})
                    .contains(QStringLiteral("01T1800|1201457.00")));
    EXPECT_EQ(Um(QStringLiteral("SELECT SUM(TOTLIQUIDO) FROM A114_REGE14 WHERE DATAINIEMISSAO = '2015-04-24' "
                                "AND INDICACANCELA <> 'S'")),
              QStringLiteral("1201457"));
}

// Reduction 2017 of 01/04/2015 (line 12) and its details of lines 32-33,
// 570-571 and 610-616; the nine coupons of that day (lines 74-82) and the
// items of coupon 017250 (lines 210-211: decimals 3 and 2).
TEST_F(ConsultasEcfTest, TheDayOfTheDumpDrillsDownToItsReductionTotalizersPaymentsCouponsAndItems) {
    ImportaCorpus();
    ui::DataSource* dia = dm.MovimDoDiaTdm(QStringLiteral("01/04/2015"));
    EXPECT_EQ(Linhas(dia, {"DATAMOVIM", "VENDA_BRUTA_DIA", "NUMFAB", "CRZ", "COO", "CRO", "DATAEMISSAO"}),
              QStringList{"01/04/2015|8614.82|BE050775600700016162|2017.00|27746.00|3.00|01/04/2015"});
    const QString reducao = dia->DataSet()->FieldByName(QStringLiteral("CODIGO")).AsString();
    const QString numFab = dia->DataSet()->FieldByName(QStringLiteral("NUMFAB")).AsString();
    dm.FechaQueryGenerico(dia);

    EXPECT_EQ(Le(dm.CsTotParciaisTdm(numFab, reducao), {"TOTPARCIAL", "VLRACUMULADO", "CRZ"}),
              (QStringList{"01T1800|848032.00|2017.00", "DT|13450.00|2017.00"}));
    EXPECT_EQ(Le(dm.CsTotNaoFiscaisTdm(numFab, reducao), {"TOTNAOFISCAL", "VLRACUMULADO"}),
              (QStringList{"Sangria|0.00", "Suprimento|0.00"}));
    EXPECT_EQ(Le(dm.CsMeiosPagtoTrocoTdm(numFab, reducao), {"DESCRICAO", "VLRACUMULADO"}),
              (QStringList{"CARTAO CREDITO|3434.71", "CARTAO DEBITO|0.00", "CHEQUE A VISTA|0.00", "CHEQUE-PRE|0.00",
                           "CHEQUE|3745.61", "Dinheiro|1300.00", "TROCO|0.00"}));
    // Another reduction's key on the same ECF gives none of these rows.
    const QString outra = Um(QStringLiteral("SELECT CODIGO FROM A112_REGE12 WHERE CRZ = 2018"));
    EXPECT_EQ(Le(dm.CsTotParciaisTdm(numFab, outra), {"CRZ"}), (QStringList{"2018.00", "2018.00"}));

    ui::DataSource* cupons = dm.CsCuponsFiscaisCrzTdm(numFab, QStringLiteral("01/04/2015"));
    EXPECT_EQ(cupons->DataSet()->RecordCount(), 9);
    EXPECT_EQ(Soma(cupons, QStringLiteral("TOTLIQUIDO")), QStringLiteral("8480.32"));
    EXPECT_TRUE(Linhas(cupons, {"NUMDOCTO", "SUBTOTDOCTO", "TOTLIQUIDO", "INDICACANCELA"})
                    .contains(QStringLiteral("017250|1216.00|1216.00|N")));
    dm.FechaQueryGenerico(cupons);

    const QString cupom = Um(QStringLiteral("SELECT CODIGO FROM A114_REGE14 WHERE NUMDOCTO = '017250'"));
    EXPECT_EQ(Le(dm.CsDetalhesCuponFiscalTdm(cupom),
                 {"QUANTIDADE", "VLRUNITARIO", "DESCITEM", "VLRTOTLIQ", "QUANTIDADE_2", "VLRUNITARIO_2", "DESCITEM_2",
                  "VLRTOTLIQ_2"}),
              (QStringList{"2.100|267.99|0.00|562.77|2100.00|26799.00|0.00|56277.00",
                           "2.700|267.99|70.34|653.23|2700.00|26799.00|7034.00|65323.00"}));
}

// The import window's lists cover the whole store in their order; its
// details are those of the key given.
TEST_F(ConsultasEcfTest, TheWindowsListsHoldEveryReductionAndCouponAndTheirDetailsComeByKey) {
    ImportaCorpus();
    ui::DataSource* reducoes = dm.ConsultaReducoesZ();
    const QStringList crz = Linhas(reducoes, {"CRZ"}, false);
    EXPECT_EQ(crz.size(), 20);
    EXPECT_EQ(crz.first(), QStringLiteral("2017.00"));
    EXPECT_TRUE(std::is_sorted(crz.begin(), crz.end()));
    dm.FechaQueryGenerico(reducoes);
    ui::DataSource* cupons = dm.ConsultaCuponsFiscais();
    const QStringList docs = Linhas(cupons, {"NUMDOCTO"}, false);
    EXPECT_EQ(docs.size(), 136);
    EXPECT_TRUE(std::is_sorted(docs.begin(), docs.end()));
    dm.FechaQueryGenerico(cupons);

    const QString reducao = Um(QStringLiteral("SELECT CODIGO FROM A112_REGE12 WHERE CRZ = 2017"));
    EXPECT_EQ(Le(dm.CsDetRedZTotParc(reducao), {"TOTPARCIAL", "VLRACUMULADO"}),
              (QStringList{"01T1800|848032.00", "DT|13450.00"}));
    EXPECT_EQ(Le(dm.CsDetRedZTotNaoFisc(reducao), {"TOTNAOFISCAL"}), (QStringList{"Sangria", "Suprimento"}));
    EXPECT_EQ(Le(dm.CsDetRedZMeiosPagtos(reducao), {"VLRACUMULADO"}).size(), 7);
    const QString cupom = Um(QStringLiteral("SELECT CODIGO FROM A114_REGE14 WHERE NUMDOCTO = '017250'"));
    EXPECT_EQ(Le(dm.DetCupFiscItens(cupom), {"VLRTOTLIQ", "DESCITEM"}),
              (QStringList{"56277.00|0.00", "65323.00|7034.00"}));
    EXPECT_EQ(Le(dm.DetCupFiscMeiosPagtos(cupom), {"MEIOPAGTO", "VLRPAGO"}), QStringList{"Dinheiro|121600.00"});
}

// ---- hand-made rows ---------------------------------------------------------------

// A reduction of movement day 30/04 issued at 01/05 belongs to April as a
// month and as a day; years and months without reductions give no rows.
TEST_F(ConsultasEcfTest, AReductionIssuedAfterMidnightCountsInTheMonthAndAmongTheDaysOfItsMovement) {
    Reducao(1, "FAB1", 10, "2015-04-29", "2015-04-29", "10000");
    Reducao(2, "FAB1", 11, "2015-04-30", "2015-05-01", "25050");
    Reducao(3, "FAB1", 12, "2015-05-02", "2015-05-02", "700");

    EXPECT_EQ(Le(dm.TotMensaisTdm(QStringLiteral("2015")), {"MES", "TOT_VENDA_BRUTA"}),
              (QStringList{"4|350.50", "5|7.00"}));
    EXPECT_EQ(Le(dm.TotDiariosTdm(QStringLiteral("2015"), QStringLiteral("4")), {"DATAMOVIM", "VENDA_BRUTA_DIA"}),
              (QStringList{"29/04/2015|100.00", "30/04/2015|250.50"}));
    EXPECT_EQ(Le(dm.TotDiariosTdm(QStringLiteral("2015"), QStringLiteral("5")), {"DATAMOVIM"}),
              QStringList{"02/05/2015"});
    EXPECT_EQ(Le(dm.MovimDoDiaTdm(QStringLiteral("01/05/2015")), {"CRZ"}), QStringList{});
    EXPECT_EQ(Le(dm.TotMensaisTdm(QStringLiteral("2014")), {"MES"}), QStringList{});
    EXPECT_EQ(Le(dm.TotDiariosTdm(QStringLiteral("2015"), QStringLiteral("6")), {"DATAMOVIM"}), QStringList{});
}

// Each item scaled by its own decimal counts, the columns at the coupon's
// largest; discounts, additions and totals are hundredths whatever the
// counts; a coupon without items gives no rows.
TEST_F(ConsultasEcfTest, CouponItemsAreScaledByTheirOwnDecimalCountsAndTheirAmountsAreHundredths) {
    struct Item {
        int cupom;
        const char* qte;
        const char* vlr;
        const char* desc;
        const char* total;
        int dq;
        int dv;
    };
    const Item itens[] = {
        {1, "1500", "1990", "0", "2985", 3, 2},   // 1.500 x 19.90 = 29.85
        {1, "5", "7", "50", "3450", 0, 0},        // 5 x 7 less 0.50 = 34.50
        {2, "2", "12345", "0", "12345", 1, 3},    // unit value 12.345, total 123.45
    };
    int codigo = 0;
    for (const Item& i : itens)
        Sql(QStringLiteral("INSERT INTO A115_REGE15 (CODIGO, CODIGOIMP, CODCUPOM, QUANTIDADE, VLRUNITARIO, DESCITEM, "
                           "ACRESITEM, VLRTOTLIQ, DECIMAISQTE, DECIMAISVLR) VALUES (%1, 1, %2, %3, %4, %5, 0, %6, %7, %8)")
                .arg(++codigo)
                .arg(i.cupom)
                .arg(QLatin1String(i.qte), QLatin1String(i.vlr), QLatin1String(i.desc), QLatin1String(i.total))
                .arg(i.dq)
                .arg(i.dv));

    const QStringList colunas{"QUANTIDADE", "VLRUNITARIO", "DESCITEM", "VLRTOTLIQ", "QUANTIDADE_2", "VLRUNITARIO_2"};
    EXPECT_EQ(Le(dm.CsDetalhesCuponFiscalTdm(QStringLiteral("1")), colunas),
              (QStringList{"1.500|19.90|0.00|29.85|1500.00|1990.00", "5.000|7.00|0.50|34.50|5.00|7.00"}));
    EXPECT_EQ(Le(dm.CsDetalhesCuponFiscalTdm(QStringLiteral("2")), colunas),
              QStringList{"0.2|12.345|0.00|123.45|2.00|12345.00"});
    EXPECT_EQ(Le(dm.CsDetalhesCuponFiscalTdm(QStringLiteral("3")), colunas), QStringList{});
}

// A serial holding an apostrophe is compared as stored and leaves the
// statement whole.
TEST_F(ConsultasEcfTest, ASerialWithAnApostropheFindsItsOwnRows) {
    Reducao(1, "AB'12", 5, "2015-04-01", "2015-04-01", "100");
    Reducao(2, "AB12", 5, "2015-04-01", "2015-04-01", "200");
    Sql(QStringLiteral("INSERT INTO A113_REGE13 (CODIGO, CODIGOIMP, CODREDZ, NUMFAB, CRZ, TOTPARCIAL, VLRACUMULADO) "
                       "VALUES (1, 1, 1, 'AB''12', 5, 'T1', 100)"));
    Sql(QStringLiteral("INSERT INTO A114_REGE14 (CODIGO, CODIGOIMP, NUMFAB, NUMDOCTO, DATAINIEMISSAO, TOTLIQUIDO) "
                       "VALUES (1, 1, 'AB''12', '000001', '2015-04-01', 100)"));
    Sql(QStringLiteral("INSERT INTO A114_REGE14 (CODIGO, CODIGOIMP, NUMFAB, NUMDOCTO, DATAINIEMISSAO, TOTLIQUIDO) "
                       "VALUES (2, 1, 'AB12', '000001', '2015-04-01', 200)"));
    const QString fab = QStringLiteral("AB'12");
    EXPECT_EQ(Le(dm.CsTotParciaisTdm(fab, QStringLiteral("1")), {"NUMFAB", "TOTPARCIAL"}), QStringList{"AB'12|T1"});
    EXPECT_EQ(Le(dm.CsTotParciaisTdm(QStringLiteral("AB12"), QStringLiteral("1")), {"NUMFAB"}), QStringList{});
    EXPECT_EQ(Le(dm.CsCuponsFiscaisCrzTdm(fab, QStringLiteral("01/04/2015")), {"NUMFAB", "TOTLIQUIDO"}),
              QStringList{"AB'12|1.00"});
    EXPECT_EQ(Le(dm.CsCuponsFiscaisCrzTdm(QStringLiteral("x' OR '1'='1"), QStringLiteral("01/04/2015")), {"NUMFAB"}),
              QStringList{});
}

// Coupons of two batches of the taxpayer add up, whatever form its CNPJ
// was stored in; a cancelled coupon and another taxpayer's batch do not.
TEST_F(ConsultasEcfTest, TheYearlyTotalsOfATaxpayerSumItsBatchesWithoutTheCancelledCoupons) {
    Sql(QStringLiteral("INSERT INTO A100_CADIMPORTA (CODIGO, CNPJ) VALUES (1, '01234567000189')"));
    Sql(QStringLiteral("INSERT INTO A100_CADIMPORTA (CODIGO, CNPJ) VALUES (2, '1234567000189')"));
    Sql(QStringLiteral("INSERT INTO A100_CADIMPORTA (CODIGO, CNPJ) VALUES (3, '99888777000166')"));
    struct Cupom {
        int codigo, lote;
        const char* dia;
        int bruto, liquido;
        const char* cancela;
    };
    const Cupom cupons[] = {
        {1, 1, "2014-12-31", 1000, 900, "N"}, {2, 1, "2015-01-02", 2000, 2000, "N"},
        {3, 2, "2015-06-30", 500, 450, "N"},  {4, 2, "2015-07-01", 7000, 7000, "S"},
        {5, 3, "2015-03-03", 8000, 8000, "N"},
    };
    for (const Cupom& c : cupons)
        Sql(QStringLiteral("INSERT INTO A114_REGE14 (CODIGO, CODIGOIMP, DATAINIEMISSAO, SUBTOTDOCTO, TOTLIQUIDO, "
                           "INDICACANCELA) VALUES (%1, %2, '%3', %4, %5, '%6')")
                .arg(c.codigo)
                .arg(c.lote)
                .arg(QLatin1String(c.dia))
                .arg(c.bruto)
                .arg(c.liquido)
                .arg(QLatin1String(c.cancela)));
    const QStringList colunas{"CNPJ", "ANO", "TOTAL_BRUTO", "TOTAL_LIQUIDO"};
    EXPECT_EQ(Le(dm.TotaisAnuais(QStringLiteral("1234567000189")), colunas, false),
              (QStringList{"01234567000189|2014|1000.00|900.00", "01234567000189|2015|2500.00|2450.00"}));
    EXPECT_EQ(Le(dm.TotAnuaisTdm(), {"ANO", "TOTLIQUIDO"}), (QStringList{"2014|9.00", "2015|104.50"}));
}

// ---- SINTEGRA 60 rows ------------------------------------------------------------

// April 2015 of the dump: its 20 reductions (the first CRZ 2017 of line 12:
// COO 027746, CRO 000003, sale 861482), their 40 partial totalizers, none
// of them zero, and the items of the month per product and totalizer,
// lines 210 on: 0209026001132 sold 3600 for 89590 of which one item of 600
// for 15078 is cancelled; 0108003001007 6000 for 1591367, none cancelled.
TEST_F(ConsultasEcfTest, TheSintegra60RowsOfAMonthOfTheDump) {
    ImportaCorpus();
    const QString ini = QStringLiteral("01/04/2015"), fim = QStringLiteral("30/04/2015");
    const QStringList m = Le(dm.SintegraR60M(ini, fim),
                             {"TIPO", "SUBTIPO", "CRZ", "COO_INICIAL", "COO_FINAL", "CRO", "MODELO", "VENDABRUDIA",
                              "ACUM_GERAL", "DATAEMISSAO"},
                             false);
    ASSERT_EQ(m.size(), 20);
    EXPECT_EQ(m.first(), QStringLiteral("60|M|2017.00|27746.00|27746.00|3.00|D2|861482.00|861482.00|01/04/2015"));
    EXPECT_EQ(Le(dm.SintegraR60A(ini, fim, false), {"TIPO"}).size(), 40);
    EXPECT_EQ(Le(dm.SintegraR60A(ini, fim, true), {"TIPO"}).size(), 40);
    const QString reducao = Um(QStringLiteral("SELECT CODIGO FROM A112_REGE12 WHERE CRZ = 2017"));
    EXPECT_EQ(Le(dm.SintegraR60A(reducao), {"SUBTIPO", "TOTPARCIAL", "VLRACUMULADO", "DATAMOVIM"}),
              (QStringList{"A|01T1800|848032.00|01/04/2015", "A|DT|13450.00|01/04/2015"}));

    const QStringList r = Le(dm.SintegraR60R(ini, fim),
                             {"ANO", "MES", "CODPRODSERV", "TOTPARCIAL", "QUANTIDADE", "VALOR_LIQUIDO", "BC_ICMS"});
    EXPECT_TRUE(r.contains(QStringLiteral("2015|4|0209026001132|01T1800|3000.00|74512.00|0"))) << r.join(u'\n').toStdString();
    EXPECT_TRUE(r.contains(QStringLiteral("2015|4|0108003001007|01T1800|6000.00|1591367.00|0")));
    EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM A115_REGE15 WHERE INDCANCELA = 'S' AND CODPRODSERV = '0209026001132'")),
              QStringLiteral("1"));

    // The initial day after the final: nothing.
    EXPECT_EQ(Le(dm.SintegraR60M(fim, ini), {"CRZ"}), QStringList{});
    EXPECT_EQ(Le(dm.SintegraR60A(fim, ini, false), {"TIPO"}), QStringList{});
    EXPECT_EQ(Le(dm.SintegraR60R(QStringLiteral("01/05/2015"), fim), {"ANO"}), QStringList{});
}

// Hand-made reductions and items for the bounds, the zeros, "OPNF", the
// months of 60R, the cancelled items and the rows without a parent.
TEST_F(ConsultasEcfTest, TheSintegra60RowsKeepToTheirPeriodAndLeaveOutWhatIsNoSale) {
    Reducao(1, "FAB-B", 7, "2015-04-30", "2015-04-30", "300");
    Reducao(2, "FAB-A", 9, "2015-04-30", "2015-04-30", "100");
    Reducao(3, "FAB-A", 10, "2015-05-01", "2015-05-01", "100");
    struct Totalizador {
        int codigo, reducao;
        const char* codigoTot;
        const char* valor;
    };
    const Totalizador totais[] = {{1, 1, "T01", "500"}, {2, 1, "OPNF", "20"}, {3, 1, "F1", "0"},
                                  {4, 1, "I1", "-5"},   {5, 1, "N1", "NULL"}, {6, 99, "T01", "70"}};
    for (const Totalizador& t : totais)
        Sql(QStringLiteral("INSERT INTO A113_REGE13 (CODIGO, CODIGOIMP, CODREDZ, NUMFAB, TOTPARCIAL, VLRACUMULADO) "
                           "VALUES (%1, 1, %2, 'FAB-B', '%3', %4)")
                .arg(t.codigo)
                .arg(t.reducao)
                .arg(QLatin1String(t.codigoTot), QLatin1String(t.valor)));

    // Both bounds inclusive; same movement day ordered by serial.
    EXPECT_EQ(Le(dm.SintegraR60M(QStringLiteral("30/04/2015"), QStringLiteral("30/04/2015")), {"NUMFAB", "CRZ"}, false),
              (QStringList{"FAB-A|9.00", "FAB-B|7.00"}));
    EXPECT_EQ(Le(dm.SintegraR60M(QStringLiteral("01/04/2015"), QStringLiteral("01/05/2015")), {"CRZ"}).size(), 3);
    const QString ini = QStringLiteral("01/04/2015"), fim = QStringLiteral("30/04/2015");
    EXPECT_EQ(Le(dm.SintegraR60A(ini, fim, false), {"TOTPARCIAL", "VLRACUMULADO"}),
              (QStringList{"F1|0.00", "I1|-5.00", "N1|-", "OPNF|20.00", "T01|500.00"}));
    EXPECT_EQ(Le(dm.SintegraR60A(ini, fim, true), {"TOTPARCIAL"}), (QStringList{"OPNF", "T01"}));
    EXPECT_EQ(Le(dm.SintegraR60A(QStringLiteral("1")), {"TOTPARCIAL"}), (QStringList{"F1", "I1", "N1", "T01"}));

    // Coupons of November 2010 to April 2011; items of one cancelled coupon,
    // one cancelled item, and one item of a coupon that is not there.
    struct Cupom {
        int codigo;
        const char* dia;
        const char* cancela;
    };
    const Cupom cupons[] = {{1, "2010-11-30", "N"}, {2, "2010-12-01", "N"}, {3, "2011-01-15", "N"},
                            {4, "2011-03-31", "N"}, {5, "2011-03-10", "S"}, {6, "2011-04-01", "N"}};
    for (const Cupom& c : cupons)
        Sql(QStringLiteral("INSERT INTO A114_REGE14 (CODIGO, CODIGOIMP, DATAINIEMISSAO, INDICACANCELA) "
                           "VALUES (%1, 1, '%2', '%3')")
                .arg(c.codigo)
                .arg(QLatin1String(c.dia), QLatin1String(c.cancela)));
    struct Item {
        int codigo, cupom;
        const char* produto;
        int qte, valor;
        const char* cancela;
    };
    const Item itens[] = {{1, 1, "P1", 1, 100, "N"},  {2, 2, "P1", 2, 200, "N"},  {3, 2, "P1", 3, 300, "N"},
                          {4, 3, "P2", 4, 400, "N"},  {5, 4, "P1", 5, 500, "N"},  {6, 4, "P1", 6, 600, "S"},
                          {7, 5, "P1", 7, 700, "N"},  {8, 6, "P1", 8, 800, "N"},  {9, 77, "P1", 9, 900, "N"}};
    for (const Item& i : itens)
        Sql(QStringLiteral("INSERT INTO A115_REGE15 (CODIGO, CODIGOIMP, CODCUPOM, CODPRODSERV, TOTPARCIAL, QUANTIDADE, "
                           "VLRTOTLIQ, INDCANCELA, DESCRICAO, UNIDADE) VALUES (%1, 1, %2, '%3', 'T01', %4, %5, '%6', 'X', 'UN')")
                .arg(i.codigo)
                .arg(i.cupom)
                .arg(QLatin1String(i.produto))
                .arg(i.qte)
                .arg(i.valor)
                .arg(QLatin1String(i.cancela)));
    EXPECT_EQ(Le(dm.SintegraR60R(QStringLiteral("15/12/2010"), QStringLiteral("10/03/2011")),
                 {"ANO", "MES", "CODPRODSERV", "QUANTIDADE", "VALOR_LIQUIDO"}, false),
              (QStringList{"2010|12|P1|5.00|500.00", "2011|1|P2|4.00|400.00", "2011|3|P1|5.00|500.00"}));
}

// ---- the pool and the failures ---------------------------------------------------

TEST_F(ConsultasEcfTest, TheFortySixthResultWithoutAReleaseGetsThePoolText) {
    std::vector<ui::DataSource*> abertos;
    for (int i = 0; i < Tdmecf::NumeroPares; ++i) abertos.push_back(dm.TotAnuaisTdm());
    EXPECT_EQ(dm.pool().Ocupados(), 45);
    EXPECT_EQ(Falha([this] { dm.CsDetalhesCuponFiscalTdm(QStringLiteral("1")); }),
              QStringLiteral("NENHUM COMPONENTE DE CONSULTA GENERICO DESOCUPADO(2)"));
    EXPECT_EQ(Falha([this] { dm.ConsultaReducoesZ(); }),
              QStringLiteral("NENHUM COMPONENTE DE CONSULTA GENERICO DESOCUPADO(2)"));
    dm.FechaQueryGenerico(abertos[7]);
    EXPECT_EQ(dm.MovimDoDiaTdm(QStringLiteral("01/04/2015")), abertos[7]);
}

// The window's lists and the yearly totals raise their prefix and the
// message; the drill-down adds the statement after a blank line. A failing
// query leaves its pair free.
TEST_F(ConsultasEcfTest, AFailureNamesTheOperationAndTheDrillDownShowsItsStatement) {
    struct Caso {
        const char* nome;
        std::function<ui::DataSource*(Tdmecf&)> chama;
        const char* linha;  // a line of the statement, for the drill-down
    };
    const Caso casos[] = {
        {"ConsultaReducoesZ", [](Tdmecf& m) { return m.ConsultaReducoesZ(); }, nullptr},
        {"DetCupFiscItens", [](Tdmecf& m) { return m.DetCupFiscItens(QStringLiteral("1")); }, nullptr},
        {"TotaisAnuais", [](Tdmecf& m) { return m.TotaisAnuais(kCnpj); }, nullptr},
        {"TotMensaisTdm", [](Tdmecf& m) { return m.TotMensaisTdm(QStringLiteral("2015")); },
         "WHERE  EXTRACT( YEAR FROM DATAMOVIM) = :ANO"},
        {"CsMeiosPagtoTrocoTdm", [](Tdmecf& m) { return m.CsMeiosPagtoTrocoTdm(kFab, QStringLiteral("1")); },
         "AND CODREDZ = :CODREDZ"},
        {"CsDetalhesCuponFiscalTdm", [](Tdmecf& m) { return m.CsDetalhesCuponFiscalTdm(QStringLiteral("1")); },
         "WHERE CODCUPOM = :CUPOM"},
        {"SintegraR60A", [](Tdmecf& m) { return m.SintegraR60A(QStringLiteral("1")); },
         "WHERE A.CODREDZ = :CODREDZ AND A.TOTPARCIAL NOT IN( 'OPNF' )"},
        {"SintegraR60R",
         [](Tdmecf& m) { return m.SintegraR60R(QStringLiteral("01/04/2015"), QStringLiteral("30/04/2015")); },
         "WHERE B.DATAINIEMISSAO >= :INICIO AND B.DATAINIEMISSAO < :FIM"},
    };
    dm.FechaBancoDeDados();
    for (const Caso& c : casos) {
        const QString e = Falha([&] { c.chama(dm); });
        const QString prefixo = QStringLiteral("ERRO Tdmecf::") + QLatin1String(c.nome) + u'\n';
        EXPECT_TRUE(e.startsWith(prefixo) && e.size() > prefixo.size()) << e.toStdString();
        if (c.linha) {
            EXPECT_TRUE(e.contains(QStringLiteral("\n\nSELECT"))) << e.toStdString();
            EXPECT_TRUE(e.contains(QLatin1String(c.linha))) << e.toStdString();
        } else {
            EXPECT_FALSE(e.contains(QStringLiteral("SELECT"))) << e.toStdString();
        }
        EXPECT_EQ(dm.pool().Ocupados(), 0) << c.nome;
    }
    ASSERT_TRUE(dm.AbreBancoDeDados());
    // Texts that are no day, no year or no key, also with the store open.
    EXPECT_TRUE(Falha([this] { dm.MovimDoDiaTdm(QStringLiteral("31/02/2015")); })
                    .startsWith(QStringLiteral("ERRO Tdmecf::MovimDoDiaTdm\ndata inválida: 31/02/2015\n\nSELECT\n")));
    EXPECT_TRUE(Falha([this] { dm.TotDiariosTdm(QStringLiteral("2015"), QStringLiteral("abril")); })
                    .startsWith(QStringLiteral("ERRO Tdmecf::TotDiariosTdm\n'abril'")));
    EXPECT_TRUE(Falha([this] { dm.CsDetRedZTotParc(QStringLiteral("1 OR 1=1")); })
                    .startsWith(QStringLiteral("ERRO Tdmecf::CsDetRedZTotParc\n'1 OR 1=1'")));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// Every query of the table gives the columns its callers read.
TEST_F(ConsultasEcfTest, EveryQueryGivesTheColumnsItsCallersRead) {
    ImportaCorpus();
    const std::vector<std::pair<QString, std::function<ui::DataSource*()>>> chamadas = {
        {"ConsultaReducoesZ", [this] { return dm.ConsultaReducoesZ(); }},
        {"CsDetRedZTotParc", [this] { return dm.CsDetRedZTotParc("1"); }},
        {"CsDetRedZTotNaoFisc", [this] { return dm.CsDetRedZTotNaoFisc("1"); }},
        {"CsDetRedZMeiosPagtos", [this] { return dm.CsDetRedZMeiosPagtos("1"); }},
        {"ConsultaCuponsFiscais", [this] { return dm.ConsultaCuponsFiscais(); }},
        {"DetCupFiscItens", [this] { return dm.DetCupFiscItens("1"); }},
        {"DetCupFiscMeiosPagtos", [this] { return dm.DetCupFiscMeiosPagtos("1"); }},
        {"TotaisAnuais", [this] { return dm.TotaisAnuais(kCnpj); }},
        {"TotAnuaisTdm", [this] { return dm.TotAnuaisTdm(); }},
        {"TotMensaisTdm", [this] { return dm.TotMensaisTdm("2015"); }},
        {"TotDiariosTdm", [this] { return dm.TotDiariosTdm("2015", "4"); }},
        {"MovimDoDiaTdm", [this] { return dm.MovimDoDiaTdm("01/04/2015"); }},
        {"CsTotParciaisTdm", [this] { return dm.CsTotParciaisTdm(kFab, "1"); }},
        {"CsTotNaoFiscaisTdm", [this] { return dm.CsTotNaoFiscaisTdm(kFab, "1"); }},
        {"CsMeiosPagtoTrocoTdm", [this] { return dm.CsMeiosPagtoTrocoTdm(kFab, "1"); }},
        {"CsCuponsFiscaisCrzTdm", [this] { return dm.CsCuponsFiscaisCrzTdm(kFab, "01/04/2015"); }},
        {"SintegraR60M", [this] { return dm.SintegraR60M("01/04/2015", "30/04/2015"); }},
        {"SintegraR60A", [this] { return dm.SintegraR60A("01/04/2015", "30/04/2015", true); }},
        {"SintegraR60ADaReducao", [this] { return dm.SintegraR60A("1"); }},
        {"SintegraR60R", [this] { return dm.SintegraR60R("01/04/2015", "30/04/2015"); }},
        {"CsDetalhesCuponFiscalTdm", [this] { return dm.CsDetalhesCuponFiscalTdm("1"); }},
    };
    QStringList nomes;
    for (const auto& [nome, chama] : chamadas) {
        nomes << nome;
        ui::DataSource* ds = chama();
        const QStringList campos = ds->DataSet()->FieldNames();
        for (const QString& c : Tdmecf::ColunasConsultaEcf(nome))
            EXPECT_TRUE(campos.contains(c)) << nome.toStdString() << " " << c.toStdString();
        EXPECT_FALSE(Tdmecf::ColunasConsultaEcf(nome).isEmpty()) << nome.toStdString();
        EXPECT_FALSE(ds->DataSet()->Eof()) << nome.toStdString() << ": the dump has rows for it";
        dm.FechaQueryGenerico(ds);
    }
    EXPECT_EQ(nomes, Tdmecf::ConsultasEcf());
}
