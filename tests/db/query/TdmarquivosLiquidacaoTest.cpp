// How notes were settled, through the audit query module, on a new audit
// database filled by each test: the forms, the cash and installments of one
// note, the differences of every note and the totals of one note with their
// divergence text, installment payments with surcharges, discounts and
// forms, and the document types.

#include "AuditoriaTeste.h"

namespace {

// Payment forms "1" DINHEIRO and "A1" CHEQUE (a code no payment can name);
// receipt form "2" CARTAO. Document types: group 1 PAGAR > subgroup 10
// DUPLICATAS > item 100 DUPLICATA MERCANTIL.
class Liquidacao : public Auditoria {
protected:
    // The base set-up runs first, and derived fixtures call this one first in turn. Their payments
    // and installments count on form 1, document type 100 and emitter 7 being there.
    void SetUp() override {
        Auditoria::SetUp();
        // Form codes are text here, while the payment helper below writes the form as an integer.
        // Having both '1' and 'A1' in the register shows that matching the two does not break on a
        // code that is no number.
        Sql("INSERT INTO AUD040_FORMASPGTOS (CODIGO, DESCRICAO, CONTACREDORA, CAIXA) VALUES ('1', 'DINHEIRO', '1.1', "
            "'S')");
        Sql("INSERT INTO AUD040_FORMASPGTOS (CODIGO, DESCRICAO, CONTACREDORA, CAIXA) VALUES ('A1', 'CHEQUE', '2.1', "
            "'N')");
        Sql("INSERT INTO AUD041_FORMASRCTOS (CODIGO, DESCRICAO, CONTADEVEDORA, CAIXA) VALUES ('2', 'CARTAO', '1.2', "
            "'N')");
        Sql("INSERT INTO AA000_TPDOC_GRUPO (CODIGO, DESCRICAO) VALUES (1, 'PAGAR')");
        Sql("INSERT INTO AA001_TPDOC_SUBGR (CODIGO, CODIGO_GRUPO, DESCRICAO) VALUES (10, 1, 'DUPLICATAS')");
        Sql("INSERT INTO AA002_TPDOC_ITEM (CODIGO, CODIGO_SUBGRUPO, DESCRICAO) VALUES (100, 10, 'DUPLICATA "
            "MERCANTIL')");
        // NotaEnt writes 7 as the sender of each note, so FORNECEDOR is the name expected wherever
        // a listing joins an entry note to its sender.
        Sql("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, CNPJ, NOME, END_UF) VALUES (7, 70, 7777, 'FORNECEDOR', "
            "'SP')");
    }
    // The one code fills three places: the key, the note number and the last digit of the
    // confirmed entry date. Code 4 gives note number 4 entered on 2024-03-04. Codes must stay
    // between 1 and 9, since 10 would produce the text '2024-03-010'. The total is pasted into the
    // SQL as written, so it needs a decimal point, not a comma.
    void NotaEnt(int codigo, const char* total) {
        Sql(QStringLiteral("INSERT INTO AUD_ENT000_NOTAS (CODIGO, REMETENTE, NUMERO, VLRTOTNOTA, DATAENT_CONFIRM) "
                           "VALUES (%1, 7, %1, %2, '2024-03-0%1')")
                .arg(codigo)
                .arg(QLatin1String(total)));
    }
    // The value is what the products total of a note adds up; the zeros fill columns that these
    // tests do not look at. The first argument is the item's own key and the second the note's.
    void ItemEnt(int codigo, int nota, const char* valor) {
        Sql(QStringLiteral("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, EMIT_CNPJ_CPF, "
                           "VALORPRODUTO) VALUES (%1, %2, 0, 0, %3)")
                .arg(codigo)
                .arg(nota)
                .arg(QLatin1String(valor)));
    }
    // The remark carries the payment's key, so payment 3 gets 'OBS 3' and a listing can be checked
    // for pairing the right remark with the right row. An unregistered form number is accepted,
    // which one test below uses with form 7.
    void AVistaEnt(int codigo, int nota, int forma, const char* valor) {
        Sql(QStringLiteral("INSERT INTO AUD_ENT003_PGTOS (CODIGO, CODIGONOTA, CODIGOFORMA, VALOR, OBS) "
                           "VALUES (%1, %2, %3, %4, 'OBS %1')")
                .arg(codigo)
                .arg(nota)
                .arg(forma)
                .arg(QLatin1String(valor)));
    }
    // The document type is fixed at 100, so listings show DUPLICATA MERCANTIL, and the document
    // number is derived from the key: installment 2 becomes 'DP-2'. The last call fills value and
    // due date together, in that order; swapping them would put the date where the unquoted number
    // belongs.
    void ParcelaEnt(int codigo, int nota, const char* valor, const char* vencimento) {
        Sql(QStringLiteral("INSERT INTO AUD_ENT004_PARCEL (CODIGO, CODIGONOTA, CODIGODOCTO, NUMERO_DOC, VALOR, "
                           "VENCIMENTO) VALUES (%1, %2, 100, 'DP-%1', %3, '%4')")
                .arg(codigo)
                .arg(nota)
                .arg(QLatin1String(valor), QLatin1String(vencimento)));
    }
};

// ============================================== differences and totals

// Entry notes:
//   1  total 2.000,00; items 1.200,00 + 750,00; cash 500,00;
//      installments 900,00 + 500,00: settled 1.900,00, 100,00 short
//   2  total 300,00; cash 100,00, installment 200,00: settled exactly
//   3  total 50,00, nothing settled
//   4  total 10,00; installment 9,99: a cent short
//   5  total 0 and nothing settled
//   9  no note: an installment of 70,00
class Diferencas : public Liquidacao {
protected:
    // Items are given to note 1 alone, so note 2, though settled to the cent, still differs from
    // its products total. Note 9 gets an installment but no NotaEnt call, which leaves a
    // settlement without a note.
    void SetUp() override {
        Liquidacao::SetUp();
        NotaEnt(1, "2000.00");
        ItemEnt(1, 1, "1200.00");
        ItemEnt(2, 1, "750.00");
        AVistaEnt(1, 1, 1, "500.00");
        ParcelaEnt(1, 1, "900.00", "2024-04-01");
        ParcelaEnt(2, 1, "500.00", "2024-05-01");
        NotaEnt(2, "300.00");
        AVistaEnt(2, 2, 1, "100.00");
        ParcelaEnt(3, 2, "200.00", "2024-04-10");
        NotaEnt(3, "50.00");
        NotaEnt(4, "10.00");
        ParcelaEnt(4, 4, "9.99", "2024-04-15");
        NotaEnt(5, "0");
        ParcelaEnt(5, 9, "70.00", "2024-03-20");
    }
};

// The difference is installments plus cash minus the note's total, so a negative figure means
// short: 1400 + 500 - 2000 = -100 for note 1. The products total takes no part, which is why note
// 2 shows 0 although it has no items.
TEST_F(Diferencas, EveryNoteOnceWithWhatWasSettledAgainstItsTotal) {
    const QStringList campos = {"CODIGONOTA", "VLRTOTNOTA", "TOT_PARCEL", "TOT_PGTOS", "DIFERENCA"};
    // Note 1 has two installments and one cash payment. Joining both to the note before summing
    // would count the cash twice and give 1000, so the expected 500 guards the separate sums. Note
    // 9 must keep its row with a total of 0, giving 0 + 70 - 0 = 70.
    EXPECT_EQ(Le(dm.AudNotasEntSemPgtos(false), campos),
              (QStringList{"1|2000|1400|500|-100", "2|300|200|100|0", "3|50|0|0|-50", "4|10|9,99|0|-0,01", "5|0|0|0|0",
                           "9|0|70|0|70"}));
    // With true, rows whose difference is zero drop out, here notes 2 and 5. Note 4 stays for a
    // single cent, so there is no tolerance to hide small shortfalls, and note 9 stays because a
    // surplus counts as much as a shortage.
    EXPECT_EQ(Le(dm.AudNotasEntSemPgtos(true), {"CODIGONOTA", "DIFERENCA"}),
              (QStringList{"1|-100", "3|-50", "4|-0,01", "9|70"}));
    EXPECT_TRUE(relatos.empty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// The text has up to two lines, each with its own condition: the note's total against the
// products, then the note's total against cash plus installments. Note 1 fails both (2000 against
// 1950 and against 1900), note 2 only the first, and note 9 only the second, as its total and
// products are both 0.
TEST_F(Diferencas, TheTotalsOfOneNoteAndTheirDivergenceText) {
    struct Caso {
        const char* nota;
        double total, produtos, aVista, aPrazo;
        const char* texto;
    } casos[] = {
        {"1", 2000, 1950, 500, 1400,
         "TOTAL DA NOTA (R$2.000,00) diverge do TOTAL DOS PRODUTOS (R$1.950,00)\n"
         "TOTAL DA NOTA (R$2.000,00) diverge do TOTAL (R$1.900,00) A VISTA (R$500,00) e A PRAZO (R$1.400,00)"},
        // Settled exactly, but no items.
        {"2", 300, 0, 100, 200, "TOTAL DA NOTA (R$300,00) diverge do TOTAL DOS PRODUTOS (R$0,00)"},
        {"5", 0, 0, 0, 0, ""},
        {"9", 0, 0, 0, 70, "TOTAL DA NOTA (R$0,00) diverge do TOTAL (R$70,00) A VISTA (R$0,00) e A PRAZO (R$70,00)"},
        {"77", 0, 0, 0, 0, ""},  // no such note
    };
    for (const Caso& c : casos) {
        // A code with no note behind it is not an error here: "77" comes back with four zero
        // totals, just like note 5, which exists with a total of 0. A caller cannot tell the two
        // apart from these figures.
        const TInfTotNota t = dm.ApuraDiferencasNotaEnt(c.nota);
        EXPECT_DOUBLE_EQ(t.TotalNota, c.total) << c.nota;
        EXPECT_DOUBLE_EQ(t.TotalProdutos, c.produtos) << c.nota;
        EXPECT_DOUBLE_EQ(t.TotalAVista, c.aVista) << c.nota;
        EXPECT_DOUBLE_EQ(t.TotalAPrazo, c.aPrazo) << c.nota;
        // The flag and the text have to agree, so the flag is expected to be true exactly in the
        // cases that have a text.
        EXPECT_EQ(t.TotaisDivergem(), QLatin1String(c.texto) != QString()) << c.nota;
        EXPECT_EQ(t.TextoDivergencia(), QLatin1String(c.texto)) << c.nota;
    }
    EXPECT_EQ(dm.pool().Ocupados(), 0);
    // An empty code is refused instead of being treated as a note without values. The raised text
    // and the reported one are compared separately because they differ by one space before the
    // line break.
    EXPECT_EQ(Erro([&] { dm.ApuraDiferencasNotaEnt(""); }),
              "ERRO Tdmarquivos::ApuraDiferencasNotaEnt\n código da nota vazio");
    ASSERT_EQ(relatos.size(), 1u);
    EXPECT_EQ(relatos[0].mensagem, "ERRO Tdmarquivos::ApuraDiferencasNotaEnt \n código da nota vazio");
}

// Exit notes: 1 total 1.000,00 with products 1.000,00, receipts 400,00 and
// installments 500,00; 2 total 80,00 received whole; receipt of note 6 that
// is not there.
TEST_F(Liquidacao, ExitNotesAreSettledByReceiptsAndInstallments) {
    // Both notes leave one side of the comparison untouched: note 1 matches its products but is
    // 100,00 short in settlement, and note 2 is settled in full but has no items. Each should
    // therefore yield a different single line of text.
    Sql("INSERT INTO AUD_SAI000_NOTAS (CODIGO, NATOP, VLRTOTNOTA) VALUES (1, 'VENDA', 1000.00)");
    Sql("INSERT INTO AUD_SAI000_NOTAS (CODIGO, NATOP, VLRTOTNOTA) VALUES (2, 'REMESSA', 80.00)");
    Sql("INSERT INTO AUD_SAI001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, VALORPRODUTO) VALUES (1, 1, 0, 1000.00)");
    Sql("INSERT INTO AUD_SAI003_RCTOS (CODIGO, CODIGONOTA, CODIGOFORMA, VALOR) VALUES (1, 1, 2, 400.00)");
    // Form 3 is registered nowhere, so this receipt checks that an unknown form does not make the
    // receipt vanish from the listing or from the note's total.
    Sql("INSERT INTO AUD_SAI003_RCTOS (CODIGO, CODIGONOTA, CODIGOFORMA, VALOR) VALUES (2, 2, 3, 80.00)");
    Sql("INSERT INTO AUD_SAI003_RCTOS (CODIGO, CODIGONOTA, CODIGOFORMA, VALOR) VALUES (3, 6, 2, 5.00)");
    Sql("INSERT INTO AUD_SAI004_PARCEL (CODIGO, CODIGONOTA, CODIGODOCTO, VALOR, VENCIMENTO) "
        "VALUES (1, 1, 100, 500.00, '2024-06-01')");

    const QStringList campos = {"CODIGONOTA", "NATOP", "VLRTOTNOTA", "TOT_PARCEL", "TOT_RCTOS", "DIFERENCA"};
    // The arithmetic is that of the entry notes, with receipts in place of cash: 500 + 400 - 1000
    // = -100. Note 6 exists only through its receipt, so its operation text is empty and its total
    // counts as 0, leaving 5.
    EXPECT_EQ(Le(dm.AudNotasSaiSemRctos(false, QString()), campos),
              (QStringList{"1|VENDA|1000|500|400|-100", "2|REMESSA|80|0|80|0", "6||0|0|5|5"}));
    // The order is by signed value, so the surplus of 5 on note 6 comes before the -100 of note 1.
    // Note 2 has no difference and is filtered out.
    EXPECT_EQ(Le(dm.AudNotasSaiSemRctos(true, "DIFERENCA DESC"), {"CODIGONOTA"}), (QStringList{"6", "1"}));

    // Products and total are both 1000,00, so the products line must be absent and the settlement
    // line stand alone: 400,00 + 500,00 = 900,00.
    const TInfTotNota t = dm.ApuraDiferencasNotaSai("1");
    EXPECT_EQ(t.TextoDivergencia(),
              "TOTAL DA NOTA (R$1.000,00) diverge do TOTAL (R$900,00) A VISTA (R$400,00) e A PRAZO (R$500,00)");
    // Received whole, but without items.
    EXPECT_EQ(dm.ApuraDiferencasNotaSai("2").TextoDivergencia(),
              "TOTAL DA NOTA (R$80,00) diverge do TOTAL DOS PRODUTOS (R$0,00)");

    // The receipts of one note with their form (3 is in no register).
    EXPECT_EQ(Le(dm.AudNotasSaiRctos("1", QString()), {"CODIGO", "CODIGOFORMA", "DESCRICAO", "VALOR", "CONTADEVEDORA"}),
              QStringList{"1|2|CARTAO|400|1.2"});
    // The receipt with form 3 keeps its row, and the three columns taken from the register come
    // back empty.
    EXPECT_EQ(Le(dm.AudNotasSaiRctos("2", QString()), {"CODIGO", "DESCRICAO", "CAIXA", "CONTADEVEDORA"}),
              QStringList{"2|||"});
    EXPECT_EQ(Le(dm.AudNotaSaiParcel("1", QString()), {"CODIGO", "VALOR", "VENCIMENTO", "DESCRICAO"}),
              QStringList{"1|500|01/06/2024|DUPLICATA MERCANTIL"});
    EXPECT_EQ(Le(dm.AudFormasRectos(QString()), {"CODIGO", "DESCRICAO"}), QStringList{"2|CARTAO"});
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// ====================================== cash and installments of entry notes

// A form register holding the text code "A1" lists every payment, with the
// form of code 1 and none for code 7.
TEST_F(Diferencas, CashPaymentsAndInstallmentsWithTheirFormAndDocumentType) {
    // This adds a payment whose form is in no register. It also raises the cash of note 1 to
    // 500,50, so the differences worked out above the fixture no longer hold within this test.
    AVistaEnt(3, 1, 7, "0.50");
    const QStringList campos = {"CODIGO", "CODIGONOTA", "CODIGOFORMA", "DESCRICAO",
                                "VALOR",  "OBS",        "CAIXA",       "CONTACREDORA"};
    // The register's codes are text and the payment's is an integer. Turning the register's codes
    // into integers to compare them would fail on 'A1', even though no payment uses that form.
    EXPECT_EQ(Le(dm.AudNotasEntPgtos("1", QString()), campos),
              (QStringList{"1|1|1|DINHEIRO|500|OBS 1|S|1.1", "3|1|7||0,5|OBS 3||"}));
    // Ordering by value puts installment 2 (500) ahead of installment 1 (900), the reverse of
    // their keys and due dates, so the result shows that the order argument is applied.
    EXPECT_EQ(Le(dm.AudNotaEntParcel("1", "VALOR"), {"CODIGO", "NUMERO_DOC", "VALOR", "VENCIMENTO", "DESCRICAO"}),
              (QStringList{"2|DP-2|500|01/05/2024|DUPLICATA MERCANTIL", "1|DP-1|900|01/04/2024|DUPLICATA MERCANTIL"}));
    EXPECT_EQ(Le(dm.AudFormasPgtos(QString()), {"CODIGO", "DESCRICAO", "CONTACREDORA"}),
              (QStringList{"1|DINHEIRO|1.1", "A1|CHEQUE|2.1"}));

    // Every cash payment of the entry notes, by confirmed entry date.
    EXPECT_EQ(Le(dm.AudPgtoAvistaNotEnt(QString()), {"CODIGO", "DATAENT_CONFIRM", "DESCRICAO", "NOME", "VALOR"}),
              (QStringList{"1|01/03/2024|DINHEIRO|FORNECEDOR|500", "3|01/03/2024||FORNECEDOR|0,5",
                           "2|02/03/2024|DINHEIRO|FORNECEDOR|100"}));
    // Every installment, by due date; the one of a missing note keeps its row.
    const QStringList parcelas = {"CODIGO", "VENCIMENTO", "VALOR", "NUMERO", "NOME", "DESCRICAO"};
    // One expected list serves two listings, which return the same rows in the same default order
    // and differ here in the name of the note number column, NUMERO or NUMERO_NF. Installment 5
    // leads because 20/03/2024 is the earliest due date; note 9 is missing, so its number and
    // sender's name are empty.
    const QStringList esperadas = {
        "5|20/03/2024|70|||DUPLICATA MERCANTIL", "1|01/04/2024|900|1|FORNECEDOR|DUPLICATA MERCANTIL",
        "3|10/04/2024|200|2|FORNECEDOR|DUPLICATA MERCANTIL", "4|15/04/2024|9,99|4|FORNECEDOR|DUPLICATA MERCANTIL",
        "2|01/05/2024|500|1|FORNECEDOR|DUPLICATA MERCANTIL"};
    EXPECT_EQ(Le(dm.AudParcelNotEnt(QString()), parcelas), esperadas);
    EXPECT_EQ(Le(dm.AudCsDuplicatas(QString()), {"CODIGO", "VENCIMENTO", "VALOR", "NUMERO_NF", "NOME", "DESCRICAO"}),
              esperadas);
    // The order may name a column as the listing presents it: NUMERO_DP holds what the installment
    // table stores as NUMERO_DOC.
    EXPECT_EQ(Le(dm.AudCsDuplicatas("NUMERO_DP DESC"), {"NUMERO_DP"}),
              (QStringList{"DP-5", "DP-4", "DP-3", "DP-2", "DP-1"}));
    EXPECT_TRUE(relatos.empty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// ===================================================== installment payments

// Installment 1 of note 1. Payment 1 on 10/04/2024 of principal 800,00 with
// surcharges 12,00 and 3,50, a discount of 10,00 and forms 500,00 and
// 305,50; payment 2 of 100,00 with nothing else; a surcharge of 1,00 of
// payment 99, which is not there.
class Pagamentos : public Diferencas {
protected:
    // The figures of payment 1 balance: 800,00 + 12,00 + 3,50 - 10,00 = 805,50, which is also
    // 500,00 + 305,50 in forms. Keep this in mind when changing one of them, as the expected
    // totals below depend on each amount.
    void SetUp() override {
        Diferencas::SetUp();
        Sql("INSERT INTO AUD_ENT005_PARCEL_PG (CODIGO, CODIGOPARCEL, CODIGO_TPDOC, VALOR, DATAPAGTO) "
            "VALUES (1, 1, 100, 800.00, '2024-04-10')");
        Sql("INSERT INTO AUD_ENT005_PARCEL_PG (CODIGO, CODIGOPARCEL, CODIGO_TPDOC, VALOR, DATAPAGTO) "
            "VALUES (2, 1, 100, 100.00, '2024-04-20')");
        Sql("INSERT INTO AUD_ENT006_PARCEL_AC (CODIGO, CODIGOPGTO, CODIGOTIPOACRE, VALOR) VALUES (1, 1, 1, 12.00)");
        Sql("INSERT INTO AUD_ENT006_PARCEL_AC (CODIGO, CODIGOPGTO, CODIGOTIPOACRE, VALOR) VALUES (2, 1, 2, 3.50)");
        // Payment 99 has no row of its own, so this surcharge tests what the totals and the
        // surcharge listing do with a detail whose payment is missing.
        Sql("INSERT INTO AUD_ENT006_PARCEL_AC (CODIGO, CODIGOPGTO, CODIGOTIPOACRE, VALOR) VALUES (3, 99, 1, 1.00)");
        Sql("INSERT INTO AUD_ENT007_PARCEL_DS (CODIGO, CODIGOPGTO, CODIGOTIPODESC, VALOR) VALUES (1, 1, 4, 10.00)");
        Sql("INSERT INTO AUD_ENT008_PARCEL_FP (CODIGO, CODIGOPGTO, CODIGOFORMA, VALOR) VALUES (1, 1, 1, 500.00)");
        Sql("INSERT INTO AUD_ENT008_PARCEL_FP (CODIGO, CODIGOPGTO, CODIGOFORMA, VALOR) VALUES (2, 1, 2, 305.50)");
    }
};

// Payment 1 has two surcharges, one discount and two forms. Joining the three tables directly
// would yield four rows and inflate the sums to 31, 40 and 1611, so the expected 15,5, 10 and
// 805,5 hold only if each table is totalled by itself.
TEST_F(Pagamentos, APaymentWithTheTotalsOfItsSurchargesDiscountsAndForms) {
    const QStringList campos = {"CODIGO_PGTO",  "DATAPAGTO",  "DESCRICAO",        "VALOR",
                                "TOTAL_ACRESC", "TOTAL_DESC", "TOTAL_FORMA_PGTO", "CODIGO_TPDOC"};
    // An empty code lists everything. Payment 99 appears through its surcharge alone: amount,
    // other totals and document type read 0, while date and description stay empty.
    EXPECT_EQ(Le(dm.AudPgtoPrincParcelNotEnt(QString(), QString()), campos),
              (QStringList{"1|10/04/2024|DUPLICATA MERCANTIL|800|15,5|10|805,5|100",
                           "2|20/04/2024|DUPLICATA MERCANTIL|100|0|0|0|100", "99|||0|1|0|0|0"}));
    // The code selects a payment, not an installment. Payments 1 and 2 both belong to installment
    // 1, yet only payment 1 may come back.
    EXPECT_EQ(Le(dm.AudPgtoPrincParcelNotEnt("1", QString()), campos),
              QStringList{"1|10/04/2024|DUPLICATA MERCANTIL|800|15,5|10|805,5|100"});
    EXPECT_EQ(Le(dm.AudPgtosDp("2", QString()), {"CODIGO_PGTO", "TOTAL_ACRESC"}), QStringList{"2|0"});
    // The order works on a computed total: 15,5 for payment 1, then 1 for payment 99, then 0 for
    // payment 2.
    EXPECT_EQ(Le(dm.AudPgtosDp(QString(), "TOTAL_ACRESC DESC"), {"CODIGO_PGTO"}), (QStringList{"1", "99", "2"}));

    // VALOR is the surcharge's own amount and VALOR_PAGTO that of its payment, so 800 repeats on
    // both rows. Adding up VALOR_PAGTO over this listing would count the payment twice.
    EXPECT_EQ(Le(dm.AudAcrescimosPgtoDp("1", QString()),
                 {"CODIGO", "CODIGOPGTO", "CODIGOTIPOACRE", "VALOR", "CODIGOPARCEL", "VALOR_PAGTO", "DATAPAGTO"}),
              (QStringList{"1|1|1|12|1|800|10/04/2024", "2|1|2|3,5|1|800|10/04/2024"}));
    // A missing payment leaves its amount empty here, unlike the totals listing above, where the
    // same payment shows 0.
    EXPECT_EQ(Le(dm.AudAcrescimosPgtoDp("99", QString()), {"CODIGO", "VALOR", "VALOR_PAGTO", "DATAPAGTO"}),
              QStringList{"3|1||"});
    EXPECT_EQ(
        Le(dm.AudDescontosPgtoDp("1", QString()), {"CODIGO", "CODIGOTIPODESC", "VALOR", "CODIGO_TPDOC", "VALOR_PGTO"}),
        QStringList{"1|4|10|100|800"});
    // Both the form row and its payment have an amount; ordering by VALOR uses the form's, so
    // 305,5 precedes 500.
    EXPECT_EQ(Le(dm.AudFormasPgtoDp("1", "VALOR"), {"CODIGO", "CODIGOFORMA", "VALOR", "VALOR_PGTO"}),
              (QStringList{"2|2|305,5|800", "1|1|500|800"}));
    // Payment 2 exists but has no forms, and the answer is an empty listing rather than an error.
    EXPECT_TRUE(Le(dm.AudFormasPgtoDp("2", QString()), {"CODIGO"}).isEmpty());

    // Detail listings need a payment code, and a blank one counts as empty. The totals listing is
    // tried with a malformed number instead, because it accepts an empty code as no filter.
    struct Recusa {
        std::function<void()> operacao;
        const char* erro;
    } recusas[] = {
        {[&] { dm.AudAcrescimosPgtoDp("", QString()); },
         "ERRO Tdmarquivos::AudAcrescimosPgtoDp\n código do pagamento vazio"},
        {[&] { dm.AudDescontosPgtoDp(" ", QString()); },
         "ERRO Tdmarquivos::AudDescontosPgtoDp\n código do pagamento vazio"},
        {[&] { dm.AudFormasPgtoDp("x", QString()); },
         "ERRO Tdmarquivos::AudFormasPgtoDp\n 'x' não é um número inteiro válido"},
        {[&] { dm.AudPgtoPrincParcelNotEnt("1 OR 1=1", QString()); },
         "erro rotina Tdmarquivos::AudPgtoPrincParcelNotEnt: '1 OR 1=1' não é um número inteiro válido"},
    };
    for (const Recusa& r : recusas) EXPECT_EQ(Erro(r.operacao), r.erro);
    // The reports are not cleared between the refusals, so this count means one report for each of
    // them, and none from the successful listings before.
    EXPECT_EQ(relatos.size(), std::size(recusas));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// ========================================================= document types

// Groups 1 PAGAR (from SetUp) and 2 RECEBER; subgroups 10 (group 1), 11
// (group 2), 12 (group 9, not there); items 100 (subgroup 10), 101 (11),
// 102 (12).
TEST_F(Liquidacao, TheDocumentTypeTreeWithAndWithoutTheCodeAbove) {
    // Subgroup 12 points to a group that is not there, and item 102 hangs below it, so the missing
    // link is tested one level up and two levels up.
    Sql("INSERT INTO AA000_TPDOC_GRUPO (CODIGO, DESCRICAO) VALUES (2, 'RECEBER')");
    Sql("INSERT INTO AA001_TPDOC_SUBGR (CODIGO, CODIGO_GRUPO, DESCRICAO) VALUES (11, 2, 'BOLETOS')");
    Sql("INSERT INTO AA001_TPDOC_SUBGR (CODIGO, CODIGO_GRUPO, DESCRICAO) VALUES (12, 9, 'AVULSOS')");
    Sql("INSERT INTO AA002_TPDOC_ITEM (CODIGO, CODIGO_SUBGRUPO, DESCRICAO) VALUES (101, 11, 'BOLETO')");
    Sql("INSERT INTO AA002_TPDOC_ITEM (CODIGO, CODIGO_SUBGRUPO, DESCRICAO) VALUES (102, 12, 'RECIBO')");
    EXPECT_EQ(Le(dm.AaTipoDocGrupo(QString()), {"CODIGO", "DESCRICAO"}), (QStringList{"1|PAGAR", "2|RECEBER"}));
    EXPECT_EQ(Le(dm.AaTipoDocGrupo("DESCRICAO DESC"), {"CODIGO"}), (QStringList{"2", "1"}));

    const QStringList sub = {"CODIGO", "SUBGRUPO", "GRUPO", "CODIGO_GRUPO"};
    // Subgroup 12 keeps its row with an empty group name, while its stored group code 9 still
    // shows.
    EXPECT_EQ(Le(dm.AaTipoDocSubGrupos(QString(), QString()), sub),
              (QStringList{"10|DUPLICATAS|PAGAR|1", "11|BOLETOS|RECEBER|2", "12|AVULSOS||9"}));
    EXPECT_EQ(Le(dm.AaTipoDocSubGrupos("2", QString()), sub), QStringList{"11|BOLETOS|RECEBER|2"});
    // An unknown group simply gives no rows; only a code that is no whole number is refused.
    EXPECT_TRUE(Le(dm.AaTipoDocSubGrupos("5", QString()), sub).isEmpty());

    const QStringList itens = {"CODIGO", "CODIGO_SUBGRUPO", "DESCRICAO", "SUB_GRUPO", "GRUPO"};
    // For item 102 the chain breaks at the last step: its subgroup is found, so AVULSOS appears,
    // and only the group name is empty.
    EXPECT_EQ(Le(dm.AaTipoDocItens(QString(), QString()), itens),
              (QStringList{"100|10|DUPLICATA MERCANTIL|DUPLICATAS|PAGAR", "101|11|BOLETO|BOLETOS|RECEBER",
                           "102|12|RECIBO|AVULSOS|"}));
    EXPECT_EQ(Le(dm.AaTipoDocItens("11", QString()), itens), QStringList{"101|11|BOLETO|BOLETOS|RECEBER"});
    // The code is taken as one integer, so a comma-separated list is refused and cannot be used to
    // select several subgroups.
    EXPECT_EQ(Erro([&] { dm.AaTipoDocItens("1,2", QString()); }),
              "ERRO Tdmarquivos::AaTipoDocItens\n'1,2' não é um número inteiro válido");
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// ================================================================ failures

// A database failure of each operation: shown (or not) with its own text
// and raised with its own text.
TEST_F(Liquidacao, EachOperationReportsAFailureWithItsOwnTexts) {
    // Every table these operations read is renamed out of the way by
    // dropping it; the order text is checked first, so use default orders.
    for (const char* t :
         {"AUD040_FORMASPGTOS", "AUD041_FORMASRCTOS", "AUD_ENT003_PGTOS", "AUD_SAI003_RCTOS", "AUD_ENT004_PARCEL",
          "AUD_SAI004_PARCEL", "AUD_ENT006_PARCEL_AC", "AA002_TPDOC_ITEM", "AA001_TPDOC_SUBGR", "AA000_TPDOC_GRUPO"})
        Sql(QStringLiteral("DROP TABLE %1").arg(QLatin1String(t)));
    // One dropped table is enough to make an operation fail; the payments listing still has its
    // main table but loses the surcharges. The shown and raised texts are kept apart because they
    // differ in wording and in the spaces around the line break, and callers may see either.
    struct Caso {
        std::function<void()> operacao;
        const char* mostrado;  // nullptr: no message window
        const char* lancado;
    } casos[] = {
        {[&] { dm.AudFormasPgtos(QString()); }, "ERRO Tdmarquivos::AudFormasPgtos \n ",
         "erro rotina Tdmarquivos::AudFormasPgtos: \n"},
        {[&] { dm.AudFormasRectos(QString()); }, "ERRO Tdmarquivos::AudFormasRectos \n ",
         "erro rotina Tdmarquivos::AudFormasRectos: \n"},
        {[&] { dm.AudNotasEntPgtos("1", QString()); }, "ERRO Tdmarquivos::AudNotasEntPgtos \n ",
         "erro rotina Tdmarquivos::AudNotasEntPgtos: \n"},
        {[&] { dm.AudNotasSaiRctos("1", QString()); }, "ERRO Tdmarquivos::AudNotasSaiRctos \n ",
         "erro rotina Tdmarquivos::AudNotasSaiRctos: \n"},
        {[&] { dm.AudNotaEntParcel("1", QString()); }, "ERRO Tdmarquivos::AudNotaEntParcel \n ",
         "ERRO Tdmarquivos::AudNotaEntParcel\n "},
        {[&] { dm.AudNotaSaiParcel("1", QString()); }, "ERRO Tdmarquivos::AudNotaSaiParcel \n ",
         "ERRO Tdmarquivos::AudNotaSaiParcel\n "},
        {[&] { dm.AudNotasEntSemPgtos(true); }, nullptr, "erro rotina Tdmarquivos::AudNotasEntSemPgtos: "},
        {[&] { dm.AudNotasSaiSemRctos(true, QString()); }, "ERRO Tdmarquivos::AudNotasSaiSemRctos \n ",
         "erro rotina Tdmarquivos::AudNotasSaiSemRctos: "},
        {[&] { dm.ApuraDiferencasNotaSai("1"); }, "ERRO Tdmarquivos::ApuraDiferencasNotaSai \n ",
         "ERRO Tdmarquivos::ApuraDiferencasNotaSai\n "},
        {[&] { dm.AudCsDuplicatas(QString()); }, "ERRO Tdmarquivos::AudCsDuplicatas \n ",
         "ERRO Tdmarquivos::AudCsDuplicatas\n "},
        {[&] { dm.AudAcrescimosPgtoDp("1", QString()); }, "ERRO Tdmarquivos::AudAcrescimosPgtoDp \n ",
         "ERRO Tdmarquivos::AudAcrescimosPgtoDp\n "},
        {[&] { dm.AaTipoDocGrupo(QString()); }, nullptr, "erro rotina Tdmarquivos::AaTipoDocGrupo: "},
        {[&] { dm.AaTipoDocSubGrupos(QString(), QString()); }, "ERRO Tdmarquivos::AaTipoDocSubGrupos \n ",
         "ERRO Tdmarquivos::AaTipoDocSubGrupos\n"},
        {[&] { dm.AaTipoDocItens(QString(), QString()); }, "ERRO Tdmarquivos::AaTipoDocItens \n ",
         "ERRO Tdmarquivos::AaTipoDocItens\n"},
        {[&] { dm.AudPgtoAvistaNotEnt(QString()); },
         "erro rotina Tdmarquivos::AudPgtoAvistaNotEnt: ", "erro rotina Tdmarquivos::AudPgtoAvistaNotEnt: "},
        {[&] { dm.AudParcelNotEnt(QString()); },
         "erro rotina Tdmarquivos::AudParcelNotEnt: ", "erro rotina Tdmarquivos::AudParcelNotEnt: "},
        {[&] { dm.AudPgtosDp(QString(), QString()); },
         "erro rotina Tdmarquivos::AudPgtoPrincParcelNotEnt: ", "erro rotina Tdmarquivos::AudPgtoPrincParcelNotEnt: "},
    };
    for (size_t i = 0; i < std::size(casos); ++i) {
        const Caso& c = casos[i];
        // Reports pile up from one case to the next, so they are cleared here; otherwise the count
        // of one below would fail from the second shown case on.
        relatos.clear();
        const QString erro = Erro(c.operacao);
        // Only the beginning is compared, since the database's own message follows the routine's
        // prefix. The next check looks for the words Firebird uses for a missing table, so a
        // failure for some other reason does not pass.
        EXPECT_TRUE(erro.startsWith(QLatin1String(c.lancado))) << "caso " << i << ": " << erro;
        EXPECT_TRUE(erro.contains("Table unknown")) << "caso " << i << ": " << erro;
        if (c.mostrado) {
            ASSERT_EQ(relatos.size(), 1u) << "caso " << i;
            EXPECT_TRUE(relatos[0].mensagem.startsWith(QLatin1String(c.mostrado))) << "caso " << i;
            // The report carries the lines of the statement that failed. They must not be empty
            // here, in contrast to a code refused before any SQL is built.
            EXPECT_FALSE(relatos[0].linhas.isEmpty()) << "caso " << i;
        } else {
            EXPECT_TRUE(relatos.empty()) << "caso " << i;
        }
        // A pair must go back to the pool after a failure too; one kept busy by each failed call
        // would in time leave none for later queries.
        EXPECT_EQ(dm.pool().Ocupados(), 0) << "caso " << i;
    }
}

// With each pair taken, an operation must raise the pool's own text, unchanged and without a
// routine prefix, and must show no message.
TEST_F(Liquidacao, NoFreePairFailsAtOnce) {
    std::vector<fb::Query*> ocupadas = Ocupa(dm.pool());
    const std::function<void()> operacoes[] = {
        [&] { dm.AudNotasEntSemPgtos(false); },       [&] { dm.ApuraDiferencasNotaEnt("1"); },
        [&] { dm.AudPgtosDp(QString(), QString()); }, [&] { dm.AaTipoDocGrupo(QString()); },
        [&] { dm.AudFormasPgtoDp("", QString()); },  // the pool comes before the refusal
    };
    // The last operation has an empty code, which would normally be refused with its own text.
    // Getting the pool's text proves the order of the two checks, unlike the single-row readers,
    // which answer an empty code without needing a pair.
    for (size_t i = 0; i < std::size(operacoes); ++i) EXPECT_EQ(Erro(operacoes[i]), kEsgotado) << "operação " << i;
    EXPECT_TRUE(relatos.empty());
    // The pairs taken at the start are given back by closing their queries, so the pool is not
    // left exhausted when the test ends.
    for (fb::Query* q : ocupadas) q->Close();
}

}  // namespace
