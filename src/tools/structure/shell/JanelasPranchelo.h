#pragma once

// The windows and data modules of the program, in one fixed order, each
// reached through the global pointer that bears its name. The main window
// comes first, so that it is the main form and its settings object exists
// before any other window is made; those its first page needs are made with
// it at start-up, and the windows its buttons open are made the first time
// they are reached (through Janela). At the end they go in the reverse order
// of the table, the main window last.

#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace pranchelo {

class JanelasPranchelo {
public:
    // One line of the table: the class made, and how it is made (the
    // returned function destroys it and clears its pointer).
    struct Criador {
        const char* classe;
        std::function<std::function<void()>()> cria;
        // The global of a window made on first use; nullptr for one made at
        // start-up.
        const void* sobDemanda = nullptr;
    };
    // The table, in creation order.
    static const std::vector<Criador>& Tabela();

    // Makes every window and module of the table made at start-up, in
    // order. A failure destroys what was made before it and passes on.
    JanelasPranchelo();
    ~JanelasPranchelo();
    JanelasPranchelo(const JanelasPranchelo&) = delete;
    JanelasPranchelo& operator=(const JanelasPranchelo&) = delete;

    // The classes made, in the order they were made.
    const QStringList& Criadas() const { return criadas_; }

    // Makes the window of the table behind global, when it is one made on
    // first use, not made yet, and the program's windows are up.
    static void CriaSobDemanda(const void* global);

private:
    void Cria(size_t indice);
    void Destroi();
    QStringList criadas_;
    // What goes at the end, by the place of its class in the table.
    std::vector<std::pair<size_t, std::function<void()>>> destroi_;
};

// The window behind global, made on its first use (see JanelasPranchelo);
// nullptr when the program's windows are not up.
template <class T>
T* Janela(T*& global) {
    if (!global) JanelasPranchelo::CriaSobDemanda(&global);
    return global;
}

}  // namespace pranchelo
