#include "shell/frmmain.h"

#include "core/clsfunction.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "database/dberror.h"
#include "shell/usersetup.h"

#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace ris {

frmMain::frmMain(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(appTitle());
    auto *body = new QWidget(this);
    body->setObjectName(QStringLiteral("fraBody"));
    new QVBoxLayout(body);
    setCentralWidget(body);
    resize(1000, 700);

    tmrIdle = makeTimer("tmrIdle", 1000);
    tmrTimer = makeTimer("tmrTimer", 60000);
    tmrMerlin = makeTimer("tmrMerlin", 60000);
    tmrNotice = makeTimer("tmrNotice", 60000);
    tmrAppointment = makeTimer("tmrAppointment", 60000);
    tmrLight = makeTimer("tmrLight", 1000);
    tmrLightRequest = makeTimer("tmrLightRequest", 1000);
    TimerLightAppt = makeTimer("TimerLightAppt", 1000);
    tmrHolidayNotice = makeTimer("tmrHolidayNotice", 1000);
    tmrOPDComm = makeTimer("tmrOPDComm", 60000);

    createRightsControls();
    registerCurrent(true);
}

frmMain::~frmMain()
{
    registerCurrent(false);
}

QTimer *frmMain::makeTimer(const char *name, int interval)
{
    auto *t = new QTimer(this);
    t->setObjectName(QString::fromLatin1(name));
    t->setInterval(interval);
    return t;
}

void frmMain::Form_Load()
{
    Session &s = session();
    try {
        m_userComponentMark = true;
        s.CurrentUser = createUserComponent(QStringLiteral("UserComponent"));
        m_userComponentMark = false;

        Login();
        if (m_startupEnded)
            return;
    } catch (const db::DbError &e) {
        failStartup(e.description());
    } catch (const std::exception &e) {
        failStartup(QString::fromStdString(e.what()));
    }
}

void frmMain::Login()
{
    Session &s = session();
    s.CurrentUser->PasswordDeptCode = QStringLiteral("IMG");
    s.CurrentUser->hwndParentForm = this;
    s.CurrentUser->ShowMain();
    if (!s.CurrentUser->Connected()) {
        endProgram();
        return;
    }
    UserSetup();
}

void frmMain::failStartup(const QString &description)
{
    Session &s = session();
    QString text;
    if (!s.PollingError.isEmpty())
        text = s.PollingError;
    else
        text = (m_userComponentMark ? QStringLiteral("(CurrentUser)") : QString()) + description;
    // The section setup is not loaded yet: the failure is one of the program settings.
    text += QStringLiteral(" Program Settings. ");
    MsgBox(text, vbCritical, appTitle());
    endProgram();
}

void frmMain::endProgram()
{
    m_startupEnded = true;
    close();
}

void frmMain::closeEvent(QCloseEvent *event)
{
    if (!m_unloaded) {
        m_unloaded = true;
        Session &s = session();
        // The session ends here: its log-in row gets its log-out time while the connection is open.
        CloseLoginSession();
        if (s.CurrentUser) {
            s.CurrentUser->closeConnection();
            s.CurrentUser.reset();
        }
        s.clearDoctorIdentity();
    }
    event->accept();
}

} // namespace ris
