/*
 * Keeps clean-up functions in one list; Encerra moves the list out before running it backwards, so
 * a function registered meanwhile waits for another call.
 */
#include "Encerramento.h"

#include <utility>
#include <vector>

namespace bench {
namespace {
std::vector<std::function<void()>>& aoEncerrar() {
    static std::vector<std::function<void()>> v;
    return v;
}
}  // namespace

void AoEncerrar(std::function<void()> f) { aoEncerrar().push_back(std::move(f)); }

void Encerra() {
    std::vector<std::function<void()>> v = std::move(aoEncerrar());
    aoEncerrar().clear();
    for (auto it = v.rbegin(); it != v.rend(); ++it) (*it)();
}
}  // namespace bench
