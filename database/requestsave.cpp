#include "database/requestsave.h"

#include "database/connection.h"
#include "database/statusletters.h"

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

void acceptNurseRequestLine(Connection &c, const QString &idNum, const QString &itemId,
                            const QString &revenueId, const QString &requestNum,
                            const QString &employeeId)
{
    using namespace letters;
    c.execute(
        QStringLiteral("UPDATE station.tbNurseCommunicationFile SET RecordStatus = ? "
                       "WHERE IDNum = ? AND ItemID = ? AND RevenueID = ? AND RequestNum = ? "
                       "AND (RecordStatus IS NULL OR RecordStatus <> ?)"),
        {QString(nurse::Accepted), idNum, itemId, revenueId, requestNum, QString(nurse::Revoked)});
    c.execute(QStringLiteral("UPDATE station.tbNurseLogbook SET RecordStatus = ?, ProcessBy = ? "
                             "WHERE IDNum = ? AND ItemID = ? AND RevenueID = ? AND RequestNum = ? "
                             "AND (RecordStatus IS NULL OR RecordStatus <> ?)"),
              {QString(logbook::Accepted), employeeId, idNum, itemId, revenueId, requestNum,
               QString(logbook::Revoked)});
}

void setScheduleStatus(Connection &c, const QString &revenueId, const QString &sequenceNum)
{
    bool ok = false;
    const qint64 seq = sequenceNum.trimmed().toLongLong(&ok);
    if (!ok)
        return;
    c.execute(QStringLiteral("UPDATE radiology.tbRadioSchedule SET Status = 'X' WHERE "
                             "RevenueID = ? AND Sequencenum = ?"),
              {revenueId, seq});
}

} // namespace ris::db
