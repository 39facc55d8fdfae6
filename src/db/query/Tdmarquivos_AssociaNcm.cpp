// The association of the entry items' NCMs with the NCMs subject to
// anticipation: the items grouped by NCM, by NCM, UF and admitted rate, and
// by those with year and MVA code; the registered associations; the items of
// one group through the items procedure; the per-note totals of the output
// NF-e of one issuer in the XML store.
//
// The associations keep their NCM as a number, the items as text: an NCM of
// digits alone is compared as the eight-digit text the items hold, so an NCM
// with a leading zero still meets its items.

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "db/audit/RegistroObjetosAud.h"
#include "common/RotinasConsulta.h"
#include "db/query/Tdmarquivos.h"

#include <QRegularExpression>

using consulta::OperacaoM;
using consulta::Selecao;
using namespace Geralbrevanton;

namespace {

// The helpers of this unnamed namespace build SQL fragments for the Tdmarquivos methods below.
// They append to a list of lines or return one piece of text, and none of them touches the
// database.
QString S(const char* texto) { return QString::fromUtf8(texto); }
// Text values such as an NCM or a UF pass through here before they are joined into a statement.
// Concatenating one directly would let a quote inside the value break the SQL.
QString Literal(const QString& texto) { return Rotinasgerais::TrataStringFirebird(texto); }

// Builds the error prefix of an operation, so "AudItensEntAgrupNCM" gives "erro rotina
// Tdmdbwuz::AudItensEntAgrupNCM: " followed by a line break. The name is read as Latin-1, which
// suits plain method names.
consulta::Operacao Wuz(const char* operacao) {
    return OperacaoM(QStringLiteral("erro rotina Tdmdbwuz::") + QLatin1String(operacao) + QStringLiteral(": \n"));
}

// The NCM as the items hold it: digits alone left-filled to eight.
QString NcmDosItens(const QString& ncm) {
    // One to eight digits count as a number, and the pattern is compiled once for all calls.
    // "1012100" becomes "01012100" and "22" becomes "00000022". A text with dots, letters or more
    // than eight digits does not match and is returned exactly as it came, surrounding blanks
    // included.
    static const QRegularExpression digitos(QStringLiteral("^[0-9]{1,8}$"));
    const QString t = ncm.trimmed();
    return digitos.match(t).hasMatch() ? t.rightJustified(8, QLatin1Char('0')) : ncm;
}

// Only the column is put in upper case; the literal stays as SiglaEstadoSedeAud gives it. A row
// whose UF is null fails this condition too, because in SQL a comparison with null is not true, so
// items without a UF disappear from the filtered groupings.
QString OutrasUfs(const char* coluna) {
    return QStringLiteral("UPPER( ") + QLatin1String(coluna) + QStringLiteral(" ) <> ") + Literal(SiglaEstadoSedeAud());
}

// A grouping of the entry items by the columns given.
void AgrupaItens(QStringList& l, const QStringList& colunas, bool outrasUfs, const QString& ncm = QString()) {
    // The column list is copied before COUNT(*) is added, since the same list is needed unchanged
    // for the GROUP BY at the end. Every column selected beside the count must also be grouped,
    // and using one list for both keeps them in step.
    Selecao(l, QStringList(colunas) << QStringLiteral("COUNT(*) QTE"));
    l << QStringLiteral("FROM ") + AUD_ENT001_ITENS;
    QStringList condicoes;
    if (outrasUfs) condicoes << OutrasUfs("EMIT_UF");
    // A blank NCM means no filter. A given one is first brought to the items' eight-digit form, so
    // the number 1012100 from an association finds items stored as "01012100".
    if (!ncm.trimmed().isEmpty()) condicoes << QStringLiteral("NCM = ") + Literal(NcmDosItens(ncm));
    if (!condicoes.isEmpty()) l << QStringLiteral("WHERE ") + condicoes.join(QStringLiteral(" AND "));
    l << QStringLiteral("GROUP BY ") + colunas.join(QStringLiteral(", "));
}

// The MVA hierarchy over a sub-item code: B sub-item, C item, D subgroup, E group.
void HierarquiaMva(QStringList& l, const QString& codMva) {
    // Each join reads the alias of the one before, so the order B, C, D, E is fixed and the caller
    // must name its own source A. codMva goes in as an SQL expression, not as a value, so pass
    // only column names. The joins are outer: an item with no MVA code still comes out, with null
    // descriptions wherever no row matches code 0.
    l << QStringLiteral("LEFT OUTER JOIN ") + AUD_103MVA_SUBITENS + QStringLiteral(" B ON B.CODIGO = COALESCE( ") + codMva +
             QStringLiteral(", 0 )");
    l << QStringLiteral("LEFT OUTER JOIN ") + AUD_103MVA_ITENS + QStringLiteral(" C ON C.CODIGO = COALESCE( B.CODITEM, 0 )");
    l << QStringLiteral("LEFT OUTER JOIN ") + AUD_102MVA_SUBGR +
             QStringLiteral(" D ON D.CODIGO = COALESCE( C.CODSUBGRUPO, 0 )");
    l << QStringLiteral("LEFT OUTER JOIN ") + AUD_101MVA_GR + QStringLiteral(" E ON E.CODIGO = COALESCE( D.CODGRUPO, 0 )");
}

// A selectable procedure read like a table, with both arguments fixed at 1. Its output columns
// carry the prefixes V_ and C_, unlike the plain names of the items table.
QString ItensEntradas() { return CmdSqlAudItensEntradas.Nome + QStringLiteral("( 1, 1 )"); }

}  // namespace

ui::DataSource* Tdmarquivos::AudItensEntAgrupNCM(bool outrasUfs, const QString& ordem) {
    return Consulta(Wuz("AudItensEntAgrupNCM"),
                    [outrasUfs](QStringList& l) { AgrupaItens(l, {QStringLiteral("NCM")}, outrasUfs); }, ordem);
}

// An NCM bought from two UFs at one rate gives two rows here, each with its own count, where
// AudItensEntAgrupNCM gives a single row.
ui::DataSource* Tdmarquivos::AudItensEntAgrupNCM2(bool outrasUfs, const QString& ordem) {
    return Consulta(Wuz("AudItensEntAgrupNCM2"),
                    [outrasUfs](QStringList& l) { AgrupaItens(l, consulta::Colunas("", "NCM EMIT_UF ALIQCRED_ADMITIDA"), outrasUfs); },
                    ordem);
}

// The grouping of AudItensEntAgrupNCM2 narrowed to one NCM; with a blank ncm the two return the
// same rows.
ui::DataSource* Tdmarquivos::AudNcmAgrupDetItensEnt(bool outrasUfs, const QString&, const QString& ordem,
                                                    const QString& ncm) {
    return Consulta(Wuz("AudNcmAgrupDetItensEnt"), [&](QStringList& l) {
        AgrupaItens(l, consulta::Colunas("", "NCM EMIT_UF ALIQCRED_ADMITIDA"), outrasUfs, ncm);
    }, ordem);
}

// The year is computed in an inner selection so that the outer one can group by it under the name
// ANO. An item without a confirmed entry date has a null year, and such items form groups of their
// own.
ui::DataSource* Tdmarquivos::AudItensEntAgrupNCM3(bool outrasUfs, const QString& ordem) {
    return Consulta(Wuz("AudItensEntAgrupNCM3"), [outrasUfs](QStringList& l) {
        Selecao(l, consulta::Colunas("", "NCM EMIT_UF ALIQCRED_ADMITIDA ANO COD_MVA") << QStringLiteral("COUNT(*) QTE"));
        l << QStringLiteral("FROM (");
        // The year of the item's own confirmed entry date, as the grouping
        // register's item lists read it.
        Selecao(l, {QStringLiteral("A.NCM"), QStringLiteral("A.EMIT_UF"), QStringLiteral("A.ALIQCRED_ADMITIDA"),
                    QStringLiteral("A.COD_MVA"), QStringLiteral("EXTRACT( YEAR FROM A.DATAENT_CONFIRM ) ANO")});
        l << QStringLiteral("FROM ") + AUD_ENT001_ITENS + QStringLiteral(" A");
        // The UF filter belongs to the inner selection, where alias A exists; outside it only X is
        // visible.
        if (outrasUfs) l << QStringLiteral("WHERE ") + OutrasUfs("A.EMIT_UF");
        l << QStringLiteral(") X");
        l << QStringLiteral("GROUP BY NCM, EMIT_UF, ALIQCRED_ADMITIDA, ANO, COD_MVA");
    }, ordem);
}

ui::DataSource* Tdmarquivos::AudNcmAssociadoItens(const QString& ordem) {
    return Consulta(Wuz("AudNcmAssociadoItens"), [](QStringList& l) {
        l << QStringLiteral("SELECT") << QStringLiteral("*") << QStringLiteral("FROM ") + AUD046_IT_ANTECIPAR;
    }, ordem);
}

ui::DataSource* Tdmarquivos::AudNcmAssociadoItens2(const QString& ordem) {
    return Consulta(Wuz("AudNcmAssociadoItens2"), [](QStringList& l) {
        l << QStringLiteral("SELECT") << QStringLiteral("*") << QStringLiteral("FROM ") + AUD047_IT_ANTECIPAR2;
    }, ordem);
}

// Lists the associations with their MVA percentage and the names of the four hierarchy levels. All
// four levels call their text DESCRICAO, so each gets its own alias to remain distinguishable in
// the result.
ui::DataSource* Tdmarquivos::AudItensAntAgrupNcmUfAliq(const QString& ordem) {
    return Consulta(Wuz("AudItensAntAgrupNcmUfAliq"), [](QStringList& l) {
        Selecao(l, {QStringLiteral("A.CODIGO"), QStringLiteral("A.NCM_ITEM_ENT"), QStringLiteral("A.COD_TAB_NCM_ANTECIPA"),
                    QStringLiteral("A.UF_ITEM_ENT"), QStringLiteral("A.ALIQ_ITEM_ENT"), QStringLiteral("A.COD_MVA"),
                    QStringLiteral("B.MVA"), QStringLiteral("A.X_INICIO_VIGENCIA"), QStringLiteral("B.DESCRICAO ITENS_MVA"),
                    QStringLiteral("C.DESCRICAO SUB_SUB_GRUPO"), QStringLiteral("D.DESCRICAO SUB_GRUPO"),
                    QStringLiteral("E.DESCRICAO GRUPO"), QStringLiteral("A.X_NCM_ANTECIPAR"),
                    QStringLiteral("A.X_ITEM_ANEXO1"), QStringLiteral("A.X_EXCETO")});
        l << QStringLiteral("FROM ") + AUD047_IT_ANTECIPAR2 + QStringLiteral(" A");
        HierarquiaMva(l, QStringLiteral("A.COD_MVA"));
    }, ordem);
}

ui::DataSource* Tdmarquivos::AudNcmItensEntAntec2(const QString& ncm, const QString& uf, const QString& ordem,
                                                  const QString& aliq) {
    // The builder captures the parameters by reference, so it may run only while this call is
    // active and must not be kept for later.
    return Consulta(Wuz("AudNcmItensEntAntec2"), [&](QStringList& l) {
        QStringList c;
        for (const QString& n : consulta::Colunas("", "V_CODPRODSERV V_DESCRICAO V_END_UF V_DATAENT_CONFIRM V_NCM V_COD_MVA"))
            c << QStringLiteral("A.") + n;
        // The four MVA descriptions stand between the leading item columns and the long remainder.
        // They come from the joined aliases, which is why only the V_ and C_ names receive the
        // "A." prefix in the loops.
        c << QStringLiteral("E.DESCRICAO GRUPO_MVA") << QStringLiteral("D.DESCRICAO SUB_GRUPO_MVA")
          << QStringLiteral("C.DESCRICAO ITEM_MVA") << QStringLiteral("B.DESCRICAO SUB_ITEM_MVA");
        for (const QString& n : consulta::Colunas("", 
                 "V_CODIGONOTA V_CODIGOESTAB V_CODIGO V_CST V_DATAEMISSAO V_TEMPO_PERCURSO C_DATAENT_ESTIM V_CNPJ "
                 "V_INSCRICAO V_INSCRICAO_ST V_CFOP V_CFOP_ORIGEM V_MVA V_RED_BC V_REDBCICMS V_ALIQUOTA "
                 "V_CREDICMS_PERC V_CREDICMS_VLR V_ALIQCRED_ADMITIDA V_VLRCRED_ADMITIDO V_CREDICMS_BC "
                 "V_CREDICMS_TIPO V_CREDICMS_CST V_ICMSST_REM_BC V_ICMSST_REM_VLR V_NAO_ANTECIPAR "
                 "V_ST_PAGO_NA_FONTE V_VALORPRODUTO V_VFRETE V_VSEG V_VDESC_ITEM V_VACRES_ITEM V_VOUTRO "
                 "V_QUANTIDADE V_VALORUNITPROD V_UNIDADE V_COD_NO_FORNEC V_DESCRICAO_FORN V_ICMS "
                 "V_CAD_GRUPO_MVA V_CAD_SUBGR_MVA V_CAD_ITEM_MVA V_CAD_SUBITEM_MVA V_ANO V_END_MUNICIPIO "
                 "V_NOME_FORNEC V_COD_ITINERARIO V_MODBC V_ORIG V_PICMS V_VBC V_VICMS V_MODBCST V_PICMSST "
                 "V_PMVAST V_PREDBCST V_VBCST V_VICMSST V_PREDBC V_MOTDESICMS V_VBCSTRET V_VICMSSTRET V_PBCOP "
                 "V_UFST V_VBCSTDEST V_VICMSSTDEST V_CSOSN V_PCREDSN V_VCREDICMSSN V_VRET_ADMITIDA V_CHAVE_NFE"))
            c << QStringLiteral("A.") + n;
        Selecao(l, c);
        l << QStringLiteral("FROM ") + ItensEntradas() + QStringLiteral(" A");
        HierarquiaMva(l, QStringLiteral("A.V_COD_MVA"));
        // The NCM condition is written on every call, while UF and rate narrow the result only
        // when they are given. The rate is formatted as a number and not as a quoted literal,
        // because it meets a numeric value.
        QString onde = QStringLiteral("WHERE V_NCM = ") + Literal(NcmDosItens(ncm));
        if (!uf.isEmpty()) onde += QStringLiteral(" AND V_END_UF = ") + Literal(uf);
        if (!aliq.isEmpty()) onde += QStringLiteral(" AND V_ALIQCRED_ADMITIDA = ") + Rotinasgerais::TrataNumeroFirebird(aliq);
        l << onde;
    }, ordem);
}

ui::DataSource* Tdmarquivos::AudItensEntrada(const QString& estab, const QString& ordem) {
    return Consulta(consulta::OperacaoErroRotina("AudItensEntrada"), [&estab](QStringList& l) {
        l << QStringLiteral("SELECT ") << QStringLiteral("*") << QStringLiteral("FROM ") + ItensEntradas();
        // An empty estab lists the items of all establishments; any other text must pass
        // InteiroSql as a whole number.
        if (!estab.isEmpty()) l << QStringLiteral("WHERE V_CODIGOESTAB = ") + consulta::InteiroSql(estab);
    }, ordem, QStringLiteral("ORDER BY V_CODIGOESTAB, EXTRACT( YEAR FROM V_DATAENT_CONFIRM )"));
}

// Returns one row per note and sums nothing, so monthly totals are left to the caller, who has ANO
// and MES on each row.
ui::DataSource* Tdmarquivos::Xml_BaseTotApuSaidas(const QString& cnpj) {
    return Consulta(Wuz("Xml_BaseTotApuSaidas"), [&cnpj](QStringList& l) {
        const QString numero = consulta::DigitosSql(cnpj);
        Selecao(l, consulta::Colunas("", "ANO MES VPROD VBC VICMS CODIGONFE TPNF CNPJ XNOME"));
        l << QStringLiteral("FROM (");
        // Year and month are cut from the text date by position, counting from 1, which presumes
        // the day/month/year layout: "15/03/2012" gives ANO "2012" and MES "03". Both results are
        // texts, so they sort as texts.
        Selecao(l, {QStringLiteral("SUBSTRING( B.DEMI FROM 7 FOR 4 ) ANO"), QStringLiteral("SUBSTRING( B.DEMI FROM 4 FOR 2 ) MES"),
                    QStringLiteral("A.VPROD"), QStringLiteral("A.VBC"), QStringLiteral("A.VICMS"), QStringLiteral("A.CODIGONFE"),
                    QStringLiteral("B.TPNF"), QStringLiteral("C.CNPJ"), QStringLiteral("C.XNOME")});
        l << QStringLiteral("FROM X301_ICMSTOT A");
        l << QStringLiteral("LEFT OUTER JOIN X001_IDE B ON B.CODIGONFE = A.CODIGONFE");
        l << QStringLiteral("LEFT OUTER JOIN X010_EMIT C ON C.CODIGONFE = A.CODIGONFE");
        // The type and the CNPJ are texts: compared as the numbers they hold.
        l << QStringLiteral("WHERE ( ( ") + consulta::NumeroTextoSeguro(QStringLiteral("B.TPNF")) +
                 QStringLiteral(" = 1 AND ") + consulta::NumeroTextoSeguro(QStringLiteral("C.CNPJ")) + QStringLiteral(" = ") +
                 numero + QStringLiteral(" ) )");
        l << QStringLiteral(") X");
    });
}
