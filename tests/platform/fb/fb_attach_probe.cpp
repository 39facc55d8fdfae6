// Attaches to a database given on the command line, prints how many
// attachments the database has at that moment, then holds its attachment
// until a line arrives on standard input (or 30 seconds pass).
#include "fb/Query.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <thread>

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
        q.setSql(QStringLiteral("SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID <> 0 "
                                "AND MON$SYSTEM_FLAG = 0"));
        q.Open();
        std::printf("ATTACHMENTS=%d\n", q.Fields(0).AsInteger());
        std::fflush(stdout);
        std::thread([] {
            std::this_thread::sleep_for(std::chrono::seconds(30));
            std::_Exit(3);
        }).detach();
        std::string line;
        std::getline(std::cin, line);
        q.Close();
        db.Close();
    } catch (const fb::Error& e) {
        std::fprintf(stderr, "ERROR: %s\n", e.what());
        return 1;
    }
    return 0;
}
