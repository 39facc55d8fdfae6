/*
 * Fills one stored-note record from a query row in two steps, the column table for the plain
 * fields and separate reads for the date and the text, and compares records or turns the day count
 * back into a date.
 */
#include "tools/xmlcontrol/TInfCadA3TextoXml.h"

#include "fb/Query.h"
#include "fb/ReadOnly.h"

namespace miraduto {

namespace {
// Day 0 of the count, so 01/01/1900 is 2 and 01/01/2024 is 45292.
const QDate kDiaZero(1899, 12, 30);
}

// The issue date is read as a date and kept as a day count, and TEXTO as
// the stored bytes: the loader reads both itself.
const records::Colunas<TInfCadA3TextoXml>& TInfCadA3TextoXml::Colunas() {
    using R = TInfCadA3TextoXml;
    static const records::Colunas<R> c = {
        {"CHAVE", &R::CHAVE},
        {"CNPJ_EMIT", &R::CNPJ_EMIT},
        {"CNPJ_DEST", &R::CNPJ_DEST},
        {"DATA_EMISSAO", &R::DATA_EMISSAO, records::NaoCarrega},
        {"ANO_EMISSAO", &R::ANO_EMISSAO},
        {"MES_EMISSAO", &R::MES_EMISSAO},
        {"CONTROLE", &R::CONTROLE},
        {"CHAVE2", &R::CHAVE2},
    };
    return c;
}

bool TInfCadA3TextoXml::CarregaDados(const fb::Query& q) {
    carregaColunas(q);
    const QDate d = q.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDate();
    // An invalid date becomes 0, which DataEmissao gives back as 30/12/1899.
    DATA_EMISSAO = d.isValid() ? double(kDiaZero.daysTo(d)) : 0;
    TEXTO = fb::StoredBlob(q, QStringLiteral("TEXTO"));
    return true;
}

bool TInfCadA3TextoXml::operator==(const TInfCadA3TextoXml& o) const {
    return ok == o.ok && CHAVE == o.CHAVE && CNPJ_EMIT == o.CNPJ_EMIT && CNPJ_DEST == o.CNPJ_DEST &&
           DATA_EMISSAO == o.DATA_EMISSAO && ANO_EMISSAO == o.ANO_EMISSAO && MES_EMISSAO == o.MES_EMISSAO &&
           TEXTO == o.TEXTO && CONTROLE == o.CONTROLE && CHAVE2 == o.CHAVE2;
}

// The cast drops any fraction of a day before the days are added.
QDate TInfCadA3TextoXml::DataEmissao() const { return kDiaZero.addDays(qint64(DATA_EMISSAO)); }

}  // namespace miraduto
