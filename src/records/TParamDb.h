#pragma once

#include <QString>

// Description of any other Firebird database the user picks.
class TParamDb {
public:
    bool ok = false;
    QString diretorio;  // may end in a separator (as a file dialog gives it)
    QString arquivo;
    QString servidor;
    QString usuario;
    QString senha;

    TParamDb() { Limpa(); }
    TParamDb(const TParamDb&) = default;
    TParamDb& operator=(const TParamDb&) = default;
    TParamDb& Copia(const TParamDb& o) { return *this = o; }

    void Limpa();
    // diretorio immediately followed by arquivo (for display).
    QString NomeBanco() const { return diretorio + arquivo; }
};
