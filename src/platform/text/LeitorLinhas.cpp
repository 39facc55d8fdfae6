/*
 * Splits the bytes of a device, a file or an array into lines without their ends, and gathers a
 * report on encoding, line ends and NUL bytes along the way. Proxima drives it: tiraMarca runs
 * once, proximoFim looks for an end in bloco_, completa reads more when none is there, and entrega
 * publishes the line and feeds the report. A line given as a view points into the reader's own
 * buffers and holds only until the next Proxima. The report grows with each line, so it describes
 * the whole text only after Proxima has returned false. The functions at the end wrap the reader
 * or word its warnings.
 */
#include "text/LeitorLinhas.h"

#include "text/Cp1252.h"

#include <QFile>
#include <QIODevice>
#include <QUtf8StringView>

#include <algorithm>
#include <cstring>

namespace text {

namespace {

// The size of one read, not a limit on a line: a longer line makes bloco_ grow until its end is
// found.
constexpr qint64 TamanhoBloco = 1 << 20;
// The lines holding a NUL that a summary names one by one.
constexpr int NulNomeados = 20;

// The line ends as the reader meets them, each a form of its own.
enum FimVisto { SemFim = 0, FimCrLf, FimLf, FimCr, FimLfCr };

FormaFimLinha FormaDe(int fim) {
    switch (fim) {
    case FimCrLf:
        return FormaFimLinha::CrLf;
    case FimLf:
        return FormaFimLinha::Lf;
    case FimCr:
        return FormaFimLinha::Cr;
    case FimLfCr:
        return FormaFimLinha::LfCr;
    default:
        return FormaFimLinha::Nenhuma;
    }
}

// Whether the bytes hold one above 127, looked at eight at a time: a line of
// ASCII, most lines of most files, costs this scan and nothing more.
bool TemByteAlto(QByteArrayView linha) {
    const char* p = linha.data();
    const qsizetype n = linha.size();
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        quint64 w;
        // Copied rather than read through a cast pointer, since a line may start at an unaligned
        // address.
        std::memcpy(&w, p + i, 8);
        // The mask keeps the top bit of each of the eight bytes, so the machine's byte order does
        // not matter.
        if (w & 0x8080808080808080ULL) return true;
    }
    for (; i < n; ++i)
        if (uchar(p[i]) > 127) return true;
    return false;
}

constexpr char MarcaUtf8[] = "\xEF\xBB\xBF";

// A text in UTF-16 without its mark, told by its first characters: each
// of the Latin-1 range, a byte beside a NUL (1 for LE, the NUL after; 2 for
// BE), at least two of them; 0 for any other text.
int SemMarcaUtf16(QByteArrayView inicio) {
    // An odd last byte is left out. With 41 00 42 00 only le survives and the result is 1; one
    // pair without a NUL, or with two, rules out both forms.
    const qsizetype pares = inicio.size() / 2;
    if (pares < 2) return 0;
    bool le = true, be = true;
    for (qsizetype i = 0; i < pares; ++i) {
        const char a = inicio[2 * i], b = inicio[2 * i + 1];
        le = le && a != '\0' && b == '\0';
        be = be && a == '\0' && b != '\0';
    }
    return le ? 1 : be ? 2 : 0;
}

bool EmBranco(QByteArrayView linha) {
    // An empty line counts as blank too, since all_of is true of no bytes.
    return std::all_of(linha.begin(), linha.end(), [](char c) { return c == ' ' || c == '\t'; });
}

}  // namespace

QString NomeFormaFimLinha(FormaFimLinha forma) {
    switch (forma) {
    case FormaFimLinha::CrLf:
        return QStringLiteral("CR LF");
    case FormaFimLinha::Lf:
        return QStringLiteral("LF");
    case FormaFimLinha::Cr:
        return QStringLiteral("CR");
    case FormaFimLinha::LfCr:
        return QStringLiteral("LF CR");
    case FormaFimLinha::Mista:
        return QStringLiteral("mistos");
    case FormaFimLinha::Nenhuma:
        break;
    }
    return QStringLiteral("nenhum");
}

bool RelatorioLeitura::TemNul(int numero) const {
    // The binary search needs nul_ in line order, which conta keeps: it appends at most one entry
    // a line, as the numbers rise.
    const auto it = std::lower_bound(nul_.begin(), nul_.end(), numero,
                                     [](const LinhaNul& l, int n) { return l.linha < n; });
    return it != nul_.end() && it->linha == numero;
}

QString RelatorioLeitura::RecusaNul() const {
    // In utf16_ bit 1 stands for LE, 2 for BE and 4 for a mark found, so FE FF is stored as 6.
    // This answer comes before the NUL lines because UTF-16 text is full of NULs that say nothing
    // by themselves.
    if (utf16_ != 0) return AvisoUtf16(utf16_ & 2, utf16_ & 4);
    if (nul_.isEmpty()) return {};
    return AvisoLinhaComNul(nul_.constFirst().linha, nul_.constFirst().posicao);
}

QStringList RelatorioLeitura::Avisos() const {
    QStringList avisos;
    if (utf16_ != 0) avisos << RecusaNul();
    for (qsizetype i = 0; i < nul_.size() && i < NulNomeados && utf16_ == 0; ++i)
        avisos << AvisoLinhaComNul(nul_[i].linha, nul_[i].posicao);
    // With 25 such lines, the first 20 are named above and this adds "mais 5", pointing at the
    // line held in nul_[20].
    if (nul_.size() > NulNomeados && utf16_ == 0)
        avisos << QStringLiteral("mais %1 linha(s) com byte NUL, a primeira a linha %2")
                      .arg(nul_.size() - NulNomeados)
                      .arg(nul_[NulNomeados].linha);
    if (ultimaSemFim_ > 0) avisos << AvisoUltimaLinhaSemFim(ultimaSemFim_);
    // Only a reader that converts gives this warning. A UTF-8 mark sets primeiraUtf8_ to 1, so a
    // marked file of pure ASCII is reported as well.
    if (emCp1252_ && primeiraUtf8_ > 0) avisos << AvisoLinhasUtf8(primeiraUtf8_);
    if (substituidos_ > 0) avisos << AvisoSubstituidosUtf8(primeiraSubstituida_, substituidos_);
    return avisos;
}

void RelatorioLeitura::conta(QByteArrayView linha, int numero, int fim) {
    linhas_ = numero;
    // Only the first NUL of the line is kept, at a position counted from 1.
    if (const void* nul = std::memchr(linha.data(), '\0', size_t(linha.size())))
        nul_.append({numero, static_cast<const char*>(nul) - linha.data() + 1});
    if (EmBranco(linha)) ++emBranco_;
    // Returning here keeps a last line without an end from altering the form found in the others.
    if (fim == SemFim) {
        ultimaSemFim_ = numero;
        return;
    }
    const FormaFimLinha esta = FormaDe(fim);
    // The first end sets the form and a different one turns it to Mista, which stays, since
    // FormaDe never gives Mista.
    if (forma_ == FormaFimLinha::Nenhuma)
        forma_ = esta;
    else if (forma_ != esta)
        forma_ = FormaFimLinha::Mista;
}

// The device is borrowed, not owned: it must outlive the reader, and be open for reading before
// the first Proxima.
LeitorLinhas::LeitorLinhas(QIODevice& dispositivo, EntregaUtf8 entrega)
    : dispositivo_(&dispositivo), emCp1252_(entrega == EntregaUtf8::EmCp1252) {
    relatorio_.emCp1252_ = emCp1252_;
}

// With fimArquivo_ true from the start, completa refuses at once and the content is the only
// block.
LeitorLinhas::LeitorLinhas(const QByteArray& conteudo, EntregaUtf8 entrega)
    : bloco_(conteudo), fimArquivo_(true), emCp1252_(entrega == EntregaUtf8::EmCp1252) {
    relatorio_.emCp1252_ = emCp1252_;
}

// Takes the byte-order mark off the start of the text, once, before the
// first line: a device may hand out fewer bytes than the mark at first.
void LeitorLinhas::tiraMarca() {
    inicio_ = false;
    // The empty body is meant: completa does the reading and ends the loop when there is no more.
    while (bloco_.size() - pos_ < 3 && completa()) {
    }
    // Taken only after the loop, because completa moves and may reallocate the bytes.
    const QByteArrayView inicio = QByteArrayView(bloco_).sliced(pos_);
    // A UTF-16 mark is only recorded; its bytes stay in the first line. Just the UTF-8 mark is
    // skipped below.
    if (inicio.startsWith("\xFF\xFE"))
        relatorio_.utf16_ = 1 | 4;
    else if (inicio.startsWith("\xFE\xFF"))
        relatorio_.utf16_ = 2 | 4;
    else
        relatorio_.utf16_ = SemMarcaUtf16(inicio.first(std::min<qsizetype>(inicio.size(), 64)));
    if (!inicio.startsWith(QByteArrayView(MarcaUtf8, 3))) return;
    pos_ += 3;
    lidos_ += 3;
    relatorio_.marca_ = true;
    relatorio_.primeiraUtf8_ = 1;
}

// Reads another block onto what is left; false when the device has no more.
bool LeitorLinhas::completa() {
    if (fimArquivo_ || !dispositivo_) return false;
    // Bytes already delivered go, which ends any view into them, and the unread rest moves to the
    // front. Offsets kept from before no longer hold, so lf_ becomes -1 to force a new search.
    bloco_.remove(0, pos_);
    pos_ = 0;
    lf_ = -1;
    const QByteArray mais = dispositivo_->read(TamanhoBloco);
    // A failed read looks the same as the end here; for a file the reader opened, Falhou tells
    // them apart afterwards.
    if (mais.isEmpty()) {
        fimArquivo_ = true;
        return false;
    }
    bloco_.append(mais);
    return true;
}

// The first CR or LF from pos_ on, or nullptr. The LF found is kept while
// it lies ahead: a text of CR alone would otherwise be searched for an LF to
// the block's end at every line.
const char* LeitorLinhas::proximoFim() {
    const char* d = bloco_.constData();
    const qsizetype n = bloco_.size();
    // Needs pos_ inside the block. When no LF is left lf_ becomes n, which also lies ahead and
    // spares the search until completa resets it.
    if (lf_ < pos_) {
        const void* lf = std::memchr(d + pos_, '\n', size_t(n - pos_));
        lf_ = lf ? static_cast<const char*>(lf) - d : n;
        procurados_ += std::min(lf_ + 1, n) - pos_;
    }
    // Searching only up to the LF makes a CR found here the earlier end. In "a\rb\rc\n" lf_ stays
    // 5 while the CRs at 1 and 3 are found in turn.
    if (const void* cr = std::memchr(d + pos_, '\r', size_t(lf_ - pos_))) {
        procurados_ += static_cast<const char*>(cr) - (d + pos_) + 1;
        return static_cast<const char*>(cr);
    }
    procurados_ += lf_ - pos_;
    return lf_ < n ? d + lf_ : nullptr;
}

bool LeitorLinhas::entrega(QByteArrayView& linha, qsizetype inicio, qsizetype fim, qsizetype depois, int formaFim) {
    linha = QByteArrayView(bloco_.constData() + inicio, fim - inicio);
    lidos_ += depois - inicio;
    pos_ = depois;
    fimDeLinha_ = formaFim != SemFim;
    ++numero_;
    // A line of pure ASCII is not counted as UTF-8, as it reads the same in both codes.
    linhaUtf8_ = TemByteAlto(linha) && QUtf8StringView(linha).isValidUtf8();
    if (linhaUtf8_) {
        ++relatorio_.linhasUtf8_;
        if (relatorio_.primeiraUtf8_ == 0) relatorio_.primeiraUtf8_ = numero_;
        if (emCp1252_) {
            int trocados = 0;
            // Kept in a member because linha becomes a view of it and must stay readable after the
            // return.
            convertida_ = Cp1252::encode(QString::fromUtf8(linha), &trocados);
            linha = convertida_;
            if (trocados > 0 && relatorio_.primeiraSubstituida_ == 0) relatorio_.primeiraSubstituida_ = numero_;
            relatorio_.substituidos_ += trocados;
        }
    }
    const qsizetype nulAntes = relatorio_.nul_.size();
    // Counts the line as delivered, after any conversion: "é" and a NUL in UTF-8 are C3 A9 00, but
    // become E9 00, so the NUL is reported at position 2. Whether nul_ grew tells if this line has
    // one.
    relatorio_.conta(linha, numero_, formaFim);
    linhaTemNul_ = relatorio_.nul_.size() != nulAntes;
    return true;
}

bool LeitorLinhas::Proxima(QByteArrayView& linha) {
    if (inicio_) tiraMarca();
    for (;;) {
        const char* d = bloco_.constData();
        const qsizetype n = bloco_.size();
        if (pos_ < n) {
            if (const char* e = proximoFim()) {
                const qsizetype fim = e - d;
                // A CR or LF closing the block may be the first half of a
                // CR LF or an LF CR: read on before deciding.
                if (fim + 1 == n && !fimArquivo_) {
                    // The result may be ignored: either the block grew, or fimArquivo_ is now set
                    // and the next turn takes the end as it stands. The turn must restart because
                    // d, n and e are stale.
                    completa();
                    continue;
                }
                qsizetype depois = fim + 1;
                int forma = *e == '\r' ? FimCr : FimLf;
                // An LF CR is one line end, as a CR LF is.
                if (depois < n && d[depois] == (*e == '\r' ? '\n' : '\r')) {
                    ++depois;
                    forma = *e == '\r' ? FimCrLf : FimLfCr;
                }
                return entrega(linha, pos_, fim, depois, forma);
            }
        }
        if (completa()) continue;
        // Nothing left after the last end means no further line: "a\n" gives one line, not two.
        if (pos_ >= bloco_.size()) return false;
        return entrega(linha, pos_, bloco_.size(), bloco_.size(), SemFim);
    }
}

LeitorLinhas::LeitorLinhas(const QString& caminho, EntregaUtf8 entrega)
    : arquivo_(std::make_unique<QFile>(caminho)), emCp1252_(entrega == EntregaUtf8::EmCp1252) {
    // A file that does not open behaves like an empty one in Proxima, so the caller has to ask
    // Falhou or Aberto to know.
    if (arquivo_->open(QIODevice::ReadOnly))
        dispositivo_ = arquivo_.get();
    else
        fimArquivo_ = true;
    relatorio_.emCp1252_ = emCp1252_;
}

LeitorLinhas::~LeitorLinhas() = default;

// Speaks only of a file the reader opened itself: over a device or an array it is true, and Falhou
// is false.
bool LeitorLinhas::Aberto() const { return !arquivo_ || arquivo_->isOpen(); }

bool LeitorLinhas::Falhou() const { return arquivo_ && (!arquivo_->isOpen() || arquivo_->error() != QFileDevice::NoError); }

QString LeitorLinhas::MotivoSistema() const { return Falhou() ? arquivo_->errorString() : QString(); }

QString LeitorLinhas::Falha() const {
    if (!Falhou()) return QString();
    return QStringLiteral("arquivo ") + arquivo_->fileName() +
           (arquivo_->isOpen() ? QStringLiteral(" não pode ser lido: ") : QStringLiteral(" não pode ser aberto para leitura: ")) +
           arquivo_->errorString();
}

// Null when the reader was built on a device or an array; otherwise the reader keeps ownership.
const QFileDevice* LeitorLinhas::Arquivo() const { return arquivo_.get(); }

bool LeitorLinhas::Proxima(QByteArray& linha) {
    QByteArrayView v;
    if (!Proxima(v)) return false;
    // The copy outlives the next call, unlike the view; at the end of the text linha is left
    // untouched.
    linha = v.toByteArray();
    return true;
}

TextoLido SeparaLinhas(const QByteArray& conteudo, EntregaUtf8 entrega) {
    TextoLido lido;
    LeitorLinhas leitor(conteudo, entrega);
    QByteArray linha;
    while (leitor.Proxima(linha)) lido.Linhas << linha;
    lido.Relatorio = leitor.Relatorio();
    return lido;
}

bool LeArquivoTexto(const QString& caminho, TextoLido& lido, QString* erro, EntregaUtf8 entrega) {
    lido = TextoLido();
    LeitorLinhas leitor(caminho, entrega);
    QByteArray linha;
    while (leitor.Proxima(linha)) lido.Linhas << linha;
    // Asked after the loop, since Proxima gives false both at the end and on an error. Lines read
    // before a failure are dropped, so lido is never a partial text.
    if (leitor.Falhou()) {
        if (erro) *erro = leitor.MotivoSistema();
        lido = TextoLido();
        return false;
    }
    lido.Relatorio = leitor.Relatorio();
    return true;
}

std::unique_ptr<QFileDevice> AbreLeitura(const QString& caminho) {
    auto f = std::make_unique<QFile>(caminho);
    // The object is returned even when the open fails, so the caller tests isOpen and can still
    // take the reason from it.
    f->open(QIODevice::ReadOnly);
    return f;
}

std::optional<QByteArray> LeArquivoInteiro(const QString& caminho, QString* erro) {
    QFile f(caminho);
    if (f.open(QIODevice::ReadOnly)) {
        QByteArray bytes = f.readAll();
        // A read that fails midway falls through to the error below, and its partial bytes are not
        // returned. An empty file gives an empty array, not nullopt.
        if (f.error() == QFileDevice::NoError) return bytes;
    }
    if (erro) *erro = f.errorString();
    return std::nullopt;
}

QString AvisoUltimaLinhaSemFim(int numeroLinha) {
    return QStringLiteral("linha %1: última linha sem fim de linha: o arquivo pode estar cortado").arg(numeroLinha);
}

QString AvisoLinhaComNul(int numeroLinha, qsizetype posicao) {
    return QStringLiteral("linha %1: byte NUL na posição %2").arg(numeroLinha).arg(posicao);
}

QString AvisoUtf16(bool bigEndian, bool marca) {
    return QStringLiteral("o arquivo está codificado em UTF-16 %1 (%2), não em Windows-1252 nem UTF-8: grave-o em "
                          "Windows-1252 ou UTF-8")
        .arg(bigEndian ? QStringLiteral("BE") : QStringLiteral("LE"),
             marca ? (bigEndian ? QStringLiteral("marca FE FF") : QStringLiteral("marca FF FE"))
                   : QStringLiteral("sem marca"));
}

QString AvisoUtf16DaLinha(QByteArrayView linha) {
    if (linha.startsWith("\xFF\xFE")) return AvisoUtf16(false, true);
    if (linha.startsWith("\xFE\xFF")) return AvisoUtf16(true, true);
    // Without a mark the first 64 bytes decide, the same span tiraMarca looks at; 2 means BE and 1
    // LE.
    const int forma = SemMarcaUtf16(linha.first(std::min<qsizetype>(linha.size(), 64)));
    return forma == 0 ? QString() : AvisoUtf16(forma == 2, false);
}

QString AvisoLinhasUtf8(int primeiraLinha) {
    return QStringLiteral("linha %1: o arquivo está codificado em UTF-8, não em Windows-1252: linhas em UTF-8 lidas "
                          "como UTF-8")
        .arg(primeiraLinha);
}

QString AvisoSubstituidosUtf8(int primeiraLinha, int quantos) {
    return quantos == 1 ? QStringLiteral("linha %1: 1 caractere fora do Windows-1252 lido como \"?\"").arg(primeiraLinha)
                        : QStringLiteral("linha %1: %2 caracteres fora do Windows-1252 lidos como \"?\"")
                              .arg(primeiraLinha)
                              .arg(quantos);
}

}  // namespace text
