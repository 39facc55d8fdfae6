#pragma once

// A run beside another program's open write, its waiting window's "Cancela"
// pressed as soon as it is offered: whether it was, how long the run took
// to end after the press, and what the window was told. A run that never
// hears the press still ends, once the holder lets go after 20 s; the
// holder's write is undone at the end.

#include "CancelaNaJanelaAguarde.h"
#include "GravacaoAberta.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QObject>
#include <QPushButton>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace testsupport {

struct CancelaVisto {
    bool pressionado = false;
    qint64 depoisDoCancela = -1;  // ms from the press to the run's end; -1 without a press
    QString dito;
};

// The longest a run on the window's thread may take to end after its
// Cancela: the press is heard once the statement's try ends, and the engine
// ends a try of one second on its own tick, a second later on a busy
// machine; then the run's own stop.
constexpr qint64 kMsAteOFimDaTentativa = 2500;

// What every run beside an open write must show of its Cancela: it was
// offered, and the run ended at the end of the try it was pressed in.
inline ::testing::AssertionResult CanceladaAoFimDaTentativa(const CancelaVisto& v) {
    if (!v.pressionado) return ::testing::AssertionFailure() << "the waiting window offered no Cancela";
    if (v.depoisDoCancela < 0 || v.depoisDoCancela >= kMsAteOFimDaTentativa)
        return ::testing::AssertionFailure() << "the run ended " << v.depoisDoCancela << " ms after the Cancela";
    return ::testing::AssertionSuccess();
}

inline CancelaVisto CancelaAoLadoDe(GravacaoPorConfirmar& holder, const std::function<void()>& roda) {
    std::atomic<bool> terminou{false};
    std::thread salvaguarda([&] {
        for (int i = 0; i < 400 && !terminou.load(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (!terminou.load()) holder.Libera(false);
    });
    CancelaVisto visto;
    {
        CancelaNaJanelaAguarde aguarde;
        QElapsedTimer relogio;
        QObject::connect(aguarde.janela.ButtonCancela, &QPushButton::clicked, [&] { relogio.start(); });
        try {
            roda();
        } catch (...) {
            terminou = true;
            salvaguarda.join();
            holder.Termina(false);
            throw;
        }
        if (relogio.isValid()) visto.depoisDoCancela = relogio.elapsed();
        visto.pressionado = aguarde.Pressionado();
        visto.dito = aguarde.Dito();
    }
    terminou = true;
    salvaguarda.join();
    holder.Termina(false);
    return visto;
}

}  // namespace testsupport
