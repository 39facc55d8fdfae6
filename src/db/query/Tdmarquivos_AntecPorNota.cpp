// The anticipation computed per entry item by the calculation procedures,
// totalled per note and listed for one note. The procedures do the
// arithmetic; these lists select, sum and, for the total, derive the balance
// to pay.
//
// The balance of a note is its amount to collect (after the reduction of the
// amount due) less the admitted retained ICMS, a note without any counting 0:
// the same rule as the monthly summaries.

#include "db/audit/RegistroObjetosAud.h"
#include "common/RotinasConsulta.h"
#include "db/query/Tdmarquivos.h"

#include <utility>
#include <vector>

using consulta::InteiroSql;
using consulta::OperacaoM;
using consulta::Selecao;

namespace {

QString S(const char* texto) { return QString::fromUtf8(texto); }

// "FROM <procedure>( a, b[, c] )", the name from its versioned record.
QString Chamada(const TInfCmdSqlProced& proc, const QStringList& argumentos) {
    // With the arguments 5, 1 and 2 the text after the procedure's name is "( 5, 1, 2 )". The
    // arguments go in as they come, so the callers convert them with InteiroSql first.
    return QStringLiteral("FROM ") + proc.Nome + QStringLiteral("( ") + argumentos.join(QStringLiteral(", ")) +
           QStringLiteral(" )");
}

// In a query grouped by note, a column outside the key must be aggregated. For data that is the
// same on all items of the note MAX simply returns it; for dates that differ between items it
// returns the latest.
QString Maior(const char* coluna, const char* nome) {
    return QStringLiteral("MAX( ") + QLatin1String(coluna) + QStringLiteral(" ) ") + QLatin1String(nome);
}
// The first argument may be an expression as well as a column, as with COALESCE( VRET_ADMITIDA, 0
// ).
QString Soma(const char* coluna, const char* nome) {
    return QStringLiteral("SUM( ") + QLatin1String(coluna) + QStringLiteral(" ) ") + QLatin1String(nome);
}

// Both per-note totals append these columns to their grouped list. AudAntTotalTotNota also names
// the aliases in its outer selection, so a renamed alias has to change there too.
QStringList DadosDaNota() {
    return {Maior("V_MODELO", "MODELO"), Maior("V_SERIE", "SERIE"), Maior("V_NUMERO", "NUMERO"),
            Maior("V_END_UF", "END_UF"), Maior("V_FORNEC_NOME", "FORNEC_NOME"), Maior("V_FORNEC_CNPJ", "FORNEC_CNPJ"),
            Maior("V_CHAVE_NFE", "CHAVE_NFE")};
}

// An item list: the columns (procedure column, name), the call, the note.
void ItensDaNota(QStringList& l, const std::vector<std::pair<const char*, const char*>>& colunas, const QString& chamada,
                 const QString& nota) {
    // Turns each pair into a select term: {"V_CODIGO", "COD_ITEM"} becomes "V_CODIGO COD_ITEM",
    // while a null second member, as in {"R_ANO", nullptr}, leaves the column under its own name.
    QStringList c;
    for (const auto& p : colunas) {
        const QString coluna = QLatin1String(p.first);
        // The null test must come first, since the alias is only read when there is one.
        c << (p.second ? coluna + QLatin1Char(' ') + QLatin1String(p.second) : coluna);
    }
    Selecao(l, c);
    l << chamada;
    // The filter uses the procedure's column because a WHERE cannot see the aliases of its own
    // select list, such as COD_NOTA.
    l << QStringLiteral("WHERE V_CODIGONOTA = ") + InteiroSql(nota);
}

// The year the total's procedure echoes: the one given, 0 when none is.
QString AnoDaChamada(const QString& ano) { return ano.trimmed().isEmpty() ? QStringLiteral("0") : InteiroSql(ano); }

// The order of the pairs is the order of the columns in the result. The list is built on the first
// call and then shared by reference, and its pointers stay valid because they point to string
// literals.
const std::vector<std::pair<const char*, const char*>>& ColunasItemTotal() {
    static const std::vector<std::pair<const char*, const char*>> c{
        {"V_CODIGONOTA", "COD_NOTA"}, {"V_CODIGO", "COD_ITEM"}, {"V_NUMERO", "NUM_NOTA"},
        {"C_MVA_ADOTADA", "MVA"}, {"C_TIPO_MVA", "TIPO_MVA"}, {"V_CODPRODSERV", "CODPRODSERV"},
        {"V_DESCRICAO", "DESCRICAO"}, {"V_UNIDADE", "UNID"}, {"V_QUANTIDADE", "QTE"},
        {"V_VALORUNITPROD", "VLR_UNIT"}, {"V_VALORPRODUTO", "VLR_PROD"}, {"C_TOTAL_PROD", "TOT_PROD"},
        {"C_RED_BC_ADOTADA", "RED_BC"}, {"C_BC_REDUZIDA", "BC_REDUZIDA"}, {"C_BC_PAUTA", "BC_PAUTA"},
        {"C_BCSUBST_ADOT", "BC_ADOTADA"}, {"C_ALIQ_INTERNA", "ALIQ"}, {"C_ALIQCRED_ADOTAD0", "ALIQ_CRED"},
        {"C_ANT_DEBITO", "DEBITO"}, {"C_CRED_ADOTAD0", "CREDITO"}, {"C_ANT_DEVIDA", "SALDO"},
        {"V_ANT_PRED_VLRDEV", "PERC_RED"}, {"C_ANT_RECOLHER", "RECOLHER"}, {"R_CODESTAB", nullptr},
        {"V_DATAENT_CONFIRM", "DATA_ENTRADA"}, {"V_MODELO", "MODELO"}, {"V_SERIE", "SERIE"}, {"V_END_UF", "UF"},
        {"V_FORNEC_NOME", "FORNEC_NOME"}, {"V_FORNEC_CNPJ", "FORNEC_CNPJ"}, {"V_CHAVE_NFE", nullptr},
        {"R_ANO", nullptr}};
    return c;
}

}  // namespace

// Works in two levels: the inner query sums the items of each note, and the outer one derives the
// balance and filters the year, since both need the finished sums and dates under their aliases.
ui::DataSource* Tdmarquivos::AudAntTotalTotNota(const QString& estab, const QString& ano, const QString&,
                                                const QString& ordem) {
    return Consulta(OperacaoM(S("erro rotina Tdmarquivos::AudAntTotalTotNota: ")), [&](QStringList& l) {
        // The year argument is a constant here, because the selection by year is made outside, on
        // the note's base date.
        const QString chamada = Chamada(CmdSqlAntecTotal, {InteiroSql(estab), QStringLiteral("1")});
        // Each name in this outer list must match an alias of the inner list below or one from
        // DadosDaNota; a name without its match makes the statement fail.
        QStringList fora{QStringLiteral("CODIGO_NOTA")};
        for (const char* c : {"DATAENT_CONFIRM", "DATABASE_ANTEC", "ANO", "MES", "VLR_PRODUTO", "TOTAL_PROD",
                              "BC_ADOTADA", "DEBITO", "CREDITO", "DEVIDA", "RET_ADMITIDA", "OUTRAS_RED"})
            fora << QLatin1String(c);
        // With 500 to collect and 120 of admitted retention the balance is 500 - 120 - 0 = 380.
        // Nothing holds it at zero: 100 to collect against the same 120 gives -20.
        fora << QStringLiteral("( A_RECOLHER - RET_ADMITIDA - OUTRAS_RED ) SDO_RECOLHER");
        for (const char* c : {"A_RECOLHER", "MODELO", "SERIE", "NUMERO", "END_UF", "FORNEC_NOME", "FORNEC_CNPJ", "CHAVE_NFE"})
            fora << QLatin1String(c);
        Selecao(l, fora);
        l << QStringLiteral("FROM ") << QStringLiteral("(");
        // V_CODIGONOTA is the grouping key, so the other columns are aggregates or constants. The
        // COALESCE inside the sum matters for the balance: if all items had a null retention, the
        // sum would be null and so would SDO_RECOLHER. OUTRAS_RED is a fixed 0 that keeps its
        // place in the formula.
        QStringList dentro{QStringLiteral("V_CODIGONOTA CODIGO_NOTA"), Maior("V_DATAENT_CONFIRM", "DATAENT_CONFIRM"),
                           Maior("V_DATABASE_ANTEC", "DATABASE_ANTEC"), Maior("V_ANO", "ANO"), Maior("V_MES", "MES"),
                           Soma("V_VALORPRODUTO", "VLR_PRODUTO"), Soma("C_TOTAL_PROD", "TOTAL_PROD"),
                           Soma("C_BCSUBST_ADOT", "BC_ADOTADA"), Soma("C_ANT_DEBITO", "DEBITO"),
                           Soma("C_CRED_ADOTAD0", "CREDITO"), Soma("C_ANT_DEVIDA", "DEVIDA"),
                           Soma("COALESCE( VRET_ADMITIDA, 0 )", "RET_ADMITIDA"), QStringLiteral("0 OUTRAS_RED"),
                           Soma("C_ANT_RECOLHER", "A_RECOLHER")};
        Selecao(l, dentro + DadosDaNota());
        l << chamada << QStringLiteral("GROUP BY V_CODIGONOTA") << QStringLiteral(")");
        // DATABASE_ANTEC is the latest base date among the note's items, so a note is never split
        // between years: with items of 30/12/2019 and 02/01/2020 it counts whole in 2020. An empty
        // year lists the notes of all years.
        if (!ano.isEmpty()) l << QStringLiteral("WHERE EXTRACT( YEAR FROM DATABASE_ANTEC ) = ") + InteiroSql(ano);
    }, ordem, QStringLiteral("ORDER BY DATABASE_ANTEC"));
}

// The note alone selects the rows; the year only travels into the call and comes back as R_ANO.
ui::DataSource* Tdmarquivos::AudAntecTotalDetermNota(const QString& estab, const QString& ano, const QString&,
                                                     const QString& nota, const QString& ordem) {
    return Consulta(OperacaoM(S("erro rotina Tdmarquivos::AudAntecTotalDetermNota: ")), [&](QStringList& l) {
        ItensDaNota(l, ColunasItemTotal(), Chamada(CmdSqlAntecTotal, {InteiroSql(estab), AnoDaChamada(ano)}), nota);
    }, ordem, QStringLiteral("ORDER BY V_DATAENT_CONFIRM"));
}

// Reads the same rows as AudAntecTotalDetermNota, but with all the procedure's columns under their
// own names instead of the chosen ones with aliases.
ui::DataSource* Tdmarquivos::AudAntecTotalDetermNota_2(const QString& estab, const QString& ano, const QString&,
                                                       const QString& nota, const QString& ordem) {
    return Consulta(OperacaoM(S("erro rotina Tdmarquivos::AudAntecTotalDetermNota_2: ")), [&](QStringList& l) {
        l << QStringLiteral("SELECT") << QStringLiteral("*");
        l << Chamada(CmdSqlAntecTotal, {InteiroSql(estab), AnoDaChamada(ano)});
        l << QStringLiteral("WHERE V_CODIGONOTA = ") + InteiroSql(nota);
    }, ordem, QStringLiteral("ORDER BY V_DATAENT_CONFIRM"));
}

// Differs from the total's version in having no retention and no derived balance: A_RECOLHER is
// the plain sum of C_ANT_RECOLHER. With nothing to derive, one grouped query is enough.
ui::DataSource* Tdmarquivos::AudAntParcTotNota(const QString& estab, const QString& ano, const QString& forma,
                                               const QString& ordem) {
    return Consulta(OperacaoM(S("erro rotina Tdmarquivos::AudAntParcTotNota: ")), [&](QStringList& l) {
        // The third argument is the form of calculation, so one call brings the rows of one form
        // and the MAX of R_FORMA_CALC just repeats it.
        const QString chamada =
            Chamada(CmdSqlAntecParcial, {InteiroSql(estab), QStringLiteral("1"), InteiroSql(forma)});
        // The confirmed entry date comes out twice, as DATA_ENTRADA and as DATAENT_CONFIRM, so it
        // can be read under either name.
        QStringList c{QStringLiteral("V_CODIGONOTA CODIGO_NOTA"), Maior("V_DATAENT_CONFIRM", "DATA_ENTRADA"),
                      Maior("V_DATAENT_CONFIRM", "DATAENT_CONFIRM"), Maior("C_DATABASE_ANTP", "DATABASE_ANTP"),
                      Maior("V_ANO", "ANO"), Maior("V_MES", "MES"), Maior("R_FORMA_CALC", "FORMA_CALC"),
                      Soma("V_VALORPRODUTO", "VLR_PRODUTO"), Soma("C_TOTAL_PROD", "TOTAL_PROD"),
                      Soma("C_ANT_DEBITO", "DEBITO"), Soma("C_CRED_ADOTAD0", "CREDITO"), Soma("C_ANT_DEVIDA", "DEVIDA"),
                      Soma("C_ANT_RECOLHER", "A_RECOLHER")};
        Selecao(l, c + DadosDaNota());
        l << chamada << QStringLiteral("GROUP BY V_CODIGONOTA");
        // The year the page shows: that of the note's base date.
        if (!ano.isEmpty())
            l << QStringLiteral("HAVING EXTRACT( YEAR FROM MAX( C_DATABASE_ANTP ) ) = ") + InteiroSql(ano);
    }, ordem, QStringLiteral("ORDER BY DATABASE_ANTP"));
}

// The year is accepted but not used, because this procedure takes none and the note already fixes
// the rows.
ui::DataSource* Tdmarquivos::AudAntParcItensNota(const QString& estab, const QString&, const QString& forma,
                                                 const QString& nota, const QString& ordem) {
    // Besides the columns it shares with the total's list, this one brings the rate difference
    // (C_DIFER_ALIQUOTA) and the form of calculation. Being static, the list is built once and the
    // builder uses it without capturing it.
    static const std::vector<std::pair<const char*, const char*>> colunas{
        {"V_CODIGONOTA", "COD_NOTA"}, {"V_CODIGO", "COD_ITEM"}, {"V_NUMERO", "NUM_NOTA"},
        {"V_CODPRODSERV", "CODPRODSERV"}, {"V_DESCRICAO", "DESCRICAO"}, {"V_UNIDADE", "UNID"},
        {"V_QUANTIDADE", "QTE"}, {"V_VALORUNITPROD", "VLR_UNIT"}, {"V_VALORPRODUTO", "VLR_PROD"},
        {"C_TOTAL_PROD", "TOT_PROD"}, {"C_RED_BC_ADOTADA", "RED_BC"}, {"C_BC_REDUZIDA", "BC_REDUZIDA"},
        {"C_BC_PAUTA", "BC_PAUTA"}, {"C_BCSUBST_ADOT", "BC_ADOTADA"}, {"C_ALIQ_INTERNA", "ALIQ"},
        {"C_ALIQCRED_ADOTAD0", "ALIQ_CRED"}, {"C_DIFER_ALIQUOTA", "DIF_ALIQ"}, {"C_ANT_DEBITO", "DEBITO"},
        {"C_CRED_ADOTAD0", "CREDITO"}, {"C_ANT_DEVIDA", "SALDO"}, {"V_ANT_PRED_VLRDEV", "PERC_RED"},
        {"C_ANT_RECOLHER", "RECOLHER"}, {"R_FORMA_CALC", nullptr}, {"R_CODESTAB", nullptr},
        {"V_DATAENT_CONFIRM", nullptr}, {"V_MODELO", nullptr}, {"V_SERIE", nullptr}, {"V_END_UF", nullptr},
        {"V_FORNEC_NOME", nullptr}, {"V_CHAVE_NFE", nullptr}};
    return Consulta(OperacaoM(S("erro rotina Tdmarquivos::AudAntParcTotNota: ")), [&](QStringList& l) {
        // The form must be the one the note's totals were read with, or the items will not add up
        // to them.
        ItensDaNota(l, colunas, Chamada(CmdSqlAntecParcial, {InteiroSql(estab), QStringLiteral("1"), InteiroSql(forma)}),
                    nota);
    }, ordem, QStringLiteral("ORDER BY V_DATAENT_CONFIRM"));
}
