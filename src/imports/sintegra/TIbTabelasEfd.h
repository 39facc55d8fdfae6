#pragma once

#include "db/schema/TIbTabBase.h"
#include "db/schema/TableDef.h"
#include "fb/Database.h"

#include <QString>
#include <QStringList>

#include <vector>

// Schema builder of the EFD store: the 22 EFD_ tables, each with the columns
// of the SINTEGRA record table of the same position (EFD_TIPO10 those of
// TIPO10, ... EFD_TIPOSREG those of TIPOSREG), keyed by CODIGO with its
// generator and key procedure, kept in the audit database beside the
// SINTEGRA tables. It opens the database named by its location settings on
// the connection and transaction it is lent, creates the two domains and
// the tables that are missing, and leaves the others as they are.
//
// It never creates a database: an audit database file is made by the audit
// schema builder alone, so a file that cannot be opened (missing, refused,
// not a database) reaches the caller as the engine reports it.
class TIbTabelasEfd : public TIbTabBase {
public:
    TIbTabelasEfd();
    ~TIbTabelasEfd() override;

    // The definitions of the 22 tables in position order: those of the
    // SINTEGRA record tables under their EFD names.
    static const std::vector<schema::TableDef>& Tabelas();

    // The folder (the program folder's "Dados" when none was set), created
    // on this machine when missing.
    QString DiretorioBancoDeDados();
    // The file name ("TMP_SINTEGRA.GDB" when none was set).
    QString NomeArquivoBancoDeDados();
    QString NomeBancoDeDadosSemHost();
    // The name to connect by: the path, preceded by "host:" for a server.
    QString NomeBancoDeDados();

    // Opens the store. Raises "Objeto db está nulo" / "Objeto tr está nulo"
    // before anything else when the connection or transaction was not given.
    // On success db is connected, tr running and every EFD table exists with
    // its key, generator and key procedure. Shows nothing.
    void AbreBancoDeDados();
    // The missing domains, then the missing tables in position order.
    // Returns true.
    bool VerificaTabelas();
    void VerificaDomains();
    // Creates table k of TabEsperadas with its key, generator and procedure.
    void CriaTabela(int k);

    QStringList TabEncontradas;
    QStringList TabEsperadas;

private:
    fb::ConnectParams Parametros(const QString& nome);
};

// The program's one EFD store schema builder.
TIbTabelasEfd& IbTabelasEfd();
