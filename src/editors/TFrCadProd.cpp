// The product register window: construction, the three entries, the product
// list with its order and filter, the edit panel of the products, the
// selection page, the product sheet and the query launchers.

#include "editors/TFrCadProd.h"

#include "common/RotuloCaminho.h"
#include "records/Geralbrevanton.h"
#include "common/JanelaSobDemanda.h"
#include "common/Rotinasfirebird.h"
#include "common/TFrInicialControles.h"
#include "common/TFrMensBrevanton2.h"
#include "records/Aberturas.h"
#include "registers/TFrCadProdComum.h"
#include "records/TInfServico.h"
#include "text/BrFormat.h"
#include "text/Citacao.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/ItensNaJanela.h"
#include "text/TextoNaJanela.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QProgressBar>
#include <QRegularExpressionValidator>
#include <QStatusBar>
#include <QVBoxLayout>

// The window shared through FrCadProdJanela. The destructor sets it back to null when the window
// being destroyed is this one, so the pointer does not outlive its object.
TFrCadProd* FrCadProd = nullptr;

TFrCadProd& FrCadProdJanela() { return JanelaSobDemanda(FrCadProd); }

using cadprod::Campo;
using cadprod::Dm;
using cadprod::Faixa;
using cadprod::Linha;
using cadprod::LinhaAtual;
using cadprod::NumeroSql;
using cadprod::Protege;
using inicial::Botao;
using inicial::Indisponivel;
using inicial::Titulo;
using namespace Geralbrevanton;

// ============================================================ window helpers

void TFrCadProd::AoClicar(QAbstractButton* botao, void (TFrCadProd::*acao)()) {
    // Handlers such as Edit35KeyPress throw Rotinasgerais::Erro, and Qt does not support
    // exceptions leaving a slot, so a click enters its handler through Protege. New handlers
    // should be connected the same way. With this as the context object, the connection ends with
    // the window.
    connect(botao, &QAbstractButton::clicked, this, [this, acao] { Protege([this, acao] { (this->*acao)(); }); });
}

// Makes the save and give-up buttons of an edit panel. The buttons come back through the reference
// parameters, which are set before the clicks are connected; reject() later needs the give-up
// button to close a panel on Esc.
void TFrCadProd::SalvaDesiste(QWidget* painel, QBoxLayout* coluna, QPushButton*& salva, const char* nomeSalva,
                              void (TFrCadProd::*aoSalvar)(), QPushButton*& desiste, const char* nomeDesiste,
                              void (TFrCadProd::*aoDesistir)()) {
    salva = Botao(painel, QLatin1String(nomeSalva), QStringLiteral("&Salva"));
    desiste = Botao(painel, QLatin1String(nomeDesiste), QStringLiteral("&Desiste"));
    cadprod::Linha(coluna, {salva, desiste});
    AoClicar(salva, aoSalvar);
    AoClicar(desiste, aoDesistir);
}

namespace {

constexpr int kLarguraLista = 300;
constexpr int kLarguraFicha = 250;

const char* kMensagemSelecione = "selecione uma ou mais linhas abaixo";

// Gives an empty name when the grid has no data source or the column lies outside 0 to
// ColumnCount() - 1. The title click handlers take an empty name as nothing to sort by and leave
// the list alone.
QString CampoDaColuna(ui::DBGrid* grade, int coluna) {
    if (!grade->dataSource() || coluna < 0 || coluna >= grade->ColumnCount()) return QString();
    return grade->Column(coluna).FieldName();
}

ui::DBGrid* Grade(QWidget* pagina, const char* nome, bool multi) {
    auto* g = new ui::DBGrid(pagina);
    g->setObjectName(QLatin1String(nome));
    g->setMultiSelect(multi);
    return g;
}

// A Enter in the edit runs acao.
class FiltroEnter : public QObject {
public:
    // The parent is the edit that is being watched, so the filter is deleted along with it and
    // nobody else has to keep the pointer.
    FiltroEnter(QObject* pai, std::function<void()> acao) : QObject(pai), acao_(std::move(acao)) {}
    bool eventFilter(QObject* alvo, QEvent* evento) override {
        if (evento->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(evento);
            // Key_Return is the main key and Key_Enter the one on the numeric keypad. Returning
            // true ends the event here; otherwise it would go on to the dialog, where Enter
            // presses the default button.
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                acao_();
                return true;
            }
        }
        return QObject::eventFilter(alvo, evento);
    }

private:
    std::function<void()> acao_;
};

// One letter for the stock flag: S, N, blank; other keys show the message.
class FiltroEstoque : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* alvo, QEvent* evento) override {
        if (evento->type() != QEvent::KeyPress) return QObject::eventFilter(alvo, evento);
        auto* k = static_cast<QKeyEvent*>(evento);
        const QString t = k->text();
        // Keys that carry no text, such as the arrows, and the editing and navigation keys go
        // through untouched. Escape has to be in this list so that it still reaches the dialog and
        // reject().
        if (t.isEmpty() || k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab ||
            k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Escape)
            return false;
        // Small letters are let through as well; the textEdited handler set in ConstroiLista turns
        // them into capitals.
        if (t == QLatin1String("s") || t == QLatin1String("S") || t == QLatin1String("n") || t == QLatin1String("N") ||
            t == QLatin1String(" "))
            return false;
        // Returning true after the message swallows the key, so the edit keeps the text it had.
        ui::dialogs().Message(QStringLiteral("digite apenas \"S\" ou \"N\""), QStringLiteral("Erro"),
                              ui::Dialogs::Icon::Error);
        return true;
    }
};

}  // namespace

// ============================================================ construction

TFrCadProd::TFrCadProd(QWidget* parent) : registros::JanelaCadastros(parent) {
    setObjectName(QStringLiteral("FrCadProd"));
    setWindowTitle(QStringLiteral("Cadastro de Produtos"));
    // CustomizeWindowHint drops the default title bar buttons, leaving the title and the close
    // button. There is no maximise button; MostraModal maximises the window itself.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* raiz = new QVBoxLayout(this);
    LabelServico = Titulo(this, QStringLiteral("dados do serviço"));
    LabelServico->setObjectName(QStringLiteral("LabelServico"));
    raiz->addWidget(LabelServico);
    PageControl1 = new ui::PageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    raiz->addWidget(PageControl1, 1);
    // The pages are built before the rest because the lines further down use what they create:
    // ComboBox1 comes from ConstroiLista, ComboBox2 from ConstroiSelecao, and the edit panels have
    // to exist before PoeNaPergunta receives the window.
    ConstroiLista();
    ConstroiSelecao();
    ConstroiFicha();
    ConstroiTributacao();
    ConstroiVinculos();
    ConstroiNfes();
    ConstroiXml();
    ConstroiVincMva();
    ConstroiConsultas();
    // The three edit panels ask before their typing is dropped, as the
    // register pages do.
    registros::PoeNaPergunta(this);
    Rotinasgerais::EscondeAbas(PageControl1);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    raiz->addWidget(ProgressBar1);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    PainelServidor = new QLabel(StatusBar1);
    PainelServidor->setFixedWidth(200);
    PainelBanco = new RotuloCaminho(StatusBar1);
    StatusBar1->addWidget(PainelServidor);
    StatusBar1->addWidget(PainelBanco, 1);
    raiz->addWidget(StatusBar1);
    // The filter's column names and the SQL expression of each.
    for (const char* c :
         {"CODIGO", "DESCRICAO", "UNIDADE", "COD_CATEGORIA", "RED_BC", "COD_MVA", "ALIQUOTA", "NCM", "COD_SUBGRUPO"}) {
        // The two lists are parallel: position i of one belongs to position i of the other, so
        // both grow in the same pass. NCM, for example, gets the expression A.NCM, which means
        // that a query using this filter must have a source with the alias A.
        NomesColunas << QLatin1String(c);
        ExpressoesColunas << QStringLiteral("A.") + QLatin1String(c);
    }
    // This one filter object serves both the list page and the selection page. Its columns are
    // defined once here, and the two combo boxes offer the same names, which are later looked up
    // through ExpressaoDaColuna.
    Filtro.Limpa();
    Filtro.DefineColunas(NomesColunas);
    Filtro.DefineExpressoes(ExpressoesColunas);
    // Only the columns with an SQL expression can be filtered.
    ComboBox1->addItems(text::ItensParaJanela(NomesColunas));
    ComboBox2->addItems(text::ItensParaJanela(NomesColunas));
    Mostra(TabLista);
    // The step shared by the three entries: it adds the maximised state to the current one, runs
    // the modal loop and returns the dialog's result. SelecionaProduto and SelecionaProdutos
    // compare that result with Accepted before they read a row.
    MostraModal = [this] {
        setWindowState(windowState() | Qt::WindowMaximized);
        return exec();
    };
}

TFrCadProd::~TFrCadProd() {
    // The test keeps the destruction of another instance from clearing the pointer to the shared
    // window.
    if (FrCadProd == this) FrCadProd = nullptr;
}

// Builds the page from top to bottom: the button row with the filter, the two operation tabs, the
// product grid and the edit panel. The grid has the stretch, so it gives up height when the panel
// is shown beneath it.
void TFrCadProd::ConstroiLista() {
    auto* l = cadprod::Pagina(PageControl1, TabLista, "TabLista", QStringLiteral("CADASTRO DE PRODUTOS"));
    l->addWidget(Titulo(TabLista, QStringLiteral("CADASTRO DE PRODUTOS")));
    BitBtn1 = Botao(TabLista, QStringLiteral("BitBtn1"), QStringLiteral("&Retornar"));
    BitBtn2 = Botao(TabLista, QStringLiteral("BitBtn2"), QStringLiteral("&Adiciona"));
    BitBtn3 = Botao(TabLista, QStringLiteral("BitBtn3"), QStringLiteral("Exclui"));
    BitBtn4 = Botao(TabLista, QStringLiteral("BitBtn4"), QStringLiteral("Altera"));
    auto* cima = Linha(l, {BitBtn1, BitBtn2, BitBtn3, BitBtn4});
    AoClicar(BitBtn1, &TFrCadProd::BitBtn1Click);
    AoClicar(BitBtn2, &TFrCadProd::BitBtn2Click);
    AoClicar(BitBtn3, &TFrCadProd::BitBtn3Click);
    AoClicar(BitBtn4, &TFrCadProd::BitBtn4Click);

    auto* filtro = new QGroupBox(QStringLiteral(" &FILTRAR "), TabLista);
    filtro->setObjectName(QStringLiteral("GroupBoxFiltro"));
    auto* fl = new QHBoxLayout(filtro);
    ComboBox1 = new QComboBox(filtro);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    auto* rc = new QLabel(QStringLiteral("No campo abaixo"), filtro);
    rc->setBuddy(ComboBox1);
    Edit35 = new QLineEdit(filtro);
    Edit35->setObjectName(QStringLiteral("Edit35"));
    auto* rv = new QLabel(QStringLiteral("O conteúdo abaixo"), filtro);
    rv->setBuddy(Edit35);
    fl->addWidget(rc);
    fl->addWidget(ComboBox1);
    fl->addWidget(rv);
    fl->addWidget(Edit35, 1);
    // The list is queried again on Enter and not at each letter typed, which spares the database a
    // query per keystroke.
    Edit35->installEventFilter(new FiltroEnter(Edit35, [this] { Protege([this] { Edit35KeyPress(); }); }));
    // Position 4 puts the filter just after the four buttons at positions 0 to 3. If a button is
    // added to or taken from that row, this number has to change with it.
    cima->insertWidget(4, filtro, 1);

    PageControlOperacoes = new ui::PageControl(TabLista);
    PageControlOperacoes->setObjectName(QStringLiteral("PageControlOperacoes"));
    auto* op1 = new QWidget;
    op1->setObjectName(QStringLiteral("TabOperacoes1"));
    PageControlOperacoes->addPage(op1, QStringLiteral("    OPERAÇÕES 1    "));
    auto* op2 = new QWidget;
    op2->setObjectName(QStringLiteral("TabOperacoes2"));
    PageControlOperacoes->addPage(op2, QStringLiteral("    OPERAÇÕES 2    "));
    l->addWidget(PageControlOperacoes);

    // One button of the operation tabs. The first field is the address of the member pointer, so
    // that a loop over these entries can both create the button and store it in its member.
    struct Item {
        QPushButton** botao;
        const char* nome;
        const char* legenda;
        void (TFrCadProd::*acao)();
    };
    // Creates the button, stores it and places it. An entry with a null action is left
    // unconnected: Button34 gets its own connection further down, and the two assign buttons are
    // disabled after the loop, since their pointers are not set before it.
    const auto poe = [this](QWidget* pagina, QHBoxLayout* linha, const Item& i) {
        *i.botao = Botao(pagina, QLatin1String(i.nome), QString::fromUtf8(i.legenda));
        linha->addWidget(*i.botao);
        if (!i.acao) return;
        AoClicar(*i.botao, i.acao);
    };
    auto* l1 = new QHBoxLayout(op1);
    for (const Item& i : {Item{&ButtonVinculos, "ButtonVinculos", "Vínculos", &TFrCadProd::ButtonVinculosClick},
                          Item{&Button19, "Button19", "Tributação Prod.", &TFrCadProd::Button19Click},
                          Item{&Button11, "Button11", "MVA vínc", &TFrCadProd::Button11Click},
                          Item{&ButtonAtribuiCategoria, "ButtonAtribuiCategoria", "Atribuir Categoria", nullptr},
                          Item{&ButtonAtribuiNcm, "ButtonAtribuiNcm", "Atribuir NCM", nullptr},
                          Item{&Button10, "Button10", "Agrupar produtos", &TFrCadProd::Button10Click},
                          Item{&Button28, "Button28", "Desagrupar produtos", &TFrCadProd::Button28Click}})
        poe(op1, l1, i);
    // Buttons without behaviour.
    ButtonAtribuiCategoria->setEnabled(false);
    ButtonAtribuiNcm->setEnabled(false);
    auto* tx = new QGroupBox(QStringLiteral(" Tx. Conversão "), op1);
    auto* txl = new QHBoxLayout(tx);
    EditTxConversao = new QLineEdit(tx);
    EditTxConversao->setObjectName(QStringLiteral("EditTxConversao"));
    auto* rtx = new QLabel(QStringLiteral("Taxa:"), tx);
    rtx->setBuddy(EditTxConversao);
    txl->addWidget(rtx);
    txl->addWidget(EditTxConversao);
    // The parent and the layout are those of the group box rather than of the tab, so the button
    // sits beside the edit it belongs to. The stock buttons below are placed likewise.
    poe(tx, txl, Item{&Button37, "Button37", "Atribui", &TFrCadProd::Button37Click});
    l1->addWidget(tx);
    auto* est = new QGroupBox(QStringLiteral(" DEFINE ESTOQUE "), op1);
    auto* estl = new QHBoxLayout(est);
    poe(est, estl, Item{&Button39, "Button39", "NÃO", &TFrCadProd::Button39Click});
    poe(est, estl, Item{&Button40, "Button40", "SIM", &TFrCadProd::Button40Click});
    l1->addWidget(est);
    l1->addStretch(1);

    auto* l2 = new QHBoxLayout(op2);
    for (const Item& i : {Item{&Button7, "Button7", "Consultas", &TFrCadProd::Button7Click},
                          Item{&Button34, "Button34", "Produtos S/Grupo", nullptr},
                          Item{&Button13, "Button13", "Exporta TXT", &TFrCadProd::Button13Click},
                          Item{&Button14, "Button14", "Importa TXT", &TFrCadProd::Button14Click},
                          Item{&Button29, "Button29", "Ficha do Produto", &TFrCadProd::Button29Click},
                          Item{&Button5, "Button5", "Montar a partir dos XML's", &TFrCadProd::Button5Click},
                          Item{&Button38, "Button38", "Altera para varejo", &TFrCadProd::Button38Click}})
        poe(op2, l2, i);
    Button5->setToolTip(QStringLiteral("Cria novos produtos a partir dos produtos oriundo dos XML´s e vincula com os mesmos"));
    // The opener is called in two steps: the first call returns a callable and the second runs it.
    // Both happen at the click, so the callable used is the one in force at that moment. Button35
    // on the query page does the same.
    connect(Button34, &QPushButton::clicked, this, [] { Protege([] { AberturaMostraProdutosSemGrupos()(); }); });
    l2->addStretch(1);

    DBGrid1 = Grade(TabLista, "DBGrid1", true);
    l->addWidget(DBGrid1, 1);
    connect(DBGrid1, &ui::DBGrid::titleClicked, this, [this](int c) { Protege([this, c] { DBGrid1TitleClick(c); }); });
    // The signal's index is dropped, because the handler merely accepts the dialog and
    // SelecionaProduto then reads the grid's current row.
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { Protege([this] { DBGrid1DblClick(); }); });

    PanelProduto = new QGroupBox(QStringLiteral("  dados do cadastro de produtos  "), TabLista);
    PanelProduto->setObjectName(QStringLiteral("PanelProduto"));
    auto* pv = new QVBoxLayout(PanelProduto);
    auto* form = cadprod::CabecaPainel(PanelProduto, pv, LabelOperacaoProduto, "LabelOperacaoProduto", QString());
    using cadprod::Caixa;
    EditCodigo = Caixa(PanelProduto, "EditCodigo", QStringLiteral("Código:"), form, true);
    EditDescricao = Caixa(PanelProduto, "EditDescricao", QStringLiteral("Descrição:"), form);
    EditUnidade = Caixa(PanelProduto, "EditUnidade", QStringLiteral("Unidade:"), form);
    EditCategoria = Caixa(PanelProduto, "EditCategoria", QStringLiteral("Categoria:"), form);
    EditCodMva = Caixa(PanelProduto, "EditCodMva", QStringLiteral("Codigo MVA:"), form);
    EditAliquota = Caixa(PanelProduto, "EditAliquota", QStringLiteral("Alíquota:"), form);
    EditNcm = Caixa(PanelProduto, "EditNcm", QStringLiteral("NCM:"), form);
    EditSubgrupo = Caixa(PanelProduto, "EditSubgrupo", QStringLiteral("Subgrupo"), form);
    EditRedBc = Caixa(PanelProduto, "EditRedBc", QStringLiteral("Redução B.C."), form);
    Edit17 = Caixa(PanelProduto, "Edit17", QStringLiteral("ESTOQUE? (S/N)"), form);
    EditTxConv = Caixa(PanelProduto, "EditTxConv", QStringLiteral("Taxa de Conversão de Unidades"), form);
    for (QLineEdit* e : {EditCategoria, EditCodMva, EditAliquota, EditNcm, EditSubgrupo}) cadprod::SoDigitos(e);
    // These two values are shown but cannot be typed here. AbrePainelProduto still fills them from
    // the row and GravaProduto still writes them, so altering a product carries over its MVA code
    // and rate, while a new product starts with both boxes empty.
    EditCodMva->setEnabled(false);
    EditAliquota->setEnabled(false);
    Edit17->setMaxLength(1);
    Edit17->installEventFilter(new FiltroEstoque(Edit17));
    // textEdited fires for the user's typing and not for setText, so writing the capital letter
    // back does not call this handler again. For the same reason it does not see a value loaded
    // from the database, and GravaProduto converts to capitals once more.
    connect(Edit17, &QLineEdit::textEdited, Edit17, [this](const QString& t) {
        if (t != t.toUpper()) Edit17->setText(t.toUpper());
    });
    SalvaDesiste(PanelProduto, pv, BitBtn25, "BitBtn25", &TFrCadProd::BitBtn25Click, BitBtn26, "BitBtn26",
                 &TFrCadProd::BitBtn26Click);
    // Enter in a box of the panel therefore saves. The filter edit on the same page is not
    // affected, as FiltroEnter consumes its Enter.
    BitBtn25->setDefault(true);
    l->addWidget(PanelProduto);
    // Starts hidden; AbrePainelProduto shows it. reject() reads this hidden state to decide
    // whether Esc closes the panel or leaves the page.
    PanelProduto->hide();
}

// Builds the page used by SelecionaProdutos. Enter in Edit14 filters the grid, Button12 accepts
// the selected rows and BitBtn10 gives up; the title click reorders the rows under the same
// filter.
void TFrCadProd::ConstroiSelecao() {
    auto* l =
        cadprod::Pagina(PageControl1, TabSelecao, "TabSelecao", QStringLiteral("Seleciona um conjunto de produtos"));
    l->addWidget(Titulo(TabSelecao, QStringLiteral("Seleciona um conjunto de produtos")));
    Button12 = Botao(TabSelecao, QStringLiteral("Button12"), QStringLiteral("Seleciona"));
    BitBtn10 = Botao(TabSelecao, QStringLiteral("BitBtn10"), QStringLiteral("&Retornar"));
    ComboBox2 = new QComboBox(TabSelecao);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    auto* rc = new QLabel(QStringLiteral("No campo:"), TabSelecao);
    rc->setBuddy(ComboBox2);
    Edit14 = new QLineEdit(TabSelecao);
    Edit14->setObjectName(QStringLiteral("Edit14"));
    auto* rv = new QLabel(QStringLiteral("Contém:"), TabSelecao);
    rv->setBuddy(Edit14);
    Linha(l, {BitBtn10, Button12, rc, ComboBox2, rv, Edit14});
    Edit14->installEventFilter(new FiltroEnter(Edit14, [this] { Protege([this] { Edit14KeyPress(); }); }));
    AoClicar(Button12, &TFrCadProd::Button12Click);
    AoClicar(BitBtn10, &TFrCadProd::BitBtn10Click);
    // Multiple selection is required here, since SelecionaProdutos walks SelectedRows() and
    // returns one product for each.
    DBGrid18 = Grade(TabSelecao, "DBGrid18", true);
    l->addWidget(DBGrid18, 1);
    connect(DBGrid18, &ui::DBGrid::titleClicked, this, [this](int c) { Protege([this, c] { DBGrid18TitleClick(c); }); });
}

// Builds the product sheet: a header of product data and, below it, one tab with a grid per kind
// of related row. The widgets are left empty here; MostraFichaProduto fills them.
void TFrCadProd::ConstroiFicha() {
    auto* l = cadprod::Pagina(PageControl1, TabFicha, "TabFicha", QStringLiteral("Ficha do Produto"));
    l->addWidget(Titulo(TabFicha, QStringLiteral("Ficha do Produto")));
    BitBtn12 = Botao(TabFicha, QStringLiteral("BitBtn12"), QStringLiteral("&Retornar"));
    Linha(l, {BitBtn12});
    AoClicar(BitBtn12, &TFrCadProd::BitBtn12Click);
    auto* cab = new QHBoxLayout;
    using cadprod::Caixa;
    FichaCodigo = Caixa(TabFicha, "FichaCodigo", QStringLiteral("Código:"), cab, true);
    FichaDescricao = Caixa(TabFicha, "FichaDescricao", QStringLiteral("Descrição:"), cab, true);
    FichaUnidade = Caixa(TabFicha, "FichaUnidade", QStringLiteral("Unidade:"), cab, true);
    FichaCategoria = Caixa(TabFicha, "FichaCategoria", QStringLiteral("Categoria:"), cab, true);
    FichaCodMva = Caixa(TabFicha, "FichaCodMva", QStringLiteral("Codigo MVA:"), cab, true);
    FichaAliquota = Caixa(TabFicha, "FichaAliquota", QStringLiteral("Alíquota:"), cab, true);
    FichaNcm = Caixa(TabFicha, "FichaNcm", QStringLiteral("NCM:"), cab, true);
    FichaSubgrupo = Caixa(TabFicha, "FichaSubgrupo", QStringLiteral("Cód. Subgrupo"), cab, true);
    FichaRedBc = Caixa(TabFicha, "FichaRedBc", QStringLiteral("Redução B.C."), cab, true);
    for (QLineEdit* e : {FichaCategoria, FichaCodMva, FichaAliquota, FichaNcm, FichaSubgrupo}) cadprod::SoDigitos(e);
    l->addLayout(cab);
    PageControlFicha = new ui::PageControl(TabFicha);
    PageControlFicha->setObjectName(QStringLiteral("PageControlFicha"));
    l->addWidget(PageControlFicha, 1);
    // One tab of the sheet. The double pointers let the loop fill the page and grid members of the
    // window from a table.
    struct Sub {
        QWidget** pagina;
        const char* nome;
        const char* titulo;
        ui::DBGrid** grade;
        const char* nomeGrade;
        bool multi;
    };
    // The order of this table is the order of the tabs. The entries grid alone takes a multiple
    // selection, to go with the box above it that assigns values to the selected items.
    const Sub subs[] = {
        {&TabFichaVinculos, "TabFichaVinculos", "VÍNCULOS", &DBGridFichaVinculos, "DBGridFichaVinculos", false},
        {&TabFichaTributacao, "TabFichaTributacao", "TRIBUTAÇÃO", &DBGridFichaTributacao, "DBGridFichaTributacao", false},
        {&TabFichaEntradas, "TabFichaEntradas", "ENTRADAS", &DBGridFichaEntradas, "DBGridFichaEntradas", true},
        {&TabFichaSaidas, "TabFichaSaidas", "SAÍDAS", &DBGridFichaSaidas, "DBGridFichaSaidas", false},
        {&TabFichaInventarios, "TabFichaInventarios", "INVENTÁRIOS", &DBGridFichaInventarios, "DBGridFichaInventarios",
         false},
        {&TabFichaTeste, "TabFichaTeste", "TESTE TRIBUTAÇÃO", &DBGridFichaTeste, "DBGridFichaTeste", false},
    };
    for (const Sub& s : subs) {
        *s.pagina = new QWidget;
        (*s.pagina)->setObjectName(QLatin1String(s.nome));
        PageControlFicha->addPage(*s.pagina, QString::fromUtf8(s.titulo));
        auto* sl = new QVBoxLayout(*s.pagina);
        // The comparison with the member works because the loop has just stored the new page in it
        // through s.pagina. Before that assignment the members hold no page of this sheet.
        if (*s.pagina == TabFichaTributacao) {
            Button27 = Botao(*s.pagina, QStringLiteral("Button27"), QStringLiteral("ALTERA A TRIBUTAÇÃO DO PRODUTO"));
            Linha(sl, {Button27});
            AoClicar(Button27, &TFrCadProd::Button27Click);
        }
        if (*s.pagina == TabFichaEntradas) {
            auto* box = new QGroupBox(QStringLiteral(" Atribui tributação em separado aos ítens abaixo selecionados "),
                                      *s.pagina);
            auto* bl = new QHBoxLayout(box);
            // Makes a titled box with an edit and returns the inner layout, so that the caller can
            // add its own buttons after the edit. The edit is stored through the last parameter
            // and starts with the text given, such as "22,33" for the base reduction.
            const auto caixa = [&](const char* titulo, const char* nomeEdit, const char* inicial, QLineEdit** edit) {
                auto* g = new QGroupBox(QString::fromUtf8(titulo), box);
                auto* gl = new QHBoxLayout(g);
                *edit = new QLineEdit(QString::fromUtf8(inicial), g);
                (*edit)->setObjectName(QLatin1String(nomeEdit));
                auto* r = new QLabel(QStringLiteral("Valor:"), g);
                r->setBuddy(*edit);
                gl->addWidget(r);
                gl->addWidget(*edit);
                bl->addWidget(g);
                return gl;
            };
            // The assignment inside the argument sets the member and passes the button to the
            // layout in one step. The AoClicar calls below need these members, so they have to
            // come after the boxes are made.
            caixa(" alíquota ", "EditAliqItem", "17", &EditAliqItem)
                ->addWidget(Button30 = Botao(box, QStringLiteral("Button30"), QStringLiteral("ATRIBUI")));
            caixa(" Redução BC.", "EditRedBcItem", "22,33", &EditRedBcItem)
                ->addWidget(Button31 = Botao(box, QStringLiteral("Button31"), QStringLiteral("ATRIBUI")));
            // The layout is kept in a variable here because this box takes three buttons, against
            // one in the other two.
            auto* mva = caixa(" COD MVA ", "EditMvaItem", "0", &EditMvaItem);
            mva->addWidget(Button41 = Botao(box, QStringLiteral("Button41"), QStringLiteral("<<<")));
            mva->addWidget(Button42 = Botao(box, QStringLiteral("Button42"), QStringLiteral("Atribui")));
            mva->addWidget(Button32 = Botao(box, QStringLiteral("Button32"), QStringLiteral("ATRIBUI direto")));
            AoClicar(Button41, &TFrCadProd::Button41Click);
            AoClicar(Button32, &TFrCadProd::Button32Click);
            AoClicar(Button30, &TFrCadProd::Button30Click);
            AoClicar(Button31, &TFrCadProd::Button31Click);
            AoClicar(Button42, &TFrCadProd::Button42Click);
            sl->addWidget(box);
        }
        *s.grade = Grade(*s.pagina, s.nomeGrade, s.multi);
        // Added last, so the grid lies under whatever buttons its tab received, and the stretch
        // gives it the remaining height.
        sl->addWidget(*s.grade, 1);
    }
}

// Builds the page of query launchers that Button7 opens. BitBtn7 is created before the launchers
// but laid out after them, at the foot of the page, so it comes first in the default tab order.
void TFrCadProd::ConstroiConsultas() {
    auto* l = cadprod::Pagina(PageControl1, TabConsultas, "TabConsultas", QStringLiteral("Consultas"));
    l->addWidget(Titulo(TabConsultas, QStringLiteral("Consultas")));
    BitBtn7 = Botao(TabConsultas, QStringLiteral("BitBtn7"), QStringLiteral("&Retornar"));
    AoClicar(BitBtn7, &TFrCadProd::BitBtn7Click);
    Button8 = Botao(TabConsultas, QStringLiteral("Button8"), QStringLiteral("Produtos Vínculos"));
    Button9 = Botao(TabConsultas, QStringLiteral("Button9"), QStringLiteral("Produtos Vínculos não atribuído"));
    Button35 = Botao(TabConsultas, QStringLiteral("Button35"), QStringLiteral("Produtos Sem Grupos"));
    Button36 = Botao(TabConsultas, QStringLiteral("Button36"), QStringLiteral("Grupos de Produtos"));
    // Pairs each launcher with what it opens. The openers are asked for inside the lambdas, thus
    // at the click and not while the window is being built.
    const std::pair<QPushButton*, std::function<void()>> consultas[] = {
        {Button8, [] { AberturaConsultaVinculosProdutos()(); }},
        {Button9, [] { AberturaConsultaVinculosNaoAtribuidos()(); }},
        {Button35, [] { AberturaMostraProdutosSemGrupos()(); }},
        {Button36, [] { AberturaConsultaGruposProdutos()(); }},
    };
    for (const auto& [b, acao] : consultas) {
        // The init-capture copies the function. The array is local to this method and acao is a
        // reference into it, so a capture by reference would dangle once the page is built.
        connect(b, &QPushButton::clicked, this, [acao = acao] { Protege(acao); });
        l->addWidget(b, 0, Qt::AlignLeft);
    }
    l->addStretch(1);
    l->addWidget(BitBtn7, 0, Qt::AlignLeft);
}

void TFrCadProd::Mostra(QWidget* pagina) { PageControl1->setActivePage(pagina); }

// Releases what the grid showed, attaches the new source and then limits the column widths, which
// needs the new columns in place. The caller's query is opened as an argument, before this body
// runs; that is why methods like MostraProdutos release the grid themselves first, so that the old
// query goes before the new one opens.
void TFrCadProd::Liga(ui::DBGrid* grade, ui::DataSource* ds, int largura) {
    Dm().LiberaGrade(grade);
    grade->setDataSource(ds);
    Rotinasgerais::LimitaLarguraColsDBGrid(grade, largura);
}

// The title set in the constructor gives way to the service text at each showing, so a service
// changed between two showings is picked up. Server and database names are filled in only if
// dmarquivos exists.
void TFrCadProd::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    setWindowTitle(servico.TextoServico());
    if (dmarquivos) {
        PainelServidor->setText(text::TextoParaJanela(dmarquivos->NomeServidor()));
        PainelBanco->setText(text::TextoParaJanela(dmarquivos->NomeBancoDeDados()));
    }
}

// The base class would answer the close button with reject(), which in this window presses the
// current page's return button and may merely go back one page. Calling done() ends the window
// with Rejected from whichever page is open.
void TFrCadProd::closeEvent(QCloseEvent* event) {
    event->ignore();
    done(QDialog::Rejected);
}

void TFrCadProd::reject() {
    // Esc arrives here through QDialog. Instead of closing the window, it presses the return
    // button of the page in view, so the key and the button share one path, including the release
    // of grids done in the button handlers. A new page needs its own branch, or Esc on it closes
    // the window.
    QWidget* ativa = PageControl1->ActivePage();
    // click() does nothing on a disabled button, so Esc cannot run an action whose button is
    // switched off.
    const auto pressiona = [](QPushButton* b) { b->click(); };
    // Over an open panel Esc is its "&Desiste", once its typing is let go.
    const auto desiste = [&pressiona](QGroupBox* painel, QPushButton* b) {
        if (registros::PainelDigitado::De(painel)->PodeSair()) pressiona(b);
    };
    if (ativa == TabLista) {
        // isHidden() tells whether the panel itself was hidden, whereas isVisible() would also
        // depend on its parents being shown.
        if (!PanelProduto->isHidden())
            desiste(PanelProduto, BitBtn26);
        else
            pressiona(BitBtn1);
    } else if (ativa == TabSelecao)
        pressiona(BitBtn10);
    else if (ativa == TabFicha)
        pressiona(BitBtn12);
    else if (ativa == TabTributacao)
        !PanelTributacao->isHidden() ? desiste(PanelTributacao, BitBtn16) : pressiona(BitBtn13);
    else if (ativa == TabVinculos)
        !PanelVinculo->isHidden() ? desiste(PanelVinculo, BitBtn2Vinc) : pressiona(BitBtn5);
    else if (ativa == TabNfes)
        pressiona(PageControlNfes->ActivePage() == TabItensEmitente ? BitBtnRetItens : BitBtnRetEmitentes);
    else if (ativa == TabXml)
        pressiona(BitBtnRetXml);
    else if (ativa == TabVincMva)
        pressiona(BitBtn11);
    else if (ativa == TabConsultas)
        pressiona(BitBtn7);
    else
        QDialog::reject();
}

// ================================================================ entries

TInfCadProd TFrCadProd::SelecionaProduto() {
    // Runs the window to pick one product. The result keeps its default state if the user gives up
    // or if the grid has no current row, so the caller has to be ready for a product that was not
    // filled.
    TInfCadProd produto;
    LabelServico->setText(text::TextoParaJanela(servico.TextoServico()));
    MostraProdutos(QString());
    ComboBox1->setCurrentIndex(0);
    const int r = MostraModal();
    // Accepted comes from a double click on the grid.
    if (r == QDialog::Accepted) {
        if (fb::Query* q = LinhaAtual(DBGrid1)) produto.PreencheDoDataSet(*q);
    }
    // Released after the product is read, since PreencheDoDataSet takes its values from the query
    // behind this grid.
    Dm().LiberaGrade(DBGrid1);
    return produto;
}

void TFrCadProd::SelecionaProdutos(QList<TInfCadProd>& lista) {
    // Cleared before the window opens, so giving up leaves an empty list and not the products of
    // an earlier call.
    lista.clear();
    MostraProdutosSelecao(QString());
    ComboBox2->setCurrentIndex(0);
    const int r = MostraModal();
    if (r == QDialog::Accepted) {
        fb::Query* q = DBGrid18->DataSet();
        // PreencheDoDataSet reads the row the query stands on, so the query has to be moved to
        // each bookmark first. The grid is released only after this loop, as the bookmarks belong
        // to its query.
        for (fb::Query::Bookmark b : DBGrid18->SelectedRows()) {
            q->GotoBookmark(b);
            TInfCadProd p;
            p.PreencheDoDataSet(*q);
            lista.append(p);
        }
    }
    Dm().LiberaGrade(DBGrid18);
}

int TFrCadProd::SelecionaCodigoProduto(const QString& codigo) {
    // Reset so that a value left by an earlier run is not returned. Mode 1 marks the sheet as
    // opened on its own: its return button then closes the window, as there is no list behind it
    // to go back to.
    Alterou = 0;
    MostraFichaProduto(codigo, QString(), 1);
    MostraModal();
    return Alterou;
}

// ============================================================ product list

void TFrCadProd::MostraProdutos(const QString& ordem) {
    // The old query is let go before the argument of Liga opens the next one.
    Dm().LiberaGrade(DBGrid1);
    // An empty order means the one last chosen by a title click. After a click on NCM, for
    // instance, OrdemLista holds NCM, and a later refresh or filter that passes an empty order
    // keeps the list sorted by it.
    const QString o = ordem.isEmpty() ? OrdemLista : ordem;
    Liga(DBGrid1, Dm().Aud_CsCadProds(o, Filtro), kLarguraLista);
    Mostra(TabLista);
}

// The counterpart of MostraProdutos for the selection page. It keeps an order of its own but
// applies the same Filtro, so a condition set on one page also holds on the other.
void TFrCadProd::MostraProdutosSelecao(const QString& ordem) {
    Dm().LiberaGrade(DBGrid18);
    const QString o = ordem.isEmpty() ? OrdemSelecao : ordem;
    Liga(DBGrid18, Dm().Aud_CsCadProds(o, Filtro), kLarguraLista);
    Mostra(TabSelecao);
}

void TFrCadProd::AtualizaProdutos() {
    // Code, row number and column are taken before MostraProdutos, which releases the query they
    // come from. LinhaAtual's pointer must not be used after that call.
    const QString codigo = Campo(DBGrid1, "CODIGO");
    fb::Query* antes = LinhaAtual(DBGrid1);
    // Zero stands for no current row, in which case the fallback below is skipped.
    const int linha = antes ? antes->RecNo() : 0;
    const int coluna = DBGrid1->SelectedIndex();
    MostraProdutos(QString());
    fb::Query* q = DBGrid1->DataSet();
    if (!q || q->IsEmpty()) return;
    // The key is tried first because an altered description or a new order may have moved the row,
    // and its old number would then point to another product.
    if (!codigo.isEmpty() && q->Locate(QStringLiteral("CODIGO"), codigo.toLongLong())) {
        // found where it was
    } else if (linha > 0) {
        // The row is gone: the one that took its place, or the last.
        q->FetchAll();
        // If row 5 was deleted and 9 remain, the cursor goes to the new row 5; if row 5 was the
        // last and 4 remain, min(5, 4) gives row 4. The count is taken after FetchAll so that it
        // covers the whole result.
        q->setRecNo(std::min(linha, q->RecordCount()));
    }
    // Loading the list again may change the selected column, so the one noted above is put back.
    DBGrid1->setSelectedIndex(coluna);
}

// Remembers the column as the order of the list before showing it, so that later calls with an
// empty order follow it.
void TFrCadProd::DBGrid1TitleClick(int coluna) {
    const QString campo = CampoDaColuna(DBGrid1, coluna);
    if (campo.isEmpty()) return;
    OrdemLista = campo;
    MostraProdutos(campo);
}

// Ends the modal loop with Accepted, which is what makes SelecionaProduto read the current row.
void TFrCadProd::DBGrid1DblClick() { accept(); }

// Calls the base version on purpose: the overridden reject() presses this very button when the
// list is in view, and would come back here without end.
void TFrCadProd::BitBtn1Click() { QDialog::reject(); }

void TFrCadProd::Edit35KeyPress() {
    // The condition this edit added last time is taken out first, so a new text replaces it
    // instead of piling up. Conditions at other positions stay. The bounds are checked because the
    // filter's items can also change outside this method.
    if (IndiceFiltroLista >= 0 && IndiceFiltroLista < int(Filtro.Itens.size())) Filtro.ExcluiFiltro(IndiceFiltroLista);
    // Reset before the column is checked, so that the exception below does not leave an index to
    // an item already removed.
    IndiceFiltroLista = -1;
    // An empty text adds nothing: the old condition is gone and the list comes back without it.
    if (!Edit35->text().isEmpty()) {
        // Only the columns with an SQL expression can be filtered.
        const QString coluna = ComboBox1->currentText();
        // The list is shown again before the exception is thrown, so that the rows on screen agree
        // with the filter, which no longer has the previous condition.
        if (Filtro.ExpressaoDaColuna(coluna).isEmpty()) {
            MostraProdutos(QString());
            throw Rotinasgerais::Erro(QStringLiteral("a coluna ") + coluna + QStringLiteral(" não pode ser filtrada"));
        }
        TInfItemFiltro item;
        item.NomeColuna = coluna;
        item.Campo = coluna;
        item.Operador = QStringLiteral("LIKE");
        item.Valor = Edit35->text();
        item.Tipo = 1;
        item.LigaComE = 1;
        // The position is kept so that the next Enter can remove exactly this condition.
        IndiceFiltroLista = Filtro.AdicionaFiltro(item);
    }
    MostraProdutos(QString());
}

// ================================================================ the panel

void TFrCadProd::AbrePainelProduto(int operacao) {
    // The index is the operation: 1 inclusion, 2 alteration, 3 exclusion. The empty first entry
    // merely fills position 0.
    static const char* nomes[] = {"", "INCLUSÃO", "ALTERAÇÃO", "EXCLUSÃO"};
    // This order has to match the order of campos below, since the boxes and the database fields
    // are paired by position. A new box goes into both lists at the same place.
    QList<QLineEdit*> caixas{EditCodigo, EditDescricao, EditUnidade, EditCategoria, EditCodMva, EditAliquota,
                             EditNcm,    EditSubgrupo,  EditRedBc,   Edit17,        EditTxConv};
    if (operacao == 1) {
        for (QLineEdit* e : caixas) e->clear();
    } else {
        // Without a current row the method leaves before touching OperacaoProduto or showing the
        // panel, so alteration and exclusion cannot start on nothing.
        fb::Query* q = LinhaAtual(DBGrid1);
        if (!q) {
            ui::ShowMessage(QStringLiteral("tabela vazia ou nenhum registro selecionado"));
            return;
        }
        const char* campos[] = {"CODIGO", "DESCRICAO", "UNIDADE",      "COD_CATEGORIA", "COD_MVA",     "ALIQUOTA",
                                "NCM",    "COD_SUBGRUPO", "RED_BC",    "ESTOQUE",       "TX_CONV_UNID"};
        for (int i = 0; i < caixas.size(); ++i)
            caixas.at(i)->setText(text::TextoParaJanela(q->FieldByName(QLatin1String(campos[i])).AsString()));
    }
    // GravaProduto reads this value when the panel is saved, to choose between insert, update and
    // delete.
    OperacaoProduto = operacao;
    LabelOperacaoProduto->setText(text::TextoParaJanela(QString::fromUtf8(nomes[operacao])));
    PanelProduto->show();
    // Comes after the boxes are filled: what was loaded from the row is not the user's typing, and
    // PodeSair in reject() is concerned with typing alone.
    registros::PainelDigitado::De(PanelProduto)->Preenchido();
    // For an exclusion the boxes are there to be read, so the focus is not sent to one of them.
    if (operacao != 3) EditDescricao->setFocus();
}

void TFrCadProd::BitBtn2Click() { AbrePainelProduto(1); }
void TFrCadProd::BitBtn4Click() { AbrePainelProduto(2); }
void TFrCadProd::BitBtn3Click() { AbrePainelProduto(3); }
// Hides the panel and nothing else. The texts and OperacaoProduto stay as they were until
// AbrePainelProduto sets them again.
void TFrCadProd::BitBtn26Click() { PanelProduto->hide(); }

void TFrCadProd::BitBtn25Click() {
    // GravaProduto leaves the statement it was working on in ListaSql, so the report can show it
    // next to the error text. The new exception skips the lines after the catch, and the panel
    // stays open with what was typed.
    try {
        GravaProduto();
    } catch (const std::exception& e) {
        const QString texto = consulta::TextoDoErro(e);
        TFrMensBrevanton2::Relata(QStringLiteral("ERRO ROTINA TFrCadProd::BitBtn25Click: ") + texto, ListaSql);
        throw Rotinasgerais::Erro(QStringLiteral("ERRO ROTINA TFrCadProd::BitBtn25Click\n") + texto);
    }
    // Reached when GravaProduto returns without an exception; the grid is loaded again to show
    // what was written.
    AtualizaProdutos();
    // The focus is moved before the panel is hidden; otherwise Qt would pass it from the hidden
    // box to a widget of its own choosing.
    BitBtn2->setFocus();
    PanelProduto->hide();
}

void TFrCadProd::GravaProduto() {
    using Rotinasgerais::TrataStringFirebird;
    // Emptied at the start, so that a failed check is not reported together with the SQL of an
    // earlier save.
    ListaSql.clear();
    Tdmarquivos& dm = Dm();
    // The key comes from the panel and not from the grid's current row, so moving about in the
    // grid while the panel is open does not change which product is written.
    const QString codigo = EditCodigo->text().trimmed();
    if (OperacaoProduto == 1 || OperacaoProduto == 2) {
        // Every typed value is checked before any SQL is built.
        const QString categoria = NumeroSql(QStringLiteral("Categoria"), EditCategoria->text(), Faixa::Codigo);
        const QString mva = NumeroSql(QStringLiteral("Codigo MVA"), EditCodMva->text(), Faixa::Codigo);
        const QString aliquota = NumeroSql(QStringLiteral("Alíquota"), EditAliquota->text(), Faixa::NaoNegativo);
        const QString subgrupo = NumeroSql(QStringLiteral("Subgrupo"), EditSubgrupo->text(), Faixa::Codigo);
        const QString redBc = NumeroSql(QStringLiteral("Redução B.C."), EditRedBc->text(), Faixa::Percentual);
        const QString txConv =
            NumeroSql(QStringLiteral("Taxa de Conversão de Unidades"), EditTxConv->text(), Faixa::NaoNegativo);
        // The NCM is treated as text, not as a number. "01012100" passes; "0101.21.00" is refused
        // because removing the dots gives a different text. An empty box is accepted.
        if (!EditNcm->text().isEmpty() && Rotinasgerais::SoDigitos(EditNcm->text()) != EditNcm->text())
            throw Rotinasgerais::Erro(QStringLiteral("VALOR INVÁLIDO no campo NCM: '") + text::Cita(EditNcm->text()) +
                                      QStringLiteral("' (apenas números)"));
        const QString ncm = TrataStringFirebird(EditNcm->text());
        // Converted again here because a value loaded by setText does not go through the
        // textEdited handler.
        const QString estoque = TrataStringFirebird(Edit17->text().toUpper());
        if (OperacaoProduto == 1) {
            // The product and its first taxation row are written within the same unit and should
            // stay together: MostraFichaProduto warns about a product that has no taxation with an
            // open validity.
            dm.Unidade([&] {
                const QString novo = QString::number(dm.PegaGenProcedure(AUD_11_CADPROD));
                // The values below follow the order of this column list, so a column added here
                // needs its value at the same position. The numeric ones are the texts already
                // checked by NumeroSql.
                ListaSql << QStringLiteral("INSERT INTO ") + AUD_11_CADPROD
                         << QStringLiteral("( CODIGO, DESCRICAO, UNIDADE, COD_CATEGORIA, COD_MVA, ALIQUOTA,")
                         << QStringLiteral("NCM, COD_SUBGRUPO, RED_BC, ESTOQUE, TX_CONV_UNID )") << QStringLiteral("VALUES (")
                         << novo + QLatin1Char(',') << TrataStringFirebird(EditDescricao->text()) + QLatin1Char(',')
                         << TrataStringFirebird(EditUnidade->text()) + QLatin1Char(',') << categoria + QLatin1Char(',')
                         << mva + QLatin1Char(',') << aliquota + QLatin1Char(',') << ncm + QLatin1Char(',')
                         << subgrupo + QLatin1Char(',') << redBc + QLatin1Char(',') << estoque + QLatin1Char(',')
                         << txConv << QStringLiteral(")");
                dm.ComandoNaUnidade(ListaSql);
                // The product's first taxation row, valid from 01/01/1900 and open.
                const QString trib = QString::number(dm.PegaGenProcedure(AUD_11_CADPRODTRIB));
                // The list holds one statement at a time. Clearing it keeps the product's INSERT
                // out of this command and makes an error report show the statement that failed.
                ListaSql.clear();
                // Repeats the rates and codes typed for the product and links to it through
                // CODPRODSERV, which takes the key generated above. The column order differs from
                // that of the product's INSERT, so the two value lists cannot be swapped.
                ListaSql << QStringLiteral("INSERT INTO ") + AUD_11_CADPRODTRIB << QStringLiteral("(")
                         << QStringLiteral("CODIGO,") << QStringLiteral("CODPRODSERV,") << QStringLiteral("DATA_INI_VIG,")
                         << QStringLiteral("DATA_FIM_VIG,") << QStringLiteral("RED_BC,") << QStringLiteral("ALIQUOTA,")
                         << QStringLiteral("COD_MVA,") << QStringLiteral("COD_CATEGORIA,") << QStringLiteral("NCM,")
                         << QStringLiteral("COD_SUBGRUPO") << QStringLiteral(") VALUES") << QStringLiteral("(")
                         << trib + QLatin1Char(',') << TrataStringFirebird(novo) + QLatin1Char(',')
                         << Rotinasgerais::TrataDataFirebird(QStringLiteral("01/01/1900")) + QLatin1Char(',')
                         << QStringLiteral("NULL,") << redBc + QLatin1Char(',') << aliquota + QLatin1Char(',')
                         << mva + QLatin1Char(',') << categoria + QLatin1Char(',') << ncm + QLatin1Char(',')
                         << subgrupo << QStringLiteral(")");
                dm.ComandoNaUnidade(ListaSql);
            });
            return;
        }
        // Alteration and exclusion ask first; an inclusion has already returned above without a
        // question. The values are checked before this point, so the user is not asked about a
        // record that would be refused.
        if (!Rotinasgerais::Pergunta(QStringLiteral("altera o registro"))) return;
        // Changes the product's own row. The rows in AUD_11_CADPRODTRIB are not touched by this
        // statement and keep the values they have.
        ListaSql << QStringLiteral("UPDATE ") + AUD_11_CADPROD << QStringLiteral("SET ")
                 << QStringLiteral("DESCRICAO       = ") + TrataStringFirebird(EditDescricao->text()) + QLatin1Char(',')
                 << QStringLiteral("UNIDADE         = ") + TrataStringFirebird(EditUnidade->text()) + QLatin1Char(',')
                 << QStringLiteral("RED_BC          = ") + redBc + QLatin1Char(',')
                 << QStringLiteral("COD_MVA         = ") + mva + QLatin1Char(',')
                 << QStringLiteral("ALIQUOTA        = ") + aliquota + QLatin1Char(',')
                 << QStringLiteral("NCM             = ") + ncm + QLatin1Char(',')
                 << QStringLiteral("COD_SUBGRUPO    = ") + subgrupo + QLatin1Char(',')
                 << QStringLiteral("ESTOQUE         = ") + estoque + QLatin1Char(',')
                 << QStringLiteral("TX_CONV_UNID    = ") + txConv
                 << QStringLiteral("WHERE CODIGO = ") + consulta::InteiroSql(codigo);
        dm.EnviaComandoDb(ListaSql);
        return;
    }
    // Any operation other than 1, 2 or 3 ends here without writing.
    if (OperacaoProduto != 3) return;
    const QString chave = consulta::InteiroSql(codigo);
    // A product any item, inventory or industrial row uses stays; the
    // refusal names the tables.
    const QStringList usos = dm.UsosDoProduto(codigo);
    // Checked before the question, so the user is not asked to confirm an exclusion that cannot go
    // ahead.
    if (!usos.isEmpty())
        throw Rotinasgerais::Erro(QStringLiteral("PRODUTO ") + codigo + QStringLiteral(" não pode ser excluído: usado por ") +
                                  usos.join(QStringLiteral(", ")));
    if (!Rotinasgerais::Pergunta(QStringLiteral("quer realmente excluir este item (CODIGO ") + codigo + QLatin1Char(')')))
        return;
    // Taxation and links go before the product they refer to through CODPRODSERV and CODPROD. With
    // the product first, those rows would for a moment point to a key that no longer exists, which
    // a foreign key would refuse.
    dm.Unidade([&] {
        for (const auto& [tabela, coluna] : {std::pair{AUD_11_CADPRODTRIB, "CODPRODSERV"},
                                             std::pair{AUD_12_VINC_PROD, "CODPROD"}, std::pair{AUD_11_CADPROD, "CODIGO"}}) {
            // Each pass builds its own statement; on failure the list holds the DELETE of the
            // table concerned.
            ListaSql.clear();
            ListaSql << QStringLiteral("delete from ") + tabela
                     << QStringLiteral("WHERE ") + QLatin1String(coluna) + QStringLiteral(" = ") + chave;
            dm.ComandoNaUnidade(ListaSql);
        }
    });
    // Shown after the whole unit has run; an exception in one of the deletes goes to BitBtn25Click
    // instead.
    ui::ShowMessage(QStringLiteral("produto excluído"));
}

// ============================================================ selection page

void TFrCadProd::Button12Click() {
    // Without this check, accepting would hand back an empty list, which the caller of
    // SelecionaProdutos could not tell from giving up.
    if (DBGrid18->SelectedRows().isEmpty()) {
        ui::ShowMessage(QStringLiteral("antes, selecione uma ou mais linhas abaixo"));
        return;
    }
    accept();
}

// The base version again, since the overridden reject() presses this button while the selection
// page is in view.
void TFrCadProd::BitBtn10Click() { QDialog::reject(); }

// Keeps its order in OrdemSelecao, apart from OrdemLista, so sorting one page does not change the
// order of the other.
void TFrCadProd::DBGrid18TitleClick(int coluna) {
    const QString campo = CampoDaColuna(DBGrid18, coluna);
    if (campo.isEmpty()) return;
    OrdemSelecao = campo;
    MostraProdutosSelecao(campo);
}

void TFrCadProd::Edit14KeyPress() {
    // The one filter of the window: this page's condition replaces them all.
    Filtro.Itens.clear();
    Filtro.Condicoes.clear();
    // The item this index pointed to has just been removed. Left as it was, it could make the next
    // Edit35KeyPress delete the condition added below.
    IndiceFiltroLista = -1;
    TInfItemFiltro item;
    item.NomeColuna = ComboBox2->currentText();
    item.Campo = item.NomeColuna;
    item.Operador = QStringLiteral("LIKE");
    item.Valor = Edit14->text();
    item.Tipo = 1;
    item.LigaComE = 0;
    // Needs both a valid item and a column that has an SQL expression; AdicionaFiltro is not
    // called otherwise.
    const bool completo = item.Valido() && !Filtro.ExpressaoDaColuna(item.NomeColuna).isEmpty();
    if (completo)
        Filtro.AdicionaFiltro(item);
    else
        ui::ShowMessage(QStringLiteral("ERRO ROTINA TFrCadProd::Edit14KeyPress: OBJETO filtro não completo"));
    // Runs in both cases. After the message for an incomplete filter, the page shows the list with
    // no condition, because the old ones were cleared at the start.
    MostraProdutosSelecao(QString());
}

// ================================================================ the sheet

int TFrCadProd::MostraFichaProduto(const QString& codigo, const QString& ordem, int modo) {
    // BitBtn12Click reads the mode to decide where the return button leads: 1 closes the window,
    // any other value goes back to the list.
    ModoFicha = modo;
    MostraVinculosFicha(codigo, ordem);
    MostraTributacoesFicha(codigo, ordem);
    MostraEntradasFicha(codigo, ordem);
    MostraSaidasFicha(codigo, ordem);
    MostraInventariosFicha(codigo, ordem);
    Liga(DBGridFichaTeste, Dm().ItensEntSemCodProdTribProd(codigo), kLarguraFicha);
    // This query serves just to fill the header boxes. Its values are copied as text and it is
    // then closed, so q must not be used after FechaQueryGenerico.
    ui::DataSource* ds = Dm().AbreDadosProduto(codigo);
    const fb::Query& q = *ds->DataSet();
    const struct {
        QLineEdit* caixa;
        const char* campo;
    } cab[] = {{FichaCodigo, "CODIGO"},   {FichaDescricao, "DESCRICAO"},    {FichaUnidade, "UNIDADE"},
               {FichaCategoria, "COD_CATEGORIA"}, {FichaCodMva, "COD_MVA"}, {FichaAliquota, "ALIQUOTA"},
               {FichaNcm, "NCM"},         {FichaSubgrupo, "COD_SUBGRUPO"}, {FichaRedBc, "RED_BC"}};
    // If the code finds no product, the boxes are emptied, so the header does not go on showing
    // the product seen before.
    for (const auto& c : cab)
        c.caixa->setText(q.IsEmpty() ? QString() : q.FieldByName(QLatin1String(c.campo)).AsString());
    Dm().FechaQueryGenerico(ds);
    Mostra(TabFicha);
    PageControlFicha->setActivePage(TabFichaVinculos);
    // Asked after the sheet is in place, so the user has it in view behind the message.
    if (!Dm().ProdTribComVigenciaAberta(codigo))
        ui::ShowMessage(QStringLiteral("só tem tributação para este ítem com vigência FECHADA. retire a data final de vigencia."));
    return Alterou;
}

// This and the four similar methods below load one grid of the sheet: release first, then open the
// query and attach it. An order passed as empty goes on to the data module as it is, for the sheet
// does not remember the last order.
void TFrCadProd::MostraVinculosFicha(const QString& codigo, const QString& ordem) {
    Dm().LiberaGrade(DBGridFichaVinculos);
    Liga(DBGridFichaVinculos, Dm().Aud_VinculosProduto(codigo, ordem), kLarguraFicha);
}

void TFrCadProd::MostraTributacoesFicha(const QString& codigo, const QString& ordem) {
    Dm().LiberaGrade(DBGridFichaTributacao);
    Liga(DBGridFichaTributacao, Dm().AbreProdsTributacao(codigo, ordem), kLarguraFicha);
}

void TFrCadProd::MostraEntradasFicha(const QString& codigo, const QString& ordem) {
    Dm().LiberaGrade(DBGridFichaEntradas);
    Liga(DBGridFichaEntradas, Dm().Aud_ItensEntDoProduto(codigo, ordem), kLarguraFicha);
}

// Takes the code from the header, so it depends on MostraFichaProduto having filled FichaCodigo.
// It reloads the entries grid alone and leaves the other tabs as they are.
void TFrCadProd::AtualizaEntradasFicha(const QString& ordem) { MostraEntradasFicha(FichaCodigo->text(), ordem); }

void TFrCadProd::MostraSaidasFicha(const QString& codigo, const QString& ordem) {
    Dm().LiberaGrade(DBGridFichaSaidas);
    Liga(DBGridFichaSaidas, Dm().Aud_ItensSaiDoProduto(codigo, ordem), kLarguraFicha);
}

void TFrCadProd::MostraInventariosFicha(const QString& codigo, const QString& ordem) {
    Dm().LiberaGrade(DBGridFichaInventarios);
    Liga(DBGridFichaInventarios, Dm().Aud_MovInventProd(codigo, ordem), kLarguraFicha);
}

// Lets go of the six grids of the sheet together. A grid added to the sheet has to be added here
// too, or its query stays attached after the user leaves.
void TFrCadProd::LiberaFicha() {
    for (ui::DBGrid* g : {DBGridFichaVinculos, DBGridFichaTributacao, DBGridFichaEntradas, DBGridFichaSaidas,
                          DBGridFichaInventarios, DBGridFichaTeste})
        Dm().LiberaGrade(g);
}

void TFrCadProd::Button29Click() {
    // An empty code covers both an empty list and a list without a current row. The list's grid is
    // not released here, so its rows are still there on the way back from the sheet.
    const QString codigo = Campo(DBGrid1, "CODIGO");
    if (codigo.isEmpty()) {
        ui::ShowMessage(QString::fromUtf8(kMensagemSelecione));
        return;
    }
    MostraFichaProduto(codigo, QString(), 0);
}

void TFrCadProd::BitBtn12Click() {
    // The queries are released on both ways out, whether the window closes or the list is shown
    // again.
    LiberaFicha();
    // Calls the base version because the overridden reject() presses this button while the sheet
    // is in view.
    if (ModoFicha == 1)
        QDialog::reject();
    else
        Mostra(TabLista);
}

// Works on the product in the sheet's header, whatever row the list stands on.
void TFrCadProd::Button27Click() { MostraTributacaoProduto(FichaCodigo->text(), 2); }

// ======================================================== query launchers

void TFrCadProd::Button7Click() { Mostra(TabConsultas); }
// The list is shown as it was left: opening the queries page does not release its grid, so no new
// query is needed.
void TFrCadProd::BitBtn7Click() { Mostra(TabLista); }
