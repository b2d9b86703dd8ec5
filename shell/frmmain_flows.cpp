// The four short flows the main window runs itself: request cancellation, the films of a
// request (adjustment or inventory), film borrowing, and discharge notices. Each picks its
// request or notice first and hands it to the window that does the work.

#include "shell/frmmain.h"

#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/showshared.h"
#include "database/dberror.h"
#include "dialogs/clsrequestsearch.h"
#include "dialogs/frmfilmsusedentry.h"
#include "dialogs/frmfilmswasteentry.h"
#include "dialogs/frmsearchrequest.h"
#include "dialogs/selectrequest.h"
#include "films/frmborrow.h"
#include "films/frmfilminventory.h"
#include "monitoring/frmcancellation.h"
#include "monitoring/frmclearpatient.h"
#include "monitoring/frmdischargenotice.h"
#include "platform/usercomponent/usercomponent.h"

#include <QAction>
#include <QPushButton>

namespace ris {

namespace {

const QString UpdateFilmsUsed = QStringLiteral("RADIOLOGY..spRadio_UpdateFilmsUsed");

} // namespace

void frmMain::connectFlows()
{
    connectHandler(btnCancellation, &QPushButton::clicked, this, &frmMain::OpenRequestCancellation);
    connectHandler(mnuRequestCancellation, &QAction::triggered, this, [this] {
        if (itemReachable(mnuRequestCancellation))
            OpenRequestCancellation();
    });
    connectHandler(btnBorrow, &QPushButton::clicked, this, &frmMain::OpenFilmBorrow);
    connectHandler(btnDischargePatient, &QPushButton::clicked, this, &frmMain::OpenDischargeNotice);
}

void frmMain::OpenRequestCancellation()
{
    try {
        clsRequestSearch search;
        search.setRevenueID(session().CurrentRevenueID);
        search.setCancelMode(true);
        if (!search.Validate(QString()))
            return;
        // The pick list keeps its ticks from opening to opening; they belong to this request
        // only when this search opened the list.
        const QString ticked = search.pickListOpened() && frmSearchRequest::exists()
                                   ? frmSearchRequest::instance().RequestNumbers()
                                   : QString();
        showShared<frmCancellation>([&](frmCancellation &w) {
            w.setRequestNum(search.RequestNum());
            w.setchargeslip(search.RefNum());
            w.setRequestNums(ticked);
        });
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("request"));
    }
}

void frmMain::AdjustFilmsOfRequest()
{
    const Session &s = session();
    try {
        const QString request = SelectRequestRecord();
        if (request.isEmpty())
            return;
        db::Connection &c = s.connection();
        if (m_filmAdjustOrWaste == 1) {
            if (MsgBox(QStringLiteral("Adjust Films Used?"),
                       vbYesNo | vbQuestion | vbDefaultButton2,
                       QStringLiteral("FilmsUsed/Waste Update")) == vbYes) {
                frmFilmsUsedEntry &w = frmFilmsUsedEntry::instance();
                w.setRequestNum(request);
                w.exec();
                const bool saved = w.Valid();
                QStringList values{s.CurrentGType, request};
                for (int slot = 1; slot <= 8; ++slot)
                    values << QString::number(w.Film(slot));
                frmFilmsUsedEntry::dropInstance();
                if (saved)
                    c.call(UpdateFilmsUsed, values);
            } else {
                // What the wasted-films dialog records, it records on its own Save.
                showShared<frmFilmsWasteEntry>(
                    [&request](frmFilmsWasteEntry &w) { w.setRequestNum(request); });
            }
            return;
        }

        // The window's Save stores the record itself, once, under the user it verified; its
        // one instance keeps the record for whoever reads it next.
        frmFilmInventory &w = frmFilmInventory::instance();
        w.setRequestNum(request);
        w.exec();
    } catch (const db::DbError &e) {
        // The count update is one procedure call, undone whole when it fails.
        ShowFailure(e, QStringLiteral("The films of the request could not be adjusted. Nothing "
                                      "was changed."));
    }
}

void frmMain::OpenFilmBorrow()
{
    try {
        const QString request = SelectRequestRecord();
        if (request.isEmpty())
            return;
        showShared<frmBorrow>([&request](frmBorrow &w) { w.setRequestNum(request); });
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("request"));
    }
}

void frmMain::OpenDischargeNotice()
{
    // The list switches the poll on again when it unloads.
    tmrNotice->stop();
    frmDischargeNotice &list = frmDischargeNotice::instance();
    list.exec();
    const bool chosen = list.Valid();
    const QString idNum = list.IdNum();
    frmDischargeNotice::dropInstance();
    if (chosen)
        showShared<frmClearPatient>([&idNum](frmClearPatient &w) { w.setIdNum(idNum); });
    // The count and the wizard show the clearance at once.
    tmrNotice_Timer();
}

} // namespace ris
