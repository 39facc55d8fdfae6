/*
 * Runs a modal window of pages over the unified database, in which MVA codes are given to entry
 * items one by one or by NCM group. Execute opens the database, shows the menu page and, however
 * the window ends, releases the grids and closes the database. The three attribution views share
 * one pattern: an Exibe method remembers the order, releases the grid, binds a new query and shows
 * the page, and its Atualiza partner wraps that in Reabre to keep the cursor. EscolheMva fills a
 * view's code box, and Atribui writes the code to the selected rows and refreshes the view. The
 * note and company pages serve two views and remember in a number which one to go back to.
 */
#include "calc/anticipation/TFrAntecipUnif.h"

#include "records/Geralbrevanton.h"
#include "common/RotuloCaminho.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "queries/TFrConsultaApl.h"
#include "common/TFrInicialControles.h"
#include "calc/anticipation/TFrAntecipUnifComum.h"
#include "common/QueryPool.h"
#include "db/query/Tdmarquivosapl.h"
#include "db/unified/Tdmdbunif.h"
#include "records/Classe_tinfempestab_2.h"
#include "records/Tdmdbemp_2.h"
#include "registers/TFrCadastrosApl2.h"
#include "text/ValueText.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "common/JanelaSobDemanda.h"
#include "registers/TFrCadNcm.h"
#include "text/ItensNaJanela.h"
#include "text/TextoNaJanela.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

// The destructor sets this back to null when it points to the instance being destroyed.
TFrAntecipUnif* FrAntecipUnif = nullptr;

using antecipunif::Apl;
using antecipunif::Campo;
using antecipunif::LinhaAtual;
using antecipunif::Protege;
using antecipunif::Unif;
using inicial::Botao;
using inicial::Indisponivel;
using inicial::Titulo;

namespace {

// Largest column width, in pixels, passed to Liga for the grids of this window.
constexpr int kLimiteVisoes = 200;
// Added to the combo by Button3Click and compared in AnoEscolhido to tell this entry from a year,
// so both have to use the same text.
const QString kTodosAnos = QStringLiteral("TODOS OS ANOS");

// Gives an empty name when nothing is bound or the column is out of range. The title-click
// handlers take an empty name as nothing to do, so such a click leaves the list alone.
QString CampoDaColuna(ui::DBGrid* grade, int coluna) {
    if (!grade->dataSource() || coluna < 0 || coluna >= grade->ColumnCount()) return QString();
    return grade->Column(coluna).FieldName();
}

QLabel* Cabecalho(QWidget* pagina, QVBoxLayout* layout, const QString& texto) {
    QLabel* t = Titulo(pagina, texto);
    layout->addWidget(t);
    return t;
}

// The three attribution grids ask for multiple selection, since Atribui works on the selected
// rows. The note, return and origin grids take a single row.
ui::DBGrid* Grade(QWidget* pagina, const char* nome, bool multi) {
    auto* g = new ui::DBGrid(pagina);
    g->setObjectName(QLatin1String(nome));
    g->setMultiSelect(multi);
    return g;
}

// The closing stretch keeps the controls together at the left instead of spreading them over the
// width of the page.
QHBoxLayout* Linha(QVBoxLayout* layout, std::initializer_list<QWidget*> controles, bool estica = true) {
    auto* l = new QHBoxLayout;
    for (QWidget* w : controles) l->addWidget(w);
    if (estica) l->addStretch(1);
    layout->addLayout(l);
    return l;
}

// " TOTAIS " with its two captioned values.
QGroupBox* Totais(QWidget* pagina, const char* nome, QLabel*& quantidade, QLabel*& total) {
    // The two value labels are created here and handed back through the reference parameters, so
    // that Totaliza can fill them after each query.
    auto* box = new QGroupBox(QStringLiteral(" TOTAIS "), pagina);
    box->setObjectName(QLatin1String(nome));
    auto* l = new QHBoxLayout(box);
    auto* rq = new QLabel(QStringLiteral("Quant.:"), box);
    quantidade = new QLabel(box);
    auto* rt = new QLabel(QStringLiteral("Total Prods:"), box);
    total = new QLabel(box);
    rq->setBuddy(quantidade);
    rt->setBuddy(total);
    for (QWidget* w : {static_cast<QWidget*>(rq), static_cast<QWidget*>(quantidade), static_cast<QWidget*>(rt),
                       static_cast<QWidget*>(total)})
        l->addWidget(w);
    l->addStretch(1);
    return box;
}

}  // namespace

// ============================================================== construction

TFrAntecipUnif::TFrAntecipUnif(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrAntecipUnif"));
    setWindowTitle(QStringLiteral("Antecipações - Método Unificado"));
    // With CustomizeWindowHint the title bar has just what is listed: a title and a close button,
    // with no minimise or maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* raiz = new QVBoxLayout(this);
    PageControl1 = new ui::PageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    raiz->addWidget(PageControl1, 1);
    // The page control has to exist before these calls, because each of them adds its pages to it.
    ConstroiMenu();
    ConstroiVisoes();
    ConstroiNotaEmpresa();
    ConstroiDevolucaoOrigens();
    // With the tabs hidden, the user moves between pages through the buttons, and the return
    // buttons can release the grid of the page being left.
    PageControl1->setTabsVisible(false);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    PainelServidor = new QLabel(StatusBar1);
    // The database's path: elided in the middle, whole in the tooltip.
    PainelCaminho = new RotuloCaminho(StatusBar1);
    StatusBar1->addWidget(PainelServidor);
    StatusBar1->addWidget(PainelCaminho, 1);
    raiz->addWidget(StatusBar1);
    PageControl1->setActivePage(TabSheet1);
    // Kept as a replaceable function, so that Execute can be run with another way of showing the
    // window. This one maximises before entering the modal loop.
    MostraModal = [this] {
        setWindowState(windowState() | Qt::WindowMaximized);
        return exec();
    };
}

TFrAntecipUnif::~TFrAntecipUnif() {
    // The test keeps the destruction of one instance from wiping a pointer that already names
    // another.
    if (FrAntecipUnif == this) FrAntecipUnif = nullptr;
}

void TFrAntecipUnif::ConstroiMenu() {
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    PageControl1->addPage(TabSheet1, QStringLiteral("Menu"));
    auto* l = new QVBoxLayout(TabSheet1);
    // Each entry holds the address of the member that will receive the button, so the loop can
    // create the button and store it in one step.
    struct Item {
        QPushButton** botao;
        const char* nome;
        const char* legenda;
        void (TFrAntecipUnif::*acao)();
    };
    const Item itens[] = {
        {&Button1, "Button1", "Define Operações de Antecipação", &TFrAntecipUnif::Button1Click},
        {&Button2, "Button2", "Atribui MVA por grupo de NCM ítens entradas - Tabela", &TFrAntecipUnif::Button2Click},
        {&Button3, "Button3", "Atribui MVA por grupo de NCM ítens entradas - Consulta", &TFrAntecipUnif::Button3Click},
        {&Button4, "Button4", "Cadastro de MVAs", &TFrAntecipUnif::Button4Click},
        {&Button5, "Button5", "Cadastro de NCMs", nullptr},
        {&Button6, "Button6", "Devolve Registros para Origens", &TFrAntecipUnif::Button6Click},
        {&Button7, "Button7", "Ver Bancos de Dados Origens", &TFrAntecipUnif::Button7Click},
    };
    for (const Item& i : itens) {
        *i.botao = Botao(TabSheet1, QLatin1String(i.nome), QString::fromUtf8(i.legenda));
        l->addWidget(*i.botao);
        // The NCM tables are not part of the program yet.
        if (!i.acao) {
            // Button5 has no action in the table because it gets its own connection after the
            // loop. Another entry without an action would be handed to Indisponivel.
            if (i.botao != &Button5) Indisponivel(*i.botao);
            continue;
        }
        // The action is copied because i refers to a local array, which is gone by the time the
        // button is clicked.
        const auto acao = i.acao;
        connect(*i.botao, &QPushButton::clicked, this, [this, acao] { Protege([this, acao] { (this->*acao)(); }); });
    }
    // The unified NCM table or the NCM tree of the application.
    connect(Button5, &QPushButton::clicked, this, [] {
        Protege([] {
            // Yes opens the single table through SelecionaNcm. No opens the register through
            // Execute, and the structure is shown only when an NCM was found there.
            if (Rotinasgerais::Pergunta(QStringLiteral("tabela única"))) {
                JanelaSobDemanda(FrCadNcm).SelecionaNcm();
                return;
            }
            const TInfNcm ncm = JanelaSobDemanda(FrCadNcm).Execute();
            if (ncm.Localizado()) ncm.ExibeEstrutura();
        });
    });
    l->addStretch(1);
    BitBtn1 = Botao(TabSheet1, QStringLiteral("BitBtn1"), QStringLiteral("&Retornar"));
    l->addWidget(BitBtn1, 0, Qt::AlignLeft);
    // Calls the base method directly. On the menu page RetornarDaPagina finds no button, so the
    // overridden reject would end the same way.
    connect(BitBtn1, &QPushButton::clicked, this, [this] { QDialog::reject(); });
}

// Builds the same attribution box for the three views. The caller supplies seven label names and
// four buttons, in the order of the legends: pick, assign, no MVA, annul. EscolheMva later writes
// to the seven labels by position.
QGroupBox* TFrAntecipUnif::ConstroiCaixa(QWidget* pagina, QVBoxLayout* layout, const char* box, const char* edit,
                                         std::array<QLabel*, 7>& linhas, const QStringList& nomesLinhas,
                                         std::array<QPushButton**, 4> botoes, std::array<const char*, 4> nomesBotoes) {
    auto* g = new QGroupBox(QStringLiteral(" ATRIBUI COD.MVA "), pagina);
    g->setObjectName(QLatin1String(box));
    auto* h = new QHBoxLayout(g);
    auto* esq = new QVBoxLayout;
    auto* rotulo = new QLabel(QStringLiteral("Cód. MVA:"), g);
    auto* e = new QLineEdit(g);
    e->setObjectName(QLatin1String(edit));
    rotulo->setBuddy(e);
    const char* legendas[] = {"<<<", "Atribui", "Sem MVA", "Anula MVA"};
    // Button i takes legend i, so a change of order in a caller's list would put the wrong legend
    // on a button without any error.
    for (int i = 0; i < 4; ++i) *botoes[i] = Botao(g, QLatin1String(nomesBotoes[i]), QLatin1String(legendas[i]));
    auto* linhaEdit = new QHBoxLayout;
    linhaEdit->addWidget(rotulo);
    linhaEdit->addWidget(e);
    linhaEdit->addWidget(*botoes[0]);
    esq->addLayout(linhaEdit);
    auto* linhaBotoes = new QHBoxLayout;
    for (int i = 1; i < 4; ++i) linhaBotoes->addWidget(*botoes[i]);
    esq->addLayout(linhaBotoes);
    h->addLayout(esq);
    auto* dir = new QVBoxLayout;
    for (int i = 0; i < 7; ++i) {
        linhas[size_t(i)] = new QLabel(g);
        linhas[size_t(i)]->setObjectName(nomesLinhas.at(i));
        // The first six rows have a fixed width so that long descriptions do not stretch the box.
        // The seventh, which receives the list of NCMs, may use the space that is left.
        if (i < 6) linhas[size_t(i)]->setFixedWidth(520);
        dir->addWidget(linhas[size_t(i)]);
    }
    h->addLayout(dir, 1);
    layout->addWidget(g);
    return g;
}

void TFrAntecipUnif::ConstroiVisoes() {
    // Builds seven consecutive object names: ("Label", 8, "x") gives Label8x to Label14x. View 3
    // starts at 8 as well but ends in "a", which keeps the names of the two views apart.
    auto nomes = [](const char* prefixo, int primeiro, const char* sufixo) {
        QStringList r;
        for (int i = 0; i < 7; ++i)
            r << QLatin1String(prefixo) + QString::number(primeiro + i) + QLatin1String(sufixo);
        return r;
    };
    // Binds a button to a method of this window, with the call run inside Protege. The method
    // pointer is captured by value because the connection outlives this function.
    auto liga = [this](QPushButton* b, void (TFrAntecipUnif::*acao)()) {
        connect(b, &QPushButton::clicked, this, [this, acao] { Protege([this, acao] { (this->*acao)(); }); });
    };

    // View 1: every unified item.
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addPage(TabSheet2, QStringLiteral("Ítens"));
    auto* l2 = new QVBoxLayout(TabSheet2);
    QLabel* titulo2 = Cabecalho(TabSheet2, l2, QStringLiteral("Entradas - ÍtensProd. Unificados - Todos"));
    GroupBox4 = ConstroiCaixa(TabSheet2, l2, "GroupBox4", "Edit4", LinhasItens, nomes("Label", 8, "x"),
                              {&Button27, &Button28, &Button29, &Button30},
                              {"Button27", "Button28", "Button29", "Button30"});
    // The edit was created inside ConstroiCaixa and is looked up by its object name. The name here
    // and the one passed above must match, or the pointer would be null.
    Edit4 = GroupBox4->findChild<QLineEdit*>(QStringLiteral("Edit4"));
    DBGrid1 = Grade(TabSheet2, "DBGrid1", true);
    titulo2->setBuddy(DBGrid1);
    l2->addWidget(DBGrid1, 1);
    Button8 = Botao(TabSheet2, QStringLiteral("Button8"), QStringLiteral("Ver Nota Fiscal"));
    Button9 = Botao(TabSheet2, QStringLiteral("Button9"), QStringLiteral("Ver Empresa"));
    BitBtn2 = Botao(TabSheet2, QStringLiteral("BitBtn2"), QStringLiteral("&Retornar"));
    Linha(l2, {Button8, Button9, BitBtn2});
    liga(Button27, &TFrAntecipUnif::Button27Click);
    liga(Button28, &TFrAntecipUnif::Button28Click);
    liga(Button29, &TFrAntecipUnif::Button29Click);
    liga(Button30, &TFrAntecipUnif::Button30Click);
    liga(Button8, &TFrAntecipUnif::Button8Click);
    liga(Button9, &TFrAntecipUnif::Button9Click);
    liga(BitBtn2, &TFrAntecipUnif::BitBtn2Click);
    // A click on a column title queries the list again, ordered by that column's field.
    connect(DBGrid1, &ui::DBGrid::titleClicked, this,
            [this](int c) { Protege([this, c] { DBGrid1TitleClick(c); }); });

    // View 2: the groups.
    TabSheet3 = new QWidget;
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    PageControl1->addPage(TabSheet3, QStringLiteral("Grupos"));
    auto* l3 = new QVBoxLayout(TabSheet3);
    QLabel* titulo3 = Cabecalho(TabSheet3, l3, QStringLiteral("Grupos de NCM Ítens Unificados - Usando Consulta"));
    l3->addWidget(new QLabel(QStringLiteral("Duplo clique na linha abaixo para ver detalhes do registro"), TabSheet3));
    auto* rotuloAno = new QLabel(QStringLiteral("Ano:"), TabSheet3);
    // Left empty here; Button3Click fills it with the years each time the view is opened from the
    // menu.
    ComboBox1 = new QComboBox(TabSheet3);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setMinimumWidth(160);
    rotuloAno->setBuddy(ComboBox1);
    Linha(l3, {rotuloAno, ComboBox1});
    GroupBox6 = ConstroiCaixa(TabSheet3, l3, "GroupBox6", "Edit3", LinhasGrupos, nomes("Label", 28, ""),
                              {&Button23, &Button24, &Button25, &Button26},
                              {"Button23", "Button24", "Button25", "Button26"});
    Edit3 = GroupBox6->findChild<QLineEdit*>(QStringLiteral("Edit3"));
    DBGrid5 = Grade(TabSheet3, "DBGrid5", true);
    titulo3->setBuddy(DBGrid5);
    l3->addWidget(DBGrid5, 1);
    Button10 = Botao(TabSheet3, QStringLiteral("Button10"), QStringLiteral("Consulta NCMs do MVA"));
    Button11 = Botao(TabSheet3, QStringLiteral("Button11"), QStringLiteral("Consulta MVA"));
    Button12 = Botao(TabSheet3, QStringLiteral("Button12"), QStringLiteral("Consulta NCM"));
    Button13 = Botao(TabSheet3, QStringLiteral("Button13"), QStringLiteral("Cadastro NCM Estrut."));
    Button14 = Botao(TabSheet3, QStringLiteral("Button14"), QStringLiteral("Cadastro NCM Unific."));
    BitBtn3 = Botao(TabSheet3, QStringLiteral("BitBtn3"), QStringLiteral("&Retornar"));
    Linha(l3, {Button10, Button11, Button12, Button13, Button14, BitBtn3});
    liga(Button23, &TFrAntecipUnif::Button23Click);
    liga(Button24, &TFrAntecipUnif::Button24Click);
    liga(Button25, &TFrAntecipUnif::Button25Click);
    liga(Button26, &TFrAntecipUnif::Button26Click);
    liga(Button11, &TFrAntecipUnif::Button11Click);
    liga(BitBtn3, &TFrAntecipUnif::BitBtn3Click);
    connect(DBGrid5, &ui::DBGrid::titleClicked, this,
            [this](int c) { Protege([this, c] { DBGrid5TitleClick(c); }); });
    connect(DBGrid5, &QAbstractItemView::doubleClicked, this, [this] { Protege([this] { DBGrid5DblClick(); }); });
    // Qt emits this signal for changes made by the program as well as by the user, which is why
    // Button3Click blocks it while it fills the combo.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { Protege([this] { ComboBox1Change(); }); });

    // View 3: the items of one group.
    TabSheet4 = new QWidget;
    TabSheet4->setObjectName(QStringLiteral("TabSheet4"));
    PageControl1->addPage(TabSheet4, QStringLiteral("Ítens do Grupo"));
    auto* l4 = new QVBoxLayout(TabSheet4);
    QLabel* titulo4 = Cabecalho(TabSheet4, l4, QStringLiteral("Ítens Unificados - Usando Consulta - Detalhamento do Grupo"));
    GroupBox8 = ConstroiCaixa(TabSheet4, l4, "GroupBox8", "Edit5", LinhasItensGrupo, nomes("Label", 8, "a"),
                              {&Button32, &Button33, &Button34, &Button35},
                              {"Button32", "Button33", "Button34", "Button35"});
    Edit5 = GroupBox8->findChild<QLineEdit*>(QStringLiteral("Edit5"));
    // Totals of the group's items; ExibeItensDoGrupo recomputes them with each query.
    l4->addWidget(Totais(TabSheet4, "GroupBox9", LabelQuantGrupo, LabelTotalGrupo));
    DBGrid6 = Grade(TabSheet4, "DBGrid6", true);
    titulo4->setBuddy(DBGrid6);
    l4->addWidget(DBGrid6, 1);
    Button15 = Botao(TabSheet4, QStringLiteral("Button15"), QStringLiteral("Consulta NCMs do MVA"));
    Button16 = Botao(TabSheet4, QStringLiteral("Button16"), QStringLiteral("Consulta MVA"));
    Button17 = Botao(TabSheet4, QStringLiteral("Button17"), QStringLiteral("Consulta NCM"));
    Button18 = Botao(TabSheet4, QStringLiteral("Button18"), QStringLiteral("Ver Nota Fiscal"));
    Button19 = Botao(TabSheet4, QStringLiteral("Button19"), QStringLiteral("Ver Empresa"));
    BitBtn4 = Botao(TabSheet4, QStringLiteral("BitBtn4"), QStringLiteral("&Retornar"));
    Linha(l4, {Button15, Button16, Button17, Button18, Button19, BitBtn4});
    liga(Button32, &TFrAntecipUnif::Button32Click);
    liga(Button33, &TFrAntecipUnif::Button33Click);
    liga(Button34, &TFrAntecipUnif::Button34Click);
    liga(Button35, &TFrAntecipUnif::Button35Click);
    liga(Button16, &TFrAntecipUnif::Button16Click);
    liga(Button18, &TFrAntecipUnif::Button18Click);
    liga(Button19, &TFrAntecipUnif::Button19Click);
    liga(BitBtn4, &TFrAntecipUnif::BitBtn4Click);

    // The row's NCM described level by level from the flat NCM table.
    const auto consultaNcm = [this](QPushButton* b, ui::DBGrid* grade) {
        // The grid pointer is captured by value and its row is read at the moment of the click.
        // With no current row, or with a text that is no NCM code, nothing happens.
        connect(b, &QPushButton::clicked, this, [grade] {
            Protege([grade] {
                if (!LinhaAtual(grade)) return;
                TInfNcmCodigo c(Campo(grade, "NCM"));
                if (!c.Ok()) return;
                Apl().InfNcmTabUnica(c);
                c.MostraDados();
            });
        });
    };
    consultaNcm(Button12, DBGrid5);
    consultaNcm(Button17, DBGrid6);
    // The MVA items whose NCM begins with the row's, its trailing zeros
    // dropped, after a question; the picked code is not used.
    const auto ncmsDoMva = [this](QPushButton* b, ui::DBGrid* grade) {
        connect(b, &QPushButton::clicked, this, [grade] {
            Protege([grade] {
                const QString ncm = Campo(grade, "NCM");
                if (ncm.isEmpty()) return;
                // Dropping the zeros turns the code into a prefix: 87089900 becomes 870899, which
                // also finds items registered at that shorter level. A row without NCM was already
                // left out above.
                const QString prefixo = Geralbrevanton::RetiraCaractereFinal(ncm, QLatin1Char('0'));
                if (Rotinasgerais::Pergunta(QStringLiteral("localica NCM ") + prefixo +
                                            QStringLiteral(" na tabela de NCMs dos Ítens de MVAs")))
                    FrConsultaAplJanela().SelecionaItemMvaPorNcm(prefixo);
            });
        });
    };
    ncmsDoMva(Button10, DBGrid5);
    ncmsDoMva(Button15, DBGrid6);
    // The NCM register window, as a register (results not used).
    connect(Button13, &QPushButton::clicked, this, [] { Protege([] { JanelaSobDemanda(FrCadNcm).Execute(); }); });
    connect(Button14, &QPushButton::clicked, this, [] { Protege([] { JanelaSobDemanda(FrCadNcm).SelecionaNcm(); }); });
}

// Builds the two pages that show the note and the company behind an item. Both are reached from
// the list of all items and from the items of a group, so their return buttons depend on the
// number stored when the page was shown.
void TFrAntecipUnif::ConstroiNotaEmpresa() {
    // Note page.
    TabSheet5 = new QWidget;
    TabSheet5->setObjectName(QStringLiteral("TabSheet5"));
    PageControl1->addPage(TabSheet5, QStringLiteral("Nota Fiscal"));
    auto* l5 = new QVBoxLayout(TabSheet5);
    QLabel* titulo5 = Cabecalho(TabSheet5, l5, QStringLiteral("Determinada Nota Fiscal de Determinada Empresa"));
    DBGrid8 = Grade(TabSheet5, "DBGrid8", false);
    titulo5->setBuddy(DBGrid8);
    // The upper grid holds the note itself, so it is kept low and leaves the height to the items
    // below.
    DBGrid8->setMaximumHeight(90);
    l5->addWidget(DBGrid8);
    l5->addWidget(Totais(TabSheet5, "GroupBox10", LabelQuantNota, LabelTotalNota));
    DBGrid7 = Grade(TabSheet5, "DBGrid7", false);
    auto* rotulo7 = new QLabel(QStringLiteral("Ítens da nota"), TabSheet5);
    rotulo7->setBuddy(DBGrid7);
    l5->addWidget(rotulo7);
    l5->addWidget(DBGrid7, 1);
    BitBtn12 = Botao(TabSheet5, QStringLiteral("BitBtn12"), QStringLiteral("&Retornar"));
    l5->addWidget(BitBtn12, 0, Qt::AlignLeft);
    connect(BitBtn12, &QPushButton::clicked, this, [this] { Protege([this] { BitBtn12Click(); }); });

    // Company page, with its two visible tabs.
    TabSheet6 = new QWidget;
    TabSheet6->setObjectName(QStringLiteral("TabSheet6"));
    PageControl1->addPage(TabSheet6, QStringLiteral("Empresa"));
    auto* l6 = new QVBoxLayout(TabSheet6);
    Cabecalho(TabSheet6, l6, QStringLiteral("Exibe Dados Empresa/Estab/Exerc"));
    PageControl2 = new ui::PageControl(TabSheet6);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    TabSheet6_1 = new QWidget;
    TabSheet6_1->setObjectName(QStringLiteral("TabSheet6_1"));
    TabSheet6_2 = new QWidget;
    TabSheet6_2->setObjectName(QStringLiteral("TabSheet6_2"));
    PageControl2->addPage(TabSheet6_1, QStringLiteral("     TEXTO         "));
    PageControl2->addPage(TabSheet6_2, QStringLiteral("       GRADE         "));
    Memo1 = new QPlainTextEdit(TabSheet6_1);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    // Without wrapping, each line of the description stays on one line, and long ones are reached
    // with the horizontal bar.
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    (new QVBoxLayout(TabSheet6_1))->addWidget(Memo1);
    StringGrid1 = new QTableWidget(TabSheet6_2);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    (new QVBoxLayout(TabSheet6_2))->addWidget(StringGrid1);
    l6->addWidget(PageControl2, 1);
    BitBtn13 = Botao(TabSheet6, QStringLiteral("BitBtn13"), QStringLiteral("&Retornar"));
    l6->addWidget(BitBtn13, 0, Qt::AlignLeft);
    connect(BitBtn13, &QPushButton::clicked, this, [this] { Protege([this] { BitBtn13Click(); }); });
}

// Builds the page that returns codes to the origins and the page that lists the origin databases.
// Neither grid allows multiple selection, as the buttons here do not act on a set of marked rows.
void TFrAntecipUnif::ConstroiDevolucaoOrigens() {
    // Return page.
    TabSheet7 = new QWidget;
    TabSheet7->setObjectName(QStringLiteral("TabSheet7"));
    PageControl1->addPage(TabSheet7, QStringLiteral("Devolve"));
    auto* l7 = new QVBoxLayout(TabSheet7);
    Cabecalho(TabSheet7, l7, QStringLiteral("DEVOLVE REGISTROS PARA AS ORIGENS"));
    auto* caixa = new QGroupBox(QStringLiteral(" Atualiza Registros Origens "), TabSheet7);
    caixa->setObjectName(QStringLiteral("GroupBox11"));
    auto* lc = new QHBoxLayout(caixa);
    auto* radio = new QGroupBox(QStringLiteral("Opção"), caixa);
    radio->setObjectName(QStringLiteral("RadioGroup1"));
    auto* lr = new QVBoxLayout(radio);
    RadioApagaTodos = new QRadioButton(QStringLiteral("Apaga todos"), radio);
    RadioSoNulos = new QRadioButton(QStringLiteral("Só os nulos"), radio);
    RadioNulosZerados = new QRadioButton(QStringLiteral("Os nulos e zerados"), radio);
    RadioApagaTodos->setObjectName(QStringLiteral("RadioApagaTodos"));
    RadioSoNulos->setObjectName(QStringLiteral("RadioSoNulos"));
    RadioNulosZerados->setObjectName(QStringLiteral("RadioNulosZerados"));
    // Radio buttons with the same parent exclude one another in Qt, so the group box is what ties
    // the three options together.
    for (QRadioButton* r : {RadioApagaTodos, RadioSoNulos, RadioNulosZerados}) lr->addWidget(r);
    // One option is checked from the start, and a click cannot uncheck it without choosing
    // another, so an option is in force whenever the button is pressed.
    RadioApagaTodos->setChecked(true);
    lc->addWidget(radio);
    Button36 = Botao(caixa, QStringLiteral("Button36"), QStringLiteral("Atualiza Registros Origens"));
    lc->addWidget(Button36);
    Button37 = Botao(caixa, QStringLiteral("Button37"), QStringLiteral("Ver Empresa 1"));
    Button38 = Botao(caixa, QStringLiteral("Button38"), QStringLiteral("Ver Empresa 2"));
    lc->addWidget(Button37);
    lc->addWidget(Button38);
    lc->addStretch(1);
    l7->addWidget(caixa);
    LabelOrigem = new QLabel(TabSheet7);
    LabelOrigem->setObjectName(QStringLiteral("LabelOrigem"));
    l7->addWidget(LabelOrigem);
    auto* rotulo9 = new QLabel(QStringLiteral("Consulta de Ítens Unificados"), TabSheet7);
    l7->addWidget(rotulo9);
    DBGrid9 = Grade(TabSheet7, "DBGrid9", false);
    rotulo9->setBuddy(DBGrid9);
    l7->addWidget(DBGrid9, 1);
    BitBtn14 = Botao(TabSheet7, QStringLiteral("BitBtn14"), QStringLiteral("&Retornar"));
    l7->addWidget(BitBtn14, 0, Qt::AlignLeft);

    // Origins page.
    TabSheet8 = new QWidget;
    TabSheet8->setObjectName(QStringLiteral("TabSheet8"));
    PageControl1->addPage(TabSheet8, QStringLiteral("Origens"));
    auto* l8 = new QVBoxLayout(TabSheet8);
    QLabel* titulo8 = Cabecalho(TabSheet8, l8, QStringLiteral("Consulta Bancos de Dados de Origens"));
    DBGrid10 = Grade(TabSheet8, "DBGrid10", false);
    titulo8->setBuddy(DBGrid10);
    l8->addWidget(DBGrid10, 1);
    Button39 = Botao(TabSheet8, QStringLiteral("Button39"), QStringLiteral("Ver Empresa 1"));
    Button40 = Botao(TabSheet8, QStringLiteral("Button40"), QStringLiteral("Ver Empresa 2"));
    BitBtn15 = Botao(TabSheet8, QStringLiteral("BitBtn15"), QStringLiteral("&Retornar"));
    Linha(l8, {Button39, Button40, BitBtn15});

    const std::pair<QPushButton*, void (TFrAntecipUnif::*)()> ligacoes[] = {
        {Button36, &TFrAntecipUnif::Button36Click}, {Button37, &TFrAntecipUnif::Button37Click},
        {Button38, &TFrAntecipUnif::Button38Click}, {BitBtn14, &TFrAntecipUnif::BitBtn14Click},
        {Button39, &TFrAntecipUnif::Button39Click}, {Button40, &TFrAntecipUnif::Button40Click},
        {BitBtn15, &TFrAntecipUnif::BitBtn15Click},
    };
    for (const auto& ligacao : ligacoes) {
        // Copied for the lambda, since the array of pairs ends with this function.
        const auto acao = ligacao.second;
        connect(ligacao.first, &QPushButton::clicked, this, [this, acao] { Protege([this, acao] { (this->*acao)(); }); });
    }
}

// ================================================================== entry

int TFrAntecipUnif::Execute() {
    // When the database does not open, the caller gets Rejected and no window is shown.
    if (!Unif().AbreBancoDeDados()) return QDialog::Rejected;
    // The window may have been used before, so it is put back on the menu page.
    PageControl1->setActivePage(TabSheet1);
    PainelServidor->setText(text::TextoParaJanela(Unif().Servidor()));
    PainelCaminho->setText(text::TextoParaJanela(Unif().CaminhoBancoDeDados()));
    int resultado = QDialog::Rejected;
    try {
        resultado = MostraModal();
    } catch (...) {
        // The same release and closing as on the normal path, done before the exception goes on,
        // so that a failure does not leave the database open. A new grid bound to this database
        // has to be added to both lists.
        for (ui::DBGrid* g : {DBGrid1, DBGrid5, DBGrid6, DBGrid7, DBGrid8, DBGrid9, DBGrid10}) Unif().LiberaGrade(g);
        Unif().FechaBancoDeDados();
        throw;
    }
    // The grids' queries close with the database.
    for (ui::DBGrid* g : {DBGrid1, DBGrid5, DBGrid6, DBGrid7, DBGrid8, DBGrid9, DBGrid10}) Unif().LiberaGrade(g);
    // Runs after the grids were released; in the opposite order they would still be bound to
    // queries of a closed database.
    Unif().FechaBancoDeDados();
    return resultado;
}

// Finds the return button of the page on show. The menu page is not in the table, so it gives
// null, and reject then closes the window. A new page needs an entry here, or Escape on it would
// end the whole dialog instead of going back.
QPushButton* TFrAntecipUnif::RetornarDaPagina() const {
    const std::pair<QWidget*, QPushButton*> paginas[] = {
        {TabSheet2, BitBtn2},  {TabSheet3, BitBtn3},  {TabSheet4, BitBtn4},  {TabSheet5, BitBtn12},
        {TabSheet6, BitBtn13}, {TabSheet7, BitBtn14}, {TabSheet8, BitBtn15},
    };
    for (const auto& [pagina, botao] : paginas)
        if (PageControl1->ActivePage() == pagina) return botao;
    return nullptr;
}

void TFrAntecipUnif::reject() {
    // QDialog calls reject for Escape and for the close button of the title bar. Clicking the
    // page's own return button makes both go back one step, with the same release of grids: from
    // the items of a group to the groups, and from there to the menu.
    if (QPushButton* b = RetornarDaPagina())
        b->click();
    else
        QDialog::reject();
}

// ============================================================= page mechanics

void TFrAntecipUnif::Mostra(QWidget* pagina) { PageControl1->setActivePage(pagina); }

// The source is bound first, because the widths to be limited are those of the columns it brings.
void TFrAntecipUnif::Liga(ui::DBGrid* grade, ui::DataSource* ds, int limite) {
    grade->setDataSource(ds);
    Rotinasgerais::LimitaLarguraColsDBGrid(grade, limite);
}

// Runs a new query and puts the cursor back by row number, not by key. From row 12, a new result
// with 9 rows ends on row 9, the smaller of the two. If there was no current row, the number is 0
// and the cursor stays where the query left it.
void TFrAntecipUnif::Reabre(ui::DBGrid* grade, const std::function<void()>& abre) {
    // Row and column are read before abre runs, because abre releases the grid's query and this
    // pointer must not be used after that.
    const fb::Query* antes = LinhaAtual(grade);
    const int linha = antes ? antes->RecNo() : 0;
    const int coluna = grade->SelectedIndex();
    abre();
    // The same row number, or the last row when the new result is shorter.
    if (fb::Query* q = LinhaAtual(grade); q && linha > 0) q->setRecNo(std::min(linha, q->RecordCount()));
    grade->setSelectedIndex(coluna);
}

// Counts the rows and adds up VALORPRODUTO by walking the whole query, so the cursor position is
// lost. Within a refresh this does no harm, as Reabre sets the row after the callback that calls
// this. Without an active query both labels show zero.
void TFrAntecipUnif::Totaliza(ui::DBGrid* grade, QLabel* quantidade, QLabel* total) {
    int n = 0;
    double soma = 0;
    if (fb::Query* q = grade->dataSource() ? grade->DataSet() : nullptr; q && q->Active()) {
        for (q->First(); !q->Eof(); q->Next()) {
            ++n;
            soma += q->FieldByName(QStringLiteral("VALORPRODUTO")).AsFloat();
        }
        // The walk ends past the last row; going back to the first leaves the grid on a valid row.
        q->First();
    }
    quantidade->setText(Rotinasgerais::Str(n));
    total->setText(Rotinasgerais::FormataValor(soma));
}

// ================================================================== views

void TFrAntecipUnif::ExibeItensUnificados(const QString& ordem) {
    // Kept so that the refresh after an attribution uses the same order. The parameter may be this
    // very member, as when Atribui passes OrdemItens, and then the assignment changes nothing.
    OrdemItens = ordem;
    // The old query is released before the next one is requested and bound, and the page is shown
    // last, when its grid is ready.
    Unif().LiberaGrade(DBGrid1);
    Liga(DBGrid1, Unif().CsItensEntProd(ordem), kLimiteVisoes);
    Mostra(TabSheet2);
}

void TFrAntecipUnif::AtualizaItensUnificados(const QString& ordem) {
    Reabre(DBGrid1, [&] { ExibeItensUnificados(ordem); });
}

QString TFrAntecipUnif::AnoEscolhido() const {
    const int i = ComboBox1->currentIndex();
    return i > 0 && ComboBox1->currentText() != kTodosAnos ? ComboBox1->currentText() : QString();
}

void TFrAntecipUnif::ExibeGruposNcm(const QString& ordem) {
    OrdemGrupos = ordem;
    Unif().LiberaGrade(DBGrid5);
    // The year is read from the combo at each query, so a refresh keeps the year chosen on the
    // page.
    Liga(DBGrid5, Unif().CsAgrupItensProdNcmAtrib(AnoEscolhido(), ordem), kLimiteVisoes);
    Mostra(TabSheet3);
}

void TFrAntecipUnif::AtualizaGruposNcm(const QString& ordem) {
    Reabre(DBGrid5, [&] { ExibeGruposNcm(ordem); });
}

void TFrAntecipUnif::ExibeItensDoGrupo(const QString& ordem) {
    OrdemItensGrupo = ordem;
    // The group is the current row of DBGrid5, which has to stay bound while its items are on
    // show. That is why BitBtn4Click releases DBGrid6 alone.
    fb::Query* grupo = LinhaAtual(DBGrid5);
    // Without a current group the method stops before it touches DBGrid6 or changes the page.
    if (!grupo) return;
    Unif().LiberaGrade(DBGrid6);
    Liga(DBGrid6, Unif().CsItensProdPorGrupoNcm(*grupo, ordem), kLimiteVisoes);
    Totaliza(DBGrid6, LabelQuantGrupo, LabelTotalGrupo);
    Mostra(TabSheet4);
}

void TFrAntecipUnif::AtualizaItensDoGrupo(const QString& ordem) {
    // ExibeItensDoGrupo reads the group again from DBGrid5, so the refresh shows the same group as
    // long as the cursor there has not moved.
    Reabre(DBGrid6, [&] { ExibeItensDoGrupo(ordem); });
}

// Code and descriptions are emptied together, so that the labels do not go on describing an MVA
// whose code is no longer in the box.
void TFrAntecipUnif::LimpaCaixa(QLineEdit* edit, std::array<QLabel*, 7>& linhas) {
    edit->clear();
    for (QLabel* l : linhas) l->clear();
}

void TFrAntecipUnif::LimpaAtribuiItens() { LimpaCaixa(Edit4, LinhasItens); }
void TFrAntecipUnif::LimpaAtribuiGrupos() { LimpaCaixa(Edit3, LinhasGrupos); }
void TFrAntecipUnif::LimpaAtribuiItensGrupo() { LimpaCaixa(Edit5, LinhasItensGrupo); }

// Menu.

void TFrAntecipUnif::Button1Click() {
    // The box is emptied on entry from the menu and not in the refresh, so a code stays in place
    // and can be given to several selections in turn.
    LimpaAtribuiItens();
    ExibeItensUnificados(QString());
}

void TFrAntecipUnif::Button2Click() {
    // This entry opens no page; it sends the user to the menu option that works by query.
    ui::ShowMessage(QStringLiteral("use a opção \"Atribui MVA por grupo de NCM ítens entradas - Consulta\""));
}

void TFrAntecipUnif::Button3Click() {
    LimpaAtribuiGrupos();
    QStringList anos;
    Apl().AudPreenchePeriodosAnos(anos);
    {
        // Clearing, filling and positioning the combo would each set off ComboBox1Change and query
        // the groups. The blocker ends with this block, and the call after it runs the query once.
        const QSignalBlocker bloqueio(ComboBox1);
        ComboBox1->clear();
        ComboBox1->addItem(QStringLiteral("SELECIONE O ANO"));
        ComboBox1->addItems(text::ItensParaJanela(anos));
        ComboBox1->addItem(text::TextoParaJanela(kTodosAnos));
        ComboBox1->setCurrentIndex(0);
    }
    // The order of the last visit is kept, while the year goes back to the prompt, that is, to an
    // empty year.
    ExibeGruposNcm(OrdemGrupos);
}

void TFrAntecipUnif::Button6Click() { ExibeRegistrosOrigem(QString()); }
void TFrAntecipUnif::Button7Click() { ExibeBancosOrigem(QString()); }

// View 1.

void TFrAntecipUnif::DBGrid1TitleClick(int coluna) {
    const QString campo = CampoDaColuna(DBGrid1, coluna);
    if (!campo.isEmpty()) AtualizaItensUnificados(campo);
}

void TFrAntecipUnif::Button8Click() {
    // The note is identified by its code together with the code of its origin database. The 2
    // tells BitBtn12Click to go back to the list of all items; view 3 passes 1.
    ExibeNotaFiscal(Campo(DBGrid1, "CODIGONOTA"), Campo(DBGrid1, "COD_BD_ORIGEM"), 2);
}

void TFrAntecipUnif::Button9Click() {
    ExibeEmpresa(Campo(DBGrid1, "CODIGONOTA"), Campo(DBGrid1, "COD_BD_ORIGEM"), 2);
}

void TFrAntecipUnif::BitBtn2Click() {
    // The pointer is tested here, so going back to the menu also works when the module does not
    // exist.
    if (dmdbunif) dmdbunif->LiberaGrade(DBGrid1);
    Mostra(TabSheet1);
}

// View 2.

void TFrAntecipUnif::ComboBox1Change() { ExibeGruposNcm(OrdemGrupos); }

void TFrAntecipUnif::DBGrid5TitleClick(int coluna) {
    const QString campo = CampoDaColuna(DBGrid5, coluna);
    if (!campo.isEmpty()) AtualizaGruposNcm(campo);
}

void TFrAntecipUnif::DBGrid5DblClick() {
    LimpaAtribuiItensGrupo();
    // Cleared on entering a group, set by Atribui when items of the group are written, and read by
    // BitBtn4Click to decide whether the groups have to be queried again.
    GrupoAlterado = false;
    ExibeItensDoGrupo(QString());
}

void TFrAntecipUnif::ConsultaMva(ui::DBGrid* grade) {
    // ObtemDadosMva has already told the user when the code means no MVA, so a result that is not
    // ok is dropped without a second message.
    const TInfMva mva = ObtemDadosMva(Campo(grade, "COD_MVA"));
    if (mva.ok) mva.MostraDados();
}

void TFrAntecipUnif::Button11Click() { ConsultaMva(DBGrid5); }

void TFrAntecipUnif::BitBtn3Click() {
    if (dmdbunif) dmdbunif->LiberaGrade(DBGrid5);
    Mostra(TabSheet1);
}

TInfMva TFrAntecipUnif::ObtemDadosMva(const QString& codigo) {
    // Compared as texts, as the codes always were: any positive code sorts
    // after "0".
    if (codigo.compare(QStringLiteral("0")) > 0) return Apl().ObtemDadosMvaApl(codigo);
    ui::ShowMessage(
        QStringLiteral("código de MVA significa inexistência de MVA para este registro. código atribuido: (") + codigo +
        QLatin1Char(')'));
    // An empty record whose ok flag the caller tests before showing anything.
    return TInfMva();
}

// View 3.

void TFrAntecipUnif::Button16Click() { ConsultaMva(DBGrid6); }

void TFrAntecipUnif::Button18Click() {
    ExibeNotaFiscal(Campo(DBGrid6, "CODIGONOTA"), Campo(DBGrid6, "COD_BD_ORIGEM"), 1);
}

void TFrAntecipUnif::Button19Click() {
    ExibeEmpresa(Campo(DBGrid6, "CODIGONOTA"), Campo(DBGrid6, "COD_BD_ORIGEM"), 1);
}

void TFrAntecipUnif::BitBtn4Click() {
    if (dmdbunif) dmdbunif->LiberaGrade(DBGrid6);
    // DBGrid5 was not released when the group was opened, so the groups reappear with the cursor
    // in place. They are queried again only after a change, since new codes can alter the group
    // rows.
    Mostra(TabSheet3);
    if (GrupoAlterado) AtualizaGruposNcm(OrdemGrupos);
}

// ============================================================ note and company

void TFrAntecipUnif::ExibeNotaFiscal(const QString& codigoNota, const QString& codBdOrigem, int volta) {
    // The return number is stored before the queries, so BitBtn12Click has a valid one as soon as
    // the page appears.
    VoltaExibeNotaFiscal = volta;
    Unif().LiberaGrade(DBGrid8);
    Liga(DBGrid8, Unif().CsDeterminadaNotaFiscal(codigoNota, codBdOrigem), kLimiteVisoes);
    // The items share the key of the note, and their totals are computed in the same call, before
    // the page is shown.
    ExibeItensNotaFiscal(codigoNota, codBdOrigem, QString());
    Mostra(TabSheet5);
}

void TFrAntecipUnif::ExibeItensNotaFiscal(const QString& codigoNota, const QString& codBdOrigem,
                                          const QString& ordem) {
    Unif().LiberaGrade(DBGrid7);
    Liga(DBGrid7, Unif().CsItensNotaFiscal(codigoNota, codBdOrigem, ordem), kLimiteVisoes);
    Totaliza(DBGrid7, LabelQuantNota, LabelTotalNota);
}

void TFrAntecipUnif::ExibeEmpresa(const QString& codigoNota, const QString& codBdOrigem, int volta) {
    // The unified database gives the establishment code for the note, and the application database
    // then gives the data of that establishment. The text tab and the grid tab are both filled
    // from this one record.
    const QString codEstab = Unif().ObtemCodigoEstab(codigoNota, codBdOrigem);
    const TInfEstab_2 estab = Apl().ObtemDadosEmpEstab_2(codEstab);
    QStringList linhas;
    estab.Descreve(linhas);
    Memo1->setPlainText(text::TextoParaJanela(linhas));
    estab.MostraGrade(StringGrid1);
    // Stored after the lookups, so that a failure in one of them leaves both the page on show and
    // the former return number unchanged.
    VoltaExibeEmpresa = volta;
    Mostra(TabSheet6);
}

void TFrAntecipUnif::BitBtn12Click() {
    // Both grids of the note page are released, but not the one of the view underneath, which is
    // still bound and on its row when the user gets back.
    if (dmdbunif) {
        dmdbunif->LiberaGrade(DBGrid7);
        dmdbunif->LiberaGrade(DBGrid8);
    }
    switch (VoltaExibeNotaFiscal) {
        case 1: Mostra(TabSheet4); break;
        case 2: Mostra(TabSheet2); break;
        // Reached when the number is neither 1 nor 2. The error names the value, so a new caller
        // of ExibeNotaFiscal that passes another number needs its own case here.
        default:
            throw Rotinasgerais::Erro(
                QStringLiteral("ERRO ROTINA TFrAntecipUnif::BitBtn12Click( TObject* ): Variavel VoltaExibeNotaFiscal (") +
                QString::number(VoltaExibeNotaFiscal) + QStringLiteral(") com valor não previsto"));
    }
}

void TFrAntecipUnif::BitBtn13Click() {
    // The same numbers as for the note page: 1 for the items of a group, 2 for all items. No grid
    // is released, because this page is not bound to a query.
    switch (VoltaExibeEmpresa) {
        case 1: Mostra(TabSheet4); break;
        case 2: Mostra(TabSheet2); break;
        default:
            throw Rotinasgerais::Erro(
                QStringLiteral("ERRO ROTINA TFrAntecipUnif::BitBtn13Click(TObject * ): Variável VoltaExibeEmpresa (") +
                QString::number(VoltaExibeEmpresa) + QStringLiteral(") com conteúdo não previsto"));
    }
}

// ============================================================ attribution

void TFrAntecipUnif::Atribui(int visao, Acao acao) {
    // View 1 is all items, view 2 the groups, and any other number the items of one group.
    // EscolheMva uses the same mapping, so the two have to change together.
    ui::DBGrid* grade = visao == 1 ? DBGrid1 : visao == 2 ? DBGrid5 : DBGrid6;
    QLineEdit* edit = visao == 1 ? Edit4 : visao == 2 ? Edit3 : Edit5;
    if (acao == Acao::Atribui && edit->text().isEmpty()) {
        ui::ShowMessage(QStringLiteral("Informe um código de NCM válido"));
        return;
    }
    // Checked for all three actions, so that a write does not start without rows to apply it to.
    if (!grade->dataSource() || grade->SelectedRows().isEmpty()) {
        ui::ShowMessage(QStringLiteral("Selecione uma ou mais (CTRL+BOTÃO ESQUERDO) linhas abaixo"));
        return;
    }
    // Left unset for annulling, 0 for "Sem MVA", and the checked code for an assignment. An item
    // marked as having no MVA thus stays distinct from one with no code at all.
    antecipunif::ValorMva valor;
    if (acao == Acao::SemMva) valor = 0;
    if (acao == Acao::Atribui) {
        QString motivo;
        valor = antecipunif::CodigoMvaDigitado(Apl(), edit->text(), motivo);
        // A refused code gives its reason to the user, and nothing is written.
        if (!valor) {
            ui::ShowMessage(motivo);
            return;
        }
    }
    if (visao == 2) {
        // A group row has no single item key, so it is described by NCM, state, admitted credit
        // rate and year. All groups are copied out before the write and the refresh, since the
        // refresh releases the query they were read from.
        QList<antecipunif::GrupoNcm> grupos;
        fb::Query* q = grade->DataSet();
        for (fb::Query::Bookmark b : grade->SelectedRows()) {
            // This moves the cursor of the grid's own query, so the refresh afterwards goes back
            // to the last row visited here, not to the one the user was on.
            q->GotoBookmark(b);
            grupos << antecipunif::GrupoNcm{q->FieldByName(QStringLiteral("NCM")).AsString(),
                                            q->FieldByName(QStringLiteral("EMIT_UF")).AsString(),
                                            q->FieldByName(QStringLiteral("ALIQCRED_ADMITIDA")).AsString(),
                                            q->FieldByName(QStringLiteral("ANO")).AsString()};
        }
        antecipunif::GravaMvaGrupos(Unif(), grupos, valor);
        AtualizaGruposNcm(OrdemGrupos);
        return;
    }
    // In the two item views each row is one item, and its CODIGO is enough to name it.
    QStringList codigos;
    Rotinasfirebird::MontaFiltroLinhasGrid(grade, QStringLiteral("CODIGO"), codigos);
    antecipunif::GravaMvaItens(Unif(), codigos, valor);
    if (visao == 1) {
        AtualizaItensUnificados(OrdemItens);
    } else {
        // Lets BitBtn4Click know that the groups list no longer matches the items.
        GrupoAlterado = true;
        AtualizaItensDoGrupo(OrdemItensGrupo);
    }
}

// Picks a code for the view without writing anything; the write waits for Atribui. Rows must
// already be selected, so the register is not opened when there would be nothing to assign to.
void TFrAntecipUnif::EscolheMva(int visao) {
    ui::DBGrid* grade = visao == 1 ? DBGrid1 : visao == 2 ? DBGrid5 : DBGrid6;
    QLineEdit* edit = visao == 1 ? Edit4 : visao == 2 ? Edit3 : Edit5;
    std::array<QLabel*, 7>& linhas = visao == 1 ? LinhasItens : visao == 2 ? LinhasGrupos : LinhasItensGrupo;
    if (!grade->dataSource() || grade->SelectedRows().isEmpty()) {
        ui::ShowMessage(QStringLiteral("Selecione uma ou mais linha na grade abaixo"));
        return;
    }
    const TInfMva mva = FrCadastrosApl2Janela().SelecionaMva();
    // When no MVA was chosen, the code and the descriptions from before stay as they were.
    if (!mva.Ok()) return;
    // The code that goes to the items is that of the sub-item, the lowest level of the register
    // and the one that holds the margin shown below.
    edit->setText(QString::number(mva.SubItem.CODIGO));
    // One text for each of the seven labels made by ConstroiCaixa, in the same order. The last one
    // is the NCM list, whose label has no fixed width.
    const QString textos[7] = {
        QStringLiteral("VIGÊNCIA: ") + QString::number(mva.Vigencia.CODIGO) + QStringLiteral(" - de ") +
            mva.Vigencia.DATA_INICIO + QStringLiteral(" a ") + mva.Vigencia.DATA_FIM,
        QStringLiteral("GRUPO: ") + mva.Grupo.DESCRICAO,
        QStringLiteral("SUBGRUPO: ") + mva.SubGrupo.DESCRICAO,
        QStringLiteral("ÍTEM: ") + mva.Item.DESCRICAO,
        QStringLiteral("SUB ITEM: ") + mva.SubItem.DESCRICAO,
        QStringLiteral("ITEM DO ANEXO 1: ") + mva.Item.ITEM_ANEXO1 + QStringLiteral("       MVA: ") +
            text::FloatToStr(mva.SubItem.MVA),
        QStringLiteral("NCM´s do ÍTEM: ") + mva.Item.NCM_ANEXO1,
    };
    for (int i = 0; i < 7; ++i) linhas[size_t(i)]->setText(text::TextoParaJanela(textos[i]));
}

void TFrAntecipUnif::Button27Click() { EscolheMva(1); }
void TFrAntecipUnif::Button23Click() { EscolheMva(2); }
void TFrAntecipUnif::Button32Click() { EscolheMva(3); }

// Looks up an MVA and shows its data; no item or code box is touched.
void TFrAntecipUnif::Button4Click() {
    const TInfMva mva = FrCadastrosApl2Janela().SelecionaMva();
    if (mva.Ok()) mva.MostraDados();
}

// The first argument is the view number used in Atribui. The three actions follow the order of the
// buttons in the box: write the typed code, write 0, or take the code away.
void TFrAntecipUnif::Button28Click() { Atribui(1, Acao::Atribui); }
void TFrAntecipUnif::Button29Click() { Atribui(1, Acao::SemMva); }
void TFrAntecipUnif::Button30Click() { Atribui(1, Acao::AnulaMva); }
void TFrAntecipUnif::Button24Click() { Atribui(2, Acao::Atribui); }
void TFrAntecipUnif::Button25Click() { Atribui(2, Acao::SemMva); }
void TFrAntecipUnif::Button26Click() { Atribui(2, Acao::AnulaMva); }
void TFrAntecipUnif::Button33Click() { Atribui(3, Acao::Atribui); }
void TFrAntecipUnif::Button34Click() { Atribui(3, Acao::SemMva); }
void TFrAntecipUnif::Button35Click() { Atribui(3, Acao::AnulaMva); }
