// The MVA codes the entry items from other states already carry, grouped by
// NCM, UF, admitted rate, MVA code and year, with the items of one group; and
// the lists of the company MVA tables (reuse sets, items and NCMs of a
// period, NCMs of an item, every NCM with its branch of the tree).
//
// A group and its items select the same items: both read the year of the
// item's own confirmed entry date, and an empty key of a group (no MVA code,
// no rate, no year) selects the items without that value.

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "db/audit/RegistroObjetosAud.h"
#include "common/RotinasConsulta.h"
#include "db/query/Tdmarquivos.h"

using consulta::Colunas;
using consulta::InteiroSql;
using consulta::OperacaoM;
using consulta::Selecao;
using namespace Geralbrevanton;

namespace {

QString S(const char* texto) { return QString::fromUtf8(texto); }

// Expects the entry items under the alias A, and the alias matters: the detail list also joins the
// notes, which have a DATAENT_CONFIRM of their own. An item without a confirmed date has a NULL
// year.
const QString kAnoDoItem = QStringLiteral("EXTRACT( YEAR FROM A.DATAENT_CONFIRM )");

// The tree walked upwards from the item (B) to the period (E).
void ArvoreAcima(QStringList& l, bool ate, const char* itemDe) {
    // itemDe is the SQL name of the column that holds the item's key, such as A.CODITEM, and is
    // written into the join as it stands. The caller must already have written the FROM with that
    // alias, since only joins are added here.
    l << QStringLiteral("LEFT OUTER JOIN ") + AUD_103MVA_ITENS + QStringLiteral(" B")
      << QStringLiteral("    ON ( B.CODIGO = ") + QLatin1String(itemDe) + QStringLiteral(" )");
    l << QStringLiteral("LEFT OUTER JOIN ") + AUD_102MVA_SUBGR + QStringLiteral(" C")
      << QStringLiteral("    ON ( C.CODIGO = B.CODSUBGRUPO )");
    // Without ate the walk stops at the subgroup, and the aliases D and E don't exist in the
    // query. A caller that names either of them in a column, condition or order has to pass true.
    if (!ate) return;
    l << QStringLiteral("LEFT OUTER JOIN ") + AUD_101MVA_GR + QStringLiteral(" D")
      << QStringLiteral("    ON ( D.CODIGO = C.CODGRUPO )");
    l << QStringLiteral("LEFT OUTER JOIN ") + AUD_100MVA_VIGENCIA + QStringLiteral(" E")
      << QStringLiteral("    ON ( E.CODIGO = D.CODVIGENCIA )");
}

}  // namespace

// Counts the items of each combination of the five keys. The keys of one row are what
// CsAudMvaJaAtribPorNcm_Det takes to list that row's items, so a change to the conditions of one
// method must be made in the other, or QTE and the detail rows stop agreeing.
ui::DataSource* Tdmarquivos::CsAudMvaJaAtribPorNcm(const QString& ano, const QString& ordem) {
    return Consulta(OperacaoM(S("erro rotina Tdmarquivos::CsAudMvaJaAtribPorNcm: ")), [&ano](QStringList& l) {
        Selecao(l, Colunas("", "NCM EMIT_UF ALIQCRED_ADMITIDA COD_MVA ANO") << QStringLiteral("COUNT(*) QTE"));
        // The year is worked out in the inner query, so that outside it is a plain column ANO that
        // the select and the GROUP BY can both name.
        l << QStringLiteral("FROM") << QStringLiteral("(");
        Selecao(l, Colunas("A", "NCM EMIT_UF ALIQCRED_ADMITIDA COD_MVA") << kAnoDoItem + QStringLiteral(" ANO"));
        l << QStringLiteral("FROM ") + AUD_ENT001_ITENS + QStringLiteral(" A");
        // UPPER makes the comparison ignore case: with the home state SP, an item stored as "sp"
        // is left out as well. An item with a NULL state is also left out, because a comparison
        // with NULL is not true.
        l << QStringLiteral("WHERE UPPER( A.EMIT_UF ) <> ") + Rotinasgerais::TrataStringFirebird(SiglaEstadoSedeAud());
        // With a year given, items without a confirmed date drop out, since their NULL year equals
        // nothing. With an empty year they stay and form groups whose ANO is NULL.
        if (!ano.isEmpty()) l << QStringLiteral("AND ") + kAnoDoItem + QStringLiteral(" = ") + InteiroSql(ano);
        // GROUP BY puts NULLs together, so the items of an NCM that have no MVA code yet form a
        // group of their own instead of being lost.
        l << QStringLiteral(")") << QStringLiteral("GROUP BY NCM, EMIT_UF, ALIQCRED_ADMITIDA, COD_MVA, ANO");
    }, ordem);
}

// The keys arrive as text, and a blank one is a real key that stands for the group without that
// value; it does not mean that any value will do.
ui::DataSource* Tdmarquivos::CsAudMvaJaAtribPorNcm_Det(const QString& ordem, TParamCsAgrupNcmDet grupo) {
    return Consulta(OperacaoM(S("erro rotina Tdmarquivos::CsAudMvaJaAtribPorNcm_Det: ")), [&grupo](QStringList& l) {
        // The row begins with the same five keys as the group list, followed by the item, its
        // note, the sender and the product.
        QStringList c = Colunas("A", "NCM EMIT_UF ALIQCRED_ADMITIDA COD_MVA");
        c << kAnoDoItem + QStringLiteral(" ANO");
        c << Colunas("A", "DATAEMI DATAENT_CONFIRM NUMORDEMITEM CODPRODSERV") << QStringLiteral("D.DESCRICAO")
          << QStringLiteral("A.QUANTIDADE") << QStringLiteral("D.UNIDADE")
          << Colunas("A", "VALORUNITPROD VALORPRODUTO CODIGO CODIGONOTA NAO_ANTECIPAR ST_PAGO_NA_FONTE DEFINIDO_ANTEC")
          << Colunas("B", "CODIGOESTAB CODIGONFE TPNF DATAEMISSAO DATAENT_CONFIRM MODELO SERIE NUMERO CFOP NATOP")
          << Colunas("C", "NOME FANTASIA INSCRICAO CNPJ END_MUNICIPIO END_UF");
        // Each key of the group: its value, or none for the items without one.
        const auto chave = [&l](const char* primeira, const QString& coluna, const QString& valor) {
            // The text in valor must already be in SQL form. For COD_MVA, "12" gives "AND
            // A.COD_MVA = 12" and a blank gives "AND A.COD_MVA IS NULL"; writing "= NULL" would
            // select no row at all.
            l << QLatin1String(primeira) + coluna +
                     (valor.trimmed().isEmpty() ? QStringLiteral(" IS NULL") : QStringLiteral(" = ") + valor);
        };
        // A blank passes through untouched, so that chave still sees it as blank and writes IS
        // NULL; only a filled key has to be a whole number.
        const auto numero = [](const QString& v) { return v.trimmed().isEmpty() ? v : InteiroSql(v); };
        const QString aliquota =
            grupo.ALIQCRED_ADMITIDA.trimmed().isEmpty() ? QString() : Rotinasgerais::TrataNumeroFirebird(grupo.ALIQCRED_ADMITIDA);
        // The blank test comes before the quoting. A blank that was quoted first would no longer
        // look empty to chave, which would then compare with an empty text instead of asking for
        // NULL.
        const QString ncm = grupo.NCM.trimmed().isEmpty() ? QString() : Rotinasgerais::TrataStringFirebird(grupo.NCM);
        const QString uf = grupo.EMIT_UF.trimmed().isEmpty() ? QString() : Rotinasgerais::TrataStringFirebird(grupo.EMIT_UF);
        const QString codMva = numero(grupo.COD_MVA), ano = numero(grupo.ANO);
        Selecao(l, c);
        l << QStringLiteral("FROM ") + AUD_ENT001_ITENS + QStringLiteral(" A");
        // The outer joins keep an item whose note, sender or product record is missing, with those
        // columns NULL. An inner join would drop it, and the list would show fewer items than the
        // group counted.
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_ENT000_NOTAS + QStringLiteral(" B ON B.CODIGO = A.CODIGONOTA");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_04_EMIT_DESTIN + QStringLiteral(" C ON C.CODIGO = B.REMETENTE");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_11_CADPROD + QStringLiteral(" D ON D.CODIGO = A.CODPRODSERV");
        l << QStringLiteral("WHERE ( ");
        // The first key goes without AND because it opens the parenthesis; the others have to
        // bring theirs.
        chave("", QStringLiteral("A.NCM"), ncm);
        chave("AND ", QStringLiteral("A.EMIT_UF"), uf);
        chave("AND ", QStringLiteral("A.ALIQCRED_ADMITIDA"), aliquota);
        chave("AND ", QStringLiteral("A.COD_MVA"), codMva);
        // Compares the item's own confirmed date, through the same expression that made ANO in the
        // group list, and not the date of its note.
        chave("AND ", kAnoDoItem, ano);
        // The group list keeps the items from other states only.
        l << QStringLiteral("AND UPPER( A.EMIT_UF ) <> ") + Rotinasgerais::TrataStringFirebird(SiglaEstadoSedeAud());
        l << QStringLiteral(" ) ");
    }, ordem, QStringLiteral("ORDER BY A.CODIGONOTA, A.NUMORDEMITEM"));
}

// =================================================== company MVA tables

ui::DataSource* Tdmarquivos::CsCadReusoConjMva(const QString& ordem) {
    return Consulta(OperacaoM(S("erro rotina Tdmarquivos::CsCadReusoConjMva: ")), [](QStringList& l) {
        // CODIGO, DESCRICAO and ITEM_ANEXO1 come from several levels without an alias, so the
        // order of these four lists is what tells the level of each column.
        Selecao(l, Colunas("A", "CODIGO COD_ITEM COM_4_PERC COM_7_PERC COM_12_PERC") +
                       Colunas("B", "CODIGO CODSUBGRUPO DESCRICAO ITEM_ANEXO1 NCM_ANEXO1") +
                       Colunas("C", "CODIGO CODGRUPO DESCRICAO ITEM_ANEXO1") +
                       Colunas("D", "CODIGO CODVIGENCIA DESCRICAO ITEM_ANEXO1"));
        // The reading starts from the reuse sets, so a set whose item no longer exists is still
        // listed, with empty columns above it. The chain ends at the group, and the period is
        // known only by D.CODVIGENCIA.
        l << QStringLiteral("FROM ") + AUD_106MVA_CONJUNTO + QStringLiteral(" A");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_103MVA_ITENS + QStringLiteral(" B")
          << QStringLiteral("    ON ( B.CODIGO = A.COD_ITEM )");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_102MVA_SUBGR + QStringLiteral(" C")
          << QStringLiteral("    ON ( C.CODIGO = B.CODSUBGRUPO )");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_101MVA_GR + QStringLiteral(" D")
          << QStringLiteral("    ON ( D.CODIGO = C.CODGRUPO )");
    }, ordem, QStringLiteral("ORDER BY A.CODIGO"));
}

// The item is the starting row here, so the period is D; in the lists built with ArvoreAcima it is
// E.
ui::DataSource* Tdmarquivos::CsItensMvaDaVigencia(const QString& codVigencia, const QString& ordem) {
    return Consulta(OperacaoM(S("erro rotina Tdmarquivosapl::CsItensMvaDaVigencia: ")), [&codVigencia](QStringList& l) {
        const QString codigo = InteiroSql(codVigencia);
        Selecao(l, {QStringLiteral("A.DESCRICAO ITEM"), QStringLiteral("A.ITEM_ANEXO1"),
                    QStringLiteral("B.DESCRICAO SUB_GRUPO"), QStringLiteral("C.DESCRICAO GRUPO"),
                    QStringLiteral("D.DESCRICAO VIGENCIA"), QStringLiteral("D.DATA_FIM"), QStringLiteral("D.DATA_INICIO"),
                    QStringLiteral("A.CODIGO CODIGO_ITEM")});
        l << QStringLiteral("FROM ") + AUD_103MVA_ITENS + QStringLiteral(" A");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_102MVA_SUBGR + QStringLiteral(" B")
          << QStringLiteral("    ON ( B.CODIGO = A.CODSUBGRUPO )");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_101MVA_GR + QStringLiteral(" C")
          << QStringLiteral("    ON ( C.CODIGO = B.CODGRUPO )");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_100MVA_VIGENCIA + QStringLiteral(" D")
          << QStringLiteral("    ON ( D.CODIGO = C.CODVIGENCIA )");
        // The condition on the period undoes the effect of the outer joins: an item whose chain
        // breaks has a NULL D.CODIGO and can't equal the code asked for, so only items with a
        // complete branch are listed.
        l << QStringLiteral("WHERE ( ") << QStringLiteral("    ( D.CODIGO = ") + codigo + QStringLiteral(" )")
          << QStringLiteral(" ) ");
    }, ordem, QStringLiteral("ORDER BY A.ITEM_ANEXO1"));
}

// Takes an item's key, whereas CsNcmsItemMva takes a period's. Both are numbers passed as text, so
// a mix-up would raise no error and simply list other rows.
ui::DataSource* Tdmarquivos::CsNcmsDoItemMva(const QString& codItem, const QString& ordem) {
    return Consulta(OperacaoM(S("erro rotina Tdmarquivosapl::CsNcmsItemMva: ")), [&codItem](QStringList& l) {
        const QString codigo = InteiroSql(codItem);
        Selecao(l, Colunas("A", "CODIGO CODITEM NCM ITEM_ANEXO1")
                       << QStringLiteral("B.DESCRICAO ITEM") << QStringLiteral("C.DESCRICAO SUB_GRUPO")
                       << QStringLiteral("B.ITEM_ANEXO1") << QStringLiteral("B.NCM_ANEXO1"));
        l << QStringLiteral("FROM ") + AUD_1031MVA_IT_NCM + QStringLiteral(" A");
        // False is enough because the columns come from A, B and C only; adding the group or the
        // period to the list would need true.
        ArvoreAcima(l, false, "A.CODITEM");
        l << QStringLiteral("WHERE A.CODITEM = ") + codigo;
    }, ordem, QStringLiteral("ORDER BY A.CODIGO"));
}

// Lists the NCM entries of a whole period, ordered by item so that the codes of one item stand
// together.
ui::DataSource* Tdmarquivos::CsNcmsItemMva(const QString& codVigencia, const QString& ordem) {
    return Consulta(OperacaoM(S("erro rotina Tdmarquivos::CsNcmsItemMva: ")), [&codVigencia](QStringList& l) {
        const QString codigo = InteiroSql(codVigencia);
        // ITEM_ANEXO1 exists both in the entry and in its item, so each gets its own alias and can
        // be read by name without confusion.
        Selecao(l, {QStringLiteral("A.CODIGO"), QStringLiteral("A.CODITEM"), QStringLiteral("E.DESCRICAO VIGENCIA"),
                    QStringLiteral("A.NCM"), QStringLiteral("B.DESCRICAO ITEM"), QStringLiteral("C.DESCRICAO SUB_GRUPO"),
                    QStringLiteral("D.DESCRICAO GRUPO"), QStringLiteral("A.ITEM_ANEXO1 ITEM_ANEXO1_EM_IT_MVA"),
                    QStringLiteral("B.ITEM_ANEXO1 ITEM_ANEXO1_EM_IT"), QStringLiteral("B.NCM_ANEXO1")});
        l << QStringLiteral("FROM ") + AUD_1031MVA_IT_NCM + QStringLiteral(" A");
        // The full walk is needed here, because the condition below is on the period (E) and the
        // group's description comes from D.
        ArvoreAcima(l, true, "A.CODITEM");
        l << QStringLiteral("WHERE ( ") << QStringLiteral("    ( E.CODIGO = ") + codigo + QStringLiteral(" )")
          << QStringLiteral(" ) ");
    }, ordem, QStringLiteral("ORDER BY A.CODITEM"));
}

// There is no condition, so an entry whose branch is broken appears too, with NULL in the levels
// it can't reach. CsNcmsItemMva can't show such an entry when the break lies below the period.
ui::DataSource* Tdmarquivos::CsTodosNcmsMva(const QString& ordem) {
    return Consulta(OperacaoM(S("erro rotina Tdmarquivos::CsTodosNcmsMva: ")), [](QStringList& l) {
        // The entry's NCM is selected twice, as NCM_SUB_ITEM next to the descriptions and as NCM
        // among the entry's own columns, so it can be read under either name.
        Selecao(l, QStringList{QStringLiteral("E.DESCRICAO VIGENCIA"), QStringLiteral("E.DATA_INICIO"),
                               QStringLiteral("E.DATA_FIM"), QStringLiteral("D.DESCRICAO GRUPO"),
                               QStringLiteral("C.DESCRICAO SUB_GRUPO"), QStringLiteral("B.DESCRICAO ITEM"),
                               QStringLiteral("B.ITEM_ANEXO1"), QStringLiteral("B.NCM_ANEXO1"),
                               QStringLiteral("A.NCM NCM_SUB_ITEM")} +
                       Colunas("A", "CODIGO CODITEM NCM ITEM_ANEXO1 CONTROLE") +
                       QStringList{QStringLiteral("B.CODSUBGRUPO"), QStringLiteral("C.CODGRUPO"),
                                   QStringLiteral("C.DESCRICAO"), QStringLiteral("C.ITEM_ANEXO1"),
                                   QStringLiteral("D.CODVIGENCIA"), QStringLiteral("D.ITEM_ANEXO1")});
        l << QStringLiteral("FROM ") + AUD_1031MVA_IT_NCM + QStringLiteral(" A");
        ArvoreAcima(l, true, "A.CODITEM");
    }, ordem, QStringLiteral("ORDER BY E.CODIGO, A.CODIGO"));
}
