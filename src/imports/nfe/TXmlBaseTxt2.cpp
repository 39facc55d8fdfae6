#include "imports/nfe/TXmlBaseTxt2.h"

#include "common/Rotinasgerais.h"
#include "imports/nfe/ContextoImportacaoXml.h"
#include "imports/nfe/SinkLinhasXml.h"
#include "text/Cp1252.h"
#include "ui/Dialogs.h"

#include <QDate>
#include <QTextStream>

#include <algorithm>
#include <cstring>
#include <exception>
#include <string_view>
#include <utility>

using namespace Rotinasgerais;

const DefRegistroXml& DefinicaoRegistroXml(const char* classe) {
    for (const DefRegistroXml& d : DefinicoesRegistrosXml())
        if (std::strcmp(d.classe, classe) == 0) return d;
    throw std::out_of_range(std::string("registro XML sem definição: ") + classe);
}

ErroGravacaoXml::ErroGravacaoXml(const QString& tabela, const QStringList& linhas, const QString& mensagem)
    : std::runtime_error((tabela + QStringLiteral(" --> ") + mensagem).toStdString()),
      Tabela(tabela),
      Linhas(linhas),
      Mensagem(mensagem) {}

TXmlBaseTxt2::TXmlBaseTxt2(const DefRegistroXml* definicao) : definicao_(definicao) {
    Limpa();
    DefineCampos();
}

TXmlBaseTxt2::~TXmlBaseTxt2() = default;

namespace {

inline char MaiusculaAscii(unsigned c) { return char(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c); }

// The hash of a name already upper-cased, from its first and last bytes
// (read as words, overlapping for the short ones) and its length: names
// are short, and two that share their ends are told apart by comparing.
inline uint32_t HashNome(const char* s, size_t n) {
    uint64_t a = 0, b = 0;
    if (n >= 8) {
        std::memcpy(&a, s, 8);
        std::memcpy(&b, s + n - 8, 8);
    } else if (n >= 4) {
        uint32_t x, y;
        std::memcpy(&x, s, 4);
        std::memcpy(&y, s + n - 4, 4);
        a = x;
        b = y;
    } else if (n > 0) {
        a = uint64_t(uchar(s[0])) | uint64_t(uchar(s[n / 2])) << 8 | uint64_t(uchar(s[n - 1])) << 16;
    }
    uint64_t h = (a * 0x9E3779B97F4A7C15ull) ^ ((b ^ n) * 0xC2B2AE3D27D4EB4Full);
    return uint32_t(h >> 32) ^ uint32_t(h);
}

// A blank value: what Trim leaves empty (every character a control or a
// space).
inline bool Branco(const QString& v) {
    for (QChar c : v)
        if (c.unicode() > 32) return false;
    return true;
}

constexpr size_t kNomeCurto = 128;

// dd/mm/yyyy with digits where they go, and a day that exists.
bool DataCurta(const QString& v) {
    if (v.size() != 10 || v[2] != QLatin1Char('/') || v[5] != QLatin1Char('/')) return false;
    int n[10];
    for (int k : {0, 1, 3, 4, 6, 7, 8, 9}) {
        const char16_t c = v[k].unicode();
        if (c < '0' || c > '9') return false;
        n[k] = c - '0';
    }
    return QDate::isValid(n[6] * 1000 + n[7] * 100 + n[8] * 10 + n[9], n[3] * 10 + n[4], n[0] * 10 + n[1]);
}

}  // namespace

int TXmlBaseTxt2::Procura(const char* maiusculo, size_t tamanho) const {
    if (indices_.empty()) return -1;
    const size_t mascara = indices_.size() - 1;
    const uint32_t h = HashNome(maiusculo, tamanho);
    for (size_t k = h & mascara;; k = (k + 1) & mascara) {
        const uint64_t e = indices_[k];
        if (e == 0) return -1;
        if (uint32_t(e >> 32) != h) continue;
        const int coluna = int(uint32_t(e)) - 1;
        const std::string& chave = chaves_[size_t(coluna)];
        if (chave.size() != tamanho) continue;
        size_t i = 0;
        while (i < tamanho && chave[i] == maiusculo[i]) ++i;
        if (i == tamanho) return coluna;
    }
}

void TXmlBaseTxt2::DeclaraCampo(const QString& nome, int tipo) {
    Campos << nome;
    TiposCampos.push_back(tipo);
    Valores << QString();
    anteriores_.emplace_back();
    gravados_.emplace_back();
    EsqueceNomes();
    seguinte_.assign(chaves_.size() + 2, {});
    ultimaXml_ = -1;
    chaves_.push_back(nome.toUpper().toUtf8().toStdString());
    // The table rebuilt with every name (at most a quarter full); a name
    // declared twice keeps its first column.
    size_t tamanho = 16;
    while (tamanho < chaves_.size() * 4) tamanho *= 2;
    indices_.assign(tamanho, 0);
    for (size_t c = 0; c < chaves_.size(); ++c) {
        const std::string& chave = chaves_[c];
        if (Procura(chave.data(), chave.size()) >= 0) continue;
        const uint32_t h = HashNome(chave.data(), chave.size());
        for (size_t k = h & (tamanho - 1);; k = (k + 1) & (tamanho - 1))
            if (indices_[k] == 0) {
                indices_[k] = (uint64_t(h) << 32) | uint64_t(c + 1);
                break;
            }
    }
    indiceId_ = Procura("ID", 2);
}

void TXmlBaseTxt2::DefineCampos() {
    Campos.clear();
    TiposCampos.clear();
    Valores.clear();
    indices_.clear();
    chaves_.clear();
    indiceId_ = -1;
    anteriores_.clear();
    gravados_.clear();
    EsqueceNomes();
    seguinte_.assign(1, {});
    ultimaXml_ = -1;
    if (!definicao_) return;
    for (const DefCampoXml& c : definicao_->campos) DeclaraCampo(QLatin1String(c.nome), c.tipo);
    if (definicao_->nomeia == DefRegistroXml::Nomeia::Classe && definicao_->tabela)
        NomeTabela = QLatin1String(definicao_->tabela);
}

void TXmlBaseTxt2::Limpa() {
    // Most records of a note are never filled: only those that were are
    // walked.
    if (preenchido_) {
        for (QString& v : Valores) v.clear();
        preenchido_ = false;
    }
    NaoPrevistos.clear();
    Trocas.clear();
}

void TXmlBaseTxt2::EsqueceNomes() {
    for (NomeVisto& v : vistos_) v = NomeVisto();
}

int TXmlBaseTxt2::Indice(const QString& nome) const {
    const qsizetype n = nome.size();
    if (n == 0) return IndiceProcurado(nome);
    // The slot of the text's place; the same place and length there is the
    // same text, which the slot keeps alive.
    const QChar* p = nome.constData();
    NomeVisto* par = &vistos_[2 * size_t((uint64_t(reinterpret_cast<uintptr_t>(p)) * 0x9E3779B97F4A7C15ull) >> 60)];
    if (par[0].nome.constData() == p && par[0].nome.size() == n) return par[0].coluna;
    if (par[1].nome.constData() == p && par[1].nome.size() == n) {
        std::swap(par[0], par[1]);
        return par[0].coluna;
    }
    const int i = IndiceProcurado(nome);
    par[1] = std::move(par[0]);
    par[0].nome = nome;
    par[0].coluna = i;
    return i;
}

int TXmlBaseTxt2::IndiceProcurado(const QString& nome) const {
    // A name is compared upper-cased: ASCII letters in place, anything else
    // through the full upper-casing of the text.
    const qsizetype n = nome.size();
    if (size_t(n) <= kNomeCurto) {
        char maiusculo[kNomeCurto];
        const char16_t* p = reinterpret_cast<const char16_t*>(nome.constData());
        qsizetype i = 0;
        for (; i < n && p[i] < 0x80; ++i) maiusculo[i] = MaiusculaAscii(p[i]);
        if (i == n) return Procura(maiusculo, size_t(n));
    }
    const QByteArray chave = nome.toUpper().toUtf8();
    return Procura(chave.constData(), size_t(chave.size()));
}

inline int TXmlBaseTxt2::IndiceXml(const char* prefixo, const char* nome) const {
    // The column that followed the last one found, when the name is written
    // as it was then, byte for byte: the same bytes find the same column.
    // The list has a place for every column and one (the first) for none,
    // which DeclaraCampo and DefineCampos keep.
    Previsao& previsto = seguinte_[size_t(ultimaXml_ + 1)];
    if (previsto.coluna >= 0) {
        const char* q = previsto.nome.c_str();
        const char* p = prefixo;
        while (*p && *p == *q) ++p, ++q;
        if (*p == 0 && std::strcmp(nome, q) == 0) return ultimaXml_ = previsto.coluna;
    }
    const int i = IndiceXmlProcurado(prefixo, nome);
    if (i >= 0) {
        previsto.coluna = i;
        previsto.nome.assign(prefixo).append(nome);
        ultimaXml_ = i;
    }
    return i;
}

int TXmlBaseTxt2::IndiceXmlProcurado(const char* prefixo, const char* nome) const {
    char maiusculo[kNomeCurto];
    size_t n = 0;
    for (const char* p : {prefixo, nome})
        for (; *p; ++p) {
            const uchar c = uchar(*p);
            if (c >= 0x80 || n == kNomeCurto) return Indice(QString::fromUtf8(prefixo) + QString::fromUtf8(nome));
            maiusculo[n++] = MaiusculaAscii(c);
        }
    return Procura(maiusculo, n);
}

QString TXmlBaseTxt2::TextoLimpo(int i, const QString& valor) {
    // Plain ASCII without double quotes is its own clean text.
    const char16_t* p = reinterpret_cast<const char16_t*>(valor.constData());
    const qsizetype n = valor.size();
    qsizetype k = 0;
    while (k < n && p[k] < 0x80 && p[k] != u'"') ++k;
    if (k == n) return valor;
    return Cp1252(i, RetiraAspas(valor));
}

QString TXmlBaseTxt2::Cp1252(int i, const QString& valor) {
    if (text::Cp1252::canEncode(valor)) return valor;
    int trocados = 0;
    const QString r = text::Cp1252::decode(text::Cp1252::encode(valor, &trocados));
    CaracteresTrocados += trocados;
    const QString fora = text::Cp1252::unencodable(valor);
    auto t = std::find_if(Trocas.begin(), Trocas.end(), [i](const TrocaColuna& c) { return c.coluna == i; });
    if (t == Trocas.end()) Trocas.append({i, fora});
    else t->caracteres = fora;
    return r;
}

void TXmlBaseTxt2::AnotaNaoPrevisto(const QString& a, const QString& b) {
    QString linha;
    linha.reserve(5 + a.size() + 8 + b.size());
    linha.append(QLatin1StringView("cpo: ")).append(a).append(QLatin1StringView(" - vlr: ")).append(b);
    NaoPrevistos << linha;
}

void TXmlBaseTxt2::AdicionaDado(const QString& nome, const QString& valor) {
    const int i = Indice(nome);
    if (i < 0) {
        AnotaNaoPrevisto(nome, valor);
        return;
    }
    PoeValor(i, valor);
}

void TXmlBaseTxt2::PoeValor(int i, const QString& valor) {
    preenchido_ = true;
    switch (TiposCampos[size_t(i)]) {
        case TipoDecimalXml: {
            QString v = valor;
            if (!v.contains(QLatin1Char('.'))) v += QStringLiteral(".00");
            v.replace(QLatin1Char('.'), QLatin1Char(','));
            Valores[i] = Cp1252(i, v);
            break;
        }
        case TipoDataXml:
            Valores[i] = Cp1252(i, ConverteDataXml(valor));
            break;
        default: Valores[i] = TextoLimpo(i, valor); break;
    }
}

void TXmlBaseTxt2::AdicionaDadoXml(const char* prefixo, const char* nome, const char* valor, qsizetype largura) {
    const int i = IndiceXml(prefixo, nome);
    if (i >= 0 && largura == 0) {
        // The text the column was given last (plain ASCII, never empty) byte
        // for byte, up to the end of the value: the value it became.
        const Anterior& anterior = anteriores_[size_t(i)];
        if (!anterior.valor.isNull() && std::strcmp(valor, anterior.texto.c_str()) == 0) {
            preenchido_ = true;
            Valores[i] = anterior.valor;
            return;
        }
    }
    PoeTextoXml(i, prefixo, nome, valor, largura);
}

void TXmlBaseTxt2::PoeTextoXml(int i, const char* prefixo, const char* nome, const char* valor, qsizetype largura) {
    size_t n = 0;
    bool ascii = true;
    for (; valor[n]; ++n) ascii = ascii && uchar(valor[n]) < 0x80;
    const auto textoAscii = [](const char* t) {
        for (; *t; ++t)
            if (uchar(*t) >= 0x80) return false;
        return true;
    };
    if (i < 0 && ascii && textoAscii(prefixo) && textoAscii(nome)) {
        // The unmatched line of ASCII name and value, built at once.
        const size_t np = std::strlen(prefixo), nn = std::strlen(nome);
        const size_t nv = largura > 0 && n > size_t(largura) ? size_t(largura) : n;
        QString linha;
        linha.reserve(qsizetype(5 + np + nn + 8 + nv));
        for (std::string_view p : {std::string_view("cpo: "), std::string_view(prefixo, np), std::string_view(nome, nn),
                                   std::string_view(" - vlr: "), std::string_view(valor, nv)})
            linha.append(QLatin1StringView(p.data(), qsizetype(p.size())));
        NaoPrevistos << linha;
        return;
    }
    if (i < 0 || !ascii || n == 0) {
        const QString texto = QString::fromUtf8(valor, qsizetype(n));
        const QString v = largura > 0 ? texto.left(largura) : texto;
        if (i < 0) AnotaNaoPrevisto(QString::fromUtf8(prefixo) + QString::fromUtf8(nome), v);
        else PoeValor(i, v);
        return;
    }
    // Plain ASCII: every character has its code-page byte, and the value is
    // converted straight from the bytes into the one text it becomes.
    if (largura > 0 && n > size_t(largura)) n = size_t(largura);
    preenchido_ = true;
    const char* v = valor;
    Anterior& anterior = anteriores_[size_t(i)];
    if (anterior.texto.size() == n && !anterior.valor.isNull() && std::memcmp(anterior.texto.data(), v, n) == 0) {
        Valores[i] = anterior.valor;
        return;
    }
    QString r;
    switch (TiposCampos[size_t(i)]) {
        case TipoDecimalXml: {
            const bool ponto = std::memchr(v, '.', n) != nullptr;
            r = QString(qsizetype(ponto ? n : n + 3), Qt::Uninitialized);
            char16_t* d = reinterpret_cast<char16_t*>(r.data());
            for (size_t k = 0; k < n; ++k) d[k] = v[k] == '.' ? u',' : char16_t(v[k]);
            if (!ponto) {
                d[n] = u',';
                d[n + 1] = u'0';
                d[n + 2] = u'0';
            }
            break;
        }
        case TipoDataXml: {
            // As ConverteDataXml: day, month and year cut from yyyy-mm-dd.
            auto pedaco = [v, n](size_t de, size_t quantos) {
                return de >= n ? std::string_view() : std::string_view(v + de, std::min(quantos, n - de));
            };
            const std::string_view partes[] = {pedaco(8, 2), "/", pedaco(5, 2), "/", pedaco(0, 4)};
            size_t total = 0;
            for (std::string_view p : partes) total += p.size();
            r = QString(qsizetype(total), Qt::Uninitialized);
            char16_t* d = reinterpret_cast<char16_t*>(r.data());
            for (std::string_view p : partes)
                for (char c : p) *d++ = char16_t(c);
            break;
        }
        default: {
            // Without double quotes.
            size_t m = 0;
            for (size_t k = 0; k < n; ++k) m += v[k] != '"';
            r = QString(qsizetype(m), Qt::Uninitialized);
            char16_t* d = reinterpret_cast<char16_t*>(r.data());
            for (size_t k = 0; k < n; ++k)
                if (v[k] != '"') *d++ = char16_t(v[k]);
            break;
        }
    }
    anterior.texto.assign(v, n);
    anterior.valor = r;
    Valores[i] = std::move(r);
}

void TXmlBaseTxt2::AtribuiDado(const QString& nome, const QString& valor) {
    const int i = Indice(nome);
    if (i < 0) {
        AnotaNaoPrevisto(nome, valor);
        return;
    }
    preenchido_ = true;
    Valores[i] = TextoLimpo(i, valor);
}

QString TXmlBaseTxt2::PegaValor(const QString& nome) const {
    const int i = Indice(nome);
    return i < 0 ? QString() : Valores[i];
}

namespace {

// The number a numeric literal stands for, exact when its digits fit a
// 64-bit integer (18 of them); a longer fraction is rounded (half away from
// zero) to the decimals that fit, and arredondado says so. False when the
// whole part alone is longer than that, or the literal is no number.
bool NumeroDoLiteral(const QString& literal, fb::Decimal& d, bool& arredondado) {
    arredondado = false;
    const bool negativo = literal.startsWith(QLatin1Char('-'));
    const QString corpo = negativo ? literal.mid(1) : literal;
    const qsizetype ponto = corpo.indexOf(QLatin1Char('.'));
    QString inteiro = ponto < 0 ? corpo : corpo.left(ponto);
    QString fracao = ponto < 0 ? QString() : corpo.mid(ponto + 1);
    while (inteiro.size() > 1 && inteiro.startsWith(QLatin1Char('0'))) inteiro.remove(0, 1);
    constexpr qsizetype kAlgarismos = 18;
    if (inteiro.size() > kAlgarismos) return false;
    bool sobe = false;
    if (inteiro.size() + fracao.size() > kAlgarismos) {
        const qsizetype manter = kAlgarismos - inteiro.size();
        sobe = fracao[manter] >= QLatin1Char('5');
        fracao.truncate(manter);
        arredondado = true;
    }
    const QString digitos = inteiro + fracao;
    bool ok = true;
    qint64 n = digitos.isEmpty() ? 0 : digitos.toLongLong(&ok);
    if (!ok) return false;
    if (sobe) ++n;  // below 10^18: no overflow
    d.value = negativo ? -n : n;
    d.scale = -int(fracao.size());
    return true;
}

}  // namespace

// As NumeroDoLiteral gives it for the value's literal (TrataNumeroFirebird),
// built without the literal's text.
bool NumeroDoValorXml(const QString& valor, fb::Decimal& d, bool& arredondado) {
    arredondado = false;
    constexpr size_t kAlgarismos = 18;
    // The whole part without its leading zeros (one kept) and the fraction:
    // how many digits each has, and the first ones, as many as can count.
    char inteiro[kAlgarismos + 1], fracao[kAlgarismos + 1];
    size_t nInteiro = 0, nFracao = 0;
    bool negativo = false, temDigito = false, temVirgula = false;
    for (QChar c : valor) {
        const char16_t u = c.unicode();
        if (u >= '0' && u <= '9') {
            temDigito = true;
            if (temVirgula) {
                if (nFracao <= kAlgarismos) fracao[nFracao] = char(u);
                ++nFracao;
            } else if (nInteiro == 1 && inteiro[0] == '0') {
                inteiro[0] = char(u);
            } else {
                if (nInteiro <= kAlgarismos) inteiro[nInteiro] = char(u);
                ++nInteiro;
            }
        } else if (u == ',') {
            // Two decimal commas: the literal routine's own refusal.
            if (temVirgula) TrataNumeroFirebird(valor);
            temVirgula = true;
        } else if (u == '-' && !temDigito && !temVirgula) {
            negativo = true;
        }
    }
    if (!temDigito) {
        d = fb::Decimal{0, 0};
        return true;
    }
    if (nInteiro > kAlgarismos) return false;
    bool sobe = false;
    if (nInteiro + nFracao > kAlgarismos) {
        const size_t manter = kAlgarismos - nInteiro;
        sobe = fracao[manter] >= '5';
        nFracao = manter;
        arredondado = true;
    }
    qint64 n = 0;
    for (size_t k = 0; k < nInteiro; ++k) n = n * 10 + (inteiro[k] - '0');
    for (size_t k = 0; k < nFracao; ++k) n = n * 10 + (fracao[k] - '0');
    if (sobe) ++n;  // below 10^18: no overflow
    d.value = negativo ? -n : n;
    d.scale = -int(nFracao);
    return true;
}

bool NumeroCurtoXml(const QString& valor, fb::Decimal& d) {
    // At most 18 characters: at most 18 digits, whose number fits.
    const qsizetype n = valor.size();
    if (n == 0 || n > 18) return false;
    const char16_t* p = reinterpret_cast<const char16_t*>(valor.constData());
    const char16_t* const fim = p + n;
    uint64_t numero = 0;
    for (; p < fim; ++p) {
        const unsigned a = unsigned(*p) - u'0';
        if (a > 9) break;
        numero = numero * 10 + a;
    }
    int escala = 0;
    if (p < fim) {
        if (*p != u',') return false;
        const char16_t* const fracao = ++p;
        for (; p < fim; ++p) {
            const unsigned a = unsigned(*p) - u'0';
            if (a > 9) return false;
            numero = numero * 10 + a;
        }
        escala = -int(fim - fracao);
    }
    d.value = int64_t(numero);
    d.scale = escala;
    return true;
}

QString LiteralCampoXml(int tipo, const QString& valor) {
    switch (tipo) {
        case TipoDataXml: return TrataDataFirebird(valor);
        case TipoDecimalXml:
        case TipoInteiroXml: return TrataNumeroFirebird(valor);
        default: return TrataStringFirebird(TrocaApostrofos(valor));
    }
}

QString TXmlBaseTxt2::LiteralDaColuna(qsizetype i, bool& dataIlegivel) const {
    dataIlegivel = false;
    try {
        return LiteralCampoXml(TiposCampos[size_t(i)], Valores[i]);
    } catch (const std::exception&) {
        // A date that cannot be read is stored as NULL and named in the
        // file's log; any other failure is the row's.
        if (TiposCampos[size_t(i)] != TipoDataXml) throw;
        dataIlegivel = true;
        return QStringLiteral("NULL");
    }
}

void TXmlBaseTxt2::MontaInsert(const QString& idNota) {
    AdicionaDado(QStringLiteral("Id"), idNota);
    MontaLinhasSql();
}

void TXmlBaseTxt2::MontaLinhasSql() {
    LinhasSql.clear();
    literais_.clear();
    datasIlegiveis_.clear();
    LinhasSql << QStringLiteral("INSERT INTO ") + NomeTabela + QStringLiteral(" ( ");
    const qsizetype n = Campos.size();
    for (qsizetype i = 0; i < n; ++i) LinhasSql << (i + 1 < n ? Campos[i] + QLatin1Char(',') : Campos[i]);
    LinhasSql << QStringLiteral(" ) values ( ");
    for (qsizetype i = 0; i < n; ++i) {
        bool ilegivel = false;
        literais_ << LiteralDaColuna(i, ilegivel);
        if (ilegivel) datasIlegiveis_ << i;
        LinhasSql << (i + 1 < n ? literais_.last() + QLatin1Char(',') : literais_.last());
    }
    LinhasSql << QStringLiteral(" ); ");
}

std::vector<fb::Value> TXmlBaseTxt2::ValoresDosLiterais(const QStringList& literais, const QList<qsizetype>& ilegiveis,
                                                        QStringList& avisos) const {
    // What the row stores is what its literal stands for: the text between
    // the apostrophes (apostrophes never remain inside: text values lose
    // them, dates have none) or the exact number.
    std::vector<fb::Value> r;
    r.reserve(size_t(literais.size()));
    for (qsizetype i = 0; i < literais.size(); ++i) {
        const QString& l = literais[i];
        if (Trim(l) == QLatin1String("NULL")) {
            r.push_back(fb::Value());
        } else if (l.startsWith(QLatin1Char('\''))) {
            r.push_back(fb::Value(l.mid(1, l.size() - 2)));
        } else {
            fb::Decimal d;
            bool arredondado = false;
            if (!NumeroDoLiteral(l, d, arredondado))
                throw std::runtime_error(
                    (NomeTabela + QLatin1Char('.') + Campos[i] + QStringLiteral(": número grande demais: ") + Valores[i])
                        .toStdString());
            if (arredondado)
                avisos << NomeTabela + QLatin1Char('.') + Campos[i] + QStringLiteral(": número ") + Valores[i] +
                              QStringLiteral(" arredondado em ") + QString::number(-d.scale) + QStringLiteral(" decimais");
            r.push_back(fb::Value(d));
        }
    }
    for (qsizetype i : ilegiveis)
        avisos << NomeTabela + QLatin1Char('.') + Campos[i] + QStringLiteral(": data ilegível '") + Valores[i] +
                      QStringLiteral("' gravada como NULL");
    return r;
}

std::vector<fb::Value> TXmlBaseTxt2::ValoresGravados(QStringList& avisos) const {
    // Each value straight from the one held, as its literal would give it
    // (ValoresDosLiterais), without building the literal's text; only the
    // rare dates go through their literal.
    // Every value null to begin with; each one set is built in its place.
    const qsizetype n = Campos.size();
    std::vector<fb::Value> r(static_cast<size_t>(n));
    QList<qsizetype> ilegiveis;
    const QString* valores = Valores.constData();
    if (gravados_.size() != size_t(n)) gravados_.assign(size_t(n), {});
    for (qsizetype i = 0; i < n; ++i) {
        const QString& v = valores[i];
        Gravado& antes = gravados_[size_t(i)];
        if (!v.isEmpty() && antes.fonte.constData() == v.constData() && antes.fonte.size() == v.size()) {
            fb::Value::Storage& valor = r[size_t(i)].storage();
            if (antes.numero) valor.emplace<fb::Decimal>(antes.decimal);
            else valor.emplace<QString>(antes.texto);
            continue;
        }
        const int tipo = TiposCampos[size_t(i)];
        if (tipo != TipoDataXml && Branco(v)) continue;

        fb::Value::Storage& valor = r[size_t(i)].storage();
        // Whether the value stored is the one its text always gives, with no
        // warning.
        bool guarda = true;
        switch (tipo) {
            case TipoDecimalXml:
            case TipoInteiroXml: {
                fb::Decimal d;
                bool arredondado = false;
                if (!NumeroCurtoXml(v, d) && !NumeroDoValorXml(v, d, arredondado))
                    throw std::runtime_error(
                        (NomeTabela + QLatin1Char('.') + Campos[i] + QStringLiteral(": número grande demais: ") + v)
                            .toStdString());
                if (arredondado) {
                    avisos << NomeTabela + QLatin1Char('.') + Campos[i] + QStringLiteral(": número ") + v +
                                  QStringLiteral(" arredondado em ") + QString::number(-d.scale) +
                                  QStringLiteral(" decimais");
                    guarda = false;
                }
                valor.emplace<fb::Decimal>(d);
                break;
            }
            case TipoDataXml: {
                // A valid dd/mm/yyyy, as the reader holds dates, is what its
                // literal holds between the apostrophes: the date routine's
                // mm/dd/yyyy. Anything else goes through the literal.
                if (DataCurta(v)) {
                    valor.emplace<QString>(DataTextoFirebird(v));
                    break;
                }
                guarda = false;
                bool ilegivel = false;
                const QString l = LiteralDaColuna(i, ilegivel);
                if (ilegivel) ilegiveis << i;
                if (Trim(l) != QLatin1String("NULL")) valor.emplace<QString>(l.mid(1, l.size() - 2));
                break;
            }
            default:
                // The literal's apostrophes become blanks.
                if (std::find(v.cbegin(), v.cend(), QLatin1Char('\'')) != v.cend())
                    valor.emplace<QString>(TrocaApostrofos(v));
                else
                    valor.emplace<QString>(v);
                break;
        }
        if (guarda) {
            antes.fonte = v;
            if (const fb::Decimal* d = std::get_if<fb::Decimal>(&valor)) {
                antes.numero = true;
                antes.decimal = *d;
            } else {
                antes.numero = false;
                antes.texto = std::get<QString>(valor);
            }
        }
    }
    // Read-only: walking the list must not detach it, once for every row.
    for (qsizetype i : std::as_const(ilegiveis))
        avisos << NomeTabela + QLatin1Char('.') + Campos[i] + QStringLiteral(": data ilegível '") + Valores[i] +
                      QStringLiteral("' gravada como NULL");
    return r;
}

bool TXmlBaseTxt2::GravaDadosSql(SinkLinhasXml& sink) {
    try {
        const QString id = sink.IdNotaAtual();
        if (indiceId_ >= 0) {
            PoeValor(indiceId_, id);
        } else {
            // The unmatched line of the note's Id, built once for every
            // record of the note that has no ID column.
            thread_local QString idDaLinha, linhaId;
            if (linhaId.isNull() || id != idDaLinha) {
                idDaLinha = id;
                linhaId.clear();
                AnotaNaoPrevisto(QStringLiteral("Id"), id);
                linhaId = NaoPrevistos.last();
            } else {
                NaoPrevistos << linhaId;
            }
        }
        QStringList avisos;
        sink.EntregaLinha(NomeTabela, Campos, TiposCampos, ValoresGravados(avisos), avisos);
        // The row is stored: the texts it holds with '?' are named (a column
        // given a clean text since is not).
        for (const TrocaColuna& t : Trocas)
            if (Valores[t.coluna].contains(QLatin1Char('?')))
                sink.AvisaTroca(NomeTabela, Campos[t.coluna], t.caracteres, avisos);
        Trocas.clear();
        sink.Avisa(avisos);
    } catch (const ErroGravacaoXml&) {
        throw;
    } catch (const std::exception& e) {
        // The statement's text, only for the report of a row refused.
        const QString mensagem = MensagemDaFalhaXml(e);
        try {
            MontaLinhasSql();
        } catch (const std::exception&) {
        }
        throw ErroGravacaoXml(NomeTabela, LinhasSql, mensagem);
    }
    return true;
}

bool TXmlBaseTxt2::GravaDados() {
    try {
        MontaInsert();
        if (!ArquivoTexto)
            throw std::runtime_error("erro em TXmlTxtNota::GravaDados( : arquivo FILE* não foi aberto\n");
        *ArquivoTexto << "\n\n" << LinhasSql.join(QStringLiteral("\r\n")) << "\n\n";
    } catch (const std::exception& e) {
        ui::dialogs().Message(QStringLiteral("erro TXmlBaseTxt2::GravaDadosSql:\ncomando sql: \nerro: ") +
                              MensagemDaFalhaXml(e) + QLatin1Char('\n'));
        return false;
    }
    return true;
}
