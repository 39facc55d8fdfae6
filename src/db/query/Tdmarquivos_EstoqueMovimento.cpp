// The stock lines behind the surveys: the lines of the sub-subgroup totals,
// the movement of products in a period, the previous balance of the year
// and the movement sheet of one product, and the inventory lines of a day.
//
// Each lists one row per stock line, from the same sources and with the
// same dating and values as the survey it explains, so its rows add up to
// that survey's row: exits on the day they count on (the sub-subgroup lines:
// on their emission date), cancelled coupons and coupon items whose product
// code is no number left out, a null quantity or amount as 0.

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "records/RegrasEstoque.h"
#include "db/query/EstoqueSql.h"
#include "common/RotinasConsulta.h"
#include "db/query/Tdmarquivos.h"
#include "text/BrFormat.h"

#include <functional>

using consulta::CodigoSql;
using consulta::Colunas;
using consulta::ErroConsulta;
using consulta::OperacaoErroRotina;
using consulta::OperacaoM;
using consulta::Selecao;
using namespace consulta::estoque;
using namespace Geralbrevanton;
namespace regras = ::estoque;

namespace {

using Branch = std::function<void(QStringList&)>;
using Valores = QHash<QString, QString>;

// The cast gives the column a fixed type and width, so the branches of a UNION agree whatever the
// length of their own text. In Firebird a text longer than tamanho makes the cast fail instead of
// being cut, so the width has to cover the longest value.
QString Texto(const QString& expressao, int tamanho) {
    return QStringLiteral("CAST(%1 AS VARCHAR(%2))").arg(expressao).arg(tamanho);
}
// TrataStringFirebird has to return a complete SQL literal, since no quotes are added here. The
// cast then turns it into a VARCHAR of the given width, so that a short label in one branch and a
// longer one in another share a type.
QString Literal(const QString& texto, int tamanho) {
    return Texto(Rotinasgerais::TrataStringFirebird(texto), tamanho);
}
QString Data(const char* expressao) { return QStringLiteral("CAST(%1 AS DATE)").arg(QLatin1String(expressao)); }

// Runs the branches joined by UNION ALL, in order.
void Uniao(QStringList& l, const std::vector<Branch>& ramos) {
    // UNION ALL keeps rows that are equal in every column; a plain UNION would merge two identical
    // stock lines and the sums would no longer agree. Three branches get two separators. An empty
    // list writes nothing, which would leave the caller's FROM () without a query.
    for (size_t i = 0; i < ramos.size(); ++i) {
        if (i > 0) l << QStringLiteral("UNION ALL");
        ramos[i](l);
    }
}

// A source with the product register (B) joined by the line's product.
Fonte ComProduto(Fonte f, const QString& produto) {
    // The outer join keeps a line whose product is not in the register, with null texts. The
    // source comes in by value, so the caller's copy is unchanged. Since produto is an expression,
    // a coupon item can join by its converted code. The alias B must not be in use in the source.
    f.de << QStringLiteral("LEFT OUTER JOIN ") + AUD_11_CADPROD + QStringLiteral(" B ON B.CODIGO = ") + produto;
    return f;
}

// ------------------------------------------------------ sub-subgroup lines

const std::vector<Coluna> kLinhasSubSub = {
    {"DATA", Tipo::Livre},           {"TIPOMOV", Tipo::Livre},        {"CODPRODSERV", Tipo::Chave},
    {"DESCRICAO_PROD", Tipo::Livre}, {"UNIDADE", Tipo::Livre},        {"QTE_INI", Tipo::Quantidade},
    {"QTE_ENT", Tipo::Quantidade},   {"QTE_SAI", Tipo::Quantidade},   {"QTE_FIM", Tipo::Quantidade},
    {"VLR_INI", Tipo::Valor},        {"VLR_ENT", Tipo::Valor},        {"VLR_CUSTO_SAI", Tipo::Valor},
    {"VLR_FATURAMENTO", Tipo::Valor}, {"VLR_FIM", Tipo::Valor},       {"COD_SUBGRUPO", Tipo::Inteiro},
    {"CODESTAB", Tipo::Chave},       {"CODIGO", Tipo::Chave},         {"CODIGONOTA", Tipo::Chave},
    {"HISTORICO", Tipo::Livre}};

// The same lines without the product's description and unit, for a list
// that sorts them: the texts are read after the sort, by the line's product.
const std::vector<Coluna> kLinhasSubSubSemTextos = [] {
    // Filtering kLinhasSubSub keeps both lists in the same order, so a column added there turns up
    // here too. Of its 19 columns 17 remain. The list must be defined above this one, because
    // namespace constants of a file are initialised in the order they are written.
    std::vector<Coluna> c;
    for (const Coluna& k : kLinhasSubSub)
        if (qstrcmp(k.nome, "DESCRICAO_PROD") != 0 && qstrcmp(k.nome, "UNIDADE") != 0) c.push_back(k);
    return c;
}();

// The longest history a line can have: "CODIGO CUPON ECF-TDM " (21), a code
// of up to 20 characters, " DE " (4) and a date (10).
constexpr int kHistoricoSubSub = 55;

// Builds one branch from a source: v brings the quantity and value columns of this kind of line,
// and the columns common to every kind are added here. No branch gives VLR_CUSTO_SAI, so Ramo
// receives no expression for it.
Branch LinhaSubSub(const Fonte& fonte, const QString& produto, const char* tipo, const char* data,
                   const QString& historico, const QString& estab, const char* nota, Valores v,
                   const std::vector<Coluna>& colunas) {
    v.insert(QStringLiteral("DATA"), Data(data));
    v.insert(QStringLiteral("TIPOMOV"), Literal(tipo, 20));
    v.insert(QStringLiteral("CODPRODSERV"), produto);
    // These widths, 1000 and 50, are repeated in AudEstqTotSubSubGrupos_Det_2, which reads the
    // same texts outside the union. Change them together so both lists return the same types.
    v.insert(QStringLiteral("DESCRICAO_PROD"), Texto(QStringLiteral("B.DESCRICAO"), 1000));
    v.insert(QStringLiteral("UNIDADE"), Texto(QStringLiteral("B.UNIDADE"), 50));
    v.insert(QStringLiteral("COD_SUBGRUPO"), QStringLiteral("B.COD_SUBGRUPO"));
    v.insert(QStringLiteral("CODESTAB"), estab);
    v.insert(QStringLiteral("CODIGO"), QStringLiteral("A.CODIGO"));
    v.insert(QStringLiteral("CODIGONOTA"), QLatin1String(nota));
    // The history is joined with ||, so a null code or date makes the whole text null. A note's
    // line needs at most 12 + 20 + 4 + 10 = 46 characters, less than a coupon's.
    v.insert(QStringLiteral("HISTORICO"), Texto(historico, kHistoricoSubSub));
    const Fonte f = ComProduto(fonte, produto);
    // The source and the values are copied into the branch, but colunas is held by reference. The
    // list must therefore outlive the branch, as the two namespace constants do; a temporary list
    // would dangle by the time Uniao runs it.
    return [f, v, &colunas](QStringList& l) { Ramo(l, colunas, v, f, 0); };
}

// The lines of the sub-subgroup totals of the period, valued as the totals
// value them, in the columns given (kLinhasSubSub or kLinhasSubSubSemTextos).
std::vector<Branch> LinhasSubSub(const Periodo& p, const std::vector<Coluna>& colunas) {
    // The five branches follow the stock's course: inventory at the start, entries, exits,
    // coupons, inventory at the end. Coupons count as exits and fill the same QTE_SAI and
    // VLR_FATURAMENTO. With equal start and end dates the same inventory is listed twice, once in
    // the QTE_INI columns and once in the QTE_FIM ones.
    const QString produto = QStringLiteral("A.CODPRODSERV");
    const QString inv = QStringLiteral("'INV DE ' || C.DATA");
    return {
        LinhaSubSub(Inventario(p.ini), produto, "INV INICIAL", "C.DATA", inv, QStringLiteral("A.CODESTAB"),
                    "A.CODIGOESTQ", {{"QTE_INI", Q("A.QUANTIDADE")}, {"VLR_INI", ValorInventarioSub()}},
                    colunas),
        LinhaSubSub(Entradas(p.ini, p.fim), produto, "ENTRADAS", "C.DATAENT_CONFIRM",
                    QStringLiteral("'CODIGO NOTA ' || A.CODIGONOTA || ' DE ' || C.DATAENT_CONFIRM"),
                    QStringLiteral("C.CODIGOESTAB"), "A.CODIGONOTA",
                    {{"QTE_ENT", Q("A.QUANTIDADE")}, {"VLR_ENT", ValorEntradaSub()}}, colunas),
        LinhaSubSub(Saidas(p.ini, p.fim, true), produto, "SAÍDAS", "C.DATAEMISSAO",
                    QStringLiteral("'CODIGO NOTA ' || A.CODIGONOTA || ' DE ' || C.DATAEMISSAO"),
                    QStringLiteral("C.CODIGOESTAB"), "A.CODIGONOTA",
                    {{"QTE_SAI", Q("A.QUANTIDADE")}, {"VLR_FATURAMENTO", ValorSaidaSub()}}, colunas),
        LinhaSubSub(Cupons(p.ini, p.fim), CodigoCupomSql(), "CUPONS ECF-TDM", "C.DATAINIEMISSAO",
                    QStringLiteral("'CODIGO CUPON ECF-TDM ' || A.CODCUPOM || ' DE ' || C.DATAINIEMISSAO"),
                    QStringLiteral("0"), "A.CODCUPOM",
                    {{"QTE_SAI", Q("A.QUANTIDADE")}, {"VLR_FATURAMENTO", V("A.VLRTOTLIQ")}}, colunas),
        LinhaSubSub(Inventario(p.fim), produto, "INV.FINAL", "C.DATA", inv, QStringLiteral("A.CODESTAB"),
                    "A.CODIGOESTQ", {{"QTE_FIM", Q("A.QUANTIDADE")}, {"VLR_FIM", ValorInventarioSub()}},
                    colunas),
    };
}

// Both the sub-subgroup lists and the period movement name their union A1, so their outer columns
// can be built with this.
QStringList A1(std::initializer_list<const char*> colunas) { return Colunas("A1", colunas); }

}  // namespace

// Lists the lines behind one row of the totals. The builder captures the arguments by reference,
// so it is valid only while this call runs. The last two parameters are unnamed and have no
// effect.
ui::DataSource* Tdmarquivos::AudEstqTotSubSubGrupos_Det(const QString& codSubGrupo, const QString& DataIni,
                                                        const QString& DataFim, int, const QString&) {
    const QString texto = QStringLiteral("ERRO Tdmarquivos::AudEstqTotSubSubGrupos_Det:\n ");
    return Consulta(OperacaoM(texto), [&](QStringList& l) {
        // The period is read inside the builder and not before Consulta, so that a missing or bad
        // date is raised within the operation that carries this method's error text.
        const Periodo p = PeriodoObrigatorio(DataIni, DataFim);
        const QString codigo = codSubGrupo.trimmed();
        QString condicao;
        // Three cases: a blank code asks for the lines without a sub-subgroup, which needs IS NULL
        // because = never matches a null; "#*+" leaves condicao empty and lists every line;
        // anything else must pass CodigoSql and is compared for equality. So "12" gives
        // A1.COD_SUBGRUPO = with the code 12.
        if (codigo.isEmpty())
            condicao = QStringLiteral("A1.COD_SUBGRUPO IS NULL");
        else if (codigo != QStringLiteral("#*+"))
            condicao = QStringLiteral("A1.COD_SUBGRUPO = ") + CodigoSql(codigo, QStringLiteral("código do sub-subgrupo"));
        Selecao(l, A1({"DATA", "TIPOMOV", "CODPRODSERV"}) + QStringList{QStringLiteral("A1.DESCRICAO_PROD DESCRICAO")} +
                       A1({"UNIDADE", "QTE_INI", "QTE_ENT", "QTE_SAI", "QTE_FIM", "VLR_INI", "VLR_ENT", "VLR_CUSTO_SAI",
                           "VLR_FATURAMENTO", "VLR_FIM", "COD_SUBGRUPO", "CODESTAB", "CODIGO", "CODIGONOTA"}));
        l << QStringLiteral("FROM (");
        // The filter stands outside the union, on A1, because COD_SUBGRUPO comes from the product
        // register in each branch. One WHERE then serves all five kinds of line.
        Uniao(l, LinhasSubSub(p, kLinhasSubSub));
        l << QStringLiteral(") A1");
        if (!condicao.isEmpty()) l << QStringLiteral("WHERE ") + condicao;
    });
}

// Lists the lines of all sub-subgroups in the order of their code, with the sub-subgroup's
// description and the history added. It takes the same branches as AudEstqTotSubSubGrupos_Det but
// with the shorter column list.
ui::DataSource* Tdmarquivos::AudEstqTotSubSubGrupos_Det_2(const QString& DataIni, const QString& DataFim, int,
                                                          const QString&) {
    const QString texto = QStringLiteral("ERRO Tdmarquivos::AudEstqTotSubSubGrupos_Det_2:\n ");
    return Consulta(OperacaoM(texto), [&](QStringList& l) {
        const Periodo p = PeriodoObrigatorio(DataIni, DataFim);
        // The engine's sort keeps each column at its declared width: the
        // lines are sorted without the long texts (the sub-subgroup's and the
        // product's description, the unit), which are read after the sort,
        // and with the history at its longest.
        Selecao(l, A1({"DATA", "TIPOMOV", "COD_SUBGRUPO"}) + QStringList{QStringLiteral("B1.DESCRICAO")} +
                       A1({"QTE_INI", "QTE_ENT", "QTE_SAI", "QTE_FIM", "VLR_INI", "VLR_ENT", "VLR_CUSTO_SAI",
                           "VLR_FATURAMENTO", "VLR_FIM"}) +
                       QStringList{Texto(QStringLiteral("B2.DESCRICAO"), 1000) + QStringLiteral(" DESCRICAO_PROD"),
                                   QStringLiteral("A1.CODPRODSERV"),
                                   Texto(QStringLiteral("B2.UNIDADE"), 50) + QStringLiteral(" UNIDADE")} +
                       A1({"HISTORICO", "CODESTAB", "CODIGO", "CODIGONOTA"}));
        // The sort is in a derived table of its own, so it is done before the two joins below
        // bring in the texts. The outer select has no ORDER BY; the order of the rows comes from
        // this inner one.
        l << QStringLiteral("FROM (SELECT * FROM (");
        Uniao(l, LinhasSubSub(p, kLinhasSubSubSemTextos));
        l << QStringLiteral(") A0 ORDER BY A0.COD_SUBGRUPO) A1");
        // Outer joins again, so a line with no sub-subgroup or with an unregistered product still
        // appears, with null descriptions. Both join on the register's code, which has to be
        // unique there or a stock line would be repeated and counted twice.
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_112PROD_SUBSUBGR + QStringLiteral(" B1 ON B1.CODIGO = A1.COD_SUBGRUPO");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_11_CADPROD + QStringLiteral(" B2 ON B2.CODIGO = A1.CODPRODSERV");
    });
}

// ------------------------------------------------- movement in a period

namespace {

// UNION matches columns by position, so every branch is written from this one list. A column added
// here must also be added to the outer select of AudEstoqueMovProdPeriodo to reach the caller.
const std::vector<Coluna> kMovimento = {
    {"CODPRODSERV", Tipo::Chave},      {"DATA", Tipo::Livre},           {"QTE_INICIAL", Tipo::Quantidade},
    {"QTE_ENTRADAS", Tipo::Quantidade}, {"QTE_SAIDAS", Tipo::Quantidade}, {"QTE_FINAL", Tipo::Quantidade},
    {"VLR_INICIAL", Tipo::Valor},      {"VLR_ENTRADAS", Tipo::Valor},   {"VLR_FINAL", Tipo::Valor},
    {"VLR_FATURAMENTO", Tipo::Valor},  {"TIPOMOV", Tipo::Livre},        {"HISTORICO", Tipo::Livre},
    {"CODIGO", Tipo::Chave},           {"CODESTAB", Tipo::Chave}};

// The names a caller may sort by, in the same order as the 21 columns of the outer select. It
// includes those that exist only there, such as QTE_SALDO, so it is not the same as kMovimento.
// Keep it in step with that select.
const QStringList kColunasMovimento = {
    "CODPRODSERV", "DATA", "QTE_INICIAL", "QTE_SDOANT", "QTE_ENTRADAS", "QTE_SAIDAS", "QTE_SALDO",
    "QTE_FINAL", "QTE_DIREFENCA", "DESCRICAO", "UNIDADE", "VLR_INICIAL", "VLR_SDOANT", "VLR_ENTRADAS",
    "VLR_SAIDAS_CUSTO", "VLR_FINAL", "VLR_FATURAMENTO", "TIPOMOV", "HISTORICO", "CODIGO", "CODESTAB"};

Branch LinhaMovimento(Fonte fonte, const QString& produto, const QString& codigo, const char* tipo,
                      const QString& data, const QString& historico, const char* estab, Valores v) {
    // The product filter goes into the source's own conditions, so each branch reads just that
    // product before the union. It compares the same expression that fills CODPRODSERV, which for
    // coupons is the converted code. A blank code adds no condition and lists every product.
    if (!codigo.trimmed().isEmpty()) fonte.onde << ProdutoSql(produto, codigo);
    v.insert(QStringLiteral("CODPRODSERV"), produto);
    v.insert(QStringLiteral("DATA"), QStringLiteral("CAST(%1 AS DATE)").arg(data));
    v.insert(QStringLiteral("TIPOMOV"), Literal(tipo, 20));
    v.insert(QStringLiteral("HISTORICO"), Texto(historico, 200));
    v.insert(QStringLiteral("CODIGO"), QStringLiteral("A.CODIGO"));
    v.insert(QStringLiteral("CODESTAB"), QLatin1String(estab));
    return [fonte, v](QStringList& l) { Ramo(l, kMovimento, v, fonte, 0); };
}

}  // namespace

ui::DataSource* Tdmarquivos::AudEstoqueMovProdPeriodo(const QString& codProduto, const QString& DataIni,
                                                      const QString& DataFim, const QString& Ordem) {
    // DESCRICAO is not passed on as a column order: it picks a ready-made clause that sorts by
    // description within each establishment, then by date and kind. The order is then handed over
    // empty so that this clause applies. " descricao " works too, as blanks and case are ignored.
    const bool porDescricao = Ordem.trimmed().compare(QStringLiteral("DESCRICAO"), Qt::CaseInsensitive) == 0;
    const QString ordem = porDescricao ? QString() : Ordem;
    return Consulta(
        OperacaoErroRotina("AudEstoqueMovProdPeriodo"),
        [&](QStringList& l) {
            const Periodo p = PeriodoObrigatorio(DataIni, DataFim);
            // The result is not used: the call is there to check the requested order against the
            // known columns before any SQL is written. For DESCRICAO it receives an empty order.
            OrdemDeColunas(ordem, kColunasMovimento);
            const QString produto = QStringLiteral("A.CODPRODSERV");
            const QString estoqueEm = QStringLiteral("'ESTOQUE EM ' || C.DATA");
            const QString daNota = QStringLiteral("'CODIGO DA NOTA ' || A.CODIGONOTA");
            // Notes and coupons both fill QTE_SAIDAS and VLR_FATURAMENTO, so exits add up across
            // the two. The exit note's DATA is the expression from DataDaSaidaSql, which goes with
            // the false given to Saidas; the sub-subgroup lines pair true with the emission date.
            // Change the flag and the date together.
            const std::vector<Branch> ramos = {
                LinhaMovimento(Inventario(p.ini), produto, codProduto, "EST.INICIAL", QStringLiteral("C.DATA"),
                               estoqueEm, "A.CODESTAB", {{"QTE_INICIAL", Q("A.QUANTIDADE")}, {"VLR_INICIAL", V("A.VALOR")}}),
                LinhaMovimento(Entradas(p.ini, p.fim), produto, codProduto, "ENTRADAS",
                               QStringLiteral("C.DATAENT_CONFIRM"), daNota, "C.CODIGOESTAB",
                               {{"QTE_ENTRADAS", Q("A.QUANTIDADE")}, {"VLR_ENTRADAS", V("A.VALORPRODUTO")}}),
                LinhaMovimento(Saidas(p.ini, p.fim, false), produto, codProduto, "SAIDAS",
                               regras::DataDaSaidaSql(QStringLiteral("C")), daNota, "C.CODIGOESTAB",
                               {{"QTE_SAIDAS", Q("A.QUANTIDADE")}, {"VLR_FATURAMENTO", V("A.VALORPRODUTO")}}),
                LinhaMovimento(Cupons(p.ini, p.fim), CodigoCupomSql(), codProduto, "ECF-TDM",
                               QStringLiteral("C.DATAINIEMISSAO"),
                               QStringLiteral("'CODIGO DO CUPOM ECF-TDM ' || A.CODCUPOM"), "E.CODESTAB",
                               {{"QTE_SAIDAS", Q("A.QUANTIDADE")}, {"VLR_FATURAMENTO", V("A.VLRTOTLIQ")}}),
                LinhaMovimento(Inventario(p.fim), produto, codProduto, "EST.FINAL", QStringLiteral("C.DATA"), estoqueEm,
                               "A.CODESTAB", {{"QTE_FINAL", Q("A.QUANTIDADE")}, {"VLR_FINAL", V("A.VALOR")}}),
            };
            // The previous balance and the cost of the exits are constant zeros in this list, cast
            // so that their columns have the same types as the other quantities and values.
            const QString zeroQ = QStringLiteral("CAST(0 AS NUMERIC(18,6))");
            const QString zeroV = QStringLiteral("CAST(0 AS NUMERIC(18,2))");
            // The balance is worked out per line, and a line has one quantity filled, so the
            // results make sense when added up. Initial 10, entries 5, exits 3 and final 12 give
            // balances 10, 5, -3 and 0, in all 12, and differences 10, 5, -3 and -12, in all 0.
            // The quantities a line lacks must be 0, as one null would make both results null.
            Selecao(l, A1({"CODPRODSERV", "DATA", "QTE_INICIAL"}) + QStringList{zeroQ + QStringLiteral(" QTE_SDOANT")} +
                           A1({"QTE_ENTRADAS", "QTE_SAIDAS"}) +
                           QStringList{QStringLiteral("A1.QTE_INICIAL + A1.QTE_ENTRADAS - A1.QTE_SAIDAS QTE_SALDO"),
                                       QStringLiteral("A1.QTE_FINAL"),
                                       QStringLiteral("A1.QTE_INICIAL + A1.QTE_ENTRADAS - A1.QTE_SAIDAS - A1.QTE_FINAL "
                                                      "QTE_DIREFENCA"),
                                       QStringLiteral("B1.DESCRICAO"), QStringLiteral("B1.UNIDADE"),
                                       QStringLiteral("A1.VLR_INICIAL"), zeroV + QStringLiteral(" VLR_SDOANT"),
                                       QStringLiteral("A1.VLR_ENTRADAS"), zeroV + QStringLiteral(" VLR_SAIDAS_CUSTO")} +
                           A1({"VLR_FINAL", "VLR_FATURAMENTO", "TIPOMOV", "HISTORICO", "CODIGO", "CODESTAB"}));
            l << QStringLiteral("FROM (");
            Uniao(l, ramos);
            l << QStringLiteral(") A1");
            // The product is joined once, outside the union, since no branch needs its texts. The
            // description order relies on this alias B1.
            l << QStringLiteral("LEFT OUTER JOIN ") + AUD_11_CADPROD + QStringLiteral(" B1 ON B1.CODIGO = A1.CODPRODSERV");
        },
        ordem,
        porDescricao ? QStringLiteral("ORDER BY A1.CODESTAB, B1.DESCRICAO, A1.DATA, A1.TIPOMOV")
                     : QStringLiteral("ORDER BY A1.CODESTAB, A1.CODPRODSERV, A1.DATA, A1.TIPOMOV"));
}

// --------------------------------------- previous balance and movement sheet

namespace {

// Quantities and values are Livre here, unlike in the other lists, because Ficha types them
// itself. That way a cell that does not apply to a row stays null and is not shown as 0.
const std::vector<Coluna> kFicha = {
    {"DATAEMISSAO", Tipo::Livre},  {"DATAMOV", Tipo::Livre},      {"CODPRODSERV", Tipo::Chave},
    {"DESCRICAO", Tipo::Livre},    {"UNIDADE", Tipo::Livre},      {"CFOP", Tipo::Livre},
    {"CST", Tipo::Livre},          {"QTE_INI", Tipo::Livre},      {"VLR_INI", Tipo::Livre},
    {"QTE_SDOANT", Tipo::Livre},   {"VLR_SDOANT", Tipo::Livre},   {"QTE_ENT", Tipo::Livre},
    {"VLR_ENT", Tipo::Livre},      {"QTE_SAI", Tipo::Livre},      {"VLR_SAI", Tipo::Livre},
    {"QTE_FIM", Tipo::Livre},      {"VLR_FIM", Tipo::Livre},      {"CODIGO", Tipo::Chave},
    {"CODIGONOTA", Tipo::Chave}};

// Every column of the sheet typed, null where the row's kind gives none.
Valores Ficha(Valores v) {
    // The three columns of kFicha missing from this table, CODPRODSERV, CODIGO and CODIGONOTA, are
    // keys and pass through unchanged. A new column of type Livre needs an entry here, or its
    // empty cells would have no type in the union.
    const QHash<QString, QString> tipos = {
        {"DATAEMISSAO", "DATE"},         {"DATAMOV", "DATE"},           {"DESCRICAO", "VARCHAR(1000)"},
        {"UNIDADE", "VARCHAR(50)"},      {"CFOP", "VARCHAR(4)"},        {"CST", "VARCHAR(6)"},
        {"QTE_INI", "NUMERIC(18,6)"},    {"VLR_INI", "NUMERIC(18,2)"},  {"QTE_SDOANT", "NUMERIC(18,6)"},
        {"VLR_SDOANT", "NUMERIC(18,2)"}, {"QTE_ENT", "NUMERIC(18,6)"},  {"VLR_ENT", "NUMERIC(18,2)"},
        {"QTE_SAI", "NUMERIC(18,6)"},    {"VLR_SAI", "NUMERIC(18,2)"},  {"QTE_FIM", "NUMERIC(18,6)"},
        {"VLR_FIM", "NUMERIC(18,2)"}};
    for (auto it = tipos.cbegin(); it != tipos.cend(); ++it) {
        const QString valor = v.value(it.key());
        // An entry row has no QTE_SAI, so it gets CAST(NULL AS NUMERIC(18,6)). Both markers are
        // filled by one arg call, so a %2 inside the value would not be taken for the type.
        v.insert(it.key(), QStringLiteral("CAST(%1 AS %2)").arg(valor.isEmpty() ? QStringLiteral("NULL") : valor, it.value()));
    }
    return v;
}

Branch LinhaFicha(Fonte fonte, const QString& codigo, const char* emissao, const QString& movimento, const char* nota,
                  Valores v) {
    fonte = ComProduto(fonte, QStringLiteral("A.CODPRODSERV"));
    // The filter is added even for a blank code, unlike in LinhaMovimento, so the caller has to
    // check the code first, as AudEstqMovimProd does.
    fonte.onde << ProdutoSql(QStringLiteral("A.CODPRODSERV"), codigo);
    v.insert(QStringLiteral("DATAEMISSAO"), QLatin1String(emissao));
    v.insert(QStringLiteral("DATAMOV"), movimento);
    v.insert(QStringLiteral("CODPRODSERV"), QStringLiteral("A.CODPRODSERV"));
    v.insert(QStringLiteral("DESCRICAO"), QStringLiteral("B.DESCRICAO"));
    v.insert(QStringLiteral("UNIDADE"), QStringLiteral("B.UNIDADE"));
    v.insert(QStringLiteral("CODIGO"), QStringLiteral("A.CODIGO"));
    v.insert(QStringLiteral("CODIGONOTA"), QLatin1String(nota));
    // Ficha must come after the inserts above: it wraps the dates, description and unit in casts,
    // and a later insert would put the bare expression back.
    const Valores tipadas = Ficha(v);
    return [fonte, tipadas](QStringList& l) { Ramo(l, kFicha, tipadas, fonte, 0); };
}

// The previous balance of the year up to the day before dia, per product
// (or of one): a row of its entries and a row of its exits, the exits
// negative and valued at the unit cost of the window's entries. Columns
// CODPRODSERV, QTE_SDOANT, VLR_SDOANT.
void SaldoAnterior(QStringList& l, const QDate& dia, const QString& codigo) {
    // For 15/03/2024 the window runs from 01/01/2024 to 14/03/2024. On 1 January the last day
    // would fall before the first and the window would be empty; both callers test for that day
    // beforehand.
    const QDate inicio(dia.year(), 1, 1);
    const QDate ultimo = dia.addDays(-1);
    // Writes a query with one row per product. It works on a copy of the source, to which it adds
    // the product filter unless the code is blank. The source must already have a condition, since
    // WHERE is always written. GROUP BY 1 refers to the first column, the product. The value is
    // summed for entries only; exits get theirs from the cost.
    auto agrupa = [&](const Fonte& fonte, bool valor) {
        Fonte f = fonte;
        if (!codigo.trimmed().isEmpty()) f.onde << ProdutoSql(QStringLiteral("A.CODPRODSERV"), codigo);
        QStringList s;
        s << QStringLiteral("SELECT A.CODPRODSERV, SUM(%1) QTE").arg(Q("A.QUANTIDADE")) +
                 (valor ? QStringLiteral(", SUM(%1) VLR").arg(V("A.VALORPRODUTO")) : QString());
        s << f.de << QStringLiteral("WHERE ") + f.onde.join(QStringLiteral(" AND ")) << QStringLiteral("GROUP BY 1");
        return s.join(QLatin1Char('\n'));
    };
    const QString entradas = agrupa(Entradas(inicio, ultimo), true);
    // A product may have exits but no entries in the window. The join then finds no E row, and the
    // COALESCE hands the cost rule zeros in place of nulls.
    const QString custo = regras::CustoUnitarioSql(QStringLiteral("COALESCE(E.VLR, 0)"), QStringLiteral("COALESCE(E.QTE, 0)"));
    // The first select names the columns of the union, so the exits below need no aliases. Entries
    // and exits stay separate rows, and the balance is their sum: at a unit cost of 5.00, entries
    // of 10 and exits of 4 give 10 and -4 in quantity, and the exits are valued at -20.00.
    l << QStringLiteral("SELECT E.CODPRODSERV, E.QTE QTE_SDOANT, E.VLR VLR_SDOANT FROM (");
    l << entradas << QStringLiteral(") E");
    l << QStringLiteral("UNION ALL");
    l << QStringLiteral("SELECT S.CODPRODSERV, -S.QTE, -") + regras::ValorAoCustoSql(QStringLiteral("S.QTE"), custo) +
             QStringLiteral(" FROM (");
    l << agrupa(Saidas(inicio, ultimo, false), false) << QStringLiteral(") S");
    // The entries query is used a second time, now to find the cost of each product going out. It
    // is grouped by product, so the join finds at most one row and no exit is doubled.
    l << QStringLiteral("LEFT OUTER JOIN (") << entradas << QStringLiteral(") E ON E.CODPRODSERV = S.CODPRODSERV");
}

// The previous-balance rows of the sheet dated on dia, with a description.
void LinhasSaldoAnterior(QStringList& l, const QDate& dia, const QString& codigo, const QString& descricao) {
    // With a description given, the row is a summary line: it shows that text and a null unit.
    // Without one it shows the product's own description and unit. Both dates are dia itself,
    // although the balance ends the day before, so the row opens that day's movement.
    Valores v = Ficha({{"DATAEMISSAO", DataTipadaSql(dia)},
                       {"DATAMOV", DataTipadaSql(dia)},
                       {"DESCRICAO", descricao.isEmpty() ? QStringLiteral("B.DESCRICAO") : descricao},
                       {"UNIDADE", descricao.isEmpty() ? QStringLiteral("B.UNIDADE") : QString()},
                       {"QTE_SDOANT", QStringLiteral("P.QTE_SDOANT")},
                       {"VLR_SDOANT", QStringLiteral("P.VLR_SDOANT")}});
    v.insert(QStringLiteral("CODPRODSERV"), QStringLiteral("P.CODPRODSERV"));
    QStringList itens;
    // Going through kFicha in order gives the same columns in the same places as LinhaFicha, so
    // the rows can be a branch of the sheet's union. The aliases serve AudEstqSdoAnterior, where
    // this select stands alone.
    for (const Coluna& c : kFicha)
        itens << Tipada(c, v.value(QLatin1String(c.nome))) + QLatin1Char(' ') + QLatin1String(c.nome);
    Selecao(l, itens);
    l << QStringLiteral("FROM (");
    SaldoAnterior(l, dia, codigo);
    l << QStringLiteral(") P");
    l << QStringLiteral("LEFT OUTER JOIN ") + AUD_11_CADPROD + QStringLiteral(" B ON B.CODIGO = P.CODPRODSERV");
}

// The columns the inventory list may be sorted by. A name taken out of the select in
// AudEstqInventarios must go from here too.
const QStringList kColunasInventarios = {"DATA", "CODESTAB", "DEPTO",  "CODPRODSERV", "DESCRICAO", "UNIDADE",
                                         "QUANTIDADE", "VALOR",  "ICMS", "IPI", "PIS", "COFINS", "OBS",
                                         "CODIGOESTQ", "TIPO", "CODIGO"};

}  // namespace

// Shows the balance of the year before a given day, for one product or, with a blank code, for
// all. On 1 January there is nothing to add up, so it warns and returns an empty source without
// running a query.
ui::DataSource* Tdmarquivos::AudEstqSdoAnterior(const QString& codProduto, const QString& data) {
    const consulta::Operacao op = OperacaoM(QStringLiteral("erro rotina Tdmarquivos::AudEstqSdoAnterior: \n"));
    QDate dia;
    try {
        // This first reading serves just to recognise 1 January. If it fails, dia stays invalid,
        // the test below is skipped, and the same reading inside Consulta raises the error again,
        // this time within the operation.
        dia = DataObrigatoria(data, QStringLiteral("data"));
    } catch (const ErroConsulta&) {
        // Reported through the operation's form below.
    }
    if (dia.isValid() && dia.month() == 1 && dia.day() == 1) {
        // For 01/01/2024 the message says that the year's start comes after the last day of the
        // query, 31/12/2023.
        Rotinasgerais::Aviso(QStringLiteral("data inicio do ano (01/01/") + QString::number(dia.year()) +
                             QStringLiteral(") posterior à data final da consulta (") +
                             text::DateToStr(dia.addDays(-1)) + QStringLiteral(") \nnão tem saldo anterior, portanto."));
        // A closed pair of its own: a grid may show it without holding a
        // pair the pool lends again.
        if (!semSaldo_ || semSaldoDb_ != db()) {
            // The data source holds a plain pointer to the query, so it must go first; replacing
            // the query before it would leave the source pointing at a destroyed object.
            fonteSemSaldo_.reset();
            // Without a connection the query stays null and the source is built on null. The next
            // call finds semSaldo_ empty and builds the pair again, as it also does when the
            // connection has changed.
            semSaldo_.reset(db() ? new fb::Query(*db(), tr()) : nullptr);
            fonteSemSaldo_ = std::make_unique<ui::DataSource>(semSaldo_.get());
            semSaldoDb_ = db();
        }
        // The source still belongs to this object, so the caller must not delete it. A later call
        // on the same connection returns the same one.
        return fonteSemSaldo_.get();
    }
    return Consulta(op, [&](QStringList& l) {
        const QDate d = DataObrigatoria(data, QStringLiteral("data"));
        LinhasSaldoAnterior(l, d, codProduto, QString());
    });
}

// The sheet of one product: inventory at the start, balance of the year so far, entries, exits and
// inventory at the end, put in date order by the outer select.
ui::DataSource* Tdmarquivos::AudEstqMovimProd(const QString& codProduto, const QString& DataIni,
                                              const QString& DataFim) {
    return Consulta(
        OperacaoM(QStringLiteral("erro rotina Tdmarquivos::AudEstqMovimProd: \n")),
        [&](QStringList& l) {
            // Called for its check alone, as the result is dropped. A blank code must be refused
            // here because SaldoAnterior would take it to mean every product.
            CodigoSql(codProduto, QStringLiteral("código do produto"));
            const Periodo p = PeriodoObrigatorio(DataIni, DataFim);
            const QString saida = regras::DataDaSaidaSql(QStringLiteral("C"));
            std::vector<Branch> ramos = {
                LinhaFicha(Inventario(p.ini), codProduto, "C.DATA", QStringLiteral("C.DATA"), "A.CODIGOESTQ",
                           {{"QTE_INI", Q("A.QUANTIDADE")}, {"VLR_INI", V("A.VALOR")}})};
            // The year's previous balance, when the year began before the start.
            if (p.ini > QDate(p.ini.year(), 1, 1)) {
                // A start of 10/03/2024 gives "SALDO DE 01/01/2024 A 09/03/2024". A start on 1
                // January skips the whole block, as the year has no earlier days. The width of
                // 1000 matches the type Ficha gives DESCRICAO.
                const QString descricao = Literal(QStringLiteral("SALDO DE 01/01/") + QString::number(p.ini.year()) +
                                                      QStringLiteral(" A ") + text::DateToStr(p.ini.addDays(-1)),
                                                  1000);
                // The start and the code are copied so that the branch holds its own values and
                // does not depend on p or on the parameter. It can yield two rows, one for the
                // entries and one for the exits.
                const QDate ini = p.ini;
                const QString codigo = codProduto;
                ramos.push_back([ini, codigo, descricao](QStringList& s) { LinhasSaldoAnterior(s, ini, codigo, descricao); });
            }
            // CFOP and CST are given for entries and exits alone; the inventory and balance rows
            // leave them null. DATAEMISSAO keeps the note's emission date while DATAMOV holds the
            // day the movement counts on, so the two may differ.
            ramos.push_back(LinhaFicha(Entradas(p.ini, p.fim), codProduto, "C.DATAEMISSAO",
                                       QStringLiteral("C.DATAENT_CONFIRM"), "A.CODIGONOTA",
                                       {{"CFOP", "A.CFOP"}, {"CST", "A.CST"}, {"QTE_ENT", Q("A.QUANTIDADE")},
                                        {"VLR_ENT", V("A.VALORPRODUTO")}}));
            ramos.push_back(LinhaFicha(Saidas(p.ini, p.fim, false), codProduto, "C.DATAEMISSAO", saida, "A.CODIGONOTA",
                                       {{"CFOP", "A.CFOP"}, {"CST", "A.CST"}, {"QTE_SAI", Q("A.QUANTIDADE")},
                                        {"VLR_SAI", V("A.VALORPRODUTO")}}));
            ramos.push_back(LinhaFicha(Inventario(p.fim), codProduto, "C.DATA", QStringLiteral("C.DATA"), "A.CODIGOESTQ",
                                       {{"QTE_FIM", Q("A.QUANTIDADE")}, {"VLR_FIM", V("A.VALOR")}}));
            // The union is wrapped in a select because Firebird sorts a bare union by column
            // position only; through F the order can use names.
            l << QStringLiteral("SELECT * FROM (");
            Uniao(l, ramos);
            l << QStringLiteral(") F");
            // Inventory rows carry A.CODIGOESTQ in CODIGONOTA, so within a day they are sorted by
            // that code among the notes, not by kind of row.
            l << QStringLiteral("ORDER BY F.DATAMOV, F.CODIGONOTA");
        });
}

// Lists the inventory items of one day or, when the date is blank, of every inventory. A date that
// is given but cannot be read raises an error and does not fall back to the full list.
ui::DataSource* Tdmarquivos::AudEstqInventarios(const QString& data, const QString& ordem) {
    return Consulta(
        OperacaoM(QStringLiteral("erro rotina Tdmarquivos::AudEstqInventarios: ")),
        [&](QStringList& l) {
            // As in the period movement, this only checks the order. It runs first, so a bad
            // column name stops the builder before any SQL is written.
            OrdemDeColunas(ordem, kColunasInventarios);
            Selecao(l, Colunas("C", {"DATA", "CODESTAB"}) + Colunas("A", {"DEPTO", "CODPRODSERV"}) +
                           Colunas("B", {"DESCRICAO", "UNIDADE"}) +
                           Colunas("A", {"QUANTIDADE", "VALOR", "ICMS", "IPI", "PIS", "COFINS", "OBS", "CODIGOESTQ"}) +
                           Colunas("C", {"DESCRICAO", "TIPO"}) + Colunas("A", {"CODIGO"}));
            l << QStringLiteral("FROM ") + AUD021_ESTQITENS + QStringLiteral(" A");
            l << QStringLiteral("LEFT OUTER JOIN ") + AUD_11_CADPROD + QStringLiteral(" B ON B.CODIGO = A.CODPRODSERV");
            // The outer join would keep an item without an inventory record, but once a date is
            // given the WHERE drops it, since its C.DATA is null. Such items can therefore appear
            // only in the list without a date.
            l << QStringLiteral("LEFT OUTER JOIN ") + AUD020_ESTQCAD + QStringLiteral(" C ON C.CODIGO = A.CODIGOESTQ");
            if (!data.trimmed().isEmpty())
                l << QStringLiteral("WHERE C.DATA = ") + DataSql(DataObrigatoria(data, QStringLiteral("data")));
        },
        ordem, QStringLiteral("ORDER BY C.DATA, A.CODIGOESTQ"));
}
