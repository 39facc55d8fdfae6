#include "common/TamanhoJanelas.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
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

}  // namespace

QObject* GaranteTamanhoJanelas(QApplication& app) {
    auto* filtro = new TamanhoMinimo(&app);
    app.installEventFilter(filtro);
    return filtro;
}
