/*
 * Checks the revenue code look-up on its three paths: a code found at once, a name that opens the
 * search list, and a failure. The fixture fills the code table and records the procedure calls, so
 * the tests can compare both the properties and the exact calls behind them. Tests that reach the
 * list arm an answer before calling Validate, since that call waits until the list is closed. The
 * look-up is one shared object, so a record found earlier stays in it until a later search
 * succeeds.
 */
#include "dialogs/clsradiorevenuecode.h"

#include "core/msgbox.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "dialogs/frmsearch.h"
#include "tests/support/dbtest.h"
#include "tests/support/qtprint.h"
#include "tests/support/sections.h"
#include "tests/support/widgets.h"

#include <QLabel>

namespace ris::test {
namespace {

class RevenueCodeTest : public DbTest {
protected:
    void arrange() override
    {
        addSection(conn(), "XR", "XRAY", 2);
        addSection(conn(), "CT", "CTSCAN", 1);
        addUser("CLERK", "x");
        // XR and CT belong to a department and the other three have none. From section XR the
        // look-up reaches the codes without a department but not CT, unless unified sections are
        // on.
        addCode("XR", "X-RAY", "XR", "");
        addCode("CT", "C.T. SCAN", "CT", "");
        addCode("PH", "PHARMACY", QString(), "PH-MED");
        // The apostrophe is stored as a backtick, so a typed "NURSERY'S" matches only after it has
        // been converted.
        addCode("NS", "NURSERY`S SUPPLIES", QString(), "NS-SUP");
        addCode("CS", "CENTRAL SUPPLIES", QString(), "CS-SUP");
        Session &s = session();
        s.CurrentRevenueID = "XR";
        s.CurrentEmployeeID = "CLERK";
        // Switched on last, so the set-up above is not among the recorded calls.
        conn().setRecordCalls(true);
    }
    void addCode(const QString &code, const QString &name, const QString &department,
                 const QString &inventory)
    {
        // A null department is stored as SQL NULL, not as empty text. The account code is derived
        // from the code, so PH gets "AC-PH", and CashCommunication is left NULL to test how that
        // reads.
        conn().execute("INSERT INTO build_file.tbCoRevenueCode (revenueid, ItemName, LocationID, "
                       "DepartmentCode, RecordStatus, risactive, AccountCode, GroupCode, "
                       "WithItems, SearchInventory, CashCommunication, InvCode) "
                       "VALUES (?, ?, '30', ?, 'A', '1', ?, 'SUP', 'Y', '1', NULL, ?)",
                       {code, name, department.isNull() ? QVariant() : QVariant(department),
                        "AC-" + code, inventory});
    }
    // Picks the row showing `name` once the list is loaded with `criteria`.
    static void pickFromList(const QString &criteria, const QString &name)
    {
        // The texts are captured by copy because the handler runs later, inside Validate, when
        // this function has already returned.
        answerNextModal([criteria, name](QWidget *w) {
            auto *search = qobject_cast<frmSearch *>(w);
            ASSERT_NE(search, nullptr);
            EXPECT_EQ(search->lblSTitle->text(), "Revenue Codes");
            search->setCriteria(criteria);
            search->LoadSearchList();
            // Row 0 is the heading. Column 1 holds the name and column 2 the code.
            for (int r = 1; r < search->grdDispWindow->Rows(); ++r) {
                if (search->grdDispWindow->TextMatrix(r, 1) == name) {
                    search->grdDispWindow->moveTo(r, 1);
                    search->cmdSelect_Click();
                    return;
                }
            }
            // The list is closed even when the row is missing; otherwise Validate would go on
            // waiting and the test would hang instead of failing.
            ADD_FAILURE() << "no row " << name.toStdString();
            search->cmdCancel_Click();
        });
    }
};

TEST_P(RevenueCodeTest, AnExactCodeFillsEveryPropertyWithoutTheList)
{
    const int modals = answeredModals();
    clsRadioRevenueCode &lookup = RevenueCodeLookup();
    EXPECT_EQ(&lookup, &RevenueCodeLookup());
    // Typed in small letters, yet found as PH by the exact call.
    ASSERT_TRUE(lookup.Validate("ph"));
    EXPECT_EQ(lookup.RevenueID(), "PH");
    EXPECT_EQ(lookup.Revenue(), "PHARMACY");
    EXPECT_EQ(lookup.WithItems(), "Y");
    EXPECT_EQ(lookup.AccountCode(), "AC-PH");
    EXPECT_EQ(lookup.GroupCode(), "SUP");
    EXPECT_TRUE(lookup.SearchInventory());
    EXPECT_EQ(lookup.LocationID(), "30");
    EXPECT_FALSE(lookup.CashCommunication()) << "NULL reads as False";
    EXPECT_EQ(lookup.InventoryCode(), "PH-MED");
    // An exact code needs a single call: no count, no listing and no reload.
    EXPECT_EQ(conn().recordedCalls().size(), 1);
    EXPECT_EQ(answeredModals(), modals);
}

// The typed apostrophe reaches the exact and count calls as a backtick, the first listing as
// typed; with unified sections every call, the reload too, names the employee.
TEST_P(RevenueCodeTest, EveryCallOfAPickGoesToTheChosenProcedure)
{
    for (const bool unified : {false, true}) {
        SCOPED_TRACE(unified ? "unified sections" : "one section");
        session().SetupUnifiedSections = unified;
        conn().clearRecordedCalls();
        pickFromList("NURSERY", "NURSERY`S SUPPLIES");
        ASSERT_TRUE(RevenueCodeLookup().Validate("NURSERY'S"));
        EXPECT_EQ(RevenueCodeLookup().RevenueID(), "NS");
        EXPECT_EQ(RevenueCodeLookup().InventoryCode(), "NS-SUP");

        const QString procedure = unified ? "radiology..spRadio_SearchRevenueCodes_AllSecs"
                                          : "radiology..spRadio_SearchRevenueCodes";
        // The calls in order: the exact code (mode 1), the count of candidates (2), the listing
        // when the list opens (0), the listing for the criteria typed there (0), and the reload of
        // the picked code NS (1).
        QList<QStringList> expected{{"XR", "1", "NURSERY`S"},
                                    {"XR", "2", "NURSERY`S"},
                                    {"XR", "0", "NURSERY'S"},
                                    {"XR", "0", "NURSERY"},
                                    {"XR", "1", "NS"}};
        const QList<db::RecordedCall> &calls = conn().recordedCalls();
        // Must stop the test on a mismatch, since the loop indexes both lists by the same number.
        ASSERT_EQ(calls.size(), expected.size());
        for (int i = 0; i < calls.size(); ++i) {
            // With unified sections the employee is added as a fourth value, after the section,
            // mode and text.
            if (unified)
                expected[i] << "CLERK";
            EXPECT_EQ(calls[i].name, procedure) << i;
            EXPECT_EQ(calls[i].values, expected[i]) << i;
        }
    }
}

TEST_P(RevenueCodeTest, UnifiedSectionsReachTheCodesOfTheEmployeesOtherSections)
{
    // The session is in XR, so CT counts as no candidate: one message appears and no list opens.
    // The same text is found below once unified sections are on.
    ASSERT_FALSE(RevenueCodeLookup().Validate("CT"));
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown().at(0).text, "Item does not exists.");
    EXPECT_EQ(MsgBoxScript::shown().at(0).style, vbExclamation);
    session().SetupUnifiedSections = true;
    ASSERT_TRUE(RevenueCodeLookup().Validate("CT"));
    EXPECT_EQ(RevenueCodeLookup().Revenue(), "C.T. SCAN");
}

// No candidate, a closed list and a picked code gone before its reload all answer False and
// keep the record found before.
TEST_P(RevenueCodeTest, AFailedLookUpKeepsTheEarlierRecord)
{
    clsRadioRevenueCode &lookup = RevenueCodeLookup();
    // PH is the record that must survive the three failures below.
    ASSERT_TRUE(lookup.Validate("PH"));

    EXPECT_FALSE(lookup.Validate("ZZZ"));
    EXPECT_EQ(MsgBoxScript::shown().size(), 1);

    answerNextModal([](QWidget *w) { qobject_cast<frmSearch *>(w)->cmdCancel_Click(); });
    // "SUPP" is part of two names, NURSERY`S SUPPLIES and CENTRAL SUPPLIES, so the list opens.
    EXPECT_FALSE(lookup.Validate("SUPP"));
    // Still the one message from ZZZ; the count is not reset between the steps.
    EXPECT_EQ(MsgBoxScript::shown().size(), 1) << "a closed list says nothing";

    answerNextModal([this](QWidget *w) {
        auto *search = qobject_cast<frmSearch *>(w);
        ASSERT_NE(search, nullptr);
        // Makes sure that row 1 is the code about to be deleted; with another code there, the
        // reload would succeed.
        ASSERT_EQ(search->grdDispWindow->TextMatrix(1, 2), "CS");
        // Deleted after the list was loaded and before Select, so the pick itself is good and the
        // reload by code finds nothing.
        conn().execute("DELETE FROM build_file.tbCoRevenueCode WHERE revenueid = 'CS'");
        search->cmdSelect_Click();
    });
    EXPECT_FALSE(lookup.Validate("SUPP"));

    EXPECT_EQ(lookup.RevenueID(), "PH");
    EXPECT_EQ(lookup.Revenue(), "PHARMACY");
    EXPECT_EQ(lookup.InventoryCode(), "PH-MED");
}

RIS_DB_TEST_SUITE(RevenueCodeTest);

} // namespace
} // namespace ris::test
