/*
 * Holds one global set of database settings, which must be filled before Pronta can accept it, and
 * builds the ini file's path.
 */
#include "imports/nfe/VarDbImpXML2.h"

#include "app/Rotinasgerais.h"
#include "records/Geralbrevanton_4.h"

TVarDbImpXML2 VarDbImpXML2;

void TVarDbImpXML2::Limpa() {
    Ok = false;
    Diretorio.clear();
    NomeArquivo.clear();
    Servidor.clear();
    Usuario.clear();
    Senha.clear();
    Ano.clear();
    TextoServico.clear();
}

bool TVarDbImpXML2::Pronta() {
    // Servidor and Senha are not asked for, so either may be empty; Ok keeps the last answer.
    Ok = !Diretorio.isEmpty() && !NomeArquivo.isEmpty() && !Usuario.isEmpty();
    return Ok;
}

QString TVarDbImpXML2::PathCompleto() const { return MontaCaminho(Diretorio, NomeArquivo); }

QString NomeArquivoIniDllXmlNfe() { return QStringLiteral("DllXmlNfeIni.txt"); }

ini::IniFile IniDllXmlNfe() {
    return ini::IniFile(MontaCaminho(Rotinasgerais::DiretorioAplicacao(), NomeArquivoIniDllXmlNfe()));
}
