#pragma once

// The query module of the application database: a pool of 45 generic query
// and data-source pairs lent to windows, the command routine, the parameter
// rows of PARAMETROS and the query methods over users, signatures, offices,
// taxpayers, fiscal actions and the audited companies, establishments and
// exercises. It owns no connection: every component runs on the connection
// and the transaction of the application database module, handed over with
// AtribuiDb.
//
// Failures: a method catches the errors of its protected part, builds its
// text (a prefix naming the method, then the caught message), shows it with
// the SQL lines in the message window when its form says so
// (TFrMensBrevanton2::Relata, which tests replace with a recorder) and
// raises consulta::ErroConsulta with that text. An exhausted pool raises
// "NENHUM COMPONENTE DE CONSULTA GENERICO DESOCUPADO(2)" at once.

#include "common/ModuloConsulta.h"
#include "common/QueryPool.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "fb/StoredProc.h"
#include "records/RegistrosReferencia.h"
#include "records/Classe_tinfempestab_2.h"
#include "records/Geralbrevanton_0.h"
#include "records/TInfAcoesFiscais.h"
#include "records/TInfAcordos.h"
#include "records/TInfCadastros.h"
#include "records/TInfCadContrib.h"
#include "records/TInfCadSocio.h"
#include "records/TInfAnexos.h"
#include "records/TIntIntimaDocLivro.h"
#include "records/TInfEmpresa.h"
#include "records/TInfEstab.h"
#include "records/TInfExerc.h"
#include "records/TInfFiltro.h"
#include "records/TInfMva.h"
#include "records/TInfNcm.h"
#include "records/TInfOrgao.h"
#include "records/TInfUsuario.h"
#include "records/TInfAutoridade.h"
#include "records/TInfVistorias.h"
#include "records/TListaColGrid.h"
#include "report/Layout.h"
#include "ui/DataSource.h"
#include "ui/FileDialog.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QLabel;
class Tdmdbapl;
namespace ui {
class DBGrid;
}
namespace ini {
class IniFile;
}

class Tdmarquivosapl : public consulta::ModuloConsulta {
public:
    Tdmarquivosapl();
    ~Tdmarquivosapl() override;

    // ------------------------------------------------------------ wiring
    // The connection and the transaction of the application database
    // module; builds the pool, ibsql and proc on them.
    void AtribuiDb(fb::Database* db, fb::Transaction* tr);
    // The program's settings file (created by the main window).
    void AtribuiIni(ini::IniFile* arquivo) { ini_ = arquivo; }
    // The rewrite of the whole PARAMETROS table from the global parameter
    // list (the application database module's GravaParametros). Without
    // one, the list is written through this module's ibsql.
    void DefineGravadorParametrosApl(std::function<void()> gravador) { gravaParametrosApl_ = std::move(gravador); }

    // The same, taken from the application database module itself: its
    // connection and transaction, its command routine (EnviaComando, then
    // CommitRetaining), its parameter rewrite (GravaParametros) and its
    // server, file and folder of the database.
    void AtribuiModuloApl(Tdmdbapl* modulo);

    // Working lists; the first is the command list of GravaParametros.
    QStringList lista1, lista2, lista3, lista4;

    // File choosers windows borrow for the files they read and write.
    ui::FileDialog OpenDialog1{ui::FileDialog::Mode::Open};
    ui::FileDialog SaveDialog1{ui::FileDialog::Mode::Save};

    // ------------------------------------------------- pool and commands
    void LiberaGrade(ui::DBGrid* grade) { consulta::QueryPool::LiberaGrade(grade); }

    // Every row of one table of the application database; "order by " and
    // the order when it is not empty. Failures pass on unchanged; a name
    // that is not a table or view of the database is refused.
    ui::DataSource* AbreTabela(const QString& tabela, const QString& ordem);

    // Runs one command, commits retaining; on failure shows the text and the
    // command and raises.
    void EnviaComandoDb(const QString& sql);
    // Runs the list's lines joined by line breaks as one command.
    void EnviaComandoDb(const QStringList& lista) override;
    // Runs the commands in order as one unit of work: all of them are
    // committed together or, when one fails, none stays. The failing command
    // is shown with the failure in the message window and the failure is
    // raised as EnviaComandoDb raises it, preceded by the origin of that
    // command (origens[i] + ": ") when one is given.
    void EnviaComandosDbUnidade(const QStringList& comandos, const QStringList& origens = {});

    void GravaIni(const QString& secao, const QString& chave, const QString& valor);
    QString LeIni(const QString& secao, const QString& chave, const QString& padrao);
    // The database name set on the application connection.
    QString NomeBancoApl() const;
    // Server (empty: this machine), file name and folder of the application
    // database, as the application database module gives them; without the
    // module, as the connection's database name gives them.
    QString ServidorBancoApl() const;
    QString NomeArquivoBancoApl() const;
    QString PastaDadosApl() const;

    // ------------------------------------------------------- parameters
    ui::DataSource* CsParametrosApl(const QString& ordem);
    ui::DataSource* CsParametrosEmp();
    QString ValorDetermParamApl(int grupo, const QString& nome);
    void GravaParametros(int grupo, const QString& nome, const QString& valor);
    void SalvaParametrosApl();
    void SalvaParametrosEmp();

    // ------------------------------------ users, signatures and registers
    ui::DataSource* AaCadUsuarios(const QString& ordem);
    TInfUsuario AaObtemDadosCadUsuario(const QString& codUsuario);
    bool AaUsuarioCadastrado(const QString& codUsuario);
    TInfUsuarioAssinatura AaObtemDadosCadUsuarioAssina(const QString& codUsuario, const QString& codRelatorio);
    TInfAssinaPadrao ObtemAssinaPadraoRelat(const QString& codUsuario, const QString& numRelatorio);
    bool ExisteRelotPreviPrefixo(const QString& codUsuario, const QString& numRelatorio);
    ui::DataSource* AssPadraoUsuarioRels(const QString& codUsuario, const QString& ordem);
    ui::DataSource* AssAdicionaisUsuario(const QString& codUsuario, const QString& ordem);
    ui::DataSource* AssAdicionaisUsuarioRelats(const QString& codCabecalho, const QString& ordem);
    bool AaOrgaoCadastrado(TInfOrgao orgao);
    TInfCadContrib ObtemDadosNovoCadContrib(const QString& cnpj);
    ui::DataSource* AaContribSemNumeroInscricao(const QString& ordem);
    TInfCadAcoesFiscais ObtemDadosAcaoFiscal(const QString& codAcao);
    TInfCadAcoesFiscais ContribTemAcaoFiscal(const QString& cnpj);
    TInfCadAiNfTe ObtemDadosAiNfTe(const QString& codAiNf);
    // Puts the acting user's default signature for the report into the
    // picture: file from the Imagens folder, stretch, size and position.
    void ObtemAssinaturaPadrao(const QString& numRelatorio, QLabel* imagem);
    // The same rules and messages for an image of a report layout.
    void ObtemAssinaturaPadrao(const QString& numRelatorio, report::Element& imagem);
    int MotivoNaoExcluirGenerico(const QString& codigo);

    // ----------------------------- companies, establishments and exercises
    ui::DataSource* CsExercicioTodos(const QString& ordem);
    ui::DataSource* CsEmpresaEstab(const QString& ordem);
    ui::DataSource* CadNovaTabContrib(const QString& ordem);
    ui::DataSource* CsEmpresaEstabSemNovoCad(const QString& ordem);
    ui::DataSource* AudCsPeriodosEstab(const QString& codEstab);
    ui::DataSource* AudCsPeriodosAnos();
    ui::DataSource* CsExerciciosEstab(const QString& codEstab, const QString& ordem);
    ui::DataSource* CsAuditEstabEmpresa(const QString& codEmpresa, const QString& ordem);
    ui::DataSource* CsAuditEmpresas(const QString& ordem);
    int AudPreenchePeriodosAnos(QStringList& lista);
    QString StringPeriodoAnos(const QString& codEstab);
    QString StringExercFiscalizar(const QString& codEstab);
    TInfEstab ObtemDadosEmpEstab(const QString& cnpj);
    TInfEmpresa ObtemDadosEmp(const QString& codEmpresa);
    TInfExerc ObtemDadosExercicio(const QString& codExercicio);
    int ObtemListaExercicios(const QString& codEstab, QList<TInfExerc>& lista);
    TInfEstab_2 ObtemDadosEmpEstab_2(const QString& codEstab);
    TInfEstab_2 ObtemEmpEstab_2_ViaCnpj(const QString& cnpj);
    // The first service order of each kind that names the state
    // registration; empty records when none does.
    TInfOrdServ1 ObtemOrdemServico(const QString& inscricao);
    TInfOrdServ2 ObtemOrdemServico_2(const QString& inscricao);

    // ------------------------------------------------ the MVA register tree
    // One level of the application's MVA tree by its CODIGO: an empty code
    // gives a record not loaded, without SQL; a code that names no row
    // raises "ERRO <class::name>\n" + the not-found text, after the error
    // window.
    TInfMvaSubItem Apl_ObtemDadosSubItemMva(const QString& codigo);
    TInfMvaItem Apl_ObtemDadosItemMva(const QString& codigo);
    TInfMvaItem_2 Apl_ObtemDadosItemMva_2(const QString& codigo);
    TInfMvaSubGr Apl_ObtemDadosSubGrMva(const QString& codigo);
    TInfMvaGrupo Apl_ObtemDadosGrupoMva(const QString& codigo);
    TInfMvaVigencia Apl_ObtemDadosVigenciaMva(const QString& codigo);
    // A sub-item with its item, subgroup, group and vigency, loaded when the
    // code is not empty; a missing level raises "ERRO
    // Tdmarquivosapl::ObtemDadosMvaApl\n" + the level's text.
    TInfMva ObtemDadosMvaApl(const QString& codigo);
    // The sub-item of that CODIGO, without any window: not loaded when the
    // code is no whole number or names no sub-item.
    TInfMvaSubItem LocalizaSubItemMva(const QString& codigo);

    // The next key of a table, from its key procedure PROC_GEN_GEN_<tabela>;
    // a failure of the procedure passes on.
    int ProximoCodigo(const QString& tabela);

    // The table's highest CODIGO, 0 for an empty table, read on a pooled
    // query that is given back. A name that is no table or view of the
    // database is refused before any SQL. Failures are shown with the
    // statement and raised as "ERRO ROTINA Tdmarquivosapl::AbreMaxCodigoTab: "
    // + message.
    qint64 ObtemMaxCodigoTab(const QString& tabela);
    // The generators of the application MVA structure (twelve tables) or of
    // the NCM structure (eight) set to their tables' highest CODIGO, 0 for an
    // empty table, then "operação bem sucedida" shown once. All of them or
    // none: in tr when given (the caller commits), otherwise in a
    // transaction of their own. A failure is shown with "ERRO ROTINA
    // Tdmarquivosapl::<operation>: " + message and the failing statement in
    // the message window and raised with that text.
    void AcertaGeneratorsMvaApl(fb::Transaction* tr = nullptr);
    void AcertaGeneratorsNcmApl(fb::Transaction* tr = nullptr);

    // The next value of a named generator, from its procedure PROC_<nome>.
    int ProximoCodigoGen(const QString& generator);

    // Level lists of the MVA tree on a pooled query the caller gives back:
    // every column of the level's table, only the children of the code when
    // it is not empty; an order replaces the default one.
    ui::DataSource* NCsVigenciaMva(const QString& ordem);
    ui::DataSource* NCsGruposMva(const QString& codVigencia, const QString& ordem);
    ui::DataSource* NCsSubgruposMva(const QString& codGrupo, const QString& ordem);
    ui::DataSource* NCsItensMva(const QString& codSubgrupo, const QString& ordem);
    ui::DataSource* NCsSubitensMva(const QString& codItem, const QString& ordem);
    ui::DataSource* NCsNcmsItemMva(const QString& codItem, const QString& ordem);
    // The application database's copy of the company group table.
    ui::DataSource* CsGruposMva(const QString& naoLido, const QString& ordem);
    // True when the vigency table has no row (the other levels are not read).
    bool TabelasMvasVazias();
    TInfCadAcordosInter Apl_ObtemAcordoInter(const QString& codigo);
    // An item with its subgroup, group and vigency (the item loaded twice,
    // without and with its subgroup link).
    TInfMva_2 ObtemDadosMvaApl_2(const QString& codigo);

    // Item queries of the MVA tree; required codes always enter the WHERE
    // clause (an empty one fails with the operation's text).
    // The extra condition is accepted only in the form the register window
    // builds: UPPER( <column of the query> ) LIKE '%<text, apostrophes
    // doubled>%'.
    ui::DataSource* CsItensMvaDaVigencia(const QString& codVigencia, const QString& condicao, const QString& ordem);
    ui::DataSource* CsSubitensMvaDaVigencia(const QString& codVigencia, const QString& ordem);
    ui::DataSource* CsNcmsItemMva(const QString& codItem, const QString& ordem);
    ui::DataSource* CsCestsItemMva(const QString& codItem, const QString& ordem);
    ui::DataSource* CsProtocolosItemMva(const QString& codItem, const QString& ordem);
    ui::DataSource* CadNcmItemMva(const QString& codItem, const QString& ordem);
    ui::DataSource* CadCestItemMva(const QString& codItem, const QString& ordem);
    ui::DataSource* CsTodosNcmsMvaDaVigencia(const QString& codVigencia, const QString& prefixo, const QString& ordem);
    ui::DataSource* CsTodosNcmsMvaDaVigencia_2(const QString& codVigencia, const QString& ordem);
    // Company-layout NCM rows of the application database whose digits begin
    // with the prefix's digits; all when the prefix is empty.
    ui::DataSource* LikeNcms_MvaItensTodos(const QString& prefixo, const QString& ordem);

    // Flat listings of the whole tree.
    ui::DataSource* CsCadReusoConjMva(const QString& ordem);
    ui::DataSource* CadReusoConjMva();
    ui::DataSource* CsTodosNcmsMva(const QString& prefixo, const QString& ordem);
    ui::DataSource* CsMvaSubItensTodos(const QString& ordem);
    ui::DataSource* CsMvaItensTodos(const QString& ordem);
    ui::DataSource* CadCestTodos(const QString& ordem);
    // The NCM rows whose digits (dots removed) begin the NCM's digits; an
    // empty stored NCM covers nothing. Every vigency counts.
    ui::DataSource* LocalizaMvaPeloNcm(const QString& ncm, const QString& ordem);
    bool ExisteMvaPeloNcm(const QString& ncm);
    // ExisteMvaPeloNcm for many NCMs: the stored NCMs read once, then each
    // NCM decided in memory by the same condition, with the same answer.
    // Where the store compares the column otherwise than byte by byte in
    // its code page (a file made with another collation), each NCM is
    // asked of the store instead.
    class CoberturaMvaNcm {
    public:
        bool Cobre(const QString& ncm) const;

    private:
        friend class Tdmarquivosapl;
        Tdmarquivosapl* consultaCada_ = nullptr;
        QSet<QString> digitos_;
        int maisLongo_ = 0;
    };
    CoberturaMvaNcm LeCoberturaMvaNcm();

    // The MVA tables file, first and second layout: the whole tree as
    // '|'-separated records. A '|' in a value is written '/', a line break
    // one blank; both are counted and reported after the question. Each
    // table is read whole before the file is put in place: a failure leaves
    // an older file as it was and names the table being read.
    void ExportaTabelasMvaApl(const QString& arquivo);
    void ExportaTabelasMvaApl_2(const QString& arquivo);
    // The subtree of one group in its own layout, appended to the lines.
    void ExportaSubgruposMvaTxt(const QString& codGrupo, QStringList& linhas);
    void ExportaItensMvaTxt(const QString& codSubgrupo, QStringList& linhas);
    void ExportaSubitensMvaTxt(const QString& codItem, QStringList& linhas);
    void ExportaNcmsItemMvaTxt(const QString& codItem, QStringList& linhas);

    // Maintenance of an item's NCMs and of the reuse sets, each after its
    // question.
    bool AdicionaNcmItemMva(const QString& codItem, const QString& ncm);
    bool ExcluiNcmItemMva(const QString& codigo, const QString& ncm);
    // Empties the reuse table and sets its generator to 0, in one unit.
    bool ZeraReusoSubitensMva();
    // Asks whether every reuse set may be replaced; on Yes empties the reuse
    // table through ComandoNaUnidade, so the delete stays with the unit of
    // work in progress (the import that refills the table), and answers
    // true. The generator is the caller's, once the new sets are in.
    bool LimpaReusoConjMva();

    // ------------------------------- exercises and periods of an establishment
    // One establishment's exercises with ANO, the year of DATA_INICIO.
    ui::DataSource* AbreCsExercicios(const QString& codEstab);
    // The period the current establishment's exercises cover: the first start
    // date and the latest final date; two empty texts without exercises.
    TDataPeriodo ObtemPeriodoEstab();
    // The years of the current establishment's exercises joined by ", ".
    QString StringAnosEstab();

    // ----------------------------------------------------- deletion checks
    int EmpresaTemEstab(const QString& codEmpresa);
    int EmpresaTemExerc(const QString& codEstab);
    int AaTemMunicipios();
    int AaQtdeIntimaDocSubGrupo(const QString& codGrupo);
    int MotivoNaoExcluirEmpresa(const QString& codEmpresa);
    int MotivoNaoExcluirEstab(const QString& codEstab);
    int MotivoNaoExcluirExercicio(const QString& codExercicio);
    int MotivoNaoExcluirUf(const QString& codUf);
    int MvaItemNcmTemDependentes(const QString& codigo);

    // --------------------------- deletion guards of the application registers
    // Existence tests: true when the child table holds a row whose link
    // column names the key. The key is a whole number (the partners' key: the
    // digits of a CPF or CNPJ); any other text, the empty one included, is
    // refused under the test's prefix before any SQL is sent. A failure is
    // raised as the test's prefix + the message (the NCM and PAF annex tests
    // show it with their SQL lines first); an exhausted pool raises the pool
    // text alone.
    bool TemNcmCapitulo(const QString& codigo);
    bool TemNcmPosicao(const QString& codigo);
    bool TemNcmSubPosic(const QString& codigo);
    bool TemNcmSubPosic_5(const QString& codigo);
    bool TemNcmItem(const QString& codigo);
    bool TemNcmSubItem(const QString& codigo);
    bool MvaVigenciaTemGrupo(const QString& codigo);
    bool GrupoMvaTemSubGrupo(const QString& codigo);
    bool SubGrupoMvaTemItem(const QString& codigo);
    bool ItemMvaTemSubItem(const QString& codigo);
    bool ItemMvaTemNcm(const QString& codigo);
    bool ItemMvaTemCest(const QString& codigo);
    bool TemSnVigTab(const QString& codigo);
    bool TemSnFaixas(const QString& codigo);
    bool SnAliq(const QString& codigo);
    bool TemTpAnexoParec(const QString& codigo);
    bool AiNfItemTemDefesa(const QString& codigo);
    bool ItemAiNfTemContestacao(const QString& codigo) { return AiNfItemTemDefesa(codigo); }
    bool SocioTemProcesso(const QString& cpfCnpj);
    bool TemAnexoSubGrPaf(const QString& codigo);
    bool TemAnexoItemPaf(const QString& codigo);
    bool TemOsAplContrib(const QString& codigo);
    bool TemOsAplRoteiros(const QString& codigo);
    bool TemOsAuditores(const QString& codigo);
    bool AaTemParecerComTitulo(const QString& codigo);
    bool AaTemAaIntimaCad10Cad(const QString& codigo);
    bool AaTemItemNoSubGr(const QString& codigo);
    bool AaTemIntimacaoNoItem(const QString& codigo);
    // A catalogue document requested by a fiscal action's intimation or by a
    // standard intimation of the fiscal actions.
    bool DoctoNaIntimaAf(const QString& codigo);
    bool DoctoNaIntimaPadraoAf(const QString& codigo);
    bool DocExigGrupoTemItens(const QString& codigo);
    bool AcaoFiscalTemIntimacoes(const QString& codigo);
    bool IntimaAfTemItens(const QString& codigo);
    bool ItemIntimaAfArrecadado(const QString& codigo);
    bool AiNfTemItens(const QString& codigo);
    bool AiNfTemDefesaPrelim(const QString& codigo);
    bool AiNfTemDefesaConclui(const QString& codigo);
    // Whether the taxpayer (CODIGO of AA000_CADCONTRIB) has a fiscal action.
    bool NovoCadContrTemAcao(const QString& codigo);
    // Company activities have no dependants: false, nothing is read.
    bool AtividadeEmpTemDependentes(const QString& codigo);

    // Guards: the reason a register row may not be deleted, 0 when it may.
    // Each asks its tests in a fixed order and answers the reason of the
    // first that is true; the failures of a test reach the caller unchanged.
    // The guards of registers without dependants answer 0 and read nothing.
    int MotivoNaoExcluirNcmSecao(const QString& codigo);
    int MotivoNaoExcluirNcmCapitulo(const QString& codigo);
    int MotivoNaoExcluirNcmPosicao(const QString& codigo);
    int MotivoNaoExcluirNcmSubPosic(const QString& codigo);
    int MotivoNaoExcluirNcmItem(const QString& codigo);
    int MotivoNaoExcluirNcmSubItem(const QString& codigo);
    int MotivoNaoExcluirMvaVigencia(const QString& codigo);
    int MotivoNaoExcluirMvaGrupo(const QString& codigo);
    int MotivoNaoExcluirMvaSubGrupo(const QString& codigo);
    int MotivoNaoExcluirMvaItem(const QString& codigo);
    int MotivoNaoExcluirMvaSubItem(const QString& codigo);
    int MotivoNaoExcluirMvaItemNcm(const QString& codigo);
    int MotivoNaoExcluirMvaItemProtoc(const QString& codigo);
    int MotivoNaoExcluirMvaAcordo(const QString& codigo);
    int MotivoNaoExcluirAnexoGrPaf(const QString& codigo);
    int MotivoNaoExcluirAnexoSubGrPaf(const QString& codigo);
    int MotivoNaoExcluirAnexoItemPaf(const QString& codigo);
    int MotivoNaoExcluirSnVigencia(const QString& codigo);
    int MotivoNaoExcluirSnVigTabela(const QString& codigo);
    int MotivoNaoExcluirSnFaixa(const QString& codigo);
    int MotivoNaoExcluirSnAliquota(const QString& codigo);
    int MotivoNaoExcluirCadAnexo(const QString& codigo);
    int MotivoNaoExcluirTituloParecer(const QString& codigo);
    int MotivoNaoExcluirProcTipo(const QString& codigo);
    int MotivoNaoExcluirProcFormato(const QString& codigo);
    int MotivoNaoExcluirProcCateg(const QString& codigo);
    int MotivoNaoExcluirParecerTipo(const QString& codigo);
    int MotivoNaoExcluirAutoridade(const QString& codigo);
    int MotivoNaoExcluirServidor(const QString& cadastro);
    int MotivoNaoExcluirMotivoCanc(const QString& codigo);
    int MotivoNaoExcluirMotivoIndef(const QString& codigo);
    int MotivoNaoExcluirSocio(const QString& cpfCnpj);
    int MotivoNaoExcluirUsuario(const QString& codigo);
    int MotivoNaoExcluirOrgao(const QString& codigo);
    int MotivoNaoExcluirContribuinte(const QString& inscricao);
    int MotivoNaoExcluirOsApl(const QString& codigo);
    int MotivoNaoExcluirDocExigGrupo(const QString& codigo);
    int MotivoNaoExcluirNcmAntecipa(const QString& codigo);
    int MotivoNaoExcluirIntimaDocGrupo(const QString& codigo);
    int MotivoNaoExcluirIntimaDocSubGrupo(const QString& codigo);
    int MotivoNaoExcluirIntimaDocItem(const QString& codigo);
    int MotivoNaoExcluirAaIntimaCad10Cad(const QString& codigo);
    int MotivoNaoExcluirAaIntimaCad11Itens(const QString& codigo);
    int MotivoNaoExcluirParecer(const QString& codigo);
    int MotivoNaoExcluirAcaoFiscal(const QString& codigo);
    int MotivoNaoExcluirAcaoFiscalIntima(const QString& codigo);
    int MotivoNaoExcluirAcaoFiscalIntimaItem(const QString& codigo);
    int MotivoNaoExcluirAcaoFiscalAiNf(const QString& codigo);
    int MotivoNaoExcluirAiNfItem(const QString& codigo);
    int MotivoNaoExcluirDefesaPrelim(const QString& codigo);
    int MotivoNaoExcluirDefesaItem(const QString& codigo);
    int MotivoNaoExcluirDefesaConclui(const QString& codigo);
    int MotivoNaoExcluirGrupoAudit(const QString& codigo);
    int MotivoNaoExcluirGrupoAuditEmpresa(const QString& codigo);
    // Registers of the second register window.
    int MotivoNaoExcluirNovoCadContrib(const QString& codigo);
    int MotivoNaoExcluirAtividadeEmp(const QString& codigo);
    // The same guards under the names some windows know them by.
    int MotivoNaoExcluirTpAnexoParec(const QString& c) { return MotivoNaoExcluirCadAnexo(c); }
    int MotivoNaoExcluirTitParecer(const QString& c) { return MotivoNaoExcluirTituloParecer(c); }
    int MotivoNaoExcluirParecTipo(const QString& c) { return MotivoNaoExcluirParecerTipo(c); }
    int MotivoNaoExcluirMotCanc(const QString& c) { return MotivoNaoExcluirMotivoCanc(c); }
    int MotivoNaoExcluirMotIndef(const QString& c) { return MotivoNaoExcluirMotivoIndef(c); }
    int MotivoNaoExcluirCadSocio(const QString& c) { return MotivoNaoExcluirSocio(c); }
    int MotivoNaoExcluirCadContrib(const QString& c) { return MotivoNaoExcluirContribuinte(c); }
    int MotivoNaoExcluirDocExigGr(const QString& c) { return MotivoNaoExcluirDocExigGrupo(c); }
    int MotivoNaoExcluirAnexoPafGr(const QString& c) { return MotivoNaoExcluirAnexoGrPaf(c); }
    int MotivoNaoExcluirAnexoPafSubGr(const QString& c) { return MotivoNaoExcluirAnexoSubGrPaf(c); }
    int MotivoNaoExcluirAnexoPafItem(const QString& c) { return MotivoNaoExcluirAnexoItemPaf(c); }
    int MotivoNaoExcluirMvaItNcm(const QString& c) { return MotivoNaoExcluirMvaItemNcm(c); }
    int MotivoNaoExcluirProtocItemMva(const QString& c) { return MotivoNaoExcluirMvaItemProtoc(c); }
    int MotivoNaoExcluirAcordoInter(const QString& c) { return MotivoNaoExcluirMvaAcordo(c); }
    int MotivoNaoExcluirEmpAtivid(const QString& c) { return MotivoNaoExcluirAtividadeEmp(c); }
    int MotivoNaoExcluirIntimaAf(const QString& c) { return MotivoNaoExcluirAcaoFiscalIntima(c); }
    int MotivoNaoExcluirItemIntimaAf(const QString& c) { return MotivoNaoExcluirAcaoFiscalIntimaItem(c); }
    int MotivoNaoExcluirAiNf(const QString& c) { return MotivoNaoExcluirAcaoFiscalAiNf(c); }
    int MotivoNaoExcluirItemAiNf(const QString& c) { return MotivoNaoExcluirAiNfItem(c); }

    // ---------------------------------- further reference-register listings
    // On a pooled query the caller gives back; every column of the table
    // unless said otherwise. A code is a whole number: a required one always
    // enters the condition (an empty one is refused under the listing's
    // prefix), an optional empty one lists every row.
    ui::DataSource* Aud_AbreCadCfopApl(const QString& ordem);
    // DARF codes with their category, subgroup and group.
    ui::DataSource* CadDarfs(const QString& ordem);
    ui::DataSource* CsCadAnexosGrPaf(const QString& ordem);
    ui::DataSource* CsCadAnexosSubGrPaf(const QString& codGrupo, const QString& ordem);
    ui::DataSource* CsCadAnexosItensPaf(const QString& codSubGrupo, const QString& ordem);
    // The per-report signatures of one user.
    ui::DataSource* CadUsuariosAssina(const QString& codUsuario, const QString& ordem);
    ui::DataSource* AbreCadAcordosInter(const QString& ordem);
    ui::DataSource* AbreSignatAcordoInter(const QString& codAcordo, const QString& ordem);
    ui::DataSource* AbreCadUfsApl(const QString& ordem);
    // CODIGOIMP, CODIGO and TEXTO of the lines not imported, of one batch or
    // of every batch.
    ui::DataSource* CsZuf_RegsNaoImportados(const QString& codImp, const QString& ordem);
    // Whether the UF, compared exactly as given, already signs the agreement.
    bool SignatJaIncluidoAcordo(const QString& codAcordo, const QString& uf);

    // ------------------------------------- audited companies, more listings
    ui::DataSource* CsAuditExpTxtEstabEmp(const QString& codEmpresa, const QString& ordem);
    ui::DataSource* CsAuditExpTxtExerc(const QString& codEstab, const QString& ordem);
    ui::DataSource* CsAuditEmpAtivid(const QString& codEmpresa, const QString& ordem);
    ui::DataSource* CsAuditDetEmpresa(const QString& codEmpresa);
    // Whether AUD_01_EMPRESA has a company with that CODIGO (a whole number).
    bool EmpresaCadastrada(const QString& codEmpresa);

    // -------------------------------------------------------- audit groups
    ui::DataSource* AbreGruposAuditorias(const QString& ordem);
    ui::DataSource* AbreGruposAuditEmpresas(const QString& codGrupo, const QString& ordem);
    ui::DataSource* AbreGruposAuditEmpresasApl(const QString& codGrupo, const QString& ordem);

    // -------------------------------------------------------- requisitions
    // The select over one requisition table, with its exercise, establishment,
    // company and service orders; true when the list holds lines.
    bool TextoSQL_TabRequisicoesEnt(QStringList& linhas);
    bool TextoSQL_TabRequisicoesSai(QStringList& linhas);
    ui::DataSource* TabRequisicoesEnt(const QString& ordem, const QString& codEstab);
    ui::DataSource* TabRequisicoesSai(const QString& ordem, const QString& codEstab);
    ui::DataSource* TabRequisicoesEntSemNumReq(const QString& ordem);
    ui::DataSource* TabRequisicoesSaiSemNumReq(const QString& ordem);
    ui::DataSource* TabRequisicoesEntSemSenha(const QString& ordem);
    ui::DataSource* TabRequisicoesSaiSemSenha(const QString& ordem);
    // Rows of both tables, TIPO 'ENTRADAS' or 'SAIDA'.
    ui::DataSource* TabRequisicoesRegistradas(const QString& ordem, const QString& codEstab);
    // Exercises lacking the entry row, the exit row or both.
    ui::DataSource* RegistrosRequisNaoCriadas(const QString& ordem, const QString& naoUsado = QString());
    // CODIGO of a row holding the value, 0 when none does.
    int NumRequiEntJaAtribuido(const QString& numero);
    int NumRequiJaAtribuido_Sai(const QString& numero);
    int SenhaRequiJaAtribuido_Ent(const QString& senha);
    int SenhaRequiJaAtribuido_Sai(const QString& senha);
    int ExercicioRequisJaAtribuido_Ent(const QString& codExercicio);
    int ExercicioRequisJaAtribuido_Sai(const QString& codExercicio);
    // Whether some row of the table has a requisition number.
    bool TabelaTemRequisicoes_Ent();
    bool TabelaTemRequisicoes_Sai();
    // Deletes the rows with neither number nor access code, then creates the
    // missing rows; all of it one unit of work.
    int RefazRegistrosRequisicoes();
    // Creates the entry and the exit row of every exercise that lacks one, in
    // one unit of work (a failure leaves the tables as they were); returns the
    // number of exercises examined. Progress goes to the wait window, which
    // it closes; the counts go to a message box.
    int CriaRegistrosRequisicoes();

    // --------------------------------------- folders of the audited companies
    // The report folder set of every audited company and each company
    // folder's dadosEmpresa.txt. With pergunta set, asks first and reports at
    // the end. Returns an empty text.
    QString CriaPastasEmpresasAuditadas(bool pergunta);
    // The audit database path of every exercise of every establishment of
    // every company (once each) appended to todos, the existing ones also to
    // existentes and marked " <-- existe --> " in todos.
    void ListaPastasEmpresasAuditadas(QStringList& todos, QStringList& existentes);

    // ------------------------------------- Simples Nacional registers
    // Validity periods; the tables of one period, the bands of one table and
    // the rates of one band (a code that is a whole number; the rates as
    // percentages under ALIQUOTA). ORDER BY CODIGO unless an order is given.
    ui::DataSource* AaAbreCadSimpesNacional(const QString& ordem);
    ui::DataSource* AaAbreCadVibTabelasSn(const QString& codVigencia, const QString& ordem);
    ui::DataSource* AaAbreCadFaixasSn(const QString& codTabela, const QString& ordem);
    ui::DataSource* AaAbreCadAliquotasSn(const QString& codFaixa, const QString& ordem);

    // ===================== ZUF extracts, registers, grid layouts, system tables
    // Registrations, batch codes, years and months are whole numbers; a text
    // registration stored in the ZUF tables is compared with a number only
    // when it holds digits alone (any other stored text matches nothing).

    // --- ZUF taxpayers, ECF equipment and revenue groups
    // Every ZUF taxpayer of every batch; a non-empty text orders the rows.
    ui::DataSource* CsZufContribInscrito(const QString& ordem);
    // The taxpayers whose registration is one of the comma-separated list
    // (required, any length); default order INSCRICAO.
    ui::DataSource* CsZufContribInscrito(const QString& inscricoes, const QString& ordem);
    // CODIGO of the audited company with that code and registration, empty
    // when there is none.
    QString ContribZufJaTranspAudit(const QString& codigo, const QString& inscricao);
    // The company code of a ZUF taxpayer: its CNPJ as a number, the base
    // followed by the branch filled to 4 digits and the check digits to 2.
    static QString CodigoEmpresaZuf(const QString& cnpjBase, const QString& cnpjFilial, const QString& cnpjDig);
    ui::DataSource* Zuf_EcfContrib(const QString& inscricao, const QString& ordem);
    ui::DataSource* Zuf_CsEcfContrib(const QString& inscricao, const QString& ordem);
    ui::DataSource* Zuf_GrupoRecContrib(const QString& inscricao, const QString& ordem);

    // --- ZUF printing authorisations (an authorisation number is text)
    ui::DataSource* Zuf_CsAidf(const QString& inscricao, const QString& ordem);
    ui::DataSource* Zuf_CsAidfDoc(const QString& inscricao, const QString& ordem);
    ui::DataSource* Zuf_CsAidfDocDaAidf(const QString& numeroAidf, const QString& ordem);
    ui::DataSource* Zuf_CsAidfDoc2(const QString& inscricao, const QString& ordem);
    ui::DataSource* Zuf_CsAidfHist(const QString& inscricao, const QString& ordem);
    ui::DataSource* Zuf_CsAidfHistDoc(const QString& inscricao, const QString& ordem);

    // --- ZUF collection, revenues and DAEs (empty filter: no condition)
    ui::DataSource* Zuf_CsArrecPorteInspetSubseg(const QString& ano, const QString& ordem);
    ui::DataSource* Zuf_GrupoRecContrib(const QString& inscricao, const QString& codGrupo, const QString& ordem);
    ui::DataSource* Zuf_ReceitaContrib(const QString& inscricao, const QString& codGrupo, const QString& ordem);
    ui::DataSource* Zuf_ArrecContribPgm(const QString& inscricao, const QString& codGrupo, const QString& ordem);
    ui::DataSource* Zuf_DaeHistorico(const QString& inscricao, const QString& ano, const QString& ordem);
    // An empty registration stands for the current company's.
    ui::DataSource* Zuf_DaesContrib(const QString& inscricao, const QString& ano, const QString& ordem);
    ui::DataSource* Zuf_DaesAntecParcial(const QString& inscricao, const QString& ano, const QString& ordem);
    ui::DataSource* Zuf_DaesContribPorData(const QString& inscricao, const QString& ordem);
    ui::DataSource* Zuf_RecEstaduaisQzAgrup(const QString& naoUsado);
    // The collecting agents the DAEs name: one row per pair (CAMPO1 the
    // agent's code, AGENTE_ARREC its name), by code.
    ui::DataSource* Zuf_AgentesArrecAgrup(const QString& ordem);

    // --- ZUF import batches, accountants and responsibles
    ui::DataSource* ZufTabelaImportacao(const QString& ordem);
    // The rows one batch brought into a table of the database.
    ui::DataSource* ZufTabelaImportacao(const QString& tabela, const QString& codigo, const QString& ordem);
    ui::DataSource* AbreZUF_ContadContrib(const QString& ordem);
    ui::DataSource* AbreZUF_RespContrib(const QString& ordem);

    // --- ZUF notices, history and instalments (empty number: every notice)
    ui::DataSource* CsZufAiDe_Cntrl(const QString& numero, const QString& ordem);
    ui::DataSource* CsZufAiDe_Hist(const QString& numero, const QString& ordem);
    ui::DataSource* CsZufAiDe_HistAgrup(const QString& numero, const QString& ordem);
    ui::DataSource* CsZufAiDe_OcorrAgrup(const QString& numero, const QString& ordem);
    ui::DataSource* CsZufAiDe_Parcelam(const QString& numero, const QString& ordem);
    ui::DataSource* AutoParcelmParcela(const QString& numero, const QString& ordem);
    ui::DataSource* CsZufAiDe_ParcelamParcPg(const QString& numero, const QString& ordem);

    // --- UFs, municipalities, annex dividers and NF-e parties
    ui::DataSource* Aa_CsUfs(const QString& ordem);
    ui::DataSource* Aa_CsCadMunicipios(const QString& ordem);
    ui::DataSource* Os_CsAgrupaCodImpMuncip();
    ui::DataSource* Os_CsMuncipios(const QString& ordem, const QString& codigoImp);
    ui::DataSource* AbreDivAnexos(const QString& ordem);
    // Parties of the flat-layout notes whose CNPJ the register lacks, one row
    // per CNPJ.
    ui::DataSource* XmlAbreEmitRemetAgrup(const QString& ordem);

    // --- item lines of the audit-system reports (empty year: every line)
    ui::DataSource* CsMovVornItens(const QString& ano, const QString& mes, const QString& ordem);
    ui::DataSource* CsMovVornItensPorProduto(const QString& descricao, const QString& ano, const QString& mes,
                                             const QString& ordem);
    ui::DataSource* CsMovVornItensPorDocumento(const QString& numDoc, const QString& ano, const QString& mes,
                                               const QString& ordem);
    ui::DataSource* VornItensTotMensais(const QString& ordem);
    ui::DataSource* VornItensTotPorProds(const QString& ordem);
    ui::DataSource* VornItensTotPorNunDoc(const QString& ordem);

    // --- grid layouts
    // The columns of the last grid given to GuardaColunasGrid.
    TListaColGrid ColunasGridGuardadas;
    ui::DataSource* AaCadConfigGrid(const QString& nomeGrade);
    ui::DataSource* AaAbre_CFG_GRID_DT(const QString& codGrid, bool soVisiveis, const QString& ordem);
    // The visible columns of the grid's active layout, by USU_POSICAO.
    ui::DataSource* AaAbreUltimoCfgGridDt(const QString& nomeGrade);
    bool GuardaColunasGrid(ui::DBGrid* grade);
    // Lays the grid out by its active layout; a grid without one, or whose
    // layout shows nothing the grid's data has, is left as it is.
    bool AplicaCfgGridUsuario(ui::DBGrid* grade);

    // --- system tables, NCM register, parameter rewrite and counts
    ui::DataSource* SysAbreGenTabela(const QString& tabela);
    ui::DataSource* SysAbreProcTabela(const QString& tabela);
    ui::DataSource* AudAbreNCMAntecipar(const QString& ordem);
    // Rows of a table of the database; failures pass on unchanged.
    int QtdeRegistrosTabela(const QString& tabela);
    int QtdeRegistrosTabelasNcm();
    // Writes the application's parameter list to PARAMETROS by key, in one
    // unit of work.
    void SalvaParamNovoFormato();

    // ------------------------ inspection processes, servants, periods to inspect
    // The registered processes with their servant, category, type, format,
    // service order, taxpayer, authority and situation; escolha 0 the ones not
    // concluded, 1 the concluded ones, any other all; formatado adds
    // TALPO_FORMAT after the number.
    ui::DataSource* VistProcessos(const QString& ordem, int escolha, bool formatado);
    // Whether a process with that number is registered: only the digits
    // count, leading zeros do not, on either side.
    bool Vist_ExisteProcesso(const QString& numero);
    ui::DataSource* VistProcServidores(const QString& ordem);
    // Readers of the inspection process editor: the row whose key is the
    // code (a whole number), empty and not loaded when there is none.
    TInfServidor VistPegaDadosServidor(const QString& cadastro);
    TInfVistProcCateg VistPegaDadosProcCateg(const QString& codigo);
    TInfProcTipo VistPegaProcTipo(const QString& codigo);
    TInfProcFormato VistPegaProcFormat(const QString& codigo);
    TInfMotCancel VistDadosMotCancela(const QString& codigo);
    TInfOsApl PegaDadosOsApl(const QString& codigo);
    // The taxpayers linked to a service order; the caller owns the pair.
    ui::DataSource* VistContribOs(const QString& codigoOs);
    // The service order of the first taxpayer link of that code (by
    // registration), with its date and period from AA101_OSAPL.
    TInfVistOs VistPegaDadosOs(const QString& codigoOs);
    // Every exercise with its establishment and company; a grid filter with
    // conditions narrows the list.
    ui::DataSource* Aud_PeriodosAFiscalizar(const QString& ordem, TInfFiltro filtro);

    // --------------------------------------------------- taxpayers register
    ui::DataSource* AaCadContrib(const QString& ordem);
    bool AaContribJaCadastrado(const QString& inscricao);
    bool ContribNaoCadastrado(const QString& inscricao);
    bool ContribAplJaExiste(const QString& cnpj);
    // The first register row with that registration (porInscricao non-zero)
    // or CNPJ; an empty record for an empty value or no row.
    TInfCadContrib AaPegaDadosContrib(const QString& valor, int porInscricao);

    // ------------------------------------------------ imported service orders
    // Taxpayers of imported orders, each joined to every imported copy of its
    // register data; an empty order number or batch code does not filter.
    ui::DataSource* Os_Contrib(const QString& numOs, const QString& codImp, const QString& ordem);
    ui::DataSource* CsOsImportAuditoresOs(const QString& codImp, const QString& numOs, const QString& ordem);
    ui::DataSource* CsOsImportServidores(const QString& ordem);
    ui::DataSource* CsOsImportOs(const QString& ordem);
    ui::DataSource* CsOsImportOsEmpresas(const QString& codImp, const QString& numOs, const QString& ordem);
    ui::DataSource* CsOsImportOsEmpresas_1(const QString& codImp, const QString& numOs, const QString& ordem);
    ui::DataSource* CsOsImportRoteirosSugeridos(const QString& codImp, const QString& numOs, const QString& ordem);
    // Every row of either taxpayer layout; failures pass on unchanged.
    ui::DataSource* Os_CsContribInscrito1(const QString& ordem);
    ui::DataSource* Os_CsContribInscrito2(const QString& ordem);
    // Whether an order of that number was imported in any batch. The number
    // may come as a text literal ('123'); empty or NULL answers false.
    bool OsJaImportada(const QString& numero);
    ui::DataSource* Os_DetContrib_2(const QString& inscricao);

    // ------------------------------------- application service-order register
    ui::DataSource* CadOsApl(const QString& ordem);
    // Taxpayers of one order (all orders when the code is empty).
    ui::DataSource* CadOsAplContrib(const QString& codOs, const QString& ordem);
    ui::DataSource* CadOsAplRoteiros(const QString& codOs, const QString& ordem);
    ui::DataSource* CadOsAplAuditores(const QString& codOs, const QString& ordem);
    ui::DataSource* AaContribDaOs(const QString& codOs, const QString& ordem);

    // --------------------------------------------------- service-order queries
    ui::DataSource* OsCadImportacoes(const QString& ordem);
    // The orders of one batch from the first order table (seletor non-zero,
    // with CAMPO2) or the second (seletor zero).
    ui::DataSource* CsOsDaImportacao(const QString& codImp, int seletor, const QString& ordem);
    // Taxpayer and order pairs with the number of times they were imported;
    // soRepetidos keeps the pairs imported more than once.
    ui::DataSource* OsContribOsDuplicidade(bool soRepetidos, const QString& ordem);
    // Every taxpayer of one order of one batch, with its municipality of that
    // batch (empty when the batch has none).
    ui::DataSource* OsContribuintesDaOs(const QString& numOs, const QString& codImp, const QString& ordem);
    ui::DataSource* OsContribuintesOs_2(const QString& ordem);

    // ------------------------------------------------------ NCM structure
    // Failures of the lists, readers and listings are shown with their
    // statement in the message window and raised under the operation's
    // prefix; a key or count that is no whole number is such a failure and
    // runs no SQL.

    // The rows of one level table, those of one parent key (empty: every
    // row); ordered by CODIGO unless columns are given.
    ui::DataSource* NcmCadSecoes(const QString& ordem);
    ui::DataSource* NcmCadCapitulos(const QString& codigo, const QString& ordem);
    ui::DataSource* NcmCadPosicoes(const QString& codigo, const QString& ordem);
    ui::DataSource* NcmCadSubPosic_5(const QString& codigo, const QString& ordem);
    ui::DataSource* NcmCadSubPosic_6(const QString& codigo, const QString& ordem);
    ui::DataSource* NcmCadSubPosicoes(const QString& codigo, const QString& ordem);
    ui::DataSource* NcmCadItens(const QString& codigo, const QString& ordem);
    ui::DataSource* NcmCadSubItens(const QString& codigo, const QString& ordem);
    // The level row of that key (CODIGO); an empty record when none or for an
    // empty key.
    TInfNcmSecao ObtemNcmSecao(const QString& codigo);
    TInfNcmCapitulo ObtemNcmCapitulo(const QString& codigo);
    TInfNcmPosicao ObtemNcmPosicao(const QString& codigo);
    TCadNcmSubPosic_5 ObtemNcmSubPosic_5(const QString& codigo);
    TCadNcmSubPosic_6 ObtemNcmSubPosic_6(const QString& codigo);
    TInfNcmItem ObtemNcmItem(const QString& codigo);
    TInfNcmSubItem ObtemNcmSubItem(const QString& codigo);
    // The level row whose COD_NCM equals the leading characters of the NCM
    // text (the whole text for the sub-item, 7, 6, 5, 4 and 2 for the item
    // down to the chapter); an empty record when none.
    TInfNcmSubItem ObtemSubItemNcmPeloNcm(const QString& ncm);
    TInfNcmItem ObtemItemNcmPeloNcm(const QString& ncm);
    TCadNcmSubPosic_6 ObtemSubPos6NcmPeloNcm(const QString& ncm);
    TCadNcmSubPosic_5 ObtemSubPos5NcmPeloNcm(const QString& ncm);
    TInfNcmPosicao ObtemPosicaoNcmPeloNcm(const QString& ncm);
    TInfNcmCapitulo ObtemCapituloNcmPeloNcm(const QString& ncm);
    // The NCM text with every level found for it, the section through the
    // chapter's COD_SECAO; marked found in every case (each level tells by
    // its own Ok whether it was found).
    TInfNcm ObtemNcmCompleto(const QString& ncm);
    // The chain of a sub-item key walked up by the parent keys; not marked
    // found when the structure is empty (the empty tables are shown) or the
    // key is empty (a message says so).
    TInfNcm ObtemNcmCompletoSubItem(const QString& codigo);
    // Which NCM tables have no row; the warning lists them when the
    // structure counts as empty.
    TInfTabNcmVazia TabelasNcmVazias();
    void AvisaTabelasNcmVazias();
    // The descriptions of the levels of a parsed code, each level looked up
    // by its code (COD_NCM); a level with no row reads "<level> não
    // localizado". A code without chapter is left as it is, with no query.
    void InfNcmTabUnica(TInfNcmCodigo& codigo);
    TInfNcmCodigo MontaNcmCodigo(const QString& ncm);
    // The same, shown to the user.
    TInfNcmCodigo ObtemNcmCodigo(const QString& ncm);
    // The flat single table, narrowed by the filter item when it is valid.
    ui::DataSource* NcmTabUnica(const QString& ordem, TInfItemFiltro filtro);

    // Joined listings of the NCM tables (the first text of CsSubItensNcms,
    // the count of CsNcmSubPosQteDig and the order of CsBaseMontaNcmItens and
    // CsNcmSubItensSemItem change nothing).
    ui::DataSource* CsSubItensNcms(const QString& filtro, const QString& ordem);
    ui::DataSource* CsUnifTabelasNcm(const QString& ordem);
    // Rows of REUNE_NCM whose COD_NCM begins with the prefix (every row when
    // it is empty); no order without an order text.
    ui::DataSource* CsViewReuneNcms(const QString& prefixo, const QString& ordem);
    // The codes of the single table of that length (every code for 0 or an
    // empty count) with the position their first four digits name; a code
    // with anything but digits there is listed without position.
    ui::DataSource* CsComparaNcmUnicoComSubpos(const QString& digitos, const QString& ordem);
    ui::DataSource* CsNcmSubPosQteDig(const QString& digitos, const QString& ordem);
    // Also saves its SQL to CsBaseMontaNcmItens.txt in the tmp folder.
    ui::DataSource* CsBaseMontaNcmItens(const QString& ordem);
    ui::DataSource* CsItensNcmTodos(const QString& ordem);
    ui::DataSource* CsNcmSubItensSemItem(const QString& ordem);
    ui::DataSource* CsNcmSubItensTodos(const QString& ordem);
    // Whether the single sub-position table lacks the code (COD_NCM).
    bool NcmSubPosNaoCadastrada(const QString& codigo);
    bool NcmSubPos_5TemRegSubPos_6(const QString& codigo);
    bool NcmSubPos_6TemItens(const QString& codigo);
    // 1 when the sub-position still has children, 0 when it may go; the
    // register window knows them under both names.
    int MotivoNaoExcluirNcmSubPos_5(const QString& codigo);
    int MotivoNaoExcluirNcmSubPos_6(const QString& codigo);
    int MotivoNaoExcluirNcmSubPosic_5(const QString& codigo) { return MotivoNaoExcluirNcmSubPos_5(codigo); }
    int MotivoNaoExcluirNcmSubPosic_6(const QString& codigo) { return MotivoNaoExcluirNcmSubPos_6(codigo); }
    // GEN_<tabela> set to valor and committed at once.
    void AcertaGenerator(const QString& tabela, qint64 valor);
    // Deletes every item after two confirmations, then resets its
    // generator; false when the user declined.
    bool ApagaTodosItensNcm();
    // Deletes every row of the eight NCM tables (the single sub-position
    // table keeps its rows) as one unit, then sets their generators to 0.
    void EsvaziaTabelasNcm();

    // ------------------- inspection registers, opinions, partners, annexes
    // Register lists: every row of one table, ordered by the order text
    // (a list of columns) or, when it is empty, by the list's own order.
    ui::DataSource* VistCadMotivosCanc(const QString& ordem);
    ui::DataSource* VistCadMotivosIndef(const QString& ordem);
    ui::DataSource* VistCadProcTipo(const QString& ordem);
    ui::DataSource* VistCadProcFormato(const QString& ordem);
    ui::DataSource* VistCadProcCateg(const QString& ordem);
    ui::DataSource* VistCadParecerTipo(const QString& ordem);
    ui::DataSource* VistCadAutoridades(const QString& ordem);
    ui::DataSource* VistCadParecPadrao(const QString& ordem);
    ui::DataSource* VistCadTiposAnexosParec(const QString& ordem);
    ui::DataSource* AbreDocExigGrupos(const QString& ordem);
    // The required documents of one group (code required).
    ui::DataSource* AbreDocExigItens(const QString& codGrupo, const QString& ordem);
    ui::DataSource* AbreCadSocios(const QString& ordem);
    ui::DataSource* AaCadOrgaos(const QString& ordem);
    // Unordered: the first row is whatever the database gives first; the
    // argument is not used.
    ui::DataSource* AaCadTitulosPareceres(const QString& naoUsado);
    ui::DataSource* VistCsCadAutoridades(const QString& naoUsado);

    // Whether the opinion has an attachment row.
    bool TemAnexosAoParecer(const QString& codParecer);
    bool OsAplJaCadastrada(const QString& codOs);
    // 0 when the process may be deleted; 1 while it has opinions, 2 while it
    // names partners (both keyed by its number, which a process registered
    // again under it would inherit).
    int MotivoNaoExcluirProcVist(const QString& numero);
    // The partner of that CPF or CNPJ (digits); not loaded when unknown.
    TInfCadSocio ObtemDadosCadSocio(const QString& cpfCnpj);
    TInfCadDivisoriaAnexos ObtemCadDivisoriaAnexo(const QString& codigo);
    // The import record of a ZUF extract file by its identifier.
    ui::DataSource* Zuf_CsIdArqZuf(const QString& identificador);
    // CAMPO_ID of that import record; empty when the file was never imported.
    QString Zuf_IdArqZufJaImportado(const QString& identificador);

    // One opinion with its process and everything its printout reads.
    ui::DataSource* VistProcParecer(const QString& codParecer);
    // The opinions of one process (the number trimmed at both ends).
    ui::DataSource* VistPareceresProcesso(const QString& numero, const QString& ordem);
    ui::DataSource* VistRelatIntimaVist(const QString& numero);
    // The opinion an older version kept in the process record (its five
    // PARECER_ columns) and CONVERTIDOS, how many of the process's opinions
    // were converted from it (CONTROLE 1).
    ui::DataSource* VistParecerAntigo(const QString& numero);
    // The annexes of one opinion with their document types and the opinion,
    // in the database's order.
    ui::DataSource* VistAnexosParecer3(const QString& codParecer);
    ui::DataSource* VistProcessosCadPadrao(const QString& ordem);
    // The partners of one process; an empty number lists every process's.
    ui::DataSource* AbreCadSociosProc(const QString& ordem, const QString& numero);
    // The case-file annex tree, one row per item.
    ui::DataSource* CsAnexosPaf(const QString& ordem);

    // ------------------------------------------------- intimation register
    ui::DataSource* CsAaIntimaCad(const QString& ordem);
    // Items of one intimation, of every one with an empty code.
    ui::DataSource* CsAaIntimaItens(const QString& codIntima, const QString& ordem);
    // The items whose codes the comma-separated list holds (any length),
    // after the user confirms the statement; on No the data source comes
    // back with its query closed (the pair free).
    ui::DataSource* AaItensIntimaParaArrec(const QString& codigos, const QString& naoUsado);
    ui::DataSource* CsAaIntimaPadraoItens(const QString& codIntima, const QString& ordem);
    ui::DataSource* AaIntimacaoPadraoCad(const QString& ordem);
    ui::DataSource* AaTextosIntimaSalvos(const QString& tipo, const QString& ordem);
    ui::DataSource* CsAaIntimaDocGrupo(const QString& ordem);
    ui::DataSource* CsAaIntimaDocSubGrupo(const QString& codGrupo, const QString& ordem);
    ui::DataSource* CsAaIntimaDocItem(const QString& codSubGrupo, const QString& ordem);
    ui::DataSource* AaCsCadDoctosIntima(const QString& ordem);
    bool DoctoIntimaJaInserido(const QString& codIntima, const QString& codDocto);
    // Adds the document to the intimation unless it is there; the key is
    // drawn first, so a refused insert still spends one. True on return.
    bool InsereDoctoIntima(const QString& codIntima, const QString& codDocto);
    // The catalogue item with its subgroup and group; loaded when the item
    // exists. A missing subgroup or group stays not loaded.
    TIntIntimaDocLivro ObtemIntimaDocLivItem(const QString& codigo);

    // ------------------------------------------ fiscal actions and notices
    // Codes are whole numbers, checked before any SQL is written; an empty
    // required code is refused under the operation's prefix. An order text
    // (a list of result columns) replaces the default order.
    //
    // Whether the action has a notice, notification or closing term in
    // AA0364_ACOESFIS_AI_NF.
    bool AcaoFiscalTemItens(const QString& codAcao);
    // The actions with their taxpayer, matched by CNPJ (associacao 0) or by
    // state registration (any other value), and its imported service
    // orders: an action comes once per service-order link of its taxpayer.
    ui::DataSource* AaAfCadastro(const QString& ordem, int associacao);
    // The intimations of one action, with the first auditor's name.
    ui::DataSource* AaAfIntimaCad(const QString& codAcao, const QString& ordem);
    // The documents demanded by one intimation, by all intimations of one
    // action, or the demanded documents of the given CODIGO values (any
    // number of them; an empty list is refused).
    ui::DataSource* AaAfIntimaCadItens(const QString& codIntima, const QString& ordem);
    ui::DataSource* AaAfIntimaTodosItens(const QString& codAcao, const QString& ordem);
    ui::DataSource* AbreItensIntimaAfFiltro(const QStringList& codigos, const QString& ordem);
    // The collected documents of all intimations of one action, once per
    // collection row.
    ui::DataSource* AbreItensArrecIntimaAf(const QString& codAcao, const QString& ordem);
    // The standard intimations, and the documents of one with their catalogue
    // group, subgroup and item.
    ui::DataSource* AaAfIntimaPadrao(const QString& ordem);
    ui::DataSource* AaAfIntimaPadraoItens(const QString& codIntima, const QString& ordem);
    // "SELECIONE O ANO", then the start year of every exercise of the
    // establishments with that CNPJ, in order of their start. The list is
    // cleared only once the statement opened: a failure leaves it as it was.
    void PreenchePeriodoAnos(const QString& cnpj, QStringList& lista);
    // What every year list of the exercises shares: the statement over
    // AUD_03_PERIODO A with its establishment B (the WHERE line given,
    // ordered by start when ordenado), and the reading of the years into the
    // list (cleared, "SELECIONE O ANO", one year per row; a start that is no
    // date stands as -1 after its message).
    static void SqlExercicios(QStringList& l, const QString& onde, bool ordenado);
    static void LeAnosExercicios(fb::Query& q, QStringList& lista);

    // The notices of one action (of every action with an empty code), each
    // once and by CODIGO unless an order text is given, with the action, its
    // taxpayer (by CNPJ; the first register row of a CNPJ registered twice)
    // and the taxpayer's latest imported service order: greatest order date
    // (the second order table's, else the first one's), then number, then
    // batch, the columns of both order tables of that batch; empty columns
    // without action, taxpayer or order.
    ui::DataSource* AudAcoesFiscaisNfAi(const QString& codAcao, const QString& ordem);
    // The items of one notice, with the notice and its action.
    ui::DataSource* AbreItensAutoNotificacao(const QString& codAiNf, const QString& ordem);
    // The contestations of one notice item; CODIGO, ORDEM and CONTROLE by
    // name are the contestation's own.
    ui::DataSource* AbreContestaDetItemAiNf(const QString& codItem, const QString& ordem);
    // Preliminaries (TIPO 1), item contestations (2) and conclusions (3) of
    // one notice in one list.
    ui::DataSource* CsInformacaoFiscal(const QString& codAiNf, const QString& ordem);
    ui::DataSource* CsPreliminaresContestaAiNf(const QString& codAiNf, const QString& ordem);
    ui::DataSource* CsConclusoesContestaAiNf(const QString& codAiNf, const QString& ordem);
    // The registers of the fiscal-information texts.
    ui::DataSource* CadInfFiscalTitulos(const QString& ordem);
    ui::DataSource* CadInfFiscalIntrod(const QString& ordem);
    ui::DataSource* CadInfFiscalFecham(const QString& ordem);
    // Every action with the number of its papers (empty, not 0, for none),
    // once per service-order row of its taxpayer; only those without papers
    // unless todas. A paper whose action is gone counts under its code.
    ui::DataSource* CsAcoesFiscaisQteAiNf(bool todas, const QString& ordem);
    ui::DataSource* CadInfracoesSefaz(const QString& ordem);
    // The infraction of a dotted code group.subgroup.item (a point after the
    // item is ignored). Ok tells whether that code was found: an empty code,
    // or one that is not three whole numbers (shown as "codigo mal formado: "
    // and its pieces), gives Ok false without any query. The statement is
    // kept in ObtemInfracaoSefaz.txt of the tmp folder; the pieces of the
    // code are split into lista3.
    TCadInfracaoSefaz ObtemInfracaoSefaz(const QString& codigo);

private:
    QString TextoAnos(fb::Query& q);
    // One existence check of the requisition tables: the CODIGO of the first
    // row the condition gives, 0 when none.
    int CodigoRequisicao(const char* metodo, const QString& tabela, const std::function<QString()>& condicao);
    ui::DataSource* ListagemRequisicao(const char* metodo, const QString& tabela,
                                       const std::function<QString()>& filtro, const QString& ordem,
                                       const QString& ordemPadrao);
    int RegistrosRequisicoes(bool apagaVazios);
    int TesteApl(const char* metodo, const std::function<void(QStringList&)>& monta, bool conta);
    // Walks every audited company once (by CODIGO, in the order of
    // CsAuditEmpresas with ordem) and each of its establishments, handing
    // each company row and each establishment row to the visitors; every
    // pooled query is given back, also on failure.
    void PercorreEmpresas(const QString& ordem, const std::function<void(fb::Query&)>& empresa,
                          const std::function<void(fb::Query&, fb::Query&)>& estab);
    TInfEstab_2 EstabCompleto(const QString& condicao);
    void ExecutaComando(const QString& texto);
    void AcertaGeneratorsGrupo(const char* operacao, const QStringList& tabelas, fb::Transaction* tr);

    ini::IniFile* ini_ = nullptr;
    Tdmdbapl* modulo_ = nullptr;
    std::function<void()> gravaParametrosApl_;
};

// The program's one instance (created by the program entry after the
// application database module).
extern Tdmarquivosapl* dmarquivosapl;
