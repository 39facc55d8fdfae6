/*
 * Keeps the program's one SINTEGRA connection record, with its reset to empty and the readiness
 * test made before an open.
 */
#include "imports/sintegra/TVarDbImpSinte.h"

TVarDbImpSinte VarDbImpSinte;

void TVarDbImpSinte::Limpa() {
    Ok = false;
    Diretorio.clear();
    Arquivo.clear();
    Servidor.clear();
    Usuario.clear();
    Senha.clear();
    Cnpj.clear();
    Exercicio.clear();
    TextoServico.clear();
}

bool TVarDbImpSinte::Pronta() {
    Ok = !Diretorio.isEmpty() && !Arquivo.isEmpty() && !Usuario.isEmpty();
    return Ok;
}
