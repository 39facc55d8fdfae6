// The two anticipation worksheets computed straight from the imported NF-e
// notes: the items the establishment bought in one year from other states,
// each followed to the register product its supplier code is linked to, to
// that product's MVA sub-item and internal rate and to the interstate rate
// of the supplier's UF.
//
// The notes carry CNPJs as texts, the links and the caller as numbers: they
// meet only through NumeroTextoSeguro, so leading zeros do not matter and a
// blank or lettered CNPJ (an emitter known by its CPF, or from abroad) just
// stays unlinked instead of failing the whole statement. The rates are
// floating columns of the registers: the computed columns are floating too.

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "db/audit/RegistroObjetosAud.h"
#include "common/RotinasConsulta.h"
#include "db/query/Tdmarquivos.h"
#include "db/xmlstore/VarDbImpXML2.h"

using consulta::NumeroTextoSeguro;
using consulta::Selecao;
using namespace Geralbrevanton;

namespace {

// The inner selection of both worksheets: the items of the year bought from
// other states, with an MVA (comMva) or without one.
void ItensComprados(QStringList& l, const QString& cnpj, const QString& ano, bool comMva) {
    const QString estab = consulta::DigitosSql(cnpj);
    const QString numeroAno = consulta::InteiroSql(ano);
    const QString emitente = NumeroTextoSeguro(QStringLiteral("B.EMIT_CNPJ"));
    QStringList itens{QStringLiteral("A.CODIGONFE"), QStringLiteral("E.DESCRICAO AS DESCRICAO_MVA")};
    for (const char* v : {"VPROD", "VFRETE", "VDESC", "VSEG", "VOUTRO"})
        itens << QStringLiteral("COALESCE( A.%1, 0 ) AS %1").arg(QLatin1String(v));
    itens << consulta::Colunas("B", {"DEMI"}) << consulta::Colunas("E", {"MVA"})
          << consulta::Colunas("F", {"ALIQUOTA_INTER"}) << consulta::Colunas("A", {"CPROD"})
          << consulta::Colunas("C", {"CNPJ_CODPROD"}) << consulta::Colunas("B", {"EMIT_CNPJ", "ENDEREMIT_UF"})
          << consulta::Colunas("C", {"CNPJ", "CODPROD"}) << consulta::Colunas("A", {"XPROD"})
          << consulta::Colunas("D", {"DESCRICAO", "ALIQUOTA"}) << consulta::Colunas("A", {"NCM", "CFOP", "UCOM", "QCOM"})
          << consulta::Colunas("B", {"EMIT_XNOME"}) << QStringLiteral("E.CODIGO AS COD_SUBITEM_MVA");
    Selecao(l, itens);
    l << QStringLiteral("FROM ") + QLatin1String(TabXml::VIEW_TABPRODS) + QStringLiteral(" A");
    // Every filter below is on the note: an item without one is never kept,
    // so the inner join gives the rows of the outer one and lets the
    // database read the notes of the year first.
    l << QStringLiteral("JOIN ") + QLatin1String(TabXml::VIEW_TABNOTAS) + QStringLiteral(" B");
    l << QStringLiteral("    ON ( B.CODIGONFE = A.CODIGONFE )");
    l << QStringLiteral("LEFT OUTER JOIN ") + AUD_12_VINC_PROD + QStringLiteral(" C");
    l << QStringLiteral("    ON ( C.CNPJ = ") + emitente + QStringLiteral(" AND C.CNPJ_CODPROD = A.CPROD )");
    l << QStringLiteral("LEFT OUTER JOIN ") + AUD_11_CADPROD + QStringLiteral(" D");
    l << QStringLiteral("    ON ( D.CODIGO = C.CODPROD )");
    l << QStringLiteral("LEFT OUTER JOIN ") + AUD_103MVA_SUBITENS + QStringLiteral(" E");
    l << QStringLiteral("    ON ( E.CODIGO = D.COD_MVA )");
    l << QStringLiteral("LEFT OUTER JOIN ") + AA_009CAD_UF + QStringLiteral(" F");
    l << QStringLiteral("    ON ( F.SIGLA = B.ENDEREMIT_UF )");
    l << QStringLiteral("WHERE EXTRACT( YEAR FROM B.DEMI ) = ") + numeroAno;
    // Bought: a sale issued by another firm, or an entry note the
    // establishment issued itself.
    l << QStringLiteral("  AND ( ( B.TPNF = '1' AND ") + emitente + QStringLiteral(" IS DISTINCT FROM ") + estab +
             QStringLiteral(" )");
    l << QStringLiteral("     OR ( B.TPNF = '0' AND ") + emitente + QStringLiteral(" = ") + estab + QStringLiteral(" ) )");
    l << QStringLiteral("  AND B.ENDEREMIT_UF <> ") + Rotinasgerais::TrataStringFirebird(SiglaEstadoSedeAud());
    l << (comMva ? QStringLiteral("  AND E.MVA IS NOT NULL") : QStringLiteral("  AND E.MVA IS NULL"));
}

// The item's total: products, freight, insurance and other expenses less
// the discount.
const QString kTotal = QStringLiteral("( VPROD + VFRETE + VSEG + VOUTRO - VDESC )");

QStringList Comuns() {
    return consulta::Colunas("", "DEMI CPROD CNPJ_CODPROD EMIT_CNPJ CNPJ CODPROD XPROD DESCRICAO NCM CFOP UCOM QCOM "
                                 "EMIT_XNOME COD_SUBITEM_MVA");
}

}  // namespace

ui::DataSource* Tdmarquivos::CsNotasEntradas(const QString& cnpj, const QString& ano) {
    return Consulta(consulta::OperacaoR(consulta::ErroDe("CsNotasEntradas")), [&](QStringList& l) {
        QStringList saida = consulta::Colunas("", "CODIGONFE DESCRICAO_MVA VPROD VFRETE VDESC VSEG VOUTRO");
        saida << kTotal + QStringLiteral(" AS VTOTAL")
              << consulta::Colunas("", "MVA ALIQUOTA ENDEREMIT_UF ALIQUOTA_INTER")
              << QStringLiteral("COALESCE( ALIQUOTA, 0 ) - COALESCE( ALIQUOTA_INTER, 0 ) AS DIF_ALIQUOTA")
              << kTotal + QStringLiteral(" * ( ALIQUOTA - ALIQUOTA_INTER ) / 100 AS ANTECIPAR") << Comuns();
        Selecao(l, saida);
        l << QStringLiteral("FROM (");
        ItensComprados(l, cnpj, ano, false);
        l << QStringLiteral(") X");
    });
}

ui::DataSource* Tdmarquivos::CsAntecipTribut(const QString& cnpj, const QString& ano) {
    return Consulta(consulta::OperacaoR(consulta::ErroDe("CsAntecipTribut")), [&](QStringList& l) {
        const QString base = kTotal + QStringLiteral(" * ( MVA + 100 ) / 100");
        const QString debito = QStringLiteral("( ") + base + QStringLiteral(" ) * ( ALIQUOTA / 100 )");
        const QString credito = kTotal + QStringLiteral(" * ALIQUOTA_INTER / 100");
        QStringList saida = consulta::Colunas("", "CODIGONFE DESCRICAO_MVA VPROD VFRETE VDESC VSEG VOUTRO");
        saida << kTotal + QStringLiteral(" AS VTOTAL") << QStringLiteral("MVA") << base + QStringLiteral(" AS BASE_ANTEC")
              << QStringLiteral("ALIQUOTA") << debito + QStringLiteral(" AS DEBITO_ICMS")
              << consulta::Colunas("", "ENDEREMIT_UF ALIQUOTA_INTER") << credito + QStringLiteral(" AS CREDITO_ICMS")
              << debito + QStringLiteral(" - ") + credito + QStringLiteral(" AS ANTEC_DEVIDA") << Comuns();
        Selecao(l, saida);
        l << QStringLiteral("FROM (");
        ItensComprados(l, cnpj, ano, true);
        l << QStringLiteral(") X");
    });
}
