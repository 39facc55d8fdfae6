// The NF-e XML store's step in the preparation of the audit database, which
// the store lives in.

#include "db/audit/TIbTabFiscal.h"
#include "db/audit/Tdmdbemp.h"
#include "imports/nfe/Tdmxmlfb2.h"
#include "db/xmlstore/VarDbImpXML2.h"
#include "records/Geralbrevanton.h"
#include "records/TInfServico.h"

namespace {

// Unless the store is open already, its settings receive the audit file's
// location and login, and the store is opened (which adds its missing
// tables, adapts an older store and refreshes its views) and closed again.
std::optional<QString> PreparaArmazemXml(Tdmdbemp&) {
    Tdmxmlfb2& xml = Dmxmlfb2();
    if (xml.BancoConectado()) return std::nullopt;
    VarDbImpXML2.ApontaParaAuditoria(IbTabFiscal(), servico.Exerc.StringAno());
    VarDbImpXML2.TextoServico = servico.TextoServico();
    const bool aberto = xml.AbreBancoDeDados();
    xml.FechaBancoDeDados();
    if (!aberto) return xml.MensagemFalha;
    return std::nullopt;
}

const bool kEtapaRegistrada = [] {
    Tdmdbemp::EtapaBancoXml().Define(PreparaArmazemXml);
    return true;
}();

}  // namespace
