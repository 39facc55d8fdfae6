/*
 * Titles and sizes the program's message window and hands both Execute forms to the inherited
 * dialog.
 */
#include "tools/danfe/app/MensLumarquete.h"

namespace lumarquete {

TFrMensLumarquete* FrMensLumarquete = nullptr;

TFrMensLumarquete::TFrMensLumarquete(QWidget* parent) : TFrMensBrevanton2(parent) {
    setObjectName(QStringLiteral("FrMensLumarquete"));
    setWindowTitle(QStringLiteral("Lumarquete - mensagem"));
    resize(621, 364);
    QFont fonte(QStringLiteral("Tahoma"));
    fonte.setPixelSize(11);
    setFont(fonte);
}

void TFrMensLumarquete::Execute() { exec(); }

// The base class is named because a plain Execute(tit, texto) would call itself without end.
void TFrMensLumarquete::Execute(const QString& tit, const QStringList& texto) { TFrMensBrevanton2::Execute(tit, texto); }

}  // namespace lumarquete
