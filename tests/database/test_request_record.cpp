/*
 * Checks the letters that tell how far a request has come, which are derived both in SQL and in
 * C++. One table of stored states seeds the database and also supplies the expected values, so the
 * two stay in step. The database tests read the request view; one of them runs the SQL letter and
 * db::workListLetter over the same rows under each combination of two settings. The plain tests
 * call the C++ functions with hand-built input and need no database.
 */
#include "database/crossschemaviews.h"
#include "database/requestletters.h"
#include "database/sqlfunctions.h"
#include "database/statusletters.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"
#include "tests/support/qtprint.h"

#include <gtest/gtest.h>

namespace ris::test {
namespace {

using db::WorkListLetterOptions;
using db::WorkListRow;

// The stored states of a request line and its result, and the letters the record derives.
struct StoredState {
    // Must be unique and rise down the table: the work list test sorts by it and uses the row's
    // position as the index into kStates.
    const char *requestNum;
    const char *lineKind;
    const char *lineState; // nullptr: NULL
    // Whether a result row is stored at all; when false, the verifier, date and release values
    // below go unused.
    bool result;
    const char *verifyBy;
    const char *verifyDate; // nullptr: NULL
    const char *released;   // nullptr: NULL
    const char *status;     // expected Status
    const char *swfin;      // expected swfin; nullptr: NULL
    const char *workList;   // expected letter without settings 22 and 46
};

// The columns can disagree for one line. R06 is cancelled without a result: Status stays X, swfin
// is C and the work list shows R. R04 and R05 differ only in the release value: "1" gives Re, "2"
// stays V. R10 has a date but no verifier, so Status is Y, yet the work list shows X because Y
// there needs the date to be empty.
const StoredState kStates[] = {
    {"R01", "E", "X", false, nullptr, nullptr, nullptr, "X", "X", "X"},
    {"R02", "E", "X", true, "", nullptr, nullptr, "Y", "Y", "Y"},
    {"R03", "E", "X", true, "D1", "2026-12-20 10:00:00", nullptr, "V", "Y", "V"},
    {"R04", "E", "X", true, "D1", "2026-12-20 10:00:00", "1", "V", "Y", "Re"},
    {"R05", "E", "X", true, "D1", "2026-12-20 10:00:00", "2", "V", "Y", "V"},
    {"R06", "E", "C", false, nullptr, nullptr, nullptr, "X", "C", "R"},
    {"R07", "F", nullptr, false, nullptr, nullptr, nullptr, "X", nullptr, "X"},
    {"R08", "R", nullptr, false, nullptr, nullptr, nullptr, "X", nullptr, "X"},
    // A verifier without a date is still a draft; a date without a verifier is no draft either.
    {"R09", "E", "X", true, "D1", nullptr, nullptr, "Y", "Y", "Y"},
    {"R10", "E", "X", true, "", "2026-12-20 10:00:00", nullptr, "Y", "Y", "X"},
};

// Keeps NULL and the empty string apart: nullptr becomes an invalid QVariant, "" stays a string.
// R01's missing verifier and R02's blank one depend on this.
QVariant orNull(const char *s)
{
    return s ? QVariant(QString::fromLatin1(s)) : QVariant();
}

class RequestRecordTest : public DbTest {
protected:
    // All lines share one patient and one admission, so the joins tested below apply to each of
    // them. GType is 2, and exam times stored under DeptID 2 are the ones these lines show.
    void arrange() override
    {
        for (const StoredState &s : kStates) {
            test::addRequestLine(conn(), QString::fromLatin1(s.requestNum), "XR",
                                 {{"SectionRevenueID", "XR"},
                                  {"GType", 2},
                                  {"LineKind", QString::fromLatin1(s.lineKind)},
                                  {"LineState", orNull(s.lineState)},
                                  {"HospNum", "100001"},
                                  {"IdNum", "500123B"},
                                  {"LastName", "CRUZ"},
                                  {"FirstName", "JUAN"},
                                  {"MiddleName", "SANTOS"},
                                  {"ItemID", "X001"},
                                  {"TransDate", "2026-12-19 08:00:00"}});
            if (s.result)
                test::addResultRow(conn(), "XR", QString::fromLatin1(s.requestNum),
                                   {{"VerifyByID", orNull(s.verifyBy)},
                                    {"VerifyDate", orNull(s.verifyDate)},
                                    {"isReleased", orNull(s.released)},
                                    {"ResultDate", "2026-12-19 09:00:00"},
                                    {"RadCode", "RAD1"},
                                    {"RadCode2", "RAD2"},
                                    {"RadCode3", "RAD3"}});
        }
    }

    // The view is chosen by the engine the test runs on, so queries paste in its name instead of
    // fixing one.
    QString view() const { return db::radiologyRequestsView(engine()); }
};

TEST_P(RequestRecordTest, DerivesStatusAndSwfinFromTheStoredState)
{
    for (const StoredState &s : kStates) {
        SCOPED_TRACE(s.requestNum);
        db::RecordSet rs = conn().query(QStringLiteral("SELECT Status, swfin FROM ") + view() +
                                            QStringLiteral(" WHERE RequestNum = ?"),
                                        {QString::fromLatin1(s.requestNum)});
        ASSERT_FALSE(rs.eof());
        EXPECT_EQ(rs.text(QStringLiteral("Status")), QString::fromLatin1(s.status));
        // NULL is tested on the field itself, since a null QString equals an empty one and
        // comparing text would hide the difference.
        if (s.swfin)
            EXPECT_EQ(rs.text(QStringLiteral("swfin")), QString::fromLatin1(s.swfin));
        else
            EXPECT_TRUE(rs.field(QStringLiteral("swfin")).isNull());
    }
}

TEST_P(RequestRecordTest, JoinsExamTimesAdmissionFileNumberAndResultColumns)
{
    // R03 gets a start without an end under its own section, and a start with an end under DeptID
    // 3. A join that ignored the section would show an ExamEnd or return R03 twice; both are
    // checked below.
    conn().execute(QStringLiteral("INSERT INTO radiology.tbRadioDateofProcedureDone (RequestNum, "
                                  "DeptID, StartDate) VALUES ('R03', 2, '2026-12-19 08:30:00')"));
    // Another section's times and file number are not this line's.
    conn().execute(QStringLiteral("INSERT INTO radiology.tbRadioDateofProcedureDone (RequestNum, "
                                  "DeptID, StartDate, DateandTime) VALUES ('R03', 3, "
                                  "'2026-12-19 08:30:00', '2026-12-19 08:45:00')"));
    test::addFileNumber(conn(), "XR", "100001", "XR-77");
    // Same patient number but another section, so XrayNum must still read XR-77.
    test::addFileNumber(conn(), "US", "100001", "US-12");
    test::admit(conn(), "500123B", "100001", {{"DcrDate", "2026-12-21 07:00:00"}});
    db::RecordSet rs = conn().query(QStringLiteral("SELECT * FROM ") + view() +
                                    QStringLiteral(" WHERE RequestNum = 'R03'"));
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs.text(QStringLiteral("Patient Name")), QStringLiteral("CRUZ, JUAN SANTOS"));
    EXPECT_EQ(rs.text(QStringLiteral("XrayNum")), QStringLiteral("XR-77"));
    EXPECT_FALSE(rs.field(QStringLiteral("DcrDate")).isNull());
    EXPECT_FALSE(rs.field(QStringLiteral("ExamStart")).isNull());
    EXPECT_TRUE(rs.field(QStringLiteral("ExamEnd")).isNull());
    EXPECT_EQ(rs.text(QStringLiteral("VerifiedBy")), QStringLiteral("D1"));
    // The names shift by one: RadCode2 is shown as CoRadiologist1 and RadCode3 as CoRadiologist2.
    EXPECT_EQ(rs.text(QStringLiteral("CoRadiologist1")), QStringLiteral("RAD2"));
    EXPECT_EQ(rs.text(QStringLiteral("CoRadiologist2")), QStringLiteral("RAD3"));
    rs.moveNext();
    // A second row here would mean that one of the joins multiplied the line.
    EXPECT_TRUE(rs.eof());

    // Every line once, with or without a result, and the results under their own name.
    EXPECT_EQ(conn().query(QStringLiteral("SELECT COUNT(*) FROM ") + view()).field(0).toInt(),
              int(std::size(kStates)));
    // Only RadCode2 is compared; the other two columns are selected because the query would fail
    // if the table lacked them.
    db::RecordSet results =
        conn().query(QStringLiteral("SELECT interpretationcode, RadCode2, EditCount FROM "
                                    "radiology.tbRadiologyResults WHERE RequestNum = 'R04'"));
    ASSERT_FALSE(results.eof());
    EXPECT_EQ(results.text(QStringLiteral("RadCode2")), QStringLiteral("RAD2"));
}

// The work list computes its letter in its statement; the rows must read as the C++ letter does,
// under every combination of the two settings.
TEST_P(RequestRecordTest, WorkListLetterInSqlAgreesWithTheFunction)
{
    // Gives the settings something to act on. With the first on, R04 and R06 turn to ONGOING. With
    // the second on, R01 turns from X to Ex, having started and not ended; R06 has started too but
    // stays R as cancelled, and R02 has already ended.
    conn().execute(QStringLiteral("UPDATE radiology.tbRISRequestLine SET isResultOngoing = 'E1' "
                                  "WHERE RequestNum IN ('R04', 'R06')"));
    conn().execute(QStringLiteral("INSERT INTO radiology.tbRadioDateofProcedureDone (RequestNum, "
                                  "DeptID, StartDate, DateandTime) VALUES ('R01', 2, "
                                  "'2026-12-19 08:30:00', NULL), ('R06', 2, "
                                  "'2026-12-19 08:30:00', NULL), ('R02', 2, "
                                  "'2026-12-19 08:30:00', '2026-12-19 08:40:00')"));
    // Counts letters that differ from those under default options; if it stayed at zero, the
    // comparison would have proved nothing about the settings.
    int differing = 0;
    for (const bool ongoing : {false, true}) {
        for (const bool times : {false, true}) {
            db::RecordSet rs =
                conn().query(QStringLiteral("SELECT A.*, ") +
                             db::sql::workListLetter(QStringLiteral("A"), ongoing, times) +
                             QStringLiteral(" AS Letter FROM ") + view() +
                             QStringLiteral(" A ORDER BY A.RequestNum"));
            int rows = 0;
            for (; !rs.eof(); rs.moveNext(), ++rows) {
                // Filled from the columns of the same row, so both derivations see the same state.
                // The verify date and the exam times count only as set or not set, whatever their
                // value.
                WorkListRow row;
                row.status = rs.text(QStringLiteral("Status"));
                row.swfin = rs.text(QStringLiteral("swfin"));
                row.verifyDateSet = !rs.field(QStringLiteral("VerifyDate")).isNull();
                row.isReleased = rs.text(QStringLiteral("isReleased"));
                row.isResultOngoing = rs.text(QStringLiteral("isResultOngoing"));
                row.examStarted = !rs.field(QStringLiteral("ExamStart")).isNull();
                row.examEnded = !rs.field(QStringLiteral("ExamEnd")).isNull();
                const QString cpp = db::workListLetter(row, {ongoing, times});
                EXPECT_EQ(rs.text(QStringLiteral("Letter")), cpp)
                    << rs.text(QStringLiteral("RequestNum")).toStdString() << " ongoing " << ongoing
                    << " times " << times;
                // With both settings off the letters must also equal the table's, which guards
                // against SQL and C++ agreeing on a wrong answer. The row number works as an index
                // because of the ORDER BY.
                if (!ongoing && !times) {
                    const int i = rows;
                    EXPECT_EQ(cpp, QString::fromLatin1(kStates[i].workList))
                        << kStates[i].requestNum;
                }
                if (cpp != db::workListLetter(row, {}))
                    ++differing;
            }
            EXPECT_EQ(rows, int(std::size(kStates)));
        }
    }
    // The settings did change letters (ONGOING, Ex), so the agreement covered those branches.
    EXPECT_GT(differing, 0);
}

RIS_DB_TEST_SUITE(RequestRecordTest);

TEST(WorkListLetterTest, FollowsTheRulesInOrder)
{
    struct Case {
        WorkListRow row;
        WorkListLetterOptions options;
        const char *letter;
    };
    // A row lists status, swfin, whether the verify date is set, release value, ongoing mark, exam
    // started and exam ended; the options are ongoing, then times. The exam must have started and
    // not ended to give Ex: with both flags true the letter is X again. A release value of "1"
    // gives Re only with the verify date set; without it the letter is X.
    const Case cases[] = {
        {{QString(), QString(), false, {}, {}, false, false}, {}, "X"},
        {{"X", "X", false, {}, {}, false, false}, {}, "X"},
        // A cancelled request still reading "X" is cancelled, not pending.
        {{"X", "C", false, {}, {}, false, false}, {}, "R"},
        {{"X", "C", false, {}, {}, true, false}, {false, true}, "R"},
        {{"X", "X", false, {}, {}, true, false}, {false, true}, "Ex"},
        {{"X", "X", false, {}, {}, true, false}, {}, "X"},
        {{"X", "X", false, {}, {}, true, true}, {false, true}, "X"},
        {{"Y", "Y", false, {}, {}, false, false}, {}, "Y"},
        {{"V", "Y", true, {}, {}, false, false}, {}, "V"},
        {{"V", "Y", true, "2", {}, false, false}, {}, "V"},
        {{"V", "Y", true, "1", {}, false, false}, {}, "Re"},
        {{"V", "Y", false, "1", {}, false, false}, {}, "X"},
        // Setting 22 puts ONGOING first and leaves the full rules after it.
        {{"V", "Y", true, "1", "E1", false, false}, {true, false}, "ONGOING"},
        {{"V", "Y", true, "1", {}, false, false}, {true, false}, "Re"},
        {{"X", "C", false, {}, "E1", false, false}, {true, false}, "ONGOING"},
        {{"V", "Y", true, "1", "E1", false, false}, {}, "Re"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(db::workListLetter(c.row, c.options), QString::fromLatin1(c.letter))
            << c.row.status.toStdString() << "/" << c.row.swfin.toStdString() << "/"
            << c.row.isReleased.toStdString();
}

TEST(AssessmentShownAsTest, EachStateAsTheStatusWindowShowsIt)
{
    // Each call passes both the date and the OR number, so the status alone decides: empty shows
    // the date, "1" the number, and the other three a fixed word.
    const std::pair<const char *, const char *> cases[] = {{"", "12/26/2026"},
                                                           {"1", "OR-5521"},
                                                           {"R", "REVOKED"},
                                                           {"C", "CANCELLED"},
                                                           {"X", "EXPIRED"}};
    for (const auto &[status, shown] : cases)
        EXPECT_EQ(db::assessmentShownAs(status, "12/26/2026", "OR-5521"), shown) << status;
}

TEST(RequestStatusLetterTest, ReadsSwfin)
{
    struct Case {
        const char *swfin;
        bool verified;
        const char *letter;
    };
    // Verification matters only for Y, which becomes V; X stays X either way. An unlisted value
    // such as Q falls to R along with C. An empty swfin gives S here, whereas workListLetter gives
    // X for an empty row, so the two functions are not interchangeable.
    const Case cases[] = {{"X", false, "X"}, {"X", true, "X"},  {"Y", false, "Y"}, {"Y", true, "V"},
                          {"", false, "S"},  {"C", false, "R"}, {"Q", true, "R"}};
    for (const Case &c : cases)
        EXPECT_EQ(db::requestStatusLetter(QString::fromLatin1(c.swfin), c.verified),
                  QString::fromLatin1(c.letter))
            << c.swfin << " " << c.verified;
}

} // namespace
} // namespace ris::test
