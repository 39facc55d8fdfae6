#include "tools/danfe/nfe/lmqLeitor.h"

#include "tools/danfe/nfe/lmqAuxiliar.h"
#include "xml/LeituraXml.h"

#include <QDate>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <cstdint>
#include <iterator>
#include <stdexcept>

namespace lumarquete {

namespace {

bool Branco(QChar c) { return c.unicode() <= 0x20; }

QString Aparado(const QString& s) {
    qsizetype i = 0, f = s.size();
    while (i < f && Branco(s[i])) ++i;
    while (f > i && Branco(s[f - 1])) --f;
    return (i == 0 && f == s.size()) ? s : s.mid(i, f - i);
}

// A piece of a date or time as a whole decimal number (an optional sign and
// digits only); false for anything else, a missing piece included.
bool Inteiro(const QString& t, qsizetype inicio, qsizetype tamanho, int& valor) {
    if (inicio + tamanho > t.size() || tamanho <= 0) return false;
    qsizetype i = inicio;
    const qsizetype fim = inicio + tamanho;
    bool negativo = false;
    if (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')) {
        negativo = t[i] == QLatin1Char('-');
        ++i;
    }
    if (i == fim) return false;
    long long n = 0;
    for (; i < fim; ++i) {
        const char16_t c = t[i].unicode();
        if (c < u'0' || c > u'9') return false;
        n = n * 10 + (c - u'0');
    }
    valor = int(negativo ? -n : n);
    return true;
}

constexpr long long kMaximoMoeda = 922337203685477LL;  // whole part of the currency range
// The largest whole number every smaller one of which a double holds
// exactly, and the powers of ten a double holds exactly.
constexpr std::uint64_t kMaiorExato = std::uint64_t(1) << 53;
constexpr double kPotencias[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The digits after the point kept to four places, the fifth and whether any
// other after it is not zero deciding the rounding (half to even).
struct QuatroCasas {
    long long fracao = 0;
    int casas = 0, quinta = -1;
    bool resto = false;
    void Soma(int d) {
        if (casas < 4) {
            fracao = fracao * 10 + d;
            ++casas;
        } else if (quinta < 0) {
            quinta = d;
        } else if (d != 0) {
            resto = true;
        }
    }
    // The whole part and these places as one number of ten-thousandths.
    long long Valor(long long inteiro) const {
        long long f = fracao;
        for (int k = casas; k < 4; ++k) f *= 10;
        long long valor = inteiro * 10000 + f;
        if (quinta > 5 || (quinta == 5 && (resto || (valor & 1)))) ++valor;
        return valor;
    }
};

// A number of a sign, digits and separators only, the last separator being
// the decimal point: its double and its value exact to four places (the
// fifth and the rest decide, half to even). False for any other text.
// `estoura`: beyond the currency range (the currency then 0).
template <class C>
bool DecimalSimples(const C* t, qsizetype n, TValorLeitura& v, bool& estoura) {
    qsizetype i = 0;
    bool negativo = false;
    if (i < n && (t[i] == C('-') || t[i] == C('+'))) {
        negativo = t[i] == C('-');
        ++i;
    }
    qsizetype ultimo = -1;
    int digitos = 0;
    for (qsizetype k = i; k < n; ++k) {
        const C c = t[k];
        if (c == C('.') || c == C(',')) ultimo = k;
        else if (c >= C('0') && c <= C('9')) ++digitos;
        else return false;
    }
    if (digitos == 0) return false;
    char normal[64];
    std::size_t tam = 0;
    if (negativo) normal[tam++] = '-';
    long long inteiro = 0;
    QuatroCasas casas;
    estoura = false;
    // Every digit as one whole number and how many stand after the point:
    // while it stays within the 53 bits of a double, the double is that
    // number divided by the power of ten, both exact, so the one rounding
    // of the division gives the nearest double, as the parse of the text.
    std::uint64_t mantissa = 0;
    int depois = 0;
    bool exata = true;
    for (qsizetype k = i; k < n; ++k) {
        const C c = t[k];
        if (c == C('.') || c == C(',')) {
            if (k == ultimo && tam < sizeof normal) normal[tam++] = '.';
            continue;
        }
        if (tam < sizeof normal) normal[tam++] = char(c);
        const int d = int(c - C('0'));
        if (exata) {
            if (mantissa > (kMaiorExato - 9) / 10) exata = false;
            else mantissa = mantissa * 10 + std::uint64_t(d);
            if (ultimo >= 0 && k > ultimo) ++depois;
        }
        if (ultimo < 0 || k < ultimo) {
            if (!estoura) inteiro = inteiro * 10 + d;
            if (inteiro > kMaximoMoeda) estoura = true;
        } else {
            casas.Soma(d);
        }
    }
    // Beyond the range the value is not formed (it would not fit).
    const long long valor = estoura ? 0 : casas.Valor(inteiro);
    double real = 0;
    if (exata && depois < int(std::size(kPotencias))) {
        real = double(mantissa) / kPotencias[depois];
        if (negativo) real = -real;
    } else if (tam < sizeof normal) {
        std::from_chars(normal, normal + tam, real);
    } else {
        real = QString::fromLatin1(normal, qsizetype(tam)).toDouble();
    }
    v.real = real;
    v.moeda = estoura ? Moeda{0, -4} : Moeda{negativo ? -valor : valor, -4};
    return true;
}

// The usual decimal in one pass: a sign, at most 15 digits, no more than 14
// of them before the one point or comma, if any. It gives what
// DecimalSimples gives for it; false for any other text, left to that one.
bool DecimalCurto(const char* t, qsizetype n, TValorLeitura& v) {
    qsizetype i = 0;
    bool negativo = false;
    if (i < n && (t[i] == '-' || t[i] == '+')) {
        negativo = t[i] == '-';
        ++i;
    }
    std::uint64_t mantissa = 0;
    long long inteiro = 0;
    int digitos = 0, depois = 0;
    bool ponto = false;
    QuatroCasas casas;
    for (; i < n; ++i) {
        const char c = t[i];
        if (c == '.' || c == ',') {
            if (ponto) return false;
            ponto = true;
            continue;
        }
        if (c < '0' || c > '9' || ++digitos > 15) return false;
        const int d = c - '0';
        mantissa = mantissa * 10 + std::uint64_t(d);
        if (!ponto) {
            if (digitos > 14) return false;
            inteiro = inteiro * 10 + d;
            continue;
        }
        ++depois;
        casas.Soma(d);
    }
    if (digitos == 0) return false;
    const long long valor = casas.Valor(inteiro);
    double real = double(mantissa) / kPotencias[depois];
    if (negativo) real = -real;
    v.real = real;
    v.moeda = Moeda{negativo ? -valor : valor, -4};
    return true;
}

// The text of plain ASCII bytes. A short one (codes, units, tax
// situations, which come again item after item and note after note) is
// kept by this thread under its bytes, and the same bytes again share that
// text instead of building it anew.
QString TextoAscii(const char* b, std::size_t n) {
    constexpr std::size_t kCurto = 16;
    struct Guardado {
        char bytes[kCurto];
        std::size_t tamanho = 0;
        QString texto;
    };
    const auto widen = [b, n] {
        QString t(qsizetype(n), Qt::Uninitialized);
        char16_t* d = reinterpret_cast<char16_t*>(t.data());
        for (std::size_t k = 0; k < n; ++k) d[k] = char16_t(static_cast<unsigned char>(b[k]));
        return t;
    };
    if (n > kCurto) return widen();
    std::uint32_t h = 2166136261u ^ std::uint32_t(n);
    for (std::size_t k = 0; k < n; ++k) h = (h ^ static_cast<unsigned char>(b[k])) * 16777619u;
    // Loaded with the program: reached without asking the loader.
    [[gnu::tls_model("initial-exec")]] thread_local std::array<Guardado, 256> guardados;
    Guardado& g = guardados[(h ^ (h >> 8) ^ (h >> 16)) & 255u];
    if (g.tamanho == n && std::memcmp(g.bytes, b, n) == 0) return g.texto;
    g.texto = widen();
    std::memcpy(g.bytes, b, n);
    g.tamanho = n;
    return g.texto;
}

}  // namespace

bool CodificaDataHora(int ano, int mes, int dia, int hora, int minuto, int segundo, double& dias) {
    if (!QDate::isValid(ano, mes, dia) || ano < 1) return false;
    if (hora < 0 || hora > 23 || minuto < 0 || minuto > 59 || segundo < 0 || segundo > 59) return false;
    static const qint64 base = QDate(1899, 12, 30).toJulianDay();
    dias = double(QDate(ano, mes, dia).toJulianDay() - base) + double(hora * 3600 + minuto * 60 + segundo) / 86400.0;
    return true;
}

pugi::xml_node GrupoXml(const pugi::xml_node& onde, const char* nome) {
    if (!onde) return {};
    if (std::strcmp(onde.name(), nome) == 0) return onde;
    // Depth-first without recursion; an element holding one text node has
    // nothing deeper, and a text node's name is empty.
    pugi::xml_node n = onde.first_child();
    while (n) {
        const char* nomeNo = n.name();
        if (nomeNo[0] == nome[0] && std::strcmp(nomeNo, nome) == 0) return n;
        const pugi::xml_node c = n.first_child();
        if (c && !(c.type() == pugi::node_pcdata && !c.next_sibling())) {
            n = c;
            continue;
        }
        while (n != onde && !n.next_sibling()) n = n.parent();
        if (n == onde) break;
        n = n.next_sibling();
    }
    return {};
}

std::vector<pugi::xml_node> GruposXml(const pugi::xml_node& onde, const char* nome) {
    std::vector<pugi::xml_node> r;
    if (!onde) return r;
    // Depth-first without recursion; an element found is not entered.
    pugi::xml_node n = onde.first_child();
    while (n) {
        bool entra = true;
        if (n.type() == pugi::node_element && std::strcmp(n.name(), nome) == 0) {
            r.push_back(n);
            entra = false;
        }
        if (entra && n.first_child()) {
            n = n.first_child();
            continue;
        }
        while (n && !n.next_sibling() && n != onde) n = n.parent();
        if (!n || n == onde) break;
        n = n.next_sibling();
    }
    return r;
}

pugi::xml_node ElementoXml(const pugi::xml_node& grupo, const char* nome) {
    if (!grupo) return {};
    // The first letter sifts the names before the whole comparison.
    const auto maiuscula = [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; };
    const char inicial = maiuscula(nome[0]);
    const auto igual = [&](const pugi::xml_node& x) {
        const char* n = x.name();
        return maiuscula(n[0]) == inicial && x.type() == pugi::node_element && xml::MesmoNomeXml(n, nome);
    };
    for (pugi::xml_node f = grupo.first_child(); f; f = f.next_sibling())
        if (igual(f)) return f;
    // Deeper, in document order, without recursion; an element holding one
    // text node has nothing deeper.
    for (pugi::xml_node f = grupo.first_child(); f; f = f.next_sibling()) {
        pugi::xml_node n = f.first_child();
        if (!n || (n.type() == pugi::node_pcdata && !n.next_sibling())) continue;
        while (n) {
            if (igual(n)) return n;
            if (const pugi::xml_node c = n.first_child()) {
                n = c;
                continue;
            }
            while (n != f && !n.next_sibling()) n = n.parent();
            if (n == f) break;
            n = n.next_sibling();
        }
    }
    return {};
}

QString TLeitor::ConteudoXml(const pugi::xml_node& elemento, bool* cdata) {
    if (cdata) *cdata = false;
    if (!elemento) return {};
    const pugi::xml_node primeiro = elemento.first_child();
    if (!primeiro) return {};
    // The usual case: one text node.
    if (!primeiro.next_sibling() && (primeiro.type() == pugi::node_pcdata || primeiro.type() == pugi::node_cdata)) {
        if (cdata) *cdata = primeiro.type() == pugi::node_cdata;
        // Plain ASCII with something left once trimmed (nearly every text):
        // trimmed on the bytes and widened in one pass.
        const char* b = primeiro.value();
        while (*b && static_cast<unsigned char>(*b) <= 0x20) ++b;
        const char* e = b;
        const char* fimTexto = b;
        bool ascii = true;
        for (; *e; ++e) {
            const auto c = static_cast<unsigned char>(*e);
            if (c >= 0x80) {
                ascii = false;
                break;
            }
            if (c > 0x20) fimTexto = e + 1;
        }
        if (ascii && fimTexto > b) return TextoAscii(b, std::size_t(fimTexto - b));
        return Aparado(QString::fromUtf8(primeiro.value()));
    }
    QString t;
    for (pugi::xml_node f = primeiro; f; f = f.next_sibling()) {
        if (f.type() == pugi::node_element) return {};
        if (f.type() == pugi::node_pcdata || f.type() == pugi::node_cdata) {
            if (cdata && f.type() == pugi::node_cdata) *cdata = true;
            t += QString::fromUtf8(f.value());
        }
    }
    return Aparado(t);
}

void TLeitor::Aviso(const QString& elemento, const QString& texto, const QString& motivo) {
    Avisos.push_back({elemento, texto, motivo});
}

bool TLeitor::Decimal(const char* elemento, const QString& t, TValorLeitura& v) {
    bool estoura = false;
    if (DecimalSimples(reinterpret_cast<const char16_t*>(t.utf16()), t.size(), v, estoura)) {
        if (estoura) Aviso(QString::fromUtf8(elemento), t, QStringLiteral("valor além do limite da moeda"));
        return true;
    }
    // A number with an exponent and the like, by the general rule.
    QString normal = t;
    const qsizetype ultimo = std::max(t.lastIndexOf(QLatin1Char('.')), t.lastIndexOf(QLatin1Char(',')));
    if (ultimo >= 0) {
        for (qsizetype k = 0; k < normal.size(); ++k)
            if ((normal[k] == QLatin1Char('.') || normal[k] == QLatin1Char(',')) && k != ultimo) normal[k] = QChar(0xFFFF);
        normal.remove(QChar(0xFFFF));
        normal.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    Moeda m{0, -4};
    bool ok = false;
    const double real = normal.toDouble(&ok);
    if (ok && TextoDecimalParaMoeda(normal, m)) {
        v.real = real;
        v.moeda = m;
        return true;
    }
    return false;
}

bool TLeitor::Data(TpcnTipoCampo Tipo, const QString& t, double& dias, QString& motivo) {
    int a = 0, me = 0, d = 0, h = 0, mi = 0, s = 0;
    bool ok = true;
    bool soHora = false;
    auto peca = [&](qsizetype p, qsizetype tam, int& v) { ok = ok && Inteiro(t, p - 1, tam, v); };
    switch (Tipo) {
        case TpcnTipoCampo::tcDat: peca(1, 4, a), peca(6, 2, me), peca(9, 2, d); break;
        case TpcnTipoCampo::tcDatCFe: peca(1, 4, a), peca(5, 2, me), peca(7, 2, d); break;
        case TpcnTipoCampo::tcDatVcto: peca(1, 2, d), peca(4, 2, me), peca(7, 4, a); break;
        case TpcnTipoCampo::tcHor: soHora = true, peca(1, 2, h), peca(4, 2, mi), peca(7, 2, s); break;
        case TpcnTipoCampo::tcHorCFe: soHora = true, peca(1, 2, h), peca(3, 2, mi), peca(5, 2, s); break;
        case TpcnTipoCampo::tcDatHorCFe:
            peca(1, 4, a), peca(5, 2, me), peca(7, 2, d), peca(9, 2, h), peca(11, 2, mi), peca(13, 2, s);
            break;
        default: {  // tcDatHor
            qsizetype ph = 12;
            if (!t.contains(QLatin1Char('/'))) {
                peca(1, 4, a), peca(6, 2, me), peca(9, 2, d);
            } else {
                peca(1, 2, d), peca(4, 2, me), peca(7, 4, a);
                const bool separado = t.size() >= 11 && (t[10] == QLatin1Char('T') || t[10] == QLatin1Char(' '));
                if (!separado) ph = 11;
            }
            peca(ph, 2, h), peca(ph + 3, 2, mi);
            if (ok && !Inteiro(t, ph + 5, 2, s)) s = 0;
            break;
        }
    }
    if (!ok) {
        motivo = QStringLiteral("data ou hora com partes que não são números");
        return false;
    }
    if (soHora) {
        if (h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) {
            motivo = QStringLiteral("hora fora do relógio");
            return false;
        }
        dias = double(h * 3600 + mi * 60 + s) / 86400.0;
        return true;
    }
    if (!CodificaDataHora(a, me, d, h, mi, s, dias)) {
        motivo = QStringLiteral("data ou hora que não existe");
        return false;
    }
    return true;
}

QString SubstituiEntidadesDoConjunto(const QString& texto) {
    static const char* const pares[][2] = {
        {"&amp;", "&"},          {"&lt;", "<"},           {"&gt;", ">"},           {"&quot;", "\""},
        {"&#39;", "'"},          {"&aacute;", "\u00e1"}, {"&Aacute;", "\u00c1"}, {"&acirc;", "\u00e2"},
        {"&Acirc;", "\u00c2"},  {"&atilde;", "\u00e3"}, {"&Atilde;", "\u00c3"}, {"&agrave;", "\u00e0"},
        {"&Agrave;", "\u00c0"}, {"&eacute;", "\u00e9"}, {"&Eacute;", "\u00c9"}, {"&ecirc;", "\u00ea"},
        {"&Ecirc;", "\u00ca"},  {"&iacute;", "\u00ed"}, {"&Iacute;", "\u00cd"}, {"&oacute;", "\u00f3"},
        {"&Oacute;", "\u00d3"}, {"&otilde;", "\u00f5"}, {"&Otilde;", "\u00d5"}, {"&ocirc;", "\u00f4"},
        {"&Ocirc;", "\u00d4"},  {"&uacute;", "\u00fa"}, {"&Uacute;", "\u00da"}, {"&uuml;", "\u00fc"},
        {"&Uuml;", "\u00dc"},   {"&ccedil;", "\u00e7"}, {"&Ccedil;", "\u00c7"}, {"&apos;", "'"},
    };
    if (!texto.contains(QLatin1Char('&'))) return texto;
    QString r = texto;
    for (const auto& p : pares) r.replace(QLatin1String(p[0]), QString::fromUtf8(p[1]));
    return r;
}

TValorLeitura TLeitor::Converte(TpcnTipoCampo Tipo, const char* elemento, const QString& conteudoLido, bool cdata) {
    const QString conteudo = EntidadesDoConjunto ? SubstituiEntidadesDoConjunto(conteudoLido) : conteudoLido;
    TValorLeitura v;
    if (Tipo > TpcnTipoCampo::tcDatHorCFe)
        throw std::runtime_error((QStringLiteral("Tag <") + QString::fromUtf8(elemento).toUpper() +
                                  QStringLiteral("> com conteúdo inválido. ") + conteudo)
                                     .toStdString());
    switch (Tipo) {
        case TpcnTipoCampo::tcStr:
            v.texto = (cdata || !conteudo.contains(QLatin1Char('&'))) ? conteudo : ReverterFiltroTextoXML(conteudo);
            return v;
        case TpcnTipoCampo::tcEsp: v.texto = conteudo; return v;
        case TpcnTipoCampo::tcInt: {
            v.tipo = TValorLeitura::Tipo::Inteiro;
            long long n = 0;
            int digitos = 0;
            bool estoura = false;
            for (const QChar c : conteudo) {
                if (c.unicode() < u'0' || c.unicode() > u'9') continue;
                ++digitos;
                n = n * 10 + (c.unicode() - u'0');
                if (n > 2147483647LL) estoura = true, n = 0;
            }
            if (estoura) Aviso(QString::fromUtf8(elemento), conteudo, QStringLiteral("número além de 32 bits: lido 0"));
            else if (digitos == 0 && !conteudo.isEmpty())
                Aviso(QString::fromUtf8(elemento), conteudo, QStringLiteral("número sem algarismos: lido 0"));
            v.inteiro = estoura ? 0 : int(n);
            return v;
        }
        case TpcnTipoCampo::tcDe2:
        case TpcnTipoCampo::tcDe3:
        case TpcnTipoCampo::tcDe4:
        case TpcnTipoCampo::tcDe6:
        case TpcnTipoCampo::tcDe8:
        case TpcnTipoCampo::tcDe10:
            v.tipo = TValorLeitura::Tipo::Decimal;
            if (!conteudo.isEmpty() && !Decimal(elemento, conteudo, v))
                Aviso(QString::fromUtf8(elemento), conteudo, QStringLiteral("valor que não é número: lido 0"));
            return v;
        default: {
            v.tipo = TValorLeitura::Tipo::DataHora;
            if (conteudo.isEmpty()) return v;
            QString motivo;
            double dias = 0;
            if (Data(Tipo, conteudo, dias, motivo)) v.real = dias;
            else Aviso(QString::fromUtf8(elemento), conteudo, motivo + QStringLiteral(": lida vazia"));
            return v;
        }
    }
}

// Run for every field of every note: what it calls here is built into it.
[[gnu::flatten]] TValorLeitura TLeitor::ConverteNo(TpcnTipoCampo Tipo, const char* nome, const pugi::xml_node& elemento) {
    // Numbers straight from the parser's bytes when they are plain ASCII
    // of the simple form; anything else by the text.
    const bool decimal = Tipo >= TpcnTipoCampo::tcDe2 && Tipo <= TpcnTipoCampo::tcDe10;
    if ((decimal || Tipo == TpcnTipoCampo::tcInt) && elemento) {
        const pugi::xml_node texto = elemento.first_child();
        if (texto && texto.type() == pugi::node_pcdata && !texto.next_sibling()) {
            const char* b = texto.value();
            const char* e = b + std::strlen(b);
            while (b < e && static_cast<unsigned char>(*b) <= 0x20) ++b;
            while (e > b && static_cast<unsigned char>(e[-1]) <= 0x20) --e;
            TValorLeitura v;
            if (decimal) {
                v.tipo = TValorLeitura::Tipo::Decimal;
                bool estoura = false;
                if (b == e) return v;
                if (DecimalCurto(b, qsizetype(e - b), v)) return v;
                if (DecimalSimples(b, qsizetype(e - b), v, estoura) && !estoura) return v;
            } else {
                v.tipo = TValorLeitura::Tipo::Inteiro;
                long long n = 0;
                bool simples = b < e;
                for (const char* p = b; p < e && simples; ++p) {
                    if (*p < '0' || *p > '9' || n > 214748364LL) simples = false;
                    else n = n * 10 + (*p - '0');
                }
                if (b == e) return v;
                if (simples && n <= 2147483647LL) {
                    v.inteiro = int(n);
                    return v;
                }
            }
        }
    }
    // A text of plain ASCII without "&" (nearly every one): no entity to
    // replace or decode, so the trimmed bytes are the value.
    if ((Tipo == TpcnTipoCampo::tcStr || Tipo == TpcnTipoCampo::tcEsp) && elemento) {
        const pugi::xml_node texto = elemento.first_child();
        if (texto && texto.type() == pugi::node_pcdata && !texto.next_sibling()) {
            const char* b = texto.value();
            while (*b && static_cast<unsigned char>(*b) <= 0x20) ++b;
            const char* fimTexto = b;
            bool simples = true;
            for (const char* e = b; *e; ++e) {
                const auto c = static_cast<unsigned char>(*e);
                if (c >= 0x80 || c == '&') {
                    simples = false;
                    break;
                }
                if (c > 0x20) fimTexto = e + 1;
            }
            if (simples && fimTexto > b) {
                TValorLeitura v;
                v.texto = TextoAscii(b, std::size_t(fimTexto - b));
                return v;
            }
        }
    }
    bool cdata = false;
    const QString conteudo = ConteudoXml(elemento, &cdata);
    return Converte(Tipo, nome, conteudo, cdata);
}

TValorLeitura TLeitor::rCampo(TpcnTipoCampo Tipo, const pugi::xml_node& grupo, const char* TAG) {
    return ConverteNo(Tipo, TAG, ElementoXml(grupo, TAG));
}

QString TLeitor::rCampoCNPJCPF(const pugi::xml_node& grupo) {
    const QString cnpj = rCampo(TpcnTipoCampo::tcStr, grupo, "CNPJ").texto;
    if (!Aparado(cnpj).isEmpty()) return cnpj;
    return rCampo(TpcnTipoCampo::tcStr, grupo, "CPF").texto;
}

QString TLeitor::rAtributo(const pugi::xml_node& no, const char* Atributo) {
    const pugi::xml_attribute a = no.attribute(Atributo);
    if (!a || !*a.value()) return {};
    const QString valor = QString::fromUtf8(a.value());
    return valor.contains(QLatin1Char('&')) ? ReverterFiltroTextoXML(valor) : valor;
}

}  // namespace lumarquete
