// Select: the road from a work-list row to an open result.
#include "core/clsfunction.h"
#include "core/msgbox.h"
#include "core/sectionsetup.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "dialogs/clsloadexam.h"
#include "platform/components/components.h"
#include "results/worklist/frmresultentry.h"
#include "results/worklist/frmstatuspatientlist.h"

#include "core/widgets/gridsort.h"

#include <QApplication>
#include <QCursor>
#include <QWindow>

#include <exception>

namespace ris {

namespace {

const QString kTitle = QStringLiteral("Diagnostic Imaging System");

// The image list gives yyyymmdd; the result window wants mm/dd/yyyy.
QString procedureDateOf(const QString &cell, bool pacsExamList)
{
    if (cell.isEmpty() || !pacsExamList)
        return cell;
    return cell.mid(4, 2) + QLatin1Char('/') + cell.mid(6, 2) + QLatin1Char('/') + cell.left(4);
}

// The hourglass for as long as the scope lasts, with pending window events run first.
class Hourglass {
public:
    Hourglass()
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        QApplication::processEvents();
    }
    ~Hourglass() { QApplication::restoreOverrideCursor(); }
    Hourglass(const Hourglass &) = delete;
    Hourglass &operator=(const Hourglass &) = delete;
};

} // namespace

void frmStatusPatientList::grdRequest_DblClick()
{
    if (grdRequest->Row() == 0)
        return;
    Hourglass busy;
    cmdSelectPatient_Click();
}

void frmStatusPatientList::grdRequest_MouseUp()
{
    if (grdRequest->MouseRow() != 0)
        return;
    const int col = grdRequest->MouseCol();
    SortListColumn(col == 3 ? 28 : col, grdRequest);
}

void frmStatusPatientList::OpenResultForRelease()
{
    Hourglass busy;
    if (!grdRequest->isVisible())
        return;
    const int row = grdRequest->RowSel();
    if (grdRequest->TextMatrix(row, 16).isEmpty())
        return;
    if (grdRequest->TextMatrix(row, 0).trimmed() != QLatin1String("V")) {
        MsgBox(QStringLiteral("Result is not yet verified."), vbInformation);
        return;
    }
    cmdSelectPatient_Click();
}

void frmStatusPatientList::cmdSelectPatient_Click()
{
    const int row = grdRequest->RowSel();
    const QString requestNum = grdRequest->TextMatrix(row, 16);
    if (requestNum.isEmpty())
        return;
    // Column 0 keeps the request's own letter; column 1 reads "ONGOING" for a marked request.
    const QString letter = grdRequest->TextMatrix(row, 0).trimmed();
    if (letter == QLatin1String("R")) {
        MsgBox(QStringLiteral("This Request is Cancelled."), vbInformation, kTitle);
        return;
    }
    if (letter == QLatin1String("Ex")) {
        MsgBox(QStringLiteral("This Request is Ongoing."), vbInformation, kTitle);
        return;
    }
    if (row == 0) {
        MsgBox(QStringLiteral("No data selected."), vbInformation, kTitle);
        return;
    }

    Session &s = session();
    const QString hospNum = grdRequest->TextMatrix(row, 5);
    const QString revenueID = grdRequest->TextMatrix(row, 17);
    bool marked = false;
    if (s.RisResultOngoing) {
        QString owner;
        try {
            owner = FunctionLibrary().isRequestOngoing(requestNum, hospNum, revenueID,
                                                       s.CurrentEmployeeID);
        } catch (const std::exception &) {
            owner.clear(); // a failed check counts as no mark of this user
        }
        if (!s.CurrentEmployeeID.isEmpty() && owner == s.CurrentEmployeeID &&
            MsgBox(
                QStringLiteral("Warning!\r\n\r\nYou have a current entry ongoing.\r\nOverwrite?"),
                vbYesNo | vbExclamation | vbDefaultButton2, kTitle) == vbNo)
            return;
        try {
            FunctionLibrary().UpdateRequestAsOngoingResult(requestNum, hospNum, revenueID,
                                                           s.CurrentEmployeeID);
            marked = true;
        } catch (const std::exception &) {
        }
    }
    // The mark is this Select's to undo when no result window takes it over.
    const auto releaseMark = [&] {
        if (!marked)
            return;
        try {
            FunctionLibrary().UpdateRequestAsOngoingResult(requestNum, hospNum, revenueID,
                                                           QString());
        } catch (const std::exception &) {
        }
    };

    s.ExamRevenueID = revenueID;
    if (s.ExamRevenueID != s.CurrentRevenueID) {
        try {
            SwitchSection(s.ExamRevenueID);
        } catch (const std::exception &) {
        }
    }

    QString format;
    try {
        ExamLoader().LoadExam_OtherDEtails(grdRequest->TextMatrix(row, 7), s.CurrentRevenueID);
        format = ExamLoader().ResultCode();
    } catch (const std::exception &) {
        format.clear();
    }
    if (!format.isEmpty()) {
        releaseMark();
        if (components::ResultEntryComponent *entry = s.ResultEntryComponent.get()) {
            entry->RevenueID = s.CurrentRevenueID;
            entry->RequestNum = requestNum;
            entry->Gtype = s.CurrentGType;
            entry->PropHospNum = hospNum;
            if (entry->ShowResultEntry())
                MsgBox(QStringLiteral("Unknow Result Format. CODE: ") + format +
                           QStringLiteral("\r\nClear result_format_code from build file to "
                                          "proceed on free entry form."),
                       vbInformation, kTitle);
        }
        return;
    }

    frmResultEntry *w = nullptr;
    try {
        w = new frmResultEntry;
    } catch (const std::exception &) {
        releaseMark();
        return;
    }
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setPropRequestnum(requestNum);
    w->setPropRevenueID(s.ExamRevenueID);
    w->setPropGType(s.CurrentGType);
    w->setPropHospNum(hospNum);
    w->setPropRequestStatus(grdRequest->TextMatrix(row, 0));
    w->setPropProcedureDate(procedureDateOf(grdRequest->TextMatrix(row, 24), s.RisPacsExamList));
    // A window that closed itself while loading has run its closing steps, the mark's release
    // among them.
    if (!w->ensureLoaded())
        return;
    // Owned by the list that opened it, so a click on the (maximised) list leaves it in front;
    // not its child, so it outlives the list's closing.
    if (isVisible()) {
        w->winId();
        if (QWindow *own = w->windowHandle())
            own->setTransientParent(windowHandle());
    }
    w->show();
}

} // namespace ris
