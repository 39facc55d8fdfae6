#pragma once

#include "db/schema/TIbTabBase.h"

#include <QString>
#include <QStringList>

// Schema builder of the query builder's own four tables, which it adds to
// whatever database the query builder is pointed at (the application
// database, an audit database, an import store).
//
// It never creates a database file: each file of the system is made by its
// own schema builder, with the character set and collation its tables need.
// A file that is missing, a refused login, a server that does not answer or
// a refused CREATE TABLE reaches the caller as the engine reports it. On an
// open database the missing domains and tables are added, each table with
// its primary key, its key generator at 0 and its key procedure; a table
// that exists is left as it is, whatever its columns.
class TIbTabMontaSql : public TIbTabBase {
public:
    TIbTabMontaSql();
    ~TIbTabMontaSql() override;

    // The folder (the program folder's "Dados" when none was set), created
    // on this machine when missing.
    QString DiretorioBancoDeDados();
    // The file name; raises "ERRO EM TIbTabMontaSql::NomeArquivoBancoDeDados:
    // faltou indicar o banco de dados" when none was set.
    QString NomeArquivoBancoDeDados();
    QString NomeBancoDeDadosSemHost();
    // The path, preceded by "host:" for a server.
    QString NomeBancoDeDados();

    // Opens the database named by the settings and adds what is missing of
    // the builder's objects. Raises "Objeto db está nulo" / "Objeto tr está
    // nulo" first when the connection or transaction was not given. On
    // return db is connected and tr running.
    void AbreBancoDeDados();
    // The missing domains, then every missing table of TabEsperadas in order.
    bool VerificaTabelas();
    // True when the builder works on that connection.
    bool UsaDb(const fb::Database* d) const { return d && db == d; }
    void VerificaDomains();
    // Creates table ix of TabEsperadas with its key, generator and procedure.
    void CriaTabela(int ix);
    void CriaTabelaSQLUSER_01_CAD() { CriaTabela(0); }
    void CriaTabelaSQLUSER_02_DET() { CriaTabela(1); }
    void CriaTabelaSQL_03PRESVARS_GR() { CriaTabela(2); }
    void CriaTabelaSQL_04PRESVARS_ITENS() { CriaTabela(3); }

    // The table names found by the last VerificaTabelas.
    QStringList TabEncontradas;
    // "SQLUSER_01_CAD", "SQLUSER_02_DET", "SQL_03PRESVARS_GR",
    // "SQL_04PRESVARS_ITENS": index k is table k.
    QStringList TabEsperadas;
};

// The program's one query-builder schema builder.
extern TIbTabMontaSql& IbTabMontaSql;
