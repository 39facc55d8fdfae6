// Every window of the structure workbench on laptop screens (1024x768,
// 1366x768): the windows made at start as the program makes them, those
// made on first use through their openers, each shown and checked to fit
// (see JanelaNaTela.h); the main window as the program shows it, with the
// reminders it opens on its first show; as the program sizes its windows to
// the screen.

#include "JanelaNaTela.h"
#include "PrancheloFixture.h"
#include "common/JanelaSobDemanda.h"
#include "common/TFrAguarde.h"
#include "common/TFrMensOutros.h"
#include "common/TamanhoJanelas.h"
#include "queries/builder/TFrMontaSql.h"
#include "tools/structure/access/TFrDlgMsaccess.h"
#include "tools/structure/pdxdbase/ProjetoDasTabelas.h"
#include "tools/structure/pdxdbase/TFrDlgNomeAlias.h"
#include "tools/structure/pdxdbase/TFrImporta.h"
#include "tools/structure/pdxdbase/TFrPdxDbase.h"
#include "tools/structure/projects/TFrProjetosSistemas.h"
#include "tools/structure/shell/JanelasPranchelo.h"
#include "tools/structure/shell/TFrDlgTipoDb.h"
#include "tools/structure/shell/TFrInicial.h"
#include "tools/structure/shell/TFrLembretes.h"
#include "tools/structure/shell/TFrMensPranchelo.h"
#include "tools/structure/shell/TFrTextos.h"
#include "tools/structure/tooldb/TFrCadastros.h"
#include "tools/structure/workbench/TFrInterbase.h"
#include "tools/structure/workbench/TFrSelInterbase.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <functional>
#include <memory>
#include <vector>

using namespace pranchelo;

namespace {

// A window shown as its opener shows it, by its class name.
template <class W>
testsupport::JanelaDaTabela Janela(const char* nome, W*& global) {
    return {nome, QString::fromLatin1(W::staticMetaObject.className()).section("::", -1), [&global] { global->show(); }};
}

// A window made on its first use.
template <class W>
testsupport::JanelaDaTabela SobDemanda(const char* nome, W*& global) {
    return {nome, QString::fromLatin1(W::staticMetaObject.className()).section("::", -1), [&global] { JanelaSobDemanda(global).show(); }};
}

TEST(PrancheloTela, EveryWindowFitsTheScreen) {
    if (!testsupport::TelaDoTeste().isValid()) GTEST_SKIP() << "run on a screen of a set size by PrancheloTelas";
    std::unique_ptr<QObject> filtro(GaranteTamanhoJanelas(*qApp));
    pranchelotest::Ambiente ambiente;
    JanelasPranchelo janelas;
    const QStringList falhas = testsupport::FalhasDaTabela({
        {"reminders at start", "TFrLembretes", [] { FrInicial->showMaximized(); }},
        {"main window", "TFrInicial", [] { FrInicial->showMaximized(); }},
        Janela("reminders", FrLembretes),
        SobDemanda("desktop tables", FrPdxDbase),
        Janela("alias name", FrDlgNomeAlias),
        Janela("Access databases", FrDlgMsaccess),
        Janela("wait window", ::FrAguarde),
        Janela("import", FrImporta),
        Janela("tables of an import", FrVerTabelas),
        SobDemanda("workbench", FrInterbase),
        Janela("project export", FrExportaProjeto),
        SobDemanda("project register", FrProjetosSistemas),
        Janela("database type", FrDlgTipoDb),
        Janela("database connection", FrDlgInterbase),
        Janela("folder picker", pranchelo::FrDlgDiretorio),
        Janela("notice", FrInformaPranchelo),
        Janela("structure messages", FrExibeMensEstrut),
        Janela("MySQL selection", FrSelMysql),
        Janela("database selection", FrSelInterbase),
        Janela("MySQL", FrMysql),
        Janela("copy of tab texts", FrCopiaTextoTabs),
        Janela("text preparation", FrPreparaTextos),
        Janela("text display", FrExibeTexto),
        Janela("texts", FrTextos),
        SobDemanda("query builder", ::FrMontaSql),
        Janela("query builder messages", ::FrMensMontaSql),
        Janela("messages", FrMensPranchelo),
        Janela("registers", FrCadastros),
    });
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(QLatin1Char('\n')).toStdString();
}

TEST(PrancheloTelas, EveryWindowFitsScreensOf1024x768And1366x768) {
    const QStringList falhas = testsupport::FalhasNasTelas(QStringLiteral("PrancheloTela.EveryWindowFitsTheScreen"));
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
