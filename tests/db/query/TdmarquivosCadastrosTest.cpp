// Register queries of the audit query module over small hand-made data sets
// on a new audit database: UFs and routes, service orders and ZUF copies,
// AI/NF and spontaneous-denunciation statements, card sales, CFOP and NCM.

#include "AuditoriaTeste.h"

#include "records/TInfFiltro.h"

namespace {

// Emitters, entry notes and routes:
//   emitter 1 SP/CAMPINAS  notes 1 and 2
//   emitter 2 SP/SANTOS    note 3   (in the company table under itinerary 2)
//   emitter 3 RJ/NITEROI   note 4
//   emitter 4 AC/RIO BRANCO note 5  (AC has no route hours)
//   note 6 names emitter 99, which does not exist
// Route hours: SP itinerary 1 48 h and itinerary 2 60 h, RJ itinerary 1 72 h.
// AA_018DISTA_MUN_ALFA holds SP/CAMPINAS itinerary 1.
class Rotas : public Auditoria {
protected:
    // The base SetUp goes first, since the statements below need the audit database it prepares.
    // The tests compare complete row lists, so a row added here changes the expected lists of
    // several of them.
    void SetUp() override {
        Auditoria::SetUp();
        Ufs();
        // Leaves the three routes inserted below as the whole table, so hours such as 60 for SP
        // can come from nowhere else.
        Sql("DELETE FROM AA_011DISTA_UF");
        const char* emitentes[][3] = {{"1", "SP", "CAMPINAS"}, {"2", "SP", "SANTOS"}, {"3", "RJ", "NITEROI"},
                                      {"4", "AC", "RIO BRANCO"}};
        // The place %1 stands twice in the text, so one argument fills both CODIGO and INSCRICAO:
        // emitter 1 becomes (1, 1, 'SP', 'CAMPINAS').
        for (const auto& e : emitentes)
            Sql(QStringLiteral("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, END_UF, END_MUNICIPIO) "
                               "VALUES (%1, %1, '%2', '%3')")
                    .arg(QLatin1String(e[0]), QLatin1String(e[1]), QLatin1String(e[2])));
        // Each pair is note, then emitter. Emitter 1 stands twice, so a count of notes (2) can be
        // told from a count of places (1).
        const int notas[][2] = {{1, 1}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 99}};
        for (const auto& n : notas)
            Sql(QStringLiteral("INSERT INTO AUD_ENT000_NOTAS (CODIGO, REMETENTE) VALUES (%1, %2)").arg(n[0]).arg(n[1]));
        // SP's two routes differ in itinerary and in hours, so a query that takes the larger (60)
        // can be told from one that takes the first (48) or adds them (108).
        Sql("INSERT INTO AA_011DISTA_UF (SIGLA_ORIGEM, SIGLA_DESTINO, COD_ITINERARIO, QTE_HORAS) VALUES ('SP', 'PE', 1, 48)");
        Sql("INSERT INTO AA_011DISTA_UF (SIGLA_ORIGEM, SIGLA_DESTINO, COD_ITINERARIO, QTE_HORAS) VALUES ('SP', 'PE', 2, 60)");
        Sql("INSERT INTO AA_011DISTA_UF (SIGLA_ORIGEM, SIGLA_DESTINO, COD_ITINERARIO, QTE_HORAS) VALUES ('RJ', 'PE', 1, 72)");
        // This table and the one filled next each hold a different SP place. A query that read the
        // wrong one would leave out CAMPINAS where SANTOS is expected to be missing, or the
        // reverse.
        Sql("INSERT INTO AUD_120_DISTA (CODIGO, ORIG_UF, ORIG_MUNIC, DEST_UF, DEST_MUNIC, COD_ITINERARIO, "
            "TEMPO_PERCURSO) VALUES (1, 'SP', 'SANTOS', 'PE', 'RECIFE', 2, 60)");
        Sql("INSERT INTO AA_018DISTA_MUN_ALFA (ORIG_UF, ORIG_MUNIC, DEST_UF, DEST_MUNIC, COD_ITINERARIO, "
            "TEMPO_PERCURSO) VALUES ('SP', 'CAMPINAS', 'PE', 'RECIFE', 1, 48)");
    }
};

// The match with the company table goes by place and ignores the itinerary: SANTOS is left out
// although its row there has itinerary 2. COD_EM_CAD_DISTA is empty in each row because a place
// that had a match is not listed.
TEST_F(Rotas, PlacesMissingFromTheCompanyDistanceTable) {
    ui::DataSource* ds = dm.Aud_MunicOrigensDist2("END_UF, END_MUNICIPIO");
    // Campinas: two notes, the larger of SP's two routes; Santos is in the
    // table under another itinerary; AC without hours; the notes without an
    // emitter make one empty place.
    EXPECT_EQ(Le(ds, {"QTE_NOTAS", "END_UF", "END_MUNICIPIO", "COD_EM_CAD_DISTA", "QTE_HORAS"}),
              (QStringList{"1||||", "1|AC|RIO BRANCO||", "1|RJ|NITEROI||72", "2|SP|CAMPINAS||60"}));

    // A new note from a place not yet in the table brings that place alone.
    Sql("INSERT INTO AUD_120_DISTA (CODIGO, ORIG_UF, ORIG_MUNIC, DEST_UF, DEST_MUNIC, COD_ITINERARIO, TEMPO_PERCURSO) "
        "SELECT 10 + CODIGO, END_UF, END_MUNICIPIO, 'PE', 'RECIFE', 1, 1 FROM AUD_04_EMIT_DESTIN WHERE CODIGO <> 2");
    // The copy above takes emitters 1, 3 and 4 under keys 11, 13 and 14, clear of key 1 from
    // SetUp, and skips SANTOS, which is already there. That leaves the empty place of note 6, so
    // no order is needed.
    ds = dm.Aud_MunicOrigensDist2(QString());
    EXPECT_EQ(Le(ds, {"QTE_NOTAS", "END_UF"}), QStringList{"1|"});
    // PETROPOLIS has no route of its own. Its 72 hours in the result come from the RJ row of the
    // UF table, as hours are found by UF and not by municipality.
    Sql("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, END_UF, END_MUNICIPIO) VALUES (5, 5, 'RJ', 'PETROPOLIS')");
    Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, REMETENTE) VALUES (7, 5)");
    ds = dm.Aud_MunicOrigensDist2("END_UF");
    EXPECT_EQ(Le(ds, {"QTE_NOTAS", "END_UF", "END_MUNICIPIO", "QTE_HORAS"}),
              (QStringList{"1|||", "1|RJ|PETROPOLIS|72"}));
}

// Here each place is paired with each route of its UF, and the match includes the itinerary. The
// two SP places and two itineraries make four pairs; CAMPINAS with itinerary 1 is in the register
// and drops out, leaving three. RJ, AC and the empty place add one row each, six in all.
TEST_F(Rotas, PlacesMissingPerItineraryFromTheMunicipalityRoutes) {
    ui::DataSource* ds = dm.Aud_MunicOrigensDist("END_UF, END_MUNICIPIO, COD_ITINERARIO");
    // The origin columns of the register come empty; its itinerary is the
    // second column of that name.
    EXPECT_EQ(Le(ds, {"END_UF", "END_MUNICIPIO", "COD_ITINERARIO", "QTE_HORAS", "ORIG_UF", "COD_ITINERARIO1"}),
              (QStringList{"|||||", "AC|RIO BRANCO||||", "RJ|NITEROI|1|72||", "SP|CAMPINAS|2|60||",
                           "SP|SANTOS|1|48||", "SP|SANTOS|2|60||"}));
}

// The flag of Aud_EntSemDistancias narrows the list: false gives each origin UF of the notes, true
// keeps those without route hours. SP is one row with itinerary 2 and 60 hours, despite its two
// places and two routes.
TEST_F(Rotas, OriginUfsWithAndWithoutRouteHours) {
    const QStringList campos = {"END_UF", "SIGLA_ORIGEM", "SIGLA_DESTINO", "COD_ITINERARIO", "QTE_HORAS"};
    EXPECT_EQ(Le(dm.Aud_EntSemDistancias(false, "END_UF"), campos),
              (QStringList{"||||", "AC||||", "RJ|RJ|PE|1|72", "SP|SP|PE|2|60"}));
    EXPECT_EQ(Le(dm.Aud_EntSemDistancias(true, "END_UF"), campos), (QStringList{"||||", "AC||||"}));

    // Every UF once per route row, or once with empty route columns.
    ui::DataSource* ds = dm.Aa_UfsSemDistancias("SIGLA, COD_ITINERARIO");
    // ds is read here without being given back, so it is closed by hand on the next line; the pool
    // count checked in other tests depends on such pairs being returned.
    const QStringList ufs = Linhas(ds, {"SIGLA", "SIGLA_ORIGEM", "QTE_HORAS"});
    dm.FechaQueryGenerico(ds);
    EXPECT_EQ(ufs, (QStringList{"AC||", "PE||", "RJ|RJ|72", "SP|SP|48", "SP|SP|60", "TO||"}));
    EXPECT_EQ(Le(dm.Aa_CsDistanciasUfs("SP", "QTE_HORAS DESC"), {"COD_ITINERARIO"}), (QStringList{"2", "1"}));
    // A quote inside the UF stays part of the value: the query runs and finds no row instead of
    // failing on broken SQL text.
    EXPECT_TRUE(Le(dm.Aa_CsDistanciasUfs("S'P", QString()), {"SIGLA_ORIGEM"}).isEmpty());
}

// The existence check and the record lookup must agree for each UF text. One that is unknown,
// holds a quote or is empty gives false and a record that is not Ok, with SIGLA left empty, and no
// error.
TEST_F(Rotas, UfRegisterLookups) {
    Sql("UPDATE AA_009CAD_UF SET ALIQUOTA_INTER = 7 WHERE SIGLA = 'SP'");
    struct Caso {
        const char* uf;
        bool existe;
    } casos[] = {{"SP", true}, {"XX", false}, {"S'P", false}, {"", false}};
    for (const Caso& c : casos) {
        EXPECT_EQ(dm.Aa_ExisteSiglaOrigemUfs(QString::fromUtf8(c.uf)), c.existe) << c.uf;
        const TInfCadUf uf = dm.ObtemDadosAa_CsUfs(QString::fromUtf8(c.uf));
        EXPECT_EQ(uf.Ok(), c.existe) << c.uf;
        EXPECT_EQ(uf.SIGLA, c.existe ? QString::fromUtf8(c.uf) : QString()) << c.uf;
    }
    EXPECT_EQ(dm.ObtemDadosAa_CsUfs("SP").ALIQUOTA_INTER, 7.0);
    // Both lookups return plain values, so the caller has no data source to close; each must give
    // its query back to the pool itself.
    EXPECT_EQ(dm.pool().Ocupados(), 0);

    // The register in SIGLA order, or in the order the window chose.
    QStringList siglas = Le(dm.Aa_CsUfs(QString()), {"SIGLA"});
    // An ASSERT and not an EXPECT, because first() and last() below may not be called on an empty
    // list.
    ASSERT_EQ(siglas.size(), 5);
    EXPECT_EQ(siglas.first(), QStringLiteral("AC"));
    EXPECT_EQ(siglas.last(), QStringLiteral("TO"));
    EXPECT_EQ(Le(dm.Aa_CsUfs("SIGLA DESC"), {"SIGLA"}).first(), QStringLiteral("TO"));

    // Municipalities are typed against the alphabet, RECIFE with key 1 and CARUARU with key 3, so
    // the default order by name cannot be mistaken for key order.
    Sql("DELETE FROM AA_010CAD_MUNIC");
    Sql("INSERT INTO AA_010CAD_MUNIC (CODIGO, NOME, UF) VALUES (1, 'RECIFE', 'PE')");
    Sql("INSERT INTO AA_010CAD_MUNIC (CODIGO, NOME, UF) VALUES (2, 'OLINDA', 'PE')");
    Sql("INSERT INTO AA_010CAD_MUNIC (CODIGO, NOME, UF) VALUES (3, 'CARUARU', 'PE')");
    EXPECT_EQ(Le(dm.Aa_CsCadMunicipios(QString()), {"NOME"}), (QStringList{"CARUARU", "OLINDA", "RECIFE"}));
    EXPECT_EQ(Le(dm.Aa_CsCadMunicipios("CODIGO DESC"), {"CODIGO"}), (QStringList{"3", "2", "1"}));
    // The two similar names read different tables: the first gives CAMPINAS, held by
    // AA_018DISTA_MUN_ALFA, the second SANTOS, held by AUD_120_DISTA.
    EXPECT_EQ(Le(dm.Aud_MunicDistAlfa(QString()), {"ORIG_MUNIC"}), QStringList{"CAMPINAS"});
    EXPECT_EQ(Le(dm.Aud_MunicDistAlfa2(QString()), {"ORIG_MUNIC"}), QStringList{"SANTOS"});
}

// ========================================== service orders and ZUF copies

// Batch 1: order 500 naming 111 and 222. Batch 2: order 500 naming 111
// and order 600 naming 333. The register of batch 1 holds 111 (municipality
// code 10, RECIFE in batch 1's municipalities) and 222 (a municipality code
// that is no number); batch 2's register holds 111 again; 333 is in none.
class Ordens : public Auditoria {
protected:
    void SetUp() override {
        Auditoria::SetUp();
        Sql("INSERT INTO OS_CADIMPORTA (CODIGO, DESCRICAO, DATA) VALUES (1, 'LOTE UM', '03/01/2024')");
        // Slashed date literals are month first: '01/10/2024' is 10 January and reads back as
        // 10/01/2024 in the tests below.
        Sql("INSERT INTO OS_ORDEM_DE_SERVICO_1 (NUMERO, DATA, CODIGOIMP) VALUES (500, '01/10/2024', 1)");
        Sql("INSERT INTO OS_ORDEM_DE_SERVICO_1 (NUMERO, DATA, CODIGOIMP) VALUES (500, '02/10/2024', 2)");
        Sql("INSERT INTO OS_ORDEM_DE_SERVICO_1 (NUMERO, DATA, CODIGOIMP) VALUES (600, '02/11/2024', 2)");
        // Each triple is order, taxpayer, batch. Order 500 and taxpayer 111 occur in both batches,
        // so neither identifies a row without the batch.
        const int contrib[][3] = {{500, 111, 1}, {500, 222, 1}, {500, 111, 2}, {600, 333, 2}};
        for (const auto& c : contrib)
            Sql(QStringLiteral("INSERT INTO OS_CONTRIB_OS (OS, INSCRICAO, CODIGOIMP) VALUES (%1, %2, %3)")
                    .arg(c[0]).arg(c[1]).arg(c[2]));
        Sql("INSERT INTO OS_CONTRIB_INSCRITO_2 (INSCRICAO, NOME, END_CODIGO, END_UF, CODIGOIMP) "
            "VALUES (111, 'ALFA', '10', 'PE', 1)");
        // END_CODIGO is text. A value such as 'S/N' must leave the municipality name empty,
        // without dropping the contributor or failing when it is matched with a numeric code.
        Sql("INSERT INTO OS_CONTRIB_INSCRITO_2 (INSCRICAO, NOME, END_CODIGO, END_UF, CODIGOIMP) "
            "VALUES (222, 'BETA', 'S/N', 'PE', 1)");
        // The changed name shows which batch's register row a query joined: ALFA for batch 1, ALFA
        // NOVA for batch 2.
        Sql("INSERT INTO OS_CONTRIB_INSCRITO_2 (INSCRICAO, NOME, END_CODIGO, END_UF, CODIGOIMP) "
            "VALUES (111, 'ALFA NOVA', '10', 'PE', 2)");
        Sql("INSERT INTO OS_MUNICIPIOS (SIGLA_UF, CODIGO, NOME, CODIGOIMP) VALUES ('PE', 10, 'RECIFE', 1)");
    }
};

// ContribDaOs joins the register by taxpayer alone. Over all batches, 111 has two order rows and
// two register rows, which make four; 222 and 333 add one each, six in all. CODIGOIMP1 is the
// batch of the order row, so ALFA NOVA appears beside batch 1.
TEST_F(Ordens, ContributorsOfOneBatchAllBatchesAndATaxpayerInTwoBatches) {
    const QStringList campos = {"OS", "INSCRICAO", "CODIGOIMP1", "NOME", "END_MUNICIPIO"};
    struct Caso {
        const char* os;
        const char* lote;
        QStringList linhas;
    } casos[] = {
        // 111 stands in the register of both batches: one row for each.
        // The municipality is looked up in the batch of the order row.
        {"", "1", {"500|111|1|ALFA|RECIFE", "500|111|1|ALFA NOVA|RECIFE", "500|222|1|BETA|"}},
        {"",
         "",
         {"500|111|1|ALFA|RECIFE", "500|111|1|ALFA NOVA|RECIFE", "500|111|2|ALFA|", "500|111|2|ALFA NOVA|",
          "500|222|1|BETA|", "600|333|2||"}},
        {"500", "2", {"500|111|2|ALFA|", "500|111|2|ALFA NOVA|"}},
        {"600", "", {"600|333|2||"}},
        // An order number that is no number names no order.
        {"5'00", "", {}},
        {"abc", "1", {}},
    };
    // An empty order or batch means no filter on it, while an order that is not a number yields an
    // empty list and, as checked after the loop, no error report.
    for (const Caso& c : casos) {
        ui::DataSource* ds = dm.ContribDaOs(QString::fromUtf8(c.os), QString::fromUtf8(c.lote), "OS, INSCRICAO, CODIGOIMP1, NOME");
        EXPECT_EQ(Le(ds, campos), c.linhas) << c.os << "/" << c.lote;
    }
    EXPECT_TRUE(relatos.empty());
    ui::DataSource* ds = dm.ContribDaOs(QString(), QString(), QString());
    // With no order passed, the statement ends in a default ORDER BY on order and taxpayer.
    EXPECT_EQ(Sql(ds).last(), QStringLiteral("ORDER BY A.OS, A.INSCRICAO"));
    EXPECT_EQ(Coluna(ds, "DBEMP").first(), QStringLiteral("2"));
    dm.FechaQueryGenerico(ds);
}

// Unlike ContribDaOs, Os_ContribOs also matches the register by batch: order 500 of batch 1 shows
// ALFA and not ALFA NOVA. A contributor missing from the register, such as 333, stays in the list
// with an empty name.
TEST_F(Ordens, ContributorsAndRoutinesOfOneOrderStayWithinTheirBatch) {
    EXPECT_EQ(Le(dm.Os_ContribOs("500", "1", "INSCRICAO"), {"INSCRICAO", "NOME", "NOME_MUNICIPIO", "DATA"}),
              (QStringList{"111|ALFA|RECIFE|10/01/2024", "222|BETA||10/01/2024"}));
    EXPECT_EQ(Le(dm.Os_ContribOs("600", "2", QString()), {"INSCRICAO", "NOME"}), QStringList{"333|"});

    // Group G1 exists in both batches under different descriptions, while item 7 exists in batch 1
    // alone. The same suggestion in batch 2 must therefore show its own group text and an empty
    // item, not borrow batch 1's.
    Sql("INSERT INTO OS_ROTEIRO_GRUPO_AUD (CODIGO, DESCRICAO, CODIGOIMP) VALUES ('G1', 'GRUPO UM', 1)");
    Sql("INSERT INTO OS_ROTEIRO_GRUPO_AUD (CODIGO, DESCRICAO, CODIGOIMP) VALUES ('G1', 'GRUPO UM (2)', 2)");
    Sql("INSERT INTO OS_ROTEIRO_ITEM_AUD (COD_GRUPO, CODIGO, DESCRICAO, CODIGOIMP) VALUES ('G1', 7, 'ITEM SETE', 1)");
    Sql("INSERT INTO OS_CONTRIB_OS_ROT_SUGERIDO (OS, INSCRICAO, COD_GRUPO_ROTEIRO, COD_ROTEIRO, CODIGOIMP) "
        "VALUES (500, 111, 'G1', 7, 1)");
    Sql("INSERT INTO OS_CONTRIB_OS_ROT_SUGERIDO (OS, INSCRICAO, COD_GRUPO_ROTEIRO, COD_ROTEIRO, CODIGOIMP) "
        "VALUES (500, 111, 'G1', 7, 2)");
    EXPECT_EQ(Le(dm.Os_RotSugeridoOs("500", "111", "1"),
                 {"CODIGOIMP", "DESCRICAO_GRUPO_ROTEIRO", "DESCRICAO_ITEM_ROTEIRO", "DATA"}),
              QStringList{"1|GRUPO UM|ITEM SETE|10/01/2024"});
    EXPECT_EQ(Le(dm.Os_RotSugeridoOs("500", "111", "2"), {"DESCRICAO_GRUPO_ROTEIRO", "DESCRICAO_ITEM_ROTEIRO"}),
              QStringList{"GRUPO UM (2)|"});

    EXPECT_EQ(Le(dm.Os_Cad_1(QString()), {"CODIGOIMP", "NUMERO"}), (QStringList{"1|500", "2|500", "2|600"}));
    // Batch 1 alone has both an import record and a municipality, so it is the one batch listed.
    EXPECT_EQ(Le(dm.Os_CsAgrupaCodImpMuncip(), {"CODIGOIMP", "DESCRICAO"}), QStringList{"1|LOTE UM"});
    EXPECT_EQ(Le(dm.Os_CsMuncipios(QString(), "1"), {"NOME"}), QStringList{"RECIFE"});
    EXPECT_TRUE(Le(dm.Os_CsMuncipios(QString(), "9"), {"NOME"}).isEmpty());
    EXPECT_EQ(Le(dm.Os_AbreContribInscritos2(QString()), {"NOME"}), (QStringList{"ALFA", "ALFA NOVA", "BETA"}));

    // Registered contributors with their order rows: the three batches'
    // columns are told apart by the repeated names.
    ui::DataSource* ds = dm.Os_CsOrdensServico2("600", QString());
    // A repeated column name gets a number from its second occurrence on, so CODIGOIMP2 is the
    // third CODIGOIMP. The position is fixed at 31: adding or removing a column ahead of it in the
    // select list breaks this check.
    EXPECT_EQ(ds->DataSet()->FieldIndex("CODIGOIMP2"), 31);
    dm.FechaQueryGenerico(ds);
}

TEST_F(Ordens, AgentsRevenueCodesAidfsAndInspectionContributors) {
    // Code 100 comes with two descriptions. The transfer query still gives one row for it, with
    // ICMS B, the later of the two in text order.
    Sql("INSERT INTO ZUF_DAE (CODDAE, AGENTE_ARREC, CODRECEITA, DESC_RECEITA) VALUES (1, 'BANCO A', 100, 'ICMS A')");
    Sql("INSERT INTO ZUF_DAE (CODDAE, AGENTE_ARREC, CODRECEITA, DESC_RECEITA) VALUES (2, 'BANCO A', 100, 'ICMS B')");
    Sql("INSERT INTO ZUF_DAE (CODDAE, AGENTE_ARREC, CODRECEITA, DESC_RECEITA) VALUES (3, 'BANCO B', 200, 'TAXA')");
    // Agents are compared by description and revenue codes by number: BANCO B and code 200 are
    // already registered, which leaves BANCO A and code 100 to transfer.
    Sql("INSERT INTO AA021_AGENTE_ARREC_QZ (CODIGO, DESCRICAO) VALUES (1, 'BANCO B')");
    Sql("INSERT INTO AUD090_CADRECEITAS_QZ (CODIGO, DESCRICAO) VALUES (200, 'TAXA')");
    EXPECT_EQ(Le(dm.Zuf_AgentesArrecTransfAud(QString()), {"AGENTE_ARREC", "DESCRICAO"}), QStringList{"BANCO A|"});
    EXPECT_EQ(Le(dm.Zuf_RecEstadTransfAud(QString()), {"CODRECEITA", "DESCRICAO", "CODREC_EM_AUD"}),
              QStringList{"100|ICMS B|"});
    // Once BANCO A is registered too, the transfer list is empty.
    Sql("INSERT INTO AA021_AGENTE_ARREC_QZ (CODIGO, DESCRICAO) VALUES (2, 'BANCO A')");
    EXPECT_TRUE(Le(dm.Zuf_AgentesArrecTransfAud(QString()), {"AGENTE_ARREC"}).isEmpty());

    Sql("INSERT INTO ZUF_AIDF (NUMERO_AIDF, INSCRICAO) VALUES ('A1', 5)");
    Sql("INSERT INTO ZUF_AIDF (NUMERO_AIDF, INSCRICAO) VALUES ('A2', 6)");
    // An empty taxpayer lists the AIDFs of all taxpayers; "6" narrows the list to A2.
    EXPECT_EQ(Le(dm.Zuf_AidfsContrib(QString(), "NUMERO_AIDF"), {"NUMERO_AIDF"}), (QStringList{"A1", "A2"}));
    EXPECT_EQ(Le(dm.Zuf_AidfsContrib("6", QString()), {"NUMERO_AIDF"}), QStringList{"A2"});

    Sql("INSERT INTO VIST_CONTRIB (CODIGO, INSCRICAO) VALUES (1, 111)");
    EXPECT_TRUE(dm.Vist_JaTemContrib("111"));
    EXPECT_FALSE(dm.Vist_JaTemContrib("999"));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// ============================================ AI/NF and denunciations

TEST_F(Auditoria, StatementLinesWithKnownUnknownEmptyAndLetteredRevenueCodes) {
    Sql("INSERT INTO AUD090_CADRECEITAS_QZ (CODIGO, DESCRICAO) VALUES (100, 'ICMS NORMAL')");
    // Key 2 is written before key 1, so the default order by key cannot be mistaken for the order
    // of writing.
    Sql("INSERT INTO AUD060_AI_NF (CODIGO, INSCRICAO, NUMERO_AI_NF) VALUES (2, 1, 'AI-2')");
    Sql("INSERT INTO AUD060_AI_NF (CODIGO, INSCRICAO, NUMERO_AI_NF) VALUES (1, 1, 'AI-1')");
    Sql("INSERT INTO AUD064_DN_EXP (CODIGO, INSCRICAO, NUMERO_DN_EXP) VALUES (1, 1, 'DN-1')");
    // Codes are matched by numeric value: "0100" finds 100 and keeps its own spelling. An unknown,
    // empty or lettered code keeps its line with no description and raises no conversion error.
    const char* receitas[] = {"100", "999", "", "AB", "0100"};
    // Keys fall while months rise: the first pass writes key 10 for month 1, the last key 6 for
    // month 5. Both statement tables get the same lines, so one expected list serves both queries.
    for (int i = 0; i < 5; ++i) {
        for (const char* t : {"AUD061_AI_NF_DEMONS (CODIGO, CODIGO_AI_NF", "AUD065_DN_EXP_DEMONS (CODIGO, CODIGO_DN_EXP"})
            Sql(QStringLiteral("INSERT INTO %1, PER_APU_ANO, PER_APU_MES, VLR_DEBITO, COD_RECEITA) "
                               "VALUES (%2, 1, 2020, %3, 10.5, '%4')")
                    .arg(QLatin1String(t)).arg(10 - i).arg(i + 1).arg(QLatin1String(receitas[i])));
    }
    // Keys 10 down to 6: the default order is by key, so the last line
    // written comes first.
    const QStringList esperado = {"6|0100|ICMS NORMAL", "7|AB|", "8||", "9|999|", "10|100|ICMS NORMAL"};
    EXPECT_EQ(Le(dm.AudCadAiNfDemDeb("1", QString()), {"CODIGO", "COD_RECEITA", "RECEITA"}), esperado);
    EXPECT_EQ(Le(dm.AudCadDenExpDemDeb("1", QString()), {"CODIGO", "COD_RECEITA", "RECEITA"}), esperado);
    EXPECT_EQ(Le(dm.AudCadAiNfDemDeb("1", "PER_APU_ANO, PER_APU_MES DESC"), {"PER_APU_MES"}),
              (QStringList{"5", "4", "3", "2", "1"}));
    // AI/NF 2 exists but has no lines, so the result is empty and not an error.
    EXPECT_TRUE(Le(dm.AudCadAiNfDemDeb("2", QString()), {"CODIGO"}).isEmpty());

    EXPECT_EQ(Le(dm.AudCadAiNf(QString()), {"NUMERO_AI_NF"}), (QStringList{"AI-1", "AI-2"}));
    EXPECT_EQ(Le(dm.AudCadAiNf("NUMERO_AI_NF DESC"), {"CODIGO"}), (QStringList{"2", "1"}));
    EXPECT_EQ(Le(dm.AudCadDenExpont(QString()), {"NUMERO_DN_EXP"}), QStringList{"DN-1"});
    EXPECT_TRUE(relatos.empty());

    // A key that is not a whole number is refused with a message naming the routine, leaves one
    // report and holds nothing from the pool.
    const QString erro = Erro([&] { dm.AudCadDenExpDemDeb("1,5", QString()); });
    EXPECT_EQ(erro, QStringLiteral("ERRO ROTINA Tdmarquivos::AudCadDenExpDemDeb: '1,5' não é um número inteiro válido"));
    ASSERT_EQ(relatos.size(), 1u);
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// ============================================ card sales, CFOP and NCM

TEST_F(Auditoria, CardSaleImportsAndTheirTotals) {
    Sql("INSERT INTO AUD_13_CADIMPTEF (CODIGO, CODESTAB, DATAINIEXERC, DESCRICAO, ARQUIVO) "
        "VALUES (1, 100, '01/01/2024', 'JANEIRO', 'C:\\TEF\\D''AVILA.TXT')");
    Sql("INSERT INTO AUD_13_CADIMPTEF (CODIGO, CODESTAB, DATAINIEXERC, DESCRICAO, ARQUIVO) "
        "VALUES (2, 100, '01/01/2024', 'FEVEREIRO', 'C:\\TEF\\FEV.TXT')");
    // The later sale, 20 January, has the lower key. The listing below expects 4,25 of 5 January
    // first, which key order would not give.
    Sql("INSERT INTO AUD_13_TEF (CODIGO, CODIMPORTA, CODESTAB, DATA, VALOR) VALUES (1, 1, 100, '01/20/2024', 10.50)");
    Sql("INSERT INTO AUD_13_TEF (CODIGO, CODIMPORTA, CODESTAB, DATA, VALOR) VALUES (2, 1, 100, '01/05/2024', 4.25)");

    // Import 1 adds 10.50 and 4.25 to 14.75. An import without sales, an empty key and an unknown
    // key each total 0.
    struct Caso {
        const char* importacao;
        double total;
    } casos[] = {{"1", 14.75}, {"2", 0}, {"", 0}, {"7", 0}};
    for (const Caso& c : casos) EXPECT_DOUBLE_EQ(dm.Aud_TotalTefDetermImportacao(c.importacao), c.total) << c.importacao;
    // The whole text must be a number; it is not cut down to its leading 1.
    EXPECT_EQ(Erro([&] { dm.Aud_TotalTefDetermImportacao("1 OR 1=1"); }),
              QStringLiteral("ERRO Tdmarquivos::Aud_TotalTefDetermImportacao\n'1 OR 1=1' não é um número inteiro válido"));

    // The path is passed with its single quote as it is and must match the stored one, which the
    // INSERT above had to write with the quote doubled.
    EXPECT_TRUE(dm.ArqTefJaImportado(QStringLiteral("C:\\TEF\\D'AVILA.TXT")));
    EXPECT_FALSE(dm.ArqTefJaImportado(QStringLiteral("C:\\TEF\\MAR.TXT")));
    EXPECT_EQ(Le(dm.Aud_CsTefDetermImportacao("1", QString()), {"VALOR"}), (QStringList{"4,25", "10,5"}));
    EXPECT_EQ(Le(dm.Aud_CsCadImportaTef("DESCRICAO"), {"CODIGO"}), (QStringList{"2", "1"}));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Auditoria, CfopRegisterSortsCodesAsTextsAndNcmLevels) {
    Sql("DELETE FROM AUD_14_CAD_CFOP");
    Sql("INSERT INTO AUD_14_CAD_CFOP (CODIGO, TIPO, DESCRICAO) VALUES (5102, 'S', 'A VENDA')");
    Sql("INSERT INTO AUD_14_CAD_CFOP (CODIGO, TIPO, DESCRICAO) VALUES (999, 'E', 'C OUTRA')");
    Sql("INSERT INTO AUD_14_CAD_CFOP (CODIGO, TIPO, DESCRICAO) VALUES (1102, 'E', 'B COMPRA')");
    // As text, "999" follows "5102" because 9 sorts after 5. This holds for an empty order and for
    // exactly CODIGO. "CODIGO DESC" sorts by number, 5102, 1102, 999; descending text would have
    // put 999 first.
    struct Caso {
        const char* ordem;
        QStringList codigos;
    } casos[] = {
        {"", {"1102", "5102", "999"}},
        {"CODIGO", {"1102", "5102", "999"}},
        {"DESCRICAO", {"5102", "1102", "999"}},
        {"CODIGO DESC", {"5102", "1102", "999"}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Le(dm.Aud_AbreCadCfop(QString::fromLatin1(c.ordem), TInfFiltro()), {"CODIGO"}), c.codigos) << c.ordem;
    // A filter condition adds to the default text order: 5102, of type S, drops out and 1102 still
    // precedes 999.
    TInfFiltro filtro;
    filtro.Condicoes << QStringLiteral("TIPO = 'E'");
    EXPECT_EQ(Le(dm.Aud_AbreCadCfop(QString(), filtro), {"CODIGO"}), (QStringList{"1102", "999"}));

    const TInfCfop cfop = dm.ObtemDadosCfop("999");
    EXPECT_TRUE(cfop.Ok());
    EXPECT_EQ(cfop.DESCRICAO, QStringLiteral("C OUTRA"));
    // A valid code that is not registered gives a record that is not Ok, without a report; the
    // single report counted below comes from '5.102', refused for its dot.
    EXPECT_FALSE(dm.ObtemDadosCfop("1").Ok());
    EXPECT_EQ(Erro([&] { dm.ObtemDadosCfop("5.102"); }),
              QStringLiteral("erro rotina Tdmarquivos::ObtemDadosCfop: '5.102' não é um número inteiro válido"));
    EXPECT_EQ(relatos.size(), 1u);

    Sql("INSERT INTO NCM_1_VIGENCIA (CODIGO, DESCRICAO) VALUES (1, 'V1')");
    Sql("INSERT INTO NCM_1_VIGENCIA (CODIGO, DESCRICAO) VALUES (2, 'V2')");
    // Keys 1, 10 and 100 differ at each level, so a query that filtered on its own key instead of
    // its parent's would find nothing. Period 2 has no section and gives an empty list.
    Sql("INSERT INTO NCM_2_SECAO (CODIGO, CODVIGENCIA, DESCRICAO) VALUES (10, 1, 'SECAO I')");
    Sql("INSERT INTO NCM_3_CAPITULO (CODIGO, CODSECAO, DESCRICAO) VALUES (100, 10, 'CAP 1')");
    EXPECT_EQ(Le(dm.Aud_CadNcmVigencia("CODIGO DESC"), {"DESCRICAO"}), (QStringList{"V2", "V1"}));
    EXPECT_EQ(Le(dm.Aud_CadNcmSecao("1", QString()), {"DESCRICAO"}), QStringList{"SECAO I"});
    EXPECT_TRUE(Le(dm.Aud_CadNcmSecao("2", QString()), {"DESCRICAO"}).isEmpty());
    EXPECT_EQ(Le(dm.Aud_CadNcmCapitulo("10", QString()), {"DESCRICAO"}), QStringList{"CAP 1"});
    EXPECT_EQ(Erro([&] { dm.Aud_CadNcmCapitulo("x", QString()); }),
              QStringLiteral("erro rotina Tdmarquivos::Aud_CadNcmCapitulo:'x' não é um número inteiro válido"));
}

}  // namespace
