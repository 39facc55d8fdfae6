// Any bytes as a text, a stream and a file of the DANFE printer's document
// set: parse, the NF-e document step and the reader into the object model,
// with each note's situation and warnings. Nothing may crash, leak or do
// anything undefined.
#include "tools/danfe/nfe/LmqNFeDocumento.h"
#include "tools/danfe/nfe/LmqNFeNotasFiscais.h"

#include <QBuffer>
#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace {

// Every note's model touched where the printer reads it most.
std::size_t Percorre(lumarquete::TNotasFiscais& set) {
    std::size_t soma = 0;
    for (int i = 0; i < set.Count(); ++i) {
        const lumarquete::NotaFiscal& n = set.Items(i);
        soma += std::size_t(n.NFe.Det.Count()) + std::size_t(n.Avisos.size()) + std::size_t(n.XMLOriginal.size());
        for (int d = 0; d < n.NFe.Det.Count(); ++d) soma += std::size_t(n.NFe.Det.Items(d).Prod.xProd.size());
    }
    return soma;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    lumarquete::TLmqNFe lmq;
    lmq.NotasFiscais().LoadFromString(QString::fromUtf8(bytes));
    std::size_t soma = Percorre(lmq.NotasFiscais());
    lmq.NotasFiscais().Clear();
    QBuffer b;
    b.setData(bytes);
    if (b.open(QIODevice::ReadOnly)) lmq.NotasFiscais().LoadFromStream(b);
    soma += Percorre(lmq.NotasFiscais());
    return soma == std::size_t(-1) ? 1 : 0;
}
