/*
 * Cuts the fixed-position lines of an ECF memory dump into the members of the 21 record classes,
 * driven by the single layout table kCampos. A line's first three characters give its type;
 * RegistrosTdm::Corta clears the record of that type and calls its PegaDadosTxt, which hands the
 * object to CortaLinha as an untyped pointer. CortaLinha walks the type's rows of the table, and
 * each row carries a function that finds its member in the object. For that reason the type number
 * and the object's class must agree at every call. Text is copied as cut, while dates, times and
 * numbers are converted on the way, and a value that breaks its rule raises an exception. The
 * reading functions at the end of the namespace turn file bytes into the decoded lines this work
 * starts from.
 */
#include "imports/ecf/RegistrosEcf.h"

#include "common/Rotinasgerais.h"
#include "text/BrFormat.h"
#include "text/Cp1252.h"
#include "text/LeitorLinhas.h"
#include "ui/Dialogs.h"

#include <QFile>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace ecf {

namespace {

// Left without a definition, so that anything but a pointer to a data member stops the build.
template <class>
struct Membro;
// Splits a pointer to member into its class and its type, which lets Acesso and Def take both from
// the one argument &Classe::membro.
template <class R, class T>
struct Membro<T R::*> {
    using Classe = R;
    using Tipo = T;
};

// One instance exists per member, and its address is kept in the member's table row. The cast from
// void* is right only when the pointer was made from an R*, which is why PegaDadosTxt passes its
// own this together with its own kTipo. The pointers returned last no longer than the record.
template <auto M>
Alvo Acesso(void* registro) {
    using R = typename Membro<decltype(M)>::Classe;
    using T = typename Membro<decltype(M)>::Tipo;
    T& m = static_cast<R*>(registro)->*M;
    Alvo a;
    // The branches are chosen at compile time because the assignments not taken would not compile
    // for this T. One pointer is set, and its type tells the later code which kind of member it
    // has.
    if constexpr (std::is_same_v<T, QString>)
        a.texto = &m;
    else if constexpr (std::is_same_v<T, int>)
        a.inteiro = &m;
    else
        a.real = &m;
    return a;
}

// A row of the table; the type and the number rule come from the member's
// class, and the conversion must suit the member's type.
template <auto M, Conversao C>
constexpr Campo Def(const char* nome, int inicio, int tamanho) {
    using R = typename Membro<decltype(M)>::Classe;
    using T = typename Membro<decltype(M)>::Tipo;
    // Acesso's last branch takes whatever is neither QString nor int as a double, so any other
    // member type has to be stopped here.
    static_assert(std::is_same_v<T, QString> || std::is_same_v<T, int> || std::is_same_v<T, double>);
    // These checks let CortaCampos write through alvo.texto, and ConverteNumero through alvo.real
    // when alvo.inteiro is null, without testing the pointer first. A row that pairs, say, Data
    // with an int member does not build.
    static_assert((C == Conversao::Texto || C == Conversao::Data || C == Conversao::Hora) == std::is_same_v<T, QString>);
    static_assert(C != Conversao::Inteiro || std::is_same_v<T, int>);
    static_assert(C != Conversao::Real || std::is_same_v<T, double>);
    // A numeric field needs a class that states how blanks in numbers are treated, since
    // ConverteNumero chooses by that rule.
    static_assert(!(C == Conversao::Inteiro || C == Conversao::Real) || R::kRegraNumeros != RegraNumeros::Nenhuma);
    return Campo{R::kTipo, nome, inicio, tamanho, C, R::kRegraNumeros, &Acesso<M>};
}

// The member's name is also turned into text, and that text is what a number failure shows as the
// field's name. Positions count from 1, as in a printed layout.
#define F(Classe, membro, inicio, tamanho, conversao) \
    Def<&Classe::membro, Conversao::conversao>(#membro, inicio, tamanho)
// The four fields every type from E03 on begins with.
#define COMUNS(Classe)                                                                                     \
    F(Classe, Tipo, 1, 3, Texto), F(Classe, NumFab, 4, 20, Texto), F(Classe, MfAdicional, 24, 1, Texto), \
        F(Classe, Modelo, 25, 20, Texto)

// The layouts of the 21 record types. Fields follow one another without gaps;
// characters after a layout's last field are not read.
const Campo kCampos[] = {
    // E01: identification of the equipment.
    F(TRegE01, TipoReg, 1, 3, Texto), F(TRegE01, NumFab, 4, 20, Texto), F(TRegE01, MfAdic, 24, 1, Texto),
    F(TRegE01, TipoEcf, 25, 7, Texto), F(TRegE01, Marca, 32, 20, Texto), F(TRegE01, Modelo, 52, 20, Texto),
    F(TRegE01, VersaoSb, 72, 10, Texto), F(TRegE01, DataGravSb, 82, 8, Texto), F(TRegE01, HoraGravSb, 90, 6, Texto),
    F(TRegE01, NumUsuario, 96, 3, Texto), F(TRegE01, CnpjUsuario, 99, 14, Texto), F(TRegE01, ComGera, 113, 3, Texto),
    F(TRegE01, CrzInicial, 116, 6, Texto), F(TRegE01, CrzFinal, 122, 6, Texto),
    F(TRegE01, DataInicial, 128, 8, Texto), F(TRegE01, DataFinal, 136, 8, Texto),
    F(TRegE01, VersaoBiblio, 144, 8, Texto), F(TRegE01, VersaoAtoCotepe, 152, 15, Texto),

    // E02: the current user of the ECF.
    F(TRegE02, TipoReg, 1, 3, Texto), F(TRegE02, NumFab, 4, 20, Texto), F(TRegE02, MfAdic, 24, 1, Texto),
    F(TRegE02, Modelo, 25, 20, Texto), F(TRegE02, CnpjUsuario, 45, 14, Texto), F(TRegE02, InscEstad, 59, 14, Texto),
    F(TRegE02, Nome, 73, 40, Texto), F(TRegE02, Ender, 113, 120, Texto), F(TRegE02, DataCadastro, 233, 8, Texto),
    F(TRegE02, HoraCadastro, 241, 6, Texto), F(TRegE02, Cro, 247, 6, Inteiro), F(TRegE02, Gt, 253, 18, Real),
    F(TRegE02, NumUsuario, 271, 2, Inteiro),

    // E03: service providers.
    COMUNS(TRegE03), F(TRegE03, NumPrestador, 45, 2, Texto), F(TRegE03, DataCadastro, 47, 8, Data),
    F(TRegE03, HoraCadastro, 55, 6, Hora), F(TRegE03, CNPJ, 61, 14, Texto), F(TRegE03, InscEstadual, 75, 14, Texto),
    F(TRegE03, SomaVendaBruta, 89, 18, Texto),

    // E04: former users.
    COMUNS(TRegE04), F(TRegE04, NumUsuario, 45, 2, Inteiro), F(TRegE04, DataCadastro, 47, 8, Data),
    F(TRegE04, HoraCadastro, 55, 6, Hora), F(TRegE04, CNPJ, 61, 14, Texto), F(TRegE04, InscEstadual, 75, 14, Texto),
    F(TRegE04, CRO, 89, 6, Real), F(TRegE04, GrandeTotal, 95, 18, Real),

    // E05: codifications of the grand total.
    COMUNS(TRegE05), F(TRegE05, CNPJ, 45, 14, Texto), F(TRegE05, DataGravacao, 59, 8, Data),
    F(TRegE05, HoraGravacao, 67, 6, Hora), F(TRegE05, C0, 73, 1, Texto), F(TRegE05, C1, 74, 1, Texto),
    F(TRegE05, C2, 75, 1, Texto), F(TRegE05, C3, 76, 1, Texto), F(TRegE05, C4, 77, 1, Texto),
    F(TRegE05, C5, 78, 1, Texto), F(TRegE05, C6, 79, 1, Texto), F(TRegE05, C7, 80, 1, Texto),
    F(TRegE05, C8, 81, 1, Texto), F(TRegE05, C9, 82, 1, Texto),

    // E06: currency symbols.
    COMUNS(TRegE06), F(TRegE06, CNPJ, 45, 14, Texto), F(TRegE06, DataGravacao, 59, 8, Data),
    F(TRegE06, HoraGravacao, 67, 6, Hora), F(TRegE06, SimboloMoeda, 73, 4, Texto),

    // E07: versions of the basic software.
    COMUNS(TRegE07), F(TRegE07, VersaoSoftBas, 45, 10, Texto), F(TRegE07, DataGravacao, 55, 8, Texto),

    // E08: memory devices used.
    COMUNS(TRegE08), F(TRegE08, CnpjUsuario, 45, 14, Texto), F(TRegE08, NumSerieMfd, 59, 20, Texto),

    // E09: technical interventions.
    COMUNS(TRegE09), F(TRegE09, CRO, 45, 6, Texto), F(TRegE09, DataGravacao, 51, 8, Data),
    F(TRegE09, HoraGravacao, 59, 6, Hora), F(TRegE09, IndPerdaDadosMemTrab, 65, 1, Texto),

    // E10: detail tapes issued.
    COMUNS(TRegE10), F(TRegE10, CFD, 45, 6, Texto), F(TRegE10, DataEmissao, 51, 8, Data),
    F(TRegE10, COO_inicial, 59, 6, Texto), F(TRegE10, COO_final, 65, 6, Texto),
    F(TRegE10, CnpjUsuario, 71, 14, Texto),

    // E11: counters and totalizers.
    COMUNS(TRegE11), F(TRegE11, CRZ, 45, 6, Texto), F(TRegE11, CRO, 51, 6, Texto), F(TRegE11, COO, 57, 6, Texto),
    F(TRegE11, GNF, 63, 6, Texto), F(TRegE11, CCF, 69, 6, Texto), F(TRegE11, CVC, 75, 6, Texto),
    F(TRegE11, CBP, 81, 6, Texto), F(TRegE11, GRG, 87, 6, Texto), F(TRegE11, CMV, 93, 6, Texto),
    F(TRegE11, CFD, 99, 6, Texto), F(TRegE11, GT, 105, 18, Texto), F(TRegE11, DataCaptura, 123, 8, Data),
    F(TRegE11, HoraCaptura, 131, 6, Hora),

    // E12: reductions Z.
    COMUNS(TRegE12), F(TRegE12, NumUsuario, 45, 2, Texto), F(TRegE12, CRZ, 47, 6, Texto),
    F(TRegE12, COO, 53, 6, Texto), F(TRegE12, CRO, 59, 6, Texto), F(TRegE12, DataMovim, 65, 8, Data),
    F(TRegE12, DataEmissao, 73, 8, Data), F(TRegE12, HoraEmissao, 81, 6, Hora),
    F(TRegE12, VendaBruDia, 87, 14, Texto), F(TRegE12, ComDescIssqn, 101, 1, Texto),

    // E13: partial totalizers of a reduction Z.
    COMUNS(TRegE13), F(TRegE13, NumUsuario, 45, 2, Texto), F(TRegE13, CRZ, 47, 6, Texto),
    F(TRegE13, TotParcial, 53, 7, Texto), F(TRegE13, VlrAcumulado, 60, 13, Texto),

    // E14: fiscal coupons, consumer sales notes and tickets.
    F(TRegE14, TipoReg, 1, 3, Texto), F(TRegE14, NumFab, 4, 20, Texto), F(TRegE14, MfAdic, 24, 1, Texto),
    F(TRegE14, Modelo, 25, 20, Texto), F(TRegE14, NumUsuario, 45, 2, Texto), F(TRegE14, NumDocto, 47, 6, Texto),
    F(TRegE14, COO, 53, 6, Texto), F(TRegE14, DataIniEmissao, 59, 8, Texto), F(TRegE14, SubTotDocto, 67, 14, Real),
    F(TRegE14, DescSubTotDocto, 81, 13, Real), F(TRegE14, TipoDescDocto, 94, 1, Texto),
    F(TRegE14, AcresSubTotDocto, 95, 13, Real), F(TRegE14, TipoAcresDocto, 108, 1, Texto),
    F(TRegE14, TotLiquido, 109, 14, Real), F(TRegE14, IndicaCancela, 123, 1, Texto),
    F(TRegE14, CancAcresDocto, 124, 13, Texto), F(TRegE14, OrdemDescAcres, 137, 1, Texto),
    F(TRegE14, NomeAdquir, 138, 40, Texto), F(TRegE14, CpfCnpjAdquir, 178, 14, Texto),

    // E15: items of those documents.
    COMUNS(TRegE15), F(TRegE15, NumUsuario, 45, 2, Texto), F(TRegE15, COO, 47, 6, Texto),
    F(TRegE15, CCF_CVC_CBP, 53, 6, Texto), F(TRegE15, NumItem, 59, 3, Texto), F(TRegE15, CodProdServ, 62, 14, Texto),
    F(TRegE15, Descricao, 76, 100, Texto), F(TRegE15, Quantidade, 176, 7, Texto), F(TRegE15, Unidade, 183, 3, Texto),
    F(TRegE15, VlrUnitario, 186, 8, Texto), F(TRegE15, DescItem, 194, 8, Texto), F(TRegE15, AcresItem, 202, 8, Texto),
    F(TRegE15, VlrTotLiq, 210, 14, Texto), F(TRegE15, TotParcial, 224, 7, Texto),
    F(TRegE15, IndCancela, 231, 1, Texto), F(TRegE15, QteCancela, 232, 7, Texto),
    F(TRegE15, VlrCancela, 239, 13, Texto), F(TRegE15, CancelaAcresItem, 252, 13, Texto),
    F(TRegE15, IndArredTrunc, 265, 1, Texto), F(TRegE15, DecimaisQte, 266, 1, Texto),
    F(TRegE15, DecimaisVlr, 267, 1, Texto),

    // E16: other documents issued by the ECF.
    COMUNS(TRegE16), F(TRegE16, NumUsuario, 45, 2, Texto), F(TRegE16, COO, 47, 6, Texto),
    F(TRegE16, NumGeralNaoFisc, 53, 6, Texto), F(TRegE16, NumGeralRelatorio, 59, 6, Texto),
    F(TRegE16, ContaCompCreDeb, 65, 4, Texto), F(TRegE16, CRZ, 69, 6, Texto), F(TRegE16, Denominacao, 75, 2, Texto),
    F(TRegE16, DataFimEmissao, 77, 8, Data), F(TRegE16, HoraFimEmissao, 85, 6, Hora),

    // E17: non-fiscal totalizers of a reduction Z.
    COMUNS(TRegE17), F(TRegE17, NumUsuario, 45, 2, Texto), F(TRegE17, CRZ, 47, 6, Texto),
    F(TRegE17, TotNaoFiscal, 53, 15, Texto), F(TRegE17, VlrAcumulado, 68, 13, Texto),

    // E18: means of payment and change of a reduction Z.
    COMUNS(TRegE18), F(TRegE18, NumUsuario, 45, 2, Texto), F(TRegE18, CRZ, 47, 6, Texto),
    F(TRegE18, Descricao, 53, 15, Texto), F(TRegE18, VlrAcumulado, 68, 13, Texto),

    // E19: non-fiscal documents.
    COMUNS(TRegE19), F(TRegE19, NumUsuario, 45, 2, Texto), F(TRegE19, COO, 47, 6, Texto),
    F(TRegE19, GeralNaoFiscal, 53, 6, Texto), F(TRegE19, DataIniEmissao, 59, 8, Data),
    F(TRegE19, SubTotDocto, 67, 14, Texto), F(TRegE19, DescSubTot, 81, 13, Texto),
    F(TRegE19, IndDescSubTot, 94, 1, Texto), F(TRegE19, AcresSubTot, 95, 13, Texto),
    F(TRegE19, IndAcresSubTot, 108, 1, Texto), F(TRegE19, VlrTotLiq, 109, 14, Texto),
    F(TRegE19, IndCancela, 123, 1, Texto), F(TRegE19, CancAcresTot, 124, 13, Texto),
    F(TRegE19, OrdApliAcreDes, 137, 1, Texto), F(TRegE19, NomeAdquir, 138, 40, Texto),
    F(TRegE19, CPF_CNPJ_Adquir, 178, 14, Texto),

    // E20: items of a non-fiscal document.
    COMUNS(TRegE20), F(TRegE20, NumUsuario, 45, 2, Texto), F(TRegE20, COO, 47, 6, Texto),
    F(TRegE20, GeralNaoFisc, 53, 6, Texto), F(TRegE20, NumItem, 59, 3, Texto), F(TRegE20, DenominaOper, 62, 15, Texto),
    F(TRegE20, VlrOper, 77, 13, Texto), F(TRegE20, DescItem, 90, 13, Texto), F(TRegE20, AcresItem, 103, 13, Texto),
    F(TRegE20, VlrTotLiq, 116, 13, Texto), F(TRegE20, IndCancela, 129, 1, Texto),
    F(TRegE20, CancelaAcres, 130, 13, Texto),

    // E21: means of payment of a fiscal coupon or document.
    COMUNS(TRegE21), F(TRegE21, NumUsuario, 45, 2, Texto), F(TRegE21, COO, 47, 6, Texto),
    F(TRegE21, CCF, 53, 6, Texto), F(TRegE21, GNF, 59, 6, Texto), F(TRegE21, MeioPagto, 65, 15, Texto),
    F(TRegE21, VlrPago, 80, 13, Texto), F(TRegE21, IndEstorno, 93, 1, Texto), F(TRegE21, VlrEstornado, 94, 13, Texto),
};

#undef COMUNS
#undef F

// Bounds the type checks, the ranges and the list of titles. Another record type needs this number
// raised together with its rows at the end of kCampos, its title in TitulosRegistros and its CASO
// in RegistrosTdm::Corta.
constexpr int kTipos = 21;

// Where each type's rows start in the table, and where they end.
struct Faixas {
    // Indexed by type from 1, with one entry beyond the last type so that the end of type t can be
    // read as inicio[t + 1]. Index 0 belongs to no type.
    std::array<int, kTipos + 2> inicio{};
    Faixas() {
        const int n = int(std::size(kCampos));
        int k = 0;
        // A single pass that relies on the table's rows being in ascending order of type; a row
        // out of order would fall into another type's range. E01 has 18 rows and E02 has 13, so
        // inicio[1] is 0, inicio[2] is 18 and inicio[3] is 31. The last turn runs k to the end of
        // the table.
        for (int tipo = 1; tipo <= kTipos + 1; ++tipo) {
            while (k < n && kCampos[k].tipo < tipo) ++k;
            inicio[size_t(tipo)] = k;
        }
        inicio[0] = 0;
    }
};

const Faixas& FaixasTipos() {
    // Built at the first call and only once, even when several threads arrive together.
    static const Faixas f;
    return f;
}

// Delphi's Trim: every character up to the blank taken from both ends.
QString SemBrancosNasPontas(const QString& s) {
    qsizetype b = 0, e = s.size();
    while (b < e && s[b].unicode() <= 0x20) ++b;
    while (e > b && s[e - 1].unicode() <= 0x20) --e;
    // A text of blanks alone leaves b equal to e and gives an empty text. Characters above U+0020,
    // the no-break space among them, stay.
    return s.mid(b, e - b);
}

// Narrower than SemBrancosNasPontas, which also takes control characters.
bool EhBranco(QChar c) { return c == u' ' || c == u'\t'; }

// An integer with blanks before its digits allowed and nothing after them.
int InteiroSemBrancoFinal(const QString& campo) {
    // The trailing blank is refused before StrToInt sees the field. The message keeps the field
    // between apostrophes because CortaCampos takes the text it reports from there.
    if (!campo.isEmpty() && EhBranco(campo.back()))
        throw text::ConvertError(("'" + campo + "' is not a valid integer value").toStdString());
    return text::StrToInt(campo);
}

// Writes the number into whichever of the two numeric pointers is set. The rule of the record
// class decides what blanks mean: with "3 " in NumUsuario, an E02 line fails while an E04 line
// gives 3.
void ConverteNumero(const Campo& c, const Alvo& alvo, const QString& campo) {
    switch (c.regra) {
    case RegraNumeros::ComoE02:
        // A blank field returns without writing, so the member keeps what it held. Clearing the
        // record before the cut is what turns a blank into 0 and not into the number of the
        // previous line.
        if (SemBrancosNasPontas(campo).isEmpty()) return;
        if (alvo.inteiro)
            *alvo.inteiro = InteiroSemBrancoFinal(campo);
        else
            *alvo.real = text::StrToFloat(campo);
        return;
    case RegraNumeros::ComoE04: {
        // Both ends are trimmed first, so the converter, and any message it raises, sees the text
        // without its blanks. A blank field leaves the member as it was, as in the E02 rule.
        const QString t = SemBrancosNasPontas(campo);
        if (t.isEmpty()) return;
        if (alvo.inteiro)
            *alvo.inteiro = text::StrToInt(t);
        else
            *alvo.real = text::StrToFloat(t);
        return;
    }
    // The field goes to the converter exactly as cut, with no test for blanks here. Nenhuma shares
    // the branch to complete the switch; Def lets no numeric field carry it.
    case RegraNumeros::ComoE14:
    case RegraNumeros::Nenhuma:
        if (alvo.inteiro)
            *alvo.inteiro = text::StrToInt(campo);
        else
            *alvo.real = text::StrToFloat(campo);
        return;
    }
}

// Whether some character of the line takes two UTF-16 units (one outside
// the Basic Multilingual Plane, an emoji for one).
bool TemPares(const QString& linha) {
    // Asked once per line by CortaCampos, so that the usual line, without pairs, is cut by plain
    // index and only the others pay for counting characters.
    for (QChar c : linha)
        if (c.isHighSurrogate()) return true;
    return false;
}

// The UTF-16 position where the character `caractere` (from 0) of the line
// begins, from `unidade` (where the character `desde` begins) on; the
// line's size when it ends before.
qsizetype Unidade(const QString& linha, qsizetype caractere, qsizetype desde = 0, qsizetype unidade = 0) {
    // A high unit followed by a low one counts as one character of two units; a lone surrogate
    // counts as one of one unit. In a line made of A, an emoji and B, character 2 begins at unit
    // 3, because A takes one unit and the emoji two. Passing desde and unidade continues a count
    // already made.
    for (; desde < caractere && unidade < linha.size(); ++desde)
        unidade += linha.at(unidade).isHighSurrogate() && unidade + 1 < linha.size() &&
                           linha.at(unidade + 1).isLowSurrogate()
                       ? 2
                       : 1;
    return unidade;
}

// Positions are characters counted from 1: a field at 47 with size 6 is taken from index 46. A
// line that ends inside the field gives the part there is, and one that ends before it gives an
// empty text, so a short line is no failure at this point.
QString Corta(const QString& linha, int inicio, int tamanho, bool pares) {
    if (inicio < 1 || tamanho <= 0) return {};
    if (!pares) return inicio > linha.size() ? QString() : linha.mid(inicio - 1, tamanho);
    const qsizetype a = Unidade(linha, inicio - 1);
    if (a >= linha.size()) return {};
    // The end is counted on from the field's start, not from the beginning of the line. The
    // difference is in UTF-16 units, which is what mid expects, and may exceed tamanho when the
    // field holds pairs.
    return linha.mid(a, Unidade(linha, qsizetype(inicio) - 1 + tamanho, inicio - 1, a) - a);
}

// Fills the members in table order. When a conversion raises, the members before the failing field
// already hold the new line's values and those after it are untouched, so the record is a mixture
// that must not be used as a row.
void CortaCampos(std::span<const Campo> campos, void* registro, const QString& linha) {
    const bool pares = TemPares(linha);
    for (const Campo& c : campos) {
        const QString campo = Corta(linha, c.inicio, c.tamanho, pares);
        const Alvo alvo = c.acesso(registro);
        switch (c.conversao) {
        case Conversao::Texto: *alvo.texto = campo; break;
        // A badly formed date raises Rotinasgerais::Erro from here, outside the try below, and its
        // message leaves without the field's name.
        case Conversao::Data: *alvo.texto = TRegEBase::DataFormatoNormal(campo); break;
        case Conversao::Hora: *alvo.texto = TRegEBase::HoraFormatoNormal(campo); break;
        case Conversao::Inteiro:
        case Conversao::Real:
            try {
                ConverteNumero(c, alvo, campo);
            } catch (const text::ConvertError& e) {
                // Said in the system's words, naming the field and the text
                // the rule read ('...' in the converter's message).
                const QString m = QString::fromUtf8(e.what());
                // The text is taken from the first apostrophe to the last, so one inside the value
                // does not cut it. A message without two apostrophes falls back to the field as
                // cut. For "3 " in an E02 line the result reads: campo NumUsuario: '3 ' não é um
                // número válido.
                const qsizetype a = m.indexOf(u'\''), b = m.lastIndexOf(u'\'');
                const QString lido = a >= 0 && b > a ? m.mid(a, b - a + 1) : u'\'' + campo + u'\'';
                throw text::ConvertError(
                    (QStringLiteral("campo ") + QString::fromLatin1(c.membro) + QStringLiteral(": ") + lido +
                     QStringLiteral(" não é um número válido"))
                        .toStdString());
            }
            break;
        }
    }
}

QString Mensagem(const std::exception& e) {
    // An Erro carries its message as a QString and is read directly; the text of other exceptions
    // is taken as UTF-8, the encoding in which CortaCampos writes its own.
    if (const auto* erro = dynamic_cast<const Rotinasgerais::Erro*>(&e)) return erro->message();
    return QString::fromUtf8(e.what());
}

}  // namespace

std::span<const Campo> TabelaLayouts() { return std::span<const Campo>(kCampos); }

// The rows come back in the order of the table, and a type outside 1 to 21 gives an empty span,
// which makes CortaLinha and LimpaMembros do nothing. Type 2 gives rows 18 up to, but not
// including, 31. The span points into the static table and never expires.
std::span<const Campo> CamposDoTipo(int tipo) {
    if (tipo < 1 || tipo > kTipos) return {};
    const Faixas& f = FaixasTipos();
    const int b = f.inicio[size_t(tipo)], e = f.inicio[size_t(tipo) + 1];
    return std::span<const Campo>(kCampos + b, size_t(e - b));
}

// Looks for pairs in the whole line at each call, which suits a single field; CortaCampos does it
// once for all the fields of a line.
QString CortaCampo(const QString& linha, int inicio, int tamanho) { return Corta(linha, inicio, tamanho, TemPares(linha)); }

// Counts as Unidade does, so the result can be compared with the positions of a layout. Each
// complete pair takes one off the size, and its second unit is skipped; a lone surrogate still
// counts as one.
qsizetype CaracteresDaLinha(const QString& linha) {
    qsizetype n = linha.size();
    for (qsizetype i = 0; i + 1 < linha.size(); ++i)
        if (linha.at(i).isHighSurrogate() && linha.at(i + 1).isLowSurrogate()) --n, ++i;
    return n;
}

// The object behind registro must be of the class that belongs to tipo, since nothing here can
// check it. Callers have two kinds of failure to expect: a bad number in a type such as E14 leaves
// as text::ConvertError, while E02 and E04 turn every failure into Rotinasgerais::Erro.
void CortaLinha(int tipo, void* registro, const QString& linha) {
    const std::span<const Campo> campos = CamposDoTipo(tipo);
    if (campos.empty()) return;
    // The first row speaks for the whole type, because Def takes the rule from the class and not
    // from the field.
    const RegraNumeros regra = campos.front().regra;
    if (regra != RegraNumeros::ComoE02 && regra != RegraNumeros::ComoE04) {
        CortaCampos(campos, registro, linha);
        return;
    }
    // E02 and E04 say where a failure came from.
    try {
        CortaCampos(campos, registro, linha);
    } catch (const std::exception& e) {
        const QString classe = regra == RegraNumeros::ComoE02 ? QStringLiteral("TRegE02") : QStringLiteral("TRegE04");
        throw Rotinasgerais::Erro(QStringLiteral("ERRO ROTINA ") + classe + QStringLiteral("::PegaDadosTxt:\n ") +
                                  Mensagem(e));
    }
}

// Empties only the members that have a row in the layout: texts become empty and numbers 0. The
// same agreement between tipo and the object's class is required as in CortaLinha.
void LimpaMembros(int tipo, void* registro) {
    for (const Campo& c : CamposDoTipo(tipo)) {
        const Alvo a = c.acesso(registro);
        if (a.texto) a.texto->clear();
        if (a.inteiro) *a.inteiro = 0;
        if (a.real) *a.real = 0;
    }
}

// The position in the list is the type less one, so the order must follow the record numbers:
// index 0 is E01 and index 20 is E21.
const QStringList& TitulosRegistros() {
    static const QStringList titulos = {
        QStringLiteral("Identificação do Equipamento"),
        QStringLiteral("Identificação do atual contribuinte usuário do ECF"),
        QStringLiteral("Identificação dos prestadores de serviço cadastrados no ECF"),
        QStringLiteral("Relação dos usuários anteriores do ECF"),
        QStringLiteral("Relação das codificações do GT"),
        QStringLiteral("Relação dos símbolos da moeda"),
        QStringLiteral("Relação das alterações de versão do Software básico do ECF"),
        QStringLiteral("Relação dos dispositivos de MFD utilizados"),
        QStringLiteral("Relação de intervenções técnicas"),
        QStringLiteral("Relação de Fitas-detalhe emitidas"),
        QStringLiteral("Posição atual dos contadores e totalizadores"),
        QStringLiteral("Relação de Reduções Z"),
        QStringLiteral("Detalhe de Redução Z - Totalizadores Parciais"),
        QStringLiteral("Cupom fiscal, Nota Fiscal de Venda a Consumidor ou Bilhete de Passagem"),
        QStringLiteral("Detalhe do cupom fiscal, da Nota Fiscal de Venda a Consumidor ou do Bilhete de Passagem"),
        QStringLiteral("Demais documentos emitidos pelo ECF"),
        QStringLiteral("Detalhe da Redução Z - Totalizadores Não Fiscais"),
        QStringLiteral("Detalhe da Redução Z - Meios de Pagamento e Troco"),
        QStringLiteral("Documento Não Fiscal"),
        QStringLiteral("Detalhe do Documento Não Fiscal"),
        QStringLiteral("Detalhe do Cupom Fiscal e do Documento Fiscal - Meio de Pagamento"),
    };
    return titulos;
}

QString TituloRegistro(int tipo) {
    if (tipo < 1 || tipo > kTipos) return {};
    return TitulosRegistros().at(tipo - 1);
}

// Writes the types as one running sentence split over lines: E01 to E19 end in a semicolon, E20 in
// "; e" and E21 in a full stop. The number is padded to two digits, as in "E07 - ".
QStringList LinhasTiposRegistro() {
    QStringList l;
    for (int tipo = 1; tipo <= kTipos; ++tipo) {
        const QString fim = tipo < 20 ? QStringLiteral(";") : tipo == 20 ? QStringLiteral("; e") : QStringLiteral(".");
        l << QStringLiteral("E%1 - ").arg(tipo, 2, 10, QLatin1Char('0')) + TituloRegistro(tipo) + fim;
    }
    return l;
}

int TipoRegistro(const QString& linha) {
    // Compares with the ASCII digits only, where QChar::isDigit would also accept digits of other
    // scripts and spoil the arithmetic below.
    auto digito = [](QChar c) { return c >= u'0' && c <= u'9'; };
    if (linha.size() < 3 || linha[0] != u'E' || !digito(linha[1]) || !digito(linha[2])) return 0;
    const int n = (linha[1].unicode() - '0') * 10 + (linha[2].unicode() - '0');
    // "E07" gives 7, while "E00", "E22" and a line beginning with a lower-case e give 0, which
    // callers read as no record type.
    return n >= 1 && n <= kTipos ? n : 0;
}

// Takes off every carriage return and line feed at the end, whatever their mix, and nothing else:
// blanks at the end belong to the last field and are kept.
QString LinhaArquivoTdm(const QByteArray& bytes) {
    qsizetype n = bytes.size();
    while (n > 0 && (bytes[n - 1] == '\n' || bytes[n - 1] == '\r')) --n;
    return text::Cp1252::decode(bytes.constData(), n);
}

// Chooses the encoding for each line by itself. Layout positions count characters, so a UTF-8 line
// has to be decoded as such: an accented letter of two bytes would otherwise become two characters
// and push every later field one place along.
QString LinhaLida(const QByteArray& bytes) {
    if (!text::Cp1252::writtenInUtf8(bytes)) return LinhaArquivoTdm(bytes);
    qsizetype n = bytes.size();
    while (n > 0 && (bytes[n - 1] == '\n' || bytes[n - 1] == '\r')) --n;
    return QString::fromUtf8(bytes.constData(), n);
}

// Every line is decoded as code page 1252, without the test for UTF-8 that LinhaLida makes. The
// reading report is handed over only when the caller gives a place for it.
QStringList LinhasTdm(const QByteArray& conteudo, text::RelatorioLeitura* leitura) {
    const text::TextoLido lido = text::SeparaLinhas(conteudo);
    QStringList linhas;
    for (const QByteArray& l : lido.Linhas) linhas << LinhaArquivoTdm(l);
    if (leitura) *leitura = lido.Relatorio;
    return linhas;
}

// Returns the whole file's lines or raises; a file that cannot be read is told apart from an empty
// one by the missing optional.
QStringList LinhasArquivoTdm(const QString& caminho, text::RelatorioLeitura* leitura) {
    const std::optional<QByteArray> bytesLidos = text::LeArquivoInteiro(caminho);
    if (!bytesLidos)
        throw Rotinasgerais::Erro(QStringLiteral("arquivo ") + caminho + QStringLiteral(" não pode ser lido"));
    // A local report is used because the NUL check needs it even when the caller asked for none.
    text::RelatorioLeitura r;
    QStringList linhas = LinhasTdm(*bytesLidos, &r);
    // A dump's records are text: a NUL is a damaged file, or no dump.
    if (!r.LinhasComNul().isEmpty())
        throw Rotinasgerais::Erro(QStringLiteral("arquivo ") + caminho + QStringLiteral(": ") +
                                  r.RecusaNul());
    // Copied only after the check, so a refused file leaves the caller's report as it was.
    if (leitura) *leitura = r;
    return linhas;
}

// Returns the type so that the caller knows which member holds the line. The other records keep
// the last line of their own type, and with 0 nothing is touched. A failure in the cut is raised,
// and no type is returned.
int RegistrosTdm::Corta(const QString& linha) {
    const int tipo = TipoRegistro(linha);
    switch (tipo) {
#define CASO(n, membro)          \
    case n:                      \
        membro.Limpa();          \
        membro.PegaDadosTxt(linha); \
        break;
        // Limpa has to come before PegaDadosTxt: the E02 and E04 rules do not write a blank
        // number, and the value of an earlier line would remain.
        CASO(1, e01) CASO(2, e02) CASO(3, e03) CASO(4, e04) CASO(5, e05) CASO(6, e06) CASO(7, e07)
        CASO(8, e08) CASO(9, e09) CASO(10, e10) CASO(11, e11) CASO(12, e12) CASO(13, e13) CASO(14, e14)
        CASO(15, e15) CASO(16, e16) CASO(17, e17) CASO(18, e18) CASO(19, e19) CASO(20, e20) CASO(21, e21)
#undef CASO
    default: break;
    }
    return tipo;
}

}  // namespace ecf

// ---------------------------------------------------------------------------
// Conversions.

QString TRegEBase::DataFormatoNormal(const QString& texto) {
    // The length is tested first: any eight characters are taken as AAAAMMDD and rearranged, so
    // "20240315" becomes "15/03/2024". A blank text, or one of another length beginning with "00",
    // gives the word NULL as text, not an empty string. Everything else raises, quoting the field
    // before trimming.
    const QString t = ecf::SemBrancosNasPontas(texto);
    if (t.size() == 8) return t.mid(6, 2) + u'/' + t.mid(4, 2) + u'/' + t.left(4);
    if (t.isEmpty() || t.startsWith(QLatin1String("00"))) return QStringLiteral("NULL");
    throw Rotinasgerais::Erro(QStringLiteral("ERRO ROTINA TRegEBase::DataFormatoNormal:\n\nData (") + texto +
                              QStringLiteral(") mal formada"));
}

QString TRegEBase::HoraFormatoNormal(const QString& texto) {
    // One blank anywhere makes the whole time empty, so a partly filled field is not stored as a
    // time. The full text "143005" gives "14:30:05".
    if (texto.contains(u' ') || ecf::SemBrancosNasPontas(texto).isEmpty()) return {};
    return texto.mid(0, 2) + u':' + texto.mid(2, 2) + u':' + texto.mid(4, 2);
}

// ---------------------------------------------------------------------------
// PegaDadosTxt of every class: one routine over the class's layout.

#define PEGA_DADOS(Classe) \
    void Classe::PegaDadosTxt(const QString& linha) { ecf::CortaLinha(kTipo, this, linha); }
// Each class passes its own kTipo with its own this, which keeps the layout and the casts in
// Acesso on the same class.
PEGA_DADOS(TRegE01)
PEGA_DADOS(TRegE02)
PEGA_DADOS(TRegE03)
PEGA_DADOS(TRegE04)
PEGA_DADOS(TRegE05)
PEGA_DADOS(TRegE06)
PEGA_DADOS(TRegE07)
PEGA_DADOS(TRegE08)
PEGA_DADOS(TRegE09)
PEGA_DADOS(TRegE10)
PEGA_DADOS(TRegE11)
PEGA_DADOS(TRegE12)
PEGA_DADOS(TRegE13)
PEGA_DADOS(TRegE14)
PEGA_DADOS(TRegE15)
PEGA_DADOS(TRegE16)
PEGA_DADOS(TRegE17)
PEGA_DADOS(TRegE18)
PEGA_DADOS(TRegE19)
PEGA_DADOS(TRegE20)
PEGA_DADOS(TRegE21)
#undef PEGA_DADOS

// ---------------------------------------------------------------------------
// TRegE02's copy and its display.

TRegE02::TRegE02(const TRegE02& outro)
    : TipoReg(outro.TipoReg), NumFab(outro.NumFab), MfAdic(outro.MfAdic), Modelo(outro.Modelo),
      CnpjUsuario(outro.CnpjUsuario), InscEstad(outro.InscEstad), Nome(outro.Nome), Ender(outro.Ender),
      DataCadastro(outro.DataCadastro), HoraCadastro(outro.HoraCadastro), Cro(outro.Cro), Gt(outro.Gt),
      NumUsuario(outro.NumUsuario) {}

// The list linhas, which MostraDados fills, is not assigned, so the object keeps its own. A member
// added to the E02 layout has to be added here and in the copy constructor as well, or copies lose
// it without any message.
TRegE02& TRegE02::operator=(const TRegE02& outro) {
    TipoReg = outro.TipoReg;
    NumFab = outro.NumFab;
    MfAdic = outro.MfAdic;
    Modelo = outro.Modelo;
    CnpjUsuario = outro.CnpjUsuario;
    InscEstad = outro.InscEstad;
    Nome = outro.Nome;
    Ender = outro.Ender;
    DataCadastro = outro.DataCadastro;
    HoraCadastro = outro.HoraCadastro;
    Cro = outro.Cro;
    Gt = outro.Gt;
    NumUsuario = outro.NumUsuario;
    return *this;
}

namespace {

// The integer part of the grand total; a total beyond the 64-bit range (which
// eighteen digits never reach) stops at its end.
int64_t ParteInteira(double v) {
    // A NaN passes neither comparison below, and converting it to an integer is undefined, so it
    // is answered first.
    if (std::isnan(v)) return 0;
    const double t = std::trunc(v);
    // The constant has no exact double and rounds up to 2 to the 63rd, the first value that no
    // longer fits. The test therefore needs >= to keep that value from the cast.
    if (t >= 9223372036854775807.0) return std::numeric_limits<int64_t>::max();
    if (t <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
    return int64_t(t);
}

}  // namespace

void TRegE02::MostraDados() {
    // The list must exist before the call. It is emptied first, so a second call does not repeat
    // lines, and it still holds the text after the message is shown.
    QStringList& l = *linhas;
    l.clear();
    l << QStringLiteral("TipoReg         = ") + TipoReg << QStringLiteral("NumFab       = ") + NumFab
      << QStringLiteral("MfAdic          = ") + MfAdic << QStringLiteral("Modelo          = ") + Modelo
      << QStringLiteral("CnpjUsuario     = ") + CnpjUsuario << QStringLiteral("InscEstad       = ") + InscEstad
      << QStringLiteral("Nome            = ") + Nome << QStringLiteral("Ender           = ") + Ender
      << QStringLiteral("DataCadastro    = ") + DataCadastro << QStringLiteral("HoraCadastro    = ") + HoraCadastro
      << QStringLiteral("Cro             = ") + Rotinasgerais::Str(Cro)
      << QStringLiteral("Gt              = ") + Rotinasgerais::Str(ParteInteira(Gt))
      << QStringLiteral("NumUsuario       = ") + Rotinasgerais::Str(NumUsuario);
    QString texto;
    for (const QString& s : l) texto += s + u'\n';
    ui::ShowMessage(texto);
}
