/*
 * Shapes the error window over its TFrMensBrevanton2 base: the constructor adjusts the inherited
 * boxes and splitter and picks the two-file saving, Prepara hands the text and lines to the base,
 * and Execute shows the result modally.
 */
#include "tools/structure/shell/TFrMensPranchelo.h"

#include "common/Rotinasgerais.h"
#include "ui/PageControl.h"

#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>

namespace pranchelo {

TFrMensPranchelo* FrMensPranchelo = nullptr;

QString LinhaSeparadaPorVirgulas(const QStringList& celulas) {
    return TFrMensBrevanton2::LinhaSeparadaPorVirgulas(celulas);
}

TFrMensPranchelo::TFrMensPranchelo(QWidget* parent) : TFrMensBrevanton2(parent) {
    setObjectName(QStringLiteral("FrMensPranchelo"));
    resize(924, 573);
    Splitter1->setHandleWidth(5);
    Memo2->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The message box 121 pixels high; the splitter resizes it.
    Splitter1->setSizes({121, 573 - 41 - 121 - 5});
    // "Salvar" writes two files beside the name chosen.
    DefineFormaSalvar(FormaSalvar::DoisArquivos);
}

void TFrMensPranchelo::Prepara(const QString& texto, const QStringList& lista) {
    PreparaExecute(texto, lista);
    setWindowTitle(Rotinasgerais::TextoVersao());
}

void TFrMensPranchelo::Execute(const QString& texto, const QStringList& lista) {
    Prepara(texto, lista);
    exec();
}

}  // namespace pranchelo
