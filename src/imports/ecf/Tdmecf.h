#pragma once

// The data module of the ECF store: its own connection and transaction on
// the database VarDbImpEcf names (in use, the current audit database, to
// which the store adds its 22 tables) and the pool of 45 query pairs the
// store's queries and windows borrow.

#include "common/ModuloConsulta.h"
#include "fb/Database.h"
#include "imports/ecf/LeituraEcf.h"
#include "imports/ecf/RegistrosEcf.h"
#include "ui/FileDialog.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class ImportacaoEcf;
class QLabel;
class TFrMensEcf;
class TParamCriaRegImpEcf;

class Tdmecf : public consulta::ModuloConsulta {
public:
    static constexpr int NumeroPares = 45;

    Tdmecf();
    ~Tdmecf() override;

    fb::Database db;
    fb::Transaction& tr;

    // Opens the store named by VarDbImpEcf through its schema builder, which
    // adds the tables that are missing. True when this call opened it; false
    // when the store was open on that same file already. A store open on
    // another file is closed and opened on the one named now. A record that
    // is not ready, or a refusal of the engine, raises "ERRO ROTINA (2)
    // Tdmecf::AbreBancoDeDados\n\n" + the message; the store is left closed.
    // An empty password is the administrator password setting.
    bool AbreBancoDeDados();
    // Retaining commit of pending work, end of the transaction, close.
    void FechaBancoDeDados();
    bool BancoConectado() const { return db.Connected(); }
    // The adaptation that ends every opening: a retaining commit.
    void AdaptaBancoDeDados();
    void CommitRetaining();
    // Ends the module's transaction with a hard commit: what it wrote is
    // confirmed and no write of this program stays open on the store's
    // tables (a run's hold then finds none of its own). Open queries keep
    // the rows they show; the next statement starts a new transaction.
    void ConfirmaTransacao();

    // What VarDbImpEcf holds, unchanged.
    QString DiretorioBanco() const;
    QString NomeArquivoBanco() const;
    QString ServidorBanco() const;
    QString UsuarioBanco() const;
    QString SenhaBanco() const;

    // One command on ibsql, committed retaining; errors pass unchanged.
    void EnviaComandoDb(const QString& sql);
    void EnviaComandoDb(const QStringList& lista) override;

    // ---- maintenance
    // The 22 tables of the store, A100_CADIMPORTA first.
    static const QStringList& Tabelas();
    // Whether the table has no rows. "NENHUM COMPONENTE DE CONSULTA GENERICO
    // DESOCUPADO(2)" with no free pair; other failures "ERRO
    // Tdmecf::TabelaVazia\n" + message.
    bool TabelaVazia(const QString& tabela);
    // Opens the store, deletes the rows of the 22 tables in one transaction
    // (undone whole on failure), then sets their generators to 0: the next
    // key of each is 1. Failures: "ERRO ROTINA Tdmecf::ApagaDadosAtuais:\n\n".
    void ApagaDadosAtuais();
    // Drops the 22 tables with their generators and key procedures, in one
    // transaction, on a fresh connection (nothing of the store's own
    // statements still holds a table). Refused (false, nothing dropped)
    // while any table holds rows: each is named in Log ("Tabela <t> não
    // está vazia") and one message shows them all. True when dropped; the
    // store is left closed either way. Failures: "ERRO ROTINA
    // Tdmecf::ApagaTodasTabelas:\n\n".
    bool ApagaTodasTabelas();

    // Drops one store table with its generator and key procedure, in one
    // transaction on a fresh connection, and leaves the store closed; the
    // next opening creates the table again, empty. A name that is not one of
    // the store's is refused. Failures: "ERRO ROTINA Tdmecf::ExcluiTabela:\n\n".
    void ExcluiTabela(const QString& tabela);

    // ---- the taxpayer check
    // The first E02 record of the file, empty when it has none. A file that
    // cannot be read raises "ERRO ROTINA Tdmecf::ContribDoArquivoTdm:\n\n"
    // + "arquivo \n[<name>]\n\n\no arquivo não pode ser aberto"; an E02 line
    // holding a NUL, or one that is the last line without its end, raises the
    // same head with "registro E02 recusado: " and the line named.
    TRegE02 ContribDoArquivoTdm(const QString& arquivo);
    // Whether the file belongs to the audited taxpayer (VarDbImpEcf.cnpj):
    // its E02's CnpjUsuario and the audited number are compared as numbers
    // (digits only, leading zeros dropped on both sides); either number
    // empty or zero refuses. Nothing is shown: the E02 read and the refusal
    // go into Log.
    bool ArquivoDoContribuinte(const QString& arquivo);
    // The two numbers as the check compares them.
    static bool MesmoContribuinte(const QString& cnpjAuditado, const QString& cnpjArquivo);
    // The text without its leading "0" characters.
    static QString RetiraZerosEsquerda(const QString& texto);

    // ---- keys, tables and lists
    // The next key of a store table, from its procedure PROC_GEN_<table>.
    int PegaGenProcedure(const QString& tabela);
    // A free pooled query on "SELECT * FROM <table>" (with "order by <order>"
    // when given), opened. A table that is not one of the store's is refused;
    // with no free pair "NENHUM COMPONENTE DE CONSULTA GENERICO
    // DESOCUPADO(2)"; other failures pass unchanged.
    ui::DataSource* AbreTabela(const QString& tabela, const QString& ordem = QString());
    // A grid's data source closed, its filter off and detached from the
    // grid; a grid without one is left alone.
    void LiberaGrade(ui::DBGrid* grade) { consulta::QueryPool::LiberaGrade(grade); }
    // Clears the list and puts the 21 lines of the record-type list in it,
    // E01 to E21.
    static void ListaTiposRegistro(QStringList& lista);
    // The 21 lines, one under the other, in a message box.
    static void MostraTiposRegistro();

    // ---- the queries
    // Each borrows a free pooled pair ("NENHUM COMPONENTE DE CONSULTA
    // GENERICO DESOCUPADO(2)" when none is), opens it on its result and
    // returns its data source; the caller gives it back with LiberaGrade.
    // Keys, years and months are whole numbers, days dd/mm/yyyy; values are
    // bound. A failure raises "ERRO Tdmecf::<operation>\n" + the message,
    // and for the workbench's drill-down "\n\n" + the statement.
    // Lists of the import window: every batch; details by the parent's key.
    ui::DataSource* ConsultaReducoesZ();
    ui::DataSource* CsDetRedZTotParc(const QString& reducao);
    ui::DataSource* CsDetRedZTotNaoFisc(const QString& reducao);
    ui::DataSource* CsDetRedZMeiosPagtos(const QString& reducao);
    ui::DataSource* ConsultaCuponsFiscais();
    ui::DataSource* DetCupFiscItens(const QString& cupom);
    ui::DataSource* DetCupFiscMeiosPagtos(const QString& cupom);
    // Per year, the gross and net totals (hundredths) of the coupons not
    // cancelled of the batches of that CNPJ (compared as 14 digits).
    ui::DataSource* TotaisAnuais(const QString& cnpj);
    // The drill-down: net sales per year of the coupons not cancelled;
    // gross sales of the reductions Z per month and per day of a month,
    // both by movement date; the reductions Z of one movement day.
    ui::DataSource* TotAnuaisTdm();
    ui::DataSource* TotMensaisTdm(const QString& ano);
    ui::DataSource* TotDiariosTdm(const QString& ano, const QString& mes);
    ui::DataSource* MovimDoDiaTdm(const QString& dia);
    // Partial and non-fiscal totalizers and payment means of one reduction Z
    // (its CODIGO) of the ECF numFab.
    ui::DataSource* CsTotParciaisTdm(const QString& numFab, const QString& reducao);
    ui::DataSource* CsTotNaoFiscaisTdm(const QString& numFab, const QString& reducao);
    ui::DataSource* CsMeiosPagtoTrocoTdm(const QString& numFab, const QString& reducao);
    // The coupons of the ECF first issued on the day, cancelled ones with
    // their mark.
    ui::DataSource* CsCuponsFiscaisCrzTdm(const QString& numFab, const QString& dia);
    // The items of one coupon: quantity and unit value scaled by each item's
    // own decimal counts (the columns' scale is the coupon's largest count),
    // discount, addition and total in currency units; the stored values
    // beside them in the columns ending in _2.
    ui::DataSource* CsDetalhesCuponFiscalTdm(const QString& cupom);
    // SINTEGRA rows of the period (both days included), amounts in
    // hundredths: 60M, one per reduction Z emitted in it; 60A, one per
    // partial totalizer of those (foraZerados: only those above zero); the
    // 60A of one reduction Z (its CODIGO), "OPNF" left out; 60R, per month
    // from the initial day's to the final day's, product and totalizer, of
    // the items neither cancelled nor of a cancelled coupon.
    ui::DataSource* SintegraR60M(const QString& inicial, const QString& final);
    ui::DataSource* SintegraR60A(const QString& inicial, const QString& final, bool foraZerados);
    ui::DataSource* SintegraR60A(const QString& reducao);
    ui::DataSource* SintegraR60R(const QString& inicial, const QString& final);
    // The names of the queries above and the columns their callers read.
    static QStringList ConsultasEcf();
    static QStringList ColunasConsultaEcf(const QString& nome);

    // ---- the import
    // Imports one memory-dump file, as one unit: true when the file passed
    // the taxpayer check and was read to its end (its rows committed), false
    // when the check refused it (nothing written). The label, when given,
    // shows the lines read. A file that cannot be opened or a failure that
    // ends it leaves nothing of it and raises "ERRO ROTINA
    // Tdmecf::AbreTdmEcfTxt:\n\n" + the reason. Nothing is asked or shown
    // while it runs: the file's log goes into Log, its result into
    // UltimoResultado.
    bool AbreTdmEcfTxt(const QString& arquivo, QLabel* rotulo = nullptr);
    // Before each line of the file the import reads (from 1), for tests
    // that act at that moment.
    std::function<void(int)> AoLerLinha;
    // The log of the imports since Log was last cleared, with their summary,
    // in the ECF message window, when any line could not be stored, any
    // text was stored with "?" or any file was not imported. Shown after
    // the loop, never inside it.
    void MostraFalhas(TFrMensEcf* janela);
    // Writes one A100_CADIMPORTA row from the record (its date and time are
    // those of the moment of writing). Failures: "ERRO
    // Tdmecf::CriaRegTabCadImporta\n" + message + "\n\n" + the command.
    // Returns the row's key.
    qint64 CriaRegTabCadImporta(TParamCriaRegImpEcf registro);
    // Deletes the A100_CADIMPORTA row of that key, confirmed at once.
    void ApagaRegTabCadImporta(qint64 codigo);
    // The connection the store is open on, for an import in a thread of its
    // own (ImportacaoEcf), with the password it was opened with.
    fb::ConnectParams ParametrosConexao() const { return db.params(); }
    // The import of the files, for the audited taxpayer of VarDbImpEcf, on
    // an attachment of its own to this store (opened first when closed):
    // its Executa runs in the caller's worker thread.
    std::unique_ptr<ImportacaoEcf> ImportacaoSeparada(const QStringList& arquivos);

    // The file box of the SINTEGRA 60 exports.
    ui::FileDialog SaveDialog1{ui::FileDialog::Mode::Save};

    // CODIGO of the A100_CADIMPORTA row of the last file imported.
    QString CodigoImportacao;
    ecf::ResultadoEcf UltimoResultado;
    QList<ecf::ResultadoEcf> Resultados;

    // What the last check or import of a file has to say, line by line.
    QStringList Log;

private:
    // One query of the table of queries, with its parameters' texts.
    ui::DataSource* ExecutaConsulta(const char* nome, const QStringList& valores);
    // Server and path of the file the store is open on ("" when closed).
    QString aberto_;
};

// The program's one ECF data module.
Tdmecf& dmecf();
