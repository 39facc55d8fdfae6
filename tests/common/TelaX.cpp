/*
 * Reads the X server's window stacking and sends window manager requests through raw xcb. The
 * stacking and the maximize request borrow the connection Qt holds, so they need a QGuiApplication
 * on the xcb platform. The wait for a window manager opens and closes its own connection to the
 * display it is given, so it does not depend on Qt's platform. Replies from xcb are owned here and
 * released with free.
 */
#include "TelaX.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace testsupport {

namespace {

// The connection belongs to Qt: callers must not disconnect it.
xcb_connection_t* ConexaoDoPrograma() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t Raiz(xcb_connection_t* c) { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }

// Interns the name, creating the atom if the server does not know it yet; XCB_ATOM_NONE when no
// reply comes.
xcb_atom_t Atomo(xcb_connection_t* c, const char* nome) {
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(nome)), nome), nullptr);
    const xcb_atom_t a = r ? r->atom : XCB_ATOM_NONE;
    std::free(r);
    return a;
}

}  // namespace

std::vector<unsigned> PilhaDoX() {
    std::vector<unsigned> pilha;
    xcb_connection_t* c = ConexaoDoPrograma();
    if (!c) return pilha;
    xcb_query_tree_reply_t* r = xcb_query_tree_reply(c, xcb_query_tree(c, Raiz(c)), nullptr);
    if (!r) return pilha;
    const xcb_window_t* filhas = xcb_query_tree_children(r);
    // The list of children lies inside the reply, so it is copied before the reply is freed.
    pilha.assign(filhas, filhas + xcb_query_tree_children_length(r));
    std::free(r);
    return pilha;
}

int LugarNaPilha(const QWidget* janela) {
    const std::vector<unsigned> pilha = PilhaDoX();
    // winId() makes the native window if there is none yet; the stacking was read before that, so
    // such a window gives -1.
    const auto id = static_cast<unsigned>(janela->winId());
    for (size_t i = 0; i < pilha.size(); ++i)
        if (pilha[i] == id) return static_cast<int>(i);
    return -1;
}

void PedeAoGerenciador(const QWidget* janela, bool maximizada) {
    xcb_connection_t* c = ConexaoDoPrograma();
    if (!c) return;
    xcb_client_message_event_t m;
    std::memset(&m, 0, sizeof m);
    m.response_type = XCB_CLIENT_MESSAGE;
    m.format = 32;
    m.window = static_cast<xcb_window_t>(janela->winId());
    m.type = Atomo(c, "_NET_WM_STATE");
    m.data.data32[0] = maximizada ? 1 : 0;  // _NET_WM_STATE_ADD or _NET_WM_STATE_REMOVE
    m.data.data32[1] = Atomo(c, "_NET_WM_STATE_MAXIMIZED_VERT");
    m.data.data32[2] = Atomo(c, "_NET_WM_STATE_MAXIMIZED_HORZ");
    m.data.data32[3] = 2;  // asked by the user, as a title bar or a pager asks
    xcb_send_event(c, 0, Raiz(c), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&m));
    // No reply is awaited here, so without the flush the event could stay in the output buffer.
    xcb_flush(c);
}

bool EsperaGerenciadorDeJanelas(const QString& display, int ms) {
    xcb_connection_t* c = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    // xcb_connect gives back an object even on failure, and that one must be disconnected too.
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return false;
    }
    const xcb_atom_t verificacao = Atomo(c, "_NET_SUPPORTING_WM_CHECK");
    bool pronto = false;
    QElapsedTimer relogio;
    relogio.start();
    while (!pronto && relogio.elapsed() < ms) {
        xcb_get_property_reply_t* r = xcb_get_property_reply(
            c, xcb_get_property(c, 0, Raiz(c), verificacao, XCB_ATOM_WINDOW, 0, 1), nullptr);
        pronto = r && r->type == XCB_ATOM_WINDOW && xcb_get_property_value_length(r) > 0;
        std::free(r);
        if (!pronto) QThread::msleep(50);
    }
    xcb_disconnect(c);
    return pronto;
}

}  // namespace testsupport
