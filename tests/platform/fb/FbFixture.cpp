/*
 * Gives each test a temporary folder and one database connection, on the embedded engine or on a
 * server according to the test's parameter. SetUp settles whether that backend can run, freshDb
 * builds the connection from params and dbName, and TearDown closes it.
 */
#include "FbFixture.h"

#include <QDir>
#include <QFile>

void FbBackendTest::SetUp() {
    if (server() && testsupport::serverAddress().isEmpty()) {
        // FAIL and GTEST_SKIP return from this function alone, so a derived SetUp has to check the
        // outcome before it goes on.
        if (qEnvironmentVariableIsSet("CI")) FAIL() << "CI needs the private Firebird server (BREVANTON_TEST_FB_SERVER)";
        GTEST_SKIP() << "no Firebird server configured (BREVANTON_TEST_FB_SERVER)";
    }
    // The server runs under its own account: let it into the folder.
    QFile::setPermissions(tmp.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                          QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                          QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
}

void FbBackendTest::TearDown() {
    // db is still null when the test was skipped or never called freshDb.
    if (db) db->Close();
    db.reset();
}

bool FbBackendTest::server() const { return std::string(GetParam()) == "server"; }

QString FbBackendTest::dbName(const QString& file) const {
    const QString path = tmp.file(file);
    return server() ? testsupport::serverAddress() + QLatin1Char(':') + path : path;
}

fb::ConnectParams FbBackendTest::params(const QString& file) const {
    fb::ConnectParams p;
    p.databaseName = dbName(file);
    p.password = server() ? testsupport::serverPassword() : QStringLiteral("masterkey");
    return p;
}

fb::Database& FbBackendTest::freshDb(const QString& file) {
    // A second call replaces db, so a reference returned earlier no longer holds.
    db = std::make_unique<fb::Database>(params(file));
    db->Create();
    return *db;
}
