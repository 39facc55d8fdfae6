// The list pages of the second query window: the NCM rows of the company MVA
// tables picked by a prefix and reordered on the same row and column, the
// entry items marked not to be anticipated picked by a double click, and
// the items with a base reduction.

#include "Consultas2Teste.h"

#include <QPushButton>

namespace {

// Each test hands its clicks and reads to Mostrando first and then calls the entry method, which
// shows the page, runs them and returns the code of the picked row, or 0. The grids are read
// inside that callback because the tests expect DBGrid3 and DBGrid57 to have no data source once
// the entry has returned. What was read goes into locals that are compared afterwards. All the
// tests share the rows seeded in SetUp.
class Listas : public Consultas2 {
protected:
    void SetUp() override {
        Consultas2::SetUp();
        // Code order and NCM order differ on purpose: by NCM, code 2 (2106.10) comes before code 1
        // (2106.90.10), so a reorder is visible.
        const char* ncms[][3] = {{"1", "30", "2106.90.10"}, {"2", "30", "2106.10"}, {"3", "31", "2202.10"}};
        for (const auto& n : ncms)
            Sql(QStringLiteral("INSERT INTO AUD_1031MVA_IT_NCM (CODIGO, CODITEM, NCM) VALUES (%1, %2, '%3')")
                    .arg(QLatin1String(n[0]), QLatin1String(n[1]), QLatin1String(n[2])));
        Remetente(10, "SP");
        Nota(1, 1, 10);
        // Items 20 and 22 carry the mark 'S' and item 21 'N'. The reductions are NULL, 10 and 0,
        // so just item 21 has one to list.
        Item(20, 1, QStringLiteral("NAO_ANTECIPAR, PREDBC"), QStringLiteral("'S', NULL"));
        Item(21, 1, QStringLiteral("NAO_ANTECIPAR, PREDBC"), QStringLiteral("'N', 10"));
        Item(22, 1, QStringLiteral("NAO_ANTECIPAR, PREDBC"), QStringLiteral("'S', 0"));
    }
};

TEST_F(Listas, NcmRowsByPrefixArePickedByADoubleClick) {
    struct Caso {
        const char* ncm;
        const char* escolha;  // row double clicked; empty: left with "&Retorna"
        QStringList codigos;
        int devolvido;
    };
    // An empty prefix lists all three rows. The quote in "21'06" must match nothing and raise no
    // message, so it may not break the query.
    const Caso casos[] = {
        {"2106", "2", {"1", "2"}, 2},
        {"", "3", {"1", "2", "3"}, 3},
        {"2106", "", {"1", "2"}, 0},
        {"21'06", "", {}, 0},
    };
    for (const Caso& c : casos) {
        QStringList codigos;
        Mostrando([&] {
            EXPECT_EQ(Ativa(), janela->TabSheet(17));
            codigos = Grade(janela->DBGrid3, {"CODIGO"});
            // Sorted because this test checks which rows are listed, not their order.
            codigos.sort();
            if (!*c.escolha) {
                janela->BitBtn3->click();
                return;
            }
            Posiciona(janela->DBGrid3, "CODIGO", QLatin1String(c.escolha));
            DuploClique(janela->DBGrid3);
        });
        EXPECT_EQ(janela->SelecionaNcmItensMva(QLatin1String(c.ncm)), c.devolvido) << c.ncm;
        EXPECT_EQ(codigos, c.codigos) << c.ncm;
        EXPECT_EQ(janela->DBGrid3->dataSource(), nullptr);
    }
    EXPECT_TRUE(Mensagens(true).isEmpty()) << Mensagens(true).join('\n').toStdString();
}

TEST_F(Listas, ReorderingKeepsTheRowAndTheColumn) {
    QString linha;
    int coluna = -1;
    QStringList ordem;
    Mostrando([&] {
        Posiciona(janela->DBGrid3, "CODIGO", QStringLiteral("2"));
        janela->DBGrid3->setSelectedIndex(1);
        const int ncm = Campos(janela->DBGrid3).indexOf(QStringLiteral("NCM"));
        // A failed ASSERT leaves just the lambda; the initial -1 and empty texts then make the
        // checks after the showing fail too.
        ASSERT_GE(ncm, 0);
        emit janela->DBGrid3->titleClicked(ncm);
        linha = janela->DBGrid3->DataSet()->FieldByName(QStringLiteral("CODIGO")).AsString();
        coluna = janela->DBGrid3->SelectedIndex();
        ordem = Grade(janela->DBGrid3, {"NCM"});
    });
    janela->SelecionaNcmItensMva(QString());
    EXPECT_EQ(ordem, (QStringList{"2106.10", "2106.90.10", "2202.10"}));
    EXPECT_EQ(linha, QStringLiteral("2"));
    EXPECT_EQ(coluna, 1);
}

TEST_F(Listas, ItemsNotToAnticipateAndItemsWithABaseReduction) {
    QStringList marcados, reduzidos;
    Mostrando([&] {
        EXPECT_EQ(Ativa(), janela->TabSheet(18));
        marcados = Grade(janela->DBGrid6, {"CODIGO"});
        Posiciona(janela->DBGrid6, "CODIGO", QStringLiteral("22"));
        DuploClique(janela->DBGrid6);
    });
    EXPECT_EQ(janela->MostraItensNaoAntecipar(), 22);
    EXPECT_EQ(marcados, (QStringList{"20", "22"}));
    Mostrando([&] {
        EXPECT_EQ(Ativa(), janela->TabSheet(28));
        reduzidos = Grade(janela->DBGrid57, {"CODIGO", "PREDBC"});
    });
    janela->MostraItensComRedBc();
    EXPECT_EQ(reduzidos, QStringList{"21|10"});
    EXPECT_EQ(janela->DBGrid57->dataSource(), nullptr);
    // Both entries must have given their queries back to the pool by now.
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Listas, AnEmptyPickerListReturnsNothingOnADoubleClick) {
    // With each mark cleared the list is empty, so the double click has no row to return and the
    // result stays 0.
    Sql("UPDATE AUD_ENT001_ITENS SET NAO_ANTECIPAR = NULL");
    Mostrando([&] {
        ASSERT_TRUE(janela->DBGrid6->DataSet()->IsEmpty());
        DuploClique(janela->DBGrid6);
    });
    EXPECT_EQ(janela->SelecionaItemNaoAntecipa(), 0);
}

}  // namespace
