// The gatherer's windows (the main window and its folder picker) searched
// for panels that keep typing off the question.

#include "GatherFixture.h"
#include "SaidasComDigitacao.h"

#include <gtest/gtest.h>

#include <QMap>

namespace {

TEST(GatherPaineis, NoWindowOfTheToolKeepsTypingOffTheQuestion) {
    gathertest::Janela j;
    // None: a folder or access-code prompt's OK gives an answer, keeps nothing.
    static const QMap<QString, QString> permitidos;
    QStringList fora, vistos;
    for (QWidget* janela : std::initializer_list<QWidget*>{j.w.get(), j.picker.get()})
        fora << saidasdigitadas::ForaDaPergunta(*janela, permitidos, &vistos);
    EXPECT_TRUE(fora.isEmpty()) << fora.join(QLatin1Char('\n')).toStdString();
    for (auto it = permitidos.cbegin(); it != permitidos.cend(); ++it)
        EXPECT_TRUE(vistos.contains(it.key())) << it.key().toStdString() << " is no longer found: take it off the list";
}

}  // namespace
