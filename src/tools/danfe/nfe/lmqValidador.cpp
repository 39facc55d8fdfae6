/*
 * Turns stored registration numbers, telephones and postal codes into the text that gets printed.
 * The fixed-length forms bring the value to its exact size with the zero-padding helpers and cut
 * it with Pedacos, while telephone and state registration pick a mask and let
 * FormatarMascaraNumerica fill it from the right. MascaraIE chooses the mask by state and
 * FormatarIE applies it. Nothing is kept between calls, so the functions can be called in any
 * order.
 */
#include "tools/danfe/nfe/lmqValidador.h"

#include "common/Rotinasgerais.h"

namespace lumarquete {

namespace {

QString Digitos(const QString& s) { return Rotinasgerais::SoDigitos(s); }

bool LetraAscii(QChar c) {
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

// Letters stay as well as digits because a São Paulo rural registration carries a "P" that has to
// reach the mask; accented letters and punctuation are dropped.
QString LetrasEDigitos(const QString& s) {
    QString r;
    for (QChar c : s)
        if (LetraAscii(c) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))) r += c;
    return r;
}

// Everything up to U+0020 counts as blank, control characters such as tab and line break included;
// a no-break space stays. A text of blanks only gives "".
QString Aparar(const QString& s) {
    qsizetype i = 0, f = s.size();
    while (i < f && s[i].unicode() <= 0x20) ++i;
    while (f > i && s[f - 1].unicode() <= 0x20) --f;
    return s.mid(i, f - i);
}

QString MaiusculasAscii(const QString& s) {
    QString r = s;
    for (QChar& c : r)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 32);
    return r;
}

// To n characters: "0" in front (or behind) when shorter, the first n kept
// when longer.
QString ZerosEsquerda(const QString& s, int n) {
    return s.size() >= n ? s.left(n) : QString(n - s.size(), QLatin1Char('0')) + s;
}
QString ZerosDireita(const QString& s, int n) {
    return s.size() >= n ? s.left(n) : s + QString(n - s.size(), QLatin1Char('0'));
}

// The last character is never removed, so "000" becomes "0" and only an empty text gives an empty
// result.
QString SemZerosEsquerda(const QString& s) {
    qsizetype i = 0;
    while (i + 1 < s.size() && s[i] == QLatin1Char('0')) ++i;
    return s.mid(i);
}

// The padded value cut into pieces of the given lengths joined by the
// separators (one fewer than the pieces).
QString Pedacos(const QString& valor, std::initializer_list<int> tamanhos, const char* separadores) {
    // With {3, 3, 3, 2} and "..-", "12345678901" becomes "123.456.789-01".
    QString r;
    int p = 0, i = 0;
    for (int t : tamanhos) {
        if (i > 0) r += QLatin1Char(separadores[i - 1]);
        r += valor.mid(p, t);
        p += t;
        ++i;
    }
    return r;
}

}  // namespace

QString FormatarMascaraNumerica(const QString& valor, const QString& mascara) {
    const QString v = Aparar(valor);
    QString r;
    // Starts at -1 for an empty value, which turns every "*" into "0". For "123" in "**.**-*" the
    // stars take 3, 2, 1 and then two zeros: "00.12-3".
    qsizetype proximo = v.size() - 1;
    for (qsizetype i = mascara.size() - 1; i >= 0; --i) {
        if (mascara[i] != QLatin1Char('*')) r.prepend(mascara[i]);
        else if (proximo >= 0) r.prepend(v[proximo--]);
        else r.prepend(QLatin1Char('0'));
    }
    return r;
}

QString FormatarFone(const QString& valor, const QString& DDDPadrao) {
    QString numero = Digitos(valor);
    // Noted before the zeros are stripped, since this leading zero is what later tells a 0800
    // number from an area code with eight digits.
    const bool comecaComZero = numero.startsWith(QLatin1Char('0'));
    numero = SemZerosEsquerda(numero);
    if (numero.isEmpty() || numero == QLatin1String("0")) return {};
    qsizetype n = numero.size();
    // DDDPadrao must hold at least two characters, because n grows by a fixed 2. "987654321" with
    // "11" becomes "11987654321", n = 11, printed "(11)98765-4321".
    if (n <= 9 && !DDDPadrao.isEmpty()) {
        numero = DDDPadrao.left(2) + numero;
        n += 2;
    }
    // Drops a trunk zero between country and area code: "55011987654321" becomes "5511987654321",
    // printed "+55(11)98765-4321". The length is counted again because the mask depends on it.
    if (n > 12) {
        numero = numero.left(2) + SemZerosEsquerda(numero.mid(2));
        n = numero.size();
    }
    QString mascara;
    if (n == 9) mascara = QStringLiteral("*****-****");
    else if (n == 10)
        mascara = comecaComZero && numero.mid(1, 2) == QLatin1String("00") ? QStringLiteral("****-***-****")
                                                                          : QStringLiteral("(**)****-****");
    else if (n == 11) mascara = QStringLiteral("(**)*****-****");
    else if (n == 12) mascara = QStringLiteral("+**(**)****-****");
    else if (n > 12) mascara = QStringLiteral("+**(**)*****-****");
    else mascara = QStringLiteral("****-****");
    return FormatarMascaraNumerica(numero, mascara);
}

QString FormatarCPF(const QString& valor) {
    return Pedacos(ZerosEsquerda(Digitos(valor), 11), {3, 3, 3, 2}, "..-");
}

QString FormatarCNPJ(const QString& valor) {
    return Pedacos(ZerosEsquerda(Digitos(valor), 14), {2, 3, 3, 4, 2}, "../-");
}

QString FormatarCAEPF(const QString& valor) {
    return Pedacos(ZerosEsquerda(Digitos(valor), 14), {3, 3, 3, 3, 2}, "../-");
}

QString FormatarCNPJouCPF(const QString& valor) {
    // The count is taken on digits alone, so a CNPJ that already has its punctuation is still
    // recognized.
    const QString d = Digitos(valor);
    if (d.isEmpty()) return {};
    return d.size() == 14 ? FormatarCNPJ(d) : FormatarCPF(d);
}

QString FormatarPlaca(const QString& valor) {
    // "abc1d23" gives "ABC-1D23"; characters after the seventh are dropped.
    const QString v = MaiusculasAscii(Aparar(valor));
    return v.left(3) + QLatin1Char('-') + v.mid(3, 4);
}

QString MascaraIE(const QString& valor, const QString& UF) {
    const QString uf = MaiusculasAscii(UF);
    const qsizetype L = valor.size();
    // One row a state: the mask, and for the states whose mask depends on
    // the value, the test that picks it and the mask otherwise.
    struct Mascara {
        const char* uf;
        const char* mascara;
        // Null when the state has a single mask; then mascara applies to any value and senao is
        // not read.
        bool (*usa)(const QString& valor, qsizetype L);
        const char* senao;
    };
    // For PE, "123456789" has nine characters and gives "1234567-89", while a longer value takes
    // the 14-star mask. In the SP test the length is checked before v[0] is read; "P123456789012"
    // gives "P-12345678.9/012".
    static const Mascara tabela[] = {
        {"AC", "**.***.***/***-**", nullptr, nullptr},
        {"AL", "*********", nullptr, nullptr},
        {"AP", "*********", nullptr, nullptr},
        {"AM", "**.***.***-*", nullptr, nullptr},
        {"BA", "*******-**", nullptr, nullptr},
        {"CE", "********-*", nullptr, nullptr},
        {"DF", "***********-**", nullptr, nullptr},
        {"ES", "*********", nullptr, nullptr},
        {"GO", "**.***.***-*", nullptr, nullptr},
        {"MA", "*********", nullptr, nullptr},
        {"MT", "**********-*", nullptr, nullptr},
        {"MS", "**.***.***-*", nullptr, nullptr},
        {"MG", "***.***.***/****", nullptr, nullptr},
        {"PA", "**-******-*", nullptr, nullptr},
        {"PB", "********-*", nullptr, nullptr},
        {"PR", "***.*****-**", nullptr, nullptr},
        {"PE", "*******-**", [](const QString&, qsizetype n) { return n <= 9; }, "**.*.***.*******-*"},
        {"PI", "*********", nullptr, nullptr},
        {"RJ", "**.***.**-*", nullptr, nullptr},
        {"RN", "**.***.***-*", [](const QString&, qsizetype n) { return n <= 9; }, "**.*.***.***-*"},
        {"RS", "***/*******", nullptr, nullptr},
        {"RO", "***.*****-*", [](const QString&, qsizetype n) { return n <= 13; }, "*************-*"},
        {"RR", "********-*", nullptr, nullptr},
        {"SC", "***.***.***", nullptr, nullptr},
        // The rural producer's registration begins with a capital "P".
        {"SP", "*-********.*/***", [](const QString& v, qsizetype n) { return n >= 2 && v[0] == QLatin1Char('P'); },
         "***.***.***.***"},
        {"SE", "**.***.***-*", nullptr, nullptr},
        {"TO", "**.**.******-*", [](const QString&, qsizetype n) { return n == 11; }, "**.***.***-*"},
    };
    for (const Mascara& m : tabela)
        if (uf == QLatin1String(m.uf))
            return QString::fromLatin1(!m.usa || m.usa(valor, L) ? m.mascara : m.senao);
    // An unknown state gets one star per character, so a bare value passes through unchanged.
    return QString(L, QLatin1Char('*'));
}

QString FormatarIE(const QString& valor, const QString& UF) {
    // Must come before the mask, which would otherwise spread the letters of the word over its
    // stars.
    if (MaiusculasAscii(Aparar(valor)) == QLatin1String("ISENTO")) return valor;
    return FormatarMascaraNumerica(LetrasEDigitos(valor), MascaraIE(valor, UF));
}

QString FormatarCheque(const QString& valor) { return Pedacos(ZerosEsquerda(Aparar(valor), 7), {6, 1}, "-"); }

QString FormatarPIS(const QString& valor) {
    return Pedacos(ZerosEsquerda(Aparar(valor), 11), {2, 5, 3, 1}, "...");
}

QString FormatarCEP(const QString& valor) {
    // Five digits are taken as a code without its suffix and filled behind: "13101" gives
    // "13101-000". Six or seven are taken as having lost zeros in front: "1310100" gives
    // "01310-100". No digits give "00000-000".
    QString d = Digitos(valor);
    if (d.size() < 5) d = ZerosEsquerda(d, 5);
    d = d.size() == 5 ? ZerosDireita(d, 8) : ZerosEsquerda(d, 8);
    return d.left(5) + QLatin1Char('-') + d.mid(5, 3);
}

QString FormatarCEP(qint64 valor) { return FormatarCEP(QString::number(valor)); }

QString FormatarSUFRAMA(const QString& valor) { return valor; }

}  // namespace lumarquete
