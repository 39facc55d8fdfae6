#include "TestSupport.h"
#include "ui/Dialogs.h"
#include "ui/ExternalScript.h"
#include "ui/ScriptedDialogs.h"

#include <QFile>
#include <QTabWidget>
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

// A page is brought to the front by its caption as the user reads it, once
// the page is there; an open chooser takes the file the script names.
TEST(ExternalScript, APageComesToTheFrontByItsCaptionOnceItExistsAndAnOpenChooserTakesTheNamedFile) {
    testsupport::TempFolder pasta;
    const QString roteiro = pasta.file(QStringLiteral("roteiro.txt"));
    const QString marca = pasta.file(QStringLiteral("chegou"));
    QTabWidget abas;
    abas.setObjectName(QStringLiteral("Abas"));
    abas.addTab(new QWidget, QStringLiteral(" UM "));
    abas.addTab(new QWidget, QStringLiteral("&Dois"));
    abas.show();
    // The answers an earlier script left queued go first.
    if (auto* anteriores = dynamic_cast<ui::ScriptedDialogs*>(&ui::dialogs())) anteriores->clear();
    Grava(roteiro, ("abre /pasta/lista.txt\naba Abas Dois\naba Abas TRES\nmarca " + marca + "\n").toUtf8());
    ASSERT_TRUE(ui::ExternalScript::Start(roteiro));
    EXPECT_EQ(ui::dialogs().OpenFiles(QString(), QString(), QString()), QStringList{"/pasta/lista.txt"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return abas.currentIndex() == 1; }, 60000));
    // No page of that caption yet: the script waits for it.
    QTest::qWait(500);
    EXPECT_FALSE(QFile::exists(marca));
    abas.addTab(new QWidget, QStringLiteral(" TRES "));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(marca); }, 60000));
    EXPECT_EQ(abas.currentIndex(), 2);
}

}  // namespace
