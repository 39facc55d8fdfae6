// The query pages inside the NF-e import window: the window's buttons reach
// them, Esc presses their "&Retornar", the batch and file maintenance
// buttons on them reach the window, and a note imported through the window
// is found in the batch pages and shown by the viewer with its item.

#include "ImportWindowFixture.h"

#include "common/QueryPool.h"
#include "fb/Query.h"
#include "imports/nfe/TFrExibeNfeFbTxt2.h"
#include "imports/nfe/TFrIniDllXmlNfe2Consultas.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace xmlteste;

namespace {

class JanelaConsultas : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(t.janela->Prepara());
        consultas = t.janela->findChild<TFrIniDllXmlNfe2Consultas*>();
        ASSERT_NE(consultas, nullptr);
        livres = Livres();
    }
    int Livres() { return t.armazem.xml->pool().Quantidade() - t.armazem.xml->pool().Ocupados(); }
    QString Ativa() {
        QStringList r;
        QWidget* p = t.janela->PageControl1->ActivePage();
        while (p) {
            r << p->objectName();
            auto* pc = p->findChild<ui::PageControl*>(QString(), Qt::FindDirectChildrenOnly);
            p = pc ? pc->ActivePage() : nullptr;
        }
        return r.join(QLatin1Char('/'));
    }
    void Esc() { t.janela->FormKeyPress(QChar(27)); }

    JanelaImportacao t;
    TFrIniDllXmlNfe2Consultas* consultas = nullptr;
    int livres = 0;
};

TEST_F(JanelaConsultas, WindowButtonsOpenThePagesAndEscWalksBackToTheMainPage) {
    TFrIniDllXmlNfe2& w = *t.janela;
    w.Button10->click();
    EXPECT_EQ(Ativa(), QStringLiteral("TabSheet6/TabSheet6_1"));
    consultas->Botao(QStringLiteral("Button11"))->click();
    EXPECT_EQ(Ativa(), QStringLiteral("TabSheet6/TabSheet6_2/TabSheet6_2_1"));
    EXPECT_EQ(Livres(), livres - 1);
    Esc();
    EXPECT_EQ(Ativa(), QStringLiteral("TabSheet6/TabSheet6_1"));
    EXPECT_EQ(Livres(), livres);
    Esc();
    EXPECT_EQ(Ativa(), QStringLiteral("TabSheet1"));

    w.Button34->click();
    EXPECT_EQ(Ativa(), QStringLiteral("TabSheet9/TabSheet9_1"));
    consultas->Botao(QStringLiteral("Button36"))->click();
    EXPECT_EQ(Ativa(), QStringLiteral("TabSheet9/TabSheet9_3"));
    Esc();
    Esc();
    EXPECT_EQ(Ativa(), QStringLiteral("TabSheet1"));
    EXPECT_EQ(Livres(), livres);

    w.Button27->click();
    EXPECT_EQ(t.dialogos().messages(), QStringList{t.armazem.Caminho()});
}

TEST_F(JanelaConsultas, MaintenanceButtonsOnThePagesReachTheWindow) {
    TFrIniDllXmlNfe2& w = *t.janela;
    for (const char* b : {"Button63", "Button47", "Button52"}) EXPECT_TRUE(consultas->Botao(QLatin1String(b))->isEnabled()) << b;
    // Nothing selected in the register: the batch deletion says so.
    consultas->Botao(QStringLiteral("Button63"))->click();
    EXPECT_EQ(t.dialogos().messages(), QStringList{QString::fromUtf8("nenhuma importação selecionada")});
    // The folder replacement refills the file-names page through the pages.
    w.Button10->click();
    ASSERT_TRUE(w.MostraNomesArquivos);
    w.MostraNomesArquivos();
    EXPECT_EQ(Ativa(), QStringLiteral("TabSheet6/TabSheet6_2/TabSheet6_2_6"));
    EXPECT_NE(consultas->Grade(QStringLiteral("DBGrid24"))->dataSource(), nullptr);
}

TEST_F(JanelaConsultas, ANoteImportedThroughTheWindowIsShownFromItsBatchWithItsItem) {
    TFrIniDllXmlNfe2& w = *t.janela;
    const QString pasta = t.armazem.pasta.file(QStringLiteral("xml"));
    GravaArquivo(pasta + QStringLiteral("/n7.xml"), NotaAutorizada(7));
    w.Button3->click();
    w.Edit1->setText(QStringLiteral("LOTE DA JANELA"));
    w.ListBox1->addItem(pasta);
    t.dialogos().answerYes().answerYes();
    w.Button8->click();
    ASSERT_EQ(t.Linhas(QStringLiteral("SELECT COUNT(*) FROM X001_IDE")), QStringList{"1"});
    t.dialogos().clear();

    TFrExibeNfeFbTxt2 viewer(t.armazem.xml.get());
    QStringList visto;
    viewer.MostraModal = [&] {
        visto << viewer.ValoresCab[3]->text();  // NNF
        viewer.ExibeDetalhesItem();
        visto << LinhasDaGrade(viewer.DBGridItem, {"CPROD", "CFOP"});
        visto << LinhasDaGrade(viewer.Grade(QStringLiteral("Abre_X151_ICMS00")), {"CST", "VICMS"});
        return int(QDialog::Rejected);
    };
    consultas->Visualizador = [&viewer]() -> TFrExibeNfeFbTxt2& { return viewer; };
    w.Button10->click();
    consultas->Botao(QStringLiteral("Button11"))->click();
    consultas->DBGrid1DblClick();
    EXPECT_EQ(consultas->EditDescricao->text(), QStringLiteral("LOTE DA JANELA"));
    t.dialogos().answerYes();
    consultas->DBGrid2DblClick();
    // The note of the fixture: number 7, one item P1 with CFOP 5102 and its
    // ICMS00 of 1.70.
    EXPECT_EQ(visto, (QStringList{"7", "P1|5102", "0|1,7"}));
    EXPECT_EQ(Livres(), livres - 2);
}

}  // namespace
