/*
 * Drives the main window's holiday mark-up, appointment countdown and background picture on a test
 * database. The holiday tests pin the server's clock, call a check or a timer poll by hand, then
 * read the result from the shared session and the holiday label. The clock has to be set before
 * the check that is to read it. The blink test at the end needs neither window nor database.
 */
#include "core/msgbox.h"
#include "core/sectionsetup.h"
#include "core/session.h"
#include "shell/frmmain.h"
#include "tests/support/dbtest.h"
#include "tests/support/qtprint.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace ris {
namespace {

// The main window on the fixture's log-in, without its start-up.
class FrmMainHolidayTest : public test::DbTest {
protected:
    void arrange() override
    {
        // Two holidays on consecutive dates let a test tell a choice made for the 25th from the
        // state of the 26th. The 24th and 27th stay ordinary, as does the 28th until a test adds
        // its row.
        conn().execute(QStringLiteral(
            "INSERT INTO build_file.tbcoHolidays (HolidayDate, isFixed, HolidayName) "
            "VALUES ('2026-12-25 00:00:00', '0', 'Christmas Day'), "
            "('2026-12-26 00:00:00', '0', 'Boxing Day')"));
    }
    void at(int day, int hour = 9, int minute = 0)
    {
        conn().dialect().setFixedServerTime(QDateTime(QDate(2026, 12, day), QTime(hour, minute)));
    }
};

TEST_P(FrmMainHolidayTest, MarkUpFollowsTheServersDate)
{
    frmMain w;
    const Session &s = session();
    at(24);
    w.CheckHoliday();
    EXPECT_FALSE(s.HolidayMarkUp);
    EXPECT_TRUE(w.lblHoliday->isHidden());

    at(25);
    w.CheckHolidayOnDateChange();
    EXPECT_TRUE(s.HolidayMarkUp);
    EXPECT_FALSE(w.lblHoliday->isHidden());
    EXPECT_EQ(w.lblHoliday->text(), QStringLiteral("Today is Christmas Day."));
    EXPECT_TRUE(w.tmrHolidayNotice->isActive());

    // The first poll of the next ordinary day turns the mark-up off again.
    at(27, 0, 1);
    w.tmrTimer_Timer();
    EXPECT_FALSE(s.HolidayMarkUp);
    EXPECT_TRUE(w.lblHoliday->isHidden());
    EXPECT_FALSE(w.tmrHolidayNotice->isActive());
}

TEST_P(FrmMainHolidayTest, DismissalHoldsForItsDateOnly)
{
    frmMain w;
    const Session &s = session();
    at(25);
    w.CheckHoliday();
    ASSERT_TRUE(s.HolidayMarkUp);

    // The answer is queued before the double click, because the box is answered while the click is
    // being handled.
    MsgBoxScript::setNextAnswer(vbNo);
    w.lblHoliday_DblClick();
    EXPECT_TRUE(s.HolidayMarkUp);

    MsgBoxScript::setNextAnswer(vbYes);
    w.lblHoliday_DblClick();
    EXPECT_FALSE(s.HolidayMarkUp);
    EXPECT_TRUE(w.lblHoliday->isHidden());
    EXPECT_FALSE(w.tmrHolidayNotice->isActive());
    const auto &box = MsgBoxScript::shown().last();
    EXPECT_EQ(box.text, QStringLiteral("Do you want to disable Holiday Mark-up?"));
    EXPECT_EQ(box.style, int(vbYesNo | vbQuestion));
    EXPECT_EQ(box.title, QStringLiteral("Diagnostic Imaging System"));

    at(25, 12, 0);
    w.CheckHoliday();
    EXPECT_FALSE(s.HolidayMarkUp) << "the noon check keeps the user's choice for the day";

    at(26);
    w.CheckHolidayOnDateChange();
    EXPECT_TRUE(s.HolidayMarkUp) << "the next holiday is a new date";
    EXPECT_EQ(w.lblHoliday->text(), QStringLiteral("Today is Boxing Day."));
}

TEST_P(FrmMainHolidayTest, NoonPollFindsAHolidayEnteredThatMorning)
{
    frmMain w;
    at(28, 9);
    w.CheckHoliday();
    ASSERT_FALSE(session().HolidayMarkUp);
    conn().execute(
        QStringLiteral("INSERT INTO build_file.tbcoHolidays (HolidayDate, isFixed, HolidayName) "
                       "VALUES ('2026-12-28 00:00:00', '0', 'Holy Innocents')"));
    // The row is already in the table, so a mark-up still off at 11:59 shows that the same-date
    // poll waits for noon.
    at(28, 11, 59);
    w.tmrTimer_Timer();
    EXPECT_FALSE(session().HolidayMarkUp) << "same date, not yet noon";
    at(28, 12, 0);
    w.tmrTimer_Timer();
    EXPECT_TRUE(session().HolidayMarkUp);
    EXPECT_TRUE(session().PollingError.isEmpty());
}

TEST_P(FrmMainHolidayTest, EnablingTheAppointmentTimerKeepsARunningCountdown)
{
    frmMain w;
    // A coarse timer's remaining time may be off by a few percent; this test needs milliseconds.
    w.tmrAppointment->setTimerType(Qt::PreciseTimer);
    w.tmrAppointment->start();
    // After 150 ms about interval - 150 is left, under the bound of interval - 100. A restarted
    // timer would stand close to the full interval and fail.
    QTest::qWait(150);
    LoadRadioSetup(QStringLiteral("XR"));
    EXPECT_TRUE(w.tmrAppointment->isActive());
    EXPECT_LT(w.tmrAppointment->remainingTime(), w.tmrAppointment->interval() - 100)
        << "a section switch must not start the minute again";
}

TEST_P(FrmMainHolidayTest, PictureComesFromTheDatabaseOnlyWhenTheFileIsMissing)
{
    QTemporaryDir folder;
    frmMain w;
    w.setProgramFolder(folder.path());
    session().SiteCode = QStringLiteral("KEF");
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The bytes are PNG although the file written later ends in .jpg, and the picture must show
    // all the same.
    ASSERT_TRUE(image.save(&buffer, "PNG"));

    w.GetPhoto();
    EXPECT_TRUE(w.imgPhoto->isHidden()) << "nothing stored, nothing shown";

    conn().execute(
        QStringLiteral("INSERT INTO radiology.tbRadBG (userid, BGImage) VALUES ('ADMIN', ?)"),
        {bytes});
    w.GetPhoto();
    const QString file = folder.filePath(QStringLiteral("MainMenuKEF.jpg"));
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_FALSE(w.imgPhoto->isHidden());
    EXPECT_FALSE(w.imgPhoto->pixmap().isNull());

    // Recording starts once the file exists, so an empty call list means the third GetPhoto sent
    // the database nothing.
    conn().setRecordCalls(true);
    w.GetPhoto();
    EXPECT_TRUE(conn().recordedCalls().isEmpty()) << "the file beside the program wins";
}

RIS_DB_TEST_SUITE(FrmMainHolidayTest);

TEST(HolidayBlinkColor, Cycle)
{
    // Four steps rise, four hold white and four fall. Steps 11 and 0 share 0x40, so the wrap makes
    // no jump.
    const int grey[12] = {0x40, 0x80, 0xC0, 0xE0, 0xFF, 0xFF, 0xFF, 0xFF, 0xE0, 0xC0, 0x80, 0x40};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(HolidayBlinkColor(i), QColor(grey[i], grey[i], grey[i])) << i;
}

} // namespace
} // namespace ris
