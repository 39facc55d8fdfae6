#pragma once

// The records of a delimited text (fields cut at ";" or "|", quoted or not),
// read through the one reading of lines (LeitorLinhas) by the layout of its
// format. Every import of a delimited file reads its records here, so that
// one rule holds for all of them:
//
// - a line is cut into its fields once, in one pass; a field that opens a
//   quote and never closes it ends at its line's end and refuses its line,
//   named: no later line is ever joined to it;
// - each value is taken by its form (LeiauteRegistros): a text no longer
//   than its column, a number in the decimal places of its column (any, of
//   a floating one), a date dd/mm/yyyy that is a real date, a code of its
//   digits, a word of its list; the forms a field's kind also reads (a code
//   with its punctuation, a date of one-digit day and month, a padded text,
//   a value by its first character) are held as the plain one, but for a
//   code the registers keep as typed, held as written; a field left empty
//   only when the layout lets it;
// - a line holds the layout's fields; an empty optional last field may be
//   left out, with or without the separator before it;
// - a last line without its end is read when the form of its last field
//   shows it whole (a number with all its decimal places, a whole date, a
//   code of all its digits, a word of its list no longer word begins with,
//   a field closed by its quote or by a separator; a text is taken, and the
//   reading says the line had no end); when it is not (a value cut short,
//   an empty last field, the line short of the layout's fields) it costs
//   that line alone: left out, not refused, and named (Deixada()), the
//   lines before it read as they are;
// - each line is decoded by what the reading found of it: a line written in
//   UTF-8 as UTF-8, any other in Windows-1252; a text field holding a
//   character the code page cannot hold refuses its line;
// - a line holding a NUL byte is refused, and a text in UTF-16 is named as
//   such at its first line and not read further.
//
// A refused line is left out and said in Recusas(), in the one wording
// "linha N: campo K (NOME): ..."; Avisos() is what the import's closing
// words say beside the count of what it stored: the refusals and what the
// reading found (a last line without its end, the lines read as UTF-8).
//
// Every import of a delimited file puts its layout in the list kept here
// (RegistraImportacao) when its library loads, with a good line of its
// format and a way to run it on a file, so that one test runs every one of
// them through the same cases.

#include "text/LeitorLinhas.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>

class QIODevice;

namespace text {

// The kinds of value a field holds.
enum class TipoCampo { Texto, Numero, Data, Codigo, Palavra };

// One field of a layout.
struct CampoRegistro {
    QString nome;
    TipoCampo tipo = TipoCampo::Texto;
    // Texto: the most characters its column holds (0: no bound). Codigo:
    // the digits it has (0: one to 18).
    int largura = 0;
    // Numero: the decimal places of its column; fewer may be written on a
    // line that ends, all of them on a last line without its end (a number
    // cut in its decimals still reads as a number).
    int casas = 0;
    // Numero: every value written with all its decimal places.
    bool casasExatas = false;
    // Numero: what writes its decimals: a comma, the thousands grouped by
    // points or not (the Brazilian form), or a point, with no grouping (a
    // comma is then no part of a number).
    QChar decimal = QLatin1Char(',');
    // Numero, with a comma for decimal: a value with one point and no comma
    // is read with the point for its decimals (a format that writes either).
    bool pontoDecimal = false;
    // Numero: a floating column's, read with as many decimal places as it
    // is written with (casas then only the places Numero() gives it in);
    // its form never tells a last field whole.
    bool flutuante = false;
    // Palavra: the words it may hold (compared without case and blanks).
    QStringList palavras;
    // Only the first character of the value is read, the rest ignored: a
    // Texto is that character ("NAO" read as "N"); a Palavra is the word of
    // one character it is, when the value is no word of its list.
    bool primeiraLetra = false;
    // Codigo: the points, slashes, hyphens and blanks between its digits are
    // no part of it ("11.222.333/0001-81" is read as its 14 digits); a
    // letter still refuses it.
    bool pontuado = false;
    // Codigo: kept as written, its punctuation too (a code the registers
    // store as typed, "0901.21.00"); its digits and what stands between
    // them checked as pontuado says, no more than caracteres characters.
    bool comoEscrito = false;
    // Codigo, comoEscrito: the most characters its column holds (0: no
    // bound).
    int caracteres = 0;
    // Codigo: several codes, a comma or a semicolon between two of them
    // ("2201.10.00, 2202"), each of the digits largura says.
    bool varios = false;
    // Data: day and month may be written with one digit ("1/2/2020"), the
    // year always with four; the record holds it as dd/mm/yyyy.
    bool diaMesCurtos = false;
    // Texto: the blanks around the value are no part of it (the column
    // takes it trimmed, its width counted so).
    bool aparado = false;
    // Whether it may be empty (blanks only).
    bool opcional = false;
};

CampoRegistro CampoTexto(const QString& nome, int largura, bool opcional = false);
CampoRegistro CampoNumero(const QString& nome, int casas, bool opcional = false);
CampoRegistro CampoData(const QString& nome, bool opcional = false);
CampoRegistro CampoCodigo(const QString& nome, int digitos, bool opcional = false);
CampoRegistro CampoPalavra(const QString& nome, const QStringList& palavras, bool opcional = false);
// A number of a floating column (DOUBLE PRECISION, FLOAT): no bound on its
// decimal places.
CampoRegistro CampoReal(const QString& nome, bool opcional = false);
// A code read as its digits, its punctuation between them dropped.
CampoRegistro CampoCodigoPontuado(const QString& nome, int digitos, bool opcional = false);
// A date whose day and month may be written with one digit.
CampoRegistro CampoDataLivre(const QString& nome, bool opcional = false);
// A text taken without the blanks around it.
CampoRegistro CampoTextoAparado(const QString& nome, int largura, bool opcional = false);
// A code of one to 18 digits, punctuated or not, held as written, in a
// column of that many characters (an NCM or a CEST as typed).
CampoRegistro CampoCodigoComoEscrito(const QString& nome, int caracteres, bool opcional = false);
// The same of several such codes, a comma or a semicolon between them (the
// NCMs an annex lists for its item).
CampoRegistro CampoCodigosComoEscritos(const QString& nome, int caracteres, bool opcional = false);

// The layout of a delimited format.
struct LeiauteRegistros {
    QChar separador = QLatin1Char(';');
    // A separator of more than one character ("||"), cutting the fields in
    // place of separador when given; a part of it alone is a character of
    // its field.
    QString separadorLongo;
    // Whether a field may be written between double quotes (a doubled quote
    // inside standing for one); without it a quote is a character as any.
    bool aspas = false;
    QList<CampoRegistro> campos;
    // Lines opening the text that hold no record (a title line).
    int cabecalho = 0;
    // Whether a line may hold fields after the layout's, not read.
    bool camposAMais = false;
    // Whether a line short of the fields every line holds (Minimo(): one
    // without the separator of a pair) is no record of the format, left out
    // and counted (Ignorados()) instead of refused.
    bool curtasIgnoradas = false;
    // Whether every line writes each separator of the layout, an empty last
    // field too (as the program's own exports write it): a line short of a
    // field is refused, its last field left out or not.
    bool todosOsSeparadores = false;
    // The fields every line holds, when fewer than Minimo() would ask (the
    // optional fields closing a line left out with their separators); -1:
    // Minimo() as it says.
    int minimo = -1;

    // With aspas: the most lines a record may take, a field between quotes
    // holding the line breaks of a format that writes them (each read into
    // it as CR LF); 1: a quote ends with its line. A quote still open past
    // them, or at the end of the text, refuses the record naming the line
    // where it opened, the lines read into it with it; each line is cut
    // once, whatever the bound.
    int linhasPorRegistro = 1;
    // A line opening with this character (after blanks) is a note, no
    // record; none when null.
    QChar comentario;
    // Whether the last field takes the rest of its line as it stands, the
    // separators in it too.
    bool restoNoUltimo = false;
    // Whether a line is taken without the blanks opening and closing it
    // (before its kind is looked for).
    bool aparaLinha = false;
    // A first line equal to this text (blanks around it aside) is a heading
    // line, as one of cabecalho; any other first line is a record.
    QString cabecalhoSeIgual;
    // Of kinds told by their prefix: whether a line opened by no kind's
    // prefix is left out and counted (Ignorados()) instead of refused, a
    // format whose other kinds are not read.
    bool outrosTiposIgnorados = false;
    // The fields every line holds: all of them, but for the last when it may
    // be empty (or minimo when given).
    int Minimo() const;
};

// One kind of record of a format of several: its lines open with its prefix
// ("01->"), the fields after it read by its own layout (counted from 1 after
// the prefix). A line opened by no kind's prefix is refused, named.
struct TipoRegistro {
    QString prefixo;
    LeiauteRegistros leiaute;
};

// Whether a number field is whole in the form of a column of that many
// decimal places: exactly as many digits after its separator, a comma or a
// point ("58,4700" or "58.4700" for 4 places; "58,4" is a number cut
// short); a whole number (0 places) has no form that tells, and is not
// taken as whole.
bool NumeroInteiroNaForma(QStringView campo, int escala);
// Whether a date field is whole in its form, dd/mm/yyyy.
bool DataInteiraNaForma(QStringView campo);
// One line cut into its fields at separador, in one pass: with aspas, a
// field opening with a double quote runs to its closing one (a doubled
// quote inside standing for one, the separator and line breaks inside
// taken as they are). quantos > 0 reads that many fields and leaves the
// rest of the line. False when a quote is left open at the end of the
// line (the fields cut so far are handed out all the same).
bool CortaCampos(QStringView linha, QChar separador, bool aspas, QStringList& campos, int quantos = 0);
// The value of a number in the Brazilian form ("-1.234,5", "12", "0,07":
// thousands by points or none, decimals after a comma) as a whole number of
// units of its last place: 1.234,5 in 2 places is 123450. False when the
// text is no such number, has more places than casas or more than 18 digits.
bool LeNumeroBr(QStringView campo, int casas, qint64& valor, int* casasEscritas = nullptr);
// The same of a number whose decimals follow decimal: a comma as above, or a
// point ("1234.5", no thousands grouped, no comma).
bool LeNumero(QStringView campo, QChar decimal, int casas, qint64& valor, int* casasEscritas = nullptr);
// A dd/mm/yyyy text as the date it writes; invalid when it is none.
QDate LeDataBr(QStringView campo);
// The same of a d/m/yyyy text, day and month of one or two digits.
QDate LeDataLivre(QStringView campo);
// A number of any decimal places after decimal (a comma, thousands grouped
// by points or not; or a point) as a whole number of units of the last
// place it writes, that place in casas: "33,33333" is 3333333 in 5 places.
// Places beyond the 18 digits a value holds are dropped. False when the
// text is no such number.
bool LeNumeroLivre(QStringView campo, QChar decimal, qint64& valor, int& casas);
// The digits of a code written with points, slashes, hyphens or blanks
// between them; empty when it holds anything else or opens or closes with
// no digit.
QString DigitosDoCodigo(QStringView campo);

// One record read: its fields unquoted, each checked by its layout.
class Registro {
public:
    // The line of the text it came from, from 1.
    int Linha() const { return linha_; }
    // Its kind, the index in the reader's list of kinds (0 for a format of
    // one layout).
    int Tipo() const { return tipo_; }
    // The fields read (an optional field left out of the line is empty).
    qsizetype Tamanho() const { return campos_.size(); }
    const QStringList& Campos() const { return campos_; }
    // A field as its kind reads it, its quotes taken off: as written, but
    // for a punctuated code (its digits, unless kept as written), a short
    // date (dd/mm/yyyy), a trimmed text and a value read by its first
    // character.
    const QString& Texto(int i) const { return campos_.at(i); }
    bool Vazio(int i) const;
    // A number field in units of its layout's last place (0 when empty).
    qint64 Numero(int i) const;
    // A number field in units of the last place it is written with, that
    // place in casas (0, 0 when empty): a floating column's value whole.
    qint64 NumeroEscrito(int i, int& casas) const;
    // A date field (invalid when empty).
    QDate Data(int i) const { return LeDataBr(campos_.at(i)); }

private:
    friend class LeitorRegistros;
    int linha_ = 0;
    int tipo_ = 0;
    QStringList campos_;
    QList<int> casas_;
    QList<QChar> decimais_;
};

class LeitorRegistros {
public:
    // Reads the device from where it stands; it must stay open while read.
    LeitorRegistros(const LeiauteRegistros& leiaute, QIODevice& dispositivo);
    // Reads the bytes given.
    LeitorRegistros(const LeiauteRegistros& leiaute, const QByteArray& conteudo);
    // A format of several kinds of record, each line read by the layout of
    // the kind its prefix names (the heading lines are the first kind's).
    LeitorRegistros(const QList<TipoRegistro>& tipos, QIODevice& dispositivo);
    LeitorRegistros(const QList<TipoRegistro>& tipos, const QByteArray& conteudo);
    // A format of several kinds of record told by their first field
    // instead: the first field of every layout is the word of its kind (CampoPalavra),
    // and a line is read by the layout whose word opens it (a line no
    // layout's word opens is refused naming its first field). Every layout
    // has the same separator and quoting.
    LeitorRegistros(const QList<LeiauteRegistros>& tipos, QIODevice& dispositivo);
    LeitorRegistros(const QList<LeiauteRegistros>& tipos, const QByteArray& conteudo);
    ~LeitorRegistros();
    LeitorRegistros(const LeitorRegistros&) = delete;
    LeitorRegistros& operator=(const LeitorRegistros&) = delete;

    // The next record, every refused line before it left out and said in
    // Recusas(). False at the end of the text (or at a text in UTF-16).
    bool Proximo(Registro& registro);

    // The refused lines, in their order: "linha N: campo K (NOME): ...",
    // a last line without its end also naming that it may be cut.
    const QStringList& Recusas() const { return recusas_; }
    // A last line without its end whose form cannot tell it whole (a field
    // cut short, an empty last field, fields left out): no refusal, left out
    // and named here ("linha N: ...: deixada de fora"); empty when none was.
    const QString& Deixada() const { return deixada_; }
    // Of each refusal, in the same order: the kind of record whose word
    // opens its line (its place in the reader's list; 0 for a format of one
    // layout), -1 when no kind's word does (or the line was not cut).
    const QList<int>& TiposDasRecusas() const { return tiposDasRecusas_; }
    // The number of the first refused line, 0 when none was.
    int PrimeiraRecusa() const { return primeiraRecusa_; }
    // Records handed out.
    int Lidos() const { return lidos_; }
    // Where the line of the record last handed out starts in the text, in
    // bytes from its first (a mark of UTF-8 opening it is no part of the
    // line), and its bytes without its end.
    qint64 InicioDaLinha() const { return inicioDaLinha_; }
    qsizetype BytesDaLinha() const { return bytesDaLinha_; }
    // Whether that line was read as UTF-8.
    bool LinhaUtf8() const { return linhas_.LinhaUtf8(); }
    // Lines left out for holding nothing (blanks only) and the heading.
    int EmBranco() const { return emBranco_; }
    // Lines left out for being of a kind not read (outrosTiposIgnorados) or
    // short of the fields of a record (curtasIgnoradas).
    int Ignorados() const { return ignorados_; }
    // The heading lines (LeiauteRegistros::cabecalho), each decoded as the
    // reading found it, as read so far.
    const QStringList& Cabecalho() const { return cabecalho_; }
    const RelatorioLeitura& Relatorio() const { return linhas_.Relatorio(); }
    // What the import's closing words say of the reading: every refusal,
    // then the last line left out (Deixada) and what the reading of lines
    // found (a last line without its end, the lines written in UTF-8).
    // Whole once Proximo has returned false.
    QStringList Avisos() const;
    // Bytes looked at to find the line ends and characters to cut the
    // fields: about the size of the text, whatever it holds.
    qint64 Olhados() const { return linhas_.BytesProcurados() + cortados_; }

private:
    struct Corte;
    enum class Cortado { Lido, Recusado, Aberto, Deixado, Ignorado };
    Cortado corta(QStringView linha, int numero, bool semFim, Registro& registro);
    // Refuses the record left open at the end of its bound or of the text.
    void fechaAberto(bool fimDoTexto, int semFim);
    QString recusa(int numero, int semFim, int campo, const QString& motivo) const;
    QString confere(const CampoRegistro& c, QStringView valor) const;
    // The layout of a line's kind, from its first field; false, the line
    // refused, when it is of none.
    bool escolheTipo(const QString& primeiro, int numero, int semFim);

    // The kinds of record (one, without a prefix, for a format of one
    // layout), whether a line's kind is told by its prefix (or else by the
    // word of its first field), and the layout of the line being read.
    QList<TipoRegistro> tipos_;
    bool porPrefixo_ = false;
    const LeiauteRegistros* leiaute_ = nullptr;
    int tipo_ = 0;
    qint64 inicioDaLinha_ = 0;
    qsizetype bytesDaLinha_ = 0;
    // Where the record being cut opened, and its cut as it goes.
    qint64 inicioDoRegistro_ = 0;
    std::unique_ptr<Corte> corte_;
    LeitorLinhas linhas_;
    QStringList recusas_;
    QString deixada_;
    QList<int> tiposDasRecusas_;
    // The kind of the line being cut, -1 until its first field names one.
    int tipoDaLinha_ = -1;
    QStringList cabecalho_;
    int primeiraRecusa_ = 0;
    // The last line without its end when it was refused (and so named).
    int primeiraRecusaSemFim_ = 0;
    int lidos_ = 0;
    int emBranco_ = 0;
    int ignorados_ = 0;
    bool parado_ = false;
    qint64 cortados_ = 0;
};

// A text read whole into its records.
struct RegistrosLidos {
    QList<Registro> Registros;
    QStringList Recusas;
    QStringList Avisos;
    // The last line left out (LeitorRegistros::Deixada), among Avisos too.
    QString Deixada;
    RelatorioLeitura Relatorio;
    // The heading lines.
    QStringList Cabecalho;
};

RegistrosLidos SeparaRegistros(const LeiauteRegistros& leiaute, const QByteArray& conteudo);
RegistrosLidos SeparaRegistros(const QList<TipoRegistro>& tipos, const QByteArray& conteudo);
RegistrosLidos SeparaRegistros(const QList<LeiauteRegistros>& tipos, const QByteArray& conteudo);
// Reads the file whole. False, with erro set to the system's reason, when it
// cannot be opened or read.
bool LeArquivoRegistros(const QString& caminho, const LeiauteRegistros& leiaute, RegistrosLidos& lido,
                        QString* erro = nullptr);
// The same of a format of several kinds of record.
bool LeArquivoRegistros(const QString& caminho, const QList<TipoRegistro>& tipos, RegistrosLidos& lido,
                        QString* erro = nullptr);
bool LeArquivoRegistros(const QString& caminho, const QList<LeiauteRegistros>& tipos, RegistrosLidos& lido,
                        QString* erro = nullptr);

// The refusals as an import's closing words give them, a line each: the
// first ones up to limite, then one text counting the rest ("mais N
// linha(s) recusada(s)"); empty when there are none.
QString ResumoRecusas(const QStringList& recusas, int limite = 20);

// ------------------------------------------- the imports of delimited files

// What an import did with a file: whether it took it, its closing words
// (or its refusal) and, one text a row, the values it stores (or would),
// its fields joined by "|".
struct ResultadoImportacao {
    bool aceito = false;
    QString mensagem;
    QStringList gravados;
};

// An import of a delimited file as the list knows it.
struct ImportacaoDelimitada {
    QString nome;
    LeiauteRegistros leiaute;
    // What opens a good file before its records (its heading lines, each
    // with its end), in Windows-1252.
    QByteArray cabecalho;
    // One good record line, in Windows-1252, without its end; a text field
    // holds a letter above 127 for the readings of its encodings to show.
    QByteArray linhaBoa;
    // The values the import stores of linhaBoa, as gravados says them.
    QString gravadoBom;
    // Runs the import (its reading and checks, as its window runs them) on
    // a file.
    std::function<ResultadoImportacao(const QString& arquivo)> importa;
};

// Puts an import in the list; one of the same name is replaced. True: the
// value of the constant whose making puts a library's imports in the list
// when it loads (const bool k = text::RegistraImportacao({...});).
bool RegistraImportacao(const ImportacaoDelimitada& importacao);

// The run of an import (ImportacaoDelimitada::importa) whose reading refuses
// a file by throwing Erro: le(arquivo, resultado) reads the file and fills
// what it stores and its closing words; an Erro thrown refuses the file,
// nothing taken of it, with palavras(erro) as its closing words. Any other
// exception goes on.
template <class Erro, class Le, class Palavras>
std::function<ResultadoImportacao(const QString&)> ImportaRecusando(Le le, Palavras palavras) {
    return [le = std::move(le), palavras = std::move(palavras)](const QString& arquivo) {
        ResultadoImportacao r;
        try {
            le(arquivo, r);
        } catch (const Erro& e) {
            r = ResultadoImportacao();
            r.mensagem = palavras(e);
        }
        return r;
    };
}

// The same, the refusal's words its texto().
template <class Erro, class Le>
std::function<ResultadoImportacao(const QString&)> ImportaRecusando(Le le) {
    return ImportaRecusando<Erro>(std::move(le), [](const Erro& e) { return e.texto(); });
}
// Every import in the list, in the order put.
QList<ImportacaoDelimitada> ImportacoesRegistradas();

}  // namespace text
