// The assessment's mark-ups: the section's settings and exception flags, the checks that tick
// the Holiday box and set the beyond-hours flag at opening, and the line computation, which is
// the one mark-up engine run over the whole grid with this window's options.

#include "cashiering/frmassess.h"

#include "core/msgbox.h"
#include "core/servertime.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "database/outpatiententry.h"
#include "entry/entrylines.h"
#include "entry/examlineeditor.h"

#include <QDateTime>

namespace ris {

MarkUpOptions frmAssess::markUpOptions()
{
    MarkUpOptions o;
    o.columns = {colCode,          colPrice,      colQuantity,     colAmount,
                 colPortablePrice, colLocation,   colHighestLimit, colBeyondHours,
                 colCompanyMarkUp, colStatMarkUp, colERPatient,    colHoliday};
    // STAT is the box alone: the lines keep no STAT mark of their own.
    o.statFlagColumn = -1;
    o.quantityFactor = true;
    o.exceptionFlags = true;
    o.pairwiseLimit = false;
    o.amountText = moneyCellText;
    o.singleLine = false;
    o.priorityColumn = -1;
    return o;
}

bool frmAssess::GetMarkUps()
{
    Session &s = session();
    // The limit and the beyond-hours value keep their fractions here.
    const std::optional<SectionMarkUps> found = readSectionMarkUps(s.CurrentRevenueID, false);
    if (!found) {
        MsgBox(QStringLiteral("There was a problem loading markup values under revenue '") +
                   s.CurrentRevenueID +
                   QStringLiteral("' .Please contact IT Department for setting assistance."),
               vbOKOnly);
        return false;
    }
    m_markUps.settings = found->settings;
    m_markUps.exclusions = found->exclusions;
    s.SetupExStat = found->exclusions.stat;
    s.SetupExPortable = found->exclusions.portable;
    s.SetupExBeyond = found->exclusions.beyond;
    s.SetupExER = found->exclusions.er;
    s.SetupExHoliday = found->exclusions.holiday;
    m_lines->disableMarkUpBoxesWithoutValue(m_markUps.settings);
    return true;
}

void frmAssess::IsSundayToday()
{
    // The session's holiday flag is the fixed-holiday check's, not this one's.
    const QDateTime now = GetServerDateTime();
    if (now.isValid() && now.date().dayOfWeek() == Qt::Sunday)
        chkHoliday->setValue(vbChecked);
}

void frmAssess::ValidateHoliday()
{
    const QDate today = GetServerDate();
    if (!today.isValid())
        return;
    const QList<QDate> fixed = db::fixedHolidayDates(session().connection());
    if (fixed.isEmpty())
        return;
    // Every fixed holiday is compared, as in the other entry windows, not only the first one
    // the table happens to return.
    if (isFixedHoliday(fixed, today))
        chkHoliday->setValue(vbChecked);
    if (session().HolidayMarkUp)
        chkHoliday->setValue(vbChecked);
}

void frmAssess::ValidateTime()
{
    m_markUps.state.beyondHours = false;
    QDateTime now;
    try {
        now = GetServerDateTime();
    } catch (const db::DbError &) {
        return;
    }
    // Hours that cannot be read leave the lines without the beyond-hours mark-up.
    if (now.isValid())
        m_markUps.state.beyondHours = isBeyondRegularHours(
            now.time(), m_markUps.settings.beyondFrom, m_markUps.settings.beyondTo);
}

bool frmAssess::EvaluateMarkUps()
{
    if (!GetMarkUps())
        return false;
    IsSundayToday();
    ValidateHoliday();
    ValidateTime();
    InitMarkUps();
    return true;
}

// ---- The line computation ------------------------------------------------------------------

void frmAssess::syncMarkUpState()
{
    m_markUps.setGrid(grdTable);
    m_lines->readMarkUpBoxes(m_markUps.state);
    if (!m_markUps.onUnknownOperator)
        m_markUps.onUnknownOperator = [] {
            MsgBox(QStringLiteral("Mark-up operator is not recognized. Check Radio Setup"),
                   vbOKOnly);
        };
    m_markUps.afterPass = [this] { ComputeGrossTotal(); };
}

void frmAssess::InitMarkUps()
{
    syncMarkUpState();
    int row = 1;
    m_markUps.InitMarkUps(row);
}

void frmAssess::ClearMarkUps(int row)
{
    syncMarkUpState();
    m_markUps.ClearMarkUps(row);
}

void frmAssess::ComputeAmountMarkup(int row)
{
    syncMarkUpState();
    m_markUps.ComputeAmountMarkup(row);
}

void frmAssess::ComputeHMarkUpLimit(int row)
{
    syncMarkUpState();
    m_markUps.ComputeHMarkUpLimit(row);
}

void frmAssess::ComputeBeyondRegHrsMarkUp(int row)
{
    syncMarkUpState();
    m_markUps.ComputeBeyondRegHrsMarkUp(row);
}

void frmAssess::ComputeStatMarkUp(int row)
{
    syncMarkUpState();
    m_markUps.ComputeStatMarkUp(row);
}

void frmAssess::ComputeERPatientMarkUp(int row)
{
    syncMarkUpState();
    m_markUps.ComputeERPatientMarkUp(row);
}

void frmAssess::ComputeHolidayMarkUp(int row)
{
    syncMarkUpState();
    m_markUps.ComputeHolidayMarkUp(row);
}

void frmAssess::ComputePortable(int row)
{
    syncMarkUpState();
    m_markUps.ComputePortable(row);
}

} // namespace ris
