#pragma once

// The two database maintenance windows: TFrAjustaDbApl on the application
// database, TFrAjustaDbEmp on the audit database of the current service.
// Both are one frame (TFrAjustaDb) that lists tables, fields, keys, indices,
// generators, procedures and triggers, drops tables, reads and sets key
// generators and runs the auditor's own SQL, always on its database module's
// connection and transaction; it owns no connection of its own.
//
// Rules every page keeps:
// - the window opens only for the maintenance access code;
// - a table is dropped with its key procedure and generator in one unit of
//   work, after the window gave back its own statements on that table;
// - what the auditor types or loads runs through the shared script runner,
//   and a typed command that succeeds is committed;
// - creating a generator never closes a query open on the module's
//   transaction.

#include <QDialog>
#include <QStringList>

#include <functional>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QWidget;
class TdmArqOutrosDbs;
class Tdmarquivos;
class Tdmarquivosapl;
class Tdmdbapl;
class Tdmdbemp;
class Tdmoutrodb;
namespace fb {
class Database;
class Query;
class Transaction;
}  // namespace fb
namespace ui {
class DataSource;
class DBGrid;
class PageControl;
}  // namespace ui

class TFrAjustaDb : public QDialog {
    Q_OBJECT
public:
    ~TFrAjustaDb() override;

    // Asks for the maintenance access code, fills what the entry fills and
    // shows the window modally. Returns at once, silently, on a wrong or
    // cancelled code.
    void Execute();
    // How Execute shows the window: exec() unless a test puts another
    // showing in its place.
    std::function<int()> MostraModal;

    // ------------------------------------------------ shared operations
    // Drops PROC_GEN_<tabela>, GEN_<tabela> and the table, each only when it
    // exists, in one transaction: a refused drop leaves all three. A name
    // that exists nowhere sends nothing. Returns the statements run.
    QStringList ExcluiTabProcGen(const QString& tabela);
    // Closes the window's statements that could hold the table and frees
    // every idle statement of the connection.
    void LiberaComandosTabela();

    // ------------------------------------------- "Atualizar" page buttons
    // Runs the operation of the page's button of that name (Button9 ...):
    // every button is one row of the operations table, run by this one
    // routine. The confirmations come first; a list naming a table the
    // database lacks is refused, naming it, before anything runs; then every
    // statement of the operation runs in one transaction, committed at the
    // end: a failure changes nothing and names the failing statement.
    void ExecutaOperacao(const QString& botao);
    // The statements the last operation sent, in order.
    QStringList ComandosEnviados;
    // The page's operation buttons by name (nullptr when this window has no
    // such button).
    QPushButton* BotaoAtualizar(const QString& nome) const;
    // The audit query module that empties a table with its generator
    // (dmarquivos unless set) and, for the application window's two buttons
    // that work on the audit database, the audit database module (dmdbemp
    // unless set).
    void AtribuiModulosAuditoria(Tdmdbemp* modulo, Tdmarquivos* consultas);

    // ------------------------------------------------------- handlers
    void BitBtnRetornaClick();  // RETORNA
    // "MONTA SQL APLICAÇÃO" / "MONTA SQL": the query builder on this
    // window's own database, titled with the version text (application) or
    // the current service's text (audit).
    virtual void ButtonMontaSqlClick() = 0;
    // "Mostra Tabelas"
    void Button1Click();  // Mostrar
    void ListBox1DblClick();
    void BitBtn3Click();   // Excluir
    void BitBtn15Click();  // Excluir Tab/Proc/Gen
    void DBGrid2TitleClick(int coluna);
    void ButtonAbreDadosClick();  // "Abre" of the DADOS page
    // "Mostra Generators"
    void Button2Click();  // Mostrar
    void BitBtn4Click();  // Excluir
    void BitBtn5Click();  // Alterar
    // "Atualiza Generators"
    void ListBox2DblClick();
    void Button3Click();  // Atualiza Generator
    void Button4Click();  // Cria
    // "Mostra Procedures"
    void Button5Click();  // Mostrar
    // "Executa SQL"
    void BitBtn6Click();  // Preenche nome das tabelas
    void ComboBox1Change();
    void BitBtn7Click();  // Joga nome da tabela no texto abaixo
    void ComboBox2Change();
    void BitBtn10Click();  // Executar
    void BitBtn11Click();  // Selecionar
    void BitBtn9Click();   // Salvar
    void BitBtn8Click();   // Abrir
    // "EXECUTA SCRIPT"
    void BitBtn12Click();  // Ler
    void BitBtn13Click();  // Salvar
    void BitBtn14Click();  // Executar

    // Structure queries of the "Systems" page.
    void AbreCamposNulos();
    void AbreChavesPrimarias();
    void AbreChavesEstrangeiras();
    void AbreIndices();
    // The selected table's rows in the data grid, ordered by the field when
    // one is given. Rows are fetched as the grid needs them.
    void AbreDadosTabela(const QString& ordem = QString());
    // The selected table's index blocks in the index list.
    void ListaIndices(const QString& tabela);
    void ListaNomesIndices(const QString& tabela, QStringList& nomes);

    // ---------------------------------------------------------- widgets
    QLabel* LabelTitulo = nullptr;  // the top bar's title
    QPushButton* BitBtnRetorna = nullptr;
    QPushButton* ButtonMontaSql = nullptr;
    ui::PageControl* PageControl2 = nullptr;  // the seven pages
    QWidget *TabAtualizar = nullptr, *TabTabelas = nullptr, *TabGenerators = nullptr, *TabAtualizaGen = nullptr,
            *TabProcedures = nullptr, *TabSql = nullptr, *TabScript = nullptr;
    QPushButton *BitBtnAjustar = nullptr, *BitBtnCancelar = nullptr;
    // "Mostra Tabelas"
    QPushButton *Button1 = nullptr, *BitBtn3 = nullptr, *BitBtn15 = nullptr;
    QListWidget* ListBox1 = nullptr;
    ui::PageControl* PageControl3 = nullptr;  // Estrutura, Índices, Systems, Dados, Systems 2
    QTableWidget* StringGrid1 = nullptr;
    QListWidget* LBoxIndices = nullptr;
    ui::PageControl* PageControl4 = nullptr;  // the nine "Systems" pages
    QComboBox* ComboBoxTipo = nullptr;
    QComboBox* ComboBoxSistema = nullptr;
    QPushButton* ButtonAbreDados = nullptr;
    ui::DBGrid *DBGridGen = nullptr, *DBGridProc = nullptr, *DBGridTrig = nullptr, *DBGridNulos = nullptr,
               *DBGridChPrim = nullptr, *DBGridChEstrang = nullptr, *DBGridIndices = nullptr;
    ui::DBGrid* DBGrid2 = nullptr;  // data of the selected table
    QPushButton *NavPrimeiro = nullptr, *NavAnterior = nullptr, *NavProximo = nullptr, *NavUltimo = nullptr;
    QWidget* TabSystems2 = nullptr;  // application window only
    ui::DBGrid *DBGrid14 = nullptr, *DBGrid15 = nullptr;
    // "Mostra Generators"
    QTableWidget* ValueListEditor1 = nullptr;
    QPushButton *Button2 = nullptr, *BitBtn4 = nullptr, *BitBtn5 = nullptr;
    // "Atualiza Generators"
    QListWidget* ListBox2 = nullptr;
    QLabel *LbNomeGen = nullptr, *LbNomeTab = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr;
    QPushButton *Button3 = nullptr, *Button4 = nullptr;
    // "Mostra Procedures"
    QPushButton* Button5 = nullptr;
    QListWidget* ListBox3 = nullptr;
    QWidget* GrupoProcedures = nullptr;
    // "Executa SQL"
    ui::PageControl* PageControl5 = nullptr;  // PREPARAR SQL, RESULTADO
    QWidget *TabPreparar = nullptr, *TabResultado = nullptr;
    QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr;
    QPushButton *BitBtn6 = nullptr, *BitBtn7 = nullptr, *BitBtn10 = nullptr, *BitBtn11 = nullptr, *BitBtn9 = nullptr,
                *BitBtn8 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    ui::DBGrid* DBGrid1 = nullptr;  // RESULTADO, on qr
    // "EXECUTA SCRIPT"
    QPushButton *BitBtn12 = nullptr, *BitBtn13 = nullptr, *BitBtn14 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

    // ------------------------------------------------------- components
    fb::Query& ibsql();
    fb::Query& qr();
    fb::Query& QrDados();
    fb::Query& qrgen();
    fb::Query& qrproc();
    fb::Query& qrtrig();
    fb::Query& qrNulos();
    fb::Query& qrChPrim();
    fb::Query& qrChEstrang();
    fb::Query& QrIndices();
    // Statement lines put in one at a time before they are sent.
    QStringList ListaComandos;

protected:
    // bancoApl: the application window (title page, "Systems 2" grids,
    // REUNE_NCM page).
    TFrAjustaDb(bool bancoApl, QWidget* parent);

    // The window's database module.
    virtual fb::Database& Db() = 0;
    virtual fb::Transaction& Tr() = 0;
    // Refuses (with a message) when the window has no database to work on.
    virtual bool BancoDisponivel() { return true; }
    virtual void ListaTabelasDb(QStringList& lista) = 0;
    // The module's retaining commit.
    virtual void ConfirmaTransacao() = 0;
    // The table's highest CODIGO, 0 when empty.
    virtual int MaxCodigo(const QString& tabela) = 0;
    // What only one of the windows fills at the entry.
    virtual void PreparaEntrada() {}
    // The application window's grids of the selected table's generator and
    // procedure; nothing in the audit window.
    virtual void AbreGenProcTabela(const QString&) {}
    virtual void LiberaGrades2() {}

    void keyPressEvent(QKeyEvent* event) override;

    // Builds the components on the module's connection once.
    void LigaComponentes();
    // The page holding the seven-page control (the application window puts
    // it inside a page of its own control).
    QWidget* PaginaPrincipal = nullptr;
    const bool bancoApl_;
    // The application query module (application window only).
    virtual Tdmarquivosapl* ConsultasApl() { return nullptr; }
    // The audit database the audit-database operations work on; nullptr
    // when no audit is open.
    virtual fb::Database* BancoAuditoria() = 0;
    Tdmarquivos* ConsultasAuditoria() const;
    Tdmdbemp* moduloAuditoria_ = nullptr;
    Tdmarquivos* consultasAuditoria_ = nullptr;

private:
    struct Componentes;
    void constroi();
    void constroiTabelas(QWidget* pagina);
    void constroiSystems(QWidget* pagina);
    void constroiGenerators(QWidget* pagina);
    void constroiAtualizaGen(QWidget* pagina);
    void constroiProcedures(QWidget* pagina);
    void constroiSql(QWidget* pagina);
    void constroiScript(QWidget* pagina);
    void constroiAtualizar();
    // The statements that drop the table's key procedure, generator and the
    // table, each only when it exists (tested through q).
    static QStringList ComandosExclusao(fb::Query& q, const QString& tabela);
    struct Execucao;
    QString tabelaSelecionada(QListWidget* lista) const;
    fb::Query& componente(fb::Query Componentes::*q);
    // Runs the drops in a transaction of their own after the window gave
    // back its statements: all of them or none.
    void excluiEmUmaUnidade(const QString& tabela, const QStringList& comandos);
    void preencheListaTabelas(QListWidget* lista);
    void abreFixa(fb::Query& q, const QString& sql);
    void abreMontada(fb::Query& q, const QStringList& linhas);
    QString pastaDialogos();
    bool escolheAbrir(const QString& filtro, QStringList& linhas);
    QString escolheSalvar(const QString& filtro);

    std::unique_ptr<Componentes> c_;
    QString pastaDialogos_;
};

class TFrAjustaDbApl : public TFrAjustaDb {
    Q_OBJECT
public:
    explicit TFrAjustaDbApl(QWidget* parent = nullptr);
    ~TFrAjustaDbApl() override;
    // The modules it works through (dmdbapl and dmarquivosapl unless set).
    void AtribuiModulos(Tdmdbapl* modulo, Tdmarquivosapl* consultas);
    void ButtonMontaSqlClick() override;

    // REUNE_NCM page
    void ButtonReuneNcmClick();  // Cria View REUNE_NCM
    void BitBtn18Click();        // Retorna
    void Button27Click();        // Obtem Texto Prévio
    void Button28Click();        // Executa SQL
    void Button29Click();        // Ler Texto TXT
    void Button30Click();        // Salva Texto TXT

    // Import of inspections from another database: the database chosen is
    // opened through dmoutrodb (or the module set here), and everything the
    // page lists comes from it through its own connection.
    void AtribuiOutroDb(Tdmoutrodb* outro);
    void ButtonImportaVistClick();  // Importa Vistorias de outro DB
    // Fills the process list under the filter and shows the process page;
    // an empty order sorts by process number.
    void MostraProcessosVistoria(const QString& ordem);
    // Fills ListBox4 with the other database's tables (only the VIST_ ones
    // while "Tabelas Somente de Vistorias" is ticked).
    void MostraTabelasOutroDb();
    void RadioGroup2Click();
    void BitBtn16Click();  // &Retorna, on either sub-page
    void Button20Click();  // Importa os selecionados abaixo
    void Button21Click();  // Consulta Tabelas
    void CheckBox1Click();
    void ListBox4DblClick();
    // The query module on the other database's connection; refused before
    // a database was opened.
    TdmArqOutrosDbs& ArqOutroDb();
    QStringList ListaTabelasOutroDb;

    ui::PageControl* PageControl1 = nullptr;  // main page, REUNE_NCM page, import page
    QWidget *TabPrincipal = nullptr, *TabReuneNcm = nullptr;
    QPushButton* ButtonImportaVist = nullptr;
    QWidget *TabImporta = nullptr, *TabImportaVist = nullptr, *TabProcessos = nullptr, *TabTabelasOutroDb = nullptr;
    ui::PageControl *PageControl6 = nullptr, *PageControl7 = nullptr;
    QLabel *Label7 = nullptr, *Label6 = nullptr;
    QPushButton *BitBtn16 = nullptr, *BitBtn17 = nullptr, *Button20 = nullptr, *Button21 = nullptr;
    QGroupBox* RadioGroup2 = nullptr;
    QButtonGroup* FiltroProcessos = nullptr;  // the radio items, ids 0 to 2
    QCheckBox* CheckBox1 = nullptr;
    QListWidget* ListBox4 = nullptr;
    ui::DBGrid *DBGrid3 = nullptr, *DBGrid13 = nullptr;
    QPushButton* ButtonReuneNcm = nullptr;
    QPushButton *BitBtn18 = nullptr, *Button27 = nullptr, *Button28 = nullptr, *Button29 = nullptr,
                *Button30 = nullptr;
    QPlainTextEdit* Memo3 = nullptr;

protected:
    fb::Database& Db() override;
    fb::Transaction& Tr() override;
    bool BancoDisponivel() override;
    void ListaTabelasDb(QStringList& lista) override;
    void ConfirmaTransacao() override;
    int MaxCodigo(const QString& tabela) override;
    void PreparaEntrada() override;
    void AbreGenProcTabela(const QString& tabela) override;
    void LiberaGrades2() override;
    void keyPressEvent(QKeyEvent* event) override;
    Tdmarquivosapl* ConsultasApl() override { return consultas(); }
    fb::Database* BancoAuditoria() override;

private:
    Tdmdbapl* modulo() const;
    Tdmarquivosapl* consultas() const;
    void constroiVistorias();
    void liberaGradesOutroDb();
    Tdmoutrodb* outroDb() const;
    Tdmdbapl* modulo_ = nullptr;
    Tdmarquivosapl* consultas_ = nullptr;
    Tdmoutrodb* outro_ = nullptr;
    std::unique_ptr<TdmArqOutrosDbs> arqOutro_;
};

class TFrAjustaDbEmp : public TFrAjustaDb {
    Q_OBJECT
public:
    explicit TFrAjustaDbEmp(QWidget* parent = nullptr);
    ~TFrAjustaDbEmp() override;
    // The module it works through (dmdbemp unless set).
    void AtribuiModulo(Tdmdbemp* modulo);
    void ButtonMontaSqlClick() override;

    QLabel* LabelBanco = nullptr;  // the audit database's full name

protected:
    fb::Database& Db() override;
    fb::Transaction& Tr() override;
    bool BancoDisponivel() override;
    void ListaTabelasDb(QStringList& lista) override;
    void ConfirmaTransacao() override;
    int MaxCodigo(const QString& tabela) override;
    void PreparaEntrada() override;
    fb::Database* BancoAuditoria() override;

private:
    Tdmdbemp* modulo() const;
    Tdmdbemp* modulo_ = nullptr;
};

extern TFrAjustaDbApl* FrAjustaDbApl;
extern TFrAjustaDbEmp* FrAjustaDbEmp;
