/*
 * Runs the work list statement against a small fixed set of request lines and checks which
 * requests it selects and how their cells read. The fixture writes the lines, results, exam starts
 * and one file number under a fixed server clock. A test then alters a base filter, which is
 * turned into SQL with bound values, and each record becomes a list of cell texts. Tests find
 * cells by column position, so a change in column order breaks them. The last test checks the text
 * and age helpers without a database.
 */
#include "database/connection.h"
#include "database/patientfields.h"
#include "database/worklist.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"
#include "tests/support/qtprint.h"

#include <functional>
#include <gtest/gtest.h>

namespace ris::test {
namespace {

// One request line of the fixture and its result, when it has one.
struct Line {
    const char *requestNum;
    const char *revenueId;
    const char *idNum; // a trailing digit: an in-patient
    const char *lastName;
    const char *firstName;
    const char *itemId;
    const char *transDate;
    const char *lineState; // "C": cancelled
    const char *flags;     // s stat, p PEME, u supply, e e-mail, o ongoing, x exam started
    bool result;
    const char *verifyDate; // nullptr: a draft
    const char *released;
    const char *radCodes; // RadCode/RadCode2/RadCode3
    const char *interpretation;
};

// Most lines fall on the fixed server day, 19 December 2026. L12 and L13 are two days older and
// differ in the last character of idNum, which makes L13 alone an in-patient. L06 is cancelled and
// held at once, L07 is pending and held, and L08 has an exam start but no result. L09 is the one
// line outside XR.
const Line kLines[] = {
    {"L01", "XR", "12345B", "CRUZ", "JUAN", "X001", "2026-12-19 08:00:00", "X", "s", false, nullptr,
     nullptr, "", ""},
    {"L02", "XR", "22222B", "SANTOS", "MARIA", "X002", "2026-12-19 08:10:00", "X", "", true,
     nullptr, nullptr, "RAD1//", "DRAFT"},
    {"L03", "XR", "33333B", "REYES", "ANA", "X003", "2026-12-19 08:20:00", "X", "", true,
     "2026-12-19 10:00:00", nullptr, "RAD1/RAD2/", "NORMAL CHEST"},
    {"L04", "XR", "44444B", "LIM", "PEDRO", "X002", "2026-12-19 08:30:00", "X", "", true,
     "2026-12-19 10:00:00", "1", "RAD5//RAD3", "FRACTURE"},
    {"L05", "XR", "55555B", "TAN", "LUIS", "X002", "2026-12-19 08:40:00", "X", "e", true,
     "2026-12-19 10:00:00", "2", "RAD5//", "CLEAR"},
    {"L06", "XR", "66666B", "GO", "ROSA", "X002", "2026-12-19 08:50:00", "C", "o", false, nullptr,
     nullptr, "", ""},
    {"L07", "XR", "77777B", "UY", "CARLO", "X002", "2026-12-19 09:00:00", "X", "o", false, nullptr,
     nullptr, "", ""},
    {"L08", "XR", "88888B", "ONG", "LINA", "X002", "2026-12-19 09:10:00", "X", "x", false, nullptr,
     nullptr, "", ""},
    {"L09", "US", "99999B", "CO", "NINA", "U001", "2026-12-19 09:20:00", "X", "p", false, nullptr,
     nullptr, "", ""},
    {"L10", "XR", "10101B", "SY", "DINO", "S001", "2026-12-19 09:30:00", "X", "u", false, nullptr,
     nullptr, "", ""},
    {"L12", "XR", "12121B", "YAP", "ELSA", "X002", "2026-12-17 09:00:00", "X", "", true,
     "2026-12-17 10:00:00", nullptr, "//", "OLD"},
    {"L13", "XR", "131313", "KOH", "BEN", "X002", "2026-12-17 09:00:00", "X", "", true,
     "2026-12-17 10:00:00", nullptr, "//", "OLD"},
};

bool has(const char *flags, char f)
{
    return QByteArray(flags).contains(f);
}

// A null pointer becomes a null value for the database, while an empty string stays an empty
// string.
QVariant orNull(const char *s)
{
    return s ? QVariant(QString::fromLatin1(s)) : QVariant();
}

QString flag(const char *flags, char f)
{
    return has(flags, f) ? QStringLiteral("1") : QStringLiteral("0");
}

class WorkListTest : public DbTest {
protected:
    // Writes every request line, then an exam start for flag x and a result row only where the
    // line has one. The early continue therefore leaves pending and cancelled requests without a
    // result.
    void arrange() override
    {
        // The clock is pinned to the day of the fixture, because the current work case compares
        // requests with the server's day and would otherwise change with the date of the run.
        conn().dialect().setFixedServerTime(QDateTime(QDate(2026, 12, 19), QTime(12, 0)));
        for (const Line &l : kLines) {
            test::addRequestLine(
                conn(), QString::fromLatin1(l.requestNum), QString::fromLatin1(l.revenueId),
                {{"SectionRevenueID", QString::fromLatin1(l.revenueId)},
                 {"GType", 2},
                 {"LineKind", "E"},
                 {"LineState", QString::fromLatin1(l.lineState)},
                 {"HospNum", QStringLiteral("H") + QString::fromLatin1(l.idNum)},
                 {"IdNum", QString::fromLatin1(l.idNum)},
                 {"LastName", QString::fromLatin1(l.lastName)},
                 {"FirstName", QString::fromLatin1(l.firstName)},
                 {"MiddleName", "SANTOS"},
                 {"ItemID", QString::fromLatin1(l.itemId)},
                 {"Description", QStringLiteral("CHEST PA ") + l.itemId},
                 {"TransDate", QString::fromLatin1(l.transDate)},
                 {"Birthdate", "1990-03-04 00:00:00"},
                 {"isStat", flag(l.flags, 's')},
                 {"isPeme", flag(l.flags, 'p')},
                 {"issupply", flag(l.flags, 'u')},
                 {"EmailResult", flag(l.flags, 'e')},
                 {"isResultOngoing",
                  has(l.flags, 'o') ? QVariant(QStringLiteral("DOC1")) : QVariant()}});
            // Only a start date is written, which is what makes L08 an exam under way.
            if (has(l.flags, 'x'))
                conn().execute(
                    QStringLiteral("INSERT INTO radiology.tbRadioDateofProcedureDone "
                                   "(RequestNum, DeptID, StartDate) VALUES (?, 2, ?)"),
                    {QString::fromLatin1(l.requestNum), QString::fromLatin1(l.transDate)});
            if (!l.result)
                continue;
            // The codes split by position and an empty piece becomes null: "RAD5//RAD3" gives
            // RadCode RAD5, a null RadCode2 and RadCode3 RAD3.
            const QStringList rads = QString::fromLatin1(l.radCodes).split(QLatin1Char('/'));
            auto rad = [&](int i) {
                const QString r = rads.value(i);
                return r.isEmpty() ? QVariant() : QVariant(r);
            };
            // A null verifyDate in the table gives both an empty verifier and a null date, so the
            // two fields agree on whether the result is a draft.
            test::addResultRow(conn(), QString::fromLatin1(l.revenueId),
                               QString::fromLatin1(l.requestNum),
                               {{"VerifyByID", l.verifyDate ? QVariant(QStringLiteral("D1"))
                                                            : QVariant(QString())},
                                {"VerifyDate", orNull(l.verifyDate)},
                                {"isReleased", orNull(l.released)},
                                {"ResultDate", QString::fromLatin1(l.transDate)},
                                {"RadCode", rad(0)},
                                {"RadCode2", rad(1)},
                                {"RadCode3", rad(2)},
                                {"Interpretation", QString::fromLatin1(l.interpretation)}});
        }
        // Hospital numbers are "H" plus idNum, so file number 777 belongs to L01 and to no other
        // line.
        test::addFileNumber(conn(), "XR", "H12345B", "777");
    }

    // The base filter is one day and one section with the statuses left open. It selects nine of
    // the lines: L09 is in US, and L12 and L13 are older.
    static db::WorkListFilter dayOfXr()
    {
        db::WorkListFilter f;
        f.startDate = f.endDate = QDate(2026, 12, 19);
        f.sections = {QStringLiteral("XR")};
        return f;
    }

    // Runs the statement with its binds in the order it supplies them and turns each record into
    // cells. The e-mail setting goes to the cell builder as well as to the statement, so both work
    // from the same filter.
    std::vector<QStringList> rows(const db::WorkListFilter &f)
    {
        const db::WorkListStatement st = db::workListStatement(conn().dialect(), f);
        std::vector<QStringList> out;
        for (db::RecordSet rs = conn().query(st.sql, st.binds); !rs.eof(); rs.moveNext())
            out.push_back(db::workListCells(rs, false, f.patientEmail));
        return out;
    }

    // Takes the request number from column 16 and sorts, so the cases don't depend on row order.
    // Duplicates are kept, so a join that returned a request twice would fail the comparison.
    QString requestNums(const db::WorkListFilter &f)
    {
        QStringList nums;
        for (const QStringList &r : rows(f))
            nums << r.at(16);
        nums.sort();
        return nums.join(QLatin1Char(' '));
    }
};

struct Case {
    const char *name;
    std::function<void(db::WorkListFilter &)> set;
    const char *expected;
};

// Sets both fields together, since the base filter takes all statuses. An empty list is a valid
// input and is expected to read as pending.
void statuses(db::WorkListFilter &f, QStringList s)
{
    f.allStatuses = false;
    f.statuses = std::move(s);
}

TEST_P(WorkListTest, StatementSelectsTheExpectedRequests)
{
    const QString Ex = QStringLiteral("Ex");
    // Each case changes the base filter in one respect and names the requests left. Cancelled is
    // asked for with letter R, although the line itself stores C.
    const Case cases[] = {
        {"the section's day", [](auto &) {}, "L01 L02 L03 L04 L05 L06 L07 L08 L10"},
        {"pending", [](auto &f) { statuses(f, {QStringLiteral("X")}); }, "L01 L07 L08 L10"},
        {"no box ticked reads as pending", [](auto &f) { statuses(f, {}); }, "L01 L07 L08 L10"},
        {"draft", [](auto &f) { statuses(f, {QStringLiteral("Y")}); }, "L02"},
        {"verified, mailed without charge too", [](auto &f) { statuses(f, {QStringLiteral("V")}); },
         "L03 L05"},
        {"released", [](auto &f) { statuses(f, {QStringLiteral("Re")}); }, "L04"},
        {"cancelled, also while held", [](auto &f) { statuses(f, {QStringLiteral("R")}); }, "L06"},
        {"held requests leave every status list with setting 22",
         [](auto &f) {
             // Without the setting, X and R would give L01, L06, L07, L08 and L10. The held lines
             // L06 and L07 drop out, whether cancelled or pending.
             f.resultOngoing = true;
             statuses(f, {QStringLiteral("X"), QStringLiteral("R")});
         },
         "L01 L08 L10"},
        {"exam under way with setting 46",
         [&](auto &f) {
             // With this setting L08 moves from pending to under way. The next case leaves it off
             // and expects Ex to find nothing, just as the plain pending case still lists L08.
             f.procedureTimes = true;
             statuses(f, {Ex});
         },
         "L08"},
        {"under way stays pending without 46", [&](auto &f) { statuses(f, {Ex}); }, ""},
        {"PEME of two sections",
         [](auto &f) {
             // US has to be added because the only PEME line, L09, lies outside the base section.
             f.sections << QStringLiteral("US");
             f.pemeFilter = f.pemeOnly = true;
         },
         "L09"},
        {"stat", [](auto &f) { f.statOnly = true; }, "L01"},
        {"routine", [](auto &f) { f.routineOnly = true; }, "L02 L03 L04 L05 L06 L07 L08 L10"},
        {"tagged supplies left out", [](auto &f) { f.excludeSupply = true; },
         "L01 L02 L03 L04 L05 L06 L07 L08"},
        {"last and first name", [](auto &f) { f.patientText = QStringLiteral("Cruz, Juan"); },
         "L01"},
        {"first name alone", [](auto &f) { f.patientText = QStringLiteral(",Juan"); }, "L01"},
        {"admission number", [](auto &f) { f.patientText = QStringLiteral("12345B"); }, "L01"},
        {"X-ray number at PALUX",
         [](auto &f) {
             // The number matches no name or admission number. It reaches L01 through the file
             // number stored for H12345B.
             f.patientText = QStringLiteral("777");
             f.siteCode = QStringLiteral("PALUX");
         },
         "L01"},
        {"radiologist", [](auto &f) { f.radiologist = QStringLiteral("RAD1"); }, "L02 L03"},
        {"first co-radiologist", [](auto &f) { f.coRadiologist = QStringLiteral("RAD2"); }, "L03"},
        {"second co-radiologist", [](auto &f) { f.coRadiologist = QStringLiteral("RAD3"); }, "L04"},
        {"radiologist or co-radiologist",
         [](auto &f) {
             // The two boxes widen each other: RAD1 finds L02 and L03, RAD3 finds L04 as a second
             // co-radiologist, and the result is all three.
             f.radiologist = QStringLiteral("RAD1");
             f.coRadiologist = QStringLiteral("RAD3");
         },
         "L02 L03 L04"},
        {"no section box ticked", [](auto &f) { f.sections.clear(); }, ""},
        {"current work of in-patients and of the server's day",
         [](auto &f) {
             // All dates are open, yet the out-patient L12 is dropped for its age while the
             // in-patient L13 of the same day stays. L03 and L05 qualify by the server's day.
             f.allDates = true;
             f.currentWorkOnly = true;
             statuses(f, {QStringLiteral("V")});
         },
         "L03 L05 L13"},
        {"the row limit after the status filter",
         [](auto &f) {
             // All four verified lines must come back. A limit applied before the status filter
             // could use up its rows on requests of another status.
             f.allDates = true;
             f.rowLimit = QStringLiteral("B");
             statuses(f, {QStringLiteral("V")});
         },
         "L03 L05 L12 L13"},
        {"exam codes with stray commas",
         [](auto &f) {
             // Empty pieces and outer spaces are dropped, which leaves X001 and X003. An empty
             // code must not count as a search for everything or nothing.
             f.searchByExam = f.examByCode = true;
             f.exams = QStringLiteral(", X001 ,X003,");
         },
         "L01 L03"},
        {"exam description words",
         [](auto &f) {
             // Each word must occur in the description, in any case. "CHEST PA X001" holds both
             // "pa" and "x00", while L10 reads "CHEST PA S001" and fails on the second.
             f.searchByExam = true;
             f.exams = QStringLiteral("pa x00");
         },
         "L01 L02 L03 L04 L05 L06 L07 L08"},
        {"report body", [](auto &f) { f.reportBody = QStringLiteral("normal"); }, "L03"},
        {"SQL typed in a box is a value",
         [](auto &f) {
             // The quotes travel inside bound values, so the text is compared as typed and matches
             // no patient.
             f.patientText = QStringLiteral("x' OR '1'='1");
             f.hospNum = QStringLiteral("' OR 1=1 --");
         },
         ""},
        {"for e-mail", [](auto &f) { f.patientEmail = f.emailOnly = true; }, "L05"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new filter for every case keeps the settings of one from leaking into the next.
        db::WorkListFilter f = dayOfXr();
        c.set(f);
        EXPECT_EQ(requestNums(f), QString::fromLatin1(c.expected));
    }
}

TEST_P(WorkListTest, CellsFollowTheGridRow)
{
    db::WorkListFilter f = dayOfXr();
    f.resultOngoing = true;
    f.patientEmail = true;
    // UY is L07, pending and held. The status letter stays X in column 0 while column 1 shows the
    // held state.
    f.patientText = QStringLiteral("UY");
    std::vector<QStringList> held = rows(f);
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0].at(0), QStringLiteral("X"));
    EXPECT_EQ(held[0].at(1), QStringLiteral("ONGOING"));
    // A held cancelled request keeps its letter where Select reads it.
    f.patientText = QStringLiteral("GO, ROSA");
    held = rows(f);
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0].at(0), QStringLiteral("R"));
    EXPECT_EQ(held[0].at(1), QStringLiteral("ONGOING"));

    f.patientText = QStringLiteral("TAN");
    std::vector<QStringList> r = rows(f);
    ASSERT_EQ(r.size(), 1u);
    const QStringList &c = r[0];
    // Stops the test here on a wrong column count, because the reads by position below need the
    // full row.
    ASSERT_EQ(c.size(), db::WorkListColumnCount);
    EXPECT_EQ(c.at(0), QStringLiteral("V"));
    EXPECT_EQ(c.at(3), QStringLiteral("2026/12/19 08:40:00"));
    EXPECT_EQ(c.at(4), QStringLiteral(" 55555B"));
    EXPECT_EQ(c.at(6), QStringLiteral("TAN, LUIS SANTOS"));
    // The hour is padded to two places with a space, hence the two spaces before 8:40AM.
    EXPECT_EQ(c.at(9), QStringLiteral("Dec 19 2026  8:40AM"));
    EXPECT_EQ(c.at(12), QStringLiteral("03/04/1990"));
    // Born on 4 March 1990, so the birthday in 2026 has passed by the request's day and the age is
    // 36.
    EXPECT_EQ(c.at(13), QStringLiteral("36"));
    EXPECT_EQ(c.at(17), QStringLiteral("XR"));
    EXPECT_EQ(c.at(24), QStringLiteral("12/19/2026"));
    // 10:00:00 is the verification time of L05. The request itself was made at 08:40:00.
    EXPECT_EQ(c.at(25), QStringLiteral("10:00:00"));
    EXPECT_EQ(c.at(27), QStringLiteral("0"));
    // The request's date and time as two digits each from year to second: 2026-12-19 08:40:00
    // gives 261219084000.
    EXPECT_EQ(c.at(28), QStringLiteral("261219084000"));
    EXPECT_EQ(c.at(29), QStringLiteral("1"));
}

// One patient's requests tell one age, computed from the patient's birth date on each
// request's day, whatever copy of the birth date a line took (none, a wrong one, the right one);
// a walk-in's comes from the walk-in's own record.
TEST_P(WorkListTest, APatientHasOneAgeOnEveryRow)
{
    test::addPatient(conn(), "100004", "SANTOS", "LOURDES",
                     {{"MiddleName", "CRUZ"}, {"BirthDate", "1992-07-30 00:00:00"}});
    // The stored Age of 2 disagrees with the birth date on purpose, so the test fails if the
    // stored figure is shown.
    conn().execute(QStringLiteral("INSERT INTO patient_data.tbCashPatient (Hospnum, LastName, "
                                  "FirstName, BirthDate, Age) VALUES ('T0009', 'BABY', 'BOY', "
                                  "'2026-04-10 00:00:00', '2')"));
    // A1 has no birth date of its own, A2 a wrong one and A3 the right one. Using the copy on A2
    // would show 64 instead of 34. A4 is the walk-in, again without a copy.
    const struct {
        const char *request, *section, *hospNum, *idNum, *copy, *day;
    } lines[] = {{"A1", "XR", "100004", "260012B", nullptr, "2026-12-19 08:00:00"},
                 {"A2", "XR", "100004", "260012B", "1962-11-20 00:00:00", "2026-12-19 09:00:00"},
                 {"A3", "XR", "100004", "260020", "1992-07-30 00:00:00", "2026-12-19 10:00:00"},
                 {"A4", "XR", "T0009", "CASH", nullptr, "2026-12-19 11:00:00"}};
    for (const auto &l : lines)
        test::addRequestLine(conn(), QLatin1String(l.request), QLatin1String(l.section),
                             {{"SectionRevenueID", QLatin1String(l.section)},
                              {"GType", 2},
                              {"LineKind", "E"},
                              {"LineState", "X"},
                              {"HospNum", QLatin1String(l.hospNum)},
                              {"IdNum", QLatin1String(l.idNum)},
                              {"LastName", "SANTOS"},
                              {"FirstName", "LOURDES"},
                              {"ItemID", "X001"},
                              {"TransDate", QLatin1String(l.day)},
                              {"Birthdate", orNull(l.copy)}});
    db::WorkListFilter f = dayOfXr();
    f.hospNum = QStringLiteral("100004");
    const std::vector<QStringList> santos = rows(f);
    // The fixture's own hospital numbers start with H, so exactly the three lines of this patient
    // match.
    ASSERT_EQ(santos.size(), 3u);
    for (const QStringList &c : santos) {
        SCOPED_TRACE(c.at(16).toStdString());
        EXPECT_EQ(c.at(12), QStringLiteral("07/30/1992"));
        EXPECT_EQ(c.at(13), QStringLiteral("34"));
    }
    f.hospNum = QStringLiteral("T0009");
    const std::vector<QStringList> baby = rows(f);
    ASSERT_EQ(baby.size(), 1u);
    // From 10 April to 10 December is eight months, and nine more days reach the 19th.
    EXPECT_EQ(baby[0].at(13), QStringLiteral("8M 9D"));
    // The same rule wherever an age is told.
    EXPECT_EQ(db::patientAge(QDate(1992, 7, 30), QDate(2026, 7, 29)), QStringLiteral("33"));
    // The birthday itself counts as completed: 33 on 29 July, 34 on 30 July.
    EXPECT_EQ(db::patientAge(QDate(1992, 7, 30), QDate(2026, 7, 30)), QStringLiteral("34"));
    // A day before the birth gives an empty text, as does a missing birth date below, and not a
    // negative or zero age.
    EXPECT_EQ(db::patientAge(QDate(1992, 7, 30), QDate(1992, 7, 29)), QString());
    EXPECT_EQ(db::patientAge(QDate(), QDate(2026, 7, 30)), QString());
}

RIS_DB_TEST_SUITE(WorkListTest);

TEST(WorkListHelpers, SplitsThePatientBoxAndTheExamCodes)
{
    // A leading space makes digits read as a last name, and the space itself is removed. Without
    // it, "123 4" is taken whole as a number, inner space included.
    EXPECT_EQ(db::splitPatientSearch(QStringLiteral(" 123")).lastName, QStringLiteral("123"));
    EXPECT_EQ(db::splitPatientSearch(QStringLiteral("123 4")).number, QStringLiteral("123 4"));
    EXPECT_EQ(db::workListExamCodes(QStringLiteral(",CT01")), QStringList{QStringLiteral("CT01")});
    // The invalid time counts as midnight in Qt, so the age rests on the dates alone.
    EXPECT_EQ(db::workListAge(QDate(2026, 4, 10), QDateTime(QDate(2026, 12, 19), QTime())),
              QStringLiteral("8M 9D"));
}

} // namespace
} // namespace ris::test
