// Card sales (TEF) against what the establishment documented: ECF sales
// (Z readings by year and month, coupons by day) and output notes, and
// against the monthly sales a Simples Nacional company declared.
//
// Every totals statement is a union of one grouped branch per source, each
// filling its own money column and 0 in the others, summed per key and then
// given its derived columns. A cancelled coupon is no sale. Every statement
// reads the current establishment only, where a source has an establishment
// column (the coupons have none).

#include "records/Geralbrevanton.h"
#include "common/RotinasConsulta.h"
#include "db/query/Tdmarquivos.h"
#include "fb/Catalog.h"
#include "records/TInfServico.h"

using consulta::ErroConsulta;
using consulta::OperacaoM;
using consulta::OperacaoR;
using consulta::Parametros;
using consulta::Exigido;
using consulta::Selecao;
using namespace Geralbrevanton;

namespace {

// Names a table that a database may lack, so the day totals look it up in the catalog before they
// add the Cupons() branch.
const QString kCupons = QStringLiteral("A114_REGE14");

// Ramo puts the same text in the select list, the GROUP BY and the WHERE of a branch. The first
// two must match, as Firebird rejects a selected expression that is neither grouped nor
// aggregated.
QString Ano(const QString& data) { return QStringLiteral("EXTRACT(YEAR FROM ") + data + QLatin1Char(')'); }
QString Mes(const QString& data) { return QStringLiteral("EXTRACT(MONTH FROM ") + data + QLatin1Char(')'); }

// One source of a totals statement.
struct Fonte {
    QStringList de;      // FROM, joins
    // When empty, Ramo leaves out the establishment condition, and the source can't be used with
    // Totais::comEstab, which needs a column to select and group by.
    QString estab;       // establishment column (empty: none)
    QString data;        // date that places a row
    QString valor;       // summed amount
    QString filtro;      // always applied (empty: none)
    // Index into Totais::nomes of the column this source fills. LeiturasZ and Cupons share 1, so a
    // union must take just one of them; with both, the ECF sales would be counted twice.
    int posicao;         // 0 TEF, 1 ECF, 2 NF
};

Fonte Tef() { return {{QStringLiteral("FROM AUD_13_TEF A")}, QStringLiteral("A.CODESTAB"), QStringLiteral("A.DATA"),
                      QStringLiteral("A.VALOR"), QString(), 0}; }
// The establishment comes from the joined ECF record. The outer join keeps a reading without such
// a record, but a restriction on C.CODESTAB then drops it, because null equals nothing.
Fonte LeiturasZ() {
    return {{QStringLiteral("FROM ") + AUD_ECF151_LEITZ + QStringLiteral(" A"),
             QStringLiteral("LEFT OUTER JOIN ") + AUD_ECF150_CAD + QStringLiteral(" C ON C.CODIGO = A.CODIGOECF")},
            QStringLiteral("C.CODESTAB"), QStringLiteral("A.DATA_OPER"), QStringLiteral("A.AC_VENDA_LIQ"), QString(), 1};
}
// The COALESCE matters for coupons with a null cancel flag: null <> 'S' is unknown, and the WHERE
// would lose them, whereas here they count as sales. TRIM lets a padded 'S' still match.
Fonte Cupons() {
    return {{QStringLiteral("FROM ") + kCupons + QStringLiteral(" A")}, QString(), QStringLiteral("A.DATAINIEMISSAO"),
            QStringLiteral("A.TOTLIQUIDO / 100"), QStringLiteral("COALESCE(TRIM(A.INDICACANCELA), '') <> 'S'"), 1};
}
Fonte Notas() {
    return {{QStringLiteral("FROM ") + AUD_SAI000_NOTAS + QStringLiteral(" A")}, QStringLiteral("A.CODIGOESTAB"),
            QStringLiteral("A.DATAEMISSAO"), QStringLiteral("A.VLRTOTNOTA"), QString(), 2};
}

// Ano gives the key ANO, Mes the keys ANO and MES, and Dia the whole date as DATA, with no year or
// month column beside it.
enum class Chave { Ano, Mes, Dia };

struct Totais {
    Chave chave;
    // Set it only when each source in the union has an establishment column; the coupons rule it
    // out for the day totals.
    bool comEstab;        // the establishment is a key column
    QString estab;        // ":ESTAB" restricting the sources that have one (empty: none)
    QString ano, mes;     // ":ANO", ":MES" (empty: none)
    // Their order is that of Fonte::posicao: card sales, ECF, notes.
    QStringList nomes;    // the three money columns
};

// Appends one grouped SELECT. The branches of a union are matched by position, so each one must
// give the same keys in the same order, followed by the three money columns.
void Ramo(QStringList& l, const Totais& t, const Fonte& f) {
    QStringList chaves, grupos;
    if (t.comEstab) {
        chaves << f.estab + QStringLiteral(" AS CODESTAB");
        grupos << f.estab;
    }
    // A day is grouped by its date alone; a year and month would add nothing to the key.
    if (t.chave == Chave::Dia) {
        chaves << f.data + QStringLiteral(" AS DATA");
        grupos << f.data;
    } else {
        chaves << Ano(f.data) + QStringLiteral(" AS ANO");
        grupos << Ano(f.data);
        if (t.chave == Chave::Mes) {
            chaves << Mes(f.data) + QStringLiteral(" AS MES");
            grupos << Mes(f.data);
        }
    }
    QStringList itens = chaves;
    // With posicao 1 the columns are 0 AS TOTAL_TEF, the SUM AS TOTAL_ECF and 0 AS TOTAL_NF. The
    // CAST gives the zeros and the sums one type, so a column has the same type in every branch.
    for (int i = 0; i < 3; ++i)
        itens << QStringLiteral("CAST(%1 AS NUMERIC(18,2)) AS %2")
                     .arg(i == f.posicao ? QStringLiteral("SUM(") + f.valor + QLatin1Char(')') : QStringLiteral("0"), t.nomes[i]);
    Selecao(l, itens);
    l << f.de;
    QStringList c;
    if (!f.filtro.isEmpty()) c << f.filtro;
    // Needs both sides: a mark to compare with and a column to compare. A source without the
    // column goes into the union unrestricted.
    if (!t.estab.isEmpty() && !f.estab.isEmpty()) c << f.estab + QStringLiteral(" = ") + t.estab;
    // Year and month restrict the rows before they are grouped, by the source's own date, so card
    // sales and documents are cut to the same period.
    if (!t.ano.isEmpty()) c << Ano(f.data) + QStringLiteral(" = ") + t.ano;
    if (!t.mes.isEmpty()) c << Mes(f.data) + QStringLiteral(" = ") + t.mes;
    if (!c.isEmpty()) l << QStringLiteral("WHERE ") + c.join(QStringLiteral(" AND "));
    l << QStringLiteral("GROUP BY ") + grupos.join(QStringLiteral(", "));
}

// The three levels: the union, its sums per key, and the derived columns.
void MontaTotais(QStringList& l, const Totais& t, const std::vector<Fonte>& fontes, const QStringList& chaves,
                 const QStringList& derivadas) {
    // The derived columns stand at the outermost level because they use the names of the sums,
    // which SQL can't refer to in the select list that defines them. The text ends after ") T", so
    // a caller can still append a WHERE or an ORDER BY.
    Selecao(l, chaves + t.nomes + derivadas);
    l << QStringLiteral("FROM (");
    // The second sum folds the branches into one row per key. A day with 500 in cards and 450 in
    // notes leaves the union as (500, 0, 0) and (0, 0, 450) and becomes (500, 0, 450), giving
    // TOTAL_DOCFISC 450 and DIFERENCA 50.
    QStringList somas = chaves;
    for (const QString& n : t.nomes) somas << QStringLiteral("SUM(%1) AS %1").arg(n);
    Selecao(l, somas);
    l << QStringLiteral("FROM (");
    for (size_t i = 0; i < fontes.size(); ++i) {
        if (i) l << QStringLiteral("UNION ALL");
        Ramo(l, t, fontes[i]);
    }
    l << QStringLiteral(") U");
    l << QStringLiteral("GROUP BY ") + chaves.join(QStringLiteral(", "));
    l << QStringLiteral(") T");
}

const QStringList kNomes = {QStringLiteral("TOTAL_TEF"), QStringLiteral("TOTAL_ECF"), QStringLiteral("TOTAL_NF")};
// These expressions name the columns of kNomes, so the two lists change together. A positive
// DIFERENCA means more card sales than documented sales.
const QStringList kDerivadas = {QStringLiteral("TOTAL_ECF + TOTAL_NF AS TOTAL_DOCFISC"),
                                QStringLiteral("TOTAL_TEF - (TOTAL_ECF + TOTAL_NF) AS DIFERENCA")};

// Registers the current establishment in p and returns the mark for the SQL text. One mark serves
// several branches, so callers take it once per statement and pass it on.
QString EstabAtual(Parametros& p) {
    return p.Inteiro(QStringLiteral("ESTAB"), Exigido(servico.Estab.CODIGO, "estabelecimento"));
}

}  // namespace

// Covers all years, with the ECF side taken from the Z readings. The caller's order is ignored:
// the ORDER BY is part of the text, and Consulta gets empty order arguments.
ui::DataSource* Tdmarquivos::Audit_CsTotAnuaisTef(const QString& /*ordem*/) {
    Parametros p;
    return Consulta(OperacaoR(consulta::ErroDe("Audit_CsTotAnuaisTef")), [&](QStringList& l) {
        const Totais t{Chave::Ano, true, EstabAtual(p), {}, {}, kNomes};
        MontaTotais(l, t, {Tef(), LeiturasZ(), Notas()}, {QStringLiteral("CODESTAB"), QStringLiteral("ANO")}, kDerivadas);
        l << QStringLiteral("ORDER BY CODESTAB, ANO");
    }, p.Vinculo(), QString(), QString());
}

// The estab argument is not used; the rows are those of the current establishment, as in the
// yearly totals.
ui::DataSource* Tdmarquivos::Audit_CsTotMensaisTef(const QString& /*estab*/, const QString& ano, const QString& /*ordem*/) {
    Parametros p;
    return Consulta(OperacaoR(consulta::ErroDe("Audit_CsTotMensaisTef")), [&](QStringList& l) {
        const Totais t{Chave::Mes, true, EstabAtual(p), p.Inteiro(QStringLiteral("ANO"), Exigido(ano, "ano")), {}, kNomes};
        MontaTotais(l, t, {Tef(), LeiturasZ(), Notas()},
                    {QStringLiteral("CODESTAB"), QStringLiteral("ANO"), QStringLiteral("MES")}, kDerivadas);
        l << QStringLiteral("ORDER BY CODESTAB, ANO, MES");
    }, p.Vinculo(), QString(), QString());
}

// Unlike the yearly and monthly totals, this one takes the establishment from its argument and the
// ECF side from the coupons.
ui::DataSource* Tdmarquivos::Audit_CsTotDiariosTef(const QString& estab, const QString& ano, const QString& mes,
                                                   const QString& ordem) {
    Parametros p;
    return Consulta(OperacaoM(consulta::ErroDe("Audit_CsTotDiariosTef")), [&](QStringList& l) {
        const Totais t{Chave::Dia, false, p.Inteiro(QStringLiteral("ESTAB"), Exigido(estab, "estabelecimento")),
                       p.Inteiro(QStringLiteral("ANO"), Exigido(ano, "ano")),
                       p.Inteiro(QStringLiteral("MES"), Exigido(mes, "mês")), kNomes};
        std::vector<Fonte> fontes{Tef(), Notas()};
        // A statement that names a missing table fails as a whole, so the branch is added only
        // when the table is there. Without it TOTAL_ECF is 0 on each day.
        if (fb::catalog::TableExists(*db_, kCupons)) fontes.push_back(Cupons());
        MontaTotais(l, t, fontes, {QStringLiteral("DATA")}, kDerivadas);
    }, p.Vinculo(), ordem, QStringLiteral("ORDER BY DATA"));
}

// Lists the card rows behind one day's TOTAL_TEF: it compares the same DATA column that the day
// totals group by.
ui::DataSource* Tdmarquivos::Audit_CsTefDoDia(const QString& estab, const QString& dia, const QString& ordem) {
    Parametros p;
    // Its failures carry the day totals' prefix, as the program always wrote them.
    return Consulta(OperacaoR(consulta::ErroDe("Audit_CsTotDiariosTef")), [&](QStringList& l) {
        const QString codigo = p.Inteiro(QStringLiteral("ESTAB"), Exigido(estab, "estabelecimento"));
        const QString data = p.Data(QStringLiteral("DIA"), consulta::DiaInformado(dia));
        l << QStringLiteral("SELECT BANDEIRA, DATA, VALOR, TIPO, ID, CODIGO, CODESTAB FROM AUD_13_TEF");
        l << QStringLiteral("WHERE CODESTAB = ") + codigo + QStringLiteral(" AND DATA = ") + data;
    }, p.Vinculo(), ordem, QStringLiteral("ORDER BY BANDEIRA, DATA"));
}

ui::DataSource* Tdmarquivos::Audit_ComparaDiarioTef(bool somenteOmissao, const QString& ordem) {
    Parametros p;
    return Consulta(OperacaoR(consulta::ErroDe("Audit_ComparaDiarioTef")), [&](QStringList& l) {
        // Other column names than kNomes, so kDerivadas doesn't fit here and the derived columns
        // are spelled out below.
        const QStringList nomes = {QStringLiteral("TOTAL_DIA_TEF"), QStringLiteral("TOTAL_DIA_ECF"), QStringLiteral("TOTAL_DIA_NF")};
        const Totais t{Chave::Dia, false, EstabAtual(p), {}, {}, nomes};
        std::vector<Fonte> fontes{Tef(), Notas()};
        if (fb::catalog::TableExists(*db_, kCupons)) fontes.push_back(Cupons());
        MontaTotais(l, t, fontes, {QStringLiteral("DATA")},
                    {QStringLiteral("TOTAL_DIA_ECF + TOTAL_DIA_NF AS TOTAL_DIA_DOCFISC"),
                     QStringLiteral("TOTAL_DIA_TEF - (TOTAL_DIA_ECF + TOTAL_DIA_NF) AS DIFERENCA"),
                     QStringLiteral("EXTRACT(MONTH FROM DATA) AS MES")});
        // Keeps the days on which card sales exceed the documents. The expression is repeated
        // because a WHERE can't use DIFERENCA, an alias of its own select list.
        if (somenteOmissao) l << QStringLiteral("WHERE TOTAL_DIA_TEF - (TOTAL_DIA_ECF + TOTAL_DIA_NF) > 0");
    }, p.Vinculo(), ordem, QStringLiteral("ORDER BY DATA"));
}

ui::DataSource* Tdmarquivos::Audit_CsTef(const QString& ordem) {
    Parametros p;
    return Consulta(OperacaoR(consulta::ErroDe("Audit_CsTef")), [&](QStringList& l) {
        l << QStringLiteral("SELECT * FROM AUD_13_TEF WHERE CODESTAB = ") + EstabAtual(p);
    }, p.Vinculo(), ordem, QStringLiteral("ORDER BY CODESTAB, DATA"));
}

// ---------------------------------------------- declared Simples Nacional sales

namespace {

// Declared rows and card rows of the establishment (estab, a parameter
// mark), each with the four money columns; an empty declared amount counts
// as 0.
void VendasETef(QStringList& l, bool porMes, const QString& estab) {
    // Both halves must gain or lose MES together, or the union would have unequal column counts.
    const QString mesDeclarado = porMes ? QStringLiteral("MES, ") : QString();
    const QString mesTef = porMes ? QStringLiteral("EXTRACT(MONTH FROM DATA) AS MES, ") : QString();
    // Each amount goes through COALESCE before the addition, since null plus 100 is null and
    // TOTAL_VLR would lose the filled half.
    l << QStringLiteral("SELECT ANO, ") + mesDeclarado +
             QStringLiteral("CAST(COALESCE(VLR_SEM_SUBST, 0) AS NUMERIC(18,2)) AS VLR_SEM_SUBST, "
                            "CAST(COALESCE(VLR_COM_SUBST, 0) AS NUMERIC(18,2)) AS VLR_COM_SUBST, "
                            "CAST(COALESCE(VLR_COM_SUBST, 0) + COALESCE(VLR_SEM_SUBST, 0) AS NUMERIC(18,2)) AS TOTAL_VLR, "
                            "CAST(0 AS NUMERIC(18,2)) AS TOTAL_TEF");
    l << QStringLiteral("FROM ") + AUD_150_VENDAS_MES + QStringLiteral(" WHERE CODESTAB = ") + estab;
    // ALL is essential: the card rows are not grouped yet, and a plain UNION would merge two sales
    // of equal value in the same month into one.
    l << QStringLiteral("UNION ALL");
    // The zeros and the amount need no names, as a union takes its column names from the first
    // SELECT.
    l << QStringLiteral("SELECT EXTRACT(YEAR FROM DATA) AS ANO, ") + mesTef +
             QStringLiteral("CAST(0 AS NUMERIC(18,2)), CAST(0 AS NUMERIC(18,2)), CAST(0 AS NUMERIC(18,2)), "
                            "CAST(VALOR AS NUMERIC(18,2))");
    l << QStringLiteral("FROM AUD_13_TEF WHERE CODESTAB = ") + estab;
}

}  // namespace

// Splits the card sales beyond the declared ones in the proportion of the declaration. With 600
// declared in VLR_SEM_SUBST, 400 in VLR_COM_SUBST and 1200 in cards, DIFERENCA is 200, the shares
// are 60 and 40, and the split is 120 and 80.
ui::DataSource* Tdmarquivos::BatimentoTefSimplesNac(int ano, const QString& ordem) {
    Parametros p;
    return Consulta(OperacaoM(QStringLiteral("erro rotina Tdmarquivos::BatimentoTefSimplesNac: \n")), [&](QStringList& l) {
        l << QStringLiteral("SELECT ANO, MES, VLR_SEM_SUBST, VLR_COM_SUBST, TOTAL_VLR, TOTAL_TEF, DIFERENCA, "
                            "PERC_SEM_SUBST, PERC_COM_SUBST, PERC_SEM_SUBST + PERC_COM_SUBST AS PERC_TOTAL,");
        // There is no ELSE, so a month whose card sales don't exceed the declared total shows null
        // here, not 0.
        l << QStringLiteral("CASE WHEN DIFERENCA > 0 THEN DIFERENCA * PERC_SEM_SUBST / 100 END AS DIF_SEM_SUBST,");
        l << QStringLiteral("CASE WHEN DIFERENCA > 0 THEN DIFERENCA * PERC_COM_SUBST / 100 END AS DIF_COM_SUBST");
        l << QStringLiteral("FROM (");
        l << QStringLiteral("SELECT ANO, MES, VLR_SEM_SUBST, VLR_COM_SUBST, TOTAL_VLR, TOTAL_TEF, "
                            "TOTAL_TEF - TOTAL_VLR AS DIFERENCA,");
        // A month with nothing declared would divide by zero. It gets the shares 100 and 0, which
        // puts its whole difference in DIF_SEM_SUBST.
        l << QStringLiteral("CASE WHEN TOTAL_VLR = 0 THEN 100 ELSE VLR_SEM_SUBST / TOTAL_VLR * 100 END AS PERC_SEM_SUBST,");
        // Taken as the remainder, so that the two shares add up to 100 whatever the division
        // rounds.
        l << QStringLiteral("CASE WHEN TOTAL_VLR = 0 THEN 0 ELSE 100 - (VLR_SEM_SUBST / TOTAL_VLR * 100) END AS PERC_COM_SUBST");
        l << QStringLiteral("FROM (");
        l << QStringLiteral("SELECT ANO, MES, SUM(VLR_SEM_SUBST) AS VLR_SEM_SUBST, SUM(VLR_COM_SUBST) AS VLR_COM_SUBST, "
                            "SUM(TOTAL_VLR) AS TOTAL_VLR, SUM(TOTAL_TEF) AS TOTAL_TEF");
        l << QStringLiteral("FROM (");
        VendasETef(l, true, EstabAtual(p));
        l << QStringLiteral(") U GROUP BY ANO, MES");
        l << QStringLiteral(") S");
        l << QStringLiteral(") T");
        // An ano of 0 means all years. Filtering after the sums changes none of them, because ANO
        // is one of the grouping keys.
        if (ano != 0) l << QStringLiteral("WHERE ANO = ") + p.Inteiro(QStringLiteral("ANO"), qint64(ano));
    }, p.Vinculo(), ordem, QStringLiteral("ORDER BY ANO, MES"));
}

ui::DataSource* Tdmarquivos::BatimentoAnualTefSimplesNac(const QString& /*ordem*/) {
    Parametros p;
    return Consulta(OperacaoM(QStringLiteral("erro rotina Tdmarquivos::BatimentoAnualTefSimplesNac: \n")), [&](QStringList& l) {
        // DIFERENCA is declared minus card sales here, so its sign is the opposite of the one in
        // BatimentoTefSimplesNac.
        l << QStringLiteral("SELECT ANO, SUM(VLR_SEM_SUBST) AS VLR_SEM_SUBST, SUM(VLR_COM_SUBST) AS VLR_COM_SUBST, "
                            "SUM(TOTAL_VLR) AS TOTAL_VLR, SUM(TOTAL_TEF) AS TOTAL_TEF, "
                            "SUM(TOTAL_VLR) - SUM(TOTAL_TEF) AS DIFERENCA");
        l << QStringLiteral("FROM (");
        VendasETef(l, false, EstabAtual(p));
        l << QStringLiteral(") U GROUP BY ANO");
        l << QStringLiteral("ORDER BY ANO");
    }, p.Vinculo(), QString(), QString());
}
