#pragma once

#include "core/session.h"
#include "database/connection.h"
#include "platform/usercomponent/usercomponent.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace ris::test {

// A fresh, migrated database for each test, on SQLite (a temporary data folder holding a copy of
// a migrated one) or on the PostgreSQL server named by RIS_TEST_POSTGRES (a new database made
// from a migrated template, dropped afterwards). The
// connection belongs to a user component that is the session's CurrentUser, as after a log-in.
// Message boxes are scripted for the whole test.
class DbTest : public ::testing::TestWithParam<db::Engine> {
protected:
    // Opens the test's database, then runs arrange(); a fixture's own set-up goes in arrange(),
    // which is left out when the engine is skipped (no server) or the database could not be
    // made.
    void SetUp() override;
    void TearDown() override;
    // The fixture's data and session, on the open database.
    virtual void arrange() {}
    // The database is there and nothing in the set-up so far failed.
    static bool ready() { return !IsSkipped() && !HasFatalFailure(); }
    // The database of SetUp() without arrange(), for a base fixture that adds set-up of its own
    // before its tests' arrange().
    void openDatabase();

    db::Connection &conn() { return *session().CurrentUser->SQLConnection(); }
    // The engine under test; a fixture registered without the parameter machinery (one test per
    // row of a table) gives its own.
    virtual db::Engine engine() const { return GetParam(); }

    // A second workstation on the same database.
    std::unique_ptr<db::Connection> openAnother();
    // A user row with a cheap hash (the costs are part of the stored hash).
    void addUser(const QString &code, const QString &password, bool settingsRight = false,
                 const QString &letters = QString(),
                 const QString &department = QStringLiteral("20"));
    // The user CLERK (password "pw") logged in as the session's user. Use it under
    // ASSERT_NO_FATAL_FAILURE: a refused log-in ends the set-up.
    void logInClerk();
    // A user already added logged in as the session's user; under ASSERT_NO_FATAL_FAILURE too.
    void logInAs(const QString &code, const QString &password = QStringLiteral("pw"));
    // CLERK's log-in 7 on record and as the session's employee and log sequence.
    void recordClerkLogIn();
    // The connection settings of this test's database.
    db::ConnectionSettings settings() const { return m_settings; }

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    db::ConnectionSettings m_settings;
    db::ConnectionSettings m_admin;
    QString m_pgDatabase;
};

std::string engineName(const ::testing::TestParamInfo<db::Engine> &info);

} // namespace ris::test

// Runs every TEST_P of `Suite` once on each engine; test names end in /sqlite or /postgresql.
#define RIS_DB_TEST_SUITE(Suite)                                                                   \
    INSTANTIATE_TEST_SUITE_P(                                                                      \
        Engines, Suite, ::testing::Values(::ris::db::Engine::Sqlite, ::ris::db::Engine::Postgres), \
        ::ris::test::engineName)
