// The fiscal-actions window's frame, the boxes of its panels as data, the
// register of actions with its panel and the data page of one action.
//
// A panel's typed boxes are checked before anything is written: a refusal
// names the box, writes nothing and leaves the panel open with what was
// typed. A save that fails in the database is raised under the handler's
// name and leaves the panel open as well.

#include "inspections/TFrAcoesFiscais.h"
#include "common/CadastroPagina.h"
#include "inspections/TFrAcoesFiscaisControles.h"

#include "common/RotuloCaminho.h"
#include "common/JanelaSobDemanda.h"
#include "common/ProtegeJanela.h"
#include "common/Rotinasgerais.h"
#include "queries/TFrConsultaApl.h"
#include "common/QueryPool.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/Query.h"
#include "records/TInfCadContrib.h"
#include "records/TInfNovoCadContrib.h"
#include "registers/TFrCadastrosApl2.h"
#include "ui/CaixaEditavel.h"
#include "ui/DBGrid.h"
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
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStatusBar>
#include <QTime>
#include <QVBoxLayout>

#include <limits>

// The destructor sets this back to null when it still points at the window being destroyed, so a
// later reader finds null and not a dangling address.
TFrAcoesFiscais* FrAcoesFiscais = nullptr;

using janela::Protege;
using Rotinasgerais::Erro;

using namespace acoesfiscais::controles;

namespace acoesfiscais {

// Entry 0 must stay the key: Confere and MontaGravacao start at 1, and an UPDATE or DELETE names
// CODIGO in its WHERE. The order also fixes the place on the panel and the index in EditsAcao, so
// inserting an entry moves both together. Each entry gives object name, column, label, editable,
// memo, kind of literal and greatest length, where 0 means no length check.
const QList<Caixa>& CaixasAcao() {
    static const QList<Caixa> caixas = {
        {"Edit1", "CODIGO", "CÓDIGO:", false, false, Literal::Chave, 0},
        {"Edit2", "CODCONTRIB", "CÓDIGO CONTRIBUINTE:", true, false, Literal::Contribuinte, 0},
        {"Edit3", "DESCRICAO", " DESCRIÇÃO ", true, true, Literal::TextoObrigatorio, 20000},
        {"Edit4", "OBSERVACOES", " OBSERVAÇÕES ", true, true, Literal::Texto, 10000},
        {"Edit67", "SITUACAO_DTE", "SITUAÇÃO DO DTE:", true, false, Literal::SituacaoDte, 1},
        {"Edit5", "CONTROLE", "CONTROLE:", false, false, Literal::Inteiro, 0},
    };
    return caixas;
}

// Read-only boxes such as DATA_CAD and HORA_CAD take part in a save like the others: their shown
// text goes through LiteralDaCaixa and is written back by an UPDATE. On an INSERT the valorInsert
// argument of MontaGravacao can supply a value in place of the box.
const QList<Caixa>& CaixasIntimacao() {
    static const QList<Caixa> caixas = {
        {"Edit6", "CODIGO", "CÓDIGO:", false, false, Literal::Chave, 0},
        {"Edit7", "COD_ACAOFISCAL", "CÓDIGO AÇÃO FISCAL:", false, false, Literal::Inteiro, 0},
        {"Edit8", "PERIODO", "PERÍODO:", true, false, Literal::Texto, 100},
        {"Edit9", "PRAZO_QUANT", "PRAZO - QUANTIDADE", true, false, Literal::Texto, 100},
        {"Edit10", "PRAZO_UNIDADE", "PRAZO - UNIDADE", true, false, Literal::Texto, 100},
        {"Edit11", "DESCRICAO", "DESCRIÇÃO:", true, false, Literal::TextoObrigatorio, 20000},
        {"Edit12", "COD_PREPOSTO1", "PREPOSTO 1:", true, false, Literal::InteiroObrigatorio, 0},
        {"Edit13", "COD_PREPOSTO2", "PREPOSTO 2:", true, false, Literal::Inteiro, 0},
        {"Edit14", "COD_PREPOSTO3", "PREPOSTO 3:", true, false, Literal::Inteiro, 0},
        {"Edit15", "DATA_CAD", "DATA:", false, false, Literal::Data, 0},
        {"Edit16", "HORA_CAD", "HORA:", false, false, Literal::Hora, 0},
        {"Edit17", "CONTROLE", "CONTROLE:", false, false, Literal::Inteiro, 0},
    };
    return caixas;
}

// COD_DOCTO is the one kind of box here that needs the database to be checked, since its number
// must be found by ObtemIntimaDocLivItem. COMPLEMENTO may be blank but not longer than 500
// characters.
const QList<Caixa>& CaixasItem() {
    static const QList<Caixa> caixas = {
        {"Edit18", "CODIGO", "CÓDIGO:", false, false, Literal::Chave, 0},
        {"Edit19", "COD_INTIMA", "CÓDIGO DA INTIMAÇÃO:", false, false, Literal::Inteiro, 0},
        {"Edit20", "COD_DOCTO", "CODIGO DOCTO:", true, false, Literal::Documento, 0},
        {"Edit21", "COMPLEMENTO", "COMPLEMENTO:", true, false, Literal::Texto, 500},
        {"Edit22", "CONTROLE", "CONTROLE:", false, false, Literal::Inteiro, 0},
    };
    return caixas;
}

// The numbers in the object names carry no order: Edit66 stands between Edit28 and Edit29, and its
// position in the list is what places it on the panel and in the statement.
const QList<Caixa>& CaixasAiNf() {
    static const QList<Caixa> caixas = {
        {"Edit23", "CODIGO", "CÓDIGO:", false, false, Literal::Chave, 0},
        {"Edit24", "COD_ACAOFISCAL", "CÓDIGO AÇÃO FISCAL", false, false, Literal::Inteiro, 0},
        {"Edit25", "GR_ACAOFISCAL", "GRUPO AÇÃO FISCAL", true, false, Literal::Inteiro, 0},
        {"Edit26", "DATA_LAVRATURA", "DATA LAVRATURA", true, false, Literal::DataObrigatoria, 0},
        {"Edit27", "TIPO", "TIPO", true, false, Literal::TipoAiNf, 1},
        {"Edit28", "NUMERO", "NUMERO:", true, false, Literal::TextoObrigatorio, 50},
        {"Edit66", "TOT_PRINCIPAL", "CRÉDITO RECLAMADO:", true, false, Literal::Valor, 0},
        {"Edit29", "CONTROLE", "CONTROLE", false, false, Literal::Inteiro, 0},
    };
    return caixas;
}

// VALOR_DEBITO must be filled while NOVOVALOR_DEBITO may stay blank and is then written as NULL.
// Apart from that the two go through the same check.
const QList<Caixa>& CaixasItemAiNf() {
    static const QList<Caixa> caixas = {
        {"Edit30", "CODIGO", "CÓDIGO:", false, false, Literal::Chave, 0},
        {"Edit31", "COD_AI_NF", "CÓDIGO AI/NF:", false, false, Literal::Inteiro, 0},
        {"Edit32", "ORDEM", "ORDEM:", true, false, Literal::InteiroObrigatorio, 0},
        {"Edit33", "CODIGO_NA_SEFAZ", "CODIGO NA SEFAZ:", true, false, Literal::Texto, 20},
        {"Edit34", "TEXTO", "TEXTO:", true, true, Literal::TextoObrigatorio, 5000},
        {"Edit35", "VALOR_DEBITO", "VALOR DO DÉBITO:", true, false, Literal::ValorObrigatorio, 0},
        {"Edit64", "NOVOVALOR_DEBITO", "NOVO VALOR DO DÉBITO:", true, false, Literal::Valor, 0},
        {"Edit36", "CONTROLE", "CONTROLE", false, false, Literal::Inteiro, 0},
    };
    return caixas;
}

// Turns a label into the name used in refusals. " DESCRIÇÃO " becomes "DESCRIÇÃO" and "ORDEM:"
// becomes "ORDEM"; the second trim removes a blank that stood before the colon.
QString NomeCaixa(const Caixa& caixa) {
    QString nome = QString::fromUtf8(caixa.rotulo).trimmed();
    if (nome.endsWith(QLatin1Char(':'))) nome.chop(1);
    return nome.trimmed();
}

namespace {

// Never returns, and is marked so, which lets the callers go straight on after a failed test
// without a return of their own. Typing abc in the ORDEM box gives: ORDEM: 'abc' não é um número
// inteiro.
[[noreturn]] void Recusa(const Caixa& caixa, const QString& texto, const QString& motivo) {
    throw Erro(NomeCaixa(caixa) + QStringLiteral(": '") + texto + QStringLiteral("' ") + motivo);
}

// The pattern lets through at most ten digits, so the 64-bit conversion cannot overflow, and the
// second test narrows the result to a 32-bit integer. "3000000000" passes the pattern but is
// refused because it is above 2147483647. The number is printed again from its value, so " 0012 "
// is written as 12.
QString Inteiro(const Caixa& caixa, const QString& texto) {
    const QString t = Rotinasgerais::Trim(texto);
    static const QRegularExpression inteiro(QStringLiteral("^-?[0-9]{1,10}$"));
    bool ok = false;
    const qint64 n = inteiro.match(t).hasMatch() ? t.toLongLong(&ok) : 0;
    if (!ok || n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        Recusa(caixa, texto, QStringLiteral("não é um número inteiro"));
    return QString::number(n);
}

// The length is measured on the text as typed, outer blanks included, because that is what gets
// written. With a limit of 20, a text of 21 characters is refused and one of 20 goes on to be
// turned into a literal. A limit of 0 or less switches the test off.
QString Texto(const Caixa& caixa, const QString& texto) {
    // A long text is named by its start.
    if (caixa.largura > 0 && texto.size() > caixa.largura)
        Recusa(caixa, texto.left(40) + (texto.size() > 40 ? QStringLiteral("...") : QString()),
               QStringLiteral("tem ") + QString::number(texto.size()) + QStringLiteral(" caracteres e a coluna guarda até ") +
                   QString::number(caixa.largura));
    return Rotinasgerais::TrataStringFirebird(texto);
}

}  // namespace

// Gives the text of a box as a piece of SQL that can be put into a statement as it is, or throws
// an Erro naming the box. It writes nothing, so Confere can call it just for its refusals. Most
// tests look at the trimmed text, while refusals quote what was typed. The module is used by the
// Documento case alone.
QString LiteralDaCaixa(const Caixa& caixa, const QString& texto, Tdmarquivosapl& dm) {
    const QString t = Rotinasgerais::Trim(texto);
    const QString obrigatorio = QStringLiteral("é obrigatório");
    switch (caixa.literal) {
        case Literal::Texto:
            return Texto(caixa, texto);
        case Literal::TextoObrigatorio:
            // Blanks alone count as unfilled, but a text that passes keeps its leading and
            // trailing blanks, since Texto is given the untrimmed one.
            if (t.isEmpty()) Recusa(caixa, texto, obrigatorio);
            return Texto(caixa, texto);
        case Literal::Contribuinte: {
            // The code is kept as its digits; the punctuation of a formatted
            // CNPJ or registration goes, anything else is refused (a comma
            // would become a decimal point).
            QString d = texto;
            for (QChar c : {QLatin1Char('.'), QLatin1Char('/'), QLatin1Char('-'), QLatin1Char(' ')}) d.remove(c);
            if (d.isEmpty()) Recusa(caixa, texto, obrigatorio);
            static const QRegularExpression digitos(QStringLiteral("^[0-9]{1,14}$"));
            if (!digitos.match(d).hasMatch())
                Recusa(caixa, texto, QStringLiteral("não é um CNPJ ou uma inscrição (de 1 a 14 dígitos)"));
            // Fourteen digits fit a 64-bit integer with room to spare. The result is an unquoted
            // number: 12.345.678/0001-95 is written as 12345678000195, and leading zeros disappear
            // in the conversion.
            return QString::number(d.toLongLong());
        }
        case Literal::SituacaoDte: {
            if (t.isEmpty()) return QStringLiteral("NULL");
            const QString s = t.toUpper();
            if (s != QLatin1String("S") && s != QLatin1String("N"))
                Recusa(caixa, texto, QStringLiteral("deve ser S, N ou vazio"));
            // By now the value can only be S or N, so the quotes need no escaping. A typed "s"
            // arrives here as S.
            return QLatin1Char('\'') + s + QLatin1Char('\'');
        }
        case Literal::Chave:
        // The two kinds are treated alike here. The key's own entry is passed over by Confere and
        // MontaGravacao, so for a key box this branch is not reached through them.
        case Literal::Inteiro:
            if (t.isEmpty()) return QStringLiteral("NULL");
            return Inteiro(caixa, texto);
        case Literal::InteiroObrigatorio:
            if (t.isEmpty()) Recusa(caixa, texto, obrigatorio);
            return Inteiro(caixa, texto);
        case Literal::Documento: {
            if (t.isEmpty()) Recusa(caixa, texto, obrigatorio);
            const QString n = Inteiro(caixa, texto);
            // The lookup uses the cleaned number and not the typed text, and comes after the
            // integer check so that no query is made for something that cannot be a code. A save
            // that is confirmed looks it up twice, once from Confere and once while the statement
            // is built.
            if (!dm.ObtemIntimaDocLivItem(n).Pronto())
                Recusa(caixa, texto, QStringLiteral("não está no cadastro de documentos"));
            return n;
        }
        case Literal::Data:
            if (t.isEmpty()) return QStringLiteral("NULL");
            // A date must exist in the calendar as well as have the right shape, so 31/02/2024 is
            // refused here before it is converted for the database.
            if (!QDate::fromString(t, QStringLiteral("dd/MM/yyyy")).isValid())
                Recusa(caixa, texto, QStringLiteral("não é uma data dd/mm/aaaa"));
            return Rotinasgerais::TrataDataFirebird(t);
        case Literal::DataObrigatoria: {
            // An unfilled mask is as good as a blank.
            QString d = t;
            // "__/__/____" is reduced to nothing and reported as missing. A half-filled
            // "12/__/____" leaves "12", passes this test and is then refused as not being a date,
            // so the user gets the message that fits.
            d.remove(QLatin1Char('/'));
            d.remove(QLatin1Char('_'));
            if (d.trimmed().isEmpty()) Recusa(caixa, texto, QStringLiteral("é obrigatória"));
            if (!QDate::fromString(t, QStringLiteral("dd/MM/yyyy")).isValid())
                Recusa(caixa, texto, QStringLiteral("não é uma data dd/mm/aaaa"));
            return Rotinasgerais::TrataDataFirebird(t);
        }
        case Literal::TipoAiNf:
            // A blank box is refused here too, with the same message as a wrong digit, so this
            // kind has no separate test for a missing value.
            if (t != QLatin1String("1") && t != QLatin1String("2") && t != QLatin1String("3"))
                Recusa(caixa, texto, QStringLiteral("deve ser 1, 2 ou 3"));
            return t;
        case Literal::Valor:
        case Literal::ValorObrigatorio:
            if (t.isEmpty()) {
                // This is the only point where the two kinds of value part: blank is refused for
                // the required one and becomes NULL for the other.
                if (caixa.literal == Literal::ValorObrigatorio) Recusa(caixa, texto, obrigatorio);
                return QStringLiteral("NULL");
            }
            return Rotinasgerais::TextoValorGravado(Rotinasgerais::ValidaValorDigitado(NomeCaixa(caixa), t, 2));
        case Literal::Hora:
            if (t.isEmpty()) return QStringLiteral("NULL");
            if (!QTime::fromString(t, QStringLiteral("hh:mm:ss")).isValid())
                Recusa(caixa, texto, QStringLiteral("não é uma hora hh:mm:ss"));
            return QLatin1Char('\'') + t + QLatin1Char('\'');
    }
    // Each case above returns or throws, so this is reached only by a Literal that has no case of
    // its own. A new kind needs its case, or its box would be written as NULL whatever was typed.
    return QStringLiteral("NULL");
}

}  // namespace acoesfiscais

using acoesfiscais::Caixa;

namespace {

// The one name used for drawing keys and for the insert, update and delete of actions, both from
// the panel and from the import.
const QString kAcoes = QStringLiteral("AA0360_ACOESFISCAIS");
const QString kVazia = QStringLiteral("tabela vazia ou nenhum registro selecionado");







// Ties a box to its column by position: the index found in the table is used in the list of
// widgets, which MontaCaixas fills in the same order. An unknown column, or a panel not built yet,
// gives null, so callers that use the result at once must pass a column of their table and run
// after the panel is built.
QWidget* CaixaDaColuna(const QList<Caixa>& caixas, const QList<QWidget*>& edits, const char* coluna) {
    for (int i = 0; i < caixas.size(); ++i)
        if (qstrcmp(caixas.at(i).coluna, coluna) == 0) return edits.value(i);
    return nullptr;
}

// The current row of a grid, or none for an unbound or empty list or a row
// without CODIGO.

QString Campo(const fb::Query& q, const char* coluna) { return q.FieldByName(QLatin1String(coluna)).AsString(); }

}  // namespace

// ================================================================= the frame

TFrAcoesFiscais::TFrAcoesFiscais(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrAcoesFiscais"));
    auto* l = new QVBoxLayout(this);
    PageControl1 = Paginas(this, "PageControl1");
    TabSheet1 = Pagina(PageControl1, "TabSheet1");
    TabSheet2 = Pagina(PageControl1, "TabSheet2");
    TabSheet3 = Pagina(PageControl1, "TabSheet3");
    TabSheet4 = Pagina(PageControl1, "TabSheet4");
    TabSheet5 = Pagina(PageControl1, "TabSheet5");
    TabSheet6 = Pagina(PageControl1, "TabSheet6");
    TabSheet7 = Pagina(PageControl1, "TabSheet7");
    // These pages get their layouts before any nested page control is created on them. TabSheet1
    // and TabSheet3 are left out because ConstroiMenu and ConstroiPaginaAcao create theirs, and Qt
    // does not accept a second layout on a widget that has one.
    for (QWidget* p : {TabSheet2, TabSheet4, TabSheet5, TabSheet6}) new QVBoxLayout(p);
    PageControlTab2 = Paginas(TabSheet2, "PageControlTab2");
    TabSheet2_1 = Pagina(PageControlTab2, "TabSheet2_1");
    PageControlTab5 = Paginas(TabSheet5, "PageControlTab5");
    TabSheet5_1 = Pagina(PageControlTab5, "TabSheet5_1");
    TabSheet5_2 = Pagina(PageControlTab5, "TabSheet5_2");
    // The defence of a notice and its fiscal information.
    for (auto [pagina, nome] : {std::pair{&TabSheet5_3, "TabSheet5_3"}, {&TabSheet5_4, "TabSheet5_4"},
                                {&TabSheet5_5, "TabSheet5_5"}, {&TabSheet5_6, "TabSheet5_6"},
                                {&TabSheet5_7, "TabSheet5_7"}, {&TabSheet5_8, "TabSheet5_8"},
                                {&TabSheet5_9, "TabSheet5_9"}})
        *pagina = Pagina(PageControlTab5, nome);
    PageControlTab6 = Paginas(TabSheet6, "PageControlTab6");
    TabSheet6_1 = Pagina(PageControlTab6, "TabSheet6_1");
    TabSheet6_2 = Pagina(PageControlTab6, "TabSheet6_2");
    // The builders take the pages created above as parents, so they come after them.
    // ConstroiCadastro also builds the edit panel of the register.
    ConstroiMenu();
    ConstroiCadastro();
    ConstroiPaginaAcao();
    ConstroiIntimacoes();
    ConstroiItens();
    ConstroiListasDocumentos();
    ConstroiPadroes();
    ConstroiAutos();
    ConstroiItensAutos();
    ConstroiPapeis();
    ConstroiTextos();
    ConstroiDefesa();
    ConstroiConsultas();

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusServidor = new QLabel(StatusBar1);
    // The database's path: elided in the middle, whole in the tooltip.
    StatusBanco = new RotuloCaminho(StatusBar1);
    StatusBar1->addWidget(StatusServidor);
    StatusBar1->addWidget(StatusBanco, 1);
    l->addWidget(StatusBar1);

    // PageControlTab4 and PageControlTab4_7 are not created in this constructor's own body but
    // come from the builders, so the loop has to stay after those calls. With the tabs out of the
    // way, the handlers change pages through setActivePage.
    for (ui::PageControl* p : {PageControl1, PageControlTab2, PageControlTab4, PageControlTab4_7, PageControlTab5,
                               PageControlTab6})
        Rotinasgerais::EscondeAbas(p);
    PageControl1->setActivePage(TabSheet1);
    // The edit panels of the action's pages ask before their typing is
    // dropped.
    registros::PoeNaPergunta(this);
}

// The grids are released here while they still exist, because Qt deletes the child widgets only
// after this body has run. A window that was closed before has been through LiberaGrades already,
// so that routine must bear being called again.
TFrAcoesFiscais::~TFrAcoesFiscais() {
    LiberaGrades();
    if (FrAcoesFiscais == this) FrAcoesFiscais = nullptr;
}

// Handlers reach the queries through here, so a missing module shows up as an Erro with a message
// and not as a null access. FormShow and LiberaGrades test the pointer themselves, which lets the
// window open, close and be destroyed without a module.
Tdmarquivosapl& TFrAcoesFiscais::Modulo() const {
    if (!dmarquivosapl) throw Erro(QStringLiteral("módulo de consultas da aplicação inexistente"));
    return *dmarquivosapl;
}

// Puts the window back on the menu page each time, since the same object can be shown again after
// closing on another page. Maximized is added to the current state flags and does not replace
// them. When MostraModal is set it is called in place of exec.
void TFrAcoesFiscais::Mostra() {
    PageControl1->setActivePage(TabSheet1);
    FormShow();
    setWindowState(windowState() | Qt::WindowMaximized);
    setResult(QDialog::Rejected);
    MostraModal ? MostraModal() : exec();
}

void TFrAcoesFiscais::FormShow() {
    setWindowTitle(Rotinasgerais::TextoVersao());
    if (!dmarquivosapl) return;
    StatusServidor->setText(text::TextoParaJanela(dmarquivosapl->ServidorBancoApl()));
    StatusBanco->setText(text::TextoParaJanela(dmarquivosapl->NomeBancoApl()));
}

void TFrAcoesFiscais::FormKeyPress(QChar tecla) {
    // 27 is the Escape character. Result 2 is neither Accepted nor Rejected, and is the same one
    // the menu's return button gives.
    if (tecla == QChar(27)) done(2);
}

void TFrAcoesFiscais::keyPressEvent(QKeyEvent* e) {
    // Every key no box has taken comes here, on every page.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        FormKeyPress(QChar(27));
        return;
    }
    QDialog::keyPressEvent(e);
}

// accept, reject and the closing of a QDialog all end up here, so this is the place where pages
// with unsaved typing can hold the window open. The question comes first: if the answer is to
// stay, the grids must still be bound to their lists.
void TFrAcoesFiscais::done(int r) {
    if (!registros::PaginasPodemSair(this)) return;
    // The window gives back the pair of every grid when it closes.
    LiberaGrades();
    QDialog::done(r);
}

// Each pointer is tested before use. A grid added to the window has to be added to one of these
// lists as well, or its query stays bound after the window closes.
void TFrAcoesFiscais::LiberaGrades() {
    if (!dmarquivosapl) return;
    for (ui::DBGrid* g : {DBGrid1, DBGrid2, DBGrid3, DBGrid4, DBGrid5, DBGrid6, DBGrid7, DBGrid8, DBGrid10, DBGrid12})
        if (g) dmarquivosapl->LiberaGrade(g);
    for (ui::DBGrid* g : {DBGrid11, DBGrid13, DBGrid14, DBGrid15, DBGrid16})
        if (g) dmarquivosapl->LiberaGrade(g);
}

// Binds a grid to a newly opened list. The opening is passed as a function so that it runs after
// the old pair has been released and not before. The width limit comes last because it works on
// the columns of the list just bound.
void TFrAcoesFiscais::Liga(ui::DBGrid* grade, const std::function<ui::DataSource*()>& abre) {
    Tdmarquivosapl& dm = Modulo();
    dm.LiberaGrade(grade);
    grade->setDataSource(abre());
    Rotinasgerais::LimitaLarguraColsDBGrid(grade, 300);
}

// A box showing a column's text in part (PoeTexto) never gives it back:
// what is written is the text the user edited, never what was shown of one.
QString TFrAcoesFiscais::TextoCaixa(const QWidget* caixa) {
    // Reading a box that shows a text in part throws, and this stops the whole save, even if the
    // user changed only other boxes. Otherwise the shortened text would overwrite the full one in
    // the column.
    const auto emParte = [] {
        return Rotinasgerais::Erro(
            ui::RecusaTextoCortado(QStringLiteral("gravado")));
    };
    if (const auto* m = qobject_cast<const QPlainTextEdit*>(caixa)) {
        if (!ui::TextoInteiro(m)) throw emParte();
        return m->toPlainText();
    }
    if (const auto* e = qobject_cast<const QLineEdit*>(caixa)) {
        if (!ui::TextoInteiro(e)) throw emParte();
        return e->text();
    }
    // A null pointer or a widget of another kind ends here as an empty text, which the later
    // checks treat as a blank box.
    return QString();
}

// A column's text in its box: whole and editable when the box holds it,
// else in part (a memo) or whole (a line box) and read-only; a box read-only
// of its own stays so (a line box is given back as it was by the routine).
void TFrAcoesFiscais::PoeTexto(QWidget* caixa, const QString& texto) {
    if (auto* m = qobject_cast<QPlainTextEdit*>(caixa)) {
        // A memo can be read-only by its definition or because the last record's text was only
        // shown in part. Just the first is to be kept, so the flag counts only when the current
        // text is whole; otherwise one long text would lock the box for every record after it.
        const bool soLeitura = m->isReadOnly() && ui::TextoInteiro(m);
        ui::PoeTextoEditavel(m, texto);
        if (soLeitura) m->setReadOnly(true);
    } else if (auto* e = qobject_cast<QLineEdit*>(caixa)) {
        ui::PoeTextoEditavel(e, texto);
    }
}

// Takes the limits from the columns of the open query, so it does nothing for a grid that is
// unbound or whose query is closed. Memos are passed over by the cast. The two lists must be of
// equal length, as they are when MontaCaixas made the widgets from the same table.
void TFrAcoesFiscais::LimitaAsColunas(const QList<Caixa>& caixas, const QList<QWidget*>& edits, ui::DBGrid* grade) {
    const fb::Query* q = grade && grade->dataSource() ? grade->DataSet() : nullptr;
    if (!q || !q->Active()) return;
    for (int i = 0; i < caixas.size(); ++i)
        if (auto* e = qobject_cast<QLineEdit*>(edits.at(i)))
            ui::LimitaAColuna(e, *q, QLatin1String(caixas.at(i).coluna));
}

QWidget* TFrAcoesFiscais::CaixaAcao(const char* coluna) const {
    return CaixaDaColuna(acoesfiscais::CaixasAcao(), EditsAcao, coluna);
}
QWidget* TFrAcoesFiscais::CaixaIntimacao(const char* coluna) const {
    return CaixaDaColuna(acoesfiscais::CaixasIntimacao(), EditsIntimacao, coluna);
}
QWidget* TFrAcoesFiscais::CaixaItem(const char* coluna) const {
    return CaixaDaColuna(acoesfiscais::CaixasItem(), EditsItem, coluna);
}
QWidget* TFrAcoesFiscais::CaixaAiNf(const char* coluna) const {
    return CaixaDaColuna(acoesfiscais::CaixasAiNf(), EditsAiNf, coluna);
}
QWidget* TFrAcoesFiscais::CaixaItemAiNf(const char* coluna) const {
    return CaixaDaColuna(acoesfiscais::CaixasItemAiNf(), EditsItemAiNf, coluna);
}

// The boxes in a form of two columns; memos take a whole line.
QList<QWidget*> acoesfiscais::MontaCaixas(QGroupBox* painel, QGridLayout* grade, const QList<Caixa>& caixas) {
    // The widgets are returned in the order of the table, and that shared index is what the rest
    // of the window relies on. For the action's table, CODIGO and CODCONTRIB share row 0,
    // DESCRICAO takes row 1, OBSERVACOES row 2, and SITUACAO_DTE and CONTROLE share row 3. A grid
    // row has four cells, a label and a box twice over.
    QList<QWidget*> edits;
    int linha = 0, coluna = 0;
    for (const Caixa& c : caixas) {
        QWidget* w;
        if (c.memo) {
            auto* m = new QPlainTextEdit(painel);
            m->setReadOnly(!c.editavel);
            m->setMaximumHeight(90);
            w = m;
            // A line box may have left its row half filled; the memo then starts on the next one
            // so that it does not cover that box.
            if (coluna != 0) ++linha;
            grade->addWidget(new QLabel(QString::fromUtf8(c.rotulo), painel), linha, 0);
            grade->addWidget(m, linha, 1, 1, 3);
            ++linha;
            coluna = 0;
        } else {
            auto* e = new QLineEdit(painel);
            e->setReadOnly(!c.editavel);
            // A fixed line box is disabled as well as read-only and cannot take the focus. A fixed
            // memo is only read-only, so its text can still be scrolled.
            if (!c.editavel) e->setEnabled(false);
            // The limit stops typing in line boxes only. A memo gets none here, and a text too
            // long for its column is refused by Texto when it is checked.
            if (c.largura > 0) ui::DefineMaximo(e, c.largura);
            w = e;
            grade->addWidget(new QLabel(QString::fromUtf8(c.rotulo), painel), linha, coluna * 2);
            grade->addWidget(e, linha, coluna * 2 + 1);
            if (++coluna == 2) {
                coluna = 0;
                ++linha;
            }
        }
        w->setObjectName(QLatin1String(c.edit));
        edits << w;
    }
    return edits;
}

// Fills the shared ListaSql and sends nothing. The values must already be SQL literals, as many as
// the columns and in the same order. Columns A and B with values 1 and NULL give the lines "INSERT
// INTO T ( ", "A,", "B", ") VALUES (", "1,", "NULL" and ")"; the last of each group has no comma.
void TFrAcoesFiscais::MontaInsert(const QString& tabela, const QStringList& colunas, const QStringList& valores) {
    ListaSql.clear();
    ListaValores.clear();
    ListaSql << QStringLiteral("INSERT INTO ") + tabela + QStringLiteral(" ( ");
    for (int i = 0; i < colunas.size(); ++i)
        ListaSql << colunas.at(i) + (i + 1 < colunas.size() ? QStringLiteral(",") : QString());
    ListaSql << QStringLiteral(") VALUES (");
    for (int i = 0; i < valores.size(); ++i)
        ListaValores << valores.at(i) + (i + 1 < valores.size() ? QStringLiteral(",") : QString());
    ListaSql << ListaValores << QStringLiteral(")");
}

// A trial run of the literals, made before the user is asked to confirm. The results are thrown
// away; what matters is that the first refused box ends the loop with its message and the caller
// leaves the panel open. Only an Erro becomes a message here, and other exceptions pass on to the
// caller.
bool TFrAcoesFiscais::Confere(const QList<Caixa>& caixas, const QList<QWidget*>& edits) {
    try {
        for (int i = 1; i < caixas.size(); ++i)
            acoesfiscais::LiteralDaCaixa(caixas.at(i), TextoCaixa(edits.at(i)), Modulo());
    } catch (const Erro& e) {
        ui::dialogs().Message(e.message());
        return false;
    }
    return true;
}

// Builds the statement for operation 1 (insert), 2 (update) or 3 (delete) in ListaSql and leaves
// the sending to the caller. It returns false only when the guard forbids a delete; a refused box
// throws. codigo serves 2 and 3, guarda only 3, valorInsert only 1 and larguraColuna only 2.
bool TFrAcoesFiscais::MontaGravacao(int op, const QString& tabela, const QList<Caixa>& caixas,
                                    const QList<QWidget*>& edits, const QString& codigo,
                                    int (Tdmarquivosapl::*guarda)(const QString&), int larguraColuna,
                                    const std::function<QString(const Caixa&, const QString&)>& valorInsert) {
    Tdmarquivosapl& dm = Modulo();
    const auto literal = [&](int i) { return acoesfiscais::LiteralDaCaixa(caixas.at(i), TextoCaixa(edits.at(i)), dm); };
    switch (op) {
        case 1: {
            // Every box is read before the key is drawn.
            QStringList colunas, valores;
            for (int i = 0; i < caixas.size(); ++i) {
                colunas << QLatin1String(caixas.at(i).coluna);
                if (i > 0) {
                    // A null string from valorInsert means that it has nothing to say about this
                    // column, and the box is used. The test is for null and not for empty, so an
                    // empty but non-null string would go into the statement as it is. A value
                    // supplied this way skips the checks of LiteralDaCaixa and must already be a
                    // literal.
                    const QString v = valorInsert ? valorInsert(caixas.at(i), TextoCaixa(edits.at(i))) : QString();
                    valores << (v.isNull() ? literal(i) : v);
                }
            }
            // Up to here there is one value fewer than there are columns, because the key's box
            // was skipped. Putting the new key in front lines the two lists up: for an action,
            // five box values and the key against six columns. A refused box has thrown before
            // this point, so it uses up no key.
            valores.prepend(QString::number(dm.ProximoCodigo(tabela)));
            MontaInsert(tabela, colunas, valores);
            return true;
        }
        case 2: {
            QStringList linhas;
            // Every column but the key is set, including those of read-only boxes. The lines are
            // gathered apart, so a refusal throws before ListaSql is touched. A larguraColuna of
            // 14 pads SITUACAO_DTE with two blanks before "= "; 0 gives a plain " = ".
            for (int i = 1; i < caixas.size(); ++i) {
                const QString coluna = QLatin1String(caixas.at(i).coluna);
                linhas << (larguraColuna > 0 ? coluna.leftJustified(larguraColuna) + QStringLiteral("= ")
                                             : coluna + QStringLiteral(" = ")) +
                              literal(i) + (i + 1 < caixas.size() ? QStringLiteral(",") : QString());
            }
            ListaSql.clear();
            ListaValores.clear();
            ListaSql << QStringLiteral("UPDATE ") + tabela << QStringLiteral("SET") << linhas
                     << QStringLiteral("WHERE CODIGO = ") + consulta::InteiroSql(codigo);
            return true;
        }
        case 3: {
            // The guard answers 0 when the record may go, and otherwise a number that is shown to
            // the user as the reason. No box is read for a delete, so the record is known by
            // codigo alone.
            const int motivo = (dm.*guarda)(codigo);
            if (motivo != 0) {
                ui::dialogs().Message(QStringLiteral("registro não pode ser excluido por motivo ") +
                                      QString::number(motivo));
                return false;
            }
            ListaSql.clear();
            ListaValores.clear();
            ListaSql << QStringLiteral("DELETE FROM  ") + tabela
                     << QStringLiteral("WHERE CODIGO = ") + consulta::InteiroSql(codigo);
            return true;
        }
        default:
            throw Erro(QStringLiteral("conteúdo da variável da operação inválida: (") + QString::number(op) +
                       QStringLiteral(")"));
    }
}

// ============================================================= the menu page

void TFrAcoesFiscais::ConstroiMenu() {
    auto* l = new QVBoxLayout(TabSheet1);
    l->addWidget(Titulo(TabSheet1, QStringLiteral("AÇÕES FISCAIS")));
    BitBtn1 = Botao(TabSheet1, "BitBtn1", QStringLiteral("VER AÇÕES FISCAIS"));
    BitBtn27 = Botao(TabSheet1, "BitBtn27", QStringLiteral("CONSULTAS AÇÕES FISCAIS"));
    BitBtn2 = Botao(TabSheet1, "BitBtn2", QStringLiteral("&Retornar"));
    for (QPushButton* b : {BitBtn1, BitBtn27}) l->addWidget(b, 0, Qt::AlignLeft);
    // The case documents printed from the menu come with the printed papers.
    auto* documentos = new QGroupBox(QStringLiteral(" DOCUMENTOS "), TabSheet1);
    auto* ld = new QVBoxLayout(documentos);
    // Object names run from Button70 to Button75 and captions from 1 to 6, so Button73 is
    // "Documento 4".
    for (int n = 70; n <= 75; ++n) {
        const QByteArray nome = "Button" + QByteArray::number(n);
        QPushButton* b = BotaoIndisponivel(documentos, nome.constData(), QStringLiteral("Documento ") + QString::number(n - 69));
        ld->addWidget(b, 0, Qt::AlignLeft);
        BotoesDocumentos << b;
    }
    l->addWidget(documentos);
    l->addStretch(1);
    l->addWidget(BitBtn2, 0, Qt::AlignLeft);
    // Handlers report failure by throwing, and Qt does not carry exceptions through a signal, so
    // the slots call them inside Protege and never directly.
    connect(BitBtn1, &QPushButton::clicked, this, [this] { Protege([this] { BitBtn1Click(); }); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { Protege([this] { BitBtn2Click(); }); });
}

void TFrAcoesFiscais::BitBtn1Click() { ConsultaAcoesFiscais(QString()); }
void TFrAcoesFiscais::BitBtn2Click() { done(2); }

// ========================================================= the action register

void TFrAcoesFiscais::ConstroiCadastro() {
    auto* l = new QVBoxLayout(TabSheet2_1);
    l->addWidget(Titulo(TabSheet2_1, QStringLiteral("CADASTRO DE AÇÕES FISCAIS")));
    auto* botoes = new QHBoxLayout;
    BitBtn3 = Botao(TabSheet2_1, "BitBtn3", QStringLiteral("&Retorna"));
    Button1 = Botao(TabSheet2_1, "Button1", QStringLiteral("&Adiciona"));
    Button2 = Botao(TabSheet2_1, "Button2", QStringLiteral("Altera"));
    Button3 = Botao(TabSheet2_1, "Button3", QStringLiteral("Exclui"));
    Button66 = Botao(TabSheet2_1, "Button66", QStringLiteral("Importa do Cad. Contribuintes"));
    Button96 = Botao(TabSheet2_1, "Button96", QStringLiteral("Novo Cadastro de Empresas"));
    Button102 = Botao(TabSheet2_1, "Button102", QStringLiteral("Exporta Planilha (CSV)"));
    for (QPushButton* b : {BitBtn3, Button1, Button2, Button3, Button66, Button96, Button102}) botoes->addWidget(b);
    RadioGroup6 = new QGroupBox(QStringLiteral(" Associa "), TabSheet2_1);
    RadioGroup6->setObjectName(QStringLiteral("RadioGroup6"));
    auto* lr = new QHBoxLayout(RadioGroup6);
    RadioCnpj = new QRadioButton(QStringLiteral("Pelo CNPJ"), RadioGroup6);
    RadioInscricao = new QRadioButton(QStringLiteral("Pela Inscrição"), RadioGroup6);
    RadioCnpj->setChecked(true);
    lr->addWidget(RadioCnpj);
    lr->addWidget(RadioInscricao);
    botoes->addWidget(RadioGroup6);
    botoes->addStretch(1);
    l->addLayout(botoes);
    // The panel adds itself to this page's layout, so the call needs that layout to exist and its
    // place here sets the panel between the buttons and the grid. It also creates BitBtn4,
    // BitBtn5, BitBtn6 and Button103, which the table of handlers below takes by pointer.
    ConstroiPainelAcao(TabSheet2_1);
    DBGrid1 = Grade(TabSheet2_1, "DBGrid1");
    l->addWidget(DBGrid1, 1);

    const QList<std::pair<QPushButton*, void (TFrAcoesFiscais::*)()>> acoes = {
        {BitBtn3, &TFrAcoesFiscais::BitBtn3Click},     {Button1, &TFrAcoesFiscais::Button1Click},
        {Button2, &TFrAcoesFiscais::Button2Click},     {Button3, &TFrAcoesFiscais::Button3Click},
        {Button66, &TFrAcoesFiscais::Button66Click},   {Button96, &TFrAcoesFiscais::Button96Click},
        {Button102, &TFrAcoesFiscais::Button102Click}, {BitBtn4, &TFrAcoesFiscais::BitBtn4Click},
        {BitBtn5, &TFrAcoesFiscais::BitBtn5Click},     {BitBtn6, &TFrAcoesFiscais::BitBtn6Click},
        {Button103, &TFrAcoesFiscais::Button103Click},
    };
    // The list of pairs is gone once this method returns, so the lambda takes its own copy of the
    // member pointer. Writing m = m is needed because before C++20 a structured binding cannot be
    // captured by its name alone.
    for (const auto& [b, m] : acoes)
        connect(b, &QPushButton::clicked, this, [this, m = m] { Protege([this, m] { (this->*m)(); }); });
    // clicked is used and not toggled: a change of choice toggles both buttons and would run the
    // query twice, and setChecked in code would run it as well.
    for (QRadioButton* r : {RadioCnpj, RadioInscricao})
        connect(r, &QRadioButton::clicked, this, [this] { Protege([this] { RadioGroup6Click(); }); });
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { Protege([this] { DBGrid1DblClick(); }); });
    connect(DBGrid1, &ui::DBGrid::titleClicked, this,
            [this](int coluna) { Protege([this, coluna] { DBGrid1TitleClick(coluna); }); });
}

void TFrAcoesFiscais::ConstroiPainelAcao(QWidget* pagina) {
    GroupBox1 = new QGroupBox(QStringLiteral(" EDITA DADOS "), pagina);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* l = new QVBoxLayout(GroupBox1);
    LabelOperacaoAcao = Titulo(GroupBox1, QString());
    LabelOperacaoAcao->setObjectName(QStringLiteral("LabelOperacaoAcao"));
    l->addWidget(LabelOperacaoAcao);
    auto* grade = new QGridLayout;
    EditsAcao = acoesfiscais::MontaCaixas(GroupBox1, grade, acoesfiscais::CaixasAcao());
    l->addLayout(grade);
    // SITUACAO_DTE: one character, in upper case.
    auto* dte = qobject_cast<QLineEdit*>(CaixaAcao("SITUACAO_DTE"));
    // textEdited is sent for the user's typing and not for setText, so the correction inside does
    // not call itself, and filling the panel from a record does not set it off.
    connect(dte, &QLineEdit::textEdited, dte, [dte](const QString& t) {
        if (t != t.toUpper()) dte->setText(t.toUpper());
    });
    l->addWidget(new QLabel(QStringLiteral("( S -> tem   /   N-> não tem DTE )"), GroupBox1));

    auto* contrib = new QGroupBox(QStringLiteral(" CONTRIBUINTE "), GroupBox1);
    auto* lc = new QGridLayout(contrib);
    BitBtn6 = Botao(contrib, "BitBtn6", QStringLiteral("<<<"));
    Button103 = Botao(contrib, "Button103", QStringLiteral("<<< MUDA Tipo Cod. Contribuinte"));
    lc->addWidget(BitBtn6, 0, 0);
    lc->addWidget(Button103, 0, 1);
    // Row 0 holds the two buttons, so the data starts at row 1 and the names run from
    // LabelContrib1 to LabelContrib7. MostraContribPainel and BitBtn6Click fill these labels by
    // position, so a new one must be placed alike in all three lists.
    int linha = 1;
    for (const char* rotulo : {"NOME:", "CNPJ:", "NOME FANTASIA:", "ENDEREÇO:", "CIDADE:", "INSCRIÇÃO ESTADUAL:", "UF:"}) {
        auto* valor = new QLabel(contrib);
        valor->setObjectName(QStringLiteral("LabelContrib") + QString::number(linha));
        lc->addWidget(new QLabel(QString::fromUtf8(rotulo), contrib), linha, 0);
        lc->addWidget(valor, linha, 1);
        LabelsContrib << valor;
        ++linha;
    }
    l->addWidget(contrib);

    auto* botoes = new QHBoxLayout;
    BitBtn4 = Botao(GroupBox1, "BitBtn4", QString());
    // Enter in a line box presses this button. Nothing is saved by that alone, as BitBtn4Click
    // checks the boxes and then asks.
    BitBtn4->setDefault(true);
    BitBtn5 = Botao(GroupBox1, "BitBtn5", QStringLiteral("&Desiste"));
    botoes->addWidget(BitBtn4);
    botoes->addWidget(BitBtn5);
    botoes->addStretch(1);
    l->addLayout(botoes);
    pagina->layout()->addWidget(GroupBox1);
    GroupBox1->hide();
}

// 1 means that CODCONTRIB is matched by state registration and 0 by CNPJ. The list, the lookup for
// the panel and the change of code all use this same number.
int TFrAcoesFiscais::Associacao() const { return RadioInscricao->isChecked() ? 1 : 0; }

void TFrAcoesFiscais::ConsultaAcoesFiscais(const QString& ordem) {
    // The order is remembered only once the list has opened. If the query throws,
    // OrdemAcoesFiscais still holds the last order that worked, and the page does not change.
    Liga(DBGrid1, [&] { return Modulo().AaAfCadastro(ordem, Associacao()); });
    OrdemAcoesFiscais = ordem;
    PageControl1->setActivePage(TabSheet2);
    PageControlTab2->setActivePage(TabSheet2_1);
}

void TFrAcoesFiscais::AtualizaConsultaAcoesFiscais(const QString& ordem) {
    // Column and code are copied out first because ConsultaAcoesFiscais releases the query that
    // linha points into. Afterwards the same action is looked for by CODIGO in the new list; with
    // no row selected before, the search is skipped.
    const int coluna = DBGrid1->SelectedIndex();
    const fb::Query* linha = LinhaAtual(DBGrid1);
    const QString codigo = linha ? Campo(*linha, "CODIGO") : QString();
    ConsultaAcoesFiscais(ordem);
    fb::Query* q = DBGrid1->DataSet();
    if (q && !codigo.isEmpty()) q->Locate(QStringLiteral("CODIGO"), QVariant(codigo.toInt()));
    if (coluna >= 0) DBGrid1->setSelectedIndex(coluna);
}

void TFrAcoesFiscais::BitBtn3Click() {
    Modulo().LiberaGrade(DBGrid1);
    PageControl1->setActivePage(TabSheet1);
}

void TFrAcoesFiscais::Button1Click() {
    // The three buttons differ only in this number, which decides how the panel is filled and
    // later which statement MontaGravacao builds, and in the caption of the confirming button.
    OperacaoAcaoFiscal = 1;
    BitBtn4->setText(QStringLiteral("ADICIONA"));
    EditaDados_OpAcaoFiscal();
}

void TFrAcoesFiscais::Button2Click() {
    OperacaoAcaoFiscal = 2;
    BitBtn4->setText(QStringLiteral("ALTERA"));
    EditaDados_OpAcaoFiscal();
}

void TFrAcoesFiscais::Button3Click() {
    OperacaoAcaoFiscal = 3;
    BitBtn4->setText(QStringLiteral("EXCLUI"));
    EditaDados_OpAcaoFiscal();
}

void TFrAcoesFiscais::BitBtn5Click() { GroupBox1->hide(); }

// A taxpayer that was not found gives an empty list, and value(i) beyond its end is an empty text,
// so the same loop that fills the labels also clears those of the previous record.
void TFrAcoesFiscais::MostraContribPainel(const TInfCadContrib& c) {
    const QStringList valores = c.Pronto() ? QStringList{c.NOME, c.CNPJ, c.NOME_FANTASIA, c.TextoEndereco(),
                                                         c.END_MUNICIPIO, QString::number(c.INSCRICAO), c.END_UF}
                                           : QStringList();
    for (int i = 0; i < LabelsContrib.size(); ++i)
        LabelsContrib.at(i)->setText(text::TextoParaJanela(valores.value(i)));
}

void TFrAcoesFiscais::EditaDados_OpAcaoFiscal() {
    auto* dte = qobject_cast<QLineEdit*>(CaixaAcao("SITUACAO_DTE"));
    dte->setReadOnly(false);
    // The limits come from the open list, so this is done while DBGrid1 is bound and before any
    // text is put in the boxes.
    LimitaAsColunas(acoesfiscais::CaixasAcao(), EditsAcao, DBGrid1);
    if (OperacaoAcaoFiscal == 1) {
        LabelOperacaoAcao->setText(QStringLiteral("INCLUSÃO"));
        for (QWidget* e : std::as_const(EditsAcao)) PoeTexto(e, QString());
        for (QLabel* r : std::as_const(LabelsContrib)) r->clear();
        // An insert has no record behind it yet. Clearing the code keeps the one of the last
        // edited action from staying with the panel.
        codAcaoPainel_.clear();
        GroupBox1->show();
        CaixaAcao("CODCONTRIB")->setFocus();
        return;
    }
    const fb::Query* q = LinhaAtual(DBGrid1);
    if (!q) {
        ui::dialogs().Message(kVazia);
        return;
    }
    LabelOperacaoAcao->setText(OperacaoAcaoFiscal == 2 ? QStringLiteral("ALTERACÃO") : QStringLiteral("EXCLUSÃO"));
    const TInfCadContrib c = Modulo().AaPegaDadosContrib(Campo(*q, "CODCONTRIB"), Associacao());
    MostraContribPainel(c);
    // Must follow MostraContribPainel, which has just blanked every label; the notice takes the
    // place of the name.
    if (!c.Pronto()) LabelsContrib.first()->setText(QStringLiteral("contribuinte não cadastrado"));
    const QList<Caixa>& caixas = acoesfiscais::CaixasAcao();
    for (int i = 0; i < caixas.size(); ++i) PoeTexto(EditsAcao.at(i), Campo(*q, caixas.at(i).coluna));
    // The code is fixed when the panel opens. The grid stays usable beside it, and an update or
    // delete must act on the record shown in the boxes even if another row has been selected
    // since.
    codAcaoPainel_ = Campo(*q, "CODIGO");
    GroupBox1->show();
    if (OperacaoAcaoFiscal == 2) CaixaAcao("CODCONTRIB")->setFocus();
}

void TFrAcoesFiscais::BitBtn4Click() {
    const int op = OperacaoAcaoFiscal;
    // A delete reads no box, so it is not held up by a record whose old contents would fail
    // today's checks. A refusal returns before the question is asked, with the panel still open;
    // answering no to the question closes the panel.
    if ((op == 1 || op == 2) && !Confere(acoesfiscais::CaixasAcao(), EditsAcao)) return;
    if (!Rotinasgerais::Pergunta(QStringLiteral("você está propondo uma ") + LabelOperacaoAcao->text() +
                                 QStringLiteral(". Confirma esta operação"))) {
        GroupBox1->hide();
        return;
    }
    try {
        // The boxes are read again here, so the statement comes from their present contents and
        // not from the trial run. When the guard forbids a delete nothing is sent, but the list is
        // still reloaded and the panel closed. An exception leaves before both of these, which
        // keeps the panel open.
        if (MontaGravacao(op, kAcoes, acoesfiscais::CaixasAcao(), EditsAcao, codAcaoPainel_,
                          &Tdmarquivosapl::MotivoNaoExcluirAcaoFiscal, 0, {}))
            Modulo().EnviaComandoDb(ListaSql);
    } catch (const std::exception& e) {
        throw Erro(QStringLiteral("ERRO ROTINA FrAcoesFiscais::BitBtn4Click: ") + consulta::TextoDoErro(e));
    }
    AtualizaConsultaAcoesFiscais(QString());
    GroupBox1->hide();
}

// -------------------------------------------------- the taxpayer of the panel

void TFrAcoesFiscais::BitBtn6Click() {
    const TInfNovoCadContrib c = FrCadastrosApl2Janela().SelecionaContribuinte();
    // Leaving the other window without a choice changes nothing in the panel.
    if (!c.Pronto()) return;
    auto* codigo = qobject_cast<QLineEdit*>(CaixaAcao("CODCONTRIB"));
    if (Associacao() == 1) {
        codigo->setText(c.INSCRICAO);
        ui::dialogs().Message(QStringLiteral("atribui codigo do contribuinte pela INSCRIÇÃO ESTADUAL"));
    } else {
        codigo->setText(c.CNPJ);
        ui::dialogs().Message(QStringLiteral("atribui codigo do contribuinte pelo CNPJ"));
    }
    // The labels are filled here and not by MostraContribPainel because this record is of another
    // type, in which INSCRICAO is already text. The choice is written to the database only when
    // the panel is saved.
    const QStringList valores = {c.NOME, c.CNPJ, c.NOME_FANTASIA, c.TextoEndereco(), c.END_MUNICIPIO, c.INSCRICAO,
                                 c.END_UF};
    for (int i = 0; i < LabelsContrib.size(); ++i)
        LabelsContrib.at(i)->setText(text::TextoParaJanela(valores.value(i)));
}

// The radio button states the kind of code wanted, so the typed code is looked up as the other
// kind. With CNPJ selected, a typed 12345678 is searched as a registration, and if the record
// found has that same registration the box receives its CNPJ. Only the box changes; saving remains
// a separate step.
void TFrAcoesFiscais::Button103Click() {
    auto* codigo = qobject_cast<QLineEdit*>(CaixaAcao("CODCONTRIB"));
    const QString typed = codigo->text();
    const int modo = Associacao();
    TInfCadContrib c;
    if (modo == 0) {
        if (!Rotinasgerais::Pergunta(QStringLiteral("Muda Codigo do Contribuinte de INSCRIÇÃO para o CNPJ"))) return;
        c = Modulo().AaPegaDadosContrib(typed, 1);
        const QString inscricao = QString::number(c.INSCRICAO);
        // The record found must carry the very code that was typed, or the action would pass to
        // another taxpayer. On a mismatch the record is emptied so that the Pronto test below ends
        // the method with the box untouched.
        if (c.Pronto() && inscricao.trimmed() != typed.trimmed()) {
            ui::dialogs().Message(QStringLiteral("a INSCRIÇÃO obtida (") + inscricao +
                                  QStringLiteral(") não corresponde à inscrição presente no cadastro (") + typed +
                                  QStringLiteral(")"));
            c.Limpa();
        }
    } else {
        if (!Rotinasgerais::Pergunta(QStringLiteral("Muda Codigo do Contribuinte de CNPJ para INSCRIÇÃO"))) return;
        c = Modulo().AaPegaDadosContrib(typed, 0);
        if (c.Pronto() && c.CNPJ != typed) {
            ui::dialogs().Message(QStringLiteral("O CNPJ obtido (") + c.CNPJ +
                                  QStringLiteral(") não corresponde ao CNPJ presente no cadastro (") + typed +
                                  QStringLiteral(")"));
            c.Limpa();
        }
    }
    if (!c.Pronto()) return;
    if (modo == 1) {
        codigo->setText(QString::number(c.INSCRICAO));
        ui::dialogs().Message(QStringLiteral("atribui codigo do contribuinte pela INSCRIÇÃO ESTADUAL"));
    } else {
        codigo->setText(c.CNPJ);
        ui::dialogs().Message(QStringLiteral("atribui codigo do contribuinte pelo CNPJ"));
    }
    MostraContribPainel(c);
}

// The choice changes how actions are matched to taxpayers, so the list has to be queried again. It
// keeps the column last chosen for sorting.
void TFrAcoesFiscais::RadioGroup6Click() { ConsultaAcoesFiscais(OrdemAcoesFiscais); }

void TFrAcoesFiscais::Button96Click() { FrCadastrosApl2Janela().SelecionaContribuinte(); }

void TFrAcoesFiscais::DBGrid1TitleClick(int coluna) {
    if (coluna < 0 || coluna >= DBGrid1->ColumnCount()) return;
    // The field name of the clicked column becomes the order of the new query, and the selected
    // action and column are kept across the reload.
    AtualizaConsultaAcoesFiscais(DBGrid1->Column(coluna).FieldName());
}

void TFrAcoesFiscais::DBGrid1DblClick() {
    const fb::Query* q = LinhaAtual(DBGrid1);
    if (!q) return;
    // The 1 is what makes BitBtn23Click return to this register.
    MostraDadosAcaoFiscal(Campo(*q, "CODIGO"), 1);
}

// ------------------------------------------------------------- the import

void TFrAcoesFiscais::Button66Click() {
    const QString codigos = FrConsultaAplJanela().SelecionaCodigosEstab();
    if (!Rotinasgerais::Pergunta(QStringLiteral("Monta ações fiscais para os contribuintes ") + codigos)) return;
    Rotinasgerais::SeparaTexto(ListaCodigos, codigos, QLatin1Char(','));
    Tdmarquivosapl& dm = Modulo();
    QStringList existentes;
    // One unit: every action of the import or none.
    try {
        // Keys are drawn, existing actions looked up and inserts sent inside the same unit, so a
        // failure on the last code also undoes the ones before it. The list of existing actions is
        // emptied at the start of the body so that it speaks only of the run that counts.
        dm.Unidade([&] {
            existentes.clear();
            for (const QString& peca : std::as_const(ListaCodigos)) {
                const QString codigo = peca.trimmed();
                // Blank pieces are dropped: "12, ,34" handles 12 and 34. A cancelled or empty
                // selection therefore inserts nothing.
                if (codigo.isEmpty()) continue;
                const TInfCadAcoesFiscais a = dm.ContribTemAcaoFiscal(codigo);
                // A taxpayer that already has an action is skipped and reported, not treated as an
                // error, so the rest of the import goes on.
                if (a.Ok()) {
                    existentes << QStringLiteral("CONTRIBUINTE ") + codigo +
                                      QStringLiteral(" já tem ação fiscal no registro código ") +
                                      QString::number(a.CODIGO);
                    continue;
                }
                // The columns and the values are two hand-written lists that must keep the same
                // order. SITUACAO_DTE is not among them, and both texts are the same for every
                // imported action.
                MontaInsert(kAcoes,
                            {QStringLiteral("CODIGO"), QStringLiteral("CODCONTRIB"), QStringLiteral("DESCRICAO"),
                             QStringLiteral("OBSERVACOES"), QStringLiteral("CONTROLE")},
                            {QString::number(dm.ProximoCodigo(kAcoes)), Rotinasgerais::TrataNumeroFirebird(codigo),
                             Rotinasgerais::TrataStringFirebird(QStringLiteral("aaa")),
                             Rotinasgerais::TrataStringFirebird(QStringLiteral("bbb")), QStringLiteral("NULL")});
                dm.EnviaComandoDb(ListaSql);
            }
        });
    } catch (const std::exception& e) {
        throw Erro(QStringLiteral("ERRO ROTINA FrAcoesFiscais::Button66Click: ") + consulta::TextoDoErro(e));
    }
    ConsultaAcoesFiscais(QString());
    const QString fecho = QStringLiteral(
        "Caso não veja dados das empresas na grade abaixo, Importe Novo cadastro de empresas através do botão acima "
        "[Importa Novo Cad. Empresas]");
    // Shown after the reload, with the skipped taxpayers first, one to a line, and then the
    // closing advice. With none skipped only the advice appears.
    ui::dialogs().Message(existentes.isEmpty() ? fecho : existentes.join(QLatin1Char('\n')) + QStringLiteral("\n\n") + fecho);
}

// ------------------------------------------------------------- the export

void TFrAcoesFiscais::Button102Click() {
    // The export covers the whole open list, so an active query is enough and a selected row is
    // not required.
    fb::Query* q = DBGrid1->DataSet();
    if (!q || !q->Active()) {
        ui::dialogs().Message(kVazia);
        return;
    }
    Tdmarquivosapl& dm = Modulo();
    const fb::Query* linha = LinhaAtual(DBGrid1);
    dm.SaveDialog1.InitialDir = Rotinasgerais::PastaExportaExcel();
    // The current row serves only to suggest a name. With no row the suggestion is
    // "AcoesFiscais_.CSV".
    dm.SaveDialog1.FileName = QStringLiteral("AcoesFiscais_") + (linha ? Campo(*linha, "CODCONTRIB") : QString()) +
                              QStringLiteral(".CSV");
    if (!dm.SaveDialog1.Execute()) return;
    Rotinasgerais::ExportaCsv(dm.SaveDialog1.FileName, *q, true);
}

// ================================================================ the data page

void TFrAcoesFiscais::ConstroiPaginaAcao() {
    auto* l = new QVBoxLayout(TabSheet3);
    auto* botoes = new QHBoxLayout;
    BitBtn23 = Botao(TabSheet3, "BitBtn23", QStringLiteral("&Retorna"));
    Button28 = Botao(TabSheet3, "Button28", QStringLiteral("intimações da ação fiscal"));
    Button29 = Botao(TabSheet3, "Button29", QStringLiteral("Autos / Notif. da ação fiscal"));
    for (QPushButton* b : {BitBtn23, Button28, Button29}) botoes->addWidget(b);
    botoes->addStretch(1);
    l->addLayout(botoes);

    auto* dados = new QGroupBox(QStringLiteral(" DADOS DA AÇÃO FISCAL "), TabSheet3);
    auto* ld = new QFormLayout(dados);
    LabelCodAcao = new QLabel(dados);
    LabelTipoAcao = new QLabel(dados);
    LabelCodContribAcao = new QLabel(dados);
    LabelCodAcao->setObjectName(QStringLiteral("LabelCodAcao"));
    LabelTipoAcao->setObjectName(QStringLiteral("LabelTipoAcao"));
    LabelCodContribAcao->setObjectName(QStringLiteral("LabelCodContribAcao"));
    ld->addRow(QStringLiteral("Código Ação Fiscal: "), LabelCodAcao);
    ld->addRow(QStringLiteral("TIPO Ação Fiscal:"), LabelTipoAcao);
    ld->addRow(QStringLiteral("CODIGO CONTRIB.:"), LabelCodContribAcao);
    l->addWidget(dados);

    auto* contrib = new QGroupBox(QStringLiteral(" CONTRIBUINTE "), TabSheet3);
    auto* lc = new QFormLayout(contrib);
    int n = 0;
    // MostraDadosAcaoFiscal fills these ten labels by position, so the order here and the order of
    // its list of values must change together.
    for (const char* rotulo : {"CÓDIGO CONTRIBUINTE:", "NOME:", "CNPJ:", "INSCRIÇÃO ESTADUAL:", "NOME FANTASIA:",
                               "ENDEREÇO:", "CIDADE:", "UF:", "CÓDIGO:", "CONTROLE:"}) {
        auto* valor = new QLabel(contrib);
        valor->setObjectName(QStringLiteral("LabelContribAcao") + QString::number(++n));
        lc->addRow(QString::fromUtf8(rotulo), valor);
        LabelsContribAcao << valor;
    }
    l->addWidget(contrib);

    MemoDescricao = new QPlainTextEdit(TabSheet3);
    MemoObservacoes = new QPlainTextEdit(TabSheet3);
    MemoDescricao->setObjectName(QStringLiteral("MemoDescricao"));
    MemoObservacoes->setObjectName(QStringLiteral("MemoObservacoes"));
    // These memos receive text prepared for display and are both read-only and disabled; the page
    // does not write them back.
    for (auto [m, titulo] : {std::pair{MemoDescricao, " DESCRIÇÃO "}, std::pair{MemoObservacoes, " OBSERVAÇÕES "}}) {
        m->setReadOnly(true);
        m->setEnabled(false);
        auto* g = new QGroupBox(QString::fromUtf8(titulo), TabSheet3);
        (new QVBoxLayout(g))->addWidget(m);
        l->addWidget(g, 1);
    }
    connect(BitBtn23, &QPushButton::clicked, this, [this] { Protege([this] { BitBtn23Click(); }); });
    connect(Button28, &QPushButton::clicked, this, [this] { Protege([this] { Button28Click(); }); });
    connect(Button29, &QPushButton::clicked, this, [this] { Protege([this] { Button29Click(); }); });
}

void TFrAcoesFiscais::MostraDadosAcaoFiscal(const QString& codAcao, int codVolta) {
    // The place to return to is stored before the action is loaded. If the load fails, the method
    // ends with a message and without changing page, so the user stays where the call was made.
    CodVoltaAcaoFiscal = codVolta;
    AcaoFiscalAtual = Modulo().ObtemDadosAcaoFiscal(codAcao);
    if (!AcaoFiscalAtual.Ok()) {
        ui::dialogs().Message(QStringLiteral("objeto acaofiscal NÃO ESTÁ OK"));
        return;
    }
    LabelCodAcao->setText(QString::number(AcaoFiscalAtual.CODIGO));
    LabelTipoAcao->clear();
    LabelCodContribAcao->setText(text::TextoParaJanela(AcaoFiscalAtual.CODCONTRIB));
    MemoDescricao->setPlainText(text::TextoParaJanela(AcaoFiscalAtual.DESCRICAO));
    MemoObservacoes->setPlainText(text::TextoParaJanela(AcaoFiscalAtual.OBSERVACOES));
    const TInfCadContrib& c = AcaoFiscalAtual.Contrib;
    // A taxpayer that is not found leaves no other action's data behind.
    const QStringList valores =
        c.Pronto() ? QStringList{QString::number(c.INSCRICAO), c.NOME,          c.CNPJ,
                                 QString::number(c.INSCRICAO), c.NOME_FANTASIA, c.TextoEndereco(),
                                 c.END_MUNICIPIO,              c.END_UF,        QString(),
                                 QString()}
                   : QStringList();
    for (int i = 0; i < LabelsContribAcao.size(); ++i)
        LabelsContribAcao.at(i)->setText(text::TextoParaJanela(valores.value(i)));
    // A missing taxpayer does not stop the page from opening: the user is told, and then sees the
    // action's own data with the taxpayer's labels blank.
    if (!c.Pronto()) ui::dialogs().Message(QStringLiteral("objeto acaofisca.contrib não está OK"));
    MostraPaginaAcaoFiscal();
}

// Only changes the page. The labels keep what MostraDadosAcaoFiscal last put in them, and nothing
// is read again.
void TFrAcoesFiscais::MostraPaginaAcaoFiscal() { PageControl1->setActivePage(TabSheet3); }

void TFrAcoesFiscais::BitBtn23Click() {
    // Both the outer and the nested page are set, because the nested control may have been left on
    // another page. A value other than 1 or 2 leaves the window on the data page.
    if (CodVoltaAcaoFiscal == 1) {
        PageControl1->setActivePage(TabSheet2);
        PageControlTab2->setActivePage(TabSheet2_1);
    } else if (CodVoltaAcaoFiscal == 2) {
        PageControl1->setActivePage(TabSheet6);
        PageControlTab6->setActivePage(TabSheet6_2);
    }
}
