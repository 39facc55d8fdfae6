#pragma once

#include "db/schema/TIbTabBase.h"
#include "fb/Database.h"

#include <QString>
#include <QStringList>

// Schema builder of the SINTEGRA store: the 44 tables of imported SINTEGRA
// files (sintegraschema::Tabelas), which live inside the audit database of
// the audit in hand. It opens the database named by its location settings on
// the connection and transaction it is lent, creates the two domains and the
// tables that are missing, and brings the two rate columns of TIPO75 (and its
// twin) from INTEGER to their decimal types in place.
//
// It never creates a database: the audit database is made by the audit
// schema builder, so a file that cannot be opened (missing, refused, not a
// database) reaches the caller as the engine reports it and is left alone.
class TIbTabGeraSinte : public TIbTabBase {
public:
    TIbTabGeraSinte();
    ~TIbTabGeraSinte() override;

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
    // On success db is connected, tr running and every table exists with its
    // key, generator and key procedure.
    void AbreBancoDeDados();
    // The missing domains, the missing tables in creation order, then the
    // widening of TIPO75's rates. Returns true.
    bool VerificaTabelas();
    void VerificaDomains();
    // ALIQUOTAICMS and REDBCICMS of TIPO75 and TIPOTMP_75 that are still
    // INTEGER become NUMERIC(8,4) and NUMERIC(6,2), keeping their values.
    void AlargaColunasTipo75();
    // Creates table k of TabEsperadas with its key, generator and procedure.
    void CriaTabela(int k);

    QStringList TabEncontradas;
    QStringList TabEsperadas;

private:
    fb::ConnectParams Parametros(const QString& nome);
    void AlargaColuna(const QString& tabela, const QString& coluna, const QString& tipo);
};

// The program's one SINTEGRA store schema builder.
TIbTabGeraSinte& IbTabGeraSinte();
