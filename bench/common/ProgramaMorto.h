#pragma once

// What the benchmarks of a program killed in the middle of an import share:
// the database through the tests' server or the embedded engine, the counts
// of a list of tables (the first read after the kill cleans up what the
// dead program left), and the folder and files opened to the server's user.
#include "fb/Database.h"
#include "fb/Query.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>

#include <cstdio>

namespace bench {

// Through a Firebird server when BREVANTON_TEST_FB_SERVER names one (as
// scripts/test.sh starts it), on the embedded engine otherwise.
inline fb::ConnectParams ParametrosMorto(const QString& banco) {
    fb::ConnectParams p;
    const QString servidor = qEnvironmentVariable("BREVANTON_TEST_FB_SERVER");
    p.databaseName = servidor.isEmpty() ? banco : servidor + QLatin1Char(':') + banco;
    p.password = qEnvironmentVariable("BREVANTON_TEST_FB_PASSWORD", QStringLiteral("masterkey"));
    return p;
}

inline double Segundos(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e9; }

// The count of each table on an attachment of its own, printed after the
// label (each name without its first corta characters); the seconds.
inline double ContaTabelas(const QString& banco, const char* rotulo, const QStringList& tabelas, int corta) {
    fb::Database db(ParametrosMorto(banco));
    QElapsedTimer t;
    t.start();
    db.Open();
    std::printf("%-44s", rotulo);
    for (const QString& tabela : tabelas) {
        QElapsedTimer u;
        u.start();
        fb::Query q(db, &db.DefaultTransaction());
        q.setSql(QStringLiteral("SELECT COUNT(*) FROM ") + tabela);
        q.Open();
        const qint64 n = q.Fields(0).AsInt64();
        q.Close();
        std::printf(" %s=%lld(%.2fs)", tabela.mid(corta).toUtf8().constData(), static_cast<long long>(n), Segundos(u));
    }
    if (db.DefaultTransaction().InTransaction()) db.DefaultTransaction().Commit();
    db.Close();
    const double s = Segundos(t);
    std::printf("  total %.2f s\n", s);
    std::fflush(stdout);
    return s;
}

// The server reaches the folder and the files under its own user.
inline void AbreAoServidor(const QDir& pasta, const QStringList& arquivos) {
    const auto todos = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                       QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                       QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    QFile::setPermissions(pasta.path(), todos);
    for (const QString& f : arquivos) QFile::setPermissions(f, todos);
}

}  // namespace bench
