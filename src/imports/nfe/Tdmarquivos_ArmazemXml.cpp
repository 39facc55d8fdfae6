// The audit query module's calls into the NF-e XML store, which lives in the
// audit database's file.

#include "db/audit/TIbTabFiscal.h"
#include "db/query/Tdmarquivos.h"
#include "imports/nfe/Tdmxmlfb2.h"
#include "db/xmlstore/VarDbImpXML2.h"
#include "records/TInfServico.h"

bool Tdmarquivos::AbreBancoXml() {
    VarDbImpXML2.ApontaParaAuditoria(IbTabFiscal(), servico.Exerc.StringAno());
    // The store shows its own failure and stays closed.
    return Dmxmlfb2().AbreBancoDeDados();
}

Tdmarquivos::ArmazemXmlAberto::ArmazemXmlAberto() : ArmazemXmlAberto(Dmxmlfb2()) {}

Tdmarquivos::ArmazemXmlAberto::ArmazemXmlAberto(Tdmxmlfb2& armazem) : xml_(armazem) {
    if (xml_.BancoConectado()) return;
    VarDbImpXML2.ApontaParaAuditoria(IbTabFiscal(), servico.Exerc.StringAno());
    if (!xml_.AbreBancoDeDados())
        throw consulta::ErroConsulta(QStringLiteral("o banco de XMLs não abriu: ") + xml_.MensagemFalha);
    abriu_ = true;
}

Tdmarquivos::ArmazemXmlAberto::~ArmazemXmlAberto() {
    if (!abriu_) return;
    try {
        xml_.FechaBancoDeDados();
    } catch (...) {
        // Whatever ends the reader's work is the failure to report.
    }
}

bool Tdmarquivos::FechaBancoXml() {
    Tdmxmlfb2& xml = Dmxmlfb2();
    if (xml.BancoConectado()) xml.FechaBancoDeDados();
    return true;
}

ui::DataSource* Tdmarquivos::XmlImportadosChaveDuplicada() { return Dmxmlfb2().XmlImportadosChaveDuplicada(); }

ui::DataSource* Tdmarquivos::XmlImportadosPeloNomeArq(const QString& nomeArq) {
    return Dmxmlfb2().XmlImportadosPeloNomeArq(nomeArq);
}
