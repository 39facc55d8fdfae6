// The monthly statements of anticipation as printed. Partial: every row of
// its display list, a page per year, the grand total on a page of its own,
// the compensation subtitle, the closing block after the last row and the
// signature of report 41 whatever number the caller passes. Total: the
// months of the walked list, a page per year, each page footer summing its
// own rows, the grand-total row never printed.

#include "AnticipationReportFixture.h"

#include "reports/Triagemrelatantparcial.h"
#include "reports/Triagemrelatanttotal.h"
#include "db/query/TListaResAntParc.h"
#include "db/query/TListaResAntTotal.h"

#include <QRegularExpression>

namespace {

fb::Decimal Reais(int64_t centavos) { return fb::Decimal{centavos, -2}; }

// A row of the display list whose due amount v (in cents) passes through
// every stage unchanged: no limit, no reduction, nothing paid or charged.
TItemResAntParc Linha(int ano, int mes, int64_t v) {
    TItemResAntParc it;
    it.Ok = true;
    it.Ano = ano;
    it.Mes = mes;
    for (fb::Decimal* d : {&it.AntDevida, &it.AntDevida2, &it.AntRecolher, &it.Arecolher2, &it.Arecolher3,
                           &it.Arecolher4, &it.Arecolher5})
        *d = Reais(v);
    return it;
}

QString LinhaImpressa(const QString& ano, const QString& mes, const QString& v) {
    // Columns: calculated, limit, due, reduction %, due 1, paid, due 2,
    // denunciations, AI/NF, due 3, previous negative balance, due 4, other
    // reductions, to collect.
    return QStringList{ano, mes, v, "0,00", v, "0,00", v, "0,00", v, "0,00", "0,00", v, "0,00", v, "0,00", v}.join(' ');
}

const QString kRodape = QStringLiteral("(1) Vide relatório de outras reduções de antecipações parciais");

class MonthlySummary : public AnticipationReports {};

TEST_F(MonthlySummary, OneYearOfTwelveMonthsAndItsSubtotalThenTheGrandTotalAlone) {
    TListaResAntParc lista;
    int64_t soma = 0;
    for (int mes = 1; mes <= 12; ++mes) {
        lista.Adiciona(Linha(2022, mes, mes * 1000));  // 10,00 .. 120,00
        lista.ListaExibicao.push_back(Linha(2022, mes, mes * 1000));
        soma += mes * 1000;
    }
    ASSERT_EQ(soma, 78000);  // 780,00
    lista.ListaExibicao.push_back(Linha(2022, 90, soma));
    lista.ListaExibicao.push_back(Linha(9999, 99, soma));
    lista.TituloCompensa = 1;
    ImprimeResumoMensalAntParcial(lista, "2022");
    const QList<QStringList> paginas = Paginas();
    ASSERT_EQ(paginas.size(), 2);
    EXPECT_TRUE(LinhasEmOrdem(paginas[0], {"2022 (41) ANTECIPAÇÃO PARCIAL - Resumo Mensal 2022", "COM compensação",
                                           LinhaImpressa("2022", "01", "10,00"), LinhaImpressa("2022", "02", "20,00"),
                                           LinhaImpressa("2022", "12", "120,00"),
                                           LinhaImpressa("2022", "90", "780,00")}));
    EXPECT_FALSE(paginas[0].contains(kRodape)) << "the closing block follows the last row only";
    EXPECT_TRUE(LinhasEmOrdem(paginas[1], {"COM compensação", LinhaImpressa("9999", "99", "780,00"), kRodape,
                                           "ZULMIRA, AUDITORA, cadastro 4455"}));
    EXPECT_EQ(paginas[1].filter(QRegularExpression("^\\d{4} \\d\\d ")).size(), 1) << "the grand total alone";
    EXPECT_EQ(Figuras(1), 1);
    Guarda("ant_parcial_resumo_41");

    // A second generation gives the same pages.
    ImprimeResumoMensalAntParcial(lista, "2022");
    EXPECT_EQ(Paginas(), paginas);
}

TEST_F(MonthlySummary, EachYearOnItsOwnPagesAndTheSubtitleByTheTitleMode) {
    TListaResAntParc lista;
    for (const TItemResAntParc& it : {Linha(2021, 11, 500), Linha(2022, 1, 700), Linha(2022, 2, 300)}) lista.Adiciona(it);
    lista.ListaExibicao = {Linha(2021, 11, 500), Linha(2021, 90, 500), Linha(2022, 1, 700), Linha(2022, 2, 300),
                           Linha(2022, 90, 1000), Linha(9999, 99, 1500)};
    struct Caso {
        int modo;
        QString subtitulo;
    };
    const Caso casos[] = {{0, "SEM compensação"}, {1, "COM compensação"}, {2, "COM compensação"}, {-1, ""}};
    for (const Caso& c : casos) {
        lista.TituloCompensa = c.modo;
        ImprimeResumoMensalAntParcial(lista, "2021/2022");
        const QList<QStringList> paginas = Paginas();
        ASSERT_EQ(paginas.size(), 3) << c.modo;
        const QStringList anos[] = {{LinhaImpressa("2021", "11", "5,00"), LinhaImpressa("2021", "90", "5,00")},
                                    {LinhaImpressa("2022", "01", "7,00"), LinhaImpressa("2022", "02", "3,00"),
                                     LinhaImpressa("2022", "90", "10,00")},
                                    {LinhaImpressa("9999", "99", "15,00"), kRodape}};
        for (int p = 0; p < 3; ++p) {
            EXPECT_TRUE(LinhasEmOrdem(paginas[p], anos[p])) << c.modo << " page " << p + 1;
            EXPECT_EQ(paginas[p].contains(c.subtitulo), !c.subtitulo.isEmpty()) << c.modo;
        }
    }
}

TEST_F(MonthlySummary, WithoutMonthsOrWithoutADisplayListAndItsSignature) {
    // No month rows: the subtitle says so; the year 0 subtotal and the
    // grand total share the page (a year 0 starts no page).
    TListaResAntParc vazia;
    vazia.MontaListaComTotais();
    ImprimeResumoMensalAntParcial(vazia, QString());
    QList<QStringList> paginas = Paginas();
    ASSERT_EQ(paginas.size(), 1);
    EXPECT_TRUE(LinhasEmOrdem(paginas[0], {"NÃO OCORREU SUJEIÇÃO À ANTECIPAÇÃO PARCIAL NO ANO",
                                           LinhaImpressa("0", "90", "0,00"), LinhaImpressa("9999", "99", "0,00"), kRodape}));

    // Months loaded but the display list never built: the header and the
    // closing block, no rows.
    TListaResAntParc semExibicao;
    semExibicao.Adiciona(Linha(2022, 3, 100));
    semExibicao.TituloCompensa = 0;
    ImprimeResumoMensalAntParcial(semExibicao, "2022");
    paginas = Paginas();
    ASSERT_EQ(paginas.size(), 1);
    EXPECT_TRUE(LinhasEmOrdem(paginas[0], {"SEM compensação", kRodape}));
    EXPECT_TRUE(paginas[0].filter(QRegularExpression("^\\d{4} \\d\\d ")).isEmpty());

    // The query window calls the report with the number 0: the title and
    // the signature are still those of report 41.
    const int antes = previas->count();
    JanelaRelatorios2().ImprimeResumoAntParcialAno(semExibicao, QString(), 0);
    EXPECT_EQ(previas->count(), antes + 1);
    EXPECT_TRUE(previas->last().texts().contains(QStringLiteral("(41) ANTECIPAÇÃO PARCIAL - Resumo Mensal")));
    EXPECT_EQ(Figuras(0), 1);

    Sql(apl, "DELETE FROM AA004_01USUAR_ASSPAD WHERE PREFIXO = '41'");
    EXPECT_EQ(FalhaDe([&] { ImprimeResumoMensalAntParcial(semExibicao, "2022"); }),
              "OBJETO DE ASSINATURA TInfAssinaPadrao NÃO PRONTO");
    EXPECT_EQ(previas->count(), antes + 1) << "no preview";
}

// ------------------------------------------------------------ total (31)

// A month of the total statement before the walk, amounts in cents.
struct MesTotal {
    int ano, mes;
    int64_t calculada, retida, pago, aiNf, denuncias, outros;
};

TListaResAntTotal ListaTotal(const std::vector<MesTotal>& meses) {
    TListaResAntTotal lista;
    for (const MesTotal& m : meses) {
        TItemResAntTotal it;
        it.Ok = true;
        it.Ano = m.ano;
        it.Mes = m.mes;
        it.AntCalculada = Reais(m.calculada);
        it.IcmsRetido = Reais(m.retida);
        it.ValorPrinc = Reais(m.pago);
        it.VlrAiNf = Reais(m.aiNf);
        it.VlrDenExp = Reais(m.denuncias);
        it.VlrRedOutros = Reais(m.outros);
        lista.Adiciona(it);
    }
    return lista;
}

// Every abatement on, negatives shown as zero, the negative balance carried.
void TodasCompensacoes(TListaResAntTotal& l) {
    l.CompensaPagtos = l.CompensaAiNfDe = l.CompensaOutrasReduc = l.CompensaSdoNegativo = 1;
    l.ZeraSaldosNegativos = l.ZeraArecolherNegativo = 1;
    l.TituloCompensa = 1;
}

// Two months of 2021 and two of 2022:
// 2021/11: 1.000,00 computed, 300,00 retained, 800,00 paid: due 1 700,00,
//          due 2 -100,00 shown 0,00 (so due 3, 4 and 5 too); -100,00 carried.
// 2021/12: 500,00 computed, AI/NF 50,00, denunciation 20,00, other 30,00:
//          due 1 and 2 500,00, due 3 430,00, due 4 400,00, previous balance
//          -100,00, due 5 300,00.
// 2022/01: 200,00 computed, 50,00 retained: 150,00 all the way, nothing carried.
// 2022/02: 80,00 computed, 100,00 paid: due 1 80,00, due 2 -20,00 shown 0,00.
const std::vector<MesTotal> kDoisAnos = {
    {2021, 11, 100000, 30000, 80000, 0, 0, 0},
    {2021, 12, 50000, 0, 0, 5000, 2000, 3000},
    {2022, 1, 20000, 5000, 0, 0, 0, 0},
    {2022, 2, 8000, 0, 10000, 0, 0, 0},
};

// Columns: computed, retained, due 1, paid, due 2, AI/NF, denunciations,
// due 3, other abatements, due 4, previous negative balance (blank when the
// carry is off), due 5.
QString LinhaTotal(const QStringList& campos) { return campos.join(' '); }

class TotalMonthlySummary : public AnticipationReports {};

TEST_F(TotalMonthlySummary, MonthsOfTwoYearsPrintOnePagePerYearEachFooterSummingItsPage) {
    TListaResAntTotal lista = ListaTotal(kDoisAnos);
    TodasCompensacoes(lista);
    lista.CalculaSaldos();
    ASSERT_EQ(lista.Quantidade(), 5) << "four months and the grand total";

    ImprimeResumoMensalAntTotal(lista, "2021/2022");
    const QList<QStringList> paginas = Paginas();
    ASSERT_EQ(paginas.size(), 2);
    const QString ano1 = LinhaTotal({"1.500,00", "300,00", "1.200,00", "800,00", "500,00", "50,00", "20,00", "430,00",
                                     "30,00", "400,00", "300,00"});
    EXPECT_TRUE(LinhasEmOrdem(
        paginas[0],
        {"2021/2022 (31) ANTECIPAÇÃO TOTAL - Resumo Mensal 2021/2022", "COM compensação",
         LinhaTotal({"2021", "11", "1.000,00", "300,00", "700,00", "800,00", "0,00", "0,00", "0,00", "0,00", "0,00",
                     "0,00", "0,00", "0,00"}),
         LinhaTotal({"2021", "12", "500,00", "0,00", "500,00", "0,00", "500,00", "50,00", "20,00", "430,00", "30,00",
                     "400,00", "-100,00", "300,00"}),
         "total do ano " + ano1, "SUT-TOTAL do período " + ano1, "ZULMIRA, AUDITORA, cadastro 4455"}));
    const QString ano2 = LinhaTotal({"280,00", "50,00", "230,00", "100,00", "150,00", "0,00", "0,00", "150,00", "0,00",
                                     "150,00", "150,00"});
    EXPECT_TRUE(LinhasEmOrdem(
        paginas[1],
        {"2021/2022 (31) ANTECIPAÇÃO TOTAL - Resumo Mensal 2021/2022", "COM compensação",
         LinhaTotal({"2022", "01", "200,00", "50,00", "150,00", "0,00", "150,00", "0,00", "0,00", "150,00", "0,00",
                     "150,00", "0,00", "150,00"}),
         LinhaTotal({"2022", "02", "80,00", "0,00", "80,00", "100,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00",
                     "0,00", "0,00"}),
         "total do ano " + ano2, "SUT-TOTAL do período " + ano2, "ZULMIRA, AUDITORA, cadastro 4455"}));
    const QRegularExpression linhaMes("^\\d+ \\d\\d \\S+,\\d\\d");
    EXPECT_EQ(paginas[0].filter(linhaMes).size(), 2) << "only the months of 2021";
    EXPECT_EQ(paginas[1].filter(linhaMes).size(), 2) << "only the months of 2022; the grand total is not printed";
    EXPECT_EQ(Figuras(0), 1);
    EXPECT_EQ(Figuras(1), 1);
    Guarda("ant_total_resumo_31");

    // A second generation starts again from zero and gives the same pages.
    ImprimeResumoMensalAntTotal(lista, "2021/2022");
    EXPECT_EQ(Paginas(), paginas);
}

TEST_F(TotalMonthlySummary, SubtitleAndPreviousBalanceColumnFollowTheListsSwitches) {
    // Without the carry 2021/12 keeps its due 4 of 400,00 as due 5, and the
    // previous-balance column prints nothing on any row.
    const QStringList semSaldo = {
        LinhaTotal({"2021", "11", "1.000,00", "300,00", "700,00", "800,00", "0,00", "0,00", "0,00", "0,00", "0,00",
                    "0,00", "0,00"}),
        LinhaTotal({"2021", "12", "500,00", "0,00", "500,00", "0,00", "500,00", "50,00", "20,00", "430,00", "30,00",
                    "400,00", "400,00"})};
    const QStringList comSaldo = {
        LinhaTotal({"2021", "11", "1.000,00", "300,00", "700,00", "800,00", "0,00", "0,00", "0,00", "0,00", "0,00",
                    "0,00", "0,00", "0,00"}),
        LinhaTotal({"2021", "12", "500,00", "0,00", "500,00", "0,00", "500,00", "50,00", "20,00", "430,00", "30,00",
                    "400,00", "-100,00", "300,00"})};
    struct Caso {
        int titulo;
        char suprime;
        int carrega;
        QString subtitulo;  // empty: neither compensation title prints
        QStringList linhas2021;
    };
    const Caso casos[] = {
        {0, 0, 0, "SEM compensação", semSaldo},
        {1, 0, 1, "COM compensação", comSaldo},
        {1, 1, 1, "", comSaldo},
        {-1, 0, 0, "", semSaldo},
    };
    for (const Caso& c : casos) {
        TListaResAntTotal lista = ListaTotal(kDoisAnos);
        TodasCompensacoes(lista);
        lista.TituloCompensa = c.titulo;
        lista.SuprimeTituloCompensa = c.suprime;
        lista.CompensaSdoNegativo = c.carrega;
        lista.CalculaSaldos();
        ImprimeResumoMensalAntTotal(lista, "2021");
        const QList<QStringList> paginas = Paginas();
        ASSERT_EQ(paginas.size(), 2) << c.titulo << "/" << int(c.suprime);
        EXPECT_TRUE(LinhasEmOrdem(paginas[0], c.linhas2021)) << c.titulo << "/" << int(c.suprime);
        for (const QString& titulo : {QStringLiteral("SEM compensação"), QStringLiteral("COM compensação")})
            EXPECT_EQ(paginas[0].contains(titulo), titulo == c.subtitulo) << c.titulo << "/" << int(c.suprime);
    }
}

TEST_F(TotalMonthlySummary, NoMonthsPrintsTheNoticeAndZeroTotalsWithOrWithoutTitles) {
    const QString zeros = QStringList(11, "0,00").join(' ');
    struct Caso {
        bool semTitulos;
        bool caminhado;  // the walk appended the grand total
    };
    for (const Caso& c : {Caso{false, true}, Caso{true, true}, Caso{false, false}}) {
        SemTitulosRelatorios = c.semTitulos;
        TListaResAntTotal lista;
        lista.TituloCompensa = 1;
        if (c.caminhado) lista.CalculaSaldos();
        ASSERT_EQ(lista.Quantidade(), c.caminhado ? 1 : 0);
        ImprimeResumoMensalAntTotal(lista, QString());
        const QList<QStringList> paginas = Paginas();
        ASSERT_EQ(paginas.size(), 1);
        EXPECT_TRUE(LinhasEmOrdem(paginas[0], {"(31) ANTECIPAÇÃO TOTAL - Resumo Mensal",
                                               "NÃO OCORREU SUJEIÇÃO À ANTECIPAÇÃO TRIBUTÁRIA TOTAL NO ANO",
                                               "total do ano " + zeros, "SUT-TOTAL do período " + zeros}))
            << c.semTitulos << c.caminhado;
        EXPECT_FALSE(paginas[0].contains("COM compensação"));
        EXPECT_TRUE(paginas[0].filter(QRegularExpression("^\\d+ \\d\\d ")).isEmpty()) << "no rows";
        EXPECT_EQ(paginas[0].join('\n').contains("DIRETORIA DE FISCALIZAÇÃO"), !c.semTitulos);
        EXPECT_TRUE(paginas[0].join('\n').contains("MERCADO SÃO JOÃO LTDA")) << "the taxpayer block always prints";
    }
}

TEST_F(TotalMonthlySummary, WithoutTheDefaultSignatureOfReport31NothingIsPreviewed) {
    TListaResAntTotal lista = ListaTotal(kDoisAnos);
    lista.CalculaSaldos();
    Sql(apl, "DELETE FROM AA004_01USUAR_ASSPAD WHERE PREFIXO = '31'");
    const int antes = previas->count();
    EXPECT_EQ(FalhaDe([&] { ImprimeResumoMensalAntTotal(lista, "2021"); }),
              "OBJETO DE ASSINATURA TInfAssinaPadrao NÃO PRONTO");
    EXPECT_EQ(previas->count(), antes) << "no preview";
}

}  // namespace
