// The program's windows made in their order, the reminders kept in
// lembretes.txt, and the main window that reaches its operations only once
// the tool database is open.

#include "PrancheloFixture.h"

#include "tools/structure/shell/IniArquivos.h"
#include "tools/structure/shell/JanelasPranchelo.h"
#include "tools/structure/shell/TFrInicial.h"
#include "tools/structure/shell/TFrLembretes.h"
#include "tools/structure/shell/TFrMensPranchelo.h"
#include "queries/builder/TFrMontaSql.h"
#include "tools/structure/pdxdbase/TFrPdxDbase.h"
#include "tools/structure/projects/TFrProjetosSistemas.h"
#include "tools/structure/tooldb/TdmdbPranchelo.h"
#include "tools/structure/workbench/TFrInterbase.h"
#include "text/Cp1252.h"
#include "ui/CaixaEditavel.h"
#include "ui/PageControl.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

using namespace pranchelo;

namespace {

// The whole program's windows on a program folder of the test's own; the
// reminders window answers through Lembrete, the tool database's failures
// are recorded.
struct Programa : pranchelotest::Ambiente {
    Programa() : janelas(std::make_unique<JanelasPranchelo>()) { Prepara(); }
    void Prepara() {
        FrInicial->setAttribute(Qt::WA_QuitOnClose, false);
        FrLembretes->MostraModal = [this] {
            vistos.push_back(FrLembretes->Linhas());
            if (Lembrete) Lembrete();
            return int(QDialog::Rejected);
        };
        dmdbPranchelo->MostraErro = [this](const QString& t) { erros << t; };
        dmdbPranchelo->EncerraAplicacao = [this] { ++encerramentos; };
    }
    // Ends this run and starts the next on the same folder.
    void Reinicia() {
        janelas.reset();
        janelas = std::make_unique<JanelasPranchelo>();
        Prepara();
    }
    std::unique_ptr<JanelasPranchelo> janelas;
    std::function<void()> Lembrete;
    std::vector<QStringList> vistos;
    QStringList erros;
    int encerramentos = 0;
};

TEST(ShellWindows, TheMainWindowIsMadeFirstWithItsSettingsAndGoesLast) {
    pranchelotest::Ambiente a;
    EXPECT_EQ(IniArquivos, nullptr);
    {
        JanelasPranchelo janelas;
        // The program's creation order, as its design lists all forty; the
        // project register's pickers and search module (and the Paradox
        // adding module, which this program has no use for) are made by the
        // windows that use them, not at start-up; the windows the main
        // window's buttons open are made, in their place in the order, when
        // first reached.
        const QStringList ordem{
            "TFrInicial",        "TFrPdxDbase",       "TFrDlgNomeAlias",    "TFrDlgMsaccess",    "TFrAguarde",
            "TDM1",              "TFrImporta",        "TFrVerTabelas",      "TFrInterbase",      "TFrExportaProjeto",
            "TFrProjetosSistemas", "TFrLembretes",    "TDMBuscas",          "TFrSelCampo",       "TFrSelOrigem",
            "TFrExibeTabela",    "TFrDlgTipoDb",      "TDMAcrescParadox",   "TFrDlgInterbase",   "TFrSelCposProj",
            "TFrDlgDiretorio",   "TFrProjConsultas",  "TFrProjAssoc",       "TFrInformaPranchelo", "TFrExibeMensEstrut",
            "TFrSelMysql",       "TFrSelInterbase",   "TFrMysql",           "TFrCopiaTextoTabs", "TDmCriaInterb",
            "Tdmarquivos",       "TFrPreparaTextos",  "Tdmdb",              "TFrExibeTexto",     "TFrTextos",
            "TFrMontaSql",       "TFrMensMontaSql",   "TFrMensPranchelo",   "TdmdbPranchelo",    "TFrCadastros"};
        ASSERT_EQ(ordem.size(), 40);
        const QStringList sobDemanda{"TDMBuscas",        "TFrSelCampo",      "TFrSelOrigem",     "TFrExibeTabela",
                                     "TDMAcrescParadox", "TFrSelCposProj",   "TFrProjConsultas", "TFrProjAssoc"};
        const QStringList noPrimeiroUso{"TFrPdxDbase", "TFrInterbase", "TFrProjetosSistemas", "TFrMontaSql"};
        QStringList tabela, esperadas;
        for (const auto& c : JanelasPranchelo::Tabela()) tabela << QString::fromLatin1(c.classe);
        for (const QString& c : ordem)
            if (!sobDemanda.contains(c)) esperadas << c;
        EXPECT_EQ(tabela, esperadas);
        QStringList naPartida = esperadas;
        for (const QString& c : noPrimeiroUso) naPartida.removeOne(c);
        EXPECT_EQ(janelas.Criadas(), naPartida);
        EXPECT_EQ(FrInterbase, nullptr);
        EXPECT_EQ(FrProjetosSistemas, nullptr);

        // Reached, a window is made once, and ends before the main window.
        TFrInterbase* bancada = Janela(FrInterbase);
        ASSERT_NE(bancada, nullptr);
        EXPECT_EQ(Janela(FrInterbase), bancada);
        ASSERT_NE(Janela(FrProjetosSistemas), nullptr);
        EXPECT_EQ(janelas.Criadas(), (naPartida + QStringList{"TFrInterbase", "TFrProjetosSistemas"}));
        QObject::connect(bancada, &QObject::destroyed, [] { EXPECT_NE(FrInicial, nullptr); });
        ASSERT_NE(IniArquivos, nullptr);
        EXPECT_EQ(IniArquivos->FileName(), a.programa.file("Arquivos.cfg"));
        EXPECT_FALSE(QFileInfo::exists(a.programa.file("Arquivos.cfg")));
        EXPECT_NE(FrMensPranchelo, nullptr);
    }
    EXPECT_EQ(IniArquivos, nullptr);
    EXPECT_EQ(FrInicial, nullptr);
    EXPECT_EQ(FrInterbase, nullptr);
    EXPECT_EQ(FrProjetosSistemas, nullptr);
    EXPECT_EQ(dmdbPranchelo, nullptr);
    // With the program's windows gone nothing is made.
    EXPECT_EQ(Janela(FrInterbase), nullptr);
}

// Every window and every shown tab of the workbench says what it is for:
// none is titled with the name of the form or page that builds it. The
// record-copy window keeps its design caption (FrImporta);
// "TabSheet22_1" is the caption the workbench gives that page.
TEST(ShellWindows, NoWindowOrWorkbenchTabIsTitledWithItsFormOrPageName) {
    pranchelotest::Ambiente a;
    JanelasPranchelo janelas;
    // The windows made on first use too.
    ASSERT_NE(Janela(FrPdxDbase), nullptr);
    ASSERT_NE(Janela(FrInterbase), nullptr);
    ASSERT_NE(Janela(FrProjetosSistemas), nullptr);
    ASSERT_NE(Janela(::FrMontaSql), nullptr);
    const QRegularExpression nomeDeForma(QStringLiteral("^T?Fr[A-Z]\\w*$|^TabSheet[\\d_]+$|^[A-Z][a-z]+[A-Z]\\w*$"));
    const QStringList outros{"FrImporta"};
    int janelasVistas = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName().isEmpty() || outros.contains(w->objectName())) continue;
        ++janelasVistas;
        EXPECT_FALSE(nomeDeForma.match(w->windowTitle()).hasMatch())
            << w->objectName().toStdString() << ": " << w->windowTitle().toStdString();
    }
    EXPECT_GT(janelasVistas, 20);
    for (auto* pc : FrInterbase->findChildren<ui::PageControl*>()) {
        if (!pc->TabsVisible()) continue;
        for (int i = 0; i < pc->count(); ++i) {
            const QString legenda = pc->tabText(i).trimmed();
            const QString nome = pc->widget(i)->objectName();
            if (!pc->isTabVisible(i) || nome == "TabSheet22_1") continue;
            EXPECT_FALSE(legenda == nome || nomeDeForma.match(legenda).hasMatch())
                << nome.toStdString() << ": " << legenda.toStdString();
        }
    }
}

TEST(ShellWindows, RemindersAreWrittenOnlyWhenChangedAndConfirmedAndReadNextTime) {
    Programa p;
    const QString arquivo = p.programa.file("lembretes.txt");

    // First start: the built-in lines; closed unchanged, nothing written.
    FrInicial->FormShow();
    ASSERT_EQ(p.vistos.size(), 1u);
    EXPECT_EQ(p.vistos[0].size(), 14);
    EXPECT_EQ(p.vistos[0], TFrLembretes::TextoPadrao());
    EXPECT_EQ(p.vistos[0].first(), "FALTA:");
    EXPECT_EQ(p.vistos[0][12], "- ver erro apresentado na execução da rotina");
    EXPECT_TRUE(p.dialogos.questions().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(arquivo));

    // A change answered No: nothing written, and the change is let go: the
    // next opening shows the lines as they were, and a change answered Yes
    // there writes them with that change alone.
    p.Lembrete = [] { FrLembretes->Memo1->appendPlainText("- revisar"); };
    p.dialogos.answerNo();
    FrInicial->BitBtn7->click();
    EXPECT_EQ(p.dialogos.questions(), QStringList{"lembretes modificado. Salva-o?"});
    EXPECT_FALSE(QFileInfo::exists(arquivo));
    EXPECT_FALSE(FrLembretes->Modificado());
    p.Lembrete = [] { FrLembretes->Memo1->appendPlainText("- conferir"); };
    p.dialogos.clear();
    p.dialogos.answerYes();
    FrInicial->BitBtn7->click();
    ASSERT_EQ(p.vistos.size(), 3u);
    EXPECT_EQ(p.vistos[2], TFrLembretes::TextoPadrao());
    EXPECT_EQ(pranchelotest::Le(arquivo),
              text::Cp1252::encode(TFrLembretes::TextoPadrao().join("\r\n") + "\r\n- conferir\r\n"));

    // A change answered Yes: written in cp1252 with CR LF.
    p.Lembrete = [] { FrLembretes->DefineLinhas({"FALTA:", "- conferir ação", ""}); };
    p.dialogos.answerYes();
    FrInicial->BitBtn7->click();
    EXPECT_EQ(pranchelotest::Le(arquivo), QByteArray("FALTA:\r\n- conferir a\xe7\xe3o\r\n\r\n"));

    // The next start reads it, and reading is no change.
    p.Lembrete = nullptr;
    p.dialogos.clear();
    p.Reinicia();
    FrInicial->FormShow();
    ASSERT_EQ(p.vistos.size(), 5u);
    EXPECT_EQ(p.vistos[4], (QStringList{"FALTA:", "- conferir ação", ""}));
    EXPECT_TRUE(p.dialogos.questions().isEmpty());
    EXPECT_EQ(FrInicial->Painel(1), p.programa.path());
}

// A reminders file the box cannot hold whole (a line wider than it edits)
// is shown in part and, changed or not, never written over the file.
TEST(ShellWindows, RemindersShownInPartAreNeverWrittenBack) {
    Programa p;
    const QString arquivo = p.programa.file("lembretes.txt");
    const QByteArray antes = "FALTA:\r\n" + QByteArray(70000, 'x') + "\r\n";
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(antes), antes.size());
    }
    FrInicial->FormShow();
    ASSERT_FALSE(ui::TextoInteiro(FrLembretes->Memo1));
    p.Lembrete = [] { FrLembretes->Memo1->appendPlainText("- revisar"); };
    p.dialogos.clear();
    p.dialogos.answerYes();
    FrInicial->BitBtn7->click();
    EXPECT_EQ(p.dialogos.messages(), QStringList{ui::RecusaTextoCortado(QStringLiteral("gravado"))});
    EXPECT_TRUE(p.dialogos.questions().isEmpty());
    EXPECT_EQ(pranchelotest::Le(arquivo), antes);
}

// A character the Windows code page has no byte for is named, with its
// line, before anything is written: the earlier reminders stay.
TEST(ShellWindows, RemindersWithCharactersTheCodePageLacksAreRefusedBeforeAnythingIsWritten) {
    Programa p;
    const QString arquivo = p.programa.file("lembretes.txt");
    pranchelotest::Grava(arquivo, "FALTA:\r\n- antes\r\n");
    FrInicial->FormShow();
    p.Lembrete = [] { FrLembretes->DefineLinhas({"FALTA:", "- conferir ação", "- feito ✓ → próximo", "→ fim"}); };
    p.dialogos.answerYes();
    FrInicial->BitBtn7->click();
    EXPECT_EQ(pranchelotest::Le(arquivo), QByteArray("FALTA:\r\n- antes\r\n"));
    ASSERT_EQ(p.dialogos.messages().size(), 1) << p.dialogos.messages().join(" | ").toStdString();
    EXPECT_TRUE(p.dialogos.messages().first().endsWith("Não foi possível gravar o arquivo " + arquivo +
                                                       ": linha 3: o caractere \"✓\" não cabe na página de código do Windows (Windows-1252) em que o arquivo é gravado"))
        << p.dialogos.messages().first().toStdString();

    // Text the code page holds whole: no warning.
    p.dialogos.clear();
    p.Lembrete = [] { FrLembretes->DefineLinhas({"FALTA:", "- preço € 10 – “ok”"}); };
    p.dialogos.answerYes();
    FrInicial->BitBtn7->click();
    EXPECT_EQ(pranchelotest::Le(arquivo), QByteArray("FALTA:\r\n- pre\xe7o \x80 10 \x96 \x93ok\x94\r\n"));
    EXPECT_TRUE(p.dialogos.messages().isEmpty());
}

TEST(ShellWindows, OperationsAreReachedOnlyOnceTheToolDatabaseIsOpen) {
    Programa p;
    FrInicial->FormShow();
    EXPECT_EQ(FrInicial->PageControl1->ActivePage(), FrInicial->TabSheet1);
    EXPECT_FALSE(FrInicial->PageControl1->TabsVisible());

    FrInicial->Button4->click();
    EXPECT_EQ(FrInicial->PageControl1->ActivePage(), FrInicial->TabSheet2);
    EXPECT_EQ(FrInicial->Painel(0), "LOCALHOST");
    EXPECT_EQ(FrInicial->Painel(1), p.CaminhoFerramenta());
    EXPECT_EQ(p.dialogos.messages(), QStringList{"banco de dados " + p.CaminhoFerramenta() + " criado"});

    // Esc on the operations page ends the program through "Encerra&r".
    FrInicial->show();
    QApplication::processEvents();
    ASSERT_TRUE(FrInicial->isVisible());
    QTest::keyClick(FrInicial, Qt::Key_Escape);
    EXPECT_FALSE(FrInicial->isVisible());
    EXPECT_EQ(FrInicial->BitBtn6->text(), "Encerra&r");

    // The second start opens the same file and shows no box.
    p.dialogos.clear();
    p.Reinicia();
    FrInicial->Button4->click();
    EXPECT_EQ(FrInicial->PageControl1->ActivePage(), FrInicial->TabSheet2);
    EXPECT_TRUE(p.dialogos.messages().isEmpty());
}

TEST(ShellWindows, AToolDatabaseThatCannotBeOpenedLeavesTheStartPage) {
    Programa p;
    pranchelotest::Grava(p.CaminhoFerramenta(), QByteArray(4096, 'x'));
    FrInicial->Button4->click();
    EXPECT_EQ(p.erros.size(), 1);
    EXPECT_EQ(p.encerramentos, 1);
    EXPECT_EQ(FrInicial->PageControl1->ActivePage(), FrInicial->TabSheet1);
}

}  // namespace
