// The lines of a 24 MB text read by the program's line reader, from the
// bytes held and from a device in blocks, beside a bare walk that looks at
// every byte once and counts the lines by the same rule (CR LF, LF or CR
// alone). One text per kind of line end: the reader's cost must not depend
// on which one the file uses. Goal: at most twice the walk's time, judged on
// interleaved pairs; each side's line count checked against the text's.
#include "text/LeitorLinhas.h"
#include "common/Pares.h"

#include <benchmark/benchmark.h>

#include <QBuffer>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

constexpr int kLinhas = 200000;

QByteArray Texto(const char* fim) {
    QByteArray linha(120, 'x');
    QByteArray t;
    t.reserve(kLinhas * (linha.size() + 2));
    for (int i = 0; i < kLinhas; ++i) {
        t += linha;
        t += fim;
    }
    return t;
}

// Counts the lines with no help: CR LF is one end, CR or LF alone another.
long Passeio(const QByteArray& t) {
    const char* d = t.constData();
    const qsizetype n = t.size();
    long linhas = 0;
    qsizetype inicio = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (d[i] == '\n' || d[i] == '\r') {
            if (d[i] == '\r' && i + 1 < n && d[i + 1] == '\n') ++i;
            ++linhas;
            inicio = i + 1;
        }
    }
    if (inicio < n) ++linhas;
    return linhas;
}

void Confere(long linhas, const char* lado) {
    if (linhas != kLinhas) throw std::runtime_error(std::string(lado) + ": " + std::to_string(linhas) + " lines");
}

bool Registra(const char* nome, const char* fim, bool doDispositivo) {
    auto texto = std::make_shared<QByteArray>(Texto(fim));
    auto lidas = std::make_shared<long>(0);
    bench::Pares p;
    p.meta = std::string("LeitorLinhas") + (doDispositivo ? "Dispositivo" : "Bytes") + nome;
    p.produto = {p.meta, nullptr,
                 [texto, lidas, doDispositivo] {
                     QBuffer b(texto.get());
                     b.open(QIODevice::ReadOnly);
                     std::unique_ptr<text::LeitorLinhas> l = doDispositivo
                                                                 ? std::make_unique<text::LeitorLinhas>(b)
                                                                 : std::make_unique<text::LeitorLinhas>(*texto);
                     QByteArrayView v;
                     long n = 0;
                     while (l->Proxima(v)) ++n;
                     *lidas = n;
                 },
                 [lidas] { Confere(*lidas, "reader"); }};
    auto contadas = std::make_shared<long>(0);
    p.piso = {std::string("Passeio") + nome, nullptr, [texto, contadas] { *contadas = Passeio(*texto); },
              [contadas] { Confere(*contadas, "walk"); }};
    p.objetivo = 2;
    return bench::RegistraPares(p);
}

const bool kPares = Registra("CR", "\r", false) && Registra("LF", "\n", false) && Registra("CRLF", "\r\n", false) &&
                    Registra("CR", "\r", true) && Registra("CRLF", "\r\n", true);

}  // namespace
