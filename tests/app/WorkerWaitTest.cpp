// Waiting for an import's worker: the windows keep running, and a close of
// the program asked for meanwhile stops the worker as its cancel would.

#include "common/EsperaTrabalho.h"
#include "ui/CloseRequest.h"

#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace {

TEST(WorkerWait, ACloseRequestDuringTheRunInterruptsItOnceAndTheWaitEndsWithTheWorker) {
    std::atomic<bool> interrompe{false};
    std::atomic<int> unidades{0};
    // A run of units that would last a minute, each unit looking at its flag.
    std::unique_ptr<QThread> fio(QThread::create([&] {
        QElapsedTimer t;
        t.start();
        while (!interrompe.load() && t.elapsed() < 60000) {
            ++unidades;
            QThread::msleep(5);
        }
    }));
    int chamadas = 0;
    bool loopRodou = false;
    QTimer::singleShot(100, [&] {
        loopRodou = true;
        ui::RequestClose();
    });
    QElapsedTimer relogio;
    relogio.start();
    EsperaTrabalho(*fio, [&] {
        ++chamadas;
        interrompe = true;
    });
    const qint64 ms = relogio.elapsed();
    ui::ClearCloseRequest();
    EXPECT_TRUE(loopRodou);
    EXPECT_TRUE(fio->isFinished());
    EXPECT_EQ(chamadas, 1);
    EXPECT_LT(ms, 10000) << "the run was not interrupted";
    EXPECT_GT(unidades.load(), 0);
}

TEST(WorkerWait, WithoutACloseRequestTheRunEndsByItselfUninterrupted) {
    std::atomic<int> unidades{0};
    std::unique_ptr<QThread> fio(QThread::create([&] {
        for (int i = 0; i < 20; ++i) {
            ++unidades;
            QThread::msleep(5);
        }
    }));
    int chamadas = 0;
    EsperaTrabalho(*fio, [&] { ++chamadas; });
    EXPECT_TRUE(fio->isFinished());
    EXPECT_EQ(unidades.load(), 20);
    EXPECT_EQ(chamadas, 0);

    // A worker that ends at once does not leave the wait hanging.
    std::unique_ptr<QThread> breve(QThread::create([] {}));
    EsperaTrabalho(*breve, {});
    EXPECT_TRUE(breve->isFinished());
}

}  // namespace
