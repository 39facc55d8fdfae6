/*
 * Builds a modal dialog whose action is one button, and fills its status panels from the query
 * module each time it appears. Execute selects the first page and enters the modal loop; the
 * resulting show event runs FormShow, which refreshes texts and decides whether Button1 is usable.
 * A click then goes through Button1Click to the MostraTabelasSimplesNacional callback, so that
 * callback must be assigned before the window is shown for the button to be enabled.
 */
#include "registers/TFrSimplesNacional.h"

#include "common/RotuloCaminho.h"
#include "common/Rotinasgerais.h"
#include "db/query/Tdmarquivos.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

TFrSimplesNacional* FrSimplesNacional = nullptr;

TFrSimplesNacional::TFrSimplesNacional(QWidget* parent, Tdmarquivos* modulo) : QDialog(parent), modulo_(modulo) {
    setObjectName(QStringLiteral("FrSimplesNacional"));
    setWindowTitle(QStringLiteral("Brevanton2 - Simples Nacional"));
    resize(800, 500);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    PageControl1 = new ui::PageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabSheet1 = new QWidget(PageControl1);
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    Button1 = new QPushButton(QStringLiteral("Cadastro de Tabelas do Simples Nacional"), TabSheet1);
    Button1->setObjectName(QStringLiteral("Button1"));
    // Push buttons inside a QDialog are auto-default unless told otherwise; without this, Enter
    // could click the button.
    Button1->setAutoDefault(false);
    auto* pagina = new QVBoxLayout(TabSheet1);
    pagina->addWidget(Button1, 0, Qt::AlignLeft | Qt::AlignTop);
    // The way back, as the other windows have it.
    auto* retornar = new QPushButton(QStringLiteral("&Retornar"), TabSheet1);
    retornar->setObjectName(QStringLiteral("BitBtnRetornar"));
    retornar->setAutoDefault(false);
    pagina->addWidget(retornar, 0, Qt::AlignLeft);
    // Ends exec() with QDialog::Rejected, the same result Esc gives.
    connect(retornar, &QPushButton::clicked, this, &QDialog::reject);
    pagina->addStretch(1);
    TabSheet2 = new QWidget(PageControl1);
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addPage(TabSheet1, QStringLiteral("TabSheet1"));
    PageControl1->addPage(TabSheet2, QStringLiteral("TabSheet2"));
    layout->addWidget(PageControl1, 1);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    Painel0 = new QLabel(StatusBar1);
    Painel0->setObjectName(QStringLiteral("Painel0"));
    Painel0->setFixedWidth(200);
    Painel1 = new RotuloCaminho(StatusBar1);
    Painel1->setObjectName(QStringLiteral("Painel1"));
    StatusBar1->addWidget(Painel0);
    StatusBar1->addWidget(Painel1, 1);
    layout->addWidget(StatusBar1);

    // The auditor cannot switch pages.
    Rotinasgerais::EscondeAbas(PageControl1);

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

int TFrSimplesNacional::Execute() {
    PageControl1->setActivePageIndex(0);
    // OR-ing keeps the other state flags; the constructor's 800 x 500 remains the size for a
    // restored window.
    setWindowState(windowState() | Qt::WindowMaximized);
    return exec();
}

void TFrSimplesNacional::FormShow() {
    // The global is looked up at each showing, not at construction, so it may be assigned after
    // this window is created. With neither module, both panels get an empty text.
    Tdmarquivos* m = modulo_ ? modulo_ : dmarquivos;
    Painel0->setText(text::TextoParaJanela(m ? m->NomeServidor() : QString()));
    Painel1->setText(text::TextoParaJanela(m ? m->NomeBancoDeDados() : QString()));
    setWindowTitle(Rotinasgerais::TextoVersao());
    const bool registro = bool(MostraTabelasSimplesNacional);
    Button1->setEnabled(registro);
    Button1->setToolTip(registro ? QString() : QStringLiteral("indisponível nesta versão"));
}

void TFrSimplesNacional::Button1Click() {
    // Calling an empty std::function throws std::bad_function_call, and this public method can be
    // reached without the disabled button. The callback's modal result is dropped.
    if (MostraTabelasSimplesNacional) MostraTabelasSimplesNacional();
}

void TFrSimplesNacional::FormKeyPress(QChar tecla) {
    if (tecla == QChar(27)) reject();
}

void TFrSimplesNacional::showEvent(QShowEvent* e) {
    FormShow();
    QDialog::showEvent(e);
}

void TFrSimplesNacional::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        FormKeyPress(QChar(27));
        // Accepting and returning here keeps Esc from also reaching QDialog's own handler, which
        // would reject a second time.
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}
