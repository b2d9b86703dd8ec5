/*
 * Holds the table that turns right numbers into control changes and applies it to the windows that
 * ask for it. A window registers a callback with onRightsChanged, and notifyRightsChanged runs the
 * callbacks of the windows still alive. Such a callback can call applyRights, which runs the right
 * 0 rows first and then the rows of each number in session().RightsGranted, so a granted row
 * overrides the switched-off state. The session must therefore hold the new rights and station
 * values before a notification goes out.
 */
#include "core/rightstable.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QVariant>
#include <vector>

namespace ris {

namespace {

// Compared as text, case included, with the windowName passed to applyRights; a name that differs
// in one letter matches no row and leaves that window's controls untouched.
constexpr const char *Main = "frmMain";
constexpr const char *Browser = "frmReportBrowser";
constexpr const char *Spell = "frmSpellCheckWord";

using enum RightCondition;
using enum RightEffect;

// What the rights do, window by window. Rights only switch things on; the right 0 rows are what
// they switch off first. mnuCensusDaily and DoctorPFReport are switched on but never off.
const RightsRow Table[] = {
    {0, Main, "btnAssessment", Always, Disable},
    {0, Main, "btnInRequest", Always, Disable},
    {0, Main, "cmdCharge", Always, Disable},
    {0, Main, "btnBorrow", Always, Disable},
    {0, Main, "btnBorrowedFilmsStatus", Always, Disable},
    {0, Main, "btnFilms", Always, Disable},
    {0, Main, "btnExam", Always, Disable},
    {0, Main, "btnInterpretation", Always, Disable},
    {0, Main, "btnDefault", Always, Disable},
    {0, Main, "btnCancellation", Always, Disable},
    {0, Main, "btnAdjust", Always, Disable},
    {0, Main, "btnWaste", Always, Disable},
    {0, Main, "btnAssessmentStatus", Always, Disable},
    {0, Main, "btnRequestStat", Always, Disable},
    {0, Main, "cmdPrepaid", Always, Disable},
    {0, Main, "cmdWalkInUpdate", Always, Disable},
    {0, Main, "cmdDuplicate", Always, Disable},
    {0, Main, "cmdSlip", Always, Disable},
    {0, Main, "cmdLedger", Always, Disable},
    {0, Main, "cmdFileNumbers", Always, Disable},
    {0, Main, "cmdCensus", Always, Disable},
    {0, Main, "cmdPendingReq", Always, Disable},
    {0, Main, "btnPHRequest", Always, Disable},
    {0, Main, "btnCSRequest", Always, Disable},
    {0, Main, "cmdReceivableEntry", Always, Disable},
    {0, Main, "cmdAppointment", Always, Disable},
    {0, Main, "cmdUserlogs", Always, Disable},
    {0, Main, "lblRequest", Always, Disable},
    {0, Main, "btnDischargePatient", Always, Disable},
    {0, Main, "cmdMain_0", Always, Caption, ""},
    {0, Main, "cmdMain_0", Always, Disable},
    {0, Main, "cmdMain_1", Always, Caption, ""},
    {0, Main, "cmdMain_1", Always, Disable},
    {0, Main, "btnRequestStatus", Always, Disable},
    {0, Main, "btnRequestEntry", ManualPosting, Disable},
    {0, Main, "mnuAssessment", Always, Disable},
    {0, Main, "mnuOutPatient", Always, Disable},
    {0, Main, "mnuInPatient", Always, Disable},
    {0, Main, "mnuResultEntry", Always, Disable},
    {0, Main, "mnuPharmacyRequest", Always, Disable},
    {0, Main, "mnuCSRRequest", Always, Disable},
    {0, Main, "mnuPendingRequest", Always, Disable},
    {0, Main, "mnuRequestCancellation", Always, Disable},
    {0, Main, "mnuRequestForm", Always, Disable},
    {0, Main, "mnuPatientLedger", Always, Disable},
    {0, Main, "mnuTat", Always, Disable},
    {0, Main, "mnuCancelResult", Always, Disable},
    {0, Main, "DoctorPF", Always, Disable},
    {0, Main, "cmdInventory", Always, Disable},
    {0, Main, "cmbModifyRP", Always, Disable},
    {0, Main, "cmbCathAdd", Always, Disable},
    {0, Main, "cmdPF", Always, Disable},
    {0, Main, "inv", Always, Disable},
    {0, Browser, "btnMenu1_0", Always, Disable},
    {0, Browser, "btnMenu1_1", Always, Disable},
    {0, Browser, "btnMenu1_2", Always, Disable},
    {0, Browser, "btnMenu1_3", Always, Disable},
    {0, Browser, "btnMenu1_4", Always, Disable},
    {0, Browser, "cmdRadReport_0", Always, Disable},
    {0, Browser, "cmdRadReport_2", Always, Disable},
    {0, Browser, "cmdRadReport_3", Always, Disable},
    {0, Browser, "cmdRadReport_4", Always, Disable},
    {0, Browser, "cmdRadReport_5", Always, Disable},
    {0, Browser, "cmdRadReport_7", Always, Disable},
    {0, Browser, "cmdRadReport_6", Always, Caption, ""},
    {0, Browser, "cmdRadReport_6", Always, Disable},
    {0, Browser, "cmdRadReport_6", Always, Hide},
    {0, Browser, "cmdRadReport_11", Always, Caption, ""},
    {0, Browser, "cmdRadReport_11", Always, Disable},
    {0, Browser, "cmdRadReport_11", Always, Hide},
    {0, Browser, "mnuCen", Always, Disable},
    {0, Browser, "mnuCenSec", Always, Disable},
    {0, Browser, "mnuTopDoctorsHMO", Always, Disable},
    {0, Spell, "cmdAdd", Always, Disable},
    {0, Spell, "cmdOptions", Always, Disable},
    {1, Main, "cmdMain_1", ChargingStation, Caption, "Request"},
    {1, Main, "cmdMain_1", ChargingStation, Enable},
    {1, Main, "btnAssessment", ChargingStation, Enable},
    {1, Main, "mnuAssessment", ChargingStation, Enable},
    {2, Main, "cmdCharge", ChargingStation, Enable},
    {2, Main, "mnuOutPatient", ChargingStation, Enable},
    {3, Main, "btnInRequest", ChargingStation, Enable},
    {3, Main, "mnuInPatient", ChargingStation, Enable},
    {4, Main, "cmdMain_0", ResultEntryStation, Caption, "Results"},
    {4, Main, "cmdMain_0", ResultEntryStation, Enable},
    {4, Main, "mnuResultEntry", ResultEntryStation, Enable},
    {7, Main, "btnBorrow", Always, Enable},
    {7, Main, "btnBorrowedFilmsStatus", Always, Enable},
    {9, Browser, "btnMenu1_1", Always, Enable},
    {9, Browser, "mnuCen", Always, Enable},
    {9, Browser, "mnuCenSec", Always, Enable},
    {9, Browser, "mnuCensusDaily", Always, Enable},
    {10, Browser, "btnMenu1_0", Always, Enable},
    {10, Browser, "btnMenu1_2", Always, Enable},
    {10, Browser, "cmdRadReport_0", Always, Enable},
    {10, Browser, "cmdRadReport_2", Always, Enable},
    {10, Browser, "cmdRadReport_3", Always, Enable},
    {10, Browser, "cmdRadReport_4", Always, Enable},
    {10, Browser, "cmdRadReport_5", Always, Enable},
    {10, Browser, "cmdRadReport_7", Always, Enable},
    {10, Browser, "cmdRadReport_11", Always, Enable},
    {11, Main, "btnFilms", Always, Enable},
    {12, Main, "btnExam", Always, Enable},
    {13, Main, "btnInterpretation", Always, Enable},
    {14, Main, "btnDefault", Always, Enable},
    {15, Main, "btnCancellation", Always, Enable},
    {15, Main, "mnuRequestCancellation", Always, Enable},
    {16, Main, "btnAdjust", Always, Enable},
    {17, Main, "btnWaste", Always, Enable},
    {18, Main, "cmdWalkInUpdate", Always, Enable},
    {19, Main, "cmdDuplicate", Always, Enable},
    {19, Main, "mnuRequestForm", Always, Enable},
    {20, Main, "cmdSlip", Always, Enable},
    {21, Main, "cmdLedger", Always, Enable},
    {21, Main, "mnuPatientLedger", Always, Enable},
    {22, Main, "cmdFileNumbers", Always, Enable},
    {23, Main, "cmdCensus", Always, Enable},
    {24, Main, "cmdUserlogs", Always, Enable},
    {25, Main, "cmdPendingReq", Always, Enable},
    {25, Main, "mnuPendingRequest", Always, Enable},
    {26, Main, "btnPHRequest", Always, Enable},
    {26, Main, "mnuPharmacyRequest", Always, Enable},
    {27, Main, "btnCSRequest", Always, Enable},
    {27, Main, "mnuCSRRequest", Always, Enable},
    {28, Main, "cmdReceivableEntry", ChargingStation, Enable},
    {29, Main, "btnAssessmentStatus", Always, Enable},
    {30, Main, "btnRequestStatus", Always, Enable},
    {30, Main, "btnRequestStat", Always, Enable},
    {31, Browser, "btnMenu1_3", Always, Enable},
    {32, Main, "cmdAppointment", Always, Enable},
    {33, Main, "mnuTat", Always, Enable},
    {34, Main, "btnDefault", Always, Enable},
    {35, Main, "mnuCancelResult", Always, Enable},
    {37, Main, "lblRequest", Always, Enable},
    {40, Main, "cmdPrepaid", Always, Enable},
    {42, Main, "btnDischargePatient", Always, Enable},
    {43, Main, "Label1_10", ManualPosting, Caption, "Manual Posting"},
    {43, Main, "btnRequestEntry", ManualPosting, Show},
    {43, Main, "btnRequestEntry", NoManualPosting, Hide},
    {43, Main, "btnRequestEntry", Always, Enable},
    {45, Main, "DoctorPF", Always, Enable},
    {45, Main, "cmdPF", Always, Enable},
    {45, Main, "DoctorPFReport", Always, Enable},
    {46, Main, "inv", Always, Enable},
    {46, Main, "cmdInventory", Always, Enable},
    {47, Main, "cmbModifyRP", Always, Enable},
    {48, Main, "cmbCathAdd", Always, Enable},
    {49, Browser, "btnMenu1_4", Always, Enable},
    {50, Spell, "cmdAdd", Always, Enable},
    {50, Spell, "cmdOptions", Always, Enable},
};

// Rights 1, 25, 46 and 50 also have rows in Table, so they set a flag and switch controls as well;
// the other six have no row there. ApplyUserRights sets these flags before it notifies, so a
// callback can already read them.
const RightFlag Flags[] = {
    {6, &RightsGroup::RightVerifyResult},    {36, &RightsGroup::RightPreviousFiles},
    {38, &RightsGroup::RightPrintGrid},      {39, &RightsGroup::RightPrintResult},
    {41, &RightsGroup::RightESend},          {44, &RightsGroup::RightPrintRequestForm},
    {46, &RightsGroup::RightInventory},      {50, &RightsGroup::RightEditDictionary},
    {25, &RightsGroup::RightPendingRequest}, {1, &RightsGroup::ProfFeeReportRight},
};

// Decides whether a row counts on this workstation and with the present settings. The session is
// read afresh for each row, so a changed station or setting shows in the controls only after the
// rights are applied again.
bool holds(RightCondition when, const Session &s)
{
    switch (when) {
    case Always:
        return true;
    case ChargingStation:
        return s.StationCharging;
    case ResultEntryStation:
        return s.StationResultEntry;
    case ManualPosting:
        return s.RisManualPosting;
    case NoManualPosting:
        return !s.RisManualPosting;
    }
    // Reached only by a value outside the enumeration, which then counts as not holding. With no
    // default label in the switch, a compiler can warn when a new enumerator is not handled.
    return false;
}

// A menu is switched through its menu action, as its entry in the menu bar or parent menu is.
QObject *target(QObject *window, const char *name)
{
    // findChild searches nested children too and gives null when none has the name. It returns a
    // single match, so an objectName used in the table has to be unique within its window.
    QObject *o = window->findChild<QObject *>(QLatin1String(name));
    // The cast gives null for a missing object as well as for one that is no menu, so both fall
    // through to the plain return.
    if (auto *menu = qobject_cast<QMenu *>(o))
        return menu->menuAction();
    return o;
}

// Goes through Qt's named properties because widgets and actions share no base class that declares
// these setters. The control must not be null. A name that its class does not declare as a
// property merely becomes a dynamic property and changes nothing on screen, so a Caption row needs
// a control with a text property.
void apply(QObject *control, const RightsRow &row)
{
    switch (row.effect) {
    case Enable:
    case Disable:
        control->setProperty("enabled", row.effect == Enable);
        break;
    case Show:
    case Hide:
        control->setProperty("visible", row.effect == Show);
        break;
    case Caption:
        // On a charging station, right 1 writes "Request" on cmdMain_1 here, over whatever its
        // right 0 row put there just before.
        control->setProperty("text", QString::fromUtf8(row.caption));
        break;
    }
}

// Runs the rows of one right in table order. Right 43 with manual posting on captions Label1_10,
// then shows and enables btnRequestEntry; with it off, the button is hidden yet still enabled,
// because its Enable row holds in both cases.
void applyRows(QObject *window, const QString &windowName, int right, const Session &s)
{
    for (const RightsRow &row : Table) {
        // A granted number without rows, such as 6, fails the first test on each row and so
        // changes nothing.
        if (row.right != right || windowName != QLatin1String(row.window) || !holds(row.when, s))
            continue;
        // A control that the window has not built is skipped without a message, so a misspelt
        // control name in the table shows up only as a control that never reacts.
        if (QObject *control = target(window, row.control))
            apply(control, row);
    }
}

// One registration. The QPointer turns null when Qt destroys the window, which tells
// notifyRightsChanged that a callback using that window must no longer run.
struct Listener {
    QPointer<QObject> window;
    std::function<void()> apply;
};

std::vector<Listener> &listeners()
{
    // Created on first use, so a registration finds the list ready whatever the order in which
    // source files initialize their statics.
    static std::vector<Listener> list;
    return list;
}

} // namespace

// The span views the static array: nothing is copied and it stays valid until the program ends.
std::span<const RightsRow> rightsTable()
{
    return Table;
}

std::span<const RightFlag> rightFlags()
{
    return Flags;
}

// Traced: " 7 " is trimmed and gives 7, while "07", "+5", "51" and "123" give 0. Since 0 is also
// the number of the switch-off rows, it must not enter RightsGranted; ApplyUserRights drops it for
// that reason.
int rightNumber(const QString &code)
{
    const QString t = code.trimmed();
    if (t.isEmpty() || t.size() > 2 || t.startsWith(QLatin1Char('0')))
        return 0;
    bool ok = false;
    const int n = t.toInt(&ok);
    // Printing the number back catches what toInt accepts but a code may not contain: "+5" parses
    // as 5, prints as "5" and so differs from the input.
    return ok && n >= 1 && n <= 50 && QString::number(n) == t ? n : 0;
}

void applyRights(QObject *window, const QString &windowName)
{
    const Session &s = session();
    // Has to precede the loop; run afterwards, these rows would switch the granted controls off
    // again.
    applyRows(window, windowName, 0, s);
    // Neither the order of the numbers nor a duplicate changes the outcome, as no granted right
    // undoes another. btnDefault is enabled by 14 and by 34, so either one is enough.
    for (int right : s.RightsGranted)
        applyRows(window, windowName, right, s);
}

// Only stores the callback and does not run it, so a window built after log-in has to apply the
// rights once by itself. Registering the same window twice makes both callbacks run.
void onRightsChanged(QObject *window, std::function<void()> apply)
{
    listeners().push_back({window, std::move(apply)});
}

void notifyRightsChanged()
{
    auto &list = listeners();
    // Registrations of destroyed windows are removed here and nowhere else, which keeps the list
    // from growing with each window opened and closed.
    std::erase_if(list, [](const Listener &l) { return l.window.isNull(); });
    // A copy: a window may be built or dropped while the rights are applied.
    const std::vector<Listener> current = list;
    // The pointer is tested again because a callback earlier in this loop may have destroyed a
    // later window. A window registered during the loop waits for the next notification.
    for (const Listener &l : current)
        if (l.window)
            l.apply();
}

} // namespace ris
