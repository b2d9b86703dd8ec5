/*
 * Drives the work list window frmStatusPatientList through its widgets and handlers, and checks
 * the grid, the stored settings, the session and the message boxes that result. The fixture
 * supplies a private settings folder and two requests stamped with the current time. A test then
 * stores its settings or rights before the first instance(), because that call loads the window
 * and normally runs a search. Rows() counts the heading, so 3 means both requests are listed and 1
 * means none. Some tests delete the requests first, so that the row count tells whether a search
 * really ran.
 */
#include "core/clsfunction.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/twips.h"
#include "core/widgets/datebox.h"
#include "core/widgets/flexgrid.h"
#include "database/connection.h"
#include "database/crossschemaviews.h"
#include "dialogs/frmsearch.h"
#include "results/worklist/frmstatuspatientlist.h"
#include "tests/support/dbtest.h"
#include "tests/support/qtprint.h"
#include "tests/support/widgets.h"

#include <QAction>
#include <QCheckBox>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace ris::test {
namespace {

// A plain TEST, because the look is worked out from the three arguments and needs neither a window
// nor the database.
TEST(WorkListStatusLook, TextsColoursAndImages)
{
    // A null text also stands for a code the function should not recognise; its text and colour
    // are then not compared.
    struct Row {
        const char *code;
        bool released;
        bool image;
        const char *text; // nullptr: left as loaded
        QColor color;
    };
    // The trailing blank in "Y " must not prevent the match. "Re" needs the released flag as well
    // as the code, so the same code without it is unknown. The image flag adds " + PACS" to both
    // Pending and Ongoing Exam, but it does not make "ONGOING" a known code.
    const Row rows[] = {
        {"R", false, false, "Cancelled", QColor(255, 192, 128)},
        {"X", false, true, "Pending + PACS", QColor(192, 192, 255)},
        {"Y ", false, false, "Draft", QColor(255, 128, 255)},
        {"V", false, false, "Verified", QColor(128, 255, 128)},
        {"Re", true, false, "Released", QColor(0, 255, 255)},
        {"Re", false, false, nullptr, {}},
        {"Ex", false, true, "Ongoing Exam + PACS", QColor(255, 255, 128)},
        {"ONGOING", false, true, nullptr, {}},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.code);
        const WorkListStatusLook look =
            workListStatusLook(QString::fromLatin1(r.code), r.released, r.image);
        EXPECT_EQ(look.known, r.text != nullptr);
        if (r.text) {
            EXPECT_EQ(look.text, QString::fromLatin1(r.text));
            EXPECT_EQ(look.color, r.color);
        }
    }
    // Stored colours are decimal numbers with red in the lowest byte: 12648447 = 192 * 65536 + 255
    // * 256 + 255, which gives blue 192, green 255 and red 255.
    EXPECT_EQ(workListColour(QStringLiteral("12648447"), 0), QColor(255, 255, 192));
    // Text that is not a number falls back to the second argument, which is split into bytes in
    // the same way.
    EXPECT_EQ(workListColour(QStringLiteral("blue"), 12648447), QColor(255, 255, 192));
}

// GoogleTest builds a new fixture object for each test, so each has its own m_dir and no
// preference stored by one test reaches the next.
class WorkListWindowTest : public DbTest {
protected:
    void arrange() override
    {
        // Has to come before a test creates the window, since the window reads its preferences
        // from this folder while it loads.
        setSettingsFolder(m_dir.path());
        // From here on message boxes are recorded, and the tests read them back through shown().
        MsgBoxScript::start();
        session().CurrentRevenueID = QStringLiteral("XR");
        session().RightPreviousFiles = true;
        // The window opens on today's requests, so the rows carry the current time; with a fixed
        // past date the first search would find nothing.
        const QString now =
            QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        // State 'X' together with isImageAvailable '1' makes these rows read "Pending + PACS". The
        // last names become CRUZW1 and CRUZW2, so six letters are enough to tell the sort order.
        for (const char *num : {"W1", "W2"})
            conn().execute(QStringLiteral("INSERT INTO radiology.tbRISRequestLine (RequestNum, "
                                          "RevenueID, GType, LineKind, LineState, HospNum, IdNum, "
                                          "LastName, FirstName, ItemID, TransDate, "
                                          "isImageAvailable) VALUES (?, 'XR', 2, 'E', 'X', 'H1', "
                                          "'1B', ?, 'ANA', 'X001', ?, '1')"),
                           {QString::fromLatin1(num), QStringLiteral("CRUZ") + num, now});
    }
    void TearDown() override
    {
        // The base class tears down first, while the settings still point at m_dir. The directory
        // itself is removed later, when the fixture object is destroyed.
        DbTest::TearDown();
        setSettingsFolder(QString());
    }
    // Returns the stored text as it is, so flags and numbers are compared as strings such as "0"
    // or "12648447".
    static QString get(const char *key)
    {
        return GetSetting(QStringLiteral("VORIVARIDIRAVAD"), QStringLiteral("FRMSTATUSPATIENTLIST"),
                          QString::fromLatin1(key));
    }
    // Tests call it before the first instance(), because that is when the window takes over its
    // preferences.
    static void put(const char *key, const char *value)
    {
        SaveSetting(QStringLiteral("VORIVARIDIRAVAD"), QStringLiteral("FRMSTATUSPATIENTLIST"),
                    QString::fromLatin1(key), QString::fromLatin1(value));
    }
    QTemporaryDir m_dir;
};

// No ORDERBY is stored here, which counts as descending, so CRUZW2 must stand above CRUZW1.
TEST_P(WorkListWindowTest, LoadsSearchesColoursAndSortsByNameDescending)
{
    put("EnableWithImageColorCoding", "1");
    // Neither this value nor the next is usable: the colour text is not a number, so 12648447
    // applies, and order field 7 falls back to 1, the patient name.
    put("WithImageColorCoding", "not a colour");
    put("ORDERFIELDS", "7");
    frmStatusPatientList &w = frmStatusPatientList::instance();
    ASSERT_EQ(w.grdRequest->Rows(), 3);
    EXPECT_EQ(w.grdRequest->TextMatrix(1, 6).left(6), QStringLiteral("CRUZW2"));
    EXPECT_EQ(w.grdRequest->TextMatrix(1, 2), QStringLiteral("Pending + PACS"));
    // The status cell keeps the colour of its status while another cell in the same row takes the
    // with-image colour, so image coding must not paint over column 2.
    EXPECT_EQ(w.grdRequest->CellBackColor(1, 2), QColor(192, 192, 255));
    EXPECT_EQ(w.grdRequest->CellBackColor(1, 5), QColor(255, 255, 192));
    EXPECT_EQ(w.strSelectAll, QStringLiteral("C")) << "an absent SELECTALL reads as Top 200";
    EXPECT_TRUE(w.mnuTop200->isChecked());
    EXPECT_EQ(w.orderField, 1);
    EXPECT_FALSE(w.blnQryOngoing);
    EXPECT_TRUE(w.Frame2->isEnabled());
}

// The panel's choices must reach the store and also the fields of the open window, which is not
// loaded again here.
TEST_P(WorkListWindowTest, SettingsPanelStoresThePreferences)
{
    // This key lies outside the section that put() writes to. It must be stored before instance(),
    // or the load would search and list both requests.
    SaveSetting(QStringLiteral("VORIVARIDIRAVAD"), QStringLiteral("AUTOSEARCHING"),
                QStringLiteral("ISENABLED"), QStringLiteral("0"));
    frmStatusPatientList &w = frmStatusPatientList::instance();
    EXPECT_EQ(w.grdRequest->Rows(), 1) << "no search without auto search";
    w.cmdSettings_Click();
    // isVisible() is false for a child of a window that is not on screen, so the panel's own state
    // counts only when the window is shown.
    EXPECT_TRUE(w.fraMonitoringSettings->isVisible() || !w.isVisible());
    // Ticking the controls stores nothing yet. cmdOKSettings_Click() reads them and writes "B" for
    // Top 100 and "0" for index 0 of either option array.
    w.mnuTop100->setChecked(true);
    w.optOrderByFieldName[0]->setChecked(true);
    w.optOrderBy[0]->setChecked(true);
    w.chkEmail->setChecked(true);
    w.cmdOKSettings_Click();
    EXPECT_EQ(get("SELECTALL"), QStringLiteral("B"));
    EXPECT_EQ(get("ORDERFIELDS"), QStringLiteral("0"));
    EXPECT_EQ(get("ORDERBY"), QStringLiteral("0"));
    EXPECT_EQ(get("EnableEmailColorCoding"), QStringLiteral("1"));
    // No colour was picked, yet the default is written out together with the tick.
    EXPECT_EQ(get("EmaiColorCoding"), QStringLiteral("12648447"));
    EXPECT_EQ(w.strSelectAll, QStringLiteral("B"));
    EXPECT_TRUE(w.regEnableEmailColorCoding);
}

TEST_P(WorkListWindowTest, SearchDuringALoadReturnsAndAFailureLeavesTheWindowUsable)
{
    frmStatusPatientList &w = frmStatusPatientList::instance();
    ASSERT_EQ(w.grdRequest->Rows(), 3);
    // Raised by hand to stand for a load still running. The rows are deleted next, so a search
    // that went ahead would shrink the grid from 3 rows to 1.
    w.blnQryOngoing = true;
    conn().execute(QStringLiteral("DELETE FROM radiology.tbRISRequestLine"));
    w.Search();
    EXPECT_EQ(w.grdRequest->Rows(), 3) << "a search during a search does nothing";
    w.blnQryOngoing = false;

    // Without the view the search statement fails in the database. Its name depends on the engine,
    // so it is asked for and not written out.
    conn().execute(QStringLiteral("DROP VIEW ") + db::radiologyRequestsView(engine()));
    MsgBoxScript::clear();
    w.Search();
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown()[0].text, QStringLiteral("Query for result."));
    EXPECT_EQ(MsgBoxScript::shown()[0].title, QStringLiteral("Diagnostic Imaging System"));
    EXPECT_EQ(MsgBoxScript::shown()[0].style, vbCritical);
    // Case is ignored because a database engine may fold the letters of an unquoted name.
    EXPECT_TRUE(MsgBoxScript::shown()[0].details.contains(QStringLiteral("tbRadiologyRequests"),
                                                          Qt::CaseInsensitive))
        << "the engine's text and the statement, for support";
    // The failure path has to lower the flag too. Left up, it would make each later Search()
    // return at once, as the first half of this test shows.
    EXPECT_FALSE(w.blnQryOngoing);
    EXPECT_TRUE(w.Frame2->isEnabled());
    EXPECT_TRUE(w.cmdStop->isHidden());
}

TEST_P(WorkListWindowTest, StoredSearchFieldsShowAndAbsentOnesStayHidden)
{
    // These keys must hold exactly "vbChecked" to show their field, so "yes" below counts as
    // unticked. SEARCHBYEXAM follows another convention and uses "1".
    put("SEARCHBYHOSPNUM3", "vbChecked");
    put("SEARCHBYRESIDENT3", "yes");
    put("SEARCHBYEXAM", "1");
    put("ORDERBY", "2");
    put("EmaiColorCoding", "255");
    frmStatusPatientList &w = frmStatusPatientList::instance();
    // isVisibleTo(&w) tells whether the box would show if the window were shown. isVisible() would
    // be false here in any case, as the window is never put on screen.
    EXPECT_TRUE(w.txtHospNum->isVisibleTo(&w));
    EXPECT_TRUE(w.mnuHospNum->isChecked());
    EXPECT_FALSE(w.txtResidentID->isVisibleTo(&w)) << "only vbChecked shows a field";
    EXPECT_FALSE(w.txtResident->isVisibleTo(&w));
    EXPECT_FALSE(w.txtAccession->isVisibleTo(&w));
    EXPECT_FALSE(w.Frame4->isVisibleTo(&w));
    EXPECT_TRUE(w.txtExams->isVisibleTo(&w));
    EXPECT_TRUE(w.chkExamCode->isChecked()) << "(byCode) is checked when nothing is stored";
    EXPECT_TRUE(session().SearchByExam);
    EXPECT_TRUE(w.CheckByInterpretation->isChecked());
    EXPECT_TRUE(w.txtReportBody->isVisibleTo(&w));
    EXPECT_TRUE(w.orderDescending) << "any ORDERBY but 0 is descending";
    // A colour is loaded even while its coding is off: 255 is taken over although chkEmail stays
    // unticked. The image colour was never stored and gets the default.
    EXPECT_EQ(w.strcolor, QStringLiteral("255"));
    EXPECT_EQ(w.strImagecolor, QStringLiteral("12648447"));
    EXPECT_FALSE(w.chkEmail->isChecked());
    EXPECT_TRUE(w.chkPatientListAutoSearch->isChecked());
    EXPECT_EQ(w.grdRequest->Rows(), 3) << "auto search runs as the window loads";
    EXPECT_EQ(session().GridSortColumn, -1);
    EXPECT_EQ(w.grdRequest->ColWidth(10), 0) << "RoomID is hidden by default";
    EXPECT_EQ(w.grdRequest->TextMatrix(0, 16), QStringLiteral("Accession#"));
}

TEST_P(WorkListWindowTest, ClosingThePanelStoresWhatItShowsAndDoesNotSearch)
{
    put("SEARCHBYHOSPNUM3", "vbChecked");
    frmStatusPatientList &w = frmStatusPatientList::instance();
    ASSERT_EQ(w.grdRequest->Rows(), 3);
    // Text left in a box that is then hidden has to be cleared, or a filter nobody can see would
    // go on narrowing later searches.
    w.txtHospNum->setText(QStringLiteral("H1"));
    w.cmdSettings_Click();
    w.mnuHospNum->setChecked(false);
    w.mnuAccession->setChecked(true);
    conn().execute(QStringLiteral("DELETE FROM radiology.tbRISRequestLine"));
    w.cmdOKSettings_Click();
    EXPECT_TRUE(w.fraMonitoringSettings->isHidden());
    EXPECT_EQ(w.grdRequest->Rows(), 3) << "closing the panel does not search";
    EXPECT_TRUE(w.txtHospNum->text().isEmpty());
    EXPECT_FALSE(w.txtHospNum->isVisibleTo(&w));
    EXPECT_TRUE(w.txtAccession->isVisibleTo(&w));
    // Keys never stored are written with what the panel showed.
    const std::pair<const char *, const char *> stored[] = {
        {"SEARCHBYHOSPNUM3", "vbUnchecked"},
        {"SEARCHBYACCESSION3", "vbChecked"},
        {"SEARCHBYRESIDENT3", "vbUnchecked"},
        {"GROUPBY", "vbUnchecked"},
        {"SELECTALL", "C"},
        {"ORDERFIELDS", "1"},
        {"ORDERBY", "1"},
        {"EnableEmailColorCoding", "0"},
        {"EnableWithImageColorCoding", "0"},
        {"WithImageColorCoding", "12648447"},
        {"SEARCHBYEXAM", "0"},
    };
    for (const auto &[key, value] : stored)
        EXPECT_EQ(get(key), QString::fromLatin1(value)) << key;
}

TEST_P(WorkListWindowTest, RightsAndSettingsDecideTheCommandsAndCaption)
{
    // The first eight fields go into the session as rights and options; the last four are what the
    // window is expected to make of them.
    struct Case {
        bool prevFiles, station, printGrid, email, eSend, peme, allDates, examTimes;
        bool suffix, emailEnabled, emailCaption, forEmail;
    };
    // The title suffix needs both prevFiles and station: the second case has just the first of
    // them and gets no suffix. The e-mail button takes its caption from email alone but is enabled
    // when eSend is set too, so the second case expects a caption on a disabled button.
    const Case cases[] = {
        {false, false, false, false, true, false, false, false, false, false, false, false},
        {true, false, true, true, false, true, false, false, false, false, true, false},
        {true, true, false, true, true, false, true, true, true, true, true, true},
    };
    for (const Case &c : cases) {
        // The difference of the two addresses is the index of the case, 0 to 2. It works because c
        // is a reference into the array; a copy would have an unrelated address.
        SCOPED_TRACE(int(&c - cases));
        // The session has to be filled before instance(), which applies the rights while it builds
        // the window.
        Session &s = session();
        s.RightPreviousFiles = c.prevFiles;
        s.StationPrevResults = c.station;
        s.RightPrintGrid = c.printGrid;
        s.RisPatientEmail = c.email;
        s.RightESend = c.eSend;
        s.RisPemeFilter = c.peme;
        s.SearchAllDates = c.allDates;
        s.RisProcedureDateTime = c.examTimes;
        frmStatusPatientList &w = frmStatusPatientList::instance();
        EXPECT_EQ(w.windowTitle().endsWith(QStringLiteral("(with access to previous files)")),
                  c.suffix);
        EXPECT_EQ(w.cmdPrintGrid->isEnabled(), c.printGrid);
        EXPECT_EQ(w.mnuPrintGrid->isEnabled(), c.printGrid);
        EXPECT_EQ(w.cmdESend->isEnabled(), c.emailEnabled);
        EXPECT_EQ(w.cmdESend->text().isEmpty(), !c.emailCaption);
        EXPECT_EQ(w.chkForEmail->isVisibleTo(&w), c.forEmail);
        EXPECT_EQ(w.chkPEME->isVisibleTo(&w), c.peme);
        EXPECT_EQ(w.chkAllDates->isVisibleTo(&w), c.allDates);
        EXPECT_EQ(w.optOngoingExam->isVisibleTo(&w), c.examTimes);
        EXPECT_EQ(w.Shape4->isVisibleTo(&w), c.examTimes);
        // Without this the next pass would get the same window back, still set up for the previous
        // rights.
        frmStatusPatientList::dropInstance();
    }
}

TEST_P(WorkListWindowTest, KeysTodayYesterdayAndTheResizeRules)
{
    frmStatusPatientList &w = frmStatusPatientList::instance();
    // keyClicks() sends key events, so the window's key handling takes part; setText() would
    // bypass it.
    QTest::keyClicks(w.txtSearch, QStringLiteral("O'BRIEN"));
    EXPECT_EQ(w.txtSearch->text(), QStringLiteral("O`BRIEN"));
    w.txtSearch->clear();

    w.cmdYesterday_Click();
    EXPECT_EQ(w.dtSearchEndDate->date(), w.dtSearchStartDate->date());
    EXPECT_EQ(w.grdRequest->Rows(), 1) << "the requests are today's";
    w.CmdToday_Click();
    EXPECT_EQ(w.grdRequest->Rows(), 3);
    conn().execute(QStringLiteral("DELETE FROM radiology.tbRISRequestLine"));
    // Form_KeyDown takes the key by reference and sets it to 0 once it has dealt with it, so that
    // the focused control does not act on it as well. Below, 116 is F5 and 27 is Esc.
    int key = 65;
    w.Form_KeyDown(key, 0);
    EXPECT_EQ(key, 65) << "other keys go on to the control";
    key = 116;
    w.Form_KeyDown(key, 0);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(w.grdRequest->Rows(), 1) << "F5 searches";

    w.Form_Resize(20000, 12000);
    // Form_Resize takes twips: 20000 - 1695 - 260 leaves 18045 for the grid's width, and 12000 -
    // 3120 - 1000 leaves 7880 for its height.
    const int gridWidth = twipsToPx(20000 - 1695 - 260, &w);
    EXPECT_EQ(w.grdRequest->maximumWidth(), gridWidth);
    EXPECT_EQ(w.grdRequest->maximumHeight(), twipsToPx(12000 - 3120 - 1000, &w));
    // Too narrow for the grid: it keeps its width while the other rules still apply.
    w.Form_Resize(1800, 12000);
    // 1800 - 1695 - 260 is -155, so the earlier width stands, while the background still gets 1800
    // - 1695 - 100 = 5 twips.
    EXPECT_EQ(w.grdRequest->maximumWidth(), gridWidth);
    EXPECT_EQ(w.shapeBackground->maximumWidth(), twipsToPx(1800 - 1695 - 100, &w));
    EXPECT_EQ(w.picDept->maximumWidth(), twipsToPx(1800, &w));

    // The window must be on screen first, or the check after Esc would hold whatever the key did.
    w.show();
    key = 27;
    w.Form_KeyDown(key, 0);
    EXPECT_FALSE(w.isVisible()) << "Esc presses Close";
}

// Each control of the filter panel with its effect; only the Search button and the day buttons
// search (a search refills the grid, so the blank rows put there first are gone).
TEST_P(WorkListWindowTest, FilterPanelHandlersAndWhichOfThemSearch)
{
    // Makes the exams box visible, since a hidden widget cannot take the keyboard focus that later
    // cases need.
    put("SEARCHBYEXAM", "1");
    frmStatusPatientList &w = frmStatusPatientList::instance();
    w.show();
    // act performs one user action, searches says whether the grid must be refilled by it, and
    // check looks at its other effects.
    struct Case {
        const char *name;
        std::function<void()> act;
        bool searches;
        std::function<void()> check;
    };
    // The order matters. Each "Again" case undoes the click before it, FocusColours relies on the
    // focus left in txtExams, and OtherLabelDoesNothing expects the focus to stay where the
    // previous case put it.
    const std::vector<Case> cases = {
        {"Search", [&] { w.cmdSearchPatients->click(); }, true, [] {}},
        {"Today", [&] { w.CmdToday->click(); }, true, [] {}},
        {"Yesterday", [&] { w.cmdYesterday->click(); }, true, [] {}},
        {"AllDate", [&] { w.chkAllDates->click(); }, false,
         [&] { EXPECT_EQ(w.txtTransactionDate->text(), QStringLiteral("All Date")); }},
        {"SelectDate", [&] { w.cmdSelectdate->click(); }, false,
         [&] { EXPECT_TRUE(w.Frame5->isHidden()); }},
        {"SelectDateAgain", [&] { w.cmdSelectdate->click(); }, false,
         [&] { EXPECT_FALSE(w.Frame5->isHidden()); }},
        {"SelectStatus", [&] { w.cmdSelectStatus->click(); }, false,
         [&] { EXPECT_TRUE(w.Frame1->isHidden()); }},
        {"SelectStatusAgain", [&] { w.cmdSelectStatus->click(); }, false,
         [&] { EXPECT_FALSE(w.Frame1->isHidden()); }},
        {"ByCode",
         [&] {
             // Switching between code and name search must empty the box, so that text typed for
             // one kind is not searched as the other.
             w.txtExams->setText(QStringLiteral("XR"));
             w.chkExamCode->click();
         },
         false,
         [&] {
             EXPECT_TRUE(w.txtExams->text().isEmpty());
             EXPECT_EQ(get("SEARCHBYEXAM_CODE"), w.chkExamCode->isChecked() ? "1" : "0");
         }},
        {"BacktickAndApostropheInExams",
         [&] {
             w.txtExams->setFocus();
             // This box turns both characters into blanks, unlike txtSearch, where a typed
             // apostrophe becomes a backtick.
             QTest::keyClicks(w.txtExams, QStringLiteral("A`B'C"));
         },
         false, [&] { EXPECT_EQ(w.txtExams->text(), QStringLiteral("A B C")); }},
        {"FocusColours", [&] { w.txtSearchRadID->setFocus(); }, false,
         [&] {
             // The highlight follows the focus: the box entered turns yellow and the one just left
             // goes back to white.
             EXPECT_EQ(w.txtSearchRadID->palette().color(QPalette::Base), QColor(255, 255, 192));
             EXPECT_EQ(w.txtExams->palette().color(QPalette::Base), QColor(255, 255, 255));
         }},
        {"LabelFocusesItsBox", [&] { w.Label4_Click(0); }, false,
         [&] { EXPECT_EQ(QApplication::focusWidget(), w.txtSearch); }},
        {"OtherLabelDoesNothing", [&] { w.Label4_Click(9); }, false,
         [&] { EXPECT_EQ(QApplication::focusWidget(), w.txtSearch); }},
        {"StartDateLeft",
         [&] {
             // The handler that belongs to leaving the box is called by hand. It stores the date
             // as MM/dd/yyyy, so 4 March 2026 becomes 03/04/2026.
             w.dtSearchStartDate->setDate(QDate(2026, 3, 4));
             w.dtSearchStartDate_Validate();
         },
         false, [&] { EXPECT_EQ(get("DEFAULTSTARTINGDATE"), QStringLiteral("03/04/2026")); }},
        {"Status", [&] { w.chkAllExams->click(); }, false, [] {}},
        {"Stat", [&] { w.chkStatExams->click(); }, false, [] {}},
        {"RadiologistChange",
         [&] {
             // The name goes in first because a change of the code clears it; a name must not stay
             // beside a code it does not belong to.
             w.txtSearchRadiologistName->setText(QStringLiteral("Dr. X"));
             w.txtSearchRadID->setText(QStringLiteral("Q"));
         },
         false, [&] { EXPECT_TRUE(w.txtSearchRadiologistName->text().isEmpty()); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A search leaves the heading and at most two requests, so it can never end with 5 rows.
        // Any other count therefore shows that a search ran.
        w.grdRequest->setRows(5);
        c.act();
        EXPECT_EQ(w.grdRequest->Rows() != 5, c.searches);
        c.check();
    }
}

// Closing unloads the list: the next opening loads it again for whoever is logged in then.
TEST_P(WorkListWindowTest, ClosingUnloadsAndTheNextOpeningLoadsAgain)
{
    // The window is destroyed in the course of this test, so w must not be used once exists() has
    // turned false.
    frmStatusPatientList *w = &frmStatusPatientList::instance();
    w->show();
    // Marks this window: a freshly loaded one has an empty box, which is how the last part tells
    // them apart.
    w->txtSearchRadID->setText(QStringLiteral("D9"));
    w->grdRequest->setRows(1);

    // Shown again before the unload came: it stays as it is.
    w->close();
    // Closing leaves the unload pending, so showing the window before events are processed again
    // must make that unload void.
    w->show();
    QApplication::processEvents();
    // exists() has to be asked before instance(), which would create a new window if the old one
    // were gone.
    ASSERT_TRUE(frmStatusPatientList::exists());
    EXPECT_EQ(&frmStatusPatientList::instance(), w);

    // A search still loading: the unload waits for its end.
    w->close();
    // Raised while the unload is pending. The wait lets the unload come due, and it must hold off
    // until the flag drops, or a running search would lose its window.
    w->blnQryOngoing = true;
    QTest::qWait(120);
    ASSERT_TRUE(frmStatusPatientList::exists());
    w->blnQryOngoing = false;
    QTest::qWait(120);
    EXPECT_FALSE(frmStatusPatientList::exists());

    frmStatusPatientList &again = frmStatusPatientList::instance();
    EXPECT_TRUE(again.txtSearchRadID->text().isEmpty()) << "the load ran again";
    EXPECT_EQ(again.grdRequest->Rows(), 3) << "and searched";
}

TEST_P(WorkListWindowTest, TodayReadsTheServerClockOnceNearMidnight)
{
    frmStatusPatientList &w = frmStatusPatientList::instance();
    const QDate day(2026, 12, 26);
    for (int back : {0, 1}) {
        SCOPED_TRACE(back);
        int reads = 0;
        // The first reading is the last millisecond of 26 December and any later one falls on the
        // 27th, so a handler reading the clock twice could set two different days. The lambda
        // refers to the reads counter of this pass, so each pass installs its own.
        w.serverClock = [&] {
            return ++reads == 1 ? QDateTime(day, QTime(23, 59, 59, 999))
                                : QDateTime(day.addDays(1), QTime(0, 0));
        };
        back ? w.cmdYesterday_Click() : w.CmdToday_Click();
        // With back = 0 the expected day is 26 December and with back = 1 it is the 25th, both
        // counted from the single reading.
        const QDate shown = day.addDays(-back);
        EXPECT_EQ(reads, 1);
        EXPECT_EQ(w.dtSearchStartDate->date(), shown);
        EXPECT_EQ(w.dtSearchEndDate->date(), shown);
        EXPECT_EQ(w.txtTransactionDate->text(), shown.toString(QStringLiteral("MM/dd/yyyy")));
    }
}

TEST_P(WorkListWindowTest, DateAndStatusSummaries)
{
    frmStatusPatientList &w = frmStatusPatientList::instance();
    // The summary names the dates searched: the day the window opened on, then a range.
    const QString today = w.dtSearchEndDate->date().toString(QStringLiteral("MM/dd/yyyy"));
    EXPECT_EQ(w.txtTransactionDate->text(), today);
    w.dtSearchStartDate->setDate(QDate(2026, 3, 4));
    EXPECT_EQ(w.txtTransactionDate->text(), today) << "a picker changed by hand is not searched";
    w.cmdSearchPatients->click();
    EXPECT_EQ(w.txtTransactionDate->text(), QStringLiteral("03/04/2026 to ") + today);
    // Setting the tick is enough here, so the date controls must follow the box's state and not
    // depend on a mouse click.
    w.chkAllDates->setChecked(true);
    for (QWidget *c :
         {static_cast<QWidget *>(w.dtSearchStartDate), static_cast<QWidget *>(w.dtSearchEndDate),
          static_cast<QWidget *>(w.CmdToday), static_cast<QWidget *>(w.cmdYesterday)})
        EXPECT_FALSE(c->isEnabled());
    EXPECT_EQ(w.txtTransactionDate->text(), QStringLiteral("All Date"));
    w.chkAllDates->setChecked(false);
    EXPECT_TRUE(w.dtSearchStartDate->isEnabled());
    EXPECT_TRUE(w.cmdYesterday->isEnabled());
    // Unticking gives the pickers back but leaves the summary alone; it is a search that writes
    // dates into it.
    EXPECT_EQ(w.txtTransactionDate->text(), QStringLiteral("All Date"));

    w.chkAllExams->setChecked(false);
    // setChecked() does not emit clicked(), so the click handler is called by hand here and for
    // the option below.
    w.chkAllExams_Click();
    w.optVerified->setChecked(true);
    w.optVerified_Click();
    EXPECT_EQ(w.txtStatus->text(), QStringLiteral("Verified"));
    // click() does emit the signal, so a connected handler would have changed the summary.
    w.optOngoingExam->click();
    EXPECT_EQ(w.txtStatus->text(), QStringLiteral("Verified")) << "Ongoing Exam has no handler";
    w.chkAllExams->setChecked(true);
    w.chkAllExams_Click();
    EXPECT_EQ(w.txtStatus->text(), QStringLiteral("All Status"));
    EXPECT_FALSE(w.optVerified->isEnabled());
    EXPECT_TRUE(w.optVerified->isChecked()) << "the ticks stay";
}

TEST_P(WorkListWindowTest, DoctorLookUpsExactPickedAndUnknown)
{
    // The fields are code, last name, first name, radiologist flag and resident flag. Two doctors
    // are called SANTOS, so a row has to be picked by its code.
    const char *doctors[][5] = {{"D1", "CRUZ", "JOSE", "Y", "N"},
                                {"D2", "SANTOS", "ANA", "Y", "N"},
                                {"D3", "SANTOS", "LUIS", "Y", "N"},
                                {"R1", "LIM", "CARLO", "N", "Y"}};
    for (const auto &d : doctors)
        conn().execute(QStringLiteral("INSERT INTO build_file.tbCoDoctor (DoctorID, LastName, "
                                      "FirstName, MiddleName, radiologist, Resident) VALUES (?, "
                                      "?, ?, 'M', ?, ?)"),
                       {d[0], d[1], d[2], d[3], d[4]});
    frmStatusPatientList &w = frmStatusPatientList::instance();
    // Call it before the handler that opens the dialog: a modal dialog blocks its caller, so the
    // answer must already be waiting.
    auto pickRow = [](const char *code) {
        test::answerNextModal([code](QWidget *dialog) {
            auto *search = static_cast<frmSearch *>(dialog);
            // Row 0 is the heading and column 2 holds the code. moveTo() makes the matching row
            // current, and Select then takes that row.
            for (int r = 1; r < search->grdDispWindow->Rows(); ++r)
                if (search->grdDispWindow->TextMatrix(r, 2) == QLatin1String(code))
                    search->grdDispWindow->moveTo(r, 1);
            search->cmdSelect->click();
        });
    };

    // An exact code by Enter, and again when the resident box is left.
    w.txtSearchRadID->setText(QStringLiteral("d1"));
    int key = 13;
    w.txtSearchRadID_KeyDown(key, 0);
    EXPECT_EQ(w.txtSearchRadID->text(), QStringLiteral("D1"));
    EXPECT_EQ(w.txtSearchRadiologistName->text(), QStringLiteral("Dr. JOSE CRUZ"));
    w.txtSearchRadID->setText(QStringLiteral("d2"));
    w.txtResidentID_LostFocus();
    EXPECT_EQ(w.txtSearchRadID->text(), QStringLiteral("D2"));

    // "..." drops the typed code and lists every radiologist.
    pickRow("D3");
    w.cmdSearchDoctor_Click();
    EXPECT_EQ(w.txtSearchRadID->text(), QStringLiteral("D3"));
    EXPECT_EQ(w.txtSearchRadiologistName->text(), QStringLiteral("Dr. LUIS SANTOS"));
    pickRow("D1");
    w.cmdSearchDoctor3_Click();
    EXPECT_EQ(w.txtSearchRadID2->text(), QStringLiteral("D1"));
    EXPECT_EQ(w.txtSearchRadiologistName2->text(), QStringLiteral("Dr. JOSE CRUZ"));
    // No doctor has the code ZZ. If it were kept as a filter, R1 would not be in the list to pick.
    w.txtResidentID->setText(QStringLiteral("ZZ"));
    pickRow("R1");
    w.cmdSearchDoctor2_Click();
    EXPECT_EQ(w.txtResidentID->text(), QStringLiteral("R1"));
    EXPECT_EQ(w.txtResident->text(), QStringLiteral("CARLO LIM")) << "no Dr. for a resident";

    // No such doctor: the look-up's message, both boxes empty.
    MsgBoxScript::clear();
    w.txtSearchRadID2->setText(QStringLiteral("ZZZ"));
    w.ValidateSearchCoRadiologist();
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown()[0].text, QStringLiteral("Item does not exists."));
    EXPECT_TRUE(w.txtSearchRadID2->text().isEmpty());
    EXPECT_TRUE(w.txtSearchRadiologistName2->text().isEmpty());
    // R1 was the one resident, so the list now has nothing to offer. The button must report that
    // and clear what the earlier pick filled in.
    conn().execute(QStringLiteral("DELETE FROM build_file.tbCoDoctor WHERE Resident = 'Y'"));
    MsgBoxScript::clear();
    w.cmdSearchDoctor2_Click();
    EXPECT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_TRUE(w.txtResidentID->text().isEmpty());
    EXPECT_TRUE(w.txtResident->text().isEmpty());

    // A failing look-up shows its text under the application's title and changes nothing.
    conn().execute(QStringLiteral("DROP TABLE build_file.tbCoDoctor"));
    MsgBoxScript::clear();
    // The code is set before the name, because a change of the code empties the name box.
    w.txtSearchRadID->setText(QStringLiteral("D9"));
    w.txtSearchRadiologistName->setText(QStringLiteral("kept"));
    w.ValidateSearchRadiologist();
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown()[0].title, appTitle());
    EXPECT_EQ(w.txtSearchRadID->text(), QStringLiteral("D9"));
    EXPECT_EQ(w.txtSearchRadiologistName->text(), QStringLiteral("kept"));
}

TEST_P(WorkListWindowTest, ColumnChoiceDefaultsStoredKeysAndWidths)
{
    const QString app = QStringLiteral("RADIOLOGY");
    const QString section = QStringLiteral("RADIOLOGYMONITORINGCOLUMNS");
    auto stored = [&](const char *key) {
        return GetSetting(app, section, QString::fromLatin1(key));
    };
    // Box, key, default, the columns it shows and their width.
    struct Row {
        // A pointer to member and not to a box, because the same table is checked against two
        // windows, the second built after the first was dropped.
        QCheckBox *frmStatusPatientList::*box;
        const char *key;
        bool shown;
        std::vector<std::pair<int, int>> columns;
    };
    using W = frmStatusPatientList;
    // The keys are spelled as stored and need not match the member: chkVerifiedBy is kept under
    // "chkVerfiedBy" and chkTimeVerfied under "chkTimeVerified". chkRadtech governs two columns,
    // 18 and 19.
    const Row rows[] = {
        {&W::chkTransDate, "chkTransdate", true, {{3, 2400}}},
        {&W::chkRegNum, "chkRegNum", true, {{4, 1200}}},
        {&W::chkHospNum, "chkHospNum", true, {{5, 1200}}},
        {&W::chkPatient, "chkPatient", true, {{6, 4100}}},
        {&W::chkProcedure, "chkProcedure", true, {{8, 4100}}},
        {&W::chkRoomID, "chkRoomID", false, {{10, 1000}}},
        {&W::chkAge, "chkAge", true, {{13, 600}}},
        {&W::chkSex, "chkSex", true, {{14, 500}}},
        {&W::chkRequest, "chkRequest", false, {{16, 1000}}},
        {&W::chkSection, "chkSection", false, {{17, 1500}}},
        {&W::chkRadtech, "chkRadtech", true, {{18, 3000}, {19, 3000}}},
        {&W::chkVerifiedBy, "chkVerfiedBy", true, {{20, 3000}}},
        {&W::chkTimeVerfied, "chkTimeVerified", false, {{25, 1500}}},
        {&W::chkRefNum, "chkRefNum", true, {{15, 1500}}},
        {&W::chkClassification, "chkClassification", true, {{22, 1500}}},
    };
    // A hidden column is one of width 0, so a row passes when the tick and the widths of its
    // columns agree.
    auto expectShown = [&](W &w, const Row &r, bool shown) {
        EXPECT_EQ((w.*r.box)->isChecked(), shown) << r.key;
        for (const auto &[col, twips] : r.columns)
            EXPECT_EQ(w.grdRequest->ColWidth(col), shown ? twips : 0) << r.key << " " << col;
    };
    {
        W &w = W::instance();
        // The boxes from top to bottom.
        const QList<QCheckBox *> order = w.fraColumn->findChildren<QCheckBox *>();
        // The count equals the number of entries in rows, and indexes 12 and 14 name the same
        // choices there. CheckByInterpretation governs a search field and no column, so it is
        // checked by itself.
        ASSERT_EQ(order.size(), 15);
        EXPECT_EQ(order[12]->text(), QStringLiteral("Time Verified"));
        EXPECT_EQ(order[14]->text(), QStringLiteral("Classification"));
        EXPECT_EQ(w.grdRequest->ColWidth(2), 2000);
        for (const Row &r : rows)
            expectShown(w, r, r.shown);
        EXPECT_TRUE(w.CheckByInterpretation->isChecked());
        // Every box turned over, and a dragged width; nothing moves until "x".
        for (const Row &r : rows)
            (w.*r.box)->setChecked(!r.shown);
        w.CheckByInterpretation->setChecked(false);
        w.grdRequest->setColWidth(8, 100);
        w.cmdSettings_Click();
        // The patient box is already unticked, yet opening the panel leaves its column at 4100;
        // cmdOKSettings_Click() is what applies the ticks.
        EXPECT_EQ(w.grdRequest->ColWidth(6), 4100);
        w.cmdOKSettings_Click();
        for (const Row &r : rows) {
            // The ticks were reversed, so a column shown by default is now stored as "0" and a
            // hidden one as "1".
            EXPECT_EQ(stored(r.key), r.shown ? "0" : "1") << r.key;
            expectShown(w, r, !r.shown);
        }
        EXPECT_EQ(stored("CheckByInterpretation"), QStringLiteral("0"));
        EXPECT_FALSE(w.txtReportBody->isVisibleTo(&w));
        // Closing with no change puts dragged widths back.
        w.chkProcedure->setChecked(true);
        w.cmdOKSettings_Click();
        // Ticks and stored keys agree at this point, so the widths must be set on closing even
        // when no choice has changed.
        w.grdRequest->setColWidth(8, 100);
        w.cmdOKSettings_Click();
        EXPECT_EQ(w.grdRequest->ColWidth(8), 4100);
        W::dropInstance();
    }
    // A newly built window can have these ticks only from the stored keys. chkProcedure is left
    // out below because it was ticked again.
    W &again = W::instance();
    for (const Row &r : rows)
        if (r.box != &W::chkProcedure)
            expectShown(again, r, !r.shown);
    EXPECT_FALSE(again.CheckByInterpretation->isChecked());
    EXPECT_FALSE(again.txtReportBody->isVisibleTo(&again));
}

TEST_P(WorkListWindowTest, CloseWritesTheActivityLogAndUnloads)
{
    session().CurrentEmployeeID = QStringLiteral("RADIO");
    // Opens the log-in row that the closing remark is written to; LogSequence identifies it in the
    // query below.
    OpenLoginSession(QString(), QString());
    ASSERT_GT(session().LogSequence, 0);
    frmStatusPatientList &w = frmStatusPatientList::instance();
    w.show();
    w.cmdCancel->click();
    EXPECT_FALSE(w.isVisible());
    const db::RecordSet rs =
        conn().query(QStringLiteral("SELECT Remarks FROM radiology.tbRadiology_UserLogin WHERE "
                                    "LogSequence = ?"),
                     {session().LogSequence});
    // The whole text is compared, so opening the window must not add a remark of its own.
    EXPECT_EQ(rs.text("Remarks"), QStringLiteral("Exit Retrieve and Inquiry Result Form; "));
}

// TEST_P cases run only for a suite that has been instantiated with parameters; the plain TEST at
// the top does not depend on this.
RIS_DB_TEST_SUITE(WorkListWindowTest);

} // namespace
} // namespace ris::test
