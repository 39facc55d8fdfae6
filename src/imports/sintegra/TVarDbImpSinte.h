#pragma once

#include <QString>

// The connection record of the SINTEGRA store: the database that holds it
// (in use, the current audit database) and the audit it serves.
class TVarDbImpSinte {
public:
    bool Ok = false;
    QString Diretorio;
    QString Arquivo;
    QString Servidor;
    QString Usuario;
    QString Senha;
    QString Cnpj;
    QString Exercicio;
    QString TextoServico;

    TVarDbImpSinte() { Limpa(); }
    void Limpa();
    // Ready when folder, file and user are filled; remembered in Ok. An
    // empty server is the local engine, and an empty password is accepted:
    // the embedded engine ignores it, and a server judges it at the open.
    bool Pronta();
};

extern TVarDbImpSinte VarDbImpSinte;
