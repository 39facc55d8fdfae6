// The workbench's test page of the partial-anticipation summary on a
// hand-made audit database: DAEs of the current establishment (registration
// 290000001) under the partial revenue codes in the exercise (2010), one of them typed with
// a slash, beside DAEs of another code, another year and another taxpayer.
// Month totals worked out by hand.

#include "BancadaTeste.h"

#include "audit/TFrAuditoriasIndicacao.h"
#include "ui/DBGrid.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

namespace {

using bancadateste::Bancada;

class TesteResAntParcial : public Bancada {
protected:
    void SetUp() override {
        Bancada::SetUp();
        if (HasFatalFailure()) return;
        Geralbrevanton::ReceitasAntecParcial = QStringLiteral("2175,2176");
        // code, competence, revenue, registration, principal, interest, surcharge, fine
        const char* daes[][8] = {
            {"1", "2010-03", "2175", "290000001", "100", "2", "0", "1"},
            {"2", "2010/03", "2175", "290000001", "50.5", "NULL", "NULL", "NULL"},
            {"3", "2010-05", "2176", "290000001", "30", "NULL", "0.5", "NULL"},
            {"4", "2010-04", "1145", "290000001", "999", "NULL", "NULL", "NULL"},
            {"5", "2009-03", "2175", "290000001", "70", "NULL", "NULL", "NULL"},
            {"6", "2010-06", "2175", "290000002", "80", "NULL", "NULL", "NULL"},
        };
        for (const auto& d : daes)
            Sql(QStringLiteral("INSERT INTO AUD000_DAE (CODIGO, CODDAE, COMPETENCIA, CODRECEITA, INSCRICAO, VALOR_PRINC, "
                               "JUROS, ACRESC, MULTA) VALUES (%1, %1, '%2', %3, %4, %5, %6, %7, %8)")
                    .arg(QLatin1String(d[0]), QLatin1String(d[1]), QLatin1String(d[2]), QLatin1String(d[3]),
                         QLatin1String(d[4]), QLatin1String(d[5]), QLatin1String(d[6]), QLatin1String(d[7])));
    }
    TFrAuditorias::IndicacaoAntec* I() { return w->Indicacao; }
    // The grid's rows as "ANO/MES principal total compensa".
    QStringList Linhas() {
        QStringList r;
        fb::Query* q = I()->DBGrid103->DataSet();
        if (!q) return r;
        for (q->First(); !q->Eof(); q->Next())
            r << QStringLiteral("%1/%2 %3 %4 %5 %6")
                     .arg(q->FieldByName(QStringLiteral("ANO")).AsString(), q->FieldByName(QStringLiteral("MES")).AsString(),
                          q->FieldByName(QStringLiteral("PRINC_RECOLHIDO")).AsString(),
                          q->FieldByName(QStringLiteral("TOTAL_RECOLHIDO")).AsString(),
                          q->FieldByName(QStringLiteral("V_COMPENSA")).AsString(),
                          q->FieldByName(QStringLiteral("V_ANO")).AsString());
        return r;
    }
    QStringList Rotulos() {
        return {I()->LabelReceitasTeste->text(), I()->LabelInscricaoTeste->text(), I()->LabelEstabTeste->text(),
                I()->LabelAnoTeste->text(), I()->LabelFormaTeste->text()};
    }
};

TEST_F(TesteResAntParcial, TheMenuEntryAsksAboutCompensationAndShowsTheMonthsPaidUnderThePartialCodes) {
    QAction* entrada = w->AcaoMenu(QStringLiteral("TesteNovoResumoAntParcial1Click"));
    ASSERT_TRUE(entrada);
    ASSERT_TRUE(entrada->isEnabled());
    struct Caso {
        bool resposta;
        const char* compensa;
    };
    for (const Caso& c : {Caso{true, "1"}, Caso{false, "0"}}) {
        SCOPED_TRACE(c.compensa);
        dialogos.answerQuestion(c.resposta);
        entrada->trigger();
        EXPECT_EQ(dialogos.pendingAnswers(), 0);
        ASSERT_FALSE(dialogos.shown().empty());
        EXPECT_EQ(dialogos.shown().back().text, QStringLiteral("compensa valores recolhidos a maior anteriormente?"));
        // March: 100 + 50,50 principal, plus 2 interest and 1 fine; May: 30
        // principal and 0,50 surcharge. April (another code), 2009 and the
        // other taxpayer's June stay out.
        const QString f = QLatin1String(c.compensa);
        EXPECT_EQ(Linhas(), QStringList({QStringLiteral("2010/3 150,5 153,5 %1 2010").arg(f),
                                         QStringLiteral("2010/5 30 30,5 %1 2010").arg(f)}));
        EXPECT_EQ(Rotulos(), QStringList({QStringLiteral("2175,2176"), QStringLiteral("290000001"), QStringLiteral("101"),
                                          QStringLiteral("2010"), QStringLiteral("1")}));
        EXPECT_EQ(w->PageControl1->ActivePage(), w->TabSheet13);
        EXPECT_EQ(w->PageControlTab13->ActivePage(), I()->TabSheet13_15);
        // A second showing gives the first query back.
        EXPECT_EQ(dm.pool().Ocupados(), 1);
    }
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
}

TEST_F(TesteResAntParcial, ReturnGivesTheQueryBackAndShowsTheOperationsPage) {
    I()->MostraTesteNovoResAntParcial(false);
    ASSERT_EQ(Linhas().size(), 2);
    ASSERT_EQ(I()->BitBtn91->text(), QStringLiteral("&Retornar"));
    I()->BitBtn91->click();
    EXPECT_EQ(I()->DBGrid103->DataSet(), nullptr);
    EXPECT_EQ(dm.pool().Ocupados(), 0);
    EXPECT_EQ(w->PageControl1->ActivePage(), w->TabSheet6);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
}

TEST_F(TesteResAntParcial, WithoutPartialCodesInTheSettingsTheViewTakes2175) {
    Geralbrevanton::ReceitasAntecParcial.clear();
    I()->MostraTesteNovoResAntParcial(false);
    EXPECT_EQ(Rotulos().value(0), QStringLiteral("2175"));
    EXPECT_EQ(Linhas(), QStringList({QStringLiteral("2010/3 150,5 153,5 0 2010")}));
}

TEST_F(TesteResAntParcial, ACodeThatOnlyContainsAListedOneIsNotListed) {
    // The procedure matches whole codes of the list: a code that only
    // contains a listed one ("21750") is not one of them.
    Geralbrevanton::ReceitasAntecParcial = QStringLiteral("21750");
    I()->MostraTesteNovoResAntParcial(true);
    EXPECT_TRUE(Linhas().isEmpty());
    EXPECT_EQ(I()->LabelReceitasTeste->text(), QStringLiteral("21750"));
    EXPECT_EQ(dm.pool().Ocupados(), 1);
}

}  // namespace
