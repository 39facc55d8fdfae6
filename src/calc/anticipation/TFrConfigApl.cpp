/*
 * Shows and stores the application's settings: the start date used by the yearly
 * partial-anticipation queries and the two colours that tell total from partial anticipation.
 * Executa loads the stored values into the first page and runs the window; the second page only
 * lists the parameters. The panels themselves hold the colours being edited, and PintaPainel and
 * CorDoPainel write and read them there. A picked colour reaches the global variables at once,
 * while the date gets there only through "&OK", which checks it, writes the colours and then
 * writes the date.
 */
#include "calc/anticipation/TFrConfigApl.h"

#include "common/RotuloCaminho.h"
#include "records/Geralbrevanton.h"
#include "common/IniAplicacao.h"
#include "common/ProtegeJanela.h"
#include "common/Rotinasgerais.h"
#include "common/TFrInicialControles.h"
#include "db/query/Tdmarquivosapl.h"
#include "records/Geralbrevanton_2.h"
#include "text/BrFormat.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QColor>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

// Starts as null, and the constructor does not set it.
TFrConfigApl* FrConfigApl = nullptr;

using inicial::Botao;
using janela::Protege;

namespace {

// The parameter is read in PreencheDados and written in BitBtn1Click under this one name, so what
// was saved is found at the next opening.
const QString kDataInicio = QStringLiteral("DataIniAPDataEmissao");

// Turns a missing query module into an exception with a readable message, so that callers can use
// the reference without a test of their own.
Tdmarquivosapl& DmApl() {
    if (!dmarquivosapl) throw Rotinasgerais::Erro(QStringLiteral("módulo de consultas da aplicação não criado"));
    return *dmarquivosapl;
}

// The integer keeps red in its lowest byte, then green, then blue: 255 is pure red and 16711680
// (0xFF0000) is pure blue. Higher bits are ignored.
QColor ParaQColor(int cor) { return QColor(cor & 0xFF, (cor >> 8) & 0xFF, (cor >> 16) & 0xFF); }
// The inverse of ParaQColor: values from 0 to 0xFFFFFF survive the round trip. Transparency is not
// kept.
int DeQColor(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

// Builds one colour box and hands the panel and the button back through the reference parameters,
// which are the window's own fields. Both are children of the group, which deletes them with
// itself.
QGroupBox* GrupoCor(QWidget* pai, const char* nome, const QString& titulo, QFrame*& painel, const char* nomePainel,
                    QPushButton*& botao, const char* nomeBotao) {
    auto* g = new QGroupBox(titulo, pai);
    g->setObjectName(QLatin1String(nome));
    auto* l = new QHBoxLayout(g);
    painel = new QFrame(g);
    painel->setObjectName(QLatin1String(nomePainel));
    painel->setFrameShape(QFrame::Panel);
    painel->setFrameShadow(QFrame::Sunken);
    painel->setMinimumSize(120, 40);
    // Without this the panel would not paint the Window colour that PintaPainel sets.
    painel->setAutoFillBackground(true);
    botao = Botao(g, QLatin1String(nomeBotao), QStringLiteral("<<< Define"));
    l->addWidget(painel, 1);
    l->addWidget(botao);
    return g;
}

// The date typed in full (dd/mm/yyyy) and real.
bool DataReal(const QString& texto) {
    QDate d;
    // The input mask leaves its blanks out of text(), so an empty field gives "//" and an
    // unfinished year such as 01/03/17 gives 8 characters. Both fail on length before the parser
    // sees them; 31/02/2017 has the length but is no real date.
    return texto.size() == 10 && text::TryStrToDate(texto, d) && d.isValid();
}

}  // namespace

void PintaPainel(QFrame* painel, int cor) {
    // Works on a copy of the panel's palette, so that only the Window colour changes and the
    // others stay as they were.
    QPalette p = painel->palette();
    p.setColor(QPalette::Window, ParaQColor(cor));
    painel->setPalette(p);
}

// Reads the same palette entry that PintaPainel writes. GravaDados relies on this to learn the
// colours on the screen.
int CorDoPainel(const QFrame* painel) { return DeQColor(painel->palette().color(QPalette::Window)); }

TFrConfigApl::TFrConfigApl(QWidget* parent) : registros::JanelaCadastros(parent) {
    setObjectName(QStringLiteral("FrConfigApl"));
    setWindowTitle(QStringLiteral("CONFIGURAÇÕES DA APLICAÇÃO"));
    auto* raiz = new QVBoxLayout(this);
    PageControl1 = new ui::PageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    raiz->addWidget(PageControl1, 1);

    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    PageControl1->addPage(TabSheet1, QStringLiteral("Configurações"));
    auto* l1 = new QVBoxLayout(TabSheet1);
    auto* linhaData = new QHBoxLayout;
    Label1 = inicial::Rotulo(TabSheet1, QStringLiteral("Label1"),
                             QStringLiteral("Data Inicio Calculo Antec. Parcial data emissão nota: "));
    MaskEdit1 = new QLineEdit(TabSheet1);
    MaskEdit1->setObjectName(QStringLiteral("MaskEdit1"));
    MaskEdit1->setInputMask(QStringLiteral("99/99/9999;_"));
    MaskEdit1->setMaxLength(10);
    Label1->setBuddy(MaskEdit1);
    linhaData->addWidget(Label1);
    linhaData->addWidget(MaskEdit1);
    linhaData->addStretch(1);
    l1->addLayout(linhaData);
    // Which calculation the date serves: the per-note procedure keeps a date
    // of its own.
    Label2 = inicial::Rotulo(
        TabSheet1, QStringLiteral("Label2"),
        QStringLiteral("Esta data vale para as consultas da antecipação parcial por ano (CAL_ANTEC_PARCIAL_2): notas "
                       "emitidas depois dela têm por base a data de emissão, as demais a data de entrada confirmada.\n"
                       "O cálculo da antecipação parcial por nota e item (CAL_ANTEC_PARCIAL), usado nos resumos "
                       "mensais, não lê esta data: usa sempre 20/02/2017."));
    Label2->setWordWrap(true);
    l1->addWidget(Label2);
    GroupBox1 = GrupoCor(TabSheet1, "GroupBox1", QStringLiteral(" Cor Telas de Antecipação TOTAL "), Panel1, "Panel1",
                         Button1, "Button1");
    GroupBox2 = GrupoCor(TabSheet1, "GroupBox2", QStringLiteral(" COR Telas Antecipação PARCIAL "), Panel2, "Panel2",
                         Button2, "Button2");
    l1->addWidget(GroupBox1);
    l1->addWidget(GroupBox2);
    l1->addStretch(1);
    auto* botoes = new QHBoxLayout;
    BitBtn1 = Botao(TabSheet1, QStringLiteral("BitBtn1"), QStringLiteral("&OK"));
    BitBtn2 = Botao(TabSheet1, QStringLiteral("BitBtn2"), QStringLiteral("&Cancela"));
    Button3 = Botao(TabSheet1, QStringLiteral("Button3"), QStringLiteral("Consulta Parametros"));
    botoes->addWidget(BitBtn1);
    botoes->addWidget(BitBtn2);
    botoes->addStretch(1);
    botoes->addWidget(Button3);
    l1->addLayout(botoes);

    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addPage(TabSheet2, QStringLiteral("Parâmetros"));
    auto* l2 = new QVBoxLayout(TabSheet2);
    BitBtn3 = Botao(TabSheet2, QStringLiteral("BitBtn3"), QStringLiteral("&Retorna"));
    l2->addWidget(BitBtn3, 0, Qt::AlignLeft);
    DBGrid1 = new ui::DBGrid(TabSheet2);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    l2->addWidget(DBGrid1, 1);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusPainel0 = new QLabel(StatusBar1);
    StatusPainel0->setMinimumWidth(200);
    StatusPainel1 = new RotuloCaminho(StatusBar1);
    StatusBar1->addWidget(StatusPainel0);
    StatusBar1->addWidget(StatusPainel1, 1);
    raiz->addWidget(StatusBar1);

    Rotinasgerais::EscondeAbas(PageControl1);
    PintaPainel(Panel1, Geralbrevanton::CorTelaAntTotal);
    PintaPainel(Panel2, Geralbrevanton::CorTelaAntParcial);
    // Executa shows the window through this function object, so another way of showing it can be
    // put in its place; by default it is the dialog's own exec().
    MostraModal = [this] { return exec(); };
    const std::pair<QPushButton*, void (TFrConfigApl::*)()> ligacoes[] = {
        {Button1, &TFrConfigApl::Button1Click}, {Button2, &TFrConfigApl::Button2Click},
        {Button3, &TFrConfigApl::Button3Click}, {BitBtn1, &TFrConfigApl::BitBtn1Click},
        {BitBtn2, &TFrConfigApl::BitBtn2Click}, {BitBtn3, &TFrConfigApl::BitBtn3Click}};
    for (const auto& l : ligacoes) {
        // The method pointer is copied because ligacoes is local to the constructor; a reference
        // kept by the handler would dangle at the first click.
        auto metodo = l.second;
        connect(l.first, &QPushButton::clicked, this, [this, metodo] { Protege([this, metodo] { (this->*metodo)(); }); });
    }
    // The date typed and the colours picked are asked for by every way out,
    // even from the parameters' page; "&OK" stores them.
    auto* guarda = new registros::PainelDigitado(TabSheet1, BitBtn1, nullptr, QStringLiteral("configurações da aplicação"));
    guarda->ContaCores({Panel1, Panel2});
    guarda->FicaEscondido();
}

// Prepares the window again at every run, so one instance can be opened several times. A missing
// query module raises its exception in PreencheDados, before anything is shown.
int TFrConfigApl::Executa() {
    PageControl1->setActivePage(TabSheet1);
    PreencheDados();
    setWindowTitle(Rotinasgerais::TextoVersao());
    Tdmarquivosapl& apl = DmApl();
    StatusPainel0->setText(text::TextoParaJanela(apl.ServidorBancoApl()));
    StatusPainel1->setText(text::TextoParaJanela(apl.NomeBancoApl()));
    // Clears an Accepted left by an earlier run before the window is shown again.
    setResult(QDialog::Rejected);
    return MostraModal();
}

void TFrConfigApl::PreencheDados() {
    MaskEdit1->setText(DmApl().ValorDetermParamApl(1, kDataInicio));
    PintaPainel(Panel1, Geralbrevanton::CorTelaAntTotal);
    PintaPainel(Panel2, Geralbrevanton::CorTelaAntParcial);
    // Must come after the fields and panels are filled, so that the loaded values, and not the
    // previous ones, are the state later changes are measured against.
    registros::MarcaPreenchido(TabSheet1);
}

void TFrConfigApl::GravaDados() {
    TConfigApl config;
    // Taken from the panels, so what is stored is what the user sees.
    config.CorTelaAntTotal = CorDoPainel(Panel1);
    config.CorTelaAntParcial = CorDoPainel(Panel2);
    // Tested before the first write, so that without the settings file neither destination is
    // changed.
    if (!IniAplicacao) throw Rotinasgerais::Erro(QStringLiteral("arquivo de configurações não aberto"));
    GravaIniConfigApl(config);
    // The colours also go to the ParametrosEmp parameters, as decimal text: pure red is stored as
    // "255".
    Geralbrevanton::ParametrosEmp.AtribuiValor(QStringLiteral("4"), QStringLiteral("COR_TELA_ANT_TOTAL"),
                                               QString::number(config.CorTelaAntTotal));
    Geralbrevanton::ParametrosEmp.AtribuiValor(QStringLiteral("4"), QStringLiteral("COR_TELA_ANT_PARCIAL"),
                                               QString::number(config.CorTelaAntParcial));
}

// cor refers to the global colour of the calling button. The chooser starts from the panel's
// present colour, and leaving it without a choice changes neither the panel nor the global.
void TFrConfigApl::DefineCor(QFrame* painel, int& cor, const QString& titulo) {
    QColor escolhida = ParaQColor(CorDoPainel(painel));
    if (!ui::dialogs().ChooseColor(titulo, escolhida)) return;
    // The program takes the colour at once, even if the window is then
    // cancelled; only "&OK" stores it.
    cor = DeQColor(escolhida);
    PintaPainel(painel, cor);
}

void TFrConfigApl::Button1Click() {
    DefineCor(Panel1, Geralbrevanton::CorTelaAntTotal, QStringLiteral("Cor Telas de Antecipação TOTAL"));
}

void TFrConfigApl::Button2Click() {
    DefineCor(Panel2, Geralbrevanton::CorTelaAntParcial, QStringLiteral("COR Telas Antecipação PARCIAL"));
}

void TFrConfigApl::ConsultaParametros() {
    Tdmarquivosapl& apl = DmApl();
    // The grid is released before it gets a new source, because the button can be used again and
    // again. Each use asks for the parameters anew.
    apl.LiberaGrade(DBGrid1);
    DBGrid1->setDataSource(apl.CsParametrosApl(QString()));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid1, 500);
    PageControl1->setActivePage(TabSheet2);
}

void TFrConfigApl::Button3Click() { ConsultaParametros(); }

void TFrConfigApl::BitBtn3Click() {
    // Tests the pointer itself instead of calling DmApl, so that the way back to the first page
    // works even without the module.
    if (dmarquivosapl) dmarquivosapl->LiberaGrade(DBGrid1);
    PageControl1->setActivePage(TabSheet1);
}

void TFrConfigApl::BitBtn1Click() {
    const QString data = MaskEdit1->text();
    // Nothing is stored until the date passes; on a bad one the window stays open with the focus
    // on the field.
    if (!DataReal(data)) {
        ui::ShowMessage(QStringLiteral("data inválida: '") + data +
                        QStringLiteral("'. Digite uma data existente no formato dd/mm/aaaa"));
        MaskEdit1->setFocus();
        return;
    }
    GravaDados();
    DmApl().GravaParametros(1, kDataInicio, data);
    // The global date follows only after both writes have returned. If one of them throws, the
    // running program keeps its previous date, and the window is neither marked as stored nor
    // closed.
    Geralbrevanton::DataInicioAPEmissao = data;
    // Stored: the close asks nothing.
    registros::MarcaPreenchido(TabSheet1);
    accept();
}

void TFrConfigApl::BitBtn2Click() {
    // Cancelled: what was typed is dropped unasked.
    registros::MarcaPreenchido(TabSheet1);
    reject();
}

void TFrConfigApl::FormKeyPress(QChar key) {
    // Unlike "&Cancela", this does not mark the page first, so changed data is still asked about.
    if (key == QChar(27)) reject();
}

void TFrConfigApl::keyPressEvent(QKeyEvent* event) {
    // Esc is taken here and does not reach QDialog, which would reject a second time. The other
    // keys keep the dialog's usual behaviour.
    if (event->key() == Qt::Key_Escape) {
        FormKeyPress(QChar(27));
        return;
    }
    QDialog::keyPressEvent(event);
}
