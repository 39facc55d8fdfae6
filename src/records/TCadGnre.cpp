/*
 * Loads one GNRE row into the record by column name. LeDoDataSet fills a local record and copies
 * it over the object only after the last field, so an error midway changes nothing, the found flag
 * included.
 */
#include "records/TCadGnre.h"

QDateTime TCadGnre::DataVazia() { return QDateTime(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC); }

bool TCadGnre::LeDoDataSet(const fb::Query& ds) {
    auto campo = [&ds](const char* nome) { return ds.FieldByName(QString::fromLatin1(nome)); };
    // Brings each amount to two decimals, the scale the cleared record's amounts have.
    auto valor = [&campo](const char* nome) { return campo(nome).AsDecimal().rescaled(-2); };
    TCadGnre r;
    r.CODIGO = campo("CODIGO").AsInteger();
    r.CODESTAB = QString::number(campo("CODESTAB").AsInt64());
    r.CNPJ = campo("CNPJ").AsString();
    r.COD_EM_GNRE = campo("COD_EM_GNRE").AsInteger();
    r.TIPO_GNRE = campo("TIPO_GNRE").AsString();
    r.CNPJ_FONTEPG = campo("CNPJ_FONTEPG").AsString();
    r.COMPETENCIA = campo("COMPETENCIA").AsString();
    r.REFERENCIA = campo("REFERENCIA").AsString();
    r.COD_AGENTE_ARREC = campo("COD_AGENTE_ARREC").AsInteger();
    r.CODRECEITA = campo("CODRECEITA").AsInteger();
    const fb::Field data = campo("DATA");
    // NULL is caught here so that the row gets exactly the value of a cleared record.
    r.DATA = data.IsNull() ? DataVazia() : data.AsDateTime();
    r.VALOR_PRINC = valor("VALOR_PRINC");
    r.JUROS = valor("JUROS");
    r.ACRESC = valor("ACRESC");
    r.MULTA = valor("MULTA");
    r.TOTAL = valor("TOTAL");
    r.OBS = campo("OBS").AsString();
    r.CONTROLE = campo("CONTROLE").AsInteger();
    r.encontrado_ = true;
    *this = r;
    return encontrado_;
}
