#pragma once

// The query module of the audit database: a pool of 45 generic query and
// data-source pairs lent to windows, the command routine, the key routine,
// a few services around the audit database (settings file, database name
// and server) and the register of data dependencies AA_014_DEPEND. It owns
// no connection: every component runs on the connection and the
// transaction of the audit database module, handed over with AtribuiDb.
//
// Failures: an operation catches the errors of its protected part, builds
// its text (a prefix naming the operation, then the caught message), shows
// it with the SQL lines in the message window when its form says so
// (TFrMensBrevanton2::Relata, which tests replace with a recorder) and
// raises consulta::ErroConsulta with that text. An exhausted pool raises
// "NENHUM COMPONENTE DE CONSULTA GENERICO DESOCUPADO(2)" at once.

#include "db/query/ModuloConsulta.h"
#include "db/query/QueryPool.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "fb/StoredProc.h"
#include "records/TInfCadastros.h"
#include "records/TInfFiltro.h"
#include "records/TInfUsuario.h"
#include "ui/DataSource.h"
#include "ui/FileDialog.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QComboBox;
class Tdmarquivosapl;
namespace ui {
class DBGrid;
}
namespace ini {
class IniFile;
}

class Tdmarquivos : public consulta::ModuloConsulta {
public:
    Tdmarquivos();
    ~Tdmarquivos() override;

    // ------------------------------------------------------------ wiring
    // The connection and the transaction of the audit database module;
    // builds the pool, ibsql and proc on them (nullptr detaches).
    void AtribuiDb(fb::Database* db, fb::Transaction* tr);
    // The program's settings file (created by the main window); without
    // one, the global IniAplicacao is used.
    void AtribuiIni(ini::IniFile* arquivo) { ini_ = arquivo; }
    // The audit module's command routine (runs one statement, then commits
    // retaining when a transaction is active). Without one the statement
    // runs on this module's ibsql and is committed the same way.
    void DefineComandoDb(std::function<void(const QString&)> comando) { comando_ = std::move(comando); }
    // The audit module's server name; without one, "LOCALHOST" unless the
    // connection names a server.
    void DefineServidor(std::function<QString()> servidor) { servidor_ = std::move(servidor); }

    // The application query module whose pool the exercise years are read
    // through; without one, the program's dmarquivosapl.
    void AtribuiModuloApl(Tdmarquivosapl* apl) { apl_ = apl; }

    // Working lists; the first is the general command list.
    QStringList lista1, lista2, lista3, lista4;
    // File choosers windows borrow for their imports and exports.
    ui::FileDialog OpenDialog1{ui::FileDialog::Mode::Open};
    ui::FileDialog SaveDialog1{ui::FileDialog::Mode::Save};

    // ------------------------------------------------- pool and commands
    void LiberaGrade(ui::DBGrid* grade) { consulta::QueryPool::LiberaGrade(grade); }

    // Every row of one table; "order by " and the order when it is not
    // empty. Failures pass on unchanged; a name that is not a table or view
    // of the database is refused.
    ui::DataSource* AbreTabela(const QString& tabela, const QString& ordem);

    // Runs one command through the audit module's command routine; failures
    // pass on unchanged.
    void EnviaComandoDb(const QString& sql);
    // Runs the list's lines joined by line breaks as one command; on failure
    // shows "ERRO ROTINA Tdmarquivos::EnviaComandoDb: \n" + message with the
    // lines and raises that text.
    void EnviaComandoDb(const QStringList& lista) override;

    // The table's next key, from its procedure PROC_GEN_<table>.
    int PegaGenProcedure(const QString& tabela);

    void GravaIni(const QString& secao, const QString& chave, const QString& valor);
    QString LeIni(const QString& secao, const QString& chave, const QString& padrao);
    // The database name set on the audit connection.
    QString NomeBancoDeDados() const;
    // The audit database server ("LOCALHOST" when none is set).
    QString NomeServidor() const;

    // --------------------------------------------- dependency register
    // Sets ESTADO = 1 of dependency codigo (1 to 5) through ibsql; no commit
    // of its own. Another code: "ERRO Tdmarquivos::RegistraDependenciaOk\n"
    // + "PARAMETRO INCORRETO EM Tdmarquivos::RegistraDependenciaOk: " + code,
    // shown with the SQL lines, then raised.
    void RegistraDependenciaOk(int codigo);
    // ESTADO of dependency codigo (1 to 3); 0 when the row is missing or
    // ESTADO is empty. Failures raise
    // "erro rotina Tdmarquivos::VerificaSeDependenciaOk:" + message.
    int VerificaSeDependenciaOk(int codigo);
    // Every row of AA_014_DEPEND ordered by CODIGO.
    ui::DataSource* Aud_Dependencia();
    // The row of one code (a whole number written as text).
    ui::DataSource* Aud_QualDependencia(const QString& codigo);

    // ------------------------------- exercise years of the establishment
    // Read from AUD_03_PERIODO of the application database through the
    // application module's pool, for the current service's establishment.
    // A start date that is no date stands as -1 after its message.
    //
    // "SELECIONE O ANO", then the start year of every exercise in order of
    // its start (a year twice when two exercises start in it).
    void PreenchePeriodoAnos(QStringList& lista);
    // The combo's items: those of PreenchePeriodoAnos, then "TODOS OS ANOS"
    // when todos is set; the first item selected.
    void PreencheComboAnos(QComboBox* combo, bool todos);
    // One line per exercise: "Ano: <year> --> Descrição :<description>
    // --> Inicio: <start> --> Final: <end>".
    void PreenchePeriodoAnosDescricao(QStringList& lista);
    // The start years joined by ", ", in the order the database gives them.
    QString StringPeriodoAnos();

    // ------------------------------------ UFs, distances, municipalities
    ui::DataSource* Aud_MunicDistAlfa(const QString& ordem);
    ui::DataSource* Aud_MunicDistAlfa2(const QString& ordem);
    // Emitter places of the entry notes, per itinerary of their UF, that
    // AA_018DISTA_MUN_ALFA lacks.
    ui::DataSource* Aud_MunicOrigensDist(const QString& ordem);
    // Emitter places of the entry notes that AUD_120_DISTA lacks, with the
    // number of notes from each and the largest route hours of its UF.
    ui::DataSource* Aud_MunicOrigensDist2(const QString& ordem);
    // Origin UFs of the entry notes with their route hours; with
    // somenteSemHoras only those without any.
    ui::DataSource* Aud_EntSemDistancias(bool somenteSemHoras, const QString& ordem);
    ui::DataSource* Aa_UfsSemDistancias(const QString& ordem);
    ui::DataSource* Aa_CsDistanciasUfs(const QString& ufOrigem, const QString& ordem);
    ui::DataSource* Aa_CsUfs(const QString& ordem);
    ui::DataSource* Aa_CsCadMunicipios(const QString& ordem);
    bool Aa_ExisteSiglaOrigemUfs(const QString& uf);
    // The UF's row; an empty record (Ok clear) when there is none.
    TInfCadUf ObtemDadosAa_CsUfs(const QString& uf);

    // ------------------------- service orders and ZUF data of the audit
    ui::DataSource* Zuf_AgentesArrecTransfAud(const QString& ordem);
    // Revenue codes of ZUF_DAE missing from AUD090_CADRECEITAS_QZ; the SQL
    // text is kept in TextosSql/Zuf_RecEstadTransfAud.txt once it opened.
    ui::DataSource* Zuf_RecEstadTransfAud(const QString& ordem);
    ui::DataSource* Aa_CadAgentesArrecQz(const QString& ordem);
    ui::DataSource* Os_Cad_1(const QString& ordem);
    ui::DataSource* Os_ContribOs(const QString& numeroOs, const QString& lote, const QString& ordem);
    ui::DataSource* Os_RotSugeridoOs(const QString& numeroOs, const QString& inscricao, const QString& lote);
    // Contributors of the service orders; an empty order number or batch
    // adds no condition; an order number that is not a whole number lists
    // nothing.
    ui::DataSource* ContribDaOs(const QString& numeroOs, const QString& lote, const QString& ordem);
    ui::DataSource* Os_CsOrdensServico2(const QString& numeroOs, const QString& ordem);
    ui::DataSource* Os_AbreOrdensServico1(const QString& ordem);
    ui::DataSource* Os_AbreContribInscritos1(const QString& ordem);
    ui::DataSource* Os_AbreContribInscritos2(const QString& ordem);
    ui::DataSource* Os_CsAgrupaCodImpMuncip();
    ui::DataSource* Os_CsMuncipios(const QString& ordem, const QString& lote);
    // Every AIDF, or those of one registration when it is not empty.
    ui::DataSource* Zuf_AidfsContrib(const QString& inscricao, const QString& ordem);
    bool Vist_JaTemContrib(const QString& inscricao);

    // ------------------------- AI/NF and spontaneous denunciations
    ui::DataSource* AudCadAiNf(const QString& ordem);
    // Debit statement lines of one entry with the description of their
    // revenue code (empty when the code is unknown, empty or not a number).
    ui::DataSource* AudCadAiNfDemDeb(const QString& codigo, const QString& ordem);
    ui::DataSource* AudCadDenExpont(const QString& ordem);
    ui::DataSource* AudCadDenExpDemDeb(const QString& codigo, const QString& ordem);

    // ------------------------------------ card sales, CFOP and NCM
    bool ArqTefJaImportado(const QString& arquivo);
    ui::DataSource* Aud_CsCadImportaTef(const QString& ordem);
    ui::DataSource* Aud_CsTefDetermImportacao(const QString& codImporta, const QString& ordem);
    // Total of the sales of one import; 0 without sales and for an empty
    // import code.
    double Aud_TotalTefDetermImportacao(const QString& codImporta);
    // The CFOP register under the filter; an empty order or "CODIGO" orders
    // the codes as texts (999 after 1102).
    ui::DataSource* Aud_AbreCadCfop(const QString& ordem, TInfFiltro filtro);
    TInfCfop ObtemDadosCfop(const QString& codigo);
    ui::DataSource* Aud_CadNcmVigencia(const QString& ordem);
    ui::DataSource* Aud_CadNcmSecao(const QString& codVigencia, const QString& ordem);
    ui::DataSource* Aud_CadNcmCapitulo(const QString& codSecao, const QString& ordem);

    // ------------------------- documents of a day and their totals
    // Entry notes count on their estimated entry day (none without a
    // route) in the daily and monthly totals and in the year of DATAENTRADA
    // in the yearly ones; exit notes on DATAEMISSAO; ECF coupons on
    // DATAINIEMISSAO, their amounts in hundredths. A coupon marked cancelled
    // (INDICACANCELA 'S') is no sale: it is left out of TOTECF and QTE_ECF.
    // Without the ECF table (no dump imported) there are no coupons.
    ui::DataSource* Aud_TotaisNotasAno();
    ui::DataSource* Aud_TotaisNotasMensais(const QString& ano);
    ui::DataSource* Aud_TotaisNotasDiaria(const QString& ano, const QString& mes);
    // The documents of one day (dd/mm/yyyy): entry notes confirmed on it,
    // exit notes emitted on it, every ECF coupon of it (cancelled ones with
    // their indicator).
    ui::DataSource* Aud_EntradasDeDetermDia(const QString& dia, const QString& ordem);
    ui::DataSource* Aud_SaidasDeDetermDia(const QString& dia, const QString& ordem);
    ui::DataSource* Aud_EcfsDeDetermDia(const QString& dia, const QString& ordem);

    // ------------------------------- entry and exit item groupings
    // Every entry item with its note and supplier (default order CFOP, CST).
    ui::DataSource* Aud_ItensEntTodos(const QString& ordem);
    // Entry items per product (items without a product form one row) with
    // TOT_QUANT, TOT_VALOR and QTE_NOTAS, the number of items.
    ui::DataSource* Aud_ItensEntAgrupados(const QString& ordem);
    // The entry items of one product with its description and unit.
    ui::DataSource* Aud_ItensEntAgruDet(const QString& codProduto, const QString& ordem);
    // TOT_PROD, the value of the items, per CFOP, CST or both.
    ui::DataSource* Aud_ItensEntAgrupCfop(const QString& ordem);
    ui::DataSource* Aud_ItensEntAgrupCst(const QString& ordem);
    ui::DataSource* Aud_ItensEntAgrupCfopCst(const QString& ordem);
    ui::DataSource* Aud_ItensSaiAgrupCfop(const QString& ordem);
    ui::DataSource* Aud_ItensSaiAgrupCst(const QString& ordem);
    ui::DataSource* Aud_ItensSaiAgrupCfopCst(const QString& ordem);

    // ------------------------ entry notes by route and origin, summaries
    // Entry notes whose emitter lies in the route's origin municipality and
    // UF (the destination does not restrict: routes share the destination).
    ui::DataSource* Aud_CsNotasDoPercurso(const QString& origUf, const QString& origMunic, const QString& destUf,
                                          const QString& destMunic, const QString& ordem);
    // Entry notes with the hours from the emitter's UF to the home state on
    // itinerary 1; a year (of DATAENT_CONFIRM), a non-empty establishment
    // argument (the current service's establishment) and somenteOutrasUfs
    // each narrow the list. The SQL text is kept in
    // TextosSql/Aud_EntDeOutrasUfs.txt once it opened.
    ui::DataSource* Aud_EntDeOutrasUfs(const QString& estab, const QString& ano, bool somenteOutrasUfs,
                                       const QString& ordem);
    // Every entry note as the procedure AUD_NOTAS_ENTRADAS gives them; a
    // filter with items narrows the list.
    ui::DataSource* AudNotasFiscaisEntradas(const QString& ordem, TInfFiltro filtro);
    // The emitters of the items CAL_ANTEC_TOTAL selects, once per item.
    ui::DataSource* Aud_RemMercStOutrasUfs(const QString& codEstab, const QString& ano, const QString& ordem);
    // Monthly purchase and sales totals of the current establishment and
    // exercise year, in month order.
    ui::DataSource* Aud_CsTotaisMensaisCompras();
    ui::DataSource* Aud_CsTotaisMensaisVendas();
    // The rows of RES_ANTEC_PARCIAL for the arguments (default order ANO,
    // MES).
    ui::DataSource* AudTesteNovoResAntParcial(const QString& receitas, const QString& inscricao,
                                              const QString& codEstab, const QString& ano, bool compensa,
                                              const QString& formaCalc, const QString& ordem);

    // ------------------------------- estimated and confirmed entry dates
    // Every entry note with its estimated entry date (emission date plus the
    // whole days of its route's hours; none without a route), its confirmed
    // date and its route; with somenteDivergentes only the notes whose two
    // dates are not both present and equal. Default order CODIGO.
    ui::DataSource* DtaConfirmDivergDtaEstim(bool somenteDivergentes, const QString& ordem);
    // Copies DATAENT_ESTIM into DATAENT_CONFIRM of the notes (CODIGO) of the
    // dataset's rows, in one transaction of its own: a row without an
    // estimated date is skipped (the note keeps its confirmed date) and a
    // note whose confirmed date already agrees is not written. Once that
    // transaction committed, dependency 1 is marked current. Returns the
    // number of notes written; a failure writes nothing and leaves the
    // dependency as it was.
    int Corrige_DtaConfirm_DtaEstim2(fb::Query& notas);
    // The correction of every divergent note, then the message
    // "ok, Data_de_entrada_confirmada atualizada com base na data_de_entrada_estimada".
    int Corrige_DtaConfirm_DtaEstim();
    // Entry notes with their confirmed and planned dates and their sender;
    // condicao is a WHERE clause the calling window built (added unchanged
    // when not empty). Default order A.DATAENT_CONFIRM.
    ui::DataSource* AudNotasEntDatasEntrada(const QString& condicao, const QString& ordem);

    // ----------------------------------- entry-note lookups and duplicates
    // CHAVE_NFE of the note of that key; empty when there is none.
    QString PegaChaveNotaPeloCodigo(const QString& codigo);
    // The note of that NF-e identifier with its sender's columns.
    ui::DataSource* Aud_CsNotaChave(const QString& chave);
    // One row per identity (sender, model, series, number, emission date)
    // with QTE, the number of its notes; with somenteDuplicadas only those
    // of two or more. Default order DATAEMISSAO.
    ui::DataSource* AudNotasEntDuplic(bool somenteDuplicadas, const QString& ordem);
    // The identity's values as the fixer's grid shows them (dates as
    // dd/mm/yyyy). An empty value matches the notes where it is empty, so
    // every identity AudNotasEntDuplic lists is found.
    // The key of the first note of the identity; 0 when there is none.
    qint64 LocalizaNota_1(const QString& remetente, const QString& modelo, const QString& serie,
                          const QString& numero, const QString& emissao);
    // The notes of the identity with their sender.
    ui::DataSource* AudCsNotasEnt(const QString& remetente, const QString& modelo, const QString& serie,
                                  const QString& numero, const QString& emissao);

    // ----------------------- installments, invoices, deleting entry notes
    // The installments of a note (every column of AUD_ENT004_PARCEL).
    ui::DataSource* Aud_CsDuplsNota(const QString& codigoNota);
    // The invoice documents naming the note, with their invoice's number.
    ui::DataSource* Aud_CsFaturasNota(const QString& codigoNota);
    // Deletes a note with its installments and their payments, items, item
    // ICMS groups and payments (invoices stay: they may cover other notes).
    // Everything runs in one transaction: tr when given (the caller commits
    // or rolls back), otherwise one of its own, committed at the end and
    // rolled back on failure, so a failure deletes nothing. A failure is
    // shown once, its text the prefixes of the routines it passed through,
    // outermost first, then the database's message, and raised.
    void ExcluiNotaFiscalEnt(const QString& codigoNota, fb::Transaction* tr = nullptr);
    // The installments of a note with their payments.
    void ExcluiParcelamentoNfEnt(const QString& codigoNota, fb::Transaction* tr = nullptr);
    // The payments of one installment.
    void ExcluiPgtosDaParcNfEnt(const QString& codigoParcela, fb::Transaction* tr = nullptr);
    // One installment payment with its surcharges, discounts and forms.
    void ExcluiUmPgtoDaParcNfEnt(const QString& codigoPgto, fb::Transaction* tr = nullptr);

private:
    // Reads the exercises of the current establishment through the
    // application module (operation nome, ordered by start when ordenado).
    void LeExercicios(const char* nome, bool ordenado, const Le& le);
    void ExecutaComando(const QString& texto);
    ini::IniFile* Ini() const;

    ini::IniFile* ini_ = nullptr;
    Tdmarquivosapl* apl_ = nullptr;
    std::function<void(const QString&)> comando_;
    std::function<QString()> servidor_;
};

// The program's one instance (created by the program entry after the audit
// database module).
extern Tdmarquivos* dmarquivos;
