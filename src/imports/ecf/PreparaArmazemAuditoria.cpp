// The ECF store's step in the preparation of the audit database, which the
// store lives in.

#include "db/audit/TIbTabFiscal.h"
#include "db/audit/Tdmdbemp.h"
#include "imports/ecf/Tdmecf.h"
#include "records/Geralbrevanton.h"
#include "records/TInfServico.h"
#include "common/TVarDb.h"

namespace {

// The store's record receives the audit file's location and login and the
// audit in hand, and the store is opened (which adds its missing tables) and
// closed again.
void PreparaArmazemEcf(Tdmdbemp&) {
    TIbTabFiscal& b = IbTabFiscal();
    VarDbImpEcf.Limpa();
    VarDbImpEcf.diretorio = b.DiretorioBancoDeDados();
    VarDbImpEcf.arquivo = b.NomeArquivoBancoDeDados();
    VarDbImpEcf.servidor = b.Host();
    VarDbImpEcf.usuario = b.UsuarioNome();
    VarDbImpEcf.senha = b.UsuarioSenha();
    VarDbImpEcf.cnpj = servico.Estab.CNPJ;
    VarDbImpEcf.ano = servico.Exerc.StringAno();
    VarDbImpEcf.titulo = servico.TextoServico();
    Tdmecf& ecf = dmecf();
    ecf.AbreBancoDeDados();
    ecf.FechaBancoDeDados();
}

const bool kEtapaRegistrada = [] {
    Tdmdbemp::EtapaBancoTdm().Define(PreparaArmazemEcf);
    return true;
}();

}  // namespace
