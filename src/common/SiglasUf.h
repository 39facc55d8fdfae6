#pragma once

// The states of Brazil by their two letters, as the registers keep them (a
// state field of a file is a word of this list).

#include <QString>
#include <QStringList>

inline const QStringList& SiglasUf() {
    static const QStringList siglas = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                                       "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};
    return siglas;
}
