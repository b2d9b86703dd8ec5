// What the main window's polls read every minute: prepaid requests waiting for their form,
// today's open schedules, and uncleared discharge notices of a section (the appointments are the
// appointment book's, scheduling.cpp).

#include "database/connection.h"
#include "database/procedures.h"

namespace ris::db {

namespace {

// Charges whose form is not printed (PrintStatus not '1'); the ranges keep the index in use.
RecordSet spRadio_CheckPrepaidRequest_AllSecs(Connection &c, const ProcArgs &)
{
    return c.query(
        QStringLiteral("SELECT ChargeSlip, RevenueId, HospNum, IdNum, ItemID, "
                       "Description, TransDate FROM prepaid.tbPrepaidCharges "
                       "WHERE PrintStatus IS NULL OR PrintStatus < '1' OR PrintStatus > '1' "
                       "ORDER BY TransDate, ChargeSlip"));
}

// The section's open schedule rows of the date (value 2, "mm/dd/yyyy").
RecordSet spRadio_GetTodaySchedule(Connection &c, const ProcArgs &a)
{
    const QDate day = a.date(2);
    if (!day.isValid())
        return RecordSet::fromRows({QStringLiteral("Sequencenum")}, {});
    // A range on the stored time keeps the section's index in use on both engines.
    const QString from = day.toString(Qt::ISODate) + QStringLiteral(" 00:00:00");
    const QString to = day.addDays(1).toString(Qt::ISODate) + QStringLiteral(" 00:00:00");
    return c.query(QStringLiteral("SELECT Sequencenum, RevenueID, SchedDate, SchedTime, HospNum, "
                                  "IDNum, RefNum, ItemID, DoctorID, RequestingNurse "
                                  "FROM radiology.tbRadioSchedule WHERE RevenueID = ? "
                                  "AND SchedDate >= ? AND SchedDate < ? "
                                  "AND COALESCE(Status, '') = '' ORDER BY SchedDate, Sequencenum"),
                   {a[1].trimmed(), from, to});
}

// The notices that the section has not cleared yet (column RecCount).
RecordSet spRadio_LoadDischargeNoticeCount(Connection &c, const ProcArgs &a)
{
    return c.query(
        QStringLiteral("SELECT COUNT(*) AS RecCount FROM station.tbnursedischargenotice n "
                       "WHERE NOT EXISTS (SELECT 1 FROM "
                       "radiology.tbRadioDischargeClearance k WHERE k.IdNum = n.idnum "
                       "AND k.RevenueID = ?)"),
        {a[1].trimmed()});
}

} // namespace

void registerPollProcedures(ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("RADIOLOGY..spRadio_CheckPrepaidRequest_AllSecs"), {0},
                 spRadio_CheckPrepaidRequest_AllSecs);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_GetTodaySchedule"), {2},
                 spRadio_GetTodaySchedule);
    registry.add(QStringLiteral("Radiology..spRadio_LoadDischargeNoticeCount"), {1},
                 spRadio_LoadDischargeNoticeCount);
}

} // namespace ris::db
