// The ICMS period assessment window: its period page and the entry items.

#include "mva/TFrApuraIcms.h"

#include "common/Rotinasgerais.h"
#include "mva/JanelasMvaComum.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QVBoxLayout>

TFrApuraIcms* FrApuraIcms = nullptr;

using namespace mvajanelas;

// Builds both pages once; the data comes later, the years in Executa and the items in
// AbreItensEntrada. The handlers depend on the grid and the status labels made here, so these must
// exist before the window is shown.
TFrApuraIcms::TFrApuraIcms(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrApuraIcms"));
    setWindowTitle(QStringLiteral("APURAÇÃO DO ICMS NO PERÍODO"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* raiz = new QVBoxLayout(this);
    PageControl1 = new ui::PageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    raiz->addWidget(PageControl1, 1);

    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    PageControl1->addPage(TabSheet1, QStringLiteral("APURAÇÃO"));
    auto* l1 = new QVBoxLayout(TabSheet1);

    GroupBoxApuracao = new QGroupBox(QStringLiteral(" APURAÇÃO NO PERÍODO "), TabSheet1);
    GroupBoxApuracao->setObjectName(QStringLiteral("GroupBoxApuracao"));
    auto* ga = new QVBoxLayout(GroupBoxApuracao);
    // What the assessment computes is not part of the program yet.
    LabelIndisponivel = new QLabel(QStringLiteral("a apuração do ICMS no período não está disponível nesta versão"),
                                   GroupBoxApuracao);
    LabelIndisponivel->setObjectName(QStringLiteral("LabelIndisponivel"));
    ga->addWidget(LabelIndisponivel);
    auto* botoes = new QHBoxLayout;
    ButtonExecutaConsulta = Botao(GroupBoxApuracao, "ButtonExecutaConsulta", QStringLiteral("Executa consulta"));
    ButtonTestaSaldoAnterior =
        Botao(GroupBoxApuracao, "ButtonTestaSaldoAnterior", QStringLiteral("Testa apuração saldo anterior"));
    // Neither button is connected to a handler in this loop or later; SemAcao disables them and
    // the tooltip tells the user why.
    for (QPushButton* b : {ButtonExecutaConsulta, ButtonTestaSaldoAnterior}) {
        SemAcao(b);
        b->setToolTip(QStringLiteral("indisponível nesta versão"));
        botoes->addWidget(b);
    }
    botoes->addStretch(1);
    ga->addLayout(botoes);

    auto* escolhas = new QHBoxLayout;
    RadioGroup1 = new QGroupBox(QStringLiteral(" SALDO CREDOR ANTERIOR "), GroupBoxApuracao);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    auto* rl = new QHBoxLayout(RadioGroup1);
    RadioCalculado = new QRadioButton(QStringLiteral("Calculado"), RadioGroup1);
    RadioCalculado->setObjectName(QStringLiteral("RadioCalculado"));
    RadioInformado = new QRadioButton(QStringLiteral("Informado"), RadioGroup1);
    RadioInformado->setObjectName(QStringLiteral("RadioInformado"));
    rl->addWidget(RadioCalculado);
    rl->addWidget(RadioInformado);
    // The two radio buttons share RadioGroup1 as parent, so Qt makes them exclusive without a
    // separate button group. Checking one here ensures that a choice exists from the start.
    RadioCalculado->setChecked(true);
    escolhas->addWidget(RadioGroup1);

    auto* periodo = new QGroupBox(QStringLiteral(" PERÍODO "), GroupBoxApuracao);
    periodo->setObjectName(QStringLiteral("GroupBoxPeriodo"));
    auto* pl = new QHBoxLayout(periodo);
    ComboBox1 = new QComboBox(periodo);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // The prompt takes index 0, so a month's index equals its number: janeiro is 1, março is 3 and
    // dezembro is 12. An index of 0 means that no month was chosen.
    ComboBox1->addItem(QStringLiteral("SELECIONE O MES"));
    for (const char* mes : {"janeiro", "fevereiro", "março", "abril", "maio", "junho", "julho", "agosto", "setembro",
                            "outubro", "novembro", "dezembro"})
        ComboBox1->addItem(text::TextoParaJanela(QString::fromUtf8(mes)));
    ComboBox1->setCurrentIndex(0);
    // Stays empty until Executa fills it, because the years come from the query module and not
    // from a fixed list.
    ComboBox2 = new QComboBox(periodo);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->setMinimumWidth(150);
    auto* rm = new QLabel(QStringLiteral("MÊS"), periodo);
    rm->setBuddy(ComboBox1);
    auto* ra = new QLabel(QStringLiteral("ANO"), periodo);
    ra->setBuddy(ComboBox2);
    pl->addWidget(rm);
    pl->addWidget(ComboBox1);
    pl->addWidget(ra);
    pl->addWidget(ComboBox2);
    escolhas->addWidget(periodo);
    escolhas->addStretch(1);
    ga->addLayout(escolhas);
    l1->addWidget(GroupBoxApuracao);

    auto* fim = new QHBoxLayout;
    BitBtn2 = Botao(TabSheet1, "BitBtn2", QStringLiteral("&Retornar"));
    Button1 = Botao(TabSheet1, "Button1", QStringLiteral("Itens de entrada"));
    AoClicar(this, BitBtn2, [this] { BitBtn2Click(); });
    AoClicar(this, Button1, [this] { Button1Click(); });
    fim->addWidget(BitBtn2);
    fim->addWidget(Button1);
    fim->addStretch(1);
    l1->addLayout(fim);
    l1->addStretch(1);

    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addPage(TabSheet2, QStringLiteral("ITENS"));
    auto* l2 = new QVBoxLayout(TabSheet2);
    BitBtn1 = Botao(TabSheet2, "BitBtn1", QStringLiteral("&Retornar"));
    AoClicar(this, BitBtn1, [this] { BitBtn1Click(); });
    l2->addWidget(BitBtn1, 0, Qt::AlignLeft);
    // The grid has no data source until AbreItensEntrada loads one.
    DBGrid1 = Grade(TabSheet2, "DBGrid1");
    l2->addWidget(DBGrid1, 1);

    Rotinasgerais::EscondeAbas(PageControl1);
    StatusBar1 = BarraStatus(this, PainelServidor, PainelBanco);
    raiz->addWidget(StatusBar1);
    PageControl1->setActivePage(TabSheet1);
    // Adding the maximized flag keeps the other window states. This is a replaceable member, so
    // Executa must call it and not exec() directly.
    MostraModal = [this] {
        setWindowState(windowState() | Qt::WindowMaximized);
        return exec();
    };
}

TFrApuraIcms::~TFrApuraIcms() {
    // The comparison matters when a second window exists: destroying that one must not clear the
    // pointer to the window still in use.
    if (FrApuraIcms == this) FrApuraIcms = nullptr;
}

// The title set in the constructor gives way to this one on display. A show event can arrive more
// than once, so the work here must bear repetition.
void TFrApuraIcms::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The program and its version, not the audit.
    setWindowTitle(Rotinasgerais::NomeExecutavel() + QStringLiteral(" - ") + Rotinasgerais::TextoVersao());
    MostraStatus(PainelServidor, PainelBanco);
}

// Dm raises before anything is shown when the query module is missing. The years are refilled on
// each call, so a list changed since the last showing is picked up.
int TFrApuraIcms::Executa() {
    Dm().PreencheComboAnos(ComboBox2, false);
    // With three entries the first is selected, index 0; with none the index is -1, Qt's value for
    // no selection.
    ComboBox2->setCurrentIndex(ComboBox2->count() > 0 ? 0 : -1);
    // An earlier showing may have ended on the item page, so the period page is chosen again
    // before the window appears.
    PageControl1->setActivePage(TabSheet1);
    const int r = MostraModal();
    // The item list may have been left open with Esc.
    if (dmarquivos) dmarquivos->LiberaGrade(DBGrid1);
    // The result was kept in r because the grid has to be released between the closing of the
    // window and the return.
    return r;
}

// Loading comes before the page change, so when the query fails the user stays on the period page
// and AoClicar's guard reports the error. The lambda may hold ordem by reference because Carrega
// calls it before returning.
void TFrApuraIcms::AbreItensEntrada(const QString& ordem) {
    Carrega(DBGrid1, 200, [&] { return Dm().AudItensEntrada(QString(), ordem); });
    PageControl1->setActivePage(TabSheet2);
}

// The empty text selects the default order, by establishment and year.
void TFrApuraIcms::Button1Click() { AbreItensEntrada(QString()); }

// Gives the query back as soon as the user leaves the list, without waiting for the window to
// close. Executa releases the same grid again afterwards, which also covers closing from the item
// page.
void TFrApuraIcms::BitBtn1Click() {
    Dm().LiberaGrade(DBGrid1);
    PageControl1->setActivePage(TabSheet1);
}

// Ends exec() with QDialog::Rejected, which is 0, and Executa hands that on. Esc takes the same
// way out in a QDialog, so the result does not tell the two apart.
void TFrApuraIcms::BitBtn2Click() { reject(); }
