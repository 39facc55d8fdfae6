#pragma once

// Where the main program keeps its data on disk: the data root, the data
// folder DADOS2 under it, one folder per audited company and one Firebird
// file per company and fiscal year. Every caller that names an audit
// database (the current service, the company lists, the connection records)
// goes through these routines, so there is one naming rule:
//
//   <root>/DADOS2/CNPJ2_<root of the CNPJ, 9 digits>/AUD<CNPJ, 14 digits>_<year>.GDB
//
// The CNPJ is taken by its digits and left-padded with zeros to fourteen; its
// root is those fourteen digits without the last six (the branch and check
// digits), left-padded with zeros to nine. Existing folders and files are
// found whatever the letter case of their names on disk.

#include <QString>

// Settings of the data location (global to the program).
extern bool DadosNaPastaAplicacao;  // true: data root = program folder
extern QString NomePastaRaiz;       // "BREVANTON-3"
extern QString DrivePadrao;         // drive of the data root when not in the program folder
extern QString DriveAplicacao;      // kept for the settings file only
extern QString DriveEmpresa;        // kept for the settings file only

// Start values of the settings above (the drive letters from the program folder).
void InicializaPastas();

// The drive letter of DrivePadrao (DrivePadrao itself is cut to one letter).
QString LetraDrivePadrao();
// The drive letter of a path ("C:\x" gives C); "C" for a path without a drive
// letter (the folders of a Unix system).
QString LetraDriveDe(const QString& caminho);
// The folder a drive letter stands for: "X:\" on Windows; on other systems
// every drive root is the user's home folder, so "X:\BREVANTON-3" is
// ~/BREVANTON-3.
QString RaizDoDrive(const QString& letra);

// Joins a folder and a name (a name may begin with "\" or "/", as the folder
// rules write their pieces) with the native separator.
QString MontaCaminho(const QString& pasta, const QString& nome);
// MontaCaminho, but when the folder holds an entry whose name differs from
// nome only in letter case, that entry's path.
QString LocalizaCaminho(const QString& pasta, const QString& nome);

QString RaizDados();
// RaizDados + DADOS2; created when criar is true and it is missing.
QString PastaDados2(bool criar);

QString CnpjDigitos(const QString& cnpj);
// The CNPJ's digits left-padded with "0" to 14 (a longer text is kept).
QString Cnpj14(const QString& cnpj);
// Cnpj14 without its last six characters.
QString RaizCnpj(const QString& cnpj);
// RaizCnpj left-padded with "0" to nine characters.
QString RaizCnpj9(const QString& cnpj);
// PastaDados2(criar) + CNPJ2_<RaizCnpj9>; created when criar is true.
QString PastaEmpresaCnpj(const QString& cnpj, bool criar);
// "AUD" + Cnpj14 + "_" + ano + ".GDB"
QString NomeArquivoAud(const QString& cnpj, const QString& ano);
// PastaEmpresaCnpj(cnpj, criar) + the audit file; an existing file is found
// whatever the letter case of its name.
QString CaminhoArquivoAud(const QString& cnpj, const QString& ano, bool criar);
