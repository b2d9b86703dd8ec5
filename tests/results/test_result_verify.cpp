#include "core/controls.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/settings.h"
#include "database/connection.h"
#include "database/passwordhash.h"
#include "platform/search/codesearchcomponent.h"
#include "results/signing/frmdeletepassword.h"
#include "results/worklist/frmresultentry.h"
#include "tests/support/dbtest.h"
#include "tests/support/widgets.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace ris::test {
namespace {

class ResultVerifyTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        setSettingsFolder(m_dir.path());
        qputenv("RIS_SETTINGS_DIR", m_dir.path().toUtf8());
        run("INSERT INTO radiology.tbRadiologyRevenues (RevenueID, Form, Gtype, SectionName) "
            "VALUES ('XR', 'XRAY', 2, 'X-RAY'), ('C1', 'CATH', 8, 'CATH LAB')");
        run("INSERT INTO build_file.tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, "
            "radiologist, userid) VALUES ('D1', 'CRUZ', 'JOSE', 'LIM', 'Y', 'RAD'), "
            "('D2', 'REYES', 'ANA', 'DIAZ', 'Y', 'OTHER')");
        run("INSERT INTO patient_data.tbMaster (HospNum, LastName, FirstName, MiddleName, Sex) "
            "VALUES ('H1', 'CRUZ', 'ANA', 'MARIA', 'F')");
        addUser(QStringLiteral("RAD"), QStringLiteral("pw"));
        addUser(QStringLiteral("OTHER"), QStringLiteral("pw2"));
        run("UPDATE password.tbPasswordMain SET VerifyCipher = ? WHERE EmployeeID = 'RAD'",
            {db::hashPassword(QStringLiteral("sign"), db::HashCost::Minimal)});
        run("UPDATE password.tbPasswordMain SET VerifyCipher = ? WHERE EmployeeID = 'OTHER'",
            {db::hashPassword(QStringLiteral("sign2"), db::HashCost::Minimal)});
        run("INSERT INTO radiology.tbRadioUserRights (EmployeeID, EmployeeRights, isActive) "
            "VALUES ('RAD', '|6', '1'), ('OTHER', '|6', '1')");
        run("INSERT INTO radiology.tbVerifyRights (EmployeeId, Access) VALUES ('RAD', '|2'), "
            "('OTHER', '|2')");
        run("INSERT INTO radiology.tbRISRequestLine (RequestNum, RevenueID, SectionRevenueID, "
            "GType, LineKind, LineState, HospNum, IdNum, ItemID, Description, TransDate, "
            "RoomID, LastName, FirstName) VALUES ('P1', 'XR', 'XR', 2, 'E', 'X', 'H1', '26A', "
            "'X001', 'CHEST PA', '2026-12-20 08:00:00', '301', 'CRUZ', 'ANA')");
        run("INSERT INTO radiology.tbRISResult (RevenueID, RequestNum, GType, HospNum, IdNum, "
            "Interpretation, InterpretationText, RadCode, RadTech, VerifyByID, EditCount) VALUES "
            "('XR', 'P1', 2, 'H1', '26A', 'Draft.', 'Draft.', 'D1', 'RT1', '', 0)");
        ASSERT_EQ(session().CurrentUser->logIn(QStringLiteral("RAD"), QStringLiteral("pw")),
                  UserComponent::LogInResult::Connected);
        Session &s = session();
        s.CurrentEmployeeID = QStringLiteral("RAD");
        s.CurrentRevenueID = s.BaseRevenueID = QStringLiteral("XR");
        s.CurrentGType = QStringLiteral("2");
        s.SetupResultEdit = QStringLiteral("3");
        s.RightVerifyResult = true;
        s.CodeSearch = components::createComponent<components::CodeSearchComponent>();
        s.CodeSearch->setConnection(&conn());
        SaveSetting(QStringLiteral("VORIVARIDIRAVAD"), QStringLiteral("AUTOSEARCHING"),
                    QStringLiteral("ISENABLED"), QStringLiteral("0"));
    }
    void TearDown() override
    {
        qunsetenv("RIS_SETTINGS_DIR");
        DbTest::TearDown();
        setSettingsFolder(QString());
    }
    void run(const char *sql, const QVariantList &values = {})
    {
        conn().execute(QString::fromUtf8(sql), values);
    }
    std::unique_ptr<frmResultEntry> open(const QString &status)
    {
        auto w = std::make_unique<frmResultEntry>();
        w->setPropRequestnum(QStringLiteral("P1"));
        w->setPropRevenueID(QStringLiteral("XR"));
        w->setPropGType(QStringLiteral("2"));
        w->setPropHospNum(QStringLiteral("H1"));
        w->setPropRequestStatus(status);
        EXPECT_TRUE(w->ensureLoaded());
        w->txtRadTech->setText(QStringLiteral("RAMON BAUTISTA"));
        w->txtRadTechID->setText(QStringLiteral("RT1"));
        w->show();
        return w;
    }
    QString verifier()
    {
        return conn()
            .query(
                QStringLiteral("SELECT COALESCE(VerifyByID, '') AS v FROM radiology.tbRISResult"))
            .text(QStringLiteral("v"));
    }
    int audits()
    {
        return conn()
            .query(QStringLiteral("SELECT COUNT(*) FROM build_file.tbCoUserUpdateLog"))
            .field(0)
            .toInt();
    }
    QTemporaryDir m_dir;
};

TEST_P(ResultVerifyTest, RefusalsSaveNothing)
{
    struct Case {
        const char *name;
        std::function<void(frmResultEntry &)> arrange;
        const char *message;
    } cases[] = {
        {"For Official", [](frmResultEntry &w) { w.txtRadiologist->setText("FOR OFFICIAL"); },
         "Please change the 'For Official' to RADIOLOGIST."},
        {"no technologist", [](frmResultEntry &w) { w.txtRadTech->clear(); },
         "Please fill up the entry for the Radiologic Technologist."},
        {"no text", [](frmResultEntry &w) { w.txtInterpretation->clear(); },
         "No result has been inputed. Please input result and continue saving the result."},
        {"not a doctor",
         [](frmResultEntry &) { session().SetupResultUpdateOnlyByRadiologist = true; },
         "The user who's trying to verify the result is not distinguised as a doctor by the "
         "system.\r\n\r\n"},
        {"another reader's findings",
         [](frmResultEntry &w) {
             session().SetupResultUpdateOnlyByRadiologist = true;
             w.txtRadioID->setText("D2");
             w.txtRadiologist->setText("ANA REYES");
         },
         "You are about to verify ANA REYES's findings. Unable to continue.\r\n\r\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MsgBoxScript::clear();
        session().SetupResultUpdateOnlyByRadiologist = false;
        auto w = open(QStringLiteral("Y"));
        const bool noDoctor = QString::fromLatin1(c.name) == QLatin1String("not a doctor");
        if (noDoctor)
            run("UPDATE build_file.tbCoDoctor SET userid = NULL WHERE DoctorID = 'D1'");
        c.arrange(*w);
        if (QString::fromLatin1(c.name) == QLatin1String("no technologist"))
            w->txtRadTechID->clear();
        w->cmdSaveVerify_Click();
        ASSERT_GE(MsgBoxScript::shown().size(), 1);
        EXPECT_EQ(MsgBoxScript::shown()[0].text, QString::fromLatin1(c.message));
        EXPECT_EQ(verifier(), QString());
        EXPECT_EQ(audits(), 0);
        if (noDoctor)
            run("UPDATE build_file.tbCoDoctor SET userid = 'RAD' WHERE DoctorID = 'D1'");
        w->hide();
    }
    session().SetupResultUpdateOnlyByRadiologist = false;

    // A verified result at its limit of edits.
    run("UPDATE radiology.tbRISResult SET VerifyByID = 'RAD', VerifyDate = '2026-12-21 09:00:00', "
        "EditCount = 4");
    auto w = open(QStringLiteral("V"));
    w->txtInterpretation->setPlainText(QStringLiteral("Changed."));
    MsgBoxScript::clear();
    w->cmdSaveVerify_Click();
    ASSERT_GE(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown()[0].text,
              QStringLiteral("Cannot edit verified result more than 3 times. Please contact IT "
                             "Department for setting assistance."));
    EXPECT_EQ(MsgBoxScript::shown()[0].title, QStringLiteral("ATTENTION"));
    EXPECT_EQ(audits(), 0);
}

TEST_P(ResultVerifyTest, ThePlainRouteSavesAsVerifiedWithItsAuditRowsAndCloses)
{
    auto w = open(QStringLiteral("Y"));
    w->cmdSaveVerify_Click();
    EXPECT_EQ(verifier(), QStringLiteral("RAD")) << "a draft may be verified unchanged";
    EXPECT_EQ(conn()
                  .query(QStringLiteral("SELECT Action FROM build_file.tbCoUserUpdateLog ORDER BY "
                                        "LogID"))
                  .recordCount(),
              2);
    EXPECT_EQ(conn()
                  .query(QStringLiteral("SELECT Action FROM build_file.tbCoUserUpdateLog ORDER BY "
                                        "LogID"))
                  .field(0)
                  .text(),
              QStringLiteral("SAVE EDITED RESULT; HOSPNUM:H1 ;IDNUM:26A"));
    EXPECT_EQ(w->ReqStatus, QStringLiteral("V"));
    EXPECT_FALSE(w->VerifyRequested);
    QApplication::processEvents();
    EXPECT_FALSE(w->isVisible()) << "closed after the command returned";
}

TEST_P(ResultVerifyTest, TheReasonGateAndAFailedSave)
{
    Session &s = session();
    s.SetupReasonEdit = true;
    run("UPDATE radiology.tbRISResult SET VerifyByID = 'RAD', VerifyDate = '2026-12-21 09:00:00'");
    auto w = open(QStringLiteral("V"));
    w->txtInterpretation->setPlainText(QStringLiteral("Corrected."));
    w->cmdSaveVerify_Click();
    EXPECT_TRUE(w->pctReasonEdit->isVisible());
    EXPECT_FALSE(w->pctButtons->isEnabled());
    EXPECT_EQ(audits(), 0);
    EXPECT_TRUE(w->VerifyRequested) << "kept for the panel's save";

    MsgBoxScript::clear();
    w->imgSaveReasonEdit_Click();
    EXPECT_EQ(MsgBoxScript::shown()[0].text,
              QStringLiteral("Please select a category in the checklist."));
    w->chkClassification[0]->setChecked(true);
    w->txtReasonEdit->setPlainText(QStringLiteral("TYPO"));

    // The save fails (the result was removed meanwhile): nothing follows, the window stays.
    run("DELETE FROM radiology.tbRISResult");
    MsgBoxScript::clear();
    w->imgSaveReasonEdit_Click();
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(audits(), 0);
    QApplication::processEvents();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->txtReasonEdit->toPlainText(), QStringLiteral("TYPO"));
}

TEST_P(ResultVerifyTest, ThePasswordRouteAsksUntilTheSameUserSignsAndLogsNobodyIn)
{
    Session &s = session();
    s.SetupVerifyByPassword = true;
    auto w = open(QStringLiteral("Y"));
    const auto sign = [](const char *code, const char *password) {
        answerNextModal([code, password](QWidget *dialog) {
            auto *d = static_cast<frmDeletePassword *>(dialog);
            d->txtEmployeeID->setText(QString::fromLatin1(code));
            d->txtPassword->setText(QString::fromLatin1(password));
            d->cmdEnter->click();
        });
    };
    // Another doctor's good password: "ID Mismatched"; No ends it with nothing saved.
    sign("OTHER", "sign2");
    MsgBoxScript::setNextAnswer(vbNo);
    w->cmdSaveVerify_Click();
    ASSERT_GE(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown().last().text, QStringLiteral("ID Mismatched. Try Again?"));
    EXPECT_EQ(verifier(), QString());
    EXPECT_EQ(s.CurrentUser->employeecode(), QStringLiteral("RAD")) << "still the same log-in";

    // The user's own signing password verifies.
    MsgBoxScript::clear();
    sign("RAD", "sign");
    w->cmdSaveVerify_Click();
    EXPECT_EQ(verifier(), QStringLiteral("RAD"));
    EXPECT_EQ(s.CurrentUser->employeecode(), QStringLiteral("RAD"));
    EXPECT_TRUE(s.CurrentUser->Connected());
}

RIS_DB_TEST_SUITE(ResultVerifyTest);

} // namespace
} // namespace ris::test
