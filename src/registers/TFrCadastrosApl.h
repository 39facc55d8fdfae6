#pragma once

// The register window of the application database: one page per register,
// reached only through its openers and pickers. Each page follows the
// register protocol of CadastroPagina (operation buttons, edit panel,
// consistency, confirmation, key, write, refresh).

#include "db/application/Triagemdmdbapl.h"
#include "records/TIntIntimaDocLivro.h"
#include "records/Geralbrevanton_0.h"
#include "records/TInfAutoridade.h"
#include "records/TInfCadContrib.h"
#include "records/TInfCadSocio.h"
#include "records/TInfCadastros.h"
#include "records/TInfOrgao.h"
#include "records/TInfVistorias.h"
#include "records/TInfUsuario.h"
#include "common/CadastroPagina.h"

#include <QDialog>
#include <QImage>
#include <QStringList>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QTableWidget;
class TListaColGrid;
namespace ui {
class DBGrid;
class PageControl;
}

class TFrCadastrosApl : public registros::JanelaCadastros {
    Q_OBJECT
public:
    explicit TFrCadastrosApl(QWidget* parent = nullptr);
    ~TFrCadastrosApl() override;

    // ------------------------------------------------ openers and pickers
    // The office chosen by a double-click on the offices grid; a cleared
    // record (not loaded) when the window closed otherwise.
    TInfOrgao SelecionaOrgao();
    // The user chosen by a double-click on the users grid; a cleared record
    // (not loaded) otherwise.
    TInfUsuario SelecionaUsuario();

    // How the window is shown modally by the openers: exec() unless a test
    // puts another showing in its place (it must return the modal result).
    std::function<int()> MostraModal;

    // ------------------------------------------------------------- pages
    // Puts a register page into the window: under the page aba of
    // PageControl1 and, when subControle is not empty, under the page
    // subAba of that page's own page control (both made when missing, their
    // tabs hidden). The page is made active along that path whenever it is
    // prepared, and its "&Retorna" and double-click close the window.
    void AdicionaPagina(registros::CadastroPagina* pagina, const QString& aba, const QString& subControle,
                        const QString& subAba);
    // The same for a path of any depth: a page of PageControl1, then, in
    // turn, a page control inside it and one of its pages, and so on
    // ("TabSheet2", "PageControlTab2", "TabSheet2_6", ...). Every page on the
    // path is made active when the register page is prepared.
    void AdicionaPagina(registros::CadastroPagina* pagina, const QStringList& caminho);
    void PreparaTelaOrgaos(const QString& ordem);
    void AtualizaTelaOrgaos(const QString& ordem);
    void PreparaTelaUsuarios(const QString& ordem);
    void AtualizaTelaUsuarios(const QString& ordem);

    // Users: the planned-report rows of the user that are missing, one per
    // catalogued report, with the user's own signature settings.
    void InsereRelatoriosPrevistos(const QString& codUsuario);
    void InsereRelatorioPrevisto(const QString& codUsuario, const QString& codRelatorio);
    // The picture of the users page stored in FOTO_ASSINA of the user.
    void GravaFotoAssinaUsuario(const QString& codUsuario);
    // Shows the signature picture named by the users grid's current row.
    void ExibeAssinaturaUsuario();

    // ------------------------------------------------------------ handlers
    void FormShow();
    void FormKeyPress(QChar tecla);

    // Offices page.
    void Button128Click();  // repeat the current row
    void Button129Click();  // fill from ORGAOS.txt
    void Button145Click();  // export CSV
    void Button146Click();  // import CSV
    void Button155Click();  // import comma-separated TXT
    // Users page.
    void Button52Click();   // load a signature picture
    void Button190Click();  // clear the signature picture
    void CheckBox1Click();  // the picture area stretches its picture
    void CheckBox5Click();  // STRETCH ASSINA follows "ATRIBUI STRETCH"
    void Button214Click();  // standard signature settings
    void Button131Click();  // "Importa da Os": a user from the imported service orders

    // ------------------------------------------------------------ widgets
    ui::PageControl* PageControl1 = nullptr;
    ui::PageControl* PageControlTab9 = nullptr;
    ui::PageControl* PageControlTab16 = nullptr;
    QStatusBar* StatusBar1 = nullptr;

    registros::CadastroPagina* PaginaOrgaos = nullptr;    // TabSheet9_2
    registros::CadastroPagina* PaginaUsuarios = nullptr;  // TabSheet16_1

    ui::DBGrid* DBGrid10 = nullptr;  // offices
    ui::DBGrid* DBGrid11 = nullptr;  // users

    // Users page: the signature picture area and its controls.
    QLabel* ImageAssina = nullptr;
    QCheckBox* CheckBox1 = nullptr;  // "Strech"
    QCheckBox* CheckBox5 = nullptr;  // "ATRIBUI STRETCH"

    // The window's work lists.
    QStringList ListaAux, ListaValores, ListaComando, ListaAux2;
    TListaColGrid* ListaColGrid = nullptr;

    // The operation in progress of each register (1 add, 2 alter, 3 delete,
    // 4 view), kept by its page.
    int& OpOrgao() { return PaginaOrgaos->Op; }
    int& OpUsuarios() { return PaginaUsuarios->Op; }

    // ------------------------------------- inspection and opinion registers
    // Process types, formats and categories, opinion types, authorities,
    // civil servants, standard opinions, cancellation and rejection motives,
    // opinion annex types and titles, and the three lists of tax-information
    // texts. Each page is a row of one definition table
    // (TFrCadastrosAplVistorias.cpp); the handlers below carry the names of
    // their controls and do what a click on the control does.
    registros::CadastroPagina *PaginaProcTipos = nullptr, *PaginaProcFormatos = nullptr,
                              *PaginaProcCateg = nullptr, *PaginaTiposParecer = nullptr,
                              *PaginaAutoridades = nullptr, *PaginaServidores = nullptr,
                              *PaginaPareceresPadrao = nullptr, *PaginaMotivosCanc = nullptr,
                              *PaginaMotivosIndef = nullptr, *PaginaTiposAnexosParecer = nullptr,
                              *PaginaTitulosPareceres = nullptr, *PaginaInfFiscalTitulos = nullptr,
                              *PaginaInfFiscalIntrod = nullptr, *PaginaInfFiscalFecham = nullptr;
    ui::DBGrid *DBGrid2 = nullptr, *DBGrid3 = nullptr, *DBGrid4 = nullptr, *DBGrid12 = nullptr,
               *DBGrid18 = nullptr, *DBGrid5 = nullptr, *DBGrid14 = nullptr, *DBGrid48 = nullptr,
               *DBGrid49 = nullptr, *DBGrid19 = nullptr, *DBGrid47 = nullptr, *DBGrid55 = nullptr,
               *DBGrid56 = nullptr, *DBGrid57 = nullptr;
    // The memo under the standard-opinion grid: the current row's TEXTO.
    QPlainTextEdit* DBMemo1 = nullptr;

    void PreparaTelaProcTipos(const QString& ordem);
    void PreparaTelaProcFormatos(const QString& ordem);
    void PreparaTelaProcCateg(const QString& ordem);
    void PreparaTelaTiposParecer(const QString& ordem);
    void PreparaTelaAutoridades(const QString& ordem);
    void PreparaTelaServidores(const QString& ordem);
    void PreparaTelaPareceresPadrao(const QString& ordem);
    void PreparaTelaMotivosCanc(const QString& ordem);
    void PreparaTelaMotivosIndef(const QString& ordem);
    void PreparaTelaTiposAnexosParecer(const QString& ordem);
    void PreparaTelaTitulosPareceres(const QString& ordem);
    void PreparaTelaInfFiscalTitulos(const QString& ordem);
    void PreparaTelaInfFiscalIntrod(const QString& ordem);
    void PreparaTelaInfFiscalFecham(const QString& ordem);
    // Give back the pooled query of the page's grid.
    void LiberaTelaMotivosCanc();
    void LiberaTelaMotivosIndef();
    void LiberaTelaTitulosPareceres();
    // Detaches the memo, then gives back the standard-opinion grid's query.
    void LiberaTelaPareceresPadrao();

    // Panel routines: fill and show the panel for the page's operation.
    void EditaDados_OpProcTipo();
    void EditaDados_OpProcFormato();
    void EditaDados_OpProcCateg();
    void EditaDados_OpParecTipo();
    void EditaDados_OpVistAutor();
    void EditaDados_OpParPadrao();
    void EditaDados_OpMotCanc();
    void EditaDados_OpMotIndef();
    void EditaDados_OpCadTpAnexoParecer();
    void EditaDados_OpTitParec();

    // Operation buttons ("&Adiciona", "Altera", "Exclui", "Ver").
    void Button102Click(), Button103Click(), Button104Click();  // process types
    void Button108Click(), Button109Click(), Button110Click();  // formats
    void Button111Click(), Button112Click(), Button113Click();  // categories
    void Button105Click(), Button106Click(), Button107Click();  // opinion types
    void Button114Click(), Button115Click(), Button116Click();  // authorities
    void Button59Click(), Button60Click(), Button61Click();     // servants
    // Save handlers (the panel's confirm button) and "&Desiste".
    void BitBtn105Click(), BitBtn106Click();  // process types
    void BitBtn109Click(), BitBtn110Click();  // formats
    void BitBtn111Click(), BitBtn112Click();  // categories
    void BitBtn107Click(), BitBtn108Click();  // opinion types
    void BitBtn113Click(), BitBtn114Click();  // authorities
    void BitBtn67Click(), BitBtn68Click();    // servants
    void BitBtn134Click();                    // standard opinions
    void BitBtn101Click();                    // cancellation motives
    void BitBtn116Click();                    // rejection motives
    void BitBtn118Click();                    // annex types
    void BitBtn98Click();                     // titles
    // "&Retorna": the window closes as cancelled.
    void BitBtn2Click(), BitBtn3Click(), BitBtn4Click(), BitBtn8Click(), BitBtn11Click(), BitBtn5Click();
    void BitBtn136Click(), BitBtn137Click(), BitBtn138Click();
    // Double-clicks: the window closes as confirmed (categories and opinion
    // types share one).
    void DBGrid2DblClick(), DBGrid3DblClick(), DBGrid4DblClick(), DBGrid18DblClick(), DBGrid5DblClick();
    void DBGrid14DblClick(), DBGrid48DblClick(), DBGrid49DblClick(), DBGrid19DblClick(), DBGrid47DblClick();
    void DBGrid55DblClick(), DBGrid56DblClick(), DBGrid57DblClick();
    // Title clicks: the grid read again in the clicked column's order.
    void DBGrid14TitleClick(int coluna);
    void DBGrid48TitleClick(int coluna);

    // Transfers.
    void Button174Click();  // standard opinions: "Exporta registros"
    void Button175Click();  // standard opinions: "Importa registros" (shows the lines)
    void Button97Click();   // cancellation motives: "Exporta Excel"
    void Button98Click();   // cancellation motives: "Importa registros"
    void Button136Click();  // rejection motives: "Exporta registros"
    void Button137Click();  // rejection motives: "Importa registros"

    int& OpProcTipo() { return PaginaProcTipos->Op; }
    int& OpProcFormato() { return PaginaProcFormatos->Op; }
    int& OpProcCateg() { return PaginaProcCateg->Op; }
    int& OpParecTipo() { return PaginaTiposParecer->Op; }
    int& OpVistAutor() { return PaginaAutoridades->Op; }
    int& OpServidor() { return PaginaServidores->Op; }
    int& OpParPadrao() { return PaginaPareceresPadrao->Op; }
    int& OpMotCanc() { return PaginaMotivosCanc->Op; }
    int& OpMotIndef() { return PaginaMotivosIndef->Op; }
    int& OpCadTpAnexoParecer() { return PaginaTiposAnexosParecer->Op; }
    int& OpTitParec() { return PaginaTitulosPareceres->Op; }

    // ---------- intimation documents, annex dividers, required documents,
    // partners and NCMs to anticipate (TFrCadastrosAplDocumentos.cpp)
    registros::CadastroPagina *PaginaIntimaDocGrupo = nullptr, *PaginaIntimaDocSubGrupo = nullptr,
                              *PaginaIntimaDocItem = nullptr, *PaginaDivAnexos = nullptr,
                              *PaginaDocExigGrupos = nullptr, *PaginaDocExigItens = nullptr,
                              *PaginaCadSocios = nullptr, *PaginaNcmsAntecipar = nullptr;
    ui::DBGrid *DBGrid15 = nullptr, *DBGrid16 = nullptr, *DBGrid17 = nullptr, *DBGrid23 = nullptr,
               *DBGrid51 = nullptr, *DBGrid52 = nullptr, *DBGrid54 = nullptr, *DBGrid50 = nullptr;
    // The item level's box of the group it belongs to.
    QLineEdit *EditIntimaGrupoCodigo = nullptr, *EditIntimaGrupoDescricao = nullptr;

    void PreparaTelaIntimaDocGrupo(const QString& ordem);
    void PreparaTelaIntimaDocSubGrupo(const QString& ordem);
    void PreparaTelaIntimaDocItem(const QString& ordem);
    void PreparaTelaDivAnexos(const QString& ordem);
    // Prepares the dividers again on the row and column the grid showed.
    void RecarregaTelaDivAnexos(const QString& ordem);
    void PreparaTelaDocExigGrupos(const QString& ordem);
    void PreparaTelaDocExigItens(const QString& ordem);
    void PreparaTelaCadSocios(const QString& ordem);
    void PreparaTelaNcmsAntecipar(const QString& ordem);
    void EditaDados_OpDocExigGr();
    void EditaDados_OpCadSocios();
    void EditaDados_OpNcmAntecipa();
    bool ConsisteNcmAntecipa();

    // Intimation documents: group, subgroup and item levels.
    void Button36Click(), Button37Click(), Button38Click(), BitBtn15Click(), BitBtn16Click(), BitBtn21Click();
    void Button39Click(), Button40Click(), Button41Click(), BitBtn17Click(), BitBtn18Click(), BitBtn22Click();
    void Button42Click(), Button43Click(), Button44Click(), BitBtn19Click(), BitBtn20Click(), BitBtn23Click();
    void DBGrid15DblClick(), DBGrid16DblClick(), DBGrid17DblClick();
    // Annex dividers.
    void Button49Click(), Button50Click(), Button51Click(), BitBtn59Click(), BitBtn60Click(), BitBtn58Click();
    void Button152Click();  // "Exporta TXT"
    void Button153Click();  // "Importa TXT"
    void Button154Click();  // "Duplica Registro"
    void DBGrid23DblClick();
    void DBGrid23TitleClick(int coluna);
    // Required documents: groups, and the item page's "&Retorna".
    void Button156Click(), Button157Click(), Button158Click(), Button162Click(), BitBtn126Click(), BitBtn127Click();
    void DBGrid51DblClick();
    void RetornaDocExigItens();
    // Partners.
    void Button165Click(), Button166Click(), Button167Click(), Button168Click(), BitBtn132Click(), BitBtn133Click();
    void DBGrid54DblClick();
    // NCMs to anticipate.
    void Button138Click(), Button139Click(), Button140Click(), Button141Click(), BitBtn121Click(), BitBtn122Click();
    void BitBtn120Click();
    void Button142Click();  // "Exporta TXT"
    void Button143Click();  // "IMPORTA TXT"

    int& OpIntimaDocGrupo() { return PaginaIntimaDocGrupo->Op; }
    int& OpIntimaDocSubGrupo() { return PaginaIntimaDocSubGrupo->Op; }
    int& OpIntimaDocItem() { return PaginaIntimaDocItem->Op; }
    int& OpDivAnexos() { return PaginaDivAnexos->Op; }
    int& OpDocExigGr() { return PaginaDocExigGrupos->Op; }
    int& OpCadSocios() { return PaginaCadSocios->Op; }
    int& OpNcmAntecipa() { return PaginaNcmsAntecipar->Op; }

    // ------------------------------------------- Simples Nacional tables
    // Validities, their tables, the bands of a table and the rates of a band,
    // four levels of one page (TFrCadastrosAplSimplesNacional.cpp): going down
    // by a double-click, up by "&Retornar"; the grade view of a table and the
    // text, CSV and grade transfers.
    registros::CadastroPagina *PaginaSnVigencias = nullptr, *PaginaSnVigTabelas = nullptr,
                              *PaginaSnFaixas = nullptr, *PaginaSnAliquotas = nullptr;
    ui::DBGrid *DBGrid43 = nullptr, *DBGrid44 = nullptr, *DBGrid45 = nullptr, *DBGrid46 = nullptr;
    // Header boxes: the validity's two lines on the tables, bands and rates
    // pages, the table's two lines on the bands and rates pages, the band's
    // line on the rates page.
    QLabel *LabelVigTab1 = nullptr, *LabelVigTab2 = nullptr;
    QLabel *LabelVigFx1 = nullptr, *LabelVigFx2 = nullptr, *LabelTabFx1 = nullptr, *LabelTabFx2 = nullptr;
    QLabel *LabelVigAl1 = nullptr, *LabelVigAl2 = nullptr, *LabelTabAl1 = nullptr, *LabelTabAl2 = nullptr,
           *LabelFaixaAl = nullptr;
    // The rates panel's CONTROLE (the rates grid does not list it).
    QLineEdit* EditControleAliq = nullptr;
    // Grade view and the two steps of the grade import.
    QWidget *PaginaSnGrade = nullptr, *PaginaSnImportaGrade1 = nullptr, *PaginaSnImportaGrade2 = nullptr;
    QTableWidget* StringGrid1 = nullptr;  // grade view
    QTableWidget* StringGrid2 = nullptr;  // grade import preview
    QLabel *LabelAnexoGrade = nullptr, *LabelAnexoImporta = nullptr;
    QPlainTextEdit* MemoExplicaGrade = nullptr;
    QString CodFaixaSn;  // the band whose rates the rates page lists

    void PreparaTelaSnVigencias(const QString& ordem);
    void PreparaTelaSnVigTabelas(const QString& ordem);
    void PreparaTelaSnFaixas(const QString& ordem);
    void PreparaTelaSnAliquotas(const QString& codFaixa, const QString& ordem);
    void ExibeVigenciaSn(QLabel* rotulo);
    void ExibePeriodoVigenciaSn(QLabel* rotulo);
    void ExibeTabelaSn(QLabel* rotulo);
    void ExibeObsTabelaSn(QLabel* rotulo);
    void EditaDados_OpSnVig();
    void EditaDados_OpSnVigTab();
    void EditaDados_OpSnFaixas();
    void EditaDados_OpSnAliq();
    void Button78Click(), Button79Click(), Button80Click();                    // validities
    void Button81Click(), Button82Click(), Button83Click(), Button120Click();  // tables
    void Button84Click(), Button85Click(), Button86Click(), Button121Click();  // bands
    void Button87Click(), Button88Click(), Button89Click(), Button122Click();  // rates
    void BitBtn85Click(), BitBtn86Click(), BitBtn88Click(), BitBtn89Click();
    void BitBtn91Click(), BitBtn92Click(), BitBtn94Click(), BitBtn95Click();
    void BitBtn84Click(), BitBtn87Click(), BitBtn90Click(), BitBtn93Click();  // "&Retornar"
    void DBGrid43DblClick(), DBGrid44DblClick(), DBGrid45DblClick();
    void Button90Click();   // grade view
    void BitBtn96Click();   // grade view: "&Retornar"
    void Button118Click();  // "Passa TXT"
    void Button119Click();  // "Obtem TXT"
    void Button147Click();  // "Exporta CSV"
    void Button148Click();  // "IMPORTA CSV"
    void Button149Click();  // "Importa GRADE": the first step
    void Button151Click();  // "Confirma Importar GRADE": the preview
    void Button150Click();  // "IMPORTA"
    void BitBtn123Click(), BitBtn124Click();  // the grade import's "&Retornar"
    int& OpSnVig() { return PaginaSnVigencias->Op; }
    int& OpSnVigTab() { return PaginaSnVigTabelas->Op; }
    int& OpSnFaixas() { return PaginaSnFaixas->Op; }
    int& OpSnAliq() { return PaginaSnAliquotas->Op; }
    // ------------------- standard signature of each report of a user
    // (TFrCadastrosAplAssinaturas.cpp): the selected user's rows, altered
    // one at a time, rebuilt from the user's settings, exported and imported.
    registros::CadastroPagina* PaginaAssPadraoRels = nullptr;  // TabSheet16_3
    ui::DBGrid* DBGrid58 = nullptr;
    // The " DADOS DO USUÁRIO " block: the user whose rows the page lists.
    QGroupBox* GroupBoxUsuarioAssPadrao = nullptr;
    QString CodUsuarioAssPadrao;
    QLabel* ImageAssPadrao = nullptr;
    QCheckBox *CheckBox8 = nullptr, *CheckBox9 = nullptr;  // "<--- Stretch", "Strech"
    void PreparaTelaAssPadraoRels(const QString& ordem);
    void AtualizaTelaAssPadraoRels(const QString& ordem);
    void CarregaImagemAssPadrao(const QString& arquivo);
    void Button193Click();   // opens the page for the users grid's current row
    void BitBtn139Click();   // "&Retornar"
    void Button196Click();   // "Altera" (and the grid's double-click)
    void BitBtn140Click();   // "&Salva"
    void BitBtn141Click();   // "&Desiste"
    void Button194Click();   // "Carrega"
    void Button195Click();   // "Apaga"
    void CheckBox9Click();
    void CheckBox8Click();
    void Button204Click();   // "Refaz Registros"
    void Button205Click();   // "Exporta Txt"
    void Button206Click();   // "Importa Txt"

    // ------------- application taxpayers, service orders and municipalities
    // (TFrCadastrosAplContribuintes.cpp)
    // Taxpayers: the register keyed by INSCRICAO, the taxpayers of imported
    // service orders (several rows selectable) and the take-over of an
    // audited establishment.
    registros::CadastroPagina* PaginaCadContrib = nullptr;  // TabSheet2_6_1
    QWidget* TabSheet2_6_2 = nullptr;                       // imported taxpayers
    ui::DBGrid *DBGrid6 = nullptr, *DBGrid7 = nullptr;
    QLineEdit *EditFaxDdd = nullptr, *EditFaxFone = nullptr;  // cleared, never saved
    void PreparaTelaCadContrib(const QString& ordem);
    void Button46Click(), Button47Click(), Button48Click();  // "&Adiciona", "Altera", "Exclui"
    void BitBtn25Click();   // "&Salva"
    void BitBtn26Click();   // "&Desiste"
    void BitBtn6Click();    // "&Retorna"
    void Button1Click();    // "Pega da OS importada"
    void Button117Click();  // "Pega das Auditorias"
    void Button189Click();  // "Cs empresas Auditorias"
    void DBGrid6DblClick();
    void DBGrid6TitleClick(int coluna);
    void BitBtn7Click();    // imported taxpayers: "&Desiste"
    void Button7Click();    // imported taxpayers: "Transporta"
    void DBGrid7DblClick(); // the current imported taxpayer into VIST_CONTRIB
    int& OpCadContrib() { return PaginaCadContrib->Op; }
    // The inscription of the row the panel was filled from.
    QString InscricaoPainelContrib;

    // Service orders: the register, its companies, routes and auditors, and
    // the take-over of an imported order with its companies.
    registros::CadastroPagina* PaginaOsApl = nullptr;  // TabSheet11_1
    QWidget *TabSheet11_2 = nullptr, *TabSheet11_3 = nullptr, *TabSheet11_4 = nullptr;
    ui::DBGrid *DBGrid22 = nullptr, *DBGrid24 = nullptr, *DBGrid25 = nullptr, *DBGrid26 = nullptr;
    // " DADOS DA OS " of each sub-page: CODIGO, DATA, PERIODO_INI,
    // PERIODO_FIM, CAMPO1, CAMPO2, CODIGOIMP.
    QLabel* LabelsDadosOs[3][7] = {};
    void PreparaTelaOsApl(const QString& ordem);
    void PreparaTelaOsAplContrib(const QString& ordem);
    void PreparaTelaOsAplRoteiros(const QString& ordem);
    void PreparaTelaOsAplAuditores(const QString& ordem);
    void Button53Click(), Button54Click(), Button55Click();  // companies, routes, auditors
    void Button56Click(), Button57Click(), Button58Click();  // "&Adiciona", "Altera", "Exclui"
    void BitBtn65Click();   // "&Salva"
    void BitBtn66Click();   // "&Desiste"
    void BitBtn61Click();   // "&Retorna"
    void Button62Click();   // "CONSULTA OS's"
    void Button63Click();   // "Pega das OS´s Importadas"
    void DBGrid22DblClick();
    void BitBtn62Click(), BitBtn63Click(), BitBtn64Click();  // sub-pages' "&Retorna"
    void DBGrid24DblClick();
    int& OpOsApl() { return PaginaOsApl->Op; }

    // Municipalities: the register, the take-over from a service-order
    // batch and the text file.
    registros::CadastroPagina* PaginaMunicipios = nullptr;  // TabSheet9_1_1
    QWidget *TabSheet9_1_2 = nullptr, *TabSheet9_1_3 = nullptr;
    ui::DBGrid *DBGrid29 = nullptr, *DBGrid30 = nullptr, *DBGrid31 = nullptr;
    void PreparaTelaMunicipios(const QString& ordem);
    // Reads a municipality text file into the table: every line checked and
    // no key of it already present, then all of it in one unit of work, the
    // table's generator left at its highest CODIGO.
    void ImportaTxtMunicipios(const QString& arquivo, const QString& tabela);
    // Makes the register's sub-page the one shown.
    void MostraMunicipios();
    void DBGrid29DblClick();
    void DBGrid29TitleClick(int coluna);
    void BitBtn36Click();   // "&Retornar"
    void Button11Click();   // "Importa da OS"
    void Button21Click();   // "Exporta TXT"
    void Button123Click();  // "IMporta TXT"
    void DBGrid30DblClick();
    void BitBtn39Click();
    void Button12Click();   // "Transporta"
    void BitBtn40Click();

    // --------------- loose signature profiles and additional signature sets
    // of the selected user (TFrCadastrosAplAssinaturasAvulsas.cpp)
    registros::CadastroPagina* PaginaUsuariosAssina = nullptr;       // TabSheet16_2
    registros::CadastroPagina* PaginaAssAdicionais = nullptr;        // TabSheet16_4_1
    registros::CadastroPagina* PaginaAssAdicionaisRelats = nullptr;  // TabSheet16_4_2
    ui::DBGrid *DBGrid59 = nullptr, *DBGrid60 = nullptr, *DBGrid61 = nullptr;
    // The " DADOS DO USUÁRIO " blocks and the user whose rows the pages list.
    QGroupBox *GroupBoxUsuarioAssina = nullptr, *GroupBoxUsuarioAssAdicionais = nullptr;
    QString CodUsuarioAssina;
    QLabel* ImageUsuarioAssina = nullptr;
    QCheckBox* CheckBox7 = nullptr;  // "Strech"
    void PreparaTelaUsuariosAssina(const QString& ordem);
    void AtualizaTelaUsuariosAssina(const QString& ordem);
    void PreparaTelaAssAdicionais(const QString& ordem);
    void PreparaTelaAssAdicionaisRelats(const QString& ordem);
    void EditaDados_OpUsuarioAss();
    void Button207Click();  // users page: "Assinaturas Avulsas para Relatórios"
    void Button192Click();  // users page: "Assinaturas Pré-Estabelecidas para Cada Relatório"
    void Button208Click(), Button209Click(), Button210Click(), Button211Click();
    void BitBtn149Click();  // "&Salva"
    void BitBtn148Click();  // "&Desiste"
    void BitBtn150Click();  // "&Retornar"
    void DBGrid61DblClick();
    void Button212Click();  // "Carrega"
    void Button213Click();  // "Apaga"
    void CheckBox7Click();
    void DBGrid59DblClick();
    void BitBtn142Click(), BitBtn143Click();  // the sets' "&Retornar"
    int& OpUsuarioAss() { return PaginaUsuariosAssina->Op; }
    // The loose profile double-clicked on the chosen user's profiles page; a
    // cleared record (not loaded) when the window closed otherwise.
    TInfUsuarioAssinatura SelecionaAssinatura();

    // ------------------------------------------------------- grid layouts
    // (TFrCadastrosAplAreasTrabalho.cpp): mode 0 or less defines a layout
    // from the grid's current columns, 1 chooses and applies a saved one, 2
    // shows the active one; any other mode raises before anything is shown.
    void AaCadAreasTrabalho(ui::DBGrid* grade, int modo);
    void PreparaTelaAreasTrabalho(ui::DBGrid* grade);
    void PreparaTelaConfigGrid(const QString& ordem);
    void PreparaTelaCfgGridDt(const QString& ordem);
    void PreparaTelaUltimaCfgGrid();
    void EditaDados_OpCfgGridDt();
    int& OpCfgGridDt() { return PaginaCfgGridDt->Op; }
    ui::DBGrid* GradeAreasTrabalho = nullptr;  // the grid of the last call
    registros::CadastroPagina *PaginaConfigGrid = nullptr,     // TabSheet9_4_1
        *PaginaCfgGridDt = nullptr,                            // TabSheet9_4_2
        *PaginaUltimaCfgGrid = nullptr;                        // TabSheet9_4_5
    QWidget *TabSheet9_4_3 = nullptr, *TabSheet9_4_4 = nullptr;
    ui::DBGrid *DBGrid40 = nullptr, *DBGrid41 = nullptr, *DBGrid42 = nullptr;
    QLabel *LabelGradeConfig = nullptr, *LabelGradeDefine = nullptr;
    QLabel* LabelsCfgGrid[5] = {};  // CODIGO, NOME_DBGRID, DESCRICAO, DATA, HORA
    QCheckBox *CheckBox2 = nullptr, *CheckBox3 = nullptr, *CheckBox4 = nullptr;  // "inclui tamanho", "Ocultar", "Somente visíveis"
    QLineEdit* EditDescricaoGrid = nullptr;
    QListWidget *CheckListBox1 = nullptr, *ListBox1 = nullptr;
    QLabel *LabelQtdeDisponiveis = nullptr, *LabelQtdeSelecionadas = nullptr;
    QTableWidget *StringGridColunas = nullptr, *StringGridColunasOrig = nullptr;
    void CheckListBox1ClickCheck(QListWidgetItem* item);
    void Button70Click(), Button71Click(), Button72Click();  // "Todos", "Nenhum", "Inverte"
    void BitBtn76Click(), BitBtn77Click();                   // up, down
    void ListBox1DblClick();
    void BitBtn75Click();   // "&SALVAR"
    void DBGrid40DblClick();
    void Button69Click();   // "Exclui" a layout
    void Button76Click();   // "aplica"
    void Button75Click();   // "Exclui" a column row
    void BitBtn80Click();   // the column row's "&Salva"
    void Button77Click();   // "colunas orig"
    void BitBtn79Click(), BitBtn83Click();

    // ------------------------- openers and pickers of the other registers
    // (TFrCadastrosAplSeletores.cpp). Each prepares its register page, shows
    // the window and, confirmed over a row of the grid of the choice, loads
    // that row; every grid the entry may have bound is released on every
    // path. Not confirmed: the cleared record (not loaded), or 0.
    TInfInfFisFecham SelecionaInfFiscalFecham();
    TInfInfFisIntrod SelecionaInfFiscalIntrod();
    TInfInfFisTitulos SelecionaInfFiscalTitulo();
    TInfCadSocio SelecionaSocio();
    int MostraDocumentosExigiveis();  // 0
    void MostraNcmsAntecipar();
    TInfMotIndefer SelecionaMotivoIndeferimento();
    TInfMotCancel SelecionaMotivoCancelamento();
    TInfTitPareceres SelecionaTituloParecer();
    int MostraTabelasSimplesNacional();  // the modal result
    TInfCadContrib SelecionaContribuinte();
    int SelecionaDivisoriaAnexo();    // CODIGO, or 0
    int SelecionaMunicipio();         // CODIGO, or 0
    TInfProcTipo SelecionaProcTipo();
    TInfProcFormato SelecionaProcFormato();
    TInfVistProcCateg SelecionaProcCateg();
    TInfServidor SelecionaServidor();
    TInfOsApl SelecionaOsApl();
    TInfTipoParecer SelecionaTipoParecer();
    TInfParecerPadrao SelecionaParecerPadrao();
    // The item double-clicked on the items level with its subgroup and group.
    TIntIntimaDocLivro SelecionaDocLivro();
    TInfAutoridade SelecionaAutoridade();
    int SelecionaTipoAnexoParecer();  // CODIGO, or 0

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void MontaPaginaOrgaos();
    void MontaPaginaUsuarios();
    void MontaPaginasVistorias();
    void MontaPaginasDocumentos();
    void MontaPaginasSimplesNacional();
    // The records of a TXT (validities) or CSV (tables) file, checked whole,
    // then written in one unit of work.
    // False, after saying so, when the file cannot be read.
    // aviso: the note of a last line without its end, empty when none.
    bool ImportaRegistrosSn(const QString& arquivo, bool txt, QString& aviso);
    void MontaPaginaAssPadraoRels();
    void MontaPaginaCadContrib();
    void MontaPaginaOsApl();
    void MontaPaginaMunicipios();
    std::function<void()> ativaMunicipios_;  // shows the municipalities' register sub-page
    void MontaPaginasAssinaturasAvulsas();
    void MontaPaginasAreasTrabalho();
    bool PegaUsuarioAssina(QGroupBox* bloco);
    void MostraFotoUsuarioAssina();
    QImage fotoUsuarioAssina_;
    QStringList LinhasRelatorioPrevisto(const QString& codUsuario, const QString& codRelatorio);
    QImage fotoAssPadrao_;
    void ImportaMotivos(registros::CadastroPagina* pagina, const QString& arquivo, bool exportacaoCsv);
    int Mostra();
    // Runs the entry of that name: prepares, shows, and when confirmed over a
    // row of the grid of the choice calls carrega on it; releases the
    // entry's grids on every path. Returns the modal result.
    int ExecutaEntrada(const char* nome, const std::function<void(const fb::Query&)>& carrega);
    // The entry's record loaded from the chosen row, and the chosen CODIGO.
    template <class R>
    R RegistroDaEntrada(const char* nome);
    int ChaveDaEntrada(const char* nome);
    void ImportaOrgaos(const QString& arquivoProposto, bool txt);
    void InsereOrgaoParcial(const TInfOrgao& o);
    void MostraFoto(const QImage& foto);

    QImage foto_;  // the picture the users page shows
    QMetaObject::Connection memoParecer_;  // the memo follows the standard-opinion grid
};

// The one register window, created while the program starts.
extern TFrCadastrosApl* FrCadastrosApl;
