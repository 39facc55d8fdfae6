/*
 * Answers small questions about Brazilian fiscal documents: state codes, access keys,
 * registrations, product and place codes, XML text and time zones. Most functions depend on their
 * arguments alone; the exceptions are the shared TimeZoneConf, the system clock and two number
 * lists read from disk. ValidarChave is the widest path: it reduces the key to digits, then runs
 * the check digit, state, month and CNPJ or CPF tests in turn. GetUTC reads the shared
 * configuration first, and falls through to state lists and summer time, itself derived from
 * Easter, when the mode is tzPCN.
 */
#include "tools/danfe/nfe/lmqAuxiliar.h"

#include "common/Rotinasgerais.h"
#include "text/LeitorLinhas.h"
#include "text/Cp1252.h"
#include "tools/danfe/nfe/lmqConversao.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <QStringList>
#include <QTime>

#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace lumarquete {

namespace {

// The dots at both ends let Em look up a whole item, so a state added here or to the zone lists
// needs one on each side.
const char* const UFS = ".AC.AL.AP.AM.BA.CE.DF.ES.GO.MA.MT.MS.MG.PA.PB.PR.PE.PI.RJ.RN.RS.RO.RR.SC.SP.SE.TO.EX.";
const char* const UTC5 = ".AC.";
const char* const UTC4 = ".AM.RR.RO.MT.MS.";
const char* const UTC3 = ".AP.PA.MA.PI.TO.GO.CE.RN.PB.PE.AL.SE.BA.MG.ES.RJ.SP.PR.SC.RS.DF.";
const char* const UFHV = ".MT.MS.GO.MG.ES.RJ.SP.PR.SC.RS.DF.";
// One weight for each of the 43 digits before the check digit: 2 at the right end, rising to 9
// leftward and starting again at 2.
const char* const PESO = "4329876543298765432987654329876543298765432";
// Codes whose last digit does not follow the usual calculation. For 2201919 that calculation gives
// 1, so ValidarMunicipio looks here first.
const char* const NAO_VALIDAR = "|2201919|2202251|2201988|2611533|3117836|3152131|4305871|5203939|5203962|";
constexpr int TAMANHO = 7;

const qint64 CCodigosDFeInvalidos[20] = {
    0,        11111111, 22222222, 33333333, 44444444, 55555555, 66666666,
    77777777, 88888888, 99999999, 12345678, 23456789, 34567890, 45678901,
    56789012, 67890123, 78901234, 89012345, 90123456, 1234567};

// An item that itself holds a dot could match across two entries, as AC.AL does in UFS, so callers
// refuse dots before asking. An empty item is not found.
bool Em(const char* lista, const QString& item) {
    return QString::fromLatin1(lista).contains(QLatin1Char('.') + item + QLatin1Char('.'));
}

QString Digitos(const QString& s) { return Rotinasgerais::SoDigitos(s); }

// Blanks and control characters off both ends.
QString Aparar(const QString& s) {
    qsizetype i = 0, f = s.size();
    while (i < f && s[i].unicode() <= 0x20) ++i;
    while (f > i && s[f - 1].unicode() <= 0x20) --f;
    // A text of blanks alone leaves i equal to f and comes back empty.
    return s.mid(i, f - i);
}

// A part of a text as a whole number; 0 when it is not one.
int Numero(const QString& s) {
    bool ok = false;
    const int n = s.toInt(&ok);
    return ok ? n : 0;
}

// Stands for no summer time: as both start and end of a season it lies before any date of a
// document, so the range test in IsHorarioDeVerao fails.
QDate DataZero() { return QDate(1899, 12, 30); }

QString Offset(int segundos) {
    const QChar sinal = segundos < 0 ? QLatin1Char('-') : QLatin1Char('+');
    // The sign is taken off before dividing, so it appears once: -12600 seconds is 210 minutes and
    // gives -03:30.
    const int minutos = std::abs(segundos) / 60;
    return sinal + IntToStrZero(minutos / 60, 2) + QLatin1Char(':') + IntToStrZero(minutos % 60, 2);
}

// A resource list of whole numbers, one a line, read once from the
// program's folder; a missing file gives an empty list.
QSet<int> ListaRecurso(const char* nome) {
    QSet<int> r;
    text::LeitorLinhas leitor(QCoreApplication::applicationDirPath() + QStringLiteral("/dfe/") + QLatin1String(nome));
    if (!leitor.Aberto()) return r;
    QByteArrayView linha;
    while (leitor.Proxima(linha)) {
        bool ok = false;
        const int n = QString::fromLatin1(linha).trimmed().toInt(&ok);
        // Lines that are not a whole number are passed over without an error.
        if (ok && !leitor.LinhaTemNul()) r.insert(n);
    }
    return r;
}

}  // namespace

// ---------------------------------------------------------------------------
// States

QString CodigoParaUF(int codigo) {
    if (!ValidarCodigoUF(codigo)) return {};
    // 90 and 91 pass ValidarCodigoUF but are not states of their own, so they are answered here
    // before the table is asked.
    if (codigo == 90 || codigo == 91) return QStringLiteral("DF");
    return CUFtoUF(codigo);
}

int UFparaCodigo(const QString& UF) {
    // EX is a valid UF but has no code here, so it gives 0 just as an unknown state does.
    if (!ValidarUF(UF) || UF == QLatin1String("EX")) return 0;
    // DFeUF and DFeUFCodigo are read in step: position i of both must mean the same state, and
    // both need 27 entries.
    for (int i = 0; i < 27; ++i)
        if (UF == QLatin1String(DFeUF[i])) return DFeUFCodigo[i];
    return 0;
}

bool ValidarUF(const QString& UF) { return !UF.contains(QLatin1Char('.')) && Em(UFS, UF); }

bool ValidarCodigoUF(int Codigo) {
    if (Codigo == 90 || Codigo == 91) return true;
    for (int c : DFeUFCodigo)
        if (c == Codigo) return true;
    return false;
}

// ---------------------------------------------------------------------------
// Numbers and dates

QString IntToStrZero(qint64 Numero, int tamanho) {
    if (tamanho <= 0) return {};
    // A number longer than the width loses its leading digits: 12345 in width 4 gives 2345.
    return (QString(tamanho, QLatin1Char('0')) + QString::number(Numero)).right(tamanho);
}

// Writes the date and time as they stand in the value, without converting them and without an
// offset; 5 March 2024, 8:07:09 gives 2024-03-05T08:07:09.
QString DateTimeTodh(const QDateTime& DataHora) {
    const QDate d = DataHora.date();
    const QTime t = DataHora.time();
    return IntToStrZero(d.year(), 4) + QLatin1Char('-') + IntToStrZero(d.month(), 2) + QLatin1Char('-') +
           IntToStrZero(d.day(), 2) + QLatin1Char('T') + IntToStrZero(t.hour(), 2) + QLatin1Char(':') +
           IntToStrZero(t.minute(), 2) + QLatin1Char(':') + IntToStrZero(t.second(), 2);
}

// Both texts are built before the call, whichever is chosen, so neither argument may depend on the
// condition to be valid.
QString IIf(bool condicao, const QString& Verdadeiro, const QString& Falso) {
    return condicao ? Verdadeiro : Falso;
}

// ---------------------------------------------------------------------------
// Access keys

bool GerarDigito(int& Digito, const QString& chave) {
    // Set before the length test, so a false return leaves 0 in Digito. That 0 is also a real
    // digit: only the return value tells them apart.
    Digito = 0;
    const QString d = Digitos(chave);
    if (d.size() != 43) return false;
    int soma = 0;
    for (int i = 0; i < 43; ++i) soma += (d[i].unicode() - '0') * (PESO[i] - '0');
    const int resto = soma % 11;
    // Remainders 0 and 1 would give 11 and 10, which do not fit in one digit, so both become 0; a
    // remainder of 5 gives 6.
    Digito = resto < 2 ? 0 : 11 - resto;
    return true;
}

bool ValidarChave(const QString& chave) {
    // The tests below work on the digits alone. This matters for ExtrairCNPJCPFChaveAcesso, which
    // counts positions in the text it receives.
    const QString d = Digitos(chave);
    if (d.size() != 44) return false;
    int digito = 0;
    if (!GerarDigito(digito, d.left(43)) || digito != d[43].unicode() - '0') return false;
    if (!ValidarCodigoUF(d.left(2).toInt())) return false;
    if (!ValidarAAMM(d.mid(2, 4))) return false;
    const QString id = ExtrairCNPJCPFChaveAcesso(d);
    // The length of the extracted text picks the test: 11 characters for a CPF, 14 for a CNPJ.
    return id.size() == 11 ? ValidarCPF(id) : ValidarCNPJ(id);
}

bool ValidarAAMM(const QString& AAMM) {
    if (AAMM.size() != 4 || Digitos(AAMM).size() != 4) return false;
    const int mes = AAMM.mid(2, 2).toInt();
    return mes >= 1 && mes <= 12;
}

// Positions count in the text as given, so the key must come without a prefix or separators. The
// extractors that branch on the model depend on this too.
QString ExtrairModeloChaveAcesso(const QString& AChave) { return AChave.mid(20, 2); }

int ExtrairUFChaveAcesso(const QString& AChave) { return Numero(Digitos(AChave).left(2)); }

int ExtrairSerieChaveAcesso(const QString& AChave) {
    const QString d = Digitos(AChave);
    // Model 59 has a series of 9 digits where the others have 3, which moves the fields behind it;
    // its code is 6 digits from position 37 instead of 8 from 35.
    return Numero(ExtrairModeloChaveAcesso(AChave) == QLatin1String("59") ? d.mid(22, 9) : d.mid(22, 3));
}

int ExtrairCodigoChaveAcesso(const QString& AChave) {
    const QString d = Digitos(AChave);
    return Numero(ExtrairModeloChaveAcesso(AChave) == QLatin1String("59") ? d.mid(37, 6) : d.mid(35, 8));
}

int ExtrairTipoEmissaoChaveAcesso(const QString& AChave) {
    // The layout of model 59 has no emission type: position 34 falls inside another field, so 0 is
    // returned instead of that digit.
    if (ExtrairModeloChaveAcesso(AChave) == QLatin1String("59")) return 0;
    return Numero(Digitos(AChave).mid(34, 1));
}

int ExtrairDigitoChaveAcesso(const QString& AChave) { return Numero(Digitos(AChave).right(1)); }

QString ExtrairCNPJCPFChaveAcesso(const QString& AChave) {
    const int modelo = Numero(ExtrairModeloChaveAcesso(AChave));
    const int serie = ExtrairSerieChaveAcesso(AChave);
    const QString cnpj = AChave.mid(6, 14);
    // A CPF sits right-aligned in the 14 places of the CNPJ, so its 11 digits start three places
    // later.
    const QString cpf = AChave.mid(9, 11);
    // The series tells whose number the key carries: with model 55, series 915 gives the 11 digits
    // of a CPF and series 1 the 14 of a CNPJ. Model 58 starts its CPF range at 920.
    if (modelo == 55 || modelo == 65) return serie >= 910 && serie <= 969 ? cpf : cnpj;
    if (modelo == 58) return serie >= 920 && serie <= 969 ? cpf : cnpj;
    return Digitos(AChave).mid(6, 14);
}

QString ExtrairCNPJChaveAcesso(const QString& AChave) { return ExtrairCNPJCPFChaveAcesso(AChave); }

// Refuses a code equal to the document's own number or found in the list of easily guessed ones, 0
// among them.
bool ValidarCodigoDFe(qint64 AcDF, qint64 AnDF) {
    if (AcDF == AnDF) return false;
    for (qint64 c : CCodigosDFeInvalidos)
        if (c == AcDF) return false;
    return true;
}

// ---------------------------------------------------------------------------
// Registrations

namespace {

// Reads d[0], so the text must not be empty; callers test the length first. The test is needed
// because repeated digits can satisfy the modulus: eleven ones yield check digits 1 and 1.
bool TodosIguais(const QString& d) { return d.count(d[0]) == d.size(); }

// Modulus 11 of the digits with weights from 2 rising to `maximo` from the
// right, then starting again at 2; 0 for a remainder below 2.
int DigitoModulo11(const QString& d, int maximo) {
    int soma = 0, peso = 2;
    for (qsizetype i = d.size() - 1; i >= 0; --i) {
        soma += (d[i].unicode() - '0') * peso;
        // With a maximum of 9 the weights run 2 to 9 and restart at 2, as the CNPJ needs.
        peso = peso == maximo ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

bool SoDigitos(const QString& s) { return !s.isEmpty() && Digitos(s).size() == s.size(); }

}  // namespace

bool ValidarCNPJ(const QString& CNPJ) {
    if (CNPJ.size() != 14 || !SoDigitos(CNPJ) || TodosIguais(CNPJ)) return false;
    const int d1 = DigitoModulo11(CNPJ.left(12), 9);
    // The second digit is computed over the twelve digits and the first computed digit, not the
    // one typed; the comparison below covers both.
    const int d2 = DigitoModulo11(CNPJ.left(12) + QString::number(d1), 9);
    return CNPJ.right(2) == QString::number(d1) + QString::number(d2);
}

bool ValidarCPF(const QString& CPF) {
    if (CPF.size() != 11 || !SoDigitos(CPF) || TodosIguais(CPF)) return false;
    // Weights 2 to 10 and 2 to 11 from the right: no wrap within the length.
    const int d1 = DigitoModulo11(CPF.left(9), 11);
    const int d2 = DigitoModulo11(CPF.left(9) + QString::number(d1), 11);
    return CPF.right(2) == QString::number(d1) + QString::number(d2);
}

bool ValidarCNPJouCPF(const QString& Documento) {
    // Any length other than 11 goes to ValidarCNPJ, which refuses what is not 14 digits.
    return Documento.size() == 11 ? ValidarCPF(Documento) : ValidarCNPJ(Documento);
}

bool ValidarGTIN(const QString& GTIN) {
    const qsizetype n = GTIN.size();
    if ((n != 8 && n != 12 && n != 13 && n != 14) || !SoDigitos(GTIN)) return false;
    int soma = 0;
    // Starts left of the check digit with weight 3, and 4 - peso alternates 3 and 1. For 12345670
    // the sum is 60.
    for (qsizetype i = n - 2, peso = 3; i >= 0; --i, peso = 4 - peso) soma += (GTIN[i].unicode() - '0') * peso;
    // The outer remainder turns 10 into 0: a sum of 60 asks for the check digit 0.
    return (10 - soma % 10) % 10 == GTIN[n - 1].unicode() - '0';
}

bool ValidarMunicipio(int Municipio) {
    if (Municipio == 9999999) return true;
    const QString codigo = QString::number(Municipio);
    const QString lista = QString::fromLatin1(NAO_VALIDAR);
    // Once the first six digits match an entry, only the listed code itself is accepted: 2201919
    // passes and 2201911 does not, although its digit follows the calculation.
    if (codigo.size() >= 6 && lista.contains(QLatin1Char('|') + codigo.left(6)))
        return lista.contains(QLatin1Char('|') + codigo + QLatin1Char('|'));
    if (codigo.size() != TAMANHO || !ValidarCodigoUF(codigo.left(2).toInt()) || codigo.mid(2, 4) == QLatin1String("0000"))
        return false;
    // The last weight is 0, which keeps the check digit out of its own sum.
    static const int pesos[7] = {1, 2, 1, 2, 1, 2, 0};
    int soma = 0;
    for (int i = 0; i < 7; ++i) {
        const int p = (codigo[i].unicode() - '0') * pesos[i];
        // A product of two digits counts as the sum of its digits, so 5 times 2 adds 1. For
        // 3550308 the terms are 3, 1, 5, 0, 3, 0: the sum 12 asks for 8.
        soma += p > 9 ? p / 10 + p % 10 : p;
    }
    const int s = soma % 10;
    return (s == 0 ? 0 : 10 - s) == codigo[6].unicode() - '0';
}

bool ValidarISUF(const QString& ISUF) {
    // At least nine digits also means at least nine characters, so the indexes below stay in
    // range. A non-digit among the first nine raises std::invalid_argument instead of returning
    // false.
    if (Digitos(ISUF).size() < 9) return false;
    int soma = 0;
    for (int i = 0; i < 9; ++i) {
        const QChar c = ISUF[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            throw std::invalid_argument("'" + ISUF.left(9).toStdString() + "' is not a valid integer value");
        soma += (c.unicode() - '0') * (9 - i);
    }
    int d = 11 - soma % 11;
    if (d > 9) d = 0;
    return d == ISUF[8].unicode() - '0';
}

bool ValidarMod(int modelo, double versao) { return versao < 4.0 ? modelo == 1 : modelo == 1 || modelo == 2; }

// Gives 1 for a listed country, 0 for one not listed whose check digit is right, and -1 otherwise.
// Without the list file, 1 is never returned.
int ValidarCodigoPais(int iPais) {
    // Read at the first call and kept until the program ends, so a later change to the file is not
    // seen.
    static const QSet<int> paises = ListaRecurso("PaisesBacen.txt");
    const QString c = IntToStrZero(iPais, 4);
    if (paises.contains(c.toInt())) return 1;
    const int soma = (c[0].unicode() - '0') * 4 + (c[1].unicode() - '0') * 3 + (c[2].unicode() - '0') * 2;
    const int r = soma % 11;
    // Here 11 - r would be 11 or 10, which the one-character comparison below can never match, so
    // 0 is tested apart. For 1058 the sum is 14, r is 3 and the digit 8.
    if ((r == 0 || r == 1) && c[3] == QLatin1Char('0')) return 0;
    if (QString::number(11 - r) == QString(c[3])) return 0;
    return -1;
}

bool ValidarCListServ(int cListServ) {
    static const QSet<int> servicos = ListaRecurso("ListaServicos.txt");
    return servicos.contains(cListServ);
}

// ---------------------------------------------------------------------------
// Texts

namespace {

// The letter without its accent for accented Latin letters; every other
// character outside printable ASCII but backspace, LF and CR a blank.
QString SemAcentos(const QString& s) {
    QString r;
    r.reserve(s.size());
    for (QChar c : s) {
        const ushort u = c.unicode();
        if ((u >= 0x20 && u <= 0x7E) || u == 0x08 || u == 0x0A || u == 0x0D) {
            r += c;
            continue;
        }
        // Decomposition splits an accented letter into its base and its mark, so ç gives c. A
        // letter without such a split, like ß, becomes a blank.
        const QString base = QString(c).normalized(QString::NormalizationForm_D);
        if (base.size() > 1 && base[0].unicode() >= 0x41 && base[0].unicode() <= 0x7A && base[0].isLetter())
            r += base[0];
        else
            r += QLatin1Char(' ');
    }
    return r;
}

// An empty text counts as hexadecimal, so ReverterFiltroTextoXML replaces an entity without digits
// by nothing.
bool Hexadecimal(const QString& s) {
    for (QChar c : s)
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
              (c >= QLatin1Char('A') && c <= QLatin1Char('F'))))
            return false;
    return true;
}

}  // namespace

QString FiltrarTextoXML(bool RetirarEspacos, const QString& aTexto, bool RetirarAcentos, bool SubstituirQuebrasLinha,
                        const QString& QuebraLinha) {
    QString r = RetirarAcentos ? SemAcentos(aTexto) : aTexto;
    // Characters the code page cannot hold are lost.
    QString noCodigo;
    noCodigo.reserve(r.size());
    for (qsizetype i = 0; i < r.size(); ++i) {
        char32_t ch = r[i].unicode();
        // A surrogate pair is judged as one character, so it is dropped whole and no half is left
        // behind.
        if (r[i].isHighSurrogate() && i + 1 < r.size() && r[i + 1].isLowSurrogate()) {
            ch = QChar::surrogateToUcs4(r[i], r[i + 1]);
            ++i;
        }
        if (text::Cp1252::byteOf(ch) >= 0) noCodigo += QChar(static_cast<char16_t>(ch));
    }
    r = noCodigo;
    // The ampersand must go first: later it would also escape the entities written below, turning
    // &lt; into &amp;lt;. Text already escaped is escaped again.
    r.replace(QLatin1String("&"), QLatin1String("&amp;"));
    r.replace(QLatin1String("<"), QLatin1String("&lt;"));
    r.replace(QLatin1String(">"), QLatin1String("&gt;"));
    r.replace(QLatin1String("\""), QLatin1String("&quot;"));
    r.replace(QLatin1String("'"), QLatin1String("&#39;"));
    // One pass only halves a run of blanks, so it repeats: four become two, then one.
    if (RetirarEspacos)
        while (r.contains(QLatin1String("  "))) r.replace(QLatin1String("  "), QLatin1String(" "));
    if (SubstituirQuebrasLinha && !r.trimmed().isEmpty()) {
        // Pairs go before single CRs, otherwise a CR LF would count as two breaks.
        r.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        r.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        // QuebraLinha enters after the escaping, so markup in it stays markup.
        if (QuebraLinha != QLatin1String("\n")) r.replace(QLatin1Char('\n'), QuebraLinha);
    }
    return Aparar(r);
}

QString ReverterFiltroTextoXML(const QString& aTexto) {
    QString r = aTexto;
    const QLatin1String inicio("<![CDATA[");
    if (r.contains(inicio)) {
        // Text in a CDATA section is literal: only the markers are removed, and the return below
        // skips the entity decoding.
        r.remove(r.indexOf(inicio), inicio.size());
        const qsizetype fim = r.indexOf(QLatin1String("]]>"));
        if (fim >= 0) r.remove(fim, 3);
        return Aparar(r);
    }
    r.replace(QLatin1String("&amp;"), QLatin1String("&"));
    r.replace(QLatin1String("&lt;"), QLatin1String("<"));
    r.replace(QLatin1String("&gt;"), QLatin1String(">"));
    r.replace(QLatin1String("&quot;"), QLatin1String("\""));
    r.replace(QLatin1String("&#39;"), QLatin1String("'"));
    // Each round replaces an entity by a shorter text, so the loop ends.
    for (qsizetype p = r.indexOf(QLatin1String("&#x")); p >= 0; p = r.indexOf(QLatin1String("&#x"))) {
        const qsizetype pv = r.indexOf(QLatin1Char(';'), p + 3);
        const QString entidade = pv < 0 ? r.mid(p) : r.mid(p, pv - p + 1);
        const QString carga = pv < 0 ? r.mid(p + 3) : r.mid(p + 3, pv - p - 3);
        QString valor;
        if (Hexadecimal(carga)) {
            QByteArray bytes;
            // The digits are read in pairs as Windows-1252 bytes, not as one Unicode code point:
            // E9 gives é, and 4142 gives AB.
            for (qsizetype i = 0; i + 1 < carga.size(); i += 2)
                bytes.append(static_cast<char>(carga.mid(i, 2).toInt(nullptr, 16)));
            valor = text::Cp1252::decode(bytes);
        } else {
            valor = carga;
        }
        // Replaces all occurrences of this same entity at once.
        r.replace(entidade, valor);
    }
    return Aparar(r);
}

// True when an item of SubStr2 begins an item of SubStr1, both separated by bars: with 5101|6102,
// the item 61 matches and 02 does not.
bool SubStrEmSubStr(const QString& SubStr1, const QString& SubStr2) {
    const QString alvo = QLatin1Char('|') + SubStr1;
    for (const QString& e : SubStr2.split(QLatin1Char('|'), Qt::SkipEmptyParts))
        if (alvo.contains(QLatin1Char('|') + e)) return true;
    return false;
}

// Positions count from 1, and 0 means not found: b in abab from position 3 gives 4. The -1 of
// indexOf becomes 0 through the final addition.
int RetornarPosEx(const QString& SubStr, const QString& S, int Offset) {
    if (SubStr.isEmpty() || Offset < 1 || Offset > S.size()) return 0;
    return static_cast<int>(S.indexOf(SubStr, Offset - 1)) + 1;
}

// ---------------------------------------------------------------------------
// Time zones

void TTimeZoneConf::setModoDeteccao(TTimeZoneModoDeteccao modo) {
    if (modo == modo_) return;
    modo_ = modo;
    // Keeps the rule that an offset is stored only in manual mode; entering that mode without one
    // starts from the system's offset.
    if (modo_ != TTimeZoneModoDeteccao::tzManual) timeZone_.clear();
    else if (timeZone_.isEmpty()) timeZone_ = GetUTCSistema();
}

void TTimeZoneConf::setTimeZoneStr(const QString& valor) {
    if (valor == timeZone_) return;
    if (modo_ != TTimeZoneModoDeteccao::tzManual) {
        timeZone_.clear();
        return;
    }
    if (valor.trimmed().isEmpty()) {
        timeZone_ = GetUTCSistema();
        return;
    }
    auto erro = [](const char* m) { throw std::runtime_error(m); };
    if (valor.size() != 6) erro("Tamanho de TimeZone deve ser 6. Ex: -03:00");
    if (valor[0] != QLatin1Char('+') && valor[0] != QLatin1Char('-'))
        erro("Primeiro caractere deve ser \"+,-\". Ex: -03:00");
    if (valor[3] != QLatin1Char(':')) erro("Quarto caractere deve ser \":\". Ex: -03:00");
    auto numero = [](const QString& s) {
        bool ok = false;
        const int n = s.toInt(&ok);
        // -99 lies outside both ranges below, so a part that is not a number gets the same error
        // as one out of range.
        return ok ? n : -99;
    };
    const int hora = numero(valor.left(3));
    if (hora < -11 || hora > 14) erro("Hora deve estar entre -11 a +14. Ex: -03:00");
    const int minuto = numero(valor.mid(4, 2));
    if (minuto < 0 || minuto > 59) erro("Minuto deve estar entre 0 a 59. Ex: -03:00");
    // Reached only after all the tests, so a refused text leaves the earlier offset in place.
    timeZone_ = valor;
}

void TTimeZoneConf::Assign(const TTimeZoneConf* Source) {
    if (!Source) return;
    modo_ = Source->modo_;
    timeZone_ = Source->timeZone_;
}

// One instance for the whole program: a change of mode or offset reaches all later GetUTC calls.
TTimeZoneConf& TimeZoneConf() {
    static TTimeZoneConf conf;
    return conf;
}

// The offset in force now, not at some document's date; in tzSistema mode GetUTC therefore ignores
// dataHora.
QString GetUTCSistema() { return Offset(QDateTime::currentDateTime().offsetFromUtc()); }

QString GetUTC(const QString& UF, const QDateTime& dataHora) {
    switch (TimeZoneConf().ModoDeteccao()) {
        case TTimeZoneModoDeteccao::tzSistema: return GetUTCSistema();
        case TTimeZoneModoDeteccao::tzManual: return TimeZoneConf().TimeZoneStr();
        case TTimeZoneModoDeteccao::tzPCN: break;
    }
    QString uf = UF;
    if (uf.isEmpty() || uf == QLatin1String("90") || uf == QLatin1String("91")) uf = QStringLiteral("DF");
    // Needed before the Em calls, which a text with dots could mislead.
    if (uf.contains(QLatin1Char('.'))) return QStringLiteral("-03:00");
    if (Em(UTC4, uf)) return IsHorarioDeVerao(uf, dataHora) ? QStringLiteral("-03:00") : QStringLiteral("-04:00");
    // Being in this list does not imply summer time: BA is not in UFHV and stays at -03:00 all
    // year.
    if (Em(UTC3, uf)) return IsHorarioDeVerao(uf, dataHora) ? QStringLiteral("-02:00") : QStringLiteral("-03:00");
    if (Em(UTC5, uf)) return QStringLiteral("-05:00");
    return QStringLiteral("-03:00");
}

bool IsHorarioDeVerao(const QString& UF, const QDateTime& dataHora) {
    const int ano = dataHora.date().year();
    const bool outubroEmDiante = dataHora.date().month() >= 10;
    // A season runs over the turn of the year, so its start is sought in the year before for dates
    // up to September. 10 January 2018 is tested against 15 October 2017 to 18 February 2018.
    const QDate inicio = GetInicioDoHorarioDeVerao(outubroEmDiante ? ano : ano - 1);
    const QDate fim = GetFimDoHorarioDeVerao(outubroEmDiante ? ano + 1 : ano);
    return dataHora >= QDateTime(inicio, QTime(0, 0)) && dataHora <= QDateTime(fim, QTime(0, 0)) &&
           !UF.contains(QLatin1Char('.')) && Em(UFHV, UF);
}

QDate GetInicioDoHorarioDeVerao(int ano) {
    if (ano <= 2017) return GetTerceiroDomingoDoMes(ano, 10);
    if (ano == 2018) return GetPrimeiroDomingoDoMes(ano, 11);
    return DataZero();
}

QDate GetFimDoHorarioDeVerao(int ano) {
    if (ano >= 2020) return DataZero();
    QDate d = GetTerceiroDomingoDoMes(ano, 2);
    // Two days before Carnival Tuesday is its Sunday; a season due to end then lasts one week
    // more. In 2015 both fall on 15 February, so the end moves to the 22nd.
    if (d == GetDataDoCarnaval(ano).addDays(-2)) d = d.addDays(7);
    return d;
}

QDate GetPrimeiroDomingoDoMes(int ano, int mes) {
    // Year and month must form a valid date: an invalid QDate has no weekday and stays invalid
    // under addDays, so the loop would not end.
    QDate d(ano, mes, 1);
    while (d.dayOfWeek() != Qt::Sunday) d = d.addDays(1);
    return d;
}

QDate GetTerceiroDomingoDoMes(int ano, int mes) { return GetPrimeiroDomingoDoMes(ano, mes).addDays(14); }

QDate GetDataDoCarnaval(int ano) { return GetDataDaPascoa(ano).addDays(-47); }

QDate GetDataDaPascoa(int ano) {
    const int a = (19 * (ano % 19) + 24) % 30;
    const int b = (2 * (ano % 4) + 4 * (ano % 7) + 6 * a + 5) % 7;
    // Easter is a + b days after 22 March, and a sum above 9 passes the 31st. For 2018, a is 10
    // and b is 0, which gives 1 April.
    return a + b > 9 ? QDate(ano, 4, a + b - 9) : QDate(ano, 3, a + b + 22);
}

}  // namespace lumarquete
