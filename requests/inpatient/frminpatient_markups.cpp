// The mark-ups of the in-patient entry: the section's settings, the checks that tick the boxes
// when the window opens, and the line computation, which is the one mark-up engine run with this
// grid's options.

#include "core/compat.h"
#include "core/msgbox.h"
#include "core/servertime.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "database/outpatiententry.h"
#include "entry/entrylines.h"
#include "entry/examlineeditor.h"
#include "requests/inpatient/frminpatient_controls.h"

#include <QLineEdit>
#include <QPushButton>

namespace ris {

MarkUpOptions frmInPatient::markUpOptions()
{
    MarkUpOptions o;
    o.columns = {colCode,          colPrice,      colQuantity,     colAmount,
                 colPortable,      colLocation,   colHighestLimit, colBeyondHours,
                 colCompanyMarkUp, colStatMarkUp, colERMarkUp,     colHoliday};
    o.statFlagColumn = colStatMark;
    o.statFlagValue = QStringLiteral("Y");
    o.quantityFactor = false;
    o.exceptionFlags = false;
    o.singleLine = true;
    o.priorityColumn = colRoutine;
    return o;
}

// ---- Settings and the checks of the opening ------------------------------------------------

void frmInPatient::GetMarkUps()
{
    // The limit and the beyond-hours value keep their fractions here; the exception flags are
    // the out-patient entry's alone.
    const std::optional<SectionMarkUps> found =
        readSectionMarkUps(session().CurrentRevenueID, false);
    m_markUpSetupFound = found.has_value();
    if (!found)
        return;
    m_markUps.settings = found->settings;
    m_controls->lines->disableMarkUpBoxesWithoutValue(m_markUps.settings);
}

void frmInPatient::IsSundayToday()
{
    const QDateTime now = GetServerDateTime();
    if (now.isValid() && now.date().dayOfWeek() == Qt::Sunday)
        m_controls->chkHoliday->setValue(vbChecked);
}

void frmInPatient::ValidateHoliday()
{
    const QDate today = GetServerDate();
    if (!today.isValid())
        return;
    const QList<QDate> fixed = db::fixedHolidayDates(session().connection());
    if (fixed.isEmpty())
        return;
    // Every fixed holiday is compared, as in the out-patient entry, not only the first one
    // the table happens to return.
    if (isFixedHoliday(fixed, today))
        m_controls->chkHoliday->setValue(vbChecked);
    if (session().HolidayMarkUp)
        m_controls->chkHoliday->setValue(vbChecked);
}

void frmInPatient::ValidateTime()
{
    Controls &c = *m_controls;
    const Session &s = session();
    m_markUps.state.beyondHours = false;
    // A section without a setup row has no hours to test; its codes are refused by the pricing,
    // which says why.
    if (!m_markUpSetupFound)
        return;
    const MarkUpSettings &m = m_markUps.settings;
    QDateTime now;
    try {
        now = GetServerDateTime();
    } catch (const db::DbError &) {
        now = QDateTime();
    }
    if (!now.isValid() || !timeOfDay(m.beyondFrom) || !timeOfDay(m.beyondTo)) {
        // Without readable regular hours no line can be priced right: the entry stays open
        // only to be closed.
        MsgBox(QStringLiteral("Please provide setup for ") + s.SectionForm +
                   QStringLiteral(". Please contact IT department for details."),
               vbInformation);
        c.grdTable->setEnabled(false);
        c.cmdSave->setEnabled(false);
        c.cmdPrint->setEnabled(false);
        return;
    }
    m_markUps.state.beyondHours = isBeyondRegularHours(now.time(), m.beyondFrom, m.beyondTo);
}

void frmInPatient::ValidateStat()
{
    if (!m_controls)
        return;
    Controls &c = *m_controls;
    const auto marks =
        db::nurseRequestMarks(session().connection(), compat::trim(m_LoadedRequestNum));
    if (!marks)
        return;
    if (marks->Stat == QLatin1String("Y")) {
        // The lines are priced again also when the box was ticked already.
        if (c.chkStat->value() == vbChecked)
            chkStat_Click();
        else
            c.chkStat->setValue(vbChecked);
    } else if (marks->StationID == QLatin1String("ER") &&
               session().SiteCode == QLatin1String("QIR")) {
        c.chkHoliday->setValue(vbChecked);
    }
}

void frmInPatient::ValidateER()
{
    const auto marks =
        db::nurseRequestMarks(session().connection(), compat::trim(m_LoadedRequestNum));
    if (marks && marks->StationID == QLatin1String("ER"))
        m_controls->chkERPatient->setValue(vbChecked);
}

void frmInPatient::EvaluateMarkUps()
{
    GetMarkUps();
    IsSundayToday();
    ValidateHoliday();
    ValidateTime();
    ValidateStat();
}

// ---- The line computation ------------------------------------------------------------------

void frmInPatient::syncMarkUpState()
{
    m_markUps.setGrid(m_controls->grdTable);
    m_controls->lines->readMarkUpBoxes(m_markUps.state);
    if (!m_markUps.onUnknownOperator)
        m_markUps.onUnknownOperator = [] {
            MsgBox(QStringLiteral("Mark-up operator is not recognized. Check Radio Setup"));
        };
    m_markUps.afterPass = [this] { ComputeTotal(); };
}

void frmInPatient::InitMarkUps(int row)
{
    if (!m_controls)
        return;
    syncMarkUpState();
    m_markUps.InitMarkUps(row);
}

void frmInPatient::ClearMarkUps(int row)
{
    syncMarkUpState();
    m_markUps.ClearMarkUps(row);
}

void frmInPatient::ComputeAmountMarkup(int row)
{
    syncMarkUpState();
    m_markUps.ComputeAmountMarkup(row);
}

void frmInPatient::ComputeHMarkUpLimit(int row)
{
    syncMarkUpState();
    m_markUps.ComputeHMarkUpLimit(row);
}

void frmInPatient::ComputeBeyondRegHrsMarkUp(int row)
{
    syncMarkUpState();
    m_markUps.ComputeBeyondRegHrsMarkUp(row);
}

void frmInPatient::ComputeStatMarkUp(int row)
{
    syncMarkUpState();
    m_markUps.ComputeStatMarkUp(row);
}

void frmInPatient::ComputeERPatientMarkUp(int row)
{
    syncMarkUpState();
    m_markUps.ComputeERPatientMarkUp(row);
}

void frmInPatient::ComputeHolidayMarkUp(int row)
{
    syncMarkUpState();
    m_markUps.ComputeHolidayMarkUp(row);
}

void frmInPatient::ComputePortable(int row)
{
    syncMarkUpState();
    m_markUps.ComputePortable(row);
}

// Each box prices every line again, from code as from a click.
void frmInPatient::chkStat_Click()
{
    for (int r = 1; m_controls && r < m_controls->grdTable->Rows(); ++r)
        InitMarkUps(r);
}

void frmInPatient::chkERPatient_Click()
{
    chkStat_Click();
}

void frmInPatient::chkHoliday_Click()
{
    chkStat_Click();
}

void frmInPatient::chkPortable_Click()
{
    chkStat_Click();
}

} // namespace ris
