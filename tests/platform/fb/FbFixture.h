#pragma once

#include "TestSupport.h"
#include "fb/Database.h"

#include <gtest/gtest.h>

#include <memory>

// Runs a test against the embedded engine and, when a private Firebird server
// is running (BREVANTON_TEST_FB_SERVER = "host/port"), against that server.
// Under CI a missing server is a failure, not a skip.
class FbBackendTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override;
    void TearDown() override;

    bool server() const;
    // The name to open a database file of the temporary folder by: the path
    // itself, or "host/port:path" for the server.
    QString dbName(const QString& file) const;
    fb::ConnectParams params(const QString& file) const;
    // A new database in the temporary folder, attached.
    fb::Database& freshDb(const QString& file = QStringLiteral("t.fdb"));

    testsupport::TempFolder tmp;
    std::unique_ptr<fb::Database> db;
};

#define FB_BACKENDS(Suite) \
    INSTANTIATE_TEST_SUITE_P(Backends, Suite, ::testing::Values("embedded", "server"), \
                             [](const auto& info) { return std::string(info.param); })
