#include "common/TFrMensOutros.h"

#include "common/Rotinasgerais.h"
#include "common/TVarDb.h"
#include "text/TextoNaJanela.h"
#include "ui/PageControl.h"

#include <QFrame>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextCursor>
#include <QVBoxLayout>

TFrMensEcf* FrMensEcf = nullptr;
TFrXmlExibeErro2* FrXmlExibeErro2 = nullptr;
TFrMensMontaSql* FrMensMontaSql = nullptr;
TFrLibMensagem* FrLibMensagem = nullptr;

namespace {

// The message and the list as numbered lines from primeiro; column 1 at
// 1000 pixels when largura says so.
void PreencheMensagem(TFrMensBrevanton2& w, const QString& mensagem, const QStringList& lista, int primeiro,
                      bool largura) {
    w.PoeMensagem(mensagem);
    w.PreencheLinhas(lista, primeiro);
    if (largura) w.StringGrid1->setColumnWidth(1, 1000);
    w.PageControl1->setActivePage(w.TabSheet2);
}

}  // namespace

// ------------------------------------------------------------- TFrMensEcf

TFrMensEcf::TFrMensEcf(QWidget* parent) : TFrMensBrevanton2(parent) {
    setObjectName(QStringLiteral("FrMensEcf"));
    // Nothing to save: "Fecha&r" alone is the way out.
    Button1->setVisible(false);
    PageControl1->setTabsVisible(true);
    Memo2->setPlainText(QStringLiteral("Memo2"));
}

void TFrMensEcf::Prepara(const QString& mensagem, const QStringList& lista) {
    setWindowTitle(Rotinasgerais::TextoVersao());
    PreencheMensagem(*this, mensagem, lista, 0, false);
}

void TFrMensEcf::Execute(const QString& mensagem, const QStringList& lista) {
    Prepara(mensagem, lista);
    exec();
}

void TFrMensEcf::keyPressEvent(QKeyEvent* event) {
    // No key preview: Esc reaches the window only when no control took it,
    // and closes it only while nothing has the focus.
    if (event->key() == Qt::Key_Escape) {
        if (!focusWidget()) reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

// ------------------------------------------------------- TFrXmlExibeErro2

TFrXmlExibeErro2::TFrXmlExibeErro2(QWidget* parent) : TFrMensBrevanton2(parent) {
    setObjectName(QStringLiteral("FrXmlExibeErro2"));
    // Nothing to save: "Fecha&r" alone is the way out.
    Button1->setVisible(false);
}

void TFrXmlExibeErro2::Prepara(const QString& mensagem, const QStringList& lista) {
    PreencheMensagem(*this, mensagem, lista, 1, true);
    setWindowTitle(Rotinasgerais::TextoVersao());
}

void TFrXmlExibeErro2::MostraErroLista(const QString& mensagem, const QStringList& lista) {
    Prepara(mensagem, lista);
    exec();
}

// -------------------------------------------------------- TFrMensMontaSql

TFrMensMontaSql::TFrMensMontaSql(QWidget* parent) : TFrMensBrevanton2(parent) {
    setObjectName(QStringLiteral("FrMensMontaSql"));
}

void TFrMensMontaSql::Prepara(const QString& mensagem, const QStringList& lista) {
    PreencheMensagem(*this, mensagem, lista, 1, true);
    setWindowTitle(text::TextoParaJanela(VarDbMontaSql.Titulo()));
}

void TFrMensMontaSql::Execute(const QString& mensagem, const QStringList& lista) {
    Prepara(mensagem, lista);
    exec();
}

// ---------------------------------------------------- TFrExbeMensSintegra

TFrExbeMensSintegra::TFrExbeMensSintegra(QWidget* parent) : TFrMensBrevanton2(parent) {
    setObjectName(QStringLiteral("FrExbeMensSintegra"));
    // Nothing to save: "Fecha&r" alone is the way out.
    Button1->setVisible(false);
    Panel1->setVisible(false);
    for (QPlainTextEdit* m : {Memo1, Memo2}) {
        m->setReadOnly(true);
        m->setTabChangesFocus(true);
        m->setFocusPolicy(Qt::ClickFocus);
        m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
    Memo2->setLineWrapMode(QPlainTextEdit::NoWrap);
}

void TFrExbeMensSintegra::Prepara(const QString& mensagem, const QStringList& lista) {
    setWindowTitle(Rotinasgerais::TextoVersao());
    Memo1->clear();
    Memo2->clear();
    Memo1->appendPlainText(text::TextoParaJanela(mensagem));
    // The statement's lines cut before they are joined: a list of a million
    // is never laid out whole.
    if (!lista.isEmpty()) Memo2->appendPlainText(text::TextoParaJanela(lista));
    for (QPlainTextEdit* m : {Memo1, Memo2}) m->moveCursor(QTextCursor::Start);
    PageControl1->setActivePage(TabSheet1);
}

void TFrExbeMensSintegra::Execute(const QString& mensagem, const QStringList& lista) {
    Prepara(mensagem, lista);
    exec();
}

TFrExbeMensSintegra* FrExbeMensSintegra() {
    static TFrExbeMensSintegra* janela = new TFrExbeMensSintegra();
    return janela;
}

// --------------------------------------------------------- TFrLibMensagem

TFrLibMensagem::TFrLibMensagem(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrLibMensagem"));
    setWindowTitle(QStringLiteral("Brevanton2 - mensagem"));
    resize(870, 500);
    // The way back, as the other windows have it.
    auto* l = new QVBoxLayout(this);
    l->addStretch(1);
    auto* retornar = new QPushButton(QStringLiteral("&Retornar"), this);
    retornar->setObjectName(QStringLiteral("BitBtnRetornar"));
    retornar->setAutoDefault(false);
    l->addWidget(retornar, 0, Qt::AlignLeft);
    connect(retornar, &QPushButton::clicked, this, &QDialog::reject);
}
