#pragma once

// One page of a register window and the register protocol it follows:
// a title, a row of buttons ("&Retorna", "&Adiciona", "Altera", "Exclui" and,
// where the register has it, "Ver"), a grid over the register's table and a
// hidden edit panel with one caption and one edit per column.
//
// The operation buttons set the operation (1 add, 2 alter, 3 delete, 4 view)
// and fill the panel; the confirm button runs the save: consistency check
// ("Não passou na consistência"), the question "você está propondo uma " +
// the operation text + ". Confirma esta operação", the write, the refresh,
// the panel hidden. The page's dataset is an fb::Table over the register's
// table: a new row takes its key from the table's key procedure before it
// is written, and alterations and deletions address the row whose key the
// panel shows.
//
// Typing not saved is never dropped unasked: every way out of the page (its
// "&Retorna", Esc, the close of the window that hosts it, the main window's
// close) asks first (PodeSair), and the windows that host pages derive from
// JanelaCadastros, whose every close asks its pages.

#include "fb/Table.h"
#include "ui/DataSource.h"

#include <QDialog>
#include <QGroupBox>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class QAbstractButton;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QVBoxLayout;
class QGridLayout;
class Tdmarquivosapl;

namespace ui {
class DataSource;
class DBGrid;
class PageControl;
}

namespace registros {

// How the edit panel is opened and what the confirmation names:
// A and B: the operation label ("INCLUSÃO", "ALTERACÃO", "EXCLUSÃO");
// C: the confirm button's caption and the panel's header label
// ("ADICIONA DADOS", "ALTERA DADOS", "EXCLUI DADOS", "CONSULTA DADOS").
enum class Forma { A, B, C };

// How a column's typed text becomes its value: a text (blank gives NULL,
// otherwise written untrimmed), a number (blank gives NULL; otherwise the
// strict typed-amount check: a leading minus, digits with thousands points in
// groups of three, one decimal comma; any other text is refused naming the
// caption) or a date dd/mm/yyyy (blank gives NULL).
// Further kinds: one character, always in capitals (Caractere); a text of
// several lines, typed in a memo (Memo); a whole number, an optional leading
// minus and digits (Inteiro). A date box whose mask holds no digit counts
// as blank. Every kind is checked before any question: a
// box that does not read as its kind is named and nothing is written.
// A rate typed as a percentage (Percentual): the strict amount check, at
// most two decimals; stored exactly as the fraction ("4,5" stores 0.0450).
enum class Literal { Texto, Numero, Data, Caractere, Memo, Inteiro, Percentual };

struct Coluna {
    QString nome;     // column of the table
    QString rotulo;   // caption beside its edit
    Literal literal = Literal::Texto;
    int maximo = 0;   // most characters the edit takes (0: no limit)
    bool maiusculas = false;
    bool somenteLeitura = false;  // shown, never typed (changed by the page's own controls)
    bool naoGrava = false;        // shown read-only and never written (the table's own value stays)
    // The field of the grid's query the panel reads the column from, when
    // the query names it otherwise (empty: the column's own name).
    QString campoGrade;
    bool vazioComoTexto = false;  // a blank text is written as typed (an empty text), not as NULL
    // A CNPJ or a CPF: a typed number whose check digits do not hold is refused.
    bool documento = false;
    // The only values the column takes, when it holds a flag ("S" and "N");
    // empty: any value of its kind. A blank box still gives NULL.
    QStringList valores;
    // A box that takes only digits: any other printable key is refused with
    // "digite apenas números" and the box keeps its text.
    bool apenasDigitos = false;
    // The edit's input mask (Qt form, e.g. "99/99/9999;_"); empty: none.
    QString mascara;
    // A blank text is written as an empty text by an alteration (an add
    // still writes NULL).
    bool vazioComoTextoNaAlteracao = false;
    // A text column's edit takes the column's width (read from the table
    // when the page is prepared), or maximo when smaller: it never takes more
    // characters than the column holds. A stored value longer than the edit
    // is shown whole, read-only, the edit's tip naming it, and written back
    // as it is (ui::PoeTextoEditavel).
};

// A column every add writes with the same value, whatever the panel shows:
// the typed text of its kind, read as a panel column's would be.
struct ValorFixo {
    QString coluna;
    Literal literal = Literal::Texto;
    QString texto;
};

struct Definicao {
    QString titulo;       // page title, in capitals
    QString tabela;       // the register's table
    QString chave = QStringLiteral("CODIGO");
    QString rotuloChave = QStringLiteral("CÓDIGO:");
    QList<Coluna> colunas;  // every column but the key, in the register's order
    // Columns outside the panel that an add writes in its own row, bound
    // like the typed values (one statement, one unit).
    QList<ValorFixo> fixosNaInclusao;
    Forma forma = Forma::C;
    bool comVer = false;         // form C with "Ver"
    bool confirma = true;        // false: the save writes without a question
    bool consistencia = true;    // form C checks consistency before adding or altering
    int larguraMaxima = 300;     // column width limit of the grid (0: none)
    QString ordemPadrao;         // columns that order the grid, separated by ';'
    QString focoAdiciona;        // column whose edit takes the focus on "add" (empty: the first)
    QString focoAltera;          // the same on "alter"
    // A double-click confirms the window only when the grid has rows.
    bool duploCliqueSoComLinhas = true;
    // After a save the grid keeps the row position (otherwise it shows the
    // table anew from its first row).
    bool atualizaMantendoLinha = false;

    QString tituloPainel = QStringLiteral(" EDITA DADOS ");
    QString rotuloRetorna = QStringLiteral("&Retorna");
    QString rotuloOk = QStringLiteral("&Salva");
    QString rotuloDesiste = QStringLiteral("&Desiste");
    // Form C: the header texts of the four operations (the confirmation
    // names them) and the confirm button's captions.
    QStringList cabecalhos{QStringLiteral("ADICIONA DADOS"), QStringLiteral("ALTERA DADOS"),
                           QStringLiteral("EXCLUI DADOS"), QStringLiteral("CONSULTA DADOS")};
    QStringList rotulosOk{QStringLiteral("ADICIONA"), QStringLiteral("ALTERA"), QStringLiteral("EXCLUI"),
                          QStringLiteral("CONSULTA")};
    // Cancel button's caption per operation; empty entries keep rotuloDesiste.
    QStringList rotulosDesiste;
    // The refusal of "Altera" or "Exclui" without a current row.
    QString textoSemLinha = QStringLiteral("tabela vazia ou nenhum registro selecionado");

    // Object names of the designer's controls.
    QString nomePagina, nomeGrade, nomePainel;
    QString nomeRetorna, nomeAdiciona, nomeAltera, nomeExclui, nomeVer, nomeOk, nomeDesiste;

    // Failure texts: the panel's operation error is textoErroPainel + the
    // value + ") não previsto"; the save's is textoErroOperacao + the value
    // + ")"; every save failure is raised again as prefixoErroSalva + the
    // caught message.
    QString textoErroPainel = QStringLiteral("ERRO FrCadastrosApl::EditaDados_Op: valor do parâmetro operação (");
    QString textoErroOperacao =
        QStringLiteral("ERRO ROTINA FrCadastrosApl::XXXXXClick: conteúdo da variável da operação inválida: (");
    QString prefixoErroSalva = QStringLiteral("ERRO ROTINA FrCadastrosApl::XXXXXXXXXX: ");

    // ------------------------------------------- keys, grids, questions
    // A key the user types (no key procedure), read as literalChave
    // (Inteiro or Texto); an alteration may change it when
    // chaveMudaNaAlteracao. Further key columns, among colunas, make a key of
    // several columns: a row is found by all of them.
    bool chaveDigitada = false;
    Literal literalChave = Literal::Inteiro;
    bool chaveMudaNaAlteracao = false;
    // A typed key that may be left blank on add: the new row then takes the
    // table's next key.
    bool chaveOpcional = false;
    // The typed key's box takes only digits (as Coluna::apenasDigitos).
    bool chaveApenasDigitos = false;
    QStringList outrasChaves;
    // The grid shows this query of the module (a pooled query, given back
    // when the page is released) instead of the table; the panel reads the
    // grid's row and still writes the table.
    std::function<ui::DataSource*(const QString& ordem)> consulta;
    // After the operation's question, a second one showing the statement
    // with its literal values; the write runs only on Yes, and the page is
    // refreshed either way. A key drawn before it stays spent.
    bool perguntaComando = false;
    // Only this operation asks it (0: every operation).
    int perguntaComandoOp = 0;
    // "&Retorna" closes the window as confirmed, like a double-click.
    bool retornaConfirma = false;
    // Forms A and B: the confirm button's caption per operation (empty: kept).
    QStringList rotulosOkAB;
    // A detail level: the column of this table that holds the parent page's
    // key (colunaPai, preset read-only on add), the parent's column it holds
    // (empty: the parent's key), and parent columns shown read-only above
    // the panel.
    QString colunaPai, chavePai;
    QStringList cabecalhoPai;
};

// A failure of the protocol, carrying its text.
class ErroCadastro : public std::runtime_error {
public:
    explicit ErroCadastro(const QString& texto) : std::runtime_error(texto.toStdString()), texto_(texto) {}
    const QString& texto() const { return texto_; }

private:
    QString texto_;
};

// The application's query module; ErroCadastro while the application
// database is not open (with the main program's registers).
Tdmarquivosapl& ModuloAplicacao();

class CadastroPagina;
// What every new page takes as its connection and key hooks before its own
// window sets them: the main program's registers put the application query
// module's here; a side program sets the hooks of its pages itself.
std::function<void(CadastroPagina&)>& PadroesDaPagina();

// The text of any caught failure (database, module or protocol).
QString TextoFalha(const std::exception& e);

// Runs a handler the way the application's default error handler would:
// a failure is shown in an error box and goes no further.
void ExecutaTratando(const std::function<void()>& acao);

// Puts a page at the end of a path below a page control (page, page
// control, page, ...), making each page (with a vertical layout) and page
// control of the path that is missing; with escondeAbas a page control that
// gains a page shows no tabs. Gives back what makes every level of the path
// the active one.
std::function<void()> InstalaNoCaminho(ui::PageControl* raiz, const QStringList& caminho, QWidget* pagina,
                                       bool escondeAbas = false);

class CadastroPagina;
// The register page on show below a page control: down through the active
// page of each page control, the page in the last one (null when none).
CadastroPagina* PaginaVisivelEm(ui::PageControl* raiz);

class CadastroPagina : public QWidget {
    Q_OBJECT
public:
    CadastroPagina(const Definicao& definicao, QWidget* parent = nullptr);
    ~CadastroPagina() override;

    const Definicao& definicao() const { return def_; }

    // ------------------------------------------------------------ hooks
    // The connection the page's table runs on, and the key of a new row
    // (the table's key procedure). Both default to what PadroesDaPagina
    // gives (in the main program the application query module's connection
    // and key procedure).
    std::function<fb::Database*()> BancoDeDados;
    std::function<fb::Transaction*()> Transacao;
    std::function<qint64(const QString& tabela)> ProximoCodigo;
    // Form C: the register's consistency check before adding or altering.
    std::function<bool()> Consistencia;
    // A check of the boxes taken together, in every form, after each box
    // reads as its kind and before any question: a text other than empty
    // refuses the save with that text (the panel stays open).
    std::function<QString()> ValidaCampos;
    // The delete guard: 0 lets the row go, any other number is the reason
    // it stays.
    std::function<int(const QString& chave)> MotivoNaoExcluir;
    // A guard asked by "Exclui" before the panel opens, with the grid's
    // current key; a reason other than 0 shows the refusal and the
    // operation neither starts nor changes Op.
    std::function<int(const QString& chave)> MotivoNaoExcluirAoAbrir;
    // The refusal text of a reason (aoSalvar: asked by the save); without
    // it, "registro não pode ser excluido por motivo " and the reason.
    std::function<QString(int motivo, bool aoSalvar)> TextoRecusa;
    // Runs before every opening of the page's table (a master link that
    // narrows its rows is set here).
    std::function<void(fb::Table& tabela)> AntesDeAbrir;
    // Runs once the panel is filled for an operation, before it is shown.
    std::function<void(int op)> DepoisDePreencher;
    // Runs once the operation is confirmed, before anything is written; a
    // failure it raises stops the save like a failure of the write.
    std::function<void(int op)> AntesDeGravar;
    // The register's own question in place of the protocol's second one
    // (set with confirma false): asked after the key of an add is drawn;
    // false writes nothing, and the page is refreshed and the panel hidden
    // as after a write. A failure it raises stops the save.
    std::function<bool(int op, const QString& chave)> PerguntaPropria;
    // Runs after a written add or alteration, with the row's key, before the
    // refresh.
    std::function<void(int op, const QString& chave)> DepoisDeGravar;
    // Makes the page active in the page controls on its path.
    std::function<void()> AtivaPagina;
    // Run as the page's grid is released, and once it is prepared (controls
    // that follow the grid's row let go of it and take it up again here).
    std::function<void()> AoLiberar;
    std::function<void()> DepoisDePreparar;
    // The refresh after a save (a refused deletion too), when the window
    // has its own; without it the page refreshes as atualizaMantendoLinha
    // says.
    std::function<void()> AtualizaAposGravar;
    // The parent page of a detail level (set before the first preparation):
    // its current row narrows this page's rows, and "&Retorna" goes back to
    // it (the window does so) without reading it again.
    CadastroPagina* Pai = nullptr;

    // -------------------------------------------------------- protocol
    // Releases the grid's dataset, opens the table in the given order
    // (empty: the register's default; columns separated by ',' or ';'),
    // binds the grid, narrows its columns and makes the page active.
    void PreparaTela(const QString& ordem);
    // The same, keeping the current row position.
    void AtualizaTela(const QString& ordem);
    // Closes the grid's dataset and detaches the grid.
    void Libera();

    // An operation button: sets the operation (and, in form C, the captions)
    // and fills the panel.
    void Operacao(int op);
    // Fills and shows the panel for the operation held in Op.
    void EditaDados();
    // The confirm button. Failures are raised with the register's prefix;
    // the panel then stays open with what was typed.
    void Salva();
    // "&Desiste": hides the panel; nothing is written.
    void Desiste();

    // ------------------------------------------------ leaving the page
    // The panel is open for an add or an alteration and its boxes no longer
    // hold what the operation filled them with.
    bool TemDigitacao() const;
    // Asked by every way out of the page ("&Retorna", Esc, the close of the
    // window that hosts it, the main window's close) over typing not saved:
    // first whether to save it (the page's own save, with its checks and its
    // confirmation; the page is left only once the row is written, a save
    // refused or not confirmed keeps the page with what was typed), else
    // whether to leave without it (No keeps the page with what was typed).
    // True when the page may be left. Once the program is closing from
    // outside nothing is asked: the typing is dropped, as the user left it
    // unsaved, and the close log names the page.
    bool PodeSair();

    // The operation in progress (kept between uses).
    int Op = 0;
    // The last key written by an add (0 before the first); a drawn key may
    // be CNPJ-sized.
    qint64 UltimoCodigo = 0;

    // A button of the register's own, named nome, put on the button bar
    // before its last control; a press runs acao through ExecutaTratando.
    QPushButton* AdicionaBotao(const char* nome, const char* rotulo, std::function<void()> acao);

    // ------------------------------------------------------------ widgets
    QLabel* Titulo = nullptr;
    QHBoxLayout* BarraBotoes = nullptr;  // registers add their own buttons here
    QPushButton* BotaoRetorna = nullptr;
    QPushButton* BotaoAdiciona = nullptr;
    QPushButton* BotaoAltera = nullptr;
    QPushButton* BotaoExclui = nullptr;
    QPushButton* BotaoVer = nullptr;  // form C with "Ver" only
    QGroupBox* Painel = nullptr;
    QLabel* RotuloOperacao = nullptr;  // forms A and B: "operação"; form C: the header
    QLineEdit* EditChave = nullptr;
    QList<QLineEdit*> Edits;            // one per column, in the definition's order
    QVBoxLayout* AreaExtra = nullptr;   // registers add their own panel controls here
    QPushButton* BotaoOk = nullptr;
    QPushButton* BotaoDesiste = nullptr;
    ui::DBGrid* Grade = nullptr;
    ui::DataSource* Fonte = nullptr;
    // Memo columns: their memo (the column's line edit stays hidden);
    // nullptr for the other columns.
    QList<QPlainTextEdit*> Memos;
    // Detail level: the parent columns shown read-only, in order.
    QList<QLineEdit*> CabecalhoPai;

    fb::Table* Tabela() const { return tabela_.get(); }
    // The dataset the grid shows: the table, or the module's query.
    fb::Query* Dados() const;
    QLineEdit* Edit(const QString& coluna) const;
    // What the box of a column holds, and fills it (memo or line edit).
    QString TextoCampo(int i) const;
    void DefineTextoCampo(int i, const QString& texto);
    // The statement the operation writes, with its literal values, as the
    // second question shows it (key: the new one, or the row's).
    QString TextoComando(int op, const QString& chave) const;
    // The first box that does not read as its kind, as the refusal names it;
    // empty when every box reads.
    QString CampoInvalido() const;
    // The key of the grid's current row; empty when there is none.
    QString ChaveAtual() const;
    bool GradeVazia() const;
    // The text the confirmation names.
    QString TextoOperacao() const;
    // The text that refuses a deletion for the reason given.
    QString Recusa(int motivo, bool aoSalvar) const;
    // The characters of the edits that the database cannot hold, named per
    // field, as the warning shown before a save; empty when there is none.
    QString CaracteresSemLugar() const;

    // The key check of a digits-only box: raises "digite apenas números"
    // for any key TeclaNumerica refuses.
    static void TeclaApenasDigitos(QChar tecla);
    // Milliseconds without a key in a digits-only box before a refused
    // key's message is shown.
    static constexpr int EsperaAvisoDigitosMs = 300;

signals:
    // "&Retorna" (the window closes as cancelled), once the page's typing
    // is let go; with retornaConfirma the press gives escolhe instead.
    void retorna();
    // A double-click that confirms the window.
    void escolhe();

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    // Each text column's edit takes at most the characters its column holds.
    void limitaEdits();
    void monta();
    void preenchePainel();
    void gravaCampos(fb::Table& t, bool comChave);
    void localiza(const QStringList& chaves);
    void criaTabela();
    void preencheCabecalhoPai();
    QStringList colunasChave() const;
    QStringList chavesDaLinha() const;
    QStringList textosDoPainel() const;

    Definicao def_;
    std::unique_ptr<fb::Table> tabela_;
    // The key values of the row the panel was filled from.
    QStringList chavesPainel_;
    // What the panel's boxes held once the operation filled them, and
    // whether the last save wrote its row.
    QStringList preenchido_;
    bool gravou_ = false;
    // A refused key in a digits-only box is dropped at once; its message
    // waits until the keys typed with it have reached the box, so the box
    // it would take the focus from keeps them, and is dropped when the box
    // loses the focus or its page is left first.
    QTimer* avisoDigitos_ = nullptr;
};

// The one question over typing not saved, asked by every way out of a page
// or panel: first whether to save it (salva: true once the typing is
// written and the way out may go on), else whether to leave without it
// (desiste drops it; No keeps it). True when the way out may go on. Once
// the program is closing from outside nothing is asked: the typing is
// dropped and the close log names it (nome).
bool PodeDeixarDigitacao(const QString& nome, const std::function<bool()>& salva,
                         const std::function<void()>& desiste);

// A panel of typed boxes with a save of its own that is not a register
// page: it puts the panel on the same question. What the panel's boxes hold
// once it is shown and its window has filled it (or when its window says it
// is filled) is what was filled; anything else is typing. The save is the panel's own button: the
// typing is written when its press hides the panel (or its window says the
// panel is filled again, for a panel that stays on show) with none of its
// questions answered No; a save refused or not confirmed shows the panel
// again with what was typed. Dropping the typing presses the panel's own
// cancel (when it has one) and hides it. Lives as long as the panel.
class PainelDigitado : public QObject {
    Q_OBJECT
public:
    PainelDigitado(QWidget* painel, QAbstractButton* salva, QAbstractButton* desiste = nullptr, QString nome = {});

    QWidget* Painel() const { return painel_; }
    QAbstractButton* BotaoSalva() const { return salva_; }
    // The boxes as they are now are what was filled (an operation filled
    // the panel again while it was on show).
    void Preenchido();
    // The panel is on show (even on a page not in front) and its boxes
    // hold other than what was filled.
    bool TemDigitacao() const;
    // Asked by every way out of the panel, as CadastroPagina::PodeSair; the
    // page that holds the panel is brought in front first (and its window,
    // hidden, shown).
    bool PodeSair();
    void Desiste();

    // Lists whose items are part of the panel's content (none unless named
    // here): an item put in, taken out or changed (its text or its mark) is
    // typing, as a box's text is.
    void ContaListas(const QList<QListWidget*>& listas);
    // Widgets of the panel whose colour is part of its content (a colour
    // picked for them, shown as their background): a colour changed is
    // typing, as a box's text is.
    void ContaCores(const QList<QWidget*>& cores);
    // Marks of the panel that choose how its save or its operations work
    // (options beside a text), never what the panel keeps: changing one is
    // no typing.
    void NaoConta(const QList<QAbstractButton*>& opcoes);
    // The sources of the rows the panel's data-aware controls edit (a form
    // whose save is its navigator's post): a row of theirs in edit or
    // insert is typing, what those controls show of the current row never
    // is; dropping the typing cancels the row.
    void ContaDados(const QList<ui::DataSource*>& fontes);
    // The panel's content stays when it or its window is hidden (a window
    // made once and hidden between its openings): it is typing even then,
    // and the program's close asks for it with the window hidden.
    void FicaEscondido() { ficaEscondido_ = true; }
    bool ContaEscondido() const { return ficaEscondido_; }
    // A panel always on show in its page (a page's whole content): dropping
    // its typing leaves it in view, its boxes back to what was filled.
    void FicaNaTela() {
        ficaNaTela_ = true;
        Preenchido();
    }
    // A panel that is itself a page of a page control: what was typed stays
    // typing while another page of the control is in front (every way out
    // asks for it meanwhile), and the page turned in again is no new filling,
    // unless its window filled the boxes anew while it was away. A press of
    // its save that turns its page away has written what it shows. Called
    // once the window's own handler of the save is connected.
    void FicaComAPaginaVirada();
    // The panel's content is these boxes, lists and tables alone (a panel
    // whose save keeps a part of what it shows): nothing else of it is
    // typing, and dropping the typing puts them back as they were filled.
    // The panel stays on show.
    void ContaSo(const QList<QWidget*>& conteudo);

    // The guard of a panel (null when it has none).
    static PainelDigitado* De(const QWidget* painel);

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    QStringList textos() const;

    QWidget* painel_;
    QAbstractButton* salva_;
    QAbstractButton* desiste_;
    QString nome_;
    QStringList preenchido_;
    bool reexibe_ = false;
    QList<QPointer<QListWidget>> listas_;
    QList<QPointer<QWidget>> cores_;
    QList<const QAbstractButton*> opcoes_;
    QList<QPointer<ui::DataSource>> fontes_;
    // A row of the sources in edit or insert.
    bool linhaEmEdicao() const;
    bool ficaEscondido_ = false;
    bool ficaNaTela_ = false;
    // A page panel that keeps its typing while turned away: turned away with
    // typing, and what its boxes held then.
    bool ficaComPaginaVirada_ = false;
    bool viradaComDigitacao_ = false;
    QStringList textosAoVirar_;
    // The save pressed by the question (which judges the press itself).
    bool salvandoNaPergunta_ = false;
    // What each text box held once filled (a panel that stays on show).
    QList<QPair<QPointer<QWidget>, QString>> caixasPreenchidas_;
    QList<QPointer<QWidget>> conteudo_;
    QList<QStringList> conteudoPreenchido_;
};

// A prompt: a dialog whose boxes hold the answer its opener asks for (a
// name, a folder, an access code), given by its OK and dropped by its
// cancel or its close, as a question answered No. Its OK keeps nothing
// typed: it is no save, and the prompt is never put on the question.
void MarcaComoResposta(QWidget* janela);
bool EResposta(const QWidget* janela);

// A panel's own save: a button captioned "&Salva", "Salvar", "Grava",
// "Gravar" or "&Confirma", or whose caption opens with one of them ("Salva
// Texto", "Salvar em forma de texto"; not "Salva como padrão"); or an "&OK"
// that is not a prompt's (the OK of a settings window stores its boxes).
bool EBotaoSalva(const QAbstractButton* b);
// A panel's own cancel: "&Desiste", "Cance&la" or "&Voltar".
bool EBotaoDesiste(const QAbstractButton* b);
// Puts every panel of the window that holds its own save (the button's
// parent, or the nearest container above it holding boxes, never past its
// page) and is not a register page's on the question, with the panel's
// cancel as its cancel; the ways back of the pages that hold such a panel
// ("&Retorna", "&Retornar", "&Voltar", "<<< Voltar", pressed by the mouse or
// the space key; on a page that is itself the panel, its own way back but
// not its cancel) ask for it first. A panel inside another answers for its
// own boxes. Called once the window is built; a panel already put on it
// (with its own settings) is kept as it is.
void PoeNaPergunta(QWidget* janela);

// A save of the panel that holds w has written what it shows: the guard of
// the innermost panel holding w (w itself, when it is one) takes its boxes
// as filled.
void MarcaPreenchido(QWidget* w);

// The register pages and typed panels below janela asked in turn, as PodeSair asks; false at
// the first that keeps its typing (the others are not asked).
bool PaginasPodemSair(QWidget* janela);
// The same over every window on show, and over the panels of hidden
// windows whose content stays hidden with them: asked by each program's
// main close.
bool JanelasPodemFechar();

// The window that hosts register pages. Every way it closes goes through
// done (its pages' "&Retorna", Esc, reject, the close box, Alt+F4, a
// double-click that chooses): its pages and typed panels are asked first,
// and one that keeps its typing keeps the window open.
class JanelaCadastros : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;
    void done(int resultado) override;
};

}  // namespace registros
