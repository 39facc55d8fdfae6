// How a message quotes a line read from a file: whole while short, else cut
// with its length said, from text and from Windows-1252 bytes.

#include <gtest/gtest.h>

#include "text/Citacao.h"

#include <QByteArray>

namespace {

TEST(Citacao, CurtaInteiraLongaCortadaComSeuTamanho) {
    struct Caso {
        const char* nome;
        QString texto;
        int largura;
        QString esperado;
    };
    const Caso casos[] = {
        {"empty", QString(), 5, QString()},
        {"exactly the width", QStringLiteral("abcde"), 5, QStringLiteral("abcde")},
        {"one more than the width", QStringLiteral("abcdef"), 5, QStringLiteral("abcde… (6 caracteres)")},
        {"five million", QString(5000000, QLatin1Char('x')), 3, QStringLiteral("xxx… (5000000 caracteres)")},
        // A character outside the basic plane is never split in two.
        {"surrogate pair at the cut", QStringLiteral("ab") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("cd"), 3,
         QStringLiteral("ab… (6 caracteres)")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(text::Cita(c.texto, c.largura), c.esperado);
    }
    EXPECT_EQ(text::Cita(QString(250, QLatin1Char('y'))).size(),
              text::kLarguraCitacao + QStringLiteral("… (250 caracteres)").size());
}

TEST(Citacao, BytesDecodificadosEmWindows1252SoNaParteMantida) {
    const QByteArray linha = QByteArray("Jo\xe3o;") + QByteArray(1000, 'z');
    EXPECT_EQ(text::Cita(QByteArrayView(linha), 5), QStringLiteral("João;… (1005 caracteres)"));
    EXPECT_EQ(text::Cita(QByteArrayView("S\xe3o Paulo"), 20), QStringLiteral("São Paulo"));
}

}  // namespace
