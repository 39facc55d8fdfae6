// The anticipation worksheets over the imported NF-e notes: which items
// they keep and what they compute, on a store written by the test.

#include "NotasXmlTeste.h"

#include <QSet>

namespace {

// Also the emitter of notes 6 and 7 in the fixture, so one value plays both the buyer asking for
// the worksheet and the firm that issued the note.
const QString kEstab = QStringLiteral("12345678000190");

// Seeds one small store whose notes each differ in the one trait that decides whether they are
// listed. Of the 2023 notes, 1, 6, 8 and 9 reach a worksheet; 2, 3, 5 and 7 must not. A new row
// here can change the full lists that the tests compare.
class Planilhas : public NotasXml {
protected:
    void SetUp() override {
        NotasXml::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // inserts would run on a half-built fixture.
        if (HasFatalFailure()) return;
        Sql("INSERT INTO AA_009CAD_UF (SIGLA, NOME, ALIQUOTA_INTER) VALUES ('SP', 'SAO PAULO', 7)");
        Sql("INSERT INTO AA_009CAD_UF (SIGLA, NOME, ALIQUOTA_INTER) VALUES ('QZ', 'SEDE', 12)");
        Sql("INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (1, 1, 'MVA ALIMENTOS', 40)");
        // The products share the rate 18 and differ in COD_MVA, which decides the worksheet: items
        // linked to product 1 go to the total one, items linked to product 2 to the partial one.
        Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, ALIQUOTA, COD_MVA) VALUES (1, 'COM MVA', 18, 1)");
        Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, ALIQUOTA, COD_MVA) VALUES (2, 'SEM MVA', 18, NULL)");
        // A link is found by emitter and item code together. U1, E1 and C1 get none on purpose,
        // and still have to appear in the partial worksheet.
        Vinculo(1, "11111111000111", "M1", 1);
        Vinculo(2, "11111111000111", "N1", 2);
        Vinculo(3, "33333333000133", "X1", 2);
        Vinculo(4, "33333333000133", "XM", 1);
        Notas({
            {1, "1", "2023-03-10", "11111111000111", "SP"},
            {2, "1", "2023-04-01", "22222222000122", "QZ"},  // home state
            {3, "1", "2023-04-02", "44444444000144", nullptr},  // no UF
            {4, "1", "2022-12-31", "11111111000111", "SP"},  // the year before
            {5, "0", "2023-05-01", "11111111000111", "SP"},  // entry note of another firm
            {6, "0", "2023-05-02", "12345678000190", "SP"},  // the establishment's own entry note
            {7, "1", "2023-05-03", "12345678000190", "SP"},  // the establishment's own sale
            {8, "1", "2023-06-01", "33333333000133", "XX"},  // a UF the register lacks
            {9, "1", "2023-06-02", "", "SP"},                // an emitter known by its CPF
        });
        // The last two amounts are added and subtracted: M1 totals 100 + 10 - 5 = 105. NULL counts
        // as zero there, so U1 stays at 50.
        Itens({
            {1, "M1", "ARROZ", "100", "10", "5"},
            {1, "N1", "FEIJAO", "100", "10", "5"},
            {1, "U1", "SEM VINCULO", "50", "NULL", "NULL"},
            {2, "H1", "DA SEDE", "100", "0", "0"},
            {3, "W1", "SEM UF", "100", "0", "0"},
            {4, "N1", "FEIJAO", "100", "0", "0"},
            {5, "N1", "FEIJAO", "100", "0", "0"},
            {6, "E1", "ENTRADA PROPRIA", "20", "NULL", "NULL"},
            {7, "S7", "VENDA PROPRIA", "100", "0", "0"},
            {8, "X1", "UF DESCONHECIDA", "10", "NULL", "NULL"},
            {8, "XM", "UF DESCONHECIDA MVA", "200", "NULL", "NULL"},
            {9, "C1", "EMITENTE POR CPF", "30", "NULL", "NULL"},
        });
    }
    // The rows by item code: the amounts to the cent, the rest as texts.
    QStringList Planilha(ui::DataSource* ds, std::initializer_list<const char*> campos) {
        // A column outside this set is compared in its plain text form, as VPROD is: "50", not
        // "50.00".
        static const QSet<QString> valores{"VTOTAL",       "DIF_ALIQUOTA", "ANTECIPAR",   "BASE_ANTEC",
                                           "DEBITO_ICMS",  "CREDITO_ICMS", "ANTEC_DEVIDA"};
        QStringList r;
        fb::Query& q = *ds->DataSet();
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList linha;
            for (const char* c : campos)
                linha << (valores.contains(QLatin1String(c)) ? Centavos(q, c) : q.FieldByName(QLatin1String(c)).AsString());
            r << linha.join(QLatin1Char('|'));
        }
        // Closes the query only after the rows are copied, since q refers to the data set inside
        // ds. The caller must not use ds afterwards.
        dm.FechaQueryGenerico(ds);
        // Makes the comparison independent of the query's own row order; expected lists must
        // therefore be in text order.
        r.sort();
        return r;
    }
};

TEST_F(Planilhas, PartialWorksheetListsTheItemsWithoutMvaBoughtFromOtherStates) {
    // N1: 18 - 7 = 11, and 11% of 105.00 is 11.55. A missing rate counts as zero in the difference
    // (U1: 0 - 7 = -7, X1: 18 - 0 = 18), but the amount to anticipate stays empty when either rate
    // is missing.
    EXPECT_EQ(Planilha(dm.CsNotasEntradas(kEstab, "2023"),
                       {"CPROD", "VTOTAL", "ALIQUOTA", "ALIQUOTA_INTER", "DIF_ALIQUOTA", "ANTECIPAR", "CODPROD",
                        "ENDEREMIT_UF"}),
              (QStringList{
                  "C1|30.00||7|-7.00|||SP",
                  "E1|20.00||7|-7.00|||SP",
                  "N1|105.00|18|7|11.00|11.55|2|SP",
                  "U1|50.00||7|-7.00|||SP",
                  "X1|10.00|18||18.00||2|XX",
              }));
    // An item without link has nothing of the register.
    EXPECT_EQ(Planilha(dm.CsNotasEntradas(kEstab, "2023"),
                       {"CPROD", "CNPJ", "CODPROD", "DESCRICAO", "ALIQUOTA", "MVA", "DESCRICAO_MVA", "COD_SUBITEM_MVA",
                        "VPROD", "VFRETE", "VDESC", "VSEG", "VOUTRO"})
                  .filter(QStringLiteral("U1|")),
              QStringList{"U1||||||||50|0|0|0|0"});
}

TEST_F(Planilhas, TotalWorksheetComputesTheAnticipationOfItemsWithMva) {
    // M1: 105.00 raised by 40% is 147.00, 18% of that is 26.46, less the credit of 7% on 105.00
    // (7.35) leaves 19.11. XM has no interstate rate, so its credit and the amount due are empty
    // instead of the full 50.40 being due.
    EXPECT_EQ(Planilha(dm.CsAntecipTribut(kEstab, "2023"),
                       {"CPROD", "VTOTAL", "MVA", "BASE_ANTEC", "ALIQUOTA", "DEBITO_ICMS", "ALIQUOTA_INTER",
                        "CREDITO_ICMS", "ANTEC_DEVIDA", "DESCRICAO_MVA", "COD_SUBITEM_MVA", "DESCRICAO", "CNPJ"}),
              (QStringList{
                  "M1|105.00|40|147.00|18|26.46|7|7.35|19.11|MVA ALIMENTOS|1|COM MVA|11111111000111",
                  "XM|200.00|40|280.00|18|50.40||||MVA ALIMENTOS|1|COM MVA|33333333000133",
              }));
}

TEST_F(Planilhas, WorksheetsKeepTheirColumnsInOrder) {
    ui::DataSource* ds = dm.CsNotasEntradas(kEstab, "2023");
    // The lists are compared by position, so a column moved, renamed or added fails as well as one
    // removed.
    EXPECT_EQ(Nomes(ds), (QStringList{"CODIGONFE", "DESCRICAO_MVA", "VPROD", "VFRETE", "VDESC", "VSEG", "VOUTRO",
                                      "VTOTAL", "MVA", "ALIQUOTA", "ENDEREMIT_UF", "ALIQUOTA_INTER", "DIF_ALIQUOTA",
                                      "ANTECIPAR", "DEMI", "CPROD", "CNPJ_CODPROD", "EMIT_CNPJ", "CNPJ", "CODPROD",
                                      "XPROD", "DESCRICAO", "NCM", "CFOP", "UCOM", "QCOM", "EMIT_XNOME",
                                      "COD_SUBITEM_MVA"}));
    // Closed before ds is pointed at the second worksheet, when the first could no longer be
    // reached to release it.
    dm.FechaQueryGenerico(ds);
    ds = dm.CsAntecipTribut(kEstab, "2023");
    EXPECT_EQ(Nomes(ds), (QStringList{"CODIGONFE", "DESCRICAO_MVA", "VPROD", "VFRETE", "VDESC", "VSEG", "VOUTRO",
                                      "VTOTAL", "MVA", "BASE_ANTEC", "ALIQUOTA", "DEBITO_ICMS", "ENDEREMIT_UF",
                                      "ALIQUOTA_INTER", "CREDITO_ICMS", "ANTEC_DEVIDA", "DEMI", "CPROD",
                                      "CNPJ_CODPROD", "EMIT_CNPJ", "CNPJ", "CODPROD", "XPROD", "DESCRICAO", "NCM",
                                      "CFOP", "UCOM", "QCOM", "EMIT_XNOME", "COD_SUBITEM_MVA"}));
    dm.FechaQueryGenerico(ds);
}

TEST_F(Planilhas, EstablishmentIsFoundWhateverLeadingZerosItsCnpjHas) {
    // A firm whose CNPJ begins with 0: its notes carry all 14 digits, the
    // current service holds the number.
    Notas({{10, "0", "2023-07-01", "01234567000199", "SP"}, {11, "1", "2023-07-02", "01234567000199", "SP"}});
    // Neither item has a link, so each falls in the partial worksheet whenever its note qualifies.
    Itens({{10, "Z0", "ENTRADA DA FIRMA", "1", "0", "0"}, {11, "Z1", "VENDA DA FIRMA", "1", "0", "0"}});
    const struct {
        const char* cnpj;
        const char* entra;
        const char* fica;
    } casos[] = {
        {"1234567000199", "Z0", "Z1"},
        {"01234567000199", "Z0", "Z1"},
        // For another establishment the firm is a supplier like any other.
        {"12345678000190", "Z1", "Z0"},
    };
    for (const auto& c : casos) {
        const QStringList codigos = Planilha(dm.CsNotasEntradas(QLatin1String(c.cnpj), "2023"), {"CPROD"});
        // Tests membership, not the whole list, because the fixture's other purchases are listed
        // too.
        EXPECT_TRUE(codigos.contains(QLatin1String(c.entra))) << c.cnpj;
        EXPECT_FALSE(codigos.contains(QLatin1String(c.fica))) << c.cnpj;
    }
}

TEST_F(Planilhas, AnotherYearHasItsOwnItems) {
    // Note 4 is dated on the last day of 2022, so this also checks the edge of the year.
    EXPECT_EQ(Planilha(dm.CsNotasEntradas(kEstab, "2022"), {"CPROD", "DEMI"}), QStringList{"N1|31/12/2022"});
    // A year without notes gives an empty worksheet, not an error.
    EXPECT_TRUE(Planilha(dm.CsAntecipTribut(kEstab, "2024"), {"CPROD"}).isEmpty());
}

// Each case spoils one argument and keeps the other valid. A valid beginning is not enough ("2023
// OR 1=1"), and CNPJ punctuation is refused, not stripped.
TEST_F(Planilhas, RefusesArgumentsThatAreNoNumbers) {
    const struct {
        const char* cnpj;
        const char* ano;
    } casos[] = {{"12345678000190", "2023 OR 1=1"}, {"12.345.678/0001-90", "2023"}, {"", "2023"}, {"1' OR '1'='1", "2023"}};
    for (const auto& c : casos) {
        EXPECT_TRUE(Erro([&] { dm.CsNotasEntradas(QLatin1String(c.cnpj), QLatin1String(c.ano)); })
                        .startsWith("ERRO Tdmarquivos::CsNotasEntradas\n"))
            << c.cnpj << " " << c.ano;
        EXPECT_TRUE(Erro([&] { dm.CsAntecipTribut(QLatin1String(c.cnpj), QLatin1String(c.ano)); })
                        .startsWith("ERRO Tdmarquivos::CsAntecipTribut\n"))
            << c.cnpj << " " << c.ano;
    }
    // The refused calls must leave no query occupied, and the error goes to the caller without a
    // report being recorded.
    EXPECT_EQ(dm.pool().Ocupados(), 0);
    EXPECT_TRUE(relatos.empty());
    // With the pool's queries taken, even valid arguments must end in the exhausted-pool message.
    // The queries are handed back one by one afterwards.
    const auto ocupados = Ocupa(dm.pool());
    EXPECT_EQ(Erro([&] { dm.CsAntecipTribut(kEstab, "2023"); }), kEsgotado);
    for (fb::Query* q : ocupados) dm.FechaQueryGenerico(q);
}

}  // namespace
