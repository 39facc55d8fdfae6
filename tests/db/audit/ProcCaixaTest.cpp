// The three cash book procedures and the yearly totals of model 3, installed
// in a real audit database and run over movements whose balances were worked
// out by hand.

#include "ProcAudBase.h"

#include "db/audit/RegistroObjetosAud.h"

#include <gtest/gtest.h>

#include <QDate>

#include <cmath>

using procaud::Exec;
using procaud::Linha;
using procaud::Linhas;

namespace {

class ProcCaixa : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        MontaAudCaixaM1();
        MontaAudCaixaM2();
        MontaAudCaixaM3();
        MontaAudViewTotCaixaM3();
        for (auto* p : {&CmdSqlAudCaixaM1, &CmdSqlAudCaixaM2, &CmdSqlAudCaixaM3, &CmdSqlAudViewTotCaixaM3})
            procaud::Instala(*p);
        procaud::Limpa({"AUD_ENT008_PARCEL_FP", "AUD_ENT005_PARCEL_PG", "AUD_ENT004_PARCEL", "AUD_ENT003_PGTOS",
                        "AUD_SAI003_RCTOS", "AUD_ENT000_NOTAS", "AUD_SAI000_NOTAS", "AUD011_CXRECTO", "AUD010_CXPAGTO",
                        "AUD015_VENDASMENSAIS", "AUD040_FORMASPGTOS", "AUD041_FORMASRCTOS", "AUD_04_EMIT_DESTIN",
                        "AUD_120_DISTA"});
        Exec("INSERT INTO AUD040_FORMASPGTOS (CODIGO, DESCRICAO, CAIXA) VALUES ('1', 'Sem pagamento', 'N')");
        Exec("INSERT INTO AUD040_FORMASPGTOS (CODIGO, DESCRICAO, CAIXA) VALUES ('2', 'A vista', 'S')");
        Exec("INSERT INTO AUD041_FORMASRCTOS (CODIGO, DESCRICAO, CAIXA) VALUES ('1', 'Sem recebimento', 'N')");
        Exec("INSERT INTO AUD041_FORMASRCTOS (CODIGO, DESCRICAO, CAIXA) VALUES ('2', 'A vista', 's')");
        Exec("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME) VALUES (10, 1, 'FORN A')");
        Exec("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME) VALUES (20, 2, 'CLIENTE')");
        Exec("INSERT INTO AUD_120_DISTA VALUES (1, 'SP', 'SANTOS', 'QZ', 'CAPITAL', 1, 30)");
        // Entry notes: cash mark empty, "N" and "s".
        Exec("INSERT INTO AUD_ENT000_NOTAS (CODIGO, REMETENTE, CODDISTA, DATAEMISSAO, DATAENT_CONFIRM, NUMERO, VLRTOTNOTA) "
             "VALUES (1, 10, 1, '2024-01-05', '2024-01-08', 100, 300)");
        Exec("INSERT INTO AUD_ENT000_NOTAS (CODIGO, REMETENTE, DATAEMISSAO, DATAENT_CONFIRM, NUMERO, VLRTOTNOTA, CAIXA) "
             "VALUES (2, 10, '2024-01-10', '2024-01-10', 101, 50, 'N')");
        Exec("INSERT INTO AUD_ENT000_NOTAS (CODIGO, REMETENTE, CODDISTA, DATAEMISSAO, DATAENT_CONFIRM, NUMERO, VLRTOTNOTA, CAIXA) "
             "VALUES (3, 99, 1, '2024-02-01', '2024-02-02', 102, 20, 's')");
        // A cash note without a confirmed entry date nor a distance row, paid
        // in cash: undated in every model, so listed after every dated row.
        Exec("INSERT INTO AUD_ENT000_NOTAS (CODIGO, REMETENTE, DATAEMISSAO, NUMERO, VLRTOTNOTA) "
             "VALUES (5, 10, '2024-02-10', 104, 25)");
        Exec("INSERT INTO AUD_SAI000_NOTAS (CODIGO, DESTINATARIO, DATAEMISSAO, NUMEROINI, VLRTOTNOTA) VALUES (1, 20, '2024-01-03', 10, 1000)");
        Exec("INSERT INTO AUD_SAI000_NOTAS (CODIGO, DESTINATARIO, DATAEMISSAO, NUMEROINI, NUMEROFIM, VLRTOTNOTA, CAIXA) "
             "VALUES (2, 20, '2024-01-20', 10, 15, 200, 'N')");
        Exec("INSERT INTO AUD011_CXRECTO (CODIGO, DATA, HIST, VALOR) VALUES (1, '2024-01-02', 'APORTE', 500)");
        Exec("INSERT INTO AUD010_CXPAGTO (CODIGO, DATA, HIST, VALOR) VALUES (1, '2024-01-15', 'ALUGUEL', 150)");
        Exec("INSERT INTO AUD015_VENDASMENSAIS (CODIGO, DATA, VALOR, CAIXA) VALUES (1, '2024-01-31', 400, 'S')");
        Exec("INSERT INTO AUD015_VENDASMENSAIS (CODIGO, DATA, VALOR, CAIXA) VALUES (2, '2024-01-31', 70, 's')");
        Exec("INSERT INTO AUD015_VENDASMENSAIS (CODIGO, DATA, VALOR, CAIXA) VALUES (3, '2024-01-31', 80, NULL)");
        // Payments and receipts through a cash means and through another.
        Exec("INSERT INTO AUD_ENT003_PGTOS (CODIGO, CODIGONOTA, CODIGOFORMA, VALOR) VALUES (1, 1, 2, 120)");
        Exec("INSERT INTO AUD_ENT003_PGTOS (CODIGO, CODIGONOTA, CODIGOFORMA, VALOR) VALUES (2, 2, 1, 50)");
        Exec("INSERT INTO AUD_ENT003_PGTOS (CODIGO, CODIGONOTA, CODIGOFORMA, VALOR) VALUES (3, 5, 2, 25)");
        Exec("INSERT INTO AUD_SAI003_RCTOS (CODIGO, CODIGONOTA, CODIGOFORMA, VALOR) VALUES (1, 2, 2, 200)");
        Exec("INSERT INTO AUD_SAI003_RCTOS (CODIGO, CODIGONOTA, CODIGOFORMA, VALOR) VALUES (2, 1, 1, 1000)");
        // Installments of note 1: one without a document number, one with.
        Exec("INSERT INTO AUD_ENT004_PARCEL (CODIGO, CODIGONOTA, CODIGODOCTO, VALOR, VENCIMENTO) VALUES (1, 1, 1, 100, '2024-01-25')");
        Exec("INSERT INTO AUD_ENT004_PARCEL (CODIGO, CODIGONOTA, CODIGODOCTO, NUMERO_DOC, VALOR, VENCIMENTO) VALUES (2, 1, 1, 'DP-7', 30, '2024-01-26')");
        Exec("INSERT INTO AUD_ENT005_PARCEL_PG (CODIGO, CODIGOPARCEL, CODIGO_TPDOC, VALOR, DATAPAGTO) VALUES (1, 1, 1, 100, '2024-01-25')");
        Exec("INSERT INTO AUD_ENT005_PARCEL_PG (CODIGO, CODIGOPARCEL, CODIGO_TPDOC, VALOR, DATAPAGTO) VALUES (2, 2, 1, 30, '2024-01-26')");
        Exec("INSERT INTO AUD_ENT008_PARCEL_FP (CODIGO, CODIGOPGTO, CODIGOFORMA, VALOR) VALUES (1, 1, 2, 60)");
        Exec("INSERT INTO AUD_ENT008_PARCEL_FP (CODIGO, CODIGOPGTO, CODIGOFORMA, VALOR) VALUES (2, 1, 1, 40)");
        Exec("INSERT INTO AUD_ENT008_PARCEL_FP (CODIGO, CODIGOPGTO, CODIGOFORMA, VALOR) VALUES (3, 2, 2, 30)");
    }
};

struct Mov {
    const char* data, *hist, *recebimento, *pagamento, *saldo, *origLanc, *origReg;
};

void Compara(const std::vector<Linha>& linhas, const std::vector<Mov>& esperado, const char* modelo) {
    ASSERT_EQ(linhas.size(), esperado.size());
    for (size_t i = 0; i < esperado.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        const Linha& l = linhas[i];
        const Mov& m = esperado[i];
        EXPECT_EQ(l["MODELO"], modelo);
        EXPECT_EQ(l["DATA"], m.data);
        EXPECT_EQ(l["HIST"], m.hist);
        EXPECT_EQ(l["RECEBIMENTO"], m.recebimento);
        EXPECT_EQ(l["PAGAMENTO"], m.pagamento);
        EXPECT_EQ(l["SALDO"], m.saldo);
        EXPECT_EQ(l["ORIG_LANC"], m.origLanc);
        EXPECT_EQ(l["ORIG_REG"], m.origReg);
    }
}

TEST_F(ProcCaixa, ModelOneCountsCashMarkedNotesAtConfirmedEntryAndStartsFromTheOpeningAmount) {
    const char* N = "<null>";
    // Note 2 and output note 2 are marked "N"; the monthly sale with no mark
    // does not count, the ones marked "S" and "s" do.
    Compara(Linhas("SELECT * FROM AUD_CAIXA_M1"),
            {{"02/01/2024", "APORTE", "500", N, "500", "4", "1"},
             {"03/01/2024", "VL VENDAS CFE. NF. 10 desta data", "1000", N, "1500", "3", "1"},
             {"08/01/2024", "NF 100 de FORN A emitida em 2024-01-05", N, "300", "1200", "2", "1"},
             {"15/01/2024", "ALUGUEL", N, "150", "1050", "5", "1"},
             {"31/01/2024", "VL VENDAS N/MES CFE. NF", "400", N, "1450", "6", "1"},
             {"31/01/2024", "VL VENDAS N/MES CFE. NF", "70", N, "1520", "6", "2"},
             // sender not registered: no history, the amount still counts
             {"02/02/2024", N, N, "20", "1500", "2", "3"},
             // the undated note closes the list: no dated balance holds it
             {N, "NF 104 de FORN A emitida em 2024-02-10", N, "25", "1475", "2", "5"}},
            "M1");
    const std::vector<Linha> comAbertura = Linhas("SELECT * FROM AUD_CAIXA_M1(1, 2024, 100)");
    ASSERT_EQ(comAbertura.size(), 8u);
    EXPECT_EQ(comAbertura.front()["SALDO"], "600");
    EXPECT_EQ(comAbertura[6]["SALDO"], "1600");
    EXPECT_EQ(comAbertura[6]["ANO"], "2024");
    EXPECT_EQ(comAbertura[6]["MES"], "2");
    EXPECT_EQ(comAbertura.back()["SALDO"], "1575");
    EXPECT_EQ(comAbertura.back()["ANO"], N);
}

TEST_F(ProcCaixa, ModelTwoCountsEveryNoteAtItsEstimatedArrival) {
    const char* N = "<null>";
    // Notes 2 and 5 have no distance row: no date, so they come after every
    // dated row, in the order of their keys.
    Compara(Linhas("SELECT * FROM AUD_CAIXA_M2(1, 2024, 0)"),
            {{"02/01/2024", "APORTE", "500", N, "500", "4", "1"},
             {"03/01/2024", "VL VENDAS CFE. NF. 10 desta data", "1000", N, "1500", "3", "1"},
             // 30 hours after 05/01: one day
             {"06/01/2024", "NF 100 de FORN A emitida em 2024-01-05", N, "300", "1200", "2", "1"},
             {"15/01/2024", "ALUGUEL", N, "150", "1050", "5", "1"},
             {"20/01/2024", "VL VENDAS CFE. NF. 10 a 15 desta data", "200", N, "1250", "3", "2"},
             {"31/01/2024", "VL VENDAS N/MES CFE. NF", "400", N, "1650", "6", "1"},
             {"31/01/2024", "VL VENDAS N/MES CFE. NF", "70", N, "1720", "6", "2"},
             {"02/02/2024", N, N, "20", "1700", "2", "3"},
             {N, "NF 101 de FORN A emitida em 2024-01-10", N, "50", "1650", "2", "2"},
             {N, "NF 104 de FORN A emitida em 2024-02-10", N, "25", "1625", "2", "5"}},
            "M2");
    const std::vector<Linha> semArgumentos = Linhas("SELECT ANO, MES FROM AUD_CAIXA_M2");
    EXPECT_EQ(semArgumentos.back()["ANO"], "<null>");
    EXPECT_EQ(semArgumentos.back()["MES"], "<null>");
}

TEST_F(ProcCaixa, ModelThreeCountsPaymentsReceiptsAndInstallmentsThroughCashMeans) {
    const char* N = "<null>";
    Compara(Linhas("SELECT * FROM AUD_CAIXA_M3(1, 2024, 0)"),
            {{"02/01/2024", "APORTE", "500", N, "500", "4", "1"},
             {"08/01/2024", "PG NF 100, FORN A, de 2024-01-05", N, "120", "380", "2", "1"},
             {"15/01/2024", "ALUGUEL", N, "150", "230", "5", "1"},
             {"20/01/2024", "RC VENDAS CFE. NF. 10 a 15 desta data", "200", N, "430", "3", "1"},
             {"25/01/2024", "PG parcela NF 100 DE FORN A", N, "60", "370", "7", "1"},
             {"26/01/2024", "PG DP DP-7 DE FORN A", N, "30", "340", "7", "3"},
             {"31/01/2024", "VL VENDAS N/MES CFE. NF", "400", N, "740", "6", "1"},
             {"31/01/2024", "VL VENDAS N/MES CFE. NF", "70", N, "810", "6", "2"},
             // paid at the confirmed entry of a note that has none
             {N, "PG NF 104, FORN A, de 2024-02-10", N, "25", "785", "2", "3"}},
            "M3");
    EXPECT_EQ(Linhas("SELECT * FROM AUD_CAIXA_M3").size(), 9u);

    // The yearly totals that the cash screens read, called as they call them:
    // the undated payment forms a year of its own.
    const std::vector<Linha> totais =
        Linhas("SELECT MODELO, ANO, SUM(RECEBIMENTO) AS R, SUM(PAGAMENTO) AS P "
               "FROM AUD_VIEW_TOTCAIXA_M3('QUALQUER', '01/01/2001', 1110) GROUP BY MODELO, ANO ORDER BY ANO NULLS LAST");
    ASSERT_EQ(totais.size(), 2u);
    EXPECT_EQ(totais[0]["MODELO"], "M3");
    EXPECT_EQ(totais[0]["ANO"], "2024");
    EXPECT_EQ(totais[0]["R"], "1170");  // 500 + 200 + 400 + 70
    EXPECT_EQ(totais[0]["P"], "360");   // 120 + 150 + 60 + 30
    EXPECT_EQ(totais[1]["ANO"], N);
    EXPECT_EQ(totais[1]["R"], "0");
    EXPECT_EQ(totais[1]["P"], "25");

    // Model 3 can be replaced by a later version while the totals use it.
    EXPECT_NO_THROW(procaud::Instala(CmdSqlAudCaixaM3));
    EXPECT_EQ(Linhas("SELECT * FROM AUD_VIEW_TOTCAIXA_M3").size(), 2u);
}

TEST_F(ProcCaixa, EcfDailyTotalsCountOnceTheEcfTablesExistAndLongHistoriesAreCut) {
    // Without the ECF tables the procedures run all the same (the cases
    // above); once the ECF import has added them, their rows count.
    Exec("CREATE TABLE A112_REGE12 (CODIGO INTEGER NOT NULL, DATAMOVIM DATE, VENDABRUDIA DECIMAL(15,2))");
    Exec("INSERT INTO A112_REGE12 VALUES (5, '2024-01-01', 12345)");
    Exec("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME) VALUES (30, 3, '" + QString(200, QChar('N')) + "')");
    Exec("INSERT INTO AUD_ENT000_NOTAS (CODIGO, REMETENTE, DATAEMISSAO, DATAENT_CONFIRM, NUMERO, VLRTOTNOTA) "
         "VALUES (4, 30, '2024-03-01', '2024-03-01', 103, 1)");
    const std::vector<Linha> m1 = Linhas("SELECT * FROM AUD_CAIXA_M1");
    // The second day alone: the first day's sales left out of it and
    // carried into its balance.
    const std::vector<Linha> dia = Linhas("SELECT * FROM AUD_CAIXA_M1(1, 2024, 0, '2024-01-02', '2024-01-02')");
    Exec("DELETE FROM AUD_ENT000_NOTAS WHERE CODIGO = 4");
    Exec("DELETE FROM AUD_04_EMIT_DESTIN WHERE CODIGO = 30");
    Exec("DROP TABLE A112_REGE12");

    ASSERT_EQ(m1.size(), 10u);
    EXPECT_EQ(m1.front()["DATA"], "01/01/2024");
    EXPECT_EQ(m1.front()["HIST"], "VL REF VENDAS ECF N/DATA");
    EXPECT_EQ(m1.front()["RECEBIMENTO"], "123,45") << "stored in hundredths";
    EXPECT_EQ(m1.front()["ORIG_LANC"], "1");
    EXPECT_EQ(m1.front()["ORIG_REG"], "5");
    const Linha& longa = m1[8];
    EXPECT_EQ(longa["HIST"].size(), 200) << "a history longer than the column is cut";
    EXPECT_TRUE(longa["HIST"].startsWith("NF 103 de NNN"));
    EXPECT_EQ(longa["SALDO"], "1622,45");        // 1500 + 123.45 - 1
    EXPECT_EQ(m1.back()["SALDO"], "1597,45");  // the undated note of 25 last
    ASSERT_EQ(dia.size(), 1u);
    EXPECT_EQ(dia[0], m1[1]);
}

// A period keeps the dated rows of its days, each with every column the whole
// movement gives it (the balance included), and no undated row.
TEST_F(ProcCaixa, APeriodKeepsItsDatedRowsWithTheBalanceTheWholeMovementGivesThem) {
    const struct {
        const char *ini, *fim;
    } periodos[] = {{"2024-01-01", "2024-01-31"}, {"2024-02-01", "2024-02-29"}, {"2024-01-20", "2024-01-26"},
                    {"2024-01-15", "2024-01-15"}, {"NULL", "2024-01-15"},       {"2024-01-16", "NULL"},
                    {"2023-01-01", "2023-12-31"},
                    // Model 2's days of an arrival a day after its emission,
                    // and the day after it, whose balance holds that arrival.
                    {"2024-01-06", "2024-01-06"}, {"2024-02-02", "2024-02-02"}, {"2024-01-07", "NULL"}};
    for (const char* modelo : {"1", "2", "3"}) {
        const QString nome = QStringLiteral("AUD_CAIXA_M") + QLatin1String(modelo);
        const std::vector<Linha> todas = Linhas(QStringLiteral("SELECT * FROM %1(1, 2024, 100)").arg(nome));
        // Asked for the undated rows, those alone, each as the whole
        // movement gives it but for the balance, which no reader of them
        // takes.
        const auto semSaldo = [](std::vector<Linha> v) {
            for (Linha& l : v) l.remove(QStringLiteral("SALDO"));
            return v;
        };
        std::vector<Linha> semData;
        for (const Linha& l : todas)
            if (l["DATA"] == QLatin1String("<null>")) semData.push_back(l);
        EXPECT_FALSE(semData.empty()) << modelo;
        EXPECT_EQ(semSaldo(Linhas(QStringLiteral("SELECT * FROM %1(1, 2024, 100, NULL, NULL, 1, 1)").arg(nome))),
                  semSaldo(semData))
            << modelo;
        for (const auto& p : periodos) {
            SCOPED_TRACE(std::string(modelo) + " " + p.ini + " " + p.fim);
            auto dia = [](const char* t) {
                return QString::fromLatin1(t) == QLatin1String("NULL") ? QDate() : QDate::fromString(QLatin1String(t), Qt::ISODate);
            };
            const QDate ini = dia(p.ini), fim = dia(p.fim);
            std::vector<Linha> esperadas;
            for (const Linha& l : todas) {
                const QDate d = QDate::fromString(l["DATA"], QStringLiteral("dd/MM/yyyy"));
                if (d.isValid() && (!ini.isValid() || d >= ini) && (!fim.isValid() || d <= fim)) esperadas.push_back(l);
            }
            auto literal = [](const char* t) {
                return QString::fromLatin1(t) == QLatin1String("NULL") ? QStringLiteral("NULL")
                                                                        : QStringLiteral("'%1'").arg(QLatin1String(t));
            };
            const std::vector<Linha> doPeriodo = Linhas(
                QStringLiteral("SELECT * FROM %1(1, 2024, 100, %2, %3)").arg(nome, literal(p.ini), literal(p.fim)));
            EXPECT_EQ(doPeriodo, esperadas);
            // Asked for no balance, the same rows, the balance running from
            // the opening amount (model 1's; 0 for the others) at the
            // period's first row.
            const std::vector<Linha> semSaldo = Linhas(
                QStringLiteral("SELECT * FROM %1(1, 2024, 100, %2, %3, 0)").arg(nome, literal(p.ini), literal(p.fim)));
            ASSERT_EQ(semSaldo.size(), esperadas.size());
            qint64 saldo = QLatin1String(modelo) == QLatin1String("1") ? 10000 : 0;
            for (size_t i = 0; i < semSaldo.size(); ++i) {
                Linha l = semSaldo[i], e = esperadas[i];
                auto centavos = [](const QString& v) { return v == QLatin1String("<null>") ? 0 : qint64(std::llround(v.toDouble() * 100)); };
                saldo += centavos(l["RECEBIMENTO"]) - centavos(l["PAGAMENTO"]);
                EXPECT_EQ(centavos(l["SALDO"]), saldo) << i;
                l.remove(QStringLiteral("SALDO"));
                e.remove(QStringLiteral("SALDO"));
                EXPECT_EQ(l, e) << i;
            }
        }
    }
}

}  // namespace
