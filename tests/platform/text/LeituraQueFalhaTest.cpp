// A record file whose read fails after it opened: refused whole with the
// system's reason, never taken as a file of the records read before.

#include <gtest/gtest.h>

#include "text/LeitorRegistros.h"

#include <QFile>

namespace {

using namespace text;

TEST(LeituraQueFalha, AReadFailingAfterTheOpenRefusesTheWholeFile) {
    // Opened like any file, and every read of it fails with "Input/output
    // error" (its first page is mapped by no process), root included.
    const QString arquivo = QStringLiteral("/proc/self/mem");
    QFile prova(arquivo);
    ASSERT_TRUE(prova.open(QIODevice::ReadOnly));
    char byte = 0;
    ASSERT_EQ(prova.read(&byte, 1), -1) << "the read did not fail";

    LeiauteRegistros l;
    l.campos = {CampoCodigo(QStringLiteral("CODIGO"), 4), CampoTexto(QStringLiteral("NOME"), 20, true)};
    RegistrosLidos lido;
    lido.Registros << Registro();
    QString erro;
    EXPECT_FALSE(LeArquivoRegistros(arquivo, l, lido, &erro));
    EXPECT_TRUE(erro.contains(QStringLiteral("Input/output error"))) << erro.toStdString();
    EXPECT_TRUE(lido.Registros.isEmpty());
    EXPECT_TRUE(lido.Recusas.isEmpty());
}

}  // namespace
