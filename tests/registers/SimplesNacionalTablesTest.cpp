// The built-in Annex I tables: which band a date and a twelve-month revenue
// fall in, the six taxes of the month in exact cents, and the band's grid.
// Every expected figure below was worked out by hand from the Annex I rates.

#include "common/Rotinasgerais.h"
#include "registers/Classes_tsimplesnacional.h"
#include "text/BrFormat.h"

#include <QLocale>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }

namespace {

// An amount typed with its decimals: Valor("33333.33") is 3333333 at scale -2.
fb::Decimal Valor(const char* texto) {
    const QString t = QString::fromLatin1(texto);
    const qsizetype ponto = t.indexOf(QLatin1Char('.'));
    const QString digitos = ponto < 0 ? t : t.left(ponto) + t.mid(ponto + 1);
    return fb::Decimal{digitos.toLongLong(), ponto < 0 ? 0 : -int(t.size() - ponto - 1)};
}

QString Texto(fb::Decimal d) { return text::FormatFloat(QStringLiteral("0.00"), d.value, d.scale); }

// The number (1 to 20) of a band within its table, 0 when it is not one of
// the table's bands.
int Numero(const TTabelaSN& tabela, const TItemAnexo1* faixa) {
    for (int i = 0; i < tabela.Quantidade(); ++i)
        if (&tabela.Item(i) == faixa) return i + 1;
    return 0;
}

QString MensagemDe(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return QStringLiteral("<nada lançado>");
}

// ===================================================== band and month taxes

TEST(TabelasSimplesNacional, FindTheBandOfTheDateAndComputeTheMonthInExactCents) {
    struct Caso {
        const char* data;
        const char* doze;
        const char* mes;
        bool antiga;  // the table up to 31/12/2011
        int faixa;
        const char* aliquota;
        // IRPJ, CSLL, COFINS, PIS/PASEP, CPP, ICMS and their sum
        std::vector<const char*> valores;
    };
    const std::vector<Caso> casos = {
        // Last day of the older table; 33,333.33 x 2.75 % = 916.666575 and
        // x 1.25 % = 416.666625 both go up, so the sum is 1,333.34.
        {"31/12/2011", "120000.00", "33333.33", true, 1, "0.04",
         {"0.00", "0.00", "0.00", "0.00", "916.67", "416.67", "1333.34"}},
        // First day of the newer table: its first band reaches 180,000.00.
        {"01/01/2012", "120000.00", "0", false, 1, "0.04", {"0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}},
        // The same revenue on either side of the change: band 2 of 120,000
        // widths, then band 1 of 180,000.
        {"31/12/2011", "150000.00", "0", true, 2, "0.0547", {"0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}},
        {"01/01/2012", "150000.00", "0", false, 1, "0.04", {"0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}},
        // One cent above the newer first band.
        {"01/01/2012", "180000.01", "10000.00", false, 2, "0.0547",
         {"0.00", "0.00", "86.00", "0.00", "275.00", "186.00", "547.00"}},
        // 2013 takes the 180,000 widths: 950,000 is band 6, not band 8.
        {"15/06/2013", "950000.00", "100000.00", false, 6, "0.0828",
         {"380.00", "380.00", "1150.00", "270.00", "3280.00", "2820.00", "8280.00"}},
        // A revenue of 2013 that the older widths would leave without band.
        {"15/06/2013", "3000000.00", "0", false, 17, "0.1132",
         {"0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}},
        // 12,345.67 x 0.38 % = 46.913546, x 1.15 % = 141.975205, x 0.27 % =
        // 33.333309, x 3.28 % = 404.937976, x 2.82 % = 348.147894.
        {"29/09/2016", "1000000.00", "12345.67", false, 6, "0.0828",
         {"46.91", "46.91", "141.98", "33.33", "404.94", "348.15", "1022.22"}},
        // Half cents: 276.375 and 125.625 both go away from zero.
        {"29/09/2016", "150000.00", "10050.00", false, 1, "0.04",
         {"0.00", "0.00", "0.00", "0.00", "276.38", "125.63", "402.01"}},
        // The upper limit of the last band is still in it.
        {"29/09/2016", "3600000.00", "0", false, 20, "0.1161", {"0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}},
        // Half a cent above the older first band: no gap, band 2.
        {"31/12/2011", "120000.005", "0", true, 2, "0.0547", {"0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}},
        {"31/12/2011", "2400000.00", "0", true, 20, "0.1161", {"0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}},
    };
    for (const Caso& c : casos) {
        TTabelasSimplesNac tabelas;
        const std::string nome = std::string(c.data) + " " + c.doze;
        TItemAnexo1* faixa = tabelas.ObtemFaixa(QString::fromLatin1(c.data), Valor(c.doze));
        ASSERT_NE(faixa, nullptr) << nome;
        const TTabelaSN& tabela = c.antiga ? tabelas.Tabela2014 : tabelas.Tabela2015;
        EXPECT_EQ(Numero(tabela, faixa), c.faixa) << nome;
        EXPECT_TRUE(faixa->Aliquota == Valor(c.aliquota)) << nome;
        const fb::Decimal soma = faixa->CalculaValores(Valor(c.mes));
        const QStringList obtidos = {Texto(faixa->VLR_IRPJ), Texto(faixa->VLR_CSLL),    Texto(faixa->VLR_COFINS),
                                     Texto(faixa->VLR_PISPASEP), Texto(faixa->VLR_CPP), Texto(faixa->VLR_ICMS),
                                     Texto(soma)};
        QStringList esperados;
        for (const char* v : c.valores) esperados << Texto(Valor(v));
        EXPECT_EQ(obtidos.join(QLatin1Char(' ')).toStdString(), esperados.join(QLatin1Char(' ')).toStdString())
            << nome;
    }
}

TEST(TabelasSimplesNacional, RevenueOutsideEveryBandFindsNone) {
    TTabelasSimplesNac tabelas;
    struct Caso {
        const char* data;
        const char* doze;
    };
    const Caso casos[] = {
        {"29/09/2016", "3600000.01"},  // above the newer last band
        {"31/12/2011", "2400000.01"},  // above the older last band
        {"29/09/2016", "-1"},          // no revenue is negative
        {"31/12/2011", "-0.01"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(tabelas.ObtemFaixa(QString::fromLatin1(c.data), Valor(c.doze)), nullptr) << c.data << " " << c.doze;
    // Zero is the first band's lower limit.
    EXPECT_EQ(Numero(tabelas.Tabela2015, tabelas.ObtemFaixa(QStringLiteral("29/09/2016"), Valor("0"))), 1);
}

TEST(TabelasSimplesNacional, TheBandFoundIsTheTablesOwnAndKeepsItsValues) {
    TTabelasSimplesNac tabelas;
    TItemAnexo1* faixa = tabelas.ObtemFaixa(QStringLiteral("15/06/2013"), Valor("950000.00"));
    ASSERT_NE(faixa, nullptr);
    faixa->CalculaValores(Valor("100000.00"));
    // 100,000.00 x 3.28 %, read back through the table.
    EXPECT_EQ(Texto(tabelas.Tabela2015.Item(5).VLR_CPP), QStringLiteral("3280,00"));
    // The band it gave is the same one the next time.
    EXPECT_EQ(tabelas.ObtemFaixa(QStringLiteral("01/01/2012"), Valor("1000000.00")), faixa);
    EXPECT_EQ(Texto(tabelas.ObtemFaixa(QStringLiteral("01/01/2012"), Valor("1000000.00"))->VLR_ICMS),
              QStringLiteral("2820,00"));
}

// ====================================================== the tables as built

TEST(TabelasSimplesNacional, BothTablesRunWithoutGapsFromZeroToTheirLastBand) {
    struct Caso {
        const char* nome;
        const TTabelaSN& tabela;
        const char* inicio;
        const char* fim;
        // Limite1 and Limite2 of bands 1, 2 and 20
        const char* limites[3][2];
    };
    const Caso casos[] = {
        {"older", TabelasSimplesNac.Tabela2014, "", "31/12/2011",
         {{"0", "120000.00"}, {"120000.01", "240000.00"}, {"2280000.01", "2400000.00"}}},
        {"newer", TabelasSimplesNac.Tabela2015, "01/01/2012", "",
         {{"0", "180000.00"}, {"180000.01", "360000.00"}, {"3420000.01", "3600000.00"}}},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(c.tabela.DataInicio, QString::fromLatin1(c.inicio)) << c.nome;
        EXPECT_EQ(c.tabela.DataFim, QString::fromLatin1(c.fim)) << c.nome;
        ASSERT_EQ(c.tabela.Quantidade(), 20) << c.nome;
        const int indices[3] = {0, 1, 19};
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(c.tabela.Item(indices[i]).Limite1 == Valor(c.limites[i][0])) << c.nome << " " << indices[i];
            EXPECT_TRUE(c.tabela.Item(indices[i]).Limite2 == Valor(c.limites[i][1])) << c.nome << " " << indices[i];
        }
        for (int i = 1; i < 20; ++i) {
            const TItemAnexo1& anterior = c.tabela.Item(i - 1);
            const TItemAnexo1& f = c.tabela.Item(i);
            EXPECT_EQ(f.Limite1.rescaled(-2).value, anterior.Limite2.rescaled(-2).value + 1) << c.nome << " " << i;
        }
        for (int i = 0; i < 20; ++i) {
            const TItemAnexo1& f = c.tabela.Item(i);
            const int64_t seis = f.ALIQ_IRPJ.rescaled(-4).value + f.ALIQ_CSLL.rescaled(-4).value +
                                 f.ALIQ_COFINS.rescaled(-4).value + f.ALIQ_PISPASEP.rescaled(-4).value +
                                 f.ALIQ_CPP.rescaled(-4).value + f.ALIQ_ICMS.rescaled(-4).value;
            EXPECT_EQ(seis, f.Aliquota.rescaled(-4).value) << c.nome << " band " << i + 1;
        }
    }
    // Same rates by position in both tables.
    EXPECT_TRUE(TabelasSimplesNac.Tabela2014.Item(12).ALIQ_ICMS == Valor("0.0345"));
    EXPECT_TRUE(TabelasSimplesNac.Tabela2015.Item(12).ALIQ_ICMS == Valor("0.0345"));
}

TEST(TabelasSimplesNacional, ItemOutsideTheTableIsRefusedWithItsLimit) {
    const TTabelaSN& t = TabelasSimplesNac.Tabela2015;
    EXPECT_EQ(MensagemDe([&] { t.Item(20); }), QStringLiteral("indice de elemento (20) fora do limite 20"));
    EXPECT_EQ(MensagemDe([&] { t.Item(-1); }), QStringLiteral("indice de elemento (-1) fora do limite 20"));
    EXPECT_TRUE(t.IndiceValido(19));
    EXPECT_TRUE(t.Item(19).Limite2 == Valor("3600000.00"));
    TTabelaSN vazia;
    EXPECT_EQ(MensagemDe([&] { vazia.IndiceValido(0); }), QStringLiteral("indice de elemento (0) fora do limite 0"));
}

TEST(TabelasSimplesNacional, ATableHoldsCopiesAndLimpaEmptiesEverything) {
    TItemAnexo1 faixa;
    faixa.Limite2 = Valor("10.00");
    faixa.ALIQ_CPP = Valor("0.0275");
    TTabelaSN tabela;
    tabela.DataInicio = QStringLiteral("01/01/2012");
    tabela.Adiciona(faixa);
    TItemAnexo1& guardada = tabela.Item(0);
    // The band given afterwards is unchanged, and the first stays where it is.
    faixa.Limite2 = Valor("20.00");
    tabela.Adiciona(faixa);
    EXPECT_TRUE(guardada.Limite2 == Valor("10.00"));
    EXPECT_EQ(&guardada, &tabela.Item(0));
    EXPECT_EQ(tabela.Quantidade(), 2);

    guardada.CalculaValores(Valor("100.00"));
    EXPECT_TRUE(guardada.VLR_CPP == Valor("2.75"));
    guardada.Limpa();
    for (const fb::Decimal& d : {guardada.Limite2, guardada.ALIQ_CPP, guardada.VLR_CPP})
        EXPECT_TRUE(d == Valor("0"));

    tabela.Limpa();
    EXPECT_EQ(tabela.Quantidade(), 0);
    EXPECT_TRUE(tabela.DataInicio.isEmpty());

    TTabelasSimplesNac tabelas;
    tabelas.Limpa();
    EXPECT_EQ(tabelas.Tabela2014.Quantidade(), 0);
    EXPECT_EQ(tabelas.Tabela2015.Quantidade(), 0);
    EXPECT_EQ(tabelas.ObtemFaixa(QStringLiteral("29/09/2016"), Valor("1.00")), nullptr);
}

// ================================================================ dates

TEST(TabelasSimplesNacional, DatesAreReadDayFirstWhateverTheMachinesLocale) {
    const QLocale anterior;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    TTabelasSimplesNac tabelas;
    // Day first: 13/01/2012 and 31/12/2011, which have no month 13 or 31 in
    // the American order, are dates on either side of the change of tables.
    EXPECT_EQ(Numero(tabelas.Tabela2015, tabelas.ObtemFaixa(QStringLiteral("13/01/2012"), Valor("200000.00"))), 2);
    EXPECT_EQ(Numero(tabelas.Tabela2014, tabelas.ObtemFaixa(QStringLiteral("31/12/2011"), Valor("200000.00"))), 2);
    // 1/1/12: one-digit day and month, two-digit year.
    EXPECT_EQ(Numero(tabelas.Tabela2015, tabelas.ObtemFaixa(QStringLiteral("1/1/12"), Valor("200000.00"))), 2);
    // 02/13/2012, a date in the American order, is none here; so are an
    // impossible day, the ISO form and an empty text.
    for (const char* data : {"02/13/2012", "31/02/2016", "2016-09-29", ""}) {
        const QString t = QString::fromLatin1(data);
        EXPECT_EQ(MensagemDe([&] { tabelas.ObtemFaixa(t, Valor("1.00")); }),
                  QStringLiteral("'") + t + QStringLiteral("' is not a valid date"))
            << data;
    }
    QLocale::setDefault(anterior);
}

// =============================================================== the grid

TEST(TabelasSimplesNacional, TheGridShowsLimitsAmountsAndExactPercentages) {
    TTabelasSimplesNac tabelas;
    QTableWidget grade;
    TItemAnexo1& faixa4 = tabelas.Tabela2015.Item(3);
    faixa4.ExibeNaGrade(&grade);
    EXPECT_EQ(grade.columnCount(), 2);
    EXPECT_EQ(grade.rowCount(), 16);
    EXPECT_EQ(grade.columnWidth(0), 200);
    EXPECT_EQ(grade.columnWidth(1), 400);
    const auto linha = [&](int l) { return grade.item(l, 0)->text() + QLatin1Char('=') + grade.item(l, 1)->text(); };
    EXPECT_EQ(linha(0), QStringLiteral("DESCRIÇÃO=VALOR"));
    EXPECT_EQ(linha(1), QStringLiteral("Limite1=540.000,01"));
    EXPECT_EQ(linha(2), QStringLiteral("Limite2=720.000,00"));
    // 0.0754 x 100 is 7.54 exactly: no "7,5399%".
    EXPECT_EQ(linha(3), QStringLiteral("Aliquota=7,5400%"));
    EXPECT_EQ(linha(4), QStringLiteral("ALIQ_IRPJ=0,3500%"));
    EXPECT_EQ(linha(7), QStringLiteral("ALIQ_PISPASEP=0,2500%"));
    EXPECT_EQ(linha(8), QStringLiteral("ALIQ_CPP=2,9900%"));
    EXPECT_EQ(linha(9), QStringLiteral("ALIQ_ICMS=2,5600%"));
    EXPECT_EQ(linha(10), QStringLiteral("VLR_IRPJ=0,00"));
    EXPECT_EQ(linha(15), QStringLiteral("VLR_ICMS=0,00"));

    // The same grid again, under the calculator's name, after a month of
    // 1,234,567.89: CPP 2.99 % = 36,913.579911 and ICMS 2.56 % =
    // 31,604.937984.
    faixa4.CalculaValores(Valor("1234567.89"));
    faixa4.PreencheGrade(&grade);
    EXPECT_EQ(grade.rowCount(), 16);
    EXPECT_EQ(linha(14), QStringLiteral("VLR_CPP=36.913,58"));
    EXPECT_EQ(linha(15), QStringLiteral("VLR_ICMS=31.604,94"));
    EXPECT_EQ(linha(6), QStringLiteral("ALIQ_COFINS=1,0400%"));

    // Band 2's COFINS of 0.86 %.
    tabelas.Tabela2014.Item(1).ExibeNaGrade(&grade);
    EXPECT_EQ(linha(6), QStringLiteral("ALIQ_COFINS=0,8600%"));
    EXPECT_EQ(linha(1), QStringLiteral("Limite1=120.000,01"));
}

}  // namespace
