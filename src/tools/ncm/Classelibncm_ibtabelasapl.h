#pragma once

// The schema builder of the NCM tool's database NCM.GDB: opens the file the
// data module names and adds whatever domain or table it lacks, or, when the
// file is verifiably missing, builds it whole under a temporary name and
// says so. Every table is created as one unit (table, key, generator and key
// procedure together) from its definition in TabelasNcm(), by one creator
// behind the CriaTabela... names. It never alters an existing table: the
// data module's adaptation does that right after the open.

#include "db/schema/CriacaoExclusiva.h"
#include "db/schema/SchemaBuilder.h"
#include "db/schema/TIbTabBase.h"
#include "db/schema/TableDef.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace zelmonte {

class TLibNcm_IbTabelasApl : public TIbTabBase {
public:
    TLibNcm_IbTabelasApl();
    ~TLibNcm_IbTabelasApl() override;

    // The folder (created when missing; default <program>/Dados), the file
    // name (default NCM.GDB), the full path and the name to connect by
    // ("host:path" when the host is not this machine).
    QString DiretorioBancoDeDados();
    QString NomeArquivoBancoDeDados();
    QString NomeBancoDeDadosSemHost();
    QString NomeBancoDeDados();

    // Connects db to the database and starts tr. An empty user becomes
    // SYSDBA and an empty password the default administrator password. A
    // file that does not exist is built with both domains and all tables,
    // then "banco de dados <name> criado" is shown; on an existing file the
    // missing domains and tables are created, silently. Any other failure
    // (a file that is no database, a refused login, a check that could not
    // be made) is raised with the database's name, and nothing is created.
    void AbreBancoDeDados();
    // The build of AbreBancoDeDados alone: a file that is verifiably missing
    // is built whole, then closed; an existing one is only attached to and
    // left. True when this call built the file (criouBanco). Shows nothing,
    // so it may run off the main thread on a connection of its own; a
    // failure is raised as AbreBancoDeDados raises it. While another
    // program builds the same file, espera is asked (see
    // CriaArquivoExclusivo).
    bool ConstroiBancoQueFalta(const schema::EsperaPelaTrava& espera = {});
    // Creates the file NomeBancoDeDados() (page size 4096, dialect 3, the
    // connection layer's default character set) and leaves db attached.
    void CriaBancoDeDados();
    void InicializaBancoDeDados();
    void CriaTabelas();
    // Adds the missing domains and tables; always true.
    bool VerificaTabelas();
    void VerificaDomains();

    // Creates table k of TabEsperadas as one unit.
    void CriaTabela(int k);
    void CriaTabelaA001_SECOES(int k) { CriaTabela(k); }
    void CriaTabelaA0020_CAPITULOS(int k) { CriaTabela(k); }
    void CriaTabelaA0021_POSICOES(int k) { CriaTabela(k); }
    void CriaTabelaA003_CAD_NCM(int k) { CriaTabela(k); }
    void CriaTabelaA999_CAD_NCM_UNIF(int k) { CriaTabela(k); }
    void CriaTabelaCADAUTUANTES(int k) { CriaTabela(k); }
    void CriaTabelaCADLOTES_00CADPRODUTOS(int k) { CriaTabela(k); }
    void CriaTabelaCADLOTES_00CADUFS(int k) { CriaTabela(k); }
    void CriaTabelaCADLOTES_01LOTES(int k) { CriaTabela(k); }
    void CriaTabelaCADLOTES_02NOTAS(int k) { CriaTabela(k); }
    void CriaTabelaCADLOTES_03ANTPARCIAIS(int k) { CriaTabela(k); }
    void CriaTabelaCADLOTES_03ANTTOTAIS(int k) { CriaTabela(k); }
    void CriaTabelaCAD_NCM(int k) { CriaTabela(k); }
    void CriaTabelaCAPITULOS(int k) { CriaTabela(k); }
    void CriaTabelaNOTIFICA01_CAD(int k) { CriaTabela(k); }
    void CriaTabelaNOTIFICA02_AUTUANTES(int k) { CriaTabela(k); }
    void CriaTabelaNOTIFICA03_NOTAS(int k) { CriaTabela(k); }
    void CriaTabelaNOTIFICA04_PRODS(int k) { CriaTabela(k); }
    void CriaTabelaSECOES(int k) { CriaTabela(k); }

    static const std::vector<schema::DomainDef>& Domains();
    static const schema::TableDef* DefinicaoTabela(const QString& nome);

    // Names of the tables found by the last VerificaTabelas.
    QStringList TabEncontradas;
    // The 19 tables in creation order; index k is table k.
    QStringList TabEsperadas;
    // Set when the last open created the file.
    bool criouBanco = false;

private:
    void constroiBancoNovo(const QString& arquivo);
    // Checks the connection objects, fills the default login, closes what
    // is open and points db at the file; returns the parameters.
    fb::ConnectParams preparaAbertura();
    // Opens db on the file: false when the file is verifiably missing; any
    // other failure raised with the database's name.
    bool abreExistente(const QString& nome);
    // Builds the missing file (under a temporary name when it is local):
    // false when another copy built it meanwhile.
    bool constroiQueFalta(const QString& nome, const schema::EsperaPelaTrava& espera = {});
};

// The program's one schema builder of NCM.GDB.
TLibNcm_IbTabelasApl& LibNcm_IbTabelasApl();

}  // namespace zelmonte
