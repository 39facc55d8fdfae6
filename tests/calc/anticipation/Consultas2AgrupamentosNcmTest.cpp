// The groupings of entry items by NCM of the second query window: the
// grouping test page, the entry NCM grouping pages and the new anticipation
// definition page, over the audit of AgrupamentosNcmTeste.h.

#include "AgrupamentosNcmTeste.h"
#include "common/JanelaSobDemanda.h"
#include "registers/TFrCadastros.h"

#include <QPushButton>

namespace {

// ==================================================== the grouping test page

TEST_F(AgrupamentosNcm, NovoGroupsTheEstablishmentsItemsFromOtherStatesByTheBaseDate) {
    QStringList linhas, tabela;
    QWidget *pagina = nullptr, *sub = nullptr;
    // The lambda does not run at this point. It is kept and runs while ExecutaAtribuiCodMva,
    // called further down, has the page open. Whatever depends on the open page is read inside it
    // into locals captured by reference; by the time the call returns the grids hold no data
    // source, so the rows could no longer be read.
    Mostrando([&] {
        p->Button90->click();
        linhas = Grade(t->DBGrid55, QStringList(grupo) << QStringLiteral("QUANT"));
        tabela = Campos(t->DBGrid51);
        pagina = Ativa(p->PageControlTab5);
        sub = Ativa(t->PageControlTab5_6);
        janela->resize(1400, 800);
        // A failed ASSERT inside a lambda leaves the lambda, not the test. The steps after it
        // would be skipped, here the click that gives the grids back, while the expectations after
        // the modal call would still run.
        ASSERT_TRUE(janela->grab().save(testsupport::pagesForReview() + QStringLiteral("/consultas2_5_6_teste.png")));
        // This click comes last because it detaches the data sources of both grids. Rows, field
        // names and active pages must have been collected before it.
        t->BitBtn95->click();
    });
    janela->ExecutaAtribuiCodMva();
    EXPECT_TRUE(Mensagens(true).isEmpty()) << Mensagens(true).join('\n').toStdString();
    // Item 5 is of 2023 and item 9 of 2024 by their base dates; 7 (home
    // state) and 8 (establishment 2) are in no group.
    EXPECT_EQ(Ordenadas(linhas), Ordenadas({"01012100|2023|6102|060|40|1|1", "01012100|2024|6102|060|40|1|2",
                                            "01012100|2024|6102|060|||1", "01012100|2024|6102|060||2|1",
                                            "01012100|2024|6102||||1", "01012100|2024|6403|060|||1",
                                            "2203'00|2024|6102|060|||1", "99999999|2024|6102|060|||1"}));
    // The order counts here: Campos returns the grid's fields as they are laid out, and the list
    // is compared without sorting, unlike the rows above.
    EXPECT_EQ(tabela, (QStringList{"CODIGO", "NCM", "ANO", "CFOP", "CST", "COD_MVA", "QUANT", "PASSOU", "EMIT_UF",
                                   "ALIQCRED_ADMITIDA", "CONTROLE"}));
    EXPECT_EQ(pagina, t->TabSheet5_6);
    EXPECT_EQ(sub, t->TabSheet5_6_1);
    // Its two sub-pages are reached by their tabs.
    EXPECT_TRUE(t->PageControlTab5_6->TabsVisible());
    // "&Retorna" gave both grids back.
    EXPECT_EQ(t->DBGrid55->dataSource(), nullptr);
    EXPECT_EQ(t->DBGrid51->dataSource(), nullptr);
    // The lookup and the NCM structure are reachable.
    for (QPushButton* b : {t->Button91, t->Button93}) EXPECT_TRUE(b->isEnabled()) << b->text().toStdString();
    // With this box off, a code chosen for a row also replaces a code its items already have, so
    // the starting state decides how far a first search reaches.
    EXPECT_FALSE(t->CheckBox27->isChecked());
}

// The correction happens inside the fill itself: one click on Button90 shows two messages, writes
// the missing dates and then lists the groups with the corrected years, so the rows can be read
// straight after the click.
TEST_F(AgrupamentosNcm, ItemsWithoutBaseDateTakeTheirEmissionDateOnceAndTheMessageSaysSo) {
    // 12 lacks its base date; 13 lacks both dates and cannot be corrected.
    const QString c = QStringLiteral("NCM, CFOP, CST, DATAENT_CONFIRM, DATABASE_ANTEC, DATAEMI");
    // The two dates given are of different years on purpose of telling them apart: entry confirmed
    // on 2024-03-10, emission on 2023-06-01. Finding the item in a 2023 group shows that the
    // emission date was taken, not the entry date.
    Item(12, 100, c, QStringLiteral("'01012100', '6102', '060', '2024-03-10', NULL, '2023-06-01'"));
    Item(13, 100, c, QStringLiteral("'01012100', '6102', '060', '2024-03-10', NULL, NULL"));
    QStringList linhas;
    // Starting at -1, a value no count can have, makes the check on it fail if the lambda is not
    // run.
    int mensagensDepois = -1;
    Mostrando([&] {
        p->Button90->click();
        linhas = Grade(t->DBGrid55, QStringList(grupo) << QStringLiteral("QUANT"));
        // A second fill finds only item 13: nothing more to correct.
        t->NovoCsAgrupNcm(QString());
        // The count is taken inside the lambda, right after the second fill. The first fill
        // accounts for two messages, so 2 means the second one added none, although item 13 still
        // lacks its base date.
        mensagensDepois = int(Mensagens(false).size());
    });
    janela->ExecutaAtribuiCodMva();
    const QStringList m = Mensagens(false);
    ASSERT_EQ(m.size(), 2) << m.join('\n').toStdString();
    EXPECT_EQ(m[0], QStringLiteral("existem registros sem o devido preenchimento do campo \"DATABASE_ANTEC\"\n\n"
                                   "tal distorção será corrigido agora.\n\napós a correção continue esta operação"));
    EXPECT_EQ(m[1], QStringLiteral("campo \"DATABASE_ANTEC\" atualizado com base no campo \"DATAEMI\""));
    EXPECT_EQ(mensagensDepois, 2);
    fb::Query q(aud, &aud.DefaultTransaction());
    q.setSql(QStringLiteral("SELECT CODIGO, DATABASE_ANTEC FROM AUD_ENT001_ITENS WHERE CODIGO IN (12, 13) ORDER BY 1"));
    q.Open();
    // The query is ordered by key, so the first record is item 12 and the one after Next is item
    // 13.
    EXPECT_EQ(q.Fields(1).AsDate(), QDate(2023, 6, 1));
    q.Next();
    EXPECT_TRUE(q.Fields(1).IsNull());
    // 12 joins the 2023 group of item 5's key without code; 13 is shown in a
    // group without year.
    EXPECT_TRUE(linhas.contains(QStringLiteral("01012100|2023|6102|060|||1"))) << linhas.join(' ').toStdString();
    // The two bars in a row are the empty year. Item 13 stays visible in the grouping instead of
    // being dropped for lack of a date.
    EXPECT_TRUE(linhas.contains(QStringLiteral("01012100||6102|060|||1"))) << linhas.join(' ').toStdString();
}

// The double click takes its group from the current row of the upper grid and fills the second
// grid with that group's items, one line per item, then changes to the other sub-page. NULL
// columns have to match as well: the group with neither CST, code nor PASSOU must list its one
// item.
TEST_F(AgrupamentosNcm, ADoubleClickListsTheItemsOfThatGroup) {
    struct Caso {
        // Six values joined by bars in the order NCM, ANO, CFOP, CST, COD_MVA, PASSOU, with
        // nothing between the bars for NULL. "01012100|2024|6102|||" is therefore a group without
        // CST, code or PASSOU.
        const char* linha;
        QStringList itens;
    };
    const Caso casos[] = {
        // Items 6 and 9: 9 was confirmed in 2023 but its base date is of 2024.
        {"01012100|2024|6102|060|40|1", {"01012100|2024|6102|060|40|1", "01012100|2024|6102|060|40|1"}},
        {"01012100|2024|6102|||", {"01012100|2024|6102|||"}},
        {"2203'00|2024|6102|060||", {"2203'00|2024|6102|060||"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linha);
        QStringList itens;
        QWidget* sub = nullptr;
        Mostrando([&] {
            p->Button90->click();
            Linha(t->DBGrid55, grupo, QLatin1String(c.linha));
            // The index sent is an invalid one and names no row. The group comes from the row that
            // Linha made current, so that call has to stay before the signal.
            emit t->DBGrid55->doubleClicked(QModelIndex());
            // The items are read with the group's own columns, so two items of one group appear as
            // two equal lines. The length of the list tells how many items were found.
            itens = Grade(t->DBGrid56, grupo);
            sub = Ativa(t->PageControlTab5_6);
        });
        janela->ExecutaAtribuiCodMva();
        EXPECT_EQ(itens, c.itens);
        EXPECT_EQ(sub, t->TabSheet5_6_2);
    }
}

// Each case: the row searched, the answer of the lookup, "Somente aos
// Vazios", what is set up first, and the items that change.
struct CasoDecisao {
    const char* nome;
    const char* linha;
    // Codigo41 answers with a sub-item the register has, Codigo99 with the same record under a key
    // it lacks, SemCodigo with an accepted answer that carries no code, and Cancela with a TInfMva
    // left as constructed.
    enum Resposta { Codigo41, Codigo99, SemCodigo, Cancela } resposta;
    bool somenteVazios;
    const char* antes;  // SQL run before the search, or nullptr
    bool consulta;      // whether the lookup is asked at all
    // Item key to its expected "COD_MVA|PASSOU" after the case: {1, "41|1"} means that item 1 got
    // code 41 and PASSOU 1, "|2" that it has no code and PASSOU 2. Items not listed must still
    // have their starting values, so an empty map asserts that nothing was written.
    std::map<int, QString> mudados;
    const char* mensagem;  // start of the first message, or nullptr
};

// Each case searches one grouped row with a scripted lookup and then compares all the items, not
// just those of the row. A write that reached a sibling group, another year or another
// establishment would show up as a difference.
TEST_F(AgrupamentosNcm, EachLookupAnswerWritesTheGroupsItemsByTheBaseDate) {
    const std::vector<CasoDecisao> casos = {
        // Only the row's own items: the undecided item 1 of the base year
        // 2024. Its siblings of the same key keep their decisions: 6 and 9
        // under code 40, 10 with PASSOU 2; 5 (base 2023) is of another year;
        // 7 and 8 are out of the grouping's scope.
        {"a code for the undecided group", "01012100|2024|6102|060||", CasoDecisao::Codigo41, false, nullptr, true,
         {{1, "41|1"}}, nullptr},
        // The row decided under 40 gets 41: its items 6 and 9 (9 confirmed in
        // 2023, base 2024), the undecided 1 and the 10 of PASSOU 2 stay.
        {"a new code for the decided group", "01012100|2024|6102|060|40|1", CasoDecisao::Codigo41, false, nullptr,
         true, {{6, "41|1"}, {9, "41|1"}}, nullptr},
        {"a code for the NULL CST group", "01012100|2024|6102|||", CasoDecisao::Codigo41, false, nullptr, true,
         {{2, "41|1"}}, nullptr},
        {"a code for the NCM with an apostrophe", "2203'00|2024|6102|060||", CasoDecisao::Codigo41, false, nullptr,
         true, {{4, "41|1"}}, nullptr},
        {"a code for the 2023 group", "01012100|2023|6102|060|40|1", CasoDecisao::Codigo41, false, nullptr, true,
         {{5, "41|1"}}, nullptr},
        // With the box the row's items without a code get it: item 1 of the
        // undecided row, the row of PASSOU 2 (item 10, no code) too...
        {"a code, only to the empty ones", "01012100|2024|6102|060||", CasoDecisao::Codigo41, true, nullptr, true,
         {{1, "41|1"}}, nullptr},
        {"a code for the row of PASSOU 2, only to the empty ones", "01012100|2024|6102|060||2",
         CasoDecisao::Codigo41, true, nullptr, true, {{10, "41|1"}}, nullptr},
        // ...and the items of a row decided under 40 keep their code.
        {"a code from the decided row, only to the empty ones", "01012100|2024|6102|060|40|1", CasoDecisao::Codigo41,
         true, nullptr, true, {}, nullptr},
        // PASSOU 2 without code: the row's own items.
        {"no code for the undecided group", "01012100|2024|6102|060||", CasoDecisao::SemCodigo, false, nullptr, true,
         {{1, "|2"}}, nullptr},
        {"no code for the decided group", "01012100|2024|6102|060|40|1", CasoDecisao::SemCodigo, false, nullptr, true,
         {{6, "|2"}, {9, "|2"}}, nullptr},
        {"the lookup cancelled", "01012100|2024|6102|060||", CasoDecisao::Cancela, false, nullptr, true, {}, nullptr},
        // A code the register does not hold is never written.
        {"a code missing from the sub-items", "01012100|2024|6102|060||", CasoDecisao::Codigo99, false, nullptr, true,
         {}, nullptr},
        {"an NCM the register does not cover", "99999999|2024|6102|060||", CasoDecisao::Codigo41, false, nullptr,
         false, {}, "NCM 99999999 NÃO ESTá no anexo de MVAs de 2024"},
        {"an item without confirmed entry date", "01012100|2024|6102|060||", CasoDecisao::Codigo41, false,
         "UPDATE AUD_ENT001_ITENS SET DATAENT_CONFIRM = NULL WHERE CODIGO = 8", true, {},
         "existem ítens de entradas sem DATA DE ENTRADA confirmada"},
    };
    for (const CasoDecisao& c : casos) {
        SCOPED_TRACE(c.nome);
        // The cases share one database and most of them write to it, so the starting decisions are
        // set again before each one. Without this the second case would find item 1 already under
        // code 41.
        Decisoes();
        // The statement runs after Decisoes, so it acts on the restored items. The one case that
        // uses it, clearing the entry date of item 8, is the last of the list, and no later case
        // runs with that date missing.
        if (c.antes) Sql(QLatin1String(c.antes));
        dialogos.clear();
        QStringList perguntas;
        // The choice reaches NovoBuscaMva through the box, since the arguments of the call below
        // are the same in every case. It is set in each pass because the box keeps its state from
        // one case to the next.
        t->CheckBox27->setChecked(c.somenteVazios);
        // This hook answers in place of the lookup window and records what it was asked. It
        // captures locals of the loop body by reference, so it is assigned again in each pass and
        // must not be called once the pass is over.
        t->SelecionaMvaPeloNcmNovo = [&](const QString& data, TNovoAssocNcmMva g) {
            perguntas << data + QLatin1Char('|') + g.NCM + QLatin1Char('|') + g.ANO + QLatin1Char('|') + g.CFOP +
                             QLatin1Char('|') + g.CST + QLatin1Char('|') + QString::number(g.PASSOU) +
                             QLatin1Char('|') + g.CodEstab;
            // Returned unchanged, this is the cancelled answer. The branches below fill it for the
            // other three.
            TInfMva r;
            if (c.resposta == CasoDecisao::Codigo41) r = dm.Aud_PegaDadosMvaSubItem(QStringLiteral("41"));
            if (c.resposta == CasoDecisao::Codigo99) {
                // Starting from the real sub-item 41 and changing just its key gives an answer
                // that looks like a normal pick. The refusal must then come from checking the key
                // against the register, not from an incomplete answer.
                r = dm.Aud_PegaDadosMvaSubItem(QStringLiteral("41"));
                r.SubItem.CODIGO = 99;
            }
            // Both members are needed: ok marks the answer as accepted and SemCodMva says that
            // there is no code. The group's items are then expected with PASSOU 2 and an empty
            // code.
            if (c.resposta == CasoDecisao::SemCodigo) {
                r.ok = true;
                r.SemCodMva = 1;
            }
            return r;
        };
        Mostrando([&] {
            p->Button90->click();
            Linha(t->DBGrid55, grupo, QLatin1String(c.linha));
            // The routine is called directly instead of through its button. Inside janela::Protege
            // a failure, such as the one of code 99, is expected to end as one error message and
            // not to leave the lambda as an exception.
            janela::Protege([&] { t->NovoBuscaMva(t->DBGrid55, true, false); });
        });
        janela->ExecutaAtribuiCodMva();
        // Code 99 is the one case that ends in an error. Its map of changes is empty as well, so
        // the item comparison below also shows that nothing was written before the error.
        if (c.resposta == CasoDecisao::Codigo99) {
            ASSERT_EQ(Mensagens(true).size(), 1);
            EXPECT_TRUE(Mensagens(true)[0].contains(QStringLiteral("SubItem mva não encontrado")))
                << Mensagens(true)[0].toStdString();
        } else {
            EXPECT_EQ(Mensagens(true), QStringList());
        }
        EXPECT_EQ(Itens(), Esperado(c.mudados));
        // Empty parts are kept by split, so each row gives six elements and chave[5], PASSOU, can
        // be read even when it is NULL.
        const QStringList chave = QString::fromUtf8(c.linha).split(QLatin1Char('|'));
        if (c.consulta) {
            // The lookup gets 1 January of the group's year and the group.
            const QString passou = chave[5].isEmpty() ? QStringLiteral("0") : chave[5];
            // For the undecided row of 01012100 the text is
            // "01/01/2024|01012100|2024|6102|060|0|1": the date, the NCM, year, CFOP and CST,
            // PASSOU with NULL turned into 0, and the establishment. Comparing with a list of one
            // element also proves that the lookup was asked once.
            EXPECT_EQ(perguntas, QStringList{QStringLiteral("01/01/") + chave[1] + QLatin1Char('|') + chave[0] +
                                             QLatin1Char('|') + chave[1] + QLatin1Char('|') + chave[2] +
                                             QLatin1Char('|') + chave[3] + QLatin1Char('|') + passou +
                                             QStringLiteral("|1")});
        } else {
            // An NCM outside the register is reported before any lookup. The missing entry date is
            // different: there the lookup is asked and answers 41, yet no item changes.
            EXPECT_TRUE(perguntas.isEmpty());
        }
        if (c.mensagem) {
            ASSERT_FALSE(Mensagens(false).isEmpty());
            // The start of the text is enough because a case names just the beginning of its
            // message. Cases without a message must have shown none at all.
            EXPECT_TRUE(Mensagens(false)[0].startsWith(QString::fromUtf8(c.mensagem)))
                << Mensagens(false)[0].toStdString();
        } else {
            EXPECT_TRUE(Mensagens(false).isEmpty()) << Mensagens(false).join('\n').toStdString();
        }
    }
}

// Writing the code changes the group's own key, so the row searched no longer exists under its old
// values when the grids are filled again. The cursor has to be put back by position and not by
// looking the old row up.
TEST_F(AgrupamentosNcm, AfterADecisionBothGridsAreFilledAgainAtTheSameRowAndColumn) {
    t->SelecionaMvaPeloNcmNovo = [this](const QString&, TNovoAssocNcmMva) {
        return dm.Aud_PegaDadosMvaSubItem(QStringLiteral("41"));
    };
    std::pair<int, int> antes, depois;
    QStringList linhas;
    Mostrando([&] {
        p->Button90->click();
        Linha(t->DBGrid55, grupo, QStringLiteral("2203'00|2024|6102|060||"));
        // A column other than the first is selected, since a refill that went back to the first
        // column would otherwise pass unnoticed.
        t->DBGrid55->setSelectedIndex(3);
        antes = Posicao(t->DBGrid55);
        t->NovoBuscaMva(t->DBGrid55, false, false);
        // The position is taken before Grade reads the rows, so that the reading cannot influence
        // it.
        depois = Posicao(t->DBGrid55);
        linhas = Grade(t->DBGrid55, QStringList(grupo) << QStringLiteral("QUANT"));
    });
    janela->ExecutaAtribuiCodMva();
    EXPECT_EQ(depois, antes);
    EXPECT_TRUE(linhas.contains(QStringLiteral("2203'00|2024|6102|060|41|1|1"))) << linhas.join(' ').toStdString();
    // Item 4 was the only item of this group (QUANT 1). Once it has the code the undecided row
    // must be gone, not stay beside the new one.
    EXPECT_FALSE(linhas.contains(QStringLiteral("2203'00|2024|6102|060|||1")));
}

TEST_F(AgrupamentosNcm, AWriteTheDatabaseRefusesLeavesEveryItemAsItWas) {
    // The exception and the trigger make Firebird itself refuse any update that leaves an item
    // with code 41. The failure thus comes during the write, after the lookup has answered and the
    // earlier checks have passed.
    Sql(QStringLiteral("CREATE EXCEPTION E_RECUSA 'item recusado'"));
    Sql(QStringLiteral("CREATE TRIGGER T_RECUSA FOR AUD_ENT001_ITENS BEFORE UPDATE AS BEGIN "
                       "IF (NEW.COD_MVA = 41) THEN EXCEPTION E_RECUSA; END"));
    t->SelecionaMvaPeloNcmNovo = [this](const QString&, TNovoAssocNcmMva) {
        return dm.Aud_PegaDadosMvaSubItem(QStringLiteral("41"));
    };
    Mostrando([&] {
        p->Button90->click();
        // A row of two items is used: the test would show if one of them had been changed and the
        // other refused.
        Linha(t->DBGrid55, grupo, QStringLiteral("01012100|2024|6102|060|40|1"));
        janela::Protege([&] { t->NovoBuscaMva(t->DBGrid55, true, false); });
    });
    janela->ExecutaAtribuiCodMva();
    ASSERT_EQ(Mensagens(true).size(), 1);
    // The text of the database exception has to reach the user inside the error message, so it is
    // searched for and not compared whole.
    EXPECT_TRUE(Mensagens(true)[0].contains(QStringLiteral("item recusado"))) << Mensagens(true)[0].toStdString();
    // The row's items 6 and 9 keep their code 40, and no other item changed.
    EXPECT_EQ(Itens(), Esperado({}));
}

// ============================================================ page 22

TEST_F(AgrupamentosNcm, Page22GroupsByTheConfirmedEntryAndBuildsTheTableOfCoveredNcms) {
    QStringList grupos, tabela, tabela2, campos;
    Mostrando([&] {
        AssociacaoNcmEntradas* a = janela->AssocNcmEnt;
        // The grouping on the left is read before any button is pressed: opening the page is
        // enough to fill it. The table on the right is built by Button35.
        grupos = Grade(a->DBGrid37, QStringList(grupo) << QStringLiteral("QUANT"));
        dialogos.clear();
        a->Button35->click();
        tabela = Grade(a->DBGrid38, {"CODIGO", "NCM", "ANO", "CFOP", "CST", "COD_MVA", "QUANT"});
        campos = Campos(a->DBGrid38);
        a->Button35->click();
        // A second build is read as well and compared with the same list. The keys must be 1 to 7
        // again, so a rebuild replaces the rows and restarts the numbering instead of going on
        // from 8.
        tabela2 = Grade(a->DBGrid38, {"CODIGO", "NCM", "ANO", "CFOP", "CST", "COD_MVA", "QUANT"});
        janela->resize(1400, 700);
        ASSERT_TRUE(janela->grab().save(testsupport::pagesForReview() + QStringLiteral("/consultas2_22.png")));
    });
    janela->MostraAgrupaNcmEnt();
    EXPECT_TRUE(Mensagens(true).isEmpty()) << Mensagens(true).join('\n').toStdString();
    // Item 5 joins 6 in 2024 and 9 stands alone in 2023 by the confirmed date.
    EXPECT_EQ(Ordenadas(grupos), Ordenadas({"01012100|2023|6102|060|40|1|1", "01012100|2024|6102|060|40|1|2",
                                            "01012100|2024|6102|060|||1", "01012100|2024|6102|060||2|1",
                                            "01012100|2024|6102||||1", "01012100|2024|6403|060|||1",
                                            "2203'00|2024|6102|060|||1", "99999999|2024|6102|060|||1"}));
    // Every group but 99999999, keyed in the grouping's order (NULL first).
    // (3 is the undecided group, 4 the one declared without code.)
    const QStringList esperada{"1|01012100|2023|6102|060|40|1", "2|01012100|2024|6102|||1",
                               "3|01012100|2024|6102|060||1",   "4|01012100|2024|6102|060||1",
                               "5|01012100|2024|6102|060|40|2", "6|01012100|2024|6403|060||1",
                               "7|2203'00|2024|6102|060||1"};
    // Sorting is by text, which agrees with the order of the keys while they have a single digit.
    // From key 10 on, "10|" would come before "2|" and the expected list would have to be sorted
    // too.
    EXPECT_EQ(Ordenadas(tabela), esperada);
    EXPECT_EQ(Ordenadas(tabela2), esperada);
    EXPECT_EQ(campos.first(), QStringLiteral("CODIGO"));
    // The years of the register before each build, no question: no decision
    // on the table yet.
    EXPECT_TRUE(dialogos.questions().isEmpty());
    // The lambda pressed no return button, so the grid was released by leaving the page.
    EXPECT_EQ(janela->AssocNcmEnt->DBGrid37->dataSource(), nullptr);
}

// The question depends on decided rows in the table, not on the table having rows. The first build
// and the second one are both made here, yet a single question is expected, the one that follows
// the decision written in between.
TEST_F(AgrupamentosNcm, Page22AsksBeforeDiscardingDecisionsAndKeepsThemOnNo) {
    QStringList antes, depois;
    Mostrando([&] {
        AssociacaoNcmEntradas* a = janela->AssocNcmEnt;
        a->Button35->click();
        // One row has no CST, the one with key 2, so the update decides exactly one row. That is
        // the "1 linha(s)" in the question and the "2|01012100||41|1" looked for in the grid.
        Sql(QStringLiteral("UPDATE AUD_ENT105_AGRU_NCM2 SET PASSOU = 1, COD_MVA = 41 WHERE CST IS NULL"));
        // The update went straight to the database, so the table is listed again before its rows
        // are read.
        a->Button36->click();
        antes = Grade(a->DBGrid38, {"CODIGO", "NCM", "CST", "COD_MVA", "PASSOU"});
        // The answer is queued before the click that asks for it. No answer left pending at the
        // end proves that the question was really put.
        dialogos.answerNo();
        a->Button35->click();
        a->Button36->click();
        depois = Grade(a->DBGrid38, {"CODIGO", "NCM", "CST", "COD_MVA", "PASSOU"});
    });
    janela->MostraAssocNcmEntMva();
    EXPECT_EQ(dialogos.pendingAnswers(), 0);
    ASSERT_EQ(dialogos.questions().size(), 1);
    EXPECT_TRUE(dialogos.questions()[0].startsWith(QStringLiteral("a tabela tem 1 linha(s) já definida(s)")));
    EXPECT_TRUE(antes.contains(QStringLiteral("2|01012100||41|1"))) << antes.join(' ').toStdString();
    EXPECT_EQ(depois, antes);
}

// A rebuild replaces the former rows, so a failure in the middle could lose them. The test
// prepares a table that differs from what a rebuild gives, makes the rebuild fail after some
// inserts and expects the former rows, decisions and numbering.
TEST_F(AgrupamentosNcm, Page22RebuildFailingHalfWayLeavesTheFormerTableAndKeys) {
    QStringList antes, depois;
    Mostrando([&] {
        AssociacaoNcmEntradas* a = janela->AssocNcmEnt;
        a->Button35->click();
        // Without row 7 the former table has six rows, while a complete rebuild would have seven.
        // The two results can therefore not be confused.
        Sql(QStringLiteral("DELETE FROM AUD_ENT105_AGRU_NCM2 WHERE CODIGO = 7"));
        // This decision makes the rebuild ask first, which is why a yes is queued below. It also
        // gives a value, code 41, that rows built anew would not have.
        Sql(QStringLiteral("UPDATE AUD_ENT105_AGRU_NCM2 SET PASSOU = 1, COD_MVA = 41 WHERE CST IS NULL"));
        a->Button36->click();
        antes = Grade(a->DBGrid38, {"CODIGO", "NCM", "CST", "COD_MVA", "PASSOU"});
        // The sixth group of the rebuild is refused.
        Sql(QStringLiteral("CREATE EXCEPTION E_RECUSA_ASSOC 'linha recusada'"));
        // Groups are inserted in the order of their keys, and the one with CFOP 6403 is the sixth.
        // Five inserts have succeeded when the trigger raises the exception, so there is something
        // to undo.
        Sql(QStringLiteral("CREATE TRIGGER T_RECUSA_ASSOC FOR AUD_ENT105_AGRU_NCM2 BEFORE INSERT AS BEGIN "
                           "IF (NEW.CFOP = '6403') THEN EXCEPTION E_RECUSA_ASSOC; END"));
        dialogos.answerYes();
        janela::Protege([&] { a->Button35Click(); });
        a->Button36->click();
        depois = Grade(a->DBGrid38, {"CODIGO", "NCM", "CST", "COD_MVA", "PASSOU"});
    });
    janela->MostraAssocNcmEntMva();
    EXPECT_EQ(dialogos.pendingAnswers(), 0);
    ASSERT_EQ(Mensagens(true).size(), 1);
    EXPECT_TRUE(Mensagens(true)[0].contains(QStringLiteral("linha recusada"))) << Mensagens(true)[0].toStdString();
    EXPECT_EQ(antes.size(), 6);
    EXPECT_EQ(Ordenadas(depois), Ordenadas(antes));
    // The generator went back with the rows: the next key is still 8.
    fb::Query q(aud, &aud.DefaultTransaction());
    // GEN_ID with a step of 0 reads the generator without advancing it, and RDB$DATABASE is a
    // system table with one row, so the query gives one value.
    q.setSql(QStringLiteral("SELECT GEN_ID( GEN_AUD_ENT105_AGRU_NCM2, 0 ) FROM RDB$DATABASE"));
    q.Open();
    // Firebird does not undo generator changes when a transaction is rolled back, so the
    // transaction alone does not ensure this value. It matters because the former rows keep their
    // keys: a generator left at 5 would next give 6, a key still in use.
    EXPECT_EQ(q.Fields(0).AsInt64(), 7);
}

// The search reads the register alone, without the lookup window. It runs from either grid, each
// with its own button and date box, and must give the same entries and the same six labels.
TEST_F(AgrupamentosNcm, Localiza1ListsTheRegisterEntriesOfTheGroupsNcmWithAndWithoutTheDate) {
    struct Caso {
        bool direita, comData;
        QStringList entradas;
    };
    // 0101 is of 2024, 0101.21 of 2023.
    const Caso casos[] = {
        {false, false, {"0101", "0101.21"}},
        {false, true, {"0101"}},
        {true, false, {"0101", "0101.21"}},
        {true, true, {"0101"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.direita ? "table " : "grouping ") + (c.comData ? "with date" : "without date"));
        QStringList entradas, rotulos;
        QWidget* sub = nullptr;
        Mostrando([&] {
            AssociacaoNcmEntradas* a = janela->AssocNcmEnt;
            ui::DBGrid* g = c.direita ? a->DBGrid38 : a->DBGrid37;
            if (c.direita) {
                // The table on the right has to be built before a row can be searched in it; the
                // grouping on the left is there from the opening.
                a->Button35->click();
                Linha(g, {"NCM", "ANO", "CFOP", "CST", "COD_MVA"}, QStringLiteral("01012100|2024|6102|060|40"));
            } else {
                Linha(g, grupo, QStringLiteral("01012100|2024|6102|060|40|1"));
            }
            (c.direita ? a->CheckBox12 : a->CheckBox11)->setChecked(c.comData);
            (c.direita ? a->Button39 : a->Button38)->click();
            entradas = Grade(a->DBGrid39, {"NCM"});
            // The labels repeat the row the search started from: NCM, year, CFOP, CST, code and
            // quantity. The quantity is 2 from both sides because page 22 counts by the confirmed
            // entry, which puts items 5 and 6 together.
            for (QLabel* l : {a->Label259, a->Label260, a->Label261, a->Label262, a->Label263, a->Label264})
                rotulos << l->text();
            sub = Ativa(a->PageControlTab22);
            // The return button releases the grid with the entries, so it is pressed after
            // everything has been read.
            a->BitBtn83->click();
        });
        janela->MostraAssocNcmEntMva();
        EXPECT_TRUE(Mensagens(true).isEmpty()) << Mensagens(true).join('\n').toStdString();
        EXPECT_EQ(Ordenadas(entradas), c.entradas);
        EXPECT_EQ(rotulos, (QStringList{"01012100", "2024", "6102", "060", "40", "2"}));
        EXPECT_EQ(sub, janela->AssocNcmEnt->TabSheet22_2);
        EXPECT_EQ(janela->AssocNcmEnt->DBGrid39->dataSource(), nullptr);
    }
    // "Localiza" asks the lookup window.
    EXPECT_TRUE(janela->AssocNcmEnt->Button40->isEnabled());
    EXPECT_TRUE(janela->AssocNcmEnt->Button41->isEnabled());
}

TEST_F(AgrupamentosNcm, LocalizaAsksTheLookupForTheRowsAssociationAndShowsTheMvaChosen) {
    struct Caso {
        bool direita, escolhe;
    };
    // Picking is tried from both grids, cancelling just from the grouping.
    for (const Caso& c : {Caso{false, true}, Caso{true, true}, Caso{false, false}}) {
        SCOPED_TRACE(std::string(c.direita ? "table" : "grouping") + (c.escolhe ? " picked" : " cancelled"));
        dialogos.clear();
        QString pedido;
        AssociacaoNcmEntradas* a = janela->AssocNcmEnt;
        // The hook keeps the association it receives as text, with key and quantity included, so
        // the comparison below covers the whole request. It refers to locals of this pass and is
        // replaced in the next one.
        a->SelecionaMvaPeloNcm = [&](const QString& data, TTabAssocNcmMva as, fb::Query*) {
            pedido = data + QLatin1Char('|') + QString::number(as.CODIGO) + QLatin1Char('|') + as.NCM +
                     QLatin1Char('|') + as.ANO + QLatin1Char('|') + as.CFOP + QLatin1Char('|') + as.CST +
                     QLatin1Char('|') + as.COD_MVA + QLatin1Char('|') + QString::number(as.QUANT);
            return c.escolhe ? dm.Aud_PegaDadosMvaSubItem(QStringLiteral("41")) : TInfMva();
        };
        Mostrando([&] {
            a->Button35->click();
            // Messages shown while opening the page or building the table are dropped here. The
            // single message counted below is then the one of LocalizaMva.
            dialogos.clear();
            ui::DBGrid* g = c.direita ? a->DBGrid38 : a->DBGrid37;
            Linha(g, {"NCM", "ANO", "CFOP", "CST", "COD_MVA"}, QStringLiteral("01012100|2024|6102|060|40"));
            a->LocalizaMva(g);
        });
        janela->MostraAssocNcmEntMva();
        EXPECT_TRUE(Mensagens(true).isEmpty()) << Mensagens(true).join('\n').toStdString();
        // The table's row has its key (5); the grouped row has none.
        EXPECT_EQ(pedido, QStringLiteral("01/01/2024|") + (c.direita ? QStringLiteral("5") : QStringLiteral("0")) +
                              QStringLiteral("|01012100|2024|6102|060|40|2"));
        if (c.escolhe) {
            ASSERT_EQ(Mensagens(false).size(), 1);
            EXPECT_TRUE(Mensagens(false)[0].contains(QStringLiteral("FEIJAO"))) << Mensagens(false)[0].toStdString();
        } else {
            EXPECT_TRUE(Mensagens(false).isEmpty());
        }
        // Even with a sub-item picked the search just shows it: the items must be as they were at
        // the start.
        EXPECT_EQ(Itens(), Esperado({}));
    }
}

// ============================================================ page 24

TEST_F(AgrupamentosNcm, Page24GroupsByTheColumnsItsBoxesChooseBesideTheRegisterEntries) {
    QStringList linhas, campos, entradas, entradas2;
    // The boxes are unchecked after this statement and still take effect, because the lambda runs
    // later, inside NovoAgrupNcm. The rows read here are already grouped without the two columns.
    Mostrando([&] {
        AssociacaoNcmEntradas* a = janela->AssocNcmEnt;
        linhas = Grade(a->DBGrid46, {"NCM", "ANO", "CST", "PASSOU", "QUANT"});
        campos = Campos(a->DBGrid46);
        // The entries on the right are there without a click, for the row that is current after
        // opening. The double click below must replace them with those of the other NCM.
        entradas = Grade(a->DBGrid47, {"NCM"});
        Linha(a->DBGrid46, {"NCM", "CST"}, QStringLiteral("2203'00|060"));
        emit a->DBGrid46->doubleClicked(QModelIndex());
        entradas2 = Grade(a->DBGrid47, {"NCM"});
        janela->resize(1400, 700);
        ASSERT_TRUE(janela->grab().save(testsupport::pagesForReview() + QStringLiteral("/consultas2_24.png")));
    });
    // These two boxes stand for CFOP and COD_MVA, as the fields listed below show. Both columns
    // leave the result altogether, so items 1 and 3, which differ by CFOP 6102 and 6403, form one
    // row with QUANT 2.
    janela->AssocNcmEnt->CheckBox22->setChecked(false);
    janela->AssocNcmEnt->CheckBox24->setChecked(false);
    janela->NovoAgrupNcm();
    EXPECT_TRUE(Mensagens(true).isEmpty()) << Mensagens(true).join('\n').toStdString();
    EXPECT_EQ(campos, (QStringList{"NCM", "ANO", "CST", "PASSOU", "QUANT"}));
    // Without CFOP and code: 1 and 3 together, 5 and 6 together.
    EXPECT_EQ(Ordenadas(linhas), Ordenadas({"01012100|2023|060|1|1", "01012100|2024|060|1|2", "01012100|2024|060||2",
                                            "01012100|2024|060|2|1", "01012100|2024|||1", "2203'00|2024|060||1",
                                            "99999999|2024|060||1"}));
    // The first group's NCM 01012100, then 2203'00, every validity.
    EXPECT_EQ(Ordenadas(entradas), (QStringList{"0101", "0101.21"}));
    // The entry 2203 covers the longer code 2203'00, so a register entry needs to match just the
    // beginning of the item's NCM.
    EXPECT_EQ(entradas2, QStringList{"2203"});
    for (QPushButton* b : {janela->AssocNcmEnt->Button66, janela->AssocNcmEnt->Button67, janela->AssocNcmEnt->Button68})
        EXPECT_TRUE(b->isEnabled()) << b->text().toStdString();
    EXPECT_EQ(janela->AssocNcmEnt->DBGrid46->dataSource(), nullptr);
    EXPECT_EQ(janela->AssocNcmEnt->DBGrid47->dataSource(), nullptr);
}

// ============================================================ page 25

TEST_F(AgrupamentosNcm, Page25ListsTheItemsByTheRegisterEntriesCoveringThem) {
    // Item 11 without emission date: its group has no year.
    Sql(QStringLiteral("UPDATE AUD_ENT001_ITENS SET DATAEMI = NULL WHERE CODIGO = 11"));
    // tipo is the position of the radio button to press, linhas the number of lines expected: 0
    // lists all the items, 1 those covered by an entry and 2 those covered by none.
    struct Caso {
        int tipo;
        int linhas;
    };
    // Nine items of 0101 are covered by 0101 and 0101.21 (two lines each),
    // 2203'00 by 2203; 99999999 by nothing.
    const Caso casos[] = {{0, 20}, {1, 19}, {2, 1}};
    // An item gives one line per covering entry, so lines are not items: 9 x 2 + 1 = 19 lines are
    // covered, the item of 99999999 adds the one uncovered line, and type 0 shows both, 20.
    DefinicaoAntecipacao* d = janela->DefineAntec;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        int n = -1;
        QWidget* sub = nullptr;
        Mostrando([&] {
            d->Button72->click();
            d->Radios9[c.tipo]->click();
            n = d->DBGrid48->DataSet()->RecordCount();
            sub = Ativa(d->PageControlTab25);
        });
        janela->MostraNovoDefineAntecipa();
        EXPECT_EQ(n, c.linhas);
        EXPECT_EQ(sub, d->TabSheet25_2);
    }
    struct CasoGrupo {
        int tipo;
        // Seven values, among them the register entry that covers the item, written without dots
        // as in 010121. An item covered by two entries therefore belongs to two groups, and one by
        // none has this value empty.
        const char* linha;  // NCM_ITEM|ANO|CFOP|CST|COD_MVA|NCM_MVA|NAO_ANTECIPAR
        QStringList itens;
    };
    // The third row has an empty year because the emission date of item 11 was cleared above: on
    // this page the year comes from that date. Each of the three groups holds one item.
    const CasoGrupo grupos[] = {
        {1, "2203'00|2024|6102|060||2203|", {"4"}},
        {1, "01012100|2023|6102|060|40|010121|", {"5"}},
        // Before the empty year counted as IS NULL this row listed nothing.
        {2, "99999999||6102|060|||", {"11"}},
    };
    for (const CasoGrupo& c : grupos) {
        SCOPED_TRACE(c.linha);
        QStringList itens, rotulos;
        QWidget* sub = nullptr;
        // The detail takes the type of the entries sub-page: every item.
        d->Radios9[0]->setChecked(true);
        Mostrando([&] {
            d->Button73->click();
            d->Radios10[c.tipo]->click();
            Linha(d->DBGrid49, {"NCM_ITEM", "ANO", "CFOP", "CST", "COD_MVA", "NCM_MVA", "NAO_ANTECIPAR"},
                  QLatin1String(c.linha));
            emit d->DBGrid49->doubleClicked(QModelIndex());
            itens = Grade(d->DBGrid50, {"CODIGO"});
            // The labels above the detail must show the seven values of the row that was
            // double-clicked, in the same order, followed by a final "1".
            for (QLabel* l : d->DadosOrigem) rotulos << l->text();
            sub = Ativa(d->PageControlTab25);
            janela->resize(1400, 700);
            ASSERT_TRUE(janela->grab().save(testsupport::pagesForReview() + QStringLiteral("/consultas2_25.png")));
            // Returning from the detail is the last step, after the items, the labels and the
            // active page have been read.
            d->BitBtn94->click();
        });
        janela->MostraNovoDefineAntecipa();
        EXPECT_TRUE(Mensagens(true).isEmpty()) << Mensagens(true).join('\n').toStdString();
        EXPECT_EQ(itens, c.itens);
        EXPECT_EQ(sub, d->TabSheet25_4);
        EXPECT_EQ(rotulos, QString::fromUtf8(c.linha).split(QLatin1Char('|')) << QStringLiteral("1"));
    }
}

// "MVAs Empresa" of pages 24 and 25 opens the company's MVA tables; the
// subitem chosen there is not used.
TEST_F(AgrupamentosNcm, TheCompanyMvaButtonsOpenTheCompanyMvaTables) {
    // The window is created on demand and reached through the global FrCadastros. The test needs
    // it before the first click to install its hook, and deletes it at the end.
    TFrCadastros& cadastros = JanelaSobDemanda(FrCadastros);
    for (QPushButton* b : {janela->AssocNcmEnt->Button68, janela->DefineAntec->Button71, janela->DefineAntec->Button75,
                           janela->DefineAntec->Button78}) {
        SCOPED_TRACE(b->objectName().toStdString());
        QString pagina;
        // The hook takes the place of the modal display and notes which page the button opened.
        // Since it answers at once, the click returns and the page name can be checked on the
        // following lines.
        cadastros.MostraModal = [&] {
            pagina = cadastros.PaginaVisivel()->parentWidget()->objectName();
            return 2;
        };
        ASSERT_TRUE(b->isEnabled());
        b->click();
        EXPECT_EQ(pagina, QStringLiteral("TabSheet5_1"));
        EXPECT_EQ(cadastros.DBGrid44->dataSource(), nullptr);
    }
    EXPECT_TRUE(Mensagens(true).isEmpty()) << Mensagens(true).join(" | ").toStdString();
    delete FrCadastros;
}

// The lookup's answer is kept in AssocNcmMvaAtual and shown, while the items in the database stay
// as they were in each of the cases, including the confirmed one without a code.
TEST_F(AgrupamentosNcm, Page25SearchShowsTheAnswerAndWritesNothing) {
    DefinicaoAntecipacao* d = janela->DefineAntec;
    struct Caso {
        const char* nome;
        bool semCodigo;
        bool sim;  // the answer to the no-code question
        // Compared in the cases without a code. For the sub-item picked the list is left empty and
        // the test expects one message with the association instead.
        QStringList mensagens;
    };
    const Caso casos[] = {
        {"a sub-item picked", false, false, {}},
        {"no code, confirmed", true, true, {QStringLiteral("rotina em elaboração")}},
        {"no code, refused", true, false, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        dialogos.clear();
        QString data;
        d->SelecionaMvaPeloNcm = [&](const QString& dt, TTabAssocNcmMva, fb::Query*) {
            data = dt;
            TInfMva r;
            if (c.semCodigo) {
                r.ok = true;
                r.SemCodMva = 1;
            } else {
                r = dm.Aud_PegaDadosMvaSubItem(QStringLiteral("41"));
            }
            return r;
        };
        // An answer is queued just where a question is due. One queued for the picked sub-item
        // would stay pending and fail the check below.
        if (c.semCodigo) dialogos.answerQuestion(c.sim);
        Mostrando([&] {
            d->Button73->click();
            Linha(d->DBGrid49, {"NCM_ITEM", "ANO", "CFOP", "CST"}, QStringLiteral("2203'00|2024|6102|060"));
            d->CheckBox18->setChecked(true);
            // With this box off the summary of the MVA is not shown, which leaves one message for
            // a pick, the association itself.
            d->CheckBox19->setChecked(false);
            d->Button80Click();
        });
        janela->MostraNovoDefineAntecipa();
        EXPECT_EQ(data, QStringLiteral("01/01/2024"));
        EXPECT_EQ(dialogos.pendingAnswers(), 0);
        EXPECT_EQ(Itens(), Esperado({}));
        if (c.semCodigo) {
            ASSERT_EQ(dialogos.questions().size(), 1);
            // The question names the item by the values of its group. The state of the issuer is
            // empty because the row loaded does not supply it.
            EXPECT_EQ(dialogos.questions()[0], QStringLiteral("não tem codigo de MVA para o ítem\n\nNCM: 2203'00\n"
                                                              "EMIT_UF: \nANO: 2024\nCFOP: 6102\nCST: 060?"));
            EXPECT_EQ(Mensagens(false), c.mensagens);
        } else {
            // The association's data, with the code of the sub-item picked.
            ASSERT_EQ(Mensagens(false).size(), 1);
            EXPECT_TRUE(Mensagens(false)[0].contains(QStringLiteral("2203'00"))) << Mensagens(false)[0].toStdString();
            EXPECT_EQ(janela->AssocNcmMvaAtual.COD_MVA, QStringLiteral("41"));
        }
    }
    Mostrando([&] {
        d->Button73->click();
        // Just the radio button is pressed in this run. The lookup hook left by the loop refers to
        // locals that no longer exist, so a search added here would need a hook of its own.
        d->Radios11[0]->click();
    });
    // The lambda has not run yet, so this drops the messages of the last case without losing the
    // one that the radio button is about to show.
    dialogos.clear();
    janela->MostraNovoDefineAntecipa();
    EXPECT_EQ(Mensagens(false), QStringList{QStringLiteral("rotina em elaboração")});
    EXPECT_TRUE(d->Button80->isEnabled());
}

// ============================================================ records

TEST(RegistrosAgrupNcm, AnEmptyNcmOrYearSelectsTheItemsWithoutOne) {
    // TextoWhere turns each empty member into IS NULL instead of leaving it out. Here CFOP alone
    // is set and becomes "CFOP = '6102'", while the other six columns become IS NULL. The
    // establishment, the order and the year choice do not appear in the text.
    TParAgruNcmMva_x g;
    g.CodEstab = QStringLiteral("1");
    g.IncluiAno = true;
    g.Ordem = QStringLiteral("NCM");
    g.CFOP = QStringLiteral("6102");
    EXPECT_EQ(g.TextoWhere(), QStringLiteral(" NCM_ITEM IS NULL AND ANO IS NULL AND CFOP = '6102' AND CST IS NULL AND "
                                             "COD_MVA IS NULL AND NCM_MVA IS NULL AND NAO_ANTECIPAR IS NULL"));
    g.Limpa();
    EXPECT_FALSE(g.Ok());
    EXPECT_TRUE(g.CodEstab.isEmpty() && g.Ordem.isEmpty() && g.CFOP.isEmpty() && !g.IncluiAno);

    TNovoAssocNcmMva a;
    a.NCM = QStringLiteral("2203'00");
    a.SegundaMarca = 1;
    a.ListaItens = QStringLiteral("4,6");
    a.CodEstab = QStringLiteral("1");
    // The copy must carry the fields that are not part of the grouping key too: the item list, the
    // establishment and the second mark. The lookup hooks receive this record by value and would
    // otherwise lose them.
    const TNovoAssocNcmMva copia = a;
    EXPECT_EQ(copia.ListaItens, QStringLiteral("4,6"));
    EXPECT_EQ(copia.CodEstab, QStringLiteral("1"));
    EXPECT_EQ(copia.SegundaMarca, 1);
    a.Limpa();
    EXPECT_FALSE(a.Ok);
    EXPECT_TRUE(a.NCM.isEmpty() && a.ListaItens.isEmpty() && a.SegundaMarca == 0);
}

TEST_F(AgrupamentosNcm, LoadingAGroupedRowClearsTheGroupingChoiceAndTheSecondMark) {
    // Type 2 gives the groups that no register entry covers, so the first row is the one of
    // 99999999, which is checked after loading.
    ui::DataSource* ds = dm.CsDefineAntec_x_Agrup(2);
    TParAgruNcmMva_x g;
    g.CodEstab = QStringLiteral("1");
    g.IncluiCst = true;
    g.Ordem = QStringLiteral("NCM");
    g.CarregaDados(*ds->DataSet());
    // The query is closed once its row has been copied into the record, and before ds is pointed
    // at the next one. The values checked below no longer depend on it.
    dm.FechaQueryGenerico(ds);
    EXPECT_TRUE(g.Ok());
    EXPECT_TRUE(g.CodEstab.isEmpty() && g.Ordem.isEmpty() && !g.IncluiCst);
    EXPECT_EQ(g.NCM_ITEM, QStringLiteral("99999999"));

    TParAgruNcmMva e;
    e.CodEstab = QStringLiteral("1");
    // All four optional columns are included so that the row has every field the association
    // loads.
    e.IncluiAno = e.IncluiCfop = e.IncluiCst = e.IncluiMva = true;
    ds = dm.NovoAudAgrupaNcmEnt(e);
    TNovoAssocNcmMva a;
    a.SegundaMarca = 1;
    a.ListaItens = QStringLiteral("4");
    a.CodEstab = QStringLiteral("1");
    EXPECT_TRUE(a.CarregaDados(*ds->DataSet()));
    dm.FechaQueryGenerico(ds);
    // The two records differ here. This one loses the second mark but keeps the item list and the
    // establishment set before loading, whereas the grouping record above loses its establishment.
    EXPECT_EQ(a.SegundaMarca, 0);
    EXPECT_EQ(a.ListaItens, QStringLiteral("4"));
    EXPECT_EQ(a.CodEstab, QStringLiteral("1"));
}

}  // namespace
