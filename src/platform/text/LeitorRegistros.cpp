/*
 * Cuts a delimited text into records by a layout, checks each field against it, and hands out the
 * records that pass while keeping a worded refusal for those that fail. The free functions at the
 * end build a LeitorRegistros and call Proximo until it returns false; only then are the refusals,
 * the notices and the report whole. Proximo takes lines from LeitorLinhas, decodes them and picks
 * the kind by prefix, corta cuts and checks the fields, and Normalizado gives the text that
 * Registro holds. leiaute_, tipo_ and corte_ carry state between these steps, so their order
 * matters. The number, date and code readers serve both the check and the later reading of values.
 */
#include "text/LeitorRegistros.h"

#include "text/Citacao.h"
#include "text/Cp1252.h"

#include <QFileDevice>
#include <QIODevice>
#include <QMutex>
#include <QMutexLocker>

namespace text {

namespace {

// Takes the ASCII digits alone. QChar::isDigit would also accept digits of other scripts, which
// the subtraction of '0' in LeNumeroBr would turn into wrong values.
inline bool Digito(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

// False for an empty text, and callers lean on that: "12," is refused for its empty fraction and
// "1,,2" for its empty code.
bool SoDigitos(QStringView t) {
    for (QChar c : t)
        if (!Digito(c)) return false;
    return !t.isEmpty();
}

// True for an empty text, so an empty field and one of spaces or tabs count alike as blank.
bool SoBrancos(QStringView t) {
    for (QChar c : t)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t')) return false;
    return true;
}

QString Citado(QStringView t) { return QLatin1Char('\'') + Cita(t) + QLatin1Char('\''); }

// What closes the naming of a last line left out.
QString FicouDeFora() { return QStringLiteral("; a linha ficou de fora, as anteriores foram lidas"); }

// One field as the cut found it: its text, and whether a quote closed it.
struct Pedaco {
    QString texto;
    // Set when the opening quote is met. By it corta tells a quoted empty last field from the
    // nothing left after a closing separator, and a last field its quote closed from one the text
    // may have been cut in.
    bool entreAspas = false;
};

}  // namespace

namespace {

CampoRegistro Campo(const QString& nome, TipoCampo tipo, bool opcional) {
    CampoRegistro c;
    c.nome = nome;
    c.tipo = tipo;
    c.opcional = opcional;
    return c;
}

}  // namespace

// A largura of 0 sets no limit, as confere tests the width only when it is above 0.
CampoRegistro CampoTexto(const QString& nome, int largura, bool opcional) {
    CampoRegistro c = Campo(nome, TipoCampo::Texto, opcional);
    c.largura = largura;
    return c;
}

// casas is both the most decimal places accepted and the scale of the value read: with casas 2,
// "1.234,5" is read as 123450.
CampoRegistro CampoNumero(const QString& nome, int casas, bool opcional) {
    CampoRegistro c = Campo(nome, TipoCampo::Numero, opcional);
    c.casas = casas;
    return c;
}

CampoRegistro CampoData(const QString& nome, bool opcional) { return Campo(nome, TipoCampo::Data, opcional); }

// largura holds an exact count of digits here, not a limit; with 0 a code may have from 1 to 18
// digits.
CampoRegistro CampoCodigo(const QString& nome, int digitos, bool opcional) {
    CampoRegistro c = Campo(nome, TipoCampo::Codigo, opcional);
    c.largura = digitos;
    return c;
}

CampoRegistro CampoPalavra(const QString& nome, const QStringList& palavras, bool opcional) {
    CampoRegistro c = Campo(nome, TipoCampo::Palavra, opcional);
    c.palavras = palavras;
    return c;
}

// With flutuante set, any number of decimal places passes the check; Registro::NumeroEscrito tells
// how many were read, and Registro::Numero rounds to the field's casas.
CampoRegistro CampoReal(const QString& nome, bool opcional) {
    CampoRegistro c = Campo(nome, TipoCampo::Numero, opcional);
    c.flutuante = true;
    return c;
}

CampoRegistro CampoCodigoPontuado(const QString& nome, int digitos, bool opcional) {
    CampoRegistro c = CampoCodigo(nome, digitos, opcional);
    c.pontuado = true;
    return c;
}

// Accepts a day and month of one digit; the record then holds the date with two, "5/3/2024" as
// "05/03/2024".
CampoRegistro CampoDataLivre(const QString& nome, bool opcional) {
    CampoRegistro c = CampoData(nome, opcional);
    c.diaMesCurtos = true;
    return c;
}

// The width is measured after the outer blanks are taken off, and the record holds the trimmed
// text.
CampoRegistro CampoTextoAparado(const QString& nome, int largura, bool opcional) {
    CampoRegistro c = CampoTexto(nome, largura, opcional);
    c.aparado = true;
    return c;
}

// Passes 0 digits, so no digit count is asked. What bounds the code is caracteres, counted over
// the value as written, punctuation and blanks included; 0 leaves it unbounded.
CampoRegistro CampoCodigoComoEscrito(const QString& nome, int caracteres, bool opcional) {
    CampoRegistro c = CampoCodigoPontuado(nome, 0, opcional);
    c.comoEscrito = true;
    c.caracteres = caracteres;
    return c;
}

// The codes are parted by commas or semicolons, and caracteres bounds the whole list, not each
// code.
CampoRegistro CampoCodigosComoEscritos(const QString& nome, int caracteres, bool opcional) {
    CampoRegistro c = CampoCodigoComoEscrito(nome, caracteres, opcional);
    c.varios = true;
    return c;
}

// The fewest fields a line may have. An explicit minimo wins; otherwise only an optional last
// field may be missing: 5 fields with the last optional give 4. An optional field in the middle
// must still be there, if empty, or those after it would shift.
int LeiauteRegistros::Minimo() const {
    if (minimo >= 0) return minimo;
    if (campos.isEmpty()) return 0;
    return int(campos.size()) - (campos.constLast().opcional ? 1 : 0);
}

// Reads a number with a decimal comma into an integer scaled by 10 to the power of casas, with no
// floating point on the way. "-1.234,5" with casas 2 gives the digits 12345, then one padding
// zero, so -123450, with casasEscritas 1. On false, valor and casasEscritas are left untouched.
bool LeNumeroBr(QStringView campo, int casas, qint64& valor, int* casasEscritas) {
    QStringView v = campo.trimmed();
    bool negativo = false;
    if (!v.isEmpty() && (v.front() == QLatin1Char('-') || v.front() == QLatin1Char('+'))) {
        negativo = v.front() == QLatin1Char('-');
        v = v.sliced(1);
    }
    const qsizetype virgula = v.indexOf(QLatin1Char(','));
    const QStringView inteiro = virgula < 0 ? v : v.first(virgula);
    const QStringView fracao = virgula < 0 ? QStringView() : v.sliced(virgula + 1);
    // Both sides of the comma need digits: ",5" and "12," are refused. More places than casas are
    // refused as well, never rounded.
    if (inteiro.isEmpty() || (virgula >= 0 && !SoDigitos(fracao)) || fracao.size() > casas) return false;
    // The whole part: digits, or groups of three after the first behind points.
    QString digitos;
    if (inteiro.contains(QLatin1Char('.'))) {
        const QList<QStringView> grupos = inteiro.split(QLatin1Char('.'));
        for (qsizetype g = 0; g < grupos.size(); ++g) {
            const QStringView grupo = grupos.at(g);
            // The first group has 1 to 3 digits and the others exactly 3, so "1.234" passes while
            // "12.34" and "1234.567" do not; a point meant as a decimal mark is thus mostly caught
            // here.
            if (!SoDigitos(grupo) || (g == 0 ? grupo.size() > 3 : grupo.size() != 3)) return false;
            digitos += grupo;
        }
    } else {
        if (!SoDigitos(inteiro)) return false;
        digitos = inteiro.toString();
    }
    digitos += fracao;
    for (qsizetype k = fracao.size(); k < casas; ++k) digitos += QLatin1Char('0');
    // Leading zeros hold nothing.
    qsizetype z = 0;
    while (z + 1 < digitos.size() && digitos.at(z) == QLatin1Char('0')) ++z;
    // Eighteen digits always fit a qint64, so the loop below cannot overflow. The padding zeros
    // count: with casas 2 the whole part has at most 16 digits.
    if (digitos.size() - z > 18) return false;
    qint64 n = 0;
    for (qsizetype k = z; k < digitos.size(); ++k) n = n * 10 + (digitos.at(k).unicode() - u'0');
    valor = negativo ? -n : n;
    if (casasEscritas) *casasEscritas = int(fracao.size());
    return true;
}

// Brings the value to the comma form and leaves the rest to LeNumeroBr. With a point as the mark,
// "1234.50" becomes "1234,50"; a comma or a second point is refused, so such a number has no
// grouping of thousands.
bool LeNumero(QStringView campo, QChar decimal, int casas, qint64& valor, int* casasEscritas) {
    if (decimal == QLatin1Char(',')) return LeNumeroBr(campo, casas, valor, casasEscritas);
    if (campo.contains(QLatin1Char(','))) return false;
    QString t = campo.toString();
    const qsizetype ponto = t.indexOf(decimal);
    if (ponto >= 0 && t.indexOf(decimal, ponto + 1) >= 0) return false;
    if (ponto >= 0) t[ponto] = QLatin1Char(',');
    return LeNumeroBr(t, casas, valor, casasEscritas);
}

// Whether the value has exactly escala digits after its last mark, comma or point, which shows a
// number at the end of the text was not cut. With escala 2, "12,50" does and "12,5" does not. A
// scale of 0 is false for any value, as "123" may be the start of "1234".
bool NumeroInteiroNaForma(QStringView campo, int escala) {
    if (escala <= 0) return false;
    QStringView v = campo.trimmed();
    if (!v.isEmpty() && (v.front() == QLatin1Char('-') || v.front() == QLatin1Char('+'))) v = v.sliced(1);
    const qsizetype sep = std::max(v.lastIndexOf(QLatin1Char(',')), v.lastIndexOf(QLatin1Char('.')));
    if (sep <= 0 || !SoDigitos(v.sliced(sep + 1)) || v.size() - sep - 1 != escala || !Digito(v[sep - 1])) return false;
    for (QChar c : v.first(sep))
        if (!Digito(c) && c != QLatin1Char('.')) return false;
    return true;
}

// The strict form, dd/mm/yyyy with ten characters. The length is tested first, since the indexes
// and slices after it need it. A day that does not exist, such as 31/02, gives an invalid QDate,
// so callers test isValid().
QDate LeDataBr(QStringView campo) {
    const QStringView v = campo.trimmed();
    if (v.size() != 10 || v[2] != QLatin1Char('/') || v[5] != QLatin1Char('/') || !SoDigitos(v.first(2)) ||
        !SoDigitos(v.sliced(3, 2)) || !SoDigitos(v.sliced(6)))
        return {};
    return QDate(v.sliced(6).toInt(), v.sliced(3, 2).toInt(), v.first(2).toInt());
}

bool DataInteiraNaForma(QStringView campo) { return LeDataBr(campo).isValid(); }

// Like LeDataBr, but with one or two digits for day and month. The year still needs four: "1/2/24"
// gives an invalid date.
QDate LeDataLivre(QStringView campo) {
    const QStringView v = campo.trimmed();
    const qsizetype b1 = v.indexOf(QLatin1Char('/'));
    const qsizetype b2 = b1 < 0 ? -1 : v.indexOf(QLatin1Char('/'), b1 + 1);
    if (b2 < 0) return {};
    const QStringView dia = v.first(b1), mes = v.sliced(b1 + 1, b2 - b1 - 1), ano = v.sliced(b2 + 1);
    if (!SoDigitos(dia) || dia.size() > 2 || !SoDigitos(mes) || mes.size() > 2 || !SoDigitos(ano) || ano.size() != 4)
        return {};
    return QDate(ano.toInt(), mes.toInt(), dia.toInt());
}

// Reads a number with as many places as it was written with, and tells them in casas. Places
// beyond the 18 digits a value can hold are dropped, not rounded: "12345678901234567,891" has 17
// whole digits, so one place is kept, giving 123456789012345678 with casas 1.
bool LeNumeroLivre(QStringView campo, QChar decimal, qint64& valor, int& casas) {
    const QStringView v = campo.trimmed();
    const qsizetype marca = v.lastIndexOf(decimal);
    if (marca < 0) {
        casas = 0;
        return LeNumero(v, decimal, 0, valor);
    }
    const QStringView fracao = v.sliced(marca + 1);
    if (!SoDigitos(fracao)) return false;
    // The places the 18 digits of a value leave after its whole part.
    // (leading zeros hold nothing).
    qsizetype inteiros = 0;
    for (QChar c : v.first(marca))
        if (Digito(c) && (inteiros > 0 || c != QLatin1Char('0'))) ++inteiros;
    const qsizetype cabem = std::max<qsizetype>(0, 18 - inteiros);
    const qsizetype lidas = std::min(fracao.size(), cabem);
    const QString texto = v.first(marca + 1 + lidas).toString();
    // With no place kept, the whole part goes alone, without its mark, because LeNumero refuses a
    // mark with nothing after it.
    if (!LeNumero(lidas > 0 ? QStringView(texto) : v.first(marca), decimal, int(lidas), valor)) return false;
    casas = int(lidas);
    return true;
}

// The digits of a code written with points, slashes, hyphens or spaces: "12.345-6" gives "123456".
// It must begin and end in a digit, and other characters give a null string, which SoDigitos then
// refuses.
QString DigitosDoCodigo(QStringView campo) {
    const QStringView v = campo.trimmed();
    if (v.isEmpty() || !Digito(v.front()) || !Digito(v.back())) return {};
    QString digitos;
    for (QChar c : v) {
        if (Digito(c))
            digitos += c;
        else if (c != QLatin1Char('.') && c != QLatin1Char('/') && c != QLatin1Char('-') && c != QLatin1Char(' '))
            return {};
    }
    return digitos;
}

namespace {

// The word of its list a word field's value is: the same word, or by its
// first character (primeiraLetra); null when none.
QString PalavraDoCampo(const CampoRegistro& c, QStringView valor) {
    // Gives the word as the list spells it, whatever the case of the value. With primeiraLetra,
    // only list words of one character can match by the first letter: "Sim" gives "S" when the
    // list holds "S".
    const QStringView v = valor.trimmed();
    for (const QString& p : c.palavras)
        if (v.compare(p, Qt::CaseInsensitive) == 0) return p;
    if (c.primeiraLetra && !v.isEmpty())
        for (const QString& p : c.palavras)
            if (p.size() == 1 && v.first(1).compare(p, Qt::CaseInsensitive) == 0) return p;
    return {};
}

// The decimal mark a number field's value is read by.
QChar DecimalDe(const CampoRegistro& c, QStringView valor) {
    // With pontoDecimal, a lone point and no comma make the point the decimal mark, so "1.234" is
    // one and a fraction, not a thousand. "1.234,50" and "1.234.567" keep the field's own mark.
    if (c.pontoDecimal && !valor.contains(QLatin1Char(',')) && valor.count(QLatin1Char('.')) == 1) return QLatin1Char('.');
    return c.decimal;
}

}  // namespace

bool Registro::Vazio(int i) const { return SoBrancos(campos_.at(i)); }

// Parses the text the record holds at each call, scaled by the field's casas. A blank field gives
// 0, as a written zero does; Vazio tells them apart.
qint64 Registro::Numero(int i) const {
    qint64 v = 0;
    const QChar decimal = decimais_.value(i, QLatin1Char(','));
    if (LeNumero(campos_.at(i), decimal, casas_.value(i), v)) return v;
    // A floating column's value written with more places: rounded to them.
    int escritas = 0;
    if (!LeNumeroLivre(campos_.at(i), decimal, v, escritas)) return 0;
    if (escritas > casas_.value(i)) {
        // Rounds half away from zero: "1,2355" with casas 2 is read as 12355 with 4 places, p is
        // 100, and (12355 + 50) / 100 gives 124. For a negative value the half is subtracted, as
        // integer division truncates toward zero. At 18 digits, the sum still fits a qint64.
        qint64 p = 1;
        for (int k = casas_.value(i); k < escritas; ++k) p *= 10;
        v = (v + (v < 0 ? -p / 2 : p / 2)) / p;
    }
    return v;
}

// The value with the places it was read with, unrounded: "1,2355" gives 12355 and casas 4. Text
// that is not a number gives 0 for both.
qint64 Registro::NumeroEscrito(int i, int& casas) const {
    qint64 v = 0;
    casas = 0;
    if (!LeNumeroLivre(campos_.at(i), decimais_.value(i, QLatin1Char(',')), v, casas)) {
        casas = 0;
        return 0;
    }
    return v;
}

// The cut of one record as it goes: a record whose quote runs on past its
// line's end is cut on from where it stood with the next line.
struct LeitorRegistros::Corte {
    QList<Pedaco> pedacos;
    Pedaco atual;
    bool aberto = false;
    bool entreAspas = false;
    // A quote opens a quoted field only as the field's first character; in ab"c it is plain text.
    bool inicioDoCampo = true;
    bool restoNaoLido = false;
    // The line the record opened at and the one its open quote did.
    int linha = 0;
    int linhaAspas = 0;
    // Lines read into it.
    int linhas = 0;
};

// leiaute_ points into tipos_, so tipos_ must be initialised first and left unchanged while the
// reader lives. The lines are asked for as they are because Proximo decodes UTF-8 itself: a
// character outside Windows-1252 is then refused by confere instead of arriving as '?'.
LeitorRegistros::LeitorRegistros(const LeiauteRegistros& leiaute, QIODevice& dispositivo)
    : tipos_{TipoRegistro{QString(), leiaute}}, leiaute_(&tipos_.constFirst().leiaute),
      corte_(std::make_unique<Corte>()), linhas_(dispositivo, EntregaUtf8::ComoEstao) {}

LeitorRegistros::LeitorRegistros(const LeiauteRegistros& leiaute, const QByteArray& conteudo)
    : tipos_{TipoRegistro{QString(), leiaute}}, leiaute_(&tipos_.constFirst().leiaute),
      corte_(std::make_unique<Corte>()), linhas_(conteudo, EntregaUtf8::ComoEstao) {}

LeitorRegistros::LeitorRegistros(const QList<TipoRegistro>& tipos, QIODevice& dispositivo)
    : tipos_(tipos), porPrefixo_(true), corte_(std::make_unique<Corte>()), linhas_(dispositivo, EntregaUtf8::ComoEstao) {
    // The list must hold at least one kind, since constFirst needs it. Q_ASSERT tests this only in
    // builds that keep assertions.
    Q_ASSERT(!tipos_.isEmpty());
    leiaute_ = &tipos_.constFirst().leiaute;
}

LeitorRegistros::LeitorRegistros(const QList<TipoRegistro>& tipos, const QByteArray& conteudo)
    : tipos_(tipos), porPrefixo_(true), corte_(std::make_unique<Corte>()), linhas_(conteudo, EntregaUtf8::ComoEstao) {
    Q_ASSERT(!tipos_.isEmpty());
    leiaute_ = &tipos_.constFirst().leiaute;
}

// Defined here, where Corte is a complete type, as the unique_ptr holding it needs that to destroy
// it.
LeitorRegistros::~LeitorRegistros() = default;

namespace {

// Wraps the layouts as kinds with an empty prefix. The constructors using it do not set
// porPrefixo_, so with several layouts corta tells the kind by the first field.
QList<TipoRegistro> SemPrefixo(const QList<LeiauteRegistros>& leiautes) {
    Q_ASSERT(!leiautes.isEmpty());
    QList<TipoRegistro> tipos;
    for (const LeiauteRegistros& l : leiautes) tipos << TipoRegistro{QString(), l};
    return tipos;
}

}  // namespace

LeitorRegistros::LeitorRegistros(const QList<LeiauteRegistros>& tipos, QIODevice& dispositivo)
    : tipos_(SemPrefixo(tipos)), leiaute_(&tipos_.constFirst().leiaute), corte_(std::make_unique<Corte>()),
      linhas_(dispositivo, EntregaUtf8::ComoEstao) {}

LeitorRegistros::LeitorRegistros(const QList<LeiauteRegistros>& tipos, const QByteArray& conteudo)
    : tipos_(SemPrefixo(tipos)), leiaute_(&tipos_.constFirst().leiaute), corte_(std::make_unique<Corte>()),
      linhas_(conteudo, EntregaUtf8::ComoEstao) {}

// Makes current the layout whose first field lists this word, comparing without case or outer
// blanks; each layout therefore needs a first field with its palavras. On failure it adds the
// refusal itself, so callers must not add another.
bool LeitorRegistros::escolheTipo(const QString& primeiro, int numero, int semFim) {
    const QStringView v = QStringView(primeiro).trimmed();
    QStringList palavras;
    for (qsizetype t = 0; t < tipos_.size(); ++t) {
        const CampoRegistro& c = tipos_.at(t).leiaute.campos.constFirst();
        for (const QString& p : c.palavras)
            if (v.compare(p, Qt::CaseInsensitive) == 0) {
                leiaute_ = &tipos_.at(t).leiaute;
                tipo_ = int(t);
                tipoDaLinha_ = tipo_;
                return true;
            }
        palavras << c.palavras;
    }
    // Falls back to the first layout so that leiaute_ stays valid and the refusal below can name
    // its first field.
    leiaute_ = &tipos_.constFirst().leiaute;
    tipo_ = 0;
    // A line of another kind of file (a binary one) would put its raw bytes
    // into the message: only its printable start is shown.
    constexpr int kMostrados = 20;
    QString inicio;
    for (const QChar c : primeiro) {
        // Stops at the first character that is not printable or could not be decoded, or after 20.
        if (!c.isPrint() || c == QChar::ReplacementCharacter || inicio.size() == kMostrados) break;
        inicio += c;
    }
    if (inicio.size() < primeiro.size()) inicio += inicio.isEmpty() ? QStringLiteral("sem texto legível") : QStringLiteral("...");
    recusas_ << recusa(numero, semFim, 0,
                       QStringLiteral("tipo de registro (") + inicio + QStringLiteral(") não previsto, o leiaute tem: ") +
                           palavras.join(QStringLiteral(", ")));
    return false;
}

// The refusal of a record named by its line (semFim: the number of a last
// line without its end read into it, 0 when none was).
QString LeitorRegistros::recusa(int numero, int semFim, int campo, const QString& motivo) const {
    // Builds a text such as "linha 7: campo 3 (total): vazio". campo counts from 0 and is shown
    // from 1; -1 names no field. The name comes from leiaute_, so call it while the layout of the
    // record refused is still current.
    QString t = QStringLiteral("linha ") + QString::number(numero) + QStringLiteral(": ");
    if (campo >= 0 && campo < leiaute_->campos.size())
        t += QStringLiteral("campo ") + QString::number(campo + 1) + QStringLiteral(" (") +
             leiaute_->campos.at(campo).nome + QStringLiteral("): ");
    t += motivo;
    if (semFim > 0) t += QLatin1Char('\n') + AvisoUltimaLinhaSemFim(semFim);
    return t;
}

// Why a value is not one of its field: empty when it is.
QString LeitorRegistros::confere(const CampoRegistro& c, QStringView valor) const {
    // Blanks are settled before the type is looked at: an optional field may be blank whatever its
    // type, and the cases below can count on a value that holds something.
    if (SoBrancos(valor)) return c.opcional ? QString() : QStringLiteral("vazio");
    const QStringView v = valor.trimmed();
    switch (c.tipo) {
    case TipoCampo::Texto: {
        if (c.aparado) valor = v;
        if (c.primeiraLetra) valor = valor.first(1);
        if (c.largura > 0 && valor.size() > c.largura)
            return QStringLiteral("texto de ") + QString::number(valor.size()) + QStringLiteral(" caracteres, a coluna guarda até ") +
                   QString::number(c.largura) + QStringLiteral(": ") + Citado(valor);
        // Reached by lines written in UTF-8, whose characters may lie outside the code page. The
        // record is refused rather than its text altered.
        if (!Cp1252::canEncode(valor))
            return QStringLiteral("caractere(s) fora do Windows-1252: ") + Cp1252::unencodableQuoted(valor.toString());
        return {};
    }
    case TipoCampo::Numero: {
        qint64 n = 0;
        int escritas = 0;
        if (c.flutuante) {
            if (!LeNumeroLivre(v, DecimalDe(c, v), n, escritas)) return Citado(valor) + QStringLiteral(" não é um número");
            return {};
        }
        if (!LeNumero(v, DecimalDe(c, v), c.casas, n, &escritas))
            return Citado(valor) + (c.casas > 0 ? QStringLiteral(" não é um número de até %1 casas decimais").arg(c.casas)
                                                : QStringLiteral(" não é um número inteiro"));
        // escritas counts the places as written, before padding: with casas 2, "12,5" is refused
        // here though LeNumero took it.
        if (c.casasExatas && escritas != c.casas)
            return Citado(valor) + QStringLiteral(" não tem as %1 casas decimais").arg(c.casas);
        return {};
    }
    case TipoCampo::Data:
        if (!(c.diaMesCurtos ? LeDataLivre(v) : LeDataBr(v)).isValid())
            return Citado(valor) + QStringLiteral(" não é uma data dd/mm/aaaa");
        return {};
    case TipoCampo::Codigo: {
        if (c.comoEscrito && c.caracteres > 0 && valor.size() > c.caracteres)
            return QStringLiteral("código de ") + QString::number(valor.size()) +
                   QStringLiteral(" caracteres, a coluna guarda até ") + QString::number(c.caracteres) +
                   QStringLiteral(": ") + Citado(valor);
        // A null result of DigitosDoCodigo fails SoDigitos too, so one test covers both bad
        // punctuation and missing digits.
        const auto umCodigo = [&c](QStringView t) {
            const QString digitos = c.pontuado ? DigitosDoCodigo(t) : t.trimmed().toString();
            // A code kept as typed is bounded by its column (above); one
            // stored as a number, by the digits a BIGINT holds.
            return SoDigitos(digitos) &&
                   (c.largura > 0 ? digitos.size() == c.largura : c.comoEscrito || digitos.size() <= 18);
        };
        bool certo = true;
        if (c.varios) {
            // Split at commas, then each part at semicolons: "1;2,3" is three codes. An empty
            // part, as in "1,,2", makes the whole list fail.
            for (QStringView t : v.tokenize(u',')) 
                for (QStringView u : t.tokenize(u';')) certo = certo && umCodigo(u);
        } else {
            certo = umCodigo(v);
        }
        if (!certo)
            return Citado(valor) + (c.varios        ? QStringLiteral(" não é uma lista de códigos de dígitos")
                                    : c.largura > 0 ? QStringLiteral(" não é um código de %1 dígitos").arg(c.largura)
                                                    : QStringLiteral(" não é um código de dígitos"));
        return {};
    }
    case TipoCampo::Palavra:
        if (!PalavraDoCampo(c, v).isNull()) return {};
        return Citado(valor) + QStringLiteral(" não é um de: ") + c.palavras.join(QStringLiteral(", "));
    }
    return {};
}

namespace {

// The value a record holds of a field that passed its check: a code as its
// digits (as written when the registers keep it so), a date as dd/mm/yyyy,
// a text without its blanks around, a word read by its first character as
// the word: as the field says.
QString Normalizado(const CampoRegistro& c, const QString& valor) {
    // Expects a value confere has accepted. A blank one, possible in an optional field, is kept as
    // it is, since the readers below would find nothing in it.
    if (SoBrancos(valor)) return valor;
    switch (c.tipo) {
    case TipoCampo::Texto:
        if (c.primeiraLetra) return valor.left(1);
        return c.aparado ? valor.trimmed() : valor;
    case TipoCampo::Codigo:
        return c.pontuado && !c.comoEscrito ? DigitosDoCodigo(valor) : valor;
    case TipoCampo::Data:
        return c.diaMesCurtos ? LeDataLivre(valor).toString(QStringLiteral("dd/MM/yyyy")) : valor;
    case TipoCampo::Palavra:
        // A word is compared without its blanks, and stored without them.
        return c.primeiraLetra ? PalavraDoCampo(c, valor) : valor.trimmed();
    case TipoCampo::Numero:
        // Numbers stay as text; Registro parses them with the casas and the decimal mark kept
        // beside them.
        return valor;
    }
    return valor;
}

}  // namespace

// Cuts a single line without a layout. The line a;"b;""c""";d gives a, then b;"c", then d: a
// separator inside quotes is text and a doubled quote stands for one. An empty line gives one
// empty field. False means a quote was left open, with campos filled all the same.
bool CortaCampos(QStringView linha, QChar separador, bool aspas, QStringList& campos, int quantos) {
    campos.clear();
    QString campo;
    bool entreAspas = false;
    bool inicioDoCampo = true;
    for (qsizetype i = 0; i < linha.size(); ++i) {
        const QChar c = linha[i];
        if (entreAspas) {
            if (c != QLatin1Char('"')) {
                campo += c;
            } else if (i + 1 < linha.size() && linha[i + 1] == QLatin1Char('"')) {
                campo += c;
                ++i;
            } else {
                entreAspas = false;
            }
        } else if (c == separador) {
            campos << campo;
            // Having the fields asked for, it stops without looking at the rest, so a quote left
            // open further on does not make it false.
            if (quantos > 0 && campos.size() == quantos) return true;
            campo.clear();
            inicioDoCampo = true;
            // Skips the reset at the end of the loop, which would keep a quote right after the
            // separator from opening a field.
            continue;
        } else if (c == QLatin1Char('"') && inicioDoCampo && aspas) {
            entreAspas = true;
        } else {
            campo += c;
        }
        inicioDoCampo = false;
    }
    campos << campo;
    return !entreAspas;
}

// Turns a record left open into a refusal. It names the line where the quote opened, as the line
// where reading stopped may be far below it.
void LeitorRegistros::fechaAberto(bool fimDoTexto, int semFim) {
    Corte& k = *corte_;
    k.aberto = false;
    // The count of finished fields is the index of the open one. It is held to the layout's last,
    // for a quote opened beyond the layout's fields.
    const int campo = int(std::min<qsizetype>(k.pedacos.size(), leiaute_->campos.size() - 1));
    QString motivo;
    if (k.linhas == 1 && !fimDoTexto)
        motivo = QStringLiteral("aspas sem fechamento até o fim da linha");
    else if (fimDoTexto)
        motivo = QStringLiteral("aspas sem fechamento até o fim do arquivo");
    else
        motivo = QStringLiteral("aspas sem fechamento nas %1 linhas que um registro pode ocupar").arg(k.linhas);
    recusas_ << recusa(k.linhaAspas, semFim, campo, motivo);
    if (primeiraRecusa_ == 0) primeiraRecusa_ = k.linhaAspas;
    if (semFim > 0) primeiraRecusaSemFim_ = semFim;
}

// Cuts the line into its fields in one pass, going on with the record left
// open by the line before it, and checks each field once the record is
// whole; a refusal is kept.
LeitorRegistros::Cortado LeitorRegistros::corta(QStringView linha, int numero, bool semFim, Registro& registro) {
    Corte& k = *corte_;
    const int fimAusente = semFim ? numero : 0;
    // The line arrives without its end, so the break inside the quoted field is put back as CR LF,
    // whatever ended the line in the text. Otherwise a new record begins and all state of the last
    // one is dropped.
    if (k.aberto) {
        k.atual.texto += QStringLiteral("\r\n");
        k.aberto = false;
    } else {
        k = Corte();
        k.linha = numero;
    }
    ++k.linhas;
    const QChar sep = leiaute_->separador;
    // When not empty, separadorLongo takes the place of the one-character separator.
    const QString& longo = leiaute_->separadorLongo;
    // Whether a separator opens the line at i.
    const auto separa = [&](qsizetype i) {
        return longo.isEmpty() ? linha[i] == sep : linha.sliced(i).startsWith(longo);
    };
    const bool variosTipos = !porPrefixo_ && tipos_.size() > 1;
    qsizetype n = leiaute_->campos.size();
    // References into corte_, not copies: when the record is left open, the next call goes on from
    // exactly this state.
    QList<Pedaco>& pedacos = k.pedacos;
    Pedaco& atual = k.atual;
    bool& entreAspas = k.entreAspas;
    bool& inicioDoCampo = k.inicioDoCampo;
    bool& restoNaoLido = k.restoNaoLido;
    cortados_ += linha.size();
    for (qsizetype i = 0; i < linha.size(); ++i) {
        const QChar c = linha[i];
        if (entreAspas) {
            if (c != QLatin1Char('"')) {
                atual.texto += c;
            } else if (i + 1 < linha.size() && linha[i + 1] == QLatin1Char('"')) {
                atual.texto += c;
                ++i;
            } else {
                entreAspas = false;
            }
        } else if (separa(i)) {
            // Moves to the separator's last character, and the loop's own step moves past it: for
            // one of two characters, i advances by 1 here and 1 there.
            if (!longo.isEmpty()) i += longo.size() - 1;
            pedacos << atual;
            atual = Pedaco();
            inicioDoCampo = true;
            if (variosTipos && pedacos.size() == 1) {
                // The kind must be known as soon as the first field is cut, since the field count,
                // the quoting and the handling of the rest depend on it. The separators were taken
                // before this point, so kinds told by their first word must share them.
                if (!escolheTipo(pedacos.constFirst().texto, k.linha, fimAusente)) return Cortado::Recusado;
                n = leiaute_->campos.size();
            }
            // The last field as the rest of the line stands.
            if (leiaute_->restoNoUltimo && pedacos.size() == n - 1) {
                // With 3 fields, everything after the second separator is the third field, further
                // separators and quotes included.
                atual.texto = linha.sliced(i + 1).toString();
                inicioDoCampo = false;
                break;
            }
            // The fields after the layout's are not read, whatever they hold.
            if (leiaute_->camposAMais && pedacos.size() == n) {
                // cortados_ was raised by the whole line above; the part never looked at is taken
                // off again. restoNaoLido then keeps the empty atual from being added as a field.
                cortados_ -= linha.size() - i - 1;
                restoNaoLido = true;
                break;
            }
            continue;
        } else if (c == QLatin1Char('"') && inicioDoCampo && leiaute_->aspas) {
            entreAspas = true;
            atual.entreAspas = true;
            k.linhaAspas = numero;
        } else {
            atual.texto += c;
        }
        inicioDoCampo = false;
    }
    if (entreAspas) {
        // A field of a format that writes line breaks goes on in the next.
        if (k.linhas < leiaute_->linhasPorRegistro && !semFim) {
            // Only a line that had its end can be followed by another, so a last line without one
            // is refused at once instead of being left open.
            k.aberto = true;
            return Cortado::Aberto;
        }
        fechaAberto(semFim && k.linhas > 1, fimAusente);
        return Cortado::Recusado;
    }
    // The last field has no separator after it, so it is still in atual.
    if (!restoNaoLido) pedacos << atual;
    if (variosTipos && pedacos.size() == 1) {
        // The word of a kind ending a last line without its end may be cut.
        if (!escolheTipo(pedacos.constFirst().texto, k.linha, 0)) {
            if (!semFim) return Cortado::Recusado;
            deixada_ = recusas_.takeLast() + QLatin1Char('\n') + AvisoUltimaLinhaSemFim(numero) + FicouDeFora();
            primeiraRecusaSemFim_ = numero;
            return Cortado::Deixado;
        }
        n = leiaute_->campos.size();
    }
    // Fields cut, one more when the rest of the line was left unread.
    const qsizetype cortados = pedacos.size() + (restoNaoLido ? 1 : 0);
    // An empty field after the layout's last is its separator closing it.
    if (pedacos.size() == n + 1 && SoBrancos(pedacos.constLast().texto) && !pedacos.constLast().entreAspas)
        pedacos.removeLast();
    if (pedacos.size() > n && !leiaute_->camposAMais) {
        recusas_ << recusa(k.linha, fimAusente, -1,
                           QString::number(pedacos.size()) + QStringLiteral(" campos, o leiaute pede ") +
                               QString::number(n));
        return Cortado::Recusado;
    }
    // A last line without its end whose form cannot tell it whole costs
    // that line alone: left out and named, no refusal.
    const auto deixa = [&](int campo, const QString& motivo) {
        // Recording the line in primeiraRecusaSemFim_ keeps Avisos from naming its missing end a
        // second time.
        deixada_ = recusa(k.linha, 0, campo, motivo) + QLatin1Char('\n') + AvisoUltimaLinhaSemFim(numero) + FicouDeFora();
        primeiraRecusaSemFim_ = numero;
        return Cortado::Deixado;
    };
    const qsizetype pedidos = leiaute_->todosOsSeparadores ? n : leiaute_->Minimo();
    // (a last line without its end, short, may be a record cut: named below).
    if (pedacos.size() < leiaute_->Minimo() && leiaute_->curtasIgnoradas && !semFim) {
        // Skipped lines are counted but give neither a record nor a refusal.
        ++ignorados_;
        return Cortado::Ignorado;
    }
    if (pedacos.size() < pedidos) {
        const QString motivo = QString::number(pedacos.size()) + QStringLiteral(" campo(s), o leiaute pede ") +
                               (pedidos == n ? QString::number(n)
                                             : QStringLiteral("de %1 a %2").arg(pedidos).arg(n));
        if (semFim) return deixa(-1, motivo);
        recusas_ << recusa(k.linha, fimAusente, -1, motivo);
        return Cortado::Recusado;
    }
    const qsizetype lidos = std::min<qsizetype>(pedacos.size(), n);
    // Whether the last field read ends the line, closed by nothing.
    const bool ultimoAberto = semFim && cortados == lidos && !pedacos.at(lidos - 1).entreAspas;
    for (qsizetype c = 0; c < lidos; ++c) {
        const CampoRegistro& campo = leiaute_->campos.at(c);
        // The first field that fails decides, so a record has one refusal at most. In an open last
        // field a date such as "12/0" is put down to the cut, but a text too wide is refused, as a
        // cut can only shorten it.
        if (const QString motivo = confere(campo, pedacos.at(c).texto); !motivo.isEmpty()) {
            // A value of a form cut short ends the line: the line was cut.
            if (ultimoAberto && c == lidos - 1 && (campo.tipo != TipoCampo::Texto || SoBrancos(pedacos.at(c).texto)))
                return deixa(int(c), motivo);
            recusas_ << recusa(k.linha, fimAusente, int(c), motivo);
            return Cortado::Recusado;
        }
    }
    // Fields left out (a quote closing the last one written aside), or an
    // empty last field, tell nothing of the rest.
    if (semFim && cortados == lidos && lidos < n)
        return deixa(-1, QString::number(lidos) + QStringLiteral(" campo(s) de ") + QString::number(n) +
                             QStringLiteral(": a linha pode estar incompleta"));
    // Reached when the last field is optional and blank: it passed the check, but its value may
    // have been lost with the rest of the line.
    if (ultimoAberto && SoBrancos(pedacos.at(lidos - 1).texto))
        return deixa(int(lidos - 1), QStringLiteral("vazio, último da linha: a linha pode estar incompleta"));
    // A last line without its end is whole when its last field shows it
    // (closed by a separator after it or by its quote).
    if (ultimoAberto) {
        const CampoRegistro& c = leiaute_->campos.at(lidos - 1);
        const QString& v = pedacos.at(lidos - 1).texto;
        QString motivo;
        switch (c.tipo) {
        case TipoCampo::Texto:
            break;  // nothing tells a text whole: taken, and the line named
        // With casas 2, "12,50" is taken as whole and "12,5" is left out. A whole number or a
        // floating one is left out whatever it holds, since more digits could have followed.
        case TipoCampo::Numero:
            if (c.flutuante)
                motivo = Citado(v) + QStringLiteral(", número último da linha: pode estar incompleto");
            else if (!NumeroInteiroNaForma(v, c.casas))
                motivo = c.casas > 0 ? Citado(v) + QStringLiteral(", último da linha, sem as %1 casas decimais: pode "
                                                                  "estar incompleto")
                                               .arg(c.casas)
                                     : Citado(v) + QStringLiteral(", número inteiro último da linha: pode estar "
                                                                  "incompleto");
            break;
        case TipoCampo::Data:
            break;  // a whole date was checked above
        case TipoCampo::Codigo:
            // A code of fixed length had its digits counted by confere; one of free length may be
            // only its start.
            if (c.largura <= 0)
                motivo = Citado(v) + QStringLiteral(", código último da linha: pode estar incompleto");
            break;
        // With the words "A" and "AB", an "A" ending the text is left out as it may be the start
        // of "AB", while "AB" is taken.
        case TipoCampo::Palavra:
            for (const QString& p : c.palavras)
                if (p.size() > v.trimmed().size() && p.startsWith(v.trimmed(), Qt::CaseInsensitive))
                    motivo = Citado(v) + QStringLiteral(", último da linha, pode ser parte de '") + Cita(p) +
                             QStringLiteral("'");
            break;
        }
        if (!motivo.isEmpty()) return deixa(int(lidos - 1), motivo);
    }
    // registro is written only from here on, so a line refused or left out leaves it as it was.
    // The lists are cleared because callers pass the same object again and again.
    registro.linha_ = k.linha;
    registro.tipo_ = tipo_;
    registro.campos_.clear();
    registro.casas_.clear();
    registro.decimais_.clear();
    // Runs over all n fields of the layout, not just those read, so each index of the layout is
    // valid in the record; fields not written are null strings.
    for (qsizetype c = 0; c < n; ++c) {
        const CampoRegistro& campo = leiaute_->campos.at(c);
        registro.campos_ << (c < lidos ? Normalizado(campo, pedacos.at(c).texto) : QString());
        registro.casas_ << campo.casas;
        // Kept for each value, as under DecimalDe two records of the same column may differ in
        // their mark.
        registro.decimais_ << DecimalDe(campo, registro.campos_.constLast());
    }
    return Cortado::Lido;
}

// Goes on past refused, skipped and left-out lines until a record passes. False means the text has
// ended, or was given up as UTF-16.
bool LeitorRegistros::Proximo(Registro& registro) {
    if (parado_) return false;
    QByteArrayView bytes;
    // Each refusal of a line with the kind of record it was of.
    const auto tiposRecusados = [this] {
        while (tiposDasRecusas_.size() < recusas_.size()) tiposDasRecusas_ << tipoDaLinha_;
    };
    // inicio is the offset where the next line starts, so it is taken before that line is read.
    // The loop's step also pairs new refusals with their kind, which is why each continue below is
    // enough; paths that return or change tipoDaLinha_ first must call tiposRecusados themselves.
    for (qint64 inicio = linhas_.BytesLidos(); linhas_.Proxima(bytes); inicio = linhas_.BytesLidos(), tiposRecusados()) {
        const int numero = linhas_.NumeroLinha();
        // -1 stands for a kind not known yet; with a single layout it is 0 from the start.
        if (!corte_->aberto) tipoDaLinha_ = tipos_.size() > 1 ? -1 : 0;
        // The mark opening the text is no part of its first line.
        if (numero == 1 && Relatorio().MarcaUtf8()) inicio = 3;
        // A text in UTF-16 has no line to read in either code.
        if (Relatorio().Utf16()) {
            recusas_ << QStringLiteral("linha ") + QString::number(numero) + QStringLiteral(": ") + Relatorio().RecusaNul();
            if (primeiraRecusa_ == 0) primeiraRecusa_ = numero;
            tipoDaLinha_ = -1;
            tiposRecusados();
            parado_ = true;
            // Reads the rest without using it, so that the report covers the whole text; parado_
            // makes later calls return false at once.
            while (linhas_.Proxima(bytes)) {
            }
            return false;
        }
        // Settings that concern whole lines, such as headings, comments, trimming and unknown
        // kinds, are read from the first layout alone, even when there are several.
        const LeiauteRegistros& primeiro = tipos_.constFirst().leiaute;
        const auto decodifica = [&] {
            return linhas_.LinhaUtf8() ? QString::fromUtf8(bytes) : Cp1252::decode(bytes.data(), bytes.size());
        };
        // The first line is a heading only if its trimmed text equals this one exactly; otherwise
        // it is read as a record.
        if (numero == 1 && !primeiro.cabecalhoSeIgual.isEmpty() && !linhas_.LinhaTemNul() &&
            decodifica().trimmed() == primeiro.cabecalhoSeIgual) {
            ++emBranco_;
            cabecalho_ << decodifica();
            continue;
        }
        if (numero <= primeiro.cabecalho) {
            ++emBranco_;
            cabecalho_ << (linhas_.LinhaUtf8() ? QString::fromUtf8(bytes) : Cp1252::decode(bytes.data(), bytes.size()));
            continue;
        }
        const bool semFim = !linhas_.FimDeLinha();
        if (linhas_.LinhaTemNul()) {
            // A record left open takes no line that holds a NUL.
            if (corte_->aberto) {
                // The open record is refused and paired with its kind before tipoDaLinha_ becomes
                // -1 for the line holding the NUL, which gets a refusal of its own.
                fechaAberto(false, 0);
                tiposRecusados();
            }
            tipoDaLinha_ = -1;
            const qsizetype nul = bytes.indexOf('\0');
            recusas_ << AvisoLinhaComNul(numero, nul + 1) + (semFim ? QLatin1Char('\n') + AvisoUltimaLinhaSemFim(numero)
                                                                     : QString());
            if (primeiraRecusa_ == 0) primeiraRecusa_ = numero;
            if (semFim) primeiraRecusaSemFim_ = numero;
            continue;
        }
        // A line going on with a field left open is of that field: no
        // blank, note or kind of its own.
        const bool continua = corte_->aberto;
        // A line that continues a quoted field is not trimmed, as its outer blanks are part of the
        // value.
        const QString linha = primeiro.aparaLinha && !continua ? decodifica().trimmed() : decodifica();
        if (!continua) {
            if (SoBrancos(linha)) {
                ++emBranco_;
                continue;
            }
            if (!tipos_.constFirst().leiaute.comentario.isNull()) {
                const QStringView v = QStringView(linha).trimmed();
                if (v.front() == tipos_.constFirst().leiaute.comentario) {
                    ++emBranco_;
                    continue;
                }
            }
            // Set only by the line that opens a record, so a record spanning several lines keeps
            // the offset of its first.
            inicioDoRegistro_ = inicio;
        } else {
            tipoDaLinha_ = tipo_;
        }
        QStringView campos = linha;
        if (porPrefixo_ && !continua) {
            int tipo = -1;
            // The first prefix in list order that matches wins, so a longer prefix must stand
            // before a shorter one it begins with: after "1", a "10" would never be reached.
            for (qsizetype k = 0; k < tipos_.size() && tipo < 0; ++k)
                if (linha.startsWith(tipos_.at(k).prefixo)) tipo = int(k);
            if (tipo < 0 && primeiro.outrosTiposIgnorados) {
                ++ignorados_;
                continue;
            }
            if (tipo < 0) {
                QStringList prefixos;
                bool parte = false;
                for (const TipoRegistro& t : std::as_const(tipos_)) {
                    prefixos << t.prefixo;
                    // The line is itself the start of a prefix, as "10" is of "100".
                    if (t.prefixo.startsWith(linha)) parte = true;
                }
                const QString motivo = QStringLiteral("tipo de registro não previsto: ") +
                                       Citado(QStringView(linha).left(4)) + QStringLiteral(", a linha abre com um de: ") +
                                       prefixos.join(QStringLiteral(", "));
                if (semFim) primeiraRecusaSemFim_ = numero;
                // A last line without its end holding part of a prefix alone
                // was cut in it.
                if (semFim && parte) {
                    deixada_ = recusa(numero, 0, -1, motivo) + QLatin1Char('\n') + AvisoUltimaLinhaSemFim(numero) +
                               FicouDeFora();
                    continue;
                }
                recusas_ << recusa(numero, semFim ? numero : 0, -1, motivo);
                if (primeiraRecusa_ == 0) primeiraRecusa_ = numero;
                continue;
            }
            leiaute_ = &tipos_.at(tipo).leiaute;
            tipo_ = tipo;
            tipoDaLinha_ = tipo;
            // Fields are counted after the prefix. With the prefix "1", the line "1;a" leaves
            // ";a", whose first field is empty.
            campos = campos.sliced(tipos_.at(tipo).prefixo.size());
        }
        const Cortado cortado = corta(campos, numero, semFim, registro);
        // None of these is a refusal: the state or the text each needs was already kept by corta.
        if (cortado == Cortado::Aberto || cortado == Cortado::Deixado || cortado == Cortado::Ignorado) continue;
        if (cortado == Cortado::Recusado) {
            // The line that opened the record, which may lie above the current one. For an open
            // quote fechaAberto has already set its own line, hence the test for 0.
            if (primeiraRecusa_ == 0) primeiraRecusa_ = corte_->linha;
            if (semFim) primeiraRecusaSemFim_ = numero;
            continue;
        }
        tiposRecusados();
        ++lidos_;
        inicioDaLinha_ = inicioDoRegistro_;
        // From the start of the record's first line to the end of its last, without the final line
        // end: a record opening at byte 100 whose last line starts at 130 and has 20 bytes gives
        // 50.
        bytesDaLinha_ = qsizetype(inicio + bytes.size() - inicioDoRegistro_);
        return true;
    }
    // A quote left open to the end of the text.
    if (corte_->aberto) {
        // Only a line that had its end can leave a record open, so there is no missing line end to
        // name and semFim is 0.
        fechaAberto(true, 0);
        tiposRecusados();
    }
    return false;
}

// The refusals, then the line left out, then what the reading of the lines found. It is whole only
// after Proximo has returned false.
QStringList LeitorRegistros::Avisos() const {
    QStringList avisos = recusas_;
    if (!deixada_.isEmpty()) avisos << deixada_;
    const RelatorioLeitura& r = Relatorio();
    // The NULs and a text in UTF-16 are among the refusals already, and so
    // is a last line without its end that was refused.
    if (r.UltimaSemFim() > 0 && primeiraRecusaSemFim_ != r.UltimaSemFim())
        avisos << AvisoUltimaLinhaSemFim(r.UltimaSemFim());
    if (r.PrimeiraLinhaUtf8() > 0) avisos << AvisoLinhasUtf8(r.PrimeiraLinhaUtf8());
    return avisos;
}

namespace {

// One body for the three forms of layout: the type of leiaute picks the constructor of
// LeitorRegistros.
template <class Leiaute>
RegistrosLidos Separa(const Leiaute& leiaute, const QByteArray& conteudo) {
    RegistrosLidos lido;
    LeitorRegistros leitor(leiaute, conteudo);
    Registro r;
    while (leitor.Proximo(r)) lido.Registros << r;
    lido.Recusas = leitor.Recusas();
    lido.Avisos = leitor.Avisos();
    lido.Deixada = leitor.Deixada();
    lido.Relatorio = leitor.Relatorio();
    lido.Cabecalho = leitor.Cabecalho();
    return lido;
}

}  // namespace

RegistrosLidos SeparaRegistros(const LeiauteRegistros& leiaute, const QByteArray& conteudo) {
    return Separa(leiaute, conteudo);
}

RegistrosLidos SeparaRegistros(const QList<TipoRegistro>& tipos, const QByteArray& conteudo) {
    return Separa(tipos, conteudo);
}

RegistrosLidos SeparaRegistros(const QList<LeiauteRegistros>& tipos, const QByteArray& conteudo) {
    return Separa(tipos, conteudo);
}

namespace {

template <class Leiaute>
bool LeArquivo(const QString& caminho, const Leiaute& leiaute, RegistrosLidos& lido, QString* erro) {
    // Emptied first, so a file that does not open leaves no records of an earlier reading.
    lido = RegistrosLidos();
    const std::unique_ptr<QFileDevice> f = AbreLeitura(caminho);
    if (!f->isOpen()) {
        if (erro) *erro = f->errorString();
        return false;
    }
    // The reader uses the file without owning it, so f must outlive leitor, as the order of
    // declaration ensures.
    LeitorRegistros leitor(leiaute, *f);
    Registro r;
    while (leitor.Proximo(r)) lido.Registros << r;
    // A failed read ends the lines just as the end of the file does, and Proximo returns false for
    // both. Only the file's error tells them apart, and the records read until then are dropped.
    if (f->error() != QFileDevice::NoError) {
        if (erro) *erro = f->errorString();
        lido = RegistrosLidos();
        return false;
    }
    lido.Recusas = leitor.Recusas();
    lido.Avisos = leitor.Avisos();
    lido.Deixada = leitor.Deixada();
    lido.Relatorio = leitor.Relatorio();
    lido.Cabecalho = leitor.Cabecalho();
    return true;
}

}  // namespace

bool LeArquivoRegistros(const QString& caminho, const LeiauteRegistros& leiaute, RegistrosLidos& lido, QString* erro) {
    return LeArquivo(caminho, leiaute, lido, erro);
}

bool LeArquivoRegistros(const QString& caminho, const QList<TipoRegistro>& tipos, RegistrosLidos& lido, QString* erro) {
    return LeArquivo(caminho, tipos, lido, erro);
}

bool LeArquivoRegistros(const QString& caminho, const QList<LeiauteRegistros>& tipos, RegistrosLidos& lido, QString* erro) {
    return LeArquivo(caminho, tipos, lido, erro);
}

// Up to limite texts are joined whole; beyond that the rest is only counted: 25 refusals with a
// limit of 20 give 20 texts and "mais 5 linha(s) recusada(s)".
QString ResumoRecusas(const QStringList& recusas, int limite) {
    if (recusas.size() <= limite) return recusas.join(QLatin1Char('\n'));
    return recusas.first(limite).join(QLatin1Char('\n')) + QLatin1Char('\n') +
           QStringLiteral("mais %1 linha(s) recusada(s)").arg(recusas.size() - limite);
}

namespace {

// trava guards importacoes; the two functions below hold it for as long as they touch the list.
struct Lista {
    QMutex trava;
    QList<ImportacaoDelimitada> importacoes;
};

// A static local is built at the first call, so an import can be registered while other static
// objects are still being initialised, in whatever order that happens.
Lista& ListaImportacoes() {
    static Lista lista;
    return lista;
}

}  // namespace

// A second import of the same name replaces the first in its place, so names stay unique and the
// order is kept. It returns true either way, which lets a call stand as the initialiser of a
// variable.
bool RegistraImportacao(const ImportacaoDelimitada& importacao) {
    Lista& l = ListaImportacoes();
    QMutexLocker trava(&l.trava);
    for (ImportacaoDelimitada& i : l.importacoes)
        if (i.nome == importacao.nome) {
            i = importacao;
            return true;
        }
    l.importacoes << importacao;
    return true;
}

QList<ImportacaoDelimitada> ImportacoesRegistradas() {
    Lista& l = ListaImportacoes();
    QMutexLocker trava(&l.trava);
    // The copy is made while the lock is held, so the caller can go through it while others
    // register.
    return l.importacoes;
}

}  // namespace text
