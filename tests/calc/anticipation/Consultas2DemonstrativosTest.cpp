// The deduction pages of the second query window: the payments behind the
// principal of the summaries with their exact total, every debit statement
// narrowed by year and by anticipation type, and the other abatements of
// one year.

#include "Consultas2Teste.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// Adds three payments and one notice with a partial and a total debit to the base fixture's data.
// An entry such as MostraTodosDemonstDebito returns only after its page closes, so each test hands
// Mostrando a callback first and then calls the entry. The callback works the combos and copies
// what the page shows into locals, which are compared after the entry has returned and its grid
// may no longer hold data.
class Demonstrativos : public Consultas2 {
protected:
    void SetUp() override {
        Consultas2::SetUp();
        // Partial revenue 2175, total 1145 (the lists at program start).
        const char* daes[][4] = {{"1", "2023/03", "2175", "100.10"},
                                 {"2", "2024/01", "2175", "50.25"},
                                 {"3", "2024/02", "1145", "99"}};
        // The first value fills both CODIGO and CODDAE, and the amount goes in unquoted: the first
        // row becomes (1, 1, '2023/03', 2175, 100.10).
        for (const auto& d : daes)
            Sql(QStringLiteral("INSERT INTO AUD000_DAE (CODIGO, CODDAE, COMPETENCIA, CODRECEITA, VALOR_PRINC) "
                               "VALUES (%1, %1, '%2', %3, %4)")
                    .arg(QLatin1String(d[0]), QLatin1String(d[1]), QLatin1String(d[2]), QLatin1String(d[3])));
        Sql("INSERT INTO AUD120_AI_NF (CODIGO, CODESTAB, NUMERO, DATA, DESCRICAO) "
            "VALUES (7, 1, '2024/77', '2024-05-02', 'AUTO 77')");
        // Both debits hang on notice 7 but differ in table and year: 71 is partial of 2023, 72
        // total of 2024. Either filter alone can therefore tell them apart.
        Sql("INSERT INTO AUD121_AI_NF_ANTPARC (CODIGO, CODIGO_AI_NF, ANO, MES, VALOR) VALUES (71, 7, 2023, 4, 10)");
        Sql("INSERT INTO AUD122_AI_NF_ANTTOT (CODIGO, CODIGO_AI_NF, ANO, MES, VALOR) VALUES (72, 7, 2024, 4, 20)");
    }
};

TEST_F(Demonstrativos, ThePrincipalIsListedAndTotalledByTypeAndYear) {
    struct Caso {
        const char* caso;
        int tipo;
        const char* ano;  // chosen in the combo after the entry; empty: none
        QStringList linhas;  // CODIGO|VALOR_PRINC
        const char* total;
    };
    // Type 1 sums 100.10 + 50.25 = 150.35, and type 0 adds the 99 of the total revenue for 249.35.
    // The case without rows still expects a written zero, so an empty result must refresh the
    // label too.
    const Caso casos[] = {
        {"partial, every year", 1, "", {"1|100,1", "2|50,25"}, "TOTAL: 150,35"},
        {"partial, 2024", 1, "2024", {"2|50,25"}, "TOTAL: 50,25"},
        {"total, 2023: nothing", 2, "2023", {}, "TOTAL: 0,00"},
        {"both", 0, "", {"1|100,1", "2|50,25", "3|99"}, "TOTAL: 249,35"},
    };
    for (const Caso& c : casos) {
        QStringList linhas;
        QString total;
        Mostrando([&] {
            EXPECT_EQ(Ativa(), janela->TabSheet(20)) << c.caso;
            // The year is picked before the grid and label are read, because the pick is what
            // narrows them. An empty string skips it and leaves the page as the entry opened it.
            if (*c.ano) janela->ComboBox8->setCurrentIndex(janela->ComboBox8->findText(QLatin1String(c.ano)));
            linhas = Grade(janela->DBGrid35, {"CODIGO", "VALOR_PRINC"});
            total = janela->Label266->text();
        });
        EXPECT_EQ(janela->MostraDetVlrPrincResAnt(c.tipo), 0) << c.caso;
        EXPECT_EQ(linhas, c.linhas) << c.caso;
        EXPECT_EQ(total, QLatin1String(c.total)) << c.caso;
        EXPECT_EQ(janela->DBGrid35->dataSource(), nullptr) << "given back at the close";
    }
    EXPECT_TRUE(Mensagens(true).isEmpty()) << Mensagens(true).join('\n').toStdString();
}

TEST_F(Demonstrativos, EveryDebitStatementNarrowedByTheTypeCombo) {
    struct Caso {
        int tipo;  // item of "Tipo de Antecipação"; -1 none chosen
        const char* ano;
        QStringList linhas;  // CODIGO|VLR_DEBITO|ORIGEM_TEXTO3
    };
    const Caso casos[] = {
        {-1, "", {"71|10|ANTEC. PARCIAL", "72|20|ANTEC. TOTAL"}},
        {0, "", {"71|10|ANTEC. PARCIAL", "72|20|ANTEC. TOTAL"}},
        {1, "", {"71|10|ANTEC. PARCIAL"}},
        {2, "", {"72|20|ANTEC. TOTAL"}},
        {-1, "2024", {"72|20|ANTEC. TOTAL"}},
    };
    for (const Caso& c : casos) {
        QStringList linhas;
        Mostrando([&] {
            EXPECT_EQ(Ativa(), janela->TabSheet(21));
            // Index -1 (nothing chosen) and item 0 must both list the two types; only 1 and 2
            // narrow. The type is set before the year, and the rows are read after both.
            janela->ComboBox10->setCurrentIndex(c.tipo);
            if (*c.ano) janela->ComboBox9->setCurrentIndex(janela->ComboBox9->findText(QLatin1String(c.ano)));
            linhas = Grade(janela->DBGrid36, {"CODIGO", "VLR_DEBITO", "ORIGEM_TEXTO3"});
            // Sorting takes the row order out of the comparison; only the set of statements
            // matters here.
            linhas.sort();
        });
        EXPECT_EQ(janela->MostraTodosDemonstDebito(0, 0), 0);
        EXPECT_EQ(linhas, c.linhas) << c.tipo << " " << c.ano;
    }
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Demonstrativos, OtherAbatementsShowTheirYearAndSubPage) {
    struct Caso {
        bool total;
        const char* ano;
        const char* rotulo;
    };
    const Caso casos[] = {{true, "2024", "ANO: 2024"}, {false, "", "ANO: "}};
    for (const Caso& c : casos) {
        QWidget* sub = nullptr;
        QString rotulo, assinatura;
        bool ligada = false;
        // Written first but run inside the entry called below, after the signature box has been
        // set to 5. Reading 0 here therefore proves that opening the page resets the box.
        Mostrando([&] {
            sub = Ativa(janela->PageControlTab23);
            rotulo = (c.total ? janela->Label299 : janela->Label300)->text();
            assinatura = (c.total ? janela->Edit11 : janela->Edit12)->text();
            ligada = (c.total ? janela->DBGrid42 : janela->DBGrid43)->dataSource() != nullptr;
        });
        (c.total ? janela->Edit11 : janela->Edit12)->setText(QStringLiteral("5"));
        if (c.total) janela->MostraOutrosAbatAntTotal(QLatin1String(c.ano));
        else janela->MostraOutrosAbatAntParcial(QLatin1String(c.ano));
        EXPECT_EQ(sub, c.total ? janela->TabSheet23_1 : janela->TabSheet23_2);
        EXPECT_EQ(rotulo, QLatin1String(c.rotulo));
        EXPECT_EQ(assinatura, QStringLiteral("0"));
        EXPECT_TRUE(ligada);
    }
    EXPECT_EQ(dm.pool().Ocupados(), 0);
    EXPECT_TRUE(Mensagens(true).isEmpty()) << Mensagens(true).join('\n').toStdString();
}

}  // namespace
