#include "tools/xmlcontrol/TInfCadA3TextoXml.h"

#include "fb/Query.h"
#include "fb/ReadOnly.h"

namespace miraduto {

namespace {
const QDate kDiaZero(1899, 12, 30);
}

void TInfCadA3TextoXml::Limpa() {
    Valido = false;
    CHAVE.clear();
    CNPJ_EMIT.clear();
    CNPJ_DEST.clear();
    DATA_EMISSAO = 0;
    ANO_EMISSAO = 0;
    MES_EMISSAO = 0;
    TEXTO.clear();
    CONTROLE = 0;
    CHAVE2.clear();
}

bool TInfCadA3TextoXml::CarregaDados(const fb::Query& q) {
    Valido = true;
    CHAVE = q.FieldByName(QStringLiteral("CHAVE")).AsString();
    CNPJ_EMIT = q.FieldByName(QStringLiteral("CNPJ_EMIT")).AsString();
    CNPJ_DEST = q.FieldByName(QStringLiteral("CNPJ_DEST")).AsString();
    const QDate d = q.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDate();
    DATA_EMISSAO = d.isValid() ? double(kDiaZero.daysTo(d)) : 0;
    ANO_EMISSAO = q.FieldByName(QStringLiteral("ANO_EMISSAO")).AsInteger();
    MES_EMISSAO = q.FieldByName(QStringLiteral("MES_EMISSAO")).AsInteger();
    TEXTO = fb::StoredBlob(q, QStringLiteral("TEXTO"));
    CONTROLE = q.FieldByName(QStringLiteral("CONTROLE")).AsInteger();
    CHAVE2 = q.FieldByName(QStringLiteral("CHAVE2")).AsString();
    return true;
}

QDate TInfCadA3TextoXml::DataEmissao() const { return kDiaZero.addDays(qint64(DATA_EMISSAO)); }

}  // namespace miraduto
