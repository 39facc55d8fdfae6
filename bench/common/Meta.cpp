#include "Meta.h"

#include <cstdio>
#include <map>
#include <utility>

namespace bench {
namespace {
struct Linha {
    std::string grandeza;
    double valor;
    Sentido sentido;
    double objetivo;
};

std::map<std::string, Linha>& metas() {
    static std::map<std::string, Linha> m;
    return m;
}
}  // namespace

void Meta(const std::string& nome, const std::string& grandeza, double valor, Sentido sentido,
          double objetivo) {
    metas()[nome] = Linha{grandeza, valor, sentido, objetivo};
}

void ImprimeMetas(const char* programa) {
    std::string nomePrograma = programa ? programa : "";
    const auto barra = nomePrograma.find_last_of('/');
    if (barra != std::string::npos) nomePrograma.erase(0, barra + 1);
    for (const auto& [nome, l] : metas()) {
        const bool cumprida =
            l.sentido == Sentido::AoMenos ? l.valor >= l.objetivo : l.valor <= l.objetivo;
        std::printf("GOAL %s/%s: %s %.3g (goal %s %.3g) %s\n", nomePrograma.c_str(), nome.c_str(),
                    l.grandeza.c_str(), l.valor, l.sentido == Sentido::AoMenos ? ">=" : "<=",
                    l.objetivo, cumprida ? "met" : "MISSED");
    }
    std::fflush(stdout);
}

}  // namespace bench
