#pragma once

#include "fb/Database.h"
#include "fb/Query.h"
#include "fb/StoredProc.h"
#include "records/Geralbrevanton_0.h"
#include "ui/DataSource.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

// The data module of the application database: the program's one connection
// (db) and transaction (tr) to it. Opening locates the file from the
// settings, opens it through the schema builder (which creates it only when
// the file is missing), adapts its layout, fills empty reference tables and
// loads PARAMETROS into ParametrosApl; closing writes the parameters back.
// The rest of the program writes through EnviaComando / EnviaComandoDb and
// borrows the module's small pool of generic queries.
class Tdmdbapl {
public:
    Tdmdbapl();
    ~Tdmdbapl();
    Tdmdbapl(const Tdmdbapl&) = delete;
    Tdmdbapl& operator=(const Tdmdbapl&) = delete;

    // ---- connection ------------------------------------------------------
    fb::Database db;
    fb::Transaction tr;
    // Command of EnviaComando / EnviaComandoDb and of the catalogue tests of
    // tables, generators, procedures and domains.
    fb::Query ibsql;
    // Next keys through the tables' key procedures.
    fb::StoredProc proc;
    // Column tests and column structure of the adaptation.
    fb::Query qr;

    // Work lists for building statements line by line and splitting lines.
    QStringList ListaSql;
    QStringList ListaAux;
    QStringList ListaAux2;

    // ---- where the database is -------------------------------------------
    // By [PARAMETROS] VERSAO_DB of the settings file (default "2"): "1" gives
    // BREVANTON.GDB, "2" BREVANTON2.GDB, anything else BREVANTON3.GDB.
    QString NomeArquivoBancoDeDados() const;
    // The data root + DADOS2, created when missing.
    QString PastaBancoDeDados() const;
    QString CaminhoBancoDeDados() const;
    // The current service's server name: "LOCALHOST" once ENTRAR set it,
    // empty before. A local name opens the file by its path.
    QString Servidor() const;
    QString Usuario() const;
    // [PARAMETROS] SENHA_DB of the settings file; empty when absent.
    QString Senha() const;

    // ---- open, close, commands -------------------------------------------
    // Opens (creating only a missing file), adapts, fills and loads the
    // parameters. A failure is reported ("ERRO ROTINA
    // Tdmdbapl::AbreBancoDeDados: \n" + message) and the application is
    // asked to end; nothing is raised.
    void AbreBancoDeDados();
    // Writes the parameters, commits and closes; nothing when not connected.
    void FechaBancoDeDados();
    void CommitRetaining();
    // Executes one statement and commits retaining; failures pass unchanged.
    void EnviaComando(const QString& sql);
    // Executes the lines as one statement and commits retaining; a failure
    // is reported with the numbered lines and raised as
    // "ERRO ROTINA Tdmdbapl::EnviaComandoDb: " + message.
    void EnviaComandoDb(const QStringList& linhas);
    // Names of the user tables of the database, system tables excluded.
    void ListaTabelas(QStringList& lista);

    // ---- parameters ------------------------------------------------------
    void CarregaParametros();
    // Writes ParametrosApl to PARAMETROS by key (TListaParamBrevanton::
    // GravaNaTabela) in one unit of work: rows of names the list did not
    // change, also those another connection wrote, stay.
    void GravaParametros();

    // ---- schema adaptation -----------------------------------------------
    void AdaptaBancoDeDados();
    void TabZufAcrescCpoNumLinha();
    void TabZufAcrescCpoNumLin_2(const QString& tabela);

    // ---- reference fills (Tdmdbapl_Preenche.cpp) ---------------------------
    void PreencheTabelas();
    void PreencheUfs();
    void PreencheDistancias();
    void InsereRelatoriosPrevistos(const QString& codUsuario);
    bool ExisteRelotPreviPrefixo(const QString& codUsuario, const QString& codRelatorio);
    void InsereRelatorioPrevisto(const QString& codUsuario, const QString& codRelatorio);
    int ProximoCodigo(const QString& tabela);
    void PreencheTabelasNCM();
    void PreencheTabelasMva();
    void AcertaGeneratorTabela(const QString& tabela);
    // The generators of the twelve MVA tables (the NCM structure's eight) set
    // to their tables' highest CODIGO in a transaction of their own: all of
    // them or, when one fails, none. The NCM form ends with "operação bem
    // sucedida".
    void AcertaGeneratorsMva();
    void AcertaGeneratorsNcm();
    // The MVA and NCM structure tables in the order their generators are set.
    static const QStringList& TabelasMva();
    static const QStringList& TabelasNcm();

    // ---- generic query pool and module queries -----------------------------
    static constexpr int QtdQueriesGenericas = 15;
    // Query qrN and data source dsN of the pool, N from 1 to 15.
    fb::Query& Qr(int n);
    ui::DataSource& Ds(int n);
    // The data source of the first pair whose query is not open, or nullptr.
    ui::DataSource* PegaQueryGenericoVazio();
    // Gives a pair back: closes its query, switches its filter off.
    void FechaQueryGenerico(ui::DataSource* ds);
    void FechaQueryGenerico(fb::Query* dataSet);
    TInfOrdServ1 ObtemOrdemServico_1(const QString& inscricao);
    TInfOrdServ2 ObtemOrdemServico_2(const QString& inscricao);
    // A pair open on SELECT MAX(CODIGO) of the table; the caller gives it back.
    ui::DataSource* AbreMaxCodigoTab(const QString& tabela);
    // The largest CODIGO of the table, 0 when empty.
    qint64 ObtemMaxCodigoTab(const QString& tabela);

    // ---- how failures and progress reach the user --------------------------
    // Message box of a failed open (in the program ui::dialogs().Message).
    std::function<void(const QString&)> MostraErro;
    // Asks the application to end (in the program QCoreApplication::exit).
    std::function<void()> EncerraAplicacao;
    // A line for the wait window (in the program FrAguarde->AcrescentaMensagem
    // when that window exists).
    std::function<void(const QString&)> MensagemAguarde;
    // A report of a failure with SQL lines (TFrMensBrevanton2::Relata).
    std::function<void(const QString&, const QStringList&)> RelataErroSql;
    // A report of a failure alone (TFrMensBrevanton2 message).
    std::function<void(const QString&)> RelataErro;

    // Adds a line to the wait window through MensagemAguarde.
    void AcrescentaMensagemAguarde(const QString& texto);

private:
    std::vector<std::unique_ptr<fb::Query>> qrs_;
    std::vector<std::unique_ptr<ui::DataSource>> dss_;
};

// The program's one application database module.
extern Tdmdbapl* dmdbapl;
// Creates it on first use.
Tdmdbapl& Dmdbapl();
