#pragma once

// The lines of a text, whatever ends them: CR LF, LF or CR alone, in any mix
// within one file. Every text the program imports is read through here, from
// a file (in blocks, each line whole whatever its length) or from bytes held
// in memory. A text ending in a line end has no empty line after it; a last
// line without one still counts, and FimDeLinha() says it had none (a line
// cut short, for the formats whose lines must close).

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

class QIODevice;

namespace text {

class LeitorLinhas {
public:
    // Reads the device from where it stands; it must stay open while read.
    explicit LeitorLinhas(QIODevice& dispositivo);
    // Reads the bytes given.
    explicit LeitorLinhas(const QByteArray& conteudo);
    LeitorLinhas(const LeitorLinhas&) = delete;
    LeitorLinhas& operator=(const LeitorLinhas&) = delete;

    // The next line without its end; the view holds until the next call.
    // False at the end of the text.
    bool Proxima(QByteArrayView& linha);
    // The same, the line copied.
    bool Proxima(QByteArray& linha);
    // Whether the line last handed out had a line end after it.
    bool FimDeLinha() const { return fimDeLinha_; }
    // Number of the line last handed out, from 1.
    int NumeroLinha() const { return numero_; }
    // The bytes taken so far, line ends included.
    qint64 BytesLidos() const { return lidos_; }
    // The bytes looked at so far in search of line ends: about the bytes
    // read, whatever ends the lines, for the reading to stay in one pass.
    qint64 BytesProcurados() const { return procurados_; }

private:
    bool completa();
    const char* proximoFim();

    QIODevice* dispositivo_ = nullptr;
    QByteArray bloco_;
    qsizetype pos_ = 0;
    // Where the next LF lies in the block (its size if none), valid while
    // not behind pos_.
    qsizetype lf_ = -1;
    bool fimArquivo_ = false;
    bool fimDeLinha_ = false;
    int numero_ = 0;
    qint64 lidos_ = 0;
    qint64 procurados_ = 0;
};

// The lines of the bytes (as LeitorLinhas reads them), each copied.
QList<QByteArray> SeparaLinhas(const QByteArray& conteudo);
// The same, ultimaSemFim set when the text has lines and the last one had no
// line end (a file that may have been cut).
QList<QByteArray> SeparaLinhas(const QByteArray& conteudo, bool& ultimaSemFim);

// How every import names a last line without its end, in its summary and
// in its log: "linha N: última linha sem fim de linha: o arquivo pode estar
// cortado".
QString AvisoUltimaLinhaSemFim(int numeroLinha);

}  // namespace text
