// The NCM register window: its frame, entries, level pages (one row of the
// definition table each), drill-down with its header lines, the unified
// table and query pages and the preparation pages.

#include "registers/TFrCadNcm.h"

#include "common/RotuloCaminho.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "queries/TFrConsultaApl.h"
#include "common/QueryPool.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/Query.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QVBoxLayout>

using registros::ModuloAplicacao;

// Builds the NCM window and runs it modally for callers that want a structure, a single code or a
// preparation screen. Seven CadastroPagina pages, Secoes to SubItens, form a chain: each page
// below the first queries by the current key of the page above, so desce() loads the next level
// and sobe() frees the one being left. The dialog result carries the choice: Execute() reads 1000
// plus the level and fetches the record of each level down to it, while SelecionaNcm() expects
// Accepted. The grids outside that chain take their queries through consulta::QueryPool and must
// be given back with LiberaGrade.
TFrCadNcm* FrCadNcm = nullptr;

using registros::CadastroPagina;
using registros::Coluna;
using registros::Definicao;
using registros::Literal;

namespace {

// Shown when an action needs a current row and the grid has none; desce(), seleciona() and the
// handlers of the unified table share it.
const QString kNenhum = QStringLiteral("tabela vazia ou nenhum registro selecionado");

using ListaNivel = ui::DataSource* (Tdmarquivosapl::*)(const QString& codigo, const QString& ordem);
using GuardaNivel = int (Tdmarquivosapl::*)(const QString& codigo);

// One level page.
struct LinhaNivel {
    // Becomes Definicao::nomePagina, not a caption, so it is plain Latin-1 like the other
    // identifiers here, while the captions are decoded as UTF-8.
    const char* pagina;
    const char* titulo;
    const char* tabela;
    const char* colunaPai;  // empty on sections
    const char* rotuloPai;
    // The two lowest levels, items and sub-items, set 16; the other rows leave 0.
    int maximoNcm;          // most characters of COD_NCM (0: the column's)
    const char* rotuloNcm;
    const char* rotuloDescricao;
    // Called with the key of the row above and the ordering. It must be set wherever colunaPai is
    // set: DefinicaoNivel() picks the columns by colunaPai, but montaNiveis() picks the query by
    // this pointer.
    ListaNivel lista;       // nullptr on sections
    // Takes the key of a row and returns an int; montaNiveis() hands it to the page as its
    // deletion guard.
    GuardaNivel guarda;
    // grid, Retornar, Adiciona, Altera, Exclui, Ver, panel, save, cancel,
    // key edit, then the column edits in order
    const char* nomes;
    // Used in the text of the panel error message only; nothing is called through this name.
    const char* rotinaPainel;
    // Used in error texts only. The save button gets its object name from the eighth word of
    // nomes, so the two have to be kept equal by hand.
    const char* botaoSalva;
    // Sections and sub-items have none: a section is only entered, and a sub-item is chosen
    // through the page's escolhe signal.
    const char* selecao;     // selection button's name and caption ("" : none)
    const char* textoSelecao;
    bool maiusculas;         // cancel captions in capitals
};

// The position of a row is its Nivel value. The grades array in montaNiveis(), the cabecalhos
// array in desce() and the result codes 1000 + n all count in this same order, so a row cannot be
// moved or inserted here alone. In nomes, words 0 to 8 are the fixed controls, word 9 is the key
// edit and the rest follow the columns: 14 words for sections with their four columns, 13 for the
// other levels with three.
const LinhaNivel kNiveis[TFrCadNcm::NumeroNiveis] = {
    {"TabSheet2_1", "CADASTRO DE SEÇÕES", "AA0120NCM_SECOES", "", "", 0, "", "", nullptr,
     &Tdmarquivosapl::MotivoNaoExcluirNcmSecao,
     "DBGrid1 BitBtn1 Button34 Button35 Button36 Button37 GroupBox1 BitBtn7 BitBtn8 Edit24 Edit25 Edit26 Edit27 Edit28",
     "EditaDados_OpSecao", "BitBtn7", "", "", false},
    {"TabSheet2_2", "CADASTRO DE CAPÍTULOS", "AA0121NCM_CAPITULOS", "COD_SECAO", "COD_SEÇÃO:", 0, "CÓDIGO NCM:",
     "DESCRIÇÃO:", &Tdmarquivosapl::NcmCadCapitulos, &Tdmarquivosapl::MotivoNaoExcluirNcmCapitulo,
     "DBGrid2 BitBtn2 Button30 Button31 Button32 Button33 GroupBox2 BitBtn9 BitBtn10 Edit20 Edit21 Edit22 Edit23",
     "EditaDados_OpCapit", "BitBtn9", "Button51", "Seleciona CAPÍTULO", false},
    {"TabSheet2_3", "CADASTRO DE POSIÇÕES", "AA0122NCM_POSICOES", "COD_CAPITULO", "COD_CAPÍTULO::", 0, "CÓDIGO NCM:",
     "DESCRIÇÃO:", &Tdmarquivosapl::NcmCadPosicoes, &Tdmarquivosapl::MotivoNaoExcluirNcmPosicao,
     "DBGrid3 BitBtn3 Button26 Button27 Button28 Button29 GroupBox3 BitBtn11 BitBtn12 Edit16 Edit17 Edit18 Edit19",
     "EditaDados_OpPosic", "BitBtn11", "Button52", "Seleciona POSIÇÃO", false},
    {"TabSheet2_4", "CADASTRO DE SUB-POSIÇÕES 5", "AA0123NCM_SUBPOSIC_5", "COD_POSICAO", "COD_POSIÇÃO:", 0,
     "CÓDIGO NCM:", "DESCRIÇÃO:", &Tdmarquivosapl::NcmCadSubPosic_5, &Tdmarquivosapl::MotivoNaoExcluirNcmSubPosic_5,
     "DBGrid15 BitBtn30 Button72 Button73 Button74 Button75 GroupBox17 BitBtn32 BitBtn33 Edit29 Edit30 Edit31 Edit32",
     "EditaDados_OpSubPosic_5", "BitBtn32", "Button76", "Seleciona SUB-POSIÇÃO 5", false},
    {"TabSheet2_5", "CADASTRO DE SUB-POSIÇÕES 6", "AA0123NCM_SUBPOSIC_6", "COD_SUBPOSIC_5", "COD_SUB-POSIÇÃO 5:", 0,
     "CÓDIGO NCM:", "DESCRIÇÃO:", &Tdmarquivosapl::NcmCadSubPosic_6, &Tdmarquivosapl::MotivoNaoExcluirNcmSubPosic_6,
     "DBGrid16 BitBtn31 Button4 Button5 Button6 Button9 GroupBox18 BitBtn34 BitBtn35 Edit33 Edit34 Edit35 Edit36",
     "EditaDados_OpSubPosic_6", "BitBtn34", "Button10", "Seleciona SUB-POSIÇÃO 6", false},
    {"TabSheet2_6", "CADASTRO DE ITENS", "AA0124NCM_ITENS", "COD_SUBPOSIC_6", "COD_SUBPOSICAO:", 16, "CODIGO NCM:",
     "DESCRICAO:", &Tdmarquivosapl::NcmCadItens, &Tdmarquivosapl::MotivoNaoExcluirNcmItem,
     "DBGrid5 BitBtn5 Button14 Button15 Button16 Button17 GroupBox5 BitBtn15 BitBtn16 Edit1 Edit2 Edit14 Edit3",
     "EditaDados_OpNcmItem", "BitBtn15", "Button54", "Seleciona ÍTEM", false},
    {"TabSheet2_7", "CADASTRO DE SUB-ÍTENS", "AA0125NCM_SUBITENS", "COD_ITEM", "CODIGO ITEM:", 16, "CODIGO NCM:",
     "DESCRICAO:", &Tdmarquivosapl::NcmCadSubItens, &Tdmarquivosapl::MotivoNaoExcluirNcmSubItem,
     "DBGrid6 BitBtn6 Button18 Button19 Button20 Button21 GroupBox6 BitBtn17 BitBtn18 Edit4 Edit5 Edit15 Edit6",
     "EditaDados_OpNcmSubItem", "BitBtn17", "", "", true},
};

// Names are ASCII identifiers and labels may carry accents, hence the two decodings. Leaving
// maximo at 0 sets no limit of its own.
Coluna Col(const char* nome, const char* rotulo, Literal literal, int maximo = 0) {
    Coluna c{QString::fromLatin1(nome), QString::fromUtf8(rotulo), literal};
    c.maximo = maximo;
    return c;
}

// Turns a table row into the definition a CadastroPagina is built from. The consulta member is
// left unset here, because it needs the page of the level above; montaNiveis() fills it before it
// builds the page.
Definicao DefinicaoNivel(const LinhaNivel& l) {
    Definicao d;
    d.titulo = QString::fromUtf8(l.titulo);
    d.tabela = QString::fromLatin1(l.tabela);
    d.forma = registros::Forma::C;
    d.comVer = true;
    d.consistencia = true;
    d.atualizaMantendoLinha = true;  // the row is found again by its position
    d.duploCliqueSoComLinhas = false;
    d.larguraMaxima = 300;
    d.rotuloRetorna = QStringLiteral("&Retornar");
    d.cabecalhos = {QStringLiteral("ADICIONA"), QStringLiteral("ALTERA DADOS"), QStringLiteral("EXCLUI DADOS"),
                    QStringLiteral("CONSULTA DADOS")};
    d.rotulosOk = {QStringLiteral("ADICIONA"), QStringLiteral("ALTERA"), QStringLiteral("EXCLUI"),
                   QStringLiteral("CONSULTA")};
    if (l.maiusculas)
        d.rotulosDesiste = {QStringLiteral("DESISTE"), QStringLiteral("DESISTE"), QStringLiteral("DESISTE"),
                            QStringLiteral("VOLTA")};
    else
        d.rotulosDesiste = {QStringLiteral("Desiste"), QStringLiteral("Desiste"), QStringLiteral("Desiste"),
                            QStringLiteral("Volta")};
    // An empty parent column is what marks sections, which have four columns of their own and no
    // COD_NCM. Every other level has the same three columns: parent key, COD_NCM and DESCRICAO.
    const QString pai = QString::fromLatin1(l.colunaPai);
    if (pai.isEmpty()) {
        d.colunas = {Col("ABREVIADO", "CODIGO ABREVIADO:", Literal::Texto),
                     Col("DESCRICAO", "DESCRIÃO:", Literal::Memo),
                     Col("CAPITULO_INI", "CAPITULO INICIAL:", Literal::Inteiro, 2),
                     Col("CAPITULO_FIM", "CAPÍTULO FINAL:", Literal::Inteiro, 2)};
    } else {
        Coluna colPai = Col(l.colunaPai, l.rotuloPai, Literal::Inteiro);
        // The parent is fixed by the row the user came down from, so its key is shown but cannot
        // be typed over.
        colPai.somenteLeitura = true;
        d.colunas = {colPai, Col("COD_NCM", l.rotuloNcm, Literal::Texto, l.maximoNcm),
                     Col("DESCRICAO", l.rotuloDescricao, Literal::Memo)};
        d.colunaPai = pai;
    }
    // Split on single spaces, so a doubled space in the table would yield an empty word and shift
    // every name after it. The indexes below need at least nine words.
    const QStringList n = QString::fromLatin1(l.nomes).split(QLatin1Char(' '));
    d.nomePagina = QString::fromLatin1(l.pagina);
    d.nomeGrade = n[0];
    d.nomeRetorna = n[1];
    d.nomeAdiciona = n[2];
    d.nomeAltera = n[3];
    d.nomeExclui = n[4];
    d.nomeVer = n[5];
    d.nomePainel = n[6];
    d.nomeOk = n[7];
    d.nomeDesiste = n[8];
    d.textoErroPainel = QStringLiteral("ERRO void __fastcall TFrCadNcm::") + QString::fromLatin1(l.rotinaPainel) +
                        QStringLiteral("( void ): valor do parâmetro operação (");
    d.textoErroOperacao = QStringLiteral("ERRO ROTINA FrCadNcm::") + QString::fromLatin1(l.botaoSalva) +
                          QStringLiteral("Click: conteúdo da variável da operação inválida: (");
    d.prefixoErroSalva = QStringLiteral("ERRO ROTINA FrCadNcm::") + QString::fromLatin1(l.botaoSalva) + QStringLiteral(": ");
    return d;
}

// Push buttons inside a QDialog are auto-default unless told otherwise, and Enter in an edit box
// could then press one of them; that is why setAutoDefault(false) is set on each.
QPushButton* Botao(QWidget* pai, const char* nome, const QString& rotulo) {
    auto* b = new QPushButton(rotulo, pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setAutoDefault(false);
    return b;
}

QLabel* Titulo(QWidget* pai, const QString& texto, int acrescimo = 2) {
    auto* t = new QLabel(texto, pai);
    QFont f = t->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + acrescimo);
    t->setFont(f);
    return t;
}

// A page of a page control with its title.
QWidget* Folha(ui::PageControl* controle, const char* nome, const QString& titulo) {
    // The vertical layout set here is what LayoutDe() relies on later, also when a page is created
    // without a title.
    auto* w = new QWidget;
    w->setObjectName(QString::fromLatin1(nome));
    auto* l = new QVBoxLayout(w);
    if (!titulo.isEmpty()) l->addWidget(Titulo(w, titulo));
    controle->addPage(w, QString::fromLatin1(nome));
    return w;
}

// The cast is unchecked: the widget must already have a QVBoxLayout. Folha() gives its pages one,
// and the register pages are used here on the same assumption.
QVBoxLayout* LayoutDe(QWidget* w) { return static_cast<QVBoxLayout*>(w->layout()); }

// True for one or more ASCII digits and nothing else, so an empty text, a sign or an inner blank
// fails: "12" passes, while "-1", "1 2" and "" do not.
bool SoAlgarismos(const QString& t) {
    static const QRegularExpression forma(QStringLiteral("^[0-9]+$"));
    return forma.match(t).hasMatch();
}

}  // namespace

// ================================================================ building

TFrCadNcm::TFrCadNcm(QWidget* parent) : registros::JanelaCadastros(parent) {
    // The order of the steps matters. PageControl1 must exist before the monta methods add pages
    // to it, and the tabs can be hidden only once montaOutrasPaginas() has created the inner page
    // controls.
    setObjectName(QStringLiteral("FrCadNcm"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    auto* raiz = new QVBoxLayout(this);
    PageControl1 = new ui::PageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    raiz->addWidget(PageControl1, 1);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusPainel0 = new QLabel(StatusBar1);
    StatusPainel0->setObjectName(QStringLiteral("StatusPainel0"));
    StatusPainel0->setMinimumWidth(200);
    StatusPainel1 = new RotuloCaminho(StatusBar1);
    StatusPainel1->setObjectName(QStringLiteral("StatusPainel1"));
    StatusBar1->addWidget(StatusPainel0);
    StatusBar1->addWidget(StatusPainel1);
    raiz->addWidget(StatusBar1);

    montaNiveis();
    montaArquivos();
    montaOutrasPaginas();
    montaTabUnica();
    montaPreparacao();
    // With the tabs hidden the user moves between pages only through buttons and grid events, so
    // the handlers that release and load queries are not bypassed.
    for (ui::PageControl* c :
         {PageControl1, PageControlTab2, PageControlTab3, PageControlTab5, PageControlTab6, PageControlTab7})
        Rotinasgerais::EscondeAbas(c);
    // Runs after all the pages are built, because montaNiveis() and montaOutrasPaginas() both
    // append to SemAcao while they create their buttons.
    for (QPushButton* b : std::as_const(SemAcao)) {
        b->setEnabled(false);
        b->setToolTip(QStringLiteral("não disponível nesta versão"));
    }
    // The modal run goes through a replaceable function; mostra() calls whatever is stored here,
    // and its return value is treated as the dialog result.
    MostraModal = [this] { return exec(); };
}

TFrCadNcm::~TFrCadNcm() {
    // The grids are child widgets, still alive in this body because QWidget deletes its children
    // later, in its own destructor. The queries therefore go back to the pool while the grids can
    // still be used. The null test covers a grid that was not created.
    for (ui::DBGrid* g : {DBGrid7, DBGrid8, DBGrid9, DBGrid10, DBGrid11, DBGrid12, DBGrid13, DBGrid14})
        if (g) consulta::QueryPool::LiberaGrade(g);
}

// Builds the seven level pages from kNiveis, from the top down: the query and the Pai link of page
// n use Paginas[n - 1], which must exist by then.
void TFrCadNcm::montaNiveis() {
    TabSheet2 = Folha(PageControl1, "TabSheet2", QString());
    LayoutDe(TabSheet2)->addWidget(
        Titulo(TabSheet2, QStringLiteral("NCM DA APLICAÇÃO - ESTRUTURA DE CADASTROS NCM/NBM´s"), 4), 0,
        Qt::AlignHCenter);
    PageControlTab2 = new ui::PageControl(TabSheet2);
    PageControlTab2->setObjectName(QStringLiteral("PageControlTab2"));
    LayoutDe(TabSheet2)->addWidget(PageControlTab2, 1);

    // Listed in level order, not by number: DBGrid15 and DBGrid16 belong to the two sub-position
    // levels, between DBGrid3 and DBGrid5.
    ui::DBGrid** grades[NumeroNiveis] = {&DBGrid1, &DBGrid2, &DBGrid3, &DBGrid15, &DBGrid16, &DBGrid5, &DBGrid6};
    for (int n = 0; n < NumeroNiveis; ++n) {
        const LinhaNivel& l = kNiveis[n];
        Definicao d = DefinicaoNivel(l);
        if (l.lista) {
            // The rows under the current row of the level above.
            const ListaNivel lista = l.lista;
            // Only sections have no lista, so n is at least 1 here and the index stays in range.
            CadastroPagina* pai = Paginas[n - 1];
            // The page above is captured, not its key: ChaveAtual() is read each time the query
            // runs, so the same page serves whichever parent row is current at that moment.
            d.consulta = [lista, pai](const QString& ordem) {
                return (ModuloAplicacao().*lista)(pai->ChaveAtual(), ordem);
            };
        } else {
            d.consulta = [](const QString& ordem) { return ModuloAplicacao().NcmCadSecoes(ordem); };
        }
        // Sub-positions 5: an alteration also asks the statement itself.
        if (n == SubPosic5) {
            d.perguntaComando = true;
            d.perguntaComandoOp = 2;
        }
        // The definition has to be complete at this point, including consulta and the question
        // flags, since the page is built from it.
        auto* p = new CadastroPagina(d);
        const QStringList nomes = QString::fromLatin1(l.nomes).split(QLatin1Char(' '));
        p->EditChave->setObjectName(nomes[9]);
        // Edits and Memos run in parallel, one entry per column. Where a column has a memo, the
        // memo is the control that gets the name. For sections, index 0 takes word 10, Edit25, and
        // index 3 takes word 13, Edit28.
        for (int i = 0; i < p->Edits.size(); ++i) {
            if (p->Memos[i]) p->Memos[i]->setObjectName(nomes[10 + i]);
            else p->Edits[i]->setObjectName(nomes[10 + i]);
        }
        Paginas[n] = p;
        *grades[n] = p->Grade;
        if (n > 0) p->Pai = Paginas[n - 1];
        PageControlTab2->addPage(p, p->objectName());
        const auto nivel = Nivel(n);
        // The level is copied into a local before the lambda, because the loop variable will have
        // moved on by the time the page asks to be activated.
        p->AtivaPagina = [this, nivel] { ativaNivel(nivel); };
        const GuardaNivel guarda = l.guarda;
        p->MotivoNaoExcluir = [guarda](const QString& chave) { return (ModuloAplicacao().*guarda)(chave); };
        // The same guard serves both hooks, so opening a deletion and carrying it out are judged
        // by one rule.
        p->MotivoNaoExcluirAoAbrir = p->MotivoNaoExcluir;

        // The header lines, one per level above, in a box over the buttons.
        if (n > 0) {
            auto* caixa = new QGroupBox(p);
            caixa->setObjectName(QStringLiteral("GroupBoxCabecalho") + QString::number(n + 1));
            auto* lc = new QVBoxLayout(caixa);
            // Level n gets n labels, label k standing for level k: one on chapters, six on
            // sub-items, where they are named LabelCab7_1 to LabelCab7_6. desce() indexes this
            // list by level, so the order in which they are appended counts.
            for (int k = 0; k < n; ++k) {
                auto* r = new QLabel(caixa);
                r->setObjectName(QStringLiteral("LabelCab%1_%2").arg(n + 1).arg(k + 1));
                r->setTextInteractionFlags(Qt::TextSelectableByMouse);
                lc->addWidget(r);
                Cabecalhos[n] << r;
            }
            // Sub-items carry one more line, with the code and description of the item they belong
            // to; desce() fills it when it leaves the items page.
            if (n == SubItens) {
                auto* linha = new QHBoxLayout;
                LabelItemCodigo = new QLabel(caixa);
                LabelItemCodigo->setObjectName(QStringLiteral("LabelItemCodigo"));
                LabelItemDescricao = new QLabel(caixa);
                LabelItemDescricao->setObjectName(QStringLiteral("LabelItemDescricao"));
                linha->addWidget(LabelItemCodigo);
                linha->addWidget(LabelItemDescricao, 1);
                lc->addLayout(linha);
            }
            LayoutDe(p)->insertWidget(0, caixa);
        }
        if (*l.selecao) {
            auto* b = Botao(p, l.selecao, QString::fromUtf8(l.textoSelecao));
            // The tag is the dialog result seleciona() closes with. Chapters give 1001 and items
            // 1005, all well above Accepted (1), so that Execute() can tell a chosen level from an
            // ordinary close.
            b->setProperty("tag", 1000 + n);
            // Inserting at count() - 1 puts the button before the last item of the bar, so that
            // item stays last however many buttons are added.
            p->BarraBotoes->insertWidget(p->BarraBotoes->count() - 1, b);
            Selecao[n] = b;
            connect(b, &QPushButton::clicked, this,
                    [this, nivel] { registros::ExecutaTratando([this, nivel] { seleciona(nivel); }); });
        }
        // The top level has nowhere to go up to, so leaving it closes the window; sobe() would
        // index the level before sections.
        connect(p, &CadastroPagina::retorna, this, [this, nivel] {
            registros::ExecutaTratando([this, nivel] {
                if (nivel == Secoes) done(QDialog::Rejected);
                else sobe(nivel);
            });
        });
        connect(p, &CadastroPagina::escolhe, this,
                [this, nivel] { registros::ExecutaTratando([this, nivel] { desce(nivel); }); });
    }

    // Sections: the consistency check, the hint, the two consultations.
    Paginas[Secoes]->Consistencia = [this] { return ConsisteDados_OpSecao(); };
    // Sections have no header box, so index 1 is counted from the page's own first item. On
    // sub-items the box already takes index 0, which is why the hint there goes in at 2.
    LayoutDe(Paginas[Secoes])
        ->insertWidget(1, new QLabel(QStringLiteral("duplo click na linha abaixa para entrar nos capitulos correspondentes"),
                                     Paginas[Secoes]));
    Button50 = Botao(Paginas[Secoes], "Button50", QStringLiteral("Consulta NCMs"));
    Button55 = Botao(Paginas[Secoes], "Button55", QStringLiteral("Consulta Unificada NCMs"));
    for (QPushButton* b : {Button50, Button55})
        Paginas[Secoes]->BarraBotoes->insertWidget(Paginas[Secoes]->BarraBotoes->count() - 1, b);
    connect(Button50, &QPushButton::clicked, this, [this] { registros::ExecutaTratando([this] { Button50Click(); }); });
    connect(Button55, &QPushButton::clicked, this, [this] { registros::ExecutaTratando([this] { Button55Click(); }); });
    LayoutDe(Paginas[SubItens])
        ->insertWidget(2, new QLabel(QStringLiteral("DÊ DUPLO CLIQUE NA LINHA PARA selecionar SUB-ÍTEM"),
                                     Paginas[SubItens]));

    // Buttons without an action of their own.
    struct Extra {
        Nivel nivel;
        const char* nome;
        const char* rotulo;
    };
    const Extra extras[] = {
        {Capitulos, "Button45Cap", "Exporta CSV"}, {Capitulos, "Button46Cap", "Importa CSV"},
        {Capitulos, "Button47", "Exporta Txt"}, {Capitulos, "Button48", "Importa Txt"},
        {Posicoes, "Button56", "Exibe Classe"}, {SubPosic5, "Button77", "Exibe Classe"},
        {SubPosic6, "Button78", "Exibe Classe"},
    };
    // These buttons are only placed and collected in SemAcao; the constructor disables them once
    // everything is built.
    for (const Extra& e : extras) {
        CadastroPagina* p = Paginas[e.nivel];
        auto* b = Botao(p, e.nome, QString::fromUtf8(e.rotulo));
        p->BarraBotoes->insertWidget(p->BarraBotoes->count() - 1, b);
        SemAcao << b;
    }
}

// Builds the pages of PageControl1 outside the level chain: the unified table, the unified query
// and three preparation pages, each of these with two inner pages.
void TFrCadNcm::montaOutrasPaginas() {
    // Each widget goes to the end of the page's layout, so the order of the calls is the order on
    // screen: barra() first puts the buttons above the grid.
    const auto grade = [](QWidget* pai, const char* nome) {
        auto* g = new ui::DBGrid(pai);
        g->setObjectName(QString::fromLatin1(nome));
        LayoutDe(pai)->addWidget(g, 1);
        return g;
    };
    const auto barra = [](QWidget* pai, const QList<QPushButton*>& botoes) {
        auto* l = new QHBoxLayout;
        for (QPushButton* b : botoes) l->addWidget(b);
        l->addStretch();
        LayoutDe(pai)->addLayout(l);
    };

    // Unified table.
    TabSheet3 = Folha(PageControl1, "TabSheet3", QStringLiteral("CADASTRO NCM TABELA UNIFICADA"));
    PageControlTab3 = new ui::PageControl(TabSheet3);
    PageControlTab3->setObjectName(QStringLiteral("PageControlTab3"));
    LayoutDe(TabSheet3)->addWidget(PageControlTab3, 1);
    // The unified table: a register page keyed by the typed code, which an
    // alteration may change, the statement asked a second time.
    {
        Definicao d;
        d.titulo = QStringLiteral("TABELA NCM");
        d.tabela = QStringLiteral("AA0129NCM_CADNCM");
        d.forma = registros::Forma::C;
        d.comVer = true;
        d.consistencia = true;
        // Here the user types the key, a text code, instead of editing under a parent row. That is
        // why the definition sets no colunaPai and lists DESCRICAO as its only column.
        d.chaveDigitada = true;
        d.literalChave = Literal::Texto;
        d.chaveMudaNaAlteracao = true;
        d.perguntaComando = true;
        d.atualizaMantendoLinha = true;
        d.duploCliqueSoComLinhas = false;
        d.larguraMaxima = 800;
        d.rotuloChave = QStringLiteral("CÓDIGO NCM:");
        d.colunas = {Col("DESCRICAO", "DESCRIÇÃO:", Literal::Texto)};
        d.rotuloRetorna = QStringLiteral("&Retornar");
        d.nomePagina = QStringLiteral("TabSheet3_1");
        d.nomeGrade = QStringLiteral("DBGrid7");
        d.nomeRetorna = QStringLiteral("BitBtn19");
        d.nomeAdiciona = QStringLiteral("Button41");
        d.nomeAltera = QStringLiteral("Button42");
        d.nomeExclui = QStringLiteral("Button43");
        d.nomeVer = QStringLiteral("Button44");
        d.nomePainel = QStringLiteral("GroupBox7");
        d.nomeOk = QStringLiteral("BitBtn20");
        d.nomeDesiste = QStringLiteral("BitBtn21");
        d.textoErroPainel =
            QStringLiteral("ERRO void __fastcall TFrCadNcm::EditaDados_OpNcmUnico( void ): valor do parâmetro operação (");
        d.textoErroOperacao =
            QStringLiteral("ERRO ROTINA FrCadNcm::BitBtn20Click: conteúdo da variável da operação inválida: (");
        d.prefixoErroSalva = QStringLiteral("ERRO ROTINA FrCadNcm::BitBtn20: ");
        // The filter is read from the window each time the query runs, so clearing FiltroNcmUnico
        // in Execute() or SelecionaNcm() takes effect at the next load without rebuilding the
        // page.
        d.consulta = [this](const QString& ordem) { return ModuloAplicacao().NcmTabUnica(ordem, FiltroNcmUnico); };
        PaginaTabUnica = new CadastroPagina(d);
        PaginaTabUnica->setObjectName(QStringLiteral("TabSheet3_1"));
        PageControlTab3->addPage(PaginaTabUnica, QStringLiteral("TabSheet3_1"));
    }
    // The register page is itself the tab sheet; TabSheet3_1, BitBtn19 and DBGrid7 are further
    // names for parts of one page, not separate widgets.
    TabSheet3_1 = PaginaTabUnica;
    CadastroPagina* unica = PaginaTabUnica;
    unica->AtivaPagina = [this] {
        PageControl1->setActivePage(TabSheet3);
        PageControlTab3->setActivePage(TabSheet3_1);
    };
    unica->MotivoNaoExcluir = [](const QString& chave) { return ModuloAplicacao().MotivoNaoExcluirGenerico(chave); };
    unica->MotivoNaoExcluirAoAbrir = unica->MotivoNaoExcluir;
    // After a save the list is reloaded through AtualizaTabUnica(), which also restores row and
    // column and refills the field combo.
    unica->AtualizaAposGravar = [this] { AtualizaTabUnica(QString()); };
    BitBtn19 = unica->BotaoRetorna;
    DBGrid7 = unica->Grade;
    ButtonSelecionaNcm = Botao(unica, "ButtonSelecionaNcm", QStringLiteral("Seleciona NCM"));
    // Stays hidden except while SelecionaNcm() runs, the one entry that returns a chosen code.
    ButtonSelecionaNcm->setVisible(false);
    ComboCamposTabUnica = new QComboBox(unica);
    ComboCamposTabUnica->setObjectName(QStringLiteral("ComboBox1"));
    unica->BarraBotoes->insertWidget(1, ButtonSelecionaNcm);
    for (const auto& [nome, rotulo] : {std::pair{"Button39", "Exporta CSV"}, {"Button40", "Importa CSV"}})
        unica->BarraBotoes->insertWidget(unica->BarraBotoes->count() - 1, Botao(unica, nome, QString::fromUtf8(rotulo)));
    // The index is looked up instead of fixed, so the combo lands directly above the grid whatever
    // the page has placed before it.
    LayoutDe(unica)->insertWidget(LayoutDe(unica)->indexOf(DBGrid7), ComboCamposTabUnica, 0, Qt::AlignLeft);
    // Rejected makes SelecionaNcm() return an empty string.
    connect(unica, &CadastroPagina::retorna, this, [this] { done(QDialog::Rejected); });
    connect(ButtonSelecionaNcm, &QPushButton::clicked, this,
            [this] { registros::ExecutaTratando([this] { ButtonSelecionaNcmClick(); }); });
    connect(unica, &CadastroPagina::escolhe, this,
            [this] { registros::ExecutaTratando([this] { DBGrid7DblClick(); }); });

    // Unified query.
    TabSheet4 = Folha(PageControl1, "TabSheet4", QStringLiteral("CONSULTA UNIFICADA TABELAS NCM"));
    BitBtn22 = Botao(TabSheet4, "BitBtn22", QStringLiteral("&Retornar"));
    barra(TabSheet4, {BitBtn22});
    DBGrid8 = grade(TabSheet4, "DBGrid8");
    connect(BitBtn22, &QPushButton::clicked, this, [this] { registros::ExecutaTratando([this] { BitBtn22Click(); }); });
    connect(DBGrid8, &ui::DBGrid::titleClicked, this,
            [this](int c) { registros::ExecutaTratando([this, c] { DBGrid8TitleClick(c); }); });

    // Preparation pages.
    struct Prep {
        // Addresses of the members are stored, so that one loop can create the three pages and
        // still assign each to its own named pointer.
        QWidget** folha;
        const char* nome;
        const char* titulo;
        ui::PageControl** sub;
        const char* nomeSub;
    };
    const Prep preps[] = {
        {&TabSheet5, "TabSheet5", "PREPARA TABELA NCM SUB-POSIÇÕES", &PageControlTab5, "PageControlTab5"},
        {&TabSheet6, "TabSheet6", "PREPARA TABELA NCM ITEMS", &PageControlTab6, "PageControlTab6"},
        {&TabSheet7, "TabSheet7", "PREPARA TABELA NCM SUB-ITEMS", &PageControlTab7, "PageControlTab7"},
    };
    for (const Prep& p : preps) {
        *p.folha = Folha(PageControl1, p.nome, QString::fromUtf8(p.titulo));
        *p.sub = new ui::PageControl(*p.folha);
        (*p.sub)->setObjectName(QString::fromLatin1(p.nomeSub));
        LayoutDe(*p.folha)->addWidget(*p.sub, 1);
    }
    TabSheet5_1 = Folha(PageControlTab5, "TabSheet5_1", QStringLiteral("CONSULTA PARA MONTA IMPORTA NCM SUB-POSICOES"));
    TabSheet5_2 = Folha(PageControlTab5, "TabSheet5_2", QStringLiteral("CONSULTA NCM SUB-POSICOES TODAS"));
    TabSheet6_1 = Folha(PageControlTab6, "TabSheet6_1", QStringLiteral("CONSULTA PARA MONTA IMPORTA NCM ÍTENS"));
    TabSheet6_2 = Folha(PageControlTab6, "TabSheet6_2", QStringLiteral("CONSULTA NCM ÍTENS TODOS"));
    TabSheet7_1 = Folha(PageControlTab7, "TabSheet7_1", QStringLiteral("CONSULTA PARA MONTA IMPORTA NCM SUB-ÍTENS"));
    TabSheet7_2 = Folha(PageControlTab7, "TabSheet7_2", QStringLiteral("CONSULTA NCM SUB-ÍTENS TODOS"));

    // Returns the row of buttons for barra() with the return button first. The others are created
    // here and also go into SemAcao, so they end up disabled.
    const auto botoes = [this](QWidget* folha, QPushButton* retorna,
                               std::initializer_list<std::pair<const char*, const char*>> semAcao) {
        QList<QPushButton*> l{retorna};
        for (const auto& [nome, rotulo] : semAcao) {
            QPushButton* b = Botao(folha, nome, QString::fromUtf8(rotulo));
            l << b;
            SemAcao << b;
        }
        return l;
    };
    BitBtn24 = Botao(TabSheet5_1, "BitBtn24", QStringLiteral("&Retornar"));
    BitBtn25 = Botao(TabSheet5_2, "BitBtn25", QStringLiteral("&Retornar"));
    BitBtn26 = Botao(TabSheet6_1, "BitBtn26", QStringLiteral("&Retornar"));
    BitBtn27 = Botao(TabSheet6_2, "BitBtn27", QStringLiteral("&Retornar"));
    BitBtn28 = Botao(TabSheet7_1, "BitBtn28", QStringLiteral("&Retornar"));
    BitBtn29 = Botao(TabSheet7_2, "BitBtn29", QStringLiteral("&Retornar"));
    barra(TabSheet5_1, botoes(TabSheet5_1, BitBtn24,
                              {{"Button65", "Abre Sub 6"},
                               {"Button66", "Abre Sub 5"},
                               {"Button62", "1 - Preenche Vazios Posições"},
                               {"Button64", "2 - Preenche sub posições 6"},
                               {"Button63", "Abre Sub Posições NCM"}}));
    barra(TabSheet5_2, botoes(TabSheet5_2, BitBtn25, {{"Button67", "Esvazia Tabela NCM Sub-Posições"}}));
    barra(TabSheet6_1, botoes(TabSheet6_1, BitBtn26, {{"Button59", "Consulta"}, {"Button60", "Monta Tabela Ítens"}}));
    barra(TabSheet6_2, {BitBtn27});
    barra(TabSheet7_1,
          botoes(TabSheet7_1, BitBtn28, {{"Button61", "Consulta"}, {"Button69", "Completa Lacuna Itens-Pai"}}));
    barra(TabSheet7_2, {BitBtn29});
    DBGrid9 = grade(TabSheet5_1, "DBGrid9");
    DBGrid10 = grade(TabSheet5_2, "DBGrid10");
    DBGrid11 = grade(TabSheet6_1, "DBGrid11");
    DBGrid12 = grade(TabSheet6_2, "DBGrid12");
    DBGrid13 = grade(TabSheet7_1, "DBGrid13");
    DBGrid14 = grade(TabSheet7_2, "DBGrid14");
    connect(BitBtn24, &QPushButton::clicked, this, [this] { BitBtn24Click(); });
    // The first inner pages close the window, since the Executa entries open straight on them; the
    // second inner pages only go back one step.
    for (QPushButton* b : {BitBtn26, BitBtn28})
        connect(b, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    // The second page of each goes back to the first as it was left.
    const std::tuple<QPushButton*, ui::DBGrid*, ui::PageControl*, QWidget*> voltas[] = {
        {BitBtn25, DBGrid10, PageControlTab5, TabSheet5_1},
        {BitBtn27, DBGrid12, PageControlTab6, TabSheet6_1},
        {BitBtn29, DBGrid14, PageControlTab7, TabSheet7_1},
    };
    for (const auto& [b, g, sub, primeira] : voltas)
        connect(b, &QPushButton::clicked, this, [g = g, sub = sub, primeira = primeira] {
            // Only the grid being left is released. The first page keeps its query and its current
            // row, so going back needs no reload.
            consulta::QueryPool::LiberaGrade(g);
            sub->setActivePage(primeira);
        });
}

// ============================================================ the frame

void TFrCadNcm::FormShow() {
    // Without a data module both panels are simply left empty, so the window can be shown before
    // dmarquivosapl exists.
    StatusPainel0->setText(text::TextoParaJanela(dmarquivosapl ? dmarquivosapl->ServidorBancoApl() : QString()));
    StatusPainel1->setText(text::TextoParaJanela(dmarquivosapl ? dmarquivosapl->NomeBancoApl() : QString()));
}

void TFrCadNcm::showEvent(QShowEvent* e) {
    // Refreshed at every show, not once in the constructor, so the panels follow the server and
    // database in use when the window opens.
    FormShow();
    QDialog::showEvent(e);
}

void TFrCadNcm::FormKeyPress(QChar tecla) {
    if (tecla == QChar(27)) done(QDialog::Rejected);
}

// Esc is handled here because QDialog would otherwise reject at once, even with an edit panel open
// on a level page.
void TFrCadNcm::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        // An open edit box takes Esc as its cancel button first (typing not
        // saved is asked about before it goes).
        for (CadastroPagina* p : Paginas)
            if (p->isVisible() && p->Painel->isVisible()) {
                // If PodeSair() says no, the panel stays as it is and the key is still consumed,
                // so the window does not close either.
                if (p->PodeSair()) p->Desiste();
                return;
            }
        FormKeyPress(QChar(27));
        return;
    }
    QDialog::keyPressEvent(e);
}

void TFrCadNcm::closeEvent(QCloseEvent* e) {
    // Closing from the title bar counts as no choice: the result is 0, below the 1000 that
    // Execute() looks for.
    setResult(QDialog::Rejected);
    QDialog::closeEvent(e);
}

// Every entry shows the window through here and blocks until it closes. The result is a QDialog
// code or 1000 plus a level.
int TFrCadNcm::mostra() {
    setWindowState(windowState() | Qt::WindowMaximized);
    return MostraModal ? MostraModal() : exec();
}

// A missing source, a closed query and an empty one all count as having no row. The source is
// tested before DataSet() is asked for, and callers use this check before they read a field.
bool TFrCadNcm::gradeSemLinha(ui::DBGrid* grade) const {
    const fb::Query* q = grade->dataSource() ? grade->DataSet() : nullptr;
    return !q || !q->Active() || q->IsEmpty();
}

void TFrCadNcm::liberaNiveis() {
    for (CadastroPagina* p : Paginas) p->Libera();
}

// ====================================================== entry operations

TInfNcm TFrCadNcm::Execute() {
    // Returned as it stands when the user leaves without choosing; Encontrado is set only after a
    // level was selected.
    TInfNcm r;
    FiltroNcmUnico.Limpa();
    setWindowTitle(Rotinasgerais::TextoVersao());
    ButtonSelecionaNcm->setVisible(false);
    MostraSecoes(QString());
    const int rt = mostra();
    // 1006, a sub-item, is the highest code a level can produce, so anything above it is a
    // programming error and not a user choice.
    if (rt > 1006)
        throw registros::ErroCadastro(
            QStringLiteral("ERRO ROTINA TFrCadNcm::Execute: varoável rtExecute retornou valor não previsto (") +
            QString::number(rt) + QStringLiteral(")"));
    // The tests are cumulative: 1003 fills Secao, Capitulo, Posicao and SubPosic_5 and leaves the
    // lower levels untouched. This works because desce() keeps the pages above loaded, so each
    // still has its current key.
    if (rt >= 1000) {
        Tdmarquivosapl& dm = ModuloAplicacao();
        r.Secao = dm.ObtemNcmSecao(Paginas[Secoes]->ChaveAtual());
        if (rt >= 1001) r.Capitulo = dm.ObtemNcmCapitulo(Paginas[Capitulos]->ChaveAtual());
        if (rt >= 1002) r.Posicao = dm.ObtemNcmPosicao(Paginas[Posicoes]->ChaveAtual());
        if (rt >= 1003) r.SubPosic_5 = dm.ObtemNcmSubPosic_5(Paginas[SubPosic5]->ChaveAtual());
        if (rt >= 1004) r.SubPosic_6 = dm.ObtemNcmSubPosic_6(Paginas[SubPosic6]->ChaveAtual());
        if (rt >= 1005) r.Item = dm.ObtemNcmItem(Paginas[Itens]->ChaveAtual());
        if (rt >= 1006) r.SubItem = dm.ObtemNcmSubItem(Paginas[SubItens]->ChaveAtual());
        r.Encontrado = true;
    }
    // Must come after the lookups above, which read the current keys from the pages released here.
    liberaNiveis();
    return r;
}

// Returns the CODIGO of the chosen row, or an empty string when the window was left without a
// choice or the grid has no row.
QString TFrCadNcm::SelecionaNcm() {
    QString r;
    FiltroNcmUnico.Limpa();
    setWindowTitle(Rotinasgerais::TextoVersao());
    for (QLabel* l : {LabelLidosNcm, LabelBarraNcm, LabelTotalNcm}) l->setVisible(false);
    MostraTabUnica(QString());
    ButtonSelecionaNcm->setVisible(true);
    int rt = 0;
    try {
        rt = mostra();
        // Accepted alone is not enough, because the row is read only now, after the window has
        // closed; the grid is therefore tested again.
        if (rt == QDialog::Accepted && !gradeSemLinha(DBGrid7))
            r = std::as_const(*DBGrid7->DataSet()).FieldByName(QStringLiteral("CODIGO")).AsString();
    } catch (...) {
        // The window object outlives this call, so on an exception the button and the pooled query
        // are put back just as on the normal path before the exception goes on.
        ButtonSelecionaNcm->setVisible(false);
        consulta::QueryPool::LiberaGrade(DBGrid7);
        throw;
    }
    ButtonSelecionaNcm->setVisible(false);
    // The field was copied into r first; after this call the grid has no query to read from.
    consulta::QueryPool::LiberaGrade(DBGrid7);
    return r;
}

// The three Executa entries share one pattern: load the first inner page, run the window modally,
// give the query back. The dialog result is ignored, because nothing is chosen there.
void TFrCadNcm::ExecutaPreparaSubPosicoes() {
    MostraBaseSubPosicoes(QStringLiteral("6"), QString());
    mostra();
    consulta::QueryPool::LiberaGrade(DBGrid9);
}

void TFrCadNcm::ExecutaPreparaItens() {
    MostraBaseItens(QString());
    mostra();
    consulta::QueryPool::LiberaGrade(DBGrid11);
}

void TFrCadNcm::ExecutaPreparaSubItens() {
    MostraBaseSubItens(QString());
    mostra();
    consulta::QueryPool::LiberaGrade(DBGrid13);
}

// ========================================================= level pages

void TFrCadNcm::ativaNivel(Nivel nivel) {
    // Level pages are nested, so both controls must be set: the outer one may still show the
    // unified query when a level page is activated.
    PageControl1->setActivePage(TabSheet2);
    PageControlTab2->setActivePage(Paginas[nivel]);
}

void TFrCadNcm::MostraSecoes(const QString& ordem) { Paginas[Secoes]->PreparaTela(ordem); }
void TFrCadNcm::MostraCapitulos(const QString& ordem) { Paginas[Capitulos]->PreparaTela(ordem); }
void TFrCadNcm::MostraPosicoes(const QString& ordem) { Paginas[Posicoes]->PreparaTela(ordem); }
void TFrCadNcm::MostraSubPosic_5(const QString& ordem) { Paginas[SubPosic5]->PreparaTela(ordem); }
void TFrCadNcm::MostraSubPosic_6(const QString& ordem) { Paginas[SubPosic6]->PreparaTela(ordem); }
void TFrCadNcm::MostraItens(const QString& ordem) { Paginas[Itens]->PreparaTela(ordem); }
void TFrCadNcm::MostraSubItens(const QString& ordem) { Paginas[SubItens]->PreparaTela(ordem); }
// The Atualiza methods refresh a page already in use, whereas the Mostra methods above go through
// PreparaTela(). The level definitions ask for the row to be found again by position.
void TFrCadNcm::AtualizaSecoes(const QString& ordem) { Paginas[Secoes]->AtualizaTela(ordem); }
void TFrCadNcm::AtualizaCapitulos(const QString& ordem) { Paginas[Capitulos]->AtualizaTela(ordem); }
void TFrCadNcm::AtualizaPosicoes(const QString& ordem) { Paginas[Posicoes]->AtualizaTela(ordem); }
void TFrCadNcm::AtualizaSubPosic_5(const QString& ordem) { Paginas[SubPosic5]->AtualizaTela(ordem); }
void TFrCadNcm::AtualizaSubPosic_6(const QString& ordem) { Paginas[SubPosic6]->AtualizaTela(ordem); }
void TFrCadNcm::AtualizaItens(const QString& ordem) { Paginas[Itens]->AtualizaTela(ordem); }
void TFrCadNcm::AtualizaSubItens(const QString& ordem) { Paginas[SubItens]->AtualizaTela(ordem); }

// Writes the line of the section now current on its own page, whichever page the label sits on.
// When the lookup fails the label keeps the text it had; the other header methods do the same.
void TFrCadNcm::ExibeCabecalhoSecao(QLabel* rotulo) {
    const TInfNcmSecao s = ModuloAplicacao().ObtemNcmSecao(Paginas[Secoes]->ChaveAtual());
    if (!s.ok) return;
    rotulo->setText(text::TextoParaJanela(QStringLiteral("SEÇÃO: ") + Rotinasgerais::Str(s.CODIGO) +
                                          QStringLiteral(" - ") + s.DESCRICAO + QStringLiteral(" / POS_INI/FIM: ") +
                                          Rotinasfirebird::IntComZeros(s.CAPITULO_INI, 2) + QStringLiteral("/") +
                                          Rotinasfirebird::IntComZeros(s.CAPITULO_FIM, 2)));
}

void TFrCadNcm::ExibeCabecalhoCapitulo(QLabel* rotulo) {
    const TInfNcmCapitulo c = ModuloAplicacao().ObtemNcmCapitulo(Paginas[Capitulos]->ChaveAtual());
    if (!c.ok) return;
    rotulo->setText(text::TextoParaJanela(QStringLiteral("CAPÍTULO: ") + c.COD_NCM + QStringLiteral(" / CÓDIGO ") +
                    Rotinasgerais::Str(c.CODIGO) + QStringLiteral("  /  DESCR.: ") + c.DESCRICAO));
}

namespace {
// Takes any record with COD_NCM, CODIGO and DESCRICAO, so the four levels from positions to items
// share one layout. The first argument is UTF-8, because the level names carry accents.
template <class R>
QString LinhaNivelNcm(const char* nome, const R& r) {
    return QString::fromUtf8(nome) + QStringLiteral(": NCM ") + r.COD_NCM + QStringLiteral(" / CÓDIGO ") +
           Rotinasgerais::Str(r.CODIGO) + QStringLiteral(" / DESCR.: ") + r.DESCRICAO;
}
}  // namespace

void TFrCadNcm::ExibeCabecalhoPosicao(QLabel* rotulo) {
    const TInfNcmPosicao p = ModuloAplicacao().ObtemNcmPosicao(Paginas[Posicoes]->ChaveAtual());
    if (p.ok) rotulo->setText(text::TextoParaJanela(LinhaNivelNcm("POSIÇÃO", p)));
}

void TFrCadNcm::ExibeCabecalhoSubPosic_5(QLabel* rotulo) {
    const TCadNcmSubPosic_5 s = ModuloAplicacao().ObtemNcmSubPosic_5(Paginas[SubPosic5]->ChaveAtual());
    if (s.ok) rotulo->setText(text::TextoParaJanela(LinhaNivelNcm("SUB-POSIÇÃO 5", s)));
}

void TFrCadNcm::ExibeCabecalhoSubPosic_6(QLabel* rotulo) {
    const TCadNcmSubPosic_6 s = ModuloAplicacao().ObtemNcmSubPosic_6(Paginas[SubPosic6]->ChaveAtual());
    if (s.ok) rotulo->setText(text::TextoParaJanela(LinhaNivelNcm("SUB-POSIÇÃO 6", s)));
}

void TFrCadNcm::ExibeCabecalhoItem(QLabel* rotulo) {
    const TInfNcmItem i = ModuloAplicacao().ObtemNcmItem(Paginas[Itens]->ChaveAtual());
    if (i.ok) rotulo->setText(text::TextoParaJanela(LinhaNivelNcm("ÍTEM", i)));
}

// Goes from the current row of a level to the level below it, filling the header lines before that
// page is loaded.
void TFrCadNcm::desce(Nivel nivel) {
    // An empty key means there is no current row, and the level below would have no parent to
    // query by.
    if (Paginas[nivel]->ChaveAtual().isEmpty()) {
        ui::dialogs().Message(kNenhum);
        return;
    }
    // Nothing lies below a sub-item, so choosing one ends the dialog with the code that makes
    // Execute() fill all seven levels. Returning here also keeps the indexes below inside
    // cabecalhos, which has six entries.
    if (nivel == SubItens) {
        done(1006);
        return;
    }
    const Nivel abaixo = Nivel(nivel + 1);
    using Cabecalho = void (TFrCadNcm::*)(QLabel*);
    const Cabecalho cabecalhos[] = {&TFrCadNcm::ExibeCabecalhoSecao,      &TFrCadNcm::ExibeCabecalhoCapitulo,
                                    &TFrCadNcm::ExibeCabecalhoPosicao,    &TFrCadNcm::ExibeCabecalhoSubPosic_5,
                                    &TFrCadNcm::ExibeCabecalhoSubPosic_6, &TFrCadNcm::ExibeCabecalhoItem};
    // Entry k writes the line of level k. Going down from Posicoes (2), abaixo is 3 and k runs
    // from 0 to 2, which matches the three labels montaNiveis() made for that page.
    for (int k = 0; k <= nivel; ++k) (this->*cabecalhos[k])(Cabecalhos[abaixo][k]);
    if (nivel == Itens) {
        // The record is kept in the window as well as shown; if the lookup fails, the two labels
        // keep their earlier text.
        ItemSelecionado = ModuloAplicacao().ObtemNcmItem(Paginas[Itens]->ChaveAtual());
        if (ItemSelecionado.ok) {
            LabelItemCodigo->setText(Rotinasgerais::Str(ItemSelecionado.CODIGO));
            LabelItemDescricao->setText(text::TextoParaJanela(ItemSelecionado.DESCRICAO));
        }
    }
    Paginas[abaixo]->PreparaTela(QString());
}

void TFrCadNcm::seleciona(Nivel nivel) {
    if (Paginas[nivel]->ChaveAtual().isEmpty()) {
        ui::dialogs().Message(kNenhum);
        return;
    }
    // Valid only for levels with a selection button: Selecao has no entry for sections or
    // sub-items. The tag set in montaNiveis() becomes the dialog result.
    done(Selecao[nivel]->property("tag").toInt());
}

void TFrCadNcm::sobe(Nivel nivel) {
    // Only the page being left is released. The one above was never closed, so it comes back with
    // the same rows and the same current row; nivel must not be Secoes.
    Paginas[nivel]->Libera();
    ativaNivel(Nivel(nivel - 1));
}

// These handlers only name the level. The page signals connected in montaNiveis() call desce(),
// sobe() and seleciona() directly, so a change of behaviour belongs in those methods.
void TFrCadNcm::DBGrid1DblClick() { desce(Secoes); }
void TFrCadNcm::DBGrid2DblClick() { desce(Capitulos); }
void TFrCadNcm::DBGrid3DblClick() { desce(Posicoes); }
void TFrCadNcm::DBGrid15DblClick() { desce(SubPosic5); }
void TFrCadNcm::DBGrid16DblClick() { desce(SubPosic6); }
void TFrCadNcm::DBGrid5DblClick() { desce(Itens); }
void TFrCadNcm::DBGrid6DblClick() { desce(SubItens); }
void TFrCadNcm::BitBtn1Click() { done(QDialog::Rejected); }
void TFrCadNcm::BitBtn2Click() { sobe(Capitulos); }
void TFrCadNcm::BitBtn3Click() { sobe(Posicoes); }
void TFrCadNcm::BitBtn30Click() { sobe(SubPosic5); }
void TFrCadNcm::BitBtn31Click() { sobe(SubPosic6); }
void TFrCadNcm::BitBtn5Click() { sobe(Itens); }
void TFrCadNcm::BitBtn6Click() { sobe(SubItens); }
void TFrCadNcm::Button51Click() { seleciona(Capitulos); }
void TFrCadNcm::Button52Click() { seleciona(Posicoes); }
void TFrCadNcm::Button76Click() { seleciona(SubPosic5); }
void TFrCadNcm::Button10Click() { seleciona(SubPosic6); }
void TFrCadNcm::Button54Click() { seleciona(Itens); }

void TFrCadNcm::EditaDados_OpSecao() { Paginas[Secoes]->EditaDados(); }
void TFrCadNcm::EditaDados_OpCapit() { Paginas[Capitulos]->EditaDados(); }
void TFrCadNcm::EditaDados_OpPosic() { Paginas[Posicoes]->EditaDados(); }
void TFrCadNcm::EditaDados_OpSubPosic_5() { Paginas[SubPosic5]->EditaDados(); }
void TFrCadNcm::EditaDados_OpSubPosic_6() { Paginas[SubPosic6]->EditaDados(); }
void TFrCadNcm::EditaDados_OpNcmItem() { Paginas[Itens]->EditaDados(); }
void TFrCadNcm::EditaDados_OpNcmSubItem() { Paginas[SubItens]->EditaDados(); }

// Installed as the Consistencia hook of the sections page. It stops at the first field that fails,
// shows one message and returns false.
bool TFrCadNcm::ConsisteDados_OpSecao() {
    CadastroPagina* p = Paginas[Secoes];
    const auto recusa = [](const QString& texto) {
        ui::dialogs().Message(texto);
        return false;
    };
    // Columns 0 and 1 are ABREVIADO and DESCRICAO, in the order DefinicaoNivel() lists them. The
    // message reuses the column's label, and chopped(1) drops its final colon: "CODIGO ABREVIADO:"
    // is shown as "CODIGO ABREVIADO".
    for (int i : {0, 1})
        if (Rotinasgerais::Trim(p->TextoCampo(i)).isEmpty())
            return recusa(QStringLiteral("o campo ") + p->definicao().colunas[i].rotulo.chopped(1) +
                          QStringLiteral(" deve ser preenchido"));
    for (int i : {2, 3}) {
        const QString t = Rotinasgerais::Trim(p->TextoCampo(i));
        // Text that is not all digits becomes 0, and so does a number too long for int, because
        // toInt() returns 0 when it fails. One range test then covers every case: "", "1a", "0"
        // and "100" are refused, while "07" passes as 7.
        const int n = SoAlgarismos(t) ? t.toInt() : 0;
        if (n < 1 || n > 99)
            return recusa(QStringLiteral("o campo ") + p->definicao().colunas[i].rotulo.chopped(1) +
                          QStringLiteral(" deve ser um número inteiro de 1 a 99: '") + t + QStringLiteral("'"));
    }
    return true;
}

// ====================================================== the other pages

void TFrCadNcm::preenche(ui::DBGrid* grade, ui::DataSource* fonte, int largura, QWidget* folha, ui::PageControl* sub,
                         QWidget* subFolha) {
    // Binds a new source to a grid and brings its page to the front. Callers release the grid's
    // previous query first, because this step simply replaces the source.
    grade->setDataSource(fonte);
    if (fb::Query* q = grade->DataSet(); q && q->Active()) q->First();
    Rotinasgerais::LimitaLarguraColsDBGrid(grade, largura);
    PageControl1->setActivePage(folha);
    // The unified query sits directly on TabSheet4 and passes null, having no inner page to
    // select.
    if (sub) sub->setActivePage(subFolha);
}

void TFrCadNcm::MostraTabUnica(const QString& ordem) {
    PaginaTabUnica->PreparaTela(ordem);
    // The combo lists the fields of the query just loaded, so it is filled after PreparaTela() and
    // again at each reload.
    if (fb::Query* q = DBGrid7->DataSet()) Rotinasgerais::PreencheComboCampos(ComboCamposTabUnica, *q);
}

// Reloads the table and puts the cursor back by row number, not by key. Position and column are
// taken first, because the reload starts the list afresh.
void TFrCadNcm::AtualizaTabUnica(const QString& ordem) {
    const fb::Query* antes = DBGrid7->dataSource() ? DBGrid7->DataSet() : nullptr;
    const int posicao = antes && antes->Active() ? antes->RecNo() : 0;
    const int coluna = DBGrid7->SelectedIndex();
    MostraTabUnica(ordem);
    fb::Query* q = DBGrid7->DataSet();
    // The position is capped at the new count: if the last of 10 rows was deleted, 10 becomes 9.
    // An empty result is left alone, and so is a position of 0, meaning there was no open query
    // before.
    if (posicao > 0 && q && !q->IsEmpty()) q->setRecNo(std::min(posicao, q->RecordCount()));
    if (coluna > 0) DBGrid7->setSelectedIndex(coluna);
}

void TFrCadNcm::MostraConsultaUnificada(const QString& ordem) {
    // Like the other query pages below, the old query is given back before a new one is requested,
    // so repeated sorting does not hold on to a query each time.
    consulta::QueryPool::LiberaGrade(DBGrid8);
    preenche(DBGrid8, ModuloAplicacao().CsUnifTabelasNcm(ordem), 300, TabSheet4, nullptr, nullptr);
}

void TFrCadNcm::MostraBaseSubPosicoes(const QString& digitos, const QString& ordem) {
    consulta::QueryPool::LiberaGrade(DBGrid9);
    preenche(DBGrid9, ModuloAplicacao().CsComparaNcmUnicoComSubpos(digitos, ordem), 350, TabSheet5, PageControlTab5,
             TabSheet5_1);
}

void TFrCadNcm::MostraSubPosicoesTodas(const QString& ordem) {
    consulta::QueryPool::LiberaGrade(DBGrid10);
    preenche(DBGrid10, ModuloAplicacao().CsNcmSubPosQteDig(QStringLiteral("6"), ordem), 350, TabSheet5, PageControlTab5,
             TabSheet5_2);
}

void TFrCadNcm::MostraBaseItens(const QString& texto) {
    consulta::QueryPool::LiberaGrade(DBGrid11);
    preenche(DBGrid11, ModuloAplicacao().CsBaseMontaNcmItens(texto), 300, TabSheet6, PageControlTab6, TabSheet6_1);
}

void TFrCadNcm::MostraItensTodos(const QString& ordem) {
    consulta::QueryPool::LiberaGrade(DBGrid12);
    preenche(DBGrid12, ModuloAplicacao().CsItensNcmTodos(ordem), 400, TabSheet6, PageControlTab6, TabSheet6_2);
}

void TFrCadNcm::MostraBaseSubItens(const QString& texto) {
    consulta::QueryPool::LiberaGrade(DBGrid13);
    preenche(DBGrid13, ModuloAplicacao().CsNcmSubItensSemItem(texto), 300, TabSheet7, PageControlTab7, TabSheet7_1);
}

void TFrCadNcm::MostraSubItensTodos(const QString& ordem) {
    consulta::QueryPool::LiberaGrade(DBGrid14);
    preenche(DBGrid14, ModuloAplicacao().CsNcmSubItensTodos(ordem), 400, TabSheet7, PageControlTab7, TabSheet7_2);
}

void TFrCadNcm::BitBtn22Click() {
    consulta::QueryPool::LiberaGrade(DBGrid8);
    // The sections page was added first, so index 0 is that page. It is only brought to the front,
    // not queried again.
    PageControl1->setActivePage(TabSheet2);
    PageControlTab2->setActivePageIndex(0);
}

void TFrCadNcm::BitBtn24Click() { done(QDialog::Rejected); }

void TFrCadNcm::Button55Click() { MostraConsultaUnificada(QString()); }

// Sorting means running the query again with the clicked column's field as the ordering. The name
// is read before the call, while the grid still has its old query.
void TFrCadNcm::DBGrid8TitleClick(int coluna) { MostraConsultaUnificada(DBGrid8->Column(coluna).FieldName()); }

void TFrCadNcm::Button50Click() {
    const TInfNcm ncm = FrConsultaAplJanela().SelecionaNcm();
    // Leaving the query window without finding an NCM shows nothing.
    if (ncm.Localizado()) ncm.ExibeEstrutura();
}

void TFrCadNcm::ButtonSelecionaNcmClick() {
    // Checked before closing, so the user can still pick a row; Accepted then tells SelecionaNcm()
    // to read the current one.
    if (gradeSemLinha(DBGrid7)) {
        ui::dialogs().Message(kNenhum);
        return;
    }
    done(QDialog::Accepted);
}

void TFrCadNcm::DBGrid7DblClick() {
    if (gradeSemLinha(DBGrid7)) {
        ui::dialogs().Message(kNenhum);
        return;
    }
    ModuloAplicacao().ObtemNcmCodigo(
        std::as_const(*DBGrid7->DataSet()).FieldByName(QStringLiteral("CODIGO")).AsString());
}
