// Every window of the NCM tool on laptop screens (1024x768, 1366x768): the
// main window as the program shows it (which builds the database), each
// window its buttons open, the access-code prompt and the message window,
// and the database maintenance behind its access code, each checked to fit
// (see JanelaNaTela.h), as the program sizes its windows to the screen.

#include "JanelaNaTela.h"
#include "NcmFixture.h"
#include "common/TFrPergunta.h"
#include "common/TamanhoJanelas.h"
#include "tools/ncm/Ajustadbemp.h"
#include "tools/ncm/Dmodtabelas.h"
#include "tools/ncm/Inicialzelmonte.h"
#include "tools/ncm/Menszelmonte.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>

#include <memory>

namespace {

using ncmteste::NcmFixture;

class NcmTela : public NcmFixture {};

TEST_F(NcmTela, EveryWindowFitsTheScreen) {
    if (!testsupport::TelaDoTeste().isValid()) GTEST_SKIP() << "run on a screen of a set size by NcmTelas";
    std::unique_ptr<QObject> filtro(GaranteTamanhoJanelas(*qApp));
    const QString codigo = QStringLiteral("Manut#1");
    {
        QFile cfg(programa.file(QStringLiteral("Zelmonte.cfg")));
        ASSERT_TRUE(cfg.open(QIODevice::WriteOnly));
        cfg.write(("[PARAMETROS]\r\nSENHA_MANUTENCAO=" + codigo + "\r\n").toUtf8());
    }
    // The program's windows and modules, in the order its start makes them.
    auto inicial = std::make_unique<zelmonte::TFrInicialZelmonte>();
    zelmonte::FrInicialZelmonte = inicial.get();
    auto modulo = NovoModulo();
    auto tabelas = std::make_unique<zelmonte::Tdmtabelas>(*modulo);
    zelmonte::dmtabelas = tabelas.get();
    auto senha = std::make_unique<TFrDlgSenha>();
    FrDlgSenha = senha.get();
    auto mensagens = std::make_unique<zelmonte::TFrMensZelmonte>();
    zelmonte::FrMensZelmonte = mensagens.get();
    zelmonte::TFrInicialZelmonte& w = *inicial;

    const QStringList falhas = testsupport::FalhasDaTabela({
        {"main window", "FrInicialZelmonte", [&] { w.showMaximized(); }},
        {"table lookup", "FrConsultasDiversas", [&] { w.BitBtn1->click(); }},
        {"code lookup", "FrConsultasDiversas", [&] { w.BitBtn2->click(); }},
        {"unified NCM table", "FrConsultasDiversas", [&] { w.Button2->click(); }},
        {"NCM tables editor", "FrEditaTabelasNcm", [&] { w.BitBtn4->click(); }},
        {"structured NCM", "FrConsultas", [&] { w.BitBtn11->click(); }},
        {"anticipation products", "FrCalculaAntec", [&] { w.BitBtn5->click(); }},
        {"anticipation states", "FrCalculaAntec", [&] { w.BitBtn6->click(); }},
        {"anticipation batches", "FrCalculaAntec", [&] { w.BitBtn8->click(); }},
        {"query builder", "FrMontaSql", [&] { w.Button1->click(); }},
        {"database maintenance", "FrAjustaDbEmp",
         [&] {
             dialogos.answerPassword(codigo);
             w.BitBtn3->click();
         }},
        {"access-code prompt", "FrDlgSenha", [&] { senha->show(); }},
        {"message window", "FrMensZelmonte",
         [&] {
             mensagens->Execute(QStringLiteral("Falha ao abrir a tabela NCM"),
                                {QStringLiteral("SELECT CODIGO, DESCRICAO FROM NCM"), QStringLiteral("ORDER BY CODIGO")});
         }},
    });
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(QLatin1Char('\n')).toStdString();
    // The first show told that it built the database; no window failed.
    ASSERT_EQ(dialogos.messages().size(), 1) << dialogos.messages().join('\n').toStdString();
    EXPECT_TRUE(dialogos.messages()[0].endsWith(QStringLiteral("NCM.GDB criado"))) << dialogos.messages()[0].toStdString();
    w.hide();
    delete zelmonte::FrAjustaDbEmp;  // made on its first use, on the module's connection
    zelmonte::FrMensZelmonte = nullptr;
    mensagens.reset();
    FrDlgSenha = nullptr;
    senha.reset();
    inicial.reset();
    zelmonte::FrInicialZelmonte = nullptr;
    zelmonte::dmtabelas = nullptr;
    tabelas.reset();
    zelmonte::dmdb = nullptr;
}

TEST(NcmTelas, EveryWindowFitsScreensOf1024x768And1366x768) {
    const QStringList falhas = testsupport::FalhasNasTelas(QStringLiteral("NcmTela.EveryWindowFitsTheScreen"));
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
