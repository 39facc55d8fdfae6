/*
 * Runs a maximized workbench dialog over a Firebird database: it builds its pages in code,
 * connects from the host, file, user and password boxes, lists the tables and browses the
 * catalogue, a table's structure and its rows. Execute opens the connection and the catalogue
 * lists first and shows the window after that, so a failed opening ends in an error and no window.
 * A double click on ListBox1 sets TabelaAtual and opens the queries that the index lists, the
 * filter and the text export then read. Queries are members reused from one action to the next, so
 * a handler closes its query before giving it new text. The window's own connection is db with its
 * transaction tr, while the catalogue lists come from the dmarquivos module and dmdb has an
 * opening and closing of its own, which is why both db and dmdb are closed at the end.
 */
#include "tools/structure/workbench/TFrInterbase.h"

#include "common/CadastroPagina.h"
#include "common/QueryPool.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "fb/Catalog.h"
#include "fb/ReadOnly.h"
#include "queries/builder/TFrMontaSql.h"
#include "queries/builder/TInfConsulta.h"
#include "tools/structure/metadata/EstruturaTabela.h"
#include "tools/structure/metadata/MontaSqlMetadados.h"
#include "tools/structure/metadata/TiposCampo.h"
#include "tools/structure/metadata/RotinasChaves.h"
#include "tools/structure/metadata/Tdmarquivos.h"
#include "tools/structure/metadata/Tdmdb.h"
#include "tools/structure/tooldb/RotinasPranchelo.h"
#include "tools/structure/tooldb/TIbTabelas3.h"
#include "tools/structure/workbench/TFrSelInterbase.h"
#include "ui/CaixaEditavel.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "tools/structure/shell/ControlesPranchelo.h"
#include "text/ItensNaJanela.h"
#include "text/TextoNaJanela.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QRadioButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>
#include "text/EscritorArquivo.h"

namespace pranchelo {

// Null until a window is assigned to it, so code that reaches the dialog through this pointer has
// to test it first.
TFrInterbase* FrInterbase = nullptr;

namespace {

// Seconds a drop waits for a table another connection holds before it is
// refused.
constexpr int kEsperaExclusao = 3;

// Builds a text box without line wrapping, so a line of SQL or of generated text on the screen is
// one line of the text that Linhas later splits at its line feeds. The parent widget owns the box,
// and the object name is what findChild looks it up by.
QPlainTextEdit* Memo(QWidget* pai, const char* nome) {
    auto* m = new QPlainTextEdit(pai);
    m->setObjectName(QLatin1String(nome));
    m->setLineWrapMode(QPlainTextEdit::NoWrap);
    return m;
}

// The grid comes back without a data source. Some callers attach one at once, to a query of the
// window, and others leave it empty until a catalogue query has been opened for it.
ui::DBGrid* Grade(QWidget* pai, const char* nome) {
    auto* g = new ui::DBGrid(pai);
    g->setObjectName(QLatin1String(nome));
    return g;
}


// An omitted third argument leaves the box empty. The given texts are starting values that the
// user, or Execute, may replace.
QLineEdit* Caixa(QWidget* pai, const char* nome, const QString& texto = {}) {
    auto* e = new QLineEdit(texto, pai);
    e->setObjectName(QLatin1String(nome));
    return e;
}

// The page has no layout when it is returned, so the caller installs one before placing controls
// on it. The order of the calls is the order of the tabs from left to right.
QWidget* Pagina(ui::PageControl* pc, const char* nome, const QString& legenda) {
    auto* p = new QWidget;
    p->setObjectName(QLatin1String(nome));
    pc->addPage(p, legenda);
    return p;
}

// The control starts without pages; calls to Pagina with it as first argument add them one by one.
ui::PageControl* Paginas(QWidget* pai, const char* nome) {
    auto* pc = new ui::PageControl(pai);
    pc->setObjectName(QLatin1String(nome));
    return pc;
}

// The label is made without a parent and gets one from the layout it is added to, so a label that
// is never put in a layout would be left without an owner. The buddy ties the caption to its field
// for keyboard mnemonics and for accessibility tools.
QLabel* Rotulo(const QString& texto, QWidget* campo) {
    auto* l = new QLabel(texto);
    l->setBuddy(campo);
    return l;
}

// A text made or read into a box the user edits: whole and editable when
// the box holds it, else shown in part and read-only, and then never
// given back (Linhas refuses it). A box read-only of its own stays so.
void MostraLinhas(QPlainTextEdit* memo, const QStringList& linhas) {
    // Read before the new text goes in, because placing a text can itself change the read-only
    // state. A box that is read-only just because its last text was cut fails the TextoInteiro
    // test, so it is not counted here and becomes editable again when the next text fits. A box
    // that is read-only while holding a whole text is locked on its own account, and the line
    // after the placing locks it again.
    const bool soLeitura = memo->isReadOnly() && ui::TextoInteiro(memo);
    ui::PoeTextoEditavel(memo, linhas.join(QLatin1Char('\n')));
    if (soLeitura) memo->setReadOnly(true);
}

// Counterpart of MostraLinhas: gives the box's text back as lines. It throws when the box holds
// just part of a text, so a cut statement or source is neither run nor saved. Callers therefore
// have to be ready for an exception before anything of the text reaches them.
QStringList Linhas(const QPlainTextEdit* m) {
    if (!ui::TextoInteiro(m))
        throw Rotinasgerais::Erro(ui::RecusaTextoCortado(QStringLiteral("gravado nem executado")));
    const QString t = m->toPlainText();
    // Splitting an empty string would give a list of one empty line, so an empty box is turned
    // into an empty list explicitly. A text of "a", line feed, "b" gives two entries.
    return t.isEmpty() ? QStringList() : t.split(QLatin1Char('\n'));
}

// Serves two purposes: it fills ComboBox5 and it is the list of names Button2Click accepts. A
// table added here can be both chosen and opened; one left out can be neither. The list is built
// on the first call and shared after that, so callers that want another order sort a copy.
const QStringList& TabelasSistema() {
    static const QStringList t = {
        "RDB$CHARACTER_SETS",  "RDB$CHECK_CONSTRAINTS",    "RDB$COLLATIONS",           "RDB$DATABASE",
        "RDB$DEPENDENCIES",    "RDB$EXCEPTIONS",           "RDB$FIELD_DIMENSIONS",     "RDB$FIELDS",
        "RDB$FILES",           "RDB$FILTERS",              "RDB$FORMATS",              "RDB$FUNCTION_ARGUMENTS",
        "RDB$FUNCTIONS",       "RDB$GENERATORS",           "RDB$INDEX_SEGMENTS",       "RDB$INDICES",
        "RDB$LOG_FILES",       "RDB$PAGES",                "RDB$PROCEDURE_PARAMETERS", "RDB$PROCEDURES",
        "RDB$REF_CONSTRAINTS", "RDB$RELATION_CONSTRAINTS", "RDB$RELATION_FIELDS",      "RDB$RELATIONS",
        "RDB$ROLES",           "RDB$SECURITY_CLASSES",     "RDB$TRANSACTIONS",         "RDB$TRIGGER_MESSAGES",
        "RDB$TRIGGERS",        "RDB$TYPES",                "RDB$USER_PRIVILEGES",      "RDB$VIEW_RELATIONS"};
    return t;
}

// The column list and joins shared by the two field lists of the TIPO page.
QString CamposDasTabelas() {
    // The text ends after the last join, so callers append their own WHERE or ORDER BY and must
    // begin it with a space. RDB$TYPES holds the codes of many catalogue columns under the same
    // numbers, so the test on 'RDB$FIELD_TYPE' is needed to keep a field from being repeated once
    // for each column sharing its number. That test stands in the ON clause, not in a WHERE, so a
    // field whose type has no name there still appears, with a null type name.
    return QStringList{
        "select RDB$RELATION_FIELDS.RDB$RELATION_NAME,", "RDB$RELATION_FIELDS.RDB$FIELD_NAME,",
        "RDB$TYPES.RDB$TYPE_NAME,", "RDB$FIELDS.RDB$FIELD_SUB_TYPE,", "RDB$FIELDS.RDB$FIELD_LENGTH,",
        "RDB$RELATION_FIELDS.RDB$FIELD_SOURCE,", "RDB$RELATION_FIELDS.RDB$FIELD_ID,",
        "RDB$RELATION_FIELDS.RDB$FIELD_POSITION,", "RDB$FIELDS.RDB$FIELD_TYPE,", "RDB$TYPES.RDB$TYPE,",
        "RDB$FIELDS.RDB$FIELD_NAME", "from RDB$RELATION_FIELDS", "left outer join RDB$FIELDS",
        "on( RDB$FIELDS.RDB$FIELD_NAME = RDB$RELATION_FIELDS.RDB$FIELD_SOURCE )", "left outer join RDB$TYPES",
        "on( RDB$TYPES.RDB$FIELD_NAME = 'RDB$FIELD_TYPE' AND RDB$TYPES.RDB$TYPE = RDB$FIELDS.RDB$FIELD_TYPE )"}
        .join(QLatin1Char(' '));
}

// The folder part of a path with its final separator, and the name.
void PartesDoCaminho(const QString& caminho, QString& pasta, QString& nome) {
    pasta = DiretorioComSeparador(caminho);
    nome = NomeArquivoCaminho(caminho);
}

// Turns a missing catalogue module into an error with a message instead of a null pointer access.
// The destructor tests dmarquivos directly instead of calling this, since a destructor must not
// throw.
Tdmarquivos& Consultas() {
    if (!dmarquivos) throw Rotinasgerais::Erro(QStringLiteral("módulo de consultas do catálogo não criado"));
    return *dmarquivos;
}

}  // namespace

// Last n characters of s, with both ends of the range settled here: "tabela.gdb" with 4 gives
// ".gdb", with 20 gives the whole text, with 0 or -1 gives an empty one. The first test matters,
// because QString::right returns the entire string for a negative count.
QString CopiaDireita(const QString& s, int n) {
    if (n <= 0) return QString();
    if (n >= s.size()) return s;
    return s.right(n);
}

QString UltimosCaracteres(const QString& s, int n) { return CopiaDireita(s, n); }

// ------------------------------------------------------------ RadioGroup

RadioGroup::RadioGroup(const QString& titulo, const QStringList& itens, QWidget* pai)
    : QGroupBox(titulo, pai), grupo_(new QButtonGroup(this)) {
    // The horizontal layout belongs to the group box, and Adiciona later reaches it through
    // layout() to append further buttons at the right end.
    auto* l = new QHBoxLayout(this);
    for (int i = 0; i < itens.size(); ++i) {
        auto* r = new QRadioButton(itens[i], this);
        // The button's id in the group is its position in the list. ItemIndex, setItemIndex, Item
        // and Itens all rest on the ids running from 0 without gaps.
        grupo_->addButton(r, i);
        l->addWidget(r);
    }
    // The first item starts chosen, so ItemIndex is 0 right after construction. With an empty list
    // nothing is checked and ItemIndex gives -1.
    if (!itens.isEmpty()) grupo_->button(0)->setChecked(true);
    // idClicked comes from a press by the user, not from setChecked, so clicado is not emitted
    // when code changes the choice through setItemIndex.
    connect(grupo_, &QButtonGroup::idClicked, this, [this](int) { emit clicado(); });
}

// Gives the position of the chosen button, or -1 when none is checked, as in a group that was
// emptied or filled by Adiciona without a choice being made.
int RadioGroup::ItemIndex() const { return grupo_->checkedId(); }

// A position with no button is ignored and the present choice stays. The handlers connected to
// clicado do not run, so a caller that wants the matching list reopened has to do that itself.
void RadioGroup::setItemIndex(int i) {
    if (QAbstractButton* b = grupo_->button(i)) b->setChecked(true);
}

// Null for a position outside the list; the caller tests the result before using it.
QRadioButton* RadioGroup::Item(int i) const { return qobject_cast<QRadioButton*>(grupo_->button(i)); }

int RadioGroup::Count() const { return int(grupo_->buttons().size()); }

// Walks the ids from 0 to Count() - 1 and not the list of buttons, so the texts come in position
// order. A gap in the ids would make button(i) null here, which is why buttons are added at the
// end and removed all together.
QStringList RadioGroup::Itens() const {
    QStringList v;
    for (int i = 0; i < Count(); ++i) v << grupo_->button(i)->text();
    return v;
}

// buttons() returns its list by value, so taking buttons out during the loop does not disturb it.
// Deleting a button also takes it out of the layout, and with Count() back at 0 the next Adiciona
// numbers from 0 again.
void RadioGroup::Limpa() {
    for (QAbstractButton* b : grupo_->buttons()) {
        grupo_->removeButton(b);
        delete b;
    }
}

// Count() is read before the button joins the group, so the new id is the next free position: with
// buttons 0 to 2 present, the fourth gets 3. The button is not checked, so a group filled by this
// method alone has no choice until the user makes one.
void RadioGroup::Adiciona(const QString& item) {
    auto* r = new QRadioButton(item, this);
    grupo_->addButton(r, Count());
    layout()->addWidget(r);
}

// ------------------------------------------------------------ construction

TFrInterbase::TFrInterbase(QWidget* parent)
    : QDialog(parent), tr(db.DefaultTransaction()), tr2(db2.DefaultTransaction()) {
    setObjectName(QStringLiteral("FrInterbase"));
    // Set before the transaction is first used, so that what runs in trLeitura can read but not
    // write. Button21Click ends this transaction too before it drops a table.
    fb::SetReadOnly(trLeitura, true);
    setWindowState(Qt::WindowMaximized);
    // Comes before the two steps below, since both look for panels among the window's children and
    // would find none in a window still empty.
    constroi();
    // The pages whose texts are saved ask before they are dropped; a page
    // that is itself such a panel keeps its typing while another page of
    // its control is in front.
    registros::PoeNaPergunta(this);
    for (registros::PainelDigitado* guarda : findChildren<registros::PainelDigitado*>())
        if (qobject_cast<QStackedWidget*>(guarda->Painel()->parentWidget())) guarda->FicaComAPaginaVirada();
    // Execute shows the window through this member and does not call exec() itself. The default
    // given here runs the dialog's modal loop and returns when the window is closed.
    MostraModal = [this] { return exec(); };
}

TFrInterbase::~TFrInterbase() {
    // These grids take their data from sources owned by the dmarquivos module, not by the window,
    // so they are detached before the window's widgets are destroyed. The module may already be
    // gone by then, hence the test. Grids fed by the window's own sources are not in the list.
    for (ui::DBGrid* g : {DBGrid5, DBGrid6, DBGrid7, DBGrid9, DBGrid10, DBGrid11, DBGrid12, DBGrid13, DBGrid20,
                          DBGrid21, DBGrid22, DBGrid19, DBGrid24})
        if (dmarquivos) dmarquivos->DesligaGrade(g);
    // Queries and table are closed while the connections still exist, before the two databases
    // below are closed.
    for (fb::Query* q : {&ibsql1, &ibrdb, &qrtipo, &Qrs, &QrEstruIb, &QrNovoSystb, &QrViews, &qr, &qr1, &qr2, &qr3})
        q->Close();
    tb.Close();
    // An exception leaving a destructor would end the program, so a refusal by the server while
    // closing is swallowed here.
    try {
        if (db.Connected()) db.Close();
        if (db2.Connected()) db2.Close();
    } catch (...) {
    }
}

// Creates the controls page by page and connects their signals once the controls they need exist.
// The object names repeat the member names in most places, which lets a control be found by name.
// A control used by a helper such as LimpaGradeCampos has to be created above the call to that
// helper.
void TFrInterbase::constroi() {
    auto* layout = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout;
    BitBtn1 = Botao(this, "BitBtn1", QStringLiteral("Retorna&r"));
    BitBtn6 = Botao(this, "BitBtn6", QStringLiteral("Monta SQL"));
    barra->addWidget(BitBtn1);
    barra->addWidget(BitBtn6);
    barra->addStretch();
    layout->addLayout(barra);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3 = new QLabel(QStringLiteral("nenhuma tabela"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    layout->addWidget(Label2);
    layout->addWidget(Label3);

    PageControl1 = Paginas(this, "PageControl1");
    layout->addWidget(PageControl1, 1);
    TabBancoDados = Pagina(PageControl1, "TabBancoDados", QStringLiteral("     Banco de Dados    "));
    TabTabelasRdb = Pagina(PageControl1, "TabTabelasRdb", QStringLiteral("   TABELAS RDB    "));
    TabTextosCpp = Pagina(PageControl1, "TabTextosCpp", QStringLiteral("      Textos C++      "));
    TabComandosSql = Pagina(PageControl1, "TabComandosSql", QStringLiteral("   Comandos Sql   "));
    TabTabelaSel = Pagina(PageControl1, "TabTabelaSel", QStringLiteral("    Tabela Sel.    "));
    TabImportaFirebird = Pagina(PageControl1, "TabImportaFirebird", QStringLiteral("Importa Firebird"));
    TabImportaAccess = Pagina(PageControl1, "TabImportaAccess", QStringLiteral("Importa Access"));
    TabSheet15 = Pagina(PageControl1, "TabSheet15", QStringLiteral("Cria Classe"));
    // The two import pages exist and are filled further down by montaPaginasImporta, but their
    // tabs stay hidden. Their positions are asked from the control, so adding a page before them
    // does not hide the wrong tab.
    PageControl1->setTabVisible(PageControl1->indexOf(TabImportaFirebird), false);
    PageControl1->setTabVisible(PageControl1->indexOf(TabImportaAccess), false);

    // ---- "Banco de Dados"
    {
        auto* v = new QVBoxLayout(TabBancoDados);
        auto* grupo = new QGroupBox(QStringLiteral(" Abrir Banco de Dados Interbase "), TabBancoDados);
        auto* f = new QFormLayout(grupo);
        Edit1 = Caixa(grupo, "Edit1", QStringLiteral("LOCALHOST"));
        f->addRow(Rotulo(QStringLiteral("Host"), Edit1), Edit1);
        Edit2 = Caixa(grupo, "Edit2");
        f->addRow(Rotulo(QStringLiteral("Arquivo"), Edit2), Edit2);
        EdUsuario = Caixa(grupo, "EdUsuario", QStringLiteral("SYSDBA"));
        f->addRow(Rotulo(QStringLiteral("Usuário"), EdUsuario), EdUsuario);
        EdSenha = Caixa(grupo, "EdSenha");
        EdSenha->setEchoMode(QLineEdit::Password);
        f->addRow(Rotulo(QStringLiteral("Senha"), EdSenha), EdSenha);
        BbAbre = Botao(grupo, "BbAbre", QStringLiteral("&Abre DB"));
        f->addRow(BbAbre);
        v->addWidget(grupo);
        auto* titulo = new QLabel(QStringLiteral("<b>Tabelas</b>"), TabBancoDados);
        ListBox1 = new QListWidget(TabBancoDados);
        ListBox1->setObjectName(QStringLiteral("ListBox1"));
        // Several rows can be marked at once, yet the double click and the drop button of this
        // page work on currentItem, which is a single row.
        ListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
        titulo->setBuddy(ListBox1);
        connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { ListBox1DblClick(); });
        v->addWidget(titulo);
        v->addWidget(ListBox1, 1);
        auto* botoes = new QHBoxLayout;
        BbFecha = Botao(TabBancoDados, "BbFecha", QStringLiteral("&Fecha DB"));
        BbCria = Botao(TabBancoDados, "BbCria", QStringLiteral("&Cria DB"));
        CheckBox8 = new QCheckBox(QStringLiteral("Abrir Com System Tables"), TabBancoDados);
        CheckBox8->setObjectName(QStringLiteral("CheckBox8"));
        Edit8 = Caixa(TabBancoDados, "Edit8", QStringLiteral("TESTE2.GDB"));
        Button3 = Botao(TabBancoDados, "Button3", QStringLiteral("teste cria"));
        Button21 = Botao(TabBancoDados, "Button21", QStringLiteral("Excluir Tab/Proc/Gen"));
        Button14 = Botao(TabBancoDados, "Button14", QStringLiteral("Exporta p/tarvelo"));
        connect(Button14, &QPushButton::clicked, this, [this] { Button14Click(); });
        for (QWidget* w : std::initializer_list<QWidget*>{BbFecha, BbCria, CheckBox8}) botoes->addWidget(w);
        botoes->addWidget(Rotulo(QStringLiteral("Arquivo de teste"), Edit8));
        for (QWidget* w : std::initializer_list<QWidget*>{Edit8, Button3, Button21, Button14}) botoes->addWidget(w);
        v->addLayout(botoes);
        montaImportacao(TabBancoDados, v);
    }
    montaPaginasImporta();

    // ---- "TABELAS RDB"
    {
        auto* v = new QVBoxLayout(TabTabelasRdb);
        PageControlRdb = Paginas(TabTabelasRdb, "PageControlRdb");
        v->addWidget(PageControlRdb);
        TabTipo = Pagina(PageControlRdb, "TabTipo", QStringLiteral("        TIPO         "));
        {
            auto* t = new QVBoxLayout(TabTipo);
            auto* linha = new QHBoxLayout;
            // The buttons share TabTipo as parent, and Qt makes radio buttons of one parent
            // exclude each other, so no button group is needed here. None starts checked, which
            // leaves DBGrid8 empty until the first click.
            auto radio = [&](const char* nome, const QString& texto) {
                auto* r = new QRadioButton(texto, TabTipo);
                r->setObjectName(QLatin1String(nome));
                linha->addWidget(r);
                return r;
            };
            // The captions of these first three buttons are data as well as labels:
            // RadioButton4Click puts the caption into its WHERE clause as the constraint type.
            // Translating or rewording one would make its list come back empty. The trailing blank
            // of this one does no harm, since Firebird ignores trailing blanks when comparing
            // texts.
            RadioButton4 = radio("RadioButton4", QStringLiteral("NOT NULL "));
            RadioButton5 = radio("RadioButton5", QStringLiteral("PRIMARY KEY"));
            RadioButton6 = radio("RadioButton6", QStringLiteral("FOREIGN KEY"));
            RadioButton7 = radio("RadioButton7", QStringLiteral("CAMPOS USUARIO"));
            RadioButton8 = radio("RadioButton8", QStringLiteral("TODOS OS CAMPOS"));
            RadioButton17 = radio("RadioButton17", QStringLiteral("VIEWS"));
            RadioButton18 = radio("RadioButton18", QStringLiteral("DOMAIS"));
            t->addLayout(linha);
            DBGrid8 = Grade(TabTipo, "DBGrid8");
            DBGrid8->setDataSource(&DSqrtipo);
            t->addWidget(DBGrid8, 1);
            // One handler serves the three buttons, and the pressed one is captured by value so
            // that the handler can read its caption.
            for (QRadioButton* r : {RadioButton4, RadioButton5, RadioButton6})
                connect(r, &QRadioButton::clicked, this, [this, r] { RadioButton4Click(r); });
            connect(RadioButton7, &QRadioButton::clicked, this, [this] { RadioButton7Click(); });
            connect(RadioButton8, &QRadioButton::clicked, this, [this] { RadioButton8Click(); });
            connect(RadioButton17, &QRadioButton::clicked, this, [this] { RadioButton17Click(); });
            connect(RadioButton18, &QRadioButton::clicked, this, [this] { RadioButton18Click(); });
        }
        TabDados = Pagina(PageControlRdb, "TabDados", QStringLiteral("DADOS"));
        {
            auto* t = new QVBoxLayout(TabDados);
            auto* interno = Paginas(TabDados, "PageControlDados");
            t->addWidget(interno);
            QWidget* p1 = Pagina(interno, "TabSheet22_1", QStringLiteral("TabSheet22_1"));
            auto* l1 = new QVBoxLayout(p1);
            auto* linha = new QHBoxLayout;
            ComboBox5 = new QComboBox(p1);
            ComboBox5->setObjectName(QStringLiteral("ComboBox5"));
            // A copy is sorted, so the shared list of TabelasSistema keeps its own order.
            // Button2Click later looks the chosen text up in that list, which means the names
            // shown here have to stay equal to the ones stored there.
            QStringList nomes = TabelasSistema();
            nomes.sort();
            ComboBox5->addItems(text::ItensParaJanela(nomes));
            ComboBox5->setCurrentIndex(0);
            Button2 = Botao(p1, "Button2", QStringLiteral("&Abre"));
            linha->addWidget(Rotulo(QStringLiteral("Tabela do sistema"), ComboBox5));
            linha->addWidget(ComboBox5, 1);
            linha->addWidget(Button2);
            l1->addLayout(linha);
            DBGrid4 = Grade(p1, "DBGrid4");
            DBGrid4->setDataSource(&DsIbRdb);
            l1->addWidget(DBGrid4, 1);
            TabSystems = Pagina(interno, "TabSystems", QStringLiteral("    FROM SYSTEMS TABLES    "));
            auto* l2 = new QVBoxLayout(TabSystems);
            auto* linha2 = new QHBoxLayout;
            ComboBox19 = new QComboBox(TabSystems);
            ComboBox19->setObjectName(QStringLiteral("ComboBox19"));
            ComboBox19->addItems({QStringLiteral("DOMAINS do usuário"), QStringLiteral("VIEWS"),
                                  QStringLiteral("Índices Secundários"), QStringLiteral("Índices")});
            ComboBox19->setCurrentIndex(0);
            Button30 = Botao(TabSystems, "Button30", QStringLiteral("&Abre"));
            linha2->addWidget(Rotulo(QStringLiteral("Tipo"), ComboBox19));
            linha2->addWidget(ComboBox19, 1);
            linha2->addWidget(Button30);
            l2->addLayout(linha2);
            DBGrid23 = Grade(TabSystems, "DBGrid23");
            DBGrid23->setDataSource(&DsQrs);
            l2->addWidget(DBGrid23, 1);
            connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
            connect(Button30, &QPushButton::clicked, this, [this] { Button30Click(); });
        }
        // The position in this list is the number handed to the catalogue queries through
        // ItemIndex: 0 for the user's own objects, 1 for all of them. Changing the order would
        // swap what the filters ask for.
        const QStringList filtro = {QStringLiteral("Somente do usuário"), QStringLiteral("Todos")};
        // Builds one catalogue page: filter on top, the SQL text in the middle, the grid below
        // with the remaining height. The three control parameters are references to members, so a
        // call fills the member it is given. A null nomeRadio means a page without a filter, and
        // the radio argument is then left as it was.
        auto catalogo = [&](const char* nomePagina, const QString& legenda, RadioGroup*& radio, const char* nomeRadio,
                            ui::DBGrid*& grade, const char* nomeGrade, QPlainTextEdit*& memo, const char* nomeMemo) {
            QWidget* p = Pagina(PageControlRdb, nomePagina, legenda);
            auto* l = new QVBoxLayout(p);
            if (nomeRadio) {
                radio = new RadioGroup(QStringLiteral(" FILTRO "), filtro, p);
                radio->setObjectName(QLatin1String(nomeRadio));
                l->addWidget(radio);
            }
            memo = Memo(p, nomeMemo);
            memo->setMaximumHeight(120);
            l->addWidget(memo);
            grade = Grade(p, nomeGrade);
            l->addWidget(grade, 1);
            return p;
        };
        // Stands in for the filter of the index page, which has none. The parameter is a reference
        // and needs some pointer to bind to; this one stays null.
        RadioGroup* nenhum = nullptr;
        TabGenerators = catalogo("TabGenerators", QStringLiteral("    Generators    "), RadioGroup2, "RadioGroup2",
                                 DBGrid5, "DBGrid5", Memo31, "Memo31");
        TabProcedures = catalogo("TabProcedures", QStringLiteral("    Procedures    "), RadioGroup3, "RadioGroup3",
                                 DBGrid6, "DBGrid6", Memo32, "Memo32");
        TabTriggers = catalogo("TabTriggers", QStringLiteral("    Triggers    "), RadioGroup4, "RadioGroup4", DBGrid7,
                               "DBGrid7", Memo33, "Memo33");
        TabCamposNulos = catalogo("TabCamposNulos", QStringLiteral("  Campos Nulos   "), RadioGroup5, "RadioGroup5",
                                  DBGrid9, "DBGrid9", Memo19, "Memo19");
        TabChavesPrimarias = catalogo("TabChavesPrimarias", QStringLiteral("  Chaves Primárias   "), RadioGroup6,
                                      "RadioGroup6", DBGrid10, "DBGrid10", Memo20, "Memo20");
        TabChavesEstrangeiras = catalogo("TabChavesEstrangeiras", QStringLiteral("  Chaves Estrangeiras "),
                                         RadioGroup8, "RadioGroup8", DBGrid11, "DBGrid11", Memo22, "Memo22");
        TabIndices = catalogo("TabIndices", QStringLiteral("   Indices    "), nenhum, nullptr, DBGrid12, "DBGrid12",
                              Memo21, "Memo21");
        Button22 = Botao(TabIndices, "Button22", QStringLiteral("REABRE"));
        // The button goes in at position 0, above the text and the grid that catalogo has already
        // placed. The cast holds because catalogo gives its pages a vertical box layout.
        static_cast<QVBoxLayout*>(TabIndices->layout())->insertWidget(0, Button22);
        TabIndicesSecundarios = catalogo("TabIndicesSecundarios", QStringLiteral("  Indices Secundários  "),
                                         RadioGroup7, "RadioGroup7", DBGrid13, "DBGrid13", Memo23, "Memo23");
        TabViews = Pagina(PageControlRdb, "TabViews", QStringLiteral("  VIEWS  "));
        {
            auto* l = new QVBoxLayout(TabViews);
            Memo24 = Memo(TabViews, "Memo24");
            // A starting text that the user may change: Button26Click runs whatever the box holds
            // at the moment of the press.
            Memo24->setPlainText(QStringLiteral("SELECT DISTINCT RDB$VIEW_NAME\nFROM RDB$VIEW_RELATIONS;"));
            Memo24->setMaximumHeight(120);
            Button26 = Botao(TabViews, "Button26", QStringLiteral("REABRE"));
            DBGrid14 = Grade(TabViews, "DBGrid14");
            DBGrid14->setDataSource(&DsQrViews);
            l->addWidget(Memo24);
            l->addWidget(Button26);
            l->addWidget(DBGrid14, 1);
            connect(Button26, &QPushButton::clicked, this, [this] { Button26Click(); });
        }
        connect(RadioGroup2, &RadioGroup::clicado, this, [this] { RadioGroup2Click(); });
        connect(RadioGroup3, &RadioGroup::clicado, this, [this] { RadioGroup3Click(); });
        connect(RadioGroup4, &RadioGroup::clicado, this, [this] { RadioGroup4Click(); });
        connect(RadioGroup5, &RadioGroup::clicado, this, [this] { RadioGroup5Click(); });
        connect(RadioGroup6, &RadioGroup::clicado, this, [this] { RadioGroup6Click(); });
        connect(RadioGroup7, &RadioGroup::clicado, this, [this] { RadioGroup7Click(); });
        connect(RadioGroup8, &RadioGroup::clicado, this, [this] { RadioGroup8Click(); });
        connect(Button22, &QPushButton::clicked, this, [this] { Button22Click(); });
    }

    // ---- "Textos C++": the generators come with their own issues.
    {
        auto* v = new QVBoxLayout(TabTextosCpp);
        Button4 = Botao(TabTextosCpp, "Button4", QStringLiteral("Exporta para CriaClasse"));
        v->addWidget(Button4, 0, Qt::AlignLeft);
        connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
        auto* interno = Paginas(TabTextosCpp, "PageControlTab3");
        v->addWidget(interno);
        MontaPaginaEdicaoCampos(Pagina(interno, "TabSheet3_8", QStringLiteral("  EDIÇÃO DE CAMPOS   ")));
        MontaPaginaSped(Pagina(interno, "TabSheet3_9", QStringLiteral("   Cria Textos SPED    ")));
        QWidget* criaTabelas = Pagina(interno, "TabTextoCriaTabelas", QStringLiteral("    Texto Cria Tabelas    "));
        {
            auto* l = new QVBoxLayout(criaTabelas);
            auto* f = new QFormLayout;
            Edit9 = Caixa(criaTabelas, "Edit9", QStringLiteral("dmdb"));
            f->addRow(Rotulo(QStringLiteral("Nome do DataModule"), Edit9), Edit9);
            Edit6 = Caixa(criaTabelas, "Edit6", QStringLiteral("TIbTabelas"));
            f->addRow(Rotulo(QStringLiteral("Nome para a classe"), Edit6), Edit6);
            CheckBox1 = new QCheckBox(QStringLiteral("Usando DataModule"), criaTabelas);
            CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
            f->addRow(CheckBox1);
            l->addLayout(f);
            Button27 = Botao(criaTabelas, "Button27", QStringLiteral("Criar Access"));
            l->addWidget(Button27, 0, Qt::AlignLeft);
            auto* abas = Paginas(criaTabelas, "PageControlCriaTabelas");
            PageControl7 = abas;
            // "Usando Classe" shares the tabs of the two texts its buttons
            // fill and save, so a press shows the text it wrote.
            MontaPaginaUsandoClasse(Pagina(abas, "TabUsandoClasse", QStringLiteral("Usando Classe")));
            QWidget* h = Pagina(abas, "TabH", QStringLiteral("          H          "));
            Memo6 = Memo(h, "Memo6");
            (new QVBoxLayout(h))->addWidget(Memo6);
            QWidget* cpp = Pagina(abas, "TabCpp", QStringLiteral("        CPP         "));
            Memo5 = Memo(cpp, "Memo5");
            TabCpp = cpp;
            (new QVBoxLayout(cpp))->addWidget(Memo5);
            l->addWidget(abas, 1);
            connect(Button27, &QPushButton::clicked, this, [this] { Button27Click(); });
            // "Usando DataModule": its own buttons, and a pair on its tab "H".
            QWidget* dmod = Pagina(abas, "TabUsandoDataModule", QStringLiteral("Usando DataModule"));
            auto* ld = new QVBoxLayout(dmod);
            auto* barra = new QHBoxLayout;
            BtCriarTextoDModCria = Botao(dmod, "BtCriarTextoDModCria", QStringLiteral("Criar"));
            BtSalvarTextoDModCria = Botao(dmod, "BtSalvarTextoDModCria", QStringLiteral("&Salvar"));
            CheckBox5 = new QCheckBox(QStringLiteral("Ajusta Tabelas"), dmod);
            CheckBox5->setObjectName(QStringLiteral("CheckBox5"));
            barra->addWidget(BtCriarTextoDModCria);
            barra->addWidget(BtSalvarTextoDModCria);
            barra->addWidget(CheckBox5);
            barra->addStretch();
            ld->addLayout(barra);
            auto* abasDm = Paginas(dmod, "PageControlDataModule");
            QWidget* dcpp = Pagina(abasDm, "TabDmCpp", QStringLiteral("CPP"));
            Memo2 = Memo(dcpp, "Memo2");
            (new QVBoxLayout(dcpp))->addWidget(Memo2);
            QWidget* dh = Pagina(abasDm, "TabDmH", QStringLiteral("H"));
            auto* ldh = new QVBoxLayout(dh);
            auto* barraH = new QHBoxLayout;
            Button5 = Botao(dh, "Button5", QStringLiteral("Criar"));
            Button6 = Botao(dh, "Button6", QStringLiteral("&Salvar"));
            barraH->addWidget(Button5);
            barraH->addWidget(Button6);
            barraH->addStretch();
            ldh->addLayout(barraH);
            Memo3 = Memo(dh, "Memo3");
            ldh->addWidget(Memo3, 1);
            ld->addWidget(abasDm, 1);
            // The buttons on the page and those on its "H" tab come in pairs with the same
            // handler, so pressing either "Criar" has the same effect, and likewise either
            // "Salvar".
            for (QPushButton* b : {BtCriarTextoDModCria, Button5})
                connect(b, &QPushButton::clicked, this, [this] { BtCriarTextoDModCriaClick(); });
            for (QPushButton* b : {BtSalvarTextoDModCria, Button6})
                connect(b, &QPushButton::clicked, this, [this] { BtSalvarTextoDModCriaClick(); });
        }
        QWidget* confere = Pagina(interno, "TabConfereTabelas", QStringLiteral(" Confere Tabelas "));
        {
            auto* l = new QVBoxLayout(confere);
            auto* barra = new QHBoxLayout;
            BtConfereTabelas = Botao(confere, "BtConfereTabelas", QStringLiteral("Criar"));
            Button8 = Botao(confere, "Button8", QStringLiteral("&Salvar"));
            barra->addWidget(BtConfereTabelas);
            barra->addWidget(Button8);
            barra->addStretch();
            l->addLayout(barra);
            auto* abas = Paginas(confere, "PageControlConfere");
            QWidget* cpp = Pagina(abas, "TabConfereCpp", QStringLiteral("CPP"));
            Memo7 = Memo(cpp, "Memo7");
            (new QVBoxLayout(cpp))->addWidget(Memo7);
            QWidget* h = Pagina(abas, "TabConfereH", QStringLiteral("H"));
            Memo8 = Memo(h, "Memo8");
            (new QVBoxLayout(h))->addWidget(Memo8);
            l->addWidget(abas, 1);
            connect(BtConfereTabelas, &QPushButton::clicked, this, [this] { BtConfereTabelasClick(); });
            connect(Button8, &QPushButton::clicked, this, [this] { Button8Click(); });
        }
        QWidget* ajusta = Pagina(interno, "TabAjustaEstrutura", QStringLiteral("Ajusta Estrutura Tab"));
        {
            auto* l = new QVBoxLayout(ajusta);
            auto* barra = new QHBoxLayout;
            Edit10 = Caixa(ajusta, "Edit10", QStringLiteral("DmDbEmp"));
            Button7 = Botao(ajusta, "Button7", QStringLiteral("Criar"));
            Button9 = Botao(ajusta, "Button9", QStringLiteral("&Salvar"));
            // It has no action.
            Button9->setEnabled(false);
            barra->addWidget(Rotulo(QStringLiteral("Nome para a classe"), Edit10));
            barra->addWidget(Edit10);
            barra->addWidget(Button7);
            barra->addWidget(Button9);
            barra->addStretch();
            l->addLayout(barra);
            auto* abas = Paginas(ajusta, "PageControlAjusta");
            QWidget* cpp = Pagina(abas, "TabAjustaCpp", QStringLiteral("CPP"));
            Memo9 = Memo(cpp, "Memo9");
            (new QVBoxLayout(cpp))->addWidget(Memo9);
            QWidget* h = Pagina(abas, "TabAjustaH", QStringLiteral("H"));
            Memo10 = Memo(h, "Memo10");
            (new QVBoxLayout(h))->addWidget(Memo10);
            l->addWidget(abas, 1);
            connect(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
        }
        constroiPaginasPhp(interno);
        QWidget* comandos = Pagina(interno, "TabComandosSqlTextos", QStringLiteral("Comandos SQL"));
        Memo14 = Memo(comandos, "Memo14");
        (new QVBoxLayout(comandos))->addWidget(Memo14);
    }

    montaPaginaComandos();

    // ---- "Tabela Sel.": what "Edita tabela" fills comes with its own issue;
    // the structure grids and the foreign-key test grid are browsed here.
    {
        auto* v = new QVBoxLayout(TabTabelaSel);
        PageControlTabSel = Paginas(TabTabelaSel, "PageControlTabSel");
        v->addWidget(PageControlTabSel);
        QWidget* dados = Pagina(PageControlTabSel, "TabDadosTabela", QStringLiteral("Dados"));
        {
            auto* l = new QVBoxLayout(dados);
            auto* barra = new QHBoxLayout;
            BitBtn5 = Botao(dados, "BitBtn5", QStringLiteral("&Exporta"));
            barra->addWidget(BitBtn5);
            auto* filtra = new QGroupBox(QStringLiteral(" FILTRA "), dados);
            auto* lf = new QHBoxLayout(filtra);
            ComboBox11 = new QComboBox(filtra);
            ComboBox11->setObjectName(QStringLiteral("ComboBox11"));
            ComboBox13 = new QComboBox(filtra);
            ComboBox13->setObjectName(QStringLiteral("ComboBox13"));
            // The row chosen here is the number tbFilterRecord switches on: 0 for the text
            // comparison, 1 for null, 2 for not null. The order of these items and the cases there
            // have to change together.
            ComboBox13->addItems({QStringLiteral("="), QStringLiteral("IS NULL"), QStringLiteral("NOT IS NULL")});
            Edit12 = Caixa(filtra, "Edit12");
            lf->addWidget(Rotulo(QStringLiteral("Campo"), ComboBox11));
            lf->addWidget(ComboBox11);
            lf->addWidget(Rotulo(QStringLiteral("Operador"), ComboBox13));
            lf->addWidget(ComboBox13);
            lf->addWidget(Rotulo(QStringLiteral("Conteúdo"), Edit12));
            lf->addWidget(Edit12);
            barra->addWidget(filtra, 1);
            l->addLayout(barra);
            // Left without a data source, because ListBox1DblClick decides for each table whether
            // the grid reads the table component or the query.
            DBGrid1 = Grade(dados, "DBGrid1");
            l->addWidget(DBGrid1, 1);
            connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
            // The filter is applied when Enter is pressed in this box. Changing the field or the
            // operator alone leaves the rows as they were until then.
            connect(Edit12, &QLineEdit::returnPressed, this, [this] { Edit12KeyPress(); });
        }
        QWidget* indices = Pagina(PageControlTabSel, "TabIndicesTabela", QStringLiteral("Índices"));
        {
            auto* l = new QHBoxLayout(indices);
            // Created without options; PreencheListaIndices adds one for each index of the
            // selected table and LimpaListaIndices takes them away.
            RGroupSelecionarIndice = new RadioGroup(QStringLiteral("Selecionar Indice"), {}, indices);
            RGroupSelecionarIndice->setObjectName(QStringLiteral("RGroupSelecionarIndice"));
            LBoxIndices = new QListWidget(indices);
            LBoxIndices->setObjectName(QStringLiteral("LBoxIndices"));
            LBoxIndices->addItem(QStringLiteral("<<<< Indices do arquivo >>>>"));
            l->addWidget(RGroupSelecionarIndice);
            l->addWidget(LBoxIndices, 1);
        }
        QWidget* estrutura = Pagina(PageControlTabSel, "TabEstrutura", QStringLiteral("       Estrutura       "));
        auto* le = new QVBoxLayout(estrutura);
        auto* internas = Paginas(estrutura, "PageControlEstrutura");
        le->addWidget(internas);
        QWidget* usandoTabela = Pagina(internas, "TabUsandoTabela", QStringLiteral("USANDO TABELA"));
        auto* lt = new QHBoxLayout(usandoTabela);
        StringGrid1 = new QTableWidget(usandoTabela);
        StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
        Memo26 = Memo(usandoTabela, "Memo26");
        BbExportaCriaClasse = Botao(usandoTabela, "BbExportaCriaClasse", QStringLiteral("&Exporta Para Cria Classe"));
        lt->addWidget(BbExportaCriaClasse, 0, Qt::AlignTop);
        lt->addWidget(StringGrid1, 1);
        lt->addWidget(Memo26, 1);
        connect(BbExportaCriaClasse, &QPushButton::clicked, this, [this] { BbExportaCriaClasseClick(); });
        QWidget* usandoA = Pagina(internas, "TabUsandoClasse", QStringLiteral("USANDO A CLASSE"));
        StringGrid8 = new QTableWidget(usandoA);
        StringGrid8->setObjectName(QStringLiteral("StringGrid8"));
        (new QVBoxLayout(usandoA))->addWidget(StringGrid8);
        QWidget* criaTabela = Pagina(internas, "TabSqlCriaTabela", QStringLiteral("COMANDO SQL CRIA TABELA"));
        Memo27 = Memo(criaTabela, "Memo27");
        (new QVBoxLayout(criaTabela))->addWidget(Memo27);
        QWidget* usandoClasse = Pagina(internas, "TabUsandoQueryClasse", QStringLiteral("    USANDO QUERY E CLASSE      "));
        auto* lc = new QVBoxLayout(usandoClasse);
        DBGrid15 = Grade(usandoClasse, "DBGrid15");
        DBGrid15->setDataSource(&DsQrEstruIb);
        lc->addWidget(DBGrid15);
        QWidget* chavePri = Pagina(internas, "TabTestaChavePri", QStringLiteral("   TESTA CMD SQL CHAVE PRI   "));
        auto* lp = new QVBoxLayout(chavePri);
        DBGrid16 = Grade(chavePri, "DBGrid16");
        DBGrid16->setDataSource(&ds1);
        DBGrid17 = Grade(chavePri, "DBGrid17");
        DBGrid17->setDataSource(&dsqr2);
        DBGrid18 = Grade(chavePri, "DBGrid18");
        DBGrid18->setDataSource(&dsqr3);
        // The captions are plain char literals with accented letters in UTF-8, so they go through
        // fromUtf8 below. QLatin1String, good enough for the object names, would garble them.
        const struct {
            const char* rotulo;
            ui::DBGrid* grade;
        } testes[] = {{"   Chaves Primárias", DBGrid16}, {"   ÍNDICES SECUNDÁRIOS", DBGrid17}, {"   CHAVES ESTRANGEIRAS", DBGrid18}};
        for (const auto& t : testes) {
            lp->addWidget(Rotulo(QString::fromUtf8(t.rotulo), t.grade));
            lp->addWidget(t.grade);
        }
        QWidget* testaFk = Pagina(internas, "TabTestaFk", QStringLiteral("   TESTA CMD FK   "));
        auto* lf = new QVBoxLayout(testaFk);
        // The four grids stay without data until a table is chosen. ListBox1DblClick fills the
        // first with the foreign-key indexes of the table, and a double click on one of its rows
        // fills the other three.
        DBGrid19 = Grade(testaFk, "DBGrid19");
        DBGrid20 = Grade(testaFk, "DBGrid20");
        DBGrid21 = Grade(testaFk, "DBGrid21");
        DBGrid22 = Grade(testaFk, "DBGrid22");
        for (ui::DBGrid* g : {DBGrid19, DBGrid20, DBGrid21, DBGrid22}) lf->addWidget(g);
        QWidget* usandoQuery = Pagina(internas, "TabUsandoQuery", QStringLiteral("   USANDO QUERY  "));
        auto* lq = new QHBoxLayout(usandoQuery);
        // The text box sits inside a widget of its own so that Button31Click and Button32Click can
        // hide and show it as one piece. While it is hidden the layout gives its width to the grid
        // on the right.
        Panel13 = new QWidget(usandoQuery);
        Panel13->setObjectName(QStringLiteral("Panel13"));
        auto* lpanel = new QVBoxLayout(Panel13);
        Memo30 = Memo(Panel13, "Memo30");
        lpanel->addWidget(Memo30);
        lq->addWidget(Panel13);
        auto* direita = new QVBoxLayout;
        auto* botoes = new QHBoxLayout;
        Button29 = Botao(usandoQuery, "Button29", QStringLiteral("ABRE"));
        Button31 = Botao(usandoQuery, "Button31", QStringLiteral("Oculta texto"));
        Button32 = Botao(usandoQuery, "Button32", QStringLiteral("Reexibe texto"));
        for (QPushButton* b : {Button29, Button31, Button32}) botoes->addWidget(b);
        direita->addLayout(botoes);
        auto* dica = new QLabel(QStringLiteral("Dê um cluplo clique na linha para ver o objeto campo da tabela"));
        DBGrid3 = Grade(usandoQuery, "DBGrid3");
        dica->setBuddy(DBGrid3);
        direita->addWidget(dica);
        direita->addWidget(DBGrid3, 1);
        lq->addLayout(direita, 1);
        // Each row points at the member to be filled, so the loop below creates the page, stores
        // the new box in that member and lays it out. Another text page takes one more row here
        // and its member.
        const struct {
            const char* pagina;
            const char* legenda;
            QPlainTextEdit** memo;
            const char* nome;
        } textos[] = {{"TabTexto1", "Texto 1", &Memo4, "Memo4"}, {"TabTexto2", "texto 2", &Memo11, "Memo11"},
                      {"TabTexto3", "Texto 3", &Memo34, "Memo34"}, {"TabClasses", "Classes", &Memo18, "Memo18"}};
        for (const auto& t : textos) {
            QWidget* p = Pagina(PageControlTabSel, t.pagina, QString::fromUtf8(t.legenda));
            *t.memo = Memo(p, t.nome);
            (new QVBoxLayout(p))->addWidget(*t.memo);
        }
        connect(DBGrid16, &ui::DBGrid::titleClicked, this, [this](int c) { DBGrid16TitleClick(c); });
        connect(DBGrid15, &ui::DBGrid::titleClicked, this, [this](int c) { DBGrid15TitleClick(c); });
        connect(DBGrid19, &QAbstractItemView::doubleClicked, this, [this] { DBGrid19DblClick(); });
        connect(DBGrid3, &QAbstractItemView::doubleClicked, this, [this] { DBGrid3DblClick(); });
        connect(Button29, &QPushButton::clicked, this, [this] { Button29Click(); });
        connect(Button31, &QPushButton::clicked, this, [this] { Button31Click(); });
        connect(Button32, &QPushButton::clicked, this, [this] { Button32Click(); });
    }
    {
        auto* l = new QVBoxLayout(TabSheet15);
        auto* barra = new QHBoxLayout;
        Button34 = Botao(TabSheet15, "Button34", QStringLiteral("Cria Classe C++"));
        Button40 = Botao(TabSheet15, "Button40", QStringLiteral("Cria Classe Delphi"));
        // Nothing is settled for it to write.
        Button40->setEnabled(false);
        barra->addWidget(Button34);
        barra->addWidget(Button40);
        barra->addStretch();
        l->addLayout(barra);
        DBGrid24 = Grade(TabSheet15, "DBGrid24");
        l->addWidget(DBGrid24, 1);
        connect(Button34, &QPushButton::clicked, this, [this] { Button34Click(); });
    }
    // Gives StringGrid1 its title row, and therefore has to come after the grid is created in the
    // "Tabela Sel." block.
    LimpaGradeCampos();

    PageControl1->setActivePage(TabBancoDados);
    // Both this button and Esc end in done(), which asks about unsaved typing first and can keep
    // the window open.
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn6, &QPushButton::clicked, this, [this] { BitBtn6Click(); });
    connect(BbAbre, &QPushButton::clicked, this, [this] { BbAbreClick(); });
    connect(BbFecha, &QPushButton::clicked, this, [this] { BbFechaClick(); });
    connect(BbCria, &QPushButton::clicked, this, [this] { BbCriaClick(); });
    connect(CheckBox8, &QCheckBox::clicked, this, [this] { CheckBox8Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button21, &QPushButton::clicked, this, [this] { Button21Click(); });
    // Esc, in any control, closes the window.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WindowShortcut);
    connect(esc, &QShortcut::activated, this, &QDialog::reject);
}

// Returns the grid to a single row holding the column titles. The titles are ordinary cells of row
// 0, since both of the grid's headers are hidden, so the field of index i belongs in row i + 1.
// clear() also deletes the old items.
void TFrInterbase::LimpaGradeCampos() {
    StringGrid1->clear();
    StringGrid1->setRowCount(1);
    StringGrid1->setColumnCount(5);
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setColumnWidth(1, 300);
    const QStringList titulos = {QStringLiteral("Ordem"), QStringLiteral("Nome"), QStringLiteral("Tipo"),
                                 QStringLiteral("Tamanho"), QStringLiteral("Decimais")};
    for (int c = 0; c < titulos.size(); ++c)
        StringGrid1->setItem(0, c, new QTableWidgetItem(text::TextoParaJanela(titulos[c])));
}

// ------------------------------------------------------------ opening and closing

void TFrInterbase::Execute(const QString&) {
    // Runs the whole life of the window: fills the boxes, opens the database and the catalogue
    // lists, shows the window and closes both connections once it is dismissed. The text passed in
    // is not used.
    setWindowTitle(Rotinasgerais::TextoVersao());
    // Without the selection window the boxes keep what they already hold, which in a new window
    // means the host and user set in constroi and an empty file name.
    if (FrSelInterbase) {
        Edit1->setText(FrSelInterbase->Host());
        EdUsuario->setText(FrSelInterbase->Usuario());
        EdSenha->setText(FrSelInterbase->Senha());
        Edit2->setText(FrSelInterbase->Arquivo());
    }
    // Stands outside the try block: when it fails while listing the tables it closes db by itself,
    // and its error goes straight to the caller.
    AbreBancoDeDados(Edit2->text());
    try {
        // Tested inside the try block so that a missing module also passes through the cleanup
        // below, which closes the database opened just above.
        if (!dmdb) throw Rotinasgerais::Erro(QStringLiteral("módulo de conexão do catálogo não criado"));
        dmdb->AbreBancoDeDados();
        AbreListaGenerators(QString());
        AbreListaProcedures(QString());
        AbreListaTriggers(QString());
        AbreListaCamposNulos(QString());
        AbreListaChavesPrimarias(QString());
        AbreListaChavesEstrangeiras(QString());
        AbreListaIndices(QString());
        AbreListaIndicesSecundarios(QString());
    } catch (...) {
        // Nothing stays open of a window that is not shown.
        try {
            FechaBancoDeDados();
            if (dmdb) dmdb->FechaBancoDeDados();
        } catch (...) {
        }
        // Passes on the error that stopped the opening. The closing above has a try block of its
        // own so that a second failure there cannot take the place of the first, which is the one
        // that explains what happened.
        throw;
    }
    Memo26->clear();
    // Does not return until the window is closed, so the two closings that follow run after the
    // user's last action in it.
    MostraModal();
    FechaBancoDeDados();
    if (dmdb) dmdb->FechaBancoDeDados();
}

// The connection is made from the boxes Edit1, Edit2, EdUsuario and EdSenha; nome is just the text
// shown in Label2. A caller that wants another database opened has to put it in the boxes first,
// as BbCriaClick does.
void TFrInterbase::AbreBancoDeDados(const QString& nome) {
    // Pending work on the database open until now is committed here, before the new connection is
    // attempted.
    FechaBancoDeDados();
    // Host and file are joined in Firebird's remote form: LOCALHOST and C:\dados\loja.gdb give
    // LOCALHOST:C:\dados\loja.gdb. With an empty host the path goes alone, without the colon.
    const QString caminho = Edit1->text().isEmpty() ? Edit2->text() : Edit1->text() + QLatin1Char(':') + Edit2->text();
    AplicaParametros(db, caminho,
                     {QStringLiteral("user_name=") + EdUsuario->text(), QStringLiteral("password=") + EdSenha->text()});
    db.Open();
    QStringList nomes;
    try {
        // The transaction is started here and stays open for the window's work; FechaBancoDeDados
        // is what commits it. When starting it or listing the tables fails, the connection is
        // closed again, so the window is not left with a database open and no list.
        tr.StartTransaction();
        nomes = fb::catalog::TableNames(db, CheckBox8->isChecked());
    } catch (...) {
        db.Close();
        throw;
    }
    ListBox1->clear();
    ListBox1->addItems(text::ItensParaJanela(nomes));
    ListBox21->clear();
    ListBox21->addItems(text::ItensParaJanela(nomes));
    // Selects the first table when there is one, so the list does not start without a current row.
    if (ListBox21->count() > 0) ListBox21->setCurrentRow(0);
    ListBox22->clear();
    Label2->setText(text::TextoParaJanela(nome));
    Label3->setText(QStringLiteral("nenhuma tabela"));
    PageControl1->setActivePage(TabBancoDados);
}

// Commits what is pending and closes the connection. With no transaction active and no connection
// open it does nothing, so it can be called as a precaution, as AbreBancoDeDados does on entry.
void TFrInterbase::FechaBancoDeDados() {
    if (tr.InTransaction()) {
        try {
            tr.Commit();
        } catch (const std::exception& e) {
            // What the engine refused is undone, said, and the connection
            // closed all the same.
            try {
                // Tested again because a commit that failed may or may not have left the
                // transaction active. Rollback and close have separate try blocks so that a
                // failure of the first does not prevent the second.
                if (tr.InTransaction()) tr.Rollback();
            } catch (...) {
            }
            try {
                db.Close();
            } catch (...) {
            }
            // The failure is reported in a message and not thrown, so callers carry on as after an
            // ordinary closing. This matters to AbreBancoDeDados, which goes on to open the next
            // database.
            ui::dialogs().Message(QStringLiteral("o trabalho pendente não pôde ser confirmado e foi desfeito: ") +
                                      consulta::TextoDoErro(e),
                                  QStringLiteral("ERRO"), ui::Dialogs::Icon::Error);
            return;
        }
    }
    if (db.Connected()) db.Close();
}

// Closes the database and empties the controls that describe it: the table lists, the labels, the
// field grid, the index lists and two of the text boxes. Used for "Fecha DB" and again after a new
// database was created, so that nothing of the old one stays on show.
void TFrInterbase::FechaELimpa() {
    FechaBancoDeDados();
    ListBox1->clear();
    ListBox21->clear();
    ListBox22->clear();
    Label2->clear();
    Label3->setText(QStringLiteral("nenhuma tabela"));
    PageControl1->setActivePage(TabBancoDados);
    LimpaGradeCampos();
    LBoxIndices->clear();
    LBoxIndices->addItem(QStringLiteral("<<<< Indices do arquivo >>>>"));
    RGroupSelecionarIndice->Limpa();
    Memo4->clear();
    Memo1->clear();
}

void TFrInterbase::BbAbreClick() { AbreBancoDeDados(Edit2->text()); }

void TFrInterbase::BbFechaClick() { FechaELimpa(); }

// The box is read while the table names are being listed, so a change takes effect by reopening
// the database. Pending work is committed on the way, as in any reopening.
void TFrInterbase::CheckBox8Click() { AbreBancoDeDados(db.params().databaseName); }

void TFrInterbase::BbCriaClick() {
    static const QString filtro = QStringLiteral("Bancos de Dados Interbase (*.gdb);;Todos os arquivos (*.*)");
    const QString escolhido = ui::dialogs().SaveFile(QStringLiteral("Cria Banco de Dados"), LeIniPathDb(), QString(), filtro,
                                                     QStringLiteral("gdb"));
    // An empty name means the dialog was cancelled; nothing has been touched up to here.
    if (escolhido.isEmpty()) return;
    // An existing file is refused before anything changes: the database
    // open now stays open.
    if (QFileInfo::exists(escolhido)) {
        ui::dialogs().Message(QStringLiteral("o arquivo ") + escolhido +
                              QStringLiteral(" já existe: escolha outro nome para o novo banco de dados"));
        return;
    }
    {
        // Made on a connection of its own first: a create that fails leaves
        // the window as it was.
        fb::Database novo;
        // The path is used as chosen, without the host of Edit1. Dialect 3 is the one in which
        // double quotes delimit names, which the quoted SELECT in ListBox1DblClick depends on.
        fb::ConnectParams p;
        p.databaseName = escolhido;
        p.user = EdUsuario->text();
        p.password = EdSenha->text();
        p.pageSize = 4096;
        p.dialect = 3;
        novo.setParams(p);
        novo.Create();
        // The creating connection is let go before the window connects to the same file through
        // db.
        novo.Close();
    }
    GravaIniPathDb(escolhido);
    FechaELimpa();
    // The host is emptied so that AbreBancoDeDados connects with the bare path, the same form
    // under which the file was just created. The folder is remembered just before, and LeIniPathDb
    // offers it the next time.
    Edit1->clear();
    Edit2->setText(escolhido);
    AbreBancoDeDados(escolhido);
}

// Creates or opens the test database named in Edit8, in the dados2 folder below the application's
// own, after the user agrees.
void TFrInterbase::Button3Click() {
    const QString pasta = Rotinasgerais::DiretorioAplicacao();
    if (!Rotinasgerais::Pergunta(QStringLiteral("esta operação criará o banco de dados ") + pasta +
                                 QStringLiteral("\\dados2\\") + Edit8->text() +
                                 QStringLiteral(" com conteudo da classe DB criado aqui mesmo e adicionado a esta "
                                                "aplicacao. Prossegue")))
        return;
    // db2 and tr2 are used for this, so the database open in the window and its transaction are
    // not disturbed. The settings below have to be in place before AbreBancoDeDados is called on
    // the object.
    IbTabelas3.AtribuiDb(&db2);
    IbTabelas3.AtribuiTr(&tr2);
    IbTabelas3.AtribuiDirBase(pasta);
    IbTabelas3.AtribuiDirBancoDeDados(QStringLiteral("dados2"));
    IbTabelas3.AtribuiNomeBancoDeDados(Edit8->text());
    IbTabelas3.AtribuiHost(QString());
    try {
        IbTabelas3.AbreBancoDeDados();
    } catch (...) {
        // The object is closed on the failing path as well, before the error is passed on, so db2
        // is not left half open.
        IbTabelas3.FechaBancoDeDados();
        throw;
    }
    IbTabelas3.FechaBancoDeDados();
    ui::dialogs().Message(QStringLiteral("feito"));
}

void TFrInterbase::BitBtn6Click() {
    QString pasta, nome;
    // The selection window's boxes are preferred for the file and the host when that window
    // exists, and this window's boxes are the substitute. User and password come from this window
    // in both cases.
    const QString arquivo = FrSelInterbase ? FrSelInterbase->Edit3->text() : Edit2->text();
    const QString host = FrSelInterbase ? FrSelInterbase->ComboBox2->currentText() : Edit1->text();
    // Splits the path for the query builder, which takes the folder and the name as separate
    // arguments and, last, the path in full.
    PartesDoCaminho(arquivo, pasta, nome);
    ExecutaMontaSql(pasta, nome, host, EdUsuario->text(), EdSenha->text(), arquivo);
}

void TFrInterbase::closeEvent(QCloseEvent* event) {
    // While a copy runs, closing the window means asking for the copy to be cancelled. The window
    // stays open and has to be closed again once the copy has stopped.
    if (Copiando()) {
        BtCancelaCopiaClick();
        event->ignore();
        return;
    }
    // Asked before the database is let go: typing kept keeps it open.
    if (!registros::PaginasPodemSair(this)) {
        event->ignore();
        return;
    }
    // Just dmdb is closed here. The window's own db is closed by Execute after the modal loop
    // returns, or by the destructor.
    if (dmdb) dmdb->FechaBancoDeDados();
    QDialog::closeEvent(event);
}

// Accept and reject both come through here, so the question about unsaved typing covers the
// "Retornar" button and Esc alike. Returning without calling the base method is what keeps the
// dialog open.
void TFrInterbase::done(int resultado) {
    if (!registros::PaginasPodemSair(this)) return;
    QDialog::done(resultado);
}

// ------------------------------------------------------------ drop

void TFrInterbase::Button21Click() {
    // Drops the table current in ListBox1 together with the generator and the procedure that go by
    // its name. Both questions have to be answered yes, and the three drops succeed or fail as one
    // unit.
    QListWidgetItem* it = ListBox1->currentItem();
    if (!it) {
        ui::dialogs().Message(QStringLiteral("antes, selecione um ítem na lista abaixo"));
        return;
    }
    const QString n = it->text();
    if (!Rotinasgerais::Pergunta(QStringLiteral("exclui a tabela ") + n + QStringLiteral(" e o correspondente gen/proc")))
        return;
    if (!Rotinasgerais::Pergunta(QStringLiteral(" tem certeza de que quer perder todos os dados da tabela ") + n)) return;
    // The window's statements on the table are let go and its transaction
    // ended (a retaining commit would keep the table in use); the drop then
    // runs and is committed at once in a transaction of its own that waits a
    // few seconds at most for a table another connection holds.
    for (fb::Query* q : {&ibsql1, &ibrdb, &qrtipo, &Qrs, &QrEstruIb, &QrNovoSystb, &QrViews, &qr, &qr1, &qr2, &qr3})
        q->Close();
    tb.Close();
    // The procedure first, since it uses the generator; each only when it
    // exists.
    const QString proc = Rotinasfirebird::NomeProcedureGenerator(n);
    const QString gen = Rotinasfirebird::NomeGenerator(n);
    QStringList comandos;
    if (Rotinasfirebird::ExisteProcedure(ibsql1, proc)) comandos << QStringLiteral("DROP PROCEDURE ") + TInfConsulta::NomeSql(proc);
    if (Rotinasfirebird::ExisteGenerator(ibsql1, gen)) comandos << QStringLiteral("DROP GENERATOR ") + TInfConsulta::NomeSql(gen);
    if (Rotinasfirebird::ExisteTabela(ibsql1, n)) comandos << QStringLiteral("DROP TABLE ") + TInfConsulta::NomeSql(n);
    // The existence checks above used ibsql1 again after it had been closed, so it is closed a
    // second time. It has to happen before the commits, which end the transactions that could
    // still hold the table.
    ibsql1.Close();
    if (tr.InTransaction()) tr.Commit();
    if (trLeitura.InTransaction()) trLeitura.Commit();
    db.ReleaseIdleStatements();
    // Counts the statements as the routine reports them, which lets the error name the right one.
    // With procedure, generator and table to drop and a count of 2, comandos[1] is named, the
    // generator's. A count of 0 means that none was reached, and all of them are named, joined by
    // semicolons.
    int executados = 0;
    try {
        Rotinasfirebird::ExecutaEmTransacaoUnica(db, comandos, kEsperaExclusao, [&executados](const QString&) { ++executados; });
    } catch (const std::exception& e) {
        // tr was committed above to free the table, so it is started again on this path and on the
        // successful one. The other pages of the window go on working in it.
        tr.StartTransaction();
        // Named: the statement that was running, or the last one when the
        // engine refused the unit at its commit.
        const QString falhou = executados > 0 ? comandos[executados - 1] : comandos.join(QStringLiteral("; "));
        throw Rotinasgerais::Erro(QStringLiteral("a tabela ") + n + QStringLiteral(" não foi excluída (nada foi excluído): ") +
                                  consulta::TextoDoErro(e) + QStringLiteral("\ncomando: ") + falhou);
    }
    tr.StartTransaction();
    ui::dialogs().Message(QStringLiteral("Pronto. Está consumada a exclusão da tabela ") + n);
    // Reached just after a successful drop, so the lists no longer offer the dropped table.
    RecarregaListasTabelas();
}

// ------------------------------------------------------------ catalogue pages

void TFrInterbase::abreLista(ui::DBGrid* grade, QPlainTextEdit* memo, const std::function<ui::DataSource*()>& abre) {
    // Common path of the catalogue pages. The grid is detached from its old source before abre
    // runs, then gets the new one, and the widths are limited last, because the columns exist only
    // after the query is open. The text box receives the statement that was run, or nothing when
    // no source came back.
    Tdmarquivos& m = Consultas();
    m.DesligaGrade(grade);
    ui::DataSource* ds = abre();
    grade->setDataSource(ds);
    Rotinasgerais::LimitaLarguraColsDBGrid(grade, 300);
    // as_const chooses the const form of SQL(), since the text is only read here; the other form
    // is the one used elsewhere to change a statement.
    MostraLinhas(memo, ds && ds->DataSet() ? std::as_const(*ds->DataSet()).SQL() : QStringList());
}

// This opener and the seven after it differ in their grid, their text box and the query they ask
// the module for. The opening is passed as a lambda so that it happens inside abreLista, after the
// grid has been detached, and reads the filter at that moment.
void TFrInterbase::AbreListaGenerators(const QString& o) {
    abreLista(DBGrid5, Memo31, [&] { return Consultas().AbreSystemGenerators(RadioGroup2->ItemIndex(), o); });
}
void TFrInterbase::AbreListaProcedures(const QString& o) {
    abreLista(DBGrid6, Memo32, [&] { return Consultas().AbreSystemProcedures(RadioGroup3->ItemIndex(), o); });
}
void TFrInterbase::AbreListaTriggers(const QString& o) {
    abreLista(DBGrid7, Memo33, [&] { return Consultas().AbreSystemTriggers(RadioGroup4->ItemIndex(), o); });
}
void TFrInterbase::AbreListaCamposNulos(const QString& o) {
    abreLista(DBGrid9, Memo19, [&] { return Consultas().AbreRestricoesCheck(RadioGroup5->ItemIndex(), o); });
}
void TFrInterbase::AbreListaChavesPrimarias(const QString& o) {
    abreLista(DBGrid10, Memo20, [&] { return Consultas().AbreChavesPrimarias(RadioGroup6->ItemIndex(), o); });
}
// The filter number is a fixed 0, since the index page is built without a filter group.
void TFrInterbase::AbreListaIndices(const QString& o) {
    abreLista(DBGrid12, Memo21, [&] { return Consultas().AbreSystemIndices(0, o); });
}
void TFrInterbase::AbreListaIndicesSecundarios(const QString& o) {
    abreLista(DBGrid13, Memo23, [&] { return Consultas().AbreChavesEstrangeiras(RadioGroup7->ItemIndex(), o); });
}
void TFrInterbase::AbreListaChavesEstrangeiras(const QString& o) {
    abreLista(DBGrid11, Memo22, [&] { return Consultas().AbreRelacionamentos(RadioGroup8->ItemIndex(), o); });
}

void TFrInterbase::RadioGroup2Click() { AbreListaGenerators(QString()); }
void TFrInterbase::RadioGroup3Click() { AbreListaProcedures(QString()); }
void TFrInterbase::RadioGroup4Click() { AbreListaTriggers(QString()); }
void TFrInterbase::RadioGroup5Click() { AbreListaCamposNulos(QString()); }
void TFrInterbase::RadioGroup6Click() { AbreListaChavesPrimarias(QString()); }
void TFrInterbase::RadioGroup7Click() { AbreListaIndicesSecundarios(QString()); }
void TFrInterbase::RadioGroup8Click() { AbreListaChavesEstrangeiras(QString()); }
void TFrInterbase::Button22Click() { AbreListaIndices(QString()); }

// ------------------------------------------------------------ system tables

void TFrInterbase::Button2Click() {
    // A table name cannot be passed to a statement as a parameter and has to be joined into its
    // text, which is why the chosen name is checked against the list first.
    const QString nome = ComboBox5->currentText();
    // Only the names of the list reach the statement.
    if (!TabelasSistema().contains(nome)) return;
    // The query is closed before its text is replaced. DBGrid4 was tied to its source when the
    // page was built, so opening the query is enough to fill the grid, and the width limit comes
    // after that, when the columns are known.
    ibrdb.Close();
    ibrdb.SQL().clear();
    ibrdb.SQL() << QStringLiteral("SELECT * FROM ") + nome;
    ibrdb.Open();
    PageControl1->setActivePage(TabTabelasRdb);
    PageControlRdb->setActivePage(TabDados);
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid4, 200);
}

// Runs a statement for the single grid of the TIPO page, replacing the previous list. The entries
// of sql become separate lines of the statement, so a caller may break it wherever a blank could
// stand without adding the blank.
void TFrInterbase::abreTipo(const QStringList& sql) {
    qrtipo.Close();
    qrtipo.SQL().clear();
    qrtipo.SQL() << sql;
    qrtipo.Open();
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid8, 200);
}

void TFrInterbase::RadioButton4Click(QRadioButton* botao) {
    // The caption is one of the three constraint kinds of the buttons.
    const QString tipo = botao->text();
    // The outer join keeps constraints that have no row in RDB$CHECK_CONSTRAINTS; their last two
    // columns are null. NomeLiteral prepares the caption to stand between the single quotes.
    abreTipo({QStringLiteral("SELECT"), QStringLiteral("RDB$RELATION_CONSTRAINTS.RDB$RELATION_NAME,"),
              QStringLiteral("RDB$RELATION_CONSTRAINTS.RDB$CONSTRAINT_TYPE,"),
              QStringLiteral("RDB$RELATION_CONSTRAINTS.RDB$INDEX_NAME,"),
              QStringLiteral("RDB$RELATION_CONSTRAINTS.RDB$CONSTRAINT_NAME,"),
              QStringLiteral("RDB$CHECK_CONSTRAINTS.RDB$CONSTRAINT_NAME CHECK_NAME,"),
              QStringLiteral("RDB$CHECK_CONSTRAINTS.RDB$TRIGGER_NAME"), QStringLiteral("FROM RDB$RELATION_CONSTRAINTS"),
              QStringLiteral("LEFT OUTER JOIN RDB$CHECK_CONSTRAINTS"),
              QStringLiteral("ON (RDB$CHECK_CONSTRAINTS.RDB$CONSTRAINT_NAME = "
                             "RDB$RELATION_CONSTRAINTS.RDB$CONSTRAINT_NAME)"),
              QStringLiteral("WHERE RDB$CONSTRAINT_TYPE= '") + NomeLiteral(tipo) + QLatin1Char('\''),
              QStringLiteral("ORDER BY RDB$RELATION_CONSTRAINTS.RDB$RELATION_NAME")});
}

// The system flag of 0 leaves out the engine's own fields. The rows come sorted by table and then
// by field name.
void TFrInterbase::RadioButton7Click() {
    abreTipo({CamposDasTabelas() + QStringLiteral(" where RDB$RELATION_FIELDS.RDB$SYSTEM_FLAG = 0 order by "
                                                  "RDB$RELATION_FIELDS.RDB$RELATION_NAME, "
                                                  "RDB$RELATION_FIELDS.RDB$FIELD_NAME;")});
}

// Same columns without the filter. The descending system flag puts the engine's tables first and
// the user's, with flag 0, after them.
void TFrInterbase::RadioButton8Click() {
    abreTipo({CamposDasTabelas() + QStringLiteral(" order by RDB$RELATION_FIELDS.RDB$SYSTEM_FLAG desc, "
                                                  "RDB$RELATION_FIELDS.RDB$RELATION_NAME, "
                                                  "RDB$RELATION_FIELDS.RDB$FIELD_NAME;")});
}

// RDB$VIEW_RELATIONS has a row for each table a view draws on, so a view over three tables would
// be listed three times without DISTINCT.
void TFrInterbase::RadioButton17Click() { abreTipo({QStringLiteral("SELECT DISTINCT RDB$VIEW_NAME FROM RDB$VIEW_RELATIONS;")}); }

void TFrInterbase::RadioButton18Click() {
    // The name test alone lets the engine's SEC$ and MON$ domains through:
    // the system flag keeps the user's own.
    abreTipo({QStringLiteral("SELECT * FROM RDB$FIELDS WHERE SUBSTRING( RDB$FIELD_NAME FROM 1 FOR 4 ) <> 'RDB$' "
                             "AND COALESCE( RDB$SYSTEM_FLAG, 0 ) = 0;")});
}

void TFrInterbase::Button30Click() {
    const int i = ComboBox19->currentIndex();
    if (i != 0) {
        ui::ShowMessage(QStringLiteral("nenhum switch (") + QString::number(i));
        return;
    }
    Qrs.Close();
    Qrs.SQL().clear();
    Qrs.SQL() << QStringLiteral("SELECT * FROM RDB$FIELDS") << QStringLiteral("WHERE RDB$SYSTEM_FLAG = 0")
              << QStringLiteral("AND RDB$FIELD_SUB_TYPE = 1");
    Qrs.Open();
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid23, 200);
}

// Reopens the structure query with the name of the clicked column. The table is the row current in
// ListBox1, so without a current row there is nothing to read and an error is thrown.
void TFrInterbase::DBGrid15TitleClick(int coluna) {
    QListWidgetItem* it = ListBox1->currentItem();
    if (!it) throw Rotinasgerais::Erro(QStringLiteral("List index out of bounds (-1)"));
    QString campo;
    // The grid's column number is translated into the query's field number. When no field answers
    // to the column, or the query is not open, campo stays empty and the structure is opened
    // without a column name. The name is copied before the query is reused.
    const int i = DBGrid15->queryModel()->FieldIndexOf(coluna);
    if (QrEstruIb.Active() && i >= 0) campo = QrEstruIb.FieldDefs(i).name;
    TEstrubTabIb estrutura;
    estrutura.AbreCamposTabelaIb(QrEstruIb, it->text(), campo);
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid15, 200);
}

void TFrInterbase::DBGrid19DblClick() {
    fb::Query* q = DBGrid19->DataSet();
    if (!q || !q->Active())
        throw Rotinasgerais::Erro(QStringLiteral("DBGrid19: Field 'RDB$INDEX_NAME' not found"));
    // Both names are copied from the current row before any grid is detached or query opened.
    // RDB$FOREIGN_KEY holds the name of the index the foreign key refers to, on the other table.
    const QString indice = q->FieldByName(QStringLiteral("RDB$INDEX_NAME")).AsString();
    const QString fk = q->FieldByName(QStringLiteral("RDB$FOREIGN_KEY")).AsString();
    Tdmarquivos& m = Consultas();
    // Catalogue names come from fixed-length columns and can carry trailing blanks, hence the trim
    // for the lookup by name.
    m.ObtemChaveEstrangeira(indice.trimmed()).Descreve();
    m.DesligaGrade(DBGrid20);
    m.DesligaGrade(DBGrid21);
    m.DesligaGrade(DBGrid22);
    // The three grids then show the referenced index, the columns of the foreign key's own index,
    // and the columns of the referenced one. Reading the last two side by side gives the pairs of
    // columns that the key ties together.
    DBGrid20->setDataSource(m.AbreIndicePorNome(fk));
    DBGrid21->setDataSource(m.AbreSegmentosIndice(indice));
    DBGrid22->setDataSource(m.AbreSegmentosIndice(fk));
}

// ------------------------------------------------------------ free queries

void TFrInterbase::Button26Click() {
    // Closed before the text is read: when Linhas refuses a text that the box shows in part, the
    // error leaves the list empty rather than showing the rows of an earlier statement.
    QrViews.Close();
    QrViews.SQL() = Linhas(Memo24);
    QrViews.Open();
}

void TFrInterbase::Button29Click() {
    // Runs the text typed in Memo30 as it stands, and an error of the server goes to the caller of
    // the handler. The source is attached after the opening, so DBGrid3 takes its columns from the
    // new result.
    QrNovoSystb.Close();
    QrNovoSystb.SQL() = Linhas(Memo30);
    QrNovoSystb.Open();
    DBGrid3->setDataSource(&DsQrNovoSystb);
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid3, 150);
}

void TFrInterbase::Button31Click() { Panel13->setVisible(false); }
void TFrInterbase::Button32Click() { Panel13->setVisible(true); }
void TFrInterbase::Button19Click() { Edit27->setText(Label3->text()); }

}  // namespace pranchelo

namespace pranchelo {

// ------------------------------------------------------------ the selected table

namespace {

// Reopens q with a new statement and shows it in grade. The query keeps its own copy of the lines,
// so the caller can fill the same list again for the next statement. The widths are limited at the
// end, once the columns exist.
void AbreEm(fb::Query& q, const QStringList& sql, ui::DBGrid* grade, ui::DataSource* fonte, int largura) {
    q.Close();
    q.SQL() = sql;
    q.Open();
    grade->setDataSource(fonte);
    Rotinasgerais::LimitaLarguraColsDBGrid(grade, largura);
}

// Tells whether a table was created with a quoted name, as Firebird stores unquoted names in
// capitals: "Clientes" gives true, "CLIENTES" false. Digits, underscores and the dollar sign are
// the same in both cases and do not count.
bool TemMinuscula(const QString& s) { return s != s.toUpper(); }

}  // namespace

// Sorts the index list by the clicked column. A click that matches no field, or one made before a
// table was chosen, changes nothing.
void TFrInterbase::DBGrid16TitleClick(int coluna) {
    const int i = qr1.Active() ? DBGrid16->queryModel()->FieldIndexOf(coluna) : -1;
    if (i < 0) return;
    // The query's columns in their select order: the clicked one by its
    // position in the list.
    QStringList sql;
    MontaSqlSegmentosIndice(sql, TabelaAtual);
    // The statement's last line is replaced, so MontaSqlSegmentosIndice has to keep its ORDER BY
    // on a line of its own at the end. Positions in SQL count from 1: the third column has index 2
    // and gives ORDER BY 3.
    sql.last() = QStringLiteral("ORDER BY ") + QString::number(i + 1);
    AbreEm(qr1, sql, DBGrid16, &ds1, 250);
}

// Makes the double-clicked table the selected one and reloads what the window shows of it:
// structure, indexes, foreign keys, the statements, the rows and the field lists. Names in
// capitals are read through the table component tb; names with lower-case letters, which need
// quoting, are read through the query qr.
void TFrInterbase::ListBox1DblClick() {
    QListWidgetItem* it = ListBox1->currentItem();
    if (!it) {
        ui::dialogs().Message(QStringLiteral("nenhum item foi selecionado"));
        return;
    }
    // These grids still show the foreign keys of the previous table. A grid that was never filled
    // has no query, hence the test.
    for (ui::DBGrid* g : {DBGrid19, DBGrid20, DBGrid21, DBGrid22})
        if (fb::Query* q = g->DataSet()) q->Close();
    // Set before anything else is loaded, because the helpers called below take the table from
    // this member and not from a parameter.
    TabelaAtual = it->text();

    TEstrubTabIb estrutura;
    // Loads the structure through QrEstruIb, the query DBGrid15 is tied to, and keeps it in
    // estrutura, from which the description and StringGrid8 are filled.
    estrutura.ObtemEstruturaTabelaIb(QrEstruIb, TabelaAtual);
    Memo26->clear();
    Memo27->clear();
    QStringList descricao;
    estrutura.DescreveCampos(descricao);
    MostraLinhas(Memo26, descricao);
    estrutura.PreencheGradeEstrutura(StringGrid8);
    QStringList sql;
    MostraLinhas(Memo27, MontaSqlChavesEstrangTabela(sql, TabelaAtual));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid15, 200);

    AbreEm(qr1, MontaSqlSegmentosIndice(sql, TabelaAtual), DBGrid16, &ds1, 250);
    AbreEm(qr2, MontaSqlIndicesTabela(sql, TabelaAtual), DBGrid17, &dsqr2, 250);
    AbreEm(qr3, MontaSqlIndicesTabela(sql, TabelaAtual), DBGrid18, &dsqr3, 250);

    Tdmarquivos& m = Consultas();
    // Detached before the module opens the new list, the same order abreLista keeps for the
    // catalogue pages.
    m.DesligaGrade(DBGrid19);
    DBGrid19->setDataSource(m.AbreIndicesFkTabela(TabelaAtual));

    // The filter belongs to the previous table and may name a field the next one does not have, so
    // it is removed while the component is closed, before the new name is set.
    tb.Close();
    tb.setFilter({});
    tb.setFiltered(false);
    const bool citado = TemMinuscula(TabelaAtual);
    // The table component reaches a table by its name in capitals; a name
    // made quoted is read through the quoted query alone.
    if (!citado) {
        tb.setTableName(TabelaAtual);
        tb.Open();
    }
    // The new page definition once the table is open: one that does not
    // open leaves the previous table's definition whole.
    NovaDefinicaoPhp();

    // The filter's field list comes from tb, so it stays empty for a quoted table, whose rows are
    // not read through tb. The index is -1 when there is no field to choose.
    ComboBox11->clear();
    if (!citado) {
        for (int i = 0; i < tb.FieldCount(); ++i) ComboBox11->addItem(text::TextoParaJanela(tb.FieldDefs(i).name));
        ComboBox11->setCurrentIndex(ComboBox11->count() > 0 ? 0 : -1);
    }
    ComboBox13->setCurrentIndex(0);
    Edit12->clear();

    qr.Close();
    qr.SQL().clear();
    if (!citado) {
        qr.SQL() << QStringLiteral("select * from ") + TabelaAtual;
        // These four calls come after tb.Open(), since the field grid, for one, is filled from the
        // fields of the open table.
        PreencheListaIndices();
        CriaTextosTabela();
        PreencheGradeCampos();
        PreencheListaCampos();
        // For a name in capitals the grid shows tb, the component that Edit12KeyPress filters. In
        // the other branch it shows qr, which that filter does not touch.
        DBGrid1->setDataSource(&dstb);
    } else {
        // Clears the index lists, the field grid and the texts left by the previous table, as
        // nothing refills them for a quoted one.
        LimpaListaIndices();
        LimpaGradeCampos();
        ListBox16->clear();
        Memo4->clear();
        // The name between double quotes, an embedded one doubled.
        qr.SQL() << QStringLiteral("select * from \"") + QString(TabelaAtual).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
                        QLatin1Char('"');
        DBGrid1->setDataSource(&ds);
    }
    // Opened in both cases, also when the grid shows tb, because ExportaTabelaTexto takes its
    // fields and rows from qr. A filter set on tb therefore does not reduce what is exported.
    qr.Open();
    // A quoted table's fields come from the query that reads it.
    if (citado)
        for (int i = 0; i < qr.FieldCount(); ++i) ListBox16->addItem(text::TextoParaJanela(qr.FieldDefs(i).name));
    PageControl1->setActivePage(TabTabelaSel);
    Label3->setText(text::TextoParaJanela(TabelaAtual));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid1, 150);
}

// Writes a row for each field of the open table below the titles that LimpaGradeCampos puts in row
// 0, so the grid needs one row more than there are fields. tb must be open.
void TFrInterbase::PreencheGradeCampos() {
    LimpaGradeCampos();
    StringGrid1->setRowCount(tb.FieldCount() + 1);
    for (int i = 0; i < tb.FieldCount(); ++i) {
        const fb::FieldDef& f = tb.FieldDefs(i);
        const TipoCliente k = TipoClienteDoCampo(f);
        // The Firebird type word of the field's client kind; its length or
        // decimals in the next column.
        QString tipo = TipoFirebirdDoCliente(k.tipo, k.tamanho);
        // The size is cut off the type word because it has a column of its own: VARCHAR(40)
        // becomes VARCHAR with 40 beside it. A word without a parenthesis, such as INTEGER, gives
        // -1 and is kept whole.
        const int p = tipo.indexOf(QLatin1Char('('));
        if (p > 0) tipo = tipo.left(p);
        const QStringList linha = {QString::number(i + 1), f.name, tipo, QString::number(k.tamanho)};
        for (int c = 0; c < linha.size(); ++c)
            StringGrid1->setItem(i + 1, c, new QTableWidgetItem(text::TextoParaJanela(linha[c])));
    }
}

// Leaves the option group empty and the list with its heading. For a name in capitals the names of
// the table's indexes follow the heading; a quoted name gets the heading alone.
void TFrInterbase::LimpaListaIndices() {
    LBoxIndices->clear();
    LBoxIndices->addItem(QStringLiteral("<<<< Indices do arquivo >>>>"));
    if (!TemMinuscula(TabelaAtual))
        for (const fb::IndexInfo& i : fb::catalog::Indices(db, TabelaAtual))
            LBoxIndices->addItem(text::TextoParaJanela(i.name));
    RGroupSelecionarIndice->Limpa();
}

// Extends the short list of LimpaListaIndices with a block of eight lines for each index, ending
// in a rule and a blank line. The options are added in the order of the indexes, so option n of
// the group stands for indices[n].
void TFrInterbase::PreencheListaIndices() {
    LimpaListaIndices();
    const std::vector<fb::IndexInfo> indices = fb::catalog::Indices(db, TabelaAtual);
    for (size_t n = 0; n < indices.size(); ++n) {
        const fb::IndexInfo& i = indices[n];
        // The options are bits joined by OR, so an index can carry several: one that is both
        // unique and descending has ixUnique and ixDescending. TextoOpcoesIndice then turns the
        // sum into words for the list.
        unsigned opcoes = 0;
        if (i.primary) opcoes |= Rotinasgerais::ixPrimary;
        if (i.unique) opcoes |= Rotinasgerais::ixUnique;
        if (i.descending) opcoes |= Rotinasgerais::ixDescending;
        if (!i.expression.isEmpty()) opcoes |= Rotinasgerais::ixExpression;
        LBoxIndices->addItems(
            text::ItensParaJanela({QStringLiteral("indice ") + QString::number(n), QStringLiteral("Nome: ") + i.name,
                                   QStringLiteral("Campos: ") + i.fields.join(QLatin1Char(';')),
                                   QStringLiteral("Opções: ") + Rotinasgerais::TextoOpcoesIndice(opcoes),
                                   QStringLiteral("Expressão: ") + i.expression, QStringLiteral("Origem: "),
                                   QStringLiteral("-----------------------"), QStringLiteral(" ")}));
        RGroupSelecionarIndice->Adiciona(i.name);
    }
}

// Sets or removes the filter of the rows on show. The old one is switched off and its criteria
// cleared first, so an empty box is the way to see all the rows again. The null operators, too,
// take effect with some text in the box.
void TFrInterbase::Edit12KeyPress() {
    tb.setFiltered(false);
    tb.setFilter({});
    ConteudoFiltro.clear();
    CampoFiltro.clear();
    OperadorFiltro = 0;
    if (Edit12->text().isEmpty()) return;
    CampoFiltro = ComboBox11->currentText();
    // Put in capitals once here, as tbFilterRecord does the same to the field's text, so that the
    // comparison ignores the case.
    ConteudoFiltro = Edit12->text().toUpper();
    OperadorFiltro = ComboBox13->currentIndex();
    // The criteria are stored before this point because the function reads them from the members
    // for each row it is asked about. The filter is switched on last, when the function is in
    // place.
    tb.setFilter([this](const fb::Query& dados, int linha) { return tbFilterRecord(dados, linha); });
    tb.setFiltered(true);
}

// Answers whether a row passes the filter. Without a content to compare, the row is accepted.
bool TFrInterbase::tbFilterRecord(const fb::Query& dados, int linha) const {
    if (ConteudoFiltro.isEmpty()) return true;
    // The field is taken from the row being tested, by its number, and not from the row the
    // component stands on.
    const fb::Field f = dados.FieldOfBookmark(linha, CampoFiltro);
    switch (OperadorFiltro) {
        // The text comparison looks for the content anywhere in the field: "ana" accepts both "Ana
        // Paula" and "Mariana".
        case 0: return f.AsString().toUpper().contains(ConteudoFiltro);
        case 1: return f.IsNull();
        case 2: return !f.IsNull();
    }
    // Reached when the operator is none of the three, for example -1 from a combo box without a
    // choice; the row is then kept.
    return true;
}

void TFrInterbase::BitBtn5Click() {
    const QString escolhido = ui::dialogs().SaveFile(QStringLiteral("Exporta"), QString(), text::NomeArquivoDeTexto(TabelaAtual + QStringLiteral(".txt")),
                                                     QStringLiteral("Arquivos txt (*.txt);;todos os arquivos (*.*)"),
                                                     QStringLiteral("txt"));
    // An empty name means that the dialog was cancelled, and no file is written.
    if (escolhido.isEmpty()) return;
    ExportaTabelaTexto(escolhido);
}

// Writes the selected table as lines opened by a code: one 001 line with the database and the
// table, a 002 line for each field, then a 003 line for each row. A field line holds the name, the
// client type number, the size, and 0 when the field accepts null or 1 when it does not. The
// values of a row come in the order of the field lines.
void TFrInterbase::ExportaTabelaTexto(const QString& arquivo) {
    QStringList linhas;
    const auto aspas = [](const QString& t) { return QLatin1Char('"') + t + QLatin1Char('"'); };
    linhas << QStringLiteral("001,") + aspas(Label2->text()) + QLatin1Char(',') + aspas(TabelaAtual);
    for (int i = 0; i < qr.FieldCount(); ++i) {
        const fb::FieldDef& f = qr.FieldDefs(i);
        const TipoCliente k = TipoClienteDoCampo(f);
        linhas << QStringLiteral("002,") + aspas(f.name) + QStringLiteral(", ") + QString::number(k.tipo) +
                      QStringLiteral(", ") + QString::number(k.tamanho) + QStringLiteral(", ") +
                      (f.nullable ? QStringLiteral("0") : QStringLiteral("1"));
    }
    int registros = 0;
    // Starts from the first row, whatever row qr stood on. For a quoted table the grid shows this
    // same query, so the loop moves the position the grid is reading from.
    for (qr.First(); !qr.Eof(); qr.Next()) {
        QStringList valores;
        // A double quote inside a value is doubled, so the value reads
        // back whole.
        for (int i = 0; i < qr.FieldCount(); ++i)
            valores << aspas(qr.Fields(i).AsString().replace(QLatin1Char('"'), QStringLiteral("\"\"")));
        linhas << QStringLiteral("003,") + valores.join(QLatin1Char(','));
        ++registros;
    }
    // The file is written in one go after the last row was read, so an error while reading leaves
    // no partial export behind. The whole table is held in memory until then.
    Rotinasgerais::GravaLinhasTexto(arquivo, linhas);
    ui::dialogs().Message(QStringLiteral("Operação concluida. ") + QString::number(registros) +
                          QStringLiteral(" registros copiados"));
}

}  // namespace pranchelo
