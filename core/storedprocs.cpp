/*
 * Runs stored procedures and database-layer queries on the session's connection and reduces each
 * reply to a text, a number or a flag. Procedure calls go through callProc, with firstText turning
 * an empty reply into the empty text, while the item flags come from examFlags, whose empty
 * optional the callers read as false or 0. The pending-count helpers only build a
 * PendingStatement; nothing reaches the database until its run() is called. No reply is kept here,
 * so GetAccountNum followed by GetAccountCompany asks the server twice.
 */
#include "core/storedprocs.h"

#include "core/msgbox.h"
#include "core/session.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "database/examlisting.h"
#include "database/functions.h"
#include "database/resultmarks.h"
#include "platform/usercomponent/usercomponent.h"

namespace ris {

namespace {

// Asked of the session at every call and not held in a variable, so a helper works on whatever
// connection the session has at that moment.
db::Connection &conn()
{
    return session().connection();
}

// First row's column as text; the empty text for no row or NULL.
QString firstText(const db::RecordSet &rs, const QString &column)
{
    return rs.eof() ? QString() : rs.text(column);
}

// The values carry no parameter names, so their order in the list has to match what the procedure
// expects.
db::RecordSet callProc(const QString &name, const QStringList &values)
{
    return conn().call(name, values);
}

std::optional<db::ExamFlags> examFlags(const QString &revenueId, const QString &itemCode)
{
    return db::examFlags(conn(), revenueId, itemCode);
}

} // namespace

QString GetCompanyClass(const QString &idNum)
{
    return firstText(callProc(QStringLiteral("RADIOLOGY..Radiology_CheckIfHMO"), {idNum.trimmed()}),
                     QStringLiteral("Class"));
}

QString GetSpecialHMO(const QString &idNum)
{
    return db::specialHmo(conn(), idNum.trimmed());
}

// The rate depends on the session's current section as well as on the two arguments, so the same
// item and code can give another rate after CurrentRevenueID changes.
double GetSpecialHMORate(const QString &itemCode, const QString &hmoCode)
{
    const db::RecordSet rs = callProc(QStringLiteral("Radiology..Radio_SpecialHMORates"),
                                      {itemCode, session().CurrentRevenueID, hmoCode});
    return rs.eof() ? 0.0 : rs.field(QStringLiteral("Rate")).toDouble();
}

// The comparison is exact: a lower-case "p" or a padded "P " does not count.
bool IsHMOByClass(const QString &idNum)
{
    return db::hmoClass(conn(), idNum.trimmed()) == QLatin1String("P");
}

QString GetAccountAndCompany(const QString &idNum)
{
    // The number is passed as given, not trimmed as in GetCompanyClass.
    const db::RecordSet rs = callProc(QStringLiteral("Radiology..spRadio_SearchAccount"), {idNum});
    if (rs.eof())
        return QString();
    // Both columns come from the one row. Account "123" with company "ABC" gives "123 - ABC", and
    // a row whose columns are both NULL still gives " - ", so only a missing row yields the empty
    // text.
    return rs.text(QStringLiteral("AccountNum")) + QStringLiteral(" - ") +
           rs.text(QStringLiteral("company"));
}

QString GetAccountNum(const QString &idNum)
{
    return firstText(callProc(QStringLiteral("Radiology..spRadio_SearchAccount"), {idNum}),
                     QStringLiteral("AccountNum"));
}

QString GetAccountCompany(const QString &idNum)
{
    return firstText(callProc(QStringLiteral("Radiology..spRadio_SearchAccount"), {idNum}),
                     QStringLiteral("company"));
}

bool IsEmergencyPatient(const QString &idNum)
{
    return db::erPatientFlag(conn(), idNum.trimmed()).trimmed() != QLatin1String("0");
}

bool CheckBrovaskPatient(const QString &)
{
    return false;
}

QString GetOPDPhilhealthNum(const QString &)
{
    return QString();
}

QString GetAdmPhilhealthNum(const QString &)
{
    return QString();
}

void CheckCurrentCharges(const QString &idNum, const QString &revenueId, const QString &itemCode,
                         const QString &itemName)
{
    const db::RecordSet rs = callProc(QStringLiteral("Radiology..sp_Check_CurrentCharges"),
                                      {idNum, revenueId, itemCode});
    // A row alone is not enough to warn: a NULL amount reads as 0 and stays silent, as do 0 and
    // negative amounts, while 0.01 brings up the message.
    if (rs.eof() || rs.field(QStringLiteral("Amount")).toDouble() <= 0)
        return;
    MsgBox(QStringLiteral("Patient was already charged with (") + itemCode + QStringLiteral(") ") +
               itemName + QStringLiteral(" at ") + rs.text(QStringLiteral("DateCharge")),
           vbInformation, QStringLiteral("WARNING!"));
}

bool IsFreeExamItem(const QString &revenueId, const QString &itemCode)
{
    const auto flags = examFlags(revenueId, itemCode);
    return flags && flags->isFreeItem;
}

qint16 GetChargeCount(const QString &revenueId, const QString &itemCode)
{
    const auto flags = examFlags(revenueId, itemCode);
    if (!flags)
        return 0;
    // Held in 64 bits so the range test sees the full value before it is narrowed: 32767 is
    // returned, 32768 throws.
    const qint64 count = flags->ChargeCount;
    // The count is a 16-bit number for its callers; a larger one is an overflow, as it always was.
    if (count > 32767 || count < -32768)
        throw db::DbError(QStringLiteral("Overflow"));
    return qint16(count);
}

bool IsEmailChargeItem(const QString &revenueId, const QString &itemCode)
{
    const auto flags = examFlags(revenueId, itemCode);
    return flags && flags->isEmailCharge;
}

// Asks only whether the procedure returns a row. A row with VerifyByID still NULL gives true here
// and false in IsResultVerified, so the two are not interchangeable.
bool HasResultVerification(const QString &requestNum, const QString &gType)
{
    return !callProc(QStringLiteral("Radiology..spRadio_IsResultVerified"), {requestNum, gType})
                .eof();
}

bool IsResultVerified(const QString &requestNum, const QString &gType)
{
    return !firstText(callProc(QStringLiteral("Radiology..spRadio_IsResultVerified"),
                               {requestNum, gType}),
                      QStringLiteral("VerifyByID"))
                .isEmpty();
}

void SetResultReleased(const QString &requestNum, const QString &hospNum,
                       const QString &resultTableName)
{
    try {
        Session &s = session();
        // Without a logged-in user the release is stored with an empty employee code and is not
        // refused.
        db::setReleased(conn(), resultTableName, requestNum, hospNum,
                        s.CurrentUser ? s.CurrentUser->employeecode() : QString());
    } catch (const db::DbError &) {
        // Only database errors end here, and the caller gets no sign of them beyond the message;
        // other exceptions pass through.
        MsgBox(QStringLiteral("unable to update as isReleased."), vbInformation, appTitle());
    }
}

// The connection is looked up at run time, but the values are those fixed when the statement was
// built. A statement kept while CurrentRevenueID changes goes on counting the earlier section, so
// build a new one after a change.
db::RecordSet PendingStatement::run() const
{
    return conn().call(procedure, values);
}

PendingStatement GetCheckPendingSQL()
{
    const Session &s = session();
    // The all-sections procedure is given no value, the other exactly one, so the name and the
    // list must be changed together.
    if (s.SetupUnifiedSections)
        return {QStringLiteral("RADIOLOGY..spRadio_CheckPending_AllSecs"), {}};
    return {QStringLiteral("RADIOLOGY..spRadio_CheckPending"), {s.CurrentRevenueID}};
}

PendingStatement GetPendingNurseRequestSQL()
{
    return {QStringLiteral("RADIOLOGY..spRadio_CountPendingPackageRequests"), {}};
}

void BeforePrintSlip() {}

} // namespace ris
