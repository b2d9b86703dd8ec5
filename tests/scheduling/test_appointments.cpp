/*
 * Exercises the appointment list frmEditAppointment and the entry window frmAppointment against
 * four seeded appointments. Handlers are called directly; answers to message boxes and modal
 * dialogs are set up before the call that asks for them. Results are read back from the database:
 * statuses() gives the Status column in PatientNo order, and log() the remarks of log-in row 7.
 * Revoke marks an appointment "R" and Present marks it "P", and either mark takes it off the open
 * list.
 */
#include "core/failure.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/widgets/reportlistview.h"
#include "platform/components/components.h"
#include "platform/components/verifierdialog.h"
#include "scheduling/frmappointment.h"
#include "scheduling/frmeditappointment.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"
#include "tests/support/widgets.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace ris {
namespace {

class AppointmentTest : public test::DbTest {
protected:
    void arrange() override
    {
        // Leaves arrange() if the log-in fails, so nothing below is added to a half-finished
        // set-up.
        ASSERT_NO_FATAL_FAILURE(logInClerk());
        // The number must equal the LogSequence set below, or the windows' remarks would miss the
        // row that log() reads.
        test::addLogIn(conn(), 7, "CLERK", {{"Remarks", ""}});
        // Two appointments are open, one with an empty Status and one with NULL. GONE is closed by
        // 'P', and OTHER belongs to section XR. BRAVO is entered before ALPHA, so they are numbers
        // 1 and 2 although the list shows ALPHA first.
        run("INSERT INTO radiology.tbUltraAppointment (PatientName, Procedure, Doctor, AppDate, "
            "Time, ContactNo, Recordedby, RevenueID, Status) VALUES "
            "('BRAVO, ANA', 'WHOLE ABDOMEN', 'DR. CRUZ', '2026-10-02 00:00:00', '09:00 AM', "
            "'0917', 'CLERK', 'US', ''), "
            "('ALPHA, JOSE', 'PELVIC', 'DR. CRUZ', '2026-10-01 00:00:00', '10:00 AM', '0918', "
            "'NURSE', 'US', NULL), "
            "('GONE, MARIA', 'PELVIC', '', '2026-10-01 00:00:00', '', '', '', 'US', 'P'), "
            "('OTHER, SEC', 'CHEST', '', '2026-10-01 00:00:00', '', '', '', 'XR', '')");
        Session &s = session();
        s.CurrentEmployeeID = QStringLiteral("CLERK");
        s.LogSequence = 7;
        s.CurrentRevenueID = QStringLiteral("US");
        s.AppointmentMode = QStringLiteral("SHOW");
        MsgBoxScript::start();
    }
    void TearDown() override
    {
        // The windows go first, before the session values and the base class's set-up are taken
        // down.
        dropAllSharedInstances();
        // One test turns verification on, so both values are reset to keep it from reaching the
        // next test.
        session().SetupLoginID = false;
        session().UserVerifier.reset();
        DbTest::TearDown();
    }
    void run(const char *sql) { conn().execute(QString::fromLatin1(sql)); }
    // NULL is read as an empty text, so both kinds of open appointment look the same in the
    // comparisons.
    QStringList statuses()
    {
        QStringList out;
        for (db::RecordSet rs = conn().query(
                 QStringLiteral("SELECT COALESCE(Status, '') FROM radiology.tbUltraAppointment "
                                "ORDER BY PatientNo"));
             !rs.eof(); rs.moveNext())
            out << rs.field(0).text();
        return out;
    }
    QString log()
    {
        return conn()
            .query(QStringLiteral(
                "SELECT Remarks FROM radiology.tbRadiology_UserLogin WHERE LogSequence = 7"))
            .text(QStringLiteral("Remarks"));
    }
    static QStringList column(ReportListView *list, int col)
    {
        QStringList out;
        for (int i = 0; i < list->itemCount(); ++i)
            out << list->itemAt(i)->text(col);
        return out;
    }
    static void select(frmEditAppointment &w, int index)
    {
        w.lstAppointment->itemAt(index)->setSelected(true);
    }
};

TEST_P(AppointmentTest, TheListShowsTheSectionsOpenAppointmentsAndSortsByHeading)
{
    frmEditAppointment &w = frmEditAppointment::instance();
    ReportListView *list = w.lstAppointment;
    ASSERT_EQ(list->columnCount(), 8);
    EXPECT_EQ(list->headerItem()->text(4), "SchedDate");
    EXPECT_EQ(list->headerItem()->text(7), "");
    EXPECT_EQ(column(list, 1), QStringList({"ALPHA, JOSE", "BRAVO, ANA"}));
    EXPECT_EQ(column(list, 4), QStringList({"10/01/2026", "10/02/2026"}));
    EXPECT_TRUE(log().startsWith("Open List of Appointment Form"));

    w.lstAppointment_ColumnClick(1);
    // The direction of the first click is left open; what counts is that a second click on the
    // same heading gives the exact reverse.
    const QStringList first = column(list, 1);
    w.lstAppointment_ColumnClick(1);
    QStringList reversed = first;
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_EQ(column(list, 1), reversed);
    EXPECT_EQ(list->SortKey(), 1);

    // Nothing selected: Present, Revoke and Edit change nothing and ask nothing.
    MsgBoxScript::clear();
    w.cmdPresent_Click();
    w.cmdRevoke_Click();
    w.cmdEdit_Click();
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
    EXPECT_EQ(statuses(), QStringList({"", "", "P", ""}));
}

TEST_P(AppointmentTest, PresentAndRevokeAskFirstAndMarkTheSelectedRow)
{
    // Cancel at either question changes nothing and keeps the window.
    frmEditAppointment &w = frmEditAppointment::instance();
    // 0 stands for Present and 1 for Revoke. The row is selected anew in each pass, and the answer
    // is set first because the question comes up inside the handler.
    for (const int button : {0, 1}) {
        select(w, 0);
        MsgBoxScript::setNextAnswer(vbCancel);
        button == 0 ? w.cmdPresent_Click() : w.cmdRevoke_Click();
        EXPECT_EQ(MsgBoxScript::shown().last().title, "Message Alert");
        EXPECT_EQ(MsgBoxScript::shown().last().style, vbOKCancel | vbCritical);
    }
    EXPECT_EQ(statuses(), QStringList({"", "", "P", ""}));
    EXPECT_FALSE(w.result() == QDialog::Accepted);

    // With SetupLoginID off, Revoke asks no verification and refills by the search.
    select(w, 0); // ALPHA, JOSE (number 2)
    MsgBoxScript::setNextAnswer(vbOK);
    // Message boxes do not add to this count, so it stays the same unless a verifier prompt
    // appears.
    const int answered = test::answeredModals();
    w.cmdRevoke_Click();
    EXPECT_EQ(test::answeredModals(), answered);
    EXPECT_EQ(statuses(), QStringList({"", "R", "P", ""}));
    EXPECT_EQ(MsgBoxScript::shown().last().text, "Appointment has been revoked.");
    EXPECT_EQ(w.lstAppointment->headerItem()->text(7), "Register By");
    EXPECT_EQ(column(w.lstAppointment, 7), QStringList({"CLERK"}));

    // With SetupLoginID on, a refused verification changes nothing.
    session().SetupLoginID = true;
    session().UserVerifier = components::createComponent<components::UserVerifierComponent>();
    // The question is answered with OK and the prompt with Cancel, so the refused verification
    // alone has to stop the update.
    select(w, 0);
    MsgBoxScript::setNextAnswer(vbOK);
    test::answerNextModal([](QWidget *dialog) {
        auto *prompt = qobject_cast<components::VerifierDialog *>(dialog);
        ASSERT_NE(prompt, nullptr);
        prompt->cmdCancel->click();
    });
    w.cmdRevoke_Click();
    EXPECT_EQ(statuses(), QStringList({"", "R", "P", ""}));

    // Present marks and closes.
    session().SetupLoginID = false;
    // ALPHA has left the list, so index 0 is now BRAVO, number 1, and the first status turns to
    // "P".
    select(w, 0);
    MsgBoxScript::setNextAnswer(vbOK);
    w.cmdPresent_Click();
    EXPECT_EQ(statuses(), QStringList({"P", "R", "P", ""}));
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_TRUE(log().contains("Click Revoke; "));
    EXPECT_TRUE(log().endsWith("Click Present; Exit List of Appointment Form"));
}

TEST_P(AppointmentTest, TheEntryStoresANewAppointmentAsTyped)
{
    frmAppointment &w = frmAppointment::instance();
    EXPECT_FALSE(w.cmdSave->isEnabled());
    w.cmdNew_Click();
    EXPECT_TRUE(w.fraEntry->isEnabled());
    // An empty patient name must be refused before anything is stored, so the table keeps its four
    // rows.
    w.cmdSave_Click();
    EXPECT_EQ(MsgBoxScript::shown().last().text, "Incomplete Record. Please Enter Patient Name");
    EXPECT_EQ(statuses().size(), 4);

    // The apostrophe has to survive both the insert and the search below. The blanks around the
    // contact number are trimmed, so " 0919 " is stored as "0919".
    w.txtPatientName->setText(QStringLiteral("D'ANGELO, ROSA"));
    w.txtProcedure->setText(QStringLiteral("PELVIC"));
    w.dtpDate->setDate(QDate(2026, 11, 3));
    w.txtTime->setText(QStringLiteral("08:30 AM"));
    w.txtContact->setText(QStringLiteral(" 0919 "));
    w.cmdSave_Click();
    EXPECT_EQ(MsgBoxScript::shown().last().text, "New Record has been added");
    EXPECT_TRUE(w.txtPatientName->text().isEmpty());
    EXPECT_EQ(w.txtTime->text(), "08:30 AM");

    session().AppointmentMode = QStringLiteral("EDIT");
    frmEditAppointment &list = frmEditAppointment::instance();
    // Part of a name in lower case finds D'ANGELO, ROSA, so the filter ignores case.
    list.txtName->setText(QStringLiteral("d'an"));
    list.Init_Grid();
    ASSERT_EQ(list.lstAppointment->itemCount(), 1);
    EXPECT_EQ(list.lstAppointment->itemAt(0)->text(1), "D'ANGELO, ROSA");
    EXPECT_EQ(list.lstAppointment->itemAt(0)->text(4), "11/03/2026");
    EXPECT_EQ(list.lstAppointment->itemAt(0)->text(6), "0919");
    EXPECT_EQ(list.lstAppointment->itemAt(0)->text(7), "CLERK");
}

TEST_P(AppointmentTest, AFailingStatementShowsTheFailureBoxAndKeepsTheEntry)
{
    // With the table gone, both the save and the list's first load fail in the database.
    run("DROP TABLE radiology.tbUltraAppointment");
    frmAppointment &w = frmAppointment::instance();
    w.cmdNew_Click();
    w.txtPatientName->setText(QStringLiteral("CRUZ, ANA"));
    MsgBoxScript::clear();
    w.cmdSave_Click();
    frmEditAppointment::instance(); // the list loads as it opens
    // The expected texts follow the order of the calls: the failed save first, then the failed
    // read.
    const QStringList firstLines{saveFailureLine(QStringLiteral("appointment")),
                                 readFailureLine(QStringLiteral("appointment list"))};
    ASSERT_EQ(MsgBoxScript::shown().size(), firstLines.size());
    for (qsizetype i = 0; i < firstLines.size(); ++i) {
        const MsgBoxScript::Shown &m = MsgBoxScript::shown()[i];
        EXPECT_EQ(m.text, firstLines[i]);
        EXPECT_EQ(m.style, vbCritical);
        EXPECT_TRUE(m.details.contains(QLatin1String("tbUltraAppointment"), Qt::CaseInsensitive))
            << m.details.toStdString();
    }
    // A successful save clears the name, but after a failure it must stay so that the user can try
    // again without retyping.
    EXPECT_EQ(w.txtPatientName->text(), "CRUZ, ANA");
}

RIS_DB_TEST_SUITE(AppointmentTest);

} // namespace
} // namespace ris
