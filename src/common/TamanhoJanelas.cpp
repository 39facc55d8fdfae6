#include "common/TamanhoJanelas.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

namespace {

// Marks a window whose content the filter has put in a scroll area.
constexpr const char* kRolavel = "brevanton_conteudo_rolavel";

// The window's content, put once in a scroll area over the whole window:
// the window's own layout (and the widgets in it) or a main window's
// central widget. A window laid out by hand, with no layout, stays as it is.
void PoeEmAreaRolavel(QWidget* janela);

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
        const QScreen* tela = janela->screen();
        if (!tela) {
            const QSize alvo = janela->size().expandedTo(janela->sizeHint());
            if (alvo != janela->size()) janela->resize(alvo);
            return false;
        }
        const QRect disponivel = tela->availableGeometry();
        // The title bar and borders, once the window system has told them.
        const QSize moldura = (janela->frameGeometry().size() - janela->size()).expandedTo(QSize(0, 0));
        const QSize cabe = disponivel.size() - moldura;
        // A window whose layout cannot shrink to the screen scrolls instead.
        const QSize minimo = janela->minimumSizeHint().expandedTo(janela->minimumSize());
        if ((minimo.width() > cabe.width() || minimo.height() > cabe.height()) &&
            !janela->property(kRolavel).toBool())
            PoeEmAreaRolavel(janela);
        // A least size set on the window itself is bounded by the screen
        // too (the content that needs more scrolls, as above).
        if (janela->minimumWidth() > cabe.width() || janela->minimumHeight() > cabe.height())
            janela->setMinimumSize(janela->minimumSize().boundedTo(cabe));
        const QSize alvo = janela->size().expandedTo(janela->sizeHint()).boundedTo(cabe);
        if (alvo != janela->size()) janela->resize(alvo);
        // ... and lies whole on the screen.
        if (!(janela->windowState() & Qt::WindowMaximized)) {
            const QRect quadro(janela->pos(), janela->size() + moldura);
            QPoint canto = quadro.topLeft();
            canto.setX(std::max(disponivel.left(), std::min(canto.x(), disponivel.right() + 1 - quadro.width())));
            canto.setY(std::max(disponivel.top(), std::min(canto.y(), disponivel.bottom() + 1 - quadro.height())));
            if (canto != quadro.topLeft()) janela->move(canto);
        }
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

namespace {

void PoeEmAreaRolavel(QWidget* janela) {
    if (auto* principal = qobject_cast<QMainWindow*>(janela)) {
        QWidget* central = principal->takeCentralWidget();
        if (!central) return;
        principal->setCentralWidget(AreaRolavel(central, principal));
    } else if (QLayout* layout = janela->layout()) {
        // The content takes the layout over, with the widgets in it.
        auto* conteudo = new QWidget;
        conteudo->setLayout(layout);
        auto* raiz = new QVBoxLayout(janela);
        raiz->setContentsMargins(0, 0, 0, 0);
        raiz->addWidget(AreaRolavel(conteudo, janela));
    } else {
        return;
    }
    janela->setProperty(kRolavel, true);
    // The window's least size is the scroll area's from now on, not the content's.
    janela->layout()->activate();
}

}  // namespace

QObject* GaranteTamanhoJanelas(QApplication& app) {
    auto* filtro = new TamanhoMinimo(&app);
    app.installEventFilter(filtro);
    return filtro;
}
