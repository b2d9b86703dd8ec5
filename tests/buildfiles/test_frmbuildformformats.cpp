// The result form formats and the format and film picker: the picker's two lists and what Select
// and Cancel hand back, the panel's states, a code that another section has, the rename in every
// section, the exam look-ups, and an assignment only to an exam the section has.
#include "buildfiles/exams/frmbuildformformats.h"
#include "buildfiles/exams/frmsearchformformats.h"
#include "core/widgets/flexgrid.h"
#include "dialogs/clsloadexam.h"
#include "tests/buildfiles/exambuildfixture.h"

#include "database/dberror.h"

#include <QGroupBox>
#include <QTest>

namespace ris {
namespace {

// Adds formats and films that differ in section, form and active state, so that a list filtered by
// the wrong one shows a wrong name.
class FormFormatsTest : public test::ExamBuildTest {
protected:
    void arrange() override
    {
        ASSERT_NO_FATAL_FAILURE(ExamBuildTest::arrange());
        // XRF2 is inactive and CTF1 belongs to CT. In section XR the picker therefore shows XRF1
        // alone, while the panel's grid shows XRF1 and XRF2.
        conn().execute(QStringLiteral(
            "INSERT INTO radiology.tbRadioFormFormats (FormType, FormDescription, Active, "
            "DepartmentID) VALUES ('XRF1', 'CHEST FORM', '1', 'XR'), ('XRF2', 'SPINE FORM', '0', "
            "'XR'), ('CTF1', 'BRAIN FORM', '1', 'CT')"));
        // XR002 is left without a format, which the look-up test uses to see that the boxes are
        // emptied.
        conn().execute(QStringLiteral("UPDATE radiology.tbBillExamListing SET FORMTYPE = 'XRF1' "
                                      "WHERE ItemID = 'XR001'"));
        // Code 1 occurs under both GType values, so a film is told apart only by the pair: the
        // XRAY form lists type '2' and CTSCAN type '1'.
        conn().execute(QStringLiteral(
            "INSERT INTO radiology.tbBuildFilms (GType, Code, Description, Active) VALUES "
            "('2', 1, '8X10', '1'), ('2', 2, '10X12', '1'), ('1', 1, 'CT FILM', '1')"));
    }
    void TearDown() override
    {
        // Both windows keep values in static state that outlives the instance; without these calls
        // one test's exam or format would show up in the next.
        frmBuildFormFormats::forgetLastExam();
        frmSearchFormFormats::forgetProperties();
        ExamBuildTest::TearDown();
    }
    frmBuildFormFormats &open()
    {
        frmBuildFormFormats &w = frmBuildFormFormats::instance();
        w.Form_Load();
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        return w;
    }
    // Row 0 of the grid is its heading, so the data starts at row 1.
    static QStringList listed(const FlexGrid *g, int col)
    {
        QStringList out;
        for (int r = 1; r < g->Rows(); ++r)
            out << g->TextMatrix(r, col);
        return out;
    }
};

TEST_P(FormFormatsTest, ThePickerListsFilmsByFormAndFormatsBySection)
{
    struct Case {
        const char *criteria, *form, *revenueId;
        QStringList names;
    };
    // Form and section are crossed on purpose. With form XRAY and section CT, films must follow
    // the form (8X10, 10X12) and formats the section (BRAIN FORM); matching pairs could not show
    // which one the picker used.
    const Case cases[] = {
        {"FILMS", "XRAY", "CT", {"8X10", "10X12"}},
        {"FILMS", "CTSCAN", "XR", {"CT FILM"}},
        {"FORMATS", "CTSCAN", "XR", {"CHEST FORM"}},
        {"FORMATS", "XRAY", "CT", {"BRAIN FORM"}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(std::string(k.criteria) + " " + k.form);
        session().SectionForm = QString::fromLatin1(k.form);
        session().CurrentRevenueID = QString::fromLatin1(k.revenueId);
        frmSearchFormFormats::setCriteria(QString::fromLatin1(k.criteria));
        frmSearchFormFormats::setFormatID(QString());
        frmSearchFormFormats::setFormatName(QStringLiteral("mine"));
        frmSearchFormFormats &p = frmSearchFormFormats::instance();
        p.Form_Load();
        EXPECT_EQ(listed(p.grdDispWindow, 3), k.names);
        // Text put in the box after loading matches no row, yet Select still returns the first
        // one, so setting the text does not filter by itself.
        p.txtSearchStr->setText(QStringLiteral("ZZZ"));
        p.cmdSelect_Click();
        EXPECT_EQ(frmSearchFormFormats::FormatName(), k.names.first()) << "the first row";
        // The next case needs a window built anew; the criteria and the format are set again
        // through the static setters.
        frmSearchFormFormats::dropInstance();
    }

    // Cancel hands back what the caller set, and the properties outlive the window.
    session().SectionForm = QStringLiteral("XRAY");
    session().CurrentRevenueID = QStringLiteral("XR");
    frmSearchFormFormats::setCriteria(QStringLiteral("FORMATS"));
    frmSearchFormFormats::setFormatID(QStringLiteral("XRF"));
    frmSearchFormFormats::setFormatName(QStringLiteral("typed"));
    frmSearchFormFormats::instance().Form_Load();
    EXPECT_EQ(frmSearchFormFormats::instance().txtSearchStr->text(), "XRF");
    frmSearchFormFormats::instance().cmdCancel_Click();
    frmSearchFormFormats::dropInstance();
    EXPECT_EQ(frmSearchFormFormats::FormatID(), "XRF");
    EXPECT_EQ(frmSearchFormFormats::FormatName(), "typed");
}

TEST_P(FormFormatsTest, ThePanelMovesBetweenItsStates)
{
    frmBuildFormFormats &w = open();
    EXPECT_FALSE(w.fmeAdd->isVisible());
    EXPECT_EQ(listed(w.grdExam, 2), (QStringList{"XRF1", "XRF2"}));
    struct State {
        bool add, save2, update, frame;
    };
    // Update is judged by visibility and the other three by being enabled, because the panel hides
    // the one and greys out the others.
    auto state = [&w] {
        return State{w.cmdAdd->isEnabled(), w.cmdSave2->isEnabled(), w.cmdUpdate->isVisible(),
                     w.fraAddFormat->isEnabled()};
    };
    auto expect = [&](const State &want, const char *what) {
        const State got = state();
        EXPECT_EQ(got.add, want.add) << what;
        EXPECT_EQ(got.save2, want.save2) << what;
        EXPECT_EQ(got.update, want.update) << what;
        EXPECT_EQ(got.frame, want.frame) << what;
    };
    w.cmdView->click();
    EXPECT_TRUE(w.fmeAdd->isVisible());
    expect({true, false, false, false}, "browse");
    w.cmdAdd->click();
    expect({false, true, false, true}, "new");
    EXPECT_TRUE(w.txtNewFormatID->isEnabled());
    EXPECT_EQ(w.chkActive->value(), vbChecked);
    // Row 2 is XRF2, after the heading and XRF1. The test emits Click itself because moving the
    // cell in code is not a mouse click.
    w.grdExam->moveTo(2, 2);
    emit w.grdExam->Click();
    expect({false, true, true, true}, "edit keeps Add and Save as they were");
    EXPECT_EQ(w.txtNewFormatID->text(), "XRF2");
    // The code is locked during an edit, whereas a new format had it open above.
    EXPECT_FALSE(w.txtNewFormatID->isEnabled());
    // Follows the stored Active '0' of XRF2 and replaces the tick that Add had set.
    EXPECT_EQ(w.chkActive->value(), vbUnchecked);
    w.cmdCancel->click();
    EXPECT_FALSE(w.fmeAdd->isVisible());
    EXPECT_TRUE(activityLog().contains(QStringLiteral("Cancel BUILD FILE: Result Form Formats; ")));
}

TEST_P(FormFormatsTest, ANewFormatNeedsACodeNoSectionHasAndAName)
{
    frmBuildFormFormats &w = open();
    w.cmdView->click();
    struct Case {
        const char *code, *name, *message;
    };
    // CTF1 belongs to CT while the session is in XR, so the code is checked across sections.
    // Blanks alone count as nothing entered, for the code as for the name.
    const Case refused[] = {
        {"CTF1", "ANOTHER", "Format Already Exist."},
        {"  ", "ANOTHER", "Please enter the format code."},
        {"XRF9", " ", "Please enter the format name."},
    };
    for (const Case &k : refused) {
        w.cmdAdd->click();
        w.txtNewFormatID->setText(QString::fromLatin1(k.code));
        w.txtNewFormat->setText(QString::fromLatin1(k.name));
        w.cmdSave2->click();
        EXPECT_EQ(lastMessage(), k.message);
    }
    // Still the three formats of arrange(), so none of the refusals wrote a row.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM radiology.tbRadioFormFormats")), 3);

    // Add is not clicked again: the last refusal leaves the panel ready for a new format, and a
    // click on a disabled Save would do nothing.
    w.txtNewFormatID->setText(QStringLiteral("XRF9"));
    w.txtNewFormat->setText(QStringLiteral("KNEE FORM"));
    w.cmdSave2->click();
    EXPECT_EQ(lastMessage(), "Saving Completed.");
    // Section XR joined with Active 1 gives "XR1", so the new format belongs to the current
    // section and starts active.
    EXPECT_EQ(text(QStringLiteral("SELECT DepartmentID || Active FROM radiology.tbRadioFormFormats "
                                  "WHERE FormType = 'XRF9'")),
              "XR1");
    EXPECT_EQ(listed(w.grdExam, 2), (QStringList{"XRF1", "XRF2", "XRF9"}));
    EXPECT_TRUE(activityLog().contains(QStringLiteral("Click Save new format: KNEE FORM; ")));
    // The key refuses the code from any other workstation that checked before it was added.
    EXPECT_THROW(conn().call(QStringLiteral("RADIOLOGY..spRadio_BuildExamFormat"),
                             {QStringLiteral("XRF9"), QStringLiteral("TWIN"), QStringLiteral("CT"),
                              QStringLiteral("1")}),
                 db::DbError);
}

TEST_P(FormFormatsTest, AnUpdateRenamesTheFormatWhicheverSectionMadeIt)
{
    frmBuildFormFormats &w = open();
    w.cmdView->click();
    // The grid of section XR does not list CTF1, so its code is set directly. setText() works even
    // on a disabled box, and click() on a hidden button, provided that the button is enabled.
    w.txtNewFormatID->setText(QStringLiteral("CTF1"));
    // The outer blanks must be gone when stored: "  HEAD FORM " with Active unticked reads back as
    // "HEAD FORM/0".
    w.txtNewFormat->setText(QStringLiteral("  HEAD FORM "));
    w.chkActive->setValue(vbUnchecked);
    w.cmdUpdate->click();
    EXPECT_EQ(lastMessage(), "Saving Completed.");
    EXPECT_EQ(text(QStringLiteral("SELECT FormDescription || '/' || Active FROM "
                                  "radiology.tbRadioFormFormats WHERE FormType = 'CTF1'")),
              "HEAD FORM/0");
}

TEST_P(FormFormatsTest, TheLookUpsShowTheExamsOwnFormatAndSaveNeedsAnExam)
{
    // Guards the whole test: a full exam code has to be resolved without a list, by the button and
    // by Enter alike.
    test::NoPickList noList;
    frmBuildFormFormats &w = open();
    w.cmdSave->click();
    EXPECT_EQ(lastMessage(), "Please select an exam first.");

    w.txtExamID->setText(QStringLiteral("XR001"));
    w.cmdSearch->click();
    EXPECT_EQ(w.txtFormatID->text(), "XRF1");
    EXPECT_EQ(w.txtFormat->text(), "CHEST FORM");
    w.txtExamID->setText(QStringLiteral("XR002"));
    w.cmdSearch->click();
    EXPECT_EQ(w.txtExam->text(), "CHEST LATERAL");
    EXPECT_EQ(w.txtFormatID->text(), "") << "no format of the exam before";
    EXPECT_EQ(w.txtFormat->text(), "");

    // XRF2 is inactive, and can still be assigned when its code is entered directly.
    w.txtFormatID->setText(QStringLiteral("XRF2"));
    w.cmdSave->click();
    EXPECT_EQ(lastMessage(), "Record Saved.");
    // A separate loader reads the exam back, so the check rests on what was stored and not on the
    // window's boxes.
    clsLoadExam exam;
    exam.LoadExam(QStringLiteral("XR002"));
    EXPECT_EQ(exam.ResultCode(), "XRF2");

    // The exam found last outlives the window.
    w.close();
    // This ends the life of the object behind w; use only the new reference from here on.
    frmBuildFormFormats::dropInstance();
    frmBuildFormFormats &again = open();
    again.txtExamID->setText(QStringLiteral("XR001"));
    // Enter in the exam box has to do the same look-up as the search button.
    QTest::keyClick(again.txtExamID, Qt::Key_Return);
    EXPECT_EQ(again.txtFormatID->text(), "XRF1");
    // The section changes after the look-up, so Save has to check the exam against the section
    // current at that moment, not the one it was found in.
    session().CurrentRevenueID = QStringLiteral("CT");
    again.cmdSave->click();
    EXPECT_EQ(lastMessage(), "Sorry, the exam you entered cannot be found.")
        << "XR001 is not an exam of CT";
    EXPECT_TRUE(activityLog().contains(QStringLiteral("Exit BUILD FILE: Result Form Formats; ")));
}

RIS_DB_TEST_SUITE(FormFormatsTest);

} // namespace
} // namespace ris
