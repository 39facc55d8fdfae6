// The indication grid, the product taxation over time, the items with
// retention in their NF-e and the taxation-code check, on a small audit
// database whose rows each stand for one edge case. The items of the total
// and partial types are compared with what the total-anticipation procedure
// computes. Expected rows written by hand.

#include "ItensEntradaTeste.h"

#include "db/audit/RegistroObjetosAud.h"
#include "common/RotinasConsulta.h"

#include <QFile>

#include <algorithm>

namespace {

// Holds the shared data of the tests below. Their expected lists depend on these exact rows, so
// changing or adding a note, item or taxation row here means working through the lists of every
// test again.
class Indicacao : public ItensEntrada {
protected:
    void SetUp() override {
        ItensEntrada::SetUp();
        servico.Estab.CODIGO = QStringLiteral("1");
        Remetente(10, "SP");
        // Item 9 hangs on this sender and must stay out of every grid list, so the state has to be
        // compared without regard to case. Item 10, of the sender without a state, stays out too:
        // an unknown state does not count as another state.
        Remetente(11, "qz");  // the home state in lower case
        Remetente(12, "");    // without a state
        // A route of 47 hours (one whole day) from SAO PAULO.
        Sql("INSERT INTO AUD_120_DISTA VALUES (1, 'SP', 'SAO PAULO', 'QZ', 'CAPITAL', 7, 47)");
        // Two travel times of SP by state (two destinations): 48 hours each.
        Sql("INSERT INTO AA_011DISTA_UF (SIGLA_ORIGEM, SIGLA_DESTINO, COD_ITINERARIO, QTE_HORAS) VALUES ('SP', 'QZ', 1, 48)");
        // Both rows share the origin SP, so a join on the origin alone finds each item twice.
        // AbreProdTribSelec must still return a taxation row once.
        Sql("INSERT INTO AA_011DISTA_UF (SIGLA_ORIGEM, SIGLA_DESTINO, COD_ITINERARIO, QTE_HORAS) VALUES ('SP', 'PE', 1, 48)");
        const QString n = QStringLiteral("CODDISTA, DATAEMISSAO, DATAENT_CONFIRM");
        // Three dates follow from this note: issue on 10 March plus 47 hours by route, one whole
        // day, gives 11 March; plus the 48 hours by state gives 12 March; the confirmed entry is
        // also 12 March.
        Nota(100, 1, 10, n, QStringLiteral("1, '2024-03-10', '2024-03-12'"));
        // Issued in March but entered in April, which shows that the grid's month filter goes by
        // the confirmed entry: its item 8 is listed for month 4 and not for month 3.
        Nota(101, 1, 10, n, QStringLiteral("NULL, '2024-03-30', '2024-04-01'"));  // no route
        Nota(102, 1, 11, QStringLiteral("DATAENT_CONFIRM"), QStringLiteral("'2024-03-12'"));
        Nota(103, 1, 12, QStringLiteral("DATAENT_CONFIRM"), QStringLiteral("'2024-03-12'"));
        Nota(104, 1, 10, n, QStringLiteral("NULL, '2023-03-01', '2023-03-05'"));
        Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE, COD_MVA) VALUES (1, 'ARROZ', 'KG', 9)");
        Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE) VALUES (2, 'FEIJAO', 'KG')");
        Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE) VALUES (3, 'SAL', 'KG')");  // no taxation row
        Sql("INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (501, 1, 'A', 40)");
        Sql("INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (502, 1, 'B', 35)");
        const char* t = "INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, COD_MVA, DATA_INI_VIG, DATA_FIM_VIG) VALUES ";
        Sql(QLatin1String(t) + QStringLiteral("(1, 1, 501, '2024-01-01', NULL)"));
        Sql(QLatin1String(t) + QStringLiteral("(2, 1, 0, '2023-01-01', '2023-12-31')"));
        // Ends on 11 March, between the dates of note 100: still in force at the entry estimated
        // by route, but over on the confirmed entry of 12 March. The checks that find no row for
        // product 2 depend on this one day.
        Sql(QLatin1String(t) + QStringLiteral("(3, 2, NULL, '2024-01-01', '2024-03-11')"));
        const QString c = QStringLiteral("CODPRODSERV, COD_PROD_TRIB, NCM, VALORPRODUTO");
        Item(1, 100, c, QStringLiteral("1, 1, '10063021', 100"));  // MVA code of its taxation row
        // The item's own code 502 makes it a total item, because taxation row 3 has no code.
        // MOTDESICMS is its only sign for the retention list.
        Item(2, 100, c + QStringLiteral(", COD_MVA, MOTDESICMS"), QStringLiteral("2, 3, '10063021', 100, 502, '9'"));
        Item(3, 100, c + QStringLiteral(", MVA"), QStringLiteral("2, 3, '22030000', 100, 30"));  // its own MVA only
        Item(4, 100, c + QStringLiteral(", PICMSST"), QStringLiteral("2, 0, '10063021', 100, 0"));
        // Both the item's code and the code of taxation row 2 are 0, which must count as having
        // none, so the item belongs to the partial type.
        Item(5, 100, c + QStringLiteral(", COD_MVA"), QStringLiteral("2, 2, '10063021', 100, 0"));  // codes 0
        // The mark is in lower case on purpose: the item must be found by type 3, left out of type
        // 6 and shown as S.
        Item(6, 100, c + QStringLiteral(", NAO_ANTECIPAR"), QStringLiteral("1, 2, '10063021', 100, 's'"));
        Item(7, 100, c + QStringLiteral(", ST_PAGO_NA_FONTE"), QStringLiteral("2, 0, '10063021', 100, 'S'"));
        Item(8, 101, c + QStringLiteral(", VRET_ADMITIDA, ALIQCRED_ADMITIDA, VICMSSTRET"),
             QStringLiteral("2, 0, '10063021', 100, 5, 7, 10"));
        // A rate of 18 would be a sign of retention, unlike the 0 of item 4, so only the sender's
        // state keeps items 9 and 10 off the retention list.
        Item(9, 102, c + QStringLiteral(", PICMSST"), QStringLiteral("2, 0, '10063021', 100, 18"));
        Item(10, 103, c + QStringLiteral(", PICMSST"), QStringLiteral("2, 0, '10063021', 100, 18"));
        Item(11, 104, c + QStringLiteral(", VLRCRED_ADMITIDO"), QStringLiteral("2, 0, '10063021', NULL, 3"));
    }
    // Sorts by number because the codes are read as text, where "11" would come before "2". The
    // order of the grid itself is lost here, so tests that care about it call Le directly.
    QStringList Codigos(ui::DataSource* ds, const char* campo = "CODIGO") {
        QStringList r = Le(ds, {QLatin1String(campo)});
        std::sort(r.begin(), r.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
        return r;
    }
    // Opens the grid without showing its SQL and in its default order. Whoever calls it has to
    // read the result through Codigos or Le, or close it, for the query to go back to the pool.
    ui::DataSource* Grade(int tipo, const char* ano = "", const char* mes = "", TInfFiltro filtro = TInfFiltro()) {
        return dm.NovaGradeIndicaAntec(tipo, false, QLatin1String(ano), QLatin1String(mes), filtro, QString());
    }
};

TEST_F(Indicacao, EachTypeListsItsItemsOfSendersOutsideTheHomeState) {
    struct Caso {
        int tipo;
        const char* ano;
        const char* mes;
        QStringList itens;
    };
    // Type 99 behaves like type 0, and month 13 is dropped so that only the year filters. A month
    // without a year takes that month of every year: 3 finds items 1 to 7 of 2024 and item 11 of
    // 2023.
    const Caso casos[] = {
        {0, "", "", {"1", "2", "3", "4", "5", "6", "7", "8", "11"}},
        {99, "", "", {"1", "2", "3", "4", "5", "6", "7", "8", "11"}},
        // Total: an MVA code of the taxation row or of the item, or the item's own percentage.
        {1, "", "", {"1", "2", "3"}},
        // Partial: no code nor percentage, neither marked nor paid at source.
        {2, "", "", {"4", "5", "8", "11"}},
        {3, "", "", {"6"}},
        {4, "", "", {"8"}},
        {5, "", "", {"7"}},
        {6, "", "", {"1", "2", "3", "4", "5", "7", "8", "11"}},
        {7, "", "", {"8", "11"}},
        {0, "2024", "", {"1", "2", "3", "4", "5", "6", "7", "8"}},
        {0, "2024", "4", {"8"}},
        {0, "2024", "13", {"1", "2", "3", "4", "5", "6", "7", "8"}},
        {0, "", "3", {"1", "2", "3", "4", "5", "6", "7", "11"}},
        {2, "2023", "", {"11"}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Codigos(Grade(c.tipo, c.ano, c.mes)), c.itens) << "type " << c.tipo << " year " << c.ano << " month " << c.mes;
    EXPECT_EQ(dm.pool().Ocupados(), 0);
    EXPECT_TRUE(relatos.empty());
}

TEST_F(Indicacao, TotalTypeListsExactlyWhatTheTotalProcedureComputes) {
    // The order matters: this call prepares the text in CmdSqlAntecTotal, running that text
    // creates the procedure, and only then can CAL_ANTEC_TOTAL be selected from.
    PreencheDadosAntecTotal();
    Sql(CmdSqlAntecTotal.TextoComando());
    QStringList procedimento;
    fb::Query q(aud, &aud.DefaultTransaction());
    q.setSql(QStringLiteral("SELECT V_CODIGO FROM CAL_ANTEC_TOTAL(1, 2024)"));
    q.Open();
    for (; !q.Eof(); q.Next()) procedimento << q.FieldByName(QStringLiteral("V_CODIGO")).AsString();
    q.Close();
    // Same numeric order as Codigos, because the two lists are compared position by position.
    std::sort(procedimento.begin(), procedimento.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    EXPECT_EQ(Codigos(Grade(1)), procedimento);
}

TEST_F(Indicacao, GridRowCarriesNoteRouteTaxationAndMarksWithTheirDefaults) {
    // Le joins the fields of a row with "|" in this order, and an empty place is a field without a
    // value. With nothing filled in, CODMVA_ITEM, ST_PAGO_NA_FONTE and VRET_ADMITIDA come back as
    // 0 and NAO_ANTECIPAR as N, while the percentages stay empty.
    const QStringList campos{"CODIGO", "NUMERO", "DATAENT_CONFIRM", "END_UF", "DESCRICAO", "CODMVA_ITEM", "PERC_MVA_ITEM",
                             "COD_MVA_TRIBPROD", "PERC_MVA_PRODTRIB", "NAO_ANTECIPAR", "ST_PAGO_NA_FONTE", "VRET_ADMITIDA",
                             "VALORPRODUTO", "QTE_HORAS", "DATAENT_ESTIM", "COD_ITINERARIO", "COD_MVA_PROD", "CNPJ"};
    TInfFiltro filtro;
    filtro.FiltroUnico(QStringLiteral("A.NCM"), QStringLiteral("="), QStringLiteral("22030000"));
    EXPECT_EQ(Le(Grade(0, "", "", filtro), campos), (QStringList{"3|5100|12/03/2024|SP|FEIJAO|0||||N|0|0|100|47|11/03/2024|7||10000"}));
    // Replaces the earlier condition instead of adding to it: items 1 and 2 have another NCM, so
    // with both conditions in force the result would be empty.
    filtro.FiltroUnico(QStringLiteral("A.CODIGO"), QStringLiteral("<"), QStringLiteral("3"));
    filtro.Itens[0].Tipo = 2;
    // Codes and percentages go in pairs by source: item 1 shows 501 and 40 from its taxation row,
    // item 2 shows 502 and 35 from its own code. The product's COD_MVA, 9, is a separate column
    // and changes neither pair.
    EXPECT_EQ(Le(dm.NovaGradeIndicaAntec(0, false, QString(), QString(), filtro, QStringLiteral("CODIGO")), campos),
              (QStringList{"1|5100|12/03/2024|SP|ARROZ|0||501|40|N|0|0|100|47|11/03/2024|7|9|10000",
                           "2|5100|12/03/2024|SP|FEIJAO|502|35|||N|0|0|100|47|11/03/2024|7||10000"}));
    // A note without a route: no hours, estimated date or itinerary; marks upper-cased.
    EXPECT_EQ(Le(Grade(4), campos), (QStringList{"8|5101|01/04/2024|SP|FEIJAO|0||||N|0|5|100|||||10000"}));
    EXPECT_EQ(Le(Grade(3), {"CODIGO", "NAO_ANTECIPAR"}), (QStringList{"6|S"}));
    EXPECT_EQ(Le(Grade(5), {"CODIGO", "ST_PAGO_NA_FONTE"}), (QStringList{"7|S"}));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Indicacao, GridTextIsKeptAndShownOnRequestAndFailuresAreReported) {
    const QString arquivo = consulta::PastaDe(consulta::Pasta::TextosSql) + QStringLiteral("/NovaGradeIndicaAntec.txt");
    // Removes a file left by an earlier run, so that finding it afterwards proves that this call
    // wrote it.
    QFile::remove(arquivo);
    dm.FechaQueryGenerico(dm.NovaGradeIndicaAntec(1, true, QString(), QString(), TInfFiltro(), QString()));
    // An ASSERT and not an EXPECT, because the lines below index relatos[0] and must not run on an
    // empty list.
    ASSERT_EQ(relatos.size(), 1u);
    EXPECT_EQ(relatos[0].mensagem, QStringLiteral("comando sql"));
    EXPECT_EQ(relatos[0].linhas.last(), QStringLiteral("ORDER BY B.DESCRICAO"));
    EXPECT_TRUE(QFile::exists(arquivo));

    relatos.clear();
    // A month that is no number is an error, unlike 13, which is a number and is merely ignored.
    // The failure is both reported and thrown, with the prefix in capitals in the report and in
    // small letters in the exception.
    const QString mes = Erro([&] { dm.NovaGradeIndicaAntec(0, false, QString(), QStringLiteral("MARCO"), TInfFiltro(), QString()); });
    EXPECT_TRUE(mes.startsWith(QStringLiteral("erro rotina Tdmarquivos::NovaGradeIndicaAntec: "))) << mes;
    ASSERT_EQ(relatos.size(), 1u);
    EXPECT_TRUE(relatos[0].mensagem.startsWith(QStringLiteral("ERRO ROTINA Tdmarquivos::NovaGradeIndicaAntec: ")));
    // The order is text that becomes part of the SQL, so anything beyond a plain ordering has to
    // be refused before the query runs.
    const QString ordem = Erro([&] { dm.NovaGradeIndicaAntec(0, false, QString(), QString(), TInfFiltro(), QStringLiteral("1; DROP")); });
    EXPECT_TRUE(ordem.startsWith(QStringLiteral("erro rotina Tdmarquivos::NovaGradeIndicaAntec: "))) << ordem;

    const auto pares = Ocupa(dm.pool());
    // An exhausted pool gives the bare text, without the routine's prefix that other failures
    // carry.
    EXPECT_EQ(Erro([&] { Grade(0); }), kEsgotado);
    for (fb::Query* q : pares) dm.FechaQueryGenerico(q);
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Indicacao, ProductTaxationInForceAtADateBothEndsIncluded) {
    EXPECT_EQ(Le(dm.Aud_ProdsSemTribut(true, QString()), {"CODIGO", "DESCRICAO"}), (QStringList{"3|SAL"}));
    struct Caso {
        const char* produto;
        const char* data;
        QStringList linhas;
    };
    // Asks on the last day of row 2 and the first of row 1, then on the last day of row 3 and the
    // day after. A day without a row gives an empty result and no error.
    const Caso casos[] = {
        {"1", "31/12/2023", {"2"}}, {"1", "01/01/2024", {"1"}}, {"2", "11/03/2024", {"3"}}, {"2", "12/03/2024", {}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Le(dm.Aud_ProdTributacao(QLatin1String(c.produto), QLatin1String(c.data)), {"CODIGO"}), c.linhas)
            << c.produto << " " << c.data;
    // A missing date and one that does not exist in the calendar are both refused; neither may
    // pass for a product without taxation.
    for (const char* data : {"", "31/02/2024"}) {
        const QString erro = Erro([&] { dm.Aud_ProdTributacao(QStringLiteral("1"), QLatin1String(data)); });
        EXPECT_TRUE(erro.startsWith(QStringLiteral("ERRO Tdmarquivos::Aud_ProdTributacao\n"))) << erro;
    }
    EXPECT_TRUE(relatos.empty()) << "this lookup shows nothing";
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Indicacao, ChosenTaxationRowsOnlyWhenInForceForAnItemOfTheirProduct) {
    // Row 1 covers items 1 and 6 (10 March + 48 hours = 12 March, as often as
    // SP has travel rows); row 3 ends on 11 March; row 2 ended in 2023.
    EXPECT_EQ(Le(dm.AbreProdTribSelec(QStringLiteral("1, 2,3"), QString()), {"CODIGO", "MVA", "DESCRICAO", "CODPRODSERV"}),
              (QStringList{"1|40|ARROZ|1"}));
    // The codes are placed in the SQL as a list. Uneven spacing as in "1, 2,3" is accepted, but an
    // empty list or anything besides numbers and commas is an error.
    for (const char* codigos : {"", "1, 2) OR (1=1"}) {
        const QString erro = Erro([&] { dm.AbreProdTribSelec(QLatin1String(codigos), QString()); });
        EXPECT_TRUE(erro.startsWith(QStringLiteral("erro rotina Tdmarquivos::AbreProdTribSelec:"))) << erro;
    }
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Indicacao, RetentionInTheNfeDataOfOtherStatesByEstimatedEntry) {
    struct Caso {
        const char* ano;
        const char* mes;
        QStringList itens;
    };
    // Item 2 has only a relief reason; item 8 a retained amount but no route;
    // item 4's zero rate is no sign; items 9 and 10 are not of other states.
    const Caso casos[] = {{"", "", {"2", "8"}}, {"2024", "", {"2"}}, {"2024", "3", {"2"}}, {"", "4", {}}};
    for (const Caso& c : casos) {
        // This variant takes no month, so only the cases without one go through it; the monthly
        // variant below must agree with it when its month is empty.
        if (!*c.mes) EXPECT_EQ(Codigos(dm.AudItensComRetNaNota(false, QLatin1String(c.ano), TInfFiltro(), QString())), c.itens) << c.ano;
        EXPECT_EQ(Codigos(dm.AudItensComRetNaNotaMes(QLatin1String(c.ano), QLatin1String(c.mes), QString())), c.itens)
            << c.ano << "/" << c.mes;
    }
    // Read through Le to keep the order of the query. Item 8 shows MES 4 although the filter for
    // month 4 leaves it out, so the column and the filter do not rest on the same date.
    EXPECT_EQ(Le(dm.AudItensComRetNaNota(false, QString(), TInfFiltro(), QString()),
                 {"CODIGO", "MES", "NAO_ANTECIPAR", "CODMVA_ITEM", "COD_MVA_TRIBPROD", "VICMSSTRET"}),
              (QStringList{"8|4|N|0||10", "2|3|N|502||"}))
        << "by estimated entry, the item without one first";
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// An item passes only if the row it names is the one in force for its product. Item 1 alone does;
// items 9 and 10 are listed too, so the sender's state plays no part here.
TEST_F(Indicacao, TaxationCodeCheckListsItemsWithoutTheRowInForce) {
    // Item 6 names row 2 while row 1 is in force; product 2 has no row in
    // force on any of its items' dates.
    EXPECT_EQ(Codigos(dm.ItensEntSemCodProdTrib(true, QString()), "CODIGO_ITEM"),
              (QStringList{"2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}));
    // With false, every item comes back, one row each. "6|2|1" reads as item 6 naming row 2 while
    // row 1 is in force, and "2|3|" as item 2 naming row 3 with none in force.
    const QStringList todos = Le(dm.ItensEntSemCodProdTrib(false, QString()), {"CODIGO_ITEM", "COD_PROD_TRIB", "CODIGO_EM_CADPRODTRIB"});
    EXPECT_EQ(todos.size(), 11);
    EXPECT_TRUE(todos.contains(QStringLiteral("6|2|1")));
    EXPECT_TRUE(todos.contains(QStringLiteral("1|1|1")));
    EXPECT_TRUE(todos.contains(QStringLiteral("2|3|")));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// The grid's partial list is 4, 5, 8 and 11. Item 11 is on a note that entered in 2023, so the
// procedure called with 2024 has to return it as well for the two lists to match.
TEST_F(Indicacao, PartialTypeListsExactlyWhatThePartialProcedureComputes) {
    PreencheDadosAntecParcial();
    Sql(CmdSqlAntecParcial.TextoComando());
    QStringList procedimento;
    fb::Query q(aud, &aud.DefaultTransaction());
    q.setSql(QStringLiteral("SELECT V_CODIGO FROM CAL_ANTEC_PARCIAL(1, 2024, 1)"));
    q.Open();
    for (; !q.Eof(); q.Next()) procedimento << q.FieldByName(QStringLiteral("V_CODIGO")).AsString();
    q.Close();
    std::sort(procedimento.begin(), procedimento.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    EXPECT_EQ(Codigos(Grade(2)), procedimento);
}

}  // namespace
