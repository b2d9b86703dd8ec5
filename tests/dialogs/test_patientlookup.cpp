// The patient look-up over the demo patients: which patients each pair of codes finds, the
// columns a pick list and the look-up read, the apostrophe sent as a backtick, one row against
// several or none, the failure text, and the hourglass over the assessment window.
#include "cashiering/frmassess.h"
#include "core/msgbox.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "database/demodata.h"
#include "database/patients.h"
#include "dialogs/clsassessinfo.h"
#include "tests/support/dbtest.h"

#include <QTimer>

using namespace ris;

namespace {

// Some tests call this procedure directly to check its rows, others go through AssessmentInfo() to
// check what the class makes of them.
const QString kLookup = QStringLiteral("RADIOLOGY..Radio_CashAssessmentInfo_WithLastNameSearching");

class PatientLookupTest : public test::DbTest {
protected:
    void arrange() override
    {
        db::loadDemoData(conn());
        // Ages are computed from the server's date, so it is pinned. On 13 May 2026 a patient born
        // on 14 May 1970 is still 55; one day later the expected age would be wrong.
        conn().dialect().setFixedServerTime(QDateTime(QDate(2026, 5, 13), QTime(10, 0)));
        // Switched on after the demo data is loaded, so that recordedCalls() holds only what the
        // test itself sends.
        conn().setRecordCalls(true);
        // The one instance outlives every test: start each from empty properties.
        AssessmentInfo() = clsAssessInfo();
    }

    // Calls the procedure without the class in between, so the text arrives exactly as written.
    // Each row becomes "IdNum/HospNum"; a patient without a visit has an empty first half, as in
    // "/100101".
    QStringList idsOf(const QString &type, const QString &field, const QString &text)
    {
        db::RecordSet rs = conn().call(kLookup, {type, field, text});
        QStringList ids;
        for (; !rs.eof(); rs.moveNext())
            ids << rs.text(QStringLiteral("IdNum")) + QLatin1Char('/') +
                       rs.text(QStringLiteral("HospNum"));
        return ids;
    }
};

struct Case {
    const char *type;
    const char *field;
    const char *text;
    // Compared as a list, so a change in the sort order fails as surely as a missing patient.
    QStringList found; // IdNum/HospNum in the procedure's order
};

TEST_P(PatientLookupTest, EachPairOfCodesFindsItsPatients)
{
    // The first code picks the group of patients, the second the field searched: 1 the hospital
    // number, 2 the admission number, 3 the last name. Names match from their start and ignore
    // case, so "ros" is enough. Numbers ignore case and outer blanks, as " 260012b " shows.
    // Wildcards are taken literally: "_ELA" would find DELA CRUZ if it were used as a pattern. An
    // apostrophe and a backtick find the same name.
    const Case cases[] = {
        {"1", "3", "ros", {"CASH/T00001"}},
        {"1", "1", "t00001", {"CASH/T00001"}},
        {"1", "2", "T00001", {"CASH/T00001"}}, // a walk-in's admission number is its own
        {"3",
         "3",
         "",
         {"260001/100001", "260302/100302", "260002/100005", "260301/100301", "260021/100002",
          "260003/100002", "260022/100003", "260020/100004", "260054/100054", "260055/100055",
          "260303/100303"}},
        {"3", "1", "100003", {"260022/100003"}}, // not the discharged 250107
        {"6", "1", "100003", {"260022/100003", "250107/100003"}},
        {"4",
         "3",
         "",
         {"260011B/100002", "260016B/100003", "260014B/100003", "260013B/100003", "260015B/100004",
          "260012B/100004", "260051B/100051", "260052B/100052", "260053B/100053"}},
        {"5", "3", "SANTOS", {"260015B/100004", "260012B/100004", "250090B/100004"}},
        {"5", "3", "O'NEIL", {"260011B/100002"}},
        {"5", "3", "o`n", {"260011B/100002"}},
        {"4", "2", " 260012b ", {"260012B/100004"}},
        {"6", "2", "260011B", {}}, // a visit is no admission
        {"3", "3", "%", {}},
        {"3", "3", "_ELA", {}},
        {"7", "1", "100004", {"260012B/100004"}}, // the patient's newest visit
        // SANTOS, MARIA of the work list has no visit.
        {"7", "3", "SANTOS", {"260012B/100004", "/100101"}},
        {"2", "1", "100001", {}},
        {"3", "4", "100001", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(idsOf(c.type, c.field, c.text), c.found)
            << c.type << "/" << c.field << "/" << c.text;
    // A numeric code without a meaning, such as type 2 or field 4 above, just finds nothing, but a
    // type that is not a number is an error.
    EXPECT_THROW(conn().call(kLookup, {"x", "1", ""}), db::DbError);
}

TEST_P(PatientLookupTest, RowsCarryThePickListColumnsAndThePatient)
{
    const db::RecordSet rs = conn().call(kLookup, {"3", "2", "260001"});
    ASSERT_EQ(rs.recordCount(), 1);
    // A lower bound, so columns may be added at the end. The first five are checked by name and
    // position.
    ASSERT_GE(rs.fieldCount(), 17);
    const QStringList first{"IdNum", "HospNum", "LastName", "FirstName", "MiddleName"};
    EXPECT_EQ(rs.fieldNames().mid(0, 5), first);
    ASSERT_TRUE(AssessmentInfo().PatientInformationFound(3, 2, "260001"));
    // A reference to the shared instance, not a copy: after the second look-up below, the same p
    // shows the walk-in.
    const clsAssessInfo &p = AssessmentInfo();
    EXPECT_EQ(p.Idnumber(), "260001");
    EXPECT_EQ(p.HospNumber(), "100001");
    EXPECT_EQ(p.LastName(), "DELA CRUZ");
    EXPECT_EQ(p.FirstName(), "JUAN");
    EXPECT_EQ(p.MiddleName(), "SANTOS");
    EXPECT_EQ(p.BirthDate(), "05/14/1970");
    EXPECT_EQ(p.Age(), "55"); // the day before the birthday
    EXPECT_EQ(p.Sex(), "M");
    EXPECT_EQ(p.CivilStatus(), "M");
    EXPECT_EQ(p.ZipCode(), "1800");
    // The whole address line arrives in Barangay, while HouseStreet and Address stay empty.
    EXPECT_EQ(p.Barangay(), "12 Rizal St., San Roque, Marikina, Metro Manila");
    EXPECT_EQ(p.HouseStreet(), "");
    EXPECT_EQ(p.Address(), "");
    EXPECT_EQ(p.ReqDocID(), "2001");
    EXPECT_EQ(p.ReqDocName(), "GARCIA, PEDRO SANTOS");

    // A walk-in: no admission number, the age as registered, no doctor (NULL reads as "").
    AssessmentInfo().setAddress("kept");
    ASSERT_TRUE(AssessmentInfo().PatientInformationFound(1, 2, "T00001"));
    EXPECT_EQ(p.Idnumber(), "CASH");
    EXPECT_EQ(p.HospNumber(), "T00001");
    EXPECT_EQ(p.Age(), "34");
    EXPECT_EQ(p.ReqDocID(), "");
    EXPECT_EQ(p.Barangay(), "21 Del Pilar St., Sto. Nino");
    // The look-up does not write Address, so a value set by the caller survives it. The "" seen
    // earlier came from the reset in arrange().
    EXPECT_EQ(p.Address(), "kept");
}

TEST_P(PatientLookupTest, OnlyOneRowChangesTheProperties)
{
    // Loads one known patient first, so the two failing look-ups have something they could
    // overwrite. Nine rows and no row both return false and leave this patient in place.
    ASSERT_TRUE(AssessmentInfo().PatientInformationFound(4, 2, "260011B"));
    EXPECT_FALSE(AssessmentInfo().PatientInformationFound(4, 3, "")); // several visits
    EXPECT_FALSE(AssessmentInfo().PatientInformationFound(4, 1, "999999"));
    // The name is stored with a backtick, the same spelling the look-up sends.
    EXPECT_EQ(AssessmentInfo().LastName(), "O`NEIL");
    EXPECT_EQ(AssessmentInfo().Idnumber(), "260011B");

    // The same codes that fail as a look-up succeed as a list: several rows are what a pick list
    // is for. The nine match the visits listed for type 4 in the first test.
    const std::optional<db::RecordSet> both = AssessmentInfo().PatientList(4, 3, "");
    ASSERT_TRUE(both.has_value());
    EXPECT_EQ(both->recordCount(), 9);
    // Finding nobody gives an empty optional without any message box; a box is reserved for a read
    // that fails.
    EXPECT_FALSE(AssessmentInfo().PatientList(4, 1, "999999").has_value());
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
}

TEST_P(PatientLookupTest, AnApostropheGoesAsABacktick)
{
    ASSERT_TRUE(AssessmentInfo().PatientInformationFound(5, 3, "O'NEIL"));
    ASSERT_TRUE(AssessmentInfo().PatientList(5, 3, "O'NEIL").has_value());
    ASSERT_TRUE(AssessmentInfo().PatientList(5, 1, "100002").has_value());
    const QList<db::RecordedCall> &calls = conn().recordedCalls();
    ASSERT_EQ(calls.size(), 3);
    // The recorded values are those that reached the procedure, so the backtick was put in by the
    // class before the call. Both entry points do this, and text without an apostrophe passes
    // unchanged.
    EXPECT_EQ(calls[0].values, QStringList({"5", "3", "O`NEIL"}));
    EXPECT_EQ(calls[1].values, QStringList({"5", "3", "O`NEIL"}));
    EXPECT_EQ(calls[2].values, QStringList({"5", "1", "100002"}));
}

TEST_P(PatientLookupTest, AFailureIsShownByTheListAndPassedOnByTheLookUp)
{
    // Type 1 reads the walk-ins from this table, so dropping it makes the next call fail inside
    // the database.
    conn().execute(QStringLiteral("DROP TABLE patient_data.tbCashPatient"));
    // PatientList handles the error itself: it shows one box and returns an empty optional, the
    // same result as for no match. PatientInformationFound shows nothing and lets the DbError
    // reach its caller, who has to handle it.
    EXPECT_FALSE(AssessmentInfo().PatientList(1, 3, "").has_value());
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    const MsgBoxScript::Shown &box = MsgBoxScript::shown().first();
    EXPECT_EQ(box.text, QStringLiteral("The patient listing could not be read."));
    // The engine's text and the statement are behind the details only.
    EXPECT_TRUE(box.details.contains(QLatin1String("tbCashPatient"), Qt::CaseInsensitive))
        << box.details.toStdString();
    EXPECT_EQ(box.style, vbCritical);
    EXPECT_EQ(box.title, appTitle());
    EXPECT_THROW(AssessmentInfo().PatientInformationFound(1, 3, ""), db::DbError);
}

TEST_P(PatientLookupTest, TheAssessmentWindowShowsTheHourglassWhileTheLookUpRuns)
{
    AssessmentInfo().PatientInformationFound(3, 2, "260001");
    // Has to be checked before instance() is called below, since that creates the window.
    EXPECT_FALSE(frmAssess::exists()); // another caller's look-up does not load it

    frmAssess &assess = frmAssess::instance();
    Qt::CursorShape during = Qt::ArrowCursor;
    // A zero timer fires only when events are processed, and the look-up is the only thing running
    // before the check. Seeing the wait cursor therefore proves that it was set and that events
    // ran while it was on. If the timer had not fired, during would still be the arrow and the
    // check would fail.
    QTimer::singleShot(0, &assess, [&] { during = assess.cursor().shape(); });
    ASSERT_TRUE(AssessmentInfo().PatientInformationFound(3, 2, "260001"));
    EXPECT_EQ(during, Qt::WaitCursor);
    EXPECT_EQ(assess.cursor().shape(), Qt::ArrowCursor);

    // The request record reads the admissions; PostgreSQL drops such a view only when told.
    conn().execute(engine() == db::Engine::Postgres
                       ? QStringLiteral("DROP TABLE patient_data.tbPatient CASCADE")
                       : QStringLiteral("DROP TABLE patient_data.tbPatient"));
    EXPECT_THROW(AssessmentInfo().PatientInformationFound(3, 2, "260001"), db::DbError);
    // The arrow must also return when the look-up throws; otherwise the window would be left with
    // the hourglass after an error.
    EXPECT_EQ(assess.cursor().shape(), Qt::ArrowCursor);
}

TEST_P(PatientLookupTest, BillingFlagsOfAPick)
{
    // There are two levels of "nothing": an unknown patient number gives no flags at all, while a
    // known patient gives nullopt only for a section that has no flag, such as PHARMACY. A NULL
    // flag is neither of these and reads as 0.
    const std::optional<db::PatientBillingFlags> admitted =
        db::patientBillingFlags(conn(), "260002");
    ASSERT_TRUE(admitted.has_value());
    EXPECT_EQ(admitted->ofSection("XRAY"), 0);
    EXPECT_EQ(admitted->ofSection("MAMMO"), 0); // NULL reads as 0
    EXPECT_EQ(admitted->ofSection("CTSCAN"), 1);
    EXPECT_EQ(admitted->ofSection("PHARMACY"), std::nullopt);
    // A number ending in B is a visit, which goes through the same function as an admission. All
    // seven sections are set for this one.
    const std::optional<db::PatientBillingFlags> visit = db::patientBillingFlags(conn(), "260012B");
    ASSERT_TRUE(visit.has_value());
    for (const char *form : {"XRAY", "CTSCAN", "ULTRA", "MRI", "MAMMO", "OBULTRA", "NUCLEAR"})
        EXPECT_EQ(visit->ofSection(form), 1) << form;
    EXPECT_FALSE(db::patientBillingFlags(conn(), "999999").has_value());
}

RIS_DB_TEST_SUITE(PatientLookupTest);

} // namespace
