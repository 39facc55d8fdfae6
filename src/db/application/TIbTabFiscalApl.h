#pragma once

#include "db/schema/SchemaBuilder.h"
#include "db/schema/TIbTabBase.h"
#include "db/schema/TableDef.h"
#include "fb/Database.h"
#include "fb/Query.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

// Schema of the application database: opens the file given by the settings,
// creates it when it is missing, and creates every domain and table that the
// database lacks. Tables are created from their definitions
// (aplschema::TabelasRegistro and aplschema::TabelasImportacao) by one
// generic creator, CriaTabela(k), k being the index in TabEsperadas.
class TIbTabFiscalApl : public TIbTabBase {
public:
    TIbTabFiscalApl();
    ~TIbTabFiscalApl() override;

    // The folder (created when missing), the file name, the full path and
    // the name to connect by ("host:path" for a server).
    QString DiretorioBancoDeDados();
    QString NomeArquivoBancoDeDados();
    QString NomeBancoDeDadosSemHost();
    QString NomeBancoDeDados();

    void VerificaDomains();
    void InicializaBancoDeDados();

    // Connects db to the database file. A file that is verifiably missing
    // is created with every domain and table ("banco de dados ... criado"
    // is shown); on an existing file the missing domains and tables are
    // created. Any other failure (a refused login, a stopped server, a
    // folder or a file that is not a database) is raised with the database
    // name and nothing is created.
    void AbreBancoDeDados();
    void CriaBancoDeDados();
    void CriaTabelas();
    bool VerificaTabelas();
    // The indexes the listings need on the columns they join and filter on
    // (service-order extracts, ZUF registers, taxpayers, establishments and
    // exercises, fiscal actions and their notices, the NCM tree, the opinions
    // of the inspection processes): each made when its table has no index
    // starting with that column. Run after the tables are created or checked,
    // and again after the adaptation steps, which may add the column.
    void VerificaIndices();
    // Whether the builder works on that connection.
    bool LigadoA(const fb::Database& d) const { return db == &d; }

    // Creates table k of TabEsperadas from its definition. A name without a
    // definition raises.
    void CriaTabela(int k);

    // The definition of a table of the application database, or nullptr.
    static const schema::TableDef* DefinicaoTabela(const QString& nome);
    // The domains, with the texts sent on an existing database and on a new one.
    static const std::vector<schema::DomainDef>& DomainsVerifica();
    static const std::vector<schema::DomainDef>& DomainsInicializa();

    // Names of the tables found by the last VerificaTabelas.
    QStringList TabEncontradas;
    // The 330 expected tables in creation order; index k is table k.
    QStringList TabEsperadas;
    // Set when this open created the database file.
    bool criaTabelas = false;
    // Run on a new local database while it is still being built, under its
    // temporary name and before any other process can open it: the data
    // module writes its first rows here, so that the file is never seen
    // without them.
    std::function<void()> PreparaBancoNovo;

private:
    // Creates the file `arquivo`, builds every domain and table in it with
    // forced writes off, runs PreparaBancoNovo, commits and detaches with
    // forced writes on again (also when the build fails).
    void constroiBancoNovo(const QString& arquivo);
    void criaBancoEm(const QString& arquivo);
    // Commits, closes and opens db again and starts tr.
    void Reconecta();
};

// The program's one schema builder of the application database.
TIbTabFiscalApl& IbTabFiscalApl();
