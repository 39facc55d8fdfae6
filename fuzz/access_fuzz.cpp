// Any bytes as an Access database held in memory: the header check, the
// catalogue, then every user table read whole (definitions, indexes and
// rows) and each value in its text form. Nothing may crash, leak or do
// anything undefined; a refusal is an answer.
#include "access/Banco.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <vector>

// The library writes a warning, and often a page dump, for every damaged
// page it meets; at fuzzing speed that output alone outlasts the time limit
// of an input. The target's stdout and stderr are closed (libFuzzer keeps
// its own reports and the sanitizers' on a copy of stderr).
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static std::vector<char*> argumentos;
    static char fecha[] = "-close_fd_mask=3";
    argumentos.assign(*argv, *argv + *argc);
    argumentos.push_back(fecha);
    argumentos.push_back(nullptr);
    *argc += 1;
    *argv = argumentos.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    msaccess::Banco banco;
    try {
        banco.AbreMemoria(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
        for (const QString& nome : banco.Tabelas()) {
            const msaccess::ConteudoTabela t = banco.LeTabela(nome);
            for (const auto& linha : t.linhas)
                for (const fb::Value& v : linha) (void)v.toString();
        }
    } catch (const msaccess::Erro&) {
    }
    return 0;
}
