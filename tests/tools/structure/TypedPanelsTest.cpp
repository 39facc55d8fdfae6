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

#include <QApplication>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
