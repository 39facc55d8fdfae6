#pragma once

#include "db/schema/TIbTabBase.h"
#include "fb/Database.h"

#include <QString>
#include <QStringList>

// Schema builder of the ECF store: the 22 tables of imported ECF memory
// dumps (ecfschema::Tabelas), which live inside the audit database of the
// audit in hand. It opens the file named by its location settings and, on an
// existing file, creates the domains, the whole tables and the indexes that
// are missing; a table that exists keeps its columns, whatever they are, and
// one left without its key, generator or procedure by a program killed while
// it made the table is completed (see TIbTabBase::CriaTabelasQueFaltam).
//
// A file is created only when it is verifiably missing, and never an audit
// database (AUD<CNPJ>_<year>.GDB), which only the audit schema builder
// creates: any other failure to open (a refused login, a server that does
// not answer, a file that is not a database) reaches the caller as the engine
// reports it, and the file is left as it is. A file it creates has page size
// 4096 and the WIN1252 default character set of every database of the system.
class TIbTabImpTdm : public TIbTabBase {
public:
    TIbTabImpTdm();
    ~TIbTabImpTdm() override;

    // The folder (the program folder's "Dados" when none was set), created
    // on this machine when missing.
    QString DiretorioBancoDeDados();
    // The file name ("DADOS_TDM.FDB" when none was set).
    QString NomeArquivoBancoDeDados();
    // Folder and file name joined; an existing file is found whatever the
    // letter case of its name.
    QString NomeBancoDeDadosSemHost();
    // The name to connect by: the path, preceded by "host:" for a server.
    QString NomeBancoDeDados();

    // Opens the store. Raises "Objeto db está nulo" / "Objeto tr está nulo"
    // when the connection or transaction was not given, before anything
    // else. A missing file that may be created is built with the domains and
    // every table, and "banco de dados <name> criado" is shown. On success db
    // is connected, tr running, and every table exists with its generator,
    // key procedure and indexes.
    void AbreBancoDeDados();
    // Creates the database file and leaves db connected and tr running.
    void CriaBancoDeDados();
    // The two domains of a new database.
    void InicializaBancoDeDados();
    // The domains and all 22 tables of a new database.
    void CriaTabelas();
    // On an open database: the missing domains, the missing tables in
    // creation order, then the missing indexes of tables that have the
    // index's columns.
    void VerificaTabelas();
    void VerificaDomains();
    // Creates each missing index whose table holds its columns, each in a
    // transaction of its own that waits at most SegundosEsperaIndice for the
    // connections writing its table: an index whose table stays in use is
    // left for a later open (the searches find the same rows without it,
    // only slower).
    void VerificaIndices();
    int SegundosEsperaIndice = 2;
    // Creates table ix of TabEsperadas with its key, generator, key procedure
    // and indexes.
    void CriaTabela(int ix);

#define BREVANTON_CRIA_TABELA_ECF(nome, k) \
    void CriaTabela##nome() { CriaTabela(k); }
    BREVANTON_CRIA_TABELA_ECF(A100_CADIMPORTA, 0)
    BREVANTON_CRIA_TABELA_ECF(A101_REGE01, 1)
    BREVANTON_CRIA_TABELA_ECF(A102_REGE02, 2)
    BREVANTON_CRIA_TABELA_ECF(A103_REGE03, 3)
    BREVANTON_CRIA_TABELA_ECF(A104_REGE04, 4)
    BREVANTON_CRIA_TABELA_ECF(A105_REGE05, 5)
    BREVANTON_CRIA_TABELA_ECF(A106_REGE06, 6)
    BREVANTON_CRIA_TABELA_ECF(A107_REGE07, 7)
    BREVANTON_CRIA_TABELA_ECF(A108_REGE08, 8)
    BREVANTON_CRIA_TABELA_ECF(A109_REGE09, 9)
    BREVANTON_CRIA_TABELA_ECF(A110_REGE10, 10)
    BREVANTON_CRIA_TABELA_ECF(A111_REGE11, 11)
    BREVANTON_CRIA_TABELA_ECF(A112_REGE12, 12)
    BREVANTON_CRIA_TABELA_ECF(A113_REGE13, 13)
    BREVANTON_CRIA_TABELA_ECF(A114_REGE14, 14)
    BREVANTON_CRIA_TABELA_ECF(A115_REGE15, 15)
    BREVANTON_CRIA_TABELA_ECF(A116_REGE16, 16)
    BREVANTON_CRIA_TABELA_ECF(A117_REGE17, 17)
    BREVANTON_CRIA_TABELA_ECF(A118_REGE18, 18)
    BREVANTON_CRIA_TABELA_ECF(A119_REGE19, 19)
    BREVANTON_CRIA_TABELA_ECF(A120_REGE20, 20)
    BREVANTON_CRIA_TABELA_ECF(A121_REGE21, 21)
#undef BREVANTON_CRIA_TABELA_ECF

    // True for the name of an audit database file: "AUD", fourteen digits,
    // "_", the year and ".GDB", in any letter case.
    static bool EhArquivoAuditoria(const QString& arquivo);

    // Names of the tables found by the last VerificaTabelas.
    QStringList TabEncontradas;
    // The 22 tables in creation order; index k is table k.
    QStringList TabEsperadas;

private:
    fb::ConnectParams Parametros(const QString& nome);
    // Builds a new database in the file: domains and tables, with forced
    // writes off while it is built and on again before it is detached.
    void ConstroiBancoNovo(const QString& arquivo);
    void CriaIndicesDe(const QString& tabela);
};

// The program's one ECF store schema builder.
TIbTabImpTdm& IbTabImpTdm();
