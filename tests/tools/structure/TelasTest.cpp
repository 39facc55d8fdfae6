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
#include "desktop/Aliases.h"
#include "ini/IniFile.h"
#include "tools/structure/desktop/Selecoes.h"
#include "tools/structure/projects/TFrProjConsultas.h"
#include "tools/structure/projects/TFrProjetosSistemas.h"
#include "tools/structure/projects/TFrSelCposProj.h"
#include "tools/structure/projects/TabelasProjetos.h"
#include "tools/structure/shell/IniArquivos.h"
#include "tools/structure/shell/JanelasPranchelo.h"
#include "tools/structure/shell/TFrDlgTipoDb.h"
#include "tools/structure/shell/TFrInicial.h"
#include "tools/structure/shell/TFrLembretes.h"
#include "tools/structure/shell/TFrMensPranchelo.h"
#include "tools/structure/shell/TFrTextos.h"
#include "tools/structure/tooldb/TFrCadastros.h"
#include "tools/structure/workbench/TFrInterbase.h"
#include "tools/structure/workbench/TFrSelInterbase.h"
#include "ui/PageControl.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QToolTip>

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
        {"wait window", "TFrAguarde", [] { ::FrAguarde->show(); }, true},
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

// Each picker of the project register, opened by its button on a project
// with a database of two tables, a query and no report yet, and the
// composer's association window opened by its "Associa" on the two tables;
// each checked on every page while its launcher waits on it. The table
// viewer, which no window opens, is checked on the register's tables.
TEST(PrancheloTela, TheProjectPickersFitTheScreen) {
    if (!testsupport::TelaDoTeste().isValid()) GTEST_SKIP() << "run on a screen of a set size by PrancheloTelas";
    std::unique_ptr<QObject> filtro(GaranteTamanhoJanelas(*qApp));
    pranchelotest::Ambiente ambiente;
    IniArquivos = new ini::IniFile(CaminhoArquivosCfg());
    QStringList falhas;
    QStringList vistas;
    // Shows the window as its launcher's modal showing would and checks it.
    const auto confere = [&](QDialog* j, const char* nome) {
        j->show();
        QApplication::processEvents();
        vistas << QString::fromUtf8(nome);
        for (const QString& f : testsupport::FalhasEmCadaAba(j)) falhas << QStringLiteral("%1: %2").arg(QString::fromUtf8(nome), f);
        j->hide();
        return int(QDialog::Rejected);
    };
    const auto novo = [](desktop::Table& t, const char* coluna, const char* valor) {
        t.Append();
        t.FieldByName(coluna).setAsString(valor);
        t.Post();
    };
    auto w = std::make_unique<TFrProjetosSistemas>();
    w->MostraModal = [&] {
        w->show();
        novo(w->c->tbproj, "Nome", "Vendas");
        novo(w->c->tbbdados, "Nome", "Principal");
        novo(w->c->tbtabs, "NomeTabela", "CLIENTES.DB");
        novo(w->c->tbcpos, "NomeCampo", "CODIGO");
        novo(w->c->tbtabs, "NomeTabela", "PEDIDOS.DB");
        novo(w->c->tbcpos, "NomeCampo", "CODCLI");
        novo(w->c->tbcons, "NomeConsulta", "Pedidos por cliente");
        w->FrSelCposProj->MostraModal = [&] { return confere(w->FrSelCposProj, "fields of a table"); };
        w->Button1->click();
        w->FrSelCampo->MostraModal = [&] { return confere(w->FrSelCampo, "field of an association"); };
        w->BitBtn7->click();
        w->FrSelOrigem->MostraModal = [&] { return confere(w->FrSelOrigem, "origin of a report"); };
        w->BitBtn12->click();
        TFrProjConsultas* k = w->FrProjConsultas;
        k->MostraModal = [&] {
            confere(k, "query composer");
            k->show();
            for (const char* tabela : {"CLIENTES.DB", "PEDIDOS.DB"})
                if (k->tbtabs.Locate("NomeTabela", tabela)) k->DBGrid2DblClick();
            k->PageControl1->setActivePage(k->TabSheet2);
            for (auto [lista, tabela] : {std::pair{k->LbEsquerda, "PEDIDOS.DB"}, std::pair{k->LbDireita, "CLIENTES.DB"}})
                if (QListWidgetItem* i = lista->findItems(QString::fromUtf8(tabela), Qt::MatchExactly).value(0))
                    lista->setCurrentItem(i);
            k->FrProjAssoc->MostraModal = [&] { return confere(k->FrProjAssoc, "association of two tables"); };
            k->BbAssocia->click();
            k->hide();
            return int(QDialog::Rejected);
        };
        w->BbCriarConsulta->click();
        TFrExibeTabela tabelas(w.get());
        tabelas.MostraModal = [&] { return confere(&tabelas, "table viewer"); };
        tabelas.Execute(w->c->tbtabs);
        w->hide();
        return int(QDialog::Rejected);
    };
    w->Execute();
    w.reset();
    delete IniArquivos;
    IniArquivos = nullptr;
    desktop::Aliases::Remove(kAliasPranchelo);
    EXPECT_EQ(vistas, (QStringList{"fields of a table", "field of an association", "origin of a report", "query composer",
                                   "association of two tables", "table viewer"}))
        << ambiente.dialogos.messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(QLatin1Char('\n')).toStdString();
}

// A path a window learns at run time (the folder to convert, the file read
// or open, the file being imported), however deep, asks of its window no
// more least width than a short one, and shows elided in a narrower window,
// whole in the tooltip.
TEST(PrancheloTela, ADeepPathNeverWidensTheWindowThatLearnsIt) {
    QString funda = QStringLiteral("/home");
    while (funda.size() < 200) funda += QStringLiteral("/textos a converter do projeto");
    // Each window with the label that learns a path at run time.
    const struct {
        const char* caso;
        std::function<std::unique_ptr<QWidget>()> monta;
        const char* rotulo;
    } casos[] = {
        {"folder to convert", [] { return std::make_unique<TFrPreparaTextos>(); }, "LabelDiretorio"},
        {"text file read", [] { return std::make_unique<TFrTextos>(); }, "LabelArquivo"},
        {"desktop table open", [] { return std::make_unique<TFrPdxDbase>(); }, "LabelArquivo"},
        {"desktop table open, in the footer", [] { return std::make_unique<TFrPdxDbase>(); }, "LabelRodape"},
        {"workbench import", [] { return std::make_unique<TFrInterbase>(); }, "Label6"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const std::unique_ptr<QWidget> j = c.monta();
        auto* l = j->findChild<QLabel*>(QLatin1String(c.rotulo));
        ASSERT_NE(l, nullptr);
        const QStringList falhas = testsupport::FalhasDoCaminhoLongo(j.get(), l, funda);
        EXPECT_TRUE(falhas.isEmpty()) << falhas.join(QLatin1Char('\n')).toStdString();
    }
}

TEST(PrancheloTelas, EveryWindowFitsScreensOf1024x768And1366x768) {
    const QStringList falhas = testsupport::FalhasNasTelas(QStringLiteral("PrancheloTela.EveryWindowFitsTheScreen"));
    const QStringList projetos = testsupport::FalhasNasTelas(QStringLiteral("PrancheloTela.TheProjectPickersFitTheScreen"));
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(projetos.isEmpty()) << projetos.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
