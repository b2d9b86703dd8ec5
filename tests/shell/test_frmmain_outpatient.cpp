#include "core/msgbox.h"
#include "core/session.h"
#include "platform/components/components.h"
#include "requests/outpatient/clsradiosearch.h"
#include "requests/outpatient/frmoutpatient.h"
#include "requests/outpatient/frmpatientlistopd.h"
#include "shell/frmmain.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"
#include "tests/support/sections.h"
#include "tests/support/widgets.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

namespace ris {
namespace {

using components::RadiologySearchComponent;

const QString kClosed = QStringLiteral(
    "Cannot post charges because the patient's account has already been closed. \r\nPlease "
    "contact BILLING DEPARTMENT for further instructions.");
const QString kPersonal =
    QStringLiteral("Patient`s with Personal Account is Not Allowed.\r\nPlease Use Cash "
                   "Assessment Entry Option for this Patient.");

// Looks at the entry window when it shows and closes it again, so the flow returns.
class EntryCatcher : public QObject {
public:
    explicit EntryCatcher(std::function<void(frmOutPatient &)> inspect)
        : m_inspect(std::move(inspect))
    {
        qApp->installEventFilter(this);
    }
    ~EntryCatcher() override { qApp->removeEventFilter(this); }
    bool shown = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *entry = qobject_cast<frmOutPatient *>(watched);
        if (event->type() == QEvent::Show && entry && !shown) {
            shown = true;
            if (m_inspect)
                m_inspect(*entry);
            QTimer::singleShot(0, entry, [entry] { entry->reject(); });
        }
        return false;
    }

private:
    std::function<void(frmOutPatient &)> m_inspect;
};

class OutpatientEntryTest : public test::DbTest {
protected:
    void arrange() override
    {
        addUser(QStringLiteral("CLERK"), QStringLiteral("pw"));
        test::addSection(conn(), QStringLiteral("XR"), QStringLiteral("XRAY"), 1);
        test::addSetupRow(conn(), QStringLiteral("XR"));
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
        conn().execute(QStringLiteral("INSERT INTO build_file.tbCoCompany (AccountNum, Company, "
                                      "Class) VALUES ('HMO-1', 'MEDICARE PLUS', 'P')"));
        test::addVisit(conn(), "V1", "H1", {{"DoctorID1", "D1"}, {"AccountNum", "HMO-1"}});
        test::addFileNumber(conn(), "XR", "H1", "XR-1");
        test::addLogIn(conn(), 7, "CLERK", {{"Remarks", "Log in; "}});
        Session &s = session();
        s.CurrentEmployeeID = QStringLiteral("CLERK");
        s.LogSequence = 7;
        s.CurrentRevenueID = QStringLiteral("XR");
        s.PatientSearch = std::make_unique<RadiologySearchComponent>();
        s.PatientSearch->setInitConnection(&conn());
        registerRadioSearchListings(); // as the main window does at start-up
        main = std::make_unique<frmMain>();
    }
    void TearDown() override
    {
        main.reset();
        session().PatientSearch.reset();
        components::clearComponentHooks();
        dropAllSharedInstances();
        DbTest::TearDown();
    }
    void setVisit(const QVariant &accountNum, const QVariant &billingDate)
    {
        conn().execute(QStringLiteral("UPDATE patient_data.tbOutPatient SET AccountNum = ?, "
                                      "BillingDate = ? WHERE IDNum = 'V1'"),
                       {accountNum, billingDate});
    }
    void setPatient(const QString &sex, const QString &civil, const QString &town,
                    const QString &province)
    {
        conn().execute(QStringLiteral("UPDATE patient_data.tbMaster SET Sex = ?, CivilStatus = ?, "
                                      "Town = ?, Province = ? WHERE HospNum = 'H1'"),
                       {sex, civil, town, province});
    }
    // F5 with the visit picked (or the list cancelled); true when the entry window showed.
    bool pressF5(std::function<void(frmOutPatient &)> inspect = {}, bool pick = true)
    {
        EntryCatcher catcher(std::move(inspect));
        test::answerNextModal([pick](QWidget *w) {
            auto *list = qobject_cast<frmPatientListOPD *>(w);
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(list->windowTitle(), "Registered Outpatients");
            ASSERT_EQ(list->grdTable->rowCount(), 2); // the header and the one visit
            (pick ? list->cmdSelect : list->cmdClose)->click();
        });
        main->cmdCharge_Click();
        return catcher.shown;
    }
    QString remarks()
    {
        return conn()
            .query(QStringLiteral(
                "SELECT Remarks FROM radiology.tbRadiology_UserLogin WHERE LogSequence = 7"))
            .text(QStringLiteral("Remarks"));
    }

    std::unique_ptr<frmMain> main;
};

TEST_P(OutpatientEntryTest, ClosedBillTodayAndPersonalAccountsAreRefused)
{
    struct Case {
        const char *name;
        QVariant account;
        QVariant billed;
        bool noPersonalAccount;
        QString refusal;
        QString title;
        int icon;
    };
    const QVariant none;
    const Case cases[] = {
        {"closed today", "HMO-1", "2026-03-07 08:00:00", false, kClosed, "Closed Bill",
         vbExclamation},
        {"closed yesterday", "HMO-1", "2026-03-06 17:00:00", false, "", "", 0},
        {"open bill", "HMO-1", none, false, "", "", 0},
        {"personal, setting 27 on", "H1", none, true, kPersonal, "Message", vbInformation},
        {"personal, setting 27 off", "H1", none, false, "", "", 0},
        {"company, setting 27 on", "HMO-1", none, true, "", "", 0},
        {"personal and closed today", "H1", "2026-03-07 08:00:00", true, kClosed, "Closed Bill",
         vbExclamation},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MsgBoxScript::clear();
        setVisit(c.account, c.billed);
        session().RisNoPersonalAccount = c.noPersonalAccount;
        EXPECT_EQ(pressF5(), c.refusal.isEmpty());
        if (c.refusal.isEmpty()) {
            EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
            continue;
        }
        ASSERT_EQ(MsgBoxScript::shown().size(), 1);
        EXPECT_EQ(MsgBoxScript::shown()[0].text, c.refusal);
        EXPECT_EQ(MsgBoxScript::shown()[0].title, c.title);
        EXPECT_EQ(MsgBoxScript::shown()[0].style, c.icon);
    }
    // A refused visit never touched the window: it started up once for each visit that passed.
    EXPECT_EQ(remarks().count(QStringLiteral("Open Out-Patient Request Entry Form; ")), 4);
}

TEST_P(OutpatientEntryTest, TheBoxesTakeTheVisitAndItsLookUps)
{
    QStringList boxes;
    ASSERT_TRUE(pressF5([&](frmOutPatient &w) {
        for (QLineEdit *b :
             {w.txtHospNo(), w.txtOPDNo(), w.txtSname(), w.txtFname(), w.txtMname(), w.txtRoomNo(),
              w.txtBirth(), w.txtAge(), w.txtAccountName(), w.txtAccountNum(), w.txtAccount(),
              w.txtPhilhealth(), w.txtDoctorID(), w.txtDoctor(), w.txtFileNumber()})
            boxes << b->text();
        boxes << w.lblAccountName()->text();
    }));
    EXPECT_EQ(boxes, QStringList({"H1", "V1", "O`NEIL", "MARY", "REYES", "OPD", "03/08/1985", "40",
                                  "HMO-1 - MEDICARE PLUS", "HMO-1", "MEDICARE PLUS", "", "0", "",
                                  "XR-1", "MEDICARE PLUS"}));

    // A visit without an account: the account look-ups find nothing.
    setVisit(QVariant(), QVariant());
    boxes.clear();
    ASSERT_TRUE(pressF5([&](frmOutPatient &w) {
        boxes << w.txtAccountName()->text() << w.txtAccountNum()->text() << w.txtAccount()->text()
              << w.lblAccountName()->text() << w.Account() << w.CompanyClassID();
    }));
    EXPECT_EQ(boxes, QStringList({"", "", "", "", "", ""}));
}

TEST_P(OutpatientEntryTest, SexCivilStatusAndAddress)
{
    struct Case {
        const char *sex;
        const char *civil;
        const char *town;
        const char *province;
        int sexOption;
        int civilOption;
        const char *txtCivil;
        const char *txtTown;
        const char *txtAgeSex;
        const char *txtAddress;
    };
    const Case cases[] = {
        {"M", "6", "Makati", "Metro Manila", 0, 3, "Widow/er", "Makati, Metro Manila", "40/Male",
         "45 Mabini Poblacion Makati, Metro Manila"},
        {"F", "2", "Makati", "", 1, 2, "Married", "Makati, ", "40/Female",
         "45 Mabini Poblacion Makati, "},
        {"", "X", "", "Metro Manila", 1, 1, "Single", ", Metro Manila", "40/Female",
         "45 Mabini Poblacion , Metro Manila"},
        {"m", "", "", "", 1, 1, "", ", ", "40/Female", "45 Mabini Poblacion , "},
        {"F", "0", "Makati", "Metro Manila", 1, 0, "Child", "Makati, Metro Manila", "40/Female",
         "45 Mabini Poblacion Makati, Metro Manila"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.sex) + "/" + c.civil);
        setPatient(QString::fromLatin1(c.sex), QString::fromLatin1(c.civil),
                   QString::fromLatin1(c.town), QString::fromLatin1(c.province));
        ASSERT_TRUE(pressF5([&](frmOutPatient &w) {
            for (const auto &[i, option] : w.optSex())
                EXPECT_EQ(option->value(), i == c.sexOption) << "optSex " << i;
            for (const auto &[i, option] : w.optCivil())
                EXPECT_EQ(option->value(), i == c.civilOption) << "optCivil " << i;
            EXPECT_EQ(w.txtGender()->text(), c.sexOption == 0 ? "Male" : "Female");
            EXPECT_EQ(w.txtCivil()->text(), QString::fromLatin1(c.txtCivil));
            EXPECT_EQ(w.txtTown()->text(), QString::fromLatin1(c.txtTown));
            EXPECT_EQ(w.txtAgeSex()->text(), QString::fromLatin1(c.txtAgeSex));
            EXPECT_EQ(w.txtAddress()->text(), QString::fromLatin1(c.txtAddress));
        }));
    }
}

TEST_P(OutpatientEntryTest, TheStartUpSeesTheNumbersButNotTheAccount)
{
    frmOutPatient::StartUpValues seen;
    QStringList after;
    ASSERT_TRUE(pressF5([&](frmOutPatient &w) {
        seen = w.startUpValues();
        after << w.Account() << w.CompanyClassID();
    }));
    EXPECT_EQ(QStringList({seen.IdNum, seen.HospNum, seen.Account, seen.CompanyClassID}),
              QStringList({"V1", "H1", "", ""}));
    EXPECT_EQ(after, QStringList({"MEDICARE PLUS", "P"}));
    // Closing unloads it: the controls go and the class with them.
    frmOutPatient &w = frmOutPatient::instance();
    EXPECT_FALSE(w.isLoaded());
    EXPECT_EQ(w.CompanyClassID(), "");
    EXPECT_EQ(remarks(), "Log in; Open Out-Patient Request Entry Form; Exit Out-Patient Request "
                         "Entry Form; ");
}

TEST_P(OutpatientEntryTest, ACancelledPickShowsNothingAndTheFlowWritesNothing)
{
    auto snapshot = [this] {
        QStringList rows;
        for (const char *sql :
             {"SELECT COUNT(*) FROM build_file.tbCoUserUpdateLog",
              "SELECT COUNT(*) FROM radiology.tbRISRequestLine",
              "SELECT COUNT(*) FROM radiology.tbRISCounter",
              "SELECT COUNT(*) FROM radiology.tbRadioFileNumbers",
              "SELECT COUNT(*) FROM billing.tbBillOPDailyOut",
              "SELECT COUNT(*) FROM inventory.tbInvStockCard",
              "SELECT HospNum || AccountNum || DoctorID1 FROM patient_data.tbOutPatient"})
            rows << conn().query(QString::fromLatin1(sql)).field(0).text();
        return rows;
    };
    const QStringList before = snapshot();
    EXPECT_FALSE(pressF5({}, false));
    EXPECT_FALSE(frmOutPatient::exists());
    EXPECT_EQ(remarks(), "Log in; ");
    session().RisNoPersonalAccount = true;
    setVisit(QStringLiteral("H1"), QVariant());
    EXPECT_FALSE(pressF5());
    setVisit(QStringLiteral("HMO-1"), QVariant());
    EXPECT_TRUE(pressF5());
    EXPECT_EQ(snapshot(), before);
    // Only the window's own phrases reach the activity log.
    EXPECT_EQ(remarks(), "Log in; Open Out-Patient Request Entry Form; Exit Out-Patient Request "
                         "Entry Form; ");
}

TEST_P(OutpatientEntryTest, AFailureIsTheSearchersAndTheWindowIsNotShown)
{
    const QString line = QStringLiteral("Searcher DLL(RISSearch.component) error.");
    struct Case {
        const char *name;
        std::function<void()> arrange;
        bool picks;
        QString description;
    };
    const Case cases[] = {
        {"component call fails",
         [] {
             components::failComponentCall(QStringLiteral("RISSearch.clsRadiologySearch"),
                                           QStringLiteral("Automation error"));
         },
         false, "Automation error (RISSearch.PatientListing)"},
        {"no component", [] { session().PatientSearch.reset(); }, false,
         "Object variable or With block variable not set"},
        {"civil status without an option", [this] { setPatient("F", "9", "Makati", ""); }, true,
         "optCivil_9 does not exist"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MsgBoxScript::clear();
        components::clearComponentHooks();
        session().PatientSearch = std::make_unique<RadiologySearchComponent>();
        session().PatientSearch->setInitConnection(&conn());
        c.arrange();
        bool shown = false;
        if (c.picks)
            shown = pressF5();
        else {
            EntryCatcher catcher({});
            main->cmdCharge_Click();
            shown = catcher.shown;
        }
        EXPECT_FALSE(shown);
        ASSERT_EQ(MsgBoxScript::shown().size(), 1);
        EXPECT_EQ(MsgBoxScript::shown()[0].text, line);
        EXPECT_EQ(MsgBoxScript::shown()[0].details, c.description) << "the failure's own text";
        EXPECT_EQ(MsgBoxScript::shown()[0].style, vbCritical | vbOKCancel);
        EXPECT_EQ(MsgBoxScript::shown()[0].title, "Diagnostic Imaging System");
        EXPECT_FALSE(frmOutPatient::exists() && frmOutPatient::instance().isLoaded())
            << "the half-filled window is unloaded";
    }
    EXPECT_EQ(remarks(), "Log in; Open Out-Patient Request Entry Form; Exit Out-Patient Request "
                         "Entry Form; ");
}

RIS_DB_TEST_SUITE(OutpatientEntryTest);

} // namespace
} // namespace ris
