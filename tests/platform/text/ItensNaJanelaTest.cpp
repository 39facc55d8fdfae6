// The items of a list as a window lays them out: every one kept, each within
// the window's width, the short ones as they were.

#include <gtest/gtest.h>

#include "text/ItensNaJanela.h"

namespace {

using text::kLarguraDaLinhaNaJanela;

TEST(ItensParaJanela, NenhumItemFicaDeForaECadaUmCabeNaLargura) {
    QStringList itens;
    // More items, and more characters in all, than a window's text keeps.
    for (int i = 0; i < 3 * text::kLinhasNaJanela; ++i) itens << QStringLiteral("tabela_%1_").arg(i) + QString(30, 'c');
    const qsizetype enorme = 5 * 1000 * 1000;
    itens[7] = QString(enorme, QLatin1Char('x'));
    itens[8] = QString(kLarguraDaLinhaNaJanela, QLatin1Char('y'));
    const QStringList r = text::ItensParaJanela(itens);
    ASSERT_EQ(r.size(), itens.size());
    for (qsizetype i = 0; i < r.size(); ++i) {
        if (i == 7) continue;
        ASSERT_EQ(r[i], itens[i]) << i;
    }
    EXPECT_LE(r[7].size(), kLarguraDaLinhaNaJanela + 30);
    EXPECT_TRUE(r[7].startsWith(QString(kLarguraDaLinhaNaJanela, QLatin1Char('x')) + QStringLiteral("…")));
    EXPECT_TRUE(r[7].contains(QString::number(enorme))) << r[7].right(40).toStdString();
}

}  // namespace
