#include "text/TextoNaJanela.h"

#include "text/Citacao.h"

#include <algorithm>

namespace text {

namespace {

// The length a line ending in a quotation already cut ("… (N caracteres)")
// says of the text it quotes, when more than the line's own: 0 otherwise.
qsizetype TamanhoCitado(QStringView linha) {
    static const QString fim = QStringLiteral(" caracteres)");
    if (!linha.endsWith(fim)) return 0;
    const QStringView antes = linha.left(linha.size() - fim.size());
    const qsizetype abre = antes.lastIndexOf(QStringLiteral("… ("));
    if (abre < 0) return 0;
    bool ok = false;
    const qsizetype n = antes.mid(abre + 3).toLongLong(&ok);
    return ok && n > linha.size() ? n : 0;
}

// A line too long for a window, quoted: a line that is (or ends in) a
// quotation already cut keeps the length it said, the start of the line
// cut to the window's width in front of it.
QString CitaLinha(QStringView linha) {
    const qsizetype citado = TamanhoCitado(linha);
    if (citado == 0) return Cita(linha, kLarguraDaLinhaNaJanela);
    qsizetype fim = kLarguraDaLinhaNaJanela;
    if (linha[fim - 1].isHighSurrogate()) --fim;
    return linha.left(fim).toString() + QStringLiteral("… (%1 caracteres)").arg(citado);
}

// The bounds of a part of a text kept: its lines, and its characters
// counted with the line break between two lines.
struct Limites {
    qsizetype linhas;
    qsizetype caracteres;
};
constexpr Limites kTudo{kLinhasNaJanela, kCaracteresNaJanela};
constexpr Limites kCabeca{kLinhasNaJanela - kLinhasDoFimNaJanela, kCaracteresNaJanela - kCaracteresDoFimNaJanela};
constexpr Limites kFim{kLinhasDoFimNaJanela, kCaracteresDoFimNaJanela};

// A line as a window keeps it; cortou is set when it was quoted.
QString Mantida(QStringView linha, bool& cortou) {
    if (linha.size() <= kLarguraDaLinhaNaJanela) return linha.toString();
    cortou = true;
    return CitaLinha(linha);
}
QString Mantida(const QString& linha, bool& cortou) {
    if (linha.size() <= kLarguraDaLinhaNaJanela) return linha;
    cortou = true;
    return CitaLinha(linha);
}

// The lines a window keeps, taken one by one while the bounds hold: each
// longer than a window's line quoted.
class Corte {
public:
    explicit Corte(Limites limites) : limites_(limites) {}

    bool cabe() const { return linhas_.size() < limites_.linhas && caracteres_ < limites_.caracteres; }

    template <class Linha>
    void poe(const Linha& linha) {
        linhas_ << Mantida(linha, cortou_);
        caracteres_ += linhas_.last().size() + (linhas_.size() > 1 ? 1 : 0);
    }

    bool cortou() const { return cortou_; }
    QStringList& linhas() { return linhas_; }

private:
    Limites limites_;
    QStringList linhas_;
    qsizetype caracteres_ = 0;
    bool cortou_ = false;
};

// How many of the first lines kept fit the bounds of the first part, taken
// one by one as Corte takes them.
qsizetype QuantasCabem(const QStringList& linhas, Limites limites) {
    qsizetype i = 0, caracteres = 0;
    for (; i < linhas.size() && i < limites.linhas && caracteres < limites.caracteres; ++i)
        caracteres += linhas.at(i).size() + (i > 0 ? 1 : 0);
    return i;
}

QString Junta(const QStringList& cabeca, qsizetype omitidas, const QStringList& fim) {
    QString texto = cabeca.join(QLatin1Char('\n'));
    if (omitidas > 0) texto += QLatin1Char('\n') + TextoDasLinhasOmitidas(omitidas);
    if (!fim.isEmpty()) texto += QLatin1Char('\n') + fim.join(QLatin1Char('\n'));
    return texto;
}

}  // namespace

QString TextoDasLinhasOmitidas(qsizetype omitidas) {
    return omitidas == 1 ? QStringLiteral("… (mais 1 linha)") : QStringLiteral("… (mais %1 linhas)").arg(omitidas);
}

QString CitaComando(QStringView comando) { return Cita(comando, kLarguraDaLinhaNaJanela); }

QString TextoParaJanela(const QString& texto) {
    // Fewer characters than either bound: no line can be too long, nor the
    // lines too many.
    if (texto.size() < std::min(kLarguraDaLinhaNaJanela, kLinhasNaJanela)) return texto;
    const QStringView v(texto);
    Corte corte(kTudo);
    QList<qsizetype> inicios;  // where each line kept starts
    qsizetype inicio = 0;
    while (inicio <= v.size() && corte.cabe()) {
        qsizetype fim = v.indexOf(QLatin1Char('\n'), inicio);
        if (fim < 0) fim = v.size();
        inicios << inicio;
        corte.poe(v.mid(inicio, fim - inicio));
        inicio = fim + 1;
    }
    if (inicio > v.size()) return corte.cortou() ? corte.linhas().join(QLatin1Char('\n')) : texto;

    // In part: the first lines within their own bounds, the last ones taken
    // from the end back; between them only the line breaks are counted.
    const qsizetype n = QuantasCabem(corte.linhas(), kCabeca);
    const qsizetype fimDaCabeca = n < inicios.size() ? inicios.at(n) : inicio;
    corte.linhas().resize(n);
    Corte fim(kFim);
    qsizetype ate = v.size();            // the end of the line taken next
    qsizetype inicioDoFim = v.size() + 1;  // where the last lines kept start
    while (fim.cabe()) {
        const qsizetype quebra = ate > 0 ? v.lastIndexOf(QLatin1Char('\n'), ate - 1) : -1;
        const qsizetype comeco = quebra + 1;
        if (comeco < fimDaCabeca) break;
        fim.poe(v.mid(comeco, ate - comeco));
        inicioDoFim = comeco;
        if (quebra < 0) break;
        ate = quebra;
    }
    std::reverse(fim.linhas().begin(), fim.linhas().end());
    const qsizetype omitidas = fim.linhas().isEmpty()
                                   ? v.mid(fimDaCabeca).count(QLatin1Char('\n')) + 1
                                   : v.mid(fimDaCabeca, inicioDoFim - fimDaCabeca).count(QLatin1Char('\n'));
    return Junta(corte.linhas(), omitidas, fim.linhas());
}

void JuntaLinhasParaJanela::Poe(QStringView linha) { Poe(linha.toString()); }

void JuntaLinhasParaJanela::Poe(const QString& linha) {
    ++total_;
    if (!cheia_) {
        if (cabeca_.size() < kTudo.linhas && caracteresCabeca_ < kTudo.caracteres) {
            cabeca_ << Mantida(linha, cortou_);
            caracteresCabeca_ += cabeca_.last().size() + (cabeca_.size() > 1 ? 1 : 0);
            return;
        }
        // Past the bounds: the first part is cut back to its own, the lines
        // after it start the last ones.
        cheia_ = true;
        const qsizetype n = QuantasCabem(cabeca_, kCabeca);
        for (qsizetype i = n; i < cabeca_.size(); ++i) PoeNoFim(cabeca_.at(i));
        cabeca_.resize(n);
    }
    PoeNoFim(Mantida(linha, cortou_));
}

// A line kept among the last ones; the first of them are left out while
// they would not be kept taken from the end back (as Corte takes them).
void JuntaLinhasParaJanela::PoeNoFim(const QString& mantida) {
    fim_ << mantida;
    caracteresFim_ += mantida.size() + (fim_.size() > 1 ? 1 : 0);
    while (fim_.size() > kFim.linhas || (fim_.size() > 1 && caracteresFim_ - fim_.first().size() - 1 >= kFim.caracteres)) {
        caracteresFim_ -= fim_.first().size() + (fim_.size() > 1 ? 1 : 0);
        fim_.removeFirst();
        ++omitidas_;
    }
}

LinhasNaJanela JuntaLinhasParaJanela::Resultado() const {
    LinhasNaJanela r;
    if (!cheia_ || omitidas_ == 0) {
        r.linhas = cabeca_ + fim_;
        return r;
    }
    r.linhas = cabeca_;
    r.omitidas = omitidas_;
    r.fim = fim_;
    r.primeiraDoFim = total_ - fim_.size();
    return r;
}

QString JuntaLinhasParaJanela::Texto() const {
    const LinhasNaJanela r = Resultado();
    return Junta(r.linhas, r.omitidas, r.fim);
}

LinhasNaJanela LinhasParaJanela(const QStringList& linhas) {
    JuntaLinhasParaJanela junta;
    for (const QString& l : linhas) junta.Poe(l);
    LinhasNaJanela r = junta.Resultado();
    if (r.omitidas == 0 && !junta.Cortou()) r.linhas = linhas;
    return r;
}

QString TextoParaJanela(const QStringList& linhas) {
    const LinhasNaJanela r = LinhasParaJanela(linhas);
    return Junta(r.linhas, r.omitidas, r.fim);
}

}  // namespace text
