/*
 * Sorts an entry item into one situation in two ways: from values already read, and as an SQL
 * condition over column expressions. Both forms apply the same tests in the same order, so a
 * changed rule has to be changed in both, or a screen and a query would place the same item
 * differently. In C++ the order of the returns gives the precedence; in SQL the later conditions
 * repeat the negation of the rules before them.
 */
#include "db/audit/ClasseAntecItem.h"

#include "db/audit/ProcTextosComum.h"
#include "db/audit/RegistroObjetosAud.h"

namespace {

// A mark reads 'S' whatever its case; NULL and blank read 'N'.
bool Marcado(const QString& marca) { return marca.trimmed().toUpper() == QStringLiteral("S"); }

QString L(const char* t) { return QString::fromUtf8(t); }

}  // namespace

SituacaoAntecItem ClassificaItemAntec(const DadosClasseAntecItem& item) {
    if (item.ufRemetente.isNull() || item.ufRemetente.trimmed().toUpper() == SiglaEstadoSedeAud())
        return SituacaoAntecItem::ForaDaAntecipacao;
    if (Marcado(item.stPagoNaFonte)) return SituacaoAntecItem::PagoNaFonte;
    if (Marcado(item.naoAntecipar)) return SituacaoAntecItem::NaoAntecipar;
    // One value above 0 is enough: an unmarked item with both codes 0 and an mvaItem of 35 is
    // Total, and with 0 there too it is Parcial.
    if (item.codMvaItem > 0 || item.codMvaTributacao > 0 || item.mvaItem > 0) return SituacaoAntecItem::Total;
    return SituacaoAntecItem::Parcial;
}

ColunasClasseAntec ColunasClasseAntec::Tabelas(const QString& item, const QString& tributacao,
                                               const QString& remetente) {
    ColunasClasseAntec c;
    c.ufRemetente = remetente + L(".END_UF");
    c.stPagoNaFonte = item + L(".ST_PAGO_NA_FONTE");
    c.naoAntecipar = item + L(".NAO_ANTECIPAR");
    c.codMvaItem = item + L(".COD_MVA");
    c.codMvaTributacao = tributacao + L(".COD_MVA");
    c.mvaItem = item + L(".MVA");
    return c;
}

QString CondicaoSqlSituacaoAntec(SituacaoAntecItem situacao, const ColunasClasseAntec& c) {
    const QString sede = proctextos::LiteralSql(SiglaEstadoSedeAud());
    // With a NULL state this comparison is unknown, not true, so the four conditions built on it
    // drop the row; ForaDaAntecipacao takes it through IS NULL.
    const QString dentro = L("UPPER( ") + c.ufRemetente + L(" ) <> ") + sede;
    // Without the COALESCE a NULL mark would make <> 'S' unknown, and the unmarked item would fit
    // no situation.
    const auto marca = [](const QString& coluna, const char* comparacao) {
        return L("COALESCE( UPPER( ") + coluna + L(" ), 'N' ) ") + L(comparacao) + L(" 'S'");
    };
    // Total uses > with OR and Parcial uses <= with AND, exact opposites once NULL reads as 0. The
    // parentheses keep the OR together among the ANDs around it.
    const auto mva = [&c](const char* comparacao, const char* juncao) {
        const QString cmp = L(", 0 ) ") + L(comparacao) + L(" 0");
        const QString j = L(" ") + L(juncao) + L(" ");
        return L("( COALESCE( ") + c.codMvaItem + cmp + j + L("COALESCE( ") + c.codMvaTributacao + cmp + j +
               L("COALESCE( ") + c.mvaItem + cmp + L(" )");
    };
    const QString naoPago = marca(c.stPagoNaFonte, "<>");
    const QString naoMarcado = marca(c.naoAntecipar, "<>");
    switch (situacao) {
        case SituacaoAntecItem::ForaDaAntecipacao:
            return L("( ") + c.ufRemetente + L(" IS NULL OR UPPER( ") + c.ufRemetente + L(" ) = ") + sede + L(" )");
        case SituacaoAntecItem::PagoNaFonte:
            return L("( ") + dentro + L(" AND ") + marca(c.stPagoNaFonte, "=") + L(" )");
        case SituacaoAntecItem::NaoAntecipar:
            return L("( ") + dentro + L(" AND ") + naoPago + L(" AND ") + marca(c.naoAntecipar, "=") + L(" )");
        case SituacaoAntecItem::Total:
            return L("( ") + dentro + L(" AND ") + naoPago + L(" AND ") + naoMarcado + L(" AND ") +
                   mva(">", "OR") + L(" )");
        case SituacaoAntecItem::Parcial:
            return L("( ") + dentro + L(" AND ") + naoPago + L(" AND ") + naoMarcado + L(" AND ") +
                   mva("<=", "AND") + L(" )");
    }
    return {};
}
