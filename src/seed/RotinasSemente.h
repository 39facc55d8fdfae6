#pragma once

#include <QString>
#include <exception>

// What the seed routines share: how a routine reports a failure (a new
// error whose message is "ERRO ROTINA " + the routine's name, a line break,
// a blank, then the message of what it caught) and the inside of a text
// literal.
namespace RotinasSemente {

// The text as it stands between the apostrophes of an SQL literal: every
// apostrophe doubled, nothing else changed.
QString DentroDeAspas(const QString& texto);

// The message of any error the seeds meet (database, routine or other).
QString Mensagem(const std::exception& e);

[[noreturn]] void Relanca(const char* rotina, const std::exception& e);

// Runs corpo; whatever it raises leaves as Relanca(rotina, ...).
template <typename F>
void Protege(const char* rotina, F&& corpo) {
    try {
        corpo();
    } catch (const std::exception& e) {
        Relanca(rotina, e);
    }
}

}  // namespace RotinasSemente
