// Debits already charged for the anticipation, per year and month, on a real
// audit database: register statements of the current inscrição and of
// another, a lettered revenue code, a statement whose assessment is gone,
// screen statements of two establishments. Expected rows written by hand.

#include "AuditoriaTeste.h"

#include "records/Geralbrevanton.h"
#include "common/RotinasConsulta.h"

#include <QFile>

namespace {

// Fixture with a small set of debits from two sources: register documents, whose headers carry an
// INSCRICAO, and screen documents, whose headers carry a CODESTAB. SetUp makes establishment 1
// with inscrição 123 current and gives each revenue list its own codes, so every row lands in a
// list or is left out for one known reason. The line codes are unique across all tables (10 to 14,
// 20, 21, 30 to 32, 40, 41), so a CODIGO in a result names its row without doubt.
class DebitosCobrados : public Auditoria {
protected:
    // The base SetUp runs first, then the current settings are saved before they are overwritten.
    // The two revenue lists are static and outlive the test, so a value not saved here would be
    // lost to the tests that follow.
    void SetUp() override {
        Auditoria::SetUp();
        parcial = Geralbrevanton::ReceitasAntecParcial;
        total = Geralbrevanton::ReceitasAntecTotal;
        inscricao = servico.Estab.INSCRICAOESTADUAL;
        Geralbrevanton::ReceitasAntecParcial = QStringLiteral("2175");
        Geralbrevanton::ReceitasAntecTotal = QStringLiteral("1145,2183,1187");
        servico.Estab.CODIGO = QStringLiteral("1");
        servico.Estab.INSCRICAOESTADUAL = QStringLiteral("123");
        Sql("INSERT INTO AUD090_CADRECEITAS_QZ (CODIGO, DESCRICAO) VALUES (2175, 'ANTECIPACAO PARCIAL')");
        Sql("INSERT INTO AUD090_CADRECEITAS_QZ (CODIGO, DESCRICAO) VALUES (1145, 'ST ENTRADAS')");
        Sql("INSERT INTO AUD060_AI_NF (CODIGO, INSCRICAO, NUMERO_AI_NF, DESCRICAO, DATA_LAVRATURA) VALUES (1, 123, 'AI-1', 'AUTO UM', '2024-05-02')");
        Sql("INSERT INTO AUD060_AI_NF (CODIGO, INSCRICAO, NUMERO_AI_NF, DESCRICAO) VALUES (2, 999, 'AI-2', 'OUTRA INSCRICAO')");
        // Shared start of the five register statements. They differ in document, month, amount and
        // code: 10 belongs to the partial list (2175), 11 to the total list (1145), and 12 to 14
        // must stay out of both.
        const char* ai = "INSERT INTO AUD061_AI_NF_DEMONS (CODIGO, CODIGO_AI_NF, PER_APU_ANO, PER_APU_MES, VLR_DEBITO, COD_RECEITA) VALUES ";
        Sql(QLatin1String(ai) + QStringLiteral("(10, 1, 2024, 3, 1500, '2175')"));
        Sql(QLatin1String(ai) + QStringLiteral("(11, 1, 2024, 3, 20.05, '1145')"));
        Sql(QLatin1String(ai) + QStringLiteral("(12, 1, 2024, 4, 7, 'X1')"));   // lettered: in no list
        Sql(QLatin1String(ai) + QStringLiteral("(13, 2, 2024, 3, 99, '2175')"));  // another inscrição
        Sql(QLatin1String(ai) + QStringLiteral("(14, 77, 2024, 3, 5, '1145')"));  // assessment gone
        Sql("INSERT INTO AUD064_DN_EXP (CODIGO, INSCRICAO, NUMERO_DN_EXP, DESCRICAO, DATA) VALUES (1, 123, 'DN-1', 'DENUNCIA UM', '2024-06-01')");
        // The denunciation has one line per list in different months, 20 for total in March and 21
        // for partial in May, so a month filter can tell them apart.
        const char* dn = "INSERT INTO AUD065_DN_EXP_DEMONS (CODIGO, CODIGO_DN_EXP, PER_APU_ANO, PER_APU_MES, VLR_DEBITO, COD_RECEITA) VALUES ";
        Sql(QLatin1String(dn) + QStringLiteral("(20, 1, 2024, 3, 300, '1145')"));
        Sql(QLatin1String(dn) + QStringLiteral("(21, 1, 2024, 5, 40, '2175')"));
        Sql("INSERT INTO AUD120_AI_NF (CODIGO, CODESTAB, NUMERO, DATA, DESCRICAO) VALUES (1, 1, 'AIA-1', '2024-07-01', 'AUTO ANTEC')");
        Sql("INSERT INTO AUD120_AI_NF (CODIGO, CODESTAB, NUMERO, DATA, DESCRICAO) VALUES (2, 2, 'AIA-2', '2024-07-01', 'OUTRO ESTAB')");
        Sql("INSERT INTO AUD125_DE (CODIGO, CODESTAB, NUMERO, DATA, DESCRICAO) VALUES (1, 1, 'DEA-1', '2024-07-02', 'DEN ANTEC')");
        Sql("INSERT INTO AUD121_AI_NF_ANTPARC (CODIGO, CODIGO_AI_NF, ANO, MES, VALOR) VALUES (30, 1, 2024, 3, 11)");
        Sql("INSERT INTO AUD121_AI_NF_ANTPARC (CODIGO, CODIGO_AI_NF, ANO, MES, VALOR) VALUES (31, 2, 2024, 3, 12)");
        Sql("INSERT INTO AUD122_AI_NF_ANTTOT (CODIGO, CODIGO_AI_NF, ANO, MES, VALOR) VALUES (32, 1, 2024, 3, 250.75)");
        Sql("INSERT INTO AUD126_DE_ANTPARC (CODIGO, CODIGO_DE, ANO, MES, VALOR) VALUES (40, 1, 2024, 3, 12)");
        Sql("INSERT INTO AUD127_DE_ANTTOT (CODIGO, CODIGO_DE, ANO, MES, VALOR) VALUES (41, 1, 2024, 3, 13)");
    }
    // Puts the saved settings back before the base class tears down its own part.
    void TearDown() override {
        Geralbrevanton::ReceitasAntecParcial = parcial;
        Geralbrevanton::ReceitasAntecTotal = total;
        servico.Estab.INSCRICAOESTADUAL = inscricao;
        Auditoria::TearDown();
    }
    // Path of the text file that a listing leaves in the SQL text folder, named after the method.
    static QString CaminhoTexto(const QString& nome) {
        return consulta::PastaDe(consulta::Pasta::TextosSql) + QLatin1Char('/') + nome;
    }
    // Sorts the rows as text, so a comparison checks which rows came and not their order. With
    // TIPO_ORIG as first field, register rows (1) come before screen rows (2).
    QStringList Ordenadas(ui::DataSource* ds, const QStringList& campos) {
        QStringList r = Le(ds, campos);
        r.sort();
        return r;
    }
    QString parcial, total, inscricao;
};

using Metodo = ui::DataSource* (Tdmarquivos::*)(const QString&, const QString&, const QString&);

// Runs the four listings through one table of cases, then checks month, order and a code shared by
// both lists. Register rows are chosen by inscrição and revenue code, screen rows by
// establishment.
TEST_F(DebitosCobrados, EachListUnitesTheRegisterOfTheInscricaoAndTheScreensOfTheEstablishment) {
    struct Caso {
        const char* nome;
        Metodo metodo;
        const char* doc;
        QStringList linhas;  // TIPO_ORIG|CODIGO|document|PER_APU_ANO|PER_APU_MES|VLR_DEBITO|COD_RECEITA|DESCRICAO_RECEITA|INSCRICAO|number
    };
    // Rows are compared as text, so month 03 and month 3 are different results. A screen row has
    // no revenue code: it shows 0, an empty description and the establishment's code 1 in the
    // INSCRICAO column.
    const Caso casos[] = {
        {"CsATot_AutosNotifAnoMes", &Tdmarquivos::CsATot_AutosNotifAnoMes, "AI_NF",
         {"1|11|1|2024|03|20,05|1145|ST ENTRADAS|123|AI-1", "2|32|1|2024|03|250,75|0||1|AIA-1"}},
        {"CsATot_DenunExpAnoMes", &Tdmarquivos::CsATot_DenunExpAnoMes, "DN_EXP",
         {"1|20|1|2024|3|300|1145|ST ENTRADAS|123|DN-1", "2|41|1|2024|03|13|0||1|DEA-1"}},
        {"CsAParc_AutosNotifAnoMes", &Tdmarquivos::CsAParc_AutosNotifAnoMes, "AI_NF",
         {"1|10|1|2024|3|1500|2175|ANTECIPACAO PARCIAL|123|AI-1", "2|30|1|2024|3|11|0||1|AIA-1"}},
        {"CsAParc_DenunExpAnoMes", &Tdmarquivos::CsAParc_DenunExpAnoMes, "DN_EXP",
         {"1|21|1|2024|5|40|2175|ANTECIPACAO PARCIAL|123|DN-1", "2|40|1|2024|03|12|0||1|DEA-1"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString doc = QLatin1String(c.doc);
        // The document's code and number columns change name with the kind of document; the other
        // eight are common to all four listings.
        const QStringList campos{"TIPO_ORIG", "CODIGO", doc == "AI_NF" ? "CODIGO_AI_NF" : "CODIGO_DN_EXP", "PER_APU_ANO",
                                 "PER_APU_MES", "VLR_DEBITO", "COD_RECEITA", "DESCRICAO_RECEITA", "INSCRICAO",
                                 doc == "AI_NF" ? "NUMERO_AI_NF" : "NUMERO_DN_EXP"};
        // A file left by an earlier call would satisfy the existence check below, so it goes
        // first.
        QFile::remove(CaminhoTexto(QLatin1String(c.nome) + QStringLiteral(".txt")));
        EXPECT_EQ(Ordenadas((dm.*c.metodo)(QString(), QString(), QString()), campos), c.linhas);
        EXPECT_TRUE(QFile::exists(CaminhoTexto(QLatin1String(c.nome) + QStringLiteral(".txt"))));
        // No debit lies in 2023, so the year alone must empty both halves of the union.
        EXPECT_EQ(Ordenadas((dm.*c.metodo)(QStringLiteral("2023"), QString(), QString()), campos), QStringList());
    }
    // The month narrows: March of the partial denunciations is the screen's line only.
    EXPECT_EQ(Le(dm.CsAParc_DenunExpAnoMes(QStringLiteral("2024"), QStringLiteral("3"), QString()), {"CODIGO"}),
              (QStringList{"40"}));
    EXPECT_EQ(Le(dm.CsAParc_DenunExpAnoMes(QString(), QString(), QStringLiteral("VLR_DEBITO DESC")), {"CODIGO"}),
              (QStringList{"21", "40"}));
    // A code of both lists is a debit of both.
    Geralbrevanton::ReceitasAntecTotal = QStringLiteral("1145, 2175");
    EXPECT_EQ(Ordenadas(dm.CsATot_AutosNotifAnoMes(QString(), QString(), QString()), {"CODIGO"}),
              (QStringList{"10", "11", "32"}));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
    EXPECT_TRUE(relatos.empty());
}

// Each listing needs just its own revenue list and refuses to run when that one is empty; the
// message reaches both the caller and the report window.
TEST_F(DebitosCobrados, AnEmptyRevenueCodeListAsksForItBeforeAnySql) {
    struct Caso {
        const char* nome;
        Metodo metodo;
        bool parcial;
        const char* texto;
    };
    const Caso casos[] = {
        {"CsAParc_AutosNotifAnoMes", &Tdmarquivos::CsAParc_AutosNotifAnoMes, true,
         "erro rotina Tdmarquivos::CsAParc_AutosNotifAnoMes: ERRO ROTINA Tdmarquivos::CsAParc_AutosNotifAnoMes:\n"
         " nenhum código de receita definido para antecipações parcial\n"
         " Vá na tela de auditoria, clique em [CONFIGURAÇÕES] e defina as receitas de daes de antecipação PARCIAL"},
        {"CsAParc_DenunExpAnoMes", &Tdmarquivos::CsAParc_DenunExpAnoMes, true,
         "erro rotina Tdmarquivos::CsAParc_DenunExpAnoMes: ERRO ROTINA Tdmarquivos::DaesAntecTotalMes:\n"
         " nenhum código de receita definido para antecipações parcial\n"
         " Vá na tela de auditoria, clique em [CONFIGURAÇÕES] e defina as receitas de daes de antecipação PARCIAL"},
        {"CsATot_AutosNotifAnoMes", &Tdmarquivos::CsATot_AutosNotifAnoMes, false,
         "erro rotina Tdmarquivos::CsATot_AutosNotifAnoMes: ERRO ROTINA Tdmarquivos::CsATot_AutosNotifAnoMes:\n"
         " nenhum código de receita definido para antecipações total\n"
         " Vá na tela de auditoria, clique em [CONFIGURAÇÕES] e defina as receitas de daes de antecipação TOTAL"},
        {"CsATot_DenunExpAnoMes", &Tdmarquivos::CsATot_DenunExpAnoMes, false,
         "erro rotina Tdmarquivos::CsATot_DenunExpAnoMes: ERRO ROTINA Tdmarquivos::CsATot_DenunExpAnoMes:\n"
         " nenhum código de receita definido para antecipações total\n"
         " Vá na tela de auditoria, clique em [CONFIGURAÇÕES] e defina as receitas de daes de antecipação TOTAL"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Blanks and commas alone count as empty, as does a null string. The other list stays
        // filled, which shows that the refusal depends on the method's own list.
        Geralbrevanton::ReceitasAntecParcial = c.parcial ? QStringLiteral(" , ") : QStringLiteral("2175");
        Geralbrevanton::ReceitasAntecTotal = c.parcial ? QStringLiteral("1145") : QString();
        QFile::remove(CaminhoTexto(QLatin1String(c.nome) + QStringLiteral(".txt")));
        relatos.clear();
        EXPECT_EQ(Erro([&] { (dm.*c.metodo)(QString(), QString(), QString()); }), QString::fromUtf8(c.texto));
        // Stops the test here if there is no report, since the next line indexes the first one.
        ASSERT_EQ(relatos.size(), 1u);
        EXPECT_EQ(relatos[0].mensagem, QString::fromUtf8(c.texto));
        EXPECT_FALSE(QFile::exists(CaminhoTexto(QLatin1String(c.nome) + QStringLiteral(".txt")))) << "no SQL text kept";
    }
    // A code that is no number is refused too.
    Geralbrevanton::ReceitasAntecTotal = QStringLiteral("1145) OR (1=1");
    // The text holds no comma, so it is a single entry, and it is refused for not being a number.
    // Its parenthesis would otherwise change the condition of the SQL.
    EXPECT_TRUE(Erro([&] { dm.CsATot_AutosNotifAnoMes(QString(), QString(), QString()); })
                    .startsWith(QStringLiteral("erro rotina Tdmarquivos::CsATot_AutosNotifAnoMes: ")));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// Even with a year and a month given, the method returns a data source whose query has no SQL text
// and was not opened, so it takes nothing from the pool.
TEST_F(DebitosCobrados, PartialCalculationDisplayIsAnEmptyClosedQuery) {
    ui::DataSource* ds = dm.CsAParc_ExibeCalculos(QStringLiteral("2024"), QStringLiteral("3"), QString());
    ASSERT_NE(ds, nullptr);
    EXPECT_FALSE(ds->DataSet()->Active());
    // Through as_const the call goes to the const SQL(), which leaves the query as it is.
    EXPECT_TRUE(std::as_const(*ds->DataSet()).SQL().isEmpty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

}  // namespace
