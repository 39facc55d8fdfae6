// The Simples Nacional calculator of the audit query window, driven through
// its fields and its "Calcula" button: the band of the table in force at the
// date, the month's six taxes, and what it refuses.

#include "ConsultasAuditoriaTeste.h"

#include <QDateEdit>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>

using namespace consultasteste;

namespace {

QString U(const char* t) { return QString::fromUtf8(t); }

}  // namespace

class CalculadoraSimples : public ConsultasAuditoria {
protected:
    // Column 1 of the grid, row by row ("" for an empty cell).
    QStringList Valores() const {
        QStringList r;
        QTableWidget* g = janela->GradeSimples;
        for (int i = 0; i < g->rowCount(); ++i) r << (g->item(i, 1) ? g->item(i, 1)->text() : QString());
        return r;
    }
    void Calcula(const QDate& data, const QString& mes, const QString& dozeMeses) {
        janela->EditDataSimples->setDate(data);
        janela->EditFaturamentoMes->setText(mes);
        janela->EditFaturamento12Meses->setText(dozeMeses);
        dialogos.clear();
        janela->BtCalculaSimples->click();
    }
};

TEST_F(CalculadoraSimples, TheStartingValuesFillBandSixWithTheMonthsTaxes) {
    QStringList rotulos, valores;
    Mostrando([&] {
        EXPECT_EQ(Pagina(), janela->TabSheet(TFrConsultas::SimplesNacional));
        EXPECT_EQ(janela->Cabecalho(TFrConsultas::SimplesNacional)->text(), QStringLiteral("CALCULA SIMPLES NACIONAL"));
        EXPECT_EQ(janela->EditDataSimples->date(), QDate(2016, 9, 29));
        EXPECT_EQ(janela->EditFaturamentoMes->text(), QStringLiteral("100000"));
        EXPECT_EQ(janela->EditFaturamento12Meses->text(), QStringLiteral("950000"));
        janela->BtCalculaSimples->click();
        QTableWidget* g = janela->GradeSimples;
        EXPECT_EQ(g->columnCount(), 2);
        EXPECT_EQ(g->columnWidth(0), 200);
        EXPECT_EQ(g->columnWidth(1), 400);
        for (int i = 0; i < g->rowCount(); ++i) rotulos << g->item(i, 0)->text();
        valores = Valores();
        EXPECT_TRUE(Retrato("consultas_auditoria_simples_nacional"));
        janela->reject();
    });
    janela->MostraSimplesNacional();
    EXPECT_TRUE(mostrou);
    EXPECT_EQ(rotulos, (QStringList{U("DESCRIÇÃO"), "Limite1", "Limite2", "Aliquota", "ALIQ_IRPJ", "ALIQ_CSLL",
                                    "ALIQ_COFINS", "ALIQ_PISPASEP", "ALIQ_CPP", "ALIQ_ICMS", "VLR_IRPJ", "VLR_CSLL",
                                    "VLR_COFINS", "VLR_PISPASEP", "VLR_CPP", "VLR_ICMS"}));
    // 950.000,00 lies in band 6 of the 180.000,00-wide table (900.000,01 to
    // 1.080.000,00); 100.000,00 x 0,38 % = 380,00, x 1,15 % = 1.150,00, and
    // so on.
    EXPECT_EQ(valores, (QStringList{"VALOR", "900.000,01", "1.080.000,00", "8,2800%", "0,3800%", "0,3800%", "1,1500%",
                                    "0,2700%", "3,2800%", "2,8200%", "380,00", "380,00", "1.150,00", "270,00",
                                    "3.280,00", "2.820,00"}));
    EXPECT_TRUE(dialogos.messages().isEmpty()) << dialogos.messages().join('\n').toStdString();
}

TEST_F(CalculadoraSimples, TheDateChoosesTheTableAndTheTwelveMonthsTheBand) {
    // The machine's own date format plays no part.
    const QLocale antes;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const struct {
        QDate data;
        const char* mes;
        const char* dozeMeses;
        QStringList limites;  // Limite1, Limite2
        QStringList taxas;    // the six amounts
    } casos[] = {
        // The last day of the 120.000,00-wide table and the first of the
        // wider one, for the same revenue.
        {{2011, 12, 31}, "1000", "130000", {"120.000,01", "240.000,00"}, {"0,00", "0,00", "8,60", "0,00", "27,50", "18,60"}},
        {{2012, 1, 1}, "1000", "130000", {"0,00", "180.000,00"}, {"0,00", "0,00", "0,00", "0,00", "27,50", "12,50"}},
        // A revenue equal to a band's upper limit is in that band.
        {{2011, 6, 1}, "1000", "2.400.000,00", {"2.280.000,01", "2.400.000,00"},
         {"5,40", "5,40", "16,00", "3,80", "46,00", "39,50"}},
        // No revenue in the month: the band with six amounts of 0,00.
        {{2016, 9, 29}, "0", "950000", {"900.000,01", "1.080.000,00"}, {"0,00", "0,00", "0,00", "0,00", "0,00", "0,00"}},
        // 0,40 x 1,25 % = 0,005: half a cent goes up; x 2,75 % = 0,011.
        {{2016, 9, 29}, "0,40", "0", {"0,00", "180.000,00"}, {"0,00", "0,00", "0,00", "0,00", "0,01", "0,01"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.data.toString(Qt::ISODate).toStdString() + " " + c.dozeMeses);
        Calcula(c.data, QLatin1String(c.mes), U(c.dozeMeses));
        EXPECT_TRUE(dialogos.messages().isEmpty()) << dialogos.messages().join('\n').toStdString();
        const QStringList v = Valores();
        EXPECT_EQ(v.mid(1, 2), c.limites);
        EXPECT_EQ(v.mid(10), c.taxas);
    }
    QLocale::setDefault(antes);
}

TEST_F(CalculadoraSimples, ARevenueOutsideTheBandsOrNotAnAmountLeavesTheGridAsItWas) {
    Calcula(QDate(2016, 9, 29), QStringLiteral("100000"), QStringLiteral("950000"));
    const QStringList calculada = Valores();
    ASSERT_EQ(calculada.value(15), QStringLiteral("2.820,00"));
    const struct {
        QDate data;
        const char* mes;
        const char* dozeMeses;
        const char* mensagem;
    } casos[] = {
        {{2016, 9, 29}, "100000", "3.600.000,01", "elemento faixa não pode ser obtido"},
        {{2011, 12, 31}, "100000", "2400000,01", "elemento faixa não pode ser obtido"},
        {{2016, 9, 29}, "100000", "-1", "elemento faixa não pode ser obtido"},
        {{2016, 9, 29}, "abc", "950000", "VALOR INVÁLIDO no campo Faturamento Mes: 'abc'"},
        {{2016, 9, 29}, "100000", "1.0,5", "VALOR INVÁLIDO no campo Faturamento Últimos 12 meses: '1.0,5'"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.mes) + " " + c.dozeMeses);
        Calcula(c.data, U(c.mes), U(c.dozeMeses));
        EXPECT_EQ(dialogos.messages(), QStringList{U(c.mensagem)});
        EXPECT_EQ(Valores(), calculada);
        // What the user typed stays in the fields.
        EXPECT_EQ(janela->EditFaturamentoMes->text(), U(c.mes));
    }
}
