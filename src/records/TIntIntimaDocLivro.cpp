/*
 * Fills the group, subgroup and item rows field by field from the query's current row;
 * CODIGO_GRUPO ties a subgroup to its group and CODIGO_SUBGRUPO an item to its subgroup.
 */
#include "records/TIntIntimaDocLivro.h"

#include "fb/Query.h"

bool TInfIntimaDocLivGr::CarregaDados(const fb::Query& q) {
    CODIGO = q.FieldByName(QStringLiteral("CODIGO")).AsInteger();
    DESCRICAO = q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
    // Raised last, so an exception from either read leaves the flag as it was.
    pronto_ = true;
    return pronto_;
}

bool TInfIntimaDocLivSubGr::CarregaDados(const fb::Query& q) {
    CODIGO = q.FieldByName(QStringLiteral("CODIGO")).AsInteger();
    CODIGO_GRUPO = q.FieldByName(QStringLiteral("CODIGO_GRUPO")).AsInteger();
    DESCRICAO = q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
    pronto_ = true;
    return pronto_;
}

bool TInfIntimaDocLivItem::CarregaDados(const fb::Query& q) {
    CODIGO = q.FieldByName(QStringLiteral("CODIGO")).AsInteger();
    CODIGO_SUBGRUPO = q.FieldByName(QStringLiteral("CODIGO_SUBGRUPO")).AsInteger();
    DESCRICAO = q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
    pronto_ = true;
    return pronto_;
}
