/*
 * Computes average unit cost, value at cost and stock omissions in integer arithmetic, and builds
 * SQL expressions for the same rules. Products are widened to 128 bits before DivideArredondando
 * brings them back to cents. TipoOmissao decides which quantities QuantidadesOmitidas fills, and
 * TipoOmissaoSql does the same for the filter. A change to a rule has to be made in both forms.
 */
#include "records/RegrasEstoque.h"

#include <cmath>

namespace estoque {

namespace {

// n / d rounded half away from zero; d > 0.
int64_t DivideArredondando(__int128 n, __int128 d) {
    __int128 q = n / d;
    const __int128 r = n % d;
    const __int128 resto = r < 0 ? -r : r;
    // The step takes its sign from n because q may already be 0: -1 / 2 gives q = 0, then -1. For
    // 7 / 2, q = 3 and the remainder 1 doubled reaches 2, giving 4.
    if (2 * resto >= d) q += n < 0 ? -1 : 1;
    return static_cast<int64_t>(q);
}

}  // namespace

Qte QuantidadeDe(double quantidade) { return std::llround(quantidade * double(UmaUnidade)); }
Vlr ValorDe(double valor) { return std::llround(valor * 100.0); }
double ParaDouble(Qte quantidade) { return double(quantidade) / double(UmaUnidade); }
double ValorParaDouble(Vlr valor) { return double(valor) / 100.0; }

Vlr CustoUnitario(Vlr valorDisponivel, Qte qteDisponivel) {
    if (qteDisponivel <= 0) return 0;
    // Multiplying by UmaUnidade cancels the millionths: 1000 cents over 3000000 (3 units) give 333
    // cents. The check above also guarantees the positive divisor the division needs.
    return DivideArredondando(__int128(valorDisponivel) * UmaUnidade, qteDisponivel);
}

Vlr ValorAoCusto(Qte quantidade, Vlr custoUnitario) {
    return DivideArredondando(__int128(quantidade) * custoUnitario, UmaUnidade);
}

Vlr ValorMovimentoAnterior(Qte qteInicial, Vlr vlrInicial, Qte qteEntradas, Vlr vlrEntradas, Qte qteSaidas) {
    // The opening value only shapes the cost and is not part of the result. With 10 units worth
    // 10000 cents at the start and 10 entering for 20000, the cost is 1500; 5 units out give 20000
    // - 7500 = 12500.
    const Vlr custo = CustoUnitario(vlrInicial + vlrEntradas, qteInicial + qteEntradas);
    return vlrEntradas - ValorAoCusto(qteSaidas, custo);
}

Omissao TipoOmissao(Qte saldo, Qte final) {
    // Must come first: -5 against a count of 3 is also below the count, but has to be
    // EntradasSairam.
    if (saldo < 0) return Omissao::EntradasSairam;
    if (saldo < final) return Omissao::EntradasEmEstoque;
    if (saldo > final) return Omissao::Saidas;
    return Omissao::Nenhuma;
}

Omitidas QuantidadesOmitidas(Qte saldo, Qte final) {
    Omitidas o;
    switch (TipoOmissao(saldo, final)) {
        case Omissao::EntradasSairam:
            o.entradasSairam = -saldo;
            // Balance -5 against 3 counted gives 5 and 3, together the whole gap of 8.
            if (final > 0) o.entradasEmEstoque = final;
            break;
        case Omissao::EntradasEmEstoque:
            o.entradasEmEstoque = final - saldo;
            break;
        case Omissao::Saidas:
            o.saidas = saldo - final;
            break;
        case Omissao::Nenhuma:
            break;
    }
    return o;
}

QDate DataDaSaida(const QDate& emissao, const QDate& saida) { return saida.isValid() ? saida : emissao; }

QString QuantidadeSql(const QString& expressao) {
    return QStringLiteral("CAST(COALESCE(%1, 0) AS NUMERIC(18,6))").arg(expressao);
}

QString ValorSql(const QString& expressao) {
    return QStringLiteral("CAST(COALESCE(%1, 0) AS NUMERIC(18,2))").arg(expressao);
}

QString CustoUnitarioSql(const QString& valorDisponivel, const QString& qteDisponivel) {
    // Both arguments go into one arg call, so a %1 or %2 inside either expression is not
    // substituted again. The CASE keeps a zero quantity away from the division.
    return QStringLiteral("CASE WHEN (%2) > 0 THEN CAST(ROUND(CAST(%1 AS NUMERIC(18,2)) / CAST(%2 AS NUMERIC(18,6)), 2) "
                          "AS NUMERIC(18,2)) ELSE CAST(0 AS NUMERIC(18,2)) END")
        .arg(valorDisponivel, qteDisponivel);
}

QString ValorAoCustoSql(const QString& quantidade, const QString& custoUnitario) {
    return QStringLiteral("CAST(ROUND(CAST(%1 AS NUMERIC(18,6)) * CAST(%2 AS NUMERIC(18,2)), 2) AS NUMERIC(18,2))")
        .arg(quantidade, custoUnitario);
}

QString TipoOmissaoSql(const QString& saldo, const QString& final) {
    // Keeps the order of tests of TipoOmissao; the numbers are the values of Omissao.
    return QStringLiteral("CASE WHEN (%1) < 0 THEN 2 WHEN (%1) < (%2) THEN 1 WHEN (%1) > (%2) THEN 3 ELSE 0 END")
        .arg(saldo, final);
}

QString FiltroOmissaoSql(int opcao, const QString& saldo, const QString& final) {
    if (opcao == 0) return QString();
    const int tipo = opcao == 1 || opcao == 2 ? opcao : 3;
    return QStringLiteral("(%1) = %2").arg(TipoOmissaoSql(saldo, final)).arg(tipo);
}

QString DataDaSaidaSql(const QString& nota) {
    return QStringLiteral("COALESCE(%1.DATASAIDA, %1.DATAEMISSAO)").arg(nota);
}

}  // namespace estoque
