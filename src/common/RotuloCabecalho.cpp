#include "common/RotuloCabecalho.h"
#include "common/RotuloCaminho.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace {

// The least width, in average characters.
constexpr int kLarguraMinima = 8;

}  // namespace

RotuloCabecalho::RotuloCabecalho(QWidget* pai) : RotuloCabecalho(QString(), pai) {}

RotuloCabecalho::RotuloCabecalho(const QString& texto, QWidget* pai) : QLabel(texto, pai) {
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

QString RotuloCabecalho::TextoVisivel() const {
    // A heading set to wrap shows whole, on as many lines as it needs.
    if (wordWrap()) return text();
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

QSize RotuloCabecalho::minimumSizeHint() const {
    const QSize s = QLabel::minimumSizeHint();
    if (wordWrap()) return s;
    return QSize(std::min(s.width(), fontMetrics().averageCharWidth() * kLarguraMinima), s.height());
}

bool RotuloCabecalho::event(QEvent* evento) {
    // The whole text, when it does not show whole.
    if (evento->type() == QEvent::ToolTip && DicaDoTextoInteiro(*this, evento, TextoVisivel())) return true;
    return QLabel::event(evento);
}

void RotuloCabecalho::paintEvent(QPaintEvent* evento) {
    if (wordWrap()) {
        QLabel::paintEvent(evento);
        return;
    }
    QPainter p(this);
    drawFrame(&p);
    style()->drawItemText(&p, contentsRect(), QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), TextoVisivel(), foregroundRole());
}
