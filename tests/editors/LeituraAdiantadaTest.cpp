// The reading done ahead by a thread of its own: what is handed over for each
// ask, what is not, and that a failure stays on the thread.

#include "editors/LeituraAdiantada.h"

#include <gtest/gtest.h>

#include <QString>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

// A reader the test steers: each reading waits until let through, and says
// what it read; the pieces in falhas fail.
struct Leituras {
    std::mutex m;
    std::condition_variable cv;
    std::vector<qint64> lidas;  // in the order begun
    int liberadas = 0;
    std::vector<qint64> falhas;

    LeituraAdiantada<QString>::Leitor Leitor() {
        return [this](qint64 n) {
            std::unique_lock<std::mutex> trava(m);
            lidas.push_back(n);
            const size_t minha = lidas.size();
            cv.notify_all();
            cv.wait(trava, [&] { return size_t(liberadas) >= minha; });
            for (qint64 f : falhas)
                if (f == n) throw std::runtime_error("falhou");
            return QStringLiteral("peça %1").arg(n);
        };
    }
    void Libera(int n = 1) {
        const std::lock_guard<std::mutex> trava(m);
        liberadas += n;
        cv.notify_all();
    }
    // Waits until n readings have begun.
    void EsperaComecar(size_t n) {
        std::unique_lock<std::mutex> trava(m);
        cv.wait(trava, [&] { return lidas.size() >= n; });
    }
};

TEST(LeituraAdiantada, HandsOverOnlyThePieceAskedReadWhole) {
    Leituras l;
    LeituraAdiantada<QString> a([&l] { return l.Leitor(); });
    QString lido;
    // Nothing asked: nothing to take.
    EXPECT_FALSE(a.Toma(1, lido));

    // Asked for 1 and being read, another ask replaces it: the piece taken
    // is the newest read, never the one read before it.
    a.Pede(1);
    l.EsperaComecar(1);
    a.Pede(2);
    // Another piece than the one asked: false at once, the ask stands.
    EXPECT_FALSE(a.Toma(1, lido));
    // 1 read whole, 2 begun and held: 1 is there, but it is not the piece
    // asked; 2 is let through a moment after the run starts waiting for it.
    l.Libera();
    l.EsperaComecar(2);
    std::thread liberaDepois([&l] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        l.Libera();
    });
    const bool tomou = a.Toma(2, lido);
    liberaDepois.join();
    ASSERT_TRUE(tomou);
    EXPECT_EQ(lido, QStringLiteral("peça 2"));
    EXPECT_EQ(l.lidas, (std::vector<qint64>{1, 2}));
    // Taken once.
    EXPECT_FALSE(a.Toma(2, lido));

    // A reading that fails is not handed over; asked again, it is read again.
    l.falhas = {3};
    a.Pede(3);
    l.EsperaComecar(3);
    l.Libera();
    lido.clear();
    EXPECT_FALSE(a.Toma(3, lido));
    EXPECT_TRUE(lido.isEmpty());
    l.falhas.clear();
    a.Pede(3);
    l.EsperaComecar(4);
    l.Libera();
    ASSERT_TRUE(a.Toma(3, lido));
    EXPECT_EQ(lido, QStringLiteral("peça 3"));
    EXPECT_EQ(l.lidas, (std::vector<qint64>{1, 2, 3, 3}));

    // Asked while a reading is under way, the thread ends (at the
    // destructor) once that reading is done.
    a.Pede(4);
    l.EsperaComecar(5);
    l.Libera();
}

TEST(LeituraAdiantada, APieceNotBegunIsNotWaitedFor) {
    // What the thread opens is held open-ing: the piece asked is not begun.
    std::mutex m;
    std::condition_variable cv;
    bool abre = false;
    Leituras l;
    LeituraAdiantada<QString> a([&]() -> LeituraAdiantada<QString>::Leitor {
        std::unique_lock<std::mutex> trava(m);
        cv.wait(trava, [&] { return abre; });
        return l.Leitor();
    });
    a.Pede(1);
    QString lido;
    EXPECT_FALSE(a.Toma(1, lido));
    // The ask was dropped: once open, the thread reads only what is asked
    // next.
    {
        const std::lock_guard<std::mutex> trava(m);
        abre = true;
    }
    cv.notify_all();
    a.Pede(2);
    l.EsperaComecar(1);
    l.Libera();
    ASSERT_TRUE(a.Toma(2, lido));
    EXPECT_EQ(lido, QStringLiteral("peça 2"));
    EXPECT_EQ(l.lidas, std::vector<qint64>{2});
}

// A cancel waits for the reading under way and drops it: the piece asked
// again is read again, never handed over as it was read before the cancel
// (the caller may have changed what the reader reads from).
TEST(LeituraAdiantada, ACancelDropsThePieceReadAndTheAsk) {
    Leituras l;
    int vez = 0;  // touched on the reading thread only
    LeituraAdiantada<QString> a([&l, &vez]() -> LeituraAdiantada<QString>::Leitor {
        return [le = l.Leitor(), &vez](qint64 n) { return le(n) + QStringLiteral(", leitura %1").arg(++vez); };
    });
    a.Pede(3);
    l.EsperaComecar(1);
    l.Libera(2);  // this reading and the next go through
    a.Cancela();
    QString lido;
    EXPECT_FALSE(a.Toma(3, lido)) << "nothing is asked after a cancel";
    a.Pede(3);
    // Taken at once when the thread has not begun it again; otherwise the
    // new reading.
    if (a.Toma(3, lido)) EXPECT_EQ(lido, QStringLiteral("peça 3, leitura 2"));
    a.Cancela();
}

TEST(LeituraAdiantada, WhatCannotOpenHandsOverNothingAndThrowsNothing) {
    LeituraAdiantada<QString> a([]() -> LeituraAdiantada<QString>::Leitor { throw std::runtime_error("não abriu"); });
    a.Pede(1);
    QString lido;
    EXPECT_FALSE(a.Toma(1, lido));
    EXPECT_TRUE(lido.isEmpty());
}

}  // namespace
