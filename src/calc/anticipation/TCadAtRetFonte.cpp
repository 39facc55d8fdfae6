/*
 * Fills a record from a dataset's current row, building it in a local copy that replaces the
 * object only after every column has been read.
 */
#include "calc/anticipation/TCadAtRetFonte.h"

bool TCadAtRetFonte::CarregaDoDataSet(const fb::Query& ds) {
    TCadAtRetFonte r;
    r.Codigo = ds.FieldByName(QStringLiteral("CODIGO")).AsInteger();
    r.Descricao = ds.FieldByName(QStringLiteral("DESCRICAO")).AsString();
    r.Ano = ds.FieldByName(QStringLiteral("ANO")).AsInteger();
    r.Mes = ds.FieldByName(QStringLiteral("MES")).AsInteger();
    // Brings the amount to two decimals, the scale of the field's default.
    r.Valor = ds.FieldByName(QStringLiteral("VALOR")).AsDecimal().rescaled(-2);
    r.TipoRet = ds.FieldByName(QStringLiteral("TIPO_RET")).AsString();
    r.Controle = ds.FieldByName(QStringLiteral("CONTROLE")).AsInteger();
    r.Ok = true;
    *this = r;
    return Ok;
}
