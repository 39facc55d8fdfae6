// A screen reader in a process of its own reads a grid over 60,000 rows
// through the real accessibility bus, as Orca would: the program that shows
// the grid runs apart, on an X server, a D-Bus session bus and an
// accessibility bus of this test's own, and this test is the client, asking
// by row and column for rows the grid has not fetched. The client must be
// able to ask for them (the table's height lets it), must get their cells,
// and the user's current row must stay where it was.
#include <atspi/atspi.h>  // before Qt: GLib names members "signals"

#include "TestSupport.h"
#include "fb/Database.h"
#include "ui/QueryModel.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <string>

namespace {

constexpr int kRows = 60000;
constexpr int kColumns = 4;
constexpr int kStep = ui::QueryModel::kFetchStep;

// A line the process writes within a bound; empty when none came.
QByteArray LineOf(QProcess& process, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (!process.canReadLine() && clock.elapsed() < ms && process.state() != QProcess::NotRunning)
        process.waitForReadyRead(200);
    return process.canReadLine() ? process.readLine().trimmed() : QByteArray();
}

void Stop(QProcess& process) {
    if (process.state() == QProcess::NotRunning) return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

// An X server, a D-Bus session bus and the accessibility bus launched on
// them, all of this test's own, stopped (the last started first) when it
// goes. The accessibility bus's registry is started by that bus when the
// first program asks for it, and ends with it.
class PrivateDesktop {
public:
    ~PrivateDesktop() {
        Stop(launcher_);
        Stop(session_);
        Stop(x_);
    }

    // Empty when the three are running; otherwise what failed. missing is
    // set when a program needed is not installed.
    QString Start() {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        const QString launcher = QStandardPaths::findExecutable(
            QStringLiteral("at-spi-bus-launcher"), {QStringLiteral("/usr/libexec"), QStringLiteral("/usr/lib/at-spi2-core")});
        if (xvfb.isEmpty() || daemon.isEmpty() || launcher.isEmpty()) {
            missing = true;
            return QStringLiteral("Xvfb, dbus-daemon ou at-spi-bus-launcher não instalado (scripts/install-deps.sh os instala)");
        }
        if (!runtime_.isValid()) return QStringLiteral("sem pasta temporária");

        // Each server writes where it listens to its standard output.
        x_.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                        QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        bool number = false;
        const int display = LineOf(x_, 15000).toInt(&number);
        if (!number) return QStringLiteral("Xvfb não abriu uma tela: ") + QString::fromLocal8Bit(x_.readAllStandardError());
        display_ = QStringLiteral(":%1").arg(display);

        session_.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        sessionBus_ = QString::fromLocal8Bit(LineOf(session_, 15000));
        if (sessionBus_.isEmpty())
            return QStringLiteral("dbus-daemon não abriu um barramento: ") +
                   QString::fromLocal8Bit(session_.readAllStandardError());

        launcher_.setProcessEnvironment(Environment());
        launcher_.setProcessChannelMode(QProcess::MergedChannels);
        launcher_.start(launcher, {QStringLiteral("--launch-immediately")});
        // The launcher answers where the accessibility bus is once it runs.
        QDBusConnection bus = QDBusConnection::connectToBus(sessionBus_, QStringLiteral("leitor-de-tela"));
        QElapsedTimer clock;
        clock.start();
        while (accessibilityBus_.isEmpty() && clock.elapsed() < 15000 && launcher_.state() != QProcess::NotRunning) {
            const QDBusMessage reply = bus.call(QDBusMessage::createMethodCall(
                QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"), QStringLiteral("org.a11y.Bus"),
                QStringLiteral("GetAddress")));
            if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
                accessibilityBus_ = reply.arguments().first().toString();
            else
                QThread::msleep(100);
        }
        QDBusConnection::disconnectFromBus(QStringLiteral("leitor-de-tela"));
        if (accessibilityBus_.isEmpty())
            return QStringLiteral("o barramento de acessibilidade não abriu: ") + QString::fromLocal8Bit(launcher_.readAll());
        return QString();
    }

    // What a program on this desktop is started with. A Qt program finds
    // the accessibility bus through the session bus, as in a user's session:
    // given the bus's address in AT_SPI_BUS_ADDRESS instead, Qt 6.4 never
    // shows itself on it.
    QProcessEnvironment Environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display_);
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), sessionBus_);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        return env;
    }
    const QString& AccessibilityBus() const { return accessibilityBus_; }
    const QString& SessionBus() const { return sessionBus_; }

    bool missing = false;

private:
    QTemporaryDir runtime_;
    QProcess x_, session_, launcher_;
    QString display_, sessionBus_, accessibilityBus_;
};

// The message of a client call's failure, which it takes away.
QString Failure(GError*& error) {
    if (!error) return QString();
    const QString message = QString::fromUtf8(error->message);
    g_clear_error(&error);
    return message;
}

// The program showing the grid, as the client finds it on the bus.
AtspiAccessible* ApplicationOf(qint64 pid, int ms) {
    AtspiAccessible* desktop = atspi_get_desktop(0);
    QElapsedTimer clock;
    clock.start();
    AtspiAccessible* found = nullptr;
    while (!found && clock.elapsed() < ms) {
        // The registry tells the client of programs that come as signals.
        while (g_main_context_iteration(nullptr, FALSE)) {
        }
        GError* error = nullptr;
        const int count = atspi_accessible_get_child_count(desktop, &error);
        Failure(error);
        for (int i = 0; i < count && !found; ++i) {
            AtspiAccessible* app = atspi_accessible_get_child_at_index(desktop, i, &error);
            Failure(error);
            if (app && qint64(atspi_accessible_get_process_id(app, &error)) == pid) found = app;
            else if (app) g_object_unref(app);
            Failure(error);
        }
        if (!found) QThread::msleep(100);
    }
    g_object_unref(desktop);
    return found;
}

// The first table under root, depth first; the children of a table are not
// looked into.
AtspiAccessible* TableUnder(AtspiAccessible* root) {
    GError* error = nullptr;
    if (atspi_accessible_get_role(root, &error) == ATSPI_ROLE_TABLE) return static_cast<AtspiAccessible*>(g_object_ref(root));
    Failure(error);
    const int count = atspi_accessible_get_child_count(root, &error);
    Failure(error);
    for (int i = 0; i < count; ++i) {
        AtspiAccessible* child = atspi_accessible_get_child_at_index(root, i, &error);
        Failure(error);
        if (!child) continue;
        AtspiAccessible* table = TableUnder(child);
        g_object_unref(child);
        if (table) return table;
    }
    return nullptr;
}

// The table's height as the client is told it; -1 with no answer.
int RowsOf(AtspiTable* table) {
    GError* error = nullptr;
    const int rows = atspi_table_get_n_rows(table, &error);
    return Failure(error).isEmpty() ? rows : -1;
}

// The name of the cell the client is given at (row, column); "<nenhuma>"
// with why, when it is given none.
std::string CellAt(AtspiTable* table, int row, int column) {
    GError* error = nullptr;
    AtspiAccessible* cell = atspi_table_get_accessible_at(table, row, column, &error);
    if (!cell) return "<nenhuma> " + Failure(error).toStdString();
    gchar* name = atspi_accessible_get_name(cell, &error);
    const std::string text = name ? std::string(name) : "<sem nome> " + Failure(error).toStdString();
    g_free(name);
    g_object_unref(cell);
    return text;
}

// What the program says of its grid: the current row, the query's current
// record and the rows fetched.
struct GridState {
    int current = -1, record = -1, fetched = -1;
    bool operator==(const GridState&) const = default;
};
std::ostream& operator<<(std::ostream& out, const GridState& s) {
    return out << "corrente " << s.current << " registro " << s.record << " buscadas " << s.fetched;
}

GridState StateOf(QProcess& program) {
    program.write("estado\n");
    const QList<QByteArray> words = LineOf(program, 15000).split(' ');
    GridState s;
    if (words.size() == 6) s = {words[1].toInt(), words[3].toInt(), words[5].toInt()};
    return s;
}

TEST(GridOverTheAccessibilityBus, AReaderAsksByRowAndColumnForRowsNotFetchedAndGetsThem) {
    testsupport::TempFolder tmp;
    {
        fb::ConnectParams p;
        p.databaseName = tmp.file("t.fdb");
        fb::Database db;
        db.setParams(p);
        db.Create();
        db.ExecuteImmediate(
            "CREATE TABLE ITEM (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(20), VALOR NUMERIC(15,2), CFOP INTEGER)");
        db.DefaultTransaction().CommitRetaining();
        db.ExecuteImmediate(QString("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
                                    "INSERT INTO ITEM VALUES (:I, 'Item ' || :I, :I / 100.00, 1102); I = I + 1; "
                                    "END END")
                                .arg(kRows));
        db.DefaultTransaction().CommitRetaining();
        db.Close();
    }

    PrivateDesktop desktop;
    const QString why = desktop.Start();
    if (desktop.missing) GTEST_SKIP() << why.toStdString();
    ASSERT_TRUE(why.isEmpty()) << why.toStdString();

    // The program, on that desktop, with Qt's bridge to the bus switched on
    // as a screen reader's session has it; the user stands on record 11.
    QProcess program;
    QProcessEnvironment env = desktop.Environment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("QT_ACCESSIBILITY"), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::SeparateChannels);
    const auto end = qScopeGuard([&] { Stop(program); });
    program.start(QStringLiteral(GRID_BUS_PROGRAM),
                  {tmp.file("t.fdb"), QStringLiteral("SELECT ID, NOME, VALOR, CFOP FROM ITEM ORDER BY ID"),
                   QStringLiteral("11")});
    ASSERT_EQ(LineOf(program, 60000), "pronto") << program.readAllStandardError().toStdString();
    const GridState standing{10, 11, kStep};
    ASSERT_EQ(StateOf(program), standing);

    // The client, on the accessibility bus of this desktop.
    qputenv("AT_SPI_BUS_ADDRESS", desktop.AccessibilityBus().toLocal8Bit());
    qputenv("DBUS_SESSION_BUS_ADDRESS", desktop.SessionBus().toLocal8Bit());
    ASSERT_EQ(atspi_init(), 0);
    AtspiAccessible* app = ApplicationOf(program.processId(), 30000);
    ASSERT_NE(app, nullptr) << "o programa não apareceu no barramento\n"
                            << program.readAllStandardError().toStdString();
    // Every answer comes from the program, none from what the client kept.
    atspi_accessible_set_cache_mask(app, ATSPI_CACHE_NONE);
    AtspiAccessible* found = TableUnder(app);
    ASSERT_NE(found, nullptr) << "nenhuma tabela no programa";
    AtspiTable* table = atspi_accessible_get_table_iface(found);
    ASSERT_NE(table, nullptr);
    GError* error = nullptr;
    EXPECT_EQ(atspi_table_get_n_columns(table, &error), kColumns) << Failure(error).toStdString();

    // The fetched rows and one more: the first row past them, exactly at
    // the fetch step, may be asked for, and its cells are there.
    EXPECT_EQ(RowsOf(table), kStep + 1);
    const std::string first[kColumns] = {"257", "Item 257", "2,57", "1102"};
    for (int column = 0; column < kColumns; ++column)
        EXPECT_EQ(CellAt(table, kStep, column), first[column]) << "linha " << kStep << ", coluna " << column;
    EXPECT_EQ(StateOf(program), (GridState{10, 11, 2 * kStep}));
    EXPECT_EQ(RowsOf(table), 2 * kStep + 1);

    // The reader goes on to the last row, each time to the last row the
    // table says it has: the table grows by a fetch each time, never past
    // the rows fetched and one more.
    int rows = RowsOf(table);
    for (int steps = 0; rows > 0 && rows <= kRows - 1 && steps < kRows / kStep + 2; ++steps) {
        ASSERT_EQ(CellAt(table, rows - 1, 1), "Item " + std::to_string(rows)) << "linha " << rows - 1;
        const int now = RowsOf(table);
        ASSERT_EQ(now, std::min(rows + kStep, kRows)) << "após a linha " << rows - 1;
        rows = now;
    }
    ASSERT_EQ(rows, kRows);
    const std::string last[kColumns] = {"60000", "Item 60000", "600", "1102"};
    for (int column = 0; column < kColumns; ++column)
        EXPECT_EQ(CellAt(table, kRows - 1, column), last[column]) << "linha " << kRows - 1 << ", coluna " << column;
    EXPECT_EQ(StateOf(program), (GridState{10, 11, kRows})) << "a linha corrente do usuário não se move";
    // Every row asked for was in the table the client was told of.
    EXPECT_FALSE(program.readAllStandardError().contains("invalid index"));

    g_object_unref(table);
    g_object_unref(found);
    g_object_unref(app);
    atspi_exit();
    program.closeWriteChannel();
    EXPECT_TRUE(program.waitForFinished(15000));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
}

}  // namespace
