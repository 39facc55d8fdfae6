// The ECF registers of the audit, the memory-dump store's records not yet
// brought into them, and the lookups the copying relies on.

#include "AuditoriaTeste.h"

namespace {

// The base rows give each register table a few links the tests lean on: a coupon points at its ECF
// by CODECF and at the store's coupon by TDM_CODCUPOM, an item at its coupon by CODCUPOM. The
// store's own tables are not part of this set-up. A test that needs them calls CriaArmazem first,
// and one test depends on their absence.
class Ecfs : public Auditoria {
protected:
    void SetUp() override {
        Auditoria::SetUp();
        // A fatal failure in the base set-up only returns from that function, so without this
        // check the inserts would run against a database that may not be ready.
        if (HasFatalFailure()) return;
        // Register: ECFs 1 and 2; coupons copied from the store's coupons
        // 10, 11 and 12; the first coupon has item number 1.
        Sql("INSERT INTO AUD050_ECF_CAD (CODIGO, CODESTAB, NUMFAB) VALUES (1, 1, 'FAB1')");
        Sql("INSERT INTO AUD050_ECF_CAD (CODIGO, CODESTAB, NUMFAB) VALUES (2, 1, 'FAB2')");
        Sql("INSERT INTO AUD051_ECF_CUPONS (CODIGO, CODECF, TDM_CODCUPOM, NUMFAB) VALUES (1, 1, 10, 'FAB1')");
        Sql("INSERT INTO AUD051_ECF_CUPONS (CODIGO, CODECF, TDM_CODCUPOM, NUMFAB) VALUES (2, 2, 11, 'FAB2')");
        // CriaArmazem makes no store coupon 12, so this coupon exists in the register alone.
        Sql("INSERT INTO AUD051_ECF_CUPONS (CODIGO, CODECF, TDM_CODCUPOM, NUMFAB) VALUES (3, 1, 12, 'FAB1')");
        Sql("INSERT INTO AUD052_ECF_CUPONS_PROD (CODIGO, CODCUPOM, NUMFAB, NUMITEM) VALUES (1, 1, 'FAB1', 1)");
        // Together with item 1 this puts number 1 of FAB1 under two different coupons.
        // Manufacturing number and item number alone therefore do not identify an item; its coupon
        // has to be part of the match.
        Sql("INSERT INTO AUD052_ECF_CUPONS_PROD (CODIGO, CODCUPOM, NUMFAB, NUMITEM) VALUES (2, 3, 'FAB1', 1)");
        Sql("INSERT INTO AUD052_ECF_CUPONS_PROD (CODIGO, CODCUPOM, NUMFAB, NUMITEM) VALUES (3, 2, 'FAB2', 1)");
    }
    static QStringList Nomes(ui::DataSource* ds) { return ds->DataSet()->FieldNames(); }
    // The memory-dump store's three tables, laid out as the import writes them.
    void CriaArmazem() {
        // Plain CREATE TABLE commands, so call this once per test at most. The column lists matter
        // as well as the names: the coupon list is checked for the positions and number of its
        // columns.
        Sql("CREATE TABLE A101_REGE01 (CODIGO INTEGER NOT NULL PRIMARY KEY, CODIGOIMP INTEGER NOT NULL, "
            "TIPOREG VARCHAR(20), NUMFAB VARCHAR(20), MFADIC VARCHAR(20), TIPOECF VARCHAR(20), MARCA VARCHAR(20), "
            "MODELO VARCHAR(20), VERSAOSB VARCHAR(20), DATAGRAVSB VARCHAR(20), HORAGRAVSB VARCHAR(20), "
            "NUMUSUARIO VARCHAR(20), CNPJUSUARIO VARCHAR(20), COMGERA VARCHAR(20), CRZINICIAL VARCHAR(20), "
            "CRZFINAL VARCHAR(20), DATAINICIAL VARCHAR(20), DATAFINAL VARCHAR(20), VERSAOBIBLIO VARCHAR(20), "
            "VERSAOATOCOTEPE VARCHAR(20), CONTROLE INTEGER)");
        Sql("CREATE TABLE A114_REGE14 (CODIGO INTEGER NOT NULL PRIMARY KEY, CODIGOIMP INTEGER NOT NULL, "
            "TIPOREG VARCHAR(20), NUMFAB VARCHAR(20), MFADIC VARCHAR(20), MODELO VARCHAR(20), NUMUSUARIO VARCHAR(20), "
            "NUMDOCTO VARCHAR(20), COO INTEGER, DATAINIEMISSAO DATE, SUBTOTDOCTO DECIMAL(16,2), "
            "DESCSUBTOTDOCTO DECIMAL(16,2), TIPODESCDOCTO VARCHAR(20), ACRESSUBTOTDOCTO DECIMAL(16,2), "
            "TIPOACRESDOCTO VARCHAR(20), TOTLIQUIDO DECIMAL(16,2), INDICACANCELA VARCHAR(20), "
            "ORDEMDESCACRES VARCHAR(20), NOMEADQUIR VARCHAR(20), CPFCNPJADQUIR VARCHAR(20), CONTROLE INTEGER)");
        // CODCUPOM is required but has no foreign key, which is what lets an item be stored for
        // coupon 99 although A114_REGE14 has no such row.
        Sql("CREATE TABLE A115_REGE15 (CODIGO INTEGER NOT NULL PRIMARY KEY, CODIGOIMP INTEGER NOT NULL, "
            "CODCUPOM INTEGER NOT NULL, TIPO VARCHAR(50), NUMFAB VARCHAR(50), MFADICIONAL VARCHAR(50), "
            "MODELO VARCHAR(50), NUMUSUARIO DECIMAL(15,2), COO INTEGER, CCF_CVC_CBP DECIMAL(15,2), "
            "NUMITEM DECIMAL(15,2), CODPRODSERV VARCHAR(50), DESCRICAO VARCHAR(500), QUANTIDADE DECIMAL(15,2), "
            "UNIDADE VARCHAR(50), VLRUNITARIO DECIMAL(15,2), DESCITEM DECIMAL(15,2), ACRESITEM DECIMAL(15,2), "
            "VLRTOTLIQ DECIMAL(15,2), TOTPARCIAL VARCHAR(50), INDCANCELA VARCHAR(50), QTECANCELA DECIMAL(15,2), "
            "VLRCANCELA DECIMAL(15,2), CANCELAACRESITEM DECIMAL(15,2), INDARREDTRUNC VARCHAR(50), "
            "DECIMAISQTE DECIMAL(15,2), DECIMAISVLR DECIMAL(15,2), CONTROLE INTEGER)");
        // Equipment: one registered, one new, one without a number.
        Sql("INSERT INTO A101_REGE01 (CODIGO, CODIGOIMP, NUMFAB, CNPJUSUARIO) VALUES (1, 1, 'FAB1', '123')");
        Sql("INSERT INTO A101_REGE01 (CODIGO, CODIGOIMP, NUMFAB, CNPJUSUARIO) VALUES (2, 1, 'FAB9', '123')");
        // NULL equals nothing, so this row can match no registered ECF and has to stay in the list
        // of new equipment. A NOT IN over the registered numbers would drop it.
        Sql("INSERT INTO A101_REGE01 (CODIGO, CODIGOIMP, NUMFAB, CNPJUSUARIO) VALUES (3, 1, NULL, '456')");
        // Coupons 10 and 11 were copied, 13 was not; 99 is missing.
        Sql("INSERT INTO A114_REGE14 (CODIGO, CODIGOIMP, NUMFAB, NUMDOCTO, TOTLIQUIDO) VALUES (10, 1, 'FAB1', 'D10', 1500)");
        Sql("INSERT INTO A114_REGE14 (CODIGO, CODIGOIMP, NUMFAB, NUMDOCTO, TOTLIQUIDO) VALUES (11, 1, 'FAB2', 'D11', 700)");
        // No register coupon has TDM_CODCUPOM 13, so this is the store coupon whose items the
        // coupon list must return with the coupon's columns filled in.
        Sql("INSERT INTO A114_REGE14 (CODIGO, CODIGOIMP, NUMFAB, NUMDOCTO, TOTLIQUIDO) VALUES (13, 1, 'FAB1', 'D13', 250)");
        // Item (code, coupon, manufacturing number, item number, product).
        const char* itens[] = {
            "100, 10, 'FAB1', 1, 'P1'",  // in coupon 1 of the register
            "101, 10, 'FAB1', 2, 'P2'",  // its coupon was copied without it
            "102, 13, 'FAB1', 2, 'P3'",  // its coupon was not copied
            "103, 13, 'FAB1', 1, 'P4'",
            "104, 99, 'FAB0', 1, 'P5'",  // its coupon is missing from the store
            "105, 11, 'FAB2', 1, 'P6'",  // in coupon 2 of the register
        };
        // Each string fills the first five columns; the 1 added in VALUES is CODIGOIMP, which is
        // why that column is named last.
        for (const char* i : itens)
            Sql(QStringLiteral("INSERT INTO A115_REGE15 (CODIGO, CODCUPOM, NUMFAB, NUMITEM, CODPRODSERV, CODIGOIMP) "
                               "VALUES (%1, 1)")
                    .arg(QLatin1String(i)));
    }
};

TEST_F(Ecfs, RegistersListEveryRowOrThoseOfOneOwner) {
    const struct {
        const char* nome;
        // Held as a function so that each list is opened only when its case runs. Calling all of
        // them in the table would hold eight queries of the pool at the same time.
        std::function<ui::DataSource*()> lista;
        // Compared as a sequence, so the order counts too: with "CODECF DESC, CODIGO" coupon 2 of
        // ECF 2 comes first, then coupons 1 and 3 of ECF 1.
        QStringList codigos;
    } casos[] = {
        {"ecfs", [&] { return dm.AudCadEcfs(QString()); }, {"1", "2"}},
        {"ecfs por numero", [&] { return dm.AudCadEcfs("NUMFAB DESC"); }, {"2", "1"}},
        {"cupons de um ecf", [&] { return dm.AudCadEcfCupons("1", QString()); }, {"1", "3"}},
        {"todos os cupons", [&] { return dm.AudCadEcfCupons(QString(), QString()); }, {"1", "2", "3"}},
        {"cupons por ecf", [&] { return dm.AudCadEcfCupons(QString(), "CODECF DESC, CODIGO"); }, {"2", "1", "3"}},
        {"itens de um cupom", [&] { return dm.AudCadEcfCuponsProd("3", QString()); }, {"2"}},
        {"todos os itens", [&] { return dm.AudCadEcfCuponsProd(QString(), QString()); }, {"1", "2", "3"}},
        {"cupom sem itens", [&] { return dm.AudCadEcfCuponsProd("9", QString()); }, {}},
    };
    for (const auto& c : casos) EXPECT_EQ(Le(c.lista(), {"CODIGO"}), c.codigos) << c.nome;
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// Covers both kinds of text argument, a code that must be numeric and an order that must name
// columns. Either way the same message is reported once and raised.
TEST_F(Ecfs, CodeThatIsNoNumberIsShownThenRaised) {
    const struct {
        std::function<void()> chamada;
        const char* prefixo;
    } casos[] = {
        {[&] { dm.AudCadEcfCupons("1 OR 1=1", QString()); }, "ERRO Tdmarquivos::AudCadEcfCupons\n "},
        {[&] { dm.AudCadEcfCuponsProd("x", QString()); }, "ERRO Tdmarquivos::AudCadEcfCuponsProd\n "},
        {[&] { dm.NotaCadastrada("55'"); }, "ERRO Tdmarquivos::NotaCadastrada\n "},
        {[&] { dm.AudCadEcfs("CODIGO; DROP TABLE AUD050_ECF_CAD"); }, "ERRO Tdmarquivos::AudCadEcfs\n "},
    };
    for (const auto& c : casos) {
        // The reports pile up across calls; clearing them makes the count below belong to this
        // case alone.
        relatos.clear();
        const QString erro = Erro(c.chamada);
        EXPECT_TRUE(erro.startsWith(QLatin1String(c.prefixo))) << erro;
        // Fatal on purpose, because the next line reads the first report and would index an empty
        // list.
        ASSERT_EQ(relatos.size(), 1u) << c.prefixo;
        EXPECT_EQ(relatos[0].mensagem, erro);
    }
    // The calls ended by an exception, and still no query may remain taken from the pool.
    EXPECT_EQ(dm.pool().Ocupados(), 0);
    // Reading the register again shows that the DROP TABLE passed as an order was not run and that
    // the list still works after the failures.
    EXPECT_EQ(Le(dm.AudCadEcfs(QString()), {"CODIGO"}), (QStringList{"1", "2"}));
}

TEST_F(Ecfs, StoreListsAreEmptyWhileTheStoreIsAbsent) {
    const struct {
        const char* nome;
        std::function<ui::DataSource*()> lista;
        // A column taken from the store's tables. Finding it in the list shows that the empty
        // result still carries the full layout, so callers can bind to its columns without the
        // store.
        const char* coluna;
    } casos[] = {
        {"equipamentos", [&] { return dm.AudImportaEcfsDoTdm(QString()); }, "CNPJUSUARIO"},
        {"cupons", [&] { return dm.AudImpEcfCupDoTdm_2(QString()); }, "TOTLIQUIDO"},
        {"itens", [&] { return dm.AudImpEcfCupProdDoTdm(QString()); }, "DECIMAISVLR"},
    };
    for (const auto& c : casos) {
        ui::DataSource* ds = c.lista();
        EXPECT_TRUE(Nomes(ds).contains(QLatin1String(c.coluna))) << c.nome;
        EXPECT_EQ(Linhas(ds, {"CODIGO"}), QStringList()) << c.nome;
        // Linhas reads the open list and leaves it open, so the query has to be given back here
        // for the pool count below to reach zero.
        dm.FechaQueryGenerico(ds);
    }
    EXPECT_TRUE(relatos.empty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Ecfs, EquipmentWhoseNumberIsRegisteredIsNotListed) {
    CriaArmazem();
    // FAB1 is registered, so equipment 1 drops out. NUMFAB1, the second column of that name, is
    // empty on both remaining rows.
    EXPECT_EQ(Le(dm.AudImportaEcfsDoTdm(QString()), {"CODIGO", "NUMFAB", "CNPJUSUARIO", "NUMFAB1"}),
              (QStringList{"2|FAB9|123|", "3||456|"}));
    EXPECT_EQ(Le(dm.AudImportaEcfsDoTdm("CNPJUSUARIO DESC"), {"CODIGO"}), (QStringList{"3", "2"}));
}

// The choice is made per coupon, not per item. Items 100, 101 and 105 are left out because coupons
// 10 and 11 were copied, even though 101 itself never reached the register.
TEST_F(Ecfs, CouponItemsOfCouponsNotCopiedComeWithTheirCoupon) {
    CriaArmazem();
    ui::DataSource* ds = dm.AudImpEcfCupDoTdm_2(QString());
    const QStringList nomes = Nomes(ds);
    // TDM_CODCUPOM, then the 28 columns of A115_REGE15, then the 21 of A114_REGE14. The coupon's
    // part therefore starts at index 29.
    ASSERT_EQ(nomes.size(), 1 + 28 + 21);
    EXPECT_EQ(nomes.mid(0, 4), (QStringList{"TDM_CODCUPOM", "CODIGO", "CODIGOIMP", "CODCUPOM"}));
    // The coupon's columns that repeat an item's name come later under the
    // layer's name for a repeated column.
    EXPECT_EQ(nomes.mid(29, 3), (QStringList{"CODIGO1", "CODIGOIMP1", "TIPOREG"}));
    // The items of one coupon together, by manufacturing number and coupon;
    // the item of the missing coupon with empty coupon columns.
    EXPECT_EQ(Linhas(ds, {"TDM_CODCUPOM", "CODIGO", "CODCUPOM", "NUMFAB", "CODIGO1", "NUMDOCTO", "TOTLIQUIDO"}),
              (QStringList{"|104|99|FAB0|||", "|102|13|FAB1|13|D13|250", "|103|13|FAB1|13|D13|250"}));
    dm.FechaQueryGenerico(ds);
    EXPECT_EQ(Le(dm.AudImpEcfCupDoTdm_2("CODIGO DESC"), {"CODIGO"}), (QStringList{"104", "103", "102"}));
}

// The list in its own order and the list asked for in that same order hold
// the same columns, described alike, and the same rows in the same order,
// over a store whose rows lie in another order.
TEST_F(Ecfs, CouponListInItsOwnOrderIsTheListAskedForInThatOrder) {
    CriaArmazem();
    Sql("INSERT INTO A114_REGE14 (CODIGO, CODIGOIMP, NUMFAB, NUMDOCTO, TOTLIQUIDO, DATAINIEMISSAO) "
        "VALUES (7, 1, 'FAB1', 'D7', 990, '2021-03-15')");
    // Codes run downwards, and coupon 7 is inserted after coupon 13, so rows read in insertion
    // order would fail the check. The NULL and the empty DESCRICAO test that both forms of the
    // list keep the two apart.
    const char* itens[] = {
        "109, 7, 'FAB1', 2, 'P9', 'DESCRICAO LONGA'",
        "108, 7, 'FAB1', 1, 'P8', NULL",
        "107, 13, 'FAB1', 3, NULL, 'OUTRA'",
        "106, 99, 'FAB0', 2, 'P6', ''",
    };
    for (const char* i : itens)
        Sql(QStringLiteral("INSERT INTO A115_REGE15 (CODIGO, CODCUPOM, NUMFAB, NUMITEM, CODPRODSERV, DESCRICAO, "
                           "CODIGOIMP) VALUES (%1, 1)")
                .arg(QLatin1String(i)));
    // Turns a list into plain strings, one per column description followed by one per row, so that
    // a single comparison covers both. The query is closed before returning, which leaves the
    // first list released before the second is opened.
    const auto tudo = [&](const QString& ordem) {
        ui::DataSource* ds = dm.AudImpEcfCupDoTdm_2(ordem);
        fb::Query& q = *ds->DataSet();
        QStringList r;
        for (int c = 0; c < q.FieldCount(); ++c) {
            const fb::FieldDef& d = q.FieldDefs(c);
            r << QStringLiteral("%1 %2.%3 %4/%5/%6/%7/%8")
                     .arg(d.name, d.relation, d.origin)
                     .arg(int(d.type))
                     .arg(d.sqlType)
                     .arg(d.scale)
                     .arg(d.size)
                     .arg(d.nullable);
        }
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList l;
            // AsString gives an empty text for NULL as well, so NULL needs a mark of its own to
            // differ from an empty string.
            for (int c = 0; c < q.FieldCount(); ++c)
                l << (q.Fields(c).IsNull() ? QStringLiteral("<nulo>") : q.Fields(c).AsString());
            r << l.join(QLatin1Char('|'));
        }
        dm.FechaQueryGenerico(ds);
        return r;
    };
    const QStringList propria = tudo(QString());
    EXPECT_EQ(propria, tudo(QStringLiteral("NUMFAB, CODCUPOM, CODIGO")));
    // The rows of the items not copied, by manufacturing number, coupon and
    // item code.
    ASSERT_EQ(propria.size(), 50 + 7);
    QStringList codigos;
    // The first 50 entries describe columns. In a row, field 0 is TDM_CODCUPOM and field 1 the
    // item's CODIGO.
    for (const QString& l : propria.mid(50)) codigos << l.section(QLatin1Char('|'), 1, 1);
    // FAB0 with coupon 99 gives 104 and 106; FAB1 with coupon 7 gives 108 and 109, then with
    // coupon 13 gives 102, 103 and 107.
    EXPECT_EQ(codigos, (QStringList{"104", "106", "108", "109", "102", "103", "107"}));
}

TEST_F(Ecfs, CouponItemIsBroughtInWhenItsCopiedCouponHoldsItsNumber) {
    CriaArmazem();
    ui::DataSource* ds = dm.AudImpEcfCupProdDoTdm(QString());
    EXPECT_EQ(Nomes(ds).last(), QStringLiteral("NUMFAB1"));
    // Here the choice is per item: 100 and 105 are found in their copied coupons and drop out,
    // while 101 stays because coupon 1 holds only number 1. Item 103 stays too, since FAB1 number
    // 1 is registered only under other coupons.
    EXPECT_EQ(Linhas(ds, {"CODIGO", "CODPRODSERV", "NUMFAB1"}),
              (QStringList{"101|P2|", "102|P3|", "103|P4|", "104|P5|"}));
    dm.FechaQueryGenerico(ds);
}

// The result is the ECF's code, with 0 standing for no match. Quotes in the number are compared as
// text, so FAB'3 finds ECF 3 and the last case finds nothing.
TEST_F(Ecfs, RegisteredEcfOfAManufacturingNumber) {
    Sql("INSERT INTO AUD050_ECF_CAD (CODIGO, CODESTAB, NUMFAB) VALUES (3, 1, 'FAB''3')");
    Sql("INSERT INTO AUD050_ECF_CAD (CODIGO, CODESTAB, NUMFAB) VALUES (4, 1, 'DUP')");
    Sql("INSERT INTO AUD050_ECF_CAD (CODIGO, CODESTAB, NUMFAB) VALUES (5, 1, 'DUP')");
    const struct {
        const char* numero;
        int codigo;
    } casos[] = {{"FAB2", 2}, {"FAB'3", 3}, {"FAB9", 0}, {"", 0}, {"FAB1' OR '1'='1", 0}};
    for (const auto& c : casos) EXPECT_EQ(dm.ExisteEcfCadastrada(QString::fromUtf8(c.numero)), c.codigo) << c.numero;
    const int duplicado = dm.ExisteEcfCadastrada("DUP");
    // With two ECFs of one number either code is accepted; callers cannot count on which one they
    // get.
    EXPECT_TRUE(duplicado == 4 || duplicado == 5) << duplicado;
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Ecfs, EntryNoteAlreadyTransferredFromAnImportedNote) {
    Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGONFE) VALUES (7, 55)");
    Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGONFE) VALUES (8, NULL)");
    EXPECT_EQ(dm.NotaCadastrada("55"), 7);
    EXPECT_EQ(dm.NotaCadastrada("56"), 0);
    EXPECT_EQ(dm.pool().Ocupados(), 0);
    // Takes the pool's queries so that the next call finds none free. Unlike a code that is no
    // number, this failure is raised without a report.
    const auto ocupados = Ocupa(dm.pool());
    EXPECT_EQ(Erro([&] { dm.NotaCadastrada("55"); }), kEsgotado);
    EXPECT_TRUE(relatos.empty());
    // These queries were taken directly from the pool, so the test itself has to return them.
    for (fb::Query* q : ocupados) dm.FechaQueryGenerico(q);
}

}  // namespace
