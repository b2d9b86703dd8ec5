/*
 * Reads a section's setup row and copies it into the session's Setup values. LoadRadioSetup and
 * LoadCurrentSectionSetup share the query and the copying but differ in how they treat the company
 * columns and a row count other than one. LoadMarkupSetup takes only the cash basis from the same
 * query. SwitchSection joins this to the section look-up: the section is made current first, then
 * its setup is loaded. Database errors are not caught here and reach the caller.
 */
#include "core/sectionsetup.h"

#include "core/sections.h"

#include "core/compat.h"
#include "core/session.h"
#include "database/connection.h"

namespace ris {

namespace {

// Holds the callback in a function-local static, so it can be set at any point of the start-up; it
// is empty until SetAppointmentTimerStarter is called.
std::function<void()> &appointmentTimerStarter()
{
    static std::function<void()> start;
    return start;
}

db::RecordSet requestSetup(const QString &revenueID)
{
    return session().connection().call(QStringLiteral("Radiology..Sp_RadioSetup"),
                                       {QStringLiteral("1"), revenueID});
}

// Copies the row in the order the loaders have always read it.
void copySetupRow(const db::RecordSet &rs, bool withCompany)
{
    Session &s = session();
    auto flag = [&rs](const char *column) { return SetupFlag(rs.field(QLatin1String(column))); };
    auto text = [&rs](const char *column) { return rs.text(QLatin1String(column)); };
    s.SetupBonzi = flag("Bonzi");
    s.SetupMerlin = flag("Merlin");
    s.SetupDictation = flag("Dictation");
    s.SetupResultUpdateOnlyByRadiologist = flag("ResultUpdateOnlyByRadiologist");
    s.SetupVerifyByFingerPrint = flag("VerifyByFingerPrint");
    s.SetupVerifyByPassword = flag("VerifyByPassword");
    s.SetupResultDLL = flag("ResultDLL");
    s.SetupResultFormatted = flag("ResultFormatted");
    s.SetupImagingReason = flag("ImagingReason");
    s.SetupAddNurseRequests = flag("AddNurseRequests");
    s.SetupCompanyRates = flag("CompanyRates");
    s.SetupOPDRequestForm = flag("OPDRequestForm");
    s.SetupCashRequestForm = flag("CashRequestForm");
    s.SetupUnifiedSections = flag("UnifiedSections");
    s.SetupAdmRequestForm = flag("AdmRequestForm");
    s.SetupAutoPrintForms = flag("AutoPrintForms");
    s.SetupMultipleFormat = flag("MultipleFormat");
    s.SetupSelectFormat = flag("SelectFormat");
    s.SetupFilm = flag("Film");
    s.SetupFilmStockCard = flag("FilmStockCard");
    s.SetupBrovaskIn = flag("BrovaskIn");
    s.SetupBrovaskOut = flag("BrovaskOut");
    s.SetupBrovaskCash = flag("BrovaskCash");
    s.SetupERIn = flag("ERIn");
    s.SetupEROut = flag("EROut");
    s.SetupERCash = flag("ERCash");
    s.SetupOutsideDoctors = flag("OutsideDoctors");
    s.SetupColorScheme = flag("ColorScheme");
    s.SetupWalkIn = flag("WalkIn");
    s.SetupClientForm = flag("ClientForm");
    s.SetupLoginID = flag("LoginID");
    s.SetupHMOFileNum = text("HMOFileNum");
    s.SetupCashFileNum = text("CashFileNum");
    s.SetupBrovaskFileNum = text("BrovaskFileNum");
    s.SetupResultEdit = text("ResultEdit");
    s.SetupBGImage = flag("BGImage");
    s.SetupItemPF = flag("ItemPF");
    s.SetupItemReader = flag("ItemReader");
    s.SetupZeroSupply = flag("ZeroSupply");
    s.SetupReasonEdit = flag("ReasonEdit");
    s.SetupEditResultSameUser = flag("EditResultSameUser");
    s.SetupDraftBySameUser = flag("DraftBySameUser");
    s.SetupCancelRequestBy = flag("cancelRequestby");
    s.SetupCancelRequestByStatus = text("CancelRequestByStatus");
    s.SetupEvaluCashBaseWalkIn = flag("EvaluCashBaseWalkIn");
    s.SetupEvaluCashBaseOPD = flag("EvaluCashBaseOPD");
    s.SetupEvaluCashBaseIPD = flag("EvaluCashBaseIPD");
    s.SetupPacsProvider = text("PACSProvider");
    s.SetupPacs = flag("Pacs");
    s.SetupAllowOPDRequest = flag("AllowOPDRequest");
    s.SetupAllowPrepaidRequest = flag("AllowPrepaidRequest");
    // LoadCurrentSectionSetup passes false and so keeps the company values the session already
    // has.
    if (withCompany) {
        s.SetupCompany = text("company");
        s.SetupCompanyMarkUp = text("CompanyMarkUp");
    }
}

} // namespace

bool SetupFlag(const db::Field &field)
{
    // Text that cbool cannot read gives no value, and value_or turns that into off.
    return compat::cbool(field.text()).value_or(false);
}

void SetAppointmentTimerStarter(std::function<void()> start)
{
    appointmentTimerStarter() = std::move(start);
}

void LoadRadioSetup(const QString &revenueID)
{
    Session &s = session();
    const db::RecordSet rs = requestSetup(revenueID);
    // Several rows are treated like none, since nothing tells which one applies. The other Setup
    // values then keep what an earlier load gave them.
    if (rs.recordCount() == 1)
        copySetupRow(rs, true);
    else {
        s.SetupCompany = QStringLiteral("3");
        s.SetupCompanyMarkUp = QStringLiteral("0");
    }
    // Calling an empty std::function throws, hence the test.
    if (appointmentTimerStarter())
        appointmentTimerStarter()();
    s.AppointmentAlert = true;
}

QString LoadMarkupSetup(const QString &revenueID)
{
    Session &s = session();
    // Set before the query, so "2" stands both when there is no row and when the query throws.
    s.SetupCashBasis = QStringLiteral("2");
    const db::RecordSet rs = requestSetup(revenueID);
    if (!rs.eof())
        s.SetupCashBasis = rs.text(QStringLiteral("CashBasis"));
    return QString();
}

SetupRow LoadCurrentSectionSetup()
{
    const db::RecordSet rs = requestSetup(session().CurrentRevenueID);
    if (rs.recordCount() == 0)
        return SetupRow::Missing;
    if (rs.recordCount() > 1)
        return SetupRow::Several;
    // Reached with exactly one row; in the two cases above the session's Setup values are left
    // untouched.
    copySetupRow(rs, false);
    return SetupRow::Loaded;
}

void SwitchSection(const QString &revenueID)
{
    SetCurrentRevenue(revenueID);
    LoadRadioSetup(session().CurrentRevenueID);
}

} // namespace ris
