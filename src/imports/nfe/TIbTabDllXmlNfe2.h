#pragma once

#include "db/schema/TIbTabBase.h"
#include "db/schema/TableDef.h"

#include <QString>
#include <QStringList>

#include <vector>

// Schema of the NF-e XML store. The store lives inside the database file of
// the audit being worked on, which the audit schema builder (TIbTabFiscal)
// creates: this builder never creates a database file. It opens the file
// named by its settings with the store's login, creates the three value
// domains that the file lacks and every X table that it lacks, in one fixed
// order, each with its primary key and key routine where that table has
// them. It never drops a table, never alters the columns of an existing
// table and never writes rows.
class TIbTabDllXmlNfe2 : public TIbTabBase {
public:
    TIbTabDllXmlNfe2();
    ~TIbTabDllXmlNfe2() override;

    // The folder of the store's file (the program folder's "Dados" when none
    // was set), created when missing.
    QString DiretorioBancoDeDados();
    // The file name ("DADOSXML.GDB" when none was set).
    QString NomeArquivoBancoDeDados();
    // Folder and file joined; an existing file is found whatever the letter
    // case of its name.
    QString NomeBancoDeDadosSemHost();
    // The name to connect by: the path, preceded by "host:" for a server.
    QString NomeBancoDeDados();

    // Opens the store's file with the store's login and makes sure that the
    // domains and all tables exist. Raises "Objeto db está nulo" / "Objeto
    // tr está nulo" when the connection or transaction was not given. A file
    // that cannot be opened (missing, refused login, unreachable server) is
    // reported as the engine reports it, and nothing is created.
    void AbreOuCriaBanco();
    // The three domains, then every table, on an open file that has none of
    // them.
    void CriaTabelas();
    // The three domains on an open file that has none of them.
    void InicializaBancoDeDados();
    // Creates each of the three domains that is missing.
    void VerificaDomains();
    // Creates, in list order, every expected table missing from the open
    // database (names compared without regard to case), after the missing
    // domains. Always true.
    bool VerificaTabelas();
    // Creates table ix of TabEsperadas from its definition.
    void CriaTabela(int ix);

    // Names of the tables found by the last VerificaTabelas.
    QStringList TabEncontradas;
    // The 70 expected tables in creation order; index k is table k.
    QStringList TabEsperadas;

    // The definitions of the 70 tables, in the order of TabEsperadas.
    static const std::vector<schema::TableDef>& Definicoes();

private:
    fb::ConnectParams Parametros();
};

// The program's one store schema builder.
TIbTabDllXmlNfe2& IbTabDllXmlNfe2();
