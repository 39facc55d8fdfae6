#pragma once

#include <QString>

// The fixed tree of working folders of the current company, under its
// company folder (the folder of its audit databases), where the auditor
// keeps the taxpayer's files:
//
//   PASTAS / SEFAZ / TEF, DECLARACOES
//          / XMLs / XML_Entradas / XML_EntAutor, XML_EntCancel
//                 / XML_Saidas   / XML_SaiAutor, XML_SaiCancel
//          / TDM_ECF, TERMOS, AI_NT_TE
//
// Each routine gives the full path of its folder and creates it, and every
// missing folder above it, when it does not exist. Nothing is ever removed.
namespace Textosnomespastas {

QString PastaEmpPastas();
QString PastaEmpSefaz();
QString PastaEmpTef();
QString PastaEmpDeclaracoes();
QString PastaEmpXmls();
QString PastaEmpXmlEntradas();
QString PastaEmpXmlEntAutor();
QString PastaEmpXmlEntCancel();
QString PastaEmpXmlSaidas();
QString PastaEmpXmlSaiAutor();
QString PastaEmpXmlSaiCancel();
QString PastaEmpTdmEcf();
QString PastaEmpTermos();
QString PastaEmpAiNtTe();

// The whole tree; existing folders and their contents are left alone.
void CriaPastasEmpresa();

}  // namespace Textosnomespastas
