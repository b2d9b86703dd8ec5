#include "core/msgbox.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/widgets/flexgrid.h"
#include "database/connection.h"
#include "database/crossschemaviews.h"
#include "results/worklist/frmstatuspatientlist.h"
#include "tests/support/dbtest.h"
#include "tests/support/qtprint.h"

#include <QCheckBox>
#include <QDateTime>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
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

RIS_DB_TEST_SUITE(WorkListWindowTest);

} // namespace
} // namespace ris::test
