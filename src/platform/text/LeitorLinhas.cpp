#include "text/LeitorLinhas.h"

#include <QIODevice>

#include <cstring>

namespace text {

namespace {

constexpr qint64 TamanhoBloco = 1 << 20;

// The first CR or LF in [d, d + n), or nullptr.
const char* fimDeLinha(const char* d, qsizetype n) {
    const char* lf = static_cast<const char*>(std::memchr(d, '\n', size_t(n)));
    const qsizetype ate = lf ? lf - d : n;
    const char* cr = static_cast<const char*>(std::memchr(d, '\r', size_t(ate)));
    return cr ? cr : lf;
}

}  // namespace

LeitorLinhas::LeitorLinhas(QIODevice& dispositivo) : dispositivo_(&dispositivo) {}

LeitorLinhas::LeitorLinhas(const QByteArray& conteudo) : bloco_(conteudo), fimArquivo_(true) {}

// Reads another block onto what is left; false when the device has no more.
bool LeitorLinhas::completa() {
    if (fimArquivo_ || !dispositivo_) return false;
    bloco_.remove(0, pos_);
    pos_ = 0;
    const QByteArray mais = dispositivo_->read(TamanhoBloco);
    if (mais.isEmpty()) {
        fimArquivo_ = true;
        return false;
    }
    bloco_.append(mais);
    return true;
}

bool LeitorLinhas::Proxima(QByteArrayView& linha) {
    for (;;) {
        const char* d = bloco_.constData();
        const qsizetype n = bloco_.size();
        if (pos_ < n) {
            if (const char* e = fimDeLinha(d + pos_, n - pos_)) {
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
    QList<QByteArray> l;
    LeitorLinhas leitor(conteudo);
    QByteArray linha;
    while (leitor.Proxima(linha)) l << linha;
    return l;
}

}  // namespace text
