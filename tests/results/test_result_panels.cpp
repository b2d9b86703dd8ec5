/*
 * These tests drive the result-entry window, the shared previous-results window and the coded
 * search dialog by calling their handlers directly and then reading widget state. The tool tip
 * test needs no rows, while the fixture-based tests seed sections, a doctor, results, versions or
 * templates first and then check what the panels make of them. State carries from step to step
 * inside each test, so the order of selecting a row, opening it and closing it matters. The
 * session's current section and the recorded message boxes are shared with the code under test.
 */
#include "core/controls.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/widgets/flexgrid.h"
#include "database/connection.h"
#include "platform/richtext/rtf.h"
#include "results/worklist/frmprevious.h"
#include "results/worklist/frmresultentry.h"
#include "results/worklist/frmsearchinterpret.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace ris::test {
namespace {

// Delivers the move straight to the widget, so neither the real cursor position nor overlapping
// windows play a part. sendEvent returns only after the handlers have run, which lets callers
// check visibility on the next line.
void moveOver(QWidget *w)
{
    QMouseEvent e(QEvent::MouseMove, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                  Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

TEST(ResultPanels, ToolTipsShowTheWholeLongTextOneAtATime)
{
    frmResultEntry w;
    // isVisible() is true only when the parents are visible too, so without this the tips would
    // read as hidden whatever the handlers did.
    w.show();
    // The lengths sit on either side of each field's limit: 107 characters of diagnosis give no
    // tip and 108 do, while the surgical text changes over between 110 and 111.
    struct Case {
        int diagnosis, surgical;
        bool diagnosisTip, surgicalTip;
    } cases[] = {{107, 110, false, false}, {108, 111, true, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.diagnosis);
        // Both tips start hidden in each pass, so a tip left from an earlier pass cannot satisfy
        // the checks.
        w.pctDiagnosis->hide();
        w.pctToolTip->hide();
        w.txtAdmDiagnosis->setText(QString(c.diagnosis, QLatin1Char('D')));
        w.txtSurgical->setText(QString(c.surgical, QLatin1Char('S')));
        moveOver(w.txtAdmDiagnosis);
        EXPECT_EQ(w.pctDiagnosis->isVisible(), c.diagnosisTip);
        if (c.diagnosisTip) {
            EXPECT_EQ(w.txtDiagnosis->toPlainText(), w.txtAdmDiagnosis->text());
        }
        moveOver(w.txtSurgical);
        EXPECT_EQ(w.pctToolTip->isVisible(), c.surgicalTip);
        if (c.surgicalTip) {
            EXPECT_FALSE(w.pctDiagnosis->isVisible()) << "one tip at a time";
        }
    }
    // Over the page the surgical tip goes and the diagnosis tip stays; over the editor both go.
    moveOver(w.txtAdmDiagnosis);
    // The diagnosis is still 108 characters long from the last case, so the move just before this
    // one brought its tip up again.
    moveOver(w.Picture2);
    EXPECT_TRUE(w.pctDiagnosis->isVisible());
    // A QTextEdit receives its mouse events on the viewport, so the move is sent there and not to
    // the editor itself.
    moveOver(w.txtInterpretation->viewport());
    EXPECT_FALSE(w.pctDiagnosis->isVisible());

    // The options button names its next action, also after the panel is closed otherwise.
    w.cmdOptions_Click();
    EXPECT_TRUE(w.pctOptions->isVisible());
    EXPECT_EQ(w.cmdOptions->text(), QStringLiteral("Hide Options"));
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(2, 2),
                    w.pctOptions->mapToGlobal(QPointF(2, 2)), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    // The panel is closed by double-clicking it instead of using the button, yet the button's
    // caption has to follow.
    QApplication::sendEvent(w.pctOptions, &dbl);
    EXPECT_FALSE(w.pctOptions->isVisible());
    EXPECT_EQ(w.cmdOptions->text(), QStringLiteral("Show Options"));
}

class ResultPanelsTest : public DbTest {
protected:
    void arrange() override
    {
        setSettingsFolder(m_dir.path());
        test::addSectionRow(conn(), "XR", "XRAY", 2, "X-RAY");
        test::addSectionRow(conn(), "US", "ULTRA", 3, "ULTRASOUND");
        test::addDoctor(conn(), "D1", "CRUZ", "JOSE",
                        {{"MiddleName", "LIM"}, {"radiologist", "Y"}});
        session().CurrentRevenueID = QStringLiteral("XR");
    }
    // The settings folder is let go only after the base teardown. The temporary directory is a
    // member and is deleted later still, with the fixture, so the folder exists for as long as the
    // settings point at it.
    void TearDown() override
    {
        DbTest::TearDown();
        setSettingsFolder(QString());
    }
    void run(const char *sql, const QVariantList &values = {})
    {
        conn().execute(QString::fromUtf8(sql), values);
    }
    // The examination name doubles as the start of the RTF reading, so "CHEST PA" is stored with
    // the text "CHEST PA READ" and a test can tell which result was opened. The one day serves as
    // both result and verification date.
    void addResult(const QString &request, const QString &section, const QString &hospNum,
                   const QString &exam, const QString &day)
    {
        test::addResultRow(
            conn(), section, request,
            {{"GType", 2},
             {"HospNum", hospNum},
             {"ItemCode", "X001"},
             {"Examination", exam},
             {"ResultDate", day},
             {"RadCode", "D1"},
             {"Interpretation", QStringLiteral("{\\rtf1 ") + exam + QStringLiteral(" READ\\par}")},
             {"VerifyByID", "D1"},
             {"VerifyDate", day}});
    }
    QTemporaryDir m_dir;
};

TEST_P(ResultPanelsTest, VersionsOpenReadOnlyAndClosingPutsTheEditsReasonBack)
{
    // The rows go in as versions 2, 1 and 3 to show that the list sorts them itself. Version 3 has
    // kind D and must not be listed, which leaves a heading and two rows.
    run("INSERT INTO radiology.tbRISResultVersion (RevenueID, RequestNum, Version, Kind, "
        "VerifyDate, VerifybyID, Interpretation, RadCode, Reason, ReasonCategory) VALUES "
        "('XR', 'V1', 2, 'V', '2026-12-20 15:05:00', 'RAD', '{\\rtf1 It`s clear.\\par}', 'D1', "
        "'WRONG SIDE', '0|1|0|0'), ('XR', 'V1', 1, 'V', '2026-12-19 09:30:00', 'RAD', 'first', "
        "'D1', NULL, NULL), ('XR', 'V1', 3, 'D', NULL, NULL, 'a draft', NULL, NULL, NULL)");
    frmResultEntry w;
    w.ReqRevenueID = QStringLiteral("XR");
    w.ReqRequestNum = QStringLiteral("V1");
    w.show();
    w.LoadVerifiedVersions();
    ASSERT_EQ(w.grdVersions->Rows(), 3) << "verified wordings only";
    EXPECT_EQ(w.grdVersions->TextMatrix(1, 1), QStringLiteral("1"));
    EXPECT_EQ(w.grdVersions->TextMatrix(2, 1), QStringLiteral("2"));
    // The hour is padded to two places, hence the two spaces before 3:05PM.
    EXPECT_EQ(w.grdVersions->TextMatrix(2, 2), QStringLiteral("Dec 20 2026  3:05PM"));
    EXPECT_TRUE(w.cmdView->isEnabled());

    // The reason being typed for this edit, before a version is looked at.
    w.txtReasonEdit->setPlainText(QStringLiteral("MY REASON"));
    // This tick and the typed reason form the unsaved edit that must survive the viewing of
    // versions, so both are set before the list opens.
    w.chkClassification[0]->setChecked(true);
    w.cmdView_Click();
    EXPECT_TRUE(w.pctPrevious->isVisible());
    EXPECT_EQ(w.cmdView->text(), QStringLiteral("Hide Versions"));
    w.grdVersions->setRow(2);
    w.grdVersions_DblClick();
    // The stored backtick is shown as an apostrophe.
    EXPECT_EQ(w.txtPrevResult->toPlainText(), QStringLiteral("It's clear."));
    // The name is that of doctor D1, the version's RadCode, although its VerifybyID is RAD.
    EXPECT_EQ(w.txtVerifier->text(), QStringLiteral("CRUZ, JOSE LIM"));
    EXPECT_EQ(w.txtReasonEdit->toPlainText(), QStringLiteral("WRONG SIDE"));
    // Each place in the category list sets the box of the same index: 0|1|0|0 clears box 0 and
    // ticks box 1.
    EXPECT_FALSE(w.chkClassification[0]->isChecked());
    EXPECT_TRUE(w.chkClassification[1]->isChecked());
    EXPECT_EQ(w.SelectedVersion, QStringLiteral("2"));
    EXPECT_FALSE(w.pctEntry->isEnabled());
    EXPECT_FALSE(w.pctButtons->isEnabled());

    w.cmdCloseVersion_Click();
    EXPECT_FALSE(w.pctResultVersion->isVisible());
    EXPECT_EQ(w.cmdView->text(), QStringLiteral("Show Versions"));
    EXPECT_FALSE(w.pctButtons->isEnabled()) << "until the list itself closes";
    EXPECT_EQ(w.txtReasonEdit->toPlainText(), QStringLiteral("MY REASON"));
    EXPECT_TRUE(w.chkClassification[0]->isChecked());
    EXPECT_FALSE(w.chkClassification[1]->isChecked());

    // Version 1 has neither reason nor categories. The reason box is emptied, but the boxes are
    // left alone, so box 0 keeps the tick restored from the edit.
    w.grdVersions->setRow(1);
    w.grdVersions_DblClick();
    EXPECT_EQ(w.txtReasonEdit->toPlainText(), QString()) << "a version without a reason";
    EXPECT_TRUE(w.chkClassification[0]->isChecked()) << "an empty category list ticks nothing";
    // Called while a version is still open, this has to close both levels, unlock the entry area
    // and put the reason back in one go.
    w.closeVersionsView();
    EXPECT_FALSE(w.pctPrevious->isVisible());
    EXPECT_TRUE(w.SelectedVersion.isEmpty());
    EXPECT_TRUE(w.pctEntry->isEnabled());
    EXPECT_EQ(w.cmdView->text(), QStringLiteral("View Versions"));
    EXPECT_EQ(w.txtReasonEdit->toPlainText(), QStringLiteral("MY REASON"));

    frmResultEntry none;
    none.ReqRevenueID = QStringLiteral("XR");
    none.ReqRequestNum = QStringLiteral("NOPE");
    none.LoadVerifiedVersions();
    EXPECT_FALSE(none.cmdView->isEnabled());
}

TEST_P(ResultPanelsTest, PreviousResultsFollowTheLastPatientAndTheDepartment)
{
    addResult(QStringLiteral("A1"), QStringLiteral("XR"), QStringLiteral("HA"),
              QStringLiteral("CHEST PA"), QStringLiteral("2026-12-01 10:00:00"));
    addResult(QStringLiteral("A2"), QStringLiteral("US"), QStringLiteral("HA"),
              QStringLiteral("WHOLE ABDOMEN"), QStringLiteral("2026-12-05 10:00:00"));
    addResult(QStringLiteral("B1"), QStringLiteral("XR"), QStringLiteral("HB"),
              QStringLiteral("SKULL APL"), QStringLiteral("2026-12-03 10:00:00"));
    // Both windows open the same frmPrevious instance, so what one loads replaces what the other
    // showed.
    frmResultEntry a, b;
    a.txtHospNo->setText(QStringLiteral("HA"));
    a.txtPatientName->setText(QStringLiteral("ALPHA"));
    b.txtHospNo->setText(QStringLiteral("HB"));
    b.txtPatientName->setText(QStringLiteral("BRAVO"));
    a.cmdPreviousresult_Click();
    frmPrevious &p = frmPrevious::instance();
    // A heading plus both HA results, although the session is in XR and A2 belongs to US: this
    // list is not limited to the current section.
    ASSERT_EQ(p.grdList->Rows(), 3);
    EXPECT_EQ(p.grdList->TextMatrix(1, 2), QStringLiteral("WHOLE ABDOMEN")) << "newest first";
    EXPECT_EQ(p.grdList->TextMatrix(1, 18), QStringLiteral("A2"));
    EXPECT_EQ(p.grdList->TextMatrix(1, 20), QStringLiteral("D1"));
    p.grdList->setRow(2);
    p.grdList_DblClick();
    EXPECT_EQ(p.txtInterpretation->toPlainText(), QStringLiteral("CHEST PA READ"));

    // A second result window's patient replaces the first while the window is open.
    b.cmdPreviousresult_Click();
    EXPECT_EQ(p.windowTitle(), QStringLiteral("Previous Results ( BRAVO )"));
    ASSERT_EQ(p.grdList->Rows(), 2);
    EXPECT_EQ(p.grdList->TextMatrix(1, 18), QStringLiteral("B1"));
    // The reading opened for the first patient must not stay on view under the second patient's
    // name.
    EXPECT_TRUE(p.txtInterpretation->toPlainText().isEmpty());

    // The embedded panel keeps its own department filter; nothing found says so.
    b.txtHospitalNo->setText(QStringLiteral("HB"));
    // HB has only an XR result, so filtering on US leaves nothing to list.
    b.DepartmentFilter = QStringLiteral("US");
    b.ShowPrevious();
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown()[0].text, QStringLiteral("No data found!"));
    EXPECT_TRUE(b.ReqRevenueID.isEmpty());
    p.hide();
}

TEST_P(ResultPanelsTest, TheCodedSearchListsFiltersPreviewsAndHandsTheTemplateOver)
{
    // Code 101 exists in both XR and US, so a template can be found correctly only by section and
    // code together.
    run("INSERT INTO radiology.tbRadInterpretations (RevenueID, Code, Description, "
        "Interpretation, ExamCode, Gender) VALUES "
        "('XR', '101', 'NORMAL CHEST', 'The lungs are clear.', 'X001', 'N'), "
        "('XR', '102', 'CHEST 100% CLEAR', 'Clear.', '', NULL), "
        "('XR', '103', 'NORMAL SKULL', 'No fracture.', 'X009', 'N'), "
        "('US', '101', 'NORMAL LIVER', 'The liver is normal.', '', 'F')");
    // Results are ordered by description, which puts 102 before 101 and 103. A template with a
    // blank exam code fits every exam, so X001 brings 102 and 101 but not 103. The percent sign is
    // matched literally: as a wildcard, "%" with X001 would also return 101.
    struct Case {
        const char *text, *exam, *gender;
        QStringList codes;
    } cases[] = {
        {"", "", "", {"102", "101", "103"}}, {"chest", "", "", {"102", "101"}},
        {"100%", "", "", {"102"}},           {"%", "X001", "", {"102"}},
        {"", "X001", "", {"102", "101"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const db::RecordSet rs =
            conn().call(QStringLiteral("RADIOLOGY..spRadio_ViewInterpretationByRAdio"),
                        {QStringLiteral("XR"), QString::fromLatin1(c.text),
                         QString::fromLatin1(c.exam), QString(), QString::fromLatin1(c.gender)});
        QStringList codes;
        for (int r = 0; r < rs.recordCount(); ++r)
            codes << rs.fieldAt(r, 1).text();
        EXPECT_EQ(codes, c.codes);
    }

    frmResultEntry window;
    window.txtInterpretation->setPlainText(QStringLiteral("CHEST PA"));
    frmSearchInterpret d;
    d.setResultWindow(&window);
    d.SearchInterpretations();
    ASSERT_EQ(d.grdDispWindow->Rows(), 4);
    // Row 0 is the heading, so selecting it must be refused with a message.
    d.grdDispWindow->setRow(0);
    d.cmdSelect_Click();
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown()[0].text, QStringLiteral("No selected data"));

    EXPECT_EQ(d.txtSearchStr->text(), QStringLiteral("Description")) << "moving copies the row";

    // The preview is the current section's template of that code.
    d.txtSearchStr->clear();
    // With US current, code 101 must preview the liver text and not the chest text stored under
    // the same code.
    session().CurrentRevenueID = QStringLiteral("US");
    d.SearchInterpretations();
    d.grdDispWindow->setRow(1);
    d.ShowInterpretationPreview();
    EXPECT_EQ(d.lblPrevInter->text(), QStringLiteral("The liver is normal."));
    session().CurrentRevenueID = QStringLiteral("XR");
    // Moving to a row wrote its description into the search box, so the box is emptied or the next
    // search would be filtered by it.
    d.txtSearchStr->clear();
    d.SearchInterpretations();
    // Row 1 is 102 and row 2 is 101, following the order by description.
    d.grdDispWindow->setRow(2);
    EXPECT_EQ(d.txtSearchStr->text(), QStringLiteral("NORMAL CHEST")) << "the row's description";
    d.lblIndicator->setText(QStringLiteral("frmRetrieve"));
    d.cmdSelect_Click();
    EXPECT_TRUE(d.Valid());
    EXPECT_EQ(d.ResultCode(), QStringLiteral("101"));
    // The template is added after the text already in the editor, separated by three line breaks,
    // and does not replace it.
    EXPECT_EQ(window.txtInterpretation->toPlainText(),
              QStringLiteral("CHEST PA\n\n\nThe lungs are clear."));
    EXPECT_EQ(window.txtInterpretationCode->text(), QStringLiteral("101"));
    // Selecting also uses up the indicator set just before, leaving it blank.
    EXPECT_TRUE(d.lblIndicator->text().isEmpty());
}

RIS_DB_TEST_SUITE(ResultPanelsTest);

} // namespace
} // namespace ris::test
