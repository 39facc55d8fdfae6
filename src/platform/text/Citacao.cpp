/*
 * Shortens a text for quoting: one that fits the width comes back whole, a longer one is cut and
 * followed by its full length.
 */
#include "text/Citacao.h"

#include "text/Cp1252.h"

namespace text {

namespace {

QString corte(QString inicio, qsizetype tamanho) {
    return inicio + QStringLiteral("… (%1 caracteres)").arg(tamanho);
}

}  // namespace

QString Cita(QStringView texto, int largura) {
    // Keeps the index fim - 1 below from going negative.
    if (largura < 1) largura = 1;
    if (texto.size() <= largura) return texto.toString();
    qsizetype fim = largura;
    // A surrogate pair stays whole.
    if (texto[fim - 1].isHighSurrogate()) --fim;
    return corte(texto.left(fim).toString(), texto.size());
}

QString Cita(QByteArrayView bytes, int largura) {
    if (largura < 1) largura = 1;
    if (bytes.size() <= largura) return Cp1252::decode(bytes.data(), bytes.size());
    // The count given is the length in bytes before the cut.
    return corte(Cp1252::decode(bytes.data(), largura), bytes.size());
}

}  // namespace text
