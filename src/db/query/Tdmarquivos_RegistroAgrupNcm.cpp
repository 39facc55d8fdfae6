// The grouping register of the entry items (AUD_ENT100_AGRU_NCM), the items
// of one registered group and the entry items without a confirmed entry
// date, on which the groups rest.
//
// A registered group is found by its key and its items are those whose NCM,
// UF, admitted rate and year of their own confirmed entry date are the
// register row's, a missing value matching a missing value: a group without
// rate lists the items without one, a group of rate 0 the items of rate 0.

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "common/TFrMensBrevanton2.h"
#include "common/RotinasConsulta.h"
#include "db/query/Tdmarquivos.h"

using consulta::Colunas;
using consulta::InteiroSql;
using consulta::Operacao;
using consulta::OperacaoM;
using consulta::Selecao;
using namespace Geralbrevanton;

namespace {

// Literals in this file pass through fromUtf8, so accented text is decoded as UTF-8 whatever the
// system's locale.
QString S(const char* texto) { return QString::fromUtf8(texto); }

// The list of groups, the join of a group's items and the existence check all take the table name
// from here, so they stay on the same register.
const QString kRegistro = QStringLiteral("AUD_ENT100_AGRU_NCM");

// The items of the register row whose key is given, with note B and sender C
// (and product D when asked).
void ItensDoGrupo(QStringList& l, const TInfCadAgrupNcm& grupo, bool comProduto) {
    // The aliases are fixed: A is the item, B its note, C the sender, D the product and G the
    // register row. The callers' column lists and kOrdemItens depend on these letters.
    l << QStringLiteral("FROM ") + AUD_ENT001_ITENS + QStringLiteral(" A");
    // Outer joins keep an item whose note or sender is not found. Its B or C columns then come
    // back null, and the item still belongs to the group.
    l << QStringLiteral("LEFT OUTER JOIN ") + AUD_ENT000_NOTAS + QStringLiteral(" B ON B.CODIGO = A.CODIGONOTA");
    l << QStringLiteral("LEFT OUTER JOIN ") + AUD_04_EMIT_DESTIN + QStringLiteral(" C ON C.CODIGO = B.REMETENTE");
    // A caller that selects D columns must pass true, since otherwise the statement names an alias
    // that was never joined.
    if (comProduto)
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_11_CADPROD + QStringLiteral(" D ON D.CODIGO = A.CODPRODSERV");
    // Only CODIGO is read from grupo; the values to match come from the stored row G. If no row
    // has that key, the inner join leaves the list empty.
    l << QStringLiteral("INNER JOIN ") + kRegistro + QStringLiteral(" G ON G.CODIGO = ") + QString::number(grupo.CODIGO);
    // A plain = would drop every pair of nulls, because null = null is not true in SQL. The year
    // comes from the item's own date, not the note's: an item confirmed on 31/12/2014 stays out of
    // a 2015 group even if its note is dated 2015.
    l << QStringLiteral("WHERE A.NCM IS NOT DISTINCT FROM G.NCM AND A.EMIT_UF IS NOT DISTINCT FROM G.EMIT_UF"
                        " AND EXTRACT( YEAR FROM A.DATAENT_CONFIRM ) IS NOT DISTINCT FROM G.ANO"
                        " AND A.ALIQCRED_ADMITIDA IS NOT DISTINCT FROM G.ALIQCRED_ADMITIDA");
}

// Keeps the items of one note together, and the item key makes the order repeatable within the
// note.
const QString kOrdemItens = QStringLiteral("ORDER BY A.CODIGONOTA, A.CODIGO");

}  // namespace

// An empty ano lists the groups of all years, including those without a year.
ui::DataSource* Tdmarquivos::CadAudAgrupadoNcmEnt(const QString& ano, const QString& ordem) {
    return Consulta(OperacaoM(S("erro rotina Tdmarquivos::CadAudAgrupadoNcmEnt: \n")), [&ano](QStringList& l) {
        Selecao(l, Colunas("A", "CODIGO ANO NCM EMIT_UF ALIQCRED_ADMITIDA QTE COD_MVA CONTROLE"));
        l << QStringLiteral("FROM ") + kRegistro + QStringLiteral(" A");
        // With a year given, rows whose ANO is null drop out, since = never matches null.
        if (!ano.isEmpty()) l << QStringLiteral("WHERE A.ANO = ") + InteiroSql(ano);
    }, ordem, QStringLiteral("ORDER BY A.ANO,A.NCM"));
}

ui::DataSource* Tdmarquivos::CadAudAgrupNcmEnt_Det(const QString& ordem, TInfCadAgrupNcm grupo) {
    return Consulta(OperacaoM(S("erro rotina Tdmarquivos::CadAudAgrupadoNcmEnt: \n")), [&grupo](QStringList& l) {
        QStringList c = Colunas("A", "CODIGO CODIGONOTA NCM EMIT_UF");
        // This is the same expression ItensDoGrupo compares with G.ANO, so the list shows the year
        // that placed the item in the group. It is null for an item without a confirmed date.
        c << QStringLiteral("EXTRACT( YEAR FROM A.DATAENT_CONFIRM ) ANO");
        c << Colunas("A", "DATAENT_CONFIRM ALIQCRED_ADMITIDA MVA COD_MVA DATAEMI TIPO CFOP CFOP_ORIGEM CST CLASSFISCAL "
                          "NUMORDEMITEM CODPRODSERV QUANTIDADE VALORUNITPROD VALORUNITPAUTA VALORPRODUTO VFRETE VSEG "
                          "VDESC_ITEM VACRES_ITEM VOUTRO CREDICMS_PERC CREDICMS_VLR CREDICMS_BC CREDICMS_TIPO "
                          "CREDICMS_CST ISENTAS OUTRAS ICMSST_REM_BC ICMSST_REM_MVA ICMSST_REM_ALIQ ICMSST_REM_VLR "
                          "ANT_REDBC_ITEM ANT_PRED_VLRDEV ANT_ALIQ_ITEM ANT_CREDICMS_ITEM VALORRATEIONOTA "
                          "VALORRATEIOFRETE REDBCICMS BCICMS VLRCRED_ADMITIDO ALIQCRED_PRESUM VLRCRED_PRESUM "
                          "ALIQUOTAICMS ICMS NAO_ANTECIPAR ST_PAGO_NA_FONTE DEFINIDO_ANTEC IDDET MODBC ORIG PICMS VBC "
                          "VICMS MODBCST PICMSST PMVAST PREDBCST VBCST VICMSST PREDBC MOTDESICMS VBCSTRET VICMSSTRET "
                          "PBCOP UFST VBCSTDEST VICMSSTDEST CSOSN PCREDSN VCREDICMSSN VRET_ADMITIDA DEPTO");
        c << Colunas("B", "CODIGOESTAB CODIGONFE TPNF CODDISTA DATAEMISSAO DATAENTRADA DATAENT_PREVISTA DATAENT_CONFIRM "
                          "REMETENTE MODELO SERIE NUMERO CFOP NATOP TOTBCICMS TOTICMS TOTBCICMSST TOTICMSST TOTPRODUTOS "
                          "VLRFRETENOTA VLRSEGNOTA VLRDESPACESNOTA EFD TIPO_EMITENTE CAIXA IMPXML_CODIGONFE "
                          "IMPXML_CODIMPORTA CHAVE_NFE");
        c << Colunas("C", "INSCRICAO CNPJ NOME FANTASIA SITUACAO PORTE TIPO_SOCIETARIO REGIME_TRIBUTARIO "
                          "ATIVIDADE_ECONOMICA DATA_CADASTRO END_LOGRAD_TIPO END_LOGRAD_NOME END_NUMERO END_BAIRRO "
                          "END_COMPLEM END_CEP END_MUNICIPIO END_UF NUMERO_NIRE CONTADOR_CRC_NUM CONTADOR_CRC_UF "
                          "FONE_DDD FONE_NUMERO EMAIL ATIVID_CATEGORIA ATIVID_DESCRICAO REG_TRIB_DESCRIC REG_TRIB_XXX "
                          "REG_TRIB_DATA");
        Selecao(l, c);
        ItensDoGrupo(l, grupo, false);
    }, ordem, kOrdemItens);
}

// Uses the same FROM and WHERE as CadAudAgrupNcmEnt_Det, so a change to the grouping rule in
// ItensDoGrupo reaches both lists. This one selects fewer columns and adds the product's
// description and unit.
ui::DataSource* Tdmarquivos::CadAudAgrupNcmEnt_Det_2(const QString& ordem, TInfCadAgrupNcm grupo) {
    return Consulta(OperacaoM(S("erro rotina Tdmarquivos::CadAudAgrupNcmEnt_Det_2: ")), [&grupo](QStringList& l) {
        QStringList c = Colunas("A", "DATAENT_CONFIRM EMIT_UF ALIQCRED_ADMITIDA NCM CFOP CST NUMORDEMITEM CODPRODSERV");
        c << Colunas("D", "DESCRICAO UNIDADE");
        c << Colunas("A", "QUANTIDADE VALORUNITPROD VALORPRODUTO CREDICMS_PERC CREDICMS_VLR CREDICMS_BC CREDICMS_TIPO "
                          "CREDICMS_CST ICMSST_REM_BC ICMSST_REM_MVA ICMSST_REM_ALIQ ICMSST_REM_VLR REDBCICMS BCICMS "
                          "VLRCRED_ADMITIDO ALIQCRED_PRESUM VLRCRED_PRESUM ALIQUOTAICMS ICMS MVA NAO_ANTECIPAR "
                          "ST_PAGO_NA_FONTE DEFINIDO_ANTEC VRET_ADMITIDA");
        c << Colunas("B", "CODIGOESTAB CODIGONFE TPNF CODDISTA DATAEMISSAO DATAENT_CONFIRM");
        c << Colunas("C", "INSCRICAO CNPJ NOME FANTASIA END_MUNICIPIO END_UF");
        c << Colunas("A", "CODIGO CODIGONOTA");
        Selecao(l, c);
        // True is required here because DESCRICAO and UNIDADE are read from D.
        ItensDoGrupo(l, grupo, true);
    }, ordem, kOrdemItens);
}

// Takes the four grouping values from the row linha stands on, so the caller must have positioned
// it. The comparison follows ItensDoGrupo, nulls included, and both must change together if the
// grouping key changes.
bool Tdmarquivos::ExisteAgrupadoNcmEnt(fb::Query& linha) {
    return Existe(OperacaoM(S("erro rotina Tdmarquivos::CadAudAgrupadoNcmEnt: \n")), [&linha](QStringList& l) {
        const auto texto = [&linha](const char* campo) { return linha.FieldByName(QLatin1String(campo)).AsString(); };
        const QString ano = texto("ANO");
        l << QStringLiteral("SELECT") << QStringLiteral("*") << QStringLiteral("FROM ") + kRegistro;
        l << QStringLiteral("WHERE NCM IS NOT DISTINCT FROM ") + Rotinasgerais::TrataStringFirebird(texto("NCM"));
        l << QStringLiteral("AND   EMIT_UF IS NOT DISTINCT FROM ") + Rotinasgerais::TrataStringFirebird(texto("EMIT_UF"));
        l << QStringLiteral("AND   ALIQCRED_ADMITIDA IS NOT DISTINCT FROM ") +
                 Rotinasgerais::TrataNumeroFirebird(texto("ALIQCRED_ADMITIDA"));
        // An empty year is written as the literal NULL, which here acts as IS NULL and finds a
        // group without year. "2015" gives ANO IS NOT DISTINCT FROM 2015.
        l << QStringLiteral("AND   ANO IS NOT DISTINCT FROM ") + (ano.isEmpty() ? QStringLiteral("NULL") : InteiroSql(ano));
    });
}

// With somenteSemData false the WHERE is left out and all items are listed, dated or not.
ui::DataSource* Tdmarquivos::AbreItensSemDataEntConfirm(const QString& ordem, bool somenteSemData) {
    return Consulta(OperacaoM(S("erro rotina Tdmarquivos::AbreItensSemDataEntConfirm: ")), [somenteSemData](QStringList& l) {
        // Item and note both have a DATAENT_CONFIRM, so each gets its own alias and readers can
        // tell the two dates apart.
        Selecao(l, {QStringLiteral("A.CODIGO"), QStringLiteral("A.CODIGONOTA"),
                    QStringLiteral("A.DATAENT_CONFIRM DATAENT_CONFIRM_ITEM"), QStringLiteral("B.CODIGOESTAB"),
                    QStringLiteral("B.CODIGONFE"), QStringLiteral("B.DATAENT_CONFIRM DATAENT_CONFIRM_NOTA")});
        l << QStringLiteral("FROM ") + AUD_ENT001_ITENS + QStringLiteral(" A");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_ENT000_NOTAS + QStringLiteral(" B")
          << QStringLiteral("    ON ( B.CODIGO = A.CODIGONOTA )");
        // Only the item's date is tested. An item without one is listed even when its note has a
        // confirmed date.
        if (somenteSemData)
            l << QStringLiteral("WHERE ( ") << QStringLiteral("    ( A.DATAENT_CONFIRM IS NULL )") << QStringLiteral(" ) ");
    }, ordem, kOrdemItens);
}

// Returns how many items lack the date, 0 when there are none, so the result serves both as a
// count and as a condition.
int Tdmarquivos::ExisteItensSemDataEntConfirm() {
    // Opened before the try: if opening fails there is no data source to close here, and the error
    // goes to the caller as it is.
    ui::DataSource* ds = AbreItensSemDataEntConfirm(QString(), true);
    try {
        fb::Query& q = *ds->DataSet();
        int n = 0;
        // Counts by walking all rows to the end, so the cost grows with the number of undated
        // items.
        for (q.First(); !q.Eof(); q.Next()) ++n;
        FechaQueryGenerico(ds);
        return n;
    } catch (const std::exception& e) {
        // The query is closed before the message is shown, so it does not stay open while the
        // error is reported.
        FechaQueryGenerico(ds);
        const QString texto = S("erro rotina Tdmarquivos::ExisteItensSemDataEntConfirm: ") + consulta::TextoDoErro(e);
        TFrMensBrevanton2::Relata(texto, {});
        // Throwing after the report keeps a failed count from being taken for 0, which would mean
        // that every item has its date.
        throw consulta::ErroConsulta(texto);
    }
}
