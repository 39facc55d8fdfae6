// The query builder's generic area: three free SQL editors built from one
// definition, told apart by one table of their differences.

#include "queries/builder/TFrMontaSql.h"

#include "common/JanelaSobDemanda.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "queries/builder/TextoArquivo.h"
#include "common/TFrInicialControles.h"
#include "common/TFrMensOutros.h"
#include "fb/Error.h"
#include "ui/CaixaEditavel.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"

#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Builds three equal SQL editors, each with a page for composing and one for results, and runs
// what is typed in them. An editor is known by its number, 1 to 3: Generico gives its widgets and
// query, Diferenca its texts and file names, and the click handlers pass that number along. Text
// reaches an editor from the table, column and catalogue lists or from a file, and leaves through
// LinhasGenerico. From there SelecionarGenerico opens it as a query for the grid, ExecutarGenerico
// runs it as one command and LoteGenerico as a script. The exports read the query that
// SelecionarGenerico left open, so a selection has to come before them.
const QString kVazio = QStringLiteral("texto de comando vazio");
const QString kSucesso = QStringLiteral("comando executado com sucesso");
// Shown by the exports when the editor's query is not open. An open query without rows passes that
// test and is exported.
const QString kNenhumRegistroGen = QStringLiteral("nenhum registro encontrado na DataSet");

// Order matters only in that what() comes last: the two typed errors bring a ready QString, and
// other exceptions give bytes that are read as UTF-8.
QString Mensagem(const std::exception& e) {
    if (auto f = dynamic_cast<const fb::Error*>(&e)) return f->message();
    if (auto r = dynamic_cast<const Rotinasgerais::Erro*>(&e)) return r->message();
    return QString::fromUtf8(e.what());
}

template <class F>
void LigaBotao(QPushButton* b, QObject* dono, F f) {
    // The catch sits inside the slot, since Qt does not support exceptions passing through its
    // signal delivery. Handlers connected this way can raise an error and leave its display to
    // this box.
    QObject::connect(b, &QPushButton::clicked, dono, [f] {
        try {
            f();
        } catch (const std::exception& e) {
            ui::dialogs().Message(Mensagem(e), QStringLiteral("Erro"), ui::Dialogs::Icon::Error);
        }
    });
}

}  // namespace

// Gives the texts in which the editors differ. The number is clamped, so 0 gives the first row and
// 7 the third, and the index never leaves the table.
const TFrMontaSql::DiferencaGenerico& TFrMontaSql::Diferenca(int n) {
    // Static, so the reference returned stays valid after the call. The values of a row follow the
    // order of the struct's fields; two texts swapped would still compile.
    static const DiferencaGenerico tabela[3] = {
        {QStringLiteral("erro rotina TFrMontaSql::BitBtn24Click(TObject *Sender): "), QStringLiteral("exportadaSql1"),
         QStringLiteral("Consulta SQL generico 1 exportada"), QStringLiteral("ExportaSQLGenerico1.csv"), 3},
        {QStringLiteral("erro rotina TFrMontaSql::BitBtn34Click(TObject *Sender): "), QStringLiteral("exportadaSql2"),
         QStringLiteral("Consulta SQL generico 2 exportada"), QStringLiteral("ExportaSQLGenerico2.csv"), 4},
        {QStringLiteral("erro rotina TFrMontaSql::BitBtn40Click(TObject *Sender): "), QStringLiteral("exportadaSql3"),
         QStringLiteral("Consulta SQL generico 3 exportada"), QStringLiteral("ExportaSQLGenerico3.csv"), 5},
    };
    return tabela[std::clamp(n, 1, 3) - 1];
}

// The catalogue statements offered by the "SYSTEM REGS" buttons, each with its button's name, its
// caption and its lines. The position is the key: the PreparaSql methods and the button handlers
// ask by index, so a new entry belongs at the end, with the array size raised here and in the
// declaration.
const std::array<TFrMontaSql::TextoSystemRegs, 11>& TFrMontaSql::TextosSystemRegs() {
    static const std::array<TextoSystemRegs, 11> textos = {{
        {QStringLiteral("Button37"), QStringLiteral("VIEWS"),
         {QStringLiteral("SELECT DISTINCT RDB$VIEW_NAME"), QStringLiteral("FROM RDB$VIEW_RELATIONS;")}},
        {QStringLiteral("Button38"), QStringLiteral("PROCEDURES"),
         {QStringLiteral("SELECT"), QStringLiteral("*"), QStringLiteral("FROM RDB$PROCEDURES"),
          QStringLiteral("WHERE RDB$SYSTEM_FLAG = 0")}},
        {QStringLiteral("Button39"), QStringLiteral("GENERATORS"),
         {QStringLiteral("SELECT * FROM RDB$GENERATORS WHERE RDB$SYSTEM_FLAG = 0")}},
        {QStringLiteral("Button40"), QStringLiteral("TRIGGERS"),
         {QStringLiteral("SELECT"), QStringLiteral("*"), QStringLiteral("FROM RDB$TRIGGERS"),
          QStringLiteral("WHERE RDB$SYSTEM_FLAG = 0")}},
        {QStringLiteral("Button41"), QStringLiteral("CAMPOS NULOS"),
         {QStringLiteral("SELECT"), QStringLiteral("RDB$RELATION_CONSTRAINTS.RDB$RELATION_NAME,"),
          QStringLiteral("RDB$CHECK_CONSTRAINTS.RDB$TRIGGER_NAME,"),
          QStringLiteral("RDB$RELATION_CONSTRAINTS.RDB$CONSTRAINT_TYPE,"),
          QStringLiteral("RDB$RELATION_CONSTRAINTS.RDB$CONSTRAINT_NAME,"),
          QStringLiteral("RDB$CHECK_CONSTRAINTS.RDB$CONSTRAINT_NAME CHECK_NAME"),
          QStringLiteral("FROM RDB$RELATION_CONSTRAINTS"), QStringLiteral("LEFT OUTER JOIN RDB$CHECK_CONSTRAINTS"),
          QStringLiteral(
              "ON (RDB$CHECK_CONSTRAINTS.RDB$CONSTRAINT_NAME = RDB$RELATION_CONSTRAINTS.RDB$CONSTRAINT_NAME)"),
          QStringLiteral("WHERE RDB$CONSTRAINT_TYPE= 'NOT NULL'"),
          QStringLiteral("ORDER BY RDB$RELATION_CONSTRAINTS.RDB$RELATION_NAME")}},
        {QStringLiteral("Button42"), QStringLiteral("CHAVES PRIMÁRIAS"),
         {QStringLiteral("SELECT"), QStringLiteral("RDB$RELATION_CONSTRAINTS.RDB$RELATION_NAME,"),
          QStringLiteral("RDB$INDEX_SEGMENTS.RDB$FIELD_NAME,"),
          QStringLiteral("RDB$RELATION_CONSTRAINTS.RDB$CONSTRAINT_TYPE,"),
          QStringLiteral("RDB$RELATION_CONSTRAINTS.RDB$INDEX_NAME,"),
          QStringLiteral("RDB$RELATION_CONSTRAINTS.RDB$CONSTRAINT_NAME,"),
          QStringLiteral("RDB$INDEX_SEGMENTS.RDB$INDEX_NAME"), QStringLiteral("FROM RDB$RELATION_CONSTRAINTS"),
          QStringLiteral("LEFT OUTER JOIN RDB$INDEX_SEGMENTS"),
          QStringLiteral("ON (RDB$INDEX_SEGMENTS.RDB$INDEX_NAME = RDB$RELATION_CONSTRAINTS.RDB$INDEX_NAME)"),
          QStringLiteral("WHERE RDB$CONSTRAINT_TYPE= 'PRIMARY KEY'"),
          QStringLiteral("ORDER BY RDB$RELATION_CONSTRAINTS.RDB$RELATION_NAME")}},
        {QStringLiteral("Button43"), QStringLiteral("CHAVES ESTRANGEIRAS"),
         {QStringLiteral("SELECT"), QStringLiteral("A.RDB$RELATION_NAME tabela1,"),
          QStringLiteral("A.RDB$INDEX_NAME indice1,"), QStringLiteral("C.RDB$FIELD_NAME campo1,"),
          QStringLiteral("B.RDB$RELATION_NAME tabela2,"), QStringLiteral("A.RDB$FOREIGN_KEY indice2,"),
          QStringLiteral("D.RDB$FIELD_NAME campo2"), QStringLiteral("from RDB$INDICES A"),
          QStringLiteral("LEFT OUTER JOIN RDB$INDICES B"), QStringLiteral("ON( B.RDB$INDEX_NAME = A.RDB$FOREIGN_KEY )"),
          QStringLiteral("LEFT OUTER JOIN RDB$INDEX_SEGMENTS C"),
          QStringLiteral("ON( C.RDB$INDEX_NAME = A.RDB$INDEX_NAME )"),
          QStringLiteral("LEFT OUTER JOIN RDB$INDEX_SEGMENTS D"),
          QStringLiteral("ON( D.RDB$INDEX_NAME = A.RDB$FOREIGN_KEY )"),
          QStringLiteral("ORDER BY A.RDB$RELATION_NAME,A.RDB$INDEX_NAME")}},
        {QStringLiteral("Button44"), QStringLiteral("[ÍNDICES"),
         {QStringLiteral("SELECT"), QStringLiteral("RDB$INDEX_NAME,"), QStringLiteral("RDB$RELATION_NAME,"),
          QStringLiteral("RDB$UNIQUE_FLAG,"), QStringLiteral("RDB$INDEX_ID,"), QStringLiteral("RDB$SYSTEM_FLAG"),
          QStringLiteral("FROM RDB$INDICES"), QStringLiteral("WHERE RDB$SYSTEM_FLAG = 0"),
          QStringLiteral("ORDER BY RDB$INDICES.RDB$INDEX_NAME")}},
        {QStringLiteral("Button45"), QStringLiteral("ÍNDICES SECUNDÁRIOS"),
         {QStringLiteral("SELECT"), QStringLiteral("A.RDB$RELATION_NAME tabela1,"),
          QStringLiteral("A.RDB$INDEX_NAME indice1,"), QStringLiteral("C.RDB$FIELD_NAME campo1,"),
          QStringLiteral("B.RDB$INDEX_NAME RESTRICAO"), QStringLiteral("from RDB$INDICES A"),
          QStringLiteral("LEFT OUTER JOIN RDB$RELATION_CONSTRAINTS B"),
          QStringLiteral("ON( B.RDB$INDEX_NAME = A.RDB$INDEX_NAME )"),
          QStringLiteral("LEFT OUTER JOIN RDB$INDEX_SEGMENTS C"),
          QStringLiteral("ON( C.RDB$INDEX_NAME = A.RDB$INDEX_NAME )"),
          QStringLiteral("ORDER BY A.RDB$RELATION_NAME,A.RDB$INDEX_NAME")}},
        {QStringLiteral("Button64"), QStringLiteral("ATUALIZA GENERATOR"), {QStringLiteral("SET GENERATOR aa TO nn")}},
        {QStringLiteral("Button77"), QStringLiteral("LISTA DE CAMPOS"),
         {QStringLiteral("select"), QStringLiteral("RDB$RELATION_FIELDS.RDB$RELATION_NAME,"),
          QStringLiteral("RDB$RELATION_FIELDS.RDB$FIELD_NAME,"), QStringLiteral("RDB$TYPES.RDB$TYPE_NAME,"),
          QStringLiteral("RDB$FIELDS.RDB$FIELD_SUB_TYPE,"), QStringLiteral("RDB$FIELDS.RDB$FIELD_LENGTH,"),
          QStringLiteral("RDB$RELATION_FIELDS.RDB$FIELD_SOURCE,"), QStringLiteral("RDB$RELATION_FIELDS.RDB$FIELD_ID,"),
          QStringLiteral("RDB$RELATION_FIELDS.RDB$FIELD_POSITION,"), QStringLiteral("RDB$FIELDS.RDB$FIELD_TYPE,"),
          QStringLiteral("RDB$TYPES.RDB$TYPE,"), QStringLiteral("RDB$FIELDS.RDB$FIELD_NAME"),
          QStringLiteral("from RDB$RELATION_FIELDS"), QStringLiteral("left outer join RDB$FIELDS"),
          QStringLiteral("on( RDB$FIELDS.RDB$FIELD_NAME = RDB$RELATION_FIELDS.RDB$FIELD_SOURCE )"),
          QStringLiteral("left outer join RDB$TYPES"),
          QStringLiteral("on( RDB$TYPES.RDB$FIELD_NAME = 'RDB$FIELD_TYPE' AND RDB$TYPES.RDB$TYPE = "
                         "RDB$FIELDS.RDB$FIELD_TYPE )"),
          QStringLiteral("where RDB$RELATION_FIELDS.RDB$SYSTEM_FLAG = 0"),
          QStringLiteral("order by RDB$RELATION_FIELDS.RDB$RELATION_NAME, RDB$RELATION_FIELDS.RDB$FIELD_POSITION;")}},
    }};
    return textos;
}

// Clamps like Diferenca, so a number outside 1 to 3 still yields a valid editor, the nearest one.
// LinhasGenerico instead answers such a number with no lines, so that nothing is run by mistake.
TFrMontaSql::EditorGenerico& TFrMontaSql::Generico(int n) { return genericos_[size_t(std::clamp(n, 1, 3) - 1)]; }

QStringList TFrMontaSql::LinhasGenerico(int n) const {
    if (n < 1 || n > 3) return {};
    const QPlainTextEdit* texto = genericos_[size_t(n - 1)].texto;
    // An editor showing a file only in part gives the file's lines while it
    // holds what it showed; one edited since holds no statement to run.
    return Rotinasfirebird::LinhasDoQuadro(texto);
}

// Builds editor n inside pagina and connects its controls. The number is not clamped here and must
// be 1, 2 or 3. It is meant to run once per editor, since it creates the widgets and fills the
// entry in genericos_ that the other methods then use.
void TFrMontaSql::constroiEditorGenerico(int n, QWidget* pagina) {
    EditorGenerico& e = genericos_[size_t(n - 1)];
    const QString sufixo = QString::number(n);
    // The table list and the check box are not created here: they must already exist, because they
    // are moved into the "TABELAS" page below.
    e.tabelas = n == 1 ? ListBox1 : n == 2 ? ListBox3 : ListBox14;
    e.sistema = n == 1 ? CheckBox8 : n == 2 ? CheckBox7 : CheckBox14;
    // The queries are members of the window and the editor only points at them, so nothing reached
    // through e may delete one.
    e.consulta = n == 1 ? &QrGenerico : n == 2 ? &QrGenerico2 : &QrGenerico3;
    // The first editor's names carry no number and the others do: QrGenerico, QrGenerico2,
    // QrGenerico3. Code that looks objects up by name has to follow the same pattern.
    e.consulta->setObjectName(n == 1 ? QStringLiteral("QrGenerico") : QStringLiteral("QrGenerico") + sufixo);
    e.fonte = new ui::DataSource(e.consulta, this);
    e.fonte->setObjectName(n == 1 ? QStringLiteral("DsQrGenerico") : QStringLiteral("DsQrGenerico") + sufixo);
    (n == 1 ? DsQrGenerico : n == 2 ? DsQrGenerico2 : DsQrGenerico3) = e.fonte;

    auto* l = new QVBoxLayout(pagina);
    e.paginas = new ui::PageControl(pagina);
    e.paginas->setObjectName(QStringLiteral("PageControlGen") + sufixo);
    l->addWidget(e.paginas);
    e.prepara = new QWidget;
    e.paginas->addPage(e.prepara, QStringLiteral("PREPARA COMANDO SQL"));
    e.resultado = new QWidget;
    e.paginas->addPage(e.resultado, QStringLiteral("RESULTADO DO COMANDO SQL EXECUTADO"));

    // Composing page.
    auto* g = new QGridLayout(e.prepara);
    // Buttons are made without an object name; the few that need one receive it further down.
    auto botao = [](QWidget* pai, const QString& legenda) { return inicial::Botao(pai, QString(), legenda); };
    e.retorna = botao(e.prepara, QStringLiteral("&Retorna"));
    e.selecionar = botao(e.prepara, QStringLiteral("Selecionar"));
    e.executar = botao(e.prepara, QStringLiteral("Executar"));
    e.limpar = botao(e.prepara, QStringLiteral("&Limpar"));
    e.salvar = botao(e.prepara, QStringLiteral("&Salvar"));
    e.ler = botao(e.prepara, QStringLiteral("&ler"));
    e.exportaCpp = botao(e.prepara, QStringLiteral("Exporta Cpp"));
    e.lote = botao(e.prepara, QStringLiteral("Executa Cmd em Lote"));
    e.apaga = botao(e.prepara, QStringLiteral("Apaga tabela padrao"));
    e.localiza = botao(e.prepara, QStringLiteral("Localiza Tabela"));
    auto* barra = new QHBoxLayout;
    for (QPushButton* b : {e.retorna, e.selecionar, e.executar, e.limpar, e.salvar, e.ler, e.exportaCpp, e.lote,
                           e.apaga, e.localiza})
        barra->addWidget(b);
    barra->addStretch(1);
    g->addLayout(barra, 0, 0, 1, 3);
    e.listas = new ui::PageControl(e.prepara);
    e.listas->setObjectName(QStringLiteral("PageControlTabGen") + sufixo);
    auto* tabelas = new QWidget;
    auto* lt = new QVBoxLayout(tabelas);
    e.sistema->setParent(tabelas);
    e.tabelas->setParent(tabelas);
    lt->addWidget(e.sistema);
    lt->addWidget(e.tabelas, 1);
    e.listas->addPage(tabelas, QStringLiteral("TABELAS"));
    auto* regs = new QWidget;
    auto* lr = new QVBoxLayout(regs);
    // One button per catalogue statement, in the table's order, so position i in e.regs and in
    // TextosSystemRegs always mean the same entry.
    for (size_t i = 0; i < TextosSystemRegs().size(); ++i) {
        const TextoSystemRegs& t = TextosSystemRegs()[i];
        e.regs[i] = inicial::Botao(regs, t.botao, t.legenda);
        e.regs[i]->setProperty("tag", n);
        lr->addWidget(e.regs[i]);
        // Copied to an int that the lambda captures by value; the loop counter is gone by the time
        // of the click.
        const int indice = int(i);
        LigaBotao(e.regs[i], this, [this, n, indice] { poeTextoGenerico(n, indice); });
    }
    lr->addStretch(1);
    e.listas->addPage(regs, QStringLiteral("SYSTEM REGS"));
    g->addWidget(e.listas, 1, 0);
    e.campos = new QListWidget(e.prepara);
    e.campos->setObjectName(n == 1 ? QStringLiteral("ListBox2") : n == 2 ? QStringLiteral("ListBox4")
                                                                          : QStringLiteral("ListBox15"));
    g->addWidget(e.campos, 1, 1);
    e.texto = new QPlainTextEdit(e.prepara);
    e.texto->setObjectName(QStringLiteral("MemoGenerico") + sufixo);
    e.texto->setLineWrapMode(QPlainTextEdit::NoWrap);
    g->addWidget(e.texto, 1, 2);
    g->setColumnStretch(2, 1);
    e.limpar->setProperty("tag", n);

    // Result page.
    auto* r = new QVBoxLayout(e.resultado);
    e.retornar = botao(e.resultado, QStringLiteral("&Retornar"));
    e.html = botao(e.resultado, QStringLiteral("Exp. HTML"));
    e.txt = botao(e.resultado, QStringLiteral("Exp. TXT"));
    e.excel = botao(e.resultado, QStringLiteral("Exporta Excel"));
    auto* br = new QHBoxLayout;
    br->addWidget(e.retornar);
    br->addWidget(new QLabel(QStringLiteral("DADOS DA CONSULTA SQL"), e.resultado));
    for (QPushButton* b : {e.html, e.txt, e.excel}) br->addWidget(b);
    // Only the first editor has this button. For the other two the pointer has to stay null, which
    // is what the test before its connection relies on.
    if (n == 1) {
        e.exportaCppResultado = botao(e.resultado, QStringLiteral("Exporta Cpp"));
        br->addWidget(e.exportaCppResultado);
    }
    br->addStretch(1);
    r->addLayout(br);
    e.grade = new ui::DBGrid(e.resultado);
    // The grid is bound to the editor's own data source, so opening e.consulta is enough to fill
    // it; SelecionarGenerico passes no rows by hand.
    e.grade->setDataSource(e.fonte);
    r->addWidget(e.grade, 1);

    e.localiza->setObjectName(QStringLiteral("Button93_%1").arg(n));
    LigaBotao(e.localiza, this, [this] { Button93Click(); });
    if (e.exportaCppResultado) {
        e.exportaCppResultado->setObjectName(QStringLiteral("Button23"));
        LigaBotao(e.exportaCppResultado, this, [this] { Button23Click(); });
    }
    e.exportaCpp->setObjectName(n == 1 ? QStringLiteral("Button17") : n == 2 ? QStringLiteral("Button18")
                                                                              : QStringLiteral("Button21"));
    // The handlers capture the number and look the editor up when clicked, which lets one set of
    // methods serve the three editors.
    LigaBotao(e.exportaCpp, this, [this, n] { ExportaCppGenerico(n); });

    // The list signals need their own catch because LigaBotao takes only push buttons, and reading
    // a table's columns can raise an error.
    connect(e.tabelas, &QListWidget::itemClicked, this, [this, n] {
        try {
            TabelaGenericoClick(n);
        } catch (const std::exception& x) {
            ui::dialogs().Message(Mensagem(x), QStringLiteral("Erro"), ui::Dialogs::Icon::Error);
        }
    });
    // Qt reports a click before the double click, so double-clicking a table loads its columns and
    // then adds its name to the text.
    connect(e.tabelas, &QListWidget::itemDoubleClicked, this, [this, n] { TabelaGenericoDblClick(n); });
    connect(e.campos, &QListWidget::itemDoubleClicked, this, [this, n] { CampoGenericoDblClick(n); });
    // clicked reports only the user's action; setting the box from code does not emit it and so
    // does not reload the list.
    connect(e.sistema, &QCheckBox::clicked, this, [this, n] {
        if (n == 1)
            ListaTabelasGenerico1();
        else if (n == 2)
            ListaTabelasGenerico2();
        else
            ListaTabelasGenerico3();
    });
    LigaBotao(e.retorna, this, [this] { PageControl4->setActivePage(TabSheet14); });
    LigaBotao(e.selecionar, this, [this, n] { SelecionarGenerico(n); });
    LigaBotao(e.executar, this, [this, n] { ExecutarGenerico(n); });
    LigaBotao(e.lote, this, [this, n] { LoteGenerico(n); });
    LigaBotao(e.limpar, this, [this, n] { LimparGenerico(n); });
    LigaBotao(e.salvar, this, [this, n] { SalvarGenerico(n); });
    LigaBotao(e.ler, this, [this, n] { LerGenerico(n); });
    LigaBotao(e.retornar, this, [this, n] { Generico(n).paginas->setActivePage(Generico(n).prepara); });
    // The three editors lead to the same removal page; no number is passed because that page does
    // not depend on the editor.
    LigaBotao(e.apaga, this, [this] { Button71Click(); });
    LigaBotao(e.html, this, [this, n] { ExportaHtmlGenerico(n); });
    LigaBotao(e.txt, this, [this, n] { ExportaTxtGenerico(n); });
    LigaBotao(e.excel, this, [this, n] { ExportaExcelGenerico(n); });
}

// Opens the generic area. The three table lists are read anew at each entry and the editors return
// to their composing page and table list, while the text in them and their queries are left as
// they were.
void TFrMontaSql::Button2Click() {
    PageControl4->setActivePage(TabSheetGen);
    PageControlGen->setActivePageIndex(0);
    ListaTabelasGenerico1();
    ListaTabelasGenerico2();
    ListaTabelasGenerico3();
    for (EditorGenerico& e : genericos_) {
        e.paginas->setActivePageIndex(0);
        e.listas->setActivePageIndex(0);
    }
}

// Replaces the whole text of editor n with one catalogue statement, its lines joined by line
// breaks. Here n is clamped but regs is not: it must be 0 to 10.
void TFrMontaSql::poeTextoGenerico(int n, int regs) {
    ui::PoeTextoEditavel(Generico(n).texto, TextosSystemRegs()[size_t(regs)].linhas.join(QLatin1Char('\n')));
}

// The number passed by this method and the ten after it is a position in TextosSystemRegs, so
// reordering that table would give these methods the wrong statement without any error.
void TFrMontaSql::PreparaSqlViews(int n) { poeTextoGenerico(n, 0); }
void TFrMontaSql::PreparaSqlProcedures(int n) { poeTextoGenerico(n, 1); }
void TFrMontaSql::PreparaSqlGenerators(int n) { poeTextoGenerico(n, 2); }
void TFrMontaSql::PreparaSqlTriggers(int n) { poeTextoGenerico(n, 3); }
void TFrMontaSql::PreparaSqlCamposNulos(int n) { poeTextoGenerico(n, 4); }
void TFrMontaSql::PreparaSqlChavesPrimarias(int n) { poeTextoGenerico(n, 5); }
void TFrMontaSql::PreparaSqlChavesEstrangeiras(int n) { poeTextoGenerico(n, 6); }
void TFrMontaSql::PreparaSqlIndices(int n) { poeTextoGenerico(n, 7); }
void TFrMontaSql::PreparaSqlIndicesSecundarios(int n) { poeTextoGenerico(n, 8); }
// Unlike its neighbours, this entry is a command and not a query: aa and nn are to be overwritten
// with a name and a value, and the result is run with "Executar", as it returns no rows.
void TFrMontaSql::PreparaSqlAtualizaGenerator(int n) { poeTextoGenerico(n, 9); }
void TFrMontaSql::PreparaSqlListaCampos(int n) { poeTextoGenerico(n, 10); }

// Lists the columns of the table clicked in editor n. No current item, or an empty one, leaves the
// column list as it is.
void TFrMontaSql::TabelaGenericoClick(int n) {
    EditorGenerico& e = Generico(n);
    QListWidgetItem* it = e.tabelas->currentItem();
    if (!it || it->text().isEmpty()) return;
    try {
        // The columns come from the table's field descriptions: a table
        // without rows lists them too.
        QStringList campos;
        // The names are read into a local list before the old ones are cleared, so a failed read
        // keeps the former columns on screen.
        ListaCamposTabela(it->text(), campos);
        e.campos->clear();
        e.campos->addItems(campos);  // janela: nomes do catálogo do banco, de até 63 caracteres
    } catch (const std::exception& x) {
        throw Rotinasgerais::Erro(QStringLiteral("ERRO TFrMontaSql::ListBox1Click\n") + Mensagem(x));
    }
}

// Adds the table's name on a line of its own. In an empty editor the start of a query goes first,
// so double-clicking CLIENTE gives "SELECT * FROM" and, below it, CLIENTE, ready to run.
void TFrMontaSql::TabelaGenericoDblClick(int n) {
    EditorGenerico& e = Generico(n);
    QListWidgetItem* it = e.tabelas->currentItem();
    if (!it) return;
    if (e.texto->toPlainText().isEmpty())
        e.texto->setPlainText(QStringLiteral("SELECT * FROM"));
    // appendPlainText starts a new paragraph at the end of the text, wherever the cursor is.
    e.texto->appendPlainText(it->text());  // janela: nomes de campos da lista, do catálogo do banco
}

// Adds the column's name on a new line at the end, or makes it the whole text when the editor is
// empty. No comma is put between names: two double clicks give two bare lines.
void TFrMontaSql::CampoGenericoDblClick(int n) {
    EditorGenerico& e = Generico(n);
    QListWidgetItem* it = e.campos->currentItem();
    if (!it) return;
    if (e.texto->toPlainText().isEmpty())
        ui::PoeTextoEditavel(e.texto, it->text());
    else
        e.texto->appendPlainText(it->text());  // janela: nomes de campos da lista, do catálogo do banco
}

// Opens the editor's text as a query and shows the result page. On an error it reports and returns
// without raising, so the user stays on the composing page with the text intact.
void TFrMontaSql::SelecionarGenerico(int n) {
    EditorGenerico& e = Generico(n);
    const QStringList linhas = LinhasGenerico(n);
    if (linhas.isEmpty()) {
        ui::ShowMessage(kVazio);
        return;
    }
    // The former result is closed before its statement is replaced. From here until Open succeeds
    // the editor has no open result, so after an error the exports find nothing.
    e.consulta->Close();
    e.consulta->SQL().clear();
    e.consulta->setSql(linhas.join(QLatin1Char('\n')));
    try {
        // A statement that returns no rows is refused by the query itself.
        e.consulta->Open();
    } catch (const std::exception& x) {
        const QString texto = Diferenca(n).prefixoErro + Mensagem(x);
        // The lines go along with the error, since a position named by the server can only be
        // found with the statement in view.
        JanelaSobDemanda(FrMensMontaSql).Execute(texto, linhas);
        ui::ShowMessage(texto);
        return;
    }
    // Column widths are limited to 200 after opening, when the grid has the columns of the new
    // result; a long text column would otherwise push the others out of view.
    Rotinasgerais::LimitaLarguraColsDBGrid(e.grade, 200);
    e.paginas->setActivePage(e.resultado);
}

// Runs one command on the shared ibsql after the user has confirmed its full text, then commits
// it. No lines gives a notice, a refusal ends quietly, and a failure is shown with the lines and
// raised again.
void TFrMontaSql::ExecutaComando(const QStringList& linhas) {
    if (linhas.isEmpty()) {
        ui::ShowMessage(kVazio);
        return;
    }
    const QString texto = linhas.join(QLatin1Char('\n'));
    if (!Rotinasgerais::Pergunta(QStringLiteral("executa comando \n") + texto)) return;
    try {
        ibsql.Close();
        ibsql.SQL().clear();
        ibsql.setSql(texto);
        ibsql.ExecSQL();
        // Retaining keeps the transaction going after the commit, so the results the window has
        // open on it need not be opened again.
        CommitRetaining();
        ibsql.Close();
    } catch (const std::exception& x) {
        const QString erro = QStringLiteral("erro em TFrMontaSql::ExecutaComando( TStrings *ccmmcc): ") + Mensagem(x);
        JanelaSobDemanda(FrMensMontaSql).Execute(erro, linhas);
        // Raised so that the success message below is not reached and the caller learns of the
        // failure; from a button, LigaBotao shows the text.
        throw Rotinasgerais::Erro(erro);
    }
    ui::ShowMessage(kSucesso);
}

void TFrMontaSql::ExecutarGenerico(int n) { ExecutaComando(LinhasGenerico(n)); }

// Runs the editor's lines as a script of several commands, where ExecutarGenerico sends the whole
// text as a single one. The label handed to IdentificaScript contains the editor's number.
void TFrMontaSql::LoteGenerico(int n) {
    const QStringList linhas = LinhasGenerico(n);
    if (linhas.isEmpty()) {
        ui::ShowMessage(kVazio);
        return;
    }
    // The auditor's own script: blank lines skipped, one unit of work, the
    // failing line named; a run killed or failed after a change of
    // structure is said at the next run of the same lines.
    if (Rotinasfirebird::ExecutaScriptRetomavel(
            ibsql, Rotinasfirebird::IdentificaScript(QStringLiteral("lote do editor %1").arg(n), linhas), linhas) < 0)
        return;
    // Reached only when the script's result is zero or more; a negative one returns above, with
    // neither this commit nor the success message.
    CommitRetaining();
    ui::ShowMessage(kSucesso);
}

// Empties only the text. The editor's query stays open, so the last result can still be seen and
// exported.
void TFrMontaSql::LimparGenerico(int n) {
    EditorGenerico& e = Generico(n);
    e.texto->clear();
    e.texto->setFocus();
}

namespace {
// Qt separates the choices with two semicolons and takes the patterns from the parentheses. Saving
// and reading share this text, so a file saved from an editor is also offered when reading.
const QString kFiltroTexto = QStringLiteral(
    "arquivos txt (*.txt *.prn);;arquivos sql (*.sql);;todos os arquivos (*.*)");
}

// Writes the lines LinhasGenerico gives, not the raw text on screen: for a file shown only in part
// and not edited, these are the lines of the whole file.
void TFrMontaSql::SalvarGenerico(int n) {
    const QStringList linhas = LinhasGenerico(n);
    SaveDialog1.Filter = kFiltroTexto;
    // The temporary folder is only the default. The dialog is one object shared with the exports,
    // so a folder set by one of them is still there at the next save.
    if (SaveDialog1.InitialDir.isEmpty()) SaveDialog1.InitialDir = Rotinasgerais::PastaTmp();
    if (!SaveDialog1.Execute()) return;
    Rotinasgerais::GravaLinhasTexto(SaveDialog1.FileName, linhas);
    // Comes after the writing on purpose: if that raises an error, the editor is not marked.
    registros::MarcaPreenchido(Generico(n).texto);
}

// Loads a chosen file into editor n. Cancelling the dialog leaves the editor's text untouched.
void TFrMontaSql::LerGenerico(int n) {
    OpenDialog1.Filter = kFiltroTexto;
    if (OpenDialog1.InitialDir.isEmpty()) OpenDialog1.InitialDir = Rotinasgerais::PastaTmp();
    if (!OpenDialog1.Execute()) return;
    Rotinasfirebird::LeArquivoComandosNoQuadro(OpenDialog1.FileName, Generico(n).texto, true);
}

// Exports the open result of editor n as an HTML page. The proposed name comes from the difference
// table, exportadaSql1.html for the first editor, and the folder is set at each call, replacing
// the one chosen before.
void TFrMontaSql::ExportaHtmlGenerico(int n) {
    const DiferencaGenerico& d = Diferenca(n);
    SaveDialog1.Filter = QStringLiteral("arquivos html (*.html *.php);;todos os arquivos (*.*)");
    SaveDialog1.InitialDir = Rotinasgerais::PastaExportaHtml();
    SaveDialog1.FileName = SaveDialog1.InitialDir + QDir::separator() + d.base + QStringLiteral(".html");
    if (!SaveDialog1.Execute()) return;
    fb::Query* q = Generico(n).consulta;
    // The exports do not run the editor's text: they need the query left open by
    // SelecionarGenerico. Without one, no file is written, even though a name was already chosen.
    if (!q->Active()) {
        ui::ShowMessage(kNenhumRegistroGen);
        return;
    }
    // The export asks whether to open the file.
    Rotinasgerais::ExportaHtml(SaveDialog1.FileName, *q, d.titulo,
                               QStringLiteral("registros da tabela ") + d.base + QStringLiteral("<br>exportada em ") +
                                   Rotinasgerais::DataAtualTexto() + QStringLiteral(" às ") +
                                   Rotinasgerais::HoraAtualTexto() + QStringLiteral(" hs"));
}

// Same course as the HTML export, with a folder and extension of its own: the first editor
// proposes exportadaSql1.txt.
void TFrMontaSql::ExportaTxtGenerico(int n) {
    SaveDialog1.Filter = QStringLiteral("arquivos TXT (*.txt);;todos os arquivos (*.*)");
    SaveDialog1.InitialDir = Rotinasgerais::PastaExportaTxt();
    SaveDialog1.FileName = SaveDialog1.InitialDir + QDir::separator() + Diferenca(n).base + QStringLiteral(".txt");
    if (!SaveDialog1.Execute()) return;
    fb::Query* q = Generico(n).consulta;
    if (!q->Active()) {
        ui::ShowMessage(kNenhumRegistroGen);
        return;
    }
    Rotinasgerais::ExportaDataSetTxt(SaveDialog1.FileName, *q, false);
}

// Writes a CSV file, which spreadsheet programs open, and not a workbook. The proposed name is
// complete in the difference table, extension included, so none is added here: the second editor
// proposes ExportaSQLGenerico2.csv.
void TFrMontaSql::ExportaExcelGenerico(int n) {
    SaveDialog1.InitialDir = Rotinasgerais::PastaTmp();
    SaveDialog1.FileName = SaveDialog1.InitialDir + QDir::separator() + Diferenca(n).csv;
    if (!SaveDialog1.Execute()) return;
    fb::Query* q = Generico(n).consulta;
    if (!q->Active()) {
        ui::ShowMessage(kNenhumRegistroGen);
        return;
    }
    Rotinasgerais::ExportaCsv(SaveDialog1.FileName, *q, false);
}
