#pragma once

// The Firebird workbench: one modal window over one database. It keeps two
// connections apart: its own (db/tr: the host and file fields, on which
// every query and command of the window runs) and the catalogue connection
// of the metadata query module (dmdb, through dmarquivos), which serves the
// eight catalogue pages and the foreign-key test grids. It is made once at
// start-up; its controls keep what they show between showings.

#include "desktop/Table.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "fb/Table.h"
#include "tools/structure/tooldb/RegistrosPreservados.h"
#include "tools/structure/workbench/PaginaEdicaoPhp.h"
#include "ui/DataSource.h"

#include <QDialog>
#include <QGroupBox>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QBoxLayout;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QProgressBar;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace ui {
class DBGrid;
class PageControl;
}  // namespace ui

namespace pranchelo {

class CopiaRegistrosFirebird;

// A group of radio buttons read by position, as the catalogue pages' " FILTRO ".
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString& titulo, const QStringList& itens, QWidget* pai);
    int ItemIndex() const;
    void setItemIndex(int i);
    QRadioButton* Item(int i) const;
    int Count() const;
    QStringList Itens() const;
    void Limpa();
    void Adiciona(const QString& item);
signals:
    // A button chosen by the user.
    void clicado();

private:
    QButtonGroup* grupo_;
};

// The last n characters of s; all of s when it is not longer; empty for n <= 0.
QString CopiaDireita(const QString& s, int n);
QString UltimosCaracteres(const QString& s, int n);

// No Q_OBJECT: its transaction is named tr, which the macro would declare.
class TFrInterbase : public QDialog {
public:
    explicit TFrInterbase(QWidget* parent = nullptr);
    ~TFrInterbase() override;

    // Takes the choice of FrSelInterbase, opens both connections, fills the
    // catalogue pages and shows the window; both connections are closed when
    // it returns. A failure while opening closes what was opened and passes
    // on; the window is not shown.
    void Execute(const QString& titulo = {});
    std::function<int()> MostraModal;

    void AbreBancoDeDados(const QString& nome);
    // Commits and closes the window's connection; a commit the engine
    // refuses is rolled back and reported.
    void FechaBancoDeDados();
    void FechaELimpa();

    void AbreListaGenerators(const QString& ordem);
    void AbreListaProcedures(const QString& ordem);
    void AbreListaTriggers(const QString& ordem);
    void AbreListaCamposNulos(const QString& ordem);
    void AbreListaChavesPrimarias(const QString& ordem);
    void AbreListaIndices(const QString& ordem);
    void AbreListaIndicesSecundarios(const QString& ordem);
    void AbreListaChavesEstrangeiras(const QString& ordem);
    // The names the other windows know the same routines by.
    void ExibeGenerators(const QString& o) { AbreListaGenerators(o); }
    void ExibeProcedures(const QString& o) { AbreListaProcedures(o); }
    void ExibeTriggers(const QString& o) { AbreListaTriggers(o); }
    void ExibeCamposNulos(const QString& o) { AbreListaCamposNulos(o); }
    void ExibeChavesPrimarias(const QString& o) { AbreListaChavesPrimarias(o); }
    void ExibeIndicesSecundarios(const QString& o) { AbreListaIndicesSecundarios(o); }
    void ExibeChavesEstrangeiras(const QString& o) { AbreListaChavesEstrangeiras(o); }

    // Handlers of the database page.
    void BbAbreClick();
    void BbFechaClick();
    void BbCriaClick();
    void CheckBox8Click();
    void Button3Click();   // "teste cria"
    void BitBtn6Click();   // "Monta SQL"
    void Button21Click();  // "Excluir Tab/Proc/Gen"
    // The catalogue pages and the system tables.
    void RadioGroup2Click();
    void RadioGroup3Click();
    void RadioGroup4Click();
    void RadioGroup5Click();
    void RadioGroup6Click();
    void RadioGroup7Click();
    void RadioGroup8Click();
    void Button2Click();  // "&Abre" of DADOS
    void RadioButton4Click(QRadioButton* botao);
    void RadioButton7Click();
    void RadioButton8Click();
    void RadioButton17Click();
    void RadioButton18Click();
    void Button30Click();
    void Button22Click();
    void Button26Click();
    void Button29Click();
    void Button31Click();
    void Button32Click();
    void Button19Click();
    void DBGrid15TitleClick(int coluna);
    // A title click on the primary-key test grid orders that grid's own
    // query by the clicked column.
    void DBGrid16TitleClick(int coluna);
    void DBGrid19DblClick();

    // "Edita tabela": the table double-clicked in the list becomes the
    // current table, its data, structure and index views filled.
    void ListBox1DblClick();
    // The clear field grid of the selected table: its title row.
    void LimpaGradeCampos();
    void PreencheGradeCampos();
    void LimpaListaIndices();
    void PreencheListaIndices();
    // Enter in the filter's content field: the filter of the data grid
    // set from the choices, or removed when the content is empty.
    void Edit12KeyPress();
    bool tbFilterRecord(const fb::Query& dados, int linha) const;
    // "Criar Access": the Access creation text of the listed tables into
    // Memo5 (source) and Memo6 (header).
    void Button27Click();
    void Button7Click();  // "Criar" of "Ajusta Estrutura Tab"
    void BtCriarTextoDModCriaClick();   // "Criar" of "Usando DataModule"
    void BtSalvarTextoDModCriaClick();  // "&Salvar" of "Usando DataModule"
    // "Usando Classe": the table-creating class (TFrInterbaseClasseCria.cpp).
    void MontaPaginaUsandoClasse(QWidget* pagina);
    void CriaFuncoesCriaTabela(QStringList& linhas);
    void Button28Click();                // "teste"
    void BtCriarTextoClasseCriaClick();  // "Criar Firebird"
    void BtSalvarTextoClasseCriaClick(); // "&Salvar"
    void BtConfereTabelasClick();  // "Criar" of " Confere Tabelas "
    void Button8Click();           // "&Salvar" of " Confere Tabelas "
    void BbExportaCriaClasseClick();  // "&Exporta Para Cria Classe"
    void Button4Click();              // "Exporta para CriaClasse"
    void Button34Click();             // "Cria Classe C++"
    void Button50Click();             // "Exporta Planilha"
    void DBGrid3DblClick();
    // The five texts of the current table, in their order.
    void CriaTextosTabela();
    void CriaTextoCriaArquivo();      // "Texto 1"
    void CriaTextoCriaTabela();       // "texto 2"
    void CriaTextoEstruturaTabela();  // "Classes" and the query box
    void CriaTextoInsertUpdate();     // "Comandos SQL" of "Textos C++"
    void CriaTextoSqlCriaTabela();    // "Texto 3"
    void BitBtn5Click();  // "&Exporta"
    // The rows of qr as "001,", "002," and "003," lines.
    void ExportaTabelaTexto(const QString& arquivo);

    // Import and drop of tables (TFrInterbaseImporta.cpp).
    void BbImpTabelaClick();  // "&Importar"
    // Creates the table of the Paradox or dBase file and, when asked,
    // copies its records.
    void ImportaTabelaParadox(const QString& arquivo);
    // Shows the CREATE TABLE of the open origin and runs it on Yes.
    bool CriaTabelaDaOrigem(const QString& arquivo, desktop::Table& origem);
    // Copies every record of the origin into the table, whole or not at
    // all, and says how it ended; true when every record went in.
    bool PassaRegistros(desktop::Table& origem, const QString& nome);
    void MostraImportaFirebird(const QString& arquivo);
    void MostraImportaAccess(const QString& arquivo);
    void BitBtn4Click();  // "&Excluir Tabela"
    void ExcluiTabela(const QString& nome);
    // Both table lists filled again from the database.
    void RecarregaListasTabelas();
    // Called with the copy before it starts, for tests that must act while
    // it runs.
    std::function<void(CopiaRegistrosFirebird&)> AoIniciarCopia;
    bool Copiando() const { return copia_ != nullptr; }
    void BtCancelaCopiaClick();  // "Cancela" of the progress panel

    // The SQL command page (TFrInterbaseComandos.cpp).
    void ListBox21Click();
    void ListBox21DblClick();
    void ListBox22DblClick();
    void IncluirFROM1Click();
    void LEFTOUTERJOIN1Click();
    void RIGHTOUTERJOIN1Click();
    void ExecutarClick();
    void Button1Click();   // "&Limpar"
    void BitBtn2Click();   // "&Salvar"
    void BitBtn3Click();   // "&ler"
    void Button10Click();  // "Cria" of " Chave Primaria "
    void Button11Click();  // "Criar" of " Cria chave extrangeira "
    void Edit5Change();

    QString TabelaAtual;
    QString Separador = QStringLiteral("#");
    QString CampoFiltro;
    QString ConteudoFiltro;
    int OperadorFiltro = 0;
    QStringList TextoDModCpp;
    QStringList TextoDModH;
    QString RecuoSped;

    fb::Database db;
    fb::Transaction& tr;
    // The SQL page's queries run here: the engine refuses every write made
    // in it, so no statement typed on that page changes the database.
    fb::Transaction trLeitura{db};
    fb::Query ibsql1{db, &tr};
    fb::Query ibrdb{db, &tr};
    fb::Query qrtipo{db, &tr};
    fb::Query Qrs{db, &tr};
    fb::Query QrEstruIb{db, &tr};
    fb::Query QrNovoSystb{db, &tr};
    fb::Query QrViews{db, &tr};
    ui::DataSource DsIbRdb{&ibrdb};
    ui::DataSource DSqrtipo{&qrtipo};
    ui::DataSource DsQrs{&Qrs};
    ui::DataSource DsQrEstruIb{&QrEstruIb};
    ui::DataSource DsQrNovoSystb{&QrNovoSystb};
    ui::DataSource DsQrViews{&QrViews};
    fb::Table tb{db, &tr};
    fb::Query qr{db, &tr};
    fb::Query qr1{db, &tr};
    fb::Query qr2{db, &trLeitura};
    fb::Query qr3{db, &tr};
    fb::Query QrLookup{db, &tr};
    ui::DataSource dstb{&tb};
    ui::DataSource ds{&qr};
    ui::DataSource ds1{&qr1};
    ui::DataSource dsqr2{&qr2};
    ui::DataSource dsqr3{&qr3};
    fb::Database db2;
    fb::Transaction& tr2;

    QPushButton* BitBtn1 = nullptr;  // "Retorna&r"
    QPushButton* BitBtn6 = nullptr;  // "Monta SQL"
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    ui::PageControl* PageControl1 = nullptr;
    QWidget* TabBancoDados = nullptr;
    QWidget* TabTabelasRdb = nullptr;
    QWidget* TabTextosCpp = nullptr;
    QWidget* TabComandosSql = nullptr;
    QWidget* TabTabelaSel = nullptr;
    QWidget* TabImportaFirebird = nullptr;
    QWidget* TabImportaAccess = nullptr;
    QWidget* TabSheet15 = nullptr;

    QLineEdit* Edit1 = nullptr;  // host
    QLineEdit* Edit2 = nullptr;  // file
    QLineEdit* EdUsuario = nullptr;
    QLineEdit* EdSenha = nullptr;
    QPushButton* BbAbre = nullptr;
    QListWidget* ListBox1 = nullptr;
    QPushButton* BbFecha = nullptr;
    QPushButton* BbCria = nullptr;
    QCheckBox* CheckBox8 = nullptr;
    QLineEdit* Edit8 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button21 = nullptr;
    QPushButton* Button14 = nullptr;

    ui::PageControl* PageControlRdb = nullptr;
    QWidget* TabTipo = nullptr;
    QWidget* TabDados = nullptr;
    QWidget* TabSystems = nullptr;
    QWidget* TabGenerators = nullptr;
    QWidget* TabProcedures = nullptr;
    QWidget* TabTriggers = nullptr;
    QWidget* TabCamposNulos = nullptr;
    QWidget* TabChavesPrimarias = nullptr;
    QWidget* TabChavesEstrangeiras = nullptr;
    QWidget* TabIndices = nullptr;
    QWidget* TabIndicesSecundarios = nullptr;
    QWidget* TabViews = nullptr;
    QRadioButton* RadioButton4 = nullptr;
    QRadioButton* RadioButton5 = nullptr;
    QRadioButton* RadioButton6 = nullptr;
    QRadioButton* RadioButton7 = nullptr;
    QRadioButton* RadioButton8 = nullptr;
    QRadioButton* RadioButton17 = nullptr;
    QRadioButton* RadioButton18 = nullptr;
    ui::DBGrid* DBGrid8 = nullptr;
    QComboBox* ComboBox5 = nullptr;
    QPushButton* Button2 = nullptr;
    ui::DBGrid* DBGrid4 = nullptr;
    QComboBox* ComboBox19 = nullptr;
    QPushButton* Button30 = nullptr;
    ui::DBGrid* DBGrid23 = nullptr;
    RadioGroup* RadioGroup2 = nullptr;
    RadioGroup* RadioGroup3 = nullptr;
    RadioGroup* RadioGroup4 = nullptr;
    RadioGroup* RadioGroup5 = nullptr;
    RadioGroup* RadioGroup6 = nullptr;
    RadioGroup* RadioGroup7 = nullptr;
    RadioGroup* RadioGroup8 = nullptr;
    ui::DBGrid* DBGrid5 = nullptr;
    ui::DBGrid* DBGrid6 = nullptr;
    ui::DBGrid* DBGrid7 = nullptr;
    ui::DBGrid* DBGrid9 = nullptr;
    ui::DBGrid* DBGrid10 = nullptr;
    ui::DBGrid* DBGrid11 = nullptr;
    ui::DBGrid* DBGrid12 = nullptr;
    ui::DBGrid* DBGrid13 = nullptr;
    QPlainTextEdit* Memo31 = nullptr;
    QPlainTextEdit* Memo32 = nullptr;
    QPlainTextEdit* Memo33 = nullptr;
    QPlainTextEdit* Memo19 = nullptr;
    QPlainTextEdit* Memo20 = nullptr;
    QPlainTextEdit* Memo22 = nullptr;
    QPlainTextEdit* Memo21 = nullptr;
    QPlainTextEdit* Memo23 = nullptr;
    QPushButton* Button22 = nullptr;
    QPlainTextEdit* Memo24 = nullptr;
    QPushButton* Button26 = nullptr;
    ui::DBGrid* DBGrid14 = nullptr;

    // The origin of an import.
    desktop::Table TbCria;
    QPushButton* BbImpTabela = nullptr;
    QRadioButton* RadioButton1 = nullptr;  // "Do Paradox/Dbase"
    QRadioButton* RadioButton2 = nullptr;  // "Do Interbase"
    QRadioButton* RadioButton3 = nullptr;  // "Do Access"
    QPushButton* BitBtn4 = nullptr;        // "&Excluir Tabela"
    QWidget* Panel7 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* BtCancelaCopia = nullptr;
    QPushButton* Button13 = nullptr;

    // The SQL command page.
    ui::PageControl* PageControlTab6 = nullptr;
    QWidget* TabComandoSql = nullptr;
    QWidget* TabResultado = nullptr;
    QWidget* TabCriaChaves = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QPushButton* Executar = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QListWidget* ListBox21 = nullptr;
    QListWidget* ListBox22 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QPushButton* Button10 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QLineEdit* Edit13 = nullptr;
    QLineEdit* Edit25 = nullptr;
    QLineEdit* Edit14 = nullptr;
    QLineEdit* Edit15 = nullptr;
    QPushButton* Button11 = nullptr;

    // The selected table's page.
    ui::PageControl* PageControlTabSel = nullptr;
    QTableWidget* StringGrid1 = nullptr;
    QPlainTextEdit* Memo26 = nullptr;
    QListWidget* LBoxIndices = nullptr;
    RadioGroup* RGroupSelecionarIndice = nullptr;
    QPlainTextEdit* Memo4 = nullptr;
    QPlainTextEdit* Memo11 = nullptr;
    QPlainTextEdit* Memo34 = nullptr;
    QPlainTextEdit* Memo18 = nullptr;
    QPlainTextEdit* Memo14 = nullptr;
    QPushButton* BbExportaCriaClasse = nullptr;
    QPushButton* Button27 = nullptr;  // "Criar Access"
    QPushButton* BtConfereTabelas = nullptr;
    QPushButton* Button7 = nullptr;
    QPushButton* BtCriarTextoDModCria = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* BtSalvarTextoDModCria = nullptr;
    QPushButton* Button6 = nullptr;
    QCheckBox* CheckBox5 = nullptr;   // "Ajusta Tabelas"
    QPlainTextEdit* Memo2 = nullptr;  // "CPP" of "Usando DataModule"
    QPlainTextEdit* Memo3 = nullptr;  // "H" of "Usando DataModule"
    QPushButton* Button9 = nullptr;
    QLineEdit* Edit10 = nullptr;       // "Nome para a classe"
    QPlainTextEdit* Memo9 = nullptr;   // "CPP" of "Ajusta Estrutura Tab"
    QPlainTextEdit* Memo10 = nullptr;  // "H" of "Ajusta Estrutura Tab"
    QPushButton* Button8 = nullptr;
    QPlainTextEdit* Memo7 = nullptr;  // "CPP" of " Confere Tabelas "
    QPlainTextEdit* Memo8 = nullptr;  // "H" of " Confere Tabelas "
    QCheckBox* CheckBox1 = nullptr;   // "Usando DataModule"
    QLineEdit* Edit9 = nullptr;       // "Nome do DataModule"
    QLineEdit* Edit6 = nullptr;       // "Nome para a classe"
    QPlainTextEdit* Memo5 = nullptr;  // "CPP"
    QPlainTextEdit* Memo6 = nullptr;  // "H"
    ui::PageControl* PageControl7 = nullptr;
    QWidget* TabCpp = nullptr;
    QLineEdit* Edit7 = nullptr;         // "Nome para a objeto"
    QCheckBox* CheckBox3 = nullptr;     // "Usar obj.servico"
    QCheckBox* CheckBox4 = nullptr;     // "Ajusta Tabelas"
    QPushButton* BtCriarTextoClasseCria = nullptr;
    QPushButton* BtSalvarTextoClasseCria = nullptr;
    QPushButton* Button28 = nullptr;    // "teste"
    QPlainTextEdit* Memo25 = nullptr;   // "TabSheet54"
    QPushButton* Button4 = nullptr;
    QPushButton* Button34 = nullptr;
    QPushButton* Button40 = nullptr;
    ui::DBGrid* DBGrid24 = nullptr;
    ui::DBGrid* DBGrid2 = nullptr;
    QPushButton* Button50 = nullptr;
    QTableWidget* StringGrid8 = nullptr;
    QPlainTextEdit* Memo27 = nullptr;
    ui::DBGrid* DBGrid1 = nullptr;
    QPushButton* BitBtn5 = nullptr;
    QComboBox* ComboBox11 = nullptr;
    QComboBox* ComboBox13 = nullptr;
    QLineEdit* Edit12 = nullptr;
    ui::DBGrid* DBGrid17 = nullptr;
    ui::DBGrid* DBGrid18 = nullptr;
    ui::DBGrid* DBGrid15 = nullptr;
    ui::DBGrid* DBGrid16 = nullptr;
    ui::DBGrid* DBGrid19 = nullptr;
    ui::DBGrid* DBGrid20 = nullptr;
    ui::DBGrid* DBGrid21 = nullptr;
    ui::DBGrid* DBGrid22 = nullptr;
    QWidget* Panel13 = nullptr;
    QPlainTextEdit* Memo30 = nullptr;
    QPushButton* Button29 = nullptr;
    QPushButton* Button31 = nullptr;
    QPushButton* Button32 = nullptr;
    ui::DBGrid* DBGrid3 = nullptr;

    // ---- "EDIÇÃO DE CAMPOS": the record-editing texts of a register
    // window (TFrInterbaseEdicao.cpp, TFrInterbaseTextosEdicao.cpp).
    void MontaPaginaEdicaoCampos(QWidget* pagina);
    // Sub-pages 1 to 4 of the page: the variable text, the group's
    // description, the groups and items kept, and an empty one.
    void MontaPaginasVariaveis();
    void Button12Click();  // "Cria textos 1"
    void Button20Click();  // "Cria textos 2"
    void Button25Click();  // "<<<"
    void ComboBox1Change();
    // CheckBox6 and CheckBox7 are never ticked together: the one ticked
    // second is cleared again.
    void CheckBox6Click();
    void CheckBox7Click();
    // The driver of "Cria textos 2" and the texts it writes into Memo29;
    // ADICIONA empties it, the others append.
    void CriaTextosEdicao();
    void CriaTextoAdiciona();
    void CriaTextoAltera();
    void CriaTextoExclui();
    void CriaTextoConsulta();
    void CriaTextoConfereDados();
    void CriaTextoTelaEdicao();
    void CriaTextoSalvaDados();
    void CriaTextoDesiste();
    // The two deletion-check functions of the target's data module, into
    // TextoFontesDm (source) and TextoHeaderDm (declarations).
    void CriaTextoNaoExcluir();
    void CriaTextoTemRegSubord();
    // "Cria textos 1": every handler in one text.
    void CriaTextoEdicaoAntigo();
    // The same routines under the names the other windows know them by.
    void TextoDesisteEdicao() { CriaTextoDesiste(); }
    void TextoNaoExcluir() { CriaTextoNaoExcluir(); }
    void TextoTemRegSubord() { CriaTextoTemRegSubord(); }
    QStringList& TextoFontesDm = TextoDModCpp;
    QStringList& TextoHeaderDm = TextoDModH;
    // The next Edit number of a per-field pass and the Edit of the field in
    // hand.
    int NumEditAtual = 0;
    QString EditAtual;

    ui::PageControl* PageControlTab3_8 = nullptr;
    QWidget* TabSheet3_8_1 = nullptr;
    QLineEdit* Edit26 = nullptr;
    QLineEdit* Edit27 = nullptr;
    QLineEdit* Edit28 = nullptr;
    QLineEdit* Edit30 = nullptr;
    QLineEdit* Edit31 = nullptr;
    QLineEdit* Edit32 = nullptr;
    QLineEdit* Edit33 = nullptr;
    QLineEdit* Edit34 = nullptr;
    QLineEdit* Edit35 = nullptr;
    QLineEdit* Edit36 = nullptr;
    QLineEdit* Edit37 = nullptr;
    QLineEdit* Edit38 = nullptr;
    QLineEdit* Edit39 = nullptr;
    QLineEdit* Edit40 = nullptr;
    QLineEdit* Edit41 = nullptr;
    QLineEdit* Edit45 = nullptr;
    QLineEdit* Edit46 = nullptr;
    QCheckBox* CheckBox2 = nullptr;  // "é tabela subordinada"
    QCheckBox* CheckBox6 = nullptr;  // "Restringir exclusão de registro desta tabela"
    QCheckBox* CheckBox7 = nullptr;  // "Sem Tabela Dependente"
    QComboBox* ComboBox1 = nullptr;  // the dependent table
    QComboBox* ComboBox2 = nullptr;  // its field holding this table's key
    QPushButton* Button19 = nullptr;  // "<----"
    QPushButton* Button25 = nullptr;  // "<<<"
    QPushButton* Button12 = nullptr;
    QPushButton* Button20 = nullptr;
    QPushButton* Button33 = nullptr;  // "Salvar"
    QPushButton* Button38 = nullptr;  // "Recupera 2"
    QPushButton* Button39 = nullptr;  // "Apaga Vars"
    QPushButton* Button44 = nullptr;  // "Salva 3"
    QPushButton* Button42 = nullptr;  // "Recupera 3"
    QPlainTextEdit* Memo29 = nullptr;

    // ---- The twenty-one names of the page as variables: in a text, in the
    // file EDITA_DADOS_<table>.txt and as a group of the tool database
    // (TFrInterbaseVariaveis.cpp).
    static constexpr int NumeroVariaveis = 21;
    // Variable k (1 to 21): its label and its value as text ("true" or
    // "false" for a box); setting a box takes any casing of "true" with
    // blanks around, exata only the text "true".
    static QString RotuloVariavel(int k);
    QString ValorVariavel(int k) const;
    void DefineVariavel(int k, const QString& valor, bool exata = false);
    void PassaVariaveisParaTexto();
    void PassaTextoParaVariaveis();
    void ApagaVariaveis();
    // The file proposed for the variables of the current table.
    QString NomeArquivoVariaveis() const;
    void Button33Click();  // "Salvar"
    void Button35Click();  // "Gravar"
    void Button36Click();  // "Carregar"
    void Button37Click();  // "Retornar"
    void Button38Click();  // "Recupera 2"
    void Button39Click();  // "Apaga Vars"
    // The groups of the tool database.
    void GravaGrupoVariaveis();
    QString InsereGrupoVariaveis(const QString& descricao);
    void InsereItemVariavel(const QString& grupo, const QString& rotulo, const QString& valor, const QString& nome);
    void GravaItemVariavel(const TPrancheloPresVarItens& item);
    TPrancheloPresVarItens CopiaItemVariavel(const QString& grupo, const fb::Query& dados) const;
    void AbreGruposVariaveis(const QString& ordem);
    void AbreItensVariaveis(const QString& ordem);
    void ReabreGruposVariaveis(const QString& ordem);
    void ReabreItensVariaveis(const QString& ordem);
    void EditaDados_OpPresVarsGr();
    void EditaDados_OpPresVarsItens();
    void Button44Click();  // "Salva 3"
    void Button42Click();  // "Recupera 3"
    void Button41Click();  // "Gravar" of the group's description
    void BitBtn66Click();
    void BitBtn7Click();
    void Button48Click();
    void Button49Click();
    void DBGrid25DblClick();
    void BitBtn11Click();
    void BitBtn12Click();
    void BitBtn8Click();
    void Button45Click();
    void Button46Click();
    void Button47Click();  // "RECUPERA Variáveis Abaixo"
    void Button43Click();  // "DUPLICA Grupo e Vars Abaixo"
    void BitBtn9Click();
    void BitBtn10Click();
    int OpPresVarsGr = 0;
    int OpPresVarsItens = 0;
    QPlainTextEdit* Memo45 = nullptr;
    QPushButton* Button35 = nullptr;
    QPushButton* Button36 = nullptr;
    QPushButton* Button37 = nullptr;
    QLineEdit* Edit47 = nullptr;
    QPushButton* Button41 = nullptr;
    QPushButton* BitBtn66 = nullptr;
    ui::PageControl* PageControlTab_3_8_4 = nullptr;
    QPushButton* BitBtn7 = nullptr;
    QPushButton* Button48 = nullptr;
    QPushButton* Button49 = nullptr;
    ui::DBGrid* DBGrid25 = nullptr;
    QGroupBox* GroupBox16 = nullptr;
    QLabel* Label79 = nullptr;
    QLineEdit* Edit53 = nullptr;
    QLineEdit* Edit54 = nullptr;
    QPushButton* BitBtn11 = nullptr;
    QPushButton* BitBtn12 = nullptr;
    QPushButton* BitBtn8 = nullptr;
    QPushButton* Button45 = nullptr;
    QPushButton* Button46 = nullptr;
    QPushButton* Button47 = nullptr;
    QPushButton* Button43 = nullptr;
    QLabel* Label85 = nullptr;
    QLabel* Label86 = nullptr;
    ui::DBGrid* DBGrid26 = nullptr;
    QGroupBox* GroupBox15 = nullptr;
    QLabel* Label69 = nullptr;
    QLineEdit* Edit48 = nullptr;
    QLineEdit* Edit49 = nullptr;
    QLineEdit* Edit50 = nullptr;
    QLineEdit* Edit51 = nullptr;
    QLineEdit* Edit52 = nullptr;
    QPushButton* BitBtn9 = nullptr;
    QPushButton* BitBtn10 = nullptr;

    // ---- "   Cria Textos SPED    " (TFrInterbaseSped.cpp).
    void MontaPaginaSped(QWidget* pagina);
    void Button23Click();  // "Cria"
    void Button24Click();  // "Ler TXT"
    void TextoSpedCriaTabela(const QString& t, QStringList& l);
    void TextoSpedTabEsperada(const QString& t, QStringList& l);
    void TextoSpedChamaCriaTabela1(const QString& t, QStringList& l);
    void TextoSpedChamaCriaTabela2(const QString& t, QStringList& l);
    void TextoSpedHeaderCriaTabela(const QString& t, QStringList& l);
    void TextoSpedVarRegCpp(const QString& t, QStringList& l);
    void TextoSpedVarRegH(const QString& t, QStringList& l);
    void TextoSpedParteIf(const QString& t, QStringList& l, bool outra);
    void TextoSpedImporta(const QString& t, QStringList& l);
    void TextoSpedHeaderImporta(const QString& t, QStringList& l);
    QListWidget* ListBox2 = nullptr;
    QLineEdit* Edit42 = nullptr;
    QLineEdit* Edit43 = nullptr;
    QLineEdit* Edit44 = nullptr;
    QPushButton* Button23 = nullptr;
    QPushButton* Button24 = nullptr;
    QPlainTextEdit* Memo35 = nullptr;
    QPlainTextEdit* Memo36 = nullptr;
    QPlainTextEdit* Memo37 = nullptr;
    QPlainTextEdit* Memo38 = nullptr;
    QPlainTextEdit* Memo39 = nullptr;
    QPlainTextEdit* Memo40 = nullptr;
    QPlainTextEdit* Memo41 = nullptr;
    QPlainTextEdit* Memo42 = nullptr;
    QPlainTextEdit* Memo43 = nullptr;
    QPlainTextEdit* Memo44 = nullptr;


    // "Edita Tabelas Site Php", "Exporta tudo PHP", "Exporta tudo CPP" and
    // "Exporta p/tarvelo" (TFrInterbasePhp.cpp).
    void PreencheListaCampos();
    void NovaDefinicaoPhp();
    DefinicaoPaginaPhp DefinicaoPhp() const;
    void MostraDefinicaoPhp(const DefinicaoPaginaPhp& d);
    void BitBtn29Click();
    void Button15Click();
    void Button16Click();
    void BitBtn30Click();
    void BitBtn31Click();
    void BitBtn41Click();
    void BitBtn39Click();
    void CheckListBox3DblClick();
    void CheckListBox3KeyDown(int tecla);
    void Button17Click();
    void Button18Click();
    void BitBtn34Click();
    void BitBtn35Click();
    void BitBtn36Click();
    void BitBtn37Click();
    void BitBtn38Click();
    void BitBtn24Click();
    void BitBtn26Click();
    void BitBtn25Click();
    void Button14Click();
    QListWidget* ListBox16 = nullptr;
    QListWidget* ListBox14 = nullptr;
    QListWidget* ListBox15 = nullptr;
    QListWidget* ListBox17 = nullptr;
    QLineEdit* Edit16 = nullptr;
    QLineEdit* Edit17 = nullptr;
    QLineEdit* Edit18 = nullptr;
    QLineEdit* Edit23 = nullptr;
    QLineEdit* Edit24 = nullptr;
    QLineEdit* Edit29 = nullptr;
    QListWidget* CheckListBox3 = nullptr;
    QTableWidget* StringGrid4 = nullptr;
    QTableWidget* StringGrid5 = nullptr;
    QTableWidget* StringGrid6 = nullptr;
    RadioGroup* RadioGroup1 = nullptr;
    ui::PageControl* PageControl12 = nullptr;
    QPlainTextEdit* Memo15 = nullptr;
    QPushButton* BitBtn29 = nullptr;
    QPushButton* Button15 = nullptr;
    QPushButton* Button16 = nullptr;
    QPushButton* BitBtn30 = nullptr;
    QPushButton* BitBtn31 = nullptr;
    QPushButton* BitBtn41 = nullptr;
    QPushButton* BitBtn32 = nullptr;
    QPushButton* BitBtn33 = nullptr;
    QPushButton* BitBtn40 = nullptr;
    QPushButton* BitBtn39 = nullptr;
    QPushButton* Button17 = nullptr;
    QPushButton* Button18 = nullptr;
    QPushButton* BitBtn34 = nullptr;
    QPushButton* BitBtn35 = nullptr;
    QPlainTextEdit* Memo16 = nullptr;
    QPlainTextEdit* Memo17 = nullptr;
    QLabel* Label44 = nullptr;
    QLineEdit* Edit19 = nullptr;
    QPlainTextEdit* Memo13 = nullptr;
    QPlainTextEdit* Memo12 = nullptr;
    QLabel* Label32 = nullptr;
    QLineEdit* Edit11 = nullptr;
    QRadioButton* RadioButton19 = nullptr;
    QRadioButton* RadioButton20 = nullptr;
    QPushButton* BitBtn36 = nullptr;
    QPushButton* BitBtn37 = nullptr;
    QPushButton* BitBtn38 = nullptr;
    QPushButton* BitBtn24 = nullptr;
    QPushButton* BitBtn26 = nullptr;
    QPushButton* BitBtn25 = nullptr;

    // Esc and the window's closing: during a copy they cancel it and the
    // window stays.
    void reject() override;
    // Every way the window closes asks first for the typing of its panels
    // not saved.
    void done(int resultado) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void montaImportacao(QWidget* pagina, QBoxLayout* layout);
    void montaPaginasImporta();
    void montaPaginaComandos();
    void bloqueiaDuranteCopia(bool bloqueia);
    void acrescentaLinhaMemo1(const QString& linha);
    CopiaRegistrosFirebird* copia_ = nullptr;
    QList<QWidget*> bloqueados_;

    void abreLista(ui::DBGrid* grade, QPlainTextEdit* memo,
                   const std::function<ui::DataSource*()>& abre);
    void abreTipo(const QStringList& sql);
    void constroi();
    void constroiPaginasPhp(ui::PageControl* interno);
};

extern TFrInterbase* FrInterbase;

}  // namespace pranchelo
