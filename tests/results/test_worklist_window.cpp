#include "core/msgbox.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/twips.h"
#include "core/widgets/flexgrid.h"
#include "database/connection.h"
#include "database/crossschemaviews.h"
#include "results/worklist/frmstatuspatientlist.h"
#include "tests/support/dbtest.h"
#include "tests/support/qtprint.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QDateTime>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace ris::test {
namespace {

TEST(WorkListStatusLook, TextsColoursAndImages)
{
    struct Row {
        const char *code;
        bool released;
        bool image;
        const char *text; // nullptr: left as loaded
        QColor color;
    };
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
    EXPECT_EQ(workListColour(QStringLiteral("12648447"), 0), QColor(255, 255, 192));
    EXPECT_EQ(workListColour(QStringLiteral("blue"), 12648447), QColor(255, 255, 192));
}

class WorkListWindowTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        setSettingsFolder(m_dir.path());
        MsgBoxScript::start();
        session().CurrentRevenueID = QStringLiteral("XR");
        session().RightPreviousFiles = true;
        const QString now =
            QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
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
        DbTest::TearDown();
        setSettingsFolder(QString());
    }
    static QString get(const char *key)
    {
        return GetSetting(QStringLiteral("VORIVARIDIRAVAD"), QStringLiteral("FRMSTATUSPATIENTLIST"),
                          QString::fromLatin1(key));
    }
    static void put(const char *key, const char *value)
    {
        SaveSetting(QStringLiteral("VORIVARIDIRAVAD"), QStringLiteral("FRMSTATUSPATIENTLIST"),
                    QString::fromLatin1(key), QString::fromLatin1(value));
    }
    QTemporaryDir m_dir;
};

TEST_P(WorkListWindowTest, LoadsSearchesColoursAndSortsByNameDescending)
{
    put("EnableWithImageColorCoding", "1");
    put("WithImageColorCoding", "not a colour");
    put("ORDERFIELDS", "7");
    frmStatusPatientList &w = frmStatusPatientList::instance();
    ASSERT_EQ(w.grdRequest->Rows(), 3);
    EXPECT_EQ(w.grdRequest->TextMatrix(1, 6).left(6), QStringLiteral("CRUZW2"));
    EXPECT_EQ(w.grdRequest->TextMatrix(1, 2), QStringLiteral("Pending + PACS"));
    EXPECT_EQ(w.grdRequest->CellBackColor(1, 2), QColor(192, 192, 255));
    EXPECT_EQ(w.grdRequest->CellBackColor(1, 5), QColor(255, 255, 192));
    EXPECT_EQ(w.strSelectAll, QStringLiteral("C")) << "an absent SELECTALL reads as Top 200";
    EXPECT_TRUE(w.mnuTop200->isChecked());
    EXPECT_EQ(w.orderField, 1);
    EXPECT_FALSE(w.blnQryOngoing);
    EXPECT_TRUE(w.Frame2->isEnabled());
}

TEST_P(WorkListWindowTest, SettingsPanelStoresThePreferences)
{
    SaveSetting(QStringLiteral("VORIVARIDIRAVAD"), QStringLiteral("AUTOSEARCHING"),
                QStringLiteral("ISENABLED"), QStringLiteral("0"));
    frmStatusPatientList &w = frmStatusPatientList::instance();
    EXPECT_EQ(w.grdRequest->Rows(), 1) << "no search without auto search";
    w.cmdSettings_Click();
    EXPECT_TRUE(w.fraMonitoringSettings->isVisible() || !w.isVisible());
    w.mnuTop100->setChecked(true);
    w.optOrderByFieldName[0]->setChecked(true);
    w.optOrderBy[0]->setChecked(true);
    w.chkEmail->setChecked(true);
    w.cmdOKSettings_Click();
    EXPECT_EQ(get("SELECTALL"), QStringLiteral("B"));
    EXPECT_EQ(get("ORDERFIELDS"), QStringLiteral("0"));
    EXPECT_EQ(get("ORDERBY"), QStringLiteral("0"));
    EXPECT_EQ(get("EnableEmailColorCoding"), QStringLiteral("1"));
    EXPECT_EQ(get("EmaiColorCoding"), QStringLiteral("12648447"));
    EXPECT_EQ(w.strSelectAll, QStringLiteral("B"));
    EXPECT_TRUE(w.regEnableEmailColorCoding);
}

TEST_P(WorkListWindowTest, SearchDuringALoadReturnsAndAFailureLeavesTheWindowUsable)
{
    frmStatusPatientList &w = frmStatusPatientList::instance();
    ASSERT_EQ(w.grdRequest->Rows(), 3);
    w.blnQryOngoing = true;
    conn().execute(QStringLiteral("DELETE FROM radiology.tbRISRequestLine"));
    w.Search();
    EXPECT_EQ(w.grdRequest->Rows(), 3) << "a search during a search does nothing";
    w.blnQryOngoing = false;

    conn().execute(QStringLiteral("DROP VIEW ") + db::radiologyRequestsView(engine()));
    MsgBoxScript::clear();
    w.Search();
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_TRUE(MsgBoxScript::shown()[0].text.startsWith(QStringLiteral("Query for result.")));
    EXPECT_EQ(MsgBoxScript::shown()[0].title, QStringLiteral("Diagnostic Imaging System"));
    EXPECT_FALSE(w.blnQryOngoing);
    EXPECT_TRUE(w.Frame2->isEnabled());
    EXPECT_TRUE(w.cmdStop->isHidden());
}

TEST_P(WorkListWindowTest, StoredSearchFieldsShowAndAbsentOnesStayHidden)
{
    put("SEARCHBYHOSPNUM3", "vbChecked");
    put("SEARCHBYRESIDENT3", "yes");
    put("SEARCHBYEXAM", "1");
    put("ORDERBY", "2");
    put("EmaiColorCoding", "255");
    frmStatusPatientList &w = frmStatusPatientList::instance();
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
    struct Case {
        bool prevFiles, station, printGrid, email, eSend, peme, allDates, examTimes;
        bool suffix, emailEnabled, emailCaption, forEmail;
    };
    const Case cases[] = {
        {false, false, false, false, true, false, false, false, false, false, false, false},
        {true, false, true, true, false, true, false, false, false, false, true, false},
        {true, true, false, true, true, false, true, true, true, true, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(&c - cases));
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
        frmStatusPatientList::dropInstance();
    }
}

TEST_P(WorkListWindowTest, KeysTodayYesterdayAndTheResizeRules)
{
    frmStatusPatientList &w = frmStatusPatientList::instance();
    QTest::keyClicks(w.txtSearch, QStringLiteral("O'BRIEN"));
    EXPECT_EQ(w.txtSearch->text(), QStringLiteral("O`BRIEN"));
    w.txtSearch->clear();

    w.cmdYesterday_Click();
    EXPECT_EQ(w.dtSearchEndDate->date(), w.dtSearchStartDate->date());
    EXPECT_EQ(w.grdRequest->Rows(), 1) << "the requests are today's";
    w.CmdToday_Click();
    EXPECT_EQ(w.grdRequest->Rows(), 3);
    conn().execute(QStringLiteral("DELETE FROM radiology.tbRISRequestLine"));
    int key = 65;
    w.Form_KeyDown(key, 0);
    EXPECT_EQ(key, 65) << "other keys go on to the control";
    key = 116;
    w.Form_KeyDown(key, 0);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(w.grdRequest->Rows(), 1) << "F5 searches";

    w.Form_Resize(20000, 12000);
    const int gridWidth = twipsToPx(20000 - 1695 - 260, &w);
    EXPECT_EQ(w.grdRequest->maximumWidth(), gridWidth);
    EXPECT_EQ(w.grdRequest->maximumHeight(), twipsToPx(12000 - 3120 - 1000, &w));
    // Too narrow for the grid: it keeps its width while the other rules still apply.
    w.Form_Resize(1800, 12000);
    EXPECT_EQ(w.grdRequest->maximumWidth(), gridWidth);
    EXPECT_EQ(w.shapeBackground->maximumWidth(), twipsToPx(1800 - 1695 - 100, &w));
    EXPECT_EQ(w.picDept->maximumWidth(), twipsToPx(1800, &w));

    w.show();
    key = 27;
    w.Form_KeyDown(key, 0);
    EXPECT_FALSE(w.isVisible()) << "Esc presses Close";
}

RIS_DB_TEST_SUITE(WorkListWindowTest);

} // namespace
} // namespace ris::test
