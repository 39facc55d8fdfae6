// The ICMS apportionment of the audit query module: assessment categories
// and entries, the drill-down totals of entries (dated by the note's
// confirmed entry date) and exits (dated by the note's emission date), the
// month totals by CFOP for the assessment, and the balance brought into a
// month from the months before it.
//
// Every value enters a statement as a bound parameter. The previous balance
// keeps one rule, that of the procedure AUD_APU_ICMS: a month starts from
// what the month before carried (0 when that was a debt), except the
// exercise's start month, which opens at the initial credit balance when one
// is configured (that balance already holds the months before); a reduction
// only brings a debtor month up to zero. It covers the current establishment,
// as the month totals do.

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "common/TFrMensBrevanton2.h"
#include "common/RotinasConsulta.h"
#include "db/query/EstoqueSql.h"
#include "db/query/NotasDeixadas.h"
#include "db/query/Tdmarquivos.h"
#include "records/TInfServico.h"

#include <algorithm>
#include <optional>

using consulta::ErroConsulta;
using consulta::OperacaoM;
using consulta::Parametros;
using consulta::Exigido;
using consulta::Selecao;
using consulta::TextoDoErro;
using namespace Geralbrevanton;

namespace {

using consulta::OperacaoErroRotina;

// The entry totals, their item list and NotasForaApuracaoIcmsNivel read this one source, so a
// change to its arguments moves them together. It ends with the bare procedure call because
// NotasForaApuracaoIcmsNivel appends the alias " A" to it.
const QString kItensEntradas = QStringLiteral("FROM AUD_ITENS_ENTRADAS(1, 1)");

// Ano and Mes return SQL text, not a value. The same text serves in the select list, in GROUP BY
// and in the conditions, so a grouped expression matches the selected one literally.
QString Ano(const QString& data) { return QStringLiteral("EXTRACT(YEAR FROM ") + data + QLatin1Char(')'); }
QString Mes(const QString& data) { return QStringLiteral("EXTRACT(MONTH FROM ") + data + QLatin1Char(')'); }

// ----------------------------------------------------------- totals by level

enum class Nivel { Todos, Estab, Ano, Mes };

// Where one side's rows come from and what it sums.
struct Lado {
    // Kept free of WHERE: AudApuracaoIcmsSaiRegs adds one more join after these lines, and the
    // conditions come after that.
    QStringList fonte;    // FROM and joins
    QString estab;        // establishment column (its output name is the column's)
    // A row with no date here fails a year or month condition. Where no period is asked for, as in
    // the totals of all establishments, such a row is still summed.
    QString data;         // date that places a row
    QString cfop;
    QStringList somas;    // the summed columns, with their names
    bool ordemComCfop;    // the month level orders by the CFOP too
};

// The column names carry no alias. NotasForaApuracaoIcmsNivel relies on that when it puts "A." in
// front of them; a name already qualified here would break its statement.
Lado Entradas() {
    return {{kItensEntradas}, QStringLiteral("V_CODIGOESTAB"), QStringLiteral("V_DATAENT_CONFIRM"),
            QStringLiteral("V_CFOP"),
            {QStringLiteral("SUM(V_VLRCRED_ADMITIDO) AS TOTAL_CREDICMS_ADMITIDO"),
             QStringLiteral("SUM(V_CREDICMS_VLR) AS TOTAL_CREDICMS_VLR")},
            true};
}

// Unlike the entry side, these columns are qualified: A is the item and B its note. The note is
// joined by an outer join, so an item without a note stays in the totals with a null establishment
// until a condition on a B column drops it.
Lado Saidas() {
    return {{QStringLiteral("FROM ") + AUD_SAI001_ITENS + QStringLiteral(" A"),
             QStringLiteral("LEFT OUTER JOIN ") + AUD_SAI000_NOTAS + QStringLiteral(" B ON B.CODIGO = A.CODIGONOTA")},
            QStringLiteral("B.CODIGOESTAB"), QStringLiteral("B.DATAEMISSAO"), QStringLiteral("A.CFOP"),
            {QStringLiteral("SUM(A.VALORPRODUTO) AS TOTAL_VC"), QStringLiteral("SUM(A.BCICMS) AS TOTAL_BCICMS"),
             QStringLiteral("SUM(A.ICMS) AS TOTAL_ICMS"), QStringLiteral("SUM(A.ISENTAS) AS TOTAL_ISENTAS"),
             QStringLiteral("SUM(A.OUTRAS) AS TOTAL_OUTRAS")},
            false};
}

// For Condicoes an empty member means no condition at all. MontaTotaisMes is stricter: it passes
// the establishment and the year through Exigido and does not read the CFOP. The callers fill this
// by position, so the order of the members matters.
struct Periodo {
    QString estab, ano, mes, cfop;
};

// The optional conditions in their order: establishment, year, month, CFOP;
// the first after WHERE, the others after AND.
void Condicoes(QStringList& l, Parametros& p, const Lado& lado, const Periodo& per) {
    // The conditions are collected before any is written, so WHERE goes to whichever comes first.
    // With the establishment empty, year 2023 and month 4 given, the year test gets WHERE and the
    // month test gets AND; with everything empty, no line is added.
    QStringList c;
    if (!per.estab.isEmpty()) c << lado.estab + QStringLiteral(" = ") + p.Inteiro(QStringLiteral("ESTAB"), per.estab);
    if (!per.ano.isEmpty()) c << Ano(lado.data) + QStringLiteral(" = ") + p.Inteiro(QStringLiteral("ANO"), per.ano);
    if (!per.mes.isEmpty()) c << Mes(lado.data) + QStringLiteral(" = ") + p.Inteiro(QStringLiteral("MES"), per.mes);
    // The CFOP column is a text: it meets the number as its digits.
    if (!per.cfop.isEmpty())
        c << lado.cfop + QStringLiteral(" = ") + p.Texto(QStringLiteral("CFOP"), consulta::InteiroSql(per.cfop));
    // The lines are appended at the end of the statement, so the sources and joins must already be
    // in it, and GROUP BY must follow.
    for (int i = 0; i < c.size(); ++i) l << (i ? QStringLiteral("AND ") : QStringLiteral("WHERE ")) + c.at(i);
}

void MontaTotais(QStringList& l, Parametros& p, const Lado& lado, Nivel nivel, const Periodo& per) {
    // Two lists are needed because the selected year and month carry output names while GROUP BY
    // repeats the bare expressions. A column added to one must be added to the other at the same
    // step.
    QStringList grupos{lado.estab};
    QStringList itens{lado.estab};
    if (nivel >= Nivel::Estab) {
        grupos << Ano(lado.data);
        itens << Ano(lado.data) + QStringLiteral(" AS ANO");
    }
    if (nivel >= Nivel::Ano) {
        grupos << Mes(lado.data);
        itens << Mes(lado.data) + QStringLiteral(" AS MES");
    }
    if (nivel == Nivel::Mes) {
        grupos << lado.cfop;
        itens << lado.cfop;
    }
    // The group columns come before the sums. OrdemTotais sorts by position and counts on them
    // being the first columns.
    Selecao(l, itens + lado.somas);
    l << lado.fonte;
    Condicoes(l, p, lado, per);
    l << QStringLiteral("GROUP BY ") + grupos.join(QStringLiteral(", "));
}

QString OrdemTotais(const Lado& lado, Nivel nivel) {
    int colunas = 1 + int(nivel);
    // On the exit side the CFOP is left out of the month level's order, which becomes 1, 2, 3; the
    // CFOPs of one month then come in no stated order.
    if (nivel == Nivel::Mes && !lado.ordemComCfop) --colunas;
    QStringList posicoes;
    for (int i = 1; i <= colunas; ++i) posicoes << QString::number(i);
    return QStringLiteral("ORDER BY ") + posicoes.join(QStringLiteral(", "));
}

// ------------------------------------------------------- items of a month

const char* const kColunasRegsEntradas[] = {
    "C_DATAENT_ESTIM", "V_DATAENT_CONFIRM", "V_CFOP", "V_CFOP_ORIGEM", "V_CREDICMS_VLR", "V_ALIQCRED_ADMITIDA",
    "V_VLRCRED_ADMITIDO", "V_CODPRODSERV", "V_DESCRICAO", "V_END_UF", "V_NCM", "V_COD_MVA", "V_CODIGONOTA",
    "V_CODIGOESTAB", "V_CODIGO", "V_DATAEMISSAO", "V_TEMPO_PERCURSO", "V_MVA", "V_CST", "V_RED_BC", "V_REDBCICMS",
    "V_ALIQUOTA", "V_CREDICMS_PERC", "V_CREDICMS_BC", "V_CREDICMS_TIPO", "V_CREDICMS_CST", "V_ICMSST_REM_BC",
    "V_ICMSST_REM_VLR", "V_NAO_ANTECIPAR", "V_ST_PAGO_NA_FONTE", "V_VALORPRODUTO", "V_VFRETE", "V_VSEG",
    "V_VDESC_ITEM", "V_VACRES_ITEM", "V_VOUTRO", "V_QUANTIDADE", "V_VALORUNITPROD", "V_UNIDADE", "V_COD_NO_FORNEC",
    "V_DESCRICAO_FORN", "V_ICMS", "V_CAD_GRUPO_MVA", "V_CAD_SUBGR_MVA", "V_CAD_ITEM_MVA", "V_CAD_SUBITEM_MVA",
    "V_ANO", "V_END_MUNICIPIO", "V_NOME_FORNEC", "V_COD_ITINERARIO", "V_MODBC", "V_ORIG", "V_PICMS", "V_VBC",
    "V_VICMS", "V_MODBCST", "V_PICMSST", "V_PMVAST", "V_PREDBCST", "V_VBCST", "V_VICMSST", "V_PREDBC",
    "V_MOTDESICMS", "V_VBCSTRET", "V_VICMSSTRET", "V_PBCOP", "V_UFST", "V_VBCSTDEST", "V_VICMSSTDEST", "V_CSOSN",
    "V_PCREDSN", "V_VCREDICMSSN", "V_VRET_ADMITIDA", "V_CHAVE_NFE"};

// Columns of one alias, "A.X" each.
QStringList De(const char* alias, const char* colunas) {
    // The names are separated by spaces, and a doubled or trailing space is harmless because empty
    // parts are skipped. A missing space is not: adjacent literals in the calls are joined by the
    // compiler, so a piece that continues on the next line must end with one.
    QStringList r;
    for (const QString& c : QString::fromLatin1(colunas).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        r << QLatin1String(alias) + QLatin1Char('.') + c;
    return r;
}

// A, B and C are the item, the note and the note's recipient as AudApuracaoIcmsSaiRegs joins them.
// The note's CFOP is renamed to keep it apart from the item's. Other repeated names, such as
// CODIGO and OPERADOR, are not renamed, so this select could not be nested as a derived table as
// it stands: Firebird wants unique column names there.
QStringList ColunasRegsSaidas() {
    return De("B", "DATAEMISSAO CODDOCTOFISCAL NUMEROINI NUMEROFIM") +
           De("A", "TIPO CFOP CST CODPRODSERV QUANTIDADE VALORUNITPROD VALORUNITPAUTA VALORPRODUTO") +
           De("C", "NOME CNPJ") +
           De("A", "ACRESDESCITEM VALORRATEIONOTA VALORRATEIOFRETE REDBCICMS BCICMS ALIQUOTAICMS ICMS ISENTAS OUTRAS "
                   "NCM CLASSFISCAL NUMORDEMITEM MVA BCICMSST ICMSST REDBCIPI BCIPI ALIQUOTAIPI IPI EMBQUANT "
                   "EMBESPECIE EMBMARCA EMBNUMERO PESOBRUTO PESOLIQUIDO OPERADOR REVISOR CONTROLE DEPTO "
                   "DATA_INCLUSAO HORA_INCLUSAO LOGIN_INCLUSAO DATA_ALTERACAO HORA_ALTERACAO LOGIN_ALTERACAO "
                   "COD_PROD_TRIB") +
           De("B", "CODIGO CODIGOESTAB CODPEDIDO TPNF CODIGOLOTE DESCONTO DATASAIDA DESTINATARIO") +
           QStringList{QStringLiteral("B.CFOP AS CFOP_NOTA")} +
           De("B", "NATOP TOTBCICMS TOTICMS TOTISENTAS TOTOUTRAS TOTBCICMSST TOTICMSST TOTPRODUTOS VLRFRETENOTA "
                   "VLRSEGNOTA VLRDESPACESNOTA TOTIPI VLRTOTNOTA CIFFOB OPERADOR REVISOR CONTROLE DATA_INCLUSAO "
                   "HORA_INCLUSAO LOGIN_INCLUSAO DATA_ALTERACAO HORA_ALTERACAO LOGIN_ALTERACAO SINTEGRA EFD "
                   "TIPO_EMITENTE IMPXML_CODIGONFE IMPXML_CODIMPORTA CAIXA CHAVE_NFE") +
           De("A", "CODIGO CODIGONOTA") +
           De("C", "CODIGO INSCRICAO FANTASIA SITUACAO PORTE TIPO_SOCIETARIO REGIME_TRIBUTARIO ATIVIDADE_ECONOMICA "
                   "DATA_CADASTRO END_LOGRAD_TIPO END_LOGRAD_NOME END_NUMERO END_BAIRRO END_COMPLEM END_CEP "
                   "END_MUNICIPIO END_UF NUMERO_NIRE CONTADOR_CRC_NUM CONTADOR_CRC_UF FONE_DDD FONE_NUMERO EMAIL "
                   "ATIVID_CATEGORIA ATIVID_DESCRICAO REG_TRIB_DESCRIC REG_TRIB_XXX REG_TRIB_DATA");
}

// --------------------------------------------------- month totals by CFOP

// The CFOPs the entry month totals count: empty, or an entry's (first
// digit 0 to 3).
QString CfopDeEntrada(const QString& coluna) {
    // A null CFOP is turned into an empty text first, so it counts as an entry; without COALESCE
    // it would make the test unknown and the row would disappear. The text is an OR without outer
    // brackets, so placing it beside an AND needs brackets around it. For example, 1102 passes and
    // 5102 does not.
    return QStringLiteral("COALESCE(TRIM(%1), '') = '' OR SUBSTRING(%1 FROM 1 FOR 1) IN ('0', '1', '2', '3')").arg(coluna);
}

// The CFOPs the output month totals count: an output's (first digit 5 to 9).
QString CfopDeSaida(const QString& coluna) {
    // A null CFOP makes this test unknown and an empty one makes it false; as a WHERE condition
    // both leave the row out. LeSaidasForaDaApuracao lists exactly what this test refuses, so the
    // totals and that list must go on sharing it.
    return QStringLiteral("SUBSTRING(%1 FROM 1 FOR 1) IN ('5', '6', '7', '8', '9')").arg(coluna);
}

// One month-totals statement: the grouped rows nested, then the CFOP test.
void MontaTotaisMes(QStringList& l, Parametros& p, const QStringList& itens, const QStringList& fonte,
                    const QString& estab, const QString& data, const QString& cfop, const Periodo& per,
                    const QString& filtroCfop) {
    // Establishment and year go through Exigido here, whereas Condicoes drops the condition of an
    // empty one. The month stays optional: without it the statement gives the months of the year,
    // each split by CFOP.
    const QString codEstab = p.Inteiro(QStringLiteral("ESTAB"), Exigido(per.estab, "estabelecimento"));
    const QString ano = p.Inteiro(QStringLiteral("ANO"), Exigido(per.ano, "ano"));
    // The grouping is nested under the alias T because the CFOP test is applied from outside,
    // which is why the callers write that test on T.CFOP. The CFOP is one of the group columns, so
    // testing after the grouping keeps or drops whole rows and does not change a sum.
    l << QStringLiteral("SELECT * FROM (");
    Selecao(l, itens);
    l << fonte;
    l << QStringLiteral("WHERE ") + estab + QStringLiteral(" = ") + codEstab;
    l << QStringLiteral("AND ") + Ano(data) + QStringLiteral(" = ") + ano;
    if (!per.mes.isEmpty()) l << QStringLiteral("AND ") + Mes(data) + QStringLiteral(" = ") + p.Inteiro(QStringLiteral("MES"), per.mes);
    // These four expressions must be the first four entries of itens, in this order, since the
    // final ORDER BY names them by position. A caller that puts a sum before them would change the
    // sorting without any error.
    l << QStringLiteral("GROUP BY %1, %2, %3, %4").arg(estab, Ano(data), Mes(data), cfop);
    l << QStringLiteral(") T");
    l << QStringLiteral("WHERE ") + filtroCfop;
    l << QStringLiteral("ORDER BY 1, 2, 3, 4");
}

// ---------------------------------------------------- previous balance

const QString kSaldoInicial = QStringLiteral("SALDO CREDOR INICIAL ICMS");

// The forms of the balance operations: shown "ERRO Tdmarquivos::<op> \n ",
// raised "ERRO Tdmarquivos::<op>\n ".
consulta::Operacao OperacaoSaldo(const char* operacao) {
    const QString nome = QStringLiteral("ERRO Tdmarquivos::") + QLatin1String(operacao);
    return OperacaoM(nome + QStringLiteral(" \n "), nome + QStringLiteral("\n "));
}

// The exercise's initial credit balance: none without its configuration row;
// the row's text is read in its stored form (a point as decimal separator,
// empty counts as 0), as AUD_APU_ICMS reads it; any other text is refused
// naming the row. Read on a query of its own: the statements that use it are
// being built on their pooled pair.
std::optional<fb::Decimal> SaldoCredorInicial(Tdmarquivos& dm) {
    fb::Query q(*dm.db(), dm.tr());
    q.setUniDirectional(true);
    q.SQL() << QStringLiteral("SELECT VALOR FROM ") + AA003_CONFIG + QStringLiteral(" WHERE NOME = :NOME");
    q.ParamByName(QStringLiteral("NOME")).setAsString(kSaldoInicial);
    q.Open();
    // A missing row and an empty text must stay apart. No row means no balance is configured, and
    // the start month goes on from what was carried; a row worth 0 is a configured balance, and
    // the start month opens at 0 whatever came before.
    const std::optional<QString> valor =
        q.Eof() ? std::nullopt : std::optional<QString>(q.FieldByName(QStringLiteral("VALOR")).AsString());
    q.Close();
    if (!valor) return std::nullopt;
    return Rotinasgerais::LeValorGravado(AA003_CONFIG + QStringLiteral(" '") + kSaldoInicial + QLatin1Char('\''), *valor, 2);
}

// The balance parameter of AUD_APU_ICMS.
QString ParametroSaldoInicial(Parametros& p, const std::optional<fb::Decimal>& saldo) {
    // An absent balance travels as null rather than 0, which keeps "not configured" distinct from
    // "configured as zero". Both cases use the same parameter name, so the statement text does not
    // depend on the configuration.
    return saldo ? p.Decimal(QStringLiteral("SDOINI"), *saldo) : p.Nulo(QStringLiteral("SDOINI"));
}

// Takes the establishment from the shared servico record, not from an argument, so the methods
// that call this follow the current establishment whatever their caller passes. The returned text
// can be used at several places of one statement, as CsApuracaoSaldoIcmsAnterior does.
QString EstabAtual(Parametros& p) {
    return p.Inteiro(QStringLiteral("ESTAB"), Exigido(servico.Estab.CODIGO, "estabelecimento"));
}

// A month as year * 100 + month; a month outside 1 to 12 is refused.
int ChaveMes(const QString& ano, const QString& mes) {
    // Year 2023 and month 4 give 202304. Such keys compare in calendar order, and dividing by 100
    // gives back the year, with the month as remainder. A text that toInt cannot convert becomes 0
    // and falls to the range check below.
    const int a = consulta::InteiroSql(ano).toInt();
    const int m = consulta::InteiroSql(mes).toInt();
    if (m < 1 || m > 12 || a < 1 || a > 9999) throw ErroConsulta(QStringLiteral("mês inválido: ") + mes + QLatin1Char('/') + ano);
    return a * 100 + m;
}

// One part of the summary: year, month and the six amounts, the one at
// posicao taken from valor.
void Parte(QStringList& l, const QString& ano, const QString& mes, const QString& valor, int posicao,
           const QStringList& resto) {
    // With posicao 1 and valor I.VLRCRED_ADMITIDO, the row has that amount in V2 and 0 in V1 and
    // V3 to V6, so summing by month later puts each source in its own column. The casts give the
    // branches of the union the same types, and they also give a type to a bound parameter, which
    // Firebird cannot deduce in a select list.
    QStringList itens{QStringLiteral("CAST(%1 AS INTEGER) AS ANO").arg(ano), QStringLiteral("CAST(%1 AS INTEGER) AS MES").arg(mes)};
    for (int i = 0; i < 6; ++i)
        itens << QStringLiteral("CAST(%1 AS NUMERIC(18,2)) AS V%2").arg(i == posicao ? valor : QStringLiteral("0")).arg(i + 1);
    Selecao(l, itens);
    l << resto;
}

}  // namespace

// ============================================ categories and assessment entries

ui::DataSource* Tdmarquivos::AudCsCategApuraIcms(const QString& ordem) {
    // DC is the letter that decides how an entry of the category counts: AudCsLancApuraIcms and
    // the previous balance test it for D, C and X.
    return Consulta(OperacaoErroRotina("AudCsCategApuraIcms"), [](QStringList& l) {
        l << QStringLiteral("SELECT CODIGO, DESCRICAO, DC, CONTROLE FROM ") + AUD031_APUICMS_CAT;
    }, ordem, QStringLiteral("ORDER BY CODIGO"));
}

// The establishment argument is ignored: the entries are those of the current establishment. Year
// and month are independent options, so a month without a year lists that month of every year.
ui::DataSource* Tdmarquivos::AudCsLancApuraIcms(const QString& ano, const QString& mes, const QString& /*estab*/,
                                                const QString& ordem) {
    // Declared outside the builder and captured by reference. The argument p.Vinculo() is
    // evaluated before Consulta runs the builder, when p is still empty, so the link has to refer
    // to this same object, which the builder then fills.
    Parametros p;
    return Consulta(OperacaoErroRotina("AudCsLancApuraIcms"), [&](QStringList& l) {
        // Spreads one amount over three columns by the category's letter. An entry of 150.00 whose
        // category has "c" shows 150.00 in CREDITOS and 0 in DEBITOS and REDUCAO_SALDO, since the
        // letter is compared in upper case.
        auto sentido = [](const char* dc, const char* nome) {
            return QStringLiteral("CASE WHEN UPPER(B.DC) = '%1' THEN A.VALOR ELSE 0 END AS %2")
                .arg(QLatin1String(dc), QLatin1String(nome));
        };
        Selecao(l, {QStringLiteral("A.CODIGO"), QStringLiteral("A.CODESTAB"), QStringLiteral("B.DESCRICAO"),
                    QStringLiteral("A.DATA"), QStringLiteral("A.HISTORICO"), QStringLiteral("A.VALOR"),
                    sentido("D", "DEBITOS"), sentido("C", "CREDITOS"), sentido("X", "REDUCAO_SALDO"),
                    QStringLiteral("B.DC"), QStringLiteral("A.CODIGOCATEG")});
        l << QStringLiteral("FROM ") + AUD030_APUICMS + QStringLiteral(" A");
        // An outer join keeps an entry whose category no longer exists. Its B.DC is null, so it
        // appears with its VALOR but with 0 in the three split columns.
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD031_APUICMS_CAT + QStringLiteral(" B ON B.CODIGO = A.CODIGOCATEG");
        l << QStringLiteral("WHERE A.CODESTAB = ") + EstabAtual(p);
        if (!ano.isEmpty()) l << QStringLiteral("AND ") + Ano(QStringLiteral("A.DATA")) + QStringLiteral(" = ") + p.Inteiro(QStringLiteral("ANO"), ano);
        if (!mes.isEmpty()) l << QStringLiteral("AND ") + Mes(QStringLiteral("A.DATA")) + QStringLiteral(" = ") + p.Inteiro(QStringLiteral("MES"), mes);
    }, p.Vinculo(), ordem, QStringLiteral("ORDER BY A.DATA"));
}

// ============================================================ totals by level

namespace {

// The same side and level go to the statement and to its order, which keeps the sort positions in
// step with the selected columns.
ui::DataSource* Totais(Tdmarquivos& dm, const char* operacao, const Lado& lado, Nivel nivel, const Periodo& per,
                       const QString& ordem) {
    Parametros p;
    return dm.Consulta(OperacaoErroRotina(operacao), [&](QStringList& l) { MontaTotais(l, p, lado, nivel, per); },
                       p.Vinculo(), ordem, OrdemTotais(lado, nivel));
}

// The view, and in semData (when asked) the entry notes of the
// establishment without a confirmed entry date.
ui::DataSource* ComNotasSemData(Tdmarquivos& dm, ui::DataSource* ds, const QString& estab, int* semData) {
    // A null pointer means the caller does not want the count, and the extra query is not run.
    if (!semData) return ds;
    try {
        *semData = dm.QteNotasEntSemDataEntConfirm(estab);
    } catch (...) {
        // The view is already open when the count fails, and the exception keeps the caller from
        // receiving its pointer. Closing it here is the last chance to release it.
        dm.FechaQueryGenerico(ds);
        throw;
    }
    return ds;
}

}  // namespace

// The drill-down goes down in pairs, entries and exits: all establishments, one establishment by
// year, one year by month, one month by CFOP. At each step the value picked in the row above
// becomes a condition and the level moves on by one; AudApuracaoIcmsRegs and
// AudApuracaoIcmsSaiRegs then list the items themselves.
ui::DataSource* Tdmarquivos::AudApuracaoIcmsTodosEstab(const QString& ordem) {
    return Totais(*this, "AudApuracaoIcmsTodosEstab", Entradas(), Nivel::Todos, {}, ordem);
}
ui::DataSource* Tdmarquivos::AudApuracaoIcmsSaiTodosEstab(const QString& ordem) {
    return Totais(*this, "AudApuracaoIcmsSaiTodosEstab", Saidas(), Nivel::Todos, {}, ordem);
}
ui::DataSource* Tdmarquivos::AudApuracaoIcmsEstab(const QString& estab, const QString& ordem) {
    return Totais(*this, "AudApuracaoIcmsEstab", Entradas(), Nivel::Estab, {estab, {}, {}, {}}, ordem);
}
ui::DataSource* Tdmarquivos::AudApuracaoIcmsSaiEstab(const QString& estab, const QString& ordem) {
    return Totais(*this, "AudApuracaoIcmsSaiEstab", Saidas(), Nivel::Estab, {estab, {}, {}, {}}, ordem);
}
// The arguments come as year, then establishment, while Periodo is filled as establishment, year,
// month, CFOP. They are all QString, so a swapped pair compiles and filters by the wrong value.
ui::DataSource* Tdmarquivos::AudApuracaoIcmsEstabAno(const QString& ano, const QString& estab, const QString& ordem,
                                                     int* semData) {
    return ComNotasSemData(
        *this, Totais(*this, "AudApuracaoIcmsEstabAno", Entradas(), Nivel::Ano, {estab, ano, {}, {}}, ordem), estab,
        semData);
}
ui::DataSource* Tdmarquivos::AudApuracaoIcmsSaiEstabAno(const QString& ano, const QString& estab,
                                                        const QString& ordem) {
    return Totais(*this, "AudApuracaoIcmsSaiEstabAno", Saidas(), Nivel::Ano, {estab, ano, {}, {}}, ordem);
}
// The count put in semData covers the whole establishment, not the month shown: a note without a
// confirmed date belongs to no month and so cannot appear in these totals.
ui::DataSource* Tdmarquivos::AudApuracaoIcmsEstabAnoMes(const QString& ano, const QString& mes, const QString& estab,
                                                        const QString& ordem, int* semData) {
    return ComNotasSemData(
        *this, Totais(*this, "AudApuracaoIcmsEstabAnoMes", Entradas(), Nivel::Mes, {estab, ano, mes, {}}, ordem),
        estab, semData);
}
ui::DataSource* Tdmarquivos::AudApuracaoIcmsSaiEstabAnoMes(const QString& ano, const QString& mes,
                                                           const QString& estab, const QString& ordem) {
    return Totais(*this, "AudApuracaoIcmsSaiEstabAnoMes", Saidas(), Nivel::Mes, {estab, ano, mes, {}}, ordem);
}

// Lists the items behind a total. It uses the source and the conditions of the month level, so the
// items shown add up to the row they were opened from. An empty cfop removes the CFOP condition
// and lists the items of every CFOP; it does not ask for the items that have none.
ui::DataSource* Tdmarquivos::AudApuracaoIcmsRegs(const QString& cfop, const QString& ano, const QString& mes,
                                                 const QString& estab, const QString& ordem, int* semData) {
    Parametros p;
    ui::DataSource* ds = Consulta(OperacaoErroRotina("AudApuracaoIcmsRegs"), [&](QStringList& l) {
        QStringList itens;
        for (const char* c : kColunasRegsEntradas) itens << QLatin1String(c);
        Selecao(l, itens);
        l << kItensEntradas;
        Condicoes(l, p, Entradas(), {estab, ano, mes, cfop});
    }, p.Vinculo(), ordem, QStringLiteral("ORDER BY V_CODIGOESTAB, V_DATAENT_CONFIRM"));
    return ComNotasSemData(*this, ds, estab, semData);
}

ui::DataSource* Tdmarquivos::AudApuracaoIcmsSaiRegs(const QString& cfop, const QString& ano, const QString& mes,
                                                    const QString& estab, const QString& ordem) {
    Parametros p;
    return Consulta(OperacaoErroRotina("AudApuracaoIcmsSaiRegs"), [&](QStringList& l) {
        Selecao(l, ColunasRegsSaidas());
        // The order of these steps is fixed: the recipient's join refers to B and must follow the
        // side's own sources, and the conditions start with WHERE and must follow the join. The
        // outer join keeps the items of a note whose recipient is not registered.
        l << Saidas().fonte;
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_04_EMIT_DESTIN + QStringLiteral(" C ON C.CODIGO = B.DESTINATARIO");
        Condicoes(l, p, Saidas(), {estab, ano, mes, cfop});
    }, p.Vinculo(), ordem, QStringLiteral("ORDER BY B.DATAEMISSAO, B.CODDOCTOFISCAL, B.NUMEROINI"));
}

// ======================================================= month totals by CFOP

ui::DataSource* Tdmarquivos::AudApuracaoIcmsEntradas(const QString& ano, const QString& mes, const QString& estab,
                                                     const QString& /*ordem*/, int* semData) {
    // Reads the item and note tables directly, not the procedure behind the drill-down totals. The
    // ordem argument is not used, because MontaTotaisMes writes its own ORDER BY and Consulta
    // receives two empty orders.
    Parametros p;
    ui::DataSource* ds = Consulta(OperacaoErroRotina("AudApuracaoIcmsEntradas"), [&](QStringList& l) {
        const QString data = QStringLiteral("B.DATAENT_CONFIRM");
        QStringList itens{QStringLiteral("B.CODIGOESTAB"), Ano(data) + QStringLiteral(" AS ANO_CONFIRM"),
                          Mes(data) + QStringLiteral(" AS MES_CONFIRM"), QStringLiteral("A.CFOP"),
                          QStringLiteral("SUM(A.VALORPRODUTO) AS VC"), QStringLiteral("SUM(A.CREDICMS_BC) AS BC"),
                          QStringLiteral("SUM(A.VLRCRED_ADMITIDO) AS CREDITO_ADMITIDO")};
        // These sums keep the name of the column they add up, unlike the three above, which get
        // names of their own.
        for (const char* c : {"ISENTAS", "OUTRAS", "ICMSST_REM_VLR", "VRET_ADMITIDA", "CREDICMS_VLR"})
            itens << QStringLiteral("SUM(A.%1) AS %1").arg(QLatin1String(c));
        MontaTotaisMes(l, p, itens,
                       {QStringLiteral("FROM ") + AUD_ENT001_ITENS + QStringLiteral(" A"),
                        QStringLiteral("JOIN ") + AUD_ENT000_NOTAS + QStringLiteral(" B ON B.CODIGO = A.CODIGONOTA")},
                       QStringLiteral("B.CODIGOESTAB"), data, QStringLiteral("A.CFOP"), {estab, ano, mes, {}},
                       CfopDeEntrada(QStringLiteral("T.CFOP")));
    }, p.Vinculo(), QString(), QString());
    return ComNotasSemData(*this, ds, estab, semData);
}

// Describes, for LeNotasDeixadas, the period and the limits of one drill-down level, so that the
// notes its totals do not count can be listed. It takes source and columns from Entradas(), and a
// change to that side reaches this list as well. The year is required; month, establishment and
// CFOP narrow the reading when given.
NotasDeixadas NotasForaApuracaoIcmsNivel(Tdmarquivos& dm, const QString& estab, const QString& ano, const QString& mes,
                                         const QString& cfop) {
    const Lado lado = Entradas();
    consulta::deixadas::Calculo c;
    c.de = lado.fonte;
    // The alias goes on the last source line. This works while the entry side has a single line
    // ending in the procedure call; a join added there would receive the alias in its place.
    c.de.last() += QStringLiteral(" A");
    auto coluna = [](const QString& v) { return QStringLiteral("A.") + v; };
    QStringList periodo;
    const int a = int(consulta::InteiroSql(Exigido(ano, "ano")).toLongLong());
    periodo << Ano(coluna(lado.data)) + QStringLiteral(" = ") + QString::number(a);
    // Without a month the period is the whole year. With year 2024 and month 2 it becomes
    // 2024-02-01 to 2024-02-29: the first day, plus one month, minus one day, which gives the
    // right length for any month.
    QDate ini(a, 1, 1), fim(a, 12, 31);
    if (!mes.isEmpty()) {
        const int m = int(consulta::InteiroSql(mes).toLongLong());
        periodo << Mes(coluna(lado.data)) + QStringLiteral(" = ") + QString::number(m);
        ini = QDate(a, m, 1);
        // A month such as 13 makes an invalid date, which is refused here before the end date is
        // worked out from it.
        if (!ini.isValid()) throw ErroConsulta(QStringLiteral("mês inválido: ") + mes);
        fim = ini.addMonths(1).addDays(-1);
    }
    // The test on the confirmed date goes to contada, while establishment and CFOP go to onde.
    // NotasForaApuracaoIcms divides its conditions in the same way.
    c.contada = periodo.join(QStringLiteral(" AND "));
    if (!estab.isEmpty()) c.onde << coluna(lado.estab) + QStringLiteral(" = ") + consulta::InteiroSql(estab);
    if (!cfop.isEmpty())
        c.onde << coluna(lado.cfop) + QStringLiteral(" = ") + Rotinasgerais::TrataStringFirebird(consulta::InteiroSql(cfop));
    // The procedure returns the note's data under V_ names, so note, emission and entry columns
    // are named one by one. NotasForaApuracaoIcms reads the tables and leaves these three as
    // Calculo sets them.
    c.nota = QStringLiteral("A.V_CODIGONOTA");
    c.emissao = QStringLiteral("A.V_DATAEMISSAO");
    c.entrada = coluna(lado.data);
    c.quantidade = QStringLiteral("COALESCE(A.V_QUANTIDADE, 0)");
    c.valor = QStringLiteral("COALESCE(A.V_VLRCRED_ADMITIDO, 0)");
    c.periodo = std::make_pair(ini, fim);
    NotasDeixadas r = LeNotasDeixadas(dm, "NotasForaApuracaoIcmsNivel", c);
    r.calculo = QStringLiteral("destes totais");
    r.rotuloValor = QStringLiteral("Crédito admitido");
    r.comQuantidade = false;
    return r;
}

// Covers the whole exercise with the rules of the month totals: the same two tables, the same CFOP
// test and the confirmed entry date. If AudApuracaoIcmsEntradas changes what it counts, this has
// to change with it.
NotasDeixadas NotasForaApuracaoIcms(Tdmarquivos& dm, const QString& estab) {
    using consulta::estoque::DataObrigatoria;
    // The months of the exercise, whole, as the month totals take them.
    const QDate inicio = DataObrigatoria(servico.Exerc.DataInicio(), QStringLiteral("data de início do exercício"));
    const QDate fim = DataObrigatoria(servico.Exerc.DataFim(), QStringLiteral("data final do exercício"));
    // An exercise from 2024-01-15 to 2024-12-10 is widened to 2024-01-01 through 2024-12-31. The
    // end is the first day of its month, plus one month, minus one day, so December passes through
    // 2025-01-01 and comes back.
    const QDate ini(inicio.year(), inicio.month(), 1);
    const QDate ult = QDate(fim.year(), fim.month(), 1).addMonths(1).addDays(-1);
    consulta::deixadas::Calculo c;
    // The note is C here, while the month totals call it B. The note, emission and entry columns
    // are left as Calculo sets them, so look at those before renaming an alias.
    c.de = {QStringLiteral("FROM ") + AUD_ENT001_ITENS + QStringLiteral(" A"),
            QStringLiteral("JOIN ") + AUD_ENT000_NOTAS + QStringLiteral(" C ON C.CODIGO = A.CODIGONOTA")};
    c.contada = QStringLiteral("C.DATAENT_CONFIRM BETWEEN ") + consulta::estoque::DataSql(ini) + QStringLiteral(" AND ") +
                consulta::estoque::DataSql(ult);
    // The CFOP test is written on A.CFOP because it applies to the items directly; the month
    // totals apply it to T.CFOP, after grouping.
    c.onde << QStringLiteral("C.CODIGOESTAB = ") + consulta::InteiroSql(Exigido(estab, "estabelecimento"))
           << CfopDeEntrada(QStringLiteral("A.CFOP"));
    c.quantidade = QStringLiteral("COALESCE(A.QUANTIDADE, 0)");
    c.valor = QStringLiteral("COALESCE(A.VLRCRED_ADMITIDO, 0)");
    c.periodo = std::make_pair(ini, ult);
    c.nomePeriodo = QStringLiteral("exercício");
    NotasDeixadas r = LeNotasDeixadas(dm, "NotasForaApuracaoIcms", c);
    r.calculo = QStringLiteral("da apuração do exercício");
    r.rotuloValor = QStringLiteral("Crédito admitido");
    r.comQuantidade = false;
    return r;
}

// The output counterpart of AudApuracaoIcmsEntradas, placed in a month by emission date. Items
// whose CFOP fails CfopDeSaida are missing from these sums, and NotasSaidaForaApuracaoIcms lists
// their notes.
ui::DataSource* Tdmarquivos::AudApuracaoIcmsSaidas(const QString& ano, const QString& mes, const QString& estab,
                                                   const QString& /*ordem*/) {
    Parametros p;
    return Consulta(OperacaoErroRotina("AudApuracaoIcmsSaidas"), [&](QStringList& l) {
        const QString data = QStringLiteral("B.DATAEMISSAO");
        QStringList itens{QStringLiteral("B.CODIGOESTAB"), Ano(data) + QStringLiteral(" AS ANO"),
                          Mes(data) + QStringLiteral(" AS MES"), QStringLiteral("A.CFOP"),
                          QStringLiteral("SUM(A.VALORPRODUTO) AS VC"), QStringLiteral("SUM(A.BCICMS) AS BC")};
        for (const char* c : {"ICMS", "ISENTAS", "OUTRAS", "ICMSST"})
            itens << QStringLiteral("SUM(A.%1) AS %1").arg(QLatin1String(c));
        MontaTotaisMes(l, p, itens,
                       {QStringLiteral("FROM ") + AUD_SAI001_ITENS + QStringLiteral(" A"),
                        QStringLiteral("JOIN ") + AUD_SAI000_NOTAS + QStringLiteral(" B ON B.CODIGO = A.CODIGONOTA")},
                       QStringLiteral("B.CODIGOESTAB"), data, QStringLiteral("A.CFOP"), {estab, ano, mes, {}},
                       CfopDeSaida(QStringLiteral("T.CFOP")));
    }, p.Vinculo(), QString(), QString());
}

namespace {

// The list of the output notes left out, before any note.
NotasDeixadas SaidasForaDaApuracao() {
    // Carries just the wording of the list. Both the single month and the twelve months of a year
    // start from it, so an empty list already has its labels.
    NotasDeixadas r;
    r.calculo = QStringLiteral("das saídas por CFOP deste mês");
    r.especie = QStringLiteral("saída");
    r.rotuloParte = QStringLiteral("Destinatário");
    r.rotuloData = QStringLiteral("Saída");
    r.rotuloValor = QStringLiteral("ICMS debitado no saldo");
    r.comQuantidade = false;
    return r;
}

// The output notes left out of the month given (of every month of the year
// without one), in emission order, each with the month it was emitted in.
std::vector<std::pair<int, NotaDeixada>> LeSaidasForaDaApuracao(Tdmarquivos& dm, const QString& estab,
                                                                const QString& ano, const QString* mes) {
    // A null mes asks for the whole year. A pointer to an empty text is another case: it goes
    // through Exigido as a month that must be given.
    Parametros p;
    std::vector<std::pair<int, NotaDeixada>> r;
    dm.Leitura(OperacaoErroRotina("NotasSaidaForaApuracaoIcms"), [&](QStringList& l) {
        const QString codEstab = p.Inteiro(QStringLiteral("ESTAB"), Exigido(estab, "estabelecimento"));
        const QString codAno = p.Inteiro(QStringLiteral("ANO"), Exigido(ano, "ano"));
        const QString codMes = mes ? p.Inteiro(QStringLiteral("MES"), Exigido(*mes, "mês")) : QString();
        const QString data = QStringLiteral("B.DATAEMISSAO");
        l << QStringLiteral("SELECT X.CODIGONOTA, X.MES, X.ITENS, X.QUANTIDADE, X.VALOR, X.CFOPS, X.SEMCFOP,");
        l << QStringLiteral("N.NUMEROINI, N.CHAVE_NFE, N.DATAEMISSAO, N.DATASAIDA, E.NOME, E.CNPJ, E.END_UF");
        l << QStringLiteral("FROM (");
        // The items of the month's notes the totals' CFOP test does not take
        // (an empty CFOP fails it too), as the totals join them.
        l << QStringLiteral("SELECT A.CODIGONOTA, ") + Mes(data) +
                 QStringLiteral(" MES, COUNT(*) ITENS, CAST( SUM( COALESCE(A.QUANTIDADE, 0) ) AS NUMERIC(18,6) ) "
                                "QUANTIDADE, CAST( SUM( COALESCE(A.ICMS, 0) ) AS NUMERIC(18,2) ) VALOR,");
        // LIST skips nulls, so turning an empty CFOP into null keeps it out of the list. The next
        // column counts those items apart; otherwise a note whose items have no CFOP would give no
        // reason for being left out.
        l << QStringLiteral("LIST( DISTINCT NULLIF( TRIM(A.CFOP), '' ), ',' ) CFOPS,");
        l << QStringLiteral("SUM( CASE WHEN COALESCE( TRIM(A.CFOP), '' ) = '' THEN 1 ELSE 0 END ) SEMCFOP");
        l << QStringLiteral("FROM ") + AUD_SAI001_ITENS + QStringLiteral(" A");
        l << QStringLiteral("JOIN ") + AUD_SAI000_NOTAS + QStringLiteral(" B ON B.CODIGO = A.CODIGONOTA");
        l << QStringLiteral("WHERE B.CODIGOESTAB = ") + codEstab;
        l << QStringLiteral("AND ") + Ano(data) + QStringLiteral(" = ") + codAno;
        if (mes) l << QStringLiteral("AND ") + Mes(data) + QStringLiteral(" = ") + codMes;
        // IS NOT TRUE takes both the false and the unknown result. A plain NOT would leave a null
        // CFOP unknown, and its items would be missing from the totals and from this list alike.
        l << QStringLiteral("AND ( ") + CfopDeSaida(QStringLiteral("A.CFOP")) + QStringLiteral(" ) IS NOT TRUE");
        // A note has one emission date, so grouping by note and month gives one row per note. The
        // header data is joined afterwards, outside the grouping, which spares it from being
        // grouped too.
        l << QStringLiteral("GROUP BY 1, 2");
        l << QStringLiteral(") X");
        l << QStringLiteral("JOIN ") + AUD_SAI000_NOTAS + QStringLiteral(" N ON N.CODIGO = X.CODIGONOTA");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_04_EMIT_DESTIN + QStringLiteral(" E ON E.CODIGO = N.DESTINATARIO");
        l << QStringLiteral("ORDER BY N.DATAEMISSAO, X.CODIGONOTA");
    }, p.Vinculo(), [&](fb::Query& q) {
        auto texto = [&q](const char* campo) { return q.FieldByName(QLatin1String(campo)).AsString(); };
        for (; !q.Eof(); q.Next()) {
            NotaDeixada n = consulta::deixadas::LeNotaDeixada(q, "NUMEROINI", "DATASAIDA");
            // The CFOPs the totals did not take, sorted, an empty one last.
            QStringList cfops = texto("CFOPS").split(QLatin1Char(','), Qt::SkipEmptyParts);
            // LIST promises no order, so the codes are sorted to give the same text on each
            // reading.
            cfops.sort();
            // Items with 1102 and 2102 plus one without a CFOP give "CFOP 1102, 2102, vazio não é
            // de saída". When the empty ones are alone, the list equals just "vazio" and the text
            // becomes "sem CFOP".
            if (q.FieldByName(QStringLiteral("SEMCFOP")).AsInteger() > 0) cfops << QStringLiteral("vazio");
            n.motivo = cfops == QStringList{QStringLiteral("vazio")}
                           ? QStringLiteral("sem CFOP")
                           : QStringLiteral("CFOP ") + cfops.join(QStringLiteral(", ")) + QStringLiteral(" não é de saída");
            r.emplace_back(q.FieldByName(QStringLiteral("MES")).AsInteger(), std::move(n));
        }
    });
    return r;
}

}  // namespace

NotasDeixadas NotasSaidaForaApuracaoIcms(Tdmarquivos& dm, const QString& estab, const QString& ano, const QString& mes) {
    NotasDeixadas r = SaidasForaDaApuracao();
    // The month that comes with each note is ignored here, since the reading was already limited
    // to one.
    for (auto& [m, n] : LeSaidasForaDaApuracao(dm, estab, ano, &mes)) r.Acrescenta(std::move(n));
    return r;
}

// Reads the year in one statement and distributes the notes by month, instead of running the
// monthly reading twelve times.
std::map<int, NotasDeixadas> NotasSaidaForaApuracaoIcmsAno(Tdmarquivos& dm, const QString& estab, const QString& ano) {
    std::map<int, NotasDeixadas> r;
    // All twelve months are created first, so a month with nothing left out still has its
    // labelled, empty list. It also matters for the next line: r[m] would otherwise create a list
    // without any labels.
    for (int m = 1; m <= 12; ++m) r.emplace(m, SaidasForaDaApuracao());
    for (auto& [m, n] : LeSaidasForaDaApuracao(dm, estab, ano, nullptr)) r[m].Acrescenta(std::move(n));
    return r;
}

// An empty establishment counts the notes of all of them, which is what the drill-down passes on
// when no establishment is chosen.
int Tdmarquivos::QteNotasEntSemDataEntConfirm(const QString& estab) {
    Parametros p;
    int quantidade = 0;
    // A COUNT without GROUP BY returns one row even when nothing matches, so the reader takes the
    // field without testing for the end.
    Leitura(OperacaoErroRotina("QteNotasEntSemDataEntConfirm"), [&](QStringList& l) {
        l << QStringLiteral("SELECT COUNT(*) AS QTE FROM ") + AUD_ENT000_NOTAS;
        l << QStringLiteral("WHERE DATAENT_CONFIRM IS NULL");
        if (!estab.isEmpty()) l << QStringLiteral("AND CODIGOESTAB = ") + p.Inteiro(QStringLiteral("ESTAB"), estab);
    }, p.Vinculo(), [&quantidade](fb::Query& q) { quantidade = q.FieldByName(QStringLiteral("QTE")).AsInteger(); });
    return quantidade;
}

// ========================================================= previous balance

ui::DataSource* Tdmarquivos::CsApuracaoSaldoIcmsAnterior(const QString& ano, const QString& mes) {
    // Gives one row per month before the month asked for, from three layers: U puts the sources
    // side by side, T adds them up by month and the outer select works out the balances. SDO1 to
    // SDO3 show each month's own movement; nothing is carried here from one row to the next.
    // ApuraSaldoIcmsAnterior does the carrying.
    Parametros p;
    return Consulta(OperacaoSaldo("CsApuracaoSaldoIcmsAnterior"), [&](QStringList& l) {
        const int chave = ChaveMes(ano, mes);
        // The cut is the first day of the month asked for and is compared with <. For April 2023
        // it is 2023-04-01, so movements up to 31 March enter, including those of years before the
        // exercise.
        const QString corte = p.Data(QStringLiteral("CORTE"), QDate(chave / 100, chave % 100, 1));
        const QString estab = EstabAtual(p);
        const int inicio = servico.Exerc.StringAno().toInt() * 100 + servico.Exerc.StringMes().toInt();
        const std::optional<fb::Decimal> saldo = SaldoCredorInicial(*this);

        Selecao(l, {QStringLiteral("ANO"), QStringLiteral("MES"), QStringLiteral("SDO_CRE_INI"), QStringLiteral("CRE_ENT"),
                    QStringLiteral("DEB_SAI"), QStringLiteral("SDO_CRE_INI + CRE_ENT - DEB_SAI AS SDO1"),
                    QStringLiteral("CRE_APU"), QStringLiteral("DEB_APU"),
                    QStringLiteral("SDO_CRE_INI + CRE_ENT + CRE_APU - DEB_SAI - DEB_APU AS SDO2"), QStringLiteral("RED_APU"),
                    QStringLiteral("SDO_CRE_INI + CRE_ENT + CRE_APU + RED_APU - DEB_SAI - DEB_APU AS SDO3")});
        l << QStringLiteral("FROM (");
        Selecao(l, {QStringLiteral("ANO"), QStringLiteral("MES"), QStringLiteral("SUM(V1) AS SDO_CRE_INI"),
                    QStringLiteral("SUM(V2) AS CRE_ENT"), QStringLiteral("SUM(V3) AS DEB_SAI"),
                    QStringLiteral("SUM(V4) AS CRE_APU"), QStringLiteral("SUM(V5) AS DEB_APU"),
                    QStringLiteral("SUM(V6) AS RED_APU")});
        l << QStringLiteral("FROM (");
        // The initial balance belongs to the start month, counted once that
        // month is the one asked for or an earlier one.
        const bool comSaldo = saldo && inicio <= chave;
        // This branch writes its own row, so the start month exists in the result even without any
        // movement. If the month asked for is the start month itself, that row is still present
        // and its initial balance becomes the result of ApuraSaldoIcmsAnterior. RDB$DATABASE is
        // Firebird's one-row table.
        if (comSaldo) {
            Parte(l, p.Inteiro(QStringLiteral("ANOINI"), inicio / 100), p.Inteiro(QStringLiteral("MESINI"), inicio % 100),
                  p.Decimal(QStringLiteral("SDOINI"), *saldo), 0, {QStringLiteral("FROM RDB$DATABASE")});
            l << QStringLiteral("UNION ALL");
        }
        const QString entrada = QStringLiteral("N.DATAENT_CONFIRM");
        Parte(l, Ano(entrada), Mes(entrada), QStringLiteral("I.VLRCRED_ADMITIDO"), 1,
              {QStringLiteral("FROM ") + AUD_ENT001_ITENS + QStringLiteral(" I"),
               QStringLiteral("JOIN ") + AUD_ENT000_NOTAS + QStringLiteral(" N ON N.CODIGO = I.CODIGONOTA"),
               QStringLiteral("WHERE N.DATAENT_CONFIRM < ") + corte + QStringLiteral(" AND N.CODIGOESTAB = ") + estab});
        // UNION ALL is essential: a plain UNION would merge two items of the same month and amount
        // into one and lose the second from the sum.
        l << QStringLiteral("UNION ALL");
        const QString emissao = QStringLiteral("N.DATAEMISSAO");
        Parte(l, Ano(emissao), Mes(emissao), QStringLiteral("I.ICMS"), 2,
              {QStringLiteral("FROM ") + AUD_SAI001_ITENS + QStringLiteral(" I"),
               QStringLiteral("JOIN ") + AUD_SAI000_NOTAS + QStringLiteral(" N ON N.CODIGO = I.CODIGONOTA"),
               QStringLiteral("WHERE N.DATAEMISSAO < ") + corte + QStringLiteral(" AND N.CODIGOESTAB = ") + estab});
        // The order of the letters is tied to the position 3 + k: C goes to V4 (CRE_APU), D to V5
        // (DEB_APU) and X to V6 (RED_APU). Reordering this array would exchange credits and
        // debits. The join to the category is an inner one, so an entry without a category enters
        // no balance.
        const char* dcs[] = {"C", "D", "X"};
        for (int k = 0; k < 3; ++k) {
            l << QStringLiteral("UNION ALL");
            Parte(l, Ano(QStringLiteral("L.DATA")), Mes(QStringLiteral("L.DATA")), QStringLiteral("L.VALOR"), 3 + k,
                  {QStringLiteral("FROM ") + AUD030_APUICMS + QStringLiteral(" L"),
                   QStringLiteral("JOIN ") + AUD031_APUICMS_CAT + QStringLiteral(" G ON G.CODIGO = L.CODIGOCATEG"),
                   QStringLiteral("WHERE L.DATA < ") + corte + QStringLiteral(" AND L.CODESTAB = ") + estab +
                       QStringLiteral(" AND UPPER(G.DC) = '") + QLatin1String(dcs[k]) + QLatin1Char('\'')});
        }
        l << QStringLiteral(") U");
        l << QStringLiteral("GROUP BY ANO, MES");
        l << QStringLiteral(") T");
        l << QStringLiteral("ORDER BY ANO, MES");
    }, p.Vinculo(), QString(), QString());
}

// Walks the monthly rows from oldest to newest, carrying the balance in whole cents, and returns
// what is left for the month asked for. It depends on CsApuracaoSaldoIcmsAnterior sorting by year
// and month. A month without movement has no row and leaves the carried balance as it was.
double Tdmarquivos::ApuraSaldoIcmsAnterior(const QString& ano, const QString& mes) {
    const QString nome = QStringLiteral("ERRO Tdmarquivos::ApuraSaldoIcmsAnterior");
    ui::DataSource* ds = nullptr;
    try {
        ds = CsApuracaoSaldoIcmsAnterior(ano, mes);
        fb::Query& q = *ds->DataSet();
        // Brings the amount to two decimals and takes the integer behind it, so 12.34 becomes
        // 1234. Adding integers avoids the rounding drift that doubles would build up over many
        // months.
        auto centavos = [&q](const char* coluna) { return q.FieldByName(QLatin1String(coluna)).AsDecimal().rescaled(-2).value; };
        // Cents; a month starts from what the one before carried.
        qint64 saldo = 0;
        const int inicio = servico.Exerc.StringAno().toInt() * 100 + servico.Exerc.StringMes().toInt();
        // The balance is read again just to learn whether it is configured: SDO_CRE_INI shows 0
        // both when it is absent and when it is zero, and the two cases open the start month
        // differently.
        const bool comSaldo = SaldoCredorInicial(*this).has_value();
        for (q.First(); !q.Eof(); q.Next()) {
            const int chave = q.FieldByName(QStringLiteral("ANO")).AsInteger() * 100 +
                              q.FieldByName(QStringLiteral("MES")).AsInteger();
            // This replaces the carried balance and does not add to it. With 80.00 carried in and
            // 100.00 configured, the start month opens at 100.00; adding would count the earlier
            // months twice.
            if (comSaldo && chave == inicio) saldo = centavos("SDO_CRE_INI");
            else saldo = std::max<qint64>(saldo, 0);
            saldo += centavos("CRE_ENT") - centavos("DEB_SAI") + centavos("CRE_APU") - centavos("DEB_APU");
            // Say 50.00 is carried, with 200.00 of entry credit and 300.00 of exit debit: the
            // balance is -50.00. A reduction of 80.00 would give 30.00 and is held at 0; one of
            // 30.00 leaves -20.00, and the next month then starts from 0. In a month that is not
            // negative the reduction has no effect.
            if (saldo < 0) saldo = std::min<qint64>(saldo + centavos("RED_APU"), 0);
        }
        FechaQueryGenerico(ds);
        // A last month that ends in debt returns 0, for the same reason a debt is not carried
        // between months. The conversion to double comes last, after the sums are done.
        return double(std::max<qint64>(saldo, 0)) / 100.0;
    } catch (const std::exception& e) {
        // The statement lines are copied before the view is closed, for the report below. If
        // opening the view was what failed, ds is still null: there are no lines to show and
        // nothing to close.
        const QStringList linhas = ds ? std::as_const(*ds->DataSet()).SQL() : QStringList();
        if (ds) FechaQueryGenerico(ds);
        const QString msg = TextoDoErro(e);
        TFrMensBrevanton2::Relata(nome + QStringLiteral(" \n ") + msg, linhas);
        throw ErroConsulta(nome + QStringLiteral("\n ") + msg);
    }
}

// Year and month are ignored: this lists the months the procedure returns for the current
// establishment, with the balances as the procedure computes them.
ui::DataSource* Tdmarquivos::CsApuracaoSaldoIcmsAnterior2(const QString& /*ano*/, const QString& /*mes*/) {
    Parametros p;
    return Consulta(OperacaoSaldo("CsApuracaoSaldoIcmsAnterior2"), [&](QStringList& l) {
        const QString estab = EstabAtual(p);
        const QString saldo = ParametroSaldoInicial(p, SaldoCredorInicial(*this));
        l << QStringLiteral("SELECT ANO || MES AS ANOMES, ANO, MES, SDO0, SDO_INI, CRE_ENT, DEB_SAI, SDO1, CRE_APU, DEB_APU, "
                            "SDO2, RED_APU, SDO3");
        l << QStringLiteral("FROM AUD_APU_ICMS(%1, %2)").arg(estab, saldo);
    }, p.Vinculo(), QString(), QString());
}

// Takes the balance from the procedure instead of walking the months. Sorting backwards and
// keeping the first row picks the latest month before the one asked for, so a gap between the two
// does not matter.
double Tdmarquivos::UltimoSaldoIcmsAnterior(const QString& ano, const QString& mes) {
    Parametros p;
    qint64 saldo = 0;
    Leitura(OperacaoSaldo("UltimoSaldoIcmsAnterior"), [&](QStringList& l) {
        const QString chave = p.Inteiro(QStringLiteral("CHAVE"), ChaveMes(ano, mes));
        const QString estab = EstabAtual(p);
        const QString inicial = ParametroSaldoInicial(p, SaldoCredorInicial(*this));
        l << QStringLiteral("SELECT FIRST 1 SDO3 FROM AUD_APU_ICMS(%1, %2)").arg(estab, inicial);
        // The comparison needs MES to come with two digits: 2023 and 04 join into 202304, the form
        // ChaveMes gives, while a plain 4 would make 20234 and sort before every real key.
        l << QStringLiteral("WHERE CAST(ANO || MES AS INTEGER) < ") + chave;
        l << QStringLiteral("ORDER BY ANO DESC, MES DESC");
    }, p.Vinculo(), [&saldo](fb::Query& q) {
        // With no earlier month the balance stays at 0. A debt is also turned into 0 on return, as
        // in ApuraSaldoIcmsAnterior.
        if (!q.Eof()) saldo = q.FieldByName(QStringLiteral("SDO3")).AsDecimal().rescaled(-2).value;
    });
    return double(std::max<qint64>(saldo, 0)) / 100.0;
}

std::optional<fb::Decimal> Tdmarquivos::SaldoCredorInicialIcms() {
    try {
        return SaldoCredorInicial(*this);
    } catch (const std::exception& e) {
        // Adds the operation's name and raises, without showing anything; ApuraSaldoIcmsAnterior,
        // by contrast, also reports through Relata.
        throw ErroConsulta(QStringLiteral("ERRO Tdmarquivos::SaldoCredorInicialIcms\n ") + TextoDoErro(e));
    }
}

void Tdmarquivos::GravaSaldoCredorInicialIcms(const fb::Decimal& valor) {
    // The amount is brought to two decimals and written by TextoValorGravado, since VALOR is a
    // text column that SaldoCredorInicial reads back with LeValorGravado. The two must agree on
    // the format. This runs before the try, so an error here does not get the operation's prefix.
    const QString texto = Rotinasgerais::TextoValorGravado(valor.rescaled(-2));
    try {
        Unidade([&] {
            fb::Query q(*db(), tr());
            // Matching on NOME updates the existing row or inserts the first one, so saving twice
            // does not add a second. CONTROLE is set to 1 in both cases. The name must be the
            // constant SaldoCredorInicial searches for.
            q.SQL() << QStringLiteral("UPDATE OR INSERT INTO ") + AA003_CONFIG +
                           QStringLiteral(" ( NOME, VALOR, CONTROLE ) VALUES ( :NOME, :VALOR, 1 ) MATCHING ( NOME )");
            q.ParamByName(QStringLiteral("NOME")).setAsString(kSaldoInicial);
            q.ParamByName(QStringLiteral("VALOR")).setAsString(texto);
            q.ExecSQL();
            q.Close();
        });
    } catch (const std::exception& e) {
        throw ErroConsulta(QStringLiteral("ERRO Tdmarquivos::GravaSaldoCredorInicialIcms\n ") + TextoDoErro(e));
    }
}

ui::DataSource* Tdmarquivos::CsConfiguracoes(int controle) {
    Parametros p;
    return Consulta(OperacaoSaldo("CsConfiguracoes"), [&](QStringList& l) {
        l << QStringLiteral("SELECT NOME, VALOR, CONTROLE FROM ") + AA003_CONFIG;
        // A negative controle lists all the settings; 0 is an ordinary value and filters by it.
        if (controle >= 0) l << QStringLiteral("WHERE CONTROLE = ") + p.Inteiro(QStringLiteral("CONTROLE"), controle);
    }, p.Vinculo(), QString(), QStringLiteral("ORDER BY NOME"));
}
