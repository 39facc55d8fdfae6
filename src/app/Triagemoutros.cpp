/*
 * Holds one replaceable function that opens an entry note by access key, and runs the FrVistorias2
 * window for the length of a single call.
 */
#include "app/Triagemoutros.h"

#include "app/Rotinasgerais.h"
#include "inspections/TFrVistorias2.h"

#include <QApplication>

namespace {
// The local static is built on the first call, so an opener can be registered whatever the order
// of static initialisation.
AbridorNotaEnt& Abridor() {
    static AbridorNotaEnt a;
    return a;
}
}  // namespace

bool AbreDetermNotaEnt(const QString& chave) {
    if (!Abridor()) throw Rotinasgerais::Erro(QStringLiteral("janela de notas de entrada indisponível nesta versão"));
    return Abridor()(chave);
}

bool AbreDetermNotaEntDisponivel() { return bool(Abridor()); }

// Hands back the previous opener so the caller can restore it; after an empty one is set,
// AbreDetermNotaEnt throws.
AbridorNotaEnt DefineAbreDetermNotaEnt(AbridorNotaEnt abridor) {
    AbridorNotaEnt anterior = std::move(Abridor());
    Abridor() = std::move(abridor);
    return anterior;
}

void AbreVistorias2() {
    if (!FrVistorias2) FrVistorias2 = new TFrVistorias2(qApp ? QApplication::activeWindow() : nullptr);
    // The guard deletes the window and clears the pointer even when Execute throws, so the next
    // call builds a new one.
    struct Destroi {
        ~Destroi() {
            delete FrVistorias2;
            FrVistorias2 = nullptr;
        }
    } destroi;
    FrVistorias2->Execute();
}
