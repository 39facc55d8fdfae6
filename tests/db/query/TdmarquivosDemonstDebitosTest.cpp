// Debit statements of assessments and denunciations and the origins of the
// principal paid, on a real audit database filled with the rows each case
// needs; every expected row was written by hand.

#include "AuditoriaTeste.h"

#include "records/Geralbrevanton.h"
#include "common/RotinasConsulta.h"

#include <QFile>

#include <functional>

namespace {

// Line keys are unique across the statement tables (10 to 12, 20 and 21, 30 and 31, 40 and 41), so
// in a combined list CODIGO alone tells where a row came from. Three lines point at documents that
// don't exist: 12 at 99, 21 at 7 and 41 at 5.
class DemonstDebitos : public Auditoria {
protected:
    void SetUp() override {
        Auditoria::SetUp();
        // The expected rows need 2175 as a partial code, 1145 as a total one, and 1500 and X1 in
        // neither list.
        receitas = std::make_unique<ReceitasAntecPadrao>();
        Sql("INSERT INTO AUD090_CADRECEITAS_QZ (CODIGO, DESCRICAO) VALUES (2175, 'ANTECIPACAO PARCIAL')");
        Sql("INSERT INTO AUD090_CADRECEITAS_QZ (CODIGO, DESCRICAO) VALUES (1145, 'ST ENTRADAS')");
        // Assessment 1 with a number, assessment 2 registered without one.
        Sql("INSERT INTO AUD060_AI_NF (CODIGO, INSCRICAO, NUMERO_AI_NF, DESCRICAO, DATA_LAVRATURA) VALUES (1, 123, 'AI-1', 'AUTO UM', '2024-05-02')");
        // The date is missing as well as the number, so key and description are all that identify
        // this assessment in the list.
        Sql("INSERT INTO AUD060_AI_NF (CODIGO, INSCRICAO, DESCRICAO) VALUES (2, 123, 'AUTO SEM NUMERO')");
        // Statement lines: partial code, total code, a code of neither list
        // written with letters, and a line whose assessment is gone (99).
        Sql("INSERT INTO AUD061_AI_NF_DEMONS (CODIGO, CODIGO_AI_NF, PER_APU_ANO, PER_APU_MES, VLR_DEBITO, COD_RECEITA) VALUES (10, 1, 2024, 3, 1500, '2175')");
        Sql("INSERT INTO AUD061_AI_NF_DEMONS (CODIGO, CODIGO_AI_NF, PER_APU_ANO, PER_APU_MES, VLR_DEBITO, COD_RECEITA) VALUES (11, 2, 2024, 4, 20.05, '1145')");
        Sql("INSERT INTO AUD061_AI_NF_DEMONS (CODIGO, CODIGO_AI_NF, PER_APU_ANO, PER_APU_MES, VLR_DEBITO, COD_RECEITA) VALUES (12, 99, 2023, 1, 7, 'X1')");
        Sql("INSERT INTO AUD064_DN_EXP (CODIGO, INSCRICAO, NUMERO_DN_EXP, DESCRICAO, DATA) VALUES (1, 123, 'DN-1', 'DENUNCIA UM', '2024-06-01')");
        Sql("INSERT INTO AUD065_DN_EXP_DEMONS (CODIGO, CODIGO_DN_EXP, PER_APU_ANO, PER_APU_MES, VLR_DEBITO, COD_RECEITA) VALUES (20, 1, 2024, 5, 300, '2175')");
        // Denunciation 7 is not registered but code 2175 is, so the document fields come out blank
        // while the revenue description stays.
        Sql("INSERT INTO AUD065_DN_EXP_DEMONS (CODIGO, CODIGO_DN_EXP, PER_APU_ANO, PER_APU_MES, VLR_DEBITO, COD_RECEITA) VALUES (21, 7, 2024, 6, 1, '2175')");
        // Anticipation documents and their monthly lines (31 of 2023).
        Sql("INSERT INTO AUD120_AI_NF (CODIGO, CODESTAB, NUMERO, DATA, DESCRICAO) VALUES (1, 1, 'AIA-1', '2024-07-01', 'AUTO ANTEC')");
        Sql("INSERT INTO AUD125_DE (CODIGO, CODESTAB, NUMERO, DATA, DESCRICAO) VALUES (1, 1, 'DEA-1', '2024-07-02', 'DEN ANTEC')");
        Sql("INSERT INTO AUD121_AI_NF_ANTPARC (CODIGO, CODIGO_AI_NF, ANO, MES, VALOR) VALUES (30, 1, 2024, 3, 1500)");
        Sql("INSERT INTO AUD122_AI_NF_ANTTOT (CODIGO, CODIGO_AI_NF, ANO, MES, VALOR) VALUES (31, 1, 2023, 9, 250.75)");
        Sql("INSERT INTO AUD126_DE_ANTPARC (CODIGO, CODIGO_DE, ANO, MES, VALOR) VALUES (40, 1, 2024, 2, 12)");
        // Denunciation 5 is not registered; the line must still be listed, without document
        // number.
        Sql("INSERT INTO AUD127_DE_ANTTOT (CODIGO, CODIGO_DE, ANO, MES, VALOR) VALUES (41, 5, 2024, 8, 13)");
        // Principal paid: DAE of the partial code, of a total code and of
        // another; a GNRE of the partial code; screen lines of both types.
        Sql("INSERT INTO AUD000_DAE (CODIGO, CODDAE, COMPETENCIA, CODRECEITA, VALOR_PRINC) VALUES (1, 901, '2024/03', 2175, 100)");
        Sql("INSERT INTO AUD000_DAE (CODIGO, CODDAE, COMPETENCIA, CODRECEITA, VALOR_PRINC) VALUES (2, 902, '2024/04', 1145, 200)");
        // Being in neither list, code 1500 can show up only when every type is asked for.
        Sql("INSERT INTO AUD000_DAE (CODIGO, CODDAE, COMPETENCIA, CODRECEITA, VALOR_PRINC) VALUES (3, 903, '2023/12', 1500, 5)");
        // Same month and code as DAE 1, so only the origin decides which of the two is listed
        // first.
        Sql("INSERT INTO AUD005_GNRE (CODIGO, CODESTAB, COD_EM_GNRE, COMPETENCIA, CODRECEITA, VALOR_PRINC) VALUES (1, 1, 11, '2024/03', 2175, 30)");
        // The month is the number 3 here but part of the text 2024/03 in the DAE; the list of
        // principal paid must show both as 03.
        Sql("INSERT INTO AUD101_ANTDAE (CODIGO, CODESTAB, DESCRICAO, MES, ANO, VALOR, TIPO_ANTECIP) VALUES (1, 1, 'DAE P', 3, 2024, 7.5, 1)");
        Sql("INSERT INTO AUD101_ANTDAE (CODIGO, CODESTAB, DESCRICAO, MES, ANO, VALOR, TIPO_ANTECIP) VALUES (2, 1, 'DAE T', 11, 2024, 8, 2)");
        Sql("INSERT INTO AUD105_ANTGNRE (CODIGO, CODESTAB, DESCRICAO, MES, ANO, VALOR, TIPO_ANTECIP) VALUES (1, 1, 'GNRE T', 3, 2024, 9, 2)");
    }
    void TearDown() override {
        receitas.reset();
        Auditoria::TearDown();
    }
    // Reads the statement text kept under the name of the list method. A file that can't be opened
    // gives a null string, so the search in the test fails there instead of stopping the run.
    static QString Arquivo(const QString& nome) {
        QFile f(consulta::PastaDe(consulta::Pasta::TextosSql) + QLatin1Char('/') + nome);
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }
    std::unique_ptr<ReceitasAntecPadrao> receitas;
};

TEST_F(DemonstDebitos, StatementsKeepTheDocumentKeySoALineWithoutDocumentIsToldApart) {
    // Line 11 belongs to a registered assessment without number: its key
    // stays; line 12's assessment is gone: key and number are empty.
    EXPECT_EQ(Le(dm.CsDemDebAiNfGeral(QString()), {"CODIGO", "NUMERO_AI_NF", "COD_EM_AI_NF", "DESCRICAO_AI_NF",
                                                    "DATA_LAVRATURA", "VLR_DEBITO", "DESCRICAO_RECEITA"}),
              (QStringList{"10|AI-1|1|AUTO UM|02/05/2024|1500|ANTECIPACAO PARCIAL", "11||2|AUTO SEM NUMERO||20,05|ST ENTRADAS",
                           "12|||||7|"}));
    // The denunciation's description also comes under the field name DESCRICAO_AI_NF, so that
    // field has to keep its name in both lists.
    EXPECT_EQ(Le(dm.CsDemDebDenExpGeral(QString()), {"CODIGO", "NUMERO_DN_EXP", "COD_EM_DN_EXP", "DESCRICAO_AI_NF", "DATA"}),
              (QStringList{"20|DN-1|1|DENUNCIA UM|01/06/2024", "21||||"}));
    EXPECT_TRUE(Arquivo(QStringLiteral("CsDemDebAiNfGeral.txt")).contains(QStringLiteral("FROM AUD061_AI_NF_DEMONS A")));
    EXPECT_TRUE(Arquivo(QStringLiteral("CsDemDebDenExpGeral.txt")).contains(QStringLiteral("FROM AUD065_DN_EXP_DEMONS A")));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
    EXPECT_TRUE(relatos.empty());
}

TEST_F(DemonstDebitos, CombinedListTagsEveryOriginAndOrdersByColumn) {
    const QStringList campos{"ORIGEM", "CODIGO", "CODIGO_AI_NF", "CODIGO_DN_EXP", "PER_APU_MES", "VLR_DEBITO",
                             "INSCRICAO", "NUMERO", "COD_RECEITA", "DESCRICAO_RECEITA"};
    EXPECT_EQ(Le(dm.CsDemDeb_AiNf_De(QString()), campos),
              (QStringList{"ANTECIP_AI_AP|30|1||3|1500|1|AIA-1|0|", "ANTECIP_AI_AT|31|1||9|250,75|1|AIA-1|0|",
                           "ANTECIP_DE_AP|40||1|2|12|1|DEA-1|0|", "ANTECIP_DE_AT|41||5|8|13|||0|",
                           "CADASTRO_DE|10|1||3|1500|123|AI-1|2175|ANTECIPACAO PARCIAL",
                           "CADASTRO_DE|11|2||4|20,05|123||1145|ST ENTRADAS", "CADASTRO_DE|12|99||1|7|||X1|",
                           "CADASTRO_DE|20||1|5|300|123|DN-1|2175|ANTECIPACAO PARCIAL", "CADASTRO_DE|21||7|6|1|||2175|ANTECIPACAO PARCIAL"}));
    EXPECT_EQ(Le(dm.CsDemDeb_AiNf_De(QStringLiteral("VLR_DEBITO DESC, CODIGO")), {"CODIGO"}),
              (QStringList{"10", "30", "20", "31", "11", "41", "40", "12", "21"}));
    EXPECT_TRUE(Arquivo(QStringLiteral("CsDemDeb_AiNf_De.txt")).contains(QStringLiteral("UNION ALL")));
    EXPECT_TRUE(relatos.empty());
}

TEST_F(DemonstDebitos, PrincipalPaidByOriginFollowsTypeAndYear) {
    struct Caso {
        int tipo;
        // An empty year means all years.
        const char* ano;
        QStringList esperado;  // ANO|MES|ORIGEM|ORIGEM_TEXTO|TIPOANT|CODIGO|VALOR_PRINC
    };
    // Rows come by year, month and then origin: with type 2, origin 4 of March precedes origin 1
    // of April. DAE and GNRE of the registers get their type from the revenue code, the screen
    // lines from their own type field.
    const Caso casos[] = {
        {1, "", {"2024|03|1|MENU CADASTROS / DAEs|Antec. Parcial|1|100", "2024|03|2|MENU CADASTROS / GNRE|Antec. Parcial|1|30",
                 "2024|03|3|MENU ANTECIPAÇÃO / DAEs|Antec. Parcial|1|7,5"}},
        {2, "2024", {"2024|03|4|MENU ANTECIPAÇÃO / GNRE|Antec. TOTAL|1|9", "2024|04|1|MENU CADASTROS / DAEs|Antec. TOTAL|2|200",
                     "2024|11|3|MENU ANTECIPAÇÃO / DAEs|Antec. TOTAL|2|8"}},
        {0, "2023", {"2023|12|1|MENU CADASTROS / DAEs|Todos|3|5"}},
        {3, "2022", {}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Le(dm.CsDetVlrPrincResAntParc(c.tipo, QString::fromLatin1(c.ano), QString()),
                     {"ANO", "MES", "ORIGEM", "ORIGEM_TEXTO", "TIPOANT", "CODIGO", "VALOR_PRINC"}),
                  c.esperado)
            << c.tipo << " " << c.ano;
    // A code in both lists counts for each type once.
    Geralbrevanton::ReceitasAntecTotal = QStringLiteral("2175");
    EXPECT_EQ(Le(dm.CsDetVlrPrincResAntParc(2, QStringLiteral("2024"), QStringLiteral("VALOR_PRINC")), {"CODIGO", "VALOR_PRINC"}),
              (QStringList{"2|8", "1|9", "1|30", "1|100"}));
    Geralbrevanton::ReceitasAntecParcial.clear();
    // With no partial code left, asking for type 1 is an error and not an empty result.
    const QString erro = Erro([&] { dm.CsDetVlrPrincResAntParc(1, QString(), QString()); });
    EXPECT_TRUE(erro.startsWith(QStringLiteral("erro rotina dmarquivos::CsDetVlrPrincResAntParc:parametros códigos de receitas "
                                               "relativos à antecipação parcial está vazio")))
        << erro;
    // The refused call must not keep a pair either.
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(DemonstDebitos, AllDebitStatementsNarrowedByTypeAndYear) {
    struct Caso {
        // Type and year are both texts here, and an empty one does not narrow the list.
        const char* tipo;
        const char* ano;
        QStringList esperado;  // ORIGEM|CODIGO|COD_AI_NF_DE|COD_RECEITA|ORIGEM_TEXTO2|ORIGEM_TEXTO3|NUMERO
    };
    const Caso casos[] = {
        {"", "", {"1.1|10|1|2175|AUTOS E NOTIFICAÇÕES|ANTEC. PARCIAL|AI-1", "1.2|11|2|1145|AUTOS E NOTIFICAÇÕES|ANTEC. TOTAL|",
                  "2|20|1|2175|DEMONST. DE DEBITOS|ANTEC. PARCIAL|DN-1", "2|21|7|2175|DEMONST. DE DEBITOS|ANTEC. PARCIAL|",
                  "3.1|30|1|0|AUTOS E NOTIF|ANTEC. PARCIAL|AIA-1", "3.2|31|1|0|AUTOS E NOTIF|ANTEC. TOTAL|AIA-1",
                  "4.1|40|1|0|DENUNCIAS EXPONT.|ANTEC. PARCIAL|DEA-1", "4.2|41|5|0|DENUNCIAS EXPONT.|ANTEC. TOTAL|"}},
        {"1", "", {"1.1|10|1|2175|AUTOS E NOTIFICAÇÕES|ANTEC. PARCIAL|AI-1", "2|20|1|2175|DEMONST. DE DEBITOS|ANTEC. PARCIAL|DN-1",
                   "2|21|7|2175|DEMONST. DE DEBITOS|ANTEC. PARCIAL|", "3.1|30|1|0|AUTOS E NOTIF|ANTEC. PARCIAL|AIA-1",
                   "4.1|40|1|0|DENUNCIAS EXPONT.|ANTEC. PARCIAL|DEA-1"}},
        {"2", "2023", {"3.2|31|1|0|AUTOS E NOTIF|ANTEC. TOTAL|AIA-1"}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Le(dm.CsTodosDemonstDebito(QString::fromLatin1(c.tipo), QString(), QString::fromLatin1(c.ano),
                                             QStringLiteral("ORIGEM, CODIGO")),
                     {"ORIGEM", "CODIGO", "COD_AI_NF_DE", "COD_RECEITA", "ORIGEM_TEXTO2", "ORIGEM_TEXTO3", "NUMERO"}),
                  c.esperado)
            << c.tipo << " " << c.ano;
    // A register line whose code is in both lists is listed twice.
    Geralbrevanton::ReceitasAntecTotal = QStringLiteral("2175");
    EXPECT_EQ(Le(dm.CsTodosDemonstDebito(QString(), QString(), QStringLiteral("2024"),
                                         QStringLiteral("ORIGEM, CODIGO, ORIGEM_TEXTO3")),
                 {"ORIGEM", "CODIGO", "ORIGEM_TEXTO3"}),
              (QStringList{"1.1|10|ANTEC. PARCIAL", "1.2|10|ANTEC. TOTAL", "2|20|ANTEC. PARCIAL", "2|20|ANTEC. TOTAL",
                           "2|21|ANTEC. PARCIAL", "2|21|ANTEC. TOTAL", "3.1|30|ANTEC. PARCIAL", "4.1|40|ANTEC. PARCIAL",
                           "4.2|41|ANTEC. TOTAL"}));
    EXPECT_TRUE(relatos.empty());
}

}  // namespace
