#pragma once

// How an import's writing transaction waits for what another program has
// written into the same table and not ended (an order of the same number
// stored and not committed, a row it changed). Left to the engine, that wait
// has no end and hears nothing. Here a statement waits a second at a time
// (the transaction's lock time-out) and is run again; between two tries the
// run's own question is asked (its "Cancela", a close asked from outside), so
// that neither waits longer than that second. The first try that waits names
// the holder (its program, process, user and machine, from the monitoring
// tables) to Aviso. A duplicate key is the engine's word both for a key
// stored and for a wait for a key another transaction stored and has not
// ended: a key the writing transaction sees stored (committed, or its own)
// is passed on as it is, at once; any other is taken for a wait only while
// another connection keeps a write on that table open (or the user cannot
// see the others), and is run once more when the holder ended meanwhile.
// Once a statement has waited SegundosAtePergunta in all (the seconds it
// waited, by the clock), the user is asked, naming the holder, whether to
// wait again (the time is counted anew) or to stop. Stopped either way,
// the statement raises EsperaInterrompida, the engine having undone the
// try: the run takes it as the failure of that row under its own rule (the
// service-order import undoes its whole unit), and a cancel as its cancel.

#include "common/Rotinasgerais.h"

#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace fb {
class Transaction;
struct LockWait;
}  // namespace fb

// A wait for another program's write, stopped by the run or by the user.
class EsperaInterrompida : public std::runtime_error {
public:
    explicit EsperaInterrompida(const QString& mensagem) : std::runtime_error(mensagem.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

// A writing undone whole because its wait for another program's write was
// stopped: its message opens with the writing's refusal, says that nothing
// was written and names the holder.
class GravacaoRecusada : public Rotinasgerais::Erro {
public:
    using Rotinasgerais::Erro::Erro;
};

class EsperaGravacao {
public:
    EsperaGravacao() = default;
    EsperaGravacao(const EsperaGravacao&) = delete;
    EsperaGravacao& operator=(const EsperaGravacao&) = delete;
    ~EsperaGravacao();

    // Seconds of each try: the longest a stop waits to be heard.
    static constexpr int SegundosPorTentativa = 1;
    // Seconds a statement waits before the user is asked.
    int SegundosAtePergunta = 20;
    // Asked between two tries; false stops the wait (the run's "Cancela").
    std::function<bool()> Continua;
    // The run's stop flag, for a run whose statements go on a thread of
    // their own while another sets the flag: while a statement waits, it is
    // looked at from a thread of the wait's own, and once set the waiting
    // statement is stopped on the spot (the engine's cancel) instead of at
    // the end of its try; set between two tries, it is heard before the
    // next one, which is not run. The stop is then the one Continua gives.
    std::atomic<bool>* Parada = nullptr;
    // The question after SegundosAtePergunta; true waits again. Unset, the
    // user is asked (PerguntaAoUsuario).
    std::function<bool(const QString& pergunta)> Pergunta;
    // Told the text of a wait at its first try (for the waiting window), the
    // same text again at each later try (a waiting window taken down by its
    // Esc comes back with its "Cancela"; one that shows it already takes the
    // repeat for nothing), and an empty text once the statement that waited
    // has run.
    std::function<void(const QString& texto)> Aviso;

    // Puts the wait on the transaction, before it starts.
    void Aplica(fb::Transaction& tr);

    // The holder the last wait named, empty while none waited.
    const QString& Detentor() const { return detentor_; }
    // The wait was stopped by Continua (a cancel), not by the user's answer.
    bool Cancelada() const { return cancelada_; }

    // The question asked of the user from any thread: on the main thread's
    // event loop, which the caller's thread waits for. No is the answer of a
    // program asked to close.
    static bool PerguntaAoUsuario(const QString& pergunta);

    // Who holds what a refused statement may wait for: the other connections'
    // transactions the refusal names, or else those that wrote into its table
    // (the unique index's, for a key) and have not ended; read on a
    // transaction of its own of the connection given.
    struct Detentores {
        QStringList nomes;
        // The user sees every connection (otherwise only their own).
        bool veTodas = true;
        QString tabela;
        // The look for them was read (not refused or cancelled).
        bool lida = true;
        // Refused by the engine for the database's path, too long for the
        // monitoring tables.
        bool semMonitoramento = false;
        // The holders named in a line ("programa, processo N, usuário U, ...").
        QString Texto() const;
    };
    static Detentores Procura(fb::Transaction& tr, const fb::LockWait& espera);

private:
    bool Espera(fb::Transaction& tr, const fb::LockWait& espera);
    // Whether tr sees the key a duplicate-key refusal names stored (by
    // another transaction that ended, or by tr itself); false when the
    // refusal names no key that can be looked up.
    static bool ChaveVista(fb::Transaction& tr, const fb::LockWait& espera);
    void Termina();
    void VigiaInicia(fb::Transaction& tr);
    void VigiaPara();

    QString detentor_;
    // The time the statement has waited since it was last asked about: the
    // clock started at its first refusal (or at the answer), and what that
    // refused run had waited before.
    QElapsedTimer esperaDesde_;
    qint64 esperadoAntes_ = 0;
    // Tries of a duplicate key met with no holder.
    int semDetentor_ = 0;
    bool avisado_ = false;
    bool cancelada_ = false;
    // The text of the wait last told.
    QString texto_;
    // The thread that looks at Parada while a statement waits.
    std::thread vigia_;
    std::mutex vigiaMutex_;
    std::condition_variable vigiaFim_;
    bool vigiaTermina_ = false;
};

// The wait of a run on the main thread said on the program's waiting window
// (AvisoNaJanelaAguarde), whose "Cancela" it offers and hears between two
// tries (ContinuaNaJanelaAguarde); with interrompe, that flag stops it too
// and is set by the "Cancela" (ContinuaOuInterrompe). Nothing is said nor
// offered when the program has no waiting window.
void EsperaGravacaoNaJanela(EsperaGravacao& espera, std::atomic<bool>* interrompe = nullptr);

// Runs corpo, a writing of the main thread, on tr started anew under a
// bounded wait for another program's open write (EsperaGravacaoNaJanela):
// tr's running work is committed first (the lock time-out is read as a
// transaction starts); corpo's work is committed at its end, or undone
// whole when corpo fails, and tr keeps its own wait for its next start. A
// wait stopped is raised as GravacaoRecusada: recusa + ", nada foi gravado: "
// and why; any other failure passes on unchanged.
void GravaComEspera(fb::Transaction& tr, const QString& recusa, const std::function<void()>& corpo);
