// The purchases of the audited establishment (entry notes) against its
// receipts from sales (exit notes and ECF coupons): totals per year, month
// and day, and the documents of one day.
//
// Every totals statement is a union of one grouped branch per source, each
// filling its own columns and 0 in the others, summed per period and then
// given its differences.

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "db/query/NotasEntradaSql.h"
#include "common/RotinasConsulta.h"
#include "db/query/Tdmarquivos.h"
#include "fb/Catalog.h"

#include <vector>

using consulta::InteiroSql;
using consulta::OperacaoM;
using consulta::OperacaoR;
using consulta::Selecao;
using namespace Geralbrevanton;

namespace {

// The ECF coupons of the memory-dump store (created by its import in the
// audit database file).
const QString kEcfCupons = QStringLiteral("A114_REGE14");

// Tells Valores which of the three column groups a branch fills.
enum class Fonte { Entradas, Saidas, Ecf };

// Where a source's rows come from, the date that places them and their
// amount.
struct Origem {
    // Compared with the column list in Valores; two origins with the same value would add up in
    // the same column.
    Fonte fonte;
    QStringList de;  // FROM and joins
    // Used for the grouping as well as for the year and month restrictions, so a row is shown in
    // the period by which it was selected.
    QString data;
    QString valor;
    QString filtro;  // always applied (empty: none)
};

// Entry notes at every level by their confirmed entry date, so that a
// year's row is the sum of its months and days, and a day's row the sum of
// the notes confirmed on it.
Origem Entradas() {
    // A note without a confirmed date falls under a null year in the yearly totals. It is left out
    // where a year is given, since a null date matches none.
    return {Fonte::Entradas, {QStringLiteral("FROM ") + AUD_ENT000_NOTAS + QStringLiteral(" A")},
            QStringLiteral("A.DATAENT_CONFIRM"), QStringLiteral("A.VLRTOTNOTA"), QString()};
}
Origem Saidas() {
    // Exit notes are placed by their issue date, the same column by which Aud_SaidasDeDetermDia
    // selects.
    return {Fonte::Saidas, {QStringLiteral("FROM ") + AUD_SAI000_NOTAS + QStringLiteral(" A")},
            QStringLiteral("A.DATAEMISSAO"), QStringLiteral("A.VLRTOTNOTA"), QString()};
}
// A cancelled coupon is no sale.
Origem Ecf() {
    // A null cancel flag becomes an empty text and the coupon counts; without the COALESCE the
    // comparison would be unknown and the row would drop out.
    return {Fonte::Ecf, {QStringLiteral("FROM ") + kEcfCupons + QStringLiteral(" A")}, QStringLiteral("A.DATAINIEMISSAO"),
            QStringLiteral("A.TOTLIQUIDO / 100"), QStringLiteral("COALESCE(TRIM(A.INDICACANCELA), '') <> 'S'")};
}

// The period a totals statement groups by.
enum class Periodo { Ano, Mes, Dia };

// The key names, in the same order and number as the expressions of ExpressoesPeriodo, because
// Ramo pairs the two lists by index. A new period needs a case in both.
QStringList NomesPeriodo(Periodo p) {
    switch (p) {
        case Periodo::Ano: return {QStringLiteral("ANO")};
        case Periodo::Mes: return {QStringLiteral("ANO"), QStringLiteral("MES")};
        case Periodo::Dia: return {QStringLiteral("DATA")};
    }
    // Not reached for the three periods; it only gives the function a result after the switch.
    return {};
}

// Returned without aliases, so that Ramo can use the same text in the select list, where it adds
// the names, and in the GROUP BY, where an alias clause is not allowed.
QStringList ExpressoesPeriodo(Periodo p, const QString& data) {
    const QString ano = QStringLiteral("EXTRACT(YEAR FROM ") + data + QLatin1Char(')');
    switch (p) {
        case Periodo::Ano: return {ano};
        case Periodo::Mes: return {ano, QStringLiteral("EXTRACT(MONTH FROM ") + data + QLatin1Char(')')};
        case Periodo::Dia: return {data};
    }
    return {};
}

struct Totais {
    Periodo periodo;
    // Must be true when the output columns of MontaTotais name a QTE_ column, for those exist in
    // the inner levels only then.
    bool contagens;   // QTE_ENTRADAS, QTE_SAIDAS, QTE_ECF
    // Put into the SQL text as they stand, not bound as parameters, so callers pass the result of
    // InteiroSql and not the raw argument.
    QString ano, mes;  // validated numbers restricting the dates (empty: none)
};

// The value columns of a branch: this source's sum (and count) in its
// place, 0 in the others.
QStringList Valores(const Totais& t, const Origem& o) {
    QStringList v;
    // The same loop runs for each branch, so the columns always come in this order, which the
    // union needs because it matches them by position.
    const std::pair<Fonte, const char*> colunas[] = {
        {Fonte::Entradas, "ENTRADAS"}, {Fonte::Saidas, "SAIDAS"}, {Fonte::Ecf, "ECF"}};
    for (const auto& [fonte, nome] : colunas) {
        // For Saidas with counts the result is 0 AS TOTENTRADAS, 0 AS QTE_ENTRADAS, the SUM AS
        // TOTSAIDAS, COUNT(*) AS QTE_SAIDAS, and 0 for both ECF columns.
        const bool propria = fonte == o.fonte;
        v << (propria ? QStringLiteral("SUM(") + o.valor + QLatin1Char(')') : QStringLiteral("0")) +
                 QStringLiteral(" AS TOT") + QLatin1String(nome);
        // COUNT(*) sees the rows left by the WHERE of the branch, so a cancelled coupon is missing
        // from the count as well as from the sum.
        if (t.contagens)
            v << (propria ? QStringLiteral("COUNT(*)") : QStringLiteral("0")) + QStringLiteral(" AS QTE_") +
                     QLatin1String(nome);
    }
    return v;
}

// Appends the grouped SELECT of one source: period keys first, then the value columns. A period in
// which the source has no rows yields no row here; its 0 comes from the other branches.
void Ramo(QStringList& l, const Totais& t, const Origem& o) {
    const QStringList periodo = ExpressoesPeriodo(t.periodo, o.data);
    const QStringList nomes = NomesPeriodo(t.periodo);
    QStringList itens;
    for (int i = 0; i < periodo.size(); ++i) itens << periodo[i] + QStringLiteral(" AS ") + nomes[i];
    Selecao(l, itens + Valores(t, o));
    l << o.de;
    QStringList condicoes;
    if (!o.filtro.isEmpty()) condicoes << o.filtro;
    // Spells out the date expression because ANO and MES are aliases of this same SELECT, which
    // its WHERE can't use.
    if (!t.ano.isEmpty()) condicoes << QStringLiteral("EXTRACT(YEAR FROM ") + o.data + QStringLiteral(") = ") + t.ano;
    if (!t.mes.isEmpty()) condicoes << QStringLiteral("EXTRACT(MONTH FROM ") + o.data + QStringLiteral(") = ") + t.mes;
    if (!condicoes.isEmpty()) l << QStringLiteral("WHERE ") + condicoes.join(QStringLiteral(" AND "));
    l << QStringLiteral("GROUP BY ") + periodo.join(QStringLiteral(", "));
}

// The three levels: the union of the branches, its sums per period, and the
// output columns saida over them.
void MontaTotais(QStringList& l, const Totais& t, const std::vector<Origem>& origens, const QStringList& saida) {
    // A period present in several sources arrives as several rows and leaves as one. Entries of
    // 1000, exits of 700 and coupons of 500 become one row (1000, 700, 500), from which the
    // callers' columns give RECEBIMENTOS 1200 and DIFERENCA 200.
    const QStringList nomes = NomesPeriodo(t.periodo);
    QStringList somas = nomes;
    for (const char* c : {"ENTRADAS", "SAIDAS", "ECF"}) {
        // Qt's arg replaces both occurrences of %1, so the sum keeps the name of the column it
        // adds up, and the outer level can use the same names.
        somas << QStringLiteral("SUM(TOT%1) AS TOT%1").arg(QLatin1String(c));
        // The counts are summed, not counted again: a COUNT at this level would give the number of
        // branch rows, not of documents.
        if (t.contagens) somas << QStringLiteral("SUM(QTE_%1) AS QTE_%1").arg(QLatin1String(c));
    }
    // The outermost list may use just the period names and the TOT and QTE_ columns built below,
    // since nothing else passes through the inner levels.
    Selecao(l, saida);
    l << QStringLiteral("FROM (");
    Selecao(l, somas);
    l << QStringLiteral("FROM (");
    for (size_t i = 0; i < origens.size(); ++i) {
        if (i) l << QStringLiteral("UNION ALL");
        Ramo(l, t, origens[i]);
    }
    l << QStringLiteral(") U");
    l << QStringLiteral("GROUP BY ") + nomes.join(QStringLiteral(", "));
    l << QStringLiteral(") T");
}

// The callers put the result straight after an equals sign, so it has to be a complete SQL date
// value.
QString Dia(const QString& dia) { return Rotinasgerais::TrataDataFirebird(dia); }

// The coupons count only when the dump store's table exists.
std::vector<Origem> Fontes(fb::Database& db) {
    // The two note sources are always present, so the union is never empty. If the coupons are
    // left out, TOTECF and QTE_ECF still exist, as zeros from the note branches.
    std::vector<Origem> r{Entradas(), Saidas()};
    if (fb::catalog::TableExists(db, kEcfCupons)) r.push_back(Ecf());
    return r;
}

}  // namespace

// Takes in all years, as neither a year nor a month is given. DIFERENCA is receipts minus
// purchases, so a negative value marks a year with more purchases than sales.
ui::DataSource* Tdmarquivos::Aud_TotaisNotasAno() {
    return Consulta(OperacaoR(QStringLiteral("ERRO Tdmarquivos::Aud_TotaisNotasAno\n")), [this](QStringList& l) {
        MontaTotais(l, {Periodo::Ano, false, {}, {}}, Fontes(*db_),
                    {QStringLiteral("ANO"), QStringLiteral("TOTENTRADAS"), QStringLiteral("TOTSAIDAS"),
                     QStringLiteral("TOTECF"), QStringLiteral("TOTSAIDAS + TOTECF - TOTENTRADAS AS DIFERENCA")});
    });
}

// One row per month of the given year that has a document in at least one source; a month without
// any is absent, not shown as zeros.
ui::DataSource* Tdmarquivos::Aud_TotaisNotasMensais(const QString& ano) {
    return Consulta(OperacaoR(QStringLiteral("ERRO Tdmarquivos::Aud_TotaisNotasMensais\n")), [&](QStringList& l) {
        MontaTotais(l, {Periodo::Mes, false, InteiroSql(ano), {}}, Fontes(*db_),
                    {QStringLiteral("ANO"), QStringLiteral("MES"), QStringLiteral("TOTENTRADAS"),
                     QStringLiteral("TOTSAIDAS"), QStringLiteral("TOTECF"),
                     QStringLiteral("TOTSAIDAS + TOTECF AS RECEBIMENTOS"),
                     QStringLiteral("TOTSAIDAS + TOTECF - TOTENTRADAS AS DIFERENCA")});
    });
}

// The year and month only restrict the rows; the key is the date, so the output has DATA and
// neither ANO nor MES. The counts are switched on because the last three columns read them.
ui::DataSource* Tdmarquivos::Aud_TotaisNotasDiaria(const QString& ano, const QString& mes) {
    return Consulta(OperacaoM(QStringLiteral("erro rotina Tdmarquivos::Aud_TotaisNotasDiaria: \n")), [&](QStringList& l) {
        MontaTotais(l, {Periodo::Dia, true, InteiroSql(ano), InteiroSql(mes)}, Fontes(*db_),
                    {QStringLiteral("DATA"), QStringLiteral("TOTENTRADAS"), QStringLiteral("TOTSAIDAS"),
                     QStringLiteral("TOTECF"), QStringLiteral("TOTSAIDAS + TOTECF AS RECEBIMENTOS"),
                     QStringLiteral("TOTSAIDAS + TOTECF - TOTENTRADAS AS DIFERENCA"), QStringLiteral("QTE_ENTRADAS"),
                     QStringLiteral("QTE_SAIDAS"), QStringLiteral("QTE_ECF")});
    });
}

// Selects by DATAENT_CONFIRM, the date that places entry notes in the totals, so the list holds
// the notes behind that day's TOTENTRADAS. Filtering by DATAENTRADA or DATAEMISSAO instead would
// break that match.
ui::DataSource* Tdmarquivos::Aud_EntradasDeDetermDia(const QString& dia, const QString& ordem) {
    return Consulta(OperacaoM(QStringLiteral("erro rotina Tdmarquivos::Aud_EntradasDeDetermDia: \n")), [&](QStringList& l) {
        QStringList itens;
        for (const char* c : {"CODIGO", "DATAENT_CONFIRM", "MODELO", "SERIE", "NUMERO", "DATAEMISSAO", "DATAENTRADA",
                              "DATAENT_PREVISTA"})
            itens << QStringLiteral("A.") + QLatin1String(c);
        for (const char* c : {"INSCRICAO", "CNPJ", "NOME", "FANTASIA", "END_MUNICIPIO", "END_UF"})
            itens << QStringLiteral("B.") + QLatin1String(c);
        for (const char* c : {"CODIGOESTAB", "CODIGONFE", "TPNF", "CODDISTA", "CODPEDIDO", "CODIGOLOTE", "REMETENTE",
                              "CFOP", "NATOP", "TOTBCICMS", "TOTICMS", "TOTBCICMSST", "TOTICMSST", "TOTPRODUTOS",
                              "VLRFRETENOTA", "VLRSEGNOTA", "VLRDESPACESNOTA", "TOTIPI", "VLRTOTNOTA", "OPERADOR",
                              "CIFFOB", "SINTEGRA", "EFD", "TIPO_EMITENTE", "CAIXA", "CHAVE_NFE"})
            itens << QStringLiteral("A.") + QLatin1String(c);
        Selecao(l, itens);
        l << QStringLiteral("FROM ") + AUD_ENT000_NOTAS + QStringLiteral(" A");
        // An outer join, so that a note whose REMETENTE has no matching record is still listed,
        // with null name and address columns.
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_04_EMIT_DESTIN + QStringLiteral(" B ON B.CODIGO = A.REMETENTE");
        l << QStringLiteral("WHERE A.DATAENT_CONFIRM = ") + Dia(dia);
    }, ordem, QStringLiteral("ORDER BY A.CODIGO"));
}

// The counterpart for TOTSAIDAS. Both joins are outer ones, so a note stays in the list when its
// recipient or its document type has no record.
ui::DataSource* Tdmarquivos::Aud_SaidasDeDetermDia(const QString& dia, const QString& ordem) {
    return Consulta(OperacaoM(QStringLiteral("erro rotina Tdmarquivos::Aud_SaidasDeDetermDia: \n")), [&](QStringList& l) {
        QStringList itens;
        for (const char* c : {"DATAEMISSAO", "CODDOCTOFISCAL", "NUMEROINI", "NUMEROFIM"})
            itens << QStringLiteral("A.") + QLatin1String(c);
        itens << QStringLiteral("C.TIPO") << QStringLiteral("C.DESCRICAO");
        for (const char* c : {"INSCRICAO", "CNPJ", "NOME", "FANTASIA", "END_MUNICIPIO", "END_UF"})
            itens << QStringLiteral("B.") + QLatin1String(c);
        for (const char* c : {"CODIGO", "CODIGOESTAB", "TPNF", "DATASAIDA", "DESTINATARIO", "CFOP", "NATOP", "TOTBCICMS",
                              "TOTICMS", "TOTISENTAS", "TOTOUTRAS", "TOTBCICMSST", "TOTICMSST", "TOTPRODUTOS",
                              "VLRTOTNOTA", "SINTEGRA", "EFD", "TIPO_EMITENTE", "CHAVE_NFE", "CAIXA"})
            itens << QStringLiteral("A.") + QLatin1String(c);
        Selecao(l, itens);
        l << QStringLiteral("FROM ") + AUD_SAI000_NOTAS + QStringLiteral(" A");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_04_EMIT_DESTIN + QStringLiteral(" B ON B.CODIGO = A.DESTINATARIO");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD081_AIDF_DOC + QStringLiteral(" C ON C.CODIGO = A.CODDOCTOFISCAL");
        l << QStringLiteral("WHERE A.DATAEMISSAO = ") + Dia(dia);
    }, ordem, QStringLiteral("ORDER BY A.NUMEROINI"));
}

// Applies no cancel filter, unlike Ecf(), and shows INDICACANCELA instead. The list can therefore
// have more rows than the day's QTE_ECF.
ui::DataSource* Tdmarquivos::Aud_EcfsDeDetermDia(const QString& dia, const QString& ordem) {
    return Consulta(OperacaoM(QStringLiteral("erro rotina Tdmarquivos::Aud_EcfsDeDetermDia: \n")), [&](QStringList& l) {
        const bool existe = fb::catalog::TableExists(*db_, kEcfCupons);
        // Without the table: the same columns, no row.
        auto coluna = [existe](const char* nome, const char* tipo) {
            // For COO this gives A.COO, or CAST(NULL AS INTEGER) AS COO when the table is missing.
            // The type has to be stated, as a bare NULL carries none and the column should still
            // have a usable one.
            return existe ? QStringLiteral("A.") + QLatin1String(nome)
                          : QStringLiteral("CAST(NULL AS %1) AS %2").arg(QLatin1String(tipo), QLatin1String(nome));
        };
        // Amounts are stored in hundredths and renamed on output: TOTLIQUIDO divided by 100 comes
        // out as TOT_LIQUIDO. The result name is added in both cases, so readers of the result see
        // the same columns.
        auto centesimos = [existe](const char* nome, const char* saida) {
            return (existe ? QStringLiteral("A.%1 / 100").arg(QLatin1String(nome))
                           : QStringLiteral("CAST(NULL AS DECIMAL(18,4))")) +
                   QStringLiteral(" AS ") + QLatin1String(saida);
        };
        // Each column goes through one of the two helpers; one written directly as A.X would fail
        // without the table, where the alias A doesn't exist.
        Selecao(l, {coluna("CODIGO", "INTEGER"), coluna("CODIGOIMP", "INTEGER"), coluna("TIPOREG", "VARCHAR(20)"),
                    coluna("NUMFAB", "VARCHAR(20)"), coluna("MFADIC", "VARCHAR(20)"), coluna("MODELO", "VARCHAR(20)"),
                    coluna("NUMUSUARIO", "VARCHAR(20)"), coluna("NUMDOCTO", "VARCHAR(20)"), coluna("COO", "INTEGER"),
                    coluna("DATAINIEMISSAO", "DATE"), centesimos("SUBTOTDOCTO", "SUBTOT_DOCTO"),
                    centesimos("DESCSUBTOTDOCTO", "SUBTOT_DESC"), coluna("TIPODESCDOCTO", "VARCHAR(20)"),
                    centesimos("ACRESSUBTOTDOCTO", "SUBTOT_ACRES"), coluna("TIPOACRESDOCTO", "VARCHAR(20)"),
                    centesimos("TOTLIQUIDO", "TOT_LIQUIDO"), coluna("INDICACANCELA", "VARCHAR(20)"),
                    coluna("ORDEMDESCACRES", "VARCHAR(20)"), coluna("NOMEADQUIR", "VARCHAR(20)"),
                    coluna("CPFCNPJADQUIR", "VARCHAR(20)"), coluna("CONTROLE", "INTEGER")});
        if (existe) {
            l << QStringLiteral("FROM ") + kEcfCupons + QStringLiteral(" A");
            l << QStringLiteral("WHERE A.DATAINIEMISSAO = ") + Dia(dia);
        } else {
            // RDB$DATABASE is Firebird's one-row system table. It supplies the FROM that the
            // SELECT needs, and the false condition removes its row. The default order uses CODIGO
            // without a prefix, so it holds for both forms of the statement.
            l << QStringLiteral("FROM RDB$DATABASE WHERE 1 = 0");
        }
    }, ordem, QStringLiteral("ORDER BY CODIGO"));
}
