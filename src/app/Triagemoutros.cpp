#include "app/Triagemoutros.h"

#include "app/Rotinasgerais.h"

namespace {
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

AbridorNotaEnt DefineAbreDetermNotaEnt(AbridorNotaEnt abridor) {
    AbridorNotaEnt anterior = std::move(Abridor());
    Abridor() = std::move(abridor);
    return anterior;
}
