#pragma once

// How a message, a summary or a log quotes a line or a value read from a
// file: whole while it fits a line one reads at a glance, else its first
// characters followed by "…" and the length of the whole, so that a line of
// megabytes chosen by mistake never reaches a box or a log whole.

#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace text {

// The characters a quotation keeps of a longer text.
inline constexpr int kLarguraCitacao = 100;

// The text whole when it has at most largura characters; else its first
// largura characters, "…" and " (N caracteres)" with the whole length.
QString Cita(QStringView texto, int largura = kLarguraCitacao);
// The same for bytes of a Windows-1252 file: only the part kept is decoded,
// and the length said is the count of bytes (one a character in that code).
QString Cita(QByteArrayView bytes, int largura = kLarguraCitacao);

}  // namespace text
