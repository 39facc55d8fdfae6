#include "imports/ecf/LeituraEcf.h"

#include "common/EsperaGravacao.h"
#include "common/Rotinasgerais.h"
#include "common/RotinasgeraisArquivos.h"
#include "imports/ecf/RegistrosEcf.h"
#include "text/Cp1252.h"
#include "text/LeitorLinhas.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <utility>

namespace ecf {

namespace {

using V = Valor;

// Columns E03 to E21 begin with.
std::vector<ColunaEcf> Comuns(std::initializer_list<ColunaEcf> proprias) {
    std::vector<ColunaEcf> c{{"Tipo", V::Texto, "Tipo"},
                             {"NumFab", V::Texto, "NumFab"},
                             {"MfAdicional", V::Texto, "MfAdicional"},
                             {"Modelo", V::Texto, "Modelo"}};
    c.insert(c.end(), proprias);
    return c;
}

// The member's layout row, looked up once when the table is built.
struct Ligadas {
    std::vector<TabelaEcf> tabelas;
    std::vector<std::vector<const Campo*>> campos;  // per table, per column
};

const Campo* CampoDoMembro(int tipo, const char* membro) {
    for (const Campo& c : CamposDoTipo(tipo))
        if (std::strcmp(c.membro, membro) == 0) return &c;
    return nullptr;
}

Ligadas MontaTabelas() {
    Ligadas l;
    l.tabelas = {
        {1, "A101_REGE01", Pai::Nenhum, nullptr,
         {{"TipoReg", V::Texto, "TipoReg"}, {"NumFab", V::Texto, "NumFab"}, {"MfAdic", V::Texto, "MfAdic"},
          {"TipoEcf", V::Texto, "TipoEcf"}, {"Marca", V::Texto, "Marca"}, {"Modelo", V::Texto, "Modelo"},
          {"VersaoSb", V::Texto, "VersaoSb"}, {"DataGravSb", V::Texto, "DataGravSb"},
          {"HoraGravSb", V::Texto, "HoraGravSb"}, {"NumUsuario", V::Texto, "NumUsuario"},
          {"CnpjUsuario", V::Texto, "CnpjUsuario"}, {"ComGera", V::Texto, "ComGera"},
          {"CrzInicial", V::Texto, "CrzInicial"}, {"CrzFinal", V::Texto, "CrzFinal"},
          {"DataInicial", V::Texto, "DataInicial"}, {"DataFinal", V::Texto, "DataFinal"},
          {"VersaoBiblio", V::Texto, "VersaoBiblio"}, {"VersaoAtoCotepe", V::Texto, "VersaoAtoCotepe"}}},
        {2, "A102_REGE02", Pai::Nenhum, nullptr,
         {{"TipoReg", V::Texto, "TipoReg"}, {"NumFab", V::Aparado, "NumFab"}, {"MfAdic", V::Aparado, "MfAdic"},
          {"Modelo", V::Aparado, "Modelo"}, {"CnpjUsuario", V::Aparado, "CnpjUsuario"},
          {"InscEstad", V::Aparado, "InscEstad"}, {"Nome", V::Aparado, "Nome"}, {"Ender", V::Aparado, "Ender"},
          {"DataCadastro", V::Aparado, "DataCadastro"}, {"HoraCadastro", V::Aparado, "HoraCadastro"}}},
        {3, "A103_REGE03", Pai::Nenhum, nullptr,
         Comuns({{"NumPrestador", V::Numero, "NumPrestador"}, {"DataCadastro", V::Data, "DataCadastro"},
                 {"HoraCadastro", V::Hora, "HoraCadastro"}, {"CNPJ", V::Numero, "CNPJ"},
                 {"InscEstadual", V::Texto, "InscEstadual"}, {"SomaVendaBruta", V::Numero, "SomaVendaBruta"}})},
        {4, "A104_REGE04", Pai::Nenhum, nullptr,
         Comuns({{"NumUsuario", V::Inteiro, "NumUsuario"}, {"DataCadastro", V::Data, "DataCadastro"},
                 {"HoraCadastro", V::Hora, "HoraCadastro"}, {"CNPJ", V::Texto, "CNPJ"},
                 {"InscEstadual", V::Texto, "InscEstadual"}, {"CRO", V::Real, "CRO"},
                 {"GrandeTotal", V::Real, "GrandeTotal"}})},
        {5, "A105_REGE05", Pai::Nenhum, nullptr,
         Comuns({{"CNPJ", V::Numero, "CNPJ"}, {"DataGravacao", V::Data, "DataGravacao"},
                 {"HoraGravacao", V::Hora, "HoraGravacao"}, {"C0", V::Texto, "C0"}, {"C1", V::Texto, "C1"},
                 {"C2", V::Texto, "C2"}, {"C3", V::Texto, "C3"}, {"C4", V::Texto, "C4"}, {"C5", V::Texto, "C5"},
                 {"C6", V::Texto, "C6"}, {"C7", V::Texto, "C7"}, {"C8", V::Texto, "C8"}, {"C9", V::Texto, "C9"}})},
        {6, "A106_REGE06", Pai::Nenhum, nullptr,
         Comuns({{"CNPJ", V::Numero, "CNPJ"}, {"DataGravacao", V::Data, "DataGravacao"},
                 {"HoraGravacao", V::Hora, "HoraGravacao"}, {"SimboloMoeda", V::Texto, "SimboloMoeda"}})},
        {7, "A107_REGE07", Pai::Nenhum, nullptr,
         Comuns({{"VersaoSoftBas", V::Texto, "VersaoSoftBas"}, {"DataGravacao", V::Texto, "DataGravacao"}})},
        {8, "A108_REGE08", Pai::Nenhum, nullptr,
         Comuns({{"CnpjUsuario", V::Numero, "CnpjUsuario"}, {"NumSerieMfd", V::Texto, "NumSerieMfd"}})},
        {9, "A109_REGE09", Pai::Nenhum, nullptr,
         Comuns({{"CRO", V::Numero, "CRO"}, {"DataGravacao", V::Data, "DataGravacao"},
                 {"HoraGravacao", V::Hora, "HoraGravacao"},
                 {"IndPerdaDadosMemTrab", V::Texto, "IndPerdaDadosMemTrab"}})},
        {10, "A110_REGE10", Pai::Nenhum, nullptr,
         Comuns({{"CFD", V::Numero, "CFD"}, {"DataEmissao", V::Data, "DataEmissao"},
                 {"COO_inicial", V::Numero, "COO_inicial"}, {"COO_final", V::Numero, "COO_final"},
                 {"CnpjUsuario", V::Numero, "CnpjUsuario"}})},
        {11, "A111_REGE11", Pai::Nenhum, nullptr,
         Comuns({{"CRZ", V::Numero, "CRZ"}, {"CRO", V::Numero, "CRO"}, {"COO", V::Numero, "COO"},
                 {"GNF", V::Numero, "GNF"}, {"CCF", V::Numero, "CCF"}, {"CVC", V::Numero, "CVC"},
                 {"CBP", V::Numero, "CBP"}, {"GRG", V::Numero, "GRG"}, {"CMV", V::Numero, "CMV"},
                 {"CFD", V::Numero, "CFD"}, {"GT", V::Numero, "GT"}, {"DataCaptura", V::Data, "DataCaptura"},
                 {"HoraCaptura", V::Hora, "HoraCaptura"}})},
        {12, "A112_REGE12", Pai::Nenhum, nullptr,
         Comuns({{"NumUsuario", V::Numero, "NumUsuario"}, {"CRZ", V::Numero, "CRZ"}, {"COO", V::Numero, "COO"},
                 {"CRO", V::Numero, "CRO"}, {"DataMovim", V::Data, "DataMovim"},
                 {"DataEmissao", V::Data, "DataEmissao"}, {"HoraEmissao", V::Hora, "HoraEmissao"},
                 {"VendaBruDia", V::Numero, "VendaBruDia"}, {"ComDescIssqn", V::Texto, "ComDescIssqn"}})},
        {13, "A113_REGE13", Pai::ReducaoZ, "CODREDZ",
         Comuns({{"NumUsuario", V::Numero, "NumUsuario"}, {"CRZ", V::Numero, "CRZ"},
                 {"TotParcial", V::Texto, "TotParcial"}, {"VlrAcumulado", V::Numero, "VlrAcumulado"}})},
        {14, "A114_REGE14", Pai::Nenhum, nullptr,
         {{"TipoReg", V::Texto, "TipoReg"}, {"NumFab", V::Texto, "NumFab"}, {"MfAdic", V::Texto, "MfAdic"},
          {"Modelo", V::Texto, "Modelo"}, {"NumUsuario", V::Texto, "NumUsuario"}, {"NumDocto", V::Texto, "NumDocto"},
          {"COO", V::Numero, "COO"}, {"DataIniEmissao", V::DataAAAAMMDD, "DataIniEmissao"},
          {"SubTotDocto", V::Real, "SubTotDocto"}, {"DescSubTotDocto", V::Real, "DescSubTotDocto"},
          {"TipoDescDocto", V::Texto, "TipoDescDocto"}, {"AcresSubTotDocto", V::Real, "AcresSubTotDocto"},
          {"TipoAcresDocto", V::Texto, "TipoAcresDocto"}, {"TotLiquido", V::Real, "TotLiquido"},
          {"IndicaCancela", V::Texto, "IndicaCancela"}, {"OrdemDescAcres", V::Texto, "OrdemDescAcres"},
          {"NomeAdquir", V::Texto, "NomeAdquir"}, {"CpfCnpjAdquir", V::Texto, "CpfCnpjAdquir"}}},
        {15, "A115_REGE15", Pai::Cupom, "CODCUPOM",
         Comuns({{"NumUsuario", V::Numero, "NumUsuario"}, {"COO", V::Numero, "COO"},
                 {"CCF_CVC_CBP", V::Numero, "CCF_CVC_CBP"}, {"NumItem", V::Numero, "NumItem"},
                 {"CodProdServ", V::Texto, "CodProdServ"}, {"Descricao", V::SemApostrofo, "Descricao"},
                 {"Quantidade", V::Numero, "Quantidade"}, {"Unidade", V::Texto, "Unidade"},
                 {"VlrUnitario", V::Numero, "VlrUnitario"}, {"DescItem", V::Numero, "DescItem"},
                 {"AcresItem", V::Numero, "AcresItem"}, {"VlrTotLiq", V::Numero, "VlrTotLiq"},
                 {"TotParcial", V::Texto, "TotParcial"}, {"IndCancela", V::Texto, "IndCancela"},
                 {"QteCancela", V::Numero, "QteCancela"}, {"VlrCancela", V::Numero, "VlrCancela"},
                 {"CancelaAcresItem", V::Numero, "CancelaAcresItem"}, {"IndArredTrunc", V::Texto, "IndArredTrunc"},
                 {"DecimaisQte", V::Numero, "DecimaisQte"}, {"DecimaisVlr", V::Numero, "DecimaisVlr"}})},
        {16, "A116_REGE16", Pai::Nenhum, nullptr,
         Comuns({{"NumUsuario", V::Numero, "NumUsuario"}, {"COO", V::Numero, "COO"},
                 {"NumGeralNaoFisc", V::Numero, "NumGeralNaoFisc"},
                 {"NumGeralRelatorio", V::Numero, "NumGeralRelatorio"},
                 {"ContaCompCreDeb", V::Numero, "ContaCompCreDeb"}, {"CRZ", V::Numero, "CRZ"},
                 {"Denomina", V::Texto, "Denominacao"}, {"DataFimEmissao", V::Data, "DataFimEmissao"},
                 {"HoraFimEmissao", V::Hora, "HoraFimEmissao"}})},
        {17, "A117_REGE17", Pai::ReducaoZ, "CODREDZ",
         Comuns({{"NumUsuario", V::Numero, "NumUsuario"}, {"CRZ", V::Numero, "CRZ"},
                 {"TotNaoFiscal", V::Texto, "TotNaoFiscal"}, {"VlrAcumulado", V::Numero, "VlrAcumulado"}})},
        {18, "A118_REGE18", Pai::ReducaoZ, "CODREDZ",
         Comuns({{"NumUsuario", V::Numero, "NumUsuario"}, {"CRZ", V::Numero, "CRZ"},
                 {"Descricao", V::Texto, "Descricao"}, {"VlrAcumulado", V::Numero, "VlrAcumulado"}})},
        {19, "A119_REGE19", Pai::Nenhum, nullptr,
         Comuns({{"NumUsuario", V::Numero, "NumUsuario"}, {"COO", V::Numero, "COO"},
                 {"GeralNaoFiscal", V::Numero, "GeralNaoFiscal"}, {"DataIniEmissao", V::Data, "DataIniEmissao"},
                 {"SubTotDocto", V::Numero, "SubTotDocto"}, {"DescSubTot", V::Numero, "DescSubTot"},
                 {"IndDescSubTot", V::Texto, "IndDescSubTot"}, {"AcresSubTot", V::Numero, "AcresSubTot"},
                 {"IndAcresSubTot", V::Texto, "IndAcresSubTot"}, {"VlrTotLiq", V::Numero, "VlrTotLiq"},
                 {"IndCancela", V::Texto, "IndCancela"}, {"CancAcresTot", V::Numero, "CancAcresTot"},
                 {"OrdApliAcreDes", V::Texto, "OrdApliAcreDes"}, {"NomeAdquir", V::Texto, "NomeAdquir"},
                 {"CPF_CNPJ_Adquir", V::Numero, "CPF_CNPJ_Adquir"}})},
        {20, "A120_REGE20", Pai::Nenhum, nullptr,
         Comuns({{"NumUsuario", V::Numero, "NumUsuario"}, {"COO", V::Numero, "COO"},
                 {"GeralNaoFisc", V::Numero, "GeralNaoFisc"}, {"NumItem", V::Numero, "NumItem"},
                 {"DenominaOper", V::Texto, "DenominaOper"}, {"VlrOper", V::Numero, "VlrOper"},
                 {"DescItem", V::Numero, "DescItem"}, {"AcresItem", V::Numero, "AcresItem"},
                 {"VlrTotLiq", V::Numero, "VlrTotLiq"}, {"IndCancela", V::Texto, "IndCancela"},
                 {"CancelaAcres", V::Numero, "CancelaAcres"}})},
        {21, "A121_REGE21", Pai::Cupom, "CODCUPOM",
         Comuns({{"NumUsuario", V::Numero, "NumUsuario"}, {"COO", V::Numero, "COO"}, {"CCF", V::Numero, "CCF"},
                 {"GNF", V::Numero, "GNF"}, {"MeioPagto", V::Texto, "MeioPagto"}, {"VlrPago", V::Numero, "VlrPago"},
                 {"IndEstorno", V::Texto, "IndEstorno"}, {"VlrEstornado", V::Numero, "VlrEstornado"}})},
    };
    for (const TabelaEcf& t : l.tabelas) {
        std::vector<const Campo*> c;
        for (const ColunaEcf& col : t.colunas) {
            const Campo* campo = CampoDoMembro(t.tipo, col.membro);
            if (!campo) std::abort();  // the two tables disagree: a fault of the program
            c.push_back(campo);
        }
        l.campos.push_back(std::move(c));
    }
    return l;
}

const Ligadas& TabelasLigadas() {
    static const Ligadas l = MontaTabelas();
    return l;
}

const std::vector<const Campo*>& CamposDaTabela(const TabelaEcf& t) {
    return TabelasLigadas().campos.at(size_t(t.tipo - 1));
}

[[noreturn]] void Recusa(const char* coluna, const QString& porque, const QString& texto) {
    throw Rotinasgerais::Erro(QStringLiteral("campo %1: %2 (%3)").arg(QLatin1String(coluna), porque, texto));
}

// The number rule: digits with blanks around them; blank is NULL.
fb::Value NumeroEstrito(const char* coluna, const QString& campo) {
    const QString t = campo.trimmed();
    if (t.isEmpty()) return {};
    if (t.size() > 18) Recusa(coluna, QStringLiteral("número longo demais"), campo);
    int64_t v = 0;
    for (QChar c : t) {
        if (c < u'0' || c > u'9') Recusa(coluna, QStringLiteral("número inválido"), campo);
        v = v * 10 + (c.unicode() - '0');
    }
    return fb::Value(v);
}

// A raw field the record converted must follow the number rule too.
void ConfereCru(const char* coluna, const Campo& campo, const QString& linha) {
    (void)NumeroEstrito(coluna, CortaCampo(linha, campo.inicio, campo.tamanho));
}

fb::Value DataDoTexto(const char* coluna, const QString& ddmmaaaa) {
    if (ddmmaaaa.isEmpty() || ddmmaaaa == QLatin1String("NULL")) return {};
    const QDate d = QDate::fromString(ddmmaaaa, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) Recusa(coluna, QStringLiteral("data inválida"), ddmmaaaa);
    return fb::Value(d);
}

fb::Value Texto(const QString& s) {
    if (Rotinasgerais::Trim(s).isEmpty()) return {};
    return fb::Value(s);
}

fb::Value ValorDaColuna(const ColunaEcf& c, const Campo& campo, void* registro, const QString& linha) {
    const Alvo a = campo.acesso(registro);
    switch (c.valor) {
    case V::Texto: return Texto(*a.texto);
    case V::Aparado: return Texto(Rotinasgerais::Trim(*a.texto));
    case V::SemApostrofo: return Texto(Rotinasgerais::TrocaApostrofos(*a.texto));
    case V::Numero: return NumeroEstrito(c.coluna, *a.texto);
    case V::Data: return DataDoTexto(c.coluna, *a.texto);
    case V::DataAAAAMMDD: return DataDoTexto(c.coluna, TRegEBase::DataFormatoNormal(*a.texto));
    case V::Hora: {
        if (a.texto->isEmpty()) return {};
        if (!QTime::fromString(*a.texto, QStringLiteral("HH:mm:ss")).isValid())
            Recusa(c.coluna, QStringLiteral("hora inválida"), *a.texto);
        return fb::Value(*a.texto);
    }
    case V::Inteiro:
        ConfereCru(c.coluna, campo, linha);
        return fb::Value(int64_t(*a.inteiro));
    case V::Real: {
        ConfereCru(c.coluna, campo, linha);
        const double v = *a.real;
        if (!std::isfinite(v) || std::trunc(v) != v || std::fabs(v) >= 1e18)
            Recusa(c.coluna, QStringLiteral("número inválido"), QString::number(v, 'g', 17));
        return fb::Value(int64_t(v));
    }
    }
    return {};
}

// The literal the older command text gave a value, for the log only.
QString Literal(const ColunaEcf& c, const Campo& campo, void* registro) {
    const Alvo a = campo.acesso(registro);
    try {
        switch (c.valor) {
        case V::Texto:
        case V::Hora: return Rotinasgerais::TrataStringFirebird(*a.texto);
        case V::Aparado: return Rotinasgerais::TrataStringFirebird(Rotinasgerais::Trim(*a.texto));
        case V::SemApostrofo: return Rotinasgerais::TrataStringFirebird(Rotinasgerais::TrocaApostrofos(*a.texto));
        case V::Numero: {
            // What the number rule refuses is shown as the file has it.
            const QString t = a.texto->trimmed();
            for (QChar ch : t)
                if (ch < u'0' || ch > u'9') return Rotinasgerais::TrataStringFirebird(*a.texto);
            return Rotinasgerais::TrataNumeroFirebird(*a.texto);
        }
        case V::Data: return Rotinasgerais::TrataDataFirebird(*a.texto);
        case V::DataAAAAMMDD: return Rotinasgerais::TrataDataFirebird(TRegEBase::DataFormatoNormal(*a.texto));
        case V::Inteiro: return QString::number(*a.inteiro);
        case V::Real: return QString::number(*a.real, 'g', 17);
        }
    } catch (const std::exception&) {
    }
    // A value the literal routines cannot render is shown as it is held.
    return Rotinasgerais::TrataStringFirebird(a.texto ? *a.texto : QString());
}

// The objects of the record classes by type.
void* Objeto(RegistrosTdm& r, int tipo) {
    switch (tipo) {
    case 1: return &r.e01;
    case 2: return &r.e02;
    case 3: return &r.e03;
    case 4: return &r.e04;
    case 5: return &r.e05;
    case 6: return &r.e06;
    case 7: return &r.e07;
    case 8: return &r.e08;
    case 9: return &r.e09;
    case 10: return &r.e10;
    case 11: return &r.e11;
    case 12: return &r.e12;
    case 13: return &r.e13;
    case 14: return &r.e14;
    case 15: return &r.e15;
    case 16: return &r.e16;
    case 17: return &r.e17;
    case 18: return &r.e18;
    case 19: return &r.e19;
    case 20: return &r.e20;
    case 21: return &r.e21;
    default: return nullptr;
    }
}

QString Mensagem(const std::exception& e) {
    if (const auto* x = dynamic_cast<const Rotinasgerais::Erro*>(&e)) return x->message();
    return QString::fromUtf8(e.what());
}

QString TipoTexto(int tipo) { return QStringLiteral("E%1").arg(tipo, 2, 10, QLatin1Char('0')); }

// A parent in this file: the fabrication number as held and the counter
// (a number for reductions and non-fiscal documents, the text for coupons).
using ChaveNumero = std::pair<QString, int64_t>;

int64_t ContadorOuRecusa(const char* coluna, const QString& campo) {
    const fb::Value v = NumeroEstrito(coluna, campo);
    if (v.isNull()) Recusa(coluna, QStringLiteral("contador em branco"), campo);
    return v.toInt64();
}

QString Trim(const QString& s) { return Rotinasgerais::Trim(s); }

// The changes of a row, noted with the file's once the row is stored.
void Anota(Rotinasgerais::TrocasCaracteres& doArquivo, const Rotinasgerais::TrocasCaracteres& daLinha) {
    // The characters alone, each one the code page lacks, note the same
    // place, field and characters again.
    for (const Rotinasgerais::TrocasCaracteres::Troca_& t : daLinha.Trocas())
        doArquivo.Troca(t.caracteres, t.onde, t.campo);
}

// The length of a type's layout: the end of its last field.
int TamanhoLeiaute(int tipo) {
    static const std::vector<int> tamanhos = [] {
        std::vector<int> t(22, 0);
        for (int k = 1; k <= 21; ++k)
            for (const Campo& c : CamposDoTipo(k)) t[size_t(k)] = std::max(t[size_t(k)], c.inicio + c.tamanho - 1);
        return t;
    }();
    return tamanhos.at(size_t(tipo));
}

// Why a record line cannot hold its fields, "" when it can. Positions and
// lengths count characters, as the layout does.
QString LinhaIncompleta(int tipo, const QString& linha) {
    if (const qsizetype nul = linha.indexOf(QChar(0)); nul >= 0)
        // Said at the NUL's character position, whatever came before it.
        return Rotinasgerais::ByteNulDaLinha(QString(CaracteresDaLinha(linha.left(nul)), u' ') + QChar(0));
    const int tamanho = TamanhoLeiaute(tipo);
    if (const qsizetype caracteres = CaracteresDaLinha(linha); caracteres < tamanho)
        return QStringLiteral("linha de %1 caracteres, mais curta que o leiaute do registro (%2): arquivo cortado?")
            .arg(caracteres)
            .arg(tamanho);
    return {};
}

// What a record line holds past its layout, "" when nothing but blanks: the
// text there is not read.
QString LinhaLonga(int tipo, const QString& linha) {
    const int tamanho = TamanhoLeiaute(tipo);
    const qsizetype caracteres = CaracteresDaLinha(linha);
    if (caracteres <= tamanho) return {};
    const QString alem = CortaCampo(linha, tamanho + 1, int(caracteres - tamanho));
    if (std::all_of(alem.cbegin(), alem.cend(), [](QChar c) { return c == u' '; })) return {};
    return QStringLiteral("linha de %1 caracteres, mais longa que o leiaute do registro (%2): o texto depois da "
                          "posição %2 não foi lido")
        .arg(caracteres)
        .arg(tamanho);
}

// Two counters as numbers; a blank one (or one that is no number) is not
// checked.
bool MesmoContador(const QString& a, const QString& b) {
    bool okA = false, okB = false;
    const qlonglong x = a.trimmed().toLongLong(&okA);
    const qlonglong y = b.trimmed().toLongLong(&okB);
    return !okA || !okB || x == y;
}

// A row's values that two equal lines share: the type and every column,
// without the key, the batch and the link.
QString ChaveDosValores(const TabelaEcf& t, const std::vector<fb::Value>& v) {
    QString k = QString::number(t.tipo);
    for (size_t i = t.ligacao ? 3 : 2; i < v.size(); ++i)
        k += QLatin1Char('\x1f') + QString::number(v[i].storage().index()) + QLatin1Char(':') + v[i].toString();
    return k;
}

}  // namespace

SinkEcf::~SinkEcf() = default;

const std::vector<TabelaEcf>& TabelasImportacao() { return TabelasLigadas().tabelas; }

const TabelaEcf& TabelaDoTipo(int tipo) { return TabelasImportacao().at(size_t(tipo - 1)); }

QString ComandoInsercao(const TabelaEcf& t) {
    QStringList colunas{QStringLiteral("CODIGO"), QStringLiteral("CODIGOIMP")};
    QStringList valores{QStringLiteral("?"), QStringLiteral("?")};
    if (t.ligacao) {
        colunas << QString::fromLatin1(t.ligacao);
        valores << QStringLiteral("?");
    }
    for (const ColunaEcf& c : t.colunas) {
        colunas << QString::fromLatin1(c.coluna).toUpper();
        // A time goes as its HH:MM:SS text, which the column converts.
        valores << (c.valor == V::Hora ? QStringLiteral("CAST(? AS VARCHAR(8))") : QStringLiteral("?"));
    }
    return QStringLiteral("INSERT INTO ") + QLatin1String(t.tabela) + QStringLiteral(" (") +
           colunas.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") + valores.join(QStringLiteral(", ")) +
           QLatin1Char(')');
}

QString ComandoCadImporta() {
    return QStringLiteral("INSERT INTO A100_CADIMPORTA (CODIGO, DESCRICAO, NOME, CNPJ, INSCESTAD, DATA_IMPORTA, "
                          "HORA_IMPORTA, ARQUIVO) VALUES (?, ?, ?, ?, ?, ?, CAST(? AS VARCHAR(8)), ?)");
}

std::vector<fb::Value> ValoresLinha(const TabelaEcf& t, void* registro, const QString& linha, qint64 codigo,
                                    qint64 codigoImportacao, qint64 ligacao, Rotinasgerais::TrocasCaracteres* trocas,
                                    const std::function<QString()>& onde) {
    Rotinasgerais::TrocasCaracteres semNota;
    Rotinasgerais::TrocasCaracteres& notas = trocas ? *trocas : semNota;
    std::vector<fb::Value> v;
    v.reserve(t.colunas.size() + 3);
    v.emplace_back(int64_t(codigo));
    v.emplace_back(int64_t(codigoImportacao));
    if (t.ligacao) v.emplace_back(int64_t(ligacao));
    const std::vector<const Campo*>& campos = CamposDaTabela(t);
    for (size_t i = 0; i < t.colunas.size(); ++i) {
        fb::Value valor = ValorDaColuna(t.colunas[i], *campos[i], registro, linha);
        // A text the store holds as it is names nothing: its place is not built.
        if (auto* texto = std::get_if<QString>(&valor.storage()); texto && !text::Cp1252::canEncode(*texto))
            *texto = notas.Troca(*texto, onde ? onde() : QString(),
                                 QString::fromLatin1(t.colunas[i].coluna).toUpper());
        v.push_back(std::move(valor));
    }
    return v;
}

QStringList TextoInsercao(const TabelaEcf& t, void* registro, qint64 codigo, qint64 codigoImportacao, qint64 ligacao) {
    QStringList sql{QStringLiteral("INSERT INTO ") + QLatin1String(t.tabela), QStringLiteral("(")};
    QStringList valores;
    sql << QStringLiteral("CODIGO,") << QStringLiteral("CODIGOIMP,");
    valores << QString::number(codigo) + u',' << QString::number(codigoImportacao) + u',';
    if (t.ligacao) {
        sql << QString::fromLatin1(t.ligacao) + u',';
        valores << QString::number(ligacao) + u',';
    }
    const std::vector<const Campo*>& campos = CamposDaTabela(t);
    for (size_t i = 0; i < t.colunas.size(); ++i) {
        const bool ultima = i + 1 == t.colunas.size();
        sql << QString::fromLatin1(t.colunas[i].coluna) + (ultima ? QString() : QStringLiteral(","));
        valores << Literal(t.colunas[i], *campos[i], registro) + (ultima ? QString() : QStringLiteral(","));
    }
    // E11's command closes its two parts with blanks and a semicolon.
    sql << (t.tipo == 11 ? QStringLiteral(" ) VALUES ( ") : QStringLiteral(") VALUES ("));
    valores << (t.tipo == 11 ? QStringLiteral(" );") : QStringLiteral(")"));
    sql << valores.join(QLatin1Char('\n'));
    return sql;
}

bool MesmoContribuinte(const QString& cnpjAuditado, const QString& cnpjArquivo) {
    auto numero = [](const QString& s) {
        QString d = Rotinasgerais::SoDigitos(s.trimmed());
        qsizetype i = 0;
        while (i < d.size() && d.at(i) == u'0') ++i;
        return d.mid(i);
    };
    const QString a = numero(cnpjAuditado);
    return !a.isEmpty() && a == numero(cnpjArquivo);
}

QString PrimeiraLinhaE02(QIODevice& arquivo) {
    QString achada;
    text::LeitorLinhas leitor(arquivo, text::EntregaUtf8::ComoEstao);  // LinhaLida reads a UTF-8 line itself
    QByteArray bytes;
    while (leitor.Proxima(bytes)) {
        const QString linha = LinhaLida(bytes);
        if (linha.startsWith(QLatin1String("E02"))) {
            achada = linha;
            break;
        }
    }
    arquivo.seek(0);
    return achada;
}

QString NaoEMemoriaFiscal(QIODevice& arquivo) {
    QString motivo = QStringLiteral("arquivo vazio");
    bool primeira = true;
    text::LeitorLinhas leitor(arquivo, text::EntregaUtf8::ComoEstao);  // LinhaLida reads a UTF-8 line itself
    QByteArray bytes;
    while (leitor.Proxima(bytes)) {
        const QString linha = LinhaLida(bytes);
        if (primeira) {
            if (linha.trimmed().isEmpty()) continue;
            primeira = false;
            if (TipoRegistro(linha) == 0) {
                // At most the printable start of what the line holds.
                QString inicio;
                for (QChar c : linha.left(40)) inicio += c.isPrint() ? c : QChar(u'?');
                motivo = QStringLiteral("a primeira linha não é registro E01 a E21 (") + inicio.trimmed() + u')';
                break;
            }
            motivo = QStringLiteral("o arquivo não tem registro E02");
        }
        if (linha.startsWith(QLatin1String("E02"))) {
            motivo.clear();
            break;
        }
    }
    arquivo.seek(0);
    return motivo;
}

namespace {

// A record line as the import would store it, its table and values (key,
// batch and link 0); nothing for a line of no record type or one that
// cannot be stored (cut short, a NUL byte, a value its rule refuses).
struct LinhaGravavel {
    const TabelaEcf* t = nullptr;
    std::vector<fb::Value> valores;
    explicit operator bool() const { return t != nullptr; }
};

LinhaGravavel ComoGravada(const QString& linha, RegistrosTdm& regs) {
    const int tipo = TipoRegistro(linha);
    if (tipo == 0 || !LinhaIncompleta(tipo, linha).isEmpty()) return {};
    try {
        regs.Corta(linha);
        const TabelaEcf& t = TabelaDoTipo(tipo);
        return {&t, ValoresLinha(t, Objeto(regs, tipo), linha, 0, 0, 0)};
    } catch (const std::exception&) {
        return {};
    }
}

// The last record line that can be stored, from the device's position on,
// past its first line when that one may be cut (the position taken at random).
LinhaGravavel UltimaGravavel(QIODevice& arquivo, bool saltaPrimeira) {
    RegistrosTdm regs;
    LinhaGravavel ultima;
    text::LeitorLinhas leitor(arquivo, text::EntregaUtf8::ComoEstao);  // LinhaLida reads a UTF-8 line itself
    QByteArray bytes;
    if (saltaPrimeira) leitor.Proxima(bytes);
    while (leitor.Proxima(bytes))
        if (LinhaGravavel g = ComoGravada(LinhaLida(bytes), regs)) ultima = std::move(g);
    return ultima;
}

// Whether every line of the device that can be stored is stored, by any
// import, at least as many times as the device holds it; read from the
// start, up to the first that is not. The device is left at its start.
bool TodasGravadas(QIODevice& arquivo, SinkEcf& sink) {
    arquivo.seek(0);
    RegistrosTdm regs;
    QHash<QString, int> vezes, gravadas;
    bool todas = true;
    text::LeitorLinhas leitor(arquivo, text::EntregaUtf8::ComoEstao);  // LinhaLida reads a UTF-8 line itself
    QByteArray bytes;
    while (todas && leitor.Proxima(bytes)) {
        const LinhaGravavel g = ComoGravada(LinhaLida(bytes), regs);
        if (!g) continue;
        const QString chave = ChaveDosValores(*g.t, g.valores);
        auto it = gravadas.find(chave);
        if (it == gravadas.end()) it = gravadas.insert(chave, sink.Igual(*g.t, g.valores, 0).iguais);
        todas = ++vezes[chave] <= *it;
    }
    arquivo.seek(0);
    return todas;
}

}  // namespace

Anterior ImportacaoDoMesmoArquivo(QIODevice& arquivo, SinkEcf& sink) {
    // The first record from the start, the last one that can be stored from
    // the file's tail (a dump cut short ends in a line no import stores), so
    // that a dump of other records is told apart without reading it whole;
    // a tail that holds no such record is followed by the rest of the file.
    QString primeira;
    const qint64 inicio = arquivo.pos();
    text::LeitorLinhas leitor(arquivo, text::EntregaUtf8::ComoEstao);  // LinhaLida reads a UTF-8 line itself
    QByteArray bytes;
    while (primeira.isEmpty() && leitor.Proxima(bytes)) {
        const QString linha = LinhaLida(bytes);
        if (TipoRegistro(linha) != 0) primeira = linha;
    }
    if (primeira.isEmpty()) {
        arquivo.seek(0);
        return {};
    }
    RegistrosTdm regs;
    // A first record that cannot be stored was never stored.
    const LinhaGravavel g1 = ComoGravada(primeira, regs);
    if (!g1) {
        arquivo.seek(0);
        return {};
    }
    constexpr qint64 kCauda = 64 * 1024;
    const qint64 aposPrimeira = inicio + leitor.BytesLidos();
    LinhaGravavel g2;
    if (arquivo.size() - kCauda > aposPrimeira) {
        arquivo.seek(arquivo.size() - kCauda);
        g2 = UltimaGravavel(arquivo, true);
    }
    if (!g2) {
        arquivo.seek(aposPrimeira);
        g2 = UltimaGravavel(arquivo, false);
    }
    if (!g2) g2 = g1;
    arquivo.seek(0);
    // The import that stored the last record, while the first is stored;
    // then the whole file already stored, each line as often as it occurs.
    const Anterior a = sink.ComAmbos(*g1.t, g1.valores, *g2.t, g2.valores);
    if (!a.codigo || !TodasGravadas(arquivo, sink)) return {};
    return a;
}

QString RegraJaImportado() {
    return QStringLiteral("(cada linha do arquivo já gravada, tantas vezes quantas ele a traz)");
}

QString ResultadoEcf::TextoSituacao() const {
    switch (situacao) {
    case SituacaoEcf::Importado:
        if (falhas == 0) return QStringLiteral("arquivo importado");
        return QStringLiteral("arquivo importado em parte: linhas não gravadas por erro: %1").arg(falhas);
    case SituacaoEcf::Recusado: return QStringLiteral("arquivo recusado: nada foi gravado");
    case SituacaoEcf::Interrompido: return QStringLiteral("importação interrompida: nada deste arquivo foi gravado");
    case SituacaoEcf::Erro: return QStringLiteral("importação com erro: nada deste arquivo foi gravado");
    }
    return {};
}

QStringList ResultadoEcf::Log() const {
    QStringList l;
    l << QStringLiteral("arquivo: ") + arquivo;
    l << QStringLiteral("contribuinte do arquivo: ") + nome + QStringLiteral(" CNPJ ") + cnpj + QStringLiteral(" IE ") +
             inscEstad;
    l << TextoSituacao();
    if (!motivo.isEmpty()) l << motivo;
    l << QStringLiteral("linhas lidas: %1").arg(linhas);
    if (situacao == SituacaoEcf::Importado) {
        for (auto it = linhasPorTabela.cbegin(); it != linhasPorTabela.cend(); ++it)
            l << QStringLiteral("%1: %2 linhas gravadas").arg(it.key()).arg(it.value());
        for (auto it = duplicadas.cbegin(); it != duplicadas.cend(); ++it)
            l << QStringLiteral("%1: %2 linhas já importadas, ignoradas").arg(it.key()).arg(it.value());
        l << QStringLiteral("linhas sem tipo de registro: %1").arg(semTipo)
          << QStringLiteral("linhas não gravadas por erro: %1").arg(falhas)
          << QStringLiteral("detalhes sem registro principal (ligação 0): %1").arg(semPai)
          << QStringLiteral("detalhes de cupom com CCF diferente do cupom do seu COO: %1").arg(contadorDiverge);
    } else if (linhaFalha > 0) {
        l << QStringLiteral("parou na linha %1").arg(linhaFalha);
    }
    l << ocorrencias;
    if (situacao == SituacaoEcf::Importado) l << trocas.AvisosDoArquivo(arquivo);
    return l;
}

void LeArquivoEcf(QIODevice& arquivo, const ParametrosEcf& p, SinkEcf& sink, ResultadoEcf& r) {
    r.arquivo = p.arquivo;
    // A file of another kind is named as such, not as another taxpayer's.
    const QString outroTipo = NaoEMemoriaFiscal(arquivo);
    if (!outroTipo.isEmpty()) {
        r.situacao = SituacaoEcf::Recusado;
        r.recusa = RecusaEcf::NaoEMemoria;
        r.motivo = QStringLiteral("não é arquivo de memória fiscal de ECF: ") + p.arquivo + QStringLiteral("\n") + outroTipo;
        return;
    }
    // The taxpayer check, before any row.
    TRegE02 e02;
    const QString linhaE02 = PrimeiraLinhaE02(arquivo);
    if (!linhaE02.isEmpty()) {
        try {
            e02.PegaDadosTxt(linhaE02);
        } catch (const std::exception&) {
            // The texts before the failing counter are cut; the line itself
            // fails when its turn comes.
        }
    }
    r.nome = Trim(e02.Nome);
    r.cnpj = Trim(e02.CnpjUsuario);
    r.inscEstad = Trim(e02.InscEstad);
    if (!MesmoContribuinte(p.cnpj, e02.CnpjUsuario)) {
        r.situacao = SituacaoEcf::Recusado;
        r.motivo = QStringLiteral("o arquivo  ") + p.arquivo + QStringLiteral(" não pertence a este contribuinte\n\n") +
                   QStringLiteral("\nCNPJ da empresa auditada: ") + p.cnpj + QStringLiteral("\n\nEmpresa do arquivo: ") +
                   r.nome + QStringLiteral("\nCNPJ da empresa do arquivo: ") + r.cnpj;
        r.recusa = RecusaEcf::OutroContribuinte;
        return;
    }

    // The same file imported before: refused, or its earlier import deleted
    // first when the caller asked for the replacement.
    QSet<qint64> apagadas;
    QList<Anterior> substituidas;
    for (;;) {
        const Anterior a = ImportacaoDoMesmoArquivo(arquivo, sink);
        if (!a.codigo || apagadas.contains(a.codigo)) break;
        if (!p.substitui) {
            r.situacao = SituacaoEcf::Recusado;
            r.recusa = RecusaEcf::JaImportado;
            r.motivo = QStringLiteral("arquivo já importado ") + RegraJaImportado() + QStringLiteral(" do arquivo ") +
                       a.arquivo;
            return;
        }
        sink.ApagaImportacao(a.codigo);
        apagadas.insert(a.codigo);
        r.substituida = a.codigo;
        substituidas << a;
    }

    // The file's row: its taxpayer and its name (a folder's too) with "?"
    // for what the store's code page lacks, said as a line's texts are.
    const QString a100 = QStringLiteral("A100_CADIMPORTA");
    r.codigoImportacao = sink.Chave(a100);
    {
        Rotinasgerais::TrocasCaracteres doCadastro;
        const QString cadastro = QStringLiteral("cadastro da importação");
        sink.Grava(a100, ComandoCadImporta(),
                   {fb::Value(int64_t(r.codigoImportacao)), fb::Value(QStringLiteral("DESCRICAO A DEFINIR")),
                    Texto(doCadastro.Troca(r.nome, cadastro, QStringLiteral("NOME"))),
                    Texto(doCadastro.Troca(r.cnpj, cadastro, QStringLiteral("CNPJ"))),
                    Texto(doCadastro.Troca(r.inscEstad, cadastro, QStringLiteral("INSCESTAD"))),
                    fb::Value(QDate::currentDate()), fb::Value(QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))),
                    Texto(doCadastro.Troca(p.arquivo, QStringLiteral("nome do arquivo"), QStringLiteral("ARQUIVO")))});
        Anota(r.trocas, doCadastro);
    }

    std::vector<QString> comandos;
    for (const TabelaEcf& t : TabelasImportacao()) comandos.push_back(ComandoInsercao(t));

    RegistrosTdm regs;
    // Parents stored from this file, and those skipped as already imported.
    std::map<ChaveNumero, qint64> reducoes;
    // Coupons by fabrication number and COO, with their CCF.
    struct Cupom {
        qint64 codigo;
        QString ccf;
    };
    std::map<ChaveNumero, Cupom> cupons;
    // Parents skipped as already imported, with the row an earlier file
    // stored: their details are links to that row, each stored unless an
    // earlier file stored that detail too (a dump cut short, then whole).
    QHash<QString, Anterior> reducoesIgnoradas, cuponsIgnorados;
    QSet<QString> naoFiscais;
    // Lines known by all their fields read so far, by their values.
    QHash<QString, int> iguaisNoArquivo;
    auto chaveN = [](const QString& fab, int64_t n) { return fab + QLatin1Char('\x1f') + QString::number(n); };

    int n = 0;
    bool avisouUtf8 = false;
    Rotinasgerais::TrocasCaracteres daLinha;
    // The bytes as they are: a line in UTF-8 keeps every character (LinhaLida).
    text::LeitorLinhas leitor(arquivo, text::EntregaUtf8::ComoEstao);
    QByteArray bruta;
    while (leitor.Proxima(bruta)) {
        if (p.interrompe && p.interrompe->load()) {
            r.situacao = SituacaoEcf::Interrompido;
            r.motivo = QStringLiteral("importação interrompida pelo usuário antes da linha %1").arg(n + 1);
            return;
        }
        ++n;
        if (p.aoLerLinha) p.aoLerLinha(n);
        // A line written in UTF-8 is read as such, and said once.
        const bool utf8 = leitor.LinhaUtf8();
        if (utf8 && !avisouUtf8) {
            avisouUtf8 = true;
            r.ocorrencias << QStringLiteral("linha %1: o arquivo está codificado em UTF-8, não em Windows-1252: "
                                            "linhas em UTF-8 lidas como UTF-8")
                                 .arg(n);
        }
        const QString linha = LinhaLida(bruta);
        r.linhas = n;
        if (p.progresso) p.progresso(n);
        // A last line without its end is taken by its record's rule (cut
        // short of its layout, it is not stored), and named.
        if (!leitor.FimDeLinha() && !linha.trimmed().isEmpty()) r.ocorrencias << text::AvisoUltimaLinhaSemFim(n);
        const int tipo = TipoRegistro(linha);
        if (tipo == 0) {
            ++r.semTipo;
            r.ocorrencias << QStringLiteral("linha %1: sem tipo de registro (%2)").arg(n).arg(linha.left(3));
            continue;
        }
        const TabelaEcf& t = TabelaDoTipo(tipo);
        const QString tabela = QString::fromLatin1(t.tabela);
        const QString cab = QStringLiteral("linha %1 (%2): ").arg(n).arg(TipoTexto(tipo));
        void* reg = Objeto(regs, tipo);
        // A line that cannot hold its record's fields (a file cut short, a
        // NUL byte) is not stored with what it lacks left NULL.
        if (const QString curta = LinhaIncompleta(tipo, linha); !curta.isEmpty()) {
            ++r.falhas;
            r.ocorrencias << cab + QStringLiteral("não gravada: ") + curta;
            continue;
        }
        if (const QString longa = LinhaLonga(tipo, linha); !longa.isEmpty()) r.ocorrencias << cab + longa;
        try {
            regs.Corta(linha);
        } catch (const std::exception& e) {
            ++r.falhas;
            r.ocorrencias << cab + QStringLiteral("não gravada: ") + Mensagem(e);
            continue;
        }
        qint64 ligacao = 0;
        qint64 codigo = 0;
        bool orfa = false;
        QString semPai;  // the note of a detail stored with link 0
        try {
            // Already imported, a detail of one, or the parent of a detail.
            QString duplicada;
            switch (tipo) {
            case 12: {
                const int64_t crz = ContadorOuRecusa("CRZ", regs.e12.CRZ);
                const Anterior a = sink.Busca(Procura::ReducaoZ, regs.e12.NumFab, fb::Value(crz), r.codigoImportacao);
                if (a.codigo) {
                    reducoesIgnoradas.insert(chaveN(regs.e12.NumFab, crz), a);
                    duplicada = QStringLiteral("redução Z CRZ %1 do ECF %2 já importada do arquivo %3")
                                    .arg(crz).arg(Trim(regs.e12.NumFab), a.arquivo);
                }
                break;
            }
            case 13:
            case 17:
            case 18: {
                const QString& fab = tipo == 13 ? regs.e13.NumFab : tipo == 17 ? regs.e17.NumFab : regs.e18.NumFab;
                const QString& crzTxt = tipo == 13 ? regs.e13.CRZ : tipo == 17 ? regs.e17.CRZ : regs.e18.CRZ;
                const int64_t crz = ContadorOuRecusa("CRZ", crzTxt);
                auto it = reducoes.find({fab, crz});
                if (it != reducoes.end()) {
                    ligacao = it->second;
                } else if (const auto ig = reducoesIgnoradas.constFind(chaveN(fab, crz)); ig != reducoesIgnoradas.cend()) {
                    orfa = true;
                    ligacao = ig->codigo;
                } else {
                    orfa = true;
                    ligacao = sink.Busca(Procura::ReducaoZ, fab, fb::Value(crz), r.codigoImportacao).codigo;
                    if (!ligacao) semPai = cab + QStringLiteral("redução Z CRZ %1 não encontrada: gravada com ligação 0").arg(crz);
                }
                break;
            }
            case 14: {
                const int64_t coo = ContadorOuRecusa("COO", regs.e14.COO);
                const Anterior a = sink.Busca(Procura::CupomCoo, regs.e14.NumFab, fb::Value(coo), r.codigoImportacao);
                if (a.codigo) {
                    cuponsIgnorados.insert(chaveN(regs.e14.NumFab, coo), a);
                    duplicada = QStringLiteral("documento COO %1 do ECF %2 já importado do arquivo %3")
                                    .arg(coo).arg(Trim(regs.e14.NumFab), a.arquivo);
                }
                break;
            }
            case 15:
            case 21: {
                // The coupon of the detail's COO, unique on its ECF; the CCF,
                // which recurs after a cancelled coupon, is only checked.
                const QString& fab = tipo == 15 ? regs.e15.NumFab : regs.e21.NumFab;
                const QString& ccf = tipo == 15 ? regs.e15.CCF_CVC_CBP : regs.e21.CCF;
                const int64_t coo = ContadorOuRecusa("COO", tipo == 15 ? regs.e15.COO : regs.e21.COO);
                QString ccfCupom;
                auto it = cupons.find({fab, coo});
                if (it != cupons.end()) {
                    ligacao = it->second.codigo;
                    ccfCupom = it->second.ccf;
                } else if (const auto ig = cuponsIgnorados.constFind(chaveN(fab, coo)); ig != cuponsIgnorados.cend()) {
                    orfa = true;
                    ligacao = ig->codigo;
                    ccfCupom = ig->documento;
                } else {
                    orfa = true;
                    const Anterior a = sink.Busca(Procura::CupomCoo, fab, fb::Value(coo), r.codigoImportacao);
                    ligacao = a.codigo;
                    ccfCupom = a.documento;
                    if (!ligacao)
                        semPai = cab + QStringLiteral("cupom COO %1 (CCF %2) não encontrado: gravada com ligação 0")
                                           .arg(coo)
                                           .arg(Trim(ccf));
                }
                if (ligacao && !MesmoContador(ccf, ccfCupom)) {
                    ++r.contadorDiverge;
                    r.ocorrencias << cab + QStringLiteral("CCF %1 difere do CCF %2 do cupom COO %3: ligada pelo COO")
                                               .arg(Trim(ccf), Trim(ccfCupom))
                                               .arg(coo);
                }
                break;
            }
            case 16: {
                const int64_t coo = ContadorOuRecusa("COO", regs.e16.COO);
                const Anterior a = sink.Busca(Procura::Documento, regs.e16.NumFab, fb::Value(coo), r.codigoImportacao);
                if (a.codigo)
                    duplicada = QStringLiteral("documento COO %1 do ECF %2 já importado do arquivo %3")
                                    .arg(coo).arg(Trim(regs.e16.NumFab), a.arquivo);
                break;
            }
            case 19: {
                const int64_t coo = ContadorOuRecusa("COO", regs.e19.COO);
                const Anterior a = sink.Busca(Procura::NaoFiscal, regs.e19.NumFab, fb::Value(coo), r.codigoImportacao);
                if (a.codigo) {
                    duplicada = QStringLiteral("documento não fiscal COO %1 do ECF %2 já importado do arquivo %3")
                                    .arg(coo).arg(Trim(regs.e19.NumFab), a.arquivo);
                }
                break;
            }
            case 20: {
                const int64_t coo = ContadorOuRecusa("COO", regs.e20.COO);
                // The item of a document this file did not store (one an
                // earlier file stored among them) is skipped only when an
                // earlier file stored the item itself.
                orfa = !naoFiscais.contains(chaveN(regs.e20.NumFab, coo));
                break;
            }
            default:
                // The equipment's records (E01 to E11) are kept once per ECF.
                orfa = tipo <= 11;
                break;
            }
            if (!duplicada.isEmpty()) {
                ++r.duplicadas[tabela];
                r.ocorrencias << cab + QStringLiteral("ignorada: ") + duplicada;
                continue;
            }
            codigo = sink.Chave(tabela);
            // What the row stores with "?" is said once the row is stored.
            daLinha.Limpa();
            std::vector<fb::Value> valores = ValoresLinha(t, reg, linha, codigo, r.codigoImportacao, ligacao, &daLinha, [&] {
                return QStringLiteral("linha %1 (%2)").arg(n).arg(TipoTexto(tipo));
            });
            // A record with no parent in this file, or one of the equipment's,
            // is known by all its fields: one an earlier file stored is skipped.
            // Equal lines count: the file's n-th such line is skipped while
            // earlier files stored n of them.
            if (orfa) {
                const Anterior a = sink.Igual(t, valores, r.codigoImportacao);
                if (++iguaisNoArquivo[ChaveDosValores(t, valores)] <= a.iguais) {
                    ++r.duplicadas[tabela];
                    r.ocorrencias << cab + QStringLiteral("ignorada: registro igual já importado do arquivo ") + a.arquivo;
                    continue;
                }
            }
            if (!semPai.isEmpty()) {
                ++r.semPai;
                r.ocorrencias << semPai;
            }
            sink.Grava(tabela, comandos[size_t(tipo - 1)], valores);
            Anota(r.trocas, daLinha);
        } catch (const EsperaInterrompida&) {
            // A wait for another program's write stopped: by the run's
            // cancel, the file is interrupted; by the user's "não", it fails
            // whole. Nothing of it is stored either way.
            if (!p.interrompe || !p.interrompe->load()) throw;
            r.situacao = SituacaoEcf::Interrompido;
            r.motivo = QStringLiteral("importação interrompida pelo usuário antes da linha %1").arg(n + 1);
            return;
        } catch (const std::exception& e) {
            ++r.falhas;
            r.ocorrencias << cab + QStringLiteral("não gravada: ") + Mensagem(e);
            if (codigo) {
                const QString texto = TextoInsercao(t, reg, codigo, r.codigoImportacao, ligacao).join(u'\n');
                for (const QString& s : texto.split(u'\n')) r.ocorrencias << QStringLiteral("    ") + s;
            }
            continue;
        }
        ++r.linhasPorTabela[tabela];
        if (tipo == 12) reducoes[{regs.e12.NumFab, ContadorOuRecusa("CRZ", regs.e12.CRZ)}] = codigo;
        if (tipo == 14) cupons[{regs.e14.NumFab, ContadorOuRecusa("COO", regs.e14.COO)}] = Cupom{codigo, regs.e14.NumDocto};
        if (tipo == 19) naoFiscais.insert(chaveN(regs.e19.NumFab, ContadorOuRecusa("COO", regs.e19.COO)));
    }
    // Later imports may hold details of the parents the replaced import
    // stored: they follow the same parents stored again, or the replacement
    // is refused (and undone by the caller) naming the imports that need them.
    if (r.substituida) {
        QStringList dependentes;
        r.religados = sink.ReligaDetalhes(dependentes);
        if (!dependentes.isEmpty()) {
            // The caller undoes the file: of what was read only the earlier
            // imports stay, and the result says so and nothing else.
            const int lidas = r.linhas;
            ResultadoEcf recusado;
            recusado.arquivo = r.arquivo;
            recusado.nome = r.nome;
            recusado.cnpj = r.cnpj;
            recusado.inscEstad = r.inscEstad;
            recusado.linhas = lidas;
            recusado.situacao = SituacaoEcf::Recusado;
            recusado.recusa = RecusaEcf::JaImportado;
            recusado.motivo = QStringLiteral("a importação anterior deste arquivo não pode ser substituída: detalhes de "
                                             "outras importações ficariam sem o registro principal, que este arquivo não "
                                             "traz: ") +
                              dependentes.join(QStringLiteral(", "));
            for (const Anterior& a : substituidas)
                recusado.ocorrencias << QStringLiteral("importação anterior do mesmo arquivo (%1, lote %2) mantida")
                                            .arg(a.arquivo)
                                            .arg(a.codigo);
            r = recusado;
            return;
        }
        if (r.religados)
            r.ocorrencias << QStringLiteral("%1 detalhes de outras importações ligados aos registros deste arquivo")
                                 .arg(r.religados);
    }
    // The earlier imports this one replaced, said once it is kept.
    QStringList substituicoes;
    for (const Anterior& a : substituidas)
        substituicoes << QStringLiteral("importação anterior do mesmo arquivo (%1, lote %2) apagada e substituída")
                             .arg(a.arquivo)
                             .arg(a.codigo);
    r.ocorrencias = substituicoes + r.ocorrencias;
    r.situacao = SituacaoEcf::Importado;
}

}  // namespace ecf
