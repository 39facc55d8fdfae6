// A program that shows one data-aware grid over a table's rows, for the
// tests that read the grid as a screen reader does: from another process,
// over the accessibility bus. Arguments: the database file, the SELECT the
// grid shows, and the record (from 1) the user stands on. It writes
// "pronto" once the grid is on the screen, answers each line "estado" on
// its input with the grid's current row, the query's current record and the
// rows the grid has fetched ("corrente 10 registro 11 buscadas 256"), and
// ends when its input closes.
#include "fb/Database.h"
#include "fb/Query.h"
#include "ui/DBGrid.h"

#include <QApplication>
#include <QSocketNotifier>

#include <unistd.h>

#include <cstdio>
#include <exception>

namespace {

void Answer(const ui::DBGrid& grid, const fb::Query& query) {
    std::printf("corrente %d registro %d buscadas %d\n", grid.currentIndex().row(), query.RecNo(),
                grid.model()->rowCount());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "uso: %s <banco> <select> <registro>\n", argv[0]);
        return 2;
    }
    try {
        fb::ConnectParams params;
        params.databaseName = QString::fromLocal8Bit(argv[1]);
        fb::Database db;
        db.setParams(params);
        db.Open();
        fb::Query query(db);
        query.setSql(QString::fromLocal8Bit(argv[2]));
        query.Open();
        ui::DataSource source;
        source.setDataSet(&query);
        ui::DBGrid grid;
        grid.setObjectName(QStringLiteral("DBGrid1"));
        grid.setWindowTitle(QStringLiteral("Itens"));
        grid.resize(600, 400);
        grid.setDataSource(&source);
        query.setRecNo(QString::fromLocal8Bit(argv[3]).toInt());
        grid.show();
        grid.activateWindow();
        grid.setFocus();

        QByteArray input;
        QSocketNotifier reader(STDIN_FILENO, QSocketNotifier::Read);
        QObject::connect(&reader, &QSocketNotifier::activated, [&] {
            char buffer[256];
            const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
            if (n <= 0) {
                reader.setEnabled(false);
                app.quit();
                return;
            }
            input.append(buffer, int(n));
            for (qsizetype end; (end = input.indexOf('\n')) >= 0; input.remove(0, end + 1))
                if (input.left(end).trimmed() == "estado") Answer(grid, query);
        });
        // Ready once the event loop runs, the grid's first painting asked.
        QMetaObject::invokeMethod(
            &app,
            [] {
                std::printf("pronto\n");
                std::fflush(stdout);
            },
            Qt::QueuedConnection);
        return app.exec();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
