/*
 * Runs the main window, from the settings object it makes first to the check made before it
 * closes. The first showing queues FormShow, which brings up the reminders and then fills the
 * caption and status panels. A successful Button4Click is what turns the start page into the
 * operations page, whose buttons are made from the table in Lancadores. The two exit buttons and
 * Esc end in close(), so closeEvent has the last word on leaving.
 */
#include "tools/structure/shell/TFrInicial.h"

#include "common/CadastroPagina.h"
#include "common/Rotinasgerais.h"
#include "tools/structure/access/TFrDlgMsaccess.h"
#include "tools/structure/pdxdbase/TFrPdxDbase.h"
#include "tools/structure/projects/TFrProjetosSistemas.h"
#include "tools/structure/shell/IniArquivos.h"
#include "tools/structure/shell/JanelasPranchelo.h"
#include "tools/structure/shell/TFrLembretes.h"
#include "tools/structure/shell/TFrTextos.h"
#include "tools/structure/tooldb/TFrCadastros.h"
#include "tools/structure/tooldb/TdmdbPranchelo.h"
#include "tools/structure/workbench/TFrInterbase.h"
#include "tools/structure/workbench/TFrSelInterbase.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

namespace pranchelo {

TFrInicial* FrInicial = nullptr;

TFrInicial::TFrInicial(QWidget* parent) : QMainWindow(parent) {
    // Before anything else: every other window reads its settings here.
    IniArquivos = new ini::IniFile(CaminhoArquivosCfg());

    setObjectName(QStringLiteral("FrInicial"));
    setWindowTitle(QStringLiteral("Pranchelo"));
    resize(1000, 700);

    PageControl1 = new ui::PageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    setCentralWidget(PageControl1);

    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    auto* inicio = new QVBoxLayout(TabSheet1);
    BitBtn7 = new QPushButton(QStringLiteral("Abrir Lembretes"), TabSheet1);
    BitBtn7->setObjectName(QStringLiteral("BitBtn7"));
    Button4 = new QPushButton(QStringLiteral("ABRE BANCO DE DADOS DA APLICAÇÃO"), TabSheet1);
    Button4->setObjectName(QStringLiteral("Button4"));
    inicio->addStretch();
    inicio->addWidget(BitBtn7, 0, Qt::AlignHCenter);
    inicio->addWidget(Button4, 0, Qt::AlignHCenter);
    // The way out before the database is open, as the operations page has it.
    auto* encerra = new QPushButton(QStringLiteral("Encerra&r"), TabSheet1);
    encerra->setObjectName(QStringLiteral("BitBtnEncerraInicio"));
    inicio->addWidget(encerra, 0, Qt::AlignHCenter);
    connect(encerra, &QPushButton::clicked, this, [this] { BitBtn6Click(); });
    inicio->addStretch();
    PageControl1->addPage(TabSheet1, QStringLiteral("TabSheet1"));

    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    auto* operacoes = new QVBoxLayout(TabSheet2);
    GroupBox1 = new QGroupBox(QStringLiteral(" Operações "), TabSheet2);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* botoes = new QVBoxLayout(GroupBox1);
    // The object name comes from the table, and Botao looks buttons up by it, so the names must
    // stay unique within the group box. An entry with an empty function still gets its button, but
    // disabled and unconnected.
    for (const Lancador& l : Lancadores()) {
        auto* b = new QPushButton(QString::fromUtf8(l.legenda), GroupBox1);
        b->setObjectName(QLatin1String(l.botao));
        b->setEnabled(bool(l.abre));
        if (l.abre) connect(b, &QPushButton::clicked, this, [f = l.abre] { f(); });
        botoes->addWidget(b);
    }
    // Made after the loop, so it stays below the launchers however many the table holds. Being in
    // the same group box, it is found by Botao too.
    BitBtn6 = new QPushButton(QStringLiteral("Encerra&r"), GroupBox1);
    BitBtn6->setObjectName(QStringLiteral("BitBtn6"));
    botoes->addWidget(BitBtn6);
    botoes->addStretch();
    operacoes->addWidget(GroupBox1);
    PageControl1->addPage(TabSheet2, QStringLiteral("TabSheet2"));

    Rotinasgerais::EscondeAbas(PageControl1);
    PageControl1->setActivePage(TabSheet1);

    QStatusBar* barra = statusBar();
    barra->setObjectName(QStringLiteral("StatusBar1"));
    // Fixed widths keep the second panel in place whatever text the first one receives.
    const int larguras[] = {200, 1200};
    for (int i = 0; i < 2; ++i) {
        Panels[size_t(i)] = new QLabel(barra);
        Panels[size_t(i)]->setObjectName(QStringLiteral("Panel%1").arg(i));
        Panels[size_t(i)]->setFixedWidth(larguras[i]);
        barra->addWidget(Panels[size_t(i)]);
    }

    connect(BitBtn7, &QPushButton::clicked, this, [this] { BitBtn7Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(BitBtn6, &QPushButton::clicked, this, [this] { BitBtn6Click(); });
}

// This body runs before QWidget destroys the child widgets, so no child may read the settings
// while it is being destroyed. Clearing the pointer lets later code see that the object is gone.
TFrInicial::~TFrInicial() {
    delete IniArquivos;
    IniArquivos = nullptr;
}

// The main window's constructor already walks this table, before the other windows are made. That
// works because the functions read the global pointers at the moment of the click and hold no copy
// of them. A pointer still null then makes the click do nothing.
const std::vector<TFrInicial::Lancador>& TFrInicial::Lancadores() {
    // The tools of the desktop databases, the Firebird and MySQL workbenches
    // and the project register join here as they are built.
    static const std::vector<Lancador> lancadores = {
        {"BitBtn1", "Paradox e D&base", [] {
             if (TFrPdxDbase* j = Janela(FrPdxDbase)) j->Execute();
         }},
        {"BitBtn2", "&Interbase", [] {
             // The order counts: the selection window must exist, the workbench is made if need
             // be, and only then is the user asked. When the selection returns false the workbench
             // is not run, although it may have been made by this click.
             if (FrSelInterbase && Janela(FrInterbase) && FrSelInterbase->Execute()) FrInterbase->Execute(QString());
         }},
        {"BitBtn3", "MS &Access", [] {
             if (FrDlgMsaccess) FrDlgMsaccess->Execute(QString());
         }},
        {"BitBtn4", "&MySql", [] {
             // Both windows are tested before either is used, so the selection is not shown when
             // there is no workbench to follow it.
             if (FrSelMysql && FrMysql && FrSelMysql->Execute()) FrMysql->Execute();
         }},
        {"BitBtn5", "&Projetos", [] {
             if (TFrProjetosSistemas* j = Janela(FrProjetosSistemas)) j->Execute();
         }},
        {"Button1", "Texto Copia Tabelas", [] {
             if (FrCopiaTextoTabs) FrCopiaTextoTabs->Execute();
         }},
        {"Button2", "Janela Prepara Textos", [] {
             if (FrPreparaTextos) FrPreparaTextos->Execute();
         }},
        {"Button3", "Janela Prepara Textos 2", [] {
             if (FrTextos) FrTextos->Execute();
         }},
        {"Button5", "Variáveis Preservadas", [] {
             if (!FrCadastros) return;
             const TCadPreservaVarItens item = FrCadastros->SelecionaItemVariaveis();
             // A selection that gives no valid item ends the click quietly.
             if (item.Valido()) item.MostraDados();
         }},
    };
    return lancadores;
}

// Searches the operations group only: a name from the start page, such as "Button4", gives
// nullptr, as does an unknown one.
QPushButton* TFrInicial::Botao(const QString& nome) const { return GroupBox1->findChild<QPushButton*>(nome); }

// Takes 0 or 1. Other values make at() throw std::out_of_range, including -1, which turns into a
// huge size_t.
QString TFrInicial::Painel(int i) const { return Panels.at(size_t(i))->text(); }

void TFrInicial::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Show events come again, for instance when a minimised window is restored, and the reminders
    // must not reappear each time.
    if (mostrada_) return;
    mostrada_ = true;
    // Once the window is up: the reminders come over it.
    QTimer::singleShot(0, this, [this] { FormShow(); });
}

// Mostra returns only when the modal showing ends, so the caption and panels are set after the
// reminders are closed. Panel 1 holds the program folder until Button4Click puts the database path
// there.
void TFrInicial::FormShow() {
    if (FrLembretes) FrLembretes->Mostra();
    setWindowTitle(Rotinasgerais::TextoVersao());
    Panels[0]->setText(QString());
    Panels[1]->setText(text::TextoParaJanela(Rotinasgerais::DiretorioAplicacao()));
}

void TFrInicial::BitBtn7Click() {
    if (FrLembretes) FrLembretes->Mostra();
}

// When the database does not open, the panels and the page stay as they were and the button can be
// pressed again. The page is turned last, so the operations are not offered before the database is
// open.
void TFrInicial::Button4Click() {
    if (!dmdbPranchelo || !dmdbPranchelo->AbreBancoDeDados()) return;
    Panels[0]->setText(text::TextoParaJanela(dmdbPranchelo->Servidor()));
    Panels[1]->setText(text::TextoParaJanela(dmdbPranchelo->CaminhoBancoDeDados()));
    PageControl1->setActivePage(TabSheet2);
}

// This is a request, not an exit: closeEvent can refuse it and the window stays.
void TFrInicial::BitBtn6Click() { close(); }

void TFrInicial::closeEvent(QCloseEvent* event) {
    // Asked before the base class sees the event; ignoring the event keeps the window open with
    // its page unchanged.
    if (!registros::JanelasPodemFechar()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void TFrInicial::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // The cancel button of the operations page; elsewhere the key that
        // reaches the window closes it as well.
        if (PageControl1->ActivePage() == TabSheet2) BitBtn6->click();
        else close();
        return;
    }
    // Other keys keep their usual handling; Esc has already returned above, even when the closing
    // was refused.
    QMainWindow::keyPressEvent(event);
}

}  // namespace pranchelo
