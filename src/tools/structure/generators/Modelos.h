#pragma once

// The line templates of the source generators. A template is written as
// the generated line reads, with each value between the marks ‹ and › by
// its name (‹S› the suffix, ‹N› a table's name, ‹FN› a field's name...);
// the line "‹SEP›" is the separator line. Values are put in one pass, so a
// value that holds the marks is written as it is.

#include <QString>
#include <QStringList>

#include <initializer_list>

namespace pranchelo {

struct Valor {
    const char* nome;
    QString texto;
};
using Valores = std::initializer_list<Valor>;

// Raises std::logic_error for a name the values lack.
QString Preenche(const char* modelo, Valores valores = {});

template <size_t N>
QStringList Preenche(const char* const (&modelos)[N], Valores valores = {}) {
    QStringList linhas;
    linhas.reserve(qsizetype(N));
    for (const char* m : modelos) linhas << Preenche(m, valores);
    return linhas;
}

}  // namespace pranchelo
