#include "tools/danfe/nfe/lmqNFe.h"

#include "platform/text/BrFormat.h"

#include <cstdint>
#include <iterator>
#include <limits>

namespace lumarquete {

namespace {

// The vehicle fuel codes 1 to 18 and their printed descriptions.
const char* const kCombustiveis[] = {
    "01 - ALCOOL",
    "02 - GASOLINA",
    "03 - DIESEL",
    "04 - GASOGENIO",
    "05 - GAS METANO",
    "06 - ELETRICO/FONTE INTERNA",
    "07 - ELETRICO/FONTE EXTERNA",
    "08 - GASOL/GAS NATURAL COMBUSTIVEL",
    "09 - ALCOOL/GAS NATURAL COMBUSTIVEL",
    "10 - DIESEL/GAS NATURAL COMBUSTIVEL",
    "11 - VIDE/CAMPO/OBSERVACAO",
    "12 - ALCOOL/GAS NATURAL VEICULAR",
    "13 - GASOLINA/GAS NATURAL VEICULAR",
    "14 - DIESEL/GAS NATURAL VEICULAR",
    "15 - GAS NATURAL VEICULAR",
    "16 - ALCOOL/GASOLINA",
    "17 - GASOLINA/ALCOOL/GAS NATURAL",
    "18 - GASOLINA/ELETRICO",
};

bool EhDigito(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

}  // namespace

QString TInfNFe::VersaoStr() const {
    if (!(versao_ > 0)) return QStringLiteral("versao=\"2.00\"");
    // The mask has no thousands group, so its one comma is the decimal point.
    QString numero = text::FormatFloat(QStringLiteral("#0.00"), versao_);
    numero.replace(QLatin1Char(','), QLatin1Char('.'));
    return QStringLiteral("versao=\"%1\"").arg(numero);
}

QString TveicProd::CombDescricao() const {
    bool ok = false;
    const int codigo = tpComb.toInt(&ok);
    if (ok && codigo >= 1 && codigo <= static_cast<int>(std::size(kCombustiveis)))
        return QString::fromLatin1(kCombustiveis[codigo - 1]);
    return tpComb;
}

TNFe::TNFe() {
    Emit.EnderEmit.xPais = QStringLiteral("BRASIL");
    Emit.EnderEmit.cPais = 1058;
    Dest.EnderDest.xPais = QStringLiteral("BRASIL");
    Dest.EnderDest.cPais = 1058;
}

bool TextoDecimalParaMoeda(const QString& texto, Moeda& valor) {
    // Split the text into sign, mantissa digits (point dropped, its place
    // kept as the count of integer digits) and an optional exponent.
    int i = 0;
    const int n = texto.size();
    bool negativo = false;
    if (i < n && (texto[i] == QLatin1Char('-') || texto[i] == QLatin1Char('+'))) {
        negativo = texto[i] == QLatin1Char('-');
        ++i;
    }
    QString digitos;
    long long inteiros = 0;
    bool ponto = false;
    for (; i < n; ++i) {
        const QChar c = texto[i];
        if (EhDigito(c)) {
            digitos += c;
            if (!ponto) ++inteiros;
        } else if (c == QLatin1Char('.') && !ponto) {
            ponto = true;
        } else {
            break;
        }
    }
    if (digitos.isEmpty()) return false;
    if (i < n) {
        if (texto[i] != QLatin1Char('e') && texto[i] != QLatin1Char('E')) return false;
        ++i;
        bool expNegativo = false;
        if (i < n && (texto[i] == QLatin1Char('-') || texto[i] == QLatin1Char('+'))) {
            expNegativo = texto[i] == QLatin1Char('-');
            ++i;
        }
        if (i >= n) return false;
        long long expoente = 0;
        for (; i < n; ++i) {
            if (!EhDigito(texto[i])) return false;
            // Any exponent this large leaves the range or rounds to zero.
            if (expoente < 100000) expoente = expoente * 10 + texto[i].unicode() - '0';
        }
        inteiros += expNegativo ? -expoente : expoente;
    }

    // The ten-thousandths are the digits up to the fourth after the point;
    // the digits after them decide the rounding.
    const long long corte = inteiros + 4;  // digits that make the count
    constexpr std::uint64_t kLimite = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + 1;
    std::uint64_t contagem = 0;
    for (long long k = 0; k < corte; ++k) {
        const int d = k < digitos.size() ? digitos[static_cast<int>(k)].unicode() - '0' : 0;
        if (contagem > (kLimite - static_cast<std::uint64_t>(d)) / 10) return false;  // beyond the range
        contagem = contagem * 10 + static_cast<std::uint64_t>(d);
    }
    // Rounding: compare the dropped digits with one half.
    // When every digit lies below the fifth decimal (corte < 0) the dropped
    // part is less than one half.
    int primeiro = -1;
    bool restoNaoNulo = false;
    for (long long k = corte < 0 ? 0 : corte; k < digitos.size(); ++k) {
        const int d = digitos[static_cast<int>(k)].unicode() - '0';
        if (k == corte) primeiro = d;
        else if (d != 0) restoNaoNulo = true;
    }
    const bool sobe = primeiro > 5 || (primeiro == 5 && (restoNaoNulo || contagem % 2 == 1));
    if (sobe) ++contagem;
    if (contagem > kLimite || (!negativo && contagem == kLimite)) return false;
    valor.scale = -4;
    valor.value = negativo ? static_cast<std::int64_t>(0 - contagem) : static_cast<std::int64_t>(contagem);
    return true;
}

}  // namespace lumarquete
