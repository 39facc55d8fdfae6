// The read-only queries of the ECF store: the lists and details of the
// import window, the yearly totals of one taxpayer, the drill-down of the
// audit workbench (years, months, days, the reductions Z of a day, their
// totalizers and payments, the coupons of a day and the items of a coupon)
// and the SINTEGRA 60M, 60A and 60R rows of a period.
//
// Every query is one row of the table below: its name, its parameters, its
// lines and the columns its callers read. The values are bound, never
// written into the text; the error raised names the operation and, for the
// drill-down, shows the statement as it stood.

#include "imports/ecf/Tdmecf.h"

#include "common/Rotinasgerais.h"
#include "common/QueryPool.h"
#include "common/RotinasConsulta.h"
#include "fb/Query.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

#define S QStringLiteral

// How a parameter's text becomes its bound value.
enum class Tipo {
    Inteiro,  // a key, a year, a month: a whole number
    Texto,    // an ECF serial, compared as given
    Dia,      // a day dd/mm/yyyy
    Mes,      // a day dd/mm/yyyy: the first day of its month
    MesSeguinte,  // a day dd/mm/yyyy: the first day of the month after
    Cnpj,     // its digits, leading zeros added up to 14
};

struct Parametro {
    const char* nome;
    Tipo tipo;
};

// Whether the raised error carries the statement after the database's text.
enum class Erro { SemSql, ComSql };

struct DefConsulta {
    const char* nome;
    Erro erro;
    std::vector<Parametro> parametros;
    QStringList linhas;
    QStringList colunas;
    // The operation the error names, when two forms share one name.
    const char* nomeErro = nullptr;
};

// Coupons the ECF marks cancelled are no sale: the totals leave them out,
// the lists show them with their mark.
const QString kNaoCancelado = S("COALESCE( INDICACANCELA, '' ) <> 'S'");

// The lines of the items of one coupon. {Q} and {V} are the scales of the
// quantity and the unit value (the coupon's largest counts), {DQ} and {DV}
// the divisor of each item, chosen by its own counts.
const QStringList kLinhasItens = {
    S("SELECT"), S("CODCUPOM,"), S("CODPRODSERV,"), S("DESCRICAO,"), S("UNIDADE,"),
    S("(Cast( QUANTIDADE as DECIMAL(16,{Q})) / {DQ})  QUANTIDADE,"),
    S("(Cast( VLRUNITARIO as DECIMAL(16,{V})) / {DV}) VLRUNITARIO,"),
    // Discounts, additions and totals are hundredths, whatever the counts.
    S("DESCITEM / 100 DESCITEM,"), S("ACRESITEM / 100 ACRESITEM,"), S("VLRTOTLIQ / 100 VLRTOTLIQ,"),
    S("QUANTIDADE  QUANTIDADE_2,"), S("VLRUNITARIO  VLRUNITARIO_2,"), S("DESCITEM  DESCITEM_2,"),
    S("ACRESITEM  ACRESITEM_2,"), S("VLRTOTLIQ  VLRTOTLIQ_2,"), S("TOTPARCIAL,"), S("NUMITEM,"), S("CCF_CVC_CBP,"),
    S("TIPO,"), S("NUMFAB,"), S("INDCANCELA,"), S("QTECANCELA,"), S("VLRCANCELA,"), S("CANCELAACRESITEM,"),
    S("INDARREDTRUNC,"), S("DECIMAISQTE,"), S("DECIMAISVLR,"), S("MFADICIONAL,"), S("MODELO,"), S("NUMUSUARIO,"),
    S("COO,"), S("CODIGO,"), S("CODIGOIMP"), S("FROM A115_REGE15"), S("WHERE CODCUPOM = :CUPOM")};

// The three details of one reduction Z of one ECF.
QStringList DetalheReducao(const QStringList& colunas, const char* tabela) {
    QStringList l{S("SELECT")};
    l << colunas;
    l << S("FROM ") + QLatin1String(tabela) << S("WHERE NUMFAB = :NUMFAB") << S("AND CODREDZ = :CODREDZ");
    return l;
}

QStringList TotalizadoresReducao(const char* coluna, const char* tabela) {
    return DetalheReducao({S("TIPO,"), S("NUMFAB,"), S("CODREDZ,"), QLatin1String(coluna) + S(","), S("VLRACUMULADO,"),
                           S("MFADICIONAL,"), S("MODELO,"), S("NUMUSUARIO,"), S("CRZ,"), S("CODIGO,"), S("CODIGOIMP")},
                          tabela);
}

const QStringList kColunasTotalizador = {S("TIPO"), S("NUMFAB"), S("CODREDZ"), S("VLRACUMULADO"), S("CRZ"), S("CODIGO")};

// A whole table in the window's order, all of it or one parent's details.
QStringList Tabela(const char* tabela, const QString& filtro, const QString& ordem) {
    QStringList l{S("SELECT"), S("*"), S("FROM ") + QLatin1String(tabela)};
    if (!filtro.isEmpty()) l << filtro;
    l << ordem;
    return l;
}

const QString kOrdemReducao = S("ORDER BY  NumFab, Modelo, NumUsuario, CRZ");

const std::vector<DefConsulta>& Consultas() {
    static const std::vector<DefConsulta> c = {
        // ---- lists and details of the import window
        {"ConsultaReducoesZ", Erro::SemSql, {}, Tabela("A112_REGE12", {}, kOrdemReducao),
         {S("CODIGO"), S("VENDABRUDIA")}},
        {"CsDetRedZTotParc", Erro::SemSql, {{"CODREDZ", Tipo::Inteiro}},
         Tabela("A113_REGE13", S("where CODREDZ = :CODREDZ"), kOrdemReducao), {S("VLRACUMULADO")}},
        {"CsDetRedZTotNaoFisc", Erro::SemSql, {{"CODREDZ", Tipo::Inteiro}},
         Tabela("A117_REGE17", S("where CODREDZ = :CODREDZ"), kOrdemReducao), {S("VLRACUMULADO")}},
        {"CsDetRedZMeiosPagtos", Erro::SemSql, {{"CODREDZ", Tipo::Inteiro}},
         Tabela("A118_REGE18", S("where CODREDZ = :CODREDZ"), kOrdemReducao), {S("VLRACUMULADO")}},
        {"ConsultaCuponsFiscais", Erro::SemSql, {},
         Tabela("A114_REGE14", {}, S("ORDER BY  NumFab, Modelo, NumUsuario,numdocto")), {S("CODIGO")}},
        {"DetCupFiscItens", Erro::SemSql, {{"CUPOM", Tipo::Inteiro}},
         Tabela("A115_REGE15", S("WHERE CODCUPOM = :CUPOM"), S("ORDER BY  NumFab, Modelo, NumUsuario")),
         {S("CODIGO"), S("VLRTOTLIQ")}},
        {"DetCupFiscMeiosPagtos", Erro::SemSql, {{"CUPOM", Tipo::Inteiro}},
         Tabela("A121_REGE21", S("WHERE CODCUPOM = :CUPOM"), S("ORDER BY  NumFab, Modelo, NumUsuario")),
         {S("CODIGO"), S("VLRPAGO")}},

        // ---- yearly totals of one taxpayer, in hundredths
        {"TotaisAnuais", Erro::SemSql, {{"CNPJ", Tipo::Cnpj}},
         {S("SELECT"), S("LPAD( TRIM( B.CNPJ ), 14, '0' ) CNPJ,"), S("Extract( year from A.DataIniEmissao ) ANO,"),
          S("SUM( A.SubTotDocto ) TOTAL_BRUTO,"), S("SUM( A.TotLiquido ) TOTAL_LIQUIDO"), S("FROM A114_REGE14 A"),
          S("left outer join A100_CADIMPORTA B"), S("on( B.CODIGO = A.CODIGOIMP )"),
          S("WHERE LPAD( TRIM( B.CNPJ ), 14, '0' ) = :CNPJ"), S("AND COALESCE( A.INDICACANCELA, '' ) <> 'S'"),
          S("GROUP BY  "), S("LPAD( TRIM( B.CNPJ ), 14, '0' ),"), S("Extract( year from A.DataIniEmissao )"),
          S("ORDER BY "), S("1,"), S("2")},
         {S("CNPJ"), S("ANO"), S("TOTAL_BRUTO"), S("TOTAL_LIQUIDO")}},

        // ---- the workbench's drill-down
        {"TotAnuaisTdm", Erro::ComSql, {},
         {S("SELECT"), S("EXTRACT( YEAR FROM DATAINIEMISSAO) ANO,"), S("SUM( TOTLIQUIDO /100 ) TOTLIQUIDO"),
          S("FROM A114_REGE14"), S("WHERE ") + kNaoCancelado, S("GROUP BY EXTRACT( YEAR FROM DATAINIEMISSAO)")},
         {S("ANO"), S("TOTLIQUIDO")}},
        // Months and days both by the movement date: a reduction issued
        // after midnight belongs to the day it closes, in both.
        {"TotMensaisTdm", Erro::ComSql, {{"ANO", Tipo::Inteiro}},
         {S("SELECT"), S("EXTRACT( YEAR FROM DATAMOVIM) ANO,"), S("EXTRACT( MONTH FROM DATAMOVIM ) MES,"),
          S("SUM( VENDABRUDIA /100 ) TOT_VENDA_BRUTA"), S("FROM A112_REGE12"),
          S("WHERE  EXTRACT( YEAR FROM DATAMOVIM) = :ANO"),
          S("GROUP BY EXTRACT( YEAR FROM DATAMOVIM), EXTRACT( MONTH FROM DATAMOVIM )")},
         {S("ANO"), S("MES"), S("TOT_VENDA_BRUTA")}},
        {"TotDiariosTdm", Erro::ComSql, {{"ANO", Tipo::Inteiro}, {"MES", Tipo::Inteiro}},
         {S("SELECT"), S("DATAMOVIM,"), S("SUM( VENDABRUDIA / 100 ) VENDA_BRUTA_DIA"), S("FROM A112_REGE12"),
          S("WHERE  EXTRACT( YEAR FROM DATAMOVIM) = :ANO AND EXTRACT( MONTH FROM DATAMOVIM ) = :MES"),
          S("GROUP BY DATAMOVIM")},
         {S("DATAMOVIM"), S("VENDA_BRUTA_DIA")}},
        {"MovimDoDiaTdm", Erro::ComSql, {{"DIA", Tipo::Dia}},
         {S("SELECT"), S("DATAMOVIM,"), S("VENDABRUDIA / 100 VENDA_BRUTA_DIA,"), S("NUMFAB,"), S("MODELO,"),
          S("NUMUSUARIO,"), S("CRZ,"), S("CODIGO,"), S("CODIGOIMP,"), S("TIPO,"), S("MFADICIONAL,"), S("COO,"),
          S("CRO,"), S("DATAEMISSAO,"), S("HORAEMISSAO,"), S("COMDESCISSQN"), S("FROM A112_REGE12"),
          S("WHERE DATAMOVIM = :DIA")},
         {S("DATAMOVIM"), S("VENDA_BRUTA_DIA"), S("NUMFAB"), S("MODELO"), S("NUMUSUARIO"), S("CRZ"), S("CODIGO"),
          S("CODIGOIMP"), S("TIPO"), S("MFADICIONAL"), S("COO"), S("CRO"), S("DATAEMISSAO"), S("HORAEMISSAO")}},
        // The reduction is the CODIGO of its row: serial and key together
        // pick the rows of that one reduction Z of that ECF.
        {"CsTotParciaisTdm", Erro::ComSql, {{"NUMFAB", Tipo::Texto}, {"CODREDZ", Tipo::Inteiro}},
         TotalizadoresReducao("TOTPARCIAL", "A113_REGE13"), kColunasTotalizador + QStringList{S("TOTPARCIAL")}},
        {"CsTotNaoFiscaisTdm", Erro::ComSql, {{"NUMFAB", Tipo::Texto}, {"CODREDZ", Tipo::Inteiro}},
         TotalizadoresReducao("TOTNAOFISCAL", "A117_REGE17"), kColunasTotalizador + QStringList{S("TOTNAOFISCAL")}},
        {"CsMeiosPagtoTrocoTdm", Erro::ComSql, {{"NUMFAB", Tipo::Texto}, {"CODREDZ", Tipo::Inteiro}},
         DetalheReducao({S("TIPO,"), S("NUMFAB,"), S("CODREDZ,"), S("DESCRICAO,"), S("VLRACUMULADO / 100 VLRACUMULADO,"),
                         S("CODIGO,"), S("CODIGOIMP,"), S("MFADICIONAL,"), S("MODELO,"), S("NUMUSUARIO,"), S("CRZ")},
                        "A118_REGE18"),
         kColunasTotalizador + QStringList{S("DESCRICAO")}},
        {"CsCuponsFiscaisCrzTdm", Erro::ComSql, {{"NUMFAB", Tipo::Texto}, {"DIA", Tipo::Dia}},
         {S("SELECT"), S("CODIGO,"), S("TIPOREG,"), S("NUMFAB,"), S("DATAINIEMISSAO,"), S("NUMDOCTO,"), S("COO,"),
          S("SUBTOTDOCTO / 100 SUBTOTDOCTO,"), S("DESCSUBTOTDOCTO,"), S("TIPODESCDOCTO,"), S("ACRESSUBTOTDOCTO,"),
          S("TIPOACRESDOCTO,"), S("TOTLIQUIDO / 100 TOTLIQUIDO,"), S("INDICACANCELA,"), S("ORDEMDESCACRES,"),
          S("NOMEADQUIR,"), S("CPFCNPJADQUIR,"), S("MFADIC,"), S("MODELO,"), S("NUMUSUARIO,"), S("CODIGOIMP"),
          S("FROM A114_REGE14"), S("WHERE NUMFAB = :NUMFAB"), S("AND DATAINIEMISSAO = :DIA")},
         {S("CODIGO"), S("NUMFAB"), S("DATAINIEMISSAO"), S("NUMDOCTO"), S("SUBTOTDOCTO"), S("TOTLIQUIDO"),
          S("INDICACANCELA")}},

        // ---- SINTEGRA 60M, 60A and 60R rows, amounts in hundredths
        {"SintegraR60M", Erro::ComSql, {{"INICIAL", Tipo::Dia}, {"FINAL", Tipo::Dia}},
         {S("SELECT "), S("A.CODIGO,"), S("'60' TIPO,"), S("'M' SUBTIPO,"), S("A.DATAEMISSAO,"), S("A.DATAMOVIM,"),
          S("A.NUMFAB,"), S("A.NUMUSUARIO,"), S("'D2' MODELO,"), S("A.COO COO_INICIAL,"), S("A.COO COO_FINAL,"),
          S("A.CRZ,"), S("A.CRO,"), S("A.VENDABRUDIA,"), S("A.VENDABRUDIA ACUM_GERAL"), S("FROM A112_REGE12 A"),
          S("WHERE A.DATAEMISSAO BETWEEN :INICIAL AND :FINAL"), S("ORDER BY  A.DATAMOVIM, NumFab")},
         {S("CODIGO"), S("TIPO"), S("SUBTIPO"), S("DATAEMISSAO"), S("DATAMOVIM"), S("NUMFAB"), S("NUMUSUARIO"),
          S("MODELO"), S("COO_INICIAL"), S("COO_FINAL"), S("CRZ"), S("CRO"), S("VENDABRUDIA"), S("ACUM_GERAL")}},
        // "Fora zerados" (1) leaves out the totalizers not above zero.
        {"SintegraR60A", Erro::ComSql, {{"INICIAL", Tipo::Dia}, {"FINAL", Tipo::Dia}, {"FORA_ZERADOS", Tipo::Inteiro}},
         {S("SELECT "), S("'60' TIPO,"), S("'A' SUBTIPO,"), S("B.DATAEMISSAO,"), S("A.NUMFAB,"), S("A.TOTPARCIAL,"),
          S("A.VLRACUMULADO"), S("FROM A113_REGE13 A"), S("LEFT OUTER JOIN A112_REGE12 B"),
          S("    ON ( B.CODIGO = A.CODREDZ )"), S("WHERE B.DATAEMISSAO BETWEEN :INICIAL AND :FINAL"),
          S("AND ( :FORA_ZERADOS = 0 OR A.VLRACUMULADO > 0 )"), S("ORDER BY B.DATAEMISSAO, A.NUMFAB")},
         {S("TIPO"), S("SUBTIPO"), S("DATAEMISSAO"), S("NUMFAB"), S("TOTPARCIAL"), S("VLRACUMULADO")}},
        // The 60A rows of one reduction Z, for its detail page.
        {"SintegraR60ADaReducao", Erro::ComSql, {{"CODREDZ", Tipo::Inteiro}},
         {S("SELECT "), S("'60' TIPO,"), S("'A' SUBTIPO,"), S("A.CODREDZ,"), S("B.DATAEMISSAO,"), S("B.DATAMOVIM,"),
          S("A.NUMFAB,"), S("A.TOTPARCIAL,"), S("A.VLRACUMULADO"), S("FROM A113_REGE13 A"),
          S("LEFT OUTER JOIN A112_REGE12 B"), S("    ON ( B.CODIGO = A.CODREDZ )"),
          S("WHERE A.CODREDZ = :CODREDZ AND A.TOTPARCIAL NOT IN( 'OPNF' )"), S("ORDER BY B.DATAEMISSAO, A.NUMFAB")},
         {S("TIPO"), S("SUBTIPO"), S("CODREDZ"), S("DATAEMISSAO"), S("DATAMOVIM"), S("NUMFAB"), S("TOTPARCIAL"),
          S("VLRACUMULADO")},
         "SintegraR60A"},
        // Every month from the initial date's to the final date's; items
        // cancelled and items of cancelled coupons are no sale.
        {"SintegraR60R", Erro::ComSql, {{"INICIO", Tipo::Mes}, {"FIM", Tipo::MesSeguinte}},
         {S("SELECT "), S("EXTRACT( YEAR FROM B.DATAINIEMISSAO ) ANO,"), S("EXTRACT( MONTH FROM B.DATAINIEMISSAO ) MES,"),
          S("A.CODPRODSERV,"), S("A.TOTPARCIAL,"), S("SUM( A.QUANTIDADE ) QUANTIDADE,"),
          S("SUM( A.VLRTOTLIQ ) VALOR_LIQUIDO,"), S("MAX( A.DESCRICAO ) DESCRICAO,"), S("MAX( A.UNIDADE ) UNIDADE,"),
          S("0 BC_ICMS"), S("FROM A115_REGE15 A"), S("LEFT OUTER JOIN A114_REGE14 B"),
          S("    ON ( B.CODIGO = A.CODCUPOM )"), S("WHERE B.DATAINIEMISSAO >= :INICIO AND B.DATAINIEMISSAO < :FIM"),
          S("AND COALESCE( A.INDCANCELA, '' ) <> 'S'"), S("AND COALESCE( B.INDICACANCELA, '' ) <> 'S'"),
          S("GROUP BY 1, 2, A.CODPRODSERV, A.TOTPARCIAL"), S("ORDER BY 1, 2, 3, 4")},
         {S("ANO"), S("MES"), S("CODPRODSERV"), S("TOTPARCIAL"), S("QUANTIDADE"), S("VALOR_LIQUIDO"), S("DESCRICAO"),
          S("UNIDADE"), S("BC_ICMS")}},

        {"CsDetalhesCuponFiscalTdm", Erro::ComSql, {{"CUPOM", Tipo::Inteiro}}, kLinhasItens,
         {S("CODCUPOM"), S("QUANTIDADE"), S("VLRUNITARIO"), S("DESCITEM"), S("ACRESITEM"), S("VLRTOTLIQ"),
          S("QUANTIDADE_2"), S("VLRUNITARIO_2"), S("DESCITEM_2"), S("ACRESITEM_2"), S("VLRTOTLIQ_2"),
          S("DECIMAISQTE"), S("DECIMAISVLR")}},
    };
    return c;
}

const DefConsulta& Definicao(const char* nome) {
    for (const DefConsulta& c : Consultas())
        if (qstrcmp(c.nome, nome) == 0) return c;
    throw consulta::ErroConsulta(S("consulta ECF desconhecida: ") + QLatin1String(nome));
}

consulta::Operacao OperacaoDe(const DefConsulta& c) {
    consulta::Operacao op =
        consulta::OperacaoR(S("ERRO Tdmecf::") + QLatin1String(c.nomeErro ? c.nomeErro : c.nome) + S("\n"));
    if (c.erro == Erro::ComSql) {
        op.sufixo = S("\n\n");
        op.comSql = true;
    }
    return op;
}

// Records the bound value of every parameter; a text that is not of its
// kind raises here, inside the operation, so the error is prefixed.
void Registra(const DefConsulta& c, const QStringList& valores, consulta::Parametros& p) {
    for (size_t i = 0; i < c.parametros.size(); ++i) {
        const Parametro& par = c.parametros[i];
        const QString nome = QLatin1String(par.nome);
        const QString v = valores.value(qsizetype(i));
        switch (par.tipo) {
        case Tipo::Inteiro: p.Inteiro(nome, v); break;
        case Tipo::Texto: p.Texto(nome, v); break;
        case Tipo::Dia: p.Data(nome, consulta::DiaInformado(v)); break;
        case Tipo::Mes: {
            const QDate d = consulta::DiaInformado(v);
            p.Data(nome, QDate(d.year(), d.month(), 1));
            break;
        }
        case Tipo::MesSeguinte: {
            const QDate d = consulta::DiaInformado(v);
            p.Data(nome, QDate(d.year(), d.month(), 1).addMonths(1));
            break;
        }
        case Tipo::Cnpj: p.Texto(nome, Rotinasgerais::SoDigitos(v).rightJustified(14, u'0')); break;
        }
    }
}

// A decimal count as stored, truncated to a whole number.
int Contagem(const fb::Field& f) { return int(std::trunc(f.AsFloat())); }

// "1" and as many zeros as the count.
QString Divisor(int casas) { return S("1") + QString(casas, u'0'); }

// The divisor of each item by its own count, up to the coupon's largest.
QString DivisorDoItem(const char* coluna, int maior) {
    QString t = S("CASE CAST( ") + QLatin1String(coluna) + S(" AS INTEGER )");
    for (int n = 0; n <= maior; ++n) t += S(" WHEN %1 THEN %2").arg(n).arg(Divisor(n));
    return t + S(" ELSE 1 END");
}

}  // namespace

ui::DataSource* Tdmecf::ExecutaConsulta(const char* nome, const QStringList& valores) {
    const DefConsulta& c = Definicao(nome);
    auto p = std::make_shared<consulta::Parametros>();
    return Consulta(
        OperacaoDe(c),
        [&](QStringList& l) {
            l << c.linhas;
            Registra(c, valores, *p);
        },
        [p](fb::Query& q) { p->Vincula(q); }, QString(), QString());
}

QStringList Tdmecf::ColunasConsultaEcf(const QString& nome) {
    for (const DefConsulta& c : Consultas())
        if (nome == QLatin1String(c.nome)) return c.colunas;
    return {};
}

QStringList Tdmecf::ConsultasEcf() {
    QStringList l;
    for (const DefConsulta& c : Consultas()) l << QLatin1String(c.nome);
    return l;
}

ui::DataSource* Tdmecf::ConsultaReducoesZ() { return ExecutaConsulta("ConsultaReducoesZ", {}); }
ui::DataSource* Tdmecf::CsDetRedZTotParc(const QString& reducao) { return ExecutaConsulta("CsDetRedZTotParc", {reducao}); }
ui::DataSource* Tdmecf::CsDetRedZTotNaoFisc(const QString& reducao) {
    return ExecutaConsulta("CsDetRedZTotNaoFisc", {reducao});
}
ui::DataSource* Tdmecf::CsDetRedZMeiosPagtos(const QString& reducao) {
    return ExecutaConsulta("CsDetRedZMeiosPagtos", {reducao});
}
ui::DataSource* Tdmecf::ConsultaCuponsFiscais() { return ExecutaConsulta("ConsultaCuponsFiscais", {}); }
ui::DataSource* Tdmecf::DetCupFiscItens(const QString& cupom) { return ExecutaConsulta("DetCupFiscItens", {cupom}); }
ui::DataSource* Tdmecf::DetCupFiscMeiosPagtos(const QString& cupom) {
    return ExecutaConsulta("DetCupFiscMeiosPagtos", {cupom});
}
ui::DataSource* Tdmecf::TotaisAnuais(const QString& cnpj) { return ExecutaConsulta("TotaisAnuais", {cnpj}); }
ui::DataSource* Tdmecf::TotAnuaisTdm() { return ExecutaConsulta("TotAnuaisTdm", {}); }
ui::DataSource* Tdmecf::TotMensaisTdm(const QString& ano) { return ExecutaConsulta("TotMensaisTdm", {ano}); }
ui::DataSource* Tdmecf::TotDiariosTdm(const QString& ano, const QString& mes) {
    return ExecutaConsulta("TotDiariosTdm", {ano, mes});
}
ui::DataSource* Tdmecf::MovimDoDiaTdm(const QString& dia) { return ExecutaConsulta("MovimDoDiaTdm", {dia}); }
ui::DataSource* Tdmecf::CsTotParciaisTdm(const QString& numFab, const QString& reducao) {
    return ExecutaConsulta("CsTotParciaisTdm", {numFab, reducao});
}
ui::DataSource* Tdmecf::CsTotNaoFiscaisTdm(const QString& numFab, const QString& reducao) {
    return ExecutaConsulta("CsTotNaoFiscaisTdm", {numFab, reducao});
}
ui::DataSource* Tdmecf::CsMeiosPagtoTrocoTdm(const QString& numFab, const QString& reducao) {
    return ExecutaConsulta("CsMeiosPagtoTrocoTdm", {numFab, reducao});
}
ui::DataSource* Tdmecf::CsCuponsFiscaisCrzTdm(const QString& numFab, const QString& dia) {
    return ExecutaConsulta("CsCuponsFiscaisCrzTdm", {numFab, dia});
}

ui::DataSource* Tdmecf::SintegraR60M(const QString& inicial, const QString& final) {
    return ExecutaConsulta("SintegraR60M", {inicial, final});
}
ui::DataSource* Tdmecf::SintegraR60A(const QString& inicial, const QString& final, bool foraZerados) {
    return ExecutaConsulta("SintegraR60A", {inicial, final, foraZerados ? S("1") : S("0")});
}
ui::DataSource* Tdmecf::SintegraR60A(const QString& reducao) { return ExecutaConsulta("SintegraR60ADaReducao", {reducao}); }
ui::DataSource* Tdmecf::SintegraR60R(const QString& inicial, const QString& final) {
    return ExecutaConsulta("SintegraR60R", {inicial, final});
}

ui::DataSource* Tdmecf::CsDetalhesCuponFiscalTdm(const QString& cupom) {
    const DefConsulta& c = Definicao("CsDetalhesCuponFiscalTdm");
    const consulta::Operacao op = OperacaoDe(c);
    auto p = std::make_shared<consulta::Parametros>();
    const consulta::ModuloConsulta::Vincula vincula = [p](fb::Query& q) { p->Vincula(q); };
    // The scale of each column is the coupon's largest count; a coupon
    // without items keeps 1 and 1.
    int q = 1;
    int v = 1;
    Leitura(
        op,
        [&](QStringList& l) {
            l << S("SELECT") << S("MAX( DECIMAISQTE ) DECIMAISQTE,") << S("MAX( DECIMAISVLR ) DECIMAISVLR")
              << S("FROM A115_REGE15") << S("WHERE CODCUPOM = :CUPOM");
            Registra(c, {cupom}, *p);
        },
        vincula,
        [&](fb::Query& r) {
            if (r.Eof()) return;
            if (!r.FieldByName(S("DECIMAISQTE")).IsNull()) q = Contagem(r.FieldByName(S("DECIMAISQTE")));
            if (!r.FieldByName(S("DECIMAISVLR")).IsNull()) v = Contagem(r.FieldByName(S("DECIMAISVLR")));
        });
    // A count outside what a line of the file can hold is no scale.
    q = std::clamp(q, 0, 9);
    v = std::clamp(v, 0, 9);
    return Consulta(
        op,
        [&](QStringList& l) {
            for (QString linha : c.linhas)
                l << linha.replace(S("{Q}"), QString::number(q))
                         .replace(S("{DQ}"), DivisorDoItem("DECIMAISQTE", q))
                         .replace(S("{V}"), QString::number(v))
                         .replace(S("{DV}"), DivisorDoItem("DECIMAISVLR", v));
            Registra(c, {cupom}, *p);
        },
        vincula, QString(), QString());
}

#undef S
