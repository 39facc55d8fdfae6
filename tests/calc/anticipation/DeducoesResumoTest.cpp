// What the deduction register window writes reaches the monthly summaries of
// total and of partial anticipation in its month, for the establishment that wrote it
// only. The rows are added through the window's buttons on a database that
// has no anticipated item, so every figure of the month is a deduction.

#include "DeducoesTeste.h"

#include "records/Geralbrevanton.h"
#include "db/audit/RegistroObjetosAud.h"
#include "records/TBaseOpcRelAnt.h"
#include "records/TInfServico.h"

using registros::CadastroPagina;

namespace {

const QStringList kColunas = {"ANO",        "MES",          "C_ANT_RECOLHER", "ICMS_RETIDO",
                              "VALOR_PRINC", "VALOR_A_RECOLHER", "A_RECOLHER",  "VLR_DEN_EXP",
                              "VLR_AI_NF",  "A_RECOLHER_2", "VLR_RED_OUTROS", "A_RECOLHER_3"};

const QStringList kColunasParcial = {"ANO", "MES", "ANT_DEVIDA", "VALOR_PRINC", "A_RECOLHER",
                                     "VLR_DEN_EXP", "VLR_AI_NF", "VLR_RED_OUTROS", "A_RECOLHER_2"};

class ResumoDeducoes : public Deducoes {
protected:
    void SetUp() override {
        Deducoes::SetUp();
        PreencheDadosAntecTotal();
        Sql(CmdSqlAntecTotal.TextoComando());
        PreencheDadosAntecParcial();
        Sql(CmdSqlAntecParcial.TextoComando());
        anterior_ = servico;
        receitas_ = {Geralbrevanton::ReceitasAntecTotal, Geralbrevanton::ReceitasAntecParcial};
        servico.Estab.CODIGO = QStringLiteral("1");
        servico.Estab.INSCRICAOESTADUAL = QStringLiteral("123");
        servico.PeriodoAnos = QStringLiteral("2024");
        Geralbrevanton::ReceitasAntecTotal = QStringLiteral("1145,2183,1187");
        Geralbrevanton::ReceitasAntecParcial = QStringLiteral("2175");
    }
    void TearDown() override {
        servico = anterior_;
        Geralbrevanton::ReceitasAntecTotal = receitas_.first;
        Geralbrevanton::ReceitasAntecParcial = receitas_.second;
        Deducoes::TearDown();
    }
    // Adds a row through a page: opens it, fills the panel, answers Yes.
    void Adiciona(CadastroPagina* p, const char* adiciona, const char* salva,
                  std::initializer_list<std::pair<const char*, const char*>> campos) {
        Clica(adiciona);
        Digita(p, campos);
        dialogos.answerYes();
        Clica(salva);
    }
    QStringList Resumo(const char* inscricao, const char* estab) {
        return consultateste::Linhas(dm.AntecTotalResumo(QLatin1String(inscricao), QLatin1String(estab), "", true),
                                     kColunas);
    }

    // The partial summary of establishment 1 (inscrição 123) or 2 (456) for
    // 2024, calculation form 1.
    QStringList ResumoParcial(int estab) {
        TBaseOpcRelAnt o;
        o.Inscricao = estab == 1 ? QStringLiteral("123") : QStringLiteral("456");
        o.CodEstab = QString::number(estab);
        o.Ano = QStringLiteral("2024");
        o.FormaCalculo = QStringLiteral("1");
        return consultateste::Linhas(dm.AntecParcResumo_3(o), kColunasParcial);
    }
    // Adds a statement row under document 1 of the assessments or the
    // denunciations, opened on the statements page.
    void Demonstrativo(bool denuncia, bool total, const char* mesAno, const char* valor) {
        if (denuncia) {
            janela->AbreCadDenExp(QString());
            janela->AbreDemDebDenExp();
        } else {
            janela->AbreCadAiNf(QString());
            janela->AbreDemDebAiNf();
        }
        const char* adiciona = denuncia ? (total ? "Button62" : "Button48") : (total ? "Button58" : "Button54");
        const char* salva = denuncia ? (total ? "BitBtn43" : "BitBtn41") : (total ? "BitBtn37" : "BitBtn35");
        CadastroPagina* p = denuncia ? (total ? janela->PaginaAntTotalDE : janela->PaginaAntParcDE)
                                     : (total ? janela->PaginaAntTotalAiNf : janela->PaginaAntParcAiNf);
        QLineEdit* m = denuncia ? (total ? janela->MesAnoTotalDE : janela->MesAnoParcDE)
                                : (total ? janela->MesAnoTotalAiNf : janela->MesAnoParcAiNf);
        Clica(adiciona);
        m->setText(QLatin1String(mesAno));
        Digita(p, {{"VALOR", valor}});
        dialogos.answerYes();
        Clica(salva);
    }

    TInfServico anterior_;
    std::pair<QString, QString> receitas_;
};

TEST_F(ResumoDeducoes, EveryKindOfDeductionAddedHereFallsInItsMonthForItsEstablishment) {
    // May 2024, establishment 1: a total DAE of 55 and a total GNRE of 5
    // (principal 60), an other abatement of 40 dated 10/05/2024, an
    // assessment charging 10 of total anticipation in 05/2024, a
    // denunciation charging 4 in 05/2024 and an accepted retention (A1) of
    // 30; a retention disregarded (D1) of 7 counts nowhere.
    janela->AbreCadDaeAntTotal(QString());
    Adiciona(janela->PaginaDaeTotal, "Button67", "BitBtn47", {{"ANO", "2024"}, {"MES", "5"}, {"VALOR", "55"}});
    janela->AbreCadGnreAntTotal(QString());
    Adiciona(janela->PaginaGnreTotal, "Button71", "BitBtn50", {{"ANO", "2024"}, {"MES", "05"}, {"VALOR", "5,00"}});
    janela->AbreCadAtOutrosAbat(QString());
    Adiciona(janela->PaginaAtOutrosAbat, "Button44", "BitBtn32", {{"DATA", "10/05/2024"}, {"VALOR", "40"}});

    janela->AbreCadAiNf(QString());
    Adiciona(janela->PaginaAiNf, "Button9", "BitBtn8", {{"NUMERO", "AI 1"}, {"DATA", "01/06/2024"}});
    janela->AbreDemDebAiNf();
    Clica("Button58");
    janela->MesAnoTotalAiNf->setText(QStringLiteral("05/2024"));
    Digita(janela->PaginaAntTotalAiNf, {{"VALOR", "10"}});
    dialogos.answerYes();
    Clica("BitBtn37");

    janela->AbreCadDenExp(QString());
    Adiciona(janela->PaginaDenExp, "Button13", "BitBtn11", {{"NUMERO", "DE 1"}, {"DATA", "01/06/2024"}});
    janela->AbreDemDebDenExp();
    Clica("Button62");
    janela->MesAnoTotalDE->setText(QStringLiteral("05/2024"));
    Digita(janela->PaginaAntTotalDE, {{"VALOR", "4"}});
    dialogos.answerYes();
    Clica("BitBtn43");

    janela->AbreCadAtRetFonte(QString());
    for (const auto& [linha, valor] : {std::pair{3, "30"}, std::pair{1, "7"}}) {
        Clica("Button29");
        Digita(janela->PaginaAtRetFonte, {{"DESCRICAO", "RETIDO"}, {"ANO", "2024"}, {"MES", "5"}, {"VALOR", valor}});
        janela->ComboTipoRet->setCurrentIndex(linha);
        dialogos.answerYes();
        Clica("BitBtn23");
    }
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();

    // Establishment 2 adds its own DAE of 100 in May.
    servico.Estab.CODIGO = QStringLiteral("2");
    janela->AbreCadDaeAntTotal(QString());
    Adiciona(janela->PaginaDaeTotal, "Button67", "BitBtn47", {{"ANO", "2024"}, {"MES", "5"}, {"VALOR", "100"}});
    servico.Estab.CODIGO = QStringLiteral("1");

    // 0 computed - 30 retained - 60 principal = -90; - 4 (DE) - 10 (AI) =
    // -104; - 40 other abatements = -144 (negatives kept).
    EXPECT_EQ(Resumo("123", "1"), QStringList{"2024|05|0|30|60|-90|-90|4|10|-104|40|-144"});
    // Establishment 2 sees its DAE only: the retention register has no
    // establishment, and its 30 was deducted once, from establishment 1,
    // which the service names: 0 - 100 = -100.
    EXPECT_EQ(Resumo("456", "2"), QStringList{"2024|05|0|0|100|-100|-100|0|0|-100|0|-100"});
}

TEST_F(ResumoDeducoes, PartialDeductionsAddedHereFallInTheirMonthOfThePartialSummary) {
    // May 2024, establishment 1, nothing due: a partial DAE of 20 and a
    // partial GNRE of 5 (principal 25), an assessment charging 2 and a
    // denunciation charging 1 of partial anticipation in 05/2024, a partial
    // abatement of 3 dated 31/05/2024. Total-anticipation rows of the same
    // month (a total DAE of 50, a total statement of 9) stay out.
    janela->AbreCadDaeAntParc(QString());
    Adiciona(janela->PaginaDaeParc, "Button1", "BitBtn2", {{"ANO", "2024"}, {"MES", "5"}, {"VALOR", "20"}});
    janela->AbreCadDaeAntTotal(QString());
    Adiciona(janela->PaginaDaeTotal, "Button67", "BitBtn47", {{"ANO", "2024"}, {"MES", "5"}, {"VALOR", "50"}});
    janela->AbreCadGnreAntParc(QString());
    Adiciona(janela->PaginaGnreParc, "Button5", "BitBtn5", {{"ANO", "2024"}, {"MES", "5"}, {"VALOR", "5"}});
    janela->AbreCadApOutrosAbat(QString());
    Adiciona(janela->PaginaApOutrosAbat, "Button17", "BitBtn14", {{"DATA", "31/05/2024"}, {"VALOR", "3"}});
    janela->AbreCadAiNf(QString());
    Adiciona(janela->PaginaAiNf, "Button9", "BitBtn8", {{"NUMERO", "AI 1"}, {"DATA", "01/06/2024"}});
    janela->AbreCadDenExp(QString());
    Adiciona(janela->PaginaDenExp, "Button13", "BitBtn11", {{"NUMERO", "DE 1"}, {"DATA", "01/06/2024"}});
    Demonstrativo(false, false, "05/2024", "2");
    Demonstrativo(false, true, "05/2024", "9");
    Demonstrativo(true, false, "05/2024", "1");

    // Establishment 2 adds a partial DAE of 100 and a partial abatement of 7 in May.
    servico.Estab.CODIGO = QStringLiteral("2");
    janela->AbreCadDaeAntParc(QString());
    Adiciona(janela->PaginaDaeParc, "Button1", "BitBtn2", {{"ANO", "2024"}, {"MES", "5"}, {"VALOR", "100"}});
    janela->AbreCadApOutrosAbat(QString());
    Adiciona(janela->PaginaApOutrosAbat, "Button17", "BitBtn14", {{"DATA", "02/05/2024"}, {"VALOR", "7"}});
    servico.Estab.CODIGO = QStringLiteral("1");
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();

    // 0 due - 25 paid = -25; - 1 (DE) - 2 (AI) - 3 other = -31.
    EXPECT_EQ(ResumoParcial(1), QStringList{"2024|05|0|25|-25|1|2|3|-31"});
    // 0 - 100 = -100; - 7 = -107.
    EXPECT_EQ(ResumoParcial(2), QStringList{"2024|05|0|100|-100|0|0|7|-107"});
}

}  // namespace
