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

class QIODevice;

namespace text {

// How the lines of a text end: the one form all its ended lines share, or
// Mista when they differ. Nenhuma for a text without a single line end.
enum class FormaFimLinha { Nenhuma, CrLf, Lf, Cr, LfCr, Mista };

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
    FormaFimLinha Forma() const { return forma_; }

    // What a summary says of the reading, one text a finding, in the
    // program's one wording: each line holding a NUL byte ("linha N: byte
    // NUL na posição P"; past the first 20, one text counting the rest) and
    // a last line without its end (AvisoUltimaLinhaSemFim). Empty when the
    // reading found neither.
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
};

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
    // What the reading found in the lines handed out so far; whole once
    // Proxima has returned false.
    const RelatorioLeitura& Relatorio() const { return relatorio_; }
    // Whether the line last handed out holds a NUL byte.
    bool LinhaTemNul() const { return linhaTemNul_; }

private:
    bool completa();
    const char* proximoFim();
    bool entrega(QByteArrayView& linha, qsizetype inicio, qsizetype fim, qsizetype depois, int formaFim);

    QIODevice* dispositivo_ = nullptr;
    QByteArray bloco_;
    qsizetype pos_ = 0;
    // Where the next LF lies in the block (its size if none), valid while
    // not behind pos_.
    qsizetype lf_ = -1;
    bool fimArquivo_ = false;
    bool fimDeLinha_ = false;
    bool linhaTemNul_ = false;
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
TextoLido SeparaLinhas(const QByteArray& conteudo);

// Reads the file whole. False, with erro set to the system's reason, when it
// cannot be opened or read; lido is then empty.
bool LeArquivoTexto(const QString& caminho, TextoLido& lido, QString* erro = nullptr);

// How every import names a last line without its end, in its summary and
// in its log: "linha N: última linha sem fim de linha: o arquivo pode estar
// cortado".
QString AvisoUltimaLinhaSemFim(int numeroLinha);

// How a reader names a line holding a NUL byte: "linha N: byte NUL na
// posição P".
QString AvisoLinhaComNul(int numeroLinha, qsizetype posicao);

}  // namespace text
