#pragma once

// Every file the programs write is written through here. A file written
// whole (GravaArquivo, or EscritorArquivo in its first mode) is written
// aside, in a file of its own folder, and put in the place of the earlier
// one only when every write and the close succeeded: a full disk, a folder
// that refuses, a rename refused leave the earlier file whole and give the
// failure in the program's one wording, naming the file and the system's
// reason ("Não foi possível gravar o arquivo X: o disco está cheio"). A
// file appended to (EscritorArquivo in its second mode) has every write and
// the close checked, and on a failure is cut back to what it held before.
//
// A path that is a link is written where it leads: the link stays, and its
// target takes the new bytes. A target that is not a regular file (a
// device, a pipe) cannot be written aside: it is written directly, every
// write checked.
//
// A text is written in the encoding given, after every character was found
// to fit it: a character the encoding cannot hold refuses the text before
// any byte is written, naming the character and its line, never a "?" in
// its place. No file of the programs is opened for writing anywhere else.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <memory>

class QFileDevice;

namespace text {

// The encodings a text file is written in: the program's own code page,
// UTF-8, and UTF-8 behind a byte-order mark.
enum class Codificacao { Cp1252, Utf8, Utf8ComMarca };

// Why the file of f could not be opened, read or written, in Portuguese
// words the user reads ("o disco está cheio"): the system gives its reason
// in English. A reason without words of its own keeps the system's text in
// parentheses.
QString MotivoFalhaArquivo(const QFileDevice& f);

// How a failure to write names the file and the reason: "Não foi possível
// gravar o arquivo X: motivo".
QString FalhaGravacao(const QString& caminho, const QString& motivo);

// The bytes of the text in the encoding, the mark included. False, with
// erro naming the first character the encoding cannot hold and its line
// (from 1), when one does not fit; bytes is then empty.
[[nodiscard]] bool CodificaTexto(const QString& texto, Codificacao codificacao, QByteArray& bytes,
                                 QString* erro = nullptr);

// How a refusal names a character the encoding cannot hold: "linha N: o
// caractere "Ł" não cabe na página de código do Windows (Windows-1252) em
// que o arquivo é gravado"; without "linha N: " when linha is 0.
QString CaractereForaDaCodificacao(int linha, const QString& caractere, Codificacao codificacao);

// The first character of the text the encoding cannot hold (two code units
// for one outside the basic plane); empty when every one fits.
QString PrimeiroForaDaCodificacao(const QString& texto, Codificacao codificacao);

// The longest name, in bytes of UTF-8, that NomeArquivoDeTexto gives: room
// is left under the systems' 255 for the name a file is written aside under
// (the name and a suffix of its own).
constexpr qsizetype MaximoNomeArquivo = 200;

// A file's name made of a user's text (a company's name, a report's title,
// a number such as "123/2021"), the whole name with its extension: every
// character a name may not hold on either system (/ \ : * ? " < > | and the
// control characters) becomes "_", blanks and points are taken off its ends
// (the extension's point kept), and a name longer than MaximoNomeArquivo is
// cut before its extension. A name left empty is "_".
QString NomeArquivoDeTexto(const QString& nome);

// Writes the bytes as the whole file, aside and then in place. False, with
// erro set to the failure (FalhaGravacao), when anything failed; the earlier
// file is then whole.
[[nodiscard]] bool GravaArquivo(const QString& caminho, QByteArrayView bytes, QString* erro = nullptr);
// The same for a text in the encoding: a character it cannot hold refuses
// the text (CodificaTexto) and nothing is written.
[[nodiscard]] bool GravaArquivo(const QString& caminho, const QString& texto, Codificacao codificacao,
                                QString* erro = nullptr);

// A file written a part at a time: Abre, Escreve as often as needed, then
// Conclui, which puts the file in place (or, appending, closes it). After
// the first failure every call is false and Erro() says it; the earlier
// file is whole. An object that ends without Conclui leaves the earlier
// file as it was. Every result is to be looked at: a write whose failure is
// dropped would be said as saved.
class EscritorArquivo {
public:
    enum class Modo {
        // The file written whole, aside, then in place of the earlier one.
        Substitui,
        // The bytes added at the end of the file (created when missing).
        Acrescenta,
    };

    explicit EscritorArquivo(const QString& caminho, Modo modo = Modo::Substitui);
    ~EscritorArquivo();
    EscritorArquivo(const EscritorArquivo&) = delete;
    EscritorArquivo& operator=(const EscritorArquivo&) = delete;

    [[nodiscard]] bool Abre();
    [[nodiscard]] bool Escreve(QByteArrayView bytes);
    // The text in the encoding; a character it cannot hold refuses it
    // before a byte of it is written, and the file is not put in place.
    // The mark of Utf8ComMarca opens the file only, before its first text.
    [[nodiscard]] bool Escreve(const QString& texto, Codificacao codificacao);
    // Its result says whether the file is in place: a caller that drops it
    // would say a file written that is not (the build refuses it).
    [[nodiscard]] bool Conclui();
    // Gives up: nothing of what was written is put in place (an append is
    // cut back).
    void Descarta();

    bool Aberto() const;
    bool Falhou() const { return !erro_.isEmpty(); }
    // The failure as FalhaGravacao says it (or the encoding's refusal);
    // empty while none.
    const QString& Erro() const { return erro_; }
    const QString& Caminho() const { return caminho_; }

private:
    struct Estado;
    bool falha(const QString& motivo);
    bool falhaDoArquivo();
    bool despeja();

    QString caminho_;
    Modo modo_;
    QString erro_;
    QByteArray pendente_;
    bool marcaEscrita_ = false;
    bool concluido_ = false;
    std::unique_ptr<Estado> estado_;
};

}  // namespace text
