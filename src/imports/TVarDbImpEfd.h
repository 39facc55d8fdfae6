#pragma once

#include <QString>

// The connection record of the EFD store: the database that holds its
// tables (in use, the current audit database). The workbench fills it
// before the EFD window opens; nothing clears it after use.
class TVarDbImpEfd {
public:
    bool Ok = false;
    QString Diretorio;
    QString Arquivo;
    QString Servidor;
    QString Usuario;
    QString Senha;

    TVarDbImpEfd() { Limpa(); }
    void Limpa();
    // Ready when folder, file and user are filled; remembered in Ok. An
    // empty server is the local engine, and an empty password is accepted:
    // the embedded engine ignores it, and a server judges it at the open.
    bool Pronta();
};

extern TVarDbImpEfd VarDbImpEfd;
