#include "ui/TerminationSignals.h"

#include "fb/Client.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace ui {

namespace {

// [0] read by the event loop, [1] written when a signal arrives.
int g_pipe[2] = {-1, -1};
TerminationSignals* g_instance = nullptr;

sigset_t Conjunto() {
    sigset_t s;
    sigemptyset(&s);
    sigaddset(&s, SIGINT);
    sigaddset(&s, SIGTERM);
    sigaddset(&s, SIGHUP);
    return s;
}

void Passa(int sig) {
    const int saved = errno;
    const char byte = char(sig);
    // A full pipe only loses a repeated signal.
    [[maybe_unused]] ssize_t n = ::write(g_pipe[1], &byte, 1);
    errno = saved;
}

// Reached only by a thread that unblocked the signals on its own.
extern "C" void onSignal(int sig) { Passa(sig); }

// Programs started from this one begin with the signals as usual.
extern "C" void desbloqueiaNoFilho() {
    const sigset_t s = Conjunto();
    pthread_sigmask(SIG_UNBLOCK, &s, nullptr);
}

bool AbreCanal() {
    if (g_pipe[0] >= 0) return true;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_pipe) != 0) return false;
    ::fcntl(g_pipe[1], F_SETFL, ::fcntl(g_pipe[1], F_GETFL) | O_NONBLOCK);
    ::fcntl(g_pipe[0], F_SETFL, ::fcntl(g_pipe[0], F_GETFL) | O_NONBLOCK);
    return true;
}

}  // namespace

void TerminationSignals::Block() {
    static bool feito = false;
    if (feito || !AbreCanal()) return;
    feito = true;
    // The client library's handlers are put in place now and replaced by
    // ours (see fb/Client.h), for a thread that unblocks the signals.
    fb::LetClientInstallSignalHandlers();
    struct sigaction sa = {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int s : {SIGINT, SIGTERM, SIGHUP}) ::sigaction(s, &sa, nullptr);

    const sigset_t s = Conjunto();
    pthread_sigmask(SIG_BLOCK, &s, nullptr);
    pthread_atfork(nullptr, nullptr, desbloqueiaNoFilho);
    std::thread([] {
        const sigset_t espera = Conjunto();
        for (;;) {
            int sig = 0;
            if (sigwait(&espera, &sig) == 0) Passa(sig);
        }
    }).detach();
}

TerminationSignals* TerminationSignals::Install(std::function<void(int)> action, QObject* parent) {
    if (g_instance) {
        g_instance->action_ = std::move(action);
        return g_instance;
    }
    Block();
    return new TerminationSignals(std::move(action), parent);
}

TerminationSignals::TerminationSignals(std::function<void(int)> action, QObject* parent)
    : QObject(parent), action_(std::move(action)) {
    g_instance = this;
    if (g_pipe[0] < 0) return;
    notifier_ = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { readSignals(); });
}

TerminationSignals::~TerminationSignals() {
    // The signals stay taken; with no instance they only fill the pipe.
    if (g_instance == this) g_instance = nullptr;
}

void TerminationSignals::readSignals() {
    char buf[16];
    for (;;) {
        const ssize_t n = ::read(g_pipe[0], buf, sizeof buf);
        if (n <= 0) break;
        for (ssize_t i = 0; i < n; ++i)
            if (action_) action_(int(buf[i]));
    }
}

}  // namespace ui
