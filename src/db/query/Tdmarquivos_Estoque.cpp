// The stock surveys of a period: per establishment and product (with or
// without the previous movement and the coupons) and per product
// sub-subgroup. Each is one statement: the stock sources as grouped
// branches of a union, summed per key, then given the unit cost, the cost
// of the exits and the differences, then joined to the register, filtered
// by the stock flag and the omission kind. Costs, values and kinds are the
// stock rules' (calc/stock/RegrasEstoque.h) written in SQL, so the omission
// calculation over a row gives what the row shows.

#include "records/Geralbrevanton.h"
#include "records/RegrasEstoque.h"
#include "db/query/EstoqueSql.h"
#include "common/RotinasConsulta.h"
#include "db/query/Tdmarquivos.h"

#include <functional>

using consulta::ErroConsulta;
using consulta::OperacaoErroRotina;
using consulta::Selecao;
using namespace consulta::estoque;
using namespace Geralbrevanton;
namespace regras = ::estoque;

namespace {

using Branch = std::function<void(QStringList&)>;

// Each source column is summed inside its own branch. The outer Soma then adds the branches up per
// key, so one result column can be fed by several branches.
QString Somado(const QString& expressao) { return QStringLiteral("SUM(") + expressao + QLatin1Char(')'); }

// Mirrors, in the same order, the select list that TotaisPorProduto builds when completo is true.
// It goes to OrdemDeColunas with the caller's order, so a column added to that select list belongs
// here too.
const QStringList kColunasItens = {
    "CODPRODSERV", "QTE_INICIAL", "QTE_SDOANT", "QTE_ENTRADAS", "QTE_DISPONIVEL", "QTE_SAIDAS", "QTE_SALDO",
    "QTE_FINAL", "QTE_DIFERENCA", "DESCRICAO", "UNIDADE", "ESTOQUE", "VLR_INICIAL", "VLR_SDOANT", "VLR_ENTRADAS",
    "CUSTO_SAIDAS", "VLR_SALDO", "VLR_FINAL", "VLR_DIFERENCA", "VLR_FATURAMENTO", "VLR_LUCRO", "QTE_REGS", "CODESTAB"};

// The select list of TotaisPorProduto when completo is false: the full list less QTE_SDOANT,
// QTE_DISPONIVEL, ESTOQUE, VLR_SDOANT and VLR_LUCRO.
const QStringList kColunasCurtas = {"CODPRODSERV", "QTE_INICIAL", "QTE_ENTRADAS", "QTE_SAIDAS", "QTE_SALDO",
                                    "QTE_FINAL", "QTE_DIFERENCA", "DESCRICAO", "UNIDADE", "VLR_INICIAL",
                                    "VLR_ENTRADAS", "CUSTO_SAIDAS", "VLR_SALDO", "VLR_FINAL", "VLR_DIFERENCA",
                                    "VLR_FATURAMENTO", "QTE_REGS", "CODESTAB"};

// The column names selected by AudEstqTotSubSubGrupos, in its order; keep the two in step.
const QStringList kColunasSubSub = {"COD_SUBGRUPO", "DESCRICAO", "QTE_INI", "QTE_ENT", "QTE_DISPONIVEL", "QTE_SAI",
                                    "QTE_SDO", "QTE_FIM", "QTE_DIFERENCA", "VLR_INI", "VLR_ENT", "VLR_DISPONIVEL",
                                    "CUSTO_UNIT_PERIODO", "CUSTO_SAI", "VLR_FAT", "VLR_SDO", "VLR_FIM",
                                    "VLR_DIFERENCA", "VLR_LUCRO_BRUTO"};

// ------------------------------------------------ per establishment and product

// The union's columns of the surveys per product.
const std::vector<Coluna> kUniaoItens = {
    {"CODESTAB", Tipo::Chave},         {"CODPRODSERV", Tipo::Chave},      {"QTE_REGS", Tipo::Contagem},
    {"QTE_INICIAL", Tipo::Quantidade}, {"QTE_ENT_ANT", Tipo::Quantidade}, {"QTE_SAI_ANT", Tipo::Quantidade},
    {"QTE_ENTRADAS", Tipo::Quantidade}, {"QTE_SAIDAS", Tipo::Quantidade}, {"QTE_FINAL", Tipo::Quantidade},
    {"VLR_INICIAL", Tipo::Valor},      {"VLR_ENT_ANT", Tipo::Valor},      {"VLR_ENTRADAS", Tipo::Valor},
    {"VLR_FINAL", Tipo::Valor},        {"VLR_FATURAMENTO", Tipo::Valor}};

// Adds the two keys and the row count to the sums of one source and returns the branch unwritten;
// its SQL lines appear when the function is called with a list. The lambda copies fonte and
// valores because it outlives this call. The 2 is the number of key columns heading kUniaoItens,
// the same number given to Soma in TotaisPorProduto.
Branch RamoItens(const Fonte& fonte, const QString& estab, const QString& produto,
                 QHash<QString, QString> valores) {
    valores.insert(QStringLiteral("CODESTAB"), estab);
    valores.insert(QStringLiteral("CODPRODSERV"), produto);
    valores.insert(QStringLiteral("QTE_REGS"), QStringLiteral("COUNT(*)"));
    return [fonte, valores](QStringList& l) { Ramo(l, kUniaoItens, valores, fonte, 2); };
}

// The stock counted on one day. The column names come from the caller, so the same sums serve as
// opening stock (QTE_INICIAL, VLR_INICIAL) or as closing stock (QTE_FINAL, VLR_FINAL). The names
// must exist in kUniaoItens.
Branch InventarioItens(const QDate& dia, const char* qte, const char* vlr) {
    return RamoItens(Inventario(dia), QStringLiteral("A.CODESTAB"), QStringLiteral("A.CODPRODSERV"),
                     {{QLatin1String(qte), Somado(Q("A.QUANTIDADE"))}, {QLatin1String(vlr), Somado(V("A.VALOR"))}});
}
// Entries between two days, used for the period itself and, under the _ANT names, for the window
// before it. The establishment comes from C.CODIGOESTAB here, not from the item as in the
// inventory.
Branch EntradasItens(const QDate& ini, const QDate& fim, const char* qte, const char* vlr) {
    return RamoItens(Entradas(ini, fim), QStringLiteral("C.CODIGOESTAB"), QStringLiteral("A.CODPRODSERV"),
                     {{QLatin1String(qte), Somado(Q("A.QUANTIDADE"))}, {QLatin1String(vlr), Somado(V("A.VALORPRODUTO"))}});
}
// Exits between two days. Their sale value is wanted for the period alone; the exits of the
// previous window are valued at cost in TotaisPorProduto, so that call passes faturamento as
// false.
Branch SaidasItens(const QDate& ini, const QDate& fim, const char* qte, bool faturamento) {
    QHash<QString, QString> v{{QLatin1String(qte), Somado(Q("A.QUANTIDADE"))}};
    if (faturamento) v.insert(QStringLiteral("VLR_FATURAMENTO"), Somado(V("A.VALORPRODUTO")));
    return RamoItens(Saidas(ini, fim, false), QStringLiteral("C.CODIGOESTAB"), QStringLiteral("A.CODPRODSERV"), v);
}
// Coupons feed the same QTE_SAIDAS and VLR_FATURAMENTO as SaidasItens, so both kinds of exit add
// up: 30 units from that branch and 12 from coupons give 42. The product key is the expression of
// CodigoCupomSql(), not the raw code of the item.
Branch CuponsItens(const QDate& ini, const QDate& fim) {
    return RamoItens(Cupons(ini, fim), QStringLiteral("E.CODESTAB"), CodigoCupomSql(),
                     {{QStringLiteral("QTE_SAIDAS"), Somado(Q("A.QUANTIDADE"))},
                      {QStringLiteral("VLR_FATURAMENTO"), Somado(V("A.VLRTOTLIQ"))}});
}

// The stock flag and omission conditions of a survey per product.
QString Condicoes(const QStringList& partes) {
    // Empty parts are dropped and the others put in parentheses, so an OR inside one part cannot
    // swallow its neighbour: "a OR b" and "c" become "(a OR b) AND (c)". With nothing but empty
    // parts the result is empty, and the caller must then leave out the WHERE.
    QStringList c;
    for (const QString& p : partes)
        if (!p.isEmpty()) c << QLatin1Char('(') + p + QLatin1Char(')');
    return c.join(QStringLiteral(" AND "));
}

// The survey per establishment and product over the summed union: unit
// costs (of the period, and of the previous window), then the result
// columns joined to the register.
void TotaisPorProduto(QStringList& l, const std::vector<Branch>& ramos, bool completo, const QString& estoque,
                      int opcao) {
    // The cost of the period pools the opening stock with the entries: 10 units worth 100.00 plus
    // 30 units worth 340.00 give 440.00 / 40 = 11.00 a unit. The previous window has its own cost,
    // custoAnt, which pools the same opening stock with the entries of that window.
    const QString custo = regras::CustoUnitarioSql(QStringLiteral("S.VLR_INICIAL + S.VLR_ENTRADAS"),
                                                   QStringLiteral("S.QTE_INICIAL + S.QTE_ENTRADAS"));
    const QString custoAnt = regras::CustoUnitarioSql(QStringLiteral("S.VLR_INICIAL + S.VLR_ENT_ANT"),
                                                      QStringLiteral("S.QTE_INICIAL + S.QTE_ENT_ANT"));
    // Level 3: the summed movement with its costs.
    QStringList m;
    // The costs are worked out at this inner level so that the outer select can use CUSTO_SAIDAS
    // and VLR_SDOANT as plain columns. VLR_SDOANT is the value of the previous entries less the
    // previous exits at custoAnt: with entries of 340.00, 20 units out and a cost of 11.00, it is
    // 340.00 - 220.00 = 120.00.
    m << QStringLiteral("S.CODESTAB") << QStringLiteral("S.CODPRODSERV") << QStringLiteral("S.QTE_REGS")
      << QStringLiteral("S.QTE_INICIAL") << QStringLiteral("S.QTE_ENTRADAS") << QStringLiteral("S.QTE_SAIDAS")
      << QStringLiteral("S.QTE_FINAL") << QStringLiteral("S.VLR_INICIAL") << QStringLiteral("S.VLR_ENTRADAS")
      << QStringLiteral("S.VLR_FINAL") << QStringLiteral("S.VLR_FATURAMENTO")
      << QStringLiteral("S.QTE_ENT_ANT - S.QTE_SAI_ANT QTE_SDOANT")
      << QStringLiteral("S.VLR_ENT_ANT - ") + regras::ValorAoCustoSql(QStringLiteral("S.QTE_SAI_ANT"), custoAnt) +
             QStringLiteral(" VLR_SDOANT")
      << regras::ValorAoCustoSql(QStringLiteral("S.QTE_SAIDAS"), custo) + QStringLiteral(" CUSTO_SAIDAS");

    // Kept as expression text because SQL does not let a select item or the WHERE refer to an
    // alias of the same level. The text is repeated for QTE_SALDO, QTE_DIFERENCA and the omission
    // filter, so the three agree. Example: 10 + 10 + 50 - 42 = 28, and a counted QTE_FINAL of 25
    // leaves a difference of 3.
    const QString saldo = completo ? QStringLiteral("M.QTE_INICIAL + M.QTE_SDOANT + M.QTE_ENTRADAS - M.QTE_SAIDAS")
                                   : QStringLiteral("M.QTE_INICIAL + M.QTE_ENTRADAS - M.QTE_SAIDAS");
    // The same balance in money. Exits leave at cost, not at their sale value, so that the result
    // can be compared with the inventory value VLR_FINAL.
    const QString vlrSaldo = completo
                                 ? QStringLiteral("M.VLR_INICIAL + M.VLR_SDOANT + M.VLR_ENTRADAS - M.CUSTO_SAIDAS")
                                 : QStringLiteral("M.VLR_INICIAL + M.VLR_ENTRADAS - M.CUSTO_SAIDAS");
    QStringList r;
    // The cast touches just the column shown; the join, the grouping and the default order go on
    // using the key as the union delivers it.
    r << (completo ? QStringLiteral("CAST(M.CODPRODSERV AS BIGINT) CODPRODSERV") : QStringLiteral("M.CODPRODSERV"))
      << QStringLiteral("M.QTE_INICIAL");
    if (completo) r << QStringLiteral("M.QTE_SDOANT");
    r << QStringLiteral("M.QTE_ENTRADAS");
    if (completo) r << QStringLiteral("M.QTE_INICIAL + M.QTE_ENTRADAS QTE_DISPONIVEL");
    r << QStringLiteral("M.QTE_SAIDAS") << saldo + QStringLiteral(" QTE_SALDO") << QStringLiteral("M.QTE_FINAL")
      << saldo + QStringLiteral(" - M.QTE_FINAL QTE_DIFERENCA") << QStringLiteral("P.DESCRICAO")
      << QStringLiteral("P.UNIDADE");
    if (completo) r << QStringLiteral("P.ESTOQUE");
    r << QStringLiteral("M.VLR_INICIAL");
    if (completo) r << QStringLiteral("M.VLR_SDOANT");
    r << QStringLiteral("M.VLR_ENTRADAS") << QStringLiteral("M.CUSTO_SAIDAS") << vlrSaldo + QStringLiteral(" VLR_SALDO")
      << QStringLiteral("M.VLR_FINAL") << vlrSaldo + QStringLiteral(" - M.VLR_FINAL VLR_DIFERENCA")
      << QStringLiteral("M.VLR_FATURAMENTO");
    if (completo) r << QStringLiteral("M.VLR_FATURAMENTO - M.CUSTO_SAIDAS VLR_LUCRO");
    r << QStringLiteral("M.QTE_REGS") << QStringLiteral("M.CODESTAB");

    // The statement is written from the outside in: result columns over M, movement with costs
    // over S, and innermost the summed union of the branches. Each level can name just the columns
    // of the level it encloses, so a new source column has to pass through m before r can use it.
    Selecao(l, r);
    l << QStringLiteral("FROM (");
    Selecao(l, m);
    l << QStringLiteral("FROM (");
    Soma(l, kUniaoItens, 2, QStringLiteral("U"), ramos);
    l << QStringLiteral(") S");
    l << QStringLiteral(") M");
    // A left join, so a product that moved but is absent from the register keeps its row, with a
    // null description and unit. An inner join would drop its quantities without notice.
    l << QStringLiteral("LEFT OUTER JOIN ") + AUD_11_CADPROD + QStringLiteral(" P ON P.CODIGO = M.CODPRODSERV");
    // The short surveys pass an empty stock condition, so the whole filter may be empty, and then
    // no WHERE is written.
    const QString condicao =
        Condicoes({estoque, regras::FiltroOmissaoSql(opcao, saldo, QStringLiteral("M.QTE_FINAL"))});
    if (!condicao.isEmpty()) l << QStringLiteral("WHERE ") + condicao;
}

// The common body of the two short surveys, which differ in the operation name alone. The lambda
// captures its arguments by reference, so it may run only while Consulta is executing, not later.
ui::DataSource* TotaisCurtos(Tdmarquivos& dm, const char* operacao, const QString& dataIni, const QString& dataFim,
                             int opcao, const QString& ordem) {
    return dm.Consulta(
        OperacaoErroRotina(operacao),
        [&](QStringList& l) {
            const Periodo p = PeriodoObrigatorio(dataIni, dataFim);
            OrdemDeColunas(ordem, kColunasCurtas);
            // Inventories of the first and last day enclose the movement between them. There is no
            // branch for the previous window or for the coupons, which is why completo is false
            // below.
            const std::vector<Branch> ramos = {InventarioItens(p.ini, "QTE_INICIAL", "VLR_INICIAL"),
                                               EntradasItens(p.ini, p.fim, "QTE_ENTRADAS", "VLR_ENTRADAS"),
                                               SaidasItens(p.ini, p.fim, "QTE_SAIDAS", true),
                                               InventarioItens(p.fim, "QTE_FINAL", "VLR_FINAL")};
            TotaisPorProduto(l, ramos, false, QString(), opcao);
        },
        ordem, QStringLiteral("ORDER BY M.CODPRODSERV"));
}

}  // namespace

// Tells the caller which coupon items CuponsSemCodigo selects for the period. A null pointer means
// the caller does not want the count, and no query is run. Otherwise the result is reset before
// the reading, so a reused structure does not add to an earlier survey. The operation name is that
// of the survey, so failures are reported under it.
void Tdmarquivos::ContaCuponsIgnorados(const char* operacao, const QString& dataIni, const QString& dataFim,
                                       ItensCupomIgnorados* ignorados) {
    if (!ignorados) return;
    *ignorados = ItensCupomIgnorados();
    Leitura(
        OperacaoErroRotina(operacao),
        [&](QStringList& l) {
            const Periodo p = PeriodoObrigatorio(dataIni, dataFim);
            const Fonte f = CuponsSemCodigo(p.ini, p.fim);
            l << QStringLiteral("SELECT A.CODPRODSERV, COUNT(*) QTE") << f.de;
            l << QStringLiteral("WHERE ") + f.onde.join(QStringLiteral(" AND "));
            l << QStringLiteral("GROUP BY A.CODPRODSERV") << QStringLiteral("ORDER BY A.CODPRODSERV");
        },
        [ignorados](fb::Query& q) {
            // There is one row per distinct code: 3 items of one code and 2 of another make
            // Quantidade 5 and add two entries to Codigos.
            for (; !q.Eof(); q.Next()) {
                ignorados->Quantidade += q.FieldByName(QStringLiteral("QTE")).AsInteger();
                ignorados->Codigos << q.FieldByName(QStringLiteral("CODPRODSERV")).AsString();
            }
        });
}

// The full survey per establishment and product: it chooses the opening day, adds the previous
// window when there is one, includes the coupons and filters by the stock flag. It returns the
// open list; the ignored coupon items are counted by a second query.
ui::DataSource* Tdmarquivos::AudEstoqueTotaisItens(bool ComEstoque, const QString& DataIni, const QString& DataFim,
                                                   int OpcaoExibicao, int TipoEstInicial, const QString& Ordem,
                                                   ItensCupomIgnorados* ignorados) {
    // Refused before any query is opened. The choice of the opening day below has no branch for
    // other values and would treat them like 1.
    if (TipoEstInicial < 0 || TipoEstInicial > 2)
        throw ErroConsulta(QStringLiteral("TipoEstInicial não previsto (") + QString::number(TipoEstInicial) +
                           QLatin1Char(')'));
    consulta::Operacao op = OperacaoErroRotina("AudEstoqueTotaisItens");
    op.salva = {QStringLiteral("AudEstoqueTotaisItens.txt"), consulta::Pasta::TextosSql, true};
    ui::DataSource* ds = Consulta(
        op,
        [&](QStringList& l) {
            const Periodo p = PeriodoObrigatorio(DataIni, DataFim);
            OrdemDeColunas(Ordem, kColunasItens);
            QDate abertura = p.ini;
            // For a period starting on 15 March 2023 the opening day is 1 January 2023 for type 0,
            // 15 March for type 1 and 28 February for type 2. Type 2 thus falls before the start
            // whatever the date, while type 0 coincides with it when the period starts on 1
            // January.
            if (TipoEstInicial == 0) abertura = QDate(p.ini.year(), 1, 1);
            if (TipoEstInicial == 2) abertura = QDate(p.ini.year(), p.ini.month(), 1).addDays(-1);
            std::vector<Branch> ramos = {InventarioItens(abertura, "QTE_INICIAL", "VLR_INICIAL")};
            // The previous movement: from the opening day to the day before the start.
            if (abertura < p.ini) {
                // Ending the window one day before the start keeps the movement of the first day
                // from being counted both as previous and as current.
                const QDate ultimo = p.ini.addDays(-1);
                ramos.push_back(EntradasItens(abertura, ultimo, "QTE_ENT_ANT", "VLR_ENT_ANT"));
                ramos.push_back(SaidasItens(abertura, ultimo, "QTE_SAI_ANT", false));
            }
            ramos.push_back(EntradasItens(p.ini, p.fim, "QTE_ENTRADAS", "VLR_ENTRADAS"));
            ramos.push_back(SaidasItens(p.ini, p.fim, "QTE_SAIDAS", true));
            ramos.push_back(CuponsItens(p.ini, p.fim));
            ramos.push_back(InventarioItens(p.fim, "QTE_FINAL", "VLR_FINAL"));
            // With stock, a null flag counts as 'S', which also keeps products missing from the
            // register, whose joined columns are null. Without stock, just an explicit 'N' passes,
            // since comparing a null yields no match.
            const QString estoque = ComEstoque ? QStringLiteral("UPPER(COALESCE(P.ESTOQUE, 'S')) = 'S'")
                                               : QStringLiteral("UPPER(P.ESTOQUE) = 'N'");
            TotaisPorProduto(l, ramos, true, estoque, OpcaoExibicao);
        },
        Ordem, QStringLiteral("ORDER BY M.CODPRODSERV"));
    // The list is already open at this point. If the count fails the caller never receives ds, so
    // it is closed here and the original exception goes on unchanged.
    try {
        ContaCuponsIgnorados("AudEstoqueTotaisItens", DataIni, DataFim, ignorados);
    } catch (...) {
        FechaQueryGenerico(ds);
        throw;
    }
    return ds;
}

// The rows are per establishment and product, as TotaisCurtos builds them; no category takes part
// in the grouping.
ui::DataSource* Tdmarquivos::AudEstoqueTotaisCategorias(const QString& DataIni, const QString& DataFim,
                                                        int OpcaoExibicao, const QString& Ordem) {
    return TotaisCurtos(*this, "AudEstoqueTotaisCategorias", DataIni, DataFim, OpcaoExibicao, Ordem);
}

// Gives the same rows as AudEstoqueTotaisCategorias for equal arguments, under its own operation
// name.
ui::DataSource* Tdmarquivos::AudEstoqueTotaisSubGrupos(const QString& DataIni, const QString& DataFim,
                                                       int OpcaoExibicao, const QString& Ordem) {
    return TotaisCurtos(*this, "AudEstoqueTotaisSubGrupos", DataIni, DataFim, OpcaoExibicao, Ordem);
}

// ----------------------------------------------------------- per sub-subgroup

namespace {

// The subgroup code is the single key, hence the 1 passed to Ramo and Soma. With no establishment
// column, the movement of different establishments falls into one row.
const std::vector<Coluna> kUniaoSubSub = {{"COD_SUBGRUPO", Tipo::Inteiro}, {"QTE_INI", Tipo::Quantidade},
                                          {"VLR_INI", Tipo::Valor},        {"QTE_ENT", Tipo::Quantidade},
                                          {"VLR_ENT", Tipo::Valor},        {"QTE_SAI", Tipo::Quantidade},
                                          {"VLR_FAT", Tipo::Valor},        {"QTE_FIM", Tipo::Quantidade},
                                          {"VLR_FIM", Tipo::Valor}};

// Brings in the register to turn a product into its subgroup code. The source is taken by value
// because the join is appended to it. The left join gathers products unknown to the register under
// a null code instead of losing their movement. The alias B is taken by this join, so a source
// must not use it already.
Branch RamoSubSub(Fonte fonte, const QString& produto, QHash<QString, QString> valores) {
    fonte.de << QStringLiteral("LEFT OUTER JOIN ") + AUD_11_CADPROD + QStringLiteral(" B ON B.CODIGO = ") + produto;
    valores.insert(QStringLiteral("COD_SUBGRUPO"), QStringLiteral("B.COD_SUBGRUPO"));
    return [fonte, valores](QStringList& l) { Ramo(l, kUniaoSubSub, valores, fonte, 1); };
}

}  // namespace


// The survey per subgroup code, with coupons but without a previous window: the opening stock is
// the inventory of the first day itself.
ui::DataSource* Tdmarquivos::AudEstqTotSubSubGrupos(const QString& DataIni, const QString& DataFim, int OpcaoExibicao,
                                                    const QString& Ordem, ItensCupomIgnorados* ignorados) {
    consulta::Operacao op = OperacaoErroRotina("AudEstqTotSubSubGrupos");
    op.salva = {QStringLiteral("AudEstqTotSubSubGrupos.txt"), consulta::Pasta::TextosSql, true};
    ui::DataSource* ds = Consulta(
        op,
        [&](QStringList& l) {
            const Periodo p = PeriodoObrigatorio(DataIni, DataFim);
            OrdemDeColunas(Ordem, kColunasSubSub);
            const QString produto = QStringLiteral("A.CODPRODSERV");
            // Exits and coupons share QTE_SAI and VLR_FAT and are added together by Soma; the two
            // inventories differ in their day and target columns.
            const std::vector<Branch> ramos = {
                RamoSubSub(Inventario(p.ini), produto,
                           {{"QTE_INI", Somado(Q("A.QUANTIDADE"))}, {"VLR_INI", Somado(ValorInventarioSub())}}),
                RamoSubSub(Entradas(p.ini, p.fim), produto,
                           {{"QTE_ENT", Somado(Q("A.QUANTIDADE"))}, {"VLR_ENT", Somado(ValorEntradaSub())}}),
                RamoSubSub(Saidas(p.ini, p.fim, true), produto,
                           {{"QTE_SAI", Somado(Q("A.QUANTIDADE"))}, {"VLR_FAT", Somado(ValorSaidaSub())}}),
                RamoSubSub(Cupons(p.ini, p.fim), CodigoCupomSql(),
                           {{"QTE_SAI", Somado(Q("A.QUANTIDADE"))}, {"VLR_FAT", Somado(V("A.VLRTOTLIQ"))}}),
                RamoSubSub(Inventario(p.fim), produto,
                           {{"QTE_FIM", Somado(Q("A.QUANTIDADE"))}, {"VLR_FIM", Somado(ValorInventarioSub())}}),
            };
            // The cost is pooled over the products of the subgroup, so it can differ from the sum
            // of their own costs. With 10 units worth 10.00 and 10 worth 90.00 the unit cost is
            // 100.00 / 20 = 5.00, and 4 units sold of the cheaper product cost 20.00 here against
            // 4.00 in a survey per product.
            const QString custo =
                regras::CustoUnitarioSql(QStringLiteral("S.VLR_INI + S.VLR_ENT"), QStringLiteral("S.QTE_INI + S.QTE_ENT"));
            const QString saldo = QStringLiteral("M.QTE_INI + M.QTE_ENT - M.QTE_SAI");
            const QString vlrSaldo = QStringLiteral("M.VLR_INI + M.VLR_ENT - M.CUSTO_SAI");
            Selecao(l, {QStringLiteral("M.COD_SUBGRUPO"), QStringLiteral("G.DESCRICAO"), QStringLiteral("M.QTE_INI"),
                        QStringLiteral("M.QTE_ENT"), QStringLiteral("M.QTE_INI + M.QTE_ENT QTE_DISPONIVEL"),
                        QStringLiteral("M.QTE_SAI"), saldo + QStringLiteral(" QTE_SDO"), QStringLiteral("M.QTE_FIM"),
                        saldo + QStringLiteral(" - M.QTE_FIM QTE_DIFERENCA"), QStringLiteral("M.VLR_INI"),
                        QStringLiteral("M.VLR_ENT"), QStringLiteral("M.VLR_INI + M.VLR_ENT VLR_DISPONIVEL"),
                        QStringLiteral("M.CUSTO_UNIT_PERIODO"), QStringLiteral("M.CUSTO_SAI"),
                        QStringLiteral("M.VLR_FAT"), vlrSaldo + QStringLiteral(" VLR_SDO"), QStringLiteral("M.VLR_FIM"),
                        vlrSaldo + QStringLiteral(" - M.VLR_FIM VLR_DIFERENCA"),
                        QStringLiteral("M.VLR_FAT - M.CUSTO_SAI VLR_LUCRO_BRUTO")});
            l << QStringLiteral("FROM (");
            // The cost expression is written out again inside CUSTO_SAI because the alias
            // CUSTO_UNIT_PERIODO cannot be used at the level that defines it.
            Selecao(l, {QStringLiteral("S.*"), custo + QStringLiteral(" CUSTO_UNIT_PERIODO"),
                        regras::ValorAoCustoSql(QStringLiteral("S.QTE_SAI"), custo) + QStringLiteral(" CUSTO_SAI")});
            l << QStringLiteral("FROM (");
            Soma(l, kUniaoSubSub, 1, QStringLiteral("U"), ramos);
            l << QStringLiteral(") S") << QStringLiteral(") M");
            l << QStringLiteral("LEFT OUTER JOIN ") + AUD_112PROD_SUBSUBGR +
                     QStringLiteral(" G ON G.CODIGO = M.COD_SUBGRUPO");
            // The flag tested is that of the subgroup, not of the product. The COALESCE keeps the
            // row with a null code, which finds no match in G. This first condition is never
            // empty, so the WHERE can be written without a check.
            l << QStringLiteral("WHERE ") +
                     Condicoes({QStringLiteral("UPPER(COALESCE(G.ESTOQUE, 'S')) = 'S'"),
                                regras::FiltroOmissaoSql(OpcaoExibicao, saldo, QStringLiteral("M.QTE_FIM"))});
        },
        Ordem, QStringLiteral("ORDER BY M.COD_SUBGRUPO"));
    // As in AudEstoqueTotaisItens, a failed count closes the list before the exception leaves.
    try {
        ContaCuponsIgnorados("AudEstqTotSubSubGrupos", DataIni, DataFim, ignorados);
    } catch (...) {
        FechaQueryGenerico(ds);
        throw;
    }
    return ds;
}
