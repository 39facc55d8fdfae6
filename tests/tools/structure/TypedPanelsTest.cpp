// Every panel of typed boxes with a save of its own in every window the
// structure tool makes, found from the program's own table of windows and
// from each window's widgets: typed into, then left by each way out (its
// page's way back, Esc, the window's close, the main window's close) under
// each answer, "Sim" running the save and leaving once it wrote.

#include "JanelasAbertas.h"
#include "SaidasComDigitacao.h"

#include "common/CadastroPagina.h"
#include "tools/structure/shell/JanelasPranchelo.h"
#include "tools/structure/shell/TFrInicial.h"
#include "tools/structure/shell/TFrLembretes.h"
#include "tools/structure/workbench/TFrInterbase.h"

#include <QApplication>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <utility>

using namespace pranchelo;

namespace {

TEST(PrancheloTypedPanels, EveryWayOutOfEveryTypedPanelOfEveryWindowAsksAndSimRunsTheSave) {
    pranchelotest::JanelasAbertas r;
    ASSERT_TRUE(FrLembretes);
    FrLembretes->MostraModal = [] { return int(QDialog::Rejected); };
    // The windows made on first use are made as their buttons make them.
    for (const JanelasPranchelo::Criador& c : JanelasPranchelo::Tabela())
        if (c.sobDemanda) JanelasPranchelo::CriaSobDemanda(c.sobDemanda);
    QTemporaryDir arquivos;
    ASSERT_TRUE(arquivos.isValid());
    // Panels over rows, each walked over its rows by its own window's test:
    // here they are only held to be on the question. The project register's
    // forms edit the rows of its tables, open only while the window runs.
    // (The variables' alteration panels are read-only until their operation
    // fills them from a row: their own tests walk them.)
    const QStringList sobreLinhas{QStringLiteral("FrProjetosSistemas:nbPost")};
    QStringList vistosSobreLinhas;
    QStringList walked;
    int n = 0;
    for (QWidget* janela : QApplication::topLevelWidgets()) {
        if (janela->parentWidget() || janela->objectName().isEmpty()) continue;
        for (const saidasdigitadas::PainelAchado& a : saidasdigitadas::Paineis(*janela)) {
            // A register page's edit panel is walked by its own test.
            if (saidasdigitadas::PaginaDoPainel(a)) continue;
            const std::string nome = janela->objectName().toStdString() + " " +
                                     a.painel->objectName().toStdString() + " (" +
                                     saidasdigitadas::LegendaDe(a.salva).toStdString() + ")";
            SCOPED_TRACE(nome);
            const QString chave = janela->objectName() + QLatin1Char(':') + a.salva->objectName();
            if (sobreLinhas.contains(chave)) {
                EXPECT_TRUE(registros::PainelDigitado::De(a.painel)) << "a panel whose typing is dropped unasked";
                vistosSobreLinhas << chave;
                continue;
            }
            walked << chave;
            saidasdigitadas::VerificaPainelDeArquivo(*janela, janela == FrInicial ? nullptr : FrInicial, a,
                                                     arquivos.filePath(QStringLiteral("p%1").arg(++n)));
        }
    }
    for (const QString& k : sobreLinhas)
        EXPECT_TRUE(vistosSobreLinhas.contains(k)) << k.toStdString() << " is no longer found";
    // Among them, the workbench's, the query builder's and the desktop-table
    // tool's text pages.
    for (const char* salva : {"FrInterbase:BitBtn2", "FrInterbase:Button17", "FrInterbase:Button35",
                              "FrInterbase:BtSalvarTextoDModCria", "FrInterbase:Button6", "FrMontaSql:BitBtn6",
                              "FrPdxDbase:BbSalvaFuncoes", "FrPdxDbase:BbSalvaTextoCria",
                              "FrPdxDbase:BtGravaTextoCmdInterb"})
        EXPECT_TRUE(walked.contains(QLatin1String(salva))) << salva << " not walked: " << walked.join(' ').toStdString();
}

// Every window of the program's table, searched by what it holds: no panel
// keeps typing off the question, but those listed with why.
TEST(PrancheloTypedPanels, NoWindowOfTheTableKeepsTypingOffTheQuestion) {
    pranchelotest::JanelasAbertas r;
    for (const JanelasPranchelo::Criador& c : JanelasPranchelo::Tabela())
        if (c.sobDemanda) JanelasPranchelo::CriaSobDemanda(c.sobDemanda);
    // Each with why: a box never typed in. A prompt's OK keeps nothing:
    // never named.
    static const QMap<QString, QString> permitidos{
        {QStringLiteral("FrInformaPranchelo:BitBtn1"),
         QStringLiteral("a notice: its only box is read-only always, nothing is typed")},
    };
    QStringList fora, vistos;
    for (QWidget* janela : QApplication::topLevelWidgets()) {
        if (janela->parentWidget() || janela->objectName().isEmpty()) continue;
        fora << saidasdigitadas::ForaDaPergunta(*janela, permitidos, &vistos);
    }
    EXPECT_TRUE(fora.isEmpty()) << fora.join(QLatin1Char('\n')).toStdString();
    for (auto it = permitidos.cbegin(); it != permitidos.cend(); ++it)
        EXPECT_TRUE(vistos.contains(it.key())) << it.key().toStdString() << " is no longer found: take it off the list";
}

// The page control a page is turned in, and the tab of another page.
std::pair<QTabWidget*, int> AbasEOutra(QWidget* pagina) {
    auto* abas = qobject_cast<QTabWidget*>(pagina->parentWidget() ? pagina->parentWidget()->parentWidget() : nullptr);
    if (!abas) return {nullptr, -1};
    for (int i = 0; i < abas->count(); ++i)
        if (abas->widget(i) != pagina && abas->isTabVisible(i)) return {abas, i};
    return {abas, -1};
}

// Clicks the page's tab on its page control's tab bar, as the user turns it.
void ClicaAba(QTabWidget* abas, int i) {
    QTabBar* barra = abas->tabBar();
    ASSERT_TRUE(barra->isVisible());
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(i).center());
    QApplication::processEvents();
    ASSERT_EQ(abas->currentIndex(), i);
}

// A workbench page that is itself a typed panel, typed into, its tab turned
// away and back by the user: what was typed is still asked for at the close
// (and while the page is away), and each answer does what it says.
TEST(PrancheloTypedPanels, AWorkbenchPageTypedInKeepsItsTypingWhenItsTabIsTurnedAwayAndBack) {
    pranchelotest::JanelasAbertas r;
    for (const JanelasPranchelo::Criador& c : JanelasPranchelo::Tabela())
        if (c.sobDemanda) JanelasPranchelo::CriaSobDemanda(c.sobDemanda);
    ASSERT_TRUE(FrInterbase);
    TFrInterbase& w = *FrInterbase;
    QTemporaryDir arquivos;
    ASSERT_TRUE(arquivos.isValid());
    // Each page with the box typed in.
    const std::pair<const char*, QPlainTextEdit*> paginas[] = {
        {"TabComandoSql", w.Memo1}, {"TabConfereTabelas", w.Memo7}, {"TabUsandoDataModule", w.Memo2}, {"TabDmH", w.Memo3}};
    enum class Saida { Esc, FechaJanela };
    using saidasdigitadas::RespostaArquivo;
    int caso = 0;
    for (const auto& [nome, caixa] : paginas)
        for (Saida s : {Saida::Esc, Saida::FechaJanela})
            for (RespostaArquivo resposta : {RespostaArquivo::SalvaNoArquivo, RespostaArquivo::Descarta, RespostaArquivo::Fica}) {
                SCOPED_TRACE(std::string(nome) + (s == Saida::Esc ? ", Esc, " : ", close box, ") +
                             saidasdigitadas::NomeResposta(resposta));
                QWidget* pagina = w.findChild<QWidget*>(QLatin1String(nome));
                ASSERT_TRUE(pagina);
                registros::PainelDigitado* guarda = registros::PainelDigitado::De(pagina);
                ASSERT_TRUE(guarda) << "a page whose typing is dropped unasked";
                const auto [abas, outra] = AbasEOutra(pagina);
                ASSERT_TRUE(abas);
                ASSERT_GE(outra, 0);
                const QString dir = arquivos.filePath(QStringLiteral("caso%1").arg(++caso));
                ASSERT_TRUE(QDir().mkpath(dir));
                const bool salva = resposta == RespostaArquivo::SalvaNoArquivo;
                saidasdigitadas::RespostasDoArquivo respostas(
                    salva ? QList<bool>{true} : QList<bool>{false, resposta == RespostaArquivo::Descarta},
                    dir + QStringLiteral("/salvo"));
                ui::DialogsScope escopo(respostas);
                w.show();
                saidasdigitadas::MostraPainel(pagina);
                QApplication::processEvents();
                // A pair saved once is marked so, and its save refuses it
                // again: every case starts on empty texts.
                for (QPlainTextEdit* m : {w.Memo1, w.Memo2, w.Memo3, w.Memo7, w.Memo8}) m->clear();
                guarda->Desiste();
                for (registros::PainelDigitado* g : w.findChildren<registros::PainelDigitado*>()) g->Preenchido();
                ASSERT_TRUE(caixa->isVisible());
                const QString digitado = QStringLiteral("DIGITADO %1").arg(caso);
                caixa->setFocus();
                caixa->moveCursor(QTextCursor::End);
                QTest::keyClicks(caixa, digitado);
                const QString texto = caixa->toPlainText();
                ASSERT_TRUE(texto.contains(digitado));

                // Turned away: still typing. Turned back: still typing, as
                // typed. Turned away again: asked for from there.
                ClicaAba(abas, outra);
                EXPECT_TRUE(guarda->TemDigitacao()) << "typing not counted on a page turned away";
                ClicaAba(abas, abas->indexOf(pagina));
                EXPECT_TRUE(guarda->TemDigitacao()) << "typing forgotten once its tab came back";
                EXPECT_EQ(caixa->toPlainText(), texto);
                ClicaAba(abas, outra);

                respostas.perguntas.clear();
                if (s == Saida::Esc) QTest::keyClick(&w, Qt::Key_Escape);
                else w.close();
                const bool fechou = !w.isVisible();
                ASSERT_FALSE(respostas.perguntas.isEmpty()) << "left without a question";
                EXPECT_EQ(respostas.perguntas.first(), saidasdigitadas::kSalva);
                const QString escrito = saidasdigitadas::ConteudoDaPasta(dir);
                switch (resposta) {
                case RespostaArquivo::SalvaNoArquivo:
                    EXPECT_TRUE(fechou) << respostas.mensagens.join(" | ").toStdString();
                    EXPECT_TRUE(escrito.contains(digitado)) << escrito.left(300).toStdString();
                    break;
                case RespostaArquivo::Descarta:
                    EXPECT_EQ(respostas.perguntas, QStringList({saidasdigitadas::kSalva, saidasdigitadas::kSemSalvar}));
                    EXPECT_TRUE(fechou);
                    EXPECT_TRUE(escrito.isEmpty());
                    break;
                default:
                    // Kept: the window stays on the page typed in, as typed.
                    EXPECT_EQ(respostas.perguntas, QStringList({saidasdigitadas::kSalva, saidasdigitadas::kSemSalvar}));
                    EXPECT_FALSE(fechou);
                    EXPECT_TRUE(escrito.isEmpty());
                    EXPECT_TRUE(caixa->isVisible());
                    EXPECT_EQ(caixa->toPlainText(), texto);
                    EXPECT_TRUE(guarda->TemDigitacao());
                    break;
                }
                EXPECT_FALSE(guarda->TemDigitacao() && fechou);
                guarda->Desiste();
                w.close();
                ASSERT_FALSE(w.isVisible());
            }
}

// A save that writes and turns its page away, pressed by the user: what it
// wrote is asked for no more.
TEST(PrancheloTypedPanels, AWorkbenchSaveThatTurnsItsPageAwayLeavesNothingToAskFor) {
    pranchelotest::JanelasAbertas r;
    for (const JanelasPranchelo::Criador& c : JanelasPranchelo::Tabela())
        if (c.sobDemanda) JanelasPranchelo::CriaSobDemanda(c.sobDemanda);
    ASSERT_TRUE(FrInterbase);
    TFrInterbase& w = *FrInterbase;
    QWidget* pagina = w.Button41->parentWidget();
    ASSERT_TRUE(registros::PainelDigitado::De(pagina));
    w.show();
    saidasdigitadas::MostraPainel(pagina);
    QApplication::processEvents();
    ASSERT_TRUE(w.Edit47->isVisible());
    w.Edit47->clear();
    QTest::keyClicks(w.Edit47, QStringLiteral("GRUPO DIGITADO"));
    ASSERT_TRUE(registros::PainelDigitado::De(pagina)->TemDigitacao());
    r.dialogos.clear();
    QTest::mouseClick(w.Button41, Qt::LeftButton);
    EXPECT_EQ(r.dialogos.messages(), QStringList{QStringLiteral("variáveis salvas")});
    EXPECT_FALSE(pagina->isVisible());
    r.dialogos.clear();
    w.close();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(r.dialogos.questions().isEmpty()) << r.dialogos.questions().join(" | ").toStdString();
}

}  // namespace
