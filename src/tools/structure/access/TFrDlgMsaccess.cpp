/*
 * Opens an Access database, shows its tables and turns them into texts: INSERT lines for one table
 * and CREATE TABLE lines for all the listed ones. Execute runs the window; both open buttons build
 * a connection text and meet in Abre, which fills the table list. A double click loads one table
 * into dataset, which the structure, index, field and INSERT steps then read. dataset and
 * tbexporta share the connection db, so both are closed before it. After a confirmed run the
 * caller takes the chosen tables by index, while the connection is still open.
 */
#include "tools/structure/access/TFrDlgMsaccess.h"

#include "common/Rotinasgerais.h"
#include "text/Cp1252.h"
#include "text/LeitorLinhas.h"
#include "tools/structure/metadata/TiposCampo.h"
#include "tools/structure/shell/IniArquivos.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "text/ItensNaJanela.h"
#include "text/TextoNaJanela.h"
#include "ui/CaixaEditavel.h"

#include <QCheckBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <variant>

namespace pranchelo {

// Starts null and is not set here: whoever creates the window assigns it.
TFrDlgMsaccess* FrDlgMsaccess = nullptr;

namespace {

// The words Access SQL reserves: a name spelt as one of them, in any case,
// is read as the word unless it stands between brackets.
bool PalavraReservadaAccess(const QString& nome) {
    // The set is built on the first call and reused, because NomeSql asks for each table and field
    // name of an export.
    static const QSet<QString> palavras = [] {
        QSet<QString> p;
        for (const char* w :
             {"ADD", "ALL", "ALPHANUMERIC", "ALTER", "AND", "ANY", "APPLICATION", "AS", "ASC", "ASSISTANT",
              "AUTOINCREMENT", "AVG", "BETWEEN", "BINARY", "BIT", "BOOLEAN", "BY", "BYTE", "CHAR", "CHARACTER",
              "COLUMN", "COMPACTDATABASE", "CONSTRAINT", "CONTAINER", "COUNT", "COUNTER", "CREATE", "CREATEDATABASE",
              "CREATEFIELD", "CREATEGROUP", "CREATEINDEX", "CREATEOBJECT", "CREATEPROPERTY", "CREATERELATION",
              "CREATETABLEDEF", "CREATEUSER", "CREATEWORKSPACE", "CURRENCY", "CURRENTUSER", "DATABASE", "DATE",
              "DATETIME", "DECIMAL", "DELETE", "DESC", "DESCRIPTION", "DISALLOW", "DISTINCT", "DISTINCTROW",
              "DOCUMENT", "DOUBLE", "DROP", "ECHO", "ELSE", "END", "EQV", "ERROR", "EXISTS", "EXIT", "FALSE",
              "FIELD", "FIELDS", "FILLCACHE", "FLOAT", "FLOAT4", "FLOAT8", "FOREIGN", "FORM", "FORMS", "FROM",
              "FULL", "FUNCTION", "GENERAL", "GETOBJECT", "GETOPTION", "GOTOPAGE", "GROUP", "GUID", "HAVING",
              "IDLE", "IEEEDOUBLE", "IEEESINGLE", "IF", "IGNORE", "IMP", "IN", "INDEX", "INDEXES", "INNER",
              "INSERT", "INSERTTEXT", "INT", "INTEGER", "INTEGER1", "INTEGER2", "INTEGER4", "INTO", "IS", "JOIN",
              "KEY", "LASTMODIFIED", "LEFT", "LEVEL", "LIKE", "LOGICAL", "LOGICAL1", "LONG", "LONGBINARY",
              "LONGTEXT", "MACRO", "MATCH", "MAX", "MEMO", "MIN", "MOD", "MODULE", "MONEY", "MOVE", "NAME",
              "NEWPASSWORD", "NO", "NOT", "NOTE", "NULL", "NUMBER", "NUMERIC", "OBJECT", "OLEOBJECT", "OFF",
              "ON", "OPENRECORDSET", "OPTION", "OR", "ORDER", "ORIENTATION", "OUTER", "OWNERACCESS", "PARAMETER",
              "PARAMETERS", "PARTIAL", "PERCENT", "PIVOT", "PRIMARY", "PROCEDURE", "PROPERTY", "QUERIES", "QUERY",
              "QUIT", "REAL", "RECALC", "RECORDSET", "REFERENCES", "REFRESH", "REFRESHLINK", "REGISTERDATABASE",
              "RELATION", "REPAINT", "REPAIRDATABASE", "REPORT", "REPORTS", "REQUERY", "RIGHT", "SCREEN",
              "SECTION", "SELECT", "SET", "SETFOCUS", "SETOPTION", "SHORT", "SINGLE", "SMALLINT", "SOME", "SQL",
              "STDEV", "STDEVP", "STRING", "SUM", "TABLE", "TABLEDEF", "TABLEDEFS", "TABLEID", "TEXT", "TIME",
              "TIMESTAMP", "TOP", "TRANSFORM", "TRUE", "TYPE", "UNION", "UNIQUE", "UPDATE", "USER", "VALUE",
              "VALUES", "VAR", "VARBINARY", "VARCHAR", "VARP", "VERSION", "WHERE", "WITH", "WORKSPACE", "XOR",
              "YEAR", "YES", "YESNO"})
            p.insert(QString::fromLatin1(w));
        return p;
    }();
    // The list is in capitals, so the name is raised first: "Date" is looked up as DATE and found.
    return palavras.contains(nome.toUpper());
}

// A table or field name as SQL text: a plain identifier as it stands; a
// reserved word ("Order", "Date") or any other name ("Fruit Salad",
// "Muffin/Bread") between brackets, as Access reads it.
QString NomeSql(const QString& nome) {
    // Both ends are anchored, so the whole name must fit. "Nome1" does; "1Nome" (a digit first),
    // "Código" (an accent) and an empty name do not, and go between brackets.
    static const QRegularExpression simples(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return simples.match(nome).hasMatch() && !PalavraReservadaAccess(nome) ? nome
                                                                          : QLatin1Char('[') + nome + QLatin1Char(']');
}

// Section and key under which Execute keeps the last database path in the INI file.
const QString kSecao = QStringLiteral("BANCODADOS");
const QString kChave = QStringLiteral("MSACCESS");
// The parameter list, the grid's delegate and TextoMascarado all recognise the password by this
// exact spelling, so it is written once.
const QString kSenha = QStringLiteral("Jet OLEDB:Database Password");
// Two quote characters, not an empty text: the value written for a parameter that has nothing set.
const QString kVazio = QStringLiteral("\"\"");
const QString kFiltroTextos = QStringLiteral("ARQUIVOS TEXTOS (*.TXT);;TODOS OS ARQUIVOS (*.*)");

// One asterisk per character, so "abc" shows as "***". The two-quote value stays readable, which
// lets the user see that no password was given.
QString Mascara(const QString& valor) { return valor == kVazio ? valor : QString(valor.size(), QLatin1Char('*')); }

// The value column of the password row shows masked and edits masked.
class DelegadoSenha : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The row is found by the name in its first column and not by its position, so the parameters
    // can be reordered without losing the mask.
    static bool Senha(const QModelIndex& i) {
        return i.column() == 1 && i.model()->index(i.row(), 0).data().toString() == kSenha;
    }
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        // Just the painted text is replaced. The item keeps the real value, which LinhasParametros
        // reads when the connection text is built.
        if (Senha(index)) option->text = Mascara(option->text);
    }
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        // The cast gives null when the default editor is not a line edit, and such an editor is
        // returned unchanged.
        if (auto* linha = qobject_cast<QLineEdit*>(editor); linha && Senha(index))
            linha->setEchoMode(QLineEdit::Password);
        return editor;
    }
};

QPushButton* Botao(const QString& nome, const QString& texto, QWidget* pai) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    // Inside a dialog a push button is an automatic default by nature, and Enter typed in a field
    // such as Edit1 would click one of them.
    b->setAutoDefault(false);
    return b;
}

QLabel* Rotulo(const QString& texto, QWidget* buddy, QWidget* pai) {
    auto* l = new QLabel(texto, pai);
    // The buddy is the widget that receives the focus when the letter marked with & in the label
    // is typed with Alt.
    l->setBuddy(buddy);
    return l;
}

QListWidget* Lista(const QString& nome, QWidget* pai) {
    auto* l = new QListWidget(pai);
    l->setObjectName(nome);
    return l;
}

QStringList Linhas(const QListWidget* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
    return r;
}

// The comparison counts upper and lower case: "Nome" and "NOME" are two different entries.
bool Contem(const QListWidget* l, const QString& texto) { return !l->findItems(texto, Qt::MatchExactly).isEmpty(); }

QString Celula(const QTableWidget* t, int linha, int coluna) {
    // A grid cell that was never filled has no item at all, so a null pointer here is ordinary and
    // reads as empty text.
    const QTableWidgetItem* i = t->item(linha, coluna);
    return i ? i->text() : QString();
}

QStringList LinhasMemo(const QPlainTextEdit* m) {
    // Splitting an empty text would give one empty line; an empty memo has to count as no lines.
    if (m->document()->isEmpty()) return {};
    return m->toPlainText().split(QLatin1Char('\n'));
}

// Lines with CR LF in the single-byte code page, replacing the file, through
// the shared writer: a character the code page cannot hold is told.
// Empty when the lines were written; otherwise why not (the file and the
// reason, or the character the code page cannot hold).
QString GravaLinhas(const QString& caminho, const QStringList& linhas) {
    try {
        // The writer reports failure by throwing; it is turned into a text here because the save
        // buttons just show it. An exception of another type passes through.
        Rotinasgerais::GravaLinhasTexto(caminho, linhas);
        return QString();
    } catch (const Rotinasgerais::Erro& e) {
        return e.message();
    }
}

// Writes a scaled integer in digits, without passing through floating point: value 1250 with scale
// -2 gives 12.50.
QString TextoDecimal(const fb::Decimal& d) {
    const int casas = -d.scale;
    // The lowest int64 value has no positive counterpart, so one is added before the sign is
    // turned and given back in unsigned arithmetic. For -5 this is -(-4) + 1 = 5.
    QString digitos = QString::number(d.value < 0 ? -(d.value + 1) + 1ull : uint64_t(d.value));
    if (casas <= 0) return (d.value < 0 ? QStringLiteral("-") : QString()) + digitos;
    // Zeros are put in front until one digit is left for the integer part: value 5 with two
    // decimals becomes 005 and then 0.05.
    digitos = digitos.rightJustified(casas + 1, QLatin1Char('0'));
    QString r = digitos.left(digitos.size() - casas) + QLatin1Char('.') + digitos.right(casas);
    return (d.value < 0 ? QStringLiteral("-") : QString()) + r;
}

}  // namespace

// Turns a field value into a quoted SQL literal, numbers and dates included: 12.5 gives '12.5', so
// the receiving database converts the text to the column's type. BitBtn10Click uses it for each
// value of an INSERT line.
QString LiteralSql(const fb::Value& valor) {
    const QString texto = std::visit(
        [](const auto& v) -> QString {
            using T = std::decay_t<decltype(v)>;
            // An empty storage yields empty text, so its literal is two single quotes and not the
            // word NULL. The other branches write numbers with a decimal point and dates year
            // first, whatever the user's regional settings.
            if constexpr (std::is_same_v<T, std::monostate>) return {};
            else if constexpr (std::is_same_v<T, int64_t>) return QString::number(v);
            else if constexpr (std::is_same_v<T, double>) return QString::number(v, 'g', QLocale::FloatingPointShortest);
            else if constexpr (std::is_same_v<T, fb::Decimal>) return TextoDecimal(v);
            else if constexpr (std::is_same_v<T, QDate>) return v.toString(QStringLiteral("yyyy-MM-dd"));
            else if constexpr (std::is_same_v<T, QTime>) return v.toString(QStringLiteral("HH:mm:ss"));
            else if constexpr (std::is_same_v<T, QDateTime>)
                // A Date/Time value without a time of day is a date.
                return v.time() == QTime(0, 0) ? v.date().toString(QStringLiteral("yyyy-MM-dd"))
                                               : v.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            else return fb::Value(fb::Value::Storage(v)).toString();
        },
        valor.storage());
    QString r = texto;
    // A quote inside the text is doubled as SQL requires, so D'Ávila becomes 'D''Ávila'. This
    // comes before the outer quotes are added, which must stay single.
    r.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + r + QLatin1Char('\'');
}

// Gives the column type word for the CREATE TABLE text. A kind without its own case becomes
// LONGBINARY, so an export is not stopped by it, whereas MostraEstrutura stops at a kind that
// StringTipoCampo does not name.
QString PalavraTipoAccess(int tipo) {
    switch (tipo) {
        case desktop::kString: return QStringLiteral("TEXT");
        case desktop::kSmallint: return QStringLiteral("SHORT");
        case desktop::kInteger: return QStringLiteral("LONG");
        case desktop::kWord: return QStringLiteral("BYTE");
        case desktop::kBoolean: return QStringLiteral("YESNO");
        case desktop::kFloat: return QStringLiteral("DOUBLE");
        case desktop::kCurrency: return QStringLiteral("CURRENCY");
        case desktop::kBCD: return QStringLiteral("DECIMAL");
        case desktop::kDateTime: return QStringLiteral("DATETIME");
        case desktop::kBytes: return QStringLiteral("BINARY");
        case desktop::kAutoInc: return QStringLiteral("COUNTER");
        case desktop::kMemo: return QStringLiteral("MEMO");
        default: return QStringLiteral("LONGBINARY");  // OLE objects and columns without a kind
    }
}

// Builds all pages in code, then connects the buttons and prepares the dialogs. Widgets get a
// parent at creation or when their page is added to a tab control, so Qt deletes them with the
// window.
TFrDlgMsaccess::TFrDlgMsaccess(QWidget* parent) : registros::JanelaCadastros(parent) {
    setObjectName(QStringLiteral("FrDlgMsaccess"));
    setWindowTitle(QStringLiteral("MSAccess"));
    resize(1000, 700);
    // Two tables on one connection: dataset serves what the user is looking at, tbexporta the
    // CREATE TABLE text, so an export does not move the record on show.
    dataset.setConnection(&db);
    tbexporta.setConnection(&db);
    auto* raiz = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    raiz->addWidget(PageControl1);

    // Database page: the two ways of opening.
    TsBancoDados = new QWidget;
    PageControl1->addTab(TsBancoDados, QStringLiteral("Banco de Dados"));
    auto* lb = new QVBoxLayout(TsBancoDados);
    PageControl2 = new QTabWidget(TsBancoDados);
    lb->addWidget(PageControl2);
    TsPreEstabelecida = new QWidget;
    PageControl2->addTab(TsPreEstabelecida, QStringLiteral("Abrir Usando Configurações Pre-Estabelecidas"));
    auto* g = new QGridLayout(TsPreEstabelecida);
    Edit1 = new QLineEdit(TsPreEstabelecida);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    BitBtn3 = Botao(QStringLiteral("BitBtn3"), QStringLiteral("..."), TsPreEstabelecida);
    EdUsuario = new QLineEdit(TsPreEstabelecida);
    EdUsuario->setObjectName(QStringLiteral("EdUsuario"));
    EdSenha = new QLineEdit(TsPreEstabelecida);
    EdSenha->setObjectName(QStringLiteral("EdSenha"));
    EdSenha->setEchoMode(QLineEdit::Password);
    g->addWidget(Rotulo(QStringLiteral("&Banco de Dados"), Edit1, TsPreEstabelecida), 0, 0);
    g->addWidget(Edit1, 0, 1);
    g->addWidget(BitBtn3, 0, 2);
    g->addWidget(Rotulo(QStringLiteral("&Usuário"), EdUsuario, TsPreEstabelecida), 1, 0);
    g->addWidget(EdUsuario, 1, 1);
    g->addWidget(Rotulo(QStringLiteral("&Senha"), EdSenha, TsPreEstabelecida), 2, 0);
    g->addWidget(EdSenha, 2, 1);
    auto* bp = new QHBoxLayout;
    BitBtn6 = Botao(QStringLiteral("BitBtn6"), QStringLiteral("Prepara Lista Acima"), TsPreEstabelecida);
    BbAbrirConfPadrao = Botao(QStringLiteral("BbAbrirConfPadrao"), QStringLiteral("Abrir Config. Pre-Estab"),
                              TsPreEstabelecida);
    BbCancelaPadrao = Botao(QStringLiteral("BbCancelaPadrao"), QStringLiteral("Cancela"), TsPreEstabelecida);
    bp->addWidget(BitBtn6);
    bp->addWidget(BbAbrirConfPadrao);
    bp->addWidget(BbCancelaPadrao);
    bp->addStretch();
    g->addLayout(bp, 3, 0, 1, 3);
    g->setRowStretch(4, 1);

    TsDefinida = new QWidget;
    PageControl2->addTab(TsDefinida, QStringLiteral("Abrir Definindo Configurações"));
    auto* ld = new QVBoxLayout(TsDefinida);
    AdoValores = new QTableWidget(0, 2, TsDefinida);
    AdoValores->setObjectName(QStringLiteral("AdoValores"));
    AdoValores->setHorizontalHeaderLabels({QStringLiteral("Parâmetro"), QStringLiteral("Valor")});
    AdoValores->horizontalHeader()->setStretchLastSection(true);
    AdoValores->setColumnWidth(0, 320);
    // The view does not take ownership of a delegate; passing the grid as its parent is what gets
    // it deleted.
    AdoValores->setItemDelegate(new DelegadoSenha(AdoValores));
    ld->addWidget(Rotulo(QStringLiteral("&Parâmetros da conexão"), AdoValores, TsDefinida));
    ld->addWidget(AdoValores, 1);
    auto* bd = new QHBoxLayout;
    BbAbrirConfDefin = Botao(QStringLiteral("BbAbrirConfDefin"), QStringLiteral("Abrir Config. Definidas"), TsDefinida);
    BbCancelaDefin = Botao(QStringLiteral("BbCancelaDefin"), QStringLiteral("Cancela"), TsDefinida);
    bd->addWidget(BbAbrirConfDefin);
    bd->addWidget(BbCancelaDefin);
    bd->addStretch();
    ld->addLayout(bd);

    // Tables page.
    TsTabelas = new QWidget;
    PageControl1->addTab(TsTabelas, QStringLiteral("Tabelas do Banco de Dados"));
    auto* lt = new QVBoxLayout(TsTabelas);
    ListBox1 = Lista(QStringLiteral("ListBox1"), TsTabelas);
    // Several tables can be marked at once, and Execute copies every marked one into escolhidas_.
    ListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lt->addWidget(Rotulo(QStringLiteral("Control ou Shift + botão do mouse seleciona mais de uma tabela"), ListBox1,
                         TsTabelas));
    lt->addWidget(ListBox1, 1);
    auto* bt = new QHBoxLayout;
    BbConfirmar = Botao(QStringLiteral("BbConfirmar"), QStringLiteral("Confirma&r"), TsTabelas);
    BtExportaSql = Botao(QStringLiteral("BtExportaSql"), QStringLiteral("Cria SQL"), TsTabelas);
    BbCancelar = Botao(QStringLiteral("BbCancelar"), QStringLiteral("&Cancelar"), TsTabelas);
    bt->addWidget(BbConfirmar);
    bt->addWidget(BtExportaSql);
    bt->addWidget(BbCancelar);
    bt->addStretch();
    lt->addLayout(bt);

    // Details page.
    TsDetalhes = new QWidget;
    PageControl1->addTab(TsDetalhes, QStringLiteral("Detalhes da Tabela Selecionada"));
    auto* le = new QVBoxLayout(TsDetalhes);
    PageControl3 = new QTabWidget(TsDetalhes);
    le->addWidget(PageControl3);
    TsDados = new QWidget;
    PageControl3->addTab(TsDados, QStringLiteral("Dados"));
    auto* ldd = new QVBoxLayout(TsDados);
    DBGrid1 = new ui::DBGrid(TsDados);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(&DataSource1);
    auto* nav = new QHBoxLayout;
    // The labels hold accents in a plain char array and therefore have to go through fromUtf8.
    // Their order matches the indexes connected further down: first, previous, next, last.
    const char* passos[4] = {"&Primeiro", "A&nterior", "Pró&ximo", "Últi&mo"};
    for (int i = 0; i < 4; ++i) {
        Navegador[i] = Botao(QStringLiteral("Navegador%1").arg(i), QString::fromUtf8(passos[i]), TsDados);
        nav->addWidget(Navegador[i]);
    }
    nav->addStretch();
    ldd->addLayout(nav);
    ldd->addWidget(Rotulo(QStringLiteral("&Somente leitura: os registros do banco de dados Access não são alterados"),
                          DBGrid1, TsDados));
    ldd->addWidget(DBGrid1, 1);
    connect(Navegador[0], &QPushButton::clicked, this, [this] { dataset.setRecNo(1); });
    // Previous and next pass RecNo minus or plus one with no check here; what happens at either
    // end is left to setRecNo.
    connect(Navegador[1], &QPushButton::clicked, this, [this] { dataset.setRecNo(dataset.RecNo() - 1); });
    connect(Navegador[2], &QPushButton::clicked, this, [this] { dataset.setRecNo(dataset.RecNo() + 1); });
    connect(Navegador[3], &QPushButton::clicked, this, [this] { dataset.setRecNo(dataset.RecordCount()); });

    TsEstrutura = new QWidget;
    PageControl3->addTab(TsEstrutura, QStringLiteral("Estrutura"));
    auto* les = new QVBoxLayout(TsEstrutura);
    StringGrid1 = new QTableWidget(TsEstrutura);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Both headers are hidden because row 0 and column 0 are filled and coloured as headings by
    // IniciaGradeEstrutura and MostraEstrutura.
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    les->addWidget(Rotulo(QStringLiteral("&Estrutura da tabela"), StringGrid1, TsEstrutura));
    les->addWidget(StringGrid1, 1);

    TsIndices = new QWidget;
    PageControl3->addTab(TsIndices, QStringLiteral("Índices"));
    auto* li = new QVBoxLayout(TsIndices);
    LBoxIndices = Lista(QStringLiteral("LBoxIndices"), TsIndices);
    li->addWidget(Rotulo(QStringLiteral("Índ&ices da tabela"), LBoxIndices, TsIndices));
    li->addWidget(LBoxIndices, 1);

    // The text steps.
    TsTextos = new QWidget;
    PageControl3->addTab(TsTextos, QStringLiteral("Textos"));
    auto* ltx = new QVBoxLayout(TsTextos);
    PageControl4 = new QTabWidget(TsTextos);
    ltx->addWidget(PageControl4);

    TsEscolha = new QWidget;
    PageControl4->addTab(TsEscolha, QStringLiteral("Escolha dos Campos"));
    auto* ge = new QGridLayout(TsEscolha);
    Button2 = Botao(QStringLiteral("Button2"), QStringLiteral("Pega Campos"), TsEscolha);
    BitBtn1 = Botao(QStringLiteral("BitBtn1"), QStringLiteral(">>>"), TsEscolha);
    BitBtn1->setToolTip(QStringLiteral("leva os campos escolhidos ao mapa"));
    BtExportaSql2 = Botao(QStringLiteral("BtExportaSql2"), QStringLiteral("Cria SQL"), TsEscolha);
    auto* topo = new QHBoxLayout;
    topo->addWidget(Button2);
    topo->addWidget(BitBtn1);
    topo->addWidget(BtExportaSql2);
    topo->addStretch();
    ge->addLayout(topo, 0, 0, 1, 3);
    ListBox2 = Lista(QStringLiteral("ListBox2"), TsEscolha);
    ListBox3 = Lista(QStringLiteral("ListBox3"), TsEscolha);
    ge->addWidget(Rotulo(QStringLiteral("Campos &disponíveis"), ListBox2, TsEscolha), 1, 0);
    ge->addWidget(Rotulo(QStringLiteral("Campos esc&olhidos"), ListBox3, TsEscolha), 1, 2);
    ge->addWidget(ListBox2, 2, 0);
    auto* meio = new QVBoxLayout;
    BitBtn16 = Botao(QStringLiteral("BitBtn16"), QStringLiteral(">>>"), TsEscolha);
    BitBtn18 = Botao(QStringLiteral("BitBtn18"), QStringLiteral(">"), TsEscolha);
    BitBtn17 = Botao(QStringLiteral("BitBtn17"), QStringLiteral("<<<"), TsEscolha);
    BitBtn21 = Botao(QStringLiteral("BitBtn21"), QStringLiteral("↑ Sobe"), TsEscolha);
    BitBtn20 = Botao(QStringLiteral("BitBtn20"), QStringLiteral("↓ Desce"), TsEscolha);
    for (QPushButton* b : {BitBtn16, BitBtn18, BitBtn17, BitBtn21, BitBtn20}) meio->addWidget(b);
    meio->addStretch();
    ge->addLayout(meio, 2, 1);
    ge->addWidget(ListBox3, 2, 2);

    TsMapa = new QWidget;
    PageControl4->addTab(TsMapa, QStringLiteral("Mapa dos Campos"));
    auto* lm = new QVBoxLayout(TsMapa);
    auto* destino = new QHBoxLayout;
    Edit2 = new QLineEdit(TsMapa);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    destino->addWidget(Rotulo(QStringLiteral("Nome &Tabela Destino"), Edit2, TsMapa));
    destino->addWidget(Edit2);
    CheckBox1 = new QCheckBox(QStringLiteral("Citar nome do campo destino"), TsMapa);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    // Checked from the start, so a destination name typed in the map is used unless the user turns
    // this off.
    CheckBox1->setChecked(true);
    destino->addWidget(CheckBox1);
    lm->addLayout(destino);
    campos = new QTableWidget(0, 2, TsMapa);
    campos->setObjectName(QStringLiteral("campos"));
    campos->setHorizontalHeaderLabels({QStringLiteral("CampoOrigem"), QStringLiteral("CampoDestino")});
    campos->horizontalHeader()->setStretchLastSection(true);
    campos->setColumnWidth(0, 300);
    lm->addWidget(Rotulo(QStringLiteral("&Mapa dos campos"), campos, TsMapa));
    lm->addWidget(campos, 1);
    auto* bm = new QHBoxLayout;
    BitBtn10 = Botao(QStringLiteral("BitBtn10"), QStringLiteral(">>>"), TsMapa);
    BitBtn10->setToolTip(QStringLiteral("escreve os textos INSERT"));
    BitBtn23 = Botao(QStringLiteral("BitBtn23"), QStringLiteral("&Salva"), TsMapa);
    BitBtn24 = Botao(QStringLiteral("BitBtn24"), QStringLiteral("Res&taura"), TsMapa);
    for (QPushButton* b : {BitBtn10, BitBtn23, BitBtn24}) bm->addWidget(b);
    bm->addStretch();
    lm->addLayout(bm);

    TsInsert = new QWidget;
    PageControl4->addTab(TsInsert, QStringLiteral("Textos INSERT"));
    auto* lin = new QVBoxLayout(TsInsert);
    BitBtn22 = Botao(QStringLiteral("BitBtn22"), QStringLiteral("&Salvar"), TsInsert);
    Memo1 = new QPlainTextEdit(TsInsert);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* bi = new QHBoxLayout;
    bi->addWidget(BitBtn22);
    bi->addWidget(Rotulo(QStringLiteral("Te&xtos INSERT"), Memo1, TsInsert));
    bi->addStretch();
    lin->addLayout(bi);
    lin->addWidget(Memo1, 1);

    TsCriaSql = new QWidget;
    PageControl1->addTab(TsCriaSql, QStringLiteral("Texto Cria Por SQL"));
    auto* lc = new QVBoxLayout(TsCriaSql);
    Memo2 = new QPlainTextEdit(TsCriaSql);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setLineWrapMode(QPlainTextEdit::NoWrap);
    lc->addWidget(Rotulo(QStringLiteral("Texto CREATE &TABLE"), Memo2, TsCriaSql));
    lc->addWidget(Memo2, 1);

    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(BitBtn6, &QPushButton::clicked, this, [this] { BitBtn6Click(); });
    connect(BbAbrirConfPadrao, &QPushButton::clicked, this, [this] { BbAbrirConfPadraoClick(); });
    connect(BbAbrirConfDefin, &QPushButton::clicked, this, [this] { BbAbrirConfDefinClick(); });
    connect(BbConfirmar, &QPushButton::clicked, this, [this] { BbConfirmarClick(); });
    // The double click's item is not passed on: the handler asks the list for its current item.
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { ListBox1DblClick(); });
    connect(BtExportaSql, &QPushButton::clicked, this, [this] { BtExportaSqlClick(); });
    // The button on the field page runs the same export as the one on the tables page, so it too
    // writes all the listed tables.
    connect(BtExportaSql2, &QPushButton::clicked, this, [this] { BtExportaSqlClick(); });
    // The cancel buttons end the dialog without touching confirmado_, and Execute then returns
    // false.
    for (QPushButton* b : {BbCancelaPadrao, BbCancelaDefin, BbCancelar}) connect(b, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(BitBtn16, &QPushButton::clicked, this, [this] { BitBtn16Click(); });
    connect(BitBtn18, &QPushButton::clicked, this, [this] { BitBtn18Click(); });
    connect(BitBtn17, &QPushButton::clicked, this, [this] { BitBtn17Click(); });
    connect(BitBtn21, &QPushButton::clicked, this, [this] { BitBtn21Click(); });
    connect(BitBtn20, &QPushButton::clicked, this, [this] { BitBtn20Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn10, &QPushButton::clicked, this, [this] { BitBtn10Click(); });
    connect(BitBtn22, &QPushButton::clicked, this, [this] { BitBtn22Click(); });
    connect(BitBtn23, &QPushButton::clicked, this, [this] { BitBtn23Click(); });
    connect(BitBtn24, &QPushButton::clicked, this, [this] { BitBtn24Click(); });

    OpenDialog1.Filter = QStringLiteral("Bancos de Dados Access (*.mdb);;Todos os Arquivos (*.*)");
    OpenDialog1.Title = QStringLiteral("Abrir Banco de Dados Interbase");
    SaveDialog1.Title = QStringLiteral("Salvar");
    // Grid and index list get their headings now, so the details page has them even before a table
    // is chosen.
    IniciaGradeEstrutura();
    IniciaListaIndices();
    // The pages whose texts are saved to a file ask before they are dropped.
    registros::PoeNaPergunta(this);
    // The show is a replaceable function object. The default one sets the maximised state first,
    // then exec runs the modal loop on the window already shown.
    MostraModal = [this] {
        showMaximized();
        return exec();
    };
}

// Closing happens here, while the two tables and the connection are still whole members, and in
// the order FechaConexao keeps.
TFrDlgMsaccess::~TFrDlgMsaccess() { FechaConexao(); }

// --------------------------------------------------------------- entry

bool TFrDlgMsaccess::Execute(const QString& arquivo) {
    if (arquivo.isEmpty())
        Edit1->setText(IniArquivos ? IniArquivos->ReadString(kSecao, kChave, QStringLiteral("C:\\"))
                                   : QStringLiteral("C:\\"));
    else
        Edit1->setText(arquivo);
    PageControl1->setCurrentWidget(TsBancoDados);
    // The parameter grid is rebuilt from the three edit fields at each run, so values typed into
    // it in an earlier run are gone.
    PreparaListaParametros();
    // The same window can be run again, and a confirmation left from the previous run would
    // otherwise count for this one.
    confirmado_ = false;
    setResult(QDialog::Rejected);
    MostraModal();
    // The names are copied out of the list, so NomeTabela and Tabela do not depend on its
    // selection later. After a cancelled run escolhidas_ keeps the names of the last confirmed
    // one.
    if (confirmado_) {
        escolhidas_.clear();
        for (int i = 0; i < ListBox1->count(); ++i)
            if (ListBox1->item(i)->isSelected()) escolhidas_ << ListBox1->item(i)->text();
    }
    // The path is remembered after a cancelled run too. It is the one in Edit1, even if "Data
    // Source" was changed in the parameter grid.
    if (IniArquivos) IniArquivos->WriteString(kSecao, kChave, Edit1->text());
    return confirmado_;
}

msaccess::Tabela* TFrDlgMsaccess::Tabela(int i) {
    // Called for its exceptions alone: a closed connection or a bad index is refused before the
    // current table is closed.
    NomeTabela(i);  // the same checks
    dataset.Close();
    dataset.setTableName(escolhidas_.at(i));
    dataset.Open();
    // The pointer is to the window's own table, so the caller must not delete it, and the next
    // call with another index switches that same object to another table.
    return &dataset;
}

QString TFrDlgMsaccess::NomeTabela(int i) const {
    if (!db.Aberto()) throw msaccess::Erro(QStringLiteral("FrDlgMsaccess: banco de dados interbase desconectado"));
    // Indexes count from 0: with three chosen tables 0, 1 and 2 are valid, and 3 or -1 raises the
    // error.
    if (i < 0 || i >= escolhidas_.size())
        throw msaccess::Erro(QStringLiteral("FrDlgMsaccess: indicador da tabela fora dos limites"));
    return escolhidas_.at(i);
}

void TFrDlgMsaccess::keyPressEvent(QKeyEvent* event) {
    // Esc counts as a cancel and is consumed here, so the base class does not see it.
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

// ------------------------------------------------------ connection text

QStringList TFrDlgMsaccess::ParametrosPreEstabelecidos() const {
    // An empty user field stands for Admin, and an empty password for the two-quote value that the
    // masking leaves readable.
    const QString usuario = EdUsuario->text().isEmpty() ? QStringLiteral("Admin") : EdUsuario->text();
    const QString senha = EdSenha->text().isEmpty() ? kVazio : EdSenha->text();
    // Each line has the form name=value, which PreparaListaParametros cuts at the first equals
    // sign. Of all these, Abre reads "Data Source" alone; the others appear in the grid and in the
    // question.
    return {QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0"),
            QStringLiteral("User ID=") + usuario,
            QStringLiteral("Data Source=") + Edit1->text(),
            QStringLiteral("Mode=Share Deny None"),
            QStringLiteral("Extended Properties=") + kVazio,
            QStringLiteral("Jet OLEDB:System database=") + kVazio,
            QStringLiteral("Jet OLEDB:Registry Path=") + kVazio,
            kSenha + QLatin1Char('=') + senha,
            QStringLiteral("Jet OLEDB:Engine Type=5"),
            QStringLiteral("Jet OLEDB:Database Locking Mode=1"),
            QStringLiteral("Jet OLEDB:Global Partial Bulk Ops=2"),
            QStringLiteral("Jet OLEDB:Global Bulk Transactions=1"),
            QStringLiteral("Jet OLEDB:New Database Password=") + kVazio,
            QStringLiteral("Jet OLEDB:Create System Database=False"),
            QStringLiteral("Jet OLEDB:Encrypt Database=False"),
            QStringLiteral("Jet OLEDB:Don't Copy Locale on Compact=False"),
            QStringLiteral("Jet OLEDB:Compact Without Replica Repair=False"),
            QStringLiteral("Jet OLEDB:SFP=False")};
}

void TFrDlgMsaccess::PreparaListaParametros() {
    // The list is filled anew, which drops any value edited by hand.
    AdoValores->setRowCount(0);
    for (const QString& linha : ParametrosPreEstabelecidos()) {
        // The cut is at the first equals sign, so a path that holds one stays whole: "Data
        // Source=C:\a=b.mdb" gives the value C:\a=b.mdb.
        const int igual = linha.indexOf(QLatin1Char('='));
        const int r = AdoValores->rowCount();
        AdoValores->insertRow(r);
        auto* nome = new QTableWidgetItem(text::TextoParaJanela(linha.left(igual)));
        // The names must stay as they are: the delegate finds the password row by its name, and
        // Abre finds the file by "Data Source". Just the value column can be edited.
        nome->setFlags(nome->flags() & ~Qt::ItemIsEditable);
        AdoValores->setItem(r, 0, nome);
        AdoValores->setItem(r, 1, new QTableWidgetItem(text::TextoParaJanela(linha.mid(igual + 1))));
    }
}

// The reverse of PreparaListaParametros: joins the two cells of each row again, with the real
// password, since the mask exists in the painting alone.
QStringList TFrDlgMsaccess::LinhasParametros() const {
    QStringList r;
    for (int i = 0; i < AdoValores->rowCount(); ++i)
        r << Celula(AdoValores, i, 0) + QLatin1Char('=') + Celula(AdoValores, i, 1);
    return r;
}

QString TFrDlgMsaccess::TextoConexao(const QStringList& linhas) { return linhas.join(QLatin1Char(';')); }

// Prepares the connection text for display. It is split at the separator TextoConexao joined it
// with, the value of the password pair is masked, and the pairs are joined again in the same
// order.
QString TFrDlgMsaccess::TextoMascarado(const QString& texto) {
    QStringList pares = texto.split(QLatin1Char(';'));
    for (QString& par : pares) {
        const int igual = par.indexOf(QLatin1Char('='));
        // A piece without an equals sign is kept as it is. For the password, the name and the sign
        // stay and the part after them goes through Mascara.
        if (igual >= 0 && par.left(igual) == kSenha) par = par.left(igual + 1) + Mascara(par.mid(igual + 1));
    }
    return pares.join(QLatin1Char(';'));
}

void TFrDlgMsaccess::BitBtn3Click() {
    // The program's folder is just the first suggestion: a folder already set in the dialog is
    // left alone.
    if (OpenDialog1.InitialDir.isEmpty()) OpenDialog1.InitialDir = Rotinasgerais::DiretorioAplicacao();
    if (OpenDialog1.Execute()) Edit1->setText(OpenDialog1.FileName);
}

void TFrDlgMsaccess::BitBtn6Click() { PreparaListaParametros(); }

// Takes the three edit fields directly; what stands in the parameter grid plays no part, unlike in
// BbAbrirConfDefinClick.
void TFrDlgMsaccess::BbAbrirConfPadraoClick() { Abre(TextoConexao(ParametrosPreEstabelecidos())); }

void TFrDlgMsaccess::BbAbrirConfDefinClick() { Abre(TextoConexao(LinhasParametros())); }

// The tables read through db, so they are closed before it. Abre and the destructor call this
// without asking whether anything is open.
void TFrDlgMsaccess::FechaConexao() {
    dataset.Close();
    tbexporta.Close();
    db.Fecha();
}

void TFrDlgMsaccess::Abre(const QString& texto) {
    // The old connection goes before the question is asked, so answering no also leaves the window
    // without an open database.
    FechaConexao();
    // The file comes from "Data Source"; the user, the password and the
    // other parameters are shown but the reader needs none of them.
    if (!Rotinasgerais::Pergunta(TextoMascarado(texto))) return;
    // Names are gathered apart from the list box, which is refilled once both the opening and the
    // listing have succeeded.
    QStringList tabelas;
    try {
        db.Abre(msaccess::ParametroConexao(texto, QStringLiteral("Data Source")));
        tabelas = db.Tabelas();
    } catch (const msaccess::Erro& e) {
        // The listing can fail after the opening succeeded; closing again keeps a half-prepared
        // connection from staying open.
        FechaConexao();
        return ui::ShowMessage(e.message());
    }
    ListBox1->clear();
    ListBox1->addItems(text::ItensParaJanela(tabelas));
    PageControl1->setCurrentWidget(TsTabelas);
}

void TFrDlgMsaccess::BbConfirmarClick() {
    if (ListBox1->selectedItems().isEmpty())
        return ui::ShowMessage(QStringLiteral(
            "Nenhuma tabela foi selecionada. Clique em [Cancela] ou selecione uma ou mais tabelas"));
    // Execute decides by this flag and ignores what MostraModal returns, so accept alone would not
    // count as a confirmation.
    confirmado_ = true;
    accept();
}

// ------------------------------------------------------------- details

void TFrDlgMsaccess::ListBox1DblClick() {
    // With several tables marked, the details are still those of one table, the current item.
    QListWidgetItem* atual = ListBox1->currentItem();
    if (!atual) return ui::ShowMessage(QStringLiteral("nenhuma linha selecionada"));
    try {
        // The table is closed before its name changes and opened after, the same order as in
        // Tabela.
        dataset.Close();
        dataset.setTableName(atual->text());
        dataset.Open();
        // Structure and indexes are read inside the try, so a failure in either is shown and the
        // window stays on the tables page.
        MostraEstrutura();
        MostraIndices();
    } catch (const std::exception& e) {
        return ui::ShowMessage(QString::fromUtf8(e.what()));
    }
    PageControl1->setCurrentWidget(TsDetalhes);
}

void TFrDlgMsaccess::IniciaGradeEstrutura() {
    // Clearing empties the cells but keeps the grid's size; setting one row afterwards is what
    // removes the rows of the previous table.
    StringGrid1->clear();
    StringGrid1->setColumnCount(5);
    StringGrid1->setRowCount(1);
    const QStringList titulos{QStringLiteral("Ordem"), QStringLiteral("Nome"), QStringLiteral("Tipo"),
                              QStringLiteral("Tamanho"), QStringLiteral("Decimais")};
    for (int c = 0; c < 5; ++c) StringGrid1->setItem(0, c, new QTableWidgetItem(text::TextoParaJanela(titulos[c])));
    StringGrid1->setColumnWidth(1, 300);
}

void TFrDlgMsaccess::MostraEstrutura() {
    // Starts again from the heading row, so the fields of two tables do not mix.
    IniciaGradeEstrutura();
    dataset.RefreshDefinitions();
    const auto& defs = dataset.FieldDefinitions();
    for (size_t i = 0; i < defs.size(); ++i) {
        const desktop::DefCampo& d = defs[i];
        // Asked before the row is added: if it raises, the grid ends with the last complete row
        // and no half-filled one.
        const QString tipo = StringTipoCampo(d.DataType);  // raises for a kind it does not name
        const int r = StringGrid1->rowCount();
        StringGrid1->setRowCount(r + 1);
        // Field numbers shown to the user start at 1, while the index list numbers its entries
        // from 0.
        StringGrid1->setItem(r, 0, new QTableWidgetItem(QString::number(i + 1)));
        StringGrid1->setItem(r, 1, new QTableWidgetItem(text::TextoParaJanela(d.Name)));
        StringGrid1->setItem(r, 2, new QTableWidgetItem(text::TextoParaJanela(tipo)));
        StringGrid1->setItem(r, 3, new QTableWidgetItem(QString::number(d.Size)));
        StringGrid1->setItem(r, 4, new QTableWidgetItem(QString()));
    }
    // The first row and the first column stand as fixed ones.
    const QBrush fixa = palette().button();
    // The items can be used without a null check because the heading fills all five cells of row 0
    // and each field row fills its column 0.
    for (int c = 0; c < StringGrid1->columnCount(); ++c) StringGrid1->item(0, c)->setBackground(fixa);
    for (int r = 1; r < StringGrid1->rowCount(); ++r) StringGrid1->item(r, 0)->setBackground(fixa);
}

void TFrDlgMsaccess::IniciaListaIndices() {
    LBoxIndices->clear();
    // The first line is a heading, so the entries of the first index start at row 1 of the list.
    LBoxIndices->addItem(QStringLiteral("<<<< Indices do arquivo >>>>"));
}

void TFrDlgMsaccess::MostraIndices() {
    IniciaListaIndices();
    dataset.RefreshDefinitions();
    const auto& indices = dataset.IndexDefinitions();
    for (size_t i = 0; i < indices.size(); ++i) {
        const desktop::DefIndice& x = indices[i];
        // Each index is written as eight lines: its number, five descriptions, a dashed line and a
        // blank one.
        LBoxIndices->addItems(
            text::ItensParaJanela({QStringLiteral("indice ") + QString::number(i), QStringLiteral("Nome: ") + x.Name,
                                   QStringLiteral("Campos: ") + x.Fields,
                                   QStringLiteral("Opções: ") + Rotinasgerais::TextoOpcoesIndice(unsigned(x.Options)),
                                   QStringLiteral("Expressão: ") + x.Expression, QStringLiteral("Origem: ") + x.Source,
                                   QString(23, QLatin1Char('-')), QStringLiteral(" ")}));
    }
}

// ---------------------------------------------------------- field choice

QStringList TFrDlgMsaccess::CamposDisponiveis() const { return Linhas(ListBox2); }
QStringList TFrDlgMsaccess::CamposEscolhidos() const { return Linhas(ListBox3); }

QStringList TFrDlgMsaccess::LinhasMapa() const {
    QStringList r;
    // Gives "origin=destination" per row, with nothing after the sign when no destination was
    // typed. BitBtn23Click saves these lines, and BitBtn24Click cuts them apart again.
    for (int i = 0; i < campos->rowCount(); ++i) r << Celula(campos, i, 0) + QLatin1Char('=') + Celula(campos, i, 1);
    return r;
}

QStringList TFrDlgMsaccess::LinhasInsert() const { return LinhasMemo(Memo1); }
QStringList TFrDlgMsaccess::LinhasCriaSql() const { return LinhasMemo(Memo2); }

void TFrDlgMsaccess::Button2Click() {
    ListBox2->clear();
    // With no table open the list just stays empty. The chosen fields in ListBox3 are not touched,
    // so names from an earlier table can still stand there.
    if (dataset.Active()) ListBox2->addItems(text::ItensParaJanela(dataset.FieldNames()));
}

void TFrDlgMsaccess::BitBtn16Click() {
    // Replaces the chosen fields with a copy of all the available ones. The left list keeps its
    // entries, whereas BitBtn18Click moves a single field across.
    ListBox3->clear();
    ListBox3->addItems(text::ItensParaJanela(Linhas(ListBox2)));
}

void TFrDlgMsaccess::BitBtn18Click() {
    QListWidgetItem* item = ListBox2->currentItem();
    // A list can have a current item that is not selected, so both are asked for.
    if (!item || !item->isSelected()) return ui::ShowMessage(QStringLiteral("antes, selecione um dos ítems à esquerda"));
    // A field already chosen is not added twice, and it then stays in the left list as well.
    if (Contem(ListBox3, item->text())) return;
    ListBox3->addItem(text::TextoParaJanela(item->text()));
    // takeItem hands the item over to the caller, so it has to be deleted here. This must come
    // last, because the lines above still read its text.
    delete ListBox2->takeItem(ListBox2->row(item));
}

void TFrDlgMsaccess::BitBtn17Click() {
    // Fields return to the end of the left list and not to their old places. Those still standing
    // there, as after BitBtn16Click, are skipped so that they do not appear twice.
    for (const QString& nome : Linhas(ListBox3))
        if (!Contem(ListBox2, nome)) ListBox2->addItem(text::TextoParaJanela(nome));
    ListBox3->clear();
}

void TFrDlgMsaccess::BitBtn21Click() {
    const int r = ListBox3->currentRow();
    if (r < 0) return ui::ShowMessage(QStringLiteral("antes, selecione uma linha na lista abaixo"));
    if (r == 0) return;
    // The item is taken out before it is inserted. With A, B, C and row 2, C is taken and put at
    // 1, giving A, C, B.
    ListBox3->insertItem(r - 1, ListBox3->takeItem(r));
    // The current row follows the moved field, so repeated clicks carry the same one further up.
    ListBox3->setCurrentRow(r - 1);
}

void TFrDlgMsaccess::BitBtn20Click() {
    const int r = ListBox3->currentRow();
    if (r < 0) return ui::ShowMessage(QStringLiteral("antes, selecione uma linha na lista abaixo"));
    // The last row cannot go lower; without this test the insert position would lie past the end
    // of the shortened list.
    if (r + 1 >= ListBox3->count()) return;
    // Removing the item moves the next one up, so r + 1 lands just after it: with A, B, C and row
    // 0 the result is B, A, C.
    ListBox3->insertItem(r + 1, ListBox3->takeItem(r));
    ListBox3->setCurrentRow(r + 1);
}

// Adds one row at the end of the map without looking for an equal one. The choice of fields and
// the restoring of a saved file both go through here.
void TFrDlgMsaccess::AcrescentaMapa(const QString& origem, const QString& destino) {
    const int r = campos->rowCount();
    campos->insertRow(r);
    campos->setItem(r, 0, new QTableWidgetItem(text::TextoParaJanela(origem)));
    campos->setItem(r, 1, new QTableWidgetItem(text::TextoParaJanela(destino)));
}

void TFrDlgMsaccess::BitBtn1Click() {
    // The rows are added to those already in the map, so a second click lists the same fields
    // again. The empty destination makes BitBtn10Click use the origin's name.
    for (const QString& nome : Linhas(ListBox3)) AcrescentaMapa(nome, QString());
    PageControl4->setCurrentWidget(TsMapa);
}

// ---------------------------------------------------------- INSERT texts

void TFrDlgMsaccess::BitBtn10Click() {
    const QString destino = Edit2->text();
    if (destino.isEmpty()) return ui::ShowMessage(QStringLiteral("indique o nome da tabela Destino"));
    Memo1->clear();
    QStringList colunas, origens;
    for (int i = 0; i < campos->rowCount(); ++i) {
        const QString origem = Celula(campos, i, 0), dest = Celula(campos, i, 1);
        // Origins and columns grow together, one each per map row, so the value at a position
        // belongs to the column at the same position.
        origens << origem;
        // For origin Nome and destination CLIENTE the column is CLIENTE with the box checked and
        // Nome with it unchecked; an empty destination gives Nome either way.
        colunas << (CheckBox1->isChecked() && !dest.isEmpty() ? dest : origem);
    }
    // The beginning is the same for every record and is built once, for example "INSERT INTO T (
    // A, B ) VALUES ( ".
    const QString inicio =
        QStringLiteral("INSERT INTO ") + destino + QStringLiteral(" ( ") + colunas.join(QStringLiteral(", ")) +
        QStringLiteral(" ) VALUES ( ");
    QStringList linhas;
    try {
        // Thrown inside the try so that a missing table is told in the same way as a read error.
        if (!dataset.Active()) throw msaccess::Erro(QStringLiteral("nenhuma tabela aberta"));
        // Walks the same dataset the user browses, one output line per record, and leaves it at
        // its end. An empty table gives no lines.
        for (dataset.First(); !dataset.Eof(); dataset.Next()) {
            QStringList valores;
            for (const QString& origem : origens) valores << LiteralSql(dataset.FieldValue(origem));
            linhas << inicio + valores.join(QStringLiteral(", ")) + QStringLiteral(" );");
        }
    } catch (const std::exception& e) {
        // The lines finished before the failure are still shown, followed by the reason.
        ui::PoeTextoEditavel(Memo1, linhas.join(QLatin1Char('\n')));
        return ui::ShowMessage(QString::fromUtf8(e.what()));
    }
    ui::PoeTextoEditavel(Memo1, linhas.join(QLatin1Char('\n')));
}

void TFrDlgMsaccess::BitBtn22Click() {
    // The lines to save are read back from the memo, so a memo that does not hold the whole text
    // is refused before a file is asked for.
    if (!ui::TextoInteiro(Memo1)) {
        ui::ShowMessage(ui::RecusaTextoCortado(QStringLiteral("gravado")));
        return;
    }
    // SaveDialog1 also serves BitBtn23Click, so its filter and folder are kept and put back
    // straight after the dialog, before the early return on a cancel.
    const QString filtro = SaveDialog1.Filter, pasta = SaveDialog1.InitialDir;
    SaveDialog1.Filter = kFiltroTextos;
    SaveDialog1.InitialDir = Rotinasgerais::DiretorioAplicacao();
    SaveDialog1.FileName = QStringLiteral("script_passa.TXT");
    const bool escolheu = SaveDialog1.Execute();
    SaveDialog1.Filter = filtro;
    SaveDialog1.InitialDir = pasta;
    if (!escolheu) return;
    // The button is marked through MarcaPreenchido just when the writing succeeded; after an error
    // the message alone appears.
    if (const QString erro = GravaLinhas(SaveDialog1.FileName, LinhasInsert()); !erro.isEmpty())
        ui::ShowMessage(erro);
    else registros::MarcaPreenchido(BitBtn22);
}

// ----------------------------------------------------- the working file

void TFrDlgMsaccess::BitBtn23Click() {
    const QString filtro = SaveDialog1.Filter, pasta = SaveDialog1.InitialDir;
    SaveDialog1.Filter = kFiltroTextos;
    SaveDialog1.InitialDir = Rotinasgerais::DiretorioAplicacao();
    SaveDialog1.FileName = QStringLiteral("elabora_passa.TXT");
    const bool escolheu = SaveDialog1.Execute();
    SaveDialog1.Filter = filtro;
    SaveDialog1.InitialDir = pasta;
    if (!escolheu) return;
    QStringList linhas;
    // Each line starts with a two-character mark that tells BitBtn24Click where it belongs:
    // "02Codigo" is an available field, "03Nome" a chosen one and "08Nome=CLIENTE" a map row. The
    // destination table and the check box are not saved.
    for (const QString& l : CamposDisponiveis()) linhas << QStringLiteral("02") + l;
    for (const QString& l : CamposEscolhidos()) linhas << QStringLiteral("03") + l;
    for (const QString& l : LinhasMapa()) linhas << QStringLiteral("08") + l;
    if (const QString erro = GravaLinhas(SaveDialog1.FileName, linhas); !erro.isEmpty())
        ui::ShowMessage(erro);
    else registros::MarcaPreenchido(BitBtn23);
}

void TFrDlgMsaccess::BitBtn24Click() {
    // Here the file name is put back too, because BitBtn3Click uses this same dialog to choose the
    // database.
    const QString filtro = OpenDialog1.Filter, pasta = OpenDialog1.InitialDir, nome = OpenDialog1.FileName;
    OpenDialog1.Filter = kFiltroTextos;
    OpenDialog1.InitialDir = Rotinasgerais::DiretorioAplicacao();
    OpenDialog1.FileName = QStringLiteral("elabora_passa.TXT");
    const bool escolheu = OpenDialog1.Execute();
    // The chosen name has to be copied before the dialog gets its old one back.
    const QString arquivo = OpenDialog1.FileName;
    OpenDialog1.Filter = filtro;
    OpenDialog1.InitialDir = pasta;
    OpenDialog1.FileName = nome;
    if (!escolheu) return;
    text::LeitorLinhas leitor(arquivo);
    if (!leitor.Aberto()) return ui::ShowMessage(QStringLiteral("erro criando arquivo ") + arquivo);
    // Whole lines, however long and however ended.
    QByteArray bytes;
    while (leitor.Proxima(bytes)) {
        // A line holding a NUL is no entry of the list, as an unmarked one.
        if (leitor.LinhaTemNul()) continue;
        // Trailing blanks are dropped after decoding, so a field name that ends in a space comes
        // back without it.
        QString linha = text::Cp1252::decode(bytes);
        while (linha.endsWith(QLatin1Char(' '))) linha.chop(1);
        // "08Nome=CLIENTE" splits into the mark 08 and the rest Nome=CLIENTE. A line with any
        // other mark matches no branch and is passed over.
        const QString marca = linha.left(2), resto = linha.mid(2);
        if (marca == QLatin1String("02")) {
            // Entries are added to what the lists and the map already hold; nothing is cleared
            // before the reading.
            ListBox2->addItem(text::TextoParaJanela(resto));
        } else if (marca == QLatin1String("03")) {
            ListBox3->addItem(text::TextoParaJanela(resto));
        } else if (marca == QLatin1String("08")) {
            // Cut at the first equals sign, so a later one stays in the destination. Without a
            // sign the whole rest is the origin and the destination is empty.
            const int igual = resto.indexOf(QLatin1Char('='));
            if (igual < 0) AcrescentaMapa(resto, QString());
            else AcrescentaMapa(resto.left(igual), resto.mid(igual + 1));
        }
    }
    // What the reading found: the lines left out for a NUL, a last line
    // without its end, a file written in UTF-8 (read in its characters).
    if (const QString aviso = leitor.Relatorio().Aviso(); !aviso.isEmpty())
        ui::ShowMessage(QStringLiteral("arquivo ") + arquivo + QStringLiteral(":\n") + aviso);
}

// ------------------------------------------------------ CREATE TABLE text

void TFrDlgMsaccess::BtExportaSqlClick() {
    Memo2->clear();
    QStringList linhas;
    try {
        // Goes through the whole list and not just the marked tables.
        for (int i = 0; i < ListBox1->count(); ++i) {
            tbexporta.Close();
            tbexporta.setTableName(ListBox1->item(i)->text());
            // Asks for the column definitions alone; tbexporta is not opened here, so no records
            // are walked.
            tbexporta.RefreshDefinitions();
            const auto& defs = tbexporta.FieldDefinitions();
            // The empty text puts a blank line before each statement, the first one included.
            linhas << QString() << QStringLiteral("CREATE TABLE ") + NomeSql(tbexporta.TableName()) + QStringLiteral(" ( ");
            for (size_t k = 0; k < defs.size(); ++k) {
                QString l = NomeSql(defs[k].Name) + QLatin1Char(' ') + PalavraTipoAccess(defs[k].DataType);
                // A size of 0 means the type takes none: a text field gives "Nome TEXT (50)", a
                // field without a size just "Codigo LONG".
                if (defs[k].Size != 0) l += QStringLiteral(" (") + QString::number(defs[k].Size) + QLatin1Char(')');
                // Every column but the last ends in a comma, since the closing parenthesis follows
                // on its own line.
                if (k + 1 < defs.size()) l += QLatin1Char(',');
                linhas << l;
            }
            linhas << QStringLiteral(" );");
        }
    } catch (const std::exception& e) {
        // What was written before the failure stays in the memo, possibly ending in an unfinished
        // statement, and the window does not change to its page.
        ui::PoeTextoEditavel(Memo2, linhas.join(QLatin1Char('\n')));
        return ui::ShowMessage(QString::fromUtf8(e.what()));
    }
    ui::PoeTextoEditavel(Memo2, linhas.join(QLatin1Char('\n')));
    PageControl1->setCurrentWidget(TsCriaSql);
}

}  // namespace pranchelo
