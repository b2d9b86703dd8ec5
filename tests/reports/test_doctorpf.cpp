// The doctors' fees of a charge slip: what Find sends, what the grid keeps and the widths by
// position.

#include "core/failure.h"
#include "core/forms.h"
#include "core/msgbox.h"
#include "core/widgets/flexgrid.h"
#include "database/dberror.h"
#include "database/procedures.h"
#include "reports/frmdoctorpf.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"

#include <QLineEdit>
#include <QPushButton>
#include <optional>

namespace ris {
namespace {

// Drives the shared fee window through its slip box and Find button and checks three results: the
// grid, the recorded procedure calls and the scripted message boxes. The fixture stores fee lines
// for two slips and then starts recording, and each look-up goes through find(). The second test
// swaps the registered procedure for its own lambdas. The registry is shared by the whole process,
// so the procedure must be saved before the first swap, and TearDown puts it back.
class DoctorPFTest : public test::DbTest {
protected:
    // Slip C1 has two lines and C2 has one, so the row count alone tells which slip the grid
    // holds. Doctor D1 is on both slips, so a look-up by doctor would not give these counts.
    void arrange() override
    {
        test::addRequestLine(conn(), "F1", "MD",
                             {{"SectionRevenueID", "XR"},
                              {"LineKind", "F"},
                              {"RefNum", "C1"},
                              {"IdNum", "V1"},
                              {"HospNum", "H1"},
                              {"ProfID", "D1"},
                              {"Amount", 300},
                              {"TransDate", "2026-03-10 09:00:00"},
                              {"LastName", "A"}});
        test::addRequestLine(conn(), "F2", "MD",
                             {{"SectionRevenueID", "XR"},
                              {"LineKind", "F"},
                              {"RefNum", "C1"},
                              {"IdNum", "V1"},
                              {"HospNum", "H1"},
                              {"ProfID", "D2"},
                              {"Amount", 200},
                              {"TransDate", "2026-03-10 09:00:00"},
                              {"LastName", "A"}});
        test::addRequestLine(conn(), "F3", "MD",
                             {{"SectionRevenueID", "CT"},
                              {"LineKind", "F"},
                              {"RefNum", "C2"},
                              {"IdNum", "V2"},
                              {"HospNum", "H2"},
                              {"ProfID", "D1"},
                              {"Amount", 900},
                              {"TransDate", "2026-03-10 10:00:00"},
                              {"LastName", "B"}});
        conn().setRecordCalls(true);
    }
    void TearDown() override
    {
        // Only a test that swapped the procedure has filled saved. Without this step, later tests
        // in the same process would run the swapped lambda.
        if (saved)
            db::ProcedureRegistry::instance().add(kName, {1}, *saved);
        DbTest::TearDown();
    }
    // Rows() counts the heading row as well, so the two lines of C1 make three rows and return 2.
    // A result of 0 means the heading alone is left.
    int find(frmDoctorPF &w, const QString &slip)
    {
        w.txtChargeSlip->setText(slip);
        w.cmdFind->click();
        return w.grdDetails->Rows() - 1;
    }
    const QString kName = QStringLiteral("Radiology..spRadio_Procedure_PF");
    std::optional<db::Procedure> saved;
};

TEST_P(DoctorPFTest, FindReplacesKeepsOrClearsTheGrid)
{
    frmDoctorPF &w = frmDoctorPF::instance();
    EXPECT_EQ(find(w, QStringLiteral("C1")), 2);
    ASSERT_EQ(w.grdDetails->Cols(), 12);
    EXPECT_EQ(w.grdDetails->TextMatrix(1, 0), QStringLiteral("C1"));
    // Columns 6, 7 and 11 have width zero but still hold data: column 6 is read below as F3.
    const int widths[] = {1100, 2100, 1000, 1000, 700, 3500, 0, 0, 3000, 1500, 1200, 0};
    for (int col = 0; col < 12; ++col)
        EXPECT_EQ(w.grdDetails->ColWidth(col), widths[col]) << col;
    // A second slip replaces the first.
    EXPECT_EQ(find(w, QStringLiteral("C2")), 1);
    EXPECT_EQ(w.grdDetails->TextMatrix(1, 6), QStringLiteral("F3"));
    // An empty box keeps the grid and runs nothing.
    conn().clearRecordedCalls();
    EXPECT_EQ(find(w, QString()), 1);
    EXPECT_TRUE(conn().recordedCalls().isEmpty());
    // Blanks are a slip number: the look-up runs, finds nothing, and the grid is cleared.
    EXPECT_EQ(find(w, QStringLiteral("  ")), 0);
    // The record was cleared before the empty search, so this one call belongs to the blanks,
    // which arrive untrimmed.
    ASSERT_EQ(conn().recordedCalls().size(), 1);
    EXPECT_EQ(conn().recordedCalls()[0].values, QStringList{"  "});
    EXPECT_EQ(w.grdDetails->TextMatrix(1, 0), QString());
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
}

TEST_P(DoctorPFTest, FewerColumnsTakeTheirWidthsAndAFailureLeavesTheGridCleared)
{
    // Copied before add() takes over the name; afterwards the registry would return the lambda.
    saved = db::ProcedureRegistry::instance().find(kName)->procedure;
    db::ProcedureRegistry::instance().add(kName, {1}, [](db::Connection &, const db::ProcArgs &) {
        return db::RecordSet::fromRows({"Slip", "Patient", "IDNum"}, {{"C9", "X", "V9"}});
    });
    frmDoctorPF &w = frmDoctorPF::instance();
    EXPECT_EQ(find(w, QStringLiteral("C9")), 1);
    EXPECT_EQ(w.grdDetails->Cols(), 3);
    // The same 2100 that column 1 has in the twelve-column grid, though the heading differs:
    // position decides the width.
    EXPECT_EQ(w.grdDetails->ColWidth(1), 2100);
    EXPECT_EQ(w.grdDetails->ColWidth(2), 1000);

    // Replaces the first lambda. saved is left alone, because reading the registry now would store
    // that lambda instead of the real procedure.
    db::ProcedureRegistry::instance().add(
        kName, {1}, [](db::Connection &, const db::ProcArgs &) -> db::RecordSet {
            throw db::DbError(QStringLiteral("the slip look-up failed"));
        });
    find(w, QStringLiteral("C9"));
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    // A refusal in plain words comes first, the list's line under it.
    EXPECT_EQ(MsgBoxScript::shown()[0].text,
              QStringLiteral("the slip look-up failed\r\n\r\nThe list could not be read."));
    EXPECT_EQ(MsgBoxScript::shown()[0].details, QStringLiteral("the slip look-up failed"));
    // The row of C9 from the first look-up is gone, so the grid was emptied although the second
    // one threw.
    EXPECT_EQ(w.grdDetails->TextMatrix(1, 0), QString());
}

RIS_DB_TEST_SUITE(DoctorPFTest);

} // namespace
} // namespace ris
