#pragma once

// What the source files of the application query module share: the prefixes
// of their failure texts, the FROM and join lines and the address columns of
// an establishment.

#include <QLatin1String>
#include <QString>
#include <QStringList>

namespace aplformas {

// "ERRO Tdmarquivosapl::" + method + line feed.
inline QString FormaA(const char* metodo) {
    return QStringLiteral("ERRO Tdmarquivosapl::") + QLatin1String(metodo) + QLatin1Char('\n');
}
// "ERRO ROTINA Tdmarquivosapl::" + method + ": ".
inline QString FormaB(const char* metodo) {
    return QStringLiteral("ERRO ROTINA Tdmarquivosapl::") + QLatin1String(metodo) + QStringLiteral(": ");
}
// "erro rotina Tdmarquivosapl::" + method + ": ".
inline QString FormaC(const char* metodo) {
    return QStringLiteral("erro rotina Tdmarquivosapl::") + QLatin1String(metodo) + QStringLiteral(": ");
}
inline QString FormaCLf(const char* metodo) { return FormaC(metodo) + QLatin1Char('\n'); }
// "erro rotina dmarquivosapl::" + method + ":".
inline QString FormaD(const char* metodo) {
    return QStringLiteral("erro rotina dmarquivosapl::") + QLatin1String(metodo) + QLatin1Char(':');
}

// "FROM <table>" with its alias, when one is given.
inline QString Tabela(const QString& tabela, const char* alias = nullptr) {
    return QStringLiteral("FROM ") + tabela + (alias ? QLatin1Char(' ') + QLatin1String(alias) : QString());
}

// "LEFT OUTER JOIN <table> <alias>"; the ON line follows.
inline QString Junta(const QString& tabela, const char* alias) {
    return QStringLiteral("LEFT OUTER JOIN ") + tabela + QLatin1Char(' ') + QLatin1String(alias);
}

// The address columns of an establishment, in their order, with a table alias.
inline QStringList Endereco(const QString& alias) {
    static const char* const colunas[] = {"END_LOGRAD_TIPO", "END_LOGRAD_NOME", "END_COMPLEM",
                                          "END_NUMERO",      "END_BAIRRO",      "END_DISTRITO",
                                          "END_MUNICIPIO",   "END_CEP",         "END_UF"};
    QStringList r;
    for (const char* c : colunas) r << alias + QLatin1Char('.') + QLatin1String(c);
    return r;
}

}  // namespace aplformas
