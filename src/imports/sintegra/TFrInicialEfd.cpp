/*
 * Builds the three-page EFD window and wraps each showing of it in an open and a close of the EFD
 * store. Execute checks the connection settings, opens the store through dmdbefd(), shows the
 * first page and closes the store when the showing ends, normally or by an exception. Inside the
 * window the plain buttons change the active page or close the dialog, while the two destructive
 * ones ask twice and then act on the store that Execute opened. Those handlers open nothing
 * themselves, so they count on running between the two ends of Execute.
 */
#include "imports/sintegra/TFrInicialEfd.h"

#include "common/ProtegeJanela.h"
#include "common/Rotinasgerais.h"
#include "fb/Error.h"
#include "common/TVarDb.h"
#include "imports/sintegra/Tdmdbefd.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"

#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

TFrInicialEfd* FrInicialEfd = nullptr;

namespace {

// The parent given here owns the button, so the dialog's destruction frees it. The object name
// makes it reachable by findChild as well as through its member.
QPushButton* Botao(QWidget* pai, const char* nome, const QString& legenda) {
    auto* b = new QPushButton(legenda, pai);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

// font() returns a copy, so the change has no effect until setFont hands it back. The size is
// relative to the inherited one: a 9-point font gives a 13-point title.
QLabel* Titulo(QWidget* pai, const char* nome, const QString& texto) {
    auto* l = new QLabel(texto, pai);
    l->setObjectName(QString::fromLatin1(nome));
    QFont f = l->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 4);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// Serves all three pages. The one name is used twice, as the widget's object name and as the text
// passed to addPage.
QWidget* Pagina(ui::PageControl* c, const char* nome) {
    auto* p = new QWidget;
    p->setObjectName(QString::fromLatin1(nome));
    c->addPage(p, QString::fromLatin1(nome));
    return p;
}

}  // namespace

// The pages are filled first and the signals connected last, when every button named in a connect
// exists. The members are plain pointers because Qt's parent chain does the deleting.
TFrInicialEfd::TFrInicialEfd(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrInicialEfd"));
    setWindowTitle(QStringLiteral("OPERAÇÕES COM EFD"));
    resize(900, 600);
    auto* raiz = new QVBoxLayout(this);
    PageControl1 = new ui::PageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    raiz->addWidget(PageControl1, 1);

    // First page: the title and the two ways in.
    TabSheet1 = Pagina(PageControl1, "TabSheet1");
    {
        auto* l = new QVBoxLayout(TabSheet1);
        Label1 = Titulo(TabSheet1, "Label1", QStringLiteral("OPERAÇÕES COM EFD"));
        Button1 = Botao(TabSheet1, "Button1", QStringLiteral("importa EFD"));
        Button2 = Botao(TabSheet1, "Button2", QStringLiteral("consultas EFD"));
        BitBtn1 = Botao(TabSheet1, "BitBtn1", QStringLiteral("&Retornar"));
        l->addWidget(Label1);
        l->addStretch(1);
        for (QPushButton* b : {Button1, Button2}) {
            b->setMinimumSize(300, 40);
            l->addWidget(b, 0, Qt::AlignHCenter);
        }
        // This stretch equals the one above the two buttons, so they stay midway between the title
        // and the return button at any window height.
        l->addStretch(1);
        l->addWidget(BitBtn1, 0, Qt::AlignRight);
    }

    // Import page: only emptying and dropping act.
    TabSheet2 = Pagina(PageControl1, "TabSheet2");
    {
        auto* l = new QVBoxLayout(TabSheet2);
        GroupBox1 = new QGroupBox(QStringLiteral(" Arquivo sintegra a importar"), TabSheet2);
        GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
        auto* g = new QVBoxLayout(GroupBox1);
        // The row layout starts without a parent; addLayout below gives it to the group's layout,
        // which then owns it.
        auto* linha = new QHBoxLayout;
        Edit1 = new QLineEdit(GroupBox1);
        Edit1->setObjectName(QStringLiteral("Edit1"));
        Button3 = Botao(GroupBox1, "Button3", QStringLiteral("<<---"));
        Button5 = Botao(GroupBox1, "Button5", QStringLiteral("VER O TEXTO"));
        linha->addWidget(Edit1, 1);
        linha->addWidget(Button3);
        linha->addWidget(Button5);
        g->addLayout(linha);
        ProgressBar1 = new QProgressBar(GroupBox1);
        ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
        ProgressBar1->setRange(0, 100);
        ProgressBar1->setValue(0);
        g->addWidget(ProgressBar1);
        auto* botoes = new QHBoxLayout;
        Button7 = Botao(GroupBox1, "Button7", QStringLiteral("DEFINE DIRETORIOS DE ORIGEM"));
        Button8 = Botao(GroupBox1, "Button8", QStringLiteral("Importa"));
        Button9 = Botao(GroupBox1, "Button9", QStringLiteral("Apaga Dados Atuais"));
        Button4 = Botao(GroupBox1, "Button4", QStringLiteral("EXCLUI TABELAS"));
        BitBtn3 = Botao(GroupBox1, "BitBtn3", QStringLiteral("&Retornar"));
        for (QPushButton* b : {Button7, Button8, Button9, Button4}) botoes->addWidget(b);
        botoes->addStretch(1);
        botoes->addWidget(BitBtn3);
        g->addLayout(botoes);
        l->addWidget(GroupBox1);

        // Panel6, like Panel5 below, is kept in no member, so later code can reach it only by its
        // object name.
        auto* Panel6 = new QWidget(TabSheet2);
        Panel6->setObjectName(QStringLiteral("Panel6"));
        auto* p6 = new QHBoxLayout(Panel6);
        for (const char* t : {"Quantidade de arquivos", "Nome do Arquivos Atual", "Total de registros lidos",
                              "Registros arquivos atual"})
            p6->addWidget(new QLabel(QString::fromUtf8(t), Panel6));
        l->addWidget(Panel6);
        auto* listas = new QHBoxLayout;
        ListBox1 = new QListWidget(TabSheet2);
        ListBox1->setObjectName(QStringLiteral("ListBox1"));
        auto* Panel5 = new QWidget(TabSheet2);
        Panel5->setObjectName(QStringLiteral("Panel5"));
        ListBox2 = new QListWidget(TabSheet2);
        ListBox2->setObjectName(QStringLiteral("ListBox2"));
        listas->addWidget(ListBox1, 1);
        listas->addWidget(Panel5);
        listas->addWidget(ListBox2, 1);
        l->addLayout(listas, 1);
    }
    // The controls of an import that this window does not do: shown, and
    // visibly without action.
    for (QPushButton* b : {Button3, Button5, Button7, Button8}) b->setEnabled(false);

    // Consultation page: its title and the way back.
    TabSheet3 = Pagina(PageControl1, "TabSheet3");
    {
        auto* l = new QVBoxLayout(TabSheet3);
        Label2 = Titulo(TabSheet3, "Label2", QStringLiteral("CONSULTAS EFD"));
        BitBtn2 = Botao(TabSheet3, "BitBtn2", QStringLiteral("&Retornar"));
        l->addWidget(Label2);
        l->addStretch(1);
        l->addWidget(BitBtn2, 0, Qt::AlignRight);
    }
    // Comes after the third page has been added, so the call sees the complete control. From here
    // on the handlers below choose the page.
    Rotinasgerais::EscondeAbas(PageControl1);
    PageControl1->setActivePage(TabSheet1);

    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    // This handler and the next reach the database and may throw, and Qt does not support an
    // exception leaving a slot, so both run inside janela::Protege. Calling Button9Click or
    // Button4Click directly goes round that wrapper and the exception reaches the caller.
    connect(Button9, &QPushButton::clicked, this, [this] { janela::Protege([this] { Button9Click(); }); });
    connect(Button4, &QPushButton::clicked, this, [this] { janela::Protege([this] { Button4Click(); }); });
}

TFrInicialEfd::~TFrInicialEfd() {
    // Clears the global pointer only when it names this very object. Destroying a second instance
    // leaves the program's window registered, and destroying the registered one leaves null
    // instead of a dangling pointer.
    if (FrInicialEfd == this) FrInicialEfd = nullptr;
}

void TFrInicialEfd::Execute() {
    if (!VarDbImpEfd.Pronta())
        throw fb::Error(
            QStringLiteral("ERRO ROTINA TFrInicialEfd::Execute\n\nVARIÁVEIS DO OBJETO VarDbImpEfd NÃO ESTÃO PREENCHIDAS"));
    // Stands outside the try block: when the opening itself throws, the closing calls below are
    // not reached and the error goes straight to the caller.
    dmdbefd().AbreBancoDados();
    // The same object can be shown again, so the page left active by the previous showing is
    // replaced here.
    PageControl1->setActivePage(TabSheet1);
    setWindowTitle(Rotinasgerais::TextoVersao());
    try {
        // An empty std::function tests false, which selects the normal exec(). The result of
        // either showing is ignored.
        if (MostraModal) {
            MostraModal();
        } else {
            // The flag is added with OR so that the other window state bits survive.
            setWindowState(windowState() | Qt::WindowMaximized);
            exec();
        }
    } catch (...) {
        // Closes the store on the exception path before passing the same exception on. The call
        // after the try block covers the normal path, so one showing leads to one close.
        dmdbefd().FechaBancoDados();
        throw;
    }
    dmdbefd().FechaBancoDados();
}

// Escape ends the dialog with the same reject() as the first page's return button, from whichever
// page is active. Other keys go to QDialog, which keeps its default handling of Enter.
void TFrInicialEfd::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        reject();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TFrInicialEfd::BitBtn1Click() { reject(); }
void TFrInicialEfd::Button1Click() { PageControl1->setActivePage(TabSheet2); }
void TFrInicialEfd::Button2Click() { PageControl1->setActivePage(TabSheet3); }
void TFrInicialEfd::BitBtn3Click() { PageControl1->setActivePage(TabSheet1); }
void TFrInicialEfd::BitBtn2Click() { PageControl1->setActivePage(TabSheet1); }

// A refusal at either question returns before the store is touched.
void TFrInicialEfd::Button9Click() {
    if (!Rotinasgerais::Pergunta(QStringLiteral(
            "ISTO É MUITO SÉRIO: TODOS OS DADOS DAS TABELAS DE EFD serão apagados. Vocé quer realmente fazer isso")))
        return;
    if (!Rotinasgerais::Pergunta(
            QStringLiteral("tem certeza do que quer apagar todos os dados dos EFD importados até agora")))
        return;
    // An exception here skips the completion message, so the user is told the data is gone only
    // after the call has returned.
    dmdbefd().ApagaDadosAtuais();
    ui::ShowMessage(QStringLiteral("está feito. Todos os dados das Tabelas ligadas à EFD estão apagados"));
}

void TFrInicialEfd::Button4Click() {
    if (!Rotinasgerais::Pergunta(QStringLiteral(
            "ISTO É MUITO SÉRIO: SERÃO ESCLUÍDAS TODAS AS TABELAS DE DADOS DE EFD. Vocé quer realmente fazer isso")))
        return;
    if (!Rotinasgerais::Pergunta(QStringLiteral("tem certeza do que está fazendo agora"))) return;
    // The tables stay absent for the rest of this showing; the next Execute opens the store again,
    // which creates those it lacks.
    dmdbefd().ApagaTodasTabelas();
    ui::ShowMessage(QStringLiteral("está feito. Todas as Tabelas ligadas à EFD estão excluídas"));
}
