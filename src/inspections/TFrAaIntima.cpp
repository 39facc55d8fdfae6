// The intimation window's frame, its boxes as data, and the list of
// intimations with its editor.
//
// Each editor is driven by one table of boxes (column, label, whether it can
// be typed, how its text becomes a value): the same table fills the boxes
// from a row, checks what was typed and writes the command, so a column
// cannot be filled one way and written another.

#include "inspections/TFrAaIntima.h"
#include "common/CadastroPagina.h"
#include "inspections/ControlesJanela.h"

#include "records/Geralbrevanton.h"
#include "common/JanelaSobDemanda.h"
#include "common/ProtegeJanela.h"
#include "common/Rotinasgerais.h"
#include "records/Aberturas.h"
#include "common/QueryPool.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/Query.h"
#include "records/TInfCadContrib.h"
#include "records/TInfServico.h"
#include "records/TInfUsuario.h"
#include "registers/TFrCadastrosApl.h"
#include "ui/DBGrid.h"
#include "ui/CaixaEditavel.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QDate>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTime>
#include <QVBoxLayout>

#include <limits>

// Shows stored intimations in a grid and inserts, alters or deletes them through an editor panel
// on the same page. Opening the editor stores the operation in OpIntimacao and the row's key in
// codIntimaEditor_; saving reads both back, turns each box into an SQL literal, sends one command
// and reloads the grid. The command text is built in the members Lista1 and Lista2, which each
// build clears first. Queries come from the shared module dmarquivosapl, so every grid is released
// to it before the window goes away. Button handlers run inside Protege, which lets them report
// trouble by throwing.
TFrAaIntima* FrAaIntima = nullptr;

using janela::Protege;
using Rotinasgerais::Erro;

using namespace inspecoes::controles;

namespace aaintima {

// The order of entries matters: the key must stay first, because GravaCaixas takes index 0 as
// CODIGO, and each position also picks the box's place in the form and its entry in
// EditsIntimacao. A false in the third field makes the box read-only, yet its column is still
// written, so an insert from cleared boxes stores NULL in DATA, HORA and CONTROLE.
const QList<Caixa>& CaixasIntimacao() {
    static const QList<Caixa> caixas = {
        {"CODIGO", "Código:", false, Literal::Chave},
        {"DESCRICAO", "Descrição:", true, Literal::Texto},
        {"PERIODO", "Peíodo:", true, Literal::Texto},
        {"PRAZO_QUANT", "Prazo Quant.", true, Literal::Texto},
        {"PRAZO_UNIDADE", "Prazo Unidade:", true, Literal::Texto},
        {"NOME", "Nome:", true, Literal::Texto},
        {"CNPJ", "CNPJ:", true, Literal::Texto},
        {"INSCRICAO", "Inscrição:", true, Literal::Texto},
        {"ENDERECO", "Enderêço:", true, Literal::Texto},
        {"MUNICIPIO", "Município:", true, Literal::Texto},
        {"UF", "UF:", true, Literal::Texto},
        {"PREPOSTONOME1", "Nome Preposto 1", true, Literal::Texto},
        {"PREPOSTOMATRI1", "Cadasstro Preposto 1:", true, Literal::Texto},
        {"PREPOSTONOME2", "Nome Preposto 2", true, Literal::Texto},
        {"PREPOSTOMATRI2", "Cadastro Preposto 2", true, Literal::Texto},
        {"DATA", "Data:", false, Literal::Data},
        {"HORA", "Hora:", false, Literal::Hora},
        {"CONTROLE", "Controle:", false, Literal::Inteiro},
    };
    return caixas;
}

// Follows the same rule as CaixasIntimacao: CODIGO stays first. CODIGO_DOCLIVRO has its own
// literal kind, but LiteralDaCaixa converts it just as it does an integer.
const QList<Caixa>& CaixasItem() {
    static const QList<Caixa> caixas = {
        {"CODIGO", "Código:", false, Literal::Chave},
        {"CODIGO_INTIMA", "Código Intimação", false, Literal::Inteiro},
        {"CODIGO_DOCLIVRO", "Código Docto ou Livro:", true, Literal::Documento},
        {"COMPLEMENTO", "Complemento:", true, Literal::Texto},
        {"ORDEM", "Nº ORDEM POSIÇÃO:", true, Literal::Inteiro},
        {"CONTROLE", "Controle:", false, Literal::Inteiro},
    };
    return caixas;
}

// Turns a label into the name used in error messages: "Código:" gives "Código", while "Nome
// Preposto 1", which has no colon, stays as it is. The second trim drops a blank left before the
// removed colon.
QString NomeCaixa(const Caixa& caixa) {
    QString nome = QString::fromUtf8(caixa.rotulo).trimmed();
    if (nome.endsWith(QLatin1Char(':'))) nome.chop(1);
    return nome.trimmed();
}

namespace {

// Builds messages such as "Controle: '12a' não é um número inteiro", quoting the text as typed,
// before trimming. Since it never returns, the code after each check in LiteralDaCaixa runs with
// accepted text.
[[noreturn]] void Recusa(const Caixa& caixa, const QString& texto, const QString& motivo) {
    throw Erro(NomeCaixa(caixa) + QStringLiteral(": '") + texto + QStringLiteral("' ") + motivo);
}

}  // namespace

// Pairs boxes and edits by index, so edits must be the list that Caixas built from this same
// table. The row must have every column the table names.
void PoeValoresDaLinha(const QList<Caixa>& caixas, const QList<QLineEdit*>& edits, const fb::Query& linha) {
    for (int i = 0; i < caixas.size(); ++i) {
        const QLatin1String coluna(caixas.at(i).coluna);
        ui::LimitaAColuna(edits.at(i), linha, coluna);
        ui::PoeTextoEditavel(edits.at(i), linha.FieldByName(coluna).AsString());
    }
}

// Used for an insert, where there may be no row to read. With a null or closed query the edits
// keep the limits they had, and they are emptied either way.
void LimpaCaixas(const QList<Caixa>& caixas, const QList<QLineEdit*>& edits, const fb::Query* linhas) {
    for (int i = 0; i < caixas.size(); ++i) {
        if (linhas && linhas->Active()) ui::LimitaAColuna(edits.at(i), *linhas, QLatin1String(caixas.at(i).coluna));
        ui::PoeTextoEditavel(edits.at(i), QString());
    }
}

// Turns the text of one box into the piece of SQL written for its column, or throws through
// Recusa. Blank numbers, dates and times become NULL; text boxes leave the empty case to
// TrataStringFirebird.
QString LiteralDaCaixa(const Caixa& caixa, const QString& texto) {
    const QString t = Rotinasgerais::Trim(texto);
    switch (caixa.literal) {
        case Literal::Chave:
        case Literal::Texto:
            // Passes the text as typed, not the trimmed copy, so what happens to outer blanks is
            // decided by TrataStringFirebird.
            return Rotinasgerais::TrataStringFirebird(texto);
        case Literal::Inteiro:
        case Literal::Documento: {
            if (t.isEmpty()) return QStringLiteral("NULL");
            // Ten digits are enough for any 32-bit value and always fit in the qint64 used below,
            // so the range test works on an exact number. Forms such as "+5" or "1 000" do not
            // match.
            static const QRegularExpression inteiro(QStringLiteral("^-?[0-9]{1,10}$"));
            bool ok = false;
            // Without a match, ok stays false and the text is refused. "2147483648" does match,
            // but is one above the largest int and is refused by the range test.
            const qint64 n = inteiro.match(t).hasMatch() ? t.toLongLong(&ok) : 0;
            if (!ok || n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
                Recusa(caixa, texto, QStringLiteral("não é um número inteiro"));
            // Writes the parsed number instead of the typed text, so "007" is sent as 7.
            return QString::number(n);
        }
        case Literal::Data: {
            if (t.isEmpty()) return QStringLiteral("NULL");
            // Checks the calendar as well as the shape: "31/02/2024" is refused here, before
            // TrataDataFirebird sees it.
            if (!QDate::fromString(t, QStringLiteral("dd/MM/yyyy")).isValid())
                Recusa(caixa, texto, QStringLiteral("não é uma data dd/mm/aaaa"));
            return Rotinasgerais::TrataDataFirebird(t);
        }
        case Literal::Hora: {
            if (t.isEmpty()) return QStringLiteral("NULL");
            // This check is what lets the text be put between quotes unescaped below: "14:30:00"
            // becomes '14:30:00', while "25:00:00" or anything holding a quote is refused.
            if (!QTime::fromString(t, QStringLiteral("hh:mm:ss")).isValid())
                Recusa(caixa, texto, QStringLiteral("não é uma hora hh:mm:ss"));
            return QLatin1Char('\'') + t + QLatin1Char('\'');
        }
    }
    // Reached only by a literal kind that has no case above; a new kind needs its own case or its
    // column will be written as NULL.
    return QStringLiteral("NULL");
}

}  // namespace aaintima

using aaintima::Caixa;
using aaintima::CaixasIntimacao;
using aaintima::CaixasItem;

namespace {

// The table BitBtn3Click hands to GravaCaixas for its insert, update or delete.
const QString& kIntimacoes = Geralbrevanton::AA_INTIMA_CAD10_CAD;

ui::PageControl* Paginas(QWidget* pai, const char* nome) {
    auto* p = new ui::PageControl(pai);
    p->setObjectName(QLatin1String(nome));
    return p;
}

// The boxes of an editor from its table, in a form of two columns.
QList<QLineEdit*> Caixas(QGroupBox* painel, QGridLayout* grade, const QList<Caixa>& caixas, const char* prefixo) {
    // The returned list keeps the order of the table, one edit per box. The other functions rely
    // on this to match a column with its edit by index.
    QList<QLineEdit*> edits;
    for (int i = 0; i < caixas.size(); ++i) {
        const Caixa& c = caixas.at(i);
        auto* e = new QLineEdit(painel);
        e->setObjectName(QLatin1String(prefixo) + QLatin1String(c.coluna));
        // Read-only stops typing but not setText, so code can still fill these boxes from a row.
        e->setReadOnly(!c.editavel);
        // Two boxes share a row, each taking a label column and an edit column. Box 5 (NOME) goes
        // to row 5 / 2 = 2, with its label in column (5 % 2) * 2 = 2 and its edit in column 3.
        grade->addWidget(new QLabel(QString::fromUtf8(c.rotulo), painel), (i / 2), (i % 2) * 2);
        grade->addWidget(e, i / 2, (i % 2) * 2 + 1);
        edits << e;
    }
    return edits;
}

// Compares the column name exactly, case included. Returns null for a name not in the table, and
// also when the edits are not built yet, because value(i) gives null past the end of the list.
QLineEdit* EditDaColuna(const QList<Caixa>& caixas, const QList<QLineEdit*>& edits, const char* coluna) {
    for (int i = 0; i < caixas.size(); ++i)
        if (qstrcmp(caixas.at(i).coluna, coluna) == 0) return edits.value(i);
    return nullptr;
}

}  // namespace

// ================================================================= the frame

TFrAaIntima::TFrAaIntima(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrAaIntima"));
    auto* l = new QVBoxLayout(this);
    PageControl1 = Paginas(this, "PageControl1");
    l->addWidget(PageControl1);
    TabSheet1 = Pagina(PageControl1, "TabSheet1");
    TabSheet2 = Pagina(PageControl1, "TabSheet2");
    TabSheet4 = Pagina(PageControl1, "TabSheet4");
    // The first page holds a second page control, so showing the list takes two steps: TabSheet1
    // in the outer control and TabSheet1_1 in the inner one, as MostraIntimacoes does.
    auto* l1 = new QVBoxLayout(TabSheet1);
    PageControl2 = Paginas(TabSheet1, "PageControl2");
    l1->addWidget(PageControl2);
    TabSheet1_1 = Pagina(PageControl2, "TabSheet1_1");
    TabSheet1_2 = Pagina(PageControl2, "TabSheet1_2");
    TabSheet1_4 = Pagina(PageControl2, "TabSheet1_4");
    // The builders put their layouts on the pages made above, so they have to run after them.
    ConstroiPaginaLista();
    ConstroiPaginaItens();
    ConstroiPaginasPadrao();
    ConstroiPaginaDocumentos();
    ConstroiPaginaArrecadacao();
    ConstroiPaginasTextos();
    // Runs after the builders because PageControl3, 4 and 5 are not set in this constructor's own
    // lines.
    for (ui::PageControl* p : {PageControl1, PageControl2, PageControl3, PageControl4, PageControl5})
        Rotinasgerais::EscondeAbas(p);
    PageControl1->setActivePage(TabSheet1);
    PageControl2->setActivePage(TabSheet1_1);
    // The intimation's and its items' panels and the text pages ask before
    // their typing is dropped.
    registros::PoeNaPergunta(this);
}

// Releases the grids again for a window destroyed without passing through done. The global pointer
// is cleared only when it points to this window, so destroying another instance leaves it alone.
TFrAaIntima::~TFrAaIntima() {
    LiberaGrades();
    if (FrAaIntima == this) FrAaIntima = nullptr;
}

// Gives the query module or throws, so callers need no null test. LiberaGrades tests the pointer
// itself instead, since it also runs from the destructor, where an exception would end the
// program.
Tdmarquivosapl& TFrAaIntima::Modulo() const {
    if (!dmarquivosapl) throw Erro(QStringLiteral("módulo de consultas da aplicação inexistente"));
    return *dmarquivosapl;
}

// Loads the list before the window appears. When MostraModal is set it runs in place of exec(),
// and its result is returned. The argument is not used.
int TFrAaIntima::Execute(int) {
    setWindowTitle(Rotinasgerais::TextoVersao());
    MostraIntimacoes(QString());
    setWindowState(windowState() | Qt::WindowMaximized);
    setResult(QDialog::Rejected);
    return MostraModal ? MostraModal() : exec();
}

// Accept, reject and the window's close button all end here in QDialog, so this one test covers
// them. When a page refuses to leave, the function returns before anything is released and the
// window stays open.
void TFrAaIntima::done(int r) {
    if (!registros::PaginasPodemSair(this)) return;
    // The window gives back the pair of every grid when it closes.
    LiberaGrades();
    QDialog::done(r);
}

void TFrAaIntima::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        reject();
        return;
    }
    QDialog::keyPressEvent(e);
}

// May run more than once for the same window, from done and then from the destructor. The memo is
// unlinked first, even when the module no longer exists; null grids are skipped.
void TFrAaIntima::LiberaGrades() {
    LigaDBMemo1(false);
    if (!dmarquivosapl) return;
    for (ui::DBGrid* g : {DBGrid1, DBGrid2, DBGrid3, DBGrid4, DBGrid5, DBGrid6, DBGrid8})
        if (g) dmarquivosapl->LiberaGrade(g);
}

// Releases the grid's previous query before abre opens the next one. The width limit comes last
// because it works on the columns the new data source brings.
void TFrAaIntima::Liga(ui::DBGrid* grade, const std::function<ui::DataSource*()>& abre, int largura) {
    Tdmarquivosapl& dm = Modulo();
    dm.LiberaGrade(grade);
    grade->setDataSource(abre());
    Rotinasgerais::LimitaLarguraColsDBGrid(grade, largura);
}

// The name must be one of the columns in CaixasIntimacao; callers use the result without testing
// it for null.
QLineEdit* TFrAaIntima::EditIntimacao(const char* coluna) const {
    return EditDaColuna(CaixasIntimacao(), EditsIntimacao, coluna);
}

QLineEdit* TFrAaIntima::EditItem(const char* coluna) const { return EditDaColuna(CaixasItem(), EditsItem, coluna); }

// Puts a stored value through the same conversion as typed text, so it can throw too: a Data
// column has to read as dd/MM/yyyy.
QString TFrAaIntima::LiteralDaLinha(const Caixa& caixa, const fb::Query& linha) {
    return aaintima::LiteralDaCaixa(caixa, linha.FieldByName(QLatin1String(caixa.coluna)).AsString());
}

// Leaves the whole command in Lista1, one piece per entry, with commas between items and none
// after the last. Columns A, B with values 1, 2 give "INSERT INTO T ( ", "A,", "B", ") VALUES (",
// "1,", "2", ")". Both lists must have the same length and order.
void TFrAaIntima::MontaInsert(const QString& tabela, const QStringList& colunas, const QStringList& valores) {
    Lista1.clear();
    Lista2.clear();
    Lista1 << QStringLiteral("INSERT INTO ") + tabela + QStringLiteral(" ( ");
    for (int i = 0; i < colunas.size(); ++i)
        Lista1 << colunas.at(i) + (i + 1 < colunas.size() ? QStringLiteral(",") : QString());
    for (int i = 0; i < valores.size(); ++i)
        Lista2 << valores.at(i) + (i + 1 < valores.size() ? QStringLiteral(",") : QString());
    Lista1 << QStringLiteral(") VALUES (") << Lista2 << QStringLiteral(")");
}

// ============================================================ the list page

void TFrAaIntima::ConstroiPaginaLista() {
    auto* l = new QVBoxLayout(TabSheet1_1);
    l->addWidget(Titulo(TabSheet1_1, QStringLiteral("CADASTRO DE INTIMAÇÕES GENERICAS - sem uso de tabelas complementares")));
    DBGrid1 = Grade(TabSheet1_1, "DBGrid1");
    l->addWidget(DBGrid1, 1);
    // Has to come before the list of actions below, which copies the pointers of BitBtn3, BitBtn4
    // and Buttons 15 to 18 made by this call.
    ConstroiEditorIntimacao(TabSheet1_1);
    auto* botoes = new QHBoxLayout;
    BitBtn1 = Botao(TabSheet1_1, "BitBtn1", QStringLiteral("&Retorna"));
    Button2 = Botao(TabSheet1_1, "Button2", QStringLiteral("&Adiciona"));
    Button3 = Botao(TabSheet1_1, "Button3", QStringLiteral("Altera"));
    Button4 = Botao(TabSheet1_1, "Button4", QStringLiteral("Exclui"));
    Button21 = Botao(TabSheet1_1, "Button21", QStringLiteral("Salva como padrão"));
    Button23 = Botao(TabSheet1_1, "Button23", QStringLiteral("PEGA DO PADRÃO SALVO"));
    Button25 = Botao(TabSheet1_1, "Button25", QStringLiteral("Cadastro de Documentos"));
    Button27 = Botao(TabSheet1_1, "Button27", QStringLiteral("Consulta de Documentos"));
    for (QPushButton* b : {BitBtn1, Button2, Button3, Button4, Button21, Button23, Button25, Button27}) botoes->addWidget(b);
    botoes->addStretch(1);
    l->addLayout(botoes);
    const QList<std::pair<QPushButton*, void (TFrAaIntima::*)()>> acoes = {
        {BitBtn1, &TFrAaIntima::BitBtn1Click},   {Button2, &TFrAaIntima::Button2Click},
        {Button3, &TFrAaIntima::Button3Click},   {Button4, &TFrAaIntima::Button4Click},
        {Button21, &TFrAaIntima::Button21Click}, {Button23, &TFrAaIntima::Button23Click},
        {Button25, &TFrAaIntima::Button25Click}, {Button27, &TFrAaIntima::Button27Click},
        {BitBtn3, &TFrAaIntima::BitBtn3Click},   {BitBtn4, &TFrAaIntima::BitBtn4Click},
        {Button15, &TFrAaIntima::Button15Click}, {Button16, &TFrAaIntima::Button16Click},
        {Button17, &TFrAaIntima::Button17Click}, {Button18, &TFrAaIntima::Button18Click},
    };
    // Each click runs its method inside Protege, since Qt does not support exceptions leaving a
    // slot. The capture m = m makes a copy because C++17 does not let a lambda capture a
    // structured binding directly.
    for (const auto& [b, m] : acoes)
        connect(b, &QPushButton::clicked, this, [this, m = m] { Protege([this, m] { (this->*m)(); }); });
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { Protege([this] { DBGrid1DblClick(); }); });
}

void TFrAaIntima::ConstroiEditorIntimacao(QWidget* pagina) {
    Panel1 = new QGroupBox(QStringLiteral(" EDITA DADOS "), pagina);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* l = new QVBoxLayout(Panel1);
    LabelOperacao1 = Titulo(Panel1, QString());
    LabelOperacao1->setObjectName(QStringLiteral("LabelOperacao1"));
    l->addWidget(LabelOperacao1);
    auto* grade = new QGridLayout;
    EditsIntimacao = Caixas(Panel1, grade, CaixasIntimacao(), "EditIntima_");
    l->addLayout(grade);
    auto* botoes = new QHBoxLayout;
    BitBtn3 = Botao(Panel1, "BitBtn3", QStringLiteral("&Salva"));
    BitBtn4 = Botao(Panel1, "BitBtn4", QStringLiteral("&Desiste"));
    Button15 = Botao(Panel1, "Button15", QStringLiteral("Contribuinte Auditorias"));
    Button18 = Botao(Panel1, "Button18", QStringLiteral("Contribuintes Vistorias"));
    Button16 = Botao(Panel1, "Button16", QStringLiteral("Preposto 1"));
    Button17 = Botao(Panel1, "Button17", QStringLiteral("Preposto 2"));
    for (QPushButton* b : {BitBtn3, BitBtn4, Button15, Button18, Button16, Button17}) botoes->addWidget(b);
    botoes->addStretch(1);
    l->addLayout(botoes);
    // Relies on the page already having its layout, which ConstroiPaginaLista creates first. The
    // panel then stays hidden until AbreEditorIntimacao shows it.
    pagina->layout()->addWidget(Panel1);
    Panel1->hide();
}

// Also called after each save, so the grid is read again with the new data. Both page controls are
// set because the list lies in a page within a page.
void TFrAaIntima::MostraIntimacoes(const QString& ordem) {
    Liga(DBGrid1, [&] { return Modulo().CsAaIntimaCad(ordem); }, 250);
    PageControl1->setActivePage(TabSheet1);
    PageControl2->setActivePage(TabSheet1_1);
}

void TFrAaIntima::BitBtn1Click() {
    Modulo().LiberaGrade(DBGrid1);
    reject();
}

// Prepares the panel for op 1 (insert), 2 (update) or 3 (delete). An insert starts from empty
// boxes; the other two need a current row and fill the boxes from it, so a deletion shows what
// will go.
void TFrAaIntima::AbreEditorIntimacao(int op, const QString& titulo) {
    OpIntimacao = op;
    LabelOperacao1->setText(text::TextoParaJanela(titulo));
    // Cleared before any early return, so a failed opening cannot leave the key of an earlier row
    // for the next save.
    codIntimaEditor_.clear();
    if (op == 1) {
        // An insert works without an open list; the query is passed just to take the column limits
        // from it.
        aaintima::LimpaCaixas(CaixasIntimacao(), EditsIntimacao, DBGrid1->dataSource() ? DBGrid1->DataSet() : nullptr);
    } else {
        fb::Query* q = DBGrid1->DataSet();
        if (!q || !q->Active() || q->IsEmpty()) {
            Panel1->hide();
            ui::dialogs().Message(QStringLiteral("tabela vazia"));
            return;
        }
        // A row without a key could not be found again by the WHERE CODIGO of an update or delete.
        if (q->FieldByName(QStringLiteral("CODIGO")).IsNull()) {
            Panel1->hide();
            ui::dialogs().Message(QStringLiteral("nenhum registro selecionado"));
            return;
        }
        aaintima::PoeValoresDaLinha(CaixasIntimacao(), EditsIntimacao, *q);
        // The key is kept from the moment the boxes are filled, so the save acts on that row even
        // if the grid's cursor moves meanwhile.
        codIntimaEditor_ = std::as_const(*q).FieldByName(QStringLiteral("CODIGO")).AsString();
    }
    Panel1->show();
}

// The title is more than a heading: BitBtn3Click reads it back from the label to word its
// question.
void TFrAaIntima::Button2Click() { AbreEditorIntimacao(1, QStringLiteral("INCLUSÃO")); }
void TFrAaIntima::Button3Click() { AbreEditorIntimacao(2, QStringLiteral("ALTERACÃO")); }
void TFrAaIntima::Button4Click() { AbreEditorIntimacao(3, QStringLiteral("EXCLUSÃO")); }
void TFrAaIntima::BitBtn4Click() { Panel1->hide(); }

// A no closes the panel and writes nothing. An error is thrown again with the routine's name in
// front and skips the lines that reload and hide, so the panel stays open with what was typed.
void TFrAaIntima::BitBtn3Click() {
    if (!Rotinasgerais::Pergunta(QStringLiteral("você está propondo uma ") + LabelOperacao1->text() +
                                 QStringLiteral(". Confirma esta operação"))) {
        Panel1->hide();
        return;
    }
    try {
        if (!GravaCaixas(OpIntimacao, kIntimacoes, CaixasIntimacao(), EditsIntimacao, codIntimaEditor_,
                         &Tdmarquivosapl::MotivoNaoExcluirAaIntimaCad10Cad))
            throw Erro(QStringLiteral("conteúdo da variável da operação inválida: (") + QString::number(OpIntimacao) +
                       QStringLiteral(")"));
    } catch (const std::exception& e) {
        throw Erro(QStringLiteral("ERRO ROTINA TFrAaIntima::BitBtn3Click: ") + consulta::TextoDoErro(e));
    }
    MostraIntimacoes(QString());
    Panel1->hide();
}

// Writes one editor's boxes to its table and returns false only for an unknown op. A deletion that
// guarda refuses still returns true after its message, so the caller reloads and closes the panel
// as after a success. The cut-text test skips box 0, whose text is never written.
bool TFrAaIntima::GravaCaixas(int op, const QString& tabela, const QList<Caixa>& caixas,
                              const QList<QLineEdit*>& edits, const QString& codigo,
                              int (Tdmarquivosapl::*guarda)(const QString&)) {
    Tdmarquivosapl& dm = Modulo();
    // A box showing only part of a stored value never writes it back.
    if (op == 1 || op == 2)
        for (int i = 1; i < caixas.size(); ++i)
            if (!ui::TextoInteiro(edits.at(i)))
                throw Erro(aaintima::NomeCaixa(caixas.at(i)) + QStringLiteral(": ") +
                           ui::RecusaTextoCortado(QStringLiteral("gravado")));
    switch (op) {
        case 1: {
            // The new key comes from ProximoCodigo and takes the place of whatever box 0 shows.
            const int chave = dm.ProximoCodigo(tabela);
            QStringList colunas, valores;
            for (int i = 0; i < caixas.size(); ++i) {
                colunas << QLatin1String(caixas.at(i).coluna);
                valores << (i == 0 ? QString::number(chave)
                                   : aaintima::LiteralDaCaixa(caixas.at(i), edits.at(i)->text()));
            }
            MontaInsert(tabela, colunas, valores);
            dm.EnviaComandoDb(Lista1);
            break;
        }
        case 2: {
            Lista1.clear();
            Lista1 << QStringLiteral("UPDATE ") + tabela << QStringLiteral("SET");
            // Starts at 1 so the key is never changed. The last assignment has no comma: "PERIODO
            // = ...," is followed by others, while "CONTROLE = ..." leads straight to WHERE.
            for (int i = 1; i < caixas.size(); ++i)
                Lista1 << QLatin1String(caixas.at(i).coluna) + QStringLiteral(" = ") +
                              aaintima::LiteralDaCaixa(caixas.at(i), edits.at(i)->text()) +
                              (i + 1 < caixas.size() ? QStringLiteral(",") : QString());
            // Uses the key passed in by the caller, not the text of the CODIGO box.
            Lista1 << QStringLiteral("WHERE CODIGO = ") + consulta::InteiroSql(codigo);
            dm.EnviaComandoDb(Lista1);
            break;
        }
        case 3: {
            // guarda is a member function of the module chosen by the caller, which lets each
            // table have its own rule. Zero allows the deletion; any other number is shown as the
            // reason for refusing it.
            const int motivo = (dm.*guarda)(codigo);
            if (motivo != 0) {
                ui::dialogs().Message(QStringLiteral("registro não pode ser excluido por motivo ") +
                                      QString::number(motivo));
            } else {
                Lista1.clear();
                Lista1 << QStringLiteral("DELETE FROM ") + tabela
                       << QStringLiteral("WHERE CODIGO = ") + consulta::InteiroSql(codigo);
                dm.EnviaComandoDb(Lista1);
            }
            break;
        }
        // BitBtn3Click turns this false into an error that shows the operation's number.
        default:
            return false;
    }
    return true;
}

// ----------------------------------------- the taxpayer and the fiscal agents

void TFrAaIntima::Button15Click() {
    // The first call gives the function that does the selecting and the second runs it. An invalid
    // service leaves the boxes untouched; a valid one fills them, and nothing is stored until
    // BitBtn3Click.
    TInfServico s = AberturaSelecionaServico()();
    if (!s.ServicoValido()) return;
    ui::PoeTextoEditavel(EditIntimacao("NOME"), s.Empresa.nome);
    ui::PoeTextoEditavel(EditIntimacao("CNPJ"), s.Estab.CNPJ);
    ui::PoeTextoEditavel(EditIntimacao("INSCRICAO"), s.Estab.INSCRICAOESTADUAL);
    ui::PoeTextoEditavel(EditIntimacao("ENDERECO"), s.Estab.TextoEndereco());
    ui::PoeTextoEditavel(EditIntimacao("MUNICIPIO"), s.Estab.Municipio());
    ui::PoeTextoEditavel(EditIntimacao("UF"), s.Estab.Uf());
    ui::PoeTextoEditavel(EditIntimacao("PERIODO"), s.TextoPeriodo());
}

// Fills the same boxes as Button15Click except PERIODO, which keeps its text because no period is
// taken from this record.
void TFrAaIntima::Button18Click() {
    const TInfCadContrib c = JanelaSobDemanda(FrCadastrosApl).SelecionaContribuinte();
    if (!c.Pronto()) return;
    ui::PoeTextoEditavel(EditIntimacao("NOME"), c.NOME);
    ui::PoeTextoEditavel(EditIntimacao("CNPJ"), c.CNPJ);
    ui::PoeTextoEditavel(EditIntimacao("INSCRICAO"), QString::number(c.INSCRICAO));
    ui::PoeTextoEditavel(EditIntimacao("ENDERECO"), c.TextoEnderecoCompleto());
    ui::PoeTextoEditavel(EditIntimacao("MUNICIPIO"), c.END_MUNICIPIO);
    ui::PoeTextoEditavel(EditIntimacao("UF"), c.END_UF);
}

namespace {

// Shared by both agents' buttons. The name and registration are set together or not at all,
// depending on AssinaturaPronta.
void Preposto(QLineEdit* nome, QLineEdit* cadastro) {
    const TInfUsuario u = JanelaSobDemanda(FrCadastrosApl).SelecionaUsuario();
    if (!u.AssinaturaPronta()) return;
    nome->setText(u.NOME);
    cadastro->setText(u.CODIGO);
}

}  // namespace

void TFrAaIntima::Button16Click() { Preposto(EditIntimacao("PREPOSTONOME1"), EditIntimacao("PREPOSTOMATRI1")); }
void TFrAaIntima::Button17Click() { Preposto(EditIntimacao("PREPOSTONOME2"), EditIntimacao("PREPOSTOMATRI2")); }

// ------------------------------------------------------ the other list buttons

void TFrAaIntima::DBGrid1DblClick() {
    // Opens the items of the current row. An empty or closed list is ignored without a message,
    // unlike in the editor.
    fb::Query* q = DBGrid1->DataSet();
    if (!q || !q->Active() || q->IsEmpty()) return;
    const fb::Query& linha = *q;
    LabelItensDescricao->setText(text::TextoParaJanela(linha.FieldByName(QStringLiteral("DESCRICAO")).AsString()));
    LabelItensNome->setText(text::TextoParaJanela(linha.FieldByName(QStringLiteral("NOME")).AsString()));
    // The labels are filled from the row before MostraItensIntimacao runs, so the items page is
    // headed by the intimation that was double-clicked.
    LabelItensCodigo->setText(text::TextoParaJanela(linha.FieldByName(QStringLiteral("CODIGO")).AsString()));
    MostraItensIntimacao(QString());
}

// Saves nothing from the list page; it just tells the user to go into the intimation's items
// first.
void TFrAaIntima::Button21Click() {
    ui::dialogs().Message(QStringLiteral("entre nos ítens desta intimação para salvá-la como padrão"));
}

// Opens the selection window for its own use; whatever is chosen there is not taken into the
// intimation.
void TFrAaIntima::Button25Click() { JanelaSobDemanda(FrCadastrosApl).SelecionaDocLivro(); }
