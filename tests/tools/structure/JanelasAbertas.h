#pragma once

// Every window of the program made as at start, on a program folder of the
// test's own, the tool database opened; the query module's errors recorded
// instead of shown and the application not ended.

#include "PrancheloFixture.h"

#include "tools/structure/shell/JanelasPranchelo.h"
#include "tools/structure/shell/TFrInicial.h"
#include "tools/structure/tooldb/TdmdbPranchelo.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace pranchelotest {

struct JanelasAbertas : Ambiente {
    JanelasAbertas() {
        pranchelo::FrInicial->setAttribute(Qt::WA_QuitOnClose, false);
        pranchelo::dmdbPranchelo->MostraErro = [this](const QString& t) { erros << t; };
        pranchelo::dmdbPranchelo->EncerraAplicacao = [] {};
        EXPECT_TRUE(pranchelo::dmdbPranchelo->AbreBancoDeDados());
        dialogos.clear();
    }

    pranchelo::JanelasPranchelo janelas;
    QStringList erros;
};

}  // namespace pranchelotest
