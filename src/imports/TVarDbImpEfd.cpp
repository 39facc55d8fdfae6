/*
 * One shared connection record, emptied and checked in place.
 */
#include "imports/TVarDbImpEfd.h"

TVarDbImpEfd VarDbImpEfd;

void TVarDbImpEfd::Limpa() {
    Ok = false;
    Diretorio.clear();
    Arquivo.clear();
    Servidor.clear();
    Usuario.clear();
    Senha.clear();
}

bool TVarDbImpEfd::Pronta() {
    // Editing a field later leaves Ok unchanged until the next call.
    Ok = !Diretorio.isEmpty() && !Arquivo.isEmpty() && !Usuario.isEmpty();
    return Ok;
}
