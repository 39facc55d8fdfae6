#pragma once

// The unified database module: the one connection (db) and transaction (tr)
// to QORV_UNIFIC.GDB, the database in which the entries of several audit
// databases are gathered. It has the file opened (and created when missing)
// by the unified schema builder, runs commands, lends a pool of fifteen
// query and data-source pairs to the windows, draws new keys and answers the
// queries over the gathered tables. Every command is committed with a
// retaining commit, so that the pooled queries shown in grids stay open.
//
// Failures of the query operations: the operation's text (a prefix naming
// it, then the caught message) is shown with the SQL lines in the message
// window (TFrMensBrevanton2::Relata) and raised as consulta::ErroConsulta; an
// exhausted pool raises "NENHUM COMPONENTE DE CONSULTA GENERICO
// DESOCUPADO(2)" at once.

#include "common/ModuloConsulta.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "records/TInfAcordos.h"
#include "ui/DataSource.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace ui {
class DBGrid;
}

class Tdmdbunif : public consulta::ModuloConsulta {
public:
    static constexpr int TamanhoPool = 15;

    Tdmdbunif();
    ~Tdmdbunif() override;

    fb::Database db;
    fb::Transaction& tr;
    // The list GravaParametros builds each statement in.
    QStringList Lista;

    // ------------------------------------------------------------ location
    QString NomeArquivoBancoDeDados() const { return QStringLiteral("QORV_UNIFIC.GDB"); }
    // The program's DADOS2 folder, created when missing.
    QString DiretorioBancoDeDados() const;
    QString CaminhoBancoDeDados() const;
    // Empty: the unified database is always a local file.
    QString Servidor() const { return QString(); }
    QString Usuario() const { return QStringLiteral("SYSDBA"); }
    // The administrator password of the settings.
    QString Senha() const;

    // ------------------------------------------------------- open and close
    // Opens the unified database through its schema builder (closing it
    // first when it is open, creating it when its file is missing, adding
    // missing tables). On failure shows "ERRO ROTINA
    // Tdmdbunif::AbreBancoDeDados: " + line break + the error's text, asks
    // the program to end (EncerraAplicacao) and answers false.
    bool AbreBancoDeDados();
    // Writes the application parameters into AA0001PARAMETROS and closes the
    // connection. Nothing when not connected. When the parameters cannot be
    // written, the connection is closed all the same (the rewrite undone)
    // and the failure raised.
    void FechaBancoDeDados();
    // Commit with retention when the transaction is running.
    void ConfirmaTransacao();
    // The schema-adaptation step of the opening: the unified database has no
    // older layout, so it only commits.
    void AdaptaBancoDeDados() { ConfirmaTransacao(); }

    // ------------------------------------------------------------ commands
    // One statement, then a retaining commit; failures pass on unchanged.
    void EnviaComando(const QString& texto);
    // The lines joined by line breaks as one statement, then a retaining
    // commit. A failure is shown as "ERRO ROTINA Tdmdbunif::EnviaComandoDb: "
    // + message with the lines, and raised with that text.
    void EnviaComandoDb(const QStringList& lista) override;
    // Rewrites AA0001PARAMETROS from the application parameter list
    // (Geralbrevanton::ParametrosApl) in one unit: every row deleted, one row
    // per parameter (GRUPO as a number, a group without digits as 0; an
    // empty VALOR as one blank). A failure undoes the whole rewrite and is
    // raised as "ERRO ROTINA Tdmdbunif::GravaParametros\n" + message.
    void GravaParametros();
    // The names of the database's tables (views and system tables left
    // out), ordered by name; opens the database first when it is closed.
    void ListaTabelas(QStringList& lista);
    // The next key of a table, from its procedure PROC_GEN_<table>.
    int ProximoCodigo(const QString& tabela);
    // Empties the tables in one unit (all of them, or none when a delete
    // fails, the failure raised), then sets each one's key generator back to
    // 0, so that its next key is 1.
    void ApagaTabelas(const QStringList& tabelas);

    void LiberaGrade(ui::DBGrid* grade) { consulta::QueryPool::LiberaGrade(grade); }

    // --------------------------------------------------------------- queries
    // SELECT, the 89 columns of the unified entry items, FROM AB_ENT3_IT_NF.
    void MontaSelectItensNf(QStringList& linhas);
    // Every unified entry item (default order CODIGO).
    ui::DataSource* CsItensEntProd(const QString& ordem);
    // The items of one group row (the dataset's current row: NCM, EMIT_UF,
    // ALIQCRED_ADMITIDA and ANO, whatever its COD_MVA); an empty value of the
    // row stands for NULL, so a group without year lists the items without
    // a confirmed entry date (default order NCM).
    ui::DataSource* CsItensProdPorGrupoNcm(const fb::Query& grupo, const QString& ordem);
    // The WHERE lines that pick the items of one group row: NCM, EMIT_UF and
    // ALIQCRED_ADMITIDA equal to the row's, or NULL where the row's is empty,
    // and the year of DATAENT_CONFIRM equal to the row's year, or no date
    // where the row has none: exactly the items the row counts.
    static void CondicaoGrupoNcm(QStringList& linhas, const QString& ncm, const QString& uf, const QString& aliquota,
                                 const QString& ano);
    // The items of one note of one origin (default order CODIGO).
    ui::DataSource* CsItensNotaFiscal(const QString& codigoNota, const QString& codBdOrigem, const QString& ordem);
    // The items grouped by NCM, emitter state, admitted credit rate, year of
    // the confirmed entry and MVA code, with TOTAL_PRODUTOS and QTE; only the
    // given year when one is given (default order ANO, NCM).
    ui::DataSource* CsAgrupItensProdNcmAtrib(const QString& ano, const QString& ordem);
    // The unified entry notes with their emitter (default order CODIGOESTAB,
    // CODIGO).
    ui::DataSource* CsNotasEntradas(const QString& ordem);
    // One note of one origin with its emitter and its origin database.
    ui::DataSource* CsDeterminadaNotaFiscal(const QString& codigoNota, const QString& codBdOrigem);
    // The unified entry items with their origin database (default order
    // COD_BD_ORIGEM, COD_PK_ORIGEM).
    ui::DataSource* CsRegistrosOrigem(const QString& ordem);
    // Every row of a table of the database, "order by " + the order when one
    // is given. Failures pass on unchanged; a name that is not a table of the
    // database is refused.
    ui::DataSource* AbreTabela(const QString& tabela, const QString& ordem);
    // The origin databases (default order CODIGO).
    ui::DataSource* CadDbOrigens(const QString& ordem);
    // True when an origin of AB0001_BD_ORIGENS names the file: the paths are
    // compared as the program finds files, without regard to letter case.
    bool DbOrigemJaCopiada(const QString& caminho);
    // CODIGOESTAB of a note of an origin, as text; empty when there is none.
    QString ObtemCodigoEstab(const QString& codigoNota, const QString& codBdOrigem);
    // The origin database of a code; not loaded when there is none.
    TInfCadDbOrigem ObtemDadosDbOrigem(const QString& codigo);
    // The CNPJ part of an audit database file name ("AUD<CNPJ>_<year>.GDB"):
    // the characters from the 4th up to the first "_" after them; empty when
    // there is none.
    static QString ObtemCnpjNomeArquivo(const QString& nomeArquivo);

    // Asks the program to end (in the program, QCoreApplication::exit once
    // control is back in its message loop); tests replace it.
    std::function<void()> EncerraAplicacao;
};

// The program's one unified database module.
extern Tdmdbunif* dmdbunif;
