// Stands for a benchmark that takes the run support's stop: it makes a file
// in its temporary folder, starts a process it notes, prints both, and then,
// with the argument "sinal", takes SIGTERM and never looks at it, so that
// the deadline after the signal ends it; without it, it ends as usual.
#include "common/Pares.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    bench::InstalaInterrupcao();
    const char* tmp = std::getenv("TMPDIR");
    const std::string arquivo = std::string(tmp ? tmp : "/tmp") + "/banco-do-caso.fdb";
    if (FILE* f = std::fopen(arquivo.c_str(), "w")) {
        std::fputs("dados", f);
        std::fclose(f);
    }
    const pid_t filho = fork();
    if (filho == 0) {
        execl("/bin/sleep", "sleep", "300", static_cast<char*>(nullptr));
        _exit(127);
    }
    bench::AnotaFilho(filho);
    std::printf("%s\n%s\n%d\n", tmp ? tmp : "", arquivo.c_str(), int(filho));
    std::fflush(stdout);
    if (argc > 1 && std::strcmp(argv[1], "sinal") == 0) {
        std::raise(SIGTERM);
        for (;;) pause();
    }
    kill(filho, SIGKILL);
    waitpid(filho, nullptr, 0);
    bench::EsqueceFilho(filho);
    return 0;
}
