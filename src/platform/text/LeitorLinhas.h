#pragma once

// The lines of a text, whatever ends them: CR LF, LF, CR alone or LF CR, in
// any mix within one file. Every text file the program reads is read through
// here, from a file (in blocks, each line whole whatever its length) or from
// bytes held in memory, and every reading says what it found beside its
// lines (RelatorioLeitura): a last line without its end, the lines holding a
// NUL byte, the blank lines and the form of the line ends. A text ending in
// a line end has no empty line after it; a last line without one still
// counts, and FimDeLinha() says it had none (a line cut short, for the
// formats whose lines must close).
//
// A text may come written in UTF-8 where the program's own files are in
// Windows-1252: the reading knows it line by line. A byte-order mark (EF BB
// BF) opening the text is no part of its first line and marks it as
// written in UTF-8; a line holding bytes above 127 that are valid UTF-8 is
// a line written in UTF-8. Such a line is handed out in Windows-1252 bytes,
// so that every reader decoding that code page reads its characters; a
// character the code page cannot hold becomes '?' and is counted. A line
// that is not valid UTF-8 is handed out as it is. The report says it all. A
// reader of a text whose own format is UTF-8 asks for the bytes as they are
// (EntregaUtf8::ComoEstao) and learns of each line by LinhaUtf8().
//
// The readings are LeitorLinhas (a line at a time, for large files),
// LeArquivoTexto (a whole file) and SeparaLinhas (bytes in memory). Each one
// hands out its report; a summary says it through RelatorioLeitura::Avisos.
// scripts/check-leituras.py fails the test run on a text file read any other
// way, or read without its report said.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QFile;
class QFileDevice;
class QIODevice;

namespace text {

// How the lines of a text end: the one form all its ended lines share, or
// Mista when they differ. Nenhuma for a text without a single line end.
enum class FormaFimLinha { Nenhuma, CrLf, Lf, Cr, LfCr, Mista };

// What the reading hands out of a line written in UTF-8: its text in
// Windows-1252 bytes (the program's own code page), or its bytes as they are
// for a reader that decodes UTF-8 itself and says it in its own words (the
// report then leaves the UTF-8 lines out of Avisos). The mark is taken off
// the first line either way.
enum class EntregaUtf8 { EmCp1252, ComoEstao };

// The name of a form as a summary says it: "CR LF", "LF", "CR", "LF CR",
// "mistos", "nenhum".
QString NomeFormaFimLinha(FormaFimLinha forma);

// What a reading found in a text beside its lines.
class RelatorioLeitura {
public:
    // A line holding a NUL byte: its number and where its first NUL lies,
    // both from 1.
    struct LinhaNul {
        int linha;
        qsizetype posicao;
    };

    // Lines read.
    int Linhas() const { return linhas_; }
    // The number of the last line when it had no line end (a file that may
    // have been cut), 0 otherwise.
    int UltimaSemFim() const { return ultimaSemFim_; }
    // The lines holding a NUL byte, in their order.
    const QList<LinhaNul>& LinhasComNul() const { return nul_; }
    // Whether line numero (from 1) holds a NUL byte.
    bool TemNul(int numero) const;
    // Lines empty or of blanks (spaces and tabs) only.
    int LinhasEmBranco() const { return emBranco_; }
    // Whether the text is written in UTF-16 (its NUL bytes the high halves
    // of its characters): opened by the mark FF FE or FE FF, or its first
    // characters ASCII each beside a NUL.
    bool Utf16() const { return utf16_ != 0; }
    // What a reader refusing a NUL says: the text in UTF-16 named as such
    // (AvisoUtf16), else its first line holding a NUL (AvisoLinhaComNul);
    // empty when no line holds one.
    QString RecusaNul() const;
    FormaFimLinha Forma() const { return forma_; }

    // Whether a byte-order mark opened the text (and was taken off).
    bool MarcaUtf8() const { return marca_; }
    // The lines written in UTF-8: holding bytes above 127, valid UTF-8.
    int LinhasUtf8() const { return linhasUtf8_; }
    // The first line written in UTF-8, 1 when the text opened with the
    // mark, 0 when none was.
    int PrimeiraLinhaUtf8() const { return primeiraUtf8_; }
    // The characters of UTF-8 lines that Windows-1252 cannot hold, handed
    // out as '?', and the line of the first one (0 when none).
    int Substituidos() const { return substituidos_; }
    int PrimeiraSubstituida() const { return primeiraSubstituida_; }

    // What a summary says of the reading, one text a finding, in the
    // program's one wording: a text in UTF-16 (AvisoUtf16, in place of its
    // lines holding a NUL), each line holding a NUL byte ("linha N: byte
    // NUL na posição P"; past the first 20, one text counting the rest), a
    // last line without its end (AvisoUltimaLinhaSemFim), a text written in
    // UTF-8 (AvisoLinhasUtf8) and the characters handed out as '?'
    // (AvisoSubstituidosUtf8); the last two only when the reading handed the
    // UTF-8 lines out in Windows-1252. Empty when the reading found none.
    QStringList Avisos() const;
    // The same texts in one, a line each; empty when there are none.
    QString Aviso() const { return Avisos().join(QLatin1Char('\n')); }

private:
    friend class LeitorLinhas;
    void conta(QByteArrayView linha, int numero, int fim);

    int linhas_ = 0;
    int ultimaSemFim_ = 0;
    QList<LinhaNul> nul_;
    int emBranco_ = 0;
    FormaFimLinha forma_ = FormaFimLinha::Nenhuma;
    bool marca_ = false;
    // 0, or 1 for UTF-16 LE, 2 for BE; plus 4 when its mark opened it.
    int utf16_ = 0;
    bool emCp1252_ = true;
    int linhasUtf8_ = 0;
    int primeiraUtf8_ = 0;
    int substituidos_ = 0;
    int primeiraSubstituida_ = 0;
};

class LeitorLinhas {
public:
    // Opens the file at caminho and reads it from its start: the one opening
    // of a text file for reading. A file that does not open reads as no
    // line; Aberto() says so and Falha() says why.
    explicit LeitorLinhas(const QString& caminho, EntregaUtf8 entrega = EntregaUtf8::EmCp1252);
    // Reads the device from where it stands; it must stay open while read.
    explicit LeitorLinhas(QIODevice& dispositivo, EntregaUtf8 entrega = EntregaUtf8::EmCp1252);
    // Reads the bytes given.
    explicit LeitorLinhas(const QByteArray& conteudo, EntregaUtf8 entrega = EntregaUtf8::EmCp1252);
    LeitorLinhas(const LeitorLinhas&) = delete;
    LeitorLinhas& operator=(const LeitorLinhas&) = delete;
    ~LeitorLinhas();

    // Of a reader opening its own file: whether the file opened (always true
    // for a device or bytes given).
    bool Aberto() const;
    // Whether the file did not open or a read of it failed (the text then
    // ended early): see it once Proxima has returned false.
    bool Falhou() const;
    // Why, in the system's words ("No such file or directory"); empty when
    // nothing failed.
    QString MotivoSistema() const;
    // The refusal that names the file and the system's reason: "arquivo X
    // não pode ser aberto para leitura: R", or "arquivo X não pode ser
    // lido: R" for a read that failed; empty when nothing failed.
    QString Falha() const;
    // The file the reader opened, for a caller that words the reason itself
    // (its error, its name); nullptr for a device or bytes given.
    const QFileDevice* Arquivo() const;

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
    // What the reading found in the lines handed out so far; whole once
    // Proxima has returned false.
    const RelatorioLeitura& Relatorio() const { return relatorio_; }
    // Whether the line last handed out holds a NUL byte.
    bool LinhaTemNul() const { return linhaTemNul_; }
    // Whether the line last handed out was written in UTF-8 (handed out in
    // Windows-1252 unless the reading was asked for the bytes as they are).
    bool LinhaUtf8() const { return linhaUtf8_; }

private:
    bool completa();
    void tiraMarca();
    const char* proximoFim();
    bool entrega(QByteArrayView& linha, qsizetype inicio, qsizetype fim, qsizetype depois, int formaFim);

    // The file the reader opened itself, if any.
    std::unique_ptr<QFile> arquivo_;
    QIODevice* dispositivo_ = nullptr;
    QByteArray bloco_;
    qsizetype pos_ = 0;
    // Where the next LF lies in the block (its size if none), valid while
    // not behind pos_.
    qsizetype lf_ = -1;
    bool fimArquivo_ = false;
    bool fimDeLinha_ = false;
    bool linhaTemNul_ = false;
    bool linhaUtf8_ = false;
    bool emCp1252_ = true;
    bool inicio_ = true;
    // The line last handed out, in Windows-1252, when it was in UTF-8.
    QByteArray convertida_;
    int numero_ = 0;
    qint64 lidos_ = 0;
    qint64 procurados_ = 0;
    RelatorioLeitura relatorio_;
};

// A text read whole: its lines, each copied, and what the reading found.
struct TextoLido {
    QList<QByteArray> Linhas;
    RelatorioLeitura Relatorio;
};

// The lines of the bytes (as LeitorLinhas reads them) with the report.
TextoLido SeparaLinhas(const QByteArray& conteudo, EntregaUtf8 entrega = EntregaUtf8::EmCp1252);

// Reads the file whole. False, with erro set to the system's reason, when it
// cannot be opened or read; lido is then empty.
bool LeArquivoTexto(const QString& caminho, TextoLido& lido, QString* erro = nullptr,
                    EntregaUtf8 entrega = EntregaUtf8::EmCp1252);

// The file at caminho opened to be read by a reader of a device built on
// LeitorLinhas, for one that reads it more than once (seeking back to its
// start): the one opening of a text file for reading besides LeitorLinhas's
// own. The file is handed out whether it opened or not: isOpen() says, and
// its error() and errorString() why not.
std::unique_ptr<QFileDevice> AbreLeitura(const QString& caminho);

// The bytes of the file read whole, for a reader that hands them to
// LeitorLinhas or SeparaLinhas itself (a reader of bytes in memory, given
// a file's). None, with erro set to the system's reason, when the file
// cannot be opened or read.
std::optional<QByteArray> LeArquivoInteiro(const QString& caminho, QString* erro = nullptr);

// How every import names a last line without its end, in its summary and
// in its log: "linha N: última linha sem fim de linha: o arquivo pode estar
// cortado".
QString AvisoUltimaLinhaSemFim(int numeroLinha);

// How a reader names a line holding a NUL byte: "linha N: byte NUL na
// posição P".
QString AvisoLinhaComNul(int numeroLinha, qsizetype posicao);

// How a reading names a text written in UTF-16: "o arquivo está codificado
// em UTF-16 LE (marca FF FE), não em Windows-1252 nem UTF-8: grave-o em
// Windows-1252 ou UTF-8"; BE and the mark FE FF, or "sem marca".
QString AvisoUtf16(bool bigEndian, bool marca);

// The same said of one line when its bytes are those of a text in UTF-16
// (its mark opening it, or its first characters each beside a NUL); empty
// for any other line. For the readers that look at a line's NUL alone.
QString AvisoUtf16DaLinha(QByteArrayView linha);

// How a reading names a text written in UTF-8, from its first line so
// written: "linha N: o arquivo está codificado em UTF-8, não em
// Windows-1252: linhas em UTF-8 lidas como UTF-8".
QString AvisoLinhasUtf8(int primeiraLinha);

// How a reading names the characters of UTF-8 lines that Windows-1252
// cannot hold: "linha N: 2 caracteres fora do Windows-1252 lidos como "?"".
QString AvisoSubstituidosUtf8(int primeiraLinha, int quantos);

}  // namespace text
