#include "core/rights.h"

#include "core/session.h"
#include "database/connection.h"
#include "reports/frmreportbrowser.h"
#include "results/editor/frmspellcheckword.h"
#include "shell/frmmain.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace ris {

namespace {

void enable(QWidget *w, bool on = true)
{
    if (w)
        w->setEnabled(on);
}

void enable(QAction *a, bool on = true)
{
    if (a)
        a->setEnabled(on);
}

void enable(QMenu *m, bool on = true)
{
    if (m)
        m->menuAction()->setEnabled(on);
}

void disableMain(frmMain &f, const Session &s)
{
    for (QWidget *w : std::initializer_list<QWidget *>{f.btnAssessment,
                                                       f.btnInRequest,
                                                       f.cmdCharge,
                                                       f.btnBorrow,
                                                       f.btnBorrowedFilmsStatus,
                                                       f.btnFilms,
                                                       f.btnExam,
                                                       f.btnInterpretation,
                                                       f.btnDefault,
                                                       f.btnCancellation,
                                                       f.btnAdjust,
                                                       f.btnWaste,
                                                       f.btnAssessmentStatus,
                                                       f.btnRequestStat,
                                                       f.cmdPrepaid,
                                                       f.cmdWalkInUpdate,
                                                       f.cmdDuplicate,
                                                       f.cmdSlip,
                                                       f.cmdLedger,
                                                       f.cmdFileNumbers,
                                                       f.cmdCensus,
                                                       f.cmdPendingReq,
                                                       f.btnPHRequest,
                                                       f.btnCSRequest,
                                                       f.cmdReceivableEntry,
                                                       f.cmdAppointment,
                                                       f.cmdUserlogs,
                                                       f.lblRequest,
                                                       f.btnDischargePatient})
        enable(w, false);
    for (int i : {0, 1}) {
        f.cmdMain.at(i)->setText(QString());
        f.cmdMain.at(i)->setEnabled(false);
    }
    enable(f.btnRequestStatus, false);
    if (s.RisManualPosting)
        enable(f.btnRequestEntry, false);
    for (QAction *a : std::initializer_list<QAction *>{
             f.mnuAssessment, f.mnuOutPatient, f.mnuInPatient, f.mnuResultEntry,
             f.mnuPharmacyRequest, f.mnuCSRRequest, f.mnuPendingRequest, f.mnuRequestCancellation,
             f.mnuRequestForm, f.mnuPatientLedger, f.mnuTat, f.mnuCancelResult, f.DoctorPF,
             f.cmdInventory, f.cmbModifyRP, f.cmbCathAdd})
        enable(a, false);
    enable(f.cmdPF, false);
    enable(f.inv, false);
}

void disableReportBrowser(frmReportBrowser &b)
{
    for (int i = 0; i <= 4; ++i)
        enable(b.btnMenu1.at(i), false);
    for (int i : {0, 2, 3, 4, 5, 7})
        enable(b.cmdRadReport.at(i), false);
    for (int i : {6, 11}) {
        QPushButton *button = b.cmdRadReport.at(i);
        button->setText(QString());
        button->setEnabled(false);
        button->setVisible(false);
    }
    enable(b.mnuCen, false);
    enable(b.mnuCenSec, false);
    enable(b.mnuTopDoctorsHMO, false);
}

// One right's effect. Rights only switch things on.
void applyRight(int right, frmMain *f, frmReportBrowser &b, frmSpellCheckWord &spell, Session &s)
{
    auto main = [f](auto member) {
        if (f)
            enable(f->*member);
    };
    switch (right) {
    case 1:
        if (s.StationCharging && f) {
            f->cmdMain.at(1)->setText(QStringLiteral("Request"));
            f->cmdMain.at(1)->setEnabled(true);
            main(&frmMain::btnAssessment);
            main(&frmMain::mnuAssessment);
        }
        break;
    case 2:
        if (s.StationCharging) {
            main(&frmMain::cmdCharge);
            main(&frmMain::mnuOutPatient);
        }
        break;
    case 3:
        if (s.StationCharging) {
            main(&frmMain::btnInRequest);
            main(&frmMain::mnuInPatient);
        }
        break;
    case 4:
        if (s.StationResultEntry && f) {
            f->cmdMain.at(0)->setText(QStringLiteral("Results"));
            f->cmdMain.at(0)->setEnabled(true);
            main(&frmMain::mnuResultEntry);
        }
        break;
    case 6:
        s.RightVerifyResult = true;
        break;
    case 7:
        main(&frmMain::btnBorrow);
        main(&frmMain::btnBorrowedFilmsStatus);
        break;
    case 9:
        enable(b.btnMenu1.at(1));
        enable(b.mnuCen);
        enable(b.mnuCenSec);
        enable(b.mnuCensusDaily);
        break;
    case 10:
        enable(b.btnMenu1.at(0));
        enable(b.btnMenu1.at(2));
        for (int i : {0, 2, 3, 4, 5, 7, 11})
            enable(b.cmdRadReport.at(i));
        break;
    case 11:
        main(&frmMain::btnFilms);
        break;
    case 12:
        main(&frmMain::btnExam);
        break;
    case 13:
        main(&frmMain::btnInterpretation);
        break;
    case 14:
    case 34:
        main(&frmMain::btnDefault);
        break;
    case 15:
        main(&frmMain::btnCancellation);
        main(&frmMain::mnuRequestCancellation);
        break;
    case 16:
        main(&frmMain::btnAdjust);
        break;
    case 17:
        main(&frmMain::btnWaste);
        break;
    case 18:
        main(&frmMain::cmdWalkInUpdate);
        break;
    case 19:
        main(&frmMain::cmdDuplicate);
        main(&frmMain::mnuRequestForm);
        break;
    case 20:
        main(&frmMain::cmdSlip);
        break;
    case 21:
        main(&frmMain::cmdLedger);
        main(&frmMain::mnuPatientLedger);
        break;
    case 22:
        main(&frmMain::cmdFileNumbers);
        break;
    case 23:
        main(&frmMain::cmdCensus);
        break;
    case 24:
        main(&frmMain::cmdUserlogs);
        break;
    case 25:
        main(&frmMain::cmdPendingReq);
        main(&frmMain::mnuPendingRequest);
        break;
    case 26:
        main(&frmMain::btnPHRequest);
        main(&frmMain::mnuPharmacyRequest);
        break;
    case 27:
        main(&frmMain::btnCSRequest);
        main(&frmMain::mnuCSRRequest);
        break;
    case 28:
        if (s.StationCharging)
            main(&frmMain::cmdReceivableEntry);
        break;
    case 29:
        main(&frmMain::btnAssessmentStatus);
        break;
    case 30:
        main(&frmMain::btnRequestStatus);
        main(&frmMain::btnRequestStat);
        break;
    case 31:
        enable(b.btnMenu1.at(3));
        break;
    case 32:
        main(&frmMain::cmdAppointment);
        break;
    case 33:
        main(&frmMain::mnuTat);
        break;
    case 35:
        main(&frmMain::mnuCancelResult);
        break;
    case 36:
        s.RightPreviousFiles = true;
        break;
    case 37:
        main(&frmMain::lblRequest);
        break;
    case 38:
        s.RightPrintGrid = true;
        break;
    case 39:
        s.RightPrintResult = true;
        break;
    case 40:
        main(&frmMain::cmdPrepaid);
        break;
    case 41:
        s.RightESend = true;
        break;
    case 42:
        main(&frmMain::btnDischargePatient);
        break;
    case 43:
        if (f) {
            if (s.RisManualPosting) {
                f->Label1.at(10)->setText(QStringLiteral("Manual Posting"));
                f->btnRequestEntry->setVisible(true);
            } else {
                f->btnRequestEntry->setVisible(false);
            }
            f->btnRequestEntry->setEnabled(true);
        }
        break;
    case 44:
        s.RightPrintRequestForm = true;
        break;
    case 45:
        main(&frmMain::DoctorPF);
        main(&frmMain::cmdPF);
        main(&frmMain::DoctorPFReport);
        break;
    case 46:
        s.RightInventory = true;
        main(&frmMain::inv);
        main(&frmMain::cmdInventory);
        break;
    case 47:
        main(&frmMain::cmbModifyRP);
        break;
    case 48:
        main(&frmMain::cmbCathAdd);
        break;
    case 49:
        enable(b.btnMenu1.at(4));
        break;
    case 50:
        enable(spell.cmdAdd);
        enable(spell.cmdOptions);
        s.RightEditDictionary = true;
        break;
    default:
        break;
    }
}

// "1" to "50" exactly, blanks around allowed; anything else (a leading zero, a letter) is no right.
int rightNumber(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > 2 || t.startsWith(QLatin1Char('0')))
        return 0;
    bool ok = false;
    const int n = t.toInt(&ok);
    return ok && n >= 1 && n <= 50 && QString::number(n) == t ? n : 0;
}

} // namespace

void DisableAllRights()
{
    Session &s = session();
    if (frmMain *f = frmMain::current())
        disableMain(*f, s);
    disableReportBrowser(frmReportBrowser::instance());
    frmSpellCheckWord &spell = frmSpellCheckWord::instance();
    enable(spell.cmdAdd, false);
    enable(spell.cmdOptions, false);
    s.clearRights();
}

void ApplyUserRights()
{
    Session &s = session();
    const QString employee = s.CurrentUser ? s.CurrentUser->employeecode().trimmed() : QString();
    DisableAllRights();
    // Each session reads its own employee's grant; nothing is shared between workstations.
    const db::RecordSet rs =
        s.connection().call(QStringLiteral("RADIOLOGY..spRadio_GetSavedUserRights"), {employee});
    frmMain *f = frmMain::current();
    frmReportBrowser &browser = frmReportBrowser::instance();
    frmSpellCheckWord &spell = frmSpellCheckWord::instance();
    for (db::RecordSet it = rs; !it.eof(); it.moveNext()) {
        const int right = rightNumber(it.text(QStringLiteral("RightsID")));
        if (right)
            applyRight(right, f, browser, spell, s);
    }
}

} // namespace ris
