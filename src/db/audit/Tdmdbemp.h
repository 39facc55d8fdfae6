#pragma once

#include "db/audit/RegistroObjetosAud.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "fb/StoredProc.h"
#include "common/Abertura.h"

#include <QString>
#include <QHash>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The audit database module: the one connection (db) and transaction (tr)
// to the audit database of the current service. Opening it runs the whole
// preparation: the audit schema builder opens or creates the file, the
// summary files and the company folders are written, older layouts are
// brought forward, empty reference tables receive their default rows, the
// PARAMETROS rows are read into ParametrosEmp and every versioned procedure
// and trigger is brought to the program's version. Closing writes
// ParametrosEmp back.
class Tdmdbemp {
public:
    Tdmdbemp();
    ~Tdmdbemp();
    Tdmdbemp(const Tdmdbemp&) = delete;
    Tdmdbemp& operator=(const Tdmdbemp&) = delete;

    // ---- components -------------------------------------------------------
    fb::Database db;
    fb::Transaction& tr;
    std::unique_ptr<fb::Query> ibsql;      // commands of EnviaComandoDb
    std::unique_ptr<fb::Query> qr;         // single-row tests
    std::unique_ptr<fb::StoredProc> proc;  // key procedures PROC_GEN_<table>
    // Command lists: ListaCmd1 holds the command of the list form of
    // EnviaComandoDb (and the summary lines while they are written);
    // ListaCmd2 is the adaptation's list; ListaValores the value list of the
    // MVA copy.
    QStringList ListaCmd1;
    QStringList ListaCmd2;
    QStringList ListaValores;

    // ---- opening -----------------------------------------------------------
    // Runs PreparaBancoDeDados.
    bool AbreBancoDeDados();
    // FechaBancoDeDados, then PreparaBancoDeDados.
    bool ReabreBancoDeDados();
    // The opening of the chosen audit as the main window asks for it:
    // AbreBancoDeDados, and when the preparation fails its MensagemFalha is
    // shown in the message window; the program goes on. A preparation that
    // succeeded leaving steps out (EtapasNaoExecutadas) shows them, under
    // kEtapasNaoExecutadas, in the same window (but those a box of their own
    // has told). True when the database is
    // ready.
    // A step left out for a file that is missing is said once for each
    // audit database in a run of the program, with what to do; a step left
    // out for any other reason (a file refused for its content) at every
    // opening.
    bool AbreBancoAuditoria();
    static const QString kEtapasNaoExecutadas;
    // What the window of AbreBancoAuditoria says of the steps the last
    // preparation left out, each with what to do where a missing file is
    // the cause, whether or not this opening said it (empty when none was
    // left out): the workbench shows it again on demand.
    QString TextoEtapasNaoExecutadas() const;
    // The open-and-prepare sequence. True when the database is ready. On a
    // failure the connection is closed (nothing half-prepared stays in use)
    // and false is returned.
    bool PreparaBancoDeDados();
    // The message of the failure that ended the last preparation (empty
    // after a successful one).
    QString MensagemFalha;
    // True after a successful preparation, until FechaBancoDeDados.
    bool BancoPreparado() const { return preparado_; }
    // Steps of the last preparation that did not run because the part of the
    // program they belong to is not part of this build (each also shown in
    // the wait window). Never lists a step that ran.
    QStringList EtapasNaoExecutadas;

    // Side stores in the same file. The NF-e XML store's tables are added by
    // its schema builder on a connection of its own (a failure is shown and
    // listed in EtapasNaoExecutadas; the preparation goes on); its three
    // views wait for the store's own connection and are listed as not made.
    // The ECF store's tables are added on the store module's connection; a
    // store that does not open fails the preparation.
    void PreparaBancoXml();
    void PreparaBancoTdm();
    // The two stores' steps, put in place by the stores' own folders when
    // their libraries load. The XML step gives the store's failure text
    // (none when the store opened); the ECF step raises on failure. A step
    // not in place counts as a failure of its store.
    static Abertura<std::optional<QString>(Tdmdbemp&)>& EtapaBancoXml();
    static Abertura<void(Tdmdbemp&)>& EtapaBancoTdm();

    // ---- where the database is --------------------------------------------
    QString NomeArquivoBancoDeDados() const;
    QString PastaBancoDeDados() const;
    // "LOCALHOST" when the service names no server.
    QString Servidor() const;
    QString Usuario() const;
    // The administrator password of the settings ([PARAMETROS] SENHA_DB).
    QString Senha() const;
    QString NomeCompletoBancoDeDados() const;

    // The summary lines of the establishment and the three files they are
    // written to (company folder "dados_<CNPJ>.txt", "<company>.txt", and
    // "<CNPJ root>_<company>.txt" in the application data folder).
    QStringList MontaResumo();
    void GravaResumo();

    // ---- parameters ----------------------------------------------------------
    // PARAMETROS into ParametrosEmp, with VERSAO_APL and VERSAO_EMP added when
    // missing. A missing version of a procedure stays missing, so the check
    // installs the procedure.
    void LeParametros();
    // Writes ParametrosEmp to PARAMETROS by key (TListaParamBrevanton::
    // GravaNaTabela): the rows of every group and name whose values changed
    // are replaced in one unit of work, rows of other names (also those
    // another connection wrote meanwhile) stay; an empty value is stored as
    // the empty text. A failure leaves the table as it was and is raised as
    // "ERRO ROTINA Tdmdbemp::GravaParametros\n" + cause.
    void GravaParametros();

    // ---- commands, transaction, close ----------------------------------------
    // One command; commits retaining. Errors pass unchanged.
    void EnviaComandoDb(const QString& texto);
    // The command held in ListaCmd1; a failure is reported with its lines and
    // raised as "ERRO ROTINA Tdmdbemp::EnviaComandoDb: " + message.
    void EnviaComandoDb();
    void ConfirmaTransacao();
    // Writes the parameters, commits and closes; nothing when not connected.
    void FechaBancoDeDados();
    void ListaTabelas(QStringList& lista);
    int ProximoCodigo(const QString& tabela);

    // ---- adaptation of older layouts ------------------------------------------
    void AdaptaBancoDeDados();
    // The opening ICMS credit balance of PARAMETROS (group 4) moved once into
    // its configuration row (see the step's comment).
    void MoveSaldoCredorInicialIcms();

    // ---- default rows ------------------------------------------------------------
    void PreencheTabelas();
    void PreencheUfs();
    void PreencheDistancias();
    // The municipality register from the installation's list file (see
    // Preenchetabaamunic); without a usable file the step is listed in
    // EtapasNaoExecutadas and the register stays empty.
    void PreencheMunicipios();
    // Runs the commands (the default rows of one table) in one transaction:
    // all are committed, or none; a failure is reported with the failing
    // command and raised.
    void ExecutaLista(const QStringList& comandos);
    // Copies the MVA tables of the application database when the company's
    // validity table is empty; an empty application table is reported and
    // skipped (the audit still opens).
    void PreencheTabelasMvaEmp();
    bool TabelasMvaEmpVazias();
    // Replaces the seven MVA tables with the application's and sets their
    // generators after the copied codes, in one transaction (all or nothing).
    void ObtemMvasDaAplicacao();
    // The application database the MVA tables come from (by default the
    // application database module's connection).
    void AtribuiBancoAplicacao(fb::Database* dbApl, fb::Transaction* trApl);

    // ---- versioned procedures and triggers ------------------------------------------
    void VerificaProcedures();
    void VerifTabDepende();
    // One versioned check: build the text, test existence, compare the
    // recorded version, (re)create and record. An object without a builder
    // is not checked and is listed in EtapasNaoExecutadas.
    void VerificaObjeto(const ObjetoVersionadoAud& obj);
    // The objects checked, in order; by default ObjetosVersionados().
    std::function<std::vector<ObjetoVersionadoAud>()> RegistroObjetos;

    // ---- how failures and progress leave the module ----------------------------------
    // A line for the wait window (in the program FrAguarde).
    std::function<void(const QString&)> MensagemAguarde;
    // A warning the auditor must see (in the program a message box).
    std::function<void(const QString&)> Aviso;

private:
    void acrescentaMensagem(const QString& texto);
    bool tabelaVazia(fb::Query& q, const QString& tabela);
    // avisada: the step was also told in a box of its own (Aviso), and is
    // not said again among the steps AbreBancoAuditoria shows.
    void naoExecutada(const QString& etapa, bool avisada = false);
    // A step left out because a file is missing, and what the user does to
    // have it run.
    void naoExecutadaSemArquivo(const QString& etapa, const QString& comoResolver);
    QStringList etapasAvisadas_;
    QHash<QString, QString> etapasSemArquivo_;

    fb::Database* dbApl_ = nullptr;
    fb::Transaction* trApl_ = nullptr;
    bool preparado_ = false;
};

// The program's one audit database module.
extern Tdmdbemp* dmdbemp;
// Creates it on first use.
Tdmdbemp& Dmdbemp();

// Initial rows of an audit database: each routine clears the list and fills
// it with one INSERT per line (and, where the table has a key generator, a
// last line setting it to the highest code written).
void PreencheConfiguracoesTexto(QStringList& lista);
void PreencheCatApuIcmsTexto(QStringList& lista);
void PreencheTipoDocGrupoTexto(QStringList& lista);
void PreencheTipoDocSubGrupoTexto(QStringList& lista);
void PreencheTipoDocItemTexto(QStringList& lista);
void PreencheFormasPgtosTexto(QStringList& lista);
void PreencheFormasRctosTexto(QStringList& lista);
