// The print queues of request forms that reach a section from outside the department: prepaid
// charges and the out-patient department's requests, with what their printed forms read.

#include "database/connection.h"
#include "database/procedures.h"
#include "database/statusletters.h"
#include "database/textmatch.h"

namespace ris::db {

namespace {

QString masterName(const QString &alias)
{
    return QStringLiteral("COALESCE(%1.LastName || ', ' || %1.FirstName || ' ' || %1.MiddleName, "
                          "'')")
        .arg(alias);
}

// RevenueID: the section's prepaid charges whose form is not printed yet, the hospital number
// first and the slip eighth.
RecordSet spRadio_SearchPrepaidRequest(Connection &c, const ProcArgs &a)
{
    return c.query(
        QStringLiteral("SELECT P.HospNum, P.IdNum, M.LastName, M.FirstName, M.MiddleName, "
                       "P.ItemID, P.Description, P.ChargeSlip, P.TransDate, P.RevenueId "
                       "FROM prepaid.tbPrepaidCharges P LEFT JOIN patient_data.tbMaster M ON "
                       "M.HospNum = P.HospNum WHERE P.RevenueId = ? AND (P.PrintStatus IS NULL "
                       "OR P.PrintStatus <> '1') ORDER BY P.TransDate, P.ChargeSlip"),
        {a[1].trimmed()});
}

// Category ('0' the list, '1' last name, '2' admission number, '3' hospital number; any other
// the list), RevenueID, text: the section's out-patient requests, printed ones included, with
// the searched field beginning with the text.
RecordSet spRadio_OPDRequestPrinting(Connection &c, const ProcArgs &a)
{
    const QString category = a[1].trimmed();
    const QString text = a[3].trimmed();
    QVariantList binds{a[2].trimmed()};
    QString condition;
    if (category == QLatin1String("1")) {
        condition = QStringLiteral(" AND UPPER(M.LastName) LIKE UPPER(?) ESCAPE '\\'");
        binds << likeBeginsWith(withStoredApostrophes(text));
    } else if (category == QLatin1String("2")) {
        condition = QStringLiteral(" AND UPPER(O.IdNum) LIKE UPPER(?) ESCAPE '\\'");
        binds << likeBeginsWith(text);
    } else if (category == QLatin1String("3")) {
        condition = QStringLiteral(" AND UPPER(O.HospNum) LIKE UPPER(?) ESCAPE '\\'");
        binds << likeBeginsWith(text);
    }
    return c.query(
        QStringLiteral("SELECT O.HospNum AS \"Hosp. No.\", O.IdNum AS \"Adm. No.\", %1 AS "
                       "\"Patient Name\", O.RevenueID AS \"RevenueID\", O.ItemID AS \"Item Code\", "
                       "O.Description AS \"Description\", O.Quantity AS \"Quantity\", O.Amount AS "
                       "\"Amount\", O.Printed AS \"Printed\", O.RequestNum AS \"Request Num\" "
                       "FROM patient_data.tbOPDCommunicationFile O LEFT JOIN "
                       "patient_data.tbMaster M ON M.HospNum = O.HospNum WHERE O.RevenueID = ?%2 "
                       "ORDER BY O.RequestDate, O.IdNum, O.RequestNum, O.ItemID")
            .arg(masterName(QStringLiteral("M")), condition),
        binds);
}

// RevenueID, request number: the items and the patient of one out-patient request, for its
// printed form.
RecordSet spRadio_LoadOPDRequestForm(Connection &c, const ProcArgs &a)
{
    return c.query(
        QStringLiteral("SELECT O.RequestNum, O.IdNum, O.HospNum, %1 AS PatientName, M.Sex, "
                       "M.BirthDate, O.ItemID, COALESCE(O.Description, '') AS Description, "
                       "O.Quantity, O.Amount, O.RequestDate, COALESCE(S.SectionName, '') AS "
                       "SectionName FROM patient_data.tbOPDCommunicationFile O LEFT JOIN "
                       "patient_data.tbMaster M ON M.HospNum = O.HospNum LEFT JOIN "
                       "radiology.tbRadiologyRevenues S ON S.RevenueID = O.RevenueID "
                       "WHERE O.RevenueID = ? AND O.RequestNum = ? ORDER BY O.IdNum, O.ItemID")
            .arg(masterName(QStringLiteral("M"))),
        {a[1].trimmed(), a[2].trimmed()});
}

// Slip, RevenueID, hospital number and a mode: the items charged under the slip in the section,
// whether the department saved them, a ward's package brought them or the prepaid module did;
// mode 'T' gives one row with their count and total instead.
RecordSet spRadio_LoadSlipItems(Connection &c, const ProcArgs &a)
{
    const QString slip = a[1].trimmed(), section = a[2].trimmed(), hosp = a[3].trimmed();
    const QString items =
        QStringLiteral(
            "SELECT L.RequestNum AS Seq, L.ItemID, L.Description, L.Quantity, L.Amount FROM "
            "radiology.tbRISRequestLine L WHERE L.RefNum = ? AND L.SectionRevenueID = ? AND "
            "(? = '' OR L.HospNum = ?) AND (L.LineState IS NULL OR L.LineState <> ?) "
            "UNION ALL SELECT 'zz', F.ItemID, 'PROF. FEE: DR. ' || COALESCE(F.Description, "
            "F.ItemID), F.Quantity, F.Amount FROM (") +
        lateChargeFeesSql() +
        QStringLiteral(
            ") F WHERE (? = '' OR F.HospNum = ?) UNION ALL SELECT B.RequestNum, B.ItemID, "
            "B.Description, B.Quantity, B.Amount FROM station.tbNurseLogbook B WHERE "
            "B.ReferenceNum = ? AND B.RevenueID = ? AND "
            "B.HospNum = ? UNION ALL SELECT P.ChargeSlip, P.ItemID, P.Description, 1, NULL FROM "
            "prepaid.tbPrepaidCharges P WHERE P.ChargeSlip = ? AND P.RevenueId = ? AND "
            "P.HospNum = ?");
    // The request form of a late charge sends no hospital number: every line of the slip.
    QVariantList binds{slip, section, hosp, hosp, QString(letters::line::Cancelled)};
    binds << lateChargeFeesBinds(slip, section) << hosp << hosp;
    binds << slip << section << hosp << slip << section << hosp;
    if (a[4].trimmed().compare(QLatin1String("T"), Qt::CaseInsensitive) == 0)
        return c.query(QStringLiteral("SELECT COUNT(*) AS ItemCount, COALESCE(SUM(T.Amount), 0) "
                                      "AS TotalAmount FROM (") +
                           items + QStringLiteral(") T"),
                       binds);
    return c.query(QStringLiteral("SELECT T.ItemID, COALESCE(T.Description, '') AS Description, "
                                  "T.Quantity, T.Amount FROM (") +
                       items + QStringLiteral(") T ORDER BY T.Seq, T.ItemID"),
                   binds);
}

} // namespace

void registerRequestQueueProcedures(ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("RADIOLOGY..spRadio_SearchPrepaidRequest"), {1},
                 spRadio_SearchPrepaidRequest);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_OPDRequestPrinting"), {3},
                 spRadio_OPDRequestPrinting);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_LoadOPDRequestForm"), {2},
                 spRadio_LoadOPDRequestForm);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_LoadSlipItems"), {3, 4}, spRadio_LoadSlipItems);
}

} // namespace ris::db
