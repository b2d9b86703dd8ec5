// The main window's polls: every minute the pending work, the discharge notices and the
// appointments show or hide their alerts, every second the shown alerts blink, and the two
// characters announce what waits when the workstation lets them.

#include "shell/frmmain.h"

#include "core/compat.h"
#include "core/handlerguard.h"
#include "core/rights.h"
#include "core/rightstable.h"
#include "core/servertime.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/storedprocs.h"
#include "database/dberror.h"
#include "database/opdrequests.h"
#include "platform/characters/character.h"

#include <QAction>
#include <QPushButton>

namespace ris {

namespace {

const QColor LightGrey(224, 224, 224);
const QColor White(255, 255, 255);
// The appointment alert's cycle; a colour outside it stays as it is.
const QColor AppointShades[] = {QColor(255, 128, 0), QColor(255, 192, 128), QColor(255, 192, 192),
                                QColor(255, 128, 128)};

// A count as the procedures give it: NULL or text reads as 0.
double countOf(const db::RecordSet &rs, const QString &column)
{
    return rs.eof() ? 0 : compat::val(rs.text(column));
}

AnimatedCharacter *merlin()
{
    const Session &s = session();
    return s.Agent1 ? s.Agent1->Characters(QStringLiteral("merlin")) : nullptr;
}

void hideCharacter(AnimatedCharacter *character)
{
    if (character)
        character->Hide();
}

} // namespace

QColor AlertBackColor(const QWidget *alert)
{
    return alert->palette().color(QPalette::Button);
}

void SetAlertBackColor(QWidget *alert, const QColor &color)
{
    QPalette p = alert->palette();
    p.setColor(QPalette::Button, color);
    // A flat alert paints no button face, only its background.
    p.setColor(QPalette::Window, color);
    alert->setPalette(p);
}

bool AnnouncementsEnabled()
{
    return GetSetting(QStringLiteral("VORIVARIDIRAVAD"), QStringLiteral("DISABLENOTICEMERLINBONZI"),
                      QStringLiteral("ISENABLED"), QStringLiteral("0")) == QLatin1String("1");
}

void frmMain::setUpPolls()
{
    connectHandler(tmrAppointment, &QTimer::timeout, this, &frmMain::tmrAppointment_Timer);
    connectHandler(tmrLight, &QTimer::timeout, this, &frmMain::tmrLight_Timer);
    connectHandler(tmrLightRequest, &QTimer::timeout, this, &frmMain::tmrLightRequest_Timer);
    connectHandler(TimerLightAppt, &QTimer::timeout, this, &frmMain::TimerLightAppt_Timer);
    // The cycle moves only from one of its shades, so the alert starts on the first.
    SetAlertBackColor(cmdAppoint, AppointShades[0]);
    lblRequest->setAutoFillBackground(true);
    // Without the right the pending alert goes at once, not at the next poll.
    onRightsChanged(this, [this] {
        if (!session().RightPendingRequest) {
            tmrLight->stop();
            cmdPendingReq->setVisible(false);
        }
    });
}

void frmMain::tmrTimer_Timer()
{
    Session &s = session();
    s.PollingError.clear();
    QString failure = QStringLiteral("error loading pending requests. ");
    try {
        // Shown and blinking exactly while requests wait and the user holds the right to open
        // them; one empty answer no longer takes the alert away for the rest of the log-in.
        const double pending = countOf(GetCheckPendingSQL().run(), QStringLiteral("TotalPending"));
        if (pending > 0 && s.RightPendingRequest) {
            tmrLight->start();
            cmdPendingReq->setVisible(true);
            if (AnnouncementsEnabled() && s.SetupBonzi)
                AnnouncePendingRequest();
            else
                hideCharacter(s.Bonzi);
        } else {
            tmrLight->stop();
            cmdPendingReq->setVisible(false);
            hideCharacter(s.Bonzi);
        }

        if (s.SetupAllowPrepaidRequest) {
            failure = QStringLiteral("error loading  requests from Prepaid Module. ");
            cmdPrepaid->setVisible(false);
            const db::RecordSet rs = s.connection().call(
                QStringLiteral("RADIOLOGY..spRadio_CheckPrepaidRequest_AllSecs"));
            if (!rs.eof())
                cmdPrepaid->setVisible(true);
        }

        failure = QStringLiteral("error loading  scheduled requests. ");
        cmdScheduledRequests->setVisible(false);
        const QString today = GetServerDateTime().toString(QStringLiteral("MM/dd/yyyy"));
        if (!s.connection()
                 .call(QStringLiteral("RADIOLOGY..spRadio_GetTodaySchedule"),
                       {s.CurrentRevenueID, today})
                 .eof())
            cmdScheduledRequests->setVisible(true);

        if (s.RisPackageRequests) {
            failure = QStringLiteral("error loading  package requests. ");
            const db::RecordSet rs = GetPendingNurseRequestSQL().run();
            if (!rs.eof())
                cmdPackage->setVisible(rs.text(QStringLiteral("TotalRequests")) !=
                                       QLatin1String("0"));
        }

        if (s.SetupAllowOPDRequest) {
            failure = QStringLiteral("error loading  OPD requests. ");
            if (db::unprintedOpdRequests(s.connection(), s.CurrentRevenueID) == 0) {
                lblRequest->setVisible(false);
                tmrLightRequest->stop();
            } else {
                lblRequest->setVisible(true);
                tmrLightRequest->start();
            }
        }

        // The mark-up follows the server's date, so a poll after midnight finds the new day; the
        // noon check also finds a holiday entered during the morning.
        if (GetServerDateTime().toString(QStringLiteral("HH:mm")) == QLatin1String("12:00"))
            CheckHoliday();
        else
            CheckHolidayOnDateChange();
    } catch (const db::DbError &e) {
        // A failing start-up shows this text; the statement goes to the program's log only.
        qWarning("The pending-work poll failed: %s%s", qPrintable(failure), e.what());
        s.PollingError = failure + e.plainText();
    }
}

void frmMain::tmrNotice_Timer()
{
    const Session &s = session();
    tmrNotice->stop();
    try {
        const db::RecordSet rs = s.connection().call(
            QStringLiteral("Radiology..spRadio_LoadDischargeNoticeCount"), {s.CurrentRevenueID});
        if (countOf(rs, QStringLiteral("RecCount")) > 0 && AnnouncementsEnabled() && s.SetupMerlin)
            AnnounceDischargeNotice();
        else
            hideCharacter(merlin());
    } catch (const db::DbError &e) {
        // The next minute tries again; a lost connection is the pending-work poll's to report.
        qWarning("The discharge-notice poll failed: %s", qPrintable(e.description()));
    }
    tmrNotice->start();
}

void frmMain::tmrAppointment_Timer()
{
    const Session &s = session();
    try {
        if (!s.connection()
                 .call(QStringLiteral("Radiology..spUltra_GetAppointment"), {s.CurrentRevenueID})
                 .eof()) {
            TimerLightAppt->start();
            cmdAppoint->setVisible(true);
        } else {
            TimerLightAppt->stop();
            cmdAppoint->setVisible(false);
        }
    } catch (const db::DbError &e) {
        qWarning("The appointment poll failed: %s", qPrintable(e.description()));
    }
}

void frmMain::tmrLight_Timer()
{
    for (QPushButton *b : {cmdPendingReq, cmdScheduledRequests})
        SetAlertBackColor(b, AlertBackColor(b) == LightGrey ? White : LightGrey);
}

void frmMain::tmrLightRequest_Timer()
{
    SetAlertBackColor(lblRequest, m_printRequestBlink % 2 == 0 ? White : LightGrey);
    m_printRequestBlink = (m_printRequestBlink + 1) % 2;
}

void frmMain::TimerLightAppt_Timer()
{
    const QColor now = AlertBackColor(cmdAppoint);
    const int n = int(std::size(AppointShades));
    for (int i = 0; i < n; ++i) {
        if (AppointShades[i] == now) {
            SetAlertBackColor(cmdAppoint, AppointShades[(i + 1) % n]);
            return;
        }
    }
}

void frmMain::AnnouncePendingRequest()
{
    AnimatedCharacter *bonzi = session().Bonzi;
    if (!bonzi)
        return;
    const QString pending = QStringLiteral("You have a pending request!");
    const QString check = QStringLiteral("Check your pending request list!");
    bonzi->Play(QStringLiteral("Wave"));
    bonzi->Hide();
    bonzi->MoveTo(640, 125);
    bonzi->Show();
    bonzi->Play(QStringLiteral("MailCheckFull"));
    bonzi->Speak(pending);
    bonzi->Play(QStringLiteral("MailNext"));
    bonzi->Speak(pending);
    bonzi->Speak(pending);
    bonzi->Play(QStringLiteral("MailReturn"));
    bonzi->Play(QStringLiteral("GetAttention"));
    bonzi->Speak(pending);
    bonzi->Speak(check);
    bonzi->Speak(pending);
    bonzi->Speak(check);
    bonzi->setIdleOn(true);
}

void frmMain::AnnounceDischargeNotice()
{
    AnimatedCharacter *wizard = merlin();
    if (!wizard)
        return;
    wizard->Show();
    wizard->MoveTo(330, 1);
    wizard->Play(QStringLiteral("announce"));
    wizard->Speak(QStringLiteral("You have a discharge notice!"));
    wizard->Speak(QStringLiteral("Double Click on the wizard."));
}

void frmMain::StopDischargeAnnouncements()
{
    if (AnimatedCharacter *wizard = merlin()) {
        wizard->Stop();
        wizard->Hide();
    }
    tmrMerlin->stop();
    tmrNotice->stop();
}

void frmMain::Agent1_DblClick(const QString &characterID)
{
    if (characterID == QLatin1String("Bonzi"))
        cmdPendingReq_Click();
    else
        OpenDischargeNotice();
}

} // namespace ris
