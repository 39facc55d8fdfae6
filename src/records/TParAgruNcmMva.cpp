/*
 * Loads grouping rows into two record types and turns one of them back into an SQL condition that
 * selects the items of its group. The year and the codes stay texts, so an empty value can stand
 * for NULL until TextoWhere writes it as IS NULL.
 */
#include "records/TParAgruNcmMva.h"

#include "common/Rotinasgerais.h"

namespace {

QString Campo(const fb::Query& q, const char* nome) { return q.FieldByName(QString::fromLatin1(nome)).AsString(); }

// " AND <column> IS NULL" or " AND <column> = <literal>".
QString Igual(const char* coluna, const QString& valor, bool numero) {
    return QStringLiteral(" AND ") + Rotinasgerais::IgualOuNulo(QLatin1String(coluna), valor, numero);
}

}  // namespace

void TParAgruNcmMva_x::Limpa() { *this = TParAgruNcmMva_x(); }

void TParAgruNcmMva_x::CarregaDados(const fb::Query& q) {
    CodEstab.clear();
    Ordem.clear();
    IncluiAno = IncluiCfop = IncluiCst = IncluiMva = false;
    NCM_ITEM = Campo(q, "NCM_ITEM");
    ANO = Campo(q, "ANO");
    CFOP = Campo(q, "CFOP");
    CST = Campo(q, "CST");
    COD_MVA = Campo(q, "COD_MVA");
    NCM_MVA = Campo(q, "NCM_MVA");
    NAO_ANTECIPAR = Campo(q, "NAO_ANTECIPAR");
    QUANT = q.FieldByName(QStringLiteral("QUANT")).AsInteger();
    Ativo = true;
}

// Igual starts each piece with " AND "; mid(4) drops the first four characters of the first one,
// so " AND NCM_ITEM = '0101'" becomes " NCM_ITEM = '0101'", with one blank in front. QUANT takes
// no part in the condition.
QString TParAgruNcmMva_x::TextoWhere() const {
    // A row without NCM or year (items without emission date) stands for
    // the items without one, as every other column.
    return Igual("NCM_ITEM", NCM_ITEM, false).mid(4) + Igual("ANO", ANO, true) + Igual("CFOP", CFOP, false) +
           Igual("CST", CST, false) +
           Igual("COD_MVA", COD_MVA, true) + Igual("NCM_MVA", NCM_MVA, false) +
           Igual("NAO_ANTECIPAR", NAO_ANTECIPAR, false);
}

// Unlike a load, this also empties ListaItens and CodEstab.
void TNovoAssocNcmMva::Limpa() { *this = TNovoAssocNcmMva(); }

bool TNovoAssocNcmMva::CarregaDados(const fb::Query& q) {
    NCM = Campo(q, "NCM");
    ANO = Campo(q, "ANO");
    CFOP = Campo(q, "CFOP");
    CST = Campo(q, "CST");
    COD_MVA = Campo(q, "COD_MVA");
    QUANT = q.FieldByName(QStringLiteral("QUANT")).AsInteger();
    PASSOU = q.FieldByName(QStringLiteral("PASSOU")).AsInteger();
    SegundaMarca = 0;
    Ok = true;
    return true;
}
