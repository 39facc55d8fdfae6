// Model 1's cash book read through its movement summed by day: every level
// shows the rows and balances the movement as it stands gives, after the
// movement changed under the totals, and a preparation cut short or kept
// from its tables leaves the figures as they are.
//
// The movement, worked out by hand (model 1, no starting balance):
//   15/12/2022  receipt 250                                   -> 250 brought into 2023
//   01/01/2023  entry note 1 (empty mark) 300, receipt 1.000  -> -50, 950
//   05/01/2023  output note 1 500; entry note 2 marked "N"    -> 1.450
//   10/01/2023  payment 100                                   -> 1.350
//   31/01/2023  monthly sale "S" 40; one with no mark         -> 1.390
//   01/02/2023  receipt 10                                    -> 1.400
//   entry note 3 without a confirmed entry: undated, never summed by day

#include "AuditoriaTeste.h"

#include "db/audit/ProcTextosCaixa.h"
#include "db/audit/RegistroObjetosAud.h"
#include "db/audit/TotaisCaixa.h"
#include "fb/Catalog.h"

#include <chrono>
#include <future>
#include <memory>

namespace {

class CaixaTotais : public Auditoria {
protected:
    void SetUp() override {
        Auditoria::SetUp();
        servico.Estab.CODIGO = QStringLiteral("10");
        MontaAudCaixaM1();
        Sql(CmdSqlAudCaixaM1.TextoComando());
        MontaAudCaixaM2();
        Sql(CmdSqlAudCaixaM2.TextoComando());
        Sql("INSERT INTO AUD011_CXRECTO (CODIGO, DATA, HIST, VALOR) VALUES (1, '2022-12-15', 'VENDA', 250)");
        Sql("INSERT INTO AUD011_CXRECTO (CODIGO, DATA, HIST, VALOR) VALUES (2, '2023-01-01', 'APORTE', 1000)");
        Sql("INSERT INTO AUD011_CXRECTO (CODIGO, DATA, HIST, VALOR) VALUES (3, '2023-02-01', 'VENDA', 10)");
        Sql("INSERT INTO AUD010_CXPAGTO (CODIGO, DATA, HIST, VALOR) VALUES (1, '2023-01-10', 'ALUGUEL', 100)");
        Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, DATAEMISSAO, DATAENT_CONFIRM, NUMERO, VLRTOTNOTA) "
            "VALUES (1, 10, '2022-12-30', '2023-01-01', 7, 300)");
        Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, DATAEMISSAO, DATAENT_CONFIRM, NUMERO, VLRTOTNOTA, CAIXA) "
            "VALUES (2, 10, '2023-01-04', '2023-01-05', 8, 999, 'N')");
        Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, DATAEMISSAO, NUMERO, VLRTOTNOTA) "
            "VALUES (3, 10, '2023-01-05', 9, 25)");
        Sql("INSERT INTO AUD_SAI000_NOTAS (CODIGO, DATAEMISSAO, NUMEROINI, VLRTOTNOTA) VALUES (1, '2023-01-05', 40, 500)");
        Sql("INSERT INTO AUD015_VENDASMENSAIS (CODIGO, DATA, VALOR, CAIXA) VALUES (1, '2023-01-31', 40, 'S')");
        Sql("INSERT INTO AUD015_VENDASMENSAIS (CODIGO, DATA, VALOR, CAIXA) VALUES (2, '2023-01-31', 70, NULL)");
    }
    // Prepared as an opening prepares it: the module's own writes ended first.
    void Prepara() {
        aud.DefaultTransaction().Commit();
        PreparaTotaisCaixa(aud);
        aud.DefaultTransaction().EnsureStarted();
    }
    bool EmUso() { return TotaisCaixaEmUso(aud); }
    int Conta(const QString& sql) {
        const QStringList r = LinhasSql(sql, {"N"});
        return r.isEmpty() ? -1 : r.first().toInt();
    }
    QStringList LinhasSql(const QString& sql, const QStringList& campos) {
        ui::DataSource* ds = dm.AbreComandoSqlGenerico(QStringList{sql});
        return Le(ds, campos);
    }
    int LinhasDosTotais() { return Conta("SELECT COUNT(*) AS N FROM AUD_CAIXA_TOTDIA WHERE MODELO = 1"); }

    // Every level that shows balances: the rows of the year, of each month
    // and of each day asked for, with their balances.
    QStringList Niveis(const QStringList& dias) {
        const QStringList campos = {"DATA", "ORIG_LANC", "ORIG_REG", "RECEBIMENTO", "PAGAMENTO", "SALDO"};
        QStringList r;
        for (const QString& ano : {QStringLiteral("2022"), QStringLiteral("2023")})
            for (const QString& l : Le(dm.AudCsCaixaProcM1("10", ano, ""), campos)) r << "ano " + ano + ": " + l;
        for (const char* mes : {"1", "2"})
            for (const QString& l : Le(dm.AudCsCaixaProcDetMesM1("2023", QLatin1String(mes), "10", ""), campos))
                r << QStringLiteral("mes %1: ").arg(QLatin1String(mes)) + l;
        for (const QString& d : dias)
            for (const QString& l : Le(dm.AudCsCaixaProcDetDiaM1(d, "10", "100"), campos)) r << "dia " + d + ": " + l;
        return r;
    }
    // Model 2's levels with balances.
    QStringList Niveis2(const QStringList& dias) {
        const QStringList campos = {"DATA", "ORIG_LANC", "ORIG_REG", "RECEBIMENTO", "PAGAMENTO", "SALDO"};
        QStringList r;
        for (const QString& ano : {QStringLiteral("2022"), QStringLiteral("2023")})
            for (const QString& l : Le(dm.AudCsCaixaProcM2("10", ano, "", nullptr), campos)) r << "ano " + ano + ": " + l;
        for (const char* mes : {"1", "2"})
            for (const QString& l : Le(dm.AudCsCaixaProcDetMesM2("2023", QLatin1String(mes)), campos))
                r << QStringLiteral("mes %1: ").arg(QLatin1String(mes)) + l;
        for (const QString& d : dias)
            for (const QString& l : Le(dm.AudCsCaixaProcDetDiaM2(d), campos)) r << "dia " + d + ": " + l;
        return r;
    }
    // The same levels read from the movement as it stands: the totals'
    // mark taken away for the reading, then put back.
    QStringList NiveisSemTotais(const QStringList& dias, bool modelo2 = false) {
        Sql("DELETE FROM AUD_CAIXA_TOTDIA WHERE MODELO = 0");
        EXPECT_FALSE(EmUso());
        const QStringList r = modelo2 ? Niveis2(dias) : Niveis(dias);
        Sql(QStringLiteral("INSERT INTO AUD_CAIXA_TOTDIA (MODELO, DATA, VALOR) VALUES (0, DATE '0001-01-01', %1)")
                .arg(proctextos::caixa::VersaoTotaisDia()));
        EXPECT_TRUE(EmUso());
        return r;
    }
    // The rows of one day: source, key and balance.
    QStringList Dia(const char* dia, const char* saldoAnterior = "") {
        return Le(dm.AudCsCaixaProcDetDiaM1(QLatin1String(dia), "10", QLatin1String(saldoAnterior)),
                  {"ORIG_LANC", "ORIG_REG", "SALDO"});
    }
};

const QStringList kDias = {"01/01/2023", "03/01/2023", "05/01/2023", "06/01/2023", "10/01/2023",
                           "20/01/2023", "31/01/2023", "01/02/2023", "15/12/2022", "01/01/2022"};

TEST_F(CaixaTotais, EveryLevelShowsTheBalancesOfTheMovementThroughTheTotalsAndAfterEachKindOfChange) {
    Prepara();
    ASSERT_TRUE(EmUso());
    // The first day of the year starts from the receipt of December; a day
    // without rows shows none; the day before any movement starts from the
    // balance given.
    EXPECT_EQ(Dia("01/01/2023"), (QStringList{"2|1|-50", "4|2|950"}));
    EXPECT_EQ(Dia("01/01/2023", "100"), (QStringList{"2|1|50", "4|2|1050"}));
    EXPECT_TRUE(Dia("03/01/2023").isEmpty());
    EXPECT_EQ(Dia("05/01/2023"), (QStringList{"3|1|1450"}));
    EXPECT_EQ(Dia("31/01/2023"), (QStringList{"6|1|1390"}));
    EXPECT_EQ(Dia("01/02/2023"), (QStringList{"4|3|1400"}));
    EXPECT_EQ(Dia("15/12/2022", "100"), (QStringList{"4|1|350"}));
    EXPECT_EQ(Niveis(kDias), NiveisSemTotais(kDias));

    // The movement changed after the totals were built, one kind of change
    // a row.
    const int antes = LinhasDosTotais();
    Sql("UPDATE AUD011_CXRECTO SET HIST = 'APORTE DO SOCIO' WHERE CODIGO = 2");
    EXPECT_EQ(LinhasDosTotais(), antes) << "a change of neither day nor amount adds to no day";
    Sql("UPDATE AUD_ENT000_NOTAS SET VLRTOTNOTA = 200 WHERE CODIGO = 1");           // amount
    Sql("UPDATE AUD_SAI000_NOTAS SET DATAEMISSAO = '2023-01-06' WHERE CODIGO = 1");  // day
    Sql("UPDATE AUD_ENT000_NOTAS SET CAIXA = 'S' WHERE CODIGO = 2");                 // now counted
    Sql("DELETE FROM AUD015_VENDASMENSAIS WHERE CODIGO = 1");                         // gone
    Sql("INSERT INTO AUD010_CXPAGTO (CODIGO, DATA, HIST, VALOR) VALUES (2, '2023-01-20', 'LUZ', 30)");  // new
    Sql("UPDATE AUD_ENT000_NOTAS SET DATAENT_CONFIRM = '2023-01-01' WHERE CODIGO = 3");  // dated
    Sql("UPDATE AUD_ENT000_NOTAS SET DATAENT_CONFIRM = NULL WHERE CODIGO = 3");          // undated again
    ASSERT_TRUE(EmUso());
    EXPECT_EQ(Dia("01/01/2023"), (QStringList{"2|1|50", "4|2|1050"}));
    EXPECT_EQ(Dia("05/01/2023"), (QStringList{"2|2|51"}));
    EXPECT_EQ(Dia("06/01/2023"), (QStringList{"3|1|551"}));
    EXPECT_EQ(Dia("20/01/2023"), (QStringList{"5|2|421"}));
    EXPECT_TRUE(Dia("31/01/2023").isEmpty());
    EXPECT_EQ(Dia("01/02/2023"), (QStringList{"4|3|431"}));
    EXPECT_EQ(Niveis(kDias), NiveisSemTotais(kDias));

    // The next preparation leaves a row a day with the same figures.
    const QStringList mudados = Niveis(kDias);
    Prepara();
    ASSERT_TRUE(EmUso());
    EXPECT_EQ(Conta("SELECT COUNT(*) AS N FROM (SELECT DATA FROM AUD_CAIXA_TOTDIA WHERE MODELO = 1 "
                    "GROUP BY DATA HAVING COUNT(*) > 1)"),
              0);
    // 15/12, 01/01, 05/01, 06/01, 10/01, 20/01, 01/02.
    EXPECT_EQ(LinhasDosTotais(), 7);
    EXPECT_EQ(Niveis(kDias), mudados);
}

// Model 2 dates an entry note by its emission and its route's hours: a
// note given a route moves its payment from one day to another in the
// totals as in the movement; a route changed or removed leaves the totals
// unread, the movement giving the figures, until the next preparation
// builds them again with the same figures.
TEST_F(CaixaTotais, ModelTwoMovesANoteWithItsRouteThroughTheTotals) {
    // 30 hours: one day after the emission.
    Sql("INSERT INTO AUD_120_DISTA VALUES (1, 'SP', 'SANTOS', 'QZ', 'CAPITAL', 1, 30)");
    Sql("UPDATE AUD_ENT000_NOTAS SET CODDISTA = 1 WHERE CODIGO IN (1, 2)");
    Prepara();
    ASSERT_TRUE(EmUso());
    const auto dia = [&](const char* d) {
        return Le(dm.AudCsCaixaProcDetDiaM2(QLatin1String(d)), {"ORIG_LANC", "ORIG_REG", "SALDO"});
    };
    // 15/12 250; note 1 on 31/12 -300; 01/01 1.000; note 2 (every note
    // counts in model 2) and the output note on 05/01.
    EXPECT_EQ(dia("01/01/2023"), (QStringList{"4|2|950"}));
    EXPECT_EQ(dia("05/01/2023"), (QStringList{"2|2|-49", "3|1|451"}));
    EXPECT_EQ(dia("01/02/2023"), (QStringList{"4|3|401"}));
    const QStringList dias = kDias + QStringList{"31/12/2022", "02/01/2023", "07/01/2023", "08/01/2023"};
    EXPECT_EQ(Niveis2(dias), NiveisSemTotais(dias, true));

    const struct {
        const char *caso, *sql, *dia, *linhasDoDia, *fevereiro;
    } casos[] = {
        // 72 hours: note 1 on 02/01, note 2 on 07/01.
        {"the route's hours changed", "UPDATE AUD_120_DISTA SET TEMPO_PERCURSO = 72 WHERE CODIGO = 1", "07/01/2023",
         "2|2|451", "4|3|401"},
        {"a note given the route", "UPDATE AUD_ENT000_NOTAS SET CODDISTA = 1 WHERE CODIGO = 3", "08/01/2023", "2|3|426",
         "4|3|376"},
        {"a route of another key", "UPDATE AUD_120_DISTA SET CODIGO = 2 WHERE CODIGO = 1", "05/01/2023", "3|1|1750",
         "4|3|1700"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Sql(QLatin1String(c.sql));
        const bool rotaMudada = QLatin1String(c.sql).contains(QLatin1String("AUD_120_DISTA"));
        EXPECT_EQ(EmUso(), !rotaMudada);
        EXPECT_EQ(dia(c.dia), QStringList{QLatin1String(c.linhasDoDia)});
        EXPECT_EQ(dia("01/02/2023"), QStringList{QLatin1String(c.fevereiro)});
        const QStringList movimento = Niveis2(dias);
        Prepara();
        ASSERT_TRUE(EmUso());
        EXPECT_EQ(dia(c.dia), QStringList{QLatin1String(c.linhasDoDia)});
        EXPECT_EQ(Niveis2(dias), movimento);
        EXPECT_EQ(Niveis2(dias), NiveisSemTotais(dias, true));
    }
    // The route back under the notes' key, then gone.
    Sql("UPDATE AUD_120_DISTA SET CODIGO = 1 WHERE CODIGO = 2");
    EXPECT_FALSE(EmUso());
    EXPECT_EQ(dia("01/02/2023"), (QStringList{"4|3|376"}));
    Sql("DELETE FROM AUD_120_DISTA WHERE CODIGO = 1");
    EXPECT_EQ(dia("01/02/2023"), (QStringList{"4|3|1700"}));
    Prepara();
    ASSERT_TRUE(EmUso());
    EXPECT_EQ(dia("01/02/2023"), (QStringList{"4|3|1700"}));
    EXPECT_EQ(Niveis2(dias), NiveisSemTotais(dias, true));
    // Model 1 never read the routes.
    EXPECT_EQ(Dia("01/02/2023"), (QStringList{"4|3|1400"}));
}

// A route's hours changed in one transaction while another gives a note
// that route, each blind to the other's change until both commit: the
// note's day is the new hours' in the figures, as in the movement.
TEST_F(CaixaTotais, ARouteChangedBesideANoteGivenItInAnotherTransactionGivesTheMovementsFigures) {
    Sql("INSERT INTO AUD_120_DISTA VALUES (1, 'SP', 'SANTOS', 'QZ', 'CAPITAL', 1, 30)");
    Sql("UPDATE AUD_ENT000_NOTAS SET CODDISTA = 1 WHERE CODIGO IN (1, 2)");
    Prepara();
    ASSERT_TRUE(EmUso());
    fb::Transaction rota(aud);
    rota.StartTransaction();
    {
        fb::Query q(aud, &rota);
        q.setSql(QStringLiteral("UPDATE AUD_120_DISTA SET TEMPO_PERCURSO = 72 WHERE CODIGO = 1"));
        q.ExecSQL();
    }
    fb::Transaction nota(aud);
    nota.StartTransaction();
    {
        fb::Query q(aud, &nota);
        q.setSql(QStringLiteral("UPDATE AUD_ENT000_NOTAS SET CODDISTA = 1 WHERE CODIGO = 3"));
        q.ExecSQL();
    }
    nota.Commit();
    rota.Commit();
    // Note 3, emitted on 05/01, arrives on 08/01 with the 72 hours.
    const auto dia = [&](const char* d) {
        return Le(dm.AudCsCaixaProcDetDiaM2(QLatin1String(d)), {"ORIG_LANC", "ORIG_REG", "SALDO"});
    };
    EXPECT_TRUE(dia("06/01/2023").isEmpty());
    EXPECT_EQ(dia("08/01/2023"), (QStringList{"2|3|426"}));
    EXPECT_EQ(dia("01/02/2023"), (QStringList{"4|3|376"}));
    Prepara();
    ASSERT_TRUE(EmUso());
    EXPECT_EQ(dia("08/01/2023"), (QStringList{"2|3|426"}));
    EXPECT_EQ(dia("01/02/2023"), (QStringList{"4|3|376"}));
}

// The ECF daily totals, which the totals do not hold, count in the balance
// before a day all the same, once the ECF import has added their table.
TEST_F(CaixaTotais, TheEcfDailyTotalsCountInTheBalanceBeforeADayBesideTheTotals) {
    Prepara();
    ASSERT_TRUE(EmUso());
    Sql("CREATE TABLE A112_REGE12 (CODIGO INTEGER NOT NULL, DATAMOVIM DATE, VENDABRUDIA DECIMAL(15,2))");
    // 123,45 (stored in hundredths) on 02/01, and one on the day read itself.
    Sql("INSERT INTO A112_REGE12 VALUES (1, '2023-01-02', 12345)");
    Sql("INSERT INTO A112_REGE12 VALUES (2, '2023-01-05', 100)");
    ASSERT_TRUE(EmUso());
    EXPECT_EQ(Dia("05/01/2023"), (QStringList{"1|2|1074,45", "3|1|1574,45"}));
    EXPECT_EQ(Dia("01/02/2023"), (QStringList{"4|3|1524,45"}));
    EXPECT_EQ(Niveis(kDias), NiveisSemTotais(kDias));
}

// What leaves the totals unread: a build cut short, a trigger that is gone
// or inactive, a mark of another version. Each time the levels show the
// movement as it stands, and the next preparation builds the totals whole.
TEST_F(CaixaTotais, TotalsLeftShortOrUnkeptAreNotReadAndTheNextPreparationBuildsThemWhole) {
    // A preparation killed between the table and its triggers: the table is
    // there, empty, and the next one builds it.
    Sql("CREATE TABLE AUD_CAIXA_TOTDIA (MODELO SMALLINT NOT NULL, DATA DATE NOT NULL, VALOR DECIMAL(18,2) NOT NULL)");
    EXPECT_FALSE(EmUso());
    Prepara();
    ASSERT_TRUE(EmUso());
    const QStringList certos = Niveis(kDias);
    const struct {
        const char* caso;
        const char* sql;
    } casos[] = {
        {"the build killed before its rows", "DELETE FROM AUD_CAIXA_TOTDIA WHERE MODELO = 0"},
        {"a trigger dropped", "DROP TRIGGER TRCX_AUD010_CXPAGTO"},
        {"a trigger inactive", "ALTER TRIGGER TRCX_AUD_SAI000_NOTAS INACTIVE"},
        {"built by another version", "UPDATE AUD_CAIXA_TOTDIA SET VALOR = VALOR + 1 WHERE MODELO = 0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Sql(QLatin1String(c.sql));
        EXPECT_FALSE(EmUso());
        // A change made while the totals are not kept is seen all the same.
        Sql("UPDATE AUD010_CXPAGTO SET VALOR = VALOR + 1 WHERE CODIGO = 1");
        QStringList esperados = Niveis(kDias);
        EXPECT_NE(esperados, certos);
        Prepara();
        ASSERT_TRUE(EmUso());
        EXPECT_EQ(Niveis(kDias), esperados);
        Sql("UPDATE AUD010_CXPAGTO SET VALOR = VALOR - 1 WHERE CODIGO = 1");
        EXPECT_EQ(Niveis(kDias), certos);
    }
}

// While another transaction has written a source or the totals and not
// ended, the preparation leaves them as they are: its change, once
// committed, is counted once.
TEST_F(CaixaTotais, APreparationBesideAnUnfinishedWriteLeavesTheTotalsAsTheyAreAndItsChangeCountsOnce) {
    const struct {
        const char* caso;
        bool construidos;
    } casos[] = {{"before the first build", false}, {"over built totals", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        if (c.construidos) {
            Prepara();
            ASSERT_TRUE(EmUso());
        }
        // A receipt of 5 on 03/01 written in another transaction, not ended.
        fb::Transaction outra(aud);
        outra.StartTransaction();
        {
            fb::Query q(aud, &outra);
            q.setSql(QStringLiteral("INSERT INTO AUD011_CXRECTO (CODIGO, DATA, HIST, VALOR) VALUES (9, '2023-01-03', 'X', 5)"));
            q.ExecSQL();
        }
        // The receipt's day holds two rows of its own, to be made one.
        if (c.construidos) {
            Sql("INSERT INTO AUD011_CXRECTO (CODIGO, DATA, HIST, VALOR) VALUES (8, '2023-01-03', 'Y', 2)");
            Sql("UPDATE AUD011_CXRECTO SET VALOR = 1 WHERE CODIGO = 8");
        }
        const int linhas = fb::catalog::TableExists(aud, QStringLiteral("AUD_CAIXA_TOTDIA")) ? LinhasDosTotais() : 0;
        EXPECT_NO_THROW(Prepara());
        EXPECT_EQ(EmUso(), c.construidos);
        if (c.construidos) EXPECT_EQ(LinhasDosTotais(), linhas) << "no day rewritten while another may add to it";
        outra.Commit();
        EXPECT_EQ(Dia("03/01/2023"), c.construidos ? (QStringList{"4|8|951", "4|9|956"}) : (QStringList{"4|9|955"}));
        Prepara();
        ASSERT_TRUE(EmUso());
        EXPECT_EQ(Dia("03/01/2023"), c.construidos ? (QStringList{"4|8|951", "4|9|956"}) : (QStringList{"4|9|955"}));
        EXPECT_EQ(Niveis(kDias), NiveisSemTotais(kDias));
        Sql("DELETE FROM AUD011_CXRECTO WHERE CODIGO IN (8, 9)");
    }
}

}  // namespace

namespace {

// Many rows written in bulk, as an import or a transfer writes them: twenty
// receipts of 1 on 02/01 and twenty on 03/01, each raised to 2 afterwards.
// Model 1 then holds a row a day for 15/12, 01/01, 05/01, 10/01, 31/01,
// 01/02, 02/01 and 03/01 once folded.
class CaixaTotaisEmLote : public CaixaTotais {
protected:
    const QStringList dias = kDias + QStringList{"02/01/2023", "04/01/2023"};
    void SetUp() override {
        CaixaTotais::SetUp();
        Prepara();
        ASSERT_TRUE(EmUso());
        Sql("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 40) DO BEGIN "
            "INSERT INTO AUD011_CXRECTO (CODIGO, DATA, HIST, VALOR) VALUES (100 + :I, "
            "IIF(:I < 20, DATE '2023-01-02', DATE '2023-01-03'), 'LOTE', 1); I = I + 1; END END");
        Sql("UPDATE AUD011_CXRECTO SET VALOR = 2 WHERE CODIGO >= 100");
        ASSERT_GT(LinhasDosTotais(), 40);
    }
    // Days of any model holding more than one row.
    int DiasRepetidos() {
        return Conta("SELECT COUNT(*) AS N FROM (SELECT MODELO, DATA FROM AUD_CAIXA_TOTDIA WHERE MODELO > 0 "
                     "GROUP BY MODELO, DATA HAVING COUNT(*) > 1)");
    }
};

TEST_F(CaixaTotaisEmLote, AFoldAfterTheWritesLeavesARowADayWithTheSameFigures) {
    const QStringList antes = Niveis(dias);
    EXPECT_EQ(Dia("03/01/2023").size(), 20);
    EXPECT_EQ(Dia("04/01/2023"), QStringList{}) << "a day without rows";
    // The writer's own transaction still open, its writes committed.
    ASSERT_TRUE(aud.DefaultTransaction().InTransaction());
    EXPECT_TRUE(CompactaTotaisCaixa(aud));
    EXPECT_EQ(LinhasDosTotais(), 8);
    EXPECT_EQ(DiasRepetidos(), 0);
    EXPECT_TRUE(EmUso());
    EXPECT_EQ(Niveis(dias), antes);
    EXPECT_EQ(Niveis(dias), NiveisSemTotais(dias));
    // 950 at the end of 01/01, forty receipts of 2 on 02/01 and 03/01.
    EXPECT_EQ(Dia("05/01/2023"), (QStringList{"3|1|1530"}));
}

// A transaction writing beside the fold, not yet ended: the fold rewrites
// the days committed and leaves that transaction's rows as they are, which
// count once it commits and not at all when it rolls back.
TEST_F(CaixaTotaisEmLote, AFoldBesideAnUnfinishedWriteFoldsWhatIsCommittedAndTheWriteCountsOnceOrNot) {
    for (const bool confirma : {false, true}) {
        SCOPED_TRACE(confirma ? "committed" : "rolled back");
        // A receipt of 5 on 03/01 (a day to fold) and one of 7 on 04/01.
        fb::Transaction outra(aud);
        outra.StartTransaction();
        {
            fb::Query q(aud, &outra);
            q.setSql(QStringLiteral("INSERT INTO AUD011_CXRECTO (CODIGO, DATA, HIST, VALOR) "
                                    "SELECT 8 + CODIGO, DATEADD(1 + CODIGO DAY TO DATE '2023-01-01'), 'X', 3 + 2 * CODIGO "
                                    "FROM AUD011_CXRECTO WHERE CODIGO IN (1, 2)"));
            q.ExecSQL();
        }
        EXPECT_TRUE(CompactaTotaisCaixa(aud));
        EXPECT_EQ(LinhasDosTotais(), 8);
        EXPECT_EQ(DiasRepetidos(), 0);
        if (confirma) outra.Commit();
        else outra.Rollback();
        // 950 at the end of 01/01, forty receipts of 2 on 02/01 and 03/01.
        EXPECT_EQ(Dia("04/01/2023"), confirma ? (QStringList{"4|10|1042"}) : QStringList{});
        EXPECT_EQ(Dia("05/01/2023"), confirma ? (QStringList{"3|1|1542"}) : (QStringList{"3|1|1530"}));
        EXPECT_EQ(Niveis(dias), NiveisSemTotais(dias));
    }
}

// A fold cut short, or kept from its table, leaves every row where it was:
// the figures are the same, and the next preparation folds the days.
TEST_F(CaixaTotaisEmLote, AFoldKeptFromItsTableOrCutShortLeavesTheFiguresAndTheNextPreparationFolds) {
    const QStringList antes = Niveis(dias);
    const int linhas = LinhasDosTotais();
    const struct {
        const char* caso;
        const char* sql;     // what stops the fold: run here, or in a transaction left open
        const char* depois;  // what lets the next one go
    } casos[] = {
        // The fold's second day refused once the first was rewritten: its
        // statement is killed half-way through the days.
        {"cut short after its first day",
         "CREATE TRIGGER TX_FALHA FOR AUD_CAIXA_TOTDIA BEFORE INSERT AS BEGIN "
         "IF (NEW.DATA = DATE '2023-01-03' AND NEW.MODELO = 1) THEN NEW.VALOR = NULL; END",
         "DROP TRIGGER TX_FALHA"},
        // Another fold, not ended, rewriting a day this one rewrites.
        {"another fold unfinished", "DELETE FROM AUD_CAIXA_TOTDIA WHERE MODELO = 1 AND DATA = DATE '2023-01-03'", nullptr},
        {"a build of the totals unfinished", nullptr, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        std::unique_ptr<fb::Transaction> outra;
        if (c.depois) {
            Sql(QLatin1String(c.sql));
        } else {
            outra = std::make_unique<fb::Transaction>(aud);
            if (!c.sql) {
                // The build reserves the table: the module's writes ended first.
                aud.DefaultTransaction().Commit();
                outra->ProtectedWrite = QStringList{QStringLiteral("AUD_CAIXA_TOTDIA")};
            }
            outra->StartTransaction();
            aud.DefaultTransaction().EnsureStarted();
            if (c.sql) {
                fb::Query q(aud, outra.get());
                q.setSql(QLatin1String(c.sql));
                q.ExecSQL();
            }
        }
        EXPECT_FALSE(CompactaTotaisCaixa(aud));
        if (outra) outra->Rollback();
        if (c.depois) Sql(QLatin1String(c.depois));
        EXPECT_EQ(LinhasDosTotais(), linhas);
        EXPECT_TRUE(EmUso());
        EXPECT_EQ(Niveis(dias), antes);
    }
    Prepara();
    ASSERT_TRUE(EmUso());
    EXPECT_EQ(LinhasDosTotais(), 8);
    EXPECT_EQ(DiasRepetidos(), 0);
    EXPECT_EQ(Niveis(dias), antes);
}

// Another program rewriting a day the fold rewrites, its transaction not
// ended: the fold gives way at once instead of waiting for it, every row
// where it was.
TEST_F(CaixaTotaisEmLote, AFoldGivesWayAtOnceToAnotherProgramRewritingOneOfItsDays) {
    const QStringList antes = Niveis(dias);
    const int linhas = LinhasDosTotais();
    fb::Database outro;
    Abre(outro, QStringLiteral("AUD.GDB"));
    fb::Transaction t(outro);
    t.StartTransaction();
    {
        fb::Query q(outro, &t);
        q.setSql(QStringLiteral("DELETE FROM AUD_CAIXA_TOTDIA WHERE MODELO = 1 AND DATA = DATE '2023-01-03'"));
        q.ExecSQL();
    }
    auto dobra = std::async(std::launch::async, [this] { return CompactaTotaisCaixa(aud); });
    // A deadline of failure: a fold that waits ends once the other does.
    const bool esperou = dobra.wait_for(std::chrono::seconds(30)) != std::future_status::ready;
    t.Rollback();
    EXPECT_FALSE(esperou) << "the fold waited for the other program";
    EXPECT_FALSE(dobra.get());
    outro.Close();
    EXPECT_EQ(LinhasDosTotais(), linhas);
    EXPECT_EQ(Niveis(dias), antes);
}

// A day's balance reads a model's days before it through an index, also on
// a table made before the index was: the next preparation makes it.
TEST_F(CaixaTotais, ADaysBalanceReadsTheTotalsThroughAnIndexMadeAlsoOnAnOlderTable) {
    Sql("CREATE TABLE AUD_CAIXA_TOTDIA (MODELO SMALLINT NOT NULL, DATA DATE NOT NULL, VALOR DECIMAL(18,2) NOT NULL)");
    Prepara();
    ASSERT_TRUE(EmUso());
    fb::Query q(aud, &aud.DefaultTransaction());
    q.setSql(QStringLiteral("SELECT SUM(VALOR) FROM AUD_CAIXA_TOTDIA WHERE MODELO = 1 AND DATA < DATE '2023-01-05'"));
    EXPECT_TRUE(q.Plan().contains(QLatin1String("INDEX (IX_AUD_CAIXA_TOTDIA)"))) << q.Plan().toStdString();
    EXPECT_EQ(Dia("05/01/2023"), (QStringList{"3|1|1450"}));
}

// The index is made with its table reserved: beside another transaction's
// unfinished write the preparation leaves it for the next one, the figures
// the same without it. A fold after a step waits for it too.
TEST_F(CaixaTotais, AnIndexLeftBesideAnUnfinishedWriteIsMadeByTheNextPreparation) {
    Prepara();
    Sql("DROP INDEX IX_AUD_CAIXA_TOTDIA");
    fb::Transaction outra(aud);
    outra.StartTransaction();
    {
        fb::Query q(aud, &outra);
        q.setSql(QStringLiteral("INSERT INTO AUD011_CXRECTO (CODIGO, DATA, HIST, VALOR) VALUES (9, '2023-01-03', 'X', 5)"));
        q.ExecSQL();
    }
    EXPECT_NO_THROW(Prepara());
    EXPECT_FALSE(fb::catalog::IndexExists(aud, QStringLiteral("IX_AUD_CAIXA_TOTDIA")));
    outra.Commit();
    EXPECT_EQ(Dia("03/01/2023"), (QStringList{"4|9|955"}));
    Sql("UPDATE AUD011_CXRECTO SET VALOR = 6 WHERE CODIGO = 9");
    const int linhas = LinhasDosTotais();
    EXPECT_FALSE(CompactaTotaisCaixa(aud));
    EXPECT_EQ(LinhasDosTotais(), linhas);
    EXPECT_EQ(Dia("03/01/2023"), (QStringList{"4|9|956"}));
    Prepara();
    EXPECT_TRUE(fb::catalog::IndexExists(aud, QStringLiteral("IX_AUD_CAIXA_TOTDIA")));
    // 15/12, 01/01, 03/01, 05/01, 10/01, 31/01 and 01/02.
    EXPECT_EQ(LinhasDosTotais(), 7);
    EXPECT_TRUE(EmUso());
    EXPECT_EQ(Dia("03/01/2023"), (QStringList{"4|9|956"}));
}

}  // namespace

namespace {

// Model 3 dates and counts its payments through their notes, forms and
// installments. Beside the movement of the fixture above (receipts of 250 on
// 15/12/2022, 1.000 on 01/01 and 10 on 01/02, a payment of 100 on 10/01, a
// monthly sale of 40 on 31/01):
//   entry payments: 100 of note 1 (01/01), 30 and 999 (a form not for cash)
//     of note 2 (05/01), 20 of note 3 (no confirmed entry: undated);
//   sale receipts: 200 of output note 1 (05/01), 60 and 77 (not for cash)
//     of output note 2 (10/01);
//   paid installments of note 1: 50 paid on 20/01/2023, 15 on 20/12/2022,
//     and 5 of a form not for cash.
class CaixaTotaisModelo3 : public CaixaTotais {
protected:
    void SetUp() override {
        CaixaTotais::SetUp();
        MontaAudCaixaM3();
        Sql(CmdSqlAudCaixaM3.TextoComando());
        for (const char* f : {"AUD040_FORMASPGTOS", "AUD041_FORMASRCTOS"}) {
            Sql(QStringLiteral("UPDATE OR INSERT INTO %1 (CODIGO, DESCRICAO, CAIXA) VALUES ('1', 'DINHEIRO', 'S') "
                               "MATCHING (CODIGO)").arg(QLatin1String(f)));
            Sql(QStringLiteral("UPDATE OR INSERT INTO %1 (CODIGO, DESCRICAO, CAIXA) VALUES ('2', 'BANCO', 'N') "
                               "MATCHING (CODIGO)").arg(QLatin1String(f)));
        }
        Sql("INSERT INTO AUD_ENT003_PGTOS (CODIGO, CODIGONOTA, CODIGOFORMA, VALOR) VALUES (1, 1, 1, 100)");
        Sql("INSERT INTO AUD_ENT003_PGTOS (CODIGO, CODIGONOTA, CODIGOFORMA, VALOR) VALUES (2, 2, 1, 30)");
        Sql("INSERT INTO AUD_ENT003_PGTOS (CODIGO, CODIGONOTA, CODIGOFORMA, VALOR) VALUES (3, 3, 1, 20)");
        Sql("INSERT INTO AUD_ENT003_PGTOS (CODIGO, CODIGONOTA, CODIGOFORMA, VALOR) VALUES (4, 2, 2, 999)");
        Sql("INSERT INTO AUD_SAI000_NOTAS (CODIGO, DATAEMISSAO, NUMEROINI, VLRTOTNOTA) VALUES (2, '2023-01-10', 41, 137)");
        Sql("INSERT INTO AUD_SAI003_RCTOS (CODIGO, CODIGONOTA, CODIGOFORMA, VALOR) VALUES (1, 1, 1, 200)");
        Sql("INSERT INTO AUD_SAI003_RCTOS (CODIGO, CODIGONOTA, CODIGOFORMA, VALOR) VALUES (2, 2, 2, 77)");
        Sql("INSERT INTO AUD_SAI003_RCTOS (CODIGO, CODIGONOTA, CODIGOFORMA, VALOR) VALUES (3, 2, 1, 60)");
        Sql("INSERT INTO AUD_ENT004_PARCEL (CODIGO, CODIGONOTA, CODIGODOCTO, VALOR, VENCIMENTO) "
            "VALUES (1, 1, 1, 70, '2023-01-20')");
        Sql("INSERT INTO AUD_ENT005_PARCEL_PG (CODIGO, CODIGOPARCEL, CODIGO_TPDOC, VALOR, DATAPAGTO) "
            "VALUES (1, 1, 1, 55, '2023-01-20')");
        Sql("INSERT INTO AUD_ENT005_PARCEL_PG (CODIGO, CODIGOPARCEL, CODIGO_TPDOC, VALOR, DATAPAGTO) "
            "VALUES (2, 1, 1, 15, '2022-12-20')");
        Sql("INSERT INTO AUD_ENT008_PARCEL_FP (CODIGO, CODIGOPGTO, CODIGOFORMA, VALOR) VALUES (1, 1, 1, 50)");
        Sql("INSERT INTO AUD_ENT008_PARCEL_FP (CODIGO, CODIGOPGTO, CODIGOFORMA, VALOR) VALUES (2, 2, 1, 15)");
        Sql("INSERT INTO AUD_ENT008_PARCEL_FP (CODIGO, CODIGOPGTO, CODIGOFORMA, VALOR) VALUES (3, 1, 2, 5)");
    }
    QStringList Dia3(const QString& dia) { return Le(dm.AudCsCaixaProcDetDiaM3(dia), {"ORIG_LANC", "ORIG_REG", "SALDO"}); }
    // Every level of model 3: the rows of each year, of each month and of
    // each day with their balances, and the totals of each month's days.
    QStringList Niveis3(const QStringList& dias) {
        const QStringList campos = {"DATA", "ORIG_LANC", "ORIG_REG", "RECEBIMENTO", "PAGAMENTO", "SALDO"};
        QStringList r;
        for (const QString& ano : {QStringLiteral("2022"), QStringLiteral("2023")})
            for (const QString& l : Le(dm.AudCsCaixaProcM3("10", ano, ""), campos)) r << "ano " + ano + ": " + l;
        for (const char* mes : {"1", "2"}) {
            for (const QString& l : Le(dm.AudCsCaixaProcDetMesM3("2023", QLatin1String(mes)), campos))
                r << QStringLiteral("mes %1: ").arg(QLatin1String(mes)) + l;
            for (const QString& l :
                 Le(dm.AudCsCaixaProcTotDiaM3("2023", QLatin1String(mes)), {"DATA", "TOT_RECEB", "TOT_PAGAM"}))
                r << QStringLiteral("dias %1: ").arg(QLatin1String(mes)) + l;
        }
        for (const QString& d : dias)
            for (const QString& l : Le(dm.AudCsCaixaProcDetDiaM3(d), campos)) r << "dia " + d + ": " + l;
        return r;
    }
    // The same levels read from the movement as it stands.
    QStringList Niveis3SemTotais(const QStringList& dias) {
        const bool emUso = EmUso3();
        Sql("DELETE FROM AUD_CAIXA_TOTDIA WHERE MODELO = 0");
        EXPECT_FALSE(EmUso3());
        const QStringList r = Niveis3(dias);
        Sql(QStringLiteral("INSERT INTO AUD_CAIXA_TOTDIA (MODELO, DATA, VALOR) VALUES (0, DATE '0001-01-01', %1)")
                .arg(proctextos::caixa::VersaoTotaisDia()));
        EXPECT_EQ(EmUso3(), emUso);
        return r;
    }
    bool EmUso3() { return TotaisCaixaEmUso(aud, 3); }
    const QStringList dias3 = kDias + QStringList{"20/12/2022", "02/01/2023", "06/01/2023", "20/01/2023", "21/01/2023"};
};

TEST_F(CaixaTotaisModelo3, EveryLevelShowsTheMovementsBalancesThroughTheTotalsAfterEachKindOfChangeOfEachSource) {
    Prepara();
    ASSERT_TRUE(EmUso3());
    // 250 of December less the installment of 15; 01/01: -100 paid, +1.000.
    EXPECT_EQ(Dia3("01/01/2023"), (QStringList{"2|1|135", "4|2|1135"}));
    EXPECT_EQ(Dia3("05/01/2023"), (QStringList{"2|2|1105", "3|1|1305"}));
    // 10/01: +60 received, -100 paid; 20/01: the installment of 50.
    EXPECT_EQ(Dia3("20/01/2023"), (QStringList{"7|1|1215"}));
    EXPECT_EQ(Niveis3(dias3), Niveis3SemTotais(dias3));

    const struct {
        const char* caso;
        const char* sql;
        bool marca;  // a joined row changed: the totals unread until the next preparation
        bool muda = true;  // the figures move
    } casos[] = {
        {"a payment added", "INSERT INTO AUD_ENT003_PGTOS (CODIGO, CODIGONOTA, CODIGOFORMA, VALOR) VALUES (5, 1, 1, 7)", false},
        {"a payment's amount", "UPDATE AUD_ENT003_PGTOS SET VALOR = 110 WHERE CODIGO = 1", false},
        {"a payment moved to another note", "UPDATE AUD_ENT003_PGTOS SET CODIGONOTA = 2 WHERE CODIGO = 5", false},
        {"a payment given a form not for cash", "UPDATE AUD_ENT003_PGTOS SET CODIGOFORMA = 2 WHERE CODIGO = 2", false},
        {"a payment removed", "DELETE FROM AUD_ENT003_PGTOS WHERE CODIGO = 1", false},
        {"a receipt added", "INSERT INTO AUD_SAI003_RCTOS (CODIGO, CODIGONOTA, CODIGOFORMA, VALOR) VALUES (4, 2, 1, 8)",
         false},
        {"a receipt given a form for cash", "UPDATE AUD_SAI003_RCTOS SET CODIGOFORMA = 1 WHERE CODIGO = 2", false},
        {"a receipt removed", "DELETE FROM AUD_SAI003_RCTOS WHERE CODIGO = 1", false},
        {"an installment's form added",
         "INSERT INTO AUD_ENT008_PARCEL_FP (CODIGO, CODIGOPGTO, CODIGOFORMA, VALOR) VALUES (4, 2, 1, 9)", false},
        {"an installment's form moved to another payment", "UPDATE AUD_ENT008_PARCEL_FP SET CODIGOPGTO = 2 WHERE CODIGO = 1",
         false},
        {"an installment's form removed", "DELETE FROM AUD_ENT008_PARCEL_FP WHERE CODIGO = 2", false},
        {"a cash receipt's day", "UPDATE AUD011_CXRECTO SET DATA = '2023-01-06' WHERE CODIGO = 2", false},
        {"a monthly sale marked", "UPDATE AUD015_VENDASMENSAIS SET CAIXA = 'S' WHERE CODIGO = 2", false},
        {"a cash payment removed", "DELETE FROM AUD010_CXPAGTO WHERE CODIGO = 1", false},
        {"a payment of a note not there", "INSERT INTO AUD_ENT003_PGTOS (CODIGO, CODIGONOTA, CODIGOFORMA, VALOR) "
                                          "VALUES (6, 50, 1, 3)", false, false},
        {"the note it pays added", "INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, DATAEMISSAO, DATAENT_CONFIRM, "
                                   "NUMERO, VLRTOTNOTA) VALUES (50, 10, '2023-01-02', '2023-01-02', 50, 3)", false},
        {"a note's entry day", "UPDATE AUD_ENT000_NOTAS SET DATAENT_CONFIRM = '2023-01-02' WHERE CODIGO = 2", true},
        {"a note given an entry day", "UPDATE AUD_ENT000_NOTAS SET DATAENT_CONFIRM = '2023-01-06' WHERE CODIGO = 3", true},
        {"a payment form now for cash", "UPDATE AUD040_FORMASPGTOS SET CAIXA = 'S' WHERE CODIGO = '2'", true},
        {"an output note's emission", "UPDATE AUD_SAI000_NOTAS SET DATAEMISSAO = '2023-01-03' WHERE CODIGO = 2", true},
        {"a receipt form no longer for cash", "UPDATE AUD041_FORMASRCTOS SET CAIXA = 'N' WHERE CODIGO = '1'", true},
        {"an installment's payment day", "UPDATE AUD_ENT005_PARCEL_PG SET DATAPAGTO = '2023-01-21' WHERE CODIGO = 2", true},
        {"a note removed", "DELETE FROM AUD_ENT000_NOTAS WHERE CODIGO = 2", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const QStringList antes = Niveis3(dias3);
        Sql(QLatin1String(c.sql));
        EXPECT_EQ(EmUso3(), !c.marca);
        EXPECT_TRUE(EmUso()) << "models 1 and 2 keep reading their totals";
        const QStringList depois = Niveis3(dias3);
        EXPECT_EQ(depois != antes, c.muda) << "the figures moved";
        EXPECT_EQ(depois, Niveis3SemTotais(dias3));
        if (c.marca) {
            Prepara();
            ASSERT_TRUE(EmUso3());
            EXPECT_EQ(Niveis3(dias3), depois);
        }
    }

    // The rows each change added, folded into a row a day by the next
    // preparation, with the same figures.
    const QStringList mudados = Niveis3(dias3);
    ASSERT_TRUE(CompactaTotaisCaixa(aud));
    EXPECT_EQ(Conta("SELECT COUNT(*) AS N FROM (SELECT DATA FROM AUD_CAIXA_TOTDIA WHERE MODELO = 3 "
                    "GROUP BY DATA HAVING COUNT(*) > 1)"),
              0);
    EXPECT_TRUE(EmUso3());
    EXPECT_EQ(Niveis3(dias3), mudados);
    EXPECT_EQ(Niveis3(dias3), Niveis3SemTotais(dias3));
}

// A payment form made one for cash in one transaction while another adds a
// payment in that form, each blind to the other's change until both
// commit: the payment counts, in the figures as in the movement.
TEST_F(CaixaTotaisModelo3, AFormChangedBesideAPaymentGivenItInAnotherTransactionGivesTheMovementsFigures) {
    Prepara();
    ASSERT_TRUE(EmUso3());
    fb::Transaction forma(aud);
    forma.StartTransaction();
    {
        fb::Query q(aud, &forma);
        q.setSql(QStringLiteral("UPDATE AUD040_FORMASPGTOS SET CAIXA = 'S' WHERE CODIGO = '2'"));
        q.ExecSQL();
    }
    fb::Transaction pagamento(aud);
    pagamento.StartTransaction();
    {
        fb::Query q(aud, &pagamento);
        q.setSql(QStringLiteral("INSERT INTO AUD_ENT003_PGTOS (CODIGO, CODIGONOTA, CODIGOFORMA, VALOR) VALUES (7, 1, 2, 5)"));
        q.ExecSQL();
    }
    pagamento.Commit();
    forma.Commit();
    // 01/01: 135 brought in, -100 and now -5 paid, +1.000 received; 05/01
    // pays the 999 of note 2 as well.
    EXPECT_EQ(Dia3("01/01/2023"), (QStringList{"2|1|135", "2|7|130", "4|2|1130"}));
    EXPECT_EQ(Dia3("05/01/2023"), (QStringList{"2|2|1100", "2|4|101", "3|1|301"}));
    EXPECT_EQ(Niveis3(dias3), Niveis3SemTotais(dias3));
    Prepara();
    ASSERT_TRUE(EmUso3());
    EXPECT_EQ(Dia3("05/01/2023"), (QStringList{"2|2|1100", "2|4|101", "3|1|301"}));
    EXPECT_EQ(Niveis3(dias3), Niveis3SemTotais(dias3));
}

// The ECF coupons count in model 3's balance before a day beside the
// totals, once their import added their table; a cancelled one does not.
TEST_F(CaixaTotaisModelo3, TheEcfCouponsCountInTheBalanceBeforeADayBesideTheTotals) {
    Prepara();
    ASSERT_TRUE(EmUso3());
    Sql("CREATE TABLE A114_REGE14 (CODIGO INTEGER NOT NULL, DATAINIEMISSAO DATE, TOTLIQUIDO DECIMAL(15,2), "
        "INDICACANCELA CHAR(1))");
    Sql("INSERT INTO A114_REGE14 VALUES (1, '2023-01-02', 12345, 'N')");
    Sql("INSERT INTO A114_REGE14 VALUES (2, '2023-01-03', 50000, 'S')");
    Sql("INSERT INTO A114_REGE14 VALUES (3, '2023-01-05', 100, NULL)");
    ASSERT_TRUE(EmUso3());
    EXPECT_EQ(Dia3("05/01/2023"), (QStringList{"1|3|1259,45", "2|2|1229,45", "3|1|1429,45"}));
    EXPECT_EQ(Niveis3(dias3), Niveis3SemTotais(dias3));
}

// A build killed before its rows, a trigger of model 3 gone or inactive, a
// fold cut short: the levels show the movement as it stands, and the next
// preparation builds the totals whole with the same figures.
TEST_F(CaixaTotaisModelo3, TotalsLeftShortOrUnkeptGiveTheMovementsFiguresAndTheNextPreparationBuildsThemWhole) {
    Prepara();
    ASSERT_TRUE(EmUso3());
    const QStringList certos = Niveis3(dias3);
    const struct {
        const char *caso, *sql, *depois;
        bool emUso;  // the totals still read
    } casos[] = {
        {"the build killed before its rows", "DELETE FROM AUD_CAIXA_TOTDIA WHERE MODELO = 0", nullptr, false},
        {"a trigger on a source dropped", "DROP TRIGGER TRCX3_AUD_ENT003_PGTOS", nullptr, false},
        {"a trigger on a joined table inactive", "ALTER TRIGGER TRCX3_AUD040_FORMASPGTOS_2 INACTIVE", nullptr, false},
        // The fold refused the day whose rows the changes below add to.
        {"a fold cut short",
         "CREATE TRIGGER TX_FALHA FOR AUD_CAIXA_TOTDIA BEFORE INSERT AS BEGIN "
         "IF (NEW.DATA = DATE '2023-01-05' AND NEW.MODELO = 3 AND NEW.VALOR = 169) THEN NEW.VALOR = NULL; END",
         "DROP TRIGGER TX_FALHA", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Sql(QLatin1String(c.sql));
        // Changes while the totals are or are not kept, to be folded.
        Sql("UPDATE AUD_ENT003_PGTOS SET VALOR = VALOR + 1 WHERE CODIGO = 2");
        Sql("UPDATE AUD_ENT008_PARCEL_FP SET VALOR = VALOR + 1 WHERE CODIGO = 1");
        if (c.depois) {
            EXPECT_FALSE(CompactaTotaisCaixa(aud));
            Sql(QLatin1String(c.depois));
        }
        EXPECT_EQ(EmUso3(), c.emUso);
        const QStringList esperados = Niveis3(dias3);
        EXPECT_NE(esperados, certos);
        if (c.emUso) EXPECT_EQ(esperados, Niveis3SemTotais(dias3));
        Prepara();
        ASSERT_TRUE(EmUso3());
        EXPECT_EQ(Niveis3(dias3), esperados);
        Sql("UPDATE AUD_ENT003_PGTOS SET VALOR = VALOR - 1 WHERE CODIGO = 2");
        Sql("UPDATE AUD_ENT008_PARCEL_FP SET VALOR = VALOR - 1 WHERE CODIGO = 1");
        EXPECT_EQ(Niveis3(dias3), certos);
    }
}

}  // namespace
