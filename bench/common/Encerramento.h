#pragma once

// What a benchmark builds once and shares between its cases (a database, a
// window, a query module) goes before the application object does: windows
// and timers left past it crash the program at its exit.
#include <functional>

namespace bench {

// Runs f when the benchmarks are done, the last registered first, while the
// application object still lives.
void AoEncerrar(std::function<void()> f);

// Runs and forgets what AoEncerrar registered; called by main.
void Encerra();

// The one object of type T of this benchmark program: built at its first use,
// destroyed by Encerra.
template <class T>
T& Unico() {
    static T* p = [] {
        T* novo = new T;
        AoEncerrar([novo] { delete novo; });
        return novo;
    }();
    return *p;
}

}  // namespace bench
