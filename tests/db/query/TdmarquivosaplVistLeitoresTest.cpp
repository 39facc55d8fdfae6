/*
 * Fills a handful of lookup tables and checks the methods of dm that read one record by its key. A
 * reader returns a record whose Ok() tells whether a row was found, and a key with other
 * characters than digits makes it throw. The count dm.pool().Ocupados() must be back at 0 after
 * these reads, whether a row was found, was missing or the key was refused. VistContribOs works
 * differently: it returns an open data source, which stays counted until the caller passes it to
 * FechaQueryGenerico.
 */
#include "AplicacaoTeste.h"

#include <functional>

namespace {

class VistLeitores : public Aplicacao {
protected:
    // The test bodies call this first. The keys 123, 4, 5, 6, 2 and 300 differ from table to
    // table, so a reader that looked in the wrong table would find nothing instead of passing by
    // luck.
    void Registros() {
        Sql("INSERT INTO VIST_SERVIDOR (CADASTRO, NOME, CARGO) VALUES (123, 'MARIA', 'AUDITOR')");
        Sql("INSERT INTO VIST_PROC_CATEG (CODIGO, DESCRICAO) VALUES (4, 'RESTITUICAO')");
        Sql("INSERT INTO VIST_PROC_TIPOS (CODIGO, DESCRICAO) VALUES (5, 'VISTORIA')");
        Sql("INSERT INTO VIST_PROC_FORMATOS (CODIGO, DESCRICAO) VALUES (6, 'DIGITAL')");
        Sql("INSERT INTO VIST_MOTIVOS_CANC (CODIGO, DESCRICAO, TEXTO_LEGAL, TEXTO_PARECER) "
            "VALUES (2, 'AGUARDA', 'ART. 1', 'SEGUE')");
        Sql("INSERT INTO AA101_OSAPL (CODIGO, DATA, PERIODO_INI, PERIODO_FIM, CAMPO1, CAMPO2, CODIGOIMP) "
            "VALUES (300, '2021-03-01', '2019-01-01', '2019-12-31', 7, 8, 9)");
        // Two taxpayers of order 300; one of order 400, which is not registered.
        Sql("INSERT INTO VIST_OS_CONTRIB (CODIGO_OS, CODIGO_CONTRIB, OBS) VALUES (300, 20, 'B')");
        Sql("INSERT INTO VIST_OS_CONTRIB (CODIGO_OS, CODIGO_CONTRIB, OBS) VALUES (300, 10, 'A')");
        Sql("INSERT INTO VIST_OS_CONTRIB (CODIGO_OS, CODIGO_CONTRIB, OBS) VALUES (400, 10, NULL)");
    }
};

// Each reader: the key of a row, the record's fields joined by '|' (empty
// when not loaded) for that key, for an unknown key and for an empty one.
TEST_F(VistLeitores, EachReaderLoadsItsRowAndLeavesAnUnknownOrEmptyKeyUnloaded) {
    Registros();
    struct Caso {
        const char* nome;
        QString chave;
        // Returns text so that readers with different record types can share one table and one
        // loop.
        std::function<QString(const QString&)> le;
        QString esperado;
    };
    // A loaded record keeps its separators even when its fields are empty, so it can't be mistaken
    // for the empty text of an unloaded one.
    auto junta = [](bool ok, const QStringList& campos) { return ok ? campos.join(QLatin1Char('|')) : QString(); };
    const std::vector<Caso> casos = {
        {"servant", "123",
         [&](const QString& k) {
             const TInfServidor r = dm.VistPegaDadosServidor(k);
             return junta(r.Ok(), {r.cadastro, r.nome, r.cargo});
         },
         "123|MARIA|AUDITOR"},
        {"category", "4",
         [&](const QString& k) {
             const TInfVistProcCateg r = dm.VistPegaDadosProcCateg(k);
             return junta(r.Ok(), {r.codigo, r.descricao});
         },
         "4|RESTITUICAO"},
        {"type", "5",
         [&](const QString& k) {
             const TInfProcTipo r = dm.VistPegaProcTipo(k);
             return junta(r.Ok(), {r.codigo, r.descricao});
         },
         "5|VISTORIA"},
        {"format", "6",
         [&](const QString& k) {
             const TInfProcFormato r = dm.VistPegaProcFormat(k);
             return junta(r.Ok(), {r.codigo, r.descricao});
         },
         "6|DIGITAL"},
        {"situation", "2",
         [&](const QString& k) {
             const TInfMotCancel r = dm.VistDadosMotCancela(k);
             return junta(r.Ok(), {QString::number(r.CODIGO), r.DESCRICAO, r.TEXTO_LEGAL, r.TEXTO_PARECER});
         },
         "2|AGUARDA|ART. 1|SEGUE"},
        {"service order", "300",
         [&](const QString& k) {
             const TInfOsApl r = dm.PegaDadosOsApl(k);
             // The seeded order gives nothing for prazo, hence the two bars in a row in the
             // expected text. The dates go in as 2021-03-01 and must come out as 01/03/2021.
             return junta(r.Ok(), {r.codigo, r.data, r.prazo, r.PERIODO_INI, r.PERIODO_FIM, QString::number(r.CAMPO1),
                                   QString::number(r.CAMPO2), QString::number(r.CODIGOIMP)});
         },
         "300|01/03/2021||01/01/2019|31/12/2019|7|8|9"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(c.le(c.chave), c.esperado) << c.nome;
        // No seeded table has the key 999.
        EXPECT_EQ(c.le(QStringLiteral("999")), QString()) << c.nome << " unknown";
        EXPECT_EQ(c.le(QString()), QString()) << c.nome << " empty";
        EXPECT_EQ(dm.pool().Ocupados(), 0) << c.nome;
    }
}

TEST_F(VistLeitores, KeyThatIsNotAWholeNumberIsRefusedUnderTheReadersName) {
    Registros();
    // These keys all begin with a digit, so a conversion that stopped at the first bad character
    // would accept them. The line break that ends a prefix makes the method name match in full.
    const std::vector<std::pair<QString, std::function<void()>>> casos = {
        {"ERRO Tdmarquivosapl::VistPegaDadosServidor\n", [&] { dm.VistPegaDadosServidor(QStringLiteral("12a")); }},
        {"ERRO Tdmarquivosapl::PegaDadosOsApl\n", [&] { dm.PegaDadosOsApl(QStringLiteral("1 OR 1=1")); }},
        {"ERRO Tdmarquivosapl::VistPegaDadosOs\n", [&] { dm.VistPegaDadosOs(QStringLiteral("3;")); }},
    };
    for (const auto& [prefixo, chama] : casos) {
        try {
            chama();
            ADD_FAILURE() << "no error for " << prefixo.toStdString();
        } catch (const std::exception& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(prefixo)) << e.what();
        }
        // The throwing path must give its query back too.
        EXPECT_EQ(dm.pool().Ocupados(), 0);
    }
}

TEST_F(VistLeitores, ServiceOrderOfALinkComesFromTheFirstTaxpayerAndTheOrderRegister) {
    Registros();
    const TInfVistOs os = dm.VistPegaDadosOs(QStringLiteral("300"));
    ASSERT_TRUE(os.Ok());
    EXPECT_EQ(os.codigo, QStringLiteral("300"));
    EXPECT_EQ(os.CODIGO, QStringLiteral("300"));
    EXPECT_EQ(os.data, QStringLiteral("01/03/2021"));
    EXPECT_EQ(os.periodo_ini, QStringLiteral("01/01/2019"));
    EXPECT_EQ(os.periodo_fim, QStringLiteral("31/12/2019"));
    EXPECT_EQ(os.prazo, QString());
    // A link whose order is not registered: the code, no dates.
    const TInfVistOs semOrdem = dm.VistPegaDadosOs(QStringLiteral("400"));
    ASSERT_TRUE(semOrdem.Ok());
    EXPECT_EQ(semOrdem.codigo, QStringLiteral("400"));
    EXPECT_EQ(semOrdem.data, QString());
    // Order 400 has a link but no register row and loads; 500 has no link and does not. The link
    // alone decides Ok().
    EXPECT_FALSE(dm.VistPegaDadosOs(QStringLiteral("500")).Ok());
    EXPECT_EQ(dm.pool().Ocupados(), 0);

    // The links themselves stay open for the caller.
    ui::DataSource* ds = dm.VistContribOs(QStringLiteral("300"));
    EXPECT_EQ(dm.pool().Ocupados(), 1);
    QStringList contribs;
    for (fb::Query& q = *ds->DataSet(); !q.Eof(); q.Next())
        contribs << q.FieldByName(QStringLiteral("CODIGO_CONTRIB")).AsString();
    // Taxpayer 20 was inserted before 10. Sorting here keeps the check independent of the order in
    // which the links arrive.
    contribs.sort();
    EXPECT_EQ(contribs, (QStringList{"10", "20"}));
    dm.FechaQueryGenerico(ds);
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

}  // namespace
