#pragma once

// The frame of every database maintenance window (the main program's
// application and audit windows, the side programs' windows on their own
// databases): it lists tables, fields, keys, indices, generators,
// procedures and triggers, drops tables, reads and sets key generators and
// runs the auditor's own SQL, always on its database module's connection
// and transaction; it owns no connection of its own. A window puts its own
// buttons on the "Atualizar" page.
//
// Rules every page keeps:
// - the window opens only for the maintenance access code;
// - a table is dropped with its key procedure and generator in one unit of
//   work, after the window gave back its own statements on that table;
// - what the auditor types or loads runs through the shared script runner,
//   and a typed command that succeeds is committed;
// - creating a generator never closes a query open on the module's
//   transaction;
// - the SQL text and the script typed and not saved are asked for at every
//   way out (their "Salvar" saves them; a file read in is not typing).

#include "common/CadastroPagina.h"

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

class TFrAjustaDb : public registros::JanelaCadastros {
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
    virtual qint64 MaxCodigo(const QString& tabela) = 0;
    // Whether "Cria" gives the table's key procedure a BIGINT result (codes
    // that pass 2^31) rather than INTEGER.
    virtual bool ChaveLarga(const QString&) const { return false; }
    // What only one of the windows fills at the entry.
    virtual void PreparaEntrada() {}
    // Runs once the access code was given, whatever the way out (an entry
    // step refused or the window closed).
    virtual void EncerraSaida() {}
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
    // The statements that drop the table's key procedure, generator and the
    // table, each only when it exists (tested through q).
    static QStringList ComandosExclusao(fb::Query& q, const QString& tabela);

public:
    // The text editors' lines, and text files read and written in the
    // Windows code page. A file's text goes into an editor whole and
    // editable while the editor lays it out at once; one larger is shown in
    // part and kept whole with the editor (ui::PoeLinhasLidas), and LinhasDe
    // gives it whole while the editor holds what it showed; an editor
    // showing one only in part and changed since gives no lines: LinhasDe
    // refuses, so nothing is saved or run from it.
    static QStringList LinhasDe(const QPlainTextEdit* memo);
    static void PoeLinhas(QPlainTextEdit* memo, const QStringList& linhas);
    static QStringList LeArquivoTexto(const QString& arquivo, QString* aviso = nullptr);
    static void GravaArquivoTexto(const QStringList& linhas, const QString& arquivo);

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
