// The patient's file number in the request's section, and the films of the request.
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/msgbox.h"
#include "core/openers.h"
#include "core/session.h"
#include "database/connection.h"
#include "dialogs/frmfilmsusedentry.h"
#include "dialogs/frmfilmswasteentry.h"
#include "dialogs/selectrequest.h"
#include "entry/filenumberframe.h"
#include "results/worklist/frmresultentry.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include <exception>

namespace ris {

// Hands the file-number boxes and buttons to one FileNumberFrame and runs the film commands of the
// request. The wiring has to come before the number handlers, because they use m_fileFrame without
// a check. The film path turns on the adjust-or-waste mode: with 1, UpdateFilmsUsed asks for a
// request and records films used or wasted; with another value it opens the inventory window for
// the request in txtTransNo.
void frmResultEntry::wireFileNumbers()
{
    FileNumberFrame::Options options;
    // The section is handed over as a function, so the frame reads the ReqRevenueID of the moment
    // it asks and not the one held at wiring.
    options.section = [this] { return ReqRevenueID; };
    options.newOffWithNumber = true;
    m_fileFrame = new FileNumberFrame({txtFileNo, cmdFileNum, CmdNewFileNo, cmdOk},
                                      {txtIDNum, txtHospNo, txtSname, txtFname, txtMname},
                                      std::move(options));
    connectHandler(cmdFileNum, &QPushButton::clicked, this, &frmResultEntry::cmdFileNum_Click);
    connectHandler(CmdNewFileNo, &QPushButton::clicked, this, &frmResultEntry::CmdNewFileNo_Click);
    connectHandler(cmdOk, &QPushButton::clicked, this, &frmResultEntry::cmdOk_Click);
}

void frmResultEntry::cmdFileNum_Click()
{
    m_fileFrame->pickNumber();
}

void frmResultEntry::CmdNewFileNo_Click()
{
    m_fileFrame->proposeNewNumber();
}

void frmResultEntry::Generate_NewFileNo()
{
    m_fileFrame->confirmNewNumber();
}

void frmResultEntry::cmdOk_Click()
{
    // The number is issued from the counter and stored in one step, so two workstations never
    // store one number twice.
    m_fileFrame->saveNumber();
}

void frmResultEntry::cmdFilms_Click()
{
    // The mode is set before the call because UpdateFilmsUsed branches on it: 2 skips the request
    // picker and leads to the inventory window.
    setFilmAdjustOrWaste(2);
    UpdateFilmsUsed();
    fraOptions->hide();
}

void frmResultEntry::UpdateFilmsUsed()
{
    try {
        if (FilmAdjustOrWaste() == 1) {
            // An empty number means that no request was chosen, and nothing is written.
            const QString request = SelectRequestRecord();
            if (request.isEmpty())
                return;
            // Yes leads to the films used and No, the default button, to the waste window, so
            // neither answer cancels.
            if (MsgBox(QStringLiteral("Adjust Films Used?"),
                       vbYesNo | vbQuestion | vbDefaultButton2,
                       QStringLiteral("FilmsUsed/Waste Update")) == vbYes) {
                // The window is a shared instance: the request is set before exec, and Valid and
                // the film slots are read only after it returns.
                frmFilmsUsedEntry &used = frmFilmsUsedEntry::instance();
                used.setRequestNum(request);
                used.exec();
                if (!used.Valid())
                    return;
                // The procedure takes its values by position: the type, the request, then slots 1
                // to 8, ten values in all.
                QStringList values{ReqGType, request};
                for (int slot = 1; slot <= 8; ++slot)
                    values << QString::number(used.Film(slot));
                session().connection().call(QStringLiteral("RADIOLOGY..spRadio_UpdateFilmsUsed"),
                                            values);
            } else {
                frmFilmsWasteEntry &waste = frmFilmsWasteEntry::instance();
                waste.setRequestNum(request);
                waste.exec();
            }
            return;
        }
        const QString request = txtTransNo->text();
        if (request.isEmpty())
            return;
        openWindow(QStringLiteral("frmFilmInventory"), this,
                   {{QStringLiteral("requestNum"), request}});
    } catch (const std::exception &e) {
        ShowSaveFailure(e, QStringLiteral("films used"));
    }
}

void frmResultEntry::cmdFilmsReleased_Click()
{
    openWindow(QStringLiteral("frmFilmsReleased"), this,
               {{QStringLiteral("requestNum"), txtTransNo->text()}});
    fraOptions->hide();
}

} // namespace ris
