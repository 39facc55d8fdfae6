// Purchases against receipts through the audit query module: yearly,
// monthly and daily totals and the documents of a day, on a new audit
// database filled by each test.

#include "AuditoriaTeste.h"

#include <algorithm>

namespace {

// Routes of 23, 30, 47 and 48 hours (codes = hours). Entry notes
//   code  emitted  route  DATAENTRADA  confirmed  total
// Every level places an entry note by its confirmed date.
//   1     10/03    23     10/03        10/03      100   estimated 10/03
//   2     10/03    30     11/03        11/03      200   estimated 11/03
//   3     10/03    47     11/03        11/03      300   estimated 11/03
//   4     10/03    48     12/03        12/03      400   estimated 12/03
//   5     30/01    30     31/01        -           10   estimated 31/01
//   6     31/01    48     31/01        -           20   estimated 02/02
//   7     05/03    -      20/12/2023   -         1000   no estimate
//   8     05/03    -      -            -            7   no estimate
// Exit notes: 1 on 11/03 (50, range from 20), 2 on 11/03 (25, from 10),
// 3 without date (3). All in 2024 unless said.
class Totais : public Auditoria {
protected:
    void SetUp() override {
        Auditoria::SetUp();
        for (int horas : {23, 30, 47, 48})
            Sql(QStringLiteral("INSERT INTO AUD_120_DISTA (CODIGO, ORIG_UF, ORIG_MUNIC, DEST_UF, DEST_MUNIC, "
                               "COD_ITINERARIO, TEMPO_PERCURSO) VALUES (%1, 'SP', 'SANTOS', 'PE', 'RECIFE', 1, %1)")
                    .arg(horas));
        const char* entradas[] = {
            "1, '2024-03-10', 23, '2024-03-10', '2024-03-10', 100", "2, '2024-03-10', 30, '2024-03-11', '2024-03-11', 200",
            "3, '2024-03-10', 47, '2024-03-11', '2024-03-11', 300", "4, '2024-03-10', 48, '2024-03-12', '2024-03-12', 400",
            "5, '2024-01-30', 30, '2024-01-31', NULL, 10",          "6, '2024-01-31', 48, '2024-01-31', NULL, 20",
            "7, '2024-03-05', NULL, '2023-12-20', NULL, 1000",      "8, '2024-03-05', NULL, NULL, NULL, 7",
        };
        for (const char* e : entradas)
            Sql(QStringLiteral("INSERT INTO AUD_ENT000_NOTAS (CODIGO, DATAEMISSAO, CODDISTA, DATAENTRADA, "
                               "DATAENT_CONFIRM, VLRTOTNOTA) VALUES (%1)")
                    .arg(QLatin1String(e)));
        Sql("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME) VALUES (1, 1, 'CLIENTE')");
        Sql("INSERT INTO AUD081_AIDF_DOC (CODIGO, NUM_AIDF, TIPO) VALUES (1, '1', 'NF MODELO 1')");
        Sql("INSERT INTO AUD_SAI000_NOTAS (CODIGO, DATAEMISSAO, VLRTOTNOTA, NUMEROINI, DESTINATARIO, CODDOCTOFISCAL) "
            "VALUES (1, '2024-03-11', 50, 20, 1, 1)");
        Sql("INSERT INTO AUD_SAI000_NOTAS (CODIGO, DATAEMISSAO, VLRTOTNOTA, NUMEROINI) VALUES (2, '2024-03-11', 25, 10)");
        Sql("INSERT INTO AUD_SAI000_NOTAS (CODIGO, DATAEMISSAO, VLRTOTNOTA, NUMEROINI) VALUES (3, NULL, 3, 30)");
    }
    // The coupon table of the memory-dump store, with three coupons on
    // 15/03: 123,45, a cancelled 10,00 and 0,55.
    void Cupons() {
        Sql("CREATE TABLE A114_REGE14 (CODIGO INTEGER NOT NULL PRIMARY KEY, CODIGOIMP INTEGER NOT NULL, "
            "TIPOREG VARCHAR(20), NUMFAB VARCHAR(20), MFADIC VARCHAR(20), MODELO VARCHAR(20), NUMUSUARIO VARCHAR(20), "
            "NUMDOCTO VARCHAR(20), COO INTEGER, DATAINIEMISSAO DATE, SUBTOTDOCTO DECIMAL(16,2), "
            "DESCSUBTOTDOCTO DECIMAL(16,2), TIPODESCDOCTO VARCHAR(20), ACRESSUBTOTDOCTO DECIMAL(16,2), "
            "TIPOACRESDOCTO VARCHAR(20), TOTLIQUIDO DECIMAL(16,2), INDICACANCELA VARCHAR(20), "
            "ORDEMDESCACRES VARCHAR(20), NOMEADQUIR VARCHAR(20), CPFCNPJADQUIR VARCHAR(20), CONTROLE INTEGER)");
        Sql("INSERT INTO A114_REGE14 (CODIGO, CODIGOIMP, DATAINIEMISSAO, SUBTOTDOCTO, TOTLIQUIDO, INDICACANCELA) "
            "VALUES (1, 1, '2024-03-15', 12345, 12345, 'N')");
        Sql("INSERT INTO A114_REGE14 (CODIGO, CODIGOIMP, DATAINIEMISSAO, SUBTOTDOCTO, TOTLIQUIDO, INDICACANCELA) "
            "VALUES (2, 1, '2024-03-15', 1000, 1000, 'S')");
        Sql("INSERT INTO A114_REGE14 (CODIGO, CODIGOIMP, DATAINIEMISSAO, SUBTOTDOCTO, TOTLIQUIDO) "
            "VALUES (3, 1, '2024-03-15', 55, 55)");
    }
    // The rows of a statement without order, sorted (an empty first column
    // after the digits).
    QStringList Ordenadas(ui::DataSource* ds, const QStringList& campos) {
        QStringList r = Le(ds, campos);
        r.sort();
        return r;
    }
    const QStringList diarias = {"DATA", "TOTENTRADAS", "TOTSAIDAS", "TOTECF", "RECEBIMENTOS", "DIFERENCA",
                                 "QTE_ENTRADAS", "QTE_SAIDAS", "QTE_ECF"};
    const QStringList mensais = {"ANO", "MES", "TOTENTRADAS", "TOTSAIDAS", "TOTECF", "RECEBIMENTOS", "DIFERENCA"};
    const QStringList anuais = {"ANO", "TOTENTRADAS", "TOTSAIDAS", "TOTECF", "DIFERENCA"};
};

TEST_F(Totais, EachSourceIsPlacedByItsOwnDate) {
    Cupons();
    // 15/03 has coupons only; the cancelled one is no sale.
    EXPECT_EQ(Ordenadas(dm.Aud_TotaisNotasDiaria("2024", "3"), diarias),
              (QStringList{"10/03/2024|100|0|0|0|-100|1|0|0", "11/03/2024|500|75|0|75|-425|2|2|0",
                           "12/03/2024|400|0|0|0|-400|1|0|0", "15/03/2024|0|0|124|124|124|0|0|2"}));
    // Notes 5 and 6 have no confirmed entry date: no day of January or
    // February holds them, whatever their estimated arrival.
    EXPECT_TRUE(Le(dm.Aud_TotaisNotasDiaria("2024", "1"), diarias).isEmpty());
    EXPECT_TRUE(Le(dm.Aud_TotaisNotasDiaria("2024", "2"), diarias).isEmpty());
    EXPECT_TRUE(Le(dm.Aud_TotaisNotasDiaria("2024", "13"), diarias).isEmpty());

    EXPECT_EQ(Ordenadas(dm.Aud_TotaisNotasMensais("2024"), mensais),
              (QStringList{"2024|3|1000|75|124|199|-801"}));
    EXPECT_TRUE(Le(dm.Aud_TotaisNotasMensais("2022"), mensais).isEmpty());

    // The year is the sum of its months: the notes without a confirmed
    // entry date (10 + 20 + 1000 + 7) and the exit without a date fall in a
    // year row without ANO.
    EXPECT_EQ(Ordenadas(dm.Aud_TotaisNotasAno(), anuais),
              (QStringList{"2024|1000|75|124|-801", "|1037|3|0|-1034"}));
    EXPECT_TRUE(relatos.empty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Totais, WithoutTheCouponTableThereAreNoCoupons) {
    EXPECT_EQ(Ordenadas(dm.Aud_TotaisNotasDiaria("2024", "3"), {"DATA", "TOTECF", "QTE_ECF"}),
              (QStringList{"10/03/2024|0|0", "11/03/2024|0|0", "12/03/2024|0|0"}));
    EXPECT_EQ(Le(dm.Aud_TotaisNotasMensais("2024"), {"MES", "TOTECF"}), QStringList{"3|0"});
    EXPECT_EQ(Ordenadas(dm.Aud_TotaisNotasAno(), anuais), (QStringList{"2024|1000|75|0|-925", "|1037|3|0|-1034"}));
    ui::DataSource* ds = dm.Aud_EcfsDeDetermDia("15/03/2024", QString());
    EXPECT_EQ(ds->DataSet()->FieldNames().size(), 21);
    EXPECT_TRUE(Le(ds, {"CODIGO", "TOT_LIQUIDO"}).isEmpty());
    EXPECT_TRUE(relatos.empty());
}

TEST_F(Totais, DocumentsOfADay) {
    Cupons();
    // Entry notes confirmed on the day (not those estimated for it).
    EXPECT_EQ(Le(dm.Aud_EntradasDeDetermDia("11/03/2024", QString()), {"CODIGO", "VLRTOTNOTA"}),
              (QStringList{"2|200", "3|300"}));
    EXPECT_EQ(Le(dm.Aud_EntradasDeDetermDia("11/03/2024", "VLRTOTNOTA DESC"), {"CODIGO"}), (QStringList{"3", "2"}));
    EXPECT_EQ(Le(dm.Aud_SaidasDeDetermDia("11/03/2024", QString()), {"CODIGO", "NUMEROINI", "NOME", "TIPO"}),
              (QStringList{"2|10||", "1|20|CLIENTE|NF MODELO 1"}));
    // Every coupon of the day, the cancelled one with its indicator.
    EXPECT_EQ(Le(dm.Aud_EcfsDeDetermDia("15/03/2024", QString()), {"CODIGO", "SUBTOT_DOCTO", "TOT_LIQUIDO",
                                                                    "INDICACANCELA"}),
              (QStringList{"1|123,45|123,45|N", "2|10|10|S", "3|0,55|0,55|"}));
    for (const char* dia : {"", "01/01/2020"}) {
        EXPECT_TRUE(Le(dm.Aud_EntradasDeDetermDia(QLatin1String(dia), QString()), {"CODIGO"}).isEmpty()) << dia;
        EXPECT_TRUE(Le(dm.Aud_SaidasDeDetermDia(QLatin1String(dia), QString()), {"CODIGO"}).isEmpty()) << dia;
        EXPECT_TRUE(Le(dm.Aud_EcfsDeDetermDia(QLatin1String(dia), QString()), {"CODIGO"}).isEmpty()) << dia;
    }
    EXPECT_TRUE(relatos.empty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Totais, ArgumentsThatAreNoNumberOrDateFailUnderThePrefix) {
    struct Caso {
        const char* prefixo;
        bool mostrado;
        std::function<void()> chama;
    } casos[] = {
        {"ERRO Tdmarquivos::Aud_TotaisNotasMensais\n", false, [&] { dm.Aud_TotaisNotasMensais("2024 OR 1=1"); }},
        {"erro rotina Tdmarquivos::Aud_TotaisNotasDiaria: \n", true, [&] { dm.Aud_TotaisNotasDiaria("2024", "3x"); }},
        {"erro rotina Tdmarquivos::Aud_EntradasDeDetermDia: \n", true,
         [&] { dm.Aud_EntradasDeDetermDia("32/01/2024", QString()); }},
        {"erro rotina Tdmarquivos::Aud_SaidasDeDetermDia: \n", true,
         [&] { dm.Aud_SaidasDeDetermDia("x", QString()); }},
    };
    for (const Caso& c : casos) {
        relatos.clear();
        const QString erro = Erro(c.chama);
        EXPECT_TRUE(erro.startsWith(QString::fromUtf8(c.prefixo))) << erro;
        EXPECT_EQ(relatos.size(), c.mostrado ? 1u : 0u) << c.prefixo;
    }
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

}  // namespace
