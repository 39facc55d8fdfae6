// The monthly summary of total ICMS anticipation and the list of the payment
// documents it counts.
//
// One rule for every figure of a month, whatever operation shows it:
// - calculated: C_ANT_RECOLHER of CAL_ANTEC_TOTAL, in the month of the item's
//   base date (the month the item list places it in);
// - retained: the admitted retained ICMS of the establishment's items with ST
//   ICMS not paid at source, in the month of the item's base date, plus the
//   retention register's rows of kind "A1" (accepted, deducted from the
//   calculated amount);
// - principal: accepted DAEs of the establishment's inscrição and GNREs of the
//   establishment under a total-anticipation revenue code, and the DAE/GNRE
//   lines of the anticipation screens of the establishment's total kind;
// - A_RECOLHER: calculated − retained − principal, floored at 0 unless
//   negatives are kept; then DE and AI/NF (A_RECOLHER_2); then the other
//   abatements (A_RECOLHER_3).
// Every origin is read for the establishment asked for (its code, or its
// inscrição for the register statements of DE and AI/NF). The retention
// register has no establishment column: its rows are the company's, deducted
// once, from the establishment the current service names, and from no other
// (NotaRetencoesEmpresa says so for the others).
// Years and months are compared as numbers, so a competence "2015/3" is
// March. Values enter the SQL only as checked digits.

#include "records/Geralbrevanton.h"
#include "records/TBaseOpcRelAnt.h"
#include "db/query/ResumoAntecComum.h"
#include "common/RotinasConsulta.h"
#include "db/query/Tdmarquivos.h"
#include "records/TInfServico.h"

#include <utility>
#include <vector>

using consulta::DigitosSql;
using consulta::OperacaoM;
using namespace Geralbrevanton;

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

// The amount columns every origin yields, in order.
const QStringList& Valores() {
    static const QStringList v = {S("C_ANT_RECOLHER"), S("ICMS_RETIDO"), S("VALOR_PRINC"), S("JUROS"),
                                  S("ACRESC"),         S("MULTA"),       S("VALOR_TOTAL"), S("VLR_DEN_EXP"),
                                  S("VLR_AI_NF"),      S("VLR_RED_OUTROS")};
    return v;
}

// One origin of the union: its year and month expressions (numbers), the
// sums it fills (the others are 0), its FROM lines and its conditions.
struct Origem {
    QString ano;
    QString mes;
    std::vector<std::pair<QString, QString>> somas;
    QStringList de;
    QStringList condicoes;
};

void EscreveOrigem(QStringList& l, const Origem& o) {
    l << S("SELECT") << o.ano + S(" ANO,") << o.mes + S(" MES,");
    const QStringList& v = Valores();
    for (int i = 0; i < v.size(); ++i) {
        QString expr = S("0");
        for (const auto& s : o.somas)
            if (s.first == v[i]) expr = s.second;
        l << expr + QLatin1Char(' ') + v[i] + (i + 1 < v.size() ? S(",") : QString());
    }
    l << o.de;
    for (int i = 0; i < o.condicoes.size(); ++i) l << (i == 0 ? S("WHERE ") : S("AND ")) + o.condicoes[i];
    l << S("GROUP BY 1, 2");
}

QString Soma(const QString& coluna) { return S("SUM( COALESCE( ") + coluna + S(", 0 ) )"); }

// The principal, interest, surcharge and fine of a register document.
std::vector<std::pair<QString, QString>> SomasDocumento() {
    return {{S("VALOR_PRINC"), Soma(S("A.VALOR_PRINC"))},
            {S("JUROS"), Soma(S("A.JUROS"))},
            {S("ACRESC"), Soma(S("A.ACRESC"))},
            {S("MULTA"), Soma(S("A.MULTA"))},
            {S("VALOR_TOTAL"), S("SUM( COALESCE( A.VALOR_PRINC, 0 ) + COALESCE( A.JUROS, 0 ) + COALESCE( A.ACRESC, 0 ) "
                                 "+ COALESCE( A.MULTA, 0 ) )")}};
}

// What a summary is built for.
struct Pedido {
    QString estab;      // digits
    QString inscricao;  // digits
    QString ano;        // empty: every year
    bool mantemNegativos = false;
    QString anosPeriodo;  // IN-list items; empty: documents of every year
    bool completo = true;  // the full variant's names and columns
    bool retencoes = false;  // the company's retention register is deducted here
};

// Whether the establishment (digits) is the one the current service names,
// the one the company's retentions are deducted from.
bool EstabDoServico(const QString& estab) {
    const QString atual = servico.Estab.CODIGO.trimmed();
    bool ok = false;
    const qlonglong n = atual.toLongLong(&ok);
    return ok && QString::number(n) == estab;
}

void EscreveUniao(QStringList& l, const Pedido& p, const QStringList& receitas) {
    const QString codigos = receitas.join(S(", "));
    const QString anoComp = consulta::AnoCompetenciaSql(S("A.COMPETENCIA"));
    const QString mesComp = consulta::MesCompetenciaSql(S("A.COMPETENCIA"));
    const QString baseItem = S("COALESCE( A.DATABASE_ANTEC, B.DATAEMISSAO )");
    auto periodo = [&](QStringList c) {
        c << mesComp + S(" BETWEEN 1 AND 12");
        if (!p.anosPeriodo.isEmpty()) c << anoComp + S(" IN ( ") + p.anosPeriodo + S(" )");
        return c;
    };

    const std::vector<Origem> origens = {
        // The calculated anticipation of the establishment's items.
        {S("EXTRACT( YEAR FROM V_DATABASE_ANTEC )"), S("EXTRACT( MONTH FROM V_DATABASE_ANTEC )"),
         {{S("C_ANT_RECOLHER"), Soma(S("C_ANT_RECOLHER"))}},
         {S("FROM CAL_ANTEC_TOTAL( ") + p.estab + S(", 1 )")},
         {}},
        // ICMS retained by the suppliers and admitted, on the establishment's items.
        {S("EXTRACT( YEAR FROM ") + baseItem + S(" )"), S("EXTRACT( MONTH FROM ") + baseItem + S(" )"),
         {{S("ICMS_RETIDO"), Soma(S("A.VRET_ADMITIDA"))}},
         {S("FROM ") + AUD_ENT001_ITENS + S(" A"),
          S("INNER JOIN ") + AUD_ENT000_NOTAS + S(" B ON B.CODIGO = A.CODIGONOTA")},
         {S("B.CODIGOESTAB = ") + p.estab, S("A.VICMSST <> 0"),
          S("UPPER( COALESCE( A.ST_PAGO_NA_FONTE, 'N' ) ) <> 'S'")}},
        // Retention register rows accepted as deducted from the calculated
        // amount: the company's, on the service's establishment only.
        {S("A.ANO"), S("A.MES"),
         {{S("ICMS_RETIDO"), Soma(S("A.VALOR"))}},
         {S("FROM ") + AUD130_CAD_AT_RET + S(" A")},
         {S("A.TIPO_RET = 'A1'"), p.retencoes ? S("1 = 1") : S("1 = 0")}},
        // Accepted DAEs of the inscrição.
        {anoComp, mesComp, SomasDocumento(),
         {S("FROM ") + AUD000_DAE + S(" A")},
         periodo({S("A.INSCRICAO = ") + p.inscricao, S("A.ACATADO = 1"), S("A.CODRECEITA IN( ") + codigos + S(" )")})},
        // GNREs of the establishment.
        {anoComp, mesComp, SomasDocumento(),
         {S("FROM ") + AUD005_GNRE + S(" A")},
         periodo({S("A.CODESTAB = ") + p.estab, S("A.CODRECEITA IN( ") + codigos + S(" )")})},
        // DAE and GNRE lines of the anticipation screens, total kind.
        {S("A.ANO"), S("A.MES"),
         {{S("VALOR_PRINC"), Soma(S("A.VALOR"))}, {S("VALOR_TOTAL"), Soma(S("A.VALOR"))}},
         {S("FROM ") + AUD101_ANTDAE + S(" A")},
         {S("A.TIPO_ANTECIP = 2"), S("A.CODESTAB = ") + p.estab}},
        {S("A.ANO"), S("A.MES"),
         {{S("VALOR_PRINC"), Soma(S("A.VALOR"))}, {S("VALOR_TOTAL"), Soma(S("A.VALOR"))}},
         {S("FROM ") + AUD105_ANTGNRE + S(" A")},
         {S("A.TIPO_ANTECIP = 2"), S("A.CODESTAB = ") + p.estab}},
        // Spontaneous denunciations: register statements of the inscrição
        // under a total code, and the screens' monthly lines of the establishment.
        {S("A.PER_APU_ANO"), S("A.PER_APU_MES"),
         {{S("VLR_DEN_EXP"), Soma(S("A.VLR_DEBITO"))}},
         {S("FROM ") + AUD065_DN_EXP_DEMONS + S(" A"),
          S("INNER JOIN ") + AUD064_DN_EXP + S(" B ON B.CODIGO = A.CODIGO_DN_EXP")},
         {consulta::CondicaoInTextoNumerico(S("A.COD_RECEITA"), receitas), S("B.INSCRICAO = ") + p.inscricao}},
        {S("A.ANO"), S("A.MES"),
         {{S("VLR_DEN_EXP"), Soma(S("A.VALOR"))}},
         {S("FROM ") + AUD127_DE_ANTTOT + S(" A"), S("INNER JOIN ") + AUD125_DE + S(" B ON B.CODIGO = A.CODIGO_DE")},
         {S("B.CODESTAB = ") + p.estab}},
        // Assessments, the same two ways.
        {S("A.PER_APU_ANO"), S("A.PER_APU_MES"),
         {{S("VLR_AI_NF"), Soma(S("A.VLR_DEBITO"))}},
         {S("FROM ") + AUD061_AI_NF_DEMONS + S(" A"),
          S("INNER JOIN ") + AUD060_AI_NF + S(" B ON B.CODIGO = A.CODIGO_AI_NF")},
         {consulta::CondicaoInTextoNumerico(S("A.COD_RECEITA"), receitas), S("B.INSCRICAO = ") + p.inscricao}},
        {S("A.ANO"), S("A.MES"),
         {{S("VLR_AI_NF"), Soma(S("A.VALOR"))}},
         {S("FROM ") + AUD122_AI_NF_ANTTOT + S(" A"),
          S("INNER JOIN ") + AUD120_AI_NF + S(" B ON B.CODIGO = A.CODIGO_AI_NF")},
         {S("B.CODESTAB = ") + p.estab}},
        // Other abatements of the establishment.
        {S("EXTRACT( YEAR FROM A.DATA )"), S("EXTRACT( MONTH FROM A.DATA )"),
         {{S("VLR_RED_OUTROS"), Soma(S("A.VALOR"))}},
         {S("FROM ") + AUD114_AT_OUTROSABAT + S(" A")},
         {S("A.CODESTAB = ") + p.estab}},
    };
    for (size_t i = 0; i < origens.size(); ++i) {
        if (i > 0) l << QString() << S("UNION ALL") << QString();
        EscreveOrigem(l, origens[i]);
    }
}

// The monthly statement: three nested selects over the union, ending with
// "GROUP BY ANO,MES" and the closing parentheses, so that a caller may add a
// WHERE on the result rows.
void EscreveResumo(QStringList& l, const Pedido& p, const QStringList& receitas) {
    const QString calc = p.completo ? S("C_ANT_RECOLHER") : S("ANTOT_CALCULADA");
    const QString aRec = p.completo ? S("A_RECOLHER") : S("A_RECOLHER_COMP");

    // Outermost: the result columns.
    l << S("SELECT") << S("ANO,") << S("MES,") << calc + S(",") << S("ICMS_RETIDO,") << S("VALOR_PRINC,")
      << S("VALOR_A_RECOLHER,") << aRec + S(",") << S("VLR_DEN_EXP,") << S("VLR_AI_NF,")
      << aRec + S(" - VLR_DEN_EXP - VLR_AI_NF A_RECOLHER_2,") << S("VLR_RED_OUTROS,");
    if (!p.completo) l << aRec + S(" - VLR_DEN_EXP - VLR_AI_NF - VLR_RED_OUTROS A_RECOLHER_3,");
    l << S("JUROS,") << S("ACRES_MORATORIOS,") << S("MULTA,");
    if (p.completo)
        l << S("VALOR_TOTAL_RECOLHIDO,") << aRec + S(" - VLR_DEN_EXP - VLR_AI_NF - VLR_RED_OUTROS A_RECOLHER_3");
    else
        l << S("VALOR_TOTAL_RECOLHIDO");
    l << S("FROM") << S("(");

    // Middle: the monthly sums with the differences and the floor.
    l << S("SELECT") << S("ANO,") << S("LPAD( CAST( MES AS VARCHAR(2) ), 2, '0' ) MES,") << calc + S(",")
      << S("ICMS_RETIDO,") << S("VALOR_PRINC,") << calc + S(" - ICMS_RETIDO - VALOR_PRINC VALOR_A_RECOLHER,");
    if (p.mantemNegativos)
        l << S("( ") + calc + S(" - ICMS_RETIDO - VALOR_PRINC ) ") + aRec + S(",");
    else
        l << S("CASE") << S("    WHEN ") + calc + S(" > VALOR_PRINC + ICMS_RETIDO THEN ") + calc +
                              S(" - VALOR_PRINC - ICMS_RETIDO")
          << S("    ELSE 0") << S("END ") + aRec + S(",");
    l << S("VLR_DEN_EXP,") << S("VLR_AI_NF,") << S("VLR_RED_OUTROS,") << S("JUROS,") << S("ACRES_MORATORIOS,")
      << S("MULTA,") << S("VALOR_TOTAL_RECOLHIDO") << S("FROM") << S("(");

    // Innermost: the union summed per year and month.
    l << S("SELECT") << S("ANO,") << S("MES,") << S("SUM( C_ANT_RECOLHER ) ") + calc + S(",")
      << S("SUM( ICMS_RETIDO ) ICMS_RETIDO,") << S("SUM( VALOR_PRINC ) VALOR_PRINC,") << S("SUM( JUROS ) JUROS,")
      << S("SUM( ACRESC ) ACRES_MORATORIOS,") << S("SUM( MULTA ) MULTA,")
      << S("SUM( VALOR_TOTAL ) VALOR_TOTAL_RECOLHIDO,") << S("SUM( VLR_DEN_EXP ) VLR_DEN_EXP,")
      << S("SUM( VLR_AI_NF ) VLR_AI_NF,") << S("SUM( VLR_RED_OUTROS ) VLR_RED_OUTROS") << S("FROM") << S("(");
    EscreveUniao(l, p, receitas);
    l << S(") ORIGENS");
    if (!p.ano.isEmpty()) l << S("WHERE ANO = ") + p.ano;
    l << S("GROUP BY ANO,MES") << S(") MESES") << S(") RESUMO");
}

Pedido PedidoCompleto(const QString& inscricao, const QString& codEstab, const QString& ano, bool mantemNegativos) {
    Pedido p;
    p.estab = DigitosSql(codEstab);
    p.inscricao = DigitosSql(inscricao);
    p.ano = consulta::AnoEscolhido(ano);
    p.mantemNegativos = mantemNegativos;
    p.retencoes = EstabDoServico(p.estab);
    return p;
}

}  // namespace

ui::DataSource* Tdmarquivos::AntecTotalResumo(const QString& inscricao, const QString& codEstab, const QString& ano,
                                              bool mantemNegativos) {
    consulta::AvisaReceitasNasDuasListas();
    consulta::Operacao op = OperacaoM(S("ERRO Tdmarquivos::AntecTotalResumo \n"));
    op.salva = {S("AntTotalResumoSQL.txt"), consulta::Pasta::TextosSql, true};
    return Consulta(op, [&](QStringList& l) {
        const QString primeira = S("ERRO ROTINA Tdmarquivos::AntecTotalResumo:");
        const QStringList receitas = consulta::ReceitasAntecExigidas(primeira, false);
        Pedido p = PedidoCompleto(inscricao, codEstab, ano, mantemNegativos);
        p.anosPeriodo = consulta::AnosPeriodoExigidos(servico.PeriodoAnos, primeira);
        EscreveResumo(l, p, receitas);
    }, QString(), S("ORDER BY ANO, MES"));
}

void Tdmarquivos::CmdSqlResumoAntTotal(QStringList& lista, const QString& codEstab, const QString& ano,
                                       bool mantemNegativos) {
    lista.clear();
    const QStringList receitas = consulta::ReceitasAntecExigidas(S("ERRO ROTINA Tdmarquivos::CmdSqlResumoAntTotal:"), false);
    Pedido p = PedidoCompleto(servico.Estab.INSCRICAOESTADUAL, codEstab, ano, mantemNegativos);
    p.completo = false;
    EscreveResumo(lista, p, receitas);
    consulta::SalvaTextoSql(lista, consulta::PastaDe(consulta::Pasta::TextosSql), S("CmdSqlResumoAntTotal.txt"));
}

ui::DataSource* Tdmarquivos::ResumoAnualAntecTotal(const QString& codEstab, const QString& ano, bool mantemNegativos) {
    consulta::AvisaReceitasNasDuasListas();
    consulta::Operacao op = OperacaoM(S("ERRO Tdmarquivos::ResumoAnualAntecTotal\n"));
    op.salva = {S("ResumoAnualAntecTotal.txt"), consulta::Pasta::TextosSql, true};
    return Consulta(op, [&](QStringList& l) {
        // The rule of the partial totals beside them: the years of the
        // period (or the year asked for), each the sum of its months.
        QStringList meses;
        CmdSqlResumoAntTotal(meses, codEstab, ano, mantemNegativos);
        if (consulta::AnoEscolhido(ano).isEmpty())
            meses << S("WHERE ANO IN ( ") +
                         consulta::AnosPeriodoExigidos(servico.PeriodoAnos, S("ERRO ROTINA Tdmarquivos::ResumoAnualAntecTotal:")) +
                         S(" )");
        l << S("SELECT") << S("ANO,") << S("SUM( A_RECOLHER_3 ) A_RECOLHER_ANO") << S("FROM") << S("(");
        l << meses;
        l << S(") MENSAL") << S("GROUP BY ANO");
    }, QString(), S("ORDER BY ANO"));
}

ui::DataSource* Tdmarquivos::AntecTotalResumo_2(TOpcRelAntTotal opcoes) {
    consulta::AvisaReceitasNasDuasListas();
    consulta::Operacao op = OperacaoM(S("ERRO Tdmarquivos::Zuf_AntecParcResumoDet\n"));
    op.salva = {S("AntecTotalResumo_2.txt"), consulta::Pasta::TextosSql, true};
    return Consulta(op, [&](QStringList& l) {
        const QString anos =
            consulta::AnosPeriodoExigidos(servico.PeriodoAnos, S("ERRO ROTINA Tdmarquivos::AntecTotalResumo_2:"));
        CmdSqlResumoAntTotal(l, opcoes.CodEstab, opcoes.Ano, opcoes.MantemNegativos != 0);
        l << S("WHERE ANO IN ( ") + anos + S(" )");
    }, QString(), S("ORDER BY ANO, MES"));
}

QString Tdmarquivos::NotaRetencoesEmpresa(const QString& codEstab) {
    const QString estab = DigitosSql(codEstab);
    if (EstabDoServico(estab)) return QString();
    const bool temRetencoes = Existe(OperacaoM(S("ERRO Tdmarquivos::NotaRetencoesEmpresa\n")), [](QStringList& l) {
        l << S("SELECT FIRST 1 1 FROM ") + AUD130_CAD_AT_RET + S(" WHERE TIPO_RET = 'A1'");
    });
    if (!temRetencoes) return QString();
    return S("retenções da empresa abatidas no estabelecimento ") + servico.Estab.CODIGO.trimmed();
}

// ------------------------------------------------ documents of the summary

namespace {

// One arm of the document list, its values in the order of ColunasDaes().
struct Arm {
    QStringList valores;
    QStringList de;
    QStringList condicoes;
};

const QStringList& ColunasDaes() {
    static const QStringList c = {S("ORIGEM"),      S("TIPO_ORIG"),  S("CODIGO"),     S("CODDAE"),
                                  S("INSCRICAO"),   S("TIPO_DAE"),   S("ANO_COMPET"), S("MES_COMPET"),
                                  S("COMPETENCIA"), S("CODRECEITA"), S("RECEITA"),    S("DATA"),
                                  S("VALOR_PRINC"), S("JUROS"),      S("ACRESC"),     S("MULTA"),
                                  S("TOTAL"),       S("COD_AGENTE_ARREC"), S("AGENTE_ARREC"), S("REFERENCIA"),
                                  S("OBS"),         S("CONTADO")};
    return c;
}

void EscreveArm(QStringList& l, const Arm& a) {
    QStringList itens;
    const QStringList& c = ColunasDaes();
    for (int i = 0; i < c.size(); ++i) itens << a.valores[i] + QLatin1Char(' ') + c[i];
    consulta::Selecao(l, itens);
    l << a.de;
    for (int i = 0; i < a.condicoes.size(); ++i) l << (i == 0 ? S("WHERE ") : S("    AND ")) + a.condicoes[i];
}

// A screen line (DAE or GNRE typed on the anticipation screens) of total kind.
Arm ArmTela(const char* origem, int tipo, const QString& tabela, bool mesComZero, const QString& estab,
            const QString& ano, const QString& mes) {
    const QString mesTexto = mesComZero ? S("LPAD( CAST( A.MES AS VARCHAR(2) ), 2, '0' )") : S("CAST( A.MES AS VARCHAR(2) )");
    Arm a{{S("CAST( '") + S(origem) + S("' AS VARCHAR(30) )"), QString::number(tipo), S("A.CODIGO"), S("0"),
           S("A.CODESTAB"), S("CAST( '1' AS VARCHAR(4) )"), S("CAST( A.ANO AS VARCHAR(4) )"), mesTexto,
           S("A.ANO || '/' || LPAD( CAST( A.MES AS VARCHAR(2) ), 2, '0' )"), S("CAST( NULL AS INTEGER )"), S("''"),
           S("CAST( NULL AS DATE )"), S("A.VALOR"), S("0"), S("0"), S("0"), S("A.VALOR"), S("0"), S("''"), S("''"),
           S("A.DESCRICAO"), S("1")},
          {S("FROM ") + tabela + S(" A")},
          {S("A.TIPO_ANTECIP = 2"), S("A.CODESTAB = ") + estab}};
    if (!ano.isEmpty()) a.condicoes << S("A.ANO = ") + ano;
    if (!mes.isEmpty()) a.condicoes << S("A.MES = ") + mes;
    return a;
}

}  // namespace

ui::DataSource* Tdmarquivos::DaesAntecTotalMes(const QString& ano, const QString& mes, const QString& ordem) {
    consulta::Operacao op = OperacaoM(S("ERRO Tdmarquivos::DaesAntecTotalMes \n"));
    op.salva = {S("DaesAntecTOTALMes.txt"), consulta::Pasta::TextosSql, true};
    return Consulta(op, [&](QStringList& l) { CmdSqlDaesAntecTotalMes(l, ano, mes); }, ordem,
                    S("ORDER BY COMPETENCIA, CODRECEITA"));
}

void Tdmarquivos::CmdSqlDaesAntecTotalMes(QStringList& l, const QString& ano, const QString& mes) {
    const QString primeira = S("ERRO ROTINA Tdmarquivos::DaesAntecTotalMes:");
    const QString codigos = consulta::ReceitasAntecExigidas(primeira, false).join(S(", "));
    const QString estab = DigitosSql(servico.Estab.CODIGO);
    const QString inscricao = DigitosSql(servico.Estab.INSCRICAOESTADUAL);
    const QString a = consulta::AnoEscolhido(ano);
    const QString m = mes.trimmed().isEmpty() ? QString() : DigitosSql(mes);
    const QString anoComp = consulta::AnoCompetenciaSql(S("A.COMPETENCIA"));
    const QString mesComp = consulta::MesCompetenciaSql(S("A.COMPETENCIA"));
    // The register documents of the year asked for, or of the service's
    // period years, and of the month asked for. The summary counts a
    // register document only in a period year and a readable month.
    const QString anos = a.isEmpty() || !servico.PeriodoAnos.trimmed().isEmpty()
                             ? consulta::AnosPeriodoExigidos(servico.PeriodoAnos, primeira)
                             : QString();
    QStringList periodo;
    periodo << anoComp + (a.isEmpty() ? S(" IN ( ") + anos + S(" )") : S(" = ") + a);
    if (!m.isEmpty()) periodo << mesComp + S(" = ") + m;
    const QString mesValido = mesComp + S(" BETWEEN 1 AND 12 AND ") +
                              (anos.isEmpty() ? S("1 = 0") : anoComp + S(" IN ( ") + anos + S(" )"));

    Arm dae{{S("CAST( 'MENU CADASTROS/DAE' AS VARCHAR(30) )"), S("1"), S("A.CODIGO"), S("A.CODDAE"),
             S("A.INSCRICAO"), S("CAST( A.TIPO_DAE AS VARCHAR(4) )"), S("SUBSTRING( A.COMPETENCIA FROM 1 FOR 4 )"),
             S("SUBSTRING( A.COMPETENCIA FROM 6 FOR 2 )"), S("A.COMPETENCIA"), S("A.CODRECEITA"), S("B.DESCRICAO"),
             S("A.DATA"), S("A.VALOR_PRINC"), S("A.JUROS"), S("A.ACRESC"), S("A.MULTA"), S("A.TOTAL"),
             S("A.COD_AGENTE_ARREC"), S("C.DESCRICAO"), S("A.REFERENCIA"), S("A.OBS"),
             S("CASE WHEN A.ACATADO = 1 AND ") + mesValido + S(" THEN 1 ELSE 0 END")},
            {S("FROM ") + AUD000_DAE + S(" A"), S("LEFT OUTER JOIN ") + AUD090_CADRECEITAS_QZ + S(" B"),
             S("    ON ( B.CODIGO = A.CODRECEITA )"), S("LEFT OUTER JOIN ") + AA021_AGENTE_ARREC_QZ + S(" C"),
             S("    ON ( C.CODIGO = A.COD_AGENTE_ARREC )")},
            QStringList{S("A.CODRECEITA IN( ") + codigos + S(" )"), S("A.INSCRICAO = ") + inscricao} + periodo};
    Arm gnre{{S("CAST( 'MENU CADASTROS/GNRE' AS VARCHAR(30) )"), S("3"), S("A.CODIGO"), S("A.COD_EM_GNRE"),
              S("A.CODESTAB"), S("CAST( 'GNRE' AS VARCHAR(4) )"), S("SUBSTRING( A.COMPETENCIA FROM 1 FOR 4 )"),
              S("SUBSTRING( A.COMPETENCIA FROM 6 FOR 2 )"), S("A.COMPETENCIA"), S("A.CODRECEITA"), S("''"),
              S("A.DATA"), S("A.VALOR_PRINC"), S("A.JUROS"), S("A.ACRESC"), S("A.MULTA"), S("A.TOTAL"),
              S("A.COD_AGENTE_ARREC"), S("A.TIPO_GNRE"), S("A.REFERENCIA"), S("A.OBS"),
              S("CASE WHEN ") + mesValido + S(" THEN 1 ELSE 0 END")},
             {S("FROM ") + AUD005_GNRE + S(" A")},
             QStringList{S("A.CODRECEITA IN( ") + codigos + S(" )"), S("A.CODESTAB = ") + estab} + periodo};

    consulta::Selecao(l, ColunasDaes());
    l << S("FROM") << S("(");
    EscreveArm(l, dae);
    l << S("\tUNION ALL") << QString();
    EscreveArm(l, ArmTela("MENU ANTECIPAÇÕES/DAE", 2, AUD101_ANTDAE, true, estab, a, m));
    l << S("\tUNION ALL") << QString();
    EscreveArm(l, gnre);
    l << S("\tUNION ALL") << QString();
    EscreveArm(l, ArmTela("MENU ANTECIPAÇÕES/GNRE", 4, AUD105_ANTGNRE, false, estab, a, m));
    l << S(") DOCUMENTOS");
}

ui::DataSource* Tdmarquivos::RetidosAntecTotalMes(const QString& ano, const QString& mes, const QString& ordem) {
    consulta::Operacao op = OperacaoM(S("ERRO Tdmarquivos::RetidosAntecTotalMes \n"));
    return Consulta(op, [&](QStringList& l) {
        const QString estab = DigitosSql(servico.Estab.CODIGO);
        const QString base = S("COALESCE( A.DATABASE_ANTEC, B.DATAEMISSAO )");
        const auto valor = [](const QString& expressao, const char* nome) {
            return S("CAST( ") + expressao + S(" AS NUMERIC( 18, 2 ) ) ") + S(nome);
        };
        consulta::Selecao(l, {S("ORIGEM"), S("CODIGO"), S("CODIGONOTA"), S("ANO"), S("MES"), S("VICMSST"),
                              S("VICMSSTRET"), S("VICMSSTDEST"), S("VRET_ADMITIDA"), S("DESCRICAO")});
        l << S("FROM") << S("(");
        // The establishment's items with ST ICMS not paid at source, by
        // their base date: the summary deducts their admitted retention.
        consulta::Selecao(l, {S("CAST( 'ITEM' AS VARCHAR(10) ) ORIGEM"), S("A.CODIGO"), S("A.CODIGONOTA"),
                              S("CAST( EXTRACT( YEAR FROM ") + base + S(" ) AS INTEGER ) ANO"),
                              S("CAST( EXTRACT( MONTH FROM ") + base + S(" ) AS INTEGER ) MES"),
                              valor(S("COALESCE( A.VICMSST, 0 )"), "VICMSST"),
                              valor(S("COALESCE( A.VICMSSTRET, 0 )"), "VICMSSTRET"),
                              valor(S("COALESCE( A.VICMSSTDEST, 0 )"), "VICMSSTDEST"),
                              valor(S("COALESCE( A.VRET_ADMITIDA, 0 )"), "VRET_ADMITIDA"),
                              S("CAST( '' AS VARCHAR(300) ) DESCRICAO")});
        l << S("FROM ") + AUD_ENT001_ITENS + S(" A")
          << S("INNER JOIN ") + AUD_ENT000_NOTAS + S(" B ON B.CODIGO = A.CODIGONOTA")
          << S("WHERE B.CODIGOESTAB = ") + estab + S(" AND A.VICMSST <> 0")
          << S("AND UPPER( COALESCE( A.ST_PAGO_NA_FONTE, 'N' ) ) <> 'S'");
        l << QString() << S("UNION ALL") << QString();
        // The retention register's rows accepted as deducted (kind A1).
        consulta::Selecao(l, {S("CAST( 'CADASTRO' AS VARCHAR(10) ) ORIGEM"), S("A.CODIGO"),
                              S("CAST( NULL AS INTEGER ) CODIGONOTA"), S("A.ANO"), S("A.MES"),
                              valor(S("0"), "VICMSST"), valor(S("0"), "VICMSSTRET"), valor(S("0"), "VICMSSTDEST"),
                              valor(S("A.VALOR"), "VRET_ADMITIDA"), S("A.DESCRICAO")});
        l << S("FROM ") + AUD130_CAD_AT_RET + S(" A") << S("WHERE A.TIPO_RET = 'A1'");
        l << S(") RETIDOS");
        QStringList filtro;
        if (!ano.trimmed().isEmpty()) filtro << S("ANO = ") + consulta::InteiroSql(ano);
        if (!mes.trimmed().isEmpty()) filtro << S("MES = ") + consulta::InteiroSql(mes);
        if (!filtro.isEmpty()) l << S("WHERE ") + filtro.join(S(" AND "));
    }, ordem, S("ORDER BY ANO, MES, ORIGEM DESC, CODIGO"));
}
