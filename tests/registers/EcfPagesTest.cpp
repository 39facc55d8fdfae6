// Tab 14 of the audit register window: the ECF, coupon and item pages, the
// way between them, the buttons without behaviour, and both transfers run
// from their pages.

#include "ArmazemEcfTeste.h"
#include "CadastrosAuditoriaTeste.h"

#include "records/TInfServico.h"
#include "ui/PageControl.h"

#include <QLabel>

namespace {

using registros::CadastroPagina;

// Gives each test the same small tree of rows. ECF 1 owns coupons 11 and 13 and ECF 2 owns coupon
// 12; items 21 and 22 belong to coupon 11 and item 23 to coupon 13, while coupon 12 has none. The
// expected lists in the tests are read off this tree, so a new row here changes them.
class PaginasEcf : public CadastrosAuditoria {
protected:
    void SetUp() override {
        CadastrosAuditoria::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // inserts would run on a half-prepared fixture.
        if (HasFatalFailure()) return;
        // Kept because the transfer test overwrites it; TearDown puts it back.
        cnpjAnterior = servico.Estab.CNPJ;
        Sql("INSERT INTO AUD050_ECF_CAD (CODIGO, CODESTAB, NUMFAB) VALUES (1, 1, 'BE0001')");
        Sql("INSERT INTO AUD050_ECF_CAD (CODIGO, CODESTAB, NUMFAB) VALUES (2, 1, 'DR0002')");
        // Only coupon 11 carries totals, which the label checks on the item page rely on.
        Sql("INSERT INTO AUD051_ECF_CUPONS (CODIGO, CODECF, TDM_CODCUPOM, NUMFAB, DATAINIEMISSAO, SUBTOTDOCTO, "
            "TOTLIQUIDO) VALUES (11, 1, 501, 'BE0001', '2021-03-15', 125, 123.45)");
        Sql("INSERT INTO AUD051_ECF_CUPONS (CODIGO, CODECF, TDM_CODCUPOM, NUMFAB, DATAINIEMISSAO) "
            "VALUES (12, 2, 502, 'DR0002', '2021-04-01')");
        Sql("INSERT INTO AUD051_ECF_CUPONS (CODIGO, CODECF, TDM_CODCUPOM, NUMFAB, DATAINIEMISSAO) "
            "VALUES (13, 1, 503, 'BE0001', '2021-04-02')");
        Sql("INSERT INTO AUD052_ECF_CUPONS_PROD (CODIGO, CODCUPOM, NUMFAB) VALUES (21, 11, 'BE0001')");
        Sql("INSERT INTO AUD052_ECF_CUPONS_PROD (CODIGO, CODCUPOM, NUMFAB) VALUES (22, 11, 'BE0001')");
        Sql("INSERT INTO AUD052_ECF_CUPONS_PROD (CODIGO, CODCUPOM, NUMFAB) VALUES (23, 13, 'BE0001')");
    }
    void TearDown() override {
        servico.Estab.CNPJ = cnpjAnterior;
        CadastrosAuditoria::TearDown();
    }
    // Reads the grid's rows by walking its own dataset, so the current record moves. A grid with
    // no data source also gives an empty list, so detachment has to be checked on dataSource()
    // itself.
    static QStringList Codigos(ui::DBGrid* g) {
        QStringList r;
        if (!g->dataSource()) return r;
        fb::Query& q = *g->DataSet();
        for (q.First(); !q.Eof(); q.Next()) r << q.FieldByName(QStringLiteral("CODIGO")).AsString();
        // Leaves the first row current, so a test that needs another row must call Linha after
        // this, not before.
        q.First();
        return r;
    }
    // The marker text keeps a missing label apart from one that is present but empty, which the
    // empty-register case expects.
    QString Rotulo(const char* nome) {
        auto* l = janela->findChild<QLabel*>(QLatin1String(nome));
        return l ? l->text() : QStringLiteral("<none>");
    }
    QString cnpjAnterior;
};

TEST_F(PaginasEcf, CouponRegisterLeadsToTheItemsOfACouponAndBack) {
    janela->AbreCadEcfs(QString());
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheet14_1_1"));
    Clica("Button152");
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheet14_2_1"));
    EXPECT_EQ(Codigos(janela->DBGrid71), (QStringList{"11", "12", "13"}));
    Linha(janela->DBGrid71, 11);
    DuploClique(janela->DBGrid71);
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheet14_1_4"));
    EXPECT_EQ(Rotulo("LabelCupomCodigo"), QStringLiteral("11"));
    EXPECT_EQ(Rotulo("LabelCupomNumFab"), QStringLiteral("BE0001"));
    EXPECT_EQ(Rotulo("LabelCupomEmissao"), QStringLiteral("15/03/2021"));
    EXPECT_EQ(Codigos(janela->DBGrid76), (QStringList{"21", "22"}));
    Clica("BitBtn140");
    // The way back goes to the coupons of an ECF, although the item page was entered from the
    // coupon register.
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheet14_1_3"));
    EXPECT_EQ(janela->DBGrid76->dataSource(), nullptr);

    // From the coupons of one ECF: the totals are shown too.
    Clica("BitBtn138");
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheet14_1_1"));
    Linha(janela->DBGrid69, 1);
    DuploClique(janela->DBGrid69);
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheet14_1_3"));
    EXPECT_EQ(Rotulo("LabelEcfNumFab"), QStringLiteral("BE0001"));
    Linha(janela->DBGrid74, 11);
    DuploClique(janela->DBGrid74);
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheet14_1_4"));
    EXPECT_EQ(Rotulo("LabelCupomSubTotal"), QStringLiteral("125"));
    // The stored 123.45 is shown with a decimal comma, while the whole amount 125 above gets no
    // decimals.
    EXPECT_EQ(Rotulo("LabelCupomTotLiq"), QStringLiteral("123,45"));
    EXPECT_EQ(Rotulo("LabelEcfCodigo2"), QStringLiteral("1"));
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
}

TEST_F(PaginasEcf, CouponsOfTheCurrentEcfOrEveryCouponWithoutOne) {
    struct Caso {
        const char* nome;
        const char* apaga;  // the ECFs deleted first
        int ecf;            // the ECF made current (0: none)
        QStringList cupons;
        const char* numFab;
    };
    // The order matters: the last case deletes the ECFs and nothing restores them between cases.
    // Its coupons remain, so with no current ECF all three are listed.
    const Caso casos[] = {
        {"ecf 1", nullptr, 1, {"11", "13"}, "BE0001"},
        {"ecf 2", nullptr, 2, {"12"}, "DR0002"},
        {"registro vazio", "DELETE FROM AUD050_ECF_CAD", 0, {"11", "12", "13"}, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.apaga) Sql(c.apaga);
        janela->AbreCadEcfs(QString());
        if (c.ecf) Linha(janela->DBGrid69, c.ecf);
        Clica("Button159");
        EXPECT_EQ(Pagina(), QStringLiteral("TabSheet14_1_3"));
        EXPECT_EQ(Codigos(janela->DBGrid74), c.cupons);
        EXPECT_EQ(Rotulo("LabelEcfNumFab"), QLatin1String(c.numFab));
    }
    // The items of page 14_3_1 follow the current coupon of the register.
    janela->AbreCadCuponsEcf(QString());
    // Coupon 13 is not the first row, so getting item 23 alone shows that the page follows the
    // selection. The ECF table is already empty by now.
    Linha(janela->DBGrid71, 13);
    Clica("Button160");
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheet14_3_1"));
    EXPECT_EQ(Codigos(janela->DBGrid72), QStringList{"23"});
    Clica("BitBtn134");
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheet14_2_1"));
}

TEST_F(PaginasEcf, ControlsWithoutBehaviourAreShownDisabled) {
    janela->AbreCadEcfs(QString());
    for (CadastroPagina* p : {janela->PaginaEcfs, janela->PaginaCupons, janela->PaginaProdutosCupons})
        for (QPushButton* b : {p->BotaoAdiciona, p->BotaoAltera, p->BotaoExclui}) {
            // Asks whether the button would show if its page did, since a page that is not the
            // current tab counts as hidden.
            EXPECT_TRUE(b->isVisibleTo(p)) << b->text().toStdString();
            EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
        }
    for (const char* nome : {"Button162", "Button157", "Button161"}) {
        auto* b = janela->findChild<QPushButton*>(QLatin1String(nome));
        ASSERT_NE(b, nullptr) << nome;
        EXPECT_FALSE(b->isEnabled()) << nome;
    }
    auto* pagina = janela->findChild<QWidget*>(QStringLiteral("TabSheet14_2_4"));
    ASSERT_NE(pagina, nullptr);
    // Disabling the page is enough, as Qt disables the child widgets with it.
    EXPECT_FALSE(pagina->isEnabled());
}

TEST_F(PaginasEcf, TransfersRunFromTheirPagesAndShowTheirSummary) {
    CriaArmazemEcf([this](const char* sql) { Sql(sql); });
    // Written without the leading zero that the A101 row carries; the transfer is still expected
    // to find that row.
    servico.Estab.CNPJ = QStringLiteral("3182193290001");
    // New ECF keys come after the two registered here.
    Sql("ALTER SEQUENCE GEN_AUD050_ECF_CAD RESTART WITH 2");
    Sql("INSERT INTO A101_REGE01 (CODIGO, CODIGOIMP, NUMFAB, CNPJUSUARIO) VALUES (1, 1, 'EP0003', '03182193290001')");
    Sql("INSERT INTO A114_REGE14 (CODIGO, CODIGOIMP, NUMFAB, TOTLIQUIDO) VALUES (900, 1, 'EP0003', 500)");
    Sql("INSERT INTO A115_REGE15 (CODIGO, CODIGOIMP, CODCUPOM, NUMFAB, DESCRICAO, UNIDADE, QUANTIDADE, VLRUNITARIO, "
        "VLRTOTLIQ) VALUES (1, 1, 900, 'EP0003', 'Anel', 'UN', 1000, 500, 500)");
    janela->AbreCadEcfs(QString());
    Clica("Button146");
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheet14_1_2"));
    EXPECT_EQ(Codigos(janela->DBGrid70), QStringList{"1"});
    Clica("Button150");
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheet14_1_1"));
    EXPECT_EQ(Codigos(janela->DBGrid69), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(janela->UltimaTransfEcf.escritos, 1);
    ASSERT_FALSE(relatos.empty());

    // The coupon transfer comes second because its coupon must point to the ECF that the first
    // transfer created, key 3.
    janela->AbreCadCuponsEcf(QString());
    Clica("Button151");
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheet14_2_2"));
    Clica("Button158");
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheet14_1_1"));
    EXPECT_EQ(janela->UltimaTransfEcf.escritos, 1);
    // The count was already 1 after the ECF run, so this query is what proves the coupon and its
    // item arrived. The join yields one row per item, and the source amounts of 500 are expected
    // as 5.00, that is, divided by 100.
    EXPECT_EQ(Linhas("SELECT C.CODECF, C.TDM_CODCUPOM, CAST(C.TOTLIQUIDO AS VARCHAR(20)), "
                     "CAST(I.VLRUNITARIO AS VARCHAR(20)) FROM AUD051_ECF_CUPONS C "
                     "JOIN AUD052_ECF_CUPONS_PROD I ON I.CODCUPOM = C.CODIGO WHERE C.TDM_CODCUPOM = 900"),
              QStringList{"3|900|5.00|5.00"});
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
}

}  // namespace
