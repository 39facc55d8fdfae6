#include "tools/xmlcontrol/ArmazemMiraduto.h"

#include "imports/nfe/VarDbImpXML2.h"
#include "tools/xmlcontrol/Tdmdb.h"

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

}  // namespace miraduto
