/*
 * Supplies what an entry window needs around a charge slip: the nurse's name to print, the modal
 * preview and a check that a slip number is still free. The three functions are independent of
 * each other, but all work through the session's connection or its user's. The preview also uses
 * the session's CurrentReport, replacing whatever report was there and leaving it empty when it
 * ends normally.
 */
#include "entry/costcenterslip.h"

#include "core/compat.h"
#include "core/frmreport.h"
#include "core/reporthelpers.h"
#include "core/session.h"
#include "database/connection.h"
#include "database/passwordusers.h"
#include "platform/reportengine/reportengine.h"
#include "platform/reportengine/reportviewer.h"
#include "platform/usercomponent/usercomponent.h"

namespace ris {

QString RequestingNurseName(const QString &employeeCode)
{
    if (employeeCode.isEmpty())
        return employeeCode;
    const std::optional<QString> name = db::employeeFullName(session().connection(), employeeCode);
    return name ? *name : employeeCode;
}

void PreviewCostCenterSlip(const QString &number, const SlipValues &values)
{
    Session &s = session();
    // The slip is the program's own: a site copy under customised/ does not replace it.
    s.CurrentReport.reset();
    s.CurrentReport =
        report::ReportEngine::openReport(ReportsPrefix() + QStringLiteral("ChargeSlip.rpt"));
    report::Report &r = *s.CurrentReport;
    for (report::ReportTable *t : r.Tables())
        SetTableLogOn(*t, QStringLiteral("RADIOLOGY"));
    // With no current user the report is given a null connection.
    r.setConnection(s.CurrentUser ? s.CurrentUser->SQLConnection() : nullptr);
    // Only the report's side is put in upper case, so a listed name with a small letter would
    // match nothing. Parameters without a listed name get no value here.
    for (report::ParameterField *f : r.ParameterFields())
        for (const auto &[name, value] : values)
            if (f->Name().toUpper() == QLatin1String(name))
                f->AddCurrentValue(value);
    frmReport window;
    window.setWindowTitle(QStringLiteral("Charge Slip ") + number);
    window.crvReport->setReportSource(s.CurrentReport.get());
    window.crvReport->ViewReport();
    window.exec();
    // Released only after exec has returned, because the viewer shows this very report while the
    // window is open.
    s.CurrentReport.reset();
}

bool IsChargeSlipNumberUnused(const QString &number)
{
    // Only the wanted number is trimmed; RefNum is compared exactly as the record set gives it.
    // The rows are read one by one up to the first match, and an empty result means the number is
    // unused.
    const QString wanted = compat::trim(number);
    for (db::RecordSet rs =
             session().connection().call(QStringLiteral("RADIOLOGY..spRadio_CheckCSlip"));
         !rs.eof(); rs.moveNext())
        if (rs.text(QStringLiteral("RefNum")) == wanted)
            return false;
    return true;
}

} // namespace ris
