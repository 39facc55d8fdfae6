#pragma once

#include <QString>
#include <QStringList>

// The municipality list of the audit databases' register AA_010CAD_MUNIC.
// The program carries no list of its own: the installation provides it as
// the file AA_010CAD_MUNIC.txt of the PreencheTabelas folder, one
// municipality per line as CODIGO;NOME;COD_SEFAZ;UF in Windows-1252, in the
// order and with the codes the register is to receive. Each row becomes
//   insert into AA_010CAD_MUNIC ( CODIGO, NOME, COD_IBGE, COD_SEFAZ, UF ) VALUES ( 1,'ABADIA DE GOIAS',NULL,50,'GO' )
// with COD_IBGE always NULL; no statement moves the table's generator.
namespace Preenchetabaamunic {

inline const QString ArqMunicipios = QStringLiteral("AA_010CAD_MUNIC.txt");

// Where the program looks for the list: the PreencheTabelas folder of the
// program folder (the name found in any letter case).
QString ArquivoMunicipios();

// Appends one statement per row of the file, in the file's order, after the
// lines the list already holds; nothing else of the list is touched. The
// file is read through the record reading of delimited files: blank lines
// are skipped and the fields are trimmed. The whole file is checked before
// anything is appended: a missing or unreadable file, a line without
// exactly four fields (a ";" closing the fourth aside), a code or state
// code that is not a whole number of the database's integer (CODIGO above
// 0), a duplicate CODIGO, an empty NOME or one longer than 200 characters, a
// UF that is not a state's in capitals, or a line holding a NUL byte raises
// Rotinasgerais::Erro naming the file and every refused line with its field,
// and leaves the list as it was; a refused last line without its line end
// is said to be perhaps cut. An apostrophe in a name is doubled. A last line
// without its line end that passes every check is appended, and semFim
// (when given) names it ("arquivo de municípios <file>: linha N: última
// linha sem fim de linha: ...") as it names lines read as UTF-8; it is
// emptied otherwise. maiorCodigo (when given) receives the highest CODIGO
// appended (0 for a file of no row), for the caller that sets the table's
// generator with the rows.
void PreencheTabAaMunicTexto(QStringList& lista, const QString& arquivo, QString* semFim = nullptr,
                             int* maiorCodigo = nullptr);
// The same from ArquivoMunicipios().
void PreencheTabAaMunicTexto(QStringList& lista);

}  // namespace Preenchetabaamunic
