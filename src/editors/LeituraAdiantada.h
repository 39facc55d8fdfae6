#pragma once

// A reading done ahead by a thread of its own, on what that thread opens for
// itself (its own connection), while the caller goes on with its work: the
// caller asks for a piece by its number, does something else, then takes it.
//
// Rules it keeps:
// - abre runs first, on the thread: it opens what the readings need and gives
//   the reader of one piece; what the reader holds is dropped on the thread
//   when the thread ends (at the destructor), so the connection it opened is
//   closed there;
// - nothing is thrown out of the thread: a piece whose reading failed, or
//   asked when abre failed, is not handed over, and the caller reads it
//   itself (meeting the failure, if any, as it would have);
// - one piece is asked at a time; a new ask replaces the one before, and the
//   thread reads the newest once it is free;
// - Toma waits only for the piece asked, and only once the thread has begun
//   reading it: asked for another piece it answers false at once and the ask
//   stands; asked for the piece before the thread began it (what abre opens
//   may not even be open yet), it answers false at once and the ask is
//   dropped, the caller reading the piece sooner than it would wait for it;
// - Cancela leaves the thread idle: what it was asked and what it read are
//   dropped, so the caller may change what the reader reads from.

#include <QtGlobal>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

template <typename Lido>
class LeituraAdiantada {
public:
    using Leitor = std::function<Lido(qint64 pedido)>;

    explicit LeituraAdiantada(std::function<Leitor()> abre) : abre_(std::move(abre)), fio_([this] { Corre(); }) {}
    ~LeituraAdiantada() {
        {
            const std::lock_guard<std::mutex> trava(m_);
            parar_ = true;
        }
        cv_.notify_all();
        fio_.join();
    }
    LeituraAdiantada(const LeituraAdiantada&) = delete;
    LeituraAdiantada& operator=(const LeituraAdiantada&) = delete;

    // Asks for the piece; the thread reads it once it is free.
    void Pede(qint64 pedido) {
        {
            const std::lock_guard<std::mutex> trava(m_);
            if (pedindo_ && pedido_ == pedido) return;
            pedido_ = pedido;
            pedindo_ = true;
        }
        cv_.notify_all();
    }

    // The piece asked, waited for: true, with the piece in lido, when it was
    // read whole. False at once when another piece (or none) is asked.
    bool Toma(qint64 pedido, Lido& lido) {
        std::unique_lock<std::mutex> trava(m_);
        if (!pedindo_ || pedido_ != pedido) return false;
        if (parado_ || !((pronto_ && lidoPara_ == pedido) || (lendo_ && lendoPara_ == pedido))) {
            pedindo_ = false;
            return false;
        }
        cv_.wait(trava, [this, pedido] { return parado_ || (pronto_ && lidoPara_ == pedido); });
        const bool inteiro = pronto_ && lidoPara_ == pedido && !falhou_;
        pedindo_ = false;
        pronto_ = false;  // asked again, it is read again
        if (!inteiro) return false;
        lido = std::move(lido_);
        lido_ = Lido();
        return true;
    }

    // Drops the piece asked and the piece read, waiting for a reading under
    // way to end: the thread then reads nothing until the next ask, and what
    // it read before is never handed over.
    void Cancela() {
        std::unique_lock<std::mutex> trava(m_);
        pedindo_ = false;
        cv_.wait(trava, [this] { return parado_ || !lendo_; });
        pronto_ = false;
        lido_ = Lido();
    }

private:
    void Corre() {
        Leitor le;
        try {
            le = abre_();
        } catch (...) {
        }
        while (le) {
            qint64 pedido = 0;
            {
                std::unique_lock<std::mutex> trava(m_);
                cv_.wait(trava, [this] { return parar_ || (pedindo_ && !(pronto_ && lidoPara_ == pedido_)); });
                if (parar_) break;
                pedido = pedido_;
                lendo_ = true;
                lendoPara_ = pedido;
            }
            Lido lido;
            bool falhou = false;
            try {
                lido = le(pedido);
            } catch (...) {
                falhou = true;
            }
            {
                const std::lock_guard<std::mutex> trava(m_);
                lido_ = std::move(lido);
                lidoPara_ = pedido;
                falhou_ = falhou;
                pronto_ = true;
                lendo_ = false;
            }
            cv_.notify_all();
        }
        try {
            le = nullptr;  // closes what abre opened
        } catch (...) {
        }
        {
            const std::lock_guard<std::mutex> trava(m_);
            parado_ = true;
        }
        cv_.notify_all();
    }

    const std::function<Leitor()> abre_;
    std::mutex m_;
    std::condition_variable cv_;
    qint64 pedido_ = 0, lendoPara_ = 0, lidoPara_ = 0;
    bool pedindo_ = false, lendo_ = false, pronto_ = false, falhou_ = false, parar_ = false, parado_ = false;
    Lido lido_;
    std::thread fio_;  // last: it starts when everything above is in place
};
