// Every window of the NCM tool on laptop screens (1024x768, 1366x768): the
// main window as the program shows it (which builds the database), each
// window its buttons open, the access-code prompt and the message window,
// each checked to fit (see JanelasNaTela.h). The database maintenance is the
// shared maintenance window's, checked with the main program's windows.

#include "../JanelasNaTela.h"
#include "NcmFixture.h"
#include "common/TFrPergunta.h"
#include "tools/ncm/Dmodtabelas.h"
#include "tools/ncm/Inicialzelmonte.h"
#include "tools/ncm/Menszelmonte.h"

#include <QPushButton>

#include <memory>

namespace {

using ncmteste::NcmFixture;

class NcmTela : public NcmFixture {};

TEST_F(NcmTela, EveryWindowFitsTheScreen) {
    if (janelasnatela::TelaPedida().isEmpty()) GTEST_SKIP() << "run on a screen of a set size by NcmTelas";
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

    janelasnatela::ConfereTabela({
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
        {"access-code prompt", "FrDlgSenha", [&] { senha->show(); }},
        {"message window", "FrMensZelmonte",
         [&] {
             mensagens->Execute(QStringLiteral("Falha ao abrir a tabela NCM"),
                                {QStringLiteral("SELECT CODIGO, DESCRICAO FROM NCM"), QStringLiteral("ORDER BY CODIGO")});
         }},
    });
    // The first show told that it built the database; no window failed.
    ASSERT_EQ(dialogos.messages().size(), 1) << dialogos.messages().join('\n').toStdString();
    EXPECT_TRUE(dialogos.messages()[0].endsWith(QStringLiteral("NCM.GDB criado"))) << dialogos.messages()[0].toStdString();
    w.hide();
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
    janelasnatela::RodaNasTelas("NcmTela.EveryWindowFitsTheScreen");
}

}  // namespace
