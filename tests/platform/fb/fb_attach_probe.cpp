// Attaches to a database given on the command line, writes its process id
// into the table T and commits, says so with "GRAVOU", then holds its
// attachment until a line arrives on standard input (or 30 seconds pass).
#include "fb/Query.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <thread>

#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: fb_attach_probe <database>\n");
        return 2;
    }
    try {
        fb::Database db;
        fb::ConnectParams p;
        p.databaseName = QString::fromLocal8Bit(argv[1]);
        if (argc > 2) p.password = QString::fromLocal8Bit(argv[2]);
        db.setParams(p);
        db.Open();
        fb::Query q(db);
        q.setSql(QStringLiteral("INSERT INTO T (ID) VALUES (:ID)"));
        q.ParamByName(QStringLiteral("ID")).value = fb::Value(int64_t(::getpid()));
        q.ExecSQL();
        db.DefaultTransaction().Commit();
        std::printf("GRAVOU\n");
        std::fflush(stdout);
        std::thread([] {
            std::this_thread::sleep_for(std::chrono::seconds(30));
            std::_Exit(3);
        }).detach();
        std::string line;
        std::getline(std::cin, line);
        db.Close();
    } catch (const fb::Error& e) {
        std::fprintf(stderr, "ERROR: %s\n", e.what());
        return 1;
    }
    return 0;
}
