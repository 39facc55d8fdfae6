// The cash books of the audit query module on a real audit database with the
// three cash procedures installed, and the month-by-month summary records.
//
// The registers give every model the same months, worked out by hand:
//   12/2022  receipts 250                        -> 250 brought into 2023
//   01/2023  receipts 1.000, payments 400  -> SdoAnt 250, Disponivel 1.250, net 600, SdoAno 850
//   02/2023  receipts 200, payments 1.500  -> 850, 1.050, -1.300, -450 (carried as 0)
//   03/2023  receipts 900, payments 100    -> 0, 900, 800, 800 -> 800 brought into 2024

#include "AuditoriaTeste.h"

#include "records/Geralbrevanton.h"
#include "db/audit/RegistroObjetosAud.h"
#include "records/TInfCaixaTotAno.h"

#include <QDate>
#include <QLocale>
#include <QTableWidget>

#include <cmath>
#include <functional>

namespace {

class Caixa : public Auditoria {
protected:
    void SetUp() override {
        Auditoria::SetUp();
        servico.Estab.CODIGO = QStringLiteral("10");
        MontaAudCaixaM1();
        Sql(CmdSqlAudCaixaM1.TextoComando());
        MontaAudCaixaM2();
        Sql(CmdSqlAudCaixaM2.TextoComando());
        MontaAudCaixaM3();
        Sql(CmdSqlAudCaixaM3.TextoComando());
        for (const char* r : {"1, '2022-12-15', 'VENDA', 250", "2, '2023-01-10', 'VENDA', 1000", "3, '2023-02-05', 'VENDA', 200",
                              "4, '2023-03-03', 'VENDA', 900"})
            Sql(QStringLiteral("INSERT INTO AUD011_CXRECTO (CODIGO, DATA, HIST, VALOR) VALUES (%1)").arg(QLatin1String(r)));
        for (const char* r : {"1, '2023-01-20', 'ALUGUEL', 400", "2, '2023-02-25', 'FORNECEDOR', 1500",
                              "3, '2023-03-30', 'LUZ', 100"})
            Sql(QStringLiteral("INSERT INTO AUD010_CXPAGTO (CODIGO, DATA, HIST, VALOR) VALUES (%1)").arg(QLatin1String(r)));
        // An entry note without route or confirmed date: a payment of 70 no model can date.
        Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, DATAEMISSAO, NUMERO, VLRTOTNOTA) VALUES (1, 10, '2023-01-05', 9, 70)");
    }
    void TearDown() override {
        QLocale::setDefault(QLocale::c());
        Auditoria::TearDown();
    }
};

TEST_F(Caixa, MonthlyTotalsAndTheBalanceBroughtForwardOfEveryModel) {
    for (const QLocale& local : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::Portuguese, QLocale::Brazil)}) {
        QLocale::setDefault(local);
        SCOPED_TRACE(local.name().toStdString());
        const QStringList meses = {"2023|1|1000|400|600", "2023|2|200|1500|-1300", "2023|3|900|100|800"};
        const QStringList campos = {"ANO", "MES", "TOT_RECEB", "TOT_PAGAM", "SALDO"};
        EXPECT_EQ(Le(dm.AudCsCaixaProcTotMesM1("10", "2023", "1.234,56"), campos), meses);
        Tdmarquivos::CaixaSemData semData;
        EXPECT_EQ(Le(dm.AudCsCaixaProcTotMesM2("10", "2023", &semData), campos), meses);
        EXPECT_EQ(semData.Qtde, 1);
        EXPECT_EQ(semData.Pagamentos, (fb::Decimal{7000, -2}));
        EXPECT_EQ(semData.Recebimentos, (fb::Decimal{0, -2}));
        EXPECT_EQ(Le(dm.AudCsCaixaProcTotMesM3("10", "2023"), QStringList{"MODELO"} + campos),
                  (QStringList{"M3|2023|1|1000|400|600", "M3|2023|2|200|1500|-1300", "M3|2023|3|900|100|800"}));

        EXPECT_DOUBLE_EQ(dm.AudSdoAntCaixaProcTotMesM1("10", "2023", "1.234,56"), 250);
        EXPECT_DOUBLE_EQ(dm.AudSdoAntCaixaProcTotMesM2("10", "2023"), 250);
        EXPECT_DOUBLE_EQ(dm.AudSdoAntCaixaProcTotMesM3("10", "2023"), 250);
        // Into 2024: February's -450 passes 0 to March.
        EXPECT_DOUBLE_EQ(dm.AudSdoAntCaixaProcTotMesM2("10", "2024"), 800);
        EXPECT_DOUBLE_EQ(dm.AudSdoAntCaixaProcTotMesM3("10", "2022"), 0);

        // The yearly totals read every year, the balance going as an exact amount.
        EXPECT_EQ(Le(dm.AudCsCaixaProcTotAnoM1("10", "2023", 1234.56), {"ANO", "TOT_RECEB", "TOT_PAGAM", "SALDO"}),
                  (QStringList{"|0|70|-70", "2022|250|0|250", "2023|2100|2000|100"}));
        // The undated note has a group of its own.
        EXPECT_EQ(Le(dm.AudCsCaixaProcTotAnoM2("10"), {"ANO", "SALDO"}), (QStringList{"|-70", "2022|250", "2023|100"}));
    }
    EXPECT_TRUE(relatos.empty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Caixa, ARowShowsTheSameBalanceInItsYearMonthAndDay) {
    // Model 1 starts from the balance given: 1.234,56 + 250 in December, then each row.
    auto saldoDe = [](const QStringList& linhas, const QString& data) {
        for (const QString& l : linhas)
            if (l.startsWith(data + QLatin1Char('|'))) return l.section(QLatin1Char('|'), 1);
        return QStringLiteral("<sem linha>");
    };
    const QStringList campos = {"DATA", "SALDO"};
    const QStringList ano = Le(dm.AudCsCaixaProcM1("10", "2023", "1.234,56"), campos);
    EXPECT_EQ(ano, (QStringList{"10/01/2023|2484,56", "20/01/2023|2084,56", "05/02/2023|2284,56", "25/02/2023|784,56",
                                "03/03/2023|1684,56", "30/03/2023|1584,56"}));
    const QStringList mes = Le(dm.AudCsCaixaProcDetMesM1("2023", "2", "10", "1.234,56"), campos);
    EXPECT_EQ(saldoDe(mes, "25/02/2023"), QStringLiteral("784,56"));
    EXPECT_EQ(mes.size(), 2);
    EXPECT_EQ(Le(dm.AudCsCaixaProcDetDiaM1("25/02/2023", "10", "1.234,56"), campos), (QStringList{"25/02/2023|784,56"}));
    EXPECT_EQ(Le(dm.AudCsCaixaProcTotDiaM1("2023", "1", "10", "1.234,56"), {"DATA", "TOT_RECEB", "TOT_PAGAM"}),
              (QStringList{"10/01/2023|1000|0", "20/01/2023|0|400"}));

    // Model 2 starts from 0 and leaves the undated note out of every dated view.
    Tdmarquivos::CaixaSemData semData;
    EXPECT_EQ(Le(dm.AudCsCaixaProcDetDiaM2("20/01/2023", &semData), {"HIST", "PAGAMENTO", "SALDO"}),
              (QStringList{"ALUGUEL|400|850"}));
    EXPECT_EQ(semData.Qtde, 1);
    EXPECT_EQ(Le(dm.AudCsCaixaProcDetMesM3("2023", "3"), {"MODELO", "DATA", "HIST"}),
              (QStringList{"M3|03/03/2023|VENDA", "M3|30/03/2023|LUZ"}));
    EXPECT_TRUE(relatos.empty());

    // A day, year or balance that cannot be read stops before any SQL.
    struct Caso {
        std::function<void()> chamada;
        const char* esperado;
    };
    const Caso casos[] = {
        {[&] { dm.AudCsCaixaProcDetDiaM2(""); }, "erro rotina Tdmarquivos::AudCsCaixaProcDetDiaM2: data não informada"},
        {[&] { dm.AudCsCaixaProcDetDiaM3("31/02/2023"); }, "erro rotina Tdmarquivos::AudCsCaixaProcDetDiaM3: data inválida: 31/02/2023"},
        {[&] { dm.AudCsCaixaProcM3("10", "", ""); }, "erro rotina Tdmarquivos::AudCsCaixaProcM3: ano não informado"},
        {[&] { dm.AudCsCaixaProcM1("10", "2023", "12.50"); },
         "erro rotina Tdmarquivos::AudCsCaixaProcM1: VALOR INVÁLIDO no campo SALDO ANTERIOR: '12.50'"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.esperado);
        relatos.clear();
        EXPECT_EQ(Erro(c.chamada), QString::fromUtf8(c.esperado));
        ASSERT_EQ(relatos.size(), 1u);
        EXPECT_TRUE(relatos[0].linhas.isEmpty());
    }
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// A view asked for no year keeps every day, the undated ones too; a month
// that is none finds no row.
TEST_F(Caixa, AViewWithoutAYearReadsEveryYearAndAMonthThatIsNoneFindsNoRow) {
    const QStringList campos = {"ANO", "MES", "TOT_RECEB", "TOT_PAGAM"};
    const QStringList meses = {"2022|12|250|0", "2023|1|1000|400", "2023|2|200|1500", "2023|3|900|100"};
    EXPECT_EQ(Le(dm.AudCsCaixaProcTotMesM1("10", "", "0"), campos), QStringList{"||0|70"} + meses);
    EXPECT_EQ(Le(dm.AudCsCaixaProcTotMesM2("10", ""), campos), QStringList{"||0|70"} + meses);
    EXPECT_EQ(Le(dm.AudCsCaixaProcTotDiaM1("2023", "13", "10"), {"DATA"}), QStringList{});
    EXPECT_EQ(Le(dm.AudCsCaixaProcDetMesM2("2023", "13"), {"DATA"}), QStringList{});
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Caixa, CancelledCouponsAreNoSalesOfModelThree) {
    Sql("CREATE TABLE A114_REGE14 (CODIGO INTEGER, DATAINIEMISSAO DATE, TOTLIQUIDO DECIMAL(16,2), INDICACANCELA VARCHAR(20))");
    Sql("INSERT INTO A114_REGE14 VALUES (1, '2023-01-15', 15000, 'N')");
    Sql("INSERT INTO A114_REGE14 VALUES (2, '2023-01-15', 5000, 'S')");
    EXPECT_EQ(Le(dm.AudCsCaixaProcTotDiaM3("2023", "1"), {"MODELO", "DATA", "TOT_RECEB", "TOT_PAGAM"}),
              (QStringList{"M3|10/01/2023|1000|0", "M3|15/01/2023|150|0", "M3|20/01/2023|0|400"}));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// A day of March holding several rows of one source, typed out of their
// key order: every model's month lists them by source, then by key, as its
// balance runs, so each row shows its balance after the row above it.
TEST_F(Caixa, TheRowsOfAMonthKeepTheirSourceAndKeyOrderWithinADay) {
    // 03/03/2023 already holds receipt 4 (900,00); model 1 starts from 0.
    for (const char* r : {"7, '2023-03-03', 'R7', 70", "5, '2023-03-03', 'R5', 50", "6, '2023-03-03', 'R6', 60"})
        Sql(QStringLiteral("INSERT INTO AUD011_CXRECTO (CODIGO, DATA, HIST, VALOR) VALUES (%1)").arg(QLatin1String(r)));
    for (const char* r : {"5, '2023-03-03', 'P5', 5", "4, '2023-03-03', 'P4', 4"})
        Sql(QStringLiteral("INSERT INTO AUD010_CXPAGTO (CODIGO, DATA, HIST, VALOR) VALUES (%1)").arg(QLatin1String(r)));
    // February closed at -450 (carried as 0 by no model within the year):
    // 250 + 600 - 1300 = -450 before March.
    const QStringList marco = {"03/03/2023|VENDA|450", "03/03/2023|R5|500", "03/03/2023|R6|560", "03/03/2023|R7|630",
                               "03/03/2023|P4|626",   "03/03/2023|P5|621", "30/03/2023|LUZ|521"};
    const QStringList campos = {"DATA", "HIST", "SALDO"};
    EXPECT_EQ(Le(dm.AudCsCaixaProcDetMesM1("2023", "3", "10", "0"), campos), marco);
    EXPECT_EQ(Le(dm.AudCsCaixaProcDetMesM2("2023", "3"), campos), marco);
    EXPECT_EQ(Le(dm.AudCsCaixaProcDetMesM3("2023", "3"), campos), marco);
    EXPECT_TRUE(relatos.empty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// A month of 30,000 receipts, many to a day: more rows than the engine
// sorts in memory, where rows of equal sort keys come out in no order of
// theirs. Each row of every model still follows the row above it by key,
// its balance the one above it plus its receipt.
TEST_F(Caixa, AMonthOfThirtyThousandRowsKeepsItsKeyOrderWithinEachDay) {
    // April 2023 holds no row; ten days of 3,000 receipts each, the keys
    // of a day typed in no order of theirs.
    Sql(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN "
                       "WHILE (I < 30000) DO BEGIN "
                       "INSERT INTO AUD011_CXRECTO (CODIGO, DATA, HIST, VALOR) VALUES "
                       "(100 + MOD(:I * 7919, 30000), DATEADD(MOD(:I, 10) DAY TO DATE '2023-04-01'), 'R', "
                       "1 + MOD(:I, 3)); "
                       "I = I + 1; END END"));
    const QStringList campos = {"DATA", "ORIG_LANC", "ORIG_REG", "RECEBIMENTO", "SALDO"};
    struct Modelo {
        const char* nome;
        std::function<ui::DataSource*()> abre;
    };
    const Modelo modelos[] = {
        {"M1", [&] { return dm.AudCsCaixaProcDetMesM1("2023", "4", "10", "0"); }},
        {"M2", [&] { return dm.AudCsCaixaProcDetMesM2("2023", "4"); }},
        {"M3", [&] { return dm.AudCsCaixaProcDetMesM3("2023", "4"); }},
    };
    for (const Modelo& m : modelos) {
        SCOPED_TRACE(m.nome);
        const QStringList linhas = Le(m.abre(), campos);
        ASSERT_EQ(linhas.size(), 30000);
        int foraDeOrdem = 0, saldoErrado = 0;
        QString primeiroFora;
        for (qsizetype i = 1; i < linhas.size(); ++i) {
            const QStringList a = linhas.at(i - 1).split(QLatin1Char('|'));
            const QStringList b = linhas.at(i).split(QLatin1Char('|'));
            const QDate da = QDate::fromString(a.at(0), QStringLiteral("dd/MM/yyyy"));
            const QDate db = QDate::fromString(b.at(0), QStringLiteral("dd/MM/yyyy"));
            const bool emOrdem = da < db || (da == db && (a.at(1) < b.at(1) ||
                                                         (a.at(1) == b.at(1) && a.at(2).toInt() < b.at(2).toInt())));
            if (!emOrdem && foraDeOrdem++ == 0) primeiroFora = linhas.at(i - 1) + QStringLiteral(" antes de ") + linhas.at(i);
            const double saldo = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(b.at(4));
            const double esperado = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(a.at(4)) +
                                    QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(b.at(3));
            if (std::abs(saldo - esperado) > 0.001) ++saldoErrado;
        }
        EXPECT_EQ(foraDeOrdem, 0) << primeiroFora.toStdString();
        EXPECT_EQ(saldoErrado, 0);
    }
    EXPECT_TRUE(relatos.empty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Caixa, RegistersInDateOrder) {
    EXPECT_EQ(Le(dm.AudCsCaixaRectos(), {"CODIGO", "DATA", "VALOR"}),
              (QStringList{"1|15/12/2022|250", "2|10/01/2023|1000", "3|05/02/2023|200", "4|03/03/2023|900"}));
    EXPECT_EQ(Le(dm.AudCsCaixaPagtos(), {"HIST"}), (QStringList{"ALUGUEL", "FORNECEDOR", "LUZ"}));
    Sql("INSERT INTO AUD015_VENDASMENSAIS (CODIGO, DATA, VALOR, CAIXA) VALUES (1, '2023-02-28', 300, 'S')");
    Sql("INSERT INTO AUD015_VENDASMENSAIS (CODIGO, DATA, VALOR, CAIXA) VALUES (2, '2023-01-31', 500, 'N')");
    EXPECT_EQ(Le(dm.AudCsVendasMensais(""), {"CODIGO"}), (QStringList{"2", "1"}));
    EXPECT_EQ(Le(dm.AudCsVendasMensais("VALOR DESC"), {"CODIGO"}), (QStringList{"2", "1"}));
    EXPECT_EQ(Le(dm.AudCsVendasMensais("CAIXA DESC"), {"CODIGO"}), (QStringList{"1", "2"}));
    EXPECT_EQ(Le(dm.AbreComandoSqlGenerico({"SELECT HIST FROM AUD010_CXPAGTO", "WHERE VALOR > 200 ORDER BY VALOR"}), {"HIST"}),
              (QStringList{"ALUGUEL", "FORNECEDOR"}));
    EXPECT_TRUE(Erro([&] { dm.AbreComandoSqlGenerico({"SELECT NADA FROM AUD010_CXPAGTO"}); })
                    .startsWith("erro rotina Tdmarquivos::AbreComandoSqlGenerico TStrings: "));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Caixa, TheMovementOfModelTwoAfterTheInitialBalanceOfTheYear) {
    Sql("INSERT INTO AUD_SAI000_NOTAS (CODIGO, DATAEMISSAO, NUMEROINI, VLRTOTNOTA) VALUES (1, '2023-03-10', 55, 12.5)");
    Sql("INSERT INTO AUD_SAI000_NOTAS (CODIGO, DATAEMISSAO, NUMEROINI, NUMEROFIM, VLRTOTNOTA) VALUES (2, '2023-03-11', 56, 60, 7)");
    Geralbrevanton::ParametrosEmp.AtribuiValor(QStringLiteral("4"), QStringLiteral("SDO_INICIAL_CAIXA"), QStringLiteral("1234,56"));
    const QStringList campos = {"MODELO", "ANO", "MES", "DATA", "HIST", "RECEBIMENTO", "PAGAMENTO", "ORIG_LANC", "ORIG_REG"};
    const QStringList movimento = Le(dm.Aud_MovimCaixaAno("2023"), campos);
    Geralbrevanton::ParametrosEmp.AtribuiValor(QStringLiteral("4"), QStringLiteral("SDO_INICIAL_CAIXA"), QStringLiteral("12.50"));
    const QString erro = Erro([&] { dm.Aud_MovimCaixaAno("2023"); });
    Geralbrevanton::ParametrosEmp.Limpa();
    const QStringList semSaldo = Le(dm.Aud_MovimCaixaAno("2023"), {"ORIG_LANC"});

    // Every year is listed; the undated note (no route, no sender) comes first.
    EXPECT_EQ(movimento, (QStringList{"M2||||||70|2|1", "M2|2022|12|15/12/2022|VENDA|250||4|1",
                                      "M2|2023|1|01/01/2023|SALDO INICIAL CAIXA|1234,56||0|0",
                                      "M2|2023|1|10/01/2023|VENDA|1000||4|2", "M2|2023|1|20/01/2023|ALUGUEL||400|5|1",
                                      "M2|2023|2|05/02/2023|VENDA|200||4|3", "M2|2023|2|25/02/2023|FORNECEDOR||1500|5|2",
                                      "M2|2023|3|03/03/2023|VENDA|900||4|4",
                                      "M2|2023|3|10/03/2023|VL VENDAS CFE. NF. 55 desta data|12,5||3|1",
                                      "M2|2023|3|11/03/2023|VL VENDAS CFE. NF. 56 a 60 desta data|7||3|2",
                                      "M2|2023|3|30/03/2023|LUZ||100|5|3"}));
    EXPECT_EQ(erro, QStringLiteral("erro rotina Tdmarquivos::Aud_MovimCaixaAno: \nVALOR GRAVADO INVÁLIDO em SDO_INICIAL_CAIXA: '12.50'"));
    EXPECT_FALSE(semSaldo.contains(QStringLiteral("0")));
    EXPECT_EQ(semSaldo.size(), 10);
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Caixa, TheCashMovementOfAPeriodGathersCouponsNotesAndRegisters) {
    // Entry note 2 leaves on 30/12/2022 on a route of 50 hours: two whole
    // days, so it arrives on 01/01/2023 and belongs to 2023. Note 1 (fixture)
    // has no route and so no date.
    Sql("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME) VALUES (5, 111, 'ACME')");
    Sql("INSERT INTO AUD_120_DISTA (CODIGO, ORIG_UF, ORIG_MUNIC, DEST_UF, DEST_MUNIC, COD_ITINERARIO, TEMPO_PERCURSO) "
        "VALUES (1, 'SP', 'SAO PAULO', 'QZ', 'CIDADE', 1, 50)");
    Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, DATAEMISSAO, NUMERO, REMETENTE, CODDISTA, VLRTOTNOTA) "
        "VALUES (2, 10, '2022-12-30', 31, 5, 1, 300)");
    Sql("INSERT INTO AUD_SAI000_NOTAS (CODIGO, DATAEMISSAO, NUMEROINI, NUMEROFIM, VLRTOTNOTA) VALUES (1, '2023-03-10', 55, 60, 12.5)");
    const QStringList campos = {"ANO", "MES", "DATA", "HIST", "RECEBIMENTO", "PAGAMENTO", "ORIG_LANC", "ORIG_REG"};
    const QStringList registros2023 = {"2023|1|10/01/2023|VENDA|1000||4|2", "2023|1|20/01/2023|ALUGUEL||400|5|1",
                                       "2023|2|05/02/2023|VENDA|200||4|3", "2023|2|25/02/2023|FORNECEDOR||1500|5|2",
                                       "2023|3|03/03/2023|VENDA|900||4|4", "2023|3|10/03/2023|VL NF 55 a 60 desta data|12,5||3|1",
                                       "2023|3|30/03/2023|LUZ||100|5|3"};
    const QString chegada = QStringLiteral("2023|1|01/01/2023|NF 31 de ACME emitida em 2022-12-30||300|2|2");

    // Before the ECF import there are no coupons: the other sources stand alone.
    Tdmarquivos::CaixaSemData semData;
    EXPECT_EQ(Le(dm.AudCsCaixa("2023", &semData), campos), QStringList{chegada} + registros2023);
    EXPECT_EQ(semData.Qtde, 1);
    EXPECT_EQ(semData.Pagamentos, (fb::Decimal{7000, -2}));
    EXPECT_EQ(semData.Recebimentos, (fb::Decimal{0, -2}));

    // Coupons in cents; the cancelled one of 16/01 is no sale.
    Sql("CREATE TABLE A114_REGE14 (CODIGO INTEGER, DATAINIEMISSAO DATE, TOTLIQUIDO DECIMAL(16,2), INDICACANCELA VARCHAR(20))");
    Sql("INSERT INTO A114_REGE14 VALUES (1, '2023-01-15', 15000, 'N')");
    Sql("INSERT INTO A114_REGE14 VALUES (2, '2023-01-16', 5000, 'S')");
    Sql("INSERT INTO A114_REGE14 VALUES (3, '2022-12-20', 2000, NULL)");
    const QString cupom = QStringLiteral("2023|1|15/01/2023|VL REF VENDAS ECF N/DATA|150||1|1");
    QStringList ano2023 = QStringList{chegada} + registros2023;
    ano2023.insert(2, cupom);
    struct Caso {
        const char* ano;
        QStringList linhas;
    };
    const Caso casos[] = {
        {"2023", ano2023},
        {" 2022 ", {"2022|12|15/12/2022|VENDA|250||4|1", "2022|12|20/12/2022|VL REF VENDAS ECF N/DATA|20||1|3"}},
        {"2021", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ano);
        semData = {};
        EXPECT_EQ(Le(dm.AudCsCaixa(QString::fromUtf8(c.ano), &semData), campos), c.linhas);
        EXPECT_EQ(semData.Qtde, 1);
    }

    // Without a year every row of every year, the undated note first.
    semData = {};
    const QStringList todas = Le(dm.AudCsCaixa("", &semData), campos);
    ASSERT_EQ(todas.size(), 12);
    EXPECT_EQ(todas.first(), QStringLiteral("|||||70|2|1"));
    EXPECT_EQ(todas.mid(1, 2), (QStringList{"2022|12|15/12/2022|VENDA|250||4|1",
                                            "2022|12|20/12/2022|VL REF VENDAS ECF N/DATA|20||1|3"}));
    EXPECT_EQ(todas.mid(3), ano2023);
    EXPECT_EQ(semData.Qtde, 0);
    EXPECT_TRUE(relatos.empty());

    // A year that is no number stops before any SQL.
    EXPECT_EQ(Erro([&] { dm.AudCsCaixa("20x3"); }),
              QStringLiteral("erro rotina Tdmarquivos::AudCsCaixa: '20x3' não é um número inteiro válido"));
    ASSERT_EQ(relatos.size(), 1u);
    EXPECT_TRUE(relatos[0].mensagem.startsWith(QStringLiteral("ERRO Tdmarquivos::AudCsCaixa\n ")));
    EXPECT_TRUE(relatos[0].linhas.isEmpty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// A year whose whole movement falls on 2 to 31 December, and one receipt on
// the first day of the next: every level of every model reads the year
// to its last day and not a day beyond, the figures summed here from the
// movement typed, not from what a view gives.
class CaixaDezembro : public Auditoria {
protected:
    struct Movimento {
        QDate data;
        qint64 recebido = 0, pago = 0;  // cents
    };
    void SetUp() override {
        Auditoria::SetUp();
        if (HasFatalFailure()) return;
        servico.Estab.CODIGO = QStringLiteral("10");
        MontaAudCaixaM1();
        Sql(CmdSqlAudCaixaM1.TextoComando());
        MontaAudCaixaM2();
        Sql(CmdSqlAudCaixaM2.TextoComando());
        MontaAudCaixaM3();
        Sql(CmdSqlAudCaixaM3.TextoComando());
        // A receipt every day from 2 December on, a payment every third
        // day, amounts with cents; then 5,00 on 1 January.
        for (int d = 2; d <= 31; ++d) {
            Movimento m{QDate(2024, 12, d), 10000 + 137 * d, d % 3 == 0 ? 20000 + 59 * d : 0};
            Grava(m);
            movimento.push_back(m);
        }
        Grava({QDate(2025, 1, 1), 500, 0});
    }
    void Grava(const Movimento& m) {
        const QString data = m.data.toString(Qt::ISODate);
        if (m.recebido)
            Sql(QStringLiteral("INSERT INTO AUD011_CXRECTO (CODIGO, DATA, HIST, VALOR) VALUES (%1, '%2', 'VENDA', %3)")
                    .arg(++codigo)
                    .arg(data, Valor(m.recebido)));
        if (m.pago)
            Sql(QStringLiteral("INSERT INTO AUD010_CXPAGTO (CODIGO, DATA, HIST, VALOR) VALUES (%1, '%2', 'COMPRA', %3)")
                    .arg(++codigo)
                    .arg(data, Valor(m.pago)));
    }
    static QString Valor(qint64 centavos) {
        return QStringLiteral("%1.%2").arg(centavos / 100).arg(centavos % 100, 2, 10, QLatin1Char('0'));
    }
    static qint64 Centavos(const fb::Query& q, const char* campo) {
        return q.FieldByName(QLatin1String(campo)).AsDecimal().rescaled(-2).value;
    }
    // Each row as "DATA|RECEBIMENTO|PAGAMENTO" (amounts in cents, none as
    // 0) in the view's order, with each row's SALDO apart; the pair is
    // given back.
    struct Linhas {
        QStringList movimento;
        QList<qint64> saldos, liquidos;
        QList<QDate> datas;
    };
    Linhas LeLinhas(ui::DataSource* ds) {
        Linhas r;
        fb::Query& q = *ds->DataSet();
        for (q.First(); !q.Eof(); q.Next()) {
            const QDate d = q.FieldByName(QStringLiteral("DATA")).AsDate();
            r.datas << d;
            r.movimento << QStringLiteral("%1|%2|%3")
                               .arg(d.toString(Qt::ISODate))
                               .arg(Centavos(q, "RECEBIMENTO"))
                               .arg(Centavos(q, "PAGAMENTO"));
            r.saldos << Centavos(q, "SALDO");
            r.liquidos << Centavos(q, "RECEBIMENTO") - Centavos(q, "PAGAMENTO");
        }
        dm.FechaQueryGenerico(ds);
        return r;
    }
    // Totals as "key|TOT_RECEB|TOT_PAGAM|SALDO", key the columns given.
    QStringList LeTotais(ui::DataSource* ds, const QStringList& chave) {
        QStringList r;
        fb::Query& q = *ds->DataSet();
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList c;
            for (const QString& k : chave)
                c << (k == QLatin1String("DATA") ? q.FieldByName(k).AsDate().toString(Qt::ISODate) : q.FieldByName(k).AsString());
            c << QString::number(Centavos(q, "TOT_RECEB")) << QString::number(Centavos(q, "TOT_PAGAM"))
              << QString::number(Centavos(q, "SALDO"));
            r << c.join(QLatin1Char('|'));
        }
        dm.FechaQueryGenerico(ds);
        return r;
    }
    // The rows each day of the movement gives: its receipt, then its payment.
    QStringList LinhasDe(const std::function<bool(const QDate&)>& dia) const {
        QStringList r;
        for (const Movimento& m : movimento) {
            if (!dia(m.data)) continue;
            r << QStringLiteral("%1|%2|0").arg(m.data.toString(Qt::ISODate)).arg(m.recebido);
            if (m.pago) r << QStringLiteral("%1|0|%2").arg(m.data.toString(Qt::ISODate)).arg(m.pago);
        }
        r.sort();
        return r;
    }
    // The balance at the end of each day, from 0 before 2 December.
    QMap<QDate, qint64> SaldosDoDia() const {
        QMap<QDate, qint64> r;
        qint64 saldo = 0;
        for (const Movimento& m : movimento) r[m.data] = saldo += m.recebido - m.pago;
        return r;
    }
    // The first row whose balance is not the one above it (or the starting
    // one) plus its own receipt less its payment; -1 when there is none.
    static int SaldoForaDeOrdem(const Linhas& l, qint64 inicial) {
        qint64 saldo = inicial;
        for (int i = 0; i < l.saldos.size(); ++i) {
            saldo += l.liquidos[i];
            if (l.saldos[i] != saldo) return i;
        }
        return -1;
    }
    // The balance each day's last row shows.
    static QMap<QDate, qint64> UltimoSaldoDoDia(const Linhas& l) {
        QMap<QDate, qint64> r;
        for (int i = 0; i < l.datas.size(); ++i) r[l.datas[i]] = l.saldos[i];
        return r;
    }

    // The year's figures, summed from the movement typed.
    qint64 Recebido() const {
        qint64 r = 0;
        for (const Movimento& m : movimento) r += m.recebido;
        return r;
    }
    qint64 Pago() const {
        qint64 r = 0;
        for (const Movimento& m : movimento) r += m.pago;
        return r;
    }
    qint64 SaldoAno() const { return Recebido() - Pago(); }
    // "2024|TOT_RECEB|TOT_PAGAM|SALDO" of the year.
    QString TotaisAno() const { return QStringLiteral("2024|%1|%2|%3").arg(Recebido()).arg(Pago()).arg(SaldoAno()); }
    static bool Dezembro(const QDate& d) { return d.year() == 2024 && d.month() == 12; }

    // Every view of a model, over the year, its December, its last day and
    // the first day of the next year.
    struct Modelo {
        int modelo;
        std::function<ui::DataSource*()> totAno, totMes2024, totMes2025, totDia12, totDia11, linhasAno, linhasMes,
            linhasDia31, linhasDia1;
        std::function<double(const QString&)> saldoAnterior;
    };
    std::vector<Modelo> Modelos() {
        return {
            {1, [this] { return dm.AudCsCaixaProcTotAnoM1("10", "0", 0); },
             [this] { return dm.AudCsCaixaProcTotMesM1("10", "2024", "0"); },
             [this] { return dm.AudCsCaixaProcTotMesM1("10", "2025", "0"); },
             [this] { return dm.AudCsCaixaProcTotDiaM1("2024", "12", "10"); },
             [this] { return dm.AudCsCaixaProcTotDiaM1("2024", "11", "10"); },
             [this] { return dm.AudCsCaixaProcM1("10", "2024", "0"); },
             [this] { return dm.AudCsCaixaProcDetMesM1("2024", "12", "10", "0"); },
             [this] { return dm.AudCsCaixaProcDetDiaM1("31/12/2024", "10", "0"); },
             [this] { return dm.AudCsCaixaProcDetDiaM1("01/01/2025", "10", "0"); },
             [this](const QString& a) { return dm.AudSdoAntCaixaProcTotMesM1("10", a, "0"); }},
            {2, [this] { return dm.AudCsCaixaProcTotAnoM2("10"); }, [this] { return dm.AudCsCaixaProcTotMesM2("10", "2024"); },
             [this] { return dm.AudCsCaixaProcTotMesM2("10", "2025"); },
             [this] { return dm.AudCsCaixaProcTotDiaM2("2024", "12"); },
             [this] { return dm.AudCsCaixaProcTotDiaM2("2024", "11"); },
             [this] { return dm.AudCsCaixaProcM2("10", "2024", "0"); },
             [this] { return dm.AudCsCaixaProcDetMesM2("2024", "12"); },
             [this] { return dm.AudCsCaixaProcDetDiaM2("31/12/2024"); },
             [this] { return dm.AudCsCaixaProcDetDiaM2("01/01/2025"); },
             [this](const QString& a) { return dm.AudSdoAntCaixaProcTotMesM2("10", a); }},
            {3, [this] { return dm.AudCsCaixaProcTotAnoM3("10"); }, [this] { return dm.AudCsCaixaProcTotMesM3("10", "2024"); },
             [this] { return dm.AudCsCaixaProcTotMesM3("10", "2025"); },
             [this] { return dm.AudCsCaixaProcTotDiaM3("2024", "12"); },
             [this] { return dm.AudCsCaixaProcTotDiaM3("2024", "11"); },
             [this] { return dm.AudCsCaixaProcM3("10", "2024", "0"); },
             [this] { return dm.AudCsCaixaProcDetMesM3("2024", "12"); },
             [this] { return dm.AudCsCaixaProcDetDiaM3("31/12/2024"); },
             [this] { return dm.AudCsCaixaProcDetDiaM3("01/01/2025"); },
             [this](const QString& a) { return dm.AudSdoAntCaixaProcTotMesM3("10", a); }},
        };
    }
    void TearDown() override {
        EXPECT_TRUE(relatos.empty());
        EXPECT_EQ(dm.pool().Ocupados(), 0);
        Auditoria::TearDown();
    }

    std::vector<Movimento> movimento;
    int codigo = 0;
};

// The yearly and the monthly totals: the whole year in December, the first
// of January in the next year alone.
TEST_F(CaixaDezembro, TheYearlyAndMonthlyTotalsHoldTheYearInDecemberAndTheFirstOfJanuaryInTheNext) {
    for (const Modelo& m : Modelos()) {
        SCOPED_TRACE(m.modelo);
        EXPECT_EQ(LeTotais(m.totAno(), {"ANO"}), (QStringList{TotaisAno(), "2025|500|0|500"}));
        EXPECT_EQ(LeTotais(m.totMes2024(), {"ANO", "MES"}), QStringList{QStringLiteral("2024|12|") + TotaisAno().mid(5)});
        EXPECT_EQ(LeTotais(m.totMes2025(), {"ANO", "MES"}), QStringList{"2025|1|500|0|500"});
    }
}

// The days of December, each once, from the 2nd to the 31st; November has none.
TEST_F(CaixaDezembro, TheDailyTotalsOfDecemberRunFromTheSecondToTheThirtyFirst) {
    QStringList dias;
    for (const Movimento& m : movimento)
        dias << QStringLiteral("%1|%2|%3|%4")
                    .arg(m.data.toString(Qt::ISODate))
                    .arg(m.recebido)
                    .arg(m.pago)
                    .arg(m.recebido - m.pago);
    ASSERT_EQ(dias.size(), 30);
    for (const Modelo& m : Modelos()) {
        SCOPED_TRACE(m.modelo);
        EXPECT_EQ(LeTotais(m.totDia12(), {"DATA"}), dias);
        EXPECT_EQ(LeTotais(m.totDia11(), {"DATA"}), QStringList{});
    }
}

// The rows of the year and of December: every one of the movement, none of
// January, each showing its balance after the row above it, each day ending
// on the balance summed so far.
TEST_F(CaixaDezembro, TheRowsOfTheYearAndOfDecemberCarryTheBalanceRowByRow) {
    const QStringList linhas = LinhasDe(Dezembro);
    const QMap<QDate, qint64> saldos = SaldosDoDia();
    for (const Modelo& m : Modelos()) {
        SCOPED_TRACE(m.modelo);
        const struct {
            const char* vista;
            Linhas lidas;
        } vistas[] = {{"ano", LeLinhas(m.linhasAno())}, {"dezembro", LeLinhas(m.linhasMes())}};
        for (const auto& v : vistas) {
            SCOPED_TRACE(v.vista);
            QStringList movimentoLido = v.lidas.movimento;
            movimentoLido.sort();
            EXPECT_EQ(movimentoLido, linhas);
            EXPECT_EQ(SaldoForaDeOrdem(v.lidas, 0), -1) << v.lidas.movimento.join(' ').toStdString();
            EXPECT_EQ(UltimoSaldoDoDia(v.lidas), saldos);
        }
    }
}

// The last day closes on the year's balance, which is what the year brings
// into the next and what the next year's first row starts from; nothing
// comes into the year.
TEST_F(CaixaDezembro, TheLastDayClosesOnTheYearsBalanceAndTheNextYearStartsFromIt) {
    // A year in credit: a negative one would bring 0 into the next.
    ASSERT_GT(SaldoAno(), 0);
    const QMap<QDate, qint64> saldos = SaldosDoDia();
    for (const Modelo& m : Modelos()) {
        SCOPED_TRACE(m.modelo);
        const Linhas dia31 = LeLinhas(m.linhasDia31());
        QStringList movimento31 = dia31.movimento;
        movimento31.sort();
        EXPECT_EQ(movimento31, LinhasDe([](const QDate& d) { return d == QDate(2024, 12, 31); }));
        EXPECT_EQ(SaldoForaDeOrdem(dia31, saldos.value(QDate(2024, 12, 30))), -1);
        ASSERT_FALSE(dia31.saldos.isEmpty());
        EXPECT_EQ(dia31.saldos.last(), SaldoAno());
        const Linhas dia1 = LeLinhas(m.linhasDia1());
        EXPECT_EQ(dia1.movimento, QStringList{"2025-01-01|500|0"});
        EXPECT_EQ(dia1.saldos, QList<qint64>{SaldoAno() + 500});
        EXPECT_DOUBLE_EQ(m.saldoAnterior(QStringLiteral("2025")), double(SaldoAno()) / 100.0);
        EXPECT_DOUBLE_EQ(m.saldoAnterior(QStringLiteral("2024")), 0);
    }
}

TEST(CaixaTotAno, ChainsTheMonthsAndWritesTheGrid) {
    TInfCaixaTotAno ano;
    const double meses[][3] = {{1, 1000, 400}, {2, 200, 1500}, {3, 900, 100}};
    for (const auto& m : meses) {
        TInfItemCaixa i;
        i.Ano = 2023;
        i.Mes = int(m[0]);
        i.Rectos = m[1];
        i.Pagtos = m[2];
        ano.Adiciona(i);
    }
    struct Esperado {
        double sdoAnt, disponivel, liquido, sdoAno;
    };
    const Esperado esperado[] = {{250, 1250, 600, 850}, {850, 1050, -1300, -450}, {0, 900, 800, 800}};
    // Twice: the second run gives the same figures.
    for (int vez = 0; vez < 2; ++vez) {
        ano.CalculaSaldos(250);
        ASSERT_EQ(ano.QtdeItens(), 3);
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(k);
            EXPECT_DOUBLE_EQ(ano.Item(k).SdoAnt, esperado[k].sdoAnt);
            EXPECT_DOUBLE_EQ(ano.Item(k).Disponivel, esperado[k].disponivel);
            EXPECT_DOUBLE_EQ(ano.Item(k).SdoLiquidoMes, esperado[k].liquido);
            EXPECT_DOUBLE_EQ(ano.Item(k).SdoAno, esperado[k].sdoAno);
        }
    }
    // A negative balance brought forward starts the first month from 0.
    ano.CalculaSaldos(-100);
    EXPECT_DOUBLE_EQ(ano.Item(0).SdoAnt, 0);
    EXPECT_DOUBLE_EQ(ano.Item(0).SdoAno, 600);

    ano.CalculaSaldos(250);
    QTableWidget grade;
    ano.PreencheGrade(&grade);
    ASSERT_EQ(grade.rowCount(), 4);
    ASSERT_EQ(grade.columnCount(), 8);
    QStringList linhas;
    for (int r = 0; r < grade.rowCount(); ++r) {
        QStringList c;
        for (int k = 0; k < 8; ++k) c << grade.item(r, k)->text();
        linhas << c.join(QLatin1Char('|'));
    }
    EXPECT_EQ(linhas, (QStringList{"ano|mes|SdoAnt|Rectos|Disponivel|Pagtos|SdoLiquidoMes|SdoAno",
                                   "2023|1|250,00|1.000,00|1.250,00|400,00|600,00|850,00",
                                   "2023|2|850,00|200,00|1.050,00|1.500,00|-1.300,00|-450,00",
                                   "2023|3|0,00|900,00|900,00|100,00|800,00|800,00"}));
    EXPECT_EQ(grade.columnWidth(0), 30);
    EXPECT_EQ(grade.columnWidth(7), 100);

    ano.Limpa();
    EXPECT_EQ(ano.QtdeItens(), 0);
    ano.PreencheGrade(&grade);
    EXPECT_EQ(grade.rowCount(), 1);
}

}  // namespace
