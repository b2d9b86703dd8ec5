#include "database/requestsave.h"

#include "database/connection.h"

#include <QVariant>

namespace ris::db {

QString insertRequestLine(Connection &c, const SavedRequestLine &l)
{
    const QString requestNum =
        QString::number(c.dialect().nextCounter(c, QStringLiteral("REQUESTNUM")));
    const QVariant state =
        l.LineKind == QLatin1String("E") ? QVariant(QStringLiteral("X")) : QVariant();
    c.execute(QStringLiteral("INSERT INTO radiology.tbRISRequestLine (RequestNum, RevenueID, "
                             "SectionRevenueID, GType, LineKind, LineState, RefNum, SlipNum, "
                             "IdNum, HospNum, PatientType, ItemID, Description, Quantity, Amount, "
                             "TransDate, EnteredBy, RequestDoctorCode, RequestDoctorName, ProfID, "
                             "NurseRequestRef, LastName, FirstName, MiddleName) VALUES (?, ?, ?, "
                             "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, %1, ?, ?, ?, ?, ?, ?, ?, ?)")
                  .arg(c.dialect().nowSql()),
              {requestNum,
               l.RevenueID,
               l.SectionRevenueID,
               l.GType.toInt(),
               l.LineKind,
               state,
               l.RefNum,
               l.SlipNum,
               l.IdNum,
               l.HospNum,
               l.PatientType,
               l.ItemID,
               l.Description,
               l.Quantity.toDouble(),
               l.Amount.toDouble(),
               l.EnteredBy,
               l.RequestDoctorCode,
               l.RequestDoctorName,
               l.ProfID,
               l.NurseRequestRef,
               l.LastName,
               l.FirstName,
               l.MiddleName});
    return requestNum;
}

} // namespace ris::db
