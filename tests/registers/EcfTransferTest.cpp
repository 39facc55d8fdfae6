// The transfers of the ECF memory-dump store into the audit's ECF registers:
// which equipment records become ECFs, the coupon and item values divided
// exactly, the products met, and what a coupon that cannot be written, a
// failing coupon and an interrupted run leave behind.

#include "AuditoriaTeste.h"

#include "ArmazemEcfTeste.h"
#include "imports/ecf/Tdmecf.h"
#include "common/TVarDb.h"
#include "registers/TransfereEcfs.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProcess>
#include <QProcessEnvironment>

#include <csignal>

namespace {

// Each test fills store tables with Cupom, Item or plain SQL, registers ECFs with Ecf, and hands a
// list to TransfereEcfs through Equipamentos or Cupons. Both helpers open a fresh list, so
// whatever an earlier run wrote shapes what the next one is offered. Linhas then reads the
// register tables back as text, and CuponsListados tells which store coupons a later run would
// still take. An ECF must be registered before its coupons, because a coupon is tied to its ECF by
// NUMFAB.
class TransfEcfs : public Auditoria {
protected:
    void SetUp() override {
        Auditoria::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function, so without this check
        // the code below would run on an audit database that may not be open.
        if (HasFatalFailure()) return;
        // The service object is shared by the tests of the process, so its CNPJ is kept here for
        // TearDown to put back.
        cnpjAnterior = servico.Estab.CNPJ;
        servico.Estab.CODIGO = QStringLiteral("7");
        // The service holds the CNPJ as a number, without its leading zero.
        servico.Estab.CNPJ = QStringLiteral("3182193290001");
        // The flag has to be settled before SetUp runs, which is why a derived fixture changes it
        // in its constructor.
        if (armazemManual) CriaArmazemEcf([this](const char* sql) { Sql(sql); });
    }
    void TearDown() override {
        servico.Estab.CNPJ = cnpjAnterior;
        Auditoria::TearDown();
    }
    void Ecf(int codigo, const char* numFab) {
        // CODESTAB 7 is the establishment code set in SetUp. The CODIGO given here is what the
        // coupon tests later expect as CODECF.
        Sql(QStringLiteral("INSERT INTO AUD050_ECF_CAD (CODIGO, CODESTAB, NUMFAB) VALUES (%1, 7, '%2')")
                .arg(codigo)
                .arg(QLatin1String(numFab)));
    }
    // Amounts are whole numbers without a decimal point: 12500 stands for 125.00 at two decimals.
    // The row carries no count of decimals; coupon 502 below shows the transfer taking it from the
    // coupon's items.
    void Cupom(int codigo, const char* numFab, int subtotal, int desconto, int total) {
        // The marker %1 stands three times and one arg call fills them all, so code 501 gives
        // CODIGO 501, NUMDOCTO 'D501' and COO 501. The texts go between quotes as they are, so
        // they must hold no apostrophe.
        Sql(QStringLiteral("INSERT INTO A114_REGE14 (CODIGO, CODIGOIMP, NUMFAB, NUMDOCTO, COO, DATAINIEMISSAO, "
                           "SUBTOTDOCTO, DESCSUBTOTDOCTO, TIPODESCDOCTO, TOTLIQUIDO) "
                           "VALUES (%1, 1, '%2', 'D%1', %1, '2021-03-15', %3, %4, 'V', %5)")
                .arg(codigo)
                .arg(QLatin1String(numFab))
                .arg(subtotal)
                .arg(desconto)
                .arg(total));
    }
    // The item's CODCUPOM and COO both take cupom, matching the coupon row that Cupom writes with
    // the same number as code and COO.
    void Item(int codigo, int cupom, const char* numFab, const char* descricao, const char* unidade, qint64 qte,
              int casasQte, qint64 unitario, qint64 total, int casasVlr) {
        // QString reads %10 as marker ten, not as %1 followed by a zero, so the ten values land in
        // order. An empty description is stored as an empty text, not as NULL.
        Sql(QStringLiteral("INSERT INTO A115_REGE15 (CODIGO, CODIGOIMP, CODCUPOM, NUMFAB, COO, DESCRICAO, UNIDADE, "
                           "QUANTIDADE, DECIMAISQTE, VLRUNITARIO, VLRTOTLIQ, DECIMAISVLR) "
                           "VALUES (%1, 1, %2, '%3', %2, %4, '%5', %6, %7, %8, %9, %10)")
                .arg(codigo)
                .arg(cupom)
                .arg(QLatin1String(numFab))
                .arg(*descricao ? QStringLiteral("'%1'").arg(QString::fromUtf8(descricao)) : QStringLiteral("''"))
                .arg(QLatin1String(unidade))
                .arg(qte)
                .arg(casasQte)
                .arg(unitario)
                .arg(total)
                .arg(casasVlr));
    }
    // Every row of a select, its columns as text joined by '|'.
    QStringList Linhas(const QString& sql) {
        // Reading on the default transaction of the audit connection shows rows not yet committed,
        // so a test needs no commit before it checks what a transfer wrote.
        fb::Query q(aud, &aud.DefaultTransaction());
        q.setSql(sql);
        q.Open();
        QStringList r;
        for (; !q.Eof(); q.Next()) {
            QStringList l;
            // A NULL is spelled out as <null>, which keeps it apart from an empty text in the
            // expected lines. Numbers lose their trailing zeros in AsString, so the tests that
            // check decimals cast the column to VARCHAR in the SQL.
            for (int i = 0; i < q.FieldCount(); ++i)
                l << (q.Fields(i).IsNull() ? QStringLiteral("<null>") : q.Fields(i).AsString());
            r << l.join(QLatin1Char('|'));
        }
        q.Close();
        return r;
    }
    // The list must stay open until the transfer returns, because the transfer receives its data
    // set by reference. The summary is a value of its own and outlives the closing.
    ResumoTransfEcf Equipamentos(TransfereEcfs& t) {
        ui::DataSource* ds = dm.AudImportaEcfsDoTdm(QString());
        const ResumoTransfEcf r = t.TransfereEquipamentos(*ds->DataSet());
        dm.FechaQueryGenerico(ds);
        return r;
    }
    ResumoTransfEcf Cupons(TransfereEcfs& t) {
        ui::DataSource* ds = dm.AudImpEcfCupDoTdm_2(QString());
        const ResumoTransfEcf r = t.TransfereCupons(*ds->DataSet());
        dm.FechaQueryGenerico(ds);
        return r;
    }
    // The store coupons still listed for transfer, each once.
    QStringList CuponsListados() {
        // The list has a row for each item, so a coupon of two items would come up twice. Skipping
        // codes already seen leaves one entry per coupon, in the order of the list.
        QStringList r;
        for (const QString& c : Le(dm.AudImpEcfCupDoTdm_2(QString()), {"CODCUPOM"}))
            if (!r.contains(c)) r << c;
        return r;
    }
    QString cnpjAnterior;
    // The store made here; false: the ECF import makes it.
    bool armazemManual = true;
};

// Three records, one ECF: record 1 is written, record 2 belongs to another CNPJ, and record 3
// repeats the NUMFAB of record 1. The store's CNPJ has a leading zero that the service's number
// lacks, so record 1 is accepted only if the two are compared as numbers or with the zero made up.
TEST_F(TransfEcfs, EquipmentOfTheEstablishmentBecomesOneEcf) {
    Sql("INSERT INTO A101_REGE01 (CODIGO, CODIGOIMP, NUMFAB, MFADIC, TIPOECF, MARCA, MODELO, VERSAOSB, NUMUSUARIO, "
        "CNPJUSUARIO) VALUES (1, 1, 'BE0001', 'A', 'ECF-IF', 'BEMATECH', 'MP-4000', '01.00.02', '1', '03182193290001')");
    Sql("INSERT INTO A101_REGE01 (CODIGO, CODIGOIMP, NUMFAB, CNPJUSUARIO) VALUES (2, 1, 'DR0002', '11222333000181')");
    Sql("INSERT INTO A101_REGE01 (CODIGO, CODIGOIMP, NUMFAB, MARCA, CNPJUSUARIO) "
        "VALUES (3, 1, 'BE0001', 'OUTRA', '03182193290001')");
    TransfereEcfs t(dm);
    const ResumoTransfEcf r = Equipamentos(t);
    // The expected brand is that of record 1, which shows that the first record of a NUMFAB fills
    // the register and a later one does not overwrite it.
    EXPECT_EQ(Linhas("SELECT CODESTAB, NUMFAB, MFADIC, TIPOECF, MARCA, MODELO, VERSAOSB, NUMUSUARIO "
                     "FROM AUD050_ECF_CAD"),
              QStringList{"7|BE0001|A|ECF-IF|BEMATECH|MP-4000|01.00.02|1"});
    EXPECT_EQ(r.escritos, 1);
    // Written and ignored add up to the three records: 1 + 2. An ignored record is logged but is
    // no failure.
    EXPECT_EQ(r.ignorados, 2);
    EXPECT_TRUE(r.falhas.isEmpty());
    // The size is asserted, not merely expected, because the two lines below index the log.
    ASSERT_EQ(r.log.size(), 2);
    EXPECT_TRUE(r.log[0].contains(QLatin1String("DR0002"))) << r.log[0];
    EXPECT_TRUE(r.log[1].contains(QLatin1String("BE0001"))) << r.log[1];
    // The other establishment's record stays listed; a second run writes nothing.
    EXPECT_EQ(Le(dm.AudImportaEcfsDoTdm(QString()), {"CODIGO"}), QStringList{"2"});
    // A new object carries nothing over from the first run, so the zero below has to come from
    // what the database holds.
    TransfereEcfs outra(dm);
    EXPECT_EQ(Equipamentos(outra).escritos, 0);
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM AUD050_ECF_CAD"), QStringList{"1"});
}

TEST_F(TransfEcfs, CouponValuesAreDividedExactlyAndProductsFoundOrCreated) {
    // Without this row the coupons would be ignored, as the coupon of ZZ9999 is in the next test.
    Ecf(1, "BE0001");
    // Description and unit both equal those of item 2, so the transfer should find product 40 and
    // create none for it.
    Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE) VALUES (40, 'Brinco de Ouro', 'PC')");
    // At two decimals these become 125.00, 1.55 and 123.45. The items below add up to 587.92, so
    // the test also shows that the transfer copies the coupon's totals without checking them
    // against its items.
    Cupom(501, "BE0001", 12500, 155, 12345);
    // A quantity of 2100 at three decimals is 2.100, stored as 2.10; 26799 and 56277 at two
    // decimals are 267.99 and 562.77.
    Item(1, 501, "BE0001", "Anel de Ouro", "GR", 2100, 3, 26799, 56277, 2);
    // Both counts of decimals are 0 here, yet 1000 is expected as 1.00 and 2515 as 25.15: a zero
    // count is taken as three decimals for the quantity and two for the values.
    Item(2, 501, "BE0001", "Brinco de Ouro", "PC", 1000, 0, 2515, 2515, 0);
    // A coupon of values at three decimals; its items: the unit and total
    // rounded half away from zero (1.005 is 1.01, which binary floating
    // point gives as 1.00), a quantity at two decimals.
    Cupom(502, "BE0001", 1234567, 0, 1234567);
    // The value 1234567 at three decimals is 1234.567 and rounds to 1234.57, for the item and for
    // the coupon's subtotal and total alike.
    Item(3, 502, "BE0001", "Corrente", "UN", 1000, 3, 1234567, 1234567, 3);
    Item(4, 502, "BE0001", "Pingente", "UN", 250, 2, 1005, 1005, 3);
    // The same new product in a later coupon of the run.
    Cupom(503, "BE0001", 100, 0, 100);
    // Description and unit repeat item 1, so the product created for coupon 501 has to be found
    // again while the same run goes on.
    Item(5, 503, "BE0001", "Anel de Ouro", "GR", 1000, 3, 100, 100, 2);

    TransfereEcfs t(dm);
    const ResumoTransfEcf r = Cupons(t);
    EXPECT_TRUE(r.falhas.isEmpty()) << (r.falhas.isEmpty() ? QString() : r.falhas[0].second).toStdString();
    EXPECT_EQ(r.escritos, 3);
    EXPECT_EQ(r.itens, 5);
    // Four distinct products are met but one was registered already, which leaves Anel de Ouro,
    // Corrente and Pingente as new.
    EXPECT_EQ(r.produtos, 3);
    // The casts keep the stored scale in the text, so 1.00 cannot pass as 1. CODECF 1 is the ECF
    // registered above, reached through the coupon's NUMFAB.
    EXPECT_EQ(Linhas("SELECT CODECF, TDM_CODCUPOM, NUMFAB, NUMDOCTO, COO, DATAINIEMISSAO, "
                     "CAST(SUBTOTDOCTO AS VARCHAR(20)), CAST(DESCSUBTOTDOCTO AS VARCHAR(20)), TIPODESCDOCTO, "
                     "CAST(TOTLIQUIDO AS VARCHAR(20)) FROM AUD051_ECF_CUPONS ORDER BY TDM_CODCUPOM"),
              (QStringList{"1|501|BE0001|D501|501|15/03/2021|125.00|1.55|V|123.45",
                           "1|502|BE0001|D502|502|15/03/2021|1234.57|0.00|V|1234.57",
                           "1|503|BE0001|D503|503|15/03/2021|1.00|0.00|V|1.00"}));
    // Ordering by the item key gives the order of writing, which must follow the order of the
    // store's items.
    EXPECT_EQ(Linhas("SELECT C.TDM_CODCUPOM, P.DESCRICAO, P.UNIDADE, CAST(I.QUANTIDADE AS VARCHAR(20)), "
                     "CAST(I.VLRUNITARIO AS VARCHAR(20)), CAST(I.VLRTOTLIQ AS VARCHAR(20)) "
                     "FROM AUD052_ECF_CUPONS_PROD I JOIN AUD051_ECF_CUPONS C ON C.CODIGO = I.CODCUPOM "
                     "JOIN AUD_11_CADPROD P ON P.CODIGO = I.CODPRODSERV ORDER BY I.CODIGO"),
              (QStringList{"501|Anel de Ouro|GR|2.10|267.99|562.77", "501|Brinco de Ouro|PC|1.00|25.15|25.15",
                           "502|Corrente|UN|1.00|1234.57|1234.57", "502|Pingente|UN|2.50|1.01|1.01",
                           "503|Anel de Ouro|GR|1.00|1.00|1.00"}));
    // Brinco de Ouro stays product 40 without a taxation row; each new
    // product has one, valid from 01/01/1900.
    EXPECT_EQ(Linhas("SELECT I.CODPRODSERV FROM AUD052_ECF_CUPONS_PROD I JOIN AUD_11_CADPROD P "
                     "ON P.CODIGO = I.CODPRODSERV WHERE P.DESCRICAO = 'Brinco de Ouro'"),
              QStringList{"40"});
    // The LEFT JOIN keeps a product that has no taxation row, so its absence shows as <null>
    // instead of the line dropping out. A second taxation row would show as a repeated product.
    EXPECT_EQ(Linhas("SELECT P.DESCRICAO, T.DATA_INI_VIG FROM AUD_11_CADPROD P LEFT JOIN AUD_11_CADPRODTRIB T "
                     "ON T.CODPRODSERV = P.CODIGO ORDER BY P.DESCRICAO"),
              (QStringList{"Anel de Ouro|01/01/1900", "Brinco de Ouro|<null>", "Corrente|01/01/1900",
                           "Pingente|01/01/1900"}));
    EXPECT_TRUE(CuponsListados().isEmpty());
}

// A good coupon stands before the bad one and another after it, so the test shows both that
// earlier work survives a failure and that the run goes on past it.
TEST_F(TransfEcfs, CouponThatCannotBeWrittenLeavesNoRowAndStaysListed) {
    Ecf(1, "BE0001");
    Cupom(601, "BE0001", 100, 0, 100);
    Item(1, 601, "BE0001", "Anel", "UN", 1000, 3, 100, 100, 2);
    // Its second item has no description: the coupon fails whole.
    Cupom(602, "BE0001", 300, 0, 300);
    // This item is valid and brings a new product, Colar. It is dealt with before the bad item, so
    // there is something to undo when the coupon fails.
    Item(2, 602, "BE0001", "Colar", "UN", 1000, 3, 100, 100, 2);
    Item(3, 602, "BE0001", "", "UN", 1000, 3, 200, 200, 2);
    Cupom(603, "BE0001", 100, 0, 100);
    Item(4, 603, "BE0001", "Anel", "UN", 1000, 3, 100, 100, 2);
    // Its ECF is not registered.
    Cupom(700, "ZZ9999", 100, 0, 100);
    // An unregistered ECF makes the coupon ignored, with a line in the log, whereas the missing
    // description above makes it a failure. The two are counted apart.
    Item(5, 700, "ZZ9999", "Anel", "UN", 1000, 3, 100, 100, 2);

    TransfereEcfs t(dm);
    const ResumoTransfEcf r = Cupons(t);
    EXPECT_EQ(r.escritos, 2);
    // One item each from coupons 601 and 603; the valid item of the failed coupon must not stay in
    // the count.
    EXPECT_EQ(r.itens, 2);
    EXPECT_EQ(r.ignorados, 1);
    ASSERT_EQ(r.log.size(), 1);
    EXPECT_TRUE(r.log[0].contains(QLatin1String("ZZ9999"))) << r.log[0];
    ASSERT_EQ(r.falhas.size(), 1);
    // A failure is a pair: the store's coupon code as text, then the message.
    EXPECT_EQ(r.falhas[0].first, QStringLiteral("602"));
    EXPECT_TRUE(r.falhas[0].second.contains(QString::fromUtf8("DESCRIÇÃO DO PRODUTO NÃO PODE SER VAZIO")))
        << r.falhas[0].second;
    EXPECT_EQ(Linhas("SELECT TDM_CODCUPOM, CODECF FROM AUD051_ECF_CUPONS ORDER BY TDM_CODCUPOM"),
              (QStringList{"601|1", "603|1"}));
    // Nothing of the failed coupon: no item, and its new product undone.
    EXPECT_EQ(Linhas("SELECT DESCRICAO FROM AUD_11_CADPROD ORDER BY DESCRICAO"), QStringList{"Anel"});
    // The one taxation row is Anel's. A row left for Colar would show that the undoing reached the
    // product but not its taxation.
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM AUD_11_CADPRODTRIB"), QStringList{"1"});
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM AUD052_ECF_CUPONS_PROD"), QStringList{"2"});
    // Failed and ignored coupons both stay on offer, so a later run can take them once their cause
    // is removed.
    EXPECT_EQ(CuponsListados(), (QStringList{"602", "700"}));
}

TEST_F(TransfEcfs, InterruptedRunKeepsTheCouponsWrittenAndListsTheRest) {
    Ecf(1, "BE0001");
    for (int c = 1; c <= 5; ++c) {
        Cupom(800 + c, "BE0001", 100, 0, 100);
        // The item codes 2c and 2c + 1 run from 2 and 3 for the first coupon to 10 and 11 for the
        // fifth, so no two items share a code.
        Item(2 * c, 800 + c, "BE0001", "Colar", "UN", 1000, 3, 60, 60, 2);
        Item(2 * c + 1, 800 + c, "BE0001", "Brinco", "PC", 1000, 3, 40, 40, 2);
    }
    TransfereEcfs t(dm);
    int perguntas = 0;
    // The answer is no three times and yes from the fourth question on. Three coupons written
    // therefore means that the run asks once before each coupon and stops before it touches the
    // fourth.
    t.Interrompe = [&] { return ++perguntas > 3; };
    QList<int> ordinais;
    // The ordinal counts coupons from 1 and is reported once a coupon is written, so the
    // interrupted fourth one never appears in the list.
    t.Progresso = [&](int ordinal, const ResumoTransfEcf&) { ordinais << ordinal; };
    const ResumoTransfEcf r = Cupons(t);
    EXPECT_TRUE(r.interrompida);
    EXPECT_EQ(r.escritos, 3);
    EXPECT_EQ(ordinais, (QList<int>{1, 2, 3}));
    // COUNT(I.CODIGO) over a LEFT JOIN would give 0 for a coupon without items, so a coupon cut
    // off after its header would be seen here.
    EXPECT_EQ(Linhas("SELECT C.TDM_CODCUPOM, COUNT(I.CODIGO) FROM AUD051_ECF_CUPONS C "
                     "LEFT JOIN AUD052_ECF_CUPONS_PROD I ON I.CODCUPOM = C.CODIGO "
                     "GROUP BY C.TDM_CODCUPOM ORDER BY 1"),
              (QStringList{"801|2", "802|2", "803|2"}));
    // The products met again in later coupons were created once.
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM AUD_11_CADPROD"), QStringList{"2"});
    EXPECT_EQ(CuponsListados(), (QStringList{"804", "805"}));
}

// The audit file a coupon transfer killed in a child process runs on.
constexpr const char* kAuditoriaMorta = "BREVANTON_TESTE_CUPONS_MORTOS";

// The child's side: the store's coupons transferred, two to a commit, and
// the process killed once the third coupon is written and not committed.
TEST(DISABLED_TransfEcfsMorta, KilledAfterTheThirdCoupon) {
    // The parent test passes the path through the environment. Started by hand without it, this
    // test stops at the next line; the DISABLED_ prefix keeps it out of ordinary runs.
    const QString arquivo = qEnvironmentVariable(kAuditoriaMorta);
    ASSERT_FALSE(arquivo.isEmpty());
    // The fixture's SetUp does not run in this process, so the establishment is set here, to the
    // same 7 the parent registered the ECF under.
    servico.Estab.CODIGO = QStringLiteral("7");
    fb::Database db;
    fb::ConnectParams p;
    p.databaseName = arquivo;
    p.password = QStringLiteral("masterkey");
    db.setParams(p);
    db.Open();
    db.DefaultTransaction().StartTransaction();
    Tdmarquivos dm;
    dm.AtribuiDb(&db, &db.DefaultTransaction());
    TransfereEcfs t(dm);
    // With two coupons to a commit, 801 and 802 are committed and 803 is still pending when the
    // kill comes.
    t.CuponsPorConfirmacao = 2;
    // An hour is far longer than the run can take, so no commit is due to elapsed time. Otherwise
    // a slow machine might commit the third coupon and spoil the count the parent expects.
    t.SegundosPorConfirmacao = 3600;
    t.Progresso = [](int ordinal, const ResumoTransfEcf&) {
        // SIGKILL cannot be caught, so no destructor, rollback or closing of the database runs;
        // the unfinished transaction is left as a real crash would leave it.
        if (ordinal == 3) ::raise(SIGKILL);
    };
    t.TransfereCupons(*dm.AudImpEcfCupDoTdm_2(QString())->DataSet());
    // Reached only when the kill did not happen. The process then ends normally, and the parent's
    // check for a crash fails as well.
    ADD_FAILURE() << "the transfer was not killed";
}

TEST_F(TransfEcfs, AKilledRunLeavesItsCommittedCouponsWholeAndTheNextRunEndsAsAWholeOne) {
    Ecf(1, "BE0001");
    for (int c = 1; c <= 5; ++c) {
        Cupom(800 + c, "BE0001", 100, 0, 100);
        Item(2 * c, 800 + c, "BE0001", "Colar", "UN", 1000, 3, 60, 60, 2);
        // Brinco's quantity grows with c, so the quantities of a coupon sum to 1 + c: 2 for 801, 3
        // for 802, up to 6 for 805. The sums tell the coupons apart, which equal quantities would
        // not.
        Item(2 * c + 1, 800 + c, "BE0001", "Brinco", "PC", 1000 * c, 3, 40, 40, 2);
    }
    dm.AtribuiDb(nullptr, nullptr);
    // The child has a connection of its own and sees only committed rows, so the store has to be
    // committed before it starts. The data module was detached first, as its connection is about
    // to close.
    aud.DefaultTransaction().Commit();
    aud.Close();

    QProcess morta;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kAuditoriaMorta), pasta.file(QStringLiteral("AUD.GDB")));
    morta.setProcessEnvironment(env);
    morta.setProcessChannelMode(QProcess::MergedChannels);
    // The child is this same test program, narrowed to the disabled test; the first flag is needed
    // for Google Test to run it at all.
    morta.start(QCoreApplication::applicationFilePath(),
                {"--gtest_also_run_disabled_tests", "--gtest_filter=DISABLED_TransfEcfsMorta.*"});
    ASSERT_TRUE(morta.waitForFinished(240000));
    const std::string saida = morta.readAll().toStdString();
    // QProcess reports a process ended by a signal as CrashExit, so a child that finished or
    // failed in the usual way stops the test here with its output shown.
    ASSERT_EQ(morta.exitStatus(), QProcess::CrashExit) << saida;
    // A crash alone could come from anywhere in the program's start. This line in the output shows
    // that the intended test had begun.
    ASSERT_NE(saida.find("[ RUN      ] DISABLED_TransfEcfsMorta.KilledAfterTheThirdCoupon"), std::string::npos)
        << saida;

    Abre(aud, QStringLiteral("AUD.GDB"));
    dm.AtribuiDb(&aud, &aud.DefaultTransaction());
    // Count and quantity sum per coupon, run once after the kill and again after the second run so
    // that the two states can be compared.
    const QString porCupom = QStringLiteral(
        "SELECT C.TDM_CODCUPOM, COUNT(I.CODIGO), SUM(I.QUANTIDADE) FROM AUD051_ECF_CUPONS C "
        "LEFT JOIN AUD052_ECF_CUPONS_PROD I ON I.CODCUPOM = C.CODIGO GROUP BY C.TDM_CODCUPOM ORDER BY 1");
    // The two committed coupons, each with both its items; nothing of the
    // third, nor of any coupon after it.
    EXPECT_EQ(Linhas(porCupom), (QStringList{"801|2|2", "802|2|3"}));
    // Both products were created with the first coupon and committed with it, so the second run
    // must find them and not create them again.
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM AUD_11_CADPROD"), QStringList{"2"});
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM AUD_11_CADPRODTRIB"), QStringList{"2"});
    EXPECT_EQ(CuponsListados(), (QStringList{"803", "804", "805"}));

    TransfereEcfs t(dm);
    const ResumoTransfEcf r = Cupons(t);
    EXPECT_TRUE(r.falhas.isEmpty());
    // Only 803 to 805 are left to write, with two items each, which gives the 6 below.
    EXPECT_EQ(r.escritos, 3);
    EXPECT_EQ(r.itens, 6);
    // As a run never killed leaves them: every coupon whole, each product once.
    EXPECT_EQ(Linhas(porCupom),
              (QStringList{"801|2|2", "802|2|3", "803|2|4", "804|2|5", "805|2|6"}));
    // Each coupon's items are worth 0.60 and 0.40, so five coupons sum to 5. Ten items show that
    // no committed coupon was written twice.
    EXPECT_EQ(Linhas("SELECT COUNT(*), SUM(VLRTOTLIQ) FROM AUD052_ECF_CUPONS_PROD"), QStringList{"10|5"});
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM AUD_11_CADPROD"), QStringList{"2"});
    EXPECT_TRUE(CuponsListados().isEmpty());
}

// A list of the store's layout made by hand, in the order of its ORDEM: a
// coupon run whose first row was copied already, one whose rows disagree on
// the coupon's columns, and a coupon of one row.
class TransfEcfsListaPropria : public TransfEcfs {
protected:
    void SetUp() override {
        TransfEcfs::SetUp();
        if (HasFatalFailure()) return;
        Ecf(1, "BE0001");
        // The table has no columns for the counts of decimals, so the default scales apply: a
        // stored 200 is expected in the register as 2.00.
        Sql("CREATE TABLE LISTA_TESTE (ORDEM INTEGER, TDM_CODCUPOM INTEGER, CODCUPOM INTEGER, NUMFAB VARCHAR(20), "
            "NUMDOCTO VARCHAR(20), DATAINIEMISSAO DATE, SUBTOTDOCTO DECIMAL(16,2), TOTLIQUIDO DECIMAL(16,2), "
            "NOMEADQUIR VARCHAR(20), DESCRICAO VARCHAR(50), UNIDADE VARCHAR(5), QUANTIDADE DECIMAL(15,2), "
            "VLRUNITARIO DECIMAL(15,2), VLRTOTLIQ DECIMAL(15,2))");
    }
    // The copied mark tdm is passed as SQL text, so "NULL" means not copied yet and "9" means
    // copied. An empty adquirente becomes NULL.
    void Linha(int ordem, const char* tdm, int cupom, const char* documento, int subtotal, const char* adquirente,
               const char* descricao) {
        // The values follow the column order of LISTA_TESTE, as no columns are named. The day is
        // 10 + ordem, so row 2 is dated 12/03/2021 and ordem may not exceed 21. The amount fills
        // the coupon's subtotal and total and the item's unit and total values.
        Sql(QStringLiteral("INSERT INTO LISTA_TESTE VALUES (%1, %2, %3, 'BE0001', '%4', '2021-03-%5', %6, %6, %7, "
                           "'%8', 'UN', 1000, %6, %6)")
                .arg(ordem)
                .arg(QLatin1String(tdm))
                .arg(cupom)
                .arg(QLatin1String(documento))
                .arg(10 + ordem)
                .arg(subtotal)
                .arg(*adquirente ? QStringLiteral("'%1'").arg(QLatin1String(adquirente)) : QStringLiteral("NULL"))
                .arg(QLatin1String(descricao)));
    }
    // The coupons and items the transfer wrote, in the order written.
    QStringList Escritos() {
        // Each line pairs the coupon's columns with one item, so the tests can see which row the
        // coupon was written from and which rows gave items.
        return Linhas("SELECT C.TDM_CODCUPOM, C.NUMDOCTO, C.DATAINIEMISSAO, CAST(C.SUBTOTDOCTO AS VARCHAR(20)), "
                      "C.NOMEADQUIR, P.DESCRICAO, CAST(I.VLRUNITARIO AS VARCHAR(20)) FROM AUD051_ECF_CUPONS C "
                      "JOIN AUD052_ECF_CUPONS_PROD I ON I.CODCUPOM = C.CODIGO "
                      "JOIN AUD_11_CADPROD P ON P.CODIGO = I.CODPRODSERV ORDER BY I.CODIGO");
    }
};

TEST_F(TransfEcfsListaPropria, TheCouponIsWrittenFromTheFirstOfItsRowsNotYetCopied) {
    // Already copied, so it gives neither an item nor the coupon's columns. Coupon 700 is headed
    // by row 2: document X2, 12/03/2021, 2.00.
    Linha(1, "9", 700, "X1", 100, "ANA", "Anel");
    Linha(2, "NULL", 700, "X2", 200, "", "Brinco");
    // Its document, date, amount and buyer differ from row 2 and are dropped, but its item Colar
    // is still written at 3.00. The buyer stays <null>: a later row does not fill a gap left by
    // the heading one.
    Linha(3, "NULL", 700, "X3", 300, "CIRO", "Colar");
    Linha(4, "NULL", 701, "Y1", 400, "DINO", "Pulseira");
    Linha(5, "NULL", 701, "Y2", 500, "", "Tiara");
    Linha(6, "NULL", 702, "Z1", 600, "", "Broche");
    fb::Query lista(aud, &aud.DefaultTransaction());
    lista.setSql(QStringLiteral("SELECT * FROM LISTA_TESTE ORDER BY ORDEM"));
    lista.Open();
    TransfereEcfs t(dm);
    const ResumoTransfEcf r = t.TransfereCupons(lista);
    EXPECT_TRUE(r.falhas.isEmpty()) << (r.falhas.isEmpty() ? QString() : r.falhas[0].second).toStdString();
    EXPECT_EQ(r.escritos, 3);
    EXPECT_EQ(Escritos(), (QStringList{"700|X2|12/03/2021|2.00|<null>|Brinco|2.00",
                                       "700|X2|12/03/2021|2.00|<null>|Colar|3.00",
                                       "701|Y1|14/03/2021|4.00|DINO|Pulseira|4.00",
                                       "701|Y1|14/03/2021|4.00|DINO|Tiara|5.00",
                                       "702|Z1|16/03/2021|6.00|<null>|Broche|6.00"}));
    // The list is left on its first row, not read on by the run (which
    // reads its own statement a coupon at a time), every row still there.
    EXPECT_EQ(lista.RecNo(), 1);
    EXPECT_EQ(lista.FetchedCount(), 1);
    EXPECT_EQ(lista.RecordCount(), 6);
}

TEST_F(TransfEcfsListaPropria, AForwardOnlyListOfOneRowIsTransferred) {
    Linha(1, "NULL", 702, "Z1", 600, "ELSA", "Broche");
    fb::Query lista(aud, &aud.DefaultTransaction());
    lista.setSql(QStringLiteral("SELECT * FROM LISTA_TESTE"));
    // A forward-only data set cannot go back to an earlier row, so the transfer must manage
    // without returning to the first row of the list it is given.
    lista.setUniDirectional(true);
    lista.Open();
    TransfereEcfs t(dm);
    const ResumoTransfEcf r = t.TransfereCupons(lista);
    EXPECT_TRUE(r.falhas.isEmpty()) << (r.falhas.isEmpty() ? QString() : r.falhas[0].second).toStdString();
    EXPECT_EQ(Escritos(), QStringList{"702|Z1|11/03/2021|6.00|ELSA|Broche|6.00"});
}


// The corpus dump imported into the audit file by the ECF import, then
// transferred whole: its one ECF, 136 coupons and 259 items.
class TransfEcfsImportados : public TransfEcfs {
protected:
    // The constructor runs before SetUp, where TransfEcfs reads the flag; setting it in a SetUp of
    // this class after calling the base would be too late.
    TransfEcfsImportados() { armazemManual = false; }
};

TEST_F(TransfEcfsImportados, TheCorpusDumpIsTransferredWholeAndNothingStaysListed) {
    const QString arquivo = pasta.file(QStringLiteral("01_arquivo.tdm"));
    // The import works on a copy in the test's own folder, which leaves the corpus file as it is.
    ASSERT_TRUE(QFile::copy(testsupport::corpusPath(QStringLiteral("ecf/01_arquivo.tdm")), arquivo));
    // Set after SetUp has kept the former CNPJ, so TearDown still restores that one. The same
    // number goes to the import and serves the equipment transfer.
    servico.Estab.CNPJ = QStringLiteral("18219329000103");
    {
        // These import settings are global, so they are cleared before being filled; a value left
        // by another test would otherwise reach this import.
        VarDbImpEcf.Limpa();
        VarDbImpEcf.diretorio = pasta.path();
        VarDbImpEcf.arquivo = QStringLiteral("AUD.GDB");
        VarDbImpEcf.usuario = QStringLiteral("SYSDBA");
        VarDbImpEcf.cnpj = servico.Estab.CNPJ;
        Tdmecf importa;
        ASSERT_TRUE(importa.AbreBancoDeDados());
        QLabel rotulo;
        ASSERT_TRUE(importa.AbreTdmEcfTxt(arquivo, &rotulo)) << importa.Log.join(u'\n').toStdString();
        importa.FechaBancoDeDados();
    }
    // The audit connection sees the store's tables in a new transaction.
    aud.DefaultTransaction().Commit();
    aud.DefaultTransaction().StartTransaction();
    dialogos.clear();

    TransfereEcfs t(dm);
    // The equipment goes first because coupons of an unregistered ECF are ignored.
    const ResumoTransfEcf ecfs = Equipamentos(t);
    EXPECT_EQ(ecfs.escritos, 1);
    const ResumoTransfEcf cupons = Cupons(t);
    EXPECT_TRUE(cupons.falhas.isEmpty()) << (cupons.falhas.isEmpty() ? QString() : cupons.falhas[0].second).toStdString();
    EXPECT_EQ(cupons.escritos, 136);
    EXPECT_EQ(cupons.itens, 259);
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM AUD050_ECF_CAD"), QStringList{"1"});
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM AUD051_ECF_CUPONS"), QStringList{"136"});
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM AUD052_ECF_CUPONS_PROD"), QStringList{"259"});
    EXPECT_TRUE(Le(dm.AudImportaEcfsDoTdm(QString()), {"CODIGO"}).isEmpty());
    EXPECT_TRUE(CuponsListados().isEmpty());
}

// Two coupons share one CCF here, so an import or transfer that looked up items by CCF could hang
// them on the cancelled coupon. The COO alone tells the two apart.
TEST_F(TransfEcfsImportados, ItemsGoWithTheCouponOfTheirCooWhenACcfRecursAfterACancelledCoupon) {
    // The corpus dump with a cancelled coupon after coupon CCF 017250 (COO
    // 027737) that takes the same CCF, COO 099001 (none of the dump's), 0,00.
    QFile origem(testsupport::corpusPath(QStringLiteral("ecf/01_arquivo.tdm")));
    ASSERT_TRUE(origem.open(QIODevice::ReadOnly));
    QList<QByteArray> linhas = origem.readAll().split('\n');
    ASSERT_TRUE(linhas.at(73).startsWith("E14") && linhas.at(73).mid(46, 12) == "017250027737");
    QByteArray cancelado = linhas.at(73);
    // Each replacement is as long as what it replaces (6, 14 and 1 characters), so the later
    // fields of the fixed-width line keep their positions.
    cancelado.replace(52, 6, "099001").replace(108, 14, "00000000000000").replace(122, 1, "S");
    linhas.insert(74, cancelado);
    const QString arquivo = pasta.file(QStringLiteral("ccf.tdm"));
    {
        // The block ends the file's life, which closes and flushes it before the import opens it.
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(linhas.join('\n'));
    }
    servico.Estab.CNPJ = QStringLiteral("18219329000103");
    {
        VarDbImpEcf.Limpa();
        VarDbImpEcf.diretorio = pasta.path();
        VarDbImpEcf.arquivo = QStringLiteral("AUD.GDB");
        VarDbImpEcf.usuario = QStringLiteral("SYSDBA");
        VarDbImpEcf.cnpj = servico.Estab.CNPJ;
        Tdmecf importa;
        ASSERT_TRUE(importa.AbreBancoDeDados());
        ASSERT_TRUE(importa.AbreTdmEcfTxt(arquivo)) << importa.Log.join(u'\n').toStdString();
        importa.FechaBancoDeDados();
    }
    aud.DefaultTransaction().Commit();
    aud.DefaultTransaction().StartTransaction();
    dialogos.clear();
    // The store links the items to the coupon of their COO.
    EXPECT_EQ(Linhas("SELECT LIST(CAST(C.COO AS INTEGER)) FROM A115_REGE15 I JOIN A114_REGE14 C ON C.CODIGO = I.CODCUPOM "
                     "WHERE C.NUMDOCTO = '017250'"),
              QStringList{"27737,27737"});

    TransfereEcfs t(dm);
    Equipamentos(t);
    const ResumoTransfEcf cupons = Cupons(t);
    EXPECT_TRUE(cupons.falhas.isEmpty());
    // The same count as for the unaltered dump: the added coupon brings no items and takes none
    // away.
    EXPECT_EQ(cupons.itens, 259);
    // Every item on the register coupon of its own COO; the cancelled one
    // holds none.
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM AUD052_ECF_CUPONS_PROD D JOIN AUD051_ECF_CUPONS C ON C.CODIGO = D.CODCUPOM "
                     "WHERE C.COO <> D.COO"),
              QStringList{"0"});
    // The zero above would also hold if this coupon's items had been lost, so its two items are
    // counted on their own.
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM AUD052_ECF_CUPONS_PROD D JOIN AUD051_ECF_CUPONS C ON C.CODIGO = D.CODCUPOM "
                     "WHERE C.COO = 27737"),
              QStringList{"2"});
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM AUD052_ECF_CUPONS_PROD D JOIN AUD051_ECF_CUPONS C ON C.CODIGO = D.CODCUPOM "
                     "WHERE C.COO = 99001"),
              QStringList{"0"});
}

}  // namespace
