#include "TestSupport.h"
#include "ui/ExternalScript.h"

#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

namespace {

void Grava(const QString& caminho, const QByteArray& bytes) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The script files as a driver, a damaged disk or a mistaken choice leave
// them: what the script takes is whole lines of steps, named when refused.
TEST(ExternalScript, AScriptReadBadlyIsRefusedNamingItsLineAndACutLastStepIsNamed) {
    testsupport::TempFolder pasta;
    const QString roteiro = pasta.file(QStringLiteral("roteiro.txt"));
    const QByteArray marca = pasta.file(QStringLiteral("chegou")).toUtf8();
    const struct {
        const char* nome;
        QByteArray bytes;
        bool inicia;          // Start's answer; when true the script reaches its mark
        QString saida;        // what the standard error holds after "roteiro: "
    } casos[] = {
        {"cut last line", "sim\nmarca " + marca, true,
         "o roteiro " + roteiro + ": linha 2: última linha sem fim de linha: o arquivo pode estar cortado"},
        {"NUL", QByteArray("sim\nclica B\0to\n", 15), false,
         "o roteiro " + roteiro + " não é um texto: linha 2: byte NUL na posição 8"},
        {"only CRs", QByteArray(3000, '\r'), false, "o roteiro " + roteiro + " não tem nenhum passo"},
        {"LF CR", "# passos\n\rmarca " + marca + "\n\r", true, {}},
        {"empty", "", false, "o roteiro " + roteiro + " não tem nenhum passo"},
        {"5 MB line", QByteArray(5 * 1024 * 1024, 'X'), false,
         "linha 1 do roteiro não entendida: " + QString(100, 'X') + QStringLiteral("… (5242880 caracteres)")},
        {"PNG", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10", 20), false,
         "o roteiro " + roteiro + " não é um texto: linha 3: byte NUL na posição 1\nlinha 4: byte NUL na posição 5\n"
                                  "linha 4: última linha sem fim de linha: o arquivo pode estar cortado"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        QFile::remove(QString::fromUtf8(marca));
        Grava(roteiro, c.bytes);
        testing::internal::CaptureStderr();
        const bool iniciou = ui::ExternalScript::Start(roteiro);
        const QString saida = QString::fromLocal8Bit(testing::internal::GetCapturedStderr());
        EXPECT_EQ(iniciou, c.inicia);
        EXPECT_LT(saida.size(), 1000);
        EXPECT_EQ(saida, c.saida.isEmpty() ? QString() : "roteiro: " + c.saida + "\n");
        if (c.inicia) EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(QString::fromUtf8(marca)); }, 60000));
    }
}

}  // namespace
