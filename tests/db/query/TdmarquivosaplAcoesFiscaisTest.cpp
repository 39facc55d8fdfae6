/*
 * Tests the lists and lookups that dm offers on fiscal actions, their notices, intimations,
 * defence texts and infractions, against rows inserted into a test database. The fixture
 * AcoesFiscais fills the tables; a test then calls a member of dm, reads chosen columns as lines
 * joined by '|' and compares them with the expected ones. Besides the rows, the tests watch shared
 * state: relatos for errors shown, dialogos for messages, and the pool's count of busy queries,
 * which has to return to its earlier value. For the notices list, a reference statement built by
 * free functions gives the expected rows.
 */
#include "AplicacaoTeste.h"

#include "db/query/TdmarquivosaplFormas.h"
#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <algorithm>
#include <functional>

namespace {

using namespace Geralbrevanton;
using namespace aplformas;

// Sorts a copy of the lines, so the caller's list keeps its order. It serves comparisons where a
// statement leaves the order of some rows open; comparing a list with its sorted self shows that
// the list came in order. The sort is by text: '10' would stand before '9'.
QStringList Ordenada(QStringList l) {
    l.sort();
    return l;
}


// The statement the notices list ran before it worked each action's latest
// order out through the indexes (full scans of the links and of both order
// tables, matched in hash joins): the reference the rows of the list are
// checked against.
void OrdensAnteriores(QStringList& l, const QString& vinc) {
    // Appends a select with one row per order number and batch. Dates and periods sit in columns
    // of their own, so MAX takes the greatest filled value of each and leaves NULL where a table
    // has no row; the period comes from the first table alone. The third branch adds the number
    // and batch of the links with NULLs: order 99 of batch 5, which neither table holds, still
    // gets a row, and the INNER JOIN in DerivacaoAnterior keeps its link. vinc may be a table name
    // or a select in parentheses.
    l << QStringLiteral("                  SELECT NUMERO, CODIGOIMP, MAX( D1 ) DATA1, MAX( D2 ) OS_DATA,")
      << QStringLiteral("                    MAX( P1 ) OS_INI, MAX( P2 ) OS_FIM")
      << QStringLiteral("                  FROM (")
      << QStringLiteral("                    SELECT NUMERO, CODIGOIMP, DATA D1, NULL D2, PERIODO_INI P1, PERIODO_FIM P2")
      << QStringLiteral("                    FROM ") + OS_ORDEM_DE_SERVICO_1
      << QStringLiteral("                    UNION ALL")
      << QStringLiteral("                    SELECT NUMERO, CODIGOIMP, NULL, DATA, NULL, NULL FROM ") + OS_ORDEM_DE_SERVICO_2
      << QStringLiteral("                    UNION ALL")
      << QStringLiteral("                    SELECT DISTINCT OS, CODIGOIMP, NULL, NULL, NULL, NULL FROM ") + vinc +
             QStringLiteral(" V")
      << QStringLiteral("                  ) U")
      << QStringLiteral("                  GROUP BY NUMERO, CODIGOIMP");
}

// Appends the FROM part and the joins of the reference statement; the caller puts the SELECT list
// in front. Derived table D carries one row per notice with its taxpayer's code and latest order,
// or NULLs. onde is an action code pasted into the text as it stands, or empty for the notices of
// every action. kColunasAvisos names the aliases A, B, C and D set here, so the two have to change
// together.
void DerivacaoAnterior(QStringList& l, const QString& onde) {
    const QString contrib = AA000_CADCONTRIB, acoes = AA0360_ACOESFISCAIS, avisos = AA0364_ACOESFIS_AI_NF;
    const bool umaAcao = !onde.isEmpty();
    // The action's CNPJ as a scalar select, repeated wherever the one-action form narrows a step.
    // It has to yield a single row, so it relies on CODIGO being unique among the actions. With an
    // empty onde the text ends in an unfinished condition, but then no line uses it: each use
    // hangs on umaAcao.
    const QString cnpjDaAcao =
        QStringLiteral("( SELECT CODCONTRIB FROM ") + acoes + QStringLiteral(" WHERE CODIGO = ") + onde + QStringLiteral(" )");
    // The links whose registration is one of that CNPJ's register rows.
    const QString vinc = umaAcao ? QStringLiteral("( SELECT L0.INSCRICAO, L0.OS, L0.CODIGOIMP FROM ") + contrib +
                                       QStringLiteral(" CX INNER JOIN ") + OS_CONTRIB_OS +
                                       QStringLiteral(" L0 ON ( L0.INSCRICAO = CX.INSCRICAO ) WHERE CX.CNPJ = ") +
                                       cnpjDaAcao + QStringLiteral(" )")
                                 : OS_CONTRIB_OS;
    // Starts with AND because its place already has a WHERE, the one on INSCRICAO IS NULL; the
    // other narrowed selects open a WHERE of their own with cnpjDaAcao.
    const QString soDaAcao = umaAcao ? QStringLiteral(" AND CNPJ = ") + cnpjDaAcao : QString();
    // Works from the inside out: the latest order per registration, the first register row per
    // CNPJ (R = 1), then one row per CNPJ. Two UNION ALL branches add a row of NULLs for each
    // registration and for each CNPJ an action names; the MAX above them ignores those NULLs when
    // a real row exists. Without these rows the INNER JOINs would lose the notices of taxpayers
    // that have no link or no register row.
    l << QStringLiteral("FROM (")
      // Notices of a registered action, by its taxpayer's CNPJ.
      << QStringLiteral("  SELECT N1.CODIGO AVISO, T.CONTRIB, T.OS, T.OS_DATA, T.OS_INI, T.OS_FIM")
      << QStringLiteral("  FROM ") + avisos + QStringLiteral(" N1")
      << QStringLiteral("  INNER JOIN ") + acoes + QStringLiteral(" N2 ON ( N2.CODIGO = N1.COD_ACAOFISCAL )")
      << QStringLiteral("  INNER JOIN (")
      // Per CNPJ: the taxpayer and its latest order, or NULLs.
      << QStringLiteral("    SELECT CNPJ, MAX( CONTRIB ) CONTRIB, MAX( OS ) OS, MAX( OS_DATA ) OS_DATA,")
      << QStringLiteral("      MAX( OS_INI ) OS_INI, MAX( OS_FIM ) OS_FIM")
      << QStringLiteral("    FROM (")
      << QStringLiteral("      SELECT CNPJ, CONTRIB, OS, OS_DATA, OS_INI, OS_FIM FROM (")
      << QStringLiteral("        SELECT CNPJ, CONTRIB, OS, OS_DATA, OS_INI, OS_FIM,")
      << QStringLiteral("          ROW_NUMBER() OVER ( PARTITION BY CNPJ ORDER BY CONTRIB ) R")
      << QStringLiteral("        FROM (")
      << QStringLiteral("          SELECT T1.CNPJ, T1.CODIGO CONTRIB, G.OS, G.OS_DATA, G.OS_INI, G.OS_FIM")
      << QStringLiteral("          FROM ") + contrib + QStringLiteral(" T1")
      << QStringLiteral("          INNER JOIN (")
      // Per registration: the latest order of its links, or NULLs. The
      // latest link is the greatest key of date (days, 7 digits, 0 for
      // none), number and batch (10 digits each), read back from the key.
      << QStringLiteral("            SELECT INSCRICAO, MAX( OS ) OS, MAX( OS_DATA ) OS_DATA, MAX( OS_INI ) OS_INI,")
      << QStringLiteral("              MAX( OS_FIM ) OS_FIM")
      << QStringLiteral("            FROM (")
      << QStringLiteral("              SELECT K.INSCRICAO, O.NUMERO OS, O.OS_DATA, O.OS_INI, O.OS_FIM")
      << QStringLiteral("              FROM (")
      << QStringLiteral("                SELECT L.INSCRICAO, MAX( LPAD( COALESCE( DATEDIFF( DAY FROM DATE '0001-01-01' TO")
      << QStringLiteral("                  COALESCE( O.OS_DATA, O.DATA1 ) ) + 1, 0 ), 7, '0' ) || LPAD( L.OS, 10, '0' ) ||")
      << QStringLiteral("                  LPAD( L.CODIGOIMP, 10, '0' ) ) CHAVE")
      << QStringLiteral("                FROM ") + vinc + QStringLiteral(" L")
      << QStringLiteral("                INNER JOIN (");
    // First use: supplies the date that heads the key. DATA1 stands in when the second table has
    // no date. A link without either date gets 0 and loses to a dated one, while 0001-01-01 itself
    // would already give 1.
    OrdensAnteriores(l, vinc);
    // The bounds also decide which links count. A NULL number or batch fails the comparison and
    // drops the link. Negative values have to stay out because LPAD would put zeros before the
    // sign, as in 00000000-5, and the text order of the keys would no longer be the order of the
    // numbers.
    l << QStringLiteral("                ) O ON ( O.NUMERO = L.OS AND O.CODIGOIMP = L.CODIGOIMP )")
      // The engine carries these bounds into the sets of the orders, where
      // an index range over every link would serve them: + 0 keeps them off
      // the indexes.
      << QStringLiteral("                WHERE L.INSCRICAO IS NOT NULL AND L.OS + 0 >= 0 AND L.CODIGOIMP + 0 >= 0")
      << QStringLiteral("                GROUP BY L.INSCRICAO")
      << QStringLiteral("              ) K")
      << QStringLiteral("              INNER JOIN (");
    // Second use: the key holds only date, number and batch, so the period and the date to show
    // are fetched again for the chosen order. Both uses need the same vinc, or a chosen link
    // without order rows would find no partner here.
    OrdensAnteriores(l, vinc);
    // A key has 7 + 10 + 10 = 27 characters: the date in positions 1 to 7, the number in 8 to 17,
    // the batch in 18 to 27. For order 70 of batch 3, the second part reads 0000000070 and the
    // third 0000000003, which the casts turn back into 70 and 3. Changing a width in the LPAD
    // calls moves these offsets.
    l << QStringLiteral("              ) O ON ( O.NUMERO = CAST( SUBSTRING( K.CHAVE FROM 8 FOR 10 ) AS INTEGER )")
      << QStringLiteral("                AND O.CODIGOIMP = CAST( SUBSTRING( K.CHAVE FROM 18 FOR 10 ) AS INTEGER ) )")
      << QStringLiteral("              UNION ALL")
      << QStringLiteral("              SELECT DISTINCT INSCRICAO, NULL, NULL, NULL, NULL FROM ") + contrib +
             (umaAcao ? QStringLiteral(" WHERE CNPJ = ") + cnpjDaAcao : QString())
      << QStringLiteral("            ) W")
      << QStringLiteral("            GROUP BY INSCRICAO")
      << QStringLiteral("          ) G ON ( G.INSCRICAO = T1.INSCRICAO )") +
             (umaAcao ? QStringLiteral(" WHERE T1.CNPJ = ") + cnpjDaAcao : QString())
      << QStringLiteral("          UNION ALL")
      << QStringLiteral("          SELECT CNPJ, CODIGO, NULL, NULL, NULL, NULL FROM ") + contrib +
             QStringLiteral(" WHERE INSCRICAO IS NULL") + soDaAcao
      << QStringLiteral("        ) T2 WHERE T2.CNPJ IS NOT NULL")
      << QStringLiteral("      ) T3 WHERE T3.R = 1")
      << QStringLiteral("      UNION ALL")
      << QStringLiteral("      SELECT DISTINCT CODCONTRIB, NULL, NULL, NULL, NULL, NULL FROM ") + acoes +
             (umaAcao ? QStringLiteral(" WHERE CODIGO = ") + onde : QString())
      << QStringLiteral("    ) T4")
      << QStringLiteral("    GROUP BY CNPJ")
      << QStringLiteral("  ) T ON ( T.CNPJ = N2.CODCONTRIB )");
    // Narrows the first branch; the second branch, for notices without an action row, adds the
    // same condition after its own WHERE. For action 77, which has no row in the comparison test,
    // the first branch gives nothing and the second gives its two notices.
    if (!onde.isEmpty()) l << QStringLiteral("  WHERE N1.COD_ACAOFISCAL = ") + onde;
    // Notices whose action is gone.
    l << QStringLiteral("  UNION ALL")
      << QStringLiteral("  SELECT N1.CODIGO, NULL, NULL, NULL, NULL, NULL")
      << QStringLiteral("  FROM ") + avisos + QStringLiteral(" N1")
      << QStringLiteral("  LEFT OUTER JOIN ") + acoes + QStringLiteral(" N2 ON ( N2.CODIGO = N1.COD_ACAOFISCAL )")
      << QStringLiteral("  WHERE N2.CODIGO IS NULL") + (onde.isEmpty() ? QString() : QStringLiteral(" AND N1.COD_ACAOFISCAL = ") + onde)
      // The list's own order, given here on narrow rows: the key lookups
      // below keep it, and a sort of the whole rows (wide texts of the
      // action) would cost more than all the rest.
      << QStringLiteral("  ORDER BY 1")
      << QStringLiteral(") D");
    // The order matters: the condition for B reads A.COD_ACAOFISCAL, so A has to be joined before
    // it. D.CONTRIB is NULL for a notice without a taxpayer, and the tests expect such a notice in
    // the list with empty taxpayer columns.
    Junta(l, avisos, "A", "A.CODIGO = D.AVISO");
    Junta(l, acoes, "B", "B.CODIGO = A.COD_ACAOFISCAL");
    Junta(l, contrib, "C", "C.CODIGO = D.CONTRIB");
}

// The list's columns, as the reference statement selects them.
const char* const kColunasAvisos[][2] = {
    {"A.CODIGO", "CODIGO"},       {"A.TIPO", "TIPO"},          {"A.NUMERO", "NUMERO"},
    {"C.NOME", "NOME"},           {"C.CNPJ", "CNPJ"},          {"D.OS", "OS_NUMERO"},
    {"D.OS_DATA", "OS_DATA"},     {"D.OS_INI", "OS_INI"},      {"D.OS_FIM", "OS_FIM"},
    {"B.DESCRICAO", "DESCRICAO"}, {"B.CODCONTRIB", "CODCONTRIB"}, {"C.INSCRICAO", "INSCRICAO"},
    {"A.COD_ACAOFISCAL", "COD_ACAOFISCAL"},
};

// Fixture with three sets of rows. Acoes() lays the base of taxpayers, actions, notices and
// orders; Intimacoes() and Defesa() hang their rows on the action and notice codes it uses, so the
// tests call it before them. Each kind of row has codes in a range of its own (notices 10 to 14,
// intimations 20 to 22, documents 30 to 33), so a code taken from the wrong table shows in the
// result.
class AcoesFiscais : public Aplicacao {
protected:
    // Three taxpayers: LOJA A (registration 555) with order 55 imported in
    // batches 1 and 2 (10/01/2021) and order 60 in batch 2 (15/06/2022);
    // LOJA B (777) with orders 70 of batches 1 and 3 and 65 of batch 4, all
    // of 01/03/2023, and a link to order 99 of batch 5 that no order table
    // holds; LOJA C (888) without orders.
    //
    // Actions: 1 of LOJA A's CNPJ, 2 of LOJA C's, 3 of LOJA A's
    // registration, 4 of LOJA B's CNPJ, 5 of nobody. Papers: 10 (auto,
    // 1.000,00) and 11 (notification, 250,50) of action 1, 12 (kind 4) of
    // action 2, 13 of the deleted action 9, 14 (closing term) of action 4.
    void Acoes() {
        // LOJA A alone has an address. The test of the notices list reads END_MUNICIPIO back as
        // PALMAS.
        Sql("INSERT INTO AA000_CADCONTRIB (CODIGO, CNPJ, ANTCOD_EMP, ANTCOD_ESTAB, NOME, INSCRICAO, END_BAIRRO, "
            "END_MUNICIPIO, END_UF) VALUES (1, 12345678000190, 0, 0, 'LOJA A', 555, 'CENTRO', 'PALMAS', 'TO')");
        Sql("INSERT INTO AA000_CADCONTRIB (CODIGO, CNPJ, ANTCOD_EMP, ANTCOD_ESTAB, NOME, INSCRICAO) "
            "VALUES (2, 22333444000155, 0, 0, 'LOJA B', 777)");
        Sql("INSERT INTO AA000_CADCONTRIB (CODIGO, CNPJ, ANTCOD_EMP, ANTCOD_ESTAB, NOME, INSCRICAO) "
            "VALUES (3, 33444555000166, 0, 0, 'LOJA C', 888)");
        // CODCONTRIB holds a CNPJ in actions 1, 2 and 4 and a registration in action 3, where 555
        // is LOJA A's. The action register can match on either, so action 3 stands without a
        // taxpayer when the match is by CNPJ. The 999 of action 5 is in no register row, neither
        // as CNPJ nor as registration.
        const char* acoes[][3] = {{"1", "12345678000190", "ACAO UM"}, {"2", "33444555000166", "ACAO DOIS"},
                                  {"3", "555", "ACAO TRES"},          {"4", "22333444000155", "ACAO QUATRO"},
                                  {"5", "999", "ACAO CINCO"}};
        // CONTROLE is 7 in the actions, 6 in the notices and 5 in the items that Defesa() adds.
        // The list of notice items is read by the name CONTROLE, and the different values tell
        // which table it came from.
        for (const auto& a : acoes)
            Sql(QStringLiteral("INSERT INTO AA0360_ACOESFISCAIS (CODIGO, CODCONTRIB, DESCRICAO, CONTROLE) "
                               "VALUES (%1, %2, '%3', 7)")
                    .arg(QLatin1String(a[0]), QLatin1String(a[1]), QLatin1String(a[2])));
        // Code, action, kind, number and principal. Number and principal go into the statement as
        // written, so a text carries its own quotes and NULL stays a keyword. Notice 13 names
        // action 9, which is not among the actions above. Kinds 1, 2 and 3 have a text of their
        // own in the list; kind 4 comes out as 'tipo não previsto'.
        const char* papeis[][5] = {{"10", "1", "2", "'AI-10'", "1000.00"}, {"11", "1", "1", "'NF-11'", "250.50"},
                                   {"12", "2", "4", "'X-12'", "NULL"},     {"13", "9", "3", "'TE-13'", "NULL"},
                                   {"14", "4", "3", "'TE-14'", "NULL"}};
        for (const auto& p : papeis)
            Sql(QStringLiteral("INSERT INTO AA0364_ACOESFIS_AI_NF (CODIGO, COD_ACAOFISCAL, DATA_LAVRATURA, TIPO, NUMERO, "
                               "TOT_PRINCIPAL, CONTROLE) VALUES (%1, %2, '2023-05-02', %3, %4, %5, 6)")
                    .arg(QLatin1String(p[0]), QLatin1String(p[1]), QLatin1String(p[2]), QLatin1String(p[3]),
                         QLatin1String(p[4])));
        // Order, registration, batch. Order 55 in batches 1 and 2 is the case that multiplies rows
        // when a join takes the number without the batch. Order 99 gets no row in the table of
        // orders below.
        const char* vinculos[][3] = {{"55", "555", "1"}, {"55", "555", "2"}, {"60", "555", "2"}, {"70", "777", "1"},
                                     {"70", "777", "3"}, {"65", "777", "4"}, {"99", "777", "5"}};
        for (const auto& v : vinculos)
            Sql(QStringLiteral("INSERT INTO OS_CONTRIB_OS (OS, INSCRICAO, CODIGOIMP) VALUES (%1, %2, %3)")
                    .arg(QLatin1String(v[0]), QLatin1String(v[1]), QLatin1String(v[2])));
        // Number, batch, date, inspected period.
        const char* ordens[][5] = {{"55", "1", "2021-01-10", "2019-01-01", "2019-12-31"},
                                   {"55", "2", "2021-01-10", "2019-01-01", "2019-12-31"},
                                   {"60", "2", "2022-06-15", "2020-01-01", "2021-12-31"},
                                   {"70", "1", "2023-03-01", "2018-01-01", "2018-12-31"},
                                   {"70", "3", "2023-03-01", "2019-02-01", "2019-12-31"},
                                   {"65", "4", "2023-03-01", "2017-01-01", "2017-12-31"}};
        // Each order goes into both order tables with equal values, so the two dates agree
        // throughout this set. Orders that one table lacks are left to
        // LatestOrderDateFallsBackOnTheFirstOrderTable and to the comparison with the reference
        // statement.
        for (const auto& o : ordens) {
            // CODIGOIMP is the last column of both INSERTs, so %2 stands at the end: the first
            // entry becomes (55, '2021-01-10', '2019-01-01', '2019-12-31', 1).
            const QString valores = QStringLiteral("(%1, '%3', '%4', '%5', %2)")
                                        .arg(QLatin1String(o[0]), QLatin1String(o[1]), QLatin1String(o[2]),
                                             QLatin1String(o[3]), QLatin1String(o[4]));
            Sql(QStringLiteral("INSERT INTO OS_ORDEM_DE_SERVICO_1 (NUMERO, DATA, PERIODO_INI, PERIODO_FIM, CODIGOIMP) "
                               "VALUES ") + valores);
            Sql(QStringLiteral("INSERT INTO OS_ORDEM_DE_SERVICO_2 (NUMERO, DATA, PERIODO_INI, PERIODO_FIM, CODIGOIMP) "
                               "VALUES ") + valores);
        }
    }

    // Intimations 20 and 21 of action 1 (21's auditor is not registered) and
    // 22 of action 4; documents 30 and 31 of 20 (31's catalogue item has no
    // subgroup), 32 of 21 and 33 of 22; collections: 30 once, 32 twice, 33
    // once, 31 never. Standard intimations 1 (documents 50 and 51) and 2 (52).
    void Intimacoes() {
        // Server 7 is the one registered. Intimation 21 names 8, so its NOME and CARGO have to
        // come out empty and the intimation has to stay in the list.
        Sql("INSERT INTO VIST_SERVIDOR (CADASTRO, NOME, CARGO) VALUES (7, 'BRUNO', 'AUDITOR')");
        Sql("INSERT INTO AA_INTIMA_DOC01_GRUPO (CODIGO, DESCRICAO) VALUES (1, 'LIVROS')");
        Sql("INSERT INTO AA_INTIMA_DOC02_SUBGR (CODIGO, CODIGO_GRUPO, DESCRICAO) VALUES (10, 1, 'FISCAIS')");
        Sql("INSERT INTO AA_INTIMA_DOC03_ITEM (CODIGO, CODIGO_SUBGRUPO, DESCRICAO) VALUES (100, 10, 'ENTRADAS')");
        // Item 101 points to subgroup 99, which does not exist. Its subgroup and group are
        // expected empty, and a document that asks for it is still listed.
        Sql("INSERT INTO AA_INTIMA_DOC03_ITEM (CODIGO, CODIGO_SUBGRUPO, DESCRICAO) VALUES (101, 99, 'AVULSO')");
        // 21 goes in before 20, and likewise 31 before 30 and 51 before 50. A list that came back
        // in the order of insertion would differ from the order by code that the tests expect.
        Sql("INSERT INTO AA0361_INTIMA_CAD (CODIGO, COD_ACAOFISCAL, DESCRICAO, COD_PREPOSTO1, PERIODO) "
            "VALUES (21, 1, 'SEGUNDA', 8, '2020')");
        Sql("INSERT INTO AA0361_INTIMA_CAD (CODIGO, COD_ACAOFISCAL, DESCRICAO, COD_PREPOSTO1, PERIODO) "
            "VALUES (20, 1, 'PRIMEIRA', 7, '2019')");
        Sql("INSERT INTO AA0361_INTIMA_CAD (CODIGO, COD_ACAOFISCAL, DESCRICAO, COD_PREPOSTO1) VALUES (22, 4, 'OUTRA', 7)");
        Sql("INSERT INTO AA0362_INT_CAD_ITENS (CODIGO, COD_INTIMA, COD_DOCTO, COMPLEMENTO) VALUES (31, 20, 101, NULL)");
        Sql("INSERT INTO AA0362_INT_CAD_ITENS (CODIGO, COD_INTIMA, COD_DOCTO, COMPLEMENTO) VALUES (30, 20, 100, 'DE 2019')");
        Sql("INSERT INTO AA0362_INT_CAD_ITENS (CODIGO, COD_INTIMA, COD_DOCTO) VALUES (32, 21, 100)");
        Sql("INSERT INTO AA0362_INT_CAD_ITENS (CODIGO, COD_INTIMA, COD_DOCTO) VALUES (33, 22, 100)");
        // One row here is one collection of a document. The list of collected documents has to
        // give a line for each row that leads back to the action through document and intimation:
        // 40, 41 and 42 for action 1, while 43 leads to action 4.
        Sql("INSERT INTO AA0363_INT_ITENS_ARREC (CODIGO, COD_ITEM_INTIMA, OBS) VALUES (40, 30, 'RECEBIDO')");
        Sql("INSERT INTO AA0363_INT_ITENS_ARREC (CODIGO, COD_ITEM_INTIMA, OBS) VALUES (42, 32, 'PARTE 2')");
        Sql("INSERT INTO AA0363_INT_ITENS_ARREC (CODIGO, COD_ITEM_INTIMA, OBS) VALUES (41, 32, 'PARTE 1')");
        Sql("INSERT INTO AA0363_INT_ITENS_ARREC (CODIGO, COD_ITEM_INTIMA, OBS) VALUES (43, 33, 'OUTRA ACAO')");
        // By code the order is 1, 2; by DESCRICAO it is 2, 1, because PADRAO DOIS sorts before
        // PADRAO UM. A list that ignored the order it was given would be noticed.
        Sql("INSERT INTO AA0370_INTIMA_CADP (CODIGO, DESCRICAO) VALUES (1, 'PADRAO UM')");
        Sql("INSERT INTO AA0370_INTIMA_CADP (CODIGO, DESCRICAO) VALUES (2, 'PADRAO DOIS')");
        Sql("INSERT INTO AA0371_INT_CADP_ITENS (CODIGO, COD_INTIMA, COD_DOCTO, COMPLEMENTO) VALUES (51, 1, 101, NULL)");
        Sql("INSERT INTO AA0371_INT_CADP_ITENS (CODIGO, COD_INTIMA, COD_DOCTO, COMPLEMENTO) VALUES (50, 1, 100, 'C1')");
        Sql("INSERT INTO AA0371_INT_CADP_ITENS (CODIGO, COD_INTIMA, COD_DOCTO) VALUES (52, 2, 100)");
    }

    // Items 60 and 61 of notice 10, 62 of notice 11; contestations 80 and
    // 81 of item 60, 82 of item 62; preliminaries 90 and 91 of notice 10,
    // 92 of 11; conclusion 95 of 10.
    void Defesa() {
        // Item 61 goes in first but has the higher ORDEM and the higher code, so the expected list
        // starts with 60.
        Sql("INSERT INTO AA0365_AI_NF_ITENS (CODIGO, COD_AI_NF, ORDEM, CODIGO_NA_SEFAZ, TEXTO, VALOR_DEBITO, CONTROLE) "
            "VALUES (61, 10, 2, '1.2.4', 'ITEM DOIS', 200, 5)");
        Sql("INSERT INTO AA0365_AI_NF_ITENS (CODIGO, COD_AI_NF, ORDEM, CODIGO_NA_SEFAZ, TEXTO, VALOR_DEBITO, CONTROLE) "
            "VALUES (60, 10, 1, '1.2.3', 'ITEM UM', 100, 5)");
        Sql("INSERT INTO AA0365_AI_NF_ITENS (CODIGO, COD_AI_NF, ORDEM, TEXTO, VALOR_DEBITO, CONTROLE) "
            "VALUES (62, 11, 1, 'OUTRO', 50, 5)");
        // Inserts one defence row; the calls differ in the table and in chave, the column that
        // holds the parent's code. The first arg call fills %1 and %2, and each later call fills
        // the lowest place left, so codigo takes all three places of %3 and the texts carry the
        // code: row 81 gets C81 and I81.
        const auto defesa = [&](const char* tabela, const char* chave, int codigo, int pai, int ordem, int controle) {
            Sql(QStringLiteral("INSERT INTO %1 (CODIGO, %2, ORDEM, TEXTO_CONTESTA, TEXTO_INFORMA, CONTROLE) "
                               "VALUES (%3, %4, %5, 'C%3', 'I%3', %6)")
                    .arg(QLatin1String(tabela), QLatin1String(chave))
                    .arg(codigo)
                    .arg(pai)
                    .arg(ordem)
                    .arg(controle));
        };
        // CONTROLE is 3 here and 4 in row 80, both unlike the 5 of item 60, so the list of
        // contestations shows whose CONTROLE it returns.
        defesa("AA0422_DEFESA_ITEM", "COD_ITEM", 81, 60, 2, 3);
        defesa("AA0422_DEFESA_ITEM", "COD_ITEM", 80, 60, 1, 4);
        defesa("AA0422_DEFESA_ITEM", "COD_ITEM", 82, 62, 1, 4);
        // Code and ORDEM run against each other for 90 and 91: the default order puts 90 first, an
        // order by ORDEM puts 91 first.
        defesa("AA0420_DEFESA_PRELIM", "COD_AI_NF", 91, 10, 1, 1);
        defesa("AA0420_DEFESA_PRELIM", "COD_AI_NF", 90, 10, 2, 1);
        defesa("AA0420_DEFESA_PRELIM", "COD_AI_NF", 92, 11, 1, 1);
        defesa("AA0424_DEFESA_CONCLUI", "COD_AI_NF", 95, 10, 1, 1);
    }

    // Returns the statement behind an open list, line by line; as_const makes the call on a const
    // object and so reads SQL without offering it for change. Declaring a Sql in this class hides
    // the Sql members of Aplicacao, so the using line after it is needed for the tests' INSERT
    // calls.
    QStringList Sql(ui::DataSource* ds) { return std::as_const(*ds->DataSet()).SQL(); }
    using Aplicacao::Sql;
};

// ------------------------------------------------- does an action have papers

TEST_F(AcoesFiscais, ActionHasPapersWhenAnyRowOfAnyKindNamesIt) {
    // Action 1 has a closing term only; action 2 has nothing; action 3's
    // only paper was drawn up for action 30.
    Sql("INSERT INTO AA0364_ACOESFIS_AI_NF (CODIGO, COD_ACAOFISCAL, DATA_LAVRATURA, TIPO, NUMERO) "
        "VALUES (1, 1, '2022-01-10', 3, 'TE-1')");
    // Action 30 begins with the digit of action 3: if the check compared codes as the beginning of
    // a text, 3 would be found here.
    Sql("INSERT INTO AA0364_ACOESFIS_AI_NF (CODIGO, COD_ACAOFISCAL, DATA_LAVRATURA, TIPO, NUMERO) "
        "VALUES (2, 30, '2022-01-10', 2, 'AI-1')");
    // Blanks around a number are accepted, as in ' 30 ', whereas a code made of blanks alone is
    // refused in the next test.
    const std::vector<std::pair<const char*, bool>> casos = {{"1", true}, {"2", false}, {"3", false}, {" 30 ", true}};
    for (const auto& [codigo, esperado] : casos) {
        EXPECT_EQ(dm.AcaoFiscalTemItens(QString::fromLatin1(codigo)), esperado) << codigo;
        // The check has to hand its pooled query back after a yes as well as after a no; a count
        // above 0 would mean one was left taken.
        EXPECT_EQ(dm.pool().Ocupados(), 0) << codigo;
    }
    // A plain no: nothing shown.
    EXPECT_TRUE(relatos.empty());
}

// Errors of style A are raised with the operation's name on the first line and the reason on the
// next, and add nothing to relatos. A code of blanks gives the text of an empty one; a code with
// more than a number in it is quoted in the message.
TEST_F(AcoesFiscais, ActionCheckRefusesAMissingOrWrongCodeWithoutAWindow) {
    const std::vector<std::pair<const char*, QString>> casos = {
        {"", QStringLiteral("ERRO Tdmarquivosapl::AcaoFiscalTemItens\ncódigo da ação fiscal vazio")},
        {"  ", QStringLiteral("ERRO Tdmarquivosapl::AcaoFiscalTemItens\ncódigo da ação fiscal vazio")},
        {"1 OR 1=1", QStringLiteral("ERRO Tdmarquivosapl::AcaoFiscalTemItens\n'1 OR 1=1' não é um número inteiro válido")},
    };
    for (const auto& [codigo, texto] : casos) {
        EXPECT_EQ(Erro([&] { dm.AcaoFiscalTemItens(QString::fromLatin1(codigo)); }), texto) << codigo;
        EXPECT_EQ(dm.pool().Ocupados(), 0) << codigo;
    }
    EXPECT_TRUE(relatos.empty());

    // A failing statement: style A wraps the database's message.
    Sql("DROP TABLE AA0364_ACOESFIS_AI_NF");
    // With the table dropped, code 1 passes the check and the database refuses the statement. The
    // rest of the text is the database's own, so the test asks just for the prefix and the table's
    // name in it.
    const QString e = Erro([&] { dm.AcaoFiscalTemItens(QStringLiteral("1")); });
    EXPECT_TRUE(e.startsWith(QStringLiteral("ERRO Tdmarquivosapl::AcaoFiscalTemItens\n"))) << e;
    EXPECT_TRUE(e.contains(QStringLiteral("AA0364_ACOESFIS_AI_NF"))) << e;
    EXPECT_TRUE(relatos.empty());
    // A failing statement has to give its pooled query back too.
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// ----------------------------------------------------------- notices list

TEST_F(AcoesFiscais, NoticesComeOnceWithTheTaxpayersLatestOrder) {
    Acoes();
    // Action 1: order 55 came in two batches, order 60 is later; the old
    // joins gave each notice nine times and the principal nine-fold.
    ui::DataSource* ds = dm.AudAcoesFiscaisNfAi(QStringLiteral("1"), QString());
    QStringList linhas;
    double principal = 0;
    fb::Query& q = *ds->DataSet();
    // Written out instead of using Le so that TOT_PRINCIPAL can be added up as a number while the
    // other columns are joined into lines.
    for (q.First(); !q.Eof(); q.Next()) {
        linhas << q.FieldByName(QStringLiteral("CODIGO")).AsString() + QLatin1Char('|') +
                      q.FieldByName(QStringLiteral("OS_NUMERO")).AsString() + QLatin1Char('|') +
                      q.FieldByName(QStringLiteral("OS_DATA")).AsString() + QLatin1Char('|') +
                      q.FieldByName(QStringLiteral("OS_INI")).AsString() + QLatin1Char('|') +
                      q.FieldByName(QStringLiteral("OS_FIM")).AsString();
        principal += q.FieldByName(QStringLiteral("TOT_PRINCIPAL")).AsFloat();
    }
    // The loop leaves the list open, so it is closed by hand; otherwise the pool count at the end
    // of the test would not be 0.
    dm.FechaQueryGenerico(ds);
    // Dates arrive as day/month/year text. Order 60 of 15/06/2022 is later than order 55 of
    // 10/01/2021, whichever batch of 55 is taken, and both notices of the action show it.
    EXPECT_EQ(linhas, (QStringList{"10|60|15/06/2022|01/01/2020|31/12/2021", "11|60|15/06/2022|01/01/2020|31/12/2021"}));
    // 1000.00 + 250.50, each notice counted once.
    EXPECT_DOUBLE_EQ(principal, 1250.50);

    // Every action: the kind text, a taxpayer without orders, a deleted
    // action, and LOJA B's orders of one date decided by number (70 over
    // 65), then batch (3 over 1); the link to order 99 without order rows
    // has no date and comes last.
    const QStringList campos = {"CODIGO", "TIPO_LAVRATURA", "NOME", "CNPJ", "OS_NUMERO", "OS_INI", "DESCRICAO",
                                "CODCONTRIB"};
    // Notice 13 keeps its line with code and kind alone, since action 9 has no row. In notice 14
    // the period start 01/02/2019 is that of order 70 in batch 3; batch 1 would give 01/01/2018
    // and order 65 would give 01/01/2017.
    EXPECT_EQ(Le(dm.AudAcoesFiscaisNfAi(QString(), QString()), campos),
              (QStringList{
                  "10|Auto|LOJA A|12345678000190|60|01/01/2020|ACAO UM|12345678000190",
                  "11|Notificacao|LOJA A|12345678000190|60|01/01/2020|ACAO UM|12345678000190",
                  "12|tipo não previsto|LOJA C|33444555000166|||ACAO DOIS|33444555000166",
                  "13|Termo Encerram.||||||",
                  "14|Termo Encerram.|LOJA B|22333444000155|70|01/02/2019|ACAO QUATRO|22333444000155",
              }));
    // The columns in their order, the address ones by name.
    ds = dm.AudAcoesFiscaisNfAi(QStringLiteral("1"), QStringLiteral("NUMERO DESC"));
    // The names are read while the list is open. The Le call further down then reads the rows and
    // gives the query back, as the pool count of 0 after it shows.
    QStringList nomes;
    for (int i = 0; i < ds->DataSet()->FieldCount(); ++i) nomes << ds->DataSet()->Fields(i).FieldName();
    EXPECT_EQ(nomes, (QStringList{"CODIGO", "DATA_LAVRATURA", "TIPO_LAVRATURA", "TIPO", "NUMERO", "TOT_PRINCIPAL",
                                  "NOME", "CNPJ", "OS_NUMERO", "OS_DATA", "OS_INI", "OS_FIM", "DESCRICAO",
                                  "OBSERVACOES", "CODCONTRIB", "INSCRICAO", "END_BAIRRO", "END_MUNICIPIO", "END_UF",
                                  "COD_ACAOFISCAL", "GR_ACAOFISCAL", "CONTROLE"}));
    // By NUMERO descending NF-11 stands before AI-10, the reverse of the order by code, so the
    // order text given above has taken effect.
    EXPECT_EQ(Le(ds, {"NUMERO", "END_MUNICIPIO"}), (QStringList{"NF-11|PALMAS", "AI-10|PALMAS"}));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
    EXPECT_TRUE(relatos.empty());
}

// Register rows, links and orders that put every rule of the latest order
// to work: several orders per taxpayer, a second-table date missing, orders
// in one table only, ties of date decided by number and then by batch,
// duplicated order and link rows, links without number or batch or without
// any order row, a CNPJ whose first register row has no registration while
// a later one has links, taxpayers without links or without a register row,
// two actions of one taxpayer, an action without notices and notices of an
// action that is gone. The list gives the rows the former statement gave,
// for every action and for all of them.
TEST_F(AcoesFiscais, NoticesListGivesTheRowsOfTheFormerStatement) {
    // Code, CNPJ, registration. CNPJ 100 has rows 1 and 2, and the row with the lower code stands
    // for the taxpayer. For CNPJ 200 that is row 3, which has no registration, so the links of row
    // 6 do not reach its actions.
    const char* contribuintes[][3] = {
        {"1", "100", "1001"}, {"2", "100", "1002"}, {"3", "200", "NULL"}, {"6", "200", "2001"},
        {"4", "300", "3001"}, {"5", "400", "4001"}, {"7", "500", "5001"}, {"8", "600", "6001"},
    };
    // %1 stands twice, as the code and in the name, and one arg call fills both places. The
    // registration is pasted without quotes so that NULL works as a value.
    for (const auto& c : contribuintes)
        Sql(QStringLiteral("INSERT INTO AA000_CADCONTRIB (CODIGO, CNPJ, ANTCOD_EMP, ANTCOD_ESTAB, NOME, INSCRICAO) "
                           "VALUES (%1, %2, 0, 0, 'CONTRIB %1', %3)")
                .arg(QLatin1String(c[0]), QLatin1String(c[1]), QLatin1String(c[2])));
    // Number, batch, first table's date and period start (NULL: no row),
    // second table's date ('-': no row).
    const char* ordens[][5] = {
        {"10", "1", "'2021-01-01'", "'2020-01-01'", "'2021-02-01'"},
        {"11", "1", "'2022-05-05'", "'2020-02-01'", "NULL"},
        {"12", "1", nullptr, nullptr, "'2020-01-01'"},
        {"20", "1", "'2023-03-03'", "'2020-03-01'", "'2023-03-03'"},
        {"20", "2", "'2023-03-03'", "'2020-04-01'", "'2023-03-03'"},
        {"21", "1", "'2023-03-03'", "'2020-05-01'", "'2023-03-03'"},
        {"30", "5", "'2019-01-01'", "'2018-01-01'", "-"},
        {"30", "5", "'2019-06-01'", "'2018-07-01'", "-"},
    };
    // A null pointer leaves the first table without a row, as for order 12, and '-' does the same
    // for the second, as for order 30. The text NULL is a third case: order 11 has a second-table
    // row whose date is empty.
    for (const auto& o : ordens) {
        if (o[2])
            Sql(QStringLiteral("INSERT INTO OS_ORDEM_DE_SERVICO_1 (NUMERO, CODIGOIMP, DATA, PERIODO_INI, PERIODO_FIM) "
                               "VALUES (%1, %2, %3, %4, '2020-12-31')")
                    .arg(QLatin1String(o[0]), QLatin1String(o[1]), QLatin1String(o[2]), QLatin1String(o[3])));
        if (QLatin1String(o[4]) != QLatin1String("-"))
            Sql(QStringLiteral("INSERT INTO OS_ORDEM_DE_SERVICO_2 (NUMERO, CODIGOIMP, DATA) VALUES (%1, %2, %3)")
                    .arg(QLatin1String(o[0]), QLatin1String(o[1]), QLatin1String(o[4])));
    }
    // Registration, order, batch: another sequence than in Acoes(). Order 99 of batch 9 has no
    // order row and has to lose to dated orders. The links with NULL as number or batch must not
    // be chosen. Registration 5001 has its link to order 20 of batch 2 twice, which must not
    // double the notices of action 5.
    const char* vinculos[][3] = {
        {"1001", "10", "1"}, {"1001", "11", "1"}, {"1001", "12", "1"}, {"1001", "99", "9"}, {"1001", "NULL", "1"},
        {"1001", "50", "NULL"}, {"1002", "21", "1"}, {"2001", "10", "1"}, {"4001", "20", "1"}, {"4001", "20", "2"},
        {"4001", "21", "1"}, {"5001", "20", "1"}, {"5001", "20", "2"}, {"5001", "20", "2"}, {"6001", "30", "5"},
        {"6001", "99", "9"},
    };
    for (const auto& v : vinculos)
        Sql(QStringLiteral("INSERT INTO OS_CONTRIB_OS (INSCRICAO, OS, CODIGOIMP) VALUES (%1, %2, %3)")
                .arg(QLatin1String(v[0]), QLatin1String(v[1]), QLatin1String(v[2])));
    // Action code and CNPJ.
    const char* acoes[][2] = {{"1", "100"}, {"2", "200"}, {"3", "300"}, {"4", "400"}, {"5", "500"},
                              {"6", "600"}, {"7", "100"}, {"8", "999"}, {"9", "400"}};
    // Actions 1 and 7 share CNPJ 100, actions 4 and 9 share 400, and action 8 names 999, which no
    // register row has. Action 77 is left out here although notices below name it.
    for (const auto& a : acoes)
        Sql(QStringLiteral("INSERT INTO AA0360_ACOESFISCAIS (CODIGO, CODCONTRIB, DESCRICAO) VALUES (%1, %2, 'ACAO %1')")
                .arg(QLatin1String(a[0]), QLatin1String(a[1])));
    // Two or three notices per action but the last, and two of action 77.
    int aviso = 100;
    // The codes run down from 100 to 86 while the list runs up, so the last notice inserted is the
    // first one read. Action 1 gets three notices, actions 2, 4, 5 and 77 two each, and 3, 6, 7
    // and 8 one each: 15 in all. The kind is the remainder of the code by 4, plus 1: notice 100
    // has kind 1 and notice 99 kind 4.
    for (const char* acao : {"1", "1", "1", "2", "3", "4", "4", "5", "6", "7", "8", "77", "77", "2", "5"})
        Sql(QStringLiteral("INSERT INTO AA0364_ACOESFIS_AI_NF (CODIGO, COD_ACAOFISCAL, DATA_LAVRATURA, TIPO, NUMERO) "
                           "VALUES (%1, %2, '2024-01-02', MOD(%1, 4) + 1, 'N-%1')")
                .arg(aviso--)
                .arg(QLatin1String(acao)));

    // Both lists are filled from kColunasAvisos in one pass: selecao gives the reference statement
    // each column with its alias, campos holds the aliases by which both results are read. The
    // lines of the two sides therefore have the same columns in the same places.
    QStringList campos, selecao;
    for (const auto& c : kColunasAvisos) {
        selecao << QLatin1String(c[0]) + QLatin1Char(' ') + QLatin1String(c[1]);
        campos << QLatin1String(c[1]);
    }
    // Runs the reference statement for one action code, or for every action if the text is empty,
    // and returns its rows in the form that Le gives for the list under test.
    const auto anteriores = [&](const QString& onde) {
        QStringList l{QStringLiteral("SELECT ") + selecao.join(QStringLiteral(", "))};
        DerivacaoAnterior(l, onde);
        // A Query of its own on the default transaction, not one of dm's pool, so running the
        // reference does not touch the count that is checked at the end.
        fb::Query q(apl, &apl.DefaultTransaction());
        q.setSql(l.join(QLatin1Char('\n')));
        q.Open();
        QStringList r;
        for (; !q.Eof(); q.Next()) {
            QStringList linha;
            for (const QString& c : campos) linha << q.FieldByName(c).AsString();
            r << linha.join(QLatin1Char('|'));
        }
        q.Close();
        return r;
    };
    // The empty code asks for the notices of every action. Action 9 has no notice, so both sides
    // have to be empty; 77 has notices but no action row.
    for (const char* acao : {"", "1", "2", "3", "4", "5", "6", "7", "8", "9", "77"}) {
        const QString onde = QLatin1String(acao);
        const QStringList esperadas = anteriores(onde);
        // Compared without sorting, so the order of the lines has to agree as well as their
        // content.
        EXPECT_EQ(Le(dm.AudAcoesFiscaisNfAi(onde, QString()), campos), esperadas) << "action " << acao;
    }
    // The reference is no mere agreement: the choices it makes, checked by
    // hand on the order number and period start of each action's first
    // notice.
    const QStringList todas = Le(dm.AudAcoesFiscaisNfAi(QString(), QString()), {"COD_ACAOFISCAL", "OS_NUMERO", "OS_DATA", "OS_INI"});
    // Keeps the first line read for each action. The order columns depend on the action's taxpayer
    // and not on the notice, so one line stands for the others of the same action.
    QStringList primeiras;
    QSet<QString> vistas;
    for (const QString& linha : todas) {
        const QString acao = linha.section(QLatin1Char('|'), 0, 0);
        if (!vistas.contains(acao)) primeiras << linha;
        vistas.insert(acao);
    }
    // Sorted by the action code as a number; as text, 77 would stand before 8.
    std::sort(primeiras.begin(), primeiras.end(),
              [](const QString& a, const QString& b) { return a.section('|', 0, 0).toInt() < b.section('|', 0, 0).toInt(); });
    // Action 1 traced: register row 1 is linked to order 10 with 01/02/2021, order 11 with
    // 05/05/2022 from the first table, and order 12 with 01/01/2020. Order 11 wins, yet OS_DATA
    // stays empty because that column shows the second table's date alone. Order 21 of 2023 has a
    // later date but hangs on register row 2, so it does not count.
    EXPECT_EQ(primeiras, (QStringList{
                             "1|11||01/02/2020",           // 2022 by the first table, the second table's date empty
                             "2|||",                        // first register row without registration
                             "3|||",                        // no links
                             "4|21|03/03/2023|01/05/2020",  // one date: the greater number
                             "5|20|03/03/2023|01/04/2020",  // one date and number: the greater batch
                             "6|30||01/07/2018",            // duplicated first-table rows: the greatest of each
                             "7|11||01/02/2020",            // the same taxpayer as action 1
                             "8|||",                        // CNPJ without register row
                             "77|||",                       // action gone
                         }));
    // Each of the 15 notices comes once: neither the doubled link of 5001 nor the doubled rows of
    // order 30 add lines.
    EXPECT_EQ(todas.size(), 15);
    EXPECT_EQ(dm.pool().Ocupados(), 0);
    EXPECT_TRUE(relatos.empty());
}

// Separates the date that ranks an order from the date that is shown. Ranking takes the second
// table's date and falls back on the first's; OS_DATA does not fall back, so the winning order can
// appear without a date.
TEST_F(AcoesFiscais, LatestOrderDateFallsBackOnTheFirstOrderTable) {
    Sql("INSERT INTO AA000_CADCONTRIB (CODIGO, CNPJ, ANTCOD_EMP, ANTCOD_ESTAB, NOME, INSCRICAO) "
        "VALUES (1, 44555666000177, 0, 0, 'LOJA D', 444)");
    Sql("INSERT INTO AA0360_ACOESFISCAIS (CODIGO, CODCONTRIB, DESCRICAO) VALUES (1, 44555666000177, 'ACAO')");
    Sql("INSERT INTO AA0364_ACOESFIS_AI_NF (CODIGO, COD_ACAOFISCAL, DATA_LAVRATURA, TIPO, NUMERO) "
        "VALUES (10, 1, '2024-05-02', 2, 'AI-10')");
    // Order 80 of batch 6 only in the first table (2024), order 81 of the
    // same batch only in the second (2023): 80 is the later one, and its
    // second-table date is empty.
    Sql("INSERT INTO OS_CONTRIB_OS (OS, INSCRICAO, CODIGOIMP) VALUES (81, 444, 6)");
    // Order 81 has the higher number, its link goes in first and the batch is the same, so order
    // 80 can win by its date alone.
    Sql("INSERT INTO OS_CONTRIB_OS (OS, INSCRICAO, CODIGOIMP) VALUES (80, 444, 6)");
    Sql("INSERT INTO OS_ORDEM_DE_SERVICO_1 (NUMERO, DATA, PERIODO_INI, PERIODO_FIM, CODIGOIMP) "
        "VALUES (80, '2024-01-01', '2022-01-01', '2022-12-31', 6)");
    Sql("INSERT INTO OS_ORDEM_DE_SERVICO_2 (NUMERO, DATA, PERIODO_INI, PERIODO_FIM, CODIGOIMP) "
        "VALUES (81, '2023-01-01', '2021-01-01', '2021-12-31', 6)");
    EXPECT_EQ(Le(dm.AudAcoesFiscaisNfAi(QStringLiteral("1"), QString()), {"CODIGO", "OS_NUMERO", "OS_DATA", "OS_INI"}),
              QStringList{"10|80||01/01/2022"});
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// ------------------------------------------------------- action register

TEST_F(AcoesFiscais, ActionRegisterMatchesByCnpjOrRegistrationOncePerOrderLink) {
    Acoes();
    const QStringList campos = {"CODIGO", "NOME", "OS", "OS_NUMERO", "OS_EMISSAO", "OS_VIGENCIA"};
    // By CNPJ: action 1 has LOJA A's three links (55 twice, each with its
    // own batch's order row); action 4 LOJA B's four, 99 without order
    // columns; actions 3 and 5 match no CNPJ and stand with empty columns.
    ui::DataSource* ds = dm.AaAfCadastro(QString(), 0);
    // Linhas reads the rows and leaves the list open, so two sets of columns can be taken from it;
    // FechaQueryGenerico then gives the query back.
    const QStringList porCnpj = Linhas(ds, campos);
    const QStringList codigos = Linhas(ds, {"CODIGO"});
    dm.FechaQueryGenerico(ds);
    // The lines of one action are not compared in a fixed order among themselves, hence the
    // sorting on both sides. Order 55 appears twice and not four times: each link meets the order
    // row of its own batch.
    EXPECT_EQ(Ordenada(porCnpj), Ordenada({
                                     "1|LOJA A|55|55|10/01/2021|10/01/2021",
                                     "1|LOJA A|55|55|10/01/2021|10/01/2021",
                                     "1|LOJA A|60|60|15/06/2022|15/06/2022",
                                     "2|LOJA C||||",
                                     "3|||||",
                                     "4|LOJA B|65|65|01/03/2023|01/03/2023",
                                     "4|LOJA B|70|70|01/03/2023|01/03/2023",
                                     "4|LOJA B|70|70|01/03/2023|01/03/2023",
                                     "4|LOJA B|99|||",
                                     "5|||||",
                                 }));
    // A list equal to its sorted self is in ascending order. Sorting as text is enough here
    // because the codes have one digit.
    EXPECT_EQ(codigos, Ordenada(codigos));

    // By registration the same actions: only action 3 names one.
    EXPECT_EQ(Ordenada(Le(dm.AaAfCadastro(QString(), 1), campos)), Ordenada({
                                                                       "1|||||",
                                                                       "2|||||",
                                                                       "3|LOJA A|55|55|10/01/2021|10/01/2021",
                                                                       "3|LOJA A|55|55|10/01/2021|10/01/2021",
                                                                       "3|LOJA A|60|60|15/06/2022|15/06/2022",
                                                                       "4|||||",
                                                                       "5|||||",
                                                                   }));

    // The order text ends the statement: NOME is the third column.
    ds = dm.AaAfCadastro(QStringLiteral("NOME"), 1);
    // The column name handed over is turned into its position in the statement. The text is read
    // before Le, which closes the list.
    EXPECT_EQ(Sql(ds).last(), QStringLiteral("ORDER BY 3"));
    const QStringList nomes = Le(ds, {"NOME"});
    EXPECT_EQ(nomes, Ordenada(nomes));
    // Actions without a match have an empty name and sort first. This check makes sure that the
    // list holds a name at all, because a list of empty names would pass the comparison before it.
    EXPECT_EQ(nomes.last(), QStringLiteral("LOJA A"));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// ------------------------------------------- intimations and their items

TEST_F(AcoesFiscais, IntimationsAndTheirDemandedDocuments) {
    Acoes();
    Intimacoes();
    // lista is a call kept for later: a list opens when the loop reaches its case and is read out
    // before the next one opens. esperado is compared in order, one text per row, with the values
    // in the sequence of campos.
    struct Caso {
        const char* nome;
        std::function<ui::DataSource*()> lista;
        QStringList campos;
        QStringList esperado;
    };
    // Where the order text is empty, the rows are expected by code. The two cases that pass an
    // order expect the reverse, so ignoring the text would fail them.
    const std::vector<Caso> casos = {
        {"intimations of action 1, the unregistered auditor empty",
         [&] { return dm.AaAfIntimaCad(QStringLiteral("1"), QString()); },
         {"CODIGO", "COD_ACAOFISCAL", "DESCRICAO", "COD_PREPOSTO1", "NOME", "CARGO"},
         {"20|1|PRIMEIRA|7|BRUNO|AUDITOR", "21|1|SEGUNDA|8||"}},
        {"intimations by a given order", [&] { return dm.AaAfIntimaCad(QStringLiteral("1"), QStringLiteral("PERIODO DESC")); },
         {"CODIGO", "PERIODO"},
         {"21|2020", "20|2019"}},
        {"documents of intimation 20", [&] { return dm.AaAfIntimaCadItens(QStringLiteral("20"), QString()); },
         {"CODIGO", "COD_DOCTO", "DESCRICAO_DOCTO", "COMPLEMENTO", "COD_ACAOFISCAL", "PERIODO", "COD_INTIMA"},
         {"30|100|ENTRADAS|DE 2019|1|2019|20", "31|101|AVULSO||1|2019|20"}},
        {"documents of every intimation of action 1",
         [&] { return dm.AaAfIntimaTodosItens(QStringLiteral("1"), QString()); },
         {"CODIGO", "COD_INTIMA"},
         {"30|20", "31|20", "32|21"}},
        {"one chosen document", [&] { return dm.AbreItensIntimaAfFiltro({QStringLiteral("32")}, QString()); },
         {"CODIGO", "DESCRICAO_DOCTO", "COD_ACAOFISCAL"},
         {"32|ENTRADAS|1"}},
        {"no collected document of an action without any",
         [&] { return dm.AbreItensArrecIntimaAf(QStringLiteral("2"), QString()); },
         {"CODIGO"},
         {}},
        {"standard intimations", [&] { return dm.AaAfIntimaPadrao(QString()); }, {"CODIGO", "DESCRICAO"},
         {"1|PADRAO UM", "2|PADRAO DOIS"}},
        {"standard intimations by description", [&] { return dm.AaAfIntimaPadrao(QStringLiteral("DESCRICAO")); },
         {"CODIGO"},
         {"2", "1"}},
        // Document 51's item has no subgroup: no subgroup and no group.
        {"documents of standard intimation 1", [&] { return dm.AaAfIntimaPadraoItens(QStringLiteral("1"), QString()); },
         {"CODIGO", "GRUPO", "SUBGRUPO", "ITEM", "COMPLEMENTO", "COD_INTIMA", "COD_DOCTO", "CAD_INTIMA"},
         {"50|LIVROS|FISCAIS|ENTRADAS|C1|1|100|PADRAO UM", "51|||AVULSO||1|101|PADRAO UM"}},
    };
    // The pool count is checked inside the loop, so a query left open is reported under the name
    // of the case that left it.
    for (const Caso& c : casos) {
        EXPECT_EQ(Le(c.lista(), c.campos), c.esperado) << c.nome;
        EXPECT_EQ(dm.pool().Ocupados(), 0) << c.nome;
    }
    EXPECT_TRUE(relatos.empty());
}

TEST_F(AcoesFiscais, CollectedDocumentsComeOncePerCollection) {
    Acoes();
    Intimacoes();
    // Document 31 was never collected, document 32 twice; 33 belongs to
    // action 4.
    ui::DataSource* ds = dm.AbreItensArrecIntimaAf(QStringLiteral("1"), QString());
    // COD_ITEM_INTIMA is read by itself first: its order 30, 32, 32 is fixed, but the two
    // collections of document 32 tie in it, so the full lines are compared sorted.
    const QStringList itens = Linhas(ds, {"COD_ITEM_INTIMA"});
    // Reads the same open list a second time, which has to start again at its first row, and then
    // gives the query back.
    const QStringList linhas = Le(ds, {"CODIGO", "DOC_GRUPO", "DOC_SUBGRUPO", "DOC_ITEM", "COMPLEMENTO", "OBS", "NOME",
                                       "DESCR_INTIMACAO", "CODCONTRIB", "COD_DOCTO", "COD_INTIMA", "COD_ITEM_INTIMA"});
    EXPECT_EQ(itens, (QStringList{"30", "32", "32"}));
    // NOME is the auditor of the intimation, BRUNO for 20 and empty for 21, whose auditor has no
    // row. OBS tells the two collections of document 32 apart.
    EXPECT_EQ(Ordenada(linhas), (QStringList{
                                    "40|LIVROS|FISCAIS|ENTRADAS|DE 2019|RECEBIDO|BRUNO|PRIMEIRA|12345678000190|100|20|30",
                                    "41|LIVROS|FISCAIS|ENTRADAS||PARTE 1||SEGUNDA|12345678000190|100|21|32",
                                    "42|LIVROS|FISCAIS|ENTRADAS||PARTE 2||SEGUNDA|12345678000190|100|21|32",
                                }));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(AcoesFiscais, ChosenDocumentsTakeAnyNumberOfCodesButNotNone) {
    Acoes();
    Intimacoes();
    // 3,001 codes: 31 first, 33 last and 2,999 codes of no document between
    // them; three IN groups of at most 1,500.
    QStringList codigos{QStringLiteral("31")};
    // The filler runs from 1000 to 3998, above the document codes in use. With 31 and 33 that
    // makes 3001 = 1500 + 1500 + 1 codes, so 33 falls alone into the third group and would be
    // missing if the remainder after the full groups were lost.
    for (int i = 0; i < 2999; ++i) codigos << QString::number(1000 + i);
    codigos << QStringLiteral("33");
    ui::DataSource* ds = dm.AbreItensIntimaAfFiltro(codigos, QString());
    // Copied while the list is open, because the Le call below gives the query back.
    const QStringList sql = Sql(ds);
    EXPECT_EQ(Le(ds, {"CODIGO", "COD_ACAOFISCAL"}), (QStringList{"31|1", "33|4"}));
    // The groups are counted within the one line that begins with WHERE, so they have to stand
    // together in it. ASSERT_NE stops the test before a missing line would be dereferenced.
    const auto onde = std::find_if(sql.begin(), sql.end(), [](const QString& l) { return l.startsWith(QStringLiteral("WHERE ")); });
    ASSERT_NE(onde, sql.end());
    EXPECT_EQ(onde->count(QStringLiteral(" IN (")), 3);
    EXPECT_EQ(sql.last(), QStringLiteral("ORDER BY A.CODIGO"));

    // None chosen: refused under the operation's prefix, nothing opened.
    const QString vazio = QStringLiteral("ERRO ROTINA Tdmarquivosapl::AbreItensIntimaAfFiltro: nenhum item selecionado");
    // Cleared so that the count of 1 below belongs to this refusal. With no code there is no valid
    // IN list to write, and leaving the condition out would return the documents of every action;
    // hence the error.
    relatos.clear();
    EXPECT_EQ(Erro([&] { dm.AbreItensIntimaAfFiltro({}, QString()); }), vazio);
    // ASSERT rather than EXPECT, because at(0) in the next check needs an element.
    ASSERT_EQ(relatos.size(), 1u);
    EXPECT_EQ(relatos.at(0).mensagem, vazio);
    // A code that is no whole number is refused as well.
    EXPECT_EQ(Erro([&] { dm.AbreItensIntimaAfFiltro({QStringLiteral("30"), QStringLiteral("30)")}, QString()); }),
              QStringLiteral("ERRO ROTINA Tdmarquivosapl::AbreItensIntimaAfFiltro: '30)' não é um número inteiro válido"));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// --------------------------------------------------- exercise years by CNPJ

TEST_F(AcoesFiscais, YearListOfTheEstablishmentsOfACnpj) {
    Sql("INSERT INTO AUD_01_EMPRESA (CODIGO, NOME) VALUES (1, 'EMPRESA')");
    // Two establishments share the first CNPJ; the third CNPJ has none.
    const char* estabs[][2] = {{"100", "12345678000190"}, {"101", "12345678000190"}, {"200", "22333444000155"},
                               {"300", "33444555000166"}};
    for (const auto& e : estabs)
        Sql(QStringLiteral("INSERT INTO AUD_02_ESTAB (CODIGO, CODEMPRESA, NOME, CNPJ) VALUES (%1, 1, 'E', %2)")
                .arg(QLatin1String(e[0]), QLatin1String(e[1])));
    // Period, establishment, start date. By date, the first CNPJ gives 2020 from period 2, 2021
    // from period 3 and 2021 again from period 1, which belongs to the other establishment: equal
    // years are not merged.
    const char* exercicios[][3] = {{"1", "101", "'2021-07-01'"}, {"2", "100", "'2020-01-01'"},
                                   {"3", "100", "'2021-01-01'"}, {"4", "200", "NULL"},
                                   {"5", "200", "'2023-01-01'"}};
    for (const auto& e : exercicios)
        Sql(QStringLiteral("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DATA_INICIO) VALUES (%1, %2, %3)")
                .arg(QLatin1String(e[0]), QLatin1String(e[1]), QLatin1String(e[2])));
    // anos is the whole list after the call, with the prompt as its first entry. avisos is the
    // number of messages shown, which is 1 for the CNPJ that has a period without a start date.
    struct Caso {
        const char* cnpj;
        QStringList anos;
        int avisos;
    } casos[] = {
        {"12345678000190", {"SELECIONE O ANO", "2020", "2021", "2021"}, 0},
        {"33444555000166", {"SELECIONE O ANO"}, 0},
        // No start date: -1, after the date routine's message.
        {"22333444000155", {"SELECIONE O ANO", "-1", "2023"}, 1},
    };
    for (const Caso& c : casos) {
        dialogos.clear();
        // The old entry shows that a successful call replaces the list: it has to be gone even for
        // a CNPJ without periods, where the prompt alone is left.
        QStringList lista = {"antiga"};
        dm.PreenchePeriodoAnos(QString::fromLatin1(c.cnpj), lista);
        EXPECT_EQ(lista, c.anos) << c.cnpj;
        EXPECT_EQ(dialogos.messages().size(), c.avisos) << c.cnpj;
        EXPECT_EQ(dm.pool().Ocupados(), 0) << c.cnpj;
    }
    EXPECT_TRUE(relatos.empty());

    // A failing statement leaves the list as it was: shown as style B,
    // raised without the blank after the colon.
    Sql("ALTER TABLE AUD_03_PERIODO ALTER COLUMN DATA_INICIO TO INICIO");
    // With the column renamed the statement fails, and the old entry has to survive. The routine
    // may therefore not clear the list before the query has opened.
    QStringList lista = {"antiga"};
    const QString e = Erro([&] { dm.PreenchePeriodoAnos(QStringLiteral("12345678000190"), lista); });
    EXPECT_TRUE(e.startsWith(QStringLiteral("erro rotina Tdmarquivosapl::PreenchePeriodoAnos:"))) << e;
    // One error, two texts: the one raised is in small letters and goes on directly after the
    // colon, the one shown has capitals and a blank. The two are checked apart so that neither
    // takes the other's form.
    EXPECT_FALSE(e.startsWith(QStringLiteral("erro rotina Tdmarquivosapl::PreenchePeriodoAnos: "))) << e;
    EXPECT_EQ(lista, QStringList{"antiga"});
    ASSERT_EQ(relatos.size(), 1u);
    EXPECT_TRUE(relatos.at(0).mensagem.startsWith(QStringLiteral("ERRO ROTINA Tdmarquivosapl::PreenchePeriodoAnos: ")))
        << relatos.at(0).mensagem;
    // The report holds the statement line by line. The CNPJ stands in its condition as a bare
    // number, without quotes.
    EXPECT_EQ(relatos.at(0).linhas.last(), QStringLiteral("ORDER BY A.DATA_INICIO"));
    EXPECT_EQ(relatos.at(0).linhas.at(relatos.at(0).linhas.size() - 2), QStringLiteral("WHERE B.CNPJ = 12345678000190"));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// ----------------------------------------------- notice items and defence

TEST_F(AcoesFiscais, NoticeItemsAndTheirDefence) {
    Acoes();
    Defesa();
    struct Caso {
        const char* nome;
        std::function<ui::DataSource*()> lista;
        QStringList campos;
        QStringList esperado;
    };
    // The fiscal information brings three sources together and tells them apart by TIPO: 1 for
    // preliminaries, 2 for contestations of the notice's items, 3 for conclusions. Rows are
    // expected by TIPO and then by code, so 90 with ORDEM 2 stands before 91 with ORDEM 1.
    // Contestations reach the notice through their item: 82 belongs to item 62 and so to notice
    // 11.
    const std::vector<Caso> casos = {
        // CONTROLE thrice (item 5, notice 6, action 7): by name the item's.
        {"items of notice 10", [&] { return dm.AbreItensAutoNotificacao(QStringLiteral("10"), QString()); },
         {"CODIGO", "ORDEM", "CODIGO_NA_SEFAZ", "NUMERO", "TIPO", "DESCRICAO", "CODCONTRIB", "CONTROLE"},
         {"60|1|1.2.3|AI-10|2|ACAO UM|12345678000190|5", "61|2|1.2.4|AI-10|2|ACAO UM|12345678000190|5"}},
        // By order; CODIGO, ORDEM and CONTROLE are the contestation's, not
        // item 60's (60, 1, 5).
        {"contestations of item 60", [&] { return dm.AbreContestaDetItemAiNf(QStringLiteral("60"), QString()); },
         {"CODIGO", "COD_ITEM", "ORDEM", "TEXTO_CONTESTA", "CONTROLE", "CODIGO_NA_SEFAZ", "TEXTO"},
         {"80|60|1|C80|4|1.2.3|ITEM UM", "81|60|2|C81|3|1.2.3|ITEM UM"}},
        {"preliminaries of notice 10", [&] { return dm.CsPreliminaresContestaAiNf(QStringLiteral("10"), QString()); },
         {"CODIGO", "COD_AI_NF", "ORDEM", "TEXTO_INFORMA", "NUMERO", "CONTROLE"},
         {"90|10|2|I90|AI-10|1", "91|10|1|I91|AI-10|1"}},
        {"preliminaries by order", [&] { return dm.CsPreliminaresContestaAiNf(QStringLiteral("10"), QStringLiteral("ORDEM")); },
         {"CODIGO"},
         {"91", "90"}},
        {"conclusions of notice 10", [&] { return dm.CsConclusoesContestaAiNf(QStringLiteral("10"), QString()); },
         {"CODIGO", "COD_AI_NF", "TIPO", "NUMERO"},
         {"95|10|2|AI-10"}},
        {"fiscal information of notice 10", [&] { return dm.CsInformacaoFiscal(QStringLiteral("10"), QString()); },
         {"TIPO", "CODIGO", "COD_AI_NF", "COD_ITEM", "CODIGO_NA_SEFAZ", "ORDEM", "TEXTO_CONTESTA", "TEXTO_INFORMA"},
         {"1|90|10|||2|C90|I90", "1|91|10|||1|C91|I91", "2|80|10|60|1.2.3|1|C80|I80", "2|81|10|60|1.2.3|2|C81|I81",
          "3|95|10|||1|C95|I95"}},
        {"fiscal information of notice 11", [&] { return dm.CsInformacaoFiscal(QStringLiteral("11"), QString()); },
         {"TIPO", "CODIGO", "COD_ITEM"},
         {"1|92|", "2|82|62"}},
        {"fiscal information of a notice without defence",
         [&] { return dm.CsInformacaoFiscal(QStringLiteral("12"), QString()); },
         {"CODIGO"},
         {}},
    };
    // Every case reads and closes its list before the next call, and its order is compared as it
    // comes.
    for (const Caso& c : casos) {
        EXPECT_EQ(Le(c.lista(), c.campos), c.esperado) << c.nome;
        EXPECT_EQ(dm.pool().Ocupados(), 0) << c.nome;
    }
    // The fiscal information's columns, in their order.
    ui::DataSource* ds = dm.CsInformacaoFiscal(QStringLiteral("10"), QString());
    // Names are compared by position, so a column added, dropped or moved is caught here; the
    // cases above read by name and would not notice a move.
    QStringList nomes;
    for (int i = 0; i < ds->DataSet()->FieldCount(); ++i) nomes << ds->DataSet()->Fields(i).FieldName();
    dm.FechaQueryGenerico(ds);
    EXPECT_EQ(nomes, (QStringList{"CODIGO", "COD_AI_NF", "TIPO", "COD_ITEM", "CODIGO_NA_SEFAZ", "ORDEM", "TEXTO_CONTESTA",
                                  "VALOR_CONTESTA", "TEXTO_INFORMA", "VALOR_ACEITO", "NOVOVALOR_DEBITO", "CONTROLE"}));
    EXPECT_TRUE(relatos.empty());
}

TEST_F(AcoesFiscais, TextRegistersAndTheInfractionTableTakeTheirOrder) {
    // Code 2 has description A and code 1 has B, so the default order 1, 2 and the order by
    // DESCRICAO, 2, 1, cannot be mistaken for each other.
    Sql("INSERT INTO AA0426_INFFIS_TITULOS (CODIGO, DESCRICAO, TITULO1, TITULO2, TITULO3, TITULO4) "
        "VALUES (2, 'A', 't', 't', 't', 't')");
    Sql("INSERT INTO AA0426_INFFIS_TITULOS (CODIGO, DESCRICAO, TITULO1, TITULO2, TITULO3, TITULO4) "
        "VALUES (1, 'B', 't', 't', 't', 't')");
    // Both text tables take the same three columns, so one loop fills them with the same pair of
    // rows.
    for (const char* tabela : {"AA0427_INFFIS_INTROD", "AA0428_INFFIS_FECHAM"}) {
        Sql(QStringLiteral("INSERT INTO %1 (CODIGO, DESCRICAO, TEXTO) VALUES (2, 'A', 'x')").arg(QLatin1String(tabela)));
        Sql(QStringLiteral("INSERT INTO %1 (CODIGO, DESCRICAO, TEXTO) VALUES (1, 'B', 'x')").arg(QLatin1String(tabela)));
    }
    // Group, subgroup, item: 1.2.3 before 1.2.10 before 2.1.1.
    Sql("INSERT INTO AA031_INFRACOES_SEFAZ (CODIGO, CODGRUPO, CODSUBGRUPO, CODITEM, NOME) VALUES (1, 2, 1, 1, 'C')");
    // Item 10 goes in before item 3, and as text 10 would sort before 3. The expected codes 3, 2,
    // 1 come out only if the parts of the code are compared as numbers.
    Sql("INSERT INTO AA031_INFRACOES_SEFAZ (CODIGO, CODGRUPO, CODSUBGRUPO, CODITEM, NOME) VALUES (2, 1, 2, 10, 'A')");
    Sql("INSERT INTO AA031_INFRACOES_SEFAZ (CODIGO, CODGRUPO, CODSUBGRUPO, CODITEM, NOME) VALUES (3, 1, 2, 3, 'B')");
    using Lista = std::function<ui::DataSource*(Tdmarquivosapl&, const QString&)>;
    // Lista wraps a pointer to a member, so dm is passed as the first argument at the call. padrao
    // holds the codes expected with an empty order text, dada those expected with ordem.
    struct Caso {
        const char* nome;
        Lista lista;
        const char* ordem;
        QStringList padrao;
        QStringList dada;
    };
    const std::vector<Caso> casos = {
        {"titles", &Tdmarquivosapl::CadInfFiscalTitulos, "DESCRICAO", {"1", "2"}, {"2", "1"}},
        {"introductions", &Tdmarquivosapl::CadInfFiscalIntrod, "DESCRICAO", {"1", "2"}, {"2", "1"}},
        {"closings", &Tdmarquivosapl::CadInfFiscalFecham, "DESCRICAO", {"1", "2"}, {"2", "1"}},
        {"infractions", &Tdmarquivosapl::CadInfracoesSefaz, "NOME DESC", {"3", "2", "1"}, {"1", "3", "2"}},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(Le(c.lista(dm, QString()), {"CODIGO"}), c.padrao) << c.nome;
        EXPECT_EQ(Le(c.lista(dm, QString::fromLatin1(c.ordem)), {"CODIGO"}), c.dada) << c.nome;
        EXPECT_EQ(dm.pool().Ocupados(), 0) << c.nome;
    }
    EXPECT_TRUE(relatos.empty());
}

// ----------------------------------------------- actions and their papers

TEST_F(AcoesFiscais, ActionsWithTheNumberOfTheirPapers) {
    Acoes();
    const QStringList campos = {"COD_ACAOFISCAL", "QTE_AI_NF_TE", "CODCONTRIB", "NOME", "DESCRICAO"};
    // Only the actions without papers: their count is empty, not 0.
    // The derived table's order is the only one: compared as a set.
    EXPECT_EQ(Ordenada(Le(dm.CsAcoesFiscaisQteAiNf(false, QString()), campos)),
              (QStringList{"3||555||ACAO TRES", "5||999||ACAO CINCO"}));
    // With an order given, the sequence is fixed and is compared as it comes.
    EXPECT_EQ(Le(dm.CsAcoesFiscaisQteAiNf(false, QStringLiteral("COD_ACAOFISCAL DESC")), {"COD_ACAOFISCAL"}),
              (QStringList{"5", "3"}));

    // Every action; the papers of the deleted action 9 are counted under
    // its code with an empty taxpayer and description.
    ui::DataSource* ds = dm.CsAcoesFiscaisQteAiNf(true, QString());
    // true asks for the actions with papers as well as those without. The lines are kept in a
    // variable that can be changed, because the repeats are counted first and removed afterwards.
    QStringList linhas = Le(ds, campos);
    // Kept as it was: an action comes once per combination of its
    // taxpayer's links and the order rows of their number in any batch;
    // LOJA A's links 55, 55 and 60 meet 2 x 2, 2 x 2 and 1 x 1 order rows.
    EXPECT_EQ(linhas.count(QStringLiteral("1|2|12345678000190|LOJA A|ACAO UM")), 9);
    // After the repeats are gone, the rest of the check sees one line per action.
    linhas.removeDuplicates();
    EXPECT_EQ(Ordenada(linhas), (QStringList{"1|2|12345678000190|LOJA A|ACAO UM", "2|1|33444555000166|LOJA C|ACAO DOIS",
                                             "3||555||ACAO TRES", "4|1|22333444000155|LOJA B|ACAO QUATRO",
                                             "5||999||ACAO CINCO", "9|1|||"}));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
    EXPECT_TRUE(relatos.empty());
}

// ------------------------------------------------------ one infraction

TEST_F(AcoesFiscais, InfractionByItsDottedCode) {
    // A row with another code goes in first: a lookup that took the first row of the table without
    // its condition would return code 1 instead of 7.
    Sql("INSERT INTO AA031_INFRACOES_SEFAZ (CODIGO, CODGRUPO, CODSUBGRUPO, CODITEM, NOME, DESCRICAO, CONTROLE) "
        "VALUES (1, 9, 9, 9, 'PRIMEIRA DA TABELA', 'X', 1)");
    Sql("INSERT INTO AA031_INFRACOES_SEFAZ (CODIGO, CODGRUPO, CODSUBGRUPO, CODITEM, NOME, DESCRICAO, CONTROLE) "
        "VALUES (7, 1, 2, 3, 'FALTA DE RECOLHIMENTO', 'ICMS NAO RECOLHIDO', 4)");
    // The lookup writes its statement to this file in the temporary folder. Reading it back shows
    // whether a lookup ran and with which numbers.
    const QString arquivo = QDir(Rotinasgerais::PastaTmp()).filePath(QStringLiteral("ObtemInfracaoSefaz.txt"));
    // Returns the lines of the file. A file that cannot be opened gives a marker line, so the
    // comparison fails with a readable text. The split expects CR LF line ends and drops empty
    // pieces, such as the one after a final line end.
    const auto gravado = [&] {
        QFile f(arquivo);
        if (!f.open(QIODevice::ReadOnly)) return QStringList{QStringLiteral("<sem arquivo>")};
        return QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    };
    const QStringList sql123 = {"SELECT ", "*", "FROM AA031_INFRACOES_SEFAZ", "WHERE CODGRUPO = 1",
                                "AND CODSUBGRUPO = 2", "AND CODITEM = 3"};
    struct Caso {
        const char* codigo;
        bool ok;
        // 0 where no record was read: CODIGO is expected to hold that in the record returned then.
        int codigoLido;
        QString aviso;        // empty: no message
        QStringList arquivo;  // the file after the lookup
    };
    // The sequence matters. The file outlives a case, so the malformed codes are compared with the
    // statement that 1.2.3 left behind, and 4.5.6, which writes its own, has to come last. The
    // empty code fails without a message. 4.5.6 is well formed and finds no row, which gives no
    // message either. In the message for a malformed code each piece stands on its own line, an
    // empty middle piece included.
    const std::vector<Caso> casos = {
        {"1.2.3", true, 7, QString(), sql123},
        // The empty piece after the last point is dropped.
        {"1.2.3.", true, 7, QString(), sql123},
        // No lookup for these: the file keeps the last statement.
        {"1..3", false, 0, QStringLiteral("codigo mal formado: \n1\n\n3"), sql123},
        {"1.2", false, 0, QStringLiteral("codigo mal formado: \n1\n2"), sql123},
        {"1.2.x", false, 0, QStringLiteral("codigo mal formado: \n1\n2\nx"), sql123},
        {"", false, 0, QString(), sql123},
        {"4.5.6", false, 0, QString(),
         {"SELECT ", "*", "FROM AA031_INFRACOES_SEFAZ", "WHERE CODGRUPO = 4", "AND CODSUBGRUPO = 5",
          "AND CODITEM = 6"}},
    };
    for (const Caso& c : casos) {
        dialogos.clear();
        const TCadInfracaoSefaz r = dm.ObtemInfracaoSefaz(QString::fromLatin1(c.codigo));
        EXPECT_EQ(r.Ok(), c.ok) << c.codigo;
        EXPECT_EQ(r.CODIGO, c.codigoLido) << c.codigo;
        if (c.aviso.isEmpty()) {
            EXPECT_TRUE(dialogos.messages().isEmpty()) << c.codigo;
        } else {
            EXPECT_EQ(dialogos.messages(), QStringList{c.aviso}) << c.codigo;
        }
        EXPECT_EQ(gravado(), c.arquivo) << c.codigo;
        EXPECT_EQ(dm.pool().Ocupados(), 0) << c.codigo;
    }
    // One more lookup, for the whole record: the cases above compare just Ok() and CODIGO.
    const TCadInfracaoSefaz r = dm.ObtemInfracaoSefaz(QStringLiteral("1.2.3"));
    EXPECT_EQ(r.CODGRUPO, 1);
    EXPECT_EQ(r.CODSUBGRUPO, 2);
    EXPECT_EQ(r.CODITEM, 3);
    EXPECT_EQ(r.NOME, QStringLiteral("FALTA DE RECOLHIMENTO"));
    EXPECT_EQ(r.DESCRICAO, QStringLiteral("ICMS NAO RECOLHIDO"));
    EXPECT_EQ(r.CONTROLE, 4);
    EXPECT_TRUE(relatos.empty());
}

// ---------------------------------------------------------------- failures

TEST_F(AcoesFiscais, FailuresShowTheirStyleWithTheStatement) {
    // A column no table has: the statement is built whole and fails at the
    // database, so the window shows every line of it.
    struct Caso {
        const char* nome;
        std::function<void()> chamada;
        QString prefixo;  // shown and raised, before the database's message
        QString lancado;  // when the raised prefix differs
    };
    // The letters name the forms of the text. B has capitals and a blank after the colon, C small
    // letters and a blank, and two members have small letters without the blank. Which form
    // applies depends on the member, so a case states its full prefix.
    const std::vector<Caso> casos = {
        {"B", [&] { dm.AaAfCadastro(QStringLiteral("Z.NOME"), 0); },
         QStringLiteral("ERRO ROTINA Tdmarquivosapl::AaAfCadastro: ")},
        {"B, items", [&] { dm.AaAfIntimaPadraoItens(QStringLiteral("1"), QStringLiteral("Z.NOME")); },
         QStringLiteral("ERRO ROTINA Tdmarquivosapl::AaAfIntimaPadraoItens: ")},
        {"C", [&] { dm.AudAcoesFiscaisNfAi(QString(), QStringLiteral("Z.NOME")); },
         QStringLiteral("erro rotina Tdmarquivosapl::AudAcoesFiscaisNfAi: ")},
        {"C, fiscal information", [&] { dm.CsInformacaoFiscal(QStringLiteral("1"), QStringLiteral("Z.NOME")); },
         QStringLiteral("erro rotina Tdmarquivosapl::CsInformacaoFiscal: ")},
        {"C without the blank", [&] { dm.CsAcoesFiscaisQteAiNf(true, QStringLiteral("Z.NOME")); },
         QStringLiteral("erro rotina Tdmarquivosapl::CsAcoesFiscaisQteAiNf:")},
        {"C without the blank, infractions", [&] { dm.CadInfracoesSefaz(QStringLiteral("Z.NOME")); },
         QStringLiteral("erro rotina Tdmarquivosapl::CadInfracoesSefaz:")},
    };
    for (const Caso& c : casos) {
        // Cleared for each case, since one failure has to give exactly one report.
        relatos.clear();
        const QString e = Erro(c.chamada);
        EXPECT_TRUE(e.startsWith(c.prefixo)) << c.nome << ": " << e;
        // The message follows the prefix directly: no second blank.
        EXPECT_NE(e.mid(c.prefixo.size(), 1), QStringLiteral(" ")) << c.nome;
        ASSERT_EQ(relatos.size(), 1u) << c.nome;
        EXPECT_EQ(relatos.at(0).mensagem, e) << c.nome;
        // value(0) gives an empty text if there is no line, so a report without a statement fails
        // this check instead of reading past the end of the list.
        EXPECT_TRUE(relatos.at(0).linhas.value(0).startsWith(QStringLiteral("SELECT"))) << c.nome;
        // The order text that causes the failure is the last line, so finding it shows that the
        // report holds the statement to its end.
        EXPECT_EQ(relatos.at(0).linhas.last(), QStringLiteral("ORDER BY Z.NOME")) << c.nome;
        EXPECT_EQ(dm.pool().Ocupados(), 0) << c.nome;
    }
    // The infraction lookup's failure keeps its form too.
    Sql("ALTER TABLE AA031_INFRACOES_SEFAZ ALTER COLUMN CODITEM TO ITEM");
    relatos.clear();
    // 1.2.3 is well formed, so the failure comes from the renamed column. The condition on that
    // column is the statement's last line and has to be in the report.
    const QString e = Erro([&] { dm.ObtemInfracaoSefaz(QStringLiteral("1.2.3")); });
    EXPECT_TRUE(e.startsWith(QStringLiteral("erro rotina Tdmarquivosapl::ObtemInfracaoSefaz:"))) << e;
    ASSERT_EQ(relatos.size(), 1u);
    EXPECT_EQ(relatos.at(0).linhas.last(), QStringLiteral("AND CODITEM = 3"));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// Sends each member that needs a code an empty one and then one that is no number. Both have to be
// refused under the member's own prefix, with a report that carries the message but no statement,
// unlike the failures at the database in the test before.
TEST_F(AcoesFiscais, RequiredCodesAreRefusedBeforeAnyStatement) {
    const QString vazio = QStringLiteral(" vazio");
    const QString inv = QStringLiteral("'1; DROP' não é um número inteiro válido");
    const QString ruim = QStringLiteral("1; DROP");
    struct Caso {
        const char* nome;
        std::function<void(const QString&)> chamada;
        QString prefixo;
        // What the member calls its code in the message for an empty one. The message for a wrong
        // code quotes the text instead, so oque plays no part there.
        QString oque;
    };
    const std::vector<Caso> casos = {
        {"AaAfIntimaCad", [&](const QString& c) { dm.AaAfIntimaCad(c, QString()); },
         QStringLiteral("ERRO ROTINA Tdmarquivosapl::AaAfIntimaCad: "), QStringLiteral("código da ação fiscal")},
        {"AaAfIntimaCadItens", [&](const QString& c) { dm.AaAfIntimaCadItens(c, QString()); },
         QStringLiteral("ERRO ROTINA Tdmarquivosapl::AaAfIntimaCadItens: "), QStringLiteral("código da intimação")},
        {"AaAfIntimaTodosItens", [&](const QString& c) { dm.AaAfIntimaTodosItens(c, QString()); },
         QStringLiteral("ERRO ROTINA Tdmarquivosapl::AaAfIntimaTodosItens: "), QStringLiteral("código da ação fiscal")},
        {"AbreItensArrecIntimaAf", [&](const QString& c) { dm.AbreItensArrecIntimaAf(c, QString()); },
         QStringLiteral("ERRO ROTINA Tdmarquivosapl::AbreItensArrecIntimaAf: "), QStringLiteral("código da ação fiscal")},
        {"AaAfIntimaPadraoItens", [&](const QString& c) { dm.AaAfIntimaPadraoItens(c, QString()); },
         QStringLiteral("ERRO ROTINA Tdmarquivosapl::AaAfIntimaPadraoItens: "),
         QStringLiteral("código da intimação padrão")},
        {"AbreItensAutoNotificacao", [&](const QString& c) { dm.AbreItensAutoNotificacao(c, QString()); },
         QStringLiteral("erro rotina Tdmarquivosapl::AbreItensAutoNotificacao: "),
         QStringLiteral("código do auto/notificação")},
        {"AbreContestaDetItemAiNf", [&](const QString& c) { dm.AbreContestaDetItemAiNf(c, QString()); },
         QStringLiteral("erro rotina Tdmarquivosapl::AbreContestaDetItemAiNf: "), QStringLiteral("código do item")},
        {"CsInformacaoFiscal", [&](const QString& c) { dm.CsInformacaoFiscal(c, QString()); },
         QStringLiteral("erro rotina Tdmarquivosapl::CsInformacaoFiscal: "), QStringLiteral("código do auto/notificação")},
        {"CsPreliminaresContestaAiNf", [&](const QString& c) { dm.CsPreliminaresContestaAiNf(c, QString()); },
         QStringLiteral("erro rotina Tdmarquivosapl::CsPreliminaresContestaAiNf: "),
         QStringLiteral("código do auto/notificação")},
        {"CsConclusoesContestaAiNf", [&](const QString& c) { dm.CsConclusoesContestaAiNf(c, QString()); },
         QStringLiteral("erro rotina Tdmarquivosapl::CsConclusoesContestaAiNf: "),
         QStringLiteral("código do auto/notificação")},
    };
    for (const Caso& c : casos) {
        for (const QString& codigo : {QString(), ruim}) {
            relatos.clear();
            // For AaAfIntimaCad an empty code gives 'ERRO ROTINA Tdmarquivosapl::AaAfIntimaCad:
            // código da ação fiscal vazio'; the wrong code gives the same prefix followed by inv.
            const QString esperado = c.prefixo + (codigo.isEmpty() ? c.oque + vazio : inv);
            EXPECT_EQ(Erro([&] { c.chamada(codigo); }), esperado) << c.nome;
            ASSERT_EQ(relatos.size(), 1u) << c.nome;
            EXPECT_EQ(relatos.at(0).mensagem, esperado) << c.nome;
            // Refused before the first line was written.
            EXPECT_TRUE(relatos.at(0).linhas.isEmpty()) << c.nome;
            EXPECT_EQ(dm.pool().Ocupados(), 0) << c.nome;
        }
    }
    // The notices list takes an empty code for every action, but not a
    // wrong one; the year list wants its CNPJ.
    EXPECT_EQ(Erro([&] { dm.AudAcoesFiscaisNfAi(ruim, QString()); }),
              QStringLiteral("erro rotina Tdmarquivosapl::AudAcoesFiscaisNfAi: ") + inv);
    QStringList lista{"antiga"};
    // The prefix ends at the colon with no blank, the same form this member raises for a failing
    // statement, and the caller's list keeps its entry.
    EXPECT_EQ(Erro([&] { dm.PreenchePeriodoAnos(QString(), lista); }),
              QStringLiteral("erro rotina Tdmarquivosapl::PreenchePeriodoAnos:CNPJ do estabelecimento vazio"));
    EXPECT_EQ(lista, QStringList{"antiga"});
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// With every pooled query taken, each call has to raise the pool's own text, without a member's
// prefix and without a report or a message, and leave the count of taken queries as it was.
TEST_F(AcoesFiscais, WithEveryPairBusyEachMemberRaisesThePoolText) {
    // The queries stay taken until the loop at the end closes them, so the pool is full for the
    // whole table of cases.
    std::vector<fb::Query*> ocupados = Ocupa();
    const int antes = dm.pool().Ocupados();
    // If the pool were not full, the calls below could find a free query and run, and the test
    // would prove nothing; hence the ASSERT.
    ASSERT_EQ(antes, dm.pool().Quantidade());
    // A valid code, so that the checks on codes pass and the full pool is what stops the call.
    const QString u = QStringLiteral("1");
    QStringList lista;
    // The lists returned are dropped, because a call is expected to raise before it returns one. A
    // member that takes a pooled query and has no entry here goes unchecked for a full pool.
    const std::vector<std::pair<const char*, std::function<void()>>> casos = {
        {"AcaoFiscalTemItens", [&] { dm.AcaoFiscalTemItens(u); }},
        {"AaAfCadastro", [&] { dm.AaAfCadastro(QString(), 0); }},
        {"AaAfIntimaCad", [&] { dm.AaAfIntimaCad(u, QString()); }},
        {"AaAfIntimaCadItens", [&] { dm.AaAfIntimaCadItens(u, QString()); }},
        {"AaAfIntimaTodosItens", [&] { dm.AaAfIntimaTodosItens(u, QString()); }},
        {"AbreItensIntimaAfFiltro", [&] { dm.AbreItensIntimaAfFiltro({u}, QString()); }},
        {"AbreItensArrecIntimaAf", [&] { dm.AbreItensArrecIntimaAf(u, QString()); }},
        {"AaAfIntimaPadrao", [&] { dm.AaAfIntimaPadrao(QString()); }},
        {"AaAfIntimaPadraoItens", [&] { dm.AaAfIntimaPadraoItens(u, QString()); }},
        {"EmpresaCadastrada", [&] { dm.EmpresaCadastrada(u); }},
        {"PreenchePeriodoAnos", [&] { dm.PreenchePeriodoAnos(u, lista); }},
        {"AudAcoesFiscaisNfAi", [&] { dm.AudAcoesFiscaisNfAi(QString(), QString()); }},
        {"AbreItensAutoNotificacao", [&] { dm.AbreItensAutoNotificacao(u, QString()); }},
        {"AbreContestaDetItemAiNf", [&] { dm.AbreContestaDetItemAiNf(u, QString()); }},
        {"CsInformacaoFiscal", [&] { dm.CsInformacaoFiscal(u, QString()); }},
        {"CsPreliminaresContestaAiNf", [&] { dm.CsPreliminaresContestaAiNf(u, QString()); }},
        {"CsConclusoesContestaAiNf", [&] { dm.CsConclusoesContestaAiNf(u, QString()); }},
        {"CadInfFiscalTitulos", [&] { dm.CadInfFiscalTitulos(QString()); }},
        {"CadInfFiscalIntrod", [&] { dm.CadInfFiscalIntrod(QString()); }},
        {"CadInfFiscalFecham", [&] { dm.CadInfFiscalFecham(QString()); }},
        {"CsAcoesFiscaisQteAiNf", [&] { dm.CsAcoesFiscaisQteAiNf(true, QString()); }},
        {"CadInfracoesSefaz", [&] { dm.CadInfracoesSefaz(QString()); }},
        {"ObtemInfracaoSefaz", [&] { dm.ObtemInfracaoSefaz(QStringLiteral("1.2.3")); }},
    };
    for (const auto& [nome, chamada] : casos) {
        EXPECT_EQ(Erro(chamada), consulta::TextoPoolEsgotado()) << nome;
        // A lower count would mean that a failing call gave back a query it had not taken.
        EXPECT_EQ(dm.pool().Ocupados(), antes) << nome;
    }
    EXPECT_TRUE(relatos.empty());
    EXPECT_TRUE(dialogos.shown().isEmpty());
    // Here FechaQueryGenerico is given the Query itself, where the other tests hand it a
    // DataSource.
    for (fb::Query* q : ocupados) dm.FechaQueryGenerico(q);
}

}  // namespace
