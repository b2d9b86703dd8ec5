/*
 * Checks the outpatient visit listing: which visits the dialog shows for a typed text, what a pick
 * copies into the Outpatient record of `search`, and how calls that cannot run fail. listing()
 * queues a callback for the modal dialog and then calls PatientListing, whose result tells whether
 * a visit was picked. The record belongs to the component and not to the call, so it outlasts a
 * later cancel. arrange() fixes the server time, as the age in the record depends on the day.
 */
#include "platform/components/components.h"
#include "platform/components/outpatientpickdialog.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"
#include "tests/support/widgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace ris {
namespace {

using components::OutpatientPickDialog;
using components::RadiologySearchComponent;

class OutpatientListingTest : public test::DbTest {
protected:
    void arrange() override
    {
        // The day before Mary's birthday: born on March 8th 1985, she is still 40 on March 7th
        // 2026, where a plain difference of the years would give 41.
        conn().dialect().setFixedServerTime(QDateTime(QDate(2026, 3, 7), QTime(10, 0)));
        test::addPatient(conn(), "H1", "O`NEIL", "MARY",
                         {{"MiddleName", "REYES"},
                          {"BirthDate", "1985-03-08 00:00:00"},
                          {"Sex", "F"},
                          {"CivilStatus", "2"},
                          {"HouseStreet", "45 Mabini"},
                          {"Barangay", "Poblacion"},
                          {"Town", "Makati"},
                          {"Province", "Metro Manila"}});
        test::addPatient(conn(), "H2", "CRUZ", "JUAN", {{"MiddleName", "DELA"}, {"Sex", "M"}});
        conn().execute(
            QStringLiteral("INSERT INTO build_file.tbCoCompany (AccountNum, Company, Class) VALUES "
                           "('HMO-1', 'MEDICARE PLUS', 'P')"));
        test::addVisit(conn(), "260011B", "H1",
                       {{"AccountNum", "HMO-1"},
                        {"BillingDate", "2026-03-07 11:30:00"},
                        {"AdmDate", "2026-03-07 08:00:00"}});
        test::addVisit(conn(), "260012B", "H2", {{"AdmDate", "2026-03-06 09:00:00"}});
        // The one visit with a DcrDate, so it is listed only when currentOnly is false. Its
        // patient H2 also has the open visit 260012B, which makes "h2" a check of the visit and
        // not just of the patient.
        test::addVisit(conn(), "250090B", "H2",
                       {{"AdmDate", "2025-11-20 10:00:00"}, {"DcrDate", "2025-11-20 15:00:00"}});
        search.setInitConnection(&conn());
    }

    // Opens the listing and hands its dialog to `pick` (which accepts or rejects it).
    bool listing(const QString &text, bool currentOnly,
                 std::function<void(OutpatientPickDialog *)> pick)
    {
        test::answerNextModal([pick](QWidget *w) {
            auto *list = qobject_cast<OutpatientPickDialog *>(w);
            ASSERT_NE(list, nullptr);
            pick(list);
            // A `pick` that accepts or cancels has already hidden the dialog; one that only reads
            // it is closed here, and the listing returns false.
            if (list->isVisible())
                list->reject();
        });
        return search.PatientListing(text, RadiologySearchComponent::OutpatientVisitListing,
                                     currentOnly);
    }

    static QStringList visitsListed(OutpatientPickDialog *list)
    {
        QStringList ids;
        for (int r = 0; r < list->grdVisits->rowCount(); ++r)
            ids << list->grdVisits->item(r, 0)->text();
        return ids;
    }

    RadiologySearchComponent search;
};

TEST_P(OutpatientListingTest, TypedTextNarrowsTheCurrentVisits)
{
    struct Case {
        const char *typed;
        bool currentOnly;
        QStringList listed;
    };
    // The typed text is tried against the name, the visit number and the hospital number.
    // Apostrophe and backtick count as the same character, and "%" is plain text, so it finds
    // nothing instead of everything.
    const Case cases[] = {
        {"", true, {"260012B", "260011B"}}, // by name: CRUZ before O`NEIL
        {"", false, {"260012B", "250090B", "260011B"}},
        {"o'n", true, {"260011B"}},
        {"O`N", true, {"260011B"}},
        {"2600", true, {"260012B", "260011B"}},
        {"h2", true, {"260012B"}},
        {"%", true, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        QStringList listed;
        EXPECT_FALSE(listing(QString(), c.currentOnly, [&](OutpatientPickDialog *list) {
            list->txtSearch->setText(QString::fromLatin1(c.typed));
            listed = visitsListed(list);
            EXPECT_EQ(list->cmdSelect->isEnabled(), !listed.isEmpty());
        }));
        EXPECT_EQ(listed, c.listed);
    }
}

TEST_P(OutpatientListingTest, APickFillsTheVisitRecordAndACancelLeavesIt)
{
    // The text handed to PatientListing() narrows the list as it opens, so the single row can be
    // taken without typing.
    EXPECT_TRUE(listing(QStringLiteral("o'neil"), true, [](OutpatientPickDialog *list) {
        ASSERT_EQ(list->grdVisits->rowCount(), 1);
        list->cmdSelect->click();
    }));
    const db::OutpatientVisit &v = search.Outpatient;
    // Dates arrive as mm/dd/yyyy text with the time dropped: 2026-03-07 11:30:00 reads
    // "03/07/2026". The last name keeps its stored backtick.
    EXPECT_EQ(
        QStringList({v.Idnumber, v.HospitalNumber, v.AccountNum, v.BillingDate, v.LastName,
                     v.FirstName, v.MiddleName, v.BirthDate, v.Age, v.Sex, v.CivilStatus,
                     v.HouseStreet, v.Barangay, v.Town, v.Province, v.company, v.CompanyClassID}),
        QStringList({"260011B", "H1", "HMO-1", "03/07/2026", "O`NEIL", "MARY", "REYES",
                     "03/08/1985", "40", "F", "2", "45 Mabini", "Poblacion", "Makati",
                     "Metro Manila", "MEDICARE PLUS", "P"}));

    // A visit without a company, birth date or address reads as empty texts.
    EXPECT_TRUE(listing(QStringLiteral("260012"), true, [](OutpatientPickDialog *list) {
        // A cell in column 2 is clicked, not the one with the visit number, so the pick has to go
        // by the row.
        list->grdVisits->setCurrentCell(0, 2);
        emit list->grdVisits->cellDoubleClicked(0, 2);
    }));
    EXPECT_EQ(search.Outpatient.Idnumber, "260012B");
    // Mary's visit filled all five of these fields. Joining them makes the check fail if any one
    // is left over from her.
    EXPECT_EQ(search.Outpatient.company + search.Outpatient.BirthDate + search.Outpatient.Age +
                  search.Outpatient.CivilStatus + search.Outpatient.Town,
              "");

    EXPECT_FALSE(
        listing(QString(), true, [](OutpatientPickDialog *list) { list->cmdCancel->click(); }));
    // The cancel returns false and leaves the earlier pick in place, so a caller must look at the
    // result before reading the record.
    EXPECT_EQ(search.Outpatient.Idnumber, "260012B");
}

TEST_P(OutpatientListingTest, OtherKindsAndAMissingConnectionFail)
{
    // The count runs for the whole test program; none of these calls may open a list.
    const int answered = test::answeredModals();
    // A kind that this listing does not take throws; false is the answer for a user who left the
    // list.
    EXPECT_THROW(search.PatientListing(QString(), 203, true), std::runtime_error);
    RadiologySearchComponent unconnected;
    EXPECT_THROW(unconnected.PatientListing(QString(),
                                            RadiologySearchComponent::OutpatientVisitListing, true),
                 std::runtime_error);
    // `search` is connected and the kind is valid, so the exception below can come only from this
    // hook.
    components::failComponentCall(search.className(), QStringLiteral("Automation error"));
    EXPECT_THROW(
        search.PatientListing(QString(), RadiologySearchComponent::OutpatientVisitListing, true),
        std::runtime_error);
    // Clears the hook before the test ends, since it is tied to the class name and not to
    // `search`.
    components::clearComponentHooks();
    EXPECT_EQ(test::answeredModals(), answered);
}

RIS_DB_TEST_SUITE(OutpatientListingTest);

} // namespace
} // namespace ris
