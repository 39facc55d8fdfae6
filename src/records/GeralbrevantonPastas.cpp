/*
 * Computes the folder paths of the current company and creates the folders on the way. Each
 * function asks its parent function for a path and hands it to Pasta, so a call climbs to
 * servico.PastaEmpresa() and then creates downwards. No path is cached, so each call reads the
 * company folder from the shared servico object again.
 */
#include "records/GeralbrevantonPastas.h"

#include "common/Rotinasgerais.h"
#include "common/Geralbrevanton_4.h"
#include "records/TInfServico.h"

namespace Textosnomespastas {

namespace {

// The parent path is already complete when this runs, because it is evaluated as an argument; that
// is what makes parents appear before children. Names are read as Latin-1.
QString Pasta(const QString& pai, const char* nome) {
    const QString caminho = MontaCaminho(pai, QString::fromLatin1(nome));
    if (!Rotinasgerais::ExisteDiretorio(caminho)) Rotinasgerais::CriaDiretorio(caminho);
    return caminho;
}

}  // namespace

QString PastaEmpPastas() { return Pasta(servico.PastaEmpresa(), "PASTAS"); }
QString PastaEmpSefaz() { return Pasta(PastaEmpPastas(), "SEFAZ"); }
QString PastaEmpTef() { return Pasta(PastaEmpSefaz(), "TEF"); }
QString PastaEmpDeclaracoes() { return Pasta(PastaEmpSefaz(), "DECLARACOES"); }
QString PastaEmpXmls() { return Pasta(PastaEmpPastas(), "XMLs"); }
QString PastaEmpXmlEntradas() { return Pasta(PastaEmpXmls(), "XML_Entradas"); }
// Four levels are tested in turn here: PASTAS, XMLs, XML_Entradas, then XML_EntAutor.
QString PastaEmpXmlEntAutor() { return Pasta(PastaEmpXmlEntradas(), "XML_EntAutor"); }
QString PastaEmpXmlEntCancel() { return Pasta(PastaEmpXmlEntradas(), "XML_EntCancel"); }
QString PastaEmpXmlSaidas() { return Pasta(PastaEmpXmls(), "XML_Saidas"); }
QString PastaEmpXmlSaiAutor() { return Pasta(PastaEmpXmlSaidas(), "XML_SaiAutor"); }
QString PastaEmpXmlSaiCancel() { return Pasta(PastaEmpXmlSaidas(), "XML_SaiCancel"); }
QString PastaEmpTdmEcf() { return Pasta(PastaEmpPastas(), "TDM_ECF"); }
QString PastaEmpTermos() { return Pasta(PastaEmpPastas(), "TERMOS"); }
QString PastaEmpAiNtTe() { return Pasta(PastaEmpPastas(), "AI_NT_TE"); }

// XMLs, XML_Entradas and XML_Saidas are not called by name, since their subfolders create them.
// The order of the calls is free for the same reason.
void CriaPastasEmpresa() {
    PastaEmpPastas();
    PastaEmpSefaz();
    PastaEmpXmlEntAutor();
    PastaEmpXmlEntCancel();
    PastaEmpXmlSaiAutor();
    PastaEmpXmlSaiCancel();
    PastaEmpTef();
    PastaEmpTdmEcf();
    PastaEmpTermos();
    PastaEmpAiNtTe();
    PastaEmpDeclaracoes();
}

}  // namespace Textosnomespastas
