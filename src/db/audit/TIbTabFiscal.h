#pragma once

#include "db/schema/SchemaBuilder.h"
#include "db/schema/TIbTabBase.h"
#include "db/schema/TableDef.h"
#include "fb/Database.h"
#include "fb/Query.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// Schema builder of the audit databases (one Firebird file per audited
// company and fiscal year). It is the only creator of an audit file: it opens
// the file named by its location settings, creates it when it is missing
// (page size TamanhoPagina, default character set WIN1252 with collation WIN_PTBR,
// the three domains and all 198 tables) and, on an existing file, creates
// whatever domain or table is missing.
//
// Tables are created from their definitions (audschema::Tabelas) by one
// generic creator, CriaTabela(k), k being the table's index in TabEsperadas.
class TIbTabFiscal : public TIbTabBase {
public:
    TIbTabFiscal();
    ~TIbTabFiscal() override;

    // The folder of the database (the program folder's "Dados" when none
    // was set), created with its parents when missing.
    QString DiretorioBancoDeDados();
    // The file name (a sample audit-file name when none was set).
    QString NomeArquivoBancoDeDados();
    // Folder and file name joined; an existing file is found whatever the
    // letter case of its name.
    QString NomeBancoDeDadosSemHost();
    // The name to connect by: the path, preceded by "host:" for a server.
    QString NomeBancoDeDados();

    // Creates the domains that an open database lacks.
    void VerificaDomains();
    // The domains of a new database.
    void InicializaBancoDeDados();

    // Opens the database, creating it only when its file is verifiably
    // missing. Raises "Objeto db está nulo" / "Objeto tr está nulo" when the
    // connection or transaction was not given. Any other failure to open (a
    // folder or a file that is not a database, a refused login, a server that
    // does not answer) is raised as the engine reports it, with the
    // database's name, and nothing is created. An existing file found with
    // forced writes off (the opening that made it killed before
    // LigaGravacaoForcada) gets them on. On success db is connected, tr is
    // running and every expected domain and table exists.
    void AbreBancoDeDados();
    // Creates the database file and leaves db connected and tr running.
    void CriaBancoDeDados();
    // Creates, in list order, every expected table missing from the open
    // database, after the missing domains. Always true.
    bool VerificaTabelas();
    // The domains and all tables of a new database.
    void CriaTabelas();
    // Creates table ix of TabEsperadas from its definition.
    void CriaTabela(int ix);

    // True when the last AbreBancoDeDados created the database file, until
    // LigaGravacaoForcada.
    bool CriouBancoDeDados() const { return criouBanco; }
    // A file created by AbreBancoDeDados is built with forced writes off, so
    // that it and its preparation are written at disk speed; this turns them
    // back on and reconnects db (tr running again), so that the file is
    // handed out writing through to the disk. Nothing when the last
    // AbreBancoDeDados created no file.
    void LigaGravacaoForcada();

    // Names of the tables found by the last VerificaTabelas.
    QStringList TabEncontradas;
    // The 198 expected tables in creation order; index k is table k.
    QStringList TabEsperadas;

    // Page size of the audit databases this builder creates.
    static const int TamanhoPagina;

private:
    fb::ConnectParams Parametros();
    void Reconecta();

    bool criouBanco = false;
};

// The program's one schema builder of the audit databases.
TIbTabFiscal& IbTabFiscal();
