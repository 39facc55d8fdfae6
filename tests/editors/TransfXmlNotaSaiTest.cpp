// The transfer of imported output notes into the audit's output tables, on a
// real audit database holding the NF-e store: which notes are listed, what
// each transferred note writes, and that a failing note leaves nothing.

#include "NotaSaiTeste.h"

#include "db/audit/TotaisCaixa.h"
#include "editors/TransfereXmlNotaSai.h"

#include <QThread>

namespace {

const QString kEstab = QStringLiteral("12345678000195");

const QString kNotas = QStringLiteral(
    "SELECT CODIGO, CODIGOESTAB, DATAEMISSAO, DATASAIDA, CODDOCTOFISCAL, NUMEROINI, DESTINATARIO, VLRTOTNOTA, "
    "IMPXML_CODIGONFE, IMPXML_CODIMPORTA, NATOP, CHAVE_NFE, TPNF FROM AUD_SAI000_NOTAS ORDER BY CODIGO");
const QString kItens = QStringLiteral(
    "SELECT CODIGO, CODIGONOTA, COD_PROD_TRIB, CODPRODSERV, QUANTIDADE, VALORUNITPROD, VALORPRODUTO, OUTRAS, "
    "NUMORDEMITEM, CFOP, CST, DEPTO, CONTROLE FROM AUD_SAI001_ITENS ORDER BY CODIGO");
const QString kProdutos = QStringLiteral("SELECT CODIGO, DESCRICAO, UNIDADE, NCM FROM AUD_11_CADPROD ORDER BY CODIGO");
const QString kTributacoes = QStringLiteral(
    "SELECT CODIGO, CODPRODSERV, DATA_INI_VIG, DATA_FIM_VIG, RED_BC, ALIQUOTA, COD_MVA, COD_CATEGORIA, NCM, "
    "COD_SUBGRUPO FROM AUD_11_CADPRODTRIB ORDER BY CODIGO");
const QString kPartes = QStringLiteral(
    "SELECT CODIGO, INSCRICAO, CNPJ, NOME, END_LOGRAD_TIPO, END_LOGRAD_NOME, END_NUMERO, END_BAIRRO, END_CEP, "
    "END_MUNICIPIO, END_UF FROM AUD_04_EMIT_DESTIN ORDER BY CODIGO");

class TransfXmlSai : public NotaSai {
protected:
    void SetUp() override {
        NotaSai::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(dm.AbreBancoXml());
    }
    // The notes the list offers, by CODIGONFE.
    QStringList Listadas(const QString& ordem = QString()) {
        ui::DataSource* ds = dm.AuditCsXmlSaiNaoTranf(kEstab, QString(), ordem);
        const QStringList r = consultateste::Linhas(ds, {"CODIGONFE"});
        dm.FechaQueryGenerico(ds);
        return r;
    }
    ResultadoTransfXmlSai Transfere(std::vector<int>* ordinais = nullptr, const QString& ordem = QString(),
                                    const std::function<void(int)>& aCada = {}) {
        ui::DataSource* ds = dm.AuditCsXmlSaiNaoTranf(kEstab, QString(), ordem);
        TransfereXmlNotaSai t(dm);
        const ResultadoTransfXmlSai r =
            t.Executa(*ds->DataSet(), QStringLiteral("7"), fb::Decimal{18, 0}, [ordinais, &aCada](int n) {
                if (ordinais) ordinais->push_back(n);
                if (aCada) aCada(n);
            });
        dm.FechaQueryGenerico(ds);
        return r;
    }
    // One number asked of the database on a connection of its own.
    static qint64 NumeroNaOutra(const fb::ConnectParams& parametros, const QString& sql) {
        fb::Database outra(parametros);
        outra.Open();
        fb::Query q(outra, &outra.DefaultTransaction());
        q.setSql(sql);
        q.Open();
        const qint64 n = q.Fields(0).AsInt64();
        q.Close();
        outra.DefaultTransaction().Commit();
        outra.Close();
        return n;
    }
    // What a run wrote undone, and the generators set back to 1000, for the
    // next run to write the same keys.
    void DesfazTransferencia() {
        for (const char* t : {"AUD_SAI001_ITENS", "AUD_SAI000_NOTAS", "AUD_11_CADPRODTRIB", "AUD_11_CADPROD",
                              "AUD_04_EMIT_DESTIN"})
            Sql(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        for (const char* g :
             {"GEN_AUD_SAI000_NOTAS", "GEN_AUD_SAI001_ITENS", "GEN_AUD_11_CADPROD", "GEN_AUD_11_CADPRODTRIB"})
            Sql(QStringLiteral("SET GENERATOR %1 TO 1000").arg(QLatin1String(g)));
    }
    // The user connections to the file, the one asking included.
    static int Conexoes(const fb::ConnectParams& parametros) {
        return int(NumeroNaOutra(parametros, QStringLiteral("SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$SYSTEM_FLAG = 0")));
    }
};

TEST_F(TransfXmlSai, WritesEachNoteWithItsPartyProductsAndTaxationRows) {
    // Products already in the register: one with a row in force at every
    // date of the notes, one whose rows ended before the notes and start
    // again after them.
    Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE) VALUES (10, 'PRODUTO VIGENTE', 'UN')");
    Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE) VALUES (11, 'ANTIGO', 'UN')");
    Sql("INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, DATA_INI_VIG, RED_BC, ALIQUOTA) VALUES (50, 10, '2020-01-01', 0, 17)");
    Sql("INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, DATA_INI_VIG, DATA_FIM_VIG, RED_BC, ALIQUOTA) "
        "VALUES (51, 11, '2019-01-01', '2020-12-31', 0, 17)");
    Sql("INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, DATA_INI_VIG, RED_BC, ALIQUOTA) VALUES (52, 11, '2024-06-01', 0, 17)");
    NotasXml({
        // A sale to a new CNPJ customer, and a second sale to it.
        {1, "1", "2024-03-10", "101", "150", "12345678000195", "11222333000181", nullptr, "CLIENTE UM"},
        {2, "1", "2024-03-11", "102", "130", "12345678000195", "11222333000181", nullptr, "CLIENTE UM"},
        // Two sales to one consumer known by CPF only.
        {3, "1", "2024-04-01", "103", "20", "12345678000195", nullptr, "12345678909", "CONSUMIDOR"},
        {4, "1", "2024-04-02", "104", "5", "12345678000195", nullptr, "12345678909", "CONSUMIDOR"},
        // A sale to a new customer whose second item has no description.
        {5, "1", "2024-04-03", "105", "60", "12345678000195", "44555666000177", nullptr, "CLIENTE FALHO"},
        // A third party's entry note to someone else: no output of ours.
        {6, "0", "2024-04-04", "106", "70", "99888777000166", "55444333000122", nullptr, "OUTRA EMPRESA"},
        // A third party's entry note to the establishment (a return).
        {7, "0", "2024-04-05", "107", "40", "99888777000166", "12345678000195", nullptr, "NOSSA EMPRESA"},
    });
    ItensXml({
        {1, 1, "ARROZ", "KG", "10063021", "10", "5", "50"},
        {1, 2, "BALDE", nullptr, "39241000", "1", "100", "100"},
        {2, 1, "BALDE", "", "39241000", "1", "100", "100"},
        {2, 2, "PRODUTO VIGENTE", "UN", "11111111", "3", "10", "30"},
        {3, 1, "ANTIGO", "UN", "84715010", "2", "10", "20"},
        {4, 1, "ARROZ", "KG", "10063021", "1", "5", "5"},
        {5, 1, "FEIJAO", "KG", "07133319", "6", "5", "30"},
        {5, 2, "", "UN", "07133319", "1", "30", "30"},
        {6, 1, "NAO VEM", "UN", "1", "1", "70", "70"},
        {7, 1, "DEVOLVIDO", "UN", "22021000", "4", "10", "40"},
    });
    ASSERT_EQ(Listadas(), (QStringList{"1", "2", "3", "4", "5", "7"}));

    std::vector<int> ordinais;
    const ResultadoTransfXmlSai r = Transfere(&ordinais);
    EXPECT_EQ(r.transferidas, 5);
    EXPECT_EQ(r.falhas, 1);
    ASSERT_EQ(r.erros.size(), 1);
    EXPECT_EQ(r.erros[0], QStringLiteral("ERRO ROTINA TFrEditaNotaSai::Button2Click, FASE VERIFICA PRODUTO CADASTRADO\n "
                                         "nota 105 (CODIGONFE 5): ítem sem descrição do produto"));
    EXPECT_EQ(ordinais, (std::vector<int>{1, 2, 3, 4, 5, 6}));

    // Headers: keys in list order, the failed note's key (1005) spent (and
    // its two item keys, 1007 and 1008, taken together); the
    // exit date is the emission date; the counterpart is the recipient of a
    // sale and the issuer of the return.
    EXPECT_EQ(Linhas(kNotas), (QStringList{
                                  "1001|7|10/03/2024|10/03/2024|55|101|11222333000181|150|1|3|VENDA|NFe1|",
                                  "1002|7|11/03/2024|11/03/2024|55|102|11222333000181|130|2|3|VENDA|NFe2|",
                                  "1003|7|01/04/2024|01/04/2024|55|103|12345678909|20|3|3|VENDA|NFe3|",
                                  "1004|7|02/04/2024|02/04/2024|55|104|12345678909|5|4|3|VENDA|NFe4|",
                                  "1006|7|05/04/2024|05/04/2024|55|107|99888777000166|40|7|3|VENDA|NFe7|",
                              }));
    // One register row per party, the CPF consumer found again by its key;
    // the failed note's customer is not there.
    EXPECT_EQ(Linhas(kPartes), (QStringList{
                                   "12345678909|0||CONSUMIDOR||RUA A|10|CENTRO|69900000|CAPITAL|QZ",
                                   "11222333000181|0|11222333000181|CLIENTE UM||RUA A|10|CENTRO|69900000|CAPITAL|QZ",
                                   "99888777000166|123456789|99888777000166|EMITENTE 7|||||||QZ",
                               }));
    // The two items without unit share one product; FEIJAO (1003) went with
    // its note.
    EXPECT_EQ(Linhas(kProdutos), (QStringList{"10|PRODUTO VIGENTE|UN|", "11|ANTIGO|UN|", "1001|ARROZ|KG|10063021",
                                              "1002|BALDE||39241000", "1004|DEVOLVIDO|UN|22021000"}));
    // New products get a row from 01/01/2000; ANTIGO gets one that fills the
    // gap between its rows: from the day after 31/12/2020 to the day before
    // 01/06/2024.
    EXPECT_EQ(Linhas(kTributacoes), (QStringList{
                                        "50|10|01/01/2020||0|17||||",
                                        "51|11|01/01/2019|31/12/2020|0|17||||",
                                        "52|11|01/06/2024||0|17||||",
                                        "1001|1001|01/01/2000||0|18|||10063021|",
                                        "1002|1002|01/01/2000||0|18|||39241000|",
                                        "1003|11|01/01/2021|31/05/2024|0|18|||84715010|",
                                        "1005|1004|01/01/2000||0|18|||22021000|",
                                    }));
    EXPECT_EQ(Linhas(kItens), (QStringList{
                                  "1001|1001|1001|1001|10|5|50|0|1|5102|00|0|",
                                  "1002|1001|1002|1002|1|100|100|0|2|5102|00|0|",
                                  "1003|1002|1002|1002|1|100|100|0|1|5102|00|0|",
                                  "1004|1002|50|10|3|10|30|0|2|5102|00|0|",
                                  "1005|1003|1003|11|2|10|20|0|1|5102|00|0|",
                                  "1006|1004|1001|1001|1|5|5|0|1|5102|00|0|",
                                  "1009|1006|1005|1004|4|10|40|0|1|5102|00|0|",
                              }));
    // Only the failed note is offered again.
    EXPECT_EQ(Listadas(), QStringList{"5"});
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// A list that keeps its rows gives each note's columns as the note is
// written; a forward-only one only as it passes, and the run keeps them:
// both write the same rows.
// The cash book's totals by day, which each note's trigger adds to: the run
// leaves a row a day, each day's the sum of its notes.
TEST_F(TransfXmlSai, TheRunLeavesTheCashTotalsARowADay) {
    NotasXml({
        {1, "1", "2024-03-10", "101", "150", "12345678000195", "11222333000181", nullptr, "CLIENTE UM"},
        {2, "1", "2024-03-10", "102", "130", "12345678000195", "11222333000181", nullptr, "CLIENTE UM"},
        {3, "1", "2024-03-11", "103", "20", "12345678000195", "11222333000181", nullptr, "CLIENTE UM"},
    });
    ItensXml({{1, 1, "ARROZ", "KG", "10063021", "10", "5", "50"},
              {2, 1, "ARROZ", "KG", "10063021", "10", "5", "50"},
              {3, 1, "ARROZ", "KG", "10063021", "10", "5", "50"}});
    // The totals as an opening prepares them.
    aud.DefaultTransaction().Commit();
    PreparaTotaisCaixa(aud);
    aud.DefaultTransaction().EnsureStarted();
    ASSERT_TRUE(TotaisCaixaEmUso(aud));
    EXPECT_EQ(Transfere().transferidas, 3);
    EXPECT_EQ(Linhas("SELECT MODELO, DATA, CAST(VALOR AS DECIMAL(18,2)) FROM AUD_CAIXA_TOTDIA WHERE MODELO > 0 "
                     "ORDER BY MODELO, DATA"),
              Linhas("SELECT M.N, A.DATAEMISSAO, CAST(SUM(A.VLRTOTNOTA) AS DECIMAL(18,2)) FROM AUD_SAI000_NOTAS A "
                     "CROSS JOIN (SELECT 1 AS N FROM RDB$DATABASE UNION ALL SELECT 2 FROM RDB$DATABASE) M "
                     "GROUP BY 1, 2 ORDER BY 1, 2"));
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM AUD_CAIXA_TOTDIA WHERE MODELO = 1"), QStringList{"2"});
}

TEST_F(TransfXmlSai, AForwardOnlyListWritesWhatAListKeepingItsRowsWrites) {
    NotasXml({
        {1, "1", "2024-03-10", "101", "150", "12345678000195", "11222333000181", nullptr, "CLIENTE UM"},
        {2, "1", "2024-04-01", "103", "20", "12345678000195", nullptr, "12345678909", "CONSUMIDOR"},
        {3, "0", "2024-04-05", "107", "40", "99888777000166", "12345678000195", nullptr, "NOSSA EMPRESA"},
    });
    ItensXml({
        {1, 1, "ARROZ", "KG", "10063021", "10", "5", "50"},
        {1, 2, "BALDE", nullptr, "39241000", "1", "100", "100"},
        {2, 1, "ARROZ", "KG", "10063021", "4", "5", "20"},
        {3, 1, "DEVOLVIDO", "UN", "22021000", "4", "10", "40"},
    });
    EXPECT_EQ(Transfere().transferidas, 3);
    const QStringList notas = Linhas(kNotas), itens = Linhas(kItens), partes = Linhas(kPartes),
                      produtos = Linhas(kProdutos);
    ASSERT_EQ(notas.size(), 3);
    DesfazTransferencia();

    ui::DataSource* ds = dm.AuditCsXmlSaiNaoTranf(kEstab, QString(), QString());
    fb::Query& daGrade = *ds->DataSet();
    fb::Query lista(*dm.db(), dm.tr());
    lista.setUniDirectional(true);
    lista.SQL() = std::as_const(daGrade).SQL();
    for (int p = 0; p < daGrade.ParamCount(); ++p) lista.Params(p).value = daGrade.Params(p).value;
    dm.FechaQueryGenerico(ds);
    lista.Open();
    TransfereXmlNotaSai t(dm);
    const ResultadoTransfXmlSai r = t.Executa(lista, QStringLiteral("7"), fb::Decimal{18, 0}, {});
    lista.Close();
    EXPECT_EQ(r.transferidas, 3);
    EXPECT_TRUE(r.erros.isEmpty()) << r.erros.join(u'\n').toStdString();
    EXPECT_EQ(Linhas(kNotas), notas);
    EXPECT_EQ(Linhas(kItens), itens);
    EXPECT_EQ(Linhas(kPartes), partes);
    EXPECT_EQ(Linhas(kProdutos), produtos);
}

TEST_F(TransfXmlSai, ANoteThatCannotBeWrittenLeavesNothingAndTheRunGoesOn) {
    struct Caso {
        const char* nome;
        NotaXml nota;
        const char* fase;
        const char* motivo;
    };
    const Caso casos[] = {
        // A recipient with neither CNPJ nor CPF is a party abroad, registered
        // as such; a note without recipient has no counterpart at all.
        {"note without recipient", {1, "1", "2024-03-10", "101", "10", "12345678000195", nullptr, nullptr, "X", "100", "55", true},
         "EMITENTE DESTINATARIO", "a nota não traz CNPJ nem CPF do destinatário"},
        {"note number that is no number", {2, "1", "2024-03-10", "1O2", "10", "12345678000195", "11222333000181", nullptr, "X"},
         "CADASTRA NOTA", "número da nota não é um número: '1O2'"},
        {"note without emission date", {3, "1", nullptr, "103", "10", "12345678000195", "11222333000181", nullptr, "X"},
         "EMITENTE DESTINATARIO", "nota sem data de emissão"},
    };
    for (const Caso& c : casos) NotasXml({c.nota});
    // A good note after them is still written.
    NotasXml({{9, "1", "2024-03-12", "109", "10", "12345678000195", "11222333000181", nullptr, "CLIENTE"}});
    ItensXml({{1, 1, "ARROZ", "KG", "1", "1", "10", "10"},
              {2, 1, "ARROZ", "KG", "1", "1", "10", "10"},
              {3, 1, "ARROZ", "KG", "1", "1", "10", "10"},
              {9, 1, "ARROZ", "KG", "1", "1", "10", "10"}});
    const ResultadoTransfXmlSai r = Transfere();
    EXPECT_EQ(r.transferidas, 1);
    EXPECT_EQ(r.falhas, 3);
    ASSERT_EQ(r.erros.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const Caso& c = casos[i];
        EXPECT_EQ(r.erros[i], QStringLiteral("ERRO ROTINA TFrEditaNotaSai::Button2Click, FASE ") + QLatin1String(c.fase) +
                                  QStringLiteral("\n nota ") + QLatin1String(c.nota.nnf ? c.nota.nnf : "") +
                                  QStringLiteral(" (CODIGONFE ") + QString::number(c.nota.codigo) + QStringLiteral("): ") +
                                  QString::fromUtf8(c.motivo))
            << c.nome;
    }
    // Of the failed notes nothing stayed: not even the party of the second.
    EXPECT_EQ(Linhas(QStringLiteral("SELECT IMPXML_CODIGONFE, DESTINATARIO FROM AUD_SAI000_NOTAS")),
              QStringList{"9|11222333000181"});
    EXPECT_EQ(Conta(QStringLiteral("AUD_SAI001_ITENS")), 1);
    EXPECT_EQ(Conta(QStringLiteral("AUD_11_CADPROD")), 1);
    EXPECT_EQ(Conta(QStringLiteral("AUD_11_CADPRODTRIB")), 1);
    EXPECT_EQ(Conta(QStringLiteral("AUD_04_EMIT_DESTIN")), 1);
    EXPECT_EQ(Listadas(), (QStringList{"1", "2", "3"}));
}

// A list of many ranges of notes: the ranges after the first are read ahead
// on a connection of the run's own while it writes the one before, and the
// run writes exactly what it writes when every range is read by the run
// itself (here, because the reading connection cannot open): the same notes,
// keys, items in the same order with each CST, products, taxation rows,
// parties and failures. The list is taken in the order of the keys, and in
// an order that goes from range to range and back; a range whose one note
// fails before its items are read is never taken from the reading ahead.
TEST_F(TransfXmlSai, RangesReadAheadWriteWhatReadingThemInTheRunWrites) {
    // Keys 1..260 (two blocks: 200 notes at most in one), one note far
    // away whose recipient has neither CNPJ nor CPF, and 190 notes past it
    // (each block spans less than 2000 keys). 1 to 3 items a note, stored
    // in reverse order of their numbers; every 11th note's first item has
    // two ICMS groups, every 13th note's second item none.
    Sql(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE K INTEGER; DECLARE J INTEGER; DECLARE N INTEGER; BEGIN "
        "K = 1; WHILE (K <= 7789) DO BEGIN "
        "IF (K <= 260 OR K = 5000 OR K >= 7600) THEN BEGIN "
        "INSERT INTO X001_IDE (CODIGONFE, CODIMPORTACAO, ID, NATOP, MOD, TPNF, DEMI, NNF) VALUES (:K, 3, 'NFe' || :K, "
        "'VENDA', '55', '1', DATEADD(MOD(:K, 3) DAY TO DATE '2024-03-01'), :K); "
        "INSERT INTO X000_ARQXML (CODIGONFE, CODIGOIMP, NOMEARQ, CSTAT_PROT) VALUES (:K, 3, 'nota' || :K || '.xml', '100'); "
        "INSERT INTO X010_EMIT (CODIGONFE, CNPJ, XNOME, IE, UF) VALUES (:K, '12345678000195', 'NOSSA EMPRESA', "
        "'12.345.678-9', 'QZ'); "
        "INSERT INTO X014_DEST (CODIGONFE, CNPJ, XNOME, XLGR, NRO, XBAIRRO, XMUN, UF, CEP) VALUES (:K, "
        "IIF(:K = 5000, NULL, LPAD(11222333000100 + MOD(:K, 7), 14, '0')), 'CLIENTE ' || MOD(:K, 7), 'RUA A', '10', "
        "'CENTRO', 'CAPITAL', 'QZ', '69900000'); "
        "INSERT INTO X301_ICMSTOT (CODIGONFE, VNF) VALUES (:K, :K); "
        "N = 1 + MOD(:K, 3); J = 1; WHILE (J <= N) DO BEGIN "
        "INSERT INTO X111_PROD (CODIGO, CODIGONFE, EMIT_CNPJ_CPF, NITEM, CPROD, XPROD, UCOM, NCM, CFOP, QCOM, VUNCOM, "
        "VPROD, VOUTRO) VALUES (:K * 10 + :J, :K, 0, :N + 1 - :J, 'C' || :J, 'PRODUTO ' || MOD(:K + :J, 5), "
        "IIF(MOD(:K + :J, 2) = 0, 'UN', 'KG'), '22021000', 5102, :J, 2, :K + :J, 0); "
        "IF (NOT (MOD(:K, 13) = 0 AND J = 2)) THEN INSERT INTO X150_DET_ICMS (CODIGONFE, CODIGOITEM, IDDET, CST) "
        "VALUES (:K, :K * 10 + :J, :J, IIF(MOD(:J, 2) = 0, '20', '00')); "
        "IF (MOD(:K, 11) = 0 AND J = 1) THEN INSERT INTO X150_DET_ICMS (CODIGONFE, CODIGOITEM, IDDET, CST) "
        "VALUES (:K, :K * 10 + :J, :J, '40'); "
        "J = J + 1; END END "
        "K = K + 1; END END"));
    // What the store's item view gives of the notes written: each item once
    // for every ICMS group, once when it has none.
    const int itensEsperados =
        Linhas(QStringLiteral("SELECT COUNT(*) FROM X111_PROD P LEFT JOIN X150_DET_ICMS I ON I.CODIGOITEM = P.CODIGO "
                              "WHERE P.CODIGONFE <> 5000"))
            .value(0)
            .toInt();
    ASSERT_GT(itensEsperados, 900);
    const QStringList tabelas = {kNotas, kItens, kProdutos, kTributacoes, kPartes};
    // Other connections to the file: the run's reading one is counted while
    // it lives.
    const fb::ConnectParams parametros = aud.params();
    const auto numeroNaOutra = [&parametros](const QString& sql) { return NumeroNaOutra(parametros, sql); };
    const auto conexoes = [&parametros] { return Conexoes(parametros); };
    // The store's item rows the run's own connection has read so far.
    const int minhaConexao = Linhas(QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE")).value(0).toInt();
    const auto itensLidosNaRun = [&numeroNaOutra, minhaConexao] {
        return numeroNaOutra(
            QStringLiteral(
                "SELECT COALESCE( SUM( R.MON$RECORD_IDX_READS + R.MON$RECORD_SEQ_READS ), 0 ) FROM MON$TABLE_STATS T JOIN "
                "MON$RECORD_STATS R ON R.MON$STAT_ID = T.MON$RECORD_STAT_ID JOIN MON$ATTACHMENTS A ON A.MON$STAT_ID = "
                "T.MON$STAT_ID WHERE A.MON$ATTACHMENT_ID = %1 AND T.MON$TABLE_NAME = 'X111_PROD'")
                .arg(minhaConexao));
    };
    struct Execucao {
        ResultadoTransfXmlSai r;
        std::vector<int> ordinais;
        std::vector<QStringList> linhas;
        int conexoesDuranteARun = 0;
        qint64 itensLidos = 0;  // by the run's connection
    };
    const auto executa = [&](const QString& ordem, bool lendoAdiante) {
        // A file that is not there: the reading connection does not open.
        if (!lendoAdiante) aud.params().databaseName = pasta.file(QStringLiteral("NAO_HA.GDB"));
        const int base = conexoes();
        const qint64 lidos = itensLidosNaRun();
        Execucao e;
        e.r = Transfere(&e.ordinais, ordem, [&](int n) {
            if (n == 300) e.conexoesDuranteARun = conexoes() - base;
        });
        aud.params() = parametros;
        e.itensLidos = itensLidosNaRun() - lidos;
        for (const QString& t : tabelas) e.linhas.push_back(Linhas(t));
        DesfazTransferencia();
        return e;
    };
    const QString falhaDa5000 = QStringLiteral(
        "ERRO ROTINA TFrEditaNotaSai::Button2Click, FASE EMITENTE DESTINATARIO\n nota 5000 (CODIGONFE 5000): a nota não "
        "traz CNPJ nem CPF do destinatário");
    for (const QString& ordem : {QString(), QStringLiteral("A.DEMI, A.CODIGONFE")}) {
        SCOPED_TRACE(ordem.toStdString());
        const Execucao adiante = executa(ordem, true);
        const Execucao naRun = executa(ordem, false);
        EXPECT_EQ(adiante.conexoesDuranteARun, 1);
        EXPECT_EQ(naRun.conexoesDuranteARun, 0);
        // The run's connection read the store's rows of fewer ranges: the
        // others were taken from the reading ahead.
        EXPECT_GT(naRun.itensLidos, 0);
        EXPECT_LT(adiante.itensLidos, naRun.itensLidos);
        for (const Execucao* e : {&adiante, &naRun}) {
            EXPECT_EQ(e->r.transferidas, 450);
            EXPECT_EQ(e->r.falhas, 1);
            EXPECT_EQ(e->r.erros, QStringList{falhaDa5000});
            EXPECT_EQ(e->ordinais.size(), size_t(451));
            ASSERT_EQ(e->linhas.size(), size_t(5));
            EXPECT_EQ(e->linhas[0].size(), 450);
            EXPECT_EQ(e->linhas[1].size(), itensEsperados);
        }
        for (size_t t = 0; t < tabelas.size(); ++t) EXPECT_EQ(adiante.linhas[t], naRun.linhas[t]) << tabelas[t].toStdString();
    }
    // The last run left nothing: the notes are listed again.
    EXPECT_EQ(Listadas().size(), 451);
}

// The keys of a block of notes are drawn as one draw of the whole block would
// give them, however its notes fare: each block's note and item keys follow
// those of the block before it, whole, even when notes fail before their
// items are read (a whole range of them, or the run's last range), and the
// generators end where the blocks' draws leave them. The list is taken in the
// order of the keys and in one that goes from block to block and back, each
// with the reading ahead and without it. A writer drawing item keys while the
// run goes leaves its keys to itself.
TEST_F(TransfXmlSai, EachBlockOfNotesTakesTheKeysOneDrawOfTheBlockGives) {
    // Notes 1..60 and 5001..5020 (two blocks: their keys lie more than 2000
    // apart), 0 to 3 items a note, one ICMS group an item and two for note
    // 33's. Without emission date, failing before their items are read: 1, 2,
    // 7..10 (a whole range), 59, 60, and 5013..5020 (the run's last range).
    // Note 30's first item has no description: it fails after its keys.
    Sql(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE K INTEGER; DECLARE J INTEGER; DECLARE N INTEGER; BEGIN "
        "K = 1; WHILE (K <= 5020) DO BEGIN "
        "IF (K <= 60 OR K > 5000) THEN BEGIN "
        "INSERT INTO X001_IDE (CODIGONFE, CODIMPORTACAO, ID, NATOP, MOD, TPNF, DEMI, NNF) VALUES (:K, 3, 'NFe' || :K, "
        "'VENDA', '55', '1', IIF(:K IN (1, 2, 7, 8, 9, 10, 59, 60) OR :K >= 5013, NULL, "
        "DATEADD(MOD(:K, 3) DAY TO DATE '2024-03-01')), :K); "
        "INSERT INTO X000_ARQXML (CODIGONFE, CODIGOIMP, NOMEARQ, CSTAT_PROT) VALUES (:K, 3, 'nota' || :K || '.xml', '100'); "
        "INSERT INTO X010_EMIT (CODIGONFE, CNPJ, XNOME, IE, UF) VALUES (:K, '12345678000195', 'NOSSA EMPRESA', "
        "'12.345.678-9', 'QZ'); "
        "INSERT INTO X014_DEST (CODIGONFE, CNPJ, XNOME, XLGR, NRO, XBAIRRO, XMUN, UF, CEP) VALUES (:K, "
        "LPAD(11222333000100 + MOD(:K, 7), 14, '0'), 'CLIENTE ' || MOD(:K, 7), 'RUA A', '10', 'CENTRO', 'CAPITAL', "
        "'QZ', '69900000'); "
        "INSERT INTO X301_ICMSTOT (CODIGONFE, VNF) VALUES (:K, :K); "
        "N = MOD(:K, 4); J = 1; WHILE (J <= N) DO BEGIN "
        "INSERT INTO X111_PROD (CODIGO, CODIGONFE, EMIT_CNPJ_CPF, NITEM, CPROD, XPROD, UCOM, NCM, CFOP, QCOM, VUNCOM, "
        "VPROD, VOUTRO) VALUES (:K * 10 + :J, :K, 0, :J, 'C' || :J, IIF(:K = 30 AND :J = 1, ' ', 'PRODUTO ' || "
        "MOD(:K + :J, 5)), 'UN', '22021000', 5102, 1, 2, 2, 0); "
        "INSERT INTO X150_DET_ICMS (CODIGONFE, CODIGOITEM, IDDET, CST) VALUES (:K, :K * 10 + :J, :J, '00'); "
        "IF (:K = 33) THEN INSERT INTO X150_DET_ICMS (CODIGONFE, CODIGOITEM, IDDET, CST) VALUES (:K, :K * 10 + :J, :J, "
        "'40'); "
        "J = J + 1; END END "
        "K = K + 1; END END"));
    // Note 45 has two recipient groups: it is listed twice, and written twice.
    Sql(QStringLiteral("INSERT INTO X014_DEST (CODIGONFE, CNPJ, XNOME, XLGR, NRO, XBAIRRO, XMUN, UF, CEP) VALUES (45, "
                       "'11222333000103', 'CLIENTE 3', 'RUA A', '10', 'CENTRO', 'CAPITAL', 'QZ', '69900000')"));
    // Each note's item rows as the run writes them: one for each ICMS group.
    QHash<qint64, qint64> linhasDe;
    for (const QString& l : Linhas(QStringLiteral(
             "SELECT P.CODIGONFE, COUNT(*) FROM X111_PROD P JOIN X150_DET_ICMS I ON I.CODIGOITEM = P.CODIGO "
             "GROUP BY P.CODIGONFE")))
        linhasDe.insert(l.section('|', 0, 0).toLongLong(), l.section('|', 1, 1).toLongLong());
    const auto semData = [](qint64 k) {
        return k == 1 || k == 2 || (k >= 7 && k <= 10) || k == 59 || k == 60 || k >= 5013;
    };
    const auto bloco = [](qint64 k) { return k < 5000 ? 0 : 1; };
    // What one draw a block gives: its listed notes' note keys and item rows'
    // item keys, handed out in the order the notes take them.
    struct Esperado {
        QStringList notas, itens;  // CODIGONFE|key, in key order
        qint64 geradorNotas = 0, geradorItens = 0;
    };
    const auto espera = [&](const QStringList& lista) {
        qint64 notasDo[2] = {}, itensDo[2] = {};
        for (const QString& t : lista) {
            ++notasDo[bloco(t.toLongLong())];
            itensDo[bloco(t.toLongLong())] += linhasDe.value(t.toLongLong());
        }
        Esperado e;
        qint64 nota = 1000, item = 1000, proximaNota = 0, proximoItem = 0;
        int reservado = -1;
        for (const QString& t : lista) {
            const qint64 k = t.toLongLong();
            if (semData(k)) continue;
            if (bloco(k) != reservado) {
                if (reservado >= 0) {
                    nota += notasDo[reservado];
                    item += itensDo[reservado];
                }
                reservado = bloco(k);
                proximaNota = nota + 1;
                proximoItem = item + 1;
            }
            const qint64 chave = proximaNota++;
            const qint64 primeiro = proximoItem;
            proximoItem += linhasDe.value(k);
            if (k == 30) continue;
            e.notas << t + '|' + QString::number(chave);
            for (qint64 i = primeiro; i < proximoItem; ++i) e.itens << t + '|' + QString::number(i);
        }
        e.geradorNotas = nota + notasDo[reservado];
        e.geradorItens = item + itensDo[reservado];
        std::sort(e.notas.begin(), e.notas.end(), [](const QString& a, const QString& b) {
            return a.section('|', 1, 1).toLongLong() < b.section('|', 1, 1).toLongLong();
        });
        return e;
    };
    const QString kChavesNotas =
        QStringLiteral("SELECT IMPXML_CODIGONFE, CODIGO FROM AUD_SAI000_NOTAS ORDER BY CODIGO");
    const QString kChavesItens = QStringLiteral(
        "SELECT N.IMPXML_CODIGONFE, I.CODIGO FROM AUD_SAI001_ITENS I JOIN AUD_SAI000_NOTAS N ON "
        "N.CODIGO = I.CODIGONOTA ORDER BY I.CODIGO");
    const QString kGeradores =
        QStringLiteral("SELECT GEN_ID(GEN_AUD_SAI000_NOTAS, 0), GEN_ID(GEN_AUD_SAI001_ITENS, 0) FROM RDB$DATABASE");
    const fb::ConnectParams parametros = aud.params();
    DesfazTransferencia();
    const int falhas = 17;  // 16 without date, and note 30
    for (const QString& ordem : {QString(), QStringLiteral("A.DEMI, A.CODIGONFE")}) {
        const QStringList lista = Listadas(ordem);
        ASSERT_EQ(lista.size(), 81);
        const Esperado e = espera(lista);
        for (const bool lendoAdiante : {true, false}) {
            SCOPED_TRACE(ordem.toStdString() + (lendoAdiante ? " reading ahead" : " reading in the run"));
            if (!lendoAdiante) aud.params().databaseName = pasta.file(QStringLiteral("NAO_HA.GDB"));
            const ResultadoTransfXmlSai r = Transfere(nullptr, ordem);
            aud.params() = parametros;
            EXPECT_EQ(r.transferidas, 81 - falhas);
            EXPECT_EQ(r.falhas, falhas);
            EXPECT_EQ(Linhas(kChavesNotas), e.notas);
            EXPECT_EQ(Linhas(kChavesItens), e.itens);
            EXPECT_EQ(Linhas(kGeradores),
                      QStringList{QString::number(e.geradorNotas) + '|' + QString::number(e.geradorItens)});
            DesfazTransferencia();
        }
    }
    // Another writer draws five item keys while the run writes note 20.
    const Esperado e = espera(Listadas());
    qint64 deOutro = 0;
    const ResultadoTransfXmlSai r = Transfere(nullptr, QString(), [&](int n) {
        if (n == 20)
            deOutro =
                NumeroNaOutra(parametros, QStringLiteral("SELECT GEN_ID(GEN_AUD_SAI001_ITENS, 5) FROM RDB$DATABASE"));
    });
    EXPECT_EQ(r.transferidas, 81 - falhas);
    ASSERT_GT(deOutro, 1000);
    const QStringList itens = Linhas(kChavesItens);
    EXPECT_EQ(itens.size(), e.itens.size());
    // None of the other writer's keys deOutro - 4 .. deOutro.
    for (const QString& l : itens)
        EXPECT_FALSE(std::abs(l.section('|', 1, 1).toLongLong() - (deOutro - 2)) <= 2) << l.toStdString();
    EXPECT_EQ(Linhas(kChavesNotas), e.notas);
    EXPECT_EQ(Linhas(kGeradores),
              QStringList{QString::number(e.geradorNotas) + '|' + QString::number(e.geradorItens + 5)});
}

// A list whose notes all fall in one range is read by the run alone: no
// reading connection is opened for it.
TEST_F(TransfXmlSai, AListOfOneRangeOpensNoReadingConnection) {
    // The first range of a run holds one note.
    NotasXml({{1, "1", "2024-03-10", "101", "10", "12345678000195", "11222333000181", nullptr, "CLIENTE UM"}});
    ItensXml({{1, 1, "ARROZ", "KG", "1", "1", "10", "10"}, {1, 2, "FEIJAO", "KG", "1", "2", "10", "20"}});
    const fb::ConnectParams parametros = aud.params();
    const int base = Conexoes(parametros);
    std::vector<int> durante;
    const auto conta = [&](int) { durante.push_back(Conexoes(parametros) - base); };
    EXPECT_EQ(Transfere(nullptr, QString(), conta).transferidas, 1);
    EXPECT_EQ(durante, (std::vector<int>{0}));
    EXPECT_EQ(Conta(QStringLiteral("AUD_SAI001_ITENS")), 2);
}

// A list of three notes, all in one block of keys, is still read in ranges:
// the ones after the first note's come from a reading connection of the
// run's own, which opens while the run goes.
TEST_F(TransfXmlSai, TheNotesOfOneBlockAreReadAheadRangeByRange) {
    NotasXml({{1, "1", "2024-03-10", "101", "10", "12345678000195", "11222333000181", nullptr, "CLIENTE UM"},
              {2, "1", "2024-03-11", "102", "20", "12345678000195", "11222333000181", nullptr, "CLIENTE UM"},
              {3, "1", "2024-03-12", "103", "30", "12345678000195", "11222333000181", nullptr, "CLIENTE UM"}});
    ItensXml({{1, 1, "ARROZ", "KG", "1", "1", "10", "10"},
              {2, 1, "FEIJAO", "KG", "1", "2", "10", "20"},
              {3, 1, "MILHO", "KG", "1", "3", "10", "30"}});
    const fb::ConnectParams parametros = aud.params();
    const int base = Conexoes(parametros);
    bool abriu = false;
    // At the first note, up to five seconds for the reading connection.
    const auto espera = [&](int n) {
        for (int i = 0; n == 1 && !abriu && i < 100; ++i) {
            abriu = Conexoes(parametros) - base == 1;
            if (!abriu) QThread::msleep(50);
        }
    };
    EXPECT_EQ(Transfere(nullptr, QString(), espera).transferidas, 3);
    EXPECT_TRUE(abriu);
    EXPECT_EQ(Conta(QStringLiteral("AUD_SAI001_ITENS")), 3);
}

TEST_F(TransfXmlSai, ARegisteredPartyIsLeftAsItIs) {
    Sql("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, CNPJ, NOME) VALUES (11222333000181, 5, 11222333000181, "
        "'NOME DO CADASTRO')");
    NotasXml({{1, "1", "2024-03-10", "101", "10", "12345678000195", "11222333000181", nullptr, "NOME DA NOTA"}});
    ItensXml({{1, 1, "ARROZ", "KG", "1", "1", "10", "10"}});
    EXPECT_EQ(Transfere().transferidas, 1);
    EXPECT_EQ(Linhas(QStringLiteral("SELECT CODIGO, INSCRICAO, NOME FROM AUD_04_EMIT_DESTIN")),
              QStringList{"11222333000181|5|NOME DO CADASTRO"});
    EXPECT_EQ(Linhas(QStringLiteral("SELECT DESTINATARIO FROM AUD_SAI000_NOTAS")), QStringList{"11222333000181"});
}

TEST_F(TransfXmlSai, NotesFarApartInTheStoreEachGetTheirOwnItemsInNumberOrder) {
    NotasXml({
        {1, "1", "2024-03-10", "101", "30", "12345678000195", "11222333000181", nullptr, "CLIENTE UM"},
        // Far from the first in the store's keys, with a note of someone
        // else between them.
        {2600, "1", "2024-03-11", "102", "10", "12345678000195", "11222333000181", nullptr, "CLIENTE UM"},
        {2650, "0", "2024-03-11", "900", "70", "99888777000166", "55444333000122", nullptr, "OUTRA EMPRESA"},
        // A note without items.
        {2700, "1", "2024-03-12", "103", "0", "12345678000195", "11222333000181", nullptr, "CLIENTE UM"},
    });
    // The first note's items stored in reverse order of their numbers.
    ItensXml({{1, 2, "FEIJAO", "KG", "1", "2", "10", "20"},
              {1, 1, "ARROZ", "KG", "1", "1", "10", "10"},
              {2650, 1, "NAO VEM", "UN", "1", "1", "70", "70"},
              {2600, 1, "ARROZ", "KG", "1", "1", "10", "10"}});
    const ResultadoTransfXmlSai r = Transfere();
    EXPECT_EQ(r.transferidas, 3);
    EXPECT_TRUE(r.erros.isEmpty()) << r.erros.join('\n').toStdString();
    EXPECT_EQ(Linhas(QStringLiteral("SELECT CODIGO, IMPXML_CODIGONFE, NUMEROINI FROM AUD_SAI000_NOTAS ORDER BY CODIGO")),
              (QStringList{"1001|1|101", "1002|2600|102", "1003|2700|103"}));
    // ARROZ (1001) first by its number, FEIJAO (1002) second; the second
    // note's ARROZ is the same product.
    EXPECT_EQ(Linhas(QStringLiteral("SELECT CODIGO, CODIGONOTA, CODPRODSERV, NUMORDEMITEM, VALORPRODUTO FROM AUD_SAI001_ITENS "
                                    "ORDER BY CODIGO")),
              (QStringList{"1001|1001|1001|1|10", "1002|1001|1002|2|20", "1003|1002|1001|1|10"}));
    EXPECT_EQ(Linhas(QStringLiteral("SELECT CODIGO, DESCRICAO FROM AUD_11_CADPROD ORDER BY CODIGO")),
              (QStringList{"1001|ARROZ", "1002|FEIJAO"}));
}

// An item's CST is that of its ICMS group, as the store's item view joins
// them: an item without a group has none, one with two groups is written
// once with each; items of one range of notes whose keys lie far apart each
// find their own group.
TEST_F(TransfXmlSai, EachItemIsWrittenWithTheCstOfEachIcmsGroupOfItsKey) {
    NotasXml({{1, "1", "2024-03-10", "101", "60", "12345678000195", "11222333000181", nullptr, "CLIENTE UM"},
              {2, "1", "2024-03-11", "102", "40", "12345678000195", "11222333000181", nullptr, "CLIENTE UM"}});
    const auto item = [this](int codigo, int nota, int nitem, const char* xprod) {
        Sql(QStringLiteral("INSERT INTO X111_PROD (CODIGO, CODIGONFE, EMIT_CNPJ_CPF, NITEM, XPROD, UCOM, CFOP, QCOM, "
                           "VUNCOM, VPROD, VOUTRO) VALUES (%1, %2, 0, %3, '%4', 'UN', 5102, 1, 10, 10, 0)")
                .arg(codigo)
                .arg(nota)
                .arg(nitem)
                .arg(QLatin1String(xprod)));
    };
    const auto icms = [this](int nota, int codigoItem, const char* cst) {
        Sql(QStringLiteral("INSERT INTO X150_DET_ICMS (CODIGONFE, CODIGOITEM, IDDET, CST) VALUES (%1, %2, 1, '%3')")
                .arg(nota)
                .arg(codigoItem)
                .arg(QLatin1String(cst)));
    };
    item(10, 1, 1, "ARROZ");
    item(11, 1, 2, "FEIJAO");  // no ICMS group
    item(500, 1, 3, "MILHO");  // two groups, far from the other keys
    item(12, 2, 1, "SAL");
    icms(1, 10, "00");
    // Stored against the order of their CSTs: the item is written once for
    // each group in the order the store gives them.
    icms(1, 500, "41");
    icms(1, 500, "40");
    icms(2, 12, "60");
    // A group of an item of no note, between the listed keys.
    icms(3, 13, "90");
    const ResultadoTransfXmlSai r = Transfere();
    EXPECT_EQ(r.transferidas, 2);
    EXPECT_TRUE(r.erros.isEmpty()) << r.erros.join('\n').toStdString();
    EXPECT_EQ(Linhas(QStringLiteral("SELECT N.NUMEROINI, I.NUMORDEMITEM, P.DESCRICAO, I.CST FROM AUD_SAI001_ITENS I "
                                    "JOIN AUD_SAI000_NOTAS N ON N.CODIGO = I.CODIGONOTA JOIN AUD_11_CADPROD P ON "
                                    "P.CODIGO = I.CODPRODSERV ORDER BY 1, 2, 4")),
              (QStringList{"101|1|ARROZ|00", "101|2|FEIJAO|", "101|3|MILHO|40", "101|3|MILHO|41", "102|1|SAL|60"}));
    // In the order written: each note's items by number, an item of two
    // groups once for each, the item keys following on.
    EXPECT_EQ(Linhas(QStringLiteral("SELECT I.CODIGO, N.NUMEROINI, I.NUMORDEMITEM, I.CST FROM AUD_SAI001_ITENS I JOIN "
                                    "AUD_SAI000_NOTAS N ON N.CODIGO = I.CODIGONOTA ORDER BY I.CODIGO")),
              (QStringList{"1001|101|1|00", "1002|101|2|", "1003|101|3|41", "1004|101|3|40", "1005|102|1|60"}));
}

// In a note of many items the rows of an item of two ICMS groups still come
// in the order the store gives the groups, whether the note's items are
// stored in the order of their numbers or against it; every item is written
// once per group, by number.
TEST_F(TransfXmlSai, AnItemOfTwoGroupsKeepsTheirOrderInANoteOfManyItems) {
    constexpr int kItens = 20;
    struct Caso {
        int nota;
        const char* numero;
        bool contrario;  // items stored from the highest number down
        int dobrado;     // the number of the item of two groups
    };
    const Caso casos[] = {{1, "101", false, 1}, {2, "102", true, 1}, {3, "103", true, 7}, {4, "104", false, 10}};
    NotasXml({{1, "1", "2024-03-10", "101", "10", "12345678000195", "11222333000181", nullptr, "CLIENTE UM"},
              {2, "1", "2024-03-10", "102", "10", "12345678000195", "11222333000181", nullptr, "CLIENTE UM"},
              {3, "1", "2024-03-10", "103", "10", "12345678000195", "11222333000181", nullptr, "CLIENTE UM"},
              {4, "1", "2024-03-10", "104", "10", "12345678000195", "11222333000181", nullptr, "CLIENTE UM"}});
    QStringList esperadas;
    for (const Caso& c : casos) {
        for (int k = 1; k <= kItens; ++k) {
            const int nitem = c.contrario ? kItens + 1 - k : k;
            const int codigo = c.nota * 100 + nitem;
            Sql(QStringLiteral("INSERT INTO X111_PROD (CODIGO, CODIGONFE, EMIT_CNPJ_CPF, NITEM, XPROD, UCOM, CFOP, QCOM, "
                               "VUNCOM, VPROD, VOUTRO) VALUES (%1, %2, 0, %3, 'PRODUTO %3', 'UN', 5102, 1, 10, 10, 0)")
                    .arg(codigo)
                    .arg(c.nota)
                    .arg(nitem));
            // Against the order of their CSTs.
            for (const char* cst : nitem == c.dobrado ? std::vector<const char*>{"41", "40"} : std::vector<const char*>{"00"})
                Sql(QStringLiteral("INSERT INTO X150_DET_ICMS (CODIGONFE, CODIGOITEM, IDDET, CST) VALUES (%1, %2, %3, '%4')")
                        .arg(c.nota)
                        .arg(codigo)
                        .arg(nitem)
                        .arg(QLatin1String(cst)));
        }
        for (int nitem = 1; nitem <= kItens; ++nitem) {
            const QString linha = QLatin1String(c.numero) + QLatin1Char('|') + QString::number(nitem) + QLatin1Char('|');
            if (nitem == c.dobrado)
                esperadas << linha + QStringLiteral("41") << linha + QStringLiteral("40");
            else
                esperadas << linha + QStringLiteral("00");
        }
    }
    const ResultadoTransfXmlSai r = Transfere();
    EXPECT_EQ(r.transferidas, int(std::size(casos)));
    EXPECT_TRUE(r.erros.isEmpty()) << r.erros.join('\n').toStdString();
    EXPECT_EQ(Linhas(QStringLiteral("SELECT N.NUMEROINI, I.NUMORDEMITEM, I.CST FROM AUD_SAI001_ITENS I JOIN AUD_SAI000_NOTAS "
                                    "N ON N.CODIGO = I.CODIGONOTA ORDER BY I.CODIGO")),
              esperadas);
}

// ============================================================ consumer sales

// An NFC-e need not name its buyer: without CNPJ or CPF (no recipient group,
// or one with a name only) the sale goes to the final consumer, one register
// row made by the first such sale and found by the next, also in a later
// run. An NF-e without recipient is still refused.
TEST_F(TransfXmlSai, ConsumerSalesWithoutRecipientShareOneFinalConsumerMadeOnce) {
    NotasXml({
        {1, "1", "2024-05-02", "201", "15", "12345678000195", nullptr, nullptr, nullptr, "100", "65", true},
        {2, "1", "2024-05-02", "202", "25", "12345678000195", nullptr, nullptr, "CONSUMIDOR", "150", "65"},
        {3, "1", "2024-05-03", "203", "30", "12345678000195", nullptr, "12345678909", "JOSE", "100", "65"},
        {4, "1", "2024-05-03", "204", "40", "12345678000195", nullptr, nullptr, nullptr, "100", "55", true},
    });
    ItensXml({{1, 1, "ARROZ", "KG", "1", "15", "15", "15"},
              {2, 1, "ARROZ", "KG", "1", "25", "25", "25"},
              {3, 1, "ARROZ", "KG", "1", "30", "30", "30"},
              {4, 1, "ARROZ", "KG", "1", "40", "40", "40"}});
    const ResultadoTransfXmlSai r = Transfere();
    EXPECT_EQ(r.transferidas, 3);
    ASSERT_EQ(r.erros.size(), 1);
    EXPECT_EQ(r.erros[0], QStringLiteral("ERRO ROTINA TFrEditaNotaSai::Button2Click, FASE EMITENTE DESTINATARIO\n "
                                         "nota 204 (CODIGONFE 4): a nota não traz CNPJ nem CPF do destinatário"));
    EXPECT_EQ(Linhas(QStringLiteral("SELECT NUMEROINI, CODDOCTOFISCAL, DESTINATARIO, VLRTOTNOTA FROM AUD_SAI000_NOTAS "
                                    "ORDER BY NUMEROINI")),
              (QStringList{"201|65|99999999999|15", "202|65|99999999999|25", "203|65|12345678909|30"}));
    // The consumer takes the issuer's UF (the fixture's issuers have no
    // municipality).
    EXPECT_EQ(Linhas(kPartes), (QStringList{"12345678909|0||JOSE||RUA A|10|CENTRO|69900000|CAPITAL|QZ",
                                            "99999999999|0||CONSUMIDOR FINAL|||||||QZ"}));

    NotasXml({{5, "1", "2024-05-04", "205", "50", "12345678000195", nullptr, nullptr, nullptr, "100", "65", true}});
    ItensXml({{5, 1, "ARROZ", "KG", "1", "50", "50", "50"}});
    EXPECT_EQ(Transfere().transferidas, 1);
    EXPECT_EQ(Linhas(QStringLiteral("SELECT COUNT(*) FROM AUD_04_EMIT_DESTIN WHERE CODIGO = 99999999999")), QStringList{"1"});
    EXPECT_EQ(Linhas(QStringLiteral("SELECT DESTINATARIO FROM AUD_SAI000_NOTAS WHERE NUMEROINI = 205")),
              QStringList{"99999999999"});
    EXPECT_EQ(Listadas(), QStringList{"4"});
}

// ============================================ a note the audit cannot number

// The audit numbers items with three digits: a note of 1,000 items, and one
// whose item is numbered 1000, are refused whole with the reason; the run
// goes on with the next.
TEST_F(TransfXmlSai, ANoteTheAuditCannotNumberIsRefusedWithItsReason) {
    NotasXml({{1, "1", "2024-03-10", "301", "1000", "12345678000195", "11222333000181", nullptr, "CLIENTE"},
              {2, "1", "2024-03-10", "302", "10", "12345678000195", "11222333000181", nullptr, "CLIENTE"},
              {3, "1", "2024-03-10", "303", "10", "12345678000195", "11222333000181", nullptr, "CLIENTE"}});
    Sql("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 1000) DO BEGIN "
        "INSERT INTO X111_PROD (CODIGO, CODIGONFE, EMIT_CNPJ_CPF, NITEM, CPROD, XPROD, UCOM, NCM, CFOP, QCOM, VUNCOM, VPROD, "
        "VOUTRO) VALUES (5000 + :I, 1, 0, :I, 'C' || :I, 'ITEM ' || :I, 'UN', '1', 5102, 1, 1, 1, 0); "
        "INSERT INTO X150_DET_ICMS (CODIGONFE, CODIGOITEM, IDDET, CST) VALUES (1, 5000 + :I, 5000 + :I, '00'); "
        "I = I + 1; END END");
    Sql("INSERT INTO X111_PROD (CODIGO, CODIGONFE, EMIT_CNPJ_CPF, NITEM, CPROD, XPROD, UCOM, NCM, CFOP, QCOM, VUNCOM, VPROD, "
        "VOUTRO) VALUES (7000, 2, 0, 1000, 'C', 'ITEM MIL', 'UN', '1', 5102, 1, 10, 10, 0)");
    ItensXml({{3, 1, "ARROZ", "KG", "1", "1", "10", "10"}});
    const ResultadoTransfXmlSai r = Transfere();
    EXPECT_EQ(r.transferidas, 1);
    const QString limite = QStringLiteral("; a auditoria guarda no máximo 999 ítens por nota (número do ítem com 3 dígitos)");
    EXPECT_EQ(r.erros, (QStringList{QStringLiteral("ERRO ROTINA TFrEditaNotaSai::Button2Click, FASE ABRE ITENS\n "
                                                   "nota 301 (CODIGONFE 1): a nota tem 1000 ítens") + limite,
                                    QStringLiteral("ERRO ROTINA TFrEditaNotaSai::Button2Click, FASE ABRE ITENS\n "
                                                   "nota 302 (CODIGONFE 2): a nota tem um ítem de número 1000") + limite}));
    EXPECT_EQ(Linhas(QStringLiteral("SELECT NUMEROINI FROM AUD_SAI000_NOTAS")), QStringList{"303"});
    EXPECT_EQ(Linhas(kProdutos), QStringList{"1001|ARROZ|KG|1"});
    EXPECT_EQ(Listadas(), (QStringList{"1", "2"}));
}

// The product of each item is the register's row with its description and
// unit as the register's collation compares them, whether the register held
// it before the run or the run added it; the engine's own look-up is asked
// first, so a case that says otherwise fails as itself.
class ProdutoDoCadastro : public TransfXmlSai {
protected:
    struct Caso {
        const char* xprod;
        const char* ucom;
        // The register's product; 0: a new one; -1: the product of the case
        // before (added by the run).
        int produto;
    };
    // The engine's answer for the description and unit the transfer looks
    // for (the unit trimmed; none: no unit), both bound as parameters.
    int Consulta(const Caso& c) {
        const QString unidade = c.ucom ? QString::fromUtf8(c.ucom).trimmed() : QString();
        fb::Query q(aud, &aud.DefaultTransaction());
        q.setSql(QStringLiteral("SELECT MIN(CODIGO) FROM AUD_11_CADPROD WHERE DESCRICAO = :D AND ") +
                 (unidade.isEmpty() ? QStringLiteral("UNIDADE IS NULL") : QStringLiteral("UNIDADE = :U")));
        q.ParamByName(QStringLiteral("D")).setAsString(QString::fromUtf8(c.xprod));
        if (!unidade.isEmpty()) q.ParamByName(QStringLiteral("U")).setAsString(unidade);
        q.Open();
        return q.Fields(0).AsInteger();
    }
    // Each case in a note of its own, transferred; the product of each
    // note's item as the case says.
    void Confere(const std::vector<Caso>& casos) {
        for (size_t i = 0; i < casos.size(); ++i) {
            const int k = int(i) + 1;
            if (casos[i].produto >= 0) EXPECT_EQ(Consulta(casos[i]), casos[i].produto) << casos[i].xprod;
            const QByteArray nnf = QByteArray::number(100 + k);
            NotasXml({{k, "1", "2024-03-10", nnf.constData(), "10", "12345678000195", "11222333000181", nullptr, "CLIENTE"}});
            ItensXml({{k, 1, casos[i].xprod, casos[i].ucom, "1", "1", "10", "10"}});
        }
        const QStringList antes = Linhas(QStringLiteral("SELECT CODIGO FROM AUD_11_CADPROD"));
        const ResultadoTransfXmlSai r = Transfere();
        ASSERT_EQ(r.transferidas, int(casos.size())) << r.erros.join(QLatin1Char('\n')).toStdString();
        QSet<int> novos;
        int anterior = 0;
        for (size_t i = 0; i < casos.size(); ++i) {
            const Caso& c = casos[i];
            const QStringList linha = Linhas(
                QStringLiteral("SELECT I.CODPRODSERV, P.DESCRICAO FROM AUD_SAI001_ITENS I JOIN AUD_SAI000_NOTAS N ON "
                               "N.CODIGO = I.CODIGONOTA JOIN AUD_11_CADPROD P ON P.CODIGO = I.CODPRODSERV WHERE "
                               "N.IMPXML_CODIGONFE = %1")
                    .arg(i + 1));
            ASSERT_EQ(linha.size(), 1) << c.xprod;
            const int produto = linha[0].section(QLatin1Char('|'), 0, 0).toInt();
            if (c.produto > 0) {
                EXPECT_EQ(produto, c.produto) << c.xprod;
            } else if (c.produto < 0) {
                EXPECT_EQ(produto, anterior) << c.xprod;
            } else {
                // A new row, with the item's own description, for this case alone.
                EXPECT_FALSE(antes.contains(QString::number(produto))) << c.xprod;
                EXPECT_FALSE(novos.contains(produto)) << c.xprod;
                EXPECT_EQ(linha[0].section(QLatin1Char('|'), 1), QString::fromUtf8(c.xprod)) << c.xprod;
                novos.insert(produto);
            }
            anterior = produto;
        }
    }
};

TEST_F(ProdutoDoCadastro, ItsDescriptionAndUnitAreComparedAsTheRegisterComparesThem) {
    Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE) VALUES (10, 'CAFÉ MOÍDO', 'KG')");
    Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE) VALUES (11, 'Açúcar', 'un')");
    Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE) VALUES (12, 'SAL', NULL)");
    Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE) VALUES (13, 'SAL', '')");
    Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE) VALUES (14, ' OLEO', 'L')");
    Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE) VALUES (16, 'farinha', 'kg')");
    Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE) VALUES (15, 'FARINHA', 'KG')");
    Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE) VALUES (17, 'ŠAMPU', 'UN')");
    Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE) VALUES (18, 'CAFE', 'KG   ')");
    Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE) VALUES (19, '1 DUZIA', 'CX')");
    Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE) VALUES (20, 'ÇÃO', 'UN')");
    Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE) VALUES (21, NULL, 'UN')");
    Confere({
        {"cafe moido", "kg", 10},      // another case, without accents
        {"CAFÉ MOÍDO   ", "KG", 10},   // blanks at the end of the description
        {"ACUCAR", " UN ", 11},        // the unit's blanks are trimmed
        {"SAL", nullptr, 12},          // no unit meets no unit, not an empty one
        {"SAL", "", 12},
        {"SAL", "UN", 0},
        {"OLEO", "L", 0},              // a blank at the start counts
        {" óleo", "l", 14},
        {"Farinha", "Kg", 15},         // of two alike, the older
        {"SAMPU", "UN", 0},            // Š is a letter of its own
        {"café", "kg", 18},            // the register's unit ends in blanks
        {"½ DUZIA", "CX", 19},         // ½ is held equal to 1
        {"cao", "un", 20},
        {"CAO ", "UN", 20},
        {"CAOS", "UN", 0},             // one letter more
        {"NOVO PRODUTO", "UN", 0},     // added by the run and found again
        {"novo produto", "un", -1},
        {"Nóvo Prodúto  ", "UN", -1},
    });
}

TEST_F(ProdutoDoCadastro, AnotherCollationOfTheRegisterIsAskedForEveryProduct) {
    // Case and accents aside, as Windows-1252 cannot compare: the engine
    // finds the product, and so must the transfer.
    Sql("CREATE DOMAIN D_DESCRICAO_CI_AI AS VARCHAR(1000) CHARACTER SET UTF8 COLLATE UNICODE_CI_AI");
    Sql("ALTER TABLE AUD_11_CADPROD ALTER DESCRICAO TYPE D_DESCRICAO_CI_AI");
    Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE) VALUES (17, 'ŠAMPU', 'UN')");
    Confere({
        {"sampu", "UN", 17},
        {"SAMPU  ", "UN", 17},
        {"OUTRO", "UN", 0},
    });
}

TEST_F(ProdutoDoCadastro, AUnitLongerThanTheRegistersIsRefusedByTheLookUp) {
    const std::string longa(60, 'U');
    NotasXml({{1, "1", "2024-03-10", "101", "10", "12345678000195", "11222333000181", nullptr, "CLIENTE"}});
    ItensXml({{1, 1, "ARROZ", longa.c_str(), "1", "1", "10", "10"}});
    const ResultadoTransfXmlSai r = Transfere();
    EXPECT_EQ(r.transferidas, 0);
    ASSERT_EQ(r.erros.size(), 1);
    EXPECT_TRUE(r.erros[0].startsWith(QStringLiteral("ERRO ROTINA TFrEditaNotaSai::Button2Click, FASE VERIFICA PRODUTO "
                                                     "CADASTRADO\n nota 101 (CODIGONFE 1): ")))
        << r.erros[0].toStdString();
    EXPECT_TRUE(r.erros[0].contains(QStringLiteral("texto longo demais"))) << r.erros[0].toStdString();
    EXPECT_EQ(Conta(QStringLiteral("AUD_11_CADPROD")), 0);
}

// Every byte of the code page in a row of the register of its own: the
// pairs its column holds equal are the pairs that fold alike.
TEST_F(ProdutoDoCadastro, TheFoldingHoldsEqualTheCharactersTheRegisterHoldsEqual) {
    Sql("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I < 256) DO BEGIN "
        "INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO) VALUES (:I, ASCII_CHAR(:I)); I = I + 1; END END");
    const QStringList iguais = Linhas(QStringLiteral(
        "SELECT A.CODIGO, B.CODIGO FROM AUD_11_CADPROD A JOIN AUD_11_CADPROD B ON A.DESCRICAO = B.DESCRICAO AND "
        "A.CODIGO < B.CODIGO ORDER BY 1, 2"));
    QStringList dobrados;
    for (int a = 1; a < 256; ++a)
        for (int b = a + 1; b < 256; ++b)
            if (DobraTextoDoCadastro(QByteArray(1, char(a))) == DobraTextoDoCadastro(QByteArray(1, char(b))))
                dobrados << QStringLiteral("%1|%2").arg(a).arg(b);
    EXPECT_EQ(dobrados, iguais);
    // A sample of what the register holds equal, so the list above is not
    // empty by some fault of its own.
    for (const char* par : {"65|97", "67|199", "49|189", "79|186", "83|223"}) EXPECT_TRUE(iguais.contains(QLatin1String(par))) << par;
    // The blank alone is dropped at the end, and only there.
    EXPECT_EQ(DobraTextoDoCadastro("a b  "), QByteArray("A B"));
    EXPECT_EQ(DobraTextoDoCadastro(" a\t"), QByteArray(" A\t"));
}
}  // namespace
