// The query builder's database browser (page TabSheet6, "TABELAS RDB$"): the
// procedures, views, triggers and user generators of the open database, read
// from its catalogue. It changes nothing. Every list and grid runs on a pair
// taken from the window's pool and given back, so the result grids of the
// other pages keep their rows; names read from the catalogue go into the
// statements as bound values.

#include "queries/builder/TFrMontaSql.h"

#include "common/JanelaSobDemanda.h"
#include "common/Rotinasgerais.h"
#include "common/TFrInicialControles.h"
#include "common/TFrMensOutros.h"
#include "fb/Error.h"
#include "queries/builder/MemoDeCampo.h"
#include "text/ItensNaJanela.h"
#include "text/TextoNaJanela.h"
#include "ui/CaixaEditavel.h"
#include "ui/DataSource.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Shown when the pool has no pair to lend. PreparaPar raises it for the lists and grids here, so
// running out looks the same whichever button was pressed.
const QString kSemPar = QStringLiteral("NENHUM COMPONENTE DE CONSULTA GENERICO DESOCUPADO(2)");

// The two known error types carry their text as a QString behind message(), so they are tried
// first. What is left is read from what() as UTF-8, the encoding a plain std::exception text needs
// here for accents to survive.
QString Texto(const std::exception& e) {
    if (auto f = dynamic_cast<const fb::Error*>(&e)) return f->message();
    if (auto r = dynamic_cast<const Rotinasgerais::Erro*>(&e)) return r->message();
    return QString::fromUtf8(e.what());
}

// Every click and double click of the browser ends here. An exception must not travel through Qt's
// event loop, so a std::exception becomes an error box at this outermost point. Handlers and
// operations may therefore throw freely, but a type not derived from std::exception would pass
// through.
template <class F>
void Protegido(F f) {
    try {
        f();
    } catch (const std::exception& e) {
        ui::dialogs().Message(Texto(e), QStringLiteral("Erro"), ui::Dialogs::Icon::Error);
    }
}

// dono is the context object of the connection, so Qt drops the connection when dono is destroyed.
// That matters because f captures the window's this pointer.
template <class F>
void Conecta(QPushButton* b, QObject* dono, F f) {
    QObject::connect(b, &QPushButton::clicked, dono, [f] { Protegido(f); });
}

// The clicked item is not passed on. The handler asks the list for its current row through
// Selecionada, so a handler has to know its own list.
template <class F>
void DuploClique(QListWidget* l, QObject* dono, F f) {
    QObject::connect(l, &QListWidget::itemDoubleClicked, dono, [f] { Protegido(f); });
}

// This helper and the next ones give the control its member's name as object name. The parent
// given here may be provisional: a control later put on a tab by Aba or AbaDupla moves to that
// tab's page.
ui::DBGrid* Grade(QWidget* pai, const QString& nome) {
    auto* g = new ui::DBGrid(pai);
    g->setObjectName(nome);
    return g;
}

QListWidget* Lista(QWidget* pai, const QString& nome) {
    auto* l = new QListWidget(pai);
    l->setObjectName(nome);
    return l;
}

QPlainTextEdit* Memo(QWidget* pai, const QString& nome) {
    auto* m = new QPlainTextEdit(pai);
    m->setObjectName(nome);
    return m;
}

// Unlike Memo, this one shows a field of a data source. It needs both setDataSource and
// setDataField, which the handlers call when a row is opened.
MemoDeCampo* MemoDados(QWidget* pai, const QString& nome) {
    auto* m = new MemoDeCampo(pai);
    m->setObjectName(nome);
    return m;
}

QCheckBox* Caixa(QWidget* pai, const QString& nome, const QString& texto, bool marcada) {
    auto* c = new QCheckBox(texto, pai);
    c->setObjectName(nome);
    c->setChecked(marcada);
    return c;
}

ui::PageControl* Abas(QWidget* pai, const QString& nome) {
    auto* p = new ui::PageControl(pai);
    p->setObjectName(nome);
    return p;
}

// The page is created without a parent, and adding conteudo to its layout re-parents the control
// from the widget it was built on to this page.
QWidget* Aba(ui::PageControl* abas, const QString& titulo, QWidget* conteudo) {
    auto* p = new QWidget;
    (new QVBoxLayout(p))->addWidget(conteudo);
    abas->addPage(p, titulo);
    return p;
}

// Two widgets side by side on a tab of their own.
QWidget* AbaDupla(ui::PageControl* abas, const QString& titulo, QWidget* a, QWidget* b) {
    auto* p = new QWidget;
    auto* l = new QHBoxLayout(p);
    l->addWidget(a);
    l->addWidget(b);
    abas->addPage(p, titulo);
    return p;
}

// Returns a null string when nothing is chosen, which callers test with isNull. A list can have a
// current row that is not selected, for instance after the selection was cleared, so isSelected is
// checked as well. An empty list has current row -1 and stops at the first test.
QString Selecionada(const QListWidget* l) {
    const int i = l->currentRow();
    return i >= 0 && i < l->count() && l->item(i)->isSelected() ? l->item(i)->text() : QString();
}

// The pool pair a browser operation runs on; raises when there is none.
fb::Query* PreparaPar(ui::DataSource* fonte) {
    // The pool answers null when it has no vacant pair. This is checked before the data set is
    // touched, and the operations call PreparaPar outside their try blocks, so the error gets no
    // routine prefix from them and there is no query to close.
    if (!fonte) throw Rotinasgerais::Erro(kSemPar);
    fb::Query* q = fonte->DataSet();
    // The pair may still hold the statement of its last user, so it is closed and emptied here.
    // Callers append lines to SQL() and rely on starting from nothing.
    q->Close();
    q->SQL().clear();
    return q;
}

// Column lines of the multi-line catalogue queries: the alias, a point and
// the column, a comma on every line but the last one of the whole list.
void Colunas(QStringList& sql, const QString& apelido, std::initializer_list<const char*> colunas, bool ultimas) {
    // The counter is raised before the comparison, so it equals the size on the last column. With
    // alias A and columns X and Y, ultimas true gives "A.X," and "A.Y", while false gives "A.X,"
    // and "A.Y,". A select list in several calls passes true on the final one alone, or the comma
    // before FROM would break the statement.
    size_t i = 0;
    for (const char* c : colunas) {
        ++i;
        sql << apelido + QLatin1Char('.') + QString::fromLatin1(c) +
                   (ultimas && i == colunas.size() ? QString() : QStringLiteral(","));
    }
}

// Shared by AbreDetalhesView2 and ListaTriggers, both of which join RDB$RELATIONS under the alias
// B and put these columns last. An initializer_list does not own its elements; at namespace scope
// the array behind it lives as long as the program, which a list filled inside a function would
// not guarantee.
const std::initializer_list<const char*> kColunasRelacoes = {
    "RDB$VIEW_BLR",      "RDB$VIEW_SOURCE",   "RDB$DESCRIPTION",          "RDB$RELATION_ID", "RDB$SYSTEM_FLAG",
    "RDB$DBKEY_LENGTH",  "RDB$FORMAT",        "RDB$FIELD_ID",             "RDB$RELATION_NAME",
    "RDB$SECURITY_CLASS", "RDB$EXTERNAL_FILE", "RDB$RUNTIME",             "RDB$EXTERNAL_DESCRIPTION",
    "RDB$OWNER_NAME",    "RDB$DEFAULT_CLASS", "RDB$FLAGS",                "RDB$RELATION_TYPE"};

// ordem is a column list without the ORDER BY words, while padrao is a complete clause. So
// "RDB$GENERATOR_ID" becomes "ORDER BY RDB$GENERATOR_ID", and an empty ordem leaves padrao as it
// stands. The text goes into the statement itself, since a column name cannot be a bound value, so
// it has to be a valid column of that query.
QString Ordem(const QString& ordem, const QString& padrao) {
    return ordem.isEmpty() ? padrao : QStringLiteral("ORDER BY ") + ordem;
}

// The names of a column of an open result, trimmed, appended to the list.
void Acrescenta(fb::Query* q, const QString& coluna, QStringList& lista) {
    // The scan leaves the query at its end. That is why the lists are read through pairs of their
    // own and not through the one a grid is showing. The catalogue pads its names with blanks,
    // hence the trim. The list is not cleared, so successive calls add up.
    for (q->First(); !q->Eof(); q->Next()) lista << q->FieldByName(coluna).AsString().trimmed();
}

// A name gathered into the memo beside its list, or taken out again when a
// line of the memo already holds it (whatever its case).
void AlternaNome(const QListWidget* lista, QPlainTextEdit* memo) {
    // The name is trimmed for the comparison and for the memo, but the test below asks Selecionada
    // again: null means no selection there, and that distinction belongs to the untrimmed result.
    const QString nome = Selecionada(lista).trimmed();
    if (Selecionada(lista).isNull()) {
        ui::ShowMessage(QStringLiteral("nenhum item selecionado"));
        return;
    }
    QStringList linhas = memo->toPlainText().split(QLatin1Char('\n'));
    // Splitting an empty text yields one empty line, not zero lines. Without this the first name
    // gathered would land below a blank line.
    if (memo->toPlainText().isEmpty()) linhas.clear();
    for (int i = 0; i < linhas.size(); ++i)
        if (linhas[i].compare(nome, Qt::CaseInsensitive) == 0) {
            // Leaving right after the removal is what makes it a toggle, and it also avoids
            // walking on over a list that has just shrunk. With the lines A and B in the memo,
            // double-clicking "b" leaves A; double-clicking it again appends "b".
            linhas.removeAt(i);
            ui::PoeTextoEditavel(memo, linhas.join(QLatin1Char('\n')));
            return;
        }
    linhas << nome;
    ui::PoeTextoEditavel(memo, linhas.join(QLatin1Char('\n')));
}

}  // namespace

// ================================================================= layout

void TFrMontaSql::constroiNavegador() {
    // Builds the five pages under TabSheet6 and wires their controls. TabSheet6 and Button6 must
    // exist already. The controls have to be in place before any handler runs, because the
    // handlers use them without checking for null.
    PageControlTab6 = new ui::PageControl(TabSheet6);
    PageControlTab6->setObjectName(QStringLiteral("PageControlTab6"));
    (new QVBoxLayout(TabSheet6))->addWidget(PageControlTab6);
    // Pointers to the member pointers, so that the loop fills the members themselves. For i = 0 it
    // creates TabSheet6_1 and names it "TabSheet6_1". A sixth page would need both a new entry
    // here and a larger loop limit.
    QWidget** paginas[] = {&TabSheet6_1, &TabSheet6_2, &TabSheet6_3, &TabSheet6_4, &TabSheet6_5};
    for (int i = 0; i < 5; ++i) {
        *paginas[i] = new QWidget;
        (*paginas[i])->setObjectName(QStringLiteral("TabSheet6_%1").arg(i + 1));
        // The pages get no caption. Moving between them is the work of the menu and &Retorna
        // buttons, which name the target page to setActivePage.
        PageControlTab6->addPage(*paginas[i], QString());
    }
    using inicial::Botao;

    {  // menu
        QWidget* p = TabSheet6_1;
        auto* l = new QVBoxLayout(p);
        l->addWidget(inicial::Titulo(p, QStringLiteral("TABELAS RDB$")));
        Button92 = Botao(p, QStringLiteral("Button92"), QStringLiteral("Generators"));
        Button7 = Botao(p, QStringLiteral("Button7"), QStringLiteral("Procedures"));
        Button24 = Botao(p, QStringLiteral("Button24"), QStringLiteral("VIEWS"));
        Button29 = Botao(p, QStringLiteral("Button29"), QStringLiteral("TRIGGERS"));
        BitBtn55 = Botao(p, QStringLiteral("BitBtn55"), QStringLiteral("&Retorna"));
        for (QPushButton* b : {Button92, Button7, Button24, Button29, BitBtn55}) l->addWidget(b);
        l->addStretch(1);
        Conecta(Button92, this, [this] { Button92Click(); });
        Conecta(Button7, this, [this] { Button7Click(); });
        Conecta(Button24, this, [this] { Button24Click(); });
        Conecta(Button29, this, [this] { Button29Click(); });
        Conecta(BitBtn55, this, [this] { BitBtn55Click(); });
    }
    {  // procedures
        QWidget* p = TabSheet6_2;
        auto* g = new QGridLayout(p);
        BitBtn64 = Botao(p, QStringLiteral("BitBtn64"), QStringLiteral("&Retorna"));
        Button5 = Botao(p, QStringLiteral("Button5"), QStringLiteral("&Mostrar procedures"));
        CheckBoxSelecionaveis =
            Caixa(p, QStringLiteral("CheckBoxSelecionaveis"), QStringLiteral("Selecionáveis"), true);
        ListBox16 = Lista(p, QStringLiteral("ListBox16"));
        DBGrid6 = Grade(p, QStringLiteral("DBGrid6"));
        PageControlProcedure = Abas(p, QStringLiteral("PageControlProcedure"));
        DBGrid7 = Grade(p, QStringLiteral("DBGrid7"));
        DBMemo1 = MemoDados(p, QStringLiteral("DBMemo1"));
        DBGrid8 = Grade(p, QStringLiteral("DBGrid8"));
        ListBox23 = Lista(p, QStringLiteral("ListBox23"));
        Memo9 = Memo(p, QStringLiteral("Memo9"));
        // From here the three controls leave the page they were created on and live on the tabs of
        // PageControlProcedure. ListBox16DblClick fills the tabs together, whichever one is in
        // front.
        Aba(PageControlProcedure, QStringLiteral("      PARAMETROS IN      "), DBGrid7);
        Aba(PageControlProcedure, QStringLiteral("      SOURCE      "), DBMemo1);
        Aba(PageControlProcedure, QStringLiteral("      PARAMETROS OUT      "), DBGrid8);
        AbaDupla(PageControlProcedure, QStringLiteral("      LISTA CAMPOS      "), ListBox23, Memo9);
        g->addWidget(BitBtn64, 0, 0);
        g->addWidget(Button5, 1, 0);
        g->addWidget(CheckBoxSelecionaveis, 2, 0);
        // The list takes rows 3 and 4, beside the tabs added below with the same span. The stretch
        // on row 4 gives both of them the spare height.
        g->addWidget(ListBox16, 3, 0, 2, 1);
        g->addWidget(DBGrid6, 0, 1, 3, 1);
        g->addWidget(PageControlProcedure, 3, 1, 2, 1);
        g->setColumnStretch(1, 1);
        g->setRowStretch(4, 1);
        Conecta(BitBtn64, this, [this] { BitBtn64Click(); });
        Conecta(Button5, this, [this] { Button5Click(); });
        DuploClique(ListBox16, this, [this] { ListBox16DblClick(); });
        DuploClique(ListBox23, this, [this] { ListBox23DblClick(); });
    }
    {  // views
        QWidget* p = TabSheet6_3;
        auto* g = new QGridLayout(p);
        Button25 = Botao(p, QStringLiteral("Button25"), QStringLiteral("&Mostrar Views"));
        ListBox17 = Lista(p, QStringLiteral("ListBox17"));
        BitBtn65 = Botao(p, QStringLiteral("BitBtn65"), QStringLiteral("&Retorna"));
        DBGridView = Grade(p, QStringLiteral("DBGridView"));
        PageControlView = Abas(p, QStringLiteral("PageControlView"));
        DBGrid10 = Grade(p, QStringLiteral("DBGrid10"));
        DBGrid11 = Grade(p, QStringLiteral("DBGrid11"));
        DBMemo2 = MemoDados(p, QStringLiteral("DBMemo2"));
        ListBox20 = Lista(p, QStringLiteral("ListBox20"));
        Memo8 = Memo(p, QStringLiteral("Memo8"));
        // The source tab stacks a choice of column over one memo, so the same memo serves six
        // columns of the view's field rows.
        auto* fonte = new QWidget;
        auto* lf = new QVBoxLayout(fonte);
        auto* escolha = new QGroupBox(fonte);
        escolha->setObjectName(QStringLiteral("RadioGroup1"));
        auto* le = new QGridLayout(escolha);
        // The group box is what is seen; the button group makes the choices exclusive and reports
        // clicks. They share an object name, so a search by name must also give the type.
        RadioGroup1 = new QButtonGroup(escolha);
        RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
        // The captions double as column names: RadioGroup1Click puts RDB$ in front of the chosen
        // text. A caption changed or added here must match a column selected by AbreDetalhesView2.
        const QStringList itens = {QStringLiteral("QUERY_HEADER"),   QStringLiteral("DESCRIPTION"),
                                   QStringLiteral("DEFAULT_VALUE"),  QStringLiteral("DEFAULT_SOURCE"),
                                   QStringLiteral("VIEW_BLR"),       QStringLiteral("VIEW_SOURCE")};
        for (int i = 0; i < itens.size(); ++i) {
            auto* r = new QRadioButton(itens[i], escolha);
            RadioGroup1->addButton(r, i);
            // Three choices to a row: i = 4, VIEW_BLR, lands in row 1, column 1, counting from
            // zero.
            le->addWidget(r, i / 3, i % 3);
        }
        // setChecked does not emit idClicked, so the handler does not run for this first choice.
        // The memo's field is therefore set by hand on the next line, and the two must agree.
        RadioGroup1->button(0)->setChecked(true);
        DBMemo2->setDataField(QStringLiteral("RDB$") + itens[0]);
        lf->addWidget(escolha);
        lf->addWidget(DBMemo2, 1);
        Aba(PageControlView, QStringLiteral("      DEPENDENCIAS      "), DBGrid10);
        PageControlView->addPage(fonte, QStringLiteral("      SOURCE      "));
        Aba(PageControlView, QStringLiteral("      PARAMETROS OUT      "), DBGrid11);
        AbaDupla(PageControlView, QStringLiteral("      TEXTO CAMPOS      "), ListBox20, Memo8);
        g->addWidget(Button25, 0, 0);
        g->addWidget(ListBox17, 1, 0, 2, 1);
        g->addWidget(BitBtn65, 3, 0);
        g->addWidget(DBGridView, 0, 1, 2, 1);
        g->addWidget(PageControlView, 2, 1, 2, 1);
        g->setColumnStretch(1, 1);
        g->setRowStretch(2, 1);
        Conecta(Button25, this, [this] { Button25Click(); });
        Conecta(BitBtn65, this, [this] { BitBtn65Click(); });
        DuploClique(ListBox17, this, [this] { ListBox17DblClick(); });
        DuploClique(ListBox20, this, [this] { ListBox20DblClick(); });
        connect(RadioGroup1, &QButtonGroup::idClicked, this, [this] { Protegido([this] { RadioGroup1Click(); }); });
    }
    {  // triggers: the list and the detail of one
        // The triggers page holds an inner pair of pages, the list and the detail. Handlers switch
        // between those two without touching the outer control.
        PageControlTab6_4 = Abas(TabSheet6_4, QStringLiteral("PageControlTab6_4"));
        (new QVBoxLayout(TabSheet6_4))->addWidget(PageControlTab6_4);
        TabSheet6_4_1 = new QWidget;
        TabSheet6_4_1->setObjectName(QStringLiteral("TabSheet6_4_1"));
        TabSheet6_4_2 = new QWidget;
        TabSheet6_4_2->setObjectName(QStringLiteral("TabSheet6_4_2"));
        PageControlTab6_4->addPage(TabSheet6_4_1, QString());
        PageControlTab6_4->addPage(TabSheet6_4_2, QString());

        QWidget* p = TabSheet6_4_1;
        auto* g = new QGridLayout(p);
        BitBtn66 = Botao(p, QStringLiteral("BitBtn66"), QStringLiteral("&Retorna"));
        Button30 = Botao(p, QStringLiteral("Button30"), QStringLiteral("&Mostrar Triggers"));
        CheckBoxDoUsuario = Caixa(p, QStringLiteral("CheckBoxDoUsuario"), QStringLiteral("Do Usuário"), true);
        DBGrid12 = Grade(p, QStringLiteral("DBGrid12"));
        g->addWidget(BitBtn66, 0, 0);
        g->addWidget(Button30, 0, 1);
        g->addWidget(CheckBoxDoUsuario, 0, 2);
        g->addWidget(DBGrid12, 1, 0, 1, 4);
        g->setColumnStretch(3, 1);
        g->setRowStretch(1, 1);

        QWidget* d = TabSheet6_4_2;
        auto* gd = new QGridLayout(d);
        LabelTrigger = inicial::Rotulo(d, QStringLiteral("LabelTrigger"));
        LabelTabelaTrigger = inicial::Rotulo(d, QStringLiteral("LabelTabelaTrigger"));
        BitBtn67 = Botao(d, QStringLiteral("BitBtn67"), QStringLiteral("&Retorna"));
        PageControlTrigger = Abas(d, QStringLiteral("PageControlTrigger"));
        DBGridTriggerDependencias = Grade(d, QStringLiteral("DBGridTriggerDependencias"));
        DBMemo3 = MemoDados(d, QStringLiteral("DBMemo3"));
        DBGridTriggerCampos = Grade(d, QStringLiteral("DBGridTriggerCampos"));
        ListBoxTriggerCampos = Lista(d, QStringLiteral("ListBoxTriggerCampos"));
        MemoTriggerCampos = Memo(d, QStringLiteral("MemoTriggerCampos"));
        // The order of these tabs matters: DBGrid12DblClick opens the tab with index 1, which has
        // to remain SOURCE.
        Aba(PageControlTrigger, QStringLiteral("      DEPENDENCIAS      "), DBGridTriggerDependencias);
        Aba(PageControlTrigger, QStringLiteral("      SOURCE      "), DBMemo3);
        Aba(PageControlTrigger, QStringLiteral("      PARAMETROS OUT      "), DBGridTriggerCampos);
        AbaDupla(PageControlTrigger, QStringLiteral("      TEXTO CAMPOS      "), ListBoxTriggerCampos,
                 MemoTriggerCampos);
        gd->addWidget(LabelTrigger, 0, 0);
        gd->addWidget(LabelTabelaTrigger, 0, 1);
        gd->addWidget(BitBtn67, 0, 2);
        gd->addWidget(PageControlTrigger, 1, 0, 1, 3);
        gd->setRowStretch(1, 1);

        Conecta(BitBtn66, this, [this] { BitBtn66Click(); });
        Conecta(Button30, this, [this] { Button30Click(); });
        Conecta(BitBtn67, this, [this] { BitBtn67Click(); });
        connect(DBGrid12, &QAbstractItemView::doubleClicked, this,
                [this] { Protegido([this] { DBGrid12DblClick(); }); });
    }
    {  // generators
        QWidget* p = TabSheet6_5;
        auto* g = new QGridLayout(p);
        g->addWidget(inicial::Rotulo(p, QString(), QStringLiteral("EXIBE GENERATORS")), 0, 0);
        BitBtn73 = Botao(p, QStringLiteral("BitBtn73"), QStringLiteral("&Retorna"));
        g->addWidget(BitBtn73, 0, 1);
        DBGrid16 = Grade(p, QStringLiteral("DBGrid16"));
        g->addWidget(DBGrid16, 1, 0, 1, 2);
        g->setRowStretch(1, 1);
        Conecta(BitBtn73, this, [this] { BitBtn73Click(); });
        connect(DBGrid16, &ui::DBGrid::titleClicked, this,
                [this](int coluna) { Protegido([this, coluna] { DBGrid16TitleClick(coluna); }); });
    }
    // The button that opens the browser is enabled and connected last, when the pages it leads to
    // exist.
    Button6->setEnabled(true);
    Conecta(Button6, this, [this] { Button6Click(); });
}

// ============================================================ operations

void TFrMontaSql::ListaProcedures(bool soSelecionaveis, QStringList& lista) {
    lista.clear();
    fb::Query* q = PreparaPar(PegaQueryGenericoVazio());
    q->SQL() << QStringLiteral("select * from RDB$PROCEDURES");
    try {
        q->Open();
        for (q->First(); !q->Eof(); q->Next()) {
            // A procedure counts as selectable when its stored source contains the text "FOR
            // SELECT", matched in upper case with a single space. The test is made row by row
            // here, not in the statement, so an unselected check box simply lets the rows through.
            if (soSelecionaveis &&
                !q->FieldByName(QStringLiteral("RDB$PROCEDURE_SOURCE")).AsString().contains(QStringLiteral("FOR SELECT")))
                continue;
            lista << q->FieldByName(QStringLiteral("RDB$PROCEDURE_NAME")).AsString().trimmed();
        }
    } catch (...) {
        // The pair goes back on the failing path too; otherwise each failure would keep one out of
        // the pool. The bare throw keeps the original exception type, which Texto needs to find
        // its message.
        FechaQueryGenerico(q);
        throw;
    }
    FechaQueryGenerico(q);
}

void TFrMontaSql::ListaViews(QStringList& lista) {
    lista.clear();
    fb::Query* q = PreparaPar(PegaQueryGenericoVazio());
    // The catalogue table has a row for each relation a view reads, so a view over two tables
    // would appear twice without DISTINCT.
    q->SQL() << QStringLiteral("SELECT DISTINCT RDB$VIEW_NAME FROM RDB$VIEW_RELATIONS; ");
    try {
        q->Open();
        Acrescenta(q, QStringLiteral("RDB$VIEW_NAME"), lista);
    } catch (...) {
        FechaQueryGenerico(q);
        throw;
    }
    FechaQueryGenerico(q);
}

namespace {

// The parameters of one kind (0 input, 1 output) of a procedure, in the
// order of their names.
void SqlParametros(fb::Query* q, int tipo, const QString& procedure, const QString& ordem) {
    // Builds the statement shared by both parameter listings, leaving the opening to the caller.
    // Columns such as RDB$PROCEDURE_NAME exist in both tables, so an ordem passed in has to carry
    // the alias, as in "A.RDB$PARAMETER_NUMBER". The outer join adds the procedure's own columns
    // to each parameter row.
    QStringList& sql = q->SQL();
    sql << QStringLiteral("SELECT ");
    Colunas(sql, QStringLiteral("A"),
            {"RDB$PROCEDURE_NAME", "RDB$PARAMETER_NAME", "RDB$PARAMETER_NUMBER", "RDB$PARAMETER_TYPE",
             "RDB$FIELD_SOURCE", "RDB$DESCRIPTION", "RDB$SYSTEM_FLAG", "RDB$DEFAULT_VALUE", "RDB$DEFAULT_SOURCE",
             "RDB$COLLATION_ID", "RDB$NULL_FLAG", "RDB$PARAMETER_MECHANISM", "RDB$FIELD_NAME", "RDB$RELATION_NAME"},
            false);
    Colunas(sql, QStringLiteral("B"),
            {"RDB$PROCEDURE_NAME", "RDB$PROCEDURE_ID", "RDB$PROCEDURE_INPUTS", "RDB$PROCEDURE_OUTPUTS",
             "RDB$DESCRIPTION", "RDB$PROCEDURE_SOURCE", "RDB$PROCEDURE_BLR", "RDB$SECURITY_CLASS", "RDB$OWNER_NAME",
             "RDB$RUNTIME", "RDB$SYSTEM_FLAG", "RDB$PROCEDURE_TYPE", "RDB$VALID_BLR", "RDB$DEBUG_INFO"},
            true);
    sql << QStringLiteral("FROM RDB$PROCEDURE_PARAMETERS A") << QStringLiteral("LEFT OUTER JOIN RDB$PROCEDURES B")
        << QStringLiteral("    ON ( B.RDB$PROCEDURE_NAME = A.RDB$PROCEDURE_NAME )") << QStringLiteral("WHERE ( ")
        << QStringLiteral("    ( A.RDB$PARAMETER_TYPE = %1 )").arg(tipo)
        << QStringLiteral("AND A.RDB$PROCEDURE_NAME = :PROCEDURE_NAME") << QStringLiteral(" ) ")
        << Ordem(ordem,
                 QStringLiteral("ORDER BY A.RDB$PROCEDURE_NAME, A.RDB$PARAMETER_NAME, A.RDB$PARAMETER_NUMBER"));
    // Bound after the text is complete, since the parameter is known by the name the WHERE clause
    // gives it.
    q->ParamByName(QStringLiteral("PROCEDURE_NAME")).setAsString(procedure);
}

}  // namespace

// Returns an open result whose pair now belongs to the caller: it is either put in a grid, which
// LiberaGrade frees later, or handed to FechaQueryGenerico. The other methods returning a
// ui::DataSource work the same way. An empty ordem selects the default order.
ui::DataSource* TFrMontaSql::AbreParametrosEntProc(const QString& procedure, const QString& ordem) {
    ui::DataSource* fonte = PegaQueryGenericoVazio();
    fb::Query* q = PreparaPar(fonte);
    try {
        SqlParametros(q, 0, procedure, ordem);
        q->Open();
    } catch (const std::exception& e) {
        // The query is closed before the error is wrapped, as no caller will receive this source.
        // The new message puts the routine's name before the original text, so nested failures
        // read from the outside in.
        q->Close();
        throw Rotinasgerais::Erro(QStringLiteral("erro rotina TFrMontaSql::TFrMontaSql::AbreParametrosEntProc:\n ") +
                                  Texto(e));
    }
    return fonte;
}

// Differs from the input version in the parameter kind, 1 instead of 0, and in the routine named
// in the error.
ui::DataSource* TFrMontaSql::AbreParametrosSaidaProc(const QString& procedure, const QString& ordem) {
    ui::DataSource* fonte = PegaQueryGenericoVazio();
    fb::Query* q = PreparaPar(fonte);
    try {
        SqlParametros(q, 1, procedure, ordem);
        q->Open();
    } catch (const std::exception& e) {
        q->Close();
        throw Rotinasgerais::Erro(QStringLiteral("erro rotina TFrMontaSql::TFrMontaSql::AbreParametrosSaidaProc:\n ") +
                                  Texto(e));
    }
    return fonte;
}

// Yields the rows of the relations the view is built on, shown on the DEPENDENCIAS tab. Its
// columns are the view's own, not those of AbreDetalhesView2.
ui::DataSource* TFrMontaSql::AbreDetalhesView(const QString& view, const QString& ordem) {
    ui::DataSource* fonte = PegaQueryGenericoVazio();
    fb::Query* q = PreparaPar(fonte);
    try {
        q->SQL() << QStringLiteral("SELECT * FROM RDB$VIEW_RELATIONS where RDB$VIEW_NAME = :VIEW_NAME")
                 << Ordem(ordem, QStringLiteral("ORDER BY RDB$VIEW_NAME"));
        q->ParamByName(QStringLiteral("VIEW_NAME")).setAsString(view);
        q->Open();
    } catch (const std::exception& e) {
        q->Close();
        throw Rotinasgerais::Erro(QStringLiteral("erro rotina TFrMontaSql::AbreDetalhesView:\n ") + Texto(e));
    }
    return fonte;
}

// Yields one row per field of the relation, with the columns of the relation itself repeated on
// each. That is how one result serves both the fields grid and the source memo, whose choices
// range from a field's default (A) to the view's source (B).
ui::DataSource* TFrMontaSql::AbreDetalhesView2(const QString& relacao, const QString& ordem) {
    ui::DataSource* fonte = PegaQueryGenericoVazio();
    fb::Query* q = PreparaPar(fonte);
    try {
        QStringList& sql = q->SQL();
        sql << QStringLiteral("SELECT ");
        Colunas(sql, QStringLiteral("A"),
                {"RDB$FIELD_NAME", "RDB$RELATION_NAME", "RDB$FIELD_SOURCE", "RDB$QUERY_NAME", "RDB$BASE_FIELD",
                 "RDB$EDIT_STRING", "RDB$FIELD_POSITION", "RDB$QUERY_HEADER", "RDB$UPDATE_FLAG", "RDB$FIELD_ID",
                 "RDB$VIEW_CONTEXT", "RDB$DESCRIPTION", "RDB$DEFAULT_VALUE", "RDB$SYSTEM_FLAG", "RDB$SECURITY_CLASS",
                 "RDB$COMPLEX_NAME", "RDB$NULL_FLAG", "RDB$DEFAULT_SOURCE", "RDB$COLLATION_ID"},
                false);
        Colunas(sql, QStringLiteral("B"), kColunasRelacoes, true);
        sql << QStringLiteral("FROM RDB$RELATION_FIELDS A") << QStringLiteral("LEFT OUTER JOIN RDB$RELATIONS B")
            << QStringLiteral("    ON ( B.RDB$RELATION_NAME = A.RDB$RELATION_NAME )") << QStringLiteral("WHERE ( ")
            << QStringLiteral("    ( A.RDB$RELATION_NAME = :RELATION_NAME )") << QStringLiteral(" ) ")
            << Ordem(ordem, QStringLiteral("ORDER BY A.RDB$RELATION_NAME"));
        q->ParamByName(QStringLiteral("RELATION_NAME")).setAsString(relacao);
        q->Open();
    } catch (const std::exception& e) {
        q->Close();
        throw Rotinasgerais::Erro(QStringLiteral("erro rotina TFrMontaSql::AbreDetalhesView2:\n ") + Texto(e));
    }
    return fonte;
}

// The outer join keeps triggers that belong to no table, such as database triggers, whose columns
// from B are then null. With soUsuario the WHERE clause leaves out the triggers flagged as the
// system's.
ui::DataSource* TFrMontaSql::ListaTriggers(bool soUsuario, const QString& ordem) {
    ui::DataSource* fonte = PegaQueryGenericoVazio();
    fb::Query* q = PreparaPar(fonte);
    QStringList& sql = q->SQL();
    sql << QStringLiteral("SELECT ");
    // The first two columns must stay the trigger's name and its relation: DBGrid12DblClick reads
    // them by position, as fields 0 and 1, for its labels.
    Colunas(sql, QStringLiteral("A"),
            {"RDB$TRIGGER_NAME", "RDB$RELATION_NAME", "RDB$TRIGGER_SEQUENCE", "RDB$TRIGGER_TYPE",
             "RDB$TRIGGER_SOURCE", "RDB$TRIGGER_BLR", "RDB$DESCRIPTION", "RDB$TRIGGER_INACTIVE", "RDB$SYSTEM_FLAG",
             "RDB$FLAGS", "RDB$VALID_BLR", "RDB$DEBUG_INFO"},
            false);
    Colunas(sql, QStringLiteral("B"), kColunasRelacoes, true);
    sql << QStringLiteral("FROM RDB$TRIGGERS A") << QStringLiteral("LEFT OUTER JOIN RDB$RELATIONS B")
        << QStringLiteral("    ON ( B.RDB$RELATION_NAME = A.RDB$RELATION_NAME )");
    if (soUsuario)
        sql << QStringLiteral("WHERE ( ") << QStringLiteral("    ( A.RDB$SYSTEM_FLAG = 0 )") << QStringLiteral(" ) ");
    sql << Ordem(ordem, QStringLiteral("ORDER BY A.RDB$TRIGGER_NAME"));
    try {
        q->Open();
    } catch (const std::exception& e) {
        q->Close();
        const QString texto = QStringLiteral("erro rotina TFrMontaSql::ListaTriggers: ") + Texto(e);
        // The exception carries just a text, so the statement is shown here, while the pair still
        // holds it. The throw that follows lets the caller stop and leaves the grid without a
        // source.
        JanelaSobDemanda(FrMensMontaSql).Execute(texto, q->SQL());
        throw Rotinasgerais::Erro(texto);
    }
    return fonte;
}

// The condition on RDB$SYSTEM_FLAG leaves the user's generators. ordem arrives from a clicked
// column title through ExibeGenerators; a failure shows the statement first, as in ListaTriggers.
ui::DataSource* TFrMontaSql::ObtemGenerators(const QString& ordem) {
    ui::DataSource* fonte = PegaQueryGenericoVazio();
    fb::Query* q = PreparaPar(fonte);
    q->SQL() << QStringLiteral("SELECT *") << QStringLiteral("FROM RDB$GENERATORS")
             << QStringLiteral("WHERE RDB$SYSTEM_FLAG = 0") << Ordem(ordem, QStringLiteral("ORDER BY RDB$GENERATOR_NAME"));
    try {
        q->Open();
    } catch (const std::exception& e) {
        q->Close();
        const QString texto = QStringLiteral("erro rotina TFrMontaSql::TFrMontaSql::ObtemGenerators:\n ") + Texto(e);
        JanelaSobDemanda(FrMensMontaSql).Execute(texto, q->SQL());
        throw Rotinasgerais::Erro(texto);
    }
    return fonte;
}

// Appends to lista without clearing it, so that ListBox16DblClick can gather inputs and then
// outputs in one list. It runs the query again on a short-lived pair, leaving the row the grid
// stands on alone.
void TFrMontaSql::ListaParametrosEntrada(const QString& procedure, QStringList& lista) {
    ui::DataSource* fonte = AbreParametrosEntProc(procedure, QString());
    Acrescenta(fonte->DataSet(), QStringLiteral("RDB$PARAMETER_NAME"), lista);
    FechaQueryGenerico(fonte);
}

void TFrMontaSql::ListaParametrosSaida(const QString& procedure, QStringList& lista) {
    ui::DataSource* fonte = AbreParametrosSaidaProc(procedure, QString());
    Acrescenta(fonte->DataSet(), QStringLiteral("RDB$PARAMETER_NAME"), lista);
    FechaQueryGenerico(fonte);
}

// Like the parameter lists, it appends and gives its pair back at once. Despite being asked for
// views here, the result depends just on the relation's name.
void TFrMontaSql::ListaCamposView(const QString& relacao, QStringList& lista) {
    ui::DataSource* fonte = AbreDetalhesView2(relacao, QString());
    Acrescenta(fonte->DataSet(), QStringLiteral("RDB$FIELD_NAME"), lista);
    FechaQueryGenerico(fonte);
}

void TFrMontaSql::ExibeGenerators(const QString& ordem) {
    // Releasing the old result first lets its pair serve the new query, so sorting again does not
    // need a second one. If the query fails, the grid stays empty and the page is not changed.
    LiberaGrade(DBGrid16);
    DBGrid16->setDataSource(ObtemGenerators(ordem));
    PageControlTab6->setActivePage(TabSheet6_5);
}

// ============================================================== handlers

void TFrMontaSql::Button6Click() {
    // The menu is chosen before the page comes into view, so the browser opens on it wherever it
    // was left last time.
    PageControlTab6->setActivePage(TabSheet6_1);
    PageControl4->setActivePage(TabSheet6);
}

void TFrMontaSql::Button92Click() { ExibeGenerators(QString()); }
void TFrMontaSql::Button7Click() { PageControlTab6->setActivePage(TabSheet6_2); }
void TFrMontaSql::Button24Click() { PageControlTab6->setActivePage(TabSheet6_3); }

void TFrMontaSql::Button29Click() {
    // The inner control is put back on the list first, so the page does not open on the detail of
    // an earlier trigger.
    PageControlTab6_4->setActivePage(TabSheet6_4_1);
    PageControlTab6->setActivePage(TabSheet6_4);
}

void TFrMontaSql::BitBtn55Click() { PageControl4->setActivePage(TabSheet14); }

// The names are gathered in a local list before ListBox16 is touched, so a failing query leaves
// the previous names on screen.
void TFrMontaSql::Button5Click() {
    QStringList nomes;
    ListaProcedures(CheckBoxSelecionaveis->isChecked(), nomes);
    ListBox16->clear();
    ListBox16->addItems(text::ItensParaJanela(nomes));
}

// Fills the whole procedures page for the chosen name. Three grids keep a pair each while they
// show their rows, and the list of names borrows one more at a time. The steps are not undone on
// failure: if the outputs cannot be opened, the row and the inputs already shown remain.
void TFrMontaSql::ListBox16DblClick() {
    const QString nome = Selecionada(ListBox16);
    if (nome.isNull()) return;
    try {
        // The procedure's own row, on a pair of its own while the grid shows it.
        DBMemo1->setDataSource(nullptr);
        // DBMemo1 shares its source with this grid, so it is detached before the pair is released.
        // Otherwise it would go on watching a pair that another operation may take and refill.
        LiberaGrade(DBGrid6);
        ui::DataSource* fonte = PegaQueryGenericoVazio();
        fb::Query* q = PreparaPar(fonte);
        q->SQL() << QStringLiteral("SELECT * FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = :PROCEDURE_NAME");
        // The name comes from the list already trimmed. It still matches the padded catalogue
        // column, because SQL comparison ignores trailing blanks.
        q->ParamByName(QStringLiteral("PROCEDURE_NAME")).setAsString(nome);
        try {
            q->Open();
        } catch (...) {
            // The source is not attached to the grid yet, so LiberaGrade could not reach it later;
            // the query is closed here and the outer catch adds the routine's name.
            q->Close();
            throw;
        }
        DBGrid6->setDataSource(fonte);
        Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid6, 150);
        // The memo follows the grid's source, and the field is named afterwards; both are needed
        // for the procedure's source to appear.
        DBMemo1->setDataSource(fonte);
        DBMemo1->setDataField(QStringLiteral("RDB$PROCEDURE_SOURCE"));

        LiberaGrade(DBGrid7);
        DBGrid7->setDataSource(AbreParametrosEntProc(nome, QString()));
        Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid7, 150);
        LiberaGrade(DBGrid8);
        DBGrid8->setDataSource(AbreParametrosSaidaProc(nome, QString()));
        Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid8, 150);

        ListBox23->clear();
        // The gathered names belong to the procedure shown before, so the memo starts empty along
        // with its list.
        Memo9->clear();
        QStringList nomes;
        // Inputs come first and outputs after them, in one list without a mark between them. A
        // name used for both appears twice.
        ListaParametrosEntrada(nome, nomes);
        ListaParametrosSaida(nome, nomes);
        ListBox23->addItems(text::ItensParaJanela(nomes));
    } catch (const std::exception& e) {
        throw Rotinasgerais::Erro(
            QStringLiteral("ERRO ROTINA TFrMontaSql::ListBox16DblClick, NA ABERTURA DE PARAMETROS IN:\n ") + Texto(e));
    }
}

void TFrMontaSql::ListBox23DblClick() { AlternaNome(ListBox23, Memo9); }
// Just changes the page: the names and the opened procedure are still there on the next visit.
void TFrMontaSql::BitBtn64Click() { PageControlTab6->setActivePage(TabSheet6_1); }

void TFrMontaSql::Button25Click() {
    // The procedure row goes first, as the list of views used to run where
    // it stood.
    DBMemo1->setDataSource(nullptr);
    // The memo has to be detached first, as both use the same source. Afterwards the procedure's
    // row is gone from its page until a procedure is double-clicked again.
    LiberaGrade(DBGrid6);
    QStringList nomes;
    ListaViews(nomes);
    ListBox17->clear();
    ListBox17->addItems(text::ItensParaJanela(nomes));
}

// Two grids keep a pair each, the relations the view reads and its fields, and ListaCamposView
// borrows a third for the names.
void TFrMontaSql::ListBox17DblClick() {
    const QString nome = Selecionada(ListBox17);
    if (nome.isNull()) return;
    try {
        LiberaGrade(DBGrid10);
        DBGrid10->setDataSource(AbreDetalhesView(nome, QString()));
        Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid10, 150);
        // The memo watches the source of DBGrid11, so it lets go before that pair is released and
        // is attached again once the new result is open. Its data field is left alone, which keeps
        // the column chosen in RadioGroup1 from one view to the next.
        DBMemo2->setDataSource(nullptr);
        LiberaGrade(DBGrid11);
        DBGrid11->setDataSource(AbreDetalhesView2(nome, QString()));
        Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid11, 150);
        // The source tab shows the chosen column of the field row the
        // fields grid is on.
        DBMemo2->setDataSource(DBGrid11->dataSource());
        ListBox20->clear();
        Memo8->clear();
        QStringList nomes;
        ListaCamposView(nome, nomes);
        ListBox20->addItems(text::ItensParaJanela(nomes));
    } catch (const std::exception& e) {
        throw Rotinasgerais::Erro(QStringLiteral("ERRO ROTINA TFrMontaSql::ListBox17DblClick:\n ") + Texto(e));
    }
}

// Changes which column the memo shows without running a query: VIEW_SOURCE becomes RDB$VIEW_SOURCE
// of the row the fields grid is on. With no view opened yet, the choice is simply kept for the
// next one.
void TFrMontaSql::RadioGroup1Click() {
    QAbstractButton* b = RadioGroup1->checkedButton();
    if (b) DBMemo2->setDataField(QStringLiteral("RDB$") + b->text());
}

void TFrMontaSql::ListBox20DblClick() { AlternaNome(ListBox20, Memo8); }
void TFrMontaSql::BitBtn65Click() { PageControlTab6->setActivePage(TabSheet6_1); }

void TFrMontaSql::Button30Click() {
    // The memo of the detail page looks at the source of this grid, so it is detached, field
    // included, before the grid's pair is released.
    DBMemo3->setDataSource(nullptr);
    DBMemo3->setDataField(QString());
    LiberaGrade(DBGrid12);
    DBGrid12->setDataSource(ListaTriggers(CheckBoxDoUsuario->isChecked(), QString()));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid12, 300);
}

// Opens no query: the detail is the current row of the list, seen through the grid's own source.
// It therefore holds just as long as DBGrid12 keeps its pair.
void TFrMontaSql::DBGrid12DblClick() {
    fb::Query* q = DBGrid12->dataSource() ? DBGrid12->dataSource()->DataSet() : nullptr;
    // Covers the grid before the first listing, a closed query and a listing without rows. The
    // order of the tests matters, as the later ones use the pointer.
    if (!q || !q->Active() || q->IsEmpty()) return;
    LabelTrigger->setText(text::TextoParaJanela(q->Fields(0).AsString().trimmed()));
    LabelTabelaTrigger->setText(text::TextoParaJanela(q->Fields(1).AsString().trimmed()));
    DBMemo3->setDataSource(DBGrid12->dataSource());
    DBMemo3->setDataField(QStringLiteral("RDB$TRIGGER_SOURCE"));
    // Index 1 is the SOURCE tab, by the order in which constroiNavegador adds them.
    PageControlTrigger->setActivePageIndex(1);
    PageControlTab6_4->setActivePage(TabSheet6_4_2);
}

void TFrMontaSql::BitBtn66Click() {
    // Detached ahead of the loop, because DBGrid12 is among the grids released there and the memo
    // may still be on its source. Leaving this page gives the list up, so coming back needs
    // &Mostrar Triggers again.
    DBMemo3->setDataSource(nullptr);
    DBMemo3->setDataField(QString());
    for (ui::DBGrid* g : {DBGrid12, DBGridTriggerDependencias, DBGridTriggerCampos}) LiberaGrade(g);
    PageControlTab6->setActivePage(TabSheet6_1);
}

// Goes back to the list, which keeps its rows and its pair; just the memo lets go of them.
void TFrMontaSql::BitBtn67Click() {
    DBMemo3->setDataSource(nullptr);
    DBMemo3->setDataField(QString());
    PageControlTab6_4->setActivePage(TabSheet6_4_1);
}

void TFrMontaSql::DBGrid16TitleClick(int coluna) {
    // Guards against a title index outside the columns now in the grid, as Column(coluna) takes
    // the index as given.
    if (coluna < 0 || coluna >= DBGrid16->ColumnCount()) return;
    // The column's field name becomes the sort order: clicking the title of RDB$GENERATOR_ID
    // reruns the query with "ORDER BY RDB$GENERATOR_ID". The order is ascending, and a second
    // click on the same title gives the same result.
    ExibeGenerators(DBGrid16->Column(coluna).FieldName());
}

void TFrMontaSql::BitBtn73Click() {
    // Frees the pair on leaving. Nothing is lost, as Button92Click runs the query again on the way
    // in.
    LiberaGrade(DBGrid16);
    PageControlTab6->setActivePage(TabSheet6_1);
}
