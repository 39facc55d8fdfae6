#include "text/LeitorLinhas.h"

#include <QIODevice>

#include <algorithm>
#include <cstring>

namespace text {

namespace {

constexpr qint64 TamanhoBloco = 1 << 20;

}  // namespace

LeitorLinhas::LeitorLinhas(QIODevice& dispositivo) : dispositivo_(&dispositivo) {}

LeitorLinhas::LeitorLinhas(const QByteArray& conteudo) : bloco_(conteudo), fimArquivo_(true) {}

// Reads another block onto what is left; false when the device has no more.
bool LeitorLinhas::completa() {
    if (fimArquivo_ || !dispositivo_) return false;
    bloco_.remove(0, pos_);
    pos_ = 0;
    lf_ = -1;
    const QByteArray mais = dispositivo_->read(TamanhoBloco);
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
    if (lf_ < pos_) {
        const void* lf = std::memchr(d + pos_, '\n', size_t(n - pos_));
        lf_ = lf ? static_cast<const char*>(lf) - d : n;
        procurados_ += std::min(lf_ + 1, n) - pos_;
    }
    if (const void* cr = std::memchr(d + pos_, '\r', size_t(lf_ - pos_))) {
        procurados_ += static_cast<const char*>(cr) - (d + pos_) + 1;
        return static_cast<const char*>(cr);
    }
    procurados_ += lf_ - pos_;
    return lf_ < n ? d + lf_ : nullptr;
}

bool LeitorLinhas::Proxima(QByteArrayView& linha) {
    for (;;) {
        const char* d = bloco_.constData();
        const qsizetype n = bloco_.size();
        if (pos_ < n) {
            if (const char* e = proximoFim()) {
                const qsizetype fim = e - d;
                // A CR closing the block may be the first half of a CR LF:
                // read on before deciding.
                if (*e == '\r' && fim + 1 == n && !fimArquivo_) {
                    completa();
                    continue;
                }
                const qsizetype inicio = pos_;
                qsizetype depois = fim + 1;
                if (*e == '\r' && depois < bloco_.size() && d[depois] == '\n') ++depois;
                linha = QByteArrayView(d + inicio, fim - inicio);
                lidos_ += depois - inicio;
                pos_ = depois;
                fimDeLinha_ = true;
                ++numero_;
                return true;
            }
        }
        if (completa()) continue;
        if (pos_ >= bloco_.size()) return false;
        linha = QByteArrayView(bloco_.constData() + pos_, bloco_.size() - pos_);
        lidos_ += bloco_.size() - pos_;
        pos_ = bloco_.size();
        fimDeLinha_ = false;
        ++numero_;
        return true;
    }
}

bool LeitorLinhas::Proxima(QByteArray& linha) {
    QByteArrayView v;
    if (!Proxima(v)) return false;
    linha = v.toByteArray();
    return true;
}

QList<QByteArray> SeparaLinhas(const QByteArray& conteudo) {
    bool ultimaSemFim = false;
    return SeparaLinhas(conteudo, ultimaSemFim);
}

QList<QByteArray> SeparaLinhas(const QByteArray& conteudo, bool& ultimaSemFim) {
    QList<QByteArray> l;
    LeitorLinhas leitor(conteudo);
    QByteArray linha;
    while (leitor.Proxima(linha)) l << linha;
    ultimaSemFim = !l.isEmpty() && !leitor.FimDeLinha();
    return l;
}

QString AvisoUltimaLinhaSemFim(int numeroLinha) {
    return QStringLiteral("linha %1: última linha sem fim de linha: o arquivo pode estar cortado").arg(numeroLinha);
}

}  // namespace text
