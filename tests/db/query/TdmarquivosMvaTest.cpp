// The company MVA tree of the audit query module on a new audit database
// filled by each test: one level by its code and the three walks up from a
// sub-item.

#include "AuditoriaTeste.h"

#include <functional>

namespace {

// Validity 1 (2023); groups 10 (validity 1) and 11 (validity 9, missing);
// subgroups 20 (group 10) and 21 (group 11); items 30 (subgroup 20) and
// 31 (subgroup 21); sub-items 40 (item 30, 40.5 %), 41 (item 31, 35 %)
// and 42 (item 99, missing).
class Mva : public Auditoria {
protected:
    // The base runs first, so the inserts have a database to go into. The rows form three chains
    // that break at different heights: 40 climbs through 30, 20 and 10 to validity 1; 41 climbs
    // through 31, 21 and 11 and breaks at validity 9; 42 breaks at its first step. Changing a
    // parent code here moves the point where the walks stop.
    void SetUp() override {
        Auditoria::SetUp();
        Sql("INSERT INTO AUD_100MVA_VIGENCIA (CODIGO, NORDEM, DATA_INICIO, DATA_FIM, DESCRICAO) "
            "VALUES (1, 1, '2023-01-01', '2023-12-31', 'ANEXO 2023')");
        Sql("INSERT INTO AUD_101MVA_GR (CODIGO, CODVIGENCIA, DESCRICAO) VALUES (10, 1, 'BEBIDAS')");
        Sql("INSERT INTO AUD_101MVA_GR (CODIGO, CODVIGENCIA, DESCRICAO) VALUES (11, 9, 'SEM VIGENCIA')");
        Sql("INSERT INTO AUD_102MVA_SUBGR (CODIGO, CODGRUPO, DESCRICAO) VALUES (20, 10, 'AGUAS')");
        Sql("INSERT INTO AUD_102MVA_SUBGR (CODIGO, CODGRUPO, DESCRICAO) VALUES (21, 11, 'OUTROS')");
        Sql("INSERT INTO AUD_103MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO, ITEM_ANEXO1, NCM_ANEXO1) "
            "VALUES (30, 20, 'AGUA MINERAL', '1.1', '2201')");
        // Item 31 has no annex item or NCM, and the rows above it lead to a validity that is not
        // stored, yet the insert succeeds: the tables accept a child without its parent, which the
        // missing levels and the orphan checks depend on.
        Sql("INSERT INTO AUD_103MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO) VALUES (31, 21, 'DIVERSOS')");
        Sql("INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, ITEM_ANEXO1, MVA) "
            "VALUES (40, 30, 'AGUA EM GARRAFA', '1.1.a', 40.5)");
        Sql("INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (41, 31, 'OUTRO', 35)");
        Sql("INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (42, 99, 'ORFAO', 20)");
    }
    // Adds validity 2 (shown first), sub-item 43 (item 30), item 35
    // (subgroup 29, missing) and subgroup 22 (group 19, missing).
    void MaisLinhas() {
        Sql("INSERT INTO AUD_100MVA_VIGENCIA (CODIGO, NORDEM, DATA_INICIO, DESCRICAO) VALUES (2, 0, '2024-01-01', "
            "'ANEXO 2024')");
        // AAA COPO sorts before AGUA EM GARRAFA although code 43 follows 40, so a list ordered by
        // description can be told from one ordered by code.
        Sql("INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (43, 30, 'AAA COPO', 50)");
        // No sub-item hangs under item 35 or subgroup 22, so they give the orphan checks one row
        // each and add nothing to the flattened tree.
        Sql("INSERT INTO AUD_103MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO) VALUES (35, 29, 'ITEM SOLTO')");
        Sql("INSERT INTO AUD_102MVA_SUBGR (CODIGO, CODGRUPO, DESCRICAO) VALUES (22, 19, 'SUBGRUPO SOLTO')");
    }
    // The one message-window text shown, or a note saying how many there were.
    QString Mostrado() const {
        // With any count but one the note takes the place of the text, so a comparison fails with
        // the count in view, such as "<0 relatos>", and relatos[0] is not read from an empty list.
        return relatos.size() == 1 ? relatos[0].mensagem : QStringLiteral("<%1 relatos>").arg(relatos.size());
    }
};

TEST_F(Mva, SingleLevelReadsLoadTheirRecord) {
    const TInfMvaSubItem s = dm.Aud_ObtemDadosSubItemMva("40");
    EXPECT_TRUE(s.Ok());
    EXPECT_EQ(s.CODIGO, 40);
    EXPECT_EQ(s.CODITEM, 30);
    EXPECT_EQ(s.DESCRICAO, "AGUA EM GARRAFA");
    EXPECT_EQ(s.ITEM_ANEXO1, "1.1.a");
    EXPECT_DOUBLE_EQ(s.MVA, 40.5);
    const TInfMvaItem_2 i = dm.Aud_ObtemDadosItemMva("30");
    // The item, the subgroup and the group carry their codes as text, while the sub-item and the
    // validity carry CODIGO as a number; the comparisons follow each record's own type.
    EXPECT_TRUE(i.Ok());
    EXPECT_EQ(QStringList({i.CODIGO, i.CODSUBGRUPO, i.DESCRICAO, i.ITEM_ANEXO1, i.NCM_ANEXO1}),
              (QStringList{"30", "20", "AGUA MINERAL", "1.1", "2201"}));
    const TInfMvaSubGr sg = dm.Aud_ObtemDadosSubGrMva("20");
    EXPECT_EQ(QStringList({sg.CODIGO, sg.CODGRUPO, sg.DESCRICAO}), (QStringList{"20", "10", "AGUAS"}));
    const TInfMvaGrupo g = dm.Aud_ObtemDadosGrupoMva("10");
    EXPECT_EQ(QStringList({g.CODIGO, g.CODVIGENCIA, g.DESCRICAO}), (QStringList{"10", "1", "BEBIDAS"}));
    const TInfMvaVigencia v = dm.Aud_ObtemDadosVigenciaMva("1");
    EXPECT_EQ(v.CODIGO, 1);
    // The dates were stored as 2023-01-01 and 2023-12-31 and reach the record as day/month/year
    // text.
    EXPECT_EQ(QStringList({v.DATA_INICIO, v.DATA_FIM, v.DESCRICAO}),
              (QStringList{"01/01/2023", "31/12/2023", "ANEXO 2023"}));
    EXPECT_TRUE(relatos.empty());
    // A read borrows a pair from the pool and has to give it back before it returns; one that kept
    // it would leave this count above zero.
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Mva, SingleLevelReadOfAMissingRowIsShownAndRaisedUnderItsName) {
    // Each read is wrapped in a function so that it runs inside Erro, which turns what it raises
    // into text. Four of the five levels share the same words, so only the operation name in the
    // message tells which read failed.
    const struct {
        const char* operacao;
        std::function<void()> le;
        const char* texto;
    } casos[] = {
        {"Aud_ObtemDadosSubItemMva", [&] { dm.Aud_ObtemDadosSubItemMva("99"); }, "SubItem mva não encontrado"},
        {"Aud_ObtemDadosItemMva", [&] { dm.Aud_ObtemDadosItemMva("99"); }, "Item mva não encontrado"},
        {"Aud_ObtemDadosSubGrMva", [&] { dm.Aud_ObtemDadosSubGrMva("99"); }, "Item mva não encontrado"},
        {"Aud_ObtemDadosGrupoMva", [&] { dm.Aud_ObtemDadosGrupoMva("99"); }, "Item mva não encontrado"},
        {"Aud_ObtemDadosVigenciaMva", [&] { dm.Aud_ObtemDadosVigenciaMva("99"); }, "Item mva não encontrado"},
    };
    for (const auto& c : casos) {
        // The reports pile up from case to case. Without this the second case would find two of
        // them and Mostrado would give "<2 relatos>".
        relatos.clear();
        const QString op = QLatin1String(c.operacao);
        // The message has two lines: a prefix with the operation, then the routine's own error
        // naming the operation again. The same text must be both raised and shown.
        const QString esperado = "ERRO Tdmarquivos::" + op + "\nERRO ROTINA Tdmarquivos::" + op + ": " +
                                 QString::fromUtf8(c.texto);
        EXPECT_EQ(Erro(c.le), esperado);
        EXPECT_EQ(Mostrado(), esperado);
        // This one stops the test, because the next checks index relatos[0].
        ASSERT_EQ(relatos.size(), 1u);
        EXPECT_EQ(relatos[0].linhas.size(), 2);
        // The report carries the SQL that found nothing, with the code already in it; value(1)
        // gives an empty text if the second line is absent.
        EXPECT_EQ(relatos[0].linhas.value(1), "WHERE CODIGO = 99");
    }
    EXPECT_EQ(dm.pool().Ocupados(), 0);
    // A code that is no whole number never reaches the SQL.
    relatos.clear();
    const QString e = Erro([&] { dm.Aud_ObtemDadosGrupoMva("10 OR 1=1"); });
    // Put into the WHERE as it stands, this text would match every group. The message quotes the
    // refused value on its second line, and only its start is compared, which leaves the rest of
    // the wording free.
    EXPECT_TRUE(e.startsWith("ERRO Tdmarquivos::Aud_ObtemDadosGrupoMva\n'10 OR 1=1'")) << e;
    EXPECT_EQ(Mostrado(), e);
}

TEST_F(Mva, EmptyCodeReadsNothing) {
    // Pair 1 keeps the text it had: no statement was built.
    dm.pool().qr(1)->SQL() = QStringList{"MARCA"};
    // An empty code gives back a record whose Ok() is false, with no error and no report. The
    // level lists further down treat it the other way and raise.
    EXPECT_FALSE(dm.Aud_ObtemDadosSubItemMva("").Ok());
    EXPECT_FALSE(dm.Aud_ObtemDadosItemMva("").Ok());
    EXPECT_FALSE(dm.Aud_ObtemDadosSubGrMva("").Ok());
    EXPECT_FALSE(dm.Aud_ObtemDadosGrupoMva("").Ok());
    EXPECT_FALSE(dm.Aud_ObtemDadosVigenciaMva("").Ok());
    for (const TInfMva& m : {dm.Aud_PegaDadosMva_2(""), dm.Aud_PegaDadosMvaSubItem(""), dm.Aud_PegaDadosMva("")}) {
        EXPECT_FALSE(m.Ok());
        EXPECT_TRUE(m.CodMva.isEmpty());
        EXPECT_FALSE(m.SubItem.Ok());
    }
    // as_const picks the const form of SQL(), so the check looks at the text without going through
    // the writable list used to plant the mark.
    EXPECT_EQ(std::as_const(*dm.pool().qr(1)).SQL(), QStringList{"MARCA"});
    EXPECT_TRUE(relatos.empty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Mva, FiveLevelWalksFillTheWholePath) {
    const TInfMva a = dm.Aud_PegaDadosMva_2("40");
    const TInfMva b = dm.Aud_PegaDadosMvaSubItem("40");
    // Both walks must give the same path, so one set of checks runs over the two results; what
    // sets them apart is tested after the loop.
    for (const TInfMva* m : {&a, &b}) {
        EXPECT_TRUE(m->Ok());
        EXPECT_EQ(m->SubItem.CODIGO, 40);
        EXPECT_DOUBLE_EQ(m->SubItem.MVA, 40.5);
        EXPECT_EQ(QStringList({m->Item2.CODIGO, m->Item2.NCM_ANEXO1, m->SubGrupo.CODIGO, m->SubGrupo.DESCRICAO,
                               m->Grupo.CODIGO, m->Grupo.DESCRICAO, m->Vigencia.DESCRICAO, m->Vigencia.DATA_INICIO}),
                  (QStringList{"30", "2201", "20", "AGUAS", "10", "BEBIDAS", "ANEXO 2023", "01/01/2023"}));
        EXPECT_EQ(m->Vigencia.CODIGO, 1);
        // The older view's levels stay empty.
        EXPECT_FALSE(m->Item.Ok());
        EXPECT_FALSE(m->SubSubGrupo.Ok());
    }
    // Only the walk through the single reads names the code it was asked.
    EXPECT_TRUE(a.CodMva.isEmpty());
    EXPECT_TRUE(a.DescMva.isEmpty());
    EXPECT_EQ(b.CodMva, "40");
    EXPECT_EQ(b.DescMva, "AGUA EM GARRAFA");
    EXPECT_TRUE(relatos.empty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Mva, WalkStopsAtTheFirstMissingLevel) {
    // Sub-item 41's group names validity 9, which does not exist.
    const QString vig = "ERRO Tdmarquivos::Aud_PegaDadosMva_2\n"
                        "ERRO ROTINA Tdmarquivos::Aud_PegaDadosMva_2: Vigência mva não encontrado";
    // The walk goes 41, 31, 21, 11 and fails at 9. This walk reports under its own name and says
    // which level was missing, whereas the walk through the single reads passes on the failing
    // read's name.
    EXPECT_EQ(Erro([&] { dm.Aud_PegaDadosMva_2("41"); }), vig);
    EXPECT_EQ(Mostrado(), vig);
    EXPECT_EQ(relatos[0].linhas, (QStringList{"SELECT * FROM AUD_100MVA_VIGENCIA", "WHERE CODIGO = 9"}));

    // Through the single reads the failing read's own text arrives, shown once.
    relatos.clear();
    const QString item = "ERRO Tdmarquivos::Aud_ObtemDadosItemMva\n"
                         "ERRO ROTINA Tdmarquivos::Aud_ObtemDadosItemMva: Item mva não encontrado";
    // Sub-item 42 is found, and its item 99 is the first step that fails, so the item read's name
    // arrives and not the walk's.
    EXPECT_EQ(Erro([&] { dm.Aud_PegaDadosMvaSubItem("42"); }), item);
    EXPECT_EQ(Mostrado(), item);
    relatos.clear();
    // The text says Item although the validity is missing, because those are the validity read's
    // own words; the operation name gives the level.
    EXPECT_EQ(Erro([&] { dm.Aud_PegaDadosMvaSubItem("41"); }),
              "ERRO Tdmarquivos::Aud_ObtemDadosVigenciaMva\n"
              "ERRO ROTINA Tdmarquivos::Aud_ObtemDadosVigenciaMva: Item mva não encontrado");
    // Its own missing sub-item has no prefix and no message window.
    relatos.clear();
    EXPECT_EQ(Erro([&] { dm.Aud_PegaDadosMvaSubItem("99"); }),
              "ERRO ROTINA Tdmarquivos::Aud_PegaDadosMvaSubItem: SubItem mva não encontrado");
    EXPECT_TRUE(relatos.empty());

    // The older walk names itself for the same missing item 99, where the walk through the single
    // reads named the item read.
    EXPECT_EQ(Erro([&] { dm.Aud_PegaDadosMva("42"); }),
              "ERRO Tdmarquivos::Aud_PegaDadosMva\nERRO ROTINA Tdmarquivos::Aud_PegaDadosMva: Item mva não encontrado");
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Mva, OlderViewGivesItsReadersTheSubItemCodeDescriptionAndMargin) {
    // Sub-item 41's validity is missing, which the older view never reads.
    const TInfMva m = dm.Aud_PegaDadosMva("41");
    EXPECT_TRUE(m.Ok());
    EXPECT_EQ(m.CodMva, "41");
    EXPECT_EQ(m.DescMva, "OUTRO");
    EXPECT_TRUE(m.Item.Ok());
    // The older view sits one level lower: the sub-item fills Item, and CodPai holds the code of
    // its item, 31. The margin is still read from SubItem.
    EXPECT_EQ(QStringList({m.Item.CODIGO, m.Item.DESCRICAO, m.Item.CodPai}), (QStringList{"41", "OUTRO", "31"}));
    EXPECT_EQ(m.NumeroItem(), 41);
    EXPECT_DOUBLE_EQ(m.SubItem.MVA, 35);
    // The item stands as the sub-subgroup, then subgroup and group.
    EXPECT_EQ(QStringList({m.SubSubGrupo.CODIGO, m.SubSubGrupo.CODSUBGRUPO, m.SubSubGrupo.DESCRICAO,
                           m.SubGrupo.DESCRICAO, m.Grupo.DESCRICAO}),
              (QStringList{"31", "21", "DIVERSOS", "OUTROS", "SEM VIGENCIA"}));
    EXPECT_FALSE(m.Vigencia.Ok());
    EXPECT_FALSE(m.Item2.Ok());
    // Sub-item 41 has no annex item, so this field is checked with 40.
    EXPECT_EQ(dm.Aud_PegaDadosMva("40").Item.ITEM_ANEXO1, "1.1.a");
    EXPECT_TRUE(relatos.empty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// ============================================================ lists

TInfItemFiltro Condicao(const char* campo, const char* valor, bool e) {
    // Builds a text condition. The filter tests below find AGUA MINERAL with "mineral", so the
    // match ignores case and position in the text.
    TInfItemFiltro c;
    c.Campo = QLatin1String(campo);
    c.Operador = QStringLiteral("LIKE");
    c.Valor = QLatin1String(valor);
    c.Tipo = 1;
    // The flag joins a condition to the one before it: 1 for AND, 0 for OR. With "mineral" then
    // "divers" marked 0, rows matching either come back; with 1 no row could match both.
    c.LigaComE = e ? 1 : 0;
    return c;
}

TEST_F(Mva, LevelListsFollowTheRowAbove) {
    MaisLinhas();
    EXPECT_EQ(Le(dm.CsVigenciaMva(QString()), {"CODIGO", "DESCRICAO"}), (QStringList{"2|ANEXO 2024", "1|ANEXO 2023"}));
    EXPECT_EQ(Le(dm.CsGruposMva("1", QString()), {"CODIGO", "DESCRICAO"}), (QStringList{"10|BEBIDAS"}));
    EXPECT_EQ(Le(dm.CsSubgruposMva("10", QString()), {"CODIGO"}), (QStringList{"20"}));
    EXPECT_EQ(Le(dm.CsItensMva("20", QString()), {"CODIGO", "NCM_ANEXO1"}), (QStringList{"30|2201"}));
    // Numbers come out with a decimal comma and no padding, so 40.5 reads 40,5 and 50 stays 50.
    EXPECT_EQ(Le(dm.CsSubitensMva("30", QString()), {"CODIGO", "MVA"}), (QStringList{"40|40,5", "43|50"}));
    EXPECT_EQ(Le(dm.CsSubitensMva("30", "DESCRICAO"), {"CODIGO"}), (QStringList{"43", "40"}));
    // A blank after the code does no harm: "31 " still finds the sub-item of item 31.
    EXPECT_TRUE(Le(dm.CsSubitensMva("31 ", QString()), {"CODIGO"}) == QStringList{"41"});
    // An empty code is no code: the list fails rather than come back empty.
    const struct {
        const char* operacao;
        std::function<ui::DataSource*()> lista;
    } casos[] = {
        {"CsGruposMva", [&] { return dm.CsGruposMva("", QString()); }},
        {"CsSubgruposMva", [&] { return dm.CsSubgruposMva("", QString()); }},
        {"CsItensMva", [&] { return dm.CsItensMva("", QString()); }},
        {"CsSubitensMva", [&] { return dm.CsSubitensMva("", QString()); }},
    };
    for (const auto& c : casos)
        EXPECT_TRUE(Erro(c.lista).startsWith("ERRO Tdmarquivos::" + QLatin1String(c.operacao) + "\n")) << c.operacao;
    // The lists raise their error without opening a message window, unlike the single reads.
    EXPECT_TRUE(relatos.empty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Mva, FlattenedTreeListsEverySubItemWithItsPath) {
    MaisLinhas();
    // Every level is joined so that a missing parent leaves its columns empty and keeps the row:
    // 42 has only its margin, and 41 still shows group 11 while its year is empty. Sub-item 42
    // comes first because Firebird puts nulls first in an ascending order.
    const QStringList colunas{"COD_EM_SUBITEM", "ANO_VIGENCIA", "DESCRICAO_GRUPO", "DESCRICAO_SUBGRUPO",
                              "DESCRICAO_ITEM", "MVA", "COD_EM_GR"};
    // Sub-item 42's item is missing; 41's group names a missing validity.
    EXPECT_EQ(Le(dm.CsMva(QString(), TInfFiltro()), colunas),
              (QStringList{"42|||||20|", "40|2023|BEBIDAS|AGUAS|AGUA MINERAL|40,5|10",
                           "43|2023|BEBIDAS|AGUAS|AGUA MINERAL|50|10", "41||SEM VIGENCIA|OUTROS|DIVERSOS|35|11"}));
    // A row fills the picker's record.
    ui::DataSource* ds = dm.CsMva("COD_EM_SUBITEM", TInfFiltro());
    fb::Query& q = *ds->DataSet();
    // Ordered by sub-item code, the first row is 40, the one with a complete path. The record is
    // filled from the row the query stands on, and the item lands in SubSubGrupo, as in the older
    // view.
    q.First();
    TInfMva m;
    m.CarregaDaConsulta(q);
    EXPECT_EQ(QStringList({m.CodMva, m.DescMva, m.Grupo.DESCRICAO, m.SubGrupo.CODIGO, m.SubSubGrupo.DESCRICAO}),
              (QStringList{"40", "AGUA EM GARRAFA", "BEBIDAS", "20", "AGUA MINERAL"}));
    EXPECT_DOUBLE_EQ(m.SubItem.MVA, 40.5);
    // This source was opened by hand, so it has to be closed by hand for its pair to go back to
    // the pool.
    dm.FechaQueryGenerico(ds);
}

TEST_F(Mva, FlattenedTreeFilterTestsTheColumnsBehindItsNames) {
    MaisLinhas();
    // Two conditions on one output name, joined by OR.
    TInfFiltro filtro;
    filtro.Itens.push_back(Condicao("DESCRICAO_ITEM", "mineral", true));
    filtro.Itens.push_back(Condicao("DESCRICAO_ITEM", "divers", false));
    ui::DataSource* ds = dm.CsMva("DESCRICAO_SUBITEM", filtro);
    EXPECT_EQ(Linhas(ds, {"COD_EM_SUBITEM", "DESCRICAO_SUBITEM"}),
              (QStringList{"43|AAA COPO", "40|AGUA EM GARRAFA", "41|OUTRO"}));
    // Linhas leaves the source open, so the SQL can still be taken from it; that has to happen
    // before the source is closed.
    const QStringList sql = Sql(ds);
    dm.FechaQueryGenerico(ds);
    // A WHERE cannot name an output column, so DESCRICAO_ITEM must have become B.DESCRICAO in both
    // conditions. The order text is translated in the same way, to A.DESCRICAO.
    EXPECT_EQ(sql.filter("WHERE").value(0).count("B.DESCRICAO"), 2) << sql.join('\n');
    EXPECT_EQ(sql.last(), "ORDER BY A.DESCRICAO");
    // The caller's filter still names the output column.
    ASSERT_EQ(filtro.Itens.size(), 2u);
    // The names are translated for the statement only. The same filter is passed again below,
    // which works only if its names are unchanged.
    EXPECT_EQ(filtro.Itens[0].Campo, "DESCRICAO_ITEM");
    EXPECT_EQ(filtro.Itens[1].Campo, "DESCRICAO_ITEM");
    // One condition on the sub-item code and one on a group's description.
    TInfFiltro dois;
    TInfItemFiltro codigo = Condicao("COD_EM_SUBITEM", "4", true);
    // The code is compared as a number, so type 2 replaces the text type. Codes from 41 up leave
    // 41, 42 and 43; the group condition then drops 41, whose group is SEM VIGENCIA, and 42, which
    // has no group, leaving 43.
    codigo.Operador = ">=";
    codigo.Valor = "41";
    codigo.Tipo = 2;
    dois.Itens.push_back(codigo);
    dois.Itens.push_back(Condicao("DESCRICAO_GRUPO", "bebidas", true));
    EXPECT_EQ(Le(dm.CsMva(QString(), dois), {"COD_EM_SUBITEM"}), (QStringList{"43"}));
    // Any other order text is used as given.
    EXPECT_EQ(Le(dm.CsMva("DESCRICAO_SUBITEM DESC", filtro), {"COD_EM_SUBITEM"}), (QStringList{"41", "40", "43"}));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Mva, OrphanChecksFindRowsWhoseParentIsMissing) {
    MaisLinhas();
    // CODIGO1 is the parent's code, joined beside the child's CODIGO. It is empty in each row
    // found, and that is what makes the row an orphan.
    EXPECT_EQ(Le(dm.VerCmvSubitensSemItens(QString()), {"CODIGO", "CODITEM", "DESCRICAO", "CODIGO1"}),
              (QStringList{"42|99|ORFAO|"}));
    EXPECT_EQ(Le(dm.VerCmvItensSemSubgrupos(QString()), {"CODIGO", "CODSUBGRUPO", "DESCRICAO1"}),
              (QStringList{"35|29|"}));
    // Group 11 names a missing validity: no check looks for that.
    EXPECT_EQ(Le(dm.VerCmvSubgruposSemGrupos(QString()), {"CODIGO", "CODGRUPO", "CODVIGENCIA"}),
              (QStringList{"22|19|"}));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Mva, GroupTableEmptinessNeverHoldsAPair) {
    // A pair kept by each call would add up over sixty calls. The loop stops at the first wrong
    // answer.
    for (int i = 0; i < 60; ++i) ASSERT_FALSE(dm.Aud_TabMvaGrVazia());
    Sql("DELETE FROM AUD_101MVA_GR");
    EXPECT_TRUE(dm.Aud_TabMvaGrVazia());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Mva, CodesAppliedPerYearLeaveOutItemsWithoutMva) {
    // Entry items (code, MVA code, confirmed entry date).
    const char* itens[] = {"1, 40, '2023-03-01'", "2, 40, '2023-07-01'", "3, 40, '2024-01-10'", "4, 0, '2023-03-01'",
                           "5, NULL, '2023-03-01'", "6, 41, NULL", "7, 77, '2023-05-05'"};
    // Each text fills the first three columns, and the fixed values after it fill the rest.
    for (const char* i : itens)
        Sql(QStringLiteral("INSERT INTO AUD_ENT001_ITENS (CODIGO, COD_MVA, DATAENT_CONFIRM, CODIGONOTA, COD_PROD_TRIB, "
                           "EMIT_CNPJ_CPF) VALUES (%1, 1, 0, 0)").arg(QLatin1String(i)));
    const QStringList colunas{"COD_MVA", "ANO", "VIGENCIA", "INI_VIGENCIA", "GRUPO", "SUB_GRUPO", "ITEM", "SUB_ITEM", "MVA"};
    // Items 1 and 2 share code 40 and year 2023 and become one row; 2024 makes another, still with
    // ANEXO 2023, since the validity comes from the tree and not from the entry date. Code 41 has
    // no date and so no year. Code 77 is not in the tree and is kept with an empty path, while the
    // codes 0 and null are left out.
    EXPECT_EQ(Le(dm.Aud_MvaAplicadasAntecTotal(QString(), "COD_MVA, ANO"), colunas),
              (QStringList{"40|2023|ANEXO 2023|01/01/2023|BEBIDAS|AGUAS|AGUA MINERAL|AGUA EM GARRAFA|40,5",
                           "40|2024|ANEXO 2023|01/01/2023|BEBIDAS|AGUAS|AGUA MINERAL|AGUA EM GARRAFA|40,5",
                           "41||||SEM VIGENCIA|OUTROS|DIVERSOS|OUTRO|35", "77|2023|||||||"}));
    // Asking for a year also drops code 41, which has no date to take a year from.
    EXPECT_EQ(Le(dm.Aud_MvaAplicadasAntecTotal("2023", "COD_MVA DESC"), {"COD_MVA", "ANO"}),
              (QStringList{"77|2023", "40|2023"}));
    EXPECT_TRUE(Erro([&] { dm.Aud_MvaAplicadasAntecTotal("2023 OR 1=1", QString()); })
                    .startsWith("ERRO Tdmarquivos::Aud_MvaAplicadasAntecTotal\n"));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Mva, EntryItemsWithMvaOfTheirOwnOrOfTheirTaxationRow) {
    Ufs();
    // An UPDATE changes only rows that exist, so the states have to be filled in first.
    Sql("UPDATE AA_009CAD_UF SET ALIQUOTA_INTER = 7 WHERE SIGLA = 'SP'");
    Sql("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, CNPJ, NOME, END_UF, REGIME_TRIBUTARIO) "
        "VALUES (3, 1, 111, 'ALFA', 'SP', 'NORMAL')");
    Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, REMETENTE, CODIGOESTAB, DATAENT_CONFIRM) VALUES (1, 3, 8, '2023-02-01')");
    Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, REMETENTE, CODIGOESTAB, DATAENT_CONFIRM) VALUES (2, 3, 8, '2023-03-01')");
    Sql("INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, COD_MVA, DATA_INI_VIG) VALUES (5, 1, 41, '2023-01-01')");
    // Taxation row 6 holds code 0, which counts as no MVA; that is why item 3, pointing to it,
    // must not appear.
    Sql("INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, COD_MVA, DATA_INI_VIG) VALUES (6, 1, 0, '2023-01-01')");
    // Item 1 (note 2): its own MVA; 2 (note 1): its taxation row's; 3:
    // neither; 4: a note that does not exist.
    const char* itens[] = {"1, 2, 40, 0", "2, 1, 0, 5", "3, 1, 0, 6", "4, 5, 43, 0"};
    for (const char* i : itens)
        Sql(QStringLiteral("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_MVA, COD_PROD_TRIB, EMIT_CNPJ_CPF) "
                           "VALUES (%1, 0)").arg(QLatin1String(i)));
    // COD_MVA1 is the taxation row's code beside the item's own: item 2 has 0 and 41, item 1 has
    // 40 and nothing. Item 4 keeps its row although note 5 is not stored, with the note and sender
    // columns empty. Item 2 comes before item 1 because its note is the earlier one.
    EXPECT_EQ(Le(dm.AudItensAntTribTotRegTrib(QString()),
                 {"CODIGO", "CODIGONOTA", "COD_MVA", "COD_MVA1", "DATAENT_CONFIRM", "CODIGOESTAB", "DATA_INI_VIG",
                  "REGIME_TRIBUTARIO", "COD_EMIT_DEST", "CNPJ", "NOME", "END_UF", "ALIQUOTA_INTER"}),
              (QStringList{"2|1|0|41|01/02/2023|8|01/01/2023|NORMAL|3|111|ALFA|SP|7",
                           "1|2|40||01/03/2023|8||NORMAL|3|111|ALFA|SP|7", "4|5|43||||||||||"}));
    // Its failures are shown with the SQL lines before they are raised.
    const QString e = Erro([&] { dm.AudItensAntTribTotRegTrib("CODIGO; DROP"); });
    // This routine's message is a single line in lower case, without the operation prefix that the
    // other routines put first.
    EXPECT_TRUE(e.startsWith("erro rotina Tdmarquivos::AudItensAntTribTotRegTrib: ")) << e;
    ASSERT_EQ(relatos.size(), 1u);
    EXPECT_EQ(relatos[0].mensagem, e);
    EXPECT_EQ(relatos[0].linhas.value(0), "SELECT");
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

}  // namespace
