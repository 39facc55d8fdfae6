#include "xml/LeituraXml.h"

#include "text/Cp1252.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>

namespace xml {

namespace {

// Where the first byte that breaks UTF-8 stands (an overlong form, a
// surrogate, a sequence cut short or past U+10FFFF included); -1 when every
// byte is in place.
qsizetype PrimeiroByteForaDoUtf8(const QByteArray& bytes) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        // Eight ASCII bytes at a time: a note is nearly all ASCII.
        while (n - i >= 8) {
            uint64_t oito;
            std::memcpy(&oito, b + i, 8);
            if (oito & 0x8080808080808080ull) break;
            i += 8;
        }
        if (i == n) break;
        const unsigned c = b[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int seguintes = 0;
        unsigned minimo = 0, ponto = 0;
        if (c >= 0xC2 && c <= 0xDF) seguintes = 1, minimo = 0x80, ponto = c & 0x1F;
        else if (c >= 0xE0 && c <= 0xEF) seguintes = 2, minimo = 0x800, ponto = c & 0x0F;
        else if (c >= 0xF0 && c <= 0xF4) seguintes = 3, minimo = 0x10000, ponto = c & 0x07;
        else return i;
        for (int k = 1; k <= seguintes; ++k) {
            if (i + k >= n || (b[i + k] & 0xC0) != 0x80) return i;
            ponto = (ponto << 6) | (b[i + k] & 0x3F);
        }
        if (ponto < minimo || ponto > 0x10FFFF || (ponto >= 0xD800 && ponto <= 0xDFFF)) return i;
        i += seguintes + 1;
    }
    return -1;
}

// The blanks of the declaration: ASCII space, tab, line feed, vertical tab,
// form feed and carriage return.
bool EspacoXml(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The encoding the text's declaration names, as written, looked for in its
// first 300 bytes alone: blanks, "<?xml", and up to the first '>', which a
// '?' must come right before; in it, the first "encoding" followed by
// blanks, '=', blanks and a name of at least one character between quotes
// (either kind, each side). None when there is no such declaration or it
// names nothing.
std::optional<QByteArrayView> CodificacaoDeclarada(const QByteArray& bytes) {
    const char* b = bytes.constData();
    const qsizetype n = std::min<qsizetype>(bytes.size(), 300);
    qsizetype i = 0;
    while (i < n && EspacoXml(b[i])) ++i;
    if (n - i < 5 || std::memcmp(b + i, "<?xml", 5) != 0) return std::nullopt;
    const qsizetype corpo = i + 5;
    const void* maior = std::memchr(b + corpo, '>', size_t(n - corpo));
    if (!maior) return std::nullopt;
    const qsizetype fim = static_cast<const char*>(maior) - b;  // the '>'
    if (fim - 1 < corpo || b[fim - 1] != '?') return std::nullopt;
    const auto aspa = [](char c) { return c == '"' || c == '\''; };
    static constexpr char kChave[] = "encoding";
    constexpr qsizetype kTamanho = sizeof kChave - 1;
    for (qsizetype k = 0; k + kTamanho <= fim; ++k) {
        if (std::memcmp(b + k, kChave, size_t(kTamanho)) != 0) continue;
        qsizetype j = k + kTamanho;
        while (j < fim && EspacoXml(b[j])) ++j;
        if (j >= fim || b[j] != '=') continue;
        ++j;
        while (j < fim && EspacoXml(b[j])) ++j;
        if (j >= fim || !aspa(b[j])) continue;
        const qsizetype valor = ++j;
        while (j < fim && !aspa(b[j])) ++j;
        if (j >= fim || j == valor) continue;
        return QByteArrayView(b + valor, j - valor);
    }
    return std::nullopt;
}

unsigned OpcoesDoParser(NosXml nos) {
    // parse_default leaves the DOCTYPE out (parse_doctype not set) and
    // resolves only the five predefined entities and character references.
    unsigned opcoes = pugi::parse_default | pugi::parse_declaration;
    if (nos == NosXml::ComComentarios) opcoes |= pugi::parse_comments | pugi::parse_pi;
    return opcoes;
}

ResultadoXml Carrega(pugi::xml_document& doc, const QByteArray& dados, pugi::xml_encoding codificacao, NosXml nos) {
    ResultadoXml r;
    const pugi::xml_parse_result lido =
        doc.load_buffer(dados.constData(), size_t(dados.size()), OpcoesDoParser(nos), codificacao);
    r.ok = bool(lido);
    if (!r.ok) {
        r.mensagem = QString::fromUtf8(lido.description());
        r.posicao = lido.offset;
    }
    return r;
}

}  // namespace

// A text declared in windows-1252 or ISO-8859-1 (and without a byte-order
// mark) is converted to UTF-8 with the program's code page first. So is a
// text that says it is UTF-8 (by its declaration, or by declaring no
// encoding) while its bytes are not: such files come from programs that
// write the code page and copy the usual declaration; the warning names the
// cause and the first byte out of place. Anything else is left to the parser.
QByteArray BytesParaParser(const QByteArray& bytes, pugi::xml_encoding& codificacao, QString& aviso) {
    codificacao = pugi::encoding_auto;
    aviso.clear();
    if (bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) return bytes;
    // Two-byte texts without a mark (a NUL among the first characters) are
    // the parser's to recognise.
    if (std::memchr(bytes.constData(), 0, size_t(std::min<qsizetype>(bytes.size(), 4)))) return bytes;
    const std::optional<QByteArrayView> escrito = CodificacaoDeclarada(bytes);
    const QString declarado = escrito ? QString::fromLatin1(*escrito) : QString();
    const QString nome = declarado.toUpper();
    static const QStringList umByte{"WINDOWS-1252", "CP1252", "ISO-8859-1", "ISO8859-1", "LATIN1", "LATIN-1"};
    if (umByte.contains(nome)) {
        codificacao = pugi::encoding_utf8;
        return text::Cp1252::decode(bytes).toUtf8();
    }
    if (!nome.isEmpty() && nome != QLatin1String("UTF-8") && nome != QLatin1String("UTF8")) return bytes;
    const qsizetype fora = PrimeiroByteForaDoUtf8(bytes);
    if (fora < 0) return bytes;
    aviso = (nome.isEmpty() ? QStringLiteral("arquivo sem codificação declarada (vale UTF-8)")
                            : QStringLiteral("arquivo declarado ") + declarado) +
            QStringLiteral(" com bytes que não são UTF-8 (o primeiro na posição ") + QString::number(fora) +
            QStringLiteral("): lido como Windows-1252");
    codificacao = pugi::encoding_utf8;
    return text::Cp1252::decode(bytes).toUtf8();
}

ResultadoXml CarregaXml(pugi::xml_document& doc, const QByteArray& bytes, NosXml nos) {
    pugi::xml_encoding codificacao;
    QString aviso;
    const QByteArray dados = BytesParaParser(bytes, codificacao, aviso);
    ResultadoXml r = Carrega(doc, dados, codificacao, nos);
    r.avisoCodificacao = aviso;
    return r;
}

ResultadoXml CarregaTextoXml(pugi::xml_document& doc, const QString& texto, NosXml nos) {
    const QString semMarca = texto.startsWith(QChar(0xFEFF)) ? texto.mid(1) : texto;
    return Carrega(doc, semMarca.toUtf8(), pugi::encoding_utf8, nos);
}

bool EhElementoTexto(const pugi::xml_node& node) {
    if (node.type() != pugi::node_element) return false;
    const pugi::xml_node primeiro = node.first_child();
    if (!primeiro || primeiro.next_sibling()) return false;
    return primeiro.type() == pugi::node_pcdata || primeiro.type() == pugi::node_cdata;
}

QString TextoDoElemento(const pugi::xml_node& node) {
    return EhElementoTexto(node) ? QString::fromUtf8(node.first_child().value()) : QString();
}

QString NomeDoNo(const pugi::xml_node& node) {
    switch (node.type()) {
        case pugi::node_pcdata: return QStringLiteral("#text");
        case pugi::node_cdata: return QStringLiteral("#cdata-section");
        case pugi::node_comment: return QStringLiteral("#comment");
        default: return QString::fromUtf8(node.name());
    }
}

QStringList PegaAtributos(const pugi::xml_node& no) {
    QStringList lista;
    for (pugi::xml_attribute a = no.first_attribute(); a; a = a.next_attribute())
        lista << QString::fromUtf8(a.name()) + QLatin1Char('=') + QString::fromUtf8(a.value());
    return lista;
}

QString AtributoDaDeclaracao(const pugi::xml_document& doc, const char* nome) {
    for (pugi::xml_node n = doc.first_child(); n; n = n.next_sibling())
        if (n.type() == pugi::node_declaration) return QString::fromUtf8(n.attribute(nome).value());
    return {};
}

std::vector<pugi::xml_node> ElementosDoTopo(const pugi::xml_document& doc) {
    std::vector<pugi::xml_node> r;
    for (pugi::xml_node n = doc.first_child(); n; n = n.next_sibling())
        if (n.type() == pugi::node_element) r.push_back(n);
    return r;
}

}  // namespace xml
