#pragma once

// A reading whose statement the engine stops by a cancel asked of it from
// another thread, no "Cancela" pressed: the statement never ends of itself
// (a count over a cross of the catalogue's fields), and the cancel is asked
// again until it stops. It runs through the query module's frame, so that
// the failure is reported to the message window with its SQL and raised as
// the module's own error, as a level or a survey of the program fails.

#include "common/ModuloConsulta.h"
#include "common/QueryPool.h"
#include "fb/Database.h"
#include "fb/Query.h"

#include <QScopeGuard>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <exception>
#include <thread>

namespace testsupport {

// Runs the reading named prefixo on the module's connection and passes its
// failure on; parada tells whether that failure was the engine's
// "operation was cancelled".
inline void LeituraParadaPeloBanco(consulta::ModuloConsulta& modulo, const QString& prefixo, bool& parada) {
    parada = false;
    std::atomic<bool> fim{false};
    fb::Database* db = modulo.db();
    std::thread cancela([&fim, db] {
        while (!fim.load()) {
            db->CancelRunning();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    const auto junta = qScopeGuard([&] {
        fim = true;
        cancela.join();
    });
    try {
        modulo.Leitura(consulta::OperacaoM(prefixo),
                       [](QStringList& l) {
                           l << QStringLiteral("SELECT COUNT(*) FROM RDB$FIELDS A, RDB$FIELDS B, RDB$FIELDS C, "
                                               "RDB$FIELDS D, RDB$FIELDS E");
                       },
                       [](fb::Query&) {});
    } catch (const std::exception& e) {
        parada = consulta::TextoDoErro(e).contains(QStringLiteral("operation was cancelled"));
        throw;
    }
}

}  // namespace testsupport
