// The MVA lookup by NCM and the remitters window: its pages, fill
// operations, answers and the remitters' filter and export.

#include "calc/anticipation/TFrConsultas3.h"

#include "registers/TFrCadastrosApl2.h"

#include "common/JanelaSobDemanda.h"
#include "common/Rotinasgerais.h"
#include "registers/Triagemcadastrosemp.h"
#include "calc/anticipation/TFrConsultas2Comum.h"
#include "db/query/Tdmarquivosapl.h"
#include "editors/TFrEditaNotaEnt.h"
#include "mva/JanelasMvaComum.h"
#include "registers/TFrCadastrosApl2.h"
#include "registers/Triagemcadastrosapl.h"
#include "records/TInfNcm.h"
#include "records/TInfServico.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/FileDialog.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QStatusBar>
#include <QVBoxLayout>

TFrConsultas3* FrConsultas3 = nullptr;

// The way to reach the window: JanelaSobDemanda gets the global pointer itself and so can fill it.
// Callers should not keep the reference beyond the window's life.
TFrConsultas3& Consultas3() { return JanelaSobDemanda(FrConsultas3); }

using namespace mvajanelas;
using consultas2::NovaPagina;
using consultas2::NovasPaginas;

namespace {

constexpr int kLarguraMva = 250;
constexpr int kLarguraProdutos = 300;

// A read-only memo that shows one field of a grid's current row; the field
// is its accessible name.
QPlainTextEdit* Memo(QWidget* pai, const char* nome, const char* campo) {
    auto* m = new QPlainTextEdit(pai);
    m->setObjectName(QLatin1String(nome));
    m->setReadOnly(true);
    m->setAccessibleName(QLatin1String(campo));
    m->setMaximumHeight(70);
    return m;
}

// A memo with its field's name as caption.
QWidget* MemoRotulado(QWidget* pai, QPlainTextEdit* memo) {
    // Takes the caption from the memo's accessible name, so Memo must have set it before. The memo
    // moves from its first parent into this box and is then owned by it.
    auto* w = new QWidget(pai);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    auto* r = new QLabel(memo->accessibleName(), w);
    r->setBuddy(memo);
    memo->setParent(w);
    l->addWidget(r);
    l->addWidget(memo);
    return w;
}

// Releases the grid's pooled query, whatever happens after.
struct LiberaAoSair {
    // Grids that may hold a query, and a step to run before they are released. Declared as a local
    // before the window opens, it works on every way out, also when an exception passes.
    std::vector<ui::DBGrid*> grades;
    std::function<void()> antes;
    ~LiberaAoSair() {
        // Runs first, while the queries still exist, so the memos are cut off from their grids
        // before the rows go away. An empty function is skipped.
        if (antes) antes();
        for (ui::DBGrid* g : grades)
            if (g->dataSource()) Dm().LiberaGrade(g);
    }
};

}  // namespace

// ============================================================ construction

TFrConsultas3::TFrConsultas3(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrConsultas3"));
    setWindowTitle(QStringLiteral("Brevanton2 - consultas"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    auto* raiz = new QVBoxLayout(this);
    PageControl1 = NovasPaginas(this, "PageControl1");
    raiz->addWidget(PageControl1, 1);
    ConstroiConsulta();
    ConstroiRemetentes();
    TabSheet3 = NovaPagina(PageControl1, "TabSheet3", QStringLiteral("TabSheet3"));
    Rotinasgerais::EscondeAbas(PageControl1);
    Rotinasgerais::EscondeAbas(PageControlTab1);
    Rotinasgerais::EscondeAbas(PageControlTab2);
    StatusBar1 = BarraStatus(this, painelServidor_, painelBanco_);
    raiz->addWidget(StatusBar1);
    PageControl1->setActivePage(TabSheet1);
    // Held as a function so that the way of showing the window can be replaced. Its result is the
    // dialog code that Responde and SelecionaRemetenteOutraUf decide on.
    MostraModal = [this] {
        setWindowState(windowState() | Qt::WindowMaximized);
        return exec();
    };
    AbreNotaEnt = [](int codigo) { ExecutaEditaNotaEnt(codigo); };
}

TFrConsultas3::~TFrConsultas3() {
    // Clears the global pointer only if it points to this window, so a later Consultas3 does not
    // find a destroyed one and a second instance does not wipe the pointer to the first.
    if (FrConsultas3 == this) FrConsultas3 = nullptr;
}

// Three parts: the NCM structure on top, the MVA pages in the middle and the items of the searched
// group below. The lower part stays visible while the middle one changes between the MVAs and the
// sub-items.
void TFrConsultas3::ConstroiConsulta() {
    TabSheet1 = NovaPagina(PageControl1, "TabSheet1", QStringLiteral("MVA pelo NCM"));
    auto* l = new QVBoxLayout(TabSheet1);
    auto* divisor = new QSplitter(Qt::Vertical, TabSheet1);
    l->addWidget(divisor, 1);

    // The structure of the NCM consulted.
    auto* topo = new QGroupBox(QStringLiteral(" NCM pesquisado"), divisor);
    auto* lt = new QVBoxLayout(topo);
    Memo1 = new QPlainTextEdit(topo);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    lt->addWidget(Memo1);

    PageControlTab1 = NovasPaginas(divisor, "PageControlTab1");
    TabSheet1_1 = NovaPagina(PageControlTab1, "TabSheet1_1", QStringLiteral("Localiza MVA pelo NCM e Data"));
    {
        auto* l1 = new QVBoxLayout(TabSheet1_1);
        l1->addWidget(Titulo(TabSheet1_1, QStringLiteral("Localiza MVA pelo NCM e Data")));
        auto* linha = new QHBoxLayout;
        Label5 = new QLabel(TabSheet1_1);
        Label5->setObjectName(QStringLiteral("Label5"));
        Label6 = new QLabel(TabSheet1_1);
        Label6->setObjectName(QStringLiteral("Label6"));
        auto* r5 = new QLabel(QStringLiteral("NCM:"), TabSheet1_1);
        r5->setBuddy(Label5);
        auto* r6 = new QLabel(QStringLiteral("DATA:"), TabSheet1_1);
        r6->setBuddy(Label6);
        BitBtn1 = Botao(TabSheet1_1, "BitBtn1", QStringLiteral("&Retorna"));
        Button3 = Botao(TabSheet1_1, "Button3", QStringLiteral("&Sem Codigo Mva"));
        Button4 = Botao(TabSheet1_1, "Button4", QStringLiteral("Atividades da Empresa"));
        auto* marcas = new QGroupBox(QStringLiteral(" NÃO ANTECIPAR "), TabSheet1_1);
        auto* lm = new QHBoxLayout(marcas);
        Button5 = Botao(marcas, "Button5", QStringLiteral("Desmarca"));
        Button6 = Botao(marcas, "Button6", QStringLiteral("Marca"));
        lm->addWidget(Button5);
        lm->addWidget(Button6);
        for (QWidget* w : std::initializer_list<QWidget*>{BitBtn1, r5, Label5, r6, Label6, Button3, Button4, marcas})
            linha->addWidget(w);
        linha->addStretch(1);
        l1->addLayout(linha);
        auto* mvas = new QGroupBox(QStringLiteral("    MVAs do NCM acima "), TabSheet1_1);
        auto* lg = new QHBoxLayout(mvas);
        DBGrid1 = Grade(mvas, "DBGrid1");
        lg->addWidget(DBGrid1, 3);
        auto* memos = new QVBoxLayout;
        // The last argument is a field name of the grid's query, not a mere label: LigaMemo uses
        // it to read the value, so it must match a column of the grid the memo is tied to.
        DBMemo1 = Memo(mvas, "DBMemo1", "SUB_GRUPO");
        DBMemo2 = Memo(mvas, "DBMemo2", "ITEM");
        memos->addWidget(MemoRotulado(mvas, DBMemo1));
        memos->addWidget(MemoRotulado(mvas, DBMemo2));
        lg->addLayout(memos, 1);
        l1->addWidget(mvas, 1);
    }
    TabSheet1_2 = NovaPagina(PageControlTab1, "TabSheet1_2", QStringLiteral("Consulta Sub-itens do Item Selecionado"));
    {
        auto* l2 = new QVBoxLayout(TabSheet1_2);
        l2->addWidget(Titulo(TabSheet1_2, QStringLiteral("Consulta Sub-itens do Item Selecionado")));
        BitBtn2 = Botao(TabSheet1_2, "BitBtn2", QStringLiteral("&Retorna"));
        l2->addWidget(BitBtn2, 0, Qt::AlignLeft);
        auto* lg = new QHBoxLayout;
        DBGrid2 = Grade(TabSheet1_2, "DBGrid2");
        lg->addWidget(DBGrid2, 3);
        auto* memos = new QVBoxLayout;
        DBMemo3 = Memo(TabSheet1_2, "DBMemo3", "GRUPO");
        DBMemo4 = Memo(TabSheet1_2, "DBMemo4", "SUB_GRUPO");
        DBMemo5 = Memo(TabSheet1_2, "DBMemo5", "ITEM");
        for (QPlainTextEdit* m : {DBMemo3, DBMemo4, DBMemo5}) memos->addWidget(MemoRotulado(TabSheet1_2, m));
        lg->addLayout(memos, 1);
        l2->addLayout(lg, 1);
    }

    auto* produtos = new QGroupBox(QStringLiteral("   PRODUTOS pesquisados (detalhes do agrupamento NCM) "), divisor);
    auto* lp = new QVBoxLayout(produtos);
    auto* botoes = new QHBoxLayout;
    Button7 = Botao(produtos, "Button7", QStringLiteral("Ver nota"));
    Button8 = Botao(produtos, "Button8", QStringLiteral("Cadastros MVA Aplicação"));
    Button9 = Botao(produtos, "Button9", QStringLiteral("Cadastros MVA EMPRESA"));
    for (QPushButton* b : {Button7, Button8, Button9}) botoes->addWidget(b);
    botoes->addStretch(1);
    lp->addLayout(botoes);
    DBGrid3 = Grade(produtos, "DBGrid3");
    lp->addWidget(DBGrid3, 1);

    // The application's and the company's MVA registers (the MVA picked is
    // not used).
    AoClicar(this, Button9, [] { SelecionaMvaItem(); });
    AoClicar(this, Button8, [] { FrCadastrosApl2Janela().SelecionaMva(); });
    // The current company's activities; the choice is not used.
    AoClicar(this, Button4, [] { SelecionaAtividadeEmpresa(servico.Empresa.codigo); });
    AoClicar(this, BitBtn1, [this] { BitBtn1Click(); });
    AoClicar(this, BitBtn2, [this] { BitBtn2Click(); });
    AoClicar(this, Button3, [this] { Button3Click(); });
    AoClicar(this, Button5, [this] { Button5Click(); });
    AoClicar(this, Button6, [this] { Button6Click(); });
    AoClicar(this, Button7, [this] { Button7Click(); });
    // Opening the sub-items runs a query, so the slot goes through Protege, which keeps an
    // exception from leaving a Qt signal.
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { janela::Protege([this] { DBGrid1DblClick(); }); });
    connect(DBGrid2, &QAbstractItemView::doubleClicked, this, [this] { DBGrid2DblClick(); });
    // The memos follow the current row of their grid.
    for (ui::DBGrid* g : {DBGrid1, DBGrid2})
        connect(g->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this, g] {
            // All five memos are checked on every row change and only those tied to this grid by
            // LigaMemo are refreshed. An untied memo has a null property, which equals neither
            // grid, so it keeps its empty text.
            for (QPlainTextEdit* m : {DBMemo1, DBMemo2, DBMemo3, DBMemo4, DBMemo5})
                if (m->property("grade").value<QObject*>() == g)
                    m->setPlainText(text::TextoParaJanela(Campo(g, m->accessibleName().toLatin1().constData())));
        });
}

void TFrConsultas3::ConstroiRemetentes() {
    TabSheet2 = NovaPagina(PageControl1, "TabSheet2", QStringLiteral("Remetentes"));
    auto* l = new QVBoxLayout(TabSheet2);
    PageControlTab2 = NovasPaginas(TabSheet2, "PageControlTab2");
    l->addWidget(PageControlTab2, 1);

    TabSheet2_1 = NovaPagina(PageControlTab2, "TabSheet2_1", QStringLiteral("REMETENTES DE OUTROS ESTADOS"));
    auto* l1 = new QVBoxLayout(TabSheet2_1);
    l1->addWidget(Titulo(TabSheet2_1, QStringLiteral("REMETENTES DE OUTROS ESTADOS")));
    auto* linha = new QHBoxLayout;
    BitBtn3 = Botao(TabSheet2_1, "BitBtn3", QStringLiteral("&Retorna"));
    linha->addWidget(BitBtn3);
    auto* filtro = new QGroupBox(QStringLiteral(" Filtro "), TabSheet2_1);
    filtro->setObjectName(QStringLiteral("RadioGroup1"));
    auto* lf = new QGridLayout(filtro);
    RadioGroup1 = new QButtonGroup(this);
    const QStringList itens{QStringLiteral("SEM FILROS"), QStringLiteral("Com IE ST Ostrena 1"),
                            QStringLiteral("Com IE ST Ostrena 2"), QStringLiteral("SEM IE-ST Ostrena 1"),
                            QStringLiteral("SEM IE-ST Ostrena 2")};
    // Two columns, filled down the first one first; none chosen at start.
    const int porColuna = (int(itens.size()) + 1) / 2;
    // With five choices and three per column, numbers 0, 1 and 2 fill the first column, 3 and 4
    // the top of the second. The number is also the button's id, which is handed to the query as
    // the filter, so the order of the texts carries meaning and must not be changed alone.
    for (int i = 0; i < itens.size(); ++i) {
        auto* r = new QRadioButton(itens[i], filtro);
        r->setObjectName(QStringLiteral("RadioGroup1_%1").arg(i));
        RadioGroup1->addButton(r, i);
        lf->addWidget(r, i % porColuna, i / porColuna);
    }
    linha->addWidget(filtro);
    Button1 = Botao(TabSheet2_1, "Button1", QStringLiteral("Exporta Planilha"));
    Button2 = Botao(TabSheet2_1, "Button2", QStringLiteral("Ver Detalhes"));
    linha->addWidget(Button1);
    linha->addWidget(Button2);
    linha->addStretch(1);
    l1->addLayout(linha);
    DBGrid4 = Grade(TabSheet2_1, "DBGrid4");
    l1->addWidget(DBGrid4, 1);

    TabSheet2_2 = NovaPagina(PageControlTab2, "TabSheet2_2", QStringLiteral("DETALHES DE REMETENTE DE OUTRO ESTADO"));
    auto* l2 = new QVBoxLayout(TabSheet2_2);
    l2->addWidget(Titulo(TabSheet2_2, QStringLiteral("DETALHES DE REMETENTE DE OUTRO ESTADO")));
    auto* linha2 = new QHBoxLayout;
    BitBtn4 = Botao(TabSheet2_2, "BitBtn4", QStringLiteral("&Retorna"));
    linha2->addWidget(BitBtn4);
    auto* dados = new QGroupBox(QStringLiteral(" DADOS DO REMETENTE "), TabSheet2_2);
    auto* ld = new QVBoxLayout(dados);
    // The object names count from 1 while the array counts from 0; AbreDetalheRemetente writes
    // name, CNPJ, registration and state into these four in that order.
    for (int i = 0; i < 4; ++i) {
        LabelRemetente[i] = new QLabel(dados);
        LabelRemetente[i]->setObjectName(QStringLiteral("LabelRemetente%1").arg(i + 1));
        ld->addWidget(LabelRemetente[i]);
    }
    linha2->addWidget(dados, 1);
    l2->addLayout(linha2);
    DBGrid5 = Grade(TabSheet2_2, "DBGrid5");
    l2->addWidget(DBGrid5, 1);

    AoClicar(this, BitBtn3, [this] { BitBtn3Click(); });
    AoClicar(this, BitBtn4, [this] { BitBtn4Click(); });
    AoClicar(this, Button1, [this] { Button1Click(); });
    AoClicar(this, Button2, [this] { Button2Click(); });
    // idClicked comes from a click of the user and not from a change made in code, so setting a
    // choice by program does not reload the list.
    connect(RadioGroup1, &QButtonGroup::idClicked, this, [this] { janela::Protege([this] { RadioGroup1Click(); }); });
    connect(DBGrid4, &QAbstractItemView::doubleClicked, this, [this] { DBGrid4DblClick(); });
}

// The window is reused from one call to the next, so the title and the status are refreshed at
// each showing and replace the title given in the constructor.
void TFrConsultas3::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    setWindowTitle(servico.TextoServico());
    MostraStatus(painelServidor_, painelBanco_);
}

// ====================================================================== memos

void TFrConsultas3::LigaMemo(QPlainTextEdit* memo, ui::DBGrid* grade) {
    // Ties the memo to a grid and shows the current row at once, since the row-change signal comes
    // only at the next move. A null grid unties it and empties the text. Call it after the grid is
    // filled, or the memo shows what was there before.
    memo->setProperty("grade", QVariant::fromValue<QObject*>(grade));
    memo->setPlainText(
        text::TextoParaJanela(grade ? Campo(grade, memo->accessibleName().toLatin1().constData()) : QString()));
}

void TFrConsultas3::DesligaMemos() {
    for (QPlainTextEdit* m : {DBMemo1, DBMemo2, DBMemo3, DBMemo4, DBMemo5}) LigaMemo(m, nullptr);
}

// ============================================================ fill operations

void TFrConsultas3::MostraMvasDoNcm(const QString& ordem, const std::function<void()>& produtos) {
    Carrega(DBGrid1, kLarguraMva, [&] { return Dm().LocalizaMvaPeloNcm(ncmConsultado_, dataRef_, ordem); });
    Label5->setText(text::TextoParaJanela(ncmConsultado_));
    Label6->setText(text::TextoParaJanela(dataRef_));
    LigaMemo(DBMemo1, DBGrid1);
    LigaMemo(DBMemo2, DBGrid1);
    // Runs before the pages are switched, so if the items' query throws, the active page has not
    // changed yet.
    produtos();
    PageControl1->setActivePage(TabSheet1);
    PageControlTab1->setActivePage(TabSheet1_1);
}

void TFrConsultas3::AbreMvasDoNcm(const QString& ordem) {
    MostraMvasDoNcm(ordem, [this] {
        // A filter of spaces counts as empty. With a list the items are those named in it,
        // otherwise those that match the group's NCM, CST, CFOP and year.
        if (assoc_.FILTRO_IN.trimmed().isEmpty())
            AbreProdutosAgrupamento(QString());
        else
            AbreProdutosFiltro(QString());
    });
}

// The same choice as in AbreMvasDoNcm, but taken from novo_, whose list is in ListaItens. The two
// records are kept apart, so each path must read only the one its entry has filled.
void TFrConsultas3::AbreMvasDoNcmNovo(const QString& ordem) {
    MostraMvasDoNcm(ordem, [this] {
        if (novo_.ListaItens.trimmed().isEmpty())
            AbreProdutosAgrupamentoNovo(QString());
        else
            AbreProdutosFiltroNovo(QString());
    });
}

void TFrConsultas3::ProdutosDoGrupo(const QString& ncm, const QString& cst, const QString& cfop, const QString& ano,
                                    const QString& ordem) {
    // A group without a CST is asked for with the word NULL instead of an empty text; a CST of 060
    // is passed on as it is. The other parts of the key get no such change.
    const QString c = cst.isEmpty() ? QStringLiteral("NULL") : cst;
    Carrega(DBGrid3, kLarguraProdutos,
            [&] { return Dm().AudDetalheNcmEnt(servico.Estab.CODIGO, ncm, ordem, c, cfop, ano); });
}

// Shares DBGrid3 with ProdutosDoGrupo, so whichever of the two ran last decides the items shown.
void TFrConsultas3::ProdutosDaLista(const QString& lista, const QString& ordem) {
    Carrega(DBGrid3, kLarguraProdutos, [&] { return Dm().AudItensAgrDetFiltroIn(servico.Estab.CODIGO, lista, ordem); });
}

void TFrConsultas3::AbreProdutosAgrupamento(const QString& ordem) {
    ProdutosDoGrupo(assoc_.NCM, assoc_.CST, assoc_.CFOP, assoc_.ANO, ordem);
}

void TFrConsultas3::AbreProdutosAgrupamentoNovo(const QString& ordem) {
    ProdutosDoGrupo(novo_.NCM, novo_.CST, novo_.CFOP, novo_.ANO, ordem);
}

void TFrConsultas3::AbreProdutosFiltro(const QString& ordem) { ProdutosDaLista(assoc_.FILTRO_IN, ordem); }

void TFrConsultas3::AbreProdutosFiltroNovo(const QString& ordem) { ProdutosDaLista(novo_.ListaItens, ordem); }

void TFrConsultas3::AbreSubitensDoItem(const QString& ordem) {
    // The item is read from the MVA list before the sub-items are loaded, so the list must be on
    // the row wanted.
    const QString item = Campo(DBGrid1, "CODITEM");
    Carrega(DBGrid2, kLarguraMva, [&] { return Dm().CsMvaTodos(item, ordem); });
    // These memos follow the sub-items grid, while DBMemo1 and DBMemo2 stay tied to the list of
    // MVAs behind this page.
    LigaMemo(DBMemo3, DBGrid2);
    LigaMemo(DBMemo4, DBGrid2);
    LigaMemo(DBMemo5, DBGrid2);
    PageControl1->setActivePage(TabSheet1);
    PageControlTab1->setActivePage(TabSheet1_2);
}

// Gives -1 when no choice is marked, which is the state at the start, and otherwise 0 to 4.
int TFrConsultas3::FiltroRemetentes() const { return RadioGroup1->checkedId(); }

void TFrConsultas3::AbreRemetentesOutrasUfs(const QString& ordem) {
    const int filtro = FiltroRemetentes();
    // The filter is read at each load, so a reload takes up the choice just made without any
    // further step.
    Carrega(DBGrid4, kLarguraProdutos, [&] { return Dm().CsRemetOutrasUfs(filtro, ordem); });
    PageControl1->setActivePage(TabSheet2);
    PageControlTab2->setActivePage(TabSheet2_1);
}

void TFrConsultas3::RecarregaRemetentesOutrasUfs(const QString& ordem) {
    // Nothing is loaded for a list that was never opened.
    if (!DBGrid4->dataSource()) return;
    const int coluna = DBGrid4->SelectedIndex();
    // The remitter and the column are noted before the reload, because the fill replaces the rows
    // and the current position with them.
    const QString remetente = Campo(DBGrid4, "REMETENTE");
    AbreRemetentesOutrasUfs(ordem);
    // Back on the same remitter when it is still listed.
    if (!remetente.isEmpty()) DBGrid4->DataSet()->Locate(QStringLiteral("REMETENTE"), remetente);
    // Set after the row search, so the cursor ends in the same column and the keyboard goes back
    // to the grid.
    DBGrid4->setSelectedIndex(coluna);
    DBGrid4->setFocus();
}

void TFrConsultas3::AbreDetalheRemetente(const QString& ordem) {
    const QString remetente = Campo(DBGrid4, "REMETENTE");
    // All the header values come from the same current row as the remitter code, so the labels and
    // the detail rows describe one remitter. The outer page is not set here: the list it starts
    // from is already on TabSheet2.
    const QString nome = Campo(DBGrid4, "NOME"), cnpj = Campo(DBGrid4, "CNPJ"), uf = Campo(DBGrid4, "END_UF"),
                  ie = Campo(DBGrid4, "INSCRICAO");
    Carrega(DBGrid5, kLarguraProdutos, [&] { return Dm().CsRemetOutrasUfs_Det(remetente, ordem); });
    LabelRemetente[0]->setText(text::TextoParaJanela(QStringLiteral("NOME: ") + nome));
    LabelRemetente[1]->setText(text::TextoParaJanela(QStringLiteral("CNPJ: ") + cnpj));
    LabelRemetente[2]->setText(text::TextoParaJanela(QStringLiteral("INSCRIÇÃO: ") + ie));
    LabelRemetente[3]->setText(text::TextoParaJanela(QStringLiteral("UF: ") + uf));
    PageControlTab2->setActivePage(TabSheet2_2);
}

// ================================================================== handlers

void TFrConsultas3::BitBtn1Click() {
    // Unties the memos before the window closes. The rejected code matches none of the cases in
    // Responde, so the caller gets an empty answer.
    LigaMemo(DBMemo1, nullptr);
    LigaMemo(DBMemo2, nullptr);
    done(QDialog::Rejected);
}

void TFrConsultas3::DBGrid1DblClick() { AbreSubitensDoItem(QString()); }

void TFrConsultas3::BitBtn2Click() {
    LigaMemo(DBMemo3, nullptr);
    LigaMemo(DBMemo4, nullptr);
    LigaMemo(DBMemo5, nullptr);
    // Comes after the memos are untied, so none of them still refers to the grid when its query is
    // released. Going back also drops the sub-items, so an item has to be opened again before one
    // can be chosen.
    Dm().LiberaGrade(DBGrid2);
    PageControlTab1->setActivePage(TabSheet1_1);
}

void TFrConsultas3::Button7Click() {
    // An empty or non-numeric field turns into 0, which opens nothing. The second test covers a
    // function member that holds no function, since calling an empty one would throw.
    const int nota = Campo(DBGrid3, "CODIGONOTA").toInt();
    if (nota > 0 && AbreNotaEnt) AbreNotaEnt(nota);
}

void TFrConsultas3::BitBtn4Click() {
    Dm().LiberaGrade(DBGrid5);
    PageControlTab2->setActivePage(TabSheet2_1);
}

void TFrConsultas3::Button1Click() {
    // The dialog belongs to the shared data module, so filter, folder and name are set again at
    // each use and nothing remains from another export.
    ui::FileDialog& dlg = Dm().SaveDialog1;
    dlg.Filter = QStringLiteral("arquivos CSV (*.CSV);;todos os arquivos (*.*)");
    dlg.InitialDir = Rotinasgerais::PastaExportaExcel();
    dlg.FileName = QStringLiteral("RemetentesOutrasUfs.CSV");
    if (!dlg.Execute()) return;
    if (!DBGrid4->dataSource()) throw Rotinasgerais::Erro(QStringLiteral("nenhuma consulta aberta para exportar"));
    Rotinasgerais::ExportaCsvSemAspas(dlg.FileName, *DBGrid4->DataSet(), true);
}

// =================================================================== entries

void TFrConsultas3::MostraEstrutura(const QString& ncm) {
    // The NCM tables are reached through a module of their own, which may not have been set up;
    // the test turns a null pointer into a message.
    if (!dmarquivosapl) throw Rotinasgerais::Erro(QStringLiteral("módulo de consultas da aplicação não atribuído"));
    const TInfNcm inf = dmarquivosapl->ObtemNcmCompleto(ncm);
    Memo1->clear();
    QStringList linhas;
    // The lines are shown only when the NCM is found and its structure could be described. In any
    // other case the memo names the NCM searched, so it never keeps the structure of an earlier
    // one.
    if (inf.Localizado() && inf.DescreveEstrutura(linhas))
        Memo1->setPlainText(text::TextoParaJanela(linhas));
    else
        Memo1->setPlainText(text::TextoParaJanela(QStringLiteral("NCM ") + ncm +
                                                  QStringLiteral(" não localizado nas tabelas da estrutura NCM")));
}

// Shows the window and turns its closing code into the answer: a chosen sub-item, no code, mark,
// unmark, or nothing. The flag novo tells the two lookups apart. A cancelled window returns r as
// constructed, so a caller has to test Ok before using it.
TInfMva TFrConsultas3::Responde(bool novo) {
    TInfMva r;
    // Created before the window is shown and destroyed after the answer is formed, so the current
    // row of DBGrid2 can still be read below.
    LiberaAoSair fim{{DBGrid1, DBGrid2}, [this] { DesligaMemos(); }};
    const int resultado = MostraModal();
    if (resultado == QDialog::Accepted) {
        // Without a sub-item row the answer stays empty.
        r = Dm().Aud_PegaDadosMvaSubItem(Campo(DBGrid2, "CODIGO"));
        // Only the older lookup resets the mark of a sub-item found; the newer one passes on what
        // the data module returned.
        if (!novo && r.Ok()) r.MarcaAntecipar = 0;
    } else if (resultado == kSemCodigoMva) {
        // Having no code is a decision too, so ok is set by hand; without it the answer would look
        // like a cancelled window. The two mark answers do the same.
        r.SemCodMva = 1;
        r.ok = true;
    } else if (resultado == kDesmarca) {
        // The value works the opposite way to the button: "Desmarca" of the group NÃO ANTECIPAR
        // answers 1 and "Marca" answers 0.
        r.MarcaAntecipar = 1;
        r.ok = true;
    } else if (resultado == kMarca) {
        r.MarcaAntecipar = 0;
        r.ok = true;
    }
    return r;
}

// The three members are set first because the fills read them and not the parameters. The grids
// and the NCM structure are ready before Responde shows the window, and an error while filling
// means it is not shown at all.
TInfMva TFrConsultas3::SelecionaMvaPeloNcm(const QString& dataRef, TTabAssocNcmMva assoc) {
    assoc_ = assoc;
    ncmConsultado_ = assoc_.NCM;
    dataRef_ = dataRef;
    AbreMvasDoNcm(QString());
    MostraEstrutura(ncmConsultado_);
    return Responde(false);
}

TInfMva TFrConsultas3::SelecionaMvaPeloNcmNovo(const QString& dataRef, TNovoAssocNcmMva assoc) {
    // The same order as the older entry, with the group kept in novo_ and the flag true, so the
    // products and the mark follow the newer rules.
    novo_ = assoc;
    ncmConsultado_ = novo_.NCM;
    dataRef_ = dataRef;
    AbreMvasDoNcmNovo(QString());
    MostraEstrutura(ncmConsultado_);
    return Responde(true);
}

// Returns the code of the remitter on the current row, or 0 when the window was cancelled or the
// row has no numeric code.
int TFrConsultas3::SelecionaRemetenteOutraUf() {
    AbreRemetentesOutrasUfs(QString());
    int r = 0;
    LiberaAoSair fim{{DBGrid4, DBGrid5}, {}};
    // The code is copied into r while the grid still has its rows; they are released only when the
    // function ends. DBGrid5 may never have been filled, and the guard passes over a grid without
    // a source.
    if (MostraModal() == QDialog::Accepted) r = Campo(DBGrid4, "REMETENTE").toInt();
    return r;
}
