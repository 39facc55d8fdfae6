#include "tools/danfe/nfe/LmqNFeNotasFiscais.h"
#include "common/RotinasgeraisArquivos.h"

#include "tools/danfe/nfe/LmqNFeDocumento.h"
#include "tools/danfe/nfe/lmqAuxiliar.h"
#include "xml/LeituraXml.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>


namespace lumarquete {

namespace {

const QString kDeclaracaoUtf8 = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");

QString Digitos(const QString& s) {
    QString r;
    for (const QChar c : s)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) r += c;
    return r;
}

// Whether the bytes are all below 0x80.
bool SoAscii(const char* b, qsizetype n) {
    std::uint64_t alto = 0;
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t palavra;
        std::memcpy(&palavra, b + i, 8);
        alto |= palavra;
    }
    for (; i < n; ++i) alto |= static_cast<unsigned char>(b[i]);
    return (alto & 0x8080808080808080ULL) == 0;
}

// Where the element whose name stands at `nome` in `b` ends, when its bytes
// are those pugixml's raw print writes for it: tags without blanks but the
// one before each attribute, double quotes, no empty element written with
// an end tag, texts that are not blank with only the entities the print
// writes (&amp; &lt; &gt; in a text, &amp; &lt; &quot; in an attribute),
// no carriage return or other control character but a text's tab and line
// feed, nothing but elements and texts. -1 when they are not.
// `assinatura`: whether a tag opens with "<signature" without regard to
// case, as XmlEstaAssinado looks for it (a "<" stands only where a tag
// opens); uncertain where a name has other than ASCII in its first nine
// bytes.
enum class Assinatura : std::uint8_t { Nao, Sim, Incerta };
qsizetype FimDoElementoComoImpresso(const char* b, qsizetype n, qsizetype nome, Assinatura& assinatura) {
    assinatura = Assinatura::Nao;
    // What stops the scan of a text, a name and an attribute's value.
    enum : std::uint8_t { kTexto = 1, kNome = 2, kValor = 4 };
    static const auto classes = [] {
        std::array<std::uint8_t, 256> c{};
        for (int k = 0; k < 0x20; ++k) c[std::size_t(k)] = kTexto | kNome | kValor;
        c['\t'] = c['\n'] = kNome | kValor;
        for (const unsigned char k : {'<', '&'}) c[k] = kTexto | kNome | kValor;
        c['>'] = kTexto | kNome;
        c['"'] = kNome | kValor;
        for (const unsigned char k : {' ', '/', '=', '\'', '!', '?'}) c[k] |= kNome;
        return c;
    }();
    const auto para = [&](qsizetype i, std::uint8_t classe) {
        while (i < n && !(classes[static_cast<unsigned char>(b[i])] & classe)) ++i;
        return i;
    };
    // The entity at i, when the print writes it so: its length, else 0.
    const auto entidade = [&](qsizetype i, bool atributo) -> qsizetype {
        const auto e = [&](const char* t, qsizetype k) { return i + k <= n && std::memcmp(b + i, t, size_t(k)) == 0; };
        if (e("&amp;", 5)) return 5;
        if (e("&lt;", 4)) return 4;
        if (!atributo && e("&gt;", 4)) return 4;
        if (atributo && e("&quot;", 6)) return 6;
        return 0;
    };
    if (nome < 1 || b[nome - 1] != '<') return -1;
    int nivel = 0;
    qsizetype i = nome - 1;
    while (i < n) {
        // A tag at i.
        if (b[i] != '<' || i + 1 >= n) return -1;
        if (b[i + 1] == '/') {
            const qsizetype k = para(i + 2, kNome);
            if (k >= n || b[k] != '>' || k == i + 2) return -1;
            i = k + 1;
            if (--nivel == 0) return i;
        } else {
            qsizetype k = para(i + 1, kNome);
            if (k == i + 1 || k >= n) return -1;
            // A first letter of ASCII other than s rules the tag out.
            const auto primeira = static_cast<unsigned char>(b[i + 1]);
            if (assinatura != Assinatura::Sim && (primeira >= 0x80 || (primeira | 0x20) == 's')) {
                static constexpr char kAssinatura[] = "signature";
                const qsizetype olhados = std::min<qsizetype>(k - (i + 1), 9);
                bool igual = olhados == 9;
                for (qsizetype c = 0; c < olhados; ++c) {
                    const auto letra = static_cast<unsigned char>(b[i + 1 + c]);
                    if (letra >= 0x80) {
                        assinatura = Assinatura::Incerta;
                        igual = false;
                        break;
                    }
                    igual = igual && (letra | 0x20) == static_cast<unsigned char>(kAssinatura[c]);
                }
                if (igual) assinatura = Assinatura::Sim;
            }
            while (b[k] == ' ') {
                const qsizetype inicio = k + 1;
                k = para(inicio, kNome);
                if (k == inicio || k + 1 >= n || b[k] != '=' || b[k + 1] != '"') return -1;
                k += 2;
                for (;;) {
                    k = para(k, kValor);
                    if (k >= n) return -1;
                    if (b[k] == '"') break;
                    const qsizetype t = b[k] == '&' ? entidade(k, true) : 0;
                    if (t == 0) return -1;
                    k += t;
                }
                if (++k >= n) return -1;
            }
            if (b[k] == '/') {
                if (k + 1 >= n || b[k + 1] != '>') return -1;
                i = k + 2;
                if (nivel == 0) return i;
            } else if (b[k] == '>') {
                i = k + 1;
                ++nivel;
                if (i + 1 < n && b[i] == '<' && b[i + 1] == '/') return -1;
            } else {
                return -1;
            }
        }
        // The text up to the next tag: not blank, if any.
        const qsizetype inicio = i;
        for (;;) {
            i = para(i, kTexto);
            if (i >= n || b[i] == '<') break;
            const qsizetype t = b[i] == '&' ? entidade(i, false) : 0;
            if (t == 0) return -1;
            i += t;
        }
        qsizetype k = inicio;
        while (k < i && (b[k] == ' ' || b[k] == '\t' || b[k] == '\n')) ++k;
        if (k == i && i > inicio) return -1;
    }
    return -1;
}

// The note's envelope (nfeProc or procNFe) or, outside one, its NFe, as
// the parser reads it, with the UTF-8 declaration in front (an element's
// text never starts with one of its own).
// And whether it holds a signature (XmlEstaAssinado).
QString TextoDaNota(const NotaNfeXml& n, const QByteArray* lidos, bool& assinado) {
    const pugi::xml_node& pai = n.envelope;
    const bool envelope = bool(pai);
    // The bytes read, where they are what the print would write.
    if (lidos) {
        const pugi::xml_node no = envelope ? pai : n.nfe;
        const ptrdiff_t nome = no.offset_debug();
        const std::size_t tamanho = std::strlen(no.name());
        const auto depois = [&](qsizetype i) { return (*lidos)[i] == ' ' || (*lidos)[i] == '/' || (*lidos)[i] == '>'; };
        if (nome > 0 && nome + qsizetype(tamanho) < lidos->size() &&
            std::memcmp(lidos->constData() + nome, no.name(), tamanho) == 0 && depois(qsizetype(nome + tamanho))) {
            Assinatura assinatura = Assinatura::Nao;
            const qsizetype fim = FimDoElementoComoImpresso(lidos->constData(), lidos->size(), qsizetype(nome), assinatura);
            if (fim > 0) {
                const char* inicio = lidos->constData() + nome - 1;
                const qsizetype tamanho = fim - (nome - 1);
                // Plain ASCII (nearly every note) is its own text byte for
                // byte: widened once into a text of its final size.
                QString texto;
                if (SoAscii(inicio, tamanho)) {
                    texto.reserve(kDeclaracaoUtf8.size() + tamanho);
                    texto.append(kDeclaracaoUtf8).append(QLatin1StringView(inicio, tamanho));
                } else {
                    texto = kDeclaracaoUtf8 + QString::fromUtf8(inicio, tamanho);
                }
                assinado = assinatura == Assinatura::Incerta ? XmlEstaAssinado(texto) : assinatura == Assinatura::Sim;
                return texto;
            }
        }
    }
    struct Escritor : pugi::xml_writer {
        QByteArray bytes;
        void write(const void* data, size_t size) override { bytes.append(static_cast<const char*>(data), qsizetype(size)); }
    } escritor;
    escritor.bytes.reserve(16384);
    escritor.bytes.append(kDeclaracaoUtf8.toUtf8());
    (envelope ? pai : n.nfe).print(escritor, "", pugi::format_raw, pugi::encoding_utf8);
    const QString texto = QString::fromUtf8(escritor.bytes);
    assinado = XmlEstaAssinado(texto);
    return texto;
}

// What the key, the Id and the protocol say of each other, and what the
// reader could not convert.
QStringList AvisosDaNota(const NotaNfeXml& n, const TNFe& nfe, const std::vector<TAvisoLeitura>& leitura) {
    QStringList a = n.avisos;
    const QString chave = Digitos(n.chave);
    if (chave.size() != 44)
        a << QStringLiteral("chave de acesso ") + n.chave + QStringLiteral(" não tem 44 algarismos (tem ") +
                 QString::number(chave.size()) + QLatin1Char(')');
    // The check digit: 44 digits whose last is the modulus-11 digit of the
    // others.
    if (chave.size() == 44) {
        const int dv = DigitoChaveNfe(chave);
        if (dv != chave.right(1).toInt())
            a << QStringLiteral("chave de acesso ") + chave + QStringLiteral(": dígito verificador ") + chave.right(1) +
                     QStringLiteral(", calculado ") + QString::number(dv);
    } else {
        a << QStringLiteral("chave de acesso ") + n.chave + QStringLiteral(": dígito verificador que não se pode conferir");
    }
    // The model the key's digits say, against mod when the note has one.
    if (chave.size() >= 22 && nfe.Ide.modelo != 0 && chave.mid(20, 2) != QString::number(nfe.Ide.modelo))
        a << QStringLiteral("chave de acesso ") + n.chave + QStringLiteral(" diz modelo ") + chave.mid(20, 2) +
                 QStringLiteral(", a nota diz ") + QString::number(nfe.Ide.modelo);
    // The receipt prints the QR code as written; one naming another note's
    // key is said.
    static const QRegularExpression chaveQr(QStringLiteral("(?:[?&|]p=|chNFe=)(\\d{44})"));
    const QRegularExpressionMatch qr = chaveQr.match(nfe.infNFeSupl.qrCode);
    if (qr.hasMatch() && chave.size() == 44 && qr.captured(1) != chave)
        a << QStringLiteral("QR Code com a chave ") + qr.captured(1) + QStringLiteral(", que não é a da nota (") + chave +
                 QStringLiteral("): impresso como está no XML");
    if (!n.chaveProtocolo.isEmpty() && n.chaveProtocolo != n.chave)
        a << QStringLiteral("Id ") + n.id + QStringLiteral(" difere da chave do protocolo ") + n.chaveProtocolo;
    for (const TAvisoLeitura& w : leitura)
        a << QStringLiteral("<") + w.elemento + QStringLiteral("> \"") + w.texto + QStringLiteral("\": ") + w.motivo;
    return a;
}

// Whether the parser was given these bytes as they are: no byte-order mark
// or two-byte text, nothing converted before the parse.
bool LidosComoSao(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") ||
        bytes.left(4).contains('\0'))
        return false;
    // Plain ASCII is the same bytes in every encoding the XML layer
    // converts from.
    if (SoAscii(bytes.constData(), bytes.size())) return true;
    pugi::xml_encoding codificacao;
    QString aviso;
    const QByteArray dados = xml::BytesParaParser(bytes, codificacao, aviso);
    return codificacao == pugi::encoding_auto && dados.constData() == bytes.constData();
}

// Whether the prolog of the text (what stands before its first element)
// holds a document type declaration. Comments and processing instructions
// are passed over; NUL bytes (a text in UTF-16) are not looked at. A prolog
// is short: its first 64 KiB are looked at.
bool TemDoctype(const QByteArray& bytes) {
    const qsizetype olhados = std::min<qsizetype>(bytes.size(), 65536);
    // Without a NUL byte (a text of one byte a character) the bytes are
    // looked at where they are; otherwise a copy without the NUL bytes.
    QByteArray t;
    if (std::memchr(bytes.constData(), '\0', std::size_t(olhados)) == nullptr) {
        t = QByteArray::fromRawData(bytes.constData(), olhados);
    } else {
        t.reserve(olhados);
        for (qsizetype k = 0; k < olhados; ++k)
            if (bytes[k] != '\0') t += bytes[k];
    }
    qsizetype i = t.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (i < t.size()) {
        const char c = t[i];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || uchar(c) >= 0x80) {
            ++i;
            continue;
        }
        if (c != '<') return false;
        if (t.mid(i, 9).compare("<!DOCTYPE", Qt::CaseInsensitive) == 0) return true;
        const char* fim = t.mid(i, 4) == "<!--" ? "-->" : t.mid(i, 2) == "<?" ? "?>" : nullptr;
        if (!fim) return false;
        const qsizetype f = t.indexOf(fim, i + 2);
        if (f < 0) return false;
        i = f + qsizetype(std::strlen(fim));
    }
    return false;
}

// A text the XML layer could not read, or one with a document type: the
// outcome says so, with the layer's message and position.
bool Recusado(const QByteArray& bytes, const xml::ResultadoXml& lido, TResultadoCargaNFe& resultado) {
    if (TemDoctype(bytes)) {
        resultado.dtd = true;
        return true;
    }
    if (lido) return false;
    resultado.xmlInvalido = true;
    resultado.mensagem = lido.mensagem;
    resultado.posicao = lido.posicao;
    return true;
}

// A file of many notes, each in its envelope, under one element that holds
// nothing else: the envelopes' places in the bytes, found without building
// the file's tree. False for any other file (one note, a note without
// envelope, an event beside the notes, an encoding other than UTF-8, a
// document type, text between the envelopes, what does not close): that
// one is read whole, as before.
class PartesDoLote {
public:
    explicit PartesDoLote(const QByteArray& b) : b_(b) {}

    bool Encontra(std::vector<std::pair<qsizetype, qsizetype>>& partes, QByteArray& raiz) {
        if (b_.startsWith("\xEF\xBB\xBF")) i_ = 3;
        brancos();
        if (b_.mid(i_, 5) == "<?xml") {
            const qsizetype fim = b_.indexOf("?>", i_);
            if (fim < 0) return false;
            const QByteArray declaracao = b_.mid(i_, fim - i_).toLower();
            const qsizetype enc = declaracao.indexOf("encoding");
            if (enc >= 0 && !declaracao.mid(enc).contains("utf-8")) return false;
            i_ = fim + 2;
        }
        if (!brancosEComentarios() || !em('<')) return false;
        raiz = nome(i_ + 1);
        if (raiz.isEmpty() || envelope(raiz) || local(raiz) == "NFE") return false;
        if (!fimDaMarca(false)) return false;
        for (;;) {
            if (!brancosEComentarios() || !em('<')) return false;
            if (b_.mid(i_, 2) == "</") {
                if (nome(i_ + 2) != raiz) return false;
                const qsizetype fim = b_.indexOf('>', i_);
                if (fim < 0) return false;
                i_ = fim + 1;
                return brancosEComentarios() && i_ == b_.size() && partes.size() > 1;
            }
            if (!envelope(nome(i_ + 1))) return false;
            const qsizetype inicio = i_;
            if (!elemento()) return false;
            partes.emplace_back(inicio, i_ - inicio);
        }
    }

private:
    static QByteArray local(const QByteArray& n) { return n.mid(n.lastIndexOf(':') + 1).toUpper(); }
    static bool envelope(const QByteArray& n) { return local(n) == "NFEPROC" || local(n) == "PROCNFE"; }
    bool em(char c) const { return i_ < b_.size() && b_[i_] == c; }
    void brancos() {
        while (i_ < b_.size() && (b_[i_] == ' ' || b_[i_] == '\t' || b_[i_] == '\r' || b_[i_] == '\n')) ++i_;
    }
    // False at a document type or another declaration.
    bool brancosEComentarios() {
        for (;;) {
            brancos();
            if (b_.mid(i_, 4) == "<!--") {
                const qsizetype fim = b_.indexOf("-->", i_ + 4);
                if (fim < 0) return false;
                i_ = fim + 3;
            } else if (b_.mid(i_, 2) == "<!") {
                return false;
            } else {
                return true;
            }
        }
    }
    QByteArray nome(qsizetype de) const {
        qsizetype j = de;
        while (j < b_.size() && !QByteArrayView(" \t\r\n/>").contains(b_[j])) ++j;
        return b_.mid(de, j - de);
    }
    // From the "<" of a start tag to after its ">", quotes honoured; false
    // for an empty element when it may not be one.
    bool fimDaMarca(bool vazio, bool* fechado = nullptr) {
        char aspa = 0;
        for (qsizetype j = i_ + 1; j < b_.size(); ++j) {
            const char c = b_[j];
            if (aspa) {
                if (c == aspa) aspa = 0;
            } else if (c == '"' || c == '\'') {
                aspa = c;
            } else if (c == '>') {
                const bool vazia = b_[j - 1] == '/';
                if (vazia && !vazio) return false;
                if (fechado) *fechado = vazia;
                i_ = j + 1;
                return true;
            }
        }
        return false;
    }
    // One element, from its "<" to after its end tag.
    bool elemento() {
        int profundidade = 0;
        while (i_ < b_.size()) {
            const qsizetype lt = b_.indexOf('<', i_);
            if (lt < 0) return false;
            i_ = lt;
            const auto salta = [this](const char* fim, qsizetype depois) {
                const qsizetype f = b_.indexOf(fim, i_ + depois);
                if (f < 0) return false;
                i_ = f + qsizetype(std::strlen(fim));
                return true;
            };
            if (b_.mid(i_, 4) == "<!--") {
                if (!salta("-->", 4)) return false;
            } else if (b_.mid(i_, 9) == "<![CDATA[") {
                if (!salta("]]>", 9)) return false;
            } else if (b_.mid(i_, 2) == "<?") {
                if (!salta("?>", 2)) return false;
            } else if (b_.mid(i_, 2) == "<!") {
                return false;
            } else if (b_.mid(i_, 2) == "</") {
                if (!salta(">", 2)) return false;
                if (--profundidade == 0) return true;
                if (profundidade < 0) return false;
            } else {
                bool fechado = false;
                if (!fimDaMarca(true, &fechado)) return false;
                if (!fechado) ++profundidade;
                else if (profundidade == 0) return true;
            }
        }
        return false;
    }

    const QByteArray& b_;
    qsizetype i_ = 0;
};

}  // namespace

bool XmlEstaAssinado(const QString& texto) {
    // A match of "<signature" begins where a tag opens.
    return QStringView(texto).contains(QLatin1String("<signature"), Qt::CaseInsensitive);
}

// ---------------------------------------------------------------------------
// A note

NotaFiscal::NotaFiscal(TLmqNFe& componente) : NFeR(NFe), componente_(componente) { ValoresIniciais(); }

void NotaFiscal::ValoresIniciais() {
    TLmqNFe& componente = componente_;
    const TLmqNFe::TConfiguracoes& c = componente.Configuracoes();
    NFe.Ide.modelo = c.ModeloDF == TpcnModeloDF::moNFCe ? 65 : 55;
    NFe.infNFe.SetVersao(VersaoDFToDbl(c.VersaoDF));
    NFe.Ide.tpNF = TpcnTipoNFe::tnSaida;
    NFe.Ide.indPag = TpcnIndicadorPagamento::ipVista;
    NFe.Ide.verProc = QStringLiteral("LmqNFe");
    NFe.Ide.tpAmb = c.Ambiente;
    NFe.Ide.tpEmis = c.FormaEmissao;
    if (const TLmqDANFeRenderizador* r = componente.DANFE()) NFe.Ide.tpImp = r->TipoDANFE();
    NFe.Emit.EnderEmit.xPais = QStringLiteral("BRASIL");
    NFe.Emit.EnderEmit.cPais = 1058;
    NFe.Emit.EnderEmit.nro = QStringLiteral("SEM NUMERO");
    NFe.Dest.EnderDest.xPais = QStringLiteral("BRASIL");
    NFe.Dest.EnderDest.cPais = 1058;
}

void NotaFiscal::Dobra() {
    if (!dobravel_ || dobrada_) return;
    texto_ = qCompress(XMLOriginal.toUtf8(), 1);
    assinada_ = !XMLAssinado.isEmpty();
    XMLOriginal.clear();
    XMLAssinado.clear();
    NFe = TNFe();
    NFeR.Leitor.Arquivo.clear();
    NFeR.Leitor.Avisos.clear();
    dobrada_ = true;
}

void NotaFiscal::Desdobra() {
    if (!dobrada_) return;
    dobrada_ = false;
    XMLOriginal = QString::fromUtf8(qUncompress(texto_));
    XMLAssinado = assinada_ ? XMLOriginal : QString();
    texto_.clear();
    ValoresIniciais();
    // The same reading as the set's, on the note's own text.
    NFeR.Leitor.EntidadesDoConjunto = true;
    NFeR.Leitor.Arquivo = XMLOriginal;
    NFeR.LerXml();
    NFeR.Leitor.Arquivo.clear();
}

void NotaFiscal::SetXMLOriginal(const QString& texto) {
    XMLOriginal = texto.startsWith(QLatin1String("<?xml")) ? texto : kDeclaracaoUtf8 + texto;
    XMLAssinado = XmlEstaAssinado(XMLOriginal) ? XMLOriginal : QString();
}

bool NotaFiscal::LerXml(const QString& texto) {
    SetXMLOriginal(texto);
    NFeR.Leitor.EntidadesDoConjunto = true;
    NFeR.Leitor.Arquivo = texto;
    return NFeR.LerXml();
}

// ---------------------------------------------------------------------------
// The set

NotaFiscal& TNotasFiscais::Add() {
    notas_.push_back(std::make_unique<NotaFiscal>(componente_));
    return *notas_.back();
}

NotaFiscal& TNotasFiscais::Dados(int i) {
    if (i < 0 || i >= Count())
        throw std::out_of_range("List index out of bounds (" + std::to_string(i) + ")");
    return *notas_[std::size_t(i)];
}

NotaFiscal& TNotasFiscais::Items(int i) {
    NotaFiscal& n = Dados(i);
    n.Desdobra();
    return n;
}

bool TNotasFiscais::Carrega(const pugi::xml_document& doc, const QString& nomeArq, const QByteArray* lidos,
                            int primeira) {
    const DocumentoNfeXml d = LeDocumentoNfeXml(doc);
    resultado_.raiz = d.nomeRaiz;
    resultado_.tipo = d.tipo;
    resultado_.eventos = d.eventos;
    int posicao = primeira;
    for (const NotaNfeXml& n : d.notas) {
        auto nota = std::make_unique<NotaFiscal>(componente_);
        nota->NFeR.Leitor.EntidadesDoConjunto = true;
        try {
            nota->NFeR.LerXml(n.nfe, n.protNFe);
        } catch (const std::exception& e) {
            resultado_.recusadas.push_back({posicao++, n.id, QString::fromUtf8(e.what())});
            continue;
        }
        ++posicao;
        // As SetXMLOriginal: the text begins with its declaration.
        bool assinado = false;
        nota->XMLOriginal = TextoDaNota(n, lidos, assinado);
        nota->XMLAssinado = assinado ? nota->XMLOriginal : QString();
        nota->NomeArq = nomeArq;
        nota->Situacao = n.situacao;
        nota->Id = n.id;
        nota->Avisos = AvisosDaNota(n, nota->NFe, nota->NFeR.Avisos());
        // A file of many notes holds one model at a time: each note is kept
        // as its text until it is asked for. Its text holds its protocol
        // when it has an envelope, or when it has none.
        nota->dobravel_ = bool(n.envelope) || !n.protNFe;
        nota->Dobra();
        notas_.push_back(std::move(nota));
        ++resultado_.notasLidas;
    }
    return !notas_.empty();
}

bool TNotasFiscais::LoadFromString(const QString& texto) {
    resultado_ = {};
    pugi::xml_document doc;
    const xml::ResultadoXml r = xml::CarregaTextoXml(doc, texto);
    if (Recusado(texto.toUtf8(), r, resultado_)) return !notas_.empty();
    return Carrega(doc, QString());
}

bool TNotasFiscais::LoadFromStream(QIODevice& stream) {
    if (!stream.isSequential()) stream.seek(0);
    const QByteArray bytes = stream.readAll();
    resultado_ = {};
    pugi::xml_document doc;
    const xml::ResultadoXml r = xml::CarregaXml(doc, bytes);
    if (Recusado(bytes, r, resultado_)) return !notas_.empty();
    return Carrega(doc, QString(), LidosComoSao(bytes) ? &bytes : nullptr);
}

bool TNotasFiscais::LoadFromFile(const QString& caminho) {
    QFile f(caminho);
    // leitura [QFile]: an XML note, parsed whole by pugixml
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(("Não foi possível abrir o arquivo " + caminho + ": " + Rotinasgerais::MotivoFalhaArquivo(f)).toStdString());
    const QByteArray bytes = f.readAll();
    f.close();
    resultado_ = {};
    if (CarregaLote(bytes, caminho)) return true;
    resultado_ = {};
    pugi::xml_document doc;
    const xml::ResultadoXml r = xml::CarregaXml(doc, bytes);
    if (Recusado(bytes, r, resultado_)) return !notas_.empty();
    return Carrega(doc, caminho, LidosComoSao(bytes) ? &bytes : nullptr);
}

bool TNotasFiscais::CarregaLote(const QByteArray& bytes, const QString& caminho) {
    std::vector<std::pair<qsizetype, qsizetype>> partes;
    QByteArray raizDoLote;
    if (!PartesDoLote(bytes).Encontra(partes, raizDoLote)) return false;
    const size_t antes = notas_.size();
    int posicao = 0;
    for (const auto& [inicio, tamanho] : partes) {
        // One envelope's tree at a time: the file's is never built.
        const QByteArray pedaco = bytes.mid(inicio, tamanho);
        pugi::xml_document doc;
        const xml::ResultadoXml r = xml::CarregaXml(doc, pedaco);
        const DocumentoNfeXml d = r ? LeDocumentoNfeXml(doc) : DocumentoNfeXml();
        if (!r || d.notas.size() != 1 || !d.eventos.empty()) {
            // Read whole instead, as any other file.
            notas_.resize(antes);
            return false;
        }
        const int lidasAntes = resultado_.notasLidas;
        const size_t recusadasAntes = resultado_.recusadas.size();
        Carrega(doc, caminho, LidosComoSao(pedaco) ? &pedaco : nullptr, posicao);
        posicao += (resultado_.notasLidas - lidasAntes) + int(resultado_.recusadas.size() - recusadasAntes);
    }
    // The file's own element, as a whole reading names it.
    resultado_.raiz = QString::fromUtf8(raizDoLote);
    resultado_.tipo = DocumentoNfeXml::Tipo::Notas;
    resultado_.eventos.clear();
    return !notas_.empty();
}

void TNotasFiscais::VerificarDANFE() const {
    if (!componente_.DANFE()) throw ELmqNFeException(QStringLiteral("Componente DANFE não associado."));
}

void TNotasFiscais::Imprimir() {
    VerificarDANFE();
    componente_.DANFE()->ImprimirDANFE(nullptr);
}

// ---------------------------------------------------------------------------
// The component's side of the binding

TLmqNFe::~TLmqNFe() {
    TLmqDANFeRenderizador* r = danfe_.data();
    danfe_ = nullptr;
    if (r && r->LmqNFe() == this) r->SetLmqNFe(nullptr);
}

void TLmqNFe::SetDANFE(TLmqDANFeRenderizador* V) {
    if (V == danfe_.data()) return;
    TLmqDANFeRenderizador* antigo = danfe_.data();
    danfe_ = V;
    if (antigo && antigo->LmqNFe() == this) antigo->SetLmqNFe(nullptr);
    if (V) V->SetLmqNFe(this);
}

}  // namespace lumarquete
