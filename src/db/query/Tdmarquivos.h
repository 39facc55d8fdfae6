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

#include "common/ModuloConsulta.h"
#include "common/QueryPool.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "fb/StoredProc.h"
#include "fb/Table.h"
#include "records/TInfCadastros.h"
#include "records/TInfFiltro.h"
#include "records/TInfMva.h"
#include "records/TInfNotas.h"
#include "records/TInfProduto.h"
#include "records/TInfUsuario.h"
#include "records/TParAgruNcmMva.h"
#include "records/TInfAnexos.h"
#include "ui/DataSource.h"
#include "ui/FileDialog.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class TOpcRelAntTotal;
class Tdmarquivosapl;
namespace ui {
class DBGrid;
}
namespace ini {
class IniFile;
}
class TBaseOpcRelAnt;
class Tdmxmlfb2;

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

    // Table components over the audited companies, exercises and
    // establishments of the audit database (AUD_01_EMPRESA, AUD_03_PERIODO,
    // AUD_02_ESTAB), built closed on the connection of AtribuiDb; nullptr
    // without one.
    fb::Table* TbAudEmp() const { return tbAudEmp_.get(); }
    fb::Table* TbAudPer() const { return tbAudPer_.get(); }
    fb::Table* TbAudEstab() const { return tbAudEstab_.get(); }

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

    // ------------------------------------------------ the ECF store
    // Points the ECF store's record at the audit database (folder, file,
    // server and login of the audit module, the establishment's CNPJ and the
    // exercise's year) unless it is ready already, then opens the store.
    void AbreBancoTdm();
    // Opens the ECF store with the record as it stands (nothing when it is
    // open on that file already). Both let the store's failures pass.
    void ReabreBancoTdm();

    // ------------------------------------------------ the NF-e XML store
    // Points the store's settings at the audit database (folder, file,
    // server and login of the audit schema object, the exercise's year) and
    // opens it; false when the store reports that it could not open. The
    // store is left open.
    bool AbreBancoXml();
    // Closes the store when it is open; true in every case.
    bool FechaBancoXml();
    // The store open for as long as the object lives, for a reader that
    // finds it closed (the workbench closes it after each import): opened on
    // the audit database when closed, and then closed again at the end; an
    // open store is left as it is. A store that does not open raises
    // "o banco de XMLs não abriu: " + the store's reason.
    class ArmazemXmlAberto {
    public:
        explicit ArmazemXmlAberto(Tdmxmlfb2& armazem);
        ArmazemXmlAberto();  // the program's store
        ~ArmazemXmlAberto();
        ArmazemXmlAberto(const ArmazemXmlAberto&) = delete;
        ArmazemXmlAberto& operator=(const ArmazemXmlAberto&) = delete;
        bool Abriu() const { return abriu_; }

    private:
        Tdmxmlfb2& xml_;
        bool abriu_ = false;
    };
    // The store's file names imported more than once, and the file rows of
    // one name.
    ui::DataSource* XmlImportadosChaveDuplicada();
    ui::DataSource* XmlImportadosPeloNomeArq(const QString& nomeArq);

    void GravaIni(const QString& secao, const QString& chave, const QString& valor);
    QString LeIni(const QString& secao, const QString& chave, const QString& padrao);
    // The database name set on the audit connection.
    QString NomeBancoDeDados() const;
    // The audit database server ("LOCALHOST" when none is set).
    QString NomeServidor() const;

    // --------------------------------------------- dependency register
    // Sets ESTADO = 1 of dependency codigo (1 to 5) through ibsql, or in tr
    // when given; no commit of its own. Another code: "ERRO Tdmarquivos::RegistraDependenciaOk\n"
    // + "PARAMETRO INCORRETO EM Tdmarquivos::RegistraDependenciaOk: " + code,
    // shown with the SQL lines, then raised.
    void RegistraDependenciaOk(int codigo, fb::Transaction* tr = nullptr);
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

    // ============ deletion guards, MVA tree, product register and its items
    // Keys and codes are texts of whole numbers and enter the SQL only as
    // such; a text that is not one fails under the operation's prefix.

    // Existence tests: 1 when a row of the dependent table names the key,
    // else 0 (the Audit...Tem... tests give the number of such rows).
    // Failures: "ERRO Tdmarquivos::<test>\n" + message.
    int TemNcmSecao(const QString& codigo);
    int TemNcmCap(const QString& codigo);
    int TemDemDebDenExp(const QString& codigo);
    int TemDemDebAiNf(const QString& codigo);
    // Partial-anticipation rows first, then total-anticipation rows.
    int AiNfAntTemDemDeb_2(const QString& codigo);
    int AiNfAntecTemDemDeb(const QString& codigo);
    int TemSubGrupoProd(const QString& codigo);
    int TemSubSubGrupoProd(const QString& codigo);
    // Through Aud_ProdsDeUmSubSubGr.
    int Aud_SubSubGrProdTemProd(const QString& codigo);
    // 1 when the audit's municipality register has any row.
    int TemMunicipiosCadastrados();
    int AuditTemNotaContrib(const QString& codigo);
    int AuditTemItemNaNota(const QString& codigo);
    int AuditTemItemNaNotaSai(const QString& codigo);
    int TemNotaNaDistancia(const QString& codigo);
    int TemGrupoMva(const QString& codigo);
    int TemSubgrupoMva(const QString& codigo);
    int TemItemMva(const QString& codigo);
    int TemSubItemMva(const QString& codigo);
    int TemNcmNoItemMva(const QString& codigo);
    int TemCestNoItemMva(const QString& codigo);
    int TemProdutoNesteMva(const QString& codigo);

    // Deletion guards: the reason the row of that key may not be deleted, 0
    // when it may. Registers without dependants always answer 0 and touch
    // nothing; the others pass the failures of their tests on unchanged.
    int MotivoNaoExcluirCfop(const QString&) const { return 0; }
    int MotivoNaoExcluirMatPrProf(const QString&) const { return 0; }
    int MotivoNaoExcluirMontaProf(const QString&) const { return 0; }
    int MotivoNaoExcluirGenerico(const QString&) const { return 0; }
    int MotivoNaoExcluirDenExpDemDeb(const QString&) const { return 0; }
    int MotivoNaoExcluirAiNfDemDeb(const QString&) const { return 0; }
    int MotivoNaoExcluirParcelaSai(const QString&) const { return 0; }
    int MotivoNaoExcluirParcelaEnt(const QString&) const { return 0; }
    int MotivoNaoExcluirFormaRcto(const QString&) const { return 0; }
    int MotivoNaoExcluirFormaPgto(const QString&) const { return 0; }
    int MotivoNaoExcluirRctoSai(const QString&) const { return 0; }
    int MotivoNaoExcluirPgtoEnt(const QString&) const { return 0; }
    int MotivoNaoExcluirItemSai(const QString&) const { return 0; }
    int MotivoNaoExcluirItemEnt(const QString&) const { return 0; }
    int MotivoNaoExcluirItemEnt_2(const QString&) const { return 0; }
    int MotivoNaoExcluirEstoque(const QString&) const { return 0; }
    int MotivoNaoExcluirItemEstoque(const QString&) const { return 0; }
    int MotivoNaoExcluirReceita(const QString&) const { return 0; }
    int MotivoNaoExcluirVendaMensal(const QString&) const { return 0; }
    int MotivoNaoExcluirCaixaRcto(const QString&) const { return 0; }
    int MotivoNaoExcluirCaixaPgto(const QString&) const { return 0; }
    int MotivoNaoExcluirProdTrib(const QString&) const { return 0; }
    int MotivoNaoExcluirDae(const QString&) const { return 0; }
    int MotivoNaoExcluirDistanciaUf(const QString&) const { return 0; }
    int MotivoNaoExcluirUf(const QString&) const { return 0; }
    int MotivoNaoExcluirLeituraZ(const QString&) const { return 0; }
    int MotivoNaoExcluirEcf(const QString&) const { return 0; }
    int MotivoNaoExcluirVincProd(const QString&) const { return 0; }
    // 1 while any table that holds product codes uses the product (see
    // UsosDoProduto), else 0.
    int MotivoNaoExcluirProduto(const QString& codigo);
    int MotivoNaoExcluirDenExp(const QString& codigo);
    int MotivoNaoExcluirAiNf(const QString& codigo);
    int MotivoNaoExcluirAiNfAnt_2(const QString& codigo);
    int MotivoNaoExcluirAiNfAnt(const QString& codigo);
    int MotivoNaoExcluirAiNfAntec(const QString& codigo);
    int MotivoNaoExcluirNcmVigencia(const QString& codigo);
    int MotivoNaoExcluirNcmSecao(const QString& codigo);
    int MotivoNaoExcluirDistancia(const QString& codigo);
    int MotivoNaoExcluirNotaSai(const QString& codigo);
    int MotivoNaoExcluirGrupoProd(const QString& codigo);
    int MotivoNaoExcluirSubGrupoProd(const QString& codigo);
    int MotivoNaoExcluirSubSubGrupoProd(const QString& codigo);
    int MotivoNaoExcluirEmitDestin(const QString& codigo);
    int MotivoNaoExcluirNotaEnt(const QString& codigo);
    int MotivoNaoExcluirMvaVigencia(const QString& codigo);
    int MotivoNaoExcluirMvaGrupo(const QString& codigo);
    int MotivoNaoExcluirMvaSubGrupo(const QString& codigo);
    // 1 sub-items, else 2 NCM rows, else 3 CEST rows, else 0.
    int MotivoNaoExcluirMvaItem(const QString& codigo);
    // 2 when a product uses the sub-item.
    int MotivoNaoExcluirMvaSubItem(const QString& codigo);

    // One level of the MVA tree by its code; an empty code reads nothing
    // and gives an empty record. No row: "ERRO ROTINA Tdmarquivos::<op>: "
    // + "SubItem mva não encontrado" (sub-items) or "Item mva não
    // encontrado" (the others). Failures are shown with the SQL lines as
    // "ERRO Tdmarquivos::<op>\n" + message and raised with that text.
    TInfMvaSubItem Aud_ObtemDadosSubItemMva(const QString& codigo);
    TInfMvaItem_2 Aud_ObtemDadosItemMva(const QString& codigo);
    TInfMvaSubGr Aud_ObtemDadosSubGrMva(const QString& codigo);
    TInfMvaGrupo Aud_ObtemDadosGrupoMva(const QString& codigo);
    TInfMvaVigencia Aud_ObtemDadosVigenciaMva(const QString& codigo);
    // Walks from a sub-item code up to its validity period: sub-item,
    // Item2, subgroup, group and validity period (CodMva, DescMva, Item and
    // SubSubGrupo stay empty). Failures as the single reads, under
    // Aud_PegaDadosMva_2; every level's code must be a whole number.
    TInfMva Aud_PegaDadosMva_2(const QString& codigo);
    // The same five levels through the single reads, with CodMva and DescMva
    // of the sub-item; an empty code of an upper level reads an empty
    // record. A missing sub-item raises "ERRO ROTINA
    // Tdmarquivos::Aud_PegaDadosMvaSubItem: SubItem mva não encontrado"
    // without prefix or message window; the single reads' failures pass on
    // as they raise them.
    TInfMva Aud_PegaDadosMvaSubItem(const QString& codigo);
    // The older view up to the group: CodMva, DescMva, SubItem and Item
    // (code, description and annex item of the sub-item, CodPai its item)
    // from the sub-item; the item as SubSubGrupo, then SubGrupo and Grupo.
    // The validity period is not read. Failures as the single reads.
    TInfMva Aud_PegaDadosMva(const QString& codigo);

    // The MVA register, level by level (CsGruposMva and its sisters fail on
    // an empty code). Failures: "ERRO Tdmarquivos::<op>\n" + message.
    ui::DataSource* CsVigenciaMva(const QString& ordem);
    ui::DataSource* CsGruposMva(const QString& codVigencia, const QString& ordem);
    ui::DataSource* CsSubgruposMva(const QString& codGrupo, const QString& ordem);
    ui::DataSource* CsItensMva(const QString& codSubgrupo, const QString& ordem);
    ui::DataSource* CsSubitensMva(const QString& codItem, const QString& ordem);
    // Rows whose parent is missing, with the parent's (empty) columns.
    ui::DataSource* VerCmvSubitensSemItens(const QString& ordem);
    ui::DataSource* VerCmvItensSemSubgrupos(const QString& ordem);
    ui::DataSource* VerCmvSubgruposSemGrupos(const QString& ordem);
    // One row per sub-item with its item, subgroup, group and validity. The
    // filter's conditions on the eight output names COD_EM_SUBITEM,
    // COD_EM_ITEM, COD_EM_SUBGR, COD_EM_GR and DESCRICAO_GRUPO, _SUBGRUPO,
    // _ITEM, _SUBITEM (every one of them) test the columns behind those
    // names; an order text equal to one of them orders by its column.
    ui::DataSource* CsMva(const QString& ordem, TInfFiltro filtro);
    // True when the MVA group table has no row.
    bool Aud_TabMvaGrVazia();
    // MVA codes (above 0) of the entry items per year of confirmed entry,
    // with their path; an empty year means every year. Ordered only by a
    // given order.
    ui::DataSource* Aud_MvaAplicadasAntecTotal(const QString& ano, const QString& ordem);
    // Entry items with an MVA code of their own or of their taxation row;
    // failures are shown with the SQL lines and raised as
    // "erro rotina Tdmarquivos::AudItensAntTribTotRegTrib: " + message.
    ui::DataSource* AudItensAntTribTotRegTrib(const QString& ordem);

    // Product tree and products: every column of the level's rows. Only a
    // given order orders the first four; Aud_CsProdsDoGrupo lists what
    // Aud_ProdsDeUmSubSubGr lists, by CODIGO unless told otherwise.
    // Failures: "ERRO Tdmarquivos::<op>\n" + message, shown with the SQL
    // lines first by Aud_CsCadSubGruProds and Aud_CsCadSubSubGruProds.
    ui::DataSource* Aud_CsCadGruProds(const QString& ordem);
    ui::DataSource* Aud_CsCadSubGruProds(const QString& codGrupo, const QString& ordem);
    ui::DataSource* Aud_CsCadSubSubGruProds(const QString& codSubGrupo, const QString& ordem);
    ui::DataSource* Aud_ProdsDeUmSubSubGr(const QString& codSubSubGrupo, const QString& ordem);
    ui::DataSource* Aud_CsProdsDoGrupo(const QString& codSubSubGrupo, const QString& ordem);
    // The sub-subgroups with their subgroup and group (default order A.CODIGO).
    ui::DataSource* Aud_CsGruposProds(const QString& ordem);
    // The products with their classification (A products, B sub-subgroups,
    // C subgroups, D groups); the filter's text is added as it stands, its
    // conditions naming columns by those letters. Default order A.DESCRICAO.
    // Failures shown as "ERRO ROTINA Tdmarquivos::Aud_CsCadProds: " +
    // message with the SQL lines, raised as "ERRO Tdmarquivos::Aud_CsCadProds\n"
    // + message.
    ui::DataSource* Aud_CsCadProds(const QString& ordem, TInfFiltro filtro);
    // Whether a taxation row of the product (tax situation of the emitter or
    // recipient) has no end date.
    bool ProdTribComVigenciaAberta(const QString& codProduto);
    bool EmitDestSitTribComVigAberta(const QString& codEmitDest);
    // The product's taxation row with the latest start; no row when it has none.
    ui::DataSource* UltimaVigTribProd(const QString& codProduto);
    // One row per taxation row named by entry items (the items whose row is
    // missing form one row with an empty CODIGO). Default order DESCRICAO.
    ui::DataSource* Aud_ItensProdTrib(const QString& ordem);
    // Supplier links with product, supplier and margin (default order
    // A.CNPJ, A.CNPJ_CODPROD).
    ui::DataSource* Aud_CsVincProdsUf(const QString& ordem);

    // One product (every column); an open, empty result for an unknown code.
    ui::DataSource* AbreDadosProduto(const QString& codProduto);
    // The product's taxation rows (default order DATA_INI_VIG).
    ui::DataSource* AbreProdsTributacao(const QString& codProduto, const QString& ordem);
    // The product's supplier links with its description and unit (default
    // order CNPJ_FORNEC, CODPROD_FORNEC); an empty code fails.
    ui::DataSource* Aud_VinculosProduto(const QString& codProduto, const QString& ordem);
    // Every link with its product's data; no order of its own. The order
    // texts CODPROD_EM_VINC and CODIGO_EM_PRODS order by the link's and the
    // product's key.
    ui::DataSource* Aud_CsProdutosVinculos(const QString& ordem);
    // The product a supplier's code is linked to; empty when none. The
    // supplier code is matched literally; the link of code exceto, when
    // given, is not looked at.
    QString VinculoCadastrado(const QString& cnpj, const QString& codigoFornecedor, const QString& exceto = QString());
    // Every link of one supplier, for a run that asks for many of its codes:
    // its parameter the supplier's CNPJ, a number; its columns CODIGO,
    // CODPROD, CNPJ and CNPJ_CODPROD. Prepared once on the module's
    // connection.
    std::unique_ptr<fb::Query> PreparaVinculosDoFornecedor();
    // The items of the imported notes of one year in which the
    // establishment (cnpj) is emitter or recipient, with the product linked
    // to their supplier code (CODPROD); with somenteSemVinculo only the
    // unlinked ones. A party's CPF stands for its CNPJ when that is blank;
    // a party with neither, or with a text that is no number, matches
    // nothing, so its items are listed unlinked.
    ui::DataSource* Aud_VincProdNaoAtribuido(const QString& cnpj, const QString& ano, bool somenteSemVinculo);
    // One row per pair of emitter CNPJ (CNPJ, empty for an emitter known
    // by its CPF) and product code (CPROD) of the imported items, with the
    // number of items (QTE), the largest description, unit, NCM and EAN
    // (XPROD, UCOM, NCM, CEAN) and the link of that pair (VIN_CNPJ,
    // VIN_CODPROD, both NULL without one; one row per link). With
    // somenteSemVinculo only the pairs without a link. A failure is shown
    // with the SQL lines and raised as "erro modulo
    // Tdmarquivos::Xml_ProdsSemVinculo\n\n" + message.
    ui::DataSource* Xml_ProdsSemVinculo(bool somenteSemVinculo);
    // How many entry items and output items name the product, and how many
    // entry items point to a taxation row.
    int ContaItensEntDoProduto(const QString& codProduto);
    int ContaItensSaiDoProduto(const QString& codProduto);
    // Every use of the product that keeps it from being deleted, one text per
    // table that holds it ("2 ítens de entradas (AUD_ENT001_ITENS)"): entry
    // and output items, inventory items, final products and raw materials of
    // the industrial tables. Empty when nothing uses it.
    QStringList UsosDoProduto(const QString& codProduto);
    int ContaItensDaTributacao(const QString& codProdTrib);
    // Whether the MVA sub-item of that code exists.
    bool SubItemMvaCadastrado(const QString& codigo);

    // The rows a unification of the listed products touches. produtos is the
    // windows' list of codes (" 12, 15"): every element must be a whole
    // number and an empty list fails; long lists are split into groups.
    // Failures are shown with the SQL lines, then raised (texts below).
    // Supplier links with description and unit (default order A.CODIGO):
    // shown "ERRO Tdmarquivos::AudUnifProd_Vinculos \n ", raised
    // "erro rotina Tdmarquivos::AudUnifProd_Vinculos: \n" + message.
    ui::DataSource* AudUnifProd_Vinculos(const QString& produtos, const QString& ordem);
    // Inventory, entry, output and ECF coupon items (every column, the
    // database's order): "ERRO Tdmarquivos::<op>\n " + message.
    ui::DataSource* AudUnifProd_EstIni(const QString& produtos);
    ui::DataSource* AudUnifProd_Ent(const QString& produtos);
    ui::DataSource* AudUnifProd_Sai(const QString& produtos);
    ui::DataSource* AudUnifProd_Ecf(const QString& produtos);

    // Taxation rows and entry items of the products whose own sub-subgroup
    // is the code (default orders C.CODSUBGRUPO and A.CODPRODSERV).
    // Failures shown, then raised: "ERRO Tdmarquivos::<op>\n " + message.
    ui::DataSource* AudCsTribProdSubSubGr(const QString& codSubSubGrupo, const QString& ordem);
    ui::DataSource* AudCsItemEntProdSubSubGr(const QString& codSubSubGrupo, const QString& ordem);
    // Final products (default order CODPRODSERV) and the raw materials of
    // one (default order their own DESCRICAO); failures shown, then raised:
    // "erro rotina Tdmarquivos::<op>: " + message.
    ui::DataSource* AudMontaProdFinal(const QString& ordem);
    ui::DataSource* AudMatPrimaProdFinal(const QString& codProdFinal, const QString& ordem);

    // Where a product occurs, every join an outer one. Entry items with
    // their note, sender, product and taxation row's MVA code (default order
    // A.NUMORDEMITEM; "ERRO Tdmarquivos::Aud_ItensEntDoProduto\n").
    ui::DataSource* Aud_ItensEntDoProduto(const QString& codProduto, const QString& ordem);
    // Output items with note, recipient and product (default order
    // A.NUMORDEMITEM; "ERRO Tdmarquivos::Aud_ItensSaiDoProduto\n").
    ui::DataSource* Aud_ItensSaiDoProduto(const QString& codProduto, const QString& ordem);
    // Inventory items (default order A.CODIGOESTQ); failures shown, then
    // raised: "erro rotina dmarquivos::Aud_MovInventProd: " + message.
    ui::DataSource* Aud_MovInventProd(const QString& codProduto, const QString& ordem);
    // Every entry item with its note and product (default order
    // C.DESCRICAO; "erro rotina dmarquivos::AudCsItemEntTodos: \n").
    ui::DataSource* AudCsItemEntTodos(const QString& ordem);

    // ------------------------------------ UFs, distances, municipalities
    ui::DataSource* Aud_MunicDistAlfa(const QString& ordem);
    ui::DataSource* Aud_MunicDistAlfa2(const QString& ordem);
    // Emitter places of the entry notes, per itinerary of their UF, that
    // AA_018DISTA_MUN_ALFA lacks.
    ui::DataSource* Aud_MunicOrigensDist(const QString& ordem);
    // Emitter places of the entry notes that AUD_120_DISTA lacks (compared
    // upper-cased), with the number of notes from each and the largest route
    // hours of its UF.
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

    // ============ note editors and product register: readers, listings,
    // ============ product lookups, inventories, note items, settlement
    // A code enters SQL as a validated whole number (a payment or receipt
    // form's code, which is text, as a bound text); an empty code, key or
    // date is refused before any SQL is sent, except by the five readers.
    //
    // Readers: the row of that CODIGO in the record (flag set); the cleared
    // record when there is none or when the code is empty (no SQL then).
    TInfFormaPgto Aud_ObtemFormaPagto(const QString& codigo);
    TInfFormaRcto Aud_ObtemFormaRecto(const QString& codigo);
    TInfAudEmitDest Aud_ObtemCadAudEmitDest(const QString& codigo);
    // The note with its sender (REMETENTE) read into Remetente.
    TInfCadNotaEnt Aud_ObtemCadNotaEnt(const QString& codigo);
    TInfCadNotaSai Aud_ObtemCadNotaSai(const QString& codigo);
    // Products with their sub-sub-group, subgroup and group descriptions;
    // with somenteSemGrupos only those whose sub-sub-group is missing.
    // Default order A.DESCRICAO.
    ui::DataSource* Aud_ProdsSemGrupos(bool somenteSemGrupos, const QString& ordem);
    // The PARAMETROS rows, by GRUPO unless an order is given.
    ui::DataSource* CsParamsNovoFormato(const QString& ordem);

    // Entry items marked not to be anticipated (the mark in either case),
    // with note and product; default order A.CODIGO.
    ui::DataSource* CsItensEntradasNaoAntecipa(const QString& ordem);
    // One entry note with every column of its own and of its sender.
    ui::DataSource* CsNotasEntTodosDados(const QString& codigoNota);
    // Entry items with a base reduction (PREDBC not 0 and not null), with
    // note, product and sender; default order A.CODIGONOTA, A.CODIGO.
    ui::DataSource* AntItensNotasComRedBc(const QString& ordem);
    // The entry items of one product with the taxation row in force at
    // their estimated entry day (none without a route).
    ui::DataSource* ItensEntSemCodProdTribProd(const QString& codProduto);

    // Inventory headers; the lines of one inventory with their product
    // (default order A.CODIGO); the staging rows of an inventory import
    // with the register's product of their code (default order A.CODIGO).
    ui::DataSource* AudCadEstoques();
    ui::DataSource* AudEstoqueInicial(const QString& codigoEstoque, const QString& ordem);
    ui::DataSource* AudItensEstoqueTmp(const QString& ordem);
    // CODIGO of a product of that description and unit (an empty or blank
    // unit matches only a product without unit); 0 when there is none.
    int ProdutoCadastrado(const QString& descricao, const QString& unidade);
    // The product with its taxation rows (by start of validity); the
    // cleared record when there is none.
    TInfCadProd PegaDadosDoProduto(const QString& codigo);
    TInfCadProd PegaDadosDoProdutoPelaDescricao(const QString& descricao);
    // The product's taxation row in force on the date (dd/mm/yyyy), both
    // ends included and an open end never ending; of overlapping rows the
    // one that started last. The cleared record when none is in force.
    TInfProdTrib PegaDadosTribProduto(const QString& codigo, const QString& data);
    // The items of one entry note (default order A.CODIGO) or exit note
    // (default order A.NUMORDEMITEM, as text) with their product and the
    // taxation row they name.
    ui::DataSource* AbreCsProdsNotaEnt(const QString& codigoNota, const QString& ordem);
    ui::DataSource* AbreCsProdsNotaSai(const QString& codigoNota, const QString& ordem);

    // Payment and receipt forms; cash payments (receipts) and installments
    // of one note.
    ui::DataSource* AudFormasPgtos(const QString& ordem);
    ui::DataSource* AudFormasRectos(const QString& ordem);
    ui::DataSource* AudNotasEntPgtos(const QString& codigoNota, const QString& ordem);
    ui::DataSource* AudNotasSaiRctos(const QString& codigoNota, const QString& ordem);
    ui::DataSource* AudNotaEntParcel(const QString& codigoNota, const QString& ordem);
    ui::DataSource* AudNotaSaiParcel(const QString& codigoNota, const QString& ordem);
    // One row per note (and per note code of orphan settlements): total,
    // installments, cash and DIFERENCA = installments + cash - total; with
    // somentePendentes only those whose DIFERENCA is not 0. Ordered by
    // CODIGONOTA.
    ui::DataSource* AudNotasEntSemPgtos(bool somentePendentes);
    ui::DataSource* AudNotasSaiSemRctos(bool somentePendentes, const QString& ordem);
    // Total, products, cash and installments of one note (0 where missing).
    TInfTotNota ApuraDiferencasNotaEnt(const QString& codigoNota);
    TInfTotNota ApuraDiferencasNotaSai(const QString& codigoNota);
    // Every installment of the entry notes with its note and supplier.
    ui::DataSource* AudCsDuplicatas(const QString& ordem);
    ui::DataSource* AudPgtosDp(const QString& codigoPgto, const QString& ordem);
    // Surcharges, discounts and forms of one installment payment.
    ui::DataSource* AudAcrescimosPgtoDp(const QString& codigoPgto, const QString& ordem);
    ui::DataSource* AudDescontosPgtoDp(const QString& codigoPgto, const QString& ordem);
    ui::DataSource* AudFormasPgtoDp(const QString& codigoPgto, const QString& ordem);
    // Document types: groups; subgroups of a group (every one for an empty
    // code); items of a subgroup (every one for an empty code).
    ui::DataSource* AaTipoDocGrupo(const QString& ordem);
    ui::DataSource* AaTipoDocSubGrupos(const QString& codigoGrupo, const QString& ordem);
    ui::DataSource* AaTipoDocItens(const QString& codigoSubGrupo, const QString& ordem);
    // Every cash payment and every installment of the entry notes; every
    // installment payment (or the one of codigoPgto) with the totals of its
    // surcharges, discounts and forms.
    ui::DataSource* AudPgtoAvistaNotEnt(const QString& ordem);
    ui::DataSource* AudParcelNotEnt(const QString& ordem);
    ui::DataSource* AudPgtoPrincParcelNotEnt(const QString& codigoPgto, const QString& ordem);
    // The payments of one installment, in key order, with the same totals
    // and the columns CODIGO (the payment's key) and CODIGOPARCEL.
    ui::DataSource* AudPgtosDuplicata(const QString& codigoParcela, const QString& ordem);

    // ------------------------- documents of a day and their totals
    // Entry notes count on their confirmed entry date (DATAENT_CONFIRM) at
    // every level, so a year is the sum of its months and days and a day the
    // sum of its notes; exit notes on DATAEMISSAO; ECF coupons on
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
    // MES); the DAEs it leaves out for want of a month are named in a notice
    // (DaesSemMesNaCompetencia).
    ui::DataSource* AudTesteNovoResAntParcial(const QString& receitas, const QString& inscricao,
                                              const QString& codEstab, const QString& ano, bool compensa,
                                              const QString& formaCalc, const QString& ordem);
    // DAE keys and competences of the year, taxpayer and revenue codes whose
    // competence month is no number from 1 to 12 (RES_ANTEC_PARCIAL leaves
    // them out), as "DAE <CODIGO>: competência '<COMPETENCIA>'", by key.
    QStringList DaesSemMesNaCompetencia(const QString& receitas, const QString& inscricao, const QString& ano);

    // ------------------------- monthly summaries of partial anticipation
    // One rule for every figure of a month (Tdmarquivos_ResAntecParcial.cpp):
    // the items' due in the named calculation form, capped at the month's
    // limits when they add up to more than 0, reduced by the month's
    // reductions (0 to 100 %) to the cent, less payments, DE and AI/NF, less
    // other abatements; a year is the sum of its months. Everything of the
    // establishment only (the monthly limits, which have no establishment,
    // company-wide). An empty revenue-code list, an empty period (when every
    // year is asked) or a missing inscrição, establishment or form is
    // refused before any SQL. The column names are those of
    // ColunasResumoAntParc.h.
    //
    // Appends the monthly summary for the options' inscrição, establishment
    // and calculation form; the options' year only narrows the registers'
    // documents and abatements (the caller filters the rows).
    void CmdSqlResumoAntParc(QStringList& lista, TBaseOpcRelAnt opcoes);
    // The monthly summary, of the options' year ("0" or empty: every year)
    // by ANO, MES; SQL text kept in TextosSql/AntecParcResumo_3.txt once it
    // opened. Warns when a revenue code is in both anticipation lists.
    ui::DataSource* AntecParcResumo_3(TBaseOpcRelAnt opcoes);
    // The monthly rows of the yearly formula (CmdSqlResumoAntParcAnual) for
    // one year (required) and the calculation form given as text; the number
    // form is not read. SQL text in TextosSql/AntecParcResumo_2.txt.
    ui::DataSource* AntecParcResumo_2(const QString& inscricao, const QString& codEstab, const QString& ano,
                                      int forma, const QString& formaCalc);
    // The monthly rows of the yearly totals (the list is cleared first):
    // ANO, MES, ANT_DEVIDA, LIMITE_MENSAL, ANT_DEVIDA_2 (after the limit),
    // PERCENT_REDUC, ANT_RECOLHER (after the reduction), VALOR_PRINC,
    // A_RECOLHER, VLR_DEN_EXP, VLR_AI_NF, PERCENT_REDUC_2, A_RECOLHER_2
    // (after DE and AI/NF), VLR_RED_OUTROS, A_RECOLHER_3 (after everything),
    // JUROS, ACRES_MORATORIOS, MULTA, VALOR_TOTAL_RECOLHIDO; of the year, or
    // of the period's years when the year is empty.
    void CmdSqlResumoAntParcAnual(QStringList& lista, const QString& inscricao, const QString& codEstab,
                                  const QString& ano, const QString& formaCalc);
    // ANO and A_RECOLHER_ANO (the sum of the year's A_RECOLHER_3) by year;
    // the fourth and fifth arguments are not read. SQL text in
    // TextosSql/ResumoAnualAntecParc.txt.
    ui::DataSource* ResumoAnualAntecParc(const QString& inscricao, const QString& codEstab, const QString& ano,
                                         const QString&, int, const QString& formaCalc);
    // The DAE register of the current inscrição with revenue and agent
    // descriptions: a year keeps its competence year and the DAEs without
    // competence; filtro 0 all, 1 accepted, another value not accepted.
    // SQL text in tmp/Aud_CadDaes.txt before the query opens.
    ui::DataSource* Aud_CadDaes(const QString& ano, const QString& ordem, int filtro);
    // The payments of partial anticipation of the current establishment:
    // DAEs of its inscrição and GNREs of the establishment under a partial
    // code (of the year, or of the period's years), and the anticipation
    // screens' DAE and GNRE lines of the partial kind; a month narrows every
    // origin. CONTADO marks the rows the monthly summary counts (a DAE
    // not accepted is listed with 0). SQL text in
    // TextosSql/DaesAntecParcialMes.txt before the query opens.
    ui::DataSource* DaesAntecParcialMes(const QString& ano, const QString& mes, const QString& ordem);
    // Its statement without the order, for statements that read it.
    void CmdSqlDaesAntecParcialMes(QStringList& lista, const QString& ano, const QString& mes);

    // ------------------------------------ per-item anticipation lists
    // Every member works on the current establishment. Year: digits, or
    // empty for no year condition; month: 1 to 12 for a month condition,
    // empty or another number for none (a text that is no number fails);
    // order: empty for the member's default order, else column names of the
    // result. Failures: "ERRO Tdmarquivos::<member>\n " ("\n" for the two
    // total lists) + message, shown with the SQL lines, then raised.
    //
    // CAL_ANTEC_PARCIAL in form 1 (rate difference) and 2 (debit minus
    // credit), by year and month of C_DATABASE_ANTP.
    ui::DataSource* AuditCsAntecipTribParcial_1(const QString& ano, const QString& mes, const QString& ordem);
    ui::DataSource* AuditCsAntecipTribParcial_2(const QString& ano, const QString& mes, const QString& ordem);
    // CAL_ANTEC_PARCIAL_2 of the year (required), forms 1 and 2, with the
    // start date of the emission-date base bound as a date (NULL while the
    // setting holds none).
    ui::DataSource* CsAntParcial_1_2(const QString& ano, const QString& mes, const QString& ordem);
    ui::DataSource* CsAntParcial_2_2(const QString& ano, const QString& mes, const QString& ordem);
    // CAL_ANTEC_TOTAL: the grid's column list by base date (its SQL saved as
    // TextosSql/AntTotCalcPorItem.txt once it opened), or every column by
    // emission date.
    ui::DataSource* AuditCsAntecipTribTotal(const QString& ano, const QString& mes, const QString& ordem);
    ui::DataSource* AuditCsAntecipTribTotal_2(const QString& ano, const QString& mes, const QString& ordem);
    // The calculation memory of one item (its code, digits): the item's row
    // of the procedure with the memory's columns, none when the procedure
    // does not take the item. The total memory passes the year to the
    // procedure (1 when empty); the partial ones ignore it. Form 1 ends with
    // the adopted credit rate (C_ALIQCRED_ADOTAD0).
    ui::DataSource* MemoriaCalculoAntecTotal(const QString& item, const QString& ano);
    ui::DataSource* MemoriaCalculoAntecParcial_1(const QString& item, const QString& ano);
    ui::DataSource* MemoriaCalculoAntecParcial_2(const QString& item, const QString& ano);

    // ---------------------------- monthly total-anticipation summary
    // One row per year and month with activity, ANO a number and MES "01" to
    // "12"; the rule of every figure is written at the head of
    // Tdmarquivos_ResAntecTotal.cpp. A year "0" or empty means every year.
    // An empty total revenue-code list or period-years text is refused with
    // a message naming the setting before any SQL; a revenue code in both
    // lists is warned of (consulta::AvisaReceitasNasDuasListas).
    //
    // Columns ANO, MES, C_ANT_RECOLHER, ICMS_RETIDO, VALOR_PRINC,
    // VALOR_A_RECOLHER, A_RECOLHER, VLR_DEN_EXP, VLR_AI_NF, A_RECOLHER_2,
    // VLR_RED_OUTROS, JUROS, ACRES_MORATORIOS, MULTA, VALOR_TOTAL_RECOLHIDO,
    // A_RECOLHER_3; DAE and GNRE registers of the service's period years
    // only. SQL saved as TextosSql/AntTotalResumoSQL.txt before the open.
    ui::DataSource* AntecTotalResumo(const QString& inscricao, const QString& codEstab, const QString& ano,
                                     bool mantemNegativos);
    // The same months under the names ANTOT_CALCULADA and A_RECOLHER_COMP,
    // with A_RECOLHER_3 after VLR_RED_OUTROS, documents of every year, for
    // the current inscrição; written into lista (cleared first) and saved as
    // TextosSql/CmdSqlResumoAntTotal.txt; nothing runs. Its failures pass on.
    void CmdSqlResumoAntTotal(QStringList& lista, const QString& codEstab, const QString& ano, bool mantemNegativos);
    // ANO and A_RECOLHER_ANO, the sum of the year's A_RECOLHER_3, for the period's years
    // (the year asked for when one is given), as the partial totals.
    ui::DataSource* ResumoAnualAntecTotal(const QString& codEstab, const QString& ano, bool mantemNegativos);
    // The retention register (AUD130_CAD_AT_RET) is the company's and is
    // deducted once, in the summaries of the establishment the current
    // service names. For any other establishment that has some to deduct:
    // "retenções da empresa abatidas no estabelecimento N"; empty otherwise.
    QString NotaRetencoesEmpresa(const QString& codEstab);
    // CmdSqlResumoAntTotal for the options' establishment, year and
    // keep-negatives flag, rows of the service's period years only.
    ui::DataSource* AntecTotalResumo_2(TOpcRelAntTotal opcoes);
    // The payment documents of total anticipation of the current
    // establishment (DAEs of its inscrição, its GNREs, its screen lines of
    // the total kind) of the year (else the service's period years for the
    // registers, every year for the screen lines) and month given; CONTADO 1
    // marks the rows the summary counts in VALOR_PRINC. Screen lines carry no
    // revenue code. SQL saved as TextosSql/DaesAntecTOTALMes.txt before the
    // open; default order COMPETENCIA, CODRECEITA.
    ui::DataSource* DaesAntecTotalMes(const QString& ano, const QString& mes, const QString& ordem);
    // Its statement without the order, for statements that read it.
    void CmdSqlDaesAntecTotalMes(QStringList& lista, const QString& ano, const QString& mes);
    // What the summary deducts as retained, one row each (ORIGEM "ITEM" or
    // "CADASTRO"): the establishment's items with ST ICMS not paid at source
    // by their base date, with VICMSST, VICMSSTRET, VICMSSTDEST and their
    // VRET_ADMITIDA, and the retention register's rows of kind A1 (their
    // value in VRET_ADMITIDA); of the year and month given (either empty:
    // no condition on it). Default order ANO, MES, items first, CODIGO.
    ui::DataSource* RetidosAntecTotalMes(const QString& ano, const QString& mes, const QString& ordem);

    // ---------------------------------- anticipation checks and registers
    // Entry items from other states by kind: 0 all, 1 total, 2 partial (as
    // the anticipation procedures take them), 3 marked not to anticipate, 4
    // with an admitted retention, 5 paid at source, 6 partial and not
    // defined; another kind lists all. Default order A.CODPRODSERV.
    ui::DataSource* AudTestaRegsAntecip(int tipo, const QString& ordem);
    // The monthly limits (default order ANO,MES).
    ui::DataSource* AbreLimitesMensaisAntecip(const QString& ordem);
    // The limit rows the partial summary adds up for a month: of the year
    // and month given (either empty: no condition on it), every row of the
    // company (the table has no establishment). Default order ANO, MES,
    // CODIGO.
    ui::DataSource* LimitesMensaisAntParcMes(const QString& ano, const QString& mes, const QString& ordem);
    // Registered emitters whose imported NF-e emitter data carry an IEST.
    ui::DataSource* AudEmitDestComIEST_Qz(const QString& ordem);
    // Tax-situation periods of one emitter (digits), of all when empty.
    ui::DataSource* AudCsSitTribEmitDest(const QString& emitente, const QString& ordem);
    // Per year, the anticipation due (C_ICMS_APAGAR of the procedure, by the
    // year its summary places it in) against the DAE principal paid under
    // the kind's revenue codes in the audited year: ANO, APAGAR, PAGO,
    // DIFERENCA. An empty code list is refused before any SQL runs.
    ui::DataSource* Zuf_TotArredAntecTotal();
    ui::DataSource* Zuf_TotArredAntecParcial();
    // The ZUF DAEs of total anticipation of the audited year.
    ui::DataSource* Zuf_DaesArredAntecTotal();
    // Per inscrição, year and month with activity: INSCRICAO, ANO, MES,
    // ICMS_ANTEC_APAGAR (what the month's item list sums: C_ICMS_APAGAR2 of
    // the total procedure by base date; C_ICMS_APAGAR of the partial one in
    // the calculation form given, 1 or 2, by its base date), DAES_PAGOS (the
    // principal of the month's payment documents that the summary counts, of
    // the service's period years) and DIFERENCA, due less paid. Ordered by
    // ANO, MES. The revenue codes are required as the DAE lists require them.
    ui::DataSource* ApagarDaesAntecTotalMes();
    ui::DataSource* ApagarDaesAntecParcialMes(int forma);
    // The service orders of the audited taxpayer with its recorded data.
    ui::DataSource* Os_OsContribAtual();

    // ------------------------------- estimated and confirmed entry dates
    // Every entry note with its estimated entry date (emission date plus the
    // whole days of its route's hours; none without a route), its confirmed
    // date and its route; with somenteDivergentes only the notes whose two
    // dates are not both present and equal. Default order CODIGO.
    ui::DataSource* DtaConfirmDivergDtaEstim(bool somenteDivergentes, const QString& ordem);
    // Copies DATAENT_ESTIM into DATAENT_CONFIRM of the notes (CODIGO) of the
    // dataset's rows, in one transaction of its own: a row without an
    // estimated date is skipped (the note keeps its confirmed date) and a
    // note whose confirmed date already agrees is not written. Dependency 1
    // is marked current in that same transaction, so only with the writes. Returns the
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

    // ------------------------------------------------ ICMS apportionment
    // Arguments are texts of digits; an empty one adds no condition, an
    // order text replaces the default order. Failures show "ERRO
    // Tdmarquivos::<op> \n " + message with the SQL lines and raise
    // "erro rotina Tdmarquivos::<op>: \n" + message. Values are bound.
    ui::DataSource* AudCsCategApuraIcms(const QString& ordem);
    // Assessment entries of the current establishment (the third argument is
    // not used) with DEBITOS, CREDITOS and REDUCAO_SALDO by category.
    ui::DataSource* AudCsLancApuraIcms(const QString& ano, const QString& mes, const QString& estab,
                                       const QString& ordem);
    // Totals by level: entries (AUD_ITENS_ENTRADAS, dated by the confirmed
    // entry date) and exits (dated by the note's emission date). The entry
    // views that narrow to a year or month also give, in semData, how many
    // entry notes of the establishment (every one when none is given) lack
    // the confirmed entry date and so fall out of every month.
    ui::DataSource* AudApuracaoIcmsTodosEstab(const QString& ordem);
    ui::DataSource* AudApuracaoIcmsSaiTodosEstab(const QString& ordem);
    ui::DataSource* AudApuracaoIcmsEstab(const QString& estab, const QString& ordem);
    ui::DataSource* AudApuracaoIcmsSaiEstab(const QString& estab, const QString& ordem);
    ui::DataSource* AudApuracaoIcmsEstabAno(const QString& ano, const QString& estab, const QString& ordem,
                                            int* semData = nullptr);
    ui::DataSource* AudApuracaoIcmsSaiEstabAno(const QString& ano, const QString& estab, const QString& ordem);
    ui::DataSource* AudApuracaoIcmsEstabAnoMes(const QString& ano, const QString& mes, const QString& estab,
                                               const QString& ordem, int* semData = nullptr);
    ui::DataSource* AudApuracaoIcmsSaiEstabAnoMes(const QString& ano, const QString& mes, const QString& estab,
                                                  const QString& ordem);
    // The items of one month (and CFOP when given).
    ui::DataSource* AudApuracaoIcmsRegs(const QString& cfop, const QString& ano, const QString& mes,
                                        const QString& estab, const QString& ordem, int* semData = nullptr);
    ui::DataSource* AudApuracaoIcmsSaiRegs(const QString& cfop, const QString& ano, const QString& mes,
                                           const QString& estab, const QString& ordem);
    // Month totals by CFOP for the assessment: establishment and year are
    // required (a message before any SQL otherwise), the month optional; the
    // order is fixed (the order argument is not used).
    ui::DataSource* AudApuracaoIcmsEntradas(const QString& ano, const QString& mes, const QString& estab,
                                            const QString& ordem, int* semData = nullptr);
    ui::DataSource* AudApuracaoIcmsSaidas(const QString& ano, const QString& mes, const QString& estab,
                                          const QString& ordem);
    // Entry notes of the establishment (every one when empty) without a
    // confirmed entry date.
    int QteNotasEntSemDataEntConfirm(const QString& estab);

    // -------------------------------------------- previous ICMS balance
    // Every figure covers the current establishment only. The exercise's
    // initial credit balance is the AA003_CONFIG row "SALDO CREDOR INICIAL
    // ICMS", the one store of it: read in its stored form with a decimal
    // point (Rotinasgerais::LeValorGravado; empty counts as 0; another text
    // stops with a message naming the row); it enters the balance brought
    // into the exercise's start month.
    // The configured balance; none without the row.
    std::optional<fb::Decimal> SaldoCredorInicialIcms();
    // Writes the balance into the row (made when missing), in one unit.
    void GravaSaldoCredorInicialIcms(const fb::Decimal& valor);
    // Monthly summary of the movements before the month (ANO, MES,
    // SDO_CRE_INI, CRE_ENT, DEB_SAI, SDO1, CRE_APU, DEB_APU, SDO2, RED_APU,
    // SDO3), in month order; the initial balance counts when the start month
    // is the month given or an earlier one.
    ui::DataSource* CsApuracaoSaldoIcmsAnterior(const QString& ano, const QString& mes);
    // The balance brought into the month, walked over the summary by the
    // rule of AUD_APU_ICMS.
    double ApuraSaldoIcmsAnterior(const QString& ano, const QString& mes);
    // Every month of AUD_APU_ICMS with ANOMES first.
    ui::DataSource* CsApuracaoSaldoIcmsAnterior2(const QString& ano, const QString& mes);
    // SDO3 of the last procedure month before the month; 0 when none or
    // negative.
    double UltimoSaldoIcmsAnterior(const QString& ano, const QString& mes);
    // AA003_CONFIG rows of the group (every row when negative), by NOME.
    ui::DataSource* CsConfiguracoes(int controle);

    // ------------------------------ entry checks and CFOP conversion
    ui::DataSource* AudNotasEntSemDataEntConfim(const QString& ordem);
    bool ExisteAudNotasEntSemDataEntConfim();
    ui::DataSource* AudItensEntSemCredAdmitido(bool somenteVazios, const QString& ordem);
    ui::DataSource* AudItensEntSemCfopConvertido(const QString& ordem);
    // The conversion pairs with both descriptions; the filter's columns must
    // be columns of the result.
    ui::DataSource* Aud_CsConverteCfop(const QString& ordem, TInfFiltro filtro);
    // Refills ListaConverteCfop ("origin=destination", by origin, then
    // destination) and rewrites TextosSql/ListaConverteCfop.txt. The new list
    // is built aside and replaces the old one whole only once every row was
    // read; origins with several destinations are reported (the first
    // destination converts). A file that cannot be written is reported after
    // the list was replaced. Returns the number of lines.
    int CarregaListaConverteCfop();
    // Origins of the last load that have several destinations, each as
    // "origin=destination1, destination2".
    QStringList CfopsOrigemAmbiguos() const { return cfopsAmbiguos_; }
    bool ExisteCfopOrigemCfopDestino(int origem, int destino);

    // ------------------- distances, confirmed entry dates, item completion
    // The three steps that follow every transfer of entry notes. Each runs
    // in one unit of work: tr when given (the caller commits or rolls back),
    // otherwise a transaction of its own, committed at the end and rolled
    // back on failure, so a failure leaves notes, distances and dependency
    // flags as they were. Reads run in the same unit, so the caller's rows
    // not yet committed take part. A failure shows "ERRO ROTINA
    // Tdmarquivos::<step>: " + message with the last command built and
    // raises "erro rotina Tdmarquivos::<step>: " + message.
    //
    // Places are compared with the distance table upper-cased on both sides,
    // so a place stored in another letter case is one place.
    //
    // One distance row per emitter place of the entry notes that has none:
    // origin upper-cased, destination the current establishment's UF and
    // municipality upper-cased, itinerary 1, and the hours of the route of
    // itinerary 1 from the place's UF to the establishment's UF. The empty
    // place (notes whose sender is unknown or has no address) is skipped; a
    // place without UF or municipality, or whose UF has no such route, is
    // left out, the others written, and the left-out places are shown in one
    // warning and returned ("UF / MUNICIPIO - reason"). Then dependency 1.
    QStringList MontaDistancias(fb::Transaction* tr = nullptr);
    // The distance row a note of the sender remetente takes, in tr: the one
    // the two steps below would give it (the lowest code of those matching
    // the sender's place), the row first added as MontaDistancias adds it
    // when the place has none and a route reaches the establishment.
    // Nothing when the place would get no row, or the establishment has no
    // UF or municipality (MontaDistancias reports both). So a note written
    // with it carries its code and its date from the start, and the steps
    // have nothing of it left to write.
    struct RotaDoLocal {
        qint64 codigo = 0;
        qint64 horas = 0;  // TEMPO_PERCURSO
    };
    std::optional<RotaDoLocal> RotaDoRemetente(const QString& remetente, fb::Transaction& tr);
    // Sets CODDISTA of every note of a place that has a group of notes
    // without a code, to the code of the place's distance row (the lowest
    // when there are several). A place no distance row matches keeps its
    // notes as they are; such places are shown in one warning and returned
    // ("UF / MUNICIPIO"). Then dependencies 1 and 2.
    QStringList AtribuiCodDistNotasEnt(fb::Transaction* tr = nullptr);
    // What a stale dependency (1 to 5) still lacks, one line per group of
    // missing rows, naming the table and the rows: for 1 and 2 the emitter
    // places of the entry notes that have no row in AUD_120_DISTA or notes
    // without CODDISTA (with the missing route of AA_011DISTA_UF towards the
    // establishment's UF); for 3 the products whose entry items have no
    // AUD_11_CADPRODTRIB row; for 4 and 5 the notes and items with the
    // column empty. Empty when nothing is missing. Failures as the steps
    // above ("Tdmarquivos::FaltasDependencia").
    QStringList FaltasDependencia(int codigo);
    // Whether dependency codigo (1 to 3) stands: its mark says so, or the
    // mark says it is stale but nothing is missing (FaltasDependencia is
    // empty), and then the mark is set (in tr when given, else committed).
    // The marks are cleared by the audit triggers on every write to the
    // tables the dependency reads, also when the write left it whole.
    bool ConfirmaDependencia(int codigo, fb::Transaction* tr = nullptr);
    // Fills every empty DATAENT_CONFIRM (every establishment) with the
    // estimated entry date of the note's route; a note without a route, or
    // without an emission date, stays empty. Returns the notes written.
    int AtribuiDataEntConfirm(fb::Transaction* tr = nullptr);
    // Notes grouped by sender's END_UF, END_MUNICIPIO and CODDISTA, each
    // group with the distance rows of its place compared upper-cased
    // (COD_EM_DISTA, ORIG_UF, ORIG_MUNIC); somenteSemCodigo keeps the groups
    // without a code. Failures: "ERRO
    // Tdmarquivos::AudCsNotasEntAgrupSemCodDist\n " + message, shown and
    // raised.
    ui::DataSource* AudCsNotasEntAgrupSemCodDist(bool somenteSemCodigo);
    // The notes of one emitter place, compared exactly, with the distance
    // row of that exact place; default order CODIGO. Failures: "ERRO
    // Tdmarquivos::AudNotasEntOrigemUfMunic\n " + message.
    ui::DataSource* AudNotasEntOrigemUfMunic(const QString& uf, const QString& municipio, const QString& ordem);

    // Per-item completion, one command each over every entry item, in tr when
    // given, otherwise committed at once; a failure shows "ERRO ROTINA
    // Tdmarquivos::EnviaComandoDb: \n" + message with the command and raises
    // that text.
    // Every item whose note exists takes the note's DATAENT_CONFIRM.
    void AtribuiDataEntConfirmItens(fb::Transaction* tr = nullptr);
    void PassaDataEntConfirmItens(fb::Transaction* tr = nullptr) { AtribuiDataEntConfirmItens(tr); }
    // VLRCRED_ADMITIDO = CREDICMS_VLR where VLRCRED_ADMITIDO is empty: a
    // credit the auditor admitted stays.
    void AtribuiVlrCredAdmitido(fb::Transaction* tr = nullptr);
    void AtribuiCredAdmitidoItens(fb::Transaction* tr = nullptr) { AtribuiVlrCredAdmitido(tr); }
    // DATABASE_ANTEC = DATAEMI where DATABASE_ANTEC is empty.
    void AtribuiDataBaseAntec(fb::Transaction* tr = nullptr);

    // ------------------------------------------------ table maintenance
    // Empties a table of the audit database and, when its generator
    // GEN_<tabela> exists, sets it back to 0, so the next key is 1 again.
    // Both run in the caller's transaction tr, which commits or rolls back
    // the two together; nothing is committed here. Without tr, both run in a
    // transaction of their own, committed when both succeeded. A name that is
    // no table of the database is refused before any statement. Failures
    // raise "ERRO ROTINA Tdmarquivos::ApagaRegistrosTabela:\n " + message,
    // without the message window.
    void ApagaRegistrosTabela(const QString& tabela, fb::Transaction* tr = nullptr);
    // Sets the generators of the eight company MVA tables (validity periods
    // to rate sets) to their tables' highest CODIGO, 0 for an empty table,
    // then shows "operação bem sucedida". All eight or none: in tr when given
    // (the caller commits), otherwise in a transaction of its own. A failure
    // is shown with "ERRO ROTINA Tdmarquivos::AcertaGeneratorsMvaEmpresa: " +
    // message and the failing statement in the message window and raised with
    // that text; no message of success follows.
    void AcertaGeneratorsMvaEmpresa(fb::Transaction* tr = nullptr);
    // The eight company MVA tables in the order their generators are set.
    static const QStringList& TabelasMvaEmpresa();

    // True when an entry note carries the access key. Failures: "erro rotina
    // dmarquivos::NotaEntJaTranspXml: " + message, shown and raised.
    bool NotaEntJaTranspXml(const QString& chave);
    // The statement of NotaEntJaTranspXml for a run that asks for many keys:
    // the CHAVE_NFE of the entry notes that carry one of `chaves` access keys,
    // given as that many parameters; prepared once on the module's connection.
    std::unique_ptr<fb::Query> PreparaNotaEntJaTranspXml(int chaves = 1);
    // The number of rows of a table or view of the audit database; a name
    // that is none is refused before any SQL ("tabela inexistente: " and
    // the name). Failures reach the caller unchanged, without a window.
    int ContaRegistros(const QString& tabela);

    // --------------------------------------------------------- cash books
    // The three cash models over their procedures AUD_CAIXA_M1/M2/M3. Model
    // 1's procedure takes the establishment, the year and the balance it
    // starts from (a text typed with a decimal comma, read with the strict
    // amount check; empty for none), bound as values; every view of model 1
    // passes them, so a row shows the same SALDO in every view. Totals:
    // TOT_RECEB, TOT_PAGAM and SALDO (their net). A year, month or date that
    // must be given and is empty or no date stops with a message before any
    // SQL. Failures show "ERRO Tdmarquivos::<op>\n " + message with the SQL
    // lines and raise "erro rotina Tdmarquivos::<op>: " + message.
    //
    // Model 2 dates an entry note without a route nowhere: the views of
    // model 2 narrowed to a year, month or day give in
    // semData, when asked, how many such rows the model has and their totals.
    struct CaixaSemData {
        int Qtde = 0;
        fb::Decimal Recebimentos{0, -2};
        fb::Decimal Pagamentos{0, -2};
    };
    ui::DataSource* AudCsCaixaProcM1(const QString& estab, const QString& ano, const QString& sdoAnt);
    ui::DataSource* AudCsCaixaProcM2(const QString& estab, const QString& ano, const QString& sdoAnt,
                                     CaixaSemData* semData = nullptr);
    ui::DataSource* AudCsCaixaProcM3(const QString& estab, const QString& ano, const QString& sdoAnt);
    ui::DataSource* AudCsCaixaProcTotAnoM1(const QString& estab, const QString& ano, double sdoAnt);
    ui::DataSource* AudCsCaixaProcTotAnoM2(const QString& estab);
    ui::DataSource* AudCsCaixaProcTotAnoM3(const QString& estab);
    ui::DataSource* AudCsCaixaProcTotMesM1(const QString& estab, const QString& ano, const QString& sdoAnt);
    ui::DataSource* AudCsCaixaProcTotMesM2(const QString& estab, const QString& ano, CaixaSemData* semData = nullptr);
    ui::DataSource* AudCsCaixaProcTotMesM3(const QString& estab, const QString& ano);
    // The balance brought into the year: the months before it walked in
    // order, a month that ends negative passing 0 to the next.
    double AudSdoAntCaixaProcTotMesM1(const QString& estab, const QString& ano, const QString& sdoAnt);
    double AudSdoAntCaixaProcTotMesM2(const QString& estab, const QString& ano);
    double AudSdoAntCaixaProcTotMesM3(const QString& estab, const QString& ano);
    ui::DataSource* AudCsCaixaProcTotDiaM1(const QString& ano, const QString& mes, const QString& estab = QString(),
                                           const QString& sdoAnt = QString());
    ui::DataSource* AudCsCaixaProcTotDiaM2(const QString& ano, const QString& mes, CaixaSemData* semData = nullptr);
    ui::DataSource* AudCsCaixaProcTotDiaM3(const QString& ano, const QString& mes);
    ui::DataSource* AudCsCaixaProcDetMesM1(const QString& ano, const QString& mes, const QString& estab = QString(),
                                           const QString& sdoAnt = QString());
    ui::DataSource* AudCsCaixaProcDetMesM2(const QString& ano, const QString& mes, CaixaSemData* semData = nullptr);
    ui::DataSource* AudCsCaixaProcDetMesM3(const QString& ano, const QString& mes);
    // The rows of one day (dd/mm/yyyy); model 1 with the year of that day.
    ui::DataSource* AudCsCaixaProcDetDiaM1(const QString& dia, const QString& estab = QString(),
                                           const QString& sdoAnt = QString());
    ui::DataSource* AudCsCaixaProcDetDiaM2(const QString& dia, CaixaSemData* semData = nullptr);
    ui::DataSource* AudCsCaixaProcDetDiaM3(const QString& dia);
    // Model 2's movement of every year, read from its sources, after the
    // audit's initial cash balance (SDO_INICIAL_CAIXA of group 4 of the
    // parameter list in memory, read with the strict amount check; no row
    // without the parameter) dated 1 January of the year; labelled "M2", no
    // running balance. Failures show and raise "erro rotina
    // Tdmarquivos::Aud_MovimCaixaAno: \n" + message.
    ui::DataSource* Aud_MovimCaixaAno(const QString& ano);
    // The cash movement of a period: the fiscal coupons of the ECF import as
    // receipts (a cancelled one is no sale; none while the import has not
    // created their table), every entry note as a payment on its estimated
    // arrival, every output note as a receipt and both registers; ANO, MES,
    // DATA, HIST, RECEBIMENTO, PAGAMENTO, ORIG_LANC, ORIG_REG by DATA, of
    // the year when one is given, otherwise of every year. An entry note
    // without a route has no date: with a year, semData (when asked) tells
    // how many such rows the movement leaves out and their totals.
    ui::DataSource* AudCsCaixa(const QString& ano, CaixaSemData* semData = nullptr);
    // The receipts and payments registers, by DATA and CODIGO; the monthly
    // sales by DATA unless a column order is given.
    ui::DataSource* AudCsCaixaRectos();
    ui::DataSource* AudCsCaixaPagtos();
    ui::DataSource* AudCsVendasMensais(const QString& ordem);
    // A ready-made SELECT text of the program's own.
    ui::DataSource* AbreComandoSqlGenerico(const QStringList& linhas);
    // The current establishment's audit period (the application module's).
    TDataPeriodo ObtemPeriodoEstab();

    // ---------------------------------------------- card sales (TEF)
    // Card sales against the documented sales: ECF (Z readings for years
    // and months, coupons for days; a cancelled coupon is no sale) and
    // output notes. DIFERENCA = TEF - (ECF + NF). Values are bound; a year,
    // month or day that must be given and is empty or no date stops with a
    // message before any SQL.
    ui::DataSource* Audit_CsTotAnuaisTef(const QString& ordem);
    ui::DataSource* Audit_CsTotMensaisTef(const QString& estab, const QString& ano, const QString& ordem);
    // The days of a month: card and note rows of the establishment given
    // (as the month it drills from), every coupon of the day.
    ui::DataSource* Audit_CsTotDiariosTef(const QString& estab, const QString& ano, const QString& mes,
                                          const QString& ordem);
    ui::DataSource* Audit_CsTefDoDia(const QString& estab, const QString& dia, const QString& ordem);
    // Every day of the audit database; with somenteOmissao only the days
    // whose card sales exceed the documented ones.
    ui::DataSource* Audit_ComparaDiarioTef(bool somenteOmissao, const QString& ordem);
    ui::DataSource* Audit_CsTef(const QString& ordem);
    // Card sales against the declared Simples Nacional sales (every
    // establishment); an empty declared amount counts as 0. ano 0: every
    // year.
    ui::DataSource* BatimentoTefSimplesNac(int ano, const QString& ordem);
    ui::DataSource* BatimentoAnualTefSimplesNac(const QString& ordem);

    // ------------------ AIDF, conversion history, product filter, DAEs
    ui::DataSource* AudAidfsCadContrib(const QString& inscricao, const QString& ordem);
    ui::DataSource* AudAidfsDocs(const QString& numeroAidf, const QString& ordem);
    bool AidfCadJaExiste(const QString& numeroAidf);
    ui::DataSource* AudHistoricoConvUnidProds(const QString& ordem);
    // The products of a list of codes separated by commas (blanks around a
    // code are ignored); anything but digits, or an empty list, is refused
    // before any SQL.
    ui::DataSource* AbreFiltraProdutos(const QString& codigos, const QString& ordem);
    ui::DataSource* DaesEmpAgrupaAno(const QString& anoIni, const QString& anoFim, const QString& ordem);

    // ---------------- imported notes to transfer, audit entry and output notes
    // The entry date a note transferred from its XML receives: its emission
    // date as it stands.
    QString DataEntradaNotaXml(const QString& emissao, const QString& ufEmitente);
    // Imported notes of the establishment (CNPJ, left-filled to 14 digits)
    // that no audit entry note carries yet by CODIGONFE: TPNF "1" of another
    // issuer (a null or empty issuer CNPJ is another's) or TPNF "0" issued by
    // the establishment; a year of emission narrows the list; only authorised
    // notes (SITUACAO AUTORIZADA) are listed. Default order A.CODIGONFE. An
    // empty CNPJ is refused before any SQL.
    ui::DataSource* AuditCsXmlEntNaoTranf2(const QString& cnpj, const QString& ano, const QString& ordem);
    // Imported output notes of the establishment that no audit output note
    // carries: TPNF "1" issued by the establishment, or TPNF "0" of another
    // issuer addressed to the establishment; otherwise as the entry list.
    ui::DataSource* AuditCsXmlSaiNaoTranf(const QString& cnpj, const QString& ano, const QString& ordem);
    // The notes of the same selections not authorised (cancelled, denied, not
    // authorised, without protocol), which no transfer takes; of another
    // issuer's entry notes only those addressed to the establishment. Columns
    // SITUACAO, CODIGONFE, CODIMPORTACAO, ID, MOD, SERIE, NNF, DEMI, TPNF, the
    // parties' CNPJ, CPF and name, TOT_VNF.
    ui::DataSource* AuditCsXmlEntNaoAutorizadas(const QString& cnpj, const QString& ano, const QString& ordem);
    ui::DataSource* AuditCsXmlSaiNaoAutorizadas(const QString& cnpj, const QString& ano, const QString& ordem);
    // The entry notes of AUD_NOTAS_ENTRADAS under plain names; each non-empty
    // argument narrows: establishment, year of the confirmed entry date, note
    // code. Default order V_CODIGOESTAB, V_DATAENT_CONFIRM.
    ui::DataSource* AuditCsNotasEnt2(const QString& codigo, const QString& estab, const QString& ano,
                                     const QString& ordem);
    // True when the audit holds no entry note; the pair is given back.
    bool NaoHaNotasEntradas();
    // The items of one entry note with their product (the product's NCM as
    // NCM1); an empty note code is refused before any SQL. Default order the
    // item key.
    ui::DataSource* AuditCsItensEnt(const QString& codigoNota, const QString& ordem);
    // Every column of VIEW_TABPRODS for the items of one imported note; an
    // empty key is refused before any SQL; no default order.
    ui::DataSource* AuditCsTranspItensXmlNfe(const QString& codigoNfe, const QString& ordem);
    // The statement of AuditCsTranspItensXmlNfe (no order) for a run that
    // reads the items of many notes: the items of `notas` imported notes
    // whose CODIGONFE are given as that many parameters, with the view's
    // columns named in `colunas` (every column when empty); prepared once on
    // the module's connection, forward only.
    std::unique_ptr<fb::Query> PreparaTranspItensXmlNfe(int notas = 1, const QStringList& colunas = {});
    // The same for notes whose CODIGONFE follow one another: the items of the
    // imported notes whose CODIGONFE lies between two parameters, the first
    // and the last.
    std::unique_ptr<fb::Query> PreparaTranspItensXmlNfeFaixa(const QStringList& colunas = {});
    // Audit output notes with their recipient; an establishment and a year of
    // emission narrow. Default order A.CODIGOESTAB, A.DATAEMISSAO.
    ui::DataSource* AuditCsNotasSai(const QString& estab, const QString& ano, const QString& ordem);
    ui::DataSource* AuditCsNotaSaiPeloCodigo(const QString& codigo);

    // ------------------------------------ parameter rows of the database
    // Each write goes by name through the list's writer in one transaction
    // (rolled back on failure: the table stays as it was); rows of names
    // the list does not carry stay. Failures: "ERRO ROTINA
    // Tdmarquivos::<operation>\n" + message, no window of their own.
    //
    // The audit parameter list (Geralbrevanton::ParametrosEmp) into the table.
    void SalvaParametros();
    // The list replaced by the table's rows, in GRUPO order.
    void LeParamNovoFormato();
    // The service's application parameters as group 1 of this table, then
    // saved by the application query module in its own database.
    void SalvaParametrosApl();
    // Opens the audit database (the audit module's open), then writes the
    // service's company parameters as group 2.
    void SalvaParametrosEmp();
    // The rows of group 1 or 2.
    ui::DataSource* CsParametrosApl();
    ui::DataSource* CsParametrosEmp();
    // The audit module's open-and-prepare that SalvaParametrosEmp runs;
    // without one, the program's dmdbemp's.
    void DefineAbreBanco(std::function<void()> abre) { abreBanco_ = std::move(abre); }

    // ------------------------------- ZUF register data into the company
    // Each row of the dataset (ZUF_DAE columns), from the first: a document
    // not yet in AUD000_DAE is inserted (new key, accepted, type 'I', the
    // competence as yyyy/mm), and the agent and revenue code it names are
    // registered when missing; a row is written whole in one transaction.
    // A row without CODDAE or with an unreadable competence or date is
    // skipped and named; a document without revenue code registers none.
    // The closing message counts transported, already present and skipped
    // rows. A failure stops the run ("ERRO ROTINA
    // Tdmarquivos::PassaDaesParaEmpresa: " + message), the rows before it
    // whole, the failing one not written at all.
    void PassaDaesParaEmpresa(fb::Query& daes);
    // True when AUD000_DAE has no row of the current row's CODDAE.
    bool DaeZufNaoTransportado(fb::Query& linha);
    bool AaAgenteArrecadCadastrado(const QString& codigo);
    bool AaReceitaCadastrada(const QString& codigo);
    // The ECF number as registered (any establishment), empty when absent.
    QString EcfZufJaTranspAudit(const QString& inscricao, const QString& numero);

    // ------------------------- ZUF taxpayers, ECFs, entry-item taxation
    // Taxpayers whose accountant (register number and state) is registered.
    ui::DataSource* AuditCsContribContador(const QString& texto);
    // Every ECF of the audit; neither argument narrows or orders.
    ui::DataSource* AudigEcfCad(const QString& inscricao, const QString& ordem);
    // The Z readings of one ECF (its CODIGO).
    ui::DataSource* AuditCsCuponsLeitZ(const QString& codigoEcf, const QString& texto);
    // Entry items with an MVA code, their own unless 0, else their
    // taxation row's, with the MVA sub-item and the product.
    ui::DataSource* AudItensEntComMva(const QString& texto);
    // Entry items of suppliers from other states carrying substitution-tax
    // fields, one row each, with the supplier's situation row valid on the
    // confirmed entry date that starts last; somenteInscritosSt keeps the
    // suppliers with a non-empty home-state ST registration; a year of
    // emission narrows. Default order C.DATAEMISSAO.
    ui::DataSource* IcmsRetidoFornecedor(bool somenteInscritosSt, const QString& ano, const QString& ordem);

    // ======================= stock surveys, their details and movements
    // Dates are texts dd/mm/yyyy; an empty date or code, a text that is no
    // date or a start after the end is refused before any SQL, through the
    // operation's failure form. Every exit of a survey counts once, on its
    // exit date or, without one, on its emission date (the sub-subgroup
    // views: on its emission date). A null quantity or amount counts as 0.
    // Coupons or coupon items marked cancelled are no exits; coupon items
    // whose product code is not a whole number are left out and, when
    // ignorados is given, counted there with their codes. An order text must
    // name result columns (optionally followed by DESC). Costs and omission
    // kinds follow the stock rules (calc/stock/RegrasEstoque.h).
    struct ItensCupomIgnorados {
        int Quantidade = 0;   // coupon items left out
        QStringList Codigos;  // their distinct product codes, in order
    };
    // Per establishment and product: opening inventory (TipoEstInicial 0:
    // 1 January of the start's year, 1: the start, 2: the last day of the
    // month before), the net previous movement up to the day before the
    // start (VLR_SDOANT its entries less its exits at the window's unit
    // cost), the period's entries and exits (notes and coupons), the
    // closing inventory, the unit cost and the values. ComEstoque keeps the
    // products flagged S (or null), otherwise those flagged N. OpcaoExibicao
    // 1 to 3 keeps the rows of that omission kind (any other non-zero: 3).
    // The SQL text is kept in TextosSql/AudEstoqueTotaisItens.txt before it
    // opens. A TipoEstInicial outside 0 to 2 raises "TipoEstInicial não
    // previsto (<n>)" at once.
    ui::DataSource* AudEstoqueTotaisItens(bool ComEstoque, const QString& DataIni, const QString& DataFim,
                                          int OpcaoExibicao, int TipoEstInicial, const QString& Ordem,
                                          ItensCupomIgnorados* ignorados = nullptr);
    // Per establishment and product, without previous movement, coupons or
    // stock flag: inventories of the start and of the end, entries, exit
    // notes. Both give the same rows.
    ui::DataSource* AudEstoqueTotaisCategorias(const QString& DataIni, const QString& DataFim, int OpcaoExibicao,
                                               const QString& Ordem);
    ui::DataSource* AudEstoqueTotaisSubGrupos(const QString& DataIni, const QString& DataFim, int OpcaoExibicao,
                                              const QString& Ordem);
    // Per product sub-subgroup (those flagged S or null), values with taxes
    // and charges, exit notes by emission date, coupons as exits;
    // VLR_LUCRO_BRUTO = VLR_FAT - CUSTO_SAI. The SQL text is kept in
    // TextosSql/AudEstqTotSubSubGrupos.txt before it opens.
    ui::DataSource* AudEstqTotSubSubGrupos(const QString& DataIni, const QString& DataFim, int OpcaoExibicao,
                                           const QString& Ordem, ItensCupomIgnorados* ignorados = nullptr);
    // The lines behind the sub-subgroup rows, valued as those rows are so
    // they add up to them: of one sub-subgroup (a code), of the products
    // without one (empty) or of all ("#*+"); or of all with the
    // sub-subgroup's description and a history text, by sub-subgroup. The
    // display option and the order text have no effect.
    ui::DataSource* AudEstqTotSubSubGrupos_Det(const QString& codSubGrupo, const QString& DataIni,
                                               const QString& DataFim, int OpcaoExibicao, const QString& Ordem);
    ui::DataSource* AudEstqTotSubSubGrupos_Det_2(const QString& DataIni, const QString& DataFim, int OpcaoExibicao,
                                                 const QString& Ordem);
    // The movement of one product (every product for an empty code) in a
    // period, line by line: opening inventory, entries, exits, coupons,
    // closing inventory. Order empty: establishment, product, date, kind;
    // "DESCRICAO": the same by description; otherwise that column.
    ui::DataSource* AudEstoqueMovProdPeriodo(const QString& codProduto, const QString& DataIni,
                                             const QString& DataFim, const QString& Ordem);
    // The previous balance before D of every product (or one) from 1
    // January of D's year to the day before D: a row of entries and a row of
    // exits (negative, valued at the window's unit cost). For D on 1
    // January it says there is none and returns a closed data source that
    // holds no pooled query.
    ui::DataSource* AudEstqSdoAnterior(const QString& codProduto, const QString& data);
    // The movement sheet of one product: inventory of the start, previous
    // balance of the year, entries, exits, inventory of the end; by DATAMOV,
    // then CODIGONOTA.
    ui::DataSource* AudEstqMovimProd(const QString& codProduto, const QString& DataIni, const QString& DataFim);
    // Inventory lines of one day (every day for an empty date) with product
    // and inventory; default order C.DATA, A.CODIGOESTQ.
    ui::DataSource* AudEstqInventarios(const QString& data, const QString& ordem);

    // ================= anticipation queries: indication, retention, per
    // ================= note, NCM groupings, debits charged, MVA by group
    // Keys, years, months and codes enter the SQL as validated whole
    // numbers, texts and rates through the literal routines; item-key lists
    // are checked element by element; an order text names result columns.
    // The home state is the audit's own (SiglaEstadoSedeAud). Which
    // anticipation an item falls under is decided by the one item
    // classification of the audit database (ClasseAntecItem.h).
    //
    // Indication grid: one row per entry item whose sender is outside the
    // home state, with note, sender, route, product, taxation row and MVA
    // entries. tipo 1 and 2 list exactly the items of the total and the
    // partial anticipation; 3 the items marked not to anticipate; 4 those
    // with admitted retained ICMS; 5 those paid at source; 6 every item not
    // marked; 7 those with an admitted credit; any other value every item.
    // A month of 13 or more narrows nothing. The text is kept in
    // TextosSql/NovaGradeIndicaAntec.txt before the query opens; mostraSql
    // shows it first.
    ui::DataSource* NovaGradeIndicaAntec(int tipo, bool mostraSql, const QString& ano, const QString& mes,
                                         TInfFiltro filtro, const QString& ordem);
    // The select list and joins of the indication grid, no condition.
    void MontaSqlIndicaAntec(QStringList& lista);
    // What a write over some columns of the items changes in the indication
    // grid, read again: CODIGO, then the grid's own expression of each of
    // those columns under its grid name (the code of MVA brings its
    // percentage), with Rotinasfirebird::MarcaChaves where the condition on
    // A.CODIGO goes.
    // Empty when no grid column follows from them.
    static QStringList SqlReleituraIndicaAntec(const QStringList& colunasItem);
    // The item columns the condition of an indication type reads; "*" for
    // the types that follow from the item's classification.
    static QStringList ColunasDoTipoIndicaAntec(int tipo);
    // Products that no taxation row names (the flag is not read).
    ui::DataSource* Aud_ProdsSemTribut(bool, const QString& ordem);
    // The product's taxation rows in force on the day (dd/mm/yyyy), both
    // ends included, with the product's columns.
    ui::DataSource* Aud_ProdTributacao(const QString& codProduto, const QString& data);
    // The chosen taxation rows (keys separated by commas), each with its MVA
    // percentage and product, when it is in force for an entry item of its
    // product on the item's estimated entry day.
    ui::DataSource* AbreProdTribSelec(const QString& codigos, const QString&);
    // Entry items from other states whose NF-e data carry substitution or
    // retention; the year (and month) of the estimated entry day narrows.
    void MontaSqlItensRetNaNota(QStringList& lista);
    ui::DataSource* AudItensComRetNaNota(bool mostraSql, const QString& ano, TInfFiltro filtro, const QString& ordem);
    ui::DataSource* AudItensComRetNaNotaMes(const QString& ano, const QString& mes, const QString&);
    // Every entry item against each taxation row of its product in force on
    // its confirmed entry day; somenteInconsistentes keeps the items whose
    // recorded row is not that one, an item with no row in force included.
    ui::DataSource* ItensEntSemCodProdTrib(bool somenteInconsistentes, const QString&);

    // Anticipation per note, from the calculation procedures of the
    // establishment. The total per note: SDO_RECOLHER is A_RECOLHER less the
    // admitted retained ICMS (a note without any counts 0); a year narrows
    // by the note's base date. The partial per note: a year narrows by its
    // DATABASE_ANTP. An empty year passed to the total's item lists calls
    // the procedure with 0 (the procedure only echoes it).
    ui::DataSource* AudAntParcTotNota(const QString& estab, const QString& ano, const QString& forma,
                                      const QString& ordem);
    ui::DataSource* AudAntParcItensNota(const QString& estab, const QString& ano, const QString& forma,
                                        const QString& nota, const QString& ordem);
    ui::DataSource* AudAntTotalTotNota(const QString& estab, const QString& ano, const QString& forma,
                                       const QString& ordem);
    ui::DataSource* AudAntecTotalDetermNota(const QString& estab, const QString& ano, const QString& forma,
                                            const QString& nota, const QString& ordem);
    ui::DataSource* AudAntecTotalDetermNota_2(const QString& estab, const QString& ano, const QString& forma,
                                              const QString& nota, const QString& ordem);

    // Entry items grouped by NCM and the chosen columns, and the items of a
    // group. A grouping and the detail that lists its groups select the same
    // items: the same date (the confirmed entry date) and scope; in a detail
    // the text NULL as a year, CFOP or CST selects the items without one.
    // AudAgrupaNcmEnt and AudDetalheNcmEnt2 cover every item of the
    // database; AudAgrupaNcmEnt2 and AudDetalheNcmEnt the establishment's
    // items from other states.
    ui::DataSource* AudAgrupaNcmEnt(TParAgruNcmMva escolha);
    ui::DataSource* AudAgrupaNcmEnt2(TParAgruNcmMva escolha);
    ui::DataSource* NovoAudAgrupaNcmEnt(TParAgruNcmMva escolha);
    // Whether a group of such items without a base date exists; the pair is
    // given back before it answers.
    bool NovoAudAgrupaNcmEntAnoVazi0(TParAgruNcmMva escolha);
    ui::DataSource* AudAgrNcmEntMvaItem(TParAgruNcmMva escolha);
    ui::DataSource* AudDetalheNcmEnt(const QString& estab, const QString& ncm, const QString& ordem,
                                     const QString& cst, const QString& cfop, const QString& ano);
    ui::DataSource* AudDetalheNcmEnt2(const QString& estab, const QString& ncm, const QString& ordem,
                                      const QString& cst, const QString& cfop, const QString& ano);
    // The named items (keys separated by commas; an empty list is refused).
    ui::DataSource* AudItensAgrDetFiltroIn(const QString& estab, const QString& lista, const QString& ordem);

    // NCM association. outrasUfs keeps the items whose own EMIT_UF is not
    // the home state's. An NCM of digits alone is compared as the eight-digit
    // text the items hold (a leading zero restored).
    ui::DataSource* AudItensEntAgrupNCM(bool outrasUfs, const QString& ordem);
    ui::DataSource* AudNcmAssociadoItens(const QString& ordem);
    // The NCM/UF/rate groups of one NCM (every NCM when it is empty).
    ui::DataSource* AudNcmAgrupDetItensEnt(bool outrasUfs, const QString&, const QString& ordem, const QString& ncm);
    ui::DataSource* AudItensEntAgrupNCM2(bool outrasUfs, const QString& ordem);
    // By NCM, UF, rate, year of the item's confirmed entry date and MVA code:
    // the groups the grouping register keeps.
    ui::DataSource* AudItensEntAgrupNCM3(bool outrasUfs, const QString& ordem);
    ui::DataSource* AudNcmAssociadoItens2(const QString& ordem);
    ui::DataSource* AudItensAntAgrupNcmUfAliq(const QString& ordem);
    // The items of one NCM/UF/rate group through the items procedure; an
    // empty UF or rate puts no condition on it.
    ui::DataSource* AudNcmItensEntAntec2(const QString& ncm, const QString& uf, const QString& ordem,
                                         const QString& aliq);
    ui::DataSource* AudItensEntrada(const QString& estab, const QString& ordem);
    // Per-note ICMS totals of the output NF-e of one issuer in the XML store.
    ui::DataSource* Xml_BaseTotApuSaidas(const QString& cnpj);

    // The grouping register (AUD_ENT100_AGRU_NCM) and the items of one of
    // its groups: those whose NCM, UF, rate and year of their own confirmed
    // entry date are the register row's (found by its CODIGO), a group
    // without rate or year listing the items without one; no other item.
    ui::DataSource* CadAudAgrupadoNcmEnt(const QString& ano, const QString& ordem);
    ui::DataSource* CadAudAgrupNcmEnt_Det(const QString& ordem, TInfCadAgrupNcm grupo);
    ui::DataSource* CadAudAgrupNcmEnt_Det_2(const QString& ordem, TInfCadAgrupNcm grupo);
    // Whether the register holds the group of the dataset's current row
    // (NCM, EMIT_UF, ALIQCRED_ADMITIDA, ANO; an empty value matches an
    // empty one).
    bool ExisteAgrupadoNcmEnt(fb::Query& linha);
    // Entry items (somenteSemData: those without their own confirmed entry
    // date) and how many lack it.
    ui::DataSource* AbreItensSemDataEntConfirm(const QString& ordem, bool somenteSemData);
    int ExisteItensSemDataEntConfirm();

    // Monthly debits already charged for the anticipation: the register's
    // statements of the revenue codes of that anticipation for the current
    // inscrição, and the anticipation screens' statements of the current
    // establishment. An empty revenue-code list stops with the message that
    // asks for it before any SQL. The text is kept in TextosSql/<name>.txt.
    ui::DataSource* CsATot_AutosNotifAnoMes(const QString& ano, const QString& mes, const QString& ordem);
    ui::DataSource* CsATot_DenunExpAnoMes(const QString& ano, const QString& mes, const QString& ordem);
    ui::DataSource* CsAParc_AutosNotifAnoMes(const QString& ano, const QString& mes, const QString& ordem);
    ui::DataSource* CsAParc_DenunExpAnoMes(const QString& ano, const QString& mes, const QString& ordem);
    // A free pair with no text, closed: an empty grid.
    ui::DataSource* CsAParc_ExibeCalculos(const QString&, const QString&, const QString&);

    // MVA codes already on the items from other states, by NCM, UF, rate,
    // MVA code and year of the item's confirmed entry date, and the items of
    // one such group (an empty key selects the items without that value).
    ui::DataSource* CsAudMvaJaAtribPorNcm(const QString& ano, const QString& ordem);
    ui::DataSource* CsAudMvaJaAtribPorNcm_Det(const QString& ordem, TParamCsAgrupNcmDet grupo);
    // The company MVA tables: reuse sets, items of a period, NCMs of an
    // item, NCMs of a period's items, every NCM with its branch.
    ui::DataSource* CsCadReusoConjMva(const QString& ordem);
    ui::DataSource* CsItensMvaDaVigencia(const QString& codVigencia, const QString& ordem);
    ui::DataSource* CsNcmsDoItemMva(const QString& codItem, const QString& ordem);
    ui::DataSource* CsNcmsItemMva(const QString& codVigencia, const QString& ordem);
    ui::DataSource* CsTodosNcmsMva(const QString& ordem);

    // ============== anticipation deductions, debit statements and origins
    // Listings in the common frame: the failure text (the operation's
    // prefix and the message) is shown with the SQL lines and raised. Codes,
    // years and types enter the SQL only as whole numbers, the current
    // establishment's code included; revenue-code lists only as digits
    // separated by commas (consulta::CodigosReceitas: an empty list is
    // refused before any SQL). An order text names result columns.
    //
    // Revenue codes: selector 1 those of partial anticipation, 2 those of
    // total anticipation, any other value all; default order CODIGO. An
    // empty list of the settings gives no row.
    ui::DataSource* AudCadReceitasQz(int selector, const QString& ordem);
    // Reductions of partial anticipation of the current establishment.
    ui::DataSource* CadReducAntParc(const QString& ordem);
    // The GNREs of the current establishment with their revenue
    // (RECEITA_ESTADUAL) and collecting agent (AGENTE_ARRECADADOR) descriptions.
    ui::DataSource* CadGnres(const QString& ordem);
    // Other abatements of partial (Ap) and total (AT) anticipation of the
    // current establishment; a year narrows to the year of DATA.
    ui::DataSource* CadApOutrosAbat(const QString& ano, const QString& ordem);
    ui::DataSource* CadATOutrosAbat(const QString& ano, const QString& ordem);
    // Every anticipation assessment and denunciation; default order 1.
    ui::DataSource* AudCadAiNfAntec(const QString& ordem);
    ui::DataSource* AudCadDeAntec(const QString& ordem);
    // Monthly partial and total lines of one assessment or denunciation.
    ui::DataSource* AntParcAiNfDemD(const QString& codigo, const QString& ordem);
    ui::DataSource* AntTotalAiNfDemD(const QString& codigo, const QString& ordem);
    ui::DataSource* AntParcDenExpontDemD_2(const QString& codigo, const QString& ordem);
    ui::DataSource* AntTotalDenExpDemDeb_2(const QString& codigo, const QString& ordem);
    // DAE and GNRE lines of one anticipation type (1 partial, 2 total).
    ui::DataSource* CsDaeAntecEspecifico(const QString& tipo, const QString& ordem);
    ui::DataSource* CsGnreAntecEspecifico(const QString& tipo, const QString& ordem);
    // Every retention at source; without an order, in the database's order.
    ui::DataSource* CadAtRetNaFonte(const QString& ordem);

    // Deletion guards: 0 lets the row be deleted, 1 when rows of another
    // table depend on it. A revenue code is kept while a DAE, a GNRE or a
    // debit statement of an assessment or denunciation names it.
    int MotivoNaoExcluirRecEstQz(const QString& codigo);
    int MotivoNaoExcluirGnre(const QString& codigo);
    int MotivoNaoExcluirDenunExp(const QString& codigo);
    int MotivoNaoExcluirReducAntParc(const QString&) const { return 0; }
    int MotivoNaoExcluirApOutrosAbat(const QString&) const { return 0; }
    int MotivoNaoExcluirAtOutrosAbat(const QString&) const { return 0; }
    // Existence tests behind the guards: "ERRO Tdmarquivos::<test>\n" +
    // message. DenunExpontTemDemDeb looks at the partial lines, then at the
    // total ones.
    bool RecEstQzTemDae(const QString& codigo);
    bool GnreTemNotas(const QString& codigo);
    bool DenunExpontTemDemDeb(const QString& codigo);
    // The revenue code's row; the empty record (flag clear) when none.
    TCadRecEstadQzEmp ObtemDadosRecEstQz(const QString& codigo);
    // The product's COD_SUBGRUPO; 0 when it has none or does not exist.
    int ProdutoTemGrupo(const QString& codigo);
    // The audit database's tables, system tables left out, by name.
    void ListaTabelas(QStringList& lista);
    // The highest CODIGO of a table of the database (0 when empty): the
    // open query (the caller gives it back) or the value.
    ui::DataSource* AbreMaxCodigoTab(const QString& tabela);
    qint64 ObtemMaxCodigoTab(const QString& tabela);

    // Debit statements of the assessment and spontaneous-denunciation
    // registers with their document and revenue description, and both with
    // the anticipation monthly lines under ORIGEM. The document's own key
    // comes last (COD_EM_AI_NF, COD_EM_DN_EXP): NULL exactly when the line's
    // document is gone, which an empty number does not tell (a registered
    // document may have none). The SQL text is written to TextosSql before
    // the query opens.
    ui::DataSource* CsDemDebAiNfGeral(const QString& ordem);
    ui::DataSource* CsDemDebDenExpGeral(const QString& ordem);
    ui::DataSource* CsDemDeb_AiNf_De(const QString& ordem);

    // Principal paid per month by origin (DAE and GNRE registers, DAE and
    // GNRE lines of the anticipation screens): tipo 1 partial, 2 total, any
    // other value both; a year narrows; default order ANO, MES, ORIGEM,
    // CODIGO.
    ui::DataSource* CsDetVlrPrincResAntParc(int tipo, const QString& ano, const QString& ordem);
    // Every debit statement of assessments and denunciations of both menus,
    // tagged by ORIGEM and ORIGEM_TEXTO3; tipo "1" keeps the partial rows,
    // "2" the total ones, empty both; a year narrows; an order text orders.
    ui::DataSource* CsTodosDemonstDebito(const QString& tipo, const QString& texto, const QString& ano,
                                         const QString& ordem);

    // ======================= company MVA register seen from an NCM
    // An entry covers an NCM when its digits (its NCM without dots) begin
    // the NCM's digits; dots are taken out on both sides.
    //
    // The covering entries with item, subgroup, group and validity period
    // (a broken chain keeps NULL above it), least specific first; a date
    // (dd/mm/yyyy) keeps the entries whose period contains it, both ends
    // included (a blank date or an unfilled mask keeps none). The SQL text
    // goes to TextosSql/LocalizaMvaPeloNcm.txt before the query opens. The
    // second form has no COD_EM_VIG.
    ui::DataSource* LocalizaMvaPeloNcm(const QString& ncm, const QString& data, const QString& ordem);
    ui::DataSource* LocalizaMvaPeloNcm_2(const QString& ncm, const QString& data, const QString& ordem);
    // Whether any entry of any period covers the NCM (the date is not used).
    bool ExisteMvaPeloNcm(const QString& ncm, const QString& data);
    // The entries whose digits begin with the prefix's digits (all for an
    // empty prefix); the prefix is no pattern.
    ui::DataSource* LikeNcms_MvaItensTodos(const QString& prefixo, const QString& ordem);
    // Sub-items with their hierarchy; the filter is a condition the window
    // builds (its typed texts as literals), added after WHERE.
    ui::DataSource* CsMvaSubItensTodos(const QString& filtro, const QString& ordem);
    // The column behind each field of CsMvaSubItensTodos, in the order of
    // its fields (A sub-items, B items, C subgroups, D groups, E validity
    // periods): what a filter on that field must name.
    static QStringList ColunasMvaSubItensTodos();
    // The sub-items of one item.
    ui::DataSource* CsMvaTodos(const QString& codItem, const QString& ordem);
    // Every item with its hierarchy.
    ui::DataSource* CsMvaItensTodos(const QString& ordem);
    // The items of the validity periods of the audit's fiscal year (their
    // description begins with it); the filter, when given, is added as the
    // next line and begins with AND or OR.
    ui::DataSource* CsMvaItensTodos_2(const QString& filtro, const QString& ordem);
    // Sub-items counted per year of their period's start (ANO, QTE), by year.
    ui::DataSource* CsExisteMvaEmpresa();
    // One line per year: "ano <year>" and, below 100 sub-items, "somente
    // com <n> subitens MVA"; empty when the register has no sub-item.
    QString CsTestaExisteMvaEmpresa();
    // Add an NCM code to an item, or remove one NCM entry, after the
    // question "[MVA´s EMPRESA} ..."; true when the user confirmed and the
    // command ran. The new entry's key is drawn before the question.
    bool AdicionaNcmItemMva(const QString& codItem, const QString& ncm);
    bool ExcluiNcmItemMva(const QString& codigo, const QString& ncm);

    // ======================= NCM grouping of entry items for MVA definition
    // The grouping table: filtro 0 every row, 1 the open groups (PASSOU
    // NULL), 2 the decided ones; another value says so in a message box and
    // lists every row. The _ND form and CodMvaAindaNaoDefinidoAgrNcm list
    // the open groups.
    ui::DataSource* CadReuneAgrupEntNcmMva(const QString& ordem, int filtro);
    ui::DataSource* CadReuneAgrupEntNcmMva_ND(const QString& ordem);
    ui::DataSource* CodMvaAindaNaoDefinidoAgrNcm(const QString& ordem);
    // Rebuilds the grouping table from the caller's groups (fields NCM, ANO,
    // CFOP, CST, COD_MVA and QUANT, checked before anything is touched),
    // keeping the groups the register covers, keyed 1, 2, ... in the order
    // read. One unit: on any failure the previous table, its decisions and
    // its generator stay; the failure is shown with the command and raised
    // ("erro rotina dmarquivos::CriaTabAssociaNcmComMva: " + message). The
    // groups are left on their first row.
    bool CriaTabAssociaNcmComMva(fb::Query& grupos);
    // Entry items with the register's entries covering them, one line per
    // match: selector 1 the items with a match, 2 those without, another
    // value all; an active group filter keeps that group's lines. SQL text
    // in TextosSql/CsDefineAntec_x.txt.
    ui::DataSource* CsDefineAntec_x(int selector, const QString& ordem, TParAgruNcmMva_x filtro);
    // The same lines counted by NCM, year, CFOP, CST, MVA code, matched
    // entry and mark (QUANT).
    ui::DataSource* CsDefineAntec_x_Agrup(int selector);
    // The items of one group (NCM, year of the base date, CFOP, CST, MVA
    // code, decision; an empty key is the group without it) of the group's
    // establishment bought from other states; default order NCM, year,
    // CFOP, CST. SQL text in TextosSql/NovoAbreDetCsAgruNcm.txt.
    ui::DataSource* NovoAbreDetCsAgruNcm(const QString& ordem, TNovoAssocNcmMva grupo);

    // ============================================ entry-note maintenance
    // Notes of equal sender, model, series and number (QTE above 1).
    ui::DataSource* NotasEntDuplicadas();
    // After "CUIDADO!!!", "MUITO cuidado!!!" and two questions, empties the
    // entry notes and their fifteen subordinate tables and restarts their
    // generators, all in one unit: a failure leaves every table and
    // generator as it was and passes on unchanged.
    void ApagaNotasEntradas();
    // Sets the table's generator to the value (the next key is value + 1).
    void AcertaGenerator(const QString& tabela, qint64 valor);
    // Senders from other states with their notes counted, their home-state
    // ST registration and the IEST of the imported NF-e of their CNPJ:
    // filtro 1 with registration, 2 with IEST, 3 without registration, 4
    // without IEST, another value all. SQL text in ExportaTxt/abcdefg.txt.
    ui::DataSource* CsRemetOutrasUfs(int filtro, const QString& ordem);
    // The notes of one sender with every column of note, sender and the
    // imported NF-e emitters of its CNPJ. SQL text in ExportaTxt/abcdefg_DET.txt.
    ui::DataSource* CsRemetOutrasUfs_Det(const QString& remetente, const QString& ordem);
    // Sets the table's generator to its highest CODIGO (0 when empty); a
    // name that is no table of the database is refused first.
    void AcertaGeneratorTabela(const QString& tabela);

    // ============================== comparisons of the two anticipations
    // Every entry item bought from outside the home state with its value
    // (product, freight, insurance, additions and other charges less the
    // discount) in the one column of its situation, as the anticipation
    // procedures classify it (ClasseAntecItem): ANTECIP_FONTE,
    // NAO_ANTECIPAR, ANTEC_TOTAL or ANTEC_PARCIAL; default order A.CODIGO.
    ui::DataSource* AlternativaAntecipaPorItem(const QString& ordem);
    // The amounts to collect of both procedures for the current
    // establishment, partial (PARCIAL, debit less credit as the yearly
    // totals compute it) against total (TOTAL), per product (default order
    // V_CODPRODSERV) and per note with its dates and sender (default order
    // A.CODIGO_NOTA; SQL text in tmp/CsConfereAntNotas.txt).
    ui::DataSource* CsConfereAntItens(const QString& ordem);
    ui::DataSource* CsConfereAntNotas(const QString& ordem);

    // ============== anticipation worksheets over the imported NF-e notes
    // The items of the notes emitted in the year (a whole number) that the
    // establishment of that CNPJ (digits) bought from other states: sales
    // issued by other firms and entry notes it issued itself. Each item
    // with its link, product, MVA sub-item and the interstate rate of the
    // supplier's UF; VTOTAL is products, freight, insurance and other
    // expenses less the discount (an empty amount counts as 0). CNPJs meet
    // as numbers. No order. Failures: "ERRO Tdmarquivos::<op>\n" + message.
    //
    // Items without MVA, with DIF_ALIQUOTA (the rates' difference, an empty
    // rate as 0) and ANTECIPAR (VTOTAL times that difference / 100, empty
    // when a rate is).
    ui::DataSource* CsNotasEntradas(const QString& cnpj, const QString& ano);
    // Items with MVA: BASE_ANTEC (VTOTAL with the margin), DEBITO_ICMS,
    // CREDITO_ICMS and ANTEC_DEVIDA (debit less credit).
    ui::DataSource* CsAntecipTribut(const QString& cnpj, const QString& ano);

    // ============================== ECF registers and the memory-dump store
    // Failures: "ERRO Tdmarquivos::<op>\n " + message, shown with the SQL
    // lines, then raised. Codes enter the SQL only as whole numbers, a
    // manufacturing number as a text literal. An order text replaces the
    // default order. The store's tables count as empty while the file lacks
    // them.
    //
    // The registers: every ECF; the coupons of one ECF (all with an empty
    // code); the items of one coupon (all with an empty code).
    ui::DataSource* AudCadEcfs(const QString& ordem);
    ui::DataSource* AudCadEcfCupons(const QString& codEcf, const QString& ordem);
    ui::DataSource* AudCadEcfCuponsProd(const QString& codCupom, const QString& ordem);
    // The store's equipment whose manufacturing number no register ECF has
    // (every column, then the register's NUMFAB, always empty).
    ui::DataSource* AudImportaEcfsDoTdm(const QString& ordem);
    // The store's coupon items whose coupon no register coupon was copied
    // from (TDM_CODCUPOM), each with its coupon's columns (empty when the
    // store lacks the coupon); the items of one coupon come together.
    ui::DataSource* AudImpEcfCupDoTdm_2(const QString& ordem);
    // The store's coupon items not brought in: no register coupon copied
    // from their coupon holds an item of the same NUMITEM. Every column,
    // then the matched register item's NUMFAB (always empty).
    ui::DataSource* AudImpEcfCupProdDoTdm(const QString& ordem);
    // CODIGO of the first register ECF of that manufacturing number; 0 when
    // none.
    int ExisteEcfCadastrada(const QString& numFab);
    // CODIGO of the first entry note transferred from that imported note
    // (CODIGONFE); 0 when none.
    int NotaCadastrada(const QString& codigoNfe);

    // =========================== imported NF-e viewers and divergences
    // An empty identifier fails at once ("ERRO ROTINA
    // Tdmarquivos::<op>: parametro chave vazio"). The whole note goes to the
    // note viewer. The XML file: "nome arquivo vazio" when no file row has
    // the identifier; an existing file is announced, then handed to the
    // program's file opener (Rotinasgerais::AbreArquivo); a file no longer
    // there is reported ("arquivos  não encontrado <path>. Provavelmente foi
    // removido após sua importação").
    void ExibeTodaNotaXmlPelaChave(const QString& chave);
    void ExibeArqXmlNfePelaChave(const QString& chave);
    // Over every imported item with its note; CNPJs, descriptions and codes
    // enter as text literals. Failures: "ERRO Tdmarquivos::<op>\n" + message.
    //
    // (Supplier, description) pairs sold under more than one code
    // (QTE_CPROD), the codes of one pair (QTE, NCM) and its item rows.
    ui::DataSource* Xml_EmitMesmoProdDivCodigo1();
    ui::DataSource* Xml_EmitMesmoProdDivCodigo3(const QString& cnpj, const QString& descricao);
    ui::DataSource* Xml_EmitMesmoProdDivCodigoDet(const QString& cnpj, const QString& descricao);
    // (Supplier, code) pairs used for more than one description (QTECOD,
    // items QTE); every (supplier, code, description) group; the groups of
    // one pair; its item rows.
    ui::DataSource* Xml_EmitDivProdsMesmoCodigo1();
    ui::DataSource* Xml_EmitDivProdsMesmoCodigo2();
    ui::DataSource* Xml_EmitDivProdsMesmoCodigo3(const QString& cnpj, const QString& codigo);
    ui::DataSource* Xml_EmitDivProdsMesmoCodigoDet(const QString& cnpj, const QString& codigo);
    // The supplier products (CNPJ, CPROD, QTE, XPROD, UCOM, NCM, CEAN); with
    // somenteSemVinculo only those no link stands for. A failure shows
    // "erro modulo Tdmarquivos::Xml_ProdsAgrupEmitCodigo\n" + SQL text +
    // message and raises the message alone.
    ui::DataSource* Xml_ProdsAgrupEmitCodigo(bool somenteSemVinculo);

    // ================== emitters and recipients of the audit and the notes
    // The register, every column but the ST registration; default order
    // CODIGO. Failures: "ERRO Tdmarquivos::<op>\n" + message.
    ui::DataSource* AuditCsCadContrib(const QString& ordem);
    // The parties of the imported notes (emitters and recipients, one row
    // per CNPJ, each column the greatest of its notes) whose CNPJ the
    // register lacks; the parties without CNPJ form one row with an empty
    // CNPJ_XML. The text argument is not used.
    ui::DataSource* XmlAbreEmitRemetAgrup(const QString& texto);
    // Whether a register row has that CNPJ, or has it as its key as a party
    // registered by its CPF does (digits only; anything else fails).
    bool Aud_EmitenteCadastrado(const QString& cnpj);
    // Its statement for a run that asks for many parties, prepared once on
    // the module's connection: its parameter NUMERO the CNPJ or CPF, a
    // number; a row when the party is registered.
    std::unique_ptr<fb::Query> PreparaEmitenteCadastrado();

private:
    // Reads the exercises of the current establishment through the
    // application module (operation nome, ordered by start when ordenado).
    void LeExercicios(const char* nome, bool ordenado, const Le& le);
    void ExecutaComando(const QString& texto);
    // One per-item completion command in lista1, in tr or committed at once.
    void ComandoItens(fb::Transaction* tr, const QStringList& linhas);
    ini::IniFile* Ini() const;

    ini::IniFile* ini_ = nullptr;
    Tdmarquivosapl* apl_ = nullptr;
    std::function<void(const QString&)> comando_;
    std::function<QString()> servidor_;
    QStringList cfopsAmbiguos_;
    std::function<void()> abreBanco_;
    // The closed pair, outside the pool, of a previous balance that has none.
    std::unique_ptr<fb::Query> semSaldo_;
    std::unique_ptr<ui::DataSource> fonteSemSaldo_;
    fb::Database* semSaldoDb_ = nullptr;
    std::unique_ptr<fb::Table> tbAudEmp_, tbAudPer_, tbAudEstab_;
    // Counts the coupon items a survey of the period leaves out.
    void ContaCuponsIgnorados(const char* operacao, const QString& dataIni, const QString& dataFim,
                              ItensCupomIgnorados* ignorados);
};

// The program's one instance (created by the program entry after the audit
// database module).
extern Tdmarquivos* dmarquivos;
