// The indication grid of the entry items from other states, the taxation of
// the audited company's products over time, the items whose NF-e carries
// substitution or retention and the check of the taxation row recorded on
// each item.
//
// Both item lists read one derived table A: the item with its note, its
// sender and its route, each joined by a left outer join. The home state is
// the audit's own, the items of the total and of the partial anticipation
// are those of the one item classification, so the grid lists exactly what
// the calculation procedures compute.

#include "records/Geralbrevanton.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "common/TFrMensBrevanton2.h"
#include "db/audit/ClasseAntecItem.h"
#include "db/audit/RegistroObjetosAud.h"
#include "db/query/NotasDeixadas.h"
#include "db/query/NotasEntradaSql.h"
#include "common/RotinasConsulta.h"
#include "db/query/Tdmarquivos.h"

#include <QRegularExpression>

#include <optional>

using consulta::ErroDe;
using consulta::InteiroSql;
using consulta::Operacao;
using consulta::OperacaoM;
using consulta::OperacaoR;
using consulta::Selecao;
using namespace Geralbrevanton;

namespace {

QString S(const char* texto) { return QString::fromUtf8(texto); }

// The item columns the derived table carries under their own names.
const char* const kColunasItem[] = {
    "CODIGO", "CODIGONOTA", "CODPRODSERV", "CFOP", "NCM", "MVA", "QUANTIDADE", "VALORPRODUTO", "NAO_ANTECIPAR",
    "DEFINIDO_ANTEC", "ALIQCRED_ADMITIDA", "VLRCRED_ADMITIDO", "VRET_ADMITIDA", "ST_PAGO_NA_FONTE",
    "SITUACAO_ST_FONTE", "ANT_REDBC_ITEM", "ALIQCRED_PRESUM", "VLRCRED_PRESUM", "ANT_PRED_VLRDEV", "VICMSST",
    "VICMSSTRET", "VICMSSTDEST", "CREDICMS_BC", "CREDICMS_PERC", "CREDICMS_VLR", "CREDICMS_TIPO", "ICMSST_REM_BC",
    "ICMSST_REM_VLR", "COD_PROD_TRIB", "EMIT_CNPJ_CPF", "EMIT_UF", "EMIT_MUNIC", "CST", "MODBC", "ORIG", "PICMS",
    "VBC", "VICMS", "MODBCST", "PICMSST", "PMVAST", "PREDBCST", "VBCST", "PREDBC", "MOTDESICMS", "VBCSTRET", "PBCOP",
    "UFST", "VBCSTDEST", "CSOSN", "PCREDSN", "VCREDICMSSN", "COD_NO_FORNEC", "ALIQUOTAICMS", "ICMS",
    "ANT_ALIQ_ITEM", "DATAEMI"};

// "FROM ( <item with note, sender and route> ) A".
// rota: with the columns of the note's route (QTE_HORAS, COD_ITINERARIO,
// DATAENT_ESTIM), read from its distance.
void ItensComNota(QStringList& l, bool rota = true) {
    // The item's columns keep their names, but its COD_MVA leaves as CODMVA_ITEM, because the
    // product and the taxation row joined outside have a COD_MVA too. Code that reads the item's
    // own value through A must use the new name.
    QStringList c;
    for (const char* coluna : kColunasItem) c << QStringLiteral("A1.") + QLatin1String(coluna);
    c << QStringLiteral("A1.COD_MVA CODMVA_ITEM");
    c << consulta::Colunas("B1", {"NUMERO", "DATAENT_CONFIRM", "DATAEMISSAO", "DATAENTRADA", "CHAVE_NFE"});
    c << consulta::Colunas("C1", {"END_UF", "CNPJ", "INSCRICAO"});
    if (rota) {
        // These columns read D1, so they depend on the same flag as the join to the route table
        // below. Adding one without the other would leave the statement naming an alias that does
        // not exist.
        c << QStringLiteral("D1.TEMPO_PERCURSO QTE_HORAS") << QStringLiteral("D1.COD_ITINERARIO");
        c << consulta::DataEntradaEstimada(QStringLiteral("B1"), QStringLiteral("D1")) + QStringLiteral(" DATAENT_ESTIM");
    }
    l << QStringLiteral("FROM (");
    Selecao(l, c);
    l << QStringLiteral("FROM ") + AUD_ENT001_ITENS + QStringLiteral(" A1");
    // The outer joins keep an item whose note or sender is missing, with nulls in those columns. A
    // later test such as END_UF <> the home state is unknown for a null and drops the row again,
    // so such items reach the derived table but not the grid.
    l << QStringLiteral("LEFT OUTER JOIN ") + AUD_ENT000_NOTAS + QStringLiteral(" B1 ON B1.CODIGO = A1.CODIGONOTA");
    l << QStringLiteral("LEFT OUTER JOIN ") + AUD_04_EMIT_DESTIN + QStringLiteral(" C1 ON C1.CODIGO = B1.REMETENTE");
    if (rota) l << QStringLiteral("LEFT OUTER JOIN ") + AUD_120_DISTA + QStringLiteral(" D1 ON D1.CODIGO = B1.CODDISTA");
    l << QStringLiteral(") A");
}

// "FROM ( <the items summed by note, with the note and its sender> ) A": one
// row for each note the items name (CODIGONOTA; ITENS, QUANTIDADE and
// VALORPRODUTO their count and sums, nulls as zero), with the note's
// DATAENT_CONFIRM and DATAEMISSAO and the sender's END_UF; the items of a
// note that is missing keep their row, without those columns.
void ItensSomadosPorNota(QStringList& l) {
    // The grouping happens in the inner table G, before the note and the sender are joined. Each
    // note is then looked up once, however many items it has.
    l << QStringLiteral("FROM (");
    Selecao(l, {QStringLiteral("G.CODIGONOTA"), QStringLiteral("G.ITENS"), QStringLiteral("G.QUANTIDADE"),
                QStringLiteral("G.VALORPRODUTO"), QStringLiteral("B1.DATAENT_CONFIRM"), QStringLiteral("B1.DATAEMISSAO"),
                QStringLiteral("C1.END_UF")});
    l << QStringLiteral("FROM (");
    // Nulls become zero inside the sums, so a note whose quantities are all null gives 0 and not
    // null: quantities 2, null and 3 give ITENS 3 and QUANTIDADE 5.
    Selecao(l, {QStringLiteral("A1.CODIGONOTA"), QStringLiteral("COUNT(*) ITENS"),
                QStringLiteral("SUM( COALESCE( A1.QUANTIDADE, 0 ) ) QUANTIDADE"),
                QStringLiteral("SUM( COALESCE( A1.VALORPRODUTO, 0 ) ) VALORPRODUTO")});
    l << QStringLiteral("FROM ") + AUD_ENT001_ITENS + QStringLiteral(" A1");
    l << QStringLiteral("GROUP BY A1.CODIGONOTA");
    l << QStringLiteral(") G");
    l << QStringLiteral("LEFT OUTER JOIN ") + AUD_ENT000_NOTAS + QStringLiteral(" B1 ON B1.CODIGO = G.CODIGONOTA");
    l << QStringLiteral("LEFT OUTER JOIN ") + AUD_04_EMIT_DESTIN + QStringLiteral(" C1 ON C1.CODIGO = B1.REMETENTE");
    l << QStringLiteral(") A");
}

// The product (B) and the taxation row the item names (C).
QString JuncaoProduto() {
    return QStringLiteral("LEFT OUTER JOIN ") + AUD_11_CADPROD + QStringLiteral(" B ON B.CODIGO = A.CODPRODSERV");
}
// This join goes by the taxation row's own key, the one recorded on the item, and not by product
// and date. It therefore shows what the item names, even where another row is in force, and cannot
// multiply the items.
QString JuncaoTributacao() {
    return QStringLiteral("LEFT OUTER JOIN ") + AUD_11_CADPRODTRIB + QStringLiteral(" C ON C.CODIGO = A.COD_PROD_TRIB");
}
void ProdutoETributacao(QStringList& l) { l << JuncaoProduto() << JuncaoTributacao(); }

// Zero("ICMS") gives "COALESCE( A.ICMS, 0 ) ICMS". Repeating the name as alias keeps the field's
// name in the result and leaves it as the last word, which ColunasFiltraveis relies on.
QString Zero(const char* coluna) {
    return QStringLiteral("COALESCE( A.") + QLatin1String(coluna) + QStringLiteral(", 0 ) ") + QLatin1String(coluna);
}
// A null mark reads as 'N' and a lower-case 's' as 'S', so readers of the column have to compare
// with upper case only.
QString Marca(const char* coluna) {
    return QStringLiteral("UPPER( COALESCE( A.") + QLatin1String(coluna) + QStringLiteral(", 'N' ) ) ") +
           QLatin1String(coluna);
}

// The list is built on the first call and shared by reference after that. It serves the grid's
// SELECT, the names its filter may test and the partial reread of SqlReleituraIndicaAntec. Each
// entry must therefore name item columns as "A.NAME" and end in its output name; an entry in
// another form would be missed by the last two.
const QStringList& ColunasGrade() {
    static const QStringList c = [] {
        QStringList r{QStringLiteral("A.NUMERO"), QStringLiteral("A.DATAENT_CONFIRM"), QStringLiteral("A.END_UF"),
                      QStringLiteral("A.CODPRODSERV"), QStringLiteral("B.DESCRICAO"), QStringLiteral("A.CFOP"),
                      QStringLiteral("A.NCM"), Zero("CODMVA_ITEM"), QStringLiteral("D.MVA PERC_MVA_ITEM"),
                      QStringLiteral("A.MVA"), QStringLiteral("A.QUANTIDADE"), Zero("VALORPRODUTO"),
                      Marca("NAO_ANTECIPAR"), Marca("DEFINIDO_ANTEC"), QStringLiteral("A.ALIQCRED_ADMITIDA"),
                      QStringLiteral("A.VLRCRED_ADMITIDO"), Zero("VRET_ADMITIDA"), Zero("ST_PAGO_NA_FONTE"),
                      QStringLiteral("C.COD_MVA COD_MVA_TRIBPROD"), QStringLiteral("E.MVA PERC_MVA_PRODTRIB"),
                      QStringLiteral("A.CODIGO"), Zero("ANT_REDBC_ITEM"), QStringLiteral("A.ALIQCRED_PRESUM"),
                      QStringLiteral("A.VLRCRED_PRESUM"), Zero("ANT_PRED_VLRDEV")};
        r << consulta::Colunas("A", {"VICMSST", "VICMSSTRET", "VICMSSTDEST"});
        for (const char* z : {"CREDICMS_BC", "CREDICMS_PERC", "CREDICMS_VLR", "CREDICMS_TIPO", "ICMSST_REM_BC",
                              "ICMSST_REM_VLR"})
            r << Zero(z);
        r << consulta::Colunas("A", {"COD_PROD_TRIB", "EMIT_CNPJ_CPF", "EMIT_UF", "EMIT_MUNIC", "CST", "MODBC", "ORIG",
                                     "PICMS", "VBC", "VICMS", "MODBCST", "PICMSST", "PMVAST", "PREDBCST", "VBCST",
                                     "PREDBC", "MOTDESICMS", "VBCSTRET", "PBCOP", "UFST", "VBCSTDEST", "CSOSN",
                                     "PCREDSN", "VCREDICMSSN", "CODIGONOTA", "COD_NO_FORNEC"});
        r << Zero("ALIQUOTAICMS") << Zero("ICMS") << Zero("ANT_ALIQ_ITEM") << QStringLiteral("B.COD_MVA COD_MVA_PROD");
        r << consulta::Colunas("A", {"DATAEMISSAO", "DATAENTRADA", "DATAEMI", "QTE_HORAS", "DATAENT_ESTIM", "CNPJ",
                                     "INSCRICAO", "COD_ITINERARIO", "CHAVE_NFE"});
        return r;
    }();
    return c;
}

// Reads only A, B and C, since MontaSqlItensRetNaNota joins no MVA rows. A column of D or E added
// here would need its join there as well.
const QStringList& ColunasRetencao() {
    static const QStringList c = [] {
        QStringList r = consulta::Colunas("A", {"DATAEMI", "QTE_HORAS", "DATAENT_CONFIRM", "END_UF"});
        r << QStringLiteral("B.DESCRICAO");
        r << consulta::Colunas("A", {"VICMSST", "VICMSSTRET", "VICMSSTDEST", "VRET_ADMITIDA", "PICMSST", "PMVAST",
                                     "PREDBCST", "VBCST", "PREDBC", "MOTDESICMS", "VBCSTRET"});
        r << Zero("ANT_ALIQ_ITEM") << Zero("CODMVA_ITEM") << QStringLiteral("B.COD_MVA COD_MVA_PROD")
          << QStringLiteral("C.COD_MVA COD_MVA_TRIBPROD") << Zero("ANT_REDBC_ITEM") << Marca("NAO_ANTECIPAR");
        r << consulta::Colunas("A", {"ST_PAGO_NA_FONTE", "SITUACAO_ST_FONTE", "CODPRODSERV", "QUANTIDADE"});
        r << Zero("VALORPRODUTO");
        r << consulta::Colunas("A", {"COD_PROD_TRIB", "EMIT_CNPJ_CPF", "EMIT_UF", "MODBCST", "PBCOP", "UFST",
                                     "VBCSTDEST", "CSOSN", "PCREDSN", "VCREDICMSSN", "CODIGONOTA", "COD_NO_FORNEC",
                                     "CFOP", "NCM"});
        r << Zero("ALIQUOTAICMS") << Zero("ICMS");
        r << consulta::Colunas("A", {"DATAEMISSAO", "DATAENTRADA", "CNPJ", "INSCRICAO", "COD_ITINERARIO", "CODIGO"});
        // MES comes from the confirmed entry date, while the year and month conditions of the
        // retention lists test DATAENT_ESTIM. A row can therefore show a month other than the one
        // asked for, and a null where no entry is confirmed.
        r << QStringLiteral("EXTRACT( MONTH FROM A.DATAENT_CONFIRM ) MES") << QStringLiteral("A.CHAVE_NFE");
        return r;
    }();
    return c;
}

// The names a grid's filter may test: the derived table's columns, plain or
// under A, and the joined rows' under their letters.
QStringList ColunasFiltraveis(const QStringList& saida) {
    // The whole derived table is offered, not only what the grid shows, so a filter may test a
    // column that is not displayed.
    QStringList r;
    for (const char* c : kColunasItem) r << QLatin1String(c);
    r << QStringLiteral("CODMVA_ITEM") << QStringLiteral("NUMERO") << QStringLiteral("DATAENT_CONFIRM")
      << QStringLiteral("DATAEMISSAO") << QStringLiteral("DATAENTRADA") << QStringLiteral("CHAVE_NFE")
      << QStringLiteral("END_UF") << QStringLiteral("CNPJ") << QStringLiteral("INSCRICAO") << QStringLiteral("QTE_HORAS")
      << QStringLiteral("COD_ITINERARIO") << QStringLiteral("DATAENT_ESTIM");
    // Takes the word after the last space, then what follows the last dot: "D.MVA PERC_MVA_ITEM"
    // gives PERC_MVA_ITEM and "B.DESCRICAO" gives DESCRICAO. Names already in the list may come in
    // a second time.
    for (const QString& s : saida) r << s.section(QLatin1Char(' '), -1).section(QLatin1Char('.'), -1);
    return r;
}

// The conditions put only the column in upper case, so this literal has to be in upper case itself
// to match.
QString Sede() { return Rotinasgerais::TrataStringFirebird(SiglaEstadoSedeAud()); }

// The grid's filter, checked against the names the statement offers.
void Filtro(QStringList& l, const TInfFiltro& filtro, const QStringList& saida) {
    // The line added starts with AND, so the caller must have written a WHERE before it. With no
    // filter nothing is added. The column check comes before the filter's text enters the
    // statement, and that order must stay.
    if (!filtro.TemFiltro()) return;
    filtro.VerificaColunas(ColunasFiltraveis(saida));
    l << QStringLiteral("AND ") + filtro.TextoFiltro();
}

// Shows the finished text before it opens, when asked.
consulta::ModuloConsulta::Vincula MostraSql(bool mostra) {
    // An empty function means there is nothing to do before the query opens.
    if (!mostra) return {};
    return [](fb::Query& q) { TFrMensBrevanton2::Relata(QStringLiteral("comando sql"), std::as_const(q).SQL()); };
}

// The lines the indication type adds.
QStringList CondicoesDoTipo(int tipo) {
    // The classification writes its conditions over the column names given here. The item's MVA
    // code has to be set apart because the derived table renames it; the name A.COD_MVA does not
    // exist there.
    ColunasClasseAntec classe = ColunasClasseAntec::Tabelas(QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("A"));
    classe.codMvaItem = QStringLiteral("A.CODMVA_ITEM");
    // A null mark counts as 'N' and so as not marked. Without the COALESCE the comparison would be
    // unknown for a null, and those items would vanish from types 4 and 6.
    const QString naoMarcado = QStringLiteral("AND UPPER( COALESCE( A.NAO_ANTECIPAR, 'N' ) ) <> 'S'");
    // Each returned line starts with exactly "AND ", which NotasForaIndicaAntec cuts off by
    // length. ColunasDoTipoIndicaAntec lists the columns these conditions read and has to change
    // together with them.
    switch (tipo) {
        case 1: return {QStringLiteral("AND ") + CondicaoSqlSituacaoAntec(SituacaoAntecItem::Total, classe)};
        case 2: return {QStringLiteral("AND ") + CondicaoSqlSituacaoAntec(SituacaoAntecItem::Parcial, classe)};
        case 3: return {QStringLiteral("AND UPPER( COALESCE( A.NAO_ANTECIPAR, 'N' ) ) = 'S'")};
        // Two lines, both required: an item with VRET_ADMITIDA 12.50 that is marked 'S' is left to
        // type 3 and does not appear under type 4.
        case 4: return {QStringLiteral("AND COALESCE( A.VRET_ADMITIDA, 0 ) > 0"), naoMarcado};
        case 5: return {QStringLiteral("AND UPPER( COALESCE( A.ST_PAGO_NA_FONTE, 'N' ) ) = 'S'")};
        case 6: return {naoMarcado};
        // One positive value is enough even when the other is null, since unknown OR true is true.
        // Two nulls, or a null and a zero, leave the item out.
        case 7: return {QStringLiteral("AND ( A.ALIQCRED_ADMITIDA > 0 OR A.VLRCRED_ADMITIDO > 0 )")};
        default: return {};
    }
}

}  // namespace

// ========================================================== indication grid

namespace {

// The grid's rows: the items with note, sender and route (A), product and
// taxation (B, C) and the two MVA rows (D, E). Given conditions (which name
// the columns of B to E by their alias, as the grid's columns do), only the
// tables among B to E and the route's columns they read are joined: each
// is joined by its key, one row at most, so the items are the same, read
// with fewer look-ups.
void FonteIndicaAntec(QStringList& l, const std::optional<QString>& condicoes = std::nullopt) {
    // Without conditions every name counts as read and all the joins are made. With them, a name
    // counts only where it starts at a word boundary, so "B\." finds "B.DESCRICAO" but not a B
    // inside a longer name.
    const auto le = [&condicoes](const QString& nome) {
        return !condicoes || condicoes->contains(QRegularExpression(QStringLiteral("\\b") + nome));
    };
    const auto tabela = [&le](const char* t) { return le(QLatin1String(t) + QStringLiteral("\\.")); };
    // E is joined through C.COD_MVA, so a condition on E alone still needs C, and C must come
    // before E in the text.
    const bool mvaTributacao = tabela("E"), tributacao = mvaTributacao || tabela("C");
    // The route is joined only when a condition reads one of these three columns. The closing word
    // boundary makes the pattern match whole names.
    ItensComNota(l, le(QStringLiteral("(QTE_HORAS|COD_ITINERARIO|DATAENT_ESTIM)\\b")));
    if (tabela("B")) l << JuncaoProduto();
    if (tributacao) l << JuncaoTributacao();
    if (tabela("D"))
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_103MVA_SUBITENS + QStringLiteral(" D ON D.CODIGO = A.CODMVA_ITEM");
    if (mvaTributacao)
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_103MVA_SUBITENS + QStringLiteral(" E ON E.CODIGO = C.COD_MVA");
}

// The year and month conditions of the grid (a month only below 13).
QStringList CondicoesDoPeriodo(const QString& ano, const QString& mes) {
    // The conditions come back without a leading AND, because one caller joins them into a single
    // expression and the other writes each on its own line. A month given without a year matches
    // that month of every year.
    QStringList c;
    if (!ano.isEmpty()) c << QStringLiteral("EXTRACT( YEAR FROM A.DATAENT_CONFIRM ) = ") + InteiroSql(ano);
    // A value of 13 or more means no month condition: year 2023 with month 13 gives the whole of
    // 2023.
    if (!mes.isEmpty() && InteiroSql(mes).toLongLong() < 13)
        c << QStringLiteral("EXTRACT( MONTH FROM A.DATAENT_CONFIRM ) = ") + InteiroSql(mes);
    return c;
}

}  // namespace

// Discards what the list held and writes everything up to the joins, with no WHERE, so the
// caller's first condition has to open one. All of B to E are joined, as the grid's columns read
// each of them.
void Tdmarquivos::MontaSqlIndicaAntec(QStringList& lista) {
    lista.clear();
    Selecao(lista, ColunasGrade());
    FonteIndicaAntec(lista);
}

// Describes the grid's selection to LeNotasDeixadas. The state and period conditions go to
// contada, while the type and the filter go to onde. They come from the same helpers that
// NovaGradeIndicaAntec uses, so a condition added to the grid must be added here too or the two
// will disagree.
NotasDeixadas NotasForaIndicaAntec(Tdmarquivos& dm, int tipo, const QString& ano, const QString& mes,
                                   const TInfFiltro& filtro) {
    consulta::deixadas::Calculo c;
    const QStringList periodo = CondicoesDoPeriodo(ano, mes);
    // For year 2023 and month 5 this joins three tests with AND: another state, year 2023, month
    // 5. The line put in onde uses IS NOT TRUE, so a row whose END_UF is null stays among the rows
    // read, although the state test in contada is unknown for it. A plain <> would lose it.
    c.contada = (QStringList{QStringLiteral("UPPER( A.END_UF ) <> ") + Sede()} + periodo).join(QStringLiteral(" AND "));
    // The home state's items are no part of the grid, not left out of it.
    c.onde << QStringLiteral("( UPPER( A.END_UF ) = ") + Sede() + QStringLiteral(" ) IS NOT TRUE");
    QStringList linhas;
    Filtro(linhas, filtro, ColunasGrade());
    linhas << CondicoesDoTipo(tipo);
    c.emissao = QStringLiteral("A.DATAEMISSAO");
    c.entrada = QStringLiteral("A.DATAENT_CONFIRM");
    // Only possible when the type adds no line and the filter is empty. Either of them may read
    // item columns that are gone once the items are summed.
    if (linhas.isEmpty()) {
        // Without a type or a filter every condition reads the note and its
        // sender alone: the items are summed by note before the note is
        // looked up, once for each note instead of once for each item.
        ItensSomadosPorNota(c.de);
        // Each row of A already stands for a whole note, so the number of items is the sum of the
        // counts: two notes of 3 and 2 items give 5, where COUNT(*) would give 2. Quantity and
        // value need no COALESCE here, because the inner sums have dealt with the nulls.
        c.itens = QStringLiteral("SUM( A.ITENS )");
        c.quantidade = QStringLiteral("A.QUANTIDADE");
        c.valor = QStringLiteral("A.VALORPRODUTO");
    } else {
        for (const QString& linha : linhas) c.onde << linha.mid(4);  // each line is "AND ..."
        // The conditions themselves tell which tables to join, so all of them, contada included,
        // must be in the text passed here. One left out could name an alias that was never joined.
        FonteIndicaAntec(c.de, (QStringList{c.contada} + c.onde).join(QLatin1Char('\n')));
        c.quantidade = QStringLiteral("COALESCE( A.QUANTIDADE, 0 )");
        c.valor = QStringLiteral("COALESCE( A.VALORPRODUTO, 0 )");
    }
    // Without a year no period is set, even when a month is given, since a month alone is not one
    // range of dates.
    if (!ano.isEmpty()) {
        const int a = int(InteiroSql(ano).toLongLong());
        // A missing month becomes 13, the same value that means the whole year in
        // CondicoesDoPeriodo.
        const qlonglong m = mes.isEmpty() ? 13 : InteiroSql(mes).toLongLong();
        // The last day is found by going one month on and one day back, which handles month
        // lengths and leap years: 2024 and 2 give 1 February to 29 February. Otherwise the range
        // runs from 1 January to 31 December.
        c.periodo = m >= 1 && m < 13 ? std::make_pair(QDate(a, int(m), 1), QDate(a, int(m), 1).addMonths(1).addDays(-1))
                                     : std::make_pair(QDate(a, 1, 1), QDate(a, 12, 31));
    }
    NotasDeixadas r = LeNotasDeixadas(dm, "NotasForaIndicaAntec", c);
    r.calculo = QStringLiteral("desta grade");
    return r;
}

ui::DataSource* Tdmarquivos::NovaGradeIndicaAntec(int tipo, bool mostraSql, const QString& ano, const QString& mes,
                                                  TInfFiltro filtro, const QString& ordem) {
    Operacao op = OperacaoM(S("ERRO ROTINA Tdmarquivos::NovaGradeIndicaAntec: "),
                            S("erro rotina Tdmarquivos::NovaGradeIndicaAntec: "));
    op.salva = {QStringLiteral("NovaGradeIndicaAntec.txt"), consulta::Pasta::TextosSql, true};
    return Consulta(op, [&](QStringList& l) {
        MontaSqlIndicaAntec(l);
        // The state test always stands, so it opens the WHERE, and the period, filter and type
        // lines can each begin with AND. It must remain the first condition.
        l << QStringLiteral("WHERE UPPER( A.END_UF ) <> ") + Sede();
        for (const QString& c : CondicoesDoPeriodo(ano, mes)) l << QStringLiteral("AND ") + c;
        Filtro(l, filtro, ColunasGrade());
        l << CondicoesDoTipo(tipo);
    }, MostraSql(mostraSql), ordem, QStringLiteral("ORDER BY B.DESCRICAO"));
}

// Tells which item columns decide whether a row belongs to the type, matching the conditions of
// CondicoesDoTipo. An empty list means the type adds no condition, so no column can take a row out
// by type.
QStringList Tdmarquivos::ColunasDoTipoIndicaAntec(int tipo) {
    switch (tipo) {
        // Types 1 and 2 go through the classification, which is written elsewhere and reads
        // several columns, so "*" stands in place of a list.
        case 1:
        case 2: return {QStringLiteral("*")};
        case 3:
        case 6: return {QStringLiteral("NAO_ANTECIPAR")};
        case 4: return {QStringLiteral("VRET_ADMITIDA"), QStringLiteral("NAO_ANTECIPAR")};
        case 5: return {QStringLiteral("ST_PAGO_NA_FONTE")};
        case 7: return {QStringLiteral("ALIQCRED_ADMITIDA"), QStringLiteral("VLRCRED_ADMITIDO")};
        default: return {};
    }
}

// Builds a smaller statement that reads again just the grid columns fed by the given item columns,
// under the same names as in the grid. It needs neither note nor sender.
QStringList Tdmarquivos::SqlReleituraIndicaAntec(const QStringList& colunasItem) {
    // The derived table's names: the item's code of MVA is CODMVA_ITEM there.
    QStringList nomes;
    // Names are compared trimmed and in upper case, and one that is not an item column is dropped
    // without an error: " cod_mva" becomes CODMVA_ITEM, while DESCRICAO disappears.
    for (const QString& c : colunasItem) {
        const QString n = c.trimmed().toUpper();
        if (n == QLatin1String("COD_MVA")) nomes << QStringLiteral("CODMVA_ITEM");
        else
            for (const char* i : kColunasItem)
                if (n == QLatin1String(i)) nomes << n;
    }
    const bool mva = nomes.contains(QStringLiteral("CODMVA_ITEM"));
    QStringList saida{QStringLiteral("A.CODIGO")};
    // Going through the grid's own list keeps each expression, alias and relative order equal to
    // the full statement. The key is skipped because it already stands first.
    for (const QString& e : ColunasGrade()) {
        if (e == QLatin1String("A.CODIGO")) continue;
        // The percentage read from D names no column of A, yet it changes with the item's MVA
        // code, so it has to be chosen separately.
        bool usa = mva && e.startsWith(QLatin1String("D."));
        for (const QString& n : nomes) {
            // The boundaries keep one name from matching the start of another: VICMS picks
            // "A.VICMS" but not "A.VICMSST".
            const QRegularExpression ref(QStringLiteral("\\bA\\.") + n + QStringLiteral("\\b"));
            if (ref.match(e).hasMatch()) usa = true;
        }
        if (usa) saida << e;
    }
    // Only the key is left, so the grid shows nothing that depends on these columns and an empty
    // list is returned. SITUACAO_ST_FONTE alone ends here: it is an item column, but the grid does
    // not show it. Callers must handle the empty list before running anything.
    if (saida.size() == 1) return {};
    // The inner table offers only the key and the requested columns, which is enough because every
    // chosen expression reads one of them or D.
    QStringList c{QStringLiteral("A1.CODIGO")};
    for (const QString& n : nomes)
        c << (n == QLatin1String("CODMVA_ITEM") ? QStringLiteral("A1.COD_MVA CODMVA_ITEM") : QStringLiteral("A1.") + n);
    QStringList l;
    Selecao(l, saida);
    l << QStringLiteral("FROM (");
    Selecao(l, c);
    l << QStringLiteral("FROM ") + AUD_ENT001_ITENS + QStringLiteral(" A1");
    l << QStringLiteral(") A");
    if (mva) l << QStringLiteral("LEFT OUTER JOIN ") + AUD_103MVA_SUBITENS + QStringLiteral(" D ON D.CODIGO = A.CODMVA_ITEM");
    // The text ends in a mark and not in a real condition, so the keys have to be put in its place
    // before the statement is run.
    l << QStringLiteral("WHERE ") + Rotinasfirebird::MarcaChaves;
    return l;
}

// ======================================================= product taxation

ui::DataSource* Tdmarquivos::Aud_ProdsSemTribut(bool, const QString& ordem) {
    // The outer join followed by B.CODIGO IS NULL keeps the products with no taxation row at all.
    // Dates are not looked at: a product whose only row has expired is not listed. The first
    // argument is ignored.
    return Consulta(OperacaoM(S("ERRO ROTINA Tdmarquivos::Aud_ProdsSemTribut: "), ErroDe("Aud_ProdsSemTribut")),
                    [](QStringList& l) {
        Selecao(l, consulta::Colunas("A", {"CODIGO", "DESCRICAO", "UNIDADE", "COD_CATEGORIA", "RED_BC", "COD_MVA",
                                           "ALIQUOTA", "NCM", "COD_SUBGRUPO"}));
        l << QStringLiteral("FROM ") + AUD_11_CADPROD + QStringLiteral(" A");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_11_CADPRODTRIB + QStringLiteral(" B ON B.CODPRODSERV = A.CODIGO");
        l << QStringLiteral("WHERE B.CODIGO IS NULL");
    }, ordem, QStringLiteral("ORDER BY A.CODIGO"));
}

ui::DataSource* Tdmarquivos::Aud_ProdTributacao(const QString& codProduto, const QString& data) {
    // Declared outside the lambda because the text registers the day in it and the binding passed
    // at the end takes the value from it; both need the same object.
    consulta::Parametros p;
    return Consulta(OperacaoR(ErroDe("Aud_ProdTributacao")), [&](QStringList& l) {
        const QString produto = InteiroSql(codProduto);
        // The text returned for the parameter is used for both ends of the validity, so both
        // compare with the same day. The two ends are inclusive, and a null DATA_FIM_VIG means the
        // row is still in force.
        const QString dia = p.Data(QStringLiteral("DIA"), consulta::DiaInformado(data));
        l << QStringLiteral("SELECT A.*, B.*");
        l << QStringLiteral("FROM ") + AUD_11_CADPRODTRIB + QStringLiteral(" A");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_11_CADPROD + QStringLiteral(" B ON B.CODIGO = A.CODPRODSERV");
        l << QStringLiteral("WHERE A.CODPRODSERV = ") + produto;
        l << QStringLiteral("AND A.DATA_INI_VIG <= ") + dia;
        l << QStringLiteral("AND ( A.DATA_FIM_VIG >= ") + dia + QStringLiteral(" OR A.DATA_FIM_VIG IS NULL )");
    }, p.Vinculo(), QString(), QString());
}

// Takes a comma-separated list of taxation codes and returns at most one row for each. The second
// argument is ignored.
ui::DataSource* Tdmarquivos::AbreProdTribSelec(const QString& codigos, const QString&) {
    return Consulta(OperacaoM(S("ERRO ROTINA Tdmarquivos::AbreProdTribSelec:"), S("erro rotina Tdmarquivos::AbreProdTribSelec:")),
                    [&codigos](QStringList& l) {
        const QString in = consulta::CondicaoIn(
            QStringLiteral("C.CODIGO"), consulta::Exigido(codigos, "códigos de tributação").split(QLatin1Char(',')));
        QStringList c{QStringLiteral("C.CODIGO")};
        // Grouping by C.CODIGO folds the many items that meet one taxation row. Each of these
        // columns is fixed by that row or by its product, so MAX only satisfies the grouping and
        // returns the value itself. mid(2) cuts the letter and the dot: "C.RED_BC" gives "MAX(
        // C.RED_BC ) RED_BC".
        for (const char* m : {"C.RED_BC", "C.ALIQUOTA", "C.COD_MVA", "C.NCM", "D.MVA", "A.CODPRODSERV", "B.DESCRICAO",
                              "B.UNIDADE", "C.DATA_INI_VIG", "C.DATA_FIM_VIG"})
            c << QStringLiteral("MAX( ") + QLatin1String(m) + QStringLiteral(" ) ") + QLatin1String(m).mid(2);
        Selecao(l, c);
        // A's entry day: the municipality's travel time, else the state's.
        l << QStringLiteral("FROM (");
        // Travel hours are turned into days: 48 / 24 is 2, so a note issued on the 10th enters on
        // the 12th. When the municipality has no row or no time, its date is null and COALESCE
        // goes on to the state's.
        Selecao(l, {QStringLiteral("B1.DATAEMISSAO"), QStringLiteral("A1.CODPRODSERV"),
                    QStringLiteral("COALESCE( DATEADD( ( E1.TEMPO_PERCURSO / 24 ) DAY TO B1.DATAEMISSAO ), "
                                   "DATEADD( ( D1.QTE_HORAS / 24 ) DAY TO B1.DATAEMISSAO ) ) DATAENTRADA_2")});
        l << QStringLiteral("FROM ") + AUD_ENT001_ITENS + QStringLiteral(" A1");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_ENT000_NOTAS + QStringLiteral(" B1 ON B1.CODIGO = A1.CODIGONOTA");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_04_EMIT_DESTIN + QStringLiteral(" C1 ON C1.CODIGO = B1.REMETENTE");
        // Joined by the state of origin alone, so several rows for one state would repeat the
        // item; the final grouping takes the repetition away.
        l << QStringLiteral("LEFT OUTER JOIN ") + AA_011DISTA_UF + QStringLiteral(" D1 ON D1.SIGLA_ORIGEM = C1.END_UF");
        l << QStringLiteral("LEFT OUTER JOIN ") + AA_018DISTA_MUN_ALFA +
                 QStringLiteral(" E1 ON E1.ORIG_UF = C1.END_UF AND E1.ORIG_MUNIC = C1.END_MUNICIPIO");
        l << QStringLiteral(") A");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_11_CADPROD + QStringLiteral(" B ON B.CODIGO = A.CODPRODSERV");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_11_CADPRODTRIB + QStringLiteral(" C ON ( C.CODPRODSERV = A.CODPRODSERV");
        l << QStringLiteral("AND A.DATAENTRADA_2 >= C.DATA_INI_VIG");
        l << QStringLiteral("AND ( A.DATAENTRADA_2 <= C.DATA_FIM_VIG OR C.DATA_FIM_VIG IS NULL ) )");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_103MVA_SUBITENS + QStringLiteral(" D ON D.CODIGO = C.COD_MVA");
        // Testing C.CODIGO here removes the items that found no taxation row. A requested code
        // therefore appears only if some entry item of its product has an estimated entry day
        // within its validity; a code never used that way gives no row.
        l << QStringLiteral("WHERE ") + in;
        l << QStringLiteral("GROUP BY C.CODIGO");
    });
}

// ============================================== retention in the NF-e data

void Tdmarquivos::MontaSqlItensRetNaNota(QStringList& lista) {
    // Replaces the list's content and stops before the WHERE, which Retencao writes. The route is
    // joined by default and has to stay, because the retention columns and the period conditions
    // read DATAENT_ESTIM.
    lista.clear();
    Selecao(lista, ColunasRetencao());
    ItensComNota(lista);
    ProdutoETributacao(lista);
}

namespace {

// The other-state line and the retention test of both retention lists.
void Retencao(QStringList& l) {
    // Opens the WHERE, so this must come straight after the joins and before any line that begins
    // with AND.
    l << QStringLiteral("WHERE UPPER( A.END_UF ) <> ") + Sede();
    // The parentheses keep the OR tests together; without them a home-state item could pass on any
    // one of them. The two kinds of test treat zero differently: MODBCST 0 counts because it is
    // not null, while PMVAST 0 or null does not count.
    l << QStringLiteral("AND (") << QStringLiteral("A.MODBCST IS NOT NULL") << QStringLiteral("OR A.PICMSST <> 0")
      << QStringLiteral("OR A.PMVAST <> 0") << QStringLiteral("OR A.PREDBC <> 0")
      << QStringLiteral("OR A.MOTDESICMS IS NOT NULL") << QStringLiteral("OR A.VBCSTRET <> 0")
      << QStringLiteral("OR A.VICMSSTRET <> 0") << QStringLiteral("OR A.PBCOP IS NOT NULL")
      << QStringLiteral("OR A.UFST IS NOT NULL") << QStringLiteral("OR A.VBCSTDEST <> 0")
      << QStringLiteral("OR A.VICMSSTDEST <> 0") << QStringLiteral(")");
}

// Both retention lists use this, so a failure in AudItensComRetNaNotaMes is also reported under
// the name AudItensComRetNaNota.
Operacao OperacaoRetencao() {
    return OperacaoM(S("ERRO ROTINA Tdmarquivos::AudItensComRetNaNota: "), S("erro rotina Tdmarquivos::AudItensComRetNaNota: "));
}

}  // namespace

ui::DataSource* Tdmarquivos::AudItensComRetNaNota(bool mostraSql, const QString& ano, TInfFiltro filtro,
                                                  const QString& ordem) {
    return Consulta(OperacaoRetencao(), [&](QStringList& l) {
        MontaSqlItensRetNaNota(l);
        Retencao(l);
        // The year is that of the estimated entry, unlike the indication grid, which goes by the
        // confirmed one, so the two can put the same item in different years. Once a year is
        // given, a row without an estimate drops out.
        if (!ano.isEmpty()) l << QStringLiteral("AND EXTRACT( YEAR FROM A.DATAENT_ESTIM ) = ") + InteiroSql(ano);
        Filtro(l, filtro, ColunasRetencao());
    }, MostraSql(mostraSql), ordem, QStringLiteral("ORDER BY A.DATAENT_ESTIM"));
}

// Selects like AudItensComRetNaNota and adds a month, but offers no filter and sets no order; the
// third argument is ignored.
ui::DataSource* Tdmarquivos::AudItensComRetNaNotaMes(const QString& ano, const QString& mes, const QString&) {
    return Consulta(OperacaoRetencao(), [&](QStringList& l) {
        MontaSqlItensRetNaNota(l);
        Retencao(l);
        QString periodo;
        if (!ano.isEmpty()) periodo = QStringLiteral("AND EXTRACT( YEAR FROM A.DATAENT_ESTIM ) = ") + InteiroSql(ano);
        // There is no cut at 13 here as in CondicoesDoPeriodo, so month 13 matches no row instead
        // of meaning the whole year.
        if (!mes.isEmpty())
            periodo += QStringLiteral(" AND EXTRACT( MONTH FROM A.DATAENT_ESTIM ) = ") + InteiroSql(mes);
        // With a month and no year the text starts with a space, which the trim removes. With
        // neither, no line is added and all periods are listed.
        if (!periodo.isEmpty()) l << periodo.trimmed();
    });
}

// ============================================= taxation row of each item

ui::DataSource* Tdmarquivos::ItensEntSemCodProdTrib(bool somenteInconsistentes, const QString&) {
    // Sets the taxation row recorded on each item beside the row in force for its product on the
    // confirmed entry day. An item appears once for each row in force, so overlapping validities
    // repeat it. The second argument is ignored.
    return Consulta(OperacaoR(S("erro rotina Tdmarquivos::ItensEntSemCodProdTrib:")), [somenteInconsistentes](QStringList& l) {
        Selecao(l, {QStringLiteral("A.CODIGO_ITEM"), QStringLiteral("A.CODIGONOTA"), QStringLiteral("A.DATAEMISSAO"),
                    QStringLiteral("A.DATAENT_CONFIRM"), QStringLiteral("A.CODPRODSERV"), QStringLiteral("A.COD_PROD_TRIB"),
                    QStringLiteral("C.CODIGO CODIGO_EM_CADPRODTRIB"), QStringLiteral("C.DATA_INI_VIG"),
                    QStringLiteral("C.DATA_FIM_VIG")});
        l << QStringLiteral("FROM (");
        // The item's key is renamed inside A so that it cannot be confused with the key of the
        // taxation row, which leaves as CODIGO_EM_CADPRODTRIB.
        Selecao(l, {QStringLiteral("A1.CODIGO CODIGO_ITEM"), QStringLiteral("A1.CODIGONOTA"), QStringLiteral("A1.CODPRODSERV"),
                    QStringLiteral("A1.COD_PROD_TRIB"), QStringLiteral("B1.DATAEMISSAO"), QStringLiteral("B1.DATAENT_CONFIRM")});
        l << QStringLiteral("FROM ") + AUD_ENT001_ITENS + QStringLiteral(" A1");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_ENT000_NOTAS + QStringLiteral(" B1 ON B1.CODIGO = A1.CODIGONOTA");
        l << QStringLiteral(") A");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_11_CADPRODTRIB + QStringLiteral(" C");
        l << QStringLiteral("ON ( C.CODPRODSERV = A.CODPRODSERV");
        // The dates belong to the ON and not to a WHERE: an item with no row in force keeps its
        // line, with nulls from C. An item without a confirmed entry date matches nothing and
        // shows the same nulls.
        l << QStringLiteral("AND A.DATAENT_CONFIRM >= C.DATA_INI_VIG");
        l << QStringLiteral("AND ( A.DATAENT_CONFIRM <= C.DATA_FIM_VIG OR C.DATA_FIM_VIG IS NULL ) )");
        // An item with no row in force is as inconsistent as one naming another row.
        if (somenteInconsistentes) l << QStringLiteral("WHERE A.COD_PROD_TRIB IS DISTINCT FROM C.CODIGO");
    });
}
