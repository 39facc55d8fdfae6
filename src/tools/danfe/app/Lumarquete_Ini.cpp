/*
 * Builds and drives the window that leads from a company to an establishment, a fiscal year and
 * the notes recorded in that year's audit file, or straight to an XML file on disk. Each step
 * reads the current row of the grid before it, so those lists must stay open while the user moves
 * forward. Printing follows one path: clear the note set, load it, let ExigeNota stop an empty
 * one, choose a renderer, print, then show the warnings. Handlers run through Protegido, which
 * turns their exceptions into boxes.
 */
#include "tools/danfe/app/Lumarquete_Ini.h"

#include "common/RotuloCaminho.h"
#include "common/TFrMensBrevanton2.h"
#include "fb/Error.h"
#include "fb/Query.h"
#include "imports/nfe/ArquivoNotaXml.h"
#include "tools/danfe/app/DModDbApl.h"
#include "tools/danfe/app/DModDbEmp.h"
#include "tools/danfe/app/GeralLumarquete.h"
#include "tools/danfe/nfe/LmqNFeDocumento.h"
#include "tools/danfe/report/LmqNFeDANFCeFortes.h"
#include "tools/danfe/report/LmqNFeDANFeRL.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/ItensNaJanela.h"
#include "text/TextoNaJanela.h"

#include <QBuffer>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStatusBar>
#include <QVBoxLayout>

namespace lumarquete {

TFrLumarqueteIni* FrLumarqueteIni = nullptr;

namespace {

QFont fonteTitulo() {
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(21);
    f.setBold(true);
    return f;
}

// A title written twice, blue and then red a pixel to the left (and dy
// pixels lower), as the window's headings are drawn.
QWidget* tituloDuplo(const QString& texto, int dy, QWidget* pai, const QString& nome) {
    auto* caixa = new QWidget(pai);
    caixa->setObjectName(nome);
    // The two labels are placed by hand with no layout to size the box, so its size comes from the
    // metrics of the font they are drawn in. With dy 3 the box is the font height plus 7 pixels.
    const QFontMetrics m(fonteTitulo());
    caixa->setFixedHeight(m.height() + dy + 4);
    caixa->setMinimumWidth(m.horizontalAdvance(texto) + 4);
    auto* azul = new QLabel(texto, caixa);
    azul->setObjectName(nome + QStringLiteral("Azul"));
    azul->setFont(fonteTitulo());
    azul->setStyleSheet(QStringLiteral("color: blue"));
    azul->move(2, 0);
    azul->adjustSize();
    // Created after the blue label, so it is stacked above it.
    auto* vermelho = new QLabel(texto, caixa);
    vermelho->setObjectName(nome + QStringLiteral("Vermelho"));
    vermelho->setFont(fonteTitulo());
    vermelho->setStyleSheet(QStringLiteral("color: red"));
    vermelho->move(1, dy);
    vermelho->adjustSize();
    return caixa;
}

QLabel* rotulo(const QString& nome, const QString& texto, QWidget* pai, bool negrito = false) {
    auto* l = new QLabel(texto, pai);
    l->setObjectName(nome);
    if (negrito) {
        // Starts from the label's own font, so only the weight changes.
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

QPushButton* botao(const QString& nome, const QString& texto, QWidget* pai) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    b->setAutoDefault(false);
    return b;
}

ui::DBGrid* grade(const QString& nome, QWidget* pai) {
    auto* g = new ui::DBGrid(pai);
    g->setObjectName(nome);
    return g;
}

QString campoAtual(ui::DBGrid* g, const QString& campo) {
    fb::Query* q = g->DataSet();
    // No query, a closed one, no rows or an unknown column all give an empty text, so callers need
    // no tests of their own. The order counts: rows and fields are asked about only once the query
    // is known to be active.
    if (!q || !q->Active() || q->IsEmpty() || q->FieldIndex(campo) < 0) return QString();
    return q->FieldByName(campo).AsString();
}

}  // namespace

// Builds the widgets first, then the note set with its renderers, then the status bar, and
// connects the handlers last because the connections need the finished widgets. The folder given
// is kept for FormShow, which looks there for the main program.
TFrLumarqueteIni::TFrLumarqueteIni(QWidget* parent, const QString& pastaExecutavel)
    : QMainWindow(parent), pastaExecutavel_(pastaExecutavel) {
    setObjectName(QStringLiteral("FrLumarqueteIni"));
    setWindowTitle(QStringLiteral("Lumarquete - impressão de DANFEs"));
    QFont fonte(QStringLiteral("Tahoma"));
    fonte.setPixelSize(11);
    setFont(fonte);
    resize(1024, 700);

    auto* centro = new QWidget(this);
    centro->setObjectName(QStringLiteral("Centro"));
    auto* layout = new QVBoxLayout(centro);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setCentralWidget(centro);

    Panel8 = new QFrame(centro);
    Panel8->setObjectName(QStringLiteral("Panel8"));
    Panel8->setFixedHeight(41);
    auto* l8 = new QHBoxLayout(Panel8);
    l8->setContentsMargins(8, 4, 8, 4);
    l8->addWidget(tituloDuplo(QStringLiteral("Anexo ao AppBrevanton2   -   O FUTURO"), 0, Panel8, QStringLiteral("Label1")));
    l8->addStretch();
    layout->addWidget(Panel8);

    PageControl1 = new ui::PageControl(centro);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(PageControl1, 1);

    // The six pages: each a name, its headings and what sits on it.
    auto novaPagina = [this](ui::PageControl* pc, const QString& nome) {
        auto* p = new QWidget;
        p->setObjectName(nome);
        pc->addPage(p, nome);
        auto* v = new QVBoxLayout(p);
        v->setContentsMargins(8, 8, 8, 8);
        return p;
    };
    // The order of these calls gives the page numbers MostraPagina takes: 0 start, 1 companies, 2
    // establishments, 3 fiscal years, 4 audit area, 5 the spare memo. A page put in between would
    // shift every number after it.
    TabSheet1 = novaPagina(PageControl1, QStringLiteral("TabSheet1"));
    TabSheet2 = novaPagina(PageControl1, QStringLiteral("TabSheet2"));
    TabSheet3 = novaPagina(PageControl1, QStringLiteral("TabSheet3"));
    TabSheet4 = novaPagina(PageControl1, QStringLiteral("TabSheet4"));
    TabSheet5 = novaPagina(PageControl1, QStringLiteral("TabSheet5"));
    TabSheet6 = novaPagina(PageControl1, QStringLiteral("TabSheet6"));
    // The cast is valid because novaPagina gives each page a QVBoxLayout; a page with another kind
    // of layout must not be passed here.
    auto caixa = [](QWidget* p) { return static_cast<QVBoxLayout*>(p->layout()); };

    // ---- page 0: start
    caixa(TabSheet1)->addWidget(
        tituloDuplo(QStringLiteral("Imprimir DANFE importado no BREVANTON2"), 3, TabSheet1, QStringLiteral("Label2")));
    Button1 = botao(QStringLiteral("Button1"), QStringLiteral("Exibir DANFE dos XML's Importados"), TabSheet1);
    caixa(TabSheet1)->addWidget(Button1, 0, Qt::AlignLeft);
    GroupBox1 = new QGroupBox(QStringLiteral(" IMPRIMIR DANFES DIRETAMENTE DOS ARQUIVOS XML´s "), TabSheet1);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* lg = new QVBoxLayout(GroupBox1);
    RadioButton1 = new QRadioButton(QStringLiteral("Qualquer um"), GroupBox1);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    // The starting choice lets the note's own model pick the renderer in Button5Click.
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(QStringLiteral("Somente NFe (teste)"), GroupBox1);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton3 = new QRadioButton(QStringLiteral("Somente NFCe (teste)"), GroupBox1);
    RadioButton3->setObjectName(QStringLiteral("RadioButton3"));
    Button5 = botao(QStringLiteral("Button5"), QStringLiteral("EXIBIR DANFE"), GroupBox1);
    for (QWidget* w : {static_cast<QWidget*>(RadioButton1), static_cast<QWidget*>(RadioButton2),
                       static_cast<QWidget*>(RadioButton3), static_cast<QWidget*>(Button5)})
        lg->addWidget(w, 0, Qt::AlignLeft);
    caixa(TabSheet1)->addWidget(GroupBox1, 0, Qt::AlignLeft);
    // The way out of the program from its start page, as Esc is there.
    QPushButton* encerra = botao(QStringLiteral("BitBtnEncerra"), QStringLiteral("Encerra&r"), TabSheet1);
    caixa(TabSheet1)->addWidget(encerra, 0, Qt::AlignLeft);
    connect(encerra, &QPushButton::clicked, this, &QWidget::close);
    caixa(TabSheet1)->addStretch();

    // ---- pages 1 to 3: the selection road, one grid each
    struct PaginaGrade {
        QWidget* pagina;
        const char* titulo;
        const char* instrucao;
        const char* retorno;
        // Address of the window member that receives the button made in the loop; the last field
        // does the same for the grid. The connections further down use those members, so the loop
        // has to run before them.
        QPushButton** botaoRetorno;
        const char* nomeGrade;
        ui::DBGrid** grade;
    };
    const PaginaGrade estrada[] = {
        {TabSheet2, "CADASTRO DE EMPRESAS", "Duplo Clique na linha abaixo para selecionar a EMPRESA", "BitBtn7",
         &BitBtn7, "DBGrid1", &DBGrid1},
        {TabSheet3, "CADASTRO DE ESTABELECIMENTOS DA EMPRESA SELECIONADA",
         "Duplo Clique na linha abaixo para selecionar o ESTABELECIMENTO da Empresa", "BitBtn1", &BitBtn1, "DBGrid2",
         &DBGrid2},
        {TabSheet4, "CADASTRO DE EXERCÍCIOS DO ESTAELECIMENTO SELECIONADO",
         "Duplo Clique na linha abaixo para selecionar o EXERCÍCIO", "BitBtn2", &BitBtn2, "DBGrid3", &DBGrid3},
    };
    for (const PaginaGrade& p : estrada) {
        auto* topo = new QHBoxLayout;
        *p.botaoRetorno = botao(QString::fromLatin1(p.retorno), QStringLiteral("&Retornar"), p.pagina);
        topo->addWidget(*p.botaoRetorno);
        auto* textos = new QVBoxLayout;
        // The titles hold accented letters as UTF-8 and need fromUtf8; the object names are plain
        // ASCII, for which fromLatin1 is enough.
        textos->addWidget(rotulo(QString::fromLatin1(p.nomeGrade) + QStringLiteral("Titulo"), QString::fromUtf8(p.titulo),
                                 p.pagina, true));
        textos->addWidget(rotulo(QString::fromLatin1(p.nomeGrade) + QStringLiteral("Instrucao"),
                                 QString::fromUtf8(p.instrucao), p.pagina));
        topo->addLayout(textos, 1);
        caixa(p.pagina)->addLayout(topo);
        *p.grade = grade(QString::fromLatin1(p.nomeGrade), p.pagina);
        caixa(p.pagina)->addWidget(*p.grade, 1);
    }

    // ---- page 4: the audit area, its header and its inner pages
    auto* cab = new QVBoxLayout;
    // The audit's folder, in bold: elided in the middle, whole in the tooltip.
    Label4 = new RotuloCaminho(TabSheet5);
    Label4->setObjectName(QStringLiteral("Label4"));
    {
        QFont negrito = Label4->font();
        negrito.setBold(true);
        Label4->setFont(negrito);
    }
    cab->addWidget(Label4);
    auto* linha2 = new QHBoxLayout;
    // Label3, Label5, Label6 and Label14 start empty; DBGrid3DblClick fills them once a fiscal
    // year is chosen.
    Label3 = rotulo(QStringLiteral("Label3"), QString(), TabSheet5, true);
    Label5 = rotulo(QStringLiteral("Label5"), QString(), TabSheet5, true);
    Label6 = rotulo(QStringLiteral("Label6"), QString(), TabSheet5, true);
    linha2->addWidget(Label3);
    linha2->addSpacing(24);
    linha2->addWidget(Label5);
    linha2->addSpacing(24);
    linha2->addWidget(Label6);
    linha2->addStretch();
    cab->addLayout(linha2);
    auto* linha3 = new QHBoxLayout;
    Label14 = rotulo(QStringLiteral("Label14"), QString(), TabSheet5, true);
    Label15 = rotulo(QStringLiteral("Label15"), QString(), TabSheet5);
    linha3->addWidget(Label14);
    linha3->addWidget(Label15);
    linha3->addStretch();
    cab->addLayout(linha3);
    caixa(TabSheet5)->addLayout(cab);
    PageControlTab5 = new ui::PageControl(TabSheet5);
    PageControlTab5->setObjectName(QStringLiteral("PageControlTab5"));
    caixa(TabSheet5)->addWidget(PageControlTab5, 1);
    // These calls fix the inner page numbers, the second argument of MostraPagina: 0 menu, 1 table
    // browser, 2 diagnostics, 3 stored texts, 4 imported files.
    TabSheet5_1 = novaPagina(PageControlTab5, QStringLiteral("TabSheet5_1"));
    TabSheet5_2 = novaPagina(PageControlTab5, QStringLiteral("TabSheet5_2"));
    TabSheet5_3 = novaPagina(PageControlTab5, QStringLiteral("TabSheet5_3"));
    TabSheet5_4 = novaPagina(PageControlTab5, QStringLiteral("TabSheet5_4"));
    TabSheet5_5 = novaPagina(PageControlTab5, QStringLiteral("TabSheet5_5"));

    // audit menu
    Button6 = botao(QStringLiteral("Button6"), QStringLiteral("DANFE de XML Importado"), TabSheet5_1);
    Button2 = botao(QStringLiteral("Button2"), QStringLiteral("Abrir DB Emp."), TabSheet5_1);
    Button7 = botao(QStringLiteral("Button7"), QStringLiteral("Lista XML's Importados AppBrevanton2"), TabSheet5_1);
    BitBtn3 = botao(QStringLiteral("BitBtn3"), QStringLiteral("&Retornar"), TabSheet5_1);
    for (QPushButton* b : {Button6, Button2, Button7, BitBtn3}) caixa(TabSheet5_1)->addWidget(b, 0, Qt::AlignLeft);
    caixa(TabSheet5_1)->addStretch();

    // table browser
    auto* topo2 = new QHBoxLayout;
    BitBtn4 = botao(QStringLiteral("BitBtn4"), QStringLiteral("&Retornar"), TabSheet5_2);
    Button4 = botao(QStringLiteral("Button4"), QStringLiteral("Abre Tabela Textos XML´s"), TabSheet5_2);
    topo2->addWidget(BitBtn4);
    topo2->addWidget(Button4);
    topo2->addStretch();
    caixa(TabSheet5_2)->addLayout(topo2);
    auto* corpo2 = new QHBoxLayout;
    ListBox2 = new QListWidget(TabSheet5_2);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    ListBox2->setFixedWidth(185);
    DBGrid4 = grade(QStringLiteral("DBGrid4"), TabSheet5_2);
    corpo2->addWidget(ListBox2);
    corpo2->addWidget(DBGrid4, 1);
    caixa(TabSheet5_2)->addLayout(corpo2, 1);

    // diagnostics
    BitBtn5 = botao(QStringLiteral("BitBtn5"), QStringLiteral("&Retornar"), TabSheet5_3);
    // FalhaAberturaDbEmp writes here the data folder when the audit file cannot be opened.
    Memo1 = new QPlainTextEdit(TabSheet5_3);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    caixa(TabSheet5_3)->addWidget(BitBtn5, 0, Qt::AlignLeft);
    caixa(TabSheet5_3)->addWidget(Memo1, 1);

    // stored XML texts
    caixa(TabSheet5_4)->addWidget(rotulo(QStringLiteral("Label16"), QStringLiteral("TABELA DE TEXTOS XML´s"), TabSheet5_4, true));
    auto* topo4 = new QHBoxLayout;
    BitBtn6 = botao(QStringLiteral("BitBtn6"), QStringLiteral("&Retornar"), TabSheet5_4);
    Button3 = botao(QStringLiteral("Button3"), QStringLiteral("Exibe DANFE"), TabSheet5_4);
    topo4->addWidget(BitBtn6);
    topo4->addWidget(Button3);
    topo4->addStretch();
    caixa(TabSheet5_4)->addLayout(topo4);
    DBGrid5 = grade(QStringLiteral("DBGrid5"), TabSheet5_4);
    caixa(TabSheet5_4)->addWidget(DBGrid5, 1);

    // imported files
    auto* topo5 = new QHBoxLayout;
    BitBtn8 = botao(QStringLiteral("BitBtn8"), QStringLiteral("&Retornar"), TabSheet5_5);
    // The file listed: elided in the middle, whole in the tooltip.
    Label18 = new RotuloCaminho(TabSheet5_5);
    Label18->setObjectName(QStringLiteral("Label18"));
    topo5->addWidget(BitBtn8);
    topo5->addWidget(Label18, 1);
    caixa(TabSheet5_5)->addLayout(topo5);
    DBGrid6 = grade(QStringLiteral("DBGrid6"), TabSheet5_5);
    caixa(TabSheet5_5)->addWidget(DBGrid6, 1);

    // ---- page 5: a memo of no use
    Memo2 = new QPlainTextEdit(TabSheet6);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    caixa(TabSheet6)->addWidget(Memo2, 1);

    LmqNFe1 = std::make_unique<TLmqNFe>();
    LmqNFeDANFeRL1 = std::make_unique<TLmqNFeDANFeRL>();
    LmqNFeDANFCeFortes1 = std::make_unique<TLmqNFeDANFCeFortes>();
    // Takes the set and both renderers, so all three must exist by now. Which renderer prints is
    // settled later, at each print, through SetDANFE.
    ConfiguraLmqNFeDaJanela(*LmqNFe1, *LmqNFeDANFeRL1, *LmqNFeDANFCeFortes1);
    LmqNFeDANFCeFortes1->FonteLinhaItem = FonteLinhaItemDaJanela();

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    // Stays empty unless FormShow finds that the main program is not in the same folder.
    painel0_ = rotulo(QStringLiteral("StatusBar1Panel0"), QString(), StatusBar1);
    painel0_->setFixedWidth(200);
    // The program folder: elided in the middle, whole in the tooltip.
    painel1_ = new RotuloCaminho(StatusBar1);
    painel1_->setObjectName(QStringLiteral("StatusBar1Panel1"));
    painel1_->setMinimumWidth(200);
    painel1_->setMaximumWidth(1200);
    StatusBar1->addWidget(painel0_);
    StatusBar1->addWidget(painel1_, 1);
    setStatusBar(StatusBar1);

    // ---- handlers
    const std::pair<QPushButton*, void (TFrLumarqueteIni::*)()> cliques[] = {
        {Button1, &TFrLumarqueteIni::Button1Click}, {Button6, &TFrLumarqueteIni::Button6Click},
        {Button4, &TFrLumarqueteIni::Button4Click}, {Button2, &TFrLumarqueteIni::Button2Click},
        {Button7, &TFrLumarqueteIni::Button7Click}, {BitBtn7, &TFrLumarqueteIni::BitBtn7Click},
        {BitBtn1, &TFrLumarqueteIni::BitBtn1Click}, {BitBtn2, &TFrLumarqueteIni::BitBtn2Click},
        {BitBtn3, &TFrLumarqueteIni::BitBtn3Click}, {BitBtn4, &TFrLumarqueteIni::BitBtn4Click},
        {BitBtn5, &TFrLumarqueteIni::BitBtn5Click}, {BitBtn6, &TFrLumarqueteIni::BitBtn6Click},
        {BitBtn8, &TFrLumarqueteIni::BitBtn8Click}, {Button5, &TFrLumarqueteIni::Button5Click},
        {Button3, &TFrLumarqueteIni::Button3Click},
    };
    // h = h makes a copy because a structured binding cannot be captured by its plain name before
    // C++20. Each handler goes through Protegido since Qt does not support exceptions thrown out
    // of a slot.
    for (const auto& [b, h] : cliques)
        connect(b, &QPushButton::clicked, this, [this, h = h] { Protegido([this, h] { (this->*h)(); }); });
    // A click on a column title fetches the list again in that column's order; only the company
    // grid and the table browser offer this.
    connect(DBGrid1, &ui::DBGrid::titleClicked, this, [this](int c) { Protegido([this, c] { DBGrid1TitleClick(c); }); });
    connect(DBGrid4, &ui::DBGrid::titleClicked, this, [this](int c) { Protegido([this, c] { DBGrid4TitleClick(c); }); });
    // Double clicks anywhere on a grid, an empty one too.
    for (ui::DBGrid* g : {DBGrid1, DBGrid2, DBGrid3, DBGrid6}) g->viewport()->installEventFilter(this);
    // This signal comes only from a double click on an item, so the list needs no event filter.
    connect(ListBox2, &QListWidget::itemDoubleClicked, this, [this] { Protegido([this] { ListBox2DblClick(); }); });
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Window context makes Esc work whichever widget of the window has the focus.
    esc->setContext(Qt::WindowShortcut);
    connect(esc, &QShortcut::activated, this, [this] { Protegido([this] { EscPressionado(); }); });
}

// Mouse events of a scrolling view arrive at its viewport, not at the grid itself, so the
// viewports are what is watched and compared. Other events, and double clicks on other objects, go
// on to the base class.
bool TFrLumarqueteIni::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::MouseButtonDblClick) {
        if (objeto == DBGrid1->viewport()) Protegido([this] { DBGrid1DblClick(); });
        else if (objeto == DBGrid2->viewport()) Protegido([this] { DBGrid2DblClick(); });
        else if (objeto == DBGrid3->viewport()) Protegido([this] { DBGrid3DblClick(); });
        else if (objeto == DBGrid6->viewport()) Protegido([this] { DBGrid6DblClick(); });
        else return QMainWindow::eventFilter(objeto, evento);
        // Marks the double click as handled, so the grid does not act on it as well.
        return true;
    }
    return QMainWindow::eventFilter(objeto, evento);
}

TFrLumarqueteIni::~TFrLumarqueteIni() {
    // The renderers go before the set they are bound to.
    LmqNFeDANFCeFortes1.reset();
    LmqNFeDANFeRL1.reset();
    LmqNFe1.reset();
}

namespace {

// Each note the reader refused: its key (its place in the file when it has
// none) and the reader's reason.
QStringList Recusas(const TResultadoCargaNFe& r) {
    QStringList linhas;
    for (const TResultadoCargaNFe::Recusa& n : r.recusadas) {
        const QString chave = ChaveDoIdNfe(n.id).trimmed();
        // posicao counts from 0 and people count from 1: a refused first note without a key reads
        // "NF-e 1 do arquivo".
        linhas << (chave.isEmpty() ? QStringLiteral("NF-e %1 do arquivo, sem chave de acesso,").arg(n.posicao + 1)
                                   : QStringLiteral("NF-e ") + chave) +
                      QStringLiteral(" recusada: ") + n.mensagem;
    }
    return linhas;
}

}  // namespace

// Returns quietly when at least one note was loaded; otherwise throws the first reason that
// applies. The tests run from the specific to the general: a document type, refused notes, broken
// XML, an event file, and last any other root element. Callers rely on it before ImprimeConjunto,
// which reads note 0 without asking whether it exists.
void TFrLumarqueteIni::ExigeNota() const {
    TNotasFiscais& notas = LmqNFe1->NotasFiscais();
    // One loaded note is enough to go on; notes refused beside it are listed after printing by
    // MostraAvisos.
    if (notas.Count() > 0) return;
    const TResultadoCargaNFe& r = notas.Resultado();
    if (r.dtd)
        throw ELmqNFeException(QStringLiteral("Arquivo XML recusado: declara um tipo de documento (<!DOCTYPE>), "
                                              "cujas entidades não são lidas; nenhum DANFE impresso"));
    if (!r.recusadas.empty())
        throw ELmqNFeException(QStringLiteral("Nenhum DANFE impresso: ") + Recusas(r).join(QStringLiteral("; ")));
    if (r.xmlInvalido)
        throw ELmqNFeException(QStringLiteral("Arquivo XML inválido: %1 (posição %2)").arg(r.mensagem).arg(r.posicao));
    if (!r.eventos.empty()) {
        // Only the first event is named, even when the file holds several.
        const EventoNfeXml& e = r.eventos.front();
        bool ok = false;
        const TpcnTpEvento tipo = StrToTpEventoDFe(ok, e.tipo, QStringLiteral("NFe"));
        // An unknown event type leaves the description empty, and the message then drops the
        // parentheses and shows the code alone.
        const QString descricao = ok ? TpEventoToDescStr(tipo) : QString();
        throw ELmqNFeException(QStringLiteral("Não há NF-e neste arquivo: evento %1%2 da chave %3")
                                   .arg(e.tipo, descricao.isEmpty() ? QString() : QStringLiteral(" (") + descricao + QLatin1Char(')'),
                                        TLmqNFe::FormatarChaveAcesso(e.chave)));
    }
    throw ELmqNFeException(QStringLiteral("Não há NF-e neste arquivo: elemento raiz <%1>").arg(r.raiz));
}

// Prints the loaded set with one renderer, chosen by the first note's model. The set must hold at
// least one note. With doArmazem, notes whose cancellation is recorded in the open audit file are
// marked first, because that state also decides how a model 65 note is printed.
void TFrLumarqueteIni::ImprimeConjunto(bool doArmazem) {
    TNotasFiscais& notas = LmqNFe1->NotasFiscais();
    // Keeps the digits only, so "NFe" plus 44 digits becomes the bare 44-digit key that
    // CancelamentoGravado looks up; with the letters it would be 47 characters long and never
    // match.
    auto digitos = [](const QString& id) {
        QString r;
        for (QChar c : id)
            if (c.isDigit()) r += c;
        return r;
    };
    if (doArmazem)
        for (int i = 0; i < notas.Count(); ++i) {
            NotaFiscal& n = notas.Dados(i);
            // A note already marked is not looked up again. The note's own Id is used first, and
            // the ID inside infNFe only when that is empty.
            if (n.Situacao != QLatin1String("CANCELADA") && dmdbemp->CancelamentoGravado(digitos(n.Id.isEmpty() ? n.NFe.infNFe.ID : n.Id)))
                n.Situacao = QStringLiteral("CANCELADA");
        }
    const TNFe& nfe = notas.Items(0).NFe;
    // The note's own model; the key's model digits when it has none.
    QString chave;
    for (QChar c : nfe.infNFe.ID)
        if (c.isDigit()) chave += c;
    // Index 20 of the bare key is the place ObterModeloDaNota reads at 23, the three letters being
    // gone here. An Ide.modelo of 55 gives "55" directly and the key is not consulted.
    const QString modelo = nfe.Ide.modelo > 0 ? QString::number(nfe.Ide.modelo).rightJustified(2, QLatin1Char('0')) : chave.mid(20, 2);
    if (modelo == QLatin1String("65")) LmqNFe1->SetDANFE(LmqNFeDANFCeFortes1.get());
    else if (modelo == QLatin1String("55")) LmqNFe1->SetDANFE(LmqNFeDANFeRL1.get());
    else
        throw ELmqNFeException(QStringLiteral("ERRO ROTINA TFrLumarqueteIni.Button5Click(Sender --> modelo de nota fiscal (") +
                               modelo + QStringLiteral(")desconhecido"));
    // The set's warnings may already hold some from before, so their count marks where this
    // print's begin: with 3 before and 5 after, MostraAvisos shows entries 3 and 4.
    const qsizetype avisosAntes = LmqNFe1->Avisos().size();
    // A cancelled consumer note has its own print routine; a cancelled model 55 note goes through
    // the common Imprimir. The first note alone decides.
    if (modelo == QLatin1String("65") && notas.Items(0).Situacao == QLatin1String("CANCELADA"))
        LmqNFeDANFCeFortes1->ImprimirDANFECancelado();
    else
        notas.Imprimir();
    MostraAvisos(avisosAntes);
}

// Gathers the refused notes, then each loaded note's warnings, then those the set gained since
// avisosAntes, and shows one box for them all, or none when there is nothing to tell. It must run
// after printing, when those lists are filled, and before the set is cleared for the next file.
void TFrLumarqueteIni::MostraAvisos(qsizetype avisosAntes) {
    TNotasFiscais& notas = LmqNFe1->NotasFiscais();
    // The notes of the file that were not printed, and why.
    QStringList linhas = Recusas(notas.Resultado());
    // The DANFE's own, when it printed: what its boxes could not hold.
    const bool danfe = LmqNFe1->DANFE() == LmqNFeDANFeRL1.get();
    for (int i = 0; i < notas.Count(); ++i) {
        QStringList avisos = notas.Dados(i).Avisos;
        // Asked only when this renderer is the current one, since its answer concerns its own
        // boxes.
        if (danfe) avisos << LmqNFeDANFeRL1->AvisosImpressao(notas.Dados(i).NFe);
        // Numbered by place among the loaded notes, from 1.
        for (const QString& a : avisos) linhas << QStringLiteral("NF-e %1: %2").arg(i + 1).arg(a);
    }
    for (qsizetype i = avisosAntes; i < LmqNFe1->Avisos().size(); ++i) linhas << LmqNFe1->Avisos()[i];
    if (!linhas.isEmpty()) TFrMensBrevanton2::Relata(QStringLiteral("Avisos da impressão do DANFE"), linhas);
}

void TFrLumarqueteIni::Button3Click() {
    // The bytes as stored, read now.
    QByteArray bytes = dmdbemp->TextoXmlAtual();
    // QBuffer reads from this array without owning it, so bytes must outlive fluxo; declaring it
    // first ensures that.
    QBuffer fluxo(&bytes);
    // leitura: XML notes held in memory, parsed whole
    fluxo.open(QIODevice::ReadOnly);
    // Cleared before loading, so notes from an earlier print are neither counted by ExigeNota nor
    // printed again.
    LmqNFe1->NotasFiscais().Clear();
    LmqNFe1->NotasFiscais().LoadFromStream(fluxo);
    ExigeNota();
    ImprimeConjunto(true);
}

void TFrLumarqueteIni::DBGrid6DblClick() {
    fb::Query* q = DBGrid6->DataSet();
    // The event filter also passes on double clicks made on an empty grid, and those end here.
    if (!q || !q->Active() || q->IsEmpty()) return;
    const QString caminho = LocalizaArquivoNotaXml(q->FieldByName(QStringLiteral("PATHARQ")).AsString(),
                                                   q->FieldByName(QStringLiteral("NOMEARQ")).AsString(),
                                                   q->FieldByName(QStringLiteral("INFNFE_ID")).AsString())
                                .Caminho();
    // Shown before the file is looked for, so the user sees the path even when the next line
    // reports it missing.
    Label18->setText(text::TextoParaJanela(caminho));
    if (!QFileInfo(caminho).isFile()) throw ELmqNFeException(QStringLiteral("Arquivo não encontrado: ") + caminho);
    LmqNFe1->NotasFiscais().Clear();
    LmqNFe1->NotasFiscais().LoadFromFile(caminho);
    ExigeNota();
    // The grid's rows come from the open audit file, so recorded cancellations can be looked up
    // there.
    ImprimeConjunto(true);
}

void TFrLumarqueteIni::Button5Click() {
    const QString arquivo = ui::dialogs().OpenFile(QString(), QString(),
                                                   QStringLiteral("arquivos XML´s (*.xml);;Todos os arquivos (*.*)"));
    // An empty name means the dialog was cancelled; the notes loaded before stay as they are.
    if (arquivo.isEmpty()) return;
    LmqNFe1->NotasFiscais().Clear();
    LmqNFe1->NotasFiscais().LoadFromFile(arquivo);
    ExigeNota();
    // The first option leaves the renderer to the note's model. The other two force one renderer
    // whatever the model is, and print without consulting the audit file.
    if (RadioButton1->isChecked()) {
        ImprimeConjunto();
        return;
    }
    // The casts give both branches the common base type, which the conditional operator needs to
    // choose between two different classes.
    LmqNFe1->SetDANFE(RadioButton2->isChecked() ? static_cast<TLmqDANFeRenderizador*>(LmqNFeDANFeRL1.get())
                                                : static_cast<TLmqDANFeRenderizador*>(LmqNFeDANFCeFortes1.get()));
    const qsizetype avisosAntes = LmqNFe1->Avisos().size();
    LmqNFe1->NotasFiscais().Imprimir();
    MostraAvisos(avisosAntes);
}

// Runs a handler and shows a database error or any standard exception in a box, so the window
// stays usable after a failure. Whatever the handler did before the exception remains done.
void TFrLumarqueteIni::Protegido(const std::function<void()>& acao) {
    try {
        acao();
    } catch (const fb::Error& e) {
        ui::ShowMessage(e.message());
    } catch (const std::exception& e) {
        // what() is read as UTF-8, which keeps accented letters in the messages intact.
        ui::ShowMessage(QString::fromUtf8(e.what()));
    }
}

// Any number other than 0 reads the second panel.
QString TFrLumarqueteIni::TextoPainel(int painel) const { return (painel == 0 ? painel0_ : painel1_)->text(); }

void TFrLumarqueteIni::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // A spontaneous show comes from the window system, for example when a minimised window is
    // restored. Running FormShow then would throw the user back to the start page.
    if (!event->spontaneous()) FormShow();
}

void TFrLumarqueteIni::FormShow() {
    painel0_->clear();
    // With the tabs hidden, the user moves between pages only through the buttons, the grids and
    // Esc, which keeps each list in step with the page that shows it.
    DesaparecerTabPageControl(PageControl1);
    DesaparecerTabPageControl(PageControlTab5);
    MostraPagina(0);
    // Only a warning: the window remains usable outside the main program's folder.
    if (!JuntoAppBrevanton(pastaExecutavel_)) {
        ui::ShowMessage(QStringLiteral("este programa não está na mesma pasta do AppBrevanton"));
        painel0_->setText(QStringLiteral("Fora do AppBrevanton"));
    }
    painel1_->setText(text::TextoParaJanela(DiretorioAplicacao()));
}

void TFrLumarqueteIni::MostraPagina(int pagina, int interna) {
    PageControl1->setActivePageIndex(pagina);
    // A negative interna leaves the inner control on the page it already showed.
    if (interna >= 0) PageControlTab5->setActivePageIndex(interna);
}

void TFrLumarqueteIni::EscPressionado() {
    // The return buttons sit on different pages, so at most one is visible and Esc acts as that
    // one. click() runs its normal handler, which also closes the list where it should. On a page
    // without such a button, the start page for one, Esc closes the window.
    for (QPushButton* b : {BitBtn7, BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5, BitBtn6, BitBtn8})
        if (b->isVisibleTo(this)) {
            b->click();
            return;
        }
    close();
}

// ---- the selection road

void TFrLumarqueteIni::AbreTabelaEmpresas(const QString& ordem) {
    DBGrid1->setDataSource(dmdbapl->AudCadEmpresas(ordem));
    // Runs after the source is set, so the columns narrowed are those of the new list.
    LimitaTamanhoColunaDBGrid(DBGrid1, 250);
    MostraPagina(1);
}

void TFrLumarqueteIni::AbreCadEstab(const QString& ordem) {
    // Depends on the company list still being open on the chosen row; otherwise the code is empty.
    const QString codigo = campoAtual(DBGrid1, QStringLiteral("CODIGO"));
    DBGrid2->setDataSource(dmdbapl->AudCadEstab(codigo, ordem));
    LimitaTamanhoColunaDBGrid(DBGrid2, 250);
    MostraPagina(2);
}

void TFrLumarqueteIni::AbreCadExerc(const QString& ordem) {
    // Takes the establishment from the grid of the page before, which must still be open.
    const QString codigo = campoAtual(DBGrid2, QStringLiteral("CODIGO"));
    DBGrid3->setDataSource(dmdbapl->AudCadExerc(codigo, ordem));
    LimitaTamanhoColunaDBGrid(DBGrid3, 250);
    MostraPagina(3);
}

void TFrLumarqueteIni::AbreTabelaTextosXmls(const QString&) {
    // AudTabTextosXmls opens the audit file itself, so no opening step comes first, unlike in
    // Button7Click. The empty order gives the rows by CODIGONFE.
    DBGrid5->setDataSource(dmdbemp->AudTabTextosXmls(QString()));
    MostraPagina(4, 3);
}

void TFrLumarqueteIni::Button1Click() {
    dmdbapl->AbreBancoDeDados();
    AbreTabelaEmpresas(QString());
}

// Fetches the companies again, ordered by the field of the clicked column.
void TFrLumarqueteIni::DBGrid1TitleClick(int coluna) { AbreTabelaEmpresas(DBGrid1->Column(coluna).FieldName()); }

void TFrLumarqueteIni::DBGrid1DblClick() {
    // Kept for the audit area's header, where DBGrid3DblClick shows it.
    TInfServico::NomeEmpresa = campoAtual(DBGrid1, QStringLiteral("NOME"));
    AbreCadEstab(QString());
}

void TFrLumarqueteIni::DBGrid2DblClick() {
    TInfServico::NomeEstab = campoAtual(DBGrid2, QStringLiteral("NOME_ESTABELECIMENTO"));
    AbreCadExerc(QString());
}

void TFrLumarqueteIni::DBGrid3DblClick() {
    // The CNPJ comes from the establishment grid and the dates from the fiscal year grid, so both
    // lists must still be open here.
    const QString cnpj = campoAtual(DBGrid2, QStringLiteral("CNPJ"));
    const QString dataini = campoAtual(DBGrid3, QStringLiteral("DATA_INICIO"));
    // Opens no file: it only records the choice. The audit area's buttons later use these two
    // texts to find the file.
    TInfServico::InicializaTInfServico(cnpj, dataini);
    TInfServico::PeriodoDataIni = dataini;
    TInfServico::PeriodoDataFim = campoAtual(DBGrid3, QStringLiteral("DATA_FINAL"));
    // Building the name calls Year, so a start date that cannot be read shows its box at this
    // point.
    Label3->setText(text::TextoParaJanela(NomeArqDbEmp(cnpj, dataini)));
    Label4->setText(text::TextoParaJanela(NomeDirDbEmp(cnpj)));
    Label5->setText(text::TextoParaJanela(cnpj));
    Label6->setText(text::TextoParaJanela(dataini));
    Label14->setText(text::TextoParaJanela(TInfServico::NomeEmpresa));
    Label15->clear();
    MostraPagina(4, 0);
}

// ---- the audit area

void TFrLumarqueteIni::Button6Click() { AbreTabelaTextosXmls(QString()); }

// Shows the same list as Button6, but from the table browser; returning from it leads to the audit
// menu, not back to the browser.
void TFrLumarqueteIni::Button4Click() { AbreTabelaTextosXmls(QString()); }

void TFrLumarqueteIni::FalhaAberturaDbEmp() {
    ui::ShowMessage(QStringLiteral("banco de dados não foi conectado"));
    // Emptied first, so repeated failures do not pile up in the memo.
    Memo1->clear();
    Memo1->appendPlainText(QStringLiteral("Pasta de dados do AppBrevanton:"));
    Memo1->appendPlainText(text::TextoParaJanela(DiretorioDeDadosApl()));
    MostraPagina(4, 2);
}

void TFrLumarqueteIni::Button2Click() {
    // With the same service chosen again the connection is reused; after another choice the old
    // file is closed and the new one opened.
    if (!dmdbemp->AbreBancoDeDados(TInfServico::cnpj, TInfServico::dataini)) {
        FalhaAberturaDbEmp();
        return;
    }
    QStringList nomes;
    dmdbemp->ObtemNomesTabelas(nomes);
    ListBox2->clear();
    // The item's text doubles as the table name: ListBox2DblClick hands it to AbreTabela, which
    // checks it against the catalog again.
    ListBox2->addItems(text::ItensParaJanela(nomes));
    MostraPagina(4, 1);
}

void TFrLumarqueteIni::ListBox2DblClick() {
    QListWidgetItem* item = ListBox2->currentItem();
    // In Qt the current item and the selected one are separate states, and a table is opened only
    // when the item is both.
    if (!item || !item->isSelected()) return;
    DBGrid4->setDataSource(dmdbemp->AbreTabela(item->text()));
    LimitaTamanhoColunaDBGrid(DBGrid4, 300);
}

void TFrLumarqueteIni::DBGrid4TitleClick(int coluna) {
    QListWidgetItem* item = ListBox2->currentItem();
    if (!item) return;
    // Reads the table again in the order of the clicked column; linhaOrdem leaves the order out
    // when the table has no such column.
    DBGrid4->setDataSource(dmdbemp->AbreTabela(item->text(), DBGrid4->Column(coluna).FieldName()));
    LimitaTamanhoColunaDBGrid(DBGrid4, 300);
}

void TFrLumarqueteIni::Button7Click() {
    // Has to succeed first, because AudTabArquivosXmls does not open the file itself and throws
    // when none is open.
    if (!dmdbemp->AbreBancoDeDados(TInfServico::cnpj, TInfServico::dataini)) {
        FalhaAberturaDbEmp();
        return;
    }
    DBGrid6->setDataSource(dmdbemp->AudTabArquivosXmls());
    LimitaTamanhoColunaDBGrid(DBGrid6, 300);
    MostraPagina(4, 4);
}

// ---- return buttons

void TFrLumarqueteIni::BitBtn7Click() {
    // Each return on the selection road closes the list being left and keeps the one before it
    // open, so the page returned to still has its rows.
    dmdbapl->FechaConsulta(&dmdbapl->ds1);
    MostraPagina(0);
}

void TFrLumarqueteIni::BitBtn1Click() {
    dmdbapl->FechaConsulta(&dmdbapl->ds2);
    MostraPagina(1);
}

void TFrLumarqueteIni::BitBtn2Click() {
    dmdbapl->FechaConsulta(&dmdbapl->ds3);
    MostraPagina(2);
}

// The fiscal year list was never closed, so it is still filled. The audit file stays connected
// too, and choosing the same year again finds it open.
void TFrLumarqueteIni::BitBtn3Click() { MostraPagina(3); }

void TFrLumarqueteIni::BitBtn4Click() {
    // A failure while closing must not hold the user on this page, so it is dropped and the return
    // goes ahead.
    try {
        dmdbemp->FechaTabela(&dmdbemp->ds5);
    } catch (...) {
    }
    MostraPagina(4, 0);
}

void TFrLumarqueteIni::BitBtn5Click() { MostraPagina(4); }

void TFrLumarqueteIni::BitBtn6Click() {
    // From here on TextoXmlAtual gives no bytes until the list is opened again.
    dmdbemp->FechaConsulta(&dmdbemp->ds6);
    MostraPagina(4, 0);
}

void TFrLumarqueteIni::BitBtn8Click() {
    // Closes only this query; the audit connection stays open for the other choices of the menu.
    dmdbemp->FechaConsulta(&dmdbemp->dsArquivos);
    MostraPagina(4, 0);
}

}  // namespace lumarquete
