/*
 * Keeps one global record of the store's location and login, which Limpa empties,
 * ApontaParaAuditoria fills and Pronta tests, and builds the path of the settings file in the
 * program folder.
 */
#include "db/xmlstore/VarDbImpXML2.h"

#include "common/Rotinasgerais.h"
#include "db/audit/TIbTabFiscal.h"
#include "common/Geralbrevanton_4.h"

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
    Ok = !Diretorio.isEmpty() && !NomeArquivo.isEmpty() && !Usuario.isEmpty();
    return Ok;
}

// Ok is not touched here: it keeps its earlier answer until Pronta is called again on the new
// values.
void TVarDbImpXML2::ApontaParaAuditoria(TIbTabFiscal& auditoria, const QString& ano) {
    Diretorio = auditoria.DiretorioBancoDeDados();
    NomeArquivo = auditoria.NomeArquivoBancoDeDados();
    Servidor = auditoria.Host();
    Usuario = auditoria.UsuarioNome();
    Senha = auditoria.UsuarioSenha();
    Ano = ano;
}

QString TVarDbImpXML2::PathCompleto() const { return MontaCaminho(Diretorio, NomeArquivo); }

QString NomeArquivoIniDllXmlNfe() { return QStringLiteral("DllXmlNfeIni.txt"); }

ini::IniFile IniDllXmlNfe() {
    return ini::IniFile(MontaCaminho(Rotinasgerais::DiretorioAplicacao(), NomeArquivoIniDllXmlNfe()));
}
