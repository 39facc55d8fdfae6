// The entry-note and entry-item procedures installed in a real audit database.

#include "ProcAudBase.h"

#include "db/audit/RegistroObjetosAud.h"

#include <gtest/gtest.h>

using procaud::Exec;
using procaud::Linha;
using procaud::Linhas;

namespace {

// Installs the three entry procedures in an audit database and checks the rows they return for a
// small set of notes and items. The suite setup runs once and loads data that the tests share, so
// exact row counts depend on nothing being left behind. One set of senders, distances, situation
// rows and MVA levels feeds the notes, and the notes feed the items. The first three tests just
// read that data. The last one adds its own rows for each case and deletes them before the next.
class ProcEntradas : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        MontaAudNotasEntradas();
        MontaAudItensEntradas();
        MontaAudItensEntAntec();
        procaud::Instala(CmdSqlAudNotasEntradas);
        procaud::Instala(CmdSqlAudItensEntradas);
        procaud::Instala(CmdSqlAudItensEntAntec);
        procaud::Limpa({"AUD_ENT001_ITENS", "AUD_ENT000_NOTAS", "AUD_04_EMIT_DESTIN", "AUD_05_EMIT_DEST_TIPO",
                        "AUD_120_DISTA", "AUD_11_CADPROD", "AUD_103MVA_SUBITENS", "AUD_103MVA_ITENS",
                        "AUD_102MVA_SUBGR", "AUD_101MVA_GR"});
        // The three senders separate the cases of the anticipation procedure: 10 is from another
        // state, written in lower case, 11 is from the home state QZ and 12 has no state.
        Exec("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME, CNPJ, END_UF, END_MUNICIPIO) VALUES (10, 111, 'FORN SP', 55, 'sp', 'SANTOS')");
        Exec("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME, END_UF) VALUES (11, 222, 'FORN LOCAL', 'QZ')");
        Exec("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME) VALUES (12, 333, 'SEM UF')");
        // Two situation rows of sender 10 both cover 12/03/2024; one of them is open-ended.
        Exec("INSERT INTO AUD_05_EMIT_DEST_TIPO (CODIGO, COD_EMIT_DEST, DATA_INI_VIG, DATA_FIM_VIG, PORTE, REGIME_TRIBUT, SIT_CADASTRAL, INSCRICAO_ST) "
             "VALUES (1, 10, '2024-01-01', '2024-06-30', 1, 1, 1, 'ISENTO')");
        Exec("INSERT INTO AUD_05_EMIT_DEST_TIPO (CODIGO, COD_EMIT_DEST, DATA_INI_VIG, PORTE, REGIME_TRIBUT, SIT_CADASTRAL) "
             "VALUES (2, 10, '2024-03-01', 1, 1, 2)");
        // This period ends before the 2024 entry, so its situation 9 must not show up on item 1.
        Exec("INSERT INTO AUD_05_EMIT_DEST_TIPO (CODIGO, COD_EMIT_DEST, DATA_INI_VIG, DATA_FIM_VIG, PORTE, REGIME_TRIBUT, SIT_CADASTRAL) "
             "VALUES (3, 10, '2023-01-01', '2023-12-31', 1, 1, 9)");
        // 47 and 48 hours sit on either side of a day boundary. Whole days are counted: 47 / 24
        // gives 1 and 48 / 24 gives 2.
        Exec("INSERT INTO AUD_120_DISTA VALUES (1, 'SP', 'SANTOS', 'QZ', 'CAPITAL', 1, 47)");
        Exec("INSERT INTO AUD_120_DISTA VALUES (2, 'SP', 'SANTOS', 'QZ', 'INTERIOR', 1, 48)");
        // The four MVA levels are chained by code: subitem 4 points to item 3, item 3 to subgroup
        // 2 and subgroup 2 to group 1. Item 1 of the notes carries just code 4, so its four
        // descriptions prove the whole climb.
        Exec("INSERT INTO AUD_101MVA_GR (CODIGO, CODVIGENCIA, DESCRICAO) VALUES (1, 1, 'GRUPO ALIMENTOS')");
        Exec("INSERT INTO AUD_102MVA_SUBGR (CODIGO, CODGRUPO, DESCRICAO) VALUES (2, 1, 'SUBGRUPO RACOES')");
        Exec("INSERT INTO AUD_103MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO) VALUES (3, 2, 'ITEM RACAO')");
        Exec("INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (4, 3, 'SUBITEM CAES', 41.57)");
        // A description of 400 characters.
        Exec("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE, RED_BC, ALIQUOTA) VALUES (1, '" +
             QString(400, QChar('D')) + "', 'KG', 10.5, 17.5)");
        // The confirmed entry, 12/03, differs from the estimated one, 10/03 plus 47 hours, which
        // is 11/03. Both differ from the emission date, so a mix-up of the dates shows.
        Exec("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, CODDISTA, DATAEMISSAO, DATAENT_CONFIRM, NUMERO, CFOP, CHAVE_NFE) "
             "VALUES (100, 1, 10, 1, '2024-03-10', '2024-03-12', 4711, '6102', 'CH100')");
        Exec("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, CODDISTA, DATAEMISSAO) VALUES (101, 1, 11, 2, '2024-03-10')");
        // Belongs to establishment 2, yet the calls for establishment 1 are expected to return it.
        Exec("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, DATAEMISSAO) VALUES (102, 2, 12, '2024-03-10')");
        // Leading zeros in the CST, a 24-digit NCM and a six-digit credit rate would each be
        // damaged by a numeric or narrower column.
        Exec("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, EMIT_CNPJ_CPF, CODPRODSERV, CST, NCM, COD_MVA, "
             "QUANTIDADE, VALORUNITPROD, CREDICMS_CST, SITUACAO_ST_FONTE) "
             "VALUES (1, 100, 0, 1, 1, '000060', '230910001234567890123456', 4, 2.125, 10.004999, 123456.78, 'ST')");
        Exec("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, EMIT_CNPJ_CPF, COD_MVA) VALUES (2, 101, 0, 1, 999)");
        Exec("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, EMIT_CNPJ_CPF) VALUES (3, 102, 0, 1)");
        // Note 999 does not exist. The item procedure must still return this item, with the
        // columns of the note null.
        Exec("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, EMIT_CNPJ_CPF) VALUES (4, 999, 0, 1)");
    }
};

TEST_F(ProcEntradas, NotesCarryTheSenderAndTheEstimatedEntryWhateverTheArguments) {
    const std::vector<Linha> notas = Linhas("SELECT * FROM AUD_NOTAS_ENTRADAS(1, 1) ORDER BY V_CODIGO");
    ASSERT_EQ(notas.size(), 3u);
    // Whole rows are compared, so arguments that match no establishment must change neither the
    // count nor any column.
    EXPECT_EQ(Linhas("SELECT * FROM AUD_NOTAS_ENTRADAS(0, 0) ORDER BY V_CODIGO"), notas);
    EXPECT_EQ(notas[0]["V_FORNEC_NOME"], "FORN SP");
    EXPECT_EQ(notas[0]["V_TEMPO_PERCURSO"], "47");
    EXPECT_EQ(notas[0]["C_DATAENT_ESTIM"], "11/03/2024") << "47 hours: one day";
    EXPECT_EQ(notas[0]["V_DATAENT_CONFIRM"], "12/03/2024");
    EXPECT_EQ(notas[0]["V_CFOP"], "6102");
    EXPECT_EQ(notas[0]["V_CHAVE_NFE"], "CH100");
    EXPECT_EQ(notas[1]["C_DATAENT_ESTIM"], "12/03/2024") << "48 hours: two days";
    EXPECT_EQ(notas[2]["V_TEMPO_PERCURSO"], "<null>") << "no distance row";
    EXPECT_EQ(notas[2]["C_DATAENT_ESTIM"], "<null>");
    EXPECT_EQ(notas[2]["V_END_UF"], "<null>");
}

TEST_F(ProcEntradas, ItemsCarryProductMvaTreeAndSituationAndKeepWideValuesWhole) {
    // Item 1 comes out twice with the same code. The second sort key fixes the order of its two
    // rows, without which the comparison with the next call could fail by chance.
    const std::vector<Linha> itens = Linhas("SELECT * FROM AUD_ITENS_ENTRADAS(1, 1) ORDER BY V_CODIGO, V_INSCRICAO_ST");
    EXPECT_EQ(Linhas("SELECT * FROM AUD_ITENS_ENTRADAS(7, 2030) ORDER BY V_CODIGO, V_INSCRICAO_ST"), itens);
    // Item 1 twice (two situation rows cover its entry date), items 2, 3 and 4 once.
    ASSERT_EQ(itens.size(), 5u);
    EXPECT_EQ(itens[0]["V_CODIGO"], "1");
    EXPECT_EQ(itens[1]["V_CODIGO"], "1");
    // Sorted here so that the check does not depend on where the server places nulls.
    QStringList situacoes = {itens[0]["V_INSCRICAO_ST"], itens[1]["V_INSCRICAO_ST"]};
    situacoes.sort();
    EXPECT_EQ(situacoes, QStringList({"<null>", "ISENTO"})) << "a text registration comes out as it is";

    // Either row of item 1 would do: the columns checked below come from the item, its note, the
    // product and the MVA levels, not from the situation row.
    const Linha& a = itens[0];
    EXPECT_EQ(a["V_CST"], "000060");
    EXPECT_EQ(a["V_NCM"], "230910001234567890123456");
    EXPECT_EQ(a["V_DESCRICAO"], QString(400, QChar('D')));
    EXPECT_EQ(a["V_CREDICMS_CST"], "123456,78");
    EXPECT_EQ(a["V_QUANTIDADE"], "2,13") << "2.125 rounded to two decimals";
    // 10.004999 rounds to 10.00, and the text read back drops trailing zeros.
    EXPECT_EQ(a["V_VALORUNITPROD"], "10");
    EXPECT_EQ(a["V_MVA"], "41,57");
    EXPECT_EQ(a["V_CAD_GRUPO_MVA"], "GRUPO ALIMENTOS");
    EXPECT_EQ(a["V_CAD_SUBGR_MVA"], "SUBGRUPO RACOES");
    EXPECT_EQ(a["V_CAD_ITEM_MVA"], "ITEM RACAO");
    EXPECT_EQ(a["V_CAD_SUBITEM_MVA"], "SUBITEM CAES");
    EXPECT_EQ(a["V_RED_BC"], "10,5");
    EXPECT_EQ(a["V_ALIQUOTA"], "17,5");
    EXPECT_EQ(a["V_TEMPO_PERCURSO"], "47");
    EXPECT_EQ(a["C_DATAENT_ESTIM"], "11/03/2024");
    EXPECT_EQ(a["V_ANO"], "<null>");
    EXPECT_EQ(a["V_CHAVE_NFE"], "CH100");

    // Index 2 is item 2, because item 1 takes the first two places.
    const Linha& b = itens[2];
    EXPECT_EQ(b["V_CODIGO"], "2");
    EXPECT_EQ(b["V_MVA"], "<null>") << "an MVA code naming no row";
    EXPECT_EQ(b["V_CAD_SUBITEM_MVA"], "<null>");
    EXPECT_EQ(b["C_DATAENT_ESTIM"], "12/03/2024");

    // The notes procedure gives null for the same note 102. The estimated date stays null in both,
    // so the 0 is not used as a journey of no hours.
    EXPECT_EQ(itens[3]["V_TEMPO_PERCURSO"], "0") << "no distance row: 0 in the item procedures";
    EXPECT_EQ(itens[3]["C_DATAENT_ESTIM"], "<null>");
    const Linha& semNota = itens[4];
    EXPECT_EQ(semNota["V_CODIGO"], "4");
    EXPECT_EQ(semNota["V_CODIGOESTAB"], "<null>");
    EXPECT_EQ(semNota["V_DATAEMISSAO"], "<null>");
}

TEST_F(ProcEntradas, AnticipationItemsLeaveOutHomeStateAndSendersWithoutState) {
    // Items 2, 3 and 4 drop out: the first has a home-state sender, the second a sender without
    // state, and the last has no note and so no sender.
    const std::vector<Linha> itens = Linhas("SELECT * FROM AUD_ITENS_ENTANTEC(1, 1) ORDER BY V_SIT_CADASTRAL");
    // Only item 1 (sender "sp", compared in upper case), once per situation row.
    ASSERT_EQ(itens.size(), 2u);
    EXPECT_EQ(itens[0]["V_CODIGO"], "1");
    EXPECT_EQ(itens[1]["V_CODIGO"], "1");
    EXPECT_EQ(itens[0]["V_SIT_CADASTRAL"], "1");
    EXPECT_EQ(itens[1]["V_SIT_CADASTRAL"], "2");
    EXPECT_EQ(itens[0]["V_SITUACAO_ST_FONTE"], "ST");
    // Upper case serves the comparison alone; the state comes out as it was stored.
    EXPECT_EQ(itens[0]["V_END_UF"], "sp");
    // The size of a row is its number of columns, so adding or removing a column in either
    // procedure must be matched here.
    EXPECT_EQ(itens[0].size(), 79);
    EXPECT_EQ(Linhas("SELECT * FROM AUD_ITENS_ENTRADAS(1, 1)").front().size(), 77);
}

TEST_F(ProcEntradas, ASituationRowCoversTheConfirmedEntryDateItStartsOrEndsOn) {
    // Each item enters on 20/05/2024 from another state; its sender has the
    // situation rows of the case, and the item carries the one in force.
    struct Situacao {
        const char* inicio;
        const char* fim;  // nullptr: open-ended
        int situacao;
    };
    struct Caso {
        const char* nome;
        std::vector<Situacao> linhas;
        // One entry per row returned. A list holding "<null>" means the item came out once without
        // a situation, while an empty list would mean that it was left out.
        QStringList esperadas;
    };
    // Both ends of a period are inclusive, so a row ending on 20/05 and one starting on 21/05 meet
    // without overlap or gap.
    const Caso casos[] = {
        {"a row ending on the entry date, the next starting the day after",
         {{"2024-01-01", "2024-05-20", 4}, {"2024-05-21", nullptr, 7}},
         {"4"}},
        {"a row starting on the entry date, the previous ending the day before",
         {{"2024-01-01", "2024-05-19", 6}, {"2024-05-20", nullptr, 5}},
         {"5"}},
        {"a row of that one day", {{"2024-05-20", "2024-05-20", 8}}, {"8"}},
        {"rows before and after only", {{"2024-01-01", "2024-05-19", 6}, {"2024-05-21", nullptr, 7}}, {"<null>"}},
    };
    int k = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Codes start at 30 and 300, clear of the shared senders, notes and items. The second
        // case, for instance, uses sender 31, note 301 and situation codes from 200.
        const QString remetente = QString::number(30 + k), nota = QString::number(300 + k), item = QString::number(30 + k);
        // A state other than QZ is needed, or the anticipation procedure would leave the item out.
        Exec("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME, END_UF) VALUES (" + remetente + ", " + remetente + ", 'FORN', 'SP')");
        int codigo = 100 * (k + 1);
        for (const Situacao& l : c.linhas)
            Exec(QStringLiteral("INSERT INTO AUD_05_EMIT_DEST_TIPO (CODIGO, COD_EMIT_DEST, DATA_INI_VIG, DATA_FIM_VIG, PORTE, "
                                "REGIME_TRIBUT, SIT_CADASTRAL) VALUES (%1, %2, '%3', %4, 1, 1, %5)")
                     .arg(codigo++)
                     .arg(remetente, QString::fromLatin1(l.inicio),
                          l.fim ? QStringLiteral("'%1'").arg(QString::fromLatin1(l.fim)) : QStringLiteral("NULL"))
                     .arg(l.situacao));
        // Emission on 18/05 and entry on 20/05 tell the two dates apart. In the second case the
        // emission date would pick situation 6, while the entry date picks 5.
        Exec("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, DATAEMISSAO, DATAENT_CONFIRM) VALUES (" + nota +
             ", 1, " + remetente + ", '2024-05-18', '2024-05-20')");
        Exec("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, EMIT_CNPJ_CPF) VALUES (" + item + ", " + nota +
             ", 0, 1)");
        QStringList situacoes;
        // The filter keeps out item 1 of the shared data, which this procedure also returns.
        for (const Linha& l : Linhas("SELECT V_SIT_CADASTRAL FROM AUD_ITENS_ENTANTEC(1, 1) WHERE V_CODIGO = " + item))
            situacoes << l["V_SIT_CADASTRAL"];
        // A mismatch does not stop the test here, so the deletions below still run and the row
        // counts of the other tests hold.
        EXPECT_EQ(situacoes, c.esperadas);
        Exec("DELETE FROM AUD_ENT001_ITENS WHERE CODIGO = " + item);
        Exec("DELETE FROM AUD_ENT000_NOTAS WHERE CODIGO = " + nota);
        // Deletes by sender, which covers cases with one situation row and with two.
        Exec("DELETE FROM AUD_05_EMIT_DEST_TIPO WHERE COD_EMIT_DEST = " + remetente);
        Exec("DELETE FROM AUD_04_EMIT_DESTIN WHERE CODIGO = " + remetente);
        ++k;
    }
}

}  // namespace
