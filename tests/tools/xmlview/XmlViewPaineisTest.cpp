// The XML viewer's windows, made as its start makes them, searched for
// panels that keep typing off the question.

#include "SaidasComDigitacao.h"
#include "TestSupport.h"
#include "tools/xmlview/TFrExibeXml.h"
#include "tools/xmlview/TFrIniQuindaral.h"
#include "tools/xmlview/TFrRelXmls.h"
#include "tools/xmlview/TNfeMem.h"
#include "tools/xmlview/Tdmdbxml.h"
#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QMap>

namespace {

using namespace quindaral;

// Makes the viewer's data modules and windows as locals, sets each global pointer right after its
// object exists, and passes the three windows to ForaDaPergunta, expecting an empty list. The
// dialog script and its scope come before the first window, so they are in force while the windows
// are made and outlive them.
TEST(XmlViewPaineis, NoWindowOfTheToolKeepsTypingOffTheQuestion) {
    testsupport::ProgramFolder programa;
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    TFrIniQuindaral inicial;
    FrIniQuindaral = &inicial;
    Tdmdbemp emp;
    dmdbemp = &emp;
    Tdmarquivos arquivos;
    dmarquivos = &arquivos;
    TFrRelXmls relatorio(NfeMem);
    FrRelXmls = &relatorio;
    Tdmdbxml leitor(NfeMem);
    dmdbxml = &leitor;
    TFrExibeXml exibe;
    FrExibeXml = &exibe;
    TFrExibeDados exibeDados;
    FrExibeDados = &exibeDados;
    // Empty, so no panel is granted an exception.
    static const QMap<QString, QString> permitidos{};
    QStringList fora, vistos;
    for (QWidget* janela : std::initializer_list<QWidget*>{&inicial, &exibe, &exibeDados})
        fora << saidasdigitadas::ForaDaPergunta(*janela, permitidos, &vistos);
    EXPECT_TRUE(fora.isEmpty()) << fora.join(QLatin1Char('\n')).toStdString();
    // Cleared in reverse order before the locals are destroyed, so no global is left dangling for
    // a later test.
    FrExibeDados = nullptr;
    FrExibeXml = nullptr;
    dmdbxml = nullptr;
    FrRelXmls = nullptr;
    dmarquivos = nullptr;
    dmdbemp = nullptr;
    FrIniQuindaral = nullptr;
}

}  // namespace
