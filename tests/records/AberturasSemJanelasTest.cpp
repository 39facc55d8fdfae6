// The openers of upper windows in a program that holds none of them.

#include "TestSupport.h"
#include "common/Rotinasgerais.h"
#include "records/Aberturas.h"

#include <gtest/gtest.h>

namespace {

// Turns a raised Rotinasgerais::Erro into its text so that each check is a plain comparison.
// Another exception type is not caught and fails the test; a call that raises nothing comes back
// as "(nada)", which matches none of the expected messages.
QString Falha(const std::function<void()>& chamada) {
    try {
        chamada();
    } catch (const Rotinasgerais::Erro& e) {
        return e.message();
    }
    return QStringLiteral("(nada)");
}

TEST(AberturasSemJanelas, EachOpenerRaisesNamingItsWindowAndAnOpenerPutInPlaceIsCalled) {
    EXPECT_EQ(Falha([] { SelecionaMvaDataEntrada(QString()); }),
              "janela de consultas da auditoria indisponível neste programa");
    EXPECT_EQ(Falha([] { AberturaMostraDaesPorReceita()(); }),
              "segunda janela de consultas da auditoria indisponível neste programa");
    EXPECT_EQ(Falha([] { AberturaConfigEmp()(); }), "janela de configurações da empresa indisponível neste programa");
    EXPECT_EQ(Falha([] { AberturaSelecionaServico()(); }), "janela de seleção das auditorias indisponível neste programa");
    EXPECT_EQ(Falha([] { AbreDetermNotaEnt(QStringLiteral("1")); }),
              "janela de notas de entrada indisponível nesta versão");
    EXPECT_FALSE(AbreDetermNotaEntDisponivel());

    QString recebida;
    // Define is expected to give false while the place is empty and true further down, where it
    // replaces this lambda. The lambda holds a reference to the local recebida, so it must be
    // taken out before the test ends.
    EXPECT_FALSE(AberturaConverteMovimProd().Define([&](const QString& produto, const QString&, const QString& item) {
        recebida = produto + QLatin1Char('/') + item;
        return true;
    }));
    EXPECT_TRUE(AberturaConverteMovimProd().Disponivel());
    EXPECT_TRUE(AberturaConverteMovimProd()(QStringLiteral("P1"), QStringLiteral("1"), QStringLiteral("7")));
    // The second argument is ignored by the lambda, hence "P1/7" from P1, 1 and 7.
    EXPECT_EQ(recebida, "P1/7");
    // Taken out again, it raises again.
    EXPECT_TRUE(AberturaConverteMovimProd().Define({}));
    EXPECT_EQ(Falha([] { AberturaConverteMovimProd()(QString(), QString(), QString()); }),
              "janela de conversão de unidades do produto indisponível neste programa");
}

}  // namespace
