/*
 * Maps the agreement and origin-database columns to members and composes the one-line text of an
 * agreement. Each column list is a function-local static, built on the first call and shared by
 * all records of its type.
 */
#include "records/TInfAcordos.h"

const records::Colunas<TInfCadAcordosInter>& TInfCadAcordosInter::Colunas() {
    using T = TInfCadAcordosInter;
    static const records::Colunas<T> c{
        {"CODIGO", &T::CODIGO},
        {"PROTOC_NUM", &T::PROTOC_NUM},
        {"PROTOC_DATA", &T::PROTOC_DATA},
        {"PROTOC_VIG_INI", &T::PROTOC_VIG_INI},
        {"PROTOC_VIG_FIM", &T::PROTOC_VIG_FIM},
        {"CONTROLE", &T::CONTROLE},
    };
    return c;
}

QString TInfCadAcordosInter::TextoAcordo() const {
    const QChar b = QLatin1Char(' ');
    // These four parts are joined even when empty, so an empty date leaves two blanks in a row.
    // Code 7, "11/08", "05/04/2008" and "01/06/2008" give "7 11/08 05/04/2008 01/06/2008".
    QString t = records::Str(CODIGO) + b + PROTOC_NUM + b + PROTOC_DATA + b + PROTOC_VIG_INI;
    if (!PROTOC_VIG_FIM.isEmpty()) t += b + PROTOC_VIG_FIM;
    return t;
}

const records::Colunas<TInfCadDbOrigem>& TInfCadDbOrigem::Colunas() {
    using T = TInfCadDbOrigem;
    static const records::Colunas<T> c{
        {"CODIGO", &T::CODIGO},   {"CODIGOESTAB", &T::CODIGOESTAB}, {"NOME", &T::NOME}, {"DESCRICAO", &T::DESCRICAO},
        {"ARQUIVO", &T::ARQUIVO}, {"DATA", &T::DATA},               {"HORA", &T::HORA}, {"CONTROLE", &T::CONTROLE},
    };
    return c;
}
