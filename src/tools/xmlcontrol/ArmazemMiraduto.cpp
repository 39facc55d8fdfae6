#include "tools/xmlcontrol/ArmazemMiraduto.h"

#include "db/xmlstore/VarDbImpXML2.h"
#include "common/QueryPool.h"
#include "imports/nfe/Tdmxmlfb2.h"
#include "tools/xmlcontrol/TFrExibeNfe.h"
#include "tools/xmlcontrol/TFrSelServico.h"
#include "tools/xmlcontrol/Tdmdb.h"

#include <stdexcept>

namespace miraduto {

void ApontaArmazemXml(Tdmdb& db) {
    VarDbImpXML2.Limpa();
    VarDbImpXML2.Diretorio = db.PastaBancoDeDados();
    VarDbImpXML2.NomeArquivo = db.NomeArquivoBancoDeDados();
    // The store names a local file without host, as the control database
    // does.
    VarDbImpXML2.Servidor = db.Servidor();
    VarDbImpXML2.Usuario = db.Usuario();
    VarDbImpXML2.Senha = db.Senha();
}

void AbreArmazemXml() {
    if (dmxmlfb2) dmxmlfb2->AbreBancoSeFechado();
}

void LigaArmazemSelecao(TFrSelServico& janela) {
    janela.AbreArmazem = [] {
        if (!dmxmlfb2) throw std::runtime_error("módulo XML não criado");
        if (!dmxmlfb2->AbreBancoSeFechado()) throw std::runtime_error("o banco de dados do módulo XML não abriu");
    };
    janela.CsCnpjCpfEmitDest = [] { return dmxmlfb2->CsCnpjCpfEmitDest(); };
    janela.LiberaGradeArmazem = [](ui::DBGrid* g) {
        if (dmxmlfb2) dmxmlfb2->LiberaGrade(g);
        else consulta::QueryPool::LiberaGrade(g);
    };
}

void LigaArmazemXml(TFrInicialMiraduto::Ligacoes& ligacoes, TFrExibeNfe& visor) {
    ligacoes.ApontaArmazem = ApontaArmazemXml;
    visor.AbreArmazem = AbreArmazemXml;
}

// The store shows its failures in the XML error window the program makes.
ArmazemXml::ArmazemXml() { dmxmlfb2 = new Tdmxmlfb2(); }

ArmazemXml::~ArmazemXml() {
    delete dmxmlfb2;
    dmxmlfb2 = nullptr;
}

}  // namespace miraduto
