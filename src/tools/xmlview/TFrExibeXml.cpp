/*
 * Builds two full-window dialogs: one shows an XML document as text, with its classification and
 * its groups dumped into memos, the other is a lone memo with a way back. ExibeXml drives the
 * first: the shared module dmdbxml opens the file, supplies its text and loads the note, whose
 * groups write lines into string lists that then fill the memos. dmdbxml must exist before
 * ExibeXml runs, and FrRelXmls before the report button is used. The path kept in ArquivoXml is
 * what the view button works on later.
 */
#include "tools/xmlview/TFrExibeXml.h"

#include "common/PerguntaSeAbre.h"
#include "common/Rotinasgerais.h"
#include "common/RotuloCaminho.h"
#include "tools/xmlview/TFrRelXmls.h"
#include "tools/xmlview/TNfeMem.h"
#include "tools/xmlview/Tdmdbxml.h"
#include "ui/Dialogs.h"
#include "text/TextoNaJanela.h"
#include "ui/CaixaEditavel.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include <utility>

namespace quindaral {

// Both start null and own nothing; the code here never assigns them, so whoever makes the windows
// sets them.
TFrExibeXml* FrExibeXml = nullptr;
TFrExibeDados* FrExibeDados = nullptr;

namespace {

// Hands back the same pointer with its own type, so a widget can be made, named and stored in a
// typed member in one expression.
template <class W>
W* Nomeado(W* w, const char* nome) {
    w->setObjectName(QLatin1String(nome));
    return w;
}

// One flag rules wrapping and bars together: true keeps each line whole and always shows both
// bars, false wraps at the widget's width and shows none.
QPlainTextEdit* Memo(QWidget* pai, const char* nome, bool barras) {
    auto* m = Nomeado(new QPlainTextEdit(pai), nome);
    m->setLineWrapMode(barras ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    const Qt::ScrollBarPolicy p = barras ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    m->setHorizontalScrollBarPolicy(p);
    m->setVerticalScrollBarPolicy(p);
    return m;
}

// A memo's lines as the window adds them, one entry per line.
void PoeLinhas(QPlainTextEdit* memo, const QStringList& linhas) { memo->setPlainText(text::TextoParaJanela(linhas)); }

QFrame* PainelRebaixado(QWidget* pai, const char* nome) {
    auto* p = Nomeado(new QFrame(pai), nome);
    p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    p->setLineWidth(5);
    p->setFixedWidth(233);
    return p;
}

}  // namespace

TFrExibeXml::TFrExibeXml(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrExibeXml"));
    // Naming the flags one by one leaves the title bar with the system menu and the close button,
    // without minimise or maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowState(Qt::WindowMaximized);
    QFont fonte(QStringLiteral("MS Sans Serif"));
    fonte.setPixelSize(11);
    setFont(fonte);

    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);

    // The strip: the three buttons and the path under them.
    Panel1 = Nomeado(new QFrame(this), "Panel1");
    Panel1->setFixedHeight(49);
    auto* faixa = new QVBoxLayout(Panel1);
    faixa->setContentsMargins(8, 4, 8, 2);
    auto* botoes = new QHBoxLayout;
    BitBtn1 = Nomeado(new QPushButton(QStringLiteral("&Retornar"), Panel1), "BitBtn1");
    BitBtn1->setFixedSize(113, 25);
    Button1 = Nomeado(new QPushButton(QStringLiteral("Relatório DANFE Quindar"), Panel1), "Button1");
    Button1->setFixedSize(161, 25);
    BitBtn2 = Nomeado(new QPushButton(QStringLiteral("Ver XML"), Panel1), "BitBtn2");
    BitBtn2->setFixedSize(137, 25);
    for (QPushButton* b : {BitBtn1, Button1, BitBtn2}) {
        // A push button in a QDialog is auto-default unless told otherwise, and Enter would then
        // press one of these while the focus is elsewhere in the window.
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    botoes->addStretch();
    faixa->addLayout(botoes);
    faixa->addStretch();
    // The file's path: elided, whole in the tooltip, where the window is narrower.
    Label1 = Nomeado(new RotuloCaminho(Panel1), "Label1");
    QFont negrito = fonte;
    negrito.setBold(true);
    negrito.setPixelSize(13);
    Label1->setFont(negrito);
    faixa->addWidget(Label1);
    raiz->addWidget(Panel1);

    PageControl1 = Nomeado(new QTabWidget(this), "PageControl1");
    PageControl1->setDocumentMode(true);
    raiz->addWidget(PageControl1, 1);

    // Page 1: the file's text under its title.
    TabSheet1 = Nomeado(new QWidget, "TabSheet1");
    auto* p1 = new QVBoxLayout(TabSheet1);
    p1->setContentsMargins(0, 0, 0, 0);
    Panel2 = Nomeado(new QFrame(TabSheet1), "Panel2");
    Panel2->setFixedHeight(41);
    auto* p2 = new QHBoxLayout(Panel2);
    Label2 = Nomeado(new QLabel(QStringLiteral("TEXTO DO DOCUMENTO XML"), Panel2), "Label2");
    QFont titulo = fonte;
    titulo.setBold(true);
    Label2->setFont(titulo);
    p2->addWidget(Label2);
    p1->addWidget(Panel2);
    RichEdit1 = Nomeado(new QTextEdit(TabSheet1), "RichEdit1");
    // Pasted text comes in without its formatting, so the box holds plain characters only.
    RichEdit1->setAcceptRichText(false);
    RichEdit1->setLineWrapMode(QTextEdit::NoWrap);
    p1->addWidget(RichEdit1, 1);
    PageControl1->addTab(TabSheet1, QStringLiteral("TabSheet1"));

    // Page 2: the classification across the top, the group dumps below.
    TabSheet2 = Nomeado(new QWidget, "TabSheet2");
    auto* q = new QVBoxLayout(TabSheet2);
    q->setContentsMargins(0, 0, 0, 0);
    Memo1 = Memo(TabSheet2, "Memo1", false);
    Memo1->setFixedHeight(89);
    q->addWidget(Memo1);
    auto* lado = new QHBoxLayout;
    // The three dumps at their widths where the screen has room; on a
    // narrower one they share it in the same proportions (each scrolls).
    Memo2 = Memo(TabSheet2, "Memo2", true);
    Memo3 = Memo(TabSheet2, "Memo3", true);
    Memo4 = Memo(TabSheet2, "Memo4", true);
    // Each width serves three times: halved as the minimum (336 gives 168, 393 gives 196 by
    // integer division), whole as the maximum, and as the stretch factor that keeps the
    // proportions between the two.
    for (auto [m, largura] : {std::pair{Memo2, 336}, std::pair{Memo3, 393}, std::pair{Memo4, 393}}) {
        m->setMinimumWidth(largura / 2);
        m->setMaximumWidth(largura);
        lado->addWidget(m, largura);
    }
    lado->addStretch(1);
    q->addLayout(lado, 1);
    PageControl1->addTab(TabSheet2, QStringLiteral("TabSheet2"));

    // Page 3: the items' products, general ICMS and IPI.
    TabSheet3 = Nomeado(new QWidget, "TabSheet3");
    auto* r = new QVBoxLayout(TabSheet3);
    r->setContentsMargins(0, 0, 0, 0);
    PageControTab3 = Nomeado(new QTabWidget(TabSheet3), "PageControTab3");
    TabSheet3_1 = Nomeado(new QWidget, "TabSheet3_1");
    auto* s = new QHBoxLayout(TabSheet3_1);
    s->setContentsMargins(0, 0, 0, 0);
    Panel3 = PainelRebaixado(TabSheet3_1, "Panel3");
    Panel4 = PainelRebaixado(TabSheet3_1, "Panel4");
    Panel5 = PainelRebaixado(TabSheet3_1, "Panel5");
    Memo5 = Memo(Panel3, "Memo5", true);
    Memo7 = Memo(Panel4, "Memo7", true);
    Memo8 = Memo(Panel5, "Memo8", true);
    for (auto [painel, memo] : {std::pair{Panel3, Memo5}, std::pair{Panel4, Memo7}, std::pair{Panel5, Memo8}}) {
        auto* l = new QVBoxLayout(painel);
        // These margins add to the panel's own 5-pixel frame, so of the 233 pixels the memo gets
        // 233 - 10 - 10 = 213.
        l->setContentsMargins(5, 5, 5, 5);
        l->addWidget(memo);
        s->addWidget(painel);
    }
    s->addStretch();
    PageControTab3->addTab(TabSheet3_1, QStringLiteral("TabSheet3_1"));
    r->addWidget(PageControTab3);
    PageControl1->addTab(TabSheet3, QStringLiteral("   detalhes    "));

    connect(BitBtn1, &QPushButton::clicked, this, &TFrExibeXml::BitBtn1Click);
    connect(Button1, &QPushButton::clicked, this, &TFrExibeXml::Button1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TFrExibeXml::BitBtn2Click);
}

// Refills the whole window for one file and then shows it, returning only when the showing ends.
// The module calls are in a needed order: the document is opened before its lines are taken and
// before the note is loaded, and the note is read last.
void TFrExibeXml::ExibeXml(const QString& fileName) {
    setWindowTitle(Rotinasgerais::TextoVersao());
    ArquivoXml = fileName;
    Label1->setText(text::TextoParaJanela(fileName));
    dmdbxml->AbreXml(fileName);
    // An empty box gives a list with one empty entry, not an empty list, since split keeps empty
    // parts.
    QStringList texto = RichEdit1->toPlainText().split(QLatin1Char('\n'));
    dmdbxml->XmlParaLinhas(texto);
    // The document whole when the box holds it (a line of the XML is
    // often the whole file), else in part and read-only.
    ui::PoeTextoEditavel(RichEdit1, texto.join(QLatin1Char('\n')));
    dmdbxml->CarregaNfeMem();
    const TNfeMem& nota = dmdbxml->Nota();

    Memo1->clear();
    // A consumer note (model 65) has the NF-e's structure: it is named as what it is.
    const bool consumidor = nota.Ide.PegaValor(QStringLiteral("mod")).trimmed() == QLatin1String("65");
    // The model counts only once the document has passed as a normal note: a 65 in one that has
    // not still shows the "NÃO É" text.
    const QString classe = dmdbxml->EhNfeNormal()
                               ? (consumidor ? QStringLiteral("NFC-e normal") : QStringLiteral("NF-e normal"))
                               : QStringLiteral("NÃO É NF-e normal");
    PoeLinhas(Memo1, {classe,
                      QStringLiteral("version = ") + nota.DocXml.Version,
                      QStringLiteral("enconding = ") + nota.DocXml.Encoding, QString(),
                      QStringLiteral("xmlns = ") + nota.NfeProc.Xmlns,
                      QStringLiteral("versao = ") + nota.NfeProc.Versao});

    // Emptied before any group is dumped, so if a dump throws, the memos not yet filled do not go
    // on showing the previous document.
    for (QPlainTextEdit* m : {Memo2, Memo3, Memo4, Memo5, Memo7, Memo8}) m->clear();

    // One list passes through the groups in turn, so the order of the calls is the order on
    // screen, and the empty entries are the blank lines between groups. The next two lists work
    // the same way.
    QStringList l2{QString(), nota.InfNfe.Atributo1, nota.InfNfe.Atributo2, QString()};
    nota.Ide.ExibeDados(l2);
    l2.append(QString());
    nota.Emit.ExibeDados(l2);
    l2.append(QString());
    nota.Dest.ExibeDados(l2);
    l2.append(QString());
    PoeLinhas(Memo2, l2);

    QStringList l3;
    nota.TotIcms.ExibeDados(l3);
    l3.append(QString());
    nota.Transp.ExibeDados(l3);
    l3.append(QString());
    nota.TranspVol.ExibeDados(l3);
    l3.append(QString());
    PoeLinhas(Memo3, l3);

    QStringList l4;
    nota.InfProt.ExibeDados(l4);
    l4.append(QString());
    nota.Faturas.ExibeDados(l4);
    l4.append(QString());
    nota.Duplicatas.ExibeDados(l4);
    l4.append(QString());
    nota.ExibeNaoPrevistos(l4);
    PoeLinhas(Memo4, l4);

    // Products, ICMS and IPI go to separate lists because they stand side by side, each in a memo
    // that scrolls on its own.
    QStringList l5, l7, l8;
    nota.Itens.ExibeProdutos(l5);
    nota.Itens.ExibeIcmsGeral(l7);
    nota.Itens.ExibeIpi(l8);
    PoeLinhas(Memo5, l5);
    PoeLinhas(Memo7, l7);
    PoeLinhas(Memo8, l8);

    // Index 1 is the second page, the classification and dumps; each opening starts there,
    // whatever tab was left in front the time before.
    PageControl1->setCurrentIndex(1);
    // When set, MostraModal takes the place of exec and has to show the window itself; the memos
    // are already filled by then.
    if (MostraModal)
        MostraModal();
    else
        exec();
}

// Ends the modal loop started by exec, which lets ExibeXml return to its caller.
void TFrExibeXml::BitBtn1Click() { done(QDialog::Rejected); }

// Passes nothing on: neither the path nor the note goes to the report from here.
void TFrExibeXml::Button1Click() { FrRelXmls->PreencheRelatorio(); }

// Works on the path the last ExibeXml stored, not on the text in the box, so edits made there play
// no part in what is opened.
void TFrExibeXml::BitBtn2Click() {
    // Asked only where a program can open the file; elsewhere the user
    // learns where it lies.
    if (!Rotinasgerais::HaProgramaParaAbrir()) {
        ui::ShowMessage(Rotinasgerais::TextoSemProgramaParaAbrir(ArquivoXml));
        return;
    }
    if (Rotinasgerais::Pergunta(QStringLiteral("quer ver o arquivo \n") + ArquivoXml)) Rotinasgerais::AbreArquivo(ArquivoXml);
}

// Esc goes through close, and the return keeps QDialog from handling the same key a second time
// with its own reject. Other keys keep the dialog's usual behaviour.
void TFrExibeXml::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(e);
}

// Builds the window with its memo empty; the text has to be put into Memo1 before it is shown.
TFrExibeDados::TFrExibeDados(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrExibeDados"));
    setWindowState(Qt::WindowMaximized);
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    Memo1 = Memo(this, "Memo1", true);
    Memo1->setFixedWidth(489);
    l->addWidget(Memo1);
    // The way back, as Esc is.
    auto* retornar = new QPushButton(QStringLiteral("&Retornar"), this);
    retornar->setObjectName(QStringLiteral("BitBtnRetornar"));
    retornar->setAutoDefault(false);
    l->addWidget(retornar, 0, Qt::AlignTop);
    // The button and Esc both end in close, so anything added to the closing of this window covers
    // the two.
    connect(retornar, &QPushButton::clicked, this, &QWidget::close);
    l->addStretch();
}

void TFrExibeDados::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(e);
}

}  // namespace quindaral
