// Groupings of the entry items by NCM and the lists of the items behind a
// group, on one small audit database: two establishments, senders of other
// states (one in lower case), of the home state in lower case and without a
// state, an NCM with a leading zero, rates NULL and 0, a note whose entry
// year differs from its confirmed year and an item whose own confirmed date
// differs from its note's. Every expected row was written by hand.

#include "ItensEntradaTeste.h"

#include "common/Rotinasgerais.h"
#include "db/audit/RegistroObjetosAud.h"
#include "imports/nfe/Tdmxmlfb2.h"
#include "db/xmlstore/VarDbImpXML2.h"

#include <algorithm>

namespace {

// Each test starts from these nine items. Notes 100, 101, 102, 103 and 105 put items 1 to 5 and 7
// to 9 in establishment 1, and note 104 puts item 6 in establishment 2. Items 4 and 5 are the ones
// a filter on other states drops. The tests count rows against this set, so a new item or a
// changed value here shifts expected rows in several of them at once.
class AgrupaNcm : public ItensEntrada {
protected:
    // The base SetUp has to run first, since the senders, notes and items below are written into
    // what it prepares. Senders come before the notes that name them, and notes before their
    // items.
    void SetUp() override {
        ItensEntrada::SetUp();
        Remetente(10, "SP");
        Remetente(11, "qz");  // the home state, lower case
        Remetente(12, "");    // no state
        Remetente(13, "rj");  // another state, lower case
        const QString n = QStringLiteral("DATAEMISSAO, DATAENTRADA, DATAENT_CONFIRM");
        // Note 100 entered in 2023 but confirmed in 2024.
        Nota(100, 1, 10, n, QStringLiteral("'2023-12-28', '2023-12-30', '2024-01-02'"));
        Nota(101, 1, 13, n, QStringLiteral("'2024-05-01', '2024-05-05', '2024-05-05'"));
        Nota(102, 1, 11, QStringLiteral("DATAENT_CONFIRM"), QStringLiteral("'2024-02-02'"));
        Nota(103, 1, 12, QStringLiteral("DATAENT_CONFIRM"), QStringLiteral("'2024-02-02'"));
        Nota(104, 2, 10, QStringLiteral("DATAENT_CONFIRM"), QStringLiteral("'2024-03-03'"));  // establishment 2
        // With no column list the note has no confirmed entry date, so item 7 below gets no year
        // from its note either.
        Nota(105, 1, 10);                                                                      // not confirmed
        // The items carry EMIT_UF in upper case while senders 11 and 13 hold theirs in lower case.
        // Items 3 and 9 must therefore count as another state, and item 4 as the home state,
        // whichever of the two values a query compares.
        const QString c = QStringLiteral("NCM, CFOP, CST, COD_MVA, ALIQCRED_ADMITIDA, EMIT_UF, DATAENT_CONFIRM, DATABASE_ANTEC");
        Item(1, 100, c, QStringLiteral("'01012100', '6102', '060', 501, 12, 'SP', '2024-01-02', '2024-01-01'"));
        Item(2, 100, c, QStringLiteral("'01012100', '6102', NULL, NULL, NULL, 'SP', '2024-01-02', '2024-01-01'"));
        Item(3, 101, c, QStringLiteral("'01012100', '6102', '060', 501, 0, 'RJ', '2024-05-05', '2024-05-01'"));
        Item(4, 102, c, QStringLiteral("'01012100', '5102', '000', NULL, NULL, 'QZ', '2024-02-02', NULL"));
        Item(5, 103, c, QStringLiteral("'01012100', '5102', '000', NULL, NULL, NULL, '2024-02-02', NULL"));
        Item(6, 104, c, QStringLiteral("'01012100', '6102', '060', NULL, NULL, 'SP', '2024-03-03', '2024-03-01'"));
        Item(7, 105, c, QStringLiteral("'22030000', NULL, NULL, NULL, NULL, 'SP', NULL, NULL"));
        // Its own confirmed date is of 2023, its note's of 2024.
        Item(8, 100, c, QStringLiteral("'22030000', '6102', '060', 501, 12, 'SP', '2023-12-31', '2024-01-01'"));
        // Item 9 differs from item 3 of the same note by having no CST, no MVA code and a NULL
        // rate instead of 0. This pair shows whether a grouping keeps rate 0 apart from no rate.
        Item(9, 101, c, QStringLiteral("'01012100', '6102', NULL, NULL, NULL, 'RJ', '2024-05-05', '2024-05-01'"));
    }

    // Fills the parameters of a grouping: the establishment, four switches for the columns that
    // join the NCM in the key, and the order. An empty order leaves the sequence of the rows to
    // the method called.
    static TParAgruNcmMva Escolha(const char* estab, bool ano, bool cfop, bool cst, bool mva, const char* ordem = "") {
        TParAgruNcmMva e;
        e.CodEstab = QLatin1String(estab);
        e.IncluiAno = ano;
        e.IncluiCfop = cfop;
        e.IncluiCst = cst;
        e.IncluiMva = mva;
        e.Ordem = QLatin1String(ordem);
        return e;
    }
    // A key of a grid row as a detail is given it: a switched column without
    // value as the text NULL.
    static QString Chave(const QString& valor) { return valor.isEmpty() ? QStringLiteral("NULL") : valor; }
    // Sorts by number because the details are called without an order and text order would put 10
    // before 9. The query needs no closing by the caller: the tests expect 0 occupied pool entries
    // after calling this, so they rely on Le giving back what it reads.
    QStringList Codigos(ui::DataSource* ds) {
        QStringList r = Le(ds, {"CODIGO"});
        std::sort(r.begin(), r.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
        return r;
    }
};

// Linhas leaves the grouping open, which lets the loop walk the same rows again; that is why
// FechaQueryGenerico is called by hand at the end. Item 8 proves which date gives the year: its
// own date is of 2023, yet its group shows 2024, the year of note 100.
TEST_F(AgrupaNcm, EstablishmentGroupsAndTheirDetailsListTheSameItems) {
    const QStringList campos{"NCM", "ANO", "CFOP", "CST", "PASSOU", "QUANT"};
    ui::DataSource* grupos = dm.AudAgrupaNcmEnt2(Escolha("1", true, true, true, false));
    // The year is that of the confirmed entry (note 100: 2024, not 2023);
    // items of the home state, without a state or of establishment 2 are out.
    EXPECT_EQ(Linhas(grupos, campos), (QStringList{"01012100|2024|6102|||2", "01012100|2024|6102|060||2",
                                                   "22030000|||||1", "22030000|2024|6102|060||1"}));
    // One entry for each group, in the order of the rows checked above; the loop index ties the
    // two together, so a new group needs its entry at the same position.
    const QStringList esperados[] = {{"2", "9"}, {"1", "3"}, {"7"}, {"8"}};
    fb::Query& q = *grupos->DataSet();
    int i = 0;
    for (q.First(); !q.Eof(); q.Next(), ++i) {
        const auto f = [&q](const char* c) { return q.FieldByName(QLatin1String(c)).AsString(); };
        // The detail takes CST before CFOP, the reverse of the column order in the grid. For the
        // first group the empty CST goes in as the text NULL and yields items 2 and 9; passed as
        // an empty string it would not narrow, and items 1 and 3 would come too.
        EXPECT_EQ(Codigos(dm.AudDetalheNcmEnt("1", f("NCM"), QString(), Chave(f("CST")), Chave(f("CFOP")), Chave(f("ANO")))),
                  esperados[i])
            << "group " << i;
    }
    dm.FechaQueryGenerico(grupos);

    // Without a key the detail does not narrow by it.
    EXPECT_EQ(Codigos(dm.AudDetalheNcmEnt("1", "01012100", QString(), QString(), QString(), QString())),
              (QStringList{"1", "2", "3", "9"}));
    EXPECT_EQ(Codigos(dm.AudDetalheNcmEnt("2", "01012100", QString(), QString(), QString(), "2024")), (QStringList{"6"}));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// Although establishment 1 is passed, neither the groups nor the details narrow by it or by state.
// The group 01012100, 6102, 060 counts 3 because item 6 of establishment 2 joins items 1 and 3,
// and the home state's item 4 and the stateless item 5 form the 5102 group.
TEST_F(AgrupaNcm, WholeDatabaseGroupsAndTheirDetailsListTheSameItems) {
    ui::DataSource* grupos = dm.AudAgrupaNcmEnt(Escolha("1", true, true, true, false));
    EXPECT_EQ(Linhas(grupos, {"NCM", "CFOP", "CST", "COUNT"}),
              (QStringList{"01012100|5102|000|2", "01012100|6102||2", "01012100|6102|060|3", "22030000|||1",
                           "22030000|6102|060|1"}));
    const QStringList esperados[] = {{"4", "5"}, {"2", "9"}, {"1", "3", "6"}, {"7"}, {"8"}};
    fb::Query& q = *grupos->DataSet();
    int i = 0;
    for (q.First(); !q.Eof(); q.Next(), ++i) {
        const auto f = [&q](const char* c) { return q.FieldByName(QLatin1String(c)).AsString(); };
        // The year is left open here, because the rows compared above have no year in their key.
        EXPECT_EQ(Codigos(dm.AudDetalheNcmEnt2("1", f("NCM"), QString(), Chave(f("CST")), Chave(f("CFOP")), QString())),
                  esperados[i])
            << "group " << i;
    }
    dm.FechaQueryGenerico(grupos);
    // Only the NCM, ordered by a result column.
    EXPECT_EQ(Le(dm.AudAgrupaNcmEnt(Escolha("1", false, false, false, false, "COUNT DESC")), {"NCM", "COUNT"}),
              (QStringList{"01012100|7", "22030000|2"}));
}

// The full key comes back even with all switches off. The year here is that of DATABASE_ANTEC, so
// item 8 falls in 2024 despite its own date of 2023. Items 4 and 5 are missing because of their
// state, not their empty base date, since item 7 has none either and is still listed.
TEST_F(AgrupaNcm, NewerGroupingByBaseDateTellsWhenItemsLackIt) {
    Sql("INSERT INTO AUD_ENT106_PASSOU_MVA (CODIGO, DESCRICAO) VALUES (1, 'Foi atribuido um codigo de MVA')");
    // Marking only item 1 splits it from item 3, which has the same NCM, year, CFOP, CST and MVA
    // code. The group of item 3 has no PASSOU value and must stay in the list with an empty
    // description.
    Sql("UPDATE AUD_ENT001_ITENS SET PASSOU = 1 WHERE CODIGO = 1");
    EXPECT_EQ(Ordenadas(dm.NovoAudAgrupaNcmEnt(Escolha("1", false, false, false, false)),
                        {"NCM", "ANO", "CFOP", "CST", "COD_MVA", "PASSOU", "QUANT", "DESCRICAO_PASSOU"}),
              (QStringList{"01012100|2024|6102|060|501|1|1|Foi atribuido um codigo de MVA", "01012100|2024|6102|060|501||1|",
                           "01012100|2024|6102||||2|", "22030000|2024|6102|060|501||1|", "22030000||||||1|"}));
    // Item 7 of establishment 1 has no base date; establishment 2's item has one.
    EXPECT_TRUE(dm.NovoAudAgrupaNcmEntAnoVazi0(Escolha("1", false, false, false, false)));
    EXPECT_FALSE(dm.NovoAudAgrupaNcmEntAnoVazi0(Escolha("2", false, false, false, false)));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(AgrupaNcm, NamedItemsAreCheckedAsWholeNumbers) {
    // The space before the 3 is accepted. The same parameter refuses text that is not a list of
    // numbers, and also an empty list, which must end in an error rather than in every item.
    EXPECT_EQ(Codigos(dm.AudItensAgrDetFiltroIn("1", " 3, 8", QString())), (QStringList{"3", "8"}));
    const QString letras = Erro([&] { dm.AudItensAgrDetFiltroIn("1", "3, 8) OR (1=1", QString()); });
    EXPECT_TRUE(letras.startsWith(QStringLiteral("erro rotina Tdmarquivos::AudItensAgrDetFiltroIn: \n"))) << letras;
    const QString vazia = Erro([&] { dm.AudItensAgrDetFiltroIn("1", QString(), QString()); });
    EXPECT_TRUE(vazia.startsWith(QStringLiteral("erro rotina Tdmarquivos::AudItensAgrDetFiltroIn: \n"))) << vazia;
    // Both refusals were reported as well as raised, one report for each call.
    EXPECT_EQ(relatos.size(), 2u);
    // The order text is checked too: anything beyond column names, such as a second statement
    // after a semicolon, ends in an error.
    const QString ordem = Erro([&] { dm.AudAgrupaNcmEnt(Escolha("1", false, false, false, false, "NCM; DELETE")); });
    EXPECT_TRUE(ordem.startsWith(QStringLiteral("erro rotina Tdmarquivos::AudAgrupaNcmEnt:\n"))) << ordem;
    // The three failed calls must leave nothing occupied in the pool, just like calls that
    // succeed.
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// Follows a group through its whole life: it is listed, found missing from the register, inserted,
// found again, and finally expanded to its items by the code of its register row. The groups span
// both establishments, so item 6 counts with item 2, and the year is that of the item's own date,
// which puts item 8 in 2023.
TEST_F(AgrupaNcm, RegisteredGroupsListExactlyTheirItemsRateZeroApartFromNoRate) {
    ui::DataSource* grupos = dm.AudItensEntAgrupNCM3(true, QStringLiteral("NCM, EMIT_UF, ALIQCRED_ADMITIDA, ANO"));
    EXPECT_EQ(Linhas(grupos, {"NCM", "EMIT_UF", "ALIQCRED_ADMITIDA", "ANO", "COD_MVA", "QTE"}),
              (QStringList{"01012100|RJ||2024||1", "01012100|RJ|0|2024|501|1", "01012100|SP||2024||2",
                           "01012100|SP|12|2024|501|1", "22030000|SP||||1", "22030000|SP|12|2023|501|1"}));
    // The window registers each row that the register does not hold yet.
    fb::Query& q = *grupos->DataSet();
    // Codes are given in row order, 1 to 6, and the expected lists further down depend on it; a
    // change to the order passed to the grouping would renumber them.
    int codigo = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        // In SQL a comparison with NULL is never true, so the lookup has to match an absent rate
        // or year explicitly. Without that the row just inserted for item 9 would not be found,
        // and the window would register the same group again each time.
        ASSERT_FALSE(dm.ExisteAgrupadoNcmEnt(q));
        const auto f = [&q](const char* c) { return q.FieldByName(QLatin1String(c)).AsString(); };
        // The first arg fills the code; the second call replaces the five remaining markers in one
        // pass, so a percent sign inside a value is not taken for another marker. An empty rate
        // must arrive as NULL and not as 0, or register rows 1 and 2 would become the same group.
        Sql(QStringLiteral("INSERT INTO AUD_ENT100_AGRU_NCM (CODIGO, NCM, EMIT_UF, ALIQCRED_ADMITIDA, ANO, QTE) "
                           "VALUES (%1, %2, %3, %4, %5, %6)")
                .arg(++codigo)
                .arg(Rotinasgerais::TrataStringFirebird(f("NCM")), Rotinasgerais::TrataStringFirebird(f("EMIT_UF")),
                     Rotinasgerais::TrataNumeroFirebird(f("ALIQCRED_ADMITIDA")), Rotinasgerais::TrataNumeroFirebird(f("ANO")),
                     f("QTE")));
        EXPECT_TRUE(dm.ExisteAgrupadoNcmEnt(q)) << "a group without rate or year is found again";
    }
    dm.FechaQueryGenerico(grupos);

    EXPECT_EQ(Le(dm.CadAudAgrupadoNcmEnt(QStringLiteral("2024"), QStringLiteral("CODIGO")),
                 {"CODIGO", "EMIT_UF", "ALIQCRED_ADMITIDA", "QTE"}),
              (QStringList{"1|RJ||1", "2|RJ|0|1", "3|SP||2", "4|SP|12|1"}));
    const QStringList todos = Le(dm.CadAudAgrupadoNcmEnt(QString(), QString()), {"CODIGO"});
    EXPECT_EQ(todos.mid(0, 2), (QStringList{"5", "6"})) << "by year, the group without one first";
    EXPECT_EQ(todos.size(), 6);

    const QStringList esperados[] = {{"9"}, {"3"}, {"2", "6"}, {"1"}, {"7"}, {"8"}};
    for (int i = 0; i < 6; ++i) {
        TInfCadAgrupNcm g;
        g.CODIGO = i + 1;  // the other fields as the record's loader gives them: a NULL rate as 0
        // Only the code is set, so the keys must be read from the register itself. A rate of 0 in
        // the record could mean either 0 or NULL, and trusting it would mix item 9 of row 1 with
        // item 3 of row 2.
        EXPECT_EQ(Codigos(dm.CadAudAgrupNcmEnt_Det(QString(), g)), esperados[i]) << "register row " << g.CODIGO;
        const QStringList estreita = Le(dm.CadAudAgrupNcmEnt_Det_2(QString(), g), {"CODIGO", "CODIGOESTAB", "NCM"});
        EXPECT_EQ(estreita.size(), esperados[i].size()) << "narrow layout of register row " << g.CODIGO;
    }
    EXPECT_EQ(dm.pool().Ocupados(), 0);
    EXPECT_TRUE(relatos.empty());
}

TEST_F(AgrupaNcm, ItemsWithoutConfirmedDateAreCountedByTheirOwnDate) {
    // Item 7 lacks its date; item 2 too once its date is cleared, although its note has one.
    Sql("UPDATE AUD_ENT001_ITENS SET DATAENT_CONFIRM = NULL WHERE CODIGO = 2");
    EXPECT_EQ(Le(dm.AbreItensSemDataEntConfirm(QString(), true), {"CODIGO", "DATAENT_CONFIRM_ITEM", "DATAENT_CONFIRM_NOTA"}),
              (QStringList{"2||02/01/2024", "7||"}));
    // With false the filter is off and all nine items are listed, dated or not.
    EXPECT_EQ(Le(dm.AbreItensSemDataEntConfirm(QString(), false), {"CODIGO"}).size(), 9);
    EXPECT_EQ(dm.ExisteItensSemDataEntConfirm(), 2);
    Sql("DELETE FROM AUD_ENT001_ITENS");
    EXPECT_EQ(dm.ExisteItensSemDataEntConfirm(), 0);
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// The year is that of the item's own date. The expected rows stand in text order, where the digit
// 0 sorts before the separator, so RJ with rate 0 precedes RJ without rate; the registered groups
// above, sorted by the database, show the opposite.
TEST_F(AgrupaNcm, MvaGroupsByItemYearAndTheirItemsMatchEmptyKeysWithoutValue) {
    struct Caso {
        const char* ano;
        QStringList grupos;  // NCM|EMIT_UF|ALIQCRED_ADMITIDA|COD_MVA|ANO|QTE
    };
    const Caso casos[] = {
        {"", {"01012100|RJ|0|501|2024|1", "01012100|RJ|||2024|1", "01012100|SP|12|501|2024|1", "01012100|SP|||2024|2",
              "22030000|SP|12|501|2023|1", "22030000|SP||||1"}},
        // Item 8 belongs to 2023 by its own date.
        {"2023", {"22030000|SP|12|501|2023|1"}},
    };
    const QStringList campos{"NCM", "EMIT_UF", "ALIQCRED_ADMITIDA", "COD_MVA", "ANO", "QTE"};
    for (const Caso& c : casos) EXPECT_EQ(Ordenadas(dm.CsAudMvaJaAtribPorNcm(QLatin1String(c.ano), QString()), campos), c.grupos) << c.ano;

    ui::DataSource* grupos = dm.CsAudMvaJaAtribPorNcm(QString(), QStringLiteral("NCM, EMIT_UF, ALIQCRED_ADMITIDA"));
    fb::Query& q = *grupos->DataSet();
    int linhas = 0;
    for (q.First(); !q.Eof(); q.Next(), ++linhas) {
        // In this record an empty field is a key that must be without value. That differs from
        // AudDetalheNcmEnt, where an empty argument means no narrowing and the text NULL asks for
        // rows without value, so the cells go in here without Chave.
        TParamCsAgrupNcmDet g;
        const auto f = [&q](const char* c) { return q.FieldByName(QLatin1String(c)).AsString(); };
        g.NCM = f("NCM");
        g.EMIT_UF = f("EMIT_UF");
        g.ALIQCRED_ADMITIDA = f("ALIQCRED_ADMITIDA");
        g.COD_MVA = f("COD_MVA");
        g.ANO = f("ANO");
        const QStringList itens = Le(dm.CsAudMvaJaAtribPorNcm_Det(QString(), g), {"CODIGO"});
        EXPECT_EQ(QString::number(itens.size()), f("QTE")) << g.NCM << " " << g.EMIT_UF << " " << g.ALIQCRED_ADMITIDA;
    }
    // Without this count the loop would also pass on an empty grouping, as it would compare
    // nothing.
    EXPECT_EQ(linhas, 6);
    dm.FechaQueryGenerico(grupos);

    // The group without rate and code lists items 2 and 6, not the coded item 1.
    TParamCsAgrupNcmDet g;
    g.NCM = QStringLiteral("01012100");
    g.EMIT_UF = QStringLiteral("SP");
    g.ANO = QStringLiteral("2024");
    EXPECT_EQ(Codigos(dm.CsAudMvaJaAtribPorNcm_Det(QString(), g)), (QStringList{"2", "6"}));
    // The rate may come as the user's locale writes it: 12,00 with a comma must match the stored
    // 12.
    g.ALIQCRED_ADMITIDA = QStringLiteral("12,00");
    g.COD_MVA = QStringLiteral("501");
    EXPECT_EQ(Codigos(dm.CsAudMvaJaAtribPorNcm_Det(QString(), g)), (QStringList{"1"}));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// Of the first NCM, items 1, 2, 3, 6 and 9 come from other states, which gives 5; passing false
// adds items 4 and 5 and gives 7.
TEST_F(AgrupaNcm, NcmGroupsOfOtherStatesAndTheAssociatedNcmWithItsLeadingZero) {
    EXPECT_EQ(Ordenadas(dm.AudItensEntAgrupNCM(true, QString()), {"NCM", "QTE"}), (QStringList{"01012100|5", "22030000|2"}));
    EXPECT_EQ(Ordenadas(dm.AudItensEntAgrupNCM(false, QString()), {"NCM", "QTE"}), (QStringList{"01012100|7", "22030000|2"}));
    EXPECT_EQ(Ordenadas(dm.AudItensEntAgrupNCM2(true, QString()), {"NCM", "EMIT_UF", "ALIQCRED_ADMITIDA", "QTE"}),
              (QStringList{"01012100|RJ|0|1", "01012100|RJ||1", "01012100|SP|12|1", "01012100|SP||2", "22030000|SP|12|1",
                           "22030000|SP||1"}));
    // The association keeps the NCM as the number 1012100.
    EXPECT_EQ(Ordenadas(dm.AudNcmAgrupDetItensEnt(true, QString(), QString(), QStringLiteral("1012100")),
                        {"NCM", "EMIT_UF", "ALIQCRED_ADMITIDA", "QTE"}),
              (QStringList{"01012100|RJ|0|1", "01012100|RJ||1", "01012100|SP|12|1", "01012100|SP||2"}));
    // The same NCM appears twice because the rate is also part of the key: item 7 has none and
    // item 8 has 12.
    EXPECT_EQ(Ordenadas(dm.AudNcmAgrupDetItensEnt(false, QString(), QString(), QStringLiteral("22030000")), {"NCM", "QTE"}),
              (QStringList{"22030000|1", "22030000|1"}));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(AgrupaNcm, AssociationsWalkTheMvaTreeAMissingLinkLeavingItsLevelsEmpty) {
    Sql("INSERT INTO AUD_101MVA_GR (CODIGO, CODVIGENCIA, DESCRICAO) VALUES (1, 1, 'ALIMENTOS')");
    Sql("INSERT INTO AUD_102MVA_SUBGR (CODIGO, CODGRUPO, DESCRICAO) VALUES (1, 1, 'CARNES')");
    Sql("INSERT INTO AUD_103MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO) VALUES (1, 1, 'BOVINOS')");
    Sql("INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (501, 1, 'VIVOS', 30)");
    // Subitem 502 points to item 77, which does not exist. Its association must still be listed
    // with its own description and percentage, and only the levels above stay empty; an inner join
    // would drop the row.
    Sql("INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (502, 77, 'SEM ITEM', 40)");
    const char* linha = "INSERT INTO AUD047_IT_ANTECIPAR2 (CODIGO, NCM_ITEM_ENT, UF_ITEM_ENT, ALIQ_ITEM_ENT, "
                        "COD_TAB_NCM_ANTECIPA, COD_MVA, X_NCM_ANTECIPAR, X_INICIO_VIGENCIA) VALUES ";
    Sql(QLatin1String(linha) + QStringLiteral("(1, 1012100, 'SP', 12, 9, 501, '0101', '2024-01-01')"));
    Sql(QLatin1String(linha) + QStringLiteral("(2, 1012100, 'SP', NULL, 9, NULL, '0101', '2024-01-01')"));
    Sql(QLatin1String(linha) + QStringLiteral("(3, 22030000, 'RJ', 7, 9, 502, '2203', '2024-01-01')"));
    // The column names sit one level off the tables: ITENS_MVA shows the subitem, SUB_SUB_GRUPO
    // the item, then SUB_GRUPO and GRUPO. Association 2 has no MVA code, so all of its levels are
    // empty.
    EXPECT_EQ(Le(dm.AudItensAntAgrupNcmUfAliq(QStringLiteral("CODIGO")),
                 {"CODIGO", "NCM_ITEM_ENT", "MVA", "ITENS_MVA", "SUB_SUB_GRUPO", "SUB_GRUPO", "GRUPO"}),
              (QStringList{"1|1012100|30|VIVOS|BOVINOS|CARNES|ALIMENTOS", "2|1012100|||||", "3|22030000|40|SEM ITEM|||"}));
    EXPECT_EQ(Le(dm.AudNcmAssociadoItens2(QStringLiteral("CODIGO DESC")), {"CODIGO"}), (QStringList{"3", "2", "1"}));
    EXPECT_EQ(Le(dm.AudNcmAssociadoItens(QString()), {"CODIGO"}), QStringList());
    // A well-formed name that is no column fails as well, and the error carries the name of the
    // method called.
    const QString erro = Erro([&] { dm.AudItensAntAgrupNcmUfAliq(QStringLiteral("NAO_EXISTE")); });
    EXPECT_TRUE(erro.startsWith(QStringLiteral("erro rotina Tdmdbwuz::AudItensAntAgrupNcmUfAliq: \n"))) << erro;
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// Here items 4 and 5 are not filtered out: the five items without percentage are 1, 2, 4, 5 and 9,
// with item 3 on its own at 30. Item 6 appears only under establishment 2.
TEST_F(AgrupaNcm, MvaPercentageGroupingOfTheEstablishmentWhateverTheState) {
    Sql("UPDATE AUD_ENT001_ITENS SET MVA = 30 WHERE CODIGO = 3");
    EXPECT_EQ(Ordenadas(dm.AudAgrNcmEntMvaItem(Escolha("1", false, false, false, true)), {"NCM", "MVA", "PASSOU", "COUNT"}),
              (QStringList{"01012100|30||1", "01012100|||5", "22030000|||2"}));
    EXPECT_EQ(Ordenadas(dm.AudAgrNcmEntMvaItem(Escolha("2", true, false, false, false)), {"NCM", "ANO", "COUNT"}),
              (QStringList{"01012100|2024|1"}));
}

TEST_F(AgrupaNcm, ItemsOfAnNcmUfRateGroupThroughTheItemsProcedure) {
    // The command text has to be composed before it is run, and the procedure must exist before
    // the listings below can read its V_ columns.
    MontaAudItensEntradas();
    Sql(CmdSqlAudItensEntradas.TextoComando());
    struct Caso {
        const char* ncm;
        const char* uf;
        const char* aliquota;
        QStringList itens;
    };
    const Caso casos[] = {
        {"1012100", "SP", "12,00", {"1"}},        // the association's number, the rate with a comma
        {"01012100", "SP", "", {"1", "2", "6"}},  // every rate
        {"22030000", "", "", {"7", "8"}},
        {"", "", "", {}},
        {"01012100", "S'P", "", {}},
    };
    // With all keys empty the result is no item, not the whole table. The quote in S'P must reach
    // the query as part of the value, so it matches nothing and raises no error.
    for (const Caso& c : casos) {
        QStringList r = Le(dm.AudNcmItensEntAntec2(QLatin1String(c.ncm), QLatin1String(c.uf), QString(), QLatin1String(c.aliquota)),
                           {"V_CODIGO"});
        // Codigos reads a column named CODIGO, so it cannot be used on V_CODIGO. Sorting as text
        // is enough while the codes have one digit.
        std::sort(r.begin(), r.end());
        EXPECT_EQ(r, c.itens) << c.ncm << " " << c.uf << " " << c.aliquota;
    }
    EXPECT_EQ(Le(dm.AudItensEntrada(QStringLiteral("2"), QString()), {"V_CODIGO", "V_CODIGOESTAB"}), (QStringList{"6|2"}));
    // Unlike the NCM listing above, an empty establishment means all of them.
    EXPECT_EQ(Le(dm.AudItensEntrada(QString(), QString()), {"V_CODIGO"}).size(), 9);
    const QString erro = Erro([&] { dm.AudItensEntrada(QStringLiteral("1 OR 1=1"), QString()); });
    EXPECT_TRUE(erro.startsWith(QStringLiteral("erro rotina Tdmarquivos::AudItensEntrada: \n"))) << erro;
    // An assertion and not an expectation, because back() on an empty container is undefined and
    // the test has to stop first. The report and the error raised begin with different texts.
    ASSERT_FALSE(relatos.empty());
    EXPECT_TRUE(relatos.back().mensagem.startsWith(QStringLiteral("ERRO Tdmarquivos::AudItensEntrada \n ")));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(AgrupaNcm, CompanyMvaTablesListedUpTheirTreeAnOrphanWithEmptyLevels) {
    Sql("INSERT INTO AUD_100MVA_VIGENCIA (CODIGO, DESCRICAO, DATA_INICIO, DATA_FIM) VALUES (1, '2024 ANEXO', '2024-01-01', '2024-12-31')");
    Sql("INSERT INTO AUD_101MVA_GR (CODIGO, CODVIGENCIA, DESCRICAO) VALUES (1, 1, 'ALIMENTOS')");
    Sql("INSERT INTO AUD_102MVA_SUBGR (CODIGO, CODGRUPO, DESCRICAO) VALUES (1, 1, 'CARNES')");
    Sql("INSERT INTO AUD_103MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO, ITEM_ANEXO1) VALUES (1, 1, 'BOVINOS', '1.1')");
    // Item 2 names subgroup 99, which does not exist, so no validity period can be reached from
    // it. The listings below treat it in two ways: some show it with empty levels, others leave it
    // out.
    Sql("INSERT INTO AUD_103MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO, ITEM_ANEXO1) VALUES (2, 99, 'ORFAO', '9.9')");  // subgroup gone
    Sql("INSERT INTO AUD_1031MVA_IT_NCM (CODIGO, CODITEM, NCM) VALUES (1, 1, '0102')");
    Sql("INSERT INTO AUD_1031MVA_IT_NCM (CODIGO, CODITEM, NCM) VALUES (2, 2, '0201')");
    Sql("INSERT INTO AUD_1031MVA_IT_NCM (CODIGO, CODITEM, NCM) VALUES (3, 1, '0103')");
    Sql("INSERT INTO AUD_106MVA_CONJUNTO (CODIGO, COD_ITEM, COM_4_PERC, COM_7_PERC, COM_12_PERC) VALUES (1, 1, 30, 40, 50)");
    Sql("INSERT INTO AUD_106MVA_CONJUNTO (CODIGO, COD_ITEM, COM_4_PERC, COM_7_PERC, COM_12_PERC) VALUES (2, 77, 1, 2, 3)");
    EXPECT_EQ(Le(dm.CsCadReusoConjMva(QString()), {"CODIGO", "COD_ITEM", "COM_12_PERC", "DESCRICAO"}),
              (QStringList{"1|1|50|BOVINOS", "2|77|3|"}));
    EXPECT_EQ(Le(dm.CsItensMvaDaVigencia(QStringLiteral("1"), QString()), {"CODIGO_ITEM", "ITEM", "GRUPO", "VIGENCIA"}),
              (QStringList{"1|BOVINOS|ALIMENTOS|2024 ANEXO"}));
    // This listing keeps NCMs whose item has lost its subgroup, as the call for item 2 shows.
    // CsNcmsItemMva, close in name, returns nothing for that same item.
    EXPECT_EQ(Le(dm.CsNcmsDoItemMva(QStringLiteral("1"), QString()), {"CODIGO", "NCM", "ITEM", "SUB_GRUPO"}),
              (QStringList{"1|0102|BOVINOS|CARNES", "3|0103|BOVINOS|CARNES"}));
    EXPECT_EQ(Le(dm.CsNcmsDoItemMva(QStringLiteral("2"), QString()), {"CODIGO", "NCM", "ITEM", "SUB_GRUPO"}),
              (QStringList{"2|0201|ORFAO|"}));
    EXPECT_EQ(Le(dm.CsNcmsItemMva(QStringLiteral("1"), QStringLiteral("NCM DESC")), {"CODIGO", "VIGENCIA", "ITEM_ANEXO1_EM_IT"}),
              (QStringList{"3|2024 ANEXO|1.1", "1|2024 ANEXO|1.1"}));
    EXPECT_EQ(Le(dm.CsNcmsItemMva(QStringLiteral("2"), QString()), {"CODIGO"}), QStringList());
    EXPECT_EQ(Le(dm.CsTodosNcmsMva(QString()), {"CODIGO", "NCM_SUB_ITEM", "VIGENCIA", "GRUPO", "ITEM"}),
              (QStringList{"2|0201|||ORFAO", "1|0102|2024 ANEXO|ALIMENTOS|BOVINOS", "3|0103|2024 ANEXO|ALIMENTOS|BOVINOS"}));
    // An empty item code is an error and does not widen the listing to all NCMs.
    const QString erro = Erro([&] { dm.CsNcmsDoItemMva(QString(), QString()); });
    EXPECT_TRUE(erro.startsWith(QStringLiteral("erro rotina Tdmarquivosapl::CsNcmsItemMva: "))) << erro;
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// Prepares five notes that differ in one respect each, so that a wrong filter on type or issuer
// shows up as an extra or a missing note.
class SaidasXml : public Auditoria {
protected:
    void SetUp() override {
        Auditoria::SetUp();
        // VarDbImpXML2 is shared state: it is cleared first so that no earlier setting stays, and
        // again after use so that these do not reach later tests.
        VarDbImpXML2.Limpa();
        VarDbImpXML2.Diretorio = pasta.path();
        VarDbImpXML2.NomeArquivo = QStringLiteral("AUD.GDB");
        VarDbImpXML2.Usuario = QStringLiteral("SYSDBA");
        VarDbImpXML2.Senha = QStringLiteral("masterkey");
        {
            // The block makes xml go out of scope while the connection settings still hold, before
            // they are cleared. If the opening fails, the assertion leaves SetUp and the test body
            // is not run.
            Tdmxmlfb2 xml;
            ASSERT_TRUE(xml.AbreBancoDeDados());
            xml.FechaBancoDeDados();
        }
        VarDbImpXML2.Limpa();
        // Note, type, issuer CNPJ as the store keeps it (text), emission date text, totals.
        const struct {
            int nota;
            const char* tipo;
            const char* cnpj;
            const char* emissao;
            const char* vprod;
        } notas[] = {
            {1, "1", "00012345000199", "10/03/2024", "100"},  // output of the company
            {2, "0", "00012345000199", "11/03/2024", "200"},  // an input note of the same CNPJ
            {3, "1", "00099999000100", "12/03/2024", "300"},  // another issuer
            {4, "1", "ISENTO", "13/03/2024", "400"},           // a CNPJ that is no number
            {5, "1", "12345000199", "01/04/2024", "50.5"},     // the same CNPJ without its leading zeros
        };
        for (const auto& n : notas) {
            Sql(QStringLiteral("INSERT INTO X001_IDE (CODIGONFE, CODIMPORTACAO, TPNF, DEMI) VALUES (%1, 1, '%2', '%3')")
                    .arg(n.nota)
                    .arg(QLatin1String(n.tipo), QLatin1String(n.emissao)));
            Sql(QStringLiteral("INSERT INTO X010_EMIT (CODIGONFE, CNPJ, XNOME) VALUES (%1, '%2', 'EMITENTE %1')")
                    .arg(n.nota)
                    .arg(QLatin1String(n.cnpj)));
            // Each arg replaces every occurrence of its marker, so the value of a note goes into
            // both VPROD and VBC.
            Sql(QStringLiteral("INSERT INTO X301_ICMSTOT (CODIGONFE, VPROD, VBC, VICMS) VALUES (%1, %2, %2, 1)")
                    .arg(n.nota)
                    .arg(QLatin1String(n.vprod)));
        }
    }
};

// The CNPJ is compared as a number: 12345000199 finds note 1, stored with leading zeros, and note
// 5, stored without. The text ISENTO of note 4 must be passed over without a conversion error
// stopping the query. Year and month are taken from the date text, so 10/03/2024 gives 2024 and
// 03.
TEST_F(SaidasXml, OutputNotesOfOneIssuerWithTheirTotals) {
    QStringList r = Le(dm.Xml_BaseTotApuSaidas(QStringLiteral("12345000199")), {"CODIGONFE", "ANO", "MES", "VPROD", "TPNF"});
    // The call takes no order, so the rows are sorted here before they are compared.
    r.sort();
    EXPECT_EQ(r, (QStringList{"1|2024|03|100|1", "5|2024|04|50,5|1"}));
    // An issuer without notes gives an empty list, while text that is not a number is an error.
    EXPECT_EQ(Le(dm.Xml_BaseTotApuSaidas(QStringLiteral("11111111000111")), {"CODIGONFE"}), QStringList());
    const QString erro = Erro([&] { dm.Xml_BaseTotApuSaidas(QStringLiteral("1 OR 1=1")); });
    EXPECT_TRUE(erro.startsWith(QStringLiteral("erro rotina Tdmdbwuz::Xml_BaseTotApuSaidas: \n"))) << erro;
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

}  // namespace
