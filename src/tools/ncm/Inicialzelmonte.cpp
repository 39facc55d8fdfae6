/*
 * Runs the program's main window: it lays out the menu of buttons, opens the database after the
 * window is up and sends each working button to its own window. The first show disables the
 * buttons that need the database and queues FormShow, which builds the database if it is absent,
 * opens it and lets the buttons be enabled again. The build runs on a worker thread, which shares
 * the closing flag with the window. Errors from the start and from most buttons end in one message
 * box, and Esc leads to the same close as the exit button.
 */
#include "tools/ncm/Inicialzelmonte.h"

#include "common/CadastroPagina.h"
#include "common/JanelaSobDemanda.h"
#include "common/EsperaTrabalho.h"
#include "common/Geralbrevanton_4.h"
#include "common/Rotinasgerais.h"
#include "common/TFrAguarde.h"
#include "common/TFrInicialControles.h"
#include "common/TVarDb.h"
#include "queries/builder/TFrMontaSql.h"
#include "tools/ncm/Calculaantec.h"
#include "tools/ncm/Dmoddb.h"
#include "common/IniAplicacao.h"
#include "tools/ncm/Ajustadbemp.h"
#include "tools/ncm/ConfiguracaoZelmonte.h"
#include "tools/ncm/Consultas.h"
#include "tools/ncm/Consultasdiversas.h"
#include "tools/ncm/Editatabelasncm.h"
#include "ui/CloseRequest.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QThread>
#include <QVBoxLayout>

#include <exception>
#include <memory>
#include <utility>

namespace zelmonte {

TFrInicialZelmonte* FrInicialZelmonte = nullptr;

namespace {

const QString kTitulo = QStringLiteral("CONSULTAS NCM / ANTECIPAÇÕES ICMS OSTRENA");

// The label sits in no layout, so adjustSize gives it the size of its text and the caller places
// it with move.
QLabel* Cabecalho(QWidget* pai, const QString& nome, const QString& cor) {
    auto* l = new QLabel(kTitulo, pai);
    l->setObjectName(nome);
    QFont f = l->font();
    f.setBold(true);
    f.setPixelSize(24);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: ") + cor);
    l->adjustSize();
    return l;
}

// An entry that has no action: shown, and visibly disabled.
void SemAcao(QPushButton* b) {
    b->setEnabled(false);
    b->setToolTip(QStringLiteral("sem ação"));
}

}  // namespace

TFrInicialZelmonte::TFrInicialZelmonte(QWidget* parent) : QMainWindow(parent) {
    // The shared routines read the program's settings (the maintenance
    // access code among them) from Zelmonte.cfg.
    ini_ = std::make_unique<ini::IniFile>(ArquivoConfiguracao());
    // IniAplicacao only borrows the settings; ini_ owns them, and the destructor clears the global
    // before they are freed.
    IniAplicacao = ini_.get();
    setObjectName(QStringLiteral("FrInicialZelmonte"));
    setWindowTitle(QStringLiteral("FrInicialZelmonte"));
    resize(1024, 600);

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("Central"));
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // The heading drawn twice one pixel apart: lime behind, green in front.
    Panel1 = new QFrame(central);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(57);
    // Created before LabelTitulo so that it lies underneath: among sibling widgets the later one
    // is drawn on top.
    LabelSombra = Cabecalho(Panel1, QStringLiteral("Label2"), QStringLiteral("lime"));
    LabelTitulo = Cabecalho(Panel1, QStringLiteral("Label1"), QStringLiteral("green"));
    LabelSombra->move(17, 13);
    LabelTitulo->move(16, 12);
    layout->addWidget(Panel1);

    PageControl1 = new ui::PageControl(central);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    PageControl1->addPage(TabSheet1, QStringLiteral("TabSheet1"));
    Rotinasgerais::EscondeAbas(PageControl1);
    layout->addWidget(PageControl1, 1);

    const auto botao = [](QWidget* pai, const char* nome, const QString& texto) {
        QPushButton* b = inicial::Botao(pai, QString::fromLatin1(nome), texto);
        b->setAutoDefault(false);
        b->setMinimumWidth(260);
        return b;
    };

    auto* pagina = new QVBoxLayout(TabSheet1);
    auto* grupos = new QHBoxLayout;
    GroupBox1 = new QGroupBox(QStringLiteral(" NCM "), TabSheet1);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* g1 = new QVBoxLayout(GroupBox1);
    BitBtn1 = botao(GroupBox1, "BitBtn1", QStringLiteral("Consulta tabela"));
    BitBtn2 = botao(GroupBox1, "BitBtn2", QStringLiteral("Consulta codigo"));
    BitBtn4 = botao(GroupBox1, "BitBtn4", QStringLiteral("Edita Tabelas Ncm"));
    BitBtn3 = botao(GroupBox1, "BitBtn3", QStringLiteral("Ajusta Banco de Dados"));
    BitBtn11 = botao(GroupBox1, "BitBtn11", QStringLiteral("Consulta NCM estruturado"));
    Button2 = botao(GroupBox1, "Button2", QStringLiteral("Abre Tabela NCM Unificado"));
    // The order of this list, not that of the creation above, is the order on screen.
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn4, BitBtn3, BitBtn11, Button2}) g1->addWidget(b);
    g1->addStretch();

    GroupBox2 = new QGroupBox(QStringLiteral(" CALCULA ANTECIPAÇÃO "), TabSheet1);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto* g2 = new QVBoxLayout(GroupBox2);
    BitBtn5 = botao(GroupBox2, "BitBtn5", QStringLiteral("Cadastro de Produtos Ant Total"));
    BitBtn6 = botao(GroupBox2, "BitBtn6", QStringLiteral("Cadastro de UF's"));
    BitBtn8 = botao(GroupBox2, "BitBtn8", QStringLiteral("Calcula Antecipações"));
    BitBtn7 = botao(GroupBox2, "BitBtn7", QStringLiteral("outros"));
    for (QPushButton* b : {BitBtn5, BitBtn6, BitBtn8, BitBtn7}) g2->addWidget(b);
    g2->addStretch();
    grupos->addWidget(GroupBox1);
    grupos->addWidget(GroupBox2);
    grupos->addStretch();
    pagina->addLayout(grupos);

    auto* abaixo = new QHBoxLayout;
    BitBtn10 = botao(TabSheet1, "BitBtn10", QStringLiteral("Calcula Notificações"));
    Button1 = botao(TabSheet1, "Button1", QStringLiteral("MONTA SQL"));
    abaixo->addWidget(BitBtn10);
    abaixo->addStretch();
    abaixo->addWidget(Button1);
    pagina->addLayout(abaixo);
    pagina->addStretch();
    auto* rodape = new QHBoxLayout;
    BitBtn9 = botao(TabSheet1, "BitBtn9", QStringLiteral("Encerra&r a Aplicação"));
    rodape->addWidget(BitBtn9);
    rodape->addStretch();
    pagina->addLayout(rodape);

    setCentralWidget(central);

    // "outros" and "Calcula Notificações" have no action of their own.
    SemAcao(BitBtn7);
    // These two are also left out of HabilitaBotoesDoBanco, so opening the database does not
    // enable them.
    SemAcao(BitBtn10);

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(BitBtn9, &QPushButton::clicked, this, [this] { BitBtn9Click(); });
    // What a called window does not catch is shown, and the main window stays.
    const std::pair<QPushButton*, void (TFrInicialZelmonte::*)()> janelas[] = {
        {BitBtn5, &TFrInicialZelmonte::BitBtn5Click},
        {BitBtn6, &TFrInicialZelmonte::BitBtn6Click},
        {BitBtn8, &TFrInicialZelmonte::BitBtn8Click},
        {BitBtn4, &TFrInicialZelmonte::BitBtn4Click},
        {BitBtn11, &TFrInicialZelmonte::BitBtn11Click},
        {BitBtn3, &TFrInicialZelmonte::BitBtn3Click},
        {BitBtn1, &TFrInicialZelmonte::BitBtn1Click},
        {BitBtn2, &TFrInicialZelmonte::BitBtn2Click},
        {Button2, &TFrInicialZelmonte::Button2Click},
    };
    // The handler is copied into the lambda because janelas is gone when the constructor returns,
    // while the connection lives on.
    for (const auto& [b, h] : janelas)
        connect(b, &QPushButton::clicked, this, [this, h = h] {
            try {
                (this->*h)();
            } catch (const std::exception& e) {
                MostraErro(consulta::TextoDoErro(e));
            }
        });

    // The window sees every key first, whichever control has the focus.
    qApp->installEventFilter(this);
}

TFrInicialZelmonte::~TFrInicialZelmonte() {
    // Taken off first, so that no key is filtered through a window already being destroyed.
    qApp->removeEventFilter(this);
    // Both globals are cleared only if they still point to this window's objects; one that has
    // since been set to something else is left alone.
    if (IniAplicacao == ini_.get()) IniAplicacao = nullptr;
    if (FrInicialZelmonte == this) FrInicialZelmonte = nullptr;
}

// Runs from the event loop after the first show, and lets its exceptions out to the lambda in
// showEvent, which shows them.
void TFrInicialZelmonte::FormShow() {
    setWindowTitle(Rotinasgerais::TextoVersao());
    PageControl1->setActivePageIndex(0);
    VarDbMontaSql.Limpa();
    VarDbMontaSql.diretorio = dmdb->PastaBancoDeDados();
    VarDbMontaSql.arquivo = dmdb->NomeArquivoBancoDeDados();
    VarDbMontaSql.servidor = dmdb->Servidor();
    VarDbMontaSql.usuario = dmdb->Usuario();
    VarDbMontaSql.senha = dmdb->Senha();
    // The absent database must be built before the open below. An empty criado means that this
    // program built nothing, and a name is announced only once the open has succeeded.
    const QString criado = dmdb->BancoAusente() ? ConstroiBanco() : QString();
    dmdb->AbreBancoDeDados();
    if (!criado.isEmpty()) ui::ShowMessage(QStringLiteral("banco de dados ") + criado + QStringLiteral(" criado"));
}

// Gives the path of the file when this call built it and an empty text when the module reports
// that it did not. A failure is thrown as Erro with the path and the reason.
QString TFrInicialZelmonte::ConstroiBanco() {
    const QString arquivo =
        QDir::toNativeSeparators(LocalizaCaminho(dmdb->PastaBancoDeDados(), dmdb->NomeArquivoBancoDeDados()));
    TFrAguarde aguarde(this);
    aguarde.Mostra(QStringLiteral("criando o banco de dados ") + arquivo);
    // The worker writes criou and falha through references; they are read here only after
    // EsperaTrabalho has returned.
    bool criou = false;
    QString falha;
    const Tdmdb& modulo = *dmdb;
    // Another program building the same file is named on this window, with
    // "Cancela"; the wait for it ends on "Cancela", on a close asked for
    // from outside and when the user closes this window.
    EsperaNaJanelaAguarde espera(&aguarde);
    // An exception must not leave the thread's function, as that would end the program. Its text
    // is kept in falha and thrown again below, on the window's own thread.
    std::unique_ptr<QThread> fio(QThread::create([&] {
        try {
            // The callback answers whether to go on waiting for the other program: once fechada_
            // is set it gives false without asking espera.
            criou = modulo.ConstroiBancoQueFalta(
                [this, &espera](const QString& quem) { return !fechada_.load() && espera(quem); });
        } catch (const std::exception& e) {
            falha = consulta::TextoDoErro(e);
        }
    }));
    // The build itself has no unit to stop at: a close asked for during it
    // waits for its end.
    EsperaTrabalho(*fio, {});
    // Hidden before the throw, so the wait window is not on show when the error message comes up.
    aguarde.hide();
    if (!falha.isEmpty())
        throw Rotinasgerais::Erro(QStringLiteral("o banco de dados ") + arquivo + QStringLiteral(" não foi criado:\n") +
                                  falha);
    return criou ? arquivo : QString();
}

// Covers the buttons that need the database. BitBtn9 is not among them, so the user can leave
// while the open is pending or after it has failed.
void TFrInicialZelmonte::HabilitaBotoesDoBanco(bool habilita) {
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn4, BitBtn3, BitBtn11, Button2, BitBtn5, BitBtn6, BitBtn8, Button1})
        b->setEnabled(habilita);
}

// Character 27 is Esc. The close it asks for still goes through closeEvent, which may refuse it.
void TFrInicialZelmonte::FormKeyPress(QChar key) {
    if (key == QChar(27)) close();
}

void TFrInicialZelmonte::Button1Click() {
    ExecutaMontaSql(dmdb->PastaBancoDeDados(), dmdb->NomeArquivoBancoDeDados(), dmdb->Servidor(), dmdb->Usuario(),
                    dmdb->Senha(), Rotinasgerais::TextoVersao());
}

void TFrInicialZelmonte::BitBtn9Click() { close(); }

// The handlers from here to Button2Click are called inside the try of the constructor's table, so
// what they throw is shown by MostraErro. Several share one window and differ in the method called
// or in the number passed.
void TFrInicialZelmonte::BitBtn5Click() { JanelaSobDemanda(FrCalculaAntec).ExecuteCadProdutos(); }
void TFrInicialZelmonte::BitBtn6Click() { JanelaSobDemanda(FrCalculaAntec).ExecuteCadUfs(); }
void TFrInicialZelmonte::BitBtn8Click() { JanelaSobDemanda(FrCalculaAntec).Execute(); }
void TFrInicialZelmonte::BitBtn4Click() { JanelaSobDemanda(FrEditaTabelasNcm).Execute(0, 0); }
void TFrInicialZelmonte::BitBtn11Click() { JanelaSobDemanda(FrConsultas).ConsultaNcmEstruturado(); }
void TFrInicialZelmonte::BitBtn3Click() { JanelaSobDemanda(FrAjustaDbEmp).Execute(); }
void TFrInicialZelmonte::BitBtn1Click() { JanelaSobDemanda(FrConsultasDiversas).Execute(1); }
void TFrInicialZelmonte::BitBtn2Click() { JanelaSobDemanda(FrConsultasDiversas).Execute(2); }
void TFrInicialZelmonte::Button2Click() { JanelaSobDemanda(FrConsultasDiversas).MostraNcmUnificado(); }

void TFrInicialZelmonte::MostraErro(const QString& texto) { ui::dialogs().Message(texto, QStringLiteral("Zelmonte")); }

void TFrInicialZelmonte::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Spontaneous shows come from the window system, as when a minimised window is restored. With
    // mostrada_ they keep the start to a single run, so showing the window again does not open the
    // database twice.
    if (mostrada_ || event->spontaneous()) return;
    mostrada_ = true;
    // The window is up before the database is opened (on a first start,
    // built): the open runs from the event loop, and what needs the
    // database waits for it.
    HabilitaBotoesDoBanco(false);
    QMetaObject::invokeMethod(
        this,
        [this] {
            // A close asked for before the open began: nothing is opened
            // nor built.
            if (ui::CloseRequested()) return;
            try {
                FormShow();
                // Reached only if FormShow did not throw; after a failure the message is shown and
                // the buttons stay disabled.
                HabilitaBotoesDoBanco(true);
            } catch (const std::exception& e) {
                MostraErro(consulta::TextoDoErro(e));
            }
        },
        Qt::QueuedConnection);
}

void TFrInicialZelmonte::closeEvent(QCloseEvent* event) {
    // A register window on show with typing not saved is asked first.
    if (!registros::JanelasPodemFechar()) {
        // A refused close leaves fechada_ unset, so a build waiting for another program goes on
        // waiting.
        event->ignore();
        return;
    }
    // Set once the close is accepted; a worker waiting in ConstroiBanco reads it and gives up its
    // wait.
    fechada_.store(true);
    QMainWindow::closeEvent(event);
}

void TFrInicialZelmonte::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        FormKeyPress(QChar(27));
        return;
    }
    QMainWindow::keyPressEvent(event);
}

bool TFrInicialZelmonte::eventFilter(QObject* watched, QEvent* event) {
    // Esc anywhere in this window (not in a window it opened) closes it.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        auto* w = qobject_cast<QWidget*>(watched);
        // The filter sits on the application, so it also sees objects that are not widgets, for
        // which the cast gives null, and widgets of other windows, whose Esc must pass on to them.
        if (w && w->window() == this) {
            FormKeyPress(QChar(27));
            // The key is consumed even when closeEvent refuses, so the focused control does not
            // act on it as well.
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace zelmonte
