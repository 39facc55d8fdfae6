/*
 * Runs the window that imports ECF memory dumps into the import database and shows what was
 * stored. Buttons, not tabs, lead between its main pages: menu, import, run summary and queries,
 * which have page controls of their own. A query handler releases its grid, binds the data source
 * the module dmecf() returns and then turns to the page. An import passes through Importa, which
 * asks its questions first, runs the work on another thread while the other buttons are disabled,
 * and then fills the labels, the log and the summary. The pointer importacao_ marks a run in
 * progress: closing is refused while it is set, and "Cancela" acts through it.
 */
#include "imports/ecf/TFrIniImportaECF.h"
#include "common/RotuloCaminho.h"
#include "common/EsperaTrabalho.h"

#include "common/ProtegeJanela.h"
#include "common/Rotinasgerais.h"
#include "common/RotuloCabecalho.h"
#include "common/RotinasgeraisArquivos.h"
#include "common/TFrAguarde.h"
#include "common/TFrPergunta.h"
#include "fb/Query.h"
#include "imports/ecf/ImportacaoEcf.h"
#include "imports/ecf/RegistrosEcf.h"
#include "imports/ecf/TIniImportaEcf.h"
#include "imports/ecf/Tdmecf.h"
#include "common/Geralbrevanton_4.h"
#include "records/TParamImporta.h"
#include "text/ItensNaJanela.h"
#include "text/TextoNaJanela.h"
#include "common/TVarDb.h"
#include "queries/builder/TFrMontaSql.h"
#include "common/JanelaSobDemanda.h"
#include "common/TFrDlgDiretorio.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/EscritorArquivo.h"

#include <algorithm>
#include <QCheckBox>
#include <QDateEdit>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QThread>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>
#include <functional>
#include <stdexcept>

namespace {

// Shorthand for string literals built at compile time. It is undefined after the SINTEGRA exports
// and defined again the same way for the import page, so each half of the code stands on its own.
#define S QStringLiteral

// Makes a page with an empty vertical layout, which Layout, Grade, Rotulo and Cabeca count on.
// Without a caption the object name serves as the caption too. The name goes through
// QLatin1String, so it must be plain ASCII or Latin-1, while captions with accents come in as
// QString.
QWidget* Pagina(ui::PageControl* c, const char* nome, const QString& legenda = QString()) {
    auto* w = new QWidget;
    w->setObjectName(QLatin1String(nome));
    new QVBoxLayout(w);
    c->addPage(w, legenda.isEmpty() ? QLatin1String(nome) : legenda);
    return w;
}

// The cast is unchecked: it holds for widgets made by Pagina, whose layout is a QVBoxLayout. A
// group box with a horizontal layout must not be passed here.
QVBoxLayout* Layout(QWidget* w) { return static_cast<QVBoxLayout*>(w->layout()); }

// The button's parent and the layout that places it are given separately, because a row of buttons
// is a layout inside the page and not a widget. The object name also lets the button be found with
// findChild.
QPushButton* Botao(QWidget* pai, QBoxLayout* l, const char* nome, const QString& legenda) {
    auto* b = new QPushButton(legenda, pai);
    b->setObjectName(QLatin1String(nome));
    l->addWidget(b);
    return b;
}

// The stretch factor of 1 gives the grid the height left over by the labels and button rows of the
// page, which are added without one.
ui::DBGrid* Grade(QWidget* pagina, const char* nome) {
    auto* g = new ui::DBGrid(pagina);
    g->setObjectName(QLatin1String(nome));
    Layout(pagina)->addWidget(g, 1);
    return g;
}

// The name may be null, for headings that nothing looks up later.
QLabel* Rotulo(QWidget* pagina, const char* nome, const QString& texto) {
    auto* l = new QLabel(texto, pagina);
    if (nome) l->setObjectName(QLatin1String(nome));
    Layout(pagina)->addWidget(l);
    return l;
}

// A title line and the row of buttons under it.
QHBoxLayout* Cabeca(QWidget* pagina, const QString& titulo) {
    if (!titulo.isEmpty()) Rotulo(pagina, nullptr, titulo);
    auto* b = new QHBoxLayout;
    Layout(pagina)->addLayout(b);
    return b;
}

// Used both for what the date pickers show and for the text handed to the SINTEGRA queries, so a
// change made for display also changes what those queries receive.
const QString kFormatoData = S("dd/MM/yyyy");

QString TextoData(const QDateEdit* d) { return d->date().toString(kFormatoData); }

// The sum of VLRACUMULADO in currency units, each term rounded to cents.
QString SomaAcumulado(ui::DBGrid* grade) {
    // Walks the grid's own query, so the record shown as current moves and is put back on the
    // first row at the end. The stored values are whole cents: rows of 12345 and 250 add 123.45
    // and 2.50 and give 125.95. With nothing bound, or a closed query, the formatted zero is
    // returned.
    double soma = 0;
    fb::Query* q = grade->dataSource() ? grade->DataSet() : nullptr;
    if (q && q->Active()) {
        for (q->First(); !q->Eof(); q->Next())
            soma += Rotinasgerais::ArredondaDuasCasas(q->FieldByName(S("VLRACUMULADO")).AsFloat() * 0.01);
        q->First();
    }
    return Rotinasgerais::FormataValor(soma);
}

}  // namespace

// The order of the three builders matters: MontaPaginaPrincipal creates TabSheet2, which
// MontaImportacao later fills. The outer tabs are hidden once the outer pages exist, and the menu
// page is then made the active one. No database is opened here; that is left to Prepara.
TFrIniImportaECF::TFrIniImportaECF(QWidget* parent) : QDialog(parent), ini_(CriaIniImportaEcf()) {
    setObjectName(S("FrIniImportaECF"));
    resize(1000, 700);
    auto* principal = new QVBoxLayout(this);
    // The audit's heading: elided, whole in the tooltip, where the window is narrower.
    LabelTitulo = new RotuloCabecalho(this);
    LabelTitulo->setObjectName(S("LabelTitulo"));
    QFont f = LabelTitulo->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 6);
    LabelTitulo->setFont(f);
    LabelTitulo->setStyleSheet(S("color: blue"));
    principal->addWidget(LabelTitulo);
    PageControl1 = new ui::PageControl(this);
    PageControl1->setObjectName(S("PageControl1"));
    principal->addWidget(PageControl1, 1);
    MontaPaginaPrincipal();
    MontaConsultas();
    MontaImportacao();
    Rotinasgerais::EscondeAbas(PageControl1);
    PageControl1->setActivePage(TabSheet1);
}

TFrIniImportaECF::~TFrIniImportaECF() = default;

void TFrIniImportaECF::MontaPaginaPrincipal() {
    // Both pages are created here, but TabSheet2 stays empty until MontaImportacao puts its
    // labels, buttons and lists in it.
    TabSheet1 = Pagina(PageControl1, "TabSheet1");
    TabSheet2 = Pagina(PageControl1, "TabSheet2");
    auto* b = new QHBoxLayout;
    Layout(TabSheet1)->addLayout(b);
    BotaoAbreDb = Botao(TabSheet1, b, "BotaoAbreDb", S("AbreDb"));
    BotaoImportaTdm = Botao(TabSheet1, b, "BotaoImportaTdm", S("Importa TDM"));
    BotaoVerDb = Botao(TabSheet1, b, "BotaoVerDb", S("VER DB"));
    BotaoConsultas = Botao(TabSheet1, b, "BotaoConsultas", S("Consultas"));
    BotaoLegenda = Botao(TabSheet1, b, "BotaoLegenda", S("Legenda Layout"));
    b->addStretch(1);
    // The way back, as the other windows have it.
    QPushButton* retornar = Botao(TabSheet1, b, "BitBtnRetornar", S("&Retornar"));
    // A push button in a dialog is an auto-default button unless told otherwise, and Enter would
    // then press it while it has the focus. Leaving the window by a stray Enter is avoided this
    // way.
    retornar->setAutoDefault(false);
    // reject is virtual, so the click reaches this class's override and is ignored while an import
    // runs.
    connect(retornar, &QPushButton::clicked, this, &QDialog::reject);
    auto* risco = new QGroupBox(S(" ROTINAS DE ALTO RISCO "), TabSheet1);
    auto* lr = new QHBoxLayout(risco);
    BotaoExcluiTodas = Botao(risco, lr, "BotaoExcluiTodas", S("Exclui Todas as Tabelas TDM"));
    BotaoEsvazia = Botao(risco, lr, "BotaoEsvazia", S("Esvazia Tabelas TDM"));
    Layout(TabSheet1)->addWidget(risco);
    Layout(TabSheet1)->addStretch(1);
    // The handlers run inside janela::Protege: several of them can throw, and Qt does not support
    // an exception that leaves a slot and crosses its event loop.
    connect(BotaoImportaTdm, &QPushButton::clicked, this, [this] { janela::Protege([this] { ImportaTdmClick(); }); });
    // The flag picks the operation: true drops the tables themselves, false keeps them and erases
    // their rows. Both go through the same password and the same chain of questions.
    connect(BotaoExcluiTodas, &QPushButton::clicked, this, [this] { janela::Protege([this] { RotinaAltoRisco(true); }); });
    connect(BotaoEsvazia, &QPushButton::clicked, this, [this] { janela::Protege([this] { RotinaAltoRisco(false); }); });
    connect(BotaoAbreDb, &QPushButton::clicked, this, [this] { janela::Protege([this] { AbreDbClick(); }); });
    connect(BotaoConsultas, &QPushButton::clicked, this, [this] { janela::Protege([this] { ConsultasClick(); }); });
    connect(BotaoVerDb, &QPushButton::clicked, this, [this] { janela::Protege([this] { VerDbClick(); }); });
    connect(BotaoLegenda, &QPushButton::clicked, this, [] { janela::Protege([] { Tdmecf::MostraTiposRegistro(); }); });
}

// Builds the query pages under TabSheet4, one section for each page of PageControlTab4. The local
// b is reused for the button row of each new page, so a button must be added before the next call
// to Cabeca changes the row it points to.
void TFrIniImportaECF::MontaConsultas() {
    TabSheet4 = Pagina(PageControl1, "TabSheet4");
    Rotulo(TabSheet4, "LabelConsultas", S("Consultas"));
    PageControlTab4 = new ui::PageControl(TabSheet4);
    PageControlTab4->setObjectName(S("PageControlTab4"));
    Layout(TabSheet4)->addWidget(PageControlTab4, 1);
    // Connects a button to an action run through janela::Protege. The action is moved into the
    // connection, because this helper's own parameter is gone long before the click. Actions
    // connected here may capture this, but not locals of the function by reference.
    const auto ligar = [this](QPushButton* b, std::function<void()> acao) {
        connect(b, &QPushButton::clicked, this, [acao = std::move(acao)] { janela::Protege(acao); });
    };

    // 1. Menu.
    TabSheet4_1 = Pagina(PageControlTab4, "TabSheet4_1");
    QHBoxLayout* b = Cabeca(TabSheet4_1, QString());
    BotaoTotais = Botao(TabSheet4_1, b, "BotaoTotais", S("TOTAIS"));
    BotaoReducoes = Botao(TabSheet4_1, b, "BotaoReducoes", S("Reduções Z"));
    BotaoCupons = Botao(TabSheet4_1, b, "BotaoCupons", S("Cupons Fiscais"));
    BotaoTodasTabelas = Botao(TabSheet4_1, b, "BotaoTodasTabelas", S("Todas as Tabelas"));
    BotaoNaoFiscais = Botao(TabSheet4_1, b, "BotaoNaoFiscais", S("Documentos Não Fiscais"));
    // No action is connected to this button. It also stays disabled after an import, since
    // Importando enables again just the buttons it disabled itself.
    BotaoNaoFiscais->setEnabled(false);
    b->addStretch(1);
    auto* sintegra = new QGroupBox(S(" Consultas para Sintegra "), TabSheet4_1);
    auto* ls = new QHBoxLayout(sintegra);
    ls->addWidget(new QLabel(S("INICIAL"), sintegra));
    // The pickers get their dates from CarregaDatas, not here, so until the window is prepared or
    // shown they hold the default of QDateEdit.
    DateTimePicker1 = new QDateEdit(sintegra);
    DateTimePicker1->setObjectName(S("DateTimePicker1"));
    DateTimePicker1->setDisplayFormat(kFormatoData);
    ls->addWidget(DateTimePicker1);
    ls->addWidget(new QLabel(S("FINAL"), sintegra));
    DateTimePicker2 = new QDateEdit(sintegra);
    DateTimePicker2->setObjectName(S("DateTimePicker2"));
    DateTimePicker2->setDisplayFormat(kFormatoData);
    ls->addWidget(DateTimePicker2);
    Button8 = Botao(sintegra, ls, "Button8", S("60 M"));
    Button9 = Botao(sintegra, ls, "Button9", S("60 A"));
    Button10 = Botao(sintegra, ls, "Button10", S("60 R"));
    Layout(TabSheet4_1)->addWidget(sintegra);
    auto* voltar = new QHBoxLayout;
    Layout(TabSheet4_1)->addLayout(voltar);
    QPushButton* retornar = Botao(TabSheet4_1, voltar, "BitBtnRetornarMenu", S("&Retornar"));
    voltar->addStretch(1);
    Layout(TabSheet4_1)->addStretch(1);
    ligar(BotaoTotais, [this] { TotaisClick(); });
    ligar(BotaoReducoes, [this] { ReducoesClick(); });
    ligar(BotaoCupons, [this] { CuponsClick(); });
    ligar(BotaoTodasTabelas, [this] { TodasTabelasClick(); });
    ligar(Button8, [this] { Button8Click(); });
    ligar(Button9, [this] { Button9Click(); });
    ligar(Button10, [this] { Button10Click(); });
    ligar(retornar, [this] { PageControl1->setActivePage(TabSheet1); });

    // 2. Totals.
    TabSheet4_2 = Pagina(PageControlTab4, "TabSheet4_2");
    b = Cabeca(TabSheet4_2, QString());
    QPushButton* fechaTotais = Botao(TabSheet4_2, b, "BitBtnFechaTotais", S("&Close"));
    b->addStretch(1);
    GradeTotais = Grade(TabSheet4_2, "GradeTotais");
    // The grid is released before the page is left, so the query does not stay open behind the
    // menu. The other "Close" and list "Retorna" buttons of the query pages follow the same order.
    ligar(fechaTotais, [this] {
        dmecf().LiberaGrade(GradeTotais);
        MostraConsulta(TabSheet4_1);
    });

    // 3. SINTEGRA 60 rows.
    TabSheet4_3 = Pagina(PageControlTab4, "TabSheet4_3");
    Rotulo(TabSheet4_3, nullptr, S("MONTAGENS DE REGISTROS SINTEGRAS COM BASE NOS ARQUIVOS ECF-TDM"));
    PageControlTab4_3 = new ui::PageControl(TabSheet4_3);
    PageControlTab4_3->setObjectName(S("PageControlTab4_3"));
    Layout(TabSheet4_3)->addWidget(PageControlTab4_3, 1);
    TabSheet4_3_1 = Pagina(PageControlTab4_3, "TabSheet4_3_1");
    TabSheet4_3_2 = Pagina(PageControlTab4_3, "TabSheet4_3_2");
    TabSheet4_3_3 = Pagina(PageControlTab4_3, "TabSheet4_3_3");
    b = Cabeca(TabSheet4_3_1, S("Registro 60 M - Sintegra"));
    BitBtn8 = Botao(TabSheet4_3_1, b, "BitBtn8", S("&Close"));
    Button19 = Botao(TabSheet4_3_1, b, "Button19", S("Exporta HTML"));
    Button20 = Botao(TabSheet4_3_1, b, "Button20", S("Exporta TXT"));
    b->addStretch(1);
    DBGrid3 = Grade(TabSheet4_3_1, "DBGrid3");
    b = Cabeca(TabSheet4_3_2, S("Registro 60 A - Sintegra"));
    BitBtn9 = Botao(TabSheet4_3_2, b, "BitBtn9", S("&Close"));
    CheckBox1 = new QCheckBox(S("Fora zerados"), TabSheet4_3_2);
    CheckBox1->setObjectName(S("CheckBox1"));
    b->addWidget(CheckBox1);
    Button21 = Botao(TabSheet4_3_2, b, "Button21", S("Exporta HTML"));
    Button22 = Botao(TabSheet4_3_2, b, "Button22", S("Exporta TXT"));
    b->addStretch(1);
    DBGrid4 = Grade(TabSheet4_3_2, "DBGrid4");
    b = Cabeca(TabSheet4_3_3, S("Registro 60 R - Sintegra"));
    BitBtn10 = Botao(TabSheet4_3_3, b, "BitBtn10", S("&Close"));
    Button23 = Botao(TabSheet4_3_3, b, "Button23", S("Exporta HTML"));
    Button24 = Botao(TabSheet4_3_3, b, "Button24", S("Exporta TXT"));
    b->addStretch(1);
    DBGrid5 = Grade(TabSheet4_3_3, "DBGrid5");
    ligar(BitBtn8, [this] { FechaReg60(DBGrid3); });
    ligar(BitBtn9, [this] { FechaReg60(DBGrid4); });
    ligar(BitBtn10, [this] { FechaReg60(DBGrid5); });
    ligar(Button19, [this] { ExportaReg60Html(DBGrid3, 'M'); });
    ligar(Button20, [this] { ExportaReg60Txt(DBGrid3, 'M'); });
    ligar(Button21, [this] { ExportaReg60Html(DBGrid4, 'A'); });
    ligar(Button22, [this] { ExportaReg60Txt(DBGrid4, 'A'); });
    ligar(Button23, [this] { ExportaReg60Html(DBGrid5, 'R'); });
    ligar(Button24, [this] { ExportaReg60Txt(DBGrid5, 'R'); });
    // The signal is clicked and not toggled, so the query is built again when the user changes the
    // box, but not when code sets it.
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { janela::Protege([this] { MontaReg60A(); }); });

    // 4. Reductions Z: list and details.
    TabSheet4_4 = Pagina(PageControlTab4, "TabSheet4_4");
    Rotulo(TabSheet4_4, nullptr, S("CONSULTA REDUÇÕES Z"));
    PaginasReducoes = new ui::PageControl(TabSheet4_4);
    PaginasReducoes->setObjectName(S("PaginasReducoes"));
    Layout(TabSheet4_4)->addWidget(PaginasReducoes, 1);
    QWidget* lista = Pagina(PaginasReducoes, "TabSheetListaReducoes");
    QWidget* detalhe = Pagina(PaginasReducoes, "TabSheetDetalheReducao");
    b = Cabeca(lista, S("Selecione a Redução Z pretendida"));
    QPushButton* retornaLista = Botao(lista, b, "BitBtnRetornaReducoes", S("&Retorna"));
    b->addStretch(1);
    GradeReducoes = Grade(lista, "GradeReducoes");
    b = Cabeca(detalhe, S("Detalhes da Redução Z selecionada"));
    LabelChaveReducao = new QLabel(detalhe);
    LabelChaveReducao->setObjectName(S("LabelChaveReducao"));
    b->addWidget(LabelChaveReducao);
    LabelVendaBruta = new QLabel(detalhe);
    LabelVendaBruta->setObjectName(S("LabelVendaBruta"));
    b->addWidget(LabelVendaBruta);
    QPushButton* retornaDetalhe = Botao(detalhe, b, "BitBtnRetornaDetalheReducao", S("&Retorna"));
    b->addStretch(1);
    PaginasDetalheReducao = new ui::PageControl(detalhe);
    PaginasDetalheReducao->setObjectName(S("PaginasDetalheReducao"));
    Layout(detalhe)->addWidget(PaginasDetalheReducao, 1);
    // The order of these captions is the order of the grids in GradesDetalheReducao, which
    // ReducaoEscolhida fills by index: 0 for E13, 1 for E17, 2 for E18 and 3 for the 60 A rows.
    // Moving one means moving the other.
    const char* const abas[] = {"  TOT. PARCIAIS  (E13)  ", "  TOT. NÃO FISCAIS (E17)  ", "  MEIOS PAGTOS (E18)  ",
                                "SINTEGRA 60A"};
    for (int i = 0; i < 4; ++i) {
        QWidget* aba = Pagina(PaginasDetalheReducao, "TabSheetDetalhe", QString::fromUtf8(abas[i]));
        // Pagina has just given the four tabs the same object name; this replaces it with a
        // numbered one, TabSheetDetalheReducao1 to TabSheetDetalheReducao4, so that each can be
        // found by name. The grids below are renamed for the same reason.
        aba->setObjectName(S("TabSheetDetalheReducao%1").arg(i + 1));
        // Just the first three tabs show accumulated values that SomaAcumulado can add up. The 60
        // A tab has no total, so TotaisDetalheReducao holds three labels against four grids.
        if (i < 3) {
            TotaisDetalheReducao[i] = Rotulo(aba, nullptr, QString());
            TotaisDetalheReducao[i]->setObjectName(S("LabelTotalDetalhe%1").arg(i + 1));
        }
        GradesDetalheReducao[i] = Grade(aba, "GradeDetalheReducao");
        GradesDetalheReducao[i]->setObjectName(S("GradeDetalheReducao%1").arg(i + 1));
    }
    // The details open on the 60 A tab. ReducaoEscolhida does not set the tab again, so the one
    // the user last looked at stays in front for the next reduction.
    PaginasDetalheReducao->setActivePageIndex(3);
    ligar(retornaLista, [this] {
        dmecf().LiberaGrade(GradeReducoes);
        MostraConsulta(TabSheet4_1);
    });
    // Going back to the list keeps the detail grids bound. They are released when another
    // reduction is chosen, or by LiberaGrades.
    ligar(retornaDetalhe, [this] { PaginasReducoes->setActivePageIndex(0); });
    // The index of the double-clicked cell is not used: ReducaoEscolhida reads the current record
    // of the grid's query.
    connect(GradeReducoes, &QAbstractItemView::doubleClicked, this,
            [this] { janela::Protege([this] { ReducaoEscolhida(); }); });

    // 5. Coupons: list and details.
    TabSheet4_5 = Pagina(PageControlTab4, "TabSheet4_5");
    Rotulo(TabSheet4_5, nullptr, S("CUPONS FISCAIS"));
    PaginasCupons = new ui::PageControl(TabSheet4_5);
    PaginasCupons->setObjectName(S("PaginasCupons"));
    Layout(TabSheet4_5)->addWidget(PaginasCupons, 1);
    QWidget* listaCupons = Pagina(PaginasCupons, "TabSheetListaCupons");
    QWidget* detalheCupom = Pagina(PaginasCupons, "TabSheetDetalheCupom");
    b = Cabeca(listaCupons, S("Selecione o CUPOM FISCAL pretendido"));
    QPushButton* retornaCupons = Botao(listaCupons, b, "BitBtnRetornaCupons", S("&Retorna"));
    b->addStretch(1);
    GradeCupons = Grade(listaCupons, "GradeCupons");
    b = Cabeca(detalheCupom, S("Detalhes do CUPOM FISCAL selecionado"));
    QPushButton* retornaCupom = Botao(detalheCupom, b, "BitBtnRetornaDetalheCupom", S("&Retorna"));
    b->addStretch(1);
    auto* abasCupom = new ui::PageControl(detalheCupom);
    Layout(detalheCupom)->addWidget(abasCupom, 1);
    GradeItens = Grade(Pagina(abasCupom, "TabSheetItens", S("  ITENS  ")), "GradeItens");
    GradePagamentos = Grade(Pagina(abasCupom, "TabSheetPagamentos", S("  MEIOS PAGAMENTOS  ")), "GradePagamentos");
    ligar(retornaCupons, [this] {
        dmecf().LiberaGrade(GradeCupons);
        MostraConsulta(TabSheet4_1);
    });
    ligar(retornaCupom, [this] { PaginasCupons->setActivePageIndex(0); });
    connect(GradeCupons, &QAbstractItemView::doubleClicked, this,
            [this] { janela::Protege([this] { CupomEscolhido(); }); });

    // 6. Non-fiscal documents: no action leads to it.
    TabSheet4_6 = Pagina(PageControlTab4, "TabSheet4_6");
    Rotulo(TabSheet4_6, nullptr, S("DOCUMENTOS NÃO FISCAIS"));
    // 7. All tables: the record types, and the rows of one table.
    TabSheet4_7 = Pagina(PageControlTab4, "TabSheet4_7");
    b = Cabeca(TabSheet4_7, S("TODAS AS TABELAS"));
    QPushButton* retornaTabelas = Botao(TabSheet4_7, b, "BitBtnRetornarTabelas", S("&Retornar"));
    b->addStretch(1);
    PaginasTabelas = new ui::PageControl(TabSheet4_7);
    PaginasTabelas->setObjectName(S("PaginasTabelas"));
    Layout(TabSheet4_7)->addWidget(PaginasTabelas, 1);
    QWidget* tipos = Pagina(PaginasTabelas, "TabSheetTipos", S("TIPO DE REGISTRO"));
    ListaTipos = new QListWidget(tipos);
    ListaTipos->setObjectName(S("ListaTipos"));
    Layout(tipos)->addWidget(ListaTipos, 1);
    QWidget* dados = Pagina(PaginasTabelas, "TabSheetDadosTabela", S("DADOS DA TABELA"));
    b = Cabeca(dados, QString());
    LabelTipo = new QLabel(dados);
    LabelTipo->setObjectName(S("LabelTipo"));
    b->addWidget(LabelTipo);
    LabelTabela = new QLabel(dados);
    LabelTabela->setObjectName(S("LabelTabela"));
    b->addWidget(LabelTabela);
    BotaoExcluiTabela = Botao(dados, b, "BotaoExcluiTabela", S("Exclui Tabela"));
    b->addStretch(1);
    GradeTabela = Grade(dados, "GradeTabela");
    // Goes back one step at a time: from the rows of a table to the list of record types, and from
    // the list to the first page of the window, not to the query menu.
    ligar(retornaTabelas, [this] {
        if (PaginasTabelas->ActivePageIndex() == 1) PaginasTabelas->setActivePageIndex(0);
        else PageControl1->setActivePage(TabSheet1);
    });
    ligar(BotaoExcluiTabela, [this] { ExcluiTabelaClick(); });
    connect(ListaTipos, &QListWidget::itemDoubleClicked, this,
            [this] { janela::Protege([this] { TabelaEscolhida(); }); });

    // These four change page through code alone. The page controls with the reduction details, the
    // coupon details and the tables are left out, because there the user picks a tab directly.
    for (ui::PageControl* p : {PageControlTab4, PageControlTab4_3, PaginasReducoes, PaginasCupons})
        Rotinasgerais::EscondeAbas(p);
}

// Entry point of the window. VarDbImpEcf must be filled before the call, otherwise it raises
// before the database is touched. exec() returns when the user leaves, and the database opened by
// Prepara is closed after it.
void TFrIniImportaECF::Execute() {
    if (!VarDbImpEcf.Pronta())
        throw std::runtime_error(S("ERRO ROTINA TFrIniImportaECF::Execute: \n\nVariáveis da classe VarDbImpEcf, em "
                                   "classe_TVarDbImpEcf não preenchidas")
                                     .toStdString());
    Prepara();
    setWindowState(windowState() | Qt::WindowMaximized);
    exec();
    dmecf().FechaBancoDeDados();
}

// Brings the window to its starting state for the audit described in VarDbImpEcf: title, open
// database, first page, stored dates. It runs at each Execute, so a window object used again does
// not keep the page of the earlier visit.
void TFrIniImportaECF::Prepara() {
    LabelTitulo->setText(text::TextoParaJanela(S("    ") + VarDbImpEcf.titulo));
    setWindowTitle(text::TextoParaJanela(VarDbImpEcf.titulo));
    dmecf().AbreBancoDeDados();
    PageControl1->setActivePage(TabSheet1);
    CarregaDatas();
}

// Reads the pair of dates that GravaDatasReg60 writes after a 60 M, 60 A or 60 R query.
void TFrIniImportaECF::CarregaDatas() {
    DateTimePicker1->setDate(ini_->DataReg60(iniecf::InicialReg60));
    DateTimePicker2->setDate(ini_->DataReg60(iniecf::FinalReg60));
}

// Dates typed but not yet used in a query are not stored, so a new showing of the window puts the
// stored ones back.
void TFrIniImportaECF::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    CarregaDatas();
}

// For a visible dialog close() sends a close event, whose default handling calls reject(). Escape
// therefore meets the same guard as the title bar and the "Retornar" button: during an import the
// window stays open.
void TFrIniImportaECF::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TFrIniImportaECF::reject() {
    // A run in progress is stopped with "Cancela", never by closing.
    if (importacao_) return;
    QDialog::reject();
}

// The page must belong to PageControlTab4. Both levels are set because a caller may be on another
// outer page, or on another query page of the same outer one.
void TFrIniImportaECF::MostraConsulta(QWidget* pagina) {
    PageControl1->setActivePage(TabSheet4);
    PageControlTab4->setActivePage(pagina);
}

// ---- main page ------------------------------------------------------------------

void TFrIniImportaECF::AbreDbClick() {
    // Asked for again on a click even though Prepara has opened the database: deleting a table
    // leaves it closed.
    dmecf().AbreBancoDeDados();
    ui::ShowMessage(S("banco de dados ") + VarDbImpEcf.PathCompleto() + S(" aberto"));
}

void TFrIniImportaECF::VerDbClick() {
    // Filled every time: a record left ready by another launcher would open
    // that other database.
    Tdmecf& m = dmecf();
    ExecutaMontaSql(m.DiretorioBanco(), m.NomeArquivoBanco(), m.ServidorBanco(), m.UsuarioBanco(), m.SenhaBanco(),
                    VarDbImpEcf.titulo);
}

void TFrIniImportaECF::ConsultasClick() {
    dmecf().AbreBancoDeDados();
    MostraConsulta(TabSheet4_1);
}

void TFrIniImportaECF::RotinaAltoRisco(bool excluiTabelas) {
    // A password window of its own, used when the shared FrDlgSenhaImpEcf does not exist. It is a
    // local object, so it is gone when the routine returns.
    TFrDlgSenhaImpEcf proprio;
    if (!AcessoManutencaoLiberado(FrDlgSenhaImpEcf ? static_cast<TFrDlgSenhaBase*>(FrDlgSenhaImpEcf) : &proprio)) return;
    // Asked in order after the password. The first "no" ends the routine, and nothing has been
    // released or erased up to then. The second text alone depends on which of the two operations
    // was chosen.
    const QString perguntas[] = {S("ISSO PODE SER DESASTROSO. vai cometer esse desatino."),
                                 excluiTabelas ? S("EXCLUI TODAS AS TABELAS E SEUS DADOS") : S("ESVAZIA todos os dados"),
                                 S("JÁ PENSOU BEM NISSO"), S("OS DADOS JAMAIS PODERÃO SER RECUPERADOS. vai mesmo.")};
    for (const QString& p : perguntas)
        if (!Rotinasgerais::Pergunta(p)) return;
    // The store is closed and opened again: no grid may keep a pair of it.
    LiberaGrades();
    Tdmecf& m = dmecf();
    // Dropping the tables reports its outcome in a result that picks between two messages.
    // Emptying them returns nothing that is looked at here, so a failure can show itself just as
    // an exception, which skips the message.
    if (excluiTabelas) {
        ui::ShowMessage(m.ApagaTodasTabelas() ? S("Não tem mais jeito. Todas as tabelas foram excluídas")
                                              : S("Operação de exclusão de tabelas não pode ser realizada"));
    } else {
        m.ApagaDadosAtuais();
        ui::ShowMessage(S("Não tem mais jeito. TODAS os DADOS foram apagados"));
    }
}

// ---- queries ----------------------------------------------------------------------

void TFrIniImportaECF::TotaisClick() {
    // The pattern of the query handlers: release what the grid had, bind the new data source, then
    // turn the page. The page comes last on purpose: when the query raises, the user stays on the
    // menu instead of facing an empty grid.
    Tdmecf& m = dmecf();
    m.LiberaGrade(GradeTotais);
    // The audited taxpayer's years.
    GradeTotais->setDataSource(m.TotaisAnuais(VarDbImpEcf.cnpj));
    MostraConsulta(TabSheet4_2);
}

void TFrIniImportaECF::ReducoesClick() {
    Tdmecf& m = dmecf();
    m.LiberaGrade(GradeReducoes);
    GradeReducoes->setDataSource(m.ConsultaReducoesZ());
    Rotinasgerais::LimitaLarguraColsDBGrid(GradeReducoes, 100);
    MostraConsulta(TabSheet4_4);
    // The list is put in front explicitly, because the details of a reduction from an earlier
    // visit may still be the active inner page.
    PaginasReducoes->setActivePageIndex(0);
}

void TFrIniImportaECF::ReducaoEscolhida() {
    // A double click can come with no data source, a closed query or an empty result, where Eof is
    // true. In these cases there is no record to read and the list stays in front.
    fb::Query* q = GradeReducoes->dataSource() ? GradeReducoes->DataSet() : nullptr;
    if (!q || !q->Active() || q->Eof()) return;
    // CODIGO is the key that ties the list to its details: the four detail queries below receive
    // it and nothing else from the chosen row.
    const QString codigo = q->FieldByName(S("CODIGO")).AsString();
    LabelChaveReducao->setText(text::TextoParaJanela(codigo));
    // The value is stored in whole cents: 1234567 becomes 12345.67 before it is formatted.
    LabelVendaBruta->setText(Rotinasgerais::FormataValor(q->FieldByName(S("VENDABRUDIA")).AsFloat() * 0.01));
    Tdmecf& m = dmecf();
    // The four grids are released before the first new query is opened, so a failure halfway
    // cannot leave rows of the previous reduction beside rows of the new one.
    for (ui::DBGrid* g : GradesDetalheReducao) m.LiberaGrade(g);
    GradesDetalheReducao[0]->setDataSource(m.CsDetRedZTotParc(codigo));
    GradesDetalheReducao[1]->setDataSource(m.CsDetRedZTotNaoFisc(codigo));
    GradesDetalheReducao[2]->setDataSource(m.CsDetRedZMeiosPagtos(codigo));
    // This form of SintegraR60A takes the key of one reduction. MontaReg60A uses the other form,
    // which takes a period and the "Fora zerados" choice.
    GradesDetalheReducao[3]->setDataSource(m.SintegraR60A(codigo));
    // Must come after the binding above: SomaAcumulado reads the query that the grid holds at this
    // moment.
    for (int i = 0; i < 3; ++i) {
        TotaisDetalheReducao[i]->setText(text::TextoParaJanela(SomaAcumulado(GradesDetalheReducao[i])));
        Rotinasgerais::LimitaLarguraColsDBGrid(GradesDetalheReducao[i], 100);
    }
    PaginasReducoes->setActivePageIndex(1);
}

void TFrIniImportaECF::CuponsClick() {
    Tdmecf& m = dmecf();
    m.LiberaGrade(GradeCupons);
    GradeCupons->setDataSource(m.ConsultaCuponsFiscais());
    Rotinasgerais::LimitaLarguraColsDBGrid(GradeCupons, 100);
    MostraConsulta(TabSheet4_5);
    PaginasCupons->setActivePageIndex(0);
}

void TFrIniImportaECF::CupomEscolhido() {
    // The same check as for the reductions: without a current record there is no coupon to open.
    fb::Query* q = GradeCupons->dataSource() ? GradeCupons->DataSet() : nullptr;
    if (!q || !q->Active() || q->Eof()) return;
    // Both detail queries, items and means of payment, take this key. The coupon list itself
    // remains open, so "Retorna" shows it again without a new query.
    const QString codigo = q->FieldByName(S("CODIGO")).AsString();
    Tdmecf& m = dmecf();
    m.LiberaGrade(GradeItens);
    GradeItens->setDataSource(m.DetCupFiscItens(codigo));
    Rotinasgerais::LimitaLarguraColsDBGrid(GradeItens, 100);
    m.LiberaGrade(GradePagamentos);
    GradePagamentos->setDataSource(m.DetCupFiscMeiosPagtos(codigo));
    Rotinasgerais::LimitaLarguraColsDBGrid(GradePagamentos, 100);
    PaginasCupons->setActivePageIndex(1);
}

void TFrIniImportaECF::TodasTabelasClick() {
    // The lines must begin with the type's code, as in "E12 - ...", because TabelaEscolhida builds
    // the table name from the first three characters of the line.
    QStringList linhas;
    Tdmecf::ListaTiposRegistro(linhas);
    ListaTipos->clear();
    ListaTipos->addItems(text::ItensParaJanela(linhas));
    MostraConsulta(TabSheet4_7);
    PaginasTabelas->setActivePageIndex(0);
}

void TFrIniImportaECF::TabelaEscolhida() {
    const QListWidgetItem* item = ListaTipos->currentItem();
    if (!item) return;
    // The line is cut by position: mid(1, 2) is the two-digit number and left(3) the whole code. A
    // line starting with "E05" gives "A1", "05", "_REG" and "E05", that is A105_REGE05. A change
    // in the form of the list lines would break this.
    const QString linha = item->text();
    LabelTipo->setText(text::TextoParaJanela(linha));
    // "E12 - ..." is A112_REGE12.
    const QString tabela = S("A1") + linha.mid(1, 2) + S("_REG") + linha.left(3);
    // This label is more than display: ExcluiTabelaClick reads the name of the table to drop from
    // it.
    LabelTabela->setText(text::TextoParaJanela(tabela));
    Tdmecf& m = dmecf();
    m.LiberaGrade(GradeTabela);
    // The database may be closed at this point, because dropping a table leaves it so. Without
    // this call, choosing another table right after a deletion would have no open database to read
    // from.
    m.AbreBancoDeDados();
    GradeTabela->setDataSource(m.AbreTabela(tabela, QString()));
    Rotinasgerais::LimitaLarguraColsDBGrid(GradeTabela, 150);
    PaginasTabelas->setActivePageIndex(1);
}

void TFrIniImportaECF::ExcluiTabelaClick() {
    const QString tabela = LabelTabela->text().trimmed();
    // The name comes from a label, so it is accepted just when it is one of the known tables.
    // Anything else ends the action without a question or a message.
    if (!Tdmecf::Tabelas().contains(tabela)) return;
    fb::Query* q = GradeTabela->dataSource() ? GradeTabela->DataSet() : nullptr;
    // The count is there for the question alone. It is 0 when the grid has no open query, as after
    // a deletion on this same page, and this does not prevent the deletion.
    const int linhas = q && q->Active() ? q->RecordCount() : 0;
    if (!Rotinasgerais::Pergunta(S("exclui a tabela ") + tabela + S(" com %1 registro(s)").arg(linhas))) return;
    // The store is closed and opened again: no grid may keep a pair of it.
    LiberaGrades();
    dmecf().ExcluiTabela(tabela);
    ui::ShowMessage(S("tabela ") + tabela + S(" excluída"));
}

// Releases the thirteen grids of the window: nine named ones and the four of the reduction
// details. A grid added to the window has to be added here too, or it would still hold a query
// when the database is closed under it.
void TFrIniImportaECF::LiberaGrades() {
    Tdmecf& m = dmecf();
    for (ui::DBGrid* g : {GradeTotais, DBGrid3, DBGrid4, DBGrid5, GradeReducoes, GradeCupons, GradeItens,
                          GradePagamentos, GradeTabela})
        m.LiberaGrade(g);
    for (ui::DBGrid* g : GradesDetalheReducao) m.LiberaGrade(g);
}

// ---- SINTEGRA 60 ------------------------------------------------------------------

void TFrIniImportaECF::Button8Click() {
    // The three SINTEGRA buttons work alike and end with GravaDatasReg60. The dates are stored
    // after the query has succeeded, so a period that makes it raise is not remembered.
    Tdmecf& m = dmecf();
    m.LiberaGrade(DBGrid3);
    DBGrid3->setDataSource(m.SintegraR60M(TextoData(DateTimePicker1), TextoData(DateTimePicker2)));
    MostraConsulta(TabSheet4_3);
    PageControlTab4_3->setActivePage(TabSheet4_3_1);
    GravaDatasReg60();
}

void TFrIniImportaECF::Button9Click() { MontaReg60A(); }

// Called by the "60 A" button and by a click on "Fora zerados". Both build the rows again from the
// dates now in the pickers, so a date changed in between takes effect with the check box as well.
void TFrIniImportaECF::MontaReg60A() {
    Tdmecf& m = dmecf();
    m.LiberaGrade(DBGrid4);
    DBGrid4->setDataSource(m.SintegraR60A(TextoData(DateTimePicker1), TextoData(DateTimePicker2), CheckBox1->isChecked()));
    MostraConsulta(TabSheet4_3);
    PageControlTab4_3->setActivePage(TabSheet4_3_2);
    GravaDatasReg60();
}

void TFrIniImportaECF::Button10Click() {
    // Every month from the initial date's to the final date's.
    Tdmecf& m = dmecf();
    m.LiberaGrade(DBGrid5);
    DBGrid5->setDataSource(m.SintegraR60R(TextoData(DateTimePicker1), TextoData(DateTimePicker2)));
    MostraConsulta(TabSheet4_3);
    PageControlTab4_3->setActivePage(TabSheet4_3_3);
    GravaDatasReg60();
}

// Counterpart of CarregaDatas: what is written here is what the pickers show the next time the
// window appears.
void TFrIniImportaECF::GravaDatasReg60() { ini_->GravaDatasReg60(DateTimePicker1->date(), DateTimePicker2->date()); }

void TFrIniImportaECF::FechaReg60(ui::DBGrid* grade) {
    dmecf().LiberaGrade(grade);
    MostraConsulta(TabSheet4_1);
}

namespace {
// The rows of the grid, from the first; none when nothing is bound.
fb::Query& DadosDaGrade(ui::DBGrid* grade) {
    fb::Query* q = grade->dataSource() ? grade->DataSet() : nullptr;
    // Both exports call this after the save dialog has been accepted, so the error for a grid
    // without data comes once a file name is chosen and before the export routine is entered.
    if (!q || !q->Active()) throw std::runtime_error("nenhum registro encontrado na DataSet");
    // The query is the one the grid browses, so its current record may be anywhere. Without going
    // back to the first, the rows above it could be left out of the exported file.
    q->First();
    return *q;
}
}  // namespace

void TFrIniImportaECF::ExportaReg60Html(ui::DBGrid* grade, char registro) {
    // The dialog belongs to the module and is shared by the HTML and TXT exports. Folder and file
    // name are therefore set at each call, or the name left by the other export would be proposed.
    ui::FileDialog& dlg = dmecf().SaveDialog1;
    dlg.InitialDir = Rotinasgerais::PastaExportaHtml();
    // The letter of the record goes into the name: 'M' proposes ExpTdmRegSint60M.html, so exports
    // of 60 M, 60 A and 60 R do not propose the same file.
    dlg.FileName = QDir(dlg.InitialDir).filePath(S("ExpTdmRegSint60%1.html").arg(QLatin1Char(registro)));
    if (!dlg.Execute()) return;
    const QString titulo = S("EXPORTA HTML Registro 60 %1 - Sintegra").arg(QLatin1Char(registro));
    Rotinasgerais::ExportaHtml(dlg.FileName, DadosDaGrade(grade), titulo, titulo);
}

void TFrIniImportaECF::ExportaReg60Txt(ui::DBGrid* grade, char registro) {
    ui::FileDialog& dlg = dmecf().SaveDialog1;
    dlg.InitialDir = Rotinasgerais::PastaExportaTxt();
    dlg.FileName = QDir(dlg.InitialDir).filePath(S("ExpTdmRegSint60%1.txt").arg(QLatin1Char(registro)));
    if (!dlg.Execute()) return;
    Rotinasgerais::ExportaDataSetTxt(dlg.FileName, DadosDaGrade(grade), false);
}

#undef S

// ---- import page ------------------------------------------------------------------

#define S QStringLiteral

namespace {

// Folder under the application's directory that receives one log file for each run.
const QString kPastaLog = S("LOG_IMPORTA_ECF");

// Copies the texts, so the result does not change when the list does. ImportaPastaClick uses it
// for the folders to read and again for the origins given to Importa.
QStringList Itens(const QListWidget* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
    return r;
}

// Callers check for duplicates with findItems beforehand; this routine adds whatever it is given.
void PoeOrdenado(QListWidget* l, const QString& texto) {
    l->addItem(text::TextoParaJanela(texto));
    l->sortItems();
}

// The run's own A100_CADIMPORTA row, apart from each file's; its key.
qint64 GravaRegistroDaCarga() {
    // "Exclui Tabela" leaves the store closed: opening it creates the table
    // dropped, and the run's row goes into it.
    dmecf().AbreBancoDeDados();
    // The texts are placeholders, as the run covers files of which nothing is known yet. The key
    // returned is what Importa uses to delete this row again when the run imports no file.
    TParamCriaRegImpEcf r;
    r.DESCRICAO = S("A DEFINIR DESCRIÇÃO");
    r.NOME = S("A DEFINIR NOME");
    r.CNPJ = S("A DEFINIR cnpj");
    r.INSCESTAD = S("A DEFINIR inscest");
    r.ARQUIVO = S("A DEFINIR arquivo");
    return dmecf().CriaRegTabCadImporta(r);
}

}  // namespace

// The first filter, the one the box opens with, shows every kind of file the
// import reads: text files and the memory dumps (.tdm, .mfd).
const QString TFrIniImportaECF::FiltroArquivos =
    S("ARQUIVOS ECF (*.[tT][xX][tT] *.[tT][dD][mM] *.[mM][fF][dD]);;ARQUIVOS TEXTO (*.[tT][xX][tT]);;"
      "ARQUIVOS TDM (*.[tT][dD][mM]);;ARQUIVOS MFD (*.[mM][fF][dD]);;TODOS OS ARQUIVOS (*)");

// Fills TabSheet2, which must already exist, and creates TabSheet3 for the summary. It is called
// once, from the constructor.
void TFrIniImportaECF::MontaImportacao() {
    auto* topo = new QHBoxLayout;
    Layout(TabSheet2)->addLayout(topo);
    auto* rotulos = new QVBoxLayout;
    topo->addLayout(rotulos);
    const auto rotulo = [&](const char* nome, const QString& texto) {
        auto* l = new QLabel(texto, TabSheet2);
        l->setObjectName(QLatin1String(nome));
        rotulos->addWidget(l);
        return l;
    };
    Label1 = rotulo("Label1", S("Quantidade de arquivos"));
    // The file being imported: elided in the middle, whole in the tooltip.
    Label2 = new RotuloCaminho(TabSheet2);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setText(text::TextoParaJanela(S("Nome do Arquivos Atual")));
    rotulos->addWidget(Label2);
    Label3 = rotulo("Label3", S("Total de registros lidos"));
    Label4 = rotulo("Label4", S("Registros arquivos atual"));
    auto* b = new QHBoxLayout;
    Layout(TabSheet2)->addLayout(b);
    BotaoDiretorios = Botao(TabSheet2, b, "BotaoDiretorios", S("Diretorios origens"));
    BotaoImportaPasta = Botao(TabSheet2, b, "BotaoImportaPasta", S("Importa da Pasta"));
    BotaoImportaArquivo = Botao(TabSheet2, b, "BotaoImportaArquivo", S("Importa Arquivo"));
    BotaoApagaDados = Botao(TabSheet2, b, "BotaoApagaDados", S("Apaga Dados Atuais"));
    BotaoCancela = Botao(TabSheet2, b, "BotaoCancela", S("Cancela"));
    BotaoRetornaImporta = Botao(TabSheet2, b, "BotaoRetornaImporta", S("&Retorna"));
    b->addStretch(1);
    // Stays disabled outside a run; Importando switches it on at the start and off at the end.
    BotaoCancela->setEnabled(false);
    ListBox1 = new QListWidget(TabSheet2);
    ListBox1->setObjectName(S("ListBox1"));
    ListBox1->setSortingEnabled(true);
    Layout(TabSheet2)->addWidget(ListBox1, 1);
    ListBox2 = new QListWidget(TabSheet2);
    ListBox2->setObjectName(S("ListBox2"));
    ListBox2->setSortingEnabled(true);
    Layout(TabSheet2)->addWidget(ListBox2, 1);

    TabSheet3 = Pagina(PageControl1, "TabSheet3");
    // The summary, which names each text stored with "?", scrolls above the
    // log rather than growing the window.
    auto* rolagemResumo = new QScrollArea(TabSheet3);
    rolagemResumo->setObjectName(S("RolagemResumo"));
    // Lets the label take the width of the scroll area. The word wrap set below needs that width;
    // a label keeping its own size would scroll sideways instead.
    rolagemResumo->setWidgetResizable(true);
    rolagemResumo->setFrameShape(QFrame::NoFrame);
    rolagemResumo->setMaximumHeight(260);
    LabelResumo = new QLabel(rolagemResumo);
    LabelResumo->setObjectName(S("LabelResumo"));
    LabelResumo->setWordWrap(true);
    LabelResumo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    rolagemResumo->setWidget(LabelResumo);
    Layout(TabSheet3)->addWidget(rolagemResumo);
    MemoLog = new QPlainTextEdit(TabSheet3);
    MemoLog->setObjectName(S("MemoLog"));
    MemoLog->setReadOnly(true);
    Layout(TabSheet3)->addWidget(MemoLog, 1);
    auto* br = new QHBoxLayout;
    Layout(TabSheet3)->addLayout(br);
    BotaoRetornaResumo = Botao(TabSheet3, br, "BotaoRetornaResumo", S("&Retorna"));
    br->addStretch(1);

    const auto ligar = [this](QPushButton* p, std::function<void()> f) {
        // The action is copied into the connection, which outlives this helper and its parameter.
        connect(p, &QPushButton::clicked, this, [f] { janela::Protege(f); });
    };
    ligar(BotaoDiretorios, [this] { DiretoriosClick(); });
    ligar(BotaoImportaPasta, [this] { ImportaPastaClick(); });
    ligar(BotaoImportaArquivo, [this] { ImportaArquivoClick(); });
    ligar(BotaoApagaDados, [this] { ApagaDadosClick(); });
    // Connected without janela::Protege: the handler just sets a flag of the run, and the two
    // connections after it just change the page.
    connect(BotaoCancela, &QPushButton::clicked, this, [this] { CancelaClick(); });
    connect(BotaoRetornaImporta, &QPushButton::clicked, this, [this] { PageControl1->setActivePage(TabSheet1); });
    connect(BotaoRetornaResumo, &QPushButton::clicked, this, [this] { PageControl1->setActivePage(TabSheet2); });
}

void TFrIniImportaECF::ImportaTdmClick() {
    // The folder lists are cleared on entry from the first page. "Retorna" on the summary goes
    // back to this page without clearing, so the chosen folders are still there for another run.
    ListBox1->clear();
    ListBox2->clear();
    PageControl1->setActivePage(TabSheet2);
}

void TFrIniImportaECF::DiretoriosClick() {
    // Starts from the last folder chosen, or from the application's directory when none has been
    // stored.
    const QString inicio = ini_->LeIniImportaEcf(S("DIRETORIOS"), S("DIR_IMPORTA_ECF"), Rotinasgerais::DiretorioAplicacao());
    TFrDlgDiretorioImpEcf& dlg = JanelaSobDemanda(FrDlgDiretorioImpEcf);
    if (!dlg.Execute(inicio)) return;
    const QString pasta = dlg.Diretorio();
    // A folder the settings' code page cannot name is not remembered; the
    // listing goes on.
    if (text::PrimeiroForaDaCodificacao(pasta, text::Codificacao::Cp1252).isEmpty())
        ini_->GravaIniImportaEcf(S("DIRETORIOS"), S("DIR_IMPORTA_ECF"), pasta);
    QStringList pastas;
    Rotinasgerais::ListaSubdiretorios(pasta, pastas, 0);
    // Folders already listed are gathered and named in a single message after the loop, and the
    // new ones are added all the same.
    QStringList repetidas;
    for (const QString& p : pastas) {
        if (!ListBox1->findItems(p, Qt::MatchExactly).isEmpty()) repetidas << p;
        else PoeOrdenado(ListBox1, p);
    }
    if (!repetidas.isEmpty()) ui::ShowMessage(S("Diretorio já foi incluído:\n\n") + repetidas.join(u'\n'));
}

void TFrIniImportaECF::ImportaPastaClick() {
    if (ListBox1->count() == 0) {
        ui::ShowMessage(S("antes, selecione o diretório (pasta)"));
        return;
    }
    if (!Rotinasgerais::Pergunta(S("IMPORTA ARQUIVO DIR-UVI-TXT DA PASTA"))) return;
    // Parallel lists: the file at position i comes from the folder at position i. With two files
    // in P and one in Q, the folders are P, P, Q. Importa uses this pairing to show a folder when
    // one of its files is reached.
    QStringList arquivos, pastasDosArquivos;
    for (const QString& pasta : Itens(ListBox1)) {
        QStringList nomes;
        Rotinasgerais::ListaArquivos(S("*.*"), pasta, nomes);
        // Name order, whatever order the file system keeps.
        std::sort(nomes.begin(), nomes.end(),
                  [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        for (const QString& n : nomes) {
            arquivos << MontaCaminho(pasta, n);
            pastasDosArquivos << pasta;
        }
    }
    // The run's row is written while the arguments are evaluated, so a failure there is also
    // caught and raised again with this routine's name in front of the original text.
    try {
        Importa(arquivos, pastasDosArquivos, Itens(ListBox1), GravaRegistroDaCarga());
    } catch (const std::exception& e) {
        throw std::runtime_error(
            (S("ERRO ROTINA TFrIniImportaECF::Button5Click\n") + QString::fromUtf8(e.what())).toStdString());
    }
    // Not reached when the import raises. Importa shows the label again at the start of the next
    // run.
    Label4->setVisible(false);
}

void TFrIniImportaECF::ImportaArquivoClick() {
    const QString anterior = ini_->LeIniImportaEcf(S("NOMES_ARQUIVOS"), S("ARQ_IMPORTA_ECF"), QString());
    // The remembered file is proposed just while it still exists; otherwise the dialog opens
    // without a starting file.
    const QString inicio = !anterior.isEmpty() && Rotinasgerais::ExisteArquivo(anterior) ? anterior : QString();
    const QString arquivo = ui::dialogs().OpenFile(S("arquivo ECF-TDM"), inicio, FiltroArquivos);
    if (arquivo.isEmpty()) return;
    // The file's E02 once, then the check on it.
    TRegE02 e02 = dmecf().ContribDoArquivoTdm(arquivo);
    // Shown before the check, so the user sees whose file it is even when it is then refused.
    e02.MostraDados();
    if (!dmecf().ArquivoDoContribuinte(arquivo)) {
        // The reason for the refusal is taken from the module's log, so ArquivoDoContribuinte must
        // have written a line there whenever it returns false: last() may not be called on an
        // empty list.
        ui::ShowMessage(dmecf().Log.last());
        return;
    }
    if (!Rotinasgerais::Pergunta(S("importa arquivo TDM [") + arquivo + S("]"))) return;
    // Stored after the user agrees and before the import, so a file whose import fails is still
    // the one proposed next time.
    ini_->GravaIniImportaEcf(S("NOMES_ARQUIVOS"), S("ARQ_IMPORTA_ECF"), arquivo);
    // The two empty lists say that no folders are involved: Importa then leaves ListBox2 as it is.
    Importa({arquivo}, {}, {}, GravaRegistroDaCarga());
}

void TFrIniImportaECF::ApagaDadosClick() {
    // The questions come one after the other, and a single refusal leaves before anything is
    // erased.
    for (const QString& q : {S("Esta operação vai excluir todos os registros importados anteriormente"),
                             S("Pretende apagar todos os dados"), S("tem certeza")})
        if (!Rotinasgerais::Pergunta(q)) return;
    dmecf().ApagaDadosAtuais();
    ui::ShowMessage(S("FEITO. TODAS AS TABELAS ESTÃO VAZIAS AGORA"));
}

void TFrIniImportaECF::CancelaClick() {
    // Does not wait and does not end the thread: it sets an atomic flag for the run, which is why
    // it may be called while the worker is busy. Outside a run the pointer is null and the click
    // has no effect.
    if (importacao_) importacao_->Interrompe.store(true);
}

// Called in pairs, true before the run and false after it. The call with false depends on the list
// of buttons collected by the one with true.
void TFrIniImportaECF::Importando(bool sim) {
    if (sim) {
        desativados_.clear();
        // The search goes through the children at any depth, so the buttons of the query pages are
        // covered too. Events still reach the window while it waits, and without this a click
        // could start other work during the run. Buttons already disabled are not noted, so they
        // stay disabled afterwards.
        for (QPushButton* b : findChildren<QPushButton*>())
            if (b != BotaoCancela && b->isEnabled()) {
                b->setEnabled(false);
                desativados_ << b;
            }
    } else {
        for (QPushButton* b : desativados_) b->setEnabled(true);
        desativados_.clear();
    }
    BotaoCancela->setEnabled(sim);
    // One "Cancela" at a time: the wait window's, in front, while it offers
    // one (a cleanup before the files); both stop the run.
    disconnect(cancelaDaEspera_);
    // The wait window may have hidden the button during the run; it is made visible before any new
    // connection is set up.
    BotaoCancela->setVisible(true);
    if (sim && FrAguarde)
        cancelaDaEspera_ = connect(FrAguarde, &TFrAguarde::CancelaOferecida, this,
                                   [this](bool oferecida) { BotaoCancela->setVisible(!oferecida); });
}

// Runs one import from start to end on behalf of both import buttons. arquivos gives the order of
// the run; pastas is empty or as long as arquivos; origens holds the chosen folders in the same
// order as their files. registroDaCarga is the key of a row already written, kept just when at
// least one file is imported.
void TFrIniImportaECF::Importa(const QStringList& arquivos, const QStringList& pastas, const QStringList& origens,
                               qint64 registroDaCarga) {
    std::unique_ptr<ImportacaoEcf> run = dmecf().ImportacaoSeparada(arquivos);
    ImportacaoEcf& imp = *run;
    // A file imported before is replaced only when the user says so, asked
    // here, before the run; otherwise the run refuses it.
    for (const QString& arquivo : arquivos) {
        // The result is the name of the file imported earlier, or empty when there was none; the
        // question shows it so the user knows what would be replaced.
        const QString anterior = ImportacaoEcf::JaImportado(dmecf().db, dmecf().tr, arquivo);
        if (anterior.isEmpty()) continue;
        if (Rotinasgerais::Pergunta(S("o arquivo ") + QDir::toNativeSeparators(arquivo) +
                                    S(" já foi importado ") + ecf::RegraJaImportado() + S(" do arquivo ") +
                                    QDir::toNativeSeparators(anterior) + S(".\n\nsubstitui os dados importados antes")))
            imp.Substitui.insert(arquivo);
    }
    const int total = int(arquivos.size());
    Label4->setVisible(true);
    Label3->setText(text::TextoParaJanela(S("0")));
    // Lines of the files already imported; kept by the worker, which alone
    // sees the results as they come.
    int anteriores = 0, contados = 0;
    // Receiver of the label updates. It is created here, so queued calls addressed to it run in
    // the window's thread, and calls still queued when it is destroyed are dropped. The references
    // captured below therefore cannot be used after this function has returned.
    QObject contexto;
    // Called from the worker, so it must not touch a widget directly. It keeps references to
    // locals of this function, which stay valid because the function does not return before the
    // run ends.
    imp.Progresso = [&, this](int ordinal, int linhas) {
        for (; contados < imp.Resultados.size(); ++contados)
            if (imp.Resultados.at(contados).situacao == ecf::SituacaoEcf::Importado)
                anteriores += imp.Resultados.at(contados).linhas;
        // The labels follow every hundredth line; the end sets the final counts.
        if (linhas != 1 && linhas % 100 != 0) return;
        // The value is copied here, in the worker, and travels with the queued call, so the
        // window's thread does not read a variable the worker may be changing.
        const int ate = anteriores;
        QMetaObject::invokeMethod(
            &contexto,
            [this, ordinal, linhas, ate, total, &arquivos, &pastas] {
                // The ordinal counts files from 1, the lists from 0.
                const QString arquivo = arquivos.at(ordinal - 1);
                Label1->setText(text::TextoParaJanela(QStringLiteral("%1 / %2").arg(total).arg(ordinal)));
                Label2->setText(text::TextoParaJanela(QDir::toNativeSeparators(arquivo)));
                Label4->setText(QString::number(linhas));
                Label3->setText(QString::number(ate + linhas));
                if (!pastas.isEmpty() && ListBox2->findItems(pastas.at(ordinal - 1), Qt::MatchExactly).isEmpty())
                    PoeOrdenado(ListBox2, pastas.at(ordinal - 1));
            },
            Qt::QueuedConnection);
    };
    // What the module wrote (the run's row) is confirmed before the run
    // takes the store's hold: none of this program's writes stays open.
    dmecf().ConfirmaTransacao();
    // An optional hook, called while the thread does not exist yet, so it can still adjust the run
    // without any locking.
    if (AoIniciarImportacao) AoIniciarImportacao(imp);
    // Set before the buttons change and the thread starts: from here on reject() refuses to close
    // the window and CancelaClick has a run to stop.
    importacao_ = &imp;
    Importando(true);
    // QThread::create returns a thread that is not yet running, and nothing here starts it: that
    // belongs to EsperaTrabalho, which also receives what to do on a cancel request.
    std::unique_ptr<QThread> fio(QThread::create([&imp] { imp.Executa(); }));
    EsperaTrabalho(*fio, [this] { CancelaClick(); });
    // The queued label updates first, then the final counts over them.
    QCoreApplication::sendPostedEvents(&contexto);
    // Cleared before the buttons come back, as run is a local object: a later click or close must
    // not reach it through this pointer.
    importacao_ = nullptr;
    Importando(false);
    // A run that imported no file leaves no row of its own; the module's
    // transaction then sees the rows the run committed.
    const bool algum = std::any_of(imp.Resultados.cbegin(), imp.Resultados.cend(), [](const ecf::ResultadoEcf& r) {
        return r.situacao == ecf::SituacaoEcf::Importado;
    });
    // The key written before the run is used here: a run in which each file was refused, or that
    // stopped before the first import, takes its placeholder row out again.
    if (!algum) dmecf().ApagaRegTabCadImporta(registroDaCarga);
    dmecf().ConfirmaTransacao();

    // The two counts differ in scope: linhas adds just the imported files, while ultimo is the
    // line count of the last result, whatever became of that file.
    int linhas = 0, ultimo = 0;
    for (const ecf::ResultadoEcf& r : imp.Resultados)
        if (r.situacao == ecf::SituacaoEcf::Importado) linhas += r.linhas;
    // Results are in the order of arquivos, so their number also tells the last file reached. A
    // run stopped before its first result leaves the labels as they were.
    if (!imp.Resultados.isEmpty()) {
        ultimo = imp.Resultados.back().linhas;
        Label2->setText(text::TextoParaJanela(QDir::toNativeSeparators(arquivos.at(imp.Resultados.size() - 1))));
    }
    // A run of three files stopped after two results shows "3 / 2".
    Label1->setText(text::TextoParaJanela(QStringLiteral("%1 / %2").arg(total).arg(imp.Resultados.size())));
    Label3->setText(QString::number(linhas));
    Label4->setText(QString::number(ultimo));
    // Every origin folder the run got to, those without files included.
    const bool inteira = !imp.Interrompida && imp.Falha.isEmpty();
    // Counts the files in the folders before the current one; a folder was reached when the
    // results go beyond that number. Take P with 2 files, Q with none and R with 3, in an
    // interrupted run: 2 results show P alone, as 2 is not below 2, while 3 results show the
    // three.
    int antes = 0;
    for (const QString& origem : origens) {
        if ((inteira || antes < imp.Resultados.size()) && ListBox2->findItems(origem, Qt::MatchExactly).isEmpty())
            PoeOrdenado(ListBox2, origem);
        antes += int(pastas.count(origem));
    }

    // The folder is created when it does not exist; mkpath also succeeds when it is already there.
    const QString pastaLog = MontaCaminho(Rotinasgerais::DiretorioAplicacao(), kPastaLog);
    QDir().mkpath(pastaLog);
    // The name carries the time down to the millisecond, so one run does not write over the log of
    // another.
    UltimoLog = MontaCaminho(pastaLog, S("importa_ecf_") +
                                           QDateTime::currentDateTime().toString(S("yyyyMMdd_hhmmss_zzz")) + S(".txt"));
    // The log names characters the store could not hold: UTF-8 keeps them.
    Rotinasgerais::GravaLinhasTextoUtf8(UltimoLog, imp.Log);
    // The text of a failure goes in front of the summary, where it is seen without scrolling, and
    // the path of the log closes it.
    QStringList resumo = ecf::ResumoImportacoesEcf(imp.Resultados, imp.Interrompida);
    if (!imp.Falha.isEmpty()) resumo.prepend(imp.Falha);
    resumo << S("log gravado em ") + QDir::toNativeSeparators(UltimoLog);
    // The summary (with the failure's text) and the log laid out as a window
    // lays out a text: a log of a million lines is shown cut, and whole in
    // the file written above.
    LabelResumo->setText(text::TextoParaJanela(resumo));
    MemoLog->setPlainText(text::TextoParaJanela(imp.Log));
    // The summary page is shown after interrupted and failed runs as well, so the outcome is read
    // in the same place whatever it was.
    PageControl1->setActivePage(TabSheet3);
}

#undef S
