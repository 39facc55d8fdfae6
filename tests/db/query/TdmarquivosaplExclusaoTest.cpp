// Deletion guards of the application registers on a new application
// database filled by each test: the reason codes while rows name the key,
// the order of the chained guards, the guards that never look, and the
// failures of the existence tests behind them.

#include "AplicacaoTeste.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTimer>

#include <functional>

namespace {

using Guarda = std::function<int(Tdmarquivosapl&, const QString&)>;
using Teste = std::function<bool(Tdmarquivosapl&, const QString&)>;

// Text raised for a key that does not parse as a whole number. The key goes in as it was given, so
// the key x yields 'x' não é um número inteiro válido and an empty key yields two quotes with
// nothing between them. The failure tests put the prefix of the raising test in front of it and
// compare the whole string.
const QString kInvalido = QStringLiteral("'%1' não é um número inteiro válido");

// Adds helpers to Aplicacao but no state of its own, so what carries over between the steps of a
// test is the database, the pool behind dm and the reports gathered in relatos. Both member types
// above take dm and the key as text, which lets one table of cases hold guards and another hold
// existence tests.
class Guardas : public Aplicacao {
protected:
    // Rows of a case: each text with %1 replaced by the key.
    void Linhas(const std::vector<const char*>& linhas, const QString& chave) {
        // The key replaces %1 as bare text, without quotes, so it must be a valid literal at that
        // place in the row; the callers pass digits only. A percent sign followed by a digit
        // elsewhere in a row would be taken for a placeholder too.
        for (const char* l : linhas) Sql(QString::fromUtf8(l).arg(chave));
    }
    // The database's own message for a statement it refuses.
    QString MensagemDoBanco(const QStringList& linhas) {
        // The query is local and gone on return, before the caller runs the test that is to fail.
        // It does not come from the pool, so the counts of busy pairs that follow are not touched
        // by it.
        fb::Query q(apl, &apl.DefaultTransaction());
        // Firebird's message for an unknown table can give a line and a column, so the statement
        // has to be split into the same lines as the one it is compared with. One long line could
        // give another position and so another text.
        q.setSql(linhas.join(QLatin1Char('\n')));
        try {
            q.Open();
        } catch (const fb::Error& e) {
            // Only the bare message is returned; each caller puts the prefix of the test under
            // check in front of it.
            return e.message();
        }
        // Reached only when the statement opens without an error. The marker then lands in the
        // expected text, so a table that still exists shows up as a plain mismatch rather than as
        // a prefix with nothing after it.
        return QStringLiteral("<aceito>");
    }
    // Drops a table only if it is still there. The failure cases need this, since
    // AA0362_INT_CAD_ITENS and AA_INTIMA_CAD11_ITENS each serve two cases and a second DROP TABLE
    // would itself fail.
    void Derruba(const char* tabela) {
        // The name is compared as stored in the catalogue, where unquoted names are in capitals. A
        // name passed in small letters would count as 0 and the table would stay.
        if (Valor(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = '%1'")
                      .arg(QLatin1String(tabela))) != QStringLiteral("0"))
            Sql(QStringLiteral("DROP TABLE ") + QLatin1String(tabela));
    }
};

// ------------------------------------------------------- one child row is enough

TEST_F(Guardas, EachGuardRefusesWhileOneRowNamesItsKey) {
    // One guard with the rows that must hold its key. An entry with nullptr as outroNome gets an
    // empty std::function, which tests false and must not be called.
    struct Caso {
        const char* nome;
        Guarda guarda;
        Guarda outroNome;  // the name another window knows it by, if any
        const char* chave;
        std::vector<const char*> linhas;  // rows that name the key (%1)
    };
    // Each case has a key of its own, from 11 to 35, because the rows stay in the database while
    // later cases run. Cases that share a table also keep out of each other's columns: in
    // VIST_PARECER_ANEXOS3 the CadAnexo row has annex 25 and opinion 900, the Parecer row annex
    // 901 and opinion 27. A new case needs an unused key and, in a shared table, another CODIGO.
    const std::vector<Caso> casos = {
        {"NcmSecao", &Tdmarquivosapl::MotivoNaoExcluirNcmSecao, nullptr, "11",
         {"INSERT INTO AA0121NCM_CAPITULOS (CODIGO, COD_SECAO, DESCRICAO) VALUES (1, %1, 'C')"}},
        {"NcmCapitulo", &Tdmarquivosapl::MotivoNaoExcluirNcmCapitulo, nullptr, "12",
         {"INSERT INTO AA0122NCM_POSICOES (CODIGO, COD_CAPITULO, DESCRICAO) VALUES (1, %1, 'P')"}},
        {"NcmPosicao", &Tdmarquivosapl::MotivoNaoExcluirNcmPosicao, nullptr, "13",
         {"INSERT INTO AA0123NCM_SUBPOSICOES (CODIGO, COD_POSICAO, DESCRICAO) VALUES (1, %1, 'S')"}},
        {"NcmSubPosic", &Tdmarquivosapl::MotivoNaoExcluirNcmSubPosic, nullptr, "14",
         {"INSERT INTO AA0124NCM_ITENS (CODIGO, COD_SUBPOSIC_6, DESCRICAO) VALUES (1, %1, 'I')"}},
        {"NcmItem", &Tdmarquivosapl::MotivoNaoExcluirNcmItem, nullptr, "15",
         {"INSERT INTO AA0125NCM_SUBITENS (CODIGO, COD_ITEM, DESCRICAO) VALUES (1, %1, 'SI')"}},
        {"MvaVigencia", &Tdmarquivosapl::MotivoNaoExcluirMvaVigencia, nullptr, "16",
         {"INSERT INTO AA0141MVA_GR (CODIGO, CODVIGENCIA) VALUES (1, %1)"}},
        {"MvaGrupo", &Tdmarquivosapl::MotivoNaoExcluirMvaGrupo, nullptr, "17",
         {"INSERT INTO AA0142MVA_SUBGR (CODIGO, CODGRUPO) VALUES (1, %1)"}},
        {"MvaSubGrupo", &Tdmarquivosapl::MotivoNaoExcluirMvaSubGrupo, nullptr, "18",
         {"INSERT INTO AA0143MVA_ITENS (CODIGO, CODSUBGRUPO) VALUES (1, %1)"}},
        {"MvaItem", &Tdmarquivosapl::MotivoNaoExcluirMvaItem, nullptr, "19",
         {"INSERT INTO AA0144MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (1, %1, 'S', 40)"}},
        {"AnexoGrPaf", &Tdmarquivosapl::MotivoNaoExcluirAnexoGrPaf, &Tdmarquivosapl::MotivoNaoExcluirAnexoPafGr, "20",
         {"INSERT INTO AA_031ANEXOS_SUBGR (CODIGO, COD_GR, N_ORDEM, TITULO) VALUES (1, %1, 1, 'T')"}},
        {"AnexoSubGrPaf", &Tdmarquivosapl::MotivoNaoExcluirAnexoSubGrPaf, &Tdmarquivosapl::MotivoNaoExcluirAnexoPafSubGr,
         "21", {"INSERT INTO AA_032ANEXOS_ITENS (CODIGO, COD_SUBGR, N_ORDEM, TITULO) VALUES (1, %1, 1, 'T')"}},
        {"SnVigencia", &Tdmarquivosapl::MotivoNaoExcluirSnVigencia, nullptr, "22",
         {"INSERT INTO AA011_SN_VIGTABELAS (CODIGO, COD_VIGENCIA) VALUES (1, %1)"}},
        {"SnVigTabela", &Tdmarquivosapl::MotivoNaoExcluirSnVigTabela, nullptr, "23",
         {"INSERT INTO AA012_SN_FAIXAS (CODIGO, COD_VIGTABELA, LIMITE_INICIAL, LIMITE_FINAL) VALUES (1, %1, 0, 10)"}},
        {"SnFaixa", &Tdmarquivosapl::MotivoNaoExcluirSnFaixa, nullptr, "24",
         {"INSERT INTO AA013_SN_ALIQUOTAS (CODIGO, COD_FAIXA, DESCRICAO) VALUES (1, %1, 'IRPJ')"}},
        {"CadAnexo", &Tdmarquivosapl::MotivoNaoExcluirCadAnexo, &Tdmarquivosapl::MotivoNaoExcluirTpAnexoParec, "25",
         {"INSERT INTO VIST_PARECER_ANEXOS3 (CODIGO, CODIGO_ANEXO, CODPARECER) VALUES (1, %1, 900)"}},
        {"TituloParecer", &Tdmarquivosapl::MotivoNaoExcluirTituloParecer, &Tdmarquivosapl::MotivoNaoExcluirTitParecer,
         "26", {"INSERT INTO VIST_PROC_PARECERES (CODIGO, NUMERO_TALPO, PARECER_CODTITULO) VALUES (1, '5', %1)"}},
        {"Parecer", &Tdmarquivosapl::MotivoNaoExcluirParecer, nullptr, "27",
         {"INSERT INTO VIST_PARECER_ANEXOS3 (CODIGO, CODIGO_ANEXO, CODPARECER) VALUES (2, 901, %1)"}},
        {"OsApl", &Tdmarquivosapl::MotivoNaoExcluirOsApl, nullptr, "28",
         {"INSERT INTO AA102_OSAPLCONTRIB (CODIGO, CODOS, CODESTAB) VALUES (1, %1, 1)"}},
        {"IntimaDocGrupo", &Tdmarquivosapl::MotivoNaoExcluirIntimaDocGrupo, nullptr, "29",
         {"INSERT INTO AA_INTIMA_DOC02_SUBGR (CODIGO, CODIGO_GRUPO) VALUES (1, %1)"}},
        {"IntimaDocSubGrupo", &Tdmarquivosapl::MotivoNaoExcluirIntimaDocSubGrupo, nullptr, "30",
         {"INSERT INTO AA_INTIMA_DOC03_ITEM (CODIGO, CODIGO_SUBGRUPO) VALUES (1, %1)"}},
        {"IntimaDocItem", &Tdmarquivosapl::MotivoNaoExcluirIntimaDocItem, nullptr, "31",
         {"INSERT INTO AA_INTIMA_CAD11_ITENS (CODIGO, CODIGO_DOCLIVRO) VALUES (1, %1)"}},
        {"AaIntimaCad10Cad", &Tdmarquivosapl::MotivoNaoExcluirAaIntimaCad10Cad, nullptr, "32",
         {"INSERT INTO AA_INTIMA_CAD11_ITENS (CODIGO, CODIGO_INTIMA) VALUES (2, %1)"}},
        {"AiNfItem", &Tdmarquivosapl::MotivoNaoExcluirAiNfItem, &Tdmarquivosapl::MotivoNaoExcluirItemAiNf, "33",
         {"INSERT INTO AA0422_DEFESA_ITEM (CODIGO, COD_ITEM, ORDEM, TEXTO_CONTESTA, TEXTO_INFORMA) "
          "VALUES (1, %1, 1, 'C', 'I')"}},
        {"DocExigGrupo", &Tdmarquivosapl::MotivoNaoExcluirDocExigGrupo, &Tdmarquivosapl::MotivoNaoExcluirDocExigGr, "34",
         {"INSERT INTO AA0101_DOC_EXIG_IT (CODIGO, CODIGO_GR, DESCRICAO) VALUES (1, %1, 'CONTRATO SOCIAL')"}},
        {"NovoCadContrib", &Tdmarquivosapl::MotivoNaoExcluirNovoCadContrib, nullptr, "35",
         {"INSERT INTO AA0360_ACOESFISCAIS (CODIGO, CODCONTRIB, DESCRICAO) VALUES (1, %1, 'A')"}},
    };
    // The order inside the loop matters: the guard must say 0 first, so that the 1 after the
    // insert can come only from the row just added.
    for (const Caso& c : casos) {
        const QString chave = QString::fromLatin1(c.chave);
        // Also shows that no earlier case has left a row naming this key in the column the guard
        // reads.
        EXPECT_EQ(c.guarda(dm, chave), 0) << c.nome << ": before its rows";
        Linhas(c.linhas, chave);
        // The neighbour checked next is the key plus 100, so 11 is tried as 111. The neighbours
        // run from 111 to 135 and meet neither a key of the list nor the fillers 900 and 901. A
        // guard that only asked whether the table has rows would answer 1 there.
        EXPECT_EQ(c.guarda(dm, chave), 1) << c.nome;
        // A neighbouring key has no rows.
        EXPECT_EQ(c.guarda(dm, QString::number(chave.toInt() + 100)), 0) << c.nome;
        // Calling an empty std::function throws std::bad_function_call, hence the check. The other
        // name must give the same reason for the same key.
        if (c.outroNome) EXPECT_EQ(c.outroNome(dm, chave), 1) << c.nome << ": other name";
        // Checked for each case, so a guard that keeps its pooled query is named at once instead
        // of starving a later case.
        EXPECT_EQ(dm.pool().Ocupados(), 0) << c.nome;
    }
    // An ordinary answer, 0 or 1, must not open a message; only failures are reported.
    EXPECT_TRUE(relatos.empty());
}

// Each key has a row in just one table of its chain, so the 1 for 41, 42, 51 and 52 proves that
// the guard went on after an empty first table. The tables dropped later then tell a guard that
// stops at its first hit from one that asks all the tables and combines the answers.
TEST_F(Guardas, ChainedGuardsStopAtTheFirstTableWithRows) {
    // Items: 40 sub-item only, 41 NCM only, 42 CEST only, 43 nothing.
    Sql("INSERT INTO AA0144MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (1, 40, 'S', 40)");
    Sql("INSERT INTO AA0145MVA_IT_NCM (CODIGO, CODITEM, NCM) VALUES (1, 41, '2201')");
    Sql("INSERT INTO AA0146MVA_IT_CEST (CODIGO, CODITEM, CEST) VALUES (1, 42, '0300100')");
    // Orders: 50 taxpayer only, 51 route only, 52 auditor only, 53 nothing.
    Sql("INSERT INTO AA102_OSAPLCONTRIB (CODIGO, CODOS, CODESTAB) VALUES (1, 50, 9)");
    Sql("INSERT INTO AA103_OSAPLROTEIROS (CODIGO, CODOS, CODROTEIRO) VALUES (1, 51, 9)");
    Sql("INSERT INTO AA104_OSAPLAUDITORES (CODIGO, CODOS, CADASTRO) VALUES (1, 52, 9)");
    // The reason is 1 whichever table of the chain holds the key. Keys 43 and 53 have no rows, so
    // their 0 is given only once the whole chain has come up empty.
    const struct {
        const char* chave;
        int motivo;
    } itens[] = {{"40", 1}, {"41", 1}, {"42", 1}, {"43", 0}}, ordens[] = {{"50", 1}, {"51", 1}, {"52", 1}, {"53", 0}};
    for (const auto& c : itens) EXPECT_EQ(dm.MotivoNaoExcluirMvaItem(QLatin1String(c.chave)), c.motivo) << c.chave;
    for (const auto& c : ordens) EXPECT_EQ(dm.MotivoNaoExcluirOsApl(QLatin1String(c.chave)), c.motivo) << c.chave;

    // With the second table gone, the first answer still stands (the second
    // is never asked), and a key that needs the third fails at the second.
    Sql("DROP TABLE AA0145MVA_IT_NCM");
    Sql("DROP TABLE AA103_OSAPLROTEIROS");
    // Key 40 has its row in AA0144MVA_SUBITENS, the first table asked. Asking the dropped
    // AA0145MVA_IT_NCM as well would raise an error here instead of returning 1.
    EXPECT_EQ(dm.MotivoNaoExcluirMvaItem(QStringLiteral("40")), 1);
    EXPECT_EQ(dm.MotivoNaoExcluirOsApl(QStringLiteral("50")), 1);
    // Key 42 does have a row in AA0146MVA_IT_CEST, but the guard fails one step earlier. A failed
    // look must be raised and not be read as no rows, or a key in use could be reported as free.
    // Only the start is compared, since the database's own message follows the prefix.
    EXPECT_TRUE(Erro([&] { dm.MotivoNaoExcluirMvaItem(QStringLiteral("42")); })
                    .startsWith(QStringLiteral("ERRO Tdmarquivosapl::ItemMvaTemNcm\n")));
    // The same for orders: 52 has no row in the first table, so the guard reaches the dropped
    // second one and never gets to the auditor row.
    EXPECT_TRUE(Erro([&] { dm.MotivoNaoExcluirOsApl(QStringLiteral("52")); })
                    .startsWith(QStringLiteral("ERRO Tdmarquivosapl::TemOsAplRoteiros\n")));
    // Covers the two raised errors as well as the answers: a look that fails must give its query
    // back too.
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// The key of this guard is matched with the CPF_CNPJ column and not with the row's CODIGO. Such
// numbers pass the 32-bit limit of 2147483647, so the key has to be handled as a wider integer all
// the way.
TEST_F(Guardas, PartnerIsFoundByItsCpfOrCnpj) {
    // Row CODIGO 3 names the CNPJ 11222333000181 and the CPF 12345678909.
    Sql("INSERT INTO VX001_PROC_SOC (CODIGO, NUMERO_TALPO, CPF_CNPJ) VALUES (3, '100', 11222333000181)");
    Sql("INSERT INTO VX001_PROC_SOC (CODIGO, NUMERO_TALPO, CPF_CNPJ) VALUES (4, '100', 12345678909)");
    // The key is compared by value: a leading zero or blanks around 12345678909 still find the row
    // of CODIGO 4. Key 3 is the CODIGO of a row but nobody's number, so it gives 0, and so does
    // 11222333000182, one above a stored number.
    const struct {
        const char* chave;
        int motivo;
    } casos[] = {{"11222333000181", 1}, {"12345678909", 1}, {"012345678909", 1}, {" 12345678909 ", 1},
                 {"3", 0}, {"11222333000182", 0}};
    for (const auto& c : casos) {
        EXPECT_EQ(dm.MotivoNaoExcluirSocio(QLatin1String(c.chave)), c.motivo) << c.chave;
        // The second name must agree on every key, including the padded ones.
        EXPECT_EQ(dm.MotivoNaoExcluirCadSocio(QLatin1String(c.chave)), c.motivo) << c.chave;
    }
    // Digits only: a sign is no part of a CPF.
    EXPECT_EQ(Erro([&] { dm.MotivoNaoExcluirSocio(QStringLiteral("-12345678909")); }),
              QStringLiteral("ERRO Tdmarquivosapl::SocioTemProcesso\n") + kInvalido.arg("-12345678909"));
}

// The guard asks AA0123NCM_SUBPOSICOES first. Position 61 is therefore settled by the first look,
// while 60 gets its 1 only if the guard goes on to AA0123NCM_SUBPOSIC_5.
TEST_F(Guardas, PositionWithSubPositionsOfEitherTableStays) {
    // Position 60: a sub-position of five digits only; 61: a row of the
    // single table only; 62: none.
    Sql("INSERT INTO AA0123NCM_SUBPOSIC_5 (CODIGO, COD_POSICAO, DESCRICAO) VALUES (1, 60, 'S5')");
    Sql("INSERT INTO AA0123NCM_SUBPOSICOES (CODIGO, COD_POSICAO, DESCRICAO) VALUES (1, 61, 'S')");
    EXPECT_EQ(dm.MotivoNaoExcluirNcmPosicao(QStringLiteral("60")), 1);
    EXPECT_EQ(dm.MotivoNaoExcluirNcmPosicao(QStringLiteral("61")), 1);
    // Both tables have rows by now, but none for 62, so the 0 shows that each look filters by
    // position.
    EXPECT_EQ(dm.MotivoNaoExcluirNcmPosicao(QStringLiteral("62")), 0);
    EXPECT_TRUE(relatos.empty());
}

// Three tables can hold a document and any one of them is enough. The guard begins with
// AA_INTIMA_CAD11_ITENS, so 72 is settled at once, while 70 and 71 need it to go on to the other
// two.
TEST_F(Guardas, CatalogueDocumentStaysWhileAnyIntimationRequestsIt) {
    // Document 70 by a fiscal action's intimation only, 71 by a standard
    // intimation of the fiscal actions only, 72 by the intimation register
    // only, 73 by none.
    Sql("INSERT INTO AA0362_INT_CAD_ITENS (CODIGO, COD_INTIMA, COD_DOCTO) VALUES (1, 5, 70)");
    Sql("INSERT INTO AA0371_INT_CADP_ITENS (CODIGO, COD_INTIMA, COD_DOCTO) VALUES (1, 5, 71)");
    Sql("INSERT INTO AA_INTIMA_CAD11_ITENS (CODIGO, CODIGO_INTIMA, CODIGO_DOCLIVRO) VALUES (1, 5, 72)");
    // Key 5 is the intimation number in all three rows and never the document. Its 0 shows that
    // the guard reads the document column in each table; a mix-up of the two columns would turn it
    // into 1.
    const struct {
        const char* chave;
        int motivo;
    } casos[] = {{"70", 1}, {"71", 1}, {"72", 1}, {"73", 0}, {"5", 0}};
    for (const auto& c : casos) EXPECT_EQ(dm.MotivoNaoExcluirIntimaDocItem(QLatin1String(c.chave)), c.motivo) << c.chave;
}

// Here the reason code also says which kind of row holds the key, so the order of the looks shows
// in the result. No row is inserted for the actions themselves, nor for notices 30 to 32: the
// guards look for dependants and do not ask whether the key exists.
TEST_F(Guardas, FiscalActionRowsAnswerWhatHoldsThem) {
    // Action 1: an intimation (10) only; action 2: a notice (33) and an
    // intimation (11); action 3: nothing. Intimation 10: item 20. Item 20:
    // collected. Item 21: not collected. Notices 30 (an item), 31 (a
    // preliminary only), 32 (a conclusion only), 33 (nothing).
    Sql("INSERT INTO AA0361_INTIMA_CAD (CODIGO, COD_ACAOFISCAL, DESCRICAO, COD_PREPOSTO1) VALUES (10, 1, 'I', 0)");
    Sql("INSERT INTO AA0361_INTIMA_CAD (CODIGO, COD_ACAOFISCAL, DESCRICAO, COD_PREPOSTO1) VALUES (11, 2, 'I', 0)");
    Sql("INSERT INTO AA0364_ACOESFIS_AI_NF (CODIGO, COD_ACAOFISCAL, DATA_LAVRATURA, TIPO, NUMERO) "
        "VALUES (33, 2, '2024-01-10', 1, '0001')");
    Sql("INSERT INTO AA0362_INT_CAD_ITENS (CODIGO, COD_INTIMA, COD_DOCTO) VALUES (20, 10, 1)");
    Sql("INSERT INTO AA0362_INT_CAD_ITENS (CODIGO, COD_INTIMA, COD_DOCTO) VALUES (21, 10, 1)");
    Sql("INSERT INTO AA0363_INT_ITENS_ARREC (CODIGO, COD_ITEM_INTIMA) VALUES (1, 20)");
    Sql("INSERT INTO AA0365_AI_NF_ITENS (CODIGO, COD_AI_NF, ORDEM, TEXTO, VALOR_DEBITO) VALUES (1, 30, 1, 'T', 10)");
    Sql("INSERT INTO AA0420_DEFESA_PRELIM (CODIGO, COD_AI_NF, ORDEM, TEXTO_CONTESTA, TEXTO_INFORMA) "
        "VALUES (1, 31, 1, 'C', 'I')");
    Sql("INSERT INTO AA0424_DEFESA_CONCLUI (CODIGO, COD_AI_NF, ORDEM, TEXTO_CONTESTA, TEXTO_INFORMA) "
        "VALUES (1, 32, 1, 'C', 'I')");
    // Action 2 has both a notice and an intimation and must give 1, so the notice takes
    // precedence; action 1 has only an intimation and gives 2. For notices an item gives 1, while
    // a preliminary or a conclusion alone gives 2. Swapping the looks inside a guard would change
    // these codes.
    const struct {
        const char* nome;
        Guarda guarda;
        const char* chave;
        int motivo;
    } casos[] = {
        {"action with a notice", &Tdmarquivosapl::MotivoNaoExcluirAcaoFiscal, "2", 1},
        {"action with an intimation only", &Tdmarquivosapl::MotivoNaoExcluirAcaoFiscal, "1", 2},
        {"action without", &Tdmarquivosapl::MotivoNaoExcluirAcaoFiscal, "3", 0},
        {"intimation with an item", &Tdmarquivosapl::MotivoNaoExcluirAcaoFiscalIntima, "10", 1},
        {"intimation without", &Tdmarquivosapl::MotivoNaoExcluirAcaoFiscalIntima, "11", 0},
        {"intimation, other name", &Tdmarquivosapl::MotivoNaoExcluirIntimaAf, "10", 1},
        {"collected item", &Tdmarquivosapl::MotivoNaoExcluirAcaoFiscalIntimaItem, "20", 1},
        {"item not collected", &Tdmarquivosapl::MotivoNaoExcluirAcaoFiscalIntimaItem, "21", 0},
        {"item, other name", &Tdmarquivosapl::MotivoNaoExcluirItemIntimaAf, "20", 1},
        {"notice with an item", &Tdmarquivosapl::MotivoNaoExcluirAcaoFiscalAiNf, "30", 1},
        {"notice with a preliminary only", &Tdmarquivosapl::MotivoNaoExcluirAcaoFiscalAiNf, "31", 2},
        {"notice with a conclusion only", &Tdmarquivosapl::MotivoNaoExcluirAcaoFiscalAiNf, "32", 2},
        {"notice without", &Tdmarquivosapl::MotivoNaoExcluirAcaoFiscalAiNf, "33", 0},
        {"notice, other name", &Tdmarquivosapl::MotivoNaoExcluirAiNf, "31", 2},
    };
    // The rows are all in place before the first call, so each 0 is given with the tables filled
    // by the other keys: intimation 11 and notice 33 exist and belong to action 2, yet nothing
    // hangs on them.
    for (const auto& c : casos) EXPECT_EQ(c.guarda(dm, QLatin1String(c.chave)), c.motivo) << c.nome;
    EXPECT_TRUE(relatos.empty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// ------------------------------------------------------- guards that never look

// Every guard of a register without dependants, under each of its names.
std::vector<std::pair<const char*, Guarda>> SemDependentes() {
    // The list is kept by hand. A guard that starts to look at the database must move from here to
    // QueTestam, because the test below demands 0 even for keys that are no numbers.
    return {
        {"NcmSubItem", &Tdmarquivosapl::MotivoNaoExcluirNcmSubItem},
        {"MvaSubItem", &Tdmarquivosapl::MotivoNaoExcluirMvaSubItem},
        {"MvaItemNcm", &Tdmarquivosapl::MotivoNaoExcluirMvaItemNcm},
        {"MvaItNcm", &Tdmarquivosapl::MotivoNaoExcluirMvaItNcm},
        {"MvaItemProtoc", &Tdmarquivosapl::MotivoNaoExcluirMvaItemProtoc},
        {"ProtocItemMva", &Tdmarquivosapl::MotivoNaoExcluirProtocItemMva},
        {"MvaAcordo", &Tdmarquivosapl::MotivoNaoExcluirMvaAcordo},
        {"AcordoInter", &Tdmarquivosapl::MotivoNaoExcluirAcordoInter},
        {"AnexoItemPaf", &Tdmarquivosapl::MotivoNaoExcluirAnexoItemPaf},
        {"AnexoPafItem", &Tdmarquivosapl::MotivoNaoExcluirAnexoPafItem},
        {"SnAliquota", &Tdmarquivosapl::MotivoNaoExcluirSnAliquota},
        {"ProcTipo", &Tdmarquivosapl::MotivoNaoExcluirProcTipo},
        {"ProcFormato", &Tdmarquivosapl::MotivoNaoExcluirProcFormato},
        {"ProcCateg", &Tdmarquivosapl::MotivoNaoExcluirProcCateg},
        {"ParecerTipo", &Tdmarquivosapl::MotivoNaoExcluirParecerTipo},
        {"ParecTipo", &Tdmarquivosapl::MotivoNaoExcluirParecTipo},
        {"Autoridade", &Tdmarquivosapl::MotivoNaoExcluirAutoridade},
        {"Servidor", &Tdmarquivosapl::MotivoNaoExcluirServidor},
        {"MotivoCanc", &Tdmarquivosapl::MotivoNaoExcluirMotivoCanc},
        {"MotCanc", &Tdmarquivosapl::MotivoNaoExcluirMotCanc},
        {"MotivoIndef", &Tdmarquivosapl::MotivoNaoExcluirMotivoIndef},
        {"MotIndef", &Tdmarquivosapl::MotivoNaoExcluirMotIndef},
        {"Usuario", &Tdmarquivosapl::MotivoNaoExcluirUsuario},
        {"Orgao", &Tdmarquivosapl::MotivoNaoExcluirOrgao},
        {"Contribuinte", &Tdmarquivosapl::MotivoNaoExcluirContribuinte},
        {"CadContrib", &Tdmarquivosapl::MotivoNaoExcluirCadContrib},
        {"NcmAntecipa", &Tdmarquivosapl::MotivoNaoExcluirNcmAntecipa},
        {"AaIntimaCad11Itens", &Tdmarquivosapl::MotivoNaoExcluirAaIntimaCad11Itens},
        {"DefesaPrelim", &Tdmarquivosapl::MotivoNaoExcluirDefesaPrelim},
        {"DefesaItem", &Tdmarquivosapl::MotivoNaoExcluirDefesaItem},
        {"DefesaConclui", &Tdmarquivosapl::MotivoNaoExcluirDefesaConclui},
        {"GrupoAudit", &Tdmarquivosapl::MotivoNaoExcluirGrupoAudit},
        {"GrupoAuditEmpresa", &Tdmarquivosapl::MotivoNaoExcluirGrupoAuditEmpresa},
        {"AtividadeEmp", &Tdmarquivosapl::MotivoNaoExcluirAtividadeEmp},
        {"EmpAtivid", &Tdmarquivosapl::MotivoNaoExcluirEmpAtivid},
    };
}

// Proves that these guards answer 0 without reading the key or the database. The keys 7, empty and
// x give the same result, although the guards that look refuse the last two.
TEST_F(Guardas, RegistersWithoutDependantsMayAlwaysGo) {
    // Rows that name key 7 where a process, an action or an opinion would
    // point at a type, servant, taxpayer or authority: they do not hold it.
    Sql("INSERT INTO VIST_PROC_CAD2 (NUMERO_TALPO, SERVIDOR, CATEGORIA, TIPO, FORMATO, OS, CONTRIBUINTE, "
        "COD_SITUACAO) VALUES ('9', 7, 7, 7, 7, 7, 7, 7)");
    Sql("INSERT INTO VIST_PROC_PARECERES (CODIGO, NUMERO_TALPO, PARECER_TIPO, PARECER_CODAUTORID) "
        "VALUES (1, '9', 7, 7)");
    // An item and an agreement both numbered 7 are tied together here, yet neither the agreement's
    // guard nor the protocol's may count this row.
    Sql("INSERT INTO AA0147MVA_IT_PROTOC (CODIGO, CODITEM, CODACORDO) VALUES (1, 7, 7)");
    std::vector<fb::Query*> ocupados;
    // The second round is the stronger proof: with no pair left, a guard that tried to open a
    // query would raise the pool's text instead of returning 0.
    for (const char* fase : {"with the pool free", "with the pool full"}) {
        for (const auto& [nome, guarda] : SemDependentes())
            for (const char* chave : {"7", "", "x"}) EXPECT_EQ(guarda(dm, QLatin1String(chave)), 0) << nome << " " << fase;
        ocupados = Ocupa();
    }
    EXPECT_TRUE(relatos.empty());
    for (fb::Query* q : ocupados) dm.FechaQueryGenerico(q);
}

// --------------------------------------------------------------------- failures

// Every guard that looks, with the prefix of the first test it asks.
std::vector<std::tuple<const char*, Guarda, const char*>> QueTestam() {
    // The prefix is matched to the last character, including its line break or its colon and
    // blank: most tests put the cause on a new line, the two annex tests put it on the same line.
    // For a chained guard the first test counts, so MvaItem carries ItemMvaTemSubItem; changing
    // the order of a chain means changing its prefix here.
    return {
        {"NcmSecao", &Tdmarquivosapl::MotivoNaoExcluirNcmSecao, "ERRO Tdmarquivosapl::TemNcmCapitulo\n"},
        {"NcmCapitulo", &Tdmarquivosapl::MotivoNaoExcluirNcmCapitulo, "ERRO Tdmarquivosapl::TemNcmPosicao\n"},
        {"NcmPosicao", &Tdmarquivosapl::MotivoNaoExcluirNcmPosicao, "ERRO Tdmarquivosapl::TemNcmSubPosic\n"},
        {"NcmSubPosic", &Tdmarquivosapl::MotivoNaoExcluirNcmSubPosic, "ERRO Tdmarquivosapl::TemNcmItem\n"},
        {"NcmItem", &Tdmarquivosapl::MotivoNaoExcluirNcmItem, "ERRO Tdmarquivosapl::TemNcmSubItem\n"},
        {"MvaVigencia", &Tdmarquivosapl::MotivoNaoExcluirMvaVigencia, "ERRO Tdmarquivosapl::MvaVigenciaTemGrupo\n"},
        {"MvaGrupo", &Tdmarquivosapl::MotivoNaoExcluirMvaGrupo, "ERRO Tdmarquivosapl::GrupoMvaTemSubGrupo\n"},
        {"MvaSubGrupo", &Tdmarquivosapl::MotivoNaoExcluirMvaSubGrupo, "ERRO Tdmarquivosapl::SubGrupoMvaTemItem\n"},
        {"MvaItem", &Tdmarquivosapl::MotivoNaoExcluirMvaItem, "ERRO Tdmarquivosapl::ItemMvaTemSubItem\n"},
        {"AnexoGrPaf", &Tdmarquivosapl::MotivoNaoExcluirAnexoGrPaf, "erro rotina dmarquivosapl::TemAnexoSubGrPaf: "},
        {"AnexoSubGrPaf", &Tdmarquivosapl::MotivoNaoExcluirAnexoSubGrPaf, "erro rotina dmarquivosapl::TemAnexoItemPaf: "},
        {"SnVigencia", &Tdmarquivosapl::MotivoNaoExcluirSnVigencia, "ERRO Tdmarquivosapl::TemSnVigTab\n"},
        {"SnVigTabela", &Tdmarquivosapl::MotivoNaoExcluirSnVigTabela, "ERRO Tdmarquivosapl::TemSnFaixas\n"},
        {"SnFaixa", &Tdmarquivosapl::MotivoNaoExcluirSnFaixa, "ERRO Tdmarquivosapl::SnAliq\n"},
        {"CadAnexo", &Tdmarquivosapl::MotivoNaoExcluirCadAnexo, "ERRO Tdmarquivosapl::TemTpAnexoParec\n"},
        {"TituloParecer", &Tdmarquivosapl::MotivoNaoExcluirTituloParecer,
         "ERRO Tdmarquivosapl::AaTemParecerComTitulo\n"},
        {"Parecer", &Tdmarquivosapl::MotivoNaoExcluirParecer, "ERRO Tdmarquivosapl::TemAnexosAoParecer\n"},
        {"Socio", &Tdmarquivosapl::MotivoNaoExcluirSocio, "ERRO Tdmarquivosapl::SocioTemProcesso\n"},
        {"OsApl", &Tdmarquivosapl::MotivoNaoExcluirOsApl, "ERRO Tdmarquivosapl::TemOsAplContrib\n"},
        {"NovoCadContrib", &Tdmarquivosapl::MotivoNaoExcluirNovoCadContrib,
         "ERRO Tdmarquivosapl::NovoCadContrTemAcao\n"},
        {"DocExigGrupo", &Tdmarquivosapl::MotivoNaoExcluirDocExigGrupo, "ERRO Tdmarquivosapl::DocExigGrupoTemItens\n"},
        {"IntimaDocGrupo", &Tdmarquivosapl::MotivoNaoExcluirIntimaDocGrupo,
         "ERRO Tdmarquivosapl::AaQtdeIntimaDocSubGrupo\n"},
        {"IntimaDocSubGrupo", &Tdmarquivosapl::MotivoNaoExcluirIntimaDocSubGrupo,
         "ERRO Tdmarquivosapl::AaTemItemNoSubGr\n"},
        {"IntimaDocItem", &Tdmarquivosapl::MotivoNaoExcluirIntimaDocItem, "ERRO Tdmarquivosapl::AaTemIntimacaoNoItem\n"},
        {"AaIntimaCad10Cad", &Tdmarquivosapl::MotivoNaoExcluirAaIntimaCad10Cad,
         "ERRO Tdmarquivosapl::AaTemAaIntimaCad10Cad\n"},
        {"AcaoFiscal", &Tdmarquivosapl::MotivoNaoExcluirAcaoFiscal, "ERRO Tdmarquivosapl::AcaoFiscalTemItens\n"},
        {"AcaoFiscalIntima", &Tdmarquivosapl::MotivoNaoExcluirAcaoFiscalIntima, "ERRO Tdmarquivosapl::IntimaAfTemItens\n"},
        {"AcaoFiscalIntimaItem", &Tdmarquivosapl::MotivoNaoExcluirAcaoFiscalIntimaItem,
         "ERRO Tdmarquivosapl::ItemIntimaAfArrecadado\n"},
        {"AcaoFiscalAiNf", &Tdmarquivosapl::MotivoNaoExcluirAcaoFiscalAiNf, "ERRO Tdmarquivosapl::AiNfTemItens\n"},
        {"AiNfItem", &Tdmarquivosapl::MotivoNaoExcluirAiNfItem, "ERRO Tdmarquivosapl::AiNfItemTemDefesa\n"},
    };
}

// The key 1 is a valid number, so the guards pass the key check and stop where they need a query.
// They must raise the pool's text as it is, without the prefix of the test that asked, and without
// a report even from the NCM and annex tests.
TEST_F(Guardas, WithEveryPairBusyEachTestingGuardRaisesThePoolText) {
    std::vector<fb::Query*> ocupados = Ocupa();
    // Without a full pool the guards would simply look and answer, and the comparisons below would
    // say nothing about a busy pool. That is why the test ends here if a pair is free.
    ASSERT_EQ(dm.pool().Ocupados(), dm.pool().Quantidade());
    for (const auto& [nome, guarda, prefixo] : QueTestam())
        EXPECT_EQ(Erro([&] { guarda(dm, QStringLiteral("1")); }), consulta::TextoPoolEsgotado()) << nome;
    EXPECT_TRUE(relatos.empty());
    // The test took these pairs itself, so it also closes them, one call for each query.
    for (fb::Query* q : ocupados) dm.FechaQueryGenerico(q);
}

// The key ends up in the statement as a bare number, as in WHERE COD_SECAO = 5, so it has to be
// refused before the statement is built. The proof is in the reports: the message is there but its
// list of SQL lines is empty.
TEST_F(Guardas, AKeyThatIsNoNumberIsRefusedBeforeAnySql) {
    // The NCM and annex tests show the refusal, with no SQL line.
    const QStringList mostram = {"NcmSecao", "NcmCapitulo", "NcmPosicao", "NcmSubPosic", "NcmItem",
                                 "AnexoGrPaf", "AnexoSubGrPaf", "NovoCadContrib"};
    // The three keys cover different slips in reading a number: nothing at all, digits followed by
    // more text, and no digit. A conversion that stopped at the first character that is no digit
    // would take the second key for 1.
    for (const char* chave : {"", "1 OR 1=1", "x"}) {
        for (const auto& [nome, guarda, prefixo] : QueTestam()) {
            // Reports pile up over calls, so the list is emptied before each one; the size checked
            // below then belongs to this guard and key alone.
            relatos.clear();
            // The opinion and action tests, used as they are, name an empty
            // code their own way.
            QString motivo = kInvalido.arg(QLatin1String(chave));
            // Only the empty key has its own wording. With x or 1 OR 1=1 this guard and the next
            // one give the general text like the others.
            if (!*chave && qstrcmp(nome, "Parecer") == 0) motivo = QStringLiteral(u"código do parecer vazio");
            if (!*chave && qstrcmp(nome, "AcaoFiscal") == 0) motivo = QStringLiteral(u"código da ação fiscal vazio");
            const QString esperado = QString::fromUtf8(prefixo) + motivo;
            EXPECT_EQ(Erro([&] { guarda(dm, QLatin1String(chave)); }), esperado) << nome << " '" << chave << "'";
            // Looked up by the name used in QueTestam, so both spellings must stay equal; a name
            // that matches nothing would silently move its guard to the branch that expects no
            // report.
            if (mostram.contains(QLatin1String(nome))) {
                // Stops the test when there is no report, because the next lines read the first
                // element. More than one report is a failure as well: the guard must not show
                // again what its test has shown.
                ASSERT_EQ(relatos.size(), 1u) << nome;
                EXPECT_EQ(relatos.at(0).mensagem, esperado) << nome;
                EXPECT_TRUE(relatos.at(0).linhas.isEmpty()) << nome;
            } else {
                EXPECT_TRUE(relatos.empty()) << nome;
            }
            // A refused key must leave no query taken, just as a completed look must not.
            EXPECT_EQ(dm.pool().Ocupados(), 0) << nome;
        }
    }
}

// Calls the existence tests directly and not through the guards, so those further down a chain,
// such as ItemMvaTemCest, can fail under their own name without an earlier test getting in the
// way.
TEST_F(Guardas, AFailingTestRaisesItsOwnTextAndTheNcmAndAnnexTestsShowTheirLines) {
    struct Caso {
        const char* nome;
        Teste teste;
        const char* tabela;  // dropped, so the test fails
        // Used twice: run against the database to obtain its message, and compared with the lines
        // in the report. It must therefore repeat the test's statement exactly.
        QStringList linhas;  // its statement for key 5
        const char* prefixo;
        // True for the tests that report their failure before raising it; the others only raise.
        bool mostra;
    };
    // The select list is part of the expectation. The table name begins at column 15 after SELECT
    // * FROM, at column 20 after SELECT CODIGO FROM and at column 22 after SELECT COUNT(*) FROM,
    // and a message that names the position changes with it.
    const std::vector<Caso> casos = {
        {"TemNcmCapitulo", &Tdmarquivosapl::TemNcmCapitulo, "AA0121NCM_CAPITULOS",
         {"SELECT CODIGO FROM AA0121NCM_CAPITULOS", "WHERE COD_SECAO = 5"}, "ERRO Tdmarquivosapl::TemNcmCapitulo\n", true},
        {"TemNcmPosicao", &Tdmarquivosapl::TemNcmPosicao, "AA0122NCM_POSICOES",
         {"SELECT CODIGO FROM AA0122NCM_POSICOES", "WHERE COD_CAPITULO = 5"}, "ERRO Tdmarquivosapl::TemNcmPosicao\n",
         true},
        {"TemNcmSubPosic", &Tdmarquivosapl::TemNcmSubPosic, "AA0123NCM_SUBPOSICOES",
         {"SELECT CODIGO FROM AA0123NCM_SUBPOSICOES", "WHERE COD_POSICAO = 5"}, "ERRO Tdmarquivosapl::TemNcmSubPosic\n",
         true},
        {"TemNcmSubPosic_5", &Tdmarquivosapl::TemNcmSubPosic_5, "AA0123NCM_SUBPOSIC_5",
         {"SELECT CODIGO FROM AA0123NCM_SUBPOSIC_5", "WHERE COD_POSICAO = 5"},
         "ERRO Tdmarquivosapl::TemNcmSubPosic_5\n", true},
        {"TemNcmItem", &Tdmarquivosapl::TemNcmItem, "AA0124NCM_ITENS",
         {"SELECT CODIGO FROM AA0124NCM_ITENS", "WHERE COD_SUBPOSIC_6 = 5"}, "ERRO Tdmarquivosapl::TemNcmItem\n", true},
        {"TemNcmSubItem", &Tdmarquivosapl::TemNcmSubItem, "AA0125NCM_SUBITENS",
         {"SELECT CODIGO FROM AA0125NCM_SUBITENS", "WHERE COD_ITEM = 5"}, "ERRO Tdmarquivosapl::TemNcmSubItem\n", true},
        {"TemAnexoSubGrPaf", &Tdmarquivosapl::TemAnexoSubGrPaf, "AA_031ANEXOS_SUBGR",
         {"SELECT * FROM AA_031ANEXOS_SUBGR", "WHERE COD_GR = 5"}, "erro rotina dmarquivosapl::TemAnexoSubGrPaf: ", true},
        {"TemAnexoItemPaf", &Tdmarquivosapl::TemAnexoItemPaf, "AA_032ANEXOS_ITENS",
         {"SELECT * FROM AA_032ANEXOS_ITENS", "WHERE COD_SUBGR = 5"}, "erro rotina dmarquivosapl::TemAnexoItemPaf: ",
         true},
        {"NovoCadContrTemAcao", &Tdmarquivosapl::NovoCadContrTemAcao, "AA0360_ACOESFISCAIS",
         {"SELECT CODIGO FROM AA0360_ACOESFISCAIS", "WHERE CODCONTRIB = 5"},
         "ERRO Tdmarquivosapl::NovoCadContrTemAcao\n", true},
        {"MvaVigenciaTemGrupo", &Tdmarquivosapl::MvaVigenciaTemGrupo, "AA0141MVA_GR",
         {"SELECT CODIGO FROM AA0141MVA_GR", "WHERE CODVIGENCIA = 5"}, "ERRO Tdmarquivosapl::MvaVigenciaTemGrupo\n",
         false},
        {"GrupoMvaTemSubGrupo", &Tdmarquivosapl::GrupoMvaTemSubGrupo, "AA0142MVA_SUBGR",
         {"SELECT CODIGO FROM AA0142MVA_SUBGR", "WHERE CODGRUPO = 5"}, "ERRO Tdmarquivosapl::GrupoMvaTemSubGrupo\n",
         false},
        {"SubGrupoMvaTemItem", &Tdmarquivosapl::SubGrupoMvaTemItem, "AA0143MVA_ITENS",
         {"SELECT CODIGO FROM AA0143MVA_ITENS", "WHERE CODSUBGRUPO = 5"}, "ERRO Tdmarquivosapl::SubGrupoMvaTemItem\n",
         false},
        {"ItemMvaTemSubItem", &Tdmarquivosapl::ItemMvaTemSubItem, "AA0144MVA_SUBITENS",
         {"SELECT CODIGO FROM AA0144MVA_SUBITENS", "WHERE CODITEM = 5"}, "ERRO Tdmarquivosapl::ItemMvaTemSubItem\n",
         false},
        {"ItemMvaTemNcm", &Tdmarquivosapl::ItemMvaTemNcm, "AA0145MVA_IT_NCM",
         {"SELECT CODIGO FROM AA0145MVA_IT_NCM", "WHERE CODITEM = 5"}, "ERRO Tdmarquivosapl::ItemMvaTemNcm\n", false},
        {"ItemMvaTemCest", &Tdmarquivosapl::ItemMvaTemCest, "AA0146MVA_IT_CEST",
         {"SELECT CODIGO FROM AA0146MVA_IT_CEST", "WHERE CODITEM = 5"}, "ERRO Tdmarquivosapl::ItemMvaTemCest\n", false},
        {"TemSnVigTab", &Tdmarquivosapl::TemSnVigTab, "AA011_SN_VIGTABELAS",
         {"SELECT CODIGO FROM AA011_SN_VIGTABELAS", "WHERE COD_VIGENCIA = 5"}, "ERRO Tdmarquivosapl::TemSnVigTab\n",
         false},
        {"TemSnFaixas", &Tdmarquivosapl::TemSnFaixas, "AA012_SN_FAIXAS",
         {"SELECT CODIGO FROM AA012_SN_FAIXAS", "WHERE COD_VIGTABELA = 5"}, "ERRO Tdmarquivosapl::TemSnFaixas\n", false},
        {"SnAliq", &Tdmarquivosapl::SnAliq, "AA013_SN_ALIQUOTAS",
         {"SELECT CODIGO FROM AA013_SN_ALIQUOTAS", "WHERE COD_FAIXA = 5"}, "ERRO Tdmarquivosapl::SnAliq\n", false},
        {"TemTpAnexoParec", &Tdmarquivosapl::TemTpAnexoParec, "VIST_PARECER_ANEXOS3",
         {"SELECT CODIGO FROM VIST_PARECER_ANEXOS3", "WHERE CODIGO_ANEXO = 5"}, "ERRO Tdmarquivosapl::TemTpAnexoParec\n",
         false},
        {"AiNfItemTemDefesa", &Tdmarquivosapl::AiNfItemTemDefesa, "AA0422_DEFESA_ITEM",
         {"SELECT CODIGO FROM AA0422_DEFESA_ITEM", "WHERE COD_ITEM = 5"}, "ERRO Tdmarquivosapl::AiNfItemTemDefesa\n",
         false},
        {"SocioTemProcesso", &Tdmarquivosapl::SocioTemProcesso, "VX001_PROC_SOC",
         {"SELECT CODIGO FROM VX001_PROC_SOC", "WHERE CPF_CNPJ = 5"}, "ERRO Tdmarquivosapl::SocioTemProcesso\n", false},
        {"TemOsAplContrib", &Tdmarquivosapl::TemOsAplContrib, "AA102_OSAPLCONTRIB",
         {"SELECT COUNT(*) FROM AA102_OSAPLCONTRIB", "WHERE CODOS = 5"}, "ERRO Tdmarquivosapl::TemOsAplContrib\n", false},
        {"TemOsAplRoteiros", &Tdmarquivosapl::TemOsAplRoteiros, "AA103_OSAPLROTEIROS",
         {"SELECT COUNT(*) FROM AA103_OSAPLROTEIROS", "WHERE CODOS = 5"}, "ERRO Tdmarquivosapl::TemOsAplRoteiros\n",
         false},
        {"TemOsAuditores", &Tdmarquivosapl::TemOsAuditores, "AA104_OSAPLAUDITORES",
         {"SELECT COUNT(*) FROM AA104_OSAPLAUDITORES", "WHERE CODOS = 5"}, "ERRO Tdmarquivosapl::TemOsAuditores\n",
         false},
        {"AaTemParecerComTitulo", &Tdmarquivosapl::AaTemParecerComTitulo, "VIST_PROC_PARECERES",
         {"SELECT COUNT(*) FROM VIST_PROC_PARECERES", "WHERE PARECER_CODTITULO = 5"},
         "ERRO Tdmarquivosapl::AaTemParecerComTitulo\n", false},
        {"AaTemAaIntimaCad10Cad", &Tdmarquivosapl::AaTemAaIntimaCad10Cad, "AA_INTIMA_CAD11_ITENS",
         {"SELECT COUNT(*) FROM AA_INTIMA_CAD11_ITENS", "WHERE CODIGO_INTIMA = 5"},
         "ERRO Tdmarquivosapl::AaTemAaIntimaCad10Cad\n", false},
        {"AaTemIntimacaoNoItem", &Tdmarquivosapl::AaTemIntimacaoNoItem, "AA_INTIMA_CAD11_ITENS",
         {"SELECT COUNT(*) FROM AA_INTIMA_CAD11_ITENS", "WHERE CODIGO_DOCLIVRO = 5"},
         "ERRO Tdmarquivosapl::AaTemIntimacaoNoItem\n", false},
        {"AaTemItemNoSubGr", &Tdmarquivosapl::AaTemItemNoSubGr, "AA_INTIMA_DOC03_ITEM",
         {"SELECT COUNT(*) FROM AA_INTIMA_DOC03_ITEM", "WHERE CODIGO_SUBGRUPO = 5"},
         "ERRO Tdmarquivosapl::AaTemItemNoSubGr\n", false},
        {"DoctoNaIntimaAf", &Tdmarquivosapl::DoctoNaIntimaAf, "AA0362_INT_CAD_ITENS",
         {"SELECT CODIGO FROM AA0362_INT_CAD_ITENS", "WHERE COD_DOCTO = 5"}, "ERRO Tdmarquivosapl::DoctoNaIntimaAf\n",
         false},
        {"IntimaAfTemItens", &Tdmarquivosapl::IntimaAfTemItens, "AA0362_INT_CAD_ITENS",
         {"SELECT CODIGO FROM AA0362_INT_CAD_ITENS", "WHERE COD_INTIMA = 5"}, "ERRO Tdmarquivosapl::IntimaAfTemItens\n",
         false},
        {"DoctoNaIntimaPadraoAf", &Tdmarquivosapl::DoctoNaIntimaPadraoAf, "AA0371_INT_CADP_ITENS",
         {"SELECT CODIGO FROM AA0371_INT_CADP_ITENS", "WHERE COD_DOCTO = 5"},
         "ERRO Tdmarquivosapl::DoctoNaIntimaPadraoAf\n", false},
        {"DocExigGrupoTemItens", &Tdmarquivosapl::DocExigGrupoTemItens, "AA0101_DOC_EXIG_IT",
         {"SELECT CODIGO FROM AA0101_DOC_EXIG_IT", "WHERE CODIGO_GR = 5"}, "ERRO Tdmarquivosapl::DocExigGrupoTemItens\n",
         false},
        {"AcaoFiscalTemIntimacoes", &Tdmarquivosapl::AcaoFiscalTemIntimacoes, "AA0361_INTIMA_CAD",
         {"SELECT CODIGO FROM AA0361_INTIMA_CAD", "WHERE COD_ACAOFISCAL = 5"},
         "ERRO Tdmarquivosapl::AcaoFiscalTemIntimacoes\n", false},
        {"ItemIntimaAfArrecadado", &Tdmarquivosapl::ItemIntimaAfArrecadado, "AA0363_INT_ITENS_ARREC",
         {"SELECT CODIGO FROM AA0363_INT_ITENS_ARREC", "WHERE COD_ITEM_INTIMA = 5"},
         "ERRO Tdmarquivosapl::ItemIntimaAfArrecadado\n", false},
        {"AiNfTemItens", &Tdmarquivosapl::AiNfTemItens, "AA0365_AI_NF_ITENS",
         {"SELECT CODIGO FROM AA0365_AI_NF_ITENS", "WHERE COD_AI_NF = 5"}, "ERRO Tdmarquivosapl::AiNfTemItens\n", false},
        {"AiNfTemDefesaPrelim", &Tdmarquivosapl::AiNfTemDefesaPrelim, "AA0420_DEFESA_PRELIM",
         {"SELECT CODIGO FROM AA0420_DEFESA_PRELIM", "WHERE COD_AI_NF = 5"},
         "ERRO Tdmarquivosapl::AiNfTemDefesaPrelim\n", false},
        {"AiNfTemDefesaConclui", &Tdmarquivosapl::AiNfTemDefesaConclui, "AA0424_DEFESA_CONCLUI",
         {"SELECT CODIGO FROM AA0424_DEFESA_CONCLUI", "WHERE COD_AI_NF = 5"},
         "ERRO Tdmarquivosapl::AiNfTemDefesaConclui\n", false},
    };
    for (const Caso& c : casos) {
        // A dropped table stays away for the rest of the loop. That does not disturb later cases,
        // since each one calls a single test whose own table is to be missing anyway.
        Derruba(c.tabela);
        relatos.clear();
        // Must come after the drop: with the table still in place the statement would open and the
        // marker <aceito> would be expected. Asking the database itself keeps its wording out of
        // the test.
        const QString esperado = QString::fromUtf8(c.prefixo) + MensagemDoBanco(c.linhas);
        // The raised text is the prefix followed directly by the database's message, with nothing
        // added after it.
        EXPECT_EQ(Erro([&] { c.teste(dm, QStringLiteral("5")); }), esperado) << c.nome;
        if (c.mostra) {
            ASSERT_EQ(relatos.size(), 1u) << c.nome;
            EXPECT_EQ(relatos.at(0).mensagem, esperado) << c.nome;
            // The report carries the statement as separate lines without numbers; the numbers are
            // put in by the window, as the next test shows.
            EXPECT_EQ(relatos.at(0).linhas, c.linhas) << c.nome;
        } else {
            EXPECT_TRUE(relatos.empty()) << c.nome;
        }
        // The pair whose open failed is free again.
        EXPECT_EQ(dm.pool().Ocupados(), 0) << c.nome;
    }
}

// Follows a failure to the real message window. The window is modal, so the guard does not return
// while it is open, and the reading and closing must be arranged before the guard is called.
TEST_F(Guardas, TheMessageWindowShowsAnAnnexTestsFailureWithItsNumberedLines) {
    Sql("DROP TABLE AA_031ANEXOS_SUBGR");
    const QStringList sql = {"SELECT * FROM AA_031ANEXOS_SUBGR", "WHERE COD_GR = 5"};
    // Taken before the recorder is replaced and after the table is dropped, so the database's
    // answer is already the one the guard will meet.
    const QString esperado =
        QStringLiteral("erro rotina dmarquivosapl::TemAnexoSubGrPaf: ") + MensagemDoBanco(sql);
    // The window itself, offscreen, in place of the recorder.
    const TFrMensBrevanton2::Relator gravador = TFrMensBrevanton2::DefineRelator({});
    // Filled from inside the timer's function through references and checked after the guard has
    // come back, so both live in the test's own scope.
    QString mostrado;
    QStringList linhas;
    // A delay of 0 does not run the function here; it waits for the next event loop, and that is
    // the one the modal window starts inside the guard.
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<TFrMensBrevanton2*>(QApplication::activeModalWidget());
        // With another window in front, or none, nothing is read. The two variables stay empty and
        // the comparisons at the end fail, instead of a null pointer being used.
        if (!w) return;
        // The text and the grid are copied before the button is clicked, while the window is
        // certain to be there.
        mostrado = w->Memo1->toPlainText();
        // Joins the two cells of a row with a blank, number first, which gives entries like 2
        // WHERE COD_GR = 5.
        for (int i = 0; i < w->StringGrid1->rowCount(); ++i)
            linhas << w->StringGrid1->item(i, 0)->text() + QLatin1Char(' ') + w->StringGrid1->item(i, 1)->text();
        w->BitBtn1Click();
    });
    // Should the window not be the active one, it is closed all the same.
    QTimer::singleShot(5000, [] {
        // Takes any dialog and not just the message window, so that an unexpected one cannot block
        // the run for good. It captures no local variables, since the timer may fire after this
        // test has ended; with no modal window the cast gives null and nothing happens.
        if (auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget())) w->reject();
    });
    const QString e = Erro([&] { dm.MotivoNaoExcluirAnexoGrPaf(QStringLiteral("5")); });
    // The reporter is set for the whole class and not for one window, so it would outlast this
    // test. It is put back before the comparisons, and later failures are recorded again instead
    // of opening a window.
    TFrMensBrevanton2::DefineRelator(gravador);
    EXPECT_EQ(e, esperado);
    // The user reads the same text that the caller receives, prefix included.
    EXPECT_EQ(mostrado, esperado);
    // The window numbers the lines from 1 and leaves each line as it was sent.
    EXPECT_EQ(linhas, (QStringList{"1 SELECT * FROM AA_031ANEXOS_SUBGR", "2 WHERE COD_GR = 5"}));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// Compares the guard with its own test instead of a text built here. Both calls use key 3, so they
// run the same statement and get the same database message; any prefix or rewording added by the
// guard would make them differ.
TEST_F(Guardas, AFailingTestReachesTheWindowThroughTheGuardUnchanged) {
    Sql("DROP TABLE AA0121NCM_CAPITULOS");
    const QString viaTeste = Erro([&] { dm.TemNcmCapitulo(QStringLiteral("3")); });
    EXPECT_EQ(Erro([&] { dm.MotivoNaoExcluirNcmSecao(QStringLiteral("3")); }), viaTeste);
    // Equality alone would also hold if neither call failed, so the common text must be shown to
    // be the expected failure.
    EXPECT_TRUE(viaTeste.startsWith(QStringLiteral("ERRO Tdmarquivosapl::TemNcmCapitulo\n"))) << viaTeste;
}

}  // namespace
