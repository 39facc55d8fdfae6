/*
 * Keeps the whole path in the label and shortens it only when painting or answering a tooltip,
 * both through TextoVisivel, so the tooltip appears just when the painted text is cut.
 */
#include "common/RotuloCaminho.h"

#include <QEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

#include <algorithm>

namespace {

// The width a path asks for at most, in average characters.
constexpr int kLarguraPedida = 40;
// The least width, in average characters.
constexpr int kLarguraMinima = 8;

}  // namespace

RotuloCaminho::RotuloCaminho(QWidget* pai) : QLabel(pai) {
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

QString RotuloCaminho::TextoVisivel() const {
    return fontMetrics().elidedText(text(), Qt::ElideMiddle, contentsRect().width());
}

QSize RotuloCaminho::sizeHint() const {
    const QSize s = QLabel::sizeHint();
    // At an average character width of 7 the cap is 280 pixels: a path 900 wide asks for 280, one
    // 120 wide keeps 120.
    return QSize(std::min(s.width(), fontMetrics().averageCharWidth() * kLarguraPedida), s.height());
}

QSize RotuloCaminho::minimumSizeHint() const {
    const QSize s = QLabel::minimumSizeHint();
    return QSize(std::min(s.width(), fontMetrics().averageCharWidth() * kLarguraMinima), s.height());
}

bool DicaDoTextoInteiro(QLabel& rotulo, QEvent* evento, const QString& visivel) {
    // False hands the event back to the caller, whose QLabel::event then shows the label's own
    // tooltip.
    if (evento->type() != QEvent::ToolTip || !rotulo.toolTip().isEmpty()) return false;
    auto* ajuda = static_cast<QHelpEvent*>(evento);
    if (visivel != rotulo.text()) QToolTip::showText(ajuda->globalPos(), rotulo.text(), &rotulo);
    else QToolTip::hideText();
    return true;
}

bool RotuloCaminho::event(QEvent* evento) {
    // The whole path, when it does not show whole.
    if (evento->type() == QEvent::ToolTip && DicaDoTextoInteiro(*this, evento, TextoVisivel())) return true;
    return QLabel::event(evento);
}

void RotuloCaminho::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // QLabel::paintEvent, which would draw the uncut text, is not called, so the frame has to be
    // drawn here.
    drawFrame(&p);
    style()->drawItemText(&p, contentsRect(), QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), TextoVisivel(), foregroundRole());
}
