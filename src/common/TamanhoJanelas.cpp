#include "common/TamanhoJanelas.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>

namespace {

class TamanhoMinimo : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() != QEvent::Show) return false;
        auto* janela = qobject_cast<QWidget*>(objeto);
        if (!janela || !janela->isWindow()) return false;
        const Qt::WindowType tipo = janela->windowType();
        if (tipo == Qt::Popup || tipo == Qt::ToolTip || tipo == Qt::SplashScreen) return false;
        if (janela->windowState() & Qt::WindowFullScreen) return false;
        QSize alvo = janela->size().expandedTo(janela->sizeHint());
        if (const QScreen* tela = janela->screen()) alvo = alvo.boundedTo(tela->availableGeometry().size());
        if (alvo != janela->size() && (alvo.width() > janela->width() || alvo.height() > janela->height()))
            janela->resize(alvo);
        return false;
    }
};

class AreaDoConteudo : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override {
        // QScrollArea caps its hint at a few dozen lines; the content's own
        // hint, and room for a scroll bar, is what the window should get.
        const QWidget* w = widget();
        if (!w) return QScrollArea::sizeHint();
        const int barra = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        return w->sizeHint().expandedTo(w->minimumSizeHint()) + QSize(barra, barra);
    }
};

}  // namespace

QScrollArea* AreaRolavel(QWidget* conteudo, QWidget* pai) {
    auto* area = new AreaDoConteudo(pai);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidget(conteudo);
    return area;
}

QObject* GaranteTamanhoJanelas(QApplication& app) {
    auto* filtro = new TamanhoMinimo(&app);
    app.installEventFilter(filtro);
    return filtro;
}
