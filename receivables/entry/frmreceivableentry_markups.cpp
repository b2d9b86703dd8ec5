// The mark-ups of the late-charge entry: the section's settings loaded once at the opening, the
// checks that tick Holiday/Sunday and set the beyond-hours state, and the pass over every line,
// which is the one mark-up engine run with this grid's options.

#include "receivables/entry/frmreceivableentry.h"

#include "core/msgbox.h"
#include "core/servertime.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "database/connection.h"
#include "database/outpatiententry.h"
#include "entry/examlineeditor.h"

namespace ris {

MarkUpOptions frmReceivableEntry::markUpOptions()
{
    MarkUpOptions o;
    o.columns = {colCode,          colPrice,      colQuantity,     colAmount,
                 colPortable,      colLocationID, colHighestLimit, colBeyondHours,
                 colCompanyMarkUp, colStatMarkUp, colERMarkUp,     colHoliday};
    // STAT comes from the box alone: no line of this entry carries its own mark.
    o.statFlagColumn = -1;
    o.quantityFactor = true;
    o.exceptionFlags = true;
    // The limit is worked out once, when two or more kinds that are no exceptions apply.
    o.pairwiseLimit = false;
    o.locationLines = true;
    o.cellValue = moneyOfNumericText;
    return o;
}

int frmReceivableEntry::MarkUpLimitValue() const
{
    return int(m_markUps.settings.limit.value.toText(0).toInt());
}

int frmReceivableEntry::BeyondHoursMarkUpValue() const
{
    return int(m_markUps.settings.beyondHours.value.toText(0).toInt());
}

void frmReceivableEntry::LoadMarkUpOptions()
{
    if (const auto option = db::markUpOption(session().connection(), session().CurrentRevenueID)) {
        OptionMarkUpValue = moneyVal(option->Markup);
        OptionMarkUpOperator = option->Operator;
    }
}

void frmReceivableEntry::GetMarkUps()
{
    Session &s = session();
    const std::optional<SectionMarkUps> found = readSectionMarkUps(s.CurrentRevenueID, true);
    if (!found)
        return;
    m_markUps.settings = found->settings;
    // The company column is the out-patient entry's; this entry never charges it.
    m_markUps.settings.company = Money();
    const MarkUpExclusions &ex = found->exclusions;
    s.SetupExStat = ex.stat;
    s.SetupExPortable = ex.portable;
    s.SetupExBeyond = ex.beyond;
    s.SetupExER = ex.er;
    s.SetupExHoliday = ex.holiday;
    // A kind without a mark-up is not offered for as long as the window is open.
    const MarkUpSettings &m = m_markUps.settings;
    const std::pair<CheckBox *, Money> boxes[] = {{chkPortable, m.portable.value},
                                                  {chkERPatient, m.erPatient.value},
                                                  {chkHoliday, m.holiday.value},
                                                  {chkStat, m.stat.value}};
    for (const auto &[box, value] : boxes)
        if (value == Money())
            box->hide();
}

void frmReceivableEntry::IsSundayToday()
{
    const QDateTime now = GetServerDateTime();
    if (!now.isValid())
        return;
    if (now.date().dayOfWeek() == Qt::Sunday || session().HolidayMarkUp)
        chkHoliday->setValue(vbChecked);
}

void frmReceivableEntry::ValidateHoliday()
{
    const QDate today = GetServerDate();
    if (!today.isValid())
        return;
    // Every fixed holiday counts, not only the first one the table returns.
    if (isFixedHoliday(db::fixedHolidayDates(session().connection()), today) ||
        session().HolidayMarkUp)
        chkHoliday->setValue(vbChecked);
}

void frmReceivableEntry::ValidateTime()
{
    IsBeyondRegularHours = false;
    const QDateTime now = GetServerDateTime();
    if (!now.isValid())
        return;
    // An unreadable regular-hours time leaves the hours regular.
    IsBeyondRegularHours = isBeyondRegularHours(now.time(), m_markUps.settings.beyondFrom,
                                                m_markUps.settings.beyondTo);
}

void frmReceivableEntry::EvaluateMarkUps()
{
    GetMarkUps();
    IsSundayToday();
    ValidateHoliday();
    ValidateTime();
    ValidateStat();
    EvaluatedblAmount();
}

void frmReceivableEntry::InitMarkUps()
{
    prepareMarkUps();
    int intR = 1;
    m_markUps.InitMarkUps(intR);
}

void frmReceivableEntry::InitMarkUps(int row)
{
    prepareMarkUps();
    m_markUps.InitLineMarkUps(row);
}

void frmReceivableEntry::prepareMarkUps()
{
    const Session &s = session();
    m_markUps.setGrid(grdTable);
    m_lines->readMarkUpBoxes(m_markUps.state);
    m_markUps.state.beyondHours = IsBeyondRegularHours;
    m_markUps.exclusions = {s.SetupExStat, s.SetupExPortable, s.SetupExBeyond, s.SetupExER,
                            s.SetupExHoliday};
    if (!m_markUps.onUnknownOperator)
        m_markUps.onUnknownOperator = [] {
            MsgBox(QStringLiteral("Mark-up operator is not recognized. Check Radio Setup"));
        };
    m_markUps.afterPass = [this] { ComputeReceivableTotal(); };
}

} // namespace ris
