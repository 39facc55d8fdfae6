// Anticipation over a batch on a small database typed by the test: bases
// and debits in every query of the batch (worked out by hand), the sums per
// note and per recipient, the credits, the two fills, and the NCM list's
// filter.

#include "CancelaAoLadoDeGravacao.h"
#include "CancelaNaJanelaAguarde.h"
#include "GravacaoAberta.h"
#include "common/EsperaGravacao.h"
#include "NcmFixture.h"
#include "common/ModuloConsulta.h"
#include "common/ReservaImportacao.h"
#include "common/Rotinasgerais.h"
#include "fb/Error.h"
#include "tools/ncm/Dmodtabelas.h"

#include <QDate>
#include <QElapsedTimer>

#include <atomic>
#include <chrono>
#include <thread>
#include <future>
#include <map>
#include <memory>

namespace {

using ncmteste::NcmFixture;

class NcmAntecipacao : public NcmFixture {
protected:
    void SetUp() override {
        m = NovoModulo();
        m->AbreBancoDeDados();
        t = std::make_unique<zelmonte::Tdmtabelas>(*m);
    }
    void Executa(const QStringList& comandos) {
        for (const QString& c : comandos) m->EnviaComandoDb(c);
    }
    // column values of the open query qr, one text per row: "<COD>:<v1>|<v2>..."
    QStringList Le(ui::DataSource* ds, const QString& chave, const QStringList& colunas) {
        QStringList r;
        fb::Query& q = *ds->DataSet();
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList v;
            for (const QString& c : colunas) v << q.FieldByName(c).AsString();
            r << (chave.isEmpty() ? QString() : q.FieldByName(chave).AsString() + ":") + v.join('|');
        }
        return r;
    }
    void Lote() {
        Executa({
            "INSERT INTO CADLOTES_00CADUFS (UF, NOME_UF, ALIQUOTA_ICMS) VALUES ('SP', 'SAO PAULO', 12)",
            "INSERT INTO CADLOTES_00CADUFS (UF, NOME_UF, ALIQUOTA_ICMS) VALUES ('BA', 'BAHIA', 7)",
            "INSERT INTO CADLOTES_00CADPRODUTOS (CODIGO, DESCRICAO, MVA, ALIQUOTA) VALUES (1, 'P1', 33.33, 17)",
            "INSERT INTO CADLOTES_00CADPRODUTOS (CODIGO, DESCRICAO, MVA, ALIQUOTA) VALUES (2, 'P2', 40, 17)",
            "INSERT INTO CADLOTES_00CADPRODUTOS (CODIGO, DESCRICAO, MVA, ALIQUOTA) VALUES (3, 'P3', 50, 18)",
            // A product without margin.
            "INSERT INTO CADLOTES_00CADPRODUTOS (CODIGO, DESCRICAO, MVA, ALIQUOTA) VALUES (4, 'P4', NULL, 17)",
            "INSERT INTO CADLOTES_01LOTES (CODIGO, DESCRICAO) VALUES (1, 'LOTE UM')",
            "INSERT INTO CADLOTES_01LOTES (CODIGO, DESCRICAO) VALUES (2, 'OUTRO')",
            "INSERT INTO CADLOTES_02NOTAS (CODIGO, CODIGOLOTE, NUMERO, VALORTOTAL, UF_ORIGEM, INSCRICAO_DESTINO) "
            "VALUES (1, 1, 1, 1000, 'SP', '100')",
            "INSERT INTO CADLOTES_02NOTAS (CODIGO, CODIGOLOTE, NUMERO, VALORTOTAL, UF_ORIGEM, INSCRICAO_DESTINO) "
            "VALUES (2, 1, 2, 37.50, 'BA', '100')",
            // A state without a rate in the register.
            "INSERT INTO CADLOTES_02NOTAS (CODIGO, CODIGOLOTE, NUMERO, VALORTOTAL, UF_ORIGEM, INSCRICAO_DESTINO) "
            "VALUES (3, 1, 3, 2800, 'RJ', '200')",
            // A credit typed earlier.
            "INSERT INTO CADLOTES_02NOTAS (CODIGO, CODIGOLOTE, NUMERO, VALORTOTAL, CREDITOFISCAL, UF_ORIGEM, "
            "INSCRICAO_DESTINO) VALUES (4, 1, 4, 100, 5, 'SP', '300')",
            "INSERT INTO CADLOTES_02NOTAS (CODIGO, CODIGOLOTE, NUMERO, VALORTOTAL, UF_ORIGEM) VALUES (9, 2, 9, 50, 'SP')",
            // Partial items: a rate with a half percent, a reduction, a half cent.
            "INSERT INTO CADLOTES_03ANTPARCIAIS (CODIGO, CODIGONOTA, VALOR, ALIQ_INTERNA) VALUES (11, 1, 1000, 17.50)",
            "INSERT INTO CADLOTES_03ANTPARCIAIS (CODIGO, CODIGONOTA, VALOR, ALIQ_INTERNA, REDUCAO_BC) "
            "VALUES (12, 1, 1000, 17, 33.33)",
            "INSERT INTO CADLOTES_03ANTPARCIAIS (CODIGO, CODIGONOTA, VALOR, ALIQ_INTERNA) VALUES (13, 2, 12.50, 7)",
            // The other batch's item, never shown here.
            "INSERT INTO CADLOTES_03ANTPARCIAIS (CODIGO, CODIGONOTA, VALOR, ALIQ_INTERNA) VALUES (19, 9, 50, 10)",
            // Total items: a margin with cents, a round margin, margin with
            // reduction, no margin, no product.
            "INSERT INTO CADLOTES_03ANTTOTAIS (CODIGO, CODIGONOTA, CODPRODUTO, VALOR) VALUES (21, 3, 1, 1000)",
            "INSERT INTO CADLOTES_03ANTTOTAIS (CODIGO, CODIGONOTA, CODPRODUTO, VALOR) VALUES (22, 3, 2, 1000)",
            "INSERT INTO CADLOTES_03ANTTOTAIS (CODIGO, CODIGONOTA, CODPRODUTO, VALOR, REDUCAO_BC) VALUES (23, 3, 3, 100, 10)",
            "INSERT INTO CADLOTES_03ANTTOTAIS (CODIGO, CODIGONOTA, CODPRODUTO, VALOR) VALUES (24, 3, 4, 500)",
            "INSERT INTO CADLOTES_03ANTTOTAIS (CODIGO, CODIGONOTA, CODPRODUTO, VALOR) VALUES (25, 3, 99, 200)",
        });
    }
    std::unique_ptr<zelmonte::Tdmdb> m;
    std::unique_ptr<zelmonte::Tdmtabelas> t;
};

TEST_F(NcmAntecipacao, EachItemHasTheSameBaseAndDebitInEveryQueryOfTheBatch) {
    Lote();
    // Item: base (reduced) and debit, by hand.
    const std::map<QString, QString> esperado = {
        {"11", "1000|175"},        // 1000 at 17.50 %: not 170 (rate cut to 0.17)
        {"12", "666,7|113,34"},    // 1000 less 33.33 %, at 17 %: 113.339
        {"13", "12,5|0,88"},       // 12.50 at 7 %: 0.875, half up
        {"21", "1333,3|226,66"},   // 1000 plus 33.33 %, at 17 %: 226.661
        {"22", "1400|238"},        // 1000 plus 40 %, at 17 %
        {"23", "135|24,3"},        // 100 plus 50 % less 10 %, at 18 %
        {"24", "500|85"},          // no margin: the value itself
        {"25", "200|"},            // no product: no rate, no debit
    };
    QStringList resumo = Le(t->CsResumoAntecLote(1), "COD_ITEM", {"BC_ANTECIPA", "DEBITO"});
    QStringList parciais = Le(t->CsAntParciaisLote(1), "COD_ITEM", {"BC_REDUZIDA", "DEBITO"});
    QStringList totais = Le(t->CsAntTotaisLote(1), "CODIGO", {"BC_REDUZIDA", "DEBITO"});
    QStringList esperadoResumo, esperadoParciais, esperadoTotais;
    for (const auto& [item, valores] : esperado) {
        esperadoResumo << item + ":" + valores;
        (item.startsWith('1') ? esperadoParciais : esperadoTotais) << item + ":" + valores;
    }
    // The summary in its order: recipient, note, kind, item.
    EXPECT_EQ(resumo, esperadoResumo);
    EXPECT_EQ(parciais, esperadoParciais);
    EXPECT_EQ(totais, esperadoTotais);

    // The total items' base before the reduction, and their margins as the
    // register has them (none where it has none).
    EXPECT_EQ(Le(t->CsAntTotaisLote(1), "CODIGO", {"BC_ANTECIPA", "MVA", "ALIQUOTA"}),
              (QStringList{"21:1333,3|33,33|17", "22:1400|40|17", "23:150|50|18", "24:500||17", "25:200||"}));
    // In the summary an unregistered product shows neither rate nor name.
    EXPECT_EQ(Le(t->CsResumoAntecLote(1), "COD_ITEM", {"TIPO", "MVA", "ALIQ_INTERNA", "DESCRICAO"}).last(),
              "25:TOTAL|0||");
}

TEST_F(NcmAntecipacao, TheSumsPerNoteAndPerRecipientAddTheRoundedDebits) {
    Lote();
    QStringList porNota = Le(t->CsTotaisPorNotaLote(1), "", {"INSCRICAO_DESTINO", "NUMERO", "TIPO", "TOTVALOR", "TOTBC",
                                                              "TOTDEBITO"});
    porNota.sort();
    EXPECT_EQ(porNota, (QStringList{"100|1|PARCIAL|2000|1666,7|288,34", "100|2|PARCIAL|12,5|12,5|0,88",
                                    "200|3|TOTAL|2800|3568,3|573,96"}));
    EXPECT_EQ(Le(t->CsTotaisPorDestinatarioLote(1), "", {"INSCRICAO_DESTINO", "TIPO", "TOTVALOR", "TOTBC", "TOTDEBITO"}),
              (QStringList{"100|PARCIAL|2012,5|1679,2|289,22", "200|TOTAL|2800|3568,3|573,96"}));
    // A batch without items has no rows anywhere.
    for (auto* ds : {t->CsResumoAntecLote(7), t->CsTotaisPorNotaLote(7), t->CsAntParciaisLote(7), t->CsAntTotaisLote(7)})
        EXPECT_TRUE(ds->DataSet()->IsEmpty());
}

// Each debit is the exact product rounded once, half away from zero, worked
// out by hand; the cases where dividing after each factor cut the last
// decimals, or overflowed, are marked.
TEST_F(NcmAntecipacao, EveryDebitIsTheExactProductRoundedOnceToTheCent) {
    const struct {
        const char* valor;
        const char* mva;
        const char* reducao;
        const char* aliquota;
        const char* base;
        const char* debito;
    } casos[] = {
        // 62,858.66 x 1.5625 x 0.8 = 78,573.325; x 0.2 = 15,714.665, half up
        // (cut after each factor: 15,714.66).
        {"62858.66", "56.25", "20", "20", "78573,325", "15714,67"},
        // The same factors on 0.02: 0.005, half up (cut: 0.00).
        {"0.02", "56.25", "20", "20", "0,025", "0,01"},
        // 82,759.02 x 1.1299 = 93,509.416698; x 0.18 = 16,831.69500564
        // (cut: 16,831.69).
        {"82759.02", "12.99", "0", "18", "93509,416698", "16831,7"},
        // A whole margin and a reduction: 1,304.21 x 1.4 = 1,825.894;
        // x 0.6667 = 1,217.3235298 (six decimals kept); x 0.17 =
        // 206.945000066 (cut: 206.94).
        {"1304.21", "40", "33.33", "17", "1217,323529", "206,95"},
        // Whole margin, no reduction.
        {"1000", "40", "0", "17", "1400", "238"},
        {"500000", "40", "0", "17", "700000", "119000"},
        // No margin, half a reduction, half a rate: 0.0025, under half a cent.
        {"0.01", "0", "50", "50", "0,005", "0"},
        // Large items: 3,900,000,000.02 x 0.25 = 975,000,000.005, half up;
        // 3,900,000,000.00 x 2 x 0.3 (both overflowed when cut stepwise).
        {"3900000000.02", "56.25", "20", "20", "4875000000,025", "975000000,01"},
        {"3900000000", "100", "0", "30", "7800000000", "2340000000"},
        // A negative value rounds away from zero as well.
        {"-62858.66", "56.25", "20", "20", "-78573,325", "-15714,67"},
    };
    Executa({"INSERT INTO CADLOTES_01LOTES (CODIGO, DESCRICAO) VALUES (1, 'CASOS')"});
    QStringList esperadoTotais, esperadoParciais;
    int i = 0;
    for (const auto& c : casos) {
        ++i;
        const QString n = QString::number(i);
        Executa({QString("INSERT INTO CADLOTES_00CADPRODUTOS (CODIGO, DESCRICAO, MVA, ALIQUOTA) VALUES (%1, 'P', %2, %3)")
                     .arg(n, c.mva, c.aliquota),
                 QString("INSERT INTO CADLOTES_02NOTAS (CODIGO, CODIGOLOTE, NUMERO, INSCRICAO_DESTINO) VALUES (%1, 1, %1, '1')")
                     .arg(n),
                 QString("INSERT INTO CADLOTES_03ANTTOTAIS (CODIGO, CODIGONOTA, CODPRODUTO, VALOR, REDUCAO_BC) "
                         "VALUES (%1, %2, %2, %3, %4)")
                     .arg(QString::number(100 + i), n, c.valor, c.reducao)});
        esperadoTotais << QString::number(100 + i) + ":" + c.base + "|" + c.debito;
        // Without a margin the same figures come out of a partial item.
        if (QString(c.mva) == "0") {
            Executa({QString("INSERT INTO CADLOTES_03ANTPARCIAIS (CODIGO, CODIGONOTA, VALOR, ALIQ_INTERNA, REDUCAO_BC) "
                             "VALUES (%1, %2, %3, %4, %5)")
                         .arg(QString::number(200 + i), n, c.valor, c.aliquota, c.reducao)});
            esperadoParciais << QString::number(200 + i) + ":" + c.base + "|" + c.debito;
        }
    }
    ASSERT_FALSE(esperadoParciais.isEmpty());
    QStringList totais = Le(t->CsAntTotaisLote(1), "CODIGO", {"BC_REDUZIDA", "DEBITO"});
    QStringList parciais = Le(t->CsAntParciaisLote(1), "COD_ITEM", {"BC_REDUZIDA", "DEBITO"});
    QStringList resumo = Le(t->CsResumoAntecLote(1), "COD_ITEM", {"BC_ANTECIPA", "DEBITO"});
    totais.sort();
    parciais.sort();
    resumo.sort();
    esperadoTotais.sort();
    esperadoParciais.sort();
    EXPECT_EQ(totais.join(' ').toStdString(), esperadoTotais.join(' ').toStdString());
    EXPECT_EQ(parciais.join(' ').toStdString(), esperadoParciais.join(' ').toStdString());
    QStringList esperadoResumo = esperadoParciais + esperadoTotais;
    esperadoResumo.sort();
    EXPECT_EQ(resumo.join(' ').toStdString(), esperadoResumo.join(' ').toStdString());
}

// A database of the older layout, whose items gained their reduction with
// four decimals: the figures of a large item still fit, and a reduction's
// four decimals count whole.
class NcmAntecipacaoLeiauteAntigo : public NcmFixture {
protected:
    // The columns of each row of the open query, "v1|v2", rows apart by a blank.
    static std::string Valores(ui::DataSource* ds, const QStringList& colunas) {
        QStringList r;
        fb::Query& q = *ds->DataSet();
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList v;
            for (const QString& c : colunas) v << q.FieldByName(c).AsString();
            r << v.join('|');
        }
        return r.join(' ').toStdString();
    }
};

TEST_F(NcmAntecipacaoLeiauteAntigo, FourDecimalReductionsAndLargeItemsKeepExactFigures) {
    CriaBancoAntigo({
        "CREATE TABLE CADLOTES_03ANTPARCIAIS (CODIGO INTEGER NOT NULL, CODIGONOTA INTEGER, VALOR NUMERIC(16,2), "
        "ALIQ_INTERNA NUMERIC(16,2))",
        "CREATE TABLE CADLOTES_03ANTTOTAIS (CODIGO INTEGER NOT NULL, CODIGONOTA INTEGER, CODPRODUTO INTEGER, "
        "VALOR NUMERIC(16,2))",
    });
    auto m = NovoModulo();
    m->AbreBancoDeDados();
    zelmonte::Tdmtabelas t(*m);
    for (const char* c : {
             "INSERT INTO CADLOTES_00CADPRODUTOS (CODIGO, DESCRICAO, MVA, ALIQUOTA) VALUES (1, 'P', 100, 30)",
             "INSERT INTO CADLOTES_02NOTAS (CODIGO, CODIGOLOTE, NUMERO) VALUES (1, 1, 1)",
             "INSERT INTO CADLOTES_03ANTTOTAIS (CODIGO, CODIGONOTA, CODPRODUTO, VALOR, REDUCAO_BC) "
             "VALUES (1, 1, 1, 3900000000, 20)",
             "INSERT INTO CADLOTES_03ANTPARCIAIS (CODIGO, CODIGONOTA, VALOR, ALIQ_INTERNA, REDUCAO_BC) "
             "VALUES (2, 1, 1000, 20, 12.3475)",
         })
        m->EnviaComandoDb(QString(c));
    // 3,900,000,000.00 x 2 = 7,800,000,000.00, of which 20 % is
    // 1,560,000,000.00, leaving 6,240,000,000.00, at 30 %: 1,872,000,000.00.
    EXPECT_EQ(Valores(t.CsAntTotaisLote(1), {"BC_ANTECIPA", "VLRREDUCAO_BC", "BC_REDUZIDA", "DEBITO"}),
              "7800000000|1560000000|6240000000|1872000000");
    // 1,000.00 less 12.3475 % = 876.525 (123.475 taken off), at 20 %:
    // 175.305, half up.
    EXPECT_EQ(Valores(t.CsAntParciaisLote(1), {"VALOR_REDBC", "BC_REDUZIDA", "DEBITO"}), "123,475|876,525|175,31");
    EXPECT_EQ(Valores(t.CsResumoAntecLote(1), {"BC_ANTECIPA", "DEBITO"}), "876,525|175,31 6240000000|1872000000");
}

TEST_F(NcmAntecipacao, AnItemTooLargeForExactFiguresIsRefusedNotMiscomputed) {
    Executa({"INSERT INTO CADLOTES_02NOTAS (CODIGO, CODIGOLOTE, NUMERO) VALUES (1, 1, 1)",
             "INSERT INTO CADLOTES_03ANTPARCIAIS (CODIGO, CODIGONOTA, VALOR, ALIQ_INTERNA) "
             "VALUES (1, 1, 99999999999999.99, 17)"});
    EXPECT_THROW(t->CsResumoAntecLote(1), fb::Error);
    EXPECT_THROW(t->CsAntParciaisLote(1), fb::Error);
}

TEST_F(NcmAntecipacao, CreditsAreTheValueTimesTheStatesRateToCentsAndNotesWithoutARateAreNamed) {
    Lote();
    EXPECT_EQ(t->CalculaCreditosLote(1), QStringList{"3"});
    auto db = ConexaoDireta();
    EXPECT_EQ(Linhas(*db, "SELECT CODIGO, CREDITOFISCAL FROM CADLOTES_02NOTAS ORDER BY CODIGO"),
              (QStringList{"1|120", "2|2,63", "3|", "4|5", "9|"}));
    EXPECT_EQ(t->ObtemAliquotaIcmsUf("SP").value().toDouble(), 12.0);
    EXPECT_FALSE(t->ObtemAliquotaIcmsUf("RJ").has_value());
}

TEST_F(NcmAntecipacao, ThePartialFillCoversWhatTheItemsDoNotAndOnlyInTheBatch) {
    Executa({
        "INSERT INTO CADLOTES_02NOTAS (CODIGO, CODIGOLOTE, NUMERO, VALORTOTAL) VALUES (1, 1, 1, 1000)",
        "INSERT INTO CADLOTES_03ANTPARCIAIS (CODIGO, CODIGONOTA, VALOR) VALUES (101, 1, 300)",
        "INSERT INTO CADLOTES_03ANTTOTAIS (CODIGO, CODIGONOTA, VALOR) VALUES (201, 1, 600)",
        // Covered whole.
        "INSERT INTO CADLOTES_02NOTAS (CODIGO, CODIGOLOTE, NUMERO, VALORTOTAL) VALUES (2, 1, 2, 1000)",
        "INSERT INTO CADLOTES_03ANTPARCIAIS (CODIGO, CODIGONOTA, VALOR) VALUES (102, 2, 1000)",
        // No value.
        "INSERT INTO CADLOTES_02NOTAS (CODIGO, CODIGOLOTE, NUMERO) VALUES (3, 1, 3)",
        // Another batch.
        "INSERT INTO CADLOTES_02NOTAS (CODIGO, CODIGOLOTE, NUMERO, VALORTOTAL) VALUES (4, 2, 4, 500)",
    });
    EXPECT_EQ(t->AtualizaValorAntParcial(1), 1);
    EXPECT_EQ(t->AtualizaValorAntParcial(1), 0) << "a second run adds nothing";
    auto db = ConexaoDireta();
    EXPECT_EQ(Linhas(*db, "SELECT CODIGONOTA, VALOR, ALIQ_INTERNA FROM CADLOTES_03ANTPARCIAIS ORDER BY CODIGONOTA, CODIGO"),
              (QStringList{"1|100|", "1|300|", "2|1000|"}));
    // The new item took its key from the table's generator.
    EXPECT_EQ(Linhas(*db, "SELECT COUNT(*) FROM CADLOTES_03ANTPARCIAIS WHERE CODIGO = 1"), QStringList{"1"});
}

// The new items take their keys in the order of their notes' codes, not
// in the order the notes were typed; an item counts only for a note of the
// batch that has a value.
TEST_F(NcmAntecipacao, ThePartialFillsNewItemsTakeTheirKeysInTheOrderOfTheirNotes) {
    Executa({
        "INSERT INTO CADLOTES_02NOTAS (CODIGO, CODIGOLOTE, NUMERO, VALORTOTAL) VALUES (7, 1, 1, 700)",
        "INSERT INTO CADLOTES_02NOTAS (CODIGO, CODIGOLOTE, NUMERO, VALORTOTAL) VALUES (3, 1, 2, 300)",
        "INSERT INTO CADLOTES_02NOTAS (CODIGO, CODIGOLOTE, NUMERO, VALORTOTAL) VALUES (5, 1, 3, 500)",
        "INSERT INTO CADLOTES_02NOTAS (CODIGO, CODIGOLOTE, NUMERO) VALUES (6, 1, 4)",
        "INSERT INTO CADLOTES_02NOTAS (CODIGO, CODIGOLOTE, NUMERO, VALORTOTAL) VALUES (4, 2, 5, 400)",
        "INSERT INTO CADLOTES_03ANTTOTAIS (CODIGO, CODIGONOTA, VALOR) VALUES (201, 7, 100)",
        "INSERT INTO CADLOTES_03ANTPARCIAIS (CODIGO, CODIGONOTA, VALOR) VALUES (101, 5, 50)",
        "INSERT INTO CADLOTES_03ANTTOTAIS (CODIGO, CODIGONOTA, VALOR) VALUES (202, 5, 25)",
        // Of the note of another batch, of the note without a value, of
        // none: negative, so that counted alone they would leave a value.
        "INSERT INTO CADLOTES_03ANTPARCIAIS (CODIGO, CODIGONOTA, VALOR) VALUES (102, 4, -10)",
        "INSERT INTO CADLOTES_03ANTTOTAIS (CODIGO, CODIGONOTA, VALOR) VALUES (203, 6, -10)",
        "INSERT INTO CADLOTES_03ANTPARCIAIS (CODIGO, VALOR) VALUES (103, -10)",
    });
    EXPECT_EQ(t->AtualizaValorAntParcial(1), 3);
    auto db = ConexaoDireta();
    EXPECT_EQ(Linhas(*db, "SELECT CODIGO, CODIGONOTA, VALOR FROM CADLOTES_03ANTPARCIAIS WHERE CODIGO < 100 ORDER BY CODIGO"),
              (QStringList{"1|3|300", "2|5|425", "3|7|600"}));
}

// While both item tables have an index over the note's code, the fill goes
// through the batch's notes by their key and finds each note's items by
// that code, reading no table whole; while one has none (made inactive, or
// not there) it reads that table once, never once per note. The same items
// either way, keyed in the order of their notes.
TEST_F(NcmAntecipacao, ThePartialFillReadsItsNotesItemsByIndexOrEachItemTableOnce) {
    Executa({
        "INSERT INTO CADLOTES_02NOTAS (CODIGO, CODIGOLOTE, NUMERO, VALORTOTAL) VALUES (7, 1, 1, 700)",
        "INSERT INTO CADLOTES_02NOTAS (CODIGO, CODIGOLOTE, NUMERO, VALORTOTAL) VALUES (3, 1, 2, 300)",
        "INSERT INTO CADLOTES_02NOTAS (CODIGO, CODIGOLOTE, NUMERO, VALORTOTAL) VALUES (5, 1, 3, 500)",
        "INSERT INTO CADLOTES_02NOTAS (CODIGO, CODIGOLOTE, NUMERO, VALORTOTAL) VALUES (4, 2, 5, 400)",
        "INSERT INTO CADLOTES_03ANTTOTAIS (CODIGO, CODIGONOTA, VALOR) VALUES (201, 7, 100)",
        "INSERT INTO CADLOTES_03ANTPARCIAIS (CODIGO, CODIGONOTA, VALOR) VALUES (101, 5, 50)",
        "INSERT INTO CADLOTES_03ANTTOTAIS (CODIGO, CODIGONOTA, VALOR) VALUES (202, 5, 25)",
        "INSERT INTO CADLOTES_03ANTPARCIAIS (CODIGO, CODIGONOTA, VALOR) VALUES (102, 4, 10)",
        "INSERT INTO CADLOTES_03ANTTOTAIS (CODIGO, CODIGONOTA, VALOR) VALUES (203, 4, 10)",
    });
    // Rows of each item table read in natural order by the module's
    // connection so far.
    const auto lidas = [this](const char* tabela) {
        return testsupport::LeiturasSequenciais(m->db, QLatin1String(tabela));
    };
    struct Caso {
        const char* nome;
        const char* antes;  // what becomes of the indexes, after the previous case's
        bool indexados;
        qint64 parciais, totais;  // rows of each item table read whole
        // A write another connection keeps open on the partial items, so
        // that the hold leaves their inactive index as it is.
        bool escritaAberta;
    };
    const Caso casos[] = {
        {"both indexes", nullptr, true, 0, 0, false},
        {"the partial items' index inactive", "ALTER INDEX IX_ANTPARCIAIS_CODIGONOTA INACTIVE", false, 2, 0, true},
        {"the total items' index dropped", "ALTER INDEX IX_ANTPARCIAIS_CODIGONOTA ACTIVE;DROP INDEX IX_ANTTOTAIS_CODIGONOTA",
         false, 0, 3, false},
        {"another index over the note's code", "CREATE INDEX OUTRO_INDICE ON CADLOTES_03ANTTOTAIS (CODIGONOTA)", true, 0, 0,
         false},
    };
    auto db = ConexaoDireta();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.antes) Executa(QString::fromLatin1(c.antes).split(';'));
        std::unique_ptr<fb::Database> escritor;
        if (c.escritaAberta) {
            escritor = ConexaoDireta();
            escritor->ExecuteImmediate("UPDATE CADLOTES_03ANTPARCIAIS SET VALOR = VALOR WHERE CODIGO = 101");
            escritor->DefaultTransaction().CommitRetaining();
        }
        Executa({"DELETE FROM CADLOTES_03ANTPARCIAIS WHERE CODIGO < 100",
                 "SET GENERATOR GEN_CADLOTES_03ANTPARCIAIS TO 0"});
        EXPECT_EQ(m->ItensIndexadosPorNota(), c.indexados);
        const qint64 notas = lidas("CADLOTES_02NOTAS"), parciais = lidas("CADLOTES_03ANTPARCIAIS"),
                     totais = lidas("CADLOTES_03ANTTOTAIS");
        EXPECT_EQ(t->AtualizaValorAntParcial(1), 3);
        EXPECT_EQ(lidas("CADLOTES_02NOTAS") - notas == 0, c.indexados);
        EXPECT_EQ(lidas("CADLOTES_03ANTPARCIAIS") - parciais, c.parciais);
        EXPECT_EQ(lidas("CADLOTES_03ANTTOTAIS") - totais, c.totais);
        EXPECT_EQ(Linhas(*db, "SELECT CODIGO, CODIGONOTA, VALOR FROM CADLOTES_03ANTPARCIAIS WHERE CODIGO < 100 "
                              "ORDER BY CODIGO"),
                  (QStringList{"1|3|300", "2|5|425", "3|7|600"}));
    }
}

// A run under the tool's hold that was killed left its mark, and a note
// typed in the batch's grid keeps the tool's own transaction open with a
// retaining commit on the notes' table: the fill still ends (cleaning what
// the dead run left without waiting on that write), fills the batch, and
// leaves nothing owed.
TEST_F(NcmAntecipacao, TheFillEndsAfterAKilledRunWhileANoteTypedInTheGridIsOpen) {
    {
        ReservaImportacao r(m->db.params(), QStringLiteral("NCM"));
        ASSERT_TRUE(r.Reserva(QStringLiteral("arquivo PRIMEIRO.TXT"))) << r.Motivo.toStdString();
    }
    auto db = ConexaoDireta();
    db->ExecuteImmediate("INSERT INTO LOTES_EM_CURSO (ARMAZEM, DESCRICAO, INICIO) "
                         "VALUES ('NCM', 'arquivo MORTO.TXT', CURRENT_TIMESTAMP)");
    db->DefaultTransaction().Commit();
    // Typed in the grid: written and confirmed with a retaining commit.
    Executa({"INSERT INTO CADLOTES_02NOTAS (CODIGO, CODIGOLOTE, NUMERO, VALORTOTAL) VALUES (1, 1, 1, 1000)"});
    auto preenche = std::async(std::launch::async, [&] { return t->AtualizaValorAntParcial(1); });
    const bool terminou = preenche.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
    EXPECT_TRUE(terminou) << "the fill waits on the grid's open write";
    if (!terminou) m->tr.Commit();
    EXPECT_EQ(preenche.get(), 1);
    EXPECT_EQ(Linhas(*db, "SELECT CODIGONOTA, VALOR FROM CADLOTES_03ANTPARCIAIS"), QStringList{"1|1000"});
    EXPECT_EQ(Linhas(*db, "SELECT COUNT(*) FROM LOTES_EM_CURSO"), QStringList{"0"});
    EXPECT_EQ(Linhas(*db, "SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_INACTIVE = 1"), QStringList{"0"});
}

// Not a test of its own: another program keeping a write open.
TEST(NcmOutroPrograma, DISABLED_GravaSemTerminar) { testsupport::GravaSemTerminarComoOutroPrograma(); }

// After a run killed under the tool's hold, a write kept open with a
// retaining commit on the notes' table, by the tool's own transaction (a
// note typed in the grid) or by another program, holds neither the partial
// fill nor the credits up: each ends with its figures written and leaves
// nothing owed.
TEST_F(NcmAntecipacao, TheFillAndTheCreditsEndAfterAKilledRunWhileAWriteIsKeptOpen) {
    Lote();
    const auto db = ConexaoDireta();
    for (const testsupport::Escritor& escritor : testsupport::kEscritores) {
        for (const bool creditos : {false, true}) {
            SCOPED_TRACE(std::string(escritor.nome) + (creditos ? ", credits" : ", partial fill"));
            testsupport::MarcaImportacaoMorta(m->db.params(), QStringLiteral("NCM"));
            testsupport::GravacaoAberta gravacao(m->db.params(), escritor.outroPrograma,
                                                 QStringLiteral("NcmOutroPrograma.DISABLED_GravaSemTerminar"));
            if (escritor.outroPrograma) {
                // The tool's own writes ended: only the other program's stays open.
                m->tr.Commit();
                m->tr.StartTransaction();
                ASSERT_TRUE(gravacao.Abre(QStringLiteral("UPDATE CADLOTES_02NOTAS SET VALORTOTAL = VALORTOTAL WHERE CODIGO = 9")));
            } else {
                Executa({"UPDATE CADLOTES_02NOTAS SET VALORTOTAL = VALORTOTAL WHERE CODIGO = 9"});
            }
            QStringList semAliquota;
            int preenchidas = -1;
            EXPECT_TRUE(testsupport::TerminaSemEsperarAGravacao(
                [&] {
                    if (creditos) semAliquota = t->CalculaCreditosLote(1);
                    else preenchidas = t->AtualizaValorAntParcial(1);
                },
                gravacao))
                << "the run waits on the open write";
            if (!escritor.outroPrograma) m->tr.CommitRetaining();
            gravacao.Termina();
            if (creditos) {
                EXPECT_EQ(semAliquota, QStringList{"3"});
                EXPECT_EQ(Linhas(*db, "SELECT CODIGO, CREDITOFISCAL FROM CADLOTES_02NOTAS WHERE CODIGO IN (1, 2) "
                                      "ORDER BY CODIGO"),
                          (QStringList{"1|120", "2|2,63"}));
            } else {
                EXPECT_NE(preenchidas, -1);
                // The note without items is covered by one item of its value.
                EXPECT_EQ(Linhas(*db, "SELECT VALOR FROM CADLOTES_03ANTPARCIAIS WHERE CODIGONOTA = 4"),
                          QStringList{"100"});
            }
            EXPECT_EQ(Linhas(*db, "SELECT COUNT(*) FROM LOTES_EM_CURSO"), QStringList{"0"});
            EXPECT_EQ(Linhas(*db, "SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_INACTIVE = 1"), QStringList{"0"});
        }
    }
}

// Beside another connection's write not committed (a note of the batch
// changed, the item key the fill takes next stored), each of the batch's
// two writings waits under the waiting window: its "Cancela" ends the run
// at the end of its try, the refusal names the holder, and nothing of the run
// is stored, its hold given back.
TEST_F(NcmAntecipacao, TheFillAndTheCreditsBesideAnOpenWriteStopAtTheCancelNamingTheHolder) {
    Lote();
    const auto db = ConexaoDireta();
    const struct {
        const char* nome;
        const char* gravacao;
        const char* onde;
        const char* recusa;
        bool creditos;
    } casos[] = {
        {"credits, a note changed", "UPDATE CADLOTES_02NOTAS SET VALORTOTAL = VALORTOTAL WHERE CODIGO = 1",
         "no banco de dados", "créditos do lote 1 não calculados", true},
        {"partial fill, the next item key stored", "", "em CADLOTES_03ANTPARCIAIS",
         "valor parcial do lote 1 não atualizado", false},
    };
    const QString consulta = QStringLiteral(
        "SELECT 'N' || CODIGO || ':' || COALESCE(CREDITOFISCAL, '-') FROM CADLOTES_02NOTAS UNION ALL "
        "SELECT 'P' || CODIGO || ':' || CODIGONOTA || ':' || VALOR FROM CADLOTES_03ANTPARCIAIS");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        QString gravacao = QString::fromUtf8(c.gravacao);
        if (gravacao.isEmpty()) {
            // The key the fill's generator gives next, taken by the holder.
            const QString proxima =
                Linhas(*db, "SELECT GEN_ID(GEN_CADLOTES_03ANTPARCIAIS, 0) + 1 FROM RDB$DATABASE").value(0);
            gravacao = QStringLiteral("INSERT INTO CADLOTES_03ANTPARCIAIS (CODIGO, CODIGONOTA, VALOR) VALUES (") +
                       proxima + QStringLiteral(", 9, 1)");
        }
        const QStringList antes = Linhas(*db, consulta);
        testsupport::GravacaoPorConfirmar holder(m->db.params(), false, QString());
        ASSERT_TRUE(holder.Abre(gravacao));
        QString erro;
        const testsupport::CancelaVisto visto = testsupport::CancelaAoLadoDe(holder, [&] {
            try {
                if (c.creditos)
                    t->CalculaCreditosLote(1);
                else
                    t->AtualizaValorAntParcial(1);
                ADD_FAILURE() << "written beside the open write";
            } catch (const GravacaoRecusada& e) {
                erro = e.message();
            }
        });
        EXPECT_TRUE(testsupport::CanceladaAoFimDaTentativa(visto));
        const QString espera = QStringLiteral("outro programa gravou ") + QString::fromUtf8(c.onde) +
                               QStringLiteral(" e ainda não terminou: ") +
                               testsupport::DetentorDestePrograma(m->db.params().databaseName);
        EXPECT_TRUE(visto.dito.startsWith(QStringLiteral("aguardando: ") + espera)) << visto.dito.toStdString();
        EXPECT_EQ(erro, QString::fromUtf8(c.recusa) +
                            QStringLiteral(", nada foi gravado: gravação cancelada enquanto esperava: ") + espera);
        EXPECT_EQ(Linhas(*db, consulta), antes);
        EXPECT_EQ(Linhas(*db, "SELECT COUNT(*) FROM LOTES_EM_CURSO"), QStringList{"0"});
        // The tool's transaction has its own wait back.
        EXPECT_EQ(m->tr.LockTimeout, 0);
        EXPECT_FALSE(m->tr.OnLockWait);
    }
}

TEST_F(NcmAntecipacao, AFillThatFailsHalfWayLeavesNothingBehind) {
    Executa({
        "INSERT INTO CADLOTES_02NOTAS (CODIGO, CODIGOLOTE, NUMERO, VALORTOTAL) VALUES (1, 1, 1, 100)",
        "INSERT INTO CADLOTES_02NOTAS (CODIGO, CODIGOLOTE, NUMERO, VALORTOTAL) VALUES (2, 1, 2, 200)",
        // An item typed with the key the generator gives next but one: the
        // second new item collides with it.
        "INSERT INTO CADLOTES_03ANTPARCIAIS (CODIGO, CODIGONOTA, VALOR) VALUES (2, 2, 50)",
    });
    EXPECT_THROW(t->AtualizaValorAntParcial(1), fb::Error);
    auto db = ConexaoDireta();
    EXPECT_EQ(Linhas(*db, "SELECT CODIGO, CODIGONOTA, VALOR FROM CADLOTES_03ANTPARCIAIS"), QStringList{"2|2|50"});
}

TEST_F(NcmAntecipacao, TheRateFillSetsOnlyTheBatchsItemsWithoutARate) {
    Executa({
        "INSERT INTO CADLOTES_02NOTAS (CODIGO, CODIGOLOTE, NUMERO, VALORTOTAL) VALUES (1, 1, 1, 1000)",
        "INSERT INTO CADLOTES_03ANTPARCIAIS (CODIGO, CODIGONOTA, VALOR) VALUES (101, 1, 300)",
        "INSERT INTO CADLOTES_03ANTPARCIAIS (CODIGO, CODIGONOTA, VALOR, ALIQ_INTERNA) VALUES (102, 1, 300, 12)",
        "INSERT INTO CADLOTES_02NOTAS (CODIGO, CODIGOLOTE, NUMERO, VALORTOTAL) VALUES (4, 2, 4, 500)",
        "INSERT INTO CADLOTES_03ANTPARCIAIS (CODIGO, CODIGONOTA, VALOR) VALUES (104, 4, 500)",
    });
    const auto taxas = [this] {
        auto db = ConexaoDireta();
        return Linhas(*db, "SELECT CODIGO, ALIQ_INTERNA FROM CADLOTES_03ANTPARCIAIS ORDER BY CODIGO");
    };
    EXPECT_EQ(t->PreencheAliqAntParcial(1, ""), 0);
    EXPECT_THROW(t->PreencheAliqAntParcial(1, "abc"), Rotinasgerais::Erro);
    EXPECT_EQ(taxas(), (QStringList{"101|", "102|12", "104|"}));
    EXPECT_EQ(t->PreencheAliqAntParcial(1, "17,5"), 1);
    EXPECT_EQ(taxas(), (QStringList{"101|17,5", "102|12", "104|"}));
    EXPECT_EQ(t->PreencheAliqAntParcial(1, "17"), 0) << "every item of the batch has a rate now";
}

TEST_F(NcmAntecipacao, RowsTypedIntoTheTablesGetTheirKeysTheirBatchAndTheirProduct) {
    Executa({"INSERT INTO CADLOTES_00CADPRODUTOS (CODIGO, DESCRICAO, NCM, MVA, ALIQUOTA) "
             "VALUES (7, 'PNEUS', '40111000', 42, 17)"});
    m->EnviaComandoDb(QString("SET GENERATOR GEN_CADLOTES_00CADPRODUTOS TO 7"));
    t->AbreTabelasLotes();
    t->TbLotes.Insert();
    t->TbLotes.FieldByName("DESCRICAO").setAsString("LOTE NOVO");
    t->TbLotes.Post();
    EXPECT_EQ(t->TbLotes.FieldByName("CODIGO").AsInteger(), 1);
    EXPECT_EQ(t->TbLotes.FieldByName("DATA_CRIACAO").AsDate(), QDate::currentDate());
    EXPECT_FALSE(t->TbLotes.FieldByName("HORA_CRIACAO").IsNull());
    for (int numero : {10, 11}) {
        t->TbNotas.Insert();
        t->TbNotas.FieldByName("NUMERO").setAsInteger(numero);
        t->TbNotas.Post();
    }
    t->TbAntTotais.Insert();
    t->TbAntTotais.FieldByName("CODPRODUTO").setAsInteger(7);
    t->TbAntTotais.FieldByName("VALOR").setAsString("250,5");
    EXPECT_EQ(t->TbAntTotais.FieldByName("NomeProd").AsString(), "PNEUS");
    EXPECT_EQ(t->TbAntTotais.FieldByName("MvaProd").AsString(), "42");
    t->TbAntTotais.Post();
    // A product typed in its register takes the generator's next key.
    t->TbProdAntTot.Insert();
    t->TbProdAntTot.FieldByName("DESCRICAO").setAsString("OLEO");
    t->FechaTabelasLotes();
    auto db = ConexaoDireta();
    EXPECT_EQ(Linhas(*db, "SELECT CODIGO, CODIGOLOTE, NUMERO FROM CADLOTES_02NOTAS ORDER BY CODIGO"),
              (QStringList{"1|1|10", "2|1|11"}));
    // The item belongs to the note current when it was typed: the last one.
    EXPECT_EQ(Linhas(*db, "SELECT CODIGO, CODIGONOTA, CODPRODUTO, VALOR FROM CADLOTES_03ANTTOTAIS"),
              QStringList{"1|2|7|250,5"});
    EXPECT_EQ(Linhas(*db, "SELECT CODIGO, DESCRICAO FROM CADLOTES_00CADPRODUTOS ORDER BY CODIGO"),
              (QStringList{"7|PNEUS", "8|OLEO"}));
}

TEST_F(NcmAntecipacao, TheNcmListKeepsItsFilterAndMatchesWhateverTheCase) {
    Executa({
        "INSERT INTO A999_CAD_NCM_UNIF (CODIGO, COD_NCM, DESCRICAO) VALUES (1, 84713012, 'MÁQUINAS PORTÁTEIS')",
        "INSERT INTO A999_CAD_NCM_UNIF (CODIGO, COD_NCM, DESCRICAO) VALUES (2, 1012100, 'CAVALOS')",
        "INSERT INTO A999_CAD_NCM_UNIF (CODIGO, COD_NCM, DESCRICAO) VALUES (3, 38248400, 'MISTURAS')",
        "INSERT INTO A999_CAD_NCM_UNIF (CODIGO, COD_NCM, DESCRICAO) VALUES (4, 85171231, 'TELEFONES')",
    });
    const auto codigos = [this] { return Le(t->AbreQrNcm(), "", {"CODIGO"}); };
    // The code as eight digits, its leading zero back.
    EXPECT_EQ(codigos(), (QStringList{"01012100", "38248400", "84713012", "85171231"}));
    const struct {
        const char* campo;
        const char* modo;
        const char* texto;
        QStringList esperado;
    } casos[] = {
        {"CODIGO", "0", "84", {"84713012"}},
        {"CODIGO", "1", "84", {"38248400", "84713012"}},
        {"DESCRICAO", "1", "máquinas", {"84713012"}},
        {"DESCRICAO", "0", "cav", {"01012100"}},
        {"CODIGO", "0", "", {"01012100", "38248400", "84713012", "85171231"}},
    };
    for (const auto& c : casos) {
        t->FiltraQrNcm(c.campo, c.modo, c.texto);
        EXPECT_EQ(Le(&t->DsQrNcm, "", {"CODIGO"}), c.esperado) << c.campo << " " << c.modo << " " << c.texto;
    }
    // A list reopened keeps the filter set before.
    t->FiltraQrNcm("CODIGO", "0", "85");
    t->QrNcm.Close();
    EXPECT_EQ(codigos(), QStringList{"85171231"});
    EXPECT_THROW(t->AbreQrNcm("CODIGO; DROP TABLE X"), consulta::ErroConsulta);
}

}  // namespace
