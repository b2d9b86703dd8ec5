#include "database/connection.h"
#include "database/dberror.h"
#include "tests/support/privateserver.h"

#include <gtest/gtest.h>

namespace ris {
namespace {

// A server that goes away before and during a save, then comes back: on a server of the test's
// own, which it stops at once as a crash would.
class ServerLossTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!m_server.start()) {
            if (qEnvironmentVariable("RIS_TEST_REQUIRE_POSTGRES") == QLatin1String("1"))
                FAIL() << "no private PostgreSQL server: " << m_server.why().toStdString();
            GTEST_SKIP() << "no PostgreSQL server programs: " << m_server.why().toStdString();
        }
        m_c = db::Connection::open(db::ConnectionSettings::parse(m_server.address()));
    }
    int patients()
    {
        return m_c->query(QStringLiteral("SELECT COUNT(*) AS n FROM patient_data.tbMaster"))
            .field(QStringLiteral("n"))
            .toInt();
    }
    void save(const QString &hosp)
    {
        db::Transaction t(*m_c);
        m_c->execute(QStringLiteral("INSERT INTO patient_data.tbMaster (HospNum, LastName) "
                                    "VALUES (?, ?)"),
                     {hosp, QStringLiteral("SANTOS")});
        t.commit();
    }
    void expectLost(const std::function<void()> &action)
    {
        try {
            action();
            ADD_FAILURE() << "went through without a server";
        } catch (const db::DbError &e) {
            EXPECT_TRUE(e.connectionLost()) << e.what();
            EXPECT_TRUE(e.plainText().startsWith(
                QStringLiteral("The database server cannot be reached.")));
            EXPECT_TRUE(e.plainText().contains(m_c->settings().displayName()));
        }
    }

    test::PrivateServer m_server;
    std::unique_ptr<db::Connection> m_c;
};

TEST_F(ServerLossTest, ASaveWithoutTheServerFailsPlainlyAndTheNextActionReconnects)
{
    save(QStringLiteral("H1"));
    m_server.kill();
    expectLost([this] { save(QStringLiteral("H2")); });
    // Every action while it is away says the same, and none of them ends the session.
    expectLost([this] { patients(); });
    m_server.restart();
    EXPECT_EQ(patients(), 1);
    EXPECT_FALSE(m_c->connectionLost());
    save(QStringLiteral("H3"));
    EXPECT_EQ(patients(), 2);
}

TEST_F(ServerLossTest, ASaveCutOffHalfWayLeavesNothingAndIsNotRunAgain)
{
    expectLost([this] {
        db::Transaction t(*m_c);
        m_c->execute(QStringLiteral("INSERT INTO patient_data.tbMaster (HospNum, LastName) "
                                    "VALUES ('H1', 'REYES')"));
        m_server.kill();
        m_c->execute(QStringLiteral("INSERT INTO patient_data.tbMaster (HospNum, LastName) "
                                    "VALUES ('H2', 'CRUZ')"));
        t.commit();
    });
    m_server.restart();
    // The first line went with the connection; nothing re-sent it.
    EXPECT_EQ(patients(), 0);
    save(QStringLiteral("H3"));
    EXPECT_EQ(patients(), 1);
}

} // namespace
} // namespace ris
