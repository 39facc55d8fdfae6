// Query operations of the application module over its smaller registers (UFs,
// municipalities, annex dividers), the parties of the flat-layout NF-e notes,
// the item lines of the audit-system reports, the saved grid layouts, the
// catalogue rows of a table's key objects, row counts and the rewrite of
// PARAMETROS.
//
// Every listing runs in the module's query frame: years, months and codes
// enter the SQL only as checked whole numbers, texts as literals, a table
// named by a caller only when the database holds it, and a failure gives its
// pair back before it is reported in the operation's own form.

#include "db/query/Tdmarquivosapl.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "common/RotinasConsulta.h"
#include "db/query/TdmarquivosaplFormas.h"
#include "records/TListaParamBrevanton.h"
#include "ui/DBGrid.h"

using consulta::InteiroSql;
using consulta::NumeroTextoSeguro;
using consulta::Selecao;
using Rotinasgerais::TrataStringFirebird;
using namespace Geralbrevanton;
using namespace aplformas;

namespace {

const QString kZx001Notas = QStringLiteral("ZX001_NOTAS");
// The item listings and all their totals read this one table, so a total and the lines behind it
// come from the same rows.
const QString kAx001ItemsMov = QStringLiteral("AX001_ITEMS_MOV");

// Every column of a table, in its order.
void Tudo(QStringList& l, const QString& tabela) { l << QStringLiteral("SELECT *") << QStringLiteral("FROM ") + tabela; }

}  // namespace

// ====================================== UFs, municipalities, annex dividers

ui::DataSource* Tdmarquivosapl::Aa_CsUfs(const QString& ordem) {
    // The application database's UF register (the same four columns as the
    // audit database's).
    return Consulta(consulta::OperacaoR(FormaA("Aa_CsUfs")), [&](QStringList& l) { Tudo(l, AA019_CAD_UFSAPL); },
                    ordem, QStringLiteral("ORDER BY SIGLA"));
}

ui::DataSource* Tdmarquivosapl::Aa_CsCadMunicipios(const QString& ordem) {
    return Consulta(consulta::OperacaoR(FormaA("Aa_CsCadMunicipios")),
                    [&](QStringList& l) { Tudo(l, AA_010CAD_MUNIC); }, ordem, QStringLiteral("ORDER BY NOME"));
}

// Gives one row per import code found among the municipalities, with the description, date and
// time of that import. The CODIGOIMP of a row is what Os_CsMuncipios takes to list the
// municipalities behind it.
ui::DataSource* Tdmarquivosapl::Os_CsAgrupaCodImpMuncip() {
    return Consulta(consulta::OperacaoR(FormaA("Os_CsAgrupaCodImpMuncip")), [&](QStringList& l) {
        // The columns of B are not part of the grouping, so SQL accepts them only inside an
        // aggregate. MAX serves for that and carries the import's value through.
        Selecao(l, {QStringLiteral("A.CODIGOIMP"), QStringLiteral("MAX( B.DESCRICAO ) DESCRICAO"),
                    QStringLiteral("MAX( B.DATA ) DATA"), QStringLiteral("MAX( B.HORA ) HORA")});
        l << QStringLiteral("FROM ") + OS_MUNICIPIOS + QStringLiteral(" A");
        // The outer join keeps import codes that have no row in OS_CADIMPORTA; they are listed
        // with null description, date and time.
        l << QStringLiteral("LEFT OUTER JOIN ") + OS_CADIMPORTA + QStringLiteral(" B");
        l << QStringLiteral("    ON ( B.CODIGO = A.CODIGOIMP )");
        l << QStringLiteral("GROUP BY A.CODIGOIMP");
        l << QStringLiteral("ORDER BY A.CODIGOIMP");
    });
}

ui::DataSource* Tdmarquivosapl::Os_CsMuncipios(const QString& ordem, const QString& codigoImp) {
    return Consulta(
        consulta::OperacaoR(FormaA("Os_CsMuncipios")),
        [&](QStringList& l) {
            Tudo(l, OS_MUNICIPIOS);
            l << QStringLiteral("WHERE CODIGOIMP = ") + InteiroSql(codigoImp);
        },
        ordem, QStringLiteral("ORDER BY NOME"));
}

ui::DataSource* Tdmarquivosapl::AbreDivAnexos(const QString& ordem) {
    return Consulta(consulta::OperacaoR(FormaA("AbreDivAnexos")), [&](QStringList& l) { Tudo(l, AA_021DIV_ANEXOS); },
                    ordem, QStringLiteral("ORDER BY TITULO"));
}

namespace {

// The parties of the notes, one side: the CNPJ and the greatest value of
// each column; a recipient has no trade name.
QString Partes(const char* cnpj, const QStringList& colunas) {
    // The names pair with colunas by position, so both sides must pass their columns in exactly
    // this order and never more than these fourteen. An entry added here needs its counterpart in
    // both calls and in the column list of XmlAbreEmitRemetAgrup.
    static const char* const nomes[] = {"IE",  "NOME", "FANT", "LGR", "NRO",  "CPL",   "BAIRRO",
                                        "CMUN", "XMUN", "UF",   "CEP", "CPAIS", "XPAIS", "FONE"};
    QStringList itens{QLatin1String(cnpj) + QStringLiteral(" CNPJ")};
    // For the issuer, position 1 turns EMIT_XNOME into "MAX( EMIT_XNOME ) NOME". The recipient's
    // empty text at position 2 becomes "NULL FANT", which keeps the two selects at the same number
    // of columns, as the union demands.
    for (int i = 0; i < colunas.size(); ++i)
        itens << (colunas.at(i).isEmpty() ? QStringLiteral("NULL")
                                          : QStringLiteral("MAX( ") + colunas.at(i) + QStringLiteral(" )")) +
                     QLatin1Char(' ') + QLatin1String(nomes[i]);
    // Each maximum is taken on its own, so one row may join values of several notes: notes with
    // ALFA, RUA B and BETA, RUA A give BETA, RUA B.
    return QStringLiteral("    SELECT ") + itens.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + kZx001Notas +
           QStringLiteral(" GROUP BY ") + QLatin1String(cnpj);
}

}  // namespace

// Lists the parties of the notes that the register AUD_04_EMIT_DESTIN lacks. The SQL is nested:
// Partes groups each side by CNPJ, the union is grouped by CNPJ again, and the result is joined to
// the register to keep what found no match.
ui::DataSource* Tdmarquivosapl::XmlAbreEmitRemetAgrup(const QString& ordem) {
    return Consulta(
        consulta::OperacaoR(FormaA("XmlAbreEmitRemetAgrup")),
        [&](QStringList& l) {
            // These must be the very names that Partes gives its columns, since the outer levels
            // refer to them by name.
            static const QStringList colunas{QStringLiteral("IE"),   QStringLiteral("NOME"),  QStringLiteral("FANT"),
                                             QStringLiteral("LGR"),  QStringLiteral("NRO"),   QStringLiteral("CPL"),
                                             QStringLiteral("BAIRRO"), QStringLiteral("CMUN"), QStringLiteral("XMUN"),
                                             QStringLiteral("UF"),   QStringLiteral("CEP"),   QStringLiteral("CPAIS"),
                                             QStringLiteral("XPAIS"), QStringLiteral("FONE")};
            // CNPJ_AUDIT is null in every row returned, because the last condition keeps only
            // parties without a register entry.
            QStringList saida{QStringLiteral("A1.CNPJ CNPJ_XML"), QStringLiteral("B1.CNPJ CNPJ_AUDIT")};
            QStringList maximos;
            // One loop fills both lists, so the outer select asks for exactly the columns that the
            // grouped select below provides.
            for (const QString& c : colunas) {
                saida << QStringLiteral("A1.") + c;
                maximos << QStringLiteral("MAX( ") + c + QStringLiteral(" ) ") + c;
            }
            Selecao(l, saida);
            l << QStringLiteral("FROM (");
            // The second grouping is needed because a company that is issuer in one note and
            // recipient in another arrives once from each side. MAX passes over nulls, so its
            // trade name from the issuer's side survives the recipient's NULL.
            l << QStringLiteral("  SELECT CNPJ, ") + maximos.join(QStringLiteral(", ")) + QStringLiteral(" FROM (");
            l << Partes("EMIT_CNPJ", {QStringLiteral("EMIT_IE"), QStringLiteral("EMIT_XNOME"),
                                      QStringLiteral("EMIT_XFANT"), QStringLiteral("ENDEREMIT_XLGR"),
                                      QStringLiteral("ENDEREMIT_NRO"), QStringLiteral("ENDEREMIT_XCPL"),
                                      QStringLiteral("ENDEREMIT_XBAIRRO"), QStringLiteral("ENDEREMIT_CMUN"),
                                      QStringLiteral("ENDEREMIT_XMUN"), QStringLiteral("ENDEREMIT_UF"),
                                      QStringLiteral("ENDEREMIT_CEP"), QStringLiteral("ENDEREMIT_CPAIS"),
                                      QStringLiteral("ENDEREMIT_XPAIS"), QStringLiteral("ENDEREMIT_FONE")});
            // Repeats can stay at this point, as the grouping by CNPJ that follows merges them; a
            // plain UNION would compare whole rows for nothing.
            l << QStringLiteral("    UNION ALL");
            l << Partes("DEST_CNPJ", {QStringLiteral("DEST_IE"), QStringLiteral("DEST_XNOME"), QString(),
                                      QStringLiteral("ENDERDEST_XLGR"), QStringLiteral("ENDERDEST_NRO"),
                                      QStringLiteral("ENDERDEST_XCPL"), QStringLiteral("ENDERDEST_XBAIRRO"),
                                      QStringLiteral("ENDERDEST_CMUN"), QStringLiteral("ENDERDEST_XMUN"),
                                      QStringLiteral("ENDERDEST_UF"), QStringLiteral("ENDERDEST_CEP"),
                                      QStringLiteral("ENDERDEST_CPAIS"), QStringLiteral("ENDERDEST_XPAIS"),
                                      QStringLiteral("ENDERDEST_FONE")});
            l << QStringLiteral("  ) P GROUP BY CNPJ");
            l << QStringLiteral(") A1");
            // The note's text CNPJ meets the register's number only when it
            // holds digits alone.
            l << QStringLiteral("LEFT OUTER JOIN ") + AUD_04_EMIT_DESTIN + QStringLiteral(" B1");
            // A CNPJ that is not made of digits alone finds no partner here, so its party stays in
            // the list as one not registered.
            l << QStringLiteral("    ON ( B1.CNPJ = ") + NumeroTextoSeguro(QStringLiteral("A1.CNPJ")) +
                     QStringLiteral(" )");
            // The test has to stand in the WHERE, after the outer join has filled the unmatched
            // rows with nulls. Inside the ON it would filter nothing out of A1.
            l << QStringLiteral("WHERE B1.CNPJ IS NULL");
        },
        ordem);
}

// ====================================== item lines of the audit-system reports

namespace {

// ItensVorn, TotaisPor and VornItensTotMensais all walk this list, so a column added here appears
// in the listings and in the totals, where it is named TOT_ plus its name. The order here is the
// order of the columns in the results.
const char* const kValoresItem[] = {"VLITEM",  "VLDESCONTO", "BCICMS",  "ALIQUTIL", "ICMSINF",  "BCICMSCOR",
                                    "REDBC",   "VLREDBC",    "ALIQCOR", "ICMSCALC", "DIFERENCA"};

// Marks the two percentage columns, which TotaisPor leaves out: lines at 18 and 12 would add up to
// 30, which is no rate. A new rate column in kValoresItem must be named here too.
bool Aliquota(const char* coluna) {
    return QLatin1String(coluna) == QLatin1String("ALIQUTIL") || QLatin1String(coluna) == QLatin1String("ALIQCOR");
}

// The item lines, all or of one key column's value, of one year and, with a
// year, of one month.
void ItensVorn(QStringList& l, const char* coluna, const QString& valor, const QString& ano, const QString& mes) {
    // The columns that identify the line come first, then the values of kValoresItem, then
    // CONTROLE.
    static const char* const todas[] = {"CODIGO",  "ID",     "FOLHA",      "DATA",   "CFOP",     "NUMDOC",
                                        "NCM",     "COD_PROD", "ITEM",     "DESCRICAO"};
    QStringList itens;
    for (const char* c : todas) itens << QStringLiteral("A.") + QLatin1String(c);
    for (const char* c : kValoresItem) itens << QStringLiteral("A.") + QLatin1String(c);
    itens << QStringLiteral("A.CONTROLE");
    Selecao(l, itens);
    l << QStringLiteral("FROM ") + kAx001ItemsMov + QStringLiteral(" A");
    QString filtro;
    // A null coluna means no key filter. The column name goes into the SQL as it stands, so it
    // must be a constant of the code and never a caller's text; the value goes in as a literal,
    // without the spaces around it.
    if (coluna)
        filtro = QStringLiteral("WHERE ") + QLatin1String(coluna) + QStringLiteral(" = ") +
                 TrataStringFirebird(valor.trimmed());
    // Opens the filter with WHERE or extends it with AND, depending on what is already there.
    // Without a key, year 2020 and month 3 give "WHERE EXTRACT( YEAR FROM A.DATA ) = 2020 AND
    // EXTRACT( MONTH FROM A.DATA ) = 3"; with a key, the year too is added with AND.
    auto junta = [&filtro](const QString& condicao) {
        filtro += (filtro.isEmpty() ? QStringLiteral("WHERE ") : QStringLiteral(" AND ")) + condicao;
    };
    // Once a year is asked for, lines without a date drop out, because the year of a null date is
    // null and equals nothing.
    if (!ano.isEmpty()) {
        junta(QStringLiteral("EXTRACT( YEAR FROM A.DATA ) = ") + InteiroSql(ano));
        // A month counts only with a year.
        if (!mes.isEmpty()) junta(QStringLiteral("EXTRACT( MONTH FROM A.DATA ) = ") + InteiroSql(mes));
    }
    // With neither key nor year there is no WHERE at all, and every item line is returned.
    if (!filtro.isEmpty()) l << filtro;
}

// The alias A is the one ItensVorn gives the table, so this order fits its listings but not the
// totals, whose SQL has no such alias.
const QString kOrdemCodigo = QStringLiteral("ORDER BY A.CODIGO");

// The totals per value of one column: the column, the line count and the
// sums of the value columns (the rates are not summed).
void TotaisPor(QStringList& l, const char* coluna) {
    // QUANT counts every line of the group, also those with null values, while the sums pass over
    // nulls. An average taken from the two is therefore per line and not per filled value.
    QStringList itens{QLatin1String(coluna), QStringLiteral("COUNT(*) QUANT")};
    for (const char* c : kValoresItem)
        if (!Aliquota(c))
            itens << QStringLiteral("SUM( ") + QLatin1String(c) + QStringLiteral(" ) TOT_") + QLatin1String(c);
    Selecao(l, itens);
    l << QStringLiteral("FROM ") + kAx001ItemsMov;
    // Lines whose column is null fall together into one row of their own.
    l << QStringLiteral("GROUP BY ") + QLatin1String(coluna);
}

}  // namespace

ui::DataSource* Tdmarquivosapl::CsMovVornItens(const QString& ano, const QString& mes, const QString& ordem) {
    return Consulta(consulta::OperacaoM(QStringLiteral("erro rotina Tdmarquivosapl::CsMovVornItens:")),
                    [&](QStringList& l) { ItensVorn(l, nullptr, QString(), ano, mes); }, ordem, kOrdemCodigo);
}

// The description must be equal to the line's, not merely contained in it. The values listed by
// VornItensTotPorProds fit, and they lead from a product's total to its lines.
ui::DataSource* Tdmarquivosapl::CsMovVornItensPorProduto(const QString& descricao, const QString& ano,
                                                         const QString& mes, const QString& ordem) {
    return Consulta(consulta::OperacaoM(QStringLiteral("erro rotina Tdmarquivosapl::CsMovVornItensPorProduto:")),
                    [&](QStringList& l) { ItensVorn(l, "DESCRICAO", descricao, ano, mes); }, ordem, kOrdemCodigo);
}

// The document number is compared as text, like the description, and so need not be a whole number
// as a key must. The rows of VornItensTotPorNunDoc supply fitting values.
ui::DataSource* Tdmarquivosapl::CsMovVornItensPorDocumento(const QString& numDoc, const QString& ano,
                                                           const QString& mes, const QString& ordem) {
    return Consulta(consulta::OperacaoM(QStringLiteral("erro rotina Tdmarquivosapl::CsMovVornItensPorDocumento:")),
                    [&](QStringList& l) { ItensVorn(l, "NUMDOC", numDoc, ano, mes); }, ordem, kOrdemCodigo);
}

ui::DataSource* Tdmarquivosapl::VornItensTotMensais(const QString& ordem) {
    return Consulta(
        consulta::OperacaoM(QStringLiteral("erro rotina Tdmarquivosapl::VornItensTotMensais:")),
        [&](QStringList& l) {
            // The outer and the inner select list are built side by side and must keep the same
            // names. The outer level turns ANO and MES into plain columns, which an order text can
            // then name.
            QStringList fora{QStringLiteral("ANO"), QStringLiteral("MES")};
            QStringList dentro{QStringLiteral("Extract( Year from DATA ) ANO"),
                               QStringLiteral("Extract( month from DATA ) MES")};
            // Unlike TotaisPor, this listing has a TOT_ column for every value column, the two
            // rates included.
            for (const char* c : kValoresItem) {
                fora << QStringLiteral("TOT_") + QLatin1String(c);
                dentro << QStringLiteral("SUM( ") + QLatin1String(c) + QStringLiteral(" ) TOT_") + QLatin1String(c);
            }
            Selecao(l, fora);
            l << QStringLiteral("FROM (");
            Selecao(l, dentro);
            l << QStringLiteral("FROM ") + kAx001ItemsMov;
            // The grouping repeats the two expressions of the select list, and they must stay
            // alike. Year and month together keep March 2019 apart from March 2020; lines without
            // a date form one row with both null.
            l << QStringLiteral("GROUP BY Extract( Year from DATA ), Extract( month from DATA )");
            l << QStringLiteral(")");
        },
        ordem, QStringLiteral("ORDER BY ANO, MES"));
}

ui::DataSource* Tdmarquivosapl::VornItensTotPorProds(const QString& ordem) {
    return Consulta(consulta::OperacaoM(FormaD("VornItensTotPorProds")),
                    [&](QStringList& l) { TotaisPor(l, "DESCRICAO"); }, ordem);
}

ui::DataSource* Tdmarquivosapl::VornItensTotPorNunDoc(const QString& ordem) {
    return Consulta(consulta::OperacaoM(FormaD("VornItensTotPorNunDoc")),
                    [&](QStringList& l) { TotaisPor(l, "NUMDOC"); }, ordem);
}

// ================================================================ grid layouts

ui::DataSource* Tdmarquivosapl::AaCadConfigGrid(const QString& nomeGrade) {
    return Consulta(consulta::OperacaoR(FormaA("AaCadConfigGrid")), [&](QStringList& l) {
        Tudo(l, AA005_CONFIG_GRID);
        // An empty grid name lists the saved layouts of all grids.
        if (!nomeGrade.isEmpty()) l << QStringLiteral("WHERE NOME_DBGRID = ") + TrataStringFirebird(nomeGrade);
        l << QStringLiteral("ORDER BY NOME_DBGRID");
    });
}

ui::DataSource* Tdmarquivosapl::AaAbre_CFG_GRID_DT(const QString& codGrid, bool soVisiveis, const QString& ordem) {
    return Consulta(
        consulta::OperacaoR(FormaA("AaAbre_CFG_GRID_DT")),
        [&](QStringList& l) {
            Tudo(l, AA006_CFG_GRID_DT);
            l << QStringLiteral("WHERE COD_GRID = ") + InteiroSql(codGrid);
            // Besides the hidden columns this also drops those whose USU_VISIVEL is null, since a
            // comparison with null is never true.
            if (soVisiveis) l << QStringLiteral("AND USU_VISIVEL <> 0");
        },
        ordem, QStringLiteral("ORDER BY USU_POSICAO"));
}

// Gives the visible columns of the layout in force for a grid, found by the grid's name.
// AplicaCfgGridUsuario reads its rows.
ui::DataSource* Tdmarquivosapl::AaAbreUltimoCfgGridDt(const QString& nomeGrade) {
    return Consulta(consulta::OperacaoR(FormaA("AaAbreUltimoCfgGridDt")), [&](QStringList& l) {
        l << QStringLiteral("SELECT ") << QStringLiteral("A.*, B.*");
        l << QStringLiteral("FROM ") + AA006_CFG_GRID_DT + QStringLiteral(" A");
        // The conditions on B below reject column rows without a layout, so in effect this works
        // as an inner join.
        l << QStringLiteral("LEFT OUTER JOIN ") + AA005_CONFIG_GRID + QStringLiteral(" B");
        l << QStringLiteral("    ON( B.CODIGO = A.COD_GRID ) ");
        l << QStringLiteral("WHERE B.NOME_DBGRID = ") + TrataStringFirebird(nomeGrade);
        l << QStringLiteral("AND A.USU_VISIVEL <> 0 ");
        // The layout is picked by this mark, not by the greatest code or a date. If several
        // layouts of one grid carry it, the columns of all of them come back mixed by position, so
        // one per grid should hold it. Columns with the same position follow their CODIGO.
        l << QStringLiteral("AND B.CONTROLE = 1");
        // The columns come in the order the user gave them.
        l << QStringLiteral("ORDER BY A.USU_POSICAO, A.CODIGO");
    });
}

// The columns go into the module's member ColunasGridGuardadas. AplicaCfgGridUsuario does not use
// that list; it builds its own from the database.
bool Tdmarquivosapl::GuardaColunasGrid(ui::DBGrid* grade) { return ColunasGridGuardadas.LeColunasGrid(grade); }

// Reads the saved layout into a list, closes the query and then applies the list to the grid. The
// grid must not be null, and its object name must equal the NOME_DBGRID of its layout. The result
// is true even when no layout was found, so it says nothing about that; failures come as
// exceptions.
bool Tdmarquivosapl::AplicaCfgGridUsuario(ui::DBGrid* grade) {
    ui::DataSource* ds = AaAbreUltimoCfgGridDt(grade->objectName());
    TListaColGrid colunas;
    try {
        fb::Query& q = *ds->DataSet();
        // A grid may have no data set or a closed one, and then its fields cannot be checked:
        // every saved column is taken as it is.
        const fb::Query* dados = grade->DataSet();
        const bool conhecidos = dados && dados->Active();
        for (q.First(); !q.Eof(); q.Next()) {
            TInfColDbGrid c;
            // The name is trimmed so that padding from the table does not spoil the field lookup.
            c.QRY_NOME_CPO = q.FieldByName(QStringLiteral("QRY_NOME_CPO")).AsString().trimmed();
            // A field the grid's data lacks would be an empty column.
            if (conhecidos) {
                bool achou = false;
                // The answer is taken from achou and not from the returned field. A column that is
                // missing is skipped, and the loop still moves on to the next row.
                dados->FindField(c.QRY_NOME_CPO, &achou);
                if (!achou) continue;
            }
            c.USU_TITULO = q.FieldByName(QStringLiteral("USU_TITULO")).AsString();
            c.USU_LARGURA = q.FieldByName(QStringLiteral("USU_LARGURA")).AsInteger();
            c.USU_ALINHAMENTO = q.FieldByName(QStringLiteral("USU_ALINHAMENTO")).AsInteger();
            c.USU_VISIVEL = q.FieldByName(QStringLiteral("USU_VISIVEL")).AsInteger();
            colunas.Adiciona(c);
        }
    } catch (...) {
        // The data source was opened by this method, so it must be closed on this path too. The
        // bare throw then passes the first error on unchanged.
        FechaQueryGenerico(ds);
        throw;
    }
    // The list holds copies of all values, so the query can be closed before the grid is touched,
    // and an error while applying the layout leaves nothing open.
    FechaQueryGenerico(ds);
    colunas.AplicaNaGrade(grade);
    return true;
}

// ==================================== system tables, counts and parameters

ui::DataSource* Tdmarquivosapl::SysAbreGenTabela(const QString& tabela) {
    // Looks for the table's generator in Firebird's catalogue: one row when it exists, an empty
    // listing when not. The comparison is exact, and Firebird stores names written without quotes
    // in capitals, so NomeGenerator must give the name in that form.
    return Consulta(consulta::OperacaoR(FormaA("SysAbreGenTabela")), [&](QStringList& l) {
        l << QStringLiteral("SELECT") << QStringLiteral("*") << QStringLiteral("FROM RDB$GENERATORS");
        l << QStringLiteral("WHERE RDB$GENERATOR_NAME = ") +
                 TrataStringFirebird(Rotinasfirebird::NomeGenerator(tabela));
    });
}

ui::DataSource* Tdmarquivosapl::SysAbreProcTabela(const QString& tabela) {
    // The same check for the procedure that belongs to the table's generator, with its name from
    // NomeProcedureGenerator.
    return Consulta(consulta::OperacaoR(FormaA("SysAbreProcTabela")), [&](QStringList& l) {
        l << QStringLiteral("SELECT") << QStringLiteral("*") << QStringLiteral("FROM RDB$PROCEDURES");
        l << QStringLiteral("WHERE RDB$PROCEDURE_NAME = ") +
                 TrataStringFirebird(Rotinasfirebird::NomeProcedureGenerator(tabela));
    });
}

ui::DataSource* Tdmarquivosapl::AudAbreNCMAntecipar(const QString& ordem) {
    return Consulta(consulta::OperacaoM(FormaCLf("AudAbreNCMAntecipar")),
                    [&](QStringList& l) { Tudo(l, AA0380_NCMS_ANTECIPA); }, ordem, QStringLiteral("ORDER BY CODIGO"));
}

int Tdmarquivosapl::QtdeRegistrosTabela(const QString& tabela) {
    int n = 0;
    Leitura(
        consulta::OperacaoU(),
        [&](QStringList& l) {
            // A table name is an identifier and can be neither a text literal nor a parameter, so
            // it has to be checked before it is joined into the SQL.
            l << QStringLiteral("SELECT count(*) FROM ") + consulta::TabelaDoBanco(*db_, tabela);
        },
        [&](fb::Query& q) { n = q.Fields(0).AsInteger(); });
    return n;
}

// Adds up the rows of the six NCM levels, from sections to subitems, with one query per table. A
// result of 0 means that all six are empty; any other number does not show which of them are
// filled.
int Tdmarquivosapl::QtdeRegistrosTabelasNcm() {
    int total = 0;
    for (const QString& t : {AA0120NCM_SECOES, AA0121NCM_CAPITULOS, AA0122NCM_POSICOES, AA0123NCM_SUBPOSICOES,
                             AA0124NCM_ITENS, AA0125NCM_SUBITENS})
        total += QtdeRegistrosTabela(t);
    return total;
}

void Tdmarquivosapl::SalvaParamNovoFormato() {
    try {
        // By key in one unit of work: the names of the list get the list's
        // rows, rows another connection wrote meanwhile under other names
        // stay, and a failure leaves the table as it was.
        ParametrosApl.GravaNaTabela(ibsql());
    } catch (const std::exception& e) {
        // This operation writes and does not pass through Consulta or Leitura, so it puts its own
        // name before the error text here. Exceptions not derived from std::exception pass through
        // as they are.
        throw consulta::ErroConsulta(QStringLiteral("ERRO ROTINA Tdmarquivosapl::SalvaParamNovoFormato\n") +
                                     consulta::TextoDoErro(e));
    }
}
