#include "tools/xmlcontrol/TFrMensMiraduto.h"

#include "common/Rotinasgerais.h"
#include "text/Cp1252.h"
#include "text/TextoNaJanela.h"
#include "tools/xmlcontrol/Geralmiraduto.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/EscritorArquivo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextCursor>

namespace miraduto {

TFrMensMiraduto* FrMensMiraduto = nullptr;
TFrExibeErro* FrExibeErro = nullptr;

namespace {

// The message above; the lines numbered from 1 in a grid of one row at
// least, the second column 1000 pixels wide; the lines' page showing.
void Preenche(TFrMensBrevanton2& w, const QString& texto, const QStringList& linhas) {
    // Shown from its first line, whatever the last one's length, and kept
    // whole for "Salvar".
    w.PoeMensagem(texto);
    w.PreencheLinhas(linhas, 1);
    w.StringGrid1->setColumnWidth(1, 1000);
    w.PageControl1->setActivePage(w.TabSheet2);
}

void CorpoComum(TFrMensBrevanton2& w) {
    w.Memo1->setFixedHeight(121);
    // The message's lines wrap at the window's width: a long one never
    // scrolls the start of the others out of sight.
    w.Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    w.Memo2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    w.Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    w.Memo2->setLineWrapMode(QPlainTextEdit::NoWrap);
}

}  // namespace

QString LinhaSeparadaPorVirgulas(const QStringList& celulas) {
    return TFrMensBrevanton2::LinhaSeparadaPorVirgulas(celulas);
}

// ------------------------------------------------------------ TFrMensMiraduto

TFrMensMiraduto::TFrMensMiraduto(QWidget* parent) : TFrMensBrevanton2(parent) {
    setObjectName(QStringLiteral("FrMensMiraduto"));
    CorpoComum(*this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    // "Salvar" writes the tool's two files beside the name chosen.
    DefineFormaSalvar(FormaSalvar::DoisArquivos);
}

void TFrMensMiraduto::Prepara(const QString& texto, const QStringList& linhas) {
    Preenche(*this, texto, linhas);
    setWindowTitle(text::TextoParaJanela(PegaTituloJanela()));
}

void TFrMensMiraduto::MostraJanela() {
    setWindowTitle(text::TextoParaJanela(PegaTituloJanela()));
    exec();
}

void TFrMensMiraduto::Execute(const QString& texto, const QStringList& linhas) {
    Prepara(texto, linhas);
    MostraJanela();
}

// --------------------------------------------------------------- TFrExibeErro

TFrExibeErro::TFrExibeErro(QWidget* parent) : TFrMensBrevanton2(parent) {
    setObjectName(QStringLiteral("FrExibeErro"));
    CorpoComum(*this);
    // Nothing to save: "Fecha&r" alone is the way out.
    Button1->setVisible(false);
    Panel1->setVisible(false);
}

void TFrExibeErro::Prepara(const QString& texto, const QStringList& linhas) {
    Preenche(*this, texto, linhas);
    setWindowTitle(Rotinasgerais::TextoVersao());
}

void TFrExibeErro::MostraJanela() {
    setWindowTitle(Rotinasgerais::TextoVersao());
    exec();
}

void TFrExibeErro::MostraErroLista(const QString& texto, const QStringList& linhas) {
    Prepara(texto, linhas);
    MostraJanela();
}

}  // namespace miraduto
