#include "tools/structure/metadata/TiposCampo.h"

#include "common/Rotinasgerais.h"

#include <QDir>

namespace pranchelo {

using Rotinasgerais::Str;

namespace {

[[noreturn]] void Fora(const char* rotina, int valor, bool comBranco = false) {
    throw ErroRotinas(QStringLiteral("erro RotinasGerais::") + QLatin1String(rotina) +
                      QStringLiteral(" --> indice maior que o suportado") + (comBranco ? QStringLiteral(" (") : QStringLiteral("(")) +
                      Str(valor) + QLatin1Char(')'));
}

const TTipoCampoIb* Linha(int codigo) {
    for (const TTipoCampoIb& t : TiposCampoIB())
        if (t.codigo == codigo) return &t;
    return nullptr;
}

// The Firebird column type of a catalogue code (7, 8, 16 scaled or not,
// ...), the same rule for a column and a domain.
bool Escalado(int subTipo, int escala) { return subTipo == 1 || subTipo == 2 || escala < 0; }

}  // namespace

const std::array<TTipoCampoIb, 14>& TiposCampoIB() {
    //                                     numeric caracter date  time  tem_tam has_subtype
    static const std::array<TTipoCampoIb, 14> tabela = {{
        {7, "SHORT", "INTEGER", true, false, false, false, false, false},
        {8, "LONG", "INTEGER", true, false, false, false, false, false},
        {9, "QUAD", "INTEGER", true, false, false, false, false, false},
        {10, "FLOAT", "FLOAT", true, false, false, false, false, false},
        {12, "DATE", "DATE", false, true, true, false, false, false},
        {13, "TIME", "TIME", false, true, false, true, false, false},
        {14, "TEXT", "BLOB", false, true, false, false, true, true},
        {16, "INT64", "BIGINT", true, false, false, false, false, false},
        {27, "DOUBLE", "DECIMAL", true, false, false, false, false, false},
        {35, "TIMESTAMP", "TIMESTAMP", false, true, false, false, false, false},
        {37, "VARYING", "VARCHAR", false, true, false, false, true, false},
        {40, "CSTRING", "VARCHAR", false, true, false, false, false, false},
        {45, "BLOB_ID", "BLOB", false, true, false, false, false, true},
        {261, "BLOB", "BLOB", false, true, false, false, false, true},
    }};
    return tabela;
}

const std::array<const char*, 23>& NomesTipoCampo() {
    static const std::array<const char*, 23> nomes = {
        "ftUnknown", "ftString",   "ftSmallint", "ftInteger", "ftWord",       "ftBoolean",  "ftFloat",
        "ftCurrency", "ftBCD",     "ftDate",     "ftTime",    "ftDateTime",   "ftBytes",    "ftVarBytes",
        "ftAutoInc", "ftBlob",     "ftMemo",     "ftGraphic", "ftFmtMemo",    "ftParadoxOle", "ftDBaseOle",
        "ftTypedBinary", "frInteger"};
    return nomes;
}

const std::array<bool, 23>& TiposCampoCaracter() {
    static const std::array<bool, 23> caracter = {true,  true,  false, false, false, false, false, false,
                                                  false, true,  true,  true,  true,  true,  false, false,
                                                  false, false, false, false, false, false, false};
    return caracter;
}

QString StringTipoCampo(int indice) {
    if (indice < 0 || indice > 22) Fora("StringTipoCampo", indice);
    return QString::fromLatin1(NomesTipoCampo()[size_t(indice)]);
}

QString AnsiStringTipoCampo(int indice) {
    if (indice < 0 || indice > 22) Fora("AnsiStringTipoCampo", indice);
    return QString::fromLatin1(NomesTipoCampo()[size_t(indice)]);
}

int CodigoTipoCampo(const QString& nome) {
    for (size_t i = 0; i < NomesTipoCampo().size(); ++i)
        if (nome == QLatin1String(NomesTipoCampo()[i])) return int(i);
    return 0;
}

bool CampoTipoCaracter(int indice) {
    if (indice < 0 || indice > 22) Fora("CampoTipoCaracter", indice);
    return TiposCampoCaracter()[size_t(indice)];
}

TTipoCampoIb PegaTipoCampoIB(int codigo) {
    if (const TTipoCampoIb* t = Linha(codigo)) return *t;
    throw ErroRotinas(QStringLiteral("tipo de campo Firebird (") + Str(codigo) + QStringLiteral(") desconhecido"));
}

QString AnsiStringTipoCampoIB(int codigo) {
    if (const TTipoCampoIb* t = Linha(codigo)) return t->nome;
    Fora("AnsiStringTipoCampoIB", codigo, true);
}

bool CampoTemTamanhoIB(int codigo) {
    if (const TTipoCampoIb* t = Linha(codigo)) return t->tem_tam;
    Fora("CampoTemTamanhoIB", codigo);
}

QString TextoTipoInteger(int tipo) {
    const QString t = TipoFirebirdDoCliente(tipo, 0);
    const int parentese = t.indexOf(QLatin1Char('('));
    return (parentese < 0 ? t : t.left(parentese)).trimmed();
}

QString TextoBool(bool valor) { return valor ? QStringLiteral("true") : QStringLiteral("false"); }

bool BoolDoTexto(const QString& texto) {
    return Rotinasgerais::Trim(texto).compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

bool TipoCampoNumerico(int tipo) {
    switch (tipo) {
        case ftSmallint: case ftInteger: case ftWord: case ftBoolean: case ftFloat: case ftBCD: case ftAutoInc:
        case ftLargeint: case ftFMTBcd:
            return true;
    }
    return false;
}

bool TipoCampoData(int tipo) { return tipo == ftDate || tipo == ftDateTime; }

QString TipoVariavelCampo(int tipo) {
    switch (tipo) {
        case 1: case 10: case 11: case 12: case 13: case 16: return QStringLiteral("AnsiString");
        case 2: case 3: case 4: case 14: return QStringLiteral("int");
        case 5: return QStringLiteral("bool");
        case 6: case 7: case 8: return QStringLiteral("double");
        case 9: return QStringLiteral("TDateTime");
        case 22: return QStringLiteral("Bigint");
    }
    return QStringLiteral("Variant");
}

namespace {

// The kind of a catalogue type code (RDB$FIELD_TYPE) or of the API's SQL
// type, both reduced to the same words.
enum class Base { Short, Long, Int64, Float, Double, Date, Time, Timestamp, Char, Varchar, Blob, Outro };

TipoCliente Kind(Base b, int subTipo, int escala, int caracteres) {
    switch (b) {
        case Base::Short:
        case Base::Long:
        case Base::Int64:
            if (Escalado(subTipo, escala)) return {ftBCD, -escala};
            return {b == Base::Short ? int(ftSmallint) : b == Base::Long ? int(ftInteger) : int(ftLargeint), 0};
        case Base::Float:
        case Base::Double: return {ftFloat, 0};
        case Base::Date: return {ftDate, 0};
        case Base::Time: return {ftTime, 0};
        case Base::Timestamp: return {ftDateTime, 0};
        case Base::Char:
        case Base::Varchar: return {ftString, caracteres};
        case Base::Blob: return {subTipo == 1 ? int(ftMemo) : int(ftBlob), 0};
        case Base::Outro: break;
    }
    return {ftUnknown, 0};
}

}  // namespace

TipoCliente TipoClienteDoCampo(const fb::FieldDef& campo) {
    // The API's SQL types (the null bit already cleared).
    Base b = Base::Outro;
    switch (campo.sqlType) {
        case 500: b = Base::Short; break;      // SQL_SHORT
        case 496: b = Base::Long; break;       // SQL_LONG
        case 580: b = Base::Int64; break;      // SQL_INT64
        case 482: b = Base::Float; break;      // SQL_FLOAT
        case 480: b = Base::Double; break;     // SQL_DOUBLE
        case 570: b = Base::Date; break;       // SQL_TYPE_DATE
        case 560: b = Base::Time; break;       // SQL_TYPE_TIME
        case 510: b = Base::Timestamp; break;  // SQL_TIMESTAMP
        case 452: b = Base::Char; break;       // SQL_TEXT
        case 448: b = Base::Varchar; break;    // SQL_VARYING
        case 520: b = Base::Blob; break;       // SQL_BLOB
    }
    return Kind(b, campo.subType, campo.scale, campo.size);
}

TipoCliente TipoClienteDaColuna(const fb::ColumnInfo& coluna) {
    Base b = Base::Outro;
    switch (coluna.fieldType) {
        case 7: b = Base::Short; break;
        case 8: b = Base::Long; break;
        case 16: b = Base::Int64; break;
        case 10: b = Base::Float; break;
        case 27: b = Base::Double; break;
        case 12: b = Base::Date; break;
        case 13: b = Base::Time; break;
        case 35: b = Base::Timestamp; break;
        case 14: b = Base::Char; break;
        case 37: b = Base::Varchar; break;
        case 261: b = Base::Blob; break;
    }
    return Kind(b, coluna.subType, coluna.scale, coluna.length);
}

QString TipoFirebirdDoCliente(int tipo, int tamanho) {
    const QString n = Str(tamanho);
    switch (tipo) {
        case ftString: case ftWideString: return QStringLiteral("VARCHAR(") + n + QLatin1Char(')');
        case ftFixedChar: return QStringLiteral("CHAR(") + n + QLatin1Char(')');
        case ftSmallint: return QStringLiteral("SMALLINT");
        case ftInteger: case ftWord: case ftAutoInc: return QStringLiteral("INTEGER");
        case ftBoolean: return QStringLiteral("CHAR(1)");
        case ftFloat: return QStringLiteral("DOUBLE PRECISION");
        case ftCurrency: return QStringLiteral("NUMERIC(18,4)");
        case ftBCD: case ftFMTBcd: return QStringLiteral("NUMERIC(18,") + n + QLatin1Char(')');
        case ftDate: return QStringLiteral("DATE");
        case ftTime: return QStringLiteral("TIME");
        case ftDateTime: case ftTimeStamp: return QStringLiteral("TIMESTAMP");
        case ftBytes: return QStringLiteral("CHAR(") + n + QStringLiteral(") CHARACTER SET OCTETS");
        case ftVarBytes: return QStringLiteral("VARCHAR(") + n + QStringLiteral(") CHARACTER SET OCTETS");
        case ftMemo: case ftFmtMemo: return QStringLiteral("BLOB SUB_TYPE 1");
        case 22: case ftLargeint: return QStringLiteral("BIGINT");
    }
    // ftUnknown, ftBlob, ftGraphic, ftParadoxOle, ftDBaseOle, ftTypedBinary
    // and any other kind keep their bytes.
    return QStringLiteral("BLOB SUB_TYPE 0");
}

namespace {
int UltimoSeparador(const QString& caminho) {
    return qMax(caminho.lastIndexOf(QLatin1Char('\\')), caminho.lastIndexOf(QLatin1Char('/')));
}
}  // namespace

QString NomeArquivoCaminho(const QString& caminho) { return caminho.mid(UltimoSeparador(caminho) + 1); }

QString DiretorioCaminho(const QString& caminho) {
    const int s = UltimoSeparador(caminho);
    return s < 0 ? QString() : caminho.left(s);
}

QString DiretorioComSeparador(const QString& caminho) {
    const int s = UltimoSeparador(caminho);
    return s < 0 ? QString() : caminho.left(s + 1);
}

QString CaminhoSemExtensao(const QString& caminho) {
    const int s = UltimoSeparador(caminho);
    const int ponto = caminho.lastIndexOf(QLatin1Char('.'));
    return ponto > s + 1 ? caminho.left(ponto) : caminho;
}

QString NomeArquivoSemExtensao(const QString& caminho) { return CaminhoSemExtensao(NomeArquivoCaminho(caminho)); }

QString NumeroTextoSql(const QString& texto) {
    if (texto.isEmpty()) return QStringLiteral("0");
    QString t = texto;
    const int virgula = t.indexOf(QLatin1Char(','));
    if (virgula >= 0) t[virgula] = QLatin1Char('.');
    return t;
}

void ExportaDataSetTxtComBarra(const QString& arquivo, fb::Query& dataset, QProgressBar* barra) {
    Rotinasgerais::ExportaDataSetTxtProgresso(arquivo, dataset, barra);
}

}  // namespace pranchelo
