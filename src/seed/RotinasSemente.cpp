/*
 * Supplies the seed routines with SQL text quoting and one common form of error message.
 */
#include "seed/RotinasSemente.h"

#include "common/Rotinasgerais.h"
#include "fb/Error.h"

namespace RotinasSemente {

QString DentroDeAspas(const QString& texto) {
    QString t = texto;
    return t.replace(QLatin1Char('\''), QStringLiteral("''"));
}

QString Mensagem(const std::exception& e) {
    if (const auto* r = dynamic_cast<const Rotinasgerais::Erro*>(&e)) return r->message();
    if (const auto* f = dynamic_cast<const fb::Error*>(&e)) return f->message();
    return QString::fromUtf8(e.what());
}

// Nested routines stack their prefixes: "x" raised in A inside B arrives as "ERRO ROTINA B\n ERRO
// ROTINA A\n x".
void Relanca(const char* rotina, const std::exception& e) {
    throw Rotinasgerais::Erro(QStringLiteral("ERRO ROTINA ") + QLatin1String(rotina) + QStringLiteral("\n ") +
                              Mensagem(e));
}

}  // namespace RotinasSemente
