#include "common/TamanhoJanelas.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWindowStateChangeEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

// Marks a window whose content the filter has put in a scroll area.
constexpr const char* kRolavel = "brevanton_conteudo_rolavel";
// The frame the window was last bounded with: a frame told later (a window
// manager's title bar, once the window is mapped) bounds it again.
constexpr const char* kMolduraVista = "brevanton_moldura_vista";
// Marks a window whose content waits to be put in a scroll area.
constexpr const char* kLimitadaAEspera = "brevanton_limitada_a_espera";
// Marks a window the window system has put on the screen since it was last
// shown: a maximized one has had its size from the window system by then.
constexpr const char* kNaTela = "brevanton_na_tela";
// Marks a window the window system took out of the maximized state and has
// not told a geometry since: until it does, the size the window still has
// is the maximized one, not the size it is restored to.
constexpr const char* kRestaurando = "brevanton_restaurando";

xcb_atom_t AtomoX(xcb_connection_t* c, const char* nome) {
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, static_cast<uint16_t>(std::strlen(nome)), nome), nullptr);
    const xcb_atom_t a = r ? r->atom : XCB_ATOM_NONE;
    std::free(r);
    return a;
}

// Whether the window manager of an X screen holds the window maximized, as
// it says in the window's _NET_WM_STATE; nothing where the program does not
// run on X or no window manager runs there (Qt writes that state on the
// window itself before it maps it, so without a manager it says only what
// the program asked).
std::optional<bool> MaximizadaPeloGerenciador(const QWidget* janela) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return std::nullopt;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c || !janela->windowHandle()) return std::nullopt;
    const xcb_window_t raiz = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t verificacao = AtomoX(c, "_NET_SUPPORTING_WM_CHECK");
    xcb_get_property_reply_t* r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, raiz, verificacao, XCB_ATOM_WINDOW, 0, 1), nullptr);
    const bool gerenciador = r && r->type == XCB_ATOM_WINDOW && xcb_get_property_value_length(r) > 0;
    std::free(r);
    if (!gerenciador) return std::nullopt;
    const xcb_atom_t estado = AtomoX(c, "_NET_WM_STATE");
    const xcb_atom_t vertical = AtomoX(c, "_NET_WM_STATE_MAXIMIZED_VERT");
    const xcb_atom_t horizontal = AtomoX(c, "_NET_WM_STATE_MAXIMIZED_HORZ");
    r = xcb_get_property_reply(
        c, xcb_get_property(c, 0, static_cast<xcb_window_t>(janela->winId()), estado, XCB_ATOM_ATOM, 0, 64), nullptr);
    bool v = false;
    bool h = false;
    if (r && r->type == XCB_ATOM_ATOM) {
        const auto* atomos = static_cast<const xcb_atom_t*>(xcb_get_property_value(r));
        for (int i = 0; i < xcb_get_property_value_length(r) / int(sizeof(xcb_atom_t)); ++i) {
            v = v || atomos[i] == vertical;
            h = h || atomos[i] == horizontal;
        }
    }
    std::free(r);
    return v && h;
}

// Whether the window system holds the window maximized: what the window
// manager says where one says it, otherwise whether the window itself (not
// its frame, which the window system may not have told yet) covers the
// screen's available area.
bool MaximizadaPeloSistema(const QWidget* janela, const QRect& disponivel) {
    if (const std::optional<bool> diz = MaximizadaPeloGerenciador(janela)) return *diz;
    return janela->geometry() == disponivel;
}

// The window's content, put once in a scroll area over the whole window:
// the window's own layout (and the widgets in it) or a main window's
// central widget. A window laid out by hand, with no layout, stays as it is.
void PoeEmAreaRolavel(QWidget* janela);

QVariant Marca(const QMargins& m) { return QRect(m.left(), m.top(), m.right(), m.bottom()); }

bool Ajustavel(const QWidget* janela) {
    if (!janela->isWindow()) return false;
    const Qt::WindowType tipo = janela->windowType();
    if (tipo == Qt::Popup || tipo == Qt::ToolTip || tipo == Qt::SplashScreen) return false;
    return !(janela->windowState() & Qt::WindowFullScreen);
}

class TamanhoMinimo : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        const QEvent::Type tipo = evento->type();
        if (tipo == QEvent::Expose) {
            if (auto* sistema = qobject_cast<QWindow*>(objeto); sistema && sistema->isExposed()) NaTela(sistema);
            return false;
        }
        if (tipo == QEvent::Hide) {
            if (auto* janela = qobject_cast<QWidget*>(objeto); janela && janela->isWindow()) {
                janela->setProperty(kNaTela, QVariant());
                janela->setProperty(kRestaurando, QVariant());
            }
            return false;
        }
        if (tipo == QEvent::WindowStateChange) {
            // Restored from maximized by the window system (a title bar, a
            // window manager's message): it gives the size the window is
            // restored to in an event of its own, after this one.
            auto* janela = qobject_cast<QWidget*>(objeto);
            if (evento->spontaneous() && janela && janela->isWindow() && janela->isVisible() &&
                (static_cast<QWindowStateChangeEvent*>(evento)->oldState() & Qt::WindowMaximized) &&
                !(janela->windowState() & Qt::WindowMaximized))
                janela->setProperty(kRestaurando, janela->size());
            return false;
        }
        if (tipo != QEvent::Show && tipo != QEvent::Resize && tipo != QEvent::LayoutRequest && tipo != QEvent::Move)
            return false;
        if (ajustando) return false;
        auto* janela = qobject_cast<QWidget*>(objeto);
        if (!janela || !Ajustavel(janela)) return false;
        if (tipo != QEvent::Show && !janela->isVisible()) return false;
        // Until the window system tells the size a restored window is given,
        // the size it has is the one it had maximized: nothing is bounded by it.
        if (RestauradaSemTamanho(janela)) {
            // A move, or a size the window system tells again, may come
            // before the restored size: only another size ends the wait.
            if (!((tipo == QEvent::Resize || tipo == QEvent::Move) && evento->spontaneous()) ||
                janela->size() == janela->property(kRestaurando).toSize())
                return false;
            janela->setProperty(kRestaurando, QVariant());
        }
        if (tipo == QEvent::Move && janela->property(kMolduraVista) == Marca(MolduraDaJanela(janela))) return false;
        Limita(janela, tipo == QEvent::Show ? Quando::AoMostrar
                       : tipo == QEvent::LayoutRequest ? Quando::AntesDoLeiaute
                                                       : Quando::DepoisDoTamanho);
        return false;
    }

private:
    enum class Quando {
        AoMostrar,        // it also opens at its layout's size
        PostaNaTela,      // as AoMostrar, the window system having just put it on the screen
        AntesDoLeiaute,   // its layout is about to apply what changed in it
        DepoisDoTamanho,  // its size changed, maybe while its layout applies a child just shown
    };

    // The window system has put a window on the screen: a maximized one has
    // its size from it by now, and where no window system maximizes (no
    // window manager) it is still at the size it had, maybe past the
    // screen's edge. It is looked at once what came with it has been handled,
    // the first time only after each show: later a window manager maximizes
    // and restores a window as the user asks, and its size and frame come
    // after its state, each in an event of its own.
    void NaTela(QWindow* sistema) {
        QWidget* janela = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->windowHandle() == sistema) janela = w;
        if (!janela || !janela->isVisible() || !Ajustavel(janela)) return;
        if (janela->property(kNaTela).toBool()) return;
        janela->setProperty(kNaTela, true);
        if (!(janela->windowState() & Qt::WindowMaximized)) return;
        QTimer::singleShot(0, this, [this, janela = QPointer<QWidget>(janela)] {
            if (janela && janela->isVisible() && Ajustavel(janela) && !ajustando) Limita(janela, Quando::PostaNaTela);
        });
    }

    // Bounds the window by the screen it is on, less its frame; its size and
    // place are set at once, so that nothing sees it half bounded.
    void Limita(QWidget* janela, Quando quando) {
        ajustando = true;
        LimitaJa(janela, quando);
        ajustando = false;
    }

    void LimitaJa(QWidget* janela, Quando quando) {
        const bool aoMostrar = quando == Quando::AoMostrar || quando == Quando::PostaNaTela;
        const QScreen* tela = janela->screen();
        if (!tela) {
            if (!aoMostrar) return;
            const QSize alvo = janela->size().expandedTo(janela->sizeHint());
            if (alvo != janela->size()) janela->resize(alvo);
            return;
        }
        const QRect disponivel = tela->availableGeometry();
        const QMargins moldura = MolduraDaJanela(janela);
        janela->setProperty(kMolduraVista, Marca(moldura));
        const QRect area = disponivel - moldura;
        const QSize cabe = area.size();
        // A window whose layout cannot shrink to the screen scrolls instead.
        // The layout's least size is read before the layout applies it (a
        // page or a form just shown): the window never grows past the screen.
        QSize minimo = janela->minimumSizeHint().expandedTo(janela->minimumSize());
        if (QLayout* layout = janela->layout()) minimo = minimo.expandedTo(layout->totalMinimumSize());
        if ((minimo.width() > cabe.width() || minimo.height() > cabe.height()) && !janela->property(kRolavel).toBool()) {
            if (quando != Quando::DepoisDoTamanho) {
                PoeEmAreaRolavel(janela);
            } else if (janela->layout()) {
                // A child shown applies the layout at once, the window's size
                // changing on the way: the content goes into the scroll area
                // once the layout is done; until then the least size is bounded.
                janela->setProperty(kLimitadaAEspera, true);
                QTimer::singleShot(0, this, [this, janela = QPointer<QWidget>(janela)] {
                    if (!janela || !janela->property(kLimitadaAEspera).toBool()) return;
                    janela->setProperty(kLimitadaAEspera, false);
                    if (!janela->property(kRolavel).toBool()) {
                        PoeEmAreaRolavel(janela);
                        // The bound set while waiting gives way to the scroll area's own least size.
                        janela->setMinimumSize(0, 0);
                        if (janela->layout()) janela->layout()->activate();
                    }
                    if (janela->isVisible() && Ajustavel(janela)) Limita(janela, Quando::AntesDoLeiaute);
                });
            }
        }
        // A least size set on the window itself is bounded by the screen
        // too (the content that needs more scrolls, as above).
        if (janela->minimumWidth() > cabe.width() || janela->minimumHeight() > cabe.height())
            janela->setMinimumSize(janela->minimumSize().boundedTo(cabe));
        // A maximized window is sized and placed by the window system (a
        // size set on it would take it out of its state). One the window
        // system has just put on the screen and does not hold maximized
        // (none maximizes it: see MaximizadaPeloSistema) is not: it is taken
        // out of the state and, once the window system has applied that (it
        // may give the window back a size of its own), bounded like any
        // other, as it opens. Any other time the state stands: it is the
        // user's or the window manager's.
        if (janela->windowState() & Qt::WindowMaximized) {
            if (quando != Quando::PostaNaTela || MaximizadaPeloSistema(janela, disponivel)) return;
            janela->setWindowState(janela->windowState() & ~Qt::WindowMaximized);
            QTimer::singleShot(0, this, [this, janela = QPointer<QWidget>(janela)] {
                if (janela && janela->isVisible() && Ajustavel(janela) && !ajustando) Limita(janela, Quando::AoMostrar);
            });
            return;
        }
        QSize alvo = aoMostrar ? janela->size().expandedTo(janela->sizeHint()) : janela->size();
        alvo = alvo.boundedTo(cabe);
        // ... and lies whole on the screen, its frame too.
        const QPoint antes = janela->geometry().topLeft();
        QPoint canto = antes;
        canto.setX(std::max(area.left(), std::min(canto.x(), area.right() + 1 - alvo.width())));
        canto.setY(std::max(area.top(), std::min(canto.y(), area.bottom() + 1 - alvo.height())));
        if (alvo != janela->size() || canto != antes) janela->setGeometry(QRect(canto, alvo));
    }

    bool ajustando = false;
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

bool RestauradaSemTamanho(const QWidget* janela) { return janela->property(kRestaurando).isValid(); }

QMargins MolduraDaJanela(const QWidget* janela) {
    const QRect quadro = janela->frameGeometry();
    const QRect cliente = janela->geometry();
    return QMargins(std::max(cliente.left() - quadro.left(), kBordaMinima),
                    std::max(cliente.top() - quadro.top(), kBarraDeTituloMinima),
                    std::max(quadro.right() - cliente.right(), kBordaMinima),
                    std::max(quadro.bottom() - cliente.bottom(), kBordaMinima));
}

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
        QScrollArea* area = AreaRolavel(central, principal);
        principal->setCentralWidget(area);
        // On a window already shown, the area shows at once.
        if (principal->isVisible()) area->show();
    } else if (QLayout* layout = janela->layout()) {
        // The content takes the layout over, with the widgets in it; a
        // widget shown on purpose stays shown as it changes parent.
        QList<QWidget*> mostrados;
        for (QWidget* w : janela->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!w->isWindow() && !w->isHidden()) mostrados << w;
        auto* conteudo = new QWidget;
        conteudo->setLayout(layout);
        auto* raiz = new QVBoxLayout(janela);
        raiz->setContentsMargins(0, 0, 0, 0);
        QScrollArea* area = AreaRolavel(conteudo, janela);
        raiz->addWidget(area);
        if (janela->isVisible()) area->show();
        for (QWidget* w : mostrados)
            if (w->parentWidget() == conteudo && w->isHidden()) w->show();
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
