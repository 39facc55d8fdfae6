// The intimation windows' launchers: the main window's menu button and the
// workbench's menu entry each open the intimation window on its list of
// intimations, in key order, and the window gives its query back when it
// closes; "INTIMAÇÕES 2" opens the intimation for audit on its list of
// establishments.

#include "BancadaTeste.h"

#include "app/TFrInicial.h"
#include "inspections/TFrAaIntima.h"
#include "inspections/TFrIntima.h"
#include "ui/DBGrid.h"

#include <QAction>
#include <QPushButton>

namespace {

using bancadateste::Bancada;

class IntimacaoLancadores : public Bancada {
protected:
    void SetUp() override {
        Bancada::SetUp();
        ASSERT_EQ(FrAaIntima, nullptr);
        FrAaIntima = new TFrAaIntima;
        FrAaIntima->MostraModal = [this] {
            paginas << FrAaIntima->PageControl1->ActivePage()->objectName() + "/" +
                           FrAaIntima->PageControl2->ActivePage()->objectName();
            QStringList codigos;
            fb::Query* q = FrAaIntima->DBGrid1->DataSet();
            if (q && q->Active())
                for (q->First(); !q->Eof(); q->Next()) codigos << q->FieldByName("CODIGO").AsString();
            listas << codigos.join(',');
            FrAaIntima->reject();
            return FrAaIntima->result();
        };
        for (int codigo : {8, 2}) {
            apl.ExecuteImmediate(QStringLiteral("INSERT INTO AA_INTIMA_CAD10_CAD (CODIGO) VALUES (%1)").arg(codigo));
        }
        apl.DefaultTransaction().CommitRetaining();
    }
    void TearDown() override {
        delete FrIntima;
        delete FrAaIntima;
        Bancada::TearDown();
    }
    QStringList paginas, listas;
};

TEST_F(IntimacaoLancadores, BothLaunchersOpenTheWindowOnItsListInKeyOrder) {
    const int antes = dmApl.pool().Ocupados();
    // An items page left in front by an earlier opening.
    FrAaIntima->PageControl2->setActivePage(FrAaIntima->TabSheet1_2);
    {
        TFrInicial inicial;
        ASSERT_TRUE(inicial.ButtonIntimacoes->isEnabled());
        inicial.ButtonIntimacoes->click();
    }
    FrAaIntima->PageControl2->setActivePage(FrAaIntima->TabSheet1_2);
    QAction* entrada = w->AcaoMenu(QStringLiteral("TermodeEntrega1Click"));
    ASSERT_TRUE(entrada);
    ASSERT_TRUE(entrada->isEnabled());
    entrada->trigger();
    EXPECT_EQ(paginas, (QStringList{"TabSheet1/TabSheet1_1", "TabSheet1/TabSheet1_1"}));
    EXPECT_EQ(listas, (QStringList{"2,8", "2,8"}));
    EXPECT_EQ(FrAaIntima->DBGrid1->dataSource(), nullptr);
    EXPECT_EQ(dmApl.pool().Ocupados(), antes);
    EXPECT_TRUE(dialogos.messages().isEmpty()) << dialogos.messages().join(" | ").toStdString();
}

TEST_F(IntimacaoLancadores, IntimacoesDoisOpensTheIntimationForAuditOnItsEstablishments) {
    ASSERT_EQ(FrIntima, nullptr);
    FrIntima = new TFrIntima;
    QString pagina;
    int linhas = -1;
    FrIntima->MostraModal = [&] {
        pagina = FrIntima->PageControl1->ActivePage()->objectName();
        fb::Query* q = FrIntima->DBGrid1->DataSet();
        linhas = q && q->Active() ? q->RecordCount() : -1;
        return int(QDialog::Rejected);
    };
    const int antes = dmApl.pool().Ocupados();
    {
        TFrInicial inicial;
        ASSERT_TRUE(inicial.ButtonIntimacoes2->isEnabled());
        inicial.ButtonIntimacoes2->click();
    }
    EXPECT_EQ(pagina, "TabSheet1");
    // The workbench's database holds one audited establishment.
    EXPECT_EQ(linhas, 1);
    EXPECT_EQ(FrIntima->DBGrid1->dataSource(), nullptr);
    EXPECT_EQ(dmApl.pool().Ocupados(), antes);
    EXPECT_TRUE(dialogos.messages().isEmpty()) << dialogos.messages().join(" | ").toStdString();
}

}  // namespace
