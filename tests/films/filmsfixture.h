#pragma once

// What the film windows' tests share: a logged-in clerk with an activity-log row, the X-ray and
// CT sections, the log-in prompt of every save answered by a given employee, and the stored
// rows as text.

#include "core/forms.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "platform/components/components.h"
#include "platform/components/verifierdialog.h"
#include "platform/usercomponent/usercomponent.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"
#include "tests/support/sections.h"
#include "tests/support/widgets.h"

#include <QLineEdit>
#include <QPushButton>
#include <functional>

namespace ris::test {

class FilmsFixture : public DbTest {
protected:
    void arrange() override
    {
        Session &s = session();
        addUser(QStringLiteral("CLERK"), QStringLiteral("pw"));
        addUser(QStringLiteral("ADMIN"), QStringLiteral("pw"));
        ASSERT_NO_FATAL_FAILURE(logInAs(QStringLiteral("CLERK")));
        s.CurrentEmployeeID = QStringLiteral("CLERK");
        test::addLogIn(conn(), 7, "CLERK", {{"Remarks", ""}});
        s.LogSequence = 7;
        addSection(conn(), QStringLiteral("XR"), QStringLiteral("XRAY"), 2);
        addSection(conn(), QStringLiteral("CT"), QStringLiteral("CTSCAN"), 1);
        useSection(QStringLiteral("XR"), QStringLiteral("XRAY"), QStringLiteral("2"));
        s.SiteCode = QStringLiteral("DEMO");
        s.SetupLoginID = false;
    }
    void TearDown() override
    {
        dropAllSharedInstances();
        DbTest::TearDown();
    }

    static void useSection(const QString &revenue, const QString &form, const QString &gtype)
    {
        Session &s = session();
        s.CurrentRevenueID = revenue;
        s.SectionForm = form;
        s.CurrentGType = gtype;
    }

    // Turns on the log-in of every save; the next prompt runs `meanwhile`, then is answered by
    // `employee`, or cancelled when it is empty.
    static void askLogIn(const QString &employee, std::function<void()> meanwhile = {})
    {
        Session &s = session();
        s.SetupLoginID = true;
        if (!s.UserVerifier)
            s.UserVerifier = components::createComponent<components::UserVerifierComponent>();
        answerNextModal([employee, meanwhile](QWidget *w) {
            auto *prompt = qobject_cast<components::VerifierDialog *>(w);
            ASSERT_NE(prompt, nullptr) << "no log-in prompt";
            if (meanwhile)
                meanwhile();
            if (employee.isEmpty()) {
                prompt->cmdCancel->click();
                return;
            }
            prompt->txtEmployeeCode->setText(employee);
            prompt->txtPassword->setText(QStringLiteral("pw"));
            prompt->cmdOK->click();
        });
    }

    QString activityLog()
    {
        return conn()
            .query(QStringLiteral(
                "SELECT Remarks FROM radiology.tbRadiology_UserLogin WHERE LogSequence = 7"))
            .text(QStringLiteral("Remarks"));
    }
    // The rows of a query, each as its cells joined by '|'.
    QStringList stored(const QString &sql)
    {
        QStringList rows;
        for (db::RecordSet rs = conn().query(sql); !rs.eof(); rs.moveNext()) {
            QStringList cells;
            for (int c = 0; c < rs.fieldCount(); ++c)
                cells << rs.field(c).text();
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }
    static QStringList messages()
    {
        QStringList texts;
        for (const MsgBoxScript::Shown &m : MsgBoxScript::shown())
            texts << m.text + QLatin1Char('|') + m.title;
        return texts;
    }
};

} // namespace ris::test
