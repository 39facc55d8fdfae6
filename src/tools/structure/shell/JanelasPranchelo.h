#pragma once

// The windows and data modules of the program, each made once at start-up in
// one fixed order and reached afterwards through the global pointer that
// bears its name. The main window comes first, so that it is the main form
// and its settings object exists before any other window is made; at the end
// they go in the reverse order, the main window last.

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace pranchelo {

class JanelasPranchelo {
public:
    // One line of the table: the class made, and how it is made (the
    // returned function destroys it and clears its pointer).
    struct Criador {
        const char* classe;
        std::function<std::function<void()>()> cria;
    };
    // The table, in creation order.
    static const std::vector<Criador>& Tabela();

    // Makes every window and module of the table, in order. A failure
    // destroys what was made before it and passes on.
    JanelasPranchelo();
    ~JanelasPranchelo();
    JanelasPranchelo(const JanelasPranchelo&) = delete;
    JanelasPranchelo& operator=(const JanelasPranchelo&) = delete;

    // The classes made, in the order they were made.
    const QStringList& Criadas() const { return criadas_; }

private:
    void Destroi();
    QStringList criadas_;
    std::vector<std::function<void()>> destroi_;
};

}  // namespace pranchelo
