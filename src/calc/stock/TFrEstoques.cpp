// The stock window: construction, the entry, the menu page, the two date
// consultations, the product register button and the navigation
// operations the inventory pages call.

#include "calc/stock/TFrEstoques.h"

#include "common/JanelaSobDemanda.h"
#include "common/ProtegeJanela.h"
#include "common/RotuloCaminho.h"
#include "common/Rotinasgerais.h"
#include "common/TFrInicialControles.h"
#include "calc/stock/TFrEstoquesComum.h"
#include "reports/RelatorioNotasDeixadas.h"
#include "db/query/Tdmarquivos.h"
#include "editors/TFrCadProd.h"
#include "records/TInfServico.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

TFrEstoques* FrEstoques = nullptr;

// Other code should take the window from here: the function returns a reference, while the global
// pointer is null at the start.
TFrEstoques& FrEstoquesJanela() { return JanelaSobDemanda(FrEstoques); }

using estoques::Dm;
using inicial::Botao;
using inicial::Titulo;

namespace estoques {

// Every query of the window goes through this check, so a missing query module gives a readable
// error instead of a null dereference. Code that must work without the module tests dmarquivos
// itself, as showEvent does.
Tdmarquivos& Dm() {
    if (!dmarquivos) throw Rotinasgerais::Erro(QStringLiteral("módulo de consultas da auditoria não criado"));
    return *dmarquivos;
}

// Only the first ten characters count, so "15/03/2024 10:20" gives 15 March 2024. Text that does
// not match the format gives an invalid date, which the caller has to test with isValid.
QDate DataDoTexto(const QString& texto) {
    return QDate::fromString(texto.trimmed().left(10), QStringLiteral("dd/MM/yyyy"));
}

QString TextoDaData(const QDate& data) { return data.toString(QStringLiteral("dd/MM/yyyy")); }

QDateEdit* Seletor(QWidget* pai, const char* nome) {
    auto* d = new QDateEdit(pai);
    d->setObjectName(QLatin1String(nome));
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    d->setDate(QDate::currentDate());
    return d;
}

ui::DBGrid* Grade(QWidget* pai, const char* nome, bool multi) {
    auto* g = new ui::DBGrid(pai);
    g->setObjectName(QLatin1String(nome));
    g->setMultiSelect(multi);
    return g;
}

QWidget* Pagina(ui::PageControl* paginas, const char* nome) {
    auto* p = new QWidget;
    p->setObjectName(QLatin1String(nome));
    paginas->addPage(p, QLatin1String(nome));
    return p;
}

ui::PageControl* Paginas(QWidget* pai, const char* nome) {
    auto* p = new ui::PageControl(pai);
    p->setObjectName(QLatin1String(nome));
    return p;
}

QLineEdit* Caixa(QWidget* pai, const char* nome, const QString& rotulo, QFormLayout* form, bool somenteLeitura) {
    auto* e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setReadOnly(somenteLeitura);
    auto* r = new QLabel(rotulo, pai);
    r->setBuddy(e);
    form->addRow(r, e);
    return e;
}

// The stretch after the last control keeps the row packed to the left at its natural widths. The
// row is already added to the layout when it is returned, so a caller must not add it again.
QHBoxLayout* Linha(QBoxLayout* layout, std::initializer_list<QWidget*> controles) {
    auto* l = new QHBoxLayout;
    for (QWidget* w : controles) l->addWidget(w);
    l->addStretch(1);
    layout->addLayout(l);
    return l;
}

// Gives the grid's query only when it stands on a row that can be read, and null when the grid has
// no data source or its query is closed, empty or past the end. The data source is tested before
// DataSet is called.
fb::Query* LinhaAtual(ui::DBGrid* grade) {
    fb::Query* q = grade->dataSource() ? grade->DataSet() : nullptr;
    return q && q->Active() && !q->IsEmpty() && !q->Eof() ? q : nullptr;
}

// Without a current row the text is empty, so a caller cannot tell that case from an empty field;
// where it matters, ask LinhaAtual.
QString Campo(ui::DBGrid* grade, const char* campo) {
    fb::Query* q = LinhaAtual(grade);
    return q ? q->FieldByName(QLatin1String(campo)).AsString() : QString();
}

}  // namespace estoques

// ================================================================ building

TFrEstoques::TFrEstoques(QWidget* parent) : registros::JanelaCadastros(parent) {
    setObjectName(QStringLiteral("FrEstoques"));
    auto* raiz = new QVBoxLayout(this);
    LabelTitulo = Titulo(this, QString());
    LabelTitulo->setObjectName(QStringLiteral("LabelTitulo"));
    LabelTitulo->setAlignment(Qt::AlignHCenter);
    raiz->addWidget(LabelTitulo);
    auto* operacoes = Titulo(this, QStringLiteral("OPERAÇÕES DE ESTOQUES"));
    operacoes->setAlignment(Qt::AlignHCenter);
    raiz->addWidget(operacoes);

    PageControl1 = estoques::Paginas(this, "PageControl1");
    raiz->addWidget(PageControl1, 1);
    TabSheet1 = estoques::Pagina(PageControl1, "TabSheet1");
    TabSheet2 = estoques::Pagina(PageControl1, "TabSheet2");
    TabSheet3 = estoques::Pagina(PageControl1, "TabSheet3");
    TabSheet4 = estoques::Pagina(PageControl1, "TabSheet4");
    TabSheet5 = estoques::Pagina(PageControl1, "TabSheet5");
    TabSheet6 = estoques::Pagina(PageControl1, "TabSheet6");

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    // The server, and the database's path, elided when long.
    auto* servidor = new QLabel(StatusBar1);
    servidor->setObjectName(QStringLiteral("Painel0"));
    servidor->setMinimumWidth(200);
    StatusBar1->addWidget(servidor);
    auto* caminho = new RotuloCaminho(StatusBar1);
    caminho->setObjectName(QStringLiteral("Painel1"));
    StatusBar1->addWidget(caminho, 1);
    raiz->addWidget(StatusBar1);

    // The pages above must exist before these calls fill them. The order among the calls counts
    // too: MontaConsultas puts its layout on TabSheet3_7, which is not one of the pages created
    // above and has to exist by then.
    MontaMenu();
    MontaInventarios();
    MontaItens();
    MontaArquivos();
    MontaLevantamento();
    MontaConsultas();
    MontaAcoes();
    MontaUnificacao();
    MontaNotasFora();

    // Runs after all the pages are built because findChildren sees only the page controls that
    // exist at that moment, nested ones included.
    for (ui::PageControl* p : findChildren<ui::PageControl*>()) Rotinasgerais::EscondeAbas(p);
    PageControl1->setActivePage(TabSheet1);
    resize(1100, 700);
    // Typing in an inventory's or an item's panel is asked for by every way out.
    registros::PoeNaPergunta(this);
}

TFrEstoques::~TFrEstoques() = default;

// Connects a button to a method of this window, with the call wrapped in janela::Protege. The
// handlers reach code that throws, Dm() for one, so buttons should be connected here and not
// directly.
void TFrEstoques::AoClicar(QAbstractButton* botao, void (TFrEstoques::*acao)()) {
    connect(botao, &QAbstractButton::clicked, this, [this, acao] { janela::Protege([this, acao] { (this->*acao)(); }); });
}

// Use this for a page inside a nested page control; calling setActivePage on one control alone
// would leave the outer ones on another page.
void TFrEstoques::MostraPagina(QWidget* pagina) {
    // Every page control on the way from the page up to the window shows the
    // page that leads to it.
    QWidget* filho = pagina;
    for (QWidget* w = pagina->parentWidget(); w && w != this; w = w->parentWidget()) {
        if (auto* pc = qobject_cast<ui::PageControl*>(w)) pc->setActivePage(filho);
        // A widget directly inside a QStackedWidget is itself a page, so it becomes the child that
        // the next page control further up must show. Plain containers in between leave filho
        // unchanged. The step comes after setActivePage, so that a control still gets the page
        // below it.
        if (w->parentWidget() && w->parentWidget()->inherits("QStackedWidget")) filho = w;
    }
}

// The query comes as a function so that it runs only after LiberaGrade has been called for the
// grid; passed as a ready data source it would already have run. Column widths are limited last,
// once the grid has the new result's columns. The function is called before Liga returns, so
// callers can capture locals by reference.
void TFrEstoques::Liga(ui::DBGrid* grade, const std::function<ui::DataSource*()>& consulta, int larguraMaxima) {
    Tdmarquivos& dm = Dm();
    dm.LiberaGrade(grade);
    grade->setDataSource(consulta());
    Rotinasgerais::LimitaLarguraColsDBGrid(grade, larguraMaxima);
}

void TFrEstoques::MontaMenu() {
    auto* l = new QVBoxLayout(TabSheet1);
    Button10 = Botao(TabSheet1, QStringLiteral("Button10"), QStringLiteral("UNIFICAR PRODUTOS CADASTRADOS"));
    Button1 = Botao(TabSheet1, QStringLiteral("Button1"), QStringLiteral("INVENTÁRIOS"));
    Button8 = Botao(TabSheet1, QStringLiteral("Button8"), QStringLiteral("LEVANTAMENTO ESTOQUE POR TOTAL"));
    Button49 = Botao(TabSheet1, QStringLiteral("Button49"), QStringLiteral("CADASTRO DE PRODUTOS"));
    BitBtn1 = Botao(TabSheet1, QStringLiteral("BitBtn1"), QStringLiteral("&RETORNAR"));
    for (QPushButton* b : {Button10, Button1, Button8, Button49, BitBtn1}) {
        // In a QDialog a push button is auto-default unless told otherwise, and Enter could then
        // trigger one of these menu entries.
        b->setAutoDefault(false);
        l->addWidget(b);
    }

    auto* g1 = new QGroupBox(QStringLiteral(" Consulta Inventários "), TabSheet1);
    g1->setObjectName(QStringLiteral("GroupBoxConsultaInventarios"));
    auto* l1 = new QHBoxLayout(g1);
    DateTimePicker1 = estoques::Seletor(g1, "DateTimePicker1");
    auto* r1 = new QLabel(QStringLiteral("Data:"), g1);
    r1->setBuddy(DateTimePicker1);
    CheckBox1 = new QCheckBox(QStringLiteral("Todas as datas"), g1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    // Ticked at the start, so Exibir lists the inventories of all dates until the user clears the
    // box; the date beside it is then ignored.
    CheckBox1->setChecked(true);
    Button32 = Botao(g1, QStringLiteral("Button32"), QStringLiteral("Exibir"));
    for (QWidget* w : std::initializer_list<QWidget*>{r1, DateTimePicker1, CheckBox1, Button32}) l1->addWidget(w);
    l->addWidget(g1);

    auto* g2 = new QGroupBox(QStringLiteral(" Consulta Saldo Anterior Estoque (teste) "), TabSheet1);
    g2->setObjectName(QStringLiteral("GroupBoxConsultaSaldoAnterior"));
    auto* l2 = new QHBoxLayout(g2);
    DateTimePicker2 = estoques::Seletor(g2, "DateTimePicker2");
    auto* r2 = new QLabel(QStringLiteral("Data:"), g2);
    r2->setBuddy(DateTimePicker2);
    Button33 = Botao(g2, QStringLiteral("Button33"), QStringLiteral("Exibir"));
    for (QWidget* w : std::initializer_list<QWidget*>{r2, DateTimePicker2, Button33}) l2->addWidget(w);
    l->addWidget(g2);
    l->addStretch(1);

    AoClicar(Button1, &TFrEstoques::Button1Click);
    AoClicar(Button8, &TFrEstoques::Button8Click);
    AoClicar(Button49, &TFrEstoques::Button49Click);
    AoClicar(BitBtn1, &TFrEstoques::BitBtn1Click);
    AoClicar(Button32, &TFrEstoques::Button32Click);
    AoClicar(Button33, &TFrEstoques::Button33Click);
}

void TFrEstoques::MontaConsultas() {
    // The inventories consultation lives among the survey pages.
    auto* l = new QVBoxLayout(TabSheet3_7);
    Label44 = Titulo(TabSheet3_7, QStringLiteral("Inventários em"));
    Label44->setObjectName(QStringLiteral("Label44"));
    BitBtn24 = Botao(TabSheet3_7, QStringLiteral("BitBtn24"), QStringLiteral("&Retornar"));
    estoques::Linha(l, {BitBtn24, Label44});
    DBGrid19 = estoques::Grade(TabSheet3_7, "DBGrid19", false);
    l->addWidget(DBGrid19, 1);
    AoClicar(BitBtn24, &TFrEstoques::BitBtn24Click);
    LigaConsultaInventarios();

    auto* s = new QVBoxLayout(TabSheet6);
    LabelSdoAnterior = Titulo(TabSheet6, QStringLiteral("SALDO ANTERIOR A"));
    LabelSdoAnterior->setObjectName(QStringLiteral("LabelSdoAnterior"));
    LabelSdoAnteriorProdutos = Titulo(TabSheet6, QStringLiteral("SALDO ANTERIOR PRODUTOS"));
    LabelSdoAnteriorProdutos->setObjectName(QStringLiteral("LabelSdoAnteriorProdutos"));
    BitBtn25 = Botao(TabSheet6, QStringLiteral("BitBtn25"), QStringLiteral("&Retornar"));
    estoques::Linha(s, {BitBtn25, LabelSdoAnterior, LabelSdoAnteriorProdutos});
    DBGrid20 = estoques::Grade(TabSheet6, "DBGrid20", false);
    s->addWidget(DBGrid20, 1);
    AoClicar(BitBtn25, &TFrEstoques::BitBtn25Click);

    // The reports are laid out in code: the fifth tab holds nothing.
    auto* r = new QVBoxLayout(TabSheet5);
    r->addWidget(new QLabel(QStringLiteral("RELATÓRIOS: indisponível nesta versão"), TabSheet5));
}

// =================================================================== entry

QDate TFrEstoques::DataGuardada(const QString& chave) {
    const QString texto =
        Dm().LeIni(QStringLiteral("ESTOQUE"), chave, Rotinasgerais::DataAtualTexto()).trimmed();
    // An empty setting, or one that is no date, gives today.
    const QDate d = estoques::DataDoTexto(texto);
    return d.isValid() ? d : QDate::currentDate();
}

// The stored dates are read first, so a missing query module raises its error before any window
// appears. The menu page is chosen at each entry because the window may still be on the page where
// it was last left. A MostraModal function, when set, replaces exec and the maximising.
void TFrEstoques::Execute() {
    DateTimePicker1->setDate(DataGuardada(QStringLiteral("DATA_CS_INVENTARIOS")));
    DateTimePicker2->setDate(DataGuardada(QStringLiteral("DATA_CS_SDOANTERIOR")));
    setWindowTitle(Rotinasgerais::TextoVersao());
    LabelTitulo->setText(text::TextoParaJanela(servico.TextoServico()));
    PageControl1->setActivePageIndex(0);
    if (MostraModal)
        MostraModal();
    else {
        setWindowState(windowState() | Qt::WindowMaximized);
        exec();
    }
}

void TFrEstoques::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    setWindowTitle(Rotinasgerais::TextoVersao());
    // Tests the pointer instead of calling Dm(), which would throw out of an event handler;
    // without the module the two panels just keep their text.
    if (!dmarquivos) return;
    // The panels are found by the object names given in the constructor. Renaming one there leaves
    // it blank here without any error.
    if (auto* p = StatusBar1->findChild<QLabel*>(QStringLiteral("Painel0")))
        p->setText(text::TextoParaJanela(dmarquivos->NomeServidor()));
    if (auto* p = StatusBar1->findChild<QLabel*>(QStringLiteral("Painel1")))
        p->setText(text::TextoParaJanela(dmarquivos->NomeBancoDeDados()));
}

// =============================================================== menu page

void TFrEstoques::Button1Click() { ExibeInventarios(QString()); }

void TFrEstoques::BitBtn1Click() { reject(); }

void TFrEstoques::Button49Click() {
    // The register opens over this window; what it returns is not used.
    const TInfCadProd produto = FrCadProdJanela().SelecionaProduto();
    (void)produto;
}

void TFrEstoques::Button32Click() {
    QString data = estoques::TextoDaData(DateTimePicker1->date());
    Label44->setText(text::TextoParaJanela(QStringLiteral("Inventários em ") + data));
    // An empty text stands for all dates, both in the query and in the stored setting. The next
    // Execute finds the empty setting and puts the date box on today, so the date picked here is
    // remembered only while the box is not ticked.
    if (CheckBox1->isChecked()) {
        data.clear();
        Label44->setText(QStringLiteral("Inventários em todas as datas"));
    }
    Tdmarquivos& dm = Dm();
    dm.GravaIni(QStringLiteral("ESTOQUE"), QStringLiteral("DATA_CS_INVENTARIOS"), data);
    Liga(DBGrid19, [&] { return dm.AudEstqInventarios(data, QString()); }, 200);
    // TabSheet3_7 lies inside another page control, so MostraPagina is needed to bring up the
    // outer page as well.
    MostraPagina(TabSheet3_7);
}

void TFrEstoques::BitBtn24Click() {
    // The grid is released before leaving the page. Only the outer control is switched back; the
    // inner one is set again by the next MostraPagina.
    Dm().LiberaGrade(DBGrid19);
    PageControl1->setActivePage(TabSheet1);
}

void TFrEstoques::Button33Click() {
    const QString data = estoques::TextoDaData(DateTimePicker2->date());
    Tdmarquivos& dm = Dm();
    dm.GravaIni(QStringLiteral("ESTOQUE"), QStringLiteral("DATA_CS_SDOANTERIOR"), data);
    // The empty first argument leaves the product open; only the date is given to the query.
    Liga(DBGrid20, [&] { return dm.AudEstqSdoAnterior(QString(), data); }, 300);
    // The balance sums the entries of the year up to the day before (none on 1 January).
    const QDate dia = DateTimePicker2->date();
    // For 10/03/2024 the period is 01/01/2024 to 09/03/2024, and for 2 January it is the single
    // day 1 January. On 1 January the end would fall in the year before the start, so NotasFora6
    // is emptied instead, which also removes what an earlier date had put there.
    if (dia.dayOfYear() > 1)
        MostraNotasFora(DBGrid20, VistaEstoque::Curtos, estoques::TextoDaData(QDate(dia.year(), 1, 1)),
                        estoques::TextoDaData(dia.addDays(-1)));
    else
        NotasFora6->Limpa();
    LabelSdoAnterior->setText(text::TextoParaJanela(QStringLiteral("SALDO ANTERIOR A ") + data));
    PageControl1->setActivePage(TabSheet6);
}

void TFrEstoques::BitBtn25Click() {
    Dm().LiberaGrade(DBGrid20);
    PageControl1->setActivePage(TabSheet1);
}

// ============================================================== navigation

void TFrEstoques::ExibeInventarios(const QString& ordem) {
    (void)ordem;  // the register query has one order only
    Tdmarquivos& dm = Dm();
    Liga(DBGrid1, [&] { return dm.AudCadEstoques(); }, 300);
    MostraPagina(TabSheet2_1);
}

// Besides loading the items it always brings up their page, so a refresh made through it also
// moves the user there.
void TFrEstoques::ExibeItensInventario(const QString& codigo, const QString& ordem) {
    Tdmarquivos& dm = Dm();
    Liga(DBGrid2, [&] { return dm.AudEstoqueInicial(codigo, ordem); }, 300);
    MostraPagina(TabSheet2_2);
}

// Reloads the items of the inventory that is current in DBGrid1, so that grid must still stand on
// the right row. The row number is read before the reload replaces the query. It is a position and
// not an item: under another order the same number may be a different product.
void TFrEstoques::AtualizaItensInventario(const QString& ordem) {
    const QString codigo = estoques::Campo(DBGrid1, "CODIGO");
    fb::Query* q = estoques::LinhaAtual(DBGrid2);
    // 0 means there was no current row, and VaiParaLinha then leaves the new result where it
    // opened.
    const int linha = q ? q->RecNo() : 0;
    ExibeItensInventario(codigo, ordem);
    estoques::VaiParaLinha(DBGrid2, linha);
}

void TFrEstoques::ExibeItensEmImportacao(const QString& ordem) {
    Tdmarquivos& dm = Dm();
    Liga(DBGrid3, [&] { return dm.AudItensEstoqueTmp(ordem); }, 300);
    MostraPagina(TabSheet2_3);
}

namespace estoques {

// Row numbers count from 1. Unlike LinhaAtual it accepts a query standing past its end, since
// moving it back to a row is the purpose. If row 12 was the last of 12 and one row is gone,
// min(12, 11) selects row 11.
void VaiParaLinha(ui::DBGrid* grade, int linha) {
    fb::Query* q = grade->dataSource() ? grade->DataSet() : nullptr;
    if (!q || !q->Active() || q->IsEmpty() || linha <= 0) return;
    // A result shorter than before: its last row.
    q->setRecNo(std::min(linha, q->RecordCount()));
}

}  // namespace estoques
