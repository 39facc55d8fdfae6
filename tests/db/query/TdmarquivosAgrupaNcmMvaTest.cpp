// The grouping of entry items by NCM for the definition of MVA codes, on a
// real audit database: the rebuild of the grouping table as one unit, its
// open groups, the items with the register's entries covering them and an
// establishment's items of one group.

#include "AuditoriaTeste.h"

#include "records/TParAgruNcmMva.h"

#include <algorithm>

namespace {

// Seeds a fresh audit database with register entries, senders, notes, seven items and one grouping
// row left from before. The tests feed group rows to the rebuild or open the listings through dm,
// then compare the rows as texts joined with "|", where a null column shows as an empty place.
// Expected counts and keys depend on these rows together, so a new item or register entry can
// change results in several tests. The class also reads back the grouping table and its key
// generator, the two things a rebuild must keep in step.
class AgrupaNcmMva : public Auditoria {
protected:
    void SetUp() override {
        Auditoria::SetUp();
        // Register entries: a heading, a full code, a code typed with a dot.
        Sql("INSERT INTO AUD_102MVA_SUBGR (CODIGO, CODGRUPO, DESCRICAO) VALUES (1, 1, 'SUB BEBIDAS')");
        Sql("INSERT INTO AUD_102MVA_SUBGR (CODIGO, CODGRUPO, DESCRICAO) VALUES (2, 1, 'SUB PERFUMES')");
        Sql("INSERT INTO AUD_103MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO) VALUES (1, 1, 'BEBIDAS')");
        Sql("INSERT INTO AUD_103MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO) VALUES (2, 2, 'PERFUMES')");
        Sql("INSERT INTO AUD_1031MVA_IT_NCM (CODIGO, CODITEM, NCM) VALUES (1, 1, '2106')");
        // Overlaps the heading 2106 on purpose: an item with NCM 21069010 is covered by both
        // entries and is listed twice.
        Sql("INSERT INTO AUD_1031MVA_IT_NCM (CODIGO, CODITEM, NCM) VALUES (2, 1, '21069010')");
        // Listed without its dot, as 330300, and in that form it is a prefix of item 2's 33030010.
        Sql("INSERT INTO AUD_1031MVA_IT_NCM (CODIGO, CODITEM, NCM) VALUES (3, 2, '3303.00')");
        Sql("INSERT INTO AUD_ENT106_PASSOU_MVA (CODIGO, DESCRICAO) VALUES (1, 'Foi atribuido um codigo de MVA')");
        // Senders: another state, the home state, no state.
        Sql("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, END_UF) VALUES (10, 1, 'SP')");
        // The state is in lower case, yet the establishment's detail is still expected to leave
        // out item 4, which comes from this sender.
        Sql("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, END_UF) VALUES (11, 2, 'qz')");
        Sql("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO) VALUES (12, 3)");
        Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE) VALUES (100, 1, 10)");
        Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE) VALUES (101, 1, 11)");
        Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE) VALUES (102, 2, 10)");
        Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE) VALUES (103, 1, 12)");
        // Items: 1 and 7 of one group; 2 with an MVA code, decided;
        // 3 covered by no entry; 4 from the home state, 5 of establishment
        // 2, 6 of a sender without state, all three of the first group.
        Item(1, 100, "'21069010', '2024-03-01', '2102', '000', NULL, NULL, NULL");
        Item(2, 100, "'33030010', '2024-05-01', '2102', '060', 7, NULL, 1");
        Item(3, 100, "'99999999', '2023-07-01', '1102', NULL, NULL, 'S', NULL");
        Item(4, 101, "'21069010', '2024-03-01', '2102', '000', NULL, NULL, NULL");
        Item(5, 102, "'21069010', '2024-03-01', '2102', '000', NULL, NULL, NULL");
        Item(6, 103, "'21069010', '2024-03-01', '2102', '000', NULL, NULL, NULL");
        Item(7, 100, "'21069010', '2024-03-01', '2102', '000', NULL, NULL, NULL");
        // A grouping table of an earlier run with one decision.
        Sql("INSERT INTO AUD_ENT105_AGRU_NCM2 (CODIGO, NCM, ANO, PASSOU) VALUES (9, '1111', 2020, 3)");
        // Matches the key of the row above, so the next key is 10; the failure test relies on that
        // number.
        Sql("SET GENERATOR GEN_AUD_ENT105_AGRU_NCM2 TO 9");
    }
    // The text in valores is pasted into the SQL as it stands: seven literals in the order NCM,
    // DATAEMI, CFOP, CST, COD_MVA, NAO_ANTECIPAR, PASSOU, with their own quotes or NULL.
    void Item(int codigo, int nota, const char* valores) {
        Sql(QStringLiteral("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, EMIT_CNPJ_CPF, NCM, DATAEMI, CFOP, CST, "
                           "COD_MVA, NAO_ANTECIPAR, PASSOU) VALUES (%1, %2, 0, 1, %3)")
                .arg(codigo)
                .arg(nota)
                .arg(QLatin1String(valores)));
        // Both dates are made equal, so an item's year is the same whichever of them a listing
        // reads.
        Sql(QStringLiteral("UPDATE AUD_ENT001_ITENS SET DATABASE_ANTEC = DATAEMI WHERE CODIGO = %1").arg(codigo));
    }
    // The groups a window hands over, as an open dataset.
    std::unique_ptr<fb::Query> Grupos(const QStringList& linhas) {
        // The caller owns the open query. RDB$DATABASE holds one row, so each text in linhas
        // yields one group; UNION ALL keeps equal groups apart, and the column names come from the
        // first text.
        auto q = std::make_unique<fb::Query>(aud, &aud.DefaultTransaction());
        QStringList uniao;
        for (const QString& l : linhas) uniao << QStringLiteral("SELECT ") + l + QStringLiteral(" FROM RDB$DATABASE");
        q->SQL() << uniao.join(QStringLiteral(" UNION ALL "));
        q->Open();
        return q;
    }
    QStringList Tabela() {
        return Le(dm.CadReuneAgrupEntNcmMva(QStringLiteral("CODIGO"), 0),
                  {"CODIGO", "NCM", "ANO", "CFOP", "CST", "COD_MVA", "QUANT", "PASSOU"});
    }
    // Gives the number after the last key used: 3 after a rebuild with two rows, 10 after the
    // generator was set to 9.
    int Gerador() { return dm.PegaGenProcedure(QStringLiteral("AUD_ENT105_AGRU_NCM2")); }
    // For listings opened without a sort order, whose rows may come in any sequence.
    static QStringList Ordenadas(QStringList l) {
        l.sort();
        return l;
    }
};

// %4, %5 and %6 go in unquoted, so a caller can pass NULL or a quoted text such as '000'. The
// casts give a bare NULL a type and keep the columns alike across the UNION. CFOP is cast to five
// characters so that an overlong one survives the SELECT and fails later.
const QString kCampos = QStringLiteral(
    "CAST( '%1' AS VARCHAR(24) ) NCM, %2 ANO, CAST( '%3' AS VARCHAR(5) ) CFOP, CAST( %4 AS VARCHAR(6) ) CST, "
    "CAST( %5 AS INTEGER ) COD_MVA, %6 QUANT");

TEST_F(AgrupaNcmMva, RebuildKeepsOnlyCoveredGroupsKeyedFromOne) {
    // No register entry covers 99999999, so the middle group is dropped and the other two still
    // get the consecutive keys 1 and 2.
    auto grupos = Grupos({kCampos.arg("21069010", "2024", "2102", "'000'", "NULL", "5"),
                          kCampos.arg("99999999", "2023", "1102", "NULL", "NULL", "1"),
                          kCampos.arg("33030010", "2024", "2102", "'060'", "7", "1")});
    // Starting from the last row shows that the rebuild goes back to the first by itself;
    // otherwise groups would be missed. Afterwards the cursor is expected on the first group
    // again.
    grupos->Last();
    EXPECT_TRUE(dm.CriaTabAssociaNcmComMva(*grupos));
    EXPECT_EQ(grupos->FieldByName(QStringLiteral("NCM")).AsString(), QStringLiteral("21069010"));
    EXPECT_EQ(Tabela(), (QStringList{"1|21069010|2024|2102|000||5|", "2|33030010|2024|2102|060|7|1|"}));
    EXPECT_EQ(Gerador(), 3);

    // Open and decided groups.
    Sql("UPDATE AUD_ENT105_AGRU_NCM2 SET PASSOU = 1 WHERE CODIGO = 1");
    // Holds a call instead of an open dataset, so a listing is opened when its case runs, after
    // the UPDATE above.
    struct Caso {
        const char* nome;
        std::function<ui::DataSource*()> abre;
        QStringList codigos;
    };
    const Caso casos[] = {
        {"every group", [&] { return dm.CadReuneAgrupEntNcmMva(QString(), 0); }, {"1", "2"}},
        {"open groups", [&] { return dm.CadReuneAgrupEntNcmMva(QString(), 1); }, {"2"}},
        {"decided groups", [&] { return dm.CadReuneAgrupEntNcmMva(QString(), 2); }, {"1"}},
        {"an unknown filter lists all", [&] { return dm.CadReuneAgrupEntNcmMva(QStringLiteral("NCM DESC"), 3); }, {"2", "1"}},
        {"open groups, second form", [&] { return dm.CadReuneAgrupEntNcmMva_ND(QString()); }, {"2"}},
        {"open groups by key", [&] { return dm.CodMvaAindaNaoDefinidoAgrNcm(QString()); }, {"2"}},
    };
    for (const Caso& c : casos) EXPECT_EQ(Le(c.abre(), {"CODIGO"}), c.codigos) << c.nome;
    // Exactly one message for the six cases: filter 3 is reported but still lists both groups, in
    // the NCM DESC order it was given.
    EXPECT_EQ(dialogos.messages(),
              QStringList{QStringLiteral("Tdmarquivos::CadReuneAgrupEntNcmMva: valor do parametro filtro (3) não previsto")});

    // No group at all empties the table and restarts its keys.
    fb::Query vazio(aud, &aud.DefaultTransaction());
    // The false condition gives no rows but keeps all six fields, so this passes the check for
    // missing fields and tests emptiness alone.
    vazio.SQL() << QStringLiteral("SELECT ") + kCampos.arg("1", "1", "1", "NULL", "NULL", "1") +
                       QStringLiteral(" FROM RDB$DATABASE WHERE 1 = 0");
    vazio.Open();
    EXPECT_TRUE(dm.CriaTabAssociaNcmComMva(vazio));
    EXPECT_TRUE(Tabela().isEmpty());
    EXPECT_EQ(Gerador(), 1);
    EXPECT_TRUE(relatos.empty());
}

TEST_F(AgrupaNcmMva, RebuildThatFailsLeavesThePreviousTableAndItsDecisions) {
    const QStringList antes = Tabela();
    ASSERT_EQ(antes, QStringList{"9|1111|2020|||||3"});
    // The third group's CFOP does not fit the table.
    auto grupos = Grupos({kCampos.arg("21069010", "2024", "2102", "'000'", "NULL", "5"),
                          kCampos.arg("33030010", "2024", "2102", "'060'", "7", "1"),
                          kCampos.arg("21069011", "2024", "21021", "'000'", "NULL", "2")});
    // Two good groups come before the bad one, so the failure happens with the rebuild under way:
    // the old row must come back and the new ones must go.
    const QString erro = Erro([&] { dm.CriaTabAssociaNcmComMva(*grupos); });
    EXPECT_TRUE(erro.startsWith(QStringLiteral("erro rotina dmarquivos::CriaTabAssociaNcmComMva: "))) << erro;
    ASSERT_EQ(relatos.size(), 1u);
    EXPECT_TRUE(relatos[0].linhas.join(QLatin1Char(' ')).contains(QStringLiteral("'21021'")));
    EXPECT_EQ(Tabela(), antes);
    // Firebird generators stand outside transactions, so a rollback alone would not restore one
    // that had been restarted. The next key must still follow the surviving row 9.
    EXPECT_EQ(Gerador(), 10);

    // A grouping without one of the fields is refused before the table is touched.
    auto semQuant = Grupos({QStringLiteral("'21069010' NCM, 2024 ANO, '2102' CFOP, '000' CST, 1 COD_MVA")});
    const QString falta = Erro([&] { dm.CriaTabAssociaNcmComMva(*semQuant); });
    EXPECT_TRUE(falta.contains(QStringLiteral("QUANT"))) << falta;
    EXPECT_EQ(Tabela(), antes);
    // Neither failure may leave a pooled query in use.
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(AgrupaNcmMva, ItemsListedOncePerCoveringEntryAndCountedByGroup) {
    const QStringList campos{"CODIGO", "NCM_MVA", "DESCRICAO_MVA", "ANO"};
    const QString ordem = QStringLiteral("CODIGO, NCM_MVA");
    // Selector 2 lists items that no entry covers, selector 1 those with an entry; an empty group
    // adds no condition.
    EXPECT_EQ(Le(dm.CsDefineAntec_x(2, ordem, TParAgruNcmMva_x()), campos), QStringList{"3|||2023"});
    // Eleven rows: items 1, 4, 5, 6 and 7 twice, item 2 once. Establishment and sender's state do
    // not narrow this list, and the description is the subgroup's, not the register item's.
    EXPECT_EQ(Le(dm.CsDefineAntec_x(1, ordem, TParAgruNcmMva_x()), campos),
              (QStringList{"1|2106|SUB BEBIDAS|2024", "1|21069010|SUB BEBIDAS|2024", "2|330300|SUB PERFUMES|2024",
                           "4|2106|SUB BEBIDAS|2024", "4|21069010|SUB BEBIDAS|2024", "5|2106|SUB BEBIDAS|2024",
                           "5|21069010|SUB BEBIDAS|2024", "6|2106|SUB BEBIDAS|2024", "6|21069010|SUB BEBIDAS|2024",
                           "7|2106|SUB BEBIDAS|2024", "7|21069010|SUB BEBIDAS|2024"}));

    // Written in sorted order: after the common "2106", the "9" of the longer code sorts before
    // "|". The count 5 is items 1, 4, 5, 6 and 7, repeated in both rows because two entries cover
    // them.
    const QStringList agrupados{"21069010|2024|2102|000||21069010||5", "21069010|2024|2102|000||2106||5",
                                "33030010|2024|2102|060|7|330300||1"};
    const QStringList camposGrupo{"NCM_ITEM", "ANO", "CFOP", "CST", "COD_MVA", "NCM_MVA", "NAO_ANTECIPAR", "QUANT"};
    EXPECT_EQ(Ordenadas(Le(dm.CsDefineAntec_x_Agrup(1), camposGrupo)), agrupados);
    EXPECT_EQ(Le(dm.CsDefineAntec_x_Agrup(2), camposGrupo), QStringList{"99999999|2023|1102||||S|1"});
    // Selector 0 joins both lists: three covered rows and one uncovered.
    EXPECT_EQ(Le(dm.CsDefineAntec_x_Agrup(0), camposGrupo).size(), 4);

    // A row of the grouped list, double-clicked, narrows the detail to its group.
    ui::DataSource* ds = dm.CsDefineAntec_x_Agrup(1);
    fb::Query& q = *ds->DataSet();
    // The listing has no fixed order, so the row is searched for by its register code; the loop
    // needs no body.
    for (q.First(); !q.Eof() && q.FieldByName(QStringLiteral("NCM_MVA")).AsString() != QLatin1String("21069010"); q.Next()) {
    }
    TParAgruNcmMva_x grupo;
    // The row must be read before the dataset is closed, since q belongs to it.
    grupo.CarregaDados(q);
    dm.FechaQueryGenerico(ds);
    // Both selectors agree because the group itself names a register code. That code also leaves
    // one row per item where the full list has two.
    for (int seletor : {0, 1}) {
        EXPECT_EQ(Le(dm.CsDefineAntec_x(seletor, QStringLiteral("CODIGO"), grupo), {"CODIGO", "NCM_MVA"}),
                  (QStringList{"1|21069010", "4|21069010", "5|21069010", "6|21069010", "7|21069010"}))
            << seletor;
        ui::DataSource* detalhe = dm.CsDefineAntec_x(seletor, QString(), grupo);
        // The condition text begins with a space, hence two after WHERE when selector 0 adds no
        // condition of its own, and one after AND with selector 1.
        EXPECT_TRUE(Sql(detalhe).join(QLatin1Char(' ')).contains(
            seletor ? QStringLiteral("WHERE NCM_MVA IS NOT NULL AND NCM_ITEM = '21069010' AND ANO = 2024")
                    : QStringLiteral("WHERE  NCM_ITEM = '21069010' AND ANO = 2024")))
            << Sql(detalhe).join(QLatin1Char(' '));
        dm.FechaQueryGenerico(detalhe);
    }
    // Selector 2 asks for items without an entry while the group names one, so nothing can match.
    EXPECT_TRUE(Le(dm.CsDefineAntec_x(2, QString(), grupo), {"CODIGO"}).isEmpty());
    EXPECT_TRUE(relatos.empty());
}

TEST(CondicaoGrupoNcmMva, BlankValuesAreNullAndTextsAreQuoted) {
    struct Caso {
        const char *cfop, *cst, *codMva;
        const char* esperado;
    };
    const Caso casos[] = {
        {"6102", "060", "41",
         " NCM_ITEM = 'A''B' AND ANO = 2024 AND CFOP = '6102' AND CST = '060' AND COD_MVA = 41 AND NCM_MVA IS NULL"
         " AND NAO_ANTECIPAR IS NULL"},
        // Blanks would give "CFOP = NULL", which matches nothing.
        {"    ", "", "", " NCM_ITEM = 'A''B' AND ANO = 2024 AND CFOP IS NULL AND CST IS NULL AND COD_MVA IS NULL"
                        " AND NCM_MVA IS NULL AND NAO_ANTECIPAR IS NULL"},
        {"6102", "  ", " ", " NCM_ITEM = 'A''B' AND ANO = 2024 AND CFOP = '6102' AND CST IS NULL AND COD_MVA IS NULL"
                           " AND NCM_MVA IS NULL AND NAO_ANTECIPAR IS NULL"},
    };
    for (const Caso& c : casos) {
        // A new object per case keeps values from the case before out of the text. NCM_MVA and
        // NAO_ANTECIPAR stay unset, hence their IS NULL in all three.
        TParAgruNcmMva_x g;
        g.NCM_ITEM = QStringLiteral("A'B");
        g.ANO = QStringLiteral("2024");
        g.CFOP = QLatin1String(c.cfop);
        g.CST = QLatin1String(c.cst);
        g.COD_MVA = QLatin1String(c.codMva);
        EXPECT_EQ(g.TextoCondicao(), QLatin1String(c.esperado)) << c.cfop << "|" << c.cst;
    }
}

TEST_F(AgrupaNcmMva, DetailListsTheEstablishmentsItemsOfThatGroupOnly) {
    // COD_MVA and PASSOU are left unset and must match items where those columns are null.
    TNovoAssocNcmMva grupo;
    grupo.NCM = QStringLiteral("21069010");
    grupo.ANO = QStringLiteral("2024");
    grupo.CFOP = QStringLiteral("2102");
    grupo.CST = QStringLiteral("000");
    grupo.CodEstab = QStringLiteral("1");
    // Items 1 and 7; not 4 (home state), 5 (establishment 2), 6 (no state)
    // nor 2 (another group).
    const QStringList campos{"NCM", "ANO", "CFOP", "CST", "COD_MVA", "PASSOU", "DESCRICAO_PASSOU"};
    // CODIGO is not among the fields, so items 1 and 7 give equal lines; two lines prove that both
    // were found.
    EXPECT_EQ(Le(dm.NovoAbreDetCsAgruNcm(QString(), grupo), campos),
              (QStringList{"21069010|2024|2102|000|||", "21069010|2024|2102|000|||"}));
    // Item 2's group: code 7 and PASSOU 1, whose description comes from the row in
    // AUD_ENT106_PASSOU_MVA.
    TNovoAssocNcmMva decidido = grupo;
    decidido.NCM = QStringLiteral("33030010");
    decidido.CST = QStringLiteral("060");
    decidido.COD_MVA = QStringLiteral("7");
    decidido.PASSOU = 1;
    EXPECT_EQ(Le(dm.NovoAbreDetCsAgruNcm(QString(), decidido), campos),
              QStringList{"33030010|2024|2102|060|7|1|Foi atribuido um codigo de MVA"});
    // Establishment 2 has item 5 of the group.
    grupo.CodEstab = QStringLiteral("2");
    EXPECT_EQ(Le(dm.NovoAbreDetCsAgruNcm(QString(), grupo), campos), QStringList{"21069010|2024|2102|000|||"});
    // An establishment code that is not a number must end in the routine's error and not become
    // part of the condition.
    grupo.CodEstab = QStringLiteral("1 OR 1=1");
    EXPECT_TRUE(Erro([&] { dm.NovoAbreDetCsAgruNcm(QString(), grupo); })
                    .startsWith(QStringLiteral("erro rotina Tdmarquivos::NovoAbreDetCsAgruNcm:")));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

}  // namespace
