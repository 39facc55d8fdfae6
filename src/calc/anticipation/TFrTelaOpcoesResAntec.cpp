/*
 * Runs the options window for the anticipation summaries and turns its check boxes into option
 * records. The constructor builds three similar pages through one helper, each with its own boxes
 * and button pair. An entry method brings its page up modally, waits for a button and, only on
 * acceptance, copies that page's ticks into the result. The window is hidden rather than destroyed
 * between calls, so ticks left by one call are still there at the next, even after a cancel.
 */
#include "calc/anticipation/TFrTelaOpcoesResAntec.h"

#include "common/Rotinasgerais.h"
#include "ui/PageControl.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFrTelaOpcoesResAntec* FrTelaOpcoesResAntec = nullptr;

namespace {

// The captions are plain char literals holding accented letters, so they must be decoded as UTF-8
// or the accents would come out wrong.
QString S(const char* t) { return QString::fromUtf8(t); }

// The boxes of the total and partial pages: box n sets the option of the
// same place in this order.
constexpr const char* kLegendasTotal[8] = {"Abate Pagamentos",
                                           "Abate Autos de Infração Not.Fiscais Lavrados",
                                           "Compensa Saldo Negativo Anterior",
                                           "Abate Saldo Outros Abatimentos",
                                           "Zera Saldos Negativos",
                                           "Zera Saldo Negativo Final",
                                           "Suprime Título COMPENSA no Relatório",
                                           "Adota Compensações"};
constexpr const char* kLegendasParcial[8] = {"Abate Pagamentos",
                                             "Abate Autos de Infração Not.Fiscais Lavrados",
                                             "Compensa Saldo Negativo Anterior",
                                             "Abate Outros Abatimentos",
                                             "Zera Saldos Negativos",
                                             "Zera Saldo Negativo Final",
                                             "Suprime Título COMPENSA no Relatório",
                                             "Adota Compensações"};
// On the list page boxes 3 and 4 change places.
constexpr const char* kLegendasLista[8] = {"Abate Pagamentos",
                                           "Abate Autos de Infração Not.Fiscais Lavrados",
                                           "Abate Outros Abatimentos",
                                           "Compensa Saldo Negativo Anterior",
                                           "Zera Saldos Negativos",
                                           "Zera Saldo Negativo Final",
                                           "Suprime Título COMPENSA no Relatório",
                                           "Adota Compensações"};

// The option fields take a tick as the number 1 and an empty box as 0.
int Marcada(const QCheckBox* c) { return c->isChecked() ? 1 : 0; }

}  // namespace

TFrTelaOpcoesResAntec::TFrTelaOpcoesResAntec(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrTelaOpcoesResAntec"));
    setWindowTitle(S("OPÇÕES RELATÓRIO RESUMO ANTECIPAÇÃO"));
    auto* layout = new QVBoxLayout(this);
    // Must exist before the first MontaPagina call, because that method adds its page to
    // PageControl1.
    PageControl1 = new ui::PageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(PageControl1);
    TabSheet1 = MontaPagina("TabSheet1", "OPÇÕES ANTECIPAÇÃO  TOTAL", "CheckBoxT", kLegendasTotal);
    TabSheet2 = MontaPagina("TabSheet2", "OPÇÕES ANTECIPAÇÃO PARCIAL", "CheckBoxP", kLegendasParcial);
    TabSheet3 = MontaPagina("TabSheet3", "OPÇÕES ANTECIPAÇÃO - retorna lista", "CheckBoxL", kLegendasLista);
    Rotinasgerais::EscondeAbas(PageControl1);
}

// Builds one page and returns pointers to its widgets. The Pagina owns nothing: the widgets belong
// to the Qt parent tree and live as long as the window. The legends parameter is a reference to an
// array of exactly eight, so a table of another size does not compile. Object names join the
// prefix and a number counted from 1, so caixas[0] of the total page is "CheckBoxT1".
TFrTelaOpcoesResAntec::Pagina TFrTelaOpcoesResAntec::MontaPagina(const char* nome, const char* titulo,
                                                                  const char* prefixo,
                                                                  const char* const (&legendas)[8]) {
    Pagina p;
    p.aba = new QWidget;
    p.aba->setObjectName(QLatin1String(nome));
    auto* v = new QVBoxLayout(p.aba);
    p.titulo = new QLabel(S(titulo), p.aba);
    v->addWidget(p.titulo);
    auto* grupo = new QGroupBox(S(" Opções Do Relatório Resumo Antecipação "), p.aba);
    auto* g = new QVBoxLayout(grupo);
    for (int i = 0; i < 8; ++i) {
        p.caixas[size_t(i)] = new QCheckBox(S(legendas[i]), grupo);
        p.caixas[size_t(i)]->setObjectName(QLatin1String(prefixo) + QString::number(i + 1));
        p.caixas[size_t(i)]->setChecked(true);
        g->addWidget(p.caixas[size_t(i)]);
    }
    v->addWidget(grupo);
    auto* botoes = new QHBoxLayout;
    p.confirma = new QPushButton(S("&Confirma"), p.aba);
    p.confirma->setObjectName(QLatin1String(nome) + QStringLiteral("Confirma"));
    p.cancela = new QPushButton(S("&Cancela"), p.aba);
    p.cancela->setObjectName(QLatin1String(nome) + QStringLiteral("Cancela"));
    botoes->addWidget(p.confirma);
    botoes->addWidget(p.cancela);
    v->addLayout(botoes);
    // done() ends the exec() running in Mostra and becomes its return value. It hides the window
    // without deleting it.
    connect(p.confirma, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    connect(p.cancela, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    PageControl1->addPage(p.aba, QLatin1String(nome));
    return p;
}

// Blocks until the window is closed. Leaving with Escape counts as rejection, so it gives false
// just as "&Cancela" does. The title set in the constructor is replaced here at each showing.
bool TFrTelaOpcoesResAntec::Mostra(const Pagina& p) {
    setWindowTitle(Rotinasgerais::TextoVersao());
    PageControl1->setActivePage(p.aba);
    return exec() == QDialog::Accepted;
}

// Reads boxes by position, in the order of the total and partial legends. The list page has boxes
// 3 and 4 exchanged, so it must not be read through here. Confirmado is set without a test because
// both callers come here only after Mostra returned true.
TBaseOpcRelAnt TFrTelaOpcoesResAntec::LeOpcoes(const Pagina& p) {
    TBaseOpcRelAnt r;
    r.Confirmado = true;
    r.CompensaPagtos = Marcada(p.caixas[0]);
    r.CompensaAiNfDe = Marcada(p.caixas[1]);
    r.CompensaSdoNegativo = Marcada(p.caixas[2]);
    r.CompensaOutrasReduc = Marcada(p.caixas[3]);
    r.ZeraSaldosNegativos = Marcada(p.caixas[4]);
    r.ZeraArecolherNegativo = Marcada(p.caixas[5]);
    r.SuprimeTituloCompensa = Marcada(p.caixas[6]);
    r.compensacao = Marcada(p.caixas[7]);
    return r;
}

// The cast assigns only the base part of r, leaving members that TOpcRelAntTotal adds as its
// construction left them. After a cancel r goes back as constructed. The return type is the base,
// so the caller receives just that part.
TBaseOpcRelAnt TFrTelaOpcoesResAntec::OpcoesAntecTotal() {
    TOpcRelAntTotal r;
    if (Mostra(TabSheet1)) static_cast<TBaseOpcRelAnt&>(r) = LeOpcoes(TabSheet1);
    return r;
}

TBaseOpcRelAnt TFrTelaOpcoesResAntec::OpcoesAntecParcial() {
    TOpcRelAntParcial r;
    if (Mostra(TabSheet2)) static_cast<TBaseOpcRelAnt&>(r) = LeOpcoes(TabSheet2);
    return r;
}

TListaResAntTotal TFrTelaOpcoesResAntec::OpcoesAntecLista() {
    TListaResAntTotal l;
    if (!Mostra(TabSheet3)) return l;
    const auto& c = TabSheet3.caixas;
    l.CompensaPagtos = Marcada(c[0]);
    l.CompensaAiNfDe = Marcada(c[1]);
    // Index 2 is the other reductions and index 3 the negative balance, the reverse of LeOpcoes,
    // following the legends of this page.
    l.CompensaOutrasReduc = Marcada(c[2]);
    l.CompensaSdoNegativo = Marcada(c[3]);
    l.ZeraSaldosNegativos = Marcada(c[4]);
    l.ZeraArecolherNegativo = Marcada(c[5]);
    // The field is a char holding the number 0 or 1, not the digits '0' and '1'.
    l.SuprimeTituloCompensa = char(Marcada(c[6]));
    l.TituloCompensa = Marcada(c[7]);
    // Reached only after confirmation; the early return above hands back the list without touching
    // Ok.
    l.Ok = true;
    return l;
}
