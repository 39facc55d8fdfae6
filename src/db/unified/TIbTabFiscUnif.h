#pragma once

#include "db/schema/TIbTabBase.h"
#include "fb/Database.h"

#include <QString>
#include <QStringList>

// Schema builder of the unified database (QORV_UNIFIC.GDB), the file in which
// the entries of several audit databases are gathered. It opens the file
// named by its location settings, always as a local path, creates it when it
// is missing (page size 4096, no default character set, the four domains and
// the 27 tables with their keys, generators and key procedures) and, on an
// existing file, creates whatever domain or whole table is missing; the
// columns of an existing table are left as they are.
//
// Tables are created from their definitions (unifschema::Tabelas) by one
// generic creator, CriaTabela(k), k being the table's index in TabEsperadas.
class TIbTabFiscUnif : public TIbTabBase {
public:
    TIbTabFiscUnif();
    ~TIbTabFiscUnif() override;

    // The folder (the program's DADOS2 when none was set), created when
    // missing.
    QString DiretorioBancoDeDados();
    // The file name ("BREVANTON.GDB" when none was set).
    QString NomeArquivoBancoDeDados();
    // Folder and file name joined; an existing file is found whatever the
    // letter case of its name.
    QString NomeBancoDeDadosSemHost();
    // The same path: the unified database is never reached through a server,
    // whatever host was set.
    QString NomeBancoDeDados();

    // Opens the database. A file that is verifiably missing is created with
    // every domain and table, and "banco de dados <path> criado" is shown; on
    // an existing file the missing domains and tables are created silently.
    // Any other failure (a refused login, a file that is not a database) is
    // raised with the database's path, and nothing is created. Raises
    // "Objeto db está nulo" / "Objeto tr está nulo" when the connection or
    // transaction was not given. On success db is connected and tr running.
    void AbreBancoDeDados();
    // Creates the database file and leaves db connected and tr running.
    void CriaBancoDeDados();
    // The four domains of a new database.
    void InicializaBancoDeDados();
    // The domains and the 27 tables of a new database.
    void CriaTabelas();
    // Creates the missing domains, then every expected table missing from
    // the open database, in list order. Always true.
    bool VerificaTabelas();
    // Creates table ix of TabEsperadas with its key, generator and key
    // procedure (those that exist already are kept).
    void CriaTabela(int ix);
    void VerificaDomains();

    // Names of the tables found by the last VerificaTabelas.
    QStringList TabEncontradas;
    // The 27 expected tables in creation order; index k is table k.
    QStringList TabEsperadas;

private:
    fb::ConnectParams Parametros(const QString& arquivo);
    // Builds a new database in the file: every domain and table, with forced
    // writes off while it is built and on again before it is detached.
    void ConstroiBancoNovo(const QString& arquivo);
};

// The program's one schema builder of the unified database.
TIbTabFiscUnif& IbTabFiscUnif();
