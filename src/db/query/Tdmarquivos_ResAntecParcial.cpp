// The monthly partial-anticipation summary, its yearly totals and the lists
// of the DAEs it counts, for the establishment of the current audit.
//
// Every figure of a month follows one rule, written once (MontaMesesAntParc)
// and read by the monthly summary, by the yearly totals and, through their
// column names, by the summary list:
//   due = the items' amounts to collect of the month (CAL_ANTEC_PARCIAL in
//         the calculation form the caller names);
//   capped at the month's limit when the limit rows of the month add up to
//         more than 0 (0 or no row: no cap);
//   reduced by the month's reduction rows added up (negative counts as 0,
//         above 100 as 100), rounded to the cent;
//   less the principal paid, less DE and AI/NF, less the other abatements.
// A year is the sum of its months. Every origin is read for the current
// establishment only: by its CODESTAB, by its document's CODESTAB or by the
// inscrição of the DAE or of the statement's document; the monthly limits
// (AUD016_LIM_MENS_ANT) have neither and stay company-wide. Competences are
// placed by their year and month as numbers, so "2015/3" is March.
// Revenue codes, period years, keys and the calculation form enter the SQL
// only as validated whole numbers, and an empty revenue-code list or an
// empty period (when the summary needs it) is refused before any SQL.

#include "records/Geralbrevanton.h"
#include "records/TBaseOpcRelAnt.h"
#include "db/audit/RegistroObjetosAud.h"
#include "db/query/ColunasResumoAntParc.h"
#include "db/query/ResumoAntecComum.h"
#include "common/RotinasConsulta.h"
#include "db/query/Tdmarquivos.h"
#include "records/TInfServico.h"

#include <iterator>
#include <utility>
#include <vector>

using consulta::DigitosSql;
using consulta::OperacaoM;
using namespace Geralbrevanton;

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

// What one summary is asked for, every value checked.
struct Pedido {
    QString inscricao;         // digits
    QString estab;             // digits
    QString ano;               // digits, or empty for every year
    QString forma;             // digits
    QStringList receitas;      // the partial revenue codes
    QString condicaoAnoDae;    // the DAE's competence year in the summary's years
    QString condicaoAnoGnre;   // the same for the GNRE
    QString condicaoAnoOutros; // the year of an other abatement's DATA
};

// Checks the arguments and settings before anything is written: the
// inscrição, the establishment and the calculation form must be whole
// numbers, the revenue-code list must hold codes and, for every year, the
// period must hold years.
Pedido Pede(const char* rotina, const QString& inscricao, const QString& estab, const QString& ano,
            const QString& forma) {
    const QString primeira = S("ERRO ROTINA Tdmarquivos::") + S(rotina) + S(":");
    Pedido p;
    p.inscricao = DigitosSql(consulta::Exigido(inscricao, "inscrição estadual do estabelecimento"));
    p.estab = DigitosSql(consulta::Exigido(estab, "código do estabelecimento"));
    p.forma = DigitosSql(consulta::Exigido(forma, "forma de cálculo da antecipação parcial"));
    p.ano = consulta::AnoEscolhido(ano);
    p.receitas = consulta::ReceitasAntecExigidas(primeira, true);
    const auto condicao = [&](const QString& expressao) {
        if (!p.ano.isEmpty()) return expressao + S(" = ") + p.ano;
        return expressao + S(" IN ( ") + consulta::AnosPeriodoExigidos(servico.PeriodoAnos, primeira) + S(" )");
    };
    p.condicaoAnoDae = condicao(consulta::AnoCompetenciaSql(S("COMPETENCIA")));
    p.condicaoAnoGnre = p.condicaoAnoDae;
    p.condicaoAnoOutros = condicao(S("EXTRACT( YEAR FROM DATA )"));
    return p;
}

// The value columns every origin yields after ANO and MES, with their types
// (the union takes one type per column).
struct ColunaValor {
    const char* nome;
    const char* tipo;
};
const ColunaValor kValores[] = {
    {"ANT_DEVIDA", "NUMERIC( 18, 2 )"},  {"LIMITE_MENSAL", "NUMERIC( 18, 2 )"}, {"TOT_PERC_REDU", "NUMERIC( 18, 4 )"},
    {"VALOR_PRINC", "NUMERIC( 18, 2 )"}, {"VLR_DEN_EXP", "NUMERIC( 18, 2 )"},   {"VLR_AI_NF", "NUMERIC( 18, 2 )"},
    {"VLR_RED_OUTROS", "NUMERIC( 18, 2 )"}, {"JUROS", "NUMERIC( 18, 2 )"},      {"ACRESC", "NUMERIC( 18, 2 )"},
    {"MULTA", "NUMERIC( 18, 2 )"},       {"VALOR_TOTAL", "NUMERIC( 18, 2 )"},
};

// One origin of the union: one row per source row, its year and month as
// integers, the columns it fills (0 in the others).
struct Origem {
    QString ano, mes;
    std::vector<std::pair<QString, QString>> preenche;  // column, expression
    QStringList de;                                      // FROM and joins
    QStringList onde;                                    // conditions joined by AND
};

void EscreveOrigem(QStringList& l, const Origem& o) {
    l << S("    SELECT") << S("        CAST( ") + o.ano + S(" AS INTEGER ) ANO,")
      << S("        CAST( ") + o.mes + S(" AS INTEGER ) MES,");
    const int n = int(std::size(kValores));
    for (int i = 0; i < n; ++i) {
        QString expressao = S("0");
        for (const auto& par : o.preenche)
            if (par.first == QLatin1String(kValores[i].nome)) expressao = par.second;
        l << S("        CAST( ") + expressao + S(" AS ") + S(kValores[i].tipo) + S(" ) ") + S(kValores[i].nome) +
                 (i + 1 < n ? S(",") : QString());
    }
    for (const QString& d : o.de) l << S("    ") + d;
    for (int i = 0; i < o.onde.size(); ++i) l << (i ? S("      AND ") : S("    WHERE ")) + o.onde[i];
}

// A competence whose month is 1 to 12: only such a document is placed in a
// month of the summary (and marked counted in the lists); another one is
// listed, never counted.
QString MesValido(const QString& coluna) {
    return S("COALESCE( ") + consulta::MesCompetenciaSql(coluna) + S(", 0 ) BETWEEN 1 AND 12");
}

QString Coalesce(const QString& coluna) { return S("COALESCE( ") + coluna + S(", 0 )"); }

// The months of the summary: one row per year and month with activity in
// any origin, with ANO and MES as integers and the columns ANT_DEVIDA,
// LIMITE_MENSAL, ANT_DEVIDA_2, TOT_PERC_REDU, ANT_DEVIDA_3, VALOR_PRINC,
// VLR_DEN_EXP, VLR_AI_NF, VLR_RED_OUTROS, JUROS, ACRESC, MULTA, VALOR_TOTAL.
void MontaMesesAntParc(QStringList& l, const Pedido& p) {
    const QString receitas = p.receitas.join(S(", "));
    std::vector<Origem> origens;
    // The items' amounts to collect, by their base date.
    origens.push_back({S("EXTRACT( YEAR FROM C_DATABASE_ANTP )"), S("EXTRACT( MONTH FROM C_DATABASE_ANTP )"),
                       {{S("ANT_DEVIDA"), S("C_ANT_RECOLHER")}},
                       {S("FROM ") + CmdSqlAntecParcial.Nome + S("( ") + p.estab + S(", 1, ") + p.forma + S(" )")},
                       {}});
    // The monthly limits: the table has no establishment, every row counts.
    origens.push_back({S("ANO"), S("MES"), {{S("LIMITE_MENSAL"), S("VLR_LIMITE")}}, {S("FROM ") + AUD016_LIM_MENS_ANT}, {}});
    // Accepted DAEs of the establishment's inscrição under a partial code.
    const std::vector<std::pair<QString, QString>> pagamentos = {
        {S("VALOR_PRINC"), Coalesce(S("VALOR_PRINC"))},
        {S("JUROS"), Coalesce(S("JUROS"))},
        {S("ACRESC"), Coalesce(S("ACRESC"))},
        {S("MULTA"), Coalesce(S("MULTA"))},
        {S("VALOR_TOTAL"), Coalesce(S("VALOR_PRINC")) + S(" + ") + Coalesce(S("JUROS")) + S(" + ") +
                               Coalesce(S("ACRESC")) + S(" + ") + Coalesce(S("MULTA"))}};
    origens.push_back({consulta::AnoCompetenciaSql(S("COMPETENCIA")), consulta::MesCompetenciaSql(S("COMPETENCIA")),
                       pagamentos,
                       {S("FROM ") + AUD000_DAE},
                       {p.condicaoAnoDae, MesValido(S("COMPETENCIA")), S("ACATADO = 1"), S("INSCRICAO = ") + p.inscricao,
                        S("CODRECEITA IN ( ") + receitas + S(" )")}});
    // GNREs of the establishment under a partial code.
    origens.push_back({consulta::AnoCompetenciaSql(S("COMPETENCIA")), consulta::MesCompetenciaSql(S("COMPETENCIA")),
                       pagamentos,
                       {S("FROM ") + AUD005_GNRE},
                       {p.condicaoAnoGnre, MesValido(S("COMPETENCIA")), S("CODESTAB = ") + p.estab,
                        S("CODRECEITA IN ( ") + receitas + S(" )")}});
    // DAE and GNRE lines of the anticipation screens, partial kind.
    for (const QString& tabela : {AUD101_ANTDAE, AUD105_ANTGNRE})
        origens.push_back({S("ANO"), S("MES"), {{S("VALOR_PRINC"), S("VALOR")}}, {S("FROM ") + tabela},
                           {S("CODESTAB = ") + p.estab, S("TIPO_ANTECIP = 1")}});
    // Debit statements of the registers' denunciations and assessments,
    // under a partial code, of documents of the establishment's inscrição.
    origens.push_back({S("A.PER_APU_ANO"), S("A.PER_APU_MES"), {{S("VLR_DEN_EXP"), S("A.VLR_DEBITO")}},
                       {S("FROM ") + AUD065_DN_EXP_DEMONS + S(" A"),
                        S("JOIN ") + AUD064_DN_EXP + S(" B ON ( B.CODIGO = A.CODIGO_DN_EXP )")},
                       {S("B.INSCRICAO = ") + p.inscricao, consulta::CondicaoInTextoNumerico(S("A.COD_RECEITA"), p.receitas)}});
    origens.push_back({S("A.PER_APU_ANO"), S("A.PER_APU_MES"), {{S("VLR_AI_NF"), S("A.VLR_DEBITO")}},
                       {S("FROM ") + AUD061_AI_NF_DEMONS + S(" A"),
                        S("JOIN ") + AUD060_AI_NF + S(" B ON ( B.CODIGO = A.CODIGO_AI_NF )")},
                       {S("B.INSCRICAO = ") + p.inscricao, consulta::CondicaoInTextoNumerico(S("A.COD_RECEITA"), p.receitas)}});
    // Partial lines of the anticipation screens' assessments and
    // denunciations of the establishment; a line whose document is gone
    // does not count.
    origens.push_back({S("A.ANO"), S("A.MES"), {{S("VLR_AI_NF"), S("A.VALOR")}},
                       {S("FROM ") + AUD121_AI_NF_ANTPARC + S(" A"),
                        S("JOIN ") + AUD120_AI_NF + S(" B ON ( B.CODIGO = A.CODIGO_AI_NF )")},
                       {S("B.CODESTAB = ") + p.estab}});
    origens.push_back({S("A.ANO"), S("A.MES"), {{S("VLR_DEN_EXP"), S("A.VALOR")}},
                       {S("FROM ") + AUD126_DE_ANTPARC + S(" A"),
                        S("JOIN ") + AUD125_DE + S(" B ON ( B.CODIGO = A.CODIGO_DE )")},
                       {S("B.CODESTAB = ") + p.estab}});
    // Reduction percentages of the establishment.
    origens.push_back({S("PER_APU_ANO"), S("PER_APU_MES"), {{S("TOT_PERC_REDU"), S("PERCENT_REDU")}},
                       {S("FROM ") + AUD067_REDU_ANTPARC}, {S("CODESTAB = ") + p.estab}});
    // Other abatements of the establishment in the summary's years.
    origens.push_back({S("EXTRACT( YEAR FROM DATA )"), S("EXTRACT( MONTH FROM DATA )"),
                       {{S("VLR_RED_OUTROS"), S("VALOR")}},
                       {S("FROM ") + AUD110_AP_OUTROSABAT},
                       {S("CODESTAB = ") + p.estab, p.condicaoAnoOutros}});

    // Cap and reduction over the month's sums.
    l << S("SELECT") << S("    ANO,") << S("    MES,") << S("    ANT_DEVIDA,") << S("    LIMITE_MENSAL,")
      << S("    ANT_DEVIDA_2,") << S("    TOT_PERC_REDU,")
      << S("    CAST( ANT_DEVIDA_2 * ( 100 - PERC_REDU_ADOTADO ) / 100 AS DECIMAL( 16, 2 ) ) ANT_DEVIDA_3,")
      << S("    VALOR_PRINC,") << S("    VLR_DEN_EXP,") << S("    VLR_AI_NF,") << S("    VLR_RED_OUTROS,")
      << S("    JUROS,") << S("    ACRESC,") << S("    MULTA,") << S("    VALOR_TOTAL");
    l << S("FROM") << S("(");
    l << S("  SELECT") << S("    ANO,") << S("    MES,") << S("    ANT_DEVIDA,") << S("    LIMITE_MENSAL,")
      << S("    CASE") << S("        WHEN LIMITE_MENSAL > 0 AND ANT_DEVIDA > LIMITE_MENSAL THEN LIMITE_MENSAL")
      << S("        ELSE ANT_DEVIDA") << S("    END ANT_DEVIDA_2,") << S("    TOT_PERC_REDU,")
      << S("    CASE") << S("        WHEN TOT_PERC_REDU > 100 THEN 100") << S("        WHEN TOT_PERC_REDU < 0 THEN 0")
      << S("        ELSE TOT_PERC_REDU") << S("    END PERC_REDU_ADOTADO,");
    l << S("    VALOR_PRINC,") << S("    VLR_DEN_EXP,") << S("    VLR_AI_NF,") << S("    VLR_RED_OUTROS,")
      << S("    JUROS,") << S("    ACRESC,") << S("    MULTA,") << S("    VALOR_TOTAL");
    l << S("  FROM") << S("  (");
    // The month's sums.
    l << S("    SELECT") << S("        ANO,") << S("        MES,");
    const int n = int(std::size(kValores));
    for (int i = 0; i < n; ++i)
        l << S("        SUM( ") + S(kValores[i].nome) + S(" ) ") + S(kValores[i].nome) + (i + 1 < n ? S(",") : QString());
    l << S("    FROM") << S("    (");
    for (std::size_t i = 0; i < origens.size(); ++i) {
        if (i) l << S("    UNION ALL");
        EscreveOrigem(l, origens[i]);
    }
    l << S("    ) ORIGENS") << S("    GROUP BY ANO, MES") << S("  ) SOMAS") << S(") MESES");
}

// The summary's columns over the months: the figures of the month as
// resumoantparc names them.
void MontaResumoMensal(QStringList& l, const Pedido& p) {
    namespace r = resumoantparc;
    // Each output column: the expression over the months and its name.
    const std::pair<const char*, const char*> colunas[] = {
        {"ANO", r::Ano},
        {"LPAD( MES, 2, '0' )", r::Mes},
        {"ANT_DEVIDA", r::AntDevida},
        {"LIMITE_MENSAL", r::LimiteMensal},
        {"ANT_DEVIDA_2", r::AntDevida2},
        {"TOT_PERC_REDU", r::TotPercRedu},
        {"ANT_DEVIDA_3", r::AntDevida3},
        {"VALOR_PRINC", r::ValorPrinc},
        {"ANT_DEVIDA_3 - VALOR_PRINC", r::ARecolher},
        {"VLR_DEN_EXP", r::VlrDenExp},
        {"VLR_AI_NF", r::VlrAiNf},
        {"VLR_RED_OUTROS", r::VlrRedOutros},
        {"ANT_DEVIDA_3 - VALOR_PRINC - VLR_DEN_EXP - VLR_AI_NF - VLR_RED_OUTROS", r::ARecolher2},
        {"JUROS", r::Juros},
        {"ACRESC", r::Acresc},
        {"MULTA", r::Multa},
        {"VALOR_TOTAL", r::ValorTotal},
    };
    l << S("SELECT");
    const int n = int(std::size(colunas));
    for (int i = 0; i < n; ++i)
        l << S("    ") + S(colunas[i].first) + S(" ") + S(colunas[i].second) + (i + 1 < n ? S(",") : QString());
    l << S("FROM") << S("(");
    MontaMesesAntParc(l, p);
    l << S(") RESUMO");
}

// The yearly formula's monthly rows over the same months, under the names
// its readers know: ANT_RECOLHER is the due after the limit and the
// reduction, A_RECOLHER after payments, A_RECOLHER_2 after DE and AI/NF,
// A_RECOLHER_3 after the other abatements.
void MontaResumoMensalAnual(QStringList& l, const Pedido& p, const QString& primeira) {
    l << S("SELECT") << S("    ANO,") << S("    LPAD( MES, 2, '0' ) MES,") << S("    ANT_DEVIDA,")
      << S("    LIMITE_MENSAL,") << S("    ANT_DEVIDA_2,") << S("    TOT_PERC_REDU PERCENT_REDUC,")
      << S("    ANT_DEVIDA_3 ANT_RECOLHER,") << S("    VALOR_PRINC,") << S("    ANT_DEVIDA_3 - VALOR_PRINC A_RECOLHER,")
      << S("    VLR_DEN_EXP,") << S("    VLR_AI_NF,") << S("    0 PERCENT_REDUC_2,")
      << S("    ANT_DEVIDA_3 - VALOR_PRINC - VLR_DEN_EXP - VLR_AI_NF A_RECOLHER_2,") << S("    VLR_RED_OUTROS,")
      << S("    ANT_DEVIDA_3 - VALOR_PRINC - VLR_DEN_EXP - VLR_AI_NF - VLR_RED_OUTROS A_RECOLHER_3,")
      << S("    JUROS,") << S("    ACRESC ACRES_MORATORIOS,") << S("    MULTA,")
      << S("    VALOR_TOTAL VALOR_TOTAL_RECOLHIDO");
    l << S("FROM") << S("(");
    MontaMesesAntParc(l, p);
    l << S(") RESUMO");
    if (p.ano.isEmpty())
        l << S("WHERE ANO IN ( ") + consulta::AnosPeriodoExigidos(servico.PeriodoAnos, primeira) + S(" )");
    else
        l << S("WHERE ANO = ") + p.ano;
}

}  // namespace

// ------------------------------------------------------- monthly summary

void Tdmarquivos::CmdSqlResumoAntParc(QStringList& lista, TBaseOpcRelAnt opcoes) {
    const Pedido p = Pede("CmdSqlResumoAntParc", opcoes.Inscricao, opcoes.CodEstab, opcoes.Ano, opcoes.FormaCalculo);
    QStringList l;
    MontaResumoMensal(l, p);
    lista << l;
}

ui::DataSource* Tdmarquivos::AntecParcResumo_3(TBaseOpcRelAnt opcoes) {
    consulta::Operacao op = OperacaoM(S("ERRO Tdmarquivos::AntecParcResumo_3 \n"));
    op.salva = {S("AntecParcResumo_3.txt"), consulta::Pasta::TextosSql, false};
    consulta::AvisaReceitasNasDuasListas();
    return Consulta(op, [&](QStringList& l) {
        const QString ano = consulta::AnoEscolhido(opcoes.Ano);
        CmdSqlResumoAntParc(l, opcoes);
        if (!ano.isEmpty()) l << S("WHERE ANO = ") + ano;
    }, QString(), S("ORDER BY ANO, MES"));
}

ui::DataSource* Tdmarquivos::AntecParcResumo_2(const QString& inscricao, const QString& codEstab, const QString& ano,
                                               int, const QString& formaCalc) {
    consulta::Operacao op =
        OperacaoM(S("ERRO Tdmarquivos::AntecParcResumo_2 \n"), S("ERRO Tdmarquivos::AntecParcResumo_2\n "));
    op.salva = {S("AntecParcResumo_2.txt"), consulta::Pasta::TextosSql, false};
    consulta::AvisaReceitasNasDuasListas();
    return Consulta(op, [&](QStringList& l) {
        CmdSqlResumoAntParcAnual(l, inscricao, codEstab, consulta::Exigido(ano, "ano"), formaCalc);
    }, QString(), S("ORDER BY ANO, MES"));
}

// --------------------------------------------------------- yearly totals

void Tdmarquivos::CmdSqlResumoAntParcAnual(QStringList& lista, const QString& inscricao, const QString& codEstab,
                                           const QString& ano, const QString& formaCalc) {
    lista.clear();
    const Pedido p = Pede("CmdSqlResumoAntParcAnual", inscricao, codEstab, ano, formaCalc);
    MontaResumoMensalAnual(lista, p, S("ERRO ROTINA Tdmarquivos::CmdSqlResumoAntParcAnual:"));
}

ui::DataSource* Tdmarquivos::ResumoAnualAntecParc(const QString& inscricao, const QString& codEstab,
                                                  const QString& ano, const QString&, int,
                                                  const QString& formaCalc) {
    consulta::Operacao op = OperacaoM(S("ERRO Tdmarquivos::ResumoAnualAntecParc\n"));
    op.salva = {S("ResumoAnualAntecParc.txt"), consulta::Pasta::TextosSql, false};
    consulta::AvisaReceitasNasDuasListas();
    return Consulta(op, [&](QStringList& l) {
        QStringList meses;
        CmdSqlResumoAntParcAnual(meses, inscricao, codEstab, ano, formaCalc);
        l << S("SELECT") << S("ANO,") << S("SUM( A_RECOLHER_3 ) A_RECOLHER_ANO") << S("FROM") << S("(") << meses
          << S(") MESES") << S("GROUP BY ANO");
    }, QString(), S("ORDER BY ANO"));
}

// -------------------------------------------------------------- DAE lists

ui::DataSource* Tdmarquivos::Aud_CadDaes(const QString& ano, const QString& ordem, int filtro) {
    consulta::Operacao op = OperacaoM(S("ERRO Tdmarquivos::Aud_CadDaes \n"));
    op.salva = {S("Aud_CadDaes.txt"), consulta::Pasta::Tmp, true};
    return Consulta(op, [&](QStringList& l) {
        const QString inscricao =
            DigitosSql(consulta::Exigido(servico.Estab.INSCRICAOESTADUAL, "inscrição estadual do estabelecimento"));
        const QString a = ano.trimmed().isEmpty() ? QString() : DigitosSql(ano);
        l << S("SELECT") << S("    A.CODIGO,") << S("    SUBSTRING( A.COMPETENCIA FROM 1 FOR 4 ) ANO_COMPET,")
          << S("    A.ACATADO,") << S("    A.INSCRICAO,") << S("    A.TIPO_DAE,") << S("    A.COMPETENCIA,")
          << S("    A.REFERENCIA,") << S("    A.DATA,") << S("    A.CODRECEITA,") << S("    B.DESCRICAO,")
          << S("    A.VALOR_PRINC,") << S("    A.CODDAE,") << S("    A.COD_AGENTE_ARREC,")
          << S("    C.DESCRICAO DESCR_AGENTE_ARREC,") << S("    A.JUROS,") << S("    A.ACRESC,") << S("    A.MULTA,")
          << S("    A.TOTAL,") << S("    A.OBS");
        l << S("FROM") << S("    ") + AUD000_DAE + S(" A") << S("LEFT OUTER JOIN ") + AUD090_CADRECEITAS_QZ + S(" B")
          << S("    ON( B.CODIGO = A.CODRECEITA )") << S("LEFT OUTER JOIN ") + AA021_AGENTE_ARREC_QZ + S(" C")
          << S("    ON( C.CODIGO = A.COD_AGENTE_ARREC )");
        QString onde = S("WHERE A.INSCRICAO = ") + inscricao;
        // A DAE without competence belongs to every year.
        if (!a.isEmpty())
            onde += S(" AND    ( A.COMPETENCIA is null OR SUBSTRING( A.COMPETENCIA FROM 1 FOR 4 ) = '") + a + S("' )");
        if (filtro == 1)
            onde += S(" AND ACATADO = 1");
        else if (filtro != 0)
            onde += S(" AND ( ACATADO IS NULL OR ACATADO = 0 )");
        l << onde;
    }, ordem, S("ORDER BY A.DATA"));
}

ui::DataSource* Tdmarquivos::DaesAntecParcialMes(const QString& ano, const QString& mes, const QString& ordem) {
    consulta::Operacao op = OperacaoM(S("ERRO Tdmarquivos::DaesAntecParcialMes \n"));
    op.salva = {S("DaesAntecParcialMes.txt"), consulta::Pasta::TextosSql, true};
    return Consulta(op, [&](QStringList& l) { CmdSqlDaesAntecParcialMes(l, ano, mes); }, ordem,
                    S("ORDER BY COMPETENCIA, CODRECEITA"));
}

void Tdmarquivos::CmdSqlDaesAntecParcialMes(QStringList& l, const QString& ano, const QString& mes) {
    const QString primeira = S("ERRO ROTINA Tdmarquivos::DaesAntecParcialMes:");
    const QString receitas = consulta::ReceitasAntecExigidas(primeira, true).join(S(", "));
    const QString inscricao =
        DigitosSql(consulta::Exigido(servico.Estab.INSCRICAOESTADUAL, "inscrição estadual do estabelecimento"));
    const QString estab = DigitosSql(consulta::Exigido(servico.Estab.CODIGO, "código do estabelecimento"));
    const QString a = consulta::AnoEscolhido(ano);
    const QString m = mes.trimmed().isEmpty() ? QString() : DigitosSql(mes);
    // The registers' documents: of the year asked, else of the period's
    // years, as the summary counts them.
    const auto anoRegistro = [&](const QString& coluna) {
        const QString e = consulta::AnoCompetenciaSql(coluna);
        if (!a.isEmpty()) return e + S(" = ") + a;
        return e + S(" IN ( ") + consulta::AnosPeriodoExigidos(servico.PeriodoAnos, primeira) + S(" )");
    };
    const auto tela = [&](const QString& tabela, const char* origem, int tipo) {
        l << S("SELECT") << S("    CAST( '") + S(origem) + S("' AS VARCHAR( 30 ) ) ORIGEM,")
          << S("    ") + QString::number(tipo) + S(" TIPO_ORIG,") << S("    CODIGO,")
          << S("    CAST( 0 AS BIGINT ) CODDAE,") << S("    CODESTAB INSCRICAO,")
          << S("    CAST( '1' AS VARCHAR( 4 ) ) TIPO_DAE,") << S("    0 COD_AGENTE_ARREC,")
          << S("    CAST( '' AS VARCHAR( 250 ) ) AGENTE_ARREC,")
          << S("    CAST( ANO AS VARCHAR( 4 ) ) ANO_COMPET,")
          << (tipo == 2 ? S("    CAST( LPAD( MES, 2, '0' ) AS VARCHAR( 2 ) ) MES_COMPET,")
                        : S("    CAST( MES AS VARCHAR( 2 ) ) MES_COMPET,"))
          << S("    CAST( ANO || '/' || LPAD( MES, 2, '0' ) AS VARCHAR( 12 ) ) COMPETENCIA,")
          << S("    CAST( '' AS VARCHAR( 100 ) ) REFERENCIA,") << S("    CAST( '' AS VARCHAR( 12 ) ) DATA,")
          << S("    2175 CODRECEITA,") << S("    CAST( '' AS VARCHAR( 250 ) ) RECEITA,")
          << S("    CAST( VALOR AS NUMERIC( 18, 2 ) ) VALOR_PRINC,")
          << S("    CAST( 0 AS NUMERIC( 18, 2 ) ) JUROS,") << S("    CAST( 0 AS NUMERIC( 18, 2 ) ) ACRESC,")
          << S("    CAST( 0 AS NUMERIC( 18, 2 ) ) MULTA,") << S("    CAST( VALOR AS NUMERIC( 18, 2 ) ) TOTAL,")
          << S("    CAST( DESCRICAO AS VARCHAR( 500 ) ) OBS,") << S("    1 ") + S(resumoantparc::Contado)
          << S("FROM ") + tabela << S("WHERE TIPO_ANTECIP = 1")
          << S("    AND CODESTAB = ") + estab;
        if (!a.isEmpty()) l << S("    AND ANO = ") + a;
        if (!m.isEmpty()) l << S("    AND MES = ") + m;
    };
    l << S("SELECT") << S("    ORIGEM, TIPO_ORIG, CODIGO, CODDAE, INSCRICAO, TIPO_DAE, ANO_COMPET, MES_COMPET,")
      << S("    COMPETENCIA, CODRECEITA, RECEITA, DATA, VALOR_PRINC, JUROS, ACRESC, MULTA, TOTAL,")
      << S("    COD_AGENTE_ARREC, AGENTE_ARREC, REFERENCIA, OBS, ") + S(resumoantparc::Contado);
    l << S("FROM") << S("(");
    // The DAE register: every DAE of the inscrição under a partial code
    // in the years asked; only the accepted ones count.
    l << S("SELECT") << S("    CAST( 'MENU CADASTROS/DAE' AS VARCHAR( 30 ) ) ORIGEM,") << S("    1 TIPO_ORIG,")
      << S("    A.CODIGO,") << S("    CAST( A.CODDAE AS BIGINT ) CODDAE,") << S("    A.INSCRICAO,")
      << S("    CAST( A.TIPO_DAE AS VARCHAR( 4 ) ) TIPO_DAE,") << S("    A.COD_AGENTE_ARREC,")
      << S("    CAST( C.DESCRICAO AS VARCHAR( 250 ) ) AGENTE_ARREC,")
      << S("    CAST( SUBSTRING( A.COMPETENCIA FROM 1 FOR 4 ) AS VARCHAR( 4 ) ) ANO_COMPET,")
      << S("    CAST( SUBSTRING( A.COMPETENCIA FROM 6 FOR 2 ) AS VARCHAR( 2 ) ) MES_COMPET,")
      << S("    CAST( A.COMPETENCIA AS VARCHAR( 12 ) ) COMPETENCIA,")
      << S("    CAST( A.REFERENCIA AS VARCHAR( 100 ) ) REFERENCIA,")
      << S("    CAST( A.DATA AS VARCHAR( 12 ) ) DATA,") << S("    A.CODRECEITA,")
      << S("    CAST( B.DESCRICAO AS VARCHAR( 250 ) ) RECEITA,")
      << S("    CAST( A.VALOR_PRINC AS NUMERIC( 18, 2 ) ) VALOR_PRINC,")
      << S("    CAST( A.JUROS AS NUMERIC( 18, 2 ) ) JUROS,") << S("    CAST( A.ACRESC AS NUMERIC( 18, 2 ) ) ACRESC,")
      << S("    CAST( A.MULTA AS NUMERIC( 18, 2 ) ) MULTA,") << S("    CAST( A.TOTAL AS NUMERIC( 18, 2 ) ) TOTAL,")
      << S("    CAST( A.OBS AS VARCHAR( 500 ) ) OBS,")
      << S("    CASE WHEN A.ACATADO = 1 AND ") + MesValido(S("A.COMPETENCIA")) + S(" THEN 1 ELSE 0 END ") +
             S(resumoantparc::Contado)
      << S("FROM ") + AUD000_DAE + S(" A") << S("LEFT OUTER JOIN ") + AUD090_CADRECEITAS_QZ + S(" B")
      << S("    ON ( B.CODIGO = A.CODRECEITA )") << S("LEFT OUTER JOIN ") + AA021_AGENTE_ARREC_QZ + S(" C")
      << S("    ON ( C.CODIGO = A.COD_AGENTE_ARREC )") << S("WHERE")
      << S("    A.CODRECEITA IN( ") + receitas + S(" )") << S("    AND A.INSCRICAO = ") + inscricao
      << S("    AND ") + anoRegistro(S("A.COMPETENCIA"));
    if (!m.isEmpty()) l << S("    AND ") + consulta::MesCompetenciaSql(S("A.COMPETENCIA")) + S(" = ") + m;
    l << S("\tUNION ALL") << QString();
    tela(AUD101_ANTDAE, "MENU ANTECIPAÇÕES/DAE", 2);
    l << S("\tUNION ALL") << QString();
    // The GNRE register: the establishment's GNREs under a partial code
    // in the years asked; all of them count.
    l << S("SELECT") << S("    CAST( 'MENU CADASTROS/GNRE' AS VARCHAR( 30 ) ) ORIGEM,") << S("    3 TIPO_ORIG,")
      << S("    CODIGO,") << S("    CAST( COD_EM_GNRE AS BIGINT ) CODDAE,") << S("    CODESTAB INSCRICAO,")
      << S("    CAST( 'GNRE' AS VARCHAR( 4 ) ) TIPO_DAE,") << S("    COD_AGENTE_ARREC,")
      << S("    CAST( TIPO_GNRE AS VARCHAR( 250 ) ) AGENTE_ARREC,")
      << S("    CAST( SUBSTRING( COMPETENCIA FROM 1 FOR 4 ) AS VARCHAR( 4 ) ) ANO_COMPET,")
      << S("    CAST( SUBSTRING( COMPETENCIA FROM 6 FOR 2 ) AS VARCHAR( 2 ) ) MES_COMPET,")
      << S("    CAST( COMPETENCIA AS VARCHAR( 12 ) ) COMPETENCIA,")
      << S("    CAST( REFERENCIA AS VARCHAR( 100 ) ) REFERENCIA,") << S("    CAST( DATA AS VARCHAR( 12 ) ) DATA,")
      << S("    CODRECEITA,") << S("    CAST( '' AS VARCHAR( 250 ) ) RECEITA,")
      << S("    CAST( VALOR_PRINC AS NUMERIC( 18, 2 ) ) VALOR_PRINC,")
      << S("    CAST( JUROS AS NUMERIC( 18, 2 ) ) JUROS,") << S("    CAST( ACRESC AS NUMERIC( 18, 2 ) ) ACRESC,")
      << S("    CAST( MULTA AS NUMERIC( 18, 2 ) ) MULTA,") << S("    CAST( TOTAL AS NUMERIC( 18, 2 ) ) TOTAL,")
      << S("    CAST( OBS AS VARCHAR( 500 ) ) OBS,")
      << S("    CASE WHEN ") + MesValido(S("COMPETENCIA")) + S(" THEN 1 ELSE 0 END ") + S(resumoantparc::Contado)
      << S("FROM ") + AUD005_GNRE << S("WHERE") << S("    CODRECEITA IN( ") + receitas + S(" )")
      << S("    AND CODESTAB = ") + estab << S("    AND ") + anoRegistro(S("COMPETENCIA"));
    if (!m.isEmpty()) l << S("    AND ") + consulta::MesCompetenciaSql(S("COMPETENCIA")) + S(" = ") + m;
    l << S("\tUNION ALL") << QString();
    tela(AUD105_ANTGNRE, "MENU ANTECIPAÇÕES/GNRE", 4);
    l << S(") DAES");
}
