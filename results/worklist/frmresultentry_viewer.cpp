// The result window's image viewer, its PACS log-in panel, the note of the viewer's procedure
// date, and the closing steps.
#include "core/clsfunction.h"
#include "core/failure.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/widgets/windowplacement.h"
#include "database/connection.h"
#include "database/resultload.h"
#include "platform/components/components.h"
#include "platform/components/webaddress.h"
#include "platform/richtext/rtf.h"
#include "results/worklist/frmresultentry.h"
#include "results/worklist/frmstatuspatientlist.h"

#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include <exception>

namespace ris {

namespace {

const QString kResultEntry = QStringLiteral("Result Entry");

} // namespace

QString frmResultEntry::viewerAddress(const QStringList &values)
{
    const db::RecordSet rs =
        session().connection().call(QStringLiteral("radiology..spRadio_GenerateURL"), values);
    QString address;
    for (int row = 0; row < rs.recordCount(); ++row)
        address += rs.fieldAt(row, 0).text() + rs.fieldAt(row, 1).text();
    return address;
}

void frmResultEntry::cmdViewImages_Click()
{
    Session &s = session();
    const QString provider = s.SetupPacsProvider;
    try {
        if (provider == QLatin1String("URL")) {
            const QString PacsLoginValue = components::imageViewerLoginValue();
            const QString study = db::requestStudyUID(s.connection(), txtHospitalNo->text(),
                                                      txtTransNum->text(), ReqRevenueID);
            const QString address = viewerAddress(
                {txtTransNum->text(), ReqRevenueID, txtHospitalNo->text(),
                 QStringLiteral("OEM_LOAD"), PacsLoginValue, PacsLoginValue, txtBirth->text(),
                 txtPatientName->text(), txtRadio->text(), QStringLiteral("1"), study});
            if (!address.isEmpty())
                components::openWebAddress(address);
        } else if (provider == QLatin1String("TALVEX")) {
            auto viewer = components::createComponent<components::ImageViewerComponent>();
            viewer->SetTalvexUser(s.CurrentUser.get());
            viewer->viewertype = QStringLiteral("Radiologist");
            viewer->ShowViewer();
            viewer->GetPACS(txtTransNo->text());
        }
    } catch (const std::exception &e) {
        ShowFailure(e, QStringLiteral("[") + provider +
                           QStringLiteral("] Image Viewer is not installed"));
        return;
    }
    FunctionLibrary().Update_LogFile(s.CurrentEmployeeID,
                                     QStringLiteral("Opened PACS Viewer of Patient: ") +
                                         txtHospitalNo->text() + QStringLiteral(" and Request: ") +
                                         txtTransNo->text() + QStringLiteral(". "));
    fraOptions->hide();
}

void frmResultEntry::unloadViewerStudy()
{
    const Session &s = session();
    const QString text = richtext::plainText(*txtInterpretation->document()).trimmed();
    bool numeric = false;
    const double autoClose = s.AutoClosePacs.trimmed().toDouble(&numeric);
    if (text.isEmpty() || text == SavedResultText.trimmed() ||
        s.SetupPacsProvider != QLatin1String("URL") || !cmdViewImages->isEnabled() || !numeric ||
        autoClose == 0)
        return;
    const QString login = components::imageViewerLoginValue();
    const QString address =
        viewerAddress({txtTransNum->text(), ReqRevenueID, txtHospitalNo->text(),
                       QStringLiteral("OEM_UNLOAD"), login, login, txtBirth->text(),
                       txtPatientName->text(), txtRadio->text(), QStringLiteral("2")});
    if (!address.isEmpty())
        components::openWebAddress(address);
}

void frmResultEntry::Form_Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    // Closed for a user who has left: the log, the mark and the placement were theirs (the
    // main window releases the mark); the viewer lets the patient's study go all the same, so
    // the next user does not find it on screen.
    if (m_closeQuietly) {
        try {
            unloadViewerStudy();
        } catch (const std::exception &) {
        }
        return;
    }
    Session &s = session();
    bool failed = false;
    try {
        FunctionLibrary().Update_LogFile(s.CurrentEmployeeID,
                                         QStringLiteral("Exit Retrieve and Inquiry Result: ") +
                                             txtTransNo->text() + QStringLiteral("; "));
        unloadViewerStudy();
    } catch (const std::exception &) {
        failed = true;
    }
    // The mark is released whatever failed before, but only while it is still this user's: a
    // colleague who has since taken the request over keeps it.
    if (s.RisResultOngoing && !ReqRequestNum.isEmpty()) {
        try {
            clsFunction marks;
            const QString me = s.CurrentEmployeeID;
            if (!me.isEmpty() &&
                marks.isRequestOngoing(ReqRequestNum, ReqHospNum, ReqRevenueID, me) == me)
                marks.UpdateRequestAsOngoingResult(ReqRequestNum, ReqHospNum, ReqRevenueID,
                                                   QString());
        } catch (const std::exception &) {
            failed = true;
        }
    }
    // The work list shows the request as it now stands, without the mark, and what was saved.
    if (frmStatusPatientList::exists())
        frmStatusPatientList::instance().RefreshRequestRow(ReqRequestNum, ReqRevenueID, ReqHospNum,
                                                           m_doneNotice);
    if (failed)
        return;
    try {
        SaveWindowPlacement(this, kResultEntry);
    } catch (const std::exception &) {
    }
}

void frmResultEntry::cmdOkPACS_Click()
{
    const QString PacsLoginValue = components::imageViewerLoginValue();
    if (PacsLoginValue.isEmpty() || txtUserNamePACS->text() != PacsLoginValue ||
        txtPasswordPACS->text() != PacsLoginValue)
        return;
    // The viewer's own address of the workstation; nothing reads it further yet.
    (void)GetSetting(QStringLiteral("VORIVARIDIRAVAD"), QStringLiteral("FRMSETUP"),
                     QStringLiteral("PACSURL"), QStringLiteral("-"));
}

void frmResultEntry::HidePacsLogin()
{
    picPACSLogIn->hide();
}

void frmResultEntry::imgNoteFromPacs_Click()
{
    const QDate date = QDate::fromString(ReqProcedureDate, QStringLiteral("MM/dd/yyyy"));
    if (date.isValid())
        dtpExamDate->setDate(date);
}

} // namespace ris
