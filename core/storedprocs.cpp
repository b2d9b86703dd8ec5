#include "core/storedprocs.h"

#include "core/msgbox.h"
#include "core/session.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "database/functions.h"
#include "database/resultmarks.h"
#include "platform/usercomponent/usercomponent.h"

namespace ris {

namespace {

db::Connection &conn()
{
    return session().connection();
}

// First row's column as text; the empty text for no row or NULL.
QString firstText(const db::RecordSet &rs, const QString &column)
{
    return rs.eof() ? QString() : rs.text(column);
}

db::RecordSet callProc(const QString &name, const QStringList &values)
{
    return conn().call(name, values);
}

db::RecordSet selectFunction(const QString &expression, const QString &alias, const QString &arg)
{
    return conn().query(QStringLiteral("SELECT %1 AS %2").arg(expression, alias), {arg});
}

db::RecordSet examRow(const QString &columns, const QString &revenueId, const QString &itemCode)
{
    return conn().query(QStringLiteral("SELECT %1 FROM radiology.tbBillExamListing "
                                       "WHERE RevenueID = ? AND ItemID = ?")
                            .arg(columns),
                        {revenueId, itemCode});
}

} // namespace

QString GetCompanyClass(const QString &idNum)
{
    return firstText(callProc(QStringLiteral("RADIOLOGY..Radiology_CheckIfHMO"), {idNum.trimmed()}),
                     QStringLiteral("Class"));
}

QString GetSpecialHMO(const QString &idNum)
{
    return firstText(selectFunction(db::fn_Radio_CheckIfSpecialHMO(QStringLiteral("?")),
                                    QStringLiteral("HMO"), idNum.trimmed()),
                     QStringLiteral("HMO"));
}

double GetSpecialHMORate(const QString &itemCode, const QString &hmoCode)
{
    const db::RecordSet rs = callProc(QStringLiteral("Radiology..Radio_SpecialHMORates"),
                                      {itemCode, session().CurrentRevenueID, hmoCode});
    return rs.eof() ? 0.0 : rs.field(QStringLiteral("Rate")).toDouble();
}

bool IsHMOByClass(const QString &idNum)
{
    return firstText(selectFunction(db::fn_RadIsHMObyClass(QStringLiteral("?")),
                                    QStringLiteral("HMOClass"), idNum.trimmed()),
                     QStringLiteral("HMOClass")) == QLatin1String("P");
}

QString GetAccountAndCompany(const QString &idNum)
{
    const db::RecordSet rs = callProc(QStringLiteral("Radiology..spRadio_SearchAccount"), {idNum});
    if (rs.eof())
        return QString();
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
    const db::RecordSet rs = selectFunction(db::fn_CheckIfERPatient(QStringLiteral("?")),
                                            QStringLiteral("IsERPatient"), idNum.trimmed());
    if (rs.eof())
        return false;
    return rs.text(QStringLiteral("IsERPatient")).trimmed() != QLatin1String("0");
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
    if (rs.eof() || rs.field(QStringLiteral("Amount")).toDouble() <= 0)
        return;
    MsgBox(QStringLiteral("Patient was already charged with (") + itemCode + QStringLiteral(") ") +
               itemName + QStringLiteral(" at ") + rs.text(QStringLiteral("DateCharge")),
           vbInformation, QStringLiteral("WARNING!"));
}

bool IsFreeExamItem(const QString &revenueId, const QString &itemCode)
{
    return firstText(examRow(QStringLiteral("COALESCE(isFreeItem, '0') AS isFreeItem"), revenueId,
                             itemCode),
                     QStringLiteral("isFreeItem")) == QLatin1String("1");
}

qint16 GetChargeCount(const QString &revenueId, const QString &itemCode)
{
    const db::RecordSet rs =
        examRow(QStringLiteral("COALESCE(ChargeCount, 0) AS ChargeCount"), revenueId, itemCode);
    if (rs.eof())
        return 0;
    const qint64 count = rs.field(QStringLiteral("ChargeCount")).toLongLong();
    // The count is a 16-bit number for its callers; a larger one is an overflow, as it always was.
    if (count > 32767 || count < -32768)
        throw db::DbError(QStringLiteral("Overflow"));
    return qint16(count);
}

bool IsEmailChargeItem(const QString &revenueId, const QString &itemCode)
{
    return firstText(examRow(QStringLiteral("COALESCE(isEmailCharge, '0') AS isEmailCharge"),
                             revenueId, itemCode),
                     QStringLiteral("isEmailCharge")) == QLatin1String("1");
}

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
        db::setReleased(conn(), resultTableName, requestNum, hospNum,
                        s.CurrentUser ? s.CurrentUser->employeecode() : QString());
    } catch (const db::DbError &) {
        MsgBox(QStringLiteral("unable to update as isReleased."), vbInformation,
               QStringLiteral("Diagnostic Imaging System"));
    }
}

db::RecordSet PendingStatement::run() const
{
    if (!procedure.isEmpty())
        return conn().call(procedure, values);
    return conn().query(sql);
}

PendingStatement GetCheckPendingSQL()
{
    const Session &s = session();
    if (s.SetupUnifiedSections)
        return {QStringLiteral("RADIOLOGY..spRadio_CheckPending_AllSecs"), {}, QString()};
    return {QStringLiteral("RADIOLOGY..spRadio_CheckPending"), {s.CurrentRevenueID}, QString()};
}

PendingStatement GetPendingNurseRequestSQL()
{
    // One count over out-patient visits and one over admissions, added.
    const QString part = QStringLiteral(
        "SELECT COUNT(DISTINCT L.ReferenceNum) AS N FROM station.tbNurseLogbook L "
        "INNER JOIN %1 V ON V.IdNum = L.IdNum "
        "WHERE L.RevenueID IN (SELECT RevenueID FROM radiology.tbRadiologyRevenues WHERE Active = "
        "'1') "
        "AND L.PackageID IS NOT NULL AND L.PackageID <> '' AND L.RequestPrintDate IS NULL");
    const QString sql = QStringLiteral("SELECT COALESCE(SUM(N), 0) AS TotalRequests FROM (") +
                        part.arg(QStringLiteral("patient_data.tbOutPatient")) +
                        QStringLiteral(" UNION ALL ") +
                        part.arg(QStringLiteral("patient_data.tbPatient")) + QStringLiteral(") T");
    return {QString(), {}, sql};
}

void BeforePrintSlip() {}

} // namespace ris
