/*
 * Builds the SQL text of the stock queries and runs none of it. Dates are checked and turned into
 * literals, a source function pairs its joins with its conditions, and Ramo turns a source and a
 * set of column values into one SELECT that Soma can join to others. The pieces fit by alias: the
 * line table is A in every source and its note, coupon or inventory header is C, so the value
 * expressions work only over these sources. Refused input raises ErroConsulta while the text is
 * being built.
 */
#include "db/query/EstoqueSql.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "records/RegrasEstoque.h"
#include "common/QueryPool.h"
#include "common/RotinasConsulta.h"
#include "text/BrFormat.h"

#include <QRegularExpression>

using namespace Geralbrevanton;

namespace consulta::estoque {

QDate DataObrigatoria(const QString& texto, const QString& oque) {
    if (texto.trimmed().isEmpty()) throw ErroConsulta(oque + QStringLiteral(" vazia"));
    QDate d;
    // Spaces around the date are ignored when parsing, but the message quotes the text as it was
    // given.
    if (!text::TryStrToDate(texto.trimmed(), d) || !d.isValid())
        throw ErroConsulta(QStringLiteral("'") + texto + QStringLiteral("' não é uma data válida (") + oque +
                           QLatin1Char(')'));
    return d;
}

Periodo PeriodoObrigatorio(const QString& dataIni, const QString& dataFim) {
    const Periodo p{DataObrigatoria(dataIni, QStringLiteral("data inicial")),
                    DataObrigatoria(dataFim, QStringLiteral("data final"))};
    // Equal dates pass, giving a period of one day.
    if (p.ini > p.fim)
        throw ErroConsulta(QStringLiteral("data inicial (") + text::DateToStr(p.ini) +
                           QStringLiteral(") posterior à data final (") + text::DateToStr(p.fim) + QLatin1Char(')'));
    return p;
}

QString DataSql(const QDate& data) { return Rotinasgerais::TrataDataFirebird(text::DateToStr(data)); }

QString DataTipadaSql(const QDate& data) { return QStringLiteral("CAST(%1 AS DATE)").arg(DataSql(data)); }

namespace {

// BETWEEN takes in both ends, so rows dated on ini or on fim belong to the period.
QString Entre(const QString& coluna, const QDate& ini, const QDate& fim) {
    return coluna + QStringLiteral(" BETWEEN ") + DataSql(ini) + QStringLiteral(" AND ") + DataSql(fim);
}

// The date condition on C sits in the WHERE, so an item whose coupon is not found is dropped
// despite the outer join; one without its E row stays. COALESCE keeps rows with a null mark, for
// which a bare <> 'S' would be unknown and drop them.
Fonte CuponsDoPeriodo(const QDate& ini, const QDate& fim) {
    return {{QStringLiteral("FROM ") + AUD052_ECF_CUPONS_PROD + QStringLiteral(" A"),
             QStringLiteral("LEFT OUTER JOIN ") + AUD051_ECF_CUPONS + QStringLiteral(" C ON C.CODIGO = A.CODCUPOM"),
             QStringLiteral("LEFT OUTER JOIN ") + AUD050_ECF_CAD + QStringLiteral(" E ON E.CODIGO = C.CODECF")},
            {Entre(QStringLiteral("C.DATAINIEMISSAO"), ini, fim),
             // A cancelled coupon, or a cancelled item, sold nothing.
             QStringLiteral("COALESCE(TRIM(C.INDICACANCELA), '') <> 'S'"),
             QStringLiteral("COALESCE(TRIM(A.INDCANCELA), '') <> 'S'")}};
}

}  // namespace

Fonte Inventario(const QDate& dia) {
    return {{QStringLiteral("FROM ") + AUD021_ESTQITENS + QStringLiteral(" A"),
             QStringLiteral("LEFT OUTER JOIN ") + AUD020_ESTQCAD + QStringLiteral(" C ON C.CODIGO = A.CODIGOESTQ")},
            {QStringLiteral("C.DATA = ") + DataSql(dia)}};
}

Fonte Entradas(const QDate& ini, const QDate& fim) {
    return {{QStringLiteral("FROM ") + AUD_ENT001_ITENS + QStringLiteral(" A"),
             QStringLiteral("LEFT OUTER JOIN ") + AUD_ENT000_NOTAS + QStringLiteral(" C ON C.CODIGO = A.CODIGONOTA")},
            {Entre(QStringLiteral("C.DATAENT_CONFIRM"), ini, fim)}};
}

Fonte Saidas(const QDate& ini, const QDate& fim, bool porEmissao) {
    return {{QStringLiteral("FROM ") + AUD_SAI001_ITENS + QStringLiteral(" A"),
             QStringLiteral("LEFT OUTER JOIN ") + AUD_SAI000_NOTAS + QStringLiteral(" C ON C.CODIGO = A.CODIGONOTA")},
            {Entre(porEmissao ? QStringLiteral("C.DATAEMISSAO") : ::estoque::DataDaSaidaSql(QStringLiteral("C")), ini,
                   fim)}};
}

// Cupons and CuponsSemCodigo test this same expression, one for not null and the other for null,
// so each coupon item of the period falls in exactly one of them.
QString CodigoCupomSql() { return NumeroTextoSeguro(QStringLiteral("A.CODPRODSERV")); }

Fonte Cupons(const QDate& ini, const QDate& fim) {
    Fonte f = CuponsDoPeriodo(ini, fim);
    f.onde << CodigoCupomSql() + QStringLiteral(" IS NOT NULL");
    return f;
}

Fonte CuponsSemCodigo(const QDate& ini, const QDate& fim) {
    Fonte f = CuponsDoPeriodo(ini, fim);
    f.onde << CodigoCupomSql() + QStringLiteral(" IS NULL");
    return f;
}

QString ProdutoSql(const QString& coluna, const QString& codigo) {
    return coluna + QStringLiteral(" = ") + CodigoSql(codigo, QStringLiteral("código do produto"));
}

QString Q(const char* coluna) { return ::estoque::QuantidadeSql(QLatin1String(coluna)); }
QString V(const char* coluna) { return ::estoque::ValorSql(QLatin1String(coluna)); }

// The sums depend on V reading null as 0: a single null term would make the whole line's value
// null.
QString ValorInventarioSub() { return QStringLiteral("%1 + %2").arg(V("A.VALOR"), V("A.IPI")); }
QString ValorEntradaSub() {
    return QStringLiteral("%1 + %2 + %3 + %4 - %5 + %6 + %7")
        .arg(V("A.VALORPRODUTO"), V("A.IPI"), V("A.VFRETE"), V("A.VSEG"), V("A.VDESC_ITEM"), V("A.VACRES_ITEM"),
             V("A.VOUTRO"));
}
QString ValorSaidaSub() {
    return QStringLiteral("%1 + %2 + %3").arg(V("A.VALORPRODUTO"), V("A.IPI"), V("A.ACRESDESCITEM"));
}

// Every branch of a union must give the same type in the same position, hence the casts even on
// constants. An empty value becomes 0 for Contagem, Quantidade and Valor, as in CAST(0 AS
// NUMERIC(18,2)), but NULL for Chave, Inteiro and Livre, so a missing key is not taken for key 0.
QString Tipada(const Coluna& c, const QString& valor) {
    const QString v = valor.isEmpty() ? QStringLiteral("0") : valor;
    switch (c.tipo) {
        case Tipo::Chave: return QStringLiteral("CAST(%1 AS BIGINT)").arg(valor.isEmpty() ? QStringLiteral("NULL") : valor);
        case Tipo::Inteiro: return QStringLiteral("CAST(%1 AS INTEGER)").arg(valor.isEmpty() ? QStringLiteral("NULL") : valor);
        case Tipo::Contagem: return QStringLiteral("CAST(%1 AS INTEGER)").arg(v);
        case Tipo::Quantidade: return QStringLiteral("CAST(%1 AS NUMERIC(18,6))").arg(v);
        case Tipo::Valor: return QStringLiteral("CAST(%1 AS NUMERIC(18,2))").arg(v);
        case Tipo::Livre: return valor.isEmpty() ? QStringLiteral("NULL") : valor;
    }
    return v;
}

// A column is looked up in valores by its exact name, and an absent one gets Tipada's empty form.
// With nChaves above 0, the values after the keys must be aggregates or constants, or the grouped
// SELECT is invalid.
void Ramo(QStringList& l, const std::vector<Coluna>& colunas, const QHash<QString, QString>& valores,
          const Fonte& fonte, int nChaves) {
    QStringList itens, chaves;
    for (int i = 0; i < int(colunas.size()); ++i) {
        const Coluna& c = colunas[i];
        itens << Tipada(c, valores.value(QLatin1String(c.nome))) + QLatin1Char(' ') + QLatin1String(c.nome);
        // Keys are grouped by position, which avoids repeating their expressions: nChaves 2 gives
        // GROUP BY 1, 2.
        if (i < nChaves) chaves << QString::number(i + 1);
    }
    Selecao(l, itens);
    l << fonte.de;
    if (!fonte.onde.isEmpty()) l << QStringLiteral("WHERE ") + fonte.onde.join(QStringLiteral(" AND "));
    if (!chaves.isEmpty()) l << QStringLiteral("GROUP BY ") + chaves.join(QStringLiteral(", "));
}

// Only checks, leaving the text to the caller. An empty order passes, but an empty term does not,
// so "NOME," is refused, as is a position such as "1". Names are compared in upper case, so
// colunas must hold them that way.
void OrdemDeColunas(const QString& ordem, const QStringList& colunas) {
    static const QRegularExpression termo(QStringLiteral(R"(^\s*([A-Za-z_][A-Za-z0-9_$]*)(?:\s+(ASC|DESC))?\s*$)"),
                                          QRegularExpression::CaseInsensitiveOption);
    if (ordem.trimmed().isEmpty()) return;
    for (const QString& parte : ordem.split(QLatin1Char(','))) {
        const QRegularExpressionMatch m = termo.match(parte);
        if (!m.hasMatch() || !colunas.contains(m.captured(1).toUpper()))
            throw ErroConsulta(QStringLiteral("ordenação não aceita: ") + ordem);
    }
}

}  // namespace consulta::estoque
