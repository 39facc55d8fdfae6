#pragma once

// The query builder's window: it owns its connection and transaction and
// opens, at every Execute, the database that VarDbMontaSql names (the
// application database, an audit database, an import store), after adding
// the builder's own tables to it. Its pages compose a SELECT step by step;
// the pages of the tools that are not in this program yet are there with
// their launch buttons disabled.
//
// Rules the window keeps:
// - one connection per Execute, opened before the window shows and closed on
//   every way out, and one transaction on it with a retaining commit after
//   every command and every release of a query;
// - user and password come from the caller and are never shown;
// - a database that cannot be opened is reported with the engine's message
//   and its path, and the window does not show; no file is ever created.

#include "common/CadastroPagina.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "fb/StoredProc.h"
#include "queries/builder/TInfConsulta.h"
#include "queries/builder/TPaginaPhp.h"
#include "ui/FileDialog.h"

#include <QDialog>
#include <QHash>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTableWidget;
class QWidget;
class MemoDeCampo;
namespace ui {
class DataSource;
class DBGrid;
class PageControl;
}  // namespace ui

class TFrMontaSql : public registros::JanelaCadastros {
    Q_OBJECT
public:
    static constexpr int TamanhoPool = 15;

    explicit TFrMontaSql(QWidget* parent = nullptr);
    ~TFrMontaSql() override;

    // Opens the database VarDbMontaSql names and shows the window modally;
    // the connection is closed when it returns, whichever way. Raises
    // "ERRO ROTINA TFrMontaSql::Execute: \n\nVariáveis VarDbMontaSql não
    // foram preenchidas" when the record is not ready, and the error of
    // AbreBancoDeDados when the database cannot be opened; in both cases the
    // window is not shown.
    void Execute();
    // How Execute shows the window: exec() unless a test puts another
    // showing in its place.
    std::function<int()> MostraModal;

    // ------------------------------------------------- shared routines
    // Opens db and starts tr through IbTabMontaSql. Any failure is raised as
    // "ERRO ROTINA TFrMontaSql::AbreBancoDeDados\n\nbanco de dados [<path>]
    // não pode ser aberto\n\n" followed by the engine's message.
    void AbreBancoDeDados();
    // Runs one command on ibsql and commits retaining; a failure is raised as
    // "erro rotina TFrMontaSql::EnviaComandoDb: " + message + "\ncomando: " +
    // the command.
    void EnviaComandoDb(const QString& sql);
    // The lines as one command; a failure is shown with the numbered lines
    // in the builder's message window, then raised.
    void EnviaComandoDb(const QStringList& linhas);
    // The database's tables (views never) in name order; the system tables
    // too while "Tabelas do Sistema" is ticked.
    void ListaTabelas(QStringList& lista);
    void CommitRetaining();
    void FechaBancoDeDados();
    // The next key of a table, from its procedure PROC_GEN_<tabela>.
    int ProximoCodigo(const QString& tabela);
    // ds of the first pool query that is not open; nullptr when all are.
    ui::DataSource* PegaQueryGenericoVazio();
    // A grid without data source is left untouched (nothing committed).
    void LiberaGrade(ui::DBGrid* grade);
    void FechaQueryGenerico(ui::DataSource* fonte);
    void FechaQueryGenerico(fb::Query* dataset);
    // Empties the chosen tables and columns and the query model.
    void LimpaConsulta();

    // --------------------------------------- tables and joins (wizard)
    // The columns of the table, from its field descriptions (nothing is
    // fetched); nothing when the name is empty.
    void ListaCamposTabela(const QString& tabela, QStringList& lista);
    void ListaApelidos(QStringList& lista) const;
    void MostraApelidos() const;
    int IndiceTabelaJoin() const;
    // The table lists of the three generic editors (ListBox1, ListBox3,
    // ListBox14): base tables in name order, system tables too while the
    // editor's "Abrir Com System Tables" (CheckBox8, CheckBox7, CheckBox14)
    // is ticked.
    void ListaTabelasGenerico1();
    void ListaTabelasGenerico2();
    void ListaTabelasGenerico3();
    // Fills the condition from the editor; item.Ok tells whether it could.
    void PreencheItemJoin(TItemJoin& item);

    void CheckListBox1Click();
    void CheckListBox1ClickCheck(QListWidgetItem* item);
    void CheckBox1Click();
    void BitBtn11Click();  // up
    void BitBtn12Click();  // down
    void Button19Click();  // <-- duplica tabela
    void Button20Click();  // <<-- Exclui Tabela
    void BbProximo1Click();
    void BitBtn1Click();  // &Retorna
    void ListBox8Click();
    void ComboBox6Change();
    void ComboBox9Change();
    void BbNovoJoinClick();
    void BbAlteraJoinClick();
    void BbExcluiJoinClick();
    void BbAnterior2Click();
    void BbProximo2Click();

    // ------------------------- columns, conditions and aliases (wizard)
    // What follows the first "=" in the part of the line after its first
    // "."; empty when there is none.
    static QString ApelidoDoCampo(const QString& linha);
    // Operand, a blank, the operator and, for operators shorter than three
    // characters, a blank and the value.
    QString TextoCondicaoWhere() const;
    void CheckListBox2ClickCheck(QListWidgetItem* item);
    void Button10Click();  // Todos
    void Button12Click();  // Nenhum
    void Button11Click();  // Inverte
    void BitBtn13Click();  // up
    void BitBtn14Click();  // down
    void ListBox7DblClick();
    void Edit1KeyPress();  // Enter
    void BitBtn9Click();   // Incluir (ORDER BY)
    void BitBtn10Click();  // Excluir (ORDER BY)
    void BbAnterior3Click();
    void BbProximo3Click();
    void ListBox13DblClick();
    void BitBtn15Click();  // Adiciona
    void BitBtn16Click();  // Substitui
    void BitBtn17Click();  // Exclui
    void BbAnterior4Click();
    void BbProximo4Click();
    void BitBtn26Click();
    void BitBtn29Click();

    // ------------------------------- the command, its run and exports
    // Runs Memo4's text in a pooled query; a failure to open is shown as
    // "Erro: " + message and the data source is returned all the same.
    ui::DataSource* AbreConsultaMontada();
    void BitBtn6Click();   // &Salvar
    void BitBtn7Click();   // &ler
    void BitBtn8Click();   // Executar
    void BbAnterior5Click();
    void BitBtn22Click();  // Exporta Delphi
    void BbAnterior6Click();
    void BitBtn18Click();  // Exporta dados em Txt
    void BitBtn19Click();  // Exporta dados em HTML
    void BitBtn48Click();  // &Salvar (page 40)

    // ----------------------------- field locator and scratch pages
    // Runs the lines in the first free pooled query; a failure is shown
    // with the numbered lines in the builder's message window and raised.
    ui::DataSource* ExecutaConsulta(const QStringList& linhas);
    void Button81Click();  // Monta Comando SQL
    void Button82Click();  // Executa comando SQL ao lado
    void Button9Click();   // Le
    void Button13Click();  // Salva
    void Button14Click();  // Executa
    void CheckListBox1DblClick();
    void Button70Click();  // Exporta Planilha
    void BitBtn30Click();
    void Button22Click();  // UNE CAMPOS

    // ------------------------------------------- generic SQL editors
    // What tells the three editors apart.
    struct DiferencaGenerico {
        QString prefixoErro;  // of "Selecionar"
        QString base;         // proposed file of HTML and TXT, HTML heading
        QString titulo;       // HTML title
        QString csv;          // proposed file of "Exporta Excel"
        int retornoCpp;       // return code of "Exporta Cpp"
    };
    static const DiferencaGenerico& Diferenca(int n);
    // The eleven "SYSTEM REGS" texts, in button order; each replaces its
    // editor's whole text.
    struct TextoSystemRegs {
        QString botao;      // designer's name of the button
        QString legenda;
        QStringList linhas;
    };
    static const std::array<TextoSystemRegs, 11>& TextosSystemRegs();
    struct EditorGenerico {
        ui::PageControl* paginas = nullptr;
        QWidget *prepara = nullptr, *resultado = nullptr;
        QListWidget *tabelas = nullptr, *campos = nullptr;
        QCheckBox* sistema = nullptr;
        QPlainTextEdit* texto = nullptr;
        ui::PageControl* listas = nullptr;  // "TABELAS" / "SYSTEM REGS"
        std::array<QPushButton*, 11> regs{};
        QPushButton *retorna = nullptr, *selecionar = nullptr, *executar = nullptr, *limpar = nullptr,
                    *salvar = nullptr, *ler = nullptr, *exportaCpp = nullptr, *lote = nullptr, *apaga = nullptr,
                    *localiza = nullptr, *retornar = nullptr, *html = nullptr, *txt = nullptr, *excel = nullptr,
                    *exportaCppResultado = nullptr;
        ui::DBGrid* grade = nullptr;
        fb::Query* consulta = nullptr;
        ui::DataSource* fonte = nullptr;
    };
    // Editor n (1, 2 or 3).
    EditorGenerico& Generico(int n);
    // The lines of editor n; nothing for any other number.
    QStringList LinhasGenerico(int n) const;
    // Runs the whole text as one statement after a question.
    void ExecutaComando(const QStringList& linhas);
    void PreparaSqlViews(int n);
    void PreparaSqlProcedures(int n);
    void PreparaSqlGenerators(int n);
    void PreparaSqlTriggers(int n);
    void PreparaSqlCamposNulos(int n);
    void PreparaSqlChavesPrimarias(int n);
    void PreparaSqlChavesEstrangeiras(int n);
    void PreparaSqlIndices(int n);
    void PreparaSqlIndicesSecundarios(int n);
    void PreparaSqlAtualizaGenerator(int n);
    void PreparaSqlListaCampos(int n);
    // One handler per kind serves the three editors, by editor number.
    void Button2Click();  // SQL GENERICO
    void TabelaGenericoClick(int n);
    void TabelaGenericoDblClick(int n);
    void CampoGenericoDblClick(int n);
    void SelecionarGenerico(int n);
    void ExecutarGenerico(int n);
    void LoteGenerico(int n);
    void LimparGenerico(int n);
    void SalvarGenerico(int n);
    void LerGenerico(int n);
    void ExportaHtmlGenerico(int n);
    void ExportaTxtGenerico(int n);
    void ExportaExcelGenerico(int n);
    // Generators and their tables. Names go into commands by the naming
    // rule, so a name in another case than capitals is quoted.
    // The generators' names in the server's order; the list keeps what it
    // had when there is none.
    void ListaGenerators(bool soUsuario, QStringList& lista);
    // The name from its fifth character on (GEN_CLIENTES gives CLIENTES).
    static QString NomeTabelaGenerator(const QString& generator);
    // The current value, read whole (generators are 64-bit); -1 when the
    // generator does not exist.
    int64_t ValorGenerator(const QString& generator);
    // The highest CODIGO: 0 for an empty table, -1 (after saying so) when the
    // table has no column CODIGO.
    int64_t MaxRegCodigoTab(const QString& tabela);
    void Button67Click();      // MOSTRA
    void ListBox21DblClick();  // a generator chosen
    void Button68Click();      // Cria
    void Button69Click();      // Atualiza Generator
    // The removal page: a table with its key procedure and generator, in
    // one transaction, after the window gave back its own statements.
    void Button71Click();  // Apaga tabela padrao
    void Button73Click();  // Recarrega Tabelas
    void Button72Click();  // SQL Apaga
    // Gives back what the window holds that could keep the table in use: the
    // table view when it shows it, the command component and idle statements;
    // the transaction is committed and started again.
    void LiberaComandosTabela(const QString& tabela);

    // ------------------------------------------------ database browser
    // It only reads the catalogue. Every list and grid takes a pair of the
    // pool and gives it back, so no result grid of the other pages loses its
    // rows; names read from the catalogue go into the statements as bound
    // values. A sort text goes after "ORDER BY " unchanged; an empty one
    // chooses the default order.
    // The procedures' names in the server's order; with soSelecionaveis only
    // those whose source holds "FOR SELECT" in capitals.
    void ListaProcedures(bool soSelecionaveis, QStringList& lista);
    // Each view once.
    void ListaViews(QStringList& lista);
    // Pooled results the caller gives back.
    ui::DataSource* AbreParametrosEntProc(const QString& procedure, const QString& ordem);
    ui::DataSource* AbreParametrosSaidaProc(const QString& procedure, const QString& ordem);
    ui::DataSource* AbreDetalhesView(const QString& view, const QString& ordem);
    ui::DataSource* AbreDetalhesView2(const QString& relacao, const QString& ordem);
    ui::DataSource* ListaTriggers(bool soUsuario, const QString& ordem);
    ui::DataSource* ObtemGenerators(const QString& ordem);
    // These three append, in the default order, without emptying the list.
    void ListaParametrosEntrada(const QString& procedure, QStringList& lista);
    void ListaParametrosSaida(const QString& procedure, QStringList& lista);
    void ListaCamposView(const QString& relacao, QStringList& lista);
    void ExibeGenerators(const QString& ordem);
    void Button6Click();       // Tabelas RDB$
    void Button92Click();      // Generators
    void Button7Click();       // Procedures
    void Button24Click();      // VIEWS
    void Button29Click();      // TRIGGERS
    void BitBtn55Click();      // &Retorna (menu)
    void Button5Click();       // &Mostrar procedures
    void ListBox16DblClick();  // a procedure chosen
    void ListBox23DblClick();  // a parameter name gathered or taken out
    void BitBtn64Click();      // &Retorna (procedures)
    void Button25Click();      // &Mostrar Views
    void ListBox17DblClick();  // a view chosen
    void RadioGroup1Click();   // the column the view source memo shows
    void ListBox20DblClick();  // a field name gathered or taken out
    void BitBtn65Click();      // &Retorna (views)
    void Button30Click();      // &Mostrar Triggers
    void DBGrid12DblClick();   // a trigger chosen
    void BitBtn66Click();      // &Retorna (trigger list)
    void BitBtn67Click();      // &Retorna (trigger detail)
    void DBGrid16TitleClick(int coluna);
    void BitBtn73Click();      // &Retorna (generators)

    // ------------------------------------------------------ PHP page
    // The command page's hand-over: the search list (while "Com pesquisa em
    // campos" is ticked), the three pickers, then inner page 1.
    void BitBtn27Click();  // Exporta PHP (command page)
    // The three pickers: "seleciona campo" and every select column's name.
    void PreparaCamposPhp();
    // What the page's controls say.
    TOpcoesPaginaPhp OpcoesPhp() const;
    void BitBtn23Click();  // Exporta PHP (inner page 4)
    void BitBtn28Click();  // &Salvar (inner page 5)
    void CheckBox15Click();
    void CheckBox16Click();
    void BitBtn42Click();  // <<-- of inner page 1
    // The settings file: 13 fixed lines, then the "110", "120", "130" and
    // "140" lines.
    QStringList LinhasConfiguracaoPhp() const;
    // Why the lines cannot be read as a settings file (naming the line), or
    // empty.
    static QString RecusaConfiguracaoPhp(const QStringList& linhas);
    void AplicaConfiguracaoPhp(const QStringList& linhas);
    void BitBtn21Click();  // salvar (configurações)
    void BitBtn50Click();  // ler (configurações)

    // ------------------------------------------- C++ source generator
    // The command page's text to the source page (return code 1).
    void BitBtn20Click();  // Exporta CPP
    // Editor n's text to the source page (return code 2 + n).
    void ExportaCppGenerico(int n);  // Exporta Cpp of GENERICO 1, 2 and 3
    void Button83Click();  // Prepara Texto
    // Back to the page VoltaPrepTextoCpp names; raises for any code but 1
    // to 5.
    void BitBtn72Click();  // &Retorna of TEXTO ORIGEM
    void BitBtn71Click();  // &Retorna of TEXTO CPP
    // The generic area's "EXPORTA CPP" and "Exporta Nomes" pages.
    void Button23Click();  // Exporta Cpp of GENERICO 1's result: the skeleton
    // The class text of the generic editor last in front (TabGenericoExporta),
    // with the record class and table of the generator page.
    void Button84Click();  // Prepara Texto Classe
    void Button85Click();  // Prepara Uso Comun
    void Button93Click();  // Localiza Tabela (any of the three editors)
    void BitBtn76Click();  // Filtra
    void BitBtn78Click();  // &Retorna of Exporta Nomes
    // The rest of the LOCALIZAR group, over the names Localiza Tabela loaded.
    void LocalizaNomeAnterior();   // <
    void LocalizaNomePosterior();  // >
    void DesfiltraNomes();         // DESFiltra
    void LocalizaNomeEnter();      // Enter in the search field

    // ------------------------------------------- generator variables
    // The five fields, in their order.
    QStringList VariaveisCpp() const;
    void ApagaVars();
    // Pooled results the caller gives back; the group code goes in bound.
    ui::DataSource* CsVariavPreserv_Gr(const QString& ordem);
    ui::DataSource* CsVariavPreserv_Itens(int64_t grupo, const QString& ordem);
    void ExibeGruposPreservados(const QString& ordem);
    // The variables of the group DBGrid17 stands on; nothing without one.
    void ExibeVariaveisGrupo(const QString& ordem);
    void Button86Click();   // Salva
    void Button87Click();   // Recupera
    void Button89Click();   // Gravar
    void Button90Click();   // Preenche
    void Button97Click();   // Grava Preserva
    // One question naming the group and its five values; Yes writes the
    // group row and its five rows in one transaction, No writes nothing and
    // draws no key.
    void Button98Click();   // Grava
    // Fields from the group's rows in key order; fields with no row emptied.
    void Button101Click();  // Reuso essa variáveis
    // The group's five rows replaced by the fields, in one transaction.
    void Button102Click();  // Atualiza as variáveis

    // The query under construction.
    TInfConsulta Consulta;
    QStringList ListaCmdCampos;
    QStringList ListaCmdValores;
    int VoltaPrepTextoCpp = 0;
    int TabGenericoExporta = 0;

    // ------------------------------------------------------- components
    fb::Database db;
    // The designer's `tr` (QObject's tr() holds that name).
    fb::Transaction Tr;
    fb::StoredProc proc;
    fb::Query ibsql;
    std::array<std::unique_ptr<fb::Query>, TamanhoPool> qr;
    std::array<ui::DataSource*, TamanhoPool> ds{};
    // The generic editors' result queries, outside the pool.
    fb::Query QrGenerico, QrGenerico2, QrGenerico3;
    ui::DataSource *DsQrGenerico = nullptr, *DsQrGenerico2 = nullptr, *DsQrGenerico3 = nullptr;
    // ---------------------------------------------- page "GENERATORS"
    QPushButton *Button67 = nullptr, *Button68 = nullptr, *Button69 = nullptr;  // MOSTRA, Cria, Atualiza Generator
    QListWidget* ListBox21 = nullptr;
    QLabel *LabelGenerator = nullptr, *LabelTabelaGenerator = nullptr;
    // "Valor atual Generator", "Ultimo Registro Tabela", "Novo Valor para o Generator"
    QLineEdit *EditValorGenerator = nullptr, *EditUltimoRegistro = nullptr, *EditNovoValorGenerator = nullptr;
    // removal page (TabSheet21)
    QListWidget* ListBoxApaga = nullptr;
    QPlainTextEdit* MemoApaga = nullptr;
    QPushButton *BitBtn68 = nullptr, *Button73 = nullptr, *Button72 = nullptr, *BitBtn69 = nullptr;
    // ------------------------------------------------ database browser
    QWidget *TabSheet6_1 = nullptr, *TabSheet6_2 = nullptr, *TabSheet6_3 = nullptr, *TabSheet6_4 = nullptr,
            *TabSheet6_5 = nullptr;
    QWidget *TabSheet6_4_1 = nullptr, *TabSheet6_4_2 = nullptr;  // trigger list and trigger detail
    // menu
    QPushButton *Button92 = nullptr, *Button7 = nullptr, *Button24 = nullptr, *Button29 = nullptr,
                *BitBtn55 = nullptr;
    // procedures
    QPushButton *BitBtn64 = nullptr, *Button5 = nullptr;
    QCheckBox* CheckBoxSelecionaveis = nullptr;
    QListWidget *ListBox16 = nullptr, *ListBox23 = nullptr;
    ui::DBGrid *DBGrid6 = nullptr, *DBGrid7 = nullptr, *DBGrid8 = nullptr;
    ui::PageControl* PageControlProcedure = nullptr;
    MemoDeCampo* DBMemo1 = nullptr;
    QPlainTextEdit* Memo9 = nullptr;
    // views
    QPushButton *Button25 = nullptr, *BitBtn65 = nullptr;
    QListWidget *ListBox17 = nullptr, *ListBox20 = nullptr;
    ui::DBGrid *DBGridView = nullptr, *DBGrid10 = nullptr, *DBGrid11 = nullptr;
    ui::PageControl* PageControlView = nullptr;
    QButtonGroup* RadioGroup1 = nullptr;
    MemoDeCampo* DBMemo2 = nullptr;
    QPlainTextEdit* Memo8 = nullptr;
    // triggers
    QPushButton *BitBtn66 = nullptr, *Button30 = nullptr, *BitBtn67 = nullptr;
    QCheckBox* CheckBoxDoUsuario = nullptr;
    ui::DBGrid *DBGrid12 = nullptr, *DBGridTriggerDependencias = nullptr, *DBGridTriggerCampos = nullptr;
    QLabel *LabelTrigger = nullptr, *LabelTabelaTrigger = nullptr;
    ui::PageControl* PageControlTrigger = nullptr;
    MemoDeCampo* DBMemo3 = nullptr;
    QListWidget* ListBoxTriggerCampos = nullptr;
    QPlainTextEdit* MemoTriggerCampos = nullptr;
    // generators
    QPushButton* BitBtn73 = nullptr;
    ui::DBGrid* DBGrid16 = nullptr;
    // ------------------------------------------------------ PHP page
    QWidget *TabSheetPhp1 = nullptr, *TabSheetPhp2 = nullptr, *TabSheetPhp3 = nullptr, *TabSheetPhp4 = nullptr,
            *TabSheetPhp5 = nullptr;
    QLineEdit *Edit13 = nullptr, *Edit14 = nullptr, *Edit15 = nullptr, *Edit25 = nullptr, *Edit26 = nullptr,
              *Edit28 = nullptr, *Edit30 = nullptr, *Edit31 = nullptr, *Edit32 = nullptr;
    QCheckBox *CheckBox9 = nullptr, *CheckBox10 = nullptr, *CheckBox11 = nullptr, *CheckBox12 = nullptr,
              *CheckBox13 = nullptr, *CheckBox18 = nullptr, *CheckBox17 = nullptr, *CheckBox15 = nullptr,
              *CheckBox16 = nullptr;
    QListWidget *ListBox18 = nullptr, *CheckListBox4 = nullptr;
    QComboBox *ComboBox14 = nullptr, *ComboBox15 = nullptr, *ComboBox17 = nullptr;
    QTableWidget *StringGrid2 = nullptr, *StringGrid3 = nullptr, *StringGrid7 = nullptr;
    QWidget *Panel76 = nullptr, *Panel77 = nullptr;
    QPlainTextEdit* Memo11 = nullptr;
    QPushButton *BitBtn42 = nullptr, *BitBtn43 = nullptr, *BitBtn52 = nullptr, *BitBtn53 = nullptr,
                *BitBtn44 = nullptr, *BitBtn45 = nullptr, *BitBtnLinks = nullptr, *BitBtn2 = nullptr,
                *BitBtn23 = nullptr, *BitBtn21 = nullptr, *BitBtn50 = nullptr, *BitBtn46 = nullptr,
                *BitBtn47 = nullptr, *BitBtn28 = nullptr;
    // ------------------------------------------- C++ source generator
    QWidget* TabSheetExportaCpp = nullptr;  // "EXPORTA CPP" of the generic area
    QWidget *TabSheet31_1 = nullptr, *TabSheet31_2 = nullptr;
    // " Form.Mensagens ", " Mod. Arquivos ", " Nome Função Abre Tab ", " Nome Classe Retorna ", " Nome da Tabela "
    QLineEdit *Edit16 = nullptr, *Edit17 = nullptr, *Edit18 = nullptr, *Edit19 = nullptr, *Edit20 = nullptr;
    QPlainTextEdit *Memo14 = nullptr, *Memo15 = nullptr;
    QPushButton *Button83 = nullptr, *BitBtn72 = nullptr, *BitBtn71 = nullptr;
    // Salva, Recupera, Apaga Vars, Grava Preserva, Obtem Variaveis Preservadas
    QPushButton *Button86 = nullptr, *Button87 = nullptr, *Button91 = nullptr, *Button97 = nullptr,
                *Button100 = nullptr;
    // the generator variables: file (page 3), new group (page 4), groups (page 5)
    QWidget *TabSheet31_3 = nullptr, *TabSheet31_4 = nullptr, *TabSheet31_5 = nullptr;
    QWidget *TabSheet31_5_1 = nullptr, *TabSheet31_5_2 = nullptr;  // GRUPOS, VARIÁVEIS
    QPlainTextEdit* Memo16 = nullptr;
    QPushButton *Button88 = nullptr, *Button89 = nullptr, *Button90 = nullptr;
    QLineEdit* Edit22 = nullptr;
    QLabel *Label31 = nullptr, *Label32 = nullptr, *Label33 = nullptr, *Label34 = nullptr, *Label35 = nullptr;
    QPushButton *Button98 = nullptr, *Button99 = nullptr, *Button103 = nullptr;
    ui::DBGrid *DBGrid17 = nullptr, *DBGrid18 = nullptr;
    QPushButton *Button101 = nullptr, *Button102 = nullptr, *BitBtn79 = nullptr;
    // "EXPORTA CPP": Form.Mensagens, Mod. Arquivos, Função, the text area
    QLineEdit *EditFrMensExporta = nullptr, *EditModArquivosExporta = nullptr, *EditFuncaoExporta = nullptr;
    QPlainTextEdit* MemoExportaCpp = nullptr;
    QPushButton *ButtonPreparaTexto = nullptr, *Button84 = nullptr, *Button85 = nullptr;
    // "Exporta Nomes"
    QWidget* TabSheetExportaNomes = nullptr;
    QListWidget* ListBoxNomes = nullptr;
    QPlainTextEdit* MemoNomes = nullptr;
    QLineEdit* EditLocalizaNomes = nullptr;
    QPushButton *BitBtnAnteriorNomes = nullptr, *BitBtn76 = nullptr, *BitBtnPosteriorNomes = nullptr,
                *BitBtnDesfiltraNomes = nullptr, *BitBtn78 = nullptr;
    QLabel* LabelContagemNomes = nullptr;

    // ---------------------------------------------------------- widgets
    QWidget* Panel1 = nullptr;
    QLabel* Label8 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel *StatusPainel0 = nullptr, *StatusPainel1 = nullptr;
    ui::PageControl* PageControl4 = nullptr;
    QWidget *TabSheet14 = nullptr, *TabSheet15 = nullptr, *TabSheet16 = nullptr, *TabSheet19 = nullptr,
            *TabSheet4 = nullptr, *TabSheet17 = nullptr, *TabSheet18 = nullptr, *TabSheet10 = nullptr,
            *TabSheet40 = nullptr, *TabSheetGen = nullptr, *TabSheet5 = nullptr, *TabSheet6 = nullptr,
            *TabSheet8 = nullptr, *TabSheet9 = nullptr, *TabSheet28 = nullptr, *TabSheet31 = nullptr;
    ui::PageControl *PageControlTab4 = nullptr, *PageControl13 = nullptr, *PageControlGen = nullptr,
                    *PageControlTab6 = nullptr, *PageControlTab6_4 = nullptr, *PageControlTab31 = nullptr,
                    *PageControlTab31_5 = nullptr;
    QWidget* TabSheet21 = nullptr;
    // The generic editors' table lists.
    QListWidget *ListBox1 = nullptr, *ListBox3 = nullptr, *ListBox14 = nullptr;
    QCheckBox *CheckBox8 = nullptr, *CheckBox7 = nullptr, *CheckBox14 = nullptr;

    // " Insere Tabelas "
    QListWidget* CheckListBox1 = nullptr;  // Tabelas Disponíveis
    QCheckBox* CheckBox1 = nullptr;        // Tabelas do Sistema
    QListWidget* ListBox5 = nullptr;       // Campos da Tabela
    QListWidget* ListBox6 = nullptr;       // Ordem das Tabelas Selecionadas
    QListWidget* ListBox7 = nullptr;       // chosen columns (next page)
    QPushButton *BitBtn11 = nullptr, *BitBtn12 = nullptr, *Button19 = nullptr, *Button20 = nullptr,
                *Button22 = nullptr, *BbProximo1 = nullptr, *BitBtn1 = nullptr, *Button2 = nullptr,
                *Button6 = nullptr, *Button8 = nullptr, *Button80 = nullptr;
    // " Associa Tabelas "
    QLineEdit* Edit3 = nullptr;
    QListWidget *ListBox8 = nullptr, *ListBox10 = nullptr, *ListBox9 = nullptr;
    QGroupBox *GrupoLeft = nullptr, *GrupoOuter = nullptr, *GrupoAnd = nullptr;
    QButtonGroup *RadioGroup2 = nullptr, *RadioGroup3 = nullptr, *RadioGroup4 = nullptr;
    QComboBox *ComboBox6 = nullptr, *ComboBox7 = nullptr, *ComboBox8 = nullptr, *ComboBox9 = nullptr,
              *ComboBox10 = nullptr;
    QPushButton *BbNovoJoin = nullptr, *BbAlteraJoin = nullptr, *BbExcluiJoin = nullptr, *BbAnterior2 = nullptr,
                *BbProximo2 = nullptr;
    // "  Insere Campos   "
    QListWidget *CheckListBox2 = nullptr, *ListBox11 = nullptr;
    QRadioButton *RadioButton9 = nullptr, *RadioButton10 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QComboBox* ComboBox16 = nullptr;
    QPushButton *Button10 = nullptr, *Button12 = nullptr, *Button11 = nullptr, *BitBtn13 = nullptr,
                *BitBtn14 = nullptr, *BitBtn9 = nullptr, *BitBtn10 = nullptr, *Button31 = nullptr,
                *BbAnterior3 = nullptr, *BbProximo3 = nullptr;
    // "  Condição Where  "
    QListWidget *ListBox13 = nullptr, *ListBox12 = nullptr;
    QLineEdit *Edit4 = nullptr, *Edit5 = nullptr;
    QComboBox* ComboBox12 = nullptr;
    QCheckBox *CheckBox2 = nullptr, *CheckBox6 = nullptr;
    QPushButton *BitBtn15 = nullptr, *BitBtn16 = nullptr, *BitBtn17 = nullptr, *Button32 = nullptr,
                *BbAnterior4 = nullptr, *BbProximo4 = nullptr;
    // "   Atributos dos Campos   "
    QTableWidget* ValueListEditor1 = nullptr;
    QPushButton *BitBtn26 = nullptr, *BitBtn29 = nullptr, *Button33 = nullptr;
    // " Examina Comando "
    QPlainTextEdit* Memo4 = nullptr;
    QPushButton *BitBtn6 = nullptr, *BitBtn7 = nullptr, *BitBtn8 = nullptr, *BbAnterior5 = nullptr,
                *BitBtn22 = nullptr, *BitBtn27 = nullptr, *BitBtn20 = nullptr, *Button34 = nullptr;
    // "    Abre Consulta     "
    ui::DBGrid* DBGrid3 = nullptr;
    ui::DataSource* DsConsultaMontada = nullptr;
    QPushButton *BbAnterior6 = nullptr, *BitBtn18 = nullptr, *BitBtn19 = nullptr;
    // "Examina SQL"
    QPlainTextEdit* Memo18 = nullptr;
    QPushButton *BitBtn48 = nullptr, *BitBtn49 = nullptr;
    // "Localiza campo do Banco de Dados"
    QPlainTextEdit* Memo13 = nullptr;
    QLineEdit *Edit11 = nullptr, *Edit12 = nullptr;
    QCheckBox* CheckBox19 = nullptr;
    ui::DBGrid* DBGrid15 = nullptr;
    QPushButton *Button81 = nullptr, *Button82 = nullptr, *BitBtn70 = nullptr;
    // the command block
    QPlainTextEdit* Memo5 = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    QPushButton *Button9 = nullptr, *Button13 = nullptr, *Button14 = nullptr, *Button15 = nullptr,
                *BitBtn56 = nullptr;
    // "EXIBE TABELA SELECIONADA"
    QLabel* Label4 = nullptr;
    ui::DBGrid* DBGrid1 = nullptr;
    QPushButton *Button70 = nullptr, *BitBtn30 = nullptr;
    // "UNE TABELAS"
    QPlainTextEdit* Memo7 = nullptr;
    QPushButton* BitBtn63 = nullptr;
    // The window's shared choosers: filter and folder carry over between
    // the buttons that use them.
    ui::FileDialog SaveDialog1{ui::FileDialog::Mode::Save};
    ui::FileDialog OpenDialog1{ui::FileDialog::Mode::Open};

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void constroi();
    void constroiInsereTabelas();
    void constroiAssociaTabelas();
    void constroiPaginasSeguintes();
    void constroiInsereCampos();
    void constroiCondicaoWhere();
    void constroiAtributos();
    void constroiExamina();
    void constroiLocalizaEBlocos();
    void constroiEditorGenerico(int n, QWidget* pagina);
    void constroiGenerators(QWidget* pagina);
    void constroiApaga();
    void constroiNavegador();
    void constroiPhp();
    void constroiPrepTextoCpp();
    void constroiExportaCpp();
    void constroiExportaNomes();
    void constroiVariaveisCpp();
    // The generic area's page in front when Localiza Tabela was pressed, and
    // the names it loaded.
    int paginaAntesNomes_ = 0;
    QStringList nomesLocaliza_;
    void mostraNomes(const QStringList& nomes);
    std::array<EditorGenerico, 3> genericos_;
    void poeTextoGenerico(int n, int regs);
    void marcaTodos(int modo);
    void salvaMemo(QPlainTextEdit* memo);
    void leMemo(QPlainTextEdit* memo);
    fb::Query* consultaMontada() const;
    // Aliases given on page 16 through its alias box, by column line.
    QHash<QString, QString> apelidosDados_;
    void preencheTabelasDisponiveis();
    void listaJoin(int k);
    void listaTabelasGenerico(QListWidget* lista, const QCheckBox* sistema);
    void nomesTabelas(QStringList& lista, bool sistema);
    bool preenchendo_ = false;
};

// The program's query builder; each program creates it at its start (the
// main program on first use).
extern TFrMontaSql* FrMontaSql;

// What every launcher of the query builder does: VarDbMontaSql cleared and
// filled with the five texts and the title of the launcher's own database
// (an empty server, this machine, passed as "LOCALHOST"), then
// TFrMontaSql::Execute on FrMontaSql, created when the program has none yet.
void ExecutaMontaSql(const QString& diretorio, const QString& arquivo, const QString& servidor,
                     const QString& usuario, const QString& senha, const QString& titulo);
