// The company MVA tables window: the picker walked down from a validity
// period to a sub-item, reuse sets saved from an item's sub-items and added
// to another item, all on a real audit database.

#include "JanelasMvaTeste.h"

#include "SaidasComDigitacao.h"

#include "mva/TFrCadMva.h"

#include <QGroupBox>
#include <QMap>
#include <QPushButton>

#include <memory>

namespace {

class CadMva : public JanelasMva {
protected:
    void SetUp() override {
        JanelasMva::SetUp();
        janela = std::make_unique<TFrCadMva>();
    }
    void TearDown() override {
        janela.reset();
        JanelasMva::TearDown();
    }
    // From the validity periods down to the sub-items of an item of
    // subgroup 20, by double clicks.
    void AbreSubitens(int item) {
        janela->AbreVigenciasMva(QString());
        Posiciona(janela->DBGrid1, "CODIGO", QStringLiteral("1"));
        janela->DBGrid1DblClick();
        Posiciona(janela->DBGrid2, "CODIGO", QStringLiteral("10"));
        janela->DBGrid2DblClick();
        Posiciona(janela->DBGrid3, "CODIGO", QStringLiteral("20"));
        janela->DBGrid3DblClick();
        Posiciona(janela->DBGrid4, "CODIGO", QString::number(item));
        janela->DBGrid4DblClick();
        ASSERT_EQ(janela->PageControlTab2->ActivePage(), janela->TabSheet2_5);
    }
    // Saves the sub-items shown as a reuse set, answering the confirmation.
    void SalvaConjunto(int item, bool sim = true) {
        AbreSubitens(item);
        dialogos.answerQuestion(sim);
        janela->Button26->click();
    }
    // From the sub-items page back to the items, onto an item, and on to
    // the reuse sets, standing on the set taken from origem.
    void VaiAoReuso(int item, int origem) {
        janela->BitBtn7->click();
        Posiciona(janela->DBGrid4, "CODIGO", QString::number(item));
        janela->Button25->click();
        ASSERT_EQ(janela->PageControlTab2->ActivePage(), janela->TabSheet2_6);
        Posiciona(janela->DBGrid6, "COD_ITEM", QString::number(origem));
    }
    QStringList Conjuntos() {
        return Linhas(QStringLiteral("SELECT COD_ITEM, COM_4_PERC, COM_7_PERC, COM_12_PERC FROM AUD_106MVA_CONJUNTO ORDER BY CODIGO"));
    }
    QStringList Subitens(int item) {
        return Linhas(QStringLiteral("SELECT DESCRICAO, MVA, ITEM_ANEXO1 FROM AUD_103MVA_SUBITENS WHERE CODITEM = %1 "
                                     "ORDER BY CODIGO")
                          .arg(item));
    }

    std::unique_ptr<TFrCadMva> janela;
};

TEST_F(CadMva, ThePickerReturnsTheDoubleClickedSubItemWithEveryLevelAndNothingWhenCancelled) {
    const struct {
        const char* caso;
        int item;
        const char* subitem;  // row double clicked; empty: the window is left with Esc
        bool ok;
        const char* esperado;  // sub-item|MVA|item|subgroup|group|validity|its start
    } casos[] = {
        {"sub-item 302 of item 30", 30, "302", true, "302|COM CREDITO DE 7%|51,98|30|20|10|1|01/01/2024"},
        {"the last sub-item by key of item 33", 33, "334", true, "334|COM CREDITO DE 12%|10|33|20|10|1|01/01/2024"},
        {"cancelled after walking down", 30, "", false, "0||0||||0|"},
        // A double click on an empty page confirms nothing.
        {"double click on an item without sub-items", 31, "-", false, "0||0||||0|"},
    };
    for (const auto& c : casos) {
        janela->MostraModal = [&] {
            AbreSubitens(c.item);
            const QString sub = QLatin1String(c.subitem);
            if (sub.isEmpty()) return int(QDialog::Rejected);
            if (sub != QLatin1String("-")) Posiciona(janela->DBGrid5, "CODIGO", sub);
            janela->DBGrid5DblClick();
            return janela->result();
        };
        janela->setResult(QDialog::Rejected);
        const TInfMva r = janela->SelecionaMva();
        EXPECT_EQ(r.Ok(), c.ok) << c.caso;
        const QString obtido = QStringList{QString::number(r.SubItem.CODIGO), r.SubItem.DESCRICAO,
                                           QString::number(r.SubItem.MVA).replace(QLatin1Char('.'), QLatin1Char(',')),
                                           r.Item2.CODIGO, r.SubGrupo.CODIGO, r.Grupo.CODIGO,
                                           QString::number(r.Vigencia.CODIGO), r.Vigencia.DATA_INICIO}
                                   .join(QLatin1Char('|'));
        EXPECT_EQ(obtido, QLatin1String(c.esperado)) << c.caso;
        // Every grid's query went back to the pool.
        EXPECT_EQ(dm.pool().Ocupados(), 0) << c.caso;
        EXPECT_EQ(janela->DBGrid5->dataSource(), nullptr) << c.caso;
    }
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n');
}

TEST_F(CadMva, WalkingDownAndBackShowsEachLevelAndAnEmptyLevelStopsTheWalk) {
    janela->AbreVigenciasMva(QString());
    // Validity periods in their own order (NORDEM) before their keys.
    EXPECT_EQ(Grade(janela->DBGrid1, {"CODIGO", "DESCRICAO"}), (QStringList{"2|2023 TABELA 2", "1|2024 TABELA 1"}));
    Posiciona(janela->DBGrid1, "CODIGO", QStringLiteral("1"));
    janela->DBGrid1DblClick();
    EXPECT_EQ(Grade(janela->DBGrid2, {"CODIGO"}), (QStringList{"10", "11"}));
    // Group 11 has no subgroup: its page opens empty and a double click
    // there says so in the error box, leaving the page as it was.
    Posiciona(janela->DBGrid2, "CODIGO", QStringLiteral("11"));
    emit janela->DBGrid2->doubleClicked(QModelIndex());
    ASSERT_EQ(janela->PageControlTab2->ActivePage(), janela->TabSheet2_3);
    EXPECT_TRUE(Grade(janela->DBGrid3, {"CODIGO"}).isEmpty());
    emit janela->DBGrid3->doubleClicked(QModelIndex());
    EXPECT_EQ(Erros(), QStringList{"nenhum registro selecionado"});
    EXPECT_EQ(janela->PageControlTab2->ActivePage(), janela->TabSheet2_3);
    // Back up: each return gives its grid's query back.
    const int antes = dm.pool().Ocupados();
    janela->BitBtn5->click();
    EXPECT_EQ(janela->PageControlTab2->ActivePage(), janela->TabSheet2_2);
    EXPECT_EQ(dm.pool().Ocupados(), antes - 1);
    janela->BitBtn4->click();
    EXPECT_EQ(janela->PageControlTab2->ActivePage(), janela->TabSheet2_1);
    // The reuse page returns to the items page, also when reached from the
    // sub-items page.
    AbreSubitens(30);
    janela->Button27->click();
    ASSERT_EQ(janela->PageControlTab2->ActivePage(), janela->TabSheet2_6);
    janela->BitBtn8->click();
    EXPECT_EQ(janela->PageControlTab2->ActivePage(), janela->TabSheet2_4);
    EXPECT_EQ(janela->DBGrid6->dataSource(), nullptr);
}

TEST_F(CadMva, AReuseSetTakesTheFirstThreeSubItemsByKeyAsFourSevenAndTwelvePercent) {
    const struct {
        int item;
        const char* conjunto;   // COD_ITEM|4 %|7 %|12 %
        const char* pergunta;   // the rate lines of the confirmation
    } casos[] = {
        {30, "30|56,87|51,98|43,81",
         "com crédito de 4%: subítem 301 - COM CREDITO DE 4% - MVA 56,87\n"
         "com crédito de 7%: subítem 302 - COM CREDITO DE 7% - MVA 51,98\n"
         "com crédito de 12%: subítem 303 - COM CREDITO DE 12% - MVA 43,81"},
        // Two sub-items: the 12 % stays empty.
        {32, "32|30|40|",
         "com crédito de 4%: subítem 321 - A - MVA 30\n"
         "com crédito de 7%: subítem 322 - B - MVA 40\n"
         "com crédito de 12%: nenhum subítem (fica vazio)"},
        // Four sub-items: the first three by key, whatever their names; the
        // fourth is not read.
        {33, "33|20|25|15",
         "com crédito de 4%: subítem 331 - Z - MVA 20\n"
         "com crédito de 7%: subítem 332 - Y - MVA 25\n"
         "com crédito de 12%: subítem 333 - X - MVA 15"},
    };
    for (const auto& c : casos) {
        dialogos.clear();
        SalvaConjunto(c.item);
        ASSERT_EQ(dialogos.questions().size(), 1) << c.item;
        EXPECT_EQ(dialogos.questions()[0], QStringLiteral("grava como conjunto de reuso do ítem ") +
                                               QString::number(c.item) + QStringLiteral(":\n") +
                                               QString::fromUtf8(c.pergunta) + QStringLiteral("\n\nconfirma?"));
        EXPECT_EQ(Conjuntos().value(Conjuntos().size() - 1), QLatin1String(c.conjunto)) << c.item;
        EXPECT_EQ(Avisos(), QStringList{"gravado"}) << c.item;
    }
    EXPECT_EQ(Conjuntos().size(), 3);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n');
}

TEST_F(CadMva, AnEmptySubItemPageOrANoToTheConfirmationSavesNoReuseSet) {
    AbreSubitens(31);
    janela->Button26->click();
    EXPECT_EQ(Avisos(), QStringList{"nenhum subítem nesta página: nenhum conjunto de reuso gravado"});
    EXPECT_TRUE(dialogos.questions().isEmpty());
    SalvaConjunto(30, false);
    EXPECT_TRUE(Conjuntos().isEmpty());
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n');
    EXPECT_TRUE(relatos.empty());
}

TEST_F(CadMva, ASavedSetAddedToAnotherItemGivesItThreeSubItemsWithTheSetsMvas) {
    SalvaConjunto(30);
    VaiAoReuso(31, 30);
    dialogos.clear();
    dialogos.answerYes();
    janela->Button28->click();
    EXPECT_EQ(dialogos.questions(), QStringList{"adiciona o registro abaixo selecionado aos SUB-ITENS do ítem atual?"});
    // The annex reference is that of the item the set was saved from.
    EXPECT_EQ(Subitens(31), (QStringList{"COM CREDITO DE 4%|56,87|10.1", "COM CREDITO DE 7%|51,98|10.1",
                                         "COM CREDITO DE 12%|43,81|10.1"}));
    EXPECT_EQ(Avisos(), QStringList{"sub ítens adicionados"});

    // Pressed again for the same item: it asks first, and No adds nothing.
    dialogos.clear();
    dialogos.answerYes().answerNo();
    janela->Button28->click();
    ASSERT_EQ(dialogos.questions().size(), 2);
    EXPECT_EQ(dialogos.questions()[1], QStringLiteral("o ítem 31 já tem subítens com crédito de 4%, 7% ou 12%:\n"
                                                      "1001 - COM CREDITO DE 4%\n1002 - COM CREDITO DE 7%\n"
                                                      "1003 - COM CREDITO DE 12%\n\nadiciona outros três subítens mesmo assim?"));
    EXPECT_EQ(Subitens(31).size(), 3);
    // Yes to both adds three more.
    dialogos.clear();
    dialogos.answerYes().answerYes();
    janela->Button28->click();
    EXPECT_EQ(Subitens(31).size(), 6);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n');
}

TEST_F(CadMva, ASetWhoseThirdSubItemCannotBeWrittenLeavesTheItemAsItWas) {
    // Item 32's set has no 12 % MVA: the third sub-item breaks the NOT NULL
    // MVA column, after the first two were sent.
    SalvaConjunto(32);
    VaiAoReuso(31, 32);
    dialogos.clear();
    dialogos.answerYes();
    janela->Button28->click();
    EXPECT_TRUE(Subitens(31).isEmpty());
    ASSERT_EQ(Erros().size(), 1);
    EXPECT_TRUE(Erros()[0].startsWith(QStringLiteral("ERRO ROTINA TFrCadMva::Button28Click: nenhum subítem adicionado\n")))
        << Erros()[0];
    // The message window got the failing command.
    ASSERT_EQ(relatos.size(), 1u);
    EXPECT_TRUE(relatos[0].linhas.join('\n').contains(QStringLiteral("'COM CREDITO DE 12%'"))) << relatos[0].linhas.join('\n');
    EXPECT_FALSE(Avisos().contains(QStringLiteral("sub ítens adicionados")));
    // The window still works: item 30's set goes in whole.
    dialogos.clear();
    janela->BitBtn8->click();
    Posiciona(janela->DBGrid4, "CODIGO", QStringLiteral("30"));
    janela->DBGrid4DblClick();
    dialogos.answerYes();
    janela->Button26->click();
    VaiAoReuso(31, 30);
    dialogos.answerYes();
    janela->Button28->click();
    EXPECT_EQ(Subitens(31).size(), 3);
}

TEST_F(CadMva, AddingASetNeedsASetAndAnItemOnTheirPages) {
    // The reuse page reached without an item page behind it.
    janela->AbreConjuntosReusoMva(QString());
    janela->Button28->click();
    EXPECT_EQ(Erros(), QStringList{"nenhum conjunto de reuso selecionado"});
    SalvaConjunto(30);
    janela->BitBtn7->click();
    janela->BitBtn6->click();  // items page left: no current item
    janela->Button27->click();
    dialogos.clear();
    janela->Button28->click();
    EXPECT_EQ(Erros(), QStringList{"nenhum ítem atual: abra os ÍTENS DE MVA´s e selecione o ítem"});
    EXPECT_TRUE(dialogos.questions().isEmpty());
}

TEST_F(CadMva, ButtonsWithoutBehaviourAreShownDisabledAndTheWindowIsPhotographed) {
    ASSERT_EQ(janela->BotoesCadastro.size(), 24);
    for (QPushButton* b : janela->BotoesCadastro) EXPECT_FALSE(b->isEnabled()) << b->objectName();
    for (QGroupBox* g : janela->GruposEdicao) EXPECT_TRUE(g->isHidden()) << g->objectName();
    for (QPushButton* b : {janela->Button25, janela->Button26, janela->Button27, janela->Button28, janela->BitBtn1})
        EXPECT_TRUE(b->isEnabled()) << b->objectName();
    EXPECT_FALSE(janela->PageControl1->TabsVisible());
    EXPECT_FALSE(janela->PageControlTab2->TabsVisible());
    SalvaConjunto(30);
    Fotografa(janela.get(), QStringLiteral("TFrCadMva_subitens"));
    janela->Button27->click();
    Fotografa(janela.get(), QStringLiteral("TFrCadMva_reuso"));
}

// The window searched by what it holds, as built and at its deepest page:
// the only panels with a save beside boxes are the edit groups, never shown
// and with a save that is disabled (it has no action), so nothing can be typed
// there; any other panel off the question is named.
TEST_F(CadMva, NoPanelKeepsTypingOffTheQuestionButTheEditGroupsNeverShown) {
    QMap<QString, QString> permitidos;
    for (QGroupBox* g : janela->GruposEdicao)
        for (QPushButton* b : g->findChildren<QPushButton*>())
            if (registros::EBotaoSalva(b))
                permitidos.insert(QStringLiteral("FrCadMva:") + b->objectName(),
                                  QStringLiteral("an edit group kept hidden, its save disabled and without an action"));
    ASSERT_EQ(permitidos.size(), 6);
    QStringList vistos;
    EXPECT_TRUE(saidasdigitadas::ForaDaPergunta(*janela, permitidos, &vistos).isEmpty());
    AbreSubitens(30);
    EXPECT_TRUE(saidasdigitadas::ForaDaPergunta(*janela, permitidos, &vistos).isEmpty());
    EXPECT_EQ(vistos.size(), permitidos.size()) << vistos.join(' ').toStdString();
    for (QGroupBox* g : janela->GruposEdicao) {
        EXPECT_TRUE(g->isHidden()) << g->objectName();
        for (QPushButton* b : g->findChildren<QPushButton*>()) EXPECT_FALSE(b->isEnabled()) << b->objectName();
    }
}

}  // namespace
