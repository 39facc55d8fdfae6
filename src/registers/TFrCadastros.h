#pragma once

// The register window of the audit database: the registers of the audited
// company and year (UFs, municipalities and routes, emitters, CFOP and its
// conversions, monthly sales, document types, apportionment categories,
// monthly limits, revenue codes, agents, DAEs, ECFs, assessments,
// denunciations, reductions, GNRE, the company's MVA tables and product
// groups). Every page is a register page (CadastroPagina) whose grid shows
// a pooled query of the audit query module and whose panel writes the audit
// database; the tabs are hidden, so the page on show is the one the last
// entry operation or handler made active.
//
// Other windows come in only through the entry operations: each binds its
// page's lists, shows the window modally and, once it closes, gives every
// pooled query it bound back (on every path, a failure included) and returns
// the chosen row, or the empty value.

#include "records/TEstrutTitMva.h"
#include "records/TInfCadastros.h"
#include "records/TInfFiltro.h"
#include "records/TInfMva.h"
#include "records/TInfOrgao.h"
#include "records/TInfUsuario.h"
#include "common/CadastroPagina.h"
#include "registers/TransfereEcfs.h"

#include <QDialog>
#include <QHash>
#include <QStringList>

#include <atomic>
#include <functional>

class QButtonGroup;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QTableWidget;
class QPushButton;
class QStatusBar;
class TCadGnre;
class TCadReduAntParc;
namespace fb {
class Query;
}
namespace ui {
class DBGrid;
class PageControl;
}  // namespace ui

// The code of a CFOP read from a file, in the register or in a conversion:
// four digits, 1000 to 9999. The register's list sorts the codes as texts
// of four characters, so a longer code stored would keep it from opening
// (and the entry transfer would take it for a CFOP of a note and refuse
// it), and a shorter one (a leading zero is dropped by the number) would
// not come back as it was written.
bool CodigoCfopDoArquivo(const QString& texto, qint64& valor);

class TFrCadastros : public registros::JanelaCadastros {
    Q_OBJECT
public:
    explicit TFrCadastros(QWidget* parent = nullptr);
    ~TFrCadastros() override;

    // How the window is shown modally: exec() unless a test puts another
    // showing in its place (it returns the modal result).
    std::function<int()> MostraModal;

    // ------------------------------------------------- entry operations
    TCadGnre SelecionaGnre();
    TCadReduAntParc SelecionaReduAntParc();
    int SelecionaDenunciaEspontanea();
    int MostraAutosNotificacoes();
    int MostraCadastroEcfs();
    int MostraLimitesMensaisAntecip();
    int MostraLimitesMensais() { return MostraLimitesMensaisAntecip(); }
    TInfCatApuIcms SelecionaCatApuIcms();
    int SelecionaTipoDocto();
    int MostraVendasMensais();
    QString SelecionaEmitDestin();
    int MostraConverteCfop();
    TInfCfop SelecionaCfop();
    int SelecionaReceitaEstadual();
    // The chosen sub-item with all its levels read from the database; a
    // cleared record when the window closed otherwise. item: a row of an
    // entry item (CODPRODSERV, DESCRICAO, END_UF, DATAENT_CONFIRM) that the
    // context line describes, or none.
    TInfMva MostraCadastroMva(const fb::Query* item = nullptr);
    int SelecionaDocIntimacao() { return 0; }
    int CadastraDocumentosIntimacao() { return SelecionaDocIntimacao(); }
    QString MostraCadastroUf();
    int MostraDistancias();
    int MostraAgentesArrecadadores();
    int MostraCadastroDaes();
    int MostraGruposProdutos();
    int MostraCadastroMunicipios();

    // --------------------------------------------------- list operations
    // Abre...: gives the grid's query back, binds the grid to a new pooled
    // query in the given order (empty: the query's own), narrows its columns
    // and shows its page. Atualiza... / Reabre...: the same, back on the row
    // and column that were current.
    void AbreCadGnres(const QString& ordem);
    void AtualizaCadGnres(const QString& ordem);
    void ReabreCadGnres(const QString& ordem) { AtualizaCadGnres(ordem); }
    void AbreReduAntParc(const QString& ordem);
    void AtualizaReduAntParc(const QString& ordem);
    void ReabreReduAntParc(const QString& ordem) { AtualizaReduAntParc(ordem); }
    void AbreDenunciasEspontaneas(const QString& ordem);
    void AtualizaDenunciasEspontaneas(const QString& ordem);
    void ReabreDenunciasEspontaneas(const QString& ordem) { AtualizaDenunciasEspontaneas(ordem); }
    void AbreDemonstDenuncia(const QString& ordem);
    void AtualizaDemonstDenuncia(const QString& ordem);
    void AbreDemDebDenExp(const QString& ordem) { AbreDemonstDenuncia(ordem); }
    void ReabreDemDebDenExp(const QString& ordem) { AtualizaDemonstDenuncia(ordem); }
    void AbreAutosNotificacoes(const QString& ordem);
    void AbreDemonstAiNf(const QString& ordem);
    void AbreDemDebAiNf(const QString& ordem) { AbreDemonstAiNf(ordem); }
    void AbreCadEcfs(const QString& ordem);
    void AbreLimitesMensais(const QString& ordem);
    void AbreLimitesMensaisAntecip(const QString& ordem) { AbreLimitesMensais(ordem); }
    void AbreCatApuIcms(const QString& ordem);
    void AbreGruposTipoDocto(const QString& ordem);
    void AbreSubgruposTipoDocto(const QString& ordem);
    void AbreItensTipoDocto(const QString& ordem);
    void AbreVendasMensais(const QString& ordem);
    void AbreEmitDestin(const QString& ordem);
    void AbreCadEmitDestin(const QString& ordem) { AbreEmitDestin(ordem); }
    // The entry-to-exit conversion page (DBGrid94).
    void AbreConversoesCfop(const QString& ordem);
    void ReabreConversoesCfop(const QString& ordem);
    // The filtered conversion sub-page of the CFOP page (DBGrid62).
    void AbreConverteCfop(const QString& ordem);
    void ReabreConverteCfop(const QString& ordem);
    void AbreConverteCfopFiltro(const QString& ordem) { AbreConverteCfop(ordem); }
    void AtualizaConverteCfopFiltro(const QString& ordem) { ReabreConverteCfop(ordem); }
    void AtualizaConverteCfop(const QString& ordem) { ReabreConverteCfop(ordem); }
    void AbreCadCfop(const QString& ordem);
    void AbreCadReceitasEstaduais(const QString& ordem);
    void AbreCadastroUf(const QString& ordem);
    void AbreCadUfs(const QString& ordem) { AbreCadastroUf(ordem); }
    void AbreDistancias(const QString& ordem);
    void AbreDistanciasMunic(const QString& ordem) { AbreDistancias(ordem); }
    // The older route table AA_018DISTA_MUN_ALFA on the same grid.
    void AbreDistanciasMunicAlfa(const QString& ordem);
    void AbreDistMunicAlfa(const QString& ordem) { AbreDistanciasMunicAlfa(ordem); }
    // MVA levels.
    void AbreVigenciasMva(const QString& ordem);
    void AbreGruposMva(const QString& ordem);
    void AbreSubgruposMva(const QString& ordem);
    void AtualizaSubgruposMva(const QString& ordem);
    void ReabreSubgruposMva(const QString& ordem) { AtualizaSubgruposMva(ordem); }
    void AbreItensMva(const QString& ordem);
    void AtualizaItensMva(const QString& ordem);
    void ReabreItensMva(const QString& ordem) { AtualizaItensMva(ordem); }
    // Raises "nenhum registro selecionado" when the item grid has no row.
    void AbreSubitensMva(const QString& ordem);
    // The titles of the path opened so far in the header boxes of the groups,
    // subgroups and items tabs.
    void MostraTitulosMva();
    void AtualizaSubitensMva(const QString& ordem);
    void ReabreSubitensMva(const QString& ordem) { AtualizaSubitensMva(ordem); }
    // Agents, DAEs, product groups, municipalities.
    void AbreAgentesArrecadadores(const QString& ordem);
    void AbreCadAgentesArrec(const QString& ordem) { AbreAgentesArrecadadores(ordem); }
    void AbreCadDaes(const QString& ordem);
    void AtualizaCadDaes(const QString& ordem);
    void ReabreCadDaes(const QString& ordem) { AtualizaCadDaes(ordem); }
    void AbreGruposProd(const QString& ordem);
    void AbreSubGruposProd(const QString& ordem);
    void AbreSubSubGruposProd(const QString& ordem);
    void AbreMunicipios(const QString& ordem);
    void AbreCadMunicipios(const QString& ordem) { AbreMunicipios(ordem); }

    // Municipalities from the application's export file (one a line:
    // CODIGO;NOME;COD_IBGE;COD_SEFAZ;UF;...): the file is checked whole
    // first and written in one transaction; a code already in the table
    // refuses the file, naming the first such code. Afterwards the key
    // generator stands at the highest code. The mode is not used.
    void ImportaMunicipiosTxt(const QString& arquivoPadrao, const QString& tabela, int modo);

    // ------------------------------------------------------------ handlers
    void FormShow();
    void FormKeyPress(QChar tecla);
    void DBGrid47DblClick();
    void Button117Click();
    void Edit185Enter();  // Enter in the CFOP filter box
    void Edit186Enter();  // Enter in the conversion filter box
    void ComboBox3Change();
    void ComboBox3Click() { ComboBox3Change(); }
    void DBGrid61DblClick() { AbreSubgruposTipoDocto(QString()); }
    void DBGrid63DblClick() { AbreItensTipoDocto(QString()); }
    void Button21Click();  // "IMporta TXT" of the municipalities
    // CFOP register: the check before adding or altering (a code already
    // registered is refused, naming the registered row), "Exporta TXT" and
    // "IMporta TXT" (CODIGO;TIPO;DESCRICAO a line).
    bool ConsisteCadCfop();
    // The code box once the panel is filled: four digits to type, the code
    // stored whole (whatever its digits) on a row's panel; remembers the
    // code the operation started on.
    void PreencheChaveCfop(int op);
    // The questions before a save: the operation proposed, then for an add
    // or an alteration its statement; a removal asks once, naming the code
    // it removes.
    bool PerguntaCadCfop(int op, const QString& codigo);
    void Button190Click();
    void Button191Click();
    // Writes the whole CFOP register to the file in the import's format.
    void ExportaCadCfop(const QString& arquivo);
    // Adds the CFOPs of the file: codes already registered are skipped and
    // counted; any other bad line (a NUL among them) refuses the file and
    // nothing is written. Returns the number skipped; semFim, when given,
    // gets the words naming a last line without its end (empty when it had
    // one).
    int ImportaCadCfop(const QString& arquivo, QString* semFim = nullptr);
    // Conversions of the CFOP page: the SQL command file and the text file
    // of the pairs the list shows (its filter and order), and their imports,
    // which replace the whole table in one transaction once every line of
    // the file is checked.
    void Button118Click();  // "Exporta Comando SQL"
    void Button119Click();  // "IMPORTA Comando SQL"
    void Button120Click();  // "Exporta TXT"
    void Button121Click();  // "IMPORTA TXT"
    // The pairs the grid shows; false when the file could not be created
    // (said to the user). rotina names the handler in a write error.
    bool ExportaConverteCfop(ui::DBGrid* grade, const QString& arquivo, bool comandoSql, const QString& rotina);
    // The lines of the SQL file that are not of its form are skipped;
    // returns their number (always 0 for the text file). A line holding a
    // NUL, or a file without a single pair, leaves the table as it was. The
    // page's list is reopened on its row afterwards. semFim, when given,
    // gets the words naming a last line without its end (empty when it had
    // one).
    int ImportaConverteCfop(const QString& arquivo, bool comandoSql, registros::CadastroPagina* pagina,
                            QString* semFim = nullptr);
    QLabel *LabelDescOrigem = nullptr, *LabelDescDestino = nullptr;
    void Button122Click();  // "<<<" of the origin
    void Button123Click();  // "<<<" of the destination
    QPushButton *Button122 = nullptr, *Button123 = nullptr;
    // Entry-to-exit conversions: the check before adding or altering, the
    // two pickers, and the transfers (an export offers to open its file).
    bool ConsisteConverteCfop();
    void Button285Click();  // "<<<" of the origin
    void Button286Click();  // "<<<" of the destination
    void Button287Click();  // "EXPORTA SQL"
    void Button288Click();  // "Importa SQL"
    void Button289Click();  // "EXPORTA TXT"
    void Button290Click();  // "Importa TXT"
    QLabel *LabelConvOrigem = nullptr, *LabelConvDestino = nullptr;
    QPushButton *Button285 = nullptr, *Button286 = nullptr;
    // The CFOP picker of the audit query window, which its window plugs in;
    // without one the "<<<" buttons stay disabled.
    static inline std::function<TInfCfop()> EscolheCfopConsulta;
    // A change of the entry-to-exit conversions during the showing.
    bool ConversoesAlteradas = false;
    // The code of the CFOP row the alteration or deletion started on.
    QString CodigoCfopLembrado;

    // UFs and the hours between them (tab 4): the register of UFs keyed by
    // SIGLA, the hours of one origin UF keyed by origin, destination and
    // itinerary, and the list of every UF with its hours.
    void AbreDistanciasUf(const QString& ufOrigem, const QString& ordem);
    void Button16Click();   // "Distâncias": the hours of the current UF
    void Button20Click();   // "CONSULTA": every UF with its hours
    void BitBtn171Click();  // "&Imprime": the UF report of the list in its order
    void Button193Click();  // "<<<" of the origin UF
    void Button194Click();  // "<<<" of the destination UF
    // The operations of the two panels in progress (1 add, 2 alter, 3 delete).
    int OpCadUf() const;
    int OpDistanciaUf() const;
    // The operation of the route register's panel in progress.
    int OperacaoDistancia() const { return PaginaDistancias->Op; }
    // The UF picker of the audit query window, which its window plugs in;
    // without one the "<<<" buttons stay disabled.
    static inline std::function<TInfCadUf()> SelecionaUfConsulta;
    // Routes of the entry notes (tab 9_2): the origins missing from the
    // route table, their transfer into it, the table on its own page.
    void AbreOrigensDistancias(const QString& ordem);
    void AbreOrigensDistancias2(const QString& ordem);
    void Button83Click() { AbreOrigensDistancias(QString()); }   // "Monta Origens"
    void Button93Click() { AbreOrigensDistancias2(QString()); }  // "Monta Origens 2"
    // "Transporta 2": the listed origins that have UF, municipality and
    // hours become routes to the establishment, itinerary 1, all in one
    // transaction; the others are named in one message. Dependency 1 is
    // marked satisfied only when every listed place got its route.
    void Button92Click();
    // "Transporta": the listed origins into the older table, a statement a row.
    void Button84Click();
    void Button273Click();  // "Tabela distancias"
    // The notes whose sender lies at the current route's origin, and the
    // route's code given to all of them ("Atribui o código"): one unit of
    // work however many notes, which marks the routes pending.
    void MostraNotasDoPercurso();
    void Button91Click() { MostraNotasDoPercurso(); }  // "Ver notas do trajeto"
    void Button94Click();
    registros::CadastroPagina *PaginaOrigensDist = nullptr, *PaginaTabelaDistancias = nullptr,
                              *PaginaNotasPercurso = nullptr;
    ui::DBGrid *DBGrid46 = nullptr, *DBGrid92 = nullptr, *DBGrid50 = nullptr;
    QLabel *Label181 = nullptr, *Label182 = nullptr, *Label183 = nullptr, *Label184 = nullptr, *Label186 = nullptr;
    QPushButton *Button91 = nullptr, *Button94 = nullptr;
    QPushButton *Button83 = nullptr, *Button93 = nullptr, *Button92 = nullptr, *Button84 = nullptr,
                *Button273 = nullptr;
    registros::CadastroPagina *PaginaDistanciasUf = nullptr, *PaginaUfsDistancias = nullptr;
    ui::DBGrid *DBGrid25 = nullptr, *DBGrid26 = nullptr;
    QLabel *LabelUfOrigem = nullptr, *LabelUfDestino = nullptr;
    QPushButton *Button16 = nullptr, *Button20 = nullptr, *BitBtn171 = nullptr, *Button193 = nullptr,
                *Button194 = nullptr;

    // Company MVA tables, validity to subitem (TFrCadastrosMva.cpp): the
    // definitions of the five levels, their checks and questions, "Passa
    // TXT" and the subitem pick. The export file holds the current
    // validity's tree, '|'-separated, cp1252, CR LF; false when nothing was
    // written (no validity, or the file could not be created).
    static void DefineVigenciasMva(registros::Definicao& d);
    static void DefineGruposMva(registros::Definicao& d);
    static void DefineSubgruposMva(registros::Definicao& d);
    static void DefineItensMva(registros::Definicao& d);
    static void DefineSubitensMva(registros::Definicao& d);
    void MontaExtrasMva();
    void Button81Click();  // "Passa TXT"
    void Button192Click();  // "Obtem TXT": a transfer file read into the company MVA tables
    bool ExportaVigenciaMva(const QString& arquivo);
    // Tab 5_6 (TFrCadastrosMvaSementes.cpp): groups, subgroups, items and
    // subitems written as seed lines, one INSERT of the program's own source
    // per row (the PreencheTabelas folder, rows by CODIGO, cp1252, CR LF),
    // and the groups import guard; the other imports have no action.
    void MontaSementesMva();
    void Button44Click();  // the groups' "Exporta / Importa"
    void Button38Click(), Button39Click(), Button37Click(), Button36Click();
    void Button40Click();
    void BitBtn57Click();
    void ExportaSementesMva(int tabela);
    QWidget* TabSheet5_6 = nullptr;
    QPushButton* BitBtn57 = nullptr;
    // Tabs 5_7 and 5_8 (TFrCadastrosMvaReuso.cpp): the three standard
    // subitems of the item current on the items tab, by origin rate, and
    // the reuse sets of their margins. Margins are typed amounts (the 4 %
    // one and, for the subitems, all three required), checked before
    // anything is written; each operation writes in one transaction.
    void MontaReusoMva();
    // Fills tab 5_7 from the items tab's current row and shows it; volta 1
    // returns to the items tab, any other value to the subitems tab.
    void AbreSubitensPadrao(int volta);
    // The reuse sets on tab 5_8; volta 1 tab 5_7, 2 the subitems tab, 3 the
    // validities tab.
    void AbreConjuntosMva(int volta, const QString& ordem);
    void Button218Click();  // "&Gera SQL"
    void Button219Click();  // "Salvar para Reuso" of tab 5_7
    void Button221Click();  // "Obter do Reuso"
    void BitBtn156Click();
    void DBGrid84TitleClick(int coluna);
    void DBGrid84DblClick();
    // "Exporta CSV": CODIGO|COD_ITEM|COM_4_PERC|COM_7_PERC|COM_12_PERC per set.
    void Button237Click();
    // "Importa CSV": the export's lines (a missing last field is NULL), every
    // line checked first, each set with a new key.
    void Button238Click();
    void BitBtn157Click();
    int VoltaSubitensPadrao = 0, VoltaReuso = 0;
    QWidget *TabSheet5_7 = nullptr, *TabSheet5_8 = nullptr;
    ui::DBGrid* DBGrid84 = nullptr;
    // The item's ITEM_ANEXO1, CODIGO, DESCRICAO and NCM_ANEXO1 on tab 5_7.
    QLabel* DadosItemPadrao[4] = {};
    // " ESTRUTURA DO ÍTEM " of tab 5_7: the validity, group, subgroup and item
    // titles of the item, one row each.
    QTableWidget* StringGrid1 = nullptr;
    // Tabs 5_12 and 5_13 (TFrCadastrosMvaNcms.cpp): the NCM rows and the
    // CEST rows of one item, added, changed and deleted without a question;
    // an empty code, a code of more than 20 characters, and a change or a
    // deletion without a current row are refused before any statement.
    void MontaNcmsItemMva();
    // Tab 5_12 for that item (volta 1 the items tab, 2 the items of the
    // validity); a level of the item that is missing raises its lookup's
    // error and the tab is not opened.
    void AbreNcmsItemMva(int volta, const QString& codItem, const QString& ordem);
    void ReabreNcmsItemMva(const QString& ordem);
    // Tab 5_13: the item's CEST rows by CODIGO, with its structure titles.
    void AbreCestsItemMva(int modo, const QString& codItem, const QString& ordem);
    void Button233Click();  // the items tab's "NCMs DO Ítem"
    void Button280Click();  // the items tab's "CESTs DO Ítem"
    void Button228Click(), Button229Click(), Button230Click();  // NCM: Adiciona, Altera, Apaga
    void Button236Click();  // "Consulta NCM" of the current row
    void BitBtn159Click();
    void AdicionaCestItemMva(), AlteraCestItemMva(), ApagaCestItemMva();  // its "&Adiciona", "Altera", "Apaga"
    void BitBtn172Click();
    int VoltaNcmsItem = 0;
    QString CodigoItemNcms, CodigoItemCests;
    QWidget *TabSheet5_12 = nullptr, *TabSheet5_13 = nullptr;
    ui::DBGrid *DBGrid86 = nullptr, *DBGrid93 = nullptr;
    QLineEdit *EditNcmItemMva = nullptr, *EditCestItemMva = nullptr;
    // GRUPO, SUB GRUPO, ITEM and ITEM DO ANEXO of the item; the validity
    // line under them; the validity of the validities tab (CODIGO,
    // DESCRICAO, DATA_INICIO, DATA_FIM); the four titles of tab 5_13.
    QLabel *DadosItemNcms[4] = {}, *VigenciaItemNcms = nullptr, *VigenciaConsultadaNcms[4] = {};
    QLabel *Label516 = nullptr, *Label517 = nullptr, *Label518 = nullptr, *Label519 = nullptr;
    // Tabs 5_9 to 5_11 (TFrCadastrosMvaNcmsVigencia.cpp): the items of the
    // validities tab's current validity (page 5_9_1) and the subitems of
    // one of them (5_9_2); the NCM rows of that validity's items (5_10),
    // added and deleted after the query module's question; every NCM row
    // (5_11). A reopening keeps the grid's row and column.
    void MontaNcmsVigenciaMva();
    void AbreItensMvaDaVigencia(int modo, const QString& ordem);
    void ReabreItensMvaDaVigencia(const QString& ordem);
    void AbreSubitensItemVigencia(const QString& ordem);
    void AbreNcmsVigenciaMva(int modo, const QString& ordem);
    void ReabreNcmsVigenciaMva(const QString& ordem);
    void AbreNcmsTodos(int modo, const QString& ordem);
    void ReabreNcmsTodos(const QString& ordem);
    void Button226Click(), Button225Click(), Button227Click();  // the validities tab's openers
    void DBGrid85DblClick(), DBGrid85TitleClick(int coluna);
    void Button82Click();   // "Ver Sub ítens"
    void BitBtn158Click();
    void Button274Click();  // 5_10 "&Adiciona"
    void Button276Click();  // 5_10 "Apaga"
    void Button234Click(), Button235Click();  // "Consulta NCM" of 5_10 and 5_11
    void DBGrid88TitleClick(int coluna), DBGrid89TitleClick(int coluna);
    void BitBtn161Click(), BitBtn162Click();
    int ModoNcmsVigencia = 0, ModoNcmsTodos = 0;
    QWidget *TabSheet5_9 = nullptr, *TabSheet5_9_1 = nullptr, *TabSheet5_9_2 = nullptr, *TabSheet5_10 = nullptr,
            *TabSheet5_11 = nullptr;
    ui::DBGrid *DBGrid85 = nullptr, *DBGrid87 = nullptr, *DBGrid88 = nullptr, *DBGrid89 = nullptr;
    QLineEdit* EditNcmVigenciaMva = nullptr;
    // CODIGO, DESCRICAO, DATA_INICIO and DATA_FIM of the validity on 5_10
    // and on 5_9_2.
    QLabel *VigenciaNcms[4] = {}, *VigenciaSubitens92[4] = {};
    void DBGrid24DblClick();  // the subitem chosen
    QPushButton *Button81 = nullptr, *Button211 = nullptr, *Button204 = nullptr, *Button205 = nullptr,
                *Button206 = nullptr;
    // The list files of groups, subgroups, items and subitems (";", a
    // header line; the items import reads "|" unless ComboBox6 says ";").
    // An import checks every line first (a line with fewer fields, or a
    // margin that is no typed amount, is named and nothing is written),
    // then writes every row under the current parent in one unit of work;
    // returns the rows written. nivel: 1 groups ... 4 subitems.
    void ExportaListaMva(int nivel);
    void ImportaListaMva(int nivel);
    // aviso: the note of a last line without its end, empty when none.
    int ImportaArquivoListaMva(int nivel, const QString& arquivo, const QString& pai, QChar separador, QString& aviso);
    // "Altera" of " Altera Subgrupo ": the selected items under the subgroup
    // of Edit198, all of them or none.
    void Button224Click();
    // "Salvar para Reuso": the first three subitems' margins as a reuse set.
    void Button222Click();
    QLineEdit* Edit198 = nullptr;
    QComboBox* ComboBox6 = nullptr;
    // Emitters and recipients (tab 7): the register's save, the parties of
    // the imported NF-e notes the register lacks and their transport, the
    // order of the list by a title, and the tax situation of one emitter by
    // validity period.
    int OperacaoEmitDest() const { return PaginaEmitDestin->Op; }
    void BitBtn29Click();   // "&Salva": a CNPJ typed with its punctuation is kept as its digits
    void BitBtn31Click();   // "Importa dos XML´s"
    // "Transporta": the listed parties in one transaction; those without
    // CNPJ and those whose CNPJ is already a key are named at the end.
    void BitBtn35Click();
    void DBGrid27TitleClick(int coluna);
    void BitBtn124Click() { AbreSitTribEmitDest(QString()); }  // "Situação Tributária"
    // The periods of the emitter current on page 7_1 under its header;
    // "tabela vazia ou nenhum registro selecionado" without one.
    void AbreSitTribEmitDest(const QString& ordem);
    void EditaDados_OpSitTribEmitDest();
    int OpSitTribEmitDest() const { return PaginaSitTribEmitDest->Op; }
    void Button140Click();  // "&Adiciona": refused while a period is open
    // "&Salva": a period that ends before it starts, shares a day with
    // another period of the emitter or would leave two open is refused
    // before the question.
    void BitBtn126Click();
    registros::CadastroPagina *PaginaXmlEmitDestin = nullptr, *PaginaSitTribEmitDest = nullptr;
    ui::DBGrid *DBGrid28 = nullptr, *DBGridSitTribEmitDest = nullptr;
    QLabel *LabelSitTribCodigo = nullptr, *LabelSitTribCnpj = nullptr, *LabelSitTribNome = nullptr,
           *LabelSitTribLocal = nullptr;
    QPushButton *BitBtn31 = nullptr, *BitBtn32 = nullptr, *BitBtn33 = nullptr, *BitBtn124 = nullptr,
                *BitBtn35 = nullptr;
    // Municipalities (tab 9_1): the service-order batches, the municipalities
    // of one batch and the take-over that replaces the register with them
    // in one transaction.
    void Button11Click();  // "Importa da OS"
    void DBGrid30DblClick();
    void Button12Click();  // "Transporta"
    void DBGrid29TitleClick(int coluna);
    registros::CadastroPagina *PaginaLotesOsMunic = nullptr, *PaginaMunicipiosOs = nullptr;
    ui::DBGrid *DBGrid30 = nullptr, *DBGrid31 = nullptr;
    QPushButton *Button11 = nullptr, *Button12 = nullptr;
    // Inspection taxpayers (tab 2_6): the register and the taxpayers of the
    // imported service orders, copied into it by INSCRICAO.
    void AbreContribVistoria(const QString& ordem);
    void Button1Click();  // "Pega da OS importada"
    // "Transporta": the selected rows in one transaction, each INSCRICAO once.
    void Button7Click();
    // The current row after its own question, tested as "Transporta" does.
    void DBGrid7DblClick();
    registros::CadastroPagina *PaginaContribVistoria = nullptr, *PaginaContribOs = nullptr;
    ui::DBGrid *DBGrid6 = nullptr, *DBGrid7 = nullptr;
    QPushButton *Button1 = nullptr, *Button7 = nullptr;

    // Monthly anticipation limits, apportionment categories and monthly
    // sales (tab 10): one limit per year and month, a category only with
    // its kind, a category that apportionment entries use kept, and the
    // sales of a text file checked whole and written in one transaction.
    void EditaDados_OpLimMensAntec() { PaginaLimitesMensais->EditaDados(); }
    void BitBtn122Click();  // limits "&Salva"
    void BitBtn116Click();  // categories "&Salva"
    void Button203Click();  // sales "Importa TXT"
    void ImportaVendasMensais(const QString& arquivo);
    QPushButton* Button203 = nullptr;
    // ECFs, their coupons and coupon items (tab 14), filled only by the
    // transfers from the ECF import store. The openers read the current row
    // of the grid they start from (none: every value empty) and show their
    // page; an empty order is the list's own.
    void AbreCuponsDaEcf(const QString& ordem);       // the coupons of DBGrid69's ECF
    void AbreProdutosCupomEcf(const QString& ordem);  // the items of DBGrid74's coupon
    void AbreProdutosCupom(const QString& ordem);     // the items of DBGrid71's coupon
    void AbreCadCuponsEcf(const QString& ordem);      // every coupon
    void AbreCadProdCupons(const QString& ordem);     // the items of DBGrid71's coupon, page 14_3_1
    void Button146Click();  // "Importa do DIR-UVI": the store's ECFs not yet registered
    void Button151Click();  // "Importa do DIR-UVI": the store's coupon items not yet transferred
    void Button156Click();  // "Importa do DIR-UVI": the store's coupon items (page 14_3_2)
    // "transporta para AUD ECF": the listed ECFs, the listed coupons. The
    // summary goes to the message window; the register page follows.
    void Button150Click();
    void Button158Click();
    // "Interromper": the coupon transfer stops before its next coupon.
    void ButtonInterrompeEcfClick() { interrompeEcf_ = true; }
    ResumoTransfEcf UltimaTransfEcf;
    registros::CadastroPagina *PaginaEcfsImportadas = nullptr, *PaginaCuponsDaEcf = nullptr,
                              *PaginaProdutosCupom = nullptr, *PaginaCupons = nullptr,
                              *PaginaCuponsImportados = nullptr, *PaginaProdutosCupons = nullptr,
                              *PaginaProdutosImportados = nullptr;
    ui::DBGrid *DBGrid70 = nullptr, *DBGrid74 = nullptr, *DBGrid76 = nullptr, *DBGrid71 = nullptr,
               *DBGrid73 = nullptr, *DBGrid72 = nullptr, *DBGrid75 = nullptr;
    // The value labels of " DADOS DA ECF " (pages 14_1_3 and 14_1_4) and of
    // " DADOS DO CUPOM " (page 14_1_4).
    QLabel *LabelEcfCodigo = nullptr, *LabelEcfNumFab = nullptr, *LabelEcfCodigo2 = nullptr,
           *LabelEcfNumFab2 = nullptr, *LabelCupomCodigo = nullptr, *LabelCupomNumFab = nullptr,
           *LabelCupomEmissao = nullptr, *LabelCupomSubTotal = nullptr, *LabelCupomTotLiq = nullptr;
    QPushButton *Button146 = nullptr, *Button152 = nullptr, *Button159 = nullptr, *Button150 = nullptr,
                *Button151 = nullptr, *Button160 = nullptr, *Button162 = nullptr, *Button158 = nullptr,
                *Button156 = nullptr, *Button161 = nullptr, *Button157 = nullptr, *ButtonInterrompeEcf = nullptr;

    // DAEs (tab 11, TFrCadastrosDaes.cpp): the competence button, the
    // revenue-code picker, the acceptance of the selected rows (one unit
    // however many) and the three exports (0 HTML, 1 text, 2 spreadsheet).
    void Button264Click();
    void Button76Click();
    void AcataDaesSelecionados(bool acata);
    void ExportaDaes(int tipo);
    // "Importa do SITE SEFAZ 1" (site) and "Importa Txt": the questions and
    // the file, then the import, which checks every line first (a bad line
    // named, nothing written), asks once whether to skip the lines equal to
    // a stored DAE and writes the rest in one unit; returns the rows written.
    // The rows are written on a worker thread while the window answers:
    // the bar and the count of rows written move, "Interrompe" stops the
    // import before its next row and leaves nothing of the file, and the
    // file's log (start, every refused, skipped or noted line, the outcome,
    // end) stays on the page under the grid.
    void ImportaDaes(bool site);
    int ImportaArquivoDaes(const QString& arquivo, bool site);
    void ButtonInterrompeDaeClick() { InterrompeDaes = true; }
    QPushButton* ButtonInterrompeDae = nullptr;
    QProgressBar* ProgressBarDaes = nullptr;
    QLabel* LabelLinhasDaes = nullptr;
    QPlainTextEdit* MemoLogDaes = nullptr;
    std::atomic<bool> InterrompeDaes{false};
    // Called on the import's worker thread before each row is written, with
    // the rows written so far (tests act on the window half-way through).
    std::function<void(int)> AoGravarLinhaDae;
    // Page 11_2: "Importa do ZUF" lists the establishment's ZUF DAEs,
    // "&Retornar" gives the list back, "TRANSPORTA para o cadastro de DAES"
    // carries every listed row into the register and shows it again.
    void Button61Click();
    void BitBtn61Click();
    void Button67Click();
    ui::DBGrid* DBGridZufDaes = nullptr;
    QComboBox *ComboBoxAnoCompetDae = nullptr, *ComboBoxMesCompetDae = nullptr;
    QLabel* LabelDescReceitaDae = nullptr;

    // Monthly reductions of the partial anticipation (tab 17): the rows of
    // the establishment in hand, each a year from 2005 to the current one, a
    // month of twelve, a percentage above 0 up to 100 and a description.
    void EditaDados_OpRedAbtParc() { PaginaReducoes->EditaDados(); }
    void BitBtn164Click();  // reductions "&Salva"
    // Collecting agents (tab 13): "Importa do ZUF" lists the agents the
    // application's DAEs name (page 13_2); its transfer writes those whose
    // code the register lacks under that code, in one transaction, and names
    // the rows left out (no code, name too long, code registered).
    void Button74Click();
    void Button78Click();
    registros::CadastroPagina* PaginaAgentesZuf = nullptr;
    ui::DBGrid* DBGridAgentesZuf = nullptr;
    QPushButton *Button74 = nullptr, *Button78 = nullptr, *ButtonAssociaNotasAgentes = nullptr;
    // State revenue codes (tab 12): the register keyed by the typed code,
    // which a code in use keeps (not deleted nor changed); "Importa do ZUF"
    // lists the revenue codes of the application's DAEs (page 12_2), whose
    // transfer writes the new ones in one transaction and names the rest;
    // "Config Empresa" opens the company settings.
    void Button68Click();
    void Button77Click();
    void Button250Click();
    registros::CadastroPagina* PaginaReceitasZuf = nullptr;
    ui::DBGrid* DBGridReceitasZuf = nullptr;
    QPushButton *Button68 = nullptr, *Button77 = nullptr, *Button250 = nullptr;
    // GNREs (tab 18): the establishment in hand's, four operations with
    // "Ver"; the competence from its combos, the revenue code from its
    // picker; a save checked first, a failed one shown with its statement in
    // the message window; a GNRE with linked notes not deleted. The notes
    // page is there, disabled.
    void EditaDados_OpCadGnre();
    bool ConsisteDadosGnre();
    int OpCadGnre() const;
    void BitBtn167Click();  // save
    void Button263Click();  // "<<<" of the revenue code
    void Button265Click();  // "<<<" of the competence
    QComboBox *ComboBoxGnreAno = nullptr, *ComboBoxGnreMes = nullptr;
    QLabel* LabelGnreReceita = nullptr;
    QPushButton *Button263 = nullptr, *Button265 = nullptr, *ButtonNotasGnreAdiciona = nullptr,
                *ButtonNotasGnreAltera = nullptr, *ButtonNotasGnreExclui = nullptr, *ButtonNotasGnreVer = nullptr;

    // Assessments and notifications (tab 15) and spontaneous denunciations
    // (tab 16), both built from one definition (TFrCadastrosDocumentos.cpp):
    // the establishment's documents, the debit statement of one document and
    // every statement row with the purge of rows whose document is gone.
    void AbreDemDebAiNfGeral(const QString& ordem);
    void AbreDemDebDenExpGeral(const QString& ordem);
    void DBGrid80DblClick();  // the statement of the current assessment
    void DBGrid82DblClick();  // the statement of the current denunciation
    void Button270Click();    // "Tabela de Infrações da SEFAZ"
    void Button241Click();    // "Config. Receitas"
    void Button196Click();    // "<<<" of an assessment's statement row
    void Button249Click();    // "<<<" of a denunciation's statement row
    void Button291Click();    // purge of the statement rows without assessment
    void Button294Click();    // purge of the statement rows without denunciation
    // The period check of a statement row before the question: month 1 to
    // 12, year 2005 to the current one, each refusal shown.
    bool ConsisteAiNfDDeb();
    bool ConsisteDenExpDD();
    int OpAiNf() const { return PaginaAutos->Op; }
    int OpAiNfDemDeb() const { return PaginaDemonstAiNf->Op; }
    int OpDenExp() const { return PaginaDenuncias->Op; }
    int OpDenExpDemDeb() const { return PaginaDemonstDenuncia->Op; }
    registros::CadastroPagina *PaginaDemDebAiNfGeral = nullptr, *PaginaDemDebDenExpGeral = nullptr;
    ui::DBGrid *DBGridDemDebAiNfGeral = nullptr, *DBGridDemDebDenExpGeral = nullptr;
    // The period boxes of the statement panels and the descriptions of
    // their revenue codes.
    QLineEdit *EditPeriodoAiNf = nullptr, *EditPeriodoDenExp = nullptr;
    QLabel *LabelReceitaAiNf = nullptr, *LabelReceitaDenExp = nullptr;
    QPushButton *Button270 = nullptr, *Button241 = nullptr, *Button241Denuncias = nullptr, *Button196 = nullptr,
                *Button249 = nullptr, *Button291 = nullptr, *Button292 = nullptr, *Button293 = nullptr,
                *Button294 = nullptr;

    // Product groups, subgroups and sub-subgroups (tab 8, pages 8_1 to 8_3,
    // TFrCadastrosGruposProd.cpp): the drill-down, the sub-subgroup pick,
    // the order of the sub-subgroup list and its export.
    void DBGrid34DblClick();
    void DBGrid35DblClick();
    void DBGrid36DblClick();  // asks, then closes the window confirmed
    void DBGrid36TitleClick(int coluna);
    void Button200Click();    // "Exporta TXT" (EXPORTA_ITENSGR_PROD.txt)
    // The parents above the subgroup and sub-subgroup lists.
    QLabel *LabelGrupoProd = nullptr, *LabelGrupoSubSub = nullptr, *LabelSubGrupoSubSub = nullptr;
    // The products of the current sub-subgroup, their taxation rows and their
    // entry items (pages 8_4 to 8_6, TFrCadastrosProdutosGrupo.cpp): the
    // assignments by option, the assignments to the rows of a grid and the
    // mark not to anticipate.
    void AbreProdsSubSubGr(const QString& ordem);
    void AbreTribProdsSubSubGr(const QString& ordem);
    void AbreItensEntProdsSubSubGr(const QString& ordem);
    void Button31Click();   // "Ver produtos deste grupo"
    void Button163Click();  // "Ver prods TRIB deste grupo"
    void Button168Click();  // "Ítens de entrada deste grupo"
    void Button32Click();   // page 8_4: the rate, by the option of ComboBox1
    void Button33Click();   // the MVA code
    void Button34Click();   // the base reduction
    void Button35Click();   // page 8_4 "Pega MVA"
    void Button247Click();  // "Adiiona.Prod."
    void Button248Click();  // "Retira Prod."
    void Button164Click();  // page 8_5: the rate of the taxation rows
    void Button165Click();  // the MVA code
    void Button166Click();  // page 8_5 "Pega MVA"
    void Button167Click();  // the base reduction
    void MarcaItensSubSubGrAntecipar(bool marca);  // "Marca" / "DESMarca"
    registros::CadastroPagina *PaginaProdsSubSubGr = nullptr, *PaginaTribProdsSubSubGr = nullptr,
                              *PaginaItensEntSubSubGr = nullptr;
    ui::DBGrid *DBGrid37 = nullptr, *DBGrid78 = nullptr, *DBGrid79 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QLineEdit *Edit17 = nullptr, *Edit18 = nullptr, *Edit19 = nullptr, *Edit149 = nullptr, *Edit150 = nullptr,
              *Edit151 = nullptr, *Edit152 = nullptr, *Edit153 = nullptr, *Edit154 = nullptr;
    QLabel *Label121_123[3] = {}, *Label327_329[3] = {}, *Label333_335[3] = {};

    // ------------------------------------------------------------ members
    QStringList LinhasSql, LinhasValores, LinhasImporta, CamposLinha;
    TInfMva MvaSelecionado;
    TInfCfop CfopSelecionado;
    TEstrutTitMva TitulosMva;
    bool ConverteCfopAlterada = false;
    QString OrdemCadDaes, OrdemSubSubGruposProd, OrdemSubSubGrupoProd;
    int MvaConsulta1 = 0, MvaConsulta2 = 0, MvaConsulta3 = 0, MvaConsulta4 = 0;

    // ------------------------------------------------------------- widgets
    QLabel* Label242 = nullptr;  // title of the audit in hand
    ui::PageControl* PageControl1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;

    // The register pages, one per grid.
    registros::CadastroPagina *PaginaUfs = nullptr, *PaginaVigenciasMva = nullptr, *PaginaGruposMva = nullptr,
                              *PaginaSubgruposMva = nullptr, *PaginaItensMva = nullptr, *PaginaSubitensMva = nullptr,
                              *PaginaEmitDestin = nullptr, *PaginaGruposProd = nullptr, *PaginaSubGruposProd = nullptr,
                              *PaginaSubSubGruposProd = nullptr, *PaginaMunicipios = nullptr,
                              *PaginaDistancias = nullptr, *PaginaCfop = nullptr, *PaginaConverteCfopFiltro = nullptr,
                              *PaginaVendasMensais = nullptr, *PaginaGruposTipoDocto = nullptr,
                              *PaginaSubgruposTipoDocto = nullptr, *PaginaItensTipoDocto = nullptr,
                              *PaginaCatApuIcms = nullptr, *PaginaLimitesMensais = nullptr, *PaginaDaes = nullptr,
                              *PaginaReceitas = nullptr, *PaginaAgentes = nullptr, *PaginaEcfs = nullptr,
                              *PaginaAutos = nullptr, *PaginaDemonstAiNf = nullptr, *PaginaDenuncias = nullptr,
                              *PaginaDemonstDenuncia = nullptr, *PaginaReducoes = nullptr, *PaginaGnres = nullptr,
                              *PaginaConversoesCfop = nullptr;
    ui::DBGrid *DBGrid20 = nullptr, *DBGrid44 = nullptr, *DBGrid21 = nullptr, *DBGrid22 = nullptr,
               *DBGrid23 = nullptr, *DBGrid24 = nullptr, *DBGrid27 = nullptr, *DBGrid34 = nullptr,
               *DBGrid35 = nullptr, *DBGrid36 = nullptr, *DBGrid29 = nullptr, *DBGrid45 = nullptr,
               *DBGrid47 = nullptr, *DBGrid62 = nullptr, *DBGrid58 = nullptr, *DBGrid61 = nullptr,
               *DBGrid63 = nullptr, *DBGrid64 = nullptr, *DBGrid65 = nullptr, *DBGrid67 = nullptr,
               *DBGrid38 = nullptr, *DBGrid40 = nullptr, *DBGrid42 = nullptr, *DBGrid69 = nullptr,
               *DBGrid80 = nullptr, *DBGrid81 = nullptr, *DBGrid82 = nullptr, *DBGrid83 = nullptr,
               *DBGrid90 = nullptr, *DBGrid91 = nullptr, *DBGrid94 = nullptr;

    // CFOP page: filter box and field combo; conversion sub-page likewise.
    QLineEdit *Edit185 = nullptr, *Edit186 = nullptr;
    QComboBox *ComboBox4 = nullptr, *ComboBox5 = nullptr;
    QPushButton* Button117 = nullptr;
    // Categories: the kind combo and the DC field it fills.
    QComboBox* ComboBox3 = nullptr;
    QLineEdit* Edit133 = nullptr;
    // Routes: the panel with the audit's title.
    QLabel* Panel37 = nullptr;
    // MVA: context line, titles of the sub-item page, the three rate boxes.
    QLabel *Label265 = nullptr, *Label158 = nullptr, *Label32 = nullptr, *Label34 = nullptr, *Label35 = nullptr,
           *Label407 = nullptr;
    // The header boxes of the groups (" VIGÊNCIA  "), subgroups and items
    // (" grupo mva ") tabs: the titles of the levels opened above them.
    QLabel *Label155 = nullptr, *Label156 = nullptr, *Label30 = nullptr, *Label157 = nullptr, *Label31 = nullptr,
           *Label33 = nullptr;
    QLineEdit *Edit194 = nullptr, *Edit195 = nullptr, *Edit196 = nullptr;
    // Assessment and denunciation headers of their statement sub-pages.
    QLabel *Label342 = nullptr, *Label343 = nullptr, *Label344 = nullptr, *Label352 = nullptr;
    QLabel *Label348 = nullptr, *Label349 = nullptr, *Label350 = nullptr, *Label351 = nullptr;
    // DAEs: year box and filter; revenue codes: filter.
    QComboBox* ComboBox2 = nullptr;
    QButtonGroup *RadioGroup2 = nullptr, *RadioGroup1 = nullptr;
    // Municipalities: "IMporta TXT".
    QPushButton* Button21 = nullptr;

    // The page on show: the register page of the deepest active page.
    registros::CadastroPagina* PaginaVisivel() const;
    // The page controls of the window by name (nullptr when none).
    ui::PageControl* Controle(const QString& nome) const;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    struct LinhaPagina;
    // Makes the page active along its path of page controls.
    void MostraPagina(registros::CadastroPagina* p);
    void MontaPaginas();
    void MontaExtras();
    void MontaExtrasUfs();
    void MontaExtrasPercursos();
    void MontaExtrasEmitentes();
    void MontaExtrasSitTributaria();
    void MontaExtrasMunicipios();
    void MontaExtrasContribOs();
    void MontaExtrasLimitesVendas();
    void MontaExtrasReducoes();
    void MontaExtrasDocumentos();
    void MontaExtrasGruposProd();
    void MontaExtrasProdutosGrupo();
    // An assignment to the rows of the grid of page 8_5 or 8_6: every row
    // when none is selected, else the selected ones.
    struct AtribuicaoGradeDef {
        const char* rotina;    // names the operation in a failure
        const char* tabela;
        const char* pergunta;  // the question's beginning (the value follows)
        bool marca;            // the mark: its own wording and a second question
    };
    void AtribuiNaGrade(ui::DBGrid* grade, const AtribuicaoGradeDef& a, const QString& atribuicao,
                        const QString& texto);
    void AtribuiProdutos(int qual);  // 0 rate, 1 MVA code, 2 base reduction
    void MostraAbaixoDoSubSubGrupo(registros::CadastroPagina* p, QLabel** cabecalho);
    void MontaExtrasDaes();
    // The emitter whose periods the tax situation page lists.
    QString emitenteSitTrib_;
    // The service-order batch whose municipalities are listed.
    QString loteMunicipiosOs_;
    void MontaExtrasEcfs();
    void MontaExtrasAgentes();
    void MontaExtrasReceitas();
    // The code of the revenue-code row an alteration or deletion started on.
    QString codigoReceitaLembrado_;
    void MontaExtrasGnre();
    int chaveGnreSorteada_ = 0;
    QString codigoCupomProdutos_;
    bool interrompeEcf_ = false;
    registros::CadastroPagina* Instala(const LinhaPagina& l);
    int Mostra();
    // The code of a grid's current row as text (empty without a row).
    static QString CodigoAtual(ui::DBGrid* grade);
    static int CodigoInteiro(ui::DBGrid* grade);
    // A refresh of a page that comes back to its row and column.
    static void Atualiza(registros::CadastroPagina* p, const QString& ordem, bool comColuna = true);
    // Runs the entry: caption, lists, modal showing, then the result read
    // while the window's lists are still bound; the grids named are given
    // back on every path.
    int Entrada(const std::function<void()>& abre, const QList<registros::CadastroPagina*>& libera,
                const std::function<void(int resultado)>& le = {});
    TInfFiltro FiltroDe(QComboBox* campo, QLineEdit* valor) const;
    bool distanciasAlfa_ = false;
    // The origin UF whose hours the distance page lists.
    QString ufDistancias_;
    bool origensAlfa_ = false;
    // Origin UF and municipality, destination UF and municipality of the
    // route whose notes are listed, and its code.
    QStringList percursoNotas_;
    QString codigoPercursoNotas_;
    QHash<registros::CadastroPagina*, std::function<void()>> ativacoes_;
};

// The one audit register window.
extern TFrCadastros* FrCadastros;
