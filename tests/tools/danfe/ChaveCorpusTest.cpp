// The printer's access-key check digit and the import driver's are one rule:
// over every key the corpus notes carry (their Id and chNFe texts) both give
// the same digit, and a key the corpus marks as wrong fails validation.
#include "imports/nfe/ContextoImportacaoXml.h"
#include "tools/danfe/nfe/lmqAuxiliar.h"

#include "CorpusSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>

using namespace lumarquete;

TEST(ChaveCorpus, CheckDigitAgreesWithTheImportDriver) {
    BREVANTON_REQUIRE_CORPUS(QStringLiteral("nfe"));
    const QDir pasta(testsupport::corpusDir() + QStringLiteral("/nfe"));
    static const QRegularExpression chave(QStringLiteral("(?:Id=\"NFe|<chNFe>)(\\d{44})"));
    QSet<QString> chaves;
    for (const QString& nome : pasta.entryList(QDir::Files)) {
        QFile f(pasta.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
        const QString texto = QString::fromLatin1(f.readAll());
        for (auto it = chave.globalMatch(texto); it.hasNext();) chaves.insert(it.next().captured(1));
    }
    // The corpus holds dozens of keys; an empty scan would prove nothing.
    ASSERT_GE(chaves.size(), 20);
    for (const QString& k : chaves) {
        int digito = -1;
        ASSERT_TRUE(GerarDigito(digito, k.left(43))) << k.toStdString();
        EXPECT_EQ(digito, DigitoChaveNfe(k)) << k.toStdString();
    }
    // The note whose key carries a wrong digit: 0 where the rule gives 3
    // (weighted sum 327, remainder 8).
    const QString errada = QStringLiteral("35261011222333000181550010000001231000000010");
    ASSERT_TRUE(chaves.contains(errada));
    int digito = -1;
    EXPECT_TRUE(GerarDigito(digito, errada.left(43)));
    EXPECT_EQ(digito, 3);
    EXPECT_FALSE(ValidarChave(errada));
    EXPECT_TRUE(ValidarChave(errada.left(43) + QStringLiteral("3")));
}
