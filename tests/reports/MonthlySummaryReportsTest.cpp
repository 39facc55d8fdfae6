// The monthly statement of partial anticipation as printed: every row of
// its display list, a page per year, the grand total on a page of its own,
// the compensation subtitle, the closing block after the last row and the
// signature of report 41 whatever number the caller passes.

#include "AnticipationReportFixture.h"

#include "app/Triagemrelatantparcial.h"
#include "calc/anticipation/TListaResAntParc.h"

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
                                           "ZULMIRA, AUDITORA, cadastro 1"}));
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

}  // namespace
