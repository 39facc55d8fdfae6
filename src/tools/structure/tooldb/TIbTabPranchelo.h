#pragma once

// The schema builder of the tool database DADOS_PRANCHELO/DB_PRANCHELO.GDB:
// where the file lies, how it is opened or created, its four domains and its
// two tables of preserved variables.
//
// Rules it keeps: a file is created only when it is verifiably missing (any
// other failure to open is the caller's to see, with the engine's text); a
// new local file is built under a temporary name and put in place whole;
// each table is created with its key, generator and key procedure as one
// unit, so a failed start leaves whole tables and the next start creates
// only what is missing; existing tables are never altered.

#include "db/schema/SchemaBuilder.h"
#include "db/schema/TIbTabBase.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace pranchelo {

class TIbTabPranchelo : public TIbTabBase {
public:
    TIbTabPranchelo();

    // The program folder followed by "Dados" when no folder was given; the
    // folder is created when missing.
    QString DiretorioBancoDeDados();
    // "DB_PRANCHELO.GDB" when no name was given.
    QString NomeArquivoBancoDeDados();
    QString NomeBancoDeDadosSemHost();
    // With "host:" in front when the host is not local.
    QString NomeBancoDeDados();

    // Opens the database on the lent connection and starts the transaction,
    // then completes it (VerificaTabelas). A missing file is created whole
    // and "banco de dados <name> criado" shown. Any other failure (wrong
    // password, damaged file, a refused creation) passes to the caller with
    // the engine's message and leaves the file as it was.
    void AbreBancoDeDados();
    // Creates the file on the lent connection (page size 4096, WIN1252) and
    // starts the transaction.
    void CriaBancoDeDados();
    // The domains, then both tables.
    void CriaTabelas();
    // The four domains, each committed.
    void InicializaBancoDeDados();
    // Adds the domains and tables the open database lacks; true.
    bool VerificaTabelas();
    void VerificaDomains();
    void CriaTabelaA_01VARIAVEIS_GR(int indice);
    void CriaTabelaA_02VARIAVEIS_ITENS(int indice);

    // The definitions the builder creates, in creation order.
    static const std::vector<schema::TableDef>& Tabelas();
    static const std::vector<schema::DomainDef>& DomainsNovos();
    static const std::vector<schema::DomainDef>& DomainsVerifica();

    QStringList TabEncontradas;
    const QStringList TabEsperadas;

    // How the creation box is shown (in the program the plain message box).
    std::function<void(const QString&)> MostraCriado;

private:
    fb::ConnectParams Parametros(const QString& nome) const;
    void CriaTabela(int indice);
};

// The one builder of the run.
TIbTabPranchelo& IbTabPranchelo();

}  // namespace pranchelo
