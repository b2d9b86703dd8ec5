#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace ris::db {

class Connection;

// The counters charge-slip numbers come from: one single-row table per section form, or the
// section's own row of radiology.tbRadiologyRevenues.
enum class ChargeSlipCounter {
    CtScan,           // tbCTOpd.CSlip
    Xray,             // tbXROpd.CSlip
    Ultra,            // tbULOpd.CSlip
    Mri,              // tbmriopd.CSlip
    Mammo,            // tbMammoSlip.RefNum
    ObUltra,          // tbOBULOPD.CSlip
    Nuclear,          // tbNucSlip.ChargeSlip
    Section,          // tbRadiologyRevenues.ChargeSlipNum of the section; NULL is no number
    SectionNullAsOne, // the same, a NULL counting as 1
};

// Takes the counter's value and leaves it one higher, in one statement (UPDATE ... RETURNING),
// so two workstations never get the same number and nothing is written back by the client.
// Nothing when the counter has no row (for the section counters: the section has no row).
// A NULL counter that does not count as 1 throws DbError and is left as it was.
std::optional<qint64> takeChargeSlip(Connection &c, ChargeSlipCounter counter,
                                     const QString &revenueId = QString());

// The derived swfin of the request's line in the section (radiology.tbRadiologyRequests):
// "Y" once an exam has a result; empty when there is no such line or the column is NULL.
QString requestSwFin(Connection &c, const QString &requestNum, const QString &revenueId);

} // namespace ris::db
