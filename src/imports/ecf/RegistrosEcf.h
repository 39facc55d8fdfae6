#pragma once

// The record classes of an ECF memory-dump file: one class per record type
// E01 to E21, one member per field of the type's fixed layout. Every class
// only declares its members; the layouts of all 21 types are one table
// (RegistrosEcf.cpp: type, member, start, length, conversion) and one routine
// cuts a line into the members of any class and clears them again. Cutting
// never looks at the characters and never fails; only the conversions (dates,
// times, the numbers of E02, E04 and E14) can raise.
//
// Lines reach the classes as text decoded from the file's code page
// (Windows-1252), or from UTF-8 for a line written so, with the line end
// removed (LinhaLida). Positions count characters as the layout does, one
// for each character whatever the code page took for it: a character
// outside the Basic Multilingual Plane (an emoji), two UTF-16 units of a
// QString, is one.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <span>

namespace text {
class RelatorioLeitura;
}

namespace ecf {

// How a field's text reaches its member.
enum class Conversao {
    Texto,    // as cut, blanks included
    Data,     // TRegEBase::DataFormatoNormal
    Hora,     // TRegEBase::HoraFormatoNormal
    Inteiro,  // a 32-bit integer, by the class's number rule
    Real,     // a double, by the class's number rule
};

// How a class reads its numeric fields.
enum class RegraNumeros {
    Nenhuma,
    // A blank field leaves the member as it is; otherwise the field as cut is
    // converted: an integer may have blanks before its digits but nothing
    // after them, a real may have blanks on both sides. Failures get the
    // class's prefix.
    ComoE02,
    // The field without blanks and control characters at both ends; when
    // nothing remains the member is left as it is. Failures (and date
    // failures) get the class's prefix.
    ComoE04,
    // The field as cut is converted, blanks around allowed; a blank or empty
    // field fails. No prefix.
    ComoE14,
};

// Where one row of the layout table writes.
struct Alvo {
    QString* texto = nullptr;
    int* inteiro = nullptr;
    double* real = nullptr;
};

// One field of one record type's layout. Positions are 1-based.
struct Campo {
    int tipo;             // 1 for E01 ... 21 for E21
    const char* membro;   // the member's name
    int inicio;
    int tamanho;
    Conversao conversao;
    RegraNumeros regra;   // the number rule of the member's class
    Alvo (*acesso)(void* registro);
};

// The whole layout table, rows grouped by type in type order, and the rows
// of one type in layout order (empty outside 1..21).
std::span<const Campo> TabelaLayouts();
std::span<const Campo> CamposDoTipo(int tipo);

// The text of a field starting at `inicio` with `tamanho` characters: what the
// line holds there, shortened where the line ends, empty when it ends before.
QString CortaCampo(const QString& linha, int inicio, int tamanho);
// How many characters the line holds, as the layout's positions count them.
qsizetype CaracteresDaLinha(const QString& linha);

// Cuts every field of the type's layout out of the line into the members of
// `registro` (an object of the type's class), in layout order, converting
// those the layout marks. A conversion that fails raises; members already
// assigned keep their new values.
void CortaLinha(int tipo, void* registro, const QString& linha);
// Empty texts and zeros in every member of the type's layout.
void LimpaMembros(int tipo, void* registro);

// The titles of the 21 record types, E01 first: the record-type list of the
// ECF data module. TituloRegistro(k) is the title of type k (1..21), empty
// outside.
const QStringList& TitulosRegistros();
QString TituloRegistro(int tipo);
// The record-type list as the import lists it, one line per type: "E01 - "
// and the title, each line ending in ";", but E20's in "; e" and E21's in ".".
QStringList LinhasTiposRegistro();

// The record type a line begins with: 1 for "E01" ... 21 for "E21"; 0 for any
// other line (the "EAD" signature line, for one), which is left to the caller.
int TipoRegistro(const QString& linha);

// One line of a dump as the classes take it: the bytes decoded from
// Windows-1252, a trailing CR or LF (or both) removed.
QString LinhaArquivoTdm(const QByteArray& bytes);
// One line of a dump as the import reads it: decoded from UTF-8 when the
// line is written so (text::Cp1252::writtenInUtf8), otherwise as
// LinhaArquivoTdm decodes it; its line end removed either way.
QString LinhaLida(const QByteArray& bytes);
// Every line of a dump's contents (ended by CR LF, LF, CR or LF CR), each
// through LinhaArquivoTdm. A last line without a line end counts; the empty
// text after a final line end does not. leitura, when given, receives what
// the reading found (a last line without its end, the lines holding a NUL).
QStringList LinhasTdm(const QByteArray& conteudo, text::RelatorioLeitura* leitura = nullptr);
// The same for a file; raises Rotinasgerais::Erro when it cannot be read or
// a line holds a NUL byte (naming the file and the line).
QStringList LinhasArquivoTdm(const QString& caminho, text::RelatorioLeitura* leitura = nullptr);

}  // namespace ecf

// The date and time conversions of records E03 to E21.
class TRegEBase {
public:
    // AAAAMMDD turned into DD/MM/AAAA once blanks and control characters are
    // taken from both ends; "NULL" for an empty text or one beginning with
    // "00"; anything else raises "ERRO ROTINA TRegEBase::DataFormatoNormal:
    // \n\nData (<text>) mal formada".
    static QString DataFormatoNormal(const QString& texto);
    // HHMMSS turned into HH:MM:SS; the empty text when the text holds a blank
    // or nothing but blanks and control characters.
    static QString HoraFormatoNormal(const QString& texto);
};

// Shared by every class: the construction that clears, Limpa and
// PegaDadosTxt over the class's layout.
#define BREVANTON_REGISTRO_ECF(Classe, numero, regraNumeros)                        \
public:                                                                             \
    static constexpr int kTipo = numero;                                            \
    static constexpr ecf::RegraNumeros kRegraNumeros = ecf::RegraNumeros::regraNumeros; \
    Classe() { Limpa(); }                                                           \
    void Limpa() { ecf::LimpaMembros(kTipo, this); }                                \
    void PegaDadosTxt(const QString& linha);

class TRegE01 {
    BREVANTON_REGISTRO_ECF(TRegE01, 1, Nenhuma)
    QString TipoReg, NumFab, MfAdic, TipoEcf, Marca, Modelo, VersaoSb, DataGravSb, HoraGravSb, NumUsuario,
        CnpjUsuario, ComGera, CrzInicial, CrzFinal, DataInicial, DataFinal, VersaoBiblio, VersaoAtoCotepe;
};

class TRegE02 {
    BREVANTON_REGISTRO_ECF(TRegE02, 2, ComoE02)
    // The copy holds the same member values and starts a list of its own.
    TRegE02(const TRegE02& outro);
    TRegE02& operator=(const TRegE02& outro);
    // Shows the members, one "label = value" line each, in a message box.
    void MostraDados();
    // The lines the last MostraDados showed.
    const QStringList& Linhas() const { return *linhas; }

    QString TipoReg, NumFab, MfAdic, Modelo, CnpjUsuario, InscEstad, Nome, Ender, DataCadastro, HoraCadastro;
    int Cro = 0;
    double Gt = 0;
    int NumUsuario = 0;

private:
    std::unique_ptr<QStringList> linhas = std::make_unique<QStringList>();
};

class TRegE03 : public TRegEBase {
    BREVANTON_REGISTRO_ECF(TRegE03, 3, Nenhuma)
    QString Tipo, NumFab, MfAdicional, Modelo, NumPrestador, DataCadastro, HoraCadastro, CNPJ, InscEstadual,
        SomaVendaBruta;
};

class TRegE04 : public TRegEBase {
    BREVANTON_REGISTRO_ECF(TRegE04, 4, ComoE04)
    QString Tipo, NumFab, MfAdicional, Modelo;
    int NumUsuario = 0;
    QString DataCadastro, HoraCadastro, CNPJ, InscEstadual;
    double CRO = 0, GrandeTotal = 0;
};

class TRegE05 : public TRegEBase {
    BREVANTON_REGISTRO_ECF(TRegE05, 5, Nenhuma)
    QString Tipo, NumFab, MfAdicional, Modelo, CNPJ, DataGravacao, HoraGravacao, C0, C1, C2, C3, C4, C5, C6, C7,
        C8, C9;
};

class TRegE06 : public TRegEBase {
    BREVANTON_REGISTRO_ECF(TRegE06, 6, Nenhuma)
    QString Tipo, NumFab, MfAdicional, Modelo, CNPJ, DataGravacao, HoraGravacao, SimboloMoeda;
};

class TRegE07 : public TRegEBase {
    BREVANTON_REGISTRO_ECF(TRegE07, 7, Nenhuma)
    QString Tipo, NumFab, MfAdicional, Modelo, VersaoSoftBas, DataGravacao;
};

class TRegE08 : public TRegEBase {
    BREVANTON_REGISTRO_ECF(TRegE08, 8, Nenhuma)
    QString Tipo, NumFab, MfAdicional, Modelo, CnpjUsuario, NumSerieMfd;
};

class TRegE09 : public TRegEBase {
    BREVANTON_REGISTRO_ECF(TRegE09, 9, Nenhuma)
    QString Tipo, NumFab, MfAdicional, Modelo, CRO, DataGravacao, HoraGravacao, IndPerdaDadosMemTrab;
};

class TRegE10 : public TRegEBase {
    BREVANTON_REGISTRO_ECF(TRegE10, 10, Nenhuma)
    QString Tipo, NumFab, MfAdicional, Modelo, CFD, DataEmissao, COO_inicial, COO_final, CnpjUsuario;
};

class TRegE11 : public TRegEBase {
    BREVANTON_REGISTRO_ECF(TRegE11, 11, Nenhuma)
    QString Tipo, NumFab, MfAdicional, Modelo, CRZ, CRO, COO, GNF, CCF, CVC, CBP, GRG, CMV, CFD, GT, DataCaptura,
        HoraCaptura;
};

class TRegE12 : public TRegEBase {
    BREVANTON_REGISTRO_ECF(TRegE12, 12, Nenhuma)
    QString Tipo, NumFab, MfAdicional, Modelo, NumUsuario, CRZ, COO, CRO, DataMovim, DataEmissao, HoraEmissao,
        VendaBruDia, ComDescIssqn;
};

class TRegE13 : public TRegEBase {
    BREVANTON_REGISTRO_ECF(TRegE13, 13, Nenhuma)
    QString Tipo, NumFab, MfAdicional, Modelo, NumUsuario, CRZ, TotParcial, VlrAcumulado;
};

class TRegE14 : public TRegEBase {
    BREVANTON_REGISTRO_ECF(TRegE14, 14, ComoE14)
    QString TipoReg, NumFab, MfAdic, Modelo, NumUsuario, NumDocto, COO, DataIniEmissao;
    double SubTotDocto = 0, DescSubTotDocto = 0;
    QString TipoDescDocto;
    double AcresSubTotDocto = 0;
    QString TipoAcresDocto;
    double TotLiquido = 0;
    QString IndicaCancela, CancAcresDocto, OrdemDescAcres, NomeAdquir, CpfCnpjAdquir;
};

class TRegE15 : public TRegEBase {
    BREVANTON_REGISTRO_ECF(TRegE15, 15, Nenhuma)
    QString Tipo, NumFab, MfAdicional, Modelo, NumUsuario, COO, CCF_CVC_CBP, NumItem, CodProdServ, Descricao,
        Quantidade, Unidade, VlrUnitario, DescItem, AcresItem, VlrTotLiq, TotParcial, IndCancela, QteCancela,
        VlrCancela, CancelaAcresItem, IndArredTrunc, DecimaisQte, DecimaisVlr;
};

class TRegE16 : public TRegEBase {
    BREVANTON_REGISTRO_ECF(TRegE16, 16, Nenhuma)
    QString Tipo, NumFab, MfAdicional, Modelo, NumUsuario, COO, NumGeralNaoFisc, NumGeralRelatorio,
        ContaCompCreDeb, CRZ;
    // The kind of the document ("RZ", "LX", "RG", "MF"...) and when its issue
    // ended, which every E16 line of a complete dump carries after the
    // Z-reduction counter.
    QString Denominacao, DataFimEmissao, HoraFimEmissao;
};

class TRegE17 : public TRegEBase {
    BREVANTON_REGISTRO_ECF(TRegE17, 17, Nenhuma)
    QString Tipo, NumFab, MfAdicional, Modelo, NumUsuario, CRZ, TotNaoFiscal, VlrAcumulado;
};

class TRegE18 : public TRegEBase {
    BREVANTON_REGISTRO_ECF(TRegE18, 18, Nenhuma)
    QString Tipo, NumFab, MfAdicional, Modelo, NumUsuario, CRZ, Descricao, VlrAcumulado;
};

class TRegE19 : public TRegEBase {
    BREVANTON_REGISTRO_ECF(TRegE19, 19, Nenhuma)
    QString Tipo, NumFab, MfAdicional, Modelo, NumUsuario, COO, GeralNaoFiscal, DataIniEmissao, SubTotDocto,
        DescSubTot, IndDescSubTot, AcresSubTot, IndAcresSubTot, VlrTotLiq, IndCancela, CancAcresTot,
        OrdApliAcreDes, NomeAdquir, CPF_CNPJ_Adquir;
};

class TRegE20 : public TRegEBase {
    BREVANTON_REGISTRO_ECF(TRegE20, 20, Nenhuma)
    QString Tipo, NumFab, MfAdicional, Modelo, NumUsuario, COO, GeralNaoFisc, NumItem, DenominaOper, VlrOper,
        DescItem, AcresItem, VlrTotLiq, IndCancela, CancelaAcres;
};

class TRegE21 : public TRegEBase {
    BREVANTON_REGISTRO_ECF(TRegE21, 21, Nenhuma)
    QString Tipo, NumFab, MfAdicional, Modelo, NumUsuario, COO, CCF, GNF, MeioPagto, VlrPago, IndEstorno,
        VlrEstornado;
};

#undef BREVANTON_REGISTRO_ECF

namespace ecf {

// One object of every record class, as a reader of a whole dump keeps them.
struct RegistrosTdm {
    TRegE01 e01;
    TRegE02 e02;
    TRegE03 e03;
    TRegE04 e04;
    TRegE05 e05;
    TRegE06 e06;
    TRegE07 e07;
    TRegE08 e08;
    TRegE09 e09;
    TRegE10 e10;
    TRegE11 e11;
    TRegE12 e12;
    TRegE13 e13;
    TRegE14 e14;
    TRegE15 e15;
    TRegE16 e16;
    TRegE17 e17;
    TRegE18 e18;
    TRegE19 e19;
    TRegE20 e20;
    TRegE21 e21;

    // Limpa and PegaDadosTxt of the object of the line's type; returns the
    // type, or 0 for a line of no record type, which nothing reads.
    int Corta(const QString& linha);
};

}  // namespace ecf
