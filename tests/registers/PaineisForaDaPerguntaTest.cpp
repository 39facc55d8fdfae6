// The panels a built window holds that keep typing, found by what the window
// holds: every box that takes typing (by its kind, read-only now or not)
// beside every button or action that keeps it. A panel put on the question
// is left out; one that is not is named, whatever its class, its captions'
// spelling or the routine its save runs.

#include "SaidasComDigitacao.h"

#include "common/CadastroPagina.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextBrowser>
#include <QTextEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A window of another program's naming: no class of the program's own.
class QuadroDeNotas : public QDialog {
public:
    QuadroDeNotas() {
        auto* l = new QVBoxLayout(this);
        l->addWidget(new QPlainTextEdit(this));
        auto* grava = new QPushButton(this);
        grava->setObjectName(QStringLiteral("grava"));
        l->addWidget(grava);
        // The caption is given once the window is built.
        grava->setText(QStringLiteral("&Grava"));
    }
};

// A window with one panel: the boxes made by caixas, the save by salva
// (null: the save is an action of the window's menu).
struct Forma {
    const char* nome;
    std::function<void(QWidget*)> caixas;
    std::function<QPushButton*(QWidget*)> salva;
};

QPushButton* Botao(QWidget* pai, const QString& texto) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QStringLiteral("salva"));
    pai->layout()->addWidget(b);
    return b;
}

template <class Caixa>
std::function<void(QWidget*)> Uma(const std::function<void(Caixa*)>& ajusta = {}) {
    return [ajusta](QWidget* painel) {
        auto* c = new Caixa(painel);
        painel->layout()->addWidget(c);
        if (ajusta) ajusta(c);
    };
}

std::function<QPushButton*(QWidget*)> Legenda(const char* texto) {
    return [texto](QWidget* p) { return Botao(p, QString::fromUtf8(texto)); };
}

struct Montada {
    std::unique_ptr<QWidget> janela;
    QWidget* painel = nullptr;
    QPushButton* salva = nullptr;
};

Montada Monta(const Forma& f) {
    Montada m;
    auto* janela = new QMainWindow;
    janela->setObjectName(QStringLiteral("Janela"));
    m.janela.reset(janela);
    m.painel = new QWidget(janela);
    new QVBoxLayout(m.painel);
    janela->setCentralWidget(m.painel);
    f.caixas(m.painel);
    if (f.salva) {
        m.salva = f.salva(m.painel);
    } else {
        QAction* acao = janela->menuBar()->addMenu(QStringLiteral("&Arquivo"))->addAction(QStringLiteral("&Salvar"));
        acao->setObjectName(QStringLiteral("salva"));
    }
    return m;
}

const std::vector<Forma>& FormasQueGuardam() {
    static const std::vector<Forma> formas{
        {"a text box as the only box", Uma<QTextEdit>(), Legenda("Salvar")},
        {"a date box as the only box", Uma<QDateEdit>(), Legenda("Gravar")},
        {"a number box as the only box", Uma<QSpinBox>(), Legenda("&Salva")},
        {"an editable combo as the only box", Uma<QComboBox>([](QComboBox* c) { c->setEditable(true); }),
         Legenda("&Salva")},
        {"a box read-only until an operation opens it",
         Uma<QLineEdit>([](QLineEdit* e) {
             e->setReadOnly(true);
             auto* altera = new QPushButton(QStringLiteral("&Altera"), e->parentWidget());
             e->parentWidget()->layout()->addWidget(altera);
             QObject::connect(altera, &QPushButton::clicked, e, [e] { e->setReadOnly(false); });
         }),
         Legenda("&Salva")},
        {"a box disabled until an operation", Uma<QLineEdit>([](QLineEdit* e) { e->setEnabled(false); }),
         Legenda("Grava")},
        {"a panel hidden until an operation",
         Uma<QLineEdit>([](QLineEdit* e) { e->parentWidget()->hide(); }), Legenda("Grava")},
        {"a grid whose cells are typed into",
         Uma<QTableView>([](QTableView* v) {
             auto* m = new QStandardItemModel(2, 2, v);
             v->setModel(m);
             v->setEditTriggers(QAbstractItemView::AnyKeyPressed);
         }),
         Legenda("Gravar")},
        {"a save named &OK", Uma<QLineEdit>(), Legenda("&OK")},
        {"a save named OK", Uma<QPlainTextEdit>(), Legenda("OK")},
        {"a save named Salvar...", Uma<QLineEdit>(), Legenda("Salvar...")},
        {"a save named Salvar:", Uma<QLineEdit>(), Legenda("Salvar:")},
        {"a save named Salvar como texto", Uma<QPlainTextEdit>(), Legenda("Salvar como texto")},
        {"a save whose caption is set later",
         Uma<QLineEdit>(),
         [](QWidget* p) {
             QPushButton* b = Botao(p, QString());
             const QString legenda = QStringLiteral("Salva");
             b->setText(legenda);
             return b;
         }},
        {"a button box's Save",
         Uma<QLineEdit>(),
         [](QWidget* p) {
             auto* caixa = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, p);
             p->layout()->addWidget(caixa);
             QPushButton* b = caixa->button(QDialogButtonBox::Save);
             b->setObjectName(QStringLiteral("salva"));
             return b;
         }},
        {"a button box's accepting button of another caption",
         Uma<QLineEdit>(),
         [](QWidget* p) {
             auto* caixa = new QDialogButtonBox(p);
             p->layout()->addWidget(caixa);
             QPushButton* b = caixa->addButton(QStringLiteral("Pronto"), QDialogButtonBox::AcceptRole);
             b->setObjectName(QStringLiteral("salva"));
             return b;
         }},
        {"a menu action Salvar", Uma<QPlainTextEdit>(), nullptr},
    };
    return formas;
}

TEST(PaineisForaDaPergunta, EveryShapeOfABoxBesideASaveIsNamedUntilItsPanelIsOnTheQuestion) {
    for (const Forma& f : FormasQueGuardam()) {
        SCOPED_TRACE(f.nome);
        Montada m = Monta(f);
        EXPECT_EQ(saidasdigitadas::ForaDaPergunta(*m.janela), QStringList{QStringLiteral("Janela:salva")});
        // Put on the question, the panel is left out; named as allowed, too.
        EXPECT_TRUE(saidasdigitadas::ForaDaPergunta(*m.janela, {{QStringLiteral("Janela:salva"), QStringLiteral("why")}})
                        .isEmpty());
        new registros::PainelDigitado(m.painel, m.salva ? m.salva : new QPushButton(m.painel));
        EXPECT_TRUE(saidasdigitadas::ForaDaPergunta(*m.janela).isEmpty())
            << saidasdigitadas::ForaDaPergunta(*m.janela).join(' ').toStdString();
    }
}

TEST(PaineisForaDaPergunta, AWindowOfAnyClassWithACaptionGivenLaterIsNamed) {
    QuadroDeNotas janela;
    const QStringList r = saidasdigitadas::ForaDaPergunta(janela);
    ASSERT_EQ(r.size(), 1) << r.join(' ').toStdString();
    EXPECT_TRUE(r.first().endsWith(QStringLiteral(":grava"))) << r.first().toStdString();
}

TEST(PaineisForaDaPergunta, NothingIsNamedWithoutABoxThatTakesTypingBesideASave) {
    const std::vector<Forma> formas{
        {"a box beside a button that keeps nothing", Uma<QLineEdit>(), Legenda("&Imprime")},
        {"a save beside labels only", Uma<QLabel>(), Legenda("Salva")},
        {"a save beside a text browser", Uma<QTextBrowser>(), Legenda("Salvar")},
        {"a save beside a grid no cell of which is typed into",
         Uma<QTableView>([](QTableView* v) { v->setEditTriggers(QAbstractItemView::NoEditTriggers); }),
         Legenda("Gravar")},
        {"a save beside a list whose items are not edited",
         Uma<QListWidget>([](QListWidget* l) { l->addItems({QStringLiteral("A"), QStringLiteral("B")}); }),
         Legenda("Salva")},
        {"a save beside a combo of choices", Uma<QComboBox>(), Legenda("Salva")},
        {"a save of a choice as the model", Uma<QLineEdit>(), Legenda("Salva como padrão")},
    };
    for (const Forma& f : formas) {
        SCOPED_TRACE(f.nome);
        Montada m = Monta(f);
        EXPECT_TRUE(saidasdigitadas::ForaDaPergunta(*m.janela).isEmpty())
            << saidasdigitadas::ForaDaPergunta(*m.janela).join(' ').toStdString();
    }
}

// A register page's boxes, and a save in one panel beside boxes of a panel
// put on the question apart: only the box outside every guarded panel
// names the save.
TEST(PaineisForaDaPergunta, ABoxOutsideEveryGuardedPanelNamesTheSaveBesideIt) {
    QDialog janela;
    janela.setObjectName(QStringLiteral("Janela"));
    auto* l = new QVBoxLayout(&janela);
    auto* guardado = new QWidget(&janela);
    auto* lg = new QVBoxLayout(guardado);
    lg->addWidget(new QLineEdit(guardado));
    auto* salva = new QPushButton(QStringLiteral("Salva"), guardado);
    salva->setObjectName(QStringLiteral("salva"));
    lg->addWidget(salva);
    l->addWidget(guardado);
    new registros::PainelDigitado(guardado, salva);
    EXPECT_TRUE(saidasdigitadas::ForaDaPergunta(janela).isEmpty());

    // A save of the window's own beside the guarded panel and a box of its own.
    auto* solta = new QLineEdit(&janela);
    l->addWidget(solta);
    auto* ok = new QPushButton(QStringLiteral("&OK"), &janela);
    ok->setObjectName(QStringLiteral("ok"));
    l->addWidget(ok);
    EXPECT_EQ(saidasdigitadas::ForaDaPergunta(janela), QStringList{QStringLiteral("Janela:ok")});
    QStringList vistos;
    EXPECT_TRUE(saidasdigitadas::ForaDaPergunta(janela, {{QStringLiteral("Janela:ok"), QStringLiteral("why")}}, &vistos)
                    .isEmpty());
    EXPECT_EQ(vistos, QStringList{QStringLiteral("Janela:ok")});
}

// A panel put on the question holding lists only, its save beside boxes of
// another kind of use (the names an operation reads): those boxes are none
// of what its save keeps. The same save not on the question names them.
TEST(PaineisForaDaPergunta, TheSaveOfAGuardedPanelKeepsThatPanelsBoxesOnly) {
    QDialog janela;
    janela.setObjectName(QStringLiteral("Janela"));
    auto* l = new QVBoxLayout(&janela);
    l->addWidget(new QLineEdit(&janela));
    auto* listas = new QWidget(&janela);
    auto* ll = new QVBoxLayout(listas);
    auto* lista = new QListWidget(listas);
    ll->addWidget(lista);
    auto* salva = new QPushButton(QStringLiteral("Salva"), listas);
    salva->setObjectName(QStringLiteral("salva"));
    ll->addWidget(salva);
    l->addWidget(listas);
    EXPECT_EQ(saidasdigitadas::ForaDaPergunta(janela), QStringList{QStringLiteral("Janela:salva")});
    auto* guarda = new registros::PainelDigitado(listas, salva);
    guarda->ContaListas({lista});
    EXPECT_TRUE(saidasdigitadas::ForaDaPergunta(janela).isEmpty())
        << saidasdigitadas::ForaDaPergunta(janela).join(' ').toStdString();
}

// An "&OK" beside a box stores it (a settings window's): the window's
// typing is put on the question and the walk names it until it is. A
// prompt's OK gives the answer its opener asked for: neither.
TEST(PaineisForaDaPergunta, AnOkIsASaveButAPromptsIsNot) {
    struct Caso {
        const char* nome;
        const char* legenda;
        bool resposta;  // marked as a prompt
        bool salva;
    };
    const Caso casos[] = {
        {"a settings window's &OK", "&OK", false, true},
        {"a settings window's OK", "OK", false, true},
        {"a prompt's OK", "OK", true, false},
        {"a prompt's &OK", "&OK", true, false},
        {"OK in a longer caption", "OK para todos", false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto monta = [&c](QDialog& janela) {
            janela.setObjectName(QStringLiteral("Janela"));
            auto* l = new QVBoxLayout(&janela);
            l->addWidget(new QLineEdit(&janela));
            auto* ok = new QPushButton(QString::fromUtf8(c.legenda), &janela);
            ok->setObjectName(QStringLiteral("ok"));
            l->addWidget(ok);
            if (c.resposta) registros::MarcaComoResposta(&janela);
            return ok;
        };
        QDialog solta;
        const QPushButton* ok = monta(solta);
        EXPECT_EQ(registros::EBotaoSalva(ok), c.salva);
        // The walk names an OK not put on the question; "OK para todos"
        // is no save of the program's own but a save word to the walk.
        if (c.resposta) EXPECT_TRUE(saidasdigitadas::ForaDaPergunta(solta).isEmpty());
        else if (c.salva) EXPECT_EQ(saidasdigitadas::ForaDaPergunta(solta), QStringList{QStringLiteral("Janela:ok")});
        QDialog posta;
        monta(posta);
        registros::PoeNaPergunta(&posta);
        EXPECT_EQ(registros::PainelDigitado::De(&posta) != nullptr, c.salva);
        if (c.salva) EXPECT_TRUE(saidasdigitadas::ForaDaPergunta(posta).isEmpty());
    }
    // Qt's own input dialog is a prompt unmarked.
    QInputDialog entrada;
    entrada.setObjectName(QStringLiteral("Entrada"));
    entrada.setInputMode(QInputDialog::TextInput);
    entrada.show();
    ASSERT_TRUE(entrada.findChild<QLineEdit*>());
    EXPECT_TRUE(saidasdigitadas::ForaDaPergunta(entrada).isEmpty())
        << saidasdigitadas::ForaDaPergunta(entrada).join(' ').toStdString();
}

}  // namespace
