// The libfprint reader against the library's virtual device (FP_VIRTUAL_DEVICE), which takes
// its fingers as commands on a socket: enrolment with a sample to take again, and a finger
// compared with templates the device enrolled. Skipped where the device cannot start.
#include "platform/fingerprint/libfprintreader.h"
#include "tests/support/env.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace ris::fingerprint {
namespace {

// Opens a reader on a socket in a folder of its own for each test. GTEST_SKIP or a failed ASSERT
// in SetUp() keeps the test body from running, so the bodies use m_reader without checking it.
class LibfprintReaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!libfprintAvailable())
            GTEST_SKIP() << "built without libfprint";
        ASSERT_TRUE(m_dir.isValid());
        m_socket = m_dir.filePath(QStringLiteral("device"));
        {
            // The variable has to be set before openLibfprintReader(), and the inner block ends
            // the life of `device` right after it.
            const test::SavedEnv device("FP_VIRTUAL_DEVICE");
            qputenv("FP_VIRTUAL_DEVICE", m_socket.toLocal8Bit());
            m_reader = openLibfprintReader(nullptr);
        }
        if (!m_reader)
            GTEST_SKIP() << "the virtual device is not there";
        // The spy is attached after the reader was opened, so this relies on connected() being
        // sent later, from the event loop that qWaitFor() runs.
        QSignalSpy connected(m_reader.get(), &Reader::connected);
        if (!QTest::qWaitFor([&] { return connected.count() > 0; }, 5000))
            GTEST_SKIP() << "the virtual device did not open";
    }
    void TearDown() override
    {
        // The reader goes before the wait, so its closing can finish while m_dir still holds the
        // socket.
        m_reader.reset();
        QTest::qWait(50); // the device closes on the event loop
    }

    // One command per connection; the device hangs up once it has read it.
    void send(const QString &command)
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(fd, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = m_socket.toLocal8Bit();
        // sun_path is a small fixed array. The strict comparison leaves room for the closing zero,
        // which `address{}` has already put there.
        ASSERT_LT(std::size_t(path.size()), sizeof(address.sun_path));
        std::copy(path.begin(), path.end(), address.sun_path);
        const QByteArray text = command.toUtf8();
        const bool sent =
            ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0 &&
            ::write(fd, text.constData(), std::size_t(text.size())) == text.size();
        // recv() returns 0 once the other end has closed, which shows that the command was read.
        // MSG_DONTWAIT makes it return -1 when nothing has happened yet, so qWaitFor() can run the
        // event loop and try again.
        const bool read = sent && QTest::qWaitFor(
                                      [&] {
                                          char c;
                                          return ::recv(fd, &c, 1, MSG_DONTWAIT) == 0;
                                      },
                                      2000);
        ::close(fd);
        EXPECT_TRUE(read) << command.toStdString();
    }

    // Commands are sent first and wait at the device until enroll() asks for samples. The result
    // is empty when enrolled() does not come within five seconds.
    QByteArray enrol(const QStringList &commands, QList<int> *qualities = nullptr)
    {
        for (const QString &c : commands)
            send(c);
        QSignalSpy quality(m_reader.get(), &Reader::sampleQuality);
        QSignalSpy done(m_reader.get(), &Reader::enrolled);
        m_reader->enroll();
        EXPECT_TRUE(QTest::qWaitFor([&] { return done.count() > 0; }, 5000));
        if (qualities)
            for (const QList<QVariant> &q : quality)
                *qualities << q.at(0).toInt();
        return done.isEmpty() ? QByteArray() : done.first().at(0).toByteArray();
    }

    VerifyOutcome verify(const QList<QByteArray> &templates, const QString &finger)
    {
        send(QStringLiteral("SCAN ") + finger);
        QSignalSpy sample(m_reader.get(), &Reader::sampleAcquired);
        // -2 marks "no answer yet", since -1 is a real outcome that means no match.
        VerifyOutcome outcome{-2, -2};
        const auto c = QObject::connect(m_reader.get(), &Reader::verified,
                                        [&](const VerifyOutcome &o) { outcome = o; });
        m_reader->verify(templates);
        EXPECT_TRUE(QTest::qWaitFor([&] { return outcome.matched != -2; }, 5000));
        // The lambda writes to the local `outcome`, so it must be cut off before this function
        // returns.
        QObject::disconnect(c);
        m_reader->stop();
        EXPECT_EQ(sample.count(), 1);
        return outcome;
    }

    QTemporaryDir m_dir;
    QString m_socket;
    std::unique_ptr<Reader> m_reader;
};

TEST_F(LibfprintReaderTest, EnrolsAndFindsTheMatchingTemplateAmongSeveral)
{
    QList<int> qualities;
    // Three stages need three good scans. The RETRY in between gives one poor sample, so four
    // qualities are reported for one template.
    const QByteArray a =
        enrol({"SET_ENROLL_STAGES 3", "SCAN finger-a", "RETRY 2", "SCAN finger-a", "SCAN finger-a"},
              &qualities);
    ASSERT_FALSE(a.isEmpty());
    EXPECT_EQ(qualities,
              (QList<int>{QualityGood, QualityNoCentralRegion, QualityGood, QualityGood}));
    const QByteArray b = enrol({"SET_ENROLL_STAGES 1", "SCAN finger-b"});
    // The single stage set for finger-b still holds, so one scan is enough here.
    const QByteArray c = enrol({"SCAN finger-c"});
    ASSERT_FALSE(b.isEmpty());
    ASSERT_FALSE(c.isEmpty());
    EXPECT_NE(a, b);

    // `matched` is the position in the list passed in: `a` is third of {b, c, a}, which gives 2.
    VerifyOutcome o = verify({b, c, a}, QStringLiteral("finger-a"));
    EXPECT_EQ(o.matched, 2);
    o = verify({b}, QStringLiteral("finger-a"));
    EXPECT_EQ(o.matched, -1);
    EXPECT_EQ(o.unreadable, -1);
    // The comparison stops at a template that does not read.
    o = verify({b, "not a template", a}, QStringLiteral("finger-a"));
    // `a` would match at position 2, but the bad entry at 1 ends the search before it is reached.
    EXPECT_EQ(o.matched, -1);
    EXPECT_EQ(o.unreadable, 1);
}

} // namespace
} // namespace ris::fingerprint
