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

// The lines a window keeps, taken one by one while the bounds hold: each
// longer than a window's line quoted, the characters counted with the line
// break between two lines.
class Corte {
public:
    bool cabe() const { return linhas_.size() < kLinhasNaJanela && caracteres_ < kCaracteresNaJanela; }

    void poe(QStringView linha) {
        if (linha.size() > kLarguraDaLinhaNaJanela) {
            linhas_ << CitaLinha(linha);
            cortou_ = true;
        } else {
            linhas_ << linha.toString();
        }
        caracteres_ += linhas_.last().size() + (linhas_.size() > 1 ? 1 : 0);
    }

    bool cortou() const { return cortou_; }
    const QStringList& linhas() const { return linhas_; }

private:
    QStringList linhas_;
    qsizetype caracteres_ = 0;
    bool cortou_ = false;
};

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
    Corte corte;
    qsizetype inicio = 0;
    while (inicio <= v.size()) {
        if (!corte.cabe()) {
            // The rest is only searched for its line breaks.
            const qsizetype resto = v.mid(inicio).count(QLatin1Char('\n')) + 1;
            return corte.linhas().join(QLatin1Char('\n')) + QLatin1Char('\n') + TextoDasLinhasOmitidas(resto);
        }
        qsizetype fim = v.indexOf(QLatin1Char('\n'), inicio);
        if (fim < 0) fim = v.size();
        corte.poe(v.mid(inicio, fim - inicio));
        inicio = fim + 1;
    }
    return corte.cortou() ? corte.linhas().join(QLatin1Char('\n')) : texto;
}

LinhasNaJanela LinhasParaJanela(const QStringList& linhas) {
    Corte corte;
    qsizetype i = 0;
    for (; i < linhas.size() && corte.cabe(); ++i) corte.poe(linhas.at(i));
    LinhasNaJanela r;
    r.omitidas = linhas.size() - i;
    r.linhas = corte.cortou() || r.omitidas > 0 ? corte.linhas() : linhas;
    return r;
}

QString TextoParaJanela(const QStringList& linhas) {
    const LinhasNaJanela r = LinhasParaJanela(linhas);
    QString texto = r.linhas.join(QLatin1Char('\n'));
    if (r.omitidas > 0) texto += QLatin1Char('\n') + TextoDasLinhasOmitidas(r.omitidas);
    return texto;
}

}  // namespace text
