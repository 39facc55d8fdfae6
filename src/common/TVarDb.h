#pragma once

#include <QString>

// The Firebird administrator password of the installation: a setting, never
// a value written into the program. Whoever reads the setting puts its
// current value here; the connection records take it as their default.
QString SenhaAdministradorDb();
void DefineSenhaAdministradorDb(const QString& senha);

// A company audit database opened beside the current one.
class TVarDbEmp {
public:
    bool ok = false;
    QString diretorio;
    QString arquivo;
    QString servidor;
    QString usuario;
    QString senha;

    TVarDbEmp() { Limpa(); }
    TVarDbEmp(const TVarDbEmp&) = default;
    TVarDbEmp& operator=(const TVarDbEmp&) = default;
    TVarDbEmp& Copia(const TVarDbEmp& o) { return *this = o; }

    // Defaults: the data folder (named, not created: it is created when a
    // database is created in it), LOCALHOST, SYSDBA and the administrator
    // password setting.
    void Limpa();
    QString Diretorio() const { return diretorio; }
    QString Arquivo() const { return arquivo; }
    // diretorio + separator + arquivo
    QString PathCompleto() const;
};

// The store of the ECF memory-dump import (inside the current audit database).
class TVarDbImpEcf {
public:
    bool ok = false;
    QString diretorio;
    QString arquivo;
    QString servidor;
    QString usuario;
    QString senha;
    QString cnpj;
    QString ano;
    QString titulo;

    TVarDbImpEcf() { Limpa(); }
    void Limpa();
    // Folder, file and user filled; remembered in ok. Server and password may
    // be empty (the local engine; the administrator password setting).
    bool Pronta();
    // The remembered result of the last Pronta, negated.
    bool operator!() const { return !ok; }
    QString Diretorio() const { return diretorio; }
    QString Arquivo() const { return arquivo; }
    QString Servidor() const { return servidor; }
    QString PathCompleto() const;
};

// The store of the EFD import (inside the current audit database).
class TVarDbImpEfd {
public:
    bool ok = false;
    QString diretorio;
    QString arquivo;
    QString servidor;
    QString usuario;
    QString senha;

    TVarDbImpEfd() { Limpa(); }
    // Every text emptied, the ready mark cleared.
    void Limpa();
    // The stores' rule: folder, file and user filled; server and password
    // may be empty. Remembered in ok.
    bool Pronta();
};

// The database the SQL query builder is to open.
class TVarDbMontaSql {
public:
    bool ok = false;
    QString diretorio;
    QString arquivo;
    QString servidor;
    QString usuario;
    QString senha;
    QString titulo;

    TVarDbMontaSql() { Limpa(); }
    void Limpa();
    // Folder, file and user filled; remembered in ok.
    bool Pronta();
    // Pronta evaluated again, negated.
    bool operator!() { return !Pronta(); }
    QString PathCompleto() const;
    // The title; the version text is stored first when it is empty.
    QString Titulo();
};

extern TVarDbEmp VarDbEmp;
extern TVarDbImpEcf VarDbImpEcf;
extern TVarDbImpEfd VarDbImpEfd;
extern TVarDbMontaSql VarDbMontaSql;
