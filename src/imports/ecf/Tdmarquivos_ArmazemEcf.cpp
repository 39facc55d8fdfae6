// The audit query module's calls into the ECF store, which lives in the
// audit database's file.

#include "db/audit/Tdmdbemp.h"
#include "db/query/Tdmarquivos.h"
#include "imports/ecf/Tdmecf.h"
#include "records/TInfServico.h"
#include "common/TVarDb.h"

void Tdmarquivos::AbreBancoTdm() {
    // The record once ready stays ready: every audit preparation points it
    // at the audit in hand before this is called.
    if (VarDbImpEcf.ok) return;
    Tdmdbemp& emp = Dmdbemp();
    VarDbImpEcf.diretorio = emp.PastaBancoDeDados();
    VarDbImpEcf.arquivo = emp.NomeArquivoBancoDeDados();
    VarDbImpEcf.servidor = emp.Servidor();
    VarDbImpEcf.usuario = emp.Usuario();
    VarDbImpEcf.senha = emp.Senha();
    VarDbImpEcf.cnpj = servico.Estab.CNPJ;
    VarDbImpEcf.ano = servico.Exerc.StringAno();
    dmecf().AbreBancoDeDados();
}

void Tdmarquivos::ReabreBancoTdm() { dmecf().AbreBancoDeDados(); }
