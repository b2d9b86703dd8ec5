/*
 * Seeds the test database and the shared session before each window test, and gives the tests
 * helpers that read stored values back and drive modal dialogs. Seeding, the code search and the
 * read-back helpers share one connection, conn(), so a test sees what the window under test has
 * just written. A dialog opened by a click blocks the test until it closes, so pickNext() and
 * askLogIn() must be called before the click that opens it. NoPickList covers the opposite case,
 * where a search has to settle on one row without asking.
 */
#pragma once

// What the doctors' build-file windows work over: a logged-in ADMIN, the code search on the
// test's connection, the sections of every form with an exam each, a few doctors and the open
// log-in row that the activity-log phrases go to.

#include "core/msgbox.h"
#include "core/session.h"
#include "platform/components/components.h"
#include "platform/components/verifierdialog.h"
#include "platform/search/codesearchcomponent.h"
#include "platform/search/codesearchdialog.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"
#include "tests/support/sections.h"
#include "tests/support/widgets.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

namespace ris::test {

// Fails, and leaves the list, when a pick list opens while it is in scope.
class NoPickList {
public:
    NoPickList()
    {
        // An interval of 0 fires on every pass of the event loop, including the nested loop of a
        // modal dialog, so the check still runs while the test itself is blocked.
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [] {
            // The cast gives null when no modal is open or when it is some other dialog, so
            // message boxes and log-in prompts are left alone.
            if (auto *list = qobject_cast<components::CodeSearchDialog *>(
                    QApplication::activeModalWidget())) {
                ADD_FAILURE() << "a pick list opened";
                list->reject();
            }
        });
        m_timer.start();
    }

private:
    // Its destruction ends the watch, so the scope of the guard object decides which searches are
    // covered.
    QTimer m_timer;
};

class DoctorsBuildTest : public DbTest {
protected:
    void arrange() override
    {
        Session &s = session();
        addUser(QStringLiteral("ADMIN"), QStringLiteral("pw"), true);
        // An ASSERT inside a helper returns from that helper only; this wrapper makes a failed
        // log-in stop the arranging too.
        ASSERT_NO_FATAL_FAILURE(logInAs(QStringLiteral("ADMIN")));
        s.CurrentEmployeeID = QStringLiteral("ADMIN");
        s.CurrentRevenueID = QStringLiteral("XR");
        s.SectionForm = QStringLiteral("XRAY");
        s.CodeSearch = components::createComponent<components::CodeSearchComponent>();
        s.CodeSearch->SearchMode = true;
        s.CodeSearch->setConnection(&conn());
        addSection(conn(), QStringLiteral("XR"), QStringLiteral("XRAY"), 2);
        addSection(conn(), QStringLiteral("CT"), QStringLiteral("CTSCAN"), 1);
        addSection(conn(), QStringLiteral("US"), QStringLiteral("ULTRA"), 3);
        addSection(conn(), QStringLiteral("MR"), QStringLiteral("MRI"), 4);
        addSection(conn(), QStringLiteral("NU"), QStringLiteral("NUCLEAR"), 5);
        test::addExam(conn(), "XR", "XR001", "CHEST PA");
        test::addExam(conn(), "XR", "XR002", "CHEST LATERAL");
        test::addExam(conn(), "CT", "CT001", "CT BRAIN");
        test::addExam(conn(), "US", "US001", "WHOLE ABDOMEN");
        test::addExam(conn(), "MR", "MR001", "MRI BRAIN");
        test::addExam(conn(), "NU", "NU001", "BONE SCAN");
        // D100 and D200 share CRUZ, so that name alone does not single out one doctor.
        test::addDoctor(conn(), "D100", "CRUZ", "JUAN",
                        {{"MiddleName", "DELA"}, {"radiologist", "N"}, {"Resident", "N"}});
        test::addDoctor(conn(), "D200", "CRUZ", "MARIA",
                        {{"MiddleName", "SANTOS"}, {"radiologist", "Y"}, {"Resident", "Y"}});
        test::addDoctor(conn(), "D300", "REYES", "ANA",
                        {{"MiddleName", "DIAZ"},
                         {"radiologist", "N"},
                         {"Resident", "N"},
                         {"userid", "DOCTOR"}});
        test::addDoctor(
            conn(), "D400", "LIM", "ROSA",
            {{"MiddleName", "TAN"}, {"radiologist", "Y"}, {"Resident", "N"}, {"userid", "ADMIN"}});
        test::addLogIn(conn(), 7, "ADMIN", {{"Remarks", ""}});
        // The same 7 as the row above and the query in activityLog(); the three have to change
        // together.
        s.LogSequence = 7;
    }

    QString text(const QString &sql, const QVariantList &binds = {})
    {
        db::RecordSet rs = conn().query(sql, binds);
        return rs.eof() ? QStringLiteral("<none>") : rs.field(0).text();
    }
    QString activityLog()
    {
        return text(QStringLiteral(
            "SELECT Remarks FROM radiology.tbRadiology_UserLogin WHERE LogSequence = 7"));
    }
    // Reads the field without testing for the end of the set, so the query must return a row, as
    // SELECT COUNT(*) does.
    int count(const QString &sql) { return conn().query(sql).field(0).toInt(); }

    // Answers the next pick list with the row of `code`, or leaves it when `code` is empty.
    static void pickNext(const QString &code)
    {
        // The code is captured by value because the answer runs after pickNext() has returned.
        answerNextModal([code](QWidget *w) {
            auto *list = qobject_cast<components::CodeSearchDialog *>(w);
            ASSERT_NE(list, nullptr) << "no pick list";
            if (code.isEmpty()) {
                list->cmdCancel->click();
                return;
            }
            for (int r = 0; r < list->grdCodes->rowCount(); ++r)
                if (list->grdCodes->item(r, 0)->text() == code) {
                    list->grdCodes->setCurrentCell(r, 1);
                    list->cmdSelect->click();
                    return;
                }
            QStringList listed;
            for (int r = 0; r < list->grdCodes->rowCount(); ++r)
                listed << list->grdCodes->item(r, 0)->text();
            ADD_FAILURE() << code.toStdString() << " is not listed among "
                          << listed.join(QLatin1Char(' ')).toStdString() << " for "
                          << list->txtSearch->text().toStdString();
            // Closes the list after a miss, so that the blocked test goes on and reports instead
            // of hanging.
            list->reject();
        });
    }

    // Turns on the log-in check of every save; the next prompt is answered by `employee`, or
    // cancelled when it is empty.
    void askLogIn(const QString &employee)
    {
        Session &s = session();
        s.SetupLoginID = true;
        if (!s.UserVerifier)
            s.UserVerifier = components::createComponent<components::UserVerifierComponent>();
        answerNextModal([employee](QWidget *w) {
            auto *prompt = qobject_cast<components::VerifierDialog *>(w);
            ASSERT_NE(prompt, nullptr) << "no log-in prompt";
            if (employee.isEmpty()) {
                prompt->cmdCancel->click();
                return;
            }
            prompt->txtEmployeeCode->setText(employee);
            // The one password typed here means that an employee must have been added with "pw",
            // as ADMIN is in arrange().
            prompt->txtPassword->setText(QStringLiteral("pw"));
            prompt->cmdOK->click();
        });
    }
};

} // namespace ris::test
