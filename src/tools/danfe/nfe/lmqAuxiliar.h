#pragma once

// The free routines of the DFe family that the field extractor, the NF-e
// document set and the DANFE text makers share: state abbreviations and IBGE
// codes, the fields and check digit of an access key, the checks of codes
// and registrations, escaping and unescaping of XML text, the compact
// date-time text, and the UTC offset of a state with the daylight-saving
// seasons. Positions are 1-based; "the digits" of a text are the text with
// every character but 0 to 9 removed. Nothing here keeps state except the
// process-wide time-zone setting.

#include <QDate>
#include <QDateTime>
#include <QString>

#include <cstdint>

namespace lumarquete {

// ---------------------------------------------------------------------------
// States

// The abbreviation of an IBGE state code (90 and 91 are DF), or "".
QString CodigoParaUF(int codigo);
// The IBGE code of an abbreviation (exact, upper case); 0 for "EX" and for
// any text that is none of the 27.
int UFparaCodigo(const QString& UF);
// One of the 27 abbreviations or "EX".
bool ValidarUF(const QString& UF);
// One of the 27 state codes, 90 or 91.
bool ValidarCodigoUF(int Codigo);

// ---------------------------------------------------------------------------
// Numbers and dates

// The decimal text of Numero behind `tamanho` zeros, of which the last
// `tamanho` characters remain (12345 with 3 gives "345"; -5 with 3 "0-5").
QString IntToStrZero(qint64 Numero, int tamanho);
// "yyyy-MM-ddThh:mm:ss"; milliseconds dropped, no offset.
QString DateTimeTodh(const QDateTime& DataHora);
// A copy of Verdadeiro when condicao, else of Falso.
QString IIf(bool condicao, const QString& Verdadeiro, const QString& Falso);

// ---------------------------------------------------------------------------
// Access keys

// The check digit (modulus 11, weights 2 to 9 from the right) of the first
// 43 digits of chave; true only when the digits of chave are exactly 43.
// Digito is 0 whenever the result is false.
bool GerarDigito(int& Digito, const QString& chave);
// 44 digits, its check digit right, a known state, a year-month and a valid
// CNPJ or CPF of the issuer.
bool ValidarChave(const QString& chave);
// Exactly four digits whose last two are a month 01 to 12.
bool ValidarAAMM(const QString& AAMM);

// Characters 21-22 of the key as they stand.
QString ExtrairModeloChaveAcesso(const QString& AChave);
int ExtrairUFChaveAcesso(const QString& AChave);
// Model 59: 9 digits from 23, else 3.
int ExtrairSerieChaveAcesso(const QString& AChave);
// Model 59: 6 digits from 38, else 8 digits from 36.
int ExtrairCodigoChaveAcesso(const QString& AChave);
// Model 59 has none (0).
int ExtrairTipoEmissaoChaveAcesso(const QString& AChave);
int ExtrairDigitoChaveAcesso(const QString& AChave);
// The issuer's CNPJ (14 characters) or, for the series of individuals, CPF
// (11 characters).
QString ExtrairCNPJCPFChaveAcesso(const QString& AChave);
QString ExtrairCNPJChaveAcesso(const QString& AChave);

// False when the numeric code equals the note number or is one of the codes
// refused as too easy to guess.
bool ValidarCodigoDFe(qint64 AcDF, qint64 AnDF);

// ---------------------------------------------------------------------------
// Registrations (public check-digit rules)

bool ValidarCNPJ(const QString& CNPJ);
bool ValidarCPF(const QString& CPF);
// 11 digits: CPF rule; any other count: CNPJ rule.
bool ValidarCNPJouCPF(const QString& Documento);
// GTIN-8, 12, 13 or 14 with its modulus-10 check digit.
bool ValidarGTIN(const QString& GTIN);
// Valid municipality code: 9999999, the listed exceptions, or 7 digits of a
// known state with their modulus-10 check digit.
bool ValidarMunicipio(int Municipio);
// SUFRAMA registration: modulus 11 over its first nine characters; a
// non-digit among them raises std::invalid_argument.
bool ValidarISUF(const QString& ISUF);
// Model of a referenced paper note: 1, and from layout 4.00 also 2.
bool ValidarMod(int modelo, double versao);
// 1 when listed, 0 when the code's own check digit holds, -1 otherwise.
int ValidarCodigoPais(int iPais);
// Item and subitem of the national service list (101 for 1.01).
bool ValidarCListServ(int cListServ);

// ---------------------------------------------------------------------------
// Texts

// Escapes XML text: optional accent removal, the 8-bit code page, the five
// special characters, optional blank runs to one, optional line breaks to
// QuebraLinha, and trimming.
QString FiltrarTextoXML(bool RetirarEspacos, const QString& aTexto, bool RetirarAcentos = true,
                        bool SubstituirQuebrasLinha = true, const QString& QuebraLinha = QStringLiteral(";"));
// Undoes the escaping: a CDATA section's markers removed, or the five
// entities and the hexadecimal references (read as code-page bytes) decoded.
QString ReverterFiltroTextoXML(const QString& aTexto);
// Whether one of the "|"-delimited elements of SubStr2 begins an element of
// the "|"-delimited list SubStr1.
bool SubStrEmSubStr(const QString& SubStr1, const QString& SubStr2);
// The first position at or after Offset where SubStr occurs in S; 0 when none.
int RetornarPosEx(const QString& SubStr, const QString& S, int Offset = 1);

// ---------------------------------------------------------------------------
// Time zones

enum class TTimeZoneModoDeteccao : std::uint8_t { tzSistema, tzPCN, tzManual };

// How GetUTC finds the offset, and the fixed offset of the manual mode.
class TTimeZoneConf {
public:
    TTimeZoneConf() = default;

    TTimeZoneModoDeteccao ModoDeteccao() const { return modo_; }
    void setModoDeteccao(TTimeZoneModoDeteccao modo);
    QString TimeZoneStr() const { return timeZone_; }
    // In the manual mode a value that fails a check raises std::runtime_error
    // with the check's message and leaves the earlier value.
    void setTimeZoneStr(const QString& valor);
    // Both fields copied without checks; nothing from a null source.
    void Assign(const TTimeZoneConf* Source);

private:
    TTimeZoneModoDeteccao modo_ = TTimeZoneModoDeteccao::tzSistema;
    QString timeZone_;
};

// The process-wide setting, made on first call.
TTimeZoneConf& TimeZoneConf();

// The offset of a state at a moment ("-03:00"), by the setting's mode.
QString GetUTC(const QString& UF, const QDateTime& dataHora);
// The machine's current offset from UTC.
QString GetUTCSistema();
bool IsHorarioDeVerao(const QString& UF, const QDateTime& dataHora);
// The null date of the old seasons' rule (30 December 1899) means "none".
QDate GetInicioDoHorarioDeVerao(int ano);
QDate GetFimDoHorarioDeVerao(int ano);
QDate GetPrimeiroDomingoDoMes(int ano, int mes);
QDate GetTerceiroDomingoDoMes(int ano, int mes);
// The carnival Tuesday.
QDate GetDataDoCarnaval(int ano);
// Gauss's rule with the constants of the 1900-2099 range, uncorrected.
QDate GetDataDaPascoa(int ano);

}  // namespace lumarquete
