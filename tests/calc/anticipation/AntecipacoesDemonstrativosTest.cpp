// The drill-down of the anticipation window's yearly summaries as the program
// runs it: a double click on a month's cell opens the second query window on
// the page of that column's statement, and the page's total is the figure the
// sheet shows for that month (worked out by hand in the summary fixtures),
// the partial calculation in the form the summary is computed with.

#include "AntecipacoesTeste.h"
#include "ResAntecParcialTeste.h"
#include "ResAntecTotalTeste.h"

#include "calc/anticipation/TFrConsultas2.h"
#include "ui/PageControl.h"

#include <QLabel>
#include <QRadioButton>

namespace {

// "1.234,5" or "1234.5" -> 123450: a sheet cell and a page total compared
// as cents, whatever their formatting.
qint64 EmCentavos(QString texto) {
    texto = texto.trimmed();
    if (texto.contains(QLatin1Char(','))) texto.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = texto.toDouble(&ok);
    return ok ? qRound64(v * 100) : -999999999;
}

// What the query window showed when the drill-down opened it.
struct Vista {
    QWidget* pagina = nullptr;  // the main page in view
    QWidget* sub = nullptr;     // the sub-page in view
    QStringList totais;         // the texts of its " TOTAIS "
    QString anoMes;             // the year and month it was asked for
    QString forma;              // the form of the partial calculation
};

template <class Banco>
class DrillDown : public ComJanelaAntec<Banco> {
protected:
    void SetUp() override {
        ComJanelaAntec<Banco>::SetUp();
        for (int ano : {2023, 2024})
            this->Sql(this->apl, QStringLiteral("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DATA_INICIO, DATA_FINAL, "
                                                "DESCRICAO) VALUES (%1, 1, '01/01/%1', '12/31/%1', 'EX')")
                                     .arg(ano));
        // A window of its own, keeping the statements the program opens.
        this->janela = std::make_unique<TFrAntecipacoes>();
        this->janela->MostraModal = [this] {
            if (this->acao) this->acao();
            return this->janela->result();
        };
        TFrConsultas2& c = JanelaConsultas2();
        c.MostraModal = [this, &c] {
            Registra(c);
            return int(QDialog::Rejected);
        };
    }
    void TearDown() override {
        delete FrConsultas2;
        ComJanelaAntec<Banco>::TearDown();
    }
    void Registra(TFrConsultas2& c) {
        Vista v;
        v.pagina = c.PageControl1->ActivePage();
        v.anoMes = c.AnoMes + QLatin1Char('/') + c.MesMes;
        v.forma = c.FormaCalcParcMes;
        for (TFrConsultas2::PaginaMes* p : {&c.Pagina13, &c.Pagina14})
            for (const TFrConsultas2::SubMes& s : p->sub)
                if (s.pagina && p->paginas->ActivePage() == s.pagina && v.pagina == c.TabSheet(p == &c.Pagina13 ? 13 : 14)) {
                    v.sub = s.pagina;
                    for (QLabel* l : s.totais) v.totais << l->text();
                }
        vistas.push_back(v);
    }
    // Double-clicks the cell of the month under the heading, answering Yes,
    // and gives back what the query window showed.
    std::vector<Vista> Clica(QTableWidget* g, const char* mes, const char* titulo) {
        vistas.clear();
        this->dialogos.clear();
        this->dialogos.answerYes();
        const int linha = this->Linha(g, QStringLiteral("2024"), QLatin1String(mes));
        const int coluna = this->Coluna(g, QLatin1String(titulo));
        EXPECT_GT(linha, 0) << mes;
        EXPECT_GE(coluna, 0) << titulo;
        if (linha > 0 && coluna >= 0) emit g->cellDoubleClicked(linha, coluna);
        // The question is all the drill-down asks: no error on the way.
        EXPECT_EQ(this->dialogos.shown().size(), 1) << mes << " " << titulo;
        return vistas;
    }
    std::vector<Vista> vistas;
};

class DrillDownParcial : public DrillDown<ResumoParcial> {};
class DrillDownTotal : public DrillDown<ResumoTotal> {};

TEST_F(DrillDownParcial, EachColumnOpensItsStatementWhoseTotalIsTheMonthsFigure) {
    janela->ExibeResumoAntParcial(QStringLiteral("2024"));
    TFrConsultas2& c = JanelaConsultas2();
    // The summary page keeps its own query open; the statements give theirs back.
    const int ocupados = dm.pool().Ocupados();
    struct Caso {
        const char* mes;
        const char* titulo;
        int sub;              // sub-page of the month's partial statements
        const char* figura;   // the month's figure of the fixture's table
    };
    const Caso casos[] = {
        {"01", "ANT_DEVIDA", 0, "180,00"},
        {"02", "ANT_DEVIDA", 0, "90,00"},
        {"04", "ANT_DEVIDA", 0, "222,21"},
        {"02", "LIMITE_MENSAL", 1, "200,00"},
        // Two limit rows: 100 + 50.
        {"04", "LIMITE_MENSAL", 1, "150,00"},
        {"01", "VALOR_PRINC", 2, "30,00"},
        // The screens' DAE 10 and GNRE 4.
        {"02", "VALOR_PRINC", 2, "14,00"},
        // DAE competence written "2024/3" (25) and GNRE 1.50: the sheet's
        // month "03" must reach it.
        {"03", "VALOR_PRINC", 2, "26,50"},
        {"02", "VLR_AI_NF", 3, "3,00"},
        {"04", "VLR_AI_NF", 3, "1,00"},
        {"02", "VLR_DEN_EXP", 4, "6,00"},
        {"04", "VLR_DEN_EXP", 4, "4,00"},
    };
    for (const Caso& k : casos) {
        const std::string nome = std::string(k.mes) + " " + k.titulo;
        const QString naGrade = Celula(janela->StringGrid1, QStringLiteral("2024"), QLatin1String(k.mes),
                                       Coluna(janela->StringGrid1, QLatin1String(k.titulo)));
        EXPECT_EQ(naGrade, QLatin1String(k.figura)) << nome;
        const std::vector<Vista> v = Clica(janela->StringGrid1, k.mes, k.titulo);
        ASSERT_EQ(v.size(), 1u) << nome;
        EXPECT_EQ(v[0].pagina, c.TabSheet(14)) << nome;
        EXPECT_EQ(v[0].anoMes, QStringLiteral("2024/") + QLatin1String(k.mes)) << nome;
        EXPECT_EQ(v[0].sub, c.Pagina14.sub[k.sub].pagina) << nome;
        ASSERT_FALSE(v[0].totais.isEmpty()) << nome;
        EXPECT_EQ(EmCentavos(v[0].totais[0]), EmCentavos(QLatin1String(k.figura))) << nome << ": " << v[0].totais[0].toStdString();
    }
    EXPECT_EQ(dm.pool().Ocupados(), ocupados) << "every statement gives its grid back";
}

TEST_F(DrillDownParcial, TheCalculationIsOpenedInTheFormOfTheSummary) {
    // June's item: 200 x (18 - 7) % = 22.00 by the difference of rates,
    // 200 x 18 % - 10 = 26.00 debit against credit.
    janela->ExibeResumoAntParcial(QStringLiteral("2024"));
    struct Caso {
        QRadioButton* forma;
        const char* figura;
        const char* pedida;
    };
    const Caso casos[] = {
        {janela->Radios2[1], "26,00", "0"},
        {janela->Radios2[0], "22,00", "1"},
    };
    for (const Caso& k : casos) {
        k.forma->click();
        EXPECT_EQ(Celula(janela->StringGrid1, "2024", "06", Coluna(janela->StringGrid1, "ANT_DEVIDA")),
                  QLatin1String(k.figura));
        const std::vector<Vista> v = Clica(janela->StringGrid1, "06", "ANT_DEVIDA");
        ASSERT_EQ(v.size(), 1u) << k.figura;
        EXPECT_EQ(v[0].forma, QLatin1String(k.pedida));
        ASSERT_FALSE(v[0].totais.isEmpty());
        EXPECT_EQ(EmCentavos(v[0].totais[0]), EmCentavos(QLatin1String(k.figura))) << v[0].totais[0].toStdString();
    }
}

TEST_F(DrillDownTotal, EachColumnOpensItsStatementWhoseTotalIsTheMonthsFigure) {
    janela->ExibeResumoAntTotal(QStringLiteral("2024"));
    TFrConsultas2& c = JanelaConsultas2();
    // The summary page keeps its own query open; the statements give theirs back.
    const int ocupados = dm.pool().Ocupados();
    struct Caso {
        const char* mes;
        const char* titulo;
        int sub;       // sub-page of the month's total statements
        int total;     // which of its totals the sheet shows
        const char* figura;
    };
    const Caso casos[] = {
        {"01", "CALCULADA", 0, 0, "255,00"},
        {"02", "CALCULADA", 0, 0, "510,00"},
        // The admitted retention, not the ST of the notes.
        {"01", "RETIDA FONTE", 1, 3, "15,10"},
        {"02", "RETIDA FONTE", 1, 3, "60,40"},
        {"01", "VALOR_PRINC", 2, 0, "100,25"},
        {"03", "VALOR_PRINC", 2, 0, "102,00"},
        {"01", "VLR_AI_NF", 3, 0, "10,00"},
        {"06", "VLR_AI_NF", 3, 0, "25,00"},
        {"01", "VLR_DEN_EXP", 4, 0, "30,00"},
        {"05", "VLR_DEN_EXP", 4, 0, "5,00"},
    };
    for (const Caso& k : casos) {
        const std::string nome = std::string(k.mes) + " " + k.titulo;
        const QString naGrade = Celula(janela->StringGrid2, QStringLiteral("2024"), QLatin1String(k.mes),
                                       Coluna(janela->StringGrid2, QLatin1String(k.titulo)));
        EXPECT_EQ(naGrade, QLatin1String(k.figura)) << nome;
        const std::vector<Vista> v = Clica(janela->StringGrid2, k.mes, k.titulo);
        ASSERT_EQ(v.size(), 1u) << nome;
        EXPECT_EQ(v[0].pagina, c.TabSheet(13)) << nome;
        EXPECT_EQ(v[0].anoMes, QStringLiteral("2024/") + QLatin1String(k.mes)) << nome;
        EXPECT_EQ(v[0].sub, c.Pagina13.sub[k.sub].pagina) << nome;
        ASSERT_GT(v[0].totais.size(), k.total) << nome;
        EXPECT_EQ(EmCentavos(v[0].totais[k.total]), EmCentavos(QLatin1String(k.figura)))
            << nome << ": " << v[0].totais[k.total].toStdString();
    }
    EXPECT_EQ(dm.pool().Ocupados(), ocupados) << "every statement gives its grid back";
}

}  // namespace
