#pragma once

// What the source files of the application query module share: the prefixes
// of their failure texts, the FROM and join lines and the address columns of
// an establishment.

#include "common/ModuloConsulta.h"
#include "common/RotinasConsulta.h"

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

// "erro rotina Tdmarquivosapl::" + method + ":", no blank after the colon.
inline QString FormaCJunto(const char* metodo) {
    return QStringLiteral("erro rotina Tdmarquivosapl::") + QLatin1String(metodo) + QLatin1Char(':');
}

// How an operation reports a failure of its protected part.
enum class Estilo {
    A,       // raises FormaA + message
    AMais,   // as A, shown first with the SQL lines
    B,       // shows and raises FormaB + message
    C,       // shows and raises FormaC + message
    CMais,   // as C with a line feed before the message
    CJunto,  // as C without the blank after the colon
    BC,      // shows the B text, raises the CJunto text
};

// One operation of a source file's table: its name, its failure style and
// its default order (the whole ORDER BY line; empty for none).
struct Membro {
    const char* nome;
    Estilo estilo;
    const char* ordemPadrao;
};

// The row of the operation; an operation without one is a programming fault.
template <std::size_t N>
const Membro& Linha(const Membro (&tabela)[N], const char* nome) {
    for (const Membro& m : tabela)
        if (qstrcmp(m.nome, nome) == 0) return m;
    throw consulta::ErroConsulta(QStringLiteral("operação sem linha na tabela: ") + QLatin1String(nome));
}

// The text a failure of the style raises, before the caught message.
inline QString Prefixo(Estilo e, const char* nome) {
    switch (e) {
        case Estilo::A:
        case Estilo::AMais:
            return FormaA(nome);
        case Estilo::B:
            return FormaB(nome);
        case Estilo::C:
            return FormaC(nome);
        case Estilo::CMais:
            return FormaCLf(nome);
        case Estilo::CJunto:
        case Estilo::BC:
            return FormaCJunto(nome);
    }
    return FormaA(nome);
}

// The query frame's failure form of the style.
inline consulta::Operacao OperacaoDoEstilo(Estilo e, const char* nome) {
    switch (e) {
        case Estilo::A:
            return consulta::OperacaoR(FormaA(nome));
        case Estilo::BC:
            return consulta::OperacaoM(FormaB(nome), FormaCJunto(nome));
        default:
            return consulta::OperacaoM(Prefixo(e, nome));
    }
}

// "FROM <table>" with its alias, when one is given.
inline QString Tabela(const QString& tabela, const char* alias = nullptr) {
    return QStringLiteral("FROM ") + tabela + (alias ? QLatin1Char(' ') + QLatin1String(alias) : QString());
}

// "LEFT OUTER JOIN <table> <alias>"; the ON line follows.
inline QString Junta(const QString& tabela, const char* alias) {
    return QStringLiteral("LEFT OUTER JOIN ") + tabela + QLatin1Char(' ') + QLatin1String(alias);
}

// "LEFT OUTER JOIN <table> <alias>" and its ON condition on the next line.
inline void Junta(QStringList& l, const QString& tabela, const char* alias, const QString& condicao) {
    l << Junta(tabela, alias) << QStringLiteral("    ON ( ") + condicao + QStringLiteral(" )");
}
inline void Junta(QStringList& l, const QString& tabela, const char* alias, const char* condicao) {
    Junta(l, tabela, alias, QLatin1String(condicao));
}

// "SELECT * FROM <table>", one line.
inline void Todos(QStringList& l, const QString& tabela) { l << QStringLiteral("SELECT * FROM ") + tabela; }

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
