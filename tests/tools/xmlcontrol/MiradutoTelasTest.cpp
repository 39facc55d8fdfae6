// Every window of the XML control tool on laptop screens (1024x768,
// 1366x768), on a control database holding one company's note: the main
// window as the program shows it (each of its pages), the company
// selection, the XML control window, the note viewer and its grouped
// queries, the folder picker, the access-code prompt, the message windows
// and the database maintenance behind its access code, each checked to fit
// (see JanelaNaTela.h), as the program sizes its windows to the screen.

#include "JanelaNaTela.h"
#include "MiradutoFixture.h"
#include "common/JanelaSobDemanda.h"
#include "common/TamanhoJanelas.h"
#include "common/TFrMensOutros.h"
#include "common/TFrPergunta.h"
#include "fb/Query.h"
#include "tools/xmlcontrol/Ajustadb.h"
#include "tools/xmlcontrol/Classe_tinfservico.h"
#include "tools/xmlcontrol/TFrExibeNfe.h"
#include "tools/xmlcontrol/TFrInicialMiraduto.h"
#include "tools/xmlcontrol/TFrMensMiraduto.h"
#include "tools/xmlcontrol/TFrMiraduto.h"
#include "tools/xmlcontrol/TFrSelServico.h"
#include "tools/xmlcontrol/Tdmarquivos.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLayout>
#include <QToolTip>

#include <functional>
#include <memory>

using namespace miradutoteste;

namespace {

const QString kChave = QStringLiteral("29190311222333000281550020000000000000000001");

TEST(MiradutoTela, EveryWindowFitsTheScreen) {
    if (!testsupport::TelaDoTeste().isValid()) GTEST_SKIP() << "run on a screen of a set size by MiradutoTelas";
    std::unique_ptr<QObject> filtro(GaranteTamanhoJanelas(*qApp));
    Programa p("[PARAMETROS]\r\nSENHA_MANUTENCAO=vigilar\r\n");
    p.db->AbreBancoDeDados();
    auto arquivos = std::make_unique<miraduto::Tdmarquivos>(*p.db);
    miraduto::dmarquivos = arquivos.get();
    {
        fb::Query q(p.db->db, &p.db->tr);
        q.setSql(QStringLiteral("INSERT INTO A3_TEXTOXML (CHAVE, CNPJ_EMIT, CNPJ_DEST, DATA_EMISSAO, ANO_EMISSAO, "
                                "MES_EMISSAO, TEXTO, CHAVE2) VALUES ('%1', 11222333000181, 22333444000172, "
                                "'2019-03-05', 2019, 3, :TEXTO, 'NFe%1')")
                     .arg(kChave));
        q.ParamByName(QStringLiteral("TEXTO")).setAsBlob("<nfeProc><NFe/></nfeProc>");
        q.ExecSQL();
        p.db->CommitRetaining();
    }
    miraduto::ServicoAtual.Limpa();
    miraduto::ServicoAtual.Estab.CNPJ = QStringLiteral("11222333000181");
    miraduto::ServicoAtual.Exerc.DATAINICIO = QStringLiteral("01/01/2019");
    miraduto::ServicoAtual.Exerc.DATAFIM = QStringLiteral("31/12/2019");
    // The program's windows, in the order its start makes them.
    TFrDlgSenha senha;
    FrDlgSenha = &senha;
    miraduto::TFrSelServico selecao;
    miraduto::FrSelServico = &selecao;
    miraduto::TFrExibeNfe exibe;
    miraduto::FrExibeNfe = &exibe;
    miraduto::TFrDlgDiretorioMiraduto pastas;
    TFrXmlExibeErro2 erros2;
    miraduto::TFrExibeErro erros;
    miraduto::TFrConsultas consultas;
    miraduto::FrConsultas = &consultas;
    miraduto::TFrMensMiraduto mens;
    miraduto::TFrMiraduto controle;
    const QStringList linhas{QStringLiteral("SELECT CHAVE, TEXTO FROM A3_TEXTOXML"), QStringLiteral("WHERE CHAVE = 1")};

    const QStringList falhas = testsupport::FalhasDaTabela({
        {"main window", "FrInicialMiraduto", [&] { p.w->showMaximized(); }},
        {"company selection", "FrSelServico", [&] { selecao.Execute(); }},
        {"XML control", "FrMiraduto", [&] { controle.Execute(); }},
        {"note viewer", "FrExibeNfe", [&] { exibe.Execute(kChave); }},
        {"grouped queries", "FrConsultas", [&] { consultas.ConsultaXmlAgrupadoEmitDest(); }},
        {"folder picker", "FrDlgDiretorioMiraduto", [&] { pastas.Execute(p.programa.path()); }},
        {"database maintenance", "FrAjustaDb",
         [&] {
             p.dialogos.answerPassword(QStringLiteral("vigilar"));
             JanelaSobDemanda(miraduto::FrAjustaDb).Execute();
         }},
        {"access-code prompt", "FrDlgSenha", [&] { senha.show(); }},
        {"message window", "FrMensMiraduto", [&] { mens.Execute(QStringLiteral("Falha ao ler a nota"), linhas); }},
        {"error list", "FrExibeErro", [&] { erros.MostraErroLista(QStringLiteral("Arquivos com falha"), linhas); }},
        {"XML error list", "FrXmlExibeErro2", [&] { erros2.MostraErroLista(QStringLiteral("Arquivos com falha"), linhas); }},
    });
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(QLatin1Char('\n')).toStdString();
    p.w->hide();
    delete miraduto::FrAjustaDb;  // made on its first use, on the module's connection
    miraduto::FrConsultas = nullptr;
    miraduto::FrExibeNfe = nullptr;
    miraduto::FrSelServico = nullptr;
    FrDlgSenha = nullptr;
    miraduto::ServicoAtual.Limpa();
    miraduto::dmarquivos = nullptr;
}

// The service's heading and the database's path, however long, ask of
// their window no more least width than short ones, and show elided in a
// window narrower than they are, whole in the tooltip.
TEST(MiradutoTela, ALongHeadingOrDatabasePathNeverWidensItsWindow) {
    QString longo = QStringLiteral("DB: /home");
    while (longo.size() < 200) longo += QStringLiteral("/pasta do programa de auditoria fiscal");
    const struct {
        const char* janela;
        std::function<std::unique_ptr<QWidget>()> monta;
        const char* rotulo;
    } casos[] = {
        {"TFrMiraduto (serviço)", [] { return std::make_unique<miraduto::TFrMiraduto>(); }, "Panel12"},
        {"TFrMiraduto (banco)", [] { return std::make_unique<miraduto::TFrMiraduto>(); }, "Panel1"},
        {"TFrInicialMiraduto (banco)", [] { return std::make_unique<miraduto::TFrInicialMiraduto>(); }, "Panel1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.janela);
        const std::unique_ptr<QWidget> j = c.monta();
        auto* l = j->findChild<QLabel*>(QLatin1String(c.rotulo));
        ASSERT_NE(l, nullptr);
        const auto largura = [&](const QString& texto) {
            l->setText(texto);
            // Every size the layouts hold is read again.
            for (QWidget* w : j->findChildren<QWidget*>()) {
                w->updateGeometry();
                if (w->layout()) w->layout()->invalidate();
            }
            j->layout()->activate();
            return j->minimumSizeHint().width();
        };
        EXPECT_EQ(largura(longo), largura(QStringLiteral("DB: /home"))) << "the window widens with the text";
        // Shown (which writes the database's path), then given the long text.
        j->setWindowState(Qt::WindowNoState);
        j->resize(900, 600);
        j->show();
        QApplication::processEvents();
        l->setText(longo);
        QApplication::processEvents();
        QHelpEvent dica(QEvent::ToolTip, QPoint(5, 5), l->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(l, &dica);
        EXPECT_TRUE(QToolTip::isVisible() && QToolTip::text() == longo) << "the whole text is not in the tooltip";
        QToolTip::hideText();
        EXPECT_EQ(l->text(), longo);
        j->hide();
    }
}

TEST(MiradutoTelas, EveryWindowFitsScreensOf1024x768And1366x768) {
    const QStringList falhas = testsupport::FalhasNasTelas(QStringLiteral("MiradutoTela.EveryWindowFitsTheScreen"));
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
