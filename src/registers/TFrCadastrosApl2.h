#pragma once

// The second register window of the application database: the
// application's CFOP codes, the activities of an audited company, the
// state's infraction table and the DARF codes (and, as they come, the new
// company register, the PAF annexes and the MVA tables). Other windows
// reach it only through its entry operations, which fill one page, show the
// window modally and, once it closes, give back the page's queries and
// return what the user chose.
//
// The entry operations and the list operations of the grids are rows of two
// tables (TFrCadastrosApl2.cpp), each run by one routine. The register pages
// follow the register protocol of CadastroPagina.

#include "records/TInfAcordos.h"
#include "records/TInfEmpresa.h"
#include "records/TInfMva.h"
#include "records/TInfNovoCadContrib.h"
#include "records/TInfUsuario.h"
#include "common/CadastroPagina.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPlainTextEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
namespace ui {
class DBGrid;
class PageControl;
}

class TFrCadastrosApl2 : public registros::JanelaCadastros {
    Q_OBJECT
public:
    explicit TFrCadastrosApl2(QWidget* parent = nullptr);
    ~TFrCadastrosApl2() override;

    // ------------------------------------------------- entry operations
    // The new company register; the row double-clicked (the window closes
    // with OK), otherwise a cleared record (not ready).
    TInfNovoCadContrib SelecionaContribuinte();
    // The CFOP register; the record of the grid's current row when the
    // window closed with OK, otherwise a cleared record (not loaded).
    TInfCfop SelecionaCfop();
    // The activities of the company of that CODIGO (its box filled from
    // AUD_01_EMPRESA); the CODIGO of the activity current when the window
    // closed with OK, otherwise 0.
    int SelecionaAtividadeEmpresa(const QString& codEmpresa);
    // The DARF codes and the infraction table; 0.
    int MostraCodigosDarf();
    int MostraInfracoes();
    // The PAF annex tree, from its groups; 0.
    int MostraAnexosPaf();
    // The MVA tree, from its vigencies (the four rate boxes emptied and
    // MvaSelecionado cleared first); a copy of MvaSelecionado, filled level
    // by level by a double-click on a subitem, whatever the modal result.
    TInfMva SelecionaMva();

    // How the entry operations show the window modally: exec() unless a test
    // puts another showing in its place (it must return the modal result).
    std::function<int()> MostraModal;

    // --------------------------------------------------- list operations
    // Each binds its grid to a new pooled query (giving back the one it
    // showed), in the given order (empty: the default one), narrows the
    // columns and makes its page the active page. Each refresh reloads
    // through its list operation and comes back to the same record and the
    // same selected column.
    void MostraCfopApl(const QString& ordem);
    void AtualizaCfopApl(const QString& ordem);  // always the default order
    void MostraAtividadesEmpresa(const QString& ordem);
    void AtualizaAtividadesEmpresa(const QString& ordem);
    void ListaCodigosDarf(const QString& ordem);
    void AtualizaCodigosDarf(const QString& ordem);
    void ListaInfracoes(const QString& ordem);
    void MostraNovoCadContrib(const QString& ordem);  // empties Edit84
    void AtualizaNovoCadContrib(const QString& ordem);
    void MostraEmpresasImportaveis(const QString& ordem);
    void MostraAnexosPafGr(const QString& ordem);
    void AtualizaAnexosPafGr(const QString& ordem);
    // The subgroups of the group list's current row, the items of the
    // subgroup list's current row.
    void MostraAnexosPafSubGr(const QString& ordem);
    void AtualizaAnexosPafSubGr(const QString& ordem);
    void MostraAnexosPafItens(const QString& ordem);
    void AtualizaAnexosPafItens(const QString& ordem);
    // The MVA tree: every vigency; the groups of the vigency list's current
    // row, the subgroups of the group list's, the items of the subgroup
    // list's, the subitems of the item list's (an empty item list raises
    // "nenhum registro selecionado").
    void MostraVigenciasMva(const QString& ordem);
    void AtualizaVigenciasMva(const QString& ordem);
    void MostraGruposMva(const QString& ordem);
    void AtualizaGruposMva(const QString& ordem);
    void MostraSubGruposMva(const QString& ordem);
    void AtualizaSubGruposMva(const QString& ordem);
    void MostraItensMva(const QString& ordem);
    void AtualizaItensMva(const QString& ordem);
    void MostraSubItensMva(const QString& ordem);
    void AtualizaSubItensMva(const QString& ordem);
    // The selection page of a new parent, in its four modes (1 items for a
    // subitem, 2 subgroups for an item, 3 groups for a subgroup, 4 vigencies
    // for a group): every row of the parent table.
    void SelecionaMudaItemSubItem(const QString& ordem);
    void AtualizaMudaItemSubItem(const QString& ordem);
    void SelecionaMudaSubGrupoItem(const QString& ordem);
    void AtualizaMudaSubGrupoItem(const QString& ordem);
    void SelecionaMudaGrupoSubGrupo(const QString& ordem);
    void AtualizaMudaGrupoSubGrupo(const QString& ordem);
    void SelecionaMudaVigenciaGrupo(const QString& ordem);
    void AtualizaMudaVigenciaGrupo(const QString& ordem);
    // The bulk page: the subgroups of that group.
    void MostraMudaGrupoSubGrupos(const QString& codGrupo, const QString& ordem);
    // The protocol rows of that item (the mode and the code are kept for the
    // refresh).
    void MostraProtocolosItemMva(int volta, const QString& codItem, const QString& ordem);
    void AtualizaProtocolosItemMva(const QString& ordem);
    // The one routine of every list operation and of every refresh, by the
    // operation's name.
    void ExecutaLista(const QString& operacao, const QString& ordem);
    void ExecutaAtualiza(const QString& operacao, const QString& ordem);
    // The query a list operation binds, with the source of its code.
    ui::DataSource* ConsultaDaLista(const QString& operacao, const QString& ordem);

    // ------------------------------------------------------------ window
    void FormShow();
    void FormKeyPress(QChar tecla);

    // ---------------------------------------------- CFOP register (page 3)
    void Button3Click();  // "&Adiciona"
    void Button4Click();  // "Altera"
    void Button5Click();  // "Exclui"
    void Button6Click();  // "Ver"
    void BitBtn6Click();  // "&Salva"
    void BitBtn7Click();  // "&Desiste"
    void BitBtn5Click();  // "&Retornar"
    void Button8Click();  // "EXPORTA TXT"
    void EditaDados_OpCfopApl();
    // The whole-number check of the CFOP code: a code the strict amount
    // reading gives as a whole number ("5.102") stands in its box as digits;
    // any other text is left for the refusal that names the box.
    bool ConsisteDados_OpCfopApl();

    // ----------------------------------- company activities (page 4)
    void Button132Click();  // "&Adiciona": refused while no company is chosen
    void Button133Click();  // "Altera"
    void Button134Click();  // "Exclui"
    void Button135Click();  // "Ver"
    void BitBtn62Click();   // "&Salva"
    void BitBtn63Click();   // "&Desiste"
    void BitBtn61Click();   // "&Retorna"
    // "Importa TXT": lines "CNAE;DESCRICAO;início;fim" for the chosen
    // company, every line checked first (a bad line is named and nothing is
    // written), then all of them in one transaction. Blank lines are
    // skipped; missing trailing fields are empty (a missing date is NULL).
    void Button137Click();
    void EditaDados_OpEmpAtivid();
    bool ConsisteDados_OpEmpAtivid();

    // ------------------------------------------ infraction table (page 7)
    void BitBtn59Click();   // "&Retorna"
    // "Importa TXT": PreencheTabelas\TabelaCodigosInfracoes.txt, fields
    // separated by commas (a comma between double quotes stays in its
    // field); a line whose group, subgroup and item are already in the table
    // is skipped and counted; a short line is named and nothing is written;
    // the rest goes in one transaction.
    void Button121Click();
    void Button122Click();  // "Testa Localiza Infração": the current row
    void Button123Click();  // "Localiza": the code of the three boxes

    // ----------------------------------------------- DARF codes (page 8)
    void BitBtn60Click();  // "&Retorna"
    // A title click: the list in the order of the clicked column, named by
    // its table (every column sorts, the repeated CODIGO ones too), on the
    // same code and column.
    void DBGrid28TitleClick(int coluna);

    // ------------------------------------------- new company register (page 1)
    void BitBtn1Click();    // "&Retornar"
    void Button1Click();    // "Importa do Cadastro de Empresas/estabelecimentos"
    void Button2Click();    // "Exporta Planilha"
    void Button111Click();  // "&Adiciona"
    void Button112Click();  // "Altera"
    void Button113Click();  // "Exclui"
    void Button114Click();  // "Ver"
    void BitBtn56Click();   // "&Salva" (the statement is a second question)
    void BitBtn57Click();   // "&Desiste"
    // "Atribui código": every row of the current row's CNPJ takes the whole
    // number typed in Edit84 (the statement asked first); the next number
    // is left in the box.
    void Button115Click();
    void DBGrid1TitleClick(int coluna);
    void BitBtn2Click();  // the import list's "&Retornar"
    void BitBtn3Click();  // "&Seleciona"
    // The establishments selected in the import list, in one transaction:
    // the company's name, the establishment's codes, registration and
    // address; a failure writes none of them and says which.
    void ImportaEmpresasSelecionadas();
    void EditaDados_OpNovoCadContrib();
    // The CNPJ typed with points, slash and dash stands in its box as its
    // digits; the four number boxes are then checked as whole numbers.
    bool ConsisteDados_OpNovoCadContrib();
    // The delete guard: 1 while a fiscal action names the row by its
    // CODIGO, its CNPJ or its state registration.
    int MotivoNaoExcluirNovoCadContrib(const QString& codigo);

    // ------------------------------------------------ PAF annexes (page 6)
    // Groups, subgroups of a group, items of a subgroup: the operation
    // buttons ("&Adiciona" of a level below says so when no parent row is
    // current), "&Ok", "&Desiste", "&Retorna" and the double-clicks that go
    // down a level (nothing without a current row).
    void Button18Click(), Button19Click(), Button20Click(), Button21Click();  // groups
    void Button17Click(), Button23Click(), Button24Click(), Button25Click();  // subgroups
    void Button27Click(), Button28Click(), Button29Click(), Button30Click();  // items
    void BitBtn28Click(), BitBtn29Click(), BitBtn27Click();
    void BitBtn14Click(), BitBtn30Click(), BitBtn13Click();
    void BitBtn32Click(), BitBtn33Click(), BitBtn31Click();
    void DBGrid9DblClick(), DBGrid10DblClick();
    void Button22Click();  // "Consulta": the flattened annex list
    void Button32Click();  // "Exporta Planilha"
    void Button33Click();  // "IMPORTA Planilha"
    void EditaDados_OpAnexoPafGr();
    void EditaDados_OpAnexoPafSubGr();
    void EditaDados_OpAnexoPafItem();
    bool ConsisteDados_OpAnexoPafGr() { return true; }
    bool ConsisteDados_OpAnexoPafSubGr() { return true; }
    bool ConsisteDados_OpAnexoPafItem() { return true; }

    // ------------------------------------------------ MVA tree (page 5)
    // The five levels follow the register protocol without a question. A
    // parent code that names no row of the parent table is refused, naming
    // it, before anything is written; MVA takes the strict amount check.
    void Button69Click(), Button79Click(), Button80Click(), Button9Click();   // vigencies
    void Button45Click(), Button46Click(), Button47Click(), Button34Click();  // groups
    void Button48Click(), Button49Click(), Button50Click(), Button35Click();  // subgroups
    void Button51Click(), Button52Click(), Button53Click(), Button58Click();  // items
    void Button54Click(), Button55Click(), Button56Click(), Button59Click();  // subitems
    void BitBtn37Click(), BitBtn38Click(), BitBtn19Click(), BitBtn20Click(), BitBtn21Click(), BitBtn22Click();
    void BitBtn23Click(), BitBtn24Click(), BitBtn25Click(), BitBtn26Click();
    void BitBtn36Click(), BitBtn15Click(), BitBtn16Click(), BitBtn17Click(), BitBtn18Click();  // Retornar
    // Going down: each raises "nenhum registro selecionado" without a row
    // and writes the path into the headers of the pages below.
    void DBGrid44DblClick(), DBGrid21DblClick(), DBGrid22DblClick(), DBGrid23DblClick();
    void Button142Click();  // "SUB-ÍTENSs Deste Item"
    // The MVA choice: MvaSelecionado from the five lists' current rows, the
    // window closed with OK; nothing on an empty subitem list.
    void DBGrid24DblClick();
    void DBGrid44TitleClick(int coluna), DBGrid21TitleClick(int coluna), DBGrid22TitleClick(int coluna);
    void DBGrid23TitleClick(int coluna), DBGrid24TitleClick(int coluna);
    void Button156Click();  // "Atribui": AtribuiAnexo1SubGrupo
    void AtribuiAnexo1SubGrupo();
    void Button61Click();   // "Exibe MVA"
    void Button62Click();   // "Exibe MVA_2"
    // "Importa CSV": items into the current subgroup from lines
    // CODIGO;CODSUBGRUPO;DESCRICAO;ITEM_ANEXO1;NCM_ANEXO1 after a header,
    // missing trailing fields empty, all in one transaction.
    void Button209Click();
    void Button152Click();  // "Adicionar item SUB-GRUPO"
    // " Altera Subgrupo ": the selected items to the subgroup of Edit198, in
    // one transaction whatever their number.
    void Button224Click();
    void EditaDados_OpMvaVigencia(), EditaDados_OpMvaGr(), EditaDados_OpMvaSubGr();
    void EditaDados_OpMvaItem(), EditaDados_OpMvaSubItem();
    bool ConsisteDados_OpMvaVigencia(), ConsisteDados_OpMvaGr(), ConsisteDados_OpMvaSubGr();
    bool ConsisteDados_OpMvaItem(), ConsisteDados_OpMvaSubItem();
    // Empties the four rate boxes.
    void LimpaEditaMvas();
    // The change of parent: "< Altera" of the four panels open the selection
    // page, whose double-click writes the chosen code into the panel's field
    // and goes back (nothing is written until Salva). "Muda Grupo" opens the
    // bulk page of the subgroups, whose "altera" moves the selected ones to
    // the typed group in one transaction.
    void Button206Click(), Button205Click(), Button204Click(), Button211Click();
    void DBGrid14DblClick();
    void DBGrid14TitleClick(int coluna);
    void BitBtn42Click();
    void Button153Click();  // "Muda Grupo"
    void Button155Click();  // "altera"
    void Button154Click();  // "<<<": the group picker, its choice shown
    void BitBtn64Click();   // Retornar

    // The protocols of an item: the register without a question; the
    // agreement code must name an agreement. A row naming an agreement that
    // no longer exists opens with "Acordo não localizado".
    void Button65Click();  // "&Protocolos Deste Item"
    void Button71Click(), Button72Click(), Button73Click(), Button74Click();
    void BitBtn48Click(), BitBtn49Click(), BitBtn44Click();
    void EditaDados_OpItemProtoc();
    bool ConsisteDados_OpItemProtoc();
    int VoltaProtocItem = 0;
    QString CodigoItemProtoc;
    QWidget* TabSheet5_16 = nullptr;
    registros::CadastroPagina* PaginaItemProtoc = nullptr;
    ui::DBGrid* DBGrid16 = nullptr;
    QLabel* LabelAcordoProtoc = nullptr;  // the agreement's text beside its code
    QPushButton* Button65 = nullptr;
    // "<<--- Atribui": the agreement register opened to pick the protocol's
    // agreement; "Consulta Acordos": the same after "rotina em elaboração".
    void Button84Click();
    void Button83Click();
    QPushButton *Button83 = nullptr, *Button84 = nullptr;

    // ------------------------------------ interstate agreements (page 5_17)
    // The agreement register (the return page kept in VoltaAcordo: 1 the
    // vigencies, 2 the protocols of an item), the signatories of the
    // agreement list's current row and the UFs to pick as signatories.
    void MostraAcordosInter(int volta, const QString& ordem);
    void AtualizaAcordosInter(const QString& ordem);
    void MostraSignatariosAcordo(const QString& ordem);
    void AtualizaSignatariosAcordo(const QString& ordem);
    void MostraUfsParaSignatarios(const QString& ordem);
    void AtualizaUfsParaSignatarios(const QString& ordem);
    void Button88Click();  // the vigency page's "Cadastro de Acordos Interestaduais"
    // The register writes without a question; an agreement goes with its
    // signatories in one transaction, and one that protocol rows name stays.
    void Button75Click(), Button76Click(), Button77Click(), Button78Click();
    void BitBtn45Click(), BitBtn46Click();
    void EditaDados_OpCadAcordos();
    bool ConsisteDados_OpCadAcordos() { return true; }
    void DBGrid17TitleClick(int coluna);
    void DBGrid17DblClick();  // the signatories of the current row
    void Button89Click();     // "Seleciona Acordo Abaixo"
    void BitBtn47Click();     // "&Retornar": RetornaDoCadAcordos
    void RetornaDoCadAcordos();
    // The signatory box: a code must be a UF of AA019_CAD_UFSAPL, and
    // "&Adiciona" refuses one that already signs the agreement.
    void Button85Click(), Button86Click(), Button87Click();
    void Button90Click();  // "Obtem UFs"
    void DBGrid18TitleClick(int coluna);
    void BitBtn50Click();
    // "SELECIONA UFs ABAIXO": the selected UFs that do not sign the
    // agreement yet become its signatories.
    void Button91Click();
    void DBGrid19TitleClick(int coluna);
    void BitBtn51Click();
    int VoltaAcordo = 0;
    QString CodigoAcordoSignat;
    QWidget *TabSheet5_17 = nullptr, *TabSheet5_17_1 = nullptr, *TabSheet5_17_2 = nullptr, *TabSheet5_17_3 = nullptr;
    ui::PageControl* PageControlTab5_17 = nullptr;
    registros::CadastroPagina* PaginaAcordos = nullptr;
    ui::DBGrid *DBGrid17 = nullptr, *DBGrid18 = nullptr, *DBGrid19 = nullptr;
    // The agreement's CODIGO, PROTOC_NUM, PROTOC_DATA, PROTOC_VIG_INI and
    // PROTOC_VIG_FIM on the signatory page and on the UF page.
    QLabel *DadosAcordoSignat[5] = {}, *DadosAcordoUfs[5] = {};
    QLineEdit* EditSignat = nullptr;
    QPushButton *Button85 = nullptr, *Button86 = nullptr, *Button87 = nullptr, *Button88 = nullptr,
                *Button89 = nullptr, *Button90 = nullptr, *Button91 = nullptr, *BitBtn50 = nullptr,
                *BitBtn51 = nullptr;
    int VoltaSelecionaMudaGrupo = 0;
    int CodigoSelecionadoMudaGrupo = 0;
    QString GrupoMudaSubGrupos;  // the group of the bulk page's list
    QWidget *TabSheet5_14 = nullptr, *TabSheet5_21 = nullptr;
    ui::DBGrid *DBGrid14 = nullptr, *DBGridMudaGrupo = nullptr;
    QLabel* LabelSelecionaMudaGrupo = nullptr;
    QLineEdit* EditNovoGrupo = nullptr;
    QPushButton *Button206 = nullptr, *Button205 = nullptr, *Button204 = nullptr, *Button211 = nullptr,
                *Button153 = nullptr, *Button154 = nullptr, *Button155 = nullptr, *BitBtn42 = nullptr,
                *BitBtn64 = nullptr;

    QWidget* TabSheet5 = nullptr;
    ui::PageControl* PageControlTab5 = nullptr;
    QWidget *TabSheet5_1 = nullptr, *TabSheet5_2 = nullptr, *TabSheet5_3 = nullptr, *TabSheet5_4 = nullptr,
            *TabSheet5_5 = nullptr;
    registros::CadastroPagina *PaginaMvaVigencia = nullptr, *PaginaMvaGr = nullptr, *PaginaMvaSubGr = nullptr,
                              *PaginaMvaItem = nullptr, *PaginaMvaSubItem = nullptr;
    ui::DBGrid *DBGrid44 = nullptr, *DBGrid21 = nullptr, *DBGrid22 = nullptr, *DBGrid23 = nullptr,
               *DBGrid24 = nullptr;
    // Header lines of the lower pages: the vigency line of the group,
    // subgroup, item and subitem pages; the group line of the last three;
    // the subgroup line of the last two; the annex lines of the subgroup and
    // item pages; the subitem page's annex path (Label407) and item (Label35).
    QLabel *LinhaVigencia[4] = {}, *LinhaGrupo[3] = {}, *LinhaSubGrupo[2] = {};
    QLabel *LinhaAnexoSubGr = nullptr, *LinhaAnexoItens = nullptr, *Label407 = nullptr, *Label35 = nullptr;
    QLineEdit *Edit104 = nullptr, *Edit198 = nullptr;
    QPushButton *Button156 = nullptr, *Button224 = nullptr, *Button61 = nullptr, *Button62 = nullptr,
                *Button209 = nullptr, *Button152 = nullptr, *Button142 = nullptr;
    QLineEdit *Edit194 = nullptr, *Edit195 = nullptr, *Edit196 = nullptr, *Edit89 = nullptr;  // rates

    // ------------------------------- MVA values of an item and reuse sets
    // The values page (5_7) for the item list's current row, Retornar going
    // to the items (mode 1) or to the subitems; the reuse list of the values
    // page and the reuse table (5_8) in the mode kept in VoltaReusoConjMva
    // (1 from the values page, 2 from the subitems, 3 from the vigencies or
    // after the import); the reuse query of the current item (5_18).
    void MostraEditaMvasItem(int volta);
    void MostraReusoConjMva(int volta, const QString& ordem);
    void MostraReusoConjMvaItem(int volta, const QString& ordem);
    void MostraReusoSubItensItem(int volta, const QString& ordem);
    // Asks the UPDATE of one subitem's MVA, as it reads, and runs it on Yes.
    // True once confirmed and written.
    bool AlteraMvaSubItem(const QString& valor, const QString& codigo);
    // The current row of the reuse list into the four boxes, after its question.
    void ReusaConjMva();
    void LocalizaReusoCom4Perc();
    // The subitem page's "Adiciona Subitens Padrão", "Salvar para Reuso"
    // (the boxes take the MVA of the item's first four subitems, a box
    // without its subitem empty), "Consulta Reuso 1" and "Consulta Reuso 2".
    void Button216Click(), Button222Click(), Button223Click(), Button92Click();
    void BitBtn39Click();
    // "SQL &Adiciona": the four boxes read as typed amounts (none empty),
    // then the item's four standard subitems in one transaction.
    void Button218Click();
    // "SQL Al&tera": the four subitems from the current one on, each update
    // asked; with fewer than four from there on, nothing is asked.
    void Button144Click();
    void Button143Click();  // "Apaga Valores"
    void Button219Click();  // "Salvar para Reuso": the four values as a set
    void DBGrid30DblClick();
    void DBGrid30TitleClick(int coluna);
    void Button221Click();  // "Consulta a Dados Reusáveis"
    void Button158Click();  // "LOCALIZA"
    void BitBtn40Click();
    void DBGrid84DblClick();
    void Button146Click();  // "Exporta Planilha"
    void Button147Click();  // "Exporta SQL"
    // "Importa SQL": every line must read as the export writes it; the whole
    // file is checked first (a bad line is named and nothing changes), then
    // the table is emptied and the sets inserted in one transaction, the
    // generator left at the highest CODIGO.
    void Button148Click();
    void BitBtn52Click();
    void Button131Click();  // the vigency page's "Tabela SubItens Padrão ( REUSO)"
    int VoltaEditaMva = 0, VoltaReusoConjMva = 0, VoltaReusoSubItem = 0;

    // ------------------------------------- NCM and CEST codes of one item
    // The NCM page (5_12) and the CEST page (5_15) of an item, both from one
    // definition: a code field, "&Adiciona", "Altera", "Apaga" and the list
    // of the item's rows. An empty field and Altera or Apaga without a
    // current row are refused before any statement.
    void MostraNcmsItemMva(int volta, const QString& codItem, const QString& ordem);
    void AtualizaNcmsItemMva(const QString& ordem);
    void MostraCestsItemMva(int volta, const QString& codItem, const QString& ordem);
    void AtualizaCestsItemMva(const QString& ordem);
    void Button60Click();  // the item page's "&NCMs Deste Item"
    void Button64Click();  // the item page's "&CESTs Deste Item"
    // A new NCM row of the item; the list then goes to its last row while
    // "Vai ao fim" is ticked. Enter in the field does the same.
    void AdicionaNcmItem();
    void Button228Click(), Button229Click(), Button230Click(), BitBtn34Click();
    void Button66Click(), Button67Click(), Button68Click(), BitBtn43Click();
    int VoltaNcmItem = 0, VoltaCestItem = 0;
    QString CodigoItemNcm, CodigoItemCest;
    QWidget *TabSheet5_12 = nullptr, *TabSheet5_15 = nullptr;
    ui::DBGrid *DBGridNcmsItem = nullptr, *DBGridCestsItem = nullptr;
    QLineEdit *Edit199 = nullptr, *EditCestItem = nullptr;
    QCheckBox* CheckBoxVaiAoFim = nullptr;
    // The header of each page: the vigency's CODIGO, DESCRICAO, DATA_INICIO
    // and DATA_FIM, then the group, subgroup, item and the item's annex.
    QLabel *CabecalhoNcmsItem[8] = {}, *CabecalhoCestsItem[8] = {};
    QPushButton *Button60 = nullptr, *Button64 = nullptr;

    // ------------------------------------- NCM rows of a vigency's items
    // The register of the NCM rows of every item of the vigency list's
    // current row (page 5_19), with its question; the item code must name
    // an MVA item. The quick operations act on the current row's item.
    void MostraItNcmsMvaVigencia(const QString& ordem);
    void AtualizaItNcmsMvaVigencia(const QString& ordem);
    void Button96Click();  // the vigency page's "Edita NCMs dos Ítens"
    void Button103Click(), Button104Click(), Button105Click(), Button106Click();
    void BitBtn54Click(), BitBtn55Click(), BitBtn53Click();
    void EditaDados_OpMvaItNcm();
    bool ConsisteDados_OpMvaItNcm();
    void Button102Click();  // the item picker of the vigency
    void Button109Click();  // the REUNE_NCM picker
    void Button97Click(), Button98Click(), Button99Click();  // quick Adiciona, Altera, Apaga
    void Button107Click();  // "Ver NCM da linha abaixo"
    void Button108Click();  // "Consulta NCMs"
    void Button110Click();  // "Consulta REUNE_NCM"
    void DBGrid25TitleClick(int coluna);
    QWidget* TabSheet5_19 = nullptr;
    registros::CadastroPagina* PaginaMvaItNcm = nullptr;
    ui::DBGrid* DBGrid25 = nullptr;
    QLineEdit* EditNcmRapido = nullptr;
    // The vigency's CODIGO, DESCRICAO, DATA_INICIO and DATA_FIM; the item's
    // CODIGO, CODSUBGRUPO, DESCRICAO and annex with its NCMs; the group's and
    // the subgroup's CODIGO and DESCRICAO.
    QLabel *VigenciaItNcm[4] = {}, *ItemItNcm[4] = {}, *GrupoItNcm[2] = {}, *SubGrupoItNcm[2] = {};
    QPushButton *Button96 = nullptr, *Button102 = nullptr, *Button109 = nullptr;

    // ------------------------------------------ NCM rows of a whole vigency
    // Every NCM row of the vigency list's current row (page 5_10) and the
    // locate by NCM: a row matches when its NCM, read as digits, is the
    // sought code or a prefix of it; each match is said, the list unmoved.
    void MostraNcmsMvaVigencia(const QString& ordem);
    void AtualizaNcmsMvaVigencia(const QString& ordem);
    void Button14Click();   // the vigency page's "&Consulta NCMs (10)"
    void Button126Click();  // "Localiza"
    void DBGrid7TitleClick(int coluna);
    void BitBtn11Click();
    QWidget* TabSheet5_10 = nullptr;
    ui::DBGrid* DBGrid7 = nullptr;
    QLineEdit* EditLocalizaNcm = nullptr;
    QLabel* VigenciaNcms[4] = {};
    QPushButton *Button14 = nullptr, *Button126 = nullptr, *BitBtn11 = nullptr;
    // The vigency page's "&Consulta CESTs": no list of a vigency's CESTs
    // exists for it to show, so it stays disabled.
    QPushButton* Button101 = nullptr;

    // ------------------------------------------------ items of a vigency
    // The items of the vigency list's current row (page 5_9, sub-page 9_1)
    // under the condition kept in CondicaoItensVigencia (empty: all), and
    // the subitems of the item list's current row (sub-page 9_3).
    void MostraItensMvaVigencia(const QString& condicao, const QString& ordem);
    void AtualizaItensMvaVigencia(const QString& ordem);
    void MostraNcmsItemVigencia_2(const QString& ordem);
    // The column and text of " LOCALIZA ÍTEM " as a condition; empty without
    // a text.
    QString TextoFiltroItensVigencia();
    void Button82Click();   // the vigency page's "&Consulta ítens (9)"
    void Button140Click();  // "Filtra"
    void Button141Click();  // "Sem filtro"
    void Button10Click();   // "Ver Sub ítens": nothing without a current item
    void DBGrid4TitleClick(int coluna);
    void BitBtn8Click(), BitBtn10Click();
    QString CondicaoItensVigencia;
    QWidget *TabSheet5_9 = nullptr, *TabSheet9_1 = nullptr, *TabSheet9_3 = nullptr;
    ui::PageControl* PageControlTab5_9 = nullptr;
    ui::DBGrid *DBGrid4 = nullptr, *DBGrid6 = nullptr;
    QComboBox* ComboColunaItens = nullptr;
    QLineEdit* EditConteudoItens = nullptr;
    // The vigency box of each sub-page; the item box of 9_3 (GRUPO, SUB_GRUPO,
    // ITEM, ITEM_ANEXO1 of the item row).
    QLabel *VigenciaItens[4] = {}, *VigenciaSubItens[4] = {}, *ItemSubItens[4] = {};
    QPushButton *Button82 = nullptr, *Button140 = nullptr, *Button141 = nullptr, *Button10 = nullptr,
                *BitBtn8 = nullptr, *BitBtn10 = nullptr;
    // The NCM sub-page of the items (9_2), of the small code-page family,
    // each command asked first: a double-click on an item opens it.
    void MostraNcmsItemVigencia(const QString& ordem);
    void AtualizaNcmsItemVigencia(const QString& ordem);
    void DBGrid4DblClick();
    void Button11Click(), Button12Click(), Button13Click(), BitBtn9Click();
    int VoltaNcmItemVigencia = 0;
    QString CodigoItemNcmVigencia;
    QWidget* TabSheet9_2 = nullptr;
    ui::DBGrid* DBGrid5 = nullptr;
    QLineEdit* EditNcmItemVigencia = nullptr;
    QLabel* CabecalhoNcmsItemVigencia[8] = {};

    // ---------------------------------------- NCM rows of every vigency
    // Every NCM row (page 5_11); " VER DADOS " shows the long texts of the
    // current row while it is on, following the cursor.
    void MostraTodosNcmsMva(const QString& ordem);
    void AtualizaTodosNcmsMva(const QString& ordem);
    void MostraDadosNcmMva(bool mostra);
    void Button15Click();   // the vigency page's "&Consulta NCMs"
    void Button151Click();  // "Ver Dados"
    void Button160Click();  // "Oculta Dados"
    void DBGrid8TitleClick(int coluna);
    void BitBtn12Click();
    QWidget* TabSheet5_11 = nullptr;
    ui::DBGrid* DBGrid8 = nullptr;
    QGroupBox* GroupBoxVerDados = nullptr;
    // GRUPO, SUB_GRUPO and ITEM in memos; NCM and VIGENCIA in lines.
    QPlainTextEdit *MemoGrupoNcm = nullptr, *MemoSubGrupoNcm = nullptr, *MemoItemNcm = nullptr;
    QLineEdit *EditNcmTodos = nullptr, *EditVigenciaTodos = nullptr;
    bool DadosNcmVisiveis = false;
    QPushButton *Button15 = nullptr, *BitBtn12 = nullptr;
    QWidget *TabSheet5_7 = nullptr, *TabSheet5_8 = nullptr, *TabSheet5_18 = nullptr;
    ui::DBGrid *DBGrid30 = nullptr, *DBGrid84 = nullptr, *DBGrid31 = nullptr;
    // The current item's lines on the values page: vigency description,
    // start, end, item CODIGO, ITEM_ANEXO1, DESCRICAO and NCM_ANEXO1.
    QLabel* DadosItemEditaMva[7] = {};
    // The item's CODIGO, DESCRICAO and ITEM_ANEXO1 on the reuse query page.
    QLabel* DadosItemReuso[3] = {};
    QLineEdit* Edit105 = nullptr;
    QPushButton *Button216 = nullptr, *Button222 = nullptr, *Button223 = nullptr, *Button92 = nullptr,
                *Button218 = nullptr, *Button144 = nullptr, *Button143 = nullptr, *Button219 = nullptr,
                *Button221 = nullptr, *Button158 = nullptr, *Button146 = nullptr, *Button147 = nullptr,
                *Button148 = nullptr, *Button149 = nullptr, *Button150 = nullptr, *Button131 = nullptr,
                *BitBtn39 = nullptr, *BitBtn40 = nullptr, *BitBtn52 = nullptr;

    // ------------------------------ whole vigencies and the MVA transfer file
    // The vigency of the vigency list's current row, with its whole tree, to
    // ExportaCadMvaApl_<sufixo>.TXT in the OBTEM_MVA folder (its save
    // dialog asks before overwriting; the folder chosen is kept). A "|" in a
    // text is written "/", a line break one blank, both counted and reported
    // after the question.
    void ExportaCadMvaApl(const QString& sufixo);
    // Removes that vigency with its groups, subgroups, items and the items'
    // subitems, NCM, CEST and protocol rows, in one transaction; reloads the
    // vigency list and reports the end.
    void ExcluiCadMvaApl(const QString& codigo);
    // The subitems of the vigency list's current row (page 5_13) with the
    // vigency in the page's header.
    void MostraSubItensVigencia(const QString& ordem);
    void AtualizaSubItensVigencia(const QString& ordem);
    // " Operações da Vigência Abaixo Selecionada ".
    void Button81Click();   // "Passa TXT"
    void Button192Click();  // "Obtem TXT": the file into the application's tables
    void Button63Click();   // "&Consulta Sub-ítens"
    // " Operações com Base em Todas as Vigências ".
    void Button16Click();   // "Consulta SUBÍTENS": the subitem picker as a browser
    void Button232Click();  // "Consulta ÍTENS": the item picker as a browser
    void Button94Click();   // "Passa TXT": every vigency of the list, each to its file
    void Button95Click();   // "Obtem TXT": "rotina em elaboração"
    void Button100Click();  // "Consulta CESTs Todos": the chosen row's fields
    void Button125Click();  // "Consulta NCMs Todos": the chosen NCM's place in the NCM tree
    void Button130Click();  // "Passa TXT Único"
    void Button139Click();  // "Passa TXT Único 2"
    void Button157Click();  // "Passa TXT Único 3": "rotina em elaboração"
    void PassaTxtUnico(), PassaTxtUnico2(), PassaTxtUnico3();
    // "Excluir Todos os Registros da Vigencia Abaixo", after its question.
    void Button138Click();
    // Page 5_13: Retornar, "Exporta Planilha" and the title click.
    void BitBtn41Click();
    void Button145Click();
    void DBGrid13TitleClick(int coluna);
    // "Importa CSV" of the group and subgroup pages: lines after a header,
    // DESCRICAO and ITEM_ANEXO1 in pieces 2 and 3 (missing trailing pieces
    // empty), under the current vigency or group; every line checked first,
    // then all of them in one transaction.
    void Button214Click();
    void Button213Click();
    // "Passa TXT Único" of the subgroup page; true when a file was written.
    void Button159Click();
    bool ExportaMvaSubGrupoTxt(const QString& codGrupo);
    QWidget* TabSheet5_13 = nullptr;
    ui::DBGrid* DBGrid13 = nullptr;
    // CODIGO, DESCRICAO, DATA_INICIO and DATA_FIM of the vigency of page 5_13.
    QLabel* VigenciaSubItens13[4] = {};
    QPushButton *Button81 = nullptr, *Button192 = nullptr, *Button63 = nullptr, *ButtonEditaNcms = nullptr,
                *Button16 = nullptr, *Button232 = nullptr, *Button94 = nullptr, *Button95 = nullptr,
                *Button100 = nullptr, *Button125 = nullptr, *Button130 = nullptr, *Button139 = nullptr,
                *Button157 = nullptr, *Button138 = nullptr, *BitBtn41 = nullptr, *Button145 = nullptr,
                *Button214 = nullptr, *Button213 = nullptr, *Button159 = nullptr;

    // ------------------------------------------------------------ widgets
    ui::PageControl* PageControl1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QWidget *TabSheet3 = nullptr, *TabSheet4 = nullptr, *TabSheet7 = nullptr, *TabSheet8 = nullptr;

    registros::CadastroPagina* PaginaCfopApl = nullptr;    // TabSheet3
    registros::CadastroPagina* PaginaEmpAtivid = nullptr;  // TabSheet4
    ui::DBGrid *DBGrid3 = nullptr, *DBGrid29 = nullptr, *DBGrid26 = nullptr, *DBGrid28 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet1_1 = nullptr, *TabSheet1_2 = nullptr;
    ui::PageControl* PageControlTab1 = nullptr;
    registros::CadastroPagina* PaginaNovoCadContrib = nullptr;  // TabSheet1_1
    ui::DBGrid *DBGrid1 = nullptr, *DBGrid2 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button115 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr;
    QLineEdit* Edit84 = nullptr;
    QWidget* TabSheet6 = nullptr;
    ui::PageControl* PageControlTab6 = nullptr;
    QWidget *TabSheet6_1 = nullptr, *TabSheet6_2 = nullptr, *TabSheet6_3 = nullptr;
    registros::CadastroPagina *PaginaAnexoPafGr = nullptr, *PaginaAnexoPafSubGr = nullptr,
                              *PaginaAnexoPafItem = nullptr;
    ui::DBGrid *DBGrid9 = nullptr, *DBGrid10 = nullptr, *DBGrid11 = nullptr;
    QPushButton *Button22 = nullptr, *Button32 = nullptr, *Button33 = nullptr;

    QPushButton* Button7 = nullptr;  // CFOP "Importa TXT" (no action)
    QPushButton* Button8 = nullptr;  // CFOP "EXPORTA TXT"
    // The " DADOS DA EMPRESA " box: CODIGO, NOME, FANTASIA, INSCRICAO.
    QLabel *Label283 = nullptr, *Label284 = nullptr, *Label285 = nullptr, *Label286 = nullptr;
    QPushButton* Button137 = nullptr;            // activities "Importa TXT"
    QPushButton* ButtonExportaAtivid = nullptr;  // activities "Exporta TXT" (no action)
    QPushButton *Button121 = nullptr, *Button122 = nullptr, *Button123 = nullptr;
    QLineEdit *Edit85 = nullptr, *Edit86 = nullptr, *Edit87 = nullptr;
    QLabel* Label276 = nullptr;  // the line being read by the infraction import
    QPushButton *BitBtn59 = nullptr, *BitBtn60 = nullptr;
    QPushButton* Button127 = nullptr;  // "Muda Categoria" (no action)
    QPushButton *ButtonExportaDarf = nullptr, *ButtonImportaDarf = nullptr;  // (no action)

    // ------------------------------------------------------------ members
    QStringList LinhasSql;       // the SQL command being built
    QStringList LinhasValores;   // the value lines of an INSERT being built
    QStringList LinhasImporta;   // the value lines of an imported line's INSERT
    QStringList CamposLinha;     // the fields of the line being read
    QString LinhaArquivo;        // the line being read by a text import
    QString ArquivoImporta;      // the file being imported

    // The operation code of each register page (1 add, 2 alter, 3 delete,
    // 4 view; 0 before its first operation). The pages still to come keep
    // theirs here until they are built.
    int& OperacaoCfopApl() { return PaginaCfopApl->Op; }
    int& OperacaoEmpAtivid() { return PaginaEmpAtivid->Op; }
    int& OperacaoAnexoPafGr() { return PaginaAnexoPafGr->Op; }
    int& OperacaoAnexoPafSubGr() { return PaginaAnexoPafSubGr->Op; }
    int& OperacaoAnexoPafItem() { return PaginaAnexoPafItem->Op; }
    int& OperacaoNovoCadContrib() { return PaginaNovoCadContrib->Op; }
    int& OperacaoMvaVigencia() { return PaginaMvaVigencia->Op; }
    int& OperacaoMvaGr() { return PaginaMvaGr->Op; }
    int& OperacaoMvaSubGr() { return PaginaMvaSubGr->Op; }
    int& OperacaoMvaItem() { return PaginaMvaItem->Op; }
    int& OperacaoMvaSubItem() { return PaginaMvaSubItem->Op; }
    int& OperacaoItemProtoc() { return PaginaItemProtoc->Op; }
    int& OperacaoAcordos() { return PaginaAcordos->Op; }
    int& OperacaoMvaItNcm() { return PaginaMvaItNcm->Op; }

    TInfMva MvaSelecionado;              // the result of the MVA picker
    TInfEmpresa EmpresaAtivid;           // the company of the activities page
    QStringList CnpjsSelecionadosImporta;  // CNPJs chosen in the import list of page 1
    TInfCadAcordosInter AcordoSelecionado;  // the agreement chosen on the agreement pages

    // Shows the company of EmpresaAtivid in its box.
    void MostraEmpresaAtivid();

    // Rows the last infraction import skipped as already in the table.
    int InfracoesRepetidas = 0;

    // What an entry operation hands back (each uses its own part).
    struct Resultado {
        TInfCfop cfop;
        TInfNovoCadContrib contribuinte;
        int codigo = 0;
    };

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    // The one routine of every entry operation, by its name: fills its page,
    // shows the window, loads the result on OK, gives back the grids.
    Resultado ExecutaEntrada(const QString& operacao, const QString& argumento = QString());
    int Mostra();
    void MontaPaginaCfop();
    void MontaPaginaAtividades();
    void MontaPaginaInfracoes();
    void MontaPaginaDarf();
    void MontaPaginasAnexosPaf();
    void MontaPaginaNovoCadContrib();
    void MontaPaginasMva();
    void MontaPaginasAcordos();
    void MontaPaginasReuso();
    void MontaPaginasCodigosItem();
    void MontaPaginaNcmsItens();
    void MontaPaginaNcmsVigencia();
    void MontaPaginaItensVigencia();
    void MontaPaginaTodosNcms();
    void MontaPaginasTransfereMva();
    // Puts a page of PageControl1 in place (its tab hidden).
    QWidget* NovaPagina(const QString& nome);
    // The infraction of a dotted code, asked, read and shown; the text when
    // it is not found.
    void LocalizaInfracao(const QString& codigo, const QString& naoEncontrada);
};

// The one window, created on its first use.
extern TFrCadastrosApl2* FrCadastrosApl2;
TFrCadastrosApl2& FrCadastrosApl2Janela();
