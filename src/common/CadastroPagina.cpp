/*
 * Runs record pages: a grid of rows and a panel where one row is inserted, altered, deleted or
 * viewed. A button sets Op through Operacao, EditaDados fills the panel, and Salva checks, asks,
 * writes through tabela_ and refreshes the grid. The grid shows tabela_ itself or, when
 * def_.consulta is given, a query, with tabela_ then opened for writing. The rest guards unsaved
 * typing: CadastroPagina and PainelDigitado compare the boxes with a snapshot, preenchido_, and
 * PaginasPodemSair asks a window's pages and panels before it is left. Code that fills boxes must
 * renew that snapshot afterwards, or its own values count as typing.
 */
#include "common/CadastroPagina.h"

#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "common/QueryPool.h"
#include "fb/Error.h"
#include "text/BrFormat.h"
#include "text/Cp1252.h"
#include "text/ItensNaJanela.h"
#include "text/TextoNaJanela.h"
#include "ui/CaixaEditavel.h"
#include "ui/CloseRequest.h"
#include "ui/DBControls.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QShortcutEvent>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace registros {

// Tells the failures apart by a cast: an ErroCadastro gives its own texto(), and other exceptions
// are worded by consulta::TextoDoErro. Salva wraps the result in a new ErroCadastro, so a message
// that passes here again on its way to the error box is not worded a second time.
QString TextoFalha(const std::exception& e) {
    if (auto ec = dynamic_cast<const ErroCadastro*>(&e)) return ec->texto();
    return consulta::TextoDoErro(e);
}

// The border between Qt's slots, which an exception must not leave, and the code that throws. It
// returns normally after a failure, so a caller that needs the outcome reads a flag set by the
// action, as PodeSair does with gravou_. What is not a std::exception passes through.
void ExecutaTratando(const std::function<void()>& acao) {
    try {
        acao();
    } catch (const std::exception& e) {
        ui::dialogs().Message(TextoFalha(e), QStringLiteral("Erro"), ui::Dialogs::Icon::Error);
    }
}

// caminho alternates page and control names, beginning with a page: {"A", "sub", "B"} takes page A
// of raiz, the control sub inside A, then page B of sub, and pagina is put in B. Levels that
// already exist are reused by name, so calls can share their upper levels. The path needs at least
// one name, because the last page reached is used after the loop. The function returned turns each
// level to its page, outermost first.
std::function<void()> InstalaNoCaminho(ui::PageControl* raiz, const QStringList& caminho, QWidget* pagina,
                                       bool escondeAbas) {
    QList<QPair<ui::PageControl*, QWidget*>> niveis;
    ui::PageControl* controle = raiz;
    QWidget* folha = nullptr;
    for (int i = 0; i < caminho.size(); i += 2) {
        if (i > 0) {
            // Between two page names stands the control's name, at i - 1. Looking among direct
            // children only keeps a control of the same name deeper inside from being taken for
            // this level's.
            auto* sub = folha->findChild<ui::PageControl*>(caminho[i - 1], Qt::FindDirectChildrenOnly);
            if (!sub) {
                sub = new ui::PageControl(folha);
                sub->setObjectName(caminho[i - 1]);
                folha->layout()->addWidget(sub);
            }
            controle = sub;
        }
        QWidget* proxima = controle->pageByName(caminho[i]);
        if (!proxima) {
            proxima = new QWidget;
            proxima->setObjectName(caminho[i]);
            // The layout comes with the page because the next level's control, or pagina at the
            // end, is added through folha->layout(). A page that was already there must have a
            // layout of its own.
            new QVBoxLayout(proxima);
            controle->addPage(proxima, caminho[i]);
            if (escondeAbas) Rotinasgerais::EscondeAbas(controle);
        }
        folha = proxima;
        niveis << qMakePair(controle, folha);
    }
    folha->layout()->addWidget(pagina);
    // The list is copied into the function, which can therefore outlive this call, but it holds
    // plain pointers: it must not be called once a page or control of the path has been destroyed.
    return [niveis] {
        for (const auto& [c, f] : niveis) c->setActivePage(f);
    };
}

// Goes down through the active page of each nested page control until a page holds no control, and
// gives the CadastroPagina placed directly in it. The result is null for a null raiz, for a level
// with no active page and for a last page that holds no CadastroPagina.
CadastroPagina* PaginaVisivelEm(ui::PageControl* raiz) {
    QWidget* folha = raiz ? raiz->ActivePage() : nullptr;
    while (folha) {
        if (auto* sub = folha->findChild<ui::PageControl*>(QString(), Qt::FindDirectChildrenOnly)) {
            folha = sub->ActivePage();
            continue;
        }
        return folha->findChild<CadastroPagina*>(QString(), Qt::FindDirectChildrenOnly);
    }
    return nullptr;
}

namespace {

// Indexed by Op - 1. EditaDados shows these captions in forms other than C, and the confirmation
// question in Salva reads the caption back through TextoOperacao, so a change here also changes
// that question.
const QStringList& RotulosAB() {
    static const QStringList r{QStringLiteral("INCLUSÃO"), QStringLiteral("ALTERACÃO"), QStringLiteral("EXCLUSÃO")};
    return r;
}

// With autoDefault off, a button does not become the dialog's default just by taking the focus, so
// Enter stays with the one marked as default, BotaoOk.
QPushButton* Botao(const QString& nome, const QString& rotulo, QWidget* pai) {
    auto* b = new QPushButton(rotulo, pai);
    b->setObjectName(nome);
    b->setAutoDefault(false);
    return b;
}

// A caption without its closing colon, as a refusal names the box.
QString NomeCampo(const QString& rotulo) {
    QString campo = rotulo.trimmed();
    if (campo.endsWith(QLatin1Char(':'))) campo.chop(1);
    return campo;
}

// A whole number as typed: an optional leading minus and digits, within
// the range of a 64-bit integer.
// A percentage as the fraction it stands for, exactly: the typed amount
// must need no more than two decimals (the fraction keeps four).
fb::Decimal FracaoDoPercentual(const QString& campo, const QString& texto) {
    const fb::Decimal p = Rotinasgerais::ValidaValorDigitado(campo, texto);
    // The comparison finds digits past the second decimal: 12.5 becomes 1250 hundredths and still
    // equals p, while 12.345 cannot be held in hundredths, differs from p and is refused.
    const fb::Decimal centesimos = p.rescaled(-2);
    if (!(centesimos == p))
        throw ErroCadastro(QStringLiteral("VALOR INVÁLIDO no campo ") + campo + QStringLiteral(": '") + texto +
                           QStringLiteral("' (o percentual tem no máximo duas casas decimais)"));
    // The division by 100 only moves the scale, so nothing is rounded: 12.5 percent is 1250 at
    // scale -2 and leaves here as 1250 at scale -4, which is 0.1250.
    return fb::Decimal{centesimos.value, -4};
}

// The form allows at most 18 digits, and any such number fits in 64 bits, so the conversion after
// the match cannot overflow. Blank text, a leading plus, separators and decimals give false, with
// valor left untouched.
bool LeInteiro(const QString& texto, qlonglong& valor) {
    static const QRegularExpression forma(QStringLiteral("^-?[0-9]{1,18}$"));
    const QString t = Rotinasgerais::Trim(texto);
    if (!forma.match(t).hasMatch()) return false;
    bool ok = false;
    valor = t.toLongLong(&ok);
    return ok;
}

// A box left blank: nothing typed, or a date box whose mask holds no digit.
bool EmBranco(Literal literal, const QString& texto) {
    if (Rotinasgerais::Trim(texto).isEmpty()) return true;
    // A box with an input mask still returns the mask's separators when nothing is typed, so its
    // text is not empty; only the lack of digits tells that the date was left blank.
    return literal == Literal::Data && std::none_of(texto.cbegin(), texto.cend(), [](QChar c) { return c.isDigit(); });
}

// The refusal of a box whose text does not read as its kind; empty when it
// reads (a blank box always reads: it gives NULL).
QString RecusaDoCampo(Literal literal, const QString& rotulo, const QString& texto) {
    if (EmBranco(literal, texto)) return QString();
    const QString campo = NomeCampo(rotulo);
    switch (literal) {
    case Literal::Numero:
        try {
            // Only the refusal is wanted here. The value read is dropped, and AtribuiCampo reads
            // the text again when the row is written.
            Rotinasgerais::ValidaValorDigitado(campo, texto);
        } catch (const std::exception& e) {
            return TextoFalha(e);
        }
        return QString();
    case Literal::Percentual:
        try {
            FracaoDoPercentual(campo, texto);
        } catch (const std::exception& e) {
            return TextoFalha(e);
        }
        return QString();
    case Literal::Inteiro: {
        qlonglong v = 0;
        if (LeInteiro(texto, v)) return QString();
        return QStringLiteral("VALOR INVÁLIDO no campo ") + campo + QStringLiteral(": '") + texto + QLatin1Char('\'');
    }
    case Literal::Data: {
        QDate d;
        if (text::TryStrToDate(Rotinasgerais::Trim(texto), d)) return QString();
        return QStringLiteral("DATA INVÁLIDA no campo ") + campo + QStringLiteral(": '") + texto + QLatin1Char('\'');
    }
    case Literal::Caractere:
        // The text is not trimmed, so "A " has two characters and is refused. A box holding only
        // blanks does not get this far, since EmBranco has already taken it as NULL.
        if (texto.size() <= 1) return QString();
        return QStringLiteral("VALOR INVÁLIDO no campo ") + campo + QStringLiteral(": '") + texto + QLatin1Char('\'');
    case Literal::Texto:
    case Literal::Memo:
        break;
    }
    return QString();
}

// The value a column's typed text gives: NULL for blank texts, otherwise
// the text in the form the column's kind asks for. A number must be a whole
// typed amount; anything else is refused naming the column's caption.
void AtribuiCampo(fb::TableField f, const QString& texto, Literal literal, const QString& rotulo) {
    // NULL is given for each kind, text included. A column that must keep a blank text is dealt
    // with by gravaCampos before it calls here.
    if (EmBranco(literal, texto)) {
        f.Clear();
        return;
    }
    switch (literal) {
    case Literal::Texto:
    case Literal::Memo:
    case Literal::Caractere:
        f.setAsString(texto);
        break;
    case Literal::Numero:
        f.setAsDecimal(Rotinasgerais::ValidaValorDigitado(NomeCampo(rotulo), texto));
        break;
    case Literal::Percentual:
        f.setAsDecimal(FracaoDoPercentual(NomeCampo(rotulo), texto));
        break;
    case Literal::Inteiro: {
        qlonglong v = 0;
        // The message is asked of RecusaDoCampo, which repeats the same blank test and the same
        // LeInteiro on the same text, so it gives a message here and not an empty text.
        if (!LeInteiro(texto, v)) throw ErroCadastro(RecusaDoCampo(literal, rotulo, texto));
        f.setAsInteger(v);
        break;
    }
    case Literal::Data:
        f.setAsDate(text::StrToDate(Rotinasgerais::Trim(texto)));
        break;
    }
}

// The SQL literal of a typed text of the kind, as a shown statement writes it.
QString LiteralSql(Literal literal, const QString& texto) {
    // TextoComando uses this for the statement shown in a question. Salva writes through the
    // fields of tabela_, not by running this text.
    switch (literal) {
    case Literal::Numero:
    case Literal::Inteiro:
        return Rotinasgerais::TrataNumeroFirebird(texto);
    case Literal::Percentual:
        try {
            // The fraction is shown as the row will get it: 12.5 becomes 0.1250, with the decimal
            // comma turned into the point that SQL needs. A text that does not read as a
            // percentage falls back to the plain number form, so that showing the statement does
            // not fail.
            const fb::Decimal f = FracaoDoPercentual(QString(), texto);
            return text::FormatFloat(QStringLiteral("0.0000"), f.value, f.scale).replace(QLatin1Char(','), QLatin1Char('.'));
        } catch (const std::exception&) {
            return Rotinasgerais::TrataNumeroFirebird(texto);
        }
    case Literal::Data:
        return Rotinasgerais::TrataDataFirebird(texto);
    case Literal::Texto:
    case Literal::Memo:
    case Literal::Caractere:
        break;
    }
    return Rotinasgerais::TrataStringFirebird(texto);
}

}  // namespace

// One hook for the whole program, returned by reference so that it can be assigned. As a static
// inside the function it is built at first use and can be set before any page exists; pages built
// before it is set do not get it.
std::function<void(CadastroPagina&)>& PadroesDaPagina() {
    static std::function<void(CadastroPagina&)> padroes;
    return padroes;
}

CadastroPagina::CadastroPagina(const Definicao& definicao, QWidget* parent) : QWidget(parent), def_(definicao) {
    setObjectName(def_.nomePagina);
    // Runs before monta, so that what it sets is in force while the page is built. None of the
    // page's widgets has been made yet, so the hook must not use Grade, Painel or the buttons.
    if (PadroesDaPagina()) PadroesDaPagina()(*this);
    monta();
}

QPushButton* CadastroPagina::AdicionaBotao(const char* nome, const char* rotulo, std::function<void()> acao) {
    auto* b = new QPushButton(QString::fromUtf8(rotulo), this);
    b->setObjectName(QString::fromLatin1(nome));
    b->setAutoDefault(false);
    // The bar ends in a stretch, and count() - 1 is the place just before it: with four buttons
    // and the stretch the count is 5, and the new button goes in at index 4, after the others. The
    // page must already be built.
    BarraBotoes->insertWidget(BarraBotoes->count() - 1, b);
    connect(b, &QPushButton::clicked, this, [acao = std::move(acao)] { ExecutaTratando(acao); });
    return b;
}

// The grid is a child widget, deleted by QWidget's destructor, which runs after the members of
// this class, tabela_ among them, are gone. Letting go of the source here keeps the grid from
// pointing at a destroyed table in between.
CadastroPagina::~CadastroPagina() {
    if (Grade) {
        if (def_.consulta) consulta::QueryPool::LiberaGrade(Grade);
        Grade->setDataSource(nullptr);
    }
}

void CadastroPagina::monta() {
    // Builds the widgets once from def_, from top to bottom: title and button bar, parent's
    // header, hidden panel, grid. Edits and Memos get one entry for each item of def_.colunas, in
    // the same order, and the other methods rely on index i meaning the same column in the three
    // lists.
    auto* raiz = new QVBoxLayout(this);

    auto* topo = new QWidget(this);
    auto* topoLayout = new QVBoxLayout(topo);
    Titulo = new QLabel(def_.titulo, topo);
    QFont f = Titulo->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    Titulo->setFont(f);
    topoLayout->addWidget(Titulo);
    BarraBotoes = new QHBoxLayout;
    BotaoRetorna = Botao(def_.nomeRetorna, def_.rotuloRetorna, topo);
    BotaoAdiciona = Botao(def_.nomeAdiciona, QStringLiteral("&Adiciona"), topo);
    BotaoAltera = Botao(def_.nomeAltera, QStringLiteral("Altera"), topo);
    BotaoExclui = Botao(def_.nomeExclui, QStringLiteral("Exclui"), topo);
    BarraBotoes->addWidget(BotaoRetorna);
    BarraBotoes->addWidget(BotaoAdiciona);
    BarraBotoes->addWidget(BotaoAltera);
    BarraBotoes->addWidget(BotaoExclui);
    if (def_.forma == Forma::C && def_.comVer) {
        BotaoVer = Botao(def_.nomeVer, QStringLiteral("Ver"), topo);
        BarraBotoes->addWidget(BotaoVer);
    }
    BarraBotoes->addStretch();
    topoLayout->addLayout(BarraBotoes);
    raiz->addWidget(topo);

    // A detail level shows the parent's row above its panel.
    if (!def_.cabecalhoPai.isEmpty()) {
        auto* cabecalho = new QHBoxLayout;
        for (const QString& coluna : def_.cabecalhoPai) {
            auto* e = new QLineEdit(this);
            e->setObjectName(QStringLiteral("EditPai") + coluna);
            e->setReadOnly(true);
            e->setFocusPolicy(Qt::NoFocus);
            cabecalho->addWidget(new QLabel(coluna + QLatin1Char(':'), this));
            cabecalho->addWidget(e);
            // Kept in the order of def_.cabecalhoPai, since preencheCabecalhoPai pairs boxes and
            // columns by index.
            CabecalhoPai << e;
        }
        topoLayout->addLayout(cabecalho);
    }

    Painel = new QGroupBox(def_.tituloPainel, this);
    Painel->setObjectName(def_.nomePainel);
    auto* painelLayout = new QVBoxLayout(Painel);
    RotuloOperacao = new QLabel(def_.forma == Forma::C ? QString() : QStringLiteral("operação"), Painel);
    QFont fo = RotuloOperacao->font();
    fo.setBold(true);
    fo.setPointSize(fo.pointSize() + 4);
    RotuloOperacao->setFont(fo);
    painelLayout->addWidget(RotuloOperacao);
    auto* campos = new QGridLayout;
    auto* rotuloChave = new QLabel(def_.rotuloChave, Painel);
    EditChave = new QLineEdit(Painel);
    EditChave->setObjectName(QStringLiteral("Edit") + def_.chave);
    // A key that nobody types is only shown, yet Salva takes it back from this box to find the
    // row, so its text must stay what preenchePainel put there.
    if (!def_.chaveDigitada) {
        EditChave->setReadOnly(true);
        EditChave->setEnabled(false);
        EditChave->setFocusPolicy(Qt::NoFocus);
    }
    if (def_.chaveApenasDigitos) EditChave->installEventFilter(this);
    rotuloChave->setBuddy(EditChave);
    campos->addWidget(rotuloChave, 0, 0);
    campos->addWidget(EditChave, 0, 1);
    int linha = 1;
    for (const Coluna& c : def_.colunas) {
        auto* r = new QLabel(c.rotulo, Painel);
        auto* e = new QLineEdit(Painel);
        e->setObjectName(QStringLiteral("Edit") + c.nome);
        // A Caractere box takes one character whatever maximo says. A maximum of zero or less sets
        // no limit here; limitaEdits comes later with the size of the column.
        const int maximo = c.literal == Literal::Caractere ? 1 : c.maximo;
        if (maximo > 0) e->setMaxLength(maximo);
        if (c.maiusculas || c.literal == Literal::Caractere)
            connect(e, &QLineEdit::textChanged, e, [e](const QString& t) {
                // setText emits textChanged again, and this test ends the round, because the text
                // is then already in capitals. setText also sends the cursor to the end, so its
                // place is put back for a user typing in the middle of a word.
                if (t != t.toUpper()) {
                    const int pos = e->cursorPosition();
                    e->setText(t.toUpper());
                    e->setCursorPosition(pos);
                }
            });
        if (c.somenteLeitura || c.naoGrava) e->setEnabled(false);
        if (!c.mascara.isEmpty()) e->setInputMask(c.mascara);
        if (c.apenasDigitos) e->installEventFilter(this);
        QPlainTextEdit* memo = nullptr;
        if (c.literal == Literal::Memo) {
            memo = new QPlainTextEdit(Painel);
            memo->setObjectName(QStringLiteral("Memo") + c.nome);
            memo->setLineWrapMode(QPlainTextEdit::NoWrap);
            memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            // A memo column keeps its line edit, hidden, so that Edits still has one entry a
            // column. That edit also carries the enabled state that focaPrimeiro looks at; the
            // text is in the memo.
            e->setVisible(false);
            r->setBuddy(memo);
            campos->addWidget(memo, linha, 1);
        } else {
            r->setBuddy(e);
            campos->addWidget(e, linha, 1);
        }
        campos->addWidget(r, linha, 0);
        Edits << e;
        // Null for a column that is not a memo, which is how TextoCampo and DefineTextoCampo
        // choose between the two boxes.
        Memos << memo;
        ++linha;
    }
    painelLayout->addLayout(campos);
    AreaExtra = new QVBoxLayout;
    painelLayout->addLayout(AreaExtra);
    auto* botoesPainel = new QHBoxLayout;
    BotaoOk = Botao(def_.nomeOk, def_.rotuloOk, Painel);
    BotaoOk->setDefault(true);
    BotaoDesiste = Botao(def_.nomeDesiste, def_.rotuloDesiste, Painel);
    botoesPainel->addWidget(BotaoOk);
    botoesPainel->addWidget(BotaoDesiste);
    botoesPainel->addStretch();
    painelLayout->addLayout(botoesPainel);
    // Whether the panel is shown also tells that an edit is under way: TemDigitacao counts nothing
    // while it is hidden.
    Painel->setVisible(false);
    raiz->addWidget(Painel);

    Grade = new ui::DBGrid(this);
    Grade->setObjectName(def_.nomeGrade);
    raiz->addWidget(Grade, 1);
    Fonte = new ui::DataSource(this);

    // "&Retorna" leaves the page only once its typing is let go.
    connect(BotaoRetorna, &QPushButton::clicked, this, [this] {
        if (!PodeSair()) return;
        // With retornaConfirma the way back emits the same signal as a double click on the grid,
        // so the receiver takes it as a choice of the current row.
        if (def_.retornaConfirma) emit escolhe();
        else emit retorna();
    });
    connect(BotaoAdiciona, &QPushButton::clicked, this, [this] { ExecutaTratando([this] { Operacao(1); }); });
    connect(BotaoAltera, &QPushButton::clicked, this, [this] { ExecutaTratando([this] { Operacao(2); }); });
    connect(BotaoExclui, &QPushButton::clicked, this, [this] { ExecutaTratando([this] { Operacao(3); }); });
    if (BotaoVer)
        connect(BotaoVer, &QPushButton::clicked, this, [this] { ExecutaTratando([this] { Operacao(4); }); });
    connect(BotaoOk, &QPushButton::clicked, this, [this] { ExecutaTratando([this] { Salva(); }); });
    connect(BotaoDesiste, &QPushButton::clicked, this, &CadastroPagina::Desiste);
    connect(Grade, &QAbstractItemView::doubleClicked, this, [this] {
        if (def_.duploCliqueSoComLinhas && GradeVazia()) return;
        emit escolhe();
    });
    // Enter in an edit of the panel confirms it.
    QList<QLineEdit*> linhas = Edits;
    // A key box that nobody types is left out. For a memo column the edit connected is the hidden
    // one, so Enter inside a memo still breaks the line.
    if (def_.chaveDigitada) linhas.prepend(EditChave);
    for (QLineEdit* e : std::as_const(linhas))
        connect(e, &QLineEdit::returnPressed, BotaoOk, [this] {
            // OK is hidden while a row is only viewed, and Enter must not start a save then.
            if (BotaoOk->isVisible()) BotaoOk->click();
        });
}

// Throws instead of returning a result, so that the message reaches the user through
// ExecutaTratando. The timer in eventFilter calls it with a letter just to get that message.
void CadastroPagina::TeclaApenasDigitos(QChar tecla) {
    if (!Rotinasgerais::TeclaNumerica(tecla)) throw ErroCadastro(QStringLiteral("digite apenas números"));
}

// Watches the boxes that take only digits. A refused key is swallowed at once, but its message
// waits for a single-shot timer that each further typed key starts again, so a burst of wrong keys
// gives one message when the typing pauses and not one box for each key.
bool CadastroPagina::eventFilter(QObject* alvo, QEvent* evento) {
    // A refused key's message belongs to its box: once the box loses the
    // focus or its page goes away, the user is elsewhere and it is dropped.
    if ((evento->type() == QEvent::FocusOut || evento->type() == QEvent::Hide) && avisoDigitos_) avisoDigitos_->stop();
    if (evento->type() == QEvent::KeyPress) {
        const QString texto = static_cast<QKeyEvent*>(evento)->text();
        // Keys that type nothing (arrows, Tab, Delete...) pass.
        if (!texto.isEmpty() && texto.at(0).isPrint()) {
            const bool recusada = !Rotinasgerais::TeclaNumerica(texto.at(0));
            if (recusada || (avisoDigitos_ && avisoDigitos_->isActive())) {
                if (!avisoDigitos_) {
                    avisoDigitos_ = new QTimer(this);
                    avisoDigitos_->setSingleShot(true);
                    avisoDigitos_->setInterval(EsperaAvisoDigitosMs);
                    // The refused key's own message, through the error box.
                    connect(avisoDigitos_, &QTimer::timeout, this,
                            [] { ExecutaTratando([] { TeclaApenasDigitos(QLatin1Char('x')); }); });
                }
                avisoDigitos_->start();
            }
            if (recusada) return true;
        }
    }
    return QWidget::eventFilter(alvo, evento);
}

// Finds a box by column name, in capitals or not, and tries the key first; an unknown column gives
// null. For a memo column the result is its hidden line edit, so a caller that sets the focus goes
// on to Memos by the same index.
QLineEdit* CadastroPagina::Edit(const QString& coluna) const {
    if (coluna.compare(def_.chave, Qt::CaseInsensitive) == 0) return EditChave;
    for (int i = 0; i < def_.colunas.size(); ++i)
        if (def_.colunas[i].nome.compare(coluna, Qt::CaseInsensitive) == 0) return Edits[i];
    return nullptr;
}

// The way to read a column's box: DefineTextoCampo fills only the memo of a memo column, so
// reading Edits[i] directly would miss its text.
QString CadastroPagina::TextoCampo(int i) const {
    if (Memos.value(i)) return Memos[i]->toPlainText();
    return Edits[i]->text();
}

void CadastroPagina::DefineTextoCampo(int i, const QString& texto) {
    // A memo too long to edit is shown in part, read-only, and never
    // written back (CampoInvalido refuses it).
    // A value longer than the box edits (stored by an import, or wider than
    // the box the register gives the column) is shown whole, read-only, and
    // written back as it is.
    if (Memos.value(i)) ui::PoeTextoEditavel(Memos[i], texto);
    else ui::PoeTextoEditavel(Edits[i], texto);
}

// The rows on show: the data set of the grid when def_.consulta is given, otherwise tabela_. It
// can be null, as before the first PreparaTela, and after Libera it can be a closed table, so
// callers test for both.
fb::Query* CadastroPagina::Dados() const {
    if (def_.consulta) return Grade->dataSource() ? Grade->DataSet() : nullptr;
    return tabela_.get();
}

// No data set, a closed one and one without rows all count as empty. A false result therefore also
// means that Dados() may be dereferenced.
bool CadastroPagina::GradeVazia() const {
    const fb::Query* q = Dados();
    return !q || !q->Active() || q->IsEmpty();
}

// An empty text means that there is no row to work on: no rows, no current row or a NULL key.
// Operacao and EditaDados refuse to alter, delete or view on that answer.
QString CadastroPagina::ChaveAtual() const {
    if (GradeVazia()) return QString();
    const fb::Query& q = *Dados();
    if (q.Eof() && q.Bof()) return QString();
    const fb::Field f = q.FieldByName(def_.chave);
    return f.IsNull() ? QString() : f.AsString();
}

QString CadastroPagina::TextoOperacao() const { return RotuloOperacao->text(); }

// The main key comes first, then outrasChaves. chavesDaLinha and localiza pair values with columns
// by position, so this order must be the same for both.
QStringList CadastroPagina::colunasChave() const { return QStringList{def_.chave} + def_.outrasChaves; }

QStringList CadastroPagina::chavesDaLinha() const {
    QStringList r;
    if (GradeVazia()) return r;
    const fb::Query& q = *Dados();
    for (const QString& c : colunasChave()) r << q.FieldByName(c).AsString();
    return r;
}

// ------------------------------------------------------------- the grid

void CadastroPagina::Libera() {
    // AoLiberar runs first, while the rows are still open. After it the grid is let go and the
    // table closed, an edit under way being cancelled before Close. With a query, QueryPool
    // releases the grid, and tabela_, which then serves for writing, is closed apart.
    if (AoLiberar) AoLiberar();
    if (def_.consulta) {
        consulta::QueryPool::LiberaGrade(Grade);
        if (tabela_ && tabela_->Active()) {
            if (tabela_->Editing()) tabela_->Cancel();
            tabela_->Close();
        }
        return;
    }
    // A grid without a source was never prepared or has already been released, so there is nothing
    // left to close.
    if (!Grade->dataSource()) return;
    if (tabela_) {
        if (tabela_->Editing()) tabela_->Cancel();
        tabela_->Close();
    }
    Grade->setDataSource(nullptr);
}

void CadastroPagina::criaTabela() {
    // The table is made at first use and kept, so later calls return here. BancoDeDados and
    // Transacao are thus read once and must be set before the first call; a missing database
    // raises an error, while a missing transaction is passed as null.
    if (tabela_) return;
    fb::Database* db = BancoDeDados ? BancoDeDados() : nullptr;
    if (!db) throw ErroCadastro(QStringLiteral("banco de dados da aplicação não está aberto"));
    tabela_ = std::make_unique<fb::Table>(*db, Transacao ? Transacao() : nullptr);
    tabela_->setTableName(def_.tabela);
    // A detail level of the table: its rows follow the parent's current row.
    if (Pai && !def_.colunaPai.isEmpty() && !def_.consulta) {
        // The parent's rows are taken as they stand at this moment, so the parent should be
        // prepared before its detail page. Without chavePai the parent's own key is the one tied
        // to colunaPai.
        tabela_->setMasterSource(Pai->Dados());
        tabela_->setMasterFields(def_.chavePai.isEmpty() ? Pai->definicao().chave : def_.chavePai);
        tabela_->setDetailFields(def_.colunaPai);
    }
    if (!def_.consulta) Fonte->setDataSet(tabela_.get());
}

// Opens the rows again in the order given. Libera goes first, since index and filters are set on a
// closed table; limitaEdits and the parent's header come after the opening, because they read the
// open rows. The hooks AtivaPagina and DepoisDePreparar run last, with the grid ready.
void CadastroPagina::PreparaTela(const QString& ordem) {
    Libera();
    if (def_.consulta) {
        ui::DataSource* fonte = def_.consulta(ordem);
        Grade->setDataSource(fonte);
        if (fb::Query* q = Dados(); q && q->Active()) q->First();
    } else {
        criaTabela();
        // A blank order gives ordemPadrao. The order comes as a list of columns and leaves as
        // index field names: "NOME, CODIGO" becomes "NOME;CODIGO". With a query the order is
        // handed on as it came.
        QString indice = ordem.trimmed().isEmpty() ? def_.ordemPadrao : ordem;
        indice.replace(QLatin1Char(','), QLatin1Char(';'));
        indice.remove(QLatin1Char(' '));
        tabela_->setIndexFieldNames(indice);
        if (AntesDeAbrir) AntesDeAbrir(*tabela_);
        tabela_->Open();
        tabela_->First();
        Grade->setDataSource(Fonte);
    }
    limitaEdits();
    preencheCabecalhoPai();
    if (def_.larguraMaxima > 0) Rotinasgerais::LimitaLarguraColsDBGrid(Grade, def_.larguraMaxima);
    if (AtivaPagina) AtivaPagina();
    if (DepoisDePreparar) DepoisDePreparar();
}

void CadastroPagina::AtualizaTela(const QString& ordem) {
    // The row is kept by its position and not by its key. When the last of 10 rows is deleted,
    // position 10 is brought down to the new count, 9; when the rows before it change, another
    // record may stand there. Position and selected column are read first, because PreparaTela
    // closes the rows.
    const fb::Query* antes = Dados();
    const int posicao = antes && antes->Active() ? antes->RecNo() : 0;
    const int coluna = Grade->SelectedIndex();
    PreparaTela(ordem);
    fb::Query* q = Dados();
    if (posicao > 0 && q && !q->IsEmpty()) q->setRecNo(std::min(posicao, q->RecordCount()));
    if (coluna > 0) Grade->setSelectedIndex(coluna);
}

void CadastroPagina::preencheCabecalhoPai() {
    if (CabecalhoPai.isEmpty()) return;
    // Without a current parent row the boxes are emptied, so that the values of an earlier row do
    // not stay in view.
    const bool vazio = !Pai || Pai->GradeVazia();
    for (int i = 0; i < CabecalhoPai.size(); ++i)
        CabecalhoPai[i]->setText(
            vazio ? QString() : text::TextoParaJanela(std::as_const(*Pai->Dados()).FieldByName(def_.cabecalhoPai[i]).AsString()));
}

// ----------------------------------------------------------- the panel

QString CadastroPagina::Recusa(int motivo, bool aoSalvar) const {
    // aoSalvar tells the hook when the refusal happens: false from Operacao, before the panel
    // opens, and true from Salva, when the deletion was about to be made.
    if (TextoRecusa) return TextoRecusa(motivo, aoSalvar);
    return QStringLiteral("registro não pode ser excluido por motivo ") + QString::number(motivo);
}

// The entry point of the buttons: 1 inserts, 2 alters, 3 deletes, 4 views, and captions are taken
// at index op - 1. Op is assigned after the checks, because Salva and TemDigitacao read it and a
// refused operation must not change what they see for a panel already open.
void CadastroPagina::Operacao(int op) {
    // A first check, made before the panel opens; zero lets the deletion go on. Salva has a check
    // of its own, MotivoNaoExcluir, at the moment of deleting.
    if (op == 3 && MotivoNaoExcluirAoAbrir) {
        const QString chave = ChaveAtual();
        if (chave.isEmpty()) {
            ui::dialogs().Message(QStringLiteral("tabela vazia ou nenhum registro selecionado"));
            return;
        }
        const int motivo = MotivoNaoExcluirAoAbrir(chave);
        if (motivo != 0) {
            ui::dialogs().Message(Recusa(motivo, false));
            return;
        }
    }
    // An operation on a row needs one: without it the operation in progress,
    // the panel and its captions stay as they were.
    if (op >= 2 && op <= 4 && ChaveAtual().isEmpty()) {
        ui::dialogs().Message(def_.textoSemLinha);
        return;
    }
    if (def_.forma == Forma::C && op >= 1 && op <= 4) {
        BotaoOk->setText(text::TextoParaJanela(def_.rotulosOk.value(op - 1)));
        RotuloOperacao->setText(text::TextoParaJanela(def_.cabecalhos.value(op - 1)));
    }
    // value() gives an empty text past the end of a list, so a short or empty rotulosOkAB leaves
    // the OK caption as it is.
    if (def_.forma != Forma::C && !def_.rotulosOkAB.value(op - 1).isEmpty()) BotaoOk->setText(text::TextoParaJanela(def_.rotulosOkAB[op - 1]));
    const QString desiste = def_.rotulosDesiste.value(op - 1);
    BotaoDesiste->setText(text::TextoParaJanela(desiste.isEmpty() ? def_.rotuloDesiste : desiste));
    Op = op;
    EditaDados();
}

void CadastroPagina::limitaEdits() {
    // Sizes come from the field definitions of the open rows, so nothing is done while they are
    // closed. Only text columns with a known size limit a box. With a query, the sizes are those
    // of its result columns, matched by name.
    const fb::Query* q = Dados();
    if (!q || !q->Active()) return;
    for (int k = 0; k < q->FieldCount(); ++k) {
        const fb::FieldDef& d = q->FieldDefs(k);
        if (d.type != fb::FieldType::String || d.size <= 0) continue;
        if (def_.chaveDigitada && def_.chave.compare(d.name, Qt::CaseInsensitive) == 0) ui::DefineMaximo(EditChave, d.size);
        // A box takes the column's width, or the smaller one of its own.
        for (int i = 0; i < def_.colunas.size(); ++i)
            if (def_.colunas[i].nome.compare(d.name, Qt::CaseInsensitive) == 0) ui::LimitaAColuna(Edits[i], d.size);
    }
}

// Gathers the boxes with such characters into one message, so that the user can correct them in
// one go. Read-only boxes are passed over, as the user could not change them, and so are columns
// that are not written. An empty result lets the save go on.
QString CadastroPagina::CaracteresSemLugar() const {
    QStringList partes;
    if (def_.chaveDigitada && def_.literalChave == Literal::Texto) {
        const QString fora = text::Cp1252::unencodableQuoted(EditChave->text());
        if (!fora.isEmpty()) partes << def_.rotuloChave + QLatin1Char(' ') + fora;
    }
    for (int i = 0; i < Edits.size(); ++i) {
        if (def_.colunas[i].somenteLeitura || def_.colunas[i].naoGrava) continue;
        const QString fora = text::Cp1252::unencodableQuoted(TextoCampo(i));
        if (!fora.isEmpty()) partes << def_.colunas[i].rotulo + QLatin1Char(' ') + fora;
    }
    if (partes.isEmpty()) return QString();
    return QStringLiteral("O banco de dados não guarda estes caracteres (seriam gravados como \"?\"):\n") +
           partes.join(QLatin1Char('\n')) + QStringLiteral("\nTroque-os antes de salvar.");
}

// Gives the first refusal found, which Salva raises as an error; an empty text lets the save
// continue. The key is looked at only when it is to be written: in an insertion, or in an
// alteration where chaveMudaNaAlteracao is set.
QString CadastroPagina::CampoInvalido() const {
    const bool chaveEscrita = def_.chaveDigitada && (Op == 1 || (Op == 2 && def_.chaveMudaNaAlteracao));
    if (chaveEscrita) {
        if (Rotinasgerais::Trim(EditChave->text()).isEmpty()) {
            if (def_.chaveOpcional && Op == 1) return QString();
            return QStringLiteral("VALOR INVÁLIDO no campo ") + NomeCampo(def_.rotuloChave) + QStringLiteral(": ''");
        }
        const QString r = RecusaDoCampo(def_.literalChave, def_.rotuloChave, EditChave->text());
        if (!r.isEmpty()) return r;
    }
    for (int i = 0; i < def_.colunas.size(); ++i) {
        const Coluna& c = def_.colunas[i];
        if (c.naoGrava) continue;
        // A box that shows only part of a stored value must not be written back, or the rest of
        // that value would be lost.
        if ((Memos.value(i) && !ui::TextoInteiro(Memos[i])) || !ui::TextoInteiro(Edits[i]))
            return NomeCampo(c.rotulo) + QStringLiteral(": ") + ui::RecusaTextoCortado(QStringLiteral("gravado"));
        const QString r = RecusaDoCampo(c.literal, c.rotulo, TextoCampo(i));
        if (!r.isEmpty()) return r;
        const QString t = Rotinasgerais::Trim(TextoCampo(i));
        if (c.documento) {
            const QString recusa = Rotinasgerais::RecusaCnpjCpf(NomeCampo(c.rotulo), t);
            if (!recusa.isEmpty()) return recusa;
        }
        // For a column in capitals the typed text is raised before the comparison, so its accepted
        // values have to be listed in capitals. A blank box is not held against the list.
        if (!c.valores.isEmpty() && !t.isEmpty() && !c.valores.contains(c.maiusculas ? t.toUpper() : t))
            return QStringLiteral("VALOR INVÁLIDO no campo ") + NomeCampo(c.rotulo) + QStringLiteral(": '") + t +
                   QStringLiteral("' (valores aceitos: ") + c.valores.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    return QString();
}

void CadastroPagina::EditaDados() {
    // Prepares the panel for Op and shows it: first which boxes are open, then the texts, then the
    // hook DepoisDePreencher and last the snapshot preenchido_. The snapshot follows the hook so
    // that values the hook puts in do not count as typing.
    const bool formaC = def_.forma == Forma::C;
    // Undoes what viewing a row leaves behind, boxes set to read-only and a hidden OK button.
    // Without this, an alteration begun after a view would open a locked panel.
    if (formaC) {
        for (int i = 0; i < Edits.size(); ++i) {
            Edits[i]->setReadOnly(false);
            Edits[i]->setEnabled(!def_.colunas[i].somenteLeitura && !def_.colunas[i].naoGrava);
            if (Memos[i]) Memos[i]->setReadOnly(false);
        }
        BotaoOk->setVisible(true);
    }
    const int limite = formaC ? 4 : 3;
    if (Op < 1 || Op > limite)
        throw ErroCadastro(def_.textoErroPainel + QString::number(Op) + QStringLiteral(") não previsto"));
    if (def_.chaveDigitada) {
        const bool digita = Op == 1 || (Op == 2 && def_.chaveMudaNaAlteracao) || Op == 3;
        EditChave->setReadOnly(!digita);
    }
    // The parent's key of a detail level is never typed.
    QLineEdit* editPai = def_.colunaPai.isEmpty() ? nullptr : Edit(def_.colunaPai);
    if (editPai) editPai->setEnabled(false);
    const auto focaPrimeiro = [this] {
        if (def_.chaveDigitada && !EditChave->isReadOnly()) {
            EditChave->setFocus();
            return;
        }
        // The enabled state is read from the line edit for memo columns too, since the hidden edit
        // carries it; the focus then goes to the memo.
        for (int i = 0; i < Edits.size(); ++i)
            if (Edits[i]->isEnabled()) {
                if (Memos[i]) Memos[i]->setFocus();
                else Edits[i]->setFocus();
                break;
            }
    };
    if (Op == 1) {
        if (!formaC) RotuloOperacao->setText(text::TextoParaJanela(RotulosAB()[0]));
        // A new row comes from no existing one, so the keys kept from an earlier fill are dropped.
        chavesPainel_.clear();
        EditChave->clear();
        for (int i = 0; i < Edits.size(); ++i) DefineTextoCampo(i, QString());
        if (editPai) {
            // The new row belongs to the parent's current row and takes its key, from chavePai
            // when given and otherwise from the parent's own key column. With no parent row the
            // box is left empty.
            const QString colunaMestre = def_.chavePai.isEmpty() ? (Pai ? Pai->definicao().chave : QString()) : def_.chavePai;
            editPai->setText(Pai && !Pai->GradeVazia()
                                 ? std::as_const(*Pai->Dados()).FieldByName(colunaMestre).AsString()
                                 : QString());
        }
        if (DepoisDePreencher) DepoisDePreencher(Op);
        preenchido_ = textosDoPainel();
        Painel->setVisible(true);
        if (QLineEdit* foco = def_.focoAdiciona.isEmpty() ? nullptr : Edit(def_.focoAdiciona)) {
            const int i = Edits.indexOf(foco);
            if (i >= 0 && Memos[i]) Memos[i]->setFocus();
            else foco->setFocus();
            return;
        }
        focaPrimeiro();
        return;
    }
    // preenchePainel dereferences Dados(), so the presence of a row is tested again here, whoever
    // the caller is.
    if (ChaveAtual().isEmpty()) {
        ui::dialogs().Message(def_.textoSemLinha);
        return;
    }
    if (!formaC) RotuloOperacao->setText(text::TextoParaJanela(RotulosAB()[Op - 1]));
    preenchePainel();
    // The boxes are locked after they are filled, so that nothing done while the texts are put in
    // can open them again.
    if (formaC && Op == 4) {
        for (int i = 0; i < Edits.size(); ++i) {
            Edits[i]->setReadOnly(true);
            if (Memos[i]) Memos[i]->setReadOnly(true);
        }
        if (def_.chaveDigitada) EditChave->setReadOnly(true);
        BotaoOk->setVisible(false);
    }
    if (DepoisDePreencher) DepoisDePreencher(Op);
    preenchido_ = textosDoPainel();
    Painel->setVisible(true);
    if (Op == 2) {
        if (QLineEdit* foco = def_.focoAltera.isEmpty() ? nullptr : Edit(def_.focoAltera)) {
            const int i = Edits.indexOf(foco);
            if (i >= 0 && Memos[i]) Memos[i]->setFocus();
            else foco->setFocus();
            return;
        }
        focaPrimeiro();
    }
}

void CadastroPagina::preenchePainel() {
    const fb::Query& q = *Dados();
    // The keys are kept as they were when the panel was filled. Salva finds the row by them, so a
    // key changed in its box, or a grid moved to another row, does not make it write over a
    // different record.
    chavesPainel_ = chavesDaLinha();
    ui::PoeTextoEditavel(EditChave, q.FieldByName(def_.chave).AsString());
    for (int i = 0; i < def_.colunas.size(); ++i) {
        const Coluna& c = def_.colunas[i];
        // The grid's rows may carry the column under another name: campoGrade is the name for
        // reading, while gravaCampos writes to nome.
        DefineTextoCampo(i, q.FieldByName(c.campoGrade.isEmpty() ? c.nome : c.campoGrade).AsString());
    }
}

// Hiding is enough. TemDigitacao counts nothing in a hidden panel, and the next operation fills
// the boxes anew.
void CadastroPagina::Desiste() { Painel->setVisible(false); }

// ---------------------------------------------------- leaving the page

QStringList CadastroPagina::textosDoPainel() const {
    QStringList t{EditChave->text()};
    for (int i = 0; i < Edits.size(); ++i) t << TextoCampo(i);
    return t;
}

bool CadastroPagina::TemDigitacao() const {
    // isVisibleTo(this) asks whether the panel is open within its page, so typing still counts
    // when the page itself is behind another tab. Deleting and viewing do not count as typing.
    return Painel->isVisibleTo(this) && (Op == 1 || Op == 2) && textosDoPainel() != preenchido_;
}

// Tells whether the way out may go on. Yes to the first question gives the result of salva; No
// leads to the second, where Yes drops the typing and No stays. When the program has been asked to
// close, no question is put: the loss is logged, the typing dropped and true returned.
bool PodeDeixarDigitacao(const QString& nome, const std::function<bool()>& salva, const std::function<void()>& desiste) {
    if (ui::CloseRequested()) {
        ui::LogClose(QStringLiteral("fechando: os dados digitados em \"") + nome + QStringLiteral("\" não foram salvos"));
        desiste();
        return true;
    }
    if (Rotinasgerais::Pergunta(QStringLiteral("os dados digitados não foram salvos. Salva antes de retornar")))
        return salva();
    if (!Rotinasgerais::Pergunta(QStringLiteral("retorna sem salvar os dados digitados"))) return false;
    desiste();
    return true;
}

bool CadastroPagina::PodeSair() {
    if (!TemDigitacao()) return true;
    return PodeDeixarDigitacao(
        def_.titulo,
        [this] {
            // Cleared first, since an earlier save may have left it true. ExecutaTratando turns a
            // failure into a message and returns as usual, so this flag is how the outcome is
            // known here.
            gravou_ = false;
            ExecutaTratando([this] { Salva(); });
            if (gravou_) return true;
            // A save not confirmed hides the panel: what was typed is shown again.
            Painel->setVisible(true);
            return false;
        },
        [this] { Desiste(); });
}

// ------------------------------------------------- a panel of its own

namespace {

// The dialogs the user answers, watched for a question answered No while
// the typing is not yet written (one asked once it is, as whether to open
// the file written, refuses nothing).
class RecusasDoSalva : public ui::Dialogs {
public:
    // Hands each dialog on to d and listens only to the answers of Question. d is held by
    // reference and must outlive this object, which PainelDigitado::PodeSair makes for a single
    // press of the save button.
    RecusasDoSalva(ui::Dialogs& d, std::function<bool()> digitado) : d_(d), digitado_(std::move(digitado)) {}
    bool recusou = false;
    void Message(const QString& t, const QString& ti, Icon i) override { d_.Message(t, ti, i); }
    bool Question(const QString& t, const QString& ti) override {
        const bool sim = d_.Question(t, ti);
        // Once set it stays: a later Yes in the same save does not clear an earlier No.
        recusou = recusou || (!sim && digitado_());
        return sim;
    }
    bool InputText(const QString& ti, const QString& p, QString& v) override { return d_.InputText(ti, p, v); }
    bool InputPassword(const QString& ti, const QString& p, QString& v) override {
        return d_.InputPassword(ti, p, v);
    }
    QString OpenFile(const QString& ti, const QString& f, const QString& fi, const QString& n) override {
        return d_.OpenFile(ti, f, fi, n);
    }
    QStringList OpenFiles(const QString& ti, const QString& f, const QString& fi) override {
        return d_.OpenFiles(ti, f, fi);
    }
    QString SaveFile(const QString& ti, const QString& f, const QString& n, const QString& fi,
                     const QString& s) override {
        return d_.SaveFile(ti, f, n, fi, s);
    }
    bool SaveFileAsksToReplace() const override { return d_.SaveFileAsksToReplace(); }
    QString ChooseFolder(const QString& ti, const QString& s) override { return d_.ChooseFolder(ti, s); }
    bool ChooseColor(const QString& ti, QColor& c) override { return d_.ChooseColor(ti, c); }

private:
    ui::Dialogs& d_;
    std::function<bool()> digitado_;
};

// Makes w the one on show in every tab and stack above it.
void MostraNasAbas(QWidget* w) {
    // Climbs from w to its window and, at each stack on the way, turns to the child that leads to
    // w. A QTabWidget keeps its pages in an inner stack, so it is turned through setCurrentWidget
    // of the tab widget, which keeps the tab bar in step.
    for (QWidget* filho = w; filho; filho = filho->parentWidget()) {
        QWidget* pai = filho->parentWidget();
        auto* pilha = qobject_cast<QStackedWidget*>(pai);
        if (!pilha) continue;
        // A page control's stack is turned by the page control.
        if (auto* abas = qobject_cast<QTabWidget*>(pilha->parentWidget())) abas->setCurrentWidget(filho);
        else pilha->setCurrentWidget(filho);
    }
}

}  // namespace

// The guard is a child of the panel, which owns it and through which De finds it. salva must not
// be null, since PodeSair presses it; desiste may be. Without a name the questions use the title
// of the group box, or else the object name. What the boxes show now becomes the first snapshot.
PainelDigitado::PainelDigitado(QWidget* painel, QAbstractButton* salva, QAbstractButton* desiste, QString nome)
    : QObject(painel), painel_(painel), salva_(salva), desiste_(desiste), nome_(std::move(nome)) {
    setObjectName(QStringLiteral("PainelDigitado"));
    if (nome_.isEmpty()) {
        if (auto* grupo = qobject_cast<QGroupBox*>(painel)) nome_ = grupo->title().trimmed();
        if (nome_.isEmpty()) nome_ = painel->objectName();
    }
    painel->installEventFilter(this);
    Preenchido();
}

// Only direct children are looked at, because a panel nested inside this one may have a guard of
// its own. Null is given for a null or unguarded panel.
PainelDigitado* PainelDigitado::De(const QWidget* painel) {
    return painel ? painel->findChild<PainelDigitado*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

namespace {

// What a box, list or table of a panel's content shows; a table: its size,
// then its cells row by row.
QStringList TextosDoConteudo(const QWidget* w) {
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return {e->text()};
    if (auto* m = qobject_cast<const QPlainTextEdit*>(w)) return {m->toPlainText()};
    QStringList t;
    if (auto* l = qobject_cast<const QListWidget*>(w)) {
        for (int i = 0; i < l->count(); ++i) t << l->item(i)->text();
        return t;
    }
    if (auto* g = qobject_cast<const QTableWidget*>(w)) {
        // The size goes first so that PoeConteudo can rebuild the table, and so that the same
        // cells in another shape, 1 by 2 and 2 by 1, do not compare as equal. A cell without an
        // item reads as an empty text.
        t << QString::number(g->rowCount()) << QString::number(g->columnCount());
        for (int r = 0; r < g->rowCount(); ++r)
            for (int c = 0; c < g->columnCount(); ++c) t << (g->item(r, c) ? g->item(r, c)->text() : QString());
    }
    return t;
}

// Puts back what TextosDoConteudo has read. A widget that already shows it is left alone, so it
// sends no change signals to its window.
void PoeConteudo(QWidget* w, const QStringList& t) {
    if (TextosDoConteudo(w) == t) return;
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(t.value(0));
    else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) ui::PoeTextoEditavel(m, t.value(0));
    else if (auto* l = qobject_cast<QListWidget*>(w)) {
        l->clear();
        l->addItems(text::ItensParaJanela(t));
    } else if (auto* g = qobject_cast<QTableWidget*>(w); g && t.size() >= 2) {
        const int linhas = t[0].toInt(), colunas = t[1].toInt();
        g->setRowCount(linhas);
        g->setColumnCount(colunas);
        for (int r = 0; r < linhas; ++r)
            for (int c = 0; c < colunas; ++c) {
                // The cells follow the two sizes, row by row: with 3 columns, row 1 and column 2
                // are at 2 + 1 * 3 + 2 = 7. A cell that had no item and no text stays without an
                // item.
                const QString texto = t.value(2 + r * colunas + c);
                if (QTableWidgetItem* it = g->item(r, c)) it->setText(text::TextoParaJanela(texto));
                else if (!texto.isEmpty()) g->setItem(r, c, new QTableWidgetItem(text::TextoParaJanela(texto)));
            }
    }
}

}  // namespace

// From here on only these widgets count as typing, and Desiste puts them back instead of hiding
// the panel. With an empty list the boxes count as before, but the panel still stays on show and
// its boxes are put back. The QPointers turn null when a widget is deleted, and are then skipped.
void PainelDigitado::ContaSo(const QList<QWidget*>& conteudo) {
    for (QWidget* w : conteudo) conteudo_ << QPointer<QWidget>(w);
    ficaNaTela_ = true;
    Preenchido();
}

QStringList PainelDigitado::textos() const {
    // The result only serves to be compared with another one: equal lists mean that nothing was
    // typed. Entries carry no names, so the order in which they are added has to be the same on
    // each call.
    if (!conteudo_.isEmpty()) {
        QStringList t;
        // The mark after each widget keeps neighbours apart: a list of a and b beside an empty one
        // would otherwise read the same as a list of a beside a list of b.
        for (const QPointer<QWidget>& w : conteudo_)
            if (w) t << TextosDoConteudo(w) << QStringLiteral("\x1f");
        return t;
    }
    // A box of a panel inside this one with a save of its own is that
    // panel's typing, asked for by it.
    const auto minha = [this](const QWidget* caixa) {
        // A data-aware control of a form over rows shows its row: its
        // typing is in the row, counted as the row's edit.
        if (!fontes_.isEmpty() && (qobject_cast<const ui::DBEdit*>(caixa) || qobject_cast<const ui::DBMemo*>(caixa) ||
                                   qobject_cast<const ui::DBCheckBox*>(caixa) || qobject_cast<const ui::DBComboBox*>(caixa)))
            return false;
        for (const QWidget* w = caixa->parentWidget(); w && w != painel_; w = w->parentWidget())
            if (De(w)) return false;
        return true;
    };
    // The boxes of a kind in an order of their own: a page raised in its
    // stack (a tab turned) changes the order of its parent's children,
    // never what a box holds.
    const auto caixas = [this]<typename T>(T*) {
        QList<T*> r = painel_->findChildren<T*>();
        // Sorted by address, for which std::less gives a total order. The order means nothing in
        // itself, but it stays the same between calls while the same boxes exist.
        std::sort(r.begin(), r.end(), std::less<>());
        return r;
    };
    QStringList t;
    for (const QLineEdit* e : caixas(static_cast<QLineEdit*>(nullptr)))
        if (minha(e)) t << e->text();
    for (const QPlainTextEdit* e : caixas(static_cast<QPlainTextEdit*>(nullptr)))
        if (minha(e)) t << e->toPlainText();
    for (const QTextEdit* e : caixas(static_cast<QTextEdit*>(nullptr)))
        if (minha(e)) t << e->toPlainText();
    for (const QComboBox* c : caixas(static_cast<QComboBox*>(nullptr)))
        if (minha(c)) t << c->currentText();
    for (const QAbstractButton* b : caixas(static_cast<QAbstractButton*>(nullptr)))
        if (b->isCheckable() && minha(b) && !opcoes_.contains(b)) t << QString::number(int(b->isChecked()));
    for (const QPointer<QListWidget>& l : listas_) {
        if (!l) continue;
        // The count goes first because lists differ in length, and lines moving from one list to
        // the next must show as a change.
        t << QString::number(l->count());
        // A line's mark is its content as much as its text.
        for (int i = 0; i < l->count(); ++i) t << l->item(i)->text() << l->item(i)->data(Qt::CheckStateRole).toString();
    }
    // The colour is read from the palette under the widget's own background role. HexArgb includes
    // the alpha, so a change in transparency alone also counts.
    for (const QPointer<QWidget>& c : cores_)
        if (c) t << c->palette().color(c->backgroundRole()).name(QColor::HexArgb);
    return t;
}

// Lists do not count until they are named here. The snapshot has to be taken again at the end: the
// added entries would otherwise make textos differ from preenchido_ and pass for typing. The three
// methods that follow renew it for the same reason.
void PainelDigitado::ContaListas(const QList<QListWidget*>& listas) {
    for (QListWidget* l : listas) listas_ << QPointer<QListWidget>(l);
    Preenchido();
}

void PainelDigitado::ContaCores(const QList<QWidget*>& cores) {
    for (QWidget* c : cores) cores_ << QPointer<QWidget>(c);
    Preenchido();
}

void PainelDigitado::NaoConta(const QList<QAbstractButton*>& opcoes) {
    for (const QAbstractButton* b : opcoes) opcoes_ << b;
    Preenchido();
}

// Once sources are named, textos leaves the data-aware controls out, and a row in edit counts as
// typing instead, through linhaEmEdicao.
void PainelDigitado::ContaDados(const QList<ui::DataSource*>& fontes) {
    for (ui::DataSource* f : fontes) fontes_ << QPointer<ui::DataSource>(f);
    Preenchido();
}

bool PainelDigitado::linhaEmEdicao() const {
    return std::any_of(fontes_.cbegin(), fontes_.cend(), [](const QPointer<ui::DataSource>& f) {
        // A source that was deleted, has no rows attached or is closed counts as having no edit
        // under way.
        const fb::DataSet* d = f ? f->Rows() : nullptr;
        return d && d->Active() && d->EditingRow();
    });
}

// Takes what the panel shows now as its unchanged state, and forgets that a page was turned away
// with typing. Panels that stay on show after Desiste also keep their texts by widget, since the
// flat list cannot be put back into the boxes; the others keep only the list.
void PainelDigitado::Preenchido() {
    viradaComDigitacao_ = false;
    preenchido_ = textos();
    if (!conteudo_.isEmpty()) {
        conteudoPreenchido_.clear();
        for (const QPointer<QWidget>& w : std::as_const(conteudo_)) conteudoPreenchido_ << (w ? TextosDoConteudo(w) : QStringList());
        return;
    }
    if (!ficaNaTela_) return;
    caixasPreenchidas_.clear();
    // A data-aware control shows its row, put back by the row's cancel.
    for (QLineEdit* e : painel_->findChildren<QLineEdit*>())
        if (!qobject_cast<ui::DBEdit*>(e)) caixasPreenchidas_.append({QPointer<QWidget>(e), e->text()});
    for (QPlainTextEdit* e : painel_->findChildren<QPlainTextEdit*>())
        if (!qobject_cast<ui::DBMemo*>(e)) caixasPreenchidas_.append({QPointer<QWidget>(e), e->toPlainText()});
}

bool PainelDigitado::TemDigitacao() const {
    // A hidden panel has nothing pending, unless its content stays while it is hidden or its page
    // was turned away with typing. isHidden tells the panel's own state and not that of its
    // parents, so a panel inside a hidden parent still counts.
    if (painel_->isHidden() && !ficaEscondido_ && !viradaComDigitacao_) return false;
    return linhaEmEdicao() || textos() != preenchido_;
}

bool PainelDigitado::PodeSair() {
    if (!TemDigitacao()) return true;
    if (!ui::CloseRequested()) {
        // What is asked about is in view: a hidden window whose content
        // stays is shown for its question.
        if (ficaEscondido_ && !painel_->window()->isVisible()) painel_->window()->show();
        MostraNasAbas(painel_);
    }
    return PodeDeixarDigitacao(
        nome_,
        [this] {
            // A question of the save answered No: nothing was written,
            // whatever the save did with its panel.
            RecusasDoSalva escuta(ui::dialogs(), [this] { return linhaEmEdicao() || textos() != preenchido_; });
            {
                // The listener stands in for the dialogs during this block only, so that it hears
                // the questions of the save and not those put by PodeDeixarDigitacao.
                ui::DialogsScope escopo(escuta);
                // Keeps the handler connected in FicaComAPaginaVirada from renewing the snapshot
                // before the outcome is judged below. The scope guard clears the flag even when
                // the press throws.
                salvandoNaPergunta_ = true;
                const auto fim = qScopeGuard([this] { salvandoNaPergunta_ = false; });
                // A disabled button ignores click(): the typing is then still there, and the panel
                // counts as not saved.
                salva_->click();
            }
            // A page panel whose save turned its page away has written it.
            if (!escuta.recusou && ficaComPaginaVirada_ && painel_->isHidden()) {
                Preenchido();
                return true;
            }
            // Written: the press hid the panel, or its window took what it
            // holds as filled (a panel that stays on show after its save).
            if (!escuta.recusou && !TemDigitacao()) return true;
            // A save refused or not confirmed keeps the panel with what was
            // typed.
            const QStringList preenchido = preenchido_;
            // Showing the panel sends ShowToParent, which eventFilter would take as a new fill;
            // the typing would then become the snapshot and no longer be asked about. The flag
            // prevents that, and the copy restores the snapshot in case the window renewed it
            // while showing.
            reexibe_ = true;
            painel_->setVisible(true);
            reexibe_ = false;
            preenchido_ = preenchido;
            return false;
        },
        [this] { Desiste(); });
}

void PainelDigitado::Desiste() {
    // The typing is let go before the panel's own cancel runs: a cancel
    // that is also a way out asks nothing again.
    if (!conteudo_.isEmpty()) {
        // A copy: a box put back may have its window take the panel as
        // filled again.
        const QList<QStringList> preenchido = conteudoPreenchido_;
        // conteudo_ and conteudoPreenchido_ share their index, and a widget deleted since the fill
        // is passed over.
        for (qsizetype i = 0; i < conteudo_.size() && i < preenchido.size(); ++i)
            if (QWidget* w = conteudo_[i]) PoeConteudo(w, preenchido[i]);
    } else if (ficaNaTela_) {
        // Its boxes show again what was filled: what was dropped is not
        // there to be saved later.
        // A copy: a box put back may have its window take the panel as
        // filled again.
        const auto caixas = caixasPreenchidas_;
        for (const auto& [caixa, texto] : caixas) {
            if (auto* e = qobject_cast<QLineEdit*>(caixa.data()); e && e->text() != texto) e->setText(texto);
            else if (auto* m = qobject_cast<QPlainTextEdit*>(caixa.data()); m && m->toPlainText() != texto)
                ui::PoeTextoEditavel(m, texto);
        }
    }
    Preenchido();
    if (desiste_) desiste_->click();
    // A page of a page control stays (hidden, its control would show no
    // page): its typing is let go, and the way out turns the page. A panel
    // whose content stays hidden stays as it is, its content let go.
    else if (!ficaEscondido_ && !ficaNaTela_ && !qobject_cast<QStackedWidget*>(painel_->parentWidget())) painel_->hide();
    // A row left in edit by the cancel (one it cannot press) is let go.
    for (const QPointer<ui::DataSource>& f : std::as_const(fontes_))
        if (fb::DataSet* d = f ? f->Rows() : nullptr; d && d->Active() && d->EditingRow()) d->CancelRow();
    // Taken a second time because the handler of the cancel button and CancelRow can change what
    // the boxes show.
    Preenchido();
}

void PainelDigitado::FicaComAPaginaVirada() {
    // To be called after the window has connected its own handler to the save button: Qt runs the
    // slots in the order of connection, and the test below must find the page already turned.
    ficaComPaginaVirada_ = true;
    // Pressed by the user: a press that turned the page away wrote it (the
    // window's own handler ran first).
    connect(salva_, &QAbstractButton::clicked, this, [this] {
        if (!salvandoNaPergunta_ && painel_->isHidden()) Preenchido();
    });
}

bool PainelDigitado::eventFilter(QObject* alvo, QEvent* evento) {
    if (alvo != painel_) return QObject::eventFilter(alvo, evento);
    // A page panel turned away with typing keeps it, as its boxes hold it.
    if (evento->type() == QEvent::HideToParent && ficaComPaginaVirada_ &&
        qobject_cast<QStackedWidget*>(painel_->parentWidget()) && (linhaEmEdicao() || textos() != preenchido_)) {
        // The texts are kept beside the flag so that the return of the page can be judged: if they
        // are still the same, the window has not filled the panel again and the typing is still
        // pending.
        viradaComDigitacao_ = true;
        textosAoVirar_ = textos();
    }
    // Shown by its window (not as its page comes in front): newly filled,
    // as it is once the window has filled it (before the user can type).
    // A page panel turned in again with the boxes as it left them still
    // holds its typing.
    if (evento->type() == QEvent::ShowToParent && !reexibe_) {
        if (viradaComDigitacao_ && textos() == textosAoVirar_) {
            viradaComDigitacao_ = false;
        } else {
            // Taken at once, so that a question asked before the event loop runs again finds a
            // snapshot, and again by a zero timer, after the code that showed the panel has
            // finished filling it.
            Preenchido();
            QTimer::singleShot(0, this, [this] { Preenchido(); });
        }
    }
    return QObject::eventFilter(alvo, evento);
}

namespace {

// Brings captions to one form before they are compared: "&Retorna" becomes "RETORNA", so the Alt
// letter and the use of capitals make no difference.
QString Legenda(const QAbstractButton* b) { return b->text().remove(QLatin1Char('&')).trimmed().toUpper(); }

// The innermost page of a page control that holds w (null when none).
QWidget* PaginaQueContem(QWidget* w) {
    for (; w; w = w->parentWidget())
        if (qobject_cast<QStackedWidget*>(w->parentWidget())) return w;
    return nullptr;
}

// A page's way back: "&Retorna", "&Retornar", "&Voltar", "<<< Voltar".
bool EBotaoRetorna(const QAbstractButton* b) {
    // RETORNA may open a longer caption, which also takes in RETORNAR, while VOLTAR has to be the
    // whole caption.
    const QString t = Legenda(b);
    return t.startsWith(QStringLiteral("RETORNA")) || t == QStringLiteral("VOLTAR") ||
           t == QStringLiteral("<<< VOLTAR");
}

// A page's way back pressed by the mouse, the space key, Enter or its Alt
// letter:
// the typing of the page's panels is let go first; kept, the press goes no
// further.
class RetornoDaPagina : public QObject {
public:
    // A child of its button, so it lives exactly as long as the button. pagina is held as a plain
    // pointer; PoeNaPergunta passes the page that contains the button.
    RetornoDaPagina(QAbstractButton* botao, QWidget* pagina) : QObject(botao), botao_(botao), pagina_(pagina) {
        setObjectName(QStringLiteral("RetornoDaPagina"));
        botao->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override {
        if (alvo != botao_) return false;
        // Becomes true for the event that would make the button click, and not for those before
        // it. The press of the mouse or of the space key therefore passes, and the button looks
        // pressed as usual.
        bool sai = false;
        switch (evento->type()) {
        case QEvent::MouseButtonRelease: {
            const auto* m = static_cast<QMouseEvent*>(evento);
            sai = m->button() == Qt::LeftButton && botao_->isDown() &&
                  botao_->rect().contains(m->position().toPoint());
            break;
        }
        case QEvent::KeyRelease: {
            const auto* k = static_cast<QKeyEvent*>(evento);
            sai = !k->isAutoRepeat() && k->key() == Qt::Key_Space && botao_->isDown();
            break;
        }
        // Enter on the button with the focus, where it presses it.
        case QEvent::KeyPress: {
            const auto* k = static_cast<QKeyEvent*>(evento);
            const auto* pb = qobject_cast<QPushButton*>(botao_);
            sai = (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && pb &&
                  (pb->autoDefault() || pb->isDefault());
            break;
        }
        // Its letter with Alt ("&Retorna"), where it is the only one.
        case QEvent::Shortcut:
            sai = !static_cast<QShortcutEvent*>(evento)->isAmbiguous();
            break;
        default:
            break;
        }
        if (!sai) return false;
        // Stays false when PaginasPodemSair throws, so a failure shown by ExecutaTratando keeps
        // the user on the page.
        bool pode = false;
        ExecutaTratando([this, &pode] { pode = PaginasPodemSair(pagina_); });
        if (pode) return false;
        // The button does not receive the release that is swallowed here, so it has to be raised
        // by hand or it would stay down.
        botao_->setDown(false);
        return true;
    }

private:
    QAbstractButton* botao_;
    QWidget* pagina_;
};

}  // namespace

namespace {
const char* const kResposta = "registros.resposta";
}  // namespace

// Marks a window whose OK only gives an answer to its caller, so that EBotaoSalva does not take
// that OK for a save. The mark has to be set before PoeNaPergunta goes over the window, since the
// guards are made there.
void MarcaComoResposta(QWidget* janela) {
    if (janela) janela->setProperty(kResposta, true);
}

bool EResposta(const QWidget* janela) { return janela && janela->property(kResposta).toBool(); }

bool EBotaoSalva(const QAbstractButton* b) {
    static const QStringList salvas{QStringLiteral("SALVA"), QStringLiteral("SALVAR"), QStringLiteral("GRAVA"),
                                    QStringLiteral("GRAVAR"), QStringLiteral("CONFIRMA")};
    if (!b) return false;
    // "Salva Texto", "Salvar em forma de texto": a save word that opens the
    // caption. "Salva como padrão" keeps what is chosen as a model, not what
    // is typed beside it.
    const QStringList palavras = Legenda(b).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // An OK stores what its window holds, but a prompt's, which gives an
    // answer to the one who asked.
    if (palavras == QStringList{QStringLiteral("OK")}) return !EResposta(b->window());
    // The first word is compared whole: "Gravar dados" counts as a save, "Gravação" does not.
    if (palavras.isEmpty() || !salvas.contains(palavras.first())) return false;
    return palavras.size() == 1 || palavras.at(1) != QLatin1String("COMO");
}

bool EBotaoDesiste(const QAbstractButton* b) {
    static const QStringList desistes{QStringLiteral("DESISTE"), QStringLiteral("CANCELA"), QStringLiteral("VOLTAR")};
    return b && desistes.contains(Legenda(b));
}

namespace {

bool TemCaixas(const QWidget* w) {
    return w->findChild<QLineEdit*>() || w->findChild<QPlainTextEdit*>() || w->findChild<QTextEdit*>();
}

}  // namespace

void PoeNaPergunta(QWidget* janela) {
    // Works in two passes over a window whose widgets are already built. The first puts a
    // PainelDigitado on the panel of each save button; the second puts a RetornoDaPagina on the
    // ways back and relies on the guards made by the first.
    for (QPushButton* b : janela->findChildren<QPushButton*>()) {
        if (!EBotaoSalva(b)) continue;
        // A save in a group of its own: the panel is the nearest container
        // above it that holds the boxes (never past its page).
        QWidget* painel = b->parentWidget();
        while (painel && painel != janela && !TemCaixas(painel) &&
               !qobject_cast<QStackedWidget*>(painel->parentWidget()))
            painel = painel->parentWidget();
        // A panel takes one guard: when it has two save buttons, the first one found is the one
        // pressed from the question, and a later call over the same window does not guard it
        // twice.
        if (!painel || PainelDigitado::De(painel)) continue;
        bool naPagina = false;
        // Panels inside a CadastroPagina are left out, because that page watches its own typing
        // through PodeSair and the user would be asked twice.
        for (QWidget* w = painel; w && !naPagina; w = w->parentWidget()) naPagina = qobject_cast<CadastroPagina*>(w);
        if (naPagina) continue;
        QPushButton* desiste = nullptr;
        // With several cancel buttons the last one found is kept. With none, the guard gets null
        // and PainelDigitado::Desiste does without the press.
        for (QPushButton* d : painel->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly))
            if (EBotaoDesiste(d)) desiste = d;
        new PainelDigitado(painel, b, desiste);
    }
    // The ways back of the pages that hold such a panel (the panel's own
    // cancel aside) ask for it first.
    for (QAbstractButton* b : janela->findChildren<QAbstractButton*>()) {
        if (!EBotaoRetorna(b) || b->findChild<RetornoDaPagina*>(QString(), Qt::FindDirectChildrenOnly)) continue;
        QWidget* pagina = PaginaQueContem(b);
        if (!pagina) continue;
        bool naPagina = false;
        for (QWidget* w = b; w && !naPagina; w = w->parentWidget()) naPagina = qobject_cast<CadastroPagina*>(w);
        if (naPagina) continue;
        const QList<PainelDigitado*> paineis = pagina->findChildren<PainelDigitado*>();
        // A page that is itself the panel: its way back (not its cancel)
        // leaves its typing too.
        const bool guarda = std::any_of(paineis.cbegin(), paineis.cend(), [b, pagina](PainelDigitado* p) {
            // A way back outside a panel is guarded. Inside one it is guarded only when the panel
            // is the page itself and the button is no cancel: VOLTAR is on both lists of captions
            // and there stays the panel's cancel, while RETORNA is guarded.
            return !p->Painel()->isAncestorOf(b) || (p->Painel() == pagina && !EBotaoDesiste(b));
        });
        if (guarda) new RetornoDaPagina(b, pagina);
    }
}

void MarcaPreenchido(QWidget* w) {
    // Begins with w itself and stops at the nearest guarded panel, so the panels around that one
    // keep their snapshots. Without a guarded panel nothing happens.
    for (; w; w = w->parentWidget())
        if (PainelDigitado* guarda = PainelDigitado::De(w)) {
            guarda->Preenchido();
            return;
        }
}

bool PaginasPodemSair(QWidget* janela) {
    if (!janela) return true;
    // Pages are asked first, then panels, and the asking stops at the first that refuses to be
    // left. Those asked before it have by then saved or dropped their typing, so staying does not
    // bring it back. A null window may always be left.
    const QList<CadastroPagina*> paginas = janela->findChildren<CadastroPagina*>();
    if (!std::all_of(paginas.cbegin(), paginas.cend(), [](CadastroPagina* p) { return p->PodeSair(); })) return false;
    const QList<PainelDigitado*> paineis = janela->findChildren<PainelDigitado*>();
    return std::all_of(paineis.cbegin(), paineis.cend(), [](PainelDigitado* p) { return p->PodeSair(); });
}

bool JanelasPodemFechar() {
    const QList<QWidget*> janelas = QApplication::topLevelWidgets();
    return std::all_of(janelas.cbegin(), janelas.cend(), [](QWidget* j) {
        if (j->isVisible()) return PaginasPodemSair(j);
        // A hidden window's panels go with it, save those whose content
        // stays while it is hidden (it is lost as the program ends).
        const QList<PainelDigitado*> paineis = j->findChildren<PainelDigitado*>();
        return std::all_of(paineis.cbegin(), paineis.cend(),
                           [](PainelDigitado* p) { return !p->ContaEscondido() || p->PodeSair(); });
    });
}

void JanelaCadastros::done(int resultado) {
    // QDialog leads accept, reject and the closing of a shown window through done, so this one
    // test covers these ways out.
    if (!PaginasPodemSair(this)) return;
    QDialog::done(resultado);
}

// ------------------------------------------------------------ the save

QString CadastroPagina::TextoComando(int op, const QString& chave) const {
    // Writes out the statement that Salva's question shows. The row itself goes through
    // gravaCampos, so a change in how columns are written there has to be followed here for the
    // question to stay true. Text keys are quoted as SQL strings; other keys appear as typed,
    // trimmed.
    const auto literalChave = [this](const QString& k) {
        return def_.literalChave == Literal::Texto ? Rotinasgerais::TrataStringFirebird(k) : Rotinasgerais::Trim(k);
    };
    QList<int> gravadas;
    for (int i = 0; i < def_.colunas.size(); ++i)
        if (!def_.colunas[i].naoGrava) gravadas << i;
    QStringList l;
    switch (op) {
    case 1: {
        QStringList nomes, valores;
        for (int i : std::as_const(gravadas)) {
            nomes << def_.colunas[i].nome;
            valores << LiteralSql(def_.colunas[i].literal, TextoCampo(i));
        }
        for (const ValorFixo& f : def_.fixosNaInclusao) {
            nomes << f.coluna;
            valores << LiteralSql(f.literal, f.texto);
        }
        l << QStringLiteral("INSERT INTO ") + def_.tabela + QStringLiteral(" ( ") << def_.chave + QLatin1Char(',');
        for (int n = 0; n < nomes.size(); ++n) l << nomes[n] + (n + 1 < nomes.size() ? QStringLiteral(",") : QString());
        l << QStringLiteral(") VALUES (") << literalChave(chave) + QLatin1Char(',');
        for (int n = 0; n < valores.size(); ++n) l << valores[n] + (n + 1 < valores.size() ? QStringLiteral(",") : QString());
        l << QStringLiteral(")");
        break;
    }
    case 2: {
        l << QStringLiteral("UPDATE ") + def_.tabela << QStringLiteral("SET");
        // Names are padded to 33 characters to line up the equals signs; a longer name is not cut.
        QStringList sets;
        if (def_.chaveDigitada && def_.chaveMudaNaAlteracao)
            sets << def_.chave.leftJustified(33) + QStringLiteral("= ") + literalChave(EditChave->text());
        for (int i : std::as_const(gravadas))
            sets << def_.colunas[i].nome.leftJustified(33) + QStringLiteral("= ") +
                        LiteralSql(def_.colunas[i].literal, TextoCampo(i));
        for (int n = 0; n < sets.size(); ++n) l << sets[n] + (n + 1 < sets.size() ? QStringLiteral(",") : QString());
        // The row is sought by the key it had before the change, passed in chave, while the SET
        // list above takes the new key from the box.
        l << QString() << QStringLiteral("WHERE ") + def_.chave + QStringLiteral(" = ") + literalChave(chave);
        break;
    }
    case 3:
        l << QStringLiteral("DELETE FROM  ") + def_.tabela
          << QStringLiteral("WHERE ") + def_.chave + QStringLiteral(" = ") + literalChave(chave);
        break;
    default:
        break;
    }
    return l.join(QLatin1Char('\n'));
}

void CadastroPagina::gravaCampos(fb::Table& t, bool comChave) {
    // Copies the panel into the current row of t, which must already be in insertion or edit; the
    // caller posts or cancels. Without comChave the key column is left alone, because Salva has
    // set it to the generated code or because it does not change.
    if (comChave) {
        if (def_.literalChave == Literal::Texto) t.FieldByName(def_.chave).setAsString(EditChave->text());
        else AtribuiCampo(t.FieldByName(def_.chave), EditChave->text(), Literal::Inteiro, def_.rotuloChave);
    }
    for (int i = 0; i < def_.colunas.size(); ++i) {
        const Coluna& c = def_.colunas[i];
        if (c.naoGrava) continue;
        // AtribuiCampo would turn a blank text into NULL; these columns keep the text as it was
        // typed. With vazioComoTextoNaAlteracao alone this holds for alterations, and the same
        // blank box gives NULL in an insertion.
        if ((c.vazioComoTexto || (c.vazioComoTextoNaAlteracao && Op == 2)) && c.literal == Literal::Texto &&
            Rotinasgerais::Trim(TextoCampo(i)).isEmpty()) {
            t.FieldByName(c.nome).setValue(fb::Value(TextoCampo(i)));
            continue;
        }
        AtribuiCampo(t.FieldByName(c.nome), TextoCampo(i), c.literal, c.rotulo);
    }
}

// Puts tabela_ on the row to be changed, searching by the key columns together. It throws when the
// list has the wrong length, when a key does not read as a whole number or when no row matches,
// because Edit or Delete would otherwise act on whatever row is current.
void CadastroPagina::localiza(const QStringList& chaves) {
    const QStringList colunas = colunasChave();
    QVariantList valores;
    bool ok = chaves.size() == colunas.size();
    for (int k = 0; ok && k < colunas.size(); ++k) {
        // The main key has its own kind in literalChave. Another key column counts as text unless
        // it is also among def_.colunas, whose kind is then used.
        Literal literal = k == 0 ? def_.literalChave : Literal::Texto;
        if (k > 0)
            for (const Coluna& c : def_.colunas)
                if (c.nome.compare(colunas[k], Qt::CaseInsensitive) == 0) literal = c.literal;
        if (literal == Literal::Texto || literal == Literal::Caractere) {
            valores << chaves[k];
        } else {
            qlonglong v = 0;
            ok = LeInteiro(chaves[k], v);
            valores << QVariant(v);
        }
    }
    if (!ok || !tabela_->Locate(colunas.join(QLatin1Char(';')), valores))
        throw ErroCadastro(QStringLiteral("registro de ") + def_.chave + QStringLiteral(" = ") + chaves.value(0) +
                           QStringLiteral(" não encontrado na tabela ") + def_.tabela);
}

void CadastroPagina::Salva() {
    // Checks come first, then the question, the write and the refresh. Exceptions leave as
    // ErroCadastro with the definition's prefix, and since the panel is hidden on the last line, a
    // failed save keeps the typing in view. The failed checks that return early also leave it
    // open.
    const bool formaC = def_.forma == Forma::C;
    try {
        // Text the databases cannot hold is named before anything is written.
        if (Op == 1 || Op == 2) {
            const QString aviso = CaracteresSemLugar();
            if (!aviso.isEmpty()) {
                ui::dialogs().Message(aviso, QStringLiteral("ATENCAO"), ui::Dialogs::Icon::Warning);
                return;
            }
        }
        if (formaC && def_.consistencia && (Op == 1 || Op == 2) && Consistencia && !Consistencia()) {
            ui::dialogs().Message(QStringLiteral("Não passou na consistência"));
            return;
        }
        // A box that does not read as its kind stops the save before any question.
        if (Op == 1 || Op == 2) {
            const QString invalido = CampoInvalido();
            if (!invalido.isEmpty()) throw ErroCadastro(invalido);
            if (ValidaCampos) {
                const QString recusa = ValidaCampos();
                if (!recusa.isEmpty()) throw ErroCadastro(recusa);
            }
        }
        if (def_.confirma && Op >= 1 && Op <= 3 &&
            !Rotinasgerais::Pergunta(QStringLiteral("você está propondo uma ") + TextoOperacao() +
                                     QStringLiteral(". Confirma esta operação"))) {
            Painel->setVisible(false);
            return;
        }
        if (AntesDeGravar) AntesDeGravar(Op);
        // The keys of the row the panel was filled from: a key nobody types
        // is the one the key box shows.
        QStringList chaves = chavesPainel_;
        if (!def_.chaveDigitada) {
            // An insertion starts with no keys kept, and the list is filled up with empty texts so
            // that its length is that of colunasChave(), which localiza requires.
            if (chaves.isEmpty()) chaves = QStringList{EditChave->text()} + QStringList(def_.outrasChaves.size(), QString());
            chaves[0] = EditChave->text();
        }
        // The table a query's grid is written through is read afresh.
        if (def_.consulta) {
            criaTabela();
            if (tabela_->Active()) tabela_->Close();
            tabela_->Open();
        }
        if (!tabela_ || !tabela_->Active()) throw ErroCadastro(QStringLiteral("a tabela ") + def_.tabela + QStringLiteral(" não está aberta"));
        const auto confirmaComando = [this](int op, const QString& chave) {
            // PerguntaPropria takes the place of the standard question altogether. Otherwise
            // perguntaComando turns the question on, and perguntaComandoOp narrows it to one
            // operation, zero meaning no narrowing: with 3, only deletions are asked about.
            if (PerguntaPropria) return PerguntaPropria(op, chave);
            if (!def_.perguntaComando || (def_.perguntaComandoOp != 0 && op != def_.perguntaComandoOp)) return true;
            return Rotinasgerais::Pergunta(TextoComando(op, chave));
        };
        QString chave;
        bool gravou = false;
        switch (Op) {
        case 1: {
            qint64 codigo = 0;
            // An optional key left blank takes the table's next key.
            const bool digitada =
                def_.chaveDigitada && !(def_.chaveOpcional && Rotinasgerais::Trim(EditChave->text()).isEmpty());
            if (digitada) {
                chave = Rotinasgerais::Trim(EditChave->text());
            } else {
                // The code is taken before the question because the statement shown in it contains
                // the key.
                codigo = ProximoCodigo(def_.tabela);
                chave = QString::number(codigo);
            }
            // A No leaves the switch with gravou false: nothing is written and DepoisDeGravar does
            // not run, but the grid is still refreshed and the panel hidden.
            if (!confirmaComando(1, chave)) break;
            tabela_->Insert();
            // A failure between Insert and Post must cancel the insertion, or the table would stay
            // in it for the next operation. The exception then goes on to the outer catch, which
            // adds the prefix.
            try {
                if (!digitada) tabela_->FieldByName(def_.chave).setAsInteger(codigo);
                gravaCampos(*tabela_, digitada);
                for (const ValorFixo& f : def_.fixosNaInclusao)
                    AtribuiCampo(tabela_->FieldByName(f.coluna), f.texto, f.literal, f.coluna);
                tabela_->Post();
            } catch (...) {
                tabela_->Cancel();
                throw;
            }
            // Changed only after Post has succeeded, and only for a key generated here.
            if (!digitada) UltimoCodigo = codigo;
            gravou = true;
            break;
        }
        case 2: {
            const bool mudaChave = def_.chaveDigitada && def_.chaveMudaNaAlteracao;
            // When the key itself changes, two values are in play. If 10 becomes 12, the question
            // and localiza use 10, the key the row still has, and DepoisDeGravar receives 12.
            chave = mudaChave ? Rotinasgerais::Trim(EditChave->text()) : chaves.value(0);
            if (!confirmaComando(2, chaves.value(0))) break;
            localiza(chaves);
            tabela_->Edit();
            try {
                gravaCampos(*tabela_, mudaChave);
                tabela_->Post();
            } catch (...) {
                tabela_->Cancel();
                throw;
            }
            gravou = true;
            break;
        }
        case 3: {
            chave = chaves.value(0);
            // Asked at the moment of deleting, zero allowing it. gravou stays false in this case,
            // so DepoisDeGravar runs for insertions and alterations only.
            const int motivo = MotivoNaoExcluir ? MotivoNaoExcluir(chave) : 0;
            if (motivo != 0) {
                ui::dialogs().Message(Recusa(motivo, true));
            } else if (confirmaComando(3, chave)) {
                localiza(chaves);
                tabela_->Delete();
            }
            break;
        }
        default:
            throw ErroCadastro(def_.textoErroOperacao + QString::number(Op) + QStringLiteral(")"));
        }
        // Set before the hook and the refresh, so that PodeSair knows the row was written even
        // when one of them throws.
        gravou_ = gravou;
        if (gravou && DepoisDeGravar) DepoisDeGravar(Op, chave);
        // AtualizaAposGravar replaces the page's own refresh. Otherwise AtualizaTela returns to
        // the same position in the grid, while PreparaTela starts again from the first row.
        if (AtualizaAposGravar) AtualizaAposGravar();
        else if (def_.atualizaMantendoLinha) AtualizaTela(QString());
        else PreparaTela(QString());
    } catch (const std::exception& e) {
        throw ErroCadastro(def_.prefixoErroSalva + TextoFalha(e));
    }
    Painel->setVisible(false);
}

}  // namespace registros
