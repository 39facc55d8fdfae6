// Records 51, 53, 54, 60M, 60A, 60R, 74, 75 and 90 as data: their fields in
// record order with the dataset columns the viewers read them back from,
// and their table's columns with the literal each takes. The column lines
// are kept exactly as each record writes them (record 51 "name," without a
// blank, record 54 "NAME, ", 60R's first "CODIGO,"); the bound statement
// takes the bare names from them.
#include "imports/sintegra/TSintegraRegOutros.h"

#include "common/Rotinasgerais.h"
#include "fb/Query.h"
#include "imports/sintegra/geralLibSintegra.h"

#include <QDate>

using Rotinasgerais::Erro;

namespace {

using L = LiteralSint;

// The columns every record starts with.
constexpr ColunaLiteralDef kCodigo{"CODIGO, ", L::Codigo, -1, false};
// Records 51 and 53 spell out both key lines in their own tables, because theirs have no blank
// after the comma; 60R does so for CODIGO only. The campo of -1 marks a column that takes no
// field, so Campo must not be called with it.
constexpr ColunaLiteralDef kCodTipo10{"CODTIPO10, ", L::CodTipo10, -1, false};

// Fills the part of a definition that DeclaraCampos takes. The column list in it is left empty on
// purpose: the columns of these records need a literal kind and a field index each, which only
// ColunaLiteralDef carries.
RegistroSintDef registro(const char* tipo, const char* tabela, std::vector<CampoSintDef> campos) {
    // campos is taken by value and moved on, so the field list built at the call goes into the
    // definition without a second copy.
    return RegistroSintDef{tipo, tabela, std::move(campos), {}, FormaInsertSint::ValoresNumaLinha, true};
}

// The index in each column line is the position in the field list above it, counted from 0:
// ValorTotal takes index 8, the ninth field. A field inserted in the middle therefore shifts the
// index of each column behind it, and those must be changed with it. The cnpj is a numeric field
// written as a text literal, which keeps its leading zeros.
const RegistroLiteralDef& Def51() {
    // Built on the first call and kept until the program ends. TSintegraRegLiteral stores only a
    // reference to it, so it must stay static; a plain local would leave that reference dangling.
    static const RegistroLiteralDef d{
        registro("51", "TIPO51",
                 {
                     {"tipo", 'N', 2, 0, "tipo", false},
                     {"cnpj", 'N', 14, 0, "cnpj", false},
                     {"InscEstadual", 'X', 14, 0, "InscEstadual", false},
                     {"Data", 'D', 8, 0, "Data", false},
                     {"UF", 'X', 2, 0, "UF", false},
                     {"Serie", 'X', 3, 0, "Serie", false},
                     {"Numero", 'N', 6, 0, "Numero", false},
                     {"cfop", 'N', 4, 0, "cfop", false},
                     {"ValorTotal", 'N', 13, 2, "ValorTotal", false},
                     {"ValorIpi", 'N', 13, 2, "ValorIpi", false},
                     {"Isenta_ipi", 'N', 13, 2, "Isentas_ntrib", false},
                     {"outras_ipi", 'N', 13, 2, "outras", false},
                     {"Brancos", 'X', 20, 0, "Brancos", false},
                     {"SituacaoNota", 'X', 1, 0, "SituacaoNota", false},
                 }),
        {
            {"codigo,", L::Codigo, -1, false},
            {"codtipo10,", L::CodTipo10, -1, false},
            {"tipo,", L::S, 0, false},
            {"cnpj,", L::S, 1, false},
            {"InscEstadual,", L::S, 2, false},
            {"Data,", L::D, 3, false},
            {"UF,", L::S, 4, false},
            {"Serie,", L::S, 5, false},
            {"Numero,", L::S, 6, true},
            {"cfop,", L::S, 7, false},
            {"ValorTotal,", L::N, 8, false},
            {"ValorIpi,", L::N, 9, false},
            {"Isentas_ntrib,", L::N, 10, false},
            {"outras,", L::N, 11, false},
            {"Brancos,", L::S, 12, false},
            {"SituacaoNota", L::S, 13, false},
        },
        "Totais da Nota quanto ao IPI",
        false,
        "",
        false,
        false,
        nullptr,
    };
    return d;
}

// Unlike record 51 it carries a Modelo field, which moves Numero to index 7. NUMERO is the one
// column marked as integer: the INSERT text quotes it, the typed row binds a number. All 15 fields
// have a column, Brancos included.
const RegistroLiteralDef& Def53() {
    static const RegistroLiteralDef d{
        registro("53", "TIPO53",
                 {
                     {"tipo", 'N', 2, 0, "tipo", false},
                     {"cnpj", 'N', 14, 0, "cnpj", false},
                     {"InscEstadual", 'X', 14, 0, "InscEstadual", false},
                     {"Data", 'D', 8, 0, "Data", false},
                     {"UF", 'X', 2, 0, "UF", false},
                     {"Modelo", 'X', 2, 0, "Modelo", false},
                     {"Serie", 'X', 3, 0, "Serie", false},
                     {"Numero", 'N', 6, 0, "Numero", false},
                     {"cfop", 'N', 4, 0, "cfop", false},
                     {"TipoEmitente", 'X', 1, 0, "TIPOEMITENTE", false},
                     {"BCIcmsSubst", 'N', 13, 2, "BC_ICMS_SUBST", false},
                     {"IcmsRetido", 'N', 13, 2, "ICMS_RETIDO", false},
                     {"DespAcess", 'N', 13, 2, "DESP_ACESS", false},
                     {"SituacaoNota", 'X', 1, 0, "SITUACAO_NOTA", false},
                     {"Brancos", 'X', 30, 0, "Brancos", false},
                 }),
        {
            {"CODIGO,", L::Codigo, -1, false},
            {"CODTIPO10,", L::CodTipo10, -1, false},
            {"TIPO,", L::S, 0, false},
            {"CNPJ,", L::S, 1, false},
            {"INSCESTADUAL,", L::S, 2, false},
            {"DATA,", L::D, 3, false},
            {"UF,", L::S, 4, false},
            {"MODELO,", L::S, 5, false},
            {"SERIE,", L::S, 6, false},
            {"NUMERO,", L::S, 7, true},
            {"CFOP,", L::S, 8, false},
            {"TIPOEMITENTE,", L::S, 9, false},
            {"BC_ICMS_SUBST,", L::N, 10, false},
            {"ICMS_RETIDO,", L::N, 11, false},
            {"DESP_ACESS,", L::N, 12, false},
            {"SITUACAO_NOTA,", L::S, 13, false},
            {"BRANCOS", L::S, 14, false},
        },
        "Substituição Tributária",
        false,
        "",
        false,
        false,
        nullptr,
    };
    return d;
}

// Its third column, CODIGONOTA, is filled from the vinculo argument and not from a field. The
// `true` after the title makes Limpa and TabelaInsert use nomeTabela. The dataset names differ
// from the field names in places, so ordemItem is read back from NumItem and valorProd from
// ValorProduto.
const RegistroLiteralDef& Def54() {
    static const RegistroLiteralDef d{
        registro("54", "TIPO54",
                 {
                     {"tipo", 'N', 2, 0, "tipo", false},
                     {"cnpj", 'N', 14, 0, "cnpj", false},
                     {"modelo", 'N', 2, 0, "modelo", false},
                     {"serie", 'X', 3, 0, "serie", false},
                     {"numero", 'N', 6, 0, "numero", false},
                     {"cfop", 'N', 4, 0, "cfop", false},
                     {"cst", 'X', 3, 0, "cst", false},
                     {"ordemItem", 'N', 3, 0, "NumItem", false},
                     {"CodProdServ", 'X', 14, 0, "CodProdServ", false},
                     {"quantidade", 'N', 11, 3, "quantidade", false},
                     {"valorProd", 'N', 12, 2, "ValorProduto", false},
                     {"valorDespAces", 'N', 12, 2, "ValorDescDespAcess", false},
                     {"BcIcms", 'N', 12, 2, "BcIcms", false},
                     {"BcIcmsSubst", 'N', 12, 2, "BcIcmsSubst", false},
                     {"ValorIpi", 'N', 12, 2, "ValorIpi", false},
                     {"AliqIcms", 'N', 4, 2, "AliquotaIcms", false},
                 }),
        {
            kCodigo,
            kCodTipo10,
            {"CODIGONOTA, ", L::ChaveVinculo, -1, false},
            {"TIPO, ", L::S, 0, false},
            {"CNPJ, ", L::S, 1, false},
            {"MODELO, ", L::S, 2, false},
            {"SERIE, ", L::S, 3, false},
            {"NUMERO, ", L::S, 4, true},
            {"CFOP, ", L::S, 5, false},
            {"CST, ", L::S, 6, false},
            {"NUMITEM, ", L::S, 7, false},
            {"CODPRODSERV, ", L::S, 8, false},
            {"QUANTIDADE, ", L::N, 9, false},
            {"VALORPRODUTO, ", L::N, 10, false},
            {"VALORDESCDESPACESS, ", L::N, 11, false},
            {"BCICMS, ", L::N, 12, false},
            {"BCICMSSUBST, ", L::N, 13, false},
            {"VALORIPI, ", L::N, 14, false},
            {"ALIQUOTAICMS ", L::N, 15, false},
        },
        "Ítens da Nota",
        true,
        "",
        false,
        false,
        nullptr,
    };
    return d;
}

// The model has no dataset column (nullptr), so PreencheDoDataSet gives it the "2D" at the end of
// this definition. The INSERT still writes the field's own value into ModeloDocFiscal. Brancos,
// index 12, is read back from the dataset but has no column line, so neither form of the row
// includes it.
const RegistroLiteralDef& Def60M() {
    // The field lengths must add up to 126, because this record has the size check on:
    // 2+1+8+20+3+2+6+6+6+3+16+16+37 = 126. Lengthening one field means shortening another, usually
    // Brancos.
    static const RegistroLiteralDef d{
        registro("60M", "TIPO60M",
                 {
                     {"tipo", 'N', 2, 0, "tipo", false},
                     {"Subtipo", 'X', 1, 0, "SubTipo", false},
                     {"DataEmissao", 'D', 8, 0, "DataEmissao", false},
                     {"NumSerie", 'X', 20, 0, "SerieFabricacao", false},
                     {"sequencial", 'N', 3, 0, "OrdemSequencial", false},
                     {"modelo", 'X', 2, 0, nullptr, false},
                     {"ContadorIniciao", 'N', 6, 0, "NumContInicial", false},
                     {"ContadorFim", 'N', 6, 0, "NumContFinal", false},
                     {"ReducaoZ", 'N', 6, 0, "NumContZ", false},
                     {"ContadorReinicio", 'N', 3, 0, "ContReinicio", false},
                     {"VendaBruta", 'N', 16, 2, "ValorVendaBruta", false},
                     {"TotGeral", 'N', 16, 2, "ValorTotalEquip", false},
                     {"Brancos", 'X', 37, 0, "Brancos", false},
                 }),
        {
            kCodigo,
            kCodTipo10,
            {"tipo, ", L::S, 0, false},
            {"SubTipo, ", L::S, 1, false},
            {"DataEmissao, ", L::D, 2, false},
            {"SerieFabricacao, ", L::S, 3, false},
            {"OrdemSequencial, ", L::S, 4, false},
            {"ModeloDocFiscal, ", L::S, 5, false},
            {"NumContInicial, ", L::S, 6, false},
            {"NumContFinal, ", L::S, 7, false},
            {"NumContZ, ", L::S, 8, false},
            {"ContReinicio, ", L::S, 9, false},
            {"ValorVendaBruta, ", L::N, 10, false},
            {"ValorTotalEquip ", L::N, 11, false},
        },
        "Registro Mestre ECF",
        false,
        "",
        false,
        true,
        "2D",
    };
    return d;
}

// The link column CODREDZ stands between CODIGO and CODTIPO10 here, while record 54 has its link
// third. Column and value lines are built in one pass over this list, so the order can differ
// between records as long as both come from it.
const RegistroLiteralDef& Def60A() {
    // The size check applies here too: 2+1+8+20+4+12+79 = 126. Brancos makes up the length and has
    // no column of its own.
    static const RegistroLiteralDef d{
        registro("60A", "TIPO60A",
                 {
                     {"tipo", 'N', 2, 0, "tipo", false},
                     {"Subtipo", 'X', 1, 0, "SubTipo", false},
                     {"DataEmissao", 'D', 8, 0, "DataEmissao", false},
                     {"NumSerie", 'X', 20, 0, "SerieFabricacao", false},
                     {"SitTribAliq", 'X', 4, 0, "SitTrib_Aliquota", false},
                     {"VlrAcum", 'N', 12, 2, "ValorAcumuladoTotParci", false},
                     {"Brancos", 'X', 79, 0, "Brancos", false},
                 }),
        {
            kCodigo,
            {"CODREDZ, ", L::ChaveVinculo, -1, false},
            kCodTipo10,
            {"tipo, ", L::S, 0, false},
            {"SubTipo, ", L::S, 1, false},
            {"DataEmissao, ", L::D, 2, false},
            {"SerieFabricacao, ", L::S, 3, false},
            {"SitTrib_Aliquota, ", L::S, 4, false},
            {"ValorAcumuladoTotParci ", L::N, 5, false},
        },
        "Registro Analitico ECF",
        false,
        "",
        false,
        true,
        nullptr,
    };
    return d;
}

// MesAnoEmissao is a text column and not a date, since a month and year without a day could not be
// read as one. The two flags after the blank turn on the value lines in failure messages and the
// size check.
const RegistroLiteralDef& Def60R() {
    // Lengths for the size check: 2+1+6+14+13+16+16+4+54 = 126.
    static const RegistroLiteralDef d{
        registro("60R", "TIPO60R",
                 {
                     {"tipo", 'N', 2, 0, "tipo", false},
                     {"Subtipo", 'X', 1, 0, "SubTipo", false},
                     {"MesAno", 'X', 6, 0, "MesAnoEmissao", false},
                     {"CodProd", 'X', 14, 0, "CodProdServ", false},
                     {"quant", 'N', 13, 3, "Quantidade", false},
                     {"valor", 'N', 16, 2, "ValorProduto", false},
                     {"bc", 'N', 16, 2, "BaseCalcIcms", false},
                     {"SitTribAliq", 'X', 4, 0, "SitTrib_Aliquota", false},
                     {"Brancos", 'X', 54, 0, "Brancos", false},
                 }),
        {
            {"CODIGO,", L::Codigo, -1, false},
            kCodTipo10,
            {"tipo, ", L::S, 0, false},
            {"SubTipo, ", L::S, 1, false},
            {"MesAnoEmissao, ", L::S, 2, false},
            {"CodProdServ, ", L::S, 3, false},
            {"Quantidade, ", L::N, 4, false},
            {"ValorProduto, ", L::N, 5, false},
            {"BaseCalcIcms, ", L::N, 6, false},
            {"SitTrib_Aliquota", L::S, 7, false},
        },
        "Registro Resumo Mensal",
        false,
        " ",
        true,
        true,
        nullptr,
    };
    return d;
}

// Inscrição is the one field in these nine records with the digits flag set, so PreencheDoDataSet
// filters it when it is read back. The INSERT writes the field's value without that filter. The
// field name has accents, its column Inscricao has none.
const RegistroLiteralDef& Def74() {
    static const RegistroLiteralDef d{
        registro("74", "TIPO74",
                 {
                     {"Tipo", 'N', 2, 0, "tipo", false},
                     {"Data", 'D', 8, 0, "data", false},
                     {"CodProdServ", 'X', 14, 0, "CodigoProduto", false},
                     {"Quantidade", 'N', 13, 3, "Quantidade", false},
                     {"Valor", 'N', 13, 2, "Valor", false},
                     {"CodigoPosse", 'X', 1, 0, "CodigoPosse", false},
                     {"CNPJ", 'N', 14, 0, "Cnpj", false},
                     {"Inscrição", 'X', 14, 0, "Inscricao", true},
                     {"UF", 'X', 2, 0, "UF", false},
                     {"Brancos", 'X', 45, 0, "Brancos", false},
                 }),
        {
            kCodigo,
            kCodTipo10,
            {"tipo, ", L::S, 0, false},
            {"data, ", L::D, 1, false},
            {"CodigoProduto, ", L::S, 2, false},
            {"Quantidade, ", L::N, 3, false},
            {"Valor, ", L::N, 4, false},
            {"CodigoPosse, ", L::S, 5, false},
            {"Cnpj, ", L::S, 6, false},
            {"Inscricao, ", L::S, 7, false},
            {"UF ", L::S, 8, false},
        },
        "Registros de Inventário",
        false,
        "",
        false,
        false,
        nullptr,
    };
    return d;
}

// DESCRICAO is the one column of the nine records that uses STrocaApostrofo, so a description
// containing apostrophes is stored with blanks in their place. That holds for both the INSERT text
// and the typed row.
const RegistroLiteralDef& Def75() {
    static const RegistroLiteralDef d{
        registro("75", "TIPO75",
                 {
                     {"Tipo", 'N', 2, 0, "tipo", false},
                     {"DataIni", 'D', 8, 0, "DataIni", false},
                     {"DataFim", 'D', 8, 0, "DataFim", false},
                     {"CodProdServ", 'X', 14, 0, "CodProdServ", false},
                     {"CodNCM", 'X', 8, 0, "CodNCM", false},
                     {"Descricao", 'X', 53, 0, "Descricao", false},
                     {"Unidade", 'X', 6, 0, "Unidade", false},
                     {"SitTributaria", 'N', 3, 0, "SitTributaria", false},
                     {"AliquotaIpi", 'N', 2, 0, "AliquotaIpi", false},
                     {"AliquotaIcms", 'N', 6, 4, "AliquotaIcms", false},
                     {"RedBcIcms", 'N', 4, 2, "RedBcIcms", false},
                     {"BcIcmsSubst", 'N', 12, 2, "BcIcmsSubst", false},
                 }),
        {
            kCodigo,
            kCodTipo10,
            {"TIPO, ", L::S, 0, false},
            {"DATAINI, ", L::D, 1, false},
            {"DATAFIM, ", L::D, 2, false},
            {"CODPRODSERV, ", L::S, 3, false},
            {"CODNCM, ", L::S, 4, false},
            {"DESCRICAO, ", L::STrocaApostrofo, 5, false},
            {"UNIDADE, ", L::S, 6, false},
            {"SITTRIBUTARIA, ", L::S, 7, false},
            {"ALIQUOTAIPI, ", L::N, 8, false},
            {"ALIQUOTAICMS, ", L::N, 9, false},
            {"REDBCICMS, ", L::N, 10, false},
            {"BCICMSSUBST ", L::N, 11, false},
        },
        "Lista de Codigos de Produtos",
        false,
        "",
        false,
        false,
        nullptr,
    };
    return d;
}

// The title is nullptr, so DefineCampos leaves legenda as the base set it. TipoTotalizado,
// TotalRegistros and TotReg90 are written as numbers, whereas TIPO and CNPJ go in as text.
const RegistroLiteralDef& Def90() {
    static const RegistroLiteralDef d{
        registro("90", "TIPO90",
                 {
                     {"tipo", 'N', 2, 0, "tipo", false},
                     {"CNPJ", 'N', 14, 0, "CNPJ", false},
                     {"InscEstadual", 'X', 14, 0, "InscEstadual", false},
                     {"TipoTotalizado", 'N', 2, 0, "TipoTotalizado", false},
                     {"TotalRegistros", 'N', 8, 0, "TotalRegistros", false},
                     {"Brancos", 'X', 85, 0, "Brancos", false},
                     {"TotReg90", 'N', 1, 0, "TotReg90", false},
                 }),
        {
            kCodigo,
            kCodTipo10,
            {"TIPO, ", L::S, 0, false},
            {"CNPJ, ", L::S, 1, false},
            {"InscEstadual, ", L::S, 2, false},
            {"TipoTotalizado, ", L::N, 3, false},
            {"TotalRegistros, ", L::N, 4, false},
            {"Brancos, ", L::S, 5, false},
            {"TotReg90 ", L::N, 6, false},
        },
        nullptr,
        false,
        " ",
        false,
        false,
        nullptr,
    };
    return d;
}

// The bare column name of a column line.
QString nomeColuna(const char* linha) {
    // The blanks must go first, since the comma is the last character only once they are gone:
    // "NAME, " becomes "NAME," and then "NAME". A last column such as "ALIQUOTAICMS " has no comma
    // and loses just its blank.
    QString n = QString::fromUtf8(linha).trimmed();
    if (n.endsWith(QLatin1Char(','))) n.chop(1);
    return n;
}

// Used for the failure message of MontaInsertLiteral, where each line built so far should stand on
// its own row.
QString textoLinhas(const QStringList& linhas) {
    QString t;
    for (const QString& l : linhas) t += l + QLatin1Char('\n');
    return t;
}

// The exact number a numeric literal writes for the value, read by the
// rule of TrataNumeroFirebird: its digits, the first comma as the decimal
// point, a minus in front of the first digit; no digit at all is 0.
fb::Decimal numeroDoValor(const QString& valor) {
    // n collects all digits as one whole number and scale counts the decimals as a negative power
    // of ten. "1234,56" gives n = 123456 and scale = -2; nothing passes through floating point, so
    // no cent is rounded.
    int64_t n = 0;
    int digitos = 0;
    int scale = 0;
    bool virgula = false;
    bool negativo = false;
    bool temDigito = false;
    for (QChar c : valor) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            temDigito = true;
            // Leading zeros do not count towards the limit, so a zero-padded field such as
            // "0000000012345" uses 5 digits and not 13. Zeros after the first other digit do
            // count.
            if (n > 0 || c != QLatin1Char('0')) ++digitos;
            // Eighteen digits stay below 10^18, which fits in int64_t, and the check comes before
            // the multiplication, so n cannot overflow.
            if (digitos > 18) throw Erro(QStringLiteral("número longo demais: '") + valor + QLatin1Char('\''));
            n = n * 10 + (c.unicode() - '0');
            // Zeros after the comma lower the scale although they may not count as digits: "0,05"
            // ends as n = 5 with scale -2, which is 0.05.
            if (virgula) --scale;
        } else if (c == QLatin1Char(',')) {
            // A second comma: the literal routine's own failure.
            if (virgula) Rotinasgerais::TrataNumeroFirebird(valor);
            // Characters that match no branch are skipped, so the dot in "1.234,56" has no effect
            // and the result is still 123456 with scale -2.
            virgula = true;
        } else if (c == QLatin1Char('-') && !temDigito && !virgula) {
            // A minus after a digit or after the comma does not reach this line and is ignored:
            // "12-" stays 12.
            negativo = true;
        }
    }
    // The sign is applied once at the end, so "-12,5" gives -125 with scale -1. Text without a
    // digit arrives here with n still 0.
    return fb::Decimal{negativo ? -n : n, scale};
}

}  // namespace

// ------------------------------------------------------------ shared part

TSintegraRegLiteral::TSintegraRegLiteral(const RegistroLiteralDef& def) : def_(def) {
    // Runs after def_ is bound, which both calls read. DefineCampos is virtual, but called from
    // this constructor it resolves to the version of this class; an override in a record class
    // would not run here.
    Limpa();
    DefineCampos();
}

// Both branches are QString members, so the conditional yields the member itself and the
// assignment writes into it. Only the table name is reset; the field values and codigo are left as
// they are.
void TSintegraRegLiteral::Limpa() {
    (def_.usaNomeTabela ? nomeTabela : tabela) = QLatin1String(def_.registro.tabela);
}

// Returns a reference to the member that Limpa fills, so a caller sees later changes to it and
// must not keep it longer than the record.
const QString& TSintegraRegLiteral::TabelaInsert() const { return def_.usaNomeTabela ? nomeTabela : tabela; }

// Turns the static definition into the state of this record: the fields, the bare column names,
// the title and, for the record-60 layouts, the length check. The column names are derived from
// the same lines the INSERT text uses, so the two forms cannot name different columns.
void TSintegraRegLiteral::DefineCampos() {
    DeclaraCampos(def_.registro);
    QStringList nomes;
    // Emptied first so that a second call does not append the names again; the entry at index i
    // must belong to def_.colunas[i].
    nomesColunas_.clear();
    for (const ColunaLiteralDef& c : def_.colunas) {
        nomes << nomeColuna(c.linha);
        // Kept as UTF-8 bytes in a member because TextoChave takes the column name as a const
        // char*, and the pointer from constData needs a buffer that is still alive at the call.
        nomesColunas_.push_back(nomes.last().toUtf8());
    }
    DefineColunasParaTabela(nomes);
    if (def_.legenda) legenda = QString::fromUtf8(def_.legenda);
    // Comes after DeclaraCampos, since the lengths to be added up belong to the declared fields.
    if (def_.verificaTamanho) VerificaTamanho();
}

// Fills the fields from the dataset's current row, looking each column up by name, so the order of
// the columns in the query does not matter. It does not move the dataset, and it does not set
// codigo or a link key.
void TSintegraRegLiteral::PreencheDoDataSet(const fb::Query& dataset) {
    const std::vector<CampoSintDef>& campos = def_.registro.campos;
    for (size_t i = 0; i < campos.size(); ++i) {
        QString v;
        // Only record 60M has a field without a dataset column. The other records leave
        // valorSemColuna as nullptr, which fromUtf8 would turn into an empty string.
        if (!campos[i].colunaDataSet) v = QString::fromUtf8(def_.valorSemColuna);
        else v = dataset.FieldByName(QString::fromUtf8(campos[i].colunaDataSet)).AsString();
        // The filter runs before the value is assigned, so the field receives the digits alone.
        if (campos[i].apenasDigitos) v = geralLibSintegra::ApenasDigitos(v);
        AtribuiValorCampo(int(i), v);
    }
}

// Walks the columns once and adds to two lists in step, so the n-th value always belongs to the
// n-th column. For record 51, with 16 columns, lista ends with 20 items: the head, " ( ", 16
// column lines, " ) " and the joined values. codigo must be set beforehand, as it supplies the
// row's key.
void TSintegraRegLiteral::MontaInsertLiteral(int codTipo10, const QString& vinculo, QStringList& lista) {
    const QString& nome = TabelaInsert();
    // valores is a member and keeps the lines of the previous call, so it has to be emptied along
    // with lista.
    lista.clear();
    valores.clear();
    try {
        lista << QStringLiteral("INSERT INTO ") + nome << QStringLiteral(" ( ");
        valores << QStringLiteral(" values ( ");
        const size_t n = def_.colunas.size();
        for (size_t i = 0; i < n; ++i) {
            const ColunaLiteralDef& c = def_.colunas[i];
            lista << QString::fromUtf8(c.linha);
            QString literal;
            switch (c.literal) {
                case L::Codigo: literal = TextoChave(codigo, "CODIGO"); break;
                case L::CodTipo10: literal = QString::number(codTipo10); break;
                case L::ChaveVinculo: {
                    const QString t = TextoChave(vinculo, nomesColunas_[i].constData());
                    // An empty link must become the word NULL; an empty literal would leave two
                    // commas in a row and break the statement.
                    literal = t.isEmpty() ? QStringLiteral("NULL") : t;
                    break;
                }
                case L::S: literal = Rotinasgerais::TrataStringFirebird(Campo(c.campo).valor); break;
                case L::STrocaApostrofo:
                    // The apostrophes are replaced before the text is quoted. In the other order
                    // the quotes around the literal would be turned into blanks as well.
                    literal = Rotinasgerais::TrataStringFirebird(Rotinasgerais::TrocaApostrofos(Campo(c.campo).valor));
                    break;
                case L::N: literal = Rotinasgerais::TrataNumeroFirebird(Campo(c.campo).valor); break;
                case L::D: literal = Rotinasgerais::TrataDataFirebird(Campo(c.campo).valor); break;
            }
            // The comma goes after each value except the last, which gets the record's own ending
            // instead: nothing for record 51, a blank for 60R and 90.
            valores << literal + (i + 1 < n ? QStringLiteral(", ") : QString::fromUtf8(def_.fimUltimoValor));
        }
        lista << QStringLiteral(" ) ");
        valores << QStringLiteral(");");
        QString texto;
        for (const QString& l : valores) texto += l + QStringLiteral("\r\n");
        // The values reach lista only here, as one item. When a column fails earlier, lista holds
        // just the head and the column lines so far, which is why 60R asks for valores in its
        // message.
        lista << texto;
    } catch (const std::exception& e) {
        // After a failure lista stays partly filled, so the caller must not run it as a statement.
        // The original message is kept at the end of the new one.
        throw Erro(QStringLiteral("erro comando na tabela ") + nome + QStringLiteral("\n\n") +
                   textoLinhas(def_.falhaMostraValores ? valores : lista) + QStringLiteral("\n\n") +
                   QString::fromUtf8(e.what()));
    }
}

// Goes through the same column list as MontaInsertLiteral but changes no member, so it can be
// called before or after it. Each pass of the loop pushes exactly one value or throws, which keeps
// position i of the result on column i.
std::vector<fb::Value> TSintegraRegLiteral::ValoresLiteral(int codTipo10, const QString& vinculo) const {
    std::vector<fb::Value> r;
    r.reserve(def_.colunas.size());
    // A default fb::Value stands for NULL. Apostrophes need no doubling here, because a bound
    // value is not part of the SQL text.
    const auto texto = [](const QString& v) { return geralLibSintegra::ValorVazio(v) ? fb::Value() : fb::Value(v); };
    // Takes int64_t so that the int codTipo10 and the longer keys are bound as the same type.
    const auto inteiro = [](int64_t n) { return fb::Value(n); };
    // A key as the INSERT text writes it; the plain digits of the usual
    // key at once.
    const auto chave = [](const QString& k, const char* coluna, int64_t& n) {
        if (geralLibSintegra::InteiroDeDigitos(k, n)) return true;
        const QString t = TextoChave(k, coluna);
        // For an empty key this leaves n at 0, but the lambda then returns false, so the caller
        // has to test the result before using n.
        n = t.toLongLong();
        return !t.isEmpty();
    };
    for (size_t i = 0; i < def_.colunas.size(); ++i) {
        const ColunaLiteralDef& c = def_.colunas[i];
        try {
            switch (c.literal) {
                case L::Codigo: {
                    int64_t n = 0;
                    // The row's own key may not be missing, so an empty codigo stops the row,
                    // while an empty link key a few lines below is stored as NULL.
                    if (!chave(codigo, "CODIGO", n)) throw Erro(QStringLiteral("chave vazia na coluna CODIGO"));
                    r.push_back(inteiro(n));
                    break;
                }
                case L::CodTipo10: r.push_back(inteiro(codTipo10)); break;
                case L::ChaveVinculo: {
                    int64_t n = 0;
                    // The condition is evaluated first and fills n, so inteiro(n) sees the
                    // converted key.
                    r.push_back(chave(vinculo, nomesColunas_[i].constData(), n) ? inteiro(n) : fb::Value());
                    break;
                }
                case L::S: {
                    const QString& v = Campo(c.campo).valor;
                    // The blank test comes before the number conversion: a blank NUMERO has to
                    // become NULL and would otherwise be reported as not an integer.
                    if (!c.inteiro || geralLibSintegra::ValorVazio(v)) {
                        r.push_back(texto(v));
                        break;
                    }
                    int64_t digitos = 0;
                    if (geralLibSintegra::InteiroDeDigitos(v, digitos)) {
                        r.push_back(inteiro(digitos));
                        break;
                    }
                    bool ok = false;
                    // Catches what the digits-only reading refused, for example a number with
                    // blanks around it or a sign: " -5 " is bound as -5. Text such as "12A" leaves
                    // ok false and fails.
                    const qlonglong n = Rotinasgerais::Trim(v).toLongLong(&ok);
                    if (!ok) throw Erro(QStringLiteral("valor não inteiro: '") + v + QLatin1Char('\''));
                    r.push_back(inteiro(n));
                    break;
                }
                case L::STrocaApostrofo: r.push_back(texto(Rotinasgerais::TrocaApostrofos(Campo(c.campo).valor))); break;
                case L::N: {
                    const QString& v = Campo(c.campo).valor;
                    // A blank field is stored as NULL, not as 0; numeroDoValor alone would give 0
                    // for it, so the test has to come first.
                    r.push_back(geralLibSintegra::ValorVazio(v) ? fb::Value() : fb::Value(numeroDoValor(v)));
                    break;
                }
                case L::D: {
                    const QString& v = Campo(c.campo).valor;
                    // The split's own form, dd/mm/yyyy of a day that exists, at once.
                    const QDate dia = geralLibSintegra::DiaDoValor(v);
                    if (dia.isValid()) {
                        r.push_back(fb::Value(dia));
                        break;
                    }
                    // Anything else as the literal routine reads it, which
                    // lets the text NULL through as NULL.
                    const QString t = Rotinasgerais::DataTextoFirebird(v);
                    if (t.isEmpty()) {
                        r.push_back(fb::Value());
                        break;
                    }
                    const QStringView m(t);
                    // The text is in month, day, year order while QDate takes year, month, day:
                    // "12/31/2004" is cut into 12, 31 and 2004 and becomes QDate(2004, 12, 31). m
                    // is only a view, so t has to live until this line is done.
                    r.push_back(fb::Value(QDate(m.mid(6).toInt(), m.mid(0, 2).toInt(), m.mid(3, 2).toInt())));
                    break;
                }
            }
        } catch (const std::exception& e) {
            // The column can be looked up by i because DefineCampos handed over the names in the
            // order of def_.colunas. Naming the column matters here, as there is no statement text
            // to show as in MontaInsertLiteral.
            throw Erro(QStringLiteral("erro comando na tabela ") + TabelaInsert() + QStringLiteral(", coluna ") +
                       ColunasParaTabela().at(qsizetype(i)) + QStringLiteral(": ") + QString::fromUtf8(e.what()));
        }
    }
    return r;
}

// ---------------------------------------------------------------- records

TSintegraReg51::TSintegraReg51() : TSintegraRegLiteral(Def51()) {}
// The empty link has no effect, because Def51 has no ChaveVinculo column. The same is true of the
// other records whose methods take no key besides codTipo10.
void TSintegraReg51::PassaParaTabela(int codTipo10, QStringList& lista) { MontaInsertLiteral(codTipo10, {}, lista); }
std::vector<fb::Value> TSintegraReg51::ValoresParaTabela(int codTipo10) const { return ValoresLiteral(codTipo10, {}); }

TSintegraReg53::TSintegraReg53() : TSintegraRegLiteral(Def53()) {}
void TSintegraReg53::PassaParaTabela(int codTipo10, QStringList& lista) { MontaInsertLiteral(codTipo10, {}, lista); }
std::vector<fb::Value> TSintegraReg53::ValoresParaTabela(int codTipo10) const { return ValoresLiteral(codTipo10, {}); }

TSintegraReg54::TSintegraReg54() : TSintegraRegLiteral(Def54()) {}
// codigoNota is matched to CODIGONOTA by its literal kind, not by position, so the column could
// move within Def54 without a change here.
void TSintegraReg54::PassaParaTabela(int codTipo10, const QString& codigoNota, QStringList& lista) {
    MontaInsertLiteral(codTipo10, codigoNota, lista);
}
// Must be given the same codigoNota as PassaParaTabela for both forms to describe the same row,
// since the key is not stored in the record.
std::vector<fb::Value> TSintegraReg54::ValoresParaTabela(int codTipo10, const QString& codigoNota) const {
    return ValoresLiteral(codTipo10, codigoNota);
}

TSintegraReg60M::TSintegraReg60M() : TSintegraRegLiteral(Def60M()) {}
void TSintegraReg60M::PassaParaTabela(int codTipo10, QStringList& lista) { MontaInsertLiteral(codTipo10, {}, lista); }
std::vector<fb::Value> TSintegraReg60M::ValoresParaTabela(int codTipo10) const { return ValoresLiteral(codTipo10, {}); }

TSintegraReg60A::TSintegraReg60A() : TSintegraRegLiteral(Def60A()) {}
// The caller has to keep the 60M key and pass it for each 60A line; nothing in this object
// remembers it between calls.
void TSintegraReg60A::PassaParaTabela(int codTipo10, const QString& codRedZ, QStringList& lista) {
    MontaInsertLiteral(codTipo10, codRedZ, lista);
}
std::vector<fb::Value> TSintegraReg60A::ValoresParaTabela(int codTipo10, const QString& codRedZ) const {
    return ValoresLiteral(codTipo10, codRedZ);
}

TSintegraReg60R::TSintegraReg60R() : TSintegraRegLiteral(Def60R()) {}
// A failure here reports the value lines built so far, because Def60R sets falhaMostraValores.
void TSintegraReg60R::PassaParaTabela(int codTipo10, QStringList& lista) { MontaInsertLiteral(codTipo10, {}, lista); }
std::vector<fb::Value> TSintegraReg60R::ValoresParaTabela(int codTipo10) const { return ValoresLiteral(codTipo10, {}); }

TSintegraReg74::TSintegraReg74() : TSintegraRegLiteral(Def74()) {}
void TSintegraReg74::PassaParaTabela(int codTipo10, QStringList& lista) { MontaInsertLiteral(codTipo10, {}, lista); }
std::vector<fb::Value> TSintegraReg74::ValoresParaTabela(int codTipo10) const { return ValoresLiteral(codTipo10, {}); }

TSintegraReg75::TSintegraReg75() : TSintegraRegLiteral(Def75()) {}
// The literals are built afresh from the fields at each call, and the field itself keeps its
// apostrophes; only the stored description loses them.
void TSintegraReg75::PassaParaTabela(int codTipo10, QStringList& lista) { MontaInsertLiteral(codTipo10, {}, lista); }
std::vector<fb::Value> TSintegraReg75::ValoresParaTabela(int codTipo10) const { return ValoresLiteral(codTipo10, {}); }

TSintegraReg90::TSintegraReg90() : TSintegraRegLiteral(Def90()) {}
void TSintegraReg90::PassaParaTabela(int codTipo10, QStringList& lista) { MontaInsertLiteral(codTipo10, {}, lista); }
// TotalRegistros and TotReg90 go through numeroDoValor, so a zero-padded "00000123" is bound as
// 123 with scale 0.
std::vector<fb::Value> TSintegraReg90::ValoresParaTabela(int codTipo10) const { return ValoresLiteral(codTipo10, {}); }
