#pragma once

// The sample schema builder of the workbench's "teste cria": an accounting
// database of 14 tables. It creates the file when it is missing and every
// expected table the database lacks, each with its key, generator and key
// procedure as one unit, so that a failed run leaves whole tables and the
// next run creates only what is missing. It creates no domains and leaves
// existing tables as they are.

#include "db/schema/SchemaBuilder.h"
#include "db/schema/TIbTabBase.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace pranchelo {

class TIbTabelas3 : public TIbTabBase {
public:
    TIbTabelas3();

    void AtribuiDirBase(const QString& d) { DirBase = d; }
    // The base folder (the program folder when none was given) followed by
    // the database folder ("Dados" when none was given); created when
    // missing, on every call.
    QString DiretorioBancoDeDados();
    // "Nome arquivo Banco de Dados não definido" when no name was given.
    QString NomeArquivoBancoDeDados();
    QString NomeBancoDeDadosSemHost();
    QString NomeBancoDeDados();
    // A remote database is taken to exist; a local one when its file does.
    bool ExisteBancoDeDados();
    void AbreBancoDeDados();
    void CriaBancoDeDados();
    bool VerificaTabelas();
    void CriaTabelas();
    // The table at that position of TabEsperadas.
    void CriaTabela(int ix);
    void FechaBancoDeDados();

    // The definitions, in creation order.
    static const std::vector<schema::TableDef>& Tabelas();

    QStringList TabEncontradas;
    const QStringList TabEsperadas;
    QString DirBase;
    bool criaTabelas = false;

private:
    fb::ConnectParams Parametros(const QString& nome) const;
};

extern TIbTabelas3 IbTabelas3;

}  // namespace pranchelo
